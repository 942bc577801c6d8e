// The detail sections of a plate connection: the end plate's front with its
// rows and tension labels, the row of views chosen by flags, and the frame's
// reset on every exit. With a document the records hold paper cm: model mm
// times 1/c (c = 10 here, so 0.1).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

struct Box {
  double x1, y1, x2, y2;
};

struct Drawn_Text {
  double x, y;
  std::string text;
};

// Bounding boxes of the polygons " 18 n x y ...".
std::vector<Box> Polygons(const std::string &records) {
  std::vector<Box> boxes;
  for (const std::string &line : Woliplot_Lines(records)) {
    if (line.compare(0, 4, " 18 ") != 0) continue;
    const char *p = line.c_str() + 4;
    int n = 0, used = 0;
    if (sscanf(p, "%d%n", &n, &used) != 1) continue;
    p += used;
    Box b = {1e30, 1e30, -1e30, -1e30};
    for (int i = 0; i < n; i++) {
      double x, y;
      if (sscanf(p, "%lf %lf%n", &x, &y, &used) != 2) break;
      p += used;
      b.x1 = std::min(b.x1, x), b.x2 = std::max(b.x2, x);
      b.y1 = std::min(b.y1, y), b.y2 = std::max(b.y2, y);
    }
    boxes.push_back(b);
  }
  return boxes;
}

int Count_Box(const std::vector<Box> &boxes, Box e, double tol = 1e-3) {
  int n = 0;
  for (const Box &b : boxes)
    n += std::fabs(b.x1 - e.x1) < tol && std::fabs(b.x2 - e.x2) < tol &&
         std::fabs(b.y1 - e.y1) < tol && std::fabs(b.y2 - e.y2) < tol;
  return n;
}

// Centres of the circles of radius r (bolt bores in plan).
std::vector<std::pair<double, double>> Circles(const std::string &records, double r) {
  std::vector<std::pair<double, double>> centres;
  for (const Box &b : Polygons(records))
    if (std::fabs((b.y2 - b.y1) / 2.0 - r) < 0.005 && std::fabs((b.x2 - b.x1) / 2.0 - r) < 0.005)
      centres.push_back({(b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0});
  std::sort(centres.begin(), centres.end(), [](const auto &a, const auto &b) {
    return a.second != b.second ? a.second < b.second : a.first < b.first;
  });
  return centres;
}

// Texts of records " 9" (graphic texts) or " 10" (dimension values).
std::vector<Drawn_Text> Texts(const std::string &records, const char *code) {
  std::vector<Drawn_Text> texts;
  const std::string head = std::string(code) + " ";
  for (const std::string &line : Woliplot_Lines(records)) {
    if (line.compare(0, head.size(), head) != 0) continue;
    Drawn_Text t;
    double x2, y2;
    int alignment, used = 0;
    if (sscanf(line.c_str() + head.size(), "%lf %lf %lf %lf %d %n", &t.x, &t.y, &x2, &y2,
               &alignment, &used) != 5)
      continue;
    const std::string framed = line.substr(head.size() + used);
    t.text = framed.size() >= 2 ? framed.substr(1, framed.size() - 2) : "";
    texts.push_back(t);
  }
  return texts;
}

// The texts in a row: y within tol of y (or x within tol of x when
// vertical), ordered along the row.
std::vector<std::string> Row(const std::vector<Drawn_Text> &texts, double at, int vertical,
                             double tol = 0.25) {
  std::vector<Drawn_Text> row;
  for (const Drawn_Text &t : texts)
    if (std::fabs((vertical ? t.x : t.y) - at) < tol) row.push_back(t);
  std::sort(row.begin(), row.end(), [vertical](const Drawn_Text &a, const Drawn_Text &b) {
    return vertical ? a.y < b.y : a.x < b.x;
  });
  std::vector<std::string> values;
  for (const Drawn_Text &t : row) values.push_back(t.text);
  return values;
}

int Count(const std::string &s, const std::string &what) {
  int n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) n++;
  return n;
}

const std::string Reset_Tail = "#MARGINS\n1 0 0\n#YPOS\n4 0\n#YPOS\n1 -0.5\n";

void Expect_Reset_Tail(const std::string &list) {
  ASSERT_GE(list.size(), Reset_Tail.size());
  EXPECT_EQ(list.substr(list.size() - Reset_Tail.size()), Reset_Tail);
}

} // namespace

