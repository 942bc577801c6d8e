#include "shell/buttons/actbutton.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

const char DATA_DIR[] = TRELIX_ENV_DIR "/DATA";

enum { AREA_EVENT = 20 };

// A sheet with a view area (window from 110, 130) covered by an escape area,
// holding two activation buttons with their labels at (40, 30) and (40, 60).
class ActButtonTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_Act_Buttons();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(110, 130, 490, 390, 1, AREA_EVENT);
    area = Create_Scrollable_View_Area(110, 130, 490, 390, 0, 0);
    ASSERT_GE(area, 0);
    Build();
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Modal_Test::TearDown();
  }

  void Build() {
    Clear_Scrollable_View_Area(area);
    Add_Act_Button(area, 40, 30, &first, "Vorbemerkungen", hide_text);
    Add_Act_Button(area, 40, 60, &second, "zweite", 0);
    Finish_Scrollable_View_Area(area);
  }

  // Clicks at the content point (x, y), lets the area handle the sheet's
  // event and builds the page again; the area's result.
  int Click(int x, int y) {
    const std::string script =
        "click " + std::to_string(110 + x) + " " + std::to_string(130 + y) + "\n";
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    const int changed = Handle_Scrollable_View_Area_Event(area);
    Build();
    return changed;
  }

  Scoped_Env data_{"DATA", DATA_DIR};
  int area = -1;
  int first = 0, second = 0, hide_text = 0;
};

TEST_F(ActButtonTest, ClickOnPictureOrLabelSetsOnlyThatFlagOnce) {
  const struct {
    int x, y;
    int changed, first, second;
  } cases[] = {
      {21, 22, 1, 1, 0},  // picture's top left corner (x - 20, y - 9)
      {33, 34, 1, 1, 0},  // its bottom right corner (x - 7, y + 4)
      {100, 28, 1, 1, 0}, // on the label
      {117, 28, 1, 1, 0}, // x - 7 + 6 per character
      {134, 28, 1, 1, 0}, // "Vorbemerkungen" as drawn: 94 px from x = 40
      {135, 28, 0, 0, 0}, // just beyond the label
      {30, 58, 1, 0, 1},  // the second button's picture
  };
  for (const auto &c : cases) {
    first = second = 0;
    Build();
    EXPECT_EQ(Click(c.x, c.y), c.changed) << c.x << ", " << c.y;
    EXPECT_EQ(first, c.first) << c.x << ", " << c.y;
    EXPECT_EQ(second, c.second) << c.x << ", " << c.y;
    // The request is one-shot: once the page has cleared it, another build
    // leaves it cleared.
    first = second = 0;
    Build();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
  }
}

// Every label the program gives an act button: a click on its last
// letter's ink sets the flag, whatever the font's width of the text.
TEST_F(ActButtonTest, LastLetterOfEveryLabelClicks) {
  for (const char *text : {"Vorbemerkungen", "Daten exportieren", "Daten importieren",
                           "Tabelle löschen", "Schrauben gleichmäßig", "wie links", "wie rechts",
                           "Fehler, Lk anzeigen", "maßgeb. Lk anzeigen", "WWWWW"}) {
    SCOPED_TRACE(text);
    Clear_Scrollable_View_Area(area);
    Add_Act_Button(area, 40, 30, &first, text, 0);
    Finish_Scrollable_View_Area(area);
    const long background = Zek_Frame_Pixel(110 + 300, 130 + 200);
    int last_ink = -1, ink_y = -1;
    for (int x = 110 + 40; x < 110 + 380; x++)
      for (int y = 130 + 30 - 12; y <= 130 + 30 + 4; y++)
        if (Zek_Frame_Pixel(x, y) != background) last_ink = x, ink_y = y;
    ASSERT_GT(last_ink, 110 + 40 + 20);
    first = 0;
    const std::string script =
        "click " + std::to_string(last_ink) + " " + std::to_string(ink_y) + "\n";
    ASSERT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    ASSERT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    Clear_Scrollable_View_Area(area);
    Add_Act_Button(area, 40, 30, &first, text, 0);
    Finish_Scrollable_View_Area(area);
    EXPECT_EQ(first, 1) << "last ink at x " << last_ink - 110;
  }
}

TEST_F(ActButtonTest, HiddenLabelLeavesOnlyThePictureClickable) {
  hide_text = 1;
  Build();
  EXPECT_EQ(Click(100, 28), 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(Click(25, 25), 1);
  EXPECT_EQ(first, 1);
}

TEST_F(ActButtonTest, PictureIsDrawnWithWhiteTransparent) {
  // act_but.bmp has a white border: the area's background shows there.
  const long background = Zek_Frame_Pixel(110 + 200, 130 + 200);
  EXPECT_EQ(Zek_Frame_Pixel(110 + 25, 130 + 21), background); // white top edge
  EXPECT_EQ(Zek_Frame_Pixel(110 + 20, 130 + 27), background); // white left edge
  EXPECT_EQ(Zek_Frame_Pixel(110 + 27, 130 + 27), 0xB40000);   // the red arrow
  EXPECT_EQ(Zek_Frame_Pixel(110 + 24, 130 + 24), 0xD4D0C8);   // the button face
}

} // namespace
