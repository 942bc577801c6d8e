// Head plate, ribs, end plates in the beam, beam web plate and the welded
// beam end of the joint sketch's elevation.

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"

namespace {

// Leg length of a fillet weld per unit of throat: a throat of 6 gives legs of about 8.485.
const double Root_2 = 1.4142135623730951;

struct Point {
  double x, y;
};
typedef std::vector<Point> Shape;

// The polygon records (" 18 n x y ...") with n corners.
std::vector<Shape> Polygons(const std::vector<std::string> &lines, int n) {
  std::vector<Shape> shapes;
  for (const std::string &line : lines) {
    std::istringstream in(line);
    int code = 0, count = 0;
    // Text and other records fail here, either because no two integers lead the line or because
    // the code is not 18. A polygon with another number of corners is passed over as well.
    if (!(in >> code >> count) || code != 18 || count != n) continue;
    // The corners start at zero, so a record with too few numbers yields corners at (0, 0) instead
    // of undefined values.
    Shape shape(n);
    for (Point &p : shape) in >> p.x >> p.y;
    shapes.push_back(shape);
  }
  return shapes;
}

// The records are decimal text, so exact equality cannot be expected. The tolerance has to stay
// well below 0.001, the step by which the tests move a weld past its limit.
bool Same_Point(const Point &a, const Point &b) {
  return std::fabs(a.x - b.x) < 1e-5 && std::fabs(a.y - b.y) < 1e-5;
}

// A polygon with exactly these corners, in any order.
bool Has_Shape(const std::vector<Shape> &shapes, const Shape &expected) {
  for (const Shape &shape : shapes) {
    if (shape.size() != expected.size()) continue;
    bool all = true;
    // Each expected corner may match any drawn one, so start point and direction do not matter. A
    // corner listed twice, as (380, 150) for the rib without cut-out, may match the same drawn
    // point both times.
    for (const Point &p : expected) {
      bool found = false;
      for (const Point &q : shape) found = found || Same_Point(p, q);
      all = all && found;
    }
    if (all) return true;
  }
  return false;
}

// Compares whole lines, leading blank included: " 4 2" is not found in a longer record that merely
// begins with it.
int Count(const std::vector<std::string> &lines, const std::string &line) {
  int n = 0;
  for (const std::string &l : lines) n += l == line;
  return n;
}

// Weld symbols by their throat labels: text records holding "a<throat>"
// between the list's text delimiters.
int Symbols(const std::vector<std::string> &lines) {
  int n = 0;
  for (const std::string &l : lines) {
    // The literal is split because a hex escape takes all hex digits that follow: written in one
    // piece, the a would be read as part of the escape.
    const size_t open = l.find("\xAE"
                               "a");
    if (open == std::string::npos || l.back() != '\xAF') continue;
    // Skips the opening delimiter and the "a", and drops the closing delimiter. For a record
    // ending in these four characters, delimiter, a, 6, delimiter, the length is 4 - 3 = 1 and the
    // label is "6". The closing delimiter checked above keeps the length from going below zero.
    const std::string label = l.substr(open + 2, l.size() - open - 3);
    // Digits alone make a throat label; an empty label, or a text that merely starts with "a", is
    // not counted.
    n += !label.empty() && label.find_first_not_of("0123456789") == std::string::npos;
  }
  return n;
}

void Expect_Sound_Records(const std::string &records) {
  const std::vector<std::string> lines = Woliplot_Lines(records);
  // Records 30 and 31, and likewise 52 and 53, must occur equally often; their order is not
  // examined.
  EXPECT_EQ(Count(lines, " 30"), Count(lines, " 31"));
  EXPECT_EQ(Count(lines, " 52"), Count(lines, " 53"));
  // A number that is not finite is printed as nan or inf. The search covers the whole text,
  // captions included, so a caption containing these letters would fail as well.
  EXPECT_EQ(records.find("nan"), std::string::npos);
  EXPECT_EQ(records.find("inf"), std::string::npos);
}

// Index 0 is the upper corner, index 1 the lower. Called after Setup_Model_Side, so that the
// expected coordinates follow from round numbers instead of the fixture's own position.
void Set_Beam_Corners(Joint_Sketch_Side *side, double x0, double y0, double x1, double y1) {
  side->Beam_X[0] = x0;
  side->Beam_Y[0] = y0;
  side->Beam_X[1] = x1;
  side->Beam_Y[1] = y1;
}

} // namespace

