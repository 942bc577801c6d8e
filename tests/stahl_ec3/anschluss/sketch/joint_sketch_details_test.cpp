// The plan views of a cover-plate splice and the end-plate splice detail.
// Each detail opens a graphic of its own at scale 1/c, so the records hold
// paper centimetres: the helpers below give model millimetres back.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

struct Dim {
  double x1, y1, x2, y2; // measured points, mm
  std::string text;
};

struct Box {
  double x1, y1, x2, y2; // x1 <= x2, y1 <= y2, mm
};

// The dimensions of the records: a group whose first line is the dimension
// line, drawn 0.1 cm beyond both measured points, with its framed text.
std::vector<Dim> Dimensions(const std::string &records, double c) {
  std::vector<Dim> found;
  const std::vector<std::string> lines = Woliplot_Lines(records);
  for (size_t i = 0; i + 1 < lines.size(); i++) {
    if (lines[i] != " 30" || lines[i + 1] != " 52") continue;
    Dim d{};
    bool seen = false;
    size_t k = i + 2;
    for (; k < lines.size() && lines[k] != " 31"; k++) {
      if (!seen && lines[k].rfind(" 1 ", 0) == 0) {
        const std::vector<double> v = Record_Numbers(lines[k]);
        const double len = std::hypot(v[3] - v[1], v[4] - v[2]);
        const double ux = (v[3] - v[1]) / len, uy = (v[4] - v[2]) / len;
        d.x1 = (v[1] + 0.1 * ux) * c, d.y1 = (v[2] + 0.1 * uy) * c;
        d.x2 = (v[3] - 0.1 * ux) * c, d.y2 = (v[4] - 0.1 * uy) * c;
        seen = true;
      } else if (lines[k].rfind(" 10 ", 0) == 0 && d.text.empty()) {
        d.text = Record_Text(lines[k]);
      }
    }
    if (seen && !d.text.empty()) found.push_back(d);
    i = k;
  }
  return found;
}

// The dimensions on the line x = const (vertical) or y = const, as
// [from, to] along the line sorted by their start, with their texts.
struct Piece {
  double from, to;
  std::string text;
};
std::vector<Piece> Chain_On(const std::vector<Dim> &dims, bool vertical, double at) {
  std::vector<Piece> chain;
  for (const Dim &d : dims) {
    const double a1 = vertical ? d.x1 : d.y1, a2 = vertical ? d.x2 : d.y2;
    if (std::fabs(a1 - at) > 1e-3 || std::fabs(a2 - at) > 1e-3) continue;
    const double p1 = vertical ? d.y1 : d.x1, p2 = vertical ? d.y2 : d.x2;
    chain.push_back({std::min(p1, p2), std::max(p1, p2), d.text});
  }
  std::sort(chain.begin(), chain.end(),
            [](const Piece &a, const Piece &b) { return a.from < b.from; });
  return chain;
}

// The chain runs without gaps or overlaps from first to last through the
// given lengths.
void Expect_Chain(const std::vector<Piece> &chain, double first, const std::vector<double> &lengths,
                  const char *what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(chain.size(), lengths.size());
  double at = first;
  for (size_t i = 0; i < chain.size(); i++) {
    EXPECT_NEAR(chain[i].from, at, 1e-3) << i;
    at += lengths[i];
    EXPECT_NEAR(chain[i].to, at, 1e-3) << i;
    char text[32];
    snprintf(text, sizeof text, "%.0f", std::floor(lengths[i] + 1e-4));
    EXPECT_EQ(chain[i].text, text) << i;
  }
}

// Bounding boxes (mm) of the polygons with the given number of corners.
std::vector<Box> Polygons(const std::string &records, int corners, double c) {
  std::vector<Box> boxes;
  char head[16];
  snprintf(head, sizeof head, " 18 %d ", corners);
  for (const std::string &line : Woliplot_Lines(records)) {
    if (line.rfind(head, 0) != 0) continue;
    const std::vector<double> v = Record_Numbers(line.substr(strlen(head)));
    Box b = {1e30, 1e30, -1e30, -1e30};
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
      b.x1 = std::min(b.x1, v[i] * c), b.x2 = std::max(b.x2, v[i] * c);
      b.y1 = std::min(b.y1, v[i + 1] * c), b.y2 = std::max(b.y2, v[i + 1] * c);
    }
    boxes.push_back(b);
  }
  return boxes;
}

