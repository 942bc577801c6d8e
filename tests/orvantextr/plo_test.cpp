// Plastic limit state of a thin-walled I-section against the closed forms of
// plastic design: axial resistance, the interaction of N and M_y of
// EN 1993-1-1 6.2.9.1, the plastic shear resistance and von Mises' reduction
// of the yield strength; the reduced laws, the line results and the hooks of
// an outside analysis.
#include "orvantextr/plo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "orvantextr/dwqb.h"
#include "orvantextr/querschnitt_iteration.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/section_descriptor.h"
#include "zeklib/zekalloc.h"

namespace {

const double kPi = 3.14159265358979323846;

// Parametric I-section close to an HE300B without root fillets (cm).
const double kH = 30.0, kB = 30.0, kTw = 1.1, kTf = 1.9;
const double kHw = kH - 2 * kTf;
const double kFy = 23.5, kE = 21000.0;

const double kNpl = (2 * kB * kTf + kHw * kTw) * kFy;
const double kMpl = (kB * kTf * (kH - kTf) + kTw * kHw * kHw / 4) * kFy;
const double kVpl = kHw * kTw * kFy / std::sqrt(3.0);

DWQB_PLO_Material Material() {
  DWQB_PLO_Material m;
  m.fyk = kFy;
  m.plastic.fy = kFy;
  m.plastic.E = kE;
  m.plastic.eps_limit = 0.0; // 150 per mille
  m.plastic.hardening = 0.0;
  m.plastic.extra_stiffness = 0.0;
  m.target_utilisation = 1.0;
  return m;
}

DWQB_PLO_Forces Forces(double N, double Vy, double Vz, double T, double My, double Mz, double Tw,
                       double B) {
  DWQB_PLO_Forces f = {N, Vy, Vz, T, My, Mz, Tw, B};
  return f;
}

const double *Values() {
  return DWQB_Model_State.section.values.v;
}

// The computed model of the parametric I-section with the start-up modes.
class PloLimitState : public ::testing::Test {
protected:
  void SetUp() override {
    extended_ = DWQB_Model_State.extended_mode;
    exact_ = DWQB_Model_State.exact_rect_mode;
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
    Set_Querschnittswerte_Settings(0);
    Invalidate_Querschnittswerte_Cache();
    Section_Request r;
    memset(&r, 0, sizeof(r));
    r.code = 1;
    Section_Request_Dimensions d;
    memset(&d, 0, sizeof(d));
    d.f[0] = (float)kH;
    d.f[1] = (float)kB;
    d.f[2] = (float)kTw;
    d.f[3] = (float)kTf;
    std::string text(40, ' ');
    ASSERT_EQ(
        Calc_Querschnittswerte(nullptr, &r, text.c_str(), &d, SECTION_KIND_PRINCIPAL, nullptr), 0);
    ASSERT_NEAR(Values()[DWQB_V_A] * kFy, kNpl, 1e-4 * kNpl);
  }
  void TearDown() override {
    Free_DWQB_PLO_Line_Results(lines_);
    Invalidate_Querschnittswerte_Cache();
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(extended_);
    Set_DWQB_Exact_Rect_Mode(exact_);
  }
  int Run(const DWQB_PLO_Forces &f, const DWQB_PLO_Options *o = nullptr) {
    DWQB_PLO_Material m = Material();
    return Calc_DWQB_PLO(&f, &m, o, &r_, &lines_);
  }
  DWQB_PLO_Options Options() {
    DWQB_PLO_Options o;
    memset(&o, 0, sizeof(o));
    o.tolerance = 0.001;
    o.length = 100.0;
    return o;
  }
  // The line result with the largest |F_z| (the web under V_z).
  const DWQB_PLO_Line_Result *Web() const {
    const DWQB_PLO_Line_Result *web = nullptr;
    for (int i = 0; lines_ && i < lines_->count; i++)
      if (!web || std::fabs(lines_->items[i].shear.F_z) > std::fabs(web->shear.F_z))
        web = &lines_->items[i];
    return web;
  }
  DWQB_PLO_Result r_;
  DWQB_PLO_Line_Results *lines_ = nullptr;
  int32_t extended_ = 0, exact_ = 0;
};

const int32_t kRan = DWQB_PLO_Flag_Ran;
const int32_t kNormal = DWQB_PLO_Flag_Normal_State | DWQB_PLO_Flag_Normal_Bit;

TEST_F(PloLimitState, WithoutForcesOnlyTheToleranceBoundsTheUtilisation) {
  // f_tau = 100 / tolerance (at least 1e-6), f_sigma = 1e6.
  struct Case {
    double tolerance, f_tau, U;
  } cases[] = {{0.001, 1e5, 1e-5}, {1e-4, 1e6, 1e-6}, {1e-9, 1e8, 1e-6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tolerance);
    DWQB_PLO_Options o = Options();
    o.tolerance = c.tolerance;
    ASSERT_EQ(Run(Forces(0, 0, 0, 0, 0, 0, 0, 0), &o), 1);
    const int32_t expected = kRan | DWQB_PLO_Flag_No_Normal | DWQB_PLO_Flag_No_Shear | kNormal;
    EXPECT_EQ(r_.flags & expected, expected);
    EXPECT_DOUBLE_EQ(r_.f_sigma, 1e6);
    EXPECT_NEAR(r_.f_tau, c.f_tau, 1e-9 * c.f_tau);
    EXPECT_NEAR(r_.U, c.U, 1e-9 * c.U);
    EXPECT_EQ(r_.N, 0.0);
    EXPECT_EQ(r_.plane.curvature, 0.0);
  }
  // Default options give the default tolerance.
  ASSERT_EQ(Run(Forces(0, 0, 0, 0, 0, 0, 0, 0)), 1);
  EXPECT_NEAR(r_.U, 1e-5, 1e-14);
}

TEST_F(PloLimitState, NormalForceAloneAgainstTheAxialResistance) {
  for (double n : {0.5, -0.8, 1.25}) {
    SCOPED_TRACE(n);
    ASSERT_EQ(Run(Forces(n * kNpl, 0, 0, 0, 0, 0, 0, 0)), 1);
    EXPECT_EQ(r_.flags & (kRan | DWQB_PLO_Flag_No_Shear | kNormal),
              kRan | DWQB_PLO_Flag_No_Shear | kNormal);
    EXPECT_FALSE(r_.flags & DWQB_PLO_Flag_No_Normal);
    EXPECT_NEAR(r_.U, std::fabs(n), 0.01 * std::fabs(n));
    EXPECT_DOUBLE_EQ(r_.f_tau, 1e5);
    EXPECT_NEAR(r_.f_min, 1.0 / r_.U, 1e-9);
    // The limit state carries the axial resistance, without moments.
    EXPECT_NEAR(r_.N, n > 0 ? kNpl : -kNpl, 0.01 * kNpl);
    EXPECT_NEAR(r_.My, 0.0, 0.002 * kMpl);
    EXPECT_NEAR(r_.Mz, 0.0, 0.002 * kMpl);
    EXPECT_EQ(r_.Vz, 0.0);
  }
}

TEST_F(PloLimitState, NormalForceAndBendingFollowTheInteractionOfRolledISections) {
  const double A = Values()[DWQB_V_A];
  const double a = std::fmin((A - 2 * kB * kTf) / A, 0.5);
  // n at and just above a / 2, where the reduced moment falls below M_pl,y.
  for (double n : {0.0, 0.15, 0.2}) {
    SCOPED_TRACE(n);
    double MN = std::fmin(kMpl * (1 - n) / (1 - 0.5 * a), kMpl);
    const double share = 0.8; // the forces at 80 % of the limit state
    ASSERT_EQ(Run(Forces(share * n * kNpl, 0, 0, 0, share * MN, 0, 0, 0)), 1);
    EXPECT_NEAR(r_.U, share, 0.01 * share);
    // Limit-state forces lie on the same ray, scaled by the load factor.
    EXPECT_NEAR(r_.My, MN, 0.01 * MN);
    EXPECT_NEAR(r_.N, n * kNpl, 0.01 * kNpl);
    // The neutral axis is horizontal and shifts toward the tension side
    // (positive My puts +z in tension; N > 0 moves the axis down).
    EXPECT_NEAR(std::sin(r_.axis_angle), 0.0, 1e-6);
    if (n > 0)
      EXPECT_LT(r_.z0, 0.0);
    else
      EXPECT_NEAR(r_.z0, 0.0, 0.05);
  }
}

TEST_F(PloLimitState, ForcesInTurnedAxesAndAboutAReferencePoint) {
  // alpha = 90 degrees: M_z of the given axes is -M_y of the input axes.
  DWQB_PLO_Options o = Options();
  o.alpha = kPi / 2;
  ASSERT_EQ(Run(Forces(0, 0, 0, 0, 0, -0.6 * kMpl, 0, 0), &o), 1);
  EXPECT_NEAR(r_.U, 0.6, 0.006);
  EXPECT_NEAR(r_.Mz, -kMpl, 0.01 * kMpl);
  EXPECT_NEAR(r_.My, 0.0, 0.002 * kMpl);

  // A normal force about a point e below the centroid adds M_y = -e N about
  // the centroid; e is chosen so that the ray meets the interaction curve
  // at n = 0.2.
  const double A = Values()[DWQB_V_A];
  const double a = (A - 2 * kB * kTf) / A;
  const double e = kMpl * 0.8 / (1 - 0.5 * a) / (0.2 * kNpl);
  o = Options();
  o.z_ref = -e;
  ASSERT_EQ(Run(Forces(0.8 * 0.2 * kNpl, 0, 0, 0, 0, 0, 0, 0), &o), 1);
  EXPECT_NEAR(r_.U, 0.8, 0.008);
  EXPECT_NEAR(r_.N, 0.2 * kNpl, 0.01 * 0.2 * kNpl);
  // The limit moment about the reference point again vanishes.
  EXPECT_NEAR(r_.My, 0.0, 0.002 * kMpl);
}

TEST_F(PloLimitState, ShearAloneAgainstThePlasticShearResistance) {
  const double V = 0.5 * kVpl;
  ASSERT_EQ(Run(Forces(0, 0, V, 0, 0, 0, 0, 0)), 1);
  const int32_t expected = kRan | DWQB_PLO_Flag_No_Normal | kNormal;
  EXPECT_EQ(r_.flags & expected, expected);
  EXPECT_FALSE(r_.flags & DWQB_PLO_Flag_No_Shear);
  // The web carries V_z on its partial section, which lies between the
  // clear and the centre-line height of the web.
  const DWQB_PLO_Line_Result *web = Web();
  ASSERT_NE(web, nullptr);
  EXPECT_NEAR(web->shear.F_z, V, 1e-3 * V);
  EXPECT_GE(web->A, kHw * kTw);
  EXPECT_LE(web->A, (kH - kTf) * kTw);
  const double Vpl = web->A * kFy / std::sqrt(3.0);
  EXPECT_NEAR(r_.U, V / Vpl, 1e-6);
  EXPECT_DOUBLE_EQ(r_.f_sigma, 1e6);
  EXPECT_NEAR(r_.f_tau, Vpl / V, 1e-6);
  EXPECT_NEAR(r_.Vz, Vpl, 1e-6 * Vpl);
  EXPECT_EQ(r_.N, 0.0);
  EXPECT_EQ(r_.My, 0.0);
  EXPECT_EQ(r_.B, 0.0);
  EXPECT_EQ(r_.plane.curvature, 0.0);
  EXPECT_EQ(r_.axis_angle, 0.0);
}

TEST_F(PloLimitState, ShearReducesTheWebInTheCommonLoadFactor) {
  // V_z loads the web with tau = V / A_w and each flange half with the mean
  // of its linear shear flow; von Mises reduces the strengths for lambda V.
  const double Iy = Values()[DWQB_V_IY];
  const double V = 0.5 * kVpl, M = 0.8 * kMpl;
  ASSERT_EQ(Run(Forces(0, 0, V, 0, 0, 0, 0, 0)), 1);
  const double Aw = Web()->A; // the web's partial section
  const double rho_w = V / Aw * std::sqrt(3.0) / kFy;
  const double Fy_half = V * (kB / 2) * kTf * ((kH - kTf) / 2) / Iy * (kB / 2) / 2;
  const double rho_f = Fy_half / (kB / 2 * kTf) * std::sqrt(3.0) / kFy;
  auto Mpl_reduced = [&](double lambda) {
    double lw = std::fmin(lambda * rho_w, 1.0), lf = std::fmin(lambda * rho_f, 1.0);
    return kFy * (kB * kTf * (kH - kTf) * std::sqrt(1 - lf * lf) +
                  kTw * kHw * kHw / 4 * std::sqrt(1 - lw * lw));
  };
  double lo = 0.0, hi = 1.0 / rho_w; // lambda M = Mpl(lambda)
  for (int i = 0; i < 100; i++) {
    double mid = 0.5 * (lo + hi);
    (mid * M < Mpl_reduced(mid) ? lo : hi) = mid;
  }
  ASSERT_EQ(Run(Forces(0, 0, V, 0, M, 0, 0, 0)), 1);
  EXPECT_FALSE(r_.flags & (DWQB_PLO_Flag_No_Normal | DWQB_PLO_Flag_No_Shear));
  EXPECT_NEAR(r_.U, 1.0 / lo, 0.01 / lo);
  // Both load factors meet at the limit state.
  EXPECT_NEAR(r_.f_tau, r_.f_sigma, 0.002 * r_.f_tau);
  EXPECT_NEAR(r_.Vz, V * r_.f_tau, 1e-9 * V);
  EXPECT_NEAR(r_.My, M * r_.f_tau, 0.01 * M * r_.f_tau);
  // The limit laws stay in the section: the web's line has the reduced
  // strength for the final factor.
  Querschnitt *section = Get_DWQB_Plastic_Querschnitt();
  ASSERT_NE(section, nullptr);
  const DWQB_PLO_Line_Result *web = Web();
  ASSERT_NE(web, nullptr);
  Spannungsdehnungslinie *line = Find_Spannungsdehnungslinie(section, web->id);
  ASSERT_NE(line, nullptr);
  double l = r_.f_tau * web->shear.ratio, params[Law_Param_Count];
  ASSERT_EQ(Make_Bilinear_Law_Params(10 * kE, std::sqrt(1 - l * l) * 10 * kFy, 150.0, 0.0, params),
            1);
  for (int i = 0; i < Law_Param_Count; i++) EXPECT_NEAR(line->params[i], params[i], 1e-9) << i;
}

TEST_F(PloLimitState, SingleStepShearFactorWhenTheSectionHolds) {
  DWQB_PLO_Options o = Options();
  o.flags = DWQB_PLO_Single_Step;
  const double V = 0.25 * kVpl, M = 0.3 * kMpl;
  ASSERT_EQ(Run(Forces(0, 0, V, 0, M, 0, 0, 0), &o), 1);
  EXPECT_TRUE(r_.flags & DWQB_PLO_Flag_Single_Step);
  // 1 / r (about 4) is lifted to (sqrt(1 / r) - 1) / 2 + 1 (about 1.5).
  const double r = Web()->shear.ratio;
  EXPECT_NEAR(r, V / (Web()->A * kFy / std::sqrt(3.0)), 1e-9);
  EXPECT_NEAR(r_.f_tau, (std::sqrt(1 / r) - 1) / 2 + 1, 1e-9);
  const double u_tau = 1.0 / r_.f_tau, u_sigma = 1.0 / r_.f_sigma;
  EXPECT_NEAR(r_.U, std::sqrt(u_tau * u_tau + (1 - u_tau * u_tau) * u_sigma * u_sigma), 1e-9);
  EXPECT_LT(r_.U, 1.0);
  // The iterated state of the same forces is a little more favourable.
  const double single = r_.U;
  ASSERT_EQ(Run(Forces(0, 0, V, 0, M, 0, 0, 0)), 1);
  EXPECT_FALSE(r_.flags & DWQB_PLO_Flag_Single_Step);
  EXPECT_LT(r_.U, single);
  EXPECT_GT(r_.U, 0.3);
}

TEST_F(PloLimitState, WarpingEquilibriumFollowsTheCriterionAndTheOptions) {
  // I_w / I_T of this section exceeds 4.17e-7 L^2 up to L of about 1650 m.
  struct Case {
    int32_t flags;
    double length;
    bool without;
  } cases[] = {{0, 100.0, false},
               {0, 1e6, true},
               {DWQB_PLO_No_Warping, 100.0, true},
               {DWQB_PLO_Force_Warping, 1e6, false}};
  const int mode = Get_Querschnitt_Calc_Mode();
  double U0 = -1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.length);
    DWQB_PLO_Options o = Options();
    o.flags = c.flags;
    o.length = c.length;
    ASSERT_EQ(Run(Forces(0.1 * kNpl, 0, 0, 0, 0.5 * kMpl, 0, 0, 0), &o), 1);
    EXPECT_EQ((r_.flags & DWQB_PLO_Flag_No_Warping) != 0, c.without);
    // Without a bimoment the warping equilibrium changes nothing.
    if (U0 < 0) U0 = r_.U;
    EXPECT_NEAR(r_.U, U0, 0.002 * U0);
    EXPECT_NEAR(r_.B, 0.0, 1e-3 * kMpl * kH);
    EXPECT_EQ(Get_Querschnitt_Calc_Mode(), mode);
  }
}

