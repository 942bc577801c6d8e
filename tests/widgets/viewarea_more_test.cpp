// Scrollable view areas: reserving and placing, removal of all areas, scroll
// fractions, the further item kinds with their extents, markers, short-key
// bindings and the stop flag of the event wait, the text-box measure, the
// caption field and the tile board's background switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/zekpx_record.h"
#include "widgets/textbox.h"
#include "widgets/tileboard.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

// A full-screen sheet; every slot is freed before and after.
class ViewAreaMoreTest : public Modal_Test {
protected:
  // Order matters here: settings and area slots are reset before the sheet system starts, and the
  // no-frame flag has to be set before the sheet it applies to is defined. A failed ASSERT in
  // SetUp keeps the test body from running, so no test works without a sheet.
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_Scrollable_View_Area_Settings();
    Remove_All_Scrollable_View_Areas();
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 50, ZEK_SHEET_MODAL), 0);
  }
  // Runs the set-up backwards: the areas go before the sheet they lie on, and the base class comes
  // last. GoogleTest calls this even when a test stopped at an ASSERT, so no slots are left over
  // for the next test.
  void TearDown() override {
    Remove_All_Scrollable_View_Areas();
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Reset_Scrollable_View_Area_Settings();
    Modal_Test::TearDown();
  }
  // Fetches one scripted message and drops its contents. The tests need only its side effect: the
  // mouse already stands at the first scripted position when the event routine is entered, while
  // the rest of the script is still waiting.
  static void Take(int mask) {
    ZekMessage m;
    InitZekMessage(&m);
    GetZekMessage(mask, &m);
  }
  // Takes a plain function pointer, so whatever is drawn has to be a function without parameters
  // or captures. That is why the caption cases further down are free functions.
  static std::vector<std::string> Record(void (*draw)()) {
    Zek_Px_Record_Start();
    draw();
    Zek_Px_Record_Stop();
    return Zek_Px_Recorded();
  }
  // The order of these two members matters: dram_env_ reads dram_.path() while it is constructed,
  // so the directory has to be declared first. Both exist before SetUp runs, and the environment
  // entry is destroyed before the directory.
  Temp_Dir dram_;
  Scoped_Env dram_env_{"DRAM", dram_.path().c_str()};
};

// Walks the chain from first_item and returns its length, so one call checks both the links and
// the order of the items. The vector is emptied first and can be reused between calls.
int Kinds(const Scrollable_View_Area *a, std::vector<int> *kinds) {
  kinds->clear();
  for (const Scrollable_View_Item *it = a->first_item; it; it = it->next)
    kinds->push_back(it->kind);
  return static_cast<int>(kinds->size());
}

