// The column web sketches: the panel in shear, the web in compression and
// in tension on an HE 340 A column (d_c 243, t_fc 16.5, root 27, h 330):
// extents, the column elevation, the beam, web plates, stiffeners, the
// forces, and a golden document of each.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// The unreinforced panel of an HE 340 A column under an IPE 500 beam.
Gk1_Column_Web_Panel_Shear_Record Panel() {
  Gk1_Column_Web_Panel_Shear_Record r;
  Init_Gk1_Column_Web_Panel_Shear(&r);
  r.d_c = 243;
  r.t_wc = 9.5;
  r.t_fc = 16.5;
  r.b_fc = 300;
  r.r_c = 27;
  r.h_c = 330;
  r.h_b = 500;
  r.t_fb = 16;
  return r;
}

// Stiffeners 10 thick at the IPE 500 flanges (d_st = h_b - t_fb).
void Stiffen(Gk1_Column_Web_Panel_Shear_Record *r) {
  r->Stiffeners_Present = 1;
  r->Stiffener_Plate.t = 10;
  r->Stiffener_Plate.b = 140;
  r->d_st = 484;
}

// One web plate 10 x 200 with fillet welds a 5.
void Web_Plate(Gk1_Column_Web_Panel_Shear_Record *r) {
  r->Web_Plate_Count = 1;
  r->Web_Plate.t = 10;
  r->Web_Plate.b = 200;
  r->a_s = 5;
}

// The same column under an end plate t_p 20 (s_p 40) and an IPE 500
// flange (t_fb 16, a_p 8).
Gk2_Column_Web_Compression_Record Compression() {
  Gk2_Column_Web_Compression_Record r;
  Init_Gk2_Column_Web_Compression(&r);
  r.d_c = 243;
  r.t_wc = 9.5;
  r.t_fc = 16.5;
  r.s_c = 27;
  r.Connection_Kind = GK2_END_PLATE;
  r.t_fb = 16;
  r.a_b = 8;
  r.s_p = 40;
  r.Column_Profile.type = 0;
  return r;
}

// The column with an IPE 500 flange welded on (a 8).
Gk3_Column_Web_Tension_Record Tension() {
  Gk3_Column_Web_Tension_Record r;
  Init_Gk3_Column_Web_Tension(&r);
  r.d_c = 243;
  r.t_wc = 9.5;
  r.t_fc = 16.5;
  r.s_c = 27;
  r.t_fb = 16;
  r.a_b = 8;
  r.Bolted = 0;
  r.Column_Profile.type = 0;
  return r;
}

const double G = 8 * 1.4142135623730951; // a_b sqrt 2

std::string Rectangle(double x1, double y1, double x2, double y2) {
  char line[200];
  snprintf(line, sizeof line, " 18 4 %f %f %f %f %f %f %f %f ", x1, y1, x1, y2, x2, y2, x2, y1);
  return line;
}

std::string Line(double x1, double y1, double x2, double y2) {
  char line[160];
  snprintf(line, sizeof line, " 1  %f %f %f %f", x1, y1, x2, y2);
  return line;
}