TEST_F(PloLimitState, BimomentAgainstThePlasticBimomentOfTheFlanges) {
  // Each flange bends plastically about its own axis: B_pl = f_y tf b^2 / 4 (h - tf).
  const double Bpl = kFy * kTf * kB * kB / 4 * (kH - kTf);
  ASSERT_EQ(Run(Forces(0, 0, 0, 0, 0, 0, 0, 0.5 * Bpl)), 1);
  EXPECT_FALSE(r_.flags & (DWQB_PLO_Flag_No_Warping | DWQB_PLO_Flag_No_Normal));
  EXPECT_NEAR(r_.U, 0.5, 0.01);
  EXPECT_NEAR(r_.B, Bpl, 0.02 * Bpl);
  EXPECT_NEAR(r_.N, 0.0, 1e-3 * kNpl);
  EXPECT_NEAR(r_.My, 0.0, 1e-3 * kMpl);

  // Without warping equilibrium the bimoment does not enter the iteration.
  DWQB_PLO_Options o = Options();
  o.flags = DWQB_PLO_No_Warping;
  ASSERT_EQ(Run(Forces(0, 0, 0, 0, 0, 0, 0, 0.5 * Bpl), &o), 1);
  const int32_t expected =
      DWQB_PLO_Flag_No_Warping | DWQB_PLO_Flag_No_Normal | DWQB_PLO_Flag_No_Shear;
  EXPECT_EQ(r_.flags & expected, expected);
  EXPECT_NEAR(r_.U, 1e-5, 1e-12);

  // With bending, B of the result is that of the limit plane with the
  // warping planes active, near 0 for a plane without twist.
  ASSERT_EQ(Run(Forces(0, 0, 0, 0, 0.5 * kMpl, 0, 0, 0.5 * Bpl), &o), 1);
  EXPECT_NEAR(r_.U, 0.5, 0.005);
  EXPECT_NEAR(r_.B, 0.0, 1e-3 * Bpl);
}