class JointSketchDetailSectionsTest : public JointSketchTest {
protected:
  // Draws with a document (the fixture's stream) and returns what was written.
  std::string Draw(int side_index, int flags, double c = 10.0, double *width = nullptr) {
    Reset_Plot_State();
    const size_t start = Stream_Bytes(graphic_).size();
    const double w = Draw_Detail_Sections(3, 5, &model->Geometry, 0.0, 0.0, c, side_index, graphic_,
                                          flags, nullptr);
    if (width) *width = w;
    return Stream_Bytes(graphic_).substr(start);
  }
  // A welded beam splice with an intermediate plate t x 300 x 330 and
  // projections of 30 mm above and below the HE 280 A.
  void Welded_Splice(double t) {
    Read_Fixture("sketch_splice_161_01.INP", 161);
    Joint_Geometry_Block &g = model->Geometry;
    g.Side[0].Connection_Kind = CONNECTION_WELDED;
    g.Intermediate_Plate.t = t;
    g.Intermediate_Plate.b = 300.0;
    g.Intermediate_Plate.l = 330.0;
    g.Intermediate_Overhang_Top = g.Intermediate_Overhang_Bottom = 30.0;
  }
};

// endplate_153_01: end plate 20 x 220 x 510, e_top 90, IPE 400, two bolts
// M24 per row, e2 50, e1 45, rows 100, 90, 190 apart. View 1: W = 220,
// H = 510, scale 0.1, x_c = 110, plate from y 0, first row at 45.
TEST_F(JointSketchDetailSectionsTest, EndPlateFrontShowsRowsChainsAndTensionLabels) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  double width = 0.0;
  const std::string list = Draw(0, DETAIL_VIEW_1, 10.0, &width);
  EXPECT_NEAR(width, 220 * 0.1 + 2.4, 1e-9);
  const size_t reserve = list.find("#RESERVE\n54\n"); // 510 * 0.1 + 3
  const size_t heading = list.find("Details");
  const size_t store = list.find("#STOREY\n1\n", heading);
  const size_t grafic = list.find("#SHOWGRAFIC");
  ASSERT_NE(grafic, std::string::npos);
  EXPECT_TRUE(reserve < heading && heading < store && store < grafic);
  EXPECT_NE(list.find("(Schnitt A - A)"), std::string::npos);
  EXPECT_EQ(Count(list, "#SHOWGRAFIC"), 1);
  // Window (-4, 526) to (236, -4) mm.
  EXPECT_NE(list.find("-0.400000 23.600000 52.600000 -0.400000"), std::string::npos);

  const std::vector<Drawn_Text> dims = Texts(list, " 10");
  // Width chain at y 516: e2, w = 220 - 100, e2; b_p at y 522 (the values
  // stand 1.6 mm above their lines).
  EXPECT_EQ(Row(dims, 51.44, 0), (std::vector<std::string>{"50", "120", "50"}));
  EXPECT_EQ(Row(dims, 52.04, 0), (std::vector<std::string>{"220"}));
  // Depth chain at x 226: e1, the spacings, the rest 510 - 425; l_p at 232.
  EXPECT_EQ(Row(dims, 22.44, 1), (std::vector<std::string>{"45", "100", "90", "190", "85"}));
  EXPECT_EQ(Row(dims, 23.04, 1), (std::vector<std::string>{"510"}));

  // The plate and the bolts (washers 44 across) at x_c -+ 60 on every row.
  EXPECT_EQ(Count_Box(Polygons(list), {0, 0, 22, 51}), 1);
  const auto bores = Circles(list, 2.2);
  const double rows[4] = {4.5, 14.5, 23.5, 42.5};
  ASSERT_EQ(bores.size(), 8u);
  for (int i = 0; i < 4; i++) {
    EXPECT_NEAR(bores[2 * i].first, 5.0, 1e-6);
    EXPECT_NEAR(bores[2 * i + 1].first, 17.0, 1e-6);
    EXPECT_NEAR(bores[2 * i].second, rows[i], 1e-6);
  }

  // Row numbers from the top on the left, from the bottom on the right, and
  // the two tension labels at the plate's corners, set off its edges (y 0
  // and 51, x 22) to the nearest clear place: their glyphs (0.25 cm texts,
  // capitals 0.18 high, the g 0.06 below) keep 0.02 cm from the edge.
  const std::vector<Drawn_Text> texts = Texts(list, " 9");
  EXPECT_EQ(Row(texts, -0.15, 1, 0.01), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(Row(texts, 22.15, 1, 0.01), (std::vector<std::string>{"4", "3", "2", "1"}));
  auto clear_of = [](double edge, double from, double to) {
    return edge < from - 0.02 || edge > to + 0.02;
  };
  int top = 0, bottom = 0;
  for (const Drawn_Text &t : texts) {
    if (t.text == "oben Zug") { // top-aligned, y downwards
      ++top;
      EXPECT_TRUE(clear_of(0.0, t.y, t.y + 0.18 + 0.06)) << t.y;
      EXPECT_LT(std::hypot(t.x + 0.15, t.y + 0.05), 0.8);
    }
    if (t.text == "unten Zug") { // bottom-aligned
      ++bottom;
      EXPECT_TRUE(clear_of(51.0, t.y - 0.18, t.y + 0.06)) << t.y;
      EXPECT_LT(std::hypot(t.x - 22.15, t.y - 51.05), 0.8);
    }
  }
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 1);
  Expect_Reset_Tail(list);
  Expect_Closed_Finite_Records(list);
}

