// The beam and its stiffeners in the elevation of the joint sketch.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/sketch_colors.h"

namespace {

// One record of the block as the elements write it: a line with the width
// class and colour in force, a filled polygon with its colour, or a text.
struct Drawn {
  int code = 0;          // 1 line, 18 polygon, 9 text
  std::vector<double> v; // x1 y1 x2 y2, or the polygon's points, or x y
  int width = -1;
  std::string color; // "r g b" of the last colour record
  std::string text;
  int alignment = 0;
};

std::vector<Drawn> Parse(const std::vector<std::string> &lines) {
  std::vector<Drawn> out;
  int width = -1;
  std::string color;
  for (const std::string &line : lines) {
    std::istringstream in(line);
    std::string head;
    in >> head;
    if (head == "4")
      in >> width;
    else if (head == "50") {
      int r, g, b;
      in >> r >> g >> b;
      color = std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
    } else if (head == "1" || head == "18" || head == "9") {
      Drawn d;
      d.code = std::stoi(head);
      d.width = width;
      d.color = color;
      int n = d.code == 1 ? 4 : 0;
      if (d.code == 18) {
        in >> n;
        n *= 2;
      }
      if (d.code == 9) {
        double x, y, x2, y2;
        in >> x >> y >> x2 >> y2 >> d.alignment;
        d.v = {x, y};
        const size_t open = line.find('\xae'), close = line.rfind('\xaf');
        if (open != std::string::npos && close != std::string::npos && close > open)
          d.text = line.substr(open + 1, close - open - 1);
      }
      for (int i = 0; i < n; ++i) {
        double value;
        in >> value;
        d.v.push_back(value);
      }
      out.push_back(d);
    }
  }
  return out;
}

std::string Rgb(int slot) {
  const Sketch_Color &c = Sketch_Color_Table[slot];
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

bool Near(double a, double b) {
  return std::fabs(a - b) < 0.01;
}

// The line between the two points (either way round), or null.
const Drawn *Find_Line(const std::vector<Drawn> &drawn, double x1, double y1, double x2,
                       double y2) {
  for (const Drawn &d : drawn) {
    if (d.code != 1) continue;
    const std::vector<double> &v = d.v;
    if ((Near(v[0], x1) && Near(v[1], y1) && Near(v[2], x2) && Near(v[3], y2)) ||
        (Near(v[0], x2) && Near(v[1], y2) && Near(v[2], x1) && Near(v[3], y1)))
      return &d;
  }
  return nullptr;
}

// The filled polygon with exactly these corners in this order, or null.
const Drawn *Find_Polygon(const std::vector<Drawn> &drawn, const std::vector<double> &corners) {
  for (const Drawn &d : drawn) {
    if (d.code != 18 || d.v.size() != corners.size()) continue;
    bool same = true;
    for (size_t i = 0; i < corners.size() && same; ++i) same = Near(d.v[i], corners[i]);
    if (same) return &d;
  }
  return nullptr;
}

int Count(const std::vector<Drawn> &drawn, int code) {
  int n = 0;
  for (const Drawn &d : drawn) n += d.code == code;
  return n;
}

int Count_Lines(const std::vector<std::string> &lines, const char *line) {
  int n = 0;
  for (const std::string &l : lines) n += l == line;
  return n;
}

class BeamSketchTest : public JointSketchTest {
protected:
  // Reads the fixture and sets side index up by hand at 1:10 (c = 100 mm):
  // face at x 1000, top edge at y 200, 300 mm of beam shown, no angles.
  void Hand_Setup(const char *fixture, int application, int index) {
    Read_Fixture(fixture, application);
    Hand_Setup_Model(index);
  }
  void Hand_Setup_Model(int index) {
    Init_Sketch_Colors();
    Joint_Sketch_Palette = Joint_Sketch_Palette_Record{
        Sketch_Light_Blue, Sketch_Fill_Section, Sketch_Blue,  Sketch_Fill_Marked,
        Sketch_Light_Grey, Sketch_Fill_Marked,  Sketch_Slate, Sketch_Fill_Weld,
        Sketch_Green,      Sketch_Fill_Washer,  Sketch_Grey,  64,
        Sketch_Brown,      Sketch_Fill_Marked};
    Corner_Joint_Horizontal = Corner_Joint_Vertical_Welded = Corner_Joint_Diagonal = 0;
    T_Joint_Horizontal = T_Joint_Vertical = Cover_Plate_Splice = Identical_Splice_Halves = 0;
    Sketch_Scale = 0.01;
    Sketch_Cm = 100.0;
    Side_Sign = index == 0 ? 1.0 : -1.0;
    frame = Joint_Sketch_Frame();
    frame.model = model;
    frame.geometry = &model->Geometry;
    frame.document = graphic_;
    frame.result_extent = 2;
    frame.side_selector = 2;
    Joint_Geometry_Block *g = &model->Geometry;
    const Connection_Side *cs = &g->Side[index];
    side = Joint_Sketch_Side();
    side.frame = &frame;
    side.model = model;
    side.geometry = g;
    side.side = cs;
    side.has_column = g->Configuration != JOINT_BEAM_SPLICE;
    side.column = side.has_column ? &g->Column : nullptr;
    side.document = graphic_;
    side.index = index;
    side.drawn = 1;
    side.c = 100.0;
    side.s = Side_Sign;
    side.connection_kind = cs->Connection_Kind;
    side.haunch = cs->Haunch_Present;
    side.haunch_both = cs->Haunch_Both_Sides;
    side.beam_angle = cs->Beam_Inclined;
    side.alpha_b = side.beam_angle ? cs->Beam_Angle * 0.017453292519943295 : 0.0;
    side.cos_b = std::cos(side.alpha_b);
    side.sin_b = std::sin(side.alpha_b);
    side.tan_b = std::tan(side.alpha_b);
    side.alpha_v = side.haunch ? cs->Haunch_Angle * 0.017453292519943295 : 0.0;
    side.cos_v = std::cos(side.alpha_v);
    side.sin_v = std::sin(side.alpha_v);
    side.tan_v = std::tan(side.alpha_v);
    const Profile_Record &cut = side.haunch ? cs->Connection_Section : cs->Beam;
    side.h_ges = cut.h;
    side.t_fo = cut.t_fo;
    side.t_fu = cut.t_fu;
    side.x_F = 1000.0;
    side.y_O = 200.0;
    side.y_U = side.y_O + side.h_ges;
    side.H = 800.0;
    side.y_1 = side.H + 60.0;
    side.y_2 = side.H + 120.0;
    side.y_cap = side.H + 180.0;
    side.l_s = 300.0;
    if (side.has_column) {
      side.h_c = g->Column.Profile.h;
      side.t_fo_c = g->Column.Profile.t_fo;
      side.t_fu_c = g->Column.Profile.t_fu;
    }
    Reopen();
  }
  // A fresh block with colour records after the set-up (edits of side).
  void Reopen() {
    if (graphic_) fclose(graphic_);
    graphic_ = tmpfile();
    ASSERT_NE(graphic_, nullptr);
    frame.document = side.document = graphic_;
    Reset_Plot_State();
    Plot_Open_Grafic(graphic_, -1e5, 1e5, 1e5, -1e5, 1.0, 1.0, 0.0, nullptr);
    Plot_Set_Extended_Records(1);
    head_ = Stream_Bytes(graphic_).size();
  }
  // Groups balanced, nothing non-finite.
  void Expect_Sound() {
    const std::vector<std::string> lines = Record_Lines();
    EXPECT_EQ(Count_Lines(lines, " 30"), Count_Lines(lines, " 31"));
    const std::string records = Records();
    EXPECT_EQ(records.find("nan"), std::string::npos) << records;
    EXPECT_EQ(records.find("inf"), std::string::npos) << records;
  }
  std::vector<Drawn> Drawing() { return Parse(Record_Lines()); }
  Connection_Side &Right() { return model->Geometry.Side[0]; }
};

// A dimension line between the two points: the layer draws it a little
// beyond its ends.
bool Has_Dimension(const std::vector<Drawn> &drawn, double x1, double y1, double x2, double y2) {
  for (const Drawn &d : drawn) {
    if (d.code != 1) continue;
    const std::vector<double> &v = d.v;
    auto close = [](double a, double b) { return std::fabs(a - b) < 0.5; };
    if ((close(v[0], x1) && close(v[1], y1) && close(v[2], x2) && close(v[3], y2)) ||
        (close(v[0], x2) && close(v[1], y2) && close(v[2], x1) && close(v[3], y1)))
      return true;
  }
  return false;
}

// Triangles filled in the weld colour.
int Weld_Triangles(const std::vector<Drawn> &drawn) {
  int n = 0;
  for (const Drawn &d : drawn)
    n += d.code == 18 && d.v.size() == 6 && d.color == Rgb(Joint_Sketch_Palette.Joint_Weld_Color);
  return n;
}

std::vector<std::string> Texts(const std::vector<Drawn> &drawn) {
  std::vector<std::string> texts;
  for (const Drawn &d : drawn)
    if (d.code == 9) texts.push_back(d.text);
  return texts;
}

// IPE 400 (h 400, t_f 13.5) on an end plate of 20 mm: the beam starts at
// x_S = 1020, its web area is 300 x 400.
TEST_F(BeamSketchTest, StraightBeamIsARectangleWithFlangesAndName) {
  Hand_Setup("endplate_153_01.INP", 153, 0);
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  const std::string web = Rgb(Sketch_Light_Blue), flange = Rgb(Sketch_Blue);
  const Drawn *area = Find_Polygon(d, {1020, 200, 1020, 600, 1320, 600, 1320, 200});
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->color, web);
  const Drawn *top = Find_Polygon(d, {1020, 200, 1020, 213.5, 1320, 213.5, 1320, 200});
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->color, flange);
  EXPECT_NE(Find_Polygon(d, {1020, 600, 1320, 600, 1320, 586.5, 1020, 586.5}), nullptr);
  EXPECT_EQ(Count(d, 18), 3);

