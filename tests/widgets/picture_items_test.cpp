/*
 * Fills one scrollable view area with picture items, buttons, labels and drawings and checks the
 * result at three levels: the items and entries the builder calls leave behind, the px calls
 * recorded during a hover pass, and the pixels of the frame. The fixture selects the area and
 * registers the hover effects before each test, because builders refuse their work without one or
 * the other. Tests that look at the frame must also finish the area and activate the sheet first.
 * Widths that depend on the font are measured at run time, while the other expected numbers are
 * worked out by hand.
 */
#include "widgets/picture_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekpx_record.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/labels.h"
#include "widgets/view_draw.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

const char DATA_DIR[] = TRELIX_ENV_DIR "/DATA";

// AX and AY are the top left corner of both areas and so the offset from page to frame: page point
// (60, 280) is frame pixel (170, 410).
enum { AREA_EVENT = 2000, AX = 110, AY = 130 };

// A sheet with one page area from (110, 130) under an escape area, entered
// in the dialog context table as a dialog would.
class PictureItems : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 600, 460, 1, 0, "Seite", 20, ZEK_SHEET_MODAL), 0);
    escape_ = Add_Escape_Area_to_PS(AX, AY, 590, 450, 1, AREA_EVENT);
    area_ = Create_Scrollable_View_Area(AX, AY, 590, 450, 0, 0);
    ASSERT_GE(area_, 0);
    Clear_Dialog_Contexts();
    // Ties the view area to the escape area over the same rectangle. The hover help test expects
    // escape_ in its entry although no item call is ever given that number.
    Add_Dialog_Context_Entry(escape_, area_, AX, AY, 590, 450, &dx_, &dy_);
    Set_Hover_Effects_Registered(1);
    Select_Widget_View_Area(area_);
  }
  // The hover effects are switched off and one more pass is run while the area and the sheet still
  // exist. The area is then removed before the sheet it lies on.
  void TearDown() override {
    Set_Hover_Effects_Registered(0);
    Select_Widget_View_Area(-1);
    Update_Hover_Effects();
    Clear_Dialog_Contexts();
    Remove_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  int area_ = -1, escape_ = -1, dx_ = 0, dy_ = 0;
  // State cells are passed by address: a cell holding 1 enables an item, and a null pointer in its
  // place makes the item inactive.
  int on_ = 1, off_ = 0, target_ = 0;
  // Members are constructed before SetUp runs and destroyed after TearDown, so DATA is set for the
  // whole life of the sheet.
  Scoped_Env data_{"DATA", DATA_DIR};
  Temp_Dir dir_;
};

// A text of the standard font exactly 40 pixels wide, or empty.
std::string Text_40_Wide() {
  // The font calls bracket the measuring. The search therefore has no early return: a hit only
  // fills found, which stops the inner loops, and the closing call is still reached.
  Pop_RFont(4096);
  std::string found;
  const std::string letters = "ilnoaexHMW";
  for (const char a : letters)
    for (const char b : letters)
      for (int n = 1; n < 12 && found.empty(); ++n)
        for (int m = 0; m < 12 && found.empty(); ++m) {
          // Tries n times the first letter followed by m times the second, up to 11 of each. With
          // m = 0 the text is a run of one letter.
          const std::string text = std::string(n, a) + std::string(m, b);
          if (Get_Text_Width(text.c_str()) == 40) found = text;
        }
  Push_RFont();
  return found;
}

