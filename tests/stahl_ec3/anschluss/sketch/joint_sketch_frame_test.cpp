// The frame of the joint sketch: scale and scale label, text rows and
// columns, the extents and places of the views, the side set-up, the
// profile-only sketch and the plot-view file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "joint_sketch_fixture.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"
#include "zeklib/basepath.h"
#include "zeklib/zekgeom.h"

namespace {

// The window record of the list's first graphic: x1 x2 y1 y2 in paper cm.
std::vector<double> Window(const std::string &list) {
  std::vector<double> w(4, 0.0);
  const size_t at = list.find("\n-1\n");
  if (at == std::string::npos) return w;
  sscanf(list.c_str() + at + 4, "%lf %lf %lf %lf", &w[0], &w[1], &w[2], &w[3]);
  return w;
}

// The list's lines that hold the text.
std::vector<std::string> Lines_With(const std::string &list, const std::string &text) {
  std::vector<std::string> found;
  for (const std::string &line : Woliplot_Lines(list))
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

// The text between the record's frame bytes, code page 850.
const char *const Scale_20_Label = "\xae"
                                   "Ma\xe1"
                                   "stab 1:20.0\xaf";

class JointSketchFrameTest : public JointSketchTest {
protected:
  void SetUp() override {
    JointSketchTest::SetUp();
    saved_plot_name_ = Plot_File_Name;
    saved_position_ = Position_Text;
    plot_path_ = dir_.file("POS10001.SPF");
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", plot_path_.c_str());
    Joint_Sketch_Plot_File_Failed = 0;
  }
  void TearDown() override {
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", saved_plot_name_.c_str());
    Position_Text = saved_position_;
    JointSketchTest::TearDown();
  }
  // The sketch into a fresh list; the list's bytes.
  std::string Draw(int selector, double scale, int plot, double *result = nullptr) {
    Restart();
    Reset_Plot_State();
    const double r = Draw_Joint_Sketch(model, selector, scale, 0, stream, 2, plot);
    Reset_Plot_State();
    if (result) *result = r;
    return Bytes();
  }
  // The frame of the model as it stands, measured at 1:scale.
  Joint_Sketch_Frame Measure(int selector, double scale) {
    Joint_Sketch_Frame f = Joint_Sketch_Frame();
    f.model = model;
    f.geometry = &model->Geometry;
    f.side_selector = selector;
    f.scale_denominator = scale;
    EXPECT_NE(Measure_Joint_Sketch(&f), 0);
    return f;
  }

  Temp_Dir dir_;
  std::string plot_path_;
  std::string saved_plot_name_;
  Position_Text_Record saved_position_ = Position_Text_Record();
};

// 1:20: scale 0.005 cm/mm, 200 mm per cm as the result, and the label at
// its place for the cover-plate splice and each side selector.
TEST_F(JointSketchFrameTest, FixedScaleAndItsLabel) {
  struct Case {
    const char *fixture;
    int application, selector;
    int columns, rows;
    int at_right_end, centred; // x from the right end of the views, or its middle
    double x, y;               // paper cm
    int vertical, horizontal;
  } cases[] = {
      {"sketch_coverplate_165_01.INP", 165, 0, 4, 3, 0, 0, -0.4, -0.6, PLOT_V_TOP, PLOT_H_LEFT},
      {"endplate_153_01.INP", 153, 0, 4, 2, 0, 0, -0.4, -0.4, PLOT_V_BOTTOM, PLOT_H_LEFT},
      {"sketch_twosided_153_01.INP", 153, 0, 4, 2, 0, 0, -0.4, -0.4, PLOT_V_BOTTOM, PLOT_H_LEFT},
      {"sketch_twosided_153_01.INP", 153, 1, 6, 2, 1, 0, 0.4, -0.4, PLOT_V_BOTTOM, PLOT_H_RIGHT},
      {"sketch_twosided_153_01.INP", 153, 2, 6, 2, 0, 1, 0.0, -0.4, PLOT_V_BOTTOM, PLOT_H_CENTRE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " selector " + std::to_string(c.selector));
    Read_Fixture(c.fixture, c.application);
    double result = 0.0;
    const std::string list = Draw(c.selector, 20.0, 0, &result);
    EXPECT_DOUBLE_EQ(result, 200.0);
    EXPECT_DOUBLE_EQ(Sketch_Scale, 0.005);
    Expect_Closed_Finite_Records(list);

    // The window: 0.4 cm left of the views, the text rows above them, the
    // text columns and 0.4 cm right of their right end.
    const std::vector<double> w = Window(list);
    EXPECT_NEAR(w[0], -0.4, 1e-6);
    EXPECT_NEAR(w[3], -(c.rows - 1) * 0.6, 1e-6);
    const Joint_Sketch_Frame f = Measure(c.selector, 20.0);
    EXPECT_EQ(f.Text_Columns, c.columns);
    EXPECT_EQ(f.Text_Rows, c.rows);
    const double right = f.Drawing_Right * 0.005;
    EXPECT_NEAR(w[1], right + 0.6 * c.columns + 0.4, 1e-5);
    EXPECT_NEAR(w[2], f.Sketch_Height * 0.005 + 1.8, 1e-5);

    const std::vector<std::string> labels = Lines_With(list, Scale_20_Label);
    ASSERT_EQ(labels.size(), 1u);
    double x = 0, y = 0, x2 = 0, y2 = 0;
    int code = -1;
    ASSERT_EQ(sscanf(labels[0].c_str(), " 9 %lf %lf %lf %lf %d", &x, &y, &x2, &y2, &code), 5);
    const double want_x = c.at_right_end ? right + c.x : c.centred ? right / 2.0 : c.x;
    EXPECT_NEAR(x, want_x, 1e-5);
    EXPECT_NEAR(y, c.y, 1e-6);
    EXPECT_EQ(code, Plot_Record_Alignment(c.vertical, c.horizontal));
  }
}

// An automatic scale: the one Calc_Drawing_Scale picks for the measured
// extents on a 16 x 22 cm page less the margins, text columns and rows,
// and no label.
TEST_F(JointSketchFrameTest, AutomaticScaleFillsTheDrawingArea) {
  struct Case {
    const char *fixture;
    int application, selector;
    double width, height; // drawing area in cm
  } cases[] = {
      {"endplate_153_01.INP", 153, 0, 12.8, 19.6},
      {"sketch_twosided_153_01.INP", 153, 2, 11.6, 19.6},
      {"sketch_twosided_153_01.INP", 153, 0, 12.8, 19.6},
      {"sketch_coverplate_165_01.INP", 165, 0, 12.8, 19.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " selector " + std::to_string(c.selector));
    Read_Fixture(c.fixture, c.application);
    const Joint_Sketch_Frame f = Measure(c.selector, 0.0);
    const double scale = Calc_Drawing_Scale(f.Sketch_Width, f.Sketch_Height, c.width, c.height, 1);
    EXPECT_DOUBLE_EQ(Sketch_Scale, scale);
    EXPECT_DOUBLE_EQ(Sketch_Cm, 1.0 / scale);
    // The views fill the area in one direction at least.
    EXPECT_TRUE(f.Sketch_Width * scale > c.width * 0.9 || f.Sketch_Height * scale > c.height * 0.9)
        << f.Sketch_Width * scale << " x " << f.Sketch_Height * scale;

    double result = 0.0;
    const std::string list = Draw(c.selector, 0.0, 0, &result);
    EXPECT_DOUBLE_EQ(result, 1.0 / scale);
    EXPECT_EQ(list.find("Ma\xe1stab"), std::string::npos);
  }
}

// Left reserve and right end: 0.6 cm, 1.2 cm for a cover-plate splice, 1.2
// cm more with six text columns; a beam splice ends 0.6 cm further right,
// and the second half's view of a cover-plate splice stands beside the first
// behind 0.6 cm, with 0.6 cm more at the right end.
TEST_F(JointSketchFrameTest, ReservesAroundTheViews) {
  Read_Fixture("sketch_twosided_153_01.INP", 153);
  EXPECT_DOUBLE_EQ(Measure(2, 10.0).Left_Reserve, 180.0);
  EXPECT_DOUBLE_EQ(Measure(1, 10.0).Left_Reserve, 180.0);
  EXPECT_DOUBLE_EQ(Measure(0, 10.0).Left_Reserve, 60.0);
  Joint_Sketch_Frame f = Measure(0, 10.0);
  EXPECT_DOUBLE_EQ(f.Drawing_Right, f.Sketch_Width + f.Left_Reserve);

  Read_Fixture("sketch_splice_161_01.INP", 161);
  f = Measure(0, 10.0);
  EXPECT_DOUBLE_EQ(f.Left_Reserve, 60.0);
  EXPECT_DOUBLE_EQ(f.Drawing_Right, f.Sketch_Width + f.Left_Reserve + 60.0);

  Read_Fixture("sketch_coverplate_165_01.INP", 165);
  const Joint_Sketch_Frame same = Measure(0, 10.0);
  EXPECT_EQ(Identical_Splice_Halves, 1);
  EXPECT_DOUBLE_EQ(same.Left_Reserve, 120.0);
  EXPECT_DOUBLE_EQ(same.Drawing_Right, same.Sketch_Width + same.Left_Reserve + 60.0);
  model->Geometry.Splice_Top_Offset = 5.0;
  const Joint_Sketch_Frame halves = Measure(0, 10.0);
  EXPECT_EQ(Identical_Splice_Halves, 0);
  EXPECT_DOUBLE_EQ(halves.Sketch_Width, same.Sketch_Width + 60.0 + same.View_Width[0]);
  EXPECT_DOUBLE_EQ(halves.Drawing_Right, same.Drawing_Right + 120.0 + same.View_Width[0]);
}

// Both beams' top edges at the larger position, then the offset (right
// minus left) moves one side down and the height grows by its size.
TEST_F(JointSketchFrameTest, BeamTopOffsetMovesOneSideDown) {
  Read_Fixture("sketch_twosided_153_01.INP", 153);
  ASSERT_DOUBLE_EQ(model->Geometry.Beam_Top_Offset, 30.0);
  model->Geometry.Beam_Top_Offset = 0.0;
  const Joint_Sketch_Frame level = Measure(2, 10.0);
  EXPECT_DOUBLE_EQ(level.Top_Y[0], level.Top_Y[1]);
  struct Case {
    double offset, right_down, left_down, growth;
  } cases[] = {{30.0, 0.0, 30.0, 30.0}, {-30.0, 30.0, 0.0, 30.0}, {0.005, 0.0, 0.0, 0.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.offset);
    model->Geometry.Beam_Top_Offset = c.offset;
    for (int selector : {0, 1, 2}) {
      const Joint_Sketch_Frame f = Measure(selector, 10.0);
      EXPECT_DOUBLE_EQ(f.Top_Y[0], level.Top_Y[0] + c.right_down);
      EXPECT_DOUBLE_EQ(f.Top_Y[1], level.Top_Y[1] + c.left_down);
      if (selector == 2) {
        EXPECT_DOUBLE_EQ(f.Sketch_Height, level.Sketch_Height + c.growth);
      }
    }
  }
  // The set-up of the left side starts its elevation that much lower.
  model->Geometry.Beam_Top_Offset = 30.0;
  Setup_Model_Side(SIDE_LEFT, 10.0, 2);
  EXPECT_DOUBLE_EQ(side.y_O, level.Top_Y[1] + 30.0);
  EXPECT_DOUBLE_EQ(side.y_U, side.y_O + 300.0); // IPE 300 on the left
  EXPECT_DOUBLE_EQ(side.H, level.Sketch_Height + 30.0);
}

// The set-up of a one-sided end-plate joint: HE 300 B column, IPE 400
// beam, end plate 20 thick, M24 bolts with washers under head and nut, at
// 1:10 (100 mm per cm).
TEST_F(JointSketchFrameTest, SideSetUpOfAnEndPlateJoint) {
  Setup_Side("endplate_153_01.INP", 153, SIDE_RIGHT, 10.0, 0);
  EXPECT_DOUBLE_EQ(side.c, 100.0);
  EXPECT_DOUBLE_EQ(side.s, 1.0);
  EXPECT_DOUBLE_EQ(Side_Sign, 1.0);
  EXPECT_EQ(side.drawn, 1);
  EXPECT_EQ(side.has_column, 1);
  EXPECT_EQ(side.connection_kind, CONNECTION_END_PLATE);
  EXPECT_DOUBLE_EQ(side.h_ges, 400.0);
  EXPECT_DOUBLE_EQ(side.t_fo, 13.5);
  EXPECT_DOUBLE_EQ(side.t_fu, 13.5);
  EXPECT_DOUBLE_EQ(side.b_fo, 180.0);
  EXPECT_DOUBLE_EQ(side.h_c, 300.0);
  EXPECT_DOUBLE_EQ(side.t_fo_c, 19.0);
  EXPECT_DOUBLE_EQ(side.t_fu_c, 19.0);
  EXPECT_DOUBLE_EQ(side.t_w_c, 11.0);
  EXPECT_DOUBLE_EQ(side.z_s_c, 150.0);
  EXPECT_DOUBLE_EQ(side.z_b, 200.0);
  EXPECT_DOUBLE_EQ(side.t_j, 0.0);
  // No angles: cos 1, sin and tan 0.
  EXPECT_DOUBLE_EQ(side.cos_b, 1.0);
  EXPECT_DOUBLE_EQ(side.cos_v, 1.0);
  EXPECT_DOUBLE_EQ(side.sin_v, 0.0);
  EXPECT_DOUBLE_EQ(side.tan_v, 0.0);
  // The column stands left of the face, from the left reserve of 0.6 cm.
  EXPECT_DOUBLE_EQ(side.x_F - side.h_c, 60.0);
  EXPECT_DOUBLE_EQ(side.l_s, 300.0);
  EXPECT_DOUBLE_EQ(side.y_U, side.y_O + 400.0);
  EXPECT_DOUBLE_EQ(side.H, frame.Sketch_Height);
  EXPECT_DOUBLE_EQ(side.y_1, side.H + 60.0);
  EXPECT_DOUBLE_EQ(side.y_2, side.H + 120.0);
  EXPECT_DOUBLE_EQ(side.y_cap, side.H + 180.0);
  // The end plate's projections lie inside the views, the section view
  // right of the shown beam.
  const Connection_Side &cs = model->Geometry.Side[0];
  EXPECT_GE(side.y_O, cs.End_Plate_Overhang_Top);
  EXPECT_GE(side.H, side.y_U + cs.End_Plate_Overhang_Bottom);
  EXPECT_GT(frame.Section_X[0], side.x_F + cs.End_Plate.t + side.l_s);
  EXPECT_GE(frame.View_Width[0], 300.0); // HE 300 B flange
  // M24 (EN 14399): d 24, width across corners 45.2, head 15; washers 4
  // thick, 44 in diameter.
  EXPECT_DOUBLE_EQ(side.bolt_r, 12.0);
  EXPECT_DOUBLE_EQ(side.bolt_head_half, 22.6);
  EXPECT_DOUBLE_EQ(side.bolt_head_height, 15.0);
  EXPECT_DOUBLE_EQ(side.bolt_head_washer, 4.0);
  EXPECT_DOUBLE_EQ(side.bolt_nut_washer, 4.0);
  EXPECT_DOUBLE_EQ(side.bolt_washer_radius, 22.0);

  // A welded side has no bolt sizes.
  model->Geometry.Side[0].Connection_Kind = CONNECTION_WELDED;
  Setup_Model_Side(SIDE_RIGHT, 10.0, 0);
  EXPECT_DOUBLE_EQ(side.bolt_r, 0.0);
  EXPECT_DOUBLE_EQ(side.bolt_head_half, 0.0);
  EXPECT_DOUBLE_EQ(side.bolt_washer_radius, 0.0);
}

// The left side of a two-sided joint mirrors about the common column.
TEST_F(JointSketchFrameTest, LeftSideSharesTheColumn) {
  Setup_Side("sketch_twosided_153_01.INP", 153, SIDE_RIGHT, 10.0, 2);
  const double right_face = side.x_F, h_c = side.h_c;
  Setup_Model_Side(SIDE_LEFT, 10.0, 2);
  EXPECT_DOUBLE_EQ(side.s, -1.0);
  EXPECT_DOUBLE_EQ(Side_Sign, -1.0);
  EXPECT_EQ(side.index, 1);
  EXPECT_DOUBLE_EQ(side.x_F, right_face - h_c);
  EXPECT_DOUBLE_EQ(side.h_ges, 300.0);
  // The left section view ends left of the left beam's shown piece.
  EXPECT_LT(frame.Section_X[1], side.x_F - side.l_s);
  EXPECT_GT(frame.Section_X[1] - frame.View_Width[1], frame.Left_Reserve - 1e-9);
}

// l_s: the column depth, at least √2 times the larger flange-weld throat
// (welded and end-plate sides) or the angle's first leg (flange angles).
TEST_F(JointSketchFrameTest, ShownBeamLengthBounds) {
  struct Case {
    const char *fixture;
    double weld_top, weld_bottom, leg;
    double l_s;
  } cases[] = {
      {"welded_153_01.INP", 0.0, 0.0, 0.0, 300.0},
      {"welded_153_01.INP", 250.0, 300.0, 0.0, 300.0 * sqrt(2.0)},
      {"welded_153_01.INP", 300.0, 100.0, 0.0, 300.0 * sqrt(2.0)},
      {"flangeangles_153_01.INP", 0.0, 0.0, 520.0, 520.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.l_s));
    Read_Fixture(c.fixture, 153);
    Connection_Side &cs = model->Geometry.Side[0];
    ASSERT_DOUBLE_EQ(model->Geometry.Column.Profile.h, 300.0);
    if (c.weld_top > 0.0) cs.Weld_Flange_Top.a = c.weld_top;
    if (c.weld_bottom > 0.0) cs.Weld_Flange_Bottom.a = c.weld_bottom;
    if (c.leg > 0.0) cs.Angle.h = c.leg;
    Setup_Model_Side(SIDE_RIGHT, 10.0, 0);
    EXPECT_NEAR(side.l_s, c.l_s, 1e-9);
    EXPECT_GT(frame.Section_X[0], side.x_F + side.l_s);
  }
}

// The long haunch: haunch length plus half of l_s beyond 3 l_s, and the
// shown piece is cut there.
TEST_F(JointSketchFrameTest, LongHaunch) {
  struct Case {
    double L_v;
    int stiffeners, long_haunch;
  } cases[] = {{800.0, 0, 1}, {700.0, 0, 0}, {800.0, 1, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.L_v);
    Read_Fixture("endplate_153_01.INP", 153);
    Connection_Side &cs = model->Geometry.Side[0];
    cs.Haunch_Present = 1;
    cs.Haunch_Angle = 10.0;
    cs.Haunch_Length = c.L_v;
    cs.Transverse_Stiffeners = c.stiffeners;
    Setup_Model_Side(SIDE_RIGHT, 10.0, 0);
    EXPECT_EQ(side.haunch, 1);
    EXPECT_NEAR(side.alpha_v, 10.0 * M_PI / 180.0, 1e-12);
    EXPECT_NEAR(side.tan_v, tan(10.0 * M_PI / 180.0), 1e-12);
    EXPECT_EQ(side.long_haunch, c.long_haunch);
    if (c.long_haunch) {
      EXPECT_DOUBLE_EQ(side.x_lim, side.x_F + cs.End_Plate.t + 3.0 * side.l_s);
    }
    // The view stands beyond the drawn piece.
    const double piece = c.long_haunch ? 3.0 * side.l_s : side.l_s / 2.0 + c.L_v;
    EXPECT_GT(frame.Section_X[0], side.x_F + cs.End_Plate.t + piece);
  }
}

// The column plate at the tension flange against a head plate: absent when
// one of its switches is on, else kept without weld throats.
TEST_F(JointSketchFrameTest, TensionPlateBesideAHeadPlate) {
  struct Case {
    double head;
    int effective, strap;
    double t_1, a_1f;
  } cases[] = {{0.0, 0, 0, 13.0, 4.0},
               {20.0, 0, 0, 13.0, 0.0},
               {20.0, 1, 0, 0.0, 0.0},
               {20.0, 0, 1, 0.0, 0.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.head) + " " + std::to_string(c.effective) +
                 std::to_string(c.strap));
    Read_Fixture("sketch_stiffened_153_01.INP", 153);
    model->Geometry.Head_Plate_Thickness = c.head;
    model->Geometry.Head_Plate_Effective = c.effective;
    model->Geometry.Tension_Strap = c.strap;
    Setup_Model_Side(SIDE_RIGHT, 10.0, 0);
    EXPECT_DOUBLE_EQ(side.t_1, c.t_1);
    EXPECT_DOUBLE_EQ(side.a_1f, c.a_1f);
    EXPECT_DOUBLE_EQ(side.a_1w, c.a_1f);
    EXPECT_EQ(side.tension_plate_present, c.t_1 > 0.0 ? 1 : 0);
    EXPECT_DOUBLE_EQ(side.t_d, 13.0);
  }
}

