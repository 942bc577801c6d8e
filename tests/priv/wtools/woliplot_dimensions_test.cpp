// Dimension texts in units and in metres, moved dimensions, points
// dimensioned along a line, and dimension chains with their point records.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "priv/wtools/tamo.h"
#include "woliplot_test_util.h"
#include "zeklib/ptrarr.h"
#include "zeklib/zekalloc.h"

namespace {

const double PI = 3.14159265358979323846;
// Dimensions() takes this height for the overhang it removes, so its measured points hold only for
// dimensions drawn with H at scale 1. Tests with another height or scale check the text position
// or the returned value instead.
const double H = 0.1; // text height of the tests

// One dimension as written: its measured points (the drawn line less the
// overhang of one text height at each end, at scale 1), main and raised
// text and the position of the main text.
struct Dimension {
  double x1, y1, x2, y2;
  std::string main, raised;
  double text_x, text_y;
};

std::string Framed(const std::string &line) {
  const size_t begin = line.find('\xAE');
  const size_t end = line.rfind('\xAF');
  // A missing frame gives the same empty string as an empty one, so a dimension without a raised
  // text compares equal to "".
  if (begin == std::string::npos || end == std::string::npos || end < begin) return "";
  return line.substr(begin + 1, end - begin - 1);
}

std::vector<Dimension> Dimensions(const std::string &records) {
  std::vector<Dimension> dimensions;
  bool in_group = false, have_line = false;
  Dimension d{};
  // Records between " 30" and " 31" form one dimension. Its first " 1 " record is taken as the
  // dimension line and later ones are ignored. The texts may follow in either order, and a group
  // that never had a line is dropped at " 31".
  for (const std::string &line : Woliplot_Lines(records)) {
    if (line == " 30") {
      in_group = true;
      have_line = false;
      d = Dimension{};
    } else if (line == " 31") {
      if (in_group && have_line) dimensions.push_back(d);
      in_group = false;
    } else if (in_group && !have_line && line.rfind(" 1 ", 0) == 0) {
      double x1, y1, x2, y2;
      if (sscanf(line.c_str(), " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4) {
        // The unit vector times H is the overhang at one end. A line written from -0.1 to 10.1 has
        // length 10.2 and ux = 0.1, which gives back the points 0 and 10. The direction is kept,
        // so tests can tell which point came first.
        const double length = hypot(x2 - x1, y2 - y1);
        const double ux = (x2 - x1) / length * H;
        const double uy = (y2 - y1) / length * H;
        d.x1 = x1 + ux;
        d.y1 = y1 + uy;
        d.x2 = x2 - ux;
        d.y2 = y2 - uy;
        have_line = true;
      }
    } else if (in_group && line.rfind(" 10 ", 0) == 0) {
      sscanf(line.c_str(), " 10 %lf %lf", &d.text_x, &d.text_y);
      d.main = Framed(line);
    } else if (in_group && line.rfind(" 3 ", 0) == 0) {
      d.raised = Framed(line);
    }
  }
  return dimensions;
}

void Expect_Points(const Dimension &d, double x1, double y1, double x2, double y2) {
  // The points are worked out again from printed coordinates, so the tolerance has to cover the
  // rounding of the text.
  EXPECT_NEAR(d.x1, x1, 1e-5);
  EXPECT_NEAR(d.y1, y1, 1e-5);
  EXPECT_NEAR(d.x2, x2, 1e-5);
  EXPECT_NEAR(d.y2, y2, 1e-5);
}

class WoliplotDimensions : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    list_ = New_PtrArr(0);
    ASSERT_NE(list_, nullptr);
  }
  void TearDown() override {
    // A chain that draws frees its points and empties the list, so this loop finds only what a
    // refused call or a stopped test left behind. The items go first, because deleting the list
    // would lose the pointers to them.
    for (int i = 0; i < Get_PtrArr_Count(list_); ++i)
      Zek_Free("test", __LINE__, "point", Get_PtrArr_Item(list_, i));
    Delete_PtrArr(list_);
    Woliplot_Block_Test::TearDown();
  }
  void Add(std::vector<std::pair<double, double>> points) {
    // Each successful call adds a point that the list holds until a chain or TearDown frees it. A
    // failed ASSERT here leaves only this helper.
    for (const auto &p : points) ASSERT_EQ(Add_Dimension_Point(list_, p.first, p.second), 1);
  }
  std::vector<Dimension> Drawn() { return Dimensions(Records()); }

  PtrArr *list_ = nullptr;
};

