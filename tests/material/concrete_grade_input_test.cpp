// The concrete grade input, built headless into a view area: the class
// choice, "Vorgabe" with the strength line, the colours of a disabled input
// and the ring cells the input leaves for the next builder.
#include <gtest/gtest.h>

#include <string>

#include "input_page_fixture.h"
#include "material/concrete_grade_input.h"
#include "material/stbmat.h"
#include "shell/buttons/clamps.h"
#include "widgets/uipalette.h"

namespace {

// Builds the concrete grade input without a screen and reads back the items it left in the view
// area. SetUp gives the record known values; Build opens a page, lets the input add its rows from
// Y0 down and finishes the area. The tests then find items by their text or by the address of the
// record field bound to them. Item_Color_Cells outlives the build, so its index and content are
// checked as part of the result.
const int X = 10, C = 190, LINE = 22, Y0 = 20;

class ConcreteGradeInputTest : public InputPageTest {
protected:
  void SetUp() override {
    InputPageTest::SetUp();
    Init_Steel_Material_Record(&concrete);
    concrete.grade = 7; // C20/25
    concrete.design_fy = 20.0;
  }
  // The returned y is where the next row would start: 20 + 22 = 42 for the choice alone, 64 with
  // the strength line.
  int Build(int enabled = 1) {
    Begin_Page();
    int y = Y0;
    Add_Concrete_Grade_Input_to_PS(&concrete, area, X, &y, C, LINE, 0, 0, enabled);
    Finish_Scrollable_View_Area(area);
    return y;
  }
  Steel_Material_Record concrete;
};

TEST_F(ConcreteGradeInputTest, ChoiceAndVorgabeInOneLine) {
  EXPECT_EQ(Build(), Y0 + LINE);
  const Scrollable_View_Item *label = Text("Betongüte");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x1, X);
  EXPECT_EQ(label->y1, Y0);
  const Scrollable_View_Item *choice = Choice(&concrete.grade);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->x1, X + C);
  EXPECT_EQ(choice->extra, CONCRETE_GRADE_CHOICE_COUNT);
  EXPECT_STREQ(choice->entries[0].text, " B15");
  EXPECT_STREQ(choice->entries[4].text, " B55");
  EXPECT_STREQ(choice->entries[5].text, " C12/15");
  EXPECT_STREQ(choice->entries[19].text, " C100/115");
  EXPECT_EQ(choice->entries[0].colour, BROWN);
  EXPECT_EQ(choice->entries[5].colour, BLACK);
  ASSERT_NE(choice->enabled, nullptr);
  EXPECT_EQ(*choice->enabled, 1);
  const Scrollable_View_Item *box = Box(&concrete.user_defined);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x1, X + C + 130);
  // Pointers are compared here, not values: while Vorgabe is off, choice and box hang on the same
  // cell. With Vorgabe on they need different ones, 0 for the choice and 1 for the box.
  EXPECT_EQ(box->enabled, choice->enabled);
  EXPECT_TRUE(Fields().empty());
  // One cell for the row and one passed for the next builder.
  EXPECT_EQ(Item_Color_Cells.index, 1);
  EXPECT_EQ(Item_Color_Cells.cells[1], 1);
}

TEST_F(ConcreteGradeInputTest, VorgabeAddsStrengthLineAndGreysChoice) {
  concrete.user_defined = 1;
  EXPECT_EQ(Build(), Y0 + 2 * LINE);
  const Scrollable_View_Item *choice = Choice(&concrete.grade);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(*choice->enabled, 0);
  EXPECT_EQ(*Box(&concrete.user_defined)->enabled, 1);
  const Scrollable_View_Item *field = Field(&concrete.design_fy);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->x1, X + C);
  EXPECT_EQ(field->y1, Y0 + LINE);
  EXPECT_STREQ(field->text, "%6.1f");
  EXPECT_EQ(field->change_function, &Clamp_Not_Negative);
  EXPECT_EQ(*field->enabled, 1);
  ASSERT_NE(Text("char. Druckfestigkeit"), nullptr);
  EXPECT_EQ(Text("char. Druckfestigkeit")->x1, X + 20);
  // The symbol is made of two texts, f at x 170 and its index ck at 176, two units lower.
  EXPECT_EQ(Text("f")->x1, X + C - 30);
  EXPECT_EQ(Text("ck")->x1, X + C - 24);
  EXPECT_EQ(Text("ck")->y1, Y0 + LINE + 2);
  const Scrollable_View_Item *unit = Text("N/mm²");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->x1, X + C + 65);
  EXPECT_EQ(unit->colour, GREY_160);
  EXPECT_EQ(Item_Color_Cells.index, 3);
}

TEST_F(ConcreteGradeInputTest, DisabledInputIsGreyAndBadGradeReset) {
  concrete.user_defined = 1;
  // A grade this choice does not accept is written back as 0, the first entry B15, even while the
  // input is disabled.
  concrete.grade = 25;
  Build(0);
  EXPECT_EQ(concrete.grade, 0);
  EXPECT_EQ(Text("Betongüte")->colour, GREY_192);
  EXPECT_EQ(Text("char. Druckfestigkeit")->colour, GREY_130);
  EXPECT_EQ(Text("N/mm²")->colour, GREY_192);
  EXPECT_EQ(*Field(&concrete.design_fy)->enabled, 0);
  EXPECT_EQ(*Box(&concrete.user_defined)->enabled, 0);
}

} // namespace
