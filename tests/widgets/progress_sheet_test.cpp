// The progress sheet on the headless 1024 x 768 frame: its frame and bar
// geometry by hand, the bar operations, the display switch, and the wait
// notice with its busy animation.
#include "widgets/progress_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "widgets/busyanim.h"
#include "widgets/message_slots.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

// Opens sheets from the description d_ and checks the numbers, the view area's items and the
// frame. The bar calls take a bar number but no sheet, so sheet, values and display switch are
// shared by all tests. SetUp therefore starts with the display on and a description of one bar.
class ProgressSheet : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    Switch_Progress_Display_On();
    Init_Progress_Description(&d_, 1);
  }
  // Runs after a failed ASSERT too, so it closes whatever sheet is still up, and closing one that
  // is already closed has to be harmless. The display is switched on again because a test may
  // leave it off.
  void TearDown() override {
    Close_Progress_Sheet();
    Switch_Progress_Display_On();
    Remove_All_Scrollable_View_Areas();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  // The items of the sheet's view area of one kind.
  static std::vector<Scrollable_View_Item *> Items(int kind) {
    // The pointers are the area's own items, and a bar call can replace them, so the list is
    // fetched anew after each change. Without an open sheet the area is null and the list stays
    // empty.
    std::vector<Scrollable_View_Item *> items;
    Scrollable_View_Area *a = Get_Scrollable_View_Area(Get_Progress_Sheet_View_Area());
    for (Scrollable_View_Item *i = a ? a->first_item : nullptr; i; i = i->next)
      if (i->kind == kind) items.push_back(i);
    return items;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (Scrollable_View_Item *i : Items(SVI_TEXT)) texts.push_back(i->text);
    return texts;
  }
  Progress_Description d_;
};

TEST_F(ProgressSheet, LeastWidthOneBarFrameAndHalfFilledBar) {
  strcpy(d_.title, "Berechnung");
  strcpy(d_.bars[0].label, "Profile");
  d_.bars[0].maximum = 10;
  ASSERT_EQ(Open_Progress_Sheet(&d_), 1);
  EXPECT_EQ(Is_Progress_Sheet_Open(), 1);
  // w = 200, h = 48 + 31 = 79: frame 214 x 121 about the centre (512, 384).
  int x1, y1, x2, y2;
  ASSERT_EQ(Get_Progress_Sheet_Frame(&x1, &y1, &x2, &y2), 1);
  // The frame adds 14 to the width and 42 to the height: 200 + 14 = 214 and 79 + 42 = 121. It thus
  // runs from 405 to 618 and from 324 to 444.
  EXPECT_EQ(x1, 512 - 107);
  EXPECT_EQ(y1, 384 - 60);
  EXPECT_EQ(x2 - x1 + 1, 214);
  EXPECT_EQ(y2 - y1 + 1, 121);
  Scrollable_View_Area *a = Get_Scrollable_View_Area(Get_Progress_Sheet_View_Area());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->x1, x1 + 14);
  EXPECT_EQ(a->y1, y1 + 42);
  EXPECT_EQ(a->x2, x2 - 14);
  EXPECT_EQ(a->y2, y2 - 14);

  Set_Progress_Bar_Value(0, 5);
  EXPECT_EQ(Get_Progress_Bar_Value(0), 5);
  // The outline spans 20 .. w - 40 = 160 at y 37 .. 52.
  int left = 9999, right = -1, top = 9999, bottom = -1;
  for (Scrollable_View_Item *l : Items(SVI_LINE)) {
    left = std::min({left, l->x1, l->x2});
    right = std::max({right, l->x1, l->x2});
    top = std::min({top, l->y1, l->y2});
    bottom = std::max({bottom, l->y1, l->y2});
    EXPECT_EQ(l->colour, BLACK_CI);
  }
  EXPECT_EQ(left, 20);
  EXPECT_EQ(right, 160);
  EXPECT_EQ(top, 37);
  EXPECT_EQ(bottom, 52);
  // The box, then seven bar boxes 68 px long (half of w - 64 = 136).
  const std::vector<Scrollable_View_Item *> boxes = Items(SVI_BOX);
  ASSERT_EQ(boxes.size(), 8u);
  EXPECT_EQ(boxes[0]->colour, Nearest_RGB_Color(255, 255, 225));
  EXPECT_EQ(boxes[0]->x1, 20);
  EXPECT_EQ(boxes[0]->x2, 160);
  // Each bar box starts one row lower and ends one row higher than the one before: rows 39 to 50,
  // then 40 to 49. The length is 136 * 5 / 10 = 68, so the bar ends at x 90.
  for (int j = 0; j < 7; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(boxes[1 + j]->x1, 22);
    EXPECT_EQ(boxes[1 + j]->x2, 22 + 68);
    EXPECT_EQ(boxes[1 + j]->y1, 30 + 9 + j);
    EXPECT_EQ(boxes[1 + j]->y2, 30 + 20 - j);
  }
  EXPECT_EQ(boxes[1]->colour, Nearest_RGB_Color(0, 88, 176));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Profile", "5 von 10"}));
  // On the screen: bar colour at the bar's start row, the box's light
  // yellow just past its end.
  EXPECT_EQ(Zek_Frame_Pixel(a->x1 + 60, a->y1 + 39), 0x0058B0);
  EXPECT_EQ(Zek_Frame_Pixel(a->x1 + 100, a->y1 + 39), 0xFFFFE1);

  // Read before closing, since the getter returns -1 afterwards and the old area could no longer
  // be looked up.
  const int area = Get_Progress_Sheet_View_Area();
  Close_Progress_Sheet();
  EXPECT_EQ(Is_Progress_Sheet_Open(), 0);
  EXPECT_EQ(Get_Progress_Sheet_View_Area(), -1);
  EXPECT_EQ(Get_Scrollable_View_Area(area), nullptr);
}

