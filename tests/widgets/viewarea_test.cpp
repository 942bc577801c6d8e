// Scrollable view areas: the slot table, items and their content size,
// scroll positions kept over a rebuild, ownership on clearing, and the
// drawing of a page with one item of every kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "widgets/textbox.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

// Exercises scrollable view areas through their public calls. A test creates an area by slot
// number, fills it with the Add functions, then reads the area and its last item back through a
// const pointer or reads pixels out of the frame. The fixture opens one modal sheet per test and
// empties the slot table before and after, because areas outlive a single test. Tests on pixels or
// scrolling activate the sheet, then clear, fill and finish the area before they compare. Two
// helpers build BMP files from coloured blocks, so that a pixel's colour tells which part of a
// bitmap was drawn.
const int BLACK = 0;
const int RED = ZEK_COLOR_RGB(255, 0, 0);
// Frame pixels read back as 0xRRGGBB, so a box filled with this colour is expected as 0x0080FF
// further down.
const int BLUE = ZEK_COLOR_RGB(0, 128, 255);

// A modal sheet at (20, 20) holding one view area; every slot is freed
// first, since the table lives for the whole process.
class ViewAreaTest : public Modal_Test {
protected:
  // The base class goes first, then the slots are emptied, then the sheet is defined that the
  // areas of the test belong to. A failed assertion here makes gtest skip the test body, but
  // TearDown still runs.
  void SetUp() override {
    Modal_Test::SetUp();
    // The loop runs over the whole table without asking which slots are in use, so removing an
    // empty slot has to be harmless.
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(20, 20, 760, 600, 1, 0, "Seite", 10, ZEK_SHEET_MODAL), 0);
  }
  // Undoes SetUp in reverse: the areas go while the sheets still exist, then the sheets, and the
  // base class last.
  void TearDown() override {
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  // An area of 300 x 200 pixels inside its two sliders.
  int Make_Area() { return Create_Scrollable_View_Area(20, 40, 337, 257, 1, 1); }
};

// An empty table hands out the slots in order from 0. The one creation too many must report -1 and
// leave the existing areas alone, and a slot freed in the middle must be found again.
TEST_F(ViewAreaTest, TwentySlotsThenTheTableIsFull) {
  for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++)
    ASSERT_EQ(Create_Scrollable_View_Area(10, 10 + i, 100, 50 + i, 0, 0), i);
  // The capture has to start before the failing call and be read right after it, so that only the
  // message of this one creation is compared.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Create_Scrollable_View_Area(10, 10, 100, 50, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "maximale Anzahl Scrollable_View_Areas erreicht\n");

  // Operations on the failed slot do nothing; a removed slot is taken again.
  EXPECT_EQ(Get_Scrollable_View_Area_Background(-1), -1);
  // With twenty slots the valid numbers are 0 to 19, so 20 is the first one past the end. Together
  // with -1 above, both sides of the range check are covered.
  EXPECT_EQ(Set_Scrollable_View_Area_Background(20, RED), -1);
  Add_Text_to_Scrollable_View_Area(-1, 0, 0, "x", ZEK_FONT_NORMAL, BLACK, 0);
  // The odd start values show that the outputs are not written for an invalid slot: a caller keeps
  // whatever it had in them.
  int w = 7, h = 8;
  Get_Scrollable_View_Area_Size(-1, &w, &h);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 8);
  // Slot 7 is the only free one now, so the next creation can succeed only by reusing it.
  Remove_Scrollable_View_Area(7);
  EXPECT_EQ(Get_Scrollable_View_Area(7), nullptr);
  EXPECT_EQ(Get_Scrollable_View_Area_Background(7), -1);
  EXPECT_EQ(Create_Scrollable_View_Area(10, 10, 100, 50, 0, 0), 7);
}

// The stored corner is the one inside the sliders. Each slider takes 17 pixels: 337 becomes 320
// and 257 becomes 240, which leaves 320 - 20 = 300 by 240 - 40 = 200 pixels of window.
TEST_F(ViewAreaTest, CreationStoresTheWindowInsideTheSliders) {
  const int area = Make_Area();
  ASSERT_EQ(area, 0);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->x2, 320);
  EXPECT_EQ(a->y2, 240);
  EXPECT_NE(a->vslider, 0);
  EXPECT_NE(a->hslider, 0);
  EXPECT_EQ(a->frame_flag, 1);
  EXPECT_EQ(a->activity, 1);
  EXPECT_EQ(Get_Scrollable_View_Area_Background(area), ZEK_COLOR_RGB(255, 251, 240));
  int w = 0, h = 0;
  Get_Scrollable_View_Area_Size(area, &w, &h);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 200);
  EXPECT_EQ(Set_Scrollable_View_Area_Background(area, RED), RED);
  EXPECT_EQ(Get_Scrollable_View_Area_Background(area), RED);

  // Without sliders nothing is taken off, so the corner is stored as passed and both slider
  // handles stay 0.
  const int plain = Create_Scrollable_View_Area(10, 10, 100, 50, 0, 0);
  a = Get_Scrollable_View_Area(plain);
  EXPECT_EQ(a->x2, 100);
  EXPECT_EQ(a->y2, 50);
  EXPECT_EQ(a->vslider, 0);
  EXPECT_EQ(a->hslider, 0);
}

