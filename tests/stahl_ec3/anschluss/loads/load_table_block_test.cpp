// The load-table block of the joint data file: its bytes, the round trip,
// the older versions, the product modes and every damaged file.
#include "stahl_ec3/anschluss/loads/last_anschluss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zekmode.h"

namespace {

// Compared with the whole message log, line breaks included, so any change to the program's
// wording has to be made here too.
const char Newer_Version_Message[] = "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die "
                                     "Programmversion\nBitte aktualisieren Sie das Programm.";
const char Cantilever_Message[] = "*** Rahmeneckvariante 2 ***\nDie Kraglasten sind auf die "
                                  "Anschnittebene (Stützenflansch) zu beziehen";

// Lets the tests loop over the three arrays by number, in the order in which the block stores
// them: cut axes, node, cut normal. A number that matches neither of the first two gives
// Cut_Normal, so callers keep to 0 to 2.
Load_Combination *Array(Load_Table &table, int number) {
  return number == LOAD_ARRAY_CUT_AXES ? table.Cut_Axes
         : number == LOAD_ARRAY_NODE   ? table.Node
                                       : table.Cut_Normal;
}

// Quiet mode, message log, Refresh_Mode and the product number are shared by the whole process.
// SetUp saves or clears them and TearDown puts them back, so that no test depends on the one
// before it.
class LoadTableBlock : public testing::Test {
protected:
  void SetUp() override {
    saved_quiet_ = ZekGetQuietMode();
    ZekSetQuietMode(1);
    ZekClearMessageLog();
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 0;
    // Held by pointer so that TearDown decides when the override ends. Use_Application changes the
    // same variable directly and counts on this object to end its change as well.
    application_ = std::make_unique<Scoped_Env>("ZEK_APPLICATION_NUMBER", nullptr);
  }
  void TearDown() override {
    // Many tests fill only one of the two tables, so freeing one that is still zero-initialised
    // has to work.
    Free_Load_Table(&table);
    Free_Load_Table(&read);
    Refresh_Mode = saved_refresh_;
    ZekClearMessageLog();
    ZekSetQuietMode(saved_quiet_);
    application_.reset();
  }
  // The product mode for the rest of the test (153 until then).
  void Use_Application(const char *number) { setenv("ZEK_APPLICATION_NUMBER", number, 1); }

  // The block as the writer gives it.
  std::string Written(Load_Table &from) {
    FILE *out = tmpfile();
    EXPECT_EQ(Write_Load_Table(out, &from), 0);
    std::string bytes = Stream_Bytes(out);
    fclose(out);
    return bytes;
  }
  // Reads text into read; the result of the reader.
  int Read(const std::string &text) {
    FILE *in = Text_Stream(text);
    int result = Read_Load_Table(in, &read);
    fclose(in);
    return result;
  }
  // The log grows until it is cleared, so a test that checks messages case by case clears it
  // before each read.
  std::string Messages() { return ZekGetMessageLog(); }

