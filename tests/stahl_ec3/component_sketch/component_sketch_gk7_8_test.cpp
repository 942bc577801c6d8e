// The sketches of the beam web in tension and of the beam flange and web in
// compression: extents, the bands, the dashed root line, the dimensions,
// the force arrows, and a document of each as a golden record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// A parametric beam: the web alone gives the bands (d = 1.5 t, q = 3 t).
Gk8_Beam_Web_Tension_Record Web_Strip(double t_wb, double b_eff) {
  Gk8_Beam_Web_Tension_Record r;
  Init_Gk8_Beam_Web_Tension(&r);
  r.t_wb = t_wb;
  r.b_eff_t_wb = b_eff;
  r.Beam_Profile.profile_class = PROFILE_CLASS_PARAMETRIC;
  return r;
}

// An IPE 500 from the catalogue: web 10.2, width 200, root 21; a welded
// beam of the same sizes has fillet welds of 5 instead of the roots.
Gk8_Beam_Web_Tension_Record IPE500_Strip(int rolled) {
  Gk8_Beam_Web_Tension_Record r = Web_Strip(10.2, 250);
  Profile_Record &p = r.Beam_Profile;
  p.profile_class = PROFILE_CLASS_CATALOGUE;
  p.type = PROFILE_TYPE_I;
  p.h = 500;
  p.t_w = 10.2;
  p.b_fo = p.b_fu = 200;
  p.t_fo = p.t_fu = 16;
  p.rolled = rolled;
  p.r_o = p.r_u = 21;
  p.a_o = p.a_u = 5;
  return r;
}

class ComponentSketchGk8Test : public Component_Sketch_Test {
protected:
  // View 2 at 10 mm per cm with its right end at x = 0.
  void Draw(Gk8_Beam_Web_Tension_Record *r, int mode = 2) {
    Draw_Gk8_Beam_Web_Tension_Sketch(r, nullptr, 10, 0, 0, 0.6, 0.6, mode);
  }
};

TEST_F(ComponentSketchGk8Test, ExtentsByProfileKind) {
  struct Case {
    const char *what;
    Gk8_Beam_Web_Tension_Record r;
    double e1, e2, e3;
  } cases[] = {
      // 4.5·10 + 200 everywhere but the width 1.5·200.
      {"parametric", Web_Strip(10, 200), 245, 300, 245},
      // t_w + b_eff + r = 10.2 + 250 + 21; the flange width 200.
      {"rolled IPE 500", IPE500_Strip(1), 200, 375, 281.2},
      // The root zone a·√2 = 7.07.
      {"welded IPE 500", IPE500_Strip(0), 200, 375, 10.2 + 250 + 5 * std::sqrt(2.0)},
  };
  for (Case &c : cases) {
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk8_Beam_Web_Tension_Sketch_Extent(&c.r, &e1, &e2, &e3, &e4);
    EXPECT_NEAR(e1, c.e1, 1e-9) << c.what;
    EXPECT_NEAR(e2, c.e2, 1e-9) << c.what;
    EXPECT_NEAR(e3, c.e3, 1e-9) << c.what;
    EXPECT_NEAR(e4, c.e3, 1e-9) << c.what;
  }
  Gk8_Beam_Web_Tension_Record r = Web_Strip(10, 200);
  double e2 = -1;
  Calc_Gk8_Beam_Web_Tension_Sketch_Extent(&r, nullptr, &e2, nullptr, nullptr);
  EXPECT_EQ(e2, 300);
  Calc_Gk8_Beam_Web_Tension_Sketch_Extent(nullptr, nullptr, &e2, nullptr, nullptr);
  EXPECT_EQ(e2, 300);
}

// t_wb 10, b_eff 200: x_l = -300, bands d = 15 and q = 30, the strip from
// y 45 to 245, arrows of max(0.3·200, 6) = 60 on y 145 pulling outwards.
TEST_F(ComponentSketchGk8Test, StripWithRootZoneAndTensionForces) {
  Gk8_Beam_Web_Tension_Record r = Web_Strip(10, 200);
  Draw(&r);
  EXPECT_TRUE(Has_Line(" 1  -300.000000 0.000000 0.000000 0.000000"));
  EXPECT_TRUE(Has_Line(" 1  -300.000000 15.000000 0.000000 15.000000"));
  // The dashed end of the root zone, then solid again.
  const std::string records = Records();
  const size_t dash = records.find(" 38 2 0.1 0.1 0\n");
  const size_t root = records.find(" 1  0.000000 45.000000 -300.000000 45.000000\n");
  const size_t solid = records.find(" 38 0   0\n");
  ASSERT_NE(dash, std::string::npos);
  ASSERT_NE(root, std::string::npos);
  ASSERT_NE(solid, std::string::npos);
  EXPECT_LT(dash, root);
  EXPECT_LT(root, solid);
  EXPECT_EQ(Count_Text("200"), 1);
  EXPECT_EQ(Count_Text("Ft"), 2);
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 4u); // two arrows and their labels' empty ones
  Expect_Arrow(a[0], -300, 145, -240, 145, "left Ft");
  Expect_Arrow(a[2], 0, 145, -60, 145, "right Ft");
  // Both labels lie inside the strip, beyond the tails.
  EXPECT_GT(a[1].tip_x, -240);
  EXPECT_LT(a[3].tip_x, -60);
}

