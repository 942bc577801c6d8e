// The library's services: directory search, files, user settings, help
// topics and the clipboard.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zeksheet_int.h"

namespace {

// Runs a whole search, first call to close, and collects the names with a slash after each folder.
// A set makes the result independent of the order in which the directory is read. The record is
// closed even when the first call finds nothing.
std::set<std::string> Found(int (*first)(const char *, DOS_Find_Record *),
                            const std::string &pattern) {
  std::set<std::string> names;
  DOS_Find_Record record;
  for (int more = first(pattern.c_str(), &record); more; more = DOSFindNext(&record))
    names.insert(record.name + std::string(record.is_directory ? "/" : ""));
  DOSFindClose(&record);
  return names;
}

class ZekFindTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(mkdir(dir_.file("Sub1").c_str(), 0700), 0);
    // A folder whose name looks like a file's shows whether a search sorts by kind and not by name
    // alone.
    ASSERT_EQ(mkdir(dir_.file("sub2.def").c_str(), 0700), 0);
    // Every file contains its own relative path, so its expected size is the length of that path.
    // The folders must exist before the files inside them are written.
    for (const char *name : {"APP153.DEF", "app154.def", "notes.txt", "README", "Sub1/APP9.DEF",
                             "Sub1/other.txt", "sub2.def/APPX.def"})
      ASSERT_TRUE(Write_File_Bytes(dir_.file(name), name));
  }
  // The folder written the environment's way.
  std::string Pattern(const std::string &last) const { return dir_.path() + "\\" + last; }
  Temp_Dir dir_;
};

TEST_F(ZekFindTest, PatternsMatchWithoutRegardToCase) {
  struct Case {
    int (*first)(const char *, DOS_Find_Record *);
    const char *pattern;
    std::set<std::string> names;
  };
  // As in DOS, "*.*" also matches a name without a dot, such as README. "*.DEF" leaves out the
  // folder sub2.def in a file search, while DOSFindFirst reports both kinds. The folder searches
  // do not list "." and "..".
  const Case cases[] = {
      {DOSFindFirstFile, "APP*.DEF", {"APP153.DEF", "app154.def"}},
      {DOSFindFirstFile, "*.*", {"APP153.DEF", "app154.def", "notes.txt", "README"}},
      {DOSFindFirstFile, "app15?.def", {"APP153.DEF", "app154.def"}},
      {DOSFindFirstFile, "*.DEF", {"APP153.DEF", "app154.def"}},
      {DOSFindFirstDirectory, "*.*", {"Sub1/", "sub2.def/"}},
      {DOSFindFirstDirectory, "SUB*", {"Sub1/", "sub2.def/"}},
      {DOSFindFirst, "*.def", {"APP153.DEF", "app154.def", "sub2.def/"}},
      {DOSFindFirstFile, "*.bak", {}},
  };
  for (const Case &c : cases) EXPECT_EQ(Found(c.first, Pattern(c.pattern)), c.names) << c.pattern;
  EXPECT_TRUE(Found(DOSFindFirst, dir_.file("missing") + "\\*.*").empty());
}

TEST_F(ZekFindTest, SearchesNestAndReportSizes) {
  std::set<std::string> pairs;
  DOS_Find_Record folders;
  for (int more = DOSFindFirstDirectory(Pattern("*.*").c_str(), &folders); more;
       more = DOSFindNext(&folders)) {
    // The inner search has a record of its own, since the outer one must go on from its place
    // afterwards.
    DOS_Find_Record files;
    std::string inner = Pattern(std::string(folders.name) + "\\APP*.DEF");
    for (int found = DOSFindFirstFile(inner.c_str(), &files); found; found = DOSFindNext(&files)) {
      pairs.insert(std::string(folders.name) + "/" + files.name);
      EXPECT_EQ(files.is_directory, 0);
      // For example "Sub1/APP9.DEF" has 13 characters, and the file holds just these 13 bytes.
      EXPECT_EQ(files.size, long((std::string(folders.name) + "/" + files.name).size()));
    }
    DOSFindClose(&files);
  }
  DOSFindClose(&folders);
  EXPECT_EQ(pairs, (std::set<std::string>{"Sub1/APP9.DEF", "sub2.def/APPX.def"}));
  // Closing twice and going on after the end are harmless.
  DOSFindClose(&folders);
  EXPECT_EQ(DOSFindNext(&folders), 0);
}

