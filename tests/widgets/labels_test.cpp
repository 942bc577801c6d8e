/*
 * Adds labels to one scrollable view area, then reads the stored items back and compares their
 * place, font, colour and style, along with the width each builder returns. The fixture creates
 * and selects the area and sets text colour 7, so the tests need no window contents beyond it.
 * Builders work through shared state, namely the selected area, the font word and the colours, so
 * the order of the setter calls within a test matters. Expected widths are measured at run time
 * and only the added pixels are fixed numbers.
 */
#include "widgets/labels.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

// Get_Text_Width takes no font argument, so the font is set around the measurement: Pop_RFont
// comes first and Push_RFont last.
int Width_In(const char *text, int font) {
  Pop_RFont(font);
  const int width = Get_Text_Width(text);
  Push_RFont();
  return width;
}

class Labels : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    area_ = Create_Scrollable_View_Area(20, 40, 337, 257, 0, 0);
    ASSERT_GE(area_, 0);
    Clear_Dialog_Contexts();
    Select_Widget_View_Area(area_);
    Set_Widget_Text_Color(7);
  }
  void TearDown() override {
    // Deselecting comes before the removal, so the builders are not left pointing at an area that
    // is gone.
    Select_Widget_View_Area(-1);
    Clear_Dialog_Contexts();
    Remove_Scrollable_View_Area(area_);
    Modal_Test::TearDown();
  }
  std::vector<const Scrollable_View_Item *> Texts() { return View_Area_Items(area_, SVI_TEXT); }
  int area_ = -1;
  // Passed by address as the state of a label: 1 draws it active, 0 greyed.
  int on_ = 1, off_ = 0;
};

// An empty plain label returns 0 without the usual 3 extra pixels, but a bold one or a heading
// still returns its 2. Callers that count items can rely on one per call, even for empty text.
TEST_F(Labels, EmptyLabelsStillAddAnItem) {
  EXPECT_EQ(Add_Label(5, 20, "", &on_), 0);
  Set_Widget_Font(4096 | WIDGET_STYLE_BOLD);
  EXPECT_EQ(Add_Label(5, 40, "", &on_), 2);
  Set_Widget_Font(4096);
  EXPECT_EQ(Add_Heading_Label(5, 60, "", &on_), 2);
  EXPECT_EQ(Texts().size(), 3u);
}

// Plain labels return the text width + 3 and bold ones + 5, so a text 40 pixels wide gives 43 or
// 45. The state changes only the colour, not the width.
TEST_F(Labels, WidthsAndColoursFollowTheState) {
  const int w = Width_In("Breite", 4096);
  const int small = Width_In("Breite", 4098);
  EXPECT_EQ(Add_Label(5, 20, "Breite", &on_), w + 3);
  EXPECT_EQ(Add_Label(5, 40, "Breite", &off_), w + 3);
  EXPECT_EQ(Add_Heading_Label(5, 60, "Breite", &on_), w + 5);
  EXPECT_EQ(Add_Small_Label(5, 80, "Breite", &on_), small + 3);
  EXPECT_EQ(Add_Small_Bold_Label(5, 100, "Breite", &on_), small + 5);
  EXPECT_EQ(Add_Formatted_Label(5, 120, "%s", "Breite"), w + 3);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0]->colour, 7);
  EXPECT_EQ(texts[1]->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(texts[3]->font, 4098);
  // A text item has no second corner, so x2 carries its style.
  EXPECT_EQ(texts[4]->x2, SVA_STYLE_BOLD);
  EXPECT_STREQ(texts[5]->text, "Breite");
}

TEST_F(Labels, AlignedLabelsMoveByWidthAndMode) {
  const int w = Measure_Label_Width("Mitte", 4096); // for the rounding below
  struct Case {
    int vertical, horizontal, x, y;
  } cases[] = {
      {0, 0, 100, 59},
      {4, 1, 100 - w, 55},
      {2, 4, 100 - (w + 1) / 2, 50},
  };
  for (const Case &c : cases) Add_Aligned_Label(100, 50, "Mitte", c.vertical, c.horizontal, &on_);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i]->x1, cases[i].x) << i;
    EXPECT_EQ(texts[i]->y1, cases[i].y) << i;
  }
}

// The index starts one pixel after the base label and one pixel lower, in font 4098. With f 6 and
// ck 12 pixels wide, the sum is 6 + 3 + 12 + 4 = 25.
TEST_F(Labels, SymbolWithIndexAndExponent) {
  const int f = Width_In("f", 4096), ck = Width_In("ck", 4098), two = Width_In("2", 4098);
  EXPECT_EQ(Add_Symbol_Label(10, 30, "f", "ck", &on_), f + 3 + ck + 4);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1]->x1, 10 + f + 3 + 1);
  EXPECT_EQ(texts[1]->y1, 31);
  EXPECT_EQ(texts[1]->font, 4098);
  // An empty index adds neither its label pixels nor the gap.
  EXPECT_EQ(Add_Symbol_Label(10, 60, "E", "", &on_), Width_In("E", 4096) + 3);
  // Bold: two pixels more on each part, and the font word comes back.
  EXPECT_EQ(Add_Bold_Symbol_Label(10, 90, "f", "ck", &on_), f + 5 + ck + 6);
  EXPECT_EQ(Get_Widget_Font(), 4096);
  // The exponent moves back one pixel over the end of the index and sits 5 higher. With 25 from
  // above and a "2" of 5 pixels, it starts at 34 and the sum is 25 + 5 + 3 - 1 = 32.
  const int w = Add_Symbol_Label_With_Exponent(10, 120, "f", "ck", "2", &on_);
  EXPECT_EQ(w, f + 3 + ck + 4 + two + 3 - 1);
  texts = Texts();
  EXPECT_EQ(texts.back()->x1, 10 + f + 3 + ck + 4 - 1);
  EXPECT_EQ(texts.back()->y1, 115);
}

