// The sketch of the plate in bearing: extents, the bolt group with the
// defaults of missing distances, the thin bolts that only show a spacing,
// the dimensions, the row forces, and a document as a golden record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "material/bolt.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"

namespace {

// M20 bolts (washers 37 across on both sides) in a plate of 10.
Gk12_Plate_Bearing_Record Bearing(int n_s1, int n_s2, double e1, double e2, double p1, double p2) {
  Gk12_Plate_Bearing_Record r;
  Init_Gk12_Plate_Bearing(&r);
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  r.Plate.t = 10;
  r.n_s1 = n_s1;
  r.n_s2 = n_s2;
  r.e1 = e1;
  r.e2 = e2;
  r.p1 = p1;
  r.p2 = p2;
  return r;
}

// The bolt plan of an M20 as the sketch draws it at (x, y).
std::string M20_Plan(double x, double y, int width_class) {
  // Washer radius 37 / 2 = 18.5 rounded to 19.
  return Component_Sketch_Test::Primitive_Records([=] {
    Plot_Sketch_Bolt_Plan(x, y, 10, 32.95 / 2, 19, Sketch_Green, Sketch_Fill_Washer, Sketch_Brown,
                          width_class);
  });
}

class ComponentSketchGk12Test : public Component_Sketch_Test {
protected:
  // Draws view 2 at 10 mm per cm with its right end at x = 0.
  void Draw(Gk12_Plate_Bearing_Record *r) {
    Draw_Gk12_Plate_Bearing_Sketch(r, nullptr, 10, 0, 0, 0.6, 0.6, 2);
  }
  bool Contains(const std::string &records) { return Records().find(records) != std::string::npos; }
};

TEST_F(ComponentSketchGk12Test, ExtentsCountRowsSpacingsAndTheClampedPackage) {
  struct Case {
    const char *what;
    int n_s1, n_s2;
    double e1, e2, p1, p2;
    int planes;
    double t_p;
    double width, e3, e4;
  } cases[] = {
      // L_1 = 3 * 70 = 210 plus e_1; e3 = 18.75 + 2 t + 3 + 6 + 16; e4 = 2 * 40 + 80.
      {"3 x 2 bolts", 3, 2, 50, 40, 70, 80, 1, 0, 260, 63.75, 160},
      {"two shear planes and a filler", 3, 2, 50, 40, 70, 80, 2, 4, 260, 77.75, 160},
      // One bolt and a given p_1 = 60: 2 p_1; e_2' = 3 d on both sides.
      {"one bolt, p1 60", 1, 1, 40, 0, 60, 0, 1, 0, 160, 63.75, 120},
      // Nothing given: 5 d along, 6 d across.
      {"one bolt alone", 1, 1, 0, 0, 0, 0, 1, 0, 100, 63.75, 120},
      // A row of one with a spacing across shows a second row: 2 * 60 + 70.
      {"one bolt, p2 70", 1, 1, 0, 0, 0, 70, 1, 0, 100, 63.75, 190},
      // Two rows with no spacing: the default 3 d.
      {"2 bolts across, p2 missing", 1, 2, 30, 35, 0, 0, 1, 0, 130, 63.75, 130},
  };
  for (const Case &c : cases) {
    Gk12_Plate_Bearing_Record r = Bearing(c.n_s1, c.n_s2, c.e1, c.e2, c.p1, c.p2);
    r.Shear_Planes = c.planes;
    r.t_p = c.t_p;
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk12_Plate_Bearing_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
    EXPECT_NEAR(e1, c.width, 1e-9) << c.what;
    EXPECT_NEAR(e2, c.width, 1e-9) << c.what;
    EXPECT_NEAR(e3, c.e3, 1e-9) << c.what;
    EXPECT_NEAR(e4, c.e4, 1e-9) << c.what;
  }
  Gk12_Plate_Bearing_Record r = Bearing(3, 2, 50, 40, 70, 80);
  double e4 = -1;
  Calc_Gk12_Plate_Bearing_Sketch_Extent(&r, nullptr, nullptr, nullptr, &e4);
  EXPECT_EQ(e4, 160);
  Calc_Gk12_Plate_Bearing_Sketch_Extent(nullptr, nullptr, nullptr, nullptr, &e4);
  EXPECT_EQ(e4, 160);
}

TEST_F(ComponentSketchGk12Test, AngleLegGivesThePlateWidth) {
  Gk12_Plate_Bearing_Record r = Bearing(2, 1, 40, 35, 70, 0);
  r.Angle_Connection = 1;
  r.Angle_Profile.h = 120;
  r.Angle_Profile.b_fo = 80;
  for (int leg : {1, 2}) {
    r.Connected_Leg = leg;
    double e4 = -1;
    Calc_Gk12_Plate_Bearing_Sketch_Extent(&r, nullptr, nullptr, nullptr, &e4);
    EXPECT_EQ(e4, leg == 1 ? 120 : 80) << leg;
  }
}

TEST_F(ComponentSketchGk12Test, SingleBoltWithASpacingShowsAThinSecondBolt) {
  Gk12_Plate_Bearing_Record r = Bearing(1, 1, 40, 0, 60, 0);
  Draw(&r);
  // x_1 = 0 - 30 - 60; the row at e_2' = 60.
  EXPECT_TRUE(Contains(M20_Plan(-90, 60, 2)));
  EXPECT_TRUE(Contains(M20_Plan(-30, 60, 1)));
  EXPECT_FALSE(Contains(M20_Plan(-30, 60, 2)));
  // The spacing 60 and e_1 40 below; no edge distance was given.
  std::vector<std::string> texts = Texts();
  EXPECT_EQ(Count_Text("60"), 1);
  EXPECT_EQ(Count_Text("40"), 1);
  EXPECT_EQ(Count_Text("Fb"), 1);
  // The arrow from the first bolt to the left, L = max(0.8 e_1, 6) = 32.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 2u); // the arrow and the label's empty one
  Expect_Arrow(a[0], -122, 60, -90, 60, "Fb");
  // Plate from x_e = -130 to 0, the member from -160 to x_e, the plate end.
  EXPECT_TRUE(Has_Line(" 1  -130.000000 0.000000 -130.000000 120.000000"));
  EXPECT_TRUE(Has_Line(" 18 4 -160.000000 0.000000 -160.000000 120.000000 -130.000000 "
                       "120.000000 -130.000000 0.000000 "));
}

TEST_F(ComponentSketchGk12Test, ThreeRowsOfTwoBoltsLabelEachRowWithTheShare) {
  Gk12_Plate_Bearing_Record r = Bearing(2, 3, 40, 35, 70, 80);
  Draw(&r);
  EXPECT_EQ(Count_Text("Fb/6"), 3);
  EXPECT_EQ(Count_Text("Fb"), 0);
  // Every bolt exists: six bolts of width class 2 at x -105 and -35.
  for (int j = 0; j < 3; ++j) {
    EXPECT_TRUE(Contains(M20_Plan(-105, 35 + 80 * j, 2))) << j;
    EXPECT_TRUE(Contains(M20_Plan(-35, 35 + 80 * j, 2))) << j;
  }
  // Dimensions: e_1, one p_1, e_2 twice, two p_2.
  EXPECT_EQ(Count_Text("40"), 1);
  EXPECT_EQ(Count_Text("70"), 1);
  EXPECT_EQ(Count_Text("35"), 2);
  EXPECT_EQ(Count_Text("80"), 2);
  // Each row's arrow starts at the first bolt: L = 32, label at 1.5 L.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 6u);
  for (int j = 0; j < 3; ++j) {
    Expect_Arrow(a[2 * j], -137, 35 + 80 * j, -105, 35 + 80 * j, "row arrow");
    EXPECT_NEAR(a[2 * j + 1].tip_x, -153, 1e-6);
  }
}

TEST_F(ComponentSketchGk12Test, PlateWithoutEndDistanceRunsThroughTheView) {
  Gk12_Plate_Bearing_Record r = Bearing(2, 1, 0, 40, 70, 0);
  Draw(&r);
  // The plate over the whole width e2 = 140, no member and no end line.
  EXPECT_TRUE(Has_Line(" 18 4 -140.000000 0.000000 -140.000000 80.000000 0.000000 80.000000 "
                       "0.000000 0.000000 "));
  EXPECT_TRUE(Has_Line(" 1  -140.000000 0.000000 0.000000 0.000000"));
  EXPECT_TRUE(Has_Line(" 1  -140.000000 80.000000 0.000000 80.000000"));
  EXPECT_EQ(With_Prefix(" 18 4").size(), 1u);
  // p_1 and e_2 on both sides, no e_1; the arrows stay 0.6 cm long.
  EXPECT_EQ(Count_Text("70"), 1);
  EXPECT_EQ(Count_Text("40"), 2);
  EXPECT_EQ(Count_Text("Fb/2"), 1);
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 2u);
  Expect_Arrow(a[0], -111, 40, -105, 40, "Fb/2");
}

