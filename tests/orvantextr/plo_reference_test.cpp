// The plastic cross-section check (strain iteration) of an HE 300 B against
// stored reference results for 300 seeded force sets: the first 300 sets of
// bench/plastic_bench.cpp (same seed, same ranges).
//
// tests/golden/orvantextr/plastic_check_he300b.txt holds, per force set, the
// eight forces and the results of the check as the code gave them before the
// search of the limit state was made faster: written once by this test (then
// with a mode that wrote the file). Its last column is the utilisation that
// the same code gives with the tolerance of its strain iteration lowered from
// 1e-4 to 1e-9 (the constant in Calc_DWQB_PLO), taken from the benchmark's
// results file (PLASTIC_BENCH_RESULTS, first 300 lines). The file is the
// yardstick of what a faster search may change and is not to be rewritten.
//
// The stored utilisations are only as exact as that code's two stopping rules
// make them: the shear-factor search stops at |lambda - lambda_sigma| <= 1e-3,
// and its strain iteration at residuals of 1e-4 in the plain units of N, M and
// B, which leaves stored values up to 1.5e-3 away from the same search over a
// converged strain iteration (of the benchmark's 1,000 sets one by 5%). Every result must therefore
// lie within 2e-4 of the converged value (never lower by more than that), and
// within 2e-4 of the stored value widened by exactly that stored value's own
// distance from its converged one; the flags and the verdict (U <= 1) are the
// stored ones wherever neither value lies within 2e-4 of 1.
#include "orvantextr/nchwdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"

namespace {

const char *const Reference_File = "orvantextr/plastic_check_he300b.txt";
const int Reference_Count = 300;
const double Bound = 2e-4;

struct Case {
  double F[8]; // N, Vy, Vz, T, My, Mz, Tw, B (kN, kNm, kNm²)
  uint32_t flags;
  int32_t plo_flags;
  double U_plo; // utilisation of the limit state
  double U;     // utilisation of the check
  double f_tau, f_sigma;
  double U_conv; // utilisation with the strain iteration converged
};

// The force sets of the benchmark: up to about 1.5 times the plastic
// resistances of the profile.
std::vector<Case> Seeded_Cases(int count) {
  std::mt19937 random(20261221u);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  const double scale[8] = {2500.0, 300.0, 500.0, 5.0, 450.0, 150.0, 0.5, 2.0};
  std::vector<Case> cases(count);
  for (Case &c : cases) {
    memset(&c, 0, sizeof c);
    for (int i = 0; i < 8; i++) c.F[i] = scale[i] * u(random);
    c.F[0] -= 500.0;
  }
  return cases;
}

bool Parse_Case(const std::string &line, Case *c) {
  std::istringstream in(line);
  std::string flags, plo_flags;
  for (double &f : c->F) in >> f;
  in >> flags >> plo_flags >> c->U_plo >> c->U >> c->f_tau >> c->f_sigma >> c->U_conv;
  if (!in) return false;
  c->flags = (uint32_t)strtoul(flags.c_str(), nullptr, 16);
  c->plo_flags = (int32_t)strtoul(plo_flags.c_str(), nullptr, 16);
  return true;
}

std::vector<Case> Read_Reference(const std::string &bytes) {
  std::vector<Case> cases;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    Case c;
    if (!Parse_Case(line, &c)) return {};
    cases.push_back(c);
  }
  return cases;
}

// The catalogue HE300B in S235 with the strain iteration as the method, as
// the benchmark sets it up.
class PloReference : public ::testing::Test {
protected:
  void SetUp() override {
    saved_mode_ = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(1);
    memset(&request_, 0, sizeof request_);
    memset(&block_, 0, sizeof block_);
    float values[40] = {0};
    char code[8] = {0};
    request_.grade_id = 0x10000; // S235
    request_.code = SECTION_CODE_NAMED;
    request_.catalogue = Get_Profil_Record("HE300B", values, code);
    ASSERT_GT(request_.catalogue, 0);
    snprintf(text_, sizeof text_, "    %-36s", "HE300B");
    block_.method_word = (float)(4 << 16);
    block_.strain_params[3] = 1.0f; // target strain utilisation
    Invalidate_Querschnittswerte_Cache();
    ASSERT_EQ(3, Prepare_TSV_Section(1, &request_, &block_, text_, 0));
  }
  void TearDown() override { Set_DWQB_Extended_Mode(saved_mode_); }

