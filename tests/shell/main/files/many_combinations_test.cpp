// The question before a list of many combinations and its dialog text, on
// the headless frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/zekgui.h"
#include "shell/main/files/position_files.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/shell/main/files/position_fixture.h"
#include "tests/shell/main/main_window_layout.h"
#include "widgets/viewarea.h"

namespace {

using namespace position_fixture;

class ManyCombinationsTest : public Position_Test {
protected:
  void SetUp() override {
    Position_Test::SetUp();
    ASSERT_TRUE(Modal_Test_Start());
    Init_Prop_Sheets();
  }
  void TearDown() override {
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Exit_Prop_Sheets();
    Modal_Test_Finish();
    Position_Test::TearDown();
  }
  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env no_script_{"ZEK_EVENT_SCRIPT", nullptr};
};

// Cancel and OK on the bottom row of the dialog, as wide as its text.
const main_window_layout::Dialog Question =
    main_window_layout::Question_Dialog(main_window_layout::Many_Combinations_Width, 115);
const std::string Click_Cancel = main_window_layout::Click(Question.Cancel());
const std::string Click_OK = main_window_layout::Click(Question.Ok());

// Asked only for more than 10 combinations listed one by one (not in the
// table, governing or shortest extents); the answer decides, and once asked
// it is not pending any more. Where it must not ask, a cancel is ready and
// would show as the answer 0.
TEST_F(ManyCombinationsTest, AskedForMoreThanTenCombinationsListedOneByOne) {
  const struct {
    const char *fixture;
    int extent;
    std::string script;
    int answer;
    int pending;
  } cases[] = {
      {"many_combinations_153_01.INP", 1, Click_OK, 1, 0},
      {"many_combinations_153_01.INP", 1, Click_Cancel, 0, 0},
      {"many_combinations_153_01.INP", 0, Click_OK, 1, 0},
      {"many_combinations_153_01.INP", 2, Click_Cancel, 0, 0},
      {"many_combinations_153_01.INP", 3, Click_Cancel, 1, 1},
      {"many_combinations_153_01.INP", 4, Click_Cancel, 1, 1},
      {"many_combinations_153_01.INP", 5, Click_Cancel, 1, 1},
      {"welded_153_01.INP", 1, Click_Cancel, 1, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " extent " + std::to_string(c.extent));
    Start_With(Joints + c.fixture);
    Current_Joint_Model.Output.result_extent = c.extent;
    Many_Combinations_Warning_Pending = 1;
    ASSERT_EQ(Zek_Load_Event_Script_Text(c.script.c_str()), 1);
    EXPECT_EQ(Confirm_Many_Combinations(), c.answer);
    EXPECT_EQ(Many_Combinations_Warning_Pending, c.pending);
  }
  // The fixtures hold 11 and 3 combinations.
  Start_With(Joints + "many_combinations_153_01.INP");
  EXPECT_EQ(Current_Joint_Model.Loads.Count, 11);
}

TEST_F(ManyCombinationsTest, WarningTextsOfTheDialog) {
  const int area = Create_Scrollable_View_Area(10, 10, 500, 200, 0, 0);
  ASSERT_GE(area, 0);
  int y = 20;
  Draw_Many_Combinations_Warning(area, 20, &y, nullptr);
  EXPECT_EQ(y, 104);
  const int brown = Nearest_RGB_Color(128, 64, 0), grey = Nearest_RGB_Color(130, 130, 130);
  const struct {
    int y;
    const char *text;
    int font;
    int style;
    int colour;
  } expected[] = {
      {20, "Es sind mehr als 10 Lastkollektive zu berechnen.", ZEK_FONT_NORMAL, SVA_STYLE_PLAIN,
       brown},
      {42, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?", ZEK_FONT_NORMAL,
       SVA_STYLE_BOLD, brown},
      {64, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", ZEK_FONT_NORMAL,
       SVA_STYLE_PLAIN, brown},
      {82, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.", ZEK_FONT_NORMAL,
       SVA_STYLE_PLAIN, brown},
      {104, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", ZEK_FONT_SMALL,
       SVA_STYLE_PLAIN, grey},
  };
  const Scrollable_View_Item *item = Get_Scrollable_View_Area(area)->first_item;
  for (const auto &e : expected) {
    SCOPED_TRACE(e.text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, SVI_TEXT);
    EXPECT_EQ(item->x1, 20);
    EXPECT_EQ(item->y1, e.y);
    EXPECT_STREQ(item->text, e.text);
    EXPECT_EQ(item->font, e.font);
    EXPECT_EQ(item->x2, e.style);
    EXPECT_EQ(item->colour, e.colour);
    item = item->next;
  }
  EXPECT_EQ(item, nullptr);
}

} // namespace