  Load_Table table{};
  Load_Table read{};

private:
  std::unique_ptr<Scoped_Env> application_;
  int saved_quiet_ = 0;
  int saved_refresh_ = 0;
};

// Builds the name word expected in the file: cut or padded to LOAD_FILE_NAME_LENGTH bytes, then
// each blank turned into '~'. "LK~3" becomes those four characters and 36 more tildes.
std::string Tilde_Name(const std::string &name) {
  std::string token = name;
  token.resize(LOAD_FILE_NAME_LENGTH, ' ');
  for (char &c : token)
    if (c == ' ') c = '~';
  return token;
}

TEST_F(LoadTableBlock, WritesTheBlockByteForByte) {
  Alloc_Load_Table(&table, 1, LOAD_KIND_NODE);
  table.Unhaunched_Axis = 1;
  snprintf(table.Node[0].Name, LOAD_NAME_SIZE, "LK 1");
  // Each position gets its own number, so two swapped values would show in the text.
  for (int v = 0; v < LOAD_VALUE_COUNT; v++) table.Node[0].Values[v] = v + 0.5;
  // The second value of the row. Its size shows that numbers are written out in full, without an
  // exponent, and keep their decimals.
  table.Node[0].Values[LOAD_M_B1] = -125000000.25;
  const std::string zeros = " 0.000000 0.000000 0.000000";
  // After the version come kind, count, Further_Cut and Unhaunched_Axis. Each combination is then
  // a reserved 0, the name as one word and twelve values; zeros holds three of them and is
  // therefore used four times. The filled node row stands between the two empty ones.
  const std::string expected = " 6\n 1 1 0 1\n"
                               " 0 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n" +
                               zeros + zeros + zeros + zeros +
                               "\n"
                               " 0 LK~1~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
                               " 0.500000 -125000000.250000 2.500000 3.500000 4.500000 5.500000"
                               " 6.500000 7.500000 8.500000 9.500000 10.500000 11.500000\n"
                               " 0 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n" +
                               zeros + zeros + zeros + zeros + "\n";
  EXPECT_EQ(Written(table), expected);
  // The new combination's single blank comes back trimmed.
  EXPECT_STREQ(table.Cut_Axes[0].Name, "");
}

TEST_F(LoadTableBlock, RoundTripGivesTheSameTableAndTheSameBytes) {
  for (int kind = LOAD_KIND_CUT_AXES; kind <= LOAD_KIND_CUT_STATICS; kind++) {
    SCOPED_TRACE(kind);
    Alloc_Load_Table(&table, 3, kind);
    table.Further_Cut = 1;
    table.Unhaunched_Axis = kind % 2;
    for (int number = 0; number < 3; number++)
      for (int i = 0; i < 3; i++) {
        snprintf(Array(table, number)[i].Name, LOAD_NAME_SIZE, "Komb. %d/%d", number, i);
        // Gives every value in the table its own number with alternating sign: array 1, row 2,
        // value 3 becomes -(1000000 + 2000 + 3) + 0.125 = -1002002.875. Eighths are exact both in
        // binary and in six decimals, so the values can be compared for equality after the trip
        // through text.
        for (int v = 0; v < LOAD_VALUE_COUNT; v++)
          Array(table, number)[i].Values[v] =
              (v % 2 ? -1 : 1) * (1e6 * number + 1000.0 * i + v) + 0.125;
      }
    const std::string first = Written(table);
    ASSERT_EQ(Read(first), 0);
    EXPECT_EQ(read.Reference_Kind, kind);
    EXPECT_EQ(read.Count, 3);
    EXPECT_EQ(read.Further_Cut, 1);
    EXPECT_EQ(read.Unhaunched_Axis, kind % 2);
    for (int number = 0; number < 3; number++)
      for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(Array(read, number)[i].Name, Array(table, number)[i].Name);
        for (int v = 0; v < LOAD_VALUE_COUNT; v++)
          EXPECT_EQ(Array(read, number)[i].Values[v], Array(table, number)[i].Values[v]);
      }
    // Writing the table just read must give the same bytes, so repeated loading and saving does
    // not alter a file.
    EXPECT_EQ(Written(read), first);
    EXPECT_EQ(Messages(), "");
  }
}

TEST_F(LoadTableBlock, NamesAreOneTokenOfFortyCharacters) {
  const std::string forty_five = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi";
  // For each name: as entered, as the word in the file, and as it comes back. A '~' typed by the
  // user returns as a blank, because the file uses that character for blanks, and blanks at either
  // end are lost.
  const struct {
    std::string name, token, back;
  } cases[] = {
      {forty_five, forty_five.substr(0, 40), forty_five.substr(0, 40)},
      {"  LK~2 ständig  ", Tilde_Name("~~LK~2~ständig"), "LK 2 ständig"},
      // Whitespace other than a blank would split the token in two.
      {"LK\t3\r", Tilde_Name("LK~3"), "LK 3"},
      {"Wind\nquer", Tilde_Name("Wind~quer"), "Wind quer"},
      {"", Tilde_Name(""), ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Show_Bytes(c.name));
    Alloc_Load_Table(&table, 1, LOAD_KIND_CUT_AXES);
    snprintf(table.Cut_Axes[0].Name, LOAD_NAME_SIZE, "%s", c.name.c_str());
    const std::string bytes = Written(table);
    const std::vector<std::string> words = Block_Words(bytes);
    ASSERT_GT(words.size(), 7u);
    EXPECT_EQ(words[6], c.token); // after the version, four head words and the reserved 0
    // Writing has already changed the name in memory, so the table on screen and the one read
    // later agree.
    EXPECT_EQ(std::string(table.Cut_Axes[0].Name), c.back); // as it reads back
    ASSERT_EQ(Read(bytes), 0);
    EXPECT_EQ(std::string(read.Cut_Axes[0].Name), c.back);
  }
}

