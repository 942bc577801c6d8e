// Number fields of a running sheet: editing on a press, the spin arrows
// and their limits, and what ends Edit_Prop_Sheet.
#include <gtest/gtest.h>

#include <string>

#include "modal_test_util.h"

namespace {

// The field shows 5 characters from x 200 on the base line 150: its box
// runs from (194, 137) to (245, 155); the spin arrows lie at x 247 .. 259,
// the upper one from y 137 to 146, the lower one from 147 to 155.
class FieldTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(50, 50, 600, 500, 1, 0, "Felder", 10, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(500, 400, 590, 490, 1, END_CODE);
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  int Add_Field(int editable) {
    const int field = Add_Float_to_PS(200, 150, 5, "%5.1f", editable, 10, &value_);
    EXPECT_GT(field, 0);
    EXPECT_EQ(Activate_Prop_Sheet(), 1);
    return field;
  }
  // Plays the script; the sheet ends at its first change or else through
  // its escape area.
  int Edit(const std::string &script) {
    Zek_Load_Event_Script_Text((script + "click 550 450\n").c_str());
    return Edit_Prop_Sheet();
  }
  static constexpr int END_CODE = 77;
  double value_ = 4.0;
};

TEST_F(FieldTest, PressEditsInAutoModeAndReportsTheChange) {
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Add_Field(1);
  EXPECT_EQ(Edit("click 210 145\ntext \"12.5\"\nkey Enter\n"), ZEK_EDIT_FIELD_CHANGED);
  EXPECT_DOUBLE_EQ(value_, 12.5);
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, ZEK_KEY_ENTER);
  // An edit that changes nothing does not end the sheet.
  EXPECT_EQ(Edit("click 210 145\ntext \"99\"\nkey Esc\n"), END_CODE);
  EXPECT_DOUBLE_EQ(value_, 12.5);
}

TEST_F(FieldTest, WithoutAutoModeTheFirstPressOnlyMarksTheField) {
  Add_Field(1);
  // Were the first press an edit, "7" would be typed and the sheet end.
  EXPECT_EQ(Edit("click 210 145\ntext \"7\"\n"), END_CODE);
  EXPECT_DOUBLE_EQ(value_, 4.0);
  EXPECT_EQ(Edit("click 210 145\ntext \"7\"\nkey Tab\n"), ZEK_EDIT_FIELD_CHANGED);
  EXPECT_DOUBLE_EQ(value_, 7.0);
}

TEST_F(FieldTest, ShownOnlyOrInactiveFieldsAreNotEdited) {
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  const int field = Add_Field(0);
  EXPECT_EQ(Edit("click 210 145\ntext \"7\"\nkey Enter\n"), END_CODE);
  EXPECT_DOUBLE_EQ(value_, 4.0);
  // The field's box is the window colour when it only shows.
  EXPECT_EQ(Zek_Frame_Pixel(196, 140), 0xD4D0C8);

  const int editable = Add_Float_to_PS(200, 250, 5, "%5.1f", 1, 10, &value_);
  EXPECT_EQ(Zek_Frame_Pixel(196, 240), 0xFFFFFF);
  Change_Activity_PS(editable, -1);
  EXPECT_EQ(Edit("click 210 245\ntext \"7\"\nkey Enter\n"), END_CODE);
  EXPECT_DOUBLE_EQ(value_, 4.0);
  EXPECT_GT(field, 0);
}

TEST_F(FieldTest, SpinArrowsStepWithinTheLimits) {
  const int field = Add_Field(1);
  Add_SingleStep_to_Float(field, 0, 1.5, 7);
  EXPECT_EQ(Edit("click 253 140\n"), ZEK_EDIT_FIELD_CHANGED);
  EXPECT_DOUBLE_EQ(value_, 5.5);
  EXPECT_EQ(Edit("click 253 140\n"), ZEK_EDIT_FIELD_CHANGED);
  EXPECT_DOUBLE_EQ(value_, 7.0);
  // At the maximum the arrow changes nothing and the sheet runs on.
  EXPECT_EQ(Edit("click 253 140\n"), END_CODE);
  EXPECT_DOUBLE_EQ(value_, 7.0);
  EXPECT_EQ(Edit("click 253 152\n"), ZEK_EDIT_FIELD_CHANGED);
  EXPECT_DOUBLE_EQ(value_, 5.5);

  // Renewed limits (given the wrong way round) and a value beyond them.
  Add_SingleStep_to_Float(field, 10, 2, 1);
  value_ = 30;
  EXPECT_EQ(Edit("click 253 152\n"), ZEK_EDIT_FIELD_CHANGED);
  EXPECT_DOUBLE_EQ(value_, 10.0);
}

TEST_F(FieldTest, FieldNeedsAValueAndASheet) {
  EXPECT_EQ(Add_Float_to_PS(200, 150, 5, "%5.1f", 1, 10, nullptr), 0);
  Exit_Prop_Sheets();
  EXPECT_EQ(Add_Float_to_PS(200, 150, 5, "%5.1f", 1, 10, &value_), 0);
  Add_SingleStep_to_Float(1, 0, 1, 10);
}

} // namespace
