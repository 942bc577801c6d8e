// Record routines of the column web in transverse tension: the bolted
// HE 280 A sample, the version steps of the block (the reserved integer of
// version 2), clear, factor refresh, copy, and the echoes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "component_records_table.h"
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// Checks the record routines of the column web component against its sample record: registration
// in the shared component table, writing and reading the block, clearing, refreshing, copying and
// echoing. Block_Of turns a record into text, As_Version relabels that text as another version,
// and Read_Into feeds it back to the reader and passes on its status. The fixture sets the
// national parameters, the refresh mode and the rule edition before each test. These are global
// settings, so a test that needs the newer edition switches it itself, after the part that relies
// on edition 0.
typedef Gk3_Column_Web_Tension_Record Record;

// Registration happens during static initialisation, as a side effect of initialising this
// constant; its value is not read in the tests here.
const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Record>(
    "Gk3", 7, Init_Gk3_Column_Web_Tension, Init_Gk3_Column_Web_Tension_Sample,
    Copy_Gk3_Column_Web_Tension, Write_Gk3_Column_Web_Tension, Read_Gk3_Column_Web_Tension,
    [](Record *r) {
      // Prepare has to run before Compute. The null document keeps both silent, and both status
      // codes are dropped, so the row reports the resistance alone.
      Prepare_Gk3_Column_Web_Tension(r, nullptr, 0, nullptr);
      Compute_Gk3_Column_Web_Tension(r, nullptr, 0);
      return r->F_t_wc_Rd;
    }));

std::string Block_Of(Record *r) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Gk3_Column_Web_Tension(f, r); });
}

int Read_Into(const std::string &bytes, Record *r) {
  return Read_Component_Block(bytes, [&](FILE *f) { return Read_Gk3_Column_Web_Tension(f, r); });
}

// The block's words under another version; version 1 drops the reserved
// integer that closes the first line of values (word 9).
std::string As_Version(const std::string &block, int version) {
  // Words 0 to 9 cover the version and nine values. For versions 2 to 6 the words of later
  // versions stay in the text, so the reader has to decide by the version number what it takes
  // over, not by the length of the block.
  std::vector<std::string> words = Block_Words(block);
  words[0] = std::to_string(version);
  if (version == 1) words.erase(words.begin() + 9);
  std::string out;
  for (const std::string &w : words) out += " " + w;
  return out + "\n";
}

class Gk3Records : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    // Saved after the base SetUp and put back before the base TearDown, so that the forced mode 1
    // doesn't reach tests outside this fixture.
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
    Set_EC3_NAD_Version(0);
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }
  int saved_refresh_ = 0;
};

TEST_F(Gk3Records, SampleIsABoltedHE280A) {
  Record r;
  Init_Gk3_Column_Web_Tension_Sample(&r);
  EXPECT_EQ(r.Profiles_Given, 1);
  EXPECT_NEAR(r.d_c, 196.0, 1e-4);
  EXPECT_NEAR(r.t_wc, 8.0, 1e-4);
  EXPECT_NEAR(r.t_fc, 13.0, 1e-4);
  EXPECT_NEAR(r.A_vc, 3174.44, 0.01); // A_vz of HE 280 A, 31.74 cm²
  EXPECT_EQ(r.Bolted, 1);
  EXPECT_EQ(r.l_eff_Gk4, 100.0);
  EXPECT_EQ(r.t_fb, 10.0);
  EXPECT_EQ(r.a_b, 7.0);
  EXPECT_EQ(r.beta, 1.0);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
  EXPECT_EQ(r.Web_Plate.material.design_fy, 235.0);
  // F_t,wc,Rd = omega·b·t_wc·f_y/gamma_M0 with omega of beta = 1:
  // omega_1 = 1/sqrt(1 + 1.3·(b·t_wc/A_vc)²).
  const double ratio = 100.0 * 8.0 / r.A_vc;
  // With A_vc = 3174.44 the ratio is 800/3174.44 = 0.252, omega is 0.9611 and the expected
  // resistance about 180.69 kN. The comparison below is in N, with a tolerance of 1 N.
  const double omega = 1.0 / std::sqrt(1.0 + 1.3 * ratio * ratio);
  Prepare_Gk3_Column_Web_Tension(&r, nullptr, 0, nullptr);
  ASSERT_EQ(Compute_Gk3_Column_Web_Tension(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_t_wc_Rd, omega * 100.0 * 8.0 * 235.0, 1.0);
}

TEST_F(Gk3Records, ClearAndFactorRefresh) {
  Record r;
  Init_Gk3_Column_Web_Tension_Sample(&r);
  r.b_eff_t_wc = 100.0;
  r.F_t_wc_Rd = 1000.0;
  // Clear hands back the pointer it was given, and null comes back as null.
  EXPECT_EQ(Clear_Gk3_Column_Web_Tension_Result(&r), &r);
  EXPECT_EQ(r.b_eff_t_wc, 0.0);
  EXPECT_EQ(r.F_t_wc_Rd, 0.0);
  EXPECT_EQ(Clear_Gk3_Column_Web_Tension_Result(nullptr), nullptr);

  // Values that no refresh would produce, so each one that survives or changes can be told apart.
  // With genormt = 0 the user's gamma stays at 2.0 while the design strength is still renewed from
  // the material; genormt = 1 brings back both standard factors.
  r.gamma_M0 = r.gamma_M2 = 2.0;
  r.Web_Plate.material.design_fy = 1.0;
  r.genormt = 0;
  Update_Gk3_Column_Web_Tension_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M0, 2.0);
  EXPECT_EQ(r.Web_Plate.material.design_fy, 235.0);
  r.genormt = 1;
  Update_Gk3_Column_Web_Tension_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
}

