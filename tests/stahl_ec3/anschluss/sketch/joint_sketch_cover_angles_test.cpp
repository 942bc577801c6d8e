// Cover plates and flange angles in the elevation, the caption of a side and
// the flange-angle detail. The side is set up by hand (x_F 100, y_O 50,
// Sketch_Cm c) so that every expected coordinate follows from the fixture's
// dimensions.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

struct Box {
  double x1, y1, x2, y2; // x1 <= x2, y1 <= y2
};

struct Drawn_Text {
  double x, y;
  int alignment;
  std::string text;
};

// Bounding boxes of the polygons (" 18 n ...") or of the rectangles (" 24").
std::vector<Box> Boxes(const std::vector<std::string> &lines, const char *code, int corners = 0) {
  std::vector<Box> boxes;
  for (const std::string &line : lines) {
    if (line.compare(0, strlen(code), code) != 0) continue;
    const char *p = line.c_str() + strlen(code);
    int n = 2, used = 0;
    if (!strcmp(code, " 18 ") && sscanf(p, "%d%n", &n, &used) != 1) continue;
    if (corners && n != corners) continue;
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
  if (e.x1 > e.x2) std::swap(e.x1, e.x2);
  if (e.y1 > e.y2) std::swap(e.y1, e.y2);
  int n = 0;
  for (const Box &b : boxes)
    n += std::fabs(b.x1 - e.x1) < tol && std::fabs(b.x2 - e.x2) < tol &&
         std::fabs(b.y1 - e.y1) < tol && std::fabs(b.y2 - e.y2) < tol;
  return n;
}

// Centres of the plan circles of radius r (washers of bolts in plan).
std::vector<std::pair<double, double>> Circles(const std::vector<std::string> &lines, double r) {
  std::vector<std::pair<double, double>> centres;
  for (const Box &b : Boxes(lines, " 18 "))
    if (std::fabs((b.y2 - b.y1) / 2.0 - r) < 0.01 && b.x2 - b.x1 > 1.9 * r - 0.01 &&
        b.x2 - b.x1 <= 2.0 * r + 0.01)
      centres.push_back({(b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0});
  return centres;
}

std::vector<Drawn_Text> Texts(const std::vector<std::string> &lines) {
  std::vector<Drawn_Text> texts;
  for (const std::string &line : lines) {
    Drawn_Text t;
    double x2, y2;
    int used = 0;
    if (sscanf(line.c_str(), " 9 %lf %lf %lf %lf %d %n", &t.x, &t.y, &x2, &y2, &t.alignment,
               &used) != 5 ||
        used == 0)
      continue;
    std::string framed = line.substr(used);
    t.text = framed.size() >= 2 ? framed.substr(1, framed.size() - 2) : "";
    texts.push_back(t);
  }
  return texts;
}

const Drawn_Text *Find_Text(const std::vector<Drawn_Text> &texts, const std::string &text) {
  for (const Drawn_Text &t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

} // namespace

class JointSketchCoverAnglesTest : public JointSketchTest {
protected:
  // The side of the joint as it stands, set up by hand, and a fresh block.
  void Hand_Side(int index, double c = 10.0, int selector = 2) {
    Init_Joint_Sketch_Palette();
    Joint_Geometry_Block &g = model->Geometry;
    frame = Joint_Sketch_Frame();
    frame.model = model;
    frame.geometry = &g;
    frame.document = graphic_;
    frame.side_selector = selector;
    frame.Sketch_Height = 500.0;
    side = Joint_Sketch_Side();
    side.frame = &frame;
    side.model = model;
    side.geometry = &g;
    side.side = &g.Side[index];
    side.index = index;
    side.selector = selector;
    side.drawn = 1;
    side.c = c;
    side.s = index ? -1.0 : 1.0;
    side.connection_kind = g.Side[index].Connection_Kind;
    side.x_F = 100.0;
    side.y_O = 50.0;
    side.h_ges = g.Side[index].Beam.h;
    side.y_U = side.y_O + side.h_ges;
    side.H = 500.0;
    Sketch_Cm = c;
    Sketch_Scale = 1.0 / c;
    Side_Sign = side.s;
    Cover_Plate_Splice = Is_Cover_Plate_Splice(&g);
    T_Joint_Vertical = 0;
    Calc_Sketch_Cover_Values(&side);
    Open_Block();
  }
  void Open_Block() {
    if (graphic_) fclose(graphic_);
    graphic_ = tmpfile();
    ASSERT_NE(graphic_, nullptr);
    Reset_Plot_State();
    Plot_Open_Grafic(graphic_, -1e5, 1e5, 1e5, -1e5, 1.0, 1.0, 0.0, nullptr);
    head_ = Stream_Bytes(graphic_).size();
  }
  void TearDown() override {
    Cover_Plate_Splice = 0;
    JointSketchTest::TearDown();
  }
};

// ---- Cover plates ----------------------------------------------------------

// HE 280 A on both sides (h 270, t_f 13), plates 8 x 260 x 400 with inner
// plates 8 x 100 x 400, web plates 8 x 190 x 400 centred on the system line;
// M16 (washer 30, t_p 4), e1 30, p1 60; web e2 30, p2 65, 3 x 3 bolts.
TEST_F(JointSketchCoverAnglesTest, CoverPlatesAndTheirBoltsLieAtTheirLengths) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("coverplate_165_01.INP", 165));
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0));
  EXPECT_DOUBLE_EQ(side.cover.lambda_top, 200);
  EXPECT_DOUBLE_EQ(side.cover.beta_web, 95);
  // The web plate's centre lies at the beams' axis: y_O + 8 + 135.
  EXPECT_DOUBLE_EQ(side.cover.y_W, 193);
  Draw_Sketch_Cover_Plates_And_Angles(&side);
  const std::vector<std::string> lines = Record_Lines();
  const std::vector<Box> plates = Boxes(lines, " 18 ", 4);
  EXPECT_EQ(Count_Box(plates, {-100, 50, 300, 58}), 1);   // top outer
  EXPECT_EQ(Count_Box(plates, {-100, 71, 300, 79}), 1);   // top inner under t_f 13
  EXPECT_EQ(Count_Box(plates, {-100, 98, 300, 288}), 1);  // web 193 -+ 95
  EXPECT_EQ(Count_Box(plates, {-100, 328, 300, 336}), 1); // bottom outer below 50 + 8 + 270
  EXPECT_EQ(Count_Box(plates, {-100, 307, 300, 315}), 1); // bottom inner
  // Web bolts in plan: rows 270, 210, 150 (right) and -70, -10, 50 (left),
  // columns at 98 + 30 + 65 k.
  const auto washers = Circles(lines, 15.0);
  ASSERT_EQ(washers.size(), 18u);
  for (double x : {270.0, 210.0, 150.0, -70.0, -10.0, 50.0})
    for (double y : {128.0, 193.0, 258.0}) {
      int found = 0;
      for (const auto &w : washers)
        found += std::fabs(w.first - x) < 0.01 && std::fabs(w.second - y) < 0.01;
      EXPECT_EQ(found, 1) << x << " " << y;
    }
  // Flange bolts from the side: shank 16 between the washers (t_p 4 under
  // head and nut), top from y_O to the inner plate's face 79, bottom from
  // the inner plate 307 to the outer face 336.
  const std::vector<Box> shanks = Boxes(lines, " 24 ");
  for (double x : {270.0, 210.0, 150.0, -70.0, -10.0, 50.0}) {
    EXPECT_EQ(Count_Box(shanks, {x - 8, 46, x + 8, 83}), 1) << x;
    EXPECT_EQ(Count_Box(shanks, {x - 8, 303, x + 8, 340}), 1) << x;
  }
  Expect_Closed_Finite_Records(Records());
}