TEST_F(LoadTableBlock, OverlongNameTokenIsCutAndTheValuesStillRead) {
  const std::string sixty(60, 'N');
  std::string text = " 6 0 1 0 0\n";
  for (int number = 0; number < 3; number++) {
    // The word is longer than the name field. The reader has to consume all 60 characters and keep
    // what fits; any left over would be taken for the first value.
    text += " 0 " + sixty + "\n";
    for (int v = 0; v < LOAD_VALUE_COUNT; v++) text += " " + std::to_string(number * 100 + v);
    text += "\n";
  }
  ASSERT_EQ(Read(text), 0);
  for (int number = 0; number < 3; number++) {
    EXPECT_EQ(std::string(Array(read, number)[0].Name), sixty.substr(0, LOAD_NAME_SIZE - 1));
    // The values are 0 to 11, 100 to 111 and 200 to 211, so the first and last of each row show
    // that the reader stayed in step after the long name.
    EXPECT_EQ(Array(read, number)[0].Values[0], number * 100.0);
    EXPECT_EQ(Array(read, number)[0].Values[LOAD_V_C2], number * 100.0 + 11);
  }
}

// Version 4: the number in N of the column's upper end is its V; no second
// option yet.
TEST_F(LoadTableBlock, VersionFourMovesTheUpperColumnShear) {
  // A version 4 head has only three words after the version: kind, count and Further_Cut.
  // Unhaunched_Axis is not in it and must come out as 0.
  std::string text = " 4 1 1 1\n";
  for (int number = 0; number < 3; number++)
    text += " 0 LK" + std::to_string(number) + " 1 2 3 4 5 6 7 8 9 10 11 12\n";
  text += " 77"; // the next block's first word stays unread
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(read.Further_Cut, 1);
  EXPECT_EQ(read.Unhaunched_Axis, 0);
  for (int number = 0; number < 3; number++) {
    SCOPED_TRACE(number);
    const double *v = Array(read, number)[0].Values;
    // The tenth number moves from LOAD_N_C2 to LOAD_V_C2. The two places before it become 0, and
    // the file's 11 and 12 are dropped.
    const double expected[LOAD_VALUE_COUNT] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 10};
    for (int k = 0; k < LOAD_VALUE_COUNT; k++) EXPECT_EQ(v[k], expected[k]) << k;
  }
}