TEST_F(PictureItems, HoverHelpBoxSizesAndLines) {
  const std::string wide = Text_40_Wide();
  ASSERT_FALSE(wide.empty());
  Add_Picture_Click_Area(area_, 10, 10, 20, 30, 0, 0, nullptr, nullptr, -1, 1, &target_, &on_);
  Set_Item_Hover_Help(("ab\n" + wide + "\nc").c_str(), 1, 0);
  const Hover_Help_Entry *e = Get_Hover_Help_Entry(0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->line_count, 3);
  // The box is 9 pixels wider than its widest line, here the middle one: 40 + 9 = 49.
  EXPECT_EQ(e->box_width, 49);
  EXPECT_EQ(e->box_height, 42);
  EXPECT_EQ(e->x1, 10);
  // The item's sizes are given as height, then width: x2 = 10 + 30 and y2 = 10 + 20.
  EXPECT_EQ(e->x2, 40);
  EXPECT_EQ(e->y2, 30);
  EXPECT_EQ(e->escape_area, escape_);
  // 150 characters go on in a second line; at most five lines; "%s" stays.
  std::string long_text(150, 'y');
  // No item is added between the two help calls, yet this one gets an entry of its own at index 1.
  Set_Item_Hover_Help((long_text + "\n%s%n\n3\n4\n5\n6").c_str(), 0, 3);
  e = Get_Hover_Help_Entry(1);
  ASSERT_NE(e, nullptr);
  // The y's are cut after 99 characters, leaving 51 for the second line. With "%s%n", "3" and "4"
  // the five lines are full, and "5" and "6" are dropped.
  EXPECT_EQ(e->line_count, 5);
  EXPECT_EQ(std::string(e->lines[0]), std::string(99, 'y'));
  EXPECT_EQ(std::string(e->lines[1]), std::string(51, 'y'));
  EXPECT_STREQ(e->lines[2], "%s%n");
  EXPECT_STREQ(e->lines[4], "4");
  // Items without a state take no help; selecting the area again empties the list.
  Add_Picture_Click_Area(area_, 10, 10, 20, 30, 0, 0, nullptr, nullptr, -1, 1, &target_, nullptr);
  Set_Item_Hover_Help("nein", 0, 0);
  EXPECT_EQ(Get_Hover_Help_Entry(2), nullptr);
  Select_Widget_View_Area(area_);
  EXPECT_EQ(Get_Hover_Help_Entry(0), nullptr);
}

TEST_F(PictureItems, TextButtonsOnlyWhileHoverEffectsRun) {
  Set_Hover_Effects_Registered(0);
  // With the hover effects off each builder refuses, but not with the same value: the bitmap
  // button returns -1, the other two 0.
  EXPECT_EQ(Add_Framed_Text_Button(area_, 10, 10, 80, 0, 0, 1, 2, 0, "OK", 1, &target_, &on_), 0);
  EXPECT_EQ(Add_Bitmap_Text_Button(area_, 10, 10, 80, 0, 0, "OK", 1, &target_, &on_), -1);
  EXPECT_EQ(Add_Rollover_Picture_Button(area_, 0, 0, 10, 10, 0, 0, "a.bmp", "b.bmp", "c.bmp",
                                        "d.bmp", -1, 1, &target_, &on_),
            0);
  EXPECT_TRUE(View_Area_Items(area_).empty());
  EXPECT_EQ(Get_Text_Button_Entry(0), nullptr);
  Set_Hover_Effects_Registered(1);
  EXPECT_EQ(Add_Framed_Text_Button(area_, 100, 50, 81, 2, 4, 1, 2, 0, "OK", 1, &target_, &on_), 81);
  const Text_Button_Entry *e = Get_Text_Button_Entry(0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->x1, 60); // centred: 100 - (81 - 1) / 2
  EXPECT_EQ(e->y1, 32); // bottom at 50
  // The label's width has to be measured between these font calls. The label is centred with 3
  // pixels added to its width: for w = 16 it would start at 60 + (80 - 19) / 2 = 90.
  Pop_RFont(0);
  const int w = Get_Text_Width("OK");
  Push_RFont();
  EXPECT_EQ(e->label_x, 60 + (80 - (w + 3)) / 2);
  EXPECT_EQ(e->label_y, 46);
  EXPECT_EQ(e->style, WIDGET_STYLE_BOLD);
  EXPECT_EQ(View_Area_Items(area_, SVI_LINE).size(), 4u);
  EXPECT_EQ(View_Area_Items(area_, SVI_CLICK_AREA).size(), 1u);
  // Inactive: no click area, grey frame.
  Add_Framed_Text_Button(area_, 100, 100, 81, 0, 0, 1, 2, 0, "Nein", 1, &target_, nullptr);
  EXPECT_EQ(View_Area_Items(area_, SVI_CLICK_AREA).size(), 1u);
  EXPECT_EQ(View_Area_Items(area_, SVI_LINE).back()->colour, Nearest_RGB_Color(196, 196, 196));
}