TEST_F(WoliplotDimensions, ScaledTexts) {
  struct Case {
    double length, divisor;
    unsigned int style;
    const char *main, *raised;
  };
  // The value shown is the length divided by the size of the divisor. 255 / 10 = 25.5 gives 25
  // with a raised 5, and 255 / 1 is above 100 and turns into 2.55. Style 0x10 suppresses that
  // change and keeps 255. A negative divisor raises the exact tenth: 253 / -10 shows 25 and 3,
  // where 10 would round to the half and show 5.
  const Case cases[] = {
      {255.0, 10.0, 0, "25", "5"},
      {255.0, 1.0, 0, "2.55", ""},
      {255.0, 1.0, 0x10, "255", ""},
      {253.0, -10.0, 0, "25", "3"},
      // Without a positive divisor the tenths are always raised.
      {250.0, -10.0, 0, "25", "0"},
      // Halves from a quarter up to three quarters; above, the next whole.
      {252.0, 10.0, 0, "25", ""},
      {253.0, 10.0, 0, "25", "5"},
      {257.0, 10.0, 0, "25", "5"},
      {258.0, 10.0, 0, "26", ""},
      // Rounded up past 100 the text changes to hundreds.
      {99.8, 1.0, 0, "1.00", ""},
      {2555.0, 10.0, 0, "2.55", "5"},
  };
  for (const Case &c : cases) {
    // The lengths are used as model coordinates, so the window has to reach beyond 2555.
    Open(0.0, 0.0, 3000.0, 3000.0);
    // The style is set for each case, 0 included, so that no case depends on the one before it.
    Plot_Set_Dimension_Style(c.style);
    Plot_Dimension_Scaled(0, 0.0, 0.0, c.length, 0.0, H, c.divisor);
    const std::vector<Dimension> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u) << c.length << "/" << c.divisor;
    EXPECT_EQ(drawn[0].main, c.main) << c.length << "/" << c.divisor;
    EXPECT_EQ(drawn[0].raised, c.raised) << c.length << "/" << c.divisor;
    // The divisor changes the text alone; the measured points stay at the model length.
    Expect_Points(drawn[0], 0.0, 0.0, c.length, 0.0);
  }
}

TEST_F(WoliplotDimensions, ScaledSideAndShift) {
  // Text height 1 at scale 1: one character is 2 model units wide, divided
  // by the divisor in the unit of the value.
  struct Case {
    double length, divisor;
    int side;
    double text_x, result;
  };
  // A text set beside the line lies 1 beyond the end in question: 0 - 1 = -1 for side -2 and 1 + 1
  // = 2 for side 2. A text that stays at the middle without fitting returns 2.0. Where it fits,
  // the side no longer matters: with length 10 the text is at 5 for side 2 and for side -2.
  const Case cases[] = {
      // 1 unit for a text 2 wide: beside the line for -2 and 2.
      {1.0, 1.0, -2, -1.0, 0.0},
      {1.0, 1.0, 2, 2.0, 0.0},
      // On the line it does not fit: set off the line.
      {1.0, 1.0, 0, 0.5, 2.0},
      {1.0, 1.0, 7, 0.5, 2.0},
      {1.0, 1.0, 1, 2.0, 0.0},
      // Divided by 10 the text is 0.2 wide and fits its value 1.
      {10.0, 10.0, 2, 5.0, 0.0},
      {10.0, -10.0, -2, 5.0, 0.0},
      {5.0, 1.0, 0, 2.5, 0.0},
  };
  for (const Case &c : cases) {
    Open(0.0, 0.0, 20.0, 20.0);
    EXPECT_EQ(Plot_Dimension_Scaled(c.side, 0.0, 0.0, c.length, 0.0, 1.0, c.divisor), c.result)
        << c.length << "/" << c.side;
    const std::vector<Dimension> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].text_x, c.text_x, 1e-6) << c.length << "/" << c.divisor << "/" << c.side;
  }
}