int Count_Box(const std::vector<Box> &boxes, Box e, double tol = 2e-3) {
  int n = 0;
  for (const Box &b : boxes)
    n += std::fabs(b.x1 - e.x1) < tol && std::fabs(b.x2 - e.x2) < tol &&
         std::fabs(b.y1 - e.y1) < tol && std::fabs(b.y2 - e.y2) < tol;
  return n;
}

// Centres (mm) of the circles of radius r mm (16-corner polygons).
std::vector<std::pair<double, double>> Circles(const std::string &records, double r, double c) {
  std::vector<std::pair<double, double>> centres;
  for (const Box &b : Polygons(records, 16, c))
    if (std::fabs((b.x2 - b.x1) / 2.0 - r) < 0.01 && std::fabs((b.y2 - b.y1) / 2.0 - r) < 0.01)
      centres.push_back(
          {std::round((b.x1 + b.x2) * 50.0) / 100.0, std::round((b.y1 + b.y2) * 50.0) / 100.0});
  std::sort(centres.begin(), centres.end());
  return centres;
}

bool Has_Text(const std::string &records, const std::string &text, int alignment) {
  for (const std::string &line : Woliplot_Lines(records))
    if (Record_Text(line) == text && (line.rfind(" 9 ", 0) == 0 || line.rfind(" 10 ", 0) == 0) &&
        static_cast<int>(Record_Numbers(line.substr(0, line.find('\xAE')))[5]) == alignment)
      return true;
  return false;
}

const char *const Splice_Tail = "#MARGINS\n1 0 0\n#YPOS\n4 0\n#YPOS\n1 -0.5\n";

// A title of a graphic: its anchor and the top of the window it is drawn
// in (the smaller of the window's y values: y grows downwards), paper cm.
struct Graphic_Title {
  std::string text;
  double y, window_top;
};

// One text row of the list graphic in paper cm.
const double Text_Row = 0.6;

std::vector<Graphic_Title> Titles(const std::string &records) {
  std::vector<Graphic_Title> found;
  const std::vector<std::string> lines = Woliplot_Lines(records);
  double top = 1e30;
  for (size_t i = 0; i < lines.size(); i++) {
    if (lines[i] == "#SHOWGRAFIC") {
      // Two caption groups, -1, then the window: x1 x2 y1 y2.
      for (i++; i < lines.size() && lines[i] != "-1"; i++) {
      }
      if (i + 1 >= lines.size()) break;
      const std::vector<double> v = Record_Numbers(lines[++i]);
      top = v.size() == 4 ? std::min(v[2], v[3]) : 1e30;
    } else if (lines[i].rfind(" 9 ", 0) == 0) {
      const std::vector<double> v = Record_Numbers(lines[i].substr(0, lines[i].find('\xAE')));
      found.push_back({Record_Text(lines[i]), v[2], top});
    }
  }
  return found;
}

