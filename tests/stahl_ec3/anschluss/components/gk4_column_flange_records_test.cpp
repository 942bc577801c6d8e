// Record routines of the column flange in bending: the HE 280 A sample, the
// nineteen version steps of the block, the row and stiffener counts that
// must stay inside their tables, the assignments after every read, clear,
// factor refresh, copy and the echoes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "component_records_table.h"
#include "material/bolt.h"
#include "material/plate.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

typedef Gk4_Column_Flange_Bending_Record Record;

// The constant exists for its initialiser: registration happens during static initialisation,
// before the tests run. The lambda supplies the number by which a calculated record is judged, the
// sum of the first two row resistances. Prepare has to run before Compute, and both get a null
// document, so nothing is printed.
const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Record>(
    "Gk4", 19, Init_Gk4_Column_Flange_Bending, Init_Gk4_Column_Flange_Bending_Sample,
    Copy_Gk4_Column_Flange_Bending, Write_Gk4_Column_Flange_Bending, Read_Gk4_Column_Flange_Bending,
    [](Record *r) {
      Prepare_Gk4_Column_Flange_Bending(r, nullptr, 0, nullptr);
      Compute_Gk4_Column_Flange_Bending(r, nullptr, 0);
      return r->F_t_fc_Rd_Row[0] + r->F_t_fc_Rd_Row[1];
    }));

std::string Block_Of(Record *r) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Gk4_Column_Flange_Bending(f, r); });
}

int Read_Into(const std::string &bytes, Record *r) {
  return Read_Component_Block(bytes, [&](FILE *f) { return Read_Gk4_Column_Flange_Bending(f, r); });
}

// Puts all words on one line, so the line breaks of the original block are lost. The version test
// therefore also relies on the reader taking its values word by word, whatever the line structure.
std::string Joined(const std::vector<std::string> &words) {
  std::string out;
  for (const std::string &w : words) out += " " + w;
  return out + "\n";
}

// The block of a record read from the bytes, read and written once more:
// written from a read record it is reproduced byte for byte.
std::string Reread(const std::string &bytes) {
  Record r;
  Init_Gk4_Column_Flange_Bending(&r);
  EXPECT_EQ(Read_Into(bytes, &r), 0);
  return Block_Of(&r);
}

// Three rows of which two form groups, three stiffeners: every versioned
// group differs from the defaults.
void Fill_Three_Rows(Record *r) {
  Init_Gk4_Column_Flange_Bending_Sample(r);
  // Tension_Row_Count keeps the 2 of the sample, which is what makes only two of the three rows
  // available for groups. The block then holds n = 2 and m = 3, two different counts that a mix-up
  // would expose.
  r->Row_Count = 3;
  r->p[1] = 80.0;
  for (int i = 0; i < 3; ++i) r->Row_Bolts[i] = 2;
  r->Row_Inner_Pair[2] = 1;
  r->genormt = 0;
  r->w_2 = 60.0;
  r->gamma_M7 = 1.3;
  r->End_Plate_Option = 1;
  r->Stiffeners_Present = 1;
  r->Stiffener_Count = 3;
  r->Stiffener_Plate.t = 12.0;
  r->Stiffener_Plate.b = 130.0;
  // Three stiffeners have two distances, p_st[0] from the first to the second and p_st[1] from the
  // second to the third.
  r->p_st[0] = 100.0;
  r->p_st[1] = 120.0;
  r->Stiffener_Offset = 40.0;
  r->a_st = 5.0;
  // A read sets a_st_1 from a_st and t_st_1 from the stiffener plate thickness. The pairs 5.0/5.0
  // and 12.0/12.0 match that rule, so the filled record agrees with what comes back from its own
  // block.
  r->a_st_1 = 5.0;
  r->t_st_1 = 12.0;
  r->t_st_i = 11.0;
  r->Four_Bolt_Type = 1;
  r->Group_Mode = 0;
  r->Row_Option = 0;
  r->a_f = 6.0;
  r->c_st = 15.0;
  r->Use_Filler_Metal = 1;
  r->f_u_FM = 600.0;
}