  const Drawn *face = Find_Line(d, 1020, 200, 1020, 600);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->width, 2);
  EXPECT_EQ(face->color, Rgb(Sketch_Line_Color));
  const Drawn *cut = Find_Line(d, 1320, 200, 1320, 600);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->width, 1);
  EXPECT_EQ(cut->color, web);
  for (double y : {213.5, 200.0, 586.5, 600.0}) {
    const Drawn *edge = Find_Line(d, 1020, y, 1320, y);
    ASSERT_NE(edge, nullptr) << y;
    EXPECT_EQ(edge->width, 2) << y;
  }

  // The name ends at the cut end's upper corner, text below the point.
  ASSERT_EQ(Texts(d), std::vector<std::string>{"IPE400"});
  for (const Drawn &t : d)
    if (t.code == 9) {
      EXPECT_DOUBLE_EQ(t.v[0], 1320.0);
      EXPECT_DOUBLE_EQ(t.v[1], 200.0);
      EXPECT_EQ(t.alignment, Plot_Record_Alignment(PLOT_V_TOP, PLOT_H_RIGHT));
    }
  // The web-area corners are handed on.
  const double corners_x[4] = {1020, 1020, 1320, 1320}, corners_y[4] = {200, 600, 600, 200};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(side.Beam_X[k], corners_x[k]) << k;
    EXPECT_DOUBLE_EQ(side.Beam_Y[k], corners_y[k]) << k;
  }
}