// sketch_stiffened_153_01: end plate 20 x 280 x 370, e_top 80, HE 280 A on
// an HE 280 A column, rows 40, 90, 170: the row of views 1, 2 and 4 is
// 3 x (280 * 0.1 + 2.4) wide.
TEST_F(JointSketchDetailSectionsTest, StiffenedJointRowOfThreeViews) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_stiffened_153_01.INP", 153));
  double width = 0.0;
  const std::string list = Draw(0, 22, 10.0, &width);
  EXPECT_NEAR(width, 3 * 30.4, 1e-6);
  EXPECT_EQ(Count(list, "#SHOWGRAFIC"), 3);
  const size_t second = list.find("#MARGINS\n1 30.4 0\n#SHOWGRAFIC");
  const size_t third = list.find("#MARGINS\n1 60.8 0\n#SHOWGRAFIC");
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(third, std::string::npos);
  const std::vector<Drawn_Text> front = Texts(list.substr(0, second), " 10");
  // W 280, H 370: chains at y 376 and x 286.
  EXPECT_EQ(Row(front, 37.44, 0), (std::vector<std::string>{"50", "180", "50"}));
  EXPECT_EQ(Row(front, 28.44, 1), (std::vector<std::string>{"40", "90", "170", "70"}));
  // View 2: plate as wide as the flanges, one width; depth e_top, h, e_bot.
  const std::vector<Drawn_Text> beam = Texts(list.substr(second, third - second), " 10");
  EXPECT_EQ(Row(beam, 37.44, 0), (std::vector<std::string>{"280"}));
  EXPECT_EQ(Row(beam, 28.44, 1), (std::vector<std::string>{"80", "270", "20"}));
  // View 4: the column's depth 270 between the plate's projections, l_p.
  const std::vector<Drawn_Text> column = Texts(list.substr(third), " 10");
  EXPECT_EQ(Row(column, 28.44, 1), (std::vector<std::string>{"80", "270", "20"}));
  EXPECT_EQ(Row(column, 29.04, 1), (std::vector<std::string>{"370"}));
  Expect_Reset_Tail(list);
  Expect_Closed_Finite_Records(list);
}

