// Section view of one side: the beam's parts and the dimension chains with
// the bolt-row numbers. The view's values are filled from the side's
// set-up at 1:10 (one paper centimetre is 100 mm, the step s is 60 mm) with
// the view centred at x 2000.

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

struct Dim {
  double x1, y1, x2, y2;
  std::string text;
};

const double X_C = 2000.0;

} // namespace

class JointSketchSectionTest : public JointSketchTest {
protected:
  void Section_Side(const char *fixture, int application) {
    Read_Fixture(fixture, application);
    Section_Model_Side();
  }
  // The view's values from the side's set-up (vertical connection, beam
  // horizontal), then a fresh block with extended records.
  void Section_Model_Side() {
    ASSERT_NO_FATAL_FAILURE(Setup_Model_Side(0));
    Corner_Joint_Horizontal = Corner_Joint_Vertical_Welded = Corner_Joint_Diagonal = 0;
    T_Joint_Horizontal = T_Joint_Vertical = Cover_Plate_Splice = Identical_Splice_Halves = 0;
    cs = &model->Geometry.Side[0];
    sec = Joint_Sketch_Section();
    sec.setup = &side;
    const Profile_Record &k = cs->Connection_Section;
    sec.h_k = k.h, sec.b_fo_k = k.b_fo, sec.b_fu_k = k.b_fu;
    sec.t_fo_k = k.t_fo, sec.t_fu_k = k.t_fu, sec.t_w_k = k.t_w;
    sec.h = cs->Beam.h, sec.b_fo = cs->Beam.b_fo, sec.b_fu = cs->Beam.b_fu;
    sec.t_w = cs->Beam.t_w, sec.t_fo = cs->Beam.t_fo, sec.t_fu = cs->Beam.t_fu;
    sec.cos_b = sec.cos_v = 1.0;
    sec.connection_kind = cs->Connection_Kind;
    sec.haunch = side.haunch;
    sec.row_count[0] = cs->Row_Count;
    for (int k = 0; k < JOINT_MAX_ROWS; ++k) sec.row_spacing[0][k] = cs->Row_Spacing[k];
    sec.y0 = side.y_O;
    sec.x_c = X_C;
    Plot_Set_Extended_Records(1);
    head_ = Stream_Bytes(graphic_).size();
  }

  // Every top-level group that holds a dimension: its measured points (the
  // dimension line is 0.1 longer at both ends) and its text.
  std::vector<Dim> Dimensions() {
    std::vector<Dim> found;
    int depth = 0;
    bool line_seen = false;
    Dim d{};
    for (const std::string &l : Record_Lines()) {
      if (l == " 30") {
        if (depth++ == 0) line_seen = false, d = Dim{};
      } else if (l == " 31") {
        if (--depth == 0 && line_seen) found.push_back(d);
      } else if (l.rfind(" 1 ", 0) == 0 && !line_seen && depth > 0) {
        const std::vector<double> v = Record_Numbers(l);
        const double len = std::hypot(v[3] - v[1], v[4] - v[2]);
        const double ux = (v[3] - v[1]) / len, uy = (v[4] - v[2]) / len;
        d.x1 = v[1] + 0.1 * ux, d.y1 = v[2] + 0.1 * uy;
        d.x2 = v[3] - 0.1 * ux, d.y2 = v[4] - 0.1 * uy;
        line_seen = true;
      } else if (d.text.empty() && !Record_Text(l).empty()) {
        d.text = Record_Text(l);
      }
    }
    return found;
  }
  // The dimensions on the vertical line x, from the top, as (y1, y2) with
  // y1 the upper end.
  std::vector<std::pair<double, double>> On_Vertical(double x) {
    std::vector<std::pair<double, double>> chain;
    for (const Dim &d : Dimensions())
      if (std::fabs(d.x1 - x) < 1e-3 && std::fabs(d.x2 - x) < 1e-3)
        chain.push_back({std::min(d.y1, d.y2), std::max(d.y1, d.y2)});
    return chain;
  }
  std::vector<std::pair<double, double>> On_Horizontal(double y) {
    std::vector<std::pair<double, double>> chain;
    for (const Dim &d : Dimensions())
      if (std::fabs(d.y1 - y) < 1e-3 && std::fabs(d.y2 - y) < 1e-3)
        chain.push_back({std::min(d.x1, d.x2), std::max(d.x1, d.x2)});
    return chain;
  }
  void Expect_Chain(const std::vector<std::pair<double, double>> &got,
                    const std::vector<std::pair<double, double>> &want, const char *what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t k = 0; k < want.size(); ++k) {
      EXPECT_NEAR(got[k].first, want[k].first, 1e-3) << what << " " << k;
      EXPECT_NEAR(got[k].second, want[k].second, 1e-3) << what << " " << k;
    }
  }
  // The texts outside dimension groups with their points.
  struct Text {
    double x, y;
    std::string text;
  };
  std::vector<Text> Loose_Texts() {
    std::vector<Text> texts;
    int depth = 0;
    for (const std::string &l : Record_Lines()) {
      if (l == " 30") ++depth;
      if (l == " 31") --depth;
      if (depth == 0 && !Record_Text(l).empty()) {
        const std::vector<double> v = Record_Numbers(l.substr(0, l.find('\xAE')));
        texts.push_back({v.size() > 2 ? v[1] : 0.0, v.size() > 2 ? v[2] : 0.0, Record_Text(l)});
      }
    }
    return texts;
  }
  void Expect_Row_Numbers(const std::vector<std::pair<int, double>> &rows, double x) {
    const std::vector<Text> texts = Loose_Texts();
    ASSERT_EQ(texts.size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(texts[k].text, std::to_string(rows[k].first)) << k;
      EXPECT_NEAR(texts[k].x, x, 1e-6) << k;
      EXPECT_NEAR(texts[k].y, rows[k].second, 1e-6) << k;
    }
  }
  void Expect_Sound_Records() {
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

  Connection_Side *cs = nullptr;
  Joint_Sketch_Section sec = Joint_Sketch_Section();
};