TEST_F(ViewAreaMoreTest, ReservedSlotsAreTakenOnceAndPlacedOnlyWhenReserved) {
  // Slots are handed out in ascending order from 0, which holds because SetUp freed them all.
  // ASSERT stops at the first wrong number, before later lines use the slots.
  for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) {
    ASSERT_EQ(Reserve_Scrollable_View_Area(), i);
    const Scrollable_View_Area *a = Get_Scrollable_View_Area(i);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->handle, SVA_RESERVED_HANDLE);
    EXPECT_EQ(a->activity, 0);
    EXPECT_EQ(a->background, ZEK_COLOR_RGB(255, 251, 240));
  }
  // The 21st gets the line and -1, by either creation.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Reserve_Scrollable_View_Area(), -1);
  EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 10, 10, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "maximale Anzahl Scrollable_View_Areas erreicht\n"
            "maximale Anzahl Scrollable_View_Areas erreicht\n");
  // Routines on a reserved, unplaced slot and on bad numbers do not crash.
  Reshape_Scrollable_View_Area(3, 0, 0, 10, 10);
  Update_Scrollable_View_Area_Scroll_Pos(3);
  // An area that was never placed has no window to wait in, so the call has to come back at once
  // with 0, meaning no change.
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(3), 0);
  Place_Scrollable_View_Area(-1, 0, 0, 10, 10, 1, 1);
  // With 20 slots the valid numbers are 0 to 19, so -1 and 20 are the nearest bad values on either
  // side.
  Place_Scrollable_View_Area(20, 0, 0, 10, 10, 1, 1);
  Set_View_Area_Scroll_Fraction(25, 1, 1);

  Place_Scrollable_View_Area(5, 100, 100, 417, 317, 1, 1);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(5);
  EXPECT_NE(a->handle, SVA_RESERVED_HANDLE);
  // Each slider takes 17 pixels off the given window: 417 - 17 = 400 on the right and 317 - 17 =
  // 300 at the bottom. The stored edges are those of the visible content, not the ones passed in.
  EXPECT_EQ(a->x2, 400);
  EXPECT_EQ(a->y2, 300);
  EXPECT_EQ(a->activity, 1);
  EXPECT_NE(a->vslider, 0);
  EXPECT_NE(a->hslider, 0);

  // A slot of the normal creation is not placed again.
  Remove_All_Scrollable_View_Areas();
  const int normal = Create_Scrollable_View_Area(10, 10, 110, 60, 0, 0);
  ASSERT_EQ(normal, 0);
  // Copied by value on purpose. A pointer would refer to the slot itself, and the comparison after
  // the second placing would then compare the slot with itself.
  const Scrollable_View_Area before = *Get_Scrollable_View_Area(normal);
  Place_Scrollable_View_Area(normal, 500, 500, 700, 700, 1, 1);
  const Scrollable_View_Area *after = Get_Scrollable_View_Area(normal);
  EXPECT_EQ(after->handle, before.handle);
  EXPECT_EQ(after->x1, 10);
  EXPECT_EQ(after->x2, 110);
  EXPECT_EQ(after->vslider, 0);
}

// One area is created normally and the other only reserved, and both carry items, so removal has
// to cope with a list in either state. Afterwards the lookup gives null for each slot, and
// numbering starts at 0 again.
TEST_F(ViewAreaMoreTest, RemovingAllFreesEveryItemAndEverySlot) {
  const int a = Create_Scrollable_View_Area(10, 10, 210, 110, 0, 0);
  const int b = Reserve_Scrollable_View_Area();
  Add_Text_to_Scrollable_View_Area(a, 5, 20, "eins", ZEK_FONT_NORMAL, 0, 0);
  Add_Rotated_Text_to_Scrollable_View_Area(a, 5, 40, "zwei", ZEK_FONT_NORMAL, 0, 90);
  Add_Text_to_Scrollable_View_Area(b, 5, 20, "drei", ZEK_FONT_NORMAL, 0, 0);
  Remove_All_Scrollable_View_Areas();
  for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++)
    EXPECT_EQ(Get_Scrollable_View_Area(i), nullptr);
  EXPECT_EQ(Reserve_Scrollable_View_Area(), 0);
}

