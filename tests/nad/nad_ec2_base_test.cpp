// Base values of the EN 1992 record, the built-in annex "Deutschland" and
// the record copy.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"

#include "nad/nad_ec2.h"
#include "nad/nad_file.h"
#include "nad/nad_sets.h"
#include "nad/nad_standards.h"

namespace {

const std::string Data_Dir = std::string(TRELIX_ENV_DIR) + "/DATA";

// memset clears padding bytes as well, which matters because the tests compare whole records with
// memcmp.
NAD_EC2_Record Zeroed() {
  NAD_EC2_Record r;
  std::memset(&r, 0, sizeof r);
  return r;
}

// The edition flag is shared by the whole process. The destructor puts back the value found at
// construction, however the test ends.
struct Version_Flag_Guard {
  int saved = Get_EC2_Version_Flag();
  ~Version_Flag_Guard() { Set_EC2_Version_Flag(saved); }
};

TEST(NadEc2Base, EnBasesAreTheStandardValues) {
  NAD_EC2_Record a = Zeroed(), b = Zeroed(), standard = Zeroed();
  EXPECT_EQ(Init_EC2_NAD_Record(4, &a), 1);
  // Bases 4 and 21 must give the same record byte for byte, and the same as the direct call for
  // the standard values.
  Init_EC2_NAD_Record(21, &b);
  Init_NAD_EC2_Standard(&standard);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(std::memcmp(&a, &standard, sizeof a), 0);
  EXPECT_EQ(a.version, 20);
  EXPECT_DOUBLE_EQ(a.gamma_c[NAD_EC2_ACCIDENTAL], 1.2);
  // r_inf of both tendon kinds, so a fresh record shows no 0.
  EXPECT_DOUBLE_EQ(a.r_inf_pre, 0.95);
  EXPECT_DOUBLE_EQ(a.r_inf_post, 0.9);
  EXPECT_EQ(Init_EC2_NAD_Record(4, nullptr), 0);
}

TEST(NadEc2Base, OtherBaseIsDin1045) {
  const Version_Flag_Guard guard;
  NAD_EC2_Record r = Zeroed();
  // The bridge stress limits and r factors keep what the record held.
  r.br_k_stress[0] = 0.7;
  r.r_sup_post = 1.2;
  // Must be set before the record is filled, because the flag decides which interface values are
  // written.
  Set_EC2_Version_Flag(1);
  Init_EC2_NAD_Record(1, &r);
  EXPECT_DOUBLE_EQ(r.br_k_stress[0], 0.7);
  EXPECT_DOUBLE_EQ(r.br_k_stress[1], 0.0);
  EXPECT_DOUBLE_EQ(r.r_sup_post, 1.2);
  // Fields this base does not write stay at the 0 from Zeroed, unlike the EN bases, which give
  // r_inf_pre 0.95.
  EXPECT_DOUBLE_EQ(r.r_sup_pre, 0.0);
  EXPECT_DOUBLE_EQ(r.r_inf_pre, 0.0);
  EXPECT_STREQ(r.exposure_names[2], "XC1");
  EXPECT_STREQ(r.interface_names[3], "sehr glatt");
  EXPECT_DOUBLE_EQ(r.c_min_dur[6], 4.0);
  EXPECT_DOUBLE_EQ(r.dc_dur_gamma[7], 0.5);
  EXPECT_DOUBLE_EQ(r.gamma_c[NAD_EC2_ACCIDENTAL], 1.3);
  EXPECT_DOUBLE_EQ(r.dc_dev, 1.5);
  EXPECT_DOUBLE_EQ(r.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(r.gamma_cE, 1.5);
  EXPECT_DOUBLE_EQ(r.k_redistribution[0], 0.64);
  EXPECT_EQ(r.form_k2, 1);
  EXPECT_EQ(r.form_k4, 1);
  EXPECT_EQ(r.form_nu, 2);
  // 0.57735 is 1/√3, the cotangent of 60 degrees; the k4 value on the next line is 1/3.6.
  EXPECT_NEAR(r.min_cot_theta, 0.57735, 1e-5);
  EXPECT_NEAR(r.k4_crack, 0.277778, 1e-6);
  EXPECT_DOUBLE_EQ(r.K_system[4], 2.4);
  EXPECT_DOUBLE_EQ(r.lambda_lim_coeff, 16.0);
  EXPECT_DOUBLE_EQ(r.br_gamma_s[0], 1.5);
  // Bridges follow the building values.
  EXPECT_DOUBLE_EQ(r.br_C_Rdc_gamma_c, 0.15);
  EXPECT_DOUBLE_EQ(r.br_max_cot_theta, 3.0);
  EXPECT_DOUBLE_EQ(r.br_As_min_columns, 0.15);
  EXPECT_DOUBLE_EQ(r.br_k1_fatigue, 1.0);
  EXPECT_EQ(r.br_form_nu1, 2);
  // Interface values by the edition switch.
  EXPECT_DOUBLE_EQ(r.c_interface[0], 2.4);
  EXPECT_DOUBLE_EQ(r.mu_interface[0], 1.0);
  EXPECT_DOUBLE_EQ(r.nu_interface[2], 0.75);
  // The returned 0 is not the previous setting, which was 1. This is why the guard fetches the old
  // value with its own call.
  EXPECT_EQ(Set_EC2_Version_Flag(0), 0);
  // Changing the flag does not alter a filled record; it has to be filled again. c_interface[0]
  // then goes from 2.4 to 0.5.
  Init_EC2_NAD_Record(1, &r);
  EXPECT_DOUBLE_EQ(r.c_interface[0], 0.5);
  EXPECT_DOUBLE_EQ(r.mu_interface[0], 0.9);
  EXPECT_DOUBLE_EQ(r.nu_interface[1], 0.5);
  EXPECT_DOUBLE_EQ(r.nu_interface[3], 0.0);
}

TEST(NadEc2Base, CopySkipsTheCountAndTheCarriedDoubles) {
  NAD_EC2_Record src = Zeroed(), dst = Zeroed();
  Init_EC2_NAD_Record(1, &src);
  // Values that differ from those in dst, so a field that is skipped can be told from one that is
  // copied.
  src.version = 13;
  src.unlabelled_real_36 = 3.5;
  src.unlabelled_real_78 = 4.5;
  src.unlabelled_int = 7;
  // Fills the whole name without a terminator, so that the bytes the copy does not write remain
  // visible.
  std::memset(dst.exposure_names[1], 'x', sizeof dst.exposure_names[1]);
  dst.version = 20;
  const NAD_EC2_Record before = dst;
  Copy_EC2_NAD_Record(&dst, nullptr);
  Copy_EC2_NAD_Record(nullptr, &src);
  EXPECT_EQ(std::memcmp(&dst, &before, sizeof dst), 0);
  Copy_EC2_NAD_Record(&dst, &src);
  EXPECT_EQ(dst.version, 20);
  EXPECT_DOUBLE_EQ(dst.unlabelled_real_36, 0.0);
  EXPECT_DOUBLE_EQ(dst.unlabelled_real_78, 0.0);
  EXPECT_EQ(dst.unlabelled_int, 7);
  EXPECT_DOUBLE_EQ(dst.dc_dev, 1.5);
  EXPECT_EQ(dst.form_k2, 1);
  // Texts go as strings: the bytes behind the terminator stay.
  EXPECT_STREQ(dst.exposure_names[1], "X0 ");
  // "X0 " has three characters and its terminator at index 3, so index 4 is the first byte the
  // copy leaves alone.
  EXPECT_EQ(dst.exposure_names[1][4], 'x');
  EXPECT_STREQ(dst.situation_names[0], "ständig/veränderlich");
}

TEST(NadEc2Base, DeutschlandIsReadOnce) {
  NAD_EC2_Record got = Zeroed();
  {
    const Scoped_Env data("DATA", Data_Dir.c_str());
    static NAD_Set expected;
    std::memset(&expected, 0, sizeof expected);
    Reset_NAD_Set_Standard(&expected);
    ASSERT_EQ(Load_NAD_File(0, "Deutschland", &expected), 1);
    // This has to be the first call in the process. Only that one writes the standard values and
    // with them the version 20 checked below; an earlier call from another test would leave
    // version at 0.
    Get_Deutschland_EC2_NAD_Record(&got);
    EXPECT_DOUBLE_EQ(got.alpha_ct, 0.85); // the German annex's value
    EXPECT_EQ(got.form_nu1, 1);
    EXPECT_DOUBLE_EQ(got.alpha_ct, expected.ec2.alpha_ct);
    EXPECT_DOUBLE_EQ(got.c_interface[0], expected.ec2.c_interface[0]);
    EXPECT_EQ(got.version, 20); // from the standard values the first call writes
  }
  // Without the data folder the cached annex still answers.
  const Scoped_Env data("DATA", "/nonexistent/trelix-data");
  // Starts from zeros, so the 0.85 below can only come from the cached annex.
  NAD_EC2_Record again = Zeroed();
  again.version = 5;
  Get_Deutschland_EC2_NAD_Record(&again);
  EXPECT_DOUBLE_EQ(again.alpha_ct, 0.85);
  EXPECT_EQ(again.form_nu1, 1);
  EXPECT_EQ(again.version, 5); // later calls leave the skipped fields
  Get_Deutschland_EC2_NAD_Record(nullptr);
}

// The annex is read once per process, so its failed first load runs in a
// process of its own.
TEST(NadEc2BaseDeathTest, FailedLoadHandsOnTheStandardValues) {
  // This style starts the test program anew for the child, so the child begins without a cached
  // annex. A plain fork would inherit one if an earlier test had loaded it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code, and the text on stderr must match too. The 7.0 put
  // into gamma_c beforehand has to give way to 1.5, which shows that the failed load still fills
  // the record.
  EXPECT_EXIT(
      {
        const Scoped_Env data("DATA", "/nonexistent/trelix-data");
        NAD_EC2_Record r = Zeroed();
        r.gamma_c[0] = 7.0;
        Get_Deutschland_EC2_NAD_Record(&r);
        const bool standard = r.gamma_c[0] == 1.5 && r.gamma_s[0] == 1.15 && r.alpha_cc == 1.0 &&
                              r.C_Rdc_gamma_c == 0.18 && r.r_inf_post == 0.9 && r.form_nu == 2 &&
                              r.version == 20 && std::strcmp(r.interface_names[0], "verzahnt") == 0;
        std::fprintf(stderr, "gamma_c %g alpha_cc %g\n", r.gamma_c[0], r.alpha_cc);
        std::exit(standard ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "gamma_c 1.5 alpha_cc 1");
}

} // namespace
