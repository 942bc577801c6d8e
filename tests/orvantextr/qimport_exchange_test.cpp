// Exchange with Sektan through XPRT.TMP: the start of the stand-in program,
// the reader of the file it leaves and the writers of exported sections.
#include "orvantextr/qimport_exchange.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/basepath.h"

namespace {

const char SEKTAN_TEXT[] = "\nOBJECT\n2 4 5\n\xAE"
                           "Blech vom Sektan        \xAF\n\nNODES 1\n1 0 0\n";

// Counts the global list, which shows whether a cancelled or refused call left a section behind.
int Count_Sections() {
  int n = 0;
  for (QImport_Section *s = QImport_First; s != nullptr; s = s->next) ++n;
  return n;
}

// Members are initialised in the order of their declaration, so dir has to stand before the
// environment entries that use its path.
class QImportExchange : public ::testing::Test {
protected:
  void SetUp() override {
    saved_base = Get_Base_Path();
    Set_Base_Path((dir.path() + "/B0013").c_str());
    ZekSetQuietMode(1);
    ZekClearMessageLog();
  }
  // The loop ends only because deleting a section also moves QImport_First on. Base path and
  // switches are process-wide and would otherwise carry over into the next test.
  void TearDown() override {
    while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
    Set_Base_Path(saved_base.c_str());
    Reset_QImport_Switches();
  }
  // A failed ASSERT in a helper leaves only the helper, not the calling test. Tests that do not
  // call this run without the program.
  void Install_Sektan() {
    std::filesystem::create_directory(dir.file("Sektan"));
    ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_sektan", dir.file("Sektan/Vexa.EXE").c_str()), 0);
  }
  // The base name B0013 is cut to its first four characters, hence B001.
  std::string Exchange() { return dir.file("B001XPRT.TMP"); }
  QImport_Section *Section(const char *text, int kind) {
    QImport_Section *s = New_QImport_Section();
    s->kind = kind;
    // The length includes the terminating zero: "keep" has length 5.
    s->length = static_cast<int32_t>(strlen(text)) + 1;
    s->text = static_cast<char *>(malloc(s->length));
    memcpy(s->text, text, s->length);
    strcpy(s->name, "alt");
    return s;
  }
  std::string saved_base;
  Temp_Dir dir;
  Scoped_Env exec{"EXEC", dir.path().c_str()};
  Scoped_Env args{"FAKE_SEKTAN_ARGS", dir.file("args").c_str()};
  Scoped_Env input{"FAKE_SEKTAN_INPUT", dir.file("input").c_str()};
  Scoped_Env text{"FAKE_SEKTAN_TEXT", SEKTAN_TEXT};
};

// Only the last path component is shortened, and it may be shorter than four characters or empty.
TEST_F(QImportExchange, ExchangeFileNameKeepsFourCharactersOfTheFileName) {
  char name[400];
  struct Case {
    const char *base, *expected;
  } cases[] = {{"B001", "B001XPRT.TMP"},
               {"AB", "ABXPRT.TMP"},
               {"/d/e/B0013", "/d/e/B001XPRT.TMP"},
               {"/d/", "/d/XPRT.TMP"}};
  for (const Case &c : cases) {
    Set_Base_Path(c.base);
    ASSERT_NE(Get_QImport_Exchange_File_Name(name, sizeof name), nullptr) << c.base;
    EXPECT_STREQ(name, c.expected);
  }
  // The base is still "/d/" from the last case, so the name needs 12 bytes with its zero. With 5
  // the call returns null and leaves an empty string, not a cut-off name.
  EXPECT_EQ(Get_QImport_Exchange_File_Name(name, 5), nullptr);
  EXPECT_STREQ(name, "");
}

TEST_F(QImportExchange, SettableNamesRefuseControlCharacters) {
  EXPECT_EQ(Is_QImport_Setting_Name_Safe("XPRT.TMP"), 1);
  EXPECT_EQ(Is_QImport_Setting_Name_Safe("Bolmar"), 1);
  for (const char *bad : {"a\nb", "a\tb", "\x1b[1m", "", "x\x7f"})
    EXPECT_EQ(Is_QImport_Setting_Name_Safe(bad), 0) << bad;
  EXPECT_EQ(Is_QImport_Setting_Name_Safe(nullptr), 0);
}

TEST_F(QImportExchange, SektanFileReplacesTheText) {
  Install_Sektan();
  // The literal is split after \xAE because a hex escape takes every hex digit that follows, and
  // the a of "alt" would be read as part of it.
  QImport_Section *s = Section("\nOBJECT\n1 0 1\n\xAE"
                               "alt                     \xAF\n",
                               1);
  EXPECT_EQ(Run_Sektan_Exchange(3, s), s);
  // The kind follows the first number of the head "2 4 5", and the name is the 24-byte field
  // between the bytes AE and AF, with its trailing blanks.
  EXPECT_EQ(s->kind, 2);
  EXPECT_STREQ(s->name, "Blech vom Sektan        ");
  EXPECT_STREQ(s->text, SEKTAN_TEXT);
  EXPECT_EQ(s->length, static_cast<int32_t>(strlen(SEKTAN_TEXT)) + 1);
  // Sektan got the old text and one argument each, the program first.
  EXPECT_EQ(Read_File_Bytes(dir.file("input")), "\nOBJECT\n1 0 1\n\xAE"
                                                "alt                     \xAF\n");
  std::string program = dir.path() + "/Sektan/Vexa.EXE";
  // One argument per line: program path, the mask 3 from the call, exchange file, "Bolmar", and 0
  // as long as imported sections are not in use.
  EXPECT_EQ(Read_File_Bytes(dir.file("args")), program + "\n3\n" + Exchange() + "\nBolmar\n0\n");
}

TEST_F(QImportExchange, SektanIsToldWhenImportedSectionsAreInUse) {
  Install_Sektan();
  ASSERT_TRUE(Write_File_Bytes(dir.file("Sektan/Fasrin.exe"), "x"));
  const int32_t saved_extended = DWQB_Model_State.extended_mode;
  Enable_QImport();
  QImport_Section *made = Run_Sektan_Exchange(2, nullptr);
  // Restored before the ASSERT, so a failure there cannot leave the changed mode to later tests.
  Set_DWQB_Extended_Mode(saved_extended);
  ASSERT_NE(made, nullptr);
  std::string lines = Read_File_Bytes(dir.file("args"));
  // The last ten characters are the final two arguments with their line breaks; the flag is now 1
  // instead of 0.
  EXPECT_EQ(lines.substr(lines.size() - 10), "\nBolmar\n1\n");
}

// Kind 2 is not in mask 1, so the old text must not be handed over. The stale file has to go as
// well, or the program would take it as input. The answer is still read, even though its kind is
// 2.
TEST_F(QImportExchange, KindOutsideTheMaskStartsWithoutAFile) {
  Install_Sektan();
  QImport_Section *s = Section("\nOBJECT\n2 0 1\n\xAE"
                               "alt                     \xAF\n",
                               2);
  ASSERT_TRUE(Write_File_Bytes(Exchange(), "stale"));
  EXPECT_EQ(Run_Sektan_Exchange(1, s), s);
  EXPECT_FALSE(std::filesystem::exists(dir.file("input")));
  EXPECT_STREQ(s->text, SEKTAN_TEXT);
}

TEST_F(QImportExchange, CancelKeepsTheSectionAndNoneGivenMakesANewOne) {
  Install_Sektan();
  QImport_Section *s = Section("keep", 1);
  {
    // Limited to this block, so that the exchange after it gets an answer again.
    Scoped_Env mode("FAKE_SEKTAN_MODE", "none");
    EXPECT_EQ(Run_Sektan_Exchange(1, s), s);
    EXPECT_STREQ(s->text, "keep");
    EXPECT_EQ(s->kind, 1);
    // With no section given, cancelling returns null and must not leave an empty new one in the
    // list.
    EXPECT_EQ(Run_Sektan_Exchange(1, nullptr), nullptr);
    EXPECT_EQ(Count_Sections(), 1);
  }
  QImport_Section *made = Run_Sektan_Exchange(3, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(QImport_Last, made);
  EXPECT_EQ(made->kind, 2);
}

TEST_F(QImportExchange, MalformedFileEmptiesTheSection) {
  Install_Sektan();
  QImport_Section *s = Section("old", 1);
  // The texts lack the OBJECT head, the third number of the head, and the full 24 bytes of the
  // name. From the second round on the section is already empty, so starting with null text is
  // covered too.
  for (const char *bad : {"no head\n", "\nOBJECT\n1 2\n", "\nOBJECT\n1 2 3\n\xAEkurz\xAF\n"}) {
    Scoped_Env t("FAKE_SEKTAN_TEXT", bad);
    EXPECT_EQ(Run_Sektan_Exchange(1, s), s) << bad;
    EXPECT_EQ(s->kind, 0);
    EXPECT_EQ(s->length, 0);
    EXPECT_EQ(s->text, nullptr);
    EXPECT_STREQ(s->name, "");
  }
}

// The name field of Sektan's file holds 24 bytes; the ones a name cannot
// carry (control bytes, a zero byte, markup and guillemets) are left out and
// made up by blanks, so the name keeps its 24 characters. The text stays as
// the file has it.
TEST_F(QImportExchange, NameKeepsItsWidthWithoutTheBytesItCannotCarry) {
  struct {
    std::string field;
    const char *name;
  } cases[] = {
      {"Txqulhbgnauslov\t\t\t\t\t    ", "Txqulhbgnauslov         "},
      {std::string("Blech\0", 6) + std::string(18, ' '), "Blech                   "},
      {std::string("A\xCE") + "b'c\xAE\x7F" + std::string(17, ' '), "Abc                     "},
  };
  for (const auto &c : cases) {
    std::string file = "\nOBJECT\n2 4 5\n\xAE" + c.field + "\xAF\n";
    // Checks the table itself: the second field is 6 + 18 bytes, the length 6 being given so that
    // the zero byte counts.
    ASSERT_EQ(c.field.size(), 24u);
    ASSERT_TRUE(Write_File_Bytes(Exchange(), file));
    QImport_Section *s = New_QImport_Section();
    Read_QImport_Exchange_File(s);
    EXPECT_STREQ(s->name, c.name) << Show_Bytes(c.field);
    EXPECT_EQ(s->kind, 2);
    ASSERT_EQ(s->length, static_cast<int32_t>(file.size()) + 1);
    // Compared by length, since a string comparison would stop at the zero byte inside the second
    // text.
    EXPECT_EQ(std::string(s->text, file.size()), file);
    Delete_QImport_Section(s);
  }
}

TEST_F(QImportExchange, WithoutSektanTheMessageAndNull) {
  QImport_Section *s = Section("keep", 1);
  // Null here means the program could not be started; a cancelled run returns the section itself.
  // The section's text stays in both cases.
  EXPECT_EQ(Run_Sektan_Exchange(1, s), nullptr);
  EXPECT_STREQ(s->text, "keep");
  // The bar is as long as the headline above it, 21 characters.
  std::string bar(21, '\xDF');
  EXPECT_EQ(std::string(ZekGetMessageLog()),
            "INSTALLATIONSFEHLER ?\n" + bar + "\nDas Programm Sektan\nist nicht verf\x81gbar.");
  Scoped_Env unset("EXEC", nullptr);
  EXPECT_EQ(Run_Sektan_Exchange(1, s), nullptr);
  EXPECT_FALSE(std::filesystem::exists(Exchange()));
}

// A plate 20 cm deep, 1 cm thick, on the z axis.
const QImport_Export_Node NODES[] = {{1, 0.0, -10.0}, {2, 0.0, 10.0}};
// In the expected export the LINES row carries the mean thickness (1 + 3) / 2 = 2, while the
// NEWLINES row keeps 1 and 3 and moves 15 and 30 behind 6 7 8 9.
const QImport_Export_Line LINES[] = {{7, 1, 2, 0, {1.0, 3.0, 0.5, 15.0, 30.0, 6.0, 7.0, 8.0, 9.0}}};

// The head holds the kind, id - 1 and id: id 5 gives "1 4 5", while id 0 is written as 1000 1001.
// The name is cut to 24 characters in the file and in the section alike.
TEST_F(QImportExchange, ExportWithIdZeroWritesTheFullFile) {
  QImport_Export_Values values = {2, {1.5, 2.25}};
  QImport_Export_Data data = {"Ein sehr langer Name eines Blechs", 0, 2, 1, NODES, LINES, &values};
  QImport_Section *s = Export_QImport_Section_Data(&data);
  ASSERT_NE(s, nullptr);
  const std::string expected = "\nOBJECT\n1 1000 1001\n\xAE"
                               "Ein sehr langer Name ein\xAF\n"
                               "\nNODES 2\n1 0 -10\n2 0 10\n"
                               "\nLINES 1\n7 1 2 2\n"
                               "\nNEWLINES\n7 1 2 0 0 1 3 0.5 0 6 7 8 9 1 15 30 0\n -1\n"
                               "2 1.5 2.25\n";
  EXPECT_EQ(Read_File_Bytes(Exchange()), expected);
  EXPECT_EQ(std::string(s->text), expected);
  EXPECT_STREQ(s->name, "Ein sehr langer Name ein");
  EXPECT_EQ(s->kind, 1);
  // Without values there is no row behind " -1"; a short name is padded.
  data.values = nullptr;
  data.name = "Blech";
  data.id = 5;
  s = Export_QImport_Section_Data(&data);
  ASSERT_NE(s, nullptr);
  std::string text = s->text;
  // 41 bytes cover the head and name line: 8 for the OBJECT line, 6 for the numbers, 1 + 24 + 1
  // for the marked name and 1 for the line break.
  EXPECT_EQ(text.substr(0, 41), std::string("\nOBJECT\n1 4 5\n\xAE"
                                            "Blech                   \xAF\n"));
  EXPECT_EQ(text.substr(text.size() - 4), " -1\n");
  EXPECT_STREQ(s->name, "Blech                   ");
}

int Node(int i, int *id, double *y, double *z, void *) {
  *id = NODES[i].id;
  *y = NODES[i].y;
  *z = NODES[i].z;
  return 1;
}
// The context pointer doubles as a switch: any non-null pointer makes the callback report failure.
int Line(int i, int *id, int *start, int *end, double *t, void *fail) {
  *id = 3 + i;
  *start = 1;
  *end = 2;
  *t = 2.0;
  return fail == nullptr;
}
int Failing_Values(QImport_Export_Values *, void *) {
  return 0;
}

TEST_F(QImportExchange, LineExportAndRefusals) {
  // The source below has no name, so the exporter has to take this one and pad it to 24
  // characters.
  Set_CurOb_Basicname("Position 7");
  QImport_Simple_Source simple = {nullptr, 2, 2, 1, Node, Line, nullptr};
  QImport_Section *s = Export_QImport_Line_Section(&simple);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(std::string(s->text), "\nOBJECT\n1 1 2\n\xAEPosition 7              \xAF\n"
                                  "\nNODES 2\n1 0 -10\n2 0 10\n\nLINES 1\n3 1 2 2\n");
  Set_CurOb_Basicname(nullptr);
  // Taken after the one successful export; each refused export below must leave the count as it
  // is.
  const int before = Count_Sections();
  int fail = 1;
  QImport_Simple_Source failing = {"x", 1, 2, 1, Node, Line, &fail};
  EXPECT_EQ(Export_QImport_Line_Section(&failing), nullptr);
  QImport_Simple_Source no_nodes = {"x", 1, 0, 1, Node, Line, nullptr};
  EXPECT_EQ(Export_QImport_Line_Section(&no_nodes), nullptr);
  QImport_Simple_Source no_callback = {"x", 1, 2, 1, Node, nullptr, nullptr};
  EXPECT_EQ(Export_QImport_Line_Section(&no_callback), nullptr);
  EXPECT_EQ(Export_QImport_Line_Section(nullptr), nullptr);
  QImport_Export_Data data = {"x", 1, 2, 1, NODES, LINES, nullptr};
  // Nodes and lines are valid here, so the refusal comes from the values callback alone.
  QImport_Export_Source source = {
      "x", 1, 2, 1, Get_QImport_Export_Node, Get_QImport_Export_Line, Failing_Values, &data};
  EXPECT_EQ(Export_QImport_Section(&source), nullptr);
  // An index outside the arrays is refused.
  QImport_Export_Line line;
  // The table has one line, so index 1 is the first one outside it.
  EXPECT_EQ(Get_QImport_Export_Line(1, &line, &data), 0);
  EXPECT_EQ(Get_QImport_Export_Line(-1, &line, &data), 0);
  EXPECT_EQ(Get_QImport_Export_Line(0, &line, &data), 1);
  EXPECT_EQ(line.id, 7);
  EXPECT_EQ(Export_QImport_Section_Data(nullptr), nullptr);
  EXPECT_EQ(Count_Sections(), before);
  // A failed export leaves the file that was there.
  EXPECT_EQ(Read_File_Bytes(Exchange()).substr(0, 14), "\nOBJECT\n1 1 2\n");
}

} // namespace