TEST_F(BeamSketchTest, LeftSideIsMirroredAndNameStartsAtFarEnd) {
  Read_Fixture("endplate_153_01.INP", 153);
  model->Geometry.Side[1] = model->Geometry.Side[0];
  model->Geometry.Sides = SIDES_BOTH;
  Hand_Setup_Model(1);
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  EXPECT_NE(Find_Polygon(d, {980, 200, 980, 600, 680, 600, 680, 200}), nullptr);
  EXPECT_NE(Find_Line(d, 980, 200, 980, 600), nullptr);
  EXPECT_NE(Find_Line(d, 680, 200, 680, 600), nullptr);
  ASSERT_EQ(Texts(d), std::vector<std::string>{"IPE400"});
  for (const Drawn &t : d)
    if (t.code == 9) {
      EXPECT_DOUBLE_EQ(t.v[0], 680.0);
      EXPECT_EQ(t.alignment, Plot_Record_Alignment(PLOT_V_TOP, PLOT_H_LEFT));
    }
  EXPECT_DOUBLE_EQ(side.Beam_X[2], 680.0);
}

// A user profile whose name holds conversions is written as it stands.
TEST_F(BeamSketchTest, ProfileNameIsNotAFormat) {
  Read_Fixture("endplate_153_01.INP", 153);
  Right().Beam.profile_class = PROFILE_CLASS_CATALOGUE;
  std::memset(Right().Beam.name, ' ', sizeof Right().Beam.name - 1);
  std::memcpy(Right().Beam.name, "%s%n", 4);
  Right().Beam.name[sizeof Right().Beam.name - 1] = '\0';
  Hand_Setup_Model(0);
  Draw_Sketch_Beam(&side);
  EXPECT_EQ(Texts(Drawing()), std::vector<std::string>{"%s%n"});
}

TEST_F(BeamSketchTest, ParametricProfileHasNoName) {
  Read_Fixture("endplate_153_01.INP", 153);
  Right().Beam.profile_class = PROFILE_CLASS_PARAMETRIC;
  Hand_Setup_Model(0);
  Draw_Sketch_Beam(&side);
  EXPECT_TRUE(Texts(Drawing()).empty());
}

// A haunch of L_v 500 and depth 200 (tan α_v = 0.4) under the IPE 400.
class HaunchSketchTest : public BeamSketchTest {
protected:
  void Haunch(double t_fv, int both, int rolled) {
    Read_Fixture("endplate_153_01.INP", 153);
    Connection_Side &s = Right();
    s.Haunch_Present = 1;
    s.Haunch_Both_Sides = both;
    s.Haunch_Length = 500.0;
    s.Haunch_Angle = std::atan(0.4) / 0.017453292519943295;
    s.Haunch_Flange_Thickness = t_fv;
    s.Beam.rolled = rolled;
    s.Connection_Section = s.Beam;
    s.Connection_Section.h = both ? 800.0 : 600.0;
    Hand_Setup_Model(0);
  }
};