TEST_F(PloLimitState, LineResultsAreReusedAndGrown) {
  // One record per top-level partial section, ascending line id.
  ASSERT_EQ(Run(Forces(0, 0, 0.3 * kVpl, 0, 0, 0, 0, 0)), 1);
  ASSERT_NE(lines_, nullptr);
  const int n = lines_->count;
  EXPECT_EQ(n, DWQB_Model_State.section.table.line_count);
  double area = 0;
  for (int i = 0; i < n; i++) {
    area += lines_->items[i].A;
    EXPECT_EQ(lines_->items[i].id, lines_->items[i].shear.id);
    if (i) {
      EXPECT_LT(lines_->items[i - 1].id, lines_->items[i].id);
    }
  }
  EXPECT_NEAR(area, Values()[DWQB_V_A], 1e-3 * area);

  // Enough capacity: filled in place.
  DWQB_PLO_Line_Results *kept = lines_;
  DWQB_PLO_Line_Result *items = lines_->items;
  ASSERT_EQ(Run(Forces(0, 0.3 * kVpl, 0, 0, 0, 0, 0, 0)), 1);
  EXPECT_EQ(lines_, kept);
  EXPECT_EQ(lines_->items, items);
  EXPECT_EQ(lines_->count, n);

  // Too little capacity: grown to the number of partial sections.
  lines_->capacity = 1;
  lines_->count = 0;
  ASSERT_EQ(Run(Forces(0, 0, 0.3 * kVpl, 0, 0, 0, 0, 0)), 1);
  EXPECT_EQ(lines_, kept);
  EXPECT_EQ(lines_->capacity, n);
  EXPECT_EQ(lines_->count, n);
}

