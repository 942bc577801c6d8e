// Centre-line points of a wall and their inverse, segment walks of a wall
// and of an outline piece, and the conversion of reference systems.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

namespace {

struct Seg {
  double y1, z1, y2, z2, e1, e2;
};

// Records every segment; stops after `limit` segments when limit > 0.
struct Recorder {
  std::vector<Seg> segs;
  int limit = 0;
};

int Record(double y1, double z1, double y2, double z2, double e1, double e2, void *user) {
  Recorder *r = static_cast<Recorder *>(user);
  r->segs.push_back({y1, z1, y2, z2, e1, e2});
  if (r->limit > 0 && (int)r->segs.size() >= r->limit) return 0;
  return 7;
}

DWQB_Line Line_Of(double y1, double z1, double y2, double z2, double sagitta, double t1,
                  double t2) {
  DWQB_Line line = {};
  line.id = 3;
  Init_DWQB_Line_Geometry(y1, z1, y2, z2, sagitta, t1, t2, 0.001, &line.geometry);
  return line;
}

TEST(DwqbLineWalks, CentrePointsOfStraightAndArcWalls) {
  // Straight (0,0)-(10,0): e = 0.5 at (7.5, 0). Semicircle (0,0)-(10,0) with
  // sagitta 5 (left of the chord, +z): centre (5, 0), radius 5, e = 0 at (5, 5);
  // sagitta -5 mirrors it to (5, -5); e = 0.5 is a quarter of the way round.
  struct Case {
    double sagitta, e, y, z;
  } cases[] = {
      {0, 0.5, 7.5, 0}, {0, -1, 0, 0},
      {5, 0, 5, 5},     {5, 0.5, 5 + 5 * std::sqrt(0.5), 5 * std::sqrt(0.5)},
      {-5, 0, 5, -5},   {-5, 1, 10, 0},
  };
  for (const Case &k : cases) {
    DWQB_Line line = Line_Of(0, 0, 10, 0, k.sagitta, 1, 1);
    double y = -1, z = -1;
    Get_DWQB_Line_Centre_Point(&line, k.e, &y, &z);
    EXPECT_NEAR(y, k.y, 1e-9) << "sagitta " << k.sagitta << " e " << k.e;
    EXPECT_NEAR(z, k.z, 1e-9) << "sagitta " << k.sagitta << " e " << k.e;
  }
  double y = 1, z = 1;
  Get_DWQB_Line_Centre_Point(nullptr, 0.3, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  DWQB_Line line = Line_Of(0, 0, 10, 0, 0, 1, 1);
  Get_DWQB_Line_Centre_Point(&line, 0.0, nullptr, &z); // outputs may be null
  EXPECT_NEAR(z, 0.0, 1e-12);
}

TEST(DwqbLineWalks, LocalPositionInvertsThePoint) {
  // Walls of tapered thickness 1 -> 3 (half thickness 0.5 + 0.5 e),
  // straight, arc and arc of negative radius; points on the centre line
  // give c = 0, points offset across the wall give back the offset.
  const double sagittas[] = {0, 2, -2, 6};
  const double es[] = {-0.9, -0.3, 0, 0.4, 1};
  const double cs[] = {0, 0.5, -1};
  for (double a : sagittas) {
    DWQB_Line line = Line_Of(1, 2, 9, 8, a, 1, 3);
    for (double e : es)
      for (double c : cs) {
        double y, z;
        Get_DWQB_Line_Geometry_Point(e, c, &line.geometry, &y, &z);
        double e2 = 9, c2 = 9;
        Find_DWQB_Line_Local_Position(&line, y, z, &e2, &c2);
        EXPECT_NEAR(e2, e, 1e-9) << "sagitta " << a << " e " << e << " c " << c;
        EXPECT_NEAR(c2, c, 1e-9) << "sagitta " << a << " e " << e << " c " << c;
      }
  }
  // Straight (0,0)-(10,0), t 2: (2.5, 0.5) lies at e -0.5, half a half-thickness left.
  DWQB_Line line = Line_Of(0, 0, 10, 0, 0, 2, 2);
  double e, c;
  Find_DWQB_Line_Local_Position(&line, 2.5, 0.5, &e, &c);
  EXPECT_NEAR(e, -0.5, 1e-12);
  EXPECT_NEAR(c, 0.5, 1e-12);
  e = c = 1;
  Find_DWQB_Line_Local_Position(nullptr, 2.5, 0.5, &e, &c);
  EXPECT_EQ(e, 0.0);
  EXPECT_EQ(c, 0.0);
}

TEST(DwqbLineWalks, GeometryWalkSegments) {
  Recorder r;
  // n = 0 on a straight wall: one segment end to end.
  DWQB_Line straight = Line_Of(1, 2, 5, 6, 0, 1, 1);
  EXPECT_EQ(Walk_DWQB_Line_Geometry(&straight.geometry, 0, Record, &r), 7);
  ASSERT_EQ(r.segs.size(), 1u);
  EXPECT_EQ(r.segs[0].y1, 1.0);
  EXPECT_EQ(r.segs[0].z1, 2.0);
  EXPECT_EQ(r.segs[0].y2, 5.0);
  EXPECT_EQ(r.segs[0].z2, 6.0);
  EXPECT_EQ(r.segs[0].e1, -1.0);
  EXPECT_EQ(r.segs[0].e2, 1.0);

  // n = 4 on the semicircle of radius 5 about (5, 0): end parameters
  // -0.5, 0, 0.5, 1, points on the circle, chained.
  DWQB_Line arc = Line_Of(0, 0, 10, 0, 5, 1, 1);
  r.segs.clear();
  EXPECT_EQ(Walk_DWQB_Line_Geometry(&arc.geometry, 4, Record, &r), 7);
  ASSERT_EQ(r.segs.size(), 4u);
  const double ends[] = {-0.5, 0, 0.5, 1};
  for (int k = 0; k < 4; k++) {
    EXPECT_DOUBLE_EQ(r.segs[k].e2, ends[k]);
    EXPECT_DOUBLE_EQ(r.segs[k].e1, k == 0 ? -1.0 : ends[k - 1]);
    EXPECT_NEAR(std::hypot(r.segs[k].y2 - 5, r.segs[k].z2), 5, 1e-9);
    if (k > 0) {
      EXPECT_EQ(r.segs[k].y1, r.segs[k - 1].y2);
      EXPECT_EQ(r.segs[k].z1, r.segs[k - 1].z2);
    }
  }
  EXPECT_NEAR(r.segs[1].y2, 5, 1e-9);
  EXPECT_NEAR(r.segs[1].z2, 5, 1e-9);
  EXPECT_EQ(r.segs[3].y2, 10.0); // the end point itself

  // n < 0 takes the arc's own chord count.
  r.segs.clear();
  ASSERT_GT(arc.geometry.segments, 4);
  Walk_DWQB_Line_Geometry(&arc.geometry, -1, Record, &r);
  EXPECT_EQ((int)r.segs.size(), arc.geometry.segments);

  // A zero result stops the walk and is returned.
  r.segs.clear();
  r.limit = 2;
  EXPECT_EQ(Walk_DWQB_Line_Geometry(&arc.geometry, 4, Record, &r), 0);
  EXPECT_EQ(r.segs.size(), 2u);
  EXPECT_EQ(Walk_DWQB_Line_Geometry(nullptr, 4, Record, &r), 0);
  EXPECT_EQ(Walk_DWQB_Line_Geometry(&arc.geometry, 4, nullptr, &r), 0);
}

TEST(DwqbLineWalks, OutlinePieceWalkSegments) {
  Recorder r;
  // Straight piece (0,1)-(4,1) spanning e 0.2 .. -0.6: two segments through
  // the midpoint, line parameters 0.2, -0.2, -0.6.
  DWQB_Outline_Piece piece = {};
  piece.flags = DWQB_Piece_Built;
  piece.y1 = 0;
  piece.z1 = 1;
  piece.y2 = 4;
  piece.z2 = 1;
  piece.e1 = 0.2;
  piece.e2 = -0.6;
  EXPECT_EQ(Walk_DWQB_Outline_Piece(&piece, 2, Record, &r), 7);
  ASSERT_EQ(r.segs.size(), 2u);
  EXPECT_DOUBLE_EQ(r.segs[0].y1, 0);
  EXPECT_DOUBLE_EQ(r.segs[0].y2, 2);
  EXPECT_DOUBLE_EQ(r.segs[1].y2, 4);
  EXPECT_DOUBLE_EQ(r.segs[0].e1, 0.2);
  EXPECT_DOUBLE_EQ(r.segs[0].e2, -0.2);
  EXPECT_DOUBLE_EQ(r.segs[1].e2, -0.6);

  // Curved piece following the left face (c = 1) of a semicircle wall of
  // radius 5, t 2, over e -1 .. 0: points at radius 5 + 1 (the arc runs
  // clockwise over the top, its left face outside), its own subdivision
  // count for n < 0.
  DWQB_Line arc = Line_Of(0, 0, 10, 0, 5, 2, 2);
  DWQB_Outline_Piece curved = {};
  curved.flags = DWQB_Piece_Built | DWQB_Piece_Curved;
  curved.segments = 3;
  curved.e1 = -1;
  curved.e2 = 0;
  curved.c1 = curved.c2 = 1;
  curved.follow = &arc;
  r.segs.clear();
  EXPECT_EQ(Walk_DWQB_Outline_Piece(&curved, -1, Record, &r), 7);
  ASSERT_EQ(r.segs.size(), 3u);
  for (int k = 0; k < 3; k++) {
    EXPECT_NEAR(std::hypot(r.segs[k].y2 - 5, r.segs[k].z2), 6, 1e-9) << k;
    EXPECT_NEAR(r.segs[k].e2, -1 + (k + 1) / 3.0, 1e-12) << k;
  }
  EXPECT_NEAR(r.segs[0].y1, -1, 1e-9);
  EXPECT_NEAR(r.segs[2].y2, 5, 1e-9);
  EXPECT_NEAR(r.segs[2].z2, 6, 1e-9);
  EXPECT_EQ(r.segs[2].e2, 0.0);

  r.segs.clear();
  r.limit = 1;
  EXPECT_EQ(Walk_DWQB_Outline_Piece(&curved, 3, Record, &r), 0);
  EXPECT_EQ(r.segs.size(), 1u);
  EXPECT_EQ(Walk_DWQB_Outline_Piece(nullptr, 3, Record, &r), 0);
  EXPECT_EQ(Walk_DWQB_Outline_Piece(&curved, 3, nullptr, &r), 0);
}

class DwqbReferenceSystems : public DWQB_Mode_Test {
protected:
  DwqbReferenceSystems() : DWQB_Mode_Test(1) {}
};

TEST_F(DwqbReferenceSystems, PointsAndAnglesIntoInputAxes) {
  // Unequal angle (legs 12 along y, 8 along z, t 1) with its corner at
  // (3, 4): centroid and shear centre off the origin, principal angle not 0.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 3, 4);
  Add_DWQB_Node(2, 15, 4);
  Add_DWQB_Node(3, 3, 12);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  Add_DWQB_Line_Uniform(2, 1, 3, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Section_Values v;
  ASSERT_EQ(Get_DWQB_Section_Values(&v), 1);
  ASSERT_GT(std::fabs(v.alpha), 0.1);
  ASSERT_GT(std::fabs(v.yM - v.yc), 1.0);
  struct Case {
    int system, ok;
    double dy, dz;
  } cases[] = {
      {0, 1, 0, 0}, {1, 1, v.yc, v.zc}, {2, 1, v.yM, v.zM}, {3, 0, 0, 0}, {-1, 0, 0, 0},
  };
  for (const Case &k : cases) {
    double y = 0, z = 0;
    EXPECT_EQ(Convert_DWQB_Point_To_Input_Axes(k.system, 1.5, -2.5, &y, &z), k.ok) << k.system;
    EXPECT_NEAR(y, 1.5 + k.dy, 1e-12) << k.system;
    EXPECT_NEAR(z, -2.5 + k.dz, 1e-12) << k.system;
  }
  struct Angle_Case {
    int system, ok;
    double da;
  } angles[] = {{0, 1, 0}, {1, 1, v.alpha}, {2, 0, 0}};
  for (const Angle_Case &k : angles) {
    double a = 9;
    EXPECT_EQ(Convert_DWQB_Angle_To_Input_Axes(k.system, 0.25, &a), k.ok) << k.system;
    EXPECT_NEAR(a, 0.25 + k.da, 1e-15) << k.system;
  }
}

} // namespace
