// The component sketch frame (scale, window, label, the note beside a narrow
// sketch), the sketches' colour table, and the sketches of the end plates
// with a separating layer and of a weld: hand-computed extents, the records
// that carry the rules, and whole graphic blocks of one fixture each.
#include "stahl_ec3/component_sketch/component_sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "material/bolt.h"
#include "material/weld.h"
#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/component_sketch/component_sketch_frame.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"

namespace {

class ComponentSketchTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Reset_Plot_State();
    Init_Sketch_Colors();
  }
  void TearDown() override {
    Reset_Plot_State();
    Init_Sketch_Colors();
    Oli_Writer_Test::TearDown();
  }
  bool Has(const std::string &part) { return Bytes().find(part) != std::string::npos; }
  size_t Find(const std::string &part) { return Bytes().find(part); }
};

// ------------------------------------------------------------ the frame

TEST_F(ComponentSketchTest, FixedScaleThatFitsIsUsedAndLabelled) {
  // 100 x 40 mm at 1:10 with margins 0.6, 0.6, 0, 0.6: 2.6 cm by 2.0 cm.
  const double w = Open_Component_Sketch(100.0, 0.0, 40.0, 0.6, 0.6, 0.0, 0.6, 10.0, stream);
  EXPECT_DOUBLE_EQ(w, 100.0);
  EXPECT_NEAR(Component_Sketch_Width, 2.6, 1e-12);
  EXPECT_NEAR(Component_Sketch_Height, 2.0, 1e-12);
  // The records are held until the sketch is closed and its labels placed.
  Close_Component_Sketch(stream);
  // Window from (-20, 120) to (240, -80) mm at 0.01 cm per mm; then the
  // group, font 6, text style 9, width 1, solid line and black.
  EXPECT_TRUE(Has("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.200000 2.400000 1.200000 -0.800000\n"
                  " 30\n 52\n 8 6\n 7 9\n 4 1\n 38 0   0\n50 0 0 0\n"));
  // The label right and bottom aligned at the window's corner (x2, y2).
  EXPECT_TRUE(Has(" 9 2.400000 -0.800000 2.400000 -0.800000 204 \xAEM 1:10.0\xAF\n"));
}

TEST_F(ComponentSketchTest, FixedScaleTooHighFallsBackToTheFreeScale) {
  // At 1:1 the sketch needs 11.6 cm by 5.6 cm: the free scale is taken.
  // Free room 14.4 by 3.4 cm: 40 mm / 3.4 cm governs, 1177 hundredths.
  const double w = Open_Component_Sketch(100.0, 0.0, 40.0, 0.6, 0.6, 0.0, 0.6, 1.0, stream);
  EXPECT_NEAR(w, 11.77, 1e-9);
  EXPECT_NEAR(Component_Sketch_Height, 40.0 / 11.77 + 1.6, 1e-9);
  EXPECT_LE(Component_Sketch_Height, 5.0);
  EXPECT_FALSE(Has("M 1:"));
}

TEST_F(ComponentSketchTest, WidthsAddAndTheExtraMarginsWidenTheWindow) {
  // 60 + 40 mm wide, 1:10, margins 0.5, 0.3, extra 1.0 across, 0.2 down.
  const double w = Open_Component_Sketch(60.0, 40.0, 20.0, 0.5, 0.3, 1.0, 0.2, 10.0, stream);
  EXPECT_DOUBLE_EQ(w, 100.0);
  EXPECT_NEAR(Component_Sketch_Width, 1.0 + 1.0 + 1.0 + 0.4, 1e-12);
  EXPECT_NEAR(Component_Sketch_Height, 0.2 + 0.3 + 0.2 + 0.4, 1e-12);
  // x from -0.2 cm to 100 mm + 2.2 cm, y from 20 mm + 0.5 cm to -0.4 cm.
  EXPECT_TRUE(Has("-0.200000 3.200000 0.700000 -0.400000\n"));
}

