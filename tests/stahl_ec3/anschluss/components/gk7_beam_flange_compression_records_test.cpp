// The record routines of the beam flange and web in compression: the sample
// of an HE280A beam by hand, the groups each block version holds, the copy,
// the clear and the factor refresh, and the input echo.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component_records_table.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// Ties the record routines together by running a record through text and back. The fixture's Block
// turns a record into block text with the writer, and Read feeds any text, whole or cut, to the
// reader. The tests change words of that text or fields of the record and compare what comes out.
// The design code edition and the national annex are set outside the record, so SetUp fixes both
// before each test; the expected factors 1.0 and 1.25 rest on them.
typedef Gk7_Beam_Flange_Web_Compression_Record Gk7;

// Runs while the program's static objects are set up, before any test body. The bool exists only
// to give the registration a place to run, and the first test asserts it. The 6 equals the highest
// block version read below.
const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Gk7>(
    "Gk7", 6, Init_Gk7_Beam_Flange_Web_Compression, Init_Gk7_Beam_Flange_Web_Compression_Sample,
    Copy_Gk7_Beam_Flange_Web_Compression, Write_Gk7_Beam_Flange_Web_Compression,
    Read_Gk7_Beam_Flange_Web_Compression, [](Gk7 *r) {
      // Prepare comes before Compute, since it completes and corrects the input. Both run without
      // a document and their status is ignored, so the caller gets the resistance alone.
      Prepare_Gk7_Beam_Flange_Web_Compression(r, nullptr, 0, nullptr);
      Compute_Gk7_Beam_Flange_Web_Compression(r, nullptr, 0);
      return r->F_c_fb_Rd;
    }));

class Gk7RecordTest : public JointTest {
protected:
  // The base SetUp goes first. Edition and annex are then set anew, because the echo test below
  // switches to edition 1.
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Use_NAD("EC-Standardparameter");
  }
  // The lambda binds the record, as the helper passes only a stream to its callback.
  std::string Block(Gk7 *r) {
    return Component_Block_Bytes(
        [&](FILE *f) { return Write_Gk7_Beam_Flange_Web_Compression(f, r); });
  }
  int Read(const std::string &bytes, Gk7 *r) {
    return Read_Component_Block(
        bytes, [&](FILE *f) { return Read_Gk7_Beam_Flange_Web_Compression(f, r); });
  }
};

