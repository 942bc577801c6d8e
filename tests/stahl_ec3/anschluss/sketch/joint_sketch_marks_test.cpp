// Section marks, dimension chains and labels, force reference marks of the
// elevation of one side. The side is set up by hand on a fixture joint
// (HE300B column, IPE400 beams, end plate 20 x 510 with projections 90 / 20)
// at 1:10, so that one paper centimetre is 100 mm.

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"

namespace {

struct Dim {
  double x1, y1, x2, y2; // measured points
  std::string text;      // whole millimetres
};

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
        line = Record_Numbers(l);
        const double len = std::hypot(line[3] - line[1], line[4] - line[2]);
        const double ux = (line[3] - line[1]) / len, uy = (line[4] - line[2]) / len;
        d.x1 = line[1] + 0.1 * ux, d.y1 = line[2] + 0.1 * uy;
        d.x2 = line[3] - 0.1 * ux, d.y2 = line[4] - 0.1 * uy;
        line_seen = true;
      } else if (d.text.empty() && !Record_Text(l).empty()) {
        d.text = Record_Text(l);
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
      if (!Record_Text(l).empty()) texts.push_back(Record_Text(l));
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
      const std::vector<double> v = Record_Numbers(l);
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

// The elements on sides set up by the frame from the fixture joints.
class JointSketchMarksSetupTest : public JointSketchMarksTest {
protected:
  // Every plotted line " 1  x1 y1 x2 y2".
  std::vector<std::vector<double>> Lines() {
    std::vector<std::vector<double>> lines;
    for (const std::string &l : Record_Lines())
      if (l.rfind(" 1 ", 0) == 0) {
        std::vector<double> v = Record_Numbers(l);
        if (v.size() == 5) lines.push_back({v[1], v[2], v[3], v[4]});
      }
    return lines;
  }
  bool Has_Line(double x1, double y1, double x2, double y2, double tol = 1e-3) {
    for (const std::vector<double> &l : Lines())
      if (std::fabs(l[0] - x1) < tol && std::fabs(l[1] - y1) < tol && std::fabs(l[2] - x2) < tol &&
          std::fabs(l[3] - y2) < tol)
        return true;
    return false;
  }
  void Dump() {
    for (const std::string &l : Record_Lines()) printf("%s\n", l.c_str());
  }
};

TEST_F(JointSketchMarksSetupTest, StiffenedColumnChainAddsUpToTheColumnDepth) {
  // HE 280 A column (h 270, t_f 13), stiffeners over the clear depth
  // 270 - 2 * 13 = 244; end plate 20 after the depth on y_2.
  Setup_Side("sketch_stiffened_153_01.INP", 153, 0);
  Draw_Sketch_Dimensions(&side);
  Expect_Balanced_Finite();
  const double x_F = side.x_F;
  const std::vector<Dim> row1 = On_Row(side.y_1);
  ASSERT_EQ(row1.size(), 3u);
  const struct {
    double x1, x2;
    const char *text;
  } pieces[] = {
      {x_F - 257.0, x_F - 270.0, "13"}, {x_F, x_F - 13.0, "13"}, {x_F - 13.0, x_F - 257.0, "244"}};
  double sum = 0.0;
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(row1[k].x1, pieces[k].x1, 1e-3) << k;
    EXPECT_NEAR(row1[k].x2, pieces[k].x2, 1e-3) << k;
    EXPECT_EQ(row1[k].text, pieces[k].text) << k;
    sum += std::fabs(row1[k].x2 - row1[k].x1);
  }
  EXPECT_NEAR(sum, 270.0, 1e-3);
  const std::vector<Dim> row2 = On_Row(side.y_2);
  ASSERT_EQ(row2.size(), 2u);
  EXPECT_EQ(row2[0].text, "270");
  EXPECT_NEAR(row2[0].x2 - row2[0].x1, -270.0, 1e-3);
  EXPECT_EQ(row2[1].text, "20");
  EXPECT_NEAR(row2[1].x1, x_F + 20.0, 1e-3);
  EXPECT_NEAR(row2[1].x2, x_F, 1e-3);
}

