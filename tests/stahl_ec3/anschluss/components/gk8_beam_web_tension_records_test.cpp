// The record routines of the beam web in tension: the sample, the weld flag
// of old blocks, the copy, the clear and the factor refresh, and the echo.
#include <gtest/gtest.h>

#include <string>

#include "component_records_table.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// Checks the record routines by feeding them block text of each version and comparing the record
// that results. Old_Block puts that text together by hand, group by group, while Block uses the
// writer; Read passes either kind to the reader. The meaning of the stored weld flag depends on
// the version, so the tests look at the flag after the read and not at the stored word. Edition
// and annex lie outside the record and are set again before each test.
typedef Gk8_Beam_Web_Tension_Record Gk8;

// The registration runs during static initialisation, and the sample test asserts its result. The
// 5 equals the highest block version that Old_Block builds.
const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Gk8>(
    "Gk8", 5, Init_Gk8_Beam_Web_Tension, Init_Gk8_Beam_Web_Tension_Sample,
    Copy_Gk8_Beam_Web_Tension, Write_Gk8_Beam_Web_Tension, Read_Gk8_Beam_Web_Tension, [](Gk8 *r) {
      // Prepare must run first: it takes input from the record and completes it for Compute.
      // Neither status is looked at, only the resistance.
      Prepare_Gk8_Beam_Web_Tension(r, nullptr, 0, nullptr);
      Compute_Gk8_Beam_Web_Tension(r, nullptr, 0);
      return r->F_t_wb_Rd;
    }));

class Gk8RecordTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Use_NAD("EC-Standardparameter");
  }
  std::string Block(Gk8 *r) {
    return Component_Block_Bytes([&](FILE *f) { return Write_Gk8_Beam_Web_Tension(f, r); });
  }
  int Read(const std::string &bytes, Gk8 *r) {
    return Read_Component_Block(bytes, [&](FILE *f) { return Read_Gk8_Beam_Web_Tension(f, r); });
  }
  // A block of the version with the groups it holds: t_wb 10, b_eff 120,
  // γM0 1.05, a default material; genormt 0, the weld flag, a_w 4, γM2 1.3;
  // a typed beam; no filler.
  std::string Old_Block(int version, int weld_flag) {
    // g only supplies the default material and the default profile; the other values are written
    // as literals.
    Gk8 g;
    Init_Gk8_Beam_Web_Tension(&g);
    std::string text = " " + std::to_string(version) + "\n 10.0 120.0 1.05\n";
    text += Component_Block_Bytes(
        [&](FILE *f) { return Write_Steel_Material_Record(f, &g.Web_Material); });
    // The groups follow in the order in which the versions added them, so a higher version only
    // appends. Version 0 gets the same text as version 1 apart from its number.
    if (version >= 2) text += " 0";
    // The flag goes out as given, without inversion, so the caller passes the word as that version
    // stores it.
    if (version >= 3) text += " " + std::to_string(weld_flag) + " 4.0 1.3\n";
    if (version >= 4) {
      text += " 0\n";
      text +=
          Component_Block_Bytes([&](FILE *f) { return Write_Profile_Record(f, &g.Beam_Profile); });
    }
    if (version >= 5) text += " 0 0 0 0.0\n";
    return text;
  }
};

