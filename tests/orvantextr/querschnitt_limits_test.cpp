// Strain extents, limit factors, the walk of limit strain planes and the
// convex hull of a section, checked against values worked out by hand.
#include "orvantextr/querschnitt_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "orvantextr/querschnitt_integration.h"

namespace {

const double Pi = 3.14159265358979323846;
// Outer end of the hull's break tables, which the hull test compares exactly, so the digits have
// to stay as they are.
const double Big = 3.4028234663852886e38;

// A section under construction: lines, rectangles, points and circles.
struct Section {
  // The destructor deletes q, so a Section is used in place and never copied: a copy would hold
  // the same pointer and delete it a second time.
  Querschnitt *q = New_Querschnitt(1, 0);
  // Each helper draws its ids from this one counter, counting up from 1. Objects that the tests
  // create by hand take ids from 50 upward, which the counter does not reach in these small
  // sections.
  int next_id = 1;

  ~Section() { Delete_Querschnitt(q); }

  // EpsZ mirrors epsD, so one argument sets both sides. Type 1 lines show up in the one-sided
  // extents and type 2 lines in the two-sided ones; type 1 passes negative strains, such as -3.5
  // and -2, and type 2 a positive limit.
  Spannungsdehnungslinie *Line(int type, double epsu, double epsD = 0.0) {
    double p[Law_Param_Count] = {};
    p[Law_BetaD] = p[Law_BetaZ] = 1000.0;
    p[Law_EpsD] = epsD;
    p[Law_EpsZ] = -epsD;
    p[Law_Epsu] = epsu;
    p[Law_Exponent] = 1.0;
    return Line(type, p);
  }
  Spannungsdehnungslinie *Line(int type, const double *p) {
    Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(next_id++, type, nullptr, p);
    Add_Spannungsdehnungslinie(q, line);
    return line;
  }
  // Nodes are registered in call order, and tests read them back by index, so an extra Node call
  // before a rectangle shifts the indices they use.
  Querschnittsknoten *Node(double y, double z) {
    Querschnittsknoten *node = New_Querschnittsknoten(next_id++, y, z);
    Add_Querschnittsknoten(q, node);
    return node;
  }
  Querschnittsgruppe *Rect(Spannungsdehnungslinie *line, double y0, double y1, double z0,
                           double z1) {
    // A braced list is evaluated from left to right, so in a section that starts with this
    // rectangle node 0 is (y0, z0) and node 2 is (y1, z1). The placement and pre-strain tests look
    // up these two corners.
    Querschnittsknoten *n[4] = {Node(y0, z0), Node(y1, z0), Node(y1, z1), Node(y0, z1)};
    Querschnittsgruppe *area = New_Querschnittsflaeche(next_id++, line);
    Add_Querschnittsgruppe(q, area);
    for (int i = 0; i < 4; ++i) {
      // The modulo closes the ring: the fourth edge runs from n[3] back to n[0]. With y0 < y1 and
      // z0 < z1 the outline is counterclockwise.
      Querschnittskante *edge = New_Querschnittskante(next_id++, n[i], n[(i + 1) % 4], 0.0);
      Add_Querschnittskante(q, edge);
      Add_Querschnittsflaeche_Kante(area, edge);
    }
    return area;
  }
  // Each call makes a group of its own, so points with different lines, and so different limits,
  // can stand in one section.
  Querschnittsgruppe *Point(Spannungsdehnungslinie *line, double y, double z, double area = 1e-4) {
    Querschnittsgruppe *group = New_Querschnittspunktgruppe(next_id++, line);
    Add_Querschnittsgruppe(q, group);
    Add_Querschnittspunkt(group, Node(y, z), area);
    return group;
  }
};

// Here y is the coordinate turned by the plane's angle, not the section's own y. The d term is
// left out, so this holds for planes with d = 0, as the limit planes compared here have.
double Strain_At(const Strain_Plane &plane, double y) {
  return plane.eps0 + plane.curvature * y;
}

// Takes one step of the limit-plane walk at parameter t. The plane starts at -1 in each field so
// that a field left unwritten shows in the checks. EXPECT rather than ASSERT is needed because the
// function returns a value.
Strain_Plane Walk(Querschnitt *q, double angle, double t) {
  double param[2] = {angle, t};
  Strain_Plane plane = {-1, -1, -1, -1};
  EXPECT_EQ(Calc_Limit_Strain_Plane(q, param, &plane), 1) << "t " << t;
  return plane;
}

// Keeps the process-wide calculation mode across a test.
class QuerschnittLimitsModeTest : public ::testing::Test {
protected:
  void SetUp() override { saved_ = Get_Querschnitt_Calc_Mode(); }
  // TearDown also runs when an ASSERT leaves the test body early, so a changed mode does not leak
  // into the next test of the process.
  void TearDown() override { Set_Querschnitt_Calc_Mode(saved_); }
  int saved_ = 0;
};

// ---------------------------------------------------------------- extents

TEST(QuerschnittLimitsExtentTest, GroupExtentCoversEveryGroupKind) {
  Section s;
  Spannungsdehnungslinie *steel = s.Line(2, 10.0);
  Querschnittsgruppe *rect = s.Rect(steel, -1.0, 2.0, 0.0, 1.0);
  Querschnittsgruppe *point = s.Point(steel, 0.5, 7.0);
  // The extent of a circle is centre plus or minus radius: 3 - 0.25 = 2.75 and 3 + 0.25 = 3.25.
  // Its single node alone would give 3 for both.
  Querschnittsgruppe *circle = New_Querschnittskreis(99, steel, s.Node(3.0, 0.0), 0.25);
  Add_Querschnittsgruppe(s.q, circle);
  Querschnittsgruppe *lines = New_Querschnittsliniengruppe(98, steel);
  Add_Querschnittsgruppe(s.q, lines);
  Querschnittskante *edge = New_Querschnittskante(97, s.Node(-4.0, 0.0), s.Node(-3.0, 1.0), 0.0);
  Add_Querschnittskante(s.q, edge);
  Add_Querschnittslinie(lines, edge, 0.01);
  Querschnittsgruppe *empty = New_Querschnittsflaeche(96, steel);
  Add_Querschnittsgruppe(s.q, empty);

  struct Case {
    Querschnittsgruppe *group;
    double ymin, ymax;
  } cases[] = {{rect, -1.0, 2.0}, {point, 0.5, 0.5}, {circle, 2.75, 3.25}, {lines, -4.0, -3.0}};
  for (const Case &c : cases) {
    double lo = 0, hi = 0;
    ASSERT_EQ(Calc_Group_Extent(c.group, &lo, &hi), 1);
    EXPECT_DOUBLE_EQ(lo, c.ymin);
    EXPECT_DOUBLE_EQ(hi, c.ymax);
  }
  // An area without edges has nothing to range, and the call reports that with 0. A whole section
  // without groups is treated differently: it succeeds with zero strains.
  double lo = 0, hi = 0;
  EXPECT_EQ(Calc_Group_Extent(empty, &lo, &hi), 0);
}

TEST(QuerschnittLimitsExtentTest, OneAndTwoSidedStrainsAndTheirPositions) {
  Section s;
  s.Rect(s.Line(1, -3.5, -2.0), -0.2, 0.3, 0.0, 0.4); // concrete
  s.Point(s.Line(2, 25.0), 0.25, 0.05);               // reinforcement
  // The fields are angle, eps0, curvature and d, so the strain is 1 - 2·y. The negative curvature
  // puts the minimum at the largest y: 0.4 at y = 0.3, 1.4 at y = -0.2, and 0.5 at the bar's y =
  // 0.25.
  Strain_Plane plane = {0.0, 1.0, -2.0, 0.0};
  Strain_Extent e;
  ASSERT_EQ(Calc_Querschnitt_Extent(s.q, &plane, &e), 1);
  EXPECT_DOUBLE_EQ(e.one_sided_min, 1.0 - 2.0 * 0.3);
  EXPECT_DOUBLE_EQ(e.y_one_sided_min, 0.3);
  EXPECT_DOUBLE_EQ(e.one_sided_max, 1.0 + 2.0 * 0.2);
  EXPECT_DOUBLE_EQ(e.y_one_sided_max, -0.2);
  EXPECT_DOUBLE_EQ(e.two_sided_min, 0.5);
  EXPECT_DOUBLE_EQ(e.two_sided_max, 0.5);
  EXPECT_DOUBLE_EQ(e.y_two_sided_min, 0.25);
}

TEST(QuerschnittLimitsExtentTest, MissingSideIsCopiedAndAnEmptySectionGivesZero) {
  Section s;
  s.Rect(s.Line(2, 10.0), -1.0, 2.0, 0.0, 1.0);
  Strain_Plane plane = {0.0, 1.0, 2.0, 0.0};
  Strain_Extent e;
  ASSERT_EQ(Calc_Querschnitt_Extent(s.q, &plane, &e), 1);
  EXPECT_DOUBLE_EQ(e.two_sided_min, -1.0);
  EXPECT_DOUBLE_EQ(e.two_sided_max, 5.0);
  // With no one-sided group present these fields take over the two-sided strains and also their
  // positions. The strain 1 + 2·y gives -1 at y = -1 and 5 at y = 2.
  EXPECT_DOUBLE_EQ(e.one_sided_min, -1.0);
  EXPECT_DOUBLE_EQ(e.one_sided_max, 5.0);
  EXPECT_DOUBLE_EQ(e.y_one_sided_min, -1.0);
  EXPECT_DOUBLE_EQ(e.y_one_sided_max, 2.0);

  Section none;
  // e still holds -1 and 5 from the call before, so the zeros below prove that an empty section
  // overwrites the result instead of leaving it alone.
  ASSERT_EQ(Calc_Querschnitt_Extent(none.q, &plane, &e), 1);
  EXPECT_EQ(e.one_sided_min, 0.0);
  EXPECT_EQ(e.one_sided_max, 0.0);
  EXPECT_EQ(e.two_sided_min, 0.0);
  EXPECT_EQ(e.two_sided_max, 0.0);
}

TEST(QuerschnittLimitsExtentTest, AngleTurnsTheSectionAndRestoresThePlacement) {
  Section s;
  s.Rect(s.Line(2, 10.0), 0.0, 2.0, 0.0, 1.0);
  Set_Querschnitt_Placement(s.q, 0.5, 0.0, 0.0, 0);
  // y' = cos a·(y - 0.5) + sin a·z: corners at a = π/4.
  const double c = cos(Pi / 4);
  struct Case {
    double angle, lo, hi;
  } cases[] = {
      {0.0, -0.5, 1.5},
      {Pi / 2, 0.0, 1.0},
      {Pi / 4, -0.5 * c, 1.5 * c + c},
      {Pi, -1.5, 0.5},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.angle);
    // With eps0 = 0 and curvature 1 the strain equals y', so the extents read the turned
    // coordinates directly. At π/4 the corner (0, 0) gives -0.5·c and the corner (2, 1) gives
    // 1.5·c + c.
    Strain_Plane plane = {k.angle, 0.0, 1.0, 0.0};
    Strain_Extent e;
    ASSERT_EQ(Calc_Querschnitt_Extent(s.q, &plane, &e), 1);
    EXPECT_DOUBLE_EQ(e.angle, k.angle);
    EXPECT_NEAR(e.two_sided_min, k.lo, 1e-12);
    EXPECT_NEAR(e.two_sided_max, k.hi, 1e-12);
    // The turn by the plane's angle is temporary. The placement must come back after each call, or
    // the next angle would start from a turned section.
    EXPECT_EQ(s.q->placement.angle, 0.0);
    EXPECT_EQ(s.q->placement.ys, 0.5);
  }
  const Querschnittsknoten *first = Get_Querschnittsknoten(s.q, 0);
  // The nodes' current coordinates are restored as well: corner (0, 0) with the shift ys = 0.5
  // lies at -0.5 again, although the last case turned the section by π.
  EXPECT_NEAR(first->y_current, -0.5, 1e-12);
  EXPECT_NEAR(first->z_current, 0.0, 1e-12);
}

