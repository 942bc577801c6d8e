// Reader of the output list: the lists that the program's writers produce,
// the table forms of the later writers, and damaged input (truncated,
// mutated, unknown records, counts that do not match).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/oliview/olimodel.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

// Parses from a heap copy of exactly `bytes.size()` bytes (no NUL after it,
// so that the sanitizer sees any read past the end); the report text is
// returned in *report when asked for.
int Parse(const std::string &bytes, Oli_Document *doc, std::string *report = nullptr) {
  // Empty input still allocates one byte, but the length passed on stays bytes.size(), so the
  // parser is told 0 and the spare byte is not part of the list.
  std::unique_ptr<char[]> copy(new char[bytes.size() ? bytes.size() : 1]);
  memcpy(copy.get(), bytes.data(), bytes.size());
  // The parser takes a null report stream, so the temporary file is opened only for callers that
  // want the text.
  FILE *stream = report ? tmpfile() : nullptr;
  int problems = Parse_OLI_Document(copy.get(), bytes.size(), doc, stream);
  if (stream) {
    *report = Stream_Bytes(stream);
    // Closing a tmpfile deletes it, so its bytes have to be fetched into *report first.
    fclose(stream);
  }
  return problems;
}

// One letter per block: P paragraph, T table, G graphic, C contents, N new
// page, R reserve, Y y position, S store, s restore, M margins, u push, o pop,
// F flags, B bookmark, V conversion, L layout, m margins in characters, x
// reset of the widest content, y and g the decimal y position and margins.
std::string Kinds(const Oli_Document &doc) {
  // Indexed by block.kind, so the letters must stay in the order of the kind values. Index 0 holds
  // '?', and 20 letters follow for the kinds 1 to 20. A new kind needs its letter here and a
  // higher bound in the loop below, otherwise it shows as '?'.
  static const char letters[] = "?PTGCNRYSsMuoFBVLmxyg";
  std::string out;
  for (const Oli_Block &block : doc.blocks)
    out += block.kind >= 1 && block.kind <= OLI_BLOCK_SET_MARGINS ? letters[block.kind] : '?';
  return out;
}

// Takes a path relative to TRELIX_GOLDEN_DIR, for example "stahl_ec3/olidoc_head.oli", and returns
// the raw bytes without any conversion of line ends or characters.
std::string Golden(const std::string &name) {
  return Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) + "/" + name);
}

// Every block and record must be usable by the drawing whatever was read.
void Expect_Consistent(const Oli_Document &doc) {
  // Used after damaged input, where the exact content is unknown but indexes taken from the data
  // must stay inside their arrays. A failed ASSERT here ends this function only, and the calling
  // test goes on with its next statement.
  for (const Oli_Block &block : doc.blocks) {
    ASSERT_GE(block.style.tabs.count, 0);
    ASSERT_LE(block.style.tabs.count, OLI_MODEL_MAX_TABS);
    for (const Oli_Grafic_Record &record : block.records) {
      const std::vector<double> &v = record.numbers;
      // Record 18 stores its point count first and then two coordinates per point. Four points
      // need 1 + 2 * 4 = 9 numbers. The tests for empty and negative come first because v[0] is
      // read and then cast to size_t.
      if (record.code == 18) {
        ASSERT_FALSE(v.empty());
        ASSERT_GE(v[0], 0.0);
        ASSERT_GE(v.size(), 1 + 2 * static_cast<size_t>(v[0]));
      }
      // Record 38 stores a count, that many lengths and one closing number, so even a count of 0
      // needs two entries. {2, 0.1, 0.1, 0} has 2 + 2 = 4.
      if (record.code == 38) {
        ASSERT_FALSE(v.empty());
        ASSERT_GE(v[0], 0.0);
        ASSERT_GE(v.size(), 2 + static_cast<size_t>(v[0]));
      }
    }
  }
}

// Pairs a golden list with the string that Kinds() must give for it, one letter per block in file
// order.
struct Golden_Case {
  const char *name;
  const char *kinds;
};

const Golden_Case Golden_Lists[] = {
    {"stahl_ec3/olidoc_head.oli", "RCSMTsMYRBPYY"},
    {"stahl_ec3/oliheading_numbered.oli", "YRBPYYYRBPYRBPBYRBPYYYRBP"},
    {"stahl_ec3/oliprops_remarks.oli", "PP"},
    {"stahl_ec3/olitext_document.oli", "PPP"},
    {"stahl_ec3/olitext_tabs150.oli", "P"},
    {"wtools/woliplot_drawing.oli", "G"},
    {"wtools/woliplot_prim_captions.oli", "G"},
    {"wtools/woliplot_prim_drawing.oli", "G"},
};

// Checks the count and the report text separately, so a message that is printed but not counted,
// or counted but not printed, fails as well. A change in the order or number of blocks shows up in
// the kinds string.
TEST(OliModelGolden, EveryGoldenListReadsWithoutProblems) {
  for (const Golden_Case &c : Golden_Lists) {
    SCOPED_TRACE(c.name);
    std::string bytes = Golden(c.name);
    // An empty string parses with 0 problems, so without this line an empty list would pass the
    // problem check below and fail only on its kinds.
    ASSERT_FALSE(bytes.empty());
    Oli_Document doc;
    std::string report;
    EXPECT_EQ(Parse(bytes, &doc, &report), 0);
    EXPECT_EQ(report, "");
    EXPECT_EQ(Kinds(doc), c.kinds);
  }
}