// A narrow strip keeps arrows of 0.6 cm; the welded catalogue beam takes
// a·√2 as its root zone, the rolled one its radius.
TEST_F(ComponentSketchGk8Test, ArrowLengthAndRootZone) {
  Gk8_Beam_Web_Tension_Record r = Web_Strip(10, 10);
  Draw(&r);
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 4u);
  Expect_Arrow(a[0], -15, 50, -9, 50, "left Ft");
  for (int rolled : {1, 0}) {
    Restart_Block();
    Gk8_Beam_Web_Tension_Record p = IPE500_Strip(rolled);
    Draw(&p);
    const double q = rolled ? 21.0 : 5.0 * std::sqrt(2.0);
    char line[96];
    snprintf(line, sizeof line, " 1  0.000000 %.6f -375.000000 %.6f", 10.2 + q, 10.2 + q);
    EXPECT_TRUE(Has_Line(line)) << rolled;
  }
}

TEST_F(ComponentSketchGk8Test, NothingDrawnWithoutWidthOrInView1) {
  Gk8_Beam_Web_Tension_Record r = Web_Strip(10, 0.05);
  Draw(&r);
  EXPECT_EQ(Records(), "");
  r.b_eff_t_wb = 200;
  Draw(&r, 1);
  EXPECT_EQ(Records(), "");
  Draw_Gk8_Beam_Web_Tension_Sketch(nullptr, nullptr, 10, 0, 0, 0.6, 0.6, 2);
  EXPECT_EQ(Records(), "");
}

TEST(ComponentSketchGk8Document, GoldenRecord) {
  Gk8_Beam_Web_Tension_Record r = IPE500_Strip(1);
  const std::string bytes = Component_Sketch_Document(
      &r, Calc_Gk8_Beam_Web_Tension_Sketch_Extent, Draw_Gk8_Beam_Web_Tension_Sketch, 2, 0.0, 1.2);
  Expect_Golden(bytes, "stahl_ec3/sketch/gk8_beam_web_tension.oli");
}

} // namespace