// t_j: the intermediate plate of a welded connection, the separating layer
// of an end-plate splice; the mitre plate of a diagonal corner is none.
TEST_F(JointSketchFrameTest, JointLinePlate) {
  struct Case {
    const char *fixture;
    int application, kind, layer, diagonal;
    double plate, layer_t, t_j;
  } cases[] = {
      {"sketch_splice_161_01.INP", 161, CONNECTION_WELDED, 0, 0, 12.0, 0.0, 12.0},
      {"sketch_splice_161_01.INP", 161, CONNECTION_WELDED, 0, 0, 0.1, 0.0, 0.0},
      {"sketch_splice_161_01.INP", 161, CONNECTION_END_PLATE, 1, 0, 12.0, 8.0, 8.0},
      {"sketch_splice_161_01.INP", 161, CONNECTION_END_PLATE, 0, 0, 12.0, 8.0, 0.0},
      {"framecorner_154_01.INP", 154, CONNECTION_WELDED, 0, 1, 12.0, 0.0, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.t_j));
    Read_Fixture(c.fixture, c.application);
    Joint_Geometry_Block &g = model->Geometry;
    if (c.diagonal) g.Variant = VARIANT_DIAGONAL;
    g.Intermediate_Plate.t = c.plate;
    for (Connection_Side &cs : g.Side) {
      cs.Connection_Kind = c.kind;
      cs.Thermal_Layer = c.layer ? THERMAL_LAYER_APPROVAL_2016 : THERMAL_LAYER_NONE;
      cs.Thermal_Layer_Plate.t = c.layer_t;
    }
    Setup_Model_Side(SIDE_RIGHT, 10.0, 0);
    EXPECT_DOUBLE_EQ(side.t_j, c.t_j);
    // The beam starts beyond half the plate (and the end plate).
    const double start =
        c.t_j / 2.0 + (c.kind == CONNECTION_END_PLATE ? g.Side[0].End_Plate.t : 0.0);
    EXPECT_GT(frame.Section_X[0], side.x_F + start + side.l_s);
  }
}