TEST(OliModelGolden, DocumentHead) {
  Oli_Document doc;
  ASSERT_EQ(Parse(Golden("stahl_ec3/olidoc_head.oli"), &doc), 0);
  // Fatal on purpose: the lines below index b[0] to b[12] directly. The indexes follow the kinds
  // string "RCSMTsMYRBPYY", so b[4] is the table and b[10] the paragraph.
  ASSERT_EQ(doc.blocks.size(), 13u);
  const std::vector<Oli_Block> &b = doc.blocks;
  // Line numbers count from 1 and point at the keyword of the block, not at its data on the next
  // line.
  EXPECT_EQ(b[0].line, 1);
  EXPECT_DOUBLE_EQ(b[0].value, 16.0);
  EXPECT_EQ(b[1].text, " POS. 12: Stütze");
  // The ü is the single byte 0x81 at index 12. The comparison above therefore holds only if the
  // string literals of this source are compiled to the same one-byte code page as the lists. In
  // UTF-8 the ü would take two bytes.
  EXPECT_EQ(b[1].text[12], '\x81');
  EXPECT_EQ(b[2].mode, 1);
  EXPECT_EQ(b[3].mode, 1);
  EXPECT_DOUBLE_EQ(b[3].value, 12.0);
  EXPECT_DOUBLE_EQ(b[3].value2, 0.0);

  // The version line: a one-cell table in small text.
  const Oli_Block &version = b[4];
  EXPECT_EQ(version.line, 9);
  EXPECT_EQ(version.title_count[0] + version.title_count[1] + version.title_count[2], 0);
  EXPECT_TRUE(version.titles.empty());
  // The column line has only four numbers here. A fifth one would announce tab positions, so with
  // none given table_tabs stays empty and the next line of the list is already a row.
  EXPECT_EQ(version.column_line, (std::vector<int>{0, 0, -1, -1}));
  EXPECT_TRUE(version.table_tabs.empty());
  ASSERT_EQ(version.rows.size(), 1u);
  EXPECT_EQ(version.rows[0], "╬STrelixVX  Version 5.1.03");

  EXPECT_EQ(b[5].mode, 1);
  EXPECT_EQ(b[7].mode, 1);
  EXPECT_DOUBLE_EQ(b[7].value, 0.254);
  EXPECT_DOUBLE_EQ(b[8].value, 3.0);
  EXPECT_EQ(b[9].mode, 16);
  EXPECT_EQ(b[9].text, "╬@1. Eingabe");

  // The chapter heading: larger font, the space after its end-of-text record.
  const Oli_Block &heading = b[10];
  EXPECT_EQ(heading.line, 25);
  EXPECT_EQ(heading.style.flags, 0u);
  EXPECT_EQ(heading.style.font_size, 5);
  EXPECT_EQ(heading.lines, (std::vector<std::string>{"╬@1. Eingabe"}));
  // This space comes from the record behind #END_OF_TEXT, not from the properties at the head of
  // the paragraph. The reader has to go back to the block it has just finished to store it.
  EXPECT_EQ(heading.space_after.unit, OLI_UNIT_CHAR);
  EXPECT_DOUBLE_EQ(heading.space_after.value, 0.1);
  EXPECT_DOUBLE_EQ(b[12].value, -0.19);
}

// The flag word decides which extra lines a properties record has. In these three blocks 0x10 goes
// with a space before, 0x40 with a tab record and 0x60 with indents and a tab record, so a flag
// that is misread shifts the meaning of the lines after it.
TEST(OliModelGolden, ParagraphPropertiesAndContinuations) {
  Oli_Document doc;
  ASSERT_EQ(Parse(Golden("stahl_ec3/olitext_document.oli"), &doc), 0);
  ASSERT_EQ(doc.blocks.size(), 3u);
  const Oli_Block &first = doc.blocks[0];
  EXPECT_EQ(first.style.flags, 0x10u);
  EXPECT_EQ(first.style.font_size, 4);
  EXPECT_EQ(first.style.space_before.unit, OLI_UNIT_CHAR);
  EXPECT_DOUBLE_EQ(first.style.space_before.value, 0.3);
  // The flags 0x10 lack the bit 0x40, so no tab record was read. This differs from a tab record
  // with zero stops, which the third block shows.
  EXPECT_EQ(first.style.tabs.mode, OLI_TABS_NONE);
  EXPECT_EQ(first.lines, (std::vector<std::string>{"╬BNachweis╬b"}));
  EXPECT_DOUBLE_EQ(first.space_after.value, 0.3); // 0x1004 with 2 0.3

  // The continuation record starts the next block with its own properties.
  const Oli_Block &second = doc.blocks[1];
  EXPECT_EQ(second.line, 11);
  EXPECT_EQ(second.style.flags, 0x40u);
  EXPECT_EQ(second.style.font_size, 3);
  // Mode and count are fatal checks because the stops are indexed right after them. Each stop is a
  // pair of unit and value, here 2 with 2.0 and 2 with 7.5.
  ASSERT_EQ(second.style.tabs.mode, OLI_TABS_STOPS);
  ASSERT_EQ(second.style.tabs.count, 2);
  EXPECT_EQ(second.style.tabs.stop[0].unit, 2);
  EXPECT_DOUBLE_EQ(second.style.tabs.stop[0].value, 2.0);
  EXPECT_DOUBLE_EQ(second.style.tabs.stop[1].value, 7.5);
  // The tab characters stay in the text as they are. The reader does not expand them, so the stops
  // can be applied when the lines are drawn.
  EXPECT_EQ(second.lines, (std::vector<std::string>{"N\t= 120.50\tkN", "U\t= 0.750 < 1"}));
  EXPECT_DOUBLE_EQ(second.space_after.value, 0.0); // 0x4 alone

  const Oli_Block &third = doc.blocks[2];
  EXPECT_EQ(third.style.flags, 0x60u);
  EXPECT_EQ(third.style.left_indent.unit, 2);
  EXPECT_DOUBLE_EQ(third.style.left_indent.value, 1.3);
  EXPECT_DOUBLE_EQ(third.style.right_indent.value, 0.0);
  EXPECT_EQ(third.style.tabs.mode, OLI_TABS_STOPS); // "0x0 0": no stops
  EXPECT_EQ(third.style.tabs.count, 0);
  EXPECT_EQ(third.lines, (std::vector<std::string>{"eingerückt"}));
  EXPECT_DOUBLE_EQ(third.space_after.value, 0.3);

  // Lines that hold only the blank stay as empty lines of the paragraph.
  ASSERT_EQ(Parse(Golden("stahl_ec3/oliprops_remarks.oli"), &doc), 0);
  // The same document is parsed into again, so the reader must drop the three blocks of the
  // previous list. If it appended, blocks[0] would still be the heading "Nachweis".
  EXPECT_EQ(doc.blocks[0].lines,
            (std::vector<std::string>{"╬HVorbemerkungen", "Erste Zeile", " ", "Dritte Zeile"}));
  EXPECT_EQ(doc.blocks[1].lines, (std::vector<std::string>{"Weiter"}));
}

