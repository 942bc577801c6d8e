// Versioned data files: the written bytes, reading them back, absent items
// of older blocks, bounded words, the version stack and long texts.
#include "widgets/data_version.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "widgets/message_slots.h"

namespace {

// Each test works on its own temporary file, opened and closed here. Only the data version calls
// take the file; the later reads and writes use the one handed over last, so a test has to begin
// with the version line.
class DataVersionFile : public testing::Test {
protected:
  void SetUp() override {
    file = tmpfile();
    ASSERT_NE(file, nullptr);
    ZekSetQuietMode(1);
    ZekClearMessageLog();
    Set_Message_Output_Mode(MESSAGE_MODE_BOX);
  }
  void TearDown() override {
    fclose(file);
    ZekSetQuietMode(0);
  }
  // Writes at the current position and does not shorten the file, so the tail of a longer earlier
  // text stays behind the new bytes. After reading, rewind before calling this; C requires a
  // reposition when a stream changes direction.
  void Put(const std::string &bytes) {
    fwrite(bytes.data(), 1, bytes.size(), file);
    rewind(file);
  }
  // Leaves the position at the start again, so a test can go on to read back the items it has just
  // compared.
  std::string Contents() {
    fflush(file);
    rewind(file);
    std::string s;
    for (int c; (c = fgetc(file)) != EOF;) s += (char)c;
    rewind(file);
    return s;
  }
  // A file whose data version is 2.0 and whose only block has the version.
  void Enter_Block(const std::string &items, double version) {
    Put(" 2.0\n" + items);
    ASSERT_EQ(Read_Data_Version(file, 2.0), 0);
    // The block version is pushed directly, not read from a line, so the items begin right behind
    // the 2.0 line.
    ASSERT_EQ(Push_Struct_Version(version), 0);
  }
  FILE *file = nullptr;
};

TEST_F(DataVersionFile, WrittenBytesAndReadingThemBack) {
  const char c = 'x';
  const double d = 2.5;
  const int i = -7;
  ASSERT_EQ(Write_Data_Version(file, 1.0), 0);
  ASSERT_EQ(Write_Struct_Version(1.2), 0);
  ASSERT_EQ(Write_Versioned_Item(&c, 'c'), 0);
  ASSERT_EQ(Write_Versioned_Item(&d, 'd'), 0);
  ASSERT_EQ(Write_Versioned_Item(&i, 'i'), 0);
  ASSERT_EQ(Write_Versioned_Item("Wort", 's'), 0);
  // A text has to stay one word in the file, so its blanks are written as 0x8C. An empty text
  // would leave no word to read and gets a marker word instead.
  ASSERT_EQ(Write_Versioned_Item("Stahl S 235", 't'), 0);
  ASSERT_EQ(Write_Versioned_Item("", 't'), 0);
  ASSERT_EQ(Write_Data_Line_End(), 0);
  ASSERT_EQ(Write_Data_Comment("Platzhalter"), 0);
  for (char type : {'c', 'd', 'i', 's', 't'}) ASSERT_EQ(Write_Versioned_Placeholder(type), 0);
  EXPECT_EQ(Write_Versioned_Placeholder('x'), 1);
  EXPECT_EQ(Write_Versioned_Item(&i, 'x'), 1);
  ASSERT_EQ(Write_Data_Line_End(), 0);
  // The literal is split before 235 because a hex escape takes all hex digits that follow: without
  // the split, \x8C235 would be read as one escape.
  EXPECT_EQ(Contents(), " 1.000000  # Datenversionsnummer\n"
                        " 1.200000 # Strukturversionsnummer\n"
                        " x  2.500000e+00  -7  Wort  Stahl\x8CS\x8C"
                        "235  !\xA7$%&/()=? \n"
                        "# Platzhalter\n"
                        " *  -1.000000e+00  0  ***  *** \n");

  ASSERT_EQ(Read_Data_Version(file, 1.0), 0);
  ASSERT_EQ(Read_Struct_Version(1.2), 0);
  EXPECT_EQ(Get_Data_Version_Stack()->current_level, 1);
  EXPECT_DOUBLE_EQ(Get_Current_Data_Version(), 1.2);
  char rc = 0, word[32];
  double rd = 0.0;
  int ri = 0;
  ASSERT_EQ(Read_Versioned_Item(&rc, 'c', 1.0, 0.0, 1), 0);
  ASSERT_EQ(Read_Versioned_Item(&rd, 'd', 1.0, 0.0, 0), 0);
  ASSERT_EQ(Read_Versioned_Item(&ri, 'i', 1.0, 0.0, 0), 0);
  EXPECT_EQ(rc, 'x');
  EXPECT_DOUBLE_EQ(rd, 2.5);
  EXPECT_EQ(ri, -7);
  ASSERT_EQ(Read_Versioned_Item(word, 's', 1.0, 0.0, sizeof word), 0);
  EXPECT_STREQ(word, "Wort");
  ASSERT_EQ(Read_Versioned_Item(word, 't', 1.2, 0.0, sizeof word), 0);
  EXPECT_STREQ(word, "Stahl S 235");
  strcpy(word, "alt");
  ASSERT_EQ(Read_Versioned_Text(word, 1.2, "vorgabe", sizeof word), 0);
  EXPECT_STREQ(word, ""); // the marker
  // The comment line between the blocks is skipped.
  ASSERT_EQ(Skip_Current_Item('c'), 0);
  // Placeholders keep the items in step: after 'c' and 'd' are skipped, the int is the 0 from the
  // file and not the default 5, and the word is the three stars.
  ASSERT_EQ(Skip_Versioned_Item('d', 1.0), 0);
  EXPECT_EQ(Read_Versioned_Int(1.2, 5.0), 0);
  ASSERT_EQ(Read_Versioned_Item(word, 's', 0.0, 0.0, sizeof word), 0);
  EXPECT_STREQ(word, "***");
  EXPECT_EQ(Skip_Versioned_Item('q', 0.0), 1);
  Pop_Struct_Version();
  EXPECT_EQ(Get_Data_Version_Stack()->current_level, 0);
}

// In a block of version 1.0 an item introduced with 1.1 is absent and takes its default. Int
// defaults arrive as double and are rounded half away from zero: 2.5 gives 3 and -2.5 gives -3,
// where adding 0.5 and cutting off would give -2.
TEST_F(DataVersionFile, ItemsNewerThanTheBlockTakeTheirDefaults) {
  Enter_Block(" 41 8.5 Wort\n", 1.0);
  int i = 0;
  double d = 0.0;
  char text[16] = "alt";
  struct Case {
    double default_value;
    int expected;
  } cases[] = {{2.6, 3}, {2.5, 3}, {-2.5, -3}, {-2.4, -2}};
  for (const Case &k : cases) {
    ASSERT_EQ(Read_Versioned_Item(&i, 'i', 1.1, k.default_value, 0), 0);
    EXPECT_EQ(i, k.expected) << k.default_value;
    EXPECT_EQ(Read_Versioned_Int(1.1, k.default_value), k.expected) << k.default_value;
  }
  ASSERT_EQ(Read_Versioned_Item(&d, 'd', 1.1, 2.6, 0), 0);
  EXPECT_DOUBLE_EQ(d, 2.6);
  ASSERT_EQ(Read_Versioned_Item(text, 't', 1.1, 0.0, sizeof text), 0);
  EXPECT_STREQ(text, "");
  ASSERT_EQ(Read_Versioned_Text(text, 1.1, "C20/25", sizeof text), 0);
  EXPECT_STREQ(text, "C20/25");
  ASSERT_EQ(Read_Versioned_Text(text, 1.1, nullptr, sizeof text), 0);
  EXPECT_STREQ(text, "");
  // Nothing was consumed: the items of version 1.0 follow.
  EXPECT_EQ(Read_Versioned_Int(1.0, 0.0), 41);
  ASSERT_EQ(Read_Versioned_Item(&d, 'd', 0.5, 0.0, 0), 0);
  EXPECT_DOUBLE_EQ(d, 8.5);
  ASSERT_EQ(Read_Versioned_Item(text, 's', 1.0, 0.0, sizeof text), 0);
  EXPECT_STREQ(text, "Wort");
}

// 1.199 is below 1.2 but not below 1.2 - 0.005 = 1.195, so the text is read. For 1.21 the bound is
// 1.205, and the default is used. The int gets no such margin: it falls back to 9 and consumes
// nothing, so the text is still next.
TEST_F(DataVersionFile, TextsCountAsPresentUpToHalfAHundredthBelow) {
  Enter_Block(" Stahl\x8CS\x8C"
              "235 Wort",
              1.199);
  char text[16];
  int i = 0;
  ASSERT_EQ(Read_Versioned_Item(&i, 'i', 1.2, 9.0, 0), 0); // exact comparison
  EXPECT_EQ(i, 9);
  ASSERT_EQ(Read_Versioned_Text(text, 1.2, "vorgabe", sizeof text), 0);
  EXPECT_STREQ(text, "Stahl S 235");
  ASSERT_EQ(Read_Versioned_Text(text, 1.21, "vorgabe", sizeof text), 0);
  EXPECT_STREQ(text, "vorgabe");
}

TEST_F(DataVersionFile, VersionLines) {
  Put("# Kopf\n\t-1\n");
  EXPECT_EQ(Read_Data_Version(file, 1.0), -1);
  EXPECT_STREQ(ZekGetMessageLog(), "");

  rewind(file);
  Put(" 3.0  # Datenversionsnummer\n");
  EXPECT_EQ(Read_Data_Version(file, 2.0), 2);
  EXPECT_STREQ(ZekGetMessageLog(), "Alte Programmversion -> kann Daten nicht lesen!");

  rewind(file);
  Put(" 2.0 # a\n\n # b\n 1.3 # Strukturversionsnummer\n");
  ASSERT_EQ(Read_Data_Version(file, 2.0), 0);
  // A block newer than the program answers 2, yet its version is the current one afterwards.
  EXPECT_EQ(Read_Struct_Version(1.2), 2);
  EXPECT_DOUBLE_EQ(Get_Current_Data_Version(), 1.3);

  rewind(file);
  Put(" Wort ");
  EXPECT_EQ(Read_Data_Version(file, 2.0), 1);
  EXPECT_EQ(Read_Data_Int(), 1);
}

TEST_F(DataVersionFile, StackDepthIsBoundedAtTwentyLevels) {
  Enter_Block(" 1.0 # Strukturversionsnummer\n", 1.0);
  for (int level = 2; level < DATA_VERSION_LEVELS; level++) ASSERT_EQ(Push_Struct_Version(1.0), 0);
  EXPECT_EQ(Get_Data_Version_Stack()->current_level, DATA_VERSION_LEVELS - 1);
  EXPECT_EQ(Push_Struct_Version(1.0), 1);
  // On a full stack the version line must stay unread, so the position is compared around the
  // refused call.
  const long position = Get_Data_Input_Position();
  EXPECT_EQ(Read_Struct_Version(1.2), 1);
  EXPECT_EQ(Get_Data_Version_Stack()->current_level, DATA_VERSION_LEVELS - 1);
  EXPECT_EQ(Get_Data_Input_Position(), position);
  for (int level = 0; level < 30; level++) Pop_Struct_Version();
  EXPECT_EQ(Get_Data_Version_Stack()->current_level, 0);
}

TEST_F(DataVersionFile, LongWordsDoNotOverrunTheirTarget) {
  const std::string longword(400, 'w');
  Enter_Block(" " + std::string(40, 'a') + " " + longword + " " + longword + " 17", 1.0);
  // Capacity 8 includes the terminating zero, so seven characters are kept; the four bytes behind
  // it would show an overrun. A cut word is still consumed whole, otherwise the next read would
  // start in its remaining letters and never reach 17.
  char small[8 + 4];
  memset(small, '#', sizeof small);
  ASSERT_EQ(Read_Versioned_Item(small, 's', 1.0, 0.0, 8), 0);
  EXPECT_STREQ(small, "aaaaaaa");
  EXPECT_EQ(small[8], '#'); // untouched behind the capacity
  ASSERT_EQ(Read_Versioned_Text(small, 1.0, nullptr, 8), 0);
  EXPECT_STREQ(small, "wwwwwww");
  ASSERT_EQ(Skip_Versioned_Item('t', 1.0), 0);
  EXPECT_EQ(Read_Data_Int(), 17);
}

TEST_F(DataVersionFile, LongTexts) {
  char *text = nullptr;
  char *empty = nullptr;
  Write_Data_Version(file, 1.0);
  char body[] = "zwei Zeilen\nmit 0x8C \x8C";
  text = body;
  // The length comes first, then the raw bytes: 22 here, with the line break and the byte 0x8C
  // counting one each. A null text is written as length 0.
  ASSERT_EQ(Write_Versioned_Long_Text(&text), 0);
  ASSERT_EQ(Write_Versioned_Long_Text(&empty), 0);
  EXPECT_EQ(Contents(), " 1.000000  # Datenversionsnummer\n 22 zwei Zeilen\nmit 0x8C \x8C\n 0 \n");
  // Needed before reading: the reader releases the block its target holds, and body is an array on
  // the stack.
  text = nullptr;

  const int allocated = Get_Alloc_Count();
  ASSERT_EQ(Read_Data_Version(file, 1.0), 0);
  ASSERT_EQ(Read_Versioned_Long_Text(&text, 1.0, nullptr), 0);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, body);
  text[0] = 'Z';
  ASSERT_EQ(Read_Versioned_Long_Text(&text, 1.0, "vorgabe"), 0); // length 0
  EXPECT_EQ(text, nullptr);
  ASSERT_EQ(Read_Versioned_Long_Text(&text, 1.01, "vorgabe"), 0);
  EXPECT_STREQ(text, "vorgabe");
  ASSERT_EQ(Read_Versioned_Long_Text(&text, 1.01, nullptr), 0);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), allocated); // every old block was released
  EXPECT_EQ(Read_Versioned_Long_Text(nullptr, 1.0, nullptr), 1);

  struct Case {
    const char *bytes;
  } refused[] = {{" 1.0\n 10 abc"}, {" 1.0\n 1048577 abc"}, {" 1.0\n -3 abc"}, {" 1.0\n abc"}};
  for (const Case &k : refused) {
    // Each case needs an empty file: with an older, longer tail behind abc, the length 10 could be
    // met by leftover characters.
    fclose(file);
    file = tmpfile();
    Put(k.bytes);
    ASSERT_EQ(Read_Data_Version(file, 1.0), 0);
    text = nullptr;
    EXPECT_EQ(Read_Versioned_Long_Text(&text, 1.0, nullptr), 1) << k.bytes;
    EXPECT_EQ(text, nullptr);
  }
  const std::string too_long(DATA_LONG_TEXT_MAX + 1, 'x');
  EXPECT_EQ(Read_Versioned_Long_Text(&text, 2.0, too_long.c_str()), 1);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), allocated);
}

} // namespace
