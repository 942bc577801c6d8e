// EN 1992 parameter record: standard values, the "#EC2" block and the
// reading of older block versions.
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_util.h"

#include "nad/nad_ec2.h"

namespace {

// The text that the writer produces for a record, taken through a temporary file that vanishes on
// fclose. The rewind is needed both to start at the beginning and to switch the stream from
// writing to reading. A null record gives an empty string.
std::string Written(const NAD_EC2_Record *r) {
  FILE *fp = tmpfile();
  Write_NAD_EC2_Record(fp, r);
  rewind(fp);
  std::string s;
  // An int, so that EOF stays distinct from a byte of value 0xFF.
  int c;
  while ((c = fgetc(fp)) != EOF) s += static_cast<char>(c);
  fclose(fp);
  return s;
}

// A record cleared first, so that whole records compare bytewise.
NAD_EC2_Record Cleared() {
  // memset also clears the padding between the members and the bytes behind the ends of the short
  // name strings, which memcmp would otherwise compare as garbage.
  NAD_EC2_Record r;
  memset(&r, 0, sizeof r);
  return r;
}

// Tells which tokens of a block are whole numbers: 1 to 9 and those listed, among them 75, the
// version, and 112, the variant. It has to agree with the integer fields of the record, as a
// fraction there would upset the reading.
bool Is_Int_Token(int k) {
  static const int ints[] = {75, 76, 79, 81, 83, 85, 111, 112, 119, 123, 138, 139, 140};
  if (k <= 9) return true;
  for (int i : ints)
    if (i == k) return true;
  return false;
}

// First block version that carries token k.
int Since(int k) {
  // Pairs of the last token of a range and the version that brought it, in ascending order; the
  // first range that reaches k wins. Token 80 is beyond 78 and within 82, so it dates from version
  // 2. There is no entry for 13 and 14: their blocks have the same tokens as version 12.
  static const std::pair<int, int> ranges[] = {
      {75, 0},   {78, 1},   {82, 2},   {85, 3},   {90, 4},   {93, 5},
      {94, 6},   {118, 7},  {120, 8},  {121, 9},  {122, 10}, {124, 11},
      {125, 12}, {140, 15}, {145, 16}, {157, 17}, {158, 18}, {159, 20}};
  for (const auto &r : ranges)
    if (k <= r.first) return r.second;
  // Higher than any version used here, so an unknown token would be left out of a block.
  return 99;
}

// A block of version v whose token k holds k (ints) or k + 0.25 (reals);
// token 75 is v, the variant word (112) 0, unless overridden.
std::string Block_Text(int v, const std::map<int, std::string> &over = {}) {
  // Overrides come first and may hold any text, even a word for a number or another version. The
  // variant defaults to 0 because any other number would set off the fixed values of variant sets
  // and hide the tokens.
  auto token = [&](int k) {
    auto it = over.find(k);
    if (it != over.end()) return it->second;
    if (k == 75) return std::to_string(v);
    if (k == 112) return std::string("0");
    if (Is_Int_Token(k)) return std::to_string(k);
    return std::to_string(k) + ".25";
  };
  std::string s;
  // Tokens stand in the order of their numbers, and those newer than v are left out without a gap.
  // Token 159, which changes its place, is handled apart from the loop.
  for (int k = 1; k <= 158; k++) {
    if (Since(k) > v) continue;
    s += " " + token(k);
    // Version 19 has the fire factor right behind token 85; from version 20 on it is the last
    // token of the block.
    if (k == 85 && v == 19) s += " " + token(159);
    if (k % 10 == 0) s += "\n";
  }
  if (v >= 20) s += " " + token(159);
  return s + "\n";
}

// The fraction 0.25 is exact in binary and survives being written with six decimals, so the values
// can be compared without a tolerance, even after a round trip.
double Real_Of(int k) {
  return k + 0.25;
}

// Reads a block into a cleared record. The result of the read is handed out only if asked for, so
// a test that leaves it out judges by the fields alone. r_inf_post can be preset to find out
// whether a read lets an old value through.
NAD_EC2_Record Read_Text(const std::string &text, int *result = nullptr, double r_inf_post = 0) {
  NAD_EC2_Record r = Cleared();
  r.r_inf_post = r_inf_post;
  FILE *fp = Text_Stream(text);
  int res = Read_NAD_EC2_Record(fp, &r);
  if (result) *result = res;
  fclose(fp);
  return r;
}

TEST(NadEc2Record, StandardValues) {
  NAD_EC2_Record r = Cleared();
  Init_NAD_EC2_Standard(&r);
  EXPECT_EQ(r.variant, 0);
  EXPECT_EQ(r.version, 20);

  // Names of exposure classes are padded to three characters, hence the blank in "X0 ". The index
  // is shared with c_min_dur and dc_dur_gamma.
  EXPECT_STREQ(r.exposure_names[0], "---");
  EXPECT_STREQ(r.exposure_names[1], "X0 ");
  EXPECT_STREQ(r.exposure_names[11], "XS3");
  EXPECT_STREQ(r.interface_names[3], "sehr glatt");
  EXPECT_STREQ(r.situation_names[0], "ständig/veränderlich");
  EXPECT_STREQ(r.situation_names[3], "außergewöhnlich");

  // In the order of the exposure names: entry 0, "---", needs no cover, X0 has 1.0 and XS3 at
  // index 11 has 4.5.
  const double c_min[12] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
  for (int i = 0; i < 12; i++) {
    EXPECT_DOUBLE_EQ(r.c_min_dur[i], c_min[i]) << i;
    EXPECT_DOUBLE_EQ(r.dc_dur_gamma[i], 0.0) << i;
  }
  // The order is that of the situation names. Index 3 is the accidental situation, with the lower
  // factors 1.2 and 1.0; bridges start with the same values as buildings.
  const double gc[4] = {1.5, 1.5, 1.5, 1.2}, gs[4] = {1.15, 1.15, 1.15, 1.0};
  for (int i = 0; i < 4; i++) {
    EXPECT_DOUBLE_EQ(r.gamma_c[i], gc[i]);
    EXPECT_DOUBLE_EQ(r.gamma_s[i], gs[i]);
    EXPECT_DOUBLE_EQ(r.br_gamma_c[i], gc[i]);
    EXPECT_DOUBLE_EQ(r.br_gamma_s[i], gs[i]);
    EXPECT_DOUBLE_EQ(r.nu_interface[i], 0.6);
  }
  // Coefficients that are later divided by γc are stored with γc multiplied in: the v_min value
  // 0.0525 is 0.035 times 1.5. The bridge α_cc of 0.85 differs from the building value of 1.0.
  const std::pair<double, double> checks[] = {
      {r.alpha_cc, 1.0},
      {r.alpha_ct, 1.0},
      {r.C_Rdc_gamma_c, 0.18},
      {r.v_min_coeff, 0.0525},
      {r.k1_shear, 0.15},
      {r.nu_shear, 0.6},
      {r.vl_min_coeff, 0.042},
      {r.k_redistribution[0], 0.44},
      {r.k_redistribution[5], 0.8},
      {r.c_interface[3], 0.05},
      {r.mu_interface[0], 0.9},
      {r.k4_crack, 0.425},
      {r.K_system[4], 0.4},
      {r.rho_min_beams, 0.0013},
      {r.As_vmin_walls, 0.002},
      {r.gamma_cE, 1.2},
      {r.k_hsc, 1.1},
      {r.k_m_hsc, 0.95},
      {r.lambda_lim_coeff, 10.78},
      {r.unlabelled_coeff, 0.7},
      {r.br_alpha_cc, 0.85},
      {r.br_k_stress[1], 0.45},
      {r.r_sup_pre, 1.05},
      {r.r_inf_pre, 0.95},
      {r.r_sup_post, 1.1},
      {r.r_inf_post, 0.9},
      {r.theta0_denominator, 200},
      {r.gamma_M_fi, 1.0},
      {r.lambda_c_factor, 0.5},
      {r.unlabelled_real_36, 0},
      {r.unlabelled_real_78, 0},
  };
  for (size_t i = 0; i < sizeof checks / sizeof checks[0]; i++)
    EXPECT_DOUBLE_EQ(checks[i].first, checks[i].second) << "check " << i;
  // In these switches 2 stands for the function and 1 for a constant. λc below is another kind of
  // choice, where 1 is the limit value and 2 the factor.
  const int forms[] = {r.form_As_min_beams,
                       r.form_As_min_columns,
                       r.form_As_vmin_walls,
                       r.form_k2,
                       r.form_k4,
                       r.form_v_min,
                       r.form_nu,
                       r.form_vl_min,
                       r.form_nul,
                       r.form_nu1,
                       r.form_nu1l,
                       r.form_rho_w_min,
                       r.form_lambda_lim,
                       r.br_form_As_min_columns,
                       r.br_form_v_min,
                       r.br_form_nu1};
  for (int f : forms) EXPECT_EQ(f, 2);
  EXPECT_EQ(r.lambda_c_choice, 1);
  EXPECT_EQ(r.fire_steel_class, 0);
  EXPECT_EQ(r.hsc_class, 1);
  EXPECT_EQ(r.unlabelled_int, 0);

  // A null record must be accepted without effect; passing means that the call returns.
  Init_NAD_EC2_Standard(nullptr);
  Set_NAD_EC2_Variant(&r, 5);
  EXPECT_EQ(r.variant, 5);
}

// Every token of a version-20 block lands in its field; writing the record
// and reading it again gives the same record.
TEST(NadEc2Record, TokensMapToFieldsAndRoundTrip) {
  // Each token carries its own number, so a field that got the wrong one names the token it was
  // filled from. Checked in full, this guards the order of the block, on which stored sets depend.
  int res = 0;
  NAD_EC2_Record r = Read_Text(Block_Text(20), &res);
  // Nothing below would mean much after a failed read, so the test stops here.
  ASSERT_EQ(res, 1);
  EXPECT_EQ(r.version, 20);
  // Pairs of token number and field. The version, 75, and the variant, 112, are missing because
  // they hold 20 and 0 and not their own numbers.
  const std::vector<std::pair<int, int>> ints = {{1, r.form_k2},
                                                 {2, r.form_k4},
                                                 {3, r.form_As_min_beams},
                                                 {4, r.form_v_min},
                                                 {5, r.form_nu},
                                                 {6, r.form_vl_min},
                                                 {7, r.form_nul},
                                                 {8, r.form_nu1},
                                                 {9, r.form_rho_w_min},
                                                 {76, r.form_nu1l},
                                                 {79, r.form_As_min_columns},
                                                 {81, r.form_As_vmin_walls},
                                                 {83, r.lambda_c_choice},
                                                 {85, r.fire_steel_class},
                                                 {111, r.unlabelled_int},
                                                 {119, r.hsc_class},
                                                 {123, r.form_lambda_lim},
                                                 {138, r.br_form_As_min_columns},
                                                 {139, r.br_form_v_min},
                                                 {140, r.br_form_nu1}};
  for (const auto &p : ints) EXPECT_EQ(p.second, p.first) << "token " << p.first;
  std::vector<std::pair<int, double>> reals = {{10, r.dc_dev},
                                               {11, r.dc_dur_st},
                                               {12, r.dc_dur_add},
                                               {13, r.gamma_F_fat},
                                               {14, r.alpha_ct},
                                               {15, r.As_min_beams},
                                               {16, r.rho_w_min_coeff},
                                               {17, r.cot_theta_f_tension},
                                               {18, r.cot_theta_f_compression},
                                               {25, r.nu_torsion},
                                               {26, r.C_Rdc_gamma_c},
                                               {27, r.v_min_coeff},
                                               {28, r.k1_shear},
                                               {29, r.nu_shear},
                                               {30, r.C_lRdc_gamma_c},
                                               {31, r.vl_min_coeff},
                                               {32, r.kl1},
                                               {33, r.nul_shear},
                                               {34, r.min_cot_theta},
                                               {35, r.max_cot_theta},
                                               {36, r.unlabelled_real_36},
                                               {37, r.nu1},
                                               {38, r.alpha_cw},
                                               {39, r.k_flanges},
                                               {40, r.k1_fatigue},
                                               {41, r.k3_crack},
                                               {42, r.k4_crack},
                                               {77, r.nu1l},
                                               {78, r.unlabelled_real_78},
                                               {80, r.As_min_columns},
                                               {82, r.As_vmin_walls},
                                               {84, r.lambda_c_factor},
                                               {91, r.alpha_cc},
                                               {92, r.alpha_cc_pl},
                                               {93, r.alpha_ct_pl},
                                               {94, r.k_p},
                                               {95, r.beta1},
                                               {96, r.nul_torsion},
                                               {97, r.k1_bar_spacing},
                                               {98, r.beta2},
                                               {99, r.gamma_c_ser},
                                               {100, r.gamma_s_ser},
                                               {101, r.rho_min_columns},
                                               {102, r.rho_min_beams},
                                               {117, r.alpha_lcc},
                                               {118, r.alpha_lct},
                                               {120, r.k_hsc},
                                               {121, r.gamma_cE},
                                               {122, r.k_m_hsc},
                                               {124, r.lambda_lim_coeff},
                                               {125, r.unlabelled_coeff},
                                               {126, r.br_alpha_cc},
                                               {127, r.br_alpha_ct},
                                               {128, r.br_C_Rdc_gamma_c},
                                               {129, r.br_v_min_coeff},
                                               {130, r.br_k1_shear},
                                               {131, r.br_min_cot_theta},
                                               {132, r.br_max_cot_theta},
                                               {133, r.br_alpha_cw},
                                               {134, r.br_nu1},
                                               {135, r.br_k1_fatigue},
                                               {136, r.br_As_min_columns},
                                               {137, r.br_rho_min_columns},
                                               {154, r.r_sup_pre},
                                               {155, r.r_inf_pre},
                                               {156, r.r_sup_post},
                                               {157, r.r_inf_post},
                                               {158, r.theta0_denominator}};
  // The redistribution factors follow one another as tokens 19 to 24.
  for (int i = 0; i < 6; i++) reals.push_back({19 + i, r.k_redistribution[i]});
  // Factors that belong together alternate in the block: c_interface and mu_interface fill 43 to
  // 50, so index 3 has tokens 49 and 50. The γc and γs pairs do the same from 103 for buildings
  // and from 146 for bridges, while nu_interface runs on plainly from 113.
  for (int i = 0; i < 4; i++) {
    reals.push_back({43 + 2 * i, r.c_interface[i]});
    reals.push_back({44 + 2 * i, r.mu_interface[i]});
    reals.push_back({103 + 2 * i, r.gamma_c[i]});
    reals.push_back({104 + 2 * i, r.gamma_s[i]});
    reals.push_back({113 + i, r.nu_interface[i]});
    reals.push_back({146 + 2 * i, r.br_gamma_c[i]});
    reals.push_back({147 + 2 * i, r.br_gamma_s[i]});
  }
  // Two whole arrays one behind the other: c_min_dur in 51 to 62, then dc_dur_gamma in 63 to 74,
  // directly before the version token.
  for (int i = 0; i < 12; i++) {
    reals.push_back({51 + i, r.c_min_dur[i]});
    reals.push_back({63 + i, r.dc_dur_gamma[i]});
  }
  for (int i = 0; i < 5; i++) {
    reals.push_back({86 + i, r.K_system[i]});
    reals.push_back({141 + i, r.br_k_stress[i]});
  }
  for (const auto &p : reals) EXPECT_DOUBLE_EQ(p.second, Real_Of(p.first)) << "token " << p.first;
  // The fire factor is fixed after every read.
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);
  EXPECT_EQ(r.variant, 0);