TEST_F(ViewAreaMoreTest, ScrollFractionsWorkOnTheKeptPosition) {
  // Window 300 x 200 inside the sliders; content 1000 x 500 from a line.
  const int area = Create_Scrollable_View_Area(20, 40, 337, 257, 1, 1);
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  // The far end of the line plus a margin of 10 sets the content size: 990 + 10 = 1000 and 490 +
  // 10 = 500. All the fractions below depend on these two numbers.
  Add_Line_to_Scrollable_View_Area(area, 0, 0, 990, 490, 0);
  ASSERT_EQ(a->content_width, 1000);
  ASSERT_EQ(a->content_height, 500);
  int w = 0, h = 0;
  Get_Scrollable_View_Area_Content_Size(area, &w, &h);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 500);
  // Each case gives the fractions to set, the position before the call and the position expected
  // after it. The start values matter because a negative fraction must leave its axis alone: in
  // the first case y stays 17.
  struct Case {
    double fx, fy;
    int start_x, start_y, x, y;
  };
  // Ranges: 1000 - 300 = 700 and 500 - 200 = 300.
  const Case cases[] = {
      {2.0, -1, 5, 17, 700, 17}, // beyond 1 is the full range; negative keeps y
      {0.5, 0.5, 0, 0, 350, 150},
      {0.333, 1.0, 0, 0, 233, 300}, // truncated towards zero
      {-0.1, 0.0, 44, 55, 44, 0},
  };
  // The position is written anew for each case, so no result leans on the one before. 0.333 * 700
  // is 233.1 and becomes 233. The last case separates negative from zero: -0.1 keeps x at 44,
  // while 0.0 moves y from 55 to 0.
  for (const Case &c : cases) {
    a->scroll_x = c.start_x;
    a->scroll_y = c.start_y;
    Set_View_Area_Scroll_Fraction(area, c.fx, c.fy);
    EXPECT_EQ(a->scroll_x, c.x) << c.fx;
    EXPECT_EQ(a->scroll_y, c.y) << c.fy;
  }
  // The way back divides by the same ranges: 175 / 700 and 75 / 300 are both 0.25.
  a->scroll_x = 175;
  a->scroll_y = 75;
  // Starting at -1 shows that the routine really writes both outputs; a call that left them
  // untouched would fail the checks.
  double fx = -1, fy = -1;
  Get_View_Area_Scroll_Fraction(area, &fx, &fy);
  EXPECT_DOUBLE_EQ(fx, 0.25);
  EXPECT_DOUBLE_EQ(fy, 0.25);

  // Content narrower than the window: no range, position 0, fraction 0.
  const int narrow = Create_Scrollable_View_Area(400, 40, 717, 257, 1, 1);
  Scrollable_View_Area *n = Get_Scrollable_View_Area(narrow);
  Add_Line_to_Scrollable_View_Area(narrow, 0, 0, 50, 50, 0);
  // A leftover position of 9 has to be pulled back to 0. The content is 60 wide in a window of
  // 300, so the range would be -240 if it were not held at 0.
  n->scroll_x = 9;
  Set_View_Area_Scroll_Fraction(narrow, 1.0, -1);
  EXPECT_EQ(n->scroll_x, 0);
  Get_View_Area_Scroll_Fraction(narrow, &fx, &fy);
  EXPECT_EQ(fx, 0);
  EXPECT_EQ(fy, 0);

  // No sliders: the fractions stay 0 and setting changes nothing.
  const int bare = Create_Scrollable_View_Area(20, 300, 320, 500, 0, 0);
  Scrollable_View_Area *b = Get_Scrollable_View_Area(bare);
  Add_Line_to_Scrollable_View_Area(bare, 0, 0, 990, 490, 0);
  // The content is again 1000 x 500 in a 300 x 200 window, so there would be room to scroll. It is
  // the lack of sliders that decides: the position stays as written and the fractions read 0
  // although it is not 0.
  b->scroll_x = 30;
  b->scroll_y = 40;
  Set_View_Area_Scroll_Fraction(bare, 1, 1);
  EXPECT_EQ(b->scroll_x, 30);
  EXPECT_EQ(b->scroll_y, 40);
  fx = fy = -1;
  Get_View_Area_Scroll_Fraction(bare, &fx, &fy);
  EXPECT_EQ(fx, 0);
  EXPECT_EQ(fy, 0);
  // Bad numbers give 0, 0 too.
  fx = fy = -1;
  Get_View_Area_Scroll_Fraction(99, &fx, &fy);
  EXPECT_EQ(fx, 0);
  EXPECT_EQ(fy, 0);
}

TEST_F(ViewAreaMoreTest, ReshapeStoresTheWindowWithoutTheDisplacement) {
  const int area = Create_Scrollable_View_Area(20, 40, 320, 240, 0, 0);
  // All four edges change, and the size too, from 300 x 200 to 400 x 300. Without sliders nothing
  // is taken off, so the values are stored exactly as passed.
  Reshape_Scrollable_View_Area(area, 50, 60, 450, 360);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  EXPECT_EQ(a->x1, 50);
  EXPECT_EQ(a->y1, 60);
  EXPECT_EQ(a->x2, 450);
  EXPECT_EQ(a->y2, 360);
}

