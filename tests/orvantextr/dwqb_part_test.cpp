// Part values with extents and moduli, statical moments of the part walk,
// sectorial increments and St. Venant torsion constants of single lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

namespace {

const double kPi = 3.14159265358979323846;

class DwqbPartTest : public ::testing::Test {
protected:
  void SetUp() override { Reset_DWQB_Model(); }
  void TearDown() override {
    for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next)
      if (line->result == &local_result_) line->result = nullptr;
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }
  // A result record of the test's own for one line.
  DWQB_Line_Result *Attach_Result(DWQB_Line *line) {
    memset(&local_result_, 0, sizeof(local_result_));
    local_result_.head.kind = DWQB_Result_Line;
    local_result_.head.count = 1;
    local_result_.head.line = line;
    line->result = &local_result_;
    return &local_result_;
  }
  DWQB_Line_Result local_result_;
};

// Set-1 integrals of the solid rectangle [y0, y1] x [z0, z1] added to a block.
void Add_Rectangle(DWQB_Area_Integrals *b, double y0, double y1, double z0, double z1) {
  auto p = [](double a0, double a1, int n) { return (pow(a1, n) - pow(a0, n)) / n; };
  double *v = b->v;
  v[DWQB_I1_A] += p(y0, y1, 1) * p(z0, z1, 1);
  v[DWQB_I1_Y] += p(y0, y1, 2) * p(z0, z1, 1);
  v[DWQB_I1_Z] += p(y0, y1, 1) * p(z0, z1, 2);
  v[DWQB_I1_YY] += p(y0, y1, 3) * p(z0, z1, 1);
  v[DWQB_I1_YZ] += p(y0, y1, 2) * p(z0, z1, 2);
  v[DWQB_I1_ZZ] += p(y0, y1, 1) * p(z0, z1, 3);
  v[DWQB_I1_YYY] += p(y0, y1, 4) * p(z0, z1, 1);
  v[DWQB_I1_YYZ] += p(y0, y1, 3) * p(z0, z1, 2);
  v[DWQB_I1_YZZ] += p(y0, y1, 2) * p(z0, z1, 3);
  v[DWQB_I1_ZZZ] += p(y0, y1, 1) * p(z0, z1, 4);
}

// ---------------------------------------------------------------- part values

TEST_F(DwqbPartTest, RectangleValuesByHand) {
  // 4 x 6 rectangle, y 1..5, z -1..5: centroid (3, 2), Iy = 4*6^3/12, Iz = 6*4^3/12.
  DWQB_Area_Integrals b;
  memset(&b, 0, sizeof(b));
  Add_Rectangle(&b, 1, 5, -1, 5);
  b.v[DWQB_I_YMIN] = 1;
  b.v[DWQB_I_YMAX] = 5;
  b.v[DWQB_I_ZMIN] = -1;
  b.v[DWQB_I_ZMAX] = 5;
  b.v[DWQB_I_TMIN] = 0.5;
  b.v[DWQB_I_TMAX] = 0.8;
  DWQB_Part_Values p;
  memset(&p, 0x55, sizeof(p));
  EXPECT_EQ(Calc_DWQB_Part_Values(nullptr, &b, &p), 0);
  EXPECT_DOUBLE_EQ(p.A, 24);
  EXPECT_DOUBLE_EQ(p.yc, 3);
  EXPECT_DOUBLE_EQ(p.zc, 2);
  EXPECT_DOUBLE_EQ(p.Sy, 72);
  EXPECT_DOUBLE_EQ(p.Sz, 48);
  EXPECT_DOUBLE_EQ(p.Szz, 168);
  EXPECT_DOUBLE_EQ(p.Syy, 248);
  EXPECT_DOUBLE_EQ(p.Syz, 144);
  EXPECT_NEAR(p.Iy, 72, 1e-12);
  EXPECT_NEAR(p.Iz, 32, 1e-12);
  EXPECT_NEAR(p.Iyz, 0, 1e-12);
  // Symmetric: no rotation, principal moments are Iy and Iz.
  EXPECT_EQ(p.alpha, 0);
  EXPECT_NEAR(p.I_xi, 72, 1e-12);
  EXPECT_NEAR(p.I_eta, 32, 1e-12);
  EXPECT_NEAR(p.r_xi, 0, 1e-10);
  EXPECT_NEAR(p.r_eta, 0, 1e-10);
  EXPECT_DOUBLE_EQ(p.dy_min, -2);
  EXPECT_DOUBLE_EQ(p.dy_max, 2);
  EXPECT_DOUBLE_EQ(p.dz_min, -3);
  EXPECT_DOUBLE_EQ(p.dz_max, 3);
  EXPECT_DOUBLE_EQ(p.t_min, 0.5);
  EXPECT_DOUBLE_EQ(p.t_max, 0.8);
  EXPECT_NEAR(p.Wy_min, -24, 1e-12);
  EXPECT_NEAR(p.Wy_max, 24, 1e-12);
  EXPECT_NEAR(p.Wz_min, -16, 1e-12);
  EXPECT_NEAR(p.Wz_max, 16, 1e-12);
  // Without a tree the outline fields stay 0.
  EXPECT_EQ(p.ky_min, 0);
  EXPECT_EQ(p.kz_max, 0);
  EXPECT_EQ(p.xi_min, 0);
  EXPECT_EQ(p.eta_max, 0);
  EXPECT_EQ(p.Wxi_min, 0);
  EXPECT_EQ(p.Weta_max, 0);
  EXPECT_EQ(Calc_DWQB_Part_Values(nullptr, &b, nullptr), 0);
}