TEST(QuerschnittLimitsExtentTest, PrestrainCountsOnlyWithTheSectionFlag) {
  Section s;
  double p[Law_Param_Count] = {};
  p[Law_Epsu] = 10.0;
  p[Law_EpsV] = 0.5;
  p[Law_Prestrain_Curvature] = 2.0;
  p[Law_Prestrain_Angle] = Pi / 2; // the pre-strain grows with z
  s.Rect(s.Line(2, p), 0.0, 1.0, 0.0, 1.0);
  Strain_Plane plane = {0.0, 0.0, 1.0, 0.0};
  Strain_Extent e;
  ASSERT_EQ(Calc_Querschnitt_Extent(s.q, &plane, &e), 1);
  EXPECT_DOUBLE_EQ(e.two_sided_min, 0.0);
  EXPECT_DOUBLE_EQ(e.two_sided_max, 1.0);

  // Strain 0.5 + y + 2·z at the corners: 0.5 at (0, 0), 3.5 at (1, 1).
  s.q->flags |= Querschnitt_Hull_Prestrain;
  ASSERT_EQ(Calc_Querschnitt_Extent(s.q, &plane, &e), 1);
  EXPECT_NEAR(e.two_sided_min, 0.5, 1e-12);
  EXPECT_NEAR(e.two_sided_max, 3.5, 1e-12);
  // The pre-strain runs along its own angle π/2, yet the nodes must keep their unturned
  // coordinates afterwards: corner (1, 1) still reads 1 and 1.
  EXPECT_NEAR(Get_Querschnittsknoten(s.q, 2)->y_current, 1.0, 1e-12);
  EXPECT_NEAR(Get_Querschnittsknoten(s.q, 2)->z_current, 1.0, 1e-12);
}