TEST_F(Gk8RecordTest, SampleIsAnHE280AWebStrip) {
  ASSERT_TRUE(registered);
  Gk8 g;
  Init_Gk8_Beam_Web_Tension_Sample(&g);
  EXPECT_EQ(g.Profiles_Given, 1);
  EXPECT_DOUBLE_EQ(g.t_wb, 8.0);
  EXPECT_DOUBLE_EQ(g.b_eff_t_wb, 100.0);
  EXPECT_DOUBLE_EQ(g.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(g.gamma_M2, 1.25);
  // With the welds not counted, the web strip alone gives the resistance computed below.
  EXPECT_EQ(g.Web_Welds_Counted, 0);
  // F_t,wb,Rd = b_eff·t_wb·f_y/γM0 = 100·8·235/1.0 = 188.0 kN.
  ASSERT_EQ(Prepare_Gk8_Beam_Web_Tension(&g, nullptr, 0, nullptr), 0);
  ASSERT_EQ(Compute_Gk8_Beam_Web_Tension(&g, nullptr, 0), 0);
  EXPECT_NEAR(g.F_t_wb_Rd * 0.001, 188.0, 1e-5);
}

// Versions up to 3 held the weld flag inverted; versions 1 and 2 do not hold
// it and count the welds, whatever the record held before (no toggling).
TEST_F(Gk8RecordTest, WeldFlagOfOldBlocks) {
  struct Case {
    int version, stored, before, expected;
  };
  // Version 3 turns a stored 0 into 1 and a stored 1 into 0, while versions 4 and 5 take the word
  // as it is. The row {2, 0, 1, 1} starts with the flag already set: inverting the old value would
  // give 0 there.
  const Case cases[] = {
      {0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}, {2, 0, 1, 1}, {3, 0, 0, 1},
      {3, 1, 0, 0}, {4, 0, 1, 0}, {4, 1, 0, 1}, {5, 1, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "v" << c.version << " stored " << c.stored);
    Gk8 r;
    Init_Gk8_Beam_Web_Tension(&r);
    // Set after Init and before the read, so the row decides what the reader finds in the record.
    r.Web_Welds_Counted = c.before;
    r.gamma_M2 = 9.0;
    ASSERT_EQ(Read(Old_Block(c.version, c.stored), &r), 0);
    EXPECT_EQ(r.Web_Welds_Counted, c.expected);
    // Version 0 takes not even the first group, so t_wb stays at the 0.0 from Init although the
    // text holds 10.0.
    EXPECT_DOUBLE_EQ(r.t_wb, c.version >= 1 ? 10.0 : 0.0);
    EXPECT_EQ(r.genormt, c.version >= 2 ? 0 : 1);
    EXPECT_DOUBLE_EQ(r.gamma_M2, c.version >= 3 ? 1.3 : 9.0);
  }
  // Reading a version-2 block twice still counts the welds.
  Gk8 r;
  Init_Gk8_Beam_Web_Tension(&r);
  ASSERT_EQ(Read(Old_Block(2, 0), &r), 0);
  // The second read starts from a flag of 1 left by the first; a reader that toggled it would end
  // at 0.
  ASSERT_EQ(Read(Old_Block(2, 0), &r), 0);
  EXPECT_EQ(r.Web_Welds_Counted, 1);
}

TEST_F(Gk8RecordTest, ShortOrMissingInputIsRefused) {
  Gk8 r;
  Init_Gk8_Beam_Web_Tension(&r);
  // Only two of the three leading reals are present.
  EXPECT_EQ(Read(" 5\n 10.0 120.0\n", &r), 1);
  EXPECT_EQ(Read(" 3\n 10.0 inf 1.0\n", &r), 1);
  const std::string block = Old_Block(5, 1);
  // The block ends in " 0 0 0 0.0" and a line break. Taking off 6 characters leaves two of the
  // four filler values, so everything before the last group is still complete.
  EXPECT_EQ(Read(block.substr(0, block.size() - 6), &r), 1);
  EXPECT_EQ(Read_Gk8_Beam_Web_Tension(nullptr, &r), 1);
  EXPECT_EQ(Write_Gk8_Beam_Web_Tension(stream, nullptr), 1);
  // A stream that takes no text fails the writer.
  Gk8 w;
  Init_Gk8_Beam_Web_Tension_Sample(&w);
  // A stream opened only for reading rejects each write, so the writer has to notice the failure
  // and return 1.
  FILE *read_only = fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Write_Gk8_Beam_Web_Tension(read_only, &w), 1);
  fclose(read_only);
  // A missing stream or record is no error for the echo, which returns 0 in both cases.
  EXPECT_EQ(Print_Gk8_Beam_Web_Tension_Input(&w, nullptr, 1), 0);
  EXPECT_EQ(Print_Gk8_Beam_Web_Tension_Input(nullptr, stream, 1), 0);
}

TEST_F(Gk8RecordTest, CopyKeepsBeamFillerAndOptionsButNoResult) {
  Gk8 g, d;
  Init_Gk8_Beam_Web_Tension_Sample(&g);
  // The values set here differ from the defaults that matter below, such as Weld_Method 1, so a
  // field the copy forgot would show.
  g.Use_Filler_Metal = 1;
  g.Filler_Metal_Index = 3;
  g.Filler_Metal_User_Value = 1;
  g.f_u_FM = 900.0;
  g.Ultimate_Web_Strength = 1;
  g.Weld_Method = 0;
  // Any value other than 0 will do as a result; nothing is computed here.
  g.F_t_wb_Rd = 5.0;
  Copy_Gk8_Beam_Web_Tension(&g, &d);
  EXPECT_EQ(d.Profiles_Given, 1);
  EXPECT_STREQ(d.Beam_Profile.name, g.Beam_Profile.name);
  EXPECT_EQ(d.Filler_Metal_Index, 3);
  EXPECT_DOUBLE_EQ(d.f_u_FM, 900.0);
  EXPECT_EQ(d.Ultimate_Web_Strength, 1);
  EXPECT_EQ(d.Weld_Method, 0);
  EXPECT_DOUBLE_EQ(d.F_t_wb_Rd, 0.0);
  // Equal blocks cover all stored fields at once. The direct checks above name single fields, so a
  // failure points to the one that was lost.
  EXPECT_EQ(Block(&d), Block(&g));
  EXPECT_EQ(Clear_Gk8_Beam_Web_Tension_Result(&g), &g);
  EXPECT_DOUBLE_EQ(g.F_t_wb_Rd, 0.0);
  EXPECT_EQ(Clear_Gk8_Beam_Web_Tension_Result(nullptr), nullptr);
}

