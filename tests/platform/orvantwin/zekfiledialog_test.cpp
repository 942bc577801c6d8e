// The environment's file dialog without a display: the event script's
// "file" steps answer it, the request is kept, and a drive as start folder
// stands for the current directory.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <unistd.h>

#include "modal_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

namespace {

using ZekFileDialogTest = Headless_Script_Test;

std::string Current_Directory() {
  char cwd[PATH_MAX];
  return getcwd(cwd, sizeof cwd) ? cwd : "";
}

TEST_F(ZekFileDialogTest, ScriptStepsAnswerInOrder) {
  ASSERT_EQ(Zek_Load_Event_Script_Text("file \"/tmp/a b.txt\"\n"
                                       "file cancel\n"
                                       "file \"cancel\"\n"),
            1);
  InitZekGetFileNameEx("Dateiname", "C:\\", "alle Dateien (*.*)");
  const char *name = ZekGetFileNameEx(4105);
  ASSERT_TRUE(name);
  EXPECT_STREQ(name, "/tmp/a b.txt");
  EXPECT_EQ(ZekGetFileNameEx(8196), nullptr);
  // A quoted word is a name, even this one.
  name = ZekGetFileNameEx(4105);
  ASSERT_TRUE(name);
  EXPECT_STREQ(name, "cancel");
  // Nothing queued: cancelled.
  EXPECT_EQ(ZekGetFileNameEx(4105), nullptr);

  const Zek_File_Dialog_Request *request = Zek_Last_File_Dialog_Request();
  EXPECT_EQ(request->title, "Dateiname");
  EXPECT_EQ(request->start_folder, "C:\\");
  EXPECT_EQ(request->folder, Current_Directory());
  EXPECT_EQ(request->filter, "alle Dateien (*.*)");
  EXPECT_EQ(request->flags, 4105);
}

// A file step waits behind the events written before it.
TEST_F(ZekFileDialogTest, StepAfterAnEventIsNotTakenEarly) {
  ASSERT_EQ(Zek_Load_Event_Script_Text("key Enter\nfile \"x.txt\"\n"), 1);
  EXPECT_EQ(ZekGetFileNameEx(4105), nullptr);
  Zek_Raw_Event event;
  ASSERT_EQ(Zek_Headless_Backend()->next_event(&event, -1), 1);
  EXPECT_EQ(event.kind, ZEK_RAW_KEY);
  const char *name = ZekGetFileNameEx(4105);
  ASSERT_TRUE(name);
  EXPECT_STREQ(name, "x.txt");
}

TEST_F(ZekFileDialogTest, StartFolders) {
  const std::string cwd = Current_Directory();
  const struct {
    const char *given;
    std::string folder;
  } cases[] = {{"C:\\", cwd},
               {"d:\\daten\\lasten\\", cwd + "/daten/lasten/"},
               {"C:", cwd},
               {"/home/user/lasten/", "/home/user/lasten/"},
               {"lasten\\neu\\", "lasten/neu/"}};
  for (const auto &c : cases) {
    InitZekGetFileNameEx("Dateiname", c.given, "alle Dateien (*.*)");
    EXPECT_EQ(Zek_Last_File_Dialog_Request()->folder, c.folder) << c.given;
  }
}

// A "file" line without a quoted name or "cancel" is no step.
TEST_F(ZekFileDialogTest, BadFileLinesAreSkipped) {
  testing::internal::CaptureStderr();
  ASSERT_EQ(Zek_Load_Event_Script_Text("file\nfile name.txt\nfile \"a\" \"b\"\n"), 1);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("event script 1: cannot read"), std::string::npos);
  EXPECT_NE(errors.find("event script 2: cannot read"), std::string::npos);
  EXPECT_NE(errors.find("event script 3: cannot read"), std::string::npos);
  EXPECT_EQ(ZekGetFileNameEx(4105), nullptr);
}

} // namespace
