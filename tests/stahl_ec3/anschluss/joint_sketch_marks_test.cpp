// Section marks, dimension chains and labels, force reference marks of the
// elevation of one side. The side is set up by hand on a fixture joint
// (HE300B column, IPE400 beams, end plate 20 x 510 with projections 90 / 20)
// at 1:10, so that one paper centimetre is 100 mm.

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/joint_geometry.h"

namespace {

struct Dim {
  double x1, y1, x2, y2; // measured points
  std::string text;      // whole millimetres
};

std::vector<double> Numbers(const std::string &line) {
  std::istringstream in(line);
  std::vector<double> values;
  std::string word;
  while (in >> word) values.push_back(std::strtod(word.c_str(), nullptr));
  return values;
}

std::string Framed_Text(const std::string &line) {
  const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
  if (open == std::string::npos || close == std::string::npos || close <= open) return "";
  return line.substr(open + 1, close - open - 1);
}

} // namespace

class JointSketchMarksTest : public JointSketchTest {
protected:
  // Right side: face at x 1000, beam from y 200 to 600, views down to 1200.
  void Hand_Side(const char *fixture, int index, int reference_kind = 0) {
    Read_Fixture(fixture, 153);
    Joint_Geometry_Block *g = &model->Geometry;
    frame = Joint_Sketch_Frame();
    frame.model = model;
    frame.geometry = g;
    frame.document = graphic_;
    frame.side_selector = 2;
    frame.reference_kind = reference_kind;
    side = Joint_Sketch_Side();
    side.frame = &frame;
    side.model = model;
    side.geometry = g;
    side.side = &g->Side[index];
    side.column = &g->Column;
    side.document = graphic_;
    side.index = index;
    side.selector = 2;
    side.drawn = 1;
    side.c = Sketch_Cm = 100.0;
    side.s = Side_Sign = index == 0 ? 1.0 : -1.0;
    side.has_column = 1;
    side.connection_kind = side.side->Connection_Kind;
    side.cos_b = side.cos_v = 1.0;
    side.h_ges = side.side->Beam.h;
    side.t_fo = side.side->Beam.t_fo;
    side.t_fu = side.side->Beam.t_fu;
    side.x_F = index == 0 ? 1000.0 : 700.0;
    side.y_O = 200.0;
    side.y_U = side.y_O + side.h_ges;
    side.H = 1200.0;
    side.y_1 = 1260.0;
    side.y_2 = 1320.0;
    side.y_cap = 1380.0;
    side.l_s = 300.0;
    side.h_c = g->Column.Profile.h;
    side.t_fo_c = g->Column.Profile.t_fo;
    side.t_fu_c = g->Column.Profile.t_fu;
    side.z_s_c = g->Column.Profile.z_s;
    side.z_b = side.side->Beam.z_s;
    Corner_Joint_Horizontal = Corner_Joint_Vertical_Welded = Corner_Joint_Diagonal = 0;
    T_Joint_Horizontal = T_Joint_Vertical = Cover_Plate_Splice = 0;
    Reopen();
  }
  void Reopen() {
    fclose(graphic_);
    graphic_ = tmpfile();
    ASSERT_NE(graphic_, nullptr);
    frame.document = side.document = graphic_;
    Reset_Plot_State();
    Init_Sketch_Colors();
    Plot_Open_Grafic(graphic_, -1e5, 1e5, 1e5, -1e5, 1.0, 1.0, 0.0, nullptr);
    Plot_Set_Extended_Records(1);
    head_ = Stream_Bytes(graphic_).size();
  }

