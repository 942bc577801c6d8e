#include "shell/buttons/view_buttons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/zekpx_record.h"
#include "widgets/progressbar.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

const char DATA_DIR[] = TRELIX_ENV_DIR "/DATA";

enum { AREA_EVENT = 20, AX = 110, AY = 130 };

// A sheet with a view area (window from 110, 130) covered by an escape area.
// The page: two up/down buttons at (40, 40) and (40, 80), a work button with
// a text at (100, 40) and one without at (100, 80), a click field with a
// hint (200, 30)-(260, 50) and one without (200, 70)-(260, 90).
class ViewButtonsTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_View_Buttons();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(AX, AY, 490, 390, 1, AREA_EVENT);
    area = Create_Scrollable_View_Area(AX, AY, 490, 390, 0, 0);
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
    returned.clear();
    returned.push_back(Add_UpDown_Button(area, 40, 40, &up1));
    returned.push_back(Add_UpDown_Button(area, 40, 80, &up2));
    returned.push_back(Add_Work_Button(area, 100, 40, &work1, "Start"));
    returned.push_back(Add_Work_Button(area, 100, 80, &work2, nullptr));
    returned.push_back(Add_Click_Field(area, 200, 30, 260, 50, &field1, "Auswahl"));
    returned.push_back(Add_Click_Field(area, 200, 70, 260, 90, &field2, ""));
    Finish_Scrollable_View_Area(area);
  }

  // Clicks at the content point (x, y), lets the area handle the sheet's
  // event and builds the page again; the area's result.
  int Click(int x, int y) {
    const std::string script =
        "click " + std::to_string(AX + x) + " " + std::to_string(AY + y) + "\n";
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    const int changed = Handle_Scrollable_View_Area_Event(area);
    Build();
    return changed;
  }

  std::vector<int> Flags() const { return {up1, up2, work1, work2, field1, field2}; }
  void Clear_Flags() { up1 = up2 = work1 = work2 = field1 = field2 = 0; }

  // The click areas of the page in order: rectangle, cursor and hint.
  std::vector<std::string> Click_Areas() const {
    std::vector<std::string> lines;
    for (const Scrollable_View_Item *it = Get_Scrollable_View_Area(area)->first_item; it;
         it = it->next)
      if (it->kind == SVI_CLICK_AREA)
        lines.push_back(std::to_string(it->x1) + " " + std::to_string(it->y1) + " " +
                        std::to_string(it->x2) + " " + std::to_string(it->y2) + " cursor " +
                        std::to_string(it->extra) + " hint " + (it->text ? it->text : "none"));
    return lines;
  }

  Scoped_Env data_{"DATA", DATA_DIR};
  Temp_Dir dir_;
  int area = -1;
  int up1 = 0, up2 = 0, work1 = 0, work2 = 0, field1 = 0, field2 = 0;
  std::vector<int *> returned;
};

TEST_F(ViewButtonsTest, ClickSetsOnlyItsFlagAtTheNextBuild) {
  const struct {
    int x, y;
    int changed;
    std::vector<int> flags; // up1, up2, work1, work2, field1, field2
  } cases[] = {
      {41, 29, 1, {1, 0, 0, 0, 0, 0}},  // upper half, top left (x, y - 12)
      {55, 36, 1, {1, 0, 0, 0, 0, 0}},  // upper half, bottom right (x + 15, y - 4)
      {41, 37, 1, {1, 0, 0, 0, 0, 0}},  // the row y - 3 belongs to the upper half first
      {41, 38, 1, {2, 0, 0, 0, 0, 0}},  // lower half
      {55, 45, 1, {2, 0, 0, 0, 0, 0}},  // lower half, bottom right (x + 15, y + 5)
      {56, 45, 0, {0, 0, 0, 0, 0, 0}},  // right of the button
      {48, 84, 1, {0, 2, 0, 0, 0, 0}},  // the second button's lower half
      {48, 70, 1, {0, 1, 0, 0, 0, 0}},  // and its upper half
      {80, 31, 1, {0, 0, 1, 0, 0, 0}},  // work picture's top left (x - 20, y - 9)
      {126, 38, 1, {0, 0, 1, 0, 0, 0}}, // the end of "Start" as drawn: x + 26
      {127, 38, 0, {0, 0, 0, 0, 0, 0}}, // beyond the text
      {93, 84, 1, {0, 0, 0, 1, 0, 0}},  // work picture without text, bottom right
      {94, 84, 0, {0, 0, 0, 0, 0, 0}},  // just beside it
      {200, 30, 1, {0, 0, 0, 0, 1, 0}}, // click field corners
      {260, 50, 1, {0, 0, 0, 0, 1, 0}},
      {230, 80, 1, {0, 0, 0, 0, 0, 1}}, // click field without a hint
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Clear_Flags();
    Build();
    EXPECT_EQ(Click(c.x, c.y), c.changed);
    EXPECT_EQ(Flags(), c.flags);
    // The latch is consumed: once the page has cleared the flag, further
    // builds leave it cleared.
    Clear_Flags();
    Build();
    Build();
    EXPECT_EQ(Flags(), std::vector<int>(6, 0));
  }
}