// The cover-plate splice: the switches of the call and the cover values.
TEST_F(JointSketchFrameTest, CoverPlateSpliceSetUp) {
  Setup_Side("sketch_coverplate_165_01.INP", 165, SIDE_RIGHT, 10.0, 0);
  EXPECT_EQ(Cover_Plate_Splice, 1);
  EXPECT_EQ(side.has_column, 0);
  EXPECT_EQ(side.column, nullptr);
  EXPECT_DOUBLE_EQ(side.h_c, 0.0);
  EXPECT_DOUBLE_EQ(side.h_ges, 270.0); // HE 280 A
  EXPECT_DOUBLE_EQ(side.cover.h_R, 270.0);
  EXPECT_DOUBLE_EQ(side.cover.h_L, 270.0);
  // The cover plates stand inside the view, the section view beyond them.
  const Joint_Geometry_Block &g = model->Geometry;
  EXPECT_GE(side.y_O, g.Cover_Top.Outer_Plate.t);
  EXPECT_GE(side.x_F - g.Cover_Top.Outer_Plate.l / 2.0, frame.Left_Reserve);
  EXPECT_GT(frame.Section_X[0], side.x_F + g.Cover_Top.Outer_Plate.l / 2.0);
}

// A one-sided joint ignores the selector: each draws the same sketch.
TEST_F(JointSketchFrameTest, OneSidedJointIgnoresTheSelector) {
  Read_Fixture("endplate_153_01.INP", 153);
  double right = 0.0, left = 0.0;
  const std::string by_right = Draw(0, 0.0, 0, &right);
  const std::string by_left = Draw(1, 0.0, 0, &left);
  EXPECT_GT(right, 0.0);
  EXPECT_DOUBLE_EQ(left, right);
  // The same right side: the same filled areas (the elements may turn
  // their weld symbols by the selector).
  EXPECT_EQ(Lines_With(by_left, " 18 ").size(), Lines_With(by_right, " 18 ").size());
  EXPECT_GT(Lines_With(by_left, " 18 ").size(), 10u);
  EXPECT_NE(by_left.find("IPE400"), std::string::npos);
  const Joint_Sketch_Frame f = Measure(1, 0.0);
  EXPECT_EQ(f.Drawn[0], 1);
  EXPECT_EQ(f.Drawn[1], 0);
}