TEST_F(HaunchSketchTest, HaunchWithoutFlangeIsTheTriangleAndTwoEdges) {
  Haunch(0.0, 0, 0);
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  const Drawn *triangle = Find_Polygon(d, {1520, 600, 1020, 600, 1020, 800, 1520, 600});
  ASSERT_NE(triangle, nullptr);
  EXPECT_EQ(triangle->color, Rgb(Sketch_Light_Blue));
  for (const Drawn *edge :
       {Find_Line(d, 1020, 600, 1020, 800), Find_Line(d, 1020, 800, 1520, 600)}) {
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->width, 2);
    EXPECT_EQ(edge->color, Rgb(Sketch_Line_Color));
  }
  // Triangle, web area and two flanges; no haunch flange.
  EXPECT_EQ(Count(d, 18), 4);
  // The shown piece is l_s/2 + L_v = 650 long; the bottom flange starts at
  // the haunch end.
  EXPECT_NE(Find_Polygon(d, {1020, 200, 1020, 600, 1670, 600, 1670, 200}), nullptr);
  EXPECT_NE(Find_Polygon(d, {1520, 600, 1670, 600, 1670, 586.5, 1520, 586.5}), nullptr);
}

TEST_F(HaunchSketchTest, HaunchOnBothFlangesMovesTheWebDown) {
  Haunch(10.0, 1, 0);
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  const double q = 10.0 / std::cos(std::atan(0.4));
  EXPECT_NE(Find_Polygon(d, {1520, 800, 1020, 800, 1020, 1000, 1520, 800}), nullptr);
  EXPECT_NE(Find_Polygon(d, {1520, 400, 1020, 400, 1020, 200, 1520, 400}), nullptr);
  const Drawn *lower = Find_Polygon(d, {1020, 1000, 1520, 800, 1520, 800 - q, 1020, 1000 - q});
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(lower->color, Rgb(Sketch_Blue));
  EXPECT_NE(Find_Polygon(d, {1020, 200, 1520, 400, 1520, 400 + q, 1020, 200 + q}), nullptr);
  EXPECT_NE(Find_Line(d, 1520, 800 - q, 1020, 1000 - q), nullptr);
  // The web area starts d_h = 200 lower; the top flange at the haunch end.
  EXPECT_NE(Find_Polygon(d, {1020, 400, 1020, 800, 1670, 800, 1670, 400}), nullptr);
  EXPECT_NE(Find_Polygon(d, {1520, 400, 1520, 413.5, 1670, 413.5, 1670, 400}), nullptr);
}

// The haunch flange belongs to a welded beam; a rolled one shows none.
TEST_F(HaunchSketchTest, RolledBeamHasNoHaunchFlange) {
  Haunch(10.0, 0, 1);
  Draw_Sketch_Beam(&side);
  EXPECT_EQ(Count(Drawing(), 18), 4);
}

// Haunch and beam at the same angle: no haunch, and the beam as without.
TEST_F(HaunchSketchTest, NoAngleDifferenceLeavesTheHaunchOut) {
  Haunch(10.0, 0, 0);
  side.alpha_v = 0.0, side.cos_v = 1.0, side.sin_v = 0.0, side.tan_v = 0.0;
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  EXPECT_EQ(Count(d, 18), 3);
  EXPECT_NE(Find_Polygon(d, {1020, 200, 1020, 600, 1320, 600, 1320, 200}), nullptr);
}

// A beam splice drawn from its right side shows both halves, the name once.
TEST_F(BeamSketchTest, SpliceShowsBothHalvesAndTheNameOnce) {
  Read_Fixture("sketch_splice_161_01.INP", 161);
  ASSERT_EQ(model->Geometry.Configuration, JOINT_BEAM_SPLICE);
  Right().Connection_Kind = CONNECTION_END_PLATE;
  Right().End_Plate.t = 20.0;
  Right().Beam.profile_class = PROFILE_CLASS_CATALOGUE;
  Hand_Setup_Model(0);
  const double h = Right().Beam.h;
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  EXPECT_NE(Find_Polygon(d, {1020, 200, 1020, 200 + h, 1320, 200 + h, 1320, 200}), nullptr);
  EXPECT_NE(Find_Polygon(d, {980, 200, 980, 200 + h, 680, 200 + h, 680, 200}), nullptr);
  EXPECT_EQ(Texts(d).size(), 1u);
  // The later elements see the right half.
  EXPECT_DOUBLE_EQ(side.Beam_X[2], 1320.0);
  EXPECT_DOUBLE_EQ(Joint_Sketch_X[2], 1320.0);
}

// A welded splice dimensions the profile beyond the right half's cut end.
TEST_F(BeamSketchTest, WeldedSpliceDimensionsTheProfile) {
  Read_Fixture("sketch_splice_161_01.INP", 161);
  Right().Connection_Kind = CONNECTION_WELDED;
  Hand_Setup_Model(0);
  const double h = side.h_ges, t_fo = side.t_fo, t_fu = side.t_fu;
  ASSERT_GT(h, 100.0);
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  EXPECT_TRUE(Has_Dimension(d, 1360, 200, 1360, 200 + t_fo));
  EXPECT_TRUE(Has_Dimension(d, 1360, 200 + t_fo, 1360, 200 + h - t_fu));
  EXPECT_TRUE(Has_Dimension(d, 1360, 200 + h - t_fu, 1360, 200 + h));
  EXPECT_NE(Find_Polygon(d, {1000, 200, 1000, 200 + h, 700, 200 + h, 700, 200}), nullptr);
}

