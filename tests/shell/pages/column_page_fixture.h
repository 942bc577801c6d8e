// Fixture of the column-page tests: a fixture joint read as a product mode
// does it, the column page (or the right connection page) built into a view
// area of a headless 1024 x 768 main sheet as the wrapper of its register
// builds it (x 10, y 20, row steps 22 and 18, width 983), the editing loop's
// one-edit cycle (handle the click or
// the typed value, build the page once more, pages to model, derive, model
// to pages, build again) and the lookups of the items the page added.
#ifndef TESTS_SHELL_PAGES_COLUMN_PAGE_FIXTURE_H
#define TESTS_SHELL_PAGES_COLUMN_PAGE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "material/bolt_input.h"
#include "material/steel_grade_input.h"
#include "platform/orvantwin/modal_test_util.h"
#include "shell/pages/column_page.h"
#include "shell/pages/connection_page.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/profile/profile_panel.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

class ColumnPageTest : public JointTest {
protected:
  // The page area of the main window.
  enum { AREA_EVENT = 100, AREA_X1 = 9, AREA_Y1 = 55, AREA_X2 = 1010, AREA_Y2 = 754 };
  enum { PAGE_X = 10, PAGE_Y = 20, LINE_STEP = 22, PARAGRAPH_STEP = 18, PAGE_WIDTH = 983 };

  void SetUp() override {
    JointTest::SetUp();
    ASSERT_TRUE(Modal_Test_Start());
    Reset_Profile_Panel_State();
    Init_UI_Palette();
    Set_Settings_Hint_Flag(1);
    Page_State = Joint_Page_State{};
    Set_Nonframe_Main_Sheet();
  }
  void TearDown() override {
    if (area_ >= 0) Remove_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    Modal_Test_Finish();
    Reset_Profile_Panel_State();
    Set_Settings_Hint_Flag(1);
    Page_State = Joint_Page_State{};
    JointTest::TearDown();
  }

  // The fixture joint, read as the mode reads it and unpacked for the pages.
  void Open(const char *name, int application) {
    Read_Fixture(name, application);
    if (HasFatalFailure()) return;
    application_ = application;
    Joint_Model_To_Pages(model);
  }
  // The variant hints the wrapper passes: always in mode 154, in mode 153
  // for frame corners and T-joints.
  int Variant_Hints() const {
    const int c = model->Geometry.Configuration;
    return application_ == 154 || c == JOINT_FRAME_CORNER || c == JOINT_T_JOINT;
  }

  // One page build as the wrapper makes it.
  int Build() {
    Clear_Scrollable_View_Area(area_);
    Reset_Item_Color_Cells();
    Set_Profile_Panel_Index(connection_page_ ? 3 : 0);
    Set_Steel_Grade_Input_Slot(connection_page_ ? 8 : 0);
    Set_Bolt_Input_Slot(0);
    int y = PAGE_Y;
    const int result =
        connection_page_
            ? Fill_Connection_Page(&model->Geometry, SIDE_RIGHT, area_, PAGE_X, &y, LINE_STEP,
                                   PARAGRAPH_STEP, PAGE_WIDTH, 1, Variant_Hints(), 0,
                                   model->Further_Settings, model->Show_Graphics)
            : Fill_Column_Page(&model->Geometry, area_, PAGE_X, &y, LINE_STEP, PARAGRAPH_STEP,
                               PAGE_WIDTH, 1, Variant_Hints(), splice_option_,
                               model->Further_Settings);
    EXPECT_EQ(result, y);
    Finish_Scrollable_View_Area(area_);
    return result;
  }
  // Pages to model, derivation, model to pages.
  void Cycle() {
    Pages_To_Joint_Model(model);
    Derive_Joint_Model(model);
    Joint_Model_To_Pages(model);
  }
  // The loop's one edit after the script: the area handles the sheet's
  // event; on a change the page is built once more, the cycle runs and the
  // next pass builds the page again. The area's result.
  int Edit(const std::string &script) {
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    const int changed = Handle_Scrollable_View_Area_Event(area_);
    if (changed) {
      Build();
      Cycle();
    }
    Build();
    return changed;
  }
  // The screen point of the content point (x, y), the area scrolled so
  // that the point lies inside its window.
  std::string Screen_Point(int x, int y) {
    Scroll_Scrollable_View_Area_to_Rect(area_, 0, y - 60, 10, y + 60);
    int sx = 0, sy = 0;
    Get_Scrollable_View_Area_Scroll_Pos(area_, &sx, &sy);
    return std::to_string(AREA_X1 + x - sx) + " " + std::to_string(AREA_Y1 + y - sy);
  }
  // A click on the content point (x, y) of the page, through the loop.
  int Click(int x, int y) {
    const std::string at = Screen_Point(x, y);
    return Edit("press " + at + "\nrelease " + at + "\nwait 20\n");
  }
  // A click on the check box or radio button bound to the variable (with
  // the value for a radio button); -1 when the page has none.
  int Click_Item(const void *variable, int value = -1) {
    const Scrollable_View_Item *item = Button(variable, value);
    if (!item) return -1;
    return Click(item->x1 - 14, item->y1 - 4);
  }
  // The text typed into the field bound to the variable and confirmed; -1
  // when the page has no such field.
  int Type_Into(const double *variable, const std::string &text) {
    const Scrollable_View_Item *field = Field(variable);
    if (!field) return -1;
    const std::string at = Screen_Point(field->x1 + 5, field->y1 - 4);
    return Edit("press " + at + "\nrelease " + at + "\nwait 20\ntext \"" + text + "\"\nkey Down\n");
  }