TEST_F(ViewAreaMoreTest, NewItemKindsGrowTheContentAsStated) {
  const int area = Create_Scrollable_View_Area(20, 40, 620, 540, 0, 0);
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  // The pair is used the other way round from what its names suggest: Pop_RFont makes the font
  // current and Push_RFont ends its use. The width has to be read between the two calls.
  Pop_RFont(ZEK_FONT_NORMAL);
  const int w = Get_Text_Width("Achse");
  Push_RFont();
  ASSERT_GT(w, 20);
  struct Case {
    int angle, code, width, height;
  };
  // The anchor is (100, 50) and the margin 10. Text at 0 degrees runs right and widens the content
  // by w; at 270 it runs down and adds w to the height. At 90 and 180 it runs up or left, so only
  // the anchor counts: 110 x 60. An angle such as 45 falls back to code 0 and the extents of 0
  // degrees.
  const Case cases[] = {{0, 0, 100 + w + 10, 60},
                        {90, 256, 110, 60},
                        {180, 512, 110, 60},
                        {270, 1024, 110, 50 + w + 10},
                        {45, 0, 100 + w + 10, 60}};
  for (const Case &c : cases) {
    // Without clearing, the text of the first case would still hold the width at 100 + w + 10, and
    // the 110 expected for 90 degrees could not be seen.
    Clear_Scrollable_View_Area(area);
    Add_Rotated_Text_to_Scrollable_View_Area(area, 100, 50, "Achse",
                                             ZEK_FONT_NORMAL | ZEK_STYLE_BOLD, 0, c.angle);
    const Scrollable_View_Item *it = a->last_item;
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->kind, SVI_ROTATED_TEXT);
    EXPECT_EQ(it->extra, c.code) << c.angle;
    // The style bit is split off: bold ends up in mode, and font holds the plain font number
    // without it.
    EXPECT_EQ(it->mode, 1);
    EXPECT_EQ(it->font, ZEK_FONT_NORMAL);
    EXPECT_STREQ(it->text, "Achse");
    EXPECT_EQ(a->content_width, c.width) << c.angle;
    EXPECT_EQ(a->content_height, c.height) << c.angle;
  }

  // A mask of 16 x 4 covers x .. x + 15, y .. y + 3; extents + 9.
  static const unsigned char bits[8] = {0xFF, 0xFF, 0x81, 0x81, 0x81, 0x81, 0xFF, 0xFF};
  static const View_Area_Mask mask = {16, 4, bits, 1};
  Clear_Scrollable_View_Area(area);
  // Traced: the last column is 30 + 16 - 1 = 45 and the last row 20 + 4 - 1 = 23. The content
  // becomes 30 + 16 + 9 = 55 by 20 + 4 + 9 = 33.
  Add_Mask_to_Scrollable_View_Area(area, 30, 20, &mask, 9);
  EXPECT_EQ(a->last_item->kind, SVI_MASK);
  EXPECT_EQ(a->last_item->x2, 45);
  EXPECT_EQ(a->last_item->y2, 23);
  EXPECT_EQ(a->content_width, 55);
  EXPECT_EQ(a->content_height, 33);
  // A tiny mask still gives x + 10, y + 10.
  static const View_Area_Mask dot = {0, 0, bits, 1};
  // A size of 0 would give 200 + 0 + 9 = 209, which is below the minimum of 200 + 10, so 210 wins.
  Add_Mask_to_Scrollable_View_Area(area, 200, 200, &dot, 9);
  EXPECT_EQ(a->content_width, 210);
  EXPECT_EQ(a->content_height, 210);
  Add_Mask_to_Scrollable_View_Area(area, 0, 0, nullptr, 9); // no mask: nothing
  // The last item is still the one for dot, so the null mask appended nothing. The item keeps the
  // address of the mask, not a copy, so a mask has to outlive its item.
  EXPECT_EQ(a->last_item->user_data, &dot);

  // Option text right-aligned at x 300.
  int choice = 2;
  Clear_Scrollable_View_Area(area);
  Add_Option_Text_to_Scrollable_View_Area(area, 300, 80, "Achse", ZEK_FONT_NORMAL, 0, 1, 12, 2,
                                          &choice);
  EXPECT_EQ(a->last_item->kind, SVI_OPTION_TEXT);
  EXPECT_EQ(a->last_item->x1, 300 - w);
  EXPECT_EQ(a->last_item->x2, 300);
  EXPECT_EQ(a->content_width, 310);
  EXPECT_EQ(a->content_height, 90);
}

