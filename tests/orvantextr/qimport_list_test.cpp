// Imported sections beyond the live list: copies, twins, positions, renaming,
// searches over the text, and the store beside the position's files.
#include "orvantextr/qimport_list.h"

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekterminal.h"
#include "zeklib/basepath.h"
#include "zeklib/zeksave.h"

namespace {

const char Thin_Text[] = "\nOBJECT 1 0 0 \xAE"
                         "Blech           \xAF\n"
                         "NODES 2\n 1 0 0\n 2 10 0\nLINES 1\n 1 1 2 1.0\n"
                         "VALUES\n.A__10.0\nPICTURE 0\n.I1120.5\n";

QImport_Section *Make_Section(int kind, const char *name, const char *text) {
  QImport_Section *s = New_QImport_Section();
  if (s == nullptr) return nullptr;
  s->kind = kind;
  snprintf(s->name, sizeof s->name, "%-24.24s", name);
  if (text != nullptr) {
    s->length = (int32_t)strlen(text) + 1;
    s->text = static_cast<char *>(malloc(s->length));
    memcpy(s->text, text, s->length);
  }
  return s;
}

void Clear_List() {
  while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
}

class QImportListTest : public ::testing::Test {
protected:
  void TearDown() override { Clear_List(); }
};

TEST_F(QImportListTest, PositionsCountAndCopy) {
  EXPECT_EQ(Count_QImport_Sections(), 0);
  QImport_Section *a = Make_Section(1, "A", Thin_Text);
  QImport_Section *b = Copy_QImport_Section(a);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Count_QImport_Sections(), 2);
  EXPECT_EQ(Get_QImport_Section_At(1), a);
  EXPECT_EQ(Get_QImport_Section_At(2), b);
  EXPECT_EQ(Get_QImport_Section_At(0), nullptr);
  EXPECT_EQ(Get_QImport_Section_At(-1), nullptr);
  EXPECT_EQ(Get_QImport_Section_At(3), nullptr);
  EXPECT_NE(b->text, a->text);
  EXPECT_EQ(Compare_QImport_Sections(a, b), 0);
  b->text[5] = 'X';
  EXPECT_EQ(Compare_QImport_Sections(a, b), 1);
  EXPECT_EQ(Get_QImport_Section_Kind(nullptr), 0);
  EXPECT_STREQ(Get_QImport_Section_Name(a), "A                       ");
}

TEST_F(QImportListTest, MergeAddsUseCountsSoTheTwinSurvivesARelease) {
  QImport_Section *twin = Make_Section(1, "A", Thin_Text);
  twin->use_count = 1;
  QImport_Section *edit = Copy_QImport_Section(twin);
  edit->use_count = 1;
  EXPECT_EQ(Merge_Duplicate_QImport_Section(edit), twin);
  EXPECT_EQ(twin->use_count, 2);
  EXPECT_EQ(Count_QImport_Sections(), 1);
  // The old descriptor lets go of its reference: the section still serves
  // the new one.
  Add_QImport_Section_Ref(twin, -1);
  Drop_Unused_QImport_Sections();
  EXPECT_EQ(Get_QImport_Section_At(1), twin);
  QImport_Section *other = Make_Section(2, "B", nullptr);
  EXPECT_EQ(Merge_Duplicate_QImport_Section(other), other);
  EXPECT_EQ(Merge_Duplicate_QImport_Section(nullptr), nullptr);
  Drop_Unused_QImport_Sections();
  EXPECT_EQ(Count_QImport_Sections(), 1);
}