  // Both records come out of Read_Text, hence from cleared memory, so equal bytes mean equal
  // fields. Token 159 held 159.25, but the record has 1.0 and that is what gets written.
  NAD_EC2_Record back = Read_Text(Written(&r), &res);
  EXPECT_EQ(res, 1);
  EXPECT_EQ(memcmp(&back, &r, sizeof r), 0);
}

TEST(NadEc2Record, StandardBlockLayoutAndRoundTrip) {
  NAD_EC2_Record s = Cleared();
  Init_NAD_EC2_Standard(&s);
  // Moved off its standard value of 0.9, so that the comparison below shows the number came from
  // the block and not from the defaults.
  s.r_inf_post = 1.0;
  std::string text = Written(&s);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The division into lines is part of the format checked here, although the blocks made by
  // Block_Text break their lines elsewhere and are read just the same.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0], " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000");
  // The interface pairs, tokens 43 to 50: c 0.5 with μ 0.9 first, c 0.05 with μ 0.5 last.
  EXPECT_EQ(lines[4], " 0.500000 0.900000 0.400000 0.700000 0.200000 0.600000 0.050000 0.500000");
  // The version stands alone on its line, after the first 74 tokens.
  EXPECT_EQ(lines[7], " 20");
  // Tokens 111 and 112, the unlabelled integer and the variant.
  EXPECT_EQ(lines[16], " 0 0");
  // The five bridge stress factors, tokens 141 to 145. The uneven blanks are part of the expected
  // text.
  EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.650000");
  // The last two tokens are the θ0 denominator and, behind it, the fire factor in its version 20
  // place.
  EXPECT_EQ(lines[29], " 200.000000 1.000000");
  std::istringstream tokens(text);
  int count = 0;
  for (std::string t; tokens >> t;) count++;
  EXPECT_EQ(count, 159);

  NAD_EC2_Record r = Read_Text(text);
  EXPECT_EQ(memcmp(&r, &s, sizeof r), 0);

  // The version token is always 20.
  s.version = 7;
  // The writer does not use the version field: a record that says 7 gives the same text as before,
  // since the layout written is that of version 20.
  EXPECT_EQ(Written(&s), text);
  EXPECT_EQ(Written(nullptr), "");
  Write_NAD_EC2_Record(nullptr, &s);
}

