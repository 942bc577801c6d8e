// The bracket data file: write-read-write of the fixtures, the version
// rules of older files, the loads block and the damaged files a reader
// meets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/konsole/last_konsole.h"
#include "tests/stahl_ec3/konsole/bracket_fixture.h"

namespace {

// Swaps the first occurrence of from and leaves later ones alone. A pattern that isn't found
// records a test failure and returns the text unchanged, so a fixture whose layout has moved fails
// here by name and not just through an odd read result later.
std::string Replaced(std::string text, const std::string &from, const std::string &to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class BracketFileTest : public BracketTest {};

// The fixtures read and write back to their own bytes, twice.
TEST_F(BracketFileTest, FixturesWriteReadWriteToTheSameBytes) {
  for (const char *name : {"new_bracket_181.tmp", "twosided_haunch_181.tmp"}) {
    SCOPED_TRACE(name);
    const std::string stored = Read_File_Bytes(Bracket_Fixture_Path(name));
    ASSERT_FALSE(stored.empty());
    ASSERT_EQ(Read_Fixture_Bracket(name), BRACKET_READ_OK);
    const std::string once = Written(bracket);
    EXPECT_EQ(once, stored) << Show_Bytes(once);
    // The second pass reads into a zeroed record of its own, so a value the bytes don't carry
    // can't be supplied by what the first read left in bracket.
    Bracket_Record *again = new Bracket_Record{};
    EXPECT_EQ(Read_Bytes(once, again), BRACKET_READ_OK);
    EXPECT_EQ(Written(again), once);
    Free_Bracket_Record(again);
    delete again;
  }
}

TEST_F(BracketFileTest, TwoSidedFixtureHoldsWhatItWasBuiltWith) {
  ASSERT_EQ(Read_Fixture_Bracket("twosided_haunch_181.tmp"), BRACKET_READ_OK);
  const Bracket_Geometry &g = bracket->Geometry;
  EXPECT_EQ(g.Sides_Mode, BRACKET_SIDES_BOTH);
  EXPECT_DOUBLE_EQ(g.System_Offset, 30.0);
  // Both sides must meet the same numbers. For the end plate, 400·tan 20° is about 145.588, so the
  // length comes to about 460.588 mm; the tolerance of 1e-6 absorbs rounding in the tangent.
  for (const Bracket_Side &s : g.Side) {
    EXPECT_EQ(s.Connection_Kind, BRACKET_END_PLATE);
    EXPECT_EQ(s.Row_Count, 4);
    EXPECT_TRUE(s.Haunched);
    EXPECT_EQ(s.Load_Ribs, 1);
    // 25 + 270 + 400·tan 20° + 20.
    EXPECT_NEAR(s.End_Plate.l, 25.0 + 270.0 + 400.0 * tan(20.0 * M_PI / 180.0) + 20.0, 1e-6);
    // The haunch flange of the ½ IPE 200.
    EXPECT_DOUBLE_EQ(s.t_f_v, 8.5);
    EXPECT_DOUBLE_EQ(s.b_f_v, 100.0);
  }
  EXPECT_DOUBLE_EQ(g.Side[BRACKET_LEFT].Delta_a, 220.0);
  ASSERT_EQ(bracket->Main_Count, 2);
  EXPECT_STREQ(bracket->Main_Loads[0].Name, "Lk 1");
  EXPECT_STREQ(bracket->Main_Loads[1].Name, "g + q + Wind");
  EXPECT_DOUBLE_EQ(bracket->Main_Loads[1].Values[BRACKET_LOAD_F], -300e3);
  EXPECT_DOUBLE_EQ(bracket->Main_Loads[1].Values[BRACKET_LOAD_COLUMN_UPPER], -420e3);
  ASSERT_EQ(bracket->Fatigue_Count, 2);
  EXPECT_STREQ(bracket->Fatigue_Loads[1].Name, "Kran min");
}

// One row of the table: the file's bytes, whether questions are answered,
// the result and what the record must show.
struct File_Case {
  const char *what;
  // A function and not a string: the bytes are built inside the loop, under the case's trace, so a
  // failed Replaced is reported with the case it belongs to.
  std::function<std::string()> bytes;
  int interactive; // -1 refresh mode; else the two answers, bit 0 first
  int result;
  // Runs after the read whatever its result, and before the record is freed; for a refused file it
  // shows what the reader left behind.
  std::function<void(Bracket_Record *)> check;
};

std::string Fixture(const char *name) {
  return Read_File_Bytes(Bracket_Fixture_Path(name));
}

TEST_F(BracketFileTest, EdgeCasesOfTheFile) {
  const std::string two_sided = "twosided_haunch_181.tmp";
  // The record of a file that gives nothing: the initial values, derived
  // and checked.
  Bracket_Record *empty = new Bracket_Record{};
  // A null stream is reported as failed, yet it leaves a complete record. Its written form is the
  // yardstick for the damaged files further down.
  ASSERT_EQ(Read_Bracket_Data(nullptr, empty), BRACKET_READ_FAILED);
  const std::string initial = Written(empty);
  // Copied by value because the record is freed just below, while the last case still compares
  // numbers with it.
  const Bracket_Side initial_side = empty->Geometry.Side[BRACKET_RIGHT];
  Free_Bracket_Record(empty);
  delete empty;
  // 21 rows have 20 distances between them, so the count line is followed by twenty numbers. The
  // case swaps this in for the stored count of 4 together with its three distances; leaving those
  // in place would shift the numbers that come after.
  const std::string rows_21 = " 0 21\n" + [] {
    std::string p;
    for (int i = 0; i < 20; i++) p += " 20.000000";
    return p;
  }() + "\n";
  const File_Case cases[] = {
      {"a negative record version gives the new bracket", [] { return std::string(" -1\n"); }, -1,
       BRACKET_READ_DEFAULTS,
       [this](Bracket_Record *r) {
         EXPECT_EQ(r->Main_Count, 1);
         EXPECT_EQ(r->Fatigue_Count, 2);
         EXPECT_STREQ(r->Fatigue_Loads[1].Name, " ");
         EXPECT_EQ(Written(r), Fixture("new_bracket_181.tmp"));
       }},
      {"geometry 2 keeps its options and takes the ½ IPE 200 as haunch profile",
       [] { return Fixture("older/twosided_haunch_g2_181.tmp"); }, -1, BRACKET_READ_OK,
       [](Bracket_Record *r) {
         const Bracket_Geometry &g = r->Geometry;
         // The stored options 2, 0, 0, 0 differ from the four ones that a geometry 1 file ends
         // with, so a reader that laid those defaults over a geometry 2 file would be caught here.
         EXPECT_EQ(g.Check_Bolt_Spacing, 2);
         EXPECT_EQ(g.Local_Weld_Resistance, 0);
         EXPECT_EQ(g.Web_Plate_Weld_Option, 0);
         EXPECT_EQ(g.Local_Shear_Resistance, 0);
         EXPECT_EQ(g.Side[BRACKET_RIGHT].Haunch_From_Profile, 0);
         // Compares just the nine characters of "1/2IPE200", so whatever follows them in the name
         // field doesn't matter.
         EXPECT_EQ(strncmp(g.Side[BRACKET_LEFT].Haunch_Profile.name, "1/2IPE200", 9), 0);
         EXPECT_DOUBLE_EQ(g.Side[BRACKET_LEFT].Delta_h, 40.0);
       }},
      {"geometry 1 switches all four check options on",
       [] { return Fixture("older/twosided_haunch_g1_181.tmp"); }, -1, BRACKET_READ_OK,
       [](Bracket_Record *r) {
         const Bracket_Geometry &g = r->Geometry;
         EXPECT_EQ(g.Check_Bolt_Spacing, 1);
         EXPECT_EQ(g.Local_Weld_Resistance, 1);
         EXPECT_EQ(g.Web_Plate_Weld_Option, 1);
         EXPECT_EQ(g.Local_Shear_Resistance, 1);
         EXPECT_EQ(g.Side[BRACKET_RIGHT].Load_Ribs, 1);
         // Refresh mode must take the defaults silently: an empty log shows that no question was
         // put.
         EXPECT_STREQ(ZekGetMessageLog(), "");
       }},
      {"geometry 1 in interactive use asks both questions: yes, then no",
       [] { return Fixture("older/twosided_haunch_g1_181.tmp"); }, 1, BRACKET_READ_OK,
       [](Bracket_Record *r) {
         // The two options end with different values, so a reader that used one answer for both
         // questions would fail one of these lines.
         EXPECT_EQ(r->Geometry.Local_Weld_Resistance, 0);
         EXPECT_EQ(r->Geometry.Local_Shear_Resistance, 1);
         const std::string log = ZekGetMessageLog();
         EXPECT_TRUE(Contains(log, "lokalen Schweißnahttragfähigkeit betrifft nun")) << log;
         EXPECT_TRUE(Contains(log, "auch den Konsolsteg")) << log;
       }},
      {"geometry 0 has no Delta h, load ribs or mean-stress switch",
       [] { return Fixture("older/twosided_haunch_g0_181.tmp"); }, -1, BRACKET_READ_OK,
       [](Bracket_Record *r) {
         EXPECT_DOUBLE_EQ(r->Geometry.Side[BRACKET_RIGHT].Delta_h, 0.0);
         EXPECT_EQ(r->Geometry.Side[BRACKET_LEFT].Load_Ribs, 0);
         EXPECT_EQ(r->Geometry.Local_Shear_Resistance, 1);
         EXPECT_EQ(r->Main_Count, 2);
       }},
      {"21 bolt rows fill the 20 row distances",
       [&] {
         // Replaced changes the first side stored with this row block. The check finds the 21 rows
         // on the right side, so the right side comes before the left one in the file.
         return Replaced(Fixture(two_sided.c_str()), " 0 4\n 90.000000 110.000000 120.000000\n",
                         rows_21);
       },
       -1, BRACKET_READ_OK,
       [](Bracket_Record *r) {
         EXPECT_EQ(r->Geometry.Side[BRACKET_RIGHT].Row_Count, 21);
         EXPECT_DOUBLE_EQ(r->Geometry.Side[BRACKET_RIGHT].p[19], 20.0);
       }},
      {"22 bolt rows are a read error; the side keeps its initial row",
       [&] { return Replaced(Fixture(two_sided.c_str()), " 0 4\n", " 0 22\n"); }, -1,
       BRACKET_READ_FAILED,
       [](Bracket_Record *r) { EXPECT_EQ(r->Geometry.Side[BRACKET_RIGHT].Row_Count, 1); }},
      {"a negative number of bolt rows is a read error",
       [&] { return Replaced(Fixture(two_sided.c_str()), " 0 4\n", " 0 -3\n"); }, -1,
       BRACKET_READ_FAILED,
       [](Bracket_Record *r) { EXPECT_EQ(r->Geometry.Side[BRACKET_RIGHT].Row_Count, 1); }},
      {"a newer record version is refused", [] { return std::string(" 2\n 1\n"); }, -1,
       BRACKET_READ_FAILED, [](Bracket_Record *r) { EXPECT_EQ(r->Main_Count, 1); }},
      {"a newer geometry version is refused",
       [&] {
         // The pattern runs on into the following line, with the sides mode 2 and the offset 30,
         // to pin the match to the geometry version and not to some other line holding a 3.
         return Replaced(Fixture(two_sided.c_str()), "\n 3\n 2 30.000000", "\n 4\n 2 30.000000");
       },
       -1, BRACKET_READ_FAILED,
       [](Bracket_Record *r) { EXPECT_EQ(r->Geometry.Sides_Mode, BRACKET_SIDES_RIGHT); }},
      {"the viewer's end marker passes the version and fails on the next number",
       [] { return std::string(" 9999\n"); }, -1, BRACKET_READ_FAILED,
       [](Bracket_Record *r) { EXPECT_EQ(r->Fatigue_Count, 2); }},
      {"a file cut in its loads block keeps nothing of the geometry read",
       [&] {
         // The cut falls before the name of the second main load, stored with ~ for its blanks, so
         // the geometry and the row "Lk 1" are still whole. Were the marker absent, substr would
         // return the full file and the expected failure would not come.
         const std::string all = Fixture(two_sided.c_str());
         return all.substr(0, all.find(" g~+~q"));
       },
       -1, BRACKET_READ_FAILED,
       [&](Bracket_Record *r) {
         // The fixture stores both sides with four rows each; one side and one row can therefore
         // come just from the initial values.
         EXPECT_EQ(r->Geometry.Sides_Mode, BRACKET_SIDES_RIGHT);
         EXPECT_EQ(r->Geometry.Side[BRACKET_LEFT].Row_Count, 1);
         EXPECT_EQ(Written(r), initial);
       }},
      // Plate edges of 1e308 mm read, then the file fails: the end plate's
      // length derived from them (h_p_o + h + h_p_u) would be infinite.
      {"a refused file leaves no value derived from what it held",
       [&] {
         // Each 1e308 fits a double, whose largest value is about 1.8e308, but the sum of two
         // doesn't. The numbers thus read without error and overflow once a length is derived from
         // them.
         const std::string all =
             Replaced(Fixture(two_sided.c_str()), " 1 25.000000 20.000000 ", " 1 1e308 1e308 ");
         return all.substr(0, all.find(" g~+~q"));
       },
       -1, BRACKET_READ_FAILED,
       [&](Bracket_Record *r) {
         // Both sides are held against the right side's initial overhang, so this also requires
         // the two sides to start alike.
         for (const Bracket_Side &side : r->Geometry.Side) {
           EXPECT_TRUE(std::isfinite(side.End_Plate.l));
           EXPECT_DOUBLE_EQ(side.h_p_o, initial_side.h_p_o);
         }
         EXPECT_EQ(Written(r), initial);
       }},
  };
  for (const File_Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The log collects across reads; without clearing it, a message from an earlier case could
    // satisfy or spoil a check of the log.
    ZekClearMessageLog();
    Refresh_Mode = c.interactive < 0 ? 1 : 0;
    if (c.interactive >= 0) {
      // Answers are queued before the read because the reader asks while it runs. For interactive
      // 1 the first answer is 1 & 1 = 1, yes, and the second is 1 >> 1 & 1 = 0, no.
      ZekQueueMessageAnswer(c.interactive & 1);
      ZekQueueMessageAnswer(c.interactive >> 1 & 1);
    }
    Bracket_Record *record = new Bracket_Record{};
    EXPECT_EQ(Read_Bytes(c.bytes(), record), c.result);
    c.check(record);
    Free_Bracket_Record(record);
    delete record;
    // Refresh_Mode isn't part of the record and outlives the case, so it goes back to 1 before
    // anything else reads a file.
    Refresh_Mode = 1;
  }
}

// An inclined bracket stored without haunch reads with the bracket's angle.
TEST_F(BracketFileTest, InclinedBracketWithoutHaunchTakesItsAngle) {
  Set_New_Bracket_Defaults(bracket);
  Bracket_Side &s = bracket->Geometry.Side[BRACKET_RIGHT];
  s.alpha_b = 5.0;
  s.alpha_v = 0.0;
  s.L_v = 0.0;
  const std::string bytes = Written(bracket);
  // Makes sure that the haunch angle went into the file as 0. Otherwise the 5° expected below
  // could have been stored by the writer and would prove nothing about the reader.
  ASSERT_TRUE(Contains(bytes, " 1 5.000000 0.000000 0.000000 ")) << bytes;
  Bracket_Record *read = new Bracket_Record{};
  EXPECT_EQ(Read_Bytes(bytes, read), BRACKET_READ_OK);
  EXPECT_DOUBLE_EQ(read->Geometry.Side[BRACKET_RIGHT].alpha_v, 5.0);
  Free_Bracket_Record(read);
  delete read;
}

TEST_F(BracketFileTest, SideWithOneRowWritesOnlyTheLineEnd) {
  Set_New_Bracket_Defaults(bracket);
  // One row has no distances, yet their line is still written, which gives the empty line in the
  // first expectation. The left side is untouched: its three rows write two distances of 85.
  bracket->Geometry.Side[BRACKET_RIGHT].Row_Count = 1;
  const std::string bytes = Written(bracket);
  EXPECT_TRUE(Contains(bytes, " 20.000000 20.000000 50.000000 70.000000 0 1\n\n")) << bytes;
  EXPECT_TRUE(Contains(bytes, " 0 3\n 85.000000 85.000000\n")) << bytes;
}

TEST_F(BracketFileTest, NamesAreFortyCharacterTokensReadBackTrimmed) {
  Set_New_Bracket_Defaults(bracket);
  // Two leading blanks make the difference between the two writes visible. "~~Lk~1" is 6
  // characters plus 34 fill characters, "Lk~1" is 4 plus 36; both come to 40.
  snprintf(bracket->Main_Loads[0].Name, BRACKET_LOAD_NAME_SIZE, "  Lk 1");
  const std::string bytes = Written(bracket);
  EXPECT_TRUE(Contains(bytes, "\n ~~Lk~1" + std::string(34, '~') + "\n")) << bytes;
  // The name in memory ends trimmed, as it reads back.
  EXPECT_STREQ(bracket->Main_Loads[0].Name, "Lk 1");
  // Writing changed the name in the record, so a second write of the same record gives different
  // bytes from the first.
  const std::string trimmed = Written(bracket);
  EXPECT_TRUE(Contains(trimmed, "\n Lk~1" + std::string(36, '~') + "\n")) << trimmed;
  Bracket_Record *read = new Bracket_Record{};
  EXPECT_EQ(Read_Bytes(trimmed, read), BRACKET_READ_OK);
  EXPECT_STREQ(read->Main_Loads[0].Name, "Lk 1");
  Free_Bracket_Record(read);
  delete read;
}

// The loads block reads the rows it stores: a main count 0 and a fatigue
// count 1 give tables of 1 and 2 rows, and what follows stays unread.
TEST_F(BracketFileTest, LoadsBlockReadsStoredRowsAndPadsToTheMinimum) {
  const struct {
    // The last two numbers are the main and the fatigue count. Negative counts such as -4 and -1
    // are taken like 0: no rows are read and the tables still get their minimum size.
    const char *counts;
    const char *rows;
    int fatigue_named;
  } cases[] = {
      {" 0 1 0 1\n", " Kran~max 1 2 3 4 5 6 7 8 9 10\n", 1},
      {" 0 1 0 0\n", "", 0},
      {" 0 1 -4 -1\n", "", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.counts);
    Init_Bracket_Record(bracket);
    // The 12345 stands where the next block would begin. Reading a row for each padded table entry
    // would swallow it, and the fscanf below would miss it.
    FILE *file = Text_Stream(std::string(" 0\n") + c.counts + c.rows + " 12345\n");
    ASSERT_EQ(Read_Bracket_Loads(file, bracket), 0);
    int next = 0;
    EXPECT_EQ(fscanf(file, "%d", &next), 1);
    EXPECT_EQ(next, 12345);
    fclose(file);
    EXPECT_EQ(bracket->Main_Count, 1);
    EXPECT_STREQ(bracket->Main_Loads[0].Name, " ");
    EXPECT_EQ(bracket->Fatigue_Count, 2);
    EXPECT_EQ(bracket->Input_Kind, 1);
    if (c.fatigue_named) {
      EXPECT_STREQ(bracket->Fatigue_Loads[0].Name, "Kran max");
      // The tenth and last number of the stored row, so a row read short or with a shifted second
      // side shows here.
      EXPECT_DOUBLE_EQ(bracket->Fatigue_Loads[0].Values[BRACKET_LOAD_SIDE_STRIDE + 4], 10.0);
    }
    EXPECT_STREQ(bracket->Fatigue_Loads[1].Name, " ");
  }
  // A count beyond any table is damage, not an allocation.
  FILE *file = Text_Stream(" 0\n 0 0 2000000000 2\n");
  EXPECT_EQ(Read_Bracket_Loads(file, bracket), 1);
  fclose(file);
}

// A failed block fails the file, whatever the blocks after it give.
TEST_F(BracketFileTest, AnyFailedBlockFailsTheWrite) {
  Set_New_Bracket_Defaults(bracket);
  // Kept so that the table can be handed back after the failing write; the record must own it
  // again before it is torn down.
  Bracket_Load_Combination *rows = bracket->Main_Loads;
  // Main_Count still announces rows while their table is gone, which makes the loads block fail
  // although the blocks around it are intact.
  bracket->Main_Loads = nullptr;
  FILE *file = tmpfile();
  EXPECT_EQ(Write_Bracket_Data(file, bracket), 1);
  fclose(file);
  bracket->Main_Loads = rows;
  // The record is whole again here, so this failure comes from the null stream alone.
  EXPECT_EQ(Write_Bracket_Data(nullptr, bracket), 1);
}

TEST_F(BracketFileTest, SaveReplacesTheFileAndLoadRefusesLinks) {
  Temp_Dir dir;
  const std::string path = dir.path() + "/base_01.tmp";
  Set_New_Bracket_Defaults(bracket);
  Derive_And_Check_Bracket_Data(bracket);
  ASSERT_EQ(Save_Bracket_Data_File(path.c_str(), bracket), 0);
  EXPECT_EQ(Read_File_Bytes(path), Fixture("new_bracket_181.tmp"));
  // One entry means that saving left no temporary or backup file beside the target.
  EXPECT_EQ(Folder_Entries(dir.path()).size(), 1u);

  const std::string link = dir.path() + "/link_01.tmp";
  // The link points to a fixture that reads well by its own path, so a refusal is due to the link.
  // Had it been followed, Sides_Mode would have become both sides.
  ASSERT_EQ(symlink(Bracket_Fixture_Path("twosided_haunch_181.tmp").c_str(), link.c_str()), 0);
  EXPECT_EQ(Load_Bracket_Data_File(link.c_str(), bracket), BRACKET_READ_FAILED);
  EXPECT_EQ(bracket->Geometry.Sides_Mode, BRACKET_SIDES_RIGHT);
  // The same record loads a regular file straight after the refusal.
  EXPECT_EQ(Load_Bracket_Data_File(path.c_str(), bracket), BRACKET_READ_OK);
}

} // namespace