TEST_F(ComponentSketchTest, NarrowSketchGetsTheNoteBesideIt) {
  // 830 x 40 mm at 1:10: 9.9 cm by 2.0 cm.
  Open_Component_Sketch(830.0, 0.0, 40.0, 0.6, 0.6, 0.0, 0.6, 10.0, stream);
  ASSERT_NEAR(Component_Sketch_Width, 9.9, 1e-9);
  Close_Component_Sketch(stream);
  const std::string b = Bytes();
  const size_t end = b.find(" 31\n 53\n -1\n#YPOS\n1 -0.5\n#STOREY\n1\n#YPOS\n1 -2\n"
                            "#MARGINS\n1 10.4 0\n");
  ASSERT_NE(end, std::string::npos);
  EXPECT_NE(Text().find("In der Skizze sind nur die wesentlichen\n"
                        "Abmessungen ma\xE1st\x84"
                        "blich angegeben.\n"
                        "Die Geometrie des Anschlusses ist nur\n"
                        "angedeutet.\n"),
            std::string::npos);
  // Back to the kept position and the normal margin after the text.
  const size_t restore = b.find("#RESTOREY\n1\n#MARGINS\n1 -8 0\n");
  ASSERT_NE(restore, std::string::npos);
  EXPECT_GT(restore, b.find("angedeutet."));
  Expect_Golden(b, "stahl_ec3/sketch/frame_narrow_note.oli");
}

TEST_F(ComponentSketchTest, SketchTenCentimetresWideGetsNoNote) {
  Open_Component_Sketch(840.0, 0.0, 40.0, 0.6, 0.6, 0.0, 0.6, 10.0, stream);
  ASSERT_GE(Component_Sketch_Width, 10.0 - 1e-9);
  Close_Component_Sketch(stream);
  EXPECT_TRUE(Has(" -1\n#YPOS\n1 -0.5\n"));
  EXPECT_FALSE(Has("#STOREY"));
  EXPECT_FALSE(Has("In der Skizze"));
}

TEST_F(ComponentSketchTest, NothingToDrawOpensNothingAndLeaksNoRecords) {
  // A sketch before leaves the graphic stream pointing at the document: the
  // empty one after it must not let the drawing write into the list text.
  Open_Component_Sketch(100.0, 0.0, 40.0, 0.6, 0.6, 0.0, 0.6, 10.0, stream);
  Close_Component_Sketch(stream);
  const std::string before = Bytes();
  const struct {
    double width, height;
  } cases[] = {{100.0, 0.0}, {0.0, 40.0}, {0.0005, 40.0}, {100.0, 0.0009}};
  for (const auto &c : cases) {
    EXPECT_DOUBLE_EQ(
        Open_Component_Sketch(c.width, 0.0, c.height, 0.6, 0.6, 0.0, 0.6, 25.0, stream), 25.0);
    Plot_Line(0.0, 0.0, 10.0, 10.0);
    Close_Component_Sketch(stream);
    EXPECT_EQ(Bytes(), before) << c.width << " x " << c.height;
  }
}

// ------------------------------------------------------------ colours

TEST_F(ComponentSketchTest, ColourTableHoldsTheRoleDefaults) {
  for (int &c : Component_Sketch_Colors) c = -7;
  Refresh_Component_Sketch_Colors();
  const int expected[COMPONENT_SKETCH_COLOR_COUNT] = {26, 13, 43, 5,  34, 6,  59, 2,
                                                      59, 10, 43, 16, 26, 15, 34, 6};
  for (int i = 0; i < COMPONENT_SKETCH_COLOR_COUNT; i++)
    EXPECT_EQ(Component_Sketch_Colors[i], expected[i]) << i;
}