// Covers three things about text items: where a right-aligned text starts, how much content it
// claims, and how the font word is split into a font and one style.
TEST_F(ViewAreaTest, TextStylesAlignmentAndContentWidth) {
  const int area = Make_Area();
  const char *text = "Stirnplatte";
  // The measurement must stand between these two calls, since the width depends on the font
  // current at that moment. It has to be the font of the item added below, or the expected left
  // edge would be wrong.
  Pop_RFont(ZEK_FONT_NORMAL);
  const int width = Get_Text_Width(text);
  Push_RFont();
  ASSERT_GT(width, 20);
  EXPECT_EQ(Get_Text_Width(nullptr), 0);

  // The last argument 1 aligns to the right: x = 100 is the right edge, so the item starts at 100
  // minus the text width. The content reaches 10 pixels past the given point, which gives 110 by
  // 40.
  Add_Text_to_Scrollable_View_Area(area, 100, 30, text, ZEK_FONT_NORMAL, BLACK, 1);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  const Scrollable_View_Item *item = a->last_item;
  EXPECT_EQ(item->kind, SVI_TEXT);
  EXPECT_EQ(item->x1, 100 - width);
  EXPECT_EQ(item->y1, 30);
  EXPECT_EQ(a->content_width, 110);
  EXPECT_EQ(a->content_height, 40);
  EXPECT_STREQ(item->text, text);
  // The item keeps a copy of its own, so the caller may reuse or release its string after the
  // call.
  EXPECT_NE(item->text, text);

  // A font word is a font number combined with style flags. Only one style is kept when several
  // flags are set: shaded wins over faint, and faint wins over bold. The style of a text item is
  // stored in x2, which a text does not need as a coordinate.
  struct {
    int font_word, font, style;
  } cases[] = {
      {ZEK_FONT_TEXT, ZEK_FONT_TEXT, SVA_STYLE_PLAIN},
      {ZEK_STYLE_BOLD | ZEK_FONT_LARGE, ZEK_FONT_LARGE, SVA_STYLE_BOLD},
      {ZEK_STYLE_FAINT | ZEK_STYLE_BOLD | ZEK_FONT_NORMAL, ZEK_FONT_NORMAL, SVA_STYLE_SHADED_3},
      {ZEK_STYLE_SHADED | ZEK_STYLE_FAINT | ZEK_STYLE_BOLD | ZEK_FONT_SMALL, ZEK_FONT_SMALL,
       SVA_STYLE_SHADED_2},
  };
  for (const auto &c : cases) {
    Add_Text_to_Scrollable_View_Area(area, 5, 5, "a", c.font_word, BLACK, 0);
    EXPECT_EQ(a->last_item->font, c.font) << c.font_word;
    EXPECT_EQ(a->last_item->x2, c.style) << c.font_word;
    EXPECT_EQ(a->last_item->x1, 5);
  }
  // Content size only grows.
  EXPECT_EQ(a->content_width, 110);
  EXPECT_EQ(a->content_height, 40);
}

