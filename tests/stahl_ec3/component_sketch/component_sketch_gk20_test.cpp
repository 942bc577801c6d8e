// The sketch of the haunched beam in compression: extents, the haunch
// flange and its weld, the forces by the switches, the haunch angle, the
// degenerate beams, and a document as a golden record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

const double PI = 3.14159265358979323846;

// Beam 400 deep, flanges 180 x 13.5, root 21; haunch 600 long at 30°,
// flange 180 x 12, root 7.
Gk20_Haunched_Beam_Compression_Record Haunch(double alpha, double t_fb) {
  Gk20_Haunched_Beam_Compression_Record r{};
  r.h_b = 400;
  r.b_fb = 180;
  r.t_wb = 8.6;
  r.t_fb = t_fb;
  r.s_b = 21;
  r.t_wv = 10;
  r.b_fv = 180;
  r.t_fv = 12;
  r.s_v = 7;
  r.L_v = 600;
  r.alpha_v = alpha;
  return r;
}

class ComponentSketchGk20Test : public Component_Sketch_Test {
protected:
  // View 1 at 100 mm per cm, the middle of the width at x = 0.
  void Draw(Gk20_Haunched_Beam_Compression_Record *r, int mode = 1) {
    Draw_Gk20_Haunched_Beam_Compression_Sketch(r, nullptr, 100, 0, 0, 0.6, 0.6, mode);
  }
  bool Contains(const std::string &records) { return Records().find(records) != std::string::npos; }
};

// c = 6·13.5 = 81: e1 = 600 + 162, e2 = 180 + 10, e3 = e4 = 600·tan 30° +
// 400 + 162 = 908.41.
TEST_F(ComponentSketchGk20Test, Extents) {
  Gk20_Haunched_Beam_Compression_Record r = Haunch(30, 13.5);
  r.b_fv = 150;
  double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
  Calc_Gk20_Haunched_Beam_Compression_Sketch_Extent(&r, &e1, &e2, &e3, &e4);
  EXPECT_NEAR(e1, 762, 1e-9);
  EXPECT_NEAR(e2, 190, 1e-9);
  EXPECT_NEAR(e3, 908.4102, 1e-4);
  EXPECT_NEAR(e4, 908.4102, 1e-4);
  Calc_Gk20_Haunched_Beam_Compression_Sketch_Extent(&r, nullptr, nullptr, nullptr, nullptr);
  Calc_Gk20_Haunched_Beam_Compression_Sketch_Extent(nullptr, &e1, &e2, &e3, &e4);
  EXPECT_NEAR(e1, 762, 1e-9);
}

// x1 = -381 + 81 = -300, y2 = 81 + 400 = 481, y_v = 481 + 346.41: the
// flange runs from (x1, y_v - 12/cos 30°) and (x1 + 600 - 12/sin 30°, y2)
// to (x1 + 600, y2) and (x1, y_v).
TEST_F(ComponentSketchGk20Test, HaunchFlangeAndForcesBySwitch) {
  Gk20_Haunched_Beam_Compression_Record r = Haunch(30, 13.5);
  Draw(&r);
  const double x1 = -300, y2 = 481, y_v = y2 + 600 * std::tan(PI / 6);
  const double y_f = y_v - 12 / std::cos(PI / 6), x_f = x1 + 600 - 24;
  EXPECT_TRUE(Contains(Primitive_Records([=] {
    double x[4] = {x1, x_f, x1 + 600, x1};
    double y[4] = {y_f, y2, y2, y_v};
    Plot_Sketch_Polygon(4, x, y, Sketch_Slate, Sketch_Fill_Weld, 1, Sketch_Line_Color);
  })));
  // Only the haunch-flange force without the switches, at the flange's middle.
  EXPECT_EQ(Count_Text("Fc"), 1);
  EXPECT_EQ(Count_Text("Fcf"), 0);
  EXPECT_EQ(Count_Text("Fcw"), 0);
  std::vector<Sketch_Arrow> a = Arrows();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NEAR(a[0].tip_x, x1 + 300, 1e-6);
  EXPECT_NEAR(a[0].tip_y, y_v - 300 * std::tan(PI / 6) - 6 / std::cos(PI / 6), 1e-6);
  // The angle beside the flange.
  EXPECT_EQ(Count_Text("30\xF8"), 1);

  Restart_Block();
  r.Check_Beam_Web = 1;
  r.Check_Haunch_Flange = 1;
  Draw(&r);
  EXPECT_EQ(Count_Text("Fc"), 1);
  EXPECT_EQ(Count_Text("Fcf"), 1);
  EXPECT_EQ(Count_Text("Fcw"), 1);
  a = Arrows();
  ASSERT_EQ(a.size(), 3u);
  // Fcf at the support 0.3·6·t_fb into the beam, Fcw above the haunch end.
  EXPECT_NEAR(a[1].tip_x, x1 + 24.3, 1e-6);
  EXPECT_NEAR(a[1].tip_y, y_v - 6 / std::cos(PI / 6), 1e-6);
  EXPECT_NEAR(a[2].tip_x, x1 + 600 - 12, 1e-6);
  EXPECT_NEAR(a[2].tip_y, y2 - 13.5 - 21, 1e-6);
}