// Chains of an end-plate side, each piece by hand from the fixture.
struct End_Plate_Chain_Case {
  const char *fixture;
  std::vector<std::pair<double, double>> width_l1, width_l2; // below the view
  double v1;                                                 // the row chain's line
  std::vector<std::pair<double, double>> rows_chain;
  double v2; // beam depth with the projections
  std::vector<std::pair<double, double>> plate_chain;
  std::vector<std::pair<int, double>> numbers; // row, y
  double number_x;
};

TEST_F(JointSketchSectionTest, EndPlateChainsEndAtTheirTotals) {
  const End_Plate_Chain_Case cases[] = {
      // IPE400 (t_f 13.5) at y0 150 on HE300B (b 300); plate 220 x 510,
      // e_o 90, e_u 20, e_1 45, rows 100 / 90 / 190 (e_n 85). Sketch_Height
      // 770: L1 830, L2 890; V = 2000 + 150 + 60.
      {"endplate_153_01.INP",
       {{1850, 1890}, {1890, 2110}, {2110, 2150}},
       {{1850, 2150}},
       2210,
       // 45 + 45 + 13.5 + 41.5 + 90 + 190 + 51.5 + 13.5 = 490 = e_o + h
       {{60, 105},
        {105, 150},
        {150, 163.5},
        {163.5, 205},
        {205, 295},
        {295, 485},
        {485, 536.5},
        {536.5, 550}},
       2270,
       {{150, 550}, {60, 150}, {550, 570}}, // 400 + 90 + 20 = l_p 510
       {{1, 105}, {2, 205}, {3, 295}, {4, 485}},
       1870},
      // HE280A (h 270, t_f 13) at y0 135 on HE280A (b 280, t_w 8); plate
      // 280 x 370 as wide as the flange: the web thickness on L1. e_o 80,
      // e_u 20, e_1 40, rows 90 / 170 (e_n 70). Height 560: L1 620, L2 680.
      {"sketch_stiffened_153_01.INP",
       {{1996, 2004}},
       {{1860, 2140}},
       2200,
       // 40 + 40 + 13 + 37 + 170 + 37 + 13 = 350 = e_o + h
       {{55, 95}, {95, 135}, {135, 148}, {148, 185}, {185, 355}, {355, 392}, {392, 405}},
       2260,
       {{135, 405}, {55, 135}, {405, 425}},
       {{1, 95}, {2, 185}, {3, 355}},
       1840},
  };
  for (const End_Plate_Chain_Case &c : cases) {
    SCOPED_TRACE(c.fixture);
    ASSERT_NO_FATAL_FAILURE(Section_Side(c.fixture, 153));
    Draw_Section_Dimensions(&sec);
    const double H = frame.Sketch_Height;
    Expect_Chain(On_Horizontal(H + 60.0), c.width_l1, "L1");
    Expect_Chain(On_Horizontal(H + 120.0), c.width_l2, "L2");
    Expect_Chain(On_Vertical(c.v1), c.rows_chain, "rows");
    Expect_Chain(On_Vertical(c.v2), c.plate_chain, "plate");
    EXPECT_EQ(Dimensions().size(),
              c.width_l1.size() + c.width_l2.size() + c.rows_chain.size() + c.plate_chain.size());
    Expect_Row_Numbers(c.numbers, c.number_x);
    Expect_Sound_Records();
  }
}

