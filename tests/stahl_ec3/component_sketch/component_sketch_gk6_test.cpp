// The sketch of the flange cleat in bending: extents, the column flange and
// the beam, the angle as catalogue or parametric profile, the bolt through
// leg 1 with its label, the dimensions and forces, and a golden document.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "material/bolt.h"
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"

namespace {

// A parametric angle with legs 100 x 10 (on the column) and 10 (under the
// beam), root 12, 150 wide, gap 8, M20 bolts 50 from the end of leg 1,
// column flange 16.5 (HE 340 A).
Gk6_Flange_Cleat_Bending_Record Cleat() {
  Gk6_Flange_Cleat_Bending_Record r;
  Init_Gk6_Flange_Cleat_Bending(&r);
  r.t_1a = 10;
  r.l_1a = 100;
  r.t_2a = 10;
  r.r_a = 12;
  r.b_a = 150;
  r.g_a = 8;
  r.t_fc = 16.5;
  r.e_1 = 50;
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  return r;
}

// S = 160, c = 16.5, A = max(150, 8 + 32.95) = 150, e1 = 287.45; from
// x0 = 0: x_f = 0.6 S + c = 112.5, x_c = 96; y_b = e + e_1 = 82.95, y_4 =
// e + l_1a = 132.95.
const double X = 287.45 / 2;

class ComponentSketchGk6Test : public Component_Sketch_Test {
protected:
  void SetUp() override {
    Component_Sketch_Test::SetUp();
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override {
    Reset_Profile_Catalogue_State();
    Component_Sketch_Test::TearDown();
  }
  // View 1 at 10 mm per cm, the middle of its width at x = e1 / 2 so that
  // the drawing starts at x = 0.
  void Draw(Gk6_Flange_Cleat_Bending_Record *r) {
    double e1 = 0;
    Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent(r, &e1, nullptr, nullptr, nullptr);
    Draw_Gk6_Flange_Cleat_Bending_Sketch(r, nullptr, 10, e1 / 2, 0, 0.6, 0.6, 1);
  }
  bool Contains(const std::string &records) { return Records().find(records) != std::string::npos; }
  // The angle as the profile sketch draws it with its corner at (x, y).
  static std::string Angle_Records(Profile_Record angle, double x, double y) {
    return Primitive_Records([&angle, x, y] {
      Profile_Sketch_Params params;
      Clear_Profile_Sketch_Params(&params);
      params.origin_x = x;
      params.origin_y = y;
      params.scale = 10;
      params.fill_slot = Sketch_Slate;
      params.outline_width = 1;
      params.outline_slot = Sketch_Line_Color;
      params.profile = &angle;
      Plot_Sketch_Profile_Section(&params, nullptr, 0, 0, 0);
    });
  }
  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
};

TEST_F(ComponentSketchGk6Test, ExtentsFromLegsGapAndBolt) {
  struct Case {
    const char *what;
    double t_fc, l_1a, g_a;
    double e1, e2, e3;
  } cases[] = {
      // c + A + 0.5 S + g_a + e; S; e + l_1a + b_a / 2.
      {"column flange given", 16.5, 100, 8, 287.45, 160, 207.95},
      // Without the column flange c = 0.05 S = 8.
      {"no column flange", 0, 100, 8, 278.95, 160, 207.95},
      {"flange of 0.1 mm", 0.1, 100, 8, 278.95, 160, 207.95},
      // A short leg 1 and a wide gap: A = g_a + e = 72.95.
      {"short leg, wide gap", 16.5, 40, 40, 16.5 + 72.95 + 80 + 40 + 32.95, 160, 147.95},
  };
  for (const Case &c : cases) {
    Gk6_Flange_Cleat_Bending_Record r = Cleat();
    r.t_fc = c.t_fc;
    r.l_1a = c.l_1a;
    r.g_a = c.g_a;
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
    EXPECT_NEAR(e1, c.e1, 1e-9) << c.what;
    EXPECT_NEAR(e2, c.e2, 1e-9) << c.what;
    EXPECT_NEAR(e3, c.e3, 1e-9) << c.what;
    EXPECT_NEAR(e4, c.e3, 1e-9) << c.what;
  }
  Gk6_Flange_Cleat_Bending_Record r = Cleat();
  const Gk6_Flange_Cleat_Bending_Record before = r;
  Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent(&r, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(memcmp(&r, &before, sizeof r), 0);
  double e2 = -1;
  Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent(nullptr, nullptr, &e2, nullptr, nullptr);
  EXPECT_EQ(e2, -1);
}

TEST_F(ComponentSketchGk6Test, ColumnFlangeBeamAndDashedRootLine) {
  Gk6_Flange_Cleat_Bending_Record r = Cleat();
  Draw(&r);
  const std::vector<std::string> lines = Lines();
  // The flange filled between its faces over H1 = 207.95, the web zone
  // behind it, both faces as lines.
  EXPECT_TRUE(Has_Line(" 18 4 112.500000 0.000000 112.500000 207.950000 96.000000 207.950000 "
                       "96.000000 0.000000 "));
  EXPECT_TRUE(Has_Line(" 18 4 96.000000 0.000000 96.000000 207.950000 0.000000 207.950000 "
                       "0.000000 0.000000 "));
  EXPECT_TRUE(Has_Line(" 1  112.500000 0.000000 112.500000 207.950000"));
  EXPECT_TRUE(Has_Line(" 1  96.000000 0.000000 96.000000 207.950000"));
  // The root line 0.1 S inside the flange, dashed, then solid again.
  int dashed = -1;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == " 38 2 0.1 0.1 0") dashed = static_cast<int>(i);
  ASSERT_GE(dashed, 0);
  int root = -1, solid = -1;
  for (size_t i = dashed; i < lines.size(); ++i) {
    if (root < 0 && lines[i] == " 1  80.000000 0.000000 80.000000 207.950000")
      root = static_cast<int>(i);
    if (root >= 0 && lines[i] == " 38 0   0") {
      solid = static_cast<int>(i);
      break;
    }
  }
  EXPECT_GT(root, dashed);
  EXPECT_GT(solid, root);
  // The beam from x_g = 120.5 to x_g + e + A = 303.45: its flange of the
  // drawn thickness 16.5 on the level of leg 2, the web to y_4 + b_a / 2.
  EXPECT_TRUE(Has_Line(" 18 4 120.500000 132.950000 120.500000 149.450000 303.450000 149.450000 "
                       "303.450000 132.950000 "));
  EXPECT_TRUE(Has_Line(" 1  120.500000 132.950000 303.450000 132.950000"));
  EXPECT_TRUE(Has_Line(" 1  120.500000 149.450000 303.450000 149.450000"));
  EXPECT_TRUE(Has_Line(" 1  120.500000 132.950000 120.500000 207.950000"));
}

TEST_F(ComponentSketchGk6Test, ParametricAngleTakesTheDrawnLengthOfLeg2) {
  Gk6_Flange_Cleat_Bending_Record r = Cleat();
  Draw(&r);
  Profile_Record angle;
  Init_Profile_Record(&angle);
  angle.type = PROFILE_TYPE_ANGLE;
  angle.rolled = 1;
  angle.h = 150; // A = 1.5 l_1a
  angle.t_w = 10;
  angle.b_fo = 100;
  angle.t_fo = 10;
  angle.r_o = 12;
  EXPECT_TRUE(Contains(Angle_Records(angle, 112.5, 132.95)));
  // The root radius labelled a quarter radius off the inner corner.
  EXPECT_TRUE(Contains(Primitive_Records(
      [] { Plot_Sketch_Radius_Label(125.5, 119.95, 12, 0, 10, 0, 0, Sketch_Grey); })));
}

TEST_F(ComponentSketchGk6Test, CatalogueAngleIsDrawnAsThatProfile) {
  Profile_Record catalogue;
  Init_Catalogue_Profile(&catalogue, PROFILE_TYPE_ANGLE, "L150X100X10");
  ASSERT_EQ(catalogue.profile_class, PROFILE_CLASS_CATALOGUE);
  ASSERT_GT(catalogue.t_fo, 0.0);
  Gk6_Flange_Cleat_Bending_Record r = Cleat();
  r.Profile_Given = 1;
  r.Angle_Profile = catalogue;
  // What PREPARE takes from the profile.
  r.t_1a = catalogue.t_fo;
  r.l_1a = catalogue.b_fo;
  r.t_2a = catalogue.t_w;
  r.r_a = catalogue.r_o;
  Draw(&r);
  const double S = r.t_1a + r.b_a;
  const double x_f = 0.6 * S + 16.5, y_4 = 32.95 + r.l_1a;
  EXPECT_TRUE(Contains(Angle_Records(catalogue, x_f, y_4)));
  // The parametric angle of the same data would differ.
  Profile_Record parametric;
  Init_Profile_Record(&parametric);
  parametric.type = PROFILE_TYPE_ANGLE;
  parametric.rolled = 1;
  parametric.h = 1.5 * r.l_1a;
  parametric.t_w = r.t_2a;
  parametric.b_fo = r.l_1a;
  parametric.t_fo = r.t_1a;
  parametric.r_o = r.r_a;
  EXPECT_FALSE(Contains(Angle_Records(parametric, x_f, y_4)));
}

TEST_F(ComponentSketchGk6Test, BoltThroughLeg1AndTheColumnFlangeWithItsLabel) {
  Gk6_Flange_Cleat_Bending_Record r = Cleat();
  Draw(&r);
  // From the outer face of leg 1 to the inner face of the flange, washers
  // on both sides.
  EXPECT_TRUE(Contains(Primitive_Records([] {
    Plot_Sketch_Bolt_Elevation(122.5, 82.95, 96, 82.95, 10, 32.95 / 2, 12.5, 16, 3, 3, 18.5, 0,
                               Sketch_Green, Sketch_Fill_Washer, 0);
  })));
  EXPECT_EQ(Count_Text("M20"), 1);
  // The label left-aligned, middle, at x_f + t_1a + h_w + k + 0.1 scale.
  int labels = 0;
  for (const std::string &line : With_Prefix(" 9 139.000000 82.950000 "))
    labels += line.find("\xAEM20\xAF") != std::string::npos;
  EXPECT_EQ(labels, 1);

  // Without a washer under the head the head sits on leg 1; the label
  // stays k + h_w to the right of the leg.
  Restart_Block();
  r.Bolt.Washers = 1;
  Draw(&r);
  EXPECT_TRUE(Contains(Primitive_Records([] {
    Plot_Sketch_Bolt_Elevation(122.5, 82.95, 96, 82.95, 10, 32.95 / 2, 12.5, 16, 0, 3, 18.5, 0,
                               Sketch_Green, Sketch_Fill_Washer, 0);
  })));
  EXPECT_EQ(With_Prefix(" 9 139.000000 82.950000 ").size(), 1u);

  // A size of its own has no table name: no label.
  Restart_Block();
  r.Bolt.Non_Standard_Size = 1;
  Draw(&r);
  EXPECT_EQ(Count_Text("M20"), 0);
}

TEST_F(ComponentSketchGk6Test, DimensionsOfLegsFlangeGapAndEdgeDistance) {
  Gk6_Flange_Cleat_Bending_Record r = Cleat();
  Draw(&r);
  // t_2a and t_1a 10, the gap 8, e_1 50, the flange 16.5 (tenths raised).
  EXPECT_EQ(Count_Text("10"), 2);
  EXPECT_EQ(Count_Text("8"), 1);
  EXPECT_EQ(Count_Text("50"), 1);
  EXPECT_EQ(Count_Text("16"), 1);
  // Without a column flange it is drawn 0.05 S = 8 thick and not
  // dimensioned; without e_1 neither is the edge distance.
  Restart_Block();
  r.t_fc = 0;
  r.e_1 = 0;
  Draw(&r);
  EXPECT_EQ(Count_Text("16"), 0);
  EXPECT_EQ(Count_Text("50"), 0);
  EXPECT_EQ(Count_Text("8"), 1);
  // x_f = 96 + 8, x_c = 96.
  EXPECT_TRUE(Has_Line(" 1  104.000000 0.000000 104.000000 207.950000"));
  EXPECT_TRUE(Has_Line(" 1  96.000000 0.000000 96.000000 207.950000"));
}

TEST_F(ComponentSketchGk6Test, TensionArrowsAtTheRootLineAndInLeg2) {
  Gk6_Flange_Cleat_Bending_Record r = Cleat();
  Draw(&r);
  // L = max(6, e) = 32.95: from the root line to the left on the bolt axis
  // ("Fa" a further 0.2 cm beyond the tip), and in leg 2 from x_f + A to
  // the right on its middle line.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  Expect_Arrow(a[0], 47.05, 82.95, 80, 82.95, "column flange");
  EXPECT_NEAR(a[1].tip_x, 45.05, 1e-6);
  EXPECT_NEAR(a[1].tip_y, 82.95, 1e-6);
  Expect_Arrow(a[2], 295.45, 127.95, 262.5, 127.95, "leg 2");
  EXPECT_EQ(Count_Text("Fa"), 1);
  EXPECT_TRUE(Has_Line(" 4 3"));
}

TEST_F(ComponentSketchGk6Test, OtherModesAndAnEmptyWidthDrawNothing) {
  Gk6_Flange_Cleat_Bending_Record r = Cleat();
  for (int mode : {0, 2, 3})
    Draw_Gk6_Flange_Cleat_Bending_Sketch(&r, nullptr, 10, X, 0, 0.6, 0.6, mode);
  Gk6_Flange_Cleat_Bending_Record empty;
  Init_Gk6_Flange_Cleat_Bending(&empty);
  empty.Bolt.e = 0;
  Draw(&empty);
  Draw(nullptr);
  EXPECT_EQ(Records(), "");
}

TEST_F(ComponentSketchGk6Test, SketchMatchesItsGoldenRecord) {
  Gk6_Flange_Cleat_Bending_Record r = Cleat();
  Expect_Golden(Component_Sketch_Document(&r, Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent,
                                          Draw_Gk6_Flange_Cleat_Bending_Sketch, 1, 0.0),
                "stahl_ec3/sketch/gk6_flange_cleat.oli");
}

} // namespace