TEST_F(WoliplotDimensions, NoDivisorDrawsNothing) {
  Open(0.0, 0.0, 20.0, 20.0);
  EXPECT_EQ(Plot_Dimension_Scaled_Checked(0.0, 0.0, 5.0, 0.0, H, 0.0, 0), 0.0);
  // A divisor as small as this counts as 0 whatever its sign, while 1e-4 below is large enough to
  // draw.
  EXPECT_EQ(Plot_Dimension_Scaled_Checked(0.0, 0.0, 5.0, 0.0, H, -5e-6, 0), 0.0);
  // The plain form would print "inf" for a divisor of 0: it draws nothing.
  EXPECT_EQ(Plot_Dimension_Scaled(0, 0.0, 0.0, 5.0, 0.0, H, 0.0), 0.0);
  // Checked once after all three calls, so none of them may have written anything.
  EXPECT_EQ(Records(), "");
  Plot_Dimension_Scaled_Checked(0.0, 0.0, 5.0, 0.0, H, 1e-4, 0);
  EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(WoliplotDimensions, MetreTexts) {
  struct Case {
    double length;
    unsigned int style;
    const char *main, *raised;
  };
  // Below 1 m the text is in centimetres, from 1 m on in metres with two decimals. The rest of a
  // centimetre is handled alike in both: 35.2 drops it, 35.5 and 235.7 raise a 5, and 35.8 and
  // 235.8 go up to the next centimetre.
  const Case cases[] = {
      {0.355, 0, "35", "5"},
      {0.358, 0, "36", ""},
      {0.352, 0, "35", ""},
      {2.355, 0, "2.35", "5"},
      {2.358, 0, "2.36", ""},
      {2.357, 0, "2.35", "5"},
      {2.3, 0, "2.30", ""},
      {0.01, 0, "1", ""},
      {1.0, 0, "1.00", ""},
      // Whole units kept: below 1 m in metres too, with the raised half
      // behind its centimetres.
      {0.355, 0x10, "0.35", "5"},
      {0.358, 0x10, "0.36", ""},
      {2.355, 0x10, "2.35", "5"},
  };
  for (const Case &c : cases) {
    Open(0.0, 0.0, 10.0, 10.0);
    Plot_Set_Dimension_Style(c.style);
    // The line is vertical and starts at (1, 1), so the text must come from the distance between
    // the points and not from a coordinate.
    Plot_Dimension_Metres(1.0, 1.0, 1.0, 1.0 + c.length, H);
    const std::vector<Dimension> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u) << c.length;
    EXPECT_EQ(drawn[0].main, c.main) << c.length << "/" << c.style;
    EXPECT_EQ(drawn[0].raised, c.raised) << c.length << "/" << c.style;
  }
  Open(0.0, 0.0, 10.0, 10.0);
  // Less than half a centimetre writes nothing and returns 0, while 0.01 above still gives "1".
  EXPECT_EQ(Plot_Dimension_Metres(0.0, 0.0, 0.0049, 0.0, H), 0.0);
  EXPECT_EQ(Records(), "");
}

TEST_F(WoliplotDimensions, MetreShiftFollowsTheScale) {
  // "15" is 2 x 1.68 x 0.1 / scale wide: 0.336 does not fit 0.15 and is
  // set off the line, 0.084 at scale 4 fits.
  Open(0.0, 0.0, 10.0, 10.0);
  EXPECT_EQ(Plot_Dimension_Metres(0.0, 0.0, 0.15, 0.0, H), 2.0);
  Open(0.0, 0.0, 10.0, 10.0, 4.0, 4.0);
  EXPECT_EQ(Plot_Dimension_Metres(0.0, 0.0, 0.15, 0.0, H), 0.0);
}

TEST_F(WoliplotDimensions, OffsetMovesToTheLeftOfTheDirection) {
  struct Case {
    double x1, y1, x2, y2, offset;
    double ex1, ey1, ex2, ey2;
  };
  // Left of a direction (dx, dy) is (-dy, dx). Going along +x the line moves to +y, going back
  // along -x it moves to -y, and going up it moves to -x. A negative offset takes the other side.
  // The order of the points is kept, and the text still shows the length 10.
  const Case cases[] = {
      {0.0, 0.0, 10.0, 0.0, 2.0, 0.0, 2.0, 10.0, 2.0},
      {10.0, 0.0, 0.0, 0.0, 2.0, 10.0, -2.0, 0.0, -2.0},
      {0.0, 0.0, 0.0, 10.0, 2.0, -2.0, 0.0, -2.0, 10.0},
      {0.0, 0.0, 10.0, 0.0, -1.5, 0.0, -1.5, 10.0, -1.5},
  };
  for (const Case &c : cases) {
    Open(-20.0, -20.0, 20.0, 20.0);
    Plot_Dimension_Offset(c.x1, c.y1, c.x2, c.y2, c.offset, H, 0);
    const std::vector<Dimension> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    Expect_Points(drawn[0], c.ex1, c.ey1, c.ex2, c.ey2);
    EXPECT_EQ(drawn[0].main, "10");
  }
}