// framecorner_154_01 turned into a horizontal frame corner with a head
// plate t 20 (IPE 360: flanges 12.7); the beam's web corners at the face are
// set to (100, 200) and (100, 560).
class JointSketchHeadPlateTest : public JointSketchTest {
protected:
  void Setup_Head_Plate(double weld_flange) {
    Read_Fixture("framecorner_154_01.INP", 154);
    Joint_Geometry_Block &g = model->Geometry;
    // The variant and the plate have to be in the model before Setup_Model_Side derives the side
    // from it; the two assertions confirm that the horizontal end-plate corner came out.
    g.Variant = VARIANT_HORIZONTAL;
    g.Head_Plate_Thickness = 20.0;
    // Makes the sketch outline the plate a second time, which the first test counts by its line
    // width record.
    g.Head_Plate_Effective = 1;
    g.Tension_Plate_Weld_Flange = weld_flange;
    g.Tension_Plate_Weld_Web = 5.0;
    Setup_Model_Side(0);
    ASSERT_EQ(Corner_Joint_Horizontal, 1);
    ASSERT_EQ(side.connection_kind, CONNECTION_END_PLATE);
    Set_Beam_Corners(&side, 100.0, 200.0, 100.0, 560.0);
  }
};

TEST_F(JointSketchHeadPlateTest, PlateBetweenTheFlangesWithItsWelds) {
  Setup_Head_Plate(6.0);
  Draw_Sketch_Head_Plate(&side);
  const std::vector<std::string> lines = Record_Lines();
  // The plate spans the clear height between the flanges: 200 + 12.7 = 212.7 and 560 - 12.7 =
  // 547.3. Its thickness runs from the face at 100 back to 100 - 20 = 80.
  EXPECT_TRUE(
      Has_Shape(Polygons(lines, 4), {{100, 212.7}, {80, 212.7}, {80, 547.3}, {100, 547.3}}));
  const std::vector<Shape> triangles = Polygons(lines, 3);
  const double k = 6.0 * Root_2;
  EXPECT_TRUE(Has_Shape(triangles, {{100, 212.7}, {100, 212.7 - k}, {100 - k, 212.7}}));
  EXPECT_TRUE(Has_Shape(triangles, {{100, 212.7}, {100, 212.7 + k}, {100 + k, 212.7}}));
  EXPECT_TRUE(Has_Shape(triangles, {{100, 547.3}, {100 - k, 547.3}, {100, 547.3 + k}}));
  // Three of the triangles are compared corner by corner; the fourth, at the lower flange, is
  // covered by this count alone.
  EXPECT_EQ(triangles.size(), 4u);
  EXPECT_EQ(Symbols(lines), 3); // flange welds at both ends, the web weld
  // The effective plate is outlined a second time in width 2.
  EXPECT_EQ(Count(lines, " 4 2"), 1);
  Expect_Sound_Records(Records());
}

TEST_F(JointSketchHeadPlateTest, WeldAsThickAsThePlateIsNotDrawn) {
  // Both limits are exclusive: throats of 20, the plate's thickness, and of 0.1 draw nothing,
  // while 19.999 draws all four triangles. As 19.999 is well above the flange's 12.7, the limit is
  // the head plate and not the flange.
  const struct {
    double a;
    size_t triangles;
  } cases[] = {{20.0, 0}, {20.0 - 0.001, 4}, {0.1, 0}};
  for (const auto &c : cases) {
    Setup_Head_Plate(c.a);
    Draw_Sketch_Head_Plate(&side);
    EXPECT_EQ(Polygons(Record_Lines(), 3).size(), c.triangles) << c.a;
  }
}

