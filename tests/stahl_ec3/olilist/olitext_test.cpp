/*
 * Drives the paragraph text writer of the output list and compares the exact bytes it leaves in a
 * stream. Setters change the current properties in the global OLI_Writer; Print_OLI_Text then
 * opens a block, or adds a continuation record if something changed, before it writes its lines,
 * and End_OLI_Text closes the block and restores the defaults. The checks on para_state follow
 * this path: 0 before the first use, 1 started without a block, 2 in a block at the start of a
 * line, 3 within an unfinished line. Further tests call the record writers directly, swap the
 * function table they print through, and cover the relation signs and the short text buffer.
 */
#include "stahl_ec3/olilist/olitext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/zekterminal.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"

namespace {

using OliTextTest = Oli_Writer_Test;

// Block head for default properties: flags 0x0, font size 4 and the end mark -1. Tests that change
// a property before the first text have to spell out their own head.
const char HEAD[] = "\n#SHOWPARA\n0x0\n4\n-1\n";

// The writer puts one blank in front of each line it starts, which is why the text appears as "
// Anschluss 1".
TEST_F(OliTextTest, FirstTextOpensBlockWithDefaultProperties) {
  EXPECT_EQ(Print_OLI_Text(stream, "Anschluss %d\n", 1), 0);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n Anschluss 1\n");
  EXPECT_EQ(OLI_Writer.para_state, 2);
}

// A space belongs to one record only. It sets bit 0x10 in the head and is then cleared without
// counting as a change, so B follows with no continuation record.
TEST_F(OliTextTest, SpaceBeforeFirstTextIsWrittenOnceThenCleared) {
  Add_OLI_Space_Before(0.3);
  EXPECT_EQ(Print_OLI_Text(stream, "A\n"), 0);
  EXPECT_EQ(Print_OLI_Text(stream, "B\n"), 0);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n A\n B\n");
  EXPECT_EQ(OLI_Writer.current.space_before, 0.0);
}

TEST_F(OliTextTest, PropertiesSetBeforeFirstUseSurviveInitialisation) {
  Set_OLI_Font_Size(3);
  Set_OLI_Indent(1.3);
  EXPECT_EQ(Print_OLI_Text(stream, "klein\n"), 0);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x20\n3\n2 1.3 2 0\n-1\n klein\n");
}

// A change inside a block ends the text, writes 0x4 to announce properties, and then states the
// full set again, not just the indent.
TEST_F(OliTextTest, IndentChangeInsideBlockWritesContinuationRecord) {
  Print_OLI_Text(stream, "A\n");
  Set_OLI_Indent(1.3);
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), 1.3);
  EXPECT_EQ(Print_OLI_Text(stream, "B\n"), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " A\n#END_OF_TEXT\n0x4\n0x20\n4\n2 1.3 2 0\n-1\n B\n");
  // Unchanged properties write no further record.
  Print_OLI_Text(stream, "C\n");
  EXPECT_EQ(Bytes(), std::string(HEAD) + " A\n#END_OF_TEXT\n0x4\n0x20\n4\n2 1.3 2 0\n-1\n B\n C\n");
}

// "A" has no newline yet. The writer has to add one, as #END_OF_TEXT must begin a line of its own.
TEST_F(OliTextTest, ChangeAfterUnfinishedLineEndsTheLineFirst) {
  Print_OLI_Text(stream, "A");
  Set_OLI_Font_Size(5);
  EXPECT_EQ(Print_OLI_Text(stream, "B\n"), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " A\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n B\n");
}

// Inside a block the space travels in the continuation record (0x1000 for the space plus 0x4 for
// properties). The property flags after it stay 0x0, without the 0x10 used in a block head, so the
// space is not stated twice.
TEST_F(OliTextTest, SpaceInsideBlockGoesIntoContinuationRecord) {
  Print_OLI_Text(stream, "A\n");
  Add_OLI_Space_Before(0.3);
  EXPECT_EQ(Print_OLI_Text(stream, "B\n"), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " A\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n B\n");
  EXPECT_EQ(OLI_Writer.current.space_before, 0.0);
}

