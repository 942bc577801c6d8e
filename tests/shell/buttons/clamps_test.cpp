// The value clamps of the input pages' number fields, as a user meets them:
// a value typed into a field of a view area by an event script is held
// within its range, and a text that is no number keeps the old value.
#include "shell/buttons/clamps.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

enum { AREA_EVENT = 20, AREA_X = 110, AREA_Y = 130, FIELD_X = 100, FIELD_Y = 40 };

// A sheet with a view area holding one number field at (FIELD_X, FIELD_Y)
// bound to value_ with the clamp under test.
class ClampFieldTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(AREA_X, AREA_Y, 490, 390, 1, AREA_EVENT);
    area_ = Create_Scrollable_View_Area(AREA_X, AREA_Y, 490, 390, 0, 0);
    ASSERT_GE(area_, 0);
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    Modal_Test::TearDown();
  }

  // Builds the field with the clamp, types the text into it and confirms;
  // the area's result.
  int Type(Scrollable_View_Change_Function clamp, const std::string &text) {
    Clear_Scrollable_View_Area(area_);
    Add_Float_Field_to_Scrollable_View_Area(area_, FIELD_X, FIELD_Y, &value_, "%6.2f", 4096, 0,
                                            nullptr);
    Set_Item_Change_Function(area_, clamp);
    Finish_Scrollable_View_Area(area_);
    const std::string at =
        std::to_string(AREA_X + FIELD_X + 5) + " " + std::to_string(AREA_Y + FIELD_Y - 4);
    const std::string script =
        "press " + at + "\nrelease " + at + "\nwait 20\ntext \"" + text + "\"\nkey Down\n";
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    return Handle_Scrollable_View_Area_Event(area_);
  }

  int area_ = -1;
  double value_ = 0.0;
};

TEST_F(ClampFieldTest, TypedValuesAreHeldWithinTheirRanges) {
  const struct {
    const char *what;
    Scrollable_View_Change_Function clamp;
    double old_value;
    const char *typed;
    double expected;
  } cases[] = {
      // Haunch and beam inclinations: -85 to 85 degrees.
      {"haunch angle", Clamp_Inclination_Angle, 10.0, "90", 85.0},
      {"haunch angle", Clamp_Inclination_Angle, 10.0, "-90", -85.0},
      {"haunch angle", Clamp_Inclination_Angle, 10.0, "-45.5", -45.5},
      {"haunch angle", Clamp_Inclination_Angle, 10.0, "85", 85.0},
      // The contact share in percent: 0 to 100.
      {"contact", Clamp_Percent, 50.0, "150", 100.0},
      {"contact", Clamp_Percent, 50.0, "-5", 0.0},
      {"contact", Clamp_Percent, 50.0, "37.5", 37.5},
      // Counts of rows: at least 1.
      {"rows", Clamp_Not_Below_One, 3.0, "0", 1.0},
      {"rows", Clamp_Not_Below_One, 3.0, "4", 4.0},
      // Lengths: not negative.
      {"length", Clamp_Not_Negative, 12.0, "-3", 0.0},
      {"length", Clamp_Not_Negative, 12.0, "7.5", 7.5},
      // No number, or none a double holds: the old value stays.
      {"length", Clamp_Not_Negative, 12.0, "abc", 12.0},
      {"length", Clamp_Not_Negative, 12.0, "1e999", 12.0},
      {"haunch angle", Clamp_Inclination_Angle, 10.0, "abc", 10.0},
      {"contact", Clamp_Percent, 50.0, "1e999", 50.0},
  };
  for (const auto &c : cases) {
    value_ = c.old_value;
    EXPECT_EQ(Type(c.clamp, c.typed), 1) << c.what << " " << c.typed;
    EXPECT_DOUBLE_EQ(value_, c.expected) << c.what << " " << c.typed;
  }
}

} // namespace