TEST_F(PloLimitState, FailuresLeaveTheResultUnset) {
  DWQB_PLO_Material m = Material();
  DWQB_PLO_Forces f = Forces(100, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Calc_DWQB_PLO(&f, &m, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Calc_DWQB_PLO(nullptr, &m, nullptr, &r_, nullptr), 0);
  EXPECT_EQ(r_.U, -1.0);
  EXPECT_EQ(r_.flags, 0);
  EXPECT_EQ(Calc_DWQB_PLO(&f, nullptr, nullptr, &r_, nullptr), 0);
  EXPECT_EQ(r_.U, -1.0);

  // Without the extended analysis there is no engine section; a record
  // handed in is released and the reference cleared.
  ASSERT_EQ(Run(f), 1);
  ASSERT_NE(lines_, nullptr);
  Set_DWQB_Extended_Mode(0);
  EXPECT_EQ(Calc_DWQB_PLO(&f, &m, nullptr, &r_, &lines_), 0);
  EXPECT_EQ(lines_, nullptr);
  EXPECT_EQ(r_.U, -1.0);
  EXPECT_EQ(r_.flags, 0);
}

// ---------------------------------------------------------------- laws

// A shear result block with the given (line id, ratio) entries.
TSG_Shear_Result *Shear_Result(const std::vector<std::pair<int, double>> &entries) {
  size_t size = sizeof(TSG_Shear_Result) + entries.size() * sizeof(TSG_Shear_Stress);
  TSG_Shear_Result *s =
      static_cast<TSG_Shear_Result *>(Zek_Calloc(__FILE__, __LINE__, "test", 1, size));
  s->entries = reinterpret_cast<TSG_Shear_Stress *>(s + 1);
  s->count = s->capacity = (int32_t)entries.size();
  for (size_t i = 0; i < entries.size(); i++) {
    s->entries[i].id = entries[i].first;
    s->entries[i].ratio = entries[i].second;
  }
  return s;
}

class PloLaws : public PloLimitState {};

TEST_F(PloLaws, YieldStrengthOfEveryWallReducedForItsShearRatio) {
  DWQB_PLO_Material m = Material();
  m.plastic.eps_limit = 100.0;
  m.plastic.hardening = 0.02;
  m.plastic.extra_stiffness = 0.5;
  Querschnitt *section = Get_DWQB_Material_Querschnitt(&m.plastic);
  ASSERT_NE(section, nullptr);
  const int first = Get_Element_Id(&Get_Spannungsdehnungslinie(section, 0)->header);
  const int second = Get_Element_Id(&Get_Spannungsdehnungslinie(section, 1)->header);
  TSG_Shear_Result *s = Shear_Result({{first, 0.3}, {second, 2.0}, {9999, 0.5}});
  testing::internal::CaptureStderr();
  // factor 2: l = 0.6 for the first, limited to 0.9999995 for the second.
  EXPECT_EQ(Get_DWQB_PLO_TSG_Querschnitt(&m.plastic, s, 2.0), section);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "*** Get_DWQB_PLO_TSG_Querschnitt: Linie 9999 nicht gefunden !!!\n");
  const double Eh = 0.02 * 1000 * 10 * kFy / 100.0;
  struct Case {
    int id;
    double factor;
  } cases[] = {{first, 0.8}, {second, std::sqrt(1 - 0.9999995 * 0.9999995)}};
  for (const Case &c : cases) {
    double params[Law_Param_Count];
    ASSERT_EQ(Make_Bilinear_Law_Params(10 * kE, c.factor * 10 * kFy, 100.0, Eh, params), 1);
    const Spannungsdehnungslinie *line = Find_Spannungsdehnungslinie(section, c.id);
    for (int i = 0; i < Law_Param_Count; i++) EXPECT_NEAR(line->params[i], params[i], 1e-9) << i;
  }
  // A fully sheared wall keeps about 0.001 f_y.
  EXPECT_NEAR(cases[1].factor, 0.001, 1e-6);
  Law_Options options;
  Get_Querschnitt_Law_Options(section, &options);
  EXPECT_TRUE(options.flags & Law_Residual_Stiffness);
  EXPECT_EQ(options.factor, 0.5);
  // Without a shear result the section is returned untouched.
  EXPECT_EQ(Get_DWQB_PLO_TSG_Querschnitt(&m.plastic, nullptr, 1.0), section);
  EXPECT_EQ(Get_DWQB_PLO_TSG_Querschnitt(nullptr, s, 1.0), nullptr);
  Free_TSG_Result(s);
}