TEST_F(ViewButtonsTest, BuildsWithoutClickLeaveTheFlagsAndReturnThem) {
  up1 = 7, up2 = 2, work1 = 5, work2 = 0, field1 = 3, field2 = 1;
  Build();
  Build();
  EXPECT_EQ(Flags(), (std::vector<int>{7, 2, 5, 0, 3, 1}));
  EXPECT_EQ(returned, (std::vector<int *>{&up1, &up2, &work1, &work2, &field1, &field2}));
}

TEST_F(ViewButtonsTest, ClickAreasCursorsAndHints) {
  const std::vector<std::string> expected = {
      "40 28 55 37 cursor 0 hint none", // up/down (40, 40): upper half
      "40 37 55 45 cursor 0 hint none", // lower half
      "40 68 55 77 cursor 0 hint none", // up/down (40, 80)
      "40 77 55 85 cursor 0 hint none",
      "80 31 126 44 cursor 18 hint Start", // work (100, 40): "Start" drawn 26 px wide
      "80 71 93 84 cursor 18 hint none",   // work (100, 80) without a text
      "200 30 260 50 cursor 18 hint Auswahl",
      "200 70 260 90 cursor 0 hint none", // an empty hint: no hand, no hint
  };
  EXPECT_EQ(Click_Areas(), expected);
}

// The click area reaches the last letter's ink, also where the font
// draws wider than 6 px a character.
TEST_F(ViewButtonsTest, WorkButtonPressesOnItsWholeText) {
  int rechnen = 0;
  for (const char *text : {"Rechnen", "Start", "WWWWW"}) {
    SCOPED_TRACE(text);
    auto Build_One = [&] {
      Clear_Scrollable_View_Area(area);
      Add_Work_Button(area, 100, 40, &rechnen, text);
      Finish_Scrollable_View_Area(area);
      Draw_Scrollable_View_Area(area, 0, 0, AX, AY, 490, 390);
    };
    Build_One();
    const long background = Zek_Frame_Pixel(AX + 300, AY + 200);
    int last_ink = -1, ink_y = -1;
    for (int x = AX + 100; x < AX + 300; x++)
      for (int y = AY + 40 - 12; y <= AY + 40 + 4; y++)
        if (Zek_Frame_Pixel(x, y) != background) last_ink = x, ink_y = y;
    ASSERT_GT(last_ink, AX + 100);
    const Scrollable_View_Item *click = nullptr;
    for (const Scrollable_View_Item *it = Get_Scrollable_View_Area(area)->first_item; it;
         it = it->next)
      if (it->kind == SVI_CLICK_AREA) click = it;
    ASSERT_NE(click, nullptr);
    // Never narrower than 6 px a character beyond the 13 px picture.
    EXPECT_GE(click->x2 - click->x1 - 13, 6 * static_cast<int>(std::strlen(text)));
    EXPECT_GE(click->x2, last_ink - AX);
    rechnen = 0;
    const std::string script =
        "click " + std::to_string(last_ink) + " " + std::to_string(ink_y) + "\n";
    ASSERT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    ASSERT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    Build_One();
    EXPECT_EQ(rechnen, 1);
  }
}