// A long tab record must come through complete and in order. The list yields 100 stops whatever
// the number in its name says.
TEST(OliModelGolden, HundredTabStops) {
  Oli_Document doc;
  ASSERT_EQ(Parse(Golden("stahl_ec3/olitext_tabs150.oli"), &doc), 0);
  ASSERT_EQ(doc.blocks.size(), 1u);
  const Oli_Tab_Setting &tabs = doc.blocks[0].style.tabs;
  ASSERT_EQ(tabs.mode, OLI_TABS_STOPS);
  ASSERT_EQ(tabs.count, 100);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(tabs.stop[i].unit, 2);
    // The stops are evenly spaced: i = 0 gives 0.5 and i = 99 gives 50.0, so a stop that is
    // skipped or read twice shifts all the following ones and fails.
    EXPECT_DOUBLE_EQ(tabs.stop[i].value, 0.5 * (i + 1));
  }
  EXPECT_EQ(doc.blocks[0].lines, (std::vector<std::string>{"\ta\tb"}));
}

TEST(OliModelGolden, GraphicRecords) {
  std::string bytes = Golden("wtools/woliplot_drawing.oli");
  Oli_Document doc;
  ASSERT_EQ(Parse(bytes, &doc), 0);
  ASSERT_EQ(doc.blocks.size(), 1u);
  const Oli_Block &g = doc.blocks[0];
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.caption_flag[i], 0);
  // The window holds the two limits of one axis and then the two of the other, written in the list
  // as "0 8 0 6".
  EXPECT_DOUBLE_EQ(g.window[0], 0.0);
  EXPECT_DOUBLE_EQ(g.window[1], 8.0);
  EXPECT_DOUBLE_EQ(g.window[2], 0.0);
  EXPECT_DOUBLE_EQ(g.window[3], 6.0);
  ASSERT_EQ(g.records.size(), 207u); // every line from 6 up to the closing " -1"
  const std::vector<Oli_Grafic_Record> &r = g.records;
  EXPECT_EQ(r[0].line, 6);
  EXPECT_EQ(r[0].code, 50);
  // The code is kept apart in record.code, so numbers begins with the first value after it.
  EXPECT_EQ(r[0].numbers, (std::vector<double>{230, 0, 0}));
  EXPECT_EQ(r[1].code, 4);
  EXPECT_EQ(r[1].numbers, (std::vector<double>{2}));
  EXPECT_EQ(r[2].code, 1);
  EXPECT_EQ(r[2].numbers, (std::vector<double>{0, 0, 8, 0}));
  EXPECT_EQ(r[3].code, 38);
  EXPECT_EQ(r[3].numbers, (std::vector<double>{2, 0.1, 0.1, 0}));
  EXPECT_EQ(r[4].code, 20);
  EXPECT_EQ(r[4].numbers, (std::vector<double>{3}));
  EXPECT_EQ(r[5].code, 18);
  // The count 4 stays in front of the eight coordinates, so numbers[0] tells how many points
  // follow.
  EXPECT_EQ(r[5].numbers, (std::vector<double>{4, 6, 0.4, 7, 0.4, 7, 1.2, 6, 1.2}));
  EXPECT_EQ(r[6].code, 38);
  // The shortest form of record 38: a count of 0, no lengths and the closing number.
  EXPECT_EQ(r[6].numbers, (std::vector<double>{0, 0}));
  EXPECT_EQ(r.back().code, 53);
  EXPECT_EQ(r.back().line, 212);

  // Texts: the first aligned text, the one with a code-page byte, the
  // turned ones; the ring polygon of 66 points.
  int texts = 0;
  // Searches the whole drawing because the positions of these records are not fixed by the test.
  // Texts and numbers share a line, so the reader must know per code how many numbers precede the
  // text: five for code 9, two for the codes 2 and 3.
  for (const Oli_Grafic_Record &record : r) {
    if (record.code == 9 && record.text == "0/3") {
      EXPECT_EQ(record.numbers, (std::vector<double>{1, 2, 1, 2, 201}));
      ++texts;
    } else if (record.code == 2) {
      EXPECT_EQ(record.text, "Maß");
      EXPECT_EQ(record.numbers, (std::vector<double>{0.2, 5.8}));
      ++texts;
    } else if (record.code == 9 && record.text == "senkrecht") {
      EXPECT_EQ(record.numbers[4], 466);
      ++texts;
    } else if (record.code == 3 && record.text == "gedreht") {
      EXPECT_EQ(record.numbers, (std::vector<double>{0.4, 4.0}));
      ++texts;
    } else if (record.code == 18 && record.numbers[0] == 66) {
      // 66 points give 1 + 2 * 66 = 133 numbers.
      EXPECT_EQ(record.numbers.size(), 133u);
      ++texts;
    }
  }
  // One hit is expected for each of the five branches above. Without this count a record that was
  // lost would go unnoticed, as its branch would never run.
  EXPECT_EQ(texts, 5);
}

TEST(OliModelGolden, GraphicCaptionsAndPrimitives) {
  Oli_Document doc;
  ASSERT_EQ(Parse(Golden("wtools/woliplot_prim_captions.oli"), &doc), 0);
  ASSERT_EQ(doc.blocks.size(), 1u);
  const Oli_Block &g = doc.blocks[0];
  // The six flags stand on two head lines of three each. A caption text is read only where the
  // flag is 1, so caption[1] stays empty and "Schnitt A-A" must land in caption[2], not move up.
  const int flags[6] = {1, 0, 1, 0, 1, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.caption_flag[i], flags[i]) << i;
  EXPECT_EQ(g.caption[0], "Stirnplatte");
  EXPECT_EQ(g.caption[1], "");
  EXPECT_EQ(g.caption[2], "Schnitt A-A");
  EXPECT_EQ(g.caption[4], "Maßstab 1:10 zweite Zeile");
  EXPECT_EQ(g.caption[5], std::string(80, 'x'));
  EXPECT_DOUBLE_EQ(g.window[1], 50.0);
  EXPECT_DOUBLE_EQ(g.window[3], 12.5);
  // A graphic whose head is followed at once by the closing line is valid and has no records.
  EXPECT_TRUE(g.records.empty());

  ASSERT_EQ(Parse(Golden("wtools/woliplot_prim_drawing.oli"), &doc), 0);
  // The second parse has replaced the blocks of doc, so the reference g taken from the first list
  // must not be used from here on.
  const std::vector<Oli_Grafic_Record> &r = doc.blocks[0].records;
  std::vector<int> codes;
  for (const Oli_Grafic_Record &record : r) codes.push_back(record.code);
  EXPECT_EQ(codes, (std::vector<int>{30, 52, 4, 38, 1, 24, 38, 20, 18, 18, 18, 31, 53}));
  EXPECT_EQ(r[5].numbers, (std::vector<double>{10, 15, 20, 22.5}));
  EXPECT_EQ(r[6].numbers, (std::vector<double>{0, 0}));
  // 65 numbers are the count and 32 points, 1 + 2 * 32.
  EXPECT_EQ(r[10].numbers.size(), 65u);
  // Record 30 stands on its line without any numbers, which is its complete form and not a
  // problem.
  EXPECT_TRUE(r[0].numbers.empty());
}