TEST_F(ProgressSheet, InactiveBarIsGreyAndDoesNotCount) {
  Init_Progress_Description(&d_, 2);
  strcpy(d_.bars[0].label, "Aktiv");
  strcpy(d_.bars[1].label, "Inaktiv");
  // Only the first bar gets a maximum. The second keeps none and is therefore inactive.
  d_.bars[0].maximum = 8;
  d_.bars[0].kind = PROGRESS_KIND_UPPER_BOUND;
  ASSERT_EQ(Open_Progress_Sheet(&d_), 1);
  Step_Progress_Bar(1);
  Set_Progress_Bar_Value(1, 4);
  EXPECT_EQ(Get_Progress_Bar_Value(1), 0);
  // A text is kept on an inactive bar, but it does not count.
  Step_Progress_Bar_With_Text(1, "nichts");
  EXPECT_EQ(Get_Progress_Bar_Value(1), 0);
  Step_Progress_Bar_With_Text(0, "Schritt");
  Step_Progress_Bar(0);
  // A null text counts the step but leaves the text alone: the value reaches 3 and "Schritt" is
  // still shown.
  Step_Progress_Bar_With_Text(0, nullptr);
  EXPECT_EQ(Get_Progress_Bar_Value(0), 3);
  // The texts come bar by bar: label, bar text, count. The upper bound kind turns "von" into "von
  // maximal", and "nichts" does not appear because its bar is inactive.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Aktiv", "Schritt", "3 von maximal 8", "Inaktiv"}));
  for (Scrollable_View_Item *t : Items(SVI_TEXT))
    if (std::string(t->text) == "Inaktiv") {
      EXPECT_EQ(t->colour, Nearest_RGB_Color(120, 120, 120));
      EXPECT_EQ(t->y1, 77);
    }
  // The second bar (y 77): grey outline and a grey box inside, 22 .. 158.
  const std::vector<Scrollable_View_Item *> boxes = Items(SVI_BOX);
  // Eight boxes for the active bar, its background and seven bar boxes, and then one grey box for
  // the inactive bar at index 8.
  ASSERT_EQ(boxes.size(), 9u);
  EXPECT_EQ(boxes[8]->colour, Nearest_RGB_Color(225, 225, 225));
  EXPECT_EQ(boxes[8]->x1, 22);
  EXPECT_EQ(boxes[8]->y1, 77 + 9);
  EXPECT_EQ(boxes[8]->x2, 158);
  EXPECT_EQ(boxes[8]->y2, 77 + 20);
  const std::vector<Scrollable_View_Item *> lines = Items(SVI_LINE);
  // Four outline lines for each bar, so index 7 is the last line of the second one.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[7]->colour, Nearest_RGB_Color(80, 80, 80));
  // Bar text centred at 20 + (200 - 60) / 2 = 90.
  const int width = Measure_Label_Width("Schritt", 0x1002);
  for (Scrollable_View_Item *t : Items(SVI_TEXT))
    if (std::string(t->text) == "Schritt") {
      // The centre 90 is the middle of the outline from 20 to 160. Half the width is rounded away
      // from zero: a text 35 wide would start at 90 - 18 = 72.
      EXPECT_EQ(t->x1, 90 - Round_Half_Away(width / 2.0));
    }

  // Switched off: inactive until a new maximum, which starts from 0.
  Switch_Progress_Bar_Off(0);
  // The first bar's eight boxes shrink to one grey box, which leaves one for each bar.
  EXPECT_EQ(Items(SVI_BOX).size(), 2u);
  Step_Progress_Bar(0);
  EXPECT_EQ(Get_Progress_Bar_Value(0), 0);
  Set_Progress_Bar_Maximum(0, 4);
  Set_Progress_Bar_Value(0, 2);
  EXPECT_EQ(Get_Progress_Bar_Value(0), 2);
  // A new maximum also resets a bar that is already running: the value 2 goes back to 0.
  Set_Progress_Bar_Maximum(0, 6);
  EXPECT_EQ(Get_Progress_Bar_Value(0), 0);
}

