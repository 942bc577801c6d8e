#include "shell/buttons/question_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/zekgui.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "widgets/viewarea.h"
#include "zeklib/zekmode.h"

namespace {

// Where the draw callback clicks once the dialog stands.
enum Click { ON_CANCEL, ON_OK, ON_OK_THEN_CANCEL };

// What the draw callback saw at its first call.
struct Dialog_Probe {
  Click click = ON_CANCEL;
  int calls = 0;
  int x = 0, y = 0;
  int area_x1 = 0, area_y1 = 0, area_x2 = 0, area_y2 = 0, vslider = 0;
};

void Probe_Draw(int area, int x, int *y, void *data) {
  Dialog_Probe *p = static_cast<Dialog_Probe *>(data);
  if (p->calls++ == 0) {
    p->x = x;
    p->y = *y;
    const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
    p->area_x1 = a->x1;
    p->area_y1 = a->y1;
    p->area_x2 = a->x2;
    p->area_y2 = a->y2;
    p->vslider = a->vslider;
    // The sheet: x1 = area x1 - 10, y2 = area y2 + 44, x2 = area x2 + 9
    // (+ 17 with a slider); cancel at (x1 + 30, y2 - 28), OK at (x2 - 50,
    // y2 - 28).
    const int x1 = a->x1 - 10, y2 = a->y2 + 44, x2 = a->x2 + 9 + (a->vslider ? 17 : 0);
    const std::string cancel =
        "click " + std::to_string(x1 + 40) + " " + std::to_string(y2 - 20) + "\n";
    const std::string ok =
        "click " + std::to_string(x2 - 40) + " " + std::to_string(y2 - 20) + "\n";
    const std::string script = p->click == ON_CANCEL ? cancel
                               : p->click == ON_OK   ? ok
                                                     : ok + cancel;
    Zek_Load_Event_Script_Text(script.c_str());
  }
  Add_Text_to_Scrollable_View_Area(area, x, *y, "Frage", ZEK_FONT_NORMAL, 0, 0);
  *y += 18;
}

class QuestionDialogTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
  }
  void TearDown() override {
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
};

TEST_F(QuestionDialogTest, ButtonsOfTheKindsGiveTheAnswer) {
  const struct {
    int kind;
    Click click;
    int answer;
  } cases[] = {
      {1, ON_OK, 1},
      {0, ON_OK, 1},
      {1, ON_CANCEL, 0},
      {0, ON_CANCEL, 0},
      {-1, ON_CANCEL, 0},         // the info dialog's one button
      {-1, ON_OK_THEN_CANCEL, 0}, // no OK: the place is empty, its button closes
      {2, ON_OK_THEN_CANCEL, 0},  // "Nachfrage" with cancel only
  };
  for (const auto &c : cases) {
    Dialog_Probe probe;
    probe.click = c.click;
    EXPECT_EQ(Ask_Question_Dialog(c.kind, 390, 115, nullptr, &probe, Probe_Draw), c.answer)
        << c.kind << " " << c.click;
    EXPECT_EQ(probe.x, 20);
    EXPECT_EQ(probe.y, 20);
    EXPECT_EQ(probe.area_x2 - probe.area_x1, 390);
    EXPECT_EQ(probe.area_y2 - probe.area_y1, 115);
    EXPECT_EQ(probe.vslider, 0);
  }
}

TEST_F(QuestionDialogTest, SmallScreenGetsTheSliderLayout) {
  const struct {
    int screen_height, slider, inner_height, inner_width;
  } cases[] = {
      {300, 0, 190, 700}, // 300 - 104 = 196 is above 190
      {294, 1, 189, 683}, // 190 is not below 294 - 104: slider, 294 - 105 high, 17 narrower
  };
  for (const auto &c : cases) {
    Exit_Grafik_Mode();
    NPIXEL_X = 1024;
    NPIXEL_Y = c.screen_height;
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    Init_Prop_Sheets();
    Dialog_Probe probe;
    EXPECT_EQ(Ask_Question_Dialog(-1, 700, 190, "LOAD_IMPORT", &probe, Probe_Draw), 0);
    EXPECT_EQ(probe.vslider != 0, c.slider != 0) << c.screen_height;
    EXPECT_EQ(probe.area_y2 - probe.area_y1, c.inner_height) << c.screen_height;
    EXPECT_EQ(probe.area_x2 - probe.area_x1, c.inner_width) << c.screen_height;
    Exit_Prop_Sheets();
  }
}

// A line wider than the asked width widens the dialog to it (its 10 px
// margin kept) instead of being cut at the right; the buttons follow.
struct Wide_Probe {
  int calls = 0, width = 0;
};
void Wide_Draw(int area, int x, int *y, void *data) {
  Wide_Probe *p = static_cast<Wide_Probe *>(data);
  p->calls++;
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  p->width = a->x2 - a->x1;
  const int y2 = a->y2 + 44, x2 = a->x2 + 9;
  Zek_Load_Event_Script_Text(
      ("click " + std::to_string(x2 - 40) + " " + std::to_string(y2 - 20) + "\n").c_str());
  Add_Text_to_Scrollable_View_Area(area, x, *y, "Frage", ZEK_FONT_NORMAL, 0, 0);
  // A click area reaching 40 px past the asked 200 px.
  static int clicked = 0;
  Add_Click_Area_to_Scrollable_View_Area(area, x, *y + 20, 240, *y + 30, 1, &clicked);
  *y += 40;
}

TEST_F(QuestionDialogTest, WideContentWidensTheDialog) {
  Wide_Probe probe;
  EXPECT_EQ(Ask_Question_Dialog(1, 200, 115, nullptr, &probe, Wide_Draw), 1);
  EXPECT_EQ(probe.width, 250) << "240 px of content and its 10 px margin";
  // Content within the asked width keeps it.
  Dialog_Probe narrow;
  narrow.click = ON_OK;
  EXPECT_EQ(Ask_Question_Dialog(1, 390, 115, nullptr, &narrow, Probe_Draw), 1);
  EXPECT_EQ(narrow.area_x2 - narrow.area_x1, 390);
}

TEST_F(QuestionDialogTest, RefreshRunAnswersCancelWithoutADialog) {
  const int saved = Refresh_Mode;
  Refresh_Mode = 1;
  Dialog_Probe probe;
  probe.click = ON_OK;
  EXPECT_EQ(Ask_Question_Dialog(1, 390, 115, nullptr, &probe, Probe_Draw), 0);
  EXPECT_EQ(probe.calls, 0);
  Refresh_Mode = saved;
}

} // namespace
