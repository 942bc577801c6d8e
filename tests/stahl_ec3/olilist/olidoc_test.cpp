// The output-list document: head with contents entry and version line,
// number cells, list items, the symbol graphic, the position text file, the
// product codes and the file copy.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_util.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "zeklib/basepath.h"

namespace {

// Program root for these tests. The version line of the head is read from a VERSION file in a
// product folder below it; for application 153 that folder is Trelix53.
const std::string Fixture_Exec = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/olidoc/exec";

// Opens and closes one document in a private base path and returns its file.
class OliDocumentTest : public ::testing::Test {
protected:
  // The writer state is global, so it is reset before a document opens. Base path and suffix
  // together give the file name: ".../POS1" plus "_01.OLI" is the POS1_01.OLI that List_Bytes
  // reads, so the two must be changed together.
  void SetUp() override {
    Reset_OLI_Writer_State();
    ASSERT_FALSE(dir_.path().empty());
    Set_Base_Path((dir_.path() + "/POS1").c_str());
    snprintf(Output_List_Suffix, sizeof Output_List_Suffix, "_01.OLI");
  }
  std::string List_Bytes() { return Read_File_Bytes(dir_.path() + "/POS1_01.OLI"); }
  // Writes a document that holds nothing but its head. The file is read after the close, when
  // buffered output has reached it. A failed open is reported but does not stop here, because the
  // close accepts a null stream.
  std::string Write_Head(const char *number, const char *title, int no_new_page) {
    FILE *stream = Open_OLI_Document(number, title, no_new_page, 6.0, 0);
    EXPECT_NE(stream, nullptr);
    Close_OLI_Document(stream);
    return List_Bytes();
  }
  Temp_Dir dir_;
  // Members are built before SetUp runs, so the application number and the program root are in
  // place when a document is opened.
  Scoped_Env app_{"ZEK_APPLICATION_NUMBER", "153"};
  Scoped_Env exec_{"EXEC", Fixture_Exec.c_str()};
};

TEST_F(OliDocumentTest, HeadWithContentsEntryAndVersionLine) {
  // The room of 16.0 comes out as "16" in the #RESERVE record. The ü of the title is written as
  // the single byte 0x81, its code in the DOS code pages 437 and 850.
  FILE *stream = Open_OLI_Document("12", "Stütze", 1, 16.0, 0);
  ASSERT_NE(stream, nullptr);
  Print_Heading(stream, 1, "Eingabe");
  Close_OLI_Document(stream);
  std::string bytes = List_Bytes();

  // No page break: the file begins with the reserved room of the head.
  const std::string head = "#RESERVE\n16\n#CONTENTS\n POS. 12: St\x81tze\n";
  EXPECT_EQ(bytes.compare(0, head.size(), head), 0) << Show_Bytes(bytes);
  EXPECT_EQ(bytes.find("#NEWPAGE"), std::string::npos);
  // The '<' mark gave "03"; characters 7 and 8 name the running product.
  EXPECT_NE(bytes.find("#STOREY\n1\n#MARGINS\n1 12 0\n"
                       "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESTrelixVX  Version 5.1.03\n"
                       "#END_OF_TEXT\n#RESTOREY\n1\n#MARGINS\n1 0 0\n"),
            std::string::npos)
      << Show_Bytes(bytes);
  // Numbered headings start from 1 in every document.
  EXPECT_NE(bytes.find(" \xCE\x40"
                       "1. Eingabe\n"),
            std::string::npos);
  Expect_Golden(bytes, "stahl_ec3/olidoc_head.oli");

  // Closing a null stream must be harmless; Write_Head relies on it after a failed open.
  Close_OLI_Document(nullptr);
}

TEST_F(OliDocumentTest, PageBreakBlockUnlessSuppressed) {
  std::string bytes = Write_Head("12", "Stütze", 0);
  // With no_new_page 0 a text block holding #NEWPAGE comes before the reserved room, here 6 from
  // Write_Head's 6.0.
  const std::string head = "\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n"
                           "#RESERVE\n6\n#CONTENTS\n";
  EXPECT_EQ(bytes.compare(0, head.size(), head), 0) << Show_Bytes(bytes);
}

TEST_F(OliDocumentTest, ContentsEntryForms) {
  // Number and title are joined by ": " when both have text, and a null counts as empty. Carriage
  // return and line feed are replaced one by one, so "Rahmen\r\necke" gets two blanks while "1\n2"
  // gets one.
  struct Case {
    const char *number;
    const char *title;
    const char *entry;
  } cases[] = {
      {"12", "Stütze", " POS. 12: St\x81tze"},
      {"12", "", " POS. 12"},
      {"12", nullptr, " POS. 12"},
      {"", "Stütze", " St\x81tze"},
      {nullptr, "Stütze", " St\x81tze"},
      {"", "", ""},
      // A line end would end the record line.
      {"1\n2", "Rahmen\r\necke", " POS. 1 2: Rahmen  ecke"},
  };
  for (const Case &c : cases) {
    std::string bytes = Write_Head(c.number, c.title, 1);
    // The records on both sides are part of the search text, so anything extra before or after the
    // entry fails the case. #STOREY follows because the fixture folder has a VERSION file.
    std::string expected = std::string("#CONTENTS\n") + c.entry + "\n#STOREY\n";
    EXPECT_NE(bytes.find(expected), std::string::npos) << Show_Bytes(expected) << " in\n"
                                                       << Show_Bytes(bytes);
  }
}

TEST_F(OliDocumentTest, VersionLineFromTheProgramFolder) {
  Temp_Dir exec;
  // Replaces the fixture's program root with an empty folder, so the test decides whether a
  // VERSION file exists.
  Scoped_Env exec_here("EXEC", exec.path().c_str());

  // No VERSION file: the head ends with the contents entry.
  EXPECT_EQ(Write_Head("12", "Stütze", 1), "#RESERVE\n6\n#CONTENTS\n POS. 12: St\x81tze\n");

  // The folder name is "Trelix" plus the last two digits of the application number, 53 for 153.
  ASSERT_EQ(mkdir((exec.path() + "/Trelix53").c_str(), 0700), 0);
  // The product code overwrites characters 7 and 8, so a line needs at least eight: "Trelix--"
  // becomes "TrelixVX", while "Trelix-" with seven is left alone.
  struct Case {
    const char *version;
    const char *line;
  } cases[] = {
      // Too short for the product code: the line stays as it is.
      {"V5.1\n", " \xCESV5.1\n"},
      {"Trelix-\n", " \xCESTrelix-\n"},
      {"Trelix--\n", " \xCESTrelixVX\n"},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(Write_File_Bytes(exec.file("Trelix53/VERSION"), c.version));
    std::string bytes = Write_Head("12", "", 1);
    EXPECT_NE(bytes.find(std::string("0 0 -1 -1\n") + c.line + "#END_OF_TEXT\n"), std::string::npos)
        << Show_Bytes(bytes);
  }

  // Outside the family the folder is "Trelix??", which has no VERSION here.
  Scoped_Env other("ZEK_APPLICATION_NUMBER", "149");
  // Without a VERSION file the whole table block is left out, not just its text.
  EXPECT_EQ(Write_Head("12", "", 1).find("#SHOWTABLE"), std::string::npos);
}

TEST_F(OliDocumentTest, NoNumbersSwitchAndOpenFailure) {
  // The last argument 1 switches the heading numbers off, so the heading below stands without the
  // two-byte mark and without "1. ".
  FILE *stream = Open_OLI_Document("12", "Stütze", 1, 6.0, 1);
  ASSERT_NE(stream, nullptr);
  Print_Heading(stream, 1, "Eingabe");
  Close_OLI_Document(stream);
  std::string bytes = List_Bytes();
  EXPECT_EQ(bytes.find("\xCE\x40"), std::string::npos) << Show_Bytes(bytes);
  EXPECT_NE(bytes.find("-1\n Eingabe\n"), std::string::npos) << Show_Bytes(bytes);

  // The base path now lies in a folder that does not exist, so the file cannot be created and the
  // caller gets null.
  Set_Base_Path((dir_.path() + "/missing/POS1").c_str());
  EXPECT_EQ(Open_OLI_Document("12", "Stütze", 1, 6.0, 0), nullptr);
}

TEST(UtilisationCellTest, CellTextsByValue) {
  // A negative governing value is tested first and turns the marks off, so -2.0 with -0.5 prints a
  // plain number. Otherwise values next to zero give dashes, negative ones "Fehler", the governing
  // value gets u and r marks, and a value clearly above 1 the C marks. 1.001 stays plain, so the
  // limit has a small tolerance; 1.2 governed by 1.2 carries both marks, the C pair outside.
  struct Case {
    double governing;
    double value;
    const char *cell;
  } cases[] = {
      {0.85, 0.0, "   ---  "},
      {0.85, 0.00005, "   ---  "},
      {0.85, -0.00005, "   ---  "},
      {0.85, -0.5, "╬{C 1 230 0 0}  Fehler╬{C 768}"},
      {0.85, 0.85, " ╬u  0.850╬r"},
      {0.85, 0.5, "   0.500"},
      {0.85, 1.2, " ╬{C 1 230 0 0}  1.200╬{C 768}"},
      {1.2, 1.2, " ╬{C 1 230 0 0}╬u  1.200╬r╬{C 768}"},
      {0.85, 1.001, "   1.001"},
      // No governing value: the number plainly, whatever it is.
      {-2.0, 1.2, "   1.200"},
      {-2.0, 0.0, "   0.000"},
      {-2.0, -0.5, "  -0.500"},
  };
  for (const Case &c : cases) {
    // A fresh stream per case, so the bytes compared are exactly one cell.
    FILE *stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(Print_Utilisation_Value(stream, c.governing, c.value), 0);
    EXPECT_EQ(Stream_Bytes(stream), c.cell) << "governing " << c.governing << " value " << c.value;
    fclose(stream);
  }
  EXPECT_EQ(Print_Utilisation_Value(nullptr, 0.85, 0.85), -1);
}

TEST(ListItemTest, ItemsWithSeparatorsAndLineBreaks) {
  Reset_OLI_Writer_State();
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  // Zero items per line means the default of three. Index 0 starts the text, 1 and 2 put ";  " in
  // front, and index 3 starts a new line, which gives "a;  b;  c" and then "d;  e".
  const char *items[] = {"a", "b", "c", "d", "e"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Print_List_Item(stream, i, 0, items[i]), 0);
  // The first item opened the paragraph; this ends its last line and closes the block. Without it
  // the shared writer state would still count as inside a text when the second stream starts.
  End_OLI_Text(stream);
  EXPECT_EQ(Stream_Bytes(stream),
            "\n#SHOWPARA\n0x0\n4\n-1\n a;  b;  c\n d;  e\n#END_OF_TEXT\n0x0\n-1\n");

  // Two per line; an empty item writes nothing, not even its separator; a
  // '%' in an item is printed as it is.
  FILE *second = tmpfile();
  ASSERT_NE(second, nullptr);
  Print_List_Item(second, 0, 2, "M20");
  // Index 1 is used again afterwards: the skipped item leaves no trace, so "50 %d" still follows
  // "M20" with a separator.
  Print_List_Item(second, 1, 2, "");
  Print_List_Item(second, 1, 2, "50 %d");
  Print_List_Item(second, 2, 2, "M24");
  End_OLI_Text(second);
  EXPECT_EQ(Stream_Bytes(second),
            "\n#SHOWPARA\n0x0\n4\n-1\n M20;  50 %d\n M24\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(Print_List_Item(nullptr, 0, 3, "a"), -1);
  fclose(second);
  fclose(stream);
}

TEST(FontSymbolGraficTest, RecordAndRefusals) {
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  // Both sizes are written with six decimals, and the symbol name becomes a file name below %FONT%
  // with the ending .ocm.
  EXPECT_EQ(Print_Font_Symbol_Grafic(stream, "Knoten", 3.0, 2.5), 0);
  EXPECT_EQ(Stream_Bytes(stream), "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
                                  "27 0 2.500000 %FONT%\\Knoten.ocm\n-1\n");

  // The smallest accepted size.
  FILE *small = tmpfile();
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(Print_Font_Symbol_Grafic(small, "M", 1.0, 0.5), 0);
  EXPECT_NE(Stream_Bytes(small).find("0 1.000000 0 0.500000\n"), std::string::npos);
  fclose(small);

  // Bytes before the refused calls. A refusal must be decided before the first write, otherwise
  // half a record would stay in the list. 0.99 and 0.49 lie just below the accepted limits 1.0 and
  // 0.5.
  std::string before = Stream_Bytes(stream);
  EXPECT_EQ(Print_Font_Symbol_Grafic(stream, "", 3.0, 2.5), -1);
  EXPECT_EQ(Print_Font_Symbol_Grafic(stream, nullptr, 3.0, 2.5), -1);
  EXPECT_EQ(Print_Font_Symbol_Grafic(stream, "Knoten", 0.99, 2.5), -1);
  EXPECT_EQ(Print_Font_Symbol_Grafic(stream, "Knoten", 3.0, 0.49), -1);
  EXPECT_EQ(Print_Font_Symbol_Grafic(nullptr, "Knoten", 3.0, 2.5), -1);
  EXPECT_EQ(Stream_Bytes(stream), before);
  fclose(stream);
}

TEST(PositionTextTest, FileForms) {
  Temp_Dir dir;
  // A file holds "number:title" on one line, or "Position" followed by a number line and a title
  // line. The first colon separates, so "7:Rahmen:ecke" keeps the second one in the title. Numbers
  // are cut to six characters: 123456789 gives 123456. A lone "12" succeeds without a title, but
  // the long form without its title line returns 1 and still keeps the number.
  struct Case {
    const char *content;
    const char *number;
    const char *title;
    int result;
  } cases[] = {
      {"7:Rahmenecke\n", "7", "Rahmenecke", 0},
      {"7:Rahmenecke", "7", "Rahmenecke", 0},
      {"7:Rahmenecke\r\n", "7", "Rahmenecke", 0},
      {"7:Rahmen:ecke\n", "7", "Rahmen:ecke", 0},
      {"123456789:Titel\n", "123456", "Titel", 0},
      {"12\n", "12", "", 0},
      {"Position\n12\nSt\x81tze\n", "12", "St\x81tze", 0},
      {"Position\n123456789\nTitel\r\n", "123456", "Titel", 0},
      {"Position\n12\n", "12", "", 1},
      {"", "", "", 1},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(Write_File_Bytes(dir.file("POS1_01.TXT"), c.content));
    // Planted so that an empty file shows whether the reader clears the global record before it
    // reads.
    snprintf(Position_Text.number, sizeof Position_Text.number, "old");
    EXPECT_EQ(Read_Position_Text_File(dir.file("POS1_01.TXT").c_str()), c.result)
        << Show_Bytes(c.content);
    EXPECT_STREQ(Position_Text.number, c.number) << Show_Bytes(c.content);
    EXPECT_STREQ(Position_Text.title, c.title) << Show_Bytes(c.content);
  }

  // Titles keep their first 50 characters.
  std::string long_title(70, 't');
  ASSERT_TRUE(Write_File_Bytes(dir.file("POS1_01.TXT"), "Position\n1\n" + long_title + "\n"));
  EXPECT_EQ(Read_Position_Text_File(dir.file("POS1_01.TXT").c_str()), 0);
  EXPECT_EQ(std::string(Position_Text.title), std::string(50, 't'));
  // The short form is cut to 50 characters as well, here without a line end.
  ASSERT_TRUE(Write_File_Bytes(dir.file("POS1_01.TXT"), "1:" + long_title));
  EXPECT_EQ(Read_Position_Text_File(dir.file("POS1_01.TXT").c_str()), 0);
  EXPECT_EQ(std::string(Position_Text.title), std::string(50, 't'));

  // A missing file leaves both empty.
  EXPECT_EQ(Read_Position_Text_File(dir.file("none.TXT").c_str()), 1);
  // The read before filled both fields, so empty strings prove that a failed open clears them too.
  EXPECT_STREQ(Position_Text.number, "");
  EXPECT_STREQ(Position_Text.title, "");
}

TEST(PositionTextTest, NameFromTheComponentIdInTheWorkingFolder) {
  Temp_Dir dir;
  ASSERT_TRUE(Write_File_Bytes(dir.file("ABCD_03.TXT"), "7:Rahmenecke\n"));
  // The file name is the first four characters of the component id plus this suffix: "ABCDEFGH"
  // leads to ABCD_03.TXT.
  snprintf(Position_Text_Suffix, sizeof Position_Text_Suffix, "_03.TXT");
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  int found = Read_Position_Text("ABCDEFGH");
  // Copied now, because the next read overwrites the global record.
  std::string number = Position_Text.number, title = Position_Text.title;
  int missing = Read_Position_Text("WXYZ");
  // The working folder belongs to the whole process, so it is put back before the results are
  // checked and before the temporary folder goes.
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(number, "7");
  EXPECT_EQ(title, "Rahmenecke");
  EXPECT_EQ(missing, 1);
  EXPECT_STREQ(Position_Text.number, "");
}

TEST(ApplicationCodeTest, ProductCodeAndProgramFolder) {
  struct Case {
    const char *application;
    const char *code;
    const char *folder;
  } cases[] = {
      {"153", "VX", "Trelix53"}, {"154", "KB", "Trelix54"}, {"161", "SV", "Trelix61"},
      {"165", "PL", "Trelix65"}, {"181", "RI", "Trelix81"}, {"150", "ZK", "Trelix50"},
      {"170", "ZK", "Trelix70"}, {"149", "??", "Trelix??"}, {"182", "??", "Trelix??"},
  };
  for (const Case &c : cases) {
    Scoped_Env app("ZEK_APPLICATION_NUMBER", c.application);
    // Filled with 'x' to show that exactly two characters are written. A terminator would damage
    // text behind the code when it is put into the middle of a line, and callers must therefore
    // give the length themselves.
    char out[4] = {'x', 'x', 'x', 'x'};
    Get_Application_Code(out);
    EXPECT_EQ(std::string(out, 2), c.code) << c.application;
    EXPECT_EQ(out[2], 'x') << "no terminator";
    EXPECT_STREQ(Get_Program_Folder_Name(), c.folder);
  }
}

TEST(CopyFileTest, CopiesBytesAndReportsFailures) {
  Temp_Dir dir;
  // High bytes, a control character, a carriage return and a missing last line end: content that a
  // copy by lines or with conversion could change.
  const std::string content = "Zeile 1\nSt\x81tze \xE1\r\n\x01 ohne Ende";
  ASSERT_TRUE(Write_File_Bytes(dir.file("a.EXP"), content));
  ASSERT_TRUE(Write_File_Bytes(dir.file("b.EXP"), "an old and longer backup text"));
  EXPECT_EQ(Copy_File(dir.file("a.EXP").c_str(), dir.file("b.EXP").c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("b.EXP")), content);

  // A missing source leaves the target as it was.
  EXPECT_EQ(Copy_File(dir.file("none.EXP").c_str(), dir.file("b.EXP").c_str()), 1);
  EXPECT_EQ(Read_File_Bytes(dir.file("b.EXP")), content);
  // The target folder does not exist, so the target cannot be opened; this reports 1 just like a
  // missing source.
  EXPECT_EQ(Copy_File(dir.file("a.EXP").c_str(), dir.file("no/dir.EXP").c_str()), 1);
}

} // namespace
