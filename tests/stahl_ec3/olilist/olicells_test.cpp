// Further output-list routines: the ratio and number cells, the "ok" line
// and the markers under Markup_Off, the plain document head, the error list
// and its table window, the error boxes, framed items, the picture panel's
// px calls, markup removal with the code-page conversion, text and path
// tools and the product-family codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "stahl_ec3/olilist/olicells.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/basepath.h"
#include "zeklib/zeksave.h"

namespace {

// The byte \xCE introduces a markup command. RED switches the colour on and OFF ends it, so the
// two appear as a pair around a coloured text.
const std::string RED = "\xCE{C 1 230 0 0}";
const std::string OFF = "\xCE{C 768}";
const std::string UNDER = "\xCEu", RESET = "\xCEr";

// What a cell routine writes into a fresh stream.
template <typename F> std::string Cell(F write) {
  // The bytes have to be read before fclose, because a tmpfile is deleted when it is closed. The
  // callback must therefore leave the stream open.
  FILE *stream = tmpfile();
  write(stream);
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

// Leaving out the markup, each expected cell is eight characters wide, including the dashes and
// "Fehler", so the columns of a table stay aligned whichever form is chosen.
TEST(OliCellsTest, RatioCellForms) {
  struct Case {
    double governing, value;
    std::string expected;
  } cases[] = {
      {0.85, 0.85, " " + UNDER + "   0.85" + RESET}, // the governing value
      {0.85, 0.85009, " " + UNDER + "   0.85" + RESET},
      {0.85, 0.8502, "    0.85"},  // a difference of 0.0002 is not within
      {0.85, 1.5, "    1.50"},     // never coloured
      {0.85, 0.00005, "    --- "}, // zero band
      {0.85, 0.0001, "    --- "},  // its upper end belongs to it
      {0.85, -0.0001, RED + "  Fehler" + OFF},
      {0.85, -0.2, RED + "  Fehler" + OFF},
      {-2.0, -0.2, "   -0.20"}, // governing below -1.1: plain
      {-2.0, 12.345, "   12.35"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Cell([&](FILE *f) { EXPECT_EQ(Print_Ratio_Value(f, c.governing, c.value), 0); }),
              c.expected)
        << c.governing << " " << c.value;
  EXPECT_EQ(Print_Ratio_Value(nullptr, 0.85, 0.85), -1);
}

TEST(OliCellsTest, UnderlinedAndFixedWidthCells) {
  // The arguments after the stream are two reference values and the value to print; the loop
  // passes 1.0 and 2.0. A value close to either one is underlined. The tolerance goes with the
  // decimals: 8_2 still underlines at a distance of 0.0005 but not at 0.002, while 8_3 underlines
  // at 0.00005 but not at 0.0005.
  struct Case {
    int (*print)(FILE *, double, double, double);
    double value;
    std::string expected;
  } cases[] = {
      {Print_Value_Underlined_8_2, 1.0005, " " + UNDER + "    1.00" + RESET},
      {Print_Value_Underlined_8_2, 1.002, "     1.00"},
      {Print_Value_Underlined_8_2, 1.9995, " " + UNDER + "    2.00" + RESET}, // second value
      {Print_Value_Underlined_8_3, 1.00005, " " + UNDER + "   1.000" + RESET},
      {Print_Value_Underlined_8_3, 1.0005, "    1.000"}, // 1.0005 rounds down in binary
  };
  for (const Case &c : cases)
    EXPECT_EQ(Cell([&](FILE *f) { EXPECT_EQ(c.print(f, 1.0, 2.0, c.value), 0); }), c.expected)
        << c.value;

  // The digits in the names are field width and decimals, and one more blank comes first:
  // Print_Number_8_1 yields nine characters, Print_Number_4_1 five.
  struct Plain {
    int (*print)(FILE *, double);
    const char *expected;
  } plain[] = {{Print_Number_8_1, "     12.3"},
               {Print_Number_7_1, "    12.3"},
               {Print_Number_6_1, "   12.3"},
               {Print_Number_4_1, " 12.3"},
               {Print_Number_9_2, "     12.35"}};
  for (const Plain &p : plain) {
    EXPECT_EQ(Cell([&](FILE *f) { EXPECT_EQ(p.print(f, 12.345), 0); }), p.expected);
    EXPECT_EQ(p.print(nullptr, 1.0), -1);
  }
  EXPECT_EQ(Print_Value_Underlined_8_2(nullptr, 1.0, 2.0, 1.0), -1);
}

TEST(OliCellsTest, OkLineAndMarkersFollowMarkupOff) {
  Reset_OLI_Writer_State();
  const std::string ok_marker = "\xCE{C 1 40 140 255}\xCEHok" + OFF;
  std::string on = Cell([](FILE *f) { EXPECT_EQ(Print_Text_Ok_Line(f, "Schweißnaht"), 0); });
  EXPECT_TRUE(Contains(on, " Schwei\xE1naht  " + ok_marker + "\n")) << Show_Bytes(on);
  EXPECT_EQ(std::string(Verdict_Ok()), ok_marker);

  // Set_Markup_Off returns the new setting. The switch is global and changes what the Verdict
  // functions return, so it must be back at 0 before the test ends.
  EXPECT_EQ(Set_Markup_Off(1), 1);
  Reset_OLI_Writer_State();
  std::string off = Cell([](FILE *f) { Print_Text_Ok_Line(f, "Schweißnaht"); });
  // The two blanks that separate text and marker remain when the marker is gone.
  EXPECT_TRUE(Contains(off, " Schwei\xE1naht  \n")) << Show_Bytes(off);
  for (const char *marker : {Verdict_Ok(), Verdict_Not_Ok(), Verdict_Red_Mark(),
                             Verdict_Violet_Mark(), Verdict_Ok_Violet(), Verdict_EC3_Condition()})
    EXPECT_STREQ(marker, "");
  // The "not determinable" text is a verdict of its own: it stays.
  EXPECT_EQ(std::string(Verdict_Capacity_Not_Determinable()),
            RED + "Tragf\x84higkeit nicht ermittelbar !!" + OFF);
  EXPECT_EQ(Set_Markup_Off(0), 0);
  EXPECT_EQ(std::string(Verdict_Not_Ok()), RED + "\xCEHnicht ok !!" + OFF);
  // A null stream counts as done here and gives 0, unlike the number cells, which return -1.
  EXPECT_EQ(Print_Text_Ok_Line(nullptr, "x"), 0);

  double first = 0.0, second = 0.0;
  Get_Fixed_Pair_18_24(7, &first, &second);
  EXPECT_EQ(first, 18.0);
  EXPECT_EQ(second, 24.0);
}

class OliErrorListTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Without a temporary folder the base path would become "/POS1" and the tests would write to
    // the root directory, so set-up stops here.
    ASSERT_FALSE(dir_.path().empty());
    Set_Base_Path((dir_.path() + "/POS1").c_str());
    // File names are the base path with a suffix appended directly: "POS1" and "_01.OLI" give
    // POS1_01.OLI in the temporary folder.
    snprintf(Output_List_Suffix, sizeof Output_List_Suffix, "_01.OLI");
  }
  Temp_Dir dir_;
};

TEST_F(OliErrorListTest, PlainDocumentHead) {
  FILE *file = Open_OLI_Document_Simple("12", "Stütze", 0);
  ASSERT_NE(file, nullptr);
  // The stream is committed before the file is read back; the comparison needs the finished file
  // under its final name.
  EXPECT_EQ(Commit_Save_Stream(file), 0);
  EXPECT_EQ(Read_File_Bytes(dir_.file("POS1_01.OLI")),
            "#NEWPAGE\n#FLAGS\n0x380\n#LAYOUT\n0x1013\n#CONTENTS\n POS. 12: St\x81tze\n");
  // The last argument decides about the page break: 0 writes #NEWPAGE first, 1 leaves it out. The
  // second document replaces the first, since the file then holds nothing but the new head.
  file = Open_OLI_Document_Simple("3", "Riegel", 1);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Commit_Save_Stream(file), 0);
  EXPECT_EQ(Read_File_Bytes(dir_.file("POS1_01.OLI")),
            "#FLAGS\n0x380\n#LAYOUT\n0x1013\n#CONTENTS\n POS. 3: Riegel\n");
  // A folder that does not exist: no document.
  Set_Base_Path((dir_.path() + "/missing/POS1").c_str());
  EXPECT_EQ(Open_OLI_Document_Simple("12", "Stütze", 1), nullptr);
}