TEST_F(Gk3Records, CopyLeavesTheColumnEndDistance) {
  Record s, d;
  Init_Gk3_Column_Web_Tension_Sample(&s);
  s.Column_End_Distance = 30.0;
  // Init sets Weld_Method to 1, so a 0 in the target can only have come from the source. The end
  // distance of 30.0 and the result of 5.0 must not arrive.
  s.Weld_Method = 0;
  s.F_t_wc_Rd = 5.0;
  Copy_Gk3_Column_Web_Tension(&s, &d);
  EXPECT_EQ(d.Column_End_Distance, 0.0);
  EXPECT_EQ(d.Weld_Method, 0);
  EXPECT_EQ(d.F_t_wc_Rd, 0.0);
  EXPECT_EQ(d.l_eff_Gk4, 100.0);
}

struct Versioned_Field {
  // First block version that carries the field.
  int since;
  const char *name;
  // Returns double so that switches and dimensions go through the same comparison.
  std::function<double(const Record &)> get;
};

TEST_F(Gk3Records, OlderVersionsKeepWhatTheyLack) {
  Record source;
  Init_Gk3_Column_Web_Tension_Sample(&source);
  // The source has to differ from the Init defaults, or a field that was wrongly skipped or
  // wrongly read would go unnoticed. genormt and Welds_Checked default to 1 and are therefore set
  // to 0.
  source.genormt = 0;
  source.Stiffeners_Present = 1;
  source.Welds_Checked = 0;
  source.gamma_M2 = 1.4;
  source.c_st = 15.0;
  source.a_st = 5.0;
  source.Use_Filler_Metal = 1;
  source.f_u_FM = 600.0;
  const std::string block = Block_Of(&source);
  const std::vector<Versioned_Field> fields = {
      {1, "d_c", [](const Record &r) { return r.d_c; }},
      {1, "bolted", [](const Record &r) { return r.Bolted; }},
      {1, "b_eff,t,wc", [](const Record &r) { return r.l_eff_Gk4; }},
      {3, "genormt", [](const Record &r) { return r.genormt; }},
      {4, "profile switch", [](const Record &r) { return r.Profiles_Given; }},
      {5, "stiffeners", [](const Record &r) { return r.Stiffeners_Present; }},
      {6, "weld switch", [](const Record &r) { return r.Welds_Checked; }},
      {6, "gamma_M2", [](const Record &r) { return r.gamma_M2; }},
      {6, "c_st", [](const Record &r) { return r.c_st; }},
      {6, "a_st", [](const Record &r) { return r.a_st; }},
      {7, "filler switch", [](const Record &r) { return r.Use_Filler_Metal; }},
      {7, "f_u,FM", [](const Record &r) { return r.f_u_FM; }},
  };
  Record before;
  Init_Gk3_Column_Web_Tension(&before);
  for (int version = 0; version <= 7; ++version) {
    // A new copy for each version, so nothing read in an earlier pass can hide a missing value.
    Record r = before;
    ASSERT_EQ(Read_Into(As_Version(block, version), &r), 0) << version;
    // At version 5, for example, the stiffener switch must be the source's 1, while gamma_M2 must
    // keep its default and not become 1.4. At version 0 no field qualifies, and all the listed
    // ones keep their defaults, yet the read still reports 0.
    for (const Versioned_Field &f : fields)
      EXPECT_NEAR(f.get(r), f.get(f.since <= version ? source : before), 1e-5)
          << "version " << version << ": " << f.name;
  }
}

TEST_F(Gk3Records, ShortBlockAndMissingArguments) {
  Record r;
  Init_Gk3_Column_Web_Tension_Sample(&r);
  const std::string block = Block_Of(&r);
  Record fresh;
  Init_Gk3_Column_Web_Tension(&fresh);
  // Cutting 12 characters off the end leaves the last values incomplete, which the reader must
  // report as 1.
  EXPECT_EQ(Read_Into(block.substr(0, block.size() - 12), &fresh), 1);
  EXPECT_EQ(Read_Into(block, nullptr), 1);
  EXPECT_EQ(Write_Gk3_Column_Web_Tension(nullptr, &r), 1);
  // Unlike reading and writing, echoing a null record counts as success.
  EXPECT_EQ(Print_Gk3_Column_Web_Tension_Input(nullptr, stream, 1, 1), 0);
}