// Lists written by the program's own writers, for the records that the
// golden lists do not hold.
TEST(OliModelWriters, RecordsOfTheWritersReadBack) {
  // The writers keep state between calls, such as the tab width set below, which reaches the text
  // without being passed to it. Resetting first makes the output independent of the tests that ran
  // before.
  Reset_OLI_Writer_State();
  Reset_Plot_State();
  Install_Zek_Stdio_Table();
  FILE *f = tmpfile();
  ASSERT_NE(f, nullptr);
  Print_OLI_Text(f, "#NEWPAGE\n");
  End_OLI_Text(f);
  Set_OLI_Tab_Width(2, 1.5);
  Print_OLI_Text(f, "a\tb\n");
  End_OLI_Text(f);
  // Starts from a copy of the default properties, so only the four fields changed below differ
  // from them.
  OLI_Para_Props props = *Reset_OLI_Para_Props();
  props.scale = 0.8;
  props.second_space = 0.5;
  props.first_int = 3;
  props.second_int = 7;
  Write_OLI_Para_Block(f, &props, 1);
  // Write_OLI_Para_Block writes just the head, so the test adds the rest: "-1" to end the
  // properties, one text line with its leading blank, and the end keyword.
  fputs("-1\n Skaliert\n#END_OF_TEXT\n", f);
  OLI_Continuation_Record end = {0, 0.0, 2};
  Write_OLI_Continuation_Record(f, &end, 1); // closing: ends with "-1"
  OLI_pushMargins(f);
  OLI_popMargins(f, 0x3);
  OLI_setFlags(f, 640);
  // The » is the byte that closes framed text in these lists, so the writer puts a blank in its
  // place and the bookmark reads back as "a b". The next call shows that a null text gives an
  // empty bookmark.
  OLI_setBookmark(f, 0, "a»b");
  OLI_setBookmark(f, 17, nullptr);
  Print_Font_Symbol_Grafic(f, "Pfeil", 2.0, 1.0);
  // The Plot_ calls that follow take no stream. They write to the one given here, so this call has
  // to come before them.
  Plot_Open_Grafic(f, 0, 0, 4, 2, 1, 1, 0, nullptr);
  Plot_Set_Line_Width(0.02);
  Plot_Set_Text_Style(3);
  Plot_Set_Font_Selector(6);
  Plot_Set_Text_Height(0.3);
  Plot_Text_Rotated(1, 1, "╬\\y «a» b");
  // Ends the graphic by hand. Without this line the record list of the last block would not be
  // closed.
  fputs(" -1\n", f);
  std::string bytes = Stream_Bytes(f);
  fclose(f);

  Oli_Document doc;
  std::string report;
  ASSERT_EQ(Parse(bytes, &doc, &report), 0) << report << Show_Bytes(bytes);
  ASSERT_EQ(Kinds(doc), "NPPuoFBBGG");
  const std::vector<Oli_Block> &b = doc.blocks;
  EXPECT_TRUE(b[0].lines.empty());
  EXPECT_EQ(b[1].style.tabs.mode, OLI_TABS_WIDTH);
  EXPECT_EQ(b[1].style.tabs.width.unit, 2);
  EXPECT_DOUBLE_EQ(b[1].style.tabs.width.value, 1.5);
  // The test sets no flag itself. The writer derives the three bits from the fields that were
  // changed, and the reader needs them to know which extra lines follow.
  EXPECT_EQ(b[2].style.flags, 0x200u | 0x400u | 0x800u);
  EXPECT_DOUBLE_EQ(b[2].style.scale, 0.8);
  EXPECT_EQ(b[2].style.second_space.unit, 2);
  EXPECT_DOUBLE_EQ(b[2].style.second_space.value, 0.5);
  EXPECT_EQ(b[2].style.first_int, 3);
  EXPECT_EQ(b[2].style.second_int, 7);
  EXPECT_EQ(b[2].lines, (std::vector<std::string>{"Skaliert"}));
  EXPECT_EQ(b[4].flags, 0x3u);
  EXPECT_EQ(b[5].flags, 640u);
  EXPECT_EQ(b[6].mode, 0);
  EXPECT_EQ(b[6].text, "a b");
  EXPECT_EQ(b[7].mode, 17);
  EXPECT_EQ(b[7].text, "");

  ASSERT_EQ(b[8].records.size(), 1u);
  EXPECT_EQ(b[8].records[0].code, 27);
  EXPECT_EQ(b[8].records[0].numbers, (std::vector<double>{0, 1}));
  EXPECT_EQ(b[8].records[0].text, "Pfeil");
  EXPECT_DOUBLE_EQ(b[8].window[1], 2.0);

  const std::vector<Oli_Grafic_Record> &r = b[9].records;
  std::vector<int> codes;
  for (const Oli_Grafic_Record &record : r) codes.push_back(record.code);
  // Five Plot_ calls give six records, so a call may write more than one. The check is fatal
  // because r[0], r[4] and r[5] are used below.
  ASSERT_EQ(codes, (std::vector<int>{6, 7, 8, 13, 14, 3}));
  EXPECT_EQ(r[0].numbers, (std::vector<double>{0.02}));
  EXPECT_EQ(r[4].numbers, (std::vector<double>{0, 0}));
  // The writer blanked the closing frame byte inside the text.
  EXPECT_EQ(r[5].text, "╬\\y «a  b");
}

TEST(OliModelWriters, ConversionRecordIsKnown) {
  Install_Zek_Stdio_Table();
  FILE *f = tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(OLI_setConvertionFlags(f, 1), 0);
  // Placed between the two conversion records to show that each call writes a block of its own and
  // that the kinds stay apart: "VFV". The value 0x280 is 640.
  OLI_setFlags(f, 0x280);
  OLI_setConvertionFlags(f, 0x10);
  std::string bytes = Stream_Bytes(f);
  fclose(f);
  Oli_Document doc;
  std::string report;
  ASSERT_EQ(Parse(bytes, &doc, &report), 0) << report;
  EXPECT_EQ(report, "");
  ASSERT_EQ(Kinds(doc), "VFV");
  EXPECT_EQ(doc.blocks[0].flags, 1u);
  EXPECT_EQ(doc.blocks[2].flags, 0x10u);

  // A flag word that does not read is reported, and the record dropped.
  Oli_Document damaged;
  EXPECT_EQ(Parse("#CONVERSION\n0xZZ\n", &damaged, &report), 1);
  EXPECT_NE(report.find("line 2"), std::string::npos) << report;
  EXPECT_EQ(Kinds(damaged), "");
}

