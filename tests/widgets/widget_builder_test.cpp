/*
 * Tests the layer that builds dialogs out of widgets, in three parts. Bindings tie a caller's
 * variable to a dialog level: an int gets a double as its shadow, a value is scaled for display,
 * or limits are attached, and ending the level writes the results back. Dialog contexts map a view
 * area to its origin and scroll cells, and selecting an area makes its entry the current state.
 * The last part checks text measuring, state colours and label builders against a real view area.
 * State is shared by the whole process, so the tests put it back when they finish.
 */
#include "widgets/widget_builder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/labels.h"
#include "widgets/viewarea.h"

namespace {

// Every binding test runs inside one dialog level and leaves none behind.
class Bindings : public testing::Test {
protected:
  // Expecting exactly 1 also checks that the test before left no level open.
  void SetUp() override { ASSERT_EQ(Begin_Binding_Level(), 1); }
  // Some tests end their level themselves and others leave several open, so this loops until none
  // is left before it discards level 0.
  void TearDown() override {
    while (Get_Binding_Level() > 0) End_Binding_Level();
    Discard_Binding_Level(0);
  }
};

// Follows one shadow through its life: bound, edited, bound again, committed and kept, set
// directly, and finally committed and dropped.
TEST_F(Bindings, IntBoundTwiceSharesOneShadowRoundedHalfAway) {
  int value = 7;
  double *shadow = Bind_Int_Shadow(&value);
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(*shadow, 7.0);
  EXPECT_EQ(Bind_Int_Shadow(&value), shadow);
  EXPECT_EQ(Count_Int_Shadow_Bindings(1), 1);
  // -1 counts the bindings of all levels together.
  EXPECT_EQ(Count_Int_Shadow_Bindings(-1), 1);
  *shadow = 2.5;
  Bind_Int_Shadow(&value); // a rebuilt page takes the edited shadow
  EXPECT_EQ(value, 3);
  EXPECT_EQ(*shadow, 3.0); // and shows the int it keeps, not 2.5 printed as "2"
  *shadow = -2.5;
  // The second argument decides whether the binding survives the commit: 1 keeps it, 0 further
  // down drops it. Halves round away from zero, so -2.5 becomes -3.
  Commit_Int_Shadow_Bindings(1, 1);
  EXPECT_EQ(value, -3);
  EXPECT_EQ(Count_Int_Shadow_Bindings(1), 1); // kept
  EXPECT_EQ(Get_Bound_Int_Value(&value), -3);
  Set_Bound_Int_Value(&value, 11);
  EXPECT_EQ(value, 11);
  EXPECT_EQ(*shadow, 11.0);
  Commit_Int_Shadow_Bindings(1, 0);
  EXPECT_EQ(Count_Int_Shadow_Bindings(1), 0);
  EXPECT_EQ(Get_Bound_Int_Value(&value), WIDGET_UNBOUND_INT);
}

TEST_F(Bindings, UnboundIntsAreLeftAlone) {
  int never = 5;
  // An int without a binding reads as a marker value and not as its own content, and setting it
  // changes nothing.
  EXPECT_EQ(Get_Bound_Int_Value(&never), -99999999);
  Set_Bound_Int_Value(&never, 9);
  EXPECT_EQ(never, 5);
}

TEST_F(Bindings, ScaledValuesAreMultipliedOnceAndDividedBack) {
  double length = 12.5; // mm shown in cm
  EXPECT_EQ(Bind_Scaled_Value(&length, 0.1), 1);
  // The second call returns 0 and must not multiply again, or a rebuilt page would show 0.125
  // instead of 1.25.
  EXPECT_EQ(Bind_Scaled_Value(&length, 0.1), 0);
  EXPECT_DOUBLE_EQ(length, 1.25);
  length = 3.0;
  // Divides by the factor, 3.0 / 0.1 = 30, and drops the binding, so a later commit cannot divide
  // twice.
  Commit_Scaled_Bindings(1);
  EXPECT_DOUBLE_EQ(length, 30.0);
  EXPECT_EQ(Count_Scaled_Bindings(1), 0);
}

TEST_F(Bindings, LimitsClampInTheirLevel) {
  double density = 100.0;
  double other = 100.0;
  EXPECT_EQ(Bind_Float_Limits(&density, 500.0, 2200.0), 1);
  // The first limits stay in force: a second binding in the same level is refused, as the clamp to
  // 500 shows.
  EXPECT_EQ(Bind_Float_Limits(&density, 0.0, 1.0), 0);
  Clamp_Bound_Float_Value(&density);
  EXPECT_EQ(density, 500.0);
  density = 3000.0;
  Clamp_Bound_Float_Value(&density);
  EXPECT_EQ(density, 2200.0);
  Clamp_Bound_Float_Value(&other);
  EXPECT_EQ(other, 100.0);
  // An inner dialog does not see the limits of the outer one.
  ASSERT_EQ(Begin_Binding_Level(), 2);
  density = 3000.0;
  Clamp_Bound_Float_Value(&density);
  EXPECT_EQ(density, 3000.0);
  End_Binding_Level();
  Discard_Float_Limit_Bindings(1);
  EXPECT_EQ(Count_Float_Limit_Bindings(-1), 0);
}

// Ending a level commits only what was bound in it, so the edit of the outer shadow must wait
// until level 1 ends.
TEST_F(Bindings, LevelsNestToFiveAndTheSixthIsRefused) {
  int outer = 1, inner = 2;
  double *outer_shadow = Bind_Int_Shadow(&outer);
  for (int level = 2; level <= 5; ++level) EXPECT_EQ(Begin_Binding_Level(), level);
  EXPECT_EQ(Begin_Binding_Level(), -1);
  EXPECT_EQ(Get_Binding_Level(), 5);
  double *inner_shadow = Bind_Int_Shadow(&inner);
  // The same int in another level gets a shadow of its own.
  EXPECT_NE(Bind_Int_Shadow(&outer), outer_shadow);
  EXPECT_EQ(Count_Int_Shadow_Bindings(5), 2);
  EXPECT_EQ(Count_Int_Shadow_Bindings(-1), 3);
  *inner_shadow = 8.4;
  EXPECT_EQ(End_Binding_Level(), 4);
  EXPECT_EQ(inner, 8);
  // Both shadows of level 5 are gone and only the one from level 1 remains.
  EXPECT_EQ(Count_Int_Shadow_Bindings(-1), 1);
  *outer_shadow = 4.6;
  while (Get_Binding_Level() > 1) End_Binding_Level();
  EXPECT_EQ(End_Binding_Level(), 0);
  EXPECT_EQ(outer, 5);
}

// More than the first 99 bindings: none is lost, and shadows handed out
// before the list grew stay valid.
TEST_F(Bindings, ListsGrowBeyondTheirFirst99Entries) {
  // Sized in full before the loop, because the bindings keep the addresses of the elements and a
  // growing vector would move them.
  std::vector<int> ints(150);
  std::vector<double> values(150, 2.0);
  std::vector<double *> shadows;
  for (int i = 0; i < 150; ++i) {
    ints[i] = i;
    shadows.push_back(Bind_Int_Shadow(&ints[i]));
    EXPECT_EQ(Bind_Scaled_Value(&values[i], 10.0), 1);
  }
  EXPECT_EQ(Count_Int_Shadow_Bindings(1), 150);
  // Writes through pointers handed out while the list was still short, which works only if growing
  // it does not move the shadows.
  for (int i = 0; i < 150; ++i) *shadows[i] = 1000 + i;
  EXPECT_EQ(End_Binding_Level(), 0);
  for (int i = 0; i < 150; ++i) {
    EXPECT_EQ(ints[i], 1000 + i) << i;
    EXPECT_DOUBLE_EQ(values[i], 2.0) << i;
  }
}

TEST(DialogContexts, TableHoldsTwentyAndSelectTakesTheLastMatch) {
  Clear_Dialog_Contexts();
  int dx = 0, dy = 0, dx2 = 0, dy2 = 0;
  EXPECT_EQ(Add_Dialog_Context_Entry(3, 7, 10, 20, 110, 220, &dx, &dy), 0);
  EXPECT_EQ(Add_Dialog_Context_Entry(4, 7, 30, 40, 130, 240, &dx2, &dy2), 1);
  // Both entries carry area 7, and the one added later wins. s is fetched once and shows later
  // selections too.
  Select_Widget_View_Area(7);
  const Widget_Builder_State *s = Get_Widget_Builder_State();
  EXPECT_EQ(s->escape_area, 4);
  EXPECT_EQ(s->origin_x1, 30);
  EXPECT_EQ(s->origin_y1, 40);
  EXPECT_EQ(s->scroll_x, &dx2);
  EXPECT_EQ(s->scroll_y, &dy2);
  EXPECT_EQ(Get_Widget_Font(), 4096);
  // No match: unknown origin, escape area and cells as before.
  Select_Widget_View_Area(8);
  EXPECT_EQ(s->origin_x1, -1000);
  EXPECT_EQ(s->escape_area, 4);
  for (int i = 2; i < DIALOG_CONTEXT_SIZE; ++i)
    EXPECT_EQ(Add_Dialog_Context_Entry(i, i, 0, 0, 1, 1, &dx, &dy), i);
  EXPECT_EQ(Add_Dialog_Context_Entry(99, 99, 0, 0, 1, 1, &dx, &dy), -1);
  EXPECT_EQ(Get_Dialog_Context_Count(), DIALOG_CONTEXT_SIZE);
  EXPECT_EQ(Get_Dialog_Context(20), nullptr);
  EXPECT_EQ(Remove_Last_Dialog_Context_Entry(), 19);
  // The entries hold addresses of this test's locals, so the table is emptied before they go out
  // of scope.
  Clear_Dialog_Contexts();
  Select_Widget_View_Area(-1);
}

class BuilderScreen : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    area_ = Create_Scrollable_View_Area(20, 40, 337, 257, 0, 0);
    ASSERT_GE(area_, 0);
  }
  void TearDown() override {
    // Deselected before the removal, so that the builder does not keep the number of an area that
    // no longer exists.
    Select_Widget_View_Area(-1);
    Remove_Scrollable_View_Area(area_);
    Modal_Test::TearDown();
  }
  int area_ = -1;
};