// Stiffeners of 10 mm in the IPE 400 of the end-plate joint (column
// HE 300 B: h_c 300, t_f 19).
class StiffenerSketchTest : public HaunchSketchTest {
protected:
  void Stiffener(double l_st, double a_f, double a_w, int far_flange) {
    Connection_Side &s = Right();
    s.Transverse_Stiffeners = 1;
    s.Transverse_Stiffener.t = 10.0;
    s.Transverse_Stiffener.l = l_st;
    s.Stiffener_Weld_Flange = a_f;
    s.Stiffener_Weld_Web = a_w;
    s.Beam_Stiffeners_Full_Depth = far_flange;
  }
  // The beam first (it hands on its corners), then the stiffeners alone.
  void Draw() {
    Draw_Sketch_Beam(&side);
    Reopen();
    Draw_Sketch_Beam_Stiffeners(&side);
  }
};

// At the haunch end: P4.x = P1.x + L_v - t_st/2 - (t_fv/2) / sin α_v.
TEST_F(StiffenerSketchTest, TransverseStiffenerOfClearWebDepthAtTheHaunchEnd) {
  Haunch(10.0, 0, 1);
  Stiffener(0.0, 0.0, 0.0, 0);
  Hand_Setup_Model(0);
  Draw();
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  const double x4 = 1020.0 + 500.0 - 5.0 - 5.0 / 0.371390676354104;
  const Drawn *plate = Find_Polygon(d, {x4, 586.5, x4 + 10, 586.5, x4 + 10, 213.5, x4, 213.5});
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->color, Rgb(Sketch_Light_Grey));
  EXPECT_NE(Find_Line(d, x4, 213.5, x4 + 10, 213.5), nullptr);
  // Thickness at 30 % of l = 373, the length 0.6 c beside the plate.
  EXPECT_TRUE(Has_Dimension(d, x4, 586.5 - 0.3 * 373.0, x4 + 10, 586.5 - 0.3 * 373.0));
  EXPECT_TRUE(Has_Dimension(d, x4 + 60, 586.5, x4 + 60, 213.5));
}

TEST_F(StiffenerSketchTest, FlangeWeldsFollowThroatAndFarFlangeSwitch) {
  struct Case {
    double a_f;
    int far_flange;
    int triangles;
    bool length_dimension;
  } cases[] = {{4.0, 0, 2, true}, {4.0, 1, 4, false}, {10.0, 0, 0, true}, {9.998, 1, 4, false}};
  for (const Case &k : cases) {
    Read_Fixture("endplate_153_01.INP", 153);
    Stiffener(200.0, k.a_f, 0.0, k.far_flange);
    Hand_Setup_Model(0);
    Draw();
    Expect_Sound();
    const std::vector<Drawn> d = Drawing();
    EXPECT_EQ(Weld_Triangles(d), k.triangles) << k.a_f << " " << k.far_flange;
    // Without a haunch the plate stands at the face: P4 = (1015, 586.5).
    EXPECT_EQ(Has_Dimension(d, 1075, 586.5, 1075, 386.5), k.length_dimension) << k.far_flange;
  }
  // The triangle at P4 lies in the corner of bottom flange and plate face.
  EXPECT_NE(Find_Polygon(Drawing(), {1015, 586.5, 1015 - 9.998 * 1.414213562373095, 586.5, 1015,
                                     586.5 - 9.998 * 1.414213562373095}),
            nullptr);
}

TEST_F(StiffenerSketchTest, NothingWithoutTheSwitch) {
  Read_Fixture("endplate_153_01.INP", 153);
  Stiffener(0.0, 4.0, 4.0, 0);
  Right().Transverse_Stiffeners = 0;
  Hand_Setup_Model(0);
  Draw();
  EXPECT_EQ(Records(), "");
}

// The stiffener's offsets divide by sin(α_v - α_b): none at 0.
TEST_F(StiffenerSketchTest, HaunchWithoutAngleDifferenceDrawsNoStiffener) {
  Haunch(10.0, 0, 0);
  Stiffener(0.0, 4.0, 4.0, 0);
  Hand_Setup_Model(0);
  side.alpha_v = 0.0, side.cos_v = 1.0, side.sin_v = 0.0, side.tan_v = 0.0;
  Draw();
  EXPECT_EQ(Records(), "");
}