// Each kind has its own rule for the content it claims. The table holds one item per kind with the
// size expected from it alone.
TEST_F(ViewAreaTest, ContentSizeGrowsByKind) {
  const int area = Make_Area();
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  struct {
    const char *what;
    // The lambdas capture nothing, so they convert to plain function pointers; that is why the
    // area comes in as a parameter. The line runs from (50, 80) back to (20, 30), and its larger
    // ends plus 10 count: 60 by 90. The box counts its far corner with no margin. The click area
    // adds 10 to its right edge but takes its height from the top edge, 60 + 10 = 70, so its
    // bottom at 300 does not make the page longer. The picture button ends at 40 + 24 = 64 and 50
    // + 22 = 72.
    void (*add)(int area);
    int width, height;
  } cases[] = {
      {"line", [](int s) { Add_Line_to_Scrollable_View_Area(s, 50, 80, 20, 30, RED); }, 60, 90},
      {"box", [](int s) { Add_Box_to_Scrollable_View_Area(s, 10, 10, 70, 95, RED); }, 70, 95},
      {"click area",
       [](int s) { Add_Click_Area_to_Scrollable_View_Area(s, 10, 60, 90, 300, 1, nullptr); }, 100,
       70},
      {"picture choice",
       [](int s) {
         Add_Picture_Choice_to_Scrollable_View_Area(s, 40, 50, "none.bmp", 30, 20, 3, 0, nullptr,
                                                    nullptr);
       },
       101, 86},
      {"picture button",
       [](int s) {
         Add_Picture_Button_to_Scrollable_View_Area(s, 40, 50, 24, 22, "none.bmp", 0, 15, 0,
                                                    nullptr, 1, nullptr, nullptr);
       },
       64, 72},
  };
  for (const auto &c : cases) {
    // Content size only grows while items are added, so it must be reset here or a small item
    // would be hidden behind a larger one from the case before.
    Clear_Scrollable_View_Area(area);
    EXPECT_EQ(a->content_width, 0);
    c.add(area);
    EXPECT_EQ(a->content_width, c.width) << c.what;
    EXPECT_EQ(a->content_height, c.height) << c.what;
  }

  // A choice field is measured in cells of font 0; its current entry is
  // pulled into range.
  Clear_Scrollable_View_Area(area);
  Pop_RFont(ZEK_FONT_FIXED);
  // Character width and spacing belong to the current font, so they are read while the fixed font
  // is selected and kept in a local for the checks below.
  const int cell = RFONT_WIDTH + RFONT_SPACING;
  Push_RFont();
  const Scrollable_View_Choice_Entry entries[2] = {{BLACK, "S235"}, {RED, "S355"}};
  // There are two entries, so 5 is out of range. Adding the field writes 0 back into the caller's
  // variable at once, before anything is drawn.
  int current = 5;
  Add_Choice_Field_to_Scrollable_View_Area(area, 30, 40, entries, ZEK_FONT_NORMAL, 6, 2, &current,
                                           nullptr);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(a->last_item->x2, 6 * cell);
  EXPECT_EQ(a->content_width, 30 + 6 * cell + 10);
  EXPECT_EQ(a->content_height, 50);
}

// A field stores the address of the caller's value and formats it on demand, cut to a width in
// characters held in y2. For a number the width comes from the format, for a text from its length.
TEST_F(ViewAreaTest, FieldsShowTheirWidthOnly) {
  const int area = Make_Area();
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  char shown[64];

  // Printed with %5.2f this gives the eight characters 12345.67, but the field is five wide, so
  // only the first five are shown. The fixed font is stored although the normal one was asked for.
  double value = 12345.67;
  Add_Float_Field_to_Scrollable_View_Area(area, 20, 30, &value, "%5.2f", ZEK_FONT_NORMAL, BLACK,
                                          nullptr);
  const Scrollable_View_Item *number = a->last_item;
  EXPECT_EQ(number->font, ZEK_FONT_FIXED);
  EXPECT_EQ(number->y2, 5);
  EXPECT_EQ(Format_Scrollable_View_Field_Text(number, shown, sizeof shown), 5);
  EXPECT_STREQ(shown, "12345");
  // The content covers the whole value: 8 cells of 8 px in the fixed face.
  EXPECT_EQ(a->content_width, 20 + 8 * 8 + 10);
  // The field is not added again: the new value shows up because the item reads the variable each
  // time it is formatted. 1.50 is padded to five characters.
  value = 1.5;
  Format_Scrollable_View_Field_Text(number, shown, sizeof shown);
  EXPECT_STREQ(shown, " 1.50");
  // A short output buffer stays terminated.
  EXPECT_EQ(Format_Scrollable_View_Field_Text(number, shown, 3), 2);
  EXPECT_STREQ(shown, " 1");

  char buffer[16] = "HEA 200";
  Add_Text_Field_to_Scrollable_View_Area(area, 20, 60, buffer, ZEK_STYLE_BOLD | ZEK_FONT_NORMAL,
                                         BLACK, nullptr);
  const Scrollable_View_Item *field = a->last_item;
  // Unlike a text item, a text field points at the caller's buffer itself, so the buffer has to
  // live as long as the item.
  EXPECT_EQ(field->text, buffer);
  EXPECT_EQ(field->font, ZEK_FONT_FIXED);
  EXPECT_EQ(field->mode, 1);
  // The length is taken from the text, seven characters, and not from the buffer of 16.
  EXPECT_EQ(field->extra, 7);
  EXPECT_EQ(field->y2, 7);
  Set_Text_Field_Shown_Length(area, 3);
  EXPECT_EQ(field->y2, 3);
  Format_Scrollable_View_Field_Text(field, shown, sizeof shown);
  EXPECT_STREQ(shown, "HEA");
  // A shown length beyond the text is cut back to the seven characters there are, so a request for
  // 40 cannot make the field read past them.
  Set_Text_Field_Shown_Length(area, 40);
  EXPECT_EQ(field->y2, 7);
}