class ComponentSketchColumnWebTest : public Component_Sketch_Test {
protected:
  void SetUp() override {
    Component_Sketch_Test::SetUp();
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override {
    EC3_NAD_Version = 0;
    Reset_Profile_Catalogue_State();
    Component_Sketch_Test::TearDown();
  }
  // View 2 at 10 mm per cm, its right end at x = e2 so that the drawing
  // starts at x = 0.
  void Draw(Gk1_Column_Web_Panel_Shear_Record *r, double scale = 10) {
    double e2 = 0;
    Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent(r, nullptr, &e2, nullptr, nullptr);
    Draw_Gk1_Column_Web_Panel_Shear_Sketch(r, nullptr, scale, e2, 0, 0.6, 0.6, 2);
  }
  void Draw(Gk2_Column_Web_Compression_Record *r) {
    double e2 = 0;
    Calc_Gk2_Column_Web_Compression_Sketch_Extent(r, nullptr, &e2, nullptr, nullptr);
    Draw_Gk2_Column_Web_Compression_Sketch(r, nullptr, 10, e2, 0, 0.6, 0.6, 2);
  }
  void Draw(Gk3_Column_Web_Tension_Record *r, double scale = 10) {
    double e2 = 0;
    Calc_Gk3_Column_Web_Tension_Sketch_Extent(r, nullptr, &e2, nullptr, nullptr);
    Draw_Gk3_Column_Web_Tension_Sketch(r, nullptr, scale, e2, 0, 0.6, 0.6, 2);
  }
  bool Contains(const std::string &records) { return Records().find(records) != std::string::npos; }
};

TEST_F(ComponentSketchColumnWebTest, PanelExtentsFromTheReinforcement) {
  struct Case {
    const char *what;
    bool stiffeners, plate;
    double e2, e4;
  } cases[] = {
      // 1.5 h; h + 4 s.
      {"unreinforced", false, false, 495, 438},
      // h + 0.5 min(h, h_b); 2 s + max(h_b, d_st - t_st) = 554 over
      // 2 s + t_st + d_st = 548.
      {"stiffeners", true, false, 495, 554},
      // L' = h + 2 s = 384: max(2 s + max(h, L'), L' + 2 s + 2 a_s) = 448.
      {"web plate", false, true, 495, 448},
      // L = d_st - t_st - 2 w = 459.86: 2 s + max(L, h_b) = 554 governs.
      {"both", true, true, 495, 554},
  };
  for (const Case &c : cases) {
    Gk1_Column_Web_Panel_Shear_Record r = Panel();
    if (c.stiffeners) Stiffen(&r);
    if (c.plate) Web_Plate(&r);
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
    EXPECT_NEAR(e1, 300, 1e-9) << c.what;
    EXPECT_NEAR(e2, c.e2, 1e-9) << c.what;
    EXPECT_NEAR(e3, 330, 1e-9) << c.what;
    EXPECT_NEAR(e4, c.e4, 1e-9) << c.what;
  }
  // A short beam: h + 0.5 h_b.
  Gk1_Column_Web_Panel_Shear_Record r = Panel();
  Stiffen(&r);
  r.h_b = 200;
  double e2 = 0;
  Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent(&r, nullptr, &e2, nullptr, nullptr);
  EXPECT_NEAR(e2, 430, 1e-9);
  // Null out-pointers change nothing.
  const Gk1_Column_Web_Panel_Shear_Record before = r;
  Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent(&r, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(memcmp(&r, &before, sizeof r), 0);
}

TEST_F(ComponentSketchColumnWebTest, UnreinforcedPanelShowsColumnBeamAndShearCouple) {
  Gk1_Column_Web_Panel_Shear_Record r = Panel();
  Draw(&r);
  // X_r = 330, H = 438: right flange 313.5 .. 330, web zone to 16.5, left
  // flange to 0; the dashed root lines at 286.5 and 43.5.
  EXPECT_TRUE(Has_Line(Rectangle(313.5, 0, 330, 438)));
  EXPECT_TRUE(Has_Line(Rectangle(16.5, 0, 313.5, 438)));
  EXPECT_TRUE(Has_Line(Rectangle(0, 0, 16.5, 438)));
  EXPECT_TRUE(Has_Line(Line(286.5, 0, 286.5, 438)));
  EXPECT_TRUE(Has_Line(Line(43.5, 0, 43.5, 438)));
  EXPECT_TRUE(Has_Line(" 38 2 0.1 0.1 0"));
  // The beam of the column's depth about y_m = 219 from X_r to x = 495,
  // its flange edges 16.5 inside.
  EXPECT_TRUE(Has_Line(Rectangle(330, 54, 495, 384)));
  EXPECT_TRUE(Has_Line(Line(330, 70.5, 495, 70.5)));
  EXPECT_TRUE(Has_Line(Line(330, 367.5, 495, 367.5)));
  // L_a = 0.25 d_c = 60.75; P1 = (313.5 - 27 - 30.375, 54 + 8.25), P2
  // point-symmetric about the web centre.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 6u);
  Expect_Arrow(a[0], 256.125, 62.25, 195.375, 62.25, "upper, horizontal");
  Expect_Arrow(a[1], 256.125, 92.625, 256.125, 153.375, "upper, vertical");
  EXPECT_NEAR(a[2].tip_y, 90.625, 1e-6);
  Expect_Arrow(a[3], 73.875, 375.75, 134.625, 375.75, "lower, horizontal");
  Expect_Arrow(a[4], 73.875, 345.375, 73.875, 284.625, "lower, vertical");
  EXPECT_NEAR(a[5].tip_y, 347.375, 1e-6);
  EXPECT_EQ(Count_Text("Vwp"), 2);
  EXPECT_TRUE(Has_Line(" 4 3"));
}

TEST_F(ComponentSketchColumnWebTest, ForceArrowsNeverShrinkBelowSixMillimetresOnThePage) {
  // At 1000 mm per cm, 0.6 cm is 600 mm, more than 0.25 d_c and 0.2 d_c.
  Gk1_Column_Web_Panel_Shear_Record r = Panel();
  Draw(&r, 1000);
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 6u);
  EXPECT_NEAR(a[0].tip_x - a[0].tail_x, 600, 1e-6);
  Restart_Block();
  Gk3_Column_Web_Tension_Record t = Tension();
  Draw(&t, 1000);
  a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_NEAR(a[0].tail_x - a[0].tip_x, 600, 1e-6);
}

TEST_F(ComponentSketchColumnWebTest, WebPlateWeldZoneOnlyForFilletWelds) {
  // x_c = 165; the plate 200 wide over L' = 384 about y_m = 224 (H = 448).
  Gk1_Column_Web_Panel_Shear_Record r = Panel();
  Web_Plate(&r);
  Draw(&r);
  const double w = 5 * 1.4142135623730951;
  EXPECT_TRUE(Has_Line(Rectangle(65, 32, 265, 416)));
  EXPECT_TRUE(Has_Line(Rectangle(65 - w, 32 - w, 265 + w, 416 + w)));
  EXPECT_TRUE(Has_Line(" 20  64"));
  EXPECT_TRUE(Contains(Primitive_Records([w] {
    Plot_Sketch_Weld_Symbol_Single(65 - w, 0.6 * 224, 5, 1, 10, -1, 1, Sketch_Line_Color);
  })));
  EXPECT_EQ(Count_Text("200"), 1);
  // A full-penetration butt weld: no weld zone, no symbol.
  Restart_Block();
  r.a_s = 10;
  Draw(&r);
  // H = L' + 2 s + 2 a_s = 458 now, y_m = 229.
  EXPECT_TRUE(Has_Line(Rectangle(65, 37, 265, 421)));
  EXPECT_FALSE(Has_Line(Rectangle(65 - w, 37 - w, 265 + w, 421 + w)));
  EXPECT_FALSE(Has_Line(" 20  64"));
  EXPECT_FALSE(Contains(Primitive_Records(
      [] { Plot_Sketch_Weld_Symbol_Single(65, 0.6 * 229, 10, 1, 10, -1, 1, Sketch_Line_Color); })));
}

TEST_F(ComponentSketchColumnWebTest, PlateWiderThanTheWebIsDrawnNarrowerButDimensionedInFull) {
  // b_s = 300 > d_c + 2 s: drawn 300 - 2 w wide, the weld zone w' =
  // (297 - 300) / 2 = -1.5 beyond b_s/2; without stiffeners no weld above
  // and below, the plate grows by 2 w to 398.14.
  Gk1_Column_Web_Panel_Shear_Record r = Panel();
  Web_Plate(&r);
  r.Web_Plate.b = 300;
  Draw(&r);
  const double w = 5 * 1.4142135623730951, L = 384 + 2 * w;
  EXPECT_TRUE(Has_Line(Rectangle(165 - 150 + w, 224 - L / 2, 165 + 150 - w, 224 + L / 2)));
  EXPECT_TRUE(Has_Line(Rectangle(16.5, 224 - L / 2, 313.5, 224 + L / 2)));
  EXPECT_TRUE(Has_Line(Line(16.5, 224 - L / 2, 16.5, 224 + L / 2)));
  EXPECT_EQ(Count_Text("300"), 1);
}

TEST_F(ComponentSketchColumnWebTest, StiffenedPanelTakesTheBeamAndItsStiffeners) {
  Gk1_Column_Web_Panel_Shear_Record r = Panel();
  Stiffen(&r);
  Draw(&r);
  // H = 554, y_m = 277: stiffeners 10 thick about 35 and 519 over the full
  // clear width 297; the beam 500 deep with flanges 16.
  EXPECT_TRUE(Has_Line(Rectangle(16.5, 30, 313.5, 40)));
  EXPECT_TRUE(Has_Line(Rectangle(16.5, 514, 313.5, 524)));
  EXPECT_TRUE(Has_Line(Rectangle(330, 27, 495, 527)));
  EXPECT_TRUE(Has_Line(Line(330, 43, 495, 43)));
  EXPECT_EQ(Count_Text("484"), 1);
  EXPECT_EQ(Count_Text("297"), 1);
  // P1 sits a stiffener lower: y1 = 27 + 8 + 10.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 6u);
  EXPECT_NEAR(a[0].tip_y, 45, 1e-6);
  EXPECT_NEAR(a[3].tip_y, 509, 1e-6);
  // Only one stiffener (tension zone only): the upper one.
  Restart_Block();
  r.Stiffener_Zone = 1;
  Draw(&r);
  EXPECT_TRUE(Has_Line(Rectangle(16.5, 30, 313.5, 40)));
  EXPECT_FALSE(Has_Line(Rectangle(16.5, 514, 313.5, 524)));
}

TEST_F(ComponentSketchColumnWebTest, CompressionExtentsForTheThreeConnections) {
  struct Case {
    const char *what;
    int kind;
    double e_end;
    double e2, e4;
  } cases[] = {
      // g + o + 0.8 d_c + h with o = 1.2 t_fc; H = h.
      {"end plate", GK2_END_PLATE, 0, G + 19.8 + 194.4 + 330, 330},
      {"welded", GK2_WELDED_FLANGE, 0, G + 194.4 + 330, 330},
      // o = t_a / 2; e4 = 1.4 d_c + e3.
      {"flange angle", GK2_FLANGE_CLEAT, 0, 8 + 194.4 + 330, 340.2 + 330},
  };
  for (const Case &c : cases) {
    Gk2_Column_Web_Compression_Record r = Compression();
    r.Connection_Kind = c.kind;
    r.e_end = c.e_end;
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk2_Column_Web_Compression_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
    EXPECT_NEAR(e1, 243, 1e-9) << c.what;
    EXPECT_NEAR(e2, c.e2, 1e-9) << c.what;
    EXPECT_NEAR(e3, 330, 1e-9) << c.what;
    EXPECT_NEAR(e4, c.e4, 1e-9) << c.what;
  }
  // Stiffeners: e3 = d_st + t_fb, e4 = (V + 0.6 d_c) / 2 + d_st; a
  // parametric column is t_wc + 5 + 2 b_st wide.
  Gk2_Column_Web_Compression_Record r = Compression();
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 10;
  r.Stiffener_Plate.b = 140;
  r.d_st = 484;
  double e1 = 0, e3 = 0, e4 = 0;
  Calc_Gk2_Column_Web_Compression_Sketch_Extent(&r, &e1, nullptr, &e3, &e4);
  EXPECT_NEAR(e1, 294.5, 1e-9);
  EXPECT_NEAR(e3, 500, 1e-9);
  EXPECT_NEAR(e4, 145.8 + 484, 1e-9);
}

TEST_F(ComponentSketchColumnWebTest, EndPlateSpreadsTheFlangeForceThroughThePlate) {
  Gk2_Column_Web_Compression_Record r = Compression();
  Draw(&r);
  // X_r = 330, X_b = 349.8, the flange line y_f = 330 - 72.9 = 257.1.
  const double y_f = 257.1;
  EXPECT_TRUE(Has_Line(Rectangle(349.8, y_f - 8, 349.8 + G + 194.4, y_f + 8)));
  // The plate from 0.3 d_c - (2 a_b + t_fb / 2) to y_f + t_fb / 2 +
  // s_p / 2 + g.
  EXPECT_TRUE(Has_Line(Rectangle(330, 48.9, 349.8, y_f + 8 + 20 + G)));
  // The spread lines from the beam's weld toes to the column face, dashed.
  EXPECT_TRUE(Has_Line(Line(349.8, y_f - 8 - G, 330, y_f - 28 - G)));
  EXPECT_TRUE(Has_Line(Line(349.8, y_f + 8 + G, 330, y_f + 28 + G)));
  // L_a = 0.2 d_c = 48.6: into the column face from X_r + s_c, and from the
  // inner face of the flange against the web with "Fc" beyond the tail.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  Expect_Arrow(a[0], 357, y_f, 405.6, y_f, "into the face");
  Expect_Arrow(a[1], 313.5, y_f, 264.9, y_f, "against the web");
  EXPECT_NEAR(a[2].tip_x, 262.9, 1e-6);
  EXPECT_EQ(Count_Text("Fc"), 1);
  EXPECT_EQ(Count_Text("16"), 2); // t_fc 16.5 and t_fb 16
}

TEST_F(ComponentSketchColumnWebTest, FlangeAnglesAboveAndBelowTheCompressionFlange) {
  // Angles 10 thick with a root of 12: V = 1.4 d_c + t_a = 350.2, H =
  // 1.4 d_c + h = 670.2, the flange line y_f = H - V / 2 = 495.1.
  Gk2_Column_Web_Compression_Record r = Compression();
  r.Connection_Kind = GK2_FLANGE_CLEAT;
  r.t_fb = 10;
  r.a_b = 12;
  Draw(&r);
  auto angle_at = [](double y, int flip) {
    return Primitive_Records([y, flip] {
      Profile_Record angle;
      Init_Profile_Record(&angle);
      angle.profile_class = PROFILE_CLASS_PARAMETRIC;
      angle.type = PROFILE_TYPE_ANGLE;
      angle.rolled = 1;
      angle.h = angle.b_fo = 0.6 * 243;
      angle.t_w = angle.t_fo = 10;
      angle.r_o = 12;
      Profile_Sketch_Params params;
      Clear_Profile_Sketch_Params(&params);
      params.origin_x = 330;
      params.origin_y = y;
      params.scale = 10;
      params.fill_slot = Sketch_Slate;
      params.outline_width = 1;
      params.outline_slot = Sketch_Line_Color;
      params.flip_y = flip;
      params.profile = &angle;
      Plot_Sketch_Profile_Section(&params, nullptr, 0, 0, 0);
    });
  };
  EXPECT_TRUE(Contains(angle_at(500.1, 1)));
  EXPECT_TRUE(Contains(angle_at(170.1, 0)));
  // The force on the lower angle's leg, t_a lower, from t_a + r_a off the
  // face.
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  Expect_Arrow(a[0], 352, 505.1, 400.6, 505.1, "into the angle");
  Expect_Arrow(a[1], 313.5, 505.1, 264.9, 505.1, "against the web");
}

TEST_F(ComponentSketchColumnWebTest, OlderRulesKeepTheDerivedWebPlateLength) {
  // H = (V + 0.6 d_c) / 2 - t_fb + h = 459.8, y_m = 229.9; derived L =
  // h + (0.6 d_c + V) / 4 = 402.9; the plate 200 wide about x_c = 165.
  Gk2_Column_Web_Compression_Record r = Compression();
  r.Web_Plate_Count = 1;
  r.Web_Plate.t = 10;
  r.Web_Plate.b = 200;
  r.Web_Plate.l = 300;
  EC3_NAD_Version = 0;
  Draw(&r);
  EXPECT_TRUE(Has_Line(Rectangle(65, 229.9 - 201.45, 265, 229.9 + 201.45)));
  Restart_Block();
  EC3_NAD_Version = 1;
  Draw(&r);
  EXPECT_TRUE(Has_Line(Rectangle(65, 79.9, 265, 379.9)));
}

TEST_F(ComponentSketchColumnWebTest, WeldedTensionFlangeAndTheColumnEnd) {
  struct Case {
    double u;
    double y_f; // V / 2: 0.6 d_c / 2, or u + t_fb / 2
  } cases[] = {{0, 72.9}, {50, 58}};
  for (const Case &c : cases) {
    Restart_Block();
    Gk3_Column_Web_Tension_Record r = Tension();
    r.Column_End_Distance = c.u;
    double e2 = 0, e3 = 0, e4 = 0;
    Calc_Gk3_Column_Web_Tension_Sketch_Extent(&r, nullptr, &e2, &e3, &e4);
    EXPECT_NEAR(e2, G + 330 + 330, 1e-9);
    EXPECT_NEAR(e3, 330, 1e-9);
    EXPECT_NEAR(e4, 330, 1e-9);
    Draw(&r);
    const bool end = c.u > 0;
    EXPECT_EQ(Has_Line(Line(0, 0, 330, 0)), end) << c.u;
    EXPECT_EQ(Count_Text("50"), end ? 1 : 0) << c.u;
    // The flange from X_b = X_r = 330 over max(h, 0.6 d_c) + g.
    EXPECT_TRUE(Has_Line(Rectangle(330, c.y_f - 8, 330 + 330 + G, c.y_f + 8))) << c.u;
    std::vector<Sketch_Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 3u);
    Expect_Arrow(a[0], 264.9, c.y_f, 313.5, c.y_f, "against the web");
    EXPECT_NEAR(a[1].tip_x, 262.9, 1e-6);
    Expect_Arrow(a[2], 405.6, c.y_f, 357, c.y_f, "out of the face");
    EXPECT_EQ(Count_Text("Ft"), 1);
    EXPECT_TRUE(Contains(Primitive_Records([&c] {
      Plot_Sketch_Weld_Symbol_Double(330 + G / 2, c.y_f + 8 + G / 2, 8, 3, 10, -1, 1,
                                     Sketch_Line_Color);
    })));
  }
}