// Fixes the global settings the records depend on: the national annex, the refresh mode and the
// edition. A test that switches to edition 1 does not affect the next test of this fixture,
// because SetUp goes back to edition 0.
class Gk4Records : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    // Refresh_Mode is a global that outlives the test, so its value is saved before it is
    // overwritten, and TearDown puts it back ahead of the base class cleanup.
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

TEST_F(Gk4Records, SampleIsTwoRowsOnHE280A) {
  Record r;
  Init_Gk4_Column_Flange_Bending_Sample(&r);
  EXPECT_EQ(r.Connection_Kind, GK4_END_PLATE);
  EXPECT_EQ(r.Row_Count, 2);
  EXPECT_EQ(r.Tension_Row_Count, 2);
  EXPECT_EQ(r.Bolts_Per_Row, 2);
  // The HE 280 A section: the straight web height follows from the 270 mm depth as 270 - 2·(13 +
  // 24) = 196. These section values are compared with a tolerance, the plain inputs further down
  // exactly.
  EXPECT_NEAR(r.Column_Flange.t, 13.0, 1e-4);
  EXPECT_NEAR(r.Column_Flange.b, 280.0, 1e-4);
  EXPECT_NEAR(r.t_wc, 8.0, 1e-4);
  EXPECT_NEAR(r.s, 24.0, 1e-4);
  EXPECT_NEAR(r.d_c, 196.0, 1e-4);
  EXPECT_EQ(r.Beam_Flange.t, 12.5);
  EXPECT_EQ(r.Beam_Flange.b, 260.0);
  // Compared with the field and not with 280.0, so the check holds exactly even if the flange
  // width itself is only within 1e-4 of 280.
  EXPECT_EQ(r.b_ep, r.Column_Flange.b);
  EXPECT_EQ(r.t_ep, 20.0);
  EXPECT_EQ(r.e_fb, 50.0);
  EXPECT_EQ(r.e_1c, 0.0);
  EXPECT_EQ(r.e, 75.0);
  EXPECT_EQ(r.p[0], 95.0);
  // With two rows only p[0] lies between rows. The sample presets p[1] all the same, ready for a
  // third row.
  EXPECT_EQ(r.p[1], 80.0);
  EXPECT_EQ(r.Bolt.Size_Index, 6);  // M20
  EXPECT_EQ(r.Bolt.Class_Index, 6); // 10.9
  EXPECT_EQ(r.Backing_Plates, 0);
  EXPECT_EQ(r.Stiffeners_Present, 0);
  EXPECT_EQ(r.Bolt_Groups, 1);
  EXPECT_EQ(r.Group_Mode, 2);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
  EXPECT_EQ(r.gamma_M7, 1.1);
}