// The right beam 20 mm lower (axis offset 20 with equal profiles): the outer
// top plate lies on the left beam's top at 58, the right beam's top at 78;
// fillers of 20 mm go under the higher faces.
TEST_F(JointSketchCoverAnglesTest, OffsetBeamsPutTheFillersUnderTheHigherFaces) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("coverplate_165_01.INP", 165));
  model->Geometry.Beam_Centred = 0;
  model->Geometry.Splice_Top_Offset = 20;
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0));
  const Sketch_Cover_Values &v = side.cover;
  EXPECT_DOUBLE_EQ(v.delta_p, 20);
  EXPECT_DOUBLE_EQ(v.d1_top, 20);
  EXPECT_DOUBLE_EQ(v.d2_top, -20);
  EXPECT_DOUBLE_EQ(v.d1_bot, -20);
  EXPECT_DOUBLE_EQ(v.d2_bot, 20);
  // Centred on the system line: 10 below the left beam's axis, 135 - 20 + 10
  // below the right beam's top.
  EXPECT_DOUBLE_EQ(v.y_W0, 125);
  Draw_Sketch_Cover_Plates_And_Angles(&side);
  const std::vector<std::string> lines = Record_Lines();
  const std::vector<Box> plates = Boxes(lines, " 18 ", 4);
  EXPECT_EQ(Count_Box(plates, {-100, 50, 300, 58}), 1);
  EXPECT_EQ(Count_Box(plates, {-100, 91, 300, 99}), 1);   // under the lower inner face 78 + 13
  EXPECT_EQ(Count_Box(plates, {-100, 108, 300, 298}), 1); // centre 203
  EXPECT_EQ(Count_Box(plates, {-100, 348, 300, 356}), 1); // under the lower bottom 78 + 270
  EXPECT_EQ(Count_Box(plates, {-100, 307, 300, 315}), 1); // on the higher inner face 328 - 13
  const std::vector<Box> shanks = Boxes(lines, " 24 ");
  for (double x : {270.0, 210.0, 150.0, -70.0, -10.0, 50.0}) {
    EXPECT_EQ(Count_Box(shanks, {x - 8, 46, x + 8, 103}), 1) << x;
    EXPECT_EQ(Count_Box(shanks, {x - 8, 303, x + 8, 360}), 1) << x;
  }
}

