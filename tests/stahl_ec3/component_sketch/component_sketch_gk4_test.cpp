// The sketch of the column flange in bending on an HE 340 A column (t_fc
// 16.5, root 27, d_c 243): extents of the three connections, the end plate
// with its bolt rows, backing plates, a four-bolt layout, the welded beam
// flange, the force, and golden documents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "material/bolt.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"

namespace {

const double E = 32.95; // M20 across corners

// An end plate 20 x 300 with three rows of two M20, 100 apart, the first
// 50 above the middle of a beam flange 16 x 200 (u = 50), the column
// running on.
Gk4_Column_Flange_Bending_Record End_Plate() {
  Gk4_Column_Flange_Bending_Record r;
  Init_Gk4_Column_Flange_Bending(&r);
  r.Column_Flange.t = 16.5;
  r.Column_Flange.b = 300;
  r.s = 27;
  r.d_c = 243;
  r.t_wc = 9.5;
  r.Connection_Kind = GK4_END_PLATE;
  r.t_ep = 20;
  r.b_ep = 300;
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  r.Row_Count = 3;
  r.Bolts_Per_Row = 2;
  for (int i = 0; i < 3; ++i) r.Row_Bolts[i] = 2;
  r.p[0] = r.p[1] = 100;
  r.e_fb = 50;
  r.Beam_Flange.t = 16;
  r.Beam_Flange.b = 200;
  r.a_f = 8;
  return r;
}

Gk4_Column_Flange_Bending_Record Welded() {
  Gk4_Column_Flange_Bending_Record r = End_Plate();
  r.Connection_Kind = GK4_WELDED;
  return r;
}

std::string Rectangle(double x1, double y1, double x2, double y2) {
  char line[200];
  snprintf(line, sizeof line, " 18 4 %f %f %f %f %f %f %f %f ", x1, y1, x1, y2, x2, y2, x2, y1);
  return line;
}

class ComponentSketchGk4Test : public Component_Sketch_Test {
protected:
  void SetUp() override {
    Component_Sketch_Test::SetUp();
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override {
    Reset_Profile_Catalogue_State();
    Component_Sketch_Test::TearDown();
  }
  // View 1 at 10 mm per cm with the drawing starting at x = 0.
  void Draw(Gk4_Column_Flange_Bending_Record *r) {
    double e1 = 0;
    Calc_Gk4_Column_Flange_Bending_Sketch_Extent(r, &e1, nullptr, nullptr, nullptr);
    Draw_Gk4_Column_Flange_Bending_Sketch(r, nullptr, 10, e1 / 2, 0, 0.6, 0.6, 1);
  }
  bool Contains(const std::string &records) { return Records().find(records) != std::string::npos; }
  int Size_Labels() { return Count_Text(Get_Bolt_Size_Text(6)); }
};

TEST_F(ComponentSketchGk4Test, ExtentsOfTheThreeConnections) {
  struct Case {
    const char *what;
    int kind;
    double e1, e2, e3;
  } cases[] = {
      // t_fc + s_c + t_ep + 2 d_c; max(b_ep, b_fc); o = 2 e, D = b_fb = 200:
      // max(D - t_fc/2 + u + o, e + o + sum p) + e.
      {"end plate", GK4_END_PLATE, 549.5, 300, 200 - 8.25 + 50 + 2 * E + E},
      // t_fc + s_c + 2 d_c; D + 2 g with g = max(2 a_b, 2 t_fc) = 33.
      {"welded", GK4_WELDED, 529.5, 300, 266},
      // Angle 10 thick: L_a = max(o/2 + 2 e, 10 t_ep) = 100 lifts o to
      // 100 - 2 e; the flange line t'/2 + 2 e below the first row.
      {"flange angle", GK4_FLANGE_CLEAT, 16.5 + 27 + 81 + 100 + 243, 300,
       200 - 8.25 + (8.25 + 2 * E) + (100 - 2 * E) + E},
  };
  for (const Case &c : cases) {
    Gk4_Column_Flange_Bending_Record r = End_Plate();
    r.Connection_Kind = c.kind;
    if (c.kind == GK4_FLANGE_CLEAT) r.t_ep = 10;
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk4_Column_Flange_Bending_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
    EXPECT_NEAR(e1, c.e1, 1e-9) << c.what;
    EXPECT_NEAR(e2, c.e2, 1e-9) << c.what;
    EXPECT_NEAR(e3, c.e3, 1e-9) << c.what;
    EXPECT_NEAR(e4, c.e3, 1e-9) << c.what;
  }
}

TEST_F(ComponentSketchGk4Test, EndPlateWithItsBoltRowsAndTheForce) {
  Gk4_Column_Flange_Bending_Record r = End_Plate();
  Draw(&r);
  // x_f = 286.5, x_c = 270; the first row 2 e below the top, the flange
  // band 16.5 thick about 50 lower; the plate from e above the first row
  // to the beam's bottom 200 below the band's top.
  const double y_1 = 2 * E, y_t = y_1 + 50 - 8.25;
  EXPECT_TRUE(Has_Line(Rectangle(286.5, y_1 - E, 306.5, y_t + 200)));
  EXPECT_TRUE(Has_Line(Rectangle(306.5, y_t, 549.5, y_t + 16.5)));
  EXPECT_EQ(Size_Labels(), 3);
  EXPECT_EQ(Count_Text("100"), 2);
  // L = max(0.6 scale, e) on the first row: against the web from the inner
  // face, "Ffc" 0.2 cm beyond, and out of the root line of the face.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  Expect_Arrow(a[0], 270 - E, y_1, 270, y_1, "web side");
  EXPECT_NEAR(a[1].tip_x, 268 - E, 1e-6);
  Expect_Arrow(a[2], 313.5 + E, y_1, 313.5, y_1, "face side");
  EXPECT_EQ(Count_Text("Ffc"), 1);
  // A beam flange above the first row (u < 0) lowers the first row by it;
  // a group of two rows moves the force between them.
  Restart_Block();
  r.e_fb = -30;
  r.Bolt_Groups = 1;
  r.Tension_Row_Count = 2;
  Draw(&r);
  a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_NEAR(a[0].tip_y, 2 * E + 30 + 50, 1e-6);
}

TEST_F(ComponentSketchGk4Test, BackingPlatesUnderEveryDrawnRowAndBoltsEndingThere) {
  Gk4_Column_Flange_Bending_Record r = End_Plate();
  r.Backing_Plates = 1;
  r.Backing_Plate.t = 12;
  Draw(&r);
  for (int i = 0; i < 3; ++i) {
    const double y_i = 2 * E + 100 * i;
    EXPECT_TRUE(Has_Line(Rectangle(258, y_i - E, 270, y_i + E))) << i;
  }
  const double head_washer = Component_Sketch_Head_Washer(&r.Bolt) ? 3 : 0;
  EXPECT_TRUE(Contains(Primitive_Records([head_washer] {
    Plot_Sketch_Bolt_Elevation(306.5, 2 * E, 258, 2 * E, 10, E / 2, 12.5, 16, head_washer, 3, 18.5,
                               0, Sketch_Green, Sketch_Fill_Washer, 0);
  })));
  EXPECT_EQ(Count_Text("12"), 1);
}

TEST_F(ComponentSketchGk4Test, FourBoltLayoutSkipsInnerRowsOfTwoButDimensionsEverySpacing) {
  Gk4_Column_Flange_Bending_Record r = End_Plate();
  r.Bolts_Per_Row = 4;
  r.Row_Bolts[0] = 4;
  r.Row_Bolts[1] = 2;
  r.Row_Inner_Pair[1] = 1;
  r.Row_Bolts[2] = 4;
  Draw(&r);
  EXPECT_EQ(Size_Labels(), 2);
  EXPECT_EQ(Count_Text("100"), 2);
  // A row without bolts is skipped in the same way.
  Restart_Block();
  r.Bolts_Per_Row = 2;
  r.Row_Bolts[1] = 0;
  Draw(&r);
  EXPECT_EQ(Size_Labels(), 2);
  EXPECT_EQ(Count_Text("100"), 2);
}

TEST_F(ComponentSketchGk4Test, WeldedFlangeShowsOnlyItsWeldAndThickness) {
  Gk4_Column_Flange_Bending_Record r = Welded();
  Draw(&r);
  EXPECT_EQ(Size_Labels(), 0);
  EXPECT_EQ(Count_Text("100"), 0);
  // g = 33: the flange 16 thick from y = 33 at x_b = x_f = 286.5.
  const double g = 8 * 1.4142135623730951;
  EXPECT_TRUE(Has_Line(Rectangle(286.5, 33, 529.5, 49)));
  EXPECT_TRUE(Contains(Primitive_Records(
      [g] { Plot_Sketch_Fillet_Weld(286.5, 33, g, 0, Sketch_Grey, 1, Sketch_Line_Color); })));
  EXPECT_TRUE(Contains(Primitive_Records(
      [g] { Plot_Sketch_Fillet_Weld(286.5, 49, g, 3, Sketch_Grey, 1, Sketch_Line_Color); })));
  EXPECT_TRUE(Contains(Primitive_Records([g] {
    Plot_Sketch_Weld_Symbol_Double(286.5 + g / 2, 49 + g / 2, 8, 3, 10, -1, 1, Sketch_Line_Color);
  })));
  EXPECT_EQ(Count_Text("243"), 1);
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  Expect_Arrow(a[0], 237, 41, 270, 41, "web side");
  Expect_Arrow(a[2], 346.5, 41, 313.5, 41, "face side");
  // A butt weld has no triangles and no symbol.
  Restart_Block();
  r.a_f = 16;
  Draw(&r);
  EXPECT_FALSE(Contains(Primitive_Records([] {
    Plot_Sketch_Fillet_Weld(286.5, 49, 16 * 1.4142135623730951, 3, Sketch_Grey, 1,
                            Sketch_Line_Color);
  })));
}

TEST_F(ComponentSketchGk4Test, StiffenersOfAnEndPlateJointBelowTheFirstRow) {
  Gk4_Column_Flange_Bending_Record r = End_Plate();
  r.Stiffeners_Present = 1;
  r.Stiffener_Count = 2;
  r.Stiffener_Plate.t = 10;
  r.Stiffener_Offset = 50;
  r.p_st[0] = 150;
  r.t_st_1 = 12;
  r.a_st_1 = 5;
  r.a_st = 4;
  Draw(&r);
  // The first 12 thick on the flange line 50 below the first row, the
  // second 10 thick 150 lower, both across d_c + s_c = 270 from x_c = 270.
  const double y_s = 2 * E + 50;
  EXPECT_TRUE(Has_Line(Rectangle(0, y_s - 6, 270, y_s + 6)));
  EXPECT_TRUE(Has_Line(Rectangle(0, y_s + 145, 270, y_s + 155)));
  EXPECT_EQ(Count_Text("150"), 1);
  EXPECT_TRUE(Contains(Primitive_Records([y_s] {
    Plot_Sketch_Weld_Symbol_Double(267.5, y_s + 6 + 2.5, 5, 2, 10, -1, 1, Sketch_Line_Color);
  })));
}

TEST_F(ComponentSketchGk4Test, FlangeAngleOnTheBeamFlangeWithTheBoltThroughItsLeg) {
  // Angle 10 thick: L_a = 10 t_ep = 100 lifts the first row to o = 100 -
  // 2 e; the flange band (16.5) 8.25 + 2 e below it, its top at y = 100.
  Gk4_Column_Flange_Bending_Record r = End_Plate();
  r.Connection_Kind = GK4_FLANGE_CLEAT;
  r.t_ep = 10;
  Draw(&r);
  EXPECT_TRUE(Contains(Primitive_Records([] {
    Profile_Record angle;
    Init_Profile_Record(&angle);
    angle.profile_class = PROFILE_CLASS_PARAMETRIC;
    angle.type = PROFILE_TYPE_ANGLE;
    angle.rolled = 1;
    angle.h = angle.b_fo = 100;
    angle.t_w = angle.t_fo = 10;
    angle.r_o = 20;
    Profile_Sketch_Params params;
    Clear_Profile_Sketch_Params(&params);
    params.origin_x = 286.5;
    params.origin_y = 100;
    params.scale = 10;
    params.fill_slot = Sketch_Slate;
    params.outline_width = 1;
    params.outline_slot = Sketch_Line_Color;
    params.profile = &angle;
    Plot_Sketch_Profile_Section(&params, nullptr, 0, 0, 0);
  })));
  // The beam from x_f + s_c over 3 s_c + L_a = 181.
  EXPECT_TRUE(Has_Line(Rectangle(313.5, 100, 494.5, 116.5)));
  const double head_washer = Component_Sketch_Head_Washer(&r.Bolt) ? 3 : 0;
  EXPECT_TRUE(Contains(Primitive_Records([head_washer] {
    Plot_Sketch_Bolt_Elevation(296.5, 100 - 2 * E, 270, 100 - 2 * E, 10, E / 2, 12.5, 16,
                               head_washer, 3, 18.5, 0, Sketch_Green, Sketch_Fill_Washer, 0);
  })));
}

TEST_F(ComponentSketchGk4Test, OtherModesAndAnEmptyWidthDrawNothing) {
  Gk4_Column_Flange_Bending_Record r = End_Plate();
  for (int mode : {0, 2, 3})
    Draw_Gk4_Column_Flange_Bending_Sketch(&r, nullptr, 10, 274.75, 0, 0.6, 0.6, mode);
  Gk4_Column_Flange_Bending_Record empty;
  Init_Gk4_Column_Flange_Bending(&empty);
  Draw(&empty);
  Draw(nullptr);
  EXPECT_EQ(Records(), "");
}

TEST_F(ComponentSketchGk4Test, SketchesMatchTheirGoldenRecords) {
  Gk4_Column_Flange_Bending_Record r = End_Plate();
  r.Backing_Plates = 1;
  r.Backing_Plate.t = 12;
  Expect_Golden(Component_Sketch_Document(&r, Calc_Gk4_Column_Flange_Bending_Sketch_Extent,
                                          Draw_Gk4_Column_Flange_Bending_Sketch, 1, 0.0),
                "stahl_ec3/sketch/gk4_column_flange_end_plate.oli");
  Gk4_Column_Flange_Bending_Record w = Welded();
  w.Stiffeners_Present = 1;
  w.Stiffener_Count = 2;
  w.Stiffener_Plate.t = 16;
  w.a_st = 6;
  Expect_Golden(Component_Sketch_Document(&w, Calc_Gk4_Column_Flange_Bending_Sketch_Extent,
                                          Draw_Gk4_Column_Flange_Bending_Sketch, 1, 0.0),
                "stahl_ec3/sketch/gk4_column_flange_welded.oli");
}

} // namespace
