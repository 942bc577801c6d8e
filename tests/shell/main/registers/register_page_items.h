// What the tests of the internal-forces and results pages share: a page
// area on the headless 1024 x 768 frame in the place the main window gives
// it, the edited model read from a fixture joint as the given product mode
// reads it, and the items a build added, in their order.
#ifndef TESTS_SHELL_MAIN_REGISTERS_REGISTER_PAGE_ITEMS_H
#define TESTS_SHELL_MAIN_REGISTERS_REGISTER_PAGE_ITEMS_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "common/test_util.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/actbutton.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "zeklib/zekmode.h"

namespace register_page_items {

const std::string Env_Dir = std::string(TRELIX_ENV_DIR);
const std::string Joints = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints/";
const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";

// A text item as the page placed it: for a right-aligned text x is its
// right end.
struct Page_Text {
  int x, y;
  std::string text;
  int font;
  int bold;
  int colour;
  int right_aligned;
};

inline int Text_Width(const char *text, int font) {
  Pop_RFont(font);
  const int w = Get_Text_Width(text);
  Push_RFont();
  return w;
}

class Register_Page_Test : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    quiet_ = ZekGetQuietMode();
    ZekSetQuietMode(1);
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    // The page area of the main window.
    area = Create_Scrollable_View_Area(9, 55, 1010, 754, 1, 1);
    ASSERT_GE(area, 0);
    Reset_Act_Buttons();
    Free_Joint_Model(&Current_Joint_Model);
    Init_Joint_Model(&Current_Joint_Model);
  }
  void TearDown() override {
    // The load editor keeps its table between builds: none stays for the
    // next test.
    Take_Over_Load_Table(&Current_Joint_Model.Loads);
    Remove_Scrollable_View_Area(area);
    Exit_Prop_Sheets();
    Free_Joint_Model(&Current_Joint_Model);
    Init_Joint_Model(&Current_Joint_Model);
    Reset_Act_Buttons();
    if (annex_read_) Reset_NAD_Module();
    ZekSetQuietMode(quiet_);
    Modal_Test::TearDown();
  }
  void Use_Application(int application) {
    // The old setting goes back first, then the new one is set.
    application_.reset();
    application_.reset(
        new Scoped_Env("ZEK_APPLICATION_NUMBER", std::to_string(application).c_str()));
    Set_Thermal_Layer_Approvals(application);
  }
  // The fixture joint (tests/fixtures/joints, or examples/ with an
  // example's name) as the edited model, read as the product mode reads it;
  // with_annex also makes the file's national annex active, as the program
  // does.
  void Read(const std::string &path, int application, bool with_annex = false) {
    Use_Application(application);
    Take_Over_Load_Table(&Current_Joint_Model.Loads);
    Free_Joint_Model(&Current_Joint_Model);
    Init_Joint_Model(&Current_Joint_Model);
    FILE *file = fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr) << path;
    const int refresh = Refresh_Mode;
    Refresh_Mode = 1;
    const int read = Read_Joint_Data(file, &Current_Joint_Model);
    if (read == JOINT_READ_OK && with_annex) {
      Read_ACTIV_NADNAME(file);
      annex_read_ = true;
    }
    Refresh_Mode = refresh;
    fclose(file);
    ASSERT_EQ(read, JOINT_READ_OK) << path;
  }
  std::vector<const Scrollable_View_Item *> Items(int kind = 0) const {
    return View_Area_Items(area, kind);
  }
  std::vector<Page_Text> Texts() const {
    std::vector<Page_Text> texts;
    for (const Scrollable_View_Item *it : Items(SVI_TEXT)) {
      Page_Text t;
      t.right_aligned = it->extra == 1;
      t.x = it->x1 + (t.right_aligned ? Text_Width(it->text, it->font) : 0);
      t.y = it->y1;
      t.text = it->text;
      t.font = it->font;
      t.bold = it->x2 == SVA_STYLE_BOLD;
      t.colour = it->colour;
      texts.push_back(t);
    }
    return texts;
  }
  // The texts of the line at y, left to right as they were added.
  std::vector<std::string> Line_Texts(int y) const {
    std::vector<std::string> line;
    for (const Page_Text &t : Texts())
      if (t.y == y) line.push_back(t.text);
    return line;
  }
  // The first text item with the text, or null.
  std::unique_ptr<Page_Text> Find_Text(const std::string &text) const {
    for (const Page_Text &t : Texts())
      if (t.text == text) return std::unique_ptr<Page_Text>(new Page_Text(t));
    return nullptr;
  }
  int Count_Text(const std::string &text) const {
    int n = 0;
    for (const Page_Text &t : Texts()) n += t.text == text;
    return n;
  }
  // The act buttons as their pictures.
  std::vector<const Scrollable_View_Item *> Act_Buttons() const {
    std::vector<const Scrollable_View_Item *> buttons;
    for (const Scrollable_View_Item *it : Items(SVI_PICTURE))
      if (std::string(it->text) == "act_but.bmp") buttons.push_back(it);
    return buttons;
  }

  int area = -1;
  Scoped_Env exec_{"EXEC", (Env_Dir + "/EXEC").c_str()};
  Scoped_Env data_{"DATA", (Env_Dir + "/DATA").c_str()};
  Temp_Dir dram_dir_;
  Scoped_Env dram_{"DRAM", dram_dir_.path().c_str()};
  std::unique_ptr<Scoped_Env> application_;
  int quiet_ = 0;
  bool annex_read_ = false;
};

// A point inside the click area of a check box or radio button at (x, y) of
// the main window's page area, and of an act button with its label at
// (x, y), as the event script clicks them.
inline std::string Click_Label(int x, int y) {
  return "click " + std::to_string(9 + x + 5) + " " + std::to_string(55 + y - 4) + "\n";
}
inline std::string Click_Act_Button(int x, int y) {
  return "click " + std::to_string(9 + x + 5) + " " + std::to_string(55 + y - 3) + "\n";
}

inline bool Copy_Program(const std::string &from, const std::string &to) {
  return Write_File_Bytes(to, Read_File_Bytes(from)) && chmod(to.c_str(), 0755) == 0;
}

// The joint of a data file as the program reads it (refresh mode, no
// boxes); the caller frees it.
inline Joint_Model *Read_Saved_Joint(const std::string &path) {
  Joint_Model *model = new Joint_Model{};
  Init_Joint_Model(model);
  FILE *file = fopen(path.c_str(), "r");
  EXPECT_NE(file, nullptr) << path;
  if (file) {
    const int refresh = Refresh_Mode;
    Refresh_Mode = 1;
    EXPECT_EQ(Read_Joint_Data(file, model), JOINT_READ_OK) << path;
    Refresh_Mode = refresh;
    fclose(file);
  }
  return model;
}

} // namespace register_page_items

#endif