TEST_F(ProgressSheet, BarNumbersOutsideTheFiveAreIgnored) {
  ASSERT_EQ(Open_Progress_Sheet(&d_), 1);
  Set_Progress_Bar_Maximum(0, 10);
  // Valid numbers are 0 to 4, whatever the sheet's own bar count. The values tried lie just below,
  // just above and further beyond that range.
  for (int bar : {-1, 5, 7}) {
    SCOPED_TRACE(bar);
    EXPECT_EQ(Get_Progress_Bar_Value(bar), -1);
    Set_Progress_Bar_Maximum(bar, 3);
    Step_Progress_Bar(bar);
    Set_Progress_Bar_Text(bar, "x");
    Switch_Progress_Bar_Off(bar);
  }
  // The calls with wrong numbers must not reach a real bar: a stray step would show here as 1.
  EXPECT_EQ(Get_Progress_Bar_Value(0), 0);
}

TEST_F(ProgressSheet, WidthAndBarCountLimits) {
  // Wider than the screen allows: w = 1024 - 44, five bars: h = 271.
  Init_Progress_Description(&d_, 5);
  d_.width = 5000;
  ASSERT_EQ(Open_Progress_Sheet(&d_), 1);
  int x1, y1, x2, y2;
  ASSERT_EQ(Get_Progress_Sheet_Frame(&x1, &y1, &x2, &y2), 1);
  // The width is cut to 1024 - 44 = 980, and the frame adds 14. The height for five bars is 5 * 48
  // + 31 = 271, plus 42.
  EXPECT_EQ(x2 - x1 + 1, 980 + 14);
  EXPECT_EQ(y2 - y1 + 1, 271 + 42);
  Close_Progress_Sheet();
  // A sixth bar does not exist: the count is limited, a larger one refused.
  EXPECT_EQ(Init_Progress_Description(&d_, 7), 1);
  EXPECT_EQ(d_.bar_count, 5);
  EXPECT_EQ(Init_Progress_Description(&d_, 0), 1);
  EXPECT_EQ(d_.bar_count, 1);
  d_.bar_count = 6;
  EXPECT_EQ(Open_Progress_Sheet(&d_), 0);
  EXPECT_EQ(Get_Progress_Sheet_View_Area(), -1);
  EXPECT_EQ(Open_Progress_Sheet(nullptr), 0);
}