TEST_F(DwqbPartTest, WagnerRadiusOfTeeIsIndependentOfPlacement) {
  // T: flange 6 x 1 on top of a 1 x 4 web, centroid 3.5 above the web foot.
  // About the centroid: Int z (y2 + z2) dA = 25.5 (flange) - 38 (web) = -12.5,
  // Iy = 6.5 + 43/3, Iz = 18 + 1/3; r_eta = -12.5 / Iy = -0.6, r_xi = 0.
  const double offsets[][2] = {{0, 0}, {7, -3}, {-20, 15}};
  for (const auto &o : offsets) {
    DWQB_Area_Integrals b;
    memset(&b, 0, sizeof(b));
    Add_Rectangle(&b, o[0] - 3, o[0] + 3, o[1] + 4, o[1] + 5);
    Add_Rectangle(&b, o[0] - 0.5, o[0] + 0.5, o[1], o[1] + 4);
    DWQB_Part_Values p;
    Calc_DWQB_Part_Values(nullptr, &b, &p);
    SCOPED_TRACE(o[0]);
    EXPECT_NEAR(p.yc, o[0], 1e-12);
    EXPECT_NEAR(p.zc, o[1] + 3.5, 1e-12);
    EXPECT_NEAR(p.I_xi, 6.5 + 43.0 / 3.0, 1e-9);
    EXPECT_NEAR(p.I_eta, 18 + 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(p.r_eta, -0.6, 1e-9);
    EXPECT_NEAR(p.r_xi, 0, 1e-9);
  }
}

TEST_F(DwqbPartTest, PrincipalAxesStayWithinQuarterTurn) {
  struct Case {
    double Iy, Iz, Iyz;
    double alpha, I_xi, I_eta;
  } cases[] = {
      {20, 10, 0, 0, 20, 10},
      {10, 20, 0, 0, 10, 20},       // no exchange when Iz is larger
      {20, 10, 1e-7, 0, 20, 10},    // below the relative threshold
      {10, 10, -3, kPi / 4, 13, 7}, // exactly 45 degrees: kept
      {10, 10, 3, -kPi / 4, 13, 7}, // exactly -45 degrees: kept
      {30, 10, -10, kPi / 8, 20 + sqrt(200.0), 20 - sqrt(200.0)},
      // Just beyond 45 degrees: the moments are exchanged, alpha near -45.
      {10, 10.01, -3, atan2(6, -0.01) / 2 - kPi / 2, 10.005 - sqrt(9.000025),
       10.005 + sqrt(9.000025)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Iyz);
    DWQB_Area_Integrals b;
    memset(&b, 0, sizeof(b));
    b.v[DWQB_I1_A] = 1;
    b.v[DWQB_I1_ZZ] = c.Iy;
    b.v[DWQB_I1_YY] = c.Iz;
    b.v[DWQB_I1_YZ] = c.Iyz;
    DWQB_Part_Values p;
    Calc_DWQB_Part_Values(nullptr, &b, &p);
    EXPECT_NEAR(p.alpha, c.alpha, 1e-12);
    EXPECT_NEAR(p.I_xi, c.I_xi, 1e-9);
    EXPECT_NEAR(p.I_eta, c.I_eta, 1e-9);
    EXPECT_GE(p.alpha, -kPi / 4 - 1e-15);
    EXPECT_LE(p.alpha, kPi / 4 + 1e-15);
    // I_xi is the moment about the axis at alpha: Int eta^2 with eta = z cos - y sin.
    double ca = cos(p.alpha), sa = sin(p.alpha);
    EXPECT_NEAR(c.Iy * ca * ca + c.Iz * sa * sa - 2 * c.Iyz * sa * ca, p.I_xi, 1e-9);
  }
}

TEST_F(DwqbPartTest, ZeroAreaKeepsRawMomentsAndZeroModuli) {
  DWQB_Area_Integrals b;
  memset(&b, 0, sizeof(b));
  b.v[DWQB_I1_Y] = 4;
  b.v[DWQB_I1_ZZ] = 9;
  b.v[DWQB_I1_YY] = 5;
  DWQB_Part_Values p;
  Calc_DWQB_Part_Values(nullptr, &b, &p);
  EXPECT_EQ(p.yc, 0);
  EXPECT_EQ(p.zc, 0);
  EXPECT_EQ(p.Iy, 9);
  EXPECT_EQ(p.Iz, 5);
  // Extents all 0: the moduli stay 0 instead of dividing by 0.
  EXPECT_EQ(p.Wy_min, 0);
  EXPECT_EQ(p.Wz_max, 0);
}

// Tree of one root with the given lines' records.
struct Local_Tree {
  DWQB_Result_Record root;
  DWQB_Result_Record line_records[4];
  DWQB_Result_Record *children[4];
  void Build(DWQB_Line **lines, int n) {
    memset(this, 0, sizeof(*this));
    root.kind = DWQB_Result_Group;
    root.count = n;
    root.children = children;
    for (int i = 0; i < n; i++) {
      line_records[i].kind = DWQB_Result_Line;
      line_records[i].count = 1;
      line_records[i].line = lines[i];
      children[i] = &line_records[i];
    }
  }
};

TEST_F(DwqbPartTest, OutlineExtentsOfInclinedWallInPrincipalAxes) {
  // Wall (0,0)-(6,8), length 10, thickness 2: the outline is a 10 x 2
  // rectangle along d = (0.6, 0.8), centroid (3, 4).
  Build_DWQB_Single_Wall(0, 0, 6, 8, 2);
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  DWQB_Line *line = Find_DWQB_Line(1);
  Local_Tree tree;
  tree.Build(&line, 1);

  // About the centroid: Int s^2 = 2*10^3/12, Int u^2 = 10*2^3/12 along and across.
  double Iss = 2000.0 / 12, Iuu = 80.0 / 12;
  double Iy = 0.64 * Iss + 0.36 * Iuu, Iz = 0.36 * Iss + 0.64 * Iuu, Iyz = 0.48 * (Iss - Iuu);
  DWQB_Area_Integrals b;
  memset(&b, 0, sizeof(b));
  b.v[DWQB_I1_A] = 20;
  b.v[DWQB_I1_Y] = 60;
  b.v[DWQB_I1_Z] = 80;
  b.v[DWQB_I1_ZZ] = Iy + 20 * 16;
  b.v[DWQB_I1_YY] = Iz + 20 * 9;
  b.v[DWQB_I1_YZ] = Iyz + 20 * 12;
  b.v[DWQB_I_YMIN] = -0.8;
  b.v[DWQB_I_YMAX] = 6.8;
  b.v[DWQB_I_ZMIN] = -0.6;
  b.v[DWQB_I_ZMAX] = 8.6;

  DWQB_Part_Values p;
  EXPECT_EQ(Calc_DWQB_Part_Values(&tree.root, &b, &p), 1);
  // The wall direction lies at 53.13 degrees: exchanged, so xi runs across
  // the wall (0.8, -0.6) and eta along it.
  EXPECT_NEAR(p.alpha, atan2(8, 6) - kPi / 2, 1e-12);
  EXPECT_NEAR(p.I_xi, Iss, 1e-9);
  EXPECT_NEAR(p.I_eta, Iuu, 1e-9);
  EXPECT_NEAR(p.xi_min, -1, 1e-9);
  EXPECT_NEAR(p.xi_max, 1, 1e-9);
  EXPECT_NEAR(p.eta_min, -5, 1e-9);
  EXPECT_NEAR(p.eta_max, 5, 1e-9);
  EXPECT_NEAR(p.Wxi_min, -Iss / 5, 1e-9);
  EXPECT_NEAR(p.Wxi_max, Iss / 5, 1e-9);
  EXPECT_NEAR(p.Weta_min, -Iuu, 1e-9);
  EXPECT_NEAR(p.Weta_max, Iuu, 1e-9);

  // u and v over the four corners (centroid plus +-5 d +-1 n, n = (-0.8, 0.6)).
  double D = Iy * Iz - Iyz * Iyz;
  EXPECT_NEAR(D, Iss * Iuu, 1e-9);
  double umin = 1e30, umax = -1e30, vmin = 1e30, vmax = -1e30;
  for (int i = -1; i <= 1; i += 2)
    for (int j = -1; j <= 1; j += 2) {
      double dy = 5 * i * 0.6 - j * 0.8, dz = 5 * i * 0.8 + j * 0.6;
      double u = (Iz * dz - Iyz * dy) / D, v = (Iyz * dz - Iy * dy) / D;
      umin = fmin(umin, u);
      umax = fmax(umax, u);
      vmin = fmin(vmin, v);
      vmax = fmax(vmax, v);
    }
  EXPECT_NEAR(p.ky_min, 1 / umin, 1e-9);
  EXPECT_NEAR(p.ky_max, 1 / umax, 1e-9);
  EXPECT_NEAR(p.kz_min, 1 / vmin, 1e-9);
  EXPECT_NEAR(p.kz_max, 1 / vmax, 1e-9);
}

TEST_F(DwqbPartTest, OutlineExtentsFollowCurvedPieces) {
  // Circular tube r = 10, t = 1 about the origin: the outer circle bounds
  // the extents in every direction, sampled on the arcs (not the chords).
  Build_DWQB_Circular_Tube(10, 1);
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  DWQB_Line *lines[2] = {Find_DWQB_Line(1), Find_DWQB_Line(2)};
  Local_Tree tree;
  tree.Build(lines, 2);
  DWQB_Area_Integrals b;
  memset(&b, 0, sizeof(b));
  double I = kPi / 4 * (pow(10.5, 4) - pow(9.5, 4));
  b.v[DWQB_I1_A] = kPi * (10.5 * 10.5 - 9.5 * 9.5);
  b.v[DWQB_I1_YY] = I;
  b.v[DWQB_I1_ZZ] = I;
  DWQB_Part_Values p;
  EXPECT_EQ(Calc_DWQB_Part_Values(&tree.root, &b, &p), 1);
  EXPECT_NEAR(p.xi_min, -10.5, 1e-6);
  EXPECT_NEAR(p.xi_max, 10.5, 1e-6);
  EXPECT_NEAR(p.eta_min, -10.5, 1e-6);
  EXPECT_NEAR(p.eta_max, 10.5, 1e-6);
  // u = dz / Iy without a product moment, so 1/u_max = Iy / 10.5.
  EXPECT_NEAR(p.ky_max, I / 10.5, 1e-3);
  EXPECT_NEAR(p.ky_min, -I / 10.5, 1e-3);
  EXPECT_NEAR(p.Wxi_max, I / 10.5, 1e-3);
}

// ---------------------------------------------------------------- statical moments

TEST_F(DwqbPartTest, SectorialIncrementOfStraightAndCurvedLines) {
  struct Case {
    double y1, z1, y2, z2, sagitta; // positive bulges left of start -> end
    double expected;
  } cases[] = {
      {-5, 10, 0, 10, 0, -50},         // y1 (z2 - z1) - z1 (y2 - y1)
      {-3, -4, 6, 8, 0, 0},            // through the origin
      {2, 1, 2, 7, 0, 12},             // twice the swept triangle
      {10, 0, -10, 0, -10, kPi * 100}, // half circle about the origin, counter-clockwise
      {-10, 0, 10, 0, -10, kPi * 100}, // the lower half, also counter-clockwise
      {-10, 0, 10, 0, 10, -kPi * 100}, // the upper half, clockwise
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected);
    Reset_DWQB_Model();
    Add_DWQB_Node(1, c.y1, c.z1);
    Add_DWQB_Node(2, c.y2, c.z2);
    double props[9] = {1, 1, c.sagitta, 0, 0, 0, 0, 0, 0};
    DWQB_Line *line = Add_DWQB_Line(1, 0, 1, 2, props);
    DWQB_Line_Result *r = Attach_Result(line);
    DWQB_Part_Walk_Context ctx;
    memset(&ctx, 0, sizeof(ctx));
    DWQB_Shear_Entry entry = {DWQB_Shear_Forward, line};
    Begin_DWQB_Part_Walk(nullptr, &ctx);
    r->tail.F3[0] = 7; // zeroed by the step
    EXPECT_EQ(Calc_DWQB_Line_Static_Moments(&entry, &ctx), 1);
    EXPECT_NEAR(r->tail.w2 - r->tail.w1, c.expected, 1e-9);
    EXPECT_EQ(r->tail.w1, 0);
    EXPECT_EQ(r->tail.F3[0], 0);
    line->result = nullptr;
  }
}