TEST_F(QImportListTest, TagSearchAndValues) {
  QImport_Section *s = Make_Section(1, "A", Thin_Text);
  int32_t count = -1;
  ASSERT_EQ(Find_QImport_Section_Tag(s, "NODES", &count), 1);
  EXPECT_EQ(count, 2);
  const char *line = Next_QImport_Text_Line();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(strncmp(line, " 1 0 0\n", 7), 0);
  EXPECT_EQ(strncmp(Next_QImport_Text_Line(), " 2 10 0\n", 8), 0);
  EXPECT_EQ(Find_QImport_Section_Tag(s, "FEMVALUES", nullptr), 0);
  double value = 0;
  EXPECT_EQ(Get_QImport_Section_Value(s, ".A__", &value), 1);
  EXPECT_DOUBLE_EQ(value, 10.0);
  // A key behind a later tagged part is still found.
  EXPECT_EQ(Get_QImport_Section_Value(s, ".I11", &value), 1);
  EXPECT_DOUBLE_EQ(value, 20.5);
  EXPECT_EQ(Get_QImport_Section_Value(s, ".ZMX", &value), 0);
  // A tag on the very first line (no line break before it) is not found.
  QImport_Section *first = Make_Section(1, "B", "NODES 3\n 1 0 0\n");
  EXPECT_EQ(Find_QImport_Section_Tag(first, "NODES", nullptr), 0);
  // The last line's tag leaves no cursor.
  QImport_Section *last = Make_Section(1, "C", "\nLINES 0");
  EXPECT_EQ(Find_QImport_Section_Tag(last, "LINES", &count), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Next_QImport_Text_Line(), nullptr);
}

TEST_F(QImportListTest, RenameKeepsTheFieldWidth) {
  QImport_Section *s = Make_Section(1, "A",
                                    "\nOBJECT 1 0 0\n \xAE"
                                    "abcd\xAF\n");
  EXPECT_EQ(Rename_QImport_Section(s, "Longer name than twenty-four"), 1);
  EXPECT_STREQ(s->name, "Longer name than twenty-");
  EXPECT_STREQ(s->text, "\nOBJECT 1 0 0\n \xAE"
                        "Long\xAF\n");
  EXPECT_EQ(Rename_QImport_Section(s, "X"), 1);
  EXPECT_STREQ(s->text, "\nOBJECT 1 0 0\n \xAE"
                        "X   \xAF\n");
  // A closing guillemet or a line break in the new name would end the
  // text's field and the store's early: they are left out.
  EXPECT_EQ(Rename_QImport_Section(s, "Y\xAFZ\n"), 1);
  EXPECT_STREQ(s->name, "YZ                      ");
  EXPECT_STREQ(s->text, "\nOBJECT 1 0 0\n \xAE"
                        "YZ  \xAF\n");
  struct {
    const char *text;
  } refused[] = {{"\nOBJECT 1\n no field\n"},
                 {"\nOBJECT 1\n \xAE"
                  "open\n\xAF\n"},
                 {"\nOBJECT 1\n \xAE\xAF\n"},
                 {"\nNODES 1\n \xAE"
                  "a\xAF\n"}};
  for (const auto &c : refused) {
    QImport_Section *r = Make_Section(1, "A", c.text);
    EXPECT_EQ(Rename_QImport_Section(r, "B"), 0) << Show_Bytes(c.text);
  }
  EXPECT_EQ(Rename_QImport_Section(nullptr, "B"), 0);
}

TEST(QImportNames, SettingsAndCleaning) {
  std::string longer(150, 'n');
  EXPECT_EQ(strlen(Set_QImport_Caller_Name(longer.c_str())), 99u);
  EXPECT_EQ(Set_QImport_Caller_Name(nullptr), nullptr);
  EXPECT_STREQ(Set_QImport_Caller_Name("Bolmar"), "Bolmar");
  char name[] = "A\xCE\\b \xAEx\xAF'y'\t\x01z";
  Clean_QImport_Name(name);
  EXPECT_STREQ(name, "A\\b xyz");
}

class QImportStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    old_base = Get_Base_Path();
    Set_Base_Path(dir.file("B001").c_str());
  }
  void TearDown() override {
    Clear_List();
    Save_Fault_Point = SAVE_FAULT_NONE;
    Set_Base_Path(old_base.c_str());
  }
  Temp_Dir dir;
  std::string old_base;
};