TEST_F(ComponentSketchColumnWebTest, TensionStiffenerCarriesTheWelds) {
  Gk3_Column_Web_Tension_Record r = Tension();
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 12;
  r.Stiffener_Plate.b = 140;
  r.a_st = 6;
  Draw(&r);
  // H = h = 330; V = t_fb + H - h = 16: both flange lines 8 from the ends;
  // the stiffeners across the full width 297 at 8 and 322.
  EXPECT_TRUE(Has_Line(Rectangle(16.5, 2, 313.5, 14)));
  EXPECT_TRUE(Has_Line(Rectangle(16.5, 316, 313.5, 328)));
  const double g = 6 * 1.4142135623730951;
  // Welds at the flange face, at the free end, and the two symbols.
  EXPECT_TRUE(Contains(Primitive_Records([] {
    Plot_Sketch_Fillet_Weld(313.5, 14, 6 * 1.4142135623730951, 2, Sketch_Grey, 1,
                            Sketch_Line_Color);
  })));
  EXPECT_TRUE(Contains(Primitive_Records([] {
    Plot_Sketch_Fillet_Weld(16.5, 2, 6 * 1.4142135623730951, 0, Sketch_Grey, 1, Sketch_Line_Color);
  })));
  EXPECT_TRUE(Contains(Primitive_Records([g] {
    Plot_Sketch_Weld_Symbol_Double(313.5 - g / 2, 2 - g / 2, 6, 1, 10, -1, 1, Sketch_Line_Color);
  })));
  EXPECT_TRUE(Contains(Primitive_Records([] {
    Plot_Sketch_Weld_Symbol_Double(313.5 - 0.7 * 297, 2, 6, 1, 10, -1, 1, Sketch_Line_Color);
  })));
  EXPECT_EQ(Count_Text("12"), 1);
}