bool Ends_With(const std::string &s, const std::string &tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

class JointSketchDetailsTest : public JointSketchTest {
protected:
  // A top-flange set of 400 x 200: three rows (e1 30, p1 60) of two bolt
  // lines (e2 40, p2 50) per flange half on each beam, M20 bolts.
  void SetUp() override {
    JointSketchTest::SetUp();
    Init_Cover_Plate_Set(&set);
    set.Present = 1;
    set.Outer_Plate.t = 10, set.Outer_Plate.b = 200, set.Outer_Plate.l = 400;
    for (Cover_Plate_Bolt_Group *g : {&set.Left_Bolts, &set.Right_Bolts}) {
      g->n_1 = 3, g->n_2 = 2, g->e1 = 30, g->p1 = 60, g->e2 = 40, g->p2 = 50;
      Set_Bolt(&g->Bolt, 6);
    }
  }
  // The view drawn at c 20 into the document; its records.
  std::string Cover_View(double gap, int position, int flags = 6, double H = 200.0) {
    const size_t start = Stream_Bytes(graphic_).size();
    Draw_Cover_Plate_Detail(3, 5, &set, 20.0, 400.0, H, gap, position, graphic_, flags);
    return Stream_Bytes(graphic_).substr(start);
  }
  Cover_Plate_Set set;
};

// ---- Cover-plate plan views -------------------------------------------------

// With a gap the chain along the beam stops at the left beam's end, with
// 30 + 60 + 60 + 45 = (400 - 10) / 2; without one it crosses the splice to
// the right plate end. The dashed beam ends stand at +-5 from the middle.
TEST_F(JointSketchDetailsTest, CoverPlateChainAlongTheBeamFollowsTheGap) {
  const std::string gap10 = Cover_View(10.0, COVER_PLATE_TOP_FLANGE);
  const std::vector<Dim> dims = Dimensions(gap10, 20.0);
  Expect_Chain(Chain_On(dims, false, 200 + 12), 0.0, {30, 60, 60, 45}, "gap 10");
  Expect_Chain(Chain_On(dims, false, -8), 0.0, {400}, "plate length");
  const size_t dash = gap10.find(" 38 2 0.1 0.1 0\n");
  ASSERT_NE(dash, std::string::npos);
  const std::string dashed = gap10.substr(dash, gap10.find(" 38 0   0\n", dash) - dash);
  EXPECT_NE(dashed.find(" 1  9.750000 0.000000 9.750000 10.000000"), std::string::npos);
  EXPECT_NE(dashed.find(" 1  10.250000 0.000000 10.250000 10.000000"), std::string::npos);
  Expect_Closed_Finite_Records(gap10);

  const std::string gap0 = Cover_View(0.0, COVER_PLATE_TOP_FLANGE);
  Expect_Chain(Chain_On(Dimensions(gap0, 20.0), false, 212), 0.0, {30, 60, 60, 100, 60, 60, 30},
               "gap 0");
  EXPECT_EQ(gap0.find(" 38 2 0.1 0.1 0\n"), std::string::npos);
}

// Equal groups: only the plate width on the left; the right chain shows
// the layout of a flange (a bolt line on each side of the web) or of the
// web (one line per column). Bolts: 3 rows x 2 lines per group, mirrored
// about the plate's middle at a flange.
TEST_F(JointSketchDetailsTest, CoverPlateTitlesChainsAndBoltsByPosition) {
  struct Case {
    int position;
    const char *title;
    std::vector<double> right;
    int bolts;
  } cases[] = {
      {COVER_PLATE_TOP_FLANGE, "Obergurt", {40, 50, 20, 50, 40}, 24},
      {COVER_PLATE_WEB, "Steg", {40, 50, 110}, 12},
      {COVER_PLATE_BOTTOM_FLANGE, "Untergurt", {40, 50, 20, 50, 40}, 24},
  };
  const double washer = set.Left_Bolts.Bolt.d_p / 2.0;
  for (const Case &k : cases) {
    SCOPED_TRACE(k.title);
    const std::string view = Cover_View(10.0, k.position);
    EXPECT_TRUE(Has_Text(view, k.title, 202));
    const std::vector<Dim> dims = Dimensions(view, 20.0);
    Expect_Chain(Chain_On(dims, true, -8), 0.0, {200}, "left");
    Expect_Chain(Chain_On(dims, true, 400 + 16), 0.0, k.right, "right");
    const std::vector<std::pair<double, double>> bolts = Circles(view, washer, 20.0);
    ASSERT_EQ(static_cast<int>(bolts.size()), k.bolts);
    // The first row of group 1 and the last row of group 2.
    EXPECT_EQ(bolts.front(), std::make_pair(30.0, 40.0));
    EXPECT_EQ(bolts.back(), std::make_pair(370.0, k.bolts == 24 ? 160.0 : 90.0));
    Expect_Closed_Finite_Records(view);
  }
}

// Different groups: the left chain is group 1's own layout and, like the
// right one of group 2, adds up to the plate width (the clear distance
// between a group's two bolt lines is the group's own).
TEST_F(JointSketchDetailsTest, CoverPlateChainsOfDifferentGroupsCloseOnThePlateWidth) {
  set.Right_Bolts.e2 = 35, set.Right_Bolts.p2 = 60;
  const std::vector<Dim> dims = Dimensions(Cover_View(10.0, COVER_PLATE_TOP_FLANGE), 20.0);
  Expect_Chain(Chain_On(dims, true, -8), 0.0, {40, 50, 20, 50, 40}, "left, group 1");
  Expect_Chain(Chain_On(dims, true, 416), 0.0, {35, 60, 10, 60, 35}, "right, group 2");
}

// Inner plates 80 wide under a flange (bolt lines e2 30, p2 40): the window grows by 0.4 c and the
// view below (top at b + c = 220) shows both inner plates with their chains.
TEST_F(JointSketchDetailsTest, CoverPlateInnerView) {
  set.Inner_Plates = 1;
  // No length given: the inner plates take the outer plate's.
  set.Inner_Plate.t = 10, set.Inner_Plate.b = 80, set.Inner_Plate.l = 0;
  for (Cover_Plate_Bolt_Group *g : {&set.Left_Bolts, &set.Right_Bolts}) g->e2 = 30, g->p2 = 40;
  const std::string view = Cover_View(0.0, COVER_PLATE_TOP_FLANGE, 6, 400.0);
  // Window (-c, H + 1.4c) to (W + c, -1.6c) at 1/20.
  EXPECT_NE(view.find("\n-1.000000 21.000000 21.400000 -1.600000\n"), std::string::npos);
  const std::vector<Box> plates = Polygons(view, 4, 20.0);
  EXPECT_EQ(Count_Box(plates, {0, 0, 400, 200}), 1);
  EXPECT_EQ(Count_Box(plates, {0, 220, 400, 300}), 1);
  EXPECT_EQ(Count_Box(plates, {0, 340, 400, 420}), 1);
  const std::vector<Dim> dims = Dimensions(view, 20.0);
  // The right chains of both views stand on one line; the inner one from 220.
  const std::vector<Piece> right = Chain_On(dims, true, 416);
  ASSERT_EQ(right.size(), 8u);
  Expect_Chain({right.begin() + 5, right.end()}, 220.0, {30, 40, 10}, "inner right");
  const std::vector<Piece> left = Chain_On(dims, true, -8);
  // The outer plate's width, then the inner plate's and the room between.
  Expect_Chain({left[1], left[2]}, 220.0, {80, 40}, "inner left");
  EXPECT_EQ(Circles(view, set.Left_Bolts.Bolt.d_p / 2.0, 20.0).size(), 48u);
  Expect_Closed_Finite_Records(view);

  // Flags without 4, or the web: no inner view, the window stays H + c.
  const std::string plain = Cover_View(0.0, COVER_PLATE_TOP_FLANGE, 2, 400.0);
  EXPECT_NE(plain.find("\n-1.000000 21.000000 21.000000 -1.600000\n"), std::string::npos);
  EXPECT_EQ(Circles(plain, set.Left_Bolts.Bolt.d_p / 2.0, 20.0).size(), 24u);
}

// The title of each view stands bottom-aligned at -c, that is -1 cm; the
// window reaches a text row higher so that the list viewer shows it whole.
TEST_F(JointSketchDetailsTest, CoverPlateTitleStandsInsideItsWindow) {
  const struct {
    int position, flags;
    const char *title;
  } cases[] = {
      {COVER_PLATE_TOP_FLANGE, 6, "Obergurt"},
      {COVER_PLATE_WEB, 2, "Steg"},
      {COVER_PLATE_BOTTOM_FLANGE, 2, "Untergurt"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.title);
    const std::vector<Graphic_Title> titles = Titles(Cover_View(10.0, k.position, k.flags));
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].text, k.title);
    EXPECT_NEAR(titles[0].y, -1.0, 1e-9);
    EXPECT_LE(titles[0].window_top, titles[0].y - Text_Row + 1e-9);
  }
}