TEST_F(QImportStoreTest, StoreNamesFollowTheBasePath) {
  char name[400];
  EXPECT_EQ(Make_QImport_Store_Name(name, -1, sizeof name), dir.file("B001.ZVD"));
  EXPECT_EQ(Make_QImport_Store_Name(name, 3, sizeof name), dir.file("B0013.ZVD"));
  // A longer base path names the store by the whole path, for saving,
  // loading and the commit alike.
  Set_Base_Path(dir.file("Position12").c_str());
  EXPECT_EQ(Make_QImport_Store_Name(name, 3, sizeof name), dir.file("Position123.ZVD"));
  Make_Section(1, "A", Thin_Text);
  EXPECT_EQ(Save_QImport_Store(3), 0);
  EXPECT_EQ(Commit_QImport_Store(3), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("Position12.ZVD")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("Position123.ZVD")));
  EXPECT_EQ(Load_QImport_Store(-1), 1);
  EXPECT_EQ(Commit_QImport_Store(4), 1);
}

TEST_F(QImportStoreTest, ThreeSectionsRoundTripByteForByte) {
  Make_Section(1, "Blech", Thin_Text);
  Make_Section(2, "Poly \xAE", "\nPOLYS 0\n 3\n 1 0 0 0\n");
  Make_Section(0, "Leer", nullptr);
  ASSERT_EQ(Save_QImport_Store(-1), 0);
  std::string bytes = Read_File_Bytes(dir.file("B001.ZVD"));
  std::string head = "ORVANT-Sektan-ConversionFile V.1\n\n@SYNC1@\n1 " +
                     std::to_string(sizeof Thin_Text) + " \xAE" + "Blech                   \xAF" +
                     Thin_Text + "\n\n@SYNC2@\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head) << Show_Bytes(bytes);
  // The section without text has length 0, which ends the loading.
  EXPECT_EQ(Load_QImport_Store(-1), 2);
  ASSERT_EQ(Count_QImport_Sections(), 2);
  QImport_Section *a = Get_QImport_Section_At(1);
  EXPECT_EQ(a->length, (int32_t)sizeof Thin_Text);
  EXPECT_EQ(std::string(a->text, a->length), std::string(Thin_Text, sizeof Thin_Text));
  EXPECT_STREQ(Get_QImport_Section_At(2)->text, "\nPOLYS 0\n 3\n 1 0 0 0\n");
  ASSERT_EQ(Save_QImport_Store(-1), 0);
  std::string again = Read_File_Bytes(dir.file("B001.ZVD"));
  EXPECT_EQ(again, bytes.substr(0, again.size()));
  // Loading twice does not duplicate.
  EXPECT_EQ(Load_QImport_Store(-1), 2);
  EXPECT_EQ(Count_QImport_Sections(), 2);
}

TEST_F(QImportStoreTest, ThreeTextSectionsStoreAndLoadBackExactly) {
  Make_Section(1, "A", Thin_Text);
  Make_Section(2, "B", "\nPOLYS 0\n 3\n");
  Make_Section(1, "C", "\nNODES 0\n");
  ASSERT_EQ(Save_QImport_Store(-1), 0);
  std::string bytes = Read_File_Bytes(dir.file("B001.ZVD"));
  EXPECT_EQ(Load_QImport_Store(-1), 3);
  ASSERT_EQ(Save_QImport_Store(-1), 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("B001.ZVD")), bytes);
  EXPECT_STREQ(Get_QImport_Section_At(3)->name, "C                       ");
}

