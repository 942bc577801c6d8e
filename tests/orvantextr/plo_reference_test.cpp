// The plastic cross-section check (strain iteration) of an HE 300 B against
// stored reference results for 300 seeded force sets: the first 300 sets of
// bench/plastic_bench.cpp (same seed, same ranges).
//
// tests/golden/orvantextr/plastic_check_he300b.txt holds, per force set, the
// eight forces and the results of the check as the code gave them before the
// search of the limit state was made faster. It was written once with
//   TRELIX_UPDATE_GOLDEN=1 build-debug/bin/orvantextr_tests --gtest_filter=PloReference.*
// and is not to be regenerated for a faster search: the file is the yardstick
// of what the search may change. The search stops at a tolerance of 1e-4 in
// its strain iteration and 1e-3 in the shear factor, so utilisations are only
// that exact; a changed search must keep every plastic utilisation within
// 2e-4 (relative) of the stored one, and with it the flags of the check and
// the verdict (U <= 1) except where the stored U lies within 2e-4 of 1.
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

std::string Format_Case(const Case &c) {
  char line[512];
  snprintf(line, sizeof line,
           "%.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g  0x%08x 0x%08x  %.17g %.17g %.17g "
           "%.17g\n",
           c.F[0], c.F[1], c.F[2], c.F[3], c.F[4], c.F[5], c.F[6], c.F[7], c.flags,
           (uint32_t)c.plo_flags, c.U_plo, c.U, c.f_tau, c.f_sigma);
  return line;
}

bool Parse_Case(const std::string &line, Case *c) {
  std::istringstream in(line);
  std::string flags, plo_flags;
  for (double &f : c->F) in >> f;
  in >> flags >> plo_flags >> c->U_plo >> c->U >> c->f_tau >> c->f_sigma;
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

  Scoped_Env data_{"DATA", TRELIX_SOURCE_DIR "/data/env/DATA"};
  Section_Request request_;
  Section_Check_Block block_;
  char text_[41];
  int32_t saved_mode_ = 0;
};

// Relative difference of a utilisation from its reference.
double Relative(double value, double reference) {
  return (value - reference) / fabs(reference);
}

TEST_F(PloReference, UtilisationsAndVerdictsStayWithinTheBoundOfTheStoredResults) {
  const char *update = getenv("TRELIX_UPDATE_GOLDEN");
  if (update && strcmp(update, "1") == 0) {
    std::string bytes =
        "# Plastic check of HE300B (S235, strain iteration) for the seeded force sets of\n"
        "# bench/plastic_bench.cpp. Per line: N Vy Vz T My Mz Tw B (kN, kNm, kNm2),\n"
        "# flags of the check, flags of the limit state, U of the limit state, U of the\n"
        "# check, f_tau, f_sigma.\n";
    for (Case &c : Seeded_Cases(Reference_Count)) {
      Run(&c);
      bytes += Format_Case(c);
    }
    Expect_Golden(bytes, Reference_File);
    return;
  }

  std::vector<Case> reference =
      Read_Reference(Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) + "/" + Reference_File));
  ASSERT_EQ((size_t)Reference_Count, reference.size()) << Reference_File;
  // The stored forces are the benchmark's.
  std::vector<Case> seeded = Seeded_Cases(Reference_Count);
  for (int i = 0; i < Reference_Count; i++)
    for (int k = 0; k < 8; k++) ASSERT_EQ(seeded[i].F[k], reference[i].F[k]) << i << " " << k;

  double largest = 0.0;
  int largest_at = -1;
  for (int i = 0; i < Reference_Count; i++) {
    const Case &ref = reference[i];
    Case c = ref;
    Run(&c);
    SCOPED_TRACE(testing::Message() << "force set " << i << ": " << Format_Case(ref));
    EXPECT_EQ(ref.flags, c.flags);
    EXPECT_EQ(ref.plo_flags, c.plo_flags);
    ASSERT_GT(ref.U_plo, 0.0);
    double d = Relative(c.U_plo, ref.U_plo);
    EXPECT_LE(fabs(d), Bound) << "U " << c.U_plo;
    // Never less safe than the stored result by more than the bound.
    EXPECT_GE(d, -Bound) << "U " << c.U_plo;
    EXPECT_LE(fabs(Relative(c.U, ref.U)), Bound) << "U of the check " << c.U;
    if (fabs(ref.U_plo - 1.0) > Bound) {
      EXPECT_EQ(ref.U_plo <= 1.0, c.U_plo <= 1.0);
    }
    if (fabs(ref.U - 1.0) > Bound) {
      EXPECT_EQ(ref.U <= 1.0, c.U <= 1.0);
    }
    if (fabs(d) > fabs(largest)) largest = d, largest_at = i;
  }
  printf("largest relative difference of U: %.3g at force set %d\n", largest, largest_at);
}

} // namespace