TEST_F(QuerschnittLimitsModeTest, InitialStrainPlaneEntersWithMinusD) {
  Section s;
  Querschnittsgruppe *g = s.Rect(s.Line(2, 10.0), 0.0, 1.0, 0.0, 1.0);
  Initial_Strain_Plane h = {0.5, 0.0, 1.0, Initial_Strain_Plane_Active};
  // The mode is active while the group receives its plane and is switched off right after. The
  // first extent below therefore meets a group that has an initial plane under a mode that ignores
  // it.
  Set_Querschnitt_Calc_Mode(Initial_Strain_Plane_Active);
  Set_Group_Initial_Strain_Plane(g, &h);
  Set_Querschnitt_Calc_Mode(0);
  // The mode and this law option must both be on for the d term to count.
  // SolveScopeKeepsOnlyWhatStillHolds takes the option away under an active mode, and the term
  // drops out there too.
  Law_Options options = {Law_Initial_Planes, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &options);
  // Only d is nonzero, so whatever strain appears comes from the initial plane: -2·0.5 = -1 at z =
  // 0 and -2·1.5 = -3 at z = 1.
  Strain_Plane plane = {0.0, 0.0, 0.0, 2.0};
  Strain_Extent e;

  ASSERT_EQ(Calc_Querschnitt_Extent(s.q, &plane, &e), 1);
  EXPECT_EQ(e.two_sided_min, 0.0); // calculation mode without initial planes
  EXPECT_EQ(e.two_sided_max, 0.0);

  // -d·(0.5 + z) over z in [0, 1].
  Set_Querschnitt_Calc_Mode(Initial_Strain_Plane_Active);
  ASSERT_EQ(Calc_Querschnitt_Extent(s.q, &plane, &e), 1);
  EXPECT_NEAR(e.two_sided_min, -3.0, 1e-12);
  EXPECT_NEAR(e.two_sided_max, -1.0, 1e-12);
}

// ---------------------------------------------------------------- limit factor

TEST(QuerschnittLimitsFactorTest, SteelRatiosAgainstBothLimits) {
  Section s;
  s.Rect(s.Line(2, 10.0), -1.0, 1.0, 0.0, 1.0);
  struct Case {
    Strain_Plane plane;
    // An extreme strain is set against both limits, -10 and 10, so each one yields a positive and
    // a negative ratio. In the third case the strains run from -6 to 2, and -6 gives 0.6 and -0.6.
    double most_negative, largest;
  } cases[] = {
      {{0.0, 10.0, 0.0, 0.0}, -1.0, 1.0}, // at the tension limit
      {{0.0, 0.0, 5.0, 0.0}, -0.5, 0.5},  // -5 .. 5
      {{0.0, -2.0, 4.0, 0.0}, -0.6, 0.6}, // -6 .. 2
      {{Pi / 2, 3.0, 0.0, 0.0}, -0.3, 0.3},
  };
  for (const Case &c : cases) {
    // The start value 7 is no possible result of these cases, so an entry that is not written
    // fails the checks.
    double out[3] = {7, 7, 7};
    ASSERT_EQ(Calc_Strain_Plane_Limit_Factor(s.q, &c.plane, out), 1);
    EXPECT_NEAR(out[0], c.most_negative, 1e-12);
    EXPECT_NEAR(out[1], c.largest, 1e-12);
    EXPECT_EQ(out[2], out[1]);
  }
}

TEST(QuerschnittLimitsFactorTest, ConcreteCompressionFollowsThePivotRule) {
  Section s;
  s.Rect(s.Line(1, -3.5, -2.0), 0.0, 0.7, 0.0, 0.3);
  // Near edge strain lo at y = 0.7, far edge strain M at y = 0: the plane
  // divided by the factor has -2 at 3/7 of the depth from the near edge, or
  // reaches -3.5 there when M is 0.
  struct Case {
    double lo, M, factor;
  } cases[] = {
      {-2.0, -2.0, 1.0},         // uniform pivot strain
      {-3.5, 0.0, 1.0},          // bending at the limit
      {-3.5, -1.0, 17.0 / 14.0}, // 4/7·(-3.5) + 3/7·(-1) = -17/7
      {-1.0, -1.0, 0.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.lo);
    // eps0 is the strain at y = 0, hence M, and the slope over the depth 0.7 brings the strain to
    // lo at y = 0.7.
    Strain_Plane plane = {0.0, c.M, (c.lo - c.M) / 0.7, 0.0};
    double out[3];
    ASSERT_EQ(Calc_Strain_Plane_Limit_Factor(s.q, &plane, out), 1);
    EXPECT_NEAR(out[1], c.factor, 1e-12);
    // Compression divided by the negative limit is positive, so a one-sided part under pure
    // compression has no negative ratio and this entry stays at zero.
    EXPECT_EQ(out[0], 0.0);
    // The scaled plane's strain at the pivot fibre does not pass -2.
    double pivot = (4.0 * c.lo + 3.0 * c.M) / 7.0 / out[1];
    EXPECT_GE(pivot, -2.0 - 1e-12);
  }
  // Tension in a one-sided part: ratios against Lc.
  Strain_Plane bending = {0.0, 1.0, -5.0, 0.0}; // 1 .. -2.5
  double out[3];
  ASSERT_EQ(Calc_Strain_Plane_Limit_Factor(s.q, &bending, out), 1);
  // The one-sided part has no tension limit of its own. Both edges are divided by -3.5: the edge
  // at -2.5 gives 2.5/3.5, and the edge at +1 gives -1/3.5 and so does not raise the largest
  // ratio.
  EXPECT_NEAR(out[1], 2.5 / 3.5, 1e-12);
  EXPECT_NEAR(out[0], -1.0 / 3.5, 1e-12);
}

