// Partial-internal-forces method: plastic resistances and combined cases of
// I sections, circular tubes and flat bars against closed forms worked out
// by hand; the load factor search; the preparation from section requests.
#include "orvantextr/tsv.h"

#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/section_descriptor.h"

namespace {

const double fy = 23.5; // kN/cm²
const double limits[2] = {fy, fy};
const double sqrt3 = std::sqrt(3.0);
const double pi = 3.14159265358979323846;

// Partial-section input of a doubly symmetric I section h x b, web tw,
// flanges tf (cm), its reference point and centroid at the origin.
TSV_Input I_Input(double h, double b, double tw, double tf) {
  TSV_Input in;
  memset(&in, 0, sizeof(in));
  in.shape = 3;
  in.geo[TSV_UPPER_Z] = -(h - tf) / 2;
  in.geo[TSV_LOWER_Z] = (h - tf) / 2;
  in.geo[TSV_UPPER_W] = in.geo[TSV_LOWER_W] = b;
  in.geo[TSV_UPPER_T] = in.geo[TSV_LOWER_T] = tf;
  in.geo[TSV_WEB_H] = h - 2 * tf;
  in.geo[TSV_WEB_T] = tw;
  return in;
}

TSV_Input Single_Input(int shape, double h, double t) {
  TSV_Input in;
  memset(&in, 0, sizeof(in));
  in.shape = shape;
  in.geo[TSV_WEB_H] = h;
  in.geo[TSV_WEB_T] = t;
  return in;
}

struct Forces {
  double f[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  Forces &N(double v) { return f[TSV_N] = v, *this; }
  Forces &Vy(double v) { return f[TSV_VY] = v, *this; }
  Forces &Vz(double v) { return f[TSV_VZ] = v, *this; }
  Forces &T(double v) { return f[TSV_T] = v, *this; }
  Forces &My(double v) { return f[TSV_MY] = v, *this; }
  Forces &Mz(double v) { return f[TSV_MZ] = v, *this; }
  Forces &B(double v) { return f[TSV_B] = v, *this; }
};

TSV_Result Run_Once(const TSV_Input &in, const Forces &F) {
  TSV_Result r;
  Check_TSV_Parts(&r, limits, &in, F.f);
  return r;
}

TSV_Result Search(const TSV_Input &in, const Forces &F) {
  TSV_Result r;
  EXPECT_EQ(1, Search_TSV_Load_Factor(F.f, limits, &in, &r));
  return r;
}

// I 300 x 150, web 7 mm, flanges 10 mm, as rectangles.
const double h = 30, b = 15, tw = 0.7, tf = 1.0;
const double hw = h - 2 * tf;                     // 28
const double Af = b * tf, Aw = hw * tw;           // 15, 19.6
const double A = 2 * Af + Aw;                     // 49.6
const double a = (h - tf) / 2;                    // lever of a flange, 14.5
const double Wpl = 2 * Af * a + tw * hw * hw / 4; // 572.2
const double Npl = A * fy, Mpl = Wpl * fy, Vpl = Aw * fy / sqrt3;
const uint32_t all_I = 0x1000000 | 0x700000 | 0x1f;

TEST(TsvISection, PlasticResistances) {
  TSV_Input in = I_Input(h, b, tw, tf);
  TSV_Result r = Run_Once(in, Forces().N(500));
  EXPECT_EQ(all_I, r.flags);
  EXPECT_NEAR(Npl, r.N_max, 1e-9);
  EXPECT_NEAR(-Npl, r.N_min, 1e-9);
  EXPECT_EQ(0.0, r.U_V);
  EXPECT_EQ(1.0, r.rho_s);
  EXPECT_NEAR(500 / Npl, r.U_N, 1e-12);
  EXPECT_NEAR(500 / Npl, r.U, 1e-12);
  r = Run_Once(in, Forces().N(-500));
  EXPECT_NEAR(500 / Npl, r.U_N, 1e-12);

  r = Run_Once(in, Forces().My(-6000));
  EXPECT_NEAR(Mpl, r.M_max, 1e-9);
  EXPECT_NEAR(-Mpl, r.M_min, 1e-9);
  EXPECT_NEAR(6000 / Mpl, r.U_My, 1e-12);
  EXPECT_NEAR(6000 / Mpl, r.U, 1e-12);

  r = Run_Once(in, Forces().Vz(150));
  EXPECT_NEAR(150 / Vpl, r.U_V_s, 1e-12);
  EXPECT_NEAR(150 / Vpl, r.U, 1e-12);
  EXPECT_NEAR(std::sqrt(1 - std::pow(150 / Vpl, 2)), r.rho_s, 1e-12);
  EXPECT_EQ(1.0, r.rho_o);
  EXPECT_DOUBLE_EQ(fy, r.fy);
  EXPECT_DOUBLE_EQ(fy / sqrt3, r.tau_R);
}

// Closed form of the rectangle model under N, V_z and M_y: the web's yield
// strength reduced by its shear, the flanges carrying their full N_pl.
double I_Hand_Utilisation(double lambda, double N, double Vz, double My, double *UV, double *UN,
                          double *UM) {
  double uv = sqrt3 * (lambda * Vz / Aw) / fy;
  double Ns = Aw * fy * std::sqrt(1 - uv * uv), Nf = Af * fy;
  double n = lambda * N;
  double un = n / (2 * Nf + Ns);
  double um = lambda * My / (2 * Nf * a + hw * (Ns * Ns - n * n) / (4 * Ns));
  if (UV) *UV = uv, *UN = un, *UM = um;
  return std::max(uv, std::max(un, um));
}

TEST(TsvISection, CombinedCaseAndLoadFactor) {
  TSV_Input in = I_Input(h, b, tw, tf);
  Forces F = Forces().N(300).Vz(100).My(8000);
  double UV, UN, UM;
  double U0 = I_Hand_Utilisation(1, 300, 100, 8000, &UV, &UN, &UM);
  TSV_Result r = Run_Once(in, F);
  EXPECT_EQ(all_I, r.flags);
  EXPECT_NEAR(UV, r.U_V, 1e-12);
  EXPECT_NEAR(UN, r.U_N, 1e-12);
  EXPECT_NEAR(UM, r.U_My, 1e-12);
  EXPECT_NEAR(U0, r.U, 1e-12);
  EXPECT_NEAR(0.6818, U0, 1e-4);

  // The search reports 1/lambda with the utilisation at lambda within the
  // acceptance band around 0.9975; shear and N make it grow faster than
  // lambda, so the reciprocal lies above the direct value.
  r = Search(in, F);
  ASSERT_TRUE(r.flags & 0x1000000);
  double lambda = 1 / r.U;
  double U_at = I_Hand_Utilisation(lambda, 300, 100, 8000, nullptr, nullptr, nullptr);
  EXPECT_GE(U_at, 0.995 - 1e-9);
  EXPECT_LE(U_at, 1.0 + 1e-9);
  EXPECT_GT(r.U, U0);
  // The final run is the one at the limit.
  EXPECT_NEAR(300 * lambda, r.N, 1e-6 * 300);
}

TEST(TsvISection, SearchStartAndNoSearchNearOne) {
  TSV_Input in = I_Input(h, b, tw, tf);
  // 0.997 lies within the band: the direct run stands.
  TSV_Result r = Search(in, Forces().N(0.997 * Npl));
  EXPECT_NEAR(0.997, r.U, 1e-12);
  EXPECT_NEAR(0.997 * Npl, r.N, 1e-9);
  // 0.5 is linear in lambda: 1/lambda within the band around 0.5.
  r = Search(in, Forces().N(0.5 * Npl));
  EXPECT_GE(r.U, 0.5 - 1e-12);
  EXPECT_LE(r.U, 0.5 * 0.9975 / 0.995 + 1e-12);
  double lambda = r.N / (0.5 * Npl);
  EXPECT_NEAR(1 / lambda, r.U, 0.5 * 0.003);
  // Very small utilisations are not searched.
  r = Search(in, Forces().N(0.004 * Npl));
  EXPECT_NEAR(0.004, r.U, 1e-12);
}

TEST(TsvISection, OverloadsFoundBySearch) {
  TSV_Input in = I_Input(h, b, tw, tf);
  // Normal force 1.5 N_pl: the direct run stops at the normal force.
  TSV_Result r = Run_Once(in, Forces().N(1.5 * Npl));
  EXPECT_EQ(0x700000u | 0x13, r.flags);
  EXPECT_NEAR(1.5, r.U_N, 1e-12);
  r = Search(in, Forces().N(1.5 * Npl));
  EXPECT_TRUE(r.flags & 0x1000000);
  EXPECT_NEAR(1.5, r.U, 1.5 * 0.003);
  EXPECT_GT(r.U, 1.0);

  // Shear twice the web's resistance stops the run before anything else.
  r = Run_Once(in, Forces().Vz(2 * Vpl).N(100));
  EXPECT_EQ(0x700010u, r.flags);
  EXPECT_NEAR(2.0, r.U_V, 1e-12);
  EXPECT_EQ(0.0, r.U_N);
  r = Search(in, Forces().Vz(2 * Vpl));
  EXPECT_NEAR(2.0, r.U, 2 * 0.003);

  // A moment beyond M_pl: all bits but the moment's.
  r = Run_Once(in, Forces().My(1.2 * Mpl));
  EXPECT_EQ(0x700017u, r.flags);
  EXPECT_NEAR(1.2, r.U_My, 1e-12);
}

TEST(TsvISection, FlangeForcesFromMzTorsionAndBimoment) {
  TSV_Input in = I_Input(h, b, tw, tf);
  const double hf = 2 * a, Mf_pl = b * b * tf * fy / 4; // flange in its plane
  // M_z: each flange takes half, with its own plastic moment.
  TSV_Result r = Run_Once(in, Forces().Mz(500));
  EXPECT_NEAR(250, r.MSa_o, 1e-9);
  EXPECT_NEAR(250, r.MSa_u, 1e-9);
  EXPECT_NEAR(250 / Mf_pl, r.U_MS, 1e-12);
  EXPECT_NEAR(250 / Mf_pl, r.U, 1e-12);
  // Bimoment: opposite flange moments B/h_f.
  r = Run_Once(in, Forces().B(3000));
  EXPECT_NEAR(-3000 / hf, r.MSa_o, 1e-9);
  EXPECT_NEAR(3000 / hf, r.MSa_u, 1e-9);
  EXPECT_NEAR(3000 / hf / Mf_pl, r.U_MS, 1e-12);
  // V_y: split equally between the flanges.
  r = Run_Once(in, Forces().Vy(60));
  EXPECT_NEAR(30, r.V_o, 1e-9);
  EXPECT_NEAR(30, r.V_u, 1e-9);
  EXPECT_NEAR(sqrt3 * (30 / Af) / fy, r.U_V_o, 1e-12);
  // St. Venant torsion shared by A t²: flanges 15, web 19.6*0.49.
  double T = 40, IT = 2 * 15 + 19.6 * 0.49;
  r = Run_Once(in, Forces().T(T));
  EXPECT_NEAR(T * 15 / IT, r.Mxp_o, 1e-9);
  EXPECT_NEAR(T * 9.604 / IT, r.Mxp_s, 1e-9);
  double tauT = 2 * r.Mxp_s / ((2 * hw - tw) * tw * tw);
  EXPECT_NEAR(sqrt3 * 2 * tauT / fy, r.U_V_s, 1e-12);
}

TEST(TsvISection, PrincipalAngleAndOffsetCentroid) {
  TSV_Input in = I_Input(h, b, tw, tf);
  // Principal axes turned by 90 degrees: M_z acts as M_y'.
  in.alpha = pi / 2;
  TSV_Result r = Run_Once(in, Forces().Mz(0.5 * Mpl));
  EXPECT_NEAR(0.5, r.U_My, 1e-9);
  // N at a centroid 2 cm below the reference point: the moment 2N about the
  // reference and about the parts' centroid.
  in.alpha = 0;
  in.zc = 2;
  r = Run_Once(in, Forces().N(200));
  EXPECT_NEAR(400, r.My_ref, 1e-9);
  EXPECT_NEAR(400, r.My_s, 1e-9);
  double Ns = Aw * fy, n = 200;
  EXPECT_NEAR(400 / (2 * Af * fy * a + hw * (Ns * Ns - n * n) / (4 * Ns)), r.U_My, 1e-12);
}

// Circular tube D 20 cm, wall 1 cm.
const double D = 20, t_tube = 1;
const double R = D / 2, Ri = R - t_tube;
const double A_tube = pi * (R * R - Ri * Ri);
const double Wpl_tube = (std::pow(D, 3) - std::pow(D - 2 * t_tube, 3)) / 6;
const double Av_tube = 2 * A_tube / pi;

TEST(TsvTube, PlasticResistancesAndInteraction) {
  TSV_Input in = Single_Input(1, D, t_tube);
  TSV_Result r = Run_Once(in, Forces().N(400));
  EXPECT_EQ(0x1c0001fu, r.flags);
  EXPECT_NEAR(A_tube * fy, r.N_max, 1e-9);
  EXPECT_NEAR(400 / (A_tube * fy), r.U_N, 1e-12);
  EXPECT_NEAR(400 / (A_tube * fy), r.U, 1e-12);

  r = Run_Once(in, Forces().My(3000).Mz(4000)); // resultant 5000
  EXPECT_NEAR(Wpl_tube * fy, r.M_max, 1e-9);
  EXPECT_NEAR(5000 / (Wpl_tube * fy), r.U_My, 1e-12);

  r = Run_Once(in, Forces().Vy(120).Vz(160)); // resultant 200
  EXPECT_NEAR(200 / (Av_tube * fy / sqrt3), r.U_V, 1e-12);
  // Torsion: tau = 3 T / (2 pi (R³ - Ri³)).
  r = Run_Once(in, Forces().T(1000));
  EXPECT_NEAR(sqrt3 * 3 * 1000 / (2 * pi * (R * R * R - Ri * Ri * Ri)) / fy, r.U_V, 1e-12);

  // n = 0.5: moment limit sin(pi/4) M_pl; at that moment U = 1.
  double Mlim = std::sin(pi / 4) * Wpl_tube * fy;
  r = Run_Once(in, Forces().N(0.5 * A_tube * fy).My(Mlim));
  EXPECT_NEAR(Mlim, r.M_max, 1e-9);
  EXPECT_NEAR(1.0, r.U_My, 1e-12);
  EXPECT_NEAR(1.0, r.U, 1e-12);

  // Shear reduces the yield strength of N and M alike.
  double uv = 0.6, V = uv * Av_tube * fy / sqrt3;
  r = Run_Once(in, Forces().Vz(V).N(0.4 * A_tube * fy));
  EXPECT_NEAR(0.8, r.rho_s, 1e-12);
  EXPECT_NEAR(0.5, r.U_N, 1e-12);

  // A round bar is a tube with its radius as wall.
  TSV_Input bar = Single_Input(14, 10, 5);
  r = Run_Once(bar, Forces().My(1000));
  EXPECT_NEAR(1000 / (std::pow(10.0, 3) / 6 * fy), r.U, 1e-12);
}

// Flat bar 200 x 20 mm, the long side upright.
const double wb = 20, tb = 2;
const double Nb = wb * tb * fy, Mb_y = tb * wb * wb / 4 * fy, Mb_z = wb * tb * tb / 4 * fy;

TEST(TsvFlatBar, ResistancesAndInteraction) {
  TSV_Input in = Single_Input(15, wb, tb);
  TSV_Result r = Run_Once(in, Forces().N(0.3 * Nb));
  EXPECT_EQ(0x148001fu, r.flags);
  EXPECT_NEAR(Nb, r.N_max, 1e-9);
  EXPECT_NEAR(0.3, r.U, 1e-12);
  r = Run_Once(in, Forces().My(0.4 * Mb_y));
  EXPECT_NEAR(0.4, r.U, 1e-12);
  EXPECT_NEAR(0.4, r.U_My, 1e-12);
  r = Run_Once(in, Forces().Mz(0.4 * Mb_z));
  EXPECT_NEAR(0.4, r.U, 1e-12);
  r = Run_Once(in, Forces().Vz(0.5 * wb * tb * fy / sqrt3));
  EXPECT_NEAR(0.5, r.U, 1e-12);
  // The N-M interaction of a rectangle, M/M_pl = 1 - n², is the limit.
  r = Run_Once(in, Forces().N(0.6 * Nb).My(0.64 * Mb_y));
  EXPECT_NEAR(1.0, r.U, 1e-12);
  // Pure torsion.
  double T = 300;
  r = Run_Once(in, Forces().T(T));
  EXPECT_NEAR(sqrt3 * 2 * 2 * T / ((2 * wb - tb) * tb * tb * fy), r.U_V, 1e-12);
}

TEST(TsvFlatBar, SidesExchangedWithTheirMoments) {
  // The same bar lying flat: the long side is horizontal, M_z bends it about
  // its strong axis.
  TSV_Input in = Single_Input(15, tb, wb);
  TSV_Result r = Run_Once(in, Forces().Mz(0.5 * Mb_y));
  EXPECT_NEAR(0.5, r.U, 1e-12);
  EXPECT_NEAR(0.5, r.U_MS, 1e-12);
  EXPECT_NEAR(0.5, r.U_My, 1e-12);
  r = Run_Once(in, Forces().My(0.5 * Mb_z));
  EXPECT_NEAR(0.5, r.U, 1e-12);
  r = Run_Once(in, Forces().N(0.6 * Nb).Mz(0.64 * Mb_y));
  EXPECT_NEAR(1.0, r.U, 1e-12);
}

TEST(TsvFlatBar, HugeUtilisationIsTraced) {
  TSV_Input in = Single_Input(15, wb, tb);
  testing::internal::CaptureStdout();
  TSV_Result r = Search(in, Forces().N(2e6 * Nb));
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NEAR(2e6, r.U, 2e6 * 0.003);
  EXPECT_EQ("tsv: result->U > 0.99e6\n", out);
  testing::internal::CaptureStdout();
  Search(in, Forces().N(2 * Nb));
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST(TsvShapes, UnknownShapeAndZeroStrength) {
  TSV_Input in = Single_Input(4, 20, 1);
  TSV_Result r;
  Forces F = Forces().N(100);
  EXPECT_EQ(0, Search_TSV_Load_Factor(F.f, limits, &in, &r));
  EXPECT_EQ(0u, r.flags);
  EXPECT_EQ(0, Search_TSV_Load_Factor(nullptr, limits, &in, &r));
  // Without strength the parts carry nothing: no U, rho 1.
  TSV_Input I = I_Input(h, b, tw, tf);
  double zero[2] = {0, 0};
  Check_TSV_Parts(&r, zero, &I, Forces().Vz(10).f);
  EXPECT_EQ(0.0, r.U_V);
  EXPECT_EQ(1.0, r.rho_s);
  // A T section (one flange): the flange takes V_y alone.
  TSV_Input T = I;
  T.shape = 2;
  T.geo[TSV_LOWER_W] = T.geo[TSV_LOWER_T] = 0;
  r = Run_Once(T, Forces().Vy(20));
  EXPECT_EQ(0x500000u, r.flags & 0x700000);
  EXPECT_NEAR(20, r.V_o, 1e-12);
  EXPECT_EQ(0.0, r.V_u);
}

// ---------------------------------------------------------------- requests

struct Request_Fixture {
  Section_Request request;
  Section_Check_Block block;
  char text[41];
  Request_Fixture(int32_t code, const float *dims, int n) {
    memset(&request, 0, sizeof(request));
    memset(&block, 0, sizeof(block));
    request.grade_id = 0x10000; // S235
    request.code = code;
    for (int i = 0; i < n; i++) block.dims[i] = dims[i];
    snprintf(text, sizeof(text), "%-40s", "");
  }
};

TEST(TsvSection, PreparesParametricISection) {
  const float dims[4] = {30, 15, 0.7f, 1.0f};
  Request_Fixture f(1, dims, 4);
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(3, Prepare_TSV_Section(1, &f.request, &f.block, f.text, 0));
  EXPECT_EQ(0x1000013u, f.block.section_kind_word);
  const float *rec = f.block.tsv_record;
  EXPECT_FLOAT_EQ(-14.5f, rec[TSV_UPPER_Z]);
  EXPECT_FLOAT_EQ(14.5f, rec[TSV_LOWER_Z]);
  EXPECT_FLOAT_EQ(15.0f, rec[TSV_UPPER_W]);
  EXPECT_FLOAT_EQ(28.0f, rec[TSV_WEB_H]);
  EXPECT_FLOAT_EQ(0.7f, rec[TSV_WEB_T]);
  // alpha_pl,y: M_pl of the rectangles over the elastic moment of the section.
  const double *v = DWQB_Model_State.section.values.v;
  double Wel = std::min(std::fabs(v[DWQB_V_WU_VMAX]), std::fabs(v[DWQB_V_WU_VMIN]));
  ASSERT_GT(Wel, 0);
  EXPECT_NEAR(Wpl / Wel, rec[TSV_ALPHA_PL_Y], 0.003 * Wpl / Wel);
  EXPECT_GT(rec[TSV_ALPHA_PL_Y], 1.05);
  EXPECT_GT(rec[TSV_ALPHA_PL_Z], 1.2);

  // The method on the prepared section: pure N against A f_y.
  TSV_Result r;
  Forces F = Forces().N(0.997 * Npl);
  ASSERT_EQ(1, Calc_TSV_Section(F.f, limits, &f.request, &f.block, f.text, &r));
  EXPECT_NEAR(0.997, r.U, 1e-6);
  EXPECT_NEAR(Npl, r.N_max, 1e-4);
}

TEST(TsvSection, PreparesFlatBarAndTube) {
  // Rectangle: the plastic shape factors are 1.5 about both axes.
  const float bar[2] = {20, 2};
  Request_Fixture f(11, bar, 2);
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(3, Prepare_TSV_Section(1, &f.request, &f.block, f.text, 0));
  EXPECT_EQ(0x100001fu, f.block.section_kind_word);
  EXPECT_FLOAT_EQ(20.0f, f.block.tsv_record[TSV_WEB_H]);
  EXPECT_FLOAT_EQ(2.0f, f.block.tsv_record[TSV_WEB_T]);
  EXPECT_NEAR(1.5, f.block.tsv_record[TSV_ALPHA_PL_Y], 1.5 * 0.003);
  EXPECT_NEAR(1.5, f.block.tsv_record[TSV_ALPHA_PL_Z], 1.5 * 0.003);

  const float tube[4] = {20, 0, 1, 0};
  Request_Fixture g(7, tube, 4);
  ASSERT_EQ(3, Prepare_TSV_Section(1, &g.request, &g.block, g.text, 0));
  EXPECT_EQ(0x1000011u, g.block.section_kind_word);
  EXPECT_FLOAT_EQ(20.0f, g.block.tsv_record[TSV_WEB_H]);
  EXPECT_FLOAT_EQ(1.0f, g.block.tsv_record[TSV_WEB_T]);
  const double *v = DWQB_Model_State.section.values.v;
  double Wel = std::min(std::fabs(v[DWQB_V_WU_VMAX]), std::fabs(v[DWQB_V_WU_VMIN]));
  ASSERT_GT(Wel, 0);
  EXPECT_NEAR(Wpl_tube / Wel, g.block.tsv_record[TSV_ALPHA_PL_Y], 0.003 * Wpl_tube / Wel);
}

TEST(TsvSection, RefusedSections) {
  const float rhs[4] = {20, 10, 1, 1};
  Request_Fixture f(4, rhs, 4); // rectangular tube: not a shape of the method
  f.block.section_kind_word = 0x1000013;
  f.block.tsv_record[3] = 5;
  EXPECT_EQ(2, Prepare_TSV_Section(1, &f.request, &f.block, f.text, 0));
  EXPECT_EQ(0u, f.block.section_kind_word);
  EXPECT_EQ(0.0f, f.block.tsv_record[3]);
  f.request.code = 99;
  EXPECT_EQ(2, Prepare_TSV_Section(1, &f.request, &f.block, f.text, 0));
  EXPECT_EQ(2, Prepare_TSV_Section(1, nullptr, &f.block, f.text, 0));
  EXPECT_EQ(2, Prepare_TSV_Section(1, &f.request, nullptr, f.text, 0));
  EXPECT_EQ(2, Prepare_TSV_Section(1, &f.request, &f.block, nullptr, 0));

  // Catalogue profiles: a rectangular hollow family is refused, and so is a
  // catalogue result that the profile lookup does not confirm.
  Temp_Dir dir;
  Scoped_Env data("DATA", dir.path().c_str());
  Request_Fixture c(0, rhs, 0);
  c.request.catalogue = 17;
  snprintf(c.text, sizeof(c.text), "%-40s", "    RRO 100x5");
  EXPECT_EQ(2, Prepare_TSV_Section(1, &c.request, &c.block, c.text, 0));
  snprintf(c.text, sizeof(c.text), "%-40s", "    IPE300");
  EXPECT_EQ(2, Prepare_TSV_Section(1, &c.request, &c.block, c.text, 0));
}

TEST(TsvSection, PreparesRolledProfile) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  float values[40];
  char code[8];
  int32_t number = Get_Profil_Record("IPE300", values, code);
  if (number <= 0 || number >= 65536) GTEST_SKIP() << "no PROFIL file";
  const float none[1] = {0};
  Request_Fixture f(0, none, 0);
  f.request.catalogue = number;
  snprintf(f.text, sizeof(f.text), "%-40s", "    IPE300");
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(3, Prepare_TSV_Section(1, &f.request, &f.block, f.text, 0));
  EXPECT_EQ(0x1000013u, f.block.section_kind_word);
  // The rolled double-T takes the distance of the flange centres as web.
  const double H = values[0], Bf = values[1], Tw = values[2], Tf = values[3];
  const float *rec = f.block.tsv_record;
  EXPECT_FLOAT_EQ((float)(H - Tf), rec[TSV_WEB_H]);
  EXPECT_FLOAT_EQ((float)(-(H - Tf) / 2), rec[TSV_UPPER_Z]);
  EXPECT_FLOAT_EQ((float)Bf, rec[TSV_LOWER_W]);
  EXPECT_FLOAT_EQ((float)Tw, rec[TSV_WEB_T]);
  double Wpl_rect = 2 * Bf * Tf * (H - Tf) / 2 + Tw * (H - Tf) * (H - Tf) / 4;
  const double *v = DWQB_Model_State.section.values.v;
  double Wel = std::min(std::fabs(v[DWQB_V_WU_VMAX]), std::fabs(v[DWQB_V_WU_VMIN]));
  ASSERT_GT(Wel, 0);
  EXPECT_NEAR(Wpl_rect / Wel, rec[TSV_ALPHA_PL_Y], 0.003 * Wpl_rect / Wel);

  // A catalogue result that the lookup does not confirm is refused.
  f.request.catalogue = number + 1;
  EXPECT_EQ(2, Prepare_TSV_Section(1, &f.request, &f.block, f.text, 0));
}

// ---------------------------------------------------------------- line model

int Test_Solve_Calls = 0;
int Test_Solve(void *, const void *, const void *forces, const void *, void *result, void *,
               void *) {
  Test_Solve_Calls++;
  TSV_Line_Result *r = (TSV_Line_Result *)result;
  r->U_pl = ((const double *)forces)[0];
  return 1;
}

TEST(TsvLineModel, NoHookComputesNothing) {
  TSV_Line_Result r;
  memset(&r, 0x55, sizeof(r));
  Forces F = Forces().N(10);
  EXPECT_EQ(0, Calc_TSV_Ex_Section(F.f, limits, nullptr, &r, nullptr));
  EXPECT_EQ(0u, r.flags);
  EXPECT_EQ(-1.0, r.U_pl);
  EXPECT_EQ(0.0, r.f_pl);
  EXPECT_EQ(nullptr, r.lines);
  EXPECT_EQ(0, Calc_TSV_Ex_Section(F.f, limits, nullptr, nullptr, nullptr));

  // A registered hook answers in its place.
  DWQB_PLO_Hooks hooks = {nullptr, Test_Solve, nullptr, nullptr};
  DWQB_PLO_Hooks *saved = DWQB_Model_State.plo_hooks;
  DWQB_Model_State.plo_hooks = &hooks;
  EXPECT_EQ(1, Calc_TSV_Ex_Section(F.f, limits, nullptr, &r, nullptr));
  DWQB_Model_State.plo_hooks = saved;
  EXPECT_EQ(1, Test_Solve_Calls);
  EXPECT_EQ(10.0, r.U_pl);
}

// ---------------------------------------------------------------- point formula

TEST(TsvPointFormula, ShearStressOfALine) {
  DWQB_TSG_Line line;
  memset(&line, 0, sizeof(line));
  line.id = 7;
  line.yc = 1.5;
  line.zc = -2;
  line.direction = 0.25;
  // y and z forces per unit V_y, V_z, T_w in the order a, b, c, d, e, f.
  const double c[6] = {0.5, 0.1, 0.2, 0.3, 0.01, 0.02};
  memcpy(line.forces, c, sizeof(c));
  line.torsion_share = 0.4;
  line.torsion_y = 0.05;
  line.torsion_z = -0.05;
  line.A = 8;
  line.rA1 = line.rA2 = 1.0 / 8;
  line.torsion_shape = 3.0;
  double F[8] = {99, 10, 20, 30, 99, 99, 40, 99}; // N, Vy, Vz, T, My, Mz, Tw, B
  TSG_Shear_Stress s;
  ASSERT_EQ(1, Calc_TSG_Point_Shear_Stresses(F, &line, fy, &s));
  double Fy = 0.5 * 10 + 0.1 * 20 + 0.01 * 40 + 0.05 * 30;
  double Fz = 0.2 * 10 + 0.3 * 20 + 0.02 * 40 - 0.05 * 30;
  double Tl = 0.4 * 30;
  double k = 3.0 * Tl / 2;
  double tau = k + std::sqrt(k * k + std::pow(Fy / 8, 2) + std::pow(Fz / 8, 2));
  EXPECT_EQ(7, s.id);
  EXPECT_EQ(1.5, s.yc);
  EXPECT_EQ(-2.0, s.zc);
  EXPECT_EQ(0.25, s.direction);
  EXPECT_NEAR(Fy, s.F_y, 1e-12);
  EXPECT_NEAR(Fz, s.F_z, 1e-12);
  EXPECT_NEAR(Tl, s.T_line, 1e-12);
  EXPECT_NEAR(tau, s.tau, 1e-12);
  EXPECT_NEAR(sqrt3 * tau / fy, s.ratio, 1e-12);
  ASSERT_EQ(1, Calc_TSG_Point_Shear_Stresses(F, &line, 0, &s));
  EXPECT_EQ(0.0, s.ratio);
  EXPECT_EQ(0, Calc_TSG_Point_Shear_Stresses(nullptr, &line, fy, &s));
  EXPECT_EQ(0, Calc_TSG_Point_Shear_Stresses(F, nullptr, fy, &s));
  EXPECT_EQ(0, Calc_TSG_Point_Shear_Stresses(F, &line, fy, nullptr));
}

} // namespace