TEST_F(OliErrorListTest, CollectedLinesShownAsTable) {
  FILE *file = Open_Error_List_File("_ERR.TXT");
  ASSERT_NE(file, nullptr);
  // The number is handed back unchanged, even for a null stream, so a caller can report and return
  // in one statement. It does not appear in the file.
  EXPECT_EQ(Print_Error_List_Line(file, 7, "Profil fehlt"), 7);
  EXPECT_EQ(Print_Error_List_Line(file, 3, "Blech zu dünn"), 3);
  EXPECT_EQ(Print_Error_List_Line(nullptr, 9, "x"), 9);

  // The table comes out on standard output here, as a title and the lines without the # records.
  // Capturing has to start before the call and end before the comparison.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Show_Error_List(file), 0);
  const std::string shown = testing::internal::GetCapturedStdout();
  EXPECT_EQ(shown, "Fehlermeldungen\n Profil fehlt\n Blech zu d\x81nn\n");
  // The file is complete and still open.
  EXPECT_EQ(Stream_Bytes(file), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Profil fehlt\n"
                                " Blech zu d\x81nn\n#END_OF_TEXT\n");
  EXPECT_EQ(Commit_Save_Stream(file), 0);
  // 11 + 6 + 10 + 14 + 15 + 13 bytes for the six lines. The ü counts once because it is stored as
  // the single byte \x81.
  EXPECT_EQ(Read_File_Bytes(dir_.file("POS1_ERR.TXT")).size(), 69u);

  const int expected_window[] = {512, 5, 5, 1012, 756, 508, 380, 0};
  ASSERT_EQ(Error_List_Window_Filled, 1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Error_List_Window.value[i], expected_window[i]) << i;
  OLI_Table_Colours colours;
  ASSERT_EQ(getOLITableColours(&colours), 1);
  // Compared through Nearest_Color_Index, so the test does not depend on the index that the
  // palette assigns to this grey.
  EXPECT_EQ(colours.entry[0], Nearest_Color_Index(240, 240, 240));
  EXPECT_EQ(colours.entry[1], colours.entry[0]);
  EXPECT_EQ(colours.entry[4], BUTTON_CI);
  // The colours were set by the first list; later calls change nothing.
  colours.entry[0] = 3;
  // The changed entry is a probe: if Init_OLI_Table_Colours set the colours again, entry 0 would
  // no longer be 3. It still returns 1 when there is nothing left to do.
  setOLITableColours(&colours);
  EXPECT_EQ(Init_OLI_Table_Colours(), 1);
  getOLITableColours(&colours);
  EXPECT_EQ(colours.entry[0], 3);

  EXPECT_EQ(Show_Error_List(nullptr), -1);
  EXPECT_EQ(Open_Error_List_File(nullptr), nullptr);
}