TEST_F(QImportStoreTest, DamagedStores) {
  struct {
    const char *bytes;
    int loaded;
  } cases[] = {
      // Second text shorter than its length: the third is still found.
      {"M\n\n@SYNC1@\n1 3 \xAE"
       "A                       \xAF"
       "ab\n\n@SYNC2@\n1 9 \xAE"
       "B                       \xAF"
       "x\n\n@SYNC3@\n1 2 \xAE"
       "C                       \xAF"
       "c\n",
       3},
      // A length far beyond the file ends the loading.
      {"M\n\n@SYNC1@\n1 2000000000 \xAE"
       "A                       \xAF"
       "ab\n",
       0},
      // A name of other than 24 characters.
      {"M\n\n@SYNC1@\n1 3 \xAE"
       "short\xAF"
       "ab\n",
       0},
      {"M\n\n@SYNC2@\n1 3 \xAE"
       "A                       \xAF"
       "ab\n",
       0},
  };
  for (const auto &c : cases) {
    ASSERT_TRUE(Write_File_Bytes(dir.file("B001.ZVD"), c.bytes));
    EXPECT_EQ(Load_QImport_Store(-1), c.loaded) << Show_Bytes(c.bytes);
    EXPECT_EQ(Count_QImport_Sections(), c.loaded);
  }
  std::filesystem::remove(dir.file("B001.ZVD"));
  Make_Section(1, "A", Thin_Text);
  EXPECT_EQ(Load_QImport_Store(-1), 0);
  EXPECT_EQ(Count_QImport_Sections(), 0);
}

// A zero byte inside the stored name field would cut the name short and be
// lost on the next save: it is left out and the name keeps 24 characters.
TEST_F(QImportStoreTest, ZeroByteInTheNameKeepsItsWidth) {
  const char store[] = "M\n\n@SYNC1@\n2 3 \xAE"
                       "Po\0ly\x02                  \xAF"
                       "ab\n\n@SYNC2@\n1 2 \xAE"
                       "B                       \xAF"
                       "c\n";
  ASSERT_TRUE(Write_File_Bytes(dir.file("B001.ZVD"), std::string(store, sizeof store - 1)));
  ASSERT_EQ(Load_QImport_Store(-1), 2);
  EXPECT_STREQ(Get_QImport_Section_At(1)->name, "Poly\x02                   ");
  EXPECT_STREQ(Get_QImport_Section_At(1)->text, "ab");
  ASSERT_EQ(Save_QImport_Store(-1), 0);
  std::string saved = Read_File_Bytes(dir.file("B001.ZVD"));
  ASSERT_EQ(Load_QImport_Store(-1), 2);
  EXPECT_STREQ(Get_QImport_Section_At(1)->name, "Poly\x02                   ");
  ASSERT_EQ(Save_QImport_Store(-1), 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("B001.ZVD")), saved);
}

TEST_F(QImportStoreTest, FailedSaveKeepsTheOldStore) {
  Make_Section(1, "A", Thin_Text);
  ASSERT_EQ(Save_QImport_Store(-1), 0);
  std::string old = Read_File_Bytes(dir.file("B001.ZVD"));
  Make_Section(1, "B", Thin_Text);
  Save_Fault_Point = SAVE_FAULT_RENAME;
  EXPECT_EQ(Save_QImport_Store(-1), 1);
  Save_Fault_Point = SAVE_FAULT_NONE;
  EXPECT_EQ(Read_File_Bytes(dir.file("B001.ZVD")), old);
  // A link at the store's name is replaced, never followed.
  std::filesystem::remove(dir.file("B001.ZVD"));
  ASSERT_TRUE(Write_File_Bytes(dir.file("target"), "keep"));
  std::filesystem::create_symlink(dir.file("target"), dir.file("B001.ZVD"));
  EXPECT_EQ(Save_QImport_Store(-1), 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("target")), "keep");
  // An empty list removes the store.
  Clear_List();
  EXPECT_EQ(Save_QImport_Store(-1), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("B001.ZVD")));
}