// No web bolt columns: the web plate without bolts. No top outer plate and
// no contact: no top plate at all, yet the top bolts reach the inner plate.
// With contact and the gap 10: a contact plate over the top flanges.
TEST_F(JointSketchCoverAnglesTest, MissingPartsLeaveOnlyTheirOwnElementsOut) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("coverplate_165_01.INP", 165));
  Joint_Geometry_Block &g = model->Geometry;
  g.Cover_Web.Left_Bolts.n_2 = g.Cover_Web.Right_Bolts.n_2 = 0;
  g.Cover_Top.Outer_Plate.t = 0;
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0));
  Draw_Sketch_Cover_Plates_And_Angles(&side);
  std::vector<std::string> lines = Record_Lines();
  std::vector<Box> plates = Boxes(lines, " 18 ", 4);
  // The web plate centre now lies 135 below y_O.
  EXPECT_EQ(Count_Box(plates, {-100, 90, 300, 280}), 1);
  EXPECT_TRUE(Circles(lines, 15.0).empty());
  // Neither outer nor inner top plate (the inner plates go with the outer).
  for (const Box &b : plates) EXPECT_FALSE(b.y1 < 89 && b.x2 - b.x1 > 399) << b.y1;
  const std::vector<Box> shanks = Boxes(lines, " 24 ");
  EXPECT_EQ(Count_Box(shanks, {262, 46, 278, 75}), 1);
  EXPECT_EQ(Count_Box(shanks, {-78, 46, -62, 75}), 1);

  g.Contact_Compression = 1;
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0));
  Draw_Sketch_Cover_Plates_And_Angles(&side);
  EXPECT_EQ(Count_Box(Boxes(Record_Lines(), " 18 ", 4), {95, 50, 105, 63}), 1);
}