TEST(OliCellsTest, AppendedListAndProofNotPossible) {
  // This stream is used as the source twice, here and for Print_Proof_Not_Possible below, and both
  // times the whole text is expected. Reading therefore has to begin at the start of the source
  // and not at its current position.
  FILE *source = Text_Stream(std::string(250, 'a') + "\nzwei\n");
  std::string appended = Cell([&](FILE *f) { EXPECT_EQ(Append_Error_List(f, source), 0); });
  // Lines longer than a piece arrive whole.
  EXPECT_EQ(appended, std::string(250, 'a') + "\nzwei\n#END_OF_TEXT\n");
  EXPECT_EQ(Append_Error_List(nullptr, source), 1);
  EXPECT_EQ(Append_Error_List(stdout, nullptr), 1);

  const std::string head = " \xCE"
                           "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n";
  // Without a source, the heading alone is printed and this still counts as success; a missing
  // output stream gives 1.
  EXPECT_EQ(Cell([](FILE *f) { EXPECT_EQ(Print_Proof_Not_Possible(f, nullptr), 0); }), head);
  EXPECT_EQ(Cell([&](FILE *f) { Print_Proof_Not_Possible(f, source); }),
            head + std::string(250, 'a') + "\nzwei\n#END_OF_TEXT\n");
  EXPECT_EQ(Print_Proof_Not_Possible(nullptr, source), 1);
  fclose(source);
}

