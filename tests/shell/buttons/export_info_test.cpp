#include "shell/buttons/export_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/zekgui.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "widgets/viewarea.h"
#include "zeklib/basepath.h"

namespace {

// The position's files in a private folder as POS_05.*, and a view area for
// the info dialog's text.
class ExportInfoTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    std::memcpy(saved_suffix_, Input_File_Suffix, sizeof saved_suffix_);
    std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_05.INP");
    Set_Base_Path((dir_.path() + "/POS").c_str());
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 800, 600, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    area = Create_Scrollable_View_Area(10, 40, 790, 590, 0, 1);
    ASSERT_GE(area, 0);
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area);
    Exit_Prop_Sheets();
    Set_Base_Path("");
    std::memcpy(Input_File_Suffix, saved_suffix_, sizeof saved_suffix_);
    Modal_Test::TearDown();
  }
  std::vector<const Scrollable_View_Item *> Texts() const {
    std::vector<const Scrollable_View_Item *> items;
    for (const Scrollable_View_Item *it = Get_Scrollable_View_Area(area)->first_item; it;
         it = it->next)
      if (it->kind == SVI_TEXT) items.push_back(it);
    return items;
  }
  std::string Log() const { return dir_.file("POS_05.EXP"); }

  int area = -1;
  Temp_Dir dir_;
  char saved_suffix_[FILE_SUFFIX_MAX];
};

TEST_F(ExportInfoTest, WithoutALogNothingIsCountedOrDrawn) {
  EXPECT_EQ(Open_Export_Info_File(0, 1), nullptr);
  EXPECT_EQ(Count_Export_Info_Lines(), 0);
  int y = 20;
  Clear_Scrollable_View_Area(area);
  Draw_Export_Info_Text(area, 20, &y, nullptr);
  EXPECT_EQ(y, 20);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(Open_Export_Info_File(1, 0), nullptr); // deleting no log is harmless
}

TEST_F(ExportInfoTest, AppendedLinesAreCountedShownAndDeleted) {
  const std::string long_line(250, 'x');
  for (const char *part : {"Zek-Export-Bauteil: Rahmen 3\n", "Kontrollpunkt: Knoten 12\n"}) {
    FILE *f = Open_Export_Info_File(0, 0);
    ASSERT_NE(f, nullptr);
    std::fputs(part, f);
    std::fclose(f);
  }
  FILE *f = Open_Export_Info_File(0, 0);
  ASSERT_NE(f, nullptr);
  std::fputs("\n", f);
  std::fputs((long_line + "\n").c_str(), f);
  std::fclose(f);
  EXPECT_EQ(Read_File_Bytes(Log()),
            "Zek-Export-Bauteil: Rahmen 3\nKontrollpunkt: Knoten 12\n\n" + long_line + "\n");
  // Three lines and a line of 250 characters in two pieces.
  EXPECT_EQ(Count_Export_Info_Lines(), 5);

  int y = 20;
  Clear_Scrollable_View_Area(area);
  Draw_Export_Info_Text(area, 20, &y, nullptr);
  EXPECT_EQ(y, 20 + 22 + 5 * 18);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 5u); // the empty line only advances y
  EXPECT_STREQ(texts[0]->text, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:");
  EXPECT_EQ(texts[0]->y1, 20);
  EXPECT_STREQ(texts[1]->text, "Zek-Export-Bauteil: Rahmen 3");
  EXPECT_EQ(texts[1]->y1, 42);
  EXPECT_EQ(texts[1]->x1, 20);
  EXPECT_STREQ(texts[2]->text, "Kontrollpunkt: Knoten 12");
  EXPECT_EQ(texts[2]->y1, 60);
  // No character of the long line is lost between its pieces.
  EXPECT_EQ(std::string(texts[3]->text) + texts[4]->text, long_line);
  EXPECT_EQ(texts[3]->y1, 96);

  EXPECT_EQ(Open_Export_Info_File(1, 0), nullptr);
  FILE *gone = std::fopen(Log().c_str(), "r");
  EXPECT_EQ(gone, nullptr);
  if (gone) std::fclose(gone);
  EXPECT_EQ(Count_Export_Info_Lines(), 0);
}

// The imports append to the log itself, never through a link planted in its
// place or into a folder of its name; the import then goes on without a log.
TEST_F(ExportInfoTest, LogIsNeverAppendedToThroughALink) {
  Temp_Dir home;
  const std::string notes = home.file("notes.txt");
  ASSERT_TRUE(Write_File_Bytes(notes, "meine Notizen\n"));
  ASSERT_EQ(symlink(notes.c_str(), Log().c_str()), 0);
  EXPECT_EQ(Open_Export_Info_File(0, 0), nullptr);
  EXPECT_EQ(Read_File_Bytes(notes), "meine Notizen\n");
  struct stat info {};
  ASSERT_EQ(lstat(Log().c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));

  ASSERT_EQ(std::remove(Log().c_str()), 0);
  ASSERT_EQ(mkdir(Log().c_str(), 0700), 0);
  EXPECT_EQ(Open_Export_Info_File(0, 0), nullptr);
  ASSERT_EQ(rmdir(Log().c_str()), 0);

  // A log that is a plain file again takes the next lines.
  ASSERT_TRUE(Write_File_Bytes(Log(), "Import 1\n"));
  FILE *f = Open_Export_Info_File(0, 0);
  ASSERT_NE(f, nullptr);
  std::fputs("Import 2\n", f);
  std::fclose(f);
  EXPECT_EQ(Read_File_Bytes(Log()), "Import 1\nImport 2\n");
}

} // namespace

namespace {

TEST(ForceImportSources, HintNamesTheThreeProgramsOneALine) {
  const std::string text =
      "Schnittgrößenimport aus\nKastry² (2D-Rahmen)\nBolmar² (3D-Stabtragwerk)\n"
      "Ventik (Durchlaufträger)";
  const char *hint = Get_Force_Import_Sources_Text();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(std::string(hint), text);
  // A caller that changes its copy gets the text again on the next call.
  const_cast<char *>(hint)[0] = 'X';
  EXPECT_EQ(std::string(Get_Force_Import_Sources_Text()), text);
}

} // namespace
