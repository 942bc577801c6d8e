/*
 * Checks three parts of the library: the records that the OLI_ functions write to a stream, the
 * width MT_String_Length gives a text, and a table read back from a file and shown. The record
 * tests compare whole byte strings and then repeat the calls through exchanged print functions, so
 * both the text and the route it takes are held fixed. The print table and the table colours
 * outlive a single test, so whatever changes them has to put them back.
 */
#include "platform/orvantgrft/orvantgrft.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <functional>
#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/font_metrics.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

// The print table in force is process-wide: each test starts from the
// library's own table and gets it back afterwards.
class Layout_Records : public ::testing::Test {
protected:
  // Keeps the pointer to the table in force, not a copy of the table.
  void SetUp() override {
    saved_ = Zek_STDIO_FCT;
    stream_ = tmpfile();
  }
  // The test body has returned by now, so a table local to it no longer exists; the pointer has to
  // go back before anything else prints.
  void TearDown() override {
    Zek_STDIO_FCT = saved_;
    fclose(stream_);
  }
  const Zek_Stdio_Functions *saved_ = nullptr;
  FILE *stream_ = nullptr;
};

// One call with the record it must produce; write returns the status of the OLI_ function, so the
// loop can check status and bytes alike.
struct Record_Case {
  const char *name;
  std::function<int(FILE *)> write;
  std::string bytes;
};

TEST_F(Layout_Records, ExactBytes) {
  // Numbers appear without trailing zeros (12, 1.4, 0.254) and flags in hexadecimal: 896 = 512 +
  // 256 + 128 = 0x380. Bookmark text stands between \xAE and \xAF, with ü as the single byte \x81.
  // Inside the text \xAF, CR and LF each turn into a space, while \xAE stays. When adding a case,
  // mind that a \x escape swallows any hex digits that follow it.
  const Record_Case cases[] = {
      {"reserve", [](FILE *s) { return OLI_reserveSpaceCM(s, 16); }, "#RESERVE\n16\n"},
      {"reserve 3", [](FILE *s) { return OLI_reserveSpaceCM(s, 3); }, "#RESERVE\n3\n"},
      {"ypos", [](FILE *s) { return OLI_setYPositionCM(s, 1, 0.254f); }, "#YPOS\n1 0.254\n"},
      {"ypos up", [](FILE *s) { return OLI_setYPositionCM(s, 1, -0.19f); }, "#YPOS\n1 -0.19\n"},
      {"store", [](FILE *s) { return OLI_storeYPosition(s, 1); }, "#STOREY\n1\n"},
      {"restore", [](FILE *s) { return OLI_restoreYPosition(s, 1); }, "#RESTOREY\n1\n"},
      {"margins", [](FILE *s) { return OLI_setMarginsCM(s, 1, 12, 0); }, "#MARGINS\n1 12 0\n"},
      {"margins 1.4", [](FILE *s) { return OLI_setMarginsCM(s, 1, 1.4f, 0); },
       "#MARGINS\n1 1.4 0\n"},
      {"margins in characters",
       [](FILE *s) { return OLI_setMarginsChar(s, 0x80001, 1.5, 7, 0, 7); },
       "#MARGINSCHAR\n0x80001 1.5 7 0 7\n"},
      {"reset max margin", [](FILE *s) { return OLI_resetMaxMargin(s); }, "#RESETMAXMARGIN\n"},
      {"push", [](FILE *s) { return OLI_pushMargins(s); }, "#PUSHMARGINS\n"},
      {"pop", [](FILE *s) { return OLI_popMargins(s, 0x100000); }, "#POPMARGINS\n0x100000\n"},
      {"flags 512", [](FILE *s) { return OLI_setFlags(s, 512); }, "#FLAGS\n0x200\n"},
      {"flags 896", [](FILE *s) { return OLI_setFlags(s, 896); }, "#FLAGS\n0x380\n"},
      {"flags high", [](FILE *s) { return OLI_setFlags(s, 0x8000000); }, "#FLAGS\n0x8000000\n"},
      {"conversion", [](FILE *s) { return OLI_setConvertionFlags(s, 1); }, "#CONVERSION\n0x1\n"},
      {"conversion 0x30", [](FILE *s) { return OLI_setConvertionFlags(s, 48); },
       "#CONVERSION\n0x30\n"},
      {"group", [](FILE *s) { return OLI_setBookmark(s, 16, "POS. 1: Stütze"); },
       "#BOOKMARK\n16 \xAEPOS. 1: St\x81tze\xAF\n"},
      {"entry", [](FILE *s) { return OLI_setBookmark(s, 0, "x"); }, "#BOOKMARK\n0 \xAEx\xAF\n"},
      {"close", [](FILE *s) { return OLI_setBookmark(s, 17, nullptr); },
       "#BOOKMARK\n17 \xAE\xAF\n"},
      {"frame and line ends", [](FILE *s) { return OLI_setBookmark(s, 0, "x\xAFy\r\nz\xAE"); },
       "#BOOKMARK\n0 \xAEx y  z\xAE\xAF\n"},
  };
  for (const Record_Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A stream for each case, so that the bytes of one record do not pile up in front of the next.
    FILE *stream = tmpfile();
    EXPECT_EQ(c.write(stream), 0);
    EXPECT_EQ(Show_Bytes(Stream_Bytes(stream)), Show_Bytes(c.bytes));
    // The same call without a stream must report failure.
    EXPECT_EQ(c.write(nullptr), -1);
    fclose(stream);
  }
}

