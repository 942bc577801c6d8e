// Wall outlines: end faces and flanks, sharp and rounded corners between
// walls, collinear joints, tilted and rounded free ends, walls of kind 1,
// the end-face repair, and the tiling of whole sections.
#include "orvantextr/dwqb.h"

#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double kPi = 3.14159265358979323846;

void Build_Outlines() {
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
}

// Line with the full property record: thicknesses, sagitta, rotations, fillets.
DWQB_Line *Add_Line(int id, int kind, int start, int end, double t, double rot1 = 0,
                    double rot2 = 0, const double *fillet = nullptr, double sagitta = 0) {
  double props[9] = {t, t, sagitta, rot1, rot2, 0, 0, 0, 0};
  if (fillet)
    for (int i = 0; i < 4; i++) props[5 + i] = fillet[i];
  return Add_DWQB_Line(id, kind, start, end, props);
}

const DWQB_Outline_Piece &Piece(int line, int i) {
  return Find_DWQB_Line(line)->outline[i];
}

void Expect_Point(double y, double z, double ey, double ez, const char *what,
                  double tolerance = 1e-7) {
  EXPECT_NEAR(y, ey, tolerance) << what;
  EXPECT_NEAR(z, ez, tolerance) << what;
}

// Corner searches on curved edges stop within 1e-5 of the crossing.
const double kCurvedTolerance = 2e-5;

void Expect_Piece(int line, int i, double y1, double z1, double y2, double z2,
                  double tolerance = 1e-7) {
  const DWQB_Outline_Piece &p = Piece(line, i);
  std::string what = "line " + std::to_string(line) + " piece " + std::to_string(i);
  EXPECT_TRUE(Is_DWQB_Piece_Present(&p)) << what;
  Expect_Point(p.y1, p.z1, y1, z1, (what + " start").c_str(), tolerance);
  Expect_Point(p.y2, p.z2, y2, z2, (what + " end").c_str(), tolerance);
}

void Expect_Empty(int line, int i) {
  const DWQB_Outline_Piece &p = Piece(line, i);
  EXPECT_TRUE(p.flags & DWQB_Piece_Built) << "line " << line << " piece " << i;
  EXPECT_TRUE(p.flags & DWQB_Piece_Empty) << "line " << line << " piece " << i;
}

// Area enclosed by a wall's pieces (shoelace over sampled piece points);
// also checks that the ten pieces form one closed chain.
double Outline_Area(const DWQB_Line *line) {
  const int samples = 2000;
  double area = 0;
  for (int i = 0; i < DWQB_Outline_Pieces; i++) {
    const DWQB_Outline_Piece &p = line->outline[i];
    const DWQB_Outline_Piece &q = line->outline[(i + 1) % DWQB_Outline_Pieces];
    EXPECT_TRUE(p.flags & DWQB_Piece_Built) << "line " << line->id << " piece " << i;
    EXPECT_NEAR(p.y2, q.y1, 1e-9) << "line " << line->id << " gap after piece " << i;
    EXPECT_NEAR(p.z2, q.z1, 1e-9) << "line " << line->id << " gap after piece " << i;
    if (!Is_DWQB_Piece_Present(&p)) continue;
    int n = (p.flags & DWQB_Piece_Curved) ? samples : 1;
    double ya = p.y1, za = p.z1;
    for (int k = 1; k <= n; k++) {
      double yb, zb;
      if (k == n) {
        yb = p.y2;
        zb = p.z2;
      } else {
        Get_DWQB_Line_Outline_Point(-1.0 + 2.0 * k / n, &p, &yb, &zb);
      }
      area += (ya * zb - yb * za) / 2;
      ya = yb;
      za = zb;
    }
  }
  return area;
}

double Total_Outline_Area() {
  double sum = 0;
  for (DWQB_Line *l = DWQB_Model_State.first_line; l; l = l->next) sum += Outline_Area(l);
  return sum;
}

// Every sampled point of a curved piece lies at distance r from (cy, cz).
void Expect_On_Circle(const DWQB_Outline_Piece &p, double cy, double cz, double r) {
  ASSERT_TRUE(p.flags & DWQB_Piece_Curved);
  for (int k = 0; k <= 8; k++) {
    double y, z;
    Get_DWQB_Line_Outline_Point(-1.0 + k / 4.0, &p, &y, &z);
    EXPECT_NEAR(std::hypot(y - cy, z - cz), r, 1e-7) << "at " << k;
  }
}