TEST_F(JointSketchMarksSetupTest, CoverPlateChainsAddUp) {
  // Flange sets with outer plates 400 long (8 thick on top), web plates
  // 190 high on HE 280 A beams (h 270, z_s 135) of equal profile.
  Setup_Side("sketch_coverplate_165_01.INP", 165, 0);
  ASSERT_TRUE(Cover_Plate_Splice);
  Draw_Sketch_Dimensions(&side);
  Expect_Balanced_Finite();
  std::vector<Dim> dims = Dimensions();
  ASSERT_EQ(dims.size(), 4u);
  // The plate length, centred on the joint line, on y_1.
  EXPECT_NEAR(dims[0].x1, side.x_F + 200.0, 1e-3);
  EXPECT_NEAR(dims[0].x2, side.x_F - 200.0, 1e-3);
  EXPECT_NEAR(dims[0].y1, side.y_1, 1e-3);
  EXPECT_EQ(dims[0].text, "400");
  // Only the chain beside the left beam: above the web plate from the
  // beam's top edge y_O + 8, the web plate 135 +- 95 about its axis, below.
  const double x = side.x_F + 60.0 + side.l_s, y_e = side.y_O + 8.0, y_c = y_e + 135.0;
  const struct {
    double y1, y2;
    const char *text;
  } chain[] = {
      {y_c - 95.0, y_c + 95.0, "190"}, {y_e, y_c - 95.0, "40"}, {y_c + 95.0, y_e + 270.0, "40"}};
  double sum = 0.0;
  for (int k = 0; k < 3; ++k) {
    const Dim &d = dims[k + 1];
    EXPECT_NEAR(d.x1, x, 1e-3) << k;
    EXPECT_NEAR(d.x2, x, 1e-3) << k;
    EXPECT_NEAR(d.y1, chain[k].y1, 1e-3) << k;
    EXPECT_NEAR(d.y2, chain[k].y2, 1e-3) << k;
    EXPECT_EQ(d.text, chain[k].text) << k;
    sum += d.y2 - d.y1;
  }
  EXPECT_NEAR(sum, 270.0, 1e-3);

  // A gap of 10 moves the plate length a row down; a shorter top plate
  // (300) is dimensioned above the beam as well.
  model->Geometry.Beam_Gap = 10.0;
  model->Geometry.Cover_Top.Outer_Plate.l = 300.0;
  Setup_Model_Side(0);
  Draw_Sketch_Dimensions(&side);
  Expect_Balanced_Finite();
  dims = Dimensions();
  ASSERT_GE(dims.size(), 3u);
  EXPECT_NEAR(dims[0].x1, side.x_F + 5.0, 1e-3);
  EXPECT_NEAR(dims[0].x2, side.x_F - 5.0, 1e-3);
  EXPECT_NEAR(dims[0].y1, side.y_1, 1e-3);
  EXPECT_NEAR(dims[1].x1 - dims[1].x2, 400.0, 1e-3);
  EXPECT_NEAR(dims[1].y1, side.y_1 + 60.0, 1e-3);
  EXPECT_NEAR(dims[2].x1, side.x_F + 150.0, 1e-3);
  EXPECT_NEAR(dims[2].x2, side.x_F - 150.0, 1e-3);
  EXPECT_NEAR(dims[2].y1, -30.0, 1e-3);
}

