// The text-file import of the load editor: the keyword reader on files of
// the "#S" format, and the whole import headless through the explanation
// dialog, the file dialog and the table of the page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "widgets/edittable.h"
#include "widgets/viewarea.h"
#include "zeklib/zekmode.h"

namespace {

// A stream holding the text, at its start.
FILE *Keyword_Stream(const std::string &text) {
  FILE *file = tmpfile();
  fwrite(text.data(), 1, text.size(), file);
  rewind(file);
  return file;
}

// n values a combination, every name slot 41 bytes, room for max_rows.
struct Keyword_Result {
  int result = -1;
  int rows = -7;
  std::vector<double> values;
  std::vector<char> names;
  Keyword_Read_Report report{};
  std::string name(int k) const { return std::string(&names[size_t(k) * 41]); }
};

Keyword_Result Read(const std::string &text, int n, int max_rows = 10000, bool with_names = true) {
  Keyword_Result r;
  r.values.assign(size_t(n) * max_rows, -999.0);
  r.names.assign(size_t(41) * max_rows, 'X');
  FILE *file = Keyword_Stream(text);
  r.result = Read_Keyword_Values(file, r.values.data(), n, n, n * max_rows,
                                 with_names ? r.names.data() : nullptr, 41, 'S', &r.rows);
  fclose(file);
  r.report = *Last_Keyword_Read_Report();
  return r;
}

std::vector<double> Combination(const Keyword_Result &r, int k, int n) {
  return std::vector<double>(r.values.begin() + k * n, r.values.begin() + (k + 1) * n);
}

// n numbers a line: combination k holds k * 100 + 1 .. k * 100 + n.
std::string Numbered_Lines(int count, int n) {
  std::string text = "#S\n";
  char number[32];
  for (int k = 0; k < count; ++k) {
    for (int i = 1; i <= n; ++i) {
      snprintf(number, sizeof number, "%d ", k * 100 + i);
      text += number;
    }
    text += "\n";
  }
  return text;
}

} // namespace