TEST_F(Gk4Records, ClearAndFactorRefresh) {
  Record r;
  Init_Gk4_Column_Flange_Bending_Sample(&r);
  Prepare_Gk4_Column_Flange_Bending(&r, nullptr, 0, nullptr);
  ASSERT_EQ(Compute_Gk4_Column_Flange_Bending(&r, nullptr, 0), 0);
  // The results must differ from their cleared state first, otherwise the checks after the clear
  // would prove nothing. Row indices count from 0 and -1 marks an unused group, so 0 is already a
  // valid first row.
  ASSERT_GT(r.F_t_fc_Rd_Row[0], 0.0);
  ASSERT_GE(r.Group_First_Row[0], 0);
  EXPECT_EQ(Clear_Gk4_Column_Flange_Bending_Result(&r), &r);
  // Runs over the whole tables, not just the two rows in use, since a later calculation with more
  // rows must not meet old values.
  for (int i = 0; i < GK4_MAX_ROWS; ++i) {
    EXPECT_EQ(r.F_t_fc_Rd_Row[i], 0.0);
    EXPECT_EQ(r.l_eff_Row[i], 0.0);
    EXPECT_EQ(r.F_t_fc_Rd_Group[i], 0.0);
    EXPECT_EQ(r.Group_First_Row[i], -1);
    EXPECT_EQ(r.Group_Last_Row[i], -1);
  }
  EXPECT_EQ(Clear_Gk4_Column_Flange_Bending_Result(nullptr), nullptr);

  // 2.0 differs from all three standard values. With genormt = 0 the user's factor must survive
  // the refresh; with genormt = 1 all three are replaced by 1.0, 1.25 and 1.1.
  r.gamma_M0 = r.gamma_M2 = r.gamma_M7 = 2.0;
  r.genormt = 0;
  Update_Gk4_Column_Flange_Bending_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M7, 2.0);
  r.genormt = 1;
  Update_Gk4_Column_Flange_Bending_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
  EXPECT_EQ(r.gamma_M7, 1.1);
}

TEST_F(Gk4Records, CopyCarriesTheUnstoredValuesButNoResults) {
  // No Init runs on d, so whatever the checks below find in it has to come from the copy itself,
  // including the zeros and the -1 of the empty results.
  Record s, d;
  Fill_Three_Rows(&s);
  s.Ultimate_Flange_Strength = 1;
  s.Weld_Method = 0;
  s.Sum_p_st = 220.0;
  // Hand-set results that differ from the cleared state. If the copy carried them over, d would
  // show 5.0 and 0 in place of 0.0 and -1.
  s.F_t_fc_Rd_Row[0] = 5.0;
  s.Group_First_Row[0] = 0;
  Copy_Gk4_Column_Flange_Bending(&s, &d);
  EXPECT_EQ(d.Ultimate_Flange_Strength, 1);
  EXPECT_EQ(d.Weld_Method, 0);
  EXPECT_EQ(d.Sum_p_st, 220.0);
  EXPECT_EQ(d.p[1], 80.0);
  EXPECT_EQ(d.p_st[1], 120.0);
  EXPECT_EQ(d.Row_Inner_Pair[2], 1);
  EXPECT_EQ(d.F_t_fc_Rd_Row[0], 0.0);
  EXPECT_EQ(d.Group_First_Row[0], -1);
  // Comparing the two blocks covers the stored fields in one step; the checks above are needed for
  // values the block does not carry.
  EXPECT_EQ(Block_Of(&d), Block_Of(&s));
}

TEST_F(Gk4Records, ThreeRowsAndThreeStiffenersInTheBlock) {
  Record r;
  Fill_Three_Rows(&r);
  const std::string block = Block_Of(&r);
  // e_1s and p_1-2 before the sub-records, p_2-3 after the profile with m.
  EXPECT_TRUE(Contains(block, " 19\n 1 0 2 1\n"));
  EXPECT_TRUE(Contains(block, " 0.000000 75.000000\n 95.000000\n"));
  // The spacings are split at n: with n = 2 the first part holds p[0] = 95, and the part after the
  // second m holds the rest up to row m, here only p[1] = 80.
  EXPECT_TRUE(Contains(block, " 3 80.000000\n"));
  // Three stiffeners, two distances.
  EXPECT_TRUE(Contains(block, " 1.300000 1 3 100.000000 120.000000\n"));
  // One pair per row, the bolt count followed by the position code: (2, 0), (2, 0) and (2, 1), the
  // last from Row_Inner_Pair[2] = 1.
  EXPECT_TRUE(Contains(block, " 2 0 2 0 2 1\n"));
  Record back;
  Init_Gk4_Column_Flange_Bending(&back);
  ASSERT_EQ(Read_Into(block, &back), 0);
  EXPECT_EQ(back.e_1c, 0.0);
  EXPECT_EQ(back.p[0], 95.0);
  EXPECT_EQ(back.p[1], 80.0);
  EXPECT_EQ(back.p_st[0], 100.0);
  EXPECT_EQ(back.p_st[1], 120.0);
  // The comparison starts from the block of a record that was itself read, not from the first
  // block. Reading may change values, as with Group_Mode 1, which comes back as 2; only from the
  // second writing on must the bytes stay the same.
  const std::string again = Block_Of(&back);
  EXPECT_EQ(Reread(again), again);
}