// Global because a print function of the table has no argument through which a test could hand it
// a buffer; it grows until a test clears it.
std::string Recorded;
int Recording_Fprintf(FILE *, const char *format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  Recorded += buffer;
  return n;
}
// Answers as fprintf does on an output error.
int Failing_Fprintf(FILE *, const char *, ...) {
  return -1;
}

TEST_F(Layout_Records, WrittenThroughThePrintTable) {
  // A copy with one entry exchanged, so the other functions keep working.
  Zek_Stdio_Functions table = *Zek_STDIO_FCT;
  table.fprintf_fct = Recording_Fprintf;
  ASSERT_EQ(ZekSetStdioFctPtr(&table), 1);
  Recorded.clear();
  EXPECT_EQ(OLI_pushMargins(stream_), 0);
  EXPECT_EQ(OLI_setBookmark(stream_, 16, "x"), 0);
  // Only the joined text is compared, which leaves open how many print calls make up a record.
  EXPECT_EQ(Recorded, "#PUSHMARGINS\n#BOOKMARK\n16 \xAEx\xAF\n");
  // Nothing may go round the table straight to the stream.
  EXPECT_EQ(Stream_Bytes(stream_), "");

  // The library points at this very table, so the change takes effect without installing it again.
  table.fprintf_fct = Failing_Fprintf;
  EXPECT_EQ(OLI_reserveSpaceCM(stream_, 6), -1);
  EXPECT_EQ(OLI_setBookmark(stream_, 0, "x"), -1);
  EXPECT_EQ(OLI_popMargins(stream_, 0x100000), -1);
}

// The length is the sum of the glyph advances divided by the advance of the digit 0: "MM" gives 2
// * 1767 / 1303, about 2.71.
TEST(MTStringLength, DigitZeroIsTheUnit) {
  EXPECT_FLOAT_EQ(MT_String_Length("0"), 1.0f);
  EXPECT_FLOAT_EQ(MT_String_Length("0000000"), 7.0f);
  EXPECT_FLOAT_EQ(MT_String_Length(""), 0.0f);
  EXPECT_FLOAT_EQ(MT_String_Length(nullptr), 0.0f);
  // DejaVu Sans: i 569, M 1767, 0 1303 font units.
  EXPECT_FLOAT_EQ(MT_String_Length("ii"), 1138.0f / 1303.0f);
  EXPECT_FLOAT_EQ(MT_String_Length("MM"), 3534.0f / 1303.0f);
  EXPECT_LT(MT_String_Length("ii"), MT_String_Length("MM"));
  // Umlauts measure as their letters, list-font symbols as the symbols.
  EXPECT_FLOAT_EQ(MT_String_Length("ä"), MT_String_Length("a"));
  EXPECT_FLOAT_EQ(MT_String_Length("\xF3"), 1716.0f / 1303.0f);
}

