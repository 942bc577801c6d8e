// Component 20's record routines: the haunch of the sample from the
// catalogue, the block's versions with the weld size of old blocks and its
// placeholders, the echo of the sample under both rule editions, the
// derived haunch values and stiffeners of the echo, clear and the factor
// refresh.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "component_records_table.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

typedef Gk20_Haunched_Beam_Compression_Record Gk20;

const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Gk20>(
    "Gk20", GK20_BLOCK_VERSION, Init_Gk20_Haunched_Beam_Compression,
    [](Gk20 *r) { Init_Gk20_Haunched_Beam_Compression_Sample(r); },
    Copy_Gk20_Haunched_Beam_Compression,
    [](FILE *f, Gk20 *r) { return Write_Gk20_Haunched_Beam_Compression(f, r); },
    [](FILE *f, Gk20 *r) { return Read_Gk20_Haunched_Beam_Compression(f, r); },
    [](Gk20 *r) {
      int boxes = 0;
      Prepare_Gk20_Haunched_Beam_Compression(r, nullptr, 0, &boxes);
      Compute_Gk20_Haunched_Beam_Compression(r, nullptr, 0);
      return r->F_c_v_Rd;
    }));

std::string Block_Of(const Gk20 &r) {
  return Component_Block_Bytes(
      [&](FILE *f) { return Write_Gk20_Haunched_Beam_Compression(f, &r); });
}

int Read_Into(const std::string &bytes, Gk20 *r) {
  return Read_Component_Block(bytes,
                              [&](FILE *f) { return Read_Gk20_Haunched_Beam_Compression(f, r); });
}

// Word positions in the block: version, line 2 (4), line 3 (6), then the
// material block.
const size_t WORD_GAMMA_M1 = 10;

class Gk20RecordsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    Set_EC3_NAD_Version(0);
    Init_Gk20_Haunched_Beam_Compression_Sample(&sample);
  }
  // Index of the first word after the material block (line 5).
  size_t Line_5() {
    const std::string material = Component_Block_Bytes(
        [&](FILE *f) { return Write_Steel_Material_Record(f, &sample.Haunch_Material); });
    return 11 + Block_Words(material).size();
  }
  Gk20 sample;
};

// The half HE 300 A of the catalogue: t_w 8.5, t_f 14, b 300, root 27.
TEST_F(Gk20RecordsTest, SampleHaunchComesFromTheCatalogue) {
  EXPECT_EQ(sample.Haunch_Profile_Given, 1);
  EXPECT_EQ(sample.Haunch_Profile.type, PROFILE_TYPE_T);
  EXPECT_NEAR(sample.t_wv, 8.5, 1e-6);
  EXPECT_NEAR(sample.t_fv, 14.0, 1e-6);
  EXPECT_NEAR(sample.b_fv, 300.0, 1e-6);
  EXPECT_NEAR(sample.h_b, 270.0, 1e-6); // HE 280 A
  EXPECT_NEAR(sample.t_fb, 13.0, 1e-6);
  EXPECT_EQ(sample.alpha_v, 20.0);
  EXPECT_EQ(sample.L_v, 1200.0);
  EXPECT_EQ(sample.gamma_M0, 1.0);
  EXPECT_EQ(sample.gamma_M1, 1.0);
  EXPECT_EQ(sample.gamma_M2, 1.25);
}