TEST(OliCellsTest, ErrorBoxes) {
  // The log gathers messages across calls, so earlier entries must be cleared before the exact
  // comparison below. Entries are joined by a line with two dashes.
  ZekClearMessageLog();
  EXPECT_EQ(Show_Read_Error(), 101);
  EXPECT_EQ(Show_Write_Error(), 102);
  EXPECT_EQ(Show_Data_Error(), 103);
  Show_Message_Text("Datei fehlt");
  EXPECT_EQ(std::string(ZekGetMessageLog()),
            "Lesefehler !!!\n--\nSchreibfehler !!!\n--\nDatenfehler !!!\n--\nDatei fehlt");
  Do_Nothing();
}

TEST(OliCellsTest, FramedItems) {
  struct Case {
    const char *text;
    int result;
    const char *read;
  } cases[] = {
      {"  \xAETr\x84ger\xAF rest", 0, "Tr\x84ger"},
      {"Tr\x84ger", 1, ""},     // no opening byte
      {"\xAEohne Ende", 1, ""}, // no closing byte
      {"\xAE\xAF", 1, ""},      // an empty text is none
  };
  for (const Case &c : cases) {
    FILE *file = Text_Stream(c.text);
    char buffer[FRAMED_ITEM_SIZE] = "";
    EXPECT_EQ(Read_Framed_Text_Item(file, buffer), c.result) << c.text;
    // On failure the content of the buffer is not compared; the result alone tells whether there
    // is an item.
    if (c.result == 0) {
      EXPECT_STREQ(buffer, c.read);
    }
    fclose(file);
  }
  // 100 characters at most; the rest stays in the file.
  FILE *file = Text_Stream("\xAE" + std::string(120, 'x') + "\xAF");
  // Deliberately not initialised: a length of exactly 100 then also shows that the cut text was
  // terminated. The result is 1 because the closing byte was not reached.
  char buffer[FRAMED_ITEM_SIZE];
  EXPECT_EQ(Read_Framed_Text_Item(file, buffer), 1);
  EXPECT_EQ(strlen(buffer), 100u);
  fclose(file);
  EXPECT_EQ(Read_Framed_Text_Item(nullptr, buffer), 1);

  EXPECT_EQ(Cell([](FILE *f) { EXPECT_EQ(Write_Framed_Text_Line(f, "Stütze"), 0); }),
            "\xAESt\x81tze\xAF\n");
  EXPECT_EQ(Write_Framed_Text_Line(nullptr, "x"), 1);
  EXPECT_EQ(Write_Framed_Text_Line(stdout, nullptr), 1);
}