// Does nothing; the test below needs only its address, to see whether an item stored it.
void Note_Change(int, double *) {}

// These setters take just the area and work on its last item, so they belong directly after the
// Add call they refer to. On an item of the wrong kind they must change nothing, because kinds
// share the same fields for different purposes.
TEST_F(ViewAreaTest, SettersActOnTheirOwnKindOnly) {
  const int area = Make_Area();
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  int target = 0;

  Add_Text_to_Scrollable_View_Area(area, 10, 10, "Text", ZEK_FONT_NORMAL, BLACK, 0);
  Set_Click_Area_Cursor(area, 3);
  Set_Click_Area_Hint(area, "Hinweis", ZEK_FONT_HINT, RED, 1);
  Set_Text_Field_Shown_Length(area, 1);
  Set_Item_Change_Function(area, Note_Change);
  EXPECT_EQ(a->last_item->extra, 0);
  EXPECT_STREQ(a->last_item->text, "Text");
  EXPECT_EQ(a->last_item->y2, 0);
  EXPECT_EQ(a->last_item->change_function, nullptr);

  Add_Click_Area_to_Scrollable_View_Area(area, 10, 20, 50, 40, 4, &target);
  Set_Click_Area_Cursor(area, 3);
  Set_Click_Area_Hint(area, "erster", ZEK_FONT_HINT, RED, 1);
  // A second hint replaces the first one, text and colour alike, instead of being added to it.
  Set_Click_Area_Hint(area, "zweiter", ZEK_FONT_HINT, BLUE, 0);
  Set_Item_Change_Function(area, Note_Change);
  EXPECT_EQ(a->last_item->extra, 3);
  EXPECT_STREQ(a->last_item->text, "zweiter");
  EXPECT_EQ(a->last_item->colour, BLUE);
  EXPECT_EQ(a->last_item->value, 4);
  EXPECT_EQ(a->last_item->target, &target);
  EXPECT_EQ(a->last_item->change_function, nullptr);

  int on = 0;
  Add_Radio_Button_to_Scrollable_View_Area(area, 30, 60, "zwei", ZEK_FONT_NORMAL, BLACK, 2, &on,
                                           nullptr);
  // A radio button accepts a change function, while the text and the click area above kept a null
  // pointer after the same call.
  Set_Item_Change_Function(area, Note_Change);
  EXPECT_EQ(a->last_item->kind, SVI_RADIO_BUTTON);
  EXPECT_EQ(a->last_item->value, 2);
  EXPECT_EQ(a->last_item->change_function, Note_Change);
}

