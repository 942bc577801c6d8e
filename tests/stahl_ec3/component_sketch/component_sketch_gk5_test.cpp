// The sketch of the end plate in bending: an extended end plate 20 x 250 x
// 700 on an IPE 500 (flanges 16, welds a_f 8, a_w 5) against an HE 340 A
// flange (300 x 16.5), four rows of two M20: extents, the welds of a flush
// and an extended plate, the rib, the one-flange switch, rows without
// bolts, the force, and a golden document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "material/bolt.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"

namespace {

const double E = 32.95; // M20 across corners

// The projection 90 above the upper flange, the first row 50 below the
// plate's end, then rows 90, 100 and 400 apart.
Gk5_End_Plate_Bending_Record Extended() {
  Gk5_End_Plate_Bending_Record r;
  Init_Gk5_End_Plate_Bending(&r);
  r.End_Plate.t = 20;
  r.End_Plate.b = 250;
  r.End_Plate.l = 700;
  r.h_po = 90;
  r.e_o = 50;
  r.Row_Count = 4;
  for (int i = 0; i < 4; ++i) r.Row_Bolt_Count[i] = 2;
  r.p_rows[0] = 90;
  r.p_rows[1] = 100;
  r.p_rows[2] = 400;
  r.h_b = 500;
  r.t_fb = 16;
  r.t_fb_2 = 16;
  r.b_b = 200;
  r.b_fc = 300;
  r.t_fc = 16.5;
  r.a_f = 8;
  r.a_f_2 = 8;
  r.a_w = 5;
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  return r;
}

// From x0 = 0: x_c = 0.9 b_fc = 270, x_f = 286.5, x_p = 306.5; y_0 = e,
// the first row at y_0 + 50, the upper flange's top at y_0 + 90, the
// beam's bottom 500 lower.
const double X = 546.5 / 2, Y0 = E, Y_TOP = E + 90, Y_BOTTOM = E + 590;
const double LEG = 8 * 1.4142135623730951;

class ComponentSketchGk5Test : public Component_Sketch_Test {
protected:
  void Draw(Gk5_End_Plate_Bending_Record *r) {
    double e1 = 0;
    Calc_Gk5_End_Plate_Bending_Sketch_Extent(r, &e1, nullptr, nullptr, nullptr);
    Draw_Gk5_End_Plate_Bending_Sketch(r, nullptr, 10, e1 / 2, 0, 0.6, 0.6, 1);
  }
  bool Contains(const std::string &records) { return Records().find(records) != std::string::npos; }
  template <typename Draw_Primitive> bool Drawn(Draw_Primitive draw) {
    return Contains(Primitive_Records(draw));
  }
  int Size_Labels() { return Count_Text(Get_Bolt_Size_Text(6)); }
};

TEST_F(ComponentSketchGk5Test, ExtentsFromTheWidestPartAndTheDeeperOfBeamAndPlate) {
  struct Case {
    const char *what;
    double t_fc, l_p;
    double e1, e3;
  } cases[] = {
      // S = 300: 1.7 S + t_ep + t_fc; 2 e + max(h_b + h_po, l_p).
      {"plate longer", 16.5, 700, 546.5, 2 * E + 700},
      {"beam deeper", 16.5, 500, 546.5, 2 * E + 590},
      // Without the column flange c = 0.05 S = 15.
      {"no column flange", 0, 700, 545, 2 * E + 700},
  };
  for (const Case &c : cases) {
    Gk5_End_Plate_Bending_Record r = Extended();
    r.t_fc = c.t_fc;
    r.End_Plate.l = c.l_p;
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk5_End_Plate_Bending_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
    EXPECT_NEAR(e1, c.e1, 1e-9) << c.what;
    EXPECT_NEAR(e2, 300, 1e-9) << c.what;
    EXPECT_NEAR(e3, c.e3, 1e-9) << c.what;
    EXPECT_NEAR(e4, c.e3, 1e-9) << c.what;
  }
}

TEST_F(ComponentSketchGk5Test, ExtendedPlateWeldsRowsAndForce) {
  Gk5_End_Plate_Bending_Record r = Extended();
  Draw(&r);
  // The upper flange weld below the projection: a triangle on the top face
  // with a double symbol, one under the flange.
  EXPECT_TRUE(Drawn(
      [] { Plot_Sketch_Fillet_Weld(306.5, Y_TOP, LEG, 0, Sketch_Grey, 1, Sketch_Line_Color); }));
  EXPECT_TRUE(Drawn([] {
    Plot_Sketch_Weld_Symbol_Double(310.5, Y_TOP - 4, 8, 0, 10, -1, 1, Sketch_Line_Color);
  }));
  EXPECT_TRUE(Drawn([] {
    Plot_Sketch_Fillet_Weld(306.5, Y_TOP + 16, LEG, 3, Sketch_Grey, 1, Sketch_Line_Color);
  }));
  // The plate runs on below the beam: the lower flange weld with a double
  // symbol under the beam.
  EXPECT_TRUE(Drawn([] {
    Plot_Sketch_Fillet_Weld(306.5, Y_BOTTOM - 16, LEG, 0, Sketch_Grey, 1, Sketch_Line_Color);
  }));
  EXPECT_TRUE(Drawn(
      [] { Plot_Sketch_Fillet_Weld(306.5, Y_BOTTOM, LEG, 3, Sketch_Grey, 1, Sketch_Line_Color); }));
  EXPECT_TRUE(Drawn([] {
    Plot_Sketch_Weld_Symbol_Double(310.5, Y_BOTTOM + 4, 8, 3, 10, -1, 1, Sketch_Line_Color);
  }));
  // The rows: e_x, the spacings and the last row up to the lower flange's
  // middle, 640 - 582 = 58.
  EXPECT_EQ(Size_Labels(), 4);
  for (const char *text : {"50", "90", "100", "400", "58"}) EXPECT_EQ(Count_Text(text), 1) << text;
  // L = e, between the first two rows: against the column from 0.1 b_fc
  // inside its face, and out of the end plate with "Fep" 0.2 cm beyond.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  const double y_F = Y0 + 50 + 45;
  Expect_Arrow(a[0], 240 - E, y_F, 240, y_F, "column");
  Expect_Arrow(a[1], 306.5 + E, y_F, 306.5, y_F, "end plate");
  EXPECT_NEAR(a[2].tip_x, 308.5 + E, 1e-6);
  EXPECT_EQ(Count_Text("Fep"), 1);
}

TEST_F(ComponentSketchGk5Test, FlushPlateHasASingleSymbolAndNoRib) {
  Gk5_End_Plate_Bending_Record r = Extended();
  r.h_po = 0;
  r.e_o = 40;
  r.Rib_Present = 1;
  r.Rib_Plate.t = 10;
  r.Rib_Plate.l = 80;
  Draw(&r);
  const double y_t = Y0;
  EXPECT_TRUE(Drawn(
      [y_t] { Plot_Sketch_Fillet_Weld(306.5, y_t, LEG, 3, Sketch_Grey, 1, Sketch_Line_Color); }));
  EXPECT_TRUE(Drawn(
      [y_t] { Plot_Sketch_Weld_Symbol_Single(310.5, y_t, 8, 0, 10, -1, 1, Sketch_Line_Color); }));
  EXPECT_EQ(Count_Text("80"), 0);
}

TEST_F(ComponentSketchGk5Test, RibInTheProjection) {
  Gk5_End_Plate_Bending_Record r = Extended();
  r.Rib_Present = 1;
  r.Rib_Plate.t = 10;
  r.Rib_Plate.l = 80;
  r.a_R = 5;
  Draw(&r);
  // L_R = l_R = 80 (no width given), the recess 2.1213 a_f.
  const double c = 2.1213 * 8;
  EXPECT_TRUE(Drawn([c] {
    double x[4] = {306.5, 306.5, 386.5, 306.5 + c};
    double y[4] = {Y_TOP - c, Y_TOP - 80, Y_TOP, Y_TOP};
    Plot_Sketch_Polygon(4, x, y, Sketch_Light_Grey, Sketch_Fill_Marked, 1, Sketch_Line_Color);
  }));
  EXPECT_EQ(Count_Text("80"), 2);
  EXPECT_TRUE(Drawn([] {
    Plot_Sketch_Weld_Symbol_Double(306.5, Y_TOP - 75, 5, 0, 10, -1, 1, Sketch_Line_Color);
  }));
}

TEST_F(ComponentSketchGk5Test, OneFlangeLeavesOutTheLowerFlangeItsWeldAndDimension) {
  Gk5_End_Plate_Bending_Record r = Extended();
  r.Lower_Edge_Free = 1;
  Draw(&r);
  EXPECT_FALSE(Drawn([] {
    Plot_Sketch_Fillet_Weld(306.5, Y_BOTTOM - 16, LEG, 0, Sketch_Grey, 1, Sketch_Line_Color);
  }));
  EXPECT_EQ(Count_Text("58"), 0);
  // The web runs down to the beam's bottom.
  char web[200];
  snprintf(web, sizeof web, " 18 4 %f %f %f %f %f %f %f %f ", 306.5, Y_TOP + 16, 306.5, Y_BOTTOM,
           546.5, Y_BOTTOM, 546.5, Y_TOP + 16);
  EXPECT_TRUE(Has_Line(web));
}

TEST_F(ComponentSketchGk5Test, RowsWithoutBoltsLeaveGapsButKeepTheirSpacings) {
  Gk5_End_Plate_Bending_Record r = Extended();
  r.Row_Bolt_Count[1] = 0;
  Draw(&r);
  EXPECT_EQ(Size_Labels(), 3);
  for (const char *text : {"90", "100", "400"}) EXPECT_EQ(Count_Text(text), 1) << text;
}

TEST_F(ComponentSketchGk5Test, OtherModesAndAnEmptyWidthDrawNothing) {
  Gk5_End_Plate_Bending_Record r = Extended();
  for (int mode : {0, 2, 3})
    Draw_Gk5_End_Plate_Bending_Sketch(&r, nullptr, 10, X, 0, 0.6, 0.6, mode);
  Gk5_End_Plate_Bending_Record empty;
  Init_Gk5_End_Plate_Bending(&empty);
  Draw(&empty);
  Draw(nullptr);
  EXPECT_EQ(Records(), "");
}

TEST_F(ComponentSketchGk5Test, SketchMatchesItsGoldenRecord) {
  Gk5_End_Plate_Bending_Record r = Extended();
  r.Rib_Present = 1;
  r.Rib_Plate.t = 10;
  r.Rib_Plate.l = 80;
  r.a_R = 5;
  r.Intermediate_Stiffener = 1;
  r.t_st = 12;
  r.p_st = 250;
  r.a_st = 5;
  Expect_Golden(Component_Sketch_Document(&r, Calc_Gk5_End_Plate_Bending_Sketch_Extent,
                                          Draw_Gk5_End_Plate_Bending_Sketch, 1, 0.0),
                "stahl_ec3/sketch/gk5_end_plate.oli");
}

} // namespace