// A hollow-section beam: "Trägerprofil:" and the beam's cross-section
// only, the profile type as it was, no plot file.
TEST_F(JointSketchFrameTest, HollowBeamGivesTheProfileOnly) {
  for (int type : {PROFILE_TYPE_RHS, PROFILE_TYPE_TUBE}) {
    SCOPED_TRACE(type);
    Read_Fixture("sketch_splice_161_01.INP", 161);
    Profile_Record &beam = model->Geometry.Side[0].Beam;
    beam.type = type;
    beam.profile_class = PROFILE_CLASS_PARAMETRIC;
    beam.t_w = 10.0;
    beam.b_fo = beam.b_fu = 200.0;
    double result = 0.0;
    const std::string list = Draw(0, 20.0, 1, &result);
    EXPECT_EQ(beam.type, type);
    EXPECT_GT(result, 0.0);
    EXPECT_NE(list.find("Tr\x84gerprofil:"), std::string::npos);
    EXPECT_EQ(Lines_With(list, "#SHOWGRAFIC").size(), 1u);
    EXPECT_EQ(list.find("Ma\xe1stab"), std::string::npos);
    Expect_Closed_Finite_Records(list);
    EXPECT_NE(access(plot_path_.c_str(), F_OK), 0);
  }
}

// Empty extents: 0 and not one byte, no plot file.
TEST_F(JointSketchFrameTest, EmptyExtentsWriteNothing) {
  Read_Fixture("sketch_splice_161_01.INP", 161);
  Joint_Geometry_Block &g = model->Geometry;
  for (Connection_Side &cs : g.Side) {
    for (Profile_Record *p : {&cs.Beam, &cs.Connection_Section}) {
      p->h = p->b_fo = p->b_fu = p->t_w = p->t_fo = p->t_fu = 0.0;
    }
    cs.End_Plate_Overhang_Top = cs.End_Plate_Overhang_Bottom = 0.0;
    cs.End_Plate.b = 0.0;
  }
  g.Intermediate_Overhang_Top = g.Intermediate_Overhang_Bottom = 0.0;
  g.Intermediate_Plate.b = 0.0;
  double result = -1.0;
  EXPECT_EQ(Draw(0, 10.0, 1, &result), "");
  EXPECT_DOUBLE_EQ(result, 0.0);
  EXPECT_NE(access(plot_path_.c_str(), F_OK), 0);
  EXPECT_EQ(Joint_Sketch_Plot_File_Failed, 0);
}

