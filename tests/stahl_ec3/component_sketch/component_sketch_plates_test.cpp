// The sketches of the plate in tension, compression or shear and of the
// bolts in tension and in shear: extents, what each load case draws, the
// forces by tip and tail, and one document per sketch as a golden record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "material/bolt.h"
#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"

namespace {

// A plate 400 long, 200 wide and 10 thick with the given loads.
Gk9_Plate_Tension_Compression_Shear_Record Plate(int tension, int compression, int shear) {
  // The callers change single fields afterwards, so the defaults here must leave the plate
  // drawable: a length well above 0.1 and section class 3, for which the gross width counts and
  // b_eff plays no part.
  Gk9_Plate_Tension_Compression_Shear_Record r;
  Init_Gk9_Plate_Tension_Compression_Shear(&r);
  r.t = 10;
  r.b = 200;
  r.l = 400;
  // A net width equal to the gross width leaves no hole between the net parts; tests that want one
  // set Hole_Deduction and a smaller b_net.
  r.b_net = 200;
  r.Section_Class = 3;
  r.Tension = tension;
  r.Compression = compression;
  r.Shear = shear;
  return r;
}

// The M20 values behind the numbers expected below are d = 20, k = 12.5, m = 16, h_w = 3 and d_2 =
// 37.
Gk10_Bolts_Tension_Record Tension_Bolts() {
  Gk10_Bolts_Tension_Record r;
  Init_Gk10_Bolts_Tension(&r);
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  return r;
}

// The thread value is passed on unchanged; the tests use 0 and 4, which must give different
// fastener drawings.
Gk11_Bolts_Shear_Record Shear_Bolts(int thread) {
  Gk11_Bolts_Shear_Record r;
  Init_Gk11_Bolts_Shear(&r);
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  r.Thread_In_Shear_Plane = thread;
  return r;
}

// The cases read the drawing back as text and arrows. A case that draws again and wants to see
// only the new sketch calls Restart_Block first, otherwise records of the earlier sketch would
// still be found.
class ComponentSketchPlatesTest : public Component_Sketch_Test {};

// ------------------------------------------------------------------ Gk 9

TEST_F(ComponentSketchPlatesTest, PlateExtentsAreLengthAndWidth) {
  // One expected value e1 serves for the first two extents, which are both the length. The third
  // is the gross width, and the fourth is the width of the section, which drops to b_eff only when
  // class 4 and compression come together.
  struct Case {
    double l, b, b_eff;
    int compression, section_class;
    double e1, e3, e4;
  } cases[] = {
      {400, 200, 0, 0, 3, 400, 200, 200},
      {0, 150, 0, 0, 3, 300, 150, 150},     // no length: twice the width
      {0.005, 150, 0, 0, 3, 300, 150, 150}, // below 0.01 counts as none
      {400, 200, 160, 1, 4, 400, 200, 160}, // class 4 in compression: b_eff
      {400, 200, 160, 1, 3, 400, 200, 200},
      {400, 200, 160, 0, 4, 400, 200, 200},
  };
  for (const Case &c : cases) {
    // Tension is on in each row, so the fourth row also shows that compression decides on b_eff
    // even when a tension load is present as well.
    Gk9_Plate_Tension_Compression_Shear_Record r = Plate(1, c.compression, 0);
    r.l = c.l;
    r.b = c.b;
    r.b_eff = c.b_eff;
    r.Section_Class = c.section_class;
    // No expected extent is negative, so an output that the call leaves unwritten fails the
    // comparison.
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
    EXPECT_DOUBLE_EQ(e1, c.e1) << c.l;
    EXPECT_DOUBLE_EQ(e2, c.e1) << c.l;
    EXPECT_DOUBLE_EQ(e3, c.e3) << c.l;
    EXPECT_DOUBLE_EQ(e4, c.e4) << c.l;
  }
}

TEST_F(ComponentSketchPlatesTest, ExtentsWithNullPointersChangeNothing) {
  Gk9_Plate_Tension_Compression_Shear_Record plate = Plate(1, 0, 0);
  const Gk9_Plate_Tension_Compression_Shear_Record plate_before = plate;
  Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent(&plate, nullptr, nullptr, nullptr,
                                                         nullptr);
  EXPECT_EQ(memcmp(&plate, &plate_before, sizeof plate), 0);
  Gk10_Bolts_Tension_Record tension = Tension_Bolts();
  // For the two bolt records there is nothing to compare; the calls just have to return with all
  // four outputs null.
  Calc_Gk10_Bolts_Tension_Sketch_Extent(&tension, nullptr, nullptr, nullptr, nullptr);
  Gk11_Bolts_Shear_Record shear = Shear_Bolts(0);
  Calc_Gk11_Bolts_Shear_Sketch_Extent(&shear, nullptr, nullptr, nullptr, nullptr);
  // Only the wanted values are written.
  double e3 = -1;
  Calc_Gk10_Bolts_Tension_Sketch_Extent(&tension, nullptr, nullptr, &e3, nullptr);
  // 1.5 k = 18.75, m = 16, two washers of 3 and 4.15 d = 83 add up to 123.75, the same height that
  // the test of the bolt extents expects.
  EXPECT_DOUBLE_EQ(e3, 1.5 * 12.5 + 16 + 2 * 3 + 4.15 * 20);
  double e1 = -1;
  // With a null record even a wanted output stays as the caller set it.
  Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent(nullptr, &e1, nullptr, nullptr, nullptr);
  EXPECT_EQ(e1, -1);
  // Computing extents must not draw, so the list is still empty after all these calls.
  EXPECT_EQ(Records(), "");
}

TEST_F(ComponentSketchPlatesTest, TensionAndShearShowFtAndVpArrows) {
  // The lower limit of 6 is 0.6 cm on paper times the scale of 10 mm per cm, so it grows with the
  // scale while 0.3 b does not.
  Gk9_Plate_Tension_Compression_Shear_Record r = Plate(1, 0, 1);
  // 10 mm per cm: L = max(0.3 b, 6) = 60; arrows from +-0.3 P = +-120.
  Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
  EXPECT_EQ(Count_Text("Ft"), 2);
  EXPECT_EQ(Count_Text("Vp"), 2);
  EXPECT_EQ(Count_Text("Fc"), 0);
  EXPECT_EQ(Count_Text("Blechdicke 10.0 mm"), 1);
  std::vector<Sketch_Arrow> a = Arrows();
  // An assertion rather than an expectation, because the lines below index the vector and must not
  // run on a shorter one.
  ASSERT_EQ(a.size(), 4u);
  // The tip comes first and the tail second. The tail sits at 0.3 P = 120 from the centre and the
  // tip L = 60 further out, at half the width, 200 / 2 = 100.
  Expect_Arrow(a[0], -180, 100, -120, 100, "left Ft");
  Expect_Arrow(a[1], 180, 100, 120, 100, "right Ft");
  // Y grows downwards, so a tip at 130 with its tail at 70 points down. The arrow spans L = 60
  // about the plate's middle at 100.
  Expect_Arrow(a[2], -150, 130, -150, 70, "left Vp points down");
  Expect_Arrow(a[3], 150, 70, 150, 130, "right Vp points up");
  // The arrows are drawn in red with the width class 3 before them.
  EXPECT_TRUE(Has_Line(" 4 3"));
  // The plate: filled from x + P/2 back to x - P/2, its edges as lines.
  EXPECT_TRUE(
      Has_Line(" 18 4 200.000000 0.000000 200.000000 200.000000 -200.000000 200.000000 -200.000000 "
               "0.000000 "));
  EXPECT_TRUE(Has_Line(" 1  -200.000000 0.000000 200.000000 0.000000"));
  EXPECT_TRUE(Has_Line(" 1  -200.000000 200.000000 200.000000 200.000000"));
  // No hole without the deduction: the width alone is dimensioned.
  EXPECT_EQ(Count_Text("200"), 1);
}

TEST_F(ComponentSketchPlatesTest, CompressionArrowsPointIntoThePlate) {
  Gk9_Plate_Tension_Compression_Shear_Record r = Plate(0, 1, 1);
  Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
  EXPECT_EQ(Count_Text("Fc"), 2);
  EXPECT_EQ(Count_Text("Vp"), 2);
  EXPECT_EQ(Count_Text("Ft"), 0);
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 4u);
  // The tails stay at +-120 as for tension; only the direction turns, so the tips land at 120 - 60
  // = 60 on either side of the centre.
  Expect_Arrow(a[0], -60, 100, -120, 100, "left Fc");
  Expect_Arrow(a[1], 60, 100, 120, 100, "right Fc");
}