TEST_F(DwqbPartTest, FlangeStaticMomentsFromItsFreeEnd) {
  // Flange half of thickness 1 at z = 10, between y = -5 and 0, part centroid
  // at the origin: A' = 5, first moments Int y = -12.5, Int z = 50 = A' * 10.
  // Running Int y up to y_s: (y_s^2 - 25)/2; minus the linear share gives
  // -2, -3, -3, -2 at s = -0.6 .. 0.6 (y_s = -4, -3, -2, -1); eta stays linear.
  struct Case {
    bool reversed; // line drawn from the web towards the free end
    int32_t flags;
    double alpha;
    double entering_xi, entering_eta; // accumulated at the node the flow enters
    double start_xi, start_eta, end_xi, end_eta;
    double grow_xi, grow_eta; // what the node the flow leaves receives
  } cases[] = {
      {false, DWQB_Shear_Forward | DWQB_Shear_First, 0, 0, 0, 0, 0, -12.5, 50, -12.5, 50},
      {false, DWQB_Shear_Forward, 0, 1, 2, 1, 2, -11.5, 52, -11.5, 52},
      // A cut ignores what the node holds.
      {false, DWQB_Shear_Forward | DWQB_Shear_Cut, 0, 1, 2, 0, 0, -12.5, 50, -12.5, 50},
      // Walked backwards: stored in the line's own direction, negated.
      {true, DWQB_Shear_Backward, 0, 0, 0, 12.5, -50, 0, 0, -12.5, 50},
      {true, DWQB_Shear_Backward, 0, 1, 2, 11.5, -52, -1, -2, -11.5, 52},
      // Quarter turn of the part's axes: xi = z, eta = -y.
      {false, DWQB_Shear_Forward, kPi / 2, 0, 0, 0, 0, 50, 12.5, 50, 12.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.reversed << " " << c.flags << " " << c.alpha);
    Reset_DWQB_Model();
    DWQB_Node *n1 = Add_DWQB_Node(1, -5, 10);
    DWQB_Node *n2 = Add_DWQB_Node(2, 0, 10);
    DWQB_Line *line = Add_DWQB_Line_Uniform(1, c.reversed ? 2 : 1, c.reversed ? 1 : 2, 1);
    DWQB_Node *from = c.reversed ? line->end : line->start;
    DWQB_Node *to = c.reversed ? line->start : line->end;
    DWQB_Line_Result *r = Attach_Result(line);
    double *v = r->head.integrals.v;
    v[DWQB_I2_A] = 5;
    v[DWQB_I2_Y] = -12.5;
    v[DWQB_I2_Z] = 50;
    DWQB_Part_Walk_Context ctx;
    memset(&ctx, 0, sizeof(ctx));
    Begin_DWQB_Part_Walk(nullptr, &ctx);
    ctx.part.alpha = c.alpha;
    from->acc[0] = c.entering_xi;
    from->acc[1] = c.entering_eta;
    DWQB_Shear_Entry entry = {c.flags, line};
    EXPECT_EQ(Calc_DWQB_Line_Static_Moments(&entry, &ctx), 1);
    const DWQB_Line_Tail &t = r->tail;
    EXPECT_NEAR(t.F1[0], c.start_xi, 1e-9);
    EXPECT_NEAR(t.F2[0], c.start_eta, 1e-9);
    EXPECT_NEAR(t.F1[1], c.end_xi, 1e-9);
    EXPECT_NEAR(t.F2[1], c.end_eta, 1e-9);
    EXPECT_NEAR(to->acc[0], c.grow_xi, 1e-9);
    EXPECT_NEAR(to->acc[1], c.grow_eta, 1e-9);
    EXPECT_TRUE(n1->flags & 0x1000);
    EXPECT_TRUE(n2->flags & 0x1000);
    // Deviations in the line's own direction (running from its start node).
    const double dev[4] = {-2, -3, -3, -2};
    for (int k = 0; k < 4; k++) {
      // Reversed: y_s runs from 0 to -5; Int y = -y_s^2/2 less the share gives +2, +3.
      double d = c.reversed ? -dev[3 - k] : dev[k];
      double xi = d * cos(c.alpha), eta = -d * sin(c.alpha);
      EXPECT_NEAR(t.F1[2 + k], xi, 1e-9) << k;
      EXPECT_NEAR(t.F2[2 + k], eta, 1e-9) << k;
    }
    line->result = nullptr;
  }
}