// A group whose pattern the plates cannot hold (the data check refuses it)
// draws no bolts; the plates and the other groups stay. The fixture with
// 1999 lines per flange half at the top flange: no top-flange bolts, the
// six of the bottom flange. The web plate of 190 mm holds four lines of
// M16 (1 + floor((190 - 43.198)/43.199)) with the spacing check, 50 without
// it: 3 x 4 bolts per group are drawn, 3 x 5 only without the check.
TEST_F(JointSketchCoverAnglesTest, PatternsThePlatesCannotHoldDrawNoBolts) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("coverplate_rows1999_165_01.INP", 165));
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0));
  Draw_Sketch_Cover_Plates_And_Angles(&side);
  std::vector<std::string> lines = Record_Lines();
  EXPECT_EQ(Count_Box(Boxes(lines, " 18 ", 4), {-100, 50, 300, 58}), 1); // top outer plate
  const std::vector<Box> shanks = Boxes(lines, " 24 ");
  for (double x : {270.0, 210.0, 150.0, -70.0, -10.0, 50.0}) {
    EXPECT_EQ(Count_Box(shanks, {x - 8, 46, x + 8, 83}), 0) << x;
    EXPECT_EQ(Count_Box(shanks, {x - 8, 303, x + 8, 340}), 1) << x;
  }
  EXPECT_EQ(Circles(lines, 15.0).size(), 18u);

  const struct {
    int lines, spacing;
    size_t washers;
  } cases[] = {{4, BOLT_SPACING_WITH_T_STUB, 24},
               {5, BOLT_SPACING_WITH_T_STUB, 0},
               {5, BOLT_SPACING_OFF, 30}};
  Joint_Geometry_Block &g = model->Geometry;
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " spacing " + std::to_string(c.spacing));
    g.Cover_Web.Left_Bolts.n_2 = g.Cover_Web.Right_Bolts.n_2 = c.lines;
    g.Cover_Web.Left_Bolts.p2 = g.Cover_Web.Right_Bolts.p2 = 20;
    g.Check_Bolt_Spacing = c.spacing;
    ASSERT_NO_FATAL_FAILURE(Hand_Side(0));
    Draw_Sketch_Cover_Plates_And_Angles(&side);
    EXPECT_EQ(Circles(Record_Lines(), 15.0).size(), c.washers);
  }
}

TEST_F(JointSketchCoverAnglesTest, OtherConnectionsDrawNoCoverPlatesOrAngles) {
  for (const char *fixture : {"endplate_153_01.INP", "welded_153_01.INP"}) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(fixture, 153));
    ASSERT_NO_FATAL_FAILURE(Hand_Side(0));
    Draw_Sketch_Cover_Plates_And_Angles(&side);
    EXPECT_EQ(Records(), "") << fixture;
    EXPECT_DOUBLE_EQ(side.cover.lambda_web, 0) << fixture;
  }
}

// ---- Flange angles in the elevation ----------------------------------------