// Ties a field to the first block version that contains it. The getter returns a double, so
// counts, switches and lengths go through the same comparison.
struct Versioned_Field {
  int since;
  const char *name;
  std::function<double(const Record &)> get;
};

// Lowers only the version number of a full version 19 block. This works because newer fields stand
// behind the older ones: the reader stops earlier and leaves the remaining words unread. A new
// field must therefore go behind the existing ones with its own version step, or older blocks
// would be read out of place.
TEST_F(Gk4Records, OlderVersionsKeepWhatTheyLack) {
  Record source;
  Fill_Three_Rows(&source);
  const std::string block = Block_Of(&source);
  const std::vector<Versioned_Field> fields = {
      {1, "e_2s", [](const Record &r) { return r.e; }},
      {1, "p_1-2", [](const Record &r) { return r.p[0]; }},
      {1, "a_st", [](const Record &r) { return r.a_st; }},
      {1, "stiffener plate", [](const Record &r) { return r.Stiffener_Plate.t; }},
      {2, "genormt", [](const Record &r) { return r.genormt; }},
      {3, "t_ep", [](const Record &r) { return r.t_ep; }},
      {4, "m", [](const Record &r) { return r.Row_Count; }},
      {5, "w_2", [](const Record &r) { return r.w_2; }},
      {6, "profile switch", [](const Record &r) { return r.Profiles_Given; }},
      {7, "p_2-3", [](const Record &r) { return r.p[1]; }},
      {8, "gamma_M7", [](const Record &r) { return r.gamma_M7; }},
      {9, "weld switch", [](const Record &r) { return r.End_Plate_Option; }},
      {10, "k", [](const Record &r) { return r.Stiffener_Count; }},
      {10, "p_st,2-3", [](const Record &r) { return r.p_st[1]; }},
      {11, "t_st,z", [](const Record &r) { return r.t_st_i; }},
      {12, "automatic groups", [](const Record &r) { return r.Bolt_Groups; }},
      {13, "e_fb", [](const Record &r) { return r.e_fb; }},
      {13, "four-bolt method", [](const Record &r) { return r.Four_Bolt_Type; }},
      {13, "row 3 position code", [](const Record &r) { return r.Row_Inner_Pair[2]; }},
      {14, "groups considered", [](const Record &r) { return r.Group_Mode; }},
      {15, "T-stub method", [](const Record &r) { return r.Row_Option; }},
      {16, "a_b", [](const Record &r) { return r.a_f; }},
      {18, "c_st", [](const Record &r) { return r.c_st; }},
      {18, "d_c", [](const Record &r) { return r.d_c; }},
      {19, "filler switch", [](const Record &r) { return r.Use_Filler_Metal; }},
      {19, "f_u,FM", [](const Record &r) { return r.f_u_FM; }},
  };
  Record before;
  Init_Gk4_Column_Flange_Bending(&before);
  // The block holds Group_Mode 0, so a 2 shows that the value was kept and a 0 that it was read.
  before.Group_Mode = 2;
  before.Ultimate_Flange_Strength = 1;
  // Neither 9.0 matches the 5.0 and 12.0 of the source. The reader must overwrite both at each
  // version, even at version 0, where none of the listed fields is read.
  before.a_st_1 = 9.0;
  before.t_st_1 = 9.0;
  for (int version = 0; version <= 19; ++version) {
    // Each version starts from the same untouched record; otherwise a value read at one version
    // could pass for one at the next.
    Record r = before;
    std::vector<std::string> words = Block_Words(block);
    words[0] = std::to_string(version);
    ASSERT_EQ(Read_Into(Joined(words), &r), 0) << version;
    // At version 7, for example, p[1] must be the 80.0 of the source while gamma_M7, which joins
    // at version 8, must still be that of the record before the read. The tolerance allows for the
    // six decimals of the block.
    for (const Versioned_Field &f : fields)
      EXPECT_NEAR(f.get(r), f.get(f.since <= version ? source : before), 1e-5)
          << "version " << version << ": " << f.name;
    // Whatever the block held.
    EXPECT_EQ(r.Ultimate_Flange_Strength, 0) << version;
    EXPECT_EQ(r.a_st_1, r.a_st) << version;
    EXPECT_EQ(r.t_st_1, r.Stiffener_Plate.t) << version;
  }
}