// The properties are the same before and after the reset, yet a new record appears: a reset counts
// as a tab change, and that alone is enough to trigger one.
TEST_F(OliTextTest, ResetInsideBlockForcesNewRecord) {
  Print_OLI_Text(stream, "A\n");
  const OLI_Para_Props *defaults = Reset_OLI_Para_Props();
  EXPECT_EQ(defaults->font_size, 4);
  EXPECT_EQ(defaults->scale, 1.0);
  EXPECT_EQ(defaults->tab_writer, nullptr);
  Print_OLI_Text(stream, "B\n");
  EXPECT_EQ(Bytes(), std::string(HEAD) + " A\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n B\n");
}

// Here the counted change costs no extra record, because no block is open and the first text
// writes its head anyway.
TEST_F(OliTextTest, ResetOnFirstUseInitialisesAndCountsOneChange) {
  Reset_OLI_Para_Props();
  EXPECT_EQ(OLI_Writer.para_state, 1);
  EXPECT_EQ(OLI_Writer.tab_changes, 1);
  EXPECT_EQ(OLI_Writer.written.font_size, 4);
  Print_OLI_Text(stream, "A\n");
  EXPECT_EQ(Bytes(), std::string(HEAD) + " A\n");
}

// An empty text still opens the block or writes the continuation record, but starts no line, so
// not even the leading blank appears.
TEST_F(OliTextTest, EmptyTextOnlyWritesPendingRecords) {
  EXPECT_EQ(Print_OLI_Text(stream, "%s", ""), 0);
  EXPECT_EQ(Bytes(), HEAD);
  Set_OLI_Font_Size(3);
  EXPECT_EQ(Print_OLI_Text(stream, "%s", ""), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + "#END_OF_TEXT\n0x4\n0x0\n3\n-1\n");
}

// One run of the splitting test. A null entry ends texts early; a case may also fill all three
// places.
struct Line_Case {
  const char *name;
  const char *texts[3];
  const char *body; // what follows the block head
  int state;
};

// Lets the test framework print the case by its name instead of dumping the bytes of the struct.
void PrintTo(const Line_Case &c, std::ostream *os) {
  *os << c.name;
}

class OliTextLines : public OliTextTest, public ::testing::WithParamInterface<Line_Case> {};

TEST_P(OliTextLines, SplitsTextIntoLines) {
  const Line_Case &c = GetParam();
  for (const char *text : c.texts) {
    if (!text) break;
    // The text is passed as an argument, not as the format, so a percent sign in it reaches the
    // list unchanged.
    EXPECT_EQ(Print_OLI_Text(stream, "%s", text), 0);
  }
  EXPECT_EQ(Show_Bytes(Bytes()), Show_Bytes(std::string(HEAD) + c.body));
  EXPECT_EQ(OLI_Writer.para_state, c.state);
}

// The blank is added only where a line starts: "a\nb", "c" and "d\n" give " a\n bcd\n". A final
// newline leaves state 2, an open line state 3. The literal after \xCE is split because B is a hex
// digit and would otherwise become part of the escape.
const Line_Case LINE_CASES[] = {
    {"ContinuedLine", {"a = ", "5 kN\n", nullptr}, " a = 5 kN\n", 2},
    {"TwoNewlines", {"A\n\nB\n", nullptr, nullptr}, " A\n \n B\n", 2},
    {"LeadingNewline", {"\n", "x\n", nullptr}, " \n x\n", 2},
    {"NewlineEndsOpenLine", {"x", "\n", nullptr}, " x\n", 2},
    {"OpenLineAcrossTexts", {"a\nb", "c", "d\n"}, " a\n bcd\n", 2},
    {"LineStaysOpen", {"a\nb", nullptr, nullptr}, " a\n b", 3},
    {"PercentPassesThrough",
     {"50% \xCE"
      "B\n",
      nullptr, nullptr},
     " 50% \xCE"
     "B\n",
     2},
};

