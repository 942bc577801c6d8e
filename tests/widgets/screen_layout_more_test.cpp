// The layout of the widgets' own pages and dialogs, which no register
// opens: the hint re-activation panel, and the bar-area sheet, the
// message-slot dialog (wide and narrow), the picture pickers and the
// remarks editor played headless, on a 1024 x 768 frame. Their collisions are held to the list of
// tests/fixtures/screen_layout/allowed_more.txt (tests/common/screen_layout.h).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/screen_layout.h"
#include "common/test_util.h"
#include "platform/orvantwin/zekpx_record.h"
#include "widgets/message_slot_show.h"
#include "widgets/message_slots.h"
#include "widgets/picture_pickers.h"
#include "widgets/rebar.h"
#include "widgets/remarks_editor.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

using screen_layout::Found;

class WidgetPagesLayout : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    Init_UI_Palette();
    ASSERT_GT(Define_Prop_Sheet(10, 10, 1000, 740, 1, 0, "Seite", 20, ZEK_SHEET_MODAL), 0);
    area_ = Create_Scrollable_View_Area(20, 50, 990, 730, 0, 0);
    ASSERT_GE(area_, 0);
    Set_Scrollable_View_Area_Background(area_, ZEK_COLOR_RGB(255, 251, 240));
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  void Check(const std::string &name) {
    Finish_Scrollable_View_Area(area_);
    screen_layout::Check_Whole_Area(area_, 990, 730, 14, "widgets " + name, &found_);
  }
  int area_ = -1;
  std::vector<Found> found_;
  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
};

TEST_F(WidgetPagesLayout, PagesHaveOnlyTheListedCollisions) {
  // The hint panel with two hints switched off, at the width its owner gives.
  Hint_Switches switches = {{1, 0, 1, 0}};
  Clear_Scrollable_View_Area(area_);
  Add_Hint_Reactivation_Panel(area_, &switches, 500);
  Check("hint panel");
  screen_layout::Expect_As_Listed("widgets", "hint panel", found_,
                                  screen_layout::Allowed_More_File);
}

// The dialogs, each recorded from its opening to the click or key of the
// script that ends it, as screen "widgets dialog <name>".
class WidgetDialogsLayout : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    Init_UI_Palette();
  }
  void TearDown() override {
    for (int i = 0; i < MESSAGE_SLOT_COUNT; ++i) Close_Message_Slot(i);
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  void Check(const std::string &name, const std::string &script, const std::function<void()> &run) {
    SCOPED_TRACE(name);
    const std::string png = screen_layout::Png_Path("widgets dialog " + name);
    ASSERT_EQ(
        Zek_Load_Event_Script_Text(((png.empty() ? "" : "png " + png + "\n") + script).c_str()), 1);
    Zek_Px_Record_Start();
    run();
    Zek_Px_Record_Stop();
    screen_layout::Collect("widgets dialog " + name, &found_, false);
  }
  static std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "press " + at + "\nrelease " + at + "\nwait 20\n";
  }
  // The click on the one button of a message-slot sheet centred on the
  // screen around a page of width x height.
  static std::string Slot_Button(int width, int height) {
    const int x1 = 512 - (width + 16) / 2, y1 = 384 - (height + 76) / 2;
    const int x2 = x1 + width + 16 - 1, y2 = y1 + height + 76 - 1;
    return Click((x1 + x2) / 2 - 50 + 16, y2 - 29 + 10);
  }
  std::vector<Found> found_;
  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
};

TEST_F(WidgetDialogsLayout, DialogsHaveOnlyTheListedCollisions) {
  // The bar-area sheet centred on the screen, cancelled.
  Check("bar sheet", Click(415 + 16, 520 + 10), [] { EXPECT_EQ(Edit_Bar_Area_Sheet(), -1); });

  // A message slot of two lines, and a narrow one of a single short line.
  const int slot = Open_Message_Slot();
  ASSERT_GE(slot, 0);
  Set_Message_Slot_Title(slot, "Hinweise zum Anschluss");
  Collect_Message("^bWARNUNG: Schweißnaht a = 3 mm!");
  Collect_Message("Ausnutzung 100%% der Tragfähigkeit");
  const int wide = Measure_Label_Width("^bWARNUNG: Schweißnaht a = 3 mm!", WIDGET_FONT_NORMAL) + 40;
  Check("message slot", Slot_Button(wide, 2 * 16 + 50),
        [] { Show_Current_Message_Slot(MESSAGE_MODE_SCREEN); });
  Close_Message_Slot(slot);
  const int narrow_slot = Open_Message_Slot();
  ASSERT_GE(narrow_slot, 0);
  Collect_Message("OK.");
  Check("message slot narrow", "key Enter\nwait 20\n",
        [] { Show_Current_Message_Slot(MESSAGE_MODE_SCREEN); });

  // The picture pickers at (300, 200), escaped.
  const char *const comments[] = {"IPE", "HEA", "HEB"};
  const std::string picture = TRELIX_ENV_DIR "/DATA/Buttons.bmp";
  Picture_Button_Strip strip = {20, 30, 300, 200, "Profil", 40, 30, 3, comments, picture.c_str()};
  Check("picker row", "key Esc\n", [&] { EXPECT_EQ(Pick_Picture_Button_Row(strip), 99); });
  Check("picker column", "key Esc\n", [&] { EXPECT_EQ(Pick_Picture_Button_Column(strip), 99); });

  // The remarks editor on a remark of two lines, confirmed by its OK button.
  char *text = static_cast<char *>(malloc(64));
  ASSERT_NE(text, nullptr);
  strcpy(text, "Vorbemerkung zum Nachweis\nzweite Zeile\n");
  Check("remarks editor", Click(284 + 455 - 40 + 16, 236 + 295 - 29 + 10),
        [&] { EXPECT_EQ(Edit_Remarks_Text(&text), 1); });
  free(text);

  screen_layout::Expect_As_Listed("widgets", "dialog ", found_, screen_layout::Allowed_More_File);
}

} // namespace