TEST_F(WoliplotDimensions, PointsAlongALineInOrderOfTheLine) {
  // The points are (0, 1), (5, 3) and (2, -1). On the x axis they fall on 0, 5 and 2, so the
  // distances are 2 and 3 only after sorting.
  const double x[] = {0.0, 5.0, 2.0};
  const double y[] = {1.0, 3.0, -1.0};
  // Taken after SetUp, so the list does not count. The comparison at the end shows that the three
  // calls released whatever they allocated.
  const int blocks = Get_Alloc_Count();
  Open(-10.0, -10.0, 10.0, 10.0);
  Plot_Dimension_Points_Along(3, x, y, 0.0, 0.0, 10.0, 0.0, H);
  std::vector<Dimension> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  Expect_Points(drawn[0], 0.0, 0.0, 2.0, 0.0);
  Expect_Points(drawn[1], 2.0, 0.0, 5.0, 0.0);
  EXPECT_EQ(drawn[0].main, "2.00");
  EXPECT_EQ(drawn[1].main, "3.00");

  // Against the line's direction the order turns.
  Open(-10.0, -10.0, 10.0, 10.0);
  // The line now runs from x = 10 back to 0, so the same points come in the order 5, 2, 0.
  Plot_Dimension_Points_Along(3, x, y, 10.0, 0.0, 0.0, 0.0, H);
  drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  Expect_Points(drawn[0], 5.0, 0.0, 2.0, 0.0);
  Expect_Points(drawn[1], 2.0, 0.0, 0.0, 0.0);

  // A vertical line sorts by y; the points land on x = 1.
  Open(-10.0, -10.0, 10.0, 10.0);
  // Swapping the arrays gives the points (1, 0), (3, 5) and (-1, 2), whose y values sort to 0, 2,
  // 5.
  Plot_Dimension_Points_Along(3, y, x, 1.0, 0.0, 1.0, 10.0, H);
  drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  Expect_Points(drawn[0], 1.0, 0.0, 1.0, 2.0);
  Expect_Points(drawn[1], 1.0, 2.0, 1.0, 5.0);
  EXPECT_EQ(Get_Alloc_Count(), blocks);
}

TEST_F(WoliplotDimensions, ChainMovesPointsOntoTheReferenceLineAndSorts) {
  Open(-50.0, -50.0, 50.0, 50.0);
  Add({{0.0, 0.0}, {30.0, 5.0}, {10.0, 2.0}});
  // The reference line passes through (0, -5) at angle 0, so the points keep their x and all take
  // y = -5. Without a unit the texts are in metres.
  EXPECT_EQ(Plot_Dimension_Chain(list_, nullptr, 0.0, -5.0, 0.0, H, 1.0, 0), 0.0);
  const std::vector<Dimension> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  Expect_Points(drawn[0], 0.0, -5.0, 10.0, -5.0);
  Expect_Points(drawn[1], 10.0, -5.0, 30.0, -5.0);
  EXPECT_EQ(drawn[0].main, "10.00");
  EXPECT_EQ(drawn[1].main, "20.00");
  // The chain has freed the points but not the list itself, which can be filled again.
  EXPECT_EQ(Get_PtrArr_Count(list_), 0);
}

TEST_F(WoliplotDimensions, SlantedChain) {
  Open(-50.0, -50.0, 50.0, 50.0);
  // At 45 degrees through the origin (1, 0) lands on (0.5, 0.5) and
  // (0, 2) on (1, 1).
  Add({{0.0, 2.0}, {1.0, 0.0}});
  Plot_Dimension_Chain(list_, "", 0.0, 0.0, PI / 4.0, H, 1.0, 0);
  const std::vector<Dimension> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  Expect_Points(drawn[0], 0.5, 0.5, 1.0, 1.0);
  // 0.707 m: 70 cm and a raised half.
  EXPECT_EQ(drawn[0].main, "70");
  EXPECT_EQ(drawn[0].raised, "5");
}