TEST_F(ComponentSketchPlatesTest, SmallScaleKeepsArrowsAtLeastSixMillimetresOnPaper) {
  Gk9_Plate_Tension_Compression_Shear_Record r = Plate(1, 0, 0);
  r.b = 50;
  r.l = 200;
  // 200 mm per cm: L = max(15, 120) = 120.
  Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(&r, nullptr, 200, 0, 0, 0.6, 0.6, 1);
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 2u);
  // The tail is at 0.3 x 200 = 60 and the tip at 60 + 120 = 180, which lies beyond the plate's end
  // at 100; the paper minimum takes precedence over the plate's size.
  Expect_Arrow(a[0], -180, 25, -60, 25, "left Ft");
}

TEST_F(ComponentSketchPlatesTest, HoleAndNetPartsAreShownOnlyStrictlyInsideTheWidth) {
  Gk9_Plate_Tension_Compression_Shear_Record r = Plate(1, 0, 0);
  r.Hole_Deduction = 1;
  r.b_net = 178;
  Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
  // The hole of diameter b - b_net = 22 at the plate's centre, white.
  const std::string hole =
      Primitive_Records([] { Plot_Sketch_Circle(0, 100, 11, Sketch_White, 0, 1, 0); });
  EXPECT_NE(Records().find(hole), std::string::npos);
  // Both net parts 89 and the gross width.
  EXPECT_EQ(Count_Text("89"), 2);
  EXPECT_EQ(Count_Text("200"), 1);

  // Hole_Deduction stays on, so b_net alone decides here. Values within a small tolerance of 0 or
  // of the gross width count as the limits themselves: 199.9995 would leave a hole of just 0.0005.
  for (double b_net : {0.0, 0.001, 199.9995, 200.0}) {
    Restart_Block();
    r.b_net = b_net;
    Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Records().find(hole), std::string::npos) << b_net;
    EXPECT_EQ(Count_Text("200"), 1) << b_net;
  }
}

