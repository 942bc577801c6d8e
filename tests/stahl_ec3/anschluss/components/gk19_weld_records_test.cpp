// Component 19's record routines: the block's versions, the echo of the
// sample under both rule editions, which grades make the weld one between
// high-strength parts, the packing-plate and method lines, clear and the
// factor refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_records_table.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Gk19_Weld_Record>(
    "Gk19", GK19_BLOCK_VERSION, Init_Gk19_Weld, Init_Gk19_Weld_Sample, Copy_Gk19_Weld,
    [](FILE *f, Gk19_Weld_Record *r) { return Write_Gk19_Weld(f, r); }, Read_Gk19_Weld,
    [](Gk19_Weld_Record *r) {
      int boxes = 0;
      Prepare_Gk19_Weld(r, nullptr, 0, &boxes);
      Compute_Gk19_Weld(r, nullptr, 0);
      return r->F_w_Rd_Sum;
    }));

std::string Block_Of(const Gk19_Weld_Record &r) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Gk19_Weld(f, &r); });
}

int Read_Into(const std::string &bytes, Gk19_Weld_Record *r) {
  return Read_Component_Block(bytes, [&](FILE *f) { return Read_Gk19_Weld(f, r); });
}

// S460 N/NL with its design values for the thickness.
void Make_High_Strength(Steel_Material_Record *m, double t) {
  m->grade = 7;
  Calc_Steel_Material_Design_Values(m, t, nullptr, 0, "");
}

class Gk19RecordsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    Set_EC3_NAD_Version(0);
    Init_Gk19_Weld_Sample(&sample);
  }
  Gk19_Weld_Record sample;
};