TEST_F(LoadTableBlock, OldCutNormalArrays) {
  // In version 2 the numbers 5 4 9 6 stand for beam end 2: 5 is M, 4 is N, 9 is dropped and 6 is
  // V, giving 4, 5, 6 in today's order. The 11 then moves to the last place. Version 1 ends before
  // the upper column end and version 0 before both column ends; what is absent becomes 0. Version
  // 3 already has today's order but still needs the move.
  const struct {
    int version;
    const char *cut_normal; // values after the name
    double expected[LOAD_VALUE_COUNT];
  } cases[] = {
      // Beam end 2 as M, N and a dropped number; V of the upper column end
      // stored as its N.
      {2, "1 2 3 5 4 9 6 7 8 10 11 12 13", {1, 2, 3, 4, 5, 6, 7, 8, 10, 0, 0, 11}},
      {1, "1 2 3 5 4 9 6 7 8 10", {1, 2, 3, 4, 5, 6, 7, 8, 10, 0, 0, 0}},
      {0, "1 2 3 5 4 9 6", {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}},
      {3, "1 2 3 4 5 6 7 8 10 11 12 13", {1, 2, 3, 4, 5, 6, 7, 8, 10, 0, 0, 11}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    std::string text = " " + std::to_string(c.version) + " 2 1\n";
    // The first two arrays have twelve values in all these versions; only the third differs in
    // length. Blocks this old have no Further_Cut in the head either.
    text += " 0 A 0 0 0 0 0 0 0 0 0 0 0 0\n 0 B 0 0 0 0 0 0 0 0 0 0 0 0\n";
    text += std::string(" 0 C ") + c.cut_normal + " 99";
    ASSERT_EQ(Read(text), 0);
    EXPECT_EQ(read.Further_Cut, 0);
    EXPECT_STREQ(read.Cut_Normal[0].Name, "C");
    for (int k = 0; k < LOAD_VALUE_COUNT; k++)
      EXPECT_EQ(read.Cut_Normal[0].Values[k], c.expected[k]) << k;
    // The number after the block is not taken.
    Load_Table probe{};
    FILE *in = Text_Stream(text);
    // Read closes its stream, so a second read on a stream kept open is needed to see where the
    // reader stopped. Taking one number too many for a version would swallow the 99 and put the
    // next block out of step.
    ASSERT_EQ(Read_Load_Table(in, &probe), 0);
    int next = 0;
    EXPECT_EQ(fscanf(in, "%d", &next), 1);
    EXPECT_EQ(next, 99);
    fclose(in);
    // TearDown knows only the two tables of the fixture, so this one is freed here.
    Free_Load_Table(&probe);
  }
}

TEST_F(LoadTableBlock, ProductModesClearWhatTheyDoNotUse) {
  Alloc_Load_Table(&table, 2, LOAD_KIND_CUT_NORMAL);
  for (int number = 0; number < 3; number++)
    for (int i = 0; i < 2; i++)
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) Array(table, number)[i].Values[v] = 100.0 + v;
  // Written once, before any product mode is chosen; the cases then read the same bytes, so the
  // differences come from reading alone.
  const std::string bytes = Written(table);
  // Product 165 turns the reference kind into node forces, whatever the file says, and keeps only
  // the beam values of the node array. Product 161 keeps the kind and clears the column values in
  // all three arrays.
  const struct {
    const char *application;
    int kind;
    bool beams[3], columns[3]; // values kept per array
  } cases[] = {
      {"165", LOAD_KIND_NODE, {false, true, false}, {false, false, false}},
      {"161", LOAD_KIND_CUT_NORMAL, {true, true, true}, {false, false, false}},
      {"153", LOAD_KIND_CUT_NORMAL, {true, true, true}, {true, true, true}},
      {"154", LOAD_KIND_CUT_NORMAL, {true, true, true}, {true, true, true}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.application);
    Use_Application(c.application);
    ASSERT_EQ(Read(bytes), 0);
    EXPECT_EQ(read.Reference_Kind, c.kind);
    for (int number = 0; number < 3; number++)
      for (int i = 0; i < 2; i++)
        for (int v = 0; v < LOAD_VALUE_COUNT; v++) {
          // The values before LOAD_N_C1 belong to the beam ends, those from there on to the column
          // ends. The stored numbers start at 100, so a cleared value cannot be mistaken for a
          // kept one.
          const bool kept = v < LOAD_N_C1 ? c.beams[number] : c.columns[number];
          EXPECT_EQ(Array(read, number)[i].Values[v], kept ? 100.0 + v : 0.0)
              << number << "/" << i << "/" << v;
        }
  }
  EXPECT_EQ(Messages(), "");
}