TEST(ZekFileTest, CopyKeepsOrReplacesTheTarget) {
  Temp_Dir dir;
  std::string source = dir.file("a.txt"), target = dir.file("b.txt");
  ASSERT_TRUE(Write_File_Bytes(source, "new"));
  // With 1 as the last argument an existing target makes the copy fail and stay as it was; with 0
  // the target is replaced. Here there is no target yet, so the copy succeeds.
  EXPECT_NE(ZekCopyFile(source.c_str(), target.c_str(), 1), 0);
  EXPECT_EQ(Read_File_Bytes(target), "new");

  ASSERT_TRUE(Write_File_Bytes(target, "old"));
  EXPECT_EQ(ZekCopyFile(source.c_str(), target.c_str(), 1), 0);
  EXPECT_EQ(Read_File_Bytes(target), "old");
  EXPECT_NE(ZekCopyFile(source.c_str(), target.c_str(), 0), 0);
  EXPECT_EQ(Read_File_Bytes(target), "new");

  // A source that cannot be read must not cost the target its contents, even when replacing is
  // allowed.
  EXPECT_EQ(ZekCopyFile(dir.file("missing").c_str(), target.c_str(), 0), 0);
  EXPECT_EQ(Read_File_Bytes(target), "new");
  // No temporary file is left behind.
  DOS_Find_Record record;
  EXPECT_EQ(DOSFindFirst((dir.path() + "/*.copy*").c_str(), &record), 0);
  DOSFindClose(&record);

  EXPECT_EQ(ZekRemoveFile(target.c_str(), 0), 1);
  EXPECT_EQ(ZekRemoveFile(target.c_str(), 0), 0);
  EXPECT_EQ(ZekRemoveFile(dir.path().c_str(), 0), 0); // never a folder
}