// Views 2 (W 220) and 4 (the column HE 300 B, W 300) stand right of the views
// before them; view 3 belongs to a rolled beam with a haunch only.
TEST_F(JointSketchDetailSectionsTest, FlagsChooseTheViewsOfTheRow) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  struct Case {
    int flags, views;
    double width;
    const char *last_margin; // before the last view
  } cases[] = {
      {2, 1, 24.4, nullptr},
      {4, 1, 24.4, "#MARGINS\n1 0 0\n#SHOWGRAFIC"},
      {8, 0, 0.0, nullptr},
      {16, 1, 32.4, "#MARGINS\n1 0 0\n#SHOWGRAFIC"},
      {6, 2, 48.8, "#MARGINS\n1 24.4 0\n#SHOWGRAFIC"},
      {14, 2, 48.8, "#MARGINS\n1 24.4 0\n#SHOWGRAFIC"},
      {18, 2, 56.8, "#MARGINS\n1 24.4 0\n#SHOWGRAFIC"},
      {22, 3, 81.2, "#MARGINS\n1 48.8 0\n#SHOWGRAFIC"},
  };
  for (const Case &k : cases) {
    double width = -1.0;
    const std::string list = Draw(0, k.flags, 10.0, &width);
    EXPECT_NEAR(width, k.width, 1e-6) << k.flags;
    EXPECT_EQ(Count(list, "#SHOWGRAFIC"), k.views) << k.flags;
    // Only view 1 writes the heading.
    EXPECT_EQ(Count(list, "Details"), (k.flags & DETAIL_VIEW_1) ? 1 : 0) << k.flags;
    if (k.last_margin) {
      EXPECT_NE(list.find(k.last_margin), std::string::npos) << k.flags;
    }
    Expect_Reset_Tail(list);
    Expect_Closed_Finite_Records(list);
  }

  // framecorner_154_01: rolled IPE 360 with a haunch: 14 adds view 3.
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_154_01.INP", 154));
  EXPECT_EQ(Count(Draw(0, 14), "#SHOWGRAFIC"), 3);
  EXPECT_EQ(Count(Draw(0, 6), "#SHOWGRAFIC"), 2);
}

// Four bolts per row: the width chain has five parts, w = 300 - 100 - 110;
// a two-bolt row stands at the inner gauge or, switched off, holds none while
// its number and spacing remain.
TEST_F(JointSketchDetailSectionsTest, FourBoltRowsGiveAFivePartChain) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  Connection_Side &s = model->Geometry.Side[0];
  s.End_Plate.b = 300.0;
  s.Bolts_Per_Row = 4;
  s.Bolt_Spacing_W2 = 55.0;
  for (int i = 0; i < 4; i++) s.Row_Bolts[i] = 4;
  s.Row_Bolts[1] = 2, s.Row_Kind[1] = ROW_KIND_INNER;
  s.Row_Bolts[2] = 2, s.Row_Kind[2] = ROW_KIND_NONE;
  const std::string list = Draw(0, DETAIL_VIEW_1);
  // W 300, H 510: the chain at y 516, x_c 150.
  EXPECT_EQ(Row(Texts(list, " 10"), 51.44, 0),
            (std::vector<std::string>{"50", "55", "90", "55", "50"}));
  const auto bores = Circles(list, 2.2);
  const std::vector<std::pair<double, double>> expected = {
      {5.0, 4.5},   {10.5, 4.5},  {19.5, 4.5},  {25.0, 4.5}, // row 1: 4 bolts
      {10.5, 14.5}, {19.5, 14.5},                            // row 2: inner gauge
      {5.0, 42.5},  {10.5, 42.5}, {19.5, 42.5}, {25.0, 42.5}};
  ASSERT_EQ(bores.size(), expected.size());
  for (size_t i = 0; i < expected.size(); i++) {
    EXPECT_NEAR(bores[i].first, expected[i].first, 1e-6) << i;
    EXPECT_NEAR(bores[i].second, expected[i].second, 1e-6) << i;
  }
  EXPECT_EQ(Row(Texts(list, " 9"), -0.15, 1, 0.01), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(Row(Texts(list, " 10"), 30.44, 1),
            (std::vector<std::string>{"45", "100", "90", "190", "85"}));
}