  // Every top-level group that holds a dimension: its first line (the
  // dimension line, 0.1 mm longer at both ends) and its first text.
  std::vector<Dim> Dimensions() {
    std::vector<Dim> found;
    int depth = 0;
    bool line_seen = false;
    Dim d{};
    std::vector<double> line;
    for (const std::string &l : Record_Lines()) {
      if (l == " 30") {
        if (depth++ == 0) line_seen = false, d = Dim{};
      } else if (l == " 31") {
        if (--depth == 0 && line_seen && !d.text.empty()) found.push_back(d);
      } else if (l.rfind(" 1 ", 0) == 0 && !line_seen) {
        line = Numbers(l);
        const double len = std::hypot(line[3] - line[1], line[4] - line[2]);
        const double ux = (line[3] - line[1]) / len, uy = (line[4] - line[2]) / len;
        d.x1 = line[1] + 0.1 * ux, d.y1 = line[2] + 0.1 * uy;
        d.x2 = line[3] - 0.1 * ux, d.y2 = line[4] - 0.1 * uy;
        line_seen = true;
      } else if (d.text.empty() && !Framed_Text(l).empty()) {
        d.text = Framed_Text(l);
      }
    }
    return found;
  }
  std::vector<Dim> On_Row(double y) {
    std::vector<Dim> row;
    for (const Dim &d : Dimensions())
      if (std::fabs(d.y1 - y) < 1e-3 && std::fabs(d.y2 - y) < 1e-3) row.push_back(d);
    return row;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const std::string &l : Record_Lines())
      if (!Framed_Text(l).empty()) texts.push_back(Framed_Text(l));
    return texts;
  }
  // Centres of the filled dots (32-point polygons) and the colour before each.
  struct Dot {
    double x, y;
    std::string color;
  };
  std::vector<Dot> Dots() {
    std::vector<Dot> dots;
    std::string color;
    for (const std::string &l : Record_Lines()) {
      if (l.rfind("50 ", 0) == 0) color = l;
      if (l.rfind(" 18 32 ", 0) != 0) continue;
      const std::vector<double> v = Numbers(l);
      double sx = 0, sy = 0;
      for (int k = 0; k < 32; ++k) sx += v[2 + 2 * k], sy += v[3 + 2 * k];
      dots.push_back({sx / 32.0, sy / 32.0, color});
    }
    return dots;
  }
  void Expect_Balanced_Finite() {
    int depth = 0;
    for (const std::string &l : Record_Lines()) {
      if (l == " 30") ++depth;
      if (l == " 31") --depth;
      EXPECT_GE(depth, 0);
      EXPECT_EQ(l.find("nan"), std::string::npos) << l;
      EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
    EXPECT_EQ(depth, 0);
  }
};

TEST_F(JointSketchMarksTest, VerticalSectionMarkSpansTheEndPlateOneCentimetreInFront) {
  // Right side "A": x = 1000 + 20 + 100, from 600 + 20 + 20 down to 200 - 20 - 90.
  Hand_Side("twosided_153_01.INP", 0);
  Draw_Sketch_Section_Marks(&side);
  Expect_Balanced_Finite();
  std::vector<std::string> lines = Record_Lines();
  bool main_line = false, tick = false;
  for (const std::string &l : lines) {
    main_line |= l == " 1  1120.000000 640.000000 1120.000000 90.000000";
    tick |= l == " 1  1119.600000 640.000000 1120.000000 640.000000"; // size -0.2 to -x
  }
  EXPECT_TRUE(main_line);
  EXPECT_TRUE(tick);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "A"}));

  // Left side of the two-sided joint: "B", size +0.2, at 700 - 120.
  Hand_Side("twosided_153_01.INP", 1);
  Draw_Sketch_Section_Marks(&side);
  main_line = tick = false;
  for (const std::string &l : Record_Lines()) {
    main_line |= l == " 1  580.000000 640.000000 580.000000 90.000000";
    tick |= l == " 1  580.400000 640.000000 580.000000 640.000000";
  }
  EXPECT_TRUE(main_line);
  EXPECT_TRUE(tick);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"B", "B"}));
}

TEST_F(JointSketchMarksTest, WeldedSideWithoutPlateMarksOneCentimetreBeforeTheFace) {
  Hand_Side("twosided_153_01.INP", 0);
  side.connection_kind = CONNECTION_WELDED;
  Draw_Sketch_Section_Marks(&side);
  bool main_line = false;
  for (const std::string &l : Record_Lines())
    main_line |= l == " 1  1100.000000 620.000000 1100.000000 180.000000";
  EXPECT_TRUE(main_line);
}