TEST_F(JointSketchHeadPlateTest, OnlyForTheHorizontalFrameCorner) {
  Setup_Side("framecorner_154_01.INP", 154, 0);
  // With a thickness given, the missing horizontal variant is what keeps the sketch empty.
  model->Geometry.Head_Plate_Thickness = 20.0;
  Draw_Sketch_Head_Plate(&side);
  EXPECT_EQ(Records(), "");
}

// endplate_153_01 (IPE 400, flanges 13.5, end plate 20, projections e_o 90,
// e_u 20) with a rib 10 x r_1 x 100; the beam's corners at the face
// (380, 150) and (380, 550).
class JointSketchRibTest : public JointSketchTest {
protected:
  // r_1 is the leg along the beam, and 0 lets it take the length of the leg along the face, 100.
  // The flange weld is set at both flanges, so the position can change without changing the
  // cut-out.
  void Setup_Rib(int position, double flange_weld, double rib_weld, double r_1 = 0.0) {
    Read_Fixture("endplate_153_01.INP", 153);
    Connection_Side &cs = model->Geometry.Side[0];
    cs.Rib = 1;
    cs.Rib_Position = position;
    cs.Rib_Plate.t = 10.0;
    cs.Rib_Plate.b = r_1;
    cs.Rib_Plate.l = 100.0;
    cs.Rib_Weld = rib_weld;
    // Zero leaves the cut-out to be derived from the flange weld; a value given here would be used
    // as it is.
    cs.Rib_Cut_Out = 0.0;
    cs.Weld_Flange_Top.a = flange_weld;
    cs.Weld_Flange_Bottom.a = flange_weld;
    Setup_Model_Side(0);
    Set_Beam_Corners(&side, 380.0, 150.0, 380.0, 550.0);
  }
};

TEST_F(JointSketchRibTest, CutOutMakesRoomForTheFlangeWeld) {
  // The derived cut-out is 1.5 times the leg of the flange weld: 1.5 × √2 × 4 = 8.485.
  const double c_r = 2.121320343559643 * 4.0;
  // The rib's tip on the face lies at 150 - 100 = 50, and its far end at 380 + 100 = 480 or 380 +
  // 60 = 440. Without a cut-out the two inner corners coincide in (380, 150), but the record still
  // has four corners.
  const struct {
    double flange_weld, r_1, cut_out, far_x;
  } cases[] = {
      {4.0, 0.0, c_r, 480.0},  // r_1 taken equal to r_2 = 100
      {13.5, 0.0, 0.0, 480.0}, // weld as thick as the flange: no cut-out
      {4.0, 60.0, c_r, 440.0}, // its own r_1
  };
  for (const auto &c : cases) {
    Setup_Rib(RIB_TOP, c.flange_weld, 5.0, c.r_1);
    Draw_Sketch_Ribs(&side);
    const std::vector<std::string> lines = Record_Lines();
    EXPECT_TRUE(
        Has_Shape(Polygons(lines, 4),
                  {{380, 150 - c.cut_out}, {380, 50}, {c.far_x, 150}, {380 + c.cut_out, 150}}))
        << c.flange_weld << " " << c.r_1;
    // The rib is drawn in width 2, and the width must be back at 1 at the end, or the parts drawn
    // after it would come out thick.
    EXPECT_EQ(lines.front(), " 4 2");
    EXPECT_EQ(lines.back(), " 4 1");
    Expect_Sound_Records(Records());
  }
}