TEST_F(JointSketchMarksSetupTest, HaunchLengthAndAngleLabels) {
  // Frame corner, HE 300 A column (h 290 = l_s), end plate 25, haunch 1000
  // long at 10° with a 12.7 flange: 1000 + 145 > 3 * 290 is a long haunch.
  Setup_Side("framecorner_154_01.INP", 154, 0);
  ASSERT_EQ(side.long_haunch, 1);
  Draw_Sketch_Dimensions(&side);
  Expect_Balanced_Finite();
  const std::string records = Records();
  EXPECT_NE(records.find("\xAELv = 1000.0 mm\xAF"), std::string::npos);
  // The label stands one centimetre beyond the face on the chain's row.
  bool placed = false;
  for (const std::string &l : Record_Lines())
    if (l.find("Lv =") != std::string::npos) {
      const std::vector<double> v = Record_Numbers(l);
      placed = v.size() > 2 && std::fabs(v[1] - (side.x_F + 100.0)) < 1e-3 &&
               std::fabs(v[2] - side.y_2) < 1e-3;
    }
  EXPECT_TRUE(placed);
  for (const Dim &d : Dimensions()) EXPECT_NE(d.text, "1000");
  // The haunch angle at a = 300 along the haunch from the end plate's face.
  const double tan_v = std::tan(10.0 * M_PI / 180.0);
  const double ax = side.x_F + 300.0 + 25.0, ay = side.y_U - 300.0 * tan_v;
  EXPECT_TRUE(Has_Line(ax, ay, ax + 50.0, ay));
  EXPECT_NE(records.find("\xAE"
                         "10\xF8\xAF"),
            std::string::npos);
  const double mx = ax + 300.0, my = ay - 300.0 * tan_v;
  const double nx = mx - 12.7 * std::sin(10.0 * M_PI / 180.0),
               ny = my - 12.7 * std::cos(10.0 * M_PI / 180.0);
  bool flange = false;
  for (const Dim &d : Dimensions())
    flange |= std::fabs(d.x1 - mx) < 1e-3 && std::fabs(d.y1 - my) < 1e-3 &&
              std::fabs(d.x2 - nx) < 1e-3 && std::fabs(d.y2 - ny) < 1e-3;
  EXPECT_TRUE(flange);

  // A haunch of 200 is dimensioned along the beam after the end plate.
  model->Geometry.Side[0].Haunch_Length = 200.0;
  Setup_Model_Side(0);
  ASSERT_EQ(side.long_haunch, 0);
  Draw_Sketch_Dimensions(&side);
  EXPECT_EQ(Records().find("Lv ="), std::string::npos);
  bool haunch = false;
  for (const Dim &d : On_Row(side.y_2))
    haunch |= d.text == "200" && std::fabs(d.x1 - (side.x_F + 225.0)) < 1e-3 &&
              std::fabs(d.x2 - (side.x_F + 25.0)) < 1e-3;
  EXPECT_TRUE(haunch);
}

TEST_F(JointSketchMarksSetupTest, DiagonalCornerMarksAlongTheMitrePlate) {
  // End plate 25 thick, 20 below the lower flange, at a mitre of 45°.
  Read_Fixture("framecorner_154_01.INP", 154);
  model->Geometry.Variant = VARIANT_DIAGONAL;
  model->Geometry.Side[0].Connection_Angle = 45.0;
  Setup_Model_Side(0);
  ASSERT_TRUE(Corner_Joint_Diagonal);
  Draw_Sketch_Section_Marks(&side);
  Expect_Balanced_Finite();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "A"}));
  const double r = std::sqrt(0.5), a = 25.0 + 60.0, l = side.side->End_Plate.l;
  const double ox = side.x_F + a * r, oy = side.y_U - a * r;
  EXPECT_TRUE(Has_Line(ox + 20.0 * r, oy + 20.0 * r, ox + (20.0 - l) * r, oy + (20.0 - l) * r));
}

TEST_F(JointSketchMarksSetupTest, HorizontalConnectionHasASecondMarkAtTheColumnFoot) {
  // Horizontal frame corner: "A" in front of the end plate (25 + 100), the
  // lower end 0.2 c below the beam; "B" across the column foot from
  // V = a_3 sqrt 2 + 20 + L_v beyond the face to U = 20 + h_c before it.
  Read_Fixture("framecorner_154_01.INP", 154);
  model->Geometry.Variant = VARIANT_HORIZONTAL;
  Setup_Model_Side(0);
  ASSERT_TRUE(Corner_Joint_Horizontal);
  Draw_Sketch_Section_Marks(&side);
  Expect_Balanced_Finite();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "A", "B", "B"}));
  EXPECT_TRUE(Has_Line(side.x_F + 125.0, side.y_U + 20.0, side.x_F + 125.0, side.y_O - 20.0));
  const double V = side.side->Weld_Flange_Bottom.a * std::sqrt(2.0) + 20.0 + 1000.0;
  EXPECT_TRUE(Has_Line(side.x_F + V, side.H, side.x_F - 310.0, side.H));
}