TEST(QuerschnittLimitsFactorTest, MissingArgumentsAndFailingExtent) {
  Section s;
  s.Rect(s.Line(2, 10.0), 0.0, 1.0, 0.0, 1.0);
  Strain_Plane plane = {0.0, 1.0, 0.0, 0.0};
  double out[3];
  EXPECT_EQ(Calc_Strain_Plane_Limit_Factor(nullptr, &plane, out), 0);
  EXPECT_EQ(Calc_Strain_Plane_Limit_Factor(s.q, nullptr, out), 0);
  EXPECT_EQ(Calc_Strain_Plane_Limit_Factor(s.q, &plane, nullptr), 0);
  // One group without edges is enough to make the whole calculation fail, even though the
  // rectangle beside it can still be ranged.
  Add_Querschnittsgruppe(s.q, New_Querschnittsflaeche(50, Get_Spannungsdehnungslinie(s.q, 0)));
  EXPECT_EQ(Calc_Strain_Plane_Limit_Factor(s.q, &plane, out), 0);
}

// Largest ratio of |strain| to 10 over the corners of the unit square for
// strain = e0 + k·(y'·cos a + z'·sin a) - d·(h0 + hy·y + hz·z), with y' = y - ys.
double Square_Factor(const Strain_Plane &p, const Initial_Strain_Plane &h, double ys) {
  // The strain is linear in y and z, so its largest absolute value lies at a corner and four
  // points suffice.
  double largest = 0.0;
  for (double y : {0.0, 1.0})
    for (double z : {0.0, 1.0}) {
      // Only the plane's own part uses the shifted and turned coordinate. The initial plane is
      // taken at the unshifted y and z, which matters once the placement moves to ys = 0.5.
      double e = p.eps0 + p.curvature * ((y - ys) * cos(p.angle) + z * sin(p.angle)) -
                 p.d * (h.e0 + h.ky * y + h.kz * z);
      largest = std::max(largest, std::fabs(e) / 10.0);
    }
  return largest;
}

TEST_F(QuerschnittLimitsModeTest, SolveScopeKeepsOnlyWhatStillHolds) {
  Section s;
  Querschnittsgruppe *g = s.Rect(s.Line(2, 10.0), 0.0, 1.0, 0.0, 1.0);
  Set_Querschnitt_Calc_Mode(Initial_Strain_Plane_Active);
  Initial_Strain_Plane h = {0.5, 0.0, 1.0, Initial_Strain_Plane_Active};
  Set_Group_Initial_Strain_Plane(g, &h);
  Law_Options options = {Law_Initial_Planes, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &options);
  // More planes than frames are kept; the same angle with another eps0 or d.
  const Strain_Plane planes[] = {
      {0.0, 1.0, 2.0, 0.5},  {0.0, -1.0, 2.0, 0.5}, {0.0, 1.0, 2.0, -0.5},   {0.4, 2.0, 3.0, 1.0},
      {0.4, 0.5, 3.0, 1.0},  {1.2, -2.0, 4.0, 2.0}, {2.5, 1.0, 1.0, -1.0},   {3.5, 0.0, 5.0, 0.0},
      {4.5, 1.5, 2.0, 0.25}, {5.5, -0.5, 6.0, 3.0}, {Pi / 2, 0.0, 1.0, 1.0},
  };
  Begin_Querschnitt_Solve(s.q);
  // The second pass returns to planes after all the other angles have been used in between. The
  // repeated call inside the loop covers the opposite case, the same plane twice in a row.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Strain_Plane &p : planes) {
      SCOPED_TRACE(p.angle);
      double out[3];
      ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &p, out));
      EXPECT_NEAR(out[2], Square_Factor(p, h, 0.0), 1e-12);
      ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &p, out));
      EXPECT_NEAR(out[2], Square_Factor(p, h, 0.0), 1e-12);
    }
  }
  // Another initial plane, another placement and the law options each count
  // at once, though the plane was just evaluated.
  const Strain_Plane &p = planes[3];
  double out[3];
  // Evaluating p here makes it the most recent plane before the changes start. The factors that
  // follow are about 0.443, then 0.317 with the tilted plane, 0.179 with the placement and 0.455
  // without initial planes, so a stale value cannot pass for the next one.
  ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &p, out));
  Initial_Strain_Plane tilted = {0.0, 3.0, 0.0, Initial_Strain_Plane_Active};
  Set_Group_Initial_Strain_Plane(g, &tilted);
  ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &p, out));
  EXPECT_NEAR(out[2], Square_Factor(p, tilted, 0.0), 1e-12);
  Set_Querschnitt_Placement(s.q, 0.5, 0.0, 0.0, 0);
  ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &p, out));
  EXPECT_NEAR(out[2], Square_Factor(p, tilted, 0.5), 1e-12);
  Law_Options none = {0, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &none);
  ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &p, out));
  const Initial_Strain_Plane zero = {0.0, 0.0, 0.0, 0};
  EXPECT_NEAR(out[2], Square_Factor(p, zero, 0.5), 1e-12);
  // Another section in the scope: strains 0 .. 4 over y in [0, 2].
  Section other;
  other.Rect(other.Line(2, 10.0), 0.0, 2.0, 0.0, 1.0);
  const Strain_Plane bending = {0.0, 0.0, 2.0, 0.0};
  // The scope was opened for s.q, but a different section must still be ranged from its own
  // geometry: 2·2 = 4 against the limit 10 gives 0.4.
  ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(other.q, &bending, out));
  EXPECT_NEAR(out[2], 0.4, 1e-12);
  End_Querschnitt_Solve();
}