TEST_F(JointSketchRibTest, PositionAndRibWeld) {
  const double c_r = 2.121320343559643 * 4.0;
  // A drawn weld adds two symbols per rib. Throats of 0.01 and of 10, the rib's thickness, add
  // none, while 9.999 still does; the ribs themselves are drawn in all cases.
  const struct {
    int position;
    double rib_weld;
    size_t ribs;
    int symbols;
  } cases[] = {{RIB_TOP, 5.0, 1, 2},   {RIB_BOTTOM, 5.0, 1, 2}, {RIB_BOTH, 5.0, 2, 4},
               {RIB_BOTH, 0.01, 2, 0}, {RIB_BOTH, 10.0, 2, 0},  {RIB_BOTH, 9.999, 2, 4}};
  for (const auto &c : cases) {
    Setup_Rib(c.position, 4.0, c.rib_weld);
    Draw_Sketch_Ribs(&side);
    const std::vector<std::string> lines = Record_Lines();
    const std::vector<Shape> ribs = Polygons(lines, 4);
    EXPECT_EQ(ribs.size(), c.ribs) << c.position;
    EXPECT_EQ(Symbols(lines), c.symbols) << c.position << " " << c.rib_weld;
    // The lower rib mirrors the upper one at the lower corner: the cut-out is added to 550, and
    // the tip lies at 550 + 100 = 650.
    if (c.position == RIB_BOTTOM) {
      EXPECT_TRUE(Has_Shape(ribs, {{380, 550 + c_r}, {380, 650}, {480, 550}, {380 + c_r, 550}}));
    }
  }
}

TEST_F(JointSketchRibTest, OntoTheColumnFlangeWithoutEndPlateProjection) {
  Read_Fixture("endplate_153_01.INP", 153);
  Connection_Side &cs = model->Geometry.Side[0];
  cs.Rib = 1;
  cs.Rib_Position = RIB_TOP;
  cs.Rib_Plate = Plate_Record{cs.Rib_Plate.material, 10.0, 0.0, 100.0};
  // Replaces the derived cut-out, so the inner corners lie 15 from the rib's corner: 150 - 15 =
  // 135 on the face and 360 + 15 = 375 along the beam.
  cs.Rib_Cut_Out = 15.0;
  // Without a projection there is no end plate behind the rib, so it reaches back to the column
  // flange at 380 - 20 = 360.
  cs.End_Plate_Overhang_Top = 0.0;
  Setup_Model_Side(0);
  Set_Beam_Corners(&side, 380.0, 150.0, 380.0, 550.0);
  Draw_Sketch_Ribs(&side);
  // The corner moves by the end plate's 20 mm towards the column.
  EXPECT_TRUE(
      Has_Shape(Polygons(Record_Lines(), 4), {{360, 135}, {360, 50}, {460, 150}, {375, 150}}));
}

TEST_F(JointSketchRibTest, NoRibNothingDrawn) {
  Setup_Side("endplate_153_01.INP", 153, 0);
  Draw_Sketch_Ribs(&side);
  EXPECT_EQ(Records(), "");
}

// sketch_corner_splice_154_01: HE 280 A (h 270, flanges 13, web 8) welded
// to the column, end plates 20 x 280 x 270 at L_p 400, e_o 60, p 150, welds
// 5; the beam's corners at the face (330, 0) and (330, 270).
class JointSketchBeamEndPlatesTest : public JointSketchTest {
protected:
  // Varies the top weld alone; the bottom weld keeps the fixture's 5, so its triangles are there
  // in both parts of the limit test.
  void Setup_Splice(double weld_top) {
    Read_Fixture("sketch_corner_splice_154_01.INP", 154);
    model->Geometry.Side[0].Splice_Weld_Top = weld_top;
    Setup_Model_Side(0);
    ASSERT_EQ(Corner_Joint_Vertical_Welded, 1);
    Set_Beam_Corners(&side, 330.0, 0.0, 330.0, 270.0);
  }
};