// L 150 x 90 x 12 (l_1 150 on the beam flange, l_2 90 at the column), IPE
// 300 (t_f 10.7), HE 300 B column (t_f 19); M20 (k 12.5, m 18, t_p 4, d_0
// 22); column row w1 40 from the free edge, beam rows e 40, p 60.
TEST_F(JointSketchCoverAnglesTest, FlangeAnglesSitOnBothFlangesWithTheirLabels) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("flangeangles_153_01.INP", 153));
  model->Uniform_Bolts = 0;
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0, 10.0, 0));
  Draw_Sketch_Cover_Plates_And_Angles(&side);
  const std::vector<std::string> lines = Record_Lines();
  const std::vector<Box> shanks = Boxes(lines, " 24 ");
  // Column bolts at 50 - (90 - 40) and 350 + 50, from the leg face 112 to
  // the column's back face 81, shank between the washers.
  EXPECT_EQ(Count_Box(shanks, {77, -11, 116, 11}), 1);
  EXPECT_EQ(Count_Box(shanks, {77, 389, 116, 411}), 1);
  // Beam bolts at 100 + 150 - 40 - 60 i through leg 12 and flange 10.7.
  for (double x : {210.0, 150.0}) {
    EXPECT_EQ(Count_Box(shanks, {x - 11, 34, x + 11, 64.7}), 1) << x;
    EXPECT_EQ(Count_Box(shanks, {x - 11, 335.3, x + 11, 366}), 1) << x;
  }
  const std::vector<Drawn_Text> texts = Texts(lines);
  const Drawn_Text *name = Find_Text(texts, "L150X90X12");
  ASSERT_NE(name, nullptr);
  EXPECT_NEAR(name->x, 100 + 2 * 12.5 + 12, 1e-6);
  EXPECT_NEAR(name->y, 50 - 12 - 25, 1e-6);
  EXPECT_EQ(name->alignment, Plot_Record_Alignment(2, 3));
  const Drawn_Text *bolt = Find_Text(texts, "M20,10.9(HV)");
  ASSERT_NE(bolt, nullptr);
  EXPECT_NEAR(bolt->x, 100 + 12 + 4 + 12.5, 1e-6);
  EXPECT_NEAR(bolt->y, 350 + 90, 1e-6);
  // Name, "Schenkel 1" and both designations ("Schenkel 2" is a plain text).
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3].text, "M20,10.9(HV)");
  EXPECT_NEAR(texts[3].x, 250, 1e-6);
  EXPECT_NEAR(texts[3].y, 362, 1e-6);
  EXPECT_EQ(texts[3].alignment, Plot_Record_Alignment(0, 3));
  // The leg labels as plain texts: "Schenkel 2" at (112 + 3, 50 - 90 - 7).
  EXPECT_NE(Records().find("Schenkel 1"), std::string::npos);
  EXPECT_NE(Records().find("Schenkel 2"), std::string::npos);
  Expect_Closed_Finite_Records(Records());
}

// A data file may hold more beam-flange rows than a side has room for (the
// data check refuses them): the angles draw the 20 rows a side holds, here
// 1 mm apart from x = 210 on, through leg and flange.
TEST_F(JointSketchCoverAnglesTest, AnglesDrawNoMoreRowsThanASideHolds) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("flangeangles_153_01.INP", 153));
  Connection_Side &cs = model->Geometry.Side[0];
  cs.Flange_Rows = 1999;
  cs.Flange_Row_Spacing = 1.0;
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0, 10.0, 0));
  Draw_Sketch_Cover_Plates_And_Angles(&side);
  int top = 0, bottom = 0;
  for (const Box &b : Boxes(Record_Lines(), " 24 ")) {
    top += std::fabs(b.y1 - 34) < 1e-3 && std::fabs(b.y2 - 64.7) < 1e-3;
    bottom += std::fabs(b.y1 - 335.3) < 1e-3 && std::fabs(b.y2 - 366) < 1e-3;
  }
  EXPECT_EQ(top, JOINT_MAX_ROWS);
  EXPECT_EQ(bottom, JOINT_MAX_ROWS);
  const std::vector<Box> shanks = Boxes(Record_Lines(), " 24 ");
  EXPECT_EQ(Count_Box(shanks, {210 - 19 - 11, 34, 210 - 19 + 11, 64.7}), 1);
  EXPECT_EQ(Count_Box(shanks, {210 - 20 - 11, 34, 210 - 20 + 11, 64.7}), 0);
}

TEST_F(JointSketchCoverAnglesTest, AngleLabelsFollowSelectorProfileAndBoltSet) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("flangeangles_153_01.INP", 153));
  // A name that would be a format: written as it stands.
  snprintf(model->Geometry.Side[0].Angle.name, sizeof model->Geometry.Side[0].Angle.name, "%s",
           "%s%n");
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0, 10.0, 2));
  Draw_Sketch_Cover_Plates_And_Angles(&side);
  std::vector<Drawn_Text> texts = Texts(Record_Lines());
  ASSERT_EQ(texts.size(), 1u); // one bolt set for all: no designation
  EXPECT_EQ(texts[0].text, "%s%n");
  EXPECT_EQ(Records().find("Schenkel"), std::string::npos); // both sides drawn

  model->Geometry.Side[0].Angle.profile_class = PROFILE_CLASS_PARAMETRIC;
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0, 10.0, 2));
  Draw_Sketch_Cover_Plates_And_Angles(&side);
  EXPECT_TRUE(Texts(Record_Lines()).empty());
  EXPECT_NE(Records().find(" 24 "), std::string::npos); // the angles are there
}

