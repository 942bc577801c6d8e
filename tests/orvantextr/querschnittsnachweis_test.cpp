#include "orvantextr/nchwdata.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"

namespace {

const double Pi = 3.14159265358979323846;
const double Sqrt3 = 1.7320508075688772;

// Options words of the block for a rule set: codes 1 and 2 in the high half.
float Word(uint32_t code, uint32_t value) {
  return (float)(code == 0 ? value : value << 16);
}

// A request of a parametric section with its check block, and the outputs of
// one check.
struct Check {
  Section_Request request;
  Section_Check_Block block;
  char text[41];
  Querschnittsnachweis_Options options;
  double s1 = 0, s2 = 0, tau = 0, sv = 0, smax = 0, mgr = 0, ct_i = 0, ct_o = 0, U = 0, U_b = 0;
  Querschnittsnachweis_Result r;

  Check(uint32_t code, int32_t section_code, const float *dims, int n) {
    memset(&request, 0, sizeof request);
    memset(&block, 0, sizeof block);
    memset(&r, 0, sizeof r);
    request.grade_id = 0x10000; // S235
    request.code = section_code;
    for (int i = 0; i < n; i++) block.dims[i] = dims[i];
    snprintf(text, sizeof text, "%-40s", "");
    options = {code, 0};
  }
  void Words(uint32_t method, uint32_t stress, uint32_t rule = 0, uint32_t ct = 0) {
    uint32_t code = options.code_word & 0xffff;
    block.method_word = Word(code, method);
    block.stress_word = Word(code, stress);
    block.rule_word = Word(code, rule);
    block.ct_word = Word(code, ct);
  }
  uint32_t Run(double N, double Vz, double My, double gamma = 1.0, int spatial = 0,
               uint32_t rating = 0, double Vy = 0, double Mz = 0) {
    Invalidate_Querschnittswerte_Cache();
    return Calc_Querschnittsnachweis(&options, N, Vy, Vz, 0, My, Mz, 0, 0, &request, text, &block,
                                     gamma, &s1, &s2, &tau, &sv, &smax, &mgr, &ct_i, &ct_o, &U,
                                     gamma, &U_b, rating, spatial, nullptr, nullptr, &r);
  }
  // As Run, with the section values the last check left.
  uint32_t Run_Kept(double N, double Vz, double My) {
    return Calc_Querschnittsnachweis(&options, N, 0, Vz, 0, My, 0, 0, 0, &request, text, &block,
                                     1.0, &s1, &s2, &tau, &sv, &smax, &mgr, &ct_i, &ct_o, &U, 1.0,
                                     &U_b, 0, 0, nullptr, nullptr, &r);
  }
  uint32_t Select(int spatial = 0) {
    return Select_Querschnittsnachweis_Methods(&options, &request, text, &block, spatial);
  }
};

// Welded I-section 30 x 15, web 0.7, flanges 1.0 (cm). The centre-line model
// has the web between the flange centres (29 cm) and no own inertia of the
// flanges.
const float I_Dims[4] = {30, 15, 0.7f, 1.0f};
const double I_A = 2 * 15 * 1.0 + 29 * 0.7;                         // 50.3 cm²
const double I_Iy = 0.7 * 29 * 29 * 29 / 12 + 2 * 15 * 14.5 * 14.5; // 7730.19 cm⁴
const double I_Iz = 2 * 1.0 * 15 * 15 * 15 / 12;                    // 562.5 cm⁴

Check I_Check(uint32_t code) {
  return Check(code, 1, I_Dims, 4);
}

} // namespace

// ---------------------------------------------------------------- selection