TEST_F(Gk3Records, SampleEchoUnderBothEditions) {
  Record r;
  Init_Gk3_Column_Web_Tension_Sample(&r);
  EXPECT_EQ(Print_Gk3_Column_Web_Tension_Input(&r, stream, 1, 0), 0);
  Expect_Golden(Bytes(), "components/gk3_column_web_tension_echo_2005.oli");
  Restart();
  Set_EC3_NAD_Version(1);
  EXPECT_EQ(Print_Gk3_Column_Web_Tension_Input(&r, stream, 1, 0), 0);
  Expect_Golden(Bytes(), "components/gk3_column_web_tension_echo_new.oli");
}

TEST_F(Gk3Records, BoltedEchoShowsFlangeAndBeamOnlyWithTheBeamSwitch) {
  Record r;
  Init_Gk3_Column_Web_Tension_Sample(&r);
  r.Profiles_Given = 0;
  Print_Gk3_Column_Web_Tension_Input(&r, stream, 0, 0);
  std::string text = Text();
  EXPECT_TRUE(Contains(text, "╬Hgeschraubte Verbindung\n"));
  EXPECT_TRUE(Contains(text, "Stegdicke t╬\\wc╬r = 8.0 mm\n"));
  EXPECT_TRUE(Contains(text, "effektive Stegbreite aus Querzug b╬\\eff,t,wc╬r = 100.0 mm  (i.A. "
                             "▓l╬\\eff╬r aus Grundkomponente 4)\n"));
  EXPECT_FALSE(Contains(text, "Flanschdicke"));
  EXPECT_FALSE(Contains(text, "Träger:"));
  // The beam weld a_b is a weld: gamma_M2 is shown.
  EXPECT_TRUE(Contains(
      text, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (genormt)\n"));

  // Same record, with only the last argument changed to 1: the flange thickness and the beam block
  // now appear.
  Restart();
  Print_Gk3_Column_Web_Tension_Input(&r, stream, 0, 1);
  text = Text();
  EXPECT_TRUE(Contains(text, "Flanschdicke t╬\\fc╬r = 13.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Träger:\n"));
  EXPECT_TRUE(
      Contains(text, "Schweißnaht zwischen Trägerzug- und Stützenflansch a╬\\b╬r = 7.0 mm\n"));

  // Welded with stiffeners and no welds: the recess line, no gamma_M2.
  Restart();
  r.Bolted = 0;
  // Without a_b the joint has no beam weld left that would call for gamma_M2.
  r.a_b = 0.0;
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 10.0;
  r.Stiffener_Plate.b = 130.0;
  r.Stiffener_Plate.l = 200.0;
  r.c_st = 20.0;
  Print_Gk3_Column_Web_Tension_Input(&r, stream, 0, 0);
  text = Text();
  EXPECT_TRUE(Contains(text, "╬Hgeschweißte Verbindung\n"));
  EXPECT_FALSE(Contains(text, "effektive Stegbreite"));
  EXPECT_TRUE(Contains(text, "Verstärkung des Stützenstegs durch Stegsteifen:\n"));
  EXPECT_TRUE(Contains(text, "Aussparung an den Steifen c╬\\st╬r = 20.0 mm\n"));
  EXPECT_FALSE(Contains(text, "Abstand der Steifen"));
  // The expected text runs from gamma_M0 straight to "(genormt)", so a gamma_M2 printed between
  // them would break the match.
  EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00  (genormt)\n"));
}

TEST_F(Gk3Records, FillerLineUnderTheNewerRules) {
  Record r;
  Init_Gk3_Column_Web_Tension_Sample(&r);
  r.Use_Filler_Metal = 1;
  r.Filler_Metal_User_Value = 1;
  r.f_u_FM = 650.0;
  // Edition 0 from SetUp is still active: the filler line must be absent although its switch is
  // set.
  Print_Gk3_Column_Web_Tension_Input(&r, stream, 0, 0);
  EXPECT_FALSE(Contains(Text(), "Schweißzusatzwerkstoff"));
  Restart();
  Set_EC3_NAD_Version(1);
  Print_Gk3_Column_Web_Tension_Input(&r, stream, 0, 0);
  EXPECT_TRUE(Contains(Text(), "Schweißzusatzwerkstoff bei hochfesten Blechen: Zugfestigkeit "
                               "f╬\\u,FM╬r = 650.0 N/mm²\n"));
}

} // namespace