// Fills an area with items of many kinds and clears it. What an item allocated for itself goes
// away, while buffers, values and images that belong to the caller must come through unchanged.
TEST_F(ViewAreaTest, ClearingFreesOwnedPartsOnly) {
  const int area = Make_Area();
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  char field[16] = "M 20";
  char box[64] = "Zeile eins\n";
  char label[8] = "an";
  // Copies taken up front, since comparing the buffers with themselves afterwards would prove
  // nothing.
  const std::string field_before = field, box_before = box;
  int on = 1, enabled = 1, current = 0, target = 0;
  double value = 2.5;
  const Scrollable_View_Choice_Entry entries[1] = {{BLACK, "eins"}};
  static const unsigned char rows[2] = {0xFF, 0xFF};
  // The image holds a pointer to its rows and no copy, so the rows must live as long as the image
  // is used.
  static const Tree_View_Image image = {8, 2, rows};

  // The second pass fills the same area again, which works only if clearing leaves the area usable
  // and its item list properly empty.
  for (int pass = 0; pass < 2; pass++) {
    Add_Text_to_Scrollable_View_Area(area, 10, 10, "Text", ZEK_FONT_NORMAL, BLACK, 0);
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 10, 10, RED);
    Add_Picture_to_Scrollable_View_Area(area, "bild.bmp", 0, 0, 10, 10, 15);
    Add_Draw_Function_to_Scrollable_View_Area(area, 0, 0, 10, 10, &on, nullptr);
    Add_Check_Box_to_Scrollable_View_Area(area, 40, 40, label, ZEK_FONT_NORMAL, BLACK, &on,
                                          &enabled);
    Add_Check_Box_to_Scrollable_View_Area(area, 40, 60, nullptr, ZEK_FONT_NORMAL, BLACK, &on,
                                          nullptr);
    Add_Radio_Button_to_Scrollable_View_Area(area, 40, 80, label, ZEK_FONT_NORMAL, BLACK, 1, &on,
                                             nullptr);
    Add_Float_Field_to_Scrollable_View_Area(area, 40, 100, &value, "%6.1f", ZEK_FONT_NORMAL, BLACK,
                                            nullptr);
    Add_Box_to_Scrollable_View_Area(area, 0, 0, 5, 5, RED);
    Add_Click_Area_to_Scrollable_View_Area(area, 0, 0, 5, 5, 1, &target);
    Set_Click_Area_Hint(area, "Hinweis", ZEK_FONT_HINT, BLACK, 0);
    Add_Tree_Image_to_Scrollable_View_Area(area, &image, 0, 0, 10, 10, BLACK);
    Add_Text_Field_to_Scrollable_View_Area(area, 40, 120, field, ZEK_FONT_NORMAL, BLACK, nullptr);
    Add_Choice_Field_to_Scrollable_View_Area(area, 40, 140, entries, ZEK_FONT_NORMAL, 5, 1,
                                             &current, nullptr);
    Add_Picture_Choice_to_Scrollable_View_Area(area, 40, 160, "wahl.bmp", 20, 20, 2, 0, &current,
                                               nullptr);
    Add_Picture_Button_to_Scrollable_View_Area(area, 40, 190, 20, 20, "knopf.bmp", 0, 15, 0,
                                               "Knopf", 1, &target, nullptr);
    // The limit of 63 leaves the last byte of the 64 for the terminator. The box edits the
    // caller's buffer in place, as the pointer check below shows.
    Add_Text_Box_to_Scrollable_View_Area(area, 10, 220, 200, 300, box, 63, BLACK, 15, 1, nullptr);
    EXPECT_EQ(a->last_item->edit_state->text, box);
    EXPECT_EQ(a->last_item->edit_state->max_length, 63);
    Finish_Scrollable_View_Area(area);
    Clear_Scrollable_View_Area(area);
    EXPECT_EQ(a->first_item, nullptr);
    EXPECT_EQ(a->last_item, nullptr);
    EXPECT_EQ(a->content_width, 0);
    EXPECT_EQ(a->content_height, 0);
  }
  EXPECT_EQ(field, field_before);
  EXPECT_EQ(box, box_before);
  EXPECT_STREQ(label, "an");
  EXPECT_NE(Get_Scrollable_View_Area(area), nullptr);
  // Leaves one item in the area on purpose, so that the removal has to deal with an area that is
  // not empty.
  Add_Box_to_Scrollable_View_Area(area, 0, 0, 5, 5, RED);
  Remove_Scrollable_View_Area(area);
  EXPECT_EQ(Get_Scrollable_View_Area(area), nullptr);
}

// A 24-bit BMP file of pixels 0xRRGGBB, top row first.
std::string Bmp_24(int width, int height, const std::vector<uint32_t> &pixels) {
  // BMP rows are padded to a multiple of four bytes. Six pixels are 144 bits; (144 + 31) / 32 is
  // 5, so a row takes 20 bytes, 18 of them colour.
  const uint32_t stride = ((static_cast<uint32_t>(width) * 24 + 31) / 32) * 4;
  std::string s = "BM";
  // Writes the low byte first, as the format demands, whatever the byte order of the machine.
  auto put32 = [&s](uint32_t v) {
    for (int i = 0; i < 4; i++) s += static_cast<char>((v >> (8 * i)) & 255);
  };
  auto put16 = [&s](uint32_t v) {
    s += static_cast<char>(v & 255);
    s += static_cast<char>((v >> 8) & 255);
  };
  // Pixels start at byte 54, after a file header of 14 bytes and an info header of 40. The order
  // of the calls is the layout of the file, so none may be moved.
  put32(54 + stride * height);
  put32(0);
  put32(54);
  put32(40);
  put32(static_cast<uint32_t>(width));
  // A negative height marks the first stored row as the top one. The cast wraps it into the 32-bit
  // pattern of the negative number.
  put32(static_cast<uint32_t>(-height)); // top down
  put16(1);
  put16(24);
  put32(0);
  put32(stride * height);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  for (int y = 0; y < height; y++) {
    // The row starts out as zeros, so the padding at its end is defined without further work.
    std::string row(stride, '\0');
    for (int x = 0; x < width; x++) {
      const uint32_t v = pixels[static_cast<size_t>(y * width + x)];
      // The format stores blue first, then green, then red, hence the low byte of 0xRRGGBB goes in
      // front.
      row[static_cast<size_t>(3 * x)] = static_cast<char>(v & 255);
      row[static_cast<size_t>(3 * x + 1)] = static_cast<char>((v >> 8) & 255);
      row[static_cast<size_t>(3 * x + 2)] = static_cast<char>((v >> 16) & 255);
    }
    s += row;
  }
  return s;
}