// ---- The flange-angle detail -----------------------------------------------

TEST_F(JointSketchCoverAnglesTest, DetailViewsStandSideBySideUnderDetails) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("flangeangles_153_01.INP", 153));
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0));
  const size_t start = Stream_Bytes(graphic_).size();
  // c 20: scale 0.05. W1 = max(19 + 2 * 18 + 150, 180) = 205, H1 = 10.7 +
  // 90 + 36 = 136.7; view 2: W2 = 180, H2 = 136.7.
  const double width = Draw_Flange_Angle_Detail(3, 5, &model->Geometry, 0, 0, 20.0, 0, graphic_,
                                                FLANGE_ANGLE_VIEW_1 | FLANGE_ANGLE_VIEW_2);
  EXPECT_NEAR(width, 205 * 0.05 + 2.0, 1e-9);
  const std::string list = Stream_Bytes(graphic_).substr(start);
  const size_t reserve = list.find("#RESERVE\n9.835\n");
  const size_t details = list.find("Details");
  const size_t store = list.find("#STOREY\n1\n");
  const size_t first = list.find("#SHOWGRAFIC");
  const size_t restore = list.find("#RESTOREY\n1\n");
  const size_t margins = list.find("#MARGINS\n1 12.25 0\n");
  const size_t second = list.find("#SHOWGRAFIC", first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_TRUE(reserve < details && details < store && store < first && first < restore &&
              restore < margins && margins < second);
  EXPECT_NE(list.find("(Schnitt A - A)"), std::string::npos);
  // One heading only: view 2 stands beside view 1.
  EXPECT_EQ(list.find("Details", details + 1), std::string::npos);
  // View 2's window: (-8, 168.7) to (188, -8) at 0.05.
  EXPECT_NE(list.find("-0.400000 9.400000 8.435000 -0.400000", second), std::string::npos);
  // Its angle legs across b_a 180 at scale 0.05: y 90 up to 0 and to 78.
  const std::vector<Box> plates = Boxes(Woliplot_Lines(list.substr(second)), " 18 ", 4);
  EXPECT_EQ(Count_Box(plates, {0, 0, 9, 4.5}), 1);
  EXPECT_EQ(Count_Box(plates, {0, 3.9, 9, 4.5}), 1);
  const std::string tail = "#MARGINS\n1 0 0\n#YPOS\n4 0\n#YPOS\n1 -0.5\n";
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
  Expect_Closed_Finite_Records(list);
}

// A view too small to draw ends the row with the margin and y position
// restored all the same.
TEST_F(JointSketchCoverAnglesTest, DetailRestoresTheMarginWhenAViewIsTooSmall) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("flangeangles_153_01.INP", 153));
  model->Geometry.Side[0].Angle_Length = 0.5;
  ASSERT_NO_FATAL_FAILURE(Hand_Side(0));
  const size_t start = Stream_Bytes(graphic_).size();
  EXPECT_NEAR(Draw_Flange_Angle_Detail(3, 5, &model->Geometry, 0, 0, 20.0, 0, graphic_, 6),
              205 * 0.05 + 2.0, 1e-9);
  const std::string list = Stream_Bytes(graphic_).substr(start);
  EXPECT_EQ(list.find("#SHOWGRAFIC", list.find("#SHOWGRAFIC") + 1), std::string::npos);
  const std::string tail = "#MARGINS\n1 12.25 0\n#MARGINS\n1 0 0\n#YPOS\n4 0\n#YPOS\n1 -0.5\n";
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
}