// Each version holds the groups up to its own; what it lacks keeps the
// value the record held before the read.
TEST_F(Gk19RecordsTest, VersionsReadTheirGroups) {
  Gk19_Weld_Record stored = sample;
  stored.gamma_M2 = 1.5;
  stored.genormt = 0;
  stored.Directional_Method = 1;
  stored.Angle_Connection = 1;
  stored.Connected_Leg = 2;
  const std::string block = Block_Of(stored);
  // The block up to the end of its version-3 groups: the two words of
  // line 7 and the profile block follow.
  const std::string profile = Component_Block_Bytes([&](FILE *f) {
    Profile_Record copy = stored.Angle_Profile;
    Pad_With_Blanks(copy.name, PROFILE_NAME_SIZE);
    return Write_Profile_Record(f, &copy);
  });
  const std::string up_to_v3 = block.substr(0, block.size() - profile.size() - 5);
  ASSERT_EQ(block.substr(up_to_v3.size(), 5), " 1 2\n");
  struct Case {
    const char *version;
    bool cut_at_v3;
    double gamma_M2;
    int genormt, method, angle, leg;
  } cases[] = {{"4", false, 1.5, 0, 1, 1, 2}, {"9999", false, 1.5, 0, 1, 1, 2},
               {"3", true, 1.5, 0, 1, 0, 1},  {"2", true, 1.5, 0, 0, 0, 1},
               {"1", true, 1.5, 1, 0, 0, 1},  {"0", true, 1.25, 1, 0, 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    std::vector<std::string> words = Block_Words(c.cut_at_v3 ? up_to_v3 : block);
    Gk19_Weld_Record r = sample;
    r.Angle_Profile.t_w = 99.0; // marks the angle the block must not touch
    ASSERT_EQ(Read_Into(With_Word(words, 0, c.version), &r), 0);
    EXPECT_EQ(r.gamma_M2, c.gamma_M2);
    EXPECT_EQ(r.genormt, c.genormt);
    EXPECT_EQ(r.Directional_Method, c.method);
    EXPECT_EQ(r.Angle_Connection, c.angle);
    EXPECT_EQ(r.Connected_Leg, c.leg);
    EXPECT_EQ(r.Angle_Profile.t_w, c.cut_at_v3 ? 99.0 : stored.Angle_Profile.t_w);
  }
  // A block cut inside a group is a short read.
  Gk19_Weld_Record r = sample;
  EXPECT_EQ(Read_Into(" 4\n 1.25 0\n", &r), 1);
}

TEST_F(Gk19RecordsTest, SampleEchoUnderBothEditions) {
  for (int edition : {0, 1}) {
    Restart();
    Set_EC3_NAD_Version(edition);
    Init_Gk19_Weld_Sample(&sample);
    EXPECT_EQ(Print_Gk19_Weld_Input(&sample, stream, 0), 0);
    const std::string text = Text();
    EXPECT_TRUE(Contains(text, "Blech 1:  Dicke t╬\\1╬r = 13.0 mm"));
    EXPECT_TRUE(Contains(text, "Blech 2:  Dicke t╬\\2╬r = 20.0 mm"));
    EXPECT_TRUE(Contains(text, "vereinfachtes Verfahren\n"));
    EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.25  (genormt)\n"));
    Expect_Golden(Bytes(), edition ? "components/gk19_weld_echo_new.oli"
                                   : "components/gk19_weld_echo_2005.oli");
  }
}

// The filler line of a weld between high-strength parts appears only under
// the newer rules, and with an angle its grade, not part 2's, decides.
TEST_F(Gk19RecordsTest, HighStrengthByTheGradesOfTheJoinedParts) {
  sample.Weld.high_strength_filler = 1;
  const char filler[] = "Schweißzusatzwerkstoff";
  struct Case {
    int edition, part_2_high, angle, angle_high;
    bool shown;
  } cases[] = {{0, 1, 0, 0, false}, {1, 1, 0, 0, true},  {1, 0, 0, 0, false},
               {1, 0, 1, 1, true},  {1, 1, 1, 0, false}, {0, 1, 1, 1, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition << c.part_2_high << c.angle << c.angle_high);
    Restart();
    Set_EC3_NAD_Version(c.edition);
    Gk19_Weld_Record r = sample;
    Make_High_Strength(&r.Plate_1.material, r.Plate_1.t);
    if (c.part_2_high) Make_High_Strength(&r.Plate_2.material, r.Plate_2.t);
    r.Angle_Connection = c.angle;
    if (c.angle_high) Make_High_Strength(&r.Angle_Profile.material, 10.0);
    Print_Gk19_Weld_Input(&r, stream, 0);
    EXPECT_EQ(Contains(Text(), filler), c.shown) << Text();
    EXPECT_EQ(Contains(Text(), "einschenkliger Anschluss eines Winkelprofils (Blech 2):\n"),
              c.angle != 0);
  }
}

TEST_F(Gk19RecordsTest, PackingPlateAndMethodLines) {
  sample.With_Filler_Plate = 1;
  sample.t_p = 6.0;
  sample.Directional_Method = 1;
  Print_Gk19_Weld_Input(&sample, stream, 0);
  EXPECT_TRUE(Contains(Text(), "Futterblech mit t╬\\p╬r = 6.0 mm\n"));
  EXPECT_TRUE(Contains(Text(), "richtungsbezogenes Verfahren\n"));

  Restart();
  sample.Weld.type = WELD_BUTT;
  sample.Throat_Check_Only = 1;
  sample.genormt = 0;
  Print_Gk19_Weld_Input(&sample, stream, 0);
  EXPECT_FALSE(Contains(Text(), "Futterblech mit"));
  EXPECT_FALSE(Contains(Text(), "Verfahren"));
  EXPECT_TRUE(Contains(Text(), "(benutzerdefiniert)\n"));
  EXPECT_EQ(Print_Gk19_Weld_Input(nullptr, stream, 0), 0);
}

TEST_F(Gk19RecordsTest, ClearAndFactors) {
  sample.F_w_Rd_Sum = sample.f1w_d = sample.f2w_d = 5.0;
  EXPECT_EQ(Clear_Gk19_Weld_Result(&sample), &sample);
  EXPECT_EQ(sample.F_w_Rd_Sum + sample.f1w_d + sample.f2w_d, 0.0);
  EXPECT_EQ(Clear_Gk19_Weld_Result(nullptr), nullptr);
  sample.gamma_M2 = 2.0;
  sample.genormt = 0;
  Update_Gk19_Weld_NAD_Factors(&sample);
  EXPECT_EQ(sample.gamma_M2, 2.0);
  sample.genormt = 1;
  Update_Gk19_Weld_NAD_Factors(&sample);
  EXPECT_EQ(sample.gamma_M2, 1.25);
  // The working option travels with a copy, the result does not.
  sample.Throat_Check_Only = 1;
  sample.F_w_Rd_Sum = 7.0;
  Gk19_Weld_Record copy;
  Copy_Gk19_Weld(&sample, &copy);
  EXPECT_EQ(copy.Throat_Check_Only, 1);
  EXPECT_EQ(copy.F_w_Rd_Sum, 0.0);
}

// Every real of the block, the sub-blocks' too, must be a finite number.
TEST_F(Gk19RecordsTest, NonFiniteRealsAreRefused) {
  const int reals = Expect_Non_Finite_Reals_Refused(
      Block_Words(Block_Of(sample)),
      [this](const std::string &text) {
        Gk19_Weld_Record r = sample;
        return Read_Into(text, &r);
      },
      1);
  EXPECT_GT(reals, 2);
}

} // namespace