// A one-pixel 24-bit bitmap.
std::string One_Pixel_Bmp() {
  const unsigned char bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0,   0, 0,  40,
                                 0,   0,   0,  1, 0, 0, 0, 1, 0, 0, 0,  1,   0, 24, 0,
                                 0,   0,   0,  0, 4, 0, 0, 0, 0, 0, 0,  0,   0, 0,  0,
                                 0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  255, 0};
  // The length is passed explicitly, since the data contains zero bytes and a string built from
  // the pointer alone would end at the first of them.
  return std::string(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

std::vector<std::string> Panel_Calls(const char *name) {
  // The recorder has to run before the panel is drawn; calls made earlier would be missing from
  // the comparison.
  Zek_Px_Record_Start();
  Draw_Picture_Panel(name, 30, 40);
  Zek_Px_Record_Stop();
  return Zek_Px_Recorded();
}

TEST(OliCellsTest, PicturePanelTestsAndDrawsTheSameFile) {
  Temp_Dir dir;
  // The extension is part of what is tested: the panel is given the bare name and looks for it
  // with .BMP in capitals, then falls back to .RPC.
  ASSERT_TRUE(Write_File_Bytes(dir.file("Knoten.BMP"), One_Pixel_Bmp()));
  const std::string back = "pxFgc " + std::to_string(Nearest_Color_Index(235, 245, 225));
  const std::string grey = "pxFgc " + std::to_string(Nearest_Color_Index(170, 170, 170));

  struct Case {
    const char *folder;
    std::string name;
    std::string drawn;
  } cases[] = {
      // The folder of the panel pictures for test and drawing alike.
      {dir.path().c_str(), "Knoten",
       "pxDrawTransparentDIB \"" + dir.path() + "\\Knoten.BMP\" 5 40 1018 762 210 -1 -1 -1 -1"},
      // No folder: the name as it stands, for test and drawing alike.
      {"", dir.file("Knoten"),
       "pxDrawTransparentDIB \"" + dir.path() + "/Knoten.BMP\" 5 40 1018 762 210 -1 -1 -1 -1"},
      // No picture: the drawing file of the same name.
      {dir.path().c_str(), "Fehlt", "Draw_RPC_File \"" + dir.path() + "\\Fehlt.RPC\" 30 40"},
  };
  for (const Case &c : cases) {
    snprintf(Picture_Folder, sizeof Picture_Folder, "%s", c.folder);
    const std::vector<std::string> calls = Panel_Calls(c.name.c_str());
    // The order counts, because later calls paint over earlier ones: background first, then the
    // picture, then the caption. The cases differ in the picture call and the caption text.
    const std::vector<std::string> expected = {back, "pxRect 7 42 1016 760", c.drawn, grey,
                                               "pxText 953 758 \"" + c.name + "\" -1"};
    EXPECT_EQ(calls, expected) << c.name;
  }
  // The folder is a global, so it is emptied again for whatever runs next.
  Picture_Folder[0] = '\0';
}

TEST(OliCellsTest, MarkupStripAndCodePage) {
  // Stripping and conversion are independent switches. With conversion alone, the markup byte \xCE
  // is treated as an ordinary character and becomes "+", while the letters and braces of the
  // command remain.
  struct Case {
    std::string text;
    int strip, convert;
    std::string expected;
  } cases[] = {
      {"\xCEHok\xCE{C 1 40 140 255} x\xCE{C 768}", 1, 0, "ok x"},
      {"\xCEHok\xCE{C 1 40 140 255} x\xCE{C 768}", 0, 1, "+Hok+{C 1 40 140 255} x+{C 768}"},
      {"a\xCE{C 1\nb", 1, 0, "a\nb"}, // an open brace ends at the line end
      {"a\xCE", 1, 0, "a"},
      {"\xCE\\st\xCEr x", 1, 1, "st x"},
      {"\x81\x84\xE1\x8E\xF8", 0, 1, "\xFC\xE4\xDF\xC4\xB0"}, // ü ä ß Ä °
      {"\xB0\xB3\xC0\xC4\xD5\xDF\xFF", 0, 1, "_\xA6+-i\xB7 "},
      {"\x0F\x14\x15\x01", 0, 1, "\xA4\xB6\xA7\x01"},
      {"\xCEHok", 0, 0, "\xCEHok"},
  };
  for (const Case &c : cases) {
    // The function works in place and receives no length, so it needs a writable copy with its own
    // terminator.
    std::vector<char> buffer(c.text.begin(), c.text.end());
    buffer.push_back('\0');
    Strip_OLI_Markup(buffer.data(), c.strip, c.convert);
    EXPECT_EQ(std::string(buffer.data()), c.expected) << Show_Bytes(c.text);
  }
  Strip_OLI_Markup(nullptr, 1, 1);
}

TEST(OliCellsTest, OverwriteText) {
  char empty[8] = "";
  // Text is replaced, not added: an empty target stays empty whatever the new text is.
  Overwrite_Text(empty, "neu", sizeof empty);
  EXPECT_STREQ(empty, "");

  char longer[6] = "abc";
  // Six bytes leave room for five characters, so "Stahlbau" is cut to "Stahl" and still
  // terminated.
  Overwrite_Text(longer, "Stahlbau", sizeof longer);
  EXPECT_STREQ(longer, "Stahl");

  // Same length: the rest of the buffer is cleared.
  char same[8] = {'a', 'b', 'c', '\0', 'x', 'y', 'z', '\0'};
  Overwrite_Text(same, "def", sizeof same);
  EXPECT_EQ(std::string(same, sizeof same), std::string("def\0\0\0\0\0", 8));

  char shorter[8] = "abcdef";
  Overwrite_Text(shorter, "xy", sizeof shorter);
  // Beyond the new terminator the old characters survive: "abcdef" becomes x, y, zero, d, e, f.
  // Comparing a string of explicit length makes these bytes visible.
  EXPECT_EQ(std::string(shorter, 7), std::string("xy\0def\0", 7));

  char kept[8] = "abc";
  // An empty or null source leaves the target unchanged; this call cannot be used to clear a text.
  Overwrite_Text(kept, "", sizeof kept);
  Overwrite_Text(kept, nullptr, sizeof kept);
  EXPECT_STREQ(kept, "abc");
}

TEST(OliCellsTest, FullDirectoryOfPath) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  struct Case {
    const char *path;
    std::string expected;
  } cases[] = {
      {"/a/b/../c/./datei.txt", "/a/c/"},
      {"\\a\\b\\datei.txt", "/a/b/"},
      {"/datei", "/"},
      {"/a/b/", "/a/b/"},
      {"x/y.txt", std::string(cwd) + "/x/"},
      {nullptr, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(std::string(Get_Full_Directory_Of_Path(c.path)), c.expected)
        << (c.path ? c.path : "null");
  // A directory too long for the result gives an empty string instead of a shortened path that
  // would name another folder.
  EXPECT_STREQ(Get_Full_Directory_Of_Path(("/" + std::string(300, 'a') + "/b").c_str()), "");
}

TEST(OliCellsTest, ProductFamilyCodes) {
  struct Case {
    const char *number;
    const char *code, *sibling, *index;
  } cases[] = {
      {"153", "VX", "??", "??"}, {"181", "RI", "??", "??"}, {"150", "ZK", "??", "??"},
      {"149", "??", "??", "??"}, {"182", "??", "??", "??"}, {"125", "??", "AS", "01"},
      {"128", "??", "DS", "04"}, {"124", "??", "??", "??"}, {"129", "??", "??", "??"},
  };
  for (const Case &c : cases) {
    Scoped_Env app("ZEK_APPLICATION_NUMBER", c.number);
    // Two characters and the terminator. The dashes match none of the expected codes, so a first
    // call that wrote nothing would be noticed.
    char out[3] = "--";
    Get_Application_Number_Code(out);
    EXPECT_STREQ(out, c.code) << c.number;
    Get_Sibling_Application_Code(out);
    EXPECT_STREQ(out, c.sibling) << c.number;
    Get_Sibling_Application_Index(out);
    EXPECT_STREQ(out, c.index) << c.number;
  }
}

} // namespace
