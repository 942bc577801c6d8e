// Record routines of the flange cleat in bending: the sample with the
// angle L 150 X 100 X 10, the stored block of 7 versions, clear, factor
// refresh, the echo of catalogue and typed angles, and the elastic modulus
// of a plate strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "material/bolt.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/components/component_records_table.h"

namespace {

using Record = Gk6_Flange_Cleat_Bending_Record;

// The factors of the 2005 recommendations, so that the table's computation
// does not hang on an active annex.
double Prepare_Compute(Record *r) {
  r->gamma_M0 = 1.0;
  r->gamma_M2 = 1.25;
  r->gamma_M7 = 1.1;
  // Prepare comes first because it copies the leg dimensions out of the catalogue profile when
  // Profile_Given is set. Both status values are dropped, so a failure reaches the table only
  // through the F_a_Rd returned.
  Prepare_Gk6_Flange_Cleat_Bending(r, nullptr, 0, nullptr);
  Compute_Gk6_Flange_Cleat_Bending(r, nullptr, 0);
  return r->F_a_Rd;
}

// The constant exists only for its initializer, which adds the row during static initialisation,
// before main starts the tests.
const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Record>(
    "Gk6", GK6_BLOCK_VERSION, Init_Gk6_Flange_Cleat_Bending, Init_Gk6_Flange_Cleat_Bending_Sample,
    Copy_Gk6_Flange_Cleat_Bending, Write_Gk6_Flange_Cleat_Bending, Read_Gk6_Flange_Cleat_Bending,
    Prepare_Compute));

std::string Block_Of(Record *r) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Gk6_Flange_Cleat_Bending(f, r); });
}

// Returns the reader's status: 0 for a complete block, 1 for one that ends early. Fields the block
// does not hold keep their values, so r must be initialised beforehand.
int Read_Into(const std::string &bytes, Record *r) {
  return Read_Component_Block(bytes, [&](FILE *f) { return Read_Gk6_Flange_Cleat_Bending(f, r); });
}

// Counting the writer's own output keeps the sizes of nested records out of this test.
size_t Words_Of(const std::function<int(FILE *)> &write) {
  return Block_Words(Component_Block_Bytes(write)).size();
}

// The record's block as a block of an older version: the words of the
// groups that version holds (the writer's layout), its number first.
std::string Block_Of_Version(Record *r, int version) {
  std::vector<std::string> words = Block_Words(Block_Of(r));
  const size_t bolt = Words_Of([&](FILE *f) { return Write_Bolt_Record(f, &r->Bolt); });
  const size_t material =
      Words_Of([&](FILE *f) { return Write_Steel_Material_Record(f, &r->Angle_Material); });
  const size_t profile =
      Words_Of([&](FILE *f) { return Write_Profile_Record(f, &r->Angle_Profile); });
  // added[v] is the number of words that version v brought in; version 0 holds nothing but its
  // number. The loop below indexes up to GK6_BLOCK_VERSION, so a new version needs a new entry
  // here.
  const size_t added[8] = {0, 9 + bolt + material, 1, 1, 1 + profile, 1, 1, 1};
  size_t all = 1, count = 1;
  for (int v = 1; v <= GK6_BLOCK_VERSION; ++v) {
    all += added[v];
    // The count starts at 1 for the version word. Version 3, for example, keeps 1 + 9 + bolt +
    // material + 1 + 1 words.
    if (v <= version) count += added[v];
  }
  // A field added to the writer without an entry in the table above shows up here instead of
  // silently shifting the cut.
  EXPECT_EQ(all, words.size()) << "the layout of the cut";
  std::string block = " " + std::to_string(version);
  // Starts at 1 because words[0] is the current version number, already replaced by the requested
  // one.
  for (size_t i = 1; i < count; ++i) block += " " + words[i];
  return block + "\n";
}

class Gk6RecordsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    // Set before each test, so the edition 1 chosen in the echo test does not carry over to the
    // next one.
    Use_NAD("EC-Standard");
    Set_EC3_NAD_Version(0);
  }
  void Echo(const Record &r, int values = 1) {
    // Restarting first leaves only this echo in Text() and Bytes(), even when a test echoes twice.
    Restart();
    EXPECT_EQ(Print_Gk6_Flange_Cleat_Bending_Input(&r, stream, values), 0);
  }
};