class DwqbOutline : public ::testing::Test {
protected:
  void TearDown() override { Reset_DWQB_Model(); }
};

TEST_F(DwqbOutline, SingleWallEndFacesAndFlanks) {
  Build_DWQB_Single_Wall(0, 0, 100, 0, 10);
  Build_Outlines();
  Expect_Piece(1, 9, 0, 5, 0, 0);
  Expect_Piece(1, 0, 0, 0, 0, -5);
  Expect_Piece(1, 2, 0, -5, 100, -5);
  Expect_Piece(1, 4, 100, -5, 100, 0);
  Expect_Piece(1, 5, 100, 0, 100, 5);
  Expect_Piece(1, 7, 100, 5, 0, 5);
  for (int i : {1, 3, 6, 8}) Expect_Empty(1, i);
  // The flanks follow the wall's edges over its whole length.
  EXPECT_DOUBLE_EQ(Piece(1, 2).e1, -1);
  EXPECT_DOUBLE_EQ(Piece(1, 2).e2, 1);
  EXPECT_DOUBLE_EQ(Piece(1, 2).c1, -1);
  EXPECT_DOUBLE_EQ(Piece(1, 7).c1, 1);
  EXPECT_EQ(Piece(1, 2).follow, Find_DWQB_Line(1));
  // Piece numbers in the low bits; free ends carry no joined bit.
  for (int i = 0; i < DWQB_Outline_Pieces; i++) {
    EXPECT_EQ(Piece(1, i).flags & 0xF, i);
    EXPECT_FALSE(Piece(1, i).flags & DWQB_Piece_Joined);
  }
  EXPECT_NEAR(Outline_Area(Find_DWQB_Line(1)), 1000, 1e-9);
}

TEST_F(DwqbOutline, EndRightFilletIsOneArcToTheEndFace) {
  const double fillet[4] = {0, 0, 0, 2};
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 100, 0);
  Add_Line(1, 0, 1, 2, 10, 0, 0, fillet);
  Build_Outlines();
  Expect_Piece(1, 3, 98, -5, 100, -3);
  Expect_Piece(1, 4, 100, -3, 100, 0);
  Expect_Piece(1, 2, 0, -5, 98, -5);
  const DWQB_Outline_Piece &arc = Piece(1, 3);
  EXPECT_EQ(arc.follow, nullptr);
  EXPECT_NEAR(arc.sagitta, -(2 - std::sqrt(2.0)), 1e-9); // bulges to the right, outwards
  EXPECT_GE(arc.segments, 20);
  Expect_On_Circle(arc, 98, -3, 2);
  double y, z;
  Get_DWQB_Line_Outline_Point(0, &arc, &y, &z);
  Expect_Point(y, z, 98 + std::sqrt(2.0), -3 - std::sqrt(2.0), "arc middle towards (100,-5)");
}

// Each fillet value rounds its own corner: the arc lies in its own piece and
// takes r^2 (1 - pi/4) off the rectangle.
TEST_F(DwqbOutline, EachFreeEndFilletRoundsItsCorner) {
  struct Case {
    int value;     // index into the fillet values
    int piece;     // piece holding the arc
    double cy, cz; // fillet centre
  } cases[] = {{0, 8, 3, 2}, {1, 1, 3, -2}, {2, 6, 97, 2}, {3, 3, 97, -2}};
  const double r = 3;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    double fillet[4] = {0, 0, 0, 0};
    fillet[c.value] = r;
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 100, 0);
    Add_Line(1, 0, 1, 2, 10, 0, 0, fillet);
    Build_Outlines();
    for (int i : {1, 3, 6, 8}) {
      const DWQB_Outline_Piece &p = Piece(1, i);
      if (i == c.piece)
        Expect_On_Circle(p, c.cy, c.cz, r);
      else
        Expect_Empty(1, i);
    }
    EXPECT_NEAR(Outline_Area(Find_DWQB_Line(1)), 1000 - r * r * (1 - kPi / 4), 1e-5);
  }
}

// Two walls at a right angle through node 2: wall 1 from the left into the
// node, wall 2 upwards; the inner corner lies at (-5, 5).
void Build_Right_Angle(double r1, double r2) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -100, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 0, 100);
  const double f1[4] = {0, 0, r1, 0}; // end left of wall 1
  const double f2[4] = {r2, 0, 0, 0}; // start left of wall 2
  Add_Line(1, 0, 1, 2, 10, 0, 0, f1);
  Add_Line(2, 0, 2, 3, 10, 0, 0, f2);
}