TEST_F(DwqbPartTest, PartContextTakesCentreLineAxesAndMomentsAboutSection) {
  DWQB_Result_Record part;
  memset(&part, 0, sizeof(part));
  part.kind = DWQB_Result_Group;
  Add_Rectangle(&part.integrals, 1, 5, -1, 5); // A 24, centroid (3, 2), Iy 72, Iz 32
  double *v = part.integrals.v;
  // Centre line: A' 10, centroid (2, 3), Iy = Iz = 10, Iyz = 3: alpha = -45 degrees.
  v[DWQB_I2_A] = 10;
  v[DWQB_I2_Y] = 20;
  v[DWQB_I2_Z] = 30;
  v[DWQB_I2_YY] = 50;
  v[DWQB_I2_YZ] = 63;
  v[DWQB_I2_ZZ] = 100;
  DWQB_Part_Walk_Context ctx;
  memset(&ctx, 0, sizeof(ctx));
  ctx.section.yc = 1;
  ctx.section.zc = 0;
  EXPECT_EQ(Calc_DWQB_Part_Context(&part, &ctx), 1);
  EXPECT_DOUBLE_EQ(ctx.part.A, 24);
  EXPECT_NEAR(ctx.part.yc, 2, 1e-12);
  EXPECT_NEAR(ctx.part.zc, 3, 1e-12);
  EXPECT_NEAR(ctx.part.alpha, -kPi / 4, 1e-12);
  EXPECT_NEAR(ctx.part.I_xi, 13, 1e-9);
  EXPECT_NEAR(ctx.part.I_eta, 7, 1e-9);
  // About (1, 0): Iy = 72 + 24*2^2, Iz = 32 + 24*2^2, Iyz = 0 + 24*2*2.
  EXPECT_NEAR(ctx.part.Iy, 168, 1e-9);
  EXPECT_NEAR(ctx.part.Iz, 128, 1e-9);
  EXPECT_NEAR(ctx.part.Iyz, 96, 1e-9);
}