TEST_F(ComponentSketchColumnWebTest, OtherModesAndAnEmptyWidthDrawNothing) {
  Gk1_Column_Web_Panel_Shear_Record p = Panel();
  Gk2_Column_Web_Compression_Record c = Compression();
  Gk3_Column_Web_Tension_Record t = Tension();
  for (int mode : {0, 1, 3}) {
    Draw_Gk1_Column_Web_Panel_Shear_Sketch(&p, nullptr, 10, 495, 0, 0.6, 0.6, mode);
    Draw_Gk2_Column_Web_Compression_Sketch(&c, nullptr, 10, 495, 0, 0.6, 0.6, mode);
    Draw_Gk3_Column_Web_Tension_Sketch(&t, nullptr, 10, 495, 0, 0.6, 0.6, mode);
  }
  Gk1_Column_Web_Panel_Shear_Record p0;
  Init_Gk1_Column_Web_Panel_Shear(&p0);
  Gk2_Column_Web_Compression_Record c0;
  Init_Gk2_Column_Web_Compression(&c0);
  Gk3_Column_Web_Tension_Record t0;
  Init_Gk3_Column_Web_Tension(&t0);
  Draw(&p0);
  Draw(&c0);
  Draw(&t0);
  Draw(static_cast<Gk1_Column_Web_Panel_Shear_Record *>(nullptr));
  Draw(static_cast<Gk2_Column_Web_Compression_Record *>(nullptr));
  Draw(static_cast<Gk3_Column_Web_Tension_Record *>(nullptr));
  EXPECT_EQ(Records(), "");
}