TEST_F(StiffenerSketchTest, DiagonalAngleLabelIsRoundedAndFollowsItsLeader) {
  struct Case {
    double angle;
    int type;
    const char *label;
    double direction; // of the leader on the right side
  } cases[] = {{10.45, 1, "11\xf8", 1.0}, {10.44, 1, "10\xf8", 1.0}, {10.44, 0, "10\xf8", -1.0}};
  for (const Case &k : cases) {
    Read_Fixture("endplate_153_01.INP", 153);
    Stiffener(0.0, 0.0, 0.0, 0);
    Right().Diagonal_Stiffeners = 1;
    Right().Diagonal_Stiffener.t = 10.0;
    Right().Diagonal_Angle = k.angle;
    Right().Diagonal_Type = k.type;
    Hand_Setup_Model(0);
    Draw();
    Expect_Sound();
    const std::vector<Drawn> d = Drawing();
    ASSERT_EQ(Texts(d), std::vector<std::string>{k.label}) << k.angle;
    for (const Drawn &t : d) {
      if (t.code != 9) continue;
      EXPECT_EQ(t.alignment,
                Plot_Record_Alignment(PLOT_V_BOTTOM, k.direction > 0 ? PLOT_H_LEFT : PLOT_H_RIGHT));
      // A leader of 0.5 c whose middle carries the text.
      const Drawn *leader =
          Find_Line(d, t.v[0] - 25.0 * k.direction, t.v[1], t.v[0] + 25.0 * k.direction, t.v[1]);
      EXPECT_NE(leader, nullptr);
    }
  }
}

// The diagonal's welds need a throat above 0.1 mm.
TEST_F(StiffenerSketchTest, DiagonalWeldsBelowTheirThresholdAreLeftOut) {
  for (double a : {0.05, 4.0}) {
    Read_Fixture("endplate_153_01.INP", 153);
    Stiffener(0.0, 0.0, 0.0, 0);
    Right().Diagonal_Stiffeners = 1;
    Right().Diagonal_Stiffener.t = 10.0;
    Right().Diagonal_Weld_Flange = a;
    Hand_Setup_Model(0);
    Draw();
    Expect_Sound();
    EXPECT_EQ(Weld_Triangles(Drawing()), a > 0.1 ? 4 : 0) << a;
  }
}

// Horizontal T-joint: plates at right angles over both column flanges,
// their feet on the bottom flange's inner face (y 586.5).
TEST_F(StiffenerSketchTest, TJointStiffenersStandOverTheColumnFlanges) {
  for (double l_st : {0.0, 200.0}) {
    Read_Fixture("endplate_153_01.INP", 153);
    Stiffener(l_st, 4.0, 0.0, 0);
    Hand_Setup_Model(0);
    T_Joint_Horizontal = 1;
    const double L = l_st > 0.0 ? l_st : 373.0;
    Draw_Sketch_Beam_Stiffeners(&side);
    Expect_Sound();
    const std::vector<Drawn> d = Drawing();
    // Far flange at 1000 - 300 + 9.5, near flange at 1000 - 9.5.
    for (double x4 : {704.5, 985.5}) {
      EXPECT_NE(Find_Polygon(d, {x4, 586.5, x4 + 10, 586.5, x4 + 10, 586.5 - L, x4, 586.5 - L}),
                nullptr)
          << x4;
      EXPECT_EQ(Find_Line(d, x4 + 10, 586.5 - L, x4, 586.5 - L) != nullptr, l_st > 0.0) << x4;
      EXPECT_TRUE(Has_Dimension(d, x4 + 10, 586.5 - 0.7 * L, x4, 586.5 - 0.7 * L)) << x4;
    }
    EXPECT_EQ(Weld_Triangles(d), 8);
  }
}

TEST_F(StiffenerSketchTest, TJointHaunchWithoutAngleDrawsNothing) {
  Read_Fixture("endplate_153_01.INP", 153);
  Stiffener(0.0, 4.0, 0.0, 0);
  Right().Haunch_Present = 1;
  Right().Haunch_Length = 500.0;
  Right().Haunch_Angle = 0.0;
  Right().Haunch_Flange_Thickness = 10.0;
  Hand_Setup_Model(0);
  side.haunch = 0;
  T_Joint_Horizontal = 1;
  Draw_Sketch_Beam_Stiffeners(&side);
  EXPECT_EQ(Records(), "");
}

// The haunches of a horizontal T-joint: depth 200 over L_v 500 at both
// column faces, below the end plate (e_u 20 + L_v > 0.1).
TEST_F(StiffenerSketchTest, TJointHaunchesAtBothFaces) {
  Read_Fixture("endplate_153_01.INP", 153);
  Right().Haunch_Present = 1;
  Right().Haunch_Length = 500.0;
  Right().Haunch_Angle = std::atan(0.4) / 0.017453292519943295;
  Right().Haunch_Flange_Thickness = 0.0;
  Hand_Setup_Model(0);
  side.haunch = 0;
  T_Joint_Horizontal = 1;
  Draw_Sketch_Beam_Stiffeners(&side);
  Expect_Sound();
  ASSERT_FALSE(Record_Lines().empty());
  EXPECT_EQ(Record_Lines()[0], " 4 2");
  const std::vector<Drawn> d = Drawing();
  EXPECT_NE(Find_Polygon(d, {1000, 620, 1000, 820, 1500, 620}), nullptr);
  EXPECT_NE(Find_Polygon(d, {700, 620, 700, 820, 200, 620}), nullptr);
  EXPECT_EQ(Count(d, 18), 2);
  const Drawn *edge = Find_Line(d, 1000, 820, 1500, 620);
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(edge->width, 2);
  EXPECT_TRUE(Has_Dimension(d, 1500, 860, 1000, 860));
  EXPECT_FALSE(Has_Dimension(d, 200, 860, 700, 860));

  // sin α_v = 0: nothing.
  Right().Haunch_Angle = 0.0;
  Reopen();
  Draw_Sketch_T_Joint_Haunches(&side);
  EXPECT_EQ(Records(), "");
}