TEST_F(JointSketchBeamEndPlatesTest, TwoPlatesBackToBackWithTheirWelds) {
  Setup_Splice(5.0);
  Draw_Sketch_Beam_End_Plates(&side);
  const std::vector<std::string> lines = Record_Lines();
  const std::vector<Shape> plates = Polygons(lines, 4);
  // The first plate starts at 330 + 400 = 730 and ends at 750, where the second begins and runs on
  // to 770.
  EXPECT_TRUE(Has_Shape(plates, {{730, 270}, {750, 270}, {750, 0}, {730, 0}}));
  EXPECT_TRUE(Has_Shape(plates, {{750, 270}, {770, 270}, {770, 0}, {750, 0}}));
  const std::vector<Shape> t = Polygons(lines, 3);
  // Applies to the welds on the flanges' inner faces, with legs of about 7.07. At the outer faces
  // the leg equals the throat, hence 725 and 775 below.
  const double k = 5.0 * Root_2;
  // Top flange at the outer faces, then √2 legs under the flange.
  EXPECT_TRUE(Has_Shape(t, {{730, 0}, {725, 0}, {730, 5}}));
  EXPECT_TRUE(Has_Shape(t, {{770, 0}, {770, 5}, {775, 0}}));
  // The inner welds sit one flange thickness in from the edges: at 13 from the top, and at 270 -
  // 13 = 257 for the bottom flange.
  EXPECT_TRUE(Has_Shape(t, {{730, 13}, {730 - k, 13}, {730, 13 + k}}));
  EXPECT_TRUE(Has_Shape(t, {{770, 13}, {770, 13 + k}, {770 + k, 13}}));
  // Bottom flange at the depth h below the upper corners.
  EXPECT_TRUE(Has_Shape(t, {{730, 270}, {730, 265}, {725, 270}}));
  EXPECT_TRUE(Has_Shape(t, {{770, 270}, {775, 270}, {770, 265}}));
  EXPECT_TRUE(Has_Shape(t, {{730, 257}, {730, 257 - k}, {730 - k, 257}}));
  EXPECT_TRUE(Has_Shape(t, {{770, 257}, {770 + k, 257}, {770, 257 - k}}));
  EXPECT_EQ(Symbols(lines), 3);
  Expect_Sound_Records(Records());
}

TEST_F(JointSketchBeamEndPlatesTest, TopWeldAsThickAsTheFlangeIsLeftOut) {
  Setup_Splice(13.0);
  Draw_Sketch_Beam_End_Plates(&side);
  const std::vector<Shape> none = Polygons(Record_Lines(), 3);
  // This is the triangle that a throat of 13 would give at the outer face, with its tip at 730 -
  // 13 = 717; it must be absent because the throat reaches the flange thickness.
  EXPECT_FALSE(Has_Shape(none, {{730, 0}, {717, 0}, {730, 13}}));
  Setup_Splice(13.0 - 0.001);
  Draw_Sketch_Beam_End_Plates(&side);
  const std::vector<Shape> some = Polygons(Record_Lines(), 3);
  // Only the bottom flange's four triangles without the top weld; four more with it.
  EXPECT_EQ(some.size(), none.size() + 4);
  EXPECT_TRUE(Has_Shape(some, {{730, 0}, {730 - 12.999, 0}, {730, 12.999}}));
}

TEST_F(JointSketchBeamEndPlatesTest, OnlyForTheWeldedVerticalFrameCorner) {
  Setup_Side("framecorner_154_01.INP", 154, 0);
  Draw_Sketch_Beam_End_Plates(&side);
  EXPECT_EQ(Records(), "");
}

// framecorner_154_01 as a horizontal frame corner with web plates t 8.
class JointSketchBeamWebPlateTest : public JointSketchTest {
protected:
  void Setup_Web_Plate(int count, double weld) {
    Read_Fixture("framecorner_154_01.INP", 154);
    model->Geometry.Variant = VARIANT_HORIZONTAL;
    Connection_Side &cs = model->Geometry.Side[0];
    cs.Web_Plate_Count = count;
    cs.Web_Plate.t = 8.0;
    cs.Web_Plate_Weld = weld;
    Setup_Model_Side(0);
    ASSERT_EQ(Corner_Joint_Horizontal, 1);
  }
};

