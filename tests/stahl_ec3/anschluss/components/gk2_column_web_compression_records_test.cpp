// Record routines of the column web in transverse compression: the sample
// from HE 280 A by hand, the version steps of the block, clear, factor
// refresh, copy, and the echo under both rule editions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "component_records_table.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// Drives the record routines of the column web component through one sample record: defaults,
// clearing, factor refresh, copying, writing and reading a block, and printing the input. A row
// registered at start-up hands the same routines to a component table. The fixture pins the annex,
// the refresh mode and the rule edition, because the routines read them as global state. Block
// tests write to bytes, alter those and read them back, while echo tests look for lines in the
// fixture's stream or compare it with golden files.
typedef Gk2_Column_Web_Compression_Record Record;

// The initializer runs before main, which is what gets the row into the table; the bool exists
// only to carry that call. The 9 equals the highest version step in OlderVersionsKeepWhatTheyLack,
// so a new block version concerns both places.
const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Record>(
    "Gk2", 9, Init_Gk2_Column_Web_Compression, Init_Gk2_Column_Web_Compression_Sample,
    Copy_Gk2_Column_Web_Compression, Write_Gk2_Column_Web_Compression,
    Read_Gk2_Column_Web_Compression, [](Record *r) {
      // Prepare has to come before Compute, since it derives and corrects the input, such as the
      // web dimensions taken from a given profile. Both statuses are dropped; the row is judged by
      // the resistance alone.
      Prepare_Gk2_Column_Web_Compression(r, nullptr, 0, nullptr);
      Compute_Gk2_Column_Web_Compression(r, nullptr, 0);
      return r->F_c_wc_Rd;
    }));

std::string Block_Of(Record *r) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Gk2_Column_Web_Compression(f, r); });
}

// Hands on the reader's status: 0 for a block that was read, 1 for a truncated block or a null
// record.
int Read_Into(const std::string &bytes, Record *r) {
  return Read_Component_Block(bytes,
                              [&](FILE *f) { return Read_Gk2_Column_Web_Compression(f, r); });
}

// Word 0 of a block is its version. Only that number is exchanged, so a block relabelled as
// version 3 still carries the groups of versions 4 to 9 behind it, and the reader has to go by the
// number, not by the bytes that are left.
std::string With_Version(const std::string &block, int version) {
  std::vector<std::string> words = Block_Words(block);
  return With_Word(words, 0, std::to_string(version).c_str());
}

class Gk2Records : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    // Refresh_Mode is global and outlives the test, so its old value is kept for TearDown to put
    // back.
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
    // Tests that need the newer rules switch to 1 themselves; starting from 0 here keeps their
    // choice from reaching the next test.
    Set_EC3_NAD_Version(0);
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }
  int saved_refresh_ = 0;
};

TEST_F(Gk2Records, SampleIsHE280AUnderAnEndPlate) {
  Record r;
  Init_Gk2_Column_Web_Compression_Sample(&r);
  // HE 280 A: h 270, t_w 8, t_f 13, r 24; d_c = 270 - 2·13 - 2·24 = 196.
  EXPECT_EQ(r.Profile_Given, 1);
  // Dimensions that come from the profile are compared with a tolerance, plainly assigned numbers
  // such as t_fb exactly.
  EXPECT_NEAR(r.d_c, 196.0, 1e-4);
  EXPECT_NEAR(r.t_wc, 8.0, 1e-4);
  EXPECT_NEAR(r.t_fc, 13.0, 1e-4);
  EXPECT_NEAR(r.s_c, 24.0, 1e-4);
  EXPECT_EQ(r.Connection_Kind, GK2_END_PLATE);
  EXPECT_EQ(r.t_fb, 10.0);
  EXPECT_EQ(r.a_b, 7.0);
  EXPECT_EQ(r.s_p, 40.0);
  EXPECT_EQ(r.Web_Plate_Count, 0);
  EXPECT_EQ(r.Stiffeners_Present, 0);
  // S235 at t = 8: f_y 235, sigma_com,Ed = 0.8·235.
  EXPECT_NEAR(r.sigma_com_Ed, 188.0, 1e-4);
  EXPECT_EQ(r.beta, 1.0);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M1, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
  EXPECT_EQ(r.Web_Plate.material.design_fy, r.Web_Material.design_fy);
}