TEST(ZekUserSettingsTest, SettingsComeFromTheFileAndTheEnvironment) {
  Temp_Dir dir;
  Scoped_Env dram("DRAM", dir.path().c_str());
  // A variable of this name takes precedence over the file, so it must not be set while the file's
  // own value is tested.
  Scoped_Env no_override("ZEK_USER_UseSheetOkShortKey", nullptr);
  // The lines mix both line ends, a comment, a name in lower case and blanks around the name and
  // the equals sign; the lookups below must find the settings all the same.
  ASSERT_TRUE(Write_File_Bytes(dir.file("ZekUser.ini"), "[Zek]\r\n"
                                                        "# a comment\n"
                                                        "UseSheetOkShortKey=1\r\n"
                                                        "  usesheetbreakshortkey = 0 \n"
                                                        "LongValue=123456789\n"));
  char buffer[21] = "x";
  EXPECT_EQ(ZekGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "1");
  EXPECT_EQ(ZekGetUserString("UseSheetBreakShortKey", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "0");
  // A setting found nowhere gives 0 and also empties the buffer, which still held "0" from the
  // call before.
  EXPECT_EQ(ZekGetUserString("UseSheetHelpShortKey", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  char small[4];
  // Four bytes hold three characters and the terminator, so "123456789" is cut to "123". The
  // result is still 1: the caller is not told of the cut.
  EXPECT_EQ(ZekGetUserString("LongValue", small, sizeof small), 1);
  EXPECT_STREQ(small, "123");

  {
    // The override lasts only for this block. If it went on, its "0" would hide the "5" that is
    // written to the file further down.
    Scoped_Env override("ZEK_USER_UseSheetOkShortKey", "0");
    EXPECT_EQ(ZekGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "0");
  }

  // Writing a setting replaces its line and keeps the others.
  EXPECT_EQ(Zek_Set_User_String("UseSheetOkShortKey", "5"), 1);
  EXPECT_EQ(Zek_Set_User_String("ZekFrameWidth", "800"), 1);
  // A newline in the name would split the setting into two lines of the file, so the name is
  // refused.
  EXPECT_EQ(Zek_Set_User_String("Bad\nName", "1"), 0);
  EXPECT_EQ(ZekGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "5");
  EXPECT_EQ(ZekGetUserString("ZekFrameWidth", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "800");
  EXPECT_EQ(ZekGetUserString("LongValue", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "123456789");
}

// The settings file is replaced through a temporary of its own: a file
// linked under the name a fixed temporary would have is never truncated, a
// link at the settings file itself is replaced, and nothing is left beside it.
TEST(ZekUserSettingsTest, WritingTheSettingsNeverWritesThroughPlantedFiles) {
  Temp_Dir dir;
  Scoped_Env dram("DRAM", dir.path().c_str());
  ASSERT_TRUE(Write_File_Bytes(dir.file("notes.txt"), "keep me\n"));
  // A hard link shares its contents with notes.txt, so truncating or writing the file under this
  // name would show up there.
  ASSERT_EQ(link(dir.file("notes.txt").c_str(), dir.file("ZekUser.ini.new").c_str()), 0);
  ASSERT_TRUE(Write_File_Bytes(dir.file("other.txt"), "other\n"));
  ASSERT_EQ(symlink(dir.file("other.txt").c_str(), dir.file("ZekUser.ini").c_str()), 0);
  EXPECT_EQ(Zek_Set_User_String("ZekFrameWidth", "800"), 1);
  EXPECT_EQ(Read_File_Bytes(dir.file("notes.txt")), "keep me\n");
  EXPECT_EQ(Read_File_Bytes(dir.file("other.txt")), "other\n");
  struct stat st;
  // lstat looks at the name itself; stat would follow a remaining link and report the regular file
  // other.txt.
  ASSERT_EQ(lstat(dir.file("ZekUser.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  char buffer[16];
  EXPECT_EQ(ZekGetUserString("ZekFrameWidth", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "800");
  DOS_Find_Record record;
  // The planted ZekUser.ini.new does not match, because the pattern asks for a further dot before
  // "new".
  EXPECT_EQ(DOSFindFirst((dir.path() + "/ZekUser.ini.*.new").c_str(), &record), 0);
  DOSFindClose(&record);
}

TEST(ZekHelpTest, TopicsAreFoundAndMissingOnesSaySo) {
  Temp_Dir dir;
  ASSERT_TRUE(Write_File_Bytes(dir.file("TLX.HLP"), "[tlxh_register1]\n"
                                                    "Erste Seite\n"
                                                    "\n"
                                                    "[USER_COMMENT]\n"
                                                    "Kommentar\n"));
  int quiet = ZekGetQuietMode();
  // In quiet mode the messages are kept in a log, where the test can read them. The former mode is
  // put back at the end, since it is shared by all tests of the program.
  ZekSetQuietMode(1);
  EXPECT_EQ(Init_Helpview(dir.path().c_str(), "TLX.HLP"), 1);
  EXPECT_EQ(Helpview("tlxh_register1"), 1);
  EXPECT_EQ(Helpview("USER_COMMENT"), 1);
  // A null topic asks for the table of contents.
  EXPECT_EQ(Helpview(nullptr), 1);

  // A topic the file lacks, and a file that is missing or no regular file
  // (a FIFO is never waited on), are told in a box.
  ZekClearMessageLog();
  EXPECT_EQ(Helpview("tlxh_register9"), 0);
  EXPECT_STREQ(ZekGetMessageLog(), "Das Thema tlxh_register9 fehlt in der Hilfedatei TLX.HLP.");

  // Opening a FIFO for reading normally blocks until a writer comes. No writer exists here, so a
  // plain open would hang the test.
  ASSERT_EQ(mkfifo(dir.file("FIFO.HLP").c_str(), 0600), 0);
  for (const char *name : {"MISSING.HLP", "FIFO.HLP"}) {
    SCOPED_TRACE(name);
    Init_Helpview(dir.path().c_str(), name);
    // Cleared after Init_Helpview, so that the log holds only what Helpview itself reports.
    ZekClearMessageLog();
    EXPECT_EQ(Helpview("tlxh_register1"), 0);
    EXPECT_EQ(std::string(ZekGetMessageLog()),
              std::string("Die Hilfedatei ") + name + " kann nicht gelesen werden.");
  }
  ZekClearMessageLog();
  ZekSetQuietMode(quiet);
}

// Without quiet mode and without a window the box goes to standard error,
// with its title.
TEST(ZekHelpTest, MissingHelpFileIsToldOnStandardErrorWithoutAWindow) {
  Temp_Dir dir;
  const int quiet = ZekGetQuietMode();
  ZekSetQuietMode(0);
  // Gives 0 for the missing file but still keeps its name, which Helpview then puts into the
  // message.
  EXPECT_EQ(Init_Helpview(dir.path().c_str(), "ZAVU_153.HLP"), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Helpview("tlxh_register1"), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "[Hilfe]\nDie Hilfedatei ZAVU_153.HLP kann nicht gelesen werden.\n");
  ZekClearMessageLog();
  ZekSetQuietMode(quiet);
}

// A back end that stands for a window: help then comes in a box, which
// the test records instead of drawing it.
int Stand_In_Open(int, int) {
  return 1;
}
void Stand_In_Close(void) {}
void Stand_In_Present(int, int, int, int) {}
// Every request for an event is answered at once with a close, so a loop that waits for the user
// ends instead of hanging.
int Stand_In_Next_Event(Zek_Raw_Event *event, int) {
  *event = Zek_Raw_Event{};
  event->kind = ZEK_RAW_CLOSE;
  return 1;
}
void Stand_In_Title(const char *) {}
void Stand_In_Cursor(int) {}
void Stand_In_Warp(int, int) {}
// The functions are matched to the members by position, so their order here must follow that of
// Zek_Backend.
const Zek_Backend Stand_In_Window = {"window",         Stand_In_Open,       Stand_In_Close,
                                     Stand_In_Present, Stand_In_Next_Event, Stand_In_Title,
                                     Stand_In_Cursor,  Stand_In_Warp};

struct Help_Box {
  std::string title;
  std::vector<std::string> lines;
};
std::vector<Help_Box> Help_Boxes;
// Copies title and lines into strings of its own, so the records stay valid whatever becomes of
// the box after the call. A null title is recorded as an empty one.
int Record_Help_Box(const Zek_Message_Box *box) {
  Help_Box shown = {box->title ? box->title : "", {}};
  for (int i = 0; i < box->count; i++) shown.lines.push_back(box->lines[i]);
  Help_Boxes.push_back(shown);
  return 1;
}

// The box of a topic is titled with the topic's heading, its first line,
// never with the topic's name, and shows the lines after the heading; a
// topic without lines is titled "Hilfe"; the contents list the headings.
// The help files of the modes name their topics so.
TEST(ZekHelpTest, HelpBoxesAreTitledWithTheTopicsHeading) {
  Temp_Dir dir;
  // The line before the first topic belongs to none and must not appear. Blank lines around a
  // topic's text are dropped, and "leer" consists of nothing else.
  ASSERT_TRUE(Write_File_Bytes(dir.file("TLX.HLP"), "Hilfe zu TLX\n"
                                                    "[tlxh_register1]\n"
                                                    "\n"
                                                    "Register 1: Einstellungen\n"
                                                    "Erste Zeile\n"
                                                    "Zweite Zeile\n"
                                                    "\n"
                                                    "[leer]\n"
                                                    "\n"));
  // The running frame is closed before the back end changes, and Init_Grafik_Mode then opens the
  // new one.
  Exit_Grafik_Mode();
  Zek_Select_Backend(&Stand_In_Window);
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  const Zek_Message_Box_Function kept = Zek_Message_Box_Hook;
  Zek_Message_Box_Hook = Record_Help_Box;
  Help_Boxes.clear();
  ASSERT_EQ(Init_Helpview(dir.path().c_str(), "TLX.HLP"), 1);
  EXPECT_EQ(Helpview("tlxh_register1"), 1);
  EXPECT_EQ(Helpview("leer"), 1);
  EXPECT_EQ(Helpview(nullptr), 1);
  const std::string modes = std::string(TRELIX_ENV_DIR) + "/DRAM";
  for (const char *file : {"ZAVU_153.HLP", "ZAVU_154.HLP", "ZAVU_161.HLP", "ZAVU_165.HLP"}) {
    ASSERT_EQ(Init_Helpview(modes.c_str(), file), 1) << file;
    EXPECT_EQ(Helpview("tlxg_ausdruck"), 1) << file;
    EXPECT_EQ(Helpview("tlxh_register5"), 1) << file;
  }
  // Everything shared is put back before the recorded boxes are checked, so a failed check leaves
  // neither hook nor back end behind. The empty names also detach the help from the temporary
  // folder, which is about to vanish.
  Zek_Message_Box_Hook = kept;
  Init_Helpview("", "");
  Exit_Grafik_Mode();
  Zek_Select_Backend(nullptr);

  // Three boxes come from TLX.HLP and two from each of the four mode files, 3 + 4 * 2 = 11. As an
  // ASSERT this also guards the indexing below.
  ASSERT_EQ(Help_Boxes.size(), 11u);
  EXPECT_EQ(Help_Boxes[0].title, "Register 1: Einstellungen");
  EXPECT_EQ(Help_Boxes[0].lines, (std::vector<std::string>{"Erste Zeile", "Zweite Zeile"}));
  EXPECT_EQ(Help_Boxes[1].title, "Hilfe");
  EXPECT_TRUE(Help_Boxes[1].lines.empty());
  EXPECT_EQ(Help_Boxes[2].title, "Inhalt");
  // The contents show the heading of a topic, or its name when it has no lines, as with "leer".
  EXPECT_EQ(Help_Boxes[2].lines, (std::vector<std::string>{"Register 1: Einstellungen", "leer"}));
  // From index 3 the boxes come in pairs, one pair a file: the printing topic at 3, 5, 7 and 9,
  // and register 5 right after it.
  for (size_t i = 3; i < Help_Boxes.size(); i += 2) {
    EXPECT_EQ(Help_Boxes[i].title, "Ausdrucksteuerung");
    EXPECT_EQ(Help_Boxes[i + 1].title, "Register 5: Ergebnisse");
  }
}

TEST(ZekClipboardTest, CopiesAreBoundedAndLineEndsBecomeNewlines) {
  EXPECT_EQ(ZekSetClipboardText(nullptr), 0);
  // A carriage return with its newline counts as one line end, and so does a lone carriage return:
  // 7 characters go in and 6 come out.
  ASSERT_EQ(ZekSetClipboardText("a\r\nb\rc\n"), 1);
  char buffer[16];
  EXPECT_EQ(ZekGetClipboardText(buffer, sizeof buffer), 6);
  EXPECT_STREQ(buffer, "a\nb\nc\n");
  char small[3] = {'x', 'x', 'x'};
  // The result counts the characters copied without the terminator: a buffer of 3 takes "a" and
  // the newline. With size 0 there is no room even for the terminator, and the result is 0.
  EXPECT_EQ(ZekGetClipboardText(small, sizeof small), 2);
  EXPECT_STREQ(small, "a\n");
  EXPECT_EQ(ZekGetClipboardText(small, 0), 0);
}

} // namespace