TEST_F(Gk4Records, StoredGroupsConsidered1ReadsAs2) {
  Record r;
  Init_Gk4_Column_Flange_Bending_Sample(&r);
  // Value 0 comes through a write and a read unchanged, as the version test shows, whereas 1 ends
  // up as 2.
  r.Group_Mode = 1;
  const std::string block = Block_Of(&r);
  Record back;
  Init_Gk4_Column_Flange_Bending(&back);
  ASSERT_EQ(Read_Into(block, &back), 0);
  EXPECT_EQ(back.Group_Mode, 2);
}

TEST_F(Gk4Records, AssignmentsAlsoAfterAFailedRead) {
  Record r;
  Fill_Three_Rows(&r);
  // Deliberately different from a_st = 5.0 and the plate thickness 12.0, so the checks below can
  // tell the assignment from a plain copy of these two values.
  r.a_st_1 = 3.0;
  r.t_st_1 = 4.0;
  const std::string block = Block_Of(&r);
  Record back;
  Init_Gk4_Column_Flange_Bending(&back);
  back.Ultimate_Flange_Strength = 1;
  // Cutting 20 bytes removes only the tail. The weld and plate values stand earlier and have been
  // read by then, so the assignments work on 5.0 and 12.0 although the read reports failure.
  EXPECT_EQ(Read_Into(block.substr(0, block.size() - 20), &back), 1);
  EXPECT_EQ(back.Ultimate_Flange_Strength, 0);
  EXPECT_EQ(back.a_st_1, 5.0);
  EXPECT_EQ(back.t_st_1, 12.0);
  // Set again, because the previous read has already reset it. Even a null file must reach the
  // assignments, while a null record only returns 1.
  back.Ultimate_Flange_Strength = 1;
  EXPECT_EQ(Read_Gk4_Column_Flange_Bending(nullptr, &back), 1);
  EXPECT_EQ(back.Ultimate_Flange_Strength, 0);
  EXPECT_EQ(Read_Gk4_Column_Flange_Bending(nullptr, nullptr), 1);
  EXPECT_EQ(Write_Gk4_Column_Flange_Bending(nullptr, &r), 1);
  // Printing a null record counts as nothing to do and returns 0, unlike reading and writing,
  // which report 1.
  EXPECT_EQ(Print_Gk4_Column_Flange_Bending_Input(nullptr, stream, 1), 0);
}

// Word counts of a sub-record's block.
size_t Words_Of(const std::function<int(FILE *)> &write) {
  return Block_Words(Component_Block_Bytes(write)).size();
}