INSTANTIATE_TEST_SUITE_P(Texts, OliTextLines, ::testing::ValuesIn(LINE_CASES),
                         [](const ::testing::TestParamInfo<Line_Case> &info) {
                           return std::string(info.param.name);
                         });

TEST_F(OliTextTest, TextOf1000CharactersIsRefusedWhole) {
  // The limit is 999 characters after formatting. A longer text is refused whole, not cut, and
  // before the writer is even started, so the state stays 0.
  std::string long_text(1000, 'x');
  EXPECT_EQ(Print_OLI_Text(stream, "%s", long_text.c_str()), -1);
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(OLI_Writer.para_state, 0);

  std::string fits(999, 'y');
  EXPECT_EQ(Print_OLI_Text(stream, "%s", fits.c_str()), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " " + fits);
  // A refused text inside an open block adds nothing either.
  EXPECT_EQ(Print_OLI_Text(stream, "%s\n", fits.c_str()), -1);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " " + fits);
  EXPECT_EQ(OLI_Writer.para_state, 3);
}

// Writers given no stream fail without losing the settings made so far: the font size 3 is still
// there when the text later goes to a real stream.
TEST_F(OliTextTest, MissingStreamWritesNothingAndFails) {
  Set_OLI_Font_Size(3);
  EXPECT_EQ(Print_OLI_Text(nullptr, "A\n"), -1);
  EXPECT_EQ(Write_OLI_Para_Block(nullptr, nullptr, 1), -1);
  OLI_Continuation_Record record = {0, 0.3, 2};
  EXPECT_EQ(Write_OLI_Continuation_Record(nullptr, &record, 1), -1);
  EXPECT_EQ(Write_OLI_Tab_Stops(nullptr, 0), 0);
  double position = 2.0;
  EXPECT_EQ(Write_OLI_Tab_List(nullptr, 2, nullptr, &position, 1), 0);
  EXPECT_EQ(OLI_Writer.para_state, 1);

  // With a block open elsewhere, End_OLI_Text without stream still resets.
  Print_OLI_Text(stream, "A\n");
  Set_OLI_Indent(0.3);
  // The missing stream makes the call fail, but the properties are reset and the block counts as
  // closed all the same. The real stream gets no end record.
  EXPECT_EQ(End_OLI_Text(nullptr), -1);
  EXPECT_EQ(Get_OLI_Font_Size(), 4);
  EXPECT_EQ(Get_OLI_Indent(), 0.0);
  EXPECT_EQ(OLI_Writer.para_state, 1);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x0\n3\n-1\n A\n");
}

// The closing record has flags 0x0, or 0x1000 and the space line if a space is pending; -1 ends it
// in both cases.
TEST_F(OliTextTest, EndOfTextWithAndWithoutPendingSpace) {
  Print_OLI_Text(stream, "A\n");
  EXPECT_EQ(End_OLI_Text(stream), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " A\n#END_OF_TEXT\n0x0\n-1\n");

  // After the first end the writer has no open block, so the same global state can go on with
  // another stream and writes a full head there.
  FILE *second = tmpfile();
  ASSERT_NE(second, nullptr);
  Print_OLI_Text(second, "B");
  Add_OLI_Space_Before(0.3);
  EXPECT_EQ(End_OLI_Text(second), 0);
  // The unfinished line is ended first.
  EXPECT_EQ(Stream_Bytes(second), std::string(HEAD) + " B\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
  fclose(second);
}

// Bit 0x40 announces the tab record: 0x0 with the number of stops, then a unit code and position
// for each. After the end neither the stop nor the font size carries over into the next block.
TEST_F(OliTextTest, EndOfTextResetsPropertiesAndNextTextOpensNewBlock) {
  Set_OLI_Font_Size(3);
  double stop = 4.0;
  Set_OLI_Tabs(2, nullptr, &stop, 1);
  Print_OLI_Text(stream, "A\n");
  EXPECT_EQ(End_OLI_Text(stream), 0);
  EXPECT_EQ(OLI_Writer.para_state, 1);
  EXPECT_EQ(Get_OLI_Font_Size(), 4);
  EXPECT_EQ(OLI_Writer.tabs.count, 0);
  EXPECT_EQ(OLI_Writer.current.tab_writer, nullptr);
  Print_OLI_Text(stream, "B\n");
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 4\n-1\n A\n#END_OF_TEXT\n0x0\n-1\n" +
                         std::string(HEAD) + " B\n");
}