// The byte \xCE starts an escape. With a letter or a backslash after it, two bytes are skipped;
// with a brace, everything up to the closing brace. So \xCE\\y still counts the y. Some expected
// values come from MT_String_Length on the plain text and rely on the test above.
TEST(MTStringLength, MarkupTakesNoRoom) {
  struct {
    const char *text;
    float units;
  } cases[] = {
      {"\xCEH00\xCEr", 2.0f},
      {"T\xCE\\y,1\xCEr", MT_String_Length("Ty,1")},
      {"\xCE{C 1 230 0 0}0\xCE{C 768}", 1.0f},
      {"0\xCE{C 1 40 140 255}ok\xCE{C 768}0", MT_String_Length("0ok0")},
      {"00\xCE", 2.0f},                     // a lone lead byte at the end
      {"0\xCE{C 1 2", 1.0f},                // an unterminated colour escape
      {"\xCE\xCEM", MT_String_Length("M")}, // a lead byte escapes a second one
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Show_Bytes(c.text));
    EXPECT_FLOAT_EQ(MT_String_Length(c.text), c.units);
  }
}

// A table is the marker line, two lines of numbers and then the rows up to #END_OF_TEXT. An empty
// table (0 rows) differs from no table at all, which gives a null pointer.
TEST(OliTableWindow, TableReadBackAndShown) {
  struct Case {
    std::string file;
    int rows; // -1: no table
    std::string shown;
  } cases[] = {
      {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Erste\n Zweite\n#END_OF_TEXT\nrest\n", 2,
       "Titel\n Erste\n Zweite\n"},
      // Lines before the table are passed over; a missing end ends at the file's.
      {"vorher\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n" + std::string(300, 'x') + "\r\n", 1,
       "Titel\n" + std::string(300, 'x') + "\n"},
      {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n", 0, "Titel\n"},
      {"#SHOWTABLE\n0 0 0\n", -1, ""}, // head incomplete
      {"keine Tabelle\n", -1, ""},
  };
  for (const Case &c : cases) {
    FILE *file = Text_Stream(c.file);
    OLI_Table *table = readOLITableFromFILE(file);
    // Closed before the table is used: the rows must not depend on the stream.
    fclose(file);
    if (c.rows < 0) {
      EXPECT_EQ(table, nullptr) << c.file;
      continue;
    }
    ASSERT_NE(table, nullptr) << c.file;
    EXPECT_EQ(table->rows, c.rows);
    OLI_Table_Window window = {{512, 5, 5}};
    testing::internal::CaptureStdout();
    EXPECT_EQ(OLITablePropSheet("Titel", 0, table, &window), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.shown);
    // The caller owns the table that was read; deleting a null pointer is allowed as well, as
    // checked below.
    deleteOLITable(table);
  }
  EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
  EXPECT_EQ(OLITablePropSheet("Titel", 0, nullptr, nullptr), -1);
  deleteOLITable(nullptr);

  OLI_Table_Colours colours, kept;
  ASSERT_EQ(getOLITableColours(&kept), 1);
  // Starts from the colours in force, so only entry 2 differs when they are set.
  colours = kept;
  colours.entry[2] = 99;
  EXPECT_EQ(setOLITableColours(&colours), 1);
  OLI_Table_Colours read;
  getOLITableColours(&read);
  EXPECT_EQ(read.entry[2], 99);
  EXPECT_EQ(getOLITableColours(nullptr), 0);
  EXPECT_EQ(setOLITableColours(nullptr), 0);
  setOLITableColours(&kept);
}

} // namespace