TEST_F(JointSketchMarksSetupTest, LeftHorizontalConnectionMirrorsBothMarks) {
  Read_Fixture("framecorner_left_154_01.INP", 154);
  model->Geometry.Variant = VARIANT_HORIZONTAL;
  Setup_Model_Side(1);
  ASSERT_TRUE(Corner_Joint_Horizontal);
  ASSERT_EQ(side.s, -1.0);
  const Connection_Side &cs = *side.side;
  Draw_Sketch_Section_Marks(&side);
  Expect_Balanced_Finite();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "A", "B", "B"}));
  const double t_p = cs.End_Plate.t;
  EXPECT_TRUE(
      Has_Line(side.x_F - t_p - 100.0, side.y_U + 20.0, side.x_F - t_p - 100.0, side.y_O - 20.0));
  const double L_v = cs.Haunch_Present ? cs.Haunch_Length : 0.0;
  const double L_v2 = cs.Haunch_Present && cs.Haunch_Both_Sides ? L_v : 0.0;
  const double V = cs.Weld_Flange_Bottom.a * std::sqrt(2.0) + 20.0 + L_v;
  const double U = L_v2 + 20.0 + side.h_c;
  EXPECT_TRUE(Has_Line(side.x_F - V, side.H, side.x_F + U, side.H));
}

TEST_F(JointSketchMarksSetupTest, HorizontalReferenceDotsOnTheColumnFlanges) {
  // Horizontal frame corner with its haunch: the corner of the system lines.
  Read_Fixture("framecorner_154_01.INP", 154);
  model->Geometry.Variant = VARIANT_HORIZONTAL;
  Setup_Model_Side(0);
  Joint_Sketch_X[2] = 123.0, Joint_Sketch_Y[2] = 456.0;
  Draw_Sketch_Reference_Marks(&side);
  Expect_Balanced_Finite();
  std::vector<Dot> dots = Dots();
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].x, 123.0, 1e-4);
  EXPECT_NEAR(dots[0].y, 456.0, 1e-4);

  // Without the haunch: the centre of the near flange (14 thick) on the axis.
  model->Geometry.Side[0].Haunch_Present = 0;
  Setup_Model_Side(0);
  Draw_Sketch_Reference_Marks(&side);
  dots = Dots();
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].x, side.x_F - 7.0, 1e-4);
  EXPECT_NEAR(dots[0].y, side.y_O + side.z_b, 1e-4);

  // Horizontal T-joint, beam at 10°: both flange centres on the beam's
  // slope, moved by d_e = (h - z_s) sin 10°, and the lower force level.
  model->Geometry.Configuration = JOINT_T_JOINT;
  model->Geometry.Side[0].Beam_Inclined = 1;
  model->Geometry.Side[0].Beam_Angle = 10.0;
  Setup_Model_Side(0);
  ASSERT_TRUE(T_Joint_Horizontal);
  Draw_Sketch_Reference_Marks(&side);
  Expect_Balanced_Finite();
  dots = Dots();
  ASSERT_EQ(dots.size(), 3u);
  const Profile_Record &beam = side.side->Beam;
  const double t = std::tan(10.0 * M_PI / 180.0);
  const double d_e = (beam.h - beam.z_s) * std::sin(10.0 * M_PI / 180.0);
  const double by = side.y_O + side.z_b, q = d_e + 290.0 - 7.0;
  EXPECT_NEAR(dots[0].x, side.x_F - 7.0 - d_e, 1e-4);
  EXPECT_NEAR(dots[0].y, by + (7.0 + d_e) * t, 1e-4);
  EXPECT_NEAR(dots[1].x, side.x_F - q, 1e-4);
  EXPECT_NEAR(dots[1].y, by + q * t, 1e-4);
  const Column_Part &col = model->Geometry.Column;
  EXPECT_NEAR(dots[2].x, side.x_F - 290.0 + 145.0, 1e-4);
  EXPECT_NEAR(dots[2].y, side.y_O + col.Upper_Stiffener_Line + col.Stiffener_Distance, 1e-4);
}
