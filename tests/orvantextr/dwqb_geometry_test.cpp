// Wall geometry of the thin-walled model: straight and arc walls, the local
// map and its inverse, tangents, offset-curve intersections, outline points.
#include "orvantextr/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

const double Pi = 3.14159265358979323846;

// Builds a record with the tolerance fixed at 0.001, which the chord counts expected further down
// depend on. The record is returned by value, so a test can hold several walls at once.
DWQB_Line_Geometry Make(double y1, double z1, double y2, double z2, double sagitta, double t1,
                        double t2) {
  DWQB_Line_Geometry g;
  memset(&g, 0x5a, sizeof g); // stale contents must be cleared
  Init_DWQB_Line_Geometry(y1, z1, y2, z2, sagitta, t1, t2, 0.001, &g);
  return g;
}

// Along the wall e runs from -1 at the start to 1 at the end. Across it c runs from -1 at the
// right edge to 1 at the left edge, in units of the half thickness at that e.
void Point(const DWQB_Line_Geometry &g, double e, double c, double *y, double *z) {
  Get_DWQB_Line_Geometry_Point(e, c, &g, y, z);
}

TEST(DwqbGeometryInit, SagittaOfOneThousandthOfTheChordIsStillStraight) {
  const double L = 100.0;
  // The sagitta here is 0.1 on a chord of 100, exactly on the limit, so the limit itself counts as
  // straight; 0.11 below is already an arc.
  DWQB_Line_Geometry g = Make(0, 0, L, 0, 0.001 * L, 2, 2);
  EXPECT_EQ(g.segments, 0);
  EXPECT_DOUBLE_EQ(g.R, 0.0);
  EXPECT_DOUBLE_EQ(g.phi, 0.0);
  // half_chord is 50 on the straight wall and 0 on the arc below, while R is 0 here and positive
  // there, so the two shapes fill different fields.
  EXPECT_DOUBLE_EQ(g.half_chord, 50.0);
  EXPECT_DOUBLE_EQ(g.length, 100.0);
  EXPECT_DOUBLE_EQ(g.ym, 50.0);
  EXPECT_DOUBLE_EQ(g.zm, 0.0);
  EXPECT_DOUBLE_EQ(g.tolerance, 0.001);

  DWQB_Line_Geometry arc = Make(0, 0, L, 0, 0.0011 * L, 2, 2);
  EXPECT_GE(arc.segments, 1);
  EXPECT_GT(arc.R, 0.0);
  EXPECT_DOUBLE_EQ(arc.half_chord, 0.0);
}