TEST_F(Gk8RecordTest, RefreshTakesTheAnnexFactorsOnlyWhenGenormt) {
  Gk8 g;
  Init_Gk8_Beam_Web_Tension(&g);
  // The typed factors lie away from the annex values 1.0 and 1.25, so both branches of genormt
  // leave a visible trace.
  g.gamma_M0 = 1.1;
  g.gamma_M2 = 1.5;
  g.genormt = 0;
  Update_Gk8_Beam_Web_Tension_NAD_Factors(&g);
  EXPECT_DOUBLE_EQ(g.gamma_M0, 1.1);
  EXPECT_DOUBLE_EQ(g.gamma_M2, 1.5);
  g.genormt = 1;
  Update_Gk8_Beam_Web_Tension_NAD_Factors(&g);
  EXPECT_DOUBLE_EQ(g.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(g.gamma_M2, 1.25);
}

TEST_F(Gk8RecordTest, SampleEchoUnderBothEditions) {
  for (int edition : {0, 1}) {
    // Each pass needs an empty stream, as the golden file holds the echo of one edition only.
    Restart();
    Set_EC3_NAD_Version(edition);
    Gk8 g;
    Init_Gk8_Beam_Web_Tension_Sample(&g);
    // Fillet welds with a user filler, so the newer rules show the filler.
    g.Web_Welds_Counted = 1;
    g.a_w = 4.0;
    g.Use_Filler_Metal = 1;
    g.Filler_Metal_User_Value = 1;
    g.f_u_FM = 700.0;
    EXPECT_EQ(Print_Gk8_Beam_Web_Tension_Input(&g, stream, 0), 0);
    // The typed strength 700 is shown only under edition 1, though the record holds it in both
    // passes.
    EXPECT_EQ(Contains(Text(), "Zugfestigkeit f╬\\u,FM╬r = 700.0 N/mm²"), edition != 0);
    Expect_Golden(Bytes(), edition ? "components/gk8_beam_web_tension_echo_new.oli"
                                   : "components/gk8_beam_web_tension_echo_2005.oli");
  }
}

// A throat of 0.1 mm or less does not count the welds, even with the flag.
TEST_F(Gk8RecordTest, ThinThroatEchoesWeldsNotCounted) {
  struct Case {
    int counted;
    double a_w;
    bool welds;
  };
  // The throats 0.1 and 0.11 lie on both sides of the limit, and the limit itself still means no
  // welds. The row {0, 5.0} shows that a thick throat does not replace the flag.
  const Case cases[] = {{1, 0.1, false}, {0, 5.0, false}, {1, 0.11, true}, {1, 8.0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.a_w);
    Restart();
    Gk8 g;
    Init_Gk8_Beam_Web_Tension(&g);
    g.t_wb = 8.0;
    g.b_eff_t_wb = 100.0;
    g.Web_Welds_Counted = c.counted;
    g.a_w = c.a_w;
    g.gamma_M0 = 1.0;
    g.gamma_M2 = 1.25;
    Print_Gk8_Beam_Web_Tension_Input(&g, stream, 0);
    const std::string text = Text();
    EXPECT_TRUE(Contains(text, "Träger:  Stegdicke t╬\\wb╬r = 8.0 mm,  "));
    EXPECT_EQ(Contains(text, "nicht berücksichtigt."), !c.welds);
    // γM2 is echoed only for welds that count, so a missing factor and the "nicht berücksichtigt"
    // line go together.
    EXPECT_EQ(Contains(text, "└╬\\M2╬r = 1.25"), c.welds);
    // A throat of 8.0 reaches the web thickness t_wb = 8.0 set above, and the web is then echoed
    // as welded through.
    if (c.a_w >= 8.0) {
      EXPECT_TRUE(Contains(text, "Trägersteg durchgeschweißt\n"));
    }
  }
}

} // namespace