  void Run(Case *c) {
    Querschnittsnachweis_Options options = {1, 0};
    double s1, s2, tau, sv, smax, mgr, cti, cto, U = 0;
    Querschnittsnachweis_Result r;
    memset(&r, 0, sizeof r);
    c->flags =
        Run_Querschnittsnachweis(&options, c->F[0], c->F[1], c->F[2], c->F[3], c->F[4], c->F[5],
                                 c->F[6], c->F[7], &request_, text_, &block_, 1.0, &s1, &s2, &tau,
                                 &sv, &smax, &mgr, &cti, &cto, &U, 0, 1, nullptr, nullptr, &r);
    c->plo_flags = r.plo.flags;
    c->U_plo = r.plo.U;
    c->U = U;
    c->f_tau = r.plo.f_tau;
    c->f_sigma = r.plo.f_sigma;
  }

  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
  Section_Request request_;
  Section_Check_Block block_;
  char text_[41];
  int32_t saved_mode_ = 0;
};

// Relative difference of a utilisation from its reference.
double Relative(double value, double reference) {
  return (value - reference) / fabs(reference);
}

// A verdict is compared only where the value lies clear of 1.
bool Clear_Of_One(double U) {
  return fabs(U - 1.0) > Bound;
}

TEST_F(PloReference, UtilisationsAndVerdictsStayWithinTheBoundOfTheStoredResults) {
  std::vector<Case> reference =
      Read_Reference(Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) + "/" + Reference_File));
  ASSERT_EQ((size_t)Reference_Count, reference.size()) << Reference_File;
  // The stored forces are the benchmark's.
  std::vector<Case> seeded = Seeded_Cases(Reference_Count);
  for (int i = 0; i < Reference_Count; i++)
    for (int k = 0; k < 8; k++) ASSERT_EQ(seeded[i].F[k], reference[i].F[k]) << i << " " << k;

  double largest = 0.0, largest_stored = 0.0;
  int largest_at = -1, largest_stored_at = -1, beyond_stored = 0;
  for (int i = 0; i < Reference_Count; i++) {
    const Case &ref = reference[i];
    ASSERT_GT(ref.U_plo, 0.0);
    ASSERT_GT(ref.U_conv, 0.0);
    Case c = ref;
    Run(&c);
    SCOPED_TRACE(testing::Message() << "force set " << i << ": U " << c.U_plo << ", stored "
                                    << ref.U_plo << ", converged " << ref.U_conv);
    EXPECT_EQ(ref.flags, c.flags);
    EXPECT_EQ(ref.plo_flags, c.plo_flags);
    // The check's utilisation is the limit state's, as it was.
    EXPECT_EQ(ref.U == ref.U_plo, c.U == c.U_plo);

    const double d = Relative(c.U_plo, ref.U_conv);
    EXPECT_LE(fabs(d), Bound);
    EXPECT_GE(d, -Bound); // never less safe than the limit state
    const double own = fabs(Relative(ref.U_plo, ref.U_conv));
    const double d_stored = Relative(c.U_plo, ref.U_plo);
    EXPECT_LE(fabs(d_stored), Bound + own * ref.U_conv / ref.U_plo);

    if (Clear_Of_One(ref.U_conv)) {
      EXPECT_EQ(ref.U_conv <= 1.0, c.U_plo <= 1.0);
    }
    if (Clear_Of_One(ref.U_plo) && Clear_Of_One(ref.U_conv)) {
      EXPECT_EQ(ref.U_plo <= 1.0, c.U_plo <= 1.0);
      EXPECT_EQ(ref.U <= 1.0, c.U <= 1.0);
    }
    if (fabs(d) > fabs(largest)) largest = d, largest_at = i;
    if (fabs(d_stored) > fabs(largest_stored)) largest_stored = d_stored, largest_stored_at = i;
    if (fabs(d_stored) > Bound) beyond_stored++;
  }
  printf("largest relative difference of U from the converged values: %.3g at force set %d\n",
         largest, largest_at);
  printf("from the stored values: %.3g at force set %d; %d beyond %.0e\n", largest_stored,
         largest_stored_at, beyond_stored, Bound);
}

} // namespace