// Inside a solve scope the limit factors of two-sided groups are taken from
// the groups that hold the overall extreme strains; outside it every group
// is ranged. Both give the same bits, also when two groups tie.
TEST_F(QuerschnittLimitsModeTest, ScopedFactorsOfManyGroupsMatchTheFullRanging) {
  Section s;
  Spannungsdehnungslinie *steel = s.Line(2, 10.0);
  Querschnittsgruppe *top = s.Rect(steel, -1.0, 1.0, 1.0, 1.5);
  Querschnittsgruppe *bottom = s.Rect(s.Line(2, 10.0), -1.0, 1.0, -1.5, -1.0);
  s.Rect(s.Line(2, 10.0), -0.1, 0.1, -1.0, 1.0);
  s.Point(steel, 0.0, 2.0);
  Set_Querschnitt_Calc_Mode(Initial_Strain_Plane_Active);
  // The two planes are opposite in sign, so for d other than 0 they shift the equal flanges in
  // opposite directions, while for d = 0 the flanges stay a tie at angle 0.
  Initial_Strain_Plane h1 = {0.01, 0.2, 0.0, Initial_Strain_Plane_Active};
  Initial_Strain_Plane h2 = {-0.01, -0.2, 0.0, Initial_Strain_Plane_Active};
  Set_Group_Initial_Strain_Plane(top, &h1);
  Set_Group_Initial_Strain_Plane(bottom, &h2);
  Law_Options options = {Law_Initial_Planes, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &options);

  // By hand: bending about y only, strains 4·z from -6 (z = -1.5) to 8 (the
  // point at z = 2): ratios 0.8 and -0.8; the utilisation alone is 0.8.
  const Strain_Plane by_hand = {Pi / 2, 0.0, 4.0, 0.0};
  Begin_Querschnitt_Solve(s.q);
  double out[3], mu = -1.0;
  ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &by_hand, out));
  EXPECT_NEAR(out[0], -0.8, 1e-12);
  EXPECT_NEAR(out[1], 0.8, 1e-12);
  ASSERT_EQ(1, Calc_Strain_Plane_Utilisation(s.q, &by_hand, &mu));
  EXPECT_NEAR(mu, 0.8, 1e-12);
  End_Querschnitt_Solve();

  // Planes of every direction, with and without d; the symmetric flanges tie
  // for planes along z (angle 0) and nearly tie for tiny angles.
  std::vector<Strain_Plane> planes = {{0.0, 0.0, 3.0, 0.0},  {1e-13, 0.0, 3.0, 0.0},
                                      {Pi, 1.0, 3.0, 0.0},   {0.0, 0.0, 0.0, 0.0},
                                      {0.0, 0.0, 0.0, 20.0}, {Pi / 2, -2.0, 0.0, 0.0}};
  // A fixed seed gives the same planes on every run, so a failure can be repeated from the traced
  // values.
  unsigned seed = 12345u;
  auto next = [&seed]() {
    // Unsigned arithmetic wraps without undefined behaviour. With 32 bits the shift by 8 leaves 24
    // bits, and dividing by 2^24 gives a value from 0 up to, but not including, 1.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) / 16777216.0;
  };
  // Angles cover the full circle, eps0 lies between -2 and 2, the curvature is between 0 and 6,
  // and d is 0 for each third plane, otherwise between -20 and 20. The braces fix the order of the
  // draws.
  for (int i = 0; i < 200; ++i)
    planes.push_back({2.0 * Pi * next(), 4.0 * next() - 2.0, 6.0 * next(),
                      i % 3 == 0 ? 0.0 : 40.0 * next() - 20.0});
  for (const Strain_Plane &p : planes) {
    SCOPED_TRACE(testing::Message()
                 << p.angle << " " << p.eps0 << " " << p.curvature << " " << p.d);
    double full[3], kept[3], alone = -1.0;
    // This call has to stay before Begin_Querschnitt_Solve: it supplies the reference from the
    // full ranging that the scoped results are held against.
    ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &p, full));
    Begin_Querschnitt_Solve(s.q);
    ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &p, kept));
    ASSERT_EQ(1, Calc_Strain_Plane_Utilisation(s.q, &p, &alone));
    End_Querschnitt_Solve();
    // The comparison is exact on purpose. A tolerance would hide a shortcut that picks a group
    // whose ratio is only nearly the extreme one.
    EXPECT_EQ(kept[0], full[0]);
    EXPECT_EQ(kept[1], full[1]);
    EXPECT_EQ(kept[2], full[2]);
    EXPECT_EQ(alone, full[2]);
  }
}

TEST_F(QuerschnittLimitsModeTest, ScopedUtilisationOfOneSidedPartsAndFailures) {
  // Concrete with a reinforcing point: the pivot rule needs every group, the
  // scoped result is the full one (lo = -3.5 at the top, M = 0: factor 1).
  Section s;
  s.Rect(s.Line(1, -3.5, -2.0), 0.0, 0.7, 0.0, 0.3);
  s.Point(s.Line(2, 10.0), 0.05, 0.15);
  // The concrete runs from 0 at y = 0 to -3.5 at y = 0.7. The reinforcing point at y = 0.05 has
  // -0.25, a ratio of only 0.025, so the pivot rule decides the result.
  const Strain_Plane plane = {0.0, 0.0, -5.0, 0.0};
  double out[3], mu = -1.0;
  ASSERT_EQ(1, Calc_Strain_Plane_Limit_Factor(s.q, &plane, out));
  Begin_Querschnitt_Solve(s.q);
  ASSERT_EQ(1, Calc_Strain_Plane_Utilisation(s.q, &plane, &mu));
  End_Querschnitt_Solve();
  EXPECT_EQ(mu, out[2]);
  EXPECT_NEAR(mu, 1.0, 1e-12);
  // A group without geometry fails the utilisation as it fails the factors.
  Section t;
  t.Rect(t.Line(2, 10.0), 0.0, 1.0, 0.0, 1.0);
  Add_Querschnittsgruppe(t.q, New_Querschnittsflaeche(50, Get_Spannungsdehnungslinie(t.q, 0)));
  Begin_Querschnitt_Solve(t.q);
  EXPECT_EQ(0, Calc_Strain_Plane_Utilisation(t.q, &plane, &mu));
  EXPECT_EQ(0, Calc_Strain_Plane_Limit_Factor(t.q, &plane, out));
  End_Querschnitt_Solve();
  EXPECT_EQ(0, Calc_Strain_Plane_Utilisation(nullptr, &plane, &mu));
  EXPECT_EQ(0, Calc_Strain_Plane_Utilisation(t.q, &plane, nullptr));
}