TEST(KeywordReader, ReadsTheExamplesOfTheFormat) {
  // Blank and semicolon separate, a comma is the decimal point, the rest of
  // the line is the name.
  Keyword_Result r = Read("#S\n12,5; 30 0 1 2 3 4 5 6 Lk Wind links\n", 9);
  EXPECT_EQ(r.result, 1);
  ASSERT_EQ(r.rows, 1);
  EXPECT_EQ(Combination(r, 0, 9), (std::vector<double>{12.5, 30, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(r.name(0), "Lk Wind links");

  // Nine numbers over two lines make one combination without a name.
  r = Read("#S\n1 2 3 4 5\n6 7 8 9\n", 9);
  ASSERT_EQ(r.rows, 1);
  EXPECT_EQ(Combination(r, 0, 9), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(r.name(0), "");

  // A longer control word starts the block, the next control line ends it.
  r = Read("Kopfzeile 99 99 99\n#SCHNITTE\n1 2 3 A\n#E\n4 5 6 B\n", 3);
  ASSERT_EQ(r.rows, 1);
  EXPECT_EQ(Combination(r, 0, 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(r.report.End, KEYWORD_END_CONTROL);
  EXPECT_EQ(r.report.Line, 4);

  // "12a" counts as 12; "Lk" ends the reading after the complete ones.
  r = Read("#S\n12a 1 2 erste\n3 4 5 zweite\n6 Lk 8\n", 3);
  EXPECT_EQ(r.result, 1);
  ASSERT_EQ(r.rows, 2);
  EXPECT_EQ(Combination(r, 0, 3), (std::vector<double>{12, 1, 2}));
  EXPECT_EQ(r.name(1), "zweite");
  EXPECT_EQ(r.report.End, KEYWORD_END_TOKEN);
  EXPECT_EQ(r.report.Line, 4);
  EXPECT_STREQ(r.report.Token, "Lk");
  EXPECT_EQ(r.report.Pending_Values, 1);

  // Ten significant digits arrive as the nearest single-precision number.
  r = Read("#S\n1234.567891 0,1234567891\n", 2);
  ASSERT_EQ(r.rows, 1);
  EXPECT_EQ(r.values[0], 1234.56787109375);
  EXPECT_EQ(r.values[1], 0.12345679104328156);
}

TEST(KeywordReader, ControlLineIsLeftForTheNextReader) {
  FILE *file = Keyword_Stream("#S\n1 2 3\n#E\n7 8 9\n");
  double values[30];
  int rows = 0;
  EXPECT_EQ(Read_Keyword_Values(file, values, 3, 3, 30, nullptr, 0, 'S', &rows), 1);
  EXPECT_EQ(rows, 1);
  char line[16] = "";
  ASSERT_TRUE(fgets(line, sizeof line, file));
  EXPECT_STREQ(line, "#E\n");
  rewind(file);
  EXPECT_EQ(Read_Keyword_Values(file, values, 3, 3, 30, nullptr, 0, 'E', &rows), 1);
  EXPECT_EQ(values[0], 7);
  fclose(file);
}

TEST(KeywordReader, BlocksAndNamesAsTheFormatSays) {
  // Other blocks and the lines before the first control line are skipped; a
  // block that begins again after an unused one is read.
  Keyword_Result r = Read("1 2 3\n#E\n9 9 9\n#S\n4 5 6\n", 3);
  ASSERT_EQ(r.rows, 1);
  EXPECT_EQ(Combination(r, 0, 3), (std::vector<double>{4, 5, 6}));
  r = Read("#S\n#E\n#S\n4 5 6\n", 3);
  EXPECT_EQ(r.rows, 1);
  // An empty line begins the block: the next control line ends it.
  r = Read("#S\n\n#E\n#S\n4 5 6\n", 3);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.rows, 0);

  // Without a name buffer the numbers on the line run on.
  r = Read("#S\n1 2 3 4 5 6 7\n", 3, 10, false);
  EXPECT_EQ(r.rows, 2);
  EXPECT_EQ(Combination(r, 1, 3), (std::vector<double>{4, 5, 6}));
  EXPECT_EQ(r.report.Pending_Values, 1);

  // Names: leading blanks and semicolons go, the rest is cut to 40; the CR
  // of a Windows line is dropped.
  r = Read("#S\r\n1;2;3;; Name mit CR\r\n4 5 6 " + std::string(50, 'n') + "\r\n", 3);
  ASSERT_EQ(r.rows, 2);
  EXPECT_EQ(r.name(0), "Name mit CR");
  EXPECT_EQ(r.name(1), std::string(40, 'n'));
}

TEST(KeywordReader, LimitOfTenThousandCombinations) {
  Keyword_Result r = Read(Numbered_Lines(10000, 3), 3);
  EXPECT_EQ(r.rows, 10000);
  EXPECT_EQ(Combination(r, 9999, 3), (std::vector<double>{999901, 999902, 999903}));
  EXPECT_EQ(r.report.More_Data, 0);

  r = Read(Numbered_Lines(10001, 3), 3);
  EXPECT_EQ(r.rows, 10000);
  EXPECT_EQ(r.report.End, KEYWORD_END_LIMIT);
  EXPECT_EQ(r.report.More_Data, 1);
  // Nothing beyond the room of 10000 combinations is written.
  EXPECT_EQ(r.values.size(), 30000u);
}

TEST(KeywordReader, ArgumentsOutOfRange) {
  double values[100];
  int rows = -7;
  FILE *file = Keyword_Stream("#S\n1 2 3\n");
  EXPECT_EQ(Read_Keyword_Values(file, values, 0, 0, 100, nullptr, 0, 'S', &rows), 0);
  EXPECT_EQ(Read_Keyword_Values(file, values, 21, 21, 100, nullptr, 0, 'S', &rows), 0);
  EXPECT_EQ(Read_Keyword_Values(nullptr, values, 3, 3, 100, nullptr, 0, 'S', &rows), 0);
  EXPECT_EQ(rows, -7);
  // n not below the maximum total: nothing read, 0 rows.
  EXPECT_EQ(Read_Keyword_Values(file, values, 3, 3, 3, nullptr, 0, 'S', &rows), 0);
  EXPECT_EQ(rows, 0);
  fclose(file);
}

// A number across the 255th byte of a line stays one number.
TEST(KeywordReader, LongLinesAreReadWhole) {
  std::string line = std::string(250, ' ') + "1234567 2 3";
  ASSERT_GT(line.size(), 256u);
  Keyword_Result r = Read("#S\n" + line + "\n", 3);
  ASSERT_EQ(r.rows, 1);
  EXPECT_EQ(Combination(r, 0, 3), (std::vector<double>{1234567, 2, 3}));
}

// Non-finite values and overflows are no numbers: the reading ends there.
TEST(KeywordReader, NonFiniteTokensEndTheReading) {
  for (const char *token : {"nan", "inf", "-Infinity", "1e39", "NAN(1)"}) {
    SCOPED_TRACE(token);
    Keyword_Result r = Read(std::string("#S\n1 2 3\n4 ") + token + " 6\n", 3);
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(r.report.End, KEYWORD_END_TOKEN);
    EXPECT_EQ(r.report.Line, 3);
  }
  // A hexadecimal prefix is read as its leading zero, a tiny value as itself.
  Keyword_Result r = Read("#S\n0x10 1e-3 -0,5\n", 3);
  ASSERT_EQ(r.rows, 1);
  EXPECT_EQ(r.values[0], 0);
  EXPECT_EQ(r.values[1], double(0.001f));
  EXPECT_EQ(r.values[2], -0.5);
}

// A file that cannot be read as a whole gives no rows and names the line.
TEST(KeywordReader, UnreadableFilesGiveNothing) {
  const std::string before = "#S\n1 2 3\n4 5 6\n";
  struct Case {
    const char *what;
    std::string text;
    int end;
    int line;
  } cases[] = {
      {"over-long line", before + std::string(KEYWORD_LINE_MAX + 1, '7') + "\n", KEYWORD_ERROR_LINE,
       4},
      {"NUL byte", before + std::string("7 8\0 9\n", 7), KEYWORD_ERROR_NUL, 4},
      {"NUL before the block", std::string("x\0\n", 3) + before, KEYWORD_ERROR_NUL, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Keyword_Result r = Read(c.text, 3);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(r.report.End, c.end);
    EXPECT_EQ(r.report.Line, c.line);
  }
  // A line of exactly the limit is still read.
  Keyword_Result r = Read("#S\n1 2 3" + std::string(KEYWORD_LINE_MAX - 5, ' ') + "\n", 3);
  EXPECT_EQ(r.rows, 1);

  // A stream that cannot be read (open for writing only).
  Temp_Dir dir;
  FILE *file = fopen(dir.file("w.txt").c_str(), "w");
  ASSERT_TRUE(file);
  double values[30];
  int rows = -7;
  EXPECT_EQ(Read_Keyword_Values(file, values, 3, 3, 30, nullptr, 0, 'S', &rows), 0);
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(Last_Keyword_Read_Report()->End, KEYWORD_ERROR_READ);
  fclose(file);
}

// ---- The import headless -------------------------------------------------

namespace {

// Screen positions on the 1024 x 768 frame: the explanation dialog of 390 x
// 190 pixels and the file dialog of 430 x 123 are centred.
const char *const Question_OK = "click 680 503\n";
const char *const Question_Cancel = "click 340 503\n";
const char *const File_Field = "click 320 390\n";
const char *const File_Explorer = "click 700 390\n";
const char *const File_OK = "click 705 427\n";
const char *const File_Cancel = "click 320 427\n";

class TextImportTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    ZekClearMessageLog();
    saved_quiet_ = ZekGetQuietMode();
    ZekSetQuietMode(1);
    area = Create_Scrollable_View_Area(10, 10, 1000, 700, 0, 1);
  }
  void TearDown() override {
    Take_Over_Load_Table(&table);
    Free_Load_Table(&table);
    Remove_Scrollable_View_Area(area);
    ZekSetQuietMode(saved_quiet_);
    Modal_Test::TearDown();
  }

  // A right-side beam-to-column table of that kind with rows combinations.
  void Build_Table(int kind, int rows = 1) {
    Alloc_Load_Table(&table, rows, 0);
    if (kind == FORCES_TABLE_NODE) {
      Create_Forces_Table_Node(&table, 0, 0, 0, 0, 0, 0, area, 10, 10);
      Select_Forces_Table_Node();
    } else {
      Create_Forces_Table_Cut_Axes(&table, 0, 0, 0, 0, 0, 0, 0, area, 10, 10);
      Select_Forces_Table_Cut_Axes(0);
    }
    ASSERT_GE(Current_Forces_Table(), 0);
  }
  std::string Write_File(const std::string &name, const std::string &text) {
    const std::string path = dir.file(name);
    FILE *file = fopen(path.c_str(), "wb");
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
    return path;
  }
  // Confirms the explanation, types the path and confirms the file dialog.
  void Run_Import(const std::string &path) {
    const std::string script = std::string(Question_OK) + File_Field + "key Ctrl+A\nkey Delete\n" +
                               "text \"" + path + "\"\nkey Enter\n" + File_OK;
    Zek_Load_Event_Script_Text(script.c_str());
    Import_Load_Text_File();
  }
  std::vector<Forces_Table_Row> Rows() const {
    std::vector<Forces_Table_Row> rows;
    const int index = Current_Forces_Table();
    for (void *p = First_Edit_Table_Row(index); p; p = Next_Edit_Table_Row(index))
      rows.push_back(*static_cast<Forces_Table_Row *>(p));
    return rows;
  }
  std::string Log() const { return ZekGetMessageLog(); }

  Temp_Dir dir;
  Load_Table table{};
  int area = -1;
  int saved_quiet_ = 0;
};

const char No_Combinations[] = "Es wurden keine Schnittgrößenkombinationen eingelesen.\n"
                               "Bitte überprüfen Sie das Dateiformat.";

std::string Padded(const std::string &name) {
  return name + std::string(40 - name.size(), ' ');
}

} // namespace

TEST_F(TextImportTest, AppendsTheCombinationsInTheOrderOfTheFields) {
  Build_Table(FORCES_TABLE_NODE);
  Run_Import(Write_File("lasten.txt", "#S\n12,5; 30 0 1 2 3 4 5 6 Lk Wind links\n"));
  std::vector<Forces_Table_Row> rows = Rows();
  ASSERT_EQ(rows.size(), 2u); // the row already there stays
  const Forces_Table_Row &row = rows[1];
  EXPECT_EQ(std::string(row.Name), Padded("Lk Wind links"));
  // Beam end 1, beam end 2 empty, column lower end, column upper end.
  const double expected[LOAD_VALUE_COUNT] = {12.5, 30, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < LOAD_VALUE_COUNT; ++i) EXPECT_EQ(row.Values[i], expected[i]) << i;
  EXPECT_EQ(row.Codes.Sides, 0);
  EXPECT_EQ(Log(), "");
}

// The cut-axes tables keep the column upper end as V, N, M.
TEST_F(TextImportTest, CutAxesTableTakesTheUpperEndAsVNM) {
  Build_Table(FORCES_TABLE_CUT_AXES);
  Run_Import(Write_File("lasten.txt", "#S\n1 2 3 4 5 6 7 8 9\n"));
  std::vector<Forces_Table_Row> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].Values[LOAD_N_C2 + 1], 7); // N in the second slot
  EXPECT_EQ(rows[1].Values[LOAD_N_C2 + 2], 8); // M in the third
  EXPECT_EQ(rows[1].Values[LOAD_N_C2], 9);     // V in the first
  EXPECT_EQ(std::string(rows[1].Name), Padded(""));
}

TEST_F(TextImportTest, TokenThatIsNoNumberEndsTheReadingWithANotice) {
  Build_Table(FORCES_TABLE_NODE);
  Run_Import(Write_File("lasten.txt", "#S\n1 2 3 4 5 6 7 8 9 A\n1 2 3 4 5 6 7 8 9 B\n1 2 Lk\n"));
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_NE(Log().find("Zeile 4: \"Lk\" ist keine Zahl"), std::string::npos) << Log();
}

TEST_F(TextImportTest, UnreadableFileLeavesTheTableUnchanged) {
  Build_Table(FORCES_TABLE_NODE);
  const std::string good = "#S\r\n1 2 3 4 5 6 7 8 9 A\r\n";
  Run_Import(Write_File("lang.txt", good + std::string(KEYWORD_LINE_MAX + 1, '1') + "\r\n"));
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_NE(Log().find("Zeile 3: die Zeile ist länger"), std::string::npos) << Log();

  ZekClearMessageLog();
  Run_Import(Write_File("binaer.txt", good + std::string("1 2\0", 4)));
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_NE(Log().find("Zeile 3: die Datei enthält Nullzeichen"), std::string::npos) << Log();
}

TEST_F(TextImportTest, NoCombinationsGiveTheFormatMessage) {
  Build_Table(FORCES_TABLE_NODE);
  Run_Import(Write_File("leer.txt", "#S\nLk 1 2\n"));
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Log(), No_Combinations);

  // An incomplete last combination is never appended.
  ZekClearMessageLog();
  Run_Import(Write_File("halb.txt", "#S\n1 2 3 4 5 6 7 8 9 A\n1 2 3\n"));
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_NE(Log().find("unvollständig (3 von 9 Werten)"), std::string::npos) << Log();
}

TEST_F(TextImportTest, CancelEndsTheImport) {
  Build_Table(FORCES_TABLE_NODE);
  Zek_Load_Event_Script_Text(Question_Cancel);
  Import_Load_Text_File();
  EXPECT_EQ(Log(), "");

  // A cancelled file dialog: the format message.
  Zek_Load_Event_Script_Text((std::string(Question_OK) + File_Cancel).c_str());
  Import_Load_Text_File();
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Log(), No_Combinations);
}