TEST(OliModelWriters, LayoutRecordIsKnown) {
  Install_Zek_Stdio_Table();
  FILE *f = tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(OLI_setLayout(f, 4115), 0);
  // Without a stream the writer returns -1 instead of writing.
  EXPECT_EQ(OLI_setLayout(nullptr, 4115), -1);
  std::string bytes = Stream_Bytes(f);
  fclose(f);
  // The writer puts the flags down in hexadecimal: 4115 = 4096 + 16 + 3 = 0x1013. The reader must
  // give back the same number from that form.
  EXPECT_EQ(bytes, "#LAYOUT\n0x1013\n");
  Oli_Document doc;
  std::string report;
  ASSERT_EQ(Parse(bytes, &doc, &report), 0) << report;
  EXPECT_EQ(report, "");
  ASSERT_EQ(Kinds(doc), "L");
  EXPECT_EQ(doc.blocks[0].flags, 4115u);
}

TEST(OliModelWriters, CharacterMarginRecordsAreRead) {
  Install_Zek_Stdio_Table();
  FILE *f = tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(OLI_setMarginsChar(f, 0x80001, 1.5f, 7, 0, 7), 0);
  EXPECT_EQ(OLI_resetMaxMargin(f), 0);
  std::string bytes = Stream_Bytes(f);
  fclose(f);
  Oli_Document doc;
  std::string report;
  // The record added by hand has flags and one number where the writer puts four. It is counted as
  // a problem and dropped, so the kinds stay "mx" without a second m.
  ASSERT_EQ(Parse(bytes + "#MARGINSCHAR\n0x1 2\n", &doc, &report), 1);
  ASSERT_EQ(Kinds(doc), "mx");
  EXPECT_EQ(doc.blocks[0].flags, 0x80001u);
  // The writer was given the float 1.5f. 1.5 has an exact binary form, so the comparison as double
  // holds.
  EXPECT_DOUBLE_EQ(doc.blocks[0].value, 1.5);
  EXPECT_DOUBLE_EQ(doc.blocks[0].value2, 7);
  EXPECT_DOUBLE_EQ(doc.blocks[0].value3, 0);
  EXPECT_DOUBLE_EQ(doc.blocks[0].value4, 7);
  EXPECT_NE(report, "");
}