TEST_F(JointSketchDetailsTest, CoverPlateDrawsNothingWithoutDocumentScaleOrPlates) {
  const size_t start = Stream_Bytes(graphic_).size();
  Draw_Cover_Plate_Detail(3, 5, &set, 20.0, 400, 200, 10, 0, nullptr, 6);
  Draw_Cover_Plate_Detail(3, 5, &set, 0.0005, 400, 200, 10, 0, graphic_, 6);
  Draw_Cover_Plate_Detail(3, 5, nullptr, 20.0, 400, 200, 10, 0, graphic_, 6);
  set.Present = 0;
  Draw_Cover_Plate_Detail(3, 5, &set, 20.0, 400, 200, 10, 0, graphic_, 6);
  EXPECT_EQ(Stream_Bytes(graphic_).size(), start);
}

// ---- End-plate splice detail -------------------------------------------------

// HE 280 A beam (h 270, b 280, t_w 8, t_f 13, r 24) on its splice plate
// 20 x 280 x 270 (e2 50, e_o 60, p 150), welds 5, HE 280 A column; at c 10
// the window is W 280 by H 280/4 + 270 = 340, x_c = 140.
TEST_F(JointSketchDetailsTest, EndPlateSpliceDetailOfTheFrameCorner) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_corner_splice_154_01.INP", 154));
  Reset_Plot_State();
  const size_t start = Stream_Bytes(graphic_).size();
  Draw_End_Plate_Splice_Detail(3, 5, &model->Geometry, 7.5, 10.0, 0, graphic_);
  const std::string list = Stream_Bytes(graphic_).substr(start);
  const size_t restore = list.find("#RESTOREY\n1\n"), margin = list.find("#MARGINS\n1 7.5 0\n");
  const size_t show = list.find("#SHOWGRAFIC");
  ASSERT_NE(show, std::string::npos);
  EXPECT_TRUE(restore < margin && margin < show);
  // (-0.4c, H + 1.6c) to (W + 1.6c, -0.4c) at 1/10.
  EXPECT_NE(list.find("\n-0.400000 29.600000 35.600000 -0.400000\n"), std::string::npos);
  EXPECT_TRUE(Ends_With(list, Splice_Tail));
  EXPECT_TRUE(Has_Text(list, "Stirnblechstoß", 210));

  const std::vector<Dim> dims = Dimensions(list, 10.0);
  Expect_Chain(Chain_On(dims, false, 276), 0.0, {50, 180, 50}, "bolt columns");
  Expect_Chain(Chain_On(dims, false, 282), 0.0, {280}, "plate width");
  Expect_Chain(Chain_On(dims, true, 286), 0.0, {60, 150, 60}, "bolt rows");
  Expect_Chain(Chain_On(dims, true, 292), 0.0, {270}, "plate length");

  const std::vector<Box> boxes = Polygons(list, 4, 10.0);
  EXPECT_EQ(Count_Box(boxes, {0, 0, 280, 270}), 1); // the plate
  const double d = 5.0 * std::sqrt(2.0);
  // Under the top flange beside the roots, under the bottom flange, over it,
  // and beside the web between the roots (196 long about y 135).
  EXPECT_EQ(Count_Box(boxes, {0, 13, 112, 13 + d}), 1);
  EXPECT_EQ(Count_Box(boxes, {168, 13, 280, 13 + d}), 1);
  EXPECT_EQ(Count_Box(boxes, {0, 270, 280, 270 + d}), 1);
  EXPECT_EQ(Count_Box(boxes, {0, 257 - d, 112, 257}), 1);
  EXPECT_EQ(Count_Box(boxes, {168, 257 - d, 280, 257}), 1);
  EXPECT_EQ(Count_Box(boxes, {136 - d, 37, 136, 233}), 1);
  EXPECT_EQ(Count_Box(boxes, {144, 37, 144 + d, 233}), 1);
  // No free column end above the beam: no strip over the top flange.
  EXPECT_EQ(Count_Box(boxes, {0, -d, 280, 0}), 0);

  const Bolt_Record &bolt = model->Geometry.Side[0].Bolt;
  // Washers on both sides: the washer circles stand at the bolts.
  ASSERT_EQ(bolt.Washers, 2);
  const std::vector<std::pair<double, double>> holes = Circles(list, bolt.d_p / 2.0, 10.0);
  const std::vector<std::pair<double, double>> expected = {
      {50, 60}, {50, 210}, {230, 60}, {230, 210}};
  EXPECT_EQ(holes, expected);
  Expect_Closed_Finite_Records(list);
}