// Only regular files are read: a folder, a FIFO or a link is refused.
TEST_F(TextImportTest, OnlyRegularFilesAreOpened) {
  Build_Table(FORCES_TABLE_NODE);
  const std::string target = Write_File("ziel.txt", "#S\n1 2 3 4 5 6 7 8 9\n");
  const std::string link = dir.file("link.txt"), fifo = dir.file("fifo");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string &path : {dir.path(), fifo, link}) {
    SCOPED_TRACE(path);
    ZekClearMessageLog();
    Run_Import(path);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Log(), "Die Datei: " + path + " kann nicht geöffnet werden.\n--\n" + No_Combinations);
  }
}

// The table holds 10000 rows: an import into a fuller table stops there.
TEST_F(TextImportTest, ImportStopsAtTheRowLimit) {
  Build_Table(FORCES_TABLE_NODE, 9999);
  Run_Import(Write_File("zwei.txt", "#S\n1 2 3 4 5 6 7 8 9 A\n1 2 3 4 5 6 7 8 9 B\n"));
  EXPECT_EQ(Forces_Table_Row_Count(), 10000);
  EXPECT_NE(Log().find("es wurden 1 Kombinationen angehängt"), std::string::npos) << Log();
}

TEST_F(TextImportTest, ExplorerChoiceBecomesTheName) {
  Build_Table(FORCES_TABLE_NODE);
  const std::string path = Write_File("gewaehlt.txt", "#S\n1 2 3 4 5 6 7 8 9 E\n");
  const std::string script =
      std::string(Question_OK) + File_Explorer + "file \"" + path + "\"\n" + File_OK;
  Zek_Load_Event_Script_Text(script.c_str());
  Import_Load_Text_File();
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(std::string(Rows()[1].Name), Padded("E"));
  const Zek_File_Dialog_Request *request = Zek_Last_File_Dialog_Request();
  EXPECT_EQ(request->title, "Dateiname");
  EXPECT_EQ(request->filter, "alle Dateien (*.*)");
  EXPECT_EQ(request->flags, 4105);

  // The next explorer call starts in the folder of the chosen file; the
  // name stays remembered, so OK alone reads it again.
  Zek_Load_Event_Script_Text(
      (std::string(Question_OK) + File_Explorer + "file cancel\n" + File_OK).c_str());
  Import_Load_Text_File();
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_EQ(Zek_Last_File_Dialog_Request()->start_folder, dir.path() + "/");
}