  std::vector<const Scrollable_View_Item *> Items(int kind) const {
    return View_Area_Items(area_, kind);
  }
  const Scrollable_View_Item *Text(const std::string &text, int from_y = -100000) const {
    for (const Scrollable_View_Item *i : Items(SVI_TEXT))
      if (text == i->text && i->y1 >= from_y) return i;
    return nullptr;
  }
  bool Has_Text(const std::string &text, int from_y = -100000) const {
    return Text(text, from_y) != nullptr;
  }
  int Count_Text(const std::string &text) const { return View_Area_Count_Texts(area_, text); }
  const Scrollable_View_Item *Field(const void *variable) const {
    for (const Scrollable_View_Item *i : Items(SVI_FLOAT_FIELD))
      if (i->number == variable) return i;
    return nullptr;
  }
  bool Has_Field(const void *variable) const { return Field(variable) != nullptr; }
  // The dimensions of a plate that have fields on the page: "t", "tb", "tbl" ...
  std::string Fields(const Plate_Record &plate) const {
    std::string shown;
    if (Has_Field(&plate.t)) shown += "t";
    if (Has_Field(&plate.b)) shown += "b";
    if (Has_Field(&plate.l)) shown += "l";
    return shown;
  }
  // Whether the plate's own steel grade input is on the page.
  bool Has_Grade(const Plate_Record &plate) const {
    return Button(&plate.material.user_defined) != nullptr;
  }
  // The check box bound to the variable, or the radio button bound to it
  // with the value.
  const Scrollable_View_Item *Button(const void *variable, int value = -1) const {
    for (const Scrollable_View_Item *i : Items(0)) {
      if (i->kind == SVI_CHECK_BOX && i->variable == variable && value < 0) return i;
      if (i->kind == SVI_RADIO_BUTTON && i->variable == variable && i->value == value) return i;
    }
    return nullptr;
  }
  const Scrollable_View_Item *Labelled(int kind, const std::string &label) const {
    for (const Scrollable_View_Item *i : Items(kind))
      if (i->text && label == i->text) return i;
    return nullptr;
  }
  // The picture items (draw functions) in the order of the page.
  std::vector<const Scrollable_View_Item *> Pictures() const { return Items(SVI_DRAW_FUNCTION); }

  Joint_Geometry_Block &G() { return model->Geometry; }
  Column_Part &Column() { return model->Geometry.Column; }
  Connection_Side &Side(int s) { return model->Geometry.Side[s]; }

  int area_ = -1;
  int application_ = 153;
  int splice_option_ = 0;
  // Register 3 (the right connection page) in place of register 2.
  int connection_page_ = 0;

private:
  // The full-screen main sheet without frame, its page area with the
  // escape area that reports its events.
  void Set_Nonframe_Main_Sheet() {
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(AREA_X1, AREA_Y1, 1024 - 26, 768 - 26, 1, AREA_EVENT);
    area_ = Create_Scrollable_View_Area(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 1, 1);
    ASSERT_GE(area_, 0);
    Finish_Scrollable_View_Area(area_);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
  }
  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env no_script_{"ZEK_EVENT_SCRIPT", nullptr};
};

#endif