TEST_F(BuilderScreen, MarkupCountsOnlyShownText) {
  const int word = Get_Text_Width("Wort");
  const int further = Get_Text_Width(" weiter");
  ASSERT_GT(word, 0);
  // The byte 0xCE opens a command and the letter after it names the command; neither adds to the
  // width. The literals are split because a hex escape would swallow a following B, b, C or c as
  // further digits.
  struct Case {
    const char *text;
    int width;
  } cases[] = {
      {"\xCE"
       "BWort\xCEx weiter",
       word + further},
      {"\xCE"
       "bWort\xCEx weiter",
       word + further},
      {"\xCE"
       "CWort\xCEx weiter",
       further},
      {"\xCE"
       "C5 Wort\xCE"
       "c",
       word},
      {"\xCE"
       "XWort\xCE"
       "b",
       0},
      {"Wort", word},
  };
  for (const Case &c : cases) EXPECT_EQ(Measure_Markup_Text_Width(c.text), c.width) << c.text;
  // A label is 3 pixels wider than its bare text, and 5 when bold.
  EXPECT_EQ(Measure_Label_Width("Wort", 4096), word + 3);
  EXPECT_EQ(Measure_Label_Width("Wort", 4096 | WIDGET_STYLE_BOLD), word + 5);
}

TEST_F(BuilderScreen, ReadOnlyColourIsChosenOnceAndStateColours) {
  // -1 forgets the chosen colour, so the next query picks the nearest match again. It is set once
  // more below so that the 5 does not leak into other tests.
  Set_Widget_Read_Only_Color(-1);
  EXPECT_EQ(Get_Widget_Read_Only_Color(), Nearest_RGB_Color(220, 220, 220));
  Set_Widget_Read_Only_Color(5);
  EXPECT_EQ(Get_Widget_Read_Only_Color(), 5);
  Set_Widget_Read_Only_Color(-1);
  Select_Widget_View_Area(area_);
  Set_Widget_Text_Color(7);
  EXPECT_EQ(Get_Widget_State_Color(1), 7);
  // State -1 looks like the enabled state 1 but its enabled cell holds 0, so colour and usability
  // are separate questions.
  EXPECT_EQ(Get_Widget_State_Color(-1), 7);
  EXPECT_EQ(Get_Widget_State_Color(0), Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(*Get_Widget_Enabled_Cell(1), 1);
  EXPECT_EQ(*Get_Widget_Enabled_Cell(-1), 0);
}

// The fixture's area exists but is not selected, so the labels must not end up in it.
TEST_F(BuilderScreen, WithoutViewAreaBuildersAddNothing) {
  Select_Widget_View_Area(-1);
  int on = 1;
  EXPECT_EQ(Add_Label(10, 10, "Text", &on), 0);
  EXPECT_EQ(Add_Heading_Label(10, 10, "Text", &on), 0);
  EXPECT_TRUE(View_Area_Items(area_).empty());
}

} // namespace