// The explanation: eight lines, the two marked ones emphasised, the limits
// in the texts; nothing without a cut.
TEST_F(TextImportTest, ExplanationLines) {
  Clear_Scrollable_View_Area(area);
  Import_Info info = {1, 9, 10000};
  int y = 20;
  Draw_Text_Import_Info(area, 20, &y, &info);
  Finish_Scrollable_View_Area(area);
  EXPECT_EQ(y, 159);
  std::vector<std::string> texts;
  std::vector<int> ys, fonts;
  for (const Scrollable_View_Item *it = Get_Scrollable_View_Area(area)->first_item; it;
       it = it->next) {
    if (it->kind != SVI_TEXT) continue;
    texts.push_back(it->text);
    ys.push_back(it->y1);
    fonts.push_back(it->x2);
  }
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(ys, (std::vector<int>{20, 38, 60, 78, 101, 119, 141, 159}));
  EXPECT_EQ(texts[4], "Es können maximal 10000 Lastkombinationen");
  EXPECT_EQ(texts[5], "mit genau 9 Werten je Kombination eingelesen werden.");
  EXPECT_EQ(fonts, (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 0})); // emphasised: bold

  Clear_Scrollable_View_Area(area);
  info.Cut_Count = 0;
  y = 20;
  Draw_Text_Import_Info(area, 20, &y, &info);
  Finish_Scrollable_View_Area(area);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(Get_Scrollable_View_Area(area)->first_item, nullptr);
}

TEST_F(TextImportTest, FileDialogWithoutFileReturnsZeroRows) {
  Zek_Load_Event_Script_Text(File_Cancel);
  double values[90];
  int rows = -7;
  EXPECT_EQ(Read_Keyword_File(values, &rows, 9, 9, 10, nullptr, 0, 'S'), 0);
  EXPECT_EQ(rows, 0);
}