TEST_F(JointSketchMarksTest, ReferenceMarksFollowTheReferenceKind) {
  // Kind -1 and kinds outside 0-4: nothing but the colour.
  for (int kind : {-1, 3, 7}) {
    Hand_Side("twosided_153_01.INP", 0, kind);
    Draw_Sketch_Reference_Marks(&side);
    EXPECT_TRUE(Dots().empty()) << kind;
  }
  // Kind 0: blue at the face on the beam axis (1000, 200 + 200) and on the
  // column axis (1000 - 300 + 150) at the force levels 6.75 and 6.75 + 386.5.
  Hand_Side("twosided_153_01.INP", 0, 0);
  Draw_Sketch_Reference_Marks(&side);
  Expect_Balanced_Finite();
  std::vector<Dot> dots = Dots();
  ASSERT_EQ(dots.size(), 3u);
  const double expected[3][2] = {{1000.0, 400.0}, {850.0, 593.25}, {850.0, 206.75}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(dots[k].x, expected[k][0], 1e-4);
    EXPECT_NEAR(dots[k].y, expected[k][1], 1e-4);
    EXPECT_EQ(dots[k].color, "50 30 30 255");
  }
  // Kind 1: one red dot where the beam axis meets the column axis.
  Hand_Side("twosided_153_01.INP", 0, 1);
  Draw_Sketch_Reference_Marks(&side);
  dots = Dots();
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].x, 850.0, 1e-4);
  EXPECT_NEAR(dots[0].y, 400.0, 1e-4);
  EXPECT_EQ(dots[0].color, "50 255 50 50");
}

TEST_F(JointSketchMarksTest, ColumnChainAddsUpToTheColumnDepth) {
  // Stiffeners over the clear depth: 19 + 262 + 19 = 300 on row y_1, the
  // depth 300 on y_2, the end plate 20 after it on y_2.
  Hand_Side("twosided_153_01.INP", 0);
  model->Geometry.Column.Transverse_Stiffeners = 1;
  model->Geometry.Column.Transverse_Stiffener.l = 0.0;
  Draw_Sketch_Dimensions(&side);
  Expect_Balanced_Finite();
  double sum = 0.0;
  std::vector<Dim> row1 = On_Row(1260.0);
  ASSERT_EQ(row1.size(), 3u);
  for (const Dim &d : row1) sum += std::fabs(d.x2 - d.x1);
  EXPECT_NEAR(sum, 300.0, 1e-3);
  EXPECT_EQ(row1[0].text, "19");
  EXPECT_EQ(row1[1].text, "19");
  EXPECT_EQ(row1[2].text, "262");
  std::vector<Dim> row2 = On_Row(1320.0);
  ASSERT_EQ(row2.size(), 2u);
  EXPECT_EQ(row2[0].text, "300");
  EXPECT_NEAR(row2[0].x1, 1000.0, 1e-3);
  EXPECT_NEAR(row2[0].x2, 700.0, 1e-3);
  EXPECT_EQ(row2[1].text, "20");
  EXPECT_NEAR(row2[1].x1, 1020.0, 1e-3);
  EXPECT_NEAR(row2[1].x2, 1000.0, 1e-3);

  // The left side of the whole joint leaves the column to the right side:
  // only its end plate, on y_1 + 0.6 c, from 700 to 680.
  Hand_Side("twosided_153_01.INP", 1);
  Draw_Sketch_Dimensions(&side);
  std::vector<Dim> all = Dimensions();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].text, "20");
  EXPECT_NEAR(all[0].y1, 1320.0, 1e-3);
  EXPECT_NEAR(all[0].x1, 700.0, 1e-3);
  EXPECT_NEAR(all[0].x2, 680.0, 1e-3);
}

TEST_F(JointSketchMarksTest, LabelsOfWebPlatesAndAngles) {
  const struct {
    int web_plates;
    const char *caption;
  } captions[] = {{0, nullptr},
                  {1, "Stegblechverstärkung (einseitig), t = 12.0 mm"},
                  {2, "Stegblechverstärkung (beidseitig), t = 12.0 mm"}};
  for (const auto &c : captions) {
    Hand_Side("twosided_153_01.INP", 0);
    side.column_web_plates = c.web_plates;
    side.column_web_plate.t = 12.0;
    Draw_Sketch_Dimensions(&side);
    std::vector<std::string> texts = Texts();
    const bool found =
        std::find(texts.begin(), texts.end(), c.caption ? c.caption : "") != texts.end();
    EXPECT_EQ(found, c.caption != nullptr) << c.web_plates;
  }
  // Beam angle 9.6° rounds to "10°"; a flag with 0° still writes "0°".
  for (double degrees : {9.6, 0.0}) {
    Hand_Side("twosided_153_01.INP", 0);
    model->Geometry.Side[0].Beam_Angle = degrees;
    side.beam_angle = 1;
    side.alpha_b = degrees * M_PI / 180.0;
    side.cos_b = std::cos(side.alpha_b), side.sin_b = std::sin(side.alpha_b);
    side.tan_b = std::tan(side.alpha_b);
    Draw_Sketch_Dimensions(&side);
    Expect_Balanced_Finite();
    std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), degrees > 1 ? "10°" : "0°"), texts.end());
  }
}