// A bitmap of blocks of 6 x 6 pixels, colours[row][column].
std::string Block_Bmp(const std::vector<std::vector<uint32_t>> &colours) {
  // Needs at least one row, and no row shorter than the first, because the first row's length is
  // used for all of them.
  const int rows = static_cast<int>(colours.size()), cols = static_cast<int>(colours[0].size());
  std::vector<uint32_t> pixels(static_cast<size_t>(rows * cols * 36));
  for (int y = 0; y < rows * 6; y++)
    for (int x = 0; x < cols * 6; x++)
      pixels[static_cast<size_t>(y * cols * 6 + x)] = colours[y / 6][x / 6];
  return Bmp_24(cols * 6, rows * 6, pixels);
}

TEST_F(ViewAreaTest, PicturesAreCutFromTheirBitmaps) {
  Temp_Dir dir;
  const uint32_t GREY = 0x808080, GREEN = 0x00FF00, BLUE_ = 0x0000FF, RED_ = 0xFF0000,
                 MAGENTA = 0xFF00FF;
  // Buttons in the second row: disabled, normal, hover, pressed.
  const std::string buttons = dir.file("knoepfe.bmp");
  // The first row is black throughout, so a button that ignored its offset into the bitmap would
  // show up as a black pixel.
  ASSERT_TRUE(Write_File_Bytes(buttons, Block_Bmp({{0, 0, 0, 0}, {GREY, GREEN, BLUE_, RED_}})));
  // Choices: the enabled pictures in the first column, the disabled ones
  // in the second.
  const std::string choices = dir.file("wahl.bmp");
  ASSERT_TRUE(Write_File_Bytes(choices, Block_Bmp({{RED_, GREY}, {GREEN, GREY}})));
  const std::string picture = dir.file("bild.bmp");
  ASSERT_TRUE(Write_File_Bytes(picture, Block_Bmp({{MAGENTA, BLUE_}})));

  const int area = Make_Area();
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  int ox = 0, oy = 0;
  Get_Scrollable_View_Area_Origin(area, &ox, &oy);
  int on = 1, off = 0, current = 1;
  Clear_Scrollable_View_Area(area);
  // The 6 after the file name is the offset in pixels down to the second row of blocks. The last
  // argument points at the enabled flag: with on the green block is expected, with off the grey
  // one.
  Add_Picture_Button_to_Scrollable_View_Area(area, 10, 10, 6, 6, buttons.c_str(), 6,
                                             ZEK_COLOR_RGB(255, 0, 255), 0, "Knopf", 1, nullptr,
                                             &on);
  Add_Picture_Button_to_Scrollable_View_Area(area, 30, 10, 6, 6, buttons.c_str(), 6,
                                             ZEK_COLOR_RGB(255, 0, 255), 0, nullptr, 1, nullptr,
                                             &off);
  // current is 1, so the second row of the bitmap is shown: green from the column for enabled,
  // grey from the one for disabled.
  Add_Picture_Choice_to_Scrollable_View_Area(area, 10, 40, choices.c_str(), 6, 6, 2, 0, &current,
                                             &on);
  Add_Picture_Choice_to_Scrollable_View_Area(area, 60, 40, choices.c_str(), 6, 6, 2, 0, &current,
                                             &off);
  // Stretched to 24 x 12; the key colour's half stays background.
  Add_Picture_to_Scrollable_View_Area(area, picture.c_str(), 100, 10, 123, 21,
                                      ZEK_COLOR_RGB(255, 0, 255));
  Finish_Scrollable_View_Area(area);

  EXPECT_EQ(Zek_Frame_Pixel(ox + 12, oy + 12), 0x00FF00);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 32, oy + 12), 0x808080);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 10 + 3 + 2, oy + 40 + 3 + 2), 0x00FF00);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 60 + 3 + 2, oy + 40 + 3 + 2), 0x808080);
  // The source is two blocks wide, so after stretching the key colour covers x = 100 to 111 and
  // blue 112 to 123. 105 lies in the first half, where the area's background shows through, and
  // 118 in the second.
  EXPECT_EQ(Zek_Frame_Pixel(ox + 105, oy + 15), 0xFFFBF0);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 118, oy + 15), 0x0000FF);
}

// A page of lines down to y; the content is y + 10 high.
void Build_Page(int area, int y) {
  Clear_Scrollable_View_Area(area);
  Add_Line_to_Scrollable_View_Area(area, 10, 10, 100, y, BLACK);
  Finish_Scrollable_View_Area(area);
}