TEST(QuerschnittsnachweisSelect, MethodMasks) {
  struct Case {
    const char *what;
    uint32_t code, method, stress, rule, ct, kind_word;
    int32_t interaction, spatial;
    uint32_t expected;
  } cases[] = {
      {"EC3 elastic, all stresses", 1, 2, 7, 0, 0, 0, 0, 0, 0x1c},
      {"DIN elastic with 747 and 749", 0, 2, 7, 3, 0, 0, 0, 0, 0x37c},
      {"DIN interaction clears the elastic bits", 0, 1, 7, 0, 1, 0, 1, 0, 0x1001},
      {"EC3 interaction keeps normal and shear", 1, 1, 7, 0, 0, 0, 2, 0, 0xd},
      {"interaction without a kind", 0, 1, 0, 0, 0, 0, 0, 0, 0x37c},
      {"spatial interaction is elastic", 0, 1, 0, 0, 0, 0, 1, 1, 0x37c},
      {"partial forces with a model", 0, 3, 7, 0x1000, 0, 0x1000003, 0, 0, 0x300000},
      {"partial forces, shape 4", 0, 3, 0, 0, 0, 0x1000004, 0, 0, 0x37c},
      {"partial forces without a model", 1, 3, 0, 0, 0, 3, 0, 0, 0x10},
      {"strain iteration", 1, 4, 4, 0, 0, 0x1000000, 0, 0, 0x400000},
      {"strain iteration without a model", 1, 4, 0, 0, 0, 0, 0, 0, 0x10},
      {"line model", 0, 5, 0, 0x1000, 0, 0x1000000, 0, 0, 0x1200000},
      {"element 750 on a welded section", 0, 2, 0, 4, 0, 0, 0, 0, 0x31c},
      {"EC3 buckling both axes", 1, 2, 1, 0x300, 0, 0, 0, 0, 0x30004},
      {"DIN has no buckling", 0, 2, 1, 0x300, 0, 0, 0, 0, 0x4},
      {"third buckling bit", 1, 2, 0, 0x400, 0, 0, 0, 0, 0x40000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Check k = I_Check(c.code);
    k.Words(c.method, c.stress, c.rule, c.ct);
    k.block.section_kind_word = c.kind_word;
    k.request.interaction_kind = c.interaction;
    EXPECT_EQ(c.expected, k.Select(c.spatial));
  }
}

TEST(QuerschnittsnachweisSelect, OptionsAndSectionKinds) {
  Check k = I_Check(1);
  k.Words(2, 7, 0x300, 1);
  EXPECT_EQ(0x3101cu, k.Select());
  k.options.code_word = 1 | QNW_CODE_NO_BUCKLING;
  EXPECT_EQ(0x101cu, k.Select());
  k.options.code_word = 1 | QNW_CODE_NO_METHODS;
  EXPECT_EQ(0x30000u, k.Select());
  // Spatial case without buckling about the first axis.
  k.options.code_word = 1 | QNW_CODE_NO_BUCKLING_FIRST;
  EXPECT_EQ(0x101cu, k.Select(1));
  EXPECT_EQ(0x2101cu, k.Select(0));
  // The fire case needs the options' flag and the rule bit.
  k.options.code_word = 1;
  k.Words(2, 1, 0x2000);
  EXPECT_EQ(0x4u, k.Select());
  k.options.flags_word = QNW_FLAGS_FIRE;
  EXPECT_EQ(0x404u, k.Select());
  // No c/t check for a flat bar.
  const float bar[2] = {20, 2};
  Check f(0, 11, bar, 2);
  f.Words(2, 1, 0, 1);
  EXPECT_EQ(0x4u, f.Select());
  // Without geometry only the normal-stress check (bits 0 or 2).
  Check g = I_Check(0);
  g.request.code = -1;
  g.Words(1, 2);
  EXPECT_EQ(0u, g.Select());
  g.Words(1, 4);
  EXPECT_EQ(0x4u, g.Select());
}

// ---------------------------------------------------------------- interaction formulae

TEST(QuerschnittsnachweisInteraction, FormulaeByHand) {
  // Kind 1: q0 area, q1 and q2 web height and thickness, q3 plastic modulus,
  // q4 strength.
  double q1[6] = {100, 20, 1, 500, 24, 0};
  double Mpl = 500 * 24;
  double N = 0.05 * 100 * 24, V = 0.5 * 20 * 24 / Sqrt3;
  double Mgr = 0, U = 0, pair[2] = {0, 0};
  int32_t ex = -1;
  EXPECT_EQ(0, Calc_Plastic_Interaction(nullptr, N, 1000, V, q1, 1, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(1.1363636 * (1 - 0.185) * Mpl, Mgr, 1e-6 * Mpl);
  EXPECT_NEAR(0.5, U, 1e-12); // rho governs
  EXPECT_EQ(0, ex);
  // The limit moment keeps the sign of M; exceeded when abs(M) > M_gr.
  EXPECT_EQ(0, Calc_Plastic_Interaction(nullptr, N, -12000, V, q1, 1, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(-1.1363636 * 0.815 * Mpl, Mgr, 1e-6 * Mpl);
  EXPECT_NEAR(12000 / (1.1363636 * 0.815 * Mpl), U, 1e-9);
  EXPECT_EQ(1, ex);
  // n > 0.1 without shear: M_gr = 1.1111 M_pl (1 - n).
  EXPECT_EQ(0, Calc_Plastic_Interaction(nullptr, -0.4 * 2400, 0, 0, q1, 1, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(1.1111 * Mpl * 0.6, Mgr, 1e-6);
  EXPECT_NEAR(0.4, U, 1e-12);

  // Kind 5 (circular tube, q0 radius, q1 thickness): n = 1/3.
  double q5[6] = {10, 1, 0, 0, 24, 1e12};
  double P = Pi * 24 * 1 * 10;
  EXPECT_EQ(0, Calc_Plastic_Interaction(nullptr, P / 3, 100, 0, q5, 5, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(std::cos(Pi / 6) * 10 * P / Pi, Mgr, 1e-9);
  // Its limit 1.25e-6 q4 q5.
  q5[5] = 1e6;
  EXPECT_EQ(0, Calc_Plastic_Interaction(nullptr, P / 3, 10, 0, q5, 5, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(1.25e-6 * 24 * 1e6, Mgr, 1e-9);

  // Kind 2, symmetric flanges at N = 0: M_gr = q3 q4 (a + A_w / 4).
  double q2[6] = {30, 30, 20, 29, 24, 0};
  EXPECT_EQ(0, Calc_Plastic_Interaction(nullptr, 0, 100, 0, q2, 2, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(29 * 24 * (30 + 20.0 / 4), Mgr, 1e-9);
  // Kind 3 at N = 0, no shear: M_gr = q2 (2 - a_w) P / 4.
  double q3[6] = {50, 20, 29, 0, 24, 0};
  EXPECT_EQ(0, Calc_Plastic_Interaction(nullptr, 0, 100, 0, q3, 3, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(29 * (2 - 0.4) * 24 * 50 / 4, Mgr, 1e-9);
  // Kind 4 (rectangular tube, q0 web area, q1 flange areas, q2 height).
  double q4[6] = {10, 20, 30, 0, 24, 1e12};
  EXPECT_EQ(0, Calc_Plastic_Interaction(nullptr, 0, 100, 0, q4, 4, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(30 * (1 - 0.5) * 24 * 40 / 4, Mgr, 1e-9);
}

TEST(QuerschnittsnachweisInteraction, LimitsExceededAndUnknownKind) {
  double q1[6] = {100, 20, 1, 500, 24, 0};
  double Mgr = 0, U = 0, pair[2] = {0, 0};
  int32_t ex = 0;
  // n > 1: code 1, U and the pair the ratio against 1.
  EXPECT_EQ(1, Calc_Plastic_Interaction(nullptr, 1.2 * 2400, 7, 0, q1, 1, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(1.2, U, 1e-12);
  EXPECT_NEAR(1.2, pair[0], 1e-12);
  EXPECT_EQ(1.0, pair[1]);
  EXPECT_EQ(7.0, Mgr); // not formed: M_gr = M
  // Shear above the limit at small n: ratio 1.1111 rho against 0.9.
  double V = 1.5 * 20 * 24 / Sqrt3;
  EXPECT_EQ(2, Calc_Plastic_Interaction(nullptr, 0, 0, V, q1, 1, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(1.1111 * 1.5, pair[0], 1e-9);
  EXPECT_EQ(0.9, pair[1]);
  // Kind 2: compression above the squash load.
  double q2[6] = {30, 30, 20, 29, 24, 0};
  EXPECT_EQ(3,
            Calc_Plastic_Interaction(nullptr, -2 * 80 * 24, 0, 0, q2, 2, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(2.0, U, 1e-12);
  // Kind 5: moment above M_pl.
  double q5[6] = {10, 1, 0, 0, 24, 1e12};
  double Mpl = 10 * 24 * 10;
  EXPECT_EQ(4, Calc_Plastic_Interaction(nullptr, 0, 1.5 * Mpl, 0, q5, 5, &Mgr, &ex, &U, pair, 0));
  EXPECT_NEAR(1.5, U, 1e-12);
  EXPECT_EQ(-1, Calc_Plastic_Interaction(nullptr, 0, 1, 0, q1, 9, &Mgr, &ex, &U, pair, 0));
  EXPECT_EQ(0.0, U);
}

// ---------------------------------------------------------------- buckling curves

TEST(QuerschnittsnachweisBuckling, CurveTable) {
  struct Case {
    int axis;
    int32_t grade, family;
    double h_b, t;
    int32_t rolled;
    int expected;
  } cases[] = {
      {0, 0x10000, 1, 2.0, 20, 1, BUCKLING_CURVE_A},
      {1, 0x10000, 1, 2.0, 20, 1, BUCKLING_CURVE_B},
      {0, 0x1000c, 1, 2.0, 20, 1, BUCKLING_CURVE_A0},
      {0, 0x10000, 1, 2.0, 60, 1, BUCKLING_CURVE_B},
      {1, 0x10000, 1, 2.0, 60, 1, BUCKLING_CURVE_C},
      {1, 0x1000d, 1, 2.0, 60, 1, BUCKLING_CURVE_A},
      {0, 0x10000, 1, 2.0, 120, 1, BUCKLING_CURVE_NONE},
      {0, 0x10000, 1, 1.0, 90, 1, BUCKLING_CURVE_B},
      {1, 0x10000, 1, 1.0, 90, 1, BUCKLING_CURVE_C},
      {1, 0x10000, 1, 1.0, 120, 1, BUCKLING_CURVE_D},
      {1, 0x1000c, 1, 1.0, 120, 1, BUCKLING_CURVE_C},
      {0, 0x10000, 7, 1.0, 10, 1, BUCKLING_CURVE_C},
      {0, 0x10000, 5, 1.0, 10, 1, BUCKLING_CURVE_B},
      {0, 0x10000, 8, 1.0, 10, 1, BUCKLING_CURVE_NONE},
      // welded
      {0, 0x10000, 1, 2.0, 20, 0, BUCKLING_CURVE_B},
      {1, 0x10000, 1, 2.0, 20, 0, BUCKLING_CURVE_C},
      {1, 0x10000, 2, 2.0, 50, 0, BUCKLING_CURVE_D},
      {0, 0x10000, 4, 1.0, 10, 0, BUCKLING_CURVE_C},
      {0, 0x10000, 6, 1.0, 10, 0, BUCKLING_CURVE_NONE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axis << " family " << c.family << " t " << c.t
                                    << " rolled " << c.rolled);
    EXPECT_EQ(c.expected, Select_Buckling_Curve(c.axis, c.grade, c.family, c.h_b, c.t, c.rolled));
  }
}

// ---------------------------------------------------------------- the check

TEST(QuerschnittsnachweisRun, ElasticISectionByHand) {
  Check k = I_Check(1);
  k.Words(2, 7);
  double N = -300, Vz = 150, My = 100; // kN, kNm
  uint32_t flags = k.Run(N, Vz, My);
  EXPECT_EQ(0x2f00u, flags);
  EXPECT_EQ(0x1cu, k.r.selected_mask);
  // Edge stresses at z = -+15 cm, N/mm².
  double s_min = 10 * (N / I_A - 100 * My * 15 / I_Iy);
  double s_max = 10 * (N / I_A + 100 * My * 15 / I_Iy);
  EXPECT_NEAR(s_min, k.s1, 1e-5);
  EXPECT_NEAR(s_max, k.s2, 1e-5);
  // Shear stress in the web at the centroid: V S / (I t).
  double S = 15 * 1.0 * 14.5 + 0.7 * 14.5 * 14.5 / 2;
  double tau = 10 * Vz * S / (I_Iy * 0.7);
  EXPECT_NEAR(tau, k.tau, 1e-3);
  // Comparison stress at the web end (z = -14.5).
  double s_j = N / I_A - 100 * My * 14.5 / I_Iy, t_j = Vz * 15 * 14.5 / (I_Iy * 0.7);
  double sv = 10 * std::sqrt(s_j * s_j + 3 * t_j * t_j);
  EXPECT_NEAR(sv, k.sv, 1e-3);
  EXPECT_NEAR(-s_min / 235, k.r.r_s, 1e-7);
  EXPECT_NEAR(tau / (235 / Sqrt3), k.r.r_t, 1e-5);
  EXPECT_NEAR(sv / 235, k.r.r_v, 1e-5);
  EXPECT_NEAR(sv / 235, k.U, 1e-5);
  EXPECT_NEAR(k.U * 235, k.smax, 1e-6);
  EXPECT_NEAR(23.5, k.r.f_yd, 1e-12);
  EXPECT_NEAR(23.5, k.r.sigma_v_Rd, 1e-12);
  EXPECT_NEAR(23.5 / Sqrt3, k.r.tau_Rd, 1e-12);
  // Governing points: smallest sigma at the top edge, largest tau at the centroid.
  EXPECT_NEAR(-15, k.r.points[QNW_POINT_SIGMA_MIN][1], 1e-9);
  EXPECT_NEAR(s_min / 10, k.r.points[QNW_POINT_SIGMA_MIN][2], 1e-6);
  EXPECT_NEAR(0, k.r.points[QNW_POINT_TAU_ABS][1], 1e-9);
  EXPECT_NEAR(tau / 10, k.r.points[QNW_POINT_TAU_ABS][3], 1e-4);
  EXPECT_NEAR(sv / 10, k.r.points[QNW_POINT_COMPARISON][4], 1e-4);
  EXPECT_EQ(k.U, k.r.U_max);
  EXPECT_EQ(-1, k.r.required_class);

  // The partial factor divides f_y.
  Check g = I_Check(1);
  g.Words(2, 1);
  g.Run(N, Vz, My, 1.1);
  EXPECT_NEAR(-s_min * 1.1 / 235, g.U, 1e-7);
  EXPECT_NEAR(g.U * 235 / 1.1, g.smax, 1e-6);
}

TEST(QuerschnittsnachweisRun, Elements747And749) {
  // sigma = 0.4 f_yd with large shear: 747 excuses the comparison stress.
  Check k = I_Check(0);
  k.Words(2, 7, 1);
  double N = -0.4 * 23.5 * I_A;
  k.Run(N, 300, 0);
  EXPECT_NEAR(0.4, k.r.r_s, 1e-7);
  EXPECT_EQ(0.0, k.r.r_v);
  EXPECT_GT(k.r.r_t, 0.5);
  // 749 in the plane case at 0.7 f_yd: limit 1.1 f_yd.
  Check g = I_Check(0);
  g.Words(2, 7, 2);
  g.Run(-0.7 * 23.5 * I_A, 300, 0);
  EXPECT_NEAR(0.1 * 1.1 * 235, g.r.sigma_v_Rd, 1e-9);
  EXPECT_NEAR(g.sv / (1.1 * 235), g.r.r_v, 1e-9);
  // Above 0.8 f_yd the plain limit.
  g.Run(-0.85 * 23.5 * I_A, 300, 0);
  EXPECT_NEAR(23.5, g.r.sigma_v_Rd, 1e-9);
}

TEST(QuerschnittsnachweisRun, SectionWithoutGeometry) {
  Check k = I_Check(1);
  k.request.code = -1;
  k.block.A = 0.005f;  // m²
  k.block.W_o = 4e-4f; // m³
  k.block.W_u = -5e-4f;
  k.Words(2, 1);
  uint32_t flags = k.Run(-200, 0, 50);
  EXPECT_EQ(0x2900u, flags);
  double so = (-200 / 0.005 - 50 / 4e-4) * 0.001, su = (-200 / 0.005 + 50 / 5e-4) * 0.001;
  EXPECT_NEAR(so, k.s1, 1e-3);
  EXPECT_NEAR(su, k.s2, 1e-3);
  EXPECT_NEAR(-so, k.smax, 1e-3);
  EXPECT_NEAR(-so / 235, k.U, 1e-5);
  k.Words(2, 2); // shear only: not checked without geometry
  EXPECT_EQ(0x100u, k.Run(-200, 0, 50));
  EXPECT_EQ(0.0, k.U);
}

TEST(QuerschnittsnachweisRun, MissingSection) {
  Check k(1, 0, nullptr, 0);
  k.request.catalogue = 0;
  snprintf(k.text, sizeof k.text, "%-40s", "    NOPROFILE");
  k.Words(2, 7);
  EXPECT_EQ(0x1f008000u, k.Run(-100, 0, 10));
  EXPECT_EQ(0x1f008000u, k.r.flags);
  EXPECT_EQ(0x1cu, k.r.selected_mask);
  EXPECT_EQ(0.0, k.U);
  EXPECT_EQ(0.0, k.s1);
}

TEST(QuerschnittsnachweisRun, InteractionFormulae) {
  // Kind 1 on the I section: q0 A, q1 q2 web, q3 plastic modulus (cm, kN/cm²
  // times 0.01 gives kNm).
  Check k = I_Check(0);
  k.Words(1, 7);
  k.request.interaction_kind = 1;
  float q[6] = {50.3f, 29, 0.7f, 5.82175f, 23.5f, 0};
  for (int i = 0; i < 6; i++) k.block.q[i] = q[i];
  double My = 100, N = -0.05 * 50.3 * 23.5 / 1.1;
  uint32_t flags = k.Run(N, 0, My, 1.1);
  EXPECT_EQ(0x4f00u, flags);
  double Mpl = 5.82175 * 23.5 / 1.1;
  EXPECT_NEAR(Mpl, k.mgr, 1e-4);
  EXPECT_NEAR(My / Mpl, k.U, 1e-5);
  // n > 1: the formulae fail and the elastic checks take over.
  uint32_t failed = k.Run(-1.2 * 50.3 * 23.5, 0, 0, 1.0);
  EXPECT_EQ(0x11008f00u | QNW_U_ELASTIC, failed);
  EXPECT_EQ(0x3fcu, k.r.final_mask & 0x3fc);
  EXPECT_NEAR(1.2, k.U, 1e-5);
}

TEST(QuerschnittsnachweisRun, PartialInternalForces) {
  Check k = I_Check(0);
  k.Words(3, 7);
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(3, Prepare_TSV_Section(1, &k.request, &k.block, k.text, 0));
  // Pure compression: U = N / (A f_yd) of the three plates (28 cm web).
  double A = 2 * 15 * 1.0 + 28 * 0.7;
  double N = -0.6 * A * 23.5;
  uint32_t flags = k.Run(N, 0, 0);
  EXPECT_EQ(0x4f00u, flags);
  EXPECT_EQ(0x100000u, k.r.selected_mask);
  // The reciprocal of the load factor at the utilisation 0.9975.
  EXPECT_NEAR(0.6 / 0.9975, k.U, 1e-4);
  EXPECT_EQ(k.U, k.r.tsv.U);
  // Without a model the method is replaced by the elastic set.
  Check g = I_Check(0);
  g.Words(3, 0);
  EXPECT_EQ(0x2f00u, g.Run(N, 0, 0));
}

TEST(QuerschnittsnachweisRun, LineModelFailsOverToElastic) {
  Check k = I_Check(0);
  k.Words(5, 0);
  k.block.section_kind_word = 0x1000003;
  uint32_t flags = k.Run(-300, 0, 0);
  EXPECT_EQ(0x11008000u | 0x2f00u, flags);
  EXPECT_EQ(0x3fcu, k.r.final_mask);
  EXPECT_EQ(-1.0, k.r.tsv_lines.U_pl);
  EXPECT_NEAR(300 / I_A / 23.5, k.U, 1e-7);
}

TEST(QuerschnittsnachweisRun, ClassRatiosAndRating) {
  // Elastic check: the ratios of class 3 and required class 3.
  Check k = I_Check(1);
  k.Words(2, 1, 0, 1);
  uint32_t flags = k.Run(-300, 0, 0);
  EXPECT_EQ(0x3f00u, flags);
  EXPECT_EQ(2, k.r.required_class);
  // The web under uniform compression sigma: class-3 limit 42 eps, eps
  // raised by sqrt(f_yd / sigma) as the stress stays below f_yd.
  double ct_web = 0, ct, e1, e2;
  for (int i = 0; i < Get_Querschnittswerte_Element_Count(); i++)
    if (Get_Querschnittswerte_Element(i, &ct, &e1, &e2) == 2) ct_web = std::max(ct_web, ct);
  ASSERT_GT(ct_web, 30.0);
  double sigma = 10 * 300 / I_A;
  EXPECT_NEAR(ct_web / (42 * std::sqrt(235 / sigma)), k.ct_i, 1e-6);
  EXPECT_GT(k.ct_o, 0.0);
  EXPECT_EQ(std::max(k.ct_i, k.ct_o), k.r.ct_max);
  // A plastic method at its limit with the rating bit asks for class 1.
  Check p = I_Check(0);
  p.Words(3, 0, 0, 1);
  ASSERT_EQ(3, Prepare_TSV_Section(1, &p.request, &p.block, p.text, 0));
  double A = 2 * 15 * 1.0 + 28 * 0.7;
  p.Run(-1.05 * A * 23.5, 0, 0, 1.0, 0, 4);
  EXPECT_EQ(0, p.r.required_class);
  EXPECT_GT(p.U, 1.0);
  p.Run(-1.05 * A * 23.5, 0, 0, 1.0, 0, 0);
  EXPECT_EQ(1, p.r.required_class);
}

TEST(QuerschnittsnachweisRun, FlexuralBuckling) {
  Check k = I_Check(1);
  k.Words(2, 1, 0x300);
  k.block.beta_y = 1, k.block.L_y = 6;
  k.block.beta_z = 1, k.block.L_z = 3;
  double N = -400;
  uint32_t flags = k.Run(N, 0, 0, 1.0);
  EXPECT_EQ(0x32f00u, flags);
  double lambda_1 = Pi * std::sqrt(210000.0 / 235.0);
  double Npl = I_A * 23.5;
  auto Chi = [&](double I, double L, double alpha) {
    double lb = L * 100 / (std::sqrt(I / I_A) * lambda_1);
    double phi = 0.5 * (1 + alpha * (lb - 0.2) + lb * lb);
    return 1 / (phi + std::sqrt(phi * phi - lb * lb));
  };
  // Welded I section, flanges 10 mm: curve b about y, c about z.
  double Uy = -N / (Chi(I_Iy, 6, 0.34) * Npl), Uz = -N / (Chi(I_Iz, 3, 0.49) * Npl);
  EXPECT_NEAR(std::max(Uy, Uz), k.U_b, 1e-7);
  EXPECT_EQ(k.U_b, k.r.U_b);
  EXPECT_EQ(std::max(k.U, k.U_b), k.r.U_max);
  // Tension: checked, utilisation 0.
  EXPECT_EQ(0x32f00u, k.Run(100, 0, 0));
  EXPECT_EQ(0.0, k.U_b);
  // Run_Querschnittsnachweis keeps the buckling utilisation aside.
  Invalidate_Querschnittswerte_Cache();
  Run_Querschnittsnachweis(&k.options, N, 0, 0, 0, 0, 0, 0, 0, &k.request, k.text, &k.block, 1.0,
                           &k.s1, &k.s2, &k.tau, &k.sv, &k.smax, &k.mgr, &k.ct_i, &k.ct_o, &k.U, 0,
                           0, nullptr, nullptr, nullptr);
  EXPECT_NEAR(std::max(Uy, Uz), Querschnittsnachweis_Buckling_Utilisation, 1e-7);
}

// The strain iteration runs on the general section of the walls' real
// outlines (flanges 15 x 1, web 28 x 0.7 between them); extended analysis on.
class QuerschnittsnachweisPlastic : public ::testing::Test {
protected:
  void SetUp() override {
    saved_mode = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(1);
  }
  void TearDown() override { Set_DWQB_Extended_Mode(saved_mode); }
  Check Plastic_Check() {
    Check k = I_Check(1);
    k.Words(4, 0);
    k.block.section_kind_word = 0x1000003;
    k.block.strain_params[0] = 0;    // limit strain 150 per mille
    k.block.strain_params[3] = 1.0f; // target strain utilisation
    return k;
  }
  int32_t saved_mode = 0;
};

TEST_F(QuerschnittsnachweisPlastic, LimitStateByHand) {
  const double A = 2 * 15 * 1.0 + 28 * 0.7;
  const double Wpl = 2 * 15 * 1.0 * 14.5 + 0.7 * 28 * 28 / 4;
  // Compression: U = N / (A f_yd), no shear stresses.
  Check k = Plastic_Check();
  uint32_t flags = k.Run(-500, 0, 0, 1.1);
  EXPECT_EQ(0x4f00u, flags);
  EXPECT_EQ(0x400000u, k.r.final_mask);
  EXPECT_NEAR(500 / (A * 23.5 / 1.1), k.U, 0.005 * k.U);
  EXPECT_EQ(k.U, k.r.plo.U);
  EXPECT_TRUE(k.r.plo.flags & 0x2000);
  EXPECT_EQ(-1, k.r.required_class);
  // Bending: the limit moment is M_pl = W_pl f_yd (kNm).
  flags = k.Run(0, 0, 100);
  EXPECT_EQ(0x4f00u, flags);
  double Mpl = Wpl * 23.5 * 0.01;
  EXPECT_NEAR(Mpl, k.mgr, 0.005 * Mpl);
  EXPECT_NEAR(100 / Mpl, k.U, 0.005 * k.U);
}

TEST_F(QuerschnittsnachweisPlastic, SectionsGradesAndForcesInTurnKeepTheirOwnResults) {
  // Two I sections, two grades and two force sets checked in turn, with the
  // section values and the plastic section kept from one check to the next:
  // each check gives what it gives alone.
  Check a = Plastic_Check();
  Check b = Plastic_Check();
  const float dims[4] = {40, 20, 0.8f, 1.2f};
  for (int i = 0; i < 4; i++) b.block.dims[i] = dims[i];
  Check a355 = Plastic_Check();
  a355.request.grade_id = 0x10007; // S355
  struct Step {
    Check *k;
    double N, Vz, My;
  } steps[] = {
      {&a, -500, 0, 0}, {&b, -500, 0, 0},    {&a355, -500, 0, 0}, {&a, -200, 150, 60},
      {&a, -500, 0, 0}, {&b, -200, 150, 60}, {&a, -200, 150, 60},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(testing::Message()
                 << st.k->block.dims[0] << " " << st.k->request.grade_id << " " << st.N);
    Check alone = *st.k;
    uint32_t flags_alone = alone.Run(st.N, st.Vz, st.My);
    uint32_t flags = st.k->Run_Kept(st.N, st.Vz, st.My);
    EXPECT_EQ(flags_alone, flags);
    EXPECT_EQ(0x4f00u, flags);
    EXPECT_EQ(alone.U, st.k->U);
    EXPECT_EQ(alone.mgr, st.k->mgr);
    EXPECT_EQ(alone.r.plo.flags, st.k->r.plo.flags);
    EXPECT_EQ(alone.r.plo.f_tau, st.k->r.plo.f_tau);
    EXPECT_EQ(alone.r.plo.f_sigma, st.k->r.plo.f_sigma);
    EXPECT_EQ(alone.r.plo.My, st.k->r.plo.My);
  }
  // Compression alone by hand: U = N / (A f_y) on the real outlines.
  const double A_a = 2 * 15 * 1.0 + 28 * 0.7, A_b = 2 * 20 * 1.2 + 37.6 * 0.8;
  const struct {
    Check *k;
    double U;
  } hand[] = {{&a, 500 / (A_a * 23.5)}, {&b, 500 / (A_b * 23.5)}, {&a355, 500 / (A_a * 35.5)}};
  for (const auto &h : hand) {
    EXPECT_EQ(0x4f00u, h.k->Run_Kept(-500, 0, 0));
    EXPECT_NEAR(h.U, h.k->U, 0.005 * h.U);
  }
}

TEST_F(QuerschnittsnachweisPlastic, WithoutExtendedAnalysisFallsBack) {
  Set_DWQB_Extended_Mode(0);
  Check k = Plastic_Check();
  uint32_t flags = k.Run(-500, 0, 0);
  EXPECT_EQ(0x11008000u | 0x2f00u, flags);
  EXPECT_EQ(0x10u, k.r.final_mask);
  EXPECT_EQ(-1.0, k.r.plo.U);
  EXPECT_NEAR(500 / I_A / 23.5, k.U, 1e-7);
}

TEST_F(QuerschnittsnachweisPlastic, ProtocolStreamGetsTheLimitState) {
  char *buffer = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&buffer, &size);
  Querschnittsnachweis_Protocol = stream;
  Check k = Plastic_Check();
  uint32_t flags = k.Run(-500, 0, 0);
  Querschnittsnachweis_Protocol = nullptr;
  fclose(stream);
  std::string text(buffer, size);
  free(buffer);
  EXPECT_EQ(0x4f00u, flags);
  // The shear-free limit state with the stresses of every wall.
  EXPECT_NE(std::string::npos, text.find("Keine Schubspannungen vorhanden."));
  EXPECT_NE(std::string::npos, text.find("Grenzspannungen der Linien des Querschnitts"));
  EXPECT_NE(std::string::npos, text.find("Ausnutzung"));
}

TEST(QuerschnittsnachweisRun, Element750OnRolledProfile) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Check k(0, SECTION_CODE_NAMED, nullptr, 0);
  float p[40] = {0};
  char code[8] = {0};
  k.request.catalogue = Get_Profil_Record("IPE300", p, code);
  ASSERT_GT(k.request.catalogue, 0);
  snprintf(k.text, sizeof k.text, "    %-36s", "IPE300");
  k.Words(2, 1, 4, 1);
  EXPECT_EQ(0x139cu, k.Select()); // 750 kept for a rolled I profile
  // Bending 10 % above the elastic limit: the plastic modulus takes over.
  k.Run(0, 0, 0);
  const double *v = DWQB_Model_State.section.values.v;
  double Wel = std::min(std::fabs(v[DWQB_V_WU_VMAX]), std::fabs(v[DWQB_V_WU_VMIN]));
  double Wpl = std::min(v[DWQB_V_WPL_Y], 1.25 * Wel);
  ASSERT_GT(Wpl, 1.05 * Wel);
  double My = 1.1 * 23.5 * Wel * 0.01; // kNm
  uint32_t flags = k.Run(0, 0, My);
  EXPECT_EQ(0x3f00u, flags);
  EXPECT_NEAR(1000 * My / Wpl / 235, k.r.r_s, 1e-6);
  EXPECT_NEAR(k.r.r_s, k.U, 1e-12);
  EXPECT_EQ(1, k.r.required_class); // plastic resistance: class 2
  // Within the elastic limit the elastic ratio stays, class 3.
  k.Run(0, 0, 0.9 * 23.5 * Wel * 0.01);
  EXPECT_NEAR(std::max(-k.s1, k.s2) / 235, k.U, 1e-9);
  EXPECT_LT(k.U, 1.0);
  EXPECT_EQ(2, k.r.required_class);
}