TEST(Gk6PlateModulus, ElasticModulusOfAStrip) {
  // b·t²/6: 100·10²/6 = 1666.67 and 260·12²/6 = 6240. The plastic modulus would divide by 4.
  EXPECT_NEAR(Calc_Plate_W_el(100.0, 10.0), 1666.67, 0.005);
  EXPECT_NEAR(Calc_Plate_W_el(260.0, 12.0), 6240.0, 1e-9);
  EXPECT_EQ(Calc_Plate_W_el(0.0, 10.0), 0.0);
}

TEST_F(Gk6RecordsTest, SampleHoldsTheAngleAndAnnexFactors) {
  Record r;
  Init_Gk6_Flange_Cleat_Bending_Sample(&r);
  EXPECT_EQ(r.Profile_Given, 1);
  EXPECT_TRUE(Contains(r.Angle_Profile.name, "150")) << r.Angle_Profile.name;
  // L 150 x 100 x 10 taken over by the preparation: leg 1 the flange of
  // the profile (100 mm), leg 2 its web.
  EXPECT_NEAR(r.Angle_Profile.h, 150.0, 1e-5);
  EXPECT_NEAR(r.l_1a, 100.0, 1e-5);
  EXPECT_NEAR(r.t_1a, 10.0, 1e-5);
  EXPECT_NEAR(r.t_2a, 10.0, 1e-5);
  EXPECT_GT(r.r_a, 0.0);
  EXPECT_EQ(r.b_a, 260.0);
  EXPECT_EQ(r.g_a, 5.0);
  EXPECT_EQ(r.e_1, 40.0);
  EXPECT_EQ(r.t_fc, 13.0);
  EXPECT_EQ(r.Bolt.Size_Index, 6); // M20
  EXPECT_EQ(r.Alternative_Method, 1);
  EXPECT_EQ(r.Leg_Bending_Check, 0);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
  EXPECT_EQ(r.gamma_M7, 1.1);
}

// Each older version leaves what it lacks as the record held it.
TEST_F(Gk6RecordsTest, OlderBlocksLeaveWhatTheyLack) {
  Record source;
  Init_Gk6_Flange_Cleat_Bending_Sample(&source);
  // Each value differs from the sample's, so a field read from the block can be told from one the
  // record kept, such as e_1 45 against 40.
  source.genormt = 0;
  source.t_fc = 16.0;
  source.gamma_M7 = 1.3;
  source.Leg_Bending_Check = 1;
  source.Alternative_Method = 0;
  source.e_1 = 45.0;
  // Expected values after reading each version into a fresh sample. Version 4 repeats the row of
  // version 3 because it adds only the profile group, which is not compared here. Version 2 is not
  // tested, so genormt and t_fc change together.
  const struct {
    int version;
    double e_1;
    int genormt;
    double t_fc, gamma_M7;
    int root_check, method;
  } cases[] = {
      {0, 40.0, 1, 13.0, 1.1, 0, 1}, {1, 45.0, 1, 13.0, 1.1, 0, 1}, {3, 45.0, 0, 16.0, 1.1, 0, 1},
      {4, 45.0, 0, 16.0, 1.1, 0, 1}, {5, 45.0, 0, 16.0, 1.3, 0, 1}, {6, 45.0, 0, 16.0, 1.3, 1, 1},
      {7, 45.0, 0, 16.0, 1.3, 1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    const std::string block = Block_Of_Version(&source, c.version);
    Record r;
    // A new sample for each pass; otherwise values read in the previous pass would hide what this
    // version lacks.
    Init_Gk6_Flange_Cleat_Bending_Sample(&r);
    ASSERT_EQ(Read_Into(block, &r), 0) << block;
    EXPECT_EQ(r.e_1, c.e_1);
    EXPECT_EQ(r.genormt, c.genormt);
    EXPECT_EQ(r.t_fc, c.t_fc);
    EXPECT_DOUBLE_EQ(r.gamma_M7, c.gamma_M7);
    EXPECT_EQ(r.Leg_Bending_Check, c.root_check);
    EXPECT_EQ(r.Alternative_Method, c.method);
  }
  // A block cut inside a group is short.
  Record r;
  Init_Gk6_Flange_Cleat_Bending(&r);
  // The number 7 announces all groups, but the words end after three of the first group's values.
  EXPECT_EQ(Read_Into(" 7 1.0 2.0 3.0\n", &r), 1);
}

TEST_F(Gk6RecordsTest, ClearAndFactorRefresh) {
  Record r;
  Init_Gk6_Flange_Cleat_Bending_Sample(&r);
  ASSERT_EQ(Prepare_Gk6_Flange_Cleat_Bending(&r, nullptr, 0, nullptr), 0);
  Compute_Gk6_Flange_Cleat_Bending(&r, nullptr, 0);
  // Without results above zero, the checks for zero after clearing would prove nothing.
  ASSERT_GT(r.F_a_Rd, 0.0);
  ASSERT_GT(r.l_eff, 0.0);
  EXPECT_EQ(Clear_Gk6_Flange_Cleat_Bending_Result(&r), &r);
  EXPECT_EQ(r.F_a_Rd, 0.0);
  EXPECT_EQ(r.l_eff, 0.0);
  EXPECT_EQ(r.b_a, 260.0);
  EXPECT_EQ(Clear_Gk6_Flange_Cleat_Bending_Result(nullptr), nullptr);

  // 2.0 matches none of the annex factors, so a refresh is visible. With genormt 0 the typed
  // factors stay; with 1 the active annex overwrites them.
  r.gamma_M0 = r.gamma_M2 = r.gamma_M7 = 2.0;
  r.genormt = 0;
  Update_Gk6_Flange_Cleat_Bending_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M2, 2.0);
  r.genormt = 1;
  Update_Gk6_Flange_Cleat_Bending_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
  EXPECT_EQ(r.gamma_M7, 1.1);
  // Nothing to compare: the call passes by returning.
  Update_Gk6_Flange_Cleat_Bending_NAD_Factors(nullptr);
}