TEST_F(ComponentSketchPlatesTest, PlateDrawsNothingWithoutAnApplicableLoadOrView) {
  // Each row breaks one condition for drawing. In the fourth the missing length is replaced by
  // twice the width, 2 x 0.04 = 0.08, which is again too short to draw.
  struct Case {
    const char *what;
    int tension, compression, shear, section_class;
    double b, l;
    int mode;
  } cases[] = {
      {"no load", 0, 0, 0, 3, 200, 400, 1},
      {"compression alone in class 4", 0, 1, 0, 4, 200, 400, 1},
      {"length of 0.1 mm", 1, 0, 0, 3, 200, 0.1, 1},
      {"no length, width 0.04", 1, 0, 0, 3, 0.04, 0, 1},
      {"mode 2", 1, 0, 0, 3, 200, 400, 2},
      {"mode 3", 1, 0, 0, 3, 200, 400, 3},
  };
  for (const Case &c : cases) {
    Restart_Block();
    Gk9_Plate_Tension_Compression_Shear_Record r = Plate(c.tension, c.compression, c.shear);
    r.Section_Class = c.section_class;
    // A positive b_eff makes sure that the class 4 row stays empty because of its class and load
    // and not for want of an effective width.
    r.b_eff = 120;
    r.b = c.b;
    r.l = c.l;
    Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, c.mode);
    EXPECT_EQ(Records(), "") << c.what;
  }
  // Class 4 in compression with shear is drawn: the shear is shown.
  Restart_Block();
  Gk9_Plate_Tension_Compression_Shear_Record r = Plate(0, 1, 1);
  r.Section_Class = 4;
  Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
  EXPECT_EQ(Count_Text("Vp"), 2);
  // A null record must simply be ignored; the call is here to show that it returns.
  Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(nullptr, nullptr, 10, 0, 0, 0.6, 0.6, 1);
}

// ----------------------------------------------------------- Gk 10, Gk 11