// The list is marker 7, text, marker 8, option text, rotated text, marker 8. Markers are ordinary
// items and count in the length, and the same id may occur twice.
TEST_F(ViewAreaMoreTest, MarkersCutTheListBehindThem) {
  const int area = Create_Scrollable_View_Area(20, 40, 620, 540, 0, 0);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  std::vector<int> kinds;
  Add_View_Area_Marker(area, 7);
  Add_Text_to_Scrollable_View_Area(area, 5, 20, "a", ZEK_FONT_NORMAL, 0, 0);
  Add_View_Area_Marker(area, 8);
  Add_Option_Text_to_Scrollable_View_Area(area, 5, 40, "b", ZEK_FONT_NORMAL, 0, 0, 1, 1, nullptr);
  Add_Rotated_Text_to_Scrollable_View_Area(area, 5, 60, "c", ZEK_FONT_NORMAL, 0, 0);
  Add_View_Area_Marker(area, 8);
  ASSERT_EQ(Kinds(a, &kinds), 6);

  // The return value is 0 whether or not the marker was found, so the effect can only be read from
  // the list itself.
  EXPECT_EQ(Remove_View_Area_Items_From_Marker(area, 99), 0); // unknown id: unchanged
  EXPECT_EQ(Kinds(a, &kinds), 6);
  // The first marker of id 8 goes with everything behind it.
  EXPECT_EQ(Remove_View_Area_Items_From_Marker(area, 8), 0);
  EXPECT_EQ(Kinds(a, &kinds), 2);
  EXPECT_EQ(kinds, (std::vector<int>{SVI_MARKER, SVI_TEXT}));
  // last_item has to move back to the new end and its next has to be null. Otherwise the text
  // added below would be linked behind a removed item.
  EXPECT_EQ(a->last_item->kind, SVI_TEXT);
  EXPECT_EQ(a->last_item->next, nullptr);
  Add_Text_to_Scrollable_View_Area(area, 5, 80, "d", ZEK_FONT_NORMAL, 0, 0);
  EXPECT_EQ(Kinds(a, &kinds), 3);
  // A marker that is the first item empties the area.
  EXPECT_EQ(Remove_View_Area_Items_From_Marker(area, 7), 0);
  EXPECT_EQ(a->first_item, nullptr);
  EXPECT_EQ(a->last_item, nullptr);
  // With both ends null, the next item has to start a new list and become its first entry.
  Add_Text_to_Scrollable_View_Area(area, 5, 20, "e", ZEK_FONT_NORMAL, 0, 0);
  EXPECT_EQ(Kinds(a, &kinds), 1);
}