TEST_F(DwqbOutline, RightAngleFilletIsSharedQuarterCircle) {
  struct Case {
    double r1, r2;
    const char *warning;
  } cases[] = {
      {3, 3, ""},
      {4, 2, "_Line_Outline(2->1): rad_l = 2.000 != rad_r = 4.000\n"},
      {1, 5, "_Line_Outline(2->1): rad_l = 5.000 != rad_r = 1.000\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.r1);
    Build_Right_Angle(c.r1, c.r2);
    testing::internal::CaptureStdout();
    Build_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.warning);
    // Radius 3 (the mean): centre (-8, 8), tangent points (-5, 8) and (-8, 5).
    const double h = 3 / std::sqrt(2.0);
    const double fy = -8 + h, fz = 8 - h;
    Expect_Piece(2, 8, -5, 8, fy, fz);
    Expect_Piece(2, 9, fy, fz, 0, 0);
    Expect_Piece(1, 5, 0, 0, fy, fz);
    Expect_Piece(1, 6, fy, fz, -8, 5);
    Expect_On_Circle(Piece(2, 8), -8, 8, 3);
    Expect_On_Circle(Piece(1, 6), -8, 8, 3);
    // The flanks start and end at the tangent points.
    Expect_Piece(2, 7, -5, 100, -5, 8);
    Expect_Piece(1, 7, -8, 5, -100, 5);
    // Outer corner stays sharp.
    Expect_Piece(1, 4, 5, -5, 0, 0);
    Expect_Piece(2, 0, 0, 0, 5, -5);
    Expect_Empty(1, 3);
    Expect_Empty(2, 1);
    // Both walls are joined at node 2 only.
    EXPECT_TRUE(Piece(1, 4).flags & DWQB_Piece_Joined);
    EXPECT_TRUE(Piece(1, 5).flags & DWQB_Piece_Joined);
    EXPECT_FALSE(Piece(1, 0).flags & DWQB_Piece_Joined);
    EXPECT_TRUE(Piece(2, 9).flags & DWQB_Piece_Joined);
    EXPECT_FALSE(Piece(2, 5).flags & DWQB_Piece_Joined);
    // L of 105 x 10 and 95 x 10 plus the fillet's material in the corner.
    EXPECT_NEAR(Total_Outline_Area(), 2000 + 9 * (1 - kPi / 4), 1e-5);
    Reset_DWQB_Model();
  }
}

TEST_F(DwqbOutline, CollinearWallsEndOnThePerpendicularThroughTheNode) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -100, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 100, 0);
  Add_Line(1, 0, 1, 2, 10);
  Add_Line(2, 0, 2, 3, 6);
  Build_Outlines();
  Expect_Piece(1, 4, 0, -5, 0, 0);
  Expect_Piece(1, 5, 0, 0, 0, 5);
  Expect_Piece(2, 0, 0, 0, 0, -3);
  Expect_Piece(2, 9, 0, 3, 0, 0);
  EXPECT_NEAR(Total_Outline_Area(), 1000 + 600, 1e-9);
}

// A slight kink counts as collinear: the cut is perpendicular to the mean
// direction of the two walls, not to either of them.
TEST_F(DwqbOutline, NearlyCollinearWallsAreCutOnTheMeanPerpendicular) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -100, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 100, 2); // 0.02 rad upwards
  Add_Line(1, 0, 1, 2, 10);
  Add_Line(2, 0, 2, 3, 10);
  Build_Outlines();
  const double beta = std::atan2(2.0, 100.0) / 2; // mean direction
  const double my = std::cos(beta), mz = std::sin(beta);
  for (auto lp :
       {std::make_pair(1, 4), std::make_pair(1, 5), std::make_pair(2, 0), std::make_pair(2, 9)}) {
    const DWQB_Outline_Piece &p = Piece(lp.first, lp.second);
    double y = lp.second == 9 || lp.second == 4 ? p.y1 : p.y2;
    double z = lp.second == 9 || lp.second == 4 ? p.z1 : p.z2;
    EXPECT_NEAR(y * my + z * mz, 0, 1e-7) << "corner of line " << lp.first;
    EXPECT_GT(std::hypot(y, z), 5); // beyond the half thickness: on the tilted cut
  }
}