// Blocks up to version 6 hold the weld throat where s_v goes: it is read
// as the leg, × √2. Older blocks leave what they lack as it was; version 1
// lacks γM1.
TEST_F(Gk20RecordsTest, VersionsReadTheirGroups) {
  sample.s_v = 4.0;
  sample.gamma_M1 = 1.1;
  const std::vector<std::string> words = Block_Words(Block_Of(sample));
  ASSERT_EQ(words[WORD_GAMMA_M1], "1.100000");
  struct Case {
    const char *version;
    double s_v, gamma_M1;
  } cases[] = {{"8", 4.0, 1.1},
               {"9999", 4.0, 1.1},
               {"7", 4.0, 1.1},
               {"6", 4.0 * std::sqrt(2.0), 1.1},
               {"2", 4.0 * std::sqrt(2.0), 1.1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    Gk20 r;
    Init_Gk20_Haunched_Beam_Compression(&r);
    ASSERT_EQ(Read_Into(With_Word(words, 0, c.version), &r), 0);
    EXPECT_NEAR(r.s_v, c.s_v, 1e-9);
    EXPECT_EQ(r.gamma_M1, c.gamma_M1);
  }
  // Version 1: line 3 ends before γM1, so the words after it move up.
  std::vector<std::string> v1 = words;
  v1.erase(v1.begin() + WORD_GAMMA_M1);
  Gk20 r;
  Init_Gk20_Haunched_Beam_Compression(&r);
  r.gamma_M1 = 1.3;
  ASSERT_EQ(Read_Into(With_Word(v1, 0, "1"), &r), 0);
  EXPECT_EQ(r.gamma_M1, 1.3);
  EXPECT_NEAR(r.s_v, 4.0 * std::sqrt(2.0), 1e-9);
  EXPECT_EQ(r.L_v, 1200.0);
  EXPECT_EQ(r.Check_Beam_Web, 1);
  EXPECT_EQ(r.Beam_Profile_Given, 0); // not in a version-1 block
  // A version-0 block reads nothing but still turns the size it holds.
  Gk20 zero = sample;
  ASSERT_EQ(Read_Into(" 0\n", &zero), 0);
  EXPECT_NEAR(zero.s_v, 4.0 * std::sqrt(2.0), 1e-9);
}

TEST_F(Gk20RecordsTest, PlaceholdersAreWrittenAsZeroAndIgnored) {
  std::vector<std::string> words = Block_Words(Block_Of(sample));
  const size_t line_5 = Line_5();
  // Line 5: switch, L_v, s_v, V_Ed,v, 0, 0; line 6: switch, σ, 0, h_b, c_st, s_b.
  ASSERT_EQ(words[line_5 + 1], "1200.000000");
  for (size_t at : {line_5 + 4, line_5 + 5, line_5 + 8}) {
    EXPECT_EQ(words[at], "0.000000") << at;
    words[at] = "123.5";
  }
  Gk20 r;
  Init_Gk20_Haunched_Beam_Compression(&r);
  ASSERT_EQ(Read_Into(With_Word(words, words.size(), ""), &r), 0);
  EXPECT_EQ(Block_Of(r), Block_Of(sample));
}

TEST_F(Gk20RecordsTest, SampleEchoUnderBothEditions) {
  for (int edition : {0, 1}) {
    Restart();
    Set_EC3_NAD_Version(edition);
    Init_Gk20_Haunched_Beam_Compression_Sample(&sample);
    EXPECT_EQ(Print_Gk20_Haunched_Beam_Compression_Input(&sample, stream, 0), 0);
    const std::string text = Text();
    // h_v = 1200·tan 20° = 436.76, s_s = 14/sin 20° = 40.93.
    EXPECT_TRUE(Contains(text, "║╬\\v╬r = 20.0°  ê  h╬\\v╬r = L╬\\v╬r"));
    EXPECT_TRUE(Contains(text, " = 436.76 mm\n"));
    EXPECT_TRUE(Contains(text, "t╬\\f,v╬r/sin(║╬\\v╬r) = 40.93 mm\n"));
    EXPECT_TRUE(Contains(text, "Querschnittsklasse des Voutenflanschs 1\n"));
    EXPECT_TRUE(Contains(
        text, "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M1╬r = 1.00  (genormt)\n"));
    Expect_Golden(Bytes(), edition ? "components/gk20_haunched_beam_echo_new.oli"
                                   : "components/gk20_haunched_beam_echo_2005.oli");
  }
}

// Typed values: the beam's clear web under the 2005 rules, no h_v part for
// a flat haunch and s_s = 0; stiffeners without width and length span the
// beam; the welds with their share of contact and γM2.
TEST_F(Gk20RecordsTest, EchoOfTypedValuesStiffenersAndWelds) {
  sample.Beam_Profile_Given = 0;
  sample.Haunch_Profile_Given = 0;
  sample.s_b = 24.0;
  sample.alpha_v = 0.0;
  sample.Stiffeners_Present = 1;
  sample.Stiffener_Plate.t = 10.0;
  sample.c_st = 20.0;
  sample.Welds_Present = 1;
  sample.a_f = 7.0;
  sample.Contact_Share = 0.4;
  sample.V_Ed_v = 50000.0;
  sample.sigma_com_Ed = 120.0;
  Print_Gk20_Haunched_Beam_Compression_Input(&sample, stream, 0);
  std::string text = Text();
  EXPECT_TRUE(Contains(text, "Höhe h╬\\b╬r = 270.0 mm,  Stegdicke t╬\\w,b╬r = 8.0 mm"));
  EXPECT_TRUE(Contains(text, "(t╬\\f,b╬r+s╬\\b╬r) = 196.0 mm\n")); // 270 - 2·(13 + 24)
  EXPECT_TRUE(Contains(text, "║╬\\v╬r = 0.0°\n"));
  EXPECT_FALSE(Contains(text, "tan("));
  EXPECT_TRUE(Contains(text, "t╬\\f,v╬r/sin(║╬\\v╬r) = 0.00 mm\n"));
  EXPECT_TRUE(Contains(text, "Querkraft V╬\\Ed,v╬r = 50.00 kN\n"));
  EXPECT_TRUE(Contains(text, "╠╬\\com,Ed╬r = 120.0 N/mm²\n"));
  EXPECT_TRUE(Contains(text, "durch Stegsteifen (zwischenliegend):\n"));
  EXPECT_TRUE(Contains(text, "Breite b╬\\st╬r = 280.0 mm")); // b_fb
  EXPECT_FALSE(Contains(text, "Länge l╬\\st╬r"));
  EXPECT_TRUE(Contains(text, "Aussparung an den Steifen c╬\\st╬r = 20.0 mm\n"));
  EXPECT_TRUE(
      Contains(text, "Nahtdicke a╬\\f╬r = 7.0 mm,  40% Spannungsabtrag über Druckkontakt\n"));
  EXPECT_TRUE(Contains(text, ",  └╬\\M2╬r = 1.25  (genormt)\n"));
  EXPECT_FALSE(Contains(text, "Schweißzusatzwerkstoff")); // 2005 rules

  // With a stored length the stiffener's own, and under the newer rules
  // the filler metal and no clear-web line.
  Restart();
  Set_EC3_NAD_Version(1);
  sample.Stiffener_Plate.l = 150.0;
  sample.a_f = 14.0;
  sample.Use_Filler_Metal = 1;
  sample.Filler_Metal_Index = 2;
  Print_Gk20_Haunched_Beam_Compression_Input(&sample, stream, 0);
  text = Text();
  EXPECT_TRUE(Contains(text, "durch Stegsteifen:\n"));
  EXPECT_TRUE(Contains(text, "Länge l╬\\st╬r = 150.0 mm"));
  EXPECT_TRUE(Contains(text, "durchgeschweißte Stumpfnaht,  40%"));
  EXPECT_TRUE(Contains(text, "Schweißzusatzwerkstoff bei hochfesten Blechen G69\n"));
  EXPECT_FALSE(Contains(text, "Steghöhe zwischen den Ausrundungen"));
  EXPECT_EQ(Print_Gk20_Haunched_Beam_Compression_Input(&sample, nullptr, 0), 0);
}

TEST_F(Gk20RecordsTest, ClearFactorsAndCopy) {
  EXPECT_EQ(Clear_Gk20_Haunched_Beam_Compression_Result(&sample), &sample);
  EXPECT_EQ(Clear_Gk20_Haunched_Beam_Compression_Result(nullptr), nullptr);
  sample.F_c_f_Rd_v = sample.F_c_w_Rd_b = sample.F_c_v_Rd = 9.0;
  Clear_Gk20_Haunched_Beam_Compression_Result(&sample);
  EXPECT_EQ(sample.F_c_f_Rd_v + sample.F_c_w_Rd_b + sample.F_c_v_Rd, 0.0);
  sample.gamma_M0 = sample.gamma_M1 = sample.gamma_M2 = 2.0;
  sample.genormt = 0;
  Update_Gk20_Haunched_Beam_Compression_NAD_Factors(&sample);
  EXPECT_EQ(sample.gamma_M1, 2.0);
  sample.genormt = 1;
  Update_Gk20_Haunched_Beam_Compression_NAD_Factors(&sample);
  EXPECT_EQ(sample.gamma_M0, 1.0);
  EXPECT_EQ(sample.gamma_M1, 1.0);
  EXPECT_EQ(sample.gamma_M2, 1.25);
  // The weld kind travels with a copy; the check switch and the results
  // keep the defaults.
  sample.Weld_Method = 0;
  sample.Check_Conditions = 0;
  sample.F_c_v_Rd = 5.0;
  Gk20 copy;
  Copy_Gk20_Haunched_Beam_Compression(&sample, &copy);
  EXPECT_EQ(copy.Weld_Method, 0);
  EXPECT_EQ(copy.Check_Conditions, 1);
  EXPECT_EQ(copy.F_c_v_Rd, 0.0);
}

// Every real of the block but the placeholders must be a finite number.
TEST_F(Gk20RecordsTest, NonFiniteRealsAreRefused) {
  const std::vector<std::string> words = Block_Words(Block_Of(sample));
  const size_t line_5 = Line_5();
  int reals = 0;
  for (size_t k = 0; k < words.size(); ++k) {
    if (words[k].find('.') == std::string::npos) continue;
    const bool placeholder = k == line_5 + 4 || k == line_5 + 5 || k == line_5 + 8;
    ++reals;
    for (const char *bad : {"nan", "-inf", "1e999"}) {
      Gk20 r;
      Init_Gk20_Haunched_Beam_Compression(&r);
      EXPECT_EQ(Read_Into(With_Word(words, k, bad), &r), placeholder ? 0 : 1)
          << "word " << k << ": " << bad;
    }
  }
  EXPECT_GT(reals, 20);
}

} // namespace