TEST(DwqbGeometryInit, HalfCircle) {
  // R = (20² + 4 · 10²) / (8 · 10) = 10, and the centre (ym, zm) falls on the middle of the chord.
  DWQB_Line_Geometry g = Make(0, 0, 20, 0, 10, 1, 3);
  EXPECT_NEAR(g.R, 10.0, 1e-12);
  EXPECT_NEAR(g.phi, Pi / 2, 1e-12);
  EXPECT_NEAR(g.ym, 10.0, 1e-12);
  EXPECT_NEAR(g.zm, 0.0, 1e-12);
  EXPECT_NEAR(g.length, 10 * Pi, 1e-12);
  // By the count rule worked out for the shallow arc below, 1.5708 / 2 / sqrt(0.006) = 10.14, cut
  // to 10 and doubled.
  EXPECT_EQ(g.segments, 20);
  // Half thicknesses 0.5 and 1.5 at the ends give the mean hm = 1 and half difference hd = 0.5, so
  // the half thickness at e is hm + hd e.
  EXPECT_DOUBLE_EQ(g.hm, 1.0);
  EXPECT_DOUBLE_EQ(g.hd, 0.5);
  EXPECT_DOUBLE_EQ(g.alpha, 0.0);

  double y, z;
  Point(g, 0, 0, &y, &z);
  EXPECT_NEAR(y, 10.0, 1e-12);
  EXPECT_NEAR(z, 10.0, 1e-12);
  Point(g, -1, 0, &y, &z);
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
  Point(g, 1, 0, &y, &z);
  EXPECT_NEAR(y, 20.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
  // left edge (outside of this arc), half thickness 1 at e = 0
  Point(g, 0, 1, &y, &z);
  EXPECT_NEAR(y, 10.0, 1e-12);
  EXPECT_NEAR(z, 11.0, 1e-12);
}

TEST(DwqbGeometryInit, NegativeSagittaBulgesRightAndLeftEdgeFacesTheCentre) {
  // R and phi both carry the sign of the sagitta, so the length 2 R phi stays positive. With the
  // signed radius R + c h, the left edge at e = 0 is at -10 + 1 = -9, nearer the centre, where the
  // positive arc gave 10 + 1 = 11.
  DWQB_Line_Geometry g = Make(0, 0, 20, 0, -10, 2, 2);
  EXPECT_NEAR(g.R, -10.0, 1e-12);
  EXPECT_NEAR(g.phi, -Pi / 2, 1e-12);
  EXPECT_NEAR(g.length, 10 * Pi, 1e-12);
  EXPECT_EQ(g.segments, 20);
  double y, z;
  Point(g, 0, 0, &y, &z);
  EXPECT_NEAR(y, 10.0, 1e-12);
  EXPECT_NEAR(z, -10.0, 1e-12);
  Point(g, -1, 0, &y, &z);
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
  Point(g, 0, 1, &y, &z); // left of +y is +z
  EXPECT_NEAR(y, 10.0, 1e-12);
  EXPECT_NEAR(z, -9.0, 1e-12);
}

TEST(DwqbGeometryInit, ShallowArcOnARotatedChord) {
  // chord (0,0)->(0,20), sagitta 5 to the left (-y): R = 12.5, cos phi = 0.6
  DWQB_Line_Geometry g = Make(0, 0, 0, 20, 5, 0, 0);
  // R = (20² + 4 · 5²) / (8 · 5) = 12.5. The centre lies R - 5 = 7.5 from the chord's middle (0,
  // 10), on the side away from the bulge, which gives ym = 7.5 and cos phi = 7.5 / 12.5.
  EXPECT_NEAR(g.R, 12.5, 1e-12);
  EXPECT_NEAR(g.phi, std::acos(0.6), 1e-12);
  EXPECT_NEAR(g.ym, 7.5, 1e-12);
  EXPECT_NEAR(g.zm, 10.0, 1e-12);
  EXPECT_NEAR(g.alpha, Pi / 2, 1e-12);
  EXPECT_NEAR(g.cos_a, 0.0, 1e-15);
  EXPECT_NEAR(g.sin_a, 1.0, 1e-15);
  EXPECT_NEAR(g.length, 25.0 * std::acos(0.6), 1e-12);
  EXPECT_EQ(g.segments, 10); // 2 * trunc(0.9273 / 2 / sqrt(0.006)) = 2 * 5
  double y, z;
  Point(g, 0, 0, &y, &z);
  EXPECT_NEAR(y, -5.0, 1e-12);
  EXPECT_NEAR(z, 10.0, 1e-12);
  Point(g, 1, 0, &y, &z);
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(z, 20.0, 1e-12);
}

TEST(DwqbGeometryInit, SmallArcGetsOneChord) {
  // phi just above the straight limit: k = 0 gives one chord
  DWQB_Line_Geometry g = Make(0, 0, 100, 0, 1, 0, 0);
  // phi is about 50 / 1250.5 = 0.04, and 0.04 / 2 / sqrt(0.006) = 0.26 truncates to 0. An arc
  // still needs a chord to be drawn with, so the count becomes 1 and not 0.
  EXPECT_EQ(g.segments, 1);
  EXPECT_NEAR(g.R, (10000.0 + 4.0) / 8.0, 1e-9);
}

// An end point that is no number, or a sagitta whose square is beyond the
// range of a double, leaves no arc angle to divide: one chord, no overflow.
TEST(DwqbGeometryInit, AngleThatIsNoNumberGivesOneChord) {
  const double nan = std::nan("");
  // Converting a NaN to an integer is undefined in C++, so the count cannot come from truncating
  // the quotient here. The first case has sagitta 0 and still expects 1, not the 0 of a straight
  // wall.
  const struct { double y2, sagitta; } cases[] = {{nan, 0}, {nan, 2}, {10, 1e300}, {10, nan}};
  for (const auto &c : cases) {
    DWQB_Line_Geometry g = Make(0, 0, c.y2, 0, c.sagitta, 1, 1);
    EXPECT_EQ(g.segments, 1) << c.y2 << " " << c.sagitta;
  }
}

TEST(DwqbGeometryInit, PointWall) {
  // With both ends equal there is no chord to take a direction from. The axes fall back to cosine
  // 1 and sine 0, and the sagitta of 5 gives no arc.
  DWQB_Line_Geometry g = Make(3, 4, 3, 4, 5, 2, 2);
  EXPECT_DOUBLE_EQ(g.length, 0.0);
  EXPECT_DOUBLE_EQ(g.cos_a, 1.0);
  EXPECT_DOUBLE_EQ(g.sin_a, 0.0);
  EXPECT_DOUBLE_EQ(g.alpha, 0.0);
  EXPECT_EQ(g.segments, 0);
  EXPECT_DOUBLE_EQ(g.half_chord, 0.0);
  EXPECT_DOUBLE_EQ(g.R, 0.0);
  EXPECT_DOUBLE_EQ(g.ym, 3.0);
  EXPECT_DOUBLE_EQ(g.zm, 4.0);
  // The 9s make sure the zeros are written by the call; a wall without length has no local
  // coordinates, so a point well away from it also maps to (0, 0).
  double e = 9, c = 9;
  Get_DWQB_Line_Geometry_Local(7, 8, &g, &e, &c);
  EXPECT_EQ(e, 0.0);
  EXPECT_EQ(c, 0.0);
}

TEST(DwqbGeometryPoint, NullRecordAndNullOutputs) {
  // Nothing can be checked after this call except that it returns with a null record.
  Init_DWQB_Line_Geometry(0, 0, 1, 1, 0, 1, 1, 0.001, nullptr);
  double y = 7, z = 7;
  Get_DWQB_Line_Geometry_Point(0.5, 0.5, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  y = z = 7;
  Get_DWQB_Line_Geometry_Local(3, 4, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  y = z = 7;
  Get_DWQB_Line_Geometry_Tangent(0.5, 0.5, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);

  // Either output may be null on its own, and the other must still be filled.
  DWQB_Line_Geometry g = Make(0, 0, 10, 0, 0, 2, 2);
  z = 7;
  Get_DWQB_Line_Geometry_Point(1, 0, &g, nullptr, &z);
  EXPECT_DOUBLE_EQ(z, 0.0);
  y = 7;
  Get_DWQB_Line_Geometry_Point(1, 0, &g, &y, nullptr);
  EXPECT_DOUBLE_EQ(y, 10.0);
}

TEST(DwqbGeometryPoint, StraightWallOfVaryingThickness) {
  // (1,2)->(7,10): L = 10, cos 0.6, sin 0.8; t 1 -> 3, h(e) = 1 + 0.5 e
  DWQB_Line_Geometry g = Make(1, 2, 7, 10, 0, 1, 3);
  double y, z;
  // From the middle (4, 6), u along (0.6, 0.8) and v along its left normal (-0.8, 0.6): y = 4 +
  // 1.5 - 1 = 4.5 and z = 6 + 2 + 0.75 = 8.75.
  Point(g, 0.5, 1, &y, &z); // u = 2.5, v = 1.25
  EXPECT_NEAR(y, 4.5, 1e-12);
  EXPECT_NEAR(z, 8.75, 1e-12);
  Point(g, -1, -1, &y, &z); // start, right edge of half thickness 0.5
  EXPECT_NEAR(y, 1.4, 1e-12);
  EXPECT_NEAR(z, 1.7, 1e-12);
}

TEST(DwqbGeometryLocal, RoundTripOfPoint) {
  struct Wall {
    double y1, z1, y2, z2, sagitta, t1, t2;
  } walls[] = {
      {1, 2, 7, 10, 0, 1, 3},     // straight, thickness growing
      {5, 5, -3, 1, 0, 4, 0.5},   // straight, thickness shrinking
      {0, 0, 20, 0, 10, 1, 3},    // half circle to the left
      {0, 0, 20, 0, -10, 1, 3},   // half circle to the right
      {2, -1, -6, 7, 1.5, 2, 1},  // shallow arc, slanted chord
      {2, -1, -6, 7, -3.0, 1, 2}, // arc to the right, slanted chord
  };
  const double es[] = {-1, -0.7, 0, 0.35, 1};
  const double cs[] = {-1, -0.4, 0, 0.8, 1};
  for (const Wall &w : walls) {
    // The half thickness depends on e, so the inverse needs e before it can scale the cross offset
    // to c. The arcs here have half thicknesses well below their radii, so no offset point reaches
    // the centre, where the angle would be lost.
    DWQB_Line_Geometry g = Make(w.y1, w.z1, w.y2, w.z2, w.sagitta, w.t1, w.t2);
    for (double e : es)
      for (double c : cs) {
        double y, z, e2 = 9, c2 = 9;
        Point(g, e, c, &y, &z);
        Get_DWQB_Line_Geometry_Local(y, z, &g, &e2, &c2);
        EXPECT_NEAR(e2, e, 1e-12) << w.sagitta << " " << e << " " << c;
        EXPECT_NEAR(c2, c, 1e-12) << w.sagitta << " " << e << " " << c;
      }
  }
}

TEST(DwqbGeometryLocal, ZeroThicknessGivesCrossZero) {
  DWQB_Line_Geometry g = Make(0, 0, 10, 0, 0, 0, 0);
  double e, c = 9;
  // The point lies 3 off the wall, but with half thickness 0 the offset cannot be scaled, so c is
  // 0 while e = (7.5 - 5) / 5 is still found.
  Get_DWQB_Line_Geometry_Local(7.5, 3, &g, &e, &c);
  EXPECT_NEAR(e, 0.5, 1e-15);
  EXPECT_EQ(c, 0.0);
}

TEST(DwqbGeometryTangent, MatchesFiniteDifference) {
  DWQB_Line_Geometry walls[] = {
      Make(1, 2, 7, 10, 0, 1, 3),
      Make(0, 0, 20, 0, 10, 1, 3),
      Make(2, -1, -6, 7, -3.0, 1, 2),
      Make(2, -1, -6, 7, 1.5, 3, 0.5),
  };
  const double h = 1e-6;
  for (const DWQB_Line_Geometry &g : walls)
    for (double e : {-0.9, -0.2, 0.0, 0.6})
      for (double c : {-1.0, 0.0, 0.5, 1.0}) {
        double yp, zp, ym, zm, dy, dz;
        Point(g, e + h, c, &yp, &zp);
        Point(g, e - h, c, &ym, &zm);
        // The tangent is the derivative by e at fixed c and includes the change of thickness, so
        // off the centre line it is not parallel to the wall. For the first wall at c = 1 it is (3
        // - 0.4, 4 + 0.3) = (2.6, 4.3).
        Get_DWQB_Line_Geometry_Tangent(e, c, &g, &dy, &dz);
        EXPECT_NEAR(dy, (yp - ym) / (2 * h), 1e-6) << g.sagitta << " " << e << " " << c;
        EXPECT_NEAR(dz, (zp - zm) / (2 * h), 1e-6) << g.sagitta << " " << e << " " << c;
      }
}

// The solver takes its two curves, offsets and tolerance from the global model state, not as
// arguments. The fixture saves these fields and puts them back, so a test leaves nothing behind
// for the next one.
class DwqbGeometryIntersection : public ::testing::Test {
protected:
  void SetUp() override {
    saved_a = DWQB_Model_State.isect_a;
    saved_b = DWQB_Model_State.isect_b;
    saved_ca = DWQB_Model_State.isect_ca;
    saved_cb = DWQB_Model_State.isect_cb;
    saved_tol2 = DWQB_Model_State.isect_tol2;
  }
  void TearDown() override {
    DWQB_Model_State.isect_a = saved_a;
    DWQB_Model_State.isect_b = saved_b;
    DWQB_Model_State.isect_ca = saved_ca;
    DWQB_Model_State.isect_cb = saved_cb;
    DWQB_Model_State.isect_tol2 = saved_tol2;
  }
  // Must run before a solve or a residual call. The records are copied into the state, so
  // temporaries from Make may be passed.
  void Set(const DWQB_Line_Geometry &a, double ca, const DWQB_Line_Geometry &b, double cb,
           double tol2) {
    DWQB_Model_State.isect_a = a;
    DWQB_Model_State.isect_b = b;
    DWQB_Model_State.isect_ca = ca;
    DWQB_Model_State.isect_cb = cb;
    DWQB_Model_State.isect_tol2 = tol2;
  }
  DWQB_Line_Geometry saved_a, saved_b;
  double saved_ca, saved_cb, saved_tol2;
};

TEST_F(DwqbGeometryIntersection, CrossingOffsetLines) {
  // A: left edge of (0,0)->(10,0), t 2: z = 1, y = 5 + 5 e_a.
  // B: right edge of (3,-5)->(3,5), t 2: y = 4, z = 5 e_b. They meet at (4, 1).
  Set(Make(0, 0, 10, 0, 0, 2, 2), 1, Make(3, -5, 3, 5, 0, 2, 2), -1, 1e-12);
  double ea = 0, eb = 0;
  EXPECT_EQ(Solve_DWQB_Intersection(&ea, &eb), 1);
  EXPECT_NEAR(ea, -0.2, 1e-6);
  EXPECT_NEAR(eb, 0.2, 1e-6);
}

TEST_F(DwqbGeometryIntersection, ArcAndLine) {
  // half circle centre (10,0), R 10, against z = 6: (18, 6), cos(theta) = 0.6
  Set(Make(0, 0, 20, 0, 10, 0, 0), 0, Make(0, 6, 20, 6, 0, 0, 0), 0, 1e-14);
  // The line also meets the half circle at (2, 6), where e_a and e_b are negative. The start
  // values lie on the side of (18, 6), the crossing expected here.
  double ea = 0.3, eb = 0.5;
  EXPECT_EQ(Solve_DWQB_Intersection(&ea, &eb), 1);
  EXPECT_NEAR(ea, std::acos(0.6) / (Pi / 2), 1e-6);
  EXPECT_NEAR(eb, 0.8, 1e-6);
}

TEST_F(DwqbGeometryIntersection, ParallelLinesDoNotMeet) {
  // The tangents are parallel, so the Jacobian is singular, and the z residual stays at 5 whatever
  // the parameters are. The solver must report 0 and still leave finite numbers.
  Set(Make(0, 0, 10, 0, 0, 2, 2), 0, Make(0, 5, 10, 5, 0, 2, 2), 0, 1e-12);
  double ea = 0.1, eb = -0.3;
  EXPECT_EQ(Solve_DWQB_Intersection(&ea, &eb), 0);
  EXPECT_TRUE(std::isfinite(ea));
  EXPECT_TRUE(std::isfinite(eb));
}

TEST_F(DwqbGeometryIntersection, ResidualAndJacobianLayout) {
  // A: (0,0)->(10,0) centre line; B: (3,-5)->(3,5), t 2, c -1 (y = 4)
  Set(Make(0, 0, 10, 0, 0, 2, 2), 0, Make(3, -5, 3, 5, 0, 2, 2), -1, 1e-8);
  // The leading dimension is larger than n on purpose: the matrix is stored by columns, so the
  // second column starts at jac[3], and slots 2 and 5 are padding that must keep their 9.
  int n = 2, ld = 3, flag = 1;
  double x[2] = {0.2, 0.4}; // A at (6, 0), B at (4, 2)
  double f[2] = {0, 0};
  double jac[6] = {9, 9, 9, 9, 9, 9};
  Calc_DWQB_Intersection_Residual(&n, x, f, jac, &ld, &flag);
  EXPECT_EQ(flag, 1);
  // The residual is the point of A minus the point of B: (6, 0) - (4, 2) = (2, -2).
  EXPECT_NEAR(f[0], 2.0, 1e-12);
  EXPECT_NEAR(f[1], -2.0, 1e-12);

  // The flag selects the work: 1 fills the residuals, 2 fills the Jacobian and leaves f alone.
  flag = 2;
  Calc_DWQB_Intersection_Residual(&n, x, f, jac, &ld, &flag);
  EXPECT_NEAR(jac[0], 5.0, 1e-12); // tangent of A
  EXPECT_NEAR(jac[1], 0.0, 1e-12);
  EXPECT_EQ(jac[2], 9.0);          // outside the leading dimension: untouched
  EXPECT_NEAR(jac[3], 0.0, 1e-12); // minus the tangent of B
  EXPECT_NEAR(jac[4], -5.0, 1e-12);
  EXPECT_EQ(jac[5], 9.0);
  EXPECT_NEAR(f[0], 2.0, 1e-12); // residuals kept

  flag = 3; // the step hook is ignored
  Calc_DWQB_Intersection_Residual(&n, x, f, jac, &ld, &flag);
  EXPECT_EQ(flag, 3);
  EXPECT_NEAR(f[0], 2.0, 1e-12);
  EXPECT_NEAR(f[1], -2.0, 1e-12);

  // at the crossing (4, 0) the residual is within the tolerance: stop
  x[0] = -0.2;
  x[1] = 0.0;
  flag = 1;
  // The flag also carries the answer back: it turns from 1 to -1 once the curves meet, while the
  // first call, with the points still apart, left it at 1.
  Calc_DWQB_Intersection_Residual(&n, x, f, jac, &ld, &flag);
  EXPECT_EQ(flag, -1);
}

TEST(DwqbGeometryOutlinePoint, StraightPiece) {
  DWQB_Outline_Piece p;
  memset(&p, 0, sizeof p);
  p.flags = DWQB_Piece_Built;
  p.y1 = 1;
  p.z1 = 2;
  p.y2 = 5;
  p.z2 = -6;
  p.sagitta = 3; // ignored: the piece is not curved
  double y, z;
  Get_DWQB_Line_Outline_Point(-1, &p, &y, &z);
  EXPECT_DOUBLE_EQ(y, 1.0);
  EXPECT_DOUBLE_EQ(z, 2.0);
  // Linear between the ends: middle (3, -2) plus 0.5 times the half differences (2, -4) gives (4,
  // -4).
  Get_DWQB_Line_Outline_Point(0.5, &p, &y, &z);
  EXPECT_DOUBLE_EQ(y, 4.0);
  EXPECT_DOUBLE_EQ(z, -4.0);
  y = z = 7;
  Get_DWQB_Line_Outline_Point(0.5, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
}

TEST(DwqbGeometryOutlinePoint, CurvedPieceFollowingAWall) {
  DWQB_Line wall;
  memset(&wall, 0, sizeof wall);
  Init_DWQB_Line_Geometry(0, 0, 20, 0, 10, 2, 4, 0.001, &wall.geometry);
  DWQB_Outline_Piece p;
  memset(&p, 0, sizeof p);
  p.flags = DWQB_Piece_Built | DWQB_Piece_Curved;
  // The piece's own end points and sagitta stay 0, so the expected points can only come from the
  // followed wall.
  p.follow = &wall;
  p.e1 = -1;
  p.e2 = 1;
  p.c1 = p.c2 = 1;
  for (double e : {-1.0, -0.3, 0.0, 0.7, 1.0}) {
    double y, z, wy, wz;
    Get_DWQB_Line_Outline_Point(e, &p, &y, &z);
    Get_DWQB_Line_Geometry_Point(e, 1, &wall.geometry, &wy, &wz);
    EXPECT_NEAR(y, wy, 1e-12);
    EXPECT_NEAR(z, wz, 1e-12);
  }
  double y, z;
  Get_DWQB_Line_Outline_Point(0, &p, &y, &z); // h(0) = 1.5
  EXPECT_NEAR(y, 10.0, 1e-12);
  EXPECT_NEAR(z, 11.5, 1e-12);

  // a part of the wall crossing it: e from 0 to 1 on the wall, c from -1 to 1
  p.e1 = 0;
  p.c1 = -1;
  // The piece's parameter runs linearly over both ranges: at 0 the wall's e is (0 + 1) / 2 = 0.5
  // and its c is (-1 + 1) / 2 = 0, a point on the centre line at 45 degrees from the apex.
  Get_DWQB_Line_Outline_Point(0, &p, &y, &z); // wall point (0.5, 0)
  EXPECT_NEAR(y, 10 + 10 * std::sin(Pi / 4), 1e-12);
  EXPECT_NEAR(z, 10 * std::cos(Pi / 4), 1e-12);
}

TEST(DwqbGeometryOutlinePoint, CurvedPieceWithoutFollowedWall) {
  DWQB_Outline_Piece p;
  memset(&p, 0, sizeof p);
  p.flags = DWQB_Piece_Built | DWQB_Piece_Curved;
  // With no wall to follow, the arc is built from the piece's own ends (0, 0) and (20, 0) and its
  // sagitta.
  p.y2 = 20;
  p.sagitta = 10;
  double y, z;
  Get_DWQB_Line_Outline_Point(0, &p, &y, &z);
  EXPECT_NEAR(y, 10.0, 1e-12);
  EXPECT_NEAR(z, 10.0, 1e-12);
  Get_DWQB_Line_Outline_Point(0.5, &p, &y, &z);
  EXPECT_NEAR(y, 10 + 10 * std::sin(Pi / 4), 1e-12);
  EXPECT_NEAR(z, 10 * std::cos(Pi / 4), 1e-12);

  p.sagitta = 0.01; // within the tolerance: the chord
  // Points on the chord are spaced evenly, so 0.5 gives y = 10 + 0.5 · 10 = 15; an arc would show
  // a small z here instead of exactly 0.
  Get_DWQB_Line_Outline_Point(0.5, &p, &y, &z);
  EXPECT_DOUBLE_EQ(y, 15.0);
  EXPECT_DOUBLE_EQ(z, 0.0);
}

} // namespace