TEST_F(DwqbOutline, FreeEndRotationTiltsTheEndFace) {
  const double d = 5 * std::tan(0.5);
  struct Case {
    double rot1, rot2;
    int a, b;      // end-face pieces: left corner -> node, node -> right corner
    double ny;     // node
    double ly, ry; // y of the left (z = 5) and right (z = -5) corners
  } cases[] = {{0.5, 0, 9, 0, 0, -d, d}, {0, 0.5, 5, 4, 100, 100 - d, 100 + d}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rot1);
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 100, 0);
    Add_Line(1, 0, 1, 2, 10, c.rot1, c.rot2);
    Build_Outlines();
    if (c.a == 9) {
      Expect_Piece(1, 9, c.ly, 5, 0, 0);
      Expect_Piece(1, 0, 0, 0, c.ry, -5);
    } else {
      Expect_Piece(1, 4, c.ry, -5, 100, 0);
      Expect_Piece(1, 5, 100, 0, c.ly, 5);
    }
    // Face tilted by 0.5 against the perpendicular; the area is unchanged.
    EXPECT_NEAR(std::atan2(c.ry - c.ly, 10.0), 0.5, 1e-9);
    EXPECT_NEAR(Outline_Area(Find_DWQB_Line(1)), 1000, 1e-9);
  }
}

// A cut line parallel to the wall finds no crossing: both messages, square end.
TEST_F(DwqbOutline, CutParallelToTheWallKeepsTheEndSquare) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 100, 0);
  Add_Line(1, 0, 1, 2, 10, kPi / 2);
  testing::internal::CaptureStdout();
  Build_Outlines();
  const std::string once = "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 1, "
                           "Rot = 1.571, Linie 1\n"
                           "_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie 1\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), once + once); // left and right edge
  Expect_Piece(1, 9, 0, 5, 0, 0);
  Expect_Piece(1, 0, 0, 0, 0, -5);
}

// A neighbour link that leads away from the node is reported and not
// followed; the flank that needed the joint stays unbuilt.
TEST_F(DwqbOutline, NeighbourOffTheNodeIsReported) {
  Build_Right_Angle(0, 0);
  Add_DWQB_Node(4, 50, 50);
  Add_DWQB_Node(5, 60, 50);
  Add_Line(3, 0, 4, 5, 2);
  _Winged_Edge_Structure();
  Find_DWQB_Line(1)->end_next = Find_DWQB_Line(3);
  testing::internal::CaptureStdout();
  _Set_Line_Outlines();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Fehler in _Set_Line_Outlines: line 1\n"), std::string::npos) << out;
  EXPECT_FALSE(Piece(1, 2).flags & DWQB_Piece_Built);
  // The other walls are unaffected.
  Expect_Piece(2, 0, 0, 0, 5, -5);
  EXPECT_NEAR(Outline_Area(Find_DWQB_Line(3)), 20, 1e-9);
}

// Half circle of radius 10 about the origin from (10, 0) over the top: at
// its start it runs upwards, so a start rotation of 0.2 turns the cut away
// from the horizontal radius by 0.2.
TEST_F(DwqbOutline, ArcFreeEndIsCutAgainstItsTangent) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 10, 0);
  Add_DWQB_Node(2, -10, 0);
  Add_Line(1, 0, 1, 2, 1, 0.2, 0, nullptr, -10);
  Build_Outlines();
  // Cut line (10, 0) + s (-cos 0.2, -sin 0.2) meets the circles of radius
  // 9.5 (left edge) and 10.5 (right edge) where s^2 - 20 s cos 0.2 + 100 = rho^2.
  const double c = std::cos(0.2), sn = std::sin(0.2);
  const double s_in = 10 * c - std::sqrt(100 * c * c - (100 - 9.5 * 9.5));
  const double s_out = 10 * c - std::sqrt(100 * c * c - (100 - 10.5 * 10.5));
  Expect_Piece(1, 9, 10 - s_in * c, -s_in * sn, 10, 0, kCurvedTolerance);
  Expect_Piece(1, 0, 10, 0, 10 - s_out * c, -s_out * sn, kCurvedTolerance);
}