TEST_F(DwqbPartTest, BeginWalkResetsNodesAndTakesSectionValues) {
  Build_DWQB_I_Section(20, 10, 1, 2);
  for (DWQB_Node *n = DWQB_Model_State.first_node; n; n = n->next) {
    n->work = -3;
    n->flags = 0x1000;
    for (double &a : n->acc) a = 5;
  }
  DWQB_Result_Record root;
  memset(&root, 0, sizeof(root));
  Add_Rectangle(&root.integrals, 1, 5, -1, 5);
  DWQB_Part_Walk_Context ctx;
  memset(&ctx, 0x55, sizeof(ctx));
  EXPECT_EQ(Begin_DWQB_Part_Walk(&root, &ctx), 1);
  EXPECT_NEAR(ctx.section.yc, 3, 1e-12);
  EXPECT_NEAR(ctx.section.Iy, 72, 1e-12);
  EXPECT_EQ(ctx.part.A, 0);
  for (DWQB_Node *n = DWQB_Model_State.first_node; n; n = n->next) {
    EXPECT_EQ(n->work, n->use_count);
    EXPECT_EQ(n->flags, 0);
    for (double a : n->acc) EXPECT_EQ(a, 0);
  }
}

// ---------------------------------------------------------------- torsion constants

TEST_F(DwqbPartTest, TorsionConstantOfLinesWithoutJoinedEnds) {
  struct Case {
    double t1, t2, fillet;
    double expected;
  } cases[] = {
      {2, 2, 0, 40 * 8.0 / 3},           // L t^3 / 3
      {1, 3, 0, 40.0 / 3 * 2 * (4 + 1)}, // tapered: (L/3) tm (tm^2 + dt^2/4)
      {2, 2, 0.5, 40 * 8.0 / 3},         // fillets at free ends add no zone
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected);
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 40);
    double props[9] = {c.t1, c.t2, 0, 0, 0, c.fillet, c.fillet, c.fillet, c.fillet};
    DWQB_Line *line = Add_DWQB_Line(1, 0, 1, 2, props);
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    DWQB_Line_Result *r = Attach_Result(line);
    double it = -1;
    Calc_DWQB_Line_Torsion_Constant(line, &it);
    EXPECT_NEAR(it, c.expected, 1e-9);
    EXPECT_NEAR(r->head.integrals.v[DWQB_I_IT_OPEN], c.expected, 1e-9);
    line->result = nullptr;
  }
}