// The plot file: only with the flag; an existing file is replaced; its
// head, the layer switches of the elements and the end record; the
// position title reaches it as its bytes.
TEST_F(JointSketchFrameTest, PlotFileOnlyWithTheFlag) {
  Read_Fixture("endplate_153_01.INP", 153);
  snprintf(Position_Text.number, sizeof Position_Text.number, "%s", "12");
  snprintf(Position_Text.title, sizeof Position_Text.title, "%s", "%s%n");
  ASSERT_TRUE(Write_File_Bytes(plot_path_, "stale"));

  const std::string without = Draw(2, 10.0, 0);
  EXPECT_EQ(Read_File_Bytes(plot_path_), "stale");

  const std::string with = Draw(2, 10.0, 1);
  EXPECT_TRUE(with == without); // the list does not change
  EXPECT_EQ(Joint_Sketch_Plot_File_Failed, 0);
  const std::string spf = Read_File_Bytes(plot_path_);
  EXPECT_EQ(spf.find("stale"), std::string::npos);
  EXPECT_NE(spf.find("12: %s%n"), std::string::npos);
  const size_t entities = spf.find("*ENTITIES\n");
  ASSERT_NE(entities, std::string::npos);
  EXPECT_NE(spf.find("-setlayer 1\n", entities), std::string::npos);
  EXPECT_NE(spf.find("-setlayer 2\n", entities), std::string::npos);
  ASSERT_GE(spf.size(), 6u);
  EXPECT_EQ(spf.substr(spf.size() - 6), "*EOI\n\n");
  EXPECT_EQ(Lines_With(spf, "*EOI").size(), 1u);
}