// The call fails with nothing to close but still resets the properties, so the 5 never reaches the
// list. The second end in a row fails too and adds no further record.
TEST_F(OliTextTest, EndOfTextWithoutOpenBlockFailsAndWritesNothing) {
  Set_OLI_Font_Size(5);
  EXPECT_EQ(End_OLI_Text(stream), -1);
  EXPECT_EQ(Get_OLI_Font_Size(), 4);
  Print_OLI_Text(stream, "A\n");
  EXPECT_EQ(End_OLI_Text(stream), 0);
  EXPECT_EQ(End_OLI_Text(stream), -1);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " A\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(OliTextTest, TabStopsBeyondHundredAreDropped) {
  double positions[150];
  // Positions grow by 0.5, so the last one kept, at index 99, is 0.5 * 100 = 50.0.
  for (int i = 0; i < 150; i++) positions[i] = 0.5 * (i + 1);
  Set_OLI_Tabs(2, nullptr, positions, 150);
  EXPECT_EQ(OLI_Writer.tabs.count, 100);
  EXPECT_EQ(OLI_Writer.tabs.position[99], 50.0);
  Print_OLI_Text(stream, "\ta\tb\n");
  Expect_Golden(Bytes(), "stahl_ec3/olitext_tabs150.oli");
}

TEST_F(OliTextTest, TabStopUnitWordsGiveUnitCodes) {
  const double positions[] = {1.0, 2.25, 3.5, 4.0};
  // Bit 1 of a unit word decides first and gives code 2, so 3 becomes 2. Otherwise bit 0 gives 1,
  // and with neither set the code is 4. Where no unit array is passed, the first argument serves
  // all stops.
  const unsigned int units[] = {1, 2, 0, 3};
  Set_OLI_Tabs(2, units, positions, 4);
  Print_OLI_Text(stream, "x\n");
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n4\n0x0 4\n1 1\n2 2.25\n4 3.5\n2 4\n-1\n x\n");
}

// Once stops have been stated, removing them takes a tab record with a count of zero; bit 0x40
// therefore stays set although no stop is left.
TEST_F(OliTextTest, ClearTabsAfterStopsStatesNoTabStops) {
  const double stop = 5.0;
  Set_OLI_Tabs(2, nullptr, &stop, 1);
  Print_OLI_Text(stream, "a\tb\n");
  Clear_OLI_Tabs();
  Print_OLI_Text(stream, "c\n");
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 5\n-1\n a\tb\n"
                     "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n c\n");
  // Without a tab setting clearing changes nothing and writes nothing.
  int changes = OLI_Writer.tab_changes;
  // With no tabs in effect, none of these three calls may raise the change counter, or "d" would
  // get a needless record in front of it.
  Clear_OLI_Tabs();
  Set_OLI_Tabs(2, nullptr, nullptr, 3);
  Set_OLI_Tab_Width(2, 0.0);
  EXPECT_EQ(OLI_Writer.tab_changes, changes);
  Print_OLI_Text(stream, "d\n");
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 5\n-1\n a\tb\n"
                     "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n c\n d\n");
}