TEST_F(ProgressSheet, ReopeningTakesDownTheSheetAndKeepsItsPlace) {
  ASSERT_EQ(Open_Progress_Sheet(&d_), 1);
  const int first = Get_Progress_Sheet_View_Area();
  int a[4], b[4];
  ASSERT_EQ(Get_Progress_Sheet_Frame(&a[0], &a[1], &a[2], &a[3]), 1);
  ASSERT_EQ(Open_Progress_Sheet(&d_), 1);
  ASSERT_EQ(Get_Progress_Sheet_Frame(&b[0], &b[1], &b[2], &b[3]), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], b[i]) << i;
  const int second = Get_Progress_Sheet_View_Area();
  // The second sheet may be given the number of the first area again, and then that number is
  // rightly in use. Only a differing number shows that the first area is gone.
  if (second != first) {
    EXPECT_EQ(Get_Scrollable_View_Area(first), nullptr);
  }
  Close_Progress_Sheet();
  EXPECT_EQ(Get_Scrollable_View_Area(first), nullptr);
  EXPECT_EQ(Get_Scrollable_View_Area(second), nullptr);
}

TEST_F(ProgressSheet, DisplaySwitch) {
  d_.bars[0].maximum = 3;
  Switch_Progress_Display_Off();
  EXPECT_EQ(Open_Progress_Sheet(&d_), 0);
  EXPECT_EQ(Is_Progress_Sheet_Open(), 0);
  EXPECT_EQ(Get_Progress_Sheet_View_Area(), -1);
  // Values are still kept.
  Set_Progress_Bar_Maximum(0, 3);
  Step_Progress_Bar(0);
  EXPECT_EQ(Get_Progress_Bar_Value(0), 1);

  // Switched off while a sheet is up: closing still takes it down.
  Switch_Progress_Display_On();
  ASSERT_EQ(Open_Progress_Sheet(&d_), 1);
  const int area = Get_Progress_Sheet_View_Area();
  ASSERT_NE(Get_Scrollable_View_Area(area), nullptr);
  Switch_Progress_Display_Off();
  // With the display off the sheet counts as not open although its area still exists. Closing must
  // therefore not depend on this answer, or the area would be left behind.
  EXPECT_EQ(Is_Progress_Sheet_Open(), 0);
  Close_Progress_Sheet();
  EXPECT_EQ(Get_Scrollable_View_Area(area), nullptr);
  // Without a sheet the call returns 0, and null pointers are accepted.
  EXPECT_EQ(Get_Progress_Sheet_Frame(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(ProgressSheet, LooksAsItsReferenceImage) {
  Init_Progress_Description(&d_, 3);
  strcpy(d_.title, "Nachweise");
  d_.width = 320;
  // A hex escape runs on for as long as hex digits follow. The letter l ends it here, as h does in
  // the third label.
  strcpy(d_.bars[0].label, "Lastf\x84lle");
  d_.bars[0].maximum = 10;
  strcpy(d_.bars[1].label, "Schrauben");
  d_.bars[1].maximum = 12;
  d_.bars[1].kind = PROGRESS_KIND_UPPER_BOUND;
  // This bar gets no maximum, so the image shows an inactive bar beside a plain and an upper bound
  // one.
  strcpy(d_.bars[2].label, "N\x84hte");
  // Fills the whole frame first, so that the image has a known ground around the sheet.
  pxFgc(GetZekColor(-1));
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  ASSERT_EQ(Open_Progress_Sheet(&d_), 1);
  Set_Progress_Bar_Text(0, "Lastfall 5");
  Set_Progress_Bar_Value(0, 5);
  Set_Progress_Bar_Value(1, 9);
  Temp_Dir dir;
  const std::string png = dir.file("sheet.png");
  ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
  // The copy is written before the comparison, so it is there to look at even when the comparison
  // fails.
  if (const char *keep = getenv("PROGRESS_SHEET_PNG")) Write_File_Bytes(keep, Read_File_Bytes(png));
  Expect_Png_Golden(png, "widgets/progress_sheet.png");
  // The bars hold no text: they must match the reference pixel by pixel.
  const std::string golden = std::string(TRELIX_GOLDEN_DIR) + "/widgets/progress_sheet.png";
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(Get_Progress_Sheet_View_Area());
  ASSERT_NE(a, nullptr);
  for (int y : {30, 77, 124}) {
    SCOPED_TRACE(y);
    // Bars follow each other every 47 rows. The region is the bar with its outline: for y = 30 it
    // covers rows 37 to 52 and columns 20 to 280 of the area.
    const int x1 = a->x1 + 20, y1 = a->y1 + y + 7, x2 = a->x1 + 320 - 40, y2 = a->y1 + y + 22;
    EXPECT_EQ(Frame_Region(x1, y1, x2, y2), Png_Region(golden, x1, y1, x2, y2));
  }
}

// The notice, the message switch and the message log outlive a single test. SetUp therefore
// switches messages on and empties the log, and TearDown closes the notice, which also stops the
// animation, before the frame is taken down.
class WaitNotice : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Switch_Messages_On();
    ZekClearMessageLog();
  }
  void TearDown() override {
    Close_Wait_Notice();
    Switch_Messages_On();
    Modal_Test::TearDown();
  }
};

TEST_F(WaitNotice, ShownByTheFormattedCallOnlyAndClosed) {
  // An update without a notice on show does nothing: it opens no window, logs nothing and starts
  // no animation.
  Update_Wait_Notice("Profil %d", 1);
  EXPECT_EQ(Is_Wait_Notice_Shown(), 0);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_EQ(Busy_Animation_Running.load(), 0);

  Show_Wait_Notice_Formatted("Profil %d von %d", 2, 7);
  EXPECT_EQ(Is_Wait_Notice_Shown(), 1);
  EXPECT_EQ(Busy_Animation_Running.load(), 1);
  EXPECT_EQ(Busy_Animation_X, 512 - 48);
  EXPECT_EQ(Busy_Animation_Y, 384 - 62);
  // Copied into a string, so that the comparison after the update is made with the log as it
  // stands now.
  const std::string log = ZekGetMessageLog();
  EXPECT_EQ(log, " \n \n \n \n \n \n................... Bitte etwas Geduld "
                 "...................\n ");
  // The status line: dark text on a stripe cleared at y 431 .. 443.
  auto dark_in_stripe = [] {
    int dark = 0;
    for (int y = 384 + 47; y <= 384 + 59; ++y)
      for (int x = 512 - 131; x <= 512 + 123; ++x) {
        const long p = Zek_Frame_Pixel(x, y);
        // A pixel counts as dark only if red, green and blue are all below 96: 0x505050 counts,
        // 0x606060 does not.
        dark += ((p >> 16) & 255) < 96 && ((p >> 8) & 255) < 96 && (p & 255) < 96;
      }
    return dark;
  };
  EXPECT_GT(dark_in_stripe(), 20);
  // Updates write the line again without a second window.
  Update_Wait_Notice("%s", "");
  EXPECT_EQ(dark_in_stripe(), 0);
  EXPECT_EQ(std::string(ZekGetMessageLog()), log);

  Close_Wait_Notice();
  EXPECT_EQ(Is_Wait_Notice_Shown(), 0);
  EXPECT_EQ(Busy_Animation_Running.load(), 0);
}

TEST_F(WaitNotice, MessagesOff) {
  // While messages are off, showing the notice has no effect, so there is nothing to close before
  // they are switched on again.
  Switch_Messages_Off();
  Show_Wait_Notice_Formatted("Profil %d", 1);
  EXPECT_EQ(Is_Wait_Notice_Shown(), 0);
  // Shown while messages were on, it is closed with them off too, so that
  // the animation's thread does not run on.
  Switch_Messages_On();
  Show_Wait_Notice_Formatted("Profil %d", 1);
  Switch_Messages_Off();
  Close_Wait_Notice();
  EXPECT_EQ(Is_Wait_Notice_Shown(), 0);
  EXPECT_EQ(Busy_Animation_Running.load(), 0);
}

} // namespace