TEST_F(PictureItems, ClickAreasArePlacedByMode) {
  // The areas are 21 high and 31 wide. Mode 0 puts the left or top edge on the anchor (100, 50).
  // Horizontal 1 and vertical 2 put the right and bottom edges there: 100 - 31 = 69, 50 - 21 = 29.
  // Mode 4 centres with the halves cut: 100 - 15 = 85, 50 - 10 = 40.
  struct Case {
    int vertical, horizontal, x1, y1;
  } cases[] = {{0, 0, 100, 50}, {2, 1, 69, 29}, {4, 4, 85, 40}};
  for (const Case &c : cases)
    Add_Picture_Click_Area(area_, 100, 50, 21, 31, c.vertical, c.horizontal, "p.bmp", "q.bmp", -1,
                           3, &target_, &on_);
  const auto clicks = View_Area_Items(area_, SVI_CLICK_AREA);
  ASSERT_EQ(clicks.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(clicks[i]->x1, cases[i].x1) << i;
    EXPECT_EQ(clicks[i]->y1, cases[i].y1) << i;
    EXPECT_EQ(clicks[i]->x2, cases[i].x1 + 31) << i;
  }
  Clear_Scrollable_View_Area(area_);
  // With a null state only the second picture is placed, and no click area is made beside it.
  Add_Picture_Click_Area(area_, 0, 0, 10, 10, 0, 0, "p.bmp", "q.bmp", -1, 3, &target_, nullptr);
  const auto items = View_Area_Items(area_);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_STREQ(items[0]->text, "q.bmp");
}

TEST_F(PictureItems, ImportButtonsSizeTheirRow) {
  // With a null label the button brings its own caption, so the expected width is measured from
  // that text.
  const int label = Measure_Label_Width("Lastkollektive importieren aus Datei ...", 4096);
  EXPECT_EQ(Add_Ascii_Import_Button(20, 60, nullptr, 4, &target_, &on_), label + 54);
  const auto buttons = View_Area_Items(area_, SVI_PICTURE_BUTTON);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->x1, 20 + label + 3);
  EXPECT_EQ(buttons[0]->y1, 44);
  EXPECT_EQ(buttons[0]->mode, 76);
  EXPECT_STREQ(buttons[0]->text2, "Werte aus ASCII-Datei\nimportieren");
  // The enabled cell is a copy: later changes of the state do not reach it.
  int state = 1;
  Add_Delete_Loads_Button(20, 100, "weg", 5, &target_, &state);
  EXPECT_EQ(*View_Area_Items(area_, SVI_PICTURE_BUTTON)[0]->enabled, 1);
  // These builders take no area number and work on the selected one. With none selected they
  // return 0.
  Select_Widget_View_Area(-1);
  EXPECT_EQ(Add_Delete_Loads_Button(20, 100, "weg", 5, &target_, &state), 0);
}

// The hover pass opens the box over the item under the mouse, on the screen
// below it, and takes it down when the mouse leaves.
TEST_F(PictureItems, HoverPassShowsAndRemovesTheBox) {
  Add_Picture_Click_Area(area_, 40, 40, 20, 40, 0, 0, nullptr, nullptr, -1, 1, &target_, &on_);
  Set_Item_Hover_Help("Hilfe", 1, 0);
  Finish_Scrollable_View_Area(area_);
  Activate_Prop_Sheet();
  // The item covers page x 40 to 80 and y 40 to 60, so the mouse at (60, 50) is inside it.
  Init_Mouse_Position(AX + 60, AY + 50);
  Zek_Px_Record_Start();
  Update_Hover_Effects();
  Zek_Px_Record_Stop();
  const Hover_Help_Entry *e = Get_Hover_Help_Entry(0);
  ASSERT_NE(e, nullptr);
  // The box hangs 15 pixels below the mouse with its left edge at the mouse's x. Its far corner is
  // inclusive, hence the - 1.
  const std::string box = "pxRect " + std::to_string(AX + 60) + " " + std::to_string(AY + 65) +
                          " " + std::to_string(AX + 60 + e->box_width - 1) + " " +
                          std::to_string(AY + 65 + e->box_height - 1);
  std::vector<std::string> lines = Zek_Px_Recorded();
  EXPECT_NE(std::find(lines.begin(), lines.end(), box), lines.end());
  const std::string text =
      "pxText " + std::to_string(AX + 63) + " " + std::to_string(AY + 77) + " \"Hilfe\" -1";
  EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end());
  // Two pixels inside the box's corner and one left of where the text starts, so no letter can
  // cover this point.
  EXPECT_EQ(Zek_Frame_Pixel(AX + 62, AY + 67), 0xFFFFFF);
  // Still within the view area, but far off the item.
  Init_Mouse_Position(AX + 300, AY + 250);
  Update_Hover_Effects();
  EXPECT_NE(Zek_Frame_Pixel(AX + 62, AY + 67), 0xFFFFFF);
}