// Setting tabs is counted, not compared, so identical stops lead to a second, identical record.
TEST_F(OliTextTest, SameTabStopsSetAgainStillWriteNewRecord) {
  const double stop = 5.0;
  Set_OLI_Tabs(2, nullptr, &stop, 1);
  Print_OLI_Text(stream, "a\n");
  Set_OLI_Tabs(2, nullptr, &stop, 1);
  Print_OLI_Text(stream, "b\n");
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 5\n-1\n a\n"
                     "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 1\n2 5\n-1\n b\n");
}

TEST_F(OliTextTest, RegularTabWidthRecordAndItsRemoval) {
  Set_OLI_Tab_Width(1, 2.5);
  // A count of -1 marks a regular width instead of single stops. A width that is not positive
  // removes it and brings the count back to 0.
  EXPECT_EQ(OLI_Writer.tabs.count, -1);
  Print_OLI_Text(stream, "x\n");
  Set_OLI_Tab_Width(1, -1.0);
  EXPECT_EQ(OLI_Writer.tabs.count, 0);
  Print_OLI_Text(stream, "y\n");
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n4\n0x2\n1 2.5\n-1\n x\n"
                     "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n y\n");
}

// The two kinds of tab setting exclude each other and the last call wins: first a list of two
// stops, then the regular width under flag 0x2.
TEST_F(OliTextTest, TabStopsReplaceRegularWidthAndBack) {
  Set_OLI_Tab_Width(2, 1.0);
  const double stops[] = {3.0, 6.0};
  Set_OLI_Tabs(1, nullptr, stops, 2);
  EXPECT_EQ(Write_OLI_Tab_Stops(stream, 0), 1);
  Set_OLI_Tab_Width(2, 1.5);
  EXPECT_EQ(Write_OLI_Tab_Stops(stream, 0), 1);
  EXPECT_EQ(Bytes(), "0x0 2\n1 3\n1 6\n0x2\n2 1.5\n");
}

// Counts calls of the line hooks; the tab hook does not take part. It is never reset between
// tests, so a test that reads it has to set it to 0 first.
int Hook_Calls;

// Hooks answer nonzero for success. They print through the installed table, like the writer
// itself, and get hook_argument as their number.
int Write_Hook_A(FILE *stream, int argument) {
  Hook_Calls++;
  return Zek_STDIO_FCT->fprintf_fct(stream, "A %d\n", argument) >= 0;
}

int Write_Hook_B(FILE *stream, int argument) {
  Hook_Calls++;
  return Zek_STDIO_FCT->fprintf_fct(stream, "B %d\n", argument) >= 0;
}

int Write_Tabs_Hook(FILE *stream, int argument) {
  return Zek_STDIO_FCT->fprintf_fct(stream, "T %d\n", argument) >= 0;
}

int Failing_Hook(FILE *, int) {
  Hook_Calls++;
  return 0;
}

TEST_F(OliTextTest, FullPropertiesRecordInFieldOrder) {
  OLI_Para_Props props = *Reset_OLI_Para_Props();
  // Bit 0x100000 passes through, while 0x800 is worked out again and dropped because no second
  // space is set. The remaining 0x673 is made of 0x1 and 0x2 for the hooks, 0x10 space, 0x20
  // indent, 0x40 tabs, and 0x200 and 0x400 for the scale and the integer pair.
  props.flags = 0x100000 | 0x800; // a pass-through bit and a stale computed bit
  props.first_line_hook = Write_Hook_A;
  props.second_line_hook = Write_Hook_B;
  props.font_size = 5;
  props.space_before = 0.3;
  props.space_before_unit = 1;
  // One indent is enough to write both sides: the left one as "2 0", the right one as "4 0.25"
  // since unit 0 has code 4.
  props.right_indent = 0.25;
  props.right_indent_unit = 0;
  props.tab_writer = Write_Tabs_Hook;
  props.scale = 0.5;
  props.first_int = 0;
  props.second_int = -3;
  props.hook_argument = 7;
  EXPECT_EQ(Write_OLI_Para_Block(stream, &props, 1), 0);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x100673\nA 7\nB 7\n5\n1 0.3\n2 0 4 0.25\nT 7\n0.5\n0 -3\n");
  // The flags are worked out apart from the caller's record, which keeps even its stale bit.
  EXPECT_EQ(props.flags, 0x100000u | 0x800u);
}