TEST(NadEc2Record, OldVersionsBeforeSeven) {
  // Version 5: the v_min coefficient of the old definition is scaled by 1.5,
  // the torsion values follow the shear values.
  NAD_EC2_Record r = Read_Text(Block_Text(5, {{27, "0.035"}}));
  // A complete read keeps the version of the block, here 5, although writing the record again
  // would store 20.
  EXPECT_EQ(r.version, 5);
  // 0.035 times 1.5 is 0.0525. The tolerance allows for the rounding of the product.
  EXPECT_NEAR(r.v_min_coeff, 0.0525, 1e-12);
  // The block does have a token 25 for this field, but before version 7 it is replaced by the
  // shear value: 29.25 and not 25.25. The other torsion value has no token yet, as 96 came with
  // version 7.
  EXPECT_DOUBLE_EQ(r.nu_torsion, Real_Of(29));
  EXPECT_DOUBLE_EQ(r.nul_torsion, Real_Of(33));
  EXPECT_DOUBLE_EQ(r.alpha_cc, Real_Of(91));
  EXPECT_DOUBLE_EQ(r.k_p, 1.5); // from version 6
  // The partial factors start at token 103, which a version 5 block lacks, so the standard value
  // stays.
  EXPECT_DOUBLE_EQ(r.gamma_c[0], 1.5);
  // Variant word 0 up to version 16: factors of prestress 1.0.
  EXPECT_DOUBLE_EQ(r.r_sup_pre, 1.0);
  EXPECT_DOUBLE_EQ(r.r_sup_post, 1.0);
  EXPECT_DOUBLE_EQ(r.r_inf_pre, 1.0);

  // Version 0 carries only the first 75 tokens.
  r = Read_Text(Block_Text(0));
  EXPECT_EQ(r.version, 0);
  // Index 11 is token 63 + 11 = 74, the last one before the version. What comes after it, such as
  // nu1l, has to keep its standard.
  EXPECT_DOUBLE_EQ(r.dc_dur_gamma[11], Real_Of(74));
  EXPECT_DOUBLE_EQ(r.nu1l, 0.5);
  EXPECT_EQ(r.form_nu1l, 2);
  // Token 27 is not overridden here, so the old scaling gives 27.25 times 1.5 = 40.875.
  EXPECT_NEAR(r.v_min_coeff, Real_Of(27) * 1.5, 1e-9);

  // Version 7 is the boundary: the same 0.035 is now taken unscaled, and the torsion value comes
  // from its own token 25.
  r = Read_Text(Block_Text(7, {{27, "0.035"}}));
  EXPECT_DOUBLE_EQ(r.v_min_coeff, 0.035);
  EXPECT_DOUBLE_EQ(r.nu_torsion, Real_Of(25));
  // Versions 7 to 11 stored unusable serviceability factors.
  EXPECT_DOUBLE_EQ(r.gamma_c_ser, 1.0);
  EXPECT_DOUBLE_EQ(r.gamma_s_ser, 1.0);
}