TEST_F(Gk2Records, ClearAndFactorRefresh) {
  Record r;
  Init_Gk2_Column_Web_Compression_Sample(&r);
  // Non-zero results are planted so that the zeros below can only come from the clearing.
  r.b_eff_c_wc = 150.0;
  r.F_c_wc_Rd = 300000.0;
  EXPECT_EQ(Clear_Gk2_Column_Web_Compression_Result(&r), &r);
  EXPECT_EQ(r.b_eff_c_wc, 0.0);
  EXPECT_EQ(r.F_c_wc_Rd, 0.0);
  EXPECT_EQ(Clear_Gk2_Column_Web_Compression_Result(nullptr), nullptr);

  // User factors stay; the web plate takes the web material either way.
  r.gamma_M0 = r.gamma_M1 = r.gamma_M2 = 1.5;
  // A wrong strength is planted in the plate, so equality with the web material proves that the
  // refresh wrote it even with genormt = 0.
  r.Web_Plate.material.design_fy = 1.0;
  r.genormt = 0;
  Update_Gk2_Column_Web_Compression_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M0, 1.5);
  EXPECT_EQ(r.gamma_M2, 1.5);
  EXPECT_EQ(r.Web_Plate.material.design_fy, r.Web_Material.design_fy);
  // With genormt = 1 the planted 1.5 must give way to the factors of the annex chosen in SetUp:
  // 1.0, 1.0 and 1.25.
  r.genormt = 1;
  Update_Gk2_Column_Web_Compression_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M1, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
  Update_Gk2_Column_Web_Compression_NAD_Factors(nullptr);
}

TEST_F(Gk2Records, CopyCarriesUnstoredOptionsButNoResults) {
  Record s, d;
  Init_Gk2_Column_Web_Compression_Sample(&s);
  s.Weld_Method = 0;
  s.Beam_Web_Mode = 1;
  s.e_end = 55.0;
  s.F_c_wc_Rd = 1.0;
  s.b_eff_c_wc = 2.0;
  // The target has not been through Init, so the copy itself must set its result fields to zero;
  // the source holds 1.0 and 2.0 there.
  Copy_Gk2_Column_Web_Compression(&s, &d);
  EXPECT_EQ(d.Weld_Method, 0);
  EXPECT_EQ(d.Beam_Web_Mode, 1);
  EXPECT_EQ(d.e_end, 55.0);
  EXPECT_EQ(d.F_c_wc_Rd, 0.0);
  EXPECT_EQ(d.b_eff_c_wc, 0.0);
}

// Each group of the block and the version from which the reader takes it.
struct Versioned_Field {
  // First block version that contains the field; when an older block is read, the record keeps the
  // value it had.
  int since;
  const char *name;
  // Returns double so that integer switches and real dimensions fit into one table.
  std::function<double(const Record &)> get;
};

TEST_F(Gk2Records, OlderVersionsKeepWhatTheyLack) {
  // Source and target differ in every versioned group.
  Record source;
  Init_Gk2_Column_Web_Compression_Sample(&source);
  source.A_vc = 2000.0;
  source.genormt = 0;
  source.Stiffeners_Present = 1;
  source.d_st = 300.0;
  source.c_st = 20.0;
  source.Welds_Counted = 1;
  source.gamma_M2 = 1.4;
  source.a_st = 5.0;
  source.Contact_Share = 0.5;
  source.Use_Filler_Metal = 1;
  source.f_u_FM = 600.0;
  const std::string block = Block_Of(&source);
  const std::vector<Versioned_Field> fields = {
      {1, "A_vc", [](const Record &r) { return r.A_vc; }},
      {2, "genormt", [](const Record &r) { return r.genormt; }},
      {3, "stiffeners", [](const Record &r) { return r.Stiffeners_Present; }},
      {4, "d_st", [](const Record &r) { return r.d_st; }},
      {5, "profile switch", [](const Record &r) { return r.Profile_Given; }},
      {6, "c_st", [](const Record &r) { return r.c_st; }},
      {7, "weld switch", [](const Record &r) { return r.Welds_Counted; }},
      {7, "gamma_M2", [](const Record &r) { return r.gamma_M2; }},
      {8, "a_st", [](const Record &r) { return r.a_st; }},
      {8, "contact share", [](const Record &r) { return r.Contact_Share; }},
      {9, "filler switch", [](const Record &r) { return r.Use_Filler_Metal; }},
      {9, "f_u,FM", [](const Record &r) { return r.f_u_FM; }},
  };
  Record before;
  Init_Gk2_Column_Web_Compression(&before);
  // These three values are set apart from the source (0 against 1, 1.1 against 1.4, 3 against 20);
  // with equal values a field wrongly read or wrongly skipped would go unnoticed.
  before.Welds_Counted = 0;
  before.gamma_M2 = 1.1;
  before.c_st = 3.0;
  // Version 0 takes none of the listed fields and version 9 takes all. At version 6, for example,
  // c_st becomes 20 while gamma_M2 stays 1.1, because it only arrives with version 7.
  for (int version = 0; version <= 9; ++version) {
    // Every pass starts from an untouched copy, otherwise fields read in one pass would pass for
    // kept values in the next.
    Record r = before;
    ASSERT_EQ(Read_Into(With_Version(block, version), &r), 0) << version;
    for (const Versioned_Field &f : fields)
      EXPECT_NEAR(f.get(r), f.get(f.since <= version ? source : before), 1e-5)
          << "version " << version << ": " << f.name;
  }
}