TEST_F(PloLaws, LoadFactorOfOneShearFactor) {
  DWQB_PLO_Material m = Material();
  TSG_Shear_Result *s = Shear_Result({});
  Iteration_Options it = {1e-4, 100};
  Load_Factor_Result R;
  int32_t fl = -1;
  struct Case {
    DWQB_PLO_Forces f;
    int warping;
    int32_t fl;
    double load_factor;
  } cases[] = {
      // The moments enter in kNm.
      {Forces(0, 0, 0, 0, 0.5 * kMpl, 0, 0, 0), 0, 0x1000001, 2.0},
      {Forces(0.25 * kNpl, 0, 0, 0, 0, 0, 0, 0), 1, 0x1000001, 4.0},
      // A bimoment alone vanishes without the warping flag.
      {Forces(0, 0, 0, 0, 0, 0, 0, 1e4), 0, 0x1001001, 1e6},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
    const Case &c = cases[i];
    SCOPED_TRACE(i);
    memset(&R, 0, sizeof(R));
    ASSERT_EQ(Calc_DWQB_PLO_Load_Factor(&c.f, &m.plastic, &it, 0.0, c.warping, s, 1.0, &R,
                                        c.warping ? 4 : 0, &fl),
              1);
    EXPECT_EQ(fl, c.fl);
    EXPECT_NEAR(R.load_factor, c.load_factor, 0.01 * c.load_factor);
  }
  // No section without a material.
  DWQB_PLO_Forces f = Forces(1, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Calc_DWQB_PLO_Load_Factor(&f, nullptr, &it, 0.0, 0, s, 1.0, &R, 0, &fl), 0);
  EXPECT_EQ(fl, 0);
  Free_TSG_Result(s);
}