TEST_F(DwqbPartTest, TorsionEndZonesOfFilletedTeeJoint) {
  // Flange (-10,0)-(0,0)-(10,0), tf = 2; web (0,0)-(0,-30), tw = 1; fillet
  // r = 1.5 in both corners under the flange.
  const double tf = 2, tw = 1, r = 1.5, h = 30;
  Add_DWQB_Node(1, -10, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 10, 0);
  Add_DWQB_Node(4, 0, -h);
  // Fillets: start-left, start-right, end-left, end-right.
  double left[9] = {tf, tf, 0, 0, 0, 0, 0, 0, r};  // its end-right corner faces the web
  double right[9] = {tf, tf, 0, 0, 0, 0, r, 0, 0}; // its start-right corner
  double web[9] = {tw, tw, 0, 0, 0, r, r, 0, 0};   // both corners at its start
  Add_DWQB_Line(1, 0, 1, 2, left);
  Add_DWQB_Line(2, 0, 2, 3, right);
  DWQB_Line *w = Add_DWQB_Line(3, 0, 2, 4, web);
  _Winged_Edge_Structure();
  _Set_Line_Outlines();

  // Each corner: tangent point on the web edge r below the flange edge, at
  // d = tf/2 + r from the node; fillet middle at (tw/2 + r (1 - 1/sqrt2),
  // -(tf/2 + r (1 - 1/sqrt2))). w1 = tw; w2 = min(2 |K - N|, |K - K'|) =
  // tw + 2 r (1 - 1/sqrt2); l_z = r pi/4 (the half fillet) + d.
  double k = r * (1 - 1 / sqrt(2.0));
  double w1 = tw, w2 = tw + 2 * k;
  double lz = r * kPi / 4 + tf / 2 + r;
  double tz = (w1 + w2) / 2, dz = w1 - w2;
  double zone = lz * tz * (tz * tz + dz * dz / 4) / 12;
  double expected = h * tw * tw * tw / 3 + 2 * zone;
  double it = 0;
  Calc_DWQB_Line_Torsion_Constant(w, &it);
  // The half fillet's length comes from chords: relative error below 1e-4.
  EXPECT_NEAR(it, expected, 1e-4 * zone);
  EXPECT_GT(it - h * tw * tw * tw / 3, 1.9 * zone);
}

