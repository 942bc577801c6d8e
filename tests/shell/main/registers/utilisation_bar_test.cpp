// The utilisation bar: its frame, the green bar of u × 100 px rounded the
// way the screen drawing rounds, and the red bar for what lies outside 0
// to 1.
#include "shell/main/registers/utilisation_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/orvantwin/zekgui.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"

namespace {

class UtilisationBarTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 800, 600, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    area = Create_Scrollable_View_Area(10, 40, 790, 590, 0, 0);
    ASSERT_GE(area, 0);
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area);
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  std::vector<const Scrollable_View_Item *> Items(int kind) const {
    return View_Area_Items(area, kind);
  }
  int area = -1;
};

const int X = 200, Y = 100;

TEST_F(UtilisationBarTest, GreenBarOfTheRoundedLength) {
  const struct {
    double u;
    int length; // -1: no green bar
  } cases[] = {{0.004, -1}, {0.0, -1}, {0.0045, 1}, {0.5, 50}, {0.775, 78}, {1.0, 100}};
  const int greens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
  for (const auto &c : cases) {
    Clear_Scrollable_View_Area(area);
    Draw_Utilisation_Bar(area, X, Y, c.u);
    // The grey box and its four frame lines come first.
    const auto boxes = Items(SVI_BOX);
    ASSERT_EQ(boxes.size(), 1u) << c.u;
    EXPECT_EQ(boxes[0]->x1, X);
    EXPECT_EQ(boxes[0]->y1, Y - 9);
    EXPECT_EQ(boxes[0]->x2, X + 100);
    EXPECT_EQ(boxes[0]->y2, Y);
    EXPECT_EQ(boxes[0]->colour, ZEK_COLOR_RGB(220, 220, 220));
    const auto lines = Items(SVI_LINE);
    const size_t frame = 4, bar = c.length < 0 ? 0 : 10;
    ASSERT_EQ(lines.size(), frame + bar) << c.u;
    EXPECT_EQ(lines[2]->x1, X + 101);
    EXPECT_EQ(lines[3]->x1, X - 1);
    for (size_t i = 0; i < frame; i++) EXPECT_EQ(lines[i]->colour, ZEK_COLOR_RGB(120, 120, 120));
    for (size_t i = 0; i < bar; i++) {
      const Scrollable_View_Item *line = lines[frame + i];
      EXPECT_EQ(line->x1, X) << c.u;
      EXPECT_EQ(line->x2, X + c.length) << c.u;
      EXPECT_EQ(line->y1, Y - 9 + int(i)) << c.u;
      EXPECT_EQ(line->y2, Y - 9 + int(i)) << c.u;
      EXPECT_EQ(line->colour, ZEK_COLOR_RGB(0, greens[i], 0)) << c.u << " row " << i;
    }
    EXPECT_TRUE(Items(SVI_TEXT).empty()) << c.u;
  }
}

TEST_F(UtilisationBarTest, OutsideZeroToOneIsTheRedBar) {
  for (double u : {-0.01, 1.001, -1e6, std::nan("")}) {
    Clear_Scrollable_View_Area(area);
    Draw_Utilisation_Bar(area, X, Y, u);
    const auto boxes = Items(SVI_BOX);
    ASSERT_EQ(boxes.size(), 2u) << u;
    EXPECT_EQ(boxes[1]->x1, X);
    EXPECT_EQ(boxes[1]->y1, Y - 8);
    EXPECT_EQ(boxes[1]->x2, X + 100);
    EXPECT_EQ(boxes[1]->y2, Y - 1);
    EXPECT_EQ(boxes[1]->colour, ZEK_COLOR_RGB(255, 0, 0));
    EXPECT_EQ(Items(SVI_LINE).size(), 4u) << u; // the frame, no green
    const auto texts = Items(SVI_TEXT);
    ASSERT_EQ(texts.size(), 1u) << u;
    EXPECT_EQ(std::string(texts[0]->text), "xxxxxxxxxxxx");
    EXPECT_EQ(texts[0]->x1, X + 2);
    EXPECT_EQ(texts[0]->y1, Y - 2);
    EXPECT_EQ(texts[0]->colour, ZEK_COLOR_RGB(255, 255, 255));
    // The small font: its x's fit the red box's 8 rows, the page font's
    // reach onto the frame line above.
    EXPECT_EQ(texts[0]->font, ZEK_FONT_SMALL);
  }
}

} // namespace