TEST_F(ComponentSketchColumnWebTest, SketchesMatchTheirGoldenRecords) {
  Gk1_Column_Web_Panel_Shear_Record p = Panel();
  Stiffen(&p);
  Web_Plate(&p);
  Expect_Golden(Component_Sketch_Document(&p, Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent,
                                          Draw_Gk1_Column_Web_Panel_Shear_Sketch, 2, 0.0),
                "stahl_ec3/sketch/gk1_column_web_panel.oli");
  Gk2_Column_Web_Compression_Record c = Compression();
  Expect_Golden(Component_Sketch_Document(&c, Calc_Gk2_Column_Web_Compression_Sketch_Extent,
                                          Draw_Gk2_Column_Web_Compression_Sketch, 2, 0.0),
                "stahl_ec3/sketch/gk2_column_web_end_plate.oli");
  Gk3_Column_Web_Tension_Record t = Tension();
  t.Column_End_Distance = 50;
  t.Web_Plate_Count = 1;
  t.Web_Plate.t = 10;
  t.Web_Plate.b = 200;
  t.a_s = 5;
  Expect_Golden(Component_Sketch_Document(&t, Calc_Gk3_Column_Web_Tension_Sketch_Extent,
                                          Draw_Gk3_Column_Web_Tension_Sketch, 2, 0.0),
                "stahl_ec3/sketch/gk3_column_web_welded.oli");
}

} // namespace