TEST_F(ComponentSketchTest, ColourTableFollowsTheRolesAndDrawingResetsThem) {
  Sketch_Blue = 7;
  Sketch_Fill_Washer = 61;
  Refresh_Component_Sketch_Colors();
  EXPECT_EQ(Component_Sketch_Colors[5], 7);
  EXPECT_EQ(Component_Sketch_Colors[15], 7);
  EXPECT_EQ(Component_Sketch_Colors[6], 61);
  EXPECT_EQ(Component_Sketch_Colors[8], 61);
  // A drawing routine resets the roles first and copies the defaults.
  Gk19_Weld_Record r;
  Init_Gk19_Weld(&r);
  r.Weld.a = 4.0;
  r.Plate_1.t = 15.0;
  r.Plate_2.t = 10.0;
  Draw_Gk19_Weld_Sketch(&r, nullptr, 10.0, 27.5, 0.0, 0.6, 0.6, 1);
  EXPECT_EQ(Component_Sketch_Colors[5], 6);
  EXPECT_EQ(Component_Sketch_Colors[6], 59);
}

// ------------------------------------------------------------ Gk 15

void Gk15_Fixture(Gk15_End_Plate_Separating_Layer_Record *r, int rows) {
  Init_Gk15_End_Plate_Separating_Layer(r);
  r->Layer.t = 10.0;
  r->Layer.b = 200.0;
  r->Layer.l = 321.0;
  r->h_b = 333.0; // IPE 330
  r->t_fb = 11.5;
  r->z_b = 166.5;
  r->z_se = 150.0;
  r->t_p = 20.0;
  r->u_e = 10.0;
  r->n_s = rows;
  const double z[5] = {-110.0, 60.0, 110.0, 125.0, 135.0};
  for (int i = 0; i < rows; i++) r->z_r[i] = z[i];
  r->Bolt.Size_Index = 6; // M20
  r->Bolt.Washers = 2;
  ASSERT_EQ(Calc_Bolt_Record_Values(&r->Bolt, nullptr, 0), 0);
}