// Old blocks of a frame corner with loads on the cantilever: the user is
// told where they now refer to.
TEST_F(LoadTableBlock, CantileverLoadsOfOldFramesCornersAreAnnounced) {
  // The message depends on the size of V at beam end 2, whatever its sign: 0.02 and -0.02 bring
  // it, 0.01 does not. The array looked at follows the reference kind, so a load in the cut normal
  // array counts for kind 2 but not for kind 0.
  const struct {
    const char *application;
    int version, kind, refresh;
    const char *v_b2_cut_axes, *v_b2_cut_normal;
    bool message;
  } cases[] = {
      {"154", 4, LOAD_KIND_CUT_AXES, 0, "0.02", "0", true},
      {"154", 4, LOAD_KIND_CUT_AXES, 0, "-0.02", "0", true},
      {"154", 4, LOAD_KIND_CUT_NORMAL, 0, "0", "5", true},
      {"154", 3, LOAD_KIND_CUT_AXES, 0, "0.02", "0", true},
      {"154", 4, LOAD_KIND_CUT_AXES, 0, "0.01", "0", false}, // not above the limit
      {"154", 4, LOAD_KIND_CUT_AXES, 0, "0", "5", false},    // another array
      {"154", 4, LOAD_KIND_NODE, 0, "5", "5", false},        // node forces
      {"154", 4, LOAD_KIND_CUT_STATICS, 0, "5", "5", false}, // only kinds 0 and 2
      {"154", 5, LOAD_KIND_CUT_AXES, 0, "5", "5", false},    // a newer block
      {"154", 4, LOAD_KIND_CUT_AXES, 1, "5", "5", false},    // refresh mode
      {"153", 4, LOAD_KIND_CUT_AXES, 0, "5", "5", false},    // another product
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.application) + " v" + std::to_string(c.version) + " kind " +
                 std::to_string(c.kind) + " " + c.v_b2_cut_axes + "/" + c.v_b2_cut_normal);
    Use_Application(c.application);
    Refresh_Mode = c.refresh;
    ZekClearMessageLog();
    // The head has grown with the versions: kind and count at first, Further_Cut from version 4
    // and Unhaunched_Axis from version 6. A word too many or too few would shift everything after
    // it.
    std::string text = " " + std::to_string(c.version) + " " + std::to_string(c.kind) + " 1" +
                       (c.version >= 4 ? " 0" : "") + (c.version >= 6 ? " 0" : "") + "\n";
    // The sixth value is LOAD_V_B2, the only one that differs from 0 in these blocks.
    text += std::string(" 0 A 0 0 0 0 0 ") + c.v_b2_cut_axes + " 0 0 0 0 0 0\n";
    text += " 0 B 0 0 0 0 0 0 0 0 0 0 0 0\n";
    text += std::string(" 0 C 0 0 0 0 0 ") + c.v_b2_cut_normal + " 0 0 0 0 0 0\n";
    ASSERT_EQ(Read(text), 0);
    EXPECT_EQ(Messages(), c.message ? Cantilever_Message : "");
  }
}

TEST_F(LoadTableBlock, RefusedHeadLeavesTheTableAsItWas) {
  // The target table itself is filled beforehand, so that any change made by a refused read can be
  // seen.
  Alloc_Load_Table(&read, 2, LOAD_KIND_NODE);
  snprintf(read.Node[1].Name, LOAD_NAME_SIZE, "bleibt");
  // Finding the same address afterwards shows that the array was not exchanged, which means the
  // head is checked before anything is allocated or freed.
  Load_Combination *node = read.Node;
  // Only a version that is too new brings a message; a bad count, a bad kind or a head that breaks
  // off is refused silently. The cases share one table, so it has to survive all of them in turn.
  const struct {
    const char *head;
    const char *message;
  } cases[] = {
      {" 7 1 1 0 0 0", Newer_Version_Message},
      {" 9998 1 1 0 0 0", Newer_Version_Message},
      {" 6 0 10001 0 0", ""},      // more rows than the editor holds
      {" 6 0 2147483647 0 0", ""}, // would end the session when allocated
      {" 6 5 1 0 0", ""},          // no such reference kind
      {" 6 -1 1 0 0", ""},
      {" 6 -2147483648 1 0 0", ""},
      {"", ""},
      {" x", ""},
      {" 6", ""},
      {" 6 1", ""},
      {" 6 1 x", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.head);
    ZekClearMessageLog();
    EXPECT_EQ(Read(c.head), 1);
    EXPECT_EQ(Messages(), c.message);
    EXPECT_EQ(read.Count, 2);
    EXPECT_EQ(read.Reference_Kind, LOAD_KIND_NODE);
    EXPECT_EQ(read.Node, node);
    EXPECT_STREQ(read.Node[1].Name, "bleibt");
  }
  // In refresh mode the newer block is refused just the same, but without the message. TearDown
  // resets the mode.
  Refresh_Mode = 1;
  ZekClearMessageLog();
  EXPECT_EQ(Read(" 7 1 1 0 0 0"), 1);
  EXPECT_EQ(Messages(), "");
}