// Horizontal frame corner: an upright plate centred on the far flange
// (P4.x = 1000 - 290.5 - 5) and one over the near flange.
TEST_F(StiffenerSketchTest, FrameCornerStiffenersOverTheColumn) {
  Read_Fixture("endplate_153_01.INP", 153);
  Stiffener(0.0, 4.0, 0.0, 0);
  Hand_Setup_Model(0);
  Corner_Joint_Horizontal = 1;
  Draw_Sketch_Beam_Stiffeners(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  for (double x4 : {704.5, 985.5})
    EXPECT_NE(Find_Polygon(d, {x4, 586.5, x4 + 10, 586.5, x4 + 10, 213.5, x4, 213.5}), nullptr)
        << x4;
  EXPECT_EQ(Weld_Triangles(d), 8);
  // e_o 90 exceeds the leg: the triangle at P7 lies in the corner of top
  // flange and plate, towards the far side.
  const double k = 4.0 / std::cos(3.14159265358979323846 / 4.0);
  EXPECT_NE(Find_Polygon(d, {704.5, 213.5, 704.5 - k, 213.5, 704.5, 213.5 + k}), nullptr);

  // The effective head plate takes the first plate's place.
  model->Geometry.Head_Plate_Effective = 1;
  Reopen();
  Draw_Sketch_Beam_Stiffeners(&side);
  const std::vector<Drawn> e = Drawing();
  EXPECT_EQ(Find_Polygon(e, {704.5, 586.5, 714.5, 586.5, 714.5, 213.5, 704.5, 213.5}), nullptr);
  EXPECT_NE(Find_Polygon(e, {985.5, 586.5, 995.5, 586.5, 995.5, 213.5, 985.5, 213.5}), nullptr);
  EXPECT_EQ(Weld_Triangles(e), 4);
}

// Type 1 runs from the stiffener's upper corner (x 1515 at the end of a
// 500 mm haunch) to the lower corner at the face (1020), 10 mm thick
// measured across: along the flanges 5 / sin θ on each side.
TEST_F(StiffenerSketchTest, DiagonalSpansTheWebPanel) {
  Haunch(0.0, 0, 1);
  Stiffener(0.0, 0.0, 0.0, 0);
  Right().Diagonal_Stiffeners = 1;
  Right().Diagonal_Stiffener.t = 10.0;
  Right().Diagonal_Type = 1;
  Hand_Setup_Model(0);
  Draw();
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  const double half = 5.0 / (373.0 / std::hypot(495.0, 373.0));
  const Drawn *strip = Find_Polygon(
      d, {1515 + half, 213.5, 1515 - half, 213.5, 1020 - half, 586.5, 1020 + half, 586.5});
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->color, Rgb(Sketch_Light_Grey));
  EXPECT_TRUE(Has_Dimension(d, 1515, 586.5, 1020, 586.5));
}

// Under the frame's own set-up the beam starts the end plate's 20 mm from
// the face and shows l_s of its 400 mm depth.
TEST_F(BeamSketchTest, BeamUnderTheFrameSetUp) {
  Setup_Side("endplate_153_01.INP", 153, 0);
  Plot_Set_Extended_Records(1);
  head_ = Stream_Bytes(graphic_).size();
  ASSERT_GT(side.l_s, 0.0);
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const double x_S = side.x_F + 20.0, x_E = x_S + side.l_s, y = side.y_O;
  EXPECT_NE(Find_Polygon(Drawing(), {x_S, y, x_S, y + 400, x_E, y + 400, x_E, y}), nullptr);
  EXPECT_EQ(Texts(Drawing()), std::vector<std::string>{"IPE400"});
}

} // namespace