// The setters take only the area number and work on whatever item was added last. Each must
// therefore be called directly after its item, and does nothing when that item is of another kind.
TEST_F(ViewAreaMoreTest, LastItemSettersActOnlyOnTheirKinds) {
  const int area = Create_Scrollable_View_Area(20, 40, 620, 540, 0, 0);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  Add_Picture_to_Scrollable_View_Area(area, "x.bmp", 0, 0, 10, 10, 0);
  Pin_Picture_Item(area);
  EXPECT_EQ(a->last_item->extra, 1);
  Add_Text_to_Scrollable_View_Area(area, 5, 20, "a", ZEK_FONT_NORMAL, 0, 0);
  Pin_Picture_Item(area);
  Set_Field_Second_Text(area, "nicht");
  EXPECT_EQ(a->last_item->text2, nullptr);

  int flag = 0, object = 0;
  double data = 0;
  Add_Check_Box_to_Scrollable_View_Area(area, 30, 60, "k", ZEK_FONT_NORMAL, 0, &flag, nullptr);
  Set_Toggle_Item_Pointers(area, &object, &data);
  // The two addresses go into separate fields, the object into user_data and the double into
  // number.
  EXPECT_EQ(a->last_item->user_data, &object);
  EXPECT_EQ(a->last_item->number, &data);

  double value = 1;
  char buffer[20] = "abc";
  Add_Float_Field_to_Scrollable_View_Area(area, 30, 90, &value, "%5.1f", ZEK_FONT_NORMAL, 0,
                                          nullptr);
  Set_Field_Second_Text(area, "kN");
  Set_Field_Second_Text(area, "kNm"); // replaces the first copy
  EXPECT_STREQ(a->last_item->text2, "kNm");
  Add_Text_Field_to_Scrollable_View_Area(area, 30, 120, buffer, ZEK_FONT_NORMAL, 0, nullptr);
  Set_Field_Second_Text(area, "Name");
  EXPECT_STREQ(a->last_item->text2, "Name");
  // The second text has a field of its own, so naming a text field does not touch the text being
  // edited.
  EXPECT_STREQ(a->last_item->text, "abc"); // the caller's buffer stays

  char box_text[40] = "Text";
  Add_Text_Box_to_Scrollable_View_Area(area, 10, 150, 200, 250, box_text, 39, 0, 15, 1, nullptr);
  // The proportional switch lives in edit_state, which exists as soon as the text box is added.
  // The ASSERT guards the accesses below against a null pointer.
  ASSERT_NE(a->last_item->edit_state, nullptr);
  EXPECT_EQ(a->last_item->edit_state->proportional, 0);
  Set_Text_Box_Proportional(area, 1);
  EXPECT_EQ(a->last_item->edit_state->proportional, 1);
}

TEST_F(ViewAreaMoreTest, TextMeasuresAndSizes) {
  // No text box edited: the current font measures.
  int extent[2] = {-1, -1};
  Pop_RFont(ZEK_FONT_NORMAL);
  Measure_Text_Box_Text("Wand", 4, 0, 0, extent, 0);
  // Only the difference of the two extents is compared, as the measure delivers a start and an
  // end, not a width.
  EXPECT_EQ(extent[1] - extent[0], Get_Text_Width("Wand"));
  // The count limits the measure: four characters of "Wandung" are as wide as "Wand".
  EXPECT_EQ(Get_Text_Pixel_Width("Wandung", 4), Get_Text_Width("Wand"));
  EXPECT_EQ(Get_Text_Pixel_Width(nullptr, 4), 0);
  Push_RFont();
  EXPECT_EQ(Text_Size_With_Terminator("abc"), 4);
  // An empty string still needs its terminator and gives 1, whereas null gives 0, so the two can
  // be told apart.
  EXPECT_EQ(Text_Size_With_Terminator(""), 1);
  EXPECT_EQ(Text_Size_With_Terminator(nullptr), 0);
}