TEST_F(WoliplotDimensions, ChainSortCodes) {
  struct Case {
    double angle;
    int code;
    double first, second, third; // sorting coordinate in dimension order
  };
  // Codes 1 and 2 sort by x, falling and rising, and codes 3 and 4 do the same by y. Another code
  // such as 9 leaves the points as they were added: 0, 30, 10.
  const Case cases[] = {
      {0.0, 1, 30.0, 10.0, 0.0},      {0.0, 2, 0.0, 10.0, 30.0},      {0.0, 9, 0.0, 30.0, 10.0},
      {PI / 2.0, 3, 30.0, 10.0, 0.0}, {PI / 2.0, 4, 0.0, 10.0, 30.0},
  };
  for (const Case &c : cases) {
    Open(-50.0, -50.0, 50.0, 50.0);
    const bool vertical = c.angle != 0.0;
    for (double v : {0.0, 30.0, 10.0}) {
      ASSERT_EQ(Add_Dimension_Point(list_, vertical ? 0.0 : v, vertical ? v : 0.0), 1);
    }
    Plot_Dimension_Chain_Sorted(list_, nullptr, 0.0, 0.0, c.angle, H, 1.0, 0, c.code);
    const std::vector<Dimension> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u) << c.code;
    const double a = vertical ? drawn[0].y1 : drawn[0].x1;
    const double b = vertical ? drawn[0].y2 : drawn[0].x2;
    // The second dimension has to start where the first one ended, so the middle point is checked
    // twice.
    const double b2 = vertical ? drawn[1].y1 : drawn[1].x1;
    const double d = vertical ? drawn[1].y2 : drawn[1].x2;
    EXPECT_NEAR(a, c.first, 1e-5) << c.code;
    EXPECT_NEAR(b, c.second, 1e-5) << c.code;
    EXPECT_NEAR(b2, c.second, 1e-5) << c.code;
    EXPECT_NEAR(d, c.third, 1e-5) << c.code;
    EXPECT_EQ(Get_PtrArr_Count(list_), 0);
  }
}

TEST_F(WoliplotDimensions, ChainUnits) {
  Open(-300.0, -300.0, 300.0, 300.0);
  Add({{0.0, 0.0}, {255.0, 0.0}});
  // Each chain empties the list, so the same list serves three chains in one stream. "cm" applies
  // the divisor, 255 / 10 = 25.5. "mm" and "m" take 2.3 as it is although 10 is passed: "mm"
  // raises the tenth, and "m" writes 2.30.
  Plot_Dimension_Chain(list_, "cm", 0.0, 0.0, 0.0, H, 10.0, 0);
  Add({{0.0, 0.0}, {2.3, 0.0}});
  Plot_Dimension_Chain(list_, "mm", 0.0, 0.0, 0.0, H, 10.0, 0);
  Add({{0.0, 0.0}, {2.3, 0.0}});
  Plot_Dimension_Chain(list_, "m", 0.0, 0.0, 0.0, H, 10.0, 0);
  std::vector<Dimension> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].main + "|" + drawn[0].raised, "25|5");
  EXPECT_EQ(drawn[1].main + "|" + drawn[1].raised, "2|3");
  EXPECT_EQ(drawn[2].main + "|" + drawn[2].raised, "2.30|");

  // "cm" without a divisor draws nothing but still frees the points.
  Open(-300.0, -300.0, 300.0, 300.0);
  Add({{0.0, 0.0}, {255.0, 0.0}});
  EXPECT_EQ(Plot_Dimension_Chain(list_, "cm", 0.0, 0.0, 0.0, H, 0.0, 0), 0.0);
  EXPECT_EQ(Records(), "");
  EXPECT_EQ(Get_PtrArr_Count(list_), 0);
}