// ---------------------------------------------------------------- hooks

struct Hook_Log {
  int creates = 0, releases = 0, solves = 0;
  void *released = nullptr;
  bool fail = false;
  int handles[4] = {};
};

void *Test_Create(const void *, void *user) {
  Hook_Log *log = static_cast<Hook_Log *>(user);
  if (log->fail) return nullptr;
  return &log->handles[log->creates++ % 4];
}
int Test_Solve(void *handle, const void *, const void *, const void *, void *, void *, void *user) {
  Hook_Log *log = static_cast<Hook_Log *>(user);
  log->solves++;
  return handle ? 7 : 3;
}
void Test_Release(void *handle, void *user) {
  Hook_Log *log = static_cast<Hook_Log *>(user);
  log->releases++;
  log->released = handle;
}

class PloHooks : public ::testing::Test {
protected:
  void SetUp() override {
    extended_ = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(1);
    hooks_.create = Test_Create;
    hooks_.solve = Test_Solve;
    hooks_.release = Test_Release;
    hooks_.user = &log_;
  }
  void TearDown() override {
    Clear_DWQB_PLO_Hooks();
    Register_DWQB_PLO_Hooks(before_);
    Set_DWQB_Extended_Mode(extended_);
  }
  DWQB_Plastic_Material Fy(double fy) {
    DWQB_Plastic_Material m = {fy, kE, 0, 0, 0};
    return m;
  }
  Hook_Log log_;
  DWQB_PLO_Hooks hooks_;
  DWQB_PLO_Hooks *before_ = nullptr;
  int32_t extended_ = 0;
};