TEST_F(ComponentSketchGk12Test, AngleByLeg2ShowsTheOtherLegAndTheLegWidth) {
  Gk12_Plate_Bearing_Record r = Bearing(2, 1, 40, 35, 70, 0);
  r.Angle_Connection = 1;
  r.Connected_Leg = 2;
  r.Angle_Profile.h = 120;
  r.Angle_Profile.t_w = 8;
  r.Angle_Profile.b_fo = 80;
  r.Angle_Profile.t_fo = 12;
  Draw(&r);
  // x_e = -105 - 40; the other leg's edge t_w above the lower edge at 80.
  EXPECT_TRUE(Has_Line(" 1  -145.000000 72.000000 0.000000 72.000000"));
  // The leg width 80 instead of the second edge distance.
  EXPECT_EQ(Count_Text("80"), 1);
  EXPECT_EQ(Count_Text("35"), 1);
  // Leg 1 connected: the flange thickness of leg 2 and the leg's 120.
  Restart_Block();
  r.Connected_Leg = 1;
  Draw(&r);
  EXPECT_TRUE(Has_Line(" 1  -145.000000 108.000000 0.000000 108.000000"));
  EXPECT_EQ(Count_Text("120"), 1);
}

TEST_F(ComponentSketchGk12Test, CountersunkBoltsShowTheirHeadInsteadOfABore) {
  Gk12_Plate_Bearing_Record r = Bearing(1, 1, 40, 35, 0, 0);
  r.Bolt.Countersunk = 1;
  r.Bolt.t_ks = 6;
  Draw(&r);
  const std::string plan = Primitive_Records([] {
    Plot_Sketch_Bolt_Plan(-50, 35, 0, 10, 15, Sketch_Green, Sketch_Fill_Washer, Sketch_Slate, 2);
  });
  EXPECT_TRUE(Contains(plan));
  EXPECT_FALSE(Contains(M20_Plan(-50, 35, 2)));
  // With one washer only, the plan of a normal bolt has no washer ring.
  Restart_Block();
  r.Bolt.Countersunk = 0;
  r.Bolt.Washers = 1;
  Draw(&r);
  const std::string bare = Primitive_Records([] {
    Plot_Sketch_Bolt_Plan(-50, 35, 10, 32.95 / 2, 0, Sketch_Green, Sketch_Fill_Washer, Sketch_Brown,
                          2);
  });
  EXPECT_TRUE(Contains(bare));
}

TEST_F(ComponentSketchGk12Test, OtherModesAndEmptyWidthsDrawNothing) {
  Gk12_Plate_Bearing_Record r = Bearing(3, 2, 50, 40, 70, 80);
  for (int mode : {0, 1, 3}) Draw_Gk12_Plate_Bearing_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, mode);
  // No diameter and no distances: the view has no width.
  Gk12_Plate_Bearing_Record empty = Bearing(1, 1, 0, 0, 0, 0);
  empty.Bolt.d = 0;
  Draw(&empty);
  Draw(nullptr);
  EXPECT_EQ(Records(), "");
}

TEST(ComponentSketchGk12Document, SketchMatchesItsGoldenRecord) {
  Gk12_Plate_Bearing_Record r = Bearing(3, 2, 50, 40, 70, 80);
  Expect_Golden(Component_Sketch_Document(&r, Calc_Gk12_Plate_Bearing_Sketch_Extent,
                                          Draw_Gk12_Plate_Bearing_Sketch, 2, 0.6, 0.6),
                "stahl_ec3/sketch/gk12_plate_bearing.oli");
}

} // namespace