// The table forms of the later writers: title blocks, tab lines, the
// addition on the column line, single-text blocks closed by zeros.
TEST(OliModelTables, TableForms) {
  // A table is read in a fixed order: three title counts, as many title lines as their sum, the
  // column line, a line of tab positions if the column line announces any, then rows up to
  // #END_OF_TEXT. Each table in this list leaves out or extends a different part.
  const std::string list = "#SHOWTABLE\n0 0 1\n"
                           " EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n"
                           "0 0 -1 -1\n#END_OF_TEXT\n"
                           "#YPOS\n1 -0.5\n"
                           "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                           " Kapitel      Wert                          Bedeutung\n"
                           " 6.1(1)\n"
                           "              └╬\\M0╬r       = 1.00\n"
                           "#END_OF_TEXT\n"
                           "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4 0 0 0 0 0 0 0 2\n"
                           "4.4 4.6 12.5 20.5\n"
                           " Lk     U╬\\l╬r      U    \n"
                           " --     ---       ---   \n"
                           "B500A   1.0\n"
                           "#END_OF_TEXT\n"
                           "#SHOWTABLE\n 1 0 0\n Großer Text\n 0 0 0 0\n"
                           "#SHOWTABLE\n 0 2 1\n eins\n zwei\n drei\n0 0 -1 -1\n#END_OF_TEXT\n";
  Oli_Document doc;
  std::string report;
  ASSERT_EQ(Parse(list, &doc, &report), 0) << report;
  ASSERT_EQ(Kinds(doc), "TYTTTT");
  const std::vector<Oli_Block> &b = doc.blocks;

  EXPECT_EQ(b[0].title_count[2], 1);
  EXPECT_EQ(b[0].titles, (std::vector<std::string>{"EN 1993-1-1 (EC 3, Hochbau), NA Deutschland"}));
  EXPECT_EQ(b[0].column_line, (std::vector<int>{0, 0, -1, -1}));
  EXPECT_TRUE(b[0].rows.empty());

  // The fifth number is the count of tab positions, here 2, and the line "12 42" after it holds
  // them. It must not be taken for a row, although it begins with a blank as rows do.
  EXPECT_EQ(b[2].column_line, (std::vector<int>{1, 0, -1, -1, 2}));
  EXPECT_EQ(b[2].table_tabs, (std::vector<double>{12, 42}));
  ASSERT_EQ(b[2].rows.size(), 3u);
  EXPECT_EQ(b[2].rows[0], "Kapitel      Wert                          Bedeutung");
  // One leading blank marks a text line and is removed. Of the 14 blanks in the list 13 remain,
  // which matters because the columns are aligned by blanks. The special characters are spelled as
  // bytes to fix their code-page values.
  EXPECT_EQ(b[2].rows[2], std::string(13, ' ') + "\xC0\xCE\\M0\xCEr       = 1.00");

  // Numbers may follow the tab count. It is still the fifth number that counts, 4 here, and not
  // the last one, which is 2.
  EXPECT_EQ(b[3].column_line, (std::vector<int>{1, 1, -1, -1, 4, 0, 0, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(b[3].table_tabs, (std::vector<double>{4.4, 4.6, 12.5, 20.5}));
  ASSERT_EQ(b[3].rows.size(), 3u);
  EXPECT_EQ(b[3].rows[2], "B500A   1.0"); // a row without leading blank stays whole

  EXPECT_EQ(b[4].title_count[0], 1);
  EXPECT_EQ(b[4].titles, (std::vector<std::string>{"Großer Text"}));
  // A column line of four zeros ends the block by itself. The list goes on directly with the next
  // #SHOWTABLE, and the missing #END_OF_TEXT is no problem in this form.
  EXPECT_EQ(b[4].column_line, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_TRUE(b[4].rows.empty());

  EXPECT_EQ(b[5].title_count[0], 0);
  EXPECT_EQ(b[5].title_count[1], 2);
  EXPECT_EQ(b[5].title_count[2], 1);
  // The titles of the three groups lie in one flat list. The counts 0, 2 and 1 split it: "eins"
  // and "zwei" belong to the second group, "drei" to the third.
  EXPECT_EQ(b[5].titles, (std::vector<std::string>{"eins", "zwei", "drei"}));
}

TEST(OliModelRecords, GraphicRecordsOfLaterWriters) {
  const std::string list = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4 0 3\n"
                           " 16 2.000000\n"
                           " 23 1 0\n"
                           "51 10 20 30\n"
                           " 27 0 0.5 %FONT%\\Schweiss\n"
                           " 10 1 1 1 1 210 «╬{C 1 230 0 0}rot ╬{C 768}»\n"
                           " -1\n"
                           "#CONTENTS\n\n";
  Oli_Document doc;
  std::string report;
  ASSERT_EQ(Parse(list, &doc, &report), 0) << report;
  ASSERT_EQ(Kinds(doc), "GC");
  const std::vector<Oli_Grafic_Record> &r = doc.blocks[0].records;
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].numbers, (std::vector<double>{2}));
  EXPECT_EQ(r[1].numbers, (std::vector<double>{1, 0}));
  // This record starts in the first column while its neighbours start with a blank, and both forms
  // are read alike.
  EXPECT_EQ(r[2].code, 51);
  EXPECT_EQ(r[2].numbers, (std::vector<double>{10, 20, 30}));
  // The prefix up to the backslash is dropped and only the name of the symbol is kept.
  EXPECT_EQ(r[3].text, "Schweiss");
  // The frame bytes around the text are removed, while the control sequences inside it stay as
  // written.
  EXPECT_EQ(r[4].text, "╬{C 1 230 0 0}rot ╬{C 768}");
  EXPECT_EQ(doc.blocks[1].text, ""); // contents without position
}

// Pages written straight as markup: decimal layout records, a graphic head
// that ends with the drawing's size, polygon points on the lines after the
// count, the text-box switch and the node mask.
TEST(OliModelRecords, DecimalLayoutRecordsAndSizedGraphics) {
  // The list mixes both ways to write a polygon: all points on the line after the count, and one
  // point per line. It also has blank lines between records, which the reader must pass over
  // without a problem.
  const std::string list = "#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n"
                           "#SHOWGRAFIC\n0 0 0\n0 0 0\n60177\n126.8 -26.8 176.8 -176.8\n"
                           "20 11\n18 4\n1.00 2.00  3.00 4.00  5.00 6.00  7.00 8.00\n"
                           " 18 3\n 0.000000 0.000000\n 1.000000 0.000000\n 0.000000 1.000000\n"
                           " 21 1\n 34 1.5 -2.5 Global_Node_Mask\n-1\n\n"
                           "#SETMARGINS\n257 5.41 0\n#SETYPOS\n4 0\n";
  Oli_Document doc;
  std::string report;
  ASSERT_EQ(Parse(list, &doc, &report), 0) << report;
  ASSERT_EQ(Kinds(doc), "FyGgy");
  EXPECT_EQ(doc.blocks[0].flags, 4295u);
  EXPECT_EQ(doc.blocks[1].mode, 768);
  EXPECT_EQ(doc.blocks[1].value, 1.0);
  const Oli_Block &g = doc.blocks[2];
  // The third head line is normally -1. A positive whole number there is the size of the drawing,
  // and the window line follows in both cases.
  EXPECT_EQ(g.grafic_size, 60177.0);
  ASSERT_EQ(g.records.size(), 5u);
  // The reader goes on to the next lines until it has the announced points. The result has the
  // same layout as a polygon written on one line, so users of the record need not know which form
  // the list had.
  EXPECT_EQ(g.records[1].numbers, (std::vector<double>{4, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(g.records[2].numbers, (std::vector<double>{3, 0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(g.records[3].numbers, (std::vector<double>{1}));
  EXPECT_EQ(g.records[4].numbers, (std::vector<double>{1.5, -2.5}));
  EXPECT_EQ(g.records[4].text, "Global_Node_Mask");
  EXPECT_EQ(doc.blocks[3].mode, 257);
  EXPECT_EQ(doc.blocks[3].value, 5.41);
  // A head closed by -1 has no size; neither 0 nor a broken number is one,
  // and a polygon short of points keeps those it found.
  ASSERT_EQ(Parse("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n-1\n", &doc), 0);
  EXPECT_EQ(doc.blocks[0].grafic_size, -1.0);
  EXPECT_EQ(Parse("#SHOWGRAFIC\n0 0 0\n0 0 0\n0\n0 1 0 1\n-1\n", &doc), 1);
  EXPECT_EQ(Parse("#SHOWGRAFIC\n0 0 0\n0 0 0\n12.5\n0 1 0 1\n-1\n", &doc), 1);
  EXPECT_EQ(
      Parse("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n18 3\n 0.0 0.0\n 1.0 0.0\n 7 2\n-1\n", &doc),
      1);
  // Three points are announced and two found, so the stored count is lowered to 2 to match the
  // coordinates. The line " 7 2" is not taken as the third point, although it also holds two
  // numbers.
  EXPECT_EQ(doc.blocks[0].records[0].numbers, (std::vector<double>{2, 0, 0, 1, 0}));
  // Flags must be a whole number. 12.5 is refused rather than cut to 12.
  EXPECT_EQ(Parse("#SETFLAGS\n 12.5\n", &doc), 1);
}

// ---- Damaged input ---------------------------------------------------------

// Cut after each line of the document head: 1 where the cut falls inside a
// record (a keyword without its data, a table head, a properties or an
// end-of-text record), 0 where the list could end there.
const char Head_Cut_Problems[] = "1010101011"
                                 "0001010101"
                                 "0100111001"
                                 "1101010";

TEST(OliModelDamaged, TruncationAtEveryByte) {
  const std::string bytes = Golden("stahl_ec3/olidoc_head.oli");
  // The string has one entry per line of the list and is indexed by line below. If the golden list
  // gains or loses a line, both have to change together.
  ASSERT_EQ(strlen(Head_Cut_Problems), 37u);
  Oli_Document full;
  ASSERT_EQ(Parse(bytes, &full), 0);
  int line = 0;
  // Runs up to and including the full size, so the uncut list is tried as well.
  for (size_t size = 0; size <= bytes.size(); ++size) {
    SCOPED_TRACE(size);
    Oli_Document doc;
    int problems = Parse(bytes.substr(0, size), &doc);
    ASSERT_EQ(problems, doc.problems);
    Expect_Consistent(doc);
    // What was read is the beginning of the whole list.
    ASSERT_LE(doc.blocks.size(), full.blocks.size());
    // Only the kind is compared, because the last block may have been cut in the middle of its
    // data.
    for (size_t i = 0; i < doc.blocks.size(); ++i)
      ASSERT_EQ(doc.blocks[i].kind, full.blocks[i].kind) << i;
    if (size == 0) {
      EXPECT_EQ(problems, 0);
    } else if (bytes[size - 1] != '\n') {
      // A cut inside a line is a problem wherever it falls, even in the middle of plain text,
      // since the line end is missing.
      EXPECT_GT(problems, 0) << "cut inside line " << line + 1;
    } else {
      EXPECT_EQ(problems > 0, Head_Cut_Problems[line] == '1') << "cut after line " << line + 1;
    }
    // Counted after the checks, so that during them line is the index of the line that the cut
    // falls in or just behind.
    if (size > 0 && bytes[size - 1] == '\n') ++line;
  }
  EXPECT_EQ(line, 37);
}

TEST(OliModelDamaged, MutatedListsNeverBreakTheReader) {
  const char *names[] = {"stahl_ec3/olidoc_head.oli", "stahl_ec3/olitext_document.oli",
                         "stahl_ec3/olitext_tabs150.oli", "wtools/woliplot_drawing.oli"};
  // Bytes that matter to the syntax, besides random ones.
  const char special[] = {'\n', '\r', ' ', '#',  '-',    '0',    '1',    '9',
                          'x',  '.',  'e', '\0', '\xAE', '\xAF', '\xCE', '\t'};
  // The fixed seed makes each run try the same lists. The values are reduced with % instead of a
  // distribution, because the standard fixes the output of mt19937 but leaves that of the
  // distributions to the library.
  std::mt19937 random(20240601u);
  int damaged = 0;
  for (const char *name : names) {
    const std::string bytes = Golden(name);
    ASSERT_FALSE(bytes.empty());
    for (int round = 0; round < 600; ++round) {
      std::string mutated = bytes;
      int flips = 1 + static_cast<int>(random() % 4);
      for (int k = 0; k < flips; ++k) {
        size_t at = random() % mutated.size();
        switch (random() % 4) {
        case 0:
          mutated[at] = static_cast<char>(random() % 256);
          break;
        case 1:
          // special is a char array without a closing NUL, so sizeof is exactly its number of
          // entries, 16. The '\0' among them is a wanted test byte.
          mutated[at] = special[random() % sizeof special];
          break;
        case 2:
          // erase stops at the end of the string, so the length of 1 to 8 may reach past it.
          mutated.erase(at, 1 + random() % 8);
          break;
        default:
          mutated.insert(at, 1, special[random() % sizeof special]);
          break;
        }
        // Keeps the string from being empty, because the next turn computes random() %
        // mutated.size().
        if (mutated.empty()) mutated = "#";
      }
      Oli_Document doc;
      std::string report;
      int problems = Parse(mutated, &doc, &report);
      ASSERT_EQ(problems, doc.problems);
      ASSERT_GE(problems, 0);
      Expect_Consistent(doc);
      if (problems > 0) {
        ++damaged;
        // "oliview: line " is 14 characters long. Whatever the damage was, the first message has
        // to name a line.
        EXPECT_EQ(report.compare(0, 14, "oliview: line "), 0) << report;
      }
    }
  }
  // 4 lists with 600 rounds each give 2400 attempts. The bound makes sure that the loop really
  // exercises the error paths and does not pass on lists that stayed valid.
  EXPECT_GT(damaged, 1000); // most mutations hit the syntax
}

TEST(OliModelDamaged, UnknownRecordsReportedOnceWithTheirLine) {
  const std::string list = "#FOO\n"          // 1
                           "1 2\n"           // 2
                           "#RESERVE\n"      // 3
                           "2\n"             // 4
                           "#FOO\n"          // 5
                           "#SHOWGRAFIC\n"   // 6
                           " 0 0 0\n"        // 7
                           " 0 0 0\n"        // 8
                           "-1\n"            // 9
                           "0 1 0 1\n"       // 10
                           " 99 1 2\n"       // 11
                           " 1  0 0 1 1\n"   // 12
                           " 99 3\n"         // 13
                           " 77\n"           // 14
                           " -1\n"           // 15
                           "#BAR 1\n"        // 16
                           "some text\n"     // 17
                           "#YPOS\n1 0.5\n"; // 18, 19
  Oli_Document doc;
  std::string report;
  EXPECT_EQ(Parse(list, &doc, &report), 6);
  EXPECT_EQ(report, "oliview: line 1: unknown record \"#FOO\"\n"
                    "oliview: line 11: unknown record code 99\n"
                    "oliview: line 14: unknown record code 77\n"
                    "oliview: line 16: unknown record \"#BAR 1\"\n");
  ASSERT_EQ(Kinds(doc), "RGY");
  EXPECT_DOUBLE_EQ(doc.blocks[0].value, 2.0);
  ASSERT_EQ(doc.blocks[1].records.size(), 1u);
  EXPECT_EQ(doc.blocks[1].records[0].line, 12);
  EXPECT_DOUBLE_EQ(doc.blocks[2].value, 0.5);
}

TEST(OliModelGrafic, PatternBlockRecordsAreKnown) {
  const std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n"
                           "61\n62 7\n59\n 20  3\n60\n"
                           "62\n" // line 11: the pattern is missing
                           " -1\n";
  Oli_Document doc;
  std::string report;
  EXPECT_EQ(Parse(list, &doc, &report), 1);
  // Record 62 needs one number. Unlike a polygon that is short of points, a record with a missing
  // number is dropped, so five of the six records remain.
  EXPECT_EQ(report, "oliview: line 11: graphic record 62 with 0 of its 1 numbers\n");
  ASSERT_EQ(Kinds(doc), "G");
  const std::vector<Oli_Grafic_Record> &records = doc.blocks[0].records;
  ASSERT_EQ(records.size(), 5u);
  const int codes[] = {61, 62, 59, 20, 60};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(records[i].code, codes[i]);
  ASSERT_EQ(records[1].numbers.size(), 1u);
  EXPECT_EQ(records[1].numbers[0], 7.0);
}

TEST(OliModelDamaged, CountsThatDoNotMatchKeepWhatWasRead) {
  struct Count_Case {
    const char *list;
    const char *report;
  };
  const char *grafic = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n";
  const Count_Case cases[] = {
      {" 18 4 0 0 1 0 1 1 \n -1\n",
       "oliview: line 6: graphic record 18 announces 4 points, 3 found\n"},
      {" 18 2 0 0 1\n -1\n", "oliview: line 6: graphic record 18 announces 2 points, 1 found\n"},
      {" 38 4 0.2 0.07\n -1\n",
       "oliview: line 6: graphic record 38 announces 4 lengths, 2 found\n"},
      {" 1  0 0 1\n -1\n", "oliview: line 6: graphic record 1 with 3 of its 4 numbers\n"},
  };
  for (const Count_Case &c : cases) {
    SCOPED_TRACE(c.list);
    Oli_Document doc;
    std::string report;
    EXPECT_EQ(Parse(std::string(grafic) + c.list, &doc, &report), 1);
    EXPECT_EQ(report, c.report);
    ASSERT_EQ(doc.blocks.size(), 1u);
    Expect_Consistent(doc);
  }
  Oli_Document doc;
  Parse(std::string(grafic) + cases[0].list, &doc);
  ASSERT_EQ(doc.blocks[0].records.size(), 1u);
  // Three points were complete, so the stored count becomes 3 and the six coordinates are kept. A
  // loop over numbers[0] points stays inside the vector.
  EXPECT_EQ(doc.blocks[0].records[0].numbers, (std::vector<double>{3, 0, 0, 1, 0, 1, 1}));
  Parse(std::string(grafic) + cases[2].list, &doc);
  // The count drops from 4 to 2 and the closing number, absent from the line, is filled with 0.
  // That gives the 2 + 2 entries that Expect_Consistent asks for.
  EXPECT_EQ(doc.blocks[0].records[0].numbers, (std::vector<double>{2, 0.2, 0.07, 0}));
  Parse(std::string(grafic) + cases[3].list, &doc);
  EXPECT_TRUE(doc.blocks[0].records.empty()); // a line with a missing end is no line

  // A tab record with fewer stops than announced, and a table tab line.
  std::string report;
  EXPECT_EQ(Parse("\n#SHOWPARA\n0x40\n4\n0x0 3\n2 1\n2 2\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n"
                  "#SHOWTABLE\n0 0 0\n1 0 -1 -1 3\n 12 42\n row\n#END_OF_TEXT\n",
                  &doc, &report),
            2);
  EXPECT_EQ(report, "oliview: line 8: tab record announces 3 stops, 2 found\n"
                    "oliview: line 16: table announces 3 tab positions, 2 found\n");
  ASSERT_EQ(Kinds(doc), "PT");
  EXPECT_EQ(doc.blocks[0].style.tabs.count, 2);
  EXPECT_DOUBLE_EQ(doc.blocks[0].style.tabs.stop[1].value, 2.0);
  EXPECT_EQ(doc.blocks[0].lines, (std::vector<std::string>{"x"}));
  EXPECT_EQ(doc.blocks[1].table_tabs, (std::vector<double>{12, 42}));
  EXPECT_EQ(doc.blocks[1].rows, (std::vector<std::string>{"row"}));
}

TEST(OliModelDamaged, LineHookOutputSkipsTheBlock) {
  const std::string list = "\n#SHOWPARA\n0x1\nHakenzeile\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n"
                           "#RESERVE\n3\n";
  Oli_Document doc;
  std::string report;
  // One problem for the whole block. Its text, end keyword and closing record are passed over
  // silently, and reading resumes at #RESERVE.
  EXPECT_EQ(Parse(list, &doc, &report), 1);
  EXPECT_EQ(report, "oliview: line 3: properties record with line-hook output, block skipped\n");
  ASSERT_EQ(Kinds(doc), "R");
  EXPECT_DOUBLE_EQ(doc.blocks[0].value, 3.0);
}

TEST(OliModelDamaged, BlockThatIsCutOffByTheNextOne) {
  // A paragraph and a table without their end; a properties record whose
  // space line holds no number is skipped with its block.
  const std::string list = "\n#SHOWPARA\n0x0\n4\n-1\n eins\n"
                           "\n#SHOWPARA\n0x10\n4\nzwei\n-1\n zwei\n#END_OF_TEXT\n0x0\n-1\n"
                           "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile\n"
                           "#CONTENTS\n POS. 1\n";
  Oli_Document doc;
  std::string report;
  EXPECT_EQ(Parse(list, &doc, &report), 3);
  EXPECT_EQ(report, "oliview: line 7: paragraph without #END_OF_TEXT\n"
                    "oliview: line 11: the space before: numbers expected, found \"zwei\"\n"
                    "oliview: line 21: table without #END_OF_TEXT\n");
  // The paragraph with the bad number is gone together with its text. The two blocks that lack
  // only their end are kept with what they held.
  ASSERT_EQ(Kinds(doc), "PTC");
  EXPECT_EQ(doc.blocks[0].lines, (std::vector<std::string>{"eins"}));
  EXPECT_EQ(doc.blocks[1].rows, (std::vector<std::string>{"Zeile"}));
  EXPECT_EQ(doc.blocks[2].text, " POS. 1");
}

TEST(OliModelFile, ReadsAFileAndReportsAMissingOne) {
  Temp_Dir dir;
  Oli_Document doc;
  FILE *report = tmpfile();
  // -1 stands for a file that cannot be read and is distinct from the counts of problems, which
  // start at 0. The reason goes to the report stream.
  EXPECT_EQ(Read_OLI_Document(dir.file("fehlt.OLI").c_str(), &doc, report), -1);
  EXPECT_NE(Stream_Bytes(report).find("cannot read"), std::string::npos);
  fclose(report);
  std::string path = std::string(TRELIX_GOLDEN_DIR) + "/stahl_ec3/olidoc_head.oli";
  // The report stream may be null here too, and doc can be used again after the failed read.
  EXPECT_EQ(Read_OLI_Document(path.c_str(), &doc, nullptr), 0);
  EXPECT_EQ(Kinds(doc), "RCSMTsMYRBPYY");
  // Lines ending in CR LF read alike.
  ASSERT_TRUE(Write_File_Bytes(dir.file("crlf.OLI"), "#RESERVE\r\n16\r\n#CONTENTS\r\n POS. 3\r\n"));
  EXPECT_EQ(Read_OLI_Document(dir.file("crlf.OLI").c_str(), &doc, nullptr), 0);
  ASSERT_EQ(Kinds(doc), "RC");
  // The comparison is exact, so a CR left at the end of the text would fail it.
  EXPECT_EQ(doc.blocks[1].text, " POS. 3");
}

} // namespace