// Shows that the scroll position lives with the library's slider, is picked up again by a rebuild,
// and is cut down when the new page is too short for it.
TEST_F(ViewAreaTest, RebuildKeepsTheScrollPositionAndShorterPagesAreClamped) {
  const int area = Make_Area();
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  Build_Page(area, 990);
  // Bypasses the area and sets the position on the library's handle, so the area's own scroll_y
  // learns of it only through the rebuild that follows.
  Set_Scrollable_Area_PS(a->handle, 0, 500); // as the slider would
  Build_Page(area, 990);
  int x = -1, y = -1;
  Get_Scrollable_View_Area_Scroll_Pos(area, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 500);
  EXPECT_EQ(a->scroll_y, 500);

  // 400 px of content in a window 201 px high (the library counts both
  // edges) leave 199 px to scroll.
  Build_Page(area, 390);
  Get_Scrollable_View_Area_Scroll_Pos(area, &x, &y);
  EXPECT_EQ(y, 199);
  EXPECT_EQ(a->scroll_y, 199);

  // Moves are limited to the content and only along a slider.
  int dx = 50, dy = -500;
  Clamp_Scrollable_View_Area_Scroll(area, &dx, &dy);
  EXPECT_EQ(dx, 0); // the content is narrower than the window
  EXPECT_EQ(dy, -199);
  EXPECT_EQ(a->scroll_y, 0);
  // Without sliders the move is handed back unchanged and scroll_y stays 0, although 1000 pixels
  // of content are far more than the window shows.
  const int plain = Create_Scrollable_View_Area(400, 40, 600, 200, 0, 0);
  Build_Page(plain, 990);
  dy = 30;
  Clamp_Scrollable_View_Area_Scroll(plain, &dx, &dy);
  EXPECT_EQ(dy, 30);
  EXPECT_EQ(Get_Scrollable_View_Area(plain)->scroll_y, 0);
}

// Filled by Draw_Cross and read by the next test. They are globals and keep their values, so the
// test sets the counter to 0 before it draws.
int Draw_Calls = 0;
int Drawn_Rect[4];
// user must point at an int holding the colour, since it is cast without a check. Only the
// rectangle of the latest call is kept.
void Draw_Cross(int x1, int y1, int x2, int y2, void *user) {
  Draw_Calls++;
  Drawn_Rect[0] = x1;
  Drawn_Rect[1] = y1;
  Drawn_Rect[2] = x2;
  Drawn_Rect[3] = y2;
  pxFgc(*static_cast<int *>(user));
  pxLine(x1, y1, x2, y2);
  pxLine(x1, y2, x2, y1);
}