TEST_F(ComponentSketchPlatesTest, BoltExtentsFollowTheWasherAndTheHeights) {
  Gk10_Bolts_Tension_Record t = Tension_Bolts();
  Gk11_Bolts_Shear_Record s = Shear_Bolts(0);
  // The first four entries belong to the tension sketch and the last four to the shear sketch, in
  // the order of the output parameters.
  double e[8];
  Calc_Gk10_Bolts_Tension_Sketch_Extent(&t, &e[0], &e[1], &e[2], &e[3]);
  Calc_Gk11_Bolts_Shear_Sketch_Extent(&s, &e[4], &e[5], &e[6], &e[7]);
  // 4 d_2 = 148; 1.5 k + m + 2 h_w = 40.75 plus 4.15 d = 83 or 2.15 d = 43.
  const double want[8] = {148, 148, 123.75, 123.75, 148, 148, 83.75, 83.75};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(e[i], want[i], 1e-9) << i;
}

TEST_F(ComponentSketchPlatesTest, TensionBoltIsDrawnBetweenTwoPlatesOfItsDiameter) {
  Gk10_Bolts_Tension_Record r = Tension_Bolts();
  // The x of 74 is half the extent of 148, and both the fastener and the arrows must follow it.
  Draw_Gk10_Bolts_Tension_Sketch(&r, nullptr, 10, 74, 0, 0.6, 0.6, 1);
  // The fastener at the level 2 d + k + h_w = 55.5 with plates of 20 each.
  Bolt_Record bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  // The expected text comes from calling the primitive directly with the same scale, position and
  // plates, so any change in these arguments shows up as a missing substring.
  const std::string fastener =
      Primitive_Records([&bolt] { Plot_Fastener(nullptr, 10, 74, 55.5, &bolt, 20, 20, 0, 0, 1); });
  EXPECT_NE(Records().find(fastener), std::string::npos);
  // L = max(0.8 d, 6) = 16: the upper tip at -8 + 20 - 16, the lower one at
  // 5 + 40.75 + 63 + 16; both point away from the bolt.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 2u);
  Expect_Arrow(a[0], 74, -4, 74, 12, "upper Ft");
  Expect_Arrow(a[1], 74, 124.75, 74, 108.75, "lower Ft");
  EXPECT_EQ(Count_Text("Ft"), 2);
}

TEST_F(ComponentSketchPlatesTest, ShearArrowsOfAnM20AtTenMillimetresPerCmAre40Long) {
  Gk11_Bolts_Shear_Record r = Shear_Bolts(0);
  Draw_Gk11_Bolts_Shear_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
  // The shear plane Y = h_w + k + d = 35.5; the pair straddles it by 0.2 d.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 2u);
  // The offset is 0.2 x 20 = 4, giving 35.5 - 4 = 31.5 above the plane and 39.5 below it. The
  // length of 40 runs from -20 to 20 about the bolt's axis.
  Expect_Arrow(a[0], 20, 31.5, -20, 31.5, "upper Fv points right");
  Expect_Arrow(a[1], -20, 39.5, 20, 39.5, "lower Fv points left");
  EXPECT_EQ(Count_Text("Fv"), 2);
  // At 100 mm per cm the arrows keep 0.6 cm on paper.
  Restart_Block();
  Draw_Gk11_Bolts_Shear_Sketch(&r, nullptr, 100, 0, 0, 0.6, 0.6, 1);
  a = Arrows();
  ASSERT_EQ(a.size(), 2u);
  // The minimum is 0.6 x 100 = 60, more than 40, so the tips move out to +-30. The height of 31.5
  // stays, since it depends on the bolt and not on the scale.
  Expect_Arrow(a[0], 30, 31.5, -30, 31.5, "upper Fv at 1:1000");
}

TEST_F(ComponentSketchPlatesTest, ThreadInTheShearPlaneIsHandedToTheFastener) {
  for (int thread : {0, 4}) {
    Restart_Block();
    Gk11_Bolts_Shear_Record r = Shear_Bolts(thread);
    Draw_Gk11_Bolts_Shear_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    Bolt_Record bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
    const std::string fastener = Primitive_Records(
        [&bolt, thread] { Plot_Fastener(nullptr, 10, 0, 35.5, &bolt, 20, 20, 0, 0, thread); });
    // 4 - thread swaps the two values, so each pass looks for its own fastener and rules out the
    // other one.
    const std::string other = Primitive_Records(
        [&bolt, thread] { Plot_Fastener(nullptr, 10, 0, 35.5, &bolt, 20, 20, 0, 0, 4 - thread); });
    // If both values drew the same fastener, the two searches below would contradict each other
    // and say nothing about the argument.
    ASSERT_NE(fastener, other);
    EXPECT_NE(Records().find(fastener), std::string::npos) << thread;
    EXPECT_EQ(Records().find(other), std::string::npos) << thread;
  }
}

