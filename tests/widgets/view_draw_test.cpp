/*
 * Checks the drawing helpers by what they leave behind: a call adds items to the selected view
 * area, and the tests read these back instead of pixels. Line coordinates go in as doubles and are
 * stored as rounded ints. Transform, line mode and selected area are shared state set through free
 * functions, so the fixture selects a fresh area before a test and puts the state back after it. A
 * filled polygon is stored as a draw function with user data, which its test runs under the
 * recorder to see the fill.
 */
#include "widgets/view_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekpx_record.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

// Each test draws into one view area with the default transform restored
// at its end.
class ViewDraw : public Modal_Test {
protected:
  // The draw calls take no area argument, so the area must be selected first. Colour 7 is what the
  // line test later finds in its item.
  void SetUp() override {
    Modal_Test::SetUp();
    area_ = Create_Scrollable_View_Area(20, 40, 337, 257, 0, 0);
    ASSERT_GE(area_, 0);
    Select_Widget_View_Area(area_);
    Set_Widget_Text_Color(7);
  }
  // The area is deselected before it is removed, so nothing stays selected that no longer exists.
  // Polygons are released last, because they count as used while an item still holds them.
  void TearDown() override {
    Set_View_Transform(0, 0, 0, 1);
    Set_View_Line_Mode(1);
    Select_Widget_View_Area(-1);
    Remove_Scrollable_View_Area(area_);
    Release_Unused_View_Polygons();
    Modal_Test::TearDown();
  }
  // The pointers are the area's own items, so the list is fetched anew after each clear.
  std::vector<const Scrollable_View_Item *> Lines() { return View_Area_Items(area_, SVI_LINE); }
  int area_ = -1;
};

TEST_F(ViewDraw, TransformMapsAndInverts) {
  Set_View_Transform(10, 0, 0, 2);
  double x = 10, y = 5;
  Transform_To_View(&x, &y);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 10);
  // Shift, turn and scale are all set here, so the inverse must undo each of them in the right
  // order.
  Set_View_Transform(3, -4, 0.3, 1.5);
  x = 7.5;
  y = -2.25;
  Transform_To_View(&x, &y);
  Transform_From_View(&x, &y);
  EXPECT_NEAR(x, 7.5, 1e-12);
  EXPECT_NEAR(y, -2.25, 1e-12);
  Set_View_Transform(0, 0, M_PI / 2, 2);
  x = 1;
  y = 0;
  Transform_To_View(&x, &y); // a quarter turn: (2, 0) becomes (0, -2)
  // Compared with a tolerance because the cosine of M_PI / 2 is not exactly 0 in doubles.
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, -2, 1e-12);
  // The scale of 2 still holds: the 3-4-5 distance doubles to 10, and the turn does not change it.
  EXPECT_DOUBLE_EQ(Get_View_Distance(0, 0, 3, 4), 10.0);
}

TEST_F(ViewDraw, LinesRoundHalfAwayAndFollowTheLineMode) {
  Draw_View_Line(1.5, -1.5, 2.4, 10);
  // Mode 0 drops lines, rectangles and circles alike, so only the line drawn before it is left.
  Set_View_Line_Mode(0);
  Draw_View_Line(0, 0, 5, 5);
  Draw_View_Rectangle(0, 0, 5, 5);
  Draw_View_Circle(0, 0, 5);
  Set_View_Line_Mode(1);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x1, 2);
  // -1.5 becomes -2; rounding by floor(v + 0.5) would give -1.
  EXPECT_EQ(lines[0]->y1, -2);
  EXPECT_EQ(lines[0]->x2, 2);
  EXPECT_EQ(lines[0]->y2, 10);
  EXPECT_EQ(lines[0]->colour, 7);
}

TEST_F(ViewDraw, CircleArcsAndOutlines) {
  Draw_View_Circle(100, 100, 50);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines[0]->x1, 150);
  EXPECT_EQ(lines[0]->y1, 100);
  EXPECT_EQ(lines[71]->x2, 150); // closed at point 0
  EXPECT_EQ(lines[71]->y2, 100);
  EXPECT_EQ(lines[17]->x2, 100); // 90 degrees
  EXPECT_EQ(lines[17]->y2, 150);
  Clear_Scrollable_View_Area(area_);
  // Only whole steps of 5 degrees are drawn: 12 degrees give two lines, and the arc ends at 10.
  Draw_View_Arc(0, 0, 100, 0, 12 * M_PI / 180);
  lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->x2, Round_Half_Away(100 * cos(10 * M_PI / 180)));
  EXPECT_EQ(lines[1]->y2, Round_Half_Away(100 * sin(10 * M_PI / 180)));
  Clear_Scrollable_View_Area(area_);
  Draw_View_Arc(0, 0, 100, 1, 1);
  EXPECT_TRUE(Lines().empty());
  Draw_View_Arc(0, 0, 100, 0, 2 * M_PI + 0.01); // full turn: 72 points, closed
  EXPECT_EQ(Lines().size(), 72u);
  Clear_Scrollable_View_Area(area_);
  const double x[] = {0, 10, 10}, y[] = {0, 0, 20};
  Draw_View_Polygon_Outline(3, x, y);
  lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]->x1, 10);
  EXPECT_EQ(lines[2]->y1, 20);
  EXPECT_EQ(lines[2]->x2, 0);
  EXPECT_EQ(lines[2]->y2, 0);
}