TEST_F(Gk4Records, CountsOutsideTheTablesAreRefused) {
  Record r;
  Fill_Three_Rows(&r);
  const std::vector<std::string> words = Block_Words(Block_Of(&r));
  // Where the counts stand: n in the first line; m after the five
  // sub-records, genormt and t_ep; m again after the profile; k after the
  // spacings n .. m-1, gamma_M7 and the weld switch.
  const size_t n_at = 3;
  // The sub-records are measured through their own writers, so a change in their length moves the
  // positions along with it and needs no new numbers here.
  const size_t subs = Words_Of([&](FILE *f) { return Write_Bolt_Record(f, &r.Bolt); }) +
                      Words_Of([&](FILE *f) { return Write_Plate_Record(f, &r.Stiffener_Plate); }) +
                      Words_Of([&](FILE *f) { return Write_Plate_Record(f, &r.Backing_Plate); }) +
                      Words_Of([&](FILE *f) { return Write_Plate_Record(f, &r.Column_Flange); }) +
                      Words_Of([&](FILE *f) { return Write_Plate_Record(f, &r.Beam_Flange); });
  // The leading 1 + 4 are the version and the first line, where n is word 3; the closing 2 are
  // genormt and t_ep directly in front of m.
  const size_t m_at = 1 + 4 + 6 + 1 + 4 + subs + 2;
  const size_t profile =
      Words_Of([&](FILE *f) { return Write_Profile_Record(f, &r.Column_Profile); });
  const size_t m2_at = m_at + 1 + 2 + 1 + profile;
  // After the second m come m - n = 1 spacing, then gamma_M7 and the weld switch, which gives 1 +
  // 1 + 2 words. Filling the record with other row counts would shift k.
  const size_t k_at = m2_at + 1 + 1 + 2;
  // If the layout changes, the test stops here instead of altering some unrelated word and drawing
  // a wrong conclusion from the reader's answer.
  ASSERT_EQ(words.at(n_at), "2");
  ASSERT_EQ(words.at(m_at), "3");
  ASSERT_EQ(words.at(m2_at), "3");
  ASSERT_EQ(words.at(k_at), "3");
  struct Case {
    size_t at;
    const char *count;
  };
  // Each case spoils one count and leaves the others valid. Up to 20 rows and 21 stiffeners are
  // allowed, so 21 and 22 are the first values beyond the tables.
  const std::vector<Case> cases = {{n_at, "21"},  {n_at, "-1"},  {m_at, "21"}, {m_at, "-2"},
                                   {m2_at, "21"}, {m2_at, "-1"}, {k_at, "22"}, {k_at, "-1"}};
  for (const Case &c : cases) {
    Record back;
    Init_Gk4_Column_Flange_Bending(&back);
    EXPECT_EQ(Read_Into(With_Word(words, c.at, c.count), &back), 1) << c.at << " " << c.count;
    // A refused count must not stay in the record either, since code that loops up to it would run
    // past the arrays.
    EXPECT_TRUE(back.Tension_Row_Count >= 0 && back.Tension_Row_Count <= GK4_MAX_ROWS);
    EXPECT_TRUE(back.Row_Count >= 0 && back.Row_Count <= GK4_MAX_ROWS);
    EXPECT_TRUE(back.Stiffener_Count >= 0 && back.Stiffener_Count <= GK4_MAX_ROWS + 1);
  }

  // Nor does the writer pass them.
  struct Bad {
    int n, m, k;
  };
  for (const Bad &b : std::vector<Bad>{{21, 3, 3}, {2, 21, 3}, {2, 3, 22}, {-1, 3, 3}}) {
    Record bad = r;
    bad.Tension_Row_Count = b.n;
    bad.Row_Count = b.m;
    bad.Stiffener_Count = b.k;
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Gk4_Column_Flange_Bending(f, &bad), 1);
    // The empty file shows that the counts are checked before the first byte goes out, so a
    // refused record leaves no partial block behind.
    EXPECT_EQ(Stream_Bytes(f), "");
    fclose(f);
  }
}