TEST_F(OliTextTest, SecondSpaceAndDefaultBlockWithoutHead) {
  EXPECT_EQ(Write_OLI_Para_Block(stream, nullptr, 0), 0);
  OLI_Para_Props props = *Reset_OLI_Para_Props();
  props.second_space = 1.25;
  props.second_space_unit = 5; // bit 0 set, bit 1 clear: code 1
  EXPECT_EQ(Write_OLI_Para_Block(stream, &props, 0), 0);
  EXPECT_EQ(Bytes(), "0x0\n4\n0x800\n4\n1 1.25\n");
}

TEST_F(OliTextTest, LineHookReturningZeroFailsTheRecord) {
  OLI_Para_Props props = *Reset_OLI_Para_Props();
  props.first_line_hook = Failing_Hook;
  props.second_line_hook = Write_Hook_B;
  Hook_Calls = 0;
  EXPECT_EQ(Write_OLI_Para_Block(stream, &props, 0), -1);
  // The first hook's failure ends the record before Write_Hook_B is called. The flags line has
  // already gone out, so a failed record can leave part of itself in the stream.
  EXPECT_EQ(Hook_Calls, 1);
  EXPECT_EQ(Bytes(), "0x3\n");

  // Through the writer: no block is opened and the text is not written.
  OLI_Writer.current.second_line_hook = Failing_Hook;
  EXPECT_EQ(Print_OLI_Text(stream, "A\n"), -1);
  EXPECT_EQ(OLI_Writer.para_state, 1);
  EXPECT_EQ(Bytes(), "0x3\n\n#SHOWPARA\n0x2\n");
}