TEST_F(ViewDraw, DiscStepsByRadius) {
  struct Case {
    double r;
    size_t boxes;
  } cases[] = {{5, 16}, {50, 32}, {150, 64}};
  for (const Case &c : cases) {
    // Without the clear the counts of the cases would add up.
    Clear_Scrollable_View_Area(area_);
    Fill_View_Disc(200, 200, c.r);
    EXPECT_EQ(View_Area_Items(area_, SVI_BOX).size(), c.boxes) << c.r;
  }
  // Still holds the last case, radius 150 around 200, so the diameter runs from 350 to 50.
  const auto boxes = View_Area_Items(area_, SVI_BOX);
  EXPECT_EQ(boxes[0]->x1, 200); // the first box is the vertical diameter
  EXPECT_EQ(boxes[0]->y1, 350);
  EXPECT_EQ(boxes[0]->y2, 50);
}

// Every redraw fills the polygon at the same place, and each item keeps its
// own polygon.
TEST_F(ViewDraw, PolygonItemsRedrawInPlace) {
  Set_Widget_Fill_Color(4);
  const double x1[] = {-5, 20, 20}, y1[] = {10, 10, 30};
  const double x2[] = {50, 60, 60}, y2[] = {50, 50, 70};
  Fill_View_Polygon(3, x1, y1);
  Fill_View_Polygon(3, x2, y2);
  const auto items = View_Area_Items(area_, SVI_DRAW_FUNCTION);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->x2, -5);
  EXPECT_EQ(items[0]->y2, 0);
  std::vector<std::string> fills;
  // Two passes, because a draw function that shifted its stored points in place would be right
  // only the first time.
  for (int pass = 0; pass < 2; ++pass) {
    Zek_Px_Record_Start();
    for (const Scrollable_View_Item *item : items)
      item->draw_function(100, 200, 100 + item->x2, 200 + item->y2, item->user_data);
    Zek_Px_Record_Stop();
    // Other recorded calls are passed over, so the test depends on the fills alone.
    for (const std::string &line : Zek_Px_Recorded())
      if (line.rfind("pxFill", 0) == 0) fills.push_back(line);
  }
  ASSERT_EQ(fills.size(), 4u);
  // The origin (100, 200) is added to each point: (-5, 10) lands on 95 210.
  EXPECT_EQ(fills[0], "pxFill 3 95 210 120 210 120 230");
  EXPECT_EQ(fills[1], "pxFill 3 150 250 160 250 160 270");
  EXPECT_EQ(fills[2], fills[0]);
  EXPECT_EQ(fills[3], fills[1]);
  // The result is the number of polygons still in use: 2 while both items stand, 0 once they are
  // cleared.
  EXPECT_EQ(Release_Unused_View_Polygons(), 2);
  Clear_Scrollable_View_Area(area_);
  EXPECT_EQ(Release_Unused_View_Polygons(), 0);
}

TEST_F(ViewDraw, DimensionLineTicksStandAcrossTheLine) {
  // Horizontal, world coordinates: the line 5 px longer at each end, ticks
  // from 5 px above to 8 px below.
  Draw_View_Dimension_Line(2, 10, 20, 110, 20, 8);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->x1, 5);
  EXPECT_EQ(lines[0]->x2, 115);
  EXPECT_EQ(lines[0]->y1, 20);
  EXPECT_EQ(lines[1]->x1, 10);
  EXPECT_EQ(lines[1]->y1, 15);
  EXPECT_EQ(lines[1]->x2, 10);
  EXPECT_EQ(lines[1]->y2, 28);
  EXPECT_EQ(lines[2]->x1, 110);
  EXPECT_EQ(lines[2]->y2, 28);
  // A diagonal line keeps its ticks at right angles to it.
  Clear_Scrollable_View_Area(area_);
  Draw_View_Dimension_Line(2, 0, 0, 100, 100, 20);
  lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // The parts of 5 px and 20 px along each axis of a 45 degree line, about 3.5 and 14.1, so the
  // first tick runs from (4, -4) to (-14, 14).
  const double e = 5 / sqrt(2.0), t = 20 / sqrt(2.0);
  EXPECT_EQ(lines[0]->x1, Round_Half_Away(-e));
  EXPECT_EQ(lines[0]->y1, Round_Half_Away(-e));
  EXPECT_EQ(lines[1]->x1, Round_Half_Away(e)); // 5 px to one side
  EXPECT_EQ(lines[1]->y1, Round_Half_Away(-e));
  EXPECT_EQ(lines[1]->x2, Round_Half_Away(-t)); // tick length to the other
  EXPECT_EQ(lines[1]->y2, Round_Half_Away(t));
  // Given in world units at scale 2: the 5 px stay 5 px.
  Clear_Scrollable_View_Area(area_);
  Set_View_Transform(0, 0, 0, 2);
  Draw_View_Dimension_Line(2, 10, 10, 60, 10, 8);
  lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // The ends scale to 20 and 120 and only then move out by 5 px; the tick likewise ends at 2 * 10
  // + 8 = 28.
  EXPECT_EQ(lines[0]->x1, 15);
  EXPECT_EQ(lines[0]->x2, 125);
  EXPECT_EQ(lines[1]->y2, 28);
}

TEST_F(ViewDraw, NothingWithoutViewArea) {
  // The area itself still exists, so its empty list shows that the calls did not fall back on it.
  Select_Widget_View_Area(-1);
  Draw_View_Line(0, 0, 1, 1);
  Fill_View_Box(0, 0, 1, 1);
  const double x[] = {0, 1, 1}, y[] = {0, 0, 1};
  Fill_View_Polygon(3, x, y);
  EXPECT_TRUE(View_Area_Items(area_).empty());
}

} // namespace