TEST_F(PloHooks, NoneRegisteredGivesNoHandleAndNoSolve) {
  before_ = Register_DWQB_PLO_Hooks(nullptr);
  DWQB_Plastic_Material m = Fy(23.5);
  EXPECT_EQ(Get_DWQB_PLO_Handle(&m), nullptr);
  EXPECT_EQ(Call_DWQB_PLO_Solve(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(PloHooks, HandleKeptPerYieldStrengthAndReleasedOnClear) {
  before_ = Register_DWQB_PLO_Hooks(&hooks_);
  EXPECT_EQ(Register_DWQB_PLO_Hooks(&hooks_), &hooks_);
  DWQB_Plastic_Material a = Fy(23.5), b = Fy(35.5);
  EXPECT_EQ(Get_DWQB_PLO_Handle(nullptr), nullptr);
  void *h = Get_DWQB_PLO_Handle(&a);
  EXPECT_EQ(h, &log_.handles[0]);
  EXPECT_EQ(Get_DWQB_PLO_Handle(&a), h);
  EXPECT_EQ(log_.creates, 1);
  EXPECT_EQ(Call_DWQB_PLO_Solve(h, nullptr, nullptr, nullptr, nullptr, nullptr), 7);
  EXPECT_EQ(log_.solves, 1);

  // Another f_y releases the handle and creates a new one.
  void *g = Get_DWQB_PLO_Handle(&b);
  EXPECT_EQ(log_.releases, 1);
  EXPECT_EQ(log_.released, h);
  EXPECT_EQ(g, &log_.handles[1]);

  // Clearing the model releases the current handle.
  Clear_DWQB_Model();
  EXPECT_EQ(log_.releases, 2);
  EXPECT_EQ(log_.released, g);
  EXPECT_EQ(DWQB_Model_State.plastic_handle, nullptr);
  EXPECT_EQ(Get_DWQB_PLO_Handle(&b), &log_.handles[2]);

  // Without the extended analysis no handle is handed out.
  Set_DWQB_Extended_Mode(0);
  EXPECT_EQ(Get_DWQB_PLO_Handle(&b), nullptr);
  EXPECT_EQ(log_.creates, 3);
}

TEST_F(PloHooks, FailedCreateIsRememberedUntilTheYieldStrengthChanges) {
  before_ = Register_DWQB_PLO_Hooks(&hooks_);
  DWQB_Plastic_Material a = Fy(27.5), b = Fy(23.5);
  log_.fail = true;
  EXPECT_EQ(Get_DWQB_PLO_Handle(&a), nullptr);
  log_.fail = false;
  EXPECT_EQ(Get_DWQB_PLO_Handle(&a), nullptr); // not asked again
  EXPECT_EQ(log_.creates, 0);
  EXPECT_EQ(Get_DWQB_PLO_Handle(&b), &log_.handles[0]);
  EXPECT_EQ(log_.releases, 0); // nothing to release
}

} // namespace