TEST_F(QImportStoreTest, OnlyNumberedStoresAreDeleted) {
  const char *files[] = {"B001.ZVD", "B0013.ZVD",  "B00127.ZVD", "B001x.ZVD",
                         "B001.INP", "B0012.ZVDX", "C0013.ZVD"};
  for (const char *f : files) ASSERT_TRUE(Write_File_Bytes(dir.file(f), "x"));
  EXPECT_EQ(Delete_Numbered_QImport_Stores(), 2);
  for (const char *f : files) {
    bool numbered = strcmp(f, "B0013.ZVD") == 0 || strcmp(f, "B00127.ZVD") == 0;
    EXPECT_EQ(std::filesystem::exists(dir.file(f)), !numbered) << f;
  }
  // The base path is taken literally, not as a pattern.
  Set_Base_Path(dir.file("B*").c_str());
  EXPECT_EQ(Delete_Numbered_QImport_Stores(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("B001.ZVD")));
}

TEST_F(QImportStoreTest, SektanEINBlocks) {
  Scoped_Env exec("EXEC", nullptr);
  Make_Section(1, "Bl'ech", Thin_Text);
  // A node row with one number short: " -1" and the block ends there.
  Make_Section(1, "Kurz", "\nNODES 2\n 1 0 0\n 2 10\nLINES 1\n 1 1 2 1.0\n");
  Make_Section(2, "Poly", "\nPOLYS 0\n 2\n 1 0 0 0\n 2 5 0 0.5\n");
  Make_Section(2, "Ohne", "\nNODES 0\n");
  ASSERT_EQ(Write_Sektan_EIN_File(), 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("B001Sektan.EIN")),
            "\n#Q000001\n 1 0 /\n 'Blech                   ' /\n 2 /\n"
            " 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n 1 /\n 1 1 2 1.000000 /\n"
            "\n#Q000002\n 1 0 /\n 'Kurz                    ' /\n 2 /\n"
            " 1 0.000000 0.000000 /\n -1\n"
            "\n#Q000003\n 2 0 /\n 'Poly                    ' /\n 0 /\n 2 /\n"
            " 1 0.000000 0.000000 0.000000 /\n 2 5.000000 0.000000 0.500000 /\n"
            "\n#Q000004\n 2 0 /\n 'Ohne                    ' /\n -1\n");
}

// A program folder with Sektan and Fasrin: the exchange file is written
// with the extended rows while it is in scope.
struct Sektan_Present {
  static bool Make(const Temp_Dir &dir) {
    std::filesystem::create_directory(dir.file("Sektan"));
    return Write_File_Bytes(dir.file("Sektan/Vexa.EXE"), "x") &&
           Write_File_Bytes(dir.file("Sektan/Fasrin.exe"), "x");
  }
  Temp_Dir exec_dir;
  bool made = Make(exec_dir);
  Scoped_Env exec{"EXEC", exec_dir.path().c_str()};
};

TEST_F(QImportStoreTest, SektanEINExtendedRows) {
  Sektan_Present sektan;
  ASSERT_TRUE(sektan.made);
  // No NEWLINES part: " -1" and the value row still follows (FEMVALUES with
  // a count of 2: flags 12).
  Make_Section(1, "A", "\nNODES 0\nLINES 0\nFEMVALUES\n 2 1.5 2.5\n");
  Make_Section(1, "B",
               "\nNODES 0\nLINES 1\n 1 1 2 1\nNEWLINES\n"
               " 1 1 2 0 0 1 2 3 4 6 7 8 9 0 90 180 0\n");
  ASSERT_EQ(Write_Sektan_EIN_File(), 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("B001Sektan.EIN")),
            "\n#Q000001\n 1 1 /\n 'A                       ' /\n 0 /\n 0 /\n -1\n"
            " 12 1.500000 2.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"
            "\n#Q000002\n 1 1 /\n 'B                       ' /\n 0 /\n 1 /\n"
            " 1 1 2 1.000000 /\n 1 /\n"
            " 4 1 1 2 1.000000 2.000000 3.000000 6.000000 7.000000 8.000000 9.000000"
            " 1.570796 3.141593 /\n"
            " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n");
}

