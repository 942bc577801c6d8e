// M-N interaction curve of the joint model against the IPE 300 polygon by
// hand, the tracing ring's upkeep and the two numerical helpers.
#include "orvantextr/jointNMV.h"
#include "tests/orvantextr/jointNMV_ipe300.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Within 0.05 % of the larger of the value and the section's scale.
void Expect_Near_Rel(double actual, double expected, double scale) {
  EXPECT_NEAR(actual, expected, 0.0005 * std::fmax(std::fabs(expected), scale));
}

// By hand: N_pl = 2 (377.175 + 232.422) = 1219.194; M_pl = 2 (377.175 * 0.14465
// + 232.422 * 0.06965) = 141.491; flanges opposed, web halves alike:
// N = 2 * 232.422 = 464.844, M = 2 * 377.175 * 0.14465 = 109.117.
const double Npl = 1219.194, Mpl = 141.491, Nw = 464.844, Mf = 109.117;

TEST(JointNMVCurve, ExtremesInOrder) {
  Ipe300_Joint joint;
  joint.model->flags = JOINTNMV_REFERENCE_ROW;
  joint.model->dV = 5.0;
  joint.model->N0 = joint.model->M0 = 0.0;
  JointNMV_Interaction *curve = Calc_JointNMV_Interaction_Extremes(joint.model, joint.result, 0.0);
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->count, 4);
  const double expected[4][2] = {{0.0, Mpl}, {Npl, 0.0}, {0.0, -Mpl}, {-Npl, 0.0}};
  for (int k = 0; k < 4; k++) {
    SCOPED_TRACE(k);
    Expect_Near_Rel(curve->points[k].N, expected[k][0], Npl);
    Expect_Near_Rel(curve->points[k].M, expected[k][1], Mpl);
  }
  Expect_Near_Rel(curve->maxN, Npl, Npl);
  Expect_Near_Rel(curve->minN, -Npl, Npl);
  Expect_Near_Rel(curve->maxM, Mpl, Mpl);
  Expect_Near_Rel(curve->minM, -Mpl, Mpl);
  // Max N pulls every tension item fully: no shear is left on the tension side.
  EXPECT_NEAR(curve->points[1].Vzug, 4 * 100.0 * (1.0 - 1.0 / 1.4), 1e-6);
  EXPECT_NEAR(curve->maxVzug, 400.0, 1e-6);
  EXPECT_EQ(curve->minVzug, curve->points[1].Vzug);
  // The options word and dV are cleared; the last solve is the fourth direction.
  EXPECT_EQ(joint.model->flags, 0);
  EXPECT_EQ(joint.model->dV, 0.0);
  EXPECT_EQ(joint.model->dN, -1.0);
  EXPECT_EQ(joint.model->dM, 0.0);
  Expect_Near_Rel(joint.result->N, -Npl, Npl);
  Free_JointNMV_Interaction(curve);
}

TEST(JointNMVCurve, RefinedCurveIsTheSectionPolygon) {
  Ipe300_Joint joint;
  JointNMV_Interaction *curve = Calc_JointNMV_Interaction_Curve(joint.model, joint.result, 0.0);
  ASSERT_NE(curve, nullptr);
  // Points on an edge between corners fall away as collinear: the corners remain.
  EXPECT_EQ(curve->count, 8);
  // The eight corners of the polygon, clockwise from max M.
  const double corner[8][2] = {{0.0, Mpl},  {Nw, Mf},   {Npl, 0.0},  {Nw, -Mf},
                               {0.0, -Mpl}, {-Nw, -Mf}, {-Npl, 0.0}, {-Nw, Mf}};
  for (int c = 0; c < curve->count && c < 8; c++) {
    SCOPED_TRACE(c);
    Expect_Near_Rel(curve->points[c].N, corner[c][0], Npl);
    Expect_Near_Rel(curve->points[c].M, corner[c][1], Mpl);
  }
  // Closed and convex: every turn goes the same way, and every point lies on
  // the polygon (outside no edge, on one of them).
  for (int k = 0; k < curve->count; k++) {
    const JointNMV_Interaction_Point &a = curve->points[k];
    const JointNMV_Interaction_Point &b = curve->points[(k + 1) % curve->count];
    const JointNMV_Interaction_Point &c = curve->points[(k + 2) % curve->count];
    double turn = (b.N - a.N) / Npl * (c.M - b.M) / Mpl - (b.M - a.M) / Mpl * (c.N - b.N) / Npl;
    EXPECT_LT(turn, 0.0) << k;
    double outside = -1e30;
    for (int e = 0; e < 8; e++) {
      const double *u = corner[e], *v = corner[(e + 1) % 8];
      double eN = (v[0] - u[0]) / Npl, eM = (v[1] - u[1]) / Mpl;
      double pN = (a.N - u[0]) / Npl, pM = (a.M - u[1]) / Mpl;
      outside = std::fmax(outside, (eN * pM - eM * pN) / std::hypot(eN, eM));
    }
    EXPECT_NEAR(outside, 0.0, 0.0005) << k;
  }
  Free_JointNMV_Interaction(curve);
}