// One page of labels, symbols, drawings and buttons on the frame.
TEST_F(PictureItems, PageOnTheFrame) {
  Set_Widget_Fill_Color(Nearest_RGB_Color(255, 251, 240));
  int x = 20;
  Add_Boxed_Heading_Label(20, 30, "Werkstoff und Geometrie", &on_);
  x = 20;
  // The label calls return the width they used, which moves x on to the next piece of the line.
  x += Add_Label(x, 60, "Festigkeit", &on_);
  x += Add_Symbol_Label(x + 4, 60, "f", "ck", &on_);
  Add_Label(x + 8, 60, "= 30 N/mm²", &on_);
  Add_Symbol_Label_With_Exponent(20, 85, "E", "cm", "2", &on_);
  Add_Label(90, 85, "grau", &off_);
  Add_Underlined_Label(200, 85, "unterstrichen", &on_);
  Add_Link_Label(330, 85, "Verweis", 7, &target_, &on_);
  Add_Member_Import_Button(20, 130, nullptr, 1, &target_, &on_);
  Add_Ascii_Import_Button(20, 175, nullptr, 2, &target_, &on_);
  Add_Delete_Loads_Button(20, 195, "weg", 3, &target_, &on_);
  Add_Framed_Text_Button(area_, 380, 250, 90, 0, 0, Nearest_Color_Index(0, 0, 0),
                         Nearest_RGB_Color(144, 144, 144), 0, "Übernehmen", 4, &target_, &on_);
  Add_Framed_Text_Button(area_, 380, 280, 90, 0, 0, Nearest_Color_Index(0, 0, 0),
                         Nearest_RGB_Color(144, 144, 144), 0, "Gesperrt", 5, &target_, nullptr);
  // The fill colour holds for what is added after it, so the heading's box above keeps the earlier
  // one.
  Set_Widget_Fill_Color(Nearest_RGB_Color(120, 160, 220));
  // An L shape whose notch covers x 100 to 140 and y 270 to 300. The pixel at (120, 285) lies in
  // that notch and must stay unfilled, which a fill of the bounding rectangle would fail.
  const double px[] = {40, 140, 140, 100, 100, 40}, py[] = {250, 250, 270, 270, 300, 300};
  Fill_View_Polygon(6, px, py);
  Set_Widget_Text_Color(Nearest_Color_Index(0, 0, 0));
  Draw_View_Polygon_Outline(6, px, py);
  Draw_View_Dimension_Line(2, 40, 310, 140, 310, 6);
  Fill_View_Disc(250, 280, 25);
  Draw_View_Circle(250, 280, 25);
  Finish_Scrollable_View_Area(area_);
  Activate_Prop_Sheet();
  Draw_Scrollable_View_Area(area_, 0, 0, AX, AY, 590, 450);
  pxFlsh();
  const char *keep = std::getenv("PICTURE_ITEMS_PAGE_PNG");
  const std::string png = keep && *keep ? std::string(keep) : dir_.file("page.png");
  ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
  // The polygon's inside in its colour, the disc's centre, the box behind
  // the heading.
  EXPECT_EQ(Zek_Frame_Pixel(AX + 60, AY + 280), 0x78A0DC);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 120, AY + 260), 0x78A0DC);
  EXPECT_NE(Zek_Frame_Pixel(AX + 120, AY + 285), 0x78A0DC);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 250, AY + 280), 0x78A0DC);
  EXPECT_EQ(Zek_Frame_Pixel(AX + 18, AY + 32), 0xFFFBF0);
}

} // namespace