// ---------------------------------------------------------------- full analysis

class DwqbPartAnalysisTest : public DwqbPartTest {
protected:
  void SetUp() override {
    DwqbPartTest::SetUp();
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
};

TEST_F(DwqbPartAnalysisTest, IBeamWebTopCarriesFlangeStaticMoment) {
  // hs = 20, b = 10, tw = 0.5, tf = 1: per unit Vz the flow is S / I_xi with
  // S the centre-line statical moment and I_xi that of the centre line.
  const double hs = 20, b = 10, tw = 0.5, tf = 1;
  Build_DWQB_I_Section(hs, b, tw, tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->cell_count, 0);
  double I_xi = 2 * b * tf * (hs / 2) * (hs / 2) + tw * hs * hs * hs / 12;
  double S_flange = b * tf * hs / 2;
  const DWQB_Line_Tail &web = Find_DWQB_Line(3)->result->tail;
  EXPECT_NEAR(fabs(web.F2[0]) * I_xi, S_flange, 1e-6 * S_flange);
  EXPECT_NEAR(fabs(web.F2[1]) * I_xi, S_flange, 1e-6 * S_flange);
  double mid = Interpolate_DWQB_Line_Function(web.F2 + 2, web.F2[0], web.F2[1], 0.0);
  EXPECT_NEAR(fabs(mid) * I_xi, S_flange + tw * hs * hs / 8, 1e-6 * S_flange);
  EXPECT_GT(web.F2[0] * web.F2[1], 0); // one sense along the web
  // Half flange from its free end: 0 there, half the flange's moment at the web.
  const DWQB_Line_Tail &flange = Find_DWQB_Line(1)->result->tail;
  EXPECT_NEAR(flange.F2[0], 0, 1e-9);
  EXPECT_NEAR(fabs(flange.F2[1]) * I_xi, S_flange / 2, 1e-6 * S_flange);
  // Open section: no torsion flow of cells.
  for (int id = 1; id <= 5; id++) EXPECT_EQ(Find_DWQB_Line(id)->result->tail.qT, 0) << id;
}

} // namespace

TEST_F(DwqbPartAnalysisTest, TubeCellTorsionFollowsBredt) {
  // RHS 20 x 10, t = 1 (centre line): enclosed area A_m = 200, Int ds/t = 60.
  // The cell term is Bredt's 4 A_m^2 / Int ds/t; scaled by it, the unit
  // torsion flow on every wall is 1 / (2 A_m).
  Build_DWQB_RHS(20, 10, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->cell_count, 1);
  EXPECT_NEAR(root->integrals.v[DWQB_I_IT_CELLS], 4 * 200.0 * 200.0 / 60, 1e-6);
  double first = Find_DWQB_Line(1)->result->tail.qT;
  EXPECT_NEAR(fabs(first), 1 / 400.0, 1e-12);
  for (int id = 2; id <= 4; id++) EXPECT_NEAR(Find_DWQB_Line(id)->result->tail.qT, first, 1e-12);
}