// A plot file that cannot be created is reported by the flag; the list is
// drawn all the same, and the next sketch that makes the file clears it.
TEST_F(JointSketchFrameTest, PlotFileThatCannotBeCreated) {
  Read_Fixture("endplate_153_01.INP", 153);
  const std::string plain = Draw(2, 10.0, 0);
  const std::string folder = dir_.file("folder");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", folder.c_str());
  double result = 0.0;
  EXPECT_TRUE(Draw(2, 10.0, 1, &result) == plain);
  EXPECT_DOUBLE_EQ(result, 100.0);
  EXPECT_EQ(Joint_Sketch_Plot_File_Failed, 1);
  EXPECT_EQ(Plot_View_File, nullptr);

  snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", plot_path_.c_str());
  Draw(2, 10.0, 1);
  EXPECT_EQ(Joint_Sketch_Plot_File_Failed, 0);
  EXPECT_FALSE(Read_File_Bytes(plot_path_).empty());
}

// No document: the same result, nothing written, no plot file.
TEST_F(JointSketchFrameTest, NoDocument) {
  Read_Fixture("sketch_twosided_153_01.INP", 153);
  double with = 0.0;
  Draw(2, 0.0, 0, &with);
  Restart();
  Reset_Plot_State();
  EXPECT_DOUBLE_EQ(Draw_Joint_Sketch(model, 2, 0.0, 0, nullptr, 2, 1), with);
  Reset_Plot_State();
  EXPECT_EQ(Bytes(), "");
  EXPECT_NE(access(plot_path_.c_str(), F_OK), 0);
}