TEST_F(JointSketchSectionTest, SwitchedOffRowKeepsTheFollowingNumbersAtTheirRows) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  Connection_Side &s0 = model->Geometry.Side[0];
  s0.Bolts_Per_Row = 4;
  for (int k = 0; k < s0.Row_Count; ++k) s0.Row_Bolts[k] = 4;
  s0.Row_Bolts[1] = 2, s0.Row_Kind[1] = ROW_KIND_NONE;
  ASSERT_NO_FATAL_FAILURE(Section_Model_Side());
  Draw_Section_Dimensions(&sec);
  // Row 2 has no number; rows 3 and 4 stay at 295 and 485.
  Expect_Row_Numbers({{1, 105}, {3, 295}, {4, 485}}, 1870);
  // The chain still runs through the row without bolts.
  Expect_Chain(On_Vertical(2210),
               {{60, 105},
                {105, 150},
                {150, 163.5},
                {163.5, 205},
                {205, 295},
                {295, 485},
                {485, 536.5},
                {536.5, 550}},
               "rows");
  // A row of two outer bolts is numbered.
  s0.Row_Kind[1] = ROW_KIND_OUTER;
  ASSERT_NO_FATAL_FAILURE(Section_Model_Side());
  Draw_Section_Dimensions(&sec);
  Expect_Row_Numbers({{1, 105}, {2, 205}, {3, 295}, {4, 485}}, 1870);
}

TEST_F(JointSketchSectionTest, FirstSpacingBelowAThousandthNumbersOnlyTheFirstRow) {
  ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
  sec.row_spacing[0][0] = 0.0005;
  Draw_Section_Dimensions(&sec);
  Expect_Row_Numbers({{1, 105}}, 1870);
  Expect_Sound_Records();
}

TEST_F(JointSketchSectionTest, PlateEndingInsideTheBeamGetsASecondLine) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  Connection_Side &s0 = model->Geometry.Side[0];
  // e_u -50: the plate (90 + 400 - 50 = 440 long) ends 50 above the beam's
  // lower edge; e_n = 440 - 45 - 380 = 15.
  s0.End_Plate_Overhang_Bottom = -50.0, s0.End_Plate.l = 440.0;
  ASSERT_NO_FATAL_FAILURE(Section_Model_Side());
  Draw_Section_Dimensions(&sec);
  Expect_Chain(On_Vertical(2210),
               {{60, 105},
                {105, 150},
                {150, 163.5},
                {163.5, 205},
                {205, 295},
                {295, 485},
                {485, 536.5},
                {536.5, 550}},
               "rows");
  Expect_Chain(On_Vertical(2270), {{150, 550}, {60, 150}}, "depth");
  Expect_Chain(On_Vertical(2330), {{60, 500}, {500, 550}}, "plate");
  Expect_Sound_Records();
}

TEST_F(JointSketchSectionTest, HorizontalEndPlateAndCoverPlatesHaveNoRowChain) {
  // Horizontal connection: the widths and the beam depth only.
  ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
  T_Joint_Horizontal = 1;
  Draw_Section_Dimensions(&sec);
  T_Joint_Horizontal = 0;
  EXPECT_TRUE(Loose_Texts().empty());
  Expect_Chain(On_Vertical(2210), {{150, 550}}, "depth");
  EXPECT_EQ(Dimensions().size(), 5u);
  // Cover plates: nothing at all.
  ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
  sec.connection_kind = CONNECTION_COVER_PLATES;
  Draw_Section_Dimensions(&sec);
  EXPECT_TRUE(Dimensions().empty());
  EXPECT_TRUE(Loose_Texts().empty());
}