TEST(JointNMVCurve, ToleranceFloorAndFailures) {
  Ipe300_Joint joint;
  JointNMV_Interaction *zero = Calc_JointNMV_Interaction(joint.model, joint.result, 0, 0.0);
  JointNMV_Interaction *floor = Calc_JointNMV_Interaction(joint.model, joint.result, 0, 1e-6);
  ASSERT_NE(zero, nullptr);
  ASSERT_NE(floor, nullptr);
  ASSERT_EQ(zero->count, floor->count);
  for (int k = 0; k < zero->count; k++) {
    EXPECT_EQ(zero->points[k].N, floor->points[k].N);
    EXPECT_EQ(zero->points[k].M, floor->points[k].M);
  }
  Free_JointNMV_Interaction(zero);
  Free_JointNMV_Interaction(floor);
  // A coarse tolerance settles on fewer points.
  JointNMV_Interaction *coarse = Calc_JointNMV_Interaction_Curve(joint.model, joint.result, 0.2);
  ASSERT_NE(coarse, nullptr);
  EXPECT_GE(coarse->count, 4);
  EXPECT_LE(coarse->count, 8);
  Free_JointNMV_Interaction(coarse);

  EXPECT_EQ(Calc_JointNMV_Interaction_Curve(nullptr, joint.result, 0.0), nullptr);
  EXPECT_EQ(Calc_JointNMV_Interaction_Curve(joint.model, nullptr, 0.0), nullptr);
  // A result of another size makes the first solve fail.
  JointNMV_Result *other = New_JointNMV_Result(1, 1, 0, 0);
  EXPECT_EQ(Calc_JointNMV_Interaction_Curve(joint.model, other, 0.0), nullptr);
  EXPECT_EQ(other->status, JOINTNMV_BADARGS);
  Free_JointNMV_Result(other);
  Free_JointNMV_Interaction(nullptr);
}

// Walks the ring of points from the first one; -1 ends the list.
void Expect_Ring(const JointNMV_Trace &trace, std::initializer_list<double> Ns) {
  ASSERT_EQ(trace.count, static_cast<int>(Ns.size()));
  int k = trace.first;
  for (double N : Ns) {
    EXPECT_EQ(trace.nodes[k].N, N);
    EXPECT_EQ(trace.nodes[trace.nodes[k].next].prev, k);
    k = trace.nodes[k].next;
  }
  if (trace.count > 0) {
    EXPECT_EQ(k, trace.first);
  }
}

TEST(JointNMVCurve, TraceRingUpkeep) {
  JointNMV_Result *result = New_JointNMV_Result(0, 0, 0, 0);
  JointNMV_Trace trace = {nullptr, -1, -1, 0, 0, 0};
  // Into an empty ring only at a negative position; no result, no point.
  EXPECT_EQ(Insert_Interaction_Point(&trace, result, 0), 0);
  EXPECT_EQ(Insert_Interaction_Point(&trace, nullptr, -1), 0);
  EXPECT_EQ(Remove_Interaction_Point(&trace, 0), 0);
  result->N = 1.0;
  result->M = 10.0;
  result->VI = 7.0;
  ASSERT_EQ(Insert_Interaction_Point(&trace, result, -1), 1);
  EXPECT_EQ(trace.allocated, JOINTNMV_TRACE_GROWTH);
  EXPECT_EQ(trace.freeCount, JOINTNMV_TRACE_GROWTH - 1);
  int a = trace.first;
  EXPECT_EQ(trace.nodes[a].M, 10.0);
  EXPECT_EQ(trace.nodes[a].Vzug, 7.0);
  EXPECT_EQ(Insert_Interaction_Point(&trace, result, -1), 0);
  // Before the first point is at the end of the ring; before b is between a and b.
  result->N = 2.0;
  ASSERT_EQ(Insert_Interaction_Point(&trace, result, a), 1);
  int b = trace.nodes[a].next;
  result->N = 3.0;
  ASSERT_EQ(Insert_Interaction_Point(&trace, result, b), 1);
  Expect_Ring(trace, {1.0, 3.0, 2.0});
  // A free node is no position and cannot be removed.
  int freeNode = trace.firstFree;
  EXPECT_EQ(Insert_Interaction_Point(&trace, result, freeNode), 0);
  EXPECT_EQ(Remove_Interaction_Point(&trace, freeNode), 0);
  EXPECT_EQ(Remove_Interaction_Point(&trace, 99), 0);
  // Removing the first point moves the start to its successor.
  ASSERT_EQ(Remove_Interaction_Point(&trace, a), 1);
  EXPECT_NE(trace.nodes[a].flags & JOINTNMV_NODE_FREE, 0);
  EXPECT_EQ(Remove_Interaction_Point(&trace, a), 0);
  Expect_Ring(trace, {3.0, 2.0});
  EXPECT_EQ(trace.freeCount, JOINTNMV_TRACE_GROWTH - 2);
  // Filling past the array grows it by one step and keeps the ring.
  for (int k = 0; k < JOINTNMV_TRACE_GROWTH; k++) {
    result->N = 10.0 + k;
    ASSERT_EQ(Insert_Interaction_Point(&trace, result, trace.first), 1);
  }
  EXPECT_EQ(trace.allocated, 2 * JOINTNMV_TRACE_GROWTH);
  EXPECT_EQ(trace.count + trace.freeCount, trace.allocated);
  int k = trace.first;
  for (int n = 0; n < 2; n++) k = trace.nodes[k].next;
  EXPECT_EQ(trace.nodes[k].N, 10.0);
  EXPECT_EQ(trace.nodes[trace.nodes[trace.first].prev].N, 10.0 + JOINTNMV_TRACE_GROWTH - 1);
  // Down to one point and to none.
  while (trace.count > 1) ASSERT_EQ(Remove_Interaction_Point(&trace, trace.first), 1);
  int last = trace.first;
  ASSERT_EQ(Remove_Interaction_Point(&trace, last), 1);
  EXPECT_EQ(trace.first, -1);
  EXPECT_EQ(trace.freeCount, trace.allocated);
  Free_Interaction_Trace(&trace);
  Free_JointNMV_Result(result);
}

