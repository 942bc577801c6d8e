// Output properties: defaults, copy, the data-file block of every version,
// the remarks in the output list and the re-wrap of the remarks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/olilist/olitext.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekmode.h"

namespace {

// Holds one stored block per file, named after its version: v0.blk to v6.blk and v8.blk.
const std::string Fixture_Dir = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/oliprops/";

// The remarks must come from the Zek allocator, because Copy_Output_Properties frees those of its
// target and the tests free records with Zek_Free.
char *Dup(const char *text) {
  return Zek_Strdup(__FILE__, __LINE__, "test", text);
}

// A record whose every field differs from the defaults and from the values
// of the fixture blocks, so that each field read or kept can be told apart.
Output_Properties Marked_Record(void) {
  // The caller owns the remarks and gives them back with Free_Record. A field added to the record
  // needs a marked value here too, otherwise it starts as zero and a missed read or default can go
  // unnoticed.
  Output_Properties p = {};
  p.graphics = 9;
  p.additional_information = 9;
  p.safety_factors = 9;
  p.input_parameters = 9;
  p.nad_parameters = 9;
  p.standards = 9;
  p.design_values = 9;
  p.intermediate_results = 9;
  p.explanatory_sketches = 9;
  p.result_extent = 9;
  p.detailed_combination = 9;
  p.no_section_numbers = 9;
  p.family_option = 9;
  p.scale = 99.0;
  p.tolerance = 9.5;
  p.remarks = Dup("vorher da");
  return p;
}

// Clearing the pointer leaves a valid record without remarks; the copy and write tests go on using
// it in that state.
void Free_Record(Output_Properties *p) {
  Zek_Free(__FILE__, __LINE__, "test", p->remarks);
  p->remarks = nullptr;
}

// The rewind puts the reader at the start; it is also needed because C wants a repositioning
// between writing to a stream and reading from it.
FILE *Stream_Of(const std::string &bytes) {
  FILE *stream = tmpfile();
  if (!stream) return nullptr;
  fwrite(bytes.data(), 1, bytes.size(), stream);
  rewind(stream);
  return stream;
}

// The remarks written in the block of a record filled with distinct values.
const char *const Remarks = "Erste Zeile\n  zwei Blanks\nEnde";
// The first line is the block version 7, the second the fifteen values in file order. This is not
// the order in Marked_Record: the result extent and the scale stand at places 5 and 6, before the
// NAD parameters.
const char *const Block_Values = " 7\n 1 2 3 4 5 6.250000 7 8 9 10 11 -12 13 14 1.500000\n";

// The numbers follow the place in the block, such as 6.25 at place 6 and -12 at place 12, so two
// swapped fields show up at once. The minus sign checks that negative values survive.
Output_Properties Distinct_Record(void) {
  Output_Properties p = {};
  p.graphics = 1;
  p.additional_information = 2;
  p.safety_factors = 3;
  p.input_parameters = 4;
  p.result_extent = 5;
  p.scale = 6.25;
  p.nad_parameters = 7;
  p.standards = 8;
  p.design_values = 9;
  p.intermediate_results = 10;
  p.explanatory_sketches = 11;
  p.detailed_combination = -12;
  p.no_section_numbers = 13;
  p.family_option = 14;
  p.tolerance = 1.5;
  p.remarks = Dup(Remarks);
  return p;
}

// Remarks are compared as text, and two nulls count as equal. Whether two records share one text
// block needs a separate pointer check.
void Expect_Same_Fields(const Output_Properties &a, const Output_Properties &b) {
  EXPECT_EQ(a.graphics, b.graphics);
  EXPECT_EQ(a.additional_information, b.additional_information);
  EXPECT_EQ(a.safety_factors, b.safety_factors);
  EXPECT_EQ(a.input_parameters, b.input_parameters);
  EXPECT_EQ(a.nad_parameters, b.nad_parameters);
  EXPECT_EQ(a.standards, b.standards);
  EXPECT_EQ(a.design_values, b.design_values);
  EXPECT_EQ(a.intermediate_results, b.intermediate_results);
  EXPECT_EQ(a.explanatory_sketches, b.explanatory_sketches);
  EXPECT_EQ(a.result_extent, b.result_extent);
  EXPECT_EQ(a.detailed_combination, b.detailed_combination);
  EXPECT_EQ(a.no_section_numbers, b.no_section_numbers);
  EXPECT_EQ(a.family_option, b.family_option);
  EXPECT_DOUBLE_EQ(a.scale, b.scale);
  EXPECT_DOUBLE_EQ(a.tolerance, b.tolerance);
  EXPECT_STREQ(a.remarks, b.remarks);
}

// ---- Defaults and copy -----------------------------------------------------

TEST(OutputPropertiesDefaults, DependOnTheApplicationNumber) {
  // 150, 152 and 162 start with a result extent of 1, the other applications in the table with 3.
  // The family option is on for 157 and 170.
  struct Case {
    const char *application;
    int result_extent;
    int family_option;
  } cases[] = {{"153", 3, 0}, {"152", 1, 0}, {"150", 1, 0}, {"162", 1, 0},
               {"157", 3, 1}, {"170", 3, 1}, {"154", 3, 0}};
  for (const Case &c : cases) {
    Scoped_Env app("ZEK_APPLICATION_NUMBER", c.application);
    Output_Properties p = Marked_Record();
    Init_Output_Properties(&p);
    EXPECT_EQ(p.result_extent, c.result_extent) << c.application;
    EXPECT_EQ(p.family_option, c.family_option) << c.application;
    EXPECT_EQ(p.detailed_combination, 1) << c.application;
    EXPECT_EQ(p.remarks, nullptr) << c.application;
  }
}

TEST(OutputPropertiesDefaults, FlagsScaleAndTolerance) {
  Scoped_Env app("ZEK_APPLICATION_NUMBER", "153");
  // Starting from marked values proves that a default of 0 is really assigned and not just left
  // over from an empty record.
  Output_Properties p = Marked_Record();
  Init_Output_Properties(&p);
  EXPECT_EQ(p.graphics, 1);
  EXPECT_EQ(p.additional_information, 0);
  EXPECT_EQ(p.safety_factors, 1);
  EXPECT_EQ(p.input_parameters, 1);
  EXPECT_EQ(p.nad_parameters, 0);
  EXPECT_EQ(p.standards, 1);
  EXPECT_EQ(p.design_values, 1);
  EXPECT_EQ(p.intermediate_results, 1);
  EXPECT_EQ(p.explanatory_sketches, 1);
  EXPECT_EQ(p.no_section_numbers, 0);
  EXPECT_EQ(p.scale, 0.0);
  EXPECT_EQ(p.tolerance, 0.0);
}

TEST(OutputPropertiesCopy, CopiesFieldsAndOwnsItsRemarks) {
  Output_Properties source = Distinct_Record();
  Output_Properties target = Marked_Record(); // its remarks are freed by the copy
  Copy_Output_Properties(&source, &target);
  Expect_Same_Fields(target, source);
  ASSERT_NE(target.remarks, nullptr);
  // The copy must have its own text: if both shared one block, the changed letter would show in
  // the target and freeing both records would free it twice.
  EXPECT_NE(target.remarks, source.remarks);
  source.remarks[0] = 'X';
  EXPECT_STREQ(target.remarks, Remarks);

  // A source without remarks leaves the target without them.
  Free_Record(&source);
  // The target still holds remarks from the first copy, so this shows that they are dropped and
  // not kept when the source has none.
  Copy_Output_Properties(&source, &target);
  EXPECT_EQ(target.remarks, nullptr);
  EXPECT_EQ(target.family_option, 14);
  Free_Record(&target);
}

// ---- The data-file block ---------------------------------------------------

TEST(OutputPropertiesBlock, WritesVersionValuesAndRemarksWithTildes) {
  Output_Properties p = Distinct_Record();
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(Write_Output_Properties(stream, &p), 0);
  // 30 is the length of the remarks: 11 + 1 + 13 + 1 + 4 characters, line ends included. Blanks
  // are written as tildes and line ends as they are, so the length stays the same.
  EXPECT_EQ(Stream_Bytes(stream),
            std::string(Block_Values) + " 30 Erste~Zeile\n~~zwei~Blanks\nEnde\n");
  EXPECT_STREQ(p.remarks, Remarks); // the record keeps its blanks

  // Read back behind other data, the reader stops where the block ends.
  fprintf(stream, " 42\n");
  rewind(stream);
  Output_Properties back = Marked_Record();
  ASSERT_EQ(Read_Output_Properties(stream, &back), 0);
  Expect_Same_Fields(back, p);
  int next = 0;
  EXPECT_EQ(fscanf(stream, "%d", &next), 1);
  EXPECT_EQ(next, 42);
  fclose(stream);
  Free_Record(&p);
  Free_Record(&back);
}

TEST(OutputPropertiesBlock, NoRemarksWriteLengthZeroAndReadAsNone) {
  Output_Properties p = Distinct_Record();
  Free_Record(&p);
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(Write_Output_Properties(stream, &p), 0);
  EXPECT_EQ(Stream_Bytes(stream), std::string(Block_Values) + " 0\n");
  rewind(stream);
  // Length 0 is a statement that there are no remarks, so the earlier text is replaced by null.
  // This differs from old blocks without a remarks field, which keep it.
  Output_Properties back = Marked_Record();
  ASSERT_EQ(Read_Output_Properties(stream, &back), 0);
  EXPECT_EQ(back.remarks, nullptr);
  EXPECT_EQ(back.family_option, 14);
  fclose(stream);
}

TEST(OutputPropertiesBlock, WriteFailures) {
  Output_Properties p = Distinct_Record();
  EXPECT_EQ(Write_Output_Properties(nullptr, &p), 1);
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(Write_Output_Properties(stream, nullptr), 1);
  fclose(stream);

  // A stream open for reading only refuses the block.
  Temp_Dir dir;
  ASSERT_TRUE(Write_File_Bytes(dir.file("ro.dat"), ""));
  // The stream exists but refuses output, so the failure shows up in the results of the write
  // calls, and the function has to pass it on.
  FILE *read_only = fopen(dir.file("ro.dat").c_str(), "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Write_Output_Properties(read_only, &p), 1);
  fclose(read_only);
  Free_Record(&p);
}

// Older blocks hold fewer fields: the first nine always, the others from
// their version on; what a block lacks keeps its earlier value.
TEST(OutputPropertiesBlock, OlderVersionsReadTheirFields) {
  // The value 9 marks a field the block does not hold. Version 1 adds the intermediate results, 2
  // the sketches, 3 the detailed combination, 4 the section numbers, 5 the remarks and 6 the
  // family option.
  struct Case {
    const char *file;
    int intermediate;
    int explanatory;
    int detailed;
    int no_numbers;
    int family;
    const char *remarks; // null: the earlier remarks are kept
  } cases[] = {
      {"v0.blk", 9, 9, 9, 9, 9, nullptr},
      {"v1.blk", 0, 9, 9, 9, 9, nullptr},
      {"v2.blk", 0, 0, 9, 9, 9, nullptr},
      {"v3.blk", 0, 0, -4, 9, 9, nullptr},
      {"v4.blk", 0, 0, -4, 1, 9, nullptr},
      {"v5.blk", 0, 0, -4, 1, 9, "Alte Datei\nZwei"},
      {"v6.blk", 0, 0, -4, 1, 1, "Alte Datei\nZwei"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    FILE *stream = fopen((Fixture_Dir + c.file).c_str(), "r");
    ASSERT_NE(stream, nullptr);
    Output_Properties p = Marked_Record();
    // The pointer is kept because old blocks must leave the very same text in place, not a copy of
    // it.
    char *earlier = p.remarks;
    ASSERT_EQ(Read_Output_Properties(stream, &p), 0);
    fclose(stream);
    EXPECT_EQ(p.graphics, 0);
    EXPECT_EQ(p.additional_information, 1);
    EXPECT_EQ(p.safety_factors, 0);
    EXPECT_EQ(p.input_parameters, 0);
    EXPECT_EQ(p.result_extent, 2);
    EXPECT_DOUBLE_EQ(p.scale, 25.5);
    EXPECT_EQ(p.nad_parameters, 1);
    EXPECT_EQ(p.standards, 0);
    EXPECT_EQ(p.design_values, 0);
    EXPECT_EQ(p.intermediate_results, c.intermediate);
    EXPECT_EQ(p.explanatory_sketches, c.explanatory);
    EXPECT_EQ(p.detailed_combination, c.detailed);
    EXPECT_EQ(p.no_section_numbers, c.no_numbers);
    EXPECT_EQ(p.family_option, c.family);
    EXPECT_DOUBLE_EQ(p.tolerance, 9.5); // no older block holds it
    if (c.remarks) {
      EXPECT_STREQ(p.remarks, c.remarks);
    } else {
      EXPECT_EQ(p.remarks, earlier);
      EXPECT_STREQ(p.remarks, "vorher da");
    }
    Free_Record(&p);
  }
}

TEST(OutputPropertiesBlock, NewerVersionIsRefusedWithMessageUnlessRefreshing) {
  // Refresh_Mode is global, so its value is put back after the loop for the tests that follow.
  int saved_refresh = Refresh_Mode;
  for (int refresh : {0, 1}) {
    SCOPED_TRACE(refresh);
    Refresh_Mode = refresh;
    // The log collects messages, so it is emptied in each pass; otherwise the message of the first
    // pass would still be there when the second expects none.
    ZekClearMessageLog();
    FILE *stream = fopen((Fixture_Dir + "v8.blk").c_str(), "r");
    ASSERT_NE(stream, nullptr);
    Output_Properties p = Marked_Record();
    // Version 8 is above the current 7. Refreshing silences the message but not the refusal: the
    // result is 1 and the record stays unchanged in both passes.
    EXPECT_EQ(Read_Output_Properties(stream, &p), 1);
    fclose(stream);
    Output_Properties marked = Marked_Record();
    Expect_Same_Fields(p, marked);
    EXPECT_EQ(std::string(ZekGetMessageLog()),
              refresh ? ""
                      : "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                        "Bitte aktualisieren Sie das Programm.");
    Free_Record(&p);
    Free_Record(&marked);
  }
  Refresh_Mode = saved_refresh;
}

// A broken block is a read error and leaves the whole record as it was.
TEST(OutputPropertiesBlock, BrokenBlocksAreReadErrors) {
  // The faulty remarks are put behind valid values, so the refusal comes from the remarks alone.
  // Length 100001 has its full text and fails on the bound; 100000 passes the bound and fails
  // because just "xyz" follows. 1e999 is too large for a double and is refused like the infinite
  // scale.
  const std::string values = Block_Values;
  struct Case {
    const char *what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut in the values", " 7\n 1 2 3 4 5 6.250000 7"},
      {"no remarks length", values},
      {"cut in the remarks", values + " 30 Erste~Zeile\n"},
      {"length without text", values + " 5"},
      {"negative length", values + " -1 x\n"},
      {"length above the bound", values + " 100001 " + std::string(100001, 'a') + "\n"},
      {"huge length", values + " 2147483647 x\n"},
      {"bound but short", values + " 100000 xyz\n"},
      {"scale not a number", " 7\n 1 2 3 4 5 nan 7 8 9 10 11 -12 13 14 1.500000\n 0\n"},
      {"scale infinite", " 7\n 1 2 3 4 5 -inf 7 8 9 10 11 -12 13 14 1.500000\n 0\n"},
      {"tolerance beyond a double", " 7\n 1 2 3 4 5 6.25 7 8 9 10 11 -12 13 14 1e999\n 0\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    FILE *stream = Stream_Of(c.bytes);
    ASSERT_NE(stream, nullptr);
    Output_Properties p = Marked_Record();
    char *earlier = p.remarks;
    EXPECT_EQ(Read_Output_Properties(stream, &p), 1);
    fclose(stream);
    Output_Properties marked = Marked_Record();
    Expect_Same_Fields(p, marked);
    // The same pointer must still be there, even where the fault lies in the remarks behind
    // fifteen good values. The reader may therefore change the record just once the whole block
    // has been read.
    EXPECT_EQ(p.remarks, earlier);
    Free_Record(&p);
    Free_Record(&marked);
  }
}

TEST(OutputPropertiesBlock, RemarksOfTheLargestLengthAreRead) {
  std::string text(OUTPUT_REMARKS_MAX, 'a');
  // The length is written out as 100000 and has to match OUTPUT_REMARKS_MAX. It is the largest
  // accepted value, one below the refused 100001.
  FILE *stream = Stream_Of(std::string(Block_Values) + " 100000 " + text + "\n");
  ASSERT_NE(stream, nullptr);
  Output_Properties p = Marked_Record();
  ASSERT_EQ(Read_Output_Properties(stream, &p), 0);
  fclose(stream);
  ASSERT_NE(p.remarks, nullptr);
  EXPECT_EQ(std::string(p.remarks), text);
  Free_Record(&p);
}

TEST(OutputPropertiesTolerance, IsLimitedToZeroToTen) {
  // The value is changed in place through the pointer. Both ends belong to the range: 10.0 and 0.0
  // stay, 12.0 becomes 10.0 and -1.0 becomes 0.0.
  struct Case {
    double typed;
    double kept;
  } cases[] = {{12.0, 10.0}, {-1.0, 0.0}, {10.0, 10.0}, {0.0, 0.0}, {2.5, 2.5}};
  for (const Case &c : cases) {
    double value = c.typed;
    Clamp_Tolerance_Percent(&value);
    EXPECT_EQ(value, c.kept) << c.typed;
  }
}

// ---- Remarks in the output list -------------------------------------------

TEST(OutputPropertiesPrint, HeadingWrappedTextAndSpaceBeforeTheNextBlock) {
  Reset_OLI_Writer_State();
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(Print_Vorbemerkungen(stream, "Erste Zeile\n\nDritte Zeile"), 0);
  // The space after the remarks is kept in the writer state and written by the next block, so a
  // following text is needed to make it visible in the list.
  Print_OLI_Text(stream, "Weiter\n");
  End_OLI_Text(stream);
  Expect_Golden(Stream_Bytes(stream), "stahl_ec3/oliprops_remarks.oli");
  fclose(stream);
}

TEST(OutputPropertiesPrint, NothingForEmptyTextOrMissingStream) {
  Reset_OLI_Writer_State();
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(Print_Vorbemerkungen(stream, ""), 0);
  EXPECT_EQ(Print_Vorbemerkungen(stream, nullptr), 0);
  EXPECT_EQ(Print_Vorbemerkungen(nullptr, "Text"), 0);
  EXPECT_EQ(Stream_Bytes(stream), "");
  // Nothing may be pending either: space left over from skipped remarks would move the next block
  // down.
  EXPECT_EQ(OLI_Writer.current.space_before, 0.0);
  fclose(stream);
}

// ---- Re-wrap of the remarks ------------------------------------------------

// Words of nine characters joined by blanks: the blanks stand at 9, 19, ...
std::string Words(int count) {
  // Gives 10 * count - 1 characters, 149 for 15 words. The numbers start at 10000 to keep five
  // digits, which holds the words at nine characters and the blanks at known places.
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ' ';
    text += "wort" + std::to_string(10000 + i);
  }
  return text;
}

TEST(OutputPropertiesRewrap, BreaksLongLinesAndCountsLineEnds) {
  const std::string words15 = Words(15) + "x"; // 150 characters
  const std::string words25 = Words(25);       // 249 characters
  const std::string a110(110, 'a');
  // A line may have 110 characters. A longer one is broken at the last blank among its first 110,
  // and that blank turns into the line end, so the length stays the same; without a blank a line
  // end is inserted and the text grows. With 25 words the blanks at 109 and 219 are replaced;
  // together with the two existing line ends that makes 4. A last line without a line end is not
  // broken, even at 200 characters.
  struct Case {
    const char *what;
    std::string text;
    std::string wrapped;
    int line_ends;
  } cases[] = {
      {"150 characters: the blank at 109 becomes the line end", words15 + "\n",
       words15.substr(0, 109) + "\n" + words15.substr(110) + "\n", 2},
      {"broken repeatedly", words25 + "\nEnde\n",
       words25.substr(0, 109) + "\n" + words25.substr(110, 109) + "\n" + words25.substr(220) +
           "\nEnde\n",
       4},
      {"no blank: line ends inserted after 110", std::string(250, 'x') + "\n",
       std::string(110, 'x') + "\n" + std::string(110, 'x') + "\n" + std::string(30, 'x') + "\n",
       3},
      {"111 without blank", a110 + "b\n", a110 + "\nb\n", 2},
      {"a blank at 110 is not among the first 110", a110 + " \n", a110 + "\n \n", 2},
      {"110 characters stay", a110 + "\n" + a110, a110 + "\n" + a110, 1},
      {"a last line without line end stays", "kurz\n" + std::string(200, 'y'),
       "kurz\n" + std::string(200, 'y'), 1},
      {"empty", "", "", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Passed by address because inserted line ends can need a larger block. After the call just
    // the pointer as it then stands may be used and freed.
    char *text = Dup(c.text.c_str());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Rewrap_Vorbemerkungen(&text), c.line_ends);
    EXPECT_EQ(std::string(text), c.wrapped);
    Zek_Free(__FILE__, __LINE__, "test", text);
  }
  // A missing text and a missing pointer both count as no lines and give 0.
  char *none = nullptr;
  EXPECT_EQ(Rewrap_Vorbemerkungen(&none), 0);
  EXPECT_EQ(Rewrap_Vorbemerkungen(nullptr), 0);
}

} // namespace