TEST_F(JointSketchSectionTest, TwoRowsDoNotRepeatTheSpacing) {
  // The second row lies inside the beam: the chain reaches it once, then
  // runs on to the lower flange (e_n 510 - 45 - 100 = 365).
  ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
  sec.row_count[0] = 2;
  Draw_Section_Dimensions(&sec);
  Expect_Chain(On_Vertical(2210),
               {{60, 105}, {105, 150}, {150, 163.5}, {163.5, 205}, {205, 536.5}, {536.5, 550}},
               "rows");
  Expect_Row_Numbers({{1, 105}, {2, 205}}, 1870);
}

TEST_F(JointSketchSectionTest, HaunchAndFlangeAngleChains) {
  // Welded side of a rolled IPE400 with a haunch: the cut 600 deep (D 400),
  // or 800 with h_v 200 on both flanges. The web thickness 11 on L1.
  for (int both : {0, 1}) {
    SCOPED_TRACE(both);
    ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
    sec.connection_kind = CONNECTION_WELDED;
    sec.haunch = 1, sec.alpha_v = std::atan(0.5);
    cs->Haunch_Length = 400.0, cs->Haunch_Both_Sides = both;
    sec.h_k = both ? 800.0 : 600.0;
    Draw_Section_Dimensions(&sec);
    const double H = frame.Sketch_Height;
    Expect_Chain(On_Horizontal(H + 60.0), {{1994.5, 2005.5}}, "L1");
    Expect_Chain(On_Horizontal(H + 120.0), {{1850, 2150}}, "L2");
    if (both)
      Expect_Chain(On_Vertical(2210), {{150, 350}, {350, 750}, {750, 950}}, "haunch");
    else
      Expect_Chain(On_Vertical(2210), {{150, 550}, {550, 750}}, "haunch");
    EXPECT_EQ(Dimensions().size(), both ? 5u : 4u); // no separate beam depth
  }
  // Flange angles 150 wide, leg g 100 beyond the flange, e_1 45, e_1' 30.
  ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
  sec.connection_kind = CONNECTION_FLANGE_ANGLES;
  cs->Angle_Length = 150.0, cs->Angle.b_fo = 100.0, cs->Edge_Eo = 45.0;
  cs->Edge_E1_Column = 30.0;
  Draw_Section_Dimensions(&sec);
  Expect_Chain(On_Horizontal(frame.Sketch_Height + 60.0),
               {{1850, 1925}, {1925, 2075}, {2075, 2150}}, "L1");
  Expect_Chain(On_Vertical(2210), {{150, 550}, {50, 150}, {550, 650}}, "angles");
  Expect_Chain(On_Vertical(2270), {{65, 95}}, "free end");
  EXPECT_TRUE(Loose_Texts().empty());
}

TEST_F(JointSketchSectionTest, ChainsOfTheSectionPassSetUp) {
  // The view's values as the section pass sets them up: the same chains,
  // about the view's own centre.
  ASSERT_NO_FATAL_FAILURE(Setup_Side("endplate_153_01.INP", 153, 0));
  Joint_Sketch_Section pass;
  Setup_Sketch_Section(&side, &pass);
  Plot_Set_Extended_Records(1);
  head_ = Stream_Bytes(graphic_).size();
  Draw_Section_Dimensions(&pass);
  const double x_c = pass.x_c;
  ASSERT_NEAR(pass.y0, 150.0, 1e-9);
  Expect_Chain(On_Vertical(x_c + 270.0), {{150, 550}, {60, 150}, {550, 570}}, "plate");
  Expect_Row_Numbers({{1, 105}, {2, 205}, {3, 295}, {4, 485}}, x_c - 130.0);
  Expect_Sound_Records();
}

// Filled polygons of the records as their bounding boxes.
struct Box {
  double x1, y1, x2, y2;
  int points;
};