TEST_F(JointSketchBeamWebPlateTest, CaptionNamesOneOrBothSides) {
  // The last case sets the weld as thick as the plate: the weld margin and its symbol disappear,
  // but the plate and its caption stay.
  const struct {
    int count;
    double weld;
    const char *caption;
    int symbols;
  } cases[] = {
      {2, 4.0, "Stegblechverstärkung (beidseitig), t = 8.0 mm", 1},
      {1, 4.0, "Stegblechverstärkung (einseitig), t = 8.0 mm", 1},
      {2, 8.0, "Stegblechverstärkung (beidseitig), t = 8.0 mm", 0},
  };
  for (const auto &c : cases) {
    Setup_Web_Plate(c.count, c.weld);
    Draw_Sketch_Beam_Web_Plate(&side);
    const std::string records = Records();
    EXPECT_NE(records.find(c.caption), std::string::npos) << c.count;
    const std::vector<std::string> lines = Woliplot_Lines(records);
    EXPECT_EQ(Symbols(lines), c.symbols) << c.weld;
    // The weld margin is a polygon of its own before the plate.
    EXPECT_EQ(Polygons(lines, 4).size(), c.symbols ? 2u : 1u) << c.weld;
    Expect_Sound_Records(records);
  }
}

TEST_F(JointSketchBeamWebPlateTest, NotForVerticalConnections) {
  Read_Fixture("endplate_153_01.INP", 153);
  // Plates are present on the side, so the empty sketch is due to the vertical connection and not
  // to a missing plate.
  model->Geometry.Side[0].Web_Plate_Count = 2;
  model->Geometry.Side[0].Web_Plate.t = 8.0;
  Setup_Model_Side(0);
  Draw_Sketch_Beam_Web_Plate(&side);
  EXPECT_EQ(Records(), "");
}

// welded_153_01: IPE 500 (flanges 16, web 10.2) welded to the column face
// x_F 360 between y_O 150 and y_U 650, flange welds 10, web weld 6.
class JointSketchWeldedEndTest : public JointSketchTest {};

TEST_F(JointSketchWeldedEndTest, FlangeWeldsInTheCornersAtTheFace) {
  Setup_Side("welded_153_01.INP", 153, 0);
  Draw_Sketch_Welded_End(&side);
  const std::vector<std::string> lines = Record_Lines();
  const std::vector<Shape> t = Polygons(lines, 3);
  // About 14.142. The upper flange lies between 150 and 150 + 16 = 166, the lower between 650 - 16
  // = 634 and 650, and a triangle sits at each of these four levels.
  const double k = 10.0 * Root_2;
  EXPECT_TRUE(Has_Shape(t, {{360, 150}, {360 + k, 150}, {360, 150 - k}}));
  EXPECT_TRUE(Has_Shape(t, {{360, 166}, {360, 166 + k}, {360 + k, 166}}));
  EXPECT_TRUE(Has_Shape(t, {{360, 650}, {360, 650 + k}, {360 + k, 650}}));
  EXPECT_TRUE(Has_Shape(t, {{360, 634}, {360 + k, 634}, {360, 634 - k}}));
  EXPECT_EQ(t.size(), 4u);
  // One symbol per flange and one for the web weld, which has no triangle of its own.
  EXPECT_EQ(Symbols(lines), 3);
  Expect_Sound_Records(Records());
}