// The boxes of a store or an exchange file that cannot be written reach a
// UTF-8 terminal with their umlauts: the store's lines are code page 1252,
// the exchange file's code page 850.
TEST_F(QImportStoreTest, UnwritableFilesShowTheirBoxInTheTerminalsCharset) {
  Scoped_Env exec("EXEC", nullptr);
  Scoped_Env lc_all("LC_ALL", "C.UTF-8");
  Zek_Reset_Terminal_Charset();
  const int quiet = ZekGetQuietMode();
  ZekSetQuietMode(0);
  Set_Base_Path(dir.file("fehlt/B001").c_str());
  Make_Section(1, "A", Thin_Text);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Save_QImport_Store(-1), 1);
  EXPECT_EQ(Write_Sektan_EIN_File(), 1);
  const std::string shown = testing::internal::GetCapturedStderr();
  ZekSetQuietMode(quiet);
  ZekClearMessageLog();
  EXPECT_EQ(shown, u8"Dateieröffnungsfehler:\nDie aus Sektan importierten\n"
                   u8"Querschnitte können nicht\ngesichert werden!\n"
                   u8"Dateieröffnungsfehler:\n\nDie Querschnittsdatei kann\n"
                   u8"nicht erzeugt werden!\n");
  Zek_Reset_Terminal_Charset();
}

// A row short of its numbers ends at its line break: it is not completed
// from the row below it, and writes " -1" where its row would stand.
TEST_F(QImportStoreTest, SektanEINShortRowEndsAtItsLineBreak) {
  Sektan_Present sektan;
  ASSERT_TRUE(sektan.made);
  const struct {
    const char *row_kind;
    int kind;
    const char *text;
    const char *rows; // the block behind its name line
  } cases[] = {
      {"node", 1, "\nNODES 2\n 1 0\n 2 10 0\nLINES 0\n", " 2 /\n -1\n"},
      {"line", 1, "\nNODES 0\nLINES 2\n 1 1 2\n 2 2 3 1.5\n", " 0 /\n 2 /\n -1\n"},
      {"property", 1,
       "\nNODES 0\nLINES 2\n 1 1 2 1\n 2 2 3 1\nNEWLINES\n"
       " 1 1 2 0 0 1 2 3 4 6 7 8 9 0 90\n"
       " 2 2 3 0 0 1 2 3 4 6 7 8 9 0 90 180 0\n",
       " 0 /\n 2 /\n 1 1 2 1.000000 /\n 2 2 3 1.000000 /\n 2 /\n -1\n"},
      {"point", 2, "\nPOLYS 0\n 2\n 1 0 0\n 2 5 0 0.5\n", " 0 /\n 2 /\n -1\n"},
  };
  for (const auto &c : cases) {
    Clear_List();
    Make_Section(c.kind, "K", c.text);
    ASSERT_EQ(Write_Sektan_EIN_File(), 0) << c.row_kind;
    EXPECT_EQ(Read_File_Bytes(dir.file("B001Sektan.EIN")),
              std::string("\n#Q000001\n ") + std::to_string(c.kind) +
                  " 1 /\n 'K                       ' /\n" + c.rows)
        << c.row_kind;
  }
}

} // namespace

namespace {

// The names handed to Sektan and used as file names: control characters
// and empty names are refused and leave the setting as it was.
TEST(QImportSettingNames, ControlCharactersAndEmptyNamesAreRefused) {
  const std::string before = Get_QImport_Exchange_Name();
  EXPECT_EQ(Set_QImport_Exchange_Name("X\nY.TMP"), nullptr);
  EXPECT_EQ(Set_QImport_Exchange_Name(""), nullptr);
  EXPECT_EQ(Set_QImport_Caller_Name("Bol\x01mar"), nullptr);
  EXPECT_EQ(before, Get_QImport_Exchange_Name());
  EXPECT_STREQ(Get_QImport_Caller_Name(), "Bolmar");
  ASSERT_NE(Set_QImport_Exchange_Name("NEXT.TMP"), nullptr);
  EXPECT_STREQ(Get_QImport_Exchange_Name(), "NEXT.TMP");
  Set_QImport_Exchange_Name(before.c_str());
}

} // namespace