// The haunch-flange weld: fillet triangles at both flange corners of the
// support; a throat as thick as the flange (a butt weld) draws none.
TEST_F(ComponentSketchGk20Test, WeldTrianglesOnlyForFilletWelds) {
  Gk20_Haunched_Beam_Compression_Record r = Haunch(30, 13.5);
  r.Check_Haunch_Flange = 1;
  r.Welds_Present = 1;
  r.a_f = 5;
  const double x1 = -300, y_v = 481 + 600 * std::tan(PI / 6), a = PI / 6;
  const std::string lower = Primitive_Records([=] {
    Plot_Sketch_Weld_Triangle(x1, y_v, 5 / std::cos((PI / 2 + a) / 2), -PI / 2, PI / 2 + a,
                              Sketch_Grey, 1, Sketch_Line_Color);
  });
  const std::string upper = Primitive_Records([=] {
    Plot_Sketch_Weld_Triangle(x1, y_v - 12 / std::cos(a), 5 / std::cos((PI / 2 - a) / 2), a,
                              PI / 2 - a, Sketch_Grey, 1, Sketch_Line_Color);
  });
  Draw(&r);
  EXPECT_TRUE(Contains(lower));
  EXPECT_TRUE(Contains(upper));

  Restart_Block();
  r.a_f = 12;
  Draw(&r);
  EXPECT_FALSE(Contains(lower));
  r.a_f = 5;
  r.Welds_Present = 0;
  Restart_Block();
  Draw(&r);
  EXPECT_FALSE(Contains(lower));
}

// Without a flange thickness the support has no width: the sketch is L_v
// wide, the beam from x1 = -300 to 300. A flat haunch draws no haunch.
TEST_F(ComponentSketchGk20Test, DegenerateBeams) {
  Gk20_Haunched_Beam_Compression_Record r = Haunch(30, 0);
  double e1 = -1;
  Calc_Gk20_Haunched_Beam_Compression_Sketch_Extent(&r, &e1, nullptr, nullptr, nullptr);
  EXPECT_EQ(e1, 600.0);
  Draw(&r);
  EXPECT_TRUE(Has_Line(" 1  -300.000000 400.000000 300.000000 400.000000")) << Records();

  Restart_Block();
  r = Haunch(0, 13.5);
  Draw(&r);
  EXPECT_FALSE(Contains(Primitive_Records([=] {
    double x[4] = {-300, 276, 300, -300};
    double y[4] = {469, 481, 481, 481};
    Plot_Sketch_Polygon(4, x, y, Sketch_Slate, Sketch_Fill_Weld, 1, Sketch_Line_Color);
  })));
  EXPECT_EQ(Count_Text("Fc"), 1);
  EXPECT_EQ(Count_Text("0\xF8"), 1);
}

TEST_F(ComponentSketchGk20Test, NothingDrawnWithoutWidthOrInView2) {
  Gk20_Haunched_Beam_Compression_Record r = Haunch(30, 0);
  r.L_v = 0.05;
  Draw(&r);
  EXPECT_EQ(Records(), "");
  r = Haunch(30, 13.5);
  Draw(&r, 2);
  EXPECT_EQ(Records(), "");
  Draw(&r, 3);
  EXPECT_EQ(Records(), "");
}

TEST(ComponentSketchGk20Document, GoldenRecord) {
  Gk20_Haunched_Beam_Compression_Record r = Haunch(30, 13.5);
  r.Check_Beam_Web = 1;
  r.Check_Haunch_Flange = 1;
  r.Welds_Present = 1;
  r.a_f = 5;
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 10;
  Expect_Golden(Component_Sketch_Document(&r, Calc_Gk20_Haunched_Beam_Compression_Sketch_Extent,
                                          Draw_Gk20_Haunched_Beam_Compression_Sketch, 1, 0.0),
                "stahl_ec3/sketch/gk20_haunched_beam.oli");
}

} // namespace