// ---------------------------------------------------------------- limit planes

TEST(QuerschnittLimitsPlaneTest, SteelRectangleWalk) {
  Section s;
  s.Rect(s.Line(2, 20.0), -0.1, 0.2, 0.0, 0.05);
  // Lc = -20, Pc = Us = 20, y1 = -0.1, h1 = h2 = 0.2: strain f at y1, g at 0.2.
  struct Case {
    // The walk has four stretches. From 0 to 5 f goes to -20 and g to 0; from 5 to 6 only the
    // depth changes, here not at all since h1 = h2; from 6 to 16 g rises to 20; from 16 to 33 f
    // rises to 20. Values outside 0 to 33 act like the nearer end.
    double t, f, g;
  } cases[] = {
      {-1.0, 20.0, 20.0}, {0.0, 20.0, 20.0},   {2.5, 0.0, 10.0},    {5.0, -20.0, 0.0},
      {5.5, -20.0, 0.0},  {11.0, -20.0, 10.0}, {16.0, -20.0, 20.0}, {24.5, 0.0, 20.0},
      {33.0, 20.0, 20.0}, {40.0, 20.0, 20.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.t);
    Strain_Plane plane = Walk(s.q, 0.0, c.t);
    EXPECT_EQ(plane.angle, 0.0);
    EXPECT_EQ(plane.d, 0.0);
    EXPECT_NEAR(Strain_At(plane, -0.1), c.f, 1e-9);
    EXPECT_NEAR(Strain_At(plane, 0.2), c.g, 1e-9);
  }
}

TEST(QuerschnittLimitsPlaneTest, ConcreteWithReinforcementWalk) {
  Section s;
  s.Rect(s.Line(1, -3.5, -2.0), -0.2, 0.3, 0.0, 0.4);
  s.Point(s.Line(2, 25.0), 0.25, 0.05);
  // Lc = -3.5, Pc = -2, Us = 25; y1 = -0.2, h1 = 0.3, h2 = 0.25.
  struct Case {
    // h is the depth at which g applies. Between 5 and 6 it moves from the concrete edge 0.3 to
    // the bar at 0.25, so 0.275 at 5.5. At t = 2, two fifths of the first stretch, f = -2 -
    // 0.4·1.5 = -2.6 and g = -2 + 0.4·2 = -1.2.
    double t, h, f, g;
  } cases[] = {
      {0.0, 0.3, -2.0, -2.0},   {2.0, 0.3, -2.6, -1.2},    {5.0, 0.3, -3.5, 0.0},
      {5.5, 0.275, -3.5, 0.0},  {6.0, 0.25, -3.5, 0.0},    {10.0, 0.25, -3.5, 10.0},
      {16.0, 0.25, -3.5, 25.0}, {24.5, 0.25, 10.75, 25.0}, {33.0, 0.25, 25.0, 25.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.t);
    Strain_Plane plane = Walk(s.q, 0.0, c.t);
    EXPECT_NEAR(Strain_At(plane, -0.2), c.f, 1e-9);
    EXPECT_NEAR(Strain_At(plane, c.h), c.g, 1e-9);
  }
}

TEST(QuerschnittLimitsPlaneTest, WalkAtAnAngleUsesTheTurnedDepth) {
  Section s;
  s.Rect(s.Line(2, 20.0), 0.0, 3.0, 0.0, 1.0);
  // At π/2 the turned y is z in [0, 1]; at π it is -y in [-3, 0].
  struct Case {
    double angle, y1, h;
  } cases[] = {{Pi / 2, 0.0, 1.0}, {Pi, -3.0, 0.0}};
  for (const Case &c : cases) {
    // t = 16 is the corner of the walk with the lower limit at one edge and the upper limit at the
    // other, so a wrong turned depth shows at both ends.
    Strain_Plane plane = Walk(s.q, c.angle, 16.0);
    EXPECT_EQ(plane.angle, c.angle);
    EXPECT_NEAR(Strain_At(plane, c.y1), -20.0, 1e-9);
    EXPECT_NEAR(Strain_At(plane, c.h), 20.0, 1e-9);
  }
  EXPECT_EQ(s.q->placement.angle, 0.0);
}

TEST(QuerschnittLimitsPlaneTest, ResultantsOfBilinearLimitPlanes) {
  Section s;
  double p[Law_Param_Count];
  ASSERT_EQ(Make_Bilinear_Law_Params(210000.0, 360.0, 20.0, 0.0, p), 1);
  s.Rect(s.Line(2, p), -0.1, 0.2, 0.0, 0.05);
  const double fy = 360000.0, A = 0.3 * 0.05;
  double out[4] = {1, 1, 1, 1};
  // At t = 33 the strain is 20 throughout, far above the yield strain 360/210 = 1.71, so the whole
  // area carries fy: N = 360000·0.015 = 5400. The moments are N times the centroid, 0.025 in z and
  // 0.05 in y, with Mz negative.
  double param[2] = {0.0, 33.0};
  ASSERT_EQ(Calc_Limit_Plane_Resultants(s.q, param, 1.0, out), 1);
  EXPECT_NEAR(out[0], fy * A, 1e-6);
  EXPECT_NEAR(out[1], fy * A * 0.025, 1e-6);
  EXPECT_NEAR(out[2], -fy * A * 0.05, 1e-6);
  EXPECT_NEAR(out[3], 0.0, 1e-9);

  // t = 11: -20 at y = -0.1, 10 at 0.2, zero at y = 0.1; the elastic band
  // is symmetric about it, so N = fy·b·(0.1 - 0.2).
  param[1] = 11.0;
  ASSERT_EQ(Calc_Limit_Plane_Resultants(s.q, param, 1.0, out), 1);
  // The slope is 30/0.3 = 100, so the elastic band reaches only about 0.017 to either side of y =
  // 0.1 and lies inside the section. Its two halves cancel, leaving 0.1 of tension against 0.2 of
  // compression.
  EXPECT_NEAR(out[0], -fy * 0.05 * 0.1, 1e-6);
}