TEST_F(Gk7RecordTest, SampleIsAnHE280ABeamOfClassOne) {
  ASSERT_TRUE(registered);
  Gk7 g;
  Init_Gk7_Beam_Flange_Web_Compression_Sample(&g);
  EXPECT_EQ(g.Section_Class, 1);
  EXPECT_EQ(g.Profile_Given, 1);
  EXPECT_DOUBLE_EQ(g.V_Ed, 0.0);
  EXPECT_DOUBLE_EQ(g.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(g.gamma_M2, 1.25);
  // HE 280 A: h 270, b 280, t_f 13, W_pl,y 1112 cm³, A_vz 31.74 cm².
  // (The catalogue holds its dimensions as floats.)
  EXPECT_NEAR(g.h_b, 270.0, 1e-5);
  EXPECT_NEAR(g.t_fb, 13.0, 1e-5);
  EXPECT_NEAR(g.b_fb, 280.0, 1e-5);
  // W_y is held in mm³ and A_v in mm², so the factors 0.001 and 0.01 give the cm³ and cm² of the
  // profile tables.
  EXPECT_NEAR(g.W_y * 0.001, 1112.0, 2.0);
  EXPECT_NEAR(g.A_v * 0.01, 31.74, 0.1);
  EXPECT_DOUBLE_EQ(g.Beam_Material.design_fy, 235.0);
  // The profile is left completed with the plastic moduli switched off and
  // its own web thickness.
  EXPECT_NEAR(g.Beam_Profile.t_w, 8.0, 1e-5);
  // F_c,fb,Rd = W_pl·f_y/γM0/(h - t_f) = 1112e3·235/257 = 1016.8 kN.
  ASSERT_EQ(Compute_Gk7_Beam_Flange_Web_Compression(&g, nullptr, 0), 0);
  // Compute ran without Prepare, so the sample must already hold a usable W_y. This check takes
  // the record's own modulus and is tight; the next one compares with the rounded table value and
  // allows 2 kN.
  EXPECT_NEAR(g.F_c_fb_Rd, g.W_y * 235.0 / (g.h_b - g.t_fb), 1e-6);
  EXPECT_NEAR(g.F_c_fb_Rd * 0.001, 1016.8, 2.0);
}

// Each version holds the groups up to its own; what it lacks keeps the value
// the record held before the read.
TEST_F(Gk7RecordTest, VersionsReadTheirGroupsOnly) {
  Gk7 stored;
  Init_Gk7_Beam_Flange_Web_Compression_Sample(&stored);
  // Each stored value that is checked after the read differs from what the reading record holds
  // beforehand, so a group that was read can be told from one that was skipped.
  stored.genormt = 0;
  stored.Welds_Present = 1;
  stored.a_f = 7.0;
  stored.gamma_M2 = 1.4;
  stored.b_fb = 250.0;
  stored.Contact_Share = 0.5;
  stored.Use_Filler_Metal = 1;
  stored.Filler_Metal_Index = 2;
  stored.f_u_FM = 770.0;
  const std::vector<std::string> words = Block_Words(Block(&stored));
  // Words of the full block: version, class, 7 reals, material, genormt,
  // catalogue flag, profile, 4 weld values, the share, 4 filler values.
  const size_t material = Block_Words(Component_Block_Bytes([&](FILE *f) {
                            return Write_Steel_Material_Record(f, &stored.Beam_Material);
                          })).size();
  // The length of the material is measured, not assumed. Version, class and 7 reals make 9 words,
  // so with a material of 10 words genormt would stand at index 19.
  const size_t genormt_at = 9 + material;
  struct Case {
    int version;
    bool genormt, profile, welds, share, filler;
  };
  const Case cases[] = {
      {1, false, false, false, false, false}, {2, true, false, false, false, false},
      {3, true, true, false, false, false},   {4, true, true, true, false, false},
      {5, true, true, true, true, false},     {6, true, true, true, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    // The block cut behind the last group of the version.
    size_t end = words.size();
    // The cuts add up from the end: version 4 loses 4 filler words and the share, 5 in all, and
    // version 3 loses 9.
    if (!c.filler) end -= 4;
    if (!c.share) end -= 1;
    if (!c.welds) end -= 4;
    // The length of the profile is not known here, so versions 1 and 2 are cut by position from
    // the front instead, which replaces the subtractions above. Version 1 ends right before
    // genormt, version 2 right after it.
    if (!c.profile) end = genormt_at + (c.genormt ? 1 : 0);
    std::vector<std::string> cut(words.begin(), words.begin() + end);
    // The version word must match the cut, as it tells the reader which groups to expect.
    cut[0] = std::to_string(c.version);
    std::string text;
    for (const std::string &w : cut) text += " " + w;
    Gk7 r;
    Init_Gk7_Beam_Flange_Web_Compression(&r);
    // These three values are neither the stored ones nor the defaults, so they survive only if the
    // reader leaves the missing groups alone.
    r.gamma_M2 = 9.0;
    r.Contact_Share = 0.25;
    r.f_u_FM = 1.0;
    ASSERT_EQ(Read(text, &r), 0);
    EXPECT_EQ(r.Section_Class, 1);
    EXPECT_DOUBLE_EQ(r.h_b, 270.0);
    EXPECT_EQ(r.genormt, c.genormt ? 0 : 1);
    EXPECT_EQ(r.Profile_Given, c.profile ? 1 : 0);
    EXPECT_EQ(r.Welds_Present, c.welds ? 1 : 0);
    // gamma_M2 is stored with the weld values, not with the 7 reals, so blocks before version 4 do
    // not carry it.
    EXPECT_DOUBLE_EQ(r.gamma_M2, c.welds ? 1.4 : 9.0);
    EXPECT_DOUBLE_EQ(r.a_f, c.welds ? 7.0 : 0.0);
    EXPECT_DOUBLE_EQ(r.Contact_Share, c.share ? 0.5 : 0.25);
    EXPECT_DOUBLE_EQ(r.f_u_FM, c.filler ? 770.0 : 1.0);
    EXPECT_EQ(r.Filler_Metal_Index, c.filler ? 2 : 0);
  }
}

TEST_F(Gk7RecordTest, ShortOrMissingInputIsRefused) {
  Gk7 g;
  Init_Gk7_Beam_Flange_Web_Compression_Sample(&g);
  const std::string block = Block(&g);
  Gk7 r;
  Init_Gk7_Beam_Flange_Web_Compression(&r);
  EXPECT_EQ(Read(block.substr(0, block.size() - 12), &r), 1);
  // The third real is nan, a word the C library parses as a number.
  EXPECT_EQ(Read(" 6\n 1\n 0 1.0 nan 0 270 13 3174\n", &r), 1);
  EXPECT_EQ(Read_Gk7_Beam_Flange_Web_Compression(nullptr, &r), 1);
  EXPECT_EQ(Write_Gk7_Beam_Flange_Web_Compression(stream, nullptr), 1);
  // A stream that takes no text fails the writer.
  Gk7 w;
  Init_Gk7_Beam_Flange_Web_Compression_Sample(&w);
  // Writing to a stream opened for reading fails, which makes the writer report 1. The path needs
  // a POSIX system.
  FILE *read_only = fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Write_Gk7_Beam_Flange_Web_Compression(read_only, &w), 1);
  fclose(read_only);
  // Unlike the reader and the writer, the echo treats a missing record or stream as nothing to do
  // and returns 0.
  EXPECT_EQ(Print_Gk7_Beam_Flange_Web_Compression_Input(&w, nullptr, 1), 0);
  EXPECT_EQ(Print_Gk7_Beam_Flange_Web_Compression_Input(nullptr, stream, 1), 0);
}

TEST_F(Gk7RecordTest, CopyCarriesTheUnstoredWeldKindButNoResult) {
  Gk7 g, d;
  Init_Gk7_Beam_Flange_Web_Compression_Sample(&g);
  // Init sets the method to 1, so a 0 in the copy can only come from g. The block does not hold
  // this field, so the block comparison below could not show its loss.
  g.Weld_Method = 0;
  Compute_Gk7_Beam_Flange_Web_Compression(&g, nullptr, 0);
  ASSERT_GT(g.F_c_fb_Rd, 0.0);
  // d has had no Init call, so the copy itself must set every field that the block comparison
  // reads.
  Copy_Gk7_Beam_Flange_Web_Compression(&g, &d);
  EXPECT_EQ(d.Weld_Method, 0);
  EXPECT_DOUBLE_EQ(d.F_c_fb_Rd, 0.0);
  EXPECT_EQ(Block(&d), Block(&g));
  EXPECT_EQ(Clear_Gk7_Beam_Flange_Web_Compression_Result(&g), &g);
  EXPECT_DOUBLE_EQ(g.F_c_fb_Rd, 0.0);
  EXPECT_EQ(Clear_Gk7_Beam_Flange_Web_Compression_Result(nullptr), nullptr);
}

TEST_F(Gk7RecordTest, RefreshTakesTheAnnexFactorsOnlyWhenGenormt) {
  Gk7 g;
  Init_Gk7_Beam_Flange_Web_Compression(&g);
  // Both factors differ from the annex values 1.0 and 1.25, so a refresh that ran or did not run
  // is visible in each.
  g.gamma_M0 = 1.1;
  g.gamma_M2 = 1.5;
  g.genormt = 0;
  Update_Gk7_Beam_Flange_Web_Compression_NAD_Factors(&g);
  EXPECT_DOUBLE_EQ(g.gamma_M0, 1.1);
  EXPECT_DOUBLE_EQ(g.gamma_M2, 1.5);
  g.genormt = 1;
  Update_Gk7_Beam_Flange_Web_Compression_NAD_Factors(&g);
  EXPECT_DOUBLE_EQ(g.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(g.gamma_M2, 1.25);
  Update_Gk7_Beam_Flange_Web_Compression_NAD_Factors(nullptr);
}

TEST_F(Gk7RecordTest, SampleEchoUnderBothEditions) {
  for (int edition : {0, 1}) {
    // Restart drops the text of the previous pass; without it the 2005 echo would still be there
    // when edition 1 is checked.
    Restart();
    Set_EC3_NAD_Version(edition);
    Gk7 g;
    Init_Gk7_Beam_Flange_Web_Compression_Sample(&g);
    // Welded with a filler, so the newer rules show the filler line.
    g.Welds_Present = 1;
    g.a_f = 5.0;
    g.Contact_Share = 0.3;
    g.Use_Filler_Metal = 1;
    g.Filler_Metal_Index = 0;
    EXPECT_EQ(Print_Gk7_Beam_Flange_Web_Compression_Input(&g, stream, 1), 0);
    const std::string text = Text();
    // A catalogue beam has no W line of its own (the profile shows its moduli).
    EXPECT_FALSE(Contains(text, "plastisches Widerstandsmoment"));
    // The record is the same in both passes, so the edition alone decides whether the filler line
    // appears.
    EXPECT_EQ(Contains(text, "Schweißzusatzwerkstoff"), edition != 0);
    Expect_Golden(Bytes(), edition ? "components/gk7_beam_flange_compression_echo_new.oli"
                                   : "components/gk7_beam_flange_compression_echo_2005.oli");
  }
}

TEST_F(Gk7RecordTest, TypedBeamEchoesItsModulusByClass) {
  struct Case {
    int section_class;
    const char *line;
  };
  const Case cases[] = {
      {2, "plastisches Widerstandsmoment W╬\\pl╬r = 500.000 cm·\n"},
      {3, "elastisches Widerstandsmoment W╬\\el,min╬r = 500.000 cm·\n"},
      {4, "effektives Widerstandsmoment W╬\\eff╬r = 500.000 cm·\n"},
  };
  for (const Case &c : cases) {
    Restart();
    Gk7 g;
    // Init leaves Profile_Given at 0, which makes this a typed beam whose modulus gets its own
    // line. It also leaves genormt at 1, hence the "(genormt)" behind the factor typed in below.
    Init_Gk7_Beam_Flange_Web_Compression(&g);
    g.Section_Class = c.section_class;
    // Inputs are in N and mm: 5.0e5 mm³ is echoed as 500.000, and the 50e3 N below as 50.00 kN.
    g.W_y = 5.0e5;
    g.h_b = 300;
    g.t_fb = 12;
    g.V_Ed = 50e3;
    g.A_v = 2000;
    g.gamma_M0 = 1.0;
    Print_Gk7_Beam_Flange_Web_Compression_Input(&g, stream, 0);
    const std::string text = Text();
    EXPECT_TRUE(Contains(text, c.line)) << Show_Bytes(text);
    EXPECT_TRUE(Contains(text, "Profilhöhe h = 300.0 mm,  Flanschdicke t╬\\f╬r = 12.0 mm,  "));
    EXPECT_TRUE(Contains(text, "Querkraft V╬\\Ed╬r = 50.00 kN,  Schubfläche A╬\\v╬r = 2000.0 mm²"));
    EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00  (genormt)\n"));
  }
}

} // namespace