TEST(NadEc2Record, Version12SkipsItsWords) {
  // Four places hold words that no number scan accepts. They have to be passed over as words for
  // the tokens behind them to stay in step.
  NAD_EC2_Record r =
      Read_Text(Block_Text(12, {{36, "abc"}, {78, "xx"}, {99, "w1"}, {100, "w2"}, {27, "0.0525"}}));
  EXPECT_EQ(r.version, 12);
  EXPECT_DOUBLE_EQ(r.unlabelled_real_36, 0.0);
  EXPECT_DOUBLE_EQ(r.unlabelled_real_78, 0.0);
  EXPECT_DOUBLE_EQ(r.gamma_c_ser, 1.0);
  EXPECT_DOUBLE_EQ(r.gamma_s_ser, 1.0);
  // Tokens 77, 101 and 125 prove that the reading kept in step: 77 lies between two of the words,
  // 101 follows directly on two of them, and 125 ends the version 12 block.
  EXPECT_DOUBLE_EQ(r.nu1l, Real_Of(77));
  EXPECT_DOUBLE_EQ(r.rho_min_columns, Real_Of(101));
  EXPECT_DOUBLE_EQ(r.unlabelled_coeff, Real_Of(125));
  EXPECT_DOUBLE_EQ(r.v_min_coeff, 0.0525);

  // A number at token 36 is not taken either in version 12.
  r = Read_Text(Block_Text(12, {{78, "xx"}, {99, "w1"}, {100, "w2"}}));
  // The token is the valid number 36.25 this time, yet the field stays 0: it is the version that
  // decides, not whether the text can be read as a number.
  EXPECT_DOUBLE_EQ(r.unlabelled_real_36, 0.0);

  // Version 13 reads numbers there again, but resets the serviceability
  // factors.
  r = Read_Text(Block_Text(13));
  EXPECT_DOUBLE_EQ(r.unlabelled_real_36, Real_Of(36));
  EXPECT_DOUBLE_EQ(r.unlabelled_real_78, Real_Of(78));
  EXPECT_DOUBLE_EQ(r.gamma_c_ser, 1.0);
  // Version 14 is the first whose serviceability factors are kept: 99.25 arrives, where version 13
  // with the same token gave 1.0.
  r = Read_Text(Block_Text(14));
  EXPECT_DOUBLE_EQ(r.gamma_c_ser, Real_Of(99));
}