TEST(JointNMVCurve, AxisSums) {
  JointNMV_Model *model = New_JointNMV_Model(3, 2, 0, 0);
  // Tension at 0.3, 0.1 (left out) and -0.2; compression at -0.1 and 0.4.
  const double zt[3] = {0.3, 0.1, -0.2}, wt[3] = {2.0, 5.0, 3.0};
  for (int i = 0; i < 3; i++) {
    model->tension[i].z = zt[i];
    model->tension[i].w = wt[i];
  }
  model->tension[1].flags = JOINTNMV_OUT;
  model->compression[0].z = -0.1;
  model->compression[0].w = 4.0;
  model->compression[1].z = 0.4;
  model->compression[1].w = 1.0;
  double S2, Sz, pos;
  // Side > 0 about z = 0.1: tension 0.3 (d 0.2) and compression -0.1 (d -0.2).
  ASSERT_EQ(Calc_JointNMV_Axis_Sums(model, 0.1, 1, &S2, &Sz, &pos), 1);
  EXPECT_NEAR(S2, 2.0 * 0.04 + 4.0 * 0.04, 1e-12);
  EXPECT_NEAR(Sz, 2.0 * 0.2 * 0.3 + 4.0 * -0.2 * -0.1, 1e-12);
  EXPECT_NEAR(pos, -(2.0 * 0.2 + 4.0 * -0.2) / 0.1, 1e-12);
  // Side < 0 about z = 0: tension -0.2 and compression 0.4; S1 = -0.6 + 0.4 < 0.
  ASSERT_EQ(Calc_JointNMV_Axis_Sums(model, 0.0, -1, &S2, nullptr, &pos), 1);
  EXPECT_NEAR(S2, 3.0 * 0.04 + 1.0 * 0.16, 1e-12);
  EXPECT_EQ(pos, -1e10);
  // An item level with the axis counts on neither side; side 0 counts none.
  ASSERT_EQ(Calc_JointNMV_Axis_Sums(model, 0.3, -1, &S2, &Sz, &pos), 1);
  EXPECT_NEAR(S2, 3.0 * 0.25 + 1.0 * 0.01, 1e-12);
  ASSERT_EQ(Calc_JointNMV_Axis_Sums(model, 0.0, 0, &S2, &Sz, &pos), 1);
  EXPECT_EQ(S2, 0.0);
  EXPECT_EQ(pos, 0.0);
  S2 = Sz = pos = 9.0;
  EXPECT_EQ(Calc_JointNMV_Axis_Sums(nullptr, 0.1, 1, &S2, &Sz, &pos), 0);
  EXPECT_EQ(S2 + Sz + pos, 0.0);
  Free_JointNMV_Model(model);
}

TEST(JointNMVCurve, SignedTruncatedValue) {
  struct Case {
    double a;
    int kind;
    double b, m;
    int expected;
  } cases[] = {
      {1.0, 0, 2.0, 3.7, -3},
      {1.0, 2, 2.0, 3.7, 3},
      {2.0, 2, 2.0, 3.7, 0},
      {2.0, 0, 1.0, 3.7, 3},
      {2.0, 2, 1.0, -3.7, 3},
      {0.0, 1, 1.0, 0.9, 0},
      // Beyond the integer range the value stays at its end instead of overflowing.
      {0.0, 0, 1.0, 1e12, -2147483647},
      {1.0, 0, 0.0, -1e12, -2147483647},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Get_Signed_Truncated_Value(c.a, c.kind, c.b, c.m), c.expected)
        << c.a << " " << c.kind << " " << c.b << " " << c.m;
}

} // namespace