TEST_F(ComponentSketchPlatesTest, BoltSketchesNeedAWasherAndView1) {
  // A washer diameter of 0.025 is treated like none at all, so neither sketch may draw anything
  // for it.
  for (double d_p : {0.0, 0.025}) {
    Gk10_Bolts_Tension_Record t = Tension_Bolts();
    Gk11_Bolts_Shear_Record s = Shear_Bolts(0);
    t.Bolt.d_p = s.Bolt.d_p = d_p;
    Draw_Gk10_Bolts_Tension_Sketch(&t, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    Draw_Gk11_Bolts_Shear_Sketch(&s, nullptr, 10, 0, 0, 0.6, 0.6, 1);
  }
  // Fresh records with their washers intact, so that from here on only the view can keep the
  // sketches empty.
  Gk10_Bolts_Tension_Record t = Tension_Bolts();
  Gk11_Bolts_Shear_Record s = Shear_Bolts(0);
  for (int mode : {0, 2, 3}) {
    Draw_Gk10_Bolts_Tension_Sketch(&t, nullptr, 10, 0, 0, 0.6, 0.6, mode);
    Draw_Gk11_Bolts_Shear_Sketch(&s, nullptr, 10, 0, 0, 0.6, 0.6, mode);
  }
  Draw_Gk10_Bolts_Tension_Sketch(nullptr, nullptr, 10, 0, 0, 0.6, 0.6, 1);
  Draw_Gk11_Bolts_Shear_Sketch(nullptr, nullptr, 10, 0, 0, 0.6, 0.6, 1);
  // One check covers all the calls above. The block is deliberately not restarted in between,
  // since that would lose the output of an earlier call.
  EXPECT_EQ(Records(), "");
}

// ------------------------------------------------------------- documents

TEST(ComponentSketchPlatesDocument, EachSketchMatchesItsGoldenRecord) {
  // Tension, shear and a hole of 200 - 178 = 22 together bring both kinds of arrow and the net
  // width dimensions into one golden record.
  Gk9_Plate_Tension_Compression_Shear_Record plate = Plate(1, 0, 1);
  plate.Hole_Deduction = 1;
  plate.b_net = 178;
  Expect_Golden(Component_Sketch_Document(&plate,
                                          Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent,
                                          Draw_Gk9_Plate_Tension_Compression_Shear_Sketch, 1, 0.6),
                "stahl_ec3/sketch/gk9_plate.oli");
  Gk10_Bolts_Tension_Record tension = Tension_Bolts();
  Expect_Golden(Component_Sketch_Document(&tension, Calc_Gk10_Bolts_Tension_Sketch_Extent,
                                          Draw_Gk10_Bolts_Tension_Sketch, 1, 0.6),
                "stahl_ec3/sketch/gk10_bolts_tension.oli");
  // The value 4 puts the other thread variant on record, where the extent tests use 0.
  Gk11_Bolts_Shear_Record shear = Shear_Bolts(4);
  Expect_Golden(Component_Sketch_Document(&shear, Calc_Gk11_Bolts_Shear_Sketch_Extent,
                                          Draw_Gk11_Bolts_Shear_Sketch, 1, 0.6),
                "stahl_ec3/sketch/gk11_bolts_shear.oli");
}

TEST(ComponentSketchPlatesDocument, AViewWidthOfAtMostATenthGivesAnEmptyFrame) {
  // A plate 0.1 long is framed by the caller but not drawn.
  Gk9_Plate_Tension_Compression_Shear_Record plate = Plate(1, 0, 0);
  // The extents accept a length from 0.01 upwards, but the drawing needs more than 0.1. This
  // length falls between the two limits, so a frame is opened and stays empty.
  plate.l = 0.1;
  const std::string list =
      Component_Sketch_Document(&plate, Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent,
                                Draw_Gk9_Plate_Tension_Compression_Shear_Sketch, 1, 0.6);
  EXPECT_NE(list.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(list.find("Blechdicke"), std::string::npos);
  // The filled plate is written as a record starting with 18, so its absence shows that the body
  // is missing as well as the thickness label.
  EXPECT_EQ(list.find(" 18 "), std::string::npos);
}

} // namespace