TEST_F(JointSketchWeldedEndTest, LeftSideIsMirrored) {
  Setup_Side("welded_153_01.INP", 153, 0);
  // The side is turned by hand after the set-up, so the face stays at 360. The x offsets change
  // sign, 360 + k becoming 360 - k, and the y values remain.
  side.s = -1.0;
  side.index = 1;
  Draw_Sketch_Welded_End(&side);
  const std::vector<Shape> t = Polygons(Record_Lines(), 3);
  const double k = 10.0 * Root_2;
  EXPECT_TRUE(Has_Shape(t, {{360, 150}, {360 - k, 150}, {360, 150 - k}}));
  EXPECT_TRUE(Has_Shape(t, {{360, 634}, {360 - k, 634}, {360, 634 - k}}));
}

TEST_F(JointSketchWeldedEndTest, ThroatAgainstThickness) {
  // Throats are compared with the part they join, and equality already drops the weld. A top weld
  // of 16 takes two triangles and one symbol away; a web weld of 10.2 takes away its symbol alone.
  // The bottom weld keeps its throat of 10 throughout.
  const struct {
    double a1, a2;
    size_t triangles;
    int symbols;
  } cases[] = {
      {16.0, 6.0, 2, 2}, {16.0 - 0.001, 6.0, 4, 3}, {10.0, 10.2, 4, 2}, {10.0, 10.2 - 0.001, 4, 3}};
  for (const auto &c : cases) {
    Read_Fixture("welded_153_01.INP", 153);
    model->Geometry.Side[0].Weld_Flange_Top.a = c.a1;
    model->Geometry.Side[0].Weld_Web.a = c.a2;
    Setup_Model_Side(0);
    Draw_Sketch_Welded_End(&side);
    const std::vector<std::string> lines = Record_Lines();
    EXPECT_EQ(Polygons(lines, 3).size(), c.triangles) << c.a1;
    EXPECT_EQ(Symbols(lines), c.symbols) << c.a1 << " " << c.a2;
  }
}

TEST_F(JointSketchWeldedEndTest, EndPlateSideHasNoWeldedEnd) {
  Setup_Side("endplate_153_01.INP", 153, 0);
  Draw_Sketch_Welded_End(&side);
  // Asks for no triangles and no symbols rather than for empty records, so other output of the
  // call would not fail this test.
  EXPECT_EQ(Polygons(Record_Lines(), 3).size(), 0u);
  EXPECT_EQ(Symbols(Record_Lines()), 0);
}

// A haunch on a horizontal connection whose angle gives no flange end
// (α_v = 0, or α_v = α_b) leaves the haunch welds out and writes only
// finite records.
TEST_F(JointSketchWeldedEndTest, HaunchWithoutAngleOnTheColumnHead) {
  for (int t_joint = 0; t_joint <= 1; ++t_joint) {
    Read_Fixture("framecorner_154_01.INP", 154);
    Joint_Geometry_Block &g = model->Geometry;
    g.Configuration = t_joint ? JOINT_T_JOINT : JOINT_FRAME_CORNER;
    g.Variant = VARIANT_HORIZONTAL;
    g.Side[0].Connection_Kind = CONNECTION_WELDED;
    g.Side[0].Haunch_Present = 1;
    g.Side[0].Haunch_Flange_Thickness = 10.0;
    Setup_Model_Side(0);
    ASSERT_EQ(side.horizontal, 1);
    // Separates the two cases: the frame corner is drawn with the haunch flag set, the T-joint
    // with it cleared.
    side.haunch = !t_joint;
    // Overwrites what the set-up derived. Sine and cosine are stored next to the angle, so they
    // have to be renewed with it, or the drawing would mix two directions.
    side.alpha_v = side.alpha_b;
    side.sin_v = std::sin(side.alpha_v);
    side.cos_v = std::cos(side.alpha_v);
    Draw_Sketch_Welded_End(&side);
    const std::vector<std::string> lines = Record_Lines();
    // Leaving out the haunch welds must not remove the others; some triangles are still expected.
    EXPECT_GT(Polygons(lines, 3).size(), 0u) << t_joint;
    Expect_Sound_Records(Records());
  }
}