// Without a document: flag 8 mirrors the elevation upside down, the left
// side mirrors it in x, and a side of another kind draws nothing.
TEST_F(JointSketchCoverAnglesTest, DetailMirrorsForTheLowerFlangeAndTheLeftSide) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("flangeangles_153_01.INP", 153));
  Joint_Geometry_Block &g = model->Geometry;
  g.Side[1] = g.Side[0];
  g.Sides = SIDES_BOTH;
  struct Case {
    int side, flags;
    double sx, sy;
  } cases[] = {{0, 2, 1, 1}, {0, 10, 1, -1}, {1, 2, -1, 1}, {1, 10, -1, -1}};
  for (const Case &k : cases) {
    ASSERT_NO_FATAL_FAILURE(Open_Block());
    EXPECT_DOUBLE_EQ(Draw_Flange_Angle_Detail(3, 5, &g, 1000, 500, 10.0, k.side, nullptr, k.flags),
                     0.0);
    const std::vector<Box> shanks = Boxes(Record_Lines(), " 24 ");
    // Column bolt at 500 - sy 50 from the leg face to the column flange
    // 19 behind the heel; beam bolts at 1000 + sx (110, 50).
    EXPECT_EQ(Count_Box(shanks, {1000 - k.sx * 23, 500 - k.sy * 50 - 11, 1000 + k.sx * 16,
                                 500 - k.sy * 50 + 11}),
              1)
        << k.side << " " << k.flags;
    for (double d : {110.0, 50.0})
      EXPECT_EQ(Count_Box(shanks, {1000 + k.sx * d - 11, 500 - k.sy * 16, 1000 + k.sx * d + 11,
                                   500 + k.sy * 14.7}),
                1)
          << k.side << " " << k.flags << " " << d;
    Expect_Closed_Finite_Records(Records());
  }
  // With a document the left side of a joint with both sides is B - B.
  ASSERT_NO_FATAL_FAILURE(Open_Block());
  EXPECT_GT(Draw_Flange_Angle_Detail(3, 5, &g, 0, 0, 20.0, 1, graphic_, 6), 2.0);
  EXPECT_NE(Records().find("(Schnitt B - B)"), std::string::npos);
  Expect_Closed_Finite_Records(Records());

  g.Side[1].Connection_Kind = CONNECTION_END_PLATE;
  ASSERT_NO_FATAL_FAILURE(Open_Block());
  const size_t before = Stream_Bytes(graphic_).size();
  EXPECT_DOUBLE_EQ(Draw_Flange_Angle_Detail(3, 5, &g, 0, 0, 20.0, 1, graphic_, 6), 0.0);
  EXPECT_EQ(Stream_Bytes(graphic_).size(), before);
}

// ---- Caption ---------------------------------------------------------------

struct Caption_Case {
  const char *name;
  const char *fixture;
  int application;
  int uniform_steel, uniform_bolts, non_standard, own_strengths, preloaded;
  const char *text; // null: no caption
};

TEST_F(JointSketchCoverAnglesTest, CaptionNamesGradeAndBolts) {
  const Caption_Case cases[] = {
      {"welded, one grade", "welded_153_01.INP", 153, 1, 1, 0, 0, 0, "S235"},
      {"welded, no common grade", "welded_153_01.INP", 153, 0, 1, 0, 0, 0, nullptr},
      {"end plate, size not standard", "endplate_153_01.INP", 153, 0, 0, 1, 0, 0, nullptr},
      {"end plate, own strengths", "endplate_153_01.INP", 153, 1, 0, 0, 1, 1, "S235,M20"},
      {"end plate, preloaded", "endplate_153_01.INP", 153, 0, 0, 0, 0, 1, "M20,10.9(HV)"},
      {"end plate, grade and bolt", "endplate_153_01.INP", 153, 1, 0, 0, 0, 0, "S235,M20,10.9"},
      {"angles, own bolt set", "flangeangles_153_01.INP", 153, 1, 0, 0, 0, 1, "S235"},
      {"angles, one bolt set", "flangeangles_153_01.INP", 153, 1, 1, 0, 0, 1, "S235,M20,10.9(HV)"},
      {"cover plates, own bolt set", "coverplate_165_01.INP", 165, 1, 0, 0, 0, 0, "S235"},
      {"cover plates, one bolt set", "coverplate_165_01.INP", 165, 0, 1, 0, 0, 0, "M16,10.9"},
  };
  for (const Caption_Case &k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(k.fixture, k.application));
    model->Uniform_Steel_Grade = k.uniform_steel;
    model->Material.grade = 0, model->Material.user_defined = 0; // S235
    model->Uniform_Bolts = k.uniform_bolts;
    for (Bolt_Record *b : {&model->Geometry.Side[0].Bolt, &model->Bolt}) {
      if (b == &model->Bolt && k.application == 165) {
        b->Size_Index = 5; // M16
      } else {
        b->Size_Index = 6; // M20
      }
      b->Class_Index = 6; // 10.9
      b->Non_Standard_Size = k.non_standard;
      b->Own_Strengths = k.own_strengths;
      b->Preloaded = k.preloaded;
    }
    ASSERT_NO_FATAL_FAILURE(Hand_Side(0, 10.0, 0));
    Draw_Sketch_Caption(&side);
    const std::vector<std::string> lines = Record_Lines();
    const std::vector<Drawn_Text> texts = Texts(lines);
    if (!k.text) {
      EXPECT_EQ(Records(), "");
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, k.text);
    // Text style 7 for the caption, 9 again after it.
    const auto style = std::find(lines.begin(), lines.end(), " 7 7");
    ASSERT_NE(style, lines.end());
    EXPECT_EQ(style[1].compare(0, 3, " 9 "), 0);
    EXPECT_EQ(lines.back(), " 7 9");
  }
}