class JointSketchSectionBeamTest : public JointSketchSectionTest {
protected:
  std::vector<Box> Boxes() {
    std::vector<Box> boxes;
    for (const std::string &l : Record_Lines()) {
      if (l.rfind(" 18 ", 0) != 0) continue;
      const std::vector<double> v = Record_Numbers(l);
      Box b{1e9, 1e9, -1e9, -1e9, (int)v[1]};
      for (size_t k = 2; k + 1 < v.size(); k += 2) {
        b.x1 = std::min(b.x1, v[k]), b.x2 = std::max(b.x2, v[k]);
        b.y1 = std::min(b.y1, v[k + 1]), b.y2 = std::max(b.y2, v[k + 1]);
      }
      boxes.push_back(b);
    }
    return boxes;
  }
  int Count_Box(double x1, double y1, double x2, double y2) {
    int n = 0;
    for (const Box &b : Boxes())
      if (std::fabs(b.x1 - x1) < 1e-3 && std::fabs(b.y1 - y1) < 1e-3 &&
          std::fabs(b.x2 - x2) < 1e-3 && std::fabs(b.y2 - y2) < 1e-3)
        ++n;
    return n;
  }
  int Count_Triangles() {
    int n = 0;
    for (const Box &b : Boxes()) n += b.points == 3;
    return n;
  }
  int Count_Text(const std::string &text) {
    int n = 0;
    for (const std::string &l : Record_Lines()) n += Record_Text(l) == text;
    return n;
  }
  // Rib 10 thick, 100 high (its first height), cut-out 15.
  void Set_Rib(int position, double weld) {
    side.rib = 1, side.rib_position = position;
    cs->Rib = 1, cs->Rib_Position = position;
    cs->Rib_Plate.t = 10.0, cs->Rib_Plate.b = 100.0, cs->Rib_Plate.l = 150.0;
    cs->Rib_Weld = weld, cs->Rib_Cut_Out = 15.0;
  }
};

struct Rib_Case {
  int position;
  double weld;
  int horizontal;
  int top, bottom; // ribs drawn
  int welds;       // welds beside each rib
};

TEST_F(JointSketchSectionBeamTest, RibsStandWhereTheirPositionSays) {
  // IPE400 from y0 150 to y_h 550; weld leg 4·√2 = 5.656854.
  const double leg = 4.0 * std::sqrt(2.0);
  const Rib_Case cases[] = {
      {RIB_TOP, 4.0, 0, 1, 0, 1},
      {RIB_BOTTOM, 4.0, 0, 0, 1, 1},
      {RIB_BOTH, 10.0, 0, 1, 1, 0}, // weld not below t_r - 0.001: left out
      {RIB_TOP, 4.0, 1, 0, 1, 1},   // horizontal: the bottom rib only
  };
  for (const Rib_Case &c : cases) {
    SCOPED_TRACE(c.position * 10 + c.horizontal);
    ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
    Set_Rib(c.position, c.weld);
    T_Joint_Horizontal = c.horizontal;
    Draw_Section_Beam(&sec);
    T_Joint_Horizontal = 0;
    EXPECT_EQ(Count_Box(1995, 50, 2005, 150), c.top);
    EXPECT_EQ(Count_Box(1995 - leg, 50, 1995, 135), c.top * c.welds);
    EXPECT_EQ(Count_Box(2005, 50, 2005 + leg, 135), c.top * c.welds);
    // The horizontal end plate (e_u 20) lifts the bottom rib by t_p 20.
    const double y_b = c.horizontal ? 570.0 : 550.0;
    EXPECT_EQ(Count_Box(1995, y_b, 2005, y_b + 100), c.bottom);
    EXPECT_EQ(Count_Box(1995 - leg, y_b + 15, 1995, y_b + 100), c.bottom * c.welds);
    EXPECT_EQ(Count_Box(2005, y_b + 15, 2005 + leg, y_b + 100), c.bottom * c.welds);
    EXPECT_EQ(Count_Triangles(), 2 * (c.top + c.bottom) * c.welds);
    EXPECT_EQ(Count_Text("10"), c.top + c.bottom);
    Expect_Sound_Records();
  }
}