namespace {

// framecorner_154_01: IPE 360 (t_f 12.7) on an end plate of 25 mm at the
// face x 350 of the column (h_c 290); haunch at 10 degrees.
class FrameCornerBeamTest : public BeamSketchTest {
protected:
  void Setup_Diagonal() {
    Read_Fixture("framecorner_154_01.INP", 154);
    model->Geometry.Variant = VARIANT_DIAGONAL;
    Apply_Application_Defaults(model);
    Check_Joint_Data(&model->Geometry, 0, nullptr, 0, 0);
    Setup_Model_Side(0);
    Plot_Set_Extended_Records(1);
    head_ = Stream_Bytes(graphic_).size();
  }
};

// A welded haunch of L_v 300 (d_h = 300 tan 10 = 52.898) under the beam:
// top edge y 134, beam bottom edge y 494, haunch from x_S 375 to 675. Its
// flange (12.7, q = 12.7 / cos 10 = 12.896) ends 12.896 above the beam's
// bottom edge at x 675; the inner edge crosses that edge 12.896 / tan 10 =
// 73.138 earlier. The web area covers that triangle, which is redrawn.
TEST_F(FrameCornerBeamTest, HaunchFlangeEndOnTheBottomFlangeIsRedrawn) {
  Read_Fixture("framecorner_154_01.INP", 154);
  Right().Haunch_Length = 300.0;
  Right().Beam.rolled = 0;
  Setup_Model_Side(0);
  Plot_Set_Extended_Records(1);
  head_ = Stream_Bytes(graphic_).size();
  ASSERT_EQ(side.long_haunch, 0);
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  // Haunch flange: P2 (375, 546.898), P3 (675, 494), P4 (675, 481.104),
  // P5 (375, 534.002).
  EXPECT_NE(Find_Polygon(d, {375, 546.898, 675, 494, 675, 481.104, 375, 534.002}), nullptr);
  const Drawn *end = Find_Polygon(d, {675, 481.104, 675, 494, 601.862, 494});
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->color, Rgb(Joint_Sketch_Palette.Joint_Flange_Color));
  // It comes after the web area it restores.
  const Drawn *web = Find_Polygon(d, {375, 134, 375, 494, 820, 494, 820, 134});
  ASSERT_NE(web, nullptr);
  EXPECT_GT(end, web);
  for (const Drawn *edge :
       {Find_Line(d, 601.862, 494, 675, 481.104), Find_Line(d, 675, 481.104, 675, 494)}) {
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->width, 2);
  }
}

// A rolled beam has no haunch flange, a long haunch beyond the shown piece
// does not end on the flange: no triangle of three corners either way.
TEST_F(FrameCornerBeamTest, NoHaunchFlangeEndWithoutFlangeOrWithLongHaunch) {
  for (int rolled : {1, 0}) {
    Read_Fixture("framecorner_154_01.INP", 154);
    Right().Beam.rolled = rolled;
    if (!rolled) Right().Haunch_Length = 300.0;
    Setup_Model_Side(0);
    if (!rolled) {
      side.long_haunch = 1;
      side.x_lim = 600.0;
    }
    Plot_Set_Extended_Records(1);
    head_ = Stream_Bytes(graphic_).size();
    Draw_Sketch_Beam(&side);
    Expect_Sound();
    int triangles = 0;
    for (const Drawn &d : Drawing())
      triangles += d.code == 18 && d.v.size() == 6 &&
                   d.color == Rgb(Joint_Sketch_Palette.Joint_Flange_Color);
    EXPECT_EQ(triangles, 0) << "rolled " << rolled;
  }
}

// Diagonal corner: the mitre runs from the inner corner (350, 380) to the
// column's far face at the top edge y 20, tan theta = 360 / 290; the beam's
// end is that line moved 25 (the end plate) towards the beam, crossing the
// bottom edge at x = 350 + 25 / sin theta = 382.103 and every level y at
// 382.103 - (380 - y) 290 / 360. The piece ends at 350 + l_s 290 = 640.
TEST_F(FrameCornerBeamTest, DiagonalCornerEndsWebAndFlangesOnTheMitre) {
  Setup_Diagonal();
  ASSERT_TRUE(Corner_Joint_Diagonal);
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  const std::vector<Drawn> d = Drawing();
  auto on_plane = [](double y) { return 382.103 - (380.0 - y) * 290.0 / 360.0; };
  EXPECT_NE(Find_Polygon(d, {on_plane(20), 20, 382.103, 380, 640, 380, 640, 20}), nullptr);
  const Drawn *top = Find_Polygon(d, {on_plane(20), 20, on_plane(32.7), 32.7, 640, 32.7, 640, 20});
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->color, Rgb(Joint_Sketch_Palette.Joint_Flange_Color));
  EXPECT_NE(Find_Polygon(d, {382.103, 380, 640, 380, 640, 367.3, on_plane(367.3), 367.3}), nullptr);
  // The face line lies on the mitre; the flange ends meet it.
  EXPECT_NE(Find_Line(d, on_plane(20), 20, 382.103, 380), nullptr);
  EXPECT_NE(Find_Line(d, 382.103, 380, on_plane(367.3), 367.3), nullptr);
  EXPECT_NEAR(side.Beam_X[1], 382.103, 0.01);
}

// The left side mirrors the mitre about x_F.
TEST_F(FrameCornerBeamTest, DiagonalCornerLeftSideIsMirrored) {
  Setup_Diagonal();
  side.s = -1.0;
  Draw_Sketch_Beam(&side);
  Expect_Sound();
  EXPECT_NE(Find_Polygon(Drawing(), {700.0 - 92.103, 20, 700.0 - 382.103, 380, 60, 380, 60, 20}),
            nullptr);
}

} // namespace