// Places: beside the end plate (t 20) in the caption row H + 1.2 c; a
// haunched side in the row H; the selector 1 ends the text before x; a
// cover-plate splice centres it above the row at x_F.
TEST_F(JointSketchCoverAnglesTest, CaptionPlaceFollowsTheSide) {
  struct Case {
    const char *fixture;
    int application, selector, haunch;
    double x, y;
    int vertical, horizontal;
  } cases[] = {
      {"endplate_153_01.INP", 153, 0, 0, 100 + 20 + 5, 512, 2, 3},
      {"endplate_153_01.INP", 153, 1, 0, 100 + 20 - 5, 512, 2, 1},
      {"endplate_153_01.INP", 153, 0, 1, 100 + 20 + 5, 500, 2, 3},
      {"flangeangles_153_01.INP", 153, 0, 0, 100 + 5 + 5, 512, 2, 3}, // gap g_a 5
      {"coverplate_165_01.INP", 165, 0, 0, 100, 512, 0, 4},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(std::string(k.fixture) + " " + std::to_string(k.selector));
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(k.fixture, k.application));
    model->Uniform_Steel_Grade = 1;
    model->Geometry.Side[0].End_Plate.t = 20;
    ASSERT_NO_FATAL_FAILURE(Hand_Side(0, 10.0, k.selector));
    side.haunch = k.haunch;
    Draw_Sketch_Caption(&side);
    const std::vector<Drawn_Text> texts = Texts(Record_Lines());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].x, k.x, 1e-6);
    EXPECT_NEAR(texts[0].y, k.y, 1e-6);
    EXPECT_EQ(texts[0].alignment, Plot_Record_Alignment(k.vertical, k.horizontal));
  }
}

// The sketch of a whole two-sided joint: the right caption starts beside
// its face, the left one ends beside its own, so the two never overprint.
TEST_F(JointSketchCoverAnglesTest, CaptionsOfTheWholeJointStandOutsideTheirFaces) {
  struct Case {
    int index;
    double x;
    int horizontal;
  } cases[] = {{0, 100 + 20 + 5, 3}, {1, 100 - 20 - 5, 1}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.index);
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP", 153));
    model->Uniform_Steel_Grade = 1;
    model->Geometry.Side[k.index].End_Plate.t = 20;
    ASSERT_NO_FATAL_FAILURE(Hand_Side(k.index, 10.0, 2));
    Draw_Sketch_Caption(&side);
    const std::vector<Drawn_Text> texts = Texts(Record_Lines());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].x, k.x, 1e-6);
    EXPECT_EQ(texts[0].alignment, Plot_Record_Alignment(2, k.horizontal));
  }
}