// A window below 1 mm returns early: the margin and the y position are set
// back all the same.
TEST_F(JointSketchDetailsTest, EndPlateSpliceTooSmallResetsTheLayout) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_corner_splice_154_01.INP", 154));
  model->Geometry.Column.Profile.b_fu = 0.5;
  model->Geometry.Side[0].Beam.b_fu = 0.5;
  model->Geometry.Side[0].Beam.h = 0.5;
  const size_t start = Stream_Bytes(graphic_).size();
  Draw_End_Plate_Splice_Detail(3, 5, &model->Geometry, 7.5, 10.0, 0, graphic_);
  EXPECT_EQ(Stream_Bytes(graphic_).substr(start),
            std::string("#RESTOREY\n1\n#MARGINS\n1 7.5 0\n") + Splice_Tail);
}

// Any other joint, connection or the switch off: nothing, not even the
// layout calls; without a document the detail goes into the open graphic
// about x_off, without chains or title, and needs a given scale.
TEST_F(JointSketchDetailsTest, EndPlateSpliceAppliesOnlyToTheWeldedVerticalCorner) {
  struct Case {
    const char *name;
    void (*edit)(Joint_Geometry_Block *g);
  } cases[] = {
      {"beam splice", [](Joint_Geometry_Block *g) { g->Configuration = JOINT_BEAM_SPLICE; }},
      {"horizontal", [](Joint_Geometry_Block *g) { g->Variant = VARIANT_HORIZONTAL; }},
      {"end plate",
       [](Joint_Geometry_Block *g) { g->Side[0].Connection_Kind = CONNECTION_END_PLATE; }},
      {"switch off", [](Joint_Geometry_Block *g) { g->Side[0].Splice_End_Plate = 0; }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_corner_splice_154_01.INP", 154));
    k.edit(&model->Geometry);
    const size_t start = Stream_Bytes(graphic_).size();
    Draw_End_Plate_Splice_Detail(3, 5, &model->Geometry, 7.5, 10.0, 0, graphic_);
    Draw_End_Plate_Splice_Detail(3, 5, &model->Geometry, 1000, 10.0, 0, nullptr);
    EXPECT_EQ(Stream_Bytes(graphic_).size(), start);
  }

  ASSERT_NO_FATAL_FAILURE(Setup_Side("sketch_corner_splice_154_01.INP", 154, 0));
  Draw_End_Plate_Splice_Detail(3, 5, &model->Geometry, 1000, 0.0, 0, nullptr);
  EXPECT_EQ(Records(), "");
  Draw_End_Plate_Splice_Detail(3, 5, &model->Geometry, 1000, 10.0, 0, nullptr);
  const std::string records = Records();
  EXPECT_EQ(Count_Box(Polygons(records, 4, 1.0), {860, 0, 1140, 270}), 1);
  EXPECT_TRUE(Dimensions(records, 1.0).empty());
  EXPECT_EQ(records.find("Stirnblech"), std::string::npos);
  EXPECT_EQ(records.find("#"), std::string::npos);
  Expect_Closed_Finite_Records(records);
}

// ---- Captions of the diagonal corner's details ----------------------------

// sketch_diagonal_corner_154_01 (mitre 45°): the beam view carries "Träger",
// the column view "Stütze", bottom-aligned at -0.4 c; both windows reach a
// text row above that and stand level in their row.
TEST_F(JointSketchDetailsTest, DiagonalCornerCaptionsStandInsideTheirWindows) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_diagonal_corner_154_01.INP", 154));
  Reset_Plot_State();
  const size_t start = Stream_Bytes(graphic_).size();
  Draw_Detail_Sections(3, 5, &model->Geometry, 0.0, 0.0, 10.0, 0, graphic_, 22, nullptr);
  const std::string list = Stream_Bytes(graphic_).substr(start);
  std::vector<Graphic_Title> captions;
  for (const Graphic_Title &t : Titles(list))
    if (std::fabs(t.y + 0.4) < 1e-9) captions.push_back(t);
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[0].text, "Tr\x84ger");
  EXPECT_EQ(captions[1].text, "St\x81tze");
  for (const Graphic_Title &t : captions) {
    SCOPED_TRACE(t.text);
    EXPECT_LE(t.window_top, -0.4 - Text_Row + 1e-9);
  }
  EXPECT_NEAR(captions[0].window_top, captions[1].window_top, 1e-9);
  Expect_Closed_Finite_Records(list);
}