TEST(NadEc2Record, BridgeValuesOfOlderVariantSets) {
  // Variant word set, version 14: the old bridge values.
  NAD_EC2_Record r = Read_Text(Block_Text(14, {{112, "1"}}), nullptr, 0.5);
  EXPECT_EQ(r.variant, 1);
  EXPECT_DOUBLE_EQ(r.r_inf_pre, 0.95);
  EXPECT_DOUBLE_EQ(r.r_inf_post, 0.9);
  EXPECT_DOUBLE_EQ(r.r_sup_pre, 1.05);
  // Index 3 is the accidental situation, 1.3 here against 1.2 in the standard set. The following
  // values differ in the same way from the standard ones, for example 1.75 for the upper limit of
  // cot θ, which is 2.5 there.
  EXPECT_DOUBLE_EQ(r.br_gamma_c[3], 1.3);
  EXPECT_DOUBLE_EQ(r.br_C_Rdc_gamma_c, 0.15);
  EXPECT_DOUBLE_EQ(r.br_k1_shear, 0.12);
  EXPECT_DOUBLE_EQ(r.br_max_cot_theta, 1.75);
  EXPECT_DOUBLE_EQ(r.br_nu1, 0.75);
  EXPECT_DOUBLE_EQ(r.br_k1_fatigue, 1.0);
  EXPECT_DOUBLE_EQ(r.br_As_min_columns, 0.15);
  EXPECT_DOUBLE_EQ(r.br_rho_min_columns, 0.003);
  EXPECT_EQ(r.br_form_nu1, 1);
  // High-strength concrete factors are fixed for variant sets.
  EXPECT_DOUBLE_EQ(r.k_hsc, 1.0);
  // The block did carry 120.25 and 122.25 for the two factors; a variant other than 0 overrides
  // what was read.
  EXPECT_DOUBLE_EQ(r.k_m_hsc, 1.0);

  // Version 16: bridge values as read, only the prestress and accidental
  // factors are set.
  r = Read_Text(Block_Text(16, {{112, "2"}}));
  // Version 16 has tokens 126 to 145, so they replace the old bridge values: 128.25 in place of
  // 0.15, and 140 in place of form 1.
  EXPECT_DOUBLE_EQ(r.br_C_Rdc_gamma_c, Real_Of(128));
  EXPECT_EQ(r.br_form_nu1, 140);
  EXPECT_DOUBLE_EQ(r.br_k_stress[4], Real_Of(145));
  // The bridge partial factors begin at token 146, which came with version 17. In version 16 the
  // accidental one must therefore still be set from the variant.
  EXPECT_DOUBLE_EQ(r.br_gamma_c[3], 1.3);
  EXPECT_DOUBLE_EQ(r.r_inf_pre, 0.95);

  // Version 16 without variant: r_inf of post-tensioning keeps the standard
  // value, whatever the record held before.
  r = Read_Text(Block_Text(16), nullptr, 0.5);
  // Of the four prestress factors, this one keeps 0.9 while r_sup_post becomes 1.0. The preset 0.5
  // shows that the value is renewed by the read and not left over.
  EXPECT_DOUBLE_EQ(r.r_inf_post, 0.9);
  EXPECT_DOUBLE_EQ(r.r_sup_post, 1.0);
  EXPECT_DOUBLE_EQ(r.br_gamma_c[3], 1.2);
  // With variant 0 the factor is left as read, 120.25.
  EXPECT_DOUBLE_EQ(r.k_hsc, Real_Of(120));

  // From version 17 everything is taken as stored.
  r = Read_Text(Block_Text(17, {{112, "1"}}));
  // These are the same fields that version 16 had overridden. Index 3 of br_gamma_c is token 146 +
  // 2 * 3 = 152.
  EXPECT_DOUBLE_EQ(r.r_inf_pre, Real_Of(155));
  EXPECT_DOUBLE_EQ(r.br_gamma_c[3], Real_Of(152));
  // Token 158 came with version 18, so a version 17 block leaves the standard 200.
  EXPECT_DOUBLE_EQ(r.theta0_denominator, 200.0);
}