// The palette from the colour roles.
TEST_F(JointSketchFrameTest, PaletteFromTheColourRoles) {
  Sketch_Light_Blue = 99; // reset by the palette's set-up
  Init_Joint_Sketch_Palette();
  const Joint_Sketch_Palette_Record &p = Joint_Sketch_Palette;
  EXPECT_EQ(p.Joint_Web_Color, Sketch_Light_Blue);
  EXPECT_NE(p.Joint_Web_Color, 99);
  EXPECT_EQ(p.Joint_Web_Fill, Sketch_Fill_Section);
  EXPECT_EQ(p.Joint_Flange_Color, Sketch_Blue);
  EXPECT_EQ(p.Joint_Flange_Fill, Sketch_Fill_Marked);
  EXPECT_EQ(p.Joint_Plate_Color, Sketch_Light_Grey);
  EXPECT_EQ(p.Joint_Plate_Fill, Sketch_Fill_Marked);
  EXPECT_EQ(p.Joint_Insert_Color, Sketch_Slate);
  EXPECT_EQ(p.Joint_Insert_Fill, Sketch_Fill_Weld);
  EXPECT_EQ(p.Joint_Bolt_Color, Sketch_Green);
  EXPECT_EQ(p.Joint_Bolt_Fill, Sketch_Fill_Washer);
  EXPECT_EQ(p.Joint_Weld_Color, Sketch_Grey);
  EXPECT_EQ(p.Joint_Solid_Fill, 64);
  EXPECT_EQ(p.Joint_Accent_Color, Sketch_Brown);
  EXPECT_EQ(p.Joint_Accent_Fill, Sketch_Fill_Marked);
}