// A welded splice with a 12 mm intermediate plate has no end-plate front:
// view 2 starts at the stored position without a heading. At 0.05 mm the
// plate does not count and nothing is written; nor for sides without a plate.
TEST_F(JointSketchDetailSectionsTest, IntermediatePlateOfAWeldedSpliceHasNoFrontView) {
  ASSERT_NO_FATAL_FAILURE(Welded_Splice(12.0));
  double width = 0.0;
  const std::string list = Draw(0, 22, 10.0, &width);
  // W = max(280, 300) = 300, H = max(270, 330) = 330.
  EXPECT_NEAR(width, 300 * 0.1 + 2.4, 1e-9);
  EXPECT_EQ(Count(list, "#SHOWGRAFIC"), 1);
  EXPECT_EQ(list.find("Details"), std::string::npos);
  EXPECT_EQ(list.find("#RESERVE"), std::string::npos);
  const std::string start = "#STOREY\n1\n#RESTOREY\n1\n#MARGINS\n1 0 0\n#SHOWGRAFIC";
  EXPECT_EQ(list.compare(0, start.size(), start), 0);
  // The plate 300 x 330 at y_p 0; the flange 280 narrower than the plate.
  EXPECT_EQ(Count_Box(Polygons(list), {0, 0, 30, 33}), 1);
  const std::vector<Drawn_Text> dims = Texts(list, " 10");
  EXPECT_EQ(Row(dims, 33.44, 0), (std::vector<std::string>{"10", "280", "10"}));
  EXPECT_EQ(Row(dims, 30.44, 1), (std::vector<std::string>{"30", "270", "30"}));
  Expect_Reset_Tail(list);
  Expect_Closed_Finite_Records(list);

  ASSERT_NO_FATAL_FAILURE(Welded_Splice(0.05));
  EXPECT_EQ(Draw(0, 22, 10.0, &width), "");
  EXPECT_EQ(width, 0.0);
  for (const char *fixture : {"welded_153_01.INP", "flangeangles_153_01.INP"}) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(fixture, 153));
    EXPECT_EQ(Draw(0, 22, 10.0, &width), "") << fixture;
    EXPECT_EQ(width, 0.0) << fixture;
  }
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_coverplate_165_01.INP", 165));
  EXPECT_EQ(Draw(0, 22, 10.0, &width), "");
}

// A view too small to draw ends the row at once, but the margin and the y
// position are reset all the same.
TEST_F(JointSketchDetailSectionsTest, TooSmallAViewStillResetsTheMargin) {
  ASSERT_NO_FATAL_FAILURE(Welded_Splice(12.0));
  Joint_Geometry_Block &g = model->Geometry;
  g.Intermediate_Plate.b = 0.5;
  g.Side[0].Connection_Section.b_fo = g.Side[0].Connection_Section.b_fu = 0.5;
  double width = -1.0;
  const std::string list = Draw(0, 22, 10.0, &width);
  EXPECT_EQ(width, 0.0);
  EXPECT_EQ(list, "#STOREY\n1\n#RESTOREY\n1\n#MARGINS\n1 0 0\n" + Reset_Tail);
}

// A diagonal frame corner (sketch_diagonal_corner_154_01: mitre 45°, plate
// 12 mm): view 2 opens a row of its own with "Träger", view 4 carries
// "Stütze". With the mitre at 0° the plate's shift t / tan(α_p + α_b) has no
// value: the detail is left out.
TEST_F(JointSketchDetailSectionsTest, DiagonalCornerCaptionsAndZeroMitre) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_diagonal_corner_154_01.INP", 154));
  const std::string list = Draw(0, 22);
  EXPECT_EQ(Count(list, "#SHOWGRAFIC"), 2);
  EXPECT_EQ(Count(list, "Details"), 1);
  EXPECT_LT(list.find("Details"), list.find("#SHOWGRAFIC"));
  std::vector<std::string> captions;
  for (const Drawn_Text &t : Texts(list, " 9"))
    if (std::fabs(t.y + 0.4) < 1e-6) captions.push_back(t.text);
  EXPECT_EQ(captions, (std::vector<std::string>{"Tr\x84ger", "St\x81tze"}));
  // View 2: e_top = 0 + 6 / tan 45° = 6 above the beam's cut.
  const std::vector<Drawn_Text> dims = Texts(list, " 10");
  bool e_top = false;
  for (const Drawn_Text &t : dims) e_top |= t.text == "6" && std::fabs(t.y - 0.3) < 1e-6;
  EXPECT_TRUE(e_top);
  Expect_Reset_Tail(list);
  Expect_Closed_Finite_Records(list);

  model->Geometry.Side[0].Connection_Angle = 0.0;
  double width = -1.0;
  EXPECT_EQ(Draw(0, 22, 10.0, &width), "");
  EXPECT_EQ(width, 0.0);
}