TEST_F(ViewButtonsTest, PicturesAndTextAsDrawn) {
  Zek_Px_Record_Start();
  Build();
  Zek_Px_Record_Stop();
  std::vector<std::string> kept;
  for (const std::string &line : Zek_Px_Recorded())
    if (line.rfind("pxDrawTransparentDIB", 0) == 0 || line.rfind("pxText", 0) == 0)
      kept.push_back(line);
  // Screen points: the area's window starts at (110, 130); the work picture
  // keys out white, the up/down picture is given key -1, which the area
  // turns into the window colour (its picture holds none, see below).
  int r, g, b;
  pxQCR(-1, &r, &g, &b);
  const std::string no_key =
      " 201 -1 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
  const std::vector<std::string> expected = {
      "pxDrawTransparentDIB \"updown_but.bmp\" 150 158 165 175" + no_key,
      "pxDrawTransparentDIB \"updown_but.bmp\" 150 198 165 215" + no_key,
      "pxText 210 170 \"Start\" -1",
      "pxDrawTransparentDIB \"work_but.bmp\" 190 161 203 174 201 -1 255 255 255",
      "pxDrawTransparentDIB \"work_but.bmp\" 190 201 203 214 201 -1 255 255 255",
  };
  EXPECT_EQ(kept, expected);
}

TEST_F(ViewButtonsTest, MissingFlagGivesNoneAndClicksSetNothing) {
  Clear_Scrollable_View_Area(area);
  EXPECT_EQ(Add_UpDown_Button(area, 40, 40, nullptr), nullptr);
  EXPECT_EQ(Add_Work_Button(area, 100, 40, nullptr, "Start"), nullptr);
  EXPECT_EQ(Add_Click_Field(area, 200, 30, 260, 50, nullptr, "Auswahl"), nullptr);
  Finish_Scrollable_View_Area(area);
  for (const int *point : {(const int[]){41, 40}, (const int[]){90, 38}, (const int[]){230, 40}}) {
    const std::string script =
        "click " + std::to_string(AX + point[0]) + " " + std::to_string(AY + point[1]) + "\n";
    ASSERT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    ASSERT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
  }
  // A real button after the clicks without a flag: its latch is empty.
  Build();
  EXPECT_EQ(Flags(), std::vector<int>(6, 0));
}

TEST_F(ViewButtonsTest, PageWithTheButtonsIsDrawn) {
  const std::string png = dir_.file("buttons.png");
  ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
  const char *keep = std::getenv("VIEW_BUTTONS_PNG");
  if (keep && *keep) {
    ASSERT_EQ(Zek_Frame_Write_PNG(keep), 1);
  }
  const long background = Zek_Frame_Pixel(AX + 300, AY + 200);
  // The up/down picture, every pixel drawn: its face, light edge and the
  // tips of the black arrows.
  EXPECT_EQ(Zek_Frame_Pixel(AX + 42, AY + 32), 0xE0E0E0);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 45, AY + 28), 0xF5F5F5);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 47, AY + 30), 0x000000);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 45, AY + 30), 0xE0E0E0);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 47, AY + 43), 0x000000);
  // The work picture: white edge transparent, blue spanner on the face.
  EXPECT_EQ(Zek_Frame_Pixel(AX + 85, AY + 31), background);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 90, AY + 41), 0x0046AA);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 82, AY + 41), 0xD4D0C8);
}

// The buttons on one page with a caption field and a boxed progress bar
// over the area's lower part.
TEST_F(ViewButtonsTest, PageWithButtonsCaptionAndProgressBar) {
  const int caption_back = ZEK_COLOR_RGB(255, 251, 240);
  Draw_Caption_Area_PS(AX + 10, AY + 120, AX + 370, AY + 142, "Schrauben und Platten", 200 + 1 + 8,
                       3, ZEK_FONT_NORMAL, ZEK_COLOR_RGB(0, 0, 128), caption_back);
  const int bar = Open_Progress_Bar(AX + 40, AY + 200, 300, 1);
  ASSERT_EQ(bar, 0);
  Set_Progress_Bar(bar, 0.4);
  pxFlsh();
  const char *keep = std::getenv("VIEW_BUTTONS_PAGE_PNG");
  const std::string png = keep && *keep ? std::string(keep) : dir_.file("page.png");
  ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
  // The caption's background inside its frame, the up/down picture's face,
  // and the bar: 40 % of it drawn, the rest in the empty colour.
  EXPECT_EQ(Zek_Frame_Pixel(AX + 13, AY + 123), 0xFFFBF0);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 42, AY + 32), 0xE0E0E0);
  EXPECT_NE(Zek_Frame_Pixel(AX + 60, AY + 203), Zek_Frame_Pixel(AX + 280, AY + 203));
  EXPECT_EQ(Zek_Frame_Pixel(AX + 200, AY + 203), Zek_Frame_Pixel(AX + 280, AY + 203));
  Close_Progress_Bar(bar);
}

} // namespace