TEST_F(Gk6RecordsTest, SampleEchoUnderBothRuleEditions) {
  Record r;
  Init_Gk6_Flange_Cleat_Bending_Sample(&r);
  Echo(r);
  Expect_Golden(Bytes(), "components/gk6_flange_cleat_echo_2005.oli");
  // The catalogue angle: no leg lines, no material line of its own.
  EXPECT_FALSE(Contains(Text(), "Schenkel 1 an der Stütze"));
  // The text spans a line break on purpose: only a grade line directly before the gap line, as a
  // typed angle prints it, would match.
  EXPECT_FALSE(Contains(Text(), "Stahlgüte S235\nAbstand des Trägerkopfes"));
  Set_EC3_NAD_Version(1);
  Echo(r);
  Expect_Golden(Bytes(), "components/gk6_flange_cleat_echo_new.oli");
  EXPECT_EQ(Print_Gk6_Flange_Cleat_Bending_Input(nullptr, stream, 1), 0);
  EXPECT_EQ(Print_Gk6_Flange_Cleat_Bending_Input(&r, nullptr, 1), 0);
}

TEST_F(Gk6RecordsTest, EchoOfTypedAngle) {
  Record r;
  Init_Gk6_Flange_Cleat_Bending_Sample(&r);
  // Only the switch changes. The leg dimensions taken over from the catalogue stay in the record
  // and are expected below as typed values.
  r.Profile_Given = 0;
  r.t_fc = 0.0;
  r.genormt = 0;
  r.Alternative_Method = 0;
  Echo(r, 0);
  const std::string text = Text();
  EXPECT_TRUE(Contains(text, "Flanschwinkel:\nSchenkel 1 an der Stütze:  Schenkeldicke t╬\\1a╬r "
                             "= 10.0 mm,  Schenkellänge l╬\\1a╬r = 100.0 mm\nSchenkel 2 am "
                             "Träger:  Schenkeldicke t╬\\2a╬r = 10.0 mm\n"))
      << Show_Bytes(text);
  EXPECT_TRUE(Contains(text, "Breite des Flanschwinkels b╬\\a╬r = 260.0 mm\nStahlgüte S235\n"));
  EXPECT_TRUE(Contains(text, "Abstand des Trägerkopfes vom Stützenflansch g╬\\a╬r = 5.0 mm\n"));
  EXPECT_FALSE(Contains(text, "Dicke des Stützenflanschs"));
  EXPECT_TRUE(Contains(text, "mit dem Standard-Verfahren.\n"));
  // The factor still equals the annex value of 1.1; genormt 0 alone marks it as user-defined.
  EXPECT_TRUE(Contains(text, "└╬\\M7╬r = 1.10  (benutzerdefiniert)\n"));
}

} // namespace