// A horizontal frame corner with a haunch shows the haunch under the column
// section in view 1 (flange b_f,v 170 about x_c 150); at α_v = 0 the
// flange thickness t_f,v / sin α_v has no value: the haunch is left out.
TEST_F(JointSketchDetailSectionsTest, HorizontalHaunchLeftOutAtZeroAngle) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_154_01.INP", 154));
  model->Geometry.Variant = VARIANT_HORIZONTAL;
  auto haunch_flanges = [](const std::string &list) {
    int n = 0;
    for (const Box &b : Polygons(list))
      n += std::fabs(b.x1 - 6.5) < 1e-3 && std::fabs(b.x2 - 23.5) < 1e-3;
    return n;
  };
  std::string list = Draw(0, DETAIL_VIEW_1);
  EXPECT_NE(list.find("(Schnitt B-B)"), std::string::npos);
  EXPECT_GE(haunch_flanges(list), 1);
  Expect_Closed_Finite_Records(list);
  model->Geometry.Side[0].Haunch_Angle = 0.0;
  list = Draw(0, 18);
  EXPECT_EQ(haunch_flanges(list), 0);
  EXPECT_EQ(Count(list, "#SHOWGRAFIC"), 2);
  Expect_Closed_Finite_Records(list);
}

// Without a document view 1 is drawn into the open block at the reference
// point (plate's centre x0, beam's top y0, plate from y0 - 90); the plot-view
// layers are switched only when the plot file is given.
TEST_F(JointSketchDetailSectionsTest, WithoutDocumentDrawsAtTheReferencePoint) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  FILE *plot = tmpfile();
  ASSERT_NE(plot, nullptr);
  for (int with_plot = 0; with_plot <= 1; with_plot++) {
    ASSERT_NO_FATAL_FAILURE(Setup_Model_Side(0));
    Plot_File_Open(plot, 0, 0, 1000, 1000, 1.0, 0.0, nullptr);
    const size_t plot_start = Stream_Bytes(plot).size();
    EXPECT_EQ(Draw_Detail_Sections(3, 5, &model->Geometry, 1000.0, 500.0, 10.0, 0, nullptr,
                                   DETAIL_VIEW_1, with_plot ? plot : nullptr),
              0.0);
    const std::string records = Records();
    EXPECT_EQ(Count_Box(Polygons(records), {890, 410, 1110, 920}), 1);
    const auto bores = Circles(records, 22.0);
    ASSERT_EQ(bores.size(), 8u);
    EXPECT_NEAR(bores[0].first, 940.0, 1e-6);
    EXPECT_NEAR(bores[0].second, 455.0, 1e-6);
    EXPECT_NEAR(bores[7].first, 1060.0, 1e-6);
    EXPECT_NEAR(bores[7].second, 835.0, 1e-6);
    // No labels without a document.
    EXPECT_EQ(records.find("Zug"), std::string::npos);
    const std::string layers = Stream_Bytes(plot).substr(plot_start);
    std::string switched;
    for (const std::string &line : Woliplot_Lines(layers))
      if (line.compare(0, 10, "-setlayer ") == 0) switched += line.substr(10);
    // Plate and bolts; the section view dimensions the plate itself.
    EXPECT_EQ(switched, with_plot ? "01" : "") << with_plot;
    Plot_View_File = nullptr;
    Expect_Closed_Finite_Records(records);
  }
  fclose(plot);
  // Without a document and without a scale nothing is drawn.
  ASSERT_NO_FATAL_FAILURE(Setup_Model_Side(0));
  Draw_Detail_Sections(3, 5, &model->Geometry, 0.0, 0.0, 0.0, 0, nullptr, DETAIL_VIEW_1, nullptr);
  EXPECT_EQ(Records(), "");
}