TEST_F(LoadTableBlock, AcceptedLimitsOfHead) {
  // The editor's full table, the reserved kind and a count below 1.
  Alloc_Load_Table(&table, LOAD_COUNT_MAX, LOAD_KIND_RESERVED);
  // The last value of the last row is the one that goes missing first if the size or the loop
  // limits are off by one.
  table.Node[LOAD_COUNT_MAX - 1].Values[LOAD_V_C2] = -3.5;
  ASSERT_EQ(Read(Written(table)), 0);
  EXPECT_EQ(read.Count, LOAD_COUNT_MAX);
  EXPECT_EQ(read.Reference_Kind, LOAD_KIND_RESERVED);
  EXPECT_EQ(read.Node[LOAD_COUNT_MAX - 1].Values[LOAD_V_C2], -3.5);
  // A count below 1 is read as 1, so the block has to contain one combination for each array even
  // though its head says none.
  for (const char *count : {"0", "-3"}) {
    SCOPED_TRACE(count);
    std::string text = std::string(" 6 1 ") + count + " 0 0";
    for (const char *name : {"A", "B", "C"})
      text += std::string(" 0 ") + name + " 1 2 3 4 5 6 7 8 9 10 11 12";
    ASSERT_EQ(Read(text), 0);
    EXPECT_EQ(read.Count, 1);
    EXPECT_STREQ(read.Cut_Normal[0].Name, "C");
    EXPECT_EQ(read.Cut_Normal[0].Values[LOAD_V_C2], 12.0);
  }
  // Blocks above 9998 carry no version of their own and read as current.
  ASSERT_EQ(Read(" 9999 1 1 0 0 0 A 1 2 3 4 5 6 7 8 9 10 11 12"
                 " 0 B 1 2 3 4 5 6 7 8 9 10 11 12 0 C 1 2 3 4 5 6 7 8 9 10 11 12"),
            0);
  // The tenth value stays in its place. Had the block been taken for version 4 or older, it would
  // have moved to LOAD_V_C2.
  EXPECT_EQ(read.Node[0].Values[LOAD_N_C2], 10.0);
  EXPECT_EQ(Messages(), "");
}

// A file cut after any of its words is refused and leaves a table whose
// count matches its arrays and whose names are terminated.
TEST_F(LoadTableBlock, FileCutAfterAnyWordIsRefused) {
  Alloc_Load_Table(&table, 2, LOAD_KIND_CUT_AXES);
  table.Further_Cut = 1;
  for (int number = 0; number < 3; number++)
    for (int i = 0; i < 2; i++) {
      snprintf(Array(table, number)[i].Name, LOAD_NAME_SIZE, "LK %d", i + 1);
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) Array(table, number)[i].Values[v] = 7.25 * (v + 1);
    }
  const std::vector<std::string> words = Block_Words(Written(table));
  // Five head words, then three arrays of two combinations with 14 words each (reserved 0, name,
  // twelve values): 89 words in all. The loop stops one short of that, since the complete block
  // would be accepted.
  ASSERT_EQ(words.size(), 5u + 3 * 2 * 14);
  for (size_t cut = 0; cut < words.size(); cut++) {
    SCOPED_TRACE(cut);
    std::string text;
    for (size_t k = 0; k < cut; k++) text += " " + words[k];
    EXPECT_EQ(Read(text), 1);
    // Once version, kind and count are known, the table takes its new size, even if the head's
    // last two words are absent. From then on the count must match the three arrays.
    if (cut >= 3) {
      EXPECT_EQ(read.Count, 2);
      for (int number = 0; number < 3; number++) {
        ASSERT_NE(Array(read, number), nullptr);
        // A length below LOAD_NAME_SIZE means that the terminating zero lies inside the field,
        // also for rows the file never reached.
        for (int i = 0; i < 2; i++)
          EXPECT_LT(strnlen(Array(read, number)[i].Name, LOAD_NAME_SIZE),
                    static_cast<size_t>(LOAD_NAME_SIZE));
      }
    }
  }
  // What was read before the cut is kept; the rest is a cleared combination.
  std::string text;
  // 26 words: the head, the first combination complete, and of the second its reserved word, name
  // and five values. The fifth, LOAD_M_B2, is therefore 7.25 * 5 = 36.25, while the sixth,
  // LOAD_V_B2, is still 0.
  for (size_t k = 0; k < 5 + 14 + 7; k++) text += " " + words[k];
  EXPECT_EQ(Read(text), 1);
  EXPECT_STREQ(read.Cut_Axes[0].Name, "LK 1");
  EXPECT_EQ(read.Cut_Axes[0].Values[LOAD_V_C2], 7.25 * 12);
  EXPECT_STREQ(read.Cut_Axes[1].Name, "LK 2");
  EXPECT_EQ(read.Cut_Axes[1].Values[LOAD_M_B2], 7.25 * 5);
  EXPECT_EQ(read.Cut_Axes[1].Values[LOAD_V_B2], 0.0);
  // The single blank is the name of a new combination. The longer reads in the loop had put a name
  // here, so the blank also shows that nothing of an earlier read remains.
  EXPECT_STREQ(read.Node[0].Name, " ");
}