// Wall 3 of kind 1 stands in the outer angle of the corner of walls 1 and 2:
// they join as if it were absent, and its own ends stay square (its rotation
// and fillets are not used).
TEST_F(DwqbOutline, KindOneWallIsPassedOverAndKeepsSquareEnds) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -100, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 0, -100);
  Add_DWQB_Node(4, 0, 50);
  const double fillet[4] = {1, 1, 1, 1};
  Add_Line(1, 0, 1, 2, 10);
  Add_Line(2, 0, 2, 3, 10);
  Add_Line(3, 1, 2, 4, 10, 0.3, 0.5, fillet);
  Build_Outlines();
  Expect_Piece(1, 5, 0, 0, 5, 5); // outer corner of walls 1 and 2
  Expect_Piece(2, 9, 5, 5, 0, 0);
  Expect_Piece(1, 4, -5, -5, 0, 0); // inner corner
  Expect_Piece(3, 9, -5, 0, 0, 0);
  Expect_Piece(3, 0, 0, 0, 5, 0);
  Expect_Piece(3, 2, 5, 0, 5, 50);
  Expect_Piece(3, 4, 5, 50, 0, 50);
  Expect_Piece(3, 5, 0, 50, -5, 50);
  for (int i : {1, 3, 6, 8}) Expect_Empty(3, i);
  EXPECT_NEAR(Outline_Area(Find_DWQB_Line(1)) + Outline_Area(Find_DWQB_Line(2)), 2000, 1e-9);
}

// With an ordinary wall in its place, the two joints at the node are corners.
TEST_F(DwqbOutline, TJointCornersMeetTheBranchEdges) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -100, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 100, 0);
  Add_DWQB_Node(4, 0, 50);
  Add_Line(1, 0, 1, 2, 10);
  Add_Line(2, 0, 2, 3, 10);
  Add_Line(3, 0, 2, 4, 4);
  Build_Outlines();
  Expect_Piece(1, 5, 0, 0, -2, 5);
  Expect_Piece(3, 9, -2, 5, 0, 0);
  Expect_Piece(3, 0, 0, 0, 2, 5);
  Expect_Piece(2, 9, 2, 5, 0, 0);
  Expect_Piece(1, 4, 0, -5, 0, 0); // the flat side is cut straight
  EXPECT_NEAR(Total_Outline_Area(), 2000 + 45 * 4, 1e-9);
}

TEST_F(DwqbOutline, WholeSectionsAreTiled) {
  struct Case {
    const char *name;
    void (*build)();
    double area;
    double tolerance; // relative; curved walls are sampled
  } cases[] = {
      {"I-section", [] { Build_DWQB_I_Section(30, 20, 1, 2); }, 2 * 20 * 2 + (30 - 2) * 1.0, 1e-9},
      {"RHS", [] { Build_DWQB_RHS(20, 10, 1); }, 2 * 1.0 * (20 + 10), 1e-9},
      {"divided tube", [] { Build_DWQB_Divided_Tube(20, 10, 1, 0.5); },
       2 * 1.0 * (20 + 10) + (10 - 1) * 0.5, 1e-9},
      {"circular tube", [] { Build_DWQB_Circular_Tube(10, 1); }, 2 * kPi * 10 * 1, 1e-5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    Build_Outlines();
    EXPECT_NEAR(Total_Outline_Area(), c.area, c.area * c.tolerance);
    Reset_DWQB_Model();
  }
}

TEST_F(DwqbOutline, EndCapRepairStraightensAFoldedFace) {
  struct Case {
    double ay1, az1, ny, nz, by2, bz2; // A from (ay1, az1) to the node, B from the node on
    double jy, jz;                     // expected joint point
  } cases[] = {
      {0, 5, 0, 0, 0, -5, 0, 0},   // node between the corners: unchanged
      {0, 5, 0, 7, 0, -5, 0, 5},   // node beyond the left corner
      {0, 5, 0, -7, 0, -5, 0, -5}, // node beyond the right corner
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nz);
    DWQB_Outline_Piece a = {}, b = {};
    a.y1 = c.ay1, a.z1 = c.az1, a.y2 = c.ny, a.z2 = c.nz;
    b.y1 = c.ny, b.z1 = c.nz, b.y2 = c.by2, b.z2 = c.bz2;
    Join_DWQB_End_Cap(&a, &b, 100, 0);
    Expect_Point(a.y2, a.z2, c.jy, c.jz, "end of A");
    Expect_Point(b.y1, b.z1, c.jy, c.jz, "start of B");
    Expect_Point(a.y1, a.z1, c.ay1, c.az1, "start of A kept");
    Expect_Point(b.y2, b.z2, c.by2, c.bz2, "end of B kept");
  }
}

} // namespace