TEST_F(Labels, LinkLabelClicksOnlyWhileActive) {
  int target = 0;
  const int w = Add_Link_Label(10, 30, "Link", 5, &target, &on_);
  Add_Link_Label(10, 60, "Link", 6, &target, &off_);
  const auto clicks = View_Area_Items(area_, SVI_CLICK_AREA);
  // Both links add their text, but only the active one can be clicked.
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]->x1, 10);
  EXPECT_EQ(clicks[0]->y1, 20);
  EXPECT_EQ(clicks[0]->x2, 10 + w);
  EXPECT_EQ(clicks[0]->y2, 30);
  EXPECT_EQ(clicks[0]->value, 5);
  EXPECT_EQ(clicks[0]->extra, 18);
  EXPECT_EQ(Texts()[1]->colour, Nearest_RGB_Color(198, 195, 198));
}

// The page area is found by its view area, wherever it stands in the table.
TEST_F(Labels, AreaCentredLabelsUseTheContextOfTheirArea) {
  int dx = 0, dy = 0;
  // These entries push the wanted one away from the table index equal to its area number: for area
  // 0 it follows three others.
  for (int i = 0; i <= area_ + 2; ++i)
    Add_Dialog_Context_Entry(1, area_ + 10 + i, 0, 0, 50, 50, &dx, &dy);
  Add_Dialog_Context_Entry(2, area_, 100, 40, 400, 300, &dx, &dy);
  // Selected again now that the area has its context entry.
  Select_Widget_View_Area(area_);
  const int w = Measure_Label_Width("Titel", 4096);
  EXPECT_EQ(Add_Area_Centered_Label(20, "Titel", &on_), w);
  Set_Widget_Font(4098);
  Add_Area_Centered_Label_Keep_Font(40, "Titel", &on_);
  EXPECT_EQ(Get_Widget_Font(), 4098);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  // The centre 150 is half of 400 - 100, counted from the area's own left edge.
  EXPECT_EQ(texts[0]->x1, 150 - (w + 1) / 2);
}

TEST_F(Labels, BoxesAndLinesAroundLabels) {
  const int w = Measure_Label_Width("Box", 4096);
  Set_Widget_Fill_Color(3);
  EXPECT_EQ(Add_Boxed_Label(20, 30, "Box", &on_), w + 6);
  EXPECT_EQ(Add_Underlined_Label(20, 60, "Box", &on_), w + 4);
  const auto boxes = View_Area_Items(area_, SVI_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  // The box reaches 3 pixels past the label on both sides, hence w + 6; the underline reaches 2,
  // hence w + 4.
  EXPECT_EQ(boxes[0]->x1, 17);
  EXPECT_EQ(boxes[0]->y1, 35);
  EXPECT_EQ(boxes[0]->x2, 20 + w + 3);
  EXPECT_EQ(boxes[0]->y2, 18);
  EXPECT_EQ(boxes[0]->colour, 3);
  const auto lines = View_Area_Items(area_, SVI_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x1, 18);
  EXPECT_EQ(lines[0]->x2, 20 + w + 2);
  EXPECT_EQ(lines[0]->y1, 63);
  // The box is drawn behind its text.
  const auto all = View_Area_Items(area_);
  EXPECT_EQ(all[0]->kind, SVI_BOX);
  EXPECT_EQ(all[1]->kind, SVI_TEXT);
}

TEST_F(Labels, ChoiceWidthFromTheWidestText) {
  const char texts[3][10] = {"C20/25", "C100/115", "C8"};
  const int widest = Measure_Label_Width("C100/115", 4096);
  // The widest text is rounded down to a multiple of 8 before 33 is added: 61 gives 56 + 33 = 89.
  // The texts lie 10 bytes apart.
  EXPECT_EQ(Measure_Choice_Width(&texts[0][0], 10, 3, 4096), 8 * (widest / 8) + 33);
  EXPECT_EQ(Measure_Choice_Width(nullptr, 10, 0, 4096), 33);
}

TEST_F(Labels, NothingWithoutViewArea) {
  Select_Widget_View_Area(-1);
  int target = 0;
  EXPECT_EQ(Add_Aligned_Label(1, 1, "a", 0, 0, &on_), 0);
  EXPECT_EQ(Add_Symbol_Label(1, 1, "f", "ck", &on_), 0);
  EXPECT_EQ(Add_Link_Label(1, 1, "a", 1, &target, &on_), 0);
  EXPECT_EQ(Add_Boxed_Heading_Label(1, 1, "a", &on_), 0);
  EXPECT_EQ(Add_Area_Centered_Label(1, "a", &on_), 0);
  EXPECT_EQ(Add_Formatted_Heading_Label(1, 1, "%d", 1), 0);
  // Read without a kind filter, so a stray box, line or click area would fail here too.
  EXPECT_TRUE(View_Area_Items(area_).empty());
}

} // namespace