// Ribs 10 x 100 x 150 on an end plate projecting 90 above and 20 below the
// IPE 400: there is no rib room, and the ribs stand on the projections and
// end with the plate (view 2, x_c 110, beam from y 90 to 490).
TEST_F(JointSketchDetailSectionsTest, RibsEndWithTheProjectingPlate) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  Connection_Side &s = model->Geometry.Side[0];
  s.Rib = 1;
  s.Rib_Position = RIB_BOTH;
  s.Rib_Plate.t = 10, s.Rib_Plate.b = 100, s.Rib_Plate.l = 150;
  s.Rib_Weld = 4;
  const std::string list = Draw(0, DETAIL_VIEW_2);
  const std::vector<Box> boxes = Polygons(list);
  EXPECT_EQ(Count_Box(boxes, {10.5, 0.0, 11.5, 9.0}), 1);
  EXPECT_EQ(Count_Box(boxes, {10.5, 49.0, 11.5, 51.0}), 1);
  for (const Box &b : boxes) {
    EXPECT_GE(b.y1, -0.4 - 1e-6);
    EXPECT_LE(b.y2, 51.0 + 1.6 + 1e-6);
  }
  // The rib chain at x 226, the plate's chain 0.6 further.
  EXPECT_EQ(Row(Texts(list, " 10"), 22.44, 1), (std::vector<std::string>{"90", "20"}));
  EXPECT_EQ(Row(Texts(list, " 10"), 23.04, 1), (std::vector<std::string>{"90", "400", "20"}));
  Expect_Closed_Finite_Records(list);
}
// framecorner_154_01 (welds a2 4, a3 7, each 130 long): a rolled IPE 360
// (t_w 8, t_f 12.7, r 18) with a welded haunch (α_v 10°, L_v 1000, t_w,v 8,
// t_f,v 12.7, a_v 4, so r_v = 4·√2) in a cut of 536.327 (h_v 176.327) on an
// end plate 240 x 576.327 projecting 20: x_c 120, y_t 20, y_b 556.327.
// View 2 welds the beam's web and the haunch's web separately, each
// 130 long about the middle of its clear web, leg 4·√2 beside x_c ∓ 4.
TEST_F(JointSketchDetailSectionsTest, RolledBeamWithHaunchWeldsBothWebs) {
  const double g = 4.0 * std::sqrt(2.0), t_fv = 12.7 / std::cos(10.0 * M_PI / 180.0);
  const double xl1 = (120 - 4 - g) / 10, xl2 = 11.6, xr1 = 12.4, xr2 = (124 + g) / 10;
  struct Case {
    const char *name;
    int both;        // haunch on both flanges (the cut grows by h_v)
    double l_p;      // end plate length
    double beam[2];  // centre and length of the beam-web strips
    double lower[2]; // the same for the lower haunch
    double upper[2]; // the same for the upper haunch (length 0: none)
  };
  const double h_v = 176.327, y_b = 556.327;
  const double beam_mid = (20 + 12.7 + 18 + 20 + 360 - 12.7 - 18) / 2.0;
  const double low_1 = y_b - h_v + 8 * std::sqrt(2.0);
  const Case cases[] = {
      {"one haunch", 0, 576.327, {beam_mid, 130}, {(low_1 + y_b - t_fv - g) / 2.0, 130}, {0, 0}},
      // The plate ends 80 into the haunch: its web weld stops at the plate.
      {"plate ends in the haunch",
       0,
       480.0,
       {beam_mid, 130},
       {(low_1 + 480) / 2.0, 480 - low_1},
       {0, 0}},
      {"both flanges",
       1,
       576.327 + h_v,
       {beam_mid + h_v, 130},
       {(low_1 + h_v + y_b + h_v - t_fv - g) / 2.0, 130},
       {(20 + t_fv + 8 * std::sqrt(2.0) + 20 + h_v - g) / 2.0, 130}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_154_01.INP", 154));
    Connection_Side &cs = model->Geometry.Side[0];
    cs.End_Plate.l = k.l_p;
    if (k.both) {
      cs.Haunch_Both_Sides = 1;
      cs.Connection_Section.h += h_v;
      cs.Connection_Section.t_fo = t_fv;
    }
    const std::string list = Draw(0, DETAIL_VIEW_2);
    const std::vector<Box> boxes = Polygons(list);
    for (const double *s : {k.beam, k.lower, k.upper}) {
      if (s[1] <= 0) continue;
      const double y1 = (s[0] - s[1] / 2) / 10, y2 = (s[0] + s[1] / 2) / 10;
      EXPECT_EQ(Count_Box(boxes, {xl1, y1, xl2, y2}), 1) << "at " << s[0];
      EXPECT_EQ(Count_Box(boxes, {xr1, y1, xr2, y2}), 1) << "at " << s[0];
    }
    // Strips beside the webs (the haunch section's own fillets are short).
    int web_strips = 0;
    for (const Box &b : boxes)
      web_strips +=
          std::fabs(b.x1 - xl1) < 1e-3 && std::fabs(b.x2 - xl2) < 1e-3 && b.y2 - b.y1 > 1.0;
    EXPECT_EQ(web_strips, k.upper[1] > 0 ? 3 : 2);
    Expect_Closed_Finite_Records(list);
  }
}

// A welded splice in weld mode 1 is welded through: its butt welds are as
// thick as the section's parts, so no fillet strips stand at the plate.
// With fillet welds (mode 2; HE 280 A, t_f 13, t_w 8, r 24, welds 4 x 130,
// on the 300 x 330 plate projecting 30: x_c 150, y_t 30) the throats show.
// An end-plate splice keeps its fillets in mode 1.
TEST_F(JointSketchDetailSectionsTest, SpliceWeldModeReplacesThroatsByThicknesses) {
  const double g = 4.0 * std::sqrt(2.0);
  const Box outer_top = {8.5, (30 - g) / 10, 21.5, 3.0};
  const Box web_left = {(150 - 4 - g) / 10, 10.0, 14.6, 23.0};
  for (int mode : {WELD_MODE_NORMAL, WELD_MODE_DIAGONAL}) {
    SCOPED_TRACE(mode);
    ASSERT_NO_FATAL_FAILURE(Welded_Splice(12.0));
    model->Geometry.Side[0].Weld_Mode = mode;
    const std::string list = Draw(0, DETAIL_VIEW_2);
    const std::vector<Box> boxes = Polygons(list);
    const int fillets = mode == WELD_MODE_NORMAL ? 0 : 1;
    EXPECT_EQ(Count_Box(boxes, outer_top), fillets);
    EXPECT_EQ(Count_Box(boxes, web_left), fillets);
    Expect_Closed_Finite_Records(list);
  }
  // The end plate 280 x 370 projecting 80 (x_c 140, y_t 80): web strips
  // over the clear web 117 to 313, 130 long.
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_splice_161_01.INP", 161));
  ASSERT_EQ(model->Geometry.Side[0].Weld_Mode, WELD_MODE_NORMAL);
  EXPECT_EQ(Count_Box(Polygons(Draw(0, DETAIL_VIEW_2)), {(140 - 4 - g) / 10, 15.0, 13.6, 28.0}), 1);
}

// framecorner_154_01 as a horizontal T-joint: view 4 shows the HE 300 A
// column part (h 290, t_w 8.5, t_f 14, r 27) at y_t 20 (x_c 150) with the
// welded haunch under it: d = L_v = 1000, f = 12.7 / sin 10°, r_v = 4·√2,
// flange legs a3 / cos 5°; the lower haunch flange ends at y_l = 310 + d - f.
TEST_F(JointSketchDetailSectionsTest, HorizontalTJointHaunchWeldsInColumnView) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_154_01.INP", 154));
  model->Geometry.Configuration = JOINT_T_JOINT;
  model->Geometry.Variant = VARIANT_HORIZONTAL;
  const double g = 4.0 * std::sqrt(2.0), f = 12.7 / std::sin(10.0 * M_PI / 180.0);
  const double y_l = 310 + 1000 - f, e = 7.0 / std::cos(5.0 * M_PI / 180.0);
  const std::string list = Draw(0, DETAIL_VIEW_4);
  const std::vector<Box> boxes = Polygons(list);
  const Box expected[] = {
      // lower haunch flange, 130 long, from its ends to the roots at 150 ∓ (4 + r_v)
      {8.5, (y_l - e) / 10, (146 - g) / 10, y_l / 10},
      {(154 + g) / 10, (y_l - e) / 10, 21.5, y_l / 10},
      // haunch web from y_b + g over d - 2g - f
      {(146 - g) / 10, (310 + g) / 10, 14.6, (310 + 1000 - f - g) / 10},
      {15.4, (310 + g) / 10, (154 + g) / 10, (310 + 1000 - f - g) / 10},
      // column web over its clear web 20 + 14 + 27 to 310 - 14 - 27
      {(145.75 - g) / 10, 6.1, 14.575, 26.9},
      {15.425, 6.1, (154.25 + g) / 10, 26.9},
  };
  for (const Box &b : expected) EXPECT_EQ(Count_Box(boxes, b), 1) << b.x1 << " " << b.y1;
  // No flange strips of the column itself (its lower flange meets the haunch).
  const double y_fu = (310 - 14) / 10.0;
  for (const Box &b : boxes) EXPECT_FALSE(std::fabs(b.y2 - y_fu) < 1e-3 && b.x2 - b.x1 < 7.0);
  Expect_Closed_Finite_Records(list);

  // At α_v = 0 the haunch flange has no thickness to cut: no haunch welds.
  model->Geometry.Side[0].Haunch_Angle = 0.0;
  const std::vector<Box> flat = Polygons(Draw(0, DETAIL_VIEW_4));
  EXPECT_EQ(Count_Box(flat, expected[4]), 0);
}