// The plot-file switches do nothing unless the sketch's plot file is open.
TEST_F(JointSketchFrameTest, PlotSwitchesOnlyWithTheOpenPlotFile) {
  Setup_Side("endplate_153_01.INP", 153, SIDE_RIGHT, 10.0, 0);
  FILE *spf = tmpfile();
  ASSERT_NE(spf, nullptr);
  Plot_View_File = spf;
  Plot_State.plot_style.pen = 2;
  Plot_State.plot_style.linetype = 0;
  frame.plot_file_open = 0;
  Sketch_Plot_Layer_Pen(&side, 2, 0);
  Sketch_Plot_Pen_Linetype(&side, 6, 3);
  EXPECT_EQ(Stream_Bytes(spf), "");
  EXPECT_EQ(Plot_State.plot_style.pen, 2);
  EXPECT_EQ(Plot_State.plot_style.linetype, 0);
  frame.plot_file_open = 1;
  Sketch_Plot_Layer_Pen(&side, 2, 0);
  EXPECT_EQ(Stream_Bytes(spf), "-setlayer 2\n");
  EXPECT_EQ(Plot_State.plot_style.pen, 0);
  Sketch_Plot_Pen_Linetype(&side, 6, 3);
  EXPECT_EQ(Plot_State.plot_style.pen, 6);
  EXPECT_EQ(Plot_State.plot_style.linetype, 3);
  Plot_View_File = nullptr;
  fclose(spf);
}

} // namespace