TEST_F(Gk4Records, FullTablesAndNoGroupRowsRoundTrip) {
  struct Case {
    int n, m, k;
  };
  // The cases are the largest counts, no group rows and no stiffeners, and a single row and
  // stiffener without any spacing. 21 stiffeners have 20 distances, which just fills p_st.
  for (const Case &c : std::vector<Case>{{20, 20, 21}, {0, 3, 0}, {1, 1, 1}}) {
    Record r;
    Fill_Three_Rows(&r);
    r.Tension_Row_Count = c.n;
    r.Row_Count = c.m;
    r.Stiffener_Count = c.k;
    for (int i = 0; i < GK4_MAX_ROWS; ++i) {
      // A different value per index reveals a shifted or swapped entry, and whole numbers pass
      // through the six decimals of the text unchanged, so exact comparison is possible.
      r.p[i] = 70.0 + i;
      r.p_st[i] = 200.0 + i;
      r.Row_Bolts[i] = 2;
    }
    const std::string block = Block_Of(&r);
    ASSERT_FALSE(block.empty());
    Record back;
    Init_Gk4_Column_Flange_Bending(&back);
    ASSERT_EQ(Read_Into(block, &back), 0) << c.n << " " << c.m;
    // m rows have m - 1 spacings; entries beyond them are not compared. With n = 0 both spacings
    // of the three rows must still come back.
    for (int i = 0; i + 1 < c.m; ++i) EXPECT_EQ(back.p[i], r.p[i]) << i;
    for (int j = 0; j + 1 < c.k; ++j) EXPECT_EQ(back.p_st[j], r.p_st[j]) << j;
    const std::string again = Block_Of(&back);
    EXPECT_EQ(Reread(again), again);
  }
}

TEST_F(Gk4Records, SampleEchoUnderBothEditions) {
  Record r;
  Init_Gk4_Column_Flange_Bending_Sample(&r);
  EXPECT_EQ(Print_Gk4_Column_Flange_Bending_Input(&r, stream, 1), 0);
  Expect_Golden(Bytes(), "components/gk4_column_flange_echo_2005.oli");
  Restart();
  Set_EC3_NAD_Version(1);
  EXPECT_EQ(Print_Gk4_Column_Flange_Bending_Input(&r, stream, 1), 0);
  Expect_Golden(Bytes(), "components/gk4_column_flange_echo_new.oli");
}