TEST(QuerschnittLimitsPlaneTest, AddStrainPlanesNeedsAnOutput) {
  Strain_Plane a = {0.0, 1.0, 3.0, 0.5}, b = {Pi / 2, 2.0, 4.0, 1.0}, out;
  EXPECT_EQ(Add_Strain_Planes(&a, &b, nullptr), 0);
  ASSERT_EQ(Add_Strain_Planes(&a, &b, &out), 1);
  // Curvatures add as vectors while eps0 and d add as numbers: 3 along y and 4 along z give length
  // 5 at the angle atan2(4, 3).
  EXPECT_NEAR(out.eps0, 3.0, 1e-12);
  EXPECT_NEAR(out.curvature, 5.0, 1e-12);
  EXPECT_NEAR(out.angle, atan2(4.0, 3.0), 1e-12);
  EXPECT_NEAR(out.d, 1.5, 1e-12);
}

// ---------------------------------------------------------------- convex hull

struct Chain_Point {
  double y, strain;
};

void Expect_Chain(const Hull_Point *points, int count, std::initializer_list<Chain_Point> want) {
  // A wrong count returns from this helper at once, which keeps the loop from reading beyond the
  // chain; the calling test itself goes on.
  ASSERT_EQ(count, static_cast<int>(want.size()));
  int i = 0;
  for (const Chain_Point &w : want) {
    EXPECT_NEAR(points[i].y, w.y, 1e-12) << i;
    EXPECT_NEAR(points[i].strain, w.strain, 1e-12) << i;
    ++i;
  }
}

// Two-sided points with limits 10 at y 0 and 4, 5 at y 2, 20 at y 1 and 10 at y 3.
struct Hull_Points : Section {
  // The points at y = 1 and y = 3 are there to be dropped. At y = 3 the chain from (2, -5) to (4,
  // -10) passes -7.5, and the point's own limit -10 is less strict; at y = 1 the same holds for
  // -20.
  Hull_Points() {
    Spannungsdehnungslinie *l10 = Line(2, 10.0), *l5 = Line(2, 5.0), *l20 = Line(2, 20.0);
    Point(l10, 4.0, 0.0);
    Point(l20, 1.0, 0.0);
    Point(l5, 2.0, 1.0);
    Point(l10, 3.0, 0.0);
    Point(l10, 0.0, 2.0);
    q->flags |= Querschnitt_Hull_Walk_Limits;
  }
};

TEST(QuerschnittLimitsHullTest, ChainsDropInnerPointsAndRunByY) {
  Hull_Points s;
  ASSERT_EQ(Convex_Hull(s.q), 1);
  const Hull_Buffer *h = s.q->hull;
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(s.q->flags & Querschnitt_Hull_Valid);
  Expect_Chain(h->a, h->a_count, {{0, -10}, {2, -5}, {4, -10}});
  Expect_Chain(h->b, h->b_count, {{0, 10}, {2, 5}, {4, 10}});
  // The inner breaks are the slopes of the chain segments, such as (-5 + 10)/2 = 2.5, and Big
  // closes both ends. Chain a runs with falling slopes and chain b with rising ones.
  const double a_breaks[] = {Big, 2.5, -2.5, -Big}, b_breaks[] = {-Big, -2.5, 2.5, Big};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(h->a_breaks[i], a_breaks[i]) << i;
    EXPECT_EQ(h->b_breaks[i], b_breaks[i]) << i;
  }
  // Both tops are the middle vertex, the one that a plane without curvature touches first: -5 on
  // chain a and 5 on chain b, both at y = 2.
  EXPECT_EQ(h->a_top, 1);
  EXPECT_EQ(h->b_top, 1);
  // The common tangent from (0, -10) to (4, 10).
  EXPECT_EQ(h->a_diagonal, 0);
  EXPECT_EQ(h->b_diagonal, 2);
  EXPECT_DOUBLE_EQ(h->diagonal_curvature, 5.0);
  EXPECT_EQ(h->start_curvature, 0.0);
  EXPECT_EQ(h->end_curvature, 0.0);
}

TEST(QuerschnittLimitsHullTest, WalkTouchesChainAThenChainB) {
  Hull_Points s;
  struct Case {
    // The curvature rises evenly from 0 to 5 over t = 0 to 16 and falls back to 0 at 33. At t = 4
    // it is 1.25, still below the break 2.5, so the plane turns about (2, -5): eps0 = -5 - 1.25·2
    // = -7.5.
    double t, eps0, curvature;
  } cases[] = {
      {-3.0, -5.0, 0.0},  {0.0, -5.0, 0.0}, {4.0, -7.5, 1.25}, {8.0, -10.0, 2.5},
      {16.0, -10.0, 5.0}, {24.5, 0.0, 2.5}, {33.0, 5.0, 0.0},  {50.0, 5.0, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.t);
    Strain_Plane plane = Walk(s.q, 0.0, c.t);
    EXPECT_NEAR(plane.eps0, c.eps0, 1e-9);
    EXPECT_NEAR(plane.curvature, c.curvature, 1e-9);
    EXPECT_EQ(plane.d, 0.0);
  }
}

TEST(QuerschnittLimitsHullTest, PivotPointOfConcreteAndEmptyUpperChain) {
  Section s;
  s.Rect(s.Line(1, -3.5, -2.0), 0.0, 0.7, 0.0, 0.3);
  s.q->flags |= Querschnitt_Hull_Walk_Limits;
  // Without two-sided lines: uniform strain through the pivot point.
  Strain_Plane plane = Walk(s.q, 0.0, 10.0);
  EXPECT_NEAR(plane.eps0, -2.0, 1e-12);
  EXPECT_EQ(plane.curvature, 0.0);
  EXPECT_EQ(s.q->hull->b_count, 0);
  // With an empty upper chain there is no common tangent, and -1 marks that no vertex of chain a
  // belongs to one.
  EXPECT_EQ(s.q->hull->a_diagonal, -1);

  s.Point(s.Line(2, 10.0), 0.6, 0.1);
  // The steel point joins after the hull was built, so the section is prepared again before the
  // chains are formed anew.
  Prepare_Querschnitt(s.q, Querschnitt_Ranges_Collected | Querschnitt_Lines_Prepared);
  ASSERT_EQ(Convex_Hull(s.q), 1);
  const Hull_Buffer *h = s.q->hull;
  // The pivot at 3/7 of the depth; the steel's -10 at y 0.6 lies below.
  Expect_Chain(h->a, h->a_count, {{0, -3.5}, {0.3, -2}, {0.7, -3.5}});
  // The pivot is a computed position inside the concrete, not a corner of the section, so this
  // chain point has no node to refer to.
  EXPECT_EQ(h->a[1].node, nullptr);
  EXPECT_DOUBLE_EQ(h->diagonal_curvature, 13.5 / 0.6);
  struct Case {
    // The pivot governs up to the slope 1.5/0.3 = 5 between the first two chain points. At t = 2
    // the curvature is 22.5·2/16 = 2.8125 and the plane turns about the pivot; at t = 8 it is
    // 11.25 and the plane turns about (0, -3.5).
    double t, eps0, curvature;
  } cases[] = {
      {0.0, -2.0, 0.0},   {2.0, -2.0 - 2.8125 * 0.3, 2.8125}, // still about the pivot
      {8.0, -3.5, 11.25},                                     // about the near edge
      {16.0, -3.5, 22.5}, {33.0, 10.0, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.t);
    Strain_Plane p = Walk(s.q, 0.0, c.t);
    EXPECT_NEAR(p.eps0, c.eps0, 1e-9);
    EXPECT_NEAR(p.curvature, c.curvature, 1e-9);
  }
}