TEST_F(Gk2Records, ShortBlockAndMissingArguments) {
  Record r;
  Init_Gk2_Column_Web_Compression_Sample(&r);
  const std::string block = Block_Of(&r);
  Record fresh;
  Init_Gk2_Column_Web_Compression(&fresh);
  EXPECT_EQ(Read_Into(block.substr(0, block.size() / 2), &fresh), 1);
  EXPECT_EQ(Read_Into(block, nullptr), 1);
  EXPECT_EQ(Read_Gk2_Column_Web_Compression(nullptr, &fresh), 1);
  EXPECT_EQ(Write_Gk2_Column_Web_Compression(nullptr, &r), 1);
  // Printing treats a missing document or record as nothing to do and returns 0, unlike reading
  // and writing, which report 1.
  EXPECT_EQ(Print_Gk2_Column_Web_Compression_Input(&r, nullptr, 1), 0);
  EXPECT_EQ(Print_Gk2_Column_Web_Compression_Input(nullptr, stream, 1), 0);
}

TEST_F(Gk2Records, SampleEchoUnderBothEditions) {
  Record r;
  Init_Gk2_Column_Web_Compression_Sample(&r);
  EXPECT_EQ(Print_Gk2_Column_Web_Compression_Input(&r, stream, 1), 0);
  Expect_Golden(Bytes(), "components/gk2_column_web_compression_echo_2005.oli");
  // Empties the stream, so that the second golden file is compared with the second echo alone.
  Restart();
  Set_EC3_NAD_Version(1);
  EXPECT_EQ(Print_Gk2_Column_Web_Compression_Input(&r, stream, 1), 0);
  Expect_Golden(Bytes(), "components/gk2_column_web_compression_echo_new.oli");
}