TEST_F(Gk4Records, EchoOfFourBoltRowsAndStiffeners) {
  Record r;
  Fill_Three_Rows(&r);
  r.Row_Count = 4;
  r.Tension_Row_Count = 4;
  r.p[2] = 80.0;
  r.Bolts_Per_Row = 4;
  // The echo depends on the bolt count and the position code together. Row 1 with 4 bolts is
  // printed without a position, row 2 with code 1 as inner bolts, row 3 with code 0 as outer
  // bolts.
  r.Row_Bolts[0] = 4;
  r.Row_Inner_Pair[0] = 1;
  r.Row_Bolts[1] = 2;
  r.Row_Inner_Pair[1] = 1;
  r.Row_Bolts[2] = 2;
  r.Row_Inner_Pair[2] = 0;
  // Code 2 makes the echo report 0 bolts for row 4 although Row_Bolts still holds 2.
  r.Row_Bolts[3] = 2;
  r.Row_Inner_Pair[3] = 2;
  r.Four_Bolt_Type = 2;
  r.e_1c = 60.0;
  r.b_ep = 240.0;
  Print_Gk4_Column_Flange_Bending_Input(&r, stream, 0);
  const std::string text = Text();
  EXPECT_TRUE(Contains(text, "Breite, Dicke des Stirnblechs oder Flanschwinkels b╬\\ep╬r = 240.0 "
                             "mm,  t╬\\ep╬r = 20.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Insgesamt 4 Schraubenreihen, davon maximal 4 Schraubenreihen für "
                             "die Gruppenbildung\n"));
  EXPECT_TRUE(Contains(text, "Schraubengruppen automatisch bilden (nicht bei 4 Schrauben je "
                             "Reihe), Berücks. der maßgebenden Gruppe\n"));
  EXPECT_TRUE(Contains(text, "Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4 (maximal)\n"));
  EXPECT_TRUE(Contains(text, "Reihe 1: 4 Schrauben, Reihe 2: 2 Innenschrauben, Reihe 3: 2 "
                             "Außenschrauben,\nReihe 4: 0 Schrauben\n"));
  EXPECT_TRUE(Contains(text, "Berechnungsmethode nach einem Lehrbuch des Stahlbaus\n"));
  EXPECT_TRUE(Contains(text, "e╬\\1s╬r = 60.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Abstand der Schraubenreihen voneinander p╬\\1-2╬r = 95.0 mm, "
                             "p╬\\2-3╬r = 80.0 mm, p╬\\3-4╬r = 80.0 mm\n"));
  // e_2 of the end plate: 75 + (240 - 280)/2; w_1 = 280 - 2·(75 + 60).
  EXPECT_TRUE(Contains(text, "e╬\\2s╬r = 75.0 mm (des Stirnblechs e╬\\2╬r = 55.0 mm)\n"));
  EXPECT_TRUE(Contains(text, "w╬\\2╬r = 60.0 mm,  w╬\\1╬r = 10.0 mm\n"));
  // The first and last stiffener are the outer ones, leaving 3 - 2 = 1 intermediate stiffener,
  // whose thickness comes from t_st_i and not from the stiffener plate.
  EXPECT_TRUE(Contains(text, "Insgesamt 3 Steifen, davon 1 Zwischensteife der Dicke "
                             "t╬\\st,z╬r = 11.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Abstand der Steifen voneinander p╬\\st,1-2╬r = 100.0 mm, "
                             "p╬\\st,2-3╬r = 120.0 mm\n"));
  EXPECT_TRUE(Contains(text, "e╬\\st╬r = 40.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Dicke der Schweißnaht zwischen Steifen und Stützenflansch "
                             "a╬\\st╬r = 5.0 mm\n"));
  EXPECT_TRUE(Contains(text, "mit dem Standard-Verfahren.\n"));
  EXPECT_TRUE(Contains(text, "Die Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit "
                             "nicht berücksichtigt.\n"));
  EXPECT_TRUE(Contains(text, "└╬\\M7╬r = 1.30  (benutzerdefiniert)\n"));
}

TEST_F(Gk4Records, EchoOfAWeldedBeamFlange) {
  Record r;
  Fill_Three_Rows(&r);
  // The rows, bolts and spacings stay filled in. The connection kind alone must keep them out of
  // the echo, which the two negative checks below confirm.
  r.Connection_Kind = GK4_WELDED;
  // Without a given profile the echo has to list the flange and the web thickness as separate
  // dimensions.
  r.Profiles_Given = 0;
  r.Use_Filler_Metal = 1;
  r.Filler_Metal_Index = 3;
  Set_EC3_NAD_Version(1);
  Print_Gk4_Column_Flange_Bending_Input(&r, stream, 0);
  const std::string text = Text();
  EXPECT_TRUE(Contains(text, "Stützenflansch:\n"));
  EXPECT_TRUE(Contains(text, "Dicke des Stützenstegs t╬\\wc╬r = 8.0 mm\n"));
  EXPECT_FALSE(Contains(text, "Verbindungsmittel"));
  EXPECT_FALSE(Contains(text, "Schraubenreihen"));
  EXPECT_TRUE(Contains(text, "Trägerflansch:\n"));
  EXPECT_TRUE(Contains(text, "Schweißnahtdicke zum Anschluss des Trägers an die Stütze "
                             "a╬\\b╬r = 6.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Aussparung an den Steifen c╬\\st╬r = 15.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Nahtdicke an den Steifen a╬\\st╬r = 5.0 mm\n"));
  EXPECT_FALSE(Contains(text, "Die Schweißnähte werden"));
  EXPECT_TRUE(Contains(text, "Schweißzusatzwerkstoff bei hochfesten Blechen G89\n"));
}

} // namespace