TEST_F(WoliplotDimensions, ChainReturnsTheLargestValue) {
  // Texts 0.2 wide on lines 0.1 long are staggered: 2.0, 3.2, 2.0.
  Open(-10.0, -10.0, 10.0, 10.0);
  Add({{0.0, 0.0}, {0.1, 0.0}, {0.2, 0.0}, {0.3, 0.0}});
  // The middle dimension has the largest value and the last one is back at 2.0, so a result of 3.2
  // shows that the maximum is returned and not the latest value.
  EXPECT_EQ(Plot_Dimension_Chain(list_, "mm", 0.0, 0.0, 0.0, H, 1.0, 0), 3.2);
  EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(WoliplotDimensions, ShortChainsAndNoListLeaveThePoints) {
  Open(-10.0, -10.0, 10.0, 10.0);
  EXPECT_EQ(Plot_Dimension_Chain(nullptr, nullptr, 0.0, 0.0, 0.0, H, 1.0, 0), 0.0);
  EXPECT_EQ(Plot_Dimension_Chain_Axis(nullptr, nullptr, 2, 0.0, H, 1.0, 0), 0.0);
  EXPECT_EQ(Add_Dimension_Point(nullptr, 1.0, 2.0), 0);
  Add({{1.0, 2.0}});
  EXPECT_EQ(Plot_Dimension_Chain(list_, nullptr, 0.0, 0.0, 0.0, H, 1.0, 0), 0.0);
  EXPECT_EQ(Plot_Dimension_Chain_Axis(list_, nullptr, 2, 0.0, H, 1.0, 0), 0.0);
  // A refused chain leaves the points with the caller, unlike "cm" without a divisor, which frees
  // them. Here TearDown releases them.
  ASSERT_EQ(Get_PtrArr_Count(list_), 1);
  // A list item is an array of two doubles, x and then y.
  const double *point = static_cast<const double *>(Get_PtrArr_Item(list_, 0));
  EXPECT_EQ(point[0], 1.0);
  EXPECT_EQ(point[1], 2.0);
  // An unknown direction leaves even a longer list alone.
  Add({{5.0, 2.0}});
  // Two points would be enough for a dimension, so the direction alone stops this call.
  EXPECT_EQ(Plot_Dimension_Chain_Axis(list_, nullptr, 4, 0.0, H, 1.0, 0), 0.0);
  EXPECT_EQ(Get_PtrArr_Count(list_), 2);
  EXPECT_EQ(Records(), "");
}

TEST_F(WoliplotDimensions, AxisChainSkipsCoincidentPoints) {
  Open(-50.0, -50.0, 50.0, 50.0);
  Add({{0.0, 1.0}, {20.0, 5.0}, {0.0, 3.0}});
  // Direction 2 sorts by rising x and puts the line at y = 7. The x values become 0, 0 and 20; the
  // first pair has no length and is skipped, which leaves one dimension.
  EXPECT_EQ(Plot_Dimension_Chain_Axis(list_, nullptr, 2, 7.0, H, 1.0, 0), 0.0);
  std::vector<Dimension> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  Expect_Points(drawn[0], 0.0, 7.0, 20.0, 7.0);
  EXPECT_EQ(drawn[0].main, "20.00");
  EXPECT_EQ(Get_PtrArr_Count(list_), 0);

  struct Case {
    int direction;
    double x1, y1, x2, y2; // first dimension
    const char *main;
  };
  // Directions 0 and 2 measure x, 1 and 3 measure y; 0 and 1 run from the largest value down. The
  // position -2 is the y of a line along x and the x of a line along y. Falling, the first gap is
  // 20 - 4 = 16, and rising it is 4 - 0 = 4.
  const Case cases[] = {
      {0, 20.0, -2.0, 4.0, -2.0, "16"},
      {1, -2.0, 20.0, -2.0, 4.0, "16"},
      {3, -2.0, 0.0, -2.0, 4.0, "4"},
  };
  for (const Case &c : cases) {
    Open(-50.0, -50.0, 50.0, 50.0);
    Add({{4.0, 4.0}, {20.0, 20.0}, {0.0, 0.0}});
    Plot_Dimension_Chain_Axis(list_, "cm", c.direction, -2.0, H, 1.0, 0);
    drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u) << c.direction;
    Expect_Points(drawn[0], c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(drawn[0].main, c.main) << c.direction;
    EXPECT_EQ(Get_PtrArr_Count(list_), 0);
  }
}

TEST(WoliplotDimensionPoints, Comparators) {
  const double a[2] = {1.0, 2.0};
  const double b[2] = {3.0, 0.0};
  const double c[2] = {1.0, 0.0};
  // The results follow the qsort rule: 1 puts the first point behind the second, -1 before it.
  // With x = 1 and 3, falling order therefore gives 1 for (a, b), and swapping the arguments turns
  // the sign.
  EXPECT_EQ(Compare_Points_X_Descending(a, b), 1);
  EXPECT_EQ(Compare_Points_X_Descending(b, a), -1);
  EXPECT_EQ(Compare_Points_X_Ascending(a, b), -1);
  EXPECT_EQ(Compare_Points_X_Ascending(b, a), 1);
  EXPECT_EQ(Compare_Points_Y_Descending(a, b), -1);
  EXPECT_EQ(Compare_Points_Y_Ascending(a, b), 1);
  // Only the named coordinate counts. a and c share x = 1 and compare equal although their y
  // values differ, so points with the same coordinate have no fixed order between them.
  EXPECT_EQ(Compare_Points_X_Ascending(a, c), 0);
  EXPECT_EQ(Compare_Points_Y_Descending(b, c), 0);
}

} // namespace