// A stream opened for reading makes the writes themselves fail. The state stays at 1, so no block
// counts as open after the failure.
TEST_F(OliTextTest, FailedWriteReturnsMinusOne) {
  Temp_Dir dir;
  std::string path = dir.file("list.oli");
  ASSERT_TRUE(Write_File_Bytes(path, ""));
  FILE *read_only = fopen(path.c_str(), "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Print_OLI_Text(read_only, "A\n"), -1);
  EXPECT_EQ(OLI_Writer.para_state, 1);
  fclose(read_only);
  EXPECT_EQ(Read_File_Bytes(path), "");
}

TEST_F(OliTextTest, ContinuationRecordComputesItsFlags) {
  // The last argument closes the text: 1 adds the -1 mark and clears 0x4, 0 sets 0x4 because
  // properties follow. Bit 0x1000 depends on the space alone. Unlike the paragraph block, the
  // result is stored back into the caller's record.
  OLI_Continuation_Record closing = {0x4, 0.5, 2};
  EXPECT_EQ(Write_OLI_Continuation_Record(stream, &closing, 1), 0);
  EXPECT_EQ(closing.flags, 0x1000u);
  OLI_Continuation_Record going_on = {0x1000, 0.0, 2};
  EXPECT_EQ(Write_OLI_Continuation_Record(stream, &going_on, 0), 0);
  EXPECT_EQ(going_on.flags, 0x4u);
  EXPECT_EQ(Bytes(), "0x1000\n2 0.5\n-1\n0x4\n");
}

// Every record goes through the fprintf entry of the installed table.
std::string Captured;

// Stands in for fprintf and ignores the stream. The buffer has room for more than the longest text
// the writer accepts, and the result is the character count, as callers test it for failure.
int Capturing_Fprintf(FILE *, const char *format, ...) {
  char text[2048];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Captured += text;
  return n;
}

TEST_F(OliTextTest, RecordsGoThroughTheInstalledFprintf) {
  Zek_Stdio_Functions capturing = Zek_Stdio_Table;
  capturing.fprintf_fct = Capturing_Fprintf;
  ASSERT_EQ(ZekSetStdioFctPtr(&capturing), 1);
  Captured.clear();
  const double stop = 2.0;
  Set_OLI_Tabs(2, nullptr, &stop, 1);
  Print_OLI_Text(stream, "A\n");
  End_OLI_Text(stream);
  // The standard table has to be back before this test ends, since capturing is a local variable
  // and other tests print through the global pointer.
  Install_Zek_Stdio_Table();
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(Captured, "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 2\n-1\n A\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(OliTextTest, StdioTableHoldsTheLibraryFunctionsInOrder) {
  EXPECT_EQ(Zek_STDIO_FCT, &Zek_Stdio_Table);
  const Zek_Stdio_Functions &t = Zek_Stdio_Table;
  // The count covers the fourteen entries compared by address and the four formatted ones, which
  // are tested by calling them.
  EXPECT_EQ(t.count, 18);
  EXPECT_EQ(t.fopen_fct, &fopen);
  EXPECT_EQ(t.fclose_fct, &fclose);
  EXPECT_EQ(t.fread_fct, &fread);
  EXPECT_EQ(t.fwrite_fct, &fwrite);
  EXPECT_EQ(t.ferror_fct, &ferror);
  EXPECT_EQ(t.fseek_fct, &fseek);
  EXPECT_EQ(t.ftell_fct, &ftell);
  EXPECT_EQ(t.fsetpos_fct, &fsetpos);
  EXPECT_EQ(t.fgetpos_fct, &fgetpos);
  EXPECT_EQ(t.fgets_fct, &fgets);
  EXPECT_EQ(t.fgetc_fct, &fgetc);
  // The writers convert only what goes to the terminal.
  EXPECT_EQ(t.fputs_fct, &Zek_Stream_Fputs);
  EXPECT_EQ(t.fputc_fct, &Zek_Stream_Fputc);
  EXPECT_EQ(t.ungetc_fct, &ungetc);

  char text[32];
  EXPECT_EQ(t.sprintf_fct(text, "%d-%.6g", 12, 0.3), 6);
  EXPECT_STREQ(text, "12-0.3");
  int a = 0;
  double b = 0;
  EXPECT_EQ(t.sscanf_fct("5 2.5", "%d %lf", &a, &b), 2);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 2.5);
  EXPECT_EQ(t.fprintf_fct(stream, "%s %d\n", "x", 9), 4);
  // C requires a repositioning call between writing to a stream and reading from it; it also takes
  // the reader back to the start.
  rewind(stream);
  char word[8] = "";
  int n = 0;
  EXPECT_EQ(t.fscanf_fct(stream, "%7s %d", word, &n), 2);
  EXPECT_STREQ(word, "x");
  EXPECT_EQ(n, 9);
}

// A record written to standard error (a data check on the terminal) comes in
// the terminal's charset, here the ASCII forms of the "C" locale; the list
// keeps its code page.
TEST_F(OliTextTest, TableConvertsOnlyTheTerminalStreams) {
  const char *all = getenv("LC_ALL");
  // The value is copied because setenv may invalidate the string getenv returned. Afterwards the
  // pointer only tells whether the variable was set at all.
  const std::string saved = all ? all : "";
  setenv("LC_ALL", "C", 1);
  // Changing the variable is not enough by itself: the charset is reset after each change, here
  // and again once the old value is back.
  Zek_Reset_Terminal_Charset();
  testing::internal::CaptureStderr();
  Print_OLI_Text(stderr,
                 "Gr\x94\xE1"
                 "e \xF3 %d\n",
                 5);
  End_OLI_Text(stderr);
  const std::string shown = testing::internal::GetCapturedStderr();
  if (all)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
  Zek_Reset_Terminal_Charset();
  // In ASCII form \x94 becomes "oe", \xE1 "ss" and \xF3 "<=". The list file further down keeps all
  // three bytes as they are.
  EXPECT_NE(shown.find(" Groesse <= 5\n"), std::string::npos) << shown;

  Reset_OLI_Writer_State();
  Print_OLI_Text(stream,
                 "Gr\x94\xE1"
                 "e \xF3 %d\n",
                 5);
  End_OLI_Text(stream);
  EXPECT_NE(Bytes().find(" Gr\x94\xE1"
                         "e \xF3 5\n"),
            std::string::npos);
}

// Unequal values give the plain "<" or ">" from both functions; they differ only in the sign for
// equality. NaN is neither less nor greater and so gets the equality sign. 1e-9 is far below the
// spacing of floats near 1, so that sum is exactly 1.
TEST(OliRelationSign, ComparesSinglePrecisionValues) {
  struct {
    float a, b;
    const char *le, *ge;
  } cases[] = {
      {1.0f, 2.0f, "<", "<"},
      {2.0f, 1.0f, ">", ">"},
      {1.5f, 1.5f, "\xF3", "\xF2"},
      {1.0f, 1.0f + 1e-9f, "\xF3", "\xF2"}, // equal in single precision
      {NAN, 1.0f, "\xF3", "\xF2"},
  };
  for (const auto &c : cases) {
    EXPECT_STREQ(Relation_Sign_LE(c.a, c.b), c.le) << c.a << " " << c.b;
    EXPECT_STREQ(Relation_Sign_GE(c.a, c.b), c.ge) << c.a << " " << c.b;
  }
  EXPECT_EQ(Relation_Sign_LE(1.0f, 1.0f)[0], LF_LESS_EQUAL);
  EXPECT_EQ(Relation_Sign_GE(1.0f, 1.0f)[0], LF_GREATER_EQUAL);
}

// All calls share one buffer, so a result holds only until the next call. It takes 99 characters;
// a text of 100 gives an empty string instead of a cut one.
TEST(OliShortText, FormatsIntoOneStaticBuffer) {
  const char *first = Format_Short_Text("%d kN", 12);
  EXPECT_STREQ(first, "12 kN");
  std::string fits(99, 'a');
  const char *second = Format_Short_Text("%s", fits.c_str());
  EXPECT_EQ(second, first);
  EXPECT_EQ(std::string(second), fits);
  std::string too_long(100, 'b');
  EXPECT_STREQ(Format_Short_Text("%s", too_long.c_str()), "");
  // The previous result may be an argument of the next call.
  Format_Short_Text("%s", "ab");
  // The inner call returns the buffer the outer one is about to fill, so the text must be
  // formatted completely before the buffer is overwritten.
  EXPECT_STREQ(Format_Short_Text("%s%s", Format_Short_Text("%s", "ab"), "cd"), "abcd");
}

// Runs the features together as a real list would and compares the whole output with a stored
// file. The last space has no text after it, so it can only appear in the closing record.
TEST_F(OliTextTest, DocumentWithChangingProperties) {
  Reset_OLI_Para_Props();
  Add_OLI_Space_Before(0.3);
  Print_OLI_Text(stream, "\xCE"
                         "BNachweis\xCE"
                         "b\n");
  Set_OLI_Font_Size(3);
  const double stops[] = {2.0, 7.5};
  Set_OLI_Tabs(2, nullptr, stops, 2);
  Add_OLI_Space_Before(0.3);
  Print_OLI_Text(stream, "N\t= %.2f\tkN\n", 120.5);
  Print_OLI_Text(stream, "U\t= %.3f ", 0.75);
  Print_OLI_Text(stream, "%s 1\n", Relation_Sign_LE(0.75f, 1.0f));
  Set_OLI_Indent(Get_OLI_Indent() + 1.3);
  Clear_OLI_Tabs();
  Print_OLI_Text(stream, "eingerückt\n");
  Set_OLI_Indent(Get_OLI_Indent() - 1.3);
  Add_OLI_Space_Before(0.3);
  EXPECT_EQ(End_OLI_Text(stream), 0);
  Expect_Golden(Bytes(), "stahl_ec3/olitext_document.oli");
}

} // namespace