TEST_F(LoadTableBlock, NonFiniteAndUnreadableNumbersAreRefused) {
  Alloc_Load_Table(&table, 2, LOAD_KIND_CUT_STATICS);
  for (int number = 0; number < 3; number++)
    for (int i = 0; i < 2; i++)
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) Array(table, number)[i].Values[v] = 1.5;
  const std::vector<std::string> words = Block_Words(Written(table));
  // The helper gets the words, the reader and the result that stands for a refusal, and returns
  // how many real numbers it tried. Comparing that with 3 * 2 * 12 = 72 makes sure that no value
  // was passed over.
  const int reals = Expect_Non_Finite_Reals_Refused(
      words, [this](const std::string &text) { return Read(text); }, 1);
  EXPECT_EQ(reals, 3 * 2 * LOAD_VALUE_COUNT);
  // A word that is no number, in place of a value or of the reserved word.
  EXPECT_EQ(Read(With_Word(words, 5 + 2, "x")), 1);
  EXPECT_EQ(Read(With_Word(words, 5, "LK")), 1);
  EXPECT_EQ(Read(With_Word(words, 3, "1.5")), 1);
}

TEST_F(LoadTableBlock, WriterRefusesWhatCannotBeReadBack) {
  Alloc_Load_Table(&table, 1, LOAD_KIND_NODE);
  FILE *out = tmpfile();
  EXPECT_EQ(Write_Load_Table(nullptr, &table), 1);
  EXPECT_EQ(Write_Load_Table(out, nullptr), 1);
  for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    table.Node[0].Values[LOAD_M_B2] = bad;
    EXPECT_EQ(Write_Load_Table(out, &table), 1);
  }
  // Made valid again, so that the next refusal can only be due to the count.
  table.Node[0].Values[LOAD_M_B2] = 0.0;
  // The arrays still hold one row, so the writer has to refuse on the count alone, before it goes
  // through any rows.
  table.Count = LOAD_COUNT_MAX + 1;
  EXPECT_EQ(Write_Load_Table(out, &table), 1);
  // The count must match the allocated row again before the table is used for the last write and
  // freed in TearDown.
  table.Count = 1;
  Load_Table empty{}; // never allocated
  EXPECT_EQ(Write_Load_Table(out, &empty), 1);
  fclose(out);
  // A device that takes nothing: the first write fails.
  FILE *full = fopen("/dev/full", "w");
  // By now the other refusals have been checked, so a system without this device loses only the
  // last one.
  if (!full) GTEST_SKIP() << "no /dev/full";
  // Without a buffer each write reaches the device at once and fails there. With one, the short
  // block could seem to be written and the error would show only at the flush or close.
  setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_EQ(Write_Load_Table(full, &table), 1);
  fclose(full);
}

} // namespace