TEST_F(ViewAreaMoreTest, EscapeBindingStoresItsValueAndEndsWithAChange) {
  ASSERT_EQ(Zek_Set_User_String("UseSheetBreakShortKey", "1"), 1);
  ASSERT_EQ(Zek_Set_User_String("UseSheetOkShortKey", "1"), 1);
  ASSERT_EQ(Zek_Set_User_String("UseSheetHelpShortKey", "0"), 1);
  ASSERT_EQ(Zek_Set_User_String("UseSheetJumpShortKey", "0"), 1);
  Reset_Scrollable_View_Area_Settings();
  // The strings have to be set before this call, and the reset before it clears what an earlier
  // read left. Escape and Enter are now on, Help and Jump off.
  Read_Scrollable_View_Area_Settings();
  const int area = Create_Scrollable_View_Area(100, 100, 600, 500, 0, 0);
  int escape = 0, enter = 0, help = 0;
  Set_View_Area_Escape_Key(area, 5, &escape);
  Set_View_Area_Enter_Key(area, 6, &enter);
  Set_View_Area_Help_Key(area, 7, &help);
  Finish_Scrollable_View_Area(area);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);

  Zek_Load_Event_Script_Text("move 250 250\nkey Esc\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  // 1 reports a change: the key stored the bound value 5 in its target. The key is used up as
  // well, so nothing remains for the caller to read.
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
  EXPECT_EQ(escape, 5);
  EXPECT_EQ(hitkey(), -1); // consumed

  Zek_Load_Event_Script_Text("move 260 250\nkey Enter\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
  EXPECT_EQ(enter, 6);

  // F1 while its setting is off: nothing stored; leaving the window ends.
  Zek_Load_Event_Script_Text("move 270 250\nkey F1\nmove 20 20\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  // The binding exists but its setting is off, so the key is not consumed and getkey still finds
  // it. The final move to (20, 20) lies outside the window and gives the wait an end.
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
  EXPECT_EQ(help, 0);
  EXPECT_EQ(getkey(), ZEK_KEY_F1);

  // A binding without a target does nothing: the key ends the wait as before.
  Set_View_Area_Escape_Key(area, 9, nullptr);
  Zek_Load_Event_Script_Text("move 250 250\nkey Esc\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
  // The new binding replaced the old one, so neither 9 nor another value reaches escape. The key
  // stays queued and the result is 0.
  EXPECT_EQ(escape, 5);
  EXPECT_EQ(getkey(), ZEK_KEY_ESC);
}

TEST_F(ViewAreaMoreTest, StopFlagAndEventRectangleEndTheWait) {
  const int area = Create_Scrollable_View_Area(100, 100, 600, 500, 0, 0);
  Finish_Scrollable_View_Area(area);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  int stop = 1;
  Set_View_Area_Stop_Flag(area, &stop);
  // The flag is set: the wait ends at once with the mouse still inside.
  Zek_Load_Event_Script_Text("move 250 250\nmove 251 250\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
  // Still 250: the second scripted move, to 251, was never fetched, which shows that the flag is
  // looked at before waiting.
  EXPECT_EQ(M_XPOS, 250);
  // The variable still holds 1, so the flag has to be unbound or it would end the next wait before
  // the rectangle is tested.
  Set_View_Area_Stop_Flag(area, nullptr);

  // Event rectangle (content 0..50, 0..50: screen 100..150): leaving it ends
  // the wait although the mouse is still in the window.
  Set_View_Area_Event_Rect(area, 0, 0, 50, 50);
  Zek_Load_Event_Script_Text("move 120 120\nmove 140 140\nmove 300 300\nmove 310 310\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
  // The moves to 120 and 140 stay in the rectangle, 300 leaves it and ends the wait. The move to
  // 310 is not read any more.
  EXPECT_EQ(M_XPOS, 300);
  EXPECT_EQ(getkeymask() == ZEK_KEYMASK_STOP, false);
}

TEST_F(ViewAreaMoreTest, OptionTextIsFramedWhenChosenAndAClickChoosesIt) {
  const int area = Create_Scrollable_View_Area(100, 100, 600, 500, 0, 0);
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  a->frame_flag = 0;
  int choice = 1;
  Add_Option_Text_to_Scrollable_View_Area(area, 50, 40, "Achse", ZEK_FONT_NORMAL, 0, 0, 12, 1,
                                          &choice);
  Add_Option_Text_to_Scrollable_View_Area(area, 50, 70, "Rand", ZEK_FONT_NORMAL, 0, 0, 12, 2,
                                          &choice);
  // The right edge depends on the width of the text in the current font, so it is read from the
  // item rather than written as a number.
  const int right = a->first_item->x2;
  Finish_Scrollable_View_Area(area);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  Zek_Px_Record_Start();
  Draw_Scrollable_View_Area(area, 0, 0, 100, 100, 600, 500);
  Zek_Px_Record_Stop();
  // Only the chosen text gets the frame: 2 left of it, 4 right, 10 above
  // and 2 below the base line (screen offset 100).
  const std::string top = "pxLine 148 130 " + std::to_string(100 + right + 4) + " 130";
  // The upper frame edge starts at 100 + 50 - 2 = 148 and lies at 100 + 40 - 10 = 130. Whole lines
  // are compared, and a count of 1 also rules out drawing the edge twice.
  int frames = 0;
  for (const std::string &line : Zek_Px_Recorded())
    if (line == top) frames++;
  EXPECT_EQ(frames, 1);

  Zek_Load_Event_Script_Text("press 160 168\nrelease 160 168\n");
  Take(ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
  EXPECT_EQ(choice, 2);
}

void Draw_Framed_Caption() {
  Draw_Caption_Area_PS(100, 50, 300, 80, "Titel", ZEK_TEXT_VCENTRE, 3, ZEK_FONT_LARGE, 0, 15);
}
void Draw_Plain_Caption() {
  // Here -1 as font keeps the current one and -10000 as fill colour leaves the ground unpainted,
  // so neither a font change nor a pxRect may appear in the record.
  Draw_Caption_Area_PS(100, 50, 300, 80, "Titel", ZEK_TEXT_VCENTRE, 0, -1, 0, -10000);
}
void Draw_Thin_Caption_Without_Text() {
  Draw_Caption_Area_PS(100, 50, 300, 80, "Titel", 0, 1, -1, -10000, 15);
}

TEST_F(ViewAreaMoreTest, CaptionFieldInsetsByItsFrame) {
  struct Case {
    void (*draw)();
    std::vector<std::string> expected;
  };
  // The frame's edges are drawn by the library and not recorded; every case
  // ends with the colour (7) and the view port put back and a flush.
  const Case cases[] = {
      // Frame kind 3: 2 px inset, the text 5 px right of x1.
      {Draw_Framed_Caption,
       {"pxView 100 50 300 80", "pxView 102 52 298 78", "pxFgc 15", "pxRect 102 52 298 78",
        "Pop_RFont 4097", "pxFgc 0", "pxBTxt 105 52 297 78 \"Titel\" 5 128", "Push_RFont",
        "pxFgc 7", "pxView 0 0 1023 767", "pxFlsh"}},
      // No frame: the text from x1 to x2, no fill, the font kept.
      {Draw_Plain_Caption,
       {"pxView 100 50 300 80", "pxFgc 0", "pxBTxt 100 50 300 80 \"Titel\" 5 128", "pxFgc 7",
        "pxView 0 0 1023 767", "pxFlsh"}},
      // Frame kind 1: 1 px inset; text colour -10000 writes no text.
      {Draw_Thin_Caption_Without_Text,
       {"pxView 100 50 300 80", "pxView 101 51 299 79", "pxFgc 15", "pxRect 101 51 299 79",
        "pxFgc 7", "pxView 0 0 1023 767", "pxFlsh"}},
  };
  for (const Case &c : cases) {
    // Sets a known colour before recording starts, so this call is not in the list. The "pxFgc 7"
    // near the end of each expectation is then the routine putting the colour back. Comparing
    // whole lists also catches calls that are extra or out of order.
    pxFgc(7);
    EXPECT_EQ(Record(c.draw), c.expected);
  }
}

TEST_F(ViewAreaMoreTest, TileBoardFillsTileBackgroundsOnlyWhileTheSwitchIsOn) {
  Tile_Record tile = {};
  // The tile is drawn at (10, 10), so its background covers 10 + 20 - 1 = 29 by 10 + 10 - 1 = 19.
  // That is the rectangle searched for below.
  tile.width = 20;
  tile.height = 10;
  tile.state = 1;
  Tile_Board board = {};
  board.tile_count = 1;
  board.tiles = &tile;
  EXPECT_EQ(Tile_Background_Fill, 1);
  // The flag doubles as the expected count: one matching rectangle while the switch is on, none
  // while it is off.
  for (int flag : {1, 0}) {
    EXPECT_EQ(Set_Tile_Background_Fill(flag), flag);
    Zek_Px_Record_Start();
    Draw_Tile(10, 10, &tile, &board, TILE_DRAW_NORMAL);
    Zek_Px_Record_Stop();
    int rects = 0;
    for (const std::string &line : Zek_Px_Recorded())
      if (line == "pxRect 10 10 29 19") rects++;
    EXPECT_EQ(rects, flag) << flag;
  }
  // The switch is global and the loop leaves it at 0. It is turned on again for later tests, and
  // since the loop uses only EXPECT, this line is reached even after a failed check.
  Set_Tile_Background_Fill(1);
}

} // namespace