TEST_F(ViewAreaTest, PageOfEveryKindDrawsIntoTheWindow) {
  const int area = Create_Scrollable_View_Area(40, 60, 637, 477, 1, 1);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  int ox = 0, oy = 0;
  Get_Scrollable_View_Area_Origin(area, &ox, &oy);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  // The sheet can be shifted on the screen, so the origin is the area's corner plus that
  // displacement. Pixel checks below therefore count from ox and oy.
  EXPECT_EQ(ox, dx + 40);
  EXPECT_EQ(oy, dy + 60);

  // The values are picked so that neighbouring items differ in one thing: one box ticked and one
  // not, and a radio value of 2 that only the second, disabled button matches.
  int ticked = 1, unticked = 0, radio = 2, enabled = 1, disabled = 0, current = 1, target = 0;
  int cross_colour = RED;
  double value = 3.25;
  char field[16] = "IPE 300";
  char box[128] = "Ein Text in der Box\n";
  const Scrollable_View_Choice_Entry entries[2] = {{BLACK, "S235"}, {RED, "S355"}};
  static const unsigned char rows[8] = {0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x7E, 0x3C, 0x18};
  static const Tree_View_Image diamond = {8, 8, rows};

  Draw_Calls = 0;
  Clear_Scrollable_View_Area(area);
  Add_Text_to_Scrollable_View_Area(area, 30, 25, "Stirnplatte", ZEK_STYLE_BOLD | ZEK_FONT_NORMAL,
                                   BLACK, 0);
  Add_Text_to_Scrollable_View_Area(area, 560, 25, "rechts", ZEK_STYLE_SHADED | ZEK_FONT_NORMAL,
                                   BLUE, 1);
  Add_Line_to_Scrollable_View_Area(area, 20, 200, 200, 200, RED);
  Add_Box_to_Scrollable_View_Area(area, 300, 20, 360, 60, BLUE);
  Add_Check_Box_to_Scrollable_View_Area(area, 40, 60, "an", ZEK_FONT_NORMAL, BLACK, &ticked,
                                        &enabled);
  Add_Check_Box_to_Scrollable_View_Area(area, 40, 90, "aus", ZEK_FONT_NORMAL, BLACK, &unticked,
                                        &enabled);
  Add_Radio_Button_to_Scrollable_View_Area(area, 140, 60, "eins", ZEK_FONT_NORMAL, BLACK, 1, &radio,
                                           nullptr);
  Add_Radio_Button_to_Scrollable_View_Area(area, 140, 90, "zwei", ZEK_FONT_NORMAL, BLACK, 2, &radio,
                                           &disabled);
  Add_Float_Field_to_Scrollable_View_Area(area, 60, 130, &value, "%8.2f", ZEK_FONT_NORMAL, BLACK,
                                          &enabled);
  Add_Text_Field_to_Scrollable_View_Area(area, 200, 130, field, ZEK_FONT_NORMAL, BLACK, &disabled);
  Add_Choice_Field_to_Scrollable_View_Area(area, 340, 130, entries, ZEK_FONT_NORMAL, 6, 2, &current,
                                           nullptr);
  // No such bitmap is created in this test, so the page also has to get through drawing with a
  // picture it cannot load.
  Add_Picture_Choice_to_Scrollable_View_Area(area, 420, 160, "fehlt.bmp", 24, 18, 2, 0, &current,
                                             nullptr);
  Add_Tree_Image_to_Scrollable_View_Area(area, &diamond, 250, 170, 270, 190, RED);
  Add_Draw_Function_to_Scrollable_View_Area(area, 20, 220, 80, 260, &cross_colour, Draw_Cross);
  Add_Click_Area_to_Scrollable_View_Area(area, 100, 220, 140, 260, 1, &target);
  Add_Text_Box_to_Scrollable_View_Area(area, 160, 220, 400, 320, box, 127, BLACK, 15, 1, nullptr);
  Finish_Scrollable_View_Area(area);

  const Temp_Dir tmp;
  const std::string png = tmp.file("viewarea_page.png");
  ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);

  // The sunken frame 2 px outside the window: shadow, then dark edge.
  EXPECT_EQ(Zek_Frame_Pixel(ox - 2, oy + 100), 0x808080);
  // Offsets -2 and -1 are outside the window, so the frame is drawn around the area and takes no
  // room from its content.
  EXPECT_EQ(Zek_Frame_Pixel(ox - 1, oy + 100), 0x404040);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 100, oy - 2), 0x808080);
  // Background, box fill, line.
  EXPECT_EQ(Zek_Frame_Pixel(ox + 250, oy + 100), 0xFFFBF0);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 330, oy + 40), 0x0080FF);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 100, oy + 200), 0xFF0000);
  // The tick of the ticked box is black, the same spot of the other white.
  EXPECT_EQ(Zek_Frame_Pixel(ox + 40 - 18, oy + 60 - 5), 0x000000);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 40 - 18, oy + 90 - 5), 0xFFFFFF);
  // Box frames: black while enabled.
  EXPECT_EQ(Zek_Frame_Pixel(ox + 40 - 20, oy + 90 - 10), 0x000000);
  // Only the radio button holding the value has a dot, grey while disabled.
  EXPECT_EQ(Zek_Frame_Pixel(ox + 140 - 15, oy + 60 - 5), 0xFFFFFF);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 140 - 15, oy + 90 - 5), 0xBEBEBE);
  // The enabled number field has a white box, the disabled text field none.
  EXPECT_EQ(Zek_Frame_Pixel(ox + 60 - 5, oy + 130 + 4), 0xFFFFFF);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 200 - 5, oy + 130 + 4), 0xFFFBF0);
  // The tree image is centred in its rectangle.
  EXPECT_EQ(Zek_Frame_Pixel(ox + 260, oy + 180), 0xFF0000);
  // The caller's function got the screen rectangle.
  EXPECT_GE(Draw_Calls, 1);
  EXPECT_EQ(Drawn_Rect[0], ox + 20);
  EXPECT_EQ(Drawn_Rect[1], oy + 220);
  EXPECT_EQ(Drawn_Rect[2], ox + 80);
  EXPECT_EQ(Drawn_Rect[3], oy + 260);

  // An inactive area draws nothing; scrolled content moves with the position.
  Set_Scrollable_View_Area_Activity(area, 0);
  // The count is saved first, because it is the unchanged number of calls that proves nothing was
  // drawn.
  const int calls = Draw_Calls;
  Draw_Scrollable_View_Area(area, 0, 0, ox, oy, ox + 597, oy + 400);
  EXPECT_EQ(Draw_Calls, calls);
  Set_Scrollable_View_Area_Activity(area, 1);
  // Scrolled down by 20, the line at y = 200 appears at 180. Its old place must show the
  // background again, so drawing also has to wipe what was there before.
  Draw_Scrollable_View_Area(area, 0, 20, ox, oy, ox + 597, oy + 400);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 100, oy + 180), 0xFF0000);
  EXPECT_EQ(Zek_Frame_Pixel(ox + 100, oy + 200), 0xFFFBF0);
}

} // namespace