TEST_F(JointSketchSectionBeamTest, HorizontalEndPlateBoltsOnTheGaugeLines) {
  // Plate 220 x 20 below the beam (y_h 550); gauge w = 220 - 2·50 = 120.
  // The washers (44 wide, 4 thick) sit on the plate's underside and on the
  // lower flange's top face 550 - 13.5, or on the backing plate.
  for (double t_u : {0.0, 10.0}) {
    SCOPED_TRACE(t_u);
    ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
    cs->Filler_Plate_Present = t_u > 0.0, cs->Filler_Plate.t = t_u, cs->Filler_Plate.b = 60.0;
    T_Joint_Horizontal = 1;
    Draw_Section_Beam(&sec);
    T_Joint_Horizontal = 0;
    EXPECT_EQ(Count_Box(1890, 550, 2110, 570), 1);
    const double y_end = 536.5 - t_u;
    for (double x : {1940.0, 2060.0}) {
      EXPECT_EQ(Count_Box(x - 22, 566, x + 22, 570), 1) << x;
      EXPECT_EQ(Count_Box(x - 22, y_end, x + 22, y_end + 4), 1) << x;
      EXPECT_EQ(Count_Box(x - 30, 526.5, x + 30, 536.5), t_u > 0.0 ? 1 : 0) << x;
    }
    Expect_Sound_Records();
  }
  // A vertical connection draws neither plate nor bolts here.
  ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
  Draw_Section_Beam(&sec);
  EXPECT_EQ(Count_Box(1890, 550, 2110, 570), 0);
  EXPECT_EQ(Count_Box(1918, 566, 1962, 570), 0);
}

struct Haunch_Case {
  int rolled, both;
  double weld;
  int symbols;
};

TEST_F(JointSketchSectionBeamTest, HaunchHangsBelowTheBeamWithItsWeldSymbol) {
  // L_v 400 at tan α_v 0.5: h_v 200. Web 10, flange 160 x 15.
  const Haunch_Case cases[] = {
      {0, 0, 5.0, 1},
      {0, 0, 10.0, 0}, // not below t_w,v - 0.001
      {1, 0, 5.0, 0},  // rolled
      {0, 1, 5.0, 2},  // on both flanges: at the top too, the beam lowered
  };
  for (const Haunch_Case &c : cases) {
    SCOPED_TRACE(c.weld + 100 * c.rolled + 1000 * c.both);
    ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
    sec.haunch = 1;
    sec.alpha_v = std::atan(0.5);
    cs->Haunch_Length = 400.0;
    cs->Haunch_Web_Thickness = 10.0, cs->Haunch_Flange_Width = 160.0;
    cs->Haunch_Flange_Thickness = 15.0, cs->Haunch_Rolled = c.rolled;
    cs->Haunch_Weld = c.weld, cs->Haunch_Root_Radius = 0.0, cs->Haunch_Both_Sides = c.both;
    // The cut depth holds beam and haunches; its lower edge y_h ends the
    // haunch below the beam.
    sec.h_k = 400.0 + 200.0 + (c.both ? 200.0 : 0.0);
    Draw_Section_Beam(&sec);
    const double y_h = 150.0 + sec.h_k, lower = c.both ? 200.0 : 0.0;
    EXPECT_EQ(Count_Box(1910, 150 + lower, 2090, 550 + lower), 1); // IPE400
    EXPECT_EQ(Count_Box(1920, y_h - 200, 2080, y_h), 1);           // below
    EXPECT_EQ(Count_Box(1920, 150, 2080, 350), c.both ? 1 : 0);    // above
    EXPECT_EQ(Count_Text("a5") + Count_Text("a10"), c.symbols);
    Expect_Sound_Records();
  }
}

TEST_F(JointSketchSectionBeamTest, WeldedBeamShowsTheCutProfileWithoutAttachments) {
  // The cut profile made 500 deep to tell it from the rolled IPE400; the
  // beam carries web plates 10 x 200 x 300 and a transverse stiffener.
  for (int rolled : {1, 0}) {
    SCOPED_TRACE(rolled);
    ASSERT_NO_FATAL_FAILURE(Section_Side("endplate_153_01.INP", 153));
    cs->Beam.rolled = rolled;
    cs->Connection_Section.h = 500.0;
    cs->Web_Plate_Count = 2, cs->Web_Plate.t = 10.0, cs->Web_Plate.b = 200.0;
    cs->Web_Plate.l = 300.0, cs->Web_Plate_Weld = 4.0;
    cs->Transverse_Stiffeners = 1, cs->Transverse_Stiffener.t = 10.0;
    cs->Transverse_Stiffener.b = 80.0, cs->Transverse_Stiffener.l = 373.0;
    Draw_Section_Beam(&sec);
    EXPECT_EQ(Count_Box(1910, 150, 2090, 550), rolled);
    EXPECT_EQ(Count_Box(1910, 150, 2090, 650), 1 - rolled);
    // A vertical connection without haunch: no attachments either way.
    EXPECT_EQ(Boxes().size(), 1u);
    Expect_Sound_Records();
  }
}