TEST_F(ComponentSketchTest, Gk15ExtentsFromLayerPlatesAndBeam) {
  Gk15_End_Plate_Separating_Layer_Record r;
  Gk15_Fixture(&r, 3);
  double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
  Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
  // 2·20 + 10 + 2·max(166.5, 200); 2·10 + 321.
  EXPECT_DOUBLE_EQ(e1, 450.0);
  EXPECT_DOUBLE_EQ(e2, 0.0);
  EXPECT_DOUBLE_EQ(e3, 341.0);
  EXPECT_DOUBLE_EQ(e4, 341.0);
  // A deep beam: 2·max(400, 200).
  r.h_b = 800.0;
  Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent(&r, &e1, nullptr, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(e1, 850.0);
  EXPECT_DOUBLE_EQ(e3, 341.0);
}

// The protocol of the component runner: end the text, extents, open with the
// runner's values, draw view 1 at (e1/2, 0), close.
template <class Record, class Extent, class Draw>
double Run_Sketch(FILE *stream, Record *r, Extent extent, Draw draw, double x_extra = 0.0,
                  double y_extra = 0.0) {
  End_OLI_Text(stream);
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  extent(r, &e1, &e2, &e3, &e4);
  const double scale =
      Open_Component_Sketch(e1, 0.0, std::fmax(e3, e4), 0.6, 0.6, x_extra, y_extra, 0.0, stream);
  draw(r, stream, scale, e1 / 2.0, 0.0, 0.6, 0.6, 1);
  Close_Component_Sketch(stream);
  return scale;
}

TEST_F(ComponentSketchTest, Gk15ThreeRowsGolden) {
  Gk15_End_Plate_Separating_Layer_Record r;
  Gk15_Fixture(&r, 3);
  // 450 x 341 mm in 14.4 x 4.0 cm: 341 / 4.0 governs, 8525 hundredths.
  EXPECT_NEAR(Run_Sketch(stream, &r, Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent,
                         Draw_Gk15_End_Plate_Separating_Layer_Sketch),
              85.25, 1e-9);
  // Three bolts labelled, the compression arrows, the beam depth and layer
  // length dimensioned, and the layer centre line apart from the axis.
  const std::string b = Bytes();
  int labels = 0;
  for (size_t at = b.find("\xAEM20\xAF"); at != std::string::npos;
       at = b.find("\xAEM20\xAF", at + 1))
    labels++;
  EXPECT_EQ(labels, 3);
  EXPECT_TRUE(Has("\xAE"
                  "Fc\xAF"));
  EXPECT_TRUE(Has("\xAE"
                  "333\xAF"));
  EXPECT_TRUE(Has("\xAE"
                  "321\xAF"));
  Expect_Golden(b, "stahl_ec3/sketch/gk15_three_rows.oli");
}

TEST_F(ComponentSketchTest, Gk15ManyRowsLeaveOutDepthThenLayerLength) {
  const struct {
    int rows;
    bool depth, length;
  } cases[] = {{3, true, true}, {4, false, true}, {5, false, false}};
  for (const auto &c : cases) {
    Restart();
    Reset_Plot_State();
    Gk15_End_Plate_Separating_Layer_Record r;
    Gk15_Fixture(&r, c.rows);
    Run_Sketch(stream, &r, Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent,
               Draw_Gk15_End_Plate_Separating_Layer_Sketch);
    EXPECT_EQ(Has("\xAE"
                  "333\xAF"),
              c.depth)
        << c.rows;
    EXPECT_EQ(Has("\xAE"
                  "321\xAF"),
              c.length)
        << c.rows;
  }
}

TEST_F(ComponentSketchTest, Gk15LayerCentredOnTheAxisShowsOnlyTheAxis) {
  Gk15_End_Plate_Separating_Layer_Record r;
  Gk15_Fixture(&r, 0);
  Plot_Open_Grafic(stream, 0, 400, 500, -50, 1.0, 1.0, 0.0, nullptr);
  const size_t head = Bytes().size();
  // Scale 1: the records hold model millimetres. Axis at y = 10 + 150.
  const std::string axis = " 1  0.000000 160.000000 450.000000 160.000000\n";
  const std::string centre = " 1  0.000000 170.500000 450.000000 170.500000\n";
  Draw_Gk15_End_Plate_Separating_Layer_Sketch(&r, stream, 1.0, 225.0, 0.0, 0.6, 0.6, 1);
  std::string drawn = Bytes().substr(head);
  EXPECT_NE(drawn.find(axis), std::string::npos);
  EXPECT_NE(drawn.find(centre), std::string::npos);
  // Within 1 mm of the axis: l_e/2 = 160.5 against z_se = 160.
  r.z_se = 160.0;
  const size_t second = Bytes().size();
  Draw_Gk15_End_Plate_Separating_Layer_Sketch(&r, stream, 1.0, 225.0, 0.0, 0.6, 0.6, 1);
  drawn = Bytes().substr(second);
  EXPECT_NE(drawn.find(" 1  0.000000 170.000000 450.000000 170.000000\n"), std::string::npos);
  EXPECT_EQ(drawn.find(" 1  0.000000 170.500000 450.000000 170.500000\n"), std::string::npos);
  // No rows: no bolts, no size text.
  EXPECT_EQ(drawn.find("M20"), std::string::npos);
}

TEST_F(ComponentSketchTest, Gk15DrawsNothingForView2OrANarrowWidth) {
  Gk15_End_Plate_Separating_Layer_Record r;
  Gk15_Fixture(&r, 3);
  Plot_Open_Grafic(stream, 0, 400, 500, -50, 1.0, 1.0, 0.0, nullptr);
  const std::string head = Bytes();
  Draw_Gk15_End_Plate_Separating_Layer_Sketch(&r, stream, 1.0, 225.0, 0.0, 0.6, 0.6, 2);
  Draw_Gk15_End_Plate_Separating_Layer_Sketch(&r, stream, 1.0, 225.0, 0.0, 0.6, 0.6, 3);
  Gk15_End_Plate_Separating_Layer_Record empty;
  Init_Gk15_End_Plate_Separating_Layer(&empty);
  Draw_Gk15_End_Plate_Separating_Layer_Sketch(&empty, stream, 1.0, 0.0, 0.0, 0.6, 0.6, 1);
  EXPECT_EQ(Bytes(), head);
  // Null outputs are skipped.
  Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent(&r, nullptr, nullptr, nullptr, nullptr);
}

// ------------------------------------------------------------ Gk 19

void Gk19_Fillet(Gk19_Weld_Record *r) {
  Init_Gk19_Weld(r);
  r->Weld.type = WELD_FILLET;
  r->Weld.a = 4.0;
  r->Weld.l_w = 130.0;
  r->Weld.opening_angle = 90.0;
  r->Plate_1.t = 15.0;
  r->Plate_2.t = 10.0;
}

TEST_F(ComponentSketchTest, Gk19ExtentsByHand) {
  const double s2 = std::sqrt(2.0);
  struct Case {
    const char *name;
    int type;
    double a, angle, t_1, t_2;
    int filler;
    double t_f;
    int full;
    double e1, e3;
  };
  const Case cases[] = {
      // L = 4·√2, B = max(1.2 L, 22.5) = 22.5; 2·22.5 + 10; 15 + 22.5.
      {"fillet 90", WELD_FILLET, 4.0, 90.0, 15.0, 10.0, 0, 0.0, 0, 55.0, 37.5},
      // Filler 10 mm: sin 90 · L = 5.66 < 10 gives w = 8: B = 30.5.
      {"fillet filler", WELD_FILLET, 4.0, 90.0, 15.0, 10.0, 1, 10.0, 0, 71.0, 55.5},
      // 60°: L = 4 / cos 30, B = 22.5; cot 60 < 1: 2·22.5 + 10 / sin 60.
      {"fillet 60", WELD_FILLET, 4.0, 60.0, 15.0, 10.0, 0, 0.0, 0, 45.0 + 20.0 / std::sqrt(3.0),
       37.5},
      // Butt through the second part: L = 30, B = 36; 2·36 + 30, 10 + 36.
      {"full butt", WELD_BUTT, 6.0, 90.0, 10.0, 30.0, 0, 0.0, 1, 102.0, 46.0},
      // Square butt of 10 and 20 mm: 3·20, 20.
      {"square butt", WELD_BUTT, 10.0, 0.0, 10.0, 20.0, 0, 0.0, 0, 60.0, 20.0},
      // A big throat: B = 1.2 · 20·√2 ... at 90°.
      {"large throat", WELD_FILLET, 20.0, 90.0, 10.0, 10.0, 0, 0.0, 0, 2 * 24.0 * s2 + 10.0,
       10.0 + 24.0 * s2},
  };
  for (const Case &c : cases) {
    Gk19_Weld_Record r;
    Gk19_Fillet(&r);
    r.Weld.type = c.type;
    r.Weld.a = c.a;
    r.Weld.opening_angle = c.angle;
    r.Weld.full_penetration = c.full;
    r.Plate_1.t = c.t_1;
    r.Plate_2.t = c.t_2;
    r.With_Filler_Plate = c.filler;
    r.t_p = c.t_f;
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk19_Weld_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
    EXPECT_NEAR(e1, c.e1, 1e-9) << c.name;
    EXPECT_NEAR(e2, c.e1, 1e-9) << c.name;
    EXPECT_NEAR(e3, c.e3, 1e-9) << c.name;
    EXPECT_NEAR(e4, c.e3, 1e-9) << c.name;
  }
}

TEST_F(ComponentSketchTest, Gk19ExtentsOnAnAngleLeg) {
  Gk19_Weld_Record r;
  Gk19_Fillet(&r);
  r.Plate_1.t = 12.0;
  r.Angle_Connection = 1;
  r.With_Filler_Plate = 1; // no filler on an angle leg
  r.t_p = 10.0;
  Profile_Record &p = r.Angle_Profile;
  p.type = PROFILE_TYPE_ANGLE;
  p.h = 120.0;
  p.t_w = 10.0;
  p.b_fo = 80.0;
  p.t_fo = 8.0;
  double e1, e3;
  // Leg 1 connected: B = max(6.8, 18) = 18; 2·18 + 120; 12 + 18 + 80.
  Calc_Gk19_Weld_Sketch_Extent(&r, &e1, nullptr, &e3, nullptr);
  EXPECT_NEAR(e1, 156.0, 1e-9);
  EXPECT_NEAR(e3, 110.0, 1e-9);
  // Leg 2 connected: 2·18 + 80; 12 + 18 + 120.
  r.Connected_Leg = 2;
  Calc_Gk19_Weld_Sketch_Extent(&r, &e1, nullptr, &e3, nullptr);
  EXPECT_NEAR(e1, 116.0, 1e-9);
  EXPECT_NEAR(e3, 150.0, 1e-9);
}

TEST_F(ComponentSketchTest, Gk19OpeningWithoutCornerKeepsTheExtentsFinite) {
  // A fillet weld at 0° or 180° would divide by sin α = 0.
  Gk19_Weld_Record r;
  Gk19_Fillet(&r);
  for (double angle : {0.0, 180.0}) {
    r.Weld.opening_angle = angle;
    double e1 = -1, e3 = -1;
    Calc_Gk19_Weld_Sketch_Extent(&r, &e1, nullptr, &e3, nullptr);
    EXPECT_NEAR(e1, 55.0, 1e-9) << angle;
    EXPECT_NEAR(e3, 37.5, 1e-9) << angle;
  }
}

TEST_F(ComponentSketchTest, Gk19FilletGolden) {
  Gk19_Weld_Record r;
  Gk19_Fillet(&r);
  // 55 x 37.5 mm in 14.4 x 4.0 cm: 37.5 / 4.0 governs, 938 hundredths.
  EXPECT_NEAR(Run_Sketch(stream, &r, Calc_Gk19_Weld_Sketch_Extent, Draw_Gk19_Weld_Sketch), 9.38,
              1e-9);
  EXPECT_TRUE(Has("\xAElw = 130.0 mm\xAF"));
  // The line width 2 comes before the colours are set.
  const size_t group = Find(" 38 0   0\n50 0 0 0\n");
  ASSERT_NE(group, std::string::npos);
  EXPECT_EQ(Bytes().compare(group + 19, 5, " 4 2\n"), 0);
  Expect_Golden(Bytes(), "stahl_ec3/sketch/gk19_fillet.oli");
}

TEST_F(ComponentSketchTest, Gk19SquareButtDrawsTheThickerPlateFirst) {
  Gk19_Weld_Record r;
  Gk19_Fillet(&r);
  r.Weld.type = WELD_BUTT;
  r.Weld.opening_angle = 0.0;
  r.Weld.a = 10.0;
  r.Weld.l_w = 0.0;
  r.Plate_1.t = 10.0;
  r.Plate_2.t = 20.0;
  Run_Sketch(stream, &r, Calc_Gk19_Weld_Sketch_Extent, Draw_Gk19_Weld_Sketch);
  const size_t two = Find("\xAE"
                          "2\xAF"),
               one = Find("\xAE"
                          "1\xAF");
  ASSERT_NE(two, std::string::npos);
  ASSERT_NE(one, std::string::npos);
  EXPECT_LT(two, one);
  // No weld length, no length text.
  EXPECT_FALSE(Has("lw ="));
}

TEST_F(ComponentSketchTest, Gk19OnAnAngleLegDrawsPlateAngleAndNumbers) {
  Gk19_Weld_Record r;
  Gk19_Fillet(&r);
  r.Plate_1.t = 12.0;
  r.Angle_Connection = 1;
  Profile_Record &p = r.Angle_Profile;
  Init_Profile_Record(&p);
  p.type = PROFILE_TYPE_ANGLE;
  p.h = 120.0;
  p.t_w = 10.0;
  p.b_fo = 80.0;
  p.t_fo = 10.0;
  Plot_Open_Grafic(stream, 0, 200, 200, -50, 1.0, 1.0, 0.0, nullptr);
  const size_t head = Bytes().size();
  // e1 156, H 110: plate 1 from 0 to 156 between y_w = 98 and 110.
  Draw_Gk19_Weld_Sketch(&r, stream, 1.0, 78.0, 0.0, 0.6, 0.6, 1);
  const std::string drawn = Bytes().substr(head);
  EXPECT_NE(drawn.find(" 18 4 0.000000 98.000000 0.000000 110.000000 156.000000 110.000000 "
                       "156.000000 98.000000 \n"),
            std::string::npos);
  EXPECT_NE(drawn.find(" 1  0.000000 98.000000 156.000000 98.000000\n"), std::string::npos);
  EXPECT_NE(drawn.find(" 1  0.000000 110.000000 156.000000 110.000000\n"), std::string::npos);
  // Plate 1 numbered at its middle, the angle (part 2) half its upright leg
  // above the plate.
  EXPECT_NE(drawn.find(" 10 78.000000 104.000000 78.000000 104.000000 210 \xAE"
                       "1\xAF"),
            std::string::npos);
  EXPECT_NE(drawn.find(" 10 133.000000 58.000000 133.000000 58.000000 210 \xAE"
                       "2\xAF"),
            std::string::npos);
  EXPECT_NE(drawn.find("lw = 130.0 mm"), std::string::npos);
}

TEST_F(ComponentSketchTest, Gk19ConnectedLegLiesOnThePlate) {
  Gk19_Weld_Record r;
  Gk19_Fillet(&r);
  r.Plate_1.t = 12.0;
  r.Angle_Connection = 1;
  Profile_Record &p = r.Angle_Profile;
  Init_Profile_Record(&p);
  p.type = PROFILE_TYPE_ANGLE;
  p.h = 120.0;
  p.t_w = 10.0;
  p.b_fo = 80.0;
  p.t_fo = 10.0;
  // Leg 1 (120 long) or leg 2 (80 long) on the plate: every edge of the
  // angle lies within the plate's width, above its underside.
  for (int leg : {1, 2}) {
    r.Connected_Leg = leg;
    double e1, e3;
    Calc_Gk19_Weld_Sketch_Extent(&r, &e1, nullptr, &e3, nullptr);
    Restart();
    Reset_Plot_State();
    Plot_Open_Grafic(stream, 0, 200, 200, -50, 1.0, 1.0, 0.0, nullptr);
    const size_t head = Bytes().size();
    Draw_Gk19_Weld_Sketch(&r, stream, 1.0, e1 / 2.0, 0.0, 0.6, 0.6, 1);
    int lines = 0;
    for (const std::string &line : Woliplot_Lines(Bytes().substr(head))) {
      double x1, y1, x2, y2;
      if (line.compare(0, 4, " 1  ") != 0 ||
          sscanf(line.c_str() + 4, "%lf %lf %lf %lf", &x1, &y1, &x2, &y2) != 4)
        continue;
      lines++;
      for (double x : {x1, x2}) {
        EXPECT_GE(x, -1e-6) << leg << ": " << line;
        EXPECT_LE(x, e1 + 1e-6) << leg << ": " << line;
      }
      for (double y : {y1, y2}) {
        EXPECT_GE(y, -1e-6) << leg << ": " << line;
        EXPECT_LE(y, e3 + 1e-6) << leg << ": " << line;
      }
    }
    EXPECT_GT(lines, 10) << leg;
  }
}

} // namespace
