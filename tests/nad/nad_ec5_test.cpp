// EN 1995 record: standard block, every block version, the switches that
// older blocks derive from the variant word, and the legacy head line.
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_ec5.h"

namespace {

// The standard block as written, token by token after the layout given for
// the file format.
const char *const kStandardBlock =
    " 17\n 0\n 0\n 0 0.670000 0.670000 1.000000\n 0\n"
    " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
    " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
    " 1.300000 1.300000\n 0\n 0\n 0\n 0 0\n 0 1.30 1.30 1.00\n"
    " 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
    " 0.60 0.80 2.00\n"
    " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
    " 0  \n 0  \n 0  \n 0  \n"
    " 0.150000 2.000000 1.000000\n 1.300000 \n";

// Number of tokens a block of version v carries (version token included).
int Tokens_Of_Version(int v) {
  static const int count[] = {2, 7, 8, 22, 23, 24, 26, 54, 57, 58, 60, 61, 62, 63, 64, 66, 67, 68};
  return count[v];
}

std::vector<std::string> Split(const std::string &text) {
  std::istringstream in(text);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

// A block of version v: the given tokens with the version replaced and cut
// to what that version carries (or to limit tokens).
std::string Block(const std::vector<std::string> &tokens, int v, int variant, int limit = -1) {
  int n = limit >= 0 ? limit : Tokens_Of_Version(v < 0 ? 0 : v);
  std::string text = " " + std::to_string(v) + " " + std::to_string(variant);
  for (int i = 2; i < n; i++) text += " " + tokens[i];
  return text + "\n";
}

NAD_EC5_Record Read_Text(const std::string &text, int from_set_file, int *result = nullptr) {
  FILE *file = tmpfile();
  fputs(text.c_str(), file);
  rewind(file);
  NAD_EC5_Record record;
  memset(&record, 0x5a, sizeof record);
  int r = Read_NAD_EC5_Record(file, &record, from_set_file);
  if (result) *result = r;
  fclose(file);
  return record;
}

// Every field of a record set apart from the standard values.
NAD_EC5_Record Odd_Record() {
  NAD_EC5_Record r;
  Init_NAD_EC5_Standard(&r);
  r.variant = 2;
  r.na1_table = r.na11_nails = r.na4_table = r.na15_table = 1;
  r.threaded_rods = r.lateral_torsional = r.fasteners_simple = r.k_mod_na1b = 1;
  r.further_switch = 0;
  for (int i = 0; i < NAD_EC5_PRODUCTS; i++) r.gamma_M_product[i] = (101 + i) / 100.0;
  r.gamma_M_solid = 1.25;
  r.gamma_M_glulam = 1.15;
  r.gamma_M_accidental = 1.05;
  r.gamma_M_fire = 1.1;
  for (int d = 0; d < NAD_EC5_LOAD_DURATIONS; d++)
    for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; c++)
      r.k_mod[d][c] = (25 * (d + 1) + 5 * c) / 100.0;
  r.k_def[0] = 0.5;
  r.k_def[1] = 0.75;
  r.k_def[2] = 1.5;
  for (int i = 0; i < 6; i++) r.deflection[i] = 100 + 10 * i;
  r.k_cr_form = 2;
  r.w_net_fin_comb = 0;
  r.k_cr[0] = 0.5;
  r.k_cr[1] = 0.75;
  r.na20_walls = r.na21_sill = r.na8_1_6_tension = r.na7_holes = 1;
  r.k_shape_coef = 0.125;
  r.k_shape_max = 1.5;
  r.glulam_slenderness = 1.25;
  r.gamma_M_clt = 1.2;
  return r;
}

TEST(NadEc5Record, StandardValuesWriteTheDocumentedBlock) {
  NAD_EC5_Record record;
  Init_NAD_EC5_Standard(&record);
  Init_NAD_EC5_Standard(nullptr);
  EXPECT_EQ(record.version, 17);
  EXPECT_EQ(record.further_switch, 1);
  EXPECT_DOUBLE_EQ(record.k_mod[1][2], 0.55); // long term, service class 3
  EXPECT_DOUBLE_EQ(record.deflection[NAD_EC5_W_FIN_CANTILEVER], 100);
  FILE *out = tmpfile();
  Write_NAD_EC5_Record(out, &record);
  Write_NAD_EC5_Record(out, nullptr);
  Write_NAD_EC5_Record(nullptr, &record);
  EXPECT_EQ(Stream_Bytes(out), kStandardBlock);
  fclose(out);
  EXPECT_EQ(static_cast<int>(Split(kStandardBlock).size()), Tokens_Of_Version(17));
}

TEST(NadEc5Record, WrittenBlockReadsBackFieldByField) {
  NAD_EC5_Record a = Odd_Record();
  FILE *file = tmpfile();
  Write_NAD_EC5_Record(file, &a);
  const std::string first = Stream_Bytes(file);
  rewind(file);
  NAD_EC5_Record b;
  EXPECT_EQ(Read_NAD_EC5_Record(file, &b, 1), 1);
  // Written again, the record read back gives the same block: every field
  // went to its own token and came back.
  fclose(file);
  file = tmpfile();
  Write_NAD_EC5_Record(file, &b);
  EXPECT_EQ(Stream_Bytes(file), first);
  fclose(file);
  EXPECT_EQ(b.variant, 2);
  EXPECT_EQ(b.k_cr_form, 2);
  EXPECT_EQ(b.further_switch, 0);
  EXPECT_DOUBLE_EQ(b.gamma_M_product[9], 1.10);
  EXPECT_DOUBLE_EQ(b.deflection[NAD_EC5_W_NET_FIN_CANTILEVER], 150);
  EXPECT_DOUBLE_EQ(b.deflection[NAD_EC5_W_FIN], 120);
  EXPECT_DOUBLE_EQ(b.k_mod[4][2], 1.35);
  EXPECT_DOUBLE_EQ(b.k_mod[1][0], 0.50);
  EXPECT_DOUBLE_EQ(b.k_shape_coef, 0.125);
  EXPECT_DOUBLE_EQ(b.gamma_M_clt, 1.2);
}

TEST(NadEc5Record, OlderVersionsReadTheirTokensOnly) {
  std::vector<std::string> odd;
  {
    NAD_EC5_Record a = Odd_Record();
    FILE *file = tmpfile();
    Write_NAD_EC5_Record(file, &a);
    odd = Split(Stream_Bytes(file));
    fclose(file);
  }
  // Version 3: products read, the dropped timber factors not taken.
  NAD_EC5_Record r = Read_Text(Block(odd, 3, 0), 1);
  EXPECT_EQ(r.version, 3);
  EXPECT_EQ(r.na1_table, 1);
  EXPECT_EQ(r.na11_nails, 1);
  EXPECT_EQ(r.k_cr_form, 1); // tokens 4-7 are dropped
  EXPECT_DOUBLE_EQ(r.k_cr[0], 0.67);
  EXPECT_DOUBLE_EQ(r.gamma_M_product[0], 1.01);
  EXPECT_DOUBLE_EQ(r.gamma_M_product[9], 1.10);
  EXPECT_EQ(r.na4_table, 1);
  EXPECT_DOUBLE_EQ(r.gamma_M_solid, 1.3);
  EXPECT_DOUBLE_EQ(r.gamma_M_accidental, 1.0);
  EXPECT_EQ(r.na15_table, 0);

  // Version 7: timber factors and k_mod, k_def, deflections; k_cr not yet.
  r = Read_Text(Block(odd, 7, 0), 1);
  EXPECT_EQ(r.k_mod_na1b, 1);
  EXPECT_DOUBLE_EQ(r.gamma_M_solid, 1.25);
  EXPECT_DOUBLE_EQ(r.gamma_M_accidental, 1.05);
  EXPECT_DOUBLE_EQ(r.k_mod[0][0], 0.25);
  EXPECT_DOUBLE_EQ(r.k_mod[4][1], 1.30);
  EXPECT_DOUBLE_EQ(r.k_def[2], 1.5);
  EXPECT_DOUBLE_EQ(r.deflection[NAD_EC5_W_INST_CANTILEVER], 110);
  EXPECT_DOUBLE_EQ(r.deflection[NAD_EC5_W_FIN], 120);
  EXPECT_EQ(r.k_cr_form, 1);
  EXPECT_EQ(r.w_net_fin_comb, 1);

  // Version 16: everything but the cross-laminated factor.
  r = Read_Text(Block(odd, 16, 2), 1);
  EXPECT_EQ(r.k_cr_form, 2);
  EXPECT_EQ(r.w_net_fin_comb, 0);
  EXPECT_EQ(r.further_switch, 0);
  EXPECT_DOUBLE_EQ(r.gamma_M_fire, 1.1);
  EXPECT_DOUBLE_EQ(r.k_shape_coef, 0.125);
  EXPECT_DOUBLE_EQ(r.glulam_slenderness, 1.25);
  EXPECT_DOUBLE_EQ(r.gamma_M_clt, 1.3);
}

TEST(NadEc5Record, OlderBlocksTakeNationalRulesFromTheVariantWord) {
  const std::vector<std::string> standard = Split(kStandardBlock);
  struct Case {
    int version, variant, switches;
    double coef, max;
  };
  const Case cases[] = {
      {10, 1, 1, 0.05, 1.3}, {10, 0, 0, 0.15, 2.0}, {0, 3, 1, 0.05, 1.3}, {-1, 1, 1, 0.05, 1.3}};
  for (const Case &c : cases) {
    NAD_EC5_Record r =
        Read_Text(Block(standard, c.version, c.variant) + (c.version == 0 ? " 0.5" : ""), 1);
    SCOPED_TRACE(c.version);
    EXPECT_EQ(r.na20_walls, c.switches);
    EXPECT_EQ(r.na21_sill, c.switches);
    EXPECT_EQ(r.na8_1_6_tension, c.switches);
    EXPECT_EQ(r.na7_holes, c.switches);
    EXPECT_DOUBLE_EQ(r.k_shape_coef, c.coef);
    EXPECT_DOUBLE_EQ(r.k_shape_max, c.max);
  }
  // A version 12 block carries NA.21 and NA.20; NA.8.1.6 and NA.7 follow the
  // variant word.
  std::vector<std::string> zeros = standard;
  NAD_EC5_Record r = Read_Text(Block(zeros, 12, 1), 1);
  EXPECT_EQ(r.na21_sill, 0);
  EXPECT_EQ(r.na20_walls, 0);
  EXPECT_EQ(r.na8_1_6_tension, 1);
  EXPECT_EQ(r.na7_holes, 1);
}

TEST(NadEc5Record, BreakOffKeepsStandardsAndSkipsDerivedRules) {
  const std::vector<std::string> standard = Split(kStandardBlock);
  std::vector<std::string> tokens = standard;
  tokens[2] = "1";     // NA.1 switch
  tokens[32] = "0.33"; // medium term in the first k_mod row
  // Version 10, variant 1, cut in the middle of the second k_mod row.
  int result = -1;
  NAD_EC5_Record r = Read_Text(Block(tokens, 10, 1, 38), 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(r.version, 10);
  EXPECT_EQ(r.na1_table, 1);
  EXPECT_DOUBLE_EQ(r.k_mod[2][0], 0.33);
  EXPECT_DOUBLE_EQ(r.k_mod[0][1], 0.6); // the broken row is not taken
  EXPECT_EQ(r.na20_walls, 0);
  EXPECT_EQ(r.na7_holes, 0);
  EXPECT_DOUBLE_EQ(r.k_shape_coef, 0.15);
  EXPECT_DOUBLE_EQ(r.k_shape_max, 2.0);

  // Version 0 without its extra real is a break-off as well.
  r = Read_Text(" 0 1", 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(r.na20_walls, 0);

  r = Read_Text("garbage", 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(r.version, 17);
  EXPECT_EQ(r.further_switch, 1);
}

TEST(NadEc5Record, LegacyModeNeedsTheHeadLineBeforeTheNextSet) {
  const std::vector<std::string> standard = Split(kStandardBlock);
  NAD_EC5_Record r = Read_Text(" EC3 Parameter\n 1\n EC5 Parameter\n" + Block(standard, 10, 1), 0);
  EXPECT_EQ(r.version, 10);
  EXPECT_EQ(r.variant, 1);
  EXPECT_EQ(r.na7_holes, 1);

  int result = -1;
  r = Read_Text(" 1\n#NAD 2 «B»\n EC5 Parameter\n" + Block(standard, 10, 1), 0, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(r.version, 17);
  EXPECT_EQ(r.variant, 0);
  EXPECT_EQ(r.na7_holes, 0);
}

} // namespace