TEST(QuerschnittLimitsHullTest, PrestrainShiftsTheLimitsPerPoint) {
  Section s;
  double p[Law_Param_Count] = {};
  p[Law_Epsu] = 10.0;
  p[Law_EpsV] = 0.5;
  p[Law_Prestrain_Curvature] = 2.0;
  p[Law_Prestrain_Angle] = Pi / 2; // e = 0.5 + 2·z
  s.Rect(s.Line(2, p), 0.0, 1.0, 0.0, 1.0);
  s.q->flags |= Querschnitt_Hull_Walk_Limits;
  EXPECT_NEAR(Walk(s.q, 0.0, 0.0).eps0, -10.0, 1e-12);

  s.q->flags |= Querschnitt_Hull_Prestrain;
  // The Walk above left a hull formed without the pre-strain. Clearing the valid bit marks it as
  // stale, so that the shifted limits are used from here on.
  s.q->flags &= ~Querschnitt_Hull_Valid;
  ASSERT_EQ(Convex_Hull(s.q), 1);
  const Hull_Buffer *h = s.q->hull;
  // Of the two corners at each y: the higher lower limit, the lower upper one.
  Expect_Chain(h->a, h->a_count, {{0, -10.5}, {1, -10.5}});
  Expect_Chain(h->b, h->b_count, {{0, 7.5}, {1, 7.5}});
  EXPECT_DOUBLE_EQ(h->diagonal_curvature, 18.0);
  EXPECT_NEAR(Walk(s.q, 0.0, 0.0).eps0, -10.5, 1e-12);
  Strain_Plane diagonal = Walk(s.q, 0.0, 16.0);
  EXPECT_NEAR(diagonal.eps0, -10.5, 1e-12);
  EXPECT_NEAR(diagonal.curvature, 18.0, 1e-12);
  EXPECT_NEAR(Walk(s.q, 0.0, 33.0).eps0, 7.5, 1e-9);
}

TEST(QuerschnittLimitsHullTest, HullIsRebuiltForAnotherAngle) {
  Section s;
  s.Rect(s.Line(2, 10.0), 0.0, 2.0, 0.0, 1.0);
  s.q->flags |= Querschnitt_Hull_Walk_Limits;
  Strain_Plane p0 = Walk(s.q, 0.0, 16.0); // -10 at y 0, 10 at y 2
  EXPECT_NEAR(p0.curvature, 10.0, 1e-12);
  EXPECT_NEAR(p0.eps0, -10.0, 1e-12);
  Strain_Plane p1 = Walk(s.q, Pi / 2, 16.0); // turned y = z in [0, 1]
  EXPECT_EQ(p1.angle, Pi / 2);
  EXPECT_NEAR(p1.curvature, 20.0, 1e-12);
  EXPECT_NEAR(p1.eps0, -10.0, 1e-12);
  // The hull keeps the angle it was formed for while the placement returns to 0, so the match for
  // a later walk has to be judged by hull->angle.
  EXPECT_DOUBLE_EQ(s.q->hull->angle, Pi / 2);
  EXPECT_EQ(s.q->placement.angle, 0.0);
  // Preparing the lines again makes the hull stale.
  Law_Options options = {Law_Ignore_Prestrain, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &options);
  Prepare_Querschnitt(s.q, 0);
  EXPECT_FALSE(s.q->flags & Querschnitt_Hull_Valid);
}

TEST(QuerschnittLimitsHullTest, GroupsSharingAnEdgeStillFit) {
  Section s;
  Querschnittskante *edge = New_Querschnittskante(90, s.Node(0.0, 0.0), s.Node(1.0, 0.0), 0.0);
  Add_Querschnittskante(s.q, edge);
  Spannungsdehnungslinie *line = s.Line(2, 10.0);
  for (int id = 91; id <= 93; ++id) {
    Querschnittsgruppe *g = New_Querschnittsliniengruppe(id, line);
    Add_Querschnittsgruppe(s.q, g);
    // The same edge belongs to three groups, so its two nodes come up six times. The buffer must
    // hold them all, and the duplicates must shrink to one chain point per y.
    Add_Querschnittslinie(g, edge, 0.01);
  }
  ASSERT_EQ(Convex_Hull(s.q), 1);
  Expect_Chain(s.q->hull->a, s.q->hull->a_count, {{0, -10}, {1, -10}});
}

TEST(QuerschnittLimitsHullTest, CompressionAboveTensionIsReported) {
  Section s;
  double p[Law_Param_Count] = {};
  p[Law_Epsu] = 1.0;
  p[Law_EpsV] = -5.0; // limits 4 and 6 at y 0
  s.Point(s.Line(2, p), 0.0, 0.0);
  p[Law_EpsV] = 3.0; // limits -4 and -2 at y 1: -2 lies below 4
  s.Point(s.Line(2, p), 1.0, 0.0);
  s.q->flags |= Querschnitt_Hull_Prestrain;
  // The message goes to standard output, so the capture has to begin before the hull is formed.
  testing::internal::CaptureStdout();
  // The overlap is only reported: no uniform strain can be at least 4 and at most -2, yet the call
  // still succeeds and the chains are formed.
  ASSERT_EQ(Convex_Hull(s.q), 1);
  std::string text = testing::internal::GetCapturedStdout();
  EXPECT_NE(text.find("Convex_Hull: Druck > Zug !!!\n"), std::string::npos);
}

} // namespace
