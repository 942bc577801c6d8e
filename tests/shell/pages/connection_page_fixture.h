// The connection page on a headless 1024 x 768 sheet, built as the
// register wrappers build it: a fixture joint read as its product mode
// reads it, unpacked into the pages, the page built into the page area of
// the main window, clicks and typed values played through the sheet and
// the area, then the page built once more and the edit cycle run.
#ifndef TESTS_SHELL_PAGES_CONNECTION_PAGE_FIXTURE_H
#define TESTS_SHELL_PAGES_CONNECTION_PAGE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "material/bolt_input.h"
#include "material/steel_grade_input.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/buttons/actbutton.h"
#include "shell/main/registers/settings_requests.h"
#include "shell/pages/connection_page.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/profile/profile_panel.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

class ConnectionPageTest : public JointTest {
protected:
  // The page area of the main window and the event of its escape area.
  enum { AREA_X1 = 9, AREA_Y1 = 55, AREA_X2 = 1010, AREA_Y2 = 754, PAGE_EVENT = 100 };
  // What the wrappers pass: x 10, y 20 below the top, width X - 40.
  enum { PAGE_X = 10, PAGE_Y = 20, PAGE_WIDTH = 1023 - 40 };

  void SetUp() override {
    JointTest::SetUp();
    ASSERT_TRUE(Modal_Test_Start());
    Init_UI_Palette();
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(AREA_X1, AREA_Y1, 1023 - 26, 767 - 26, 1, PAGE_EVENT);
    area = Create_Scrollable_View_Area(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 1, 1);
    ASSERT_GE(area, 0);
    Finish_Scrollable_View_Area(area);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
    Reset_Page_Markers();
    Copy_From_Left = Copy_From_Right = 0;
    Reset_Act_Buttons();
    Reset_Profile_Panel_State();
    Reset_Bolt_Input_Lists();
    Reset_Steel_Grade_Input_Lists();
    Set_Settings_Hint_Flag(1);
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test_Finish();
    Reset_Profile_Panel_State();
    JointTest::TearDown();
  }

  // The fixture joint as its mode opens it at the start of a run: the page
  // state afresh, the joint read, the edit cycle once.
  void Open(const char *fixture, int application) {
    Reset_Page_Markers();
    Copy_From_Left = Copy_From_Right = 0;
    Read_Fixture(fixture, application);
    application_ = application;
    Joint_Model_To_Pages(model);
    Cycle();
  }
  // Pages to model, derivation, model to pages and the requests of the
  // connection pages, as after every edit of register 3 or 6.
  void Cycle() {
    Pages_To_Joint_Model(model);
    Derive_Joint_Model(model);
    Joint_Model_To_Pages(model);
    Apply_Settings_Page_Requests(model);
  }

  // The page of the side with the arguments of the wrappers: the variant
  // hints in mode 154 and for frame corners and T-joints in mode 153, the
  // page type by the mode and the connection, the model's switches.
  void Build(int side) {
    side_ = side;
    const Joint_Geometry_Block &g = model->Geometry;
    int hints = 0, type = CONNECTION_PAGE_ORDINARY;
    if (application_ == 154) hints = 1;
    if (application_ == 153 &&
        (g.Configuration == JOINT_FRAME_CORNER || g.Configuration == JOINT_T_JOINT))
      hints = 1;
    if (application_ == 161) type = CONNECTION_PAGE_THERMAL_SPLICE;
    if (application_ == 165) type = CONNECTION_PAGE_COVER_PLATES;
    if (application_ == 153 && g.Configuration == JOINT_BEAM_SPLICE &&
        g.Right_Side().Connection_Kind == CONNECTION_COVER_PLATES && side == SIDE_RIGHT)
      type = CONNECTION_PAGE_COVER_PLATES;
    Build_With(side, hints, type,
               separate_graphics >= 0 ? separate_graphics : model->Show_Graphics);
  }
  void Build_With(int side, int hints, int type, int separate) {
    Clear_Scrollable_View_Area(area);
    Reset_Item_Color_Cells();
    Set_Profile_Panel_Index(side == SIDE_LEFT ? 4 : 3);
    Set_Steel_Grade_Input_Slot(side == SIDE_LEFT ? 10 : 8);
    Set_Bolt_Input_Slot(side == SIDE_LEFT ? 2 : 0);
    int y = PAGE_Y;
    bottom = Fill_Connection_Page(&model->Geometry, side, area, PAGE_X, &y, 22, 18, PAGE_WIDTH, 1,
                                  hints, type, model->Further_Settings, separate);
    Finish_Scrollable_View_Area(area);
  }

  // One edit as the editing loop runs it: the click (and what follows it)
  // through the sheet and the area, the page once more, the edit cycle, the
  // page as the next pass shows it. Returns whether the area saw a change.
  int Play(int x, int y, const std::string &more = "") {
    const std::string at = std::to_string(AREA_X1 + x) + " " + std::to_string(AREA_Y1 + y);
    const std::string script = "press " + at + "\nrelease " + at + "\nwait 20\n" + more;
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), PAGE_EVENT);
    const int changed = Handle_Scrollable_View_Area_Event(area);
    if (!changed) return 0;
    Build(side_);
    Cycle();
    Build(side_);
    return changed;
  }

  std::vector<const Scrollable_View_Item *> Items(int kind) const {
    return View_Area_Items(area, kind);
  }
  // The item of a label: a text, check box or radio button.
  const Scrollable_View_Item *Labelled(const std::string &label) const {
    for (const Scrollable_View_Item *i = Get_Scrollable_View_Area(area)->first_item; i; i = i->next)
      if ((i->kind == SVI_TEXT || i->kind == SVI_CHECK_BOX || i->kind == SVI_RADIO_BUTTON) &&
          i->text && label == i->text)
        return i;
    return nullptr;
  }
  bool Shows(const std::string &label) const { return Labelled(label) != nullptr; }
  // The number or choice field bound to the variable.
  const Scrollable_View_Item *Field(const void *variable) const {
    for (const Scrollable_View_Item *i = Get_Scrollable_View_Area(area)->first_item; i;
         i = i->next) {
      if (i->kind == SVI_FLOAT_FIELD && i->number == variable) return i;
      if ((i->kind == SVI_CHOICE_FIELD || i->kind == SVI_CHECK_BOX ||
           i->kind == SVI_RADIO_BUTTON) &&
          i->variable == variable)
        return i;
    }
    return nullptr;
  }
  bool Editable(const void *variable) const {
    const Scrollable_View_Item *f = Field(variable);
    return f && Is_Scrollable_View_Item_Enabled(f);
  }
  // Clicks the label of a check box or radio button.
  int Click(const std::string &label) {
    const Scrollable_View_Item *item = Labelled(label);
    EXPECT_NE(item, nullptr) << label;
    if (!item) return 0;
    return Play(item->x1 + 5, item->y1 - 4);
  }
  // Types text into the number field bound to the variable and leaves it.
  int Type_Into(const double *variable, const std::string &text) {
    const Scrollable_View_Item *field = Field(variable);
    EXPECT_NE(field, nullptr);
    if (!field) return 0;
    // The field's text is marked when the edit starts: typing replaces it.
    return Play(field->x1 + 5, field->y1 - 4, "text \"" + text + "\"\nkey Down\n");
  }

  int area = -1;
  int bottom = 0;
  int side_ = 0;
  int application_ = 153;
  // The separate-graphics switch of the page: the model's while negative.
  int separate_graphics = -1;
};

#endif