namespace {

// An IPE 300 flange (h 300, t_f 10.7, b 150) welded with a_f = 5.
Gk7_Beam_Flange_Web_Compression_Record Flange(double h, double t_f, int welded, double a_f,
                                              double V_Ed) {
  // The sketch reads only these fields.
  Gk7_Beam_Flange_Web_Compression_Record r{};
  r.h_b = h;
  r.t_fb = t_f;
  r.b_fb = 150;
  r.Welds_Present = welded;
  r.a_f = a_f;
  r.V_Ed = V_Ed;
  return r;
}

class ComponentSketchGk7Test : public Component_Sketch_Test {
protected:
  // View 1 at 50 mm per cm, the middle of the width at x = 0.
  void Draw(Gk7_Beam_Flange_Web_Compression_Record *r, int mode = 1) {
    Draw_Gk7_Beam_Flange_Web_Compression_Sketch(r, nullptr, 50, 0, 0, 0.6, 0.6, mode);
  }
  bool Contains(const std::string &records) { return Records().find(records) != std::string::npos; }
};

TEST_F(ComponentSketchGk7Test, ExtentsWithAndWithoutWelds) {
  const double leg = 5 * std::sqrt(2.0);
  struct Case {
    int welded;
    double e1, e2;
  } cases[] = {{1, 300 + 21.4 + leg, 10.7 + 150}, {0, 321.4, 10.7 + 300}};
  for (const Case &c : cases) {
    Gk7_Beam_Flange_Web_Compression_Record r = Flange(300, 10.7, c.welded, 5, 0);
    double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
    Calc_Gk7_Beam_Flange_Web_Compression_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
    EXPECT_NEAR(e1, c.e1, 1e-9) << c.welded;
    EXPECT_NEAR(e2, c.e2, 1e-9) << c.welded;
    EXPECT_NEAR(e3, 420, 1e-9) << c.welded;
    EXPECT_NEAR(e4, 420, 1e-9) << c.welded;
  }
  Calc_Gk7_Beam_Flange_Web_Compression_Sketch_Extent(nullptr, nullptr, nullptr, nullptr, nullptr);
}

// h 300 at 50 mm/cm: c = 160.7, W = 2c + 5√2, X_p = -W/2 + c; the arrows
// L = max(h/4 + t_f/2, 30) = 80.35 on the middle of the lower flange; the
// shear force -50 kN still points down, L_v = max(30, 75).
TEST_F(ComponentSketchGk7Test, FilletWeldedFlangeWithShear) {
  Gk7_Beam_Flange_Web_Compression_Record r = Flange(300, 10.7, 1, 5, -50000);
  Draw(&r);
  const double g = 5 * std::sqrt(2.0), c = 160.7;
  const double X_p = -(2 * c + g) / 2 + c, X_f = X_p - 10.7;
  const double y_l = 360 - 10.7 / 2;
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 5u); // Fc and its label, the plate's arrow, VEd and its label
  Expect_Arrow(a[0], X_p + 0.2 * c, y_l, X_p + 0.2 * c + 80.35, y_l, "Fc on the beam");
  EXPECT_GT(a[1].tip_x, X_p + 0.2 * c + 80.35); // label beyond the tail
  Expect_Arrow(a[2], X_f - 0.2 * c, y_l, X_f - 0.2 * c - 80.35, y_l, "Fc on the plate");
  Expect_Arrow(a[3], X_p + 0.2 * c, 285, X_p + 0.2 * c, 210, "VEd");
  EXPECT_LT(a[4].tip_y, 210);
  EXPECT_EQ(Count_Text("Fc"), 1);
  EXPECT_EQ(Count_Text("VEd"), 1);
  // Both weld triangles at the plate face, leg a_f·√2.
  EXPECT_TRUE(Contains(Primitive_Records(
      [=] { Plot_Sketch_Fillet_Weld(X_p, 360 - 10.7, g, 0, Sketch_Grey, 1, Sketch_Line_Color); })));
  EXPECT_TRUE(Contains(Primitive_Records(
      [=] { Plot_Sketch_Fillet_Weld(X_p, 360, g, 3, Sketch_Grey, 1, Sketch_Line_Color); })));
  // The flange thicknesses and the depth.
  // (10.7 is written as "10" with the raised decimal "7").
  EXPECT_EQ(Count_Text("10"), 2);
  EXPECT_EQ(Count_Text("7"), 2);
  EXPECT_EQ(Count_Text("300"), 1);
}

// A butt-welded flange has no triangles but keeps a_f·√2 in the width; no
// shear force, no brown arrow; a short beam keeps arrows of 0.6 cm.
TEST_F(ComponentSketchGk7Test, ButtWeldShortBeamWithoutShear) {
  Gk7_Beam_Flange_Web_Compression_Record r = Flange(100, 5, 1, 5, 0.05);
  Draw(&r);
  const double c = 55, X_p = -(2 * c + 5 * std::sqrt(2.0)) / 2 + c;
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  Expect_Arrow(a[0], X_p + 11, 117.5, X_p + 41, 117.5, "Fc");
  EXPECT_EQ(Count_Text("VEd"), 0);
  EXPECT_FALSE(Contains(Primitive_Records([=] {
    Plot_Sketch_Fillet_Weld(X_p, 120, 5 * std::sqrt(2.0), 3, Sketch_Grey, 1, Sketch_Line_Color);
  })));
  // The beam runs from X_p to X_p + c with no weld leg.
  char line[96];
  snprintf(line, sizeof line, " 1  %.6f 120.000000 %.6f 120.000000", X_p, X_p + c);
  EXPECT_TRUE(Has_Line(line));
}

TEST_F(ComponentSketchGk7Test, NothingDrawnWithoutWidthOrInView2) {
  Gk7_Beam_Flange_Web_Compression_Record r = Flange(0.04, 0, 0, 0, 0);
  Draw(&r);
  EXPECT_EQ(Records(), "");
  r = Flange(300, 10.7, 1, 5, 0);
  Draw(&r, 2);
  EXPECT_EQ(Records(), "");
}

TEST(ComponentSketchGk7Document, GoldenRecord) {
  Gk7_Beam_Flange_Web_Compression_Record r = Flange(500, 16, 1, 8, 120000);
  r.b_fb = 200;
  Expect_Golden(Component_Sketch_Document(&r, Calc_Gk7_Beam_Flange_Web_Compression_Sketch_Extent,
                                          Draw_Gk7_Beam_Flange_Web_Compression_Sketch, 1, 0.0),
                "stahl_ec3/sketch/gk7_beam_flange_web_compression.oli");
}

} // namespace