TEST_F(Gk2Records, EchoOfStiffenersAndWebPlates) {
  Record r;
  Init_Gk2_Column_Web_Compression_Sample(&r);
  r.Profile_Given = 0;
  r.Web_Plate_Count = 2;
  r.Web_Plate.t = 10.0;
  r.Web_Plate.b = 196.0;
  // The weld is thinner than the 10 mm plate, which the echo reports as a fillet weld; the second
  // half raises it to the full plate thickness.
  r.a_s = 5.0;
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 12.0;
  r.Stiffener_Plate.b = 130.0;
  r.d_st = 300.0;
  r.a_st = 6.0;
  // Stored as a fraction, printed as a percentage: 0.4 appears as 40%.
  r.Contact_Share = 0.4;
  r.Welds_Counted = 1;
  r.Use_Filler_Metal = 1;
  r.Filler_Metal_Index = 2;
  r.f_u_FM = 770.0;
  Set_EC3_NAD_Version(1);
  Print_Gk2_Column_Web_Compression_Input(&r, stream, 0);
  const std::string text = Text();
  EXPECT_TRUE(Contains(text, "Stegfläche (ohne Verstärkung) A╬\\wp╬r = "));
  EXPECT_TRUE(Contains(text, "Verstärkung des Stützenstegs durch 2 Stegbleche:\n"));
  EXPECT_TRUE(Contains(text, "Kehlnaht, Nahtdicke a╬\\s╬r = 5.0 mm\n"));
  EXPECT_TRUE(
      Contains(text, "Verstärkung des Stützenstegs durch Stegsteifen (zwischenliegend):\n"));
  EXPECT_TRUE(Contains(text, "Abstand der Steifen d╬\\st╬r = 300.0 mm\n"));
  EXPECT_TRUE(Contains(text,
                       "Nahtdicke an den Steifen a╬\\st╬r = 6.0 mm,  40% Spannungsabtrag über "
                       "Druckkontakt\n"));
  // With stiffeners neither the web stress nor beta.
  EXPECT_FALSE(Contains(text, "com,Ed"));
  EXPECT_FALSE(Contains(text, "Übertragungsparameter"));
  EXPECT_TRUE(Contains(text, "Tragfähigkeit der Schweißnähte wird berücksichtigt\n"));
  EXPECT_TRUE(Contains(text, "Schweißzusatzwerkstoff bei hochfesten Blechen G69\n"));
  EXPECT_TRUE(Contains(text, "Sicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M1╬r = 1.00,  "
                             "└╬\\M2╬r = 1.25  (genormt)\n"));

  // A butt-welded plate; welds not counted: no gamma_M2, no filler.
  Restart();
  r.a_s = 10.0;
  // Use_Filler_Metal is still 1 here, so the filler line must disappear through the weld switch
  // alone.
  r.Welds_Counted = 0;
  // The factors keep their values; only the label changes to user-defined, and the line now ends
  // after gamma_M1.
  r.genormt = 0;
  Print_Gk2_Column_Web_Compression_Input(&r, stream, 0);
  const std::string other = Text();
  EXPECT_TRUE(Contains(other, "durchgeschweißte Stumpfnaht\n"));
  EXPECT_TRUE(Contains(other, "Tragfähigkeit der Schweißnähte wird nicht berücksichtigt\n"));
  EXPECT_FALSE(Contains(other, "Schweißzusatzwerkstoff"));
  EXPECT_TRUE(Contains(other, "└╬\\M1╬r = 1.00  (benutzerdefiniert)\n"));
  // The 2005 rules name the shear area A_vc.
  Restart();
  // The record is unchanged, so the different name of the area comes from the edition alone.
  Set_EC3_NAD_Version(0);
  Print_Gk2_Column_Web_Compression_Input(&r, stream, 0);
  EXPECT_TRUE(Contains(Text(), "Schubfläche (ohne Verstärkung) A╬\\vc╬r = "));
}

TEST_F(Gk2Records, EchoOfTheLoadIntroductions) {
  struct Case {
    int kind;
    std::vector<std::string> lines;
  };
  // The kinds share fields under different labels: a_b = 7 is a weld thickness for the flange and
  // the end plate but the root radius of the cleat, and t_fb = 10 is a flange or a cleat
  // thickness. The end plate line shows s_p = 40 as twice 20.
  const std::vector<Case> cases = {
      {GK2_WELDED_FLANGE,
       {"Träger:\n", "Flanschdicke t╬\\fb╬r = 10.0 mm\n",
        "Schweißnaht zwischen Trägerdruck- und Stützenflansch:  a╬\\b╬r = 7.0 mm\n"}},
      {GK2_END_PLATE,
       {"Schweißnaht zwischen Trägerdruckflansch und Stirnblech:  a╬\\p╬r = 7.0 mm\n",
        std::string("Ausbreitungsmaß durch das Stirnblech:  s╬\\p╬r = 2") + Mult_Dot +
            "20.0 = 40.0 mm\n"}},
      {GK2_FLANGE_CLEAT,
       {"Winkel:\n", "Blechdicke t╬\\a╬r = 10.0 mm\n", "Ausrundungsradius:  r╬\\a╬r = 7.0 mm\n"}},
  };
  for (const Case &c : cases) {
    Restart();
    Record r;
    Init_Gk2_Column_Web_Compression_Sample(&r);
    r.Connection_Kind = c.kind;
    Print_Gk2_Column_Web_Compression_Input(&r, stream, 0);
    const std::string text = Text();
    // Lines are searched one by one, so their order in the echo is not checked.
    for (const std::string &line : c.lines) EXPECT_TRUE(Contains(text, line)) << c.kind << line;
  }
}

} // namespace