TEST(NadEc2Record, Version19CarriesFireFactorEarly) {
  int res = 0;
  NAD_EC2_Record r = Read_Text(Block_Text(19, {{159, "1.1"}}), &res);
  EXPECT_EQ(res, 1);
  EXPECT_EQ(r.version, 19);
  // If the early fire factor were not consumed behind token 85, K_system[0] would become 1.1 and
  // the tokens after it would slip by one.
  EXPECT_DOUBLE_EQ(r.K_system[0], Real_Of(86));
  EXPECT_DOUBLE_EQ(r.theta0_denominator, Real_Of(158));
  // The 1.1 is read to keep the place but not kept: the factor is reset to 1.0.
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);
}

TEST(NadEc2Record, FailedReadKeepsStandardsAndSkipsAdjustments) {
  // Version token missing: first 74 tokens read, the rest standard.
  std::string text = Block_Text(5, {{27, "0.035"}, {75, "v"}});
  int res = 1;
  NAD_EC2_Record r = Read_Text(text, &res);
  EXPECT_EQ(res, 0);
  // The standard values are filled in before the reading, so a read that breaks off leaves version
  // 20 and not 0 from the cleared record.
  EXPECT_EQ(r.version, 20);
  // Unscaled, as the factor 1.5 for old versions is applied only after a complete read.
  EXPECT_DOUBLE_EQ(r.v_min_coeff, 0.035);
  EXPECT_DOUBLE_EQ(r.dc_dur_gamma[11], Real_Of(74));
  // Token 36 comes before the version and held 36.25, yet the field is 0. How it is treated
  // depends on the version, so without one the number is not taken over.
  EXPECT_DOUBLE_EQ(r.unlabelled_real_36, 0.0);
  EXPECT_DOUBLE_EQ(r.alpha_cc, 1.0);
  // The standard 1.05, not the 1.0 that a complete old block without variant gets.
  EXPECT_DOUBLE_EQ(r.r_sup_pre, 1.05);

  // A block cut short in its tail.
  text = Block_Text(5, {{27, "0.035"}});
  // Tokens are led by a blank, so cutting at the last blank removes exactly the last token, 93,
  // with its line end.
  text = text.substr(0, text.rfind(' '));
  r = Read_Text(text, &res);
  EXPECT_EQ(res, 0);
  // The version word 5 was there and readable, but the record takes it over only when the whole
  // block has been read.
  EXPECT_EQ(r.version, 20);
  EXPECT_DOUBLE_EQ(r.v_min_coeff, 0.035);
  // Token 92 is the last one read. The next field has lost its token and shows the standard 0.8,
  // and the torsion value keeps its own 25.25 instead of following token 29.
  EXPECT_DOUBLE_EQ(r.alpha_cc_pl, Real_Of(92));
  EXPECT_DOUBLE_EQ(r.alpha_ct_pl, 0.8);
  EXPECT_DOUBLE_EQ(r.nu_torsion, Real_Of(25));

  // A word in place of a number in the variant set: the fixes of variant
  // sets do not follow.
  r = Read_Text(Block_Text(20, {{112, "3"}, {120, "k"}}), &res);
  EXPECT_EQ(res, 0);
  // The variant is token 112 and was stored before the failure at 120, so a failed read can leave
  // a new variant beside standard factors.
  EXPECT_EQ(r.variant, 3);
  EXPECT_DOUBLE_EQ(r.k_hsc, 1.1);
  EXPECT_DOUBLE_EQ(r.k_m_hsc, 0.95);

  NAD_EC2_Record n = Cleared();
  // A null stream or a null record counts as a failed read and returns 0.
  EXPECT_EQ(Read_NAD_EC2_Record(nullptr, &n), 0);
  FILE *fp = Text_Stream(Block_Text(20));
  EXPECT_EQ(Read_NAD_EC2_Record(fp, nullptr), 0);
  fclose(fp);
}

TEST(NadEc2Record, Normalise) {
  NAD_EC2_Record r = Cleared();
  Init_NAD_EC2_Standard(&r);
  // With variant 0 only the fire factor is put back to 1.0; the 1.3 for k_hsc is a free value and
  // stays. Once the variant is 1, the same call sets both high-strength factors to 1.0.
  r.gamma_M_fi = 1.2;
  r.k_hsc = 1.3;
  Normalise_NAD_EC2_Record(&r);
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);
  EXPECT_DOUBLE_EQ(r.k_hsc, 1.3);
  r.variant = 1;
  Normalise_NAD_EC2_Record(&r);
  EXPECT_DOUBLE_EQ(r.k_hsc, 1.0);
  EXPECT_DOUBLE_EQ(r.k_m_hsc, 1.0);
  // Null is accepted here as well, as in the functions for initialising and writing.
  Normalise_NAD_EC2_Record(nullptr);
}

} // namespace
