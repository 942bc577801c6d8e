// The remarks editor played headless (typed text taken on OK, the caller's
// text kept on cancel) and the texts and button of the hint panel.
#include "widgets/remarks_editor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "widgets/dialogs.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

class RemarksEditor : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
  }
  void TearDown() override {
    EXPECT_EQ(Get_Dialog_Level_Count(), 0);
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  // The sheet of a 440 x 220 page: 456 x 296 centred on (512, 384); the
  // text box from (10, 10) of the page area at (292, 277).
  static std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "press " + at + "\nrelease " + at + "\nwait 20\n";
  }
  // One press on the button both ends the box's editing and presses it.
  static std::string Type_Then(const std::string &button) {
    return Click(400, 300) + "key End\ntext \"Neu\"\nwait 20\n" + button;
  }
  const std::string ok_ = Click(284 + 455 - 40 + 16, 236 + 295 - 29 + 10);
  const std::string cancel_ = Click(284 + 5 + 16, 236 + 295 - 29 + 10);
};

TEST_F(RemarksEditor, TakesTypedTextOnOkAndKeepsCallersTextOnCancel) {
  // The box keeps its text ending in a line end; End stops before it.
  char *text = static_cast<char *>(std::malloc(5));
  std::strcpy(text, "Alt\n");
  Zek_Load_Event_Script_Text(Type_Then(cancel_).c_str());
  EXPECT_EQ(Edit_Remarks_Text(&text), 0);
  EXPECT_STREQ(text, "Alt\n");

  Zek_Load_Event_Script_Text(Type_Then(ok_).c_str());
  EXPECT_EQ(Edit_Remarks_Text(&text), 1);
  EXPECT_STREQ(text, "AltNeu\n");
  std::free(text);

  // A text without a final line end: a click after its end types behind it.
  text = static_cast<char *>(std::malloc(10));
  std::strcpy(text, "Zeile abc");
  Zek_Load_Event_Script_Text((Click(650, 300) + "text \"2\"\nwait 20\n" + ok_).c_str());
  EXPECT_EQ(Edit_Remarks_Text(&text), 1);
  EXPECT_STREQ(text, "Zeile abc2");
  std::free(text);

  // A null text starts as a single line feed; null for the pointer edits nothing.
  char *none = nullptr;
  Zek_Load_Event_Script_Text(ok_.c_str());
  EXPECT_EQ(Edit_Remarks_Text(&none), 1);
  EXPECT_STREQ(none, "\n");
  std::free(none);
  EXPECT_EQ(Edit_Remarks_Text(nullptr), 0);
}

// The panel's items on a plain view area 500 wide.
class HintPanel : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    Define_Prop_Sheet(10, 10, 600, 400, 1, 0, "Hinweise", 20, ZEK_SHEET_MODAL);
    area_ = Create_Scrollable_View_Area(20, 50, 520, 350, 0, 0);
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  void Build(Hint_Switches *switches) {
    Clear_Scrollable_View_Area(area_);
    width_ = Add_Hint_Reactivation_Panel(area_, switches, 500);
    texts_.clear();
    button_ = box_ = nullptr;
    for (Scrollable_View_Item *i = Get_Scrollable_View_Area(area_)->first_item; i; i = i->next) {
      if (i->kind == SVI_TEXT) texts_.push_back(i->text);
      if (i->kind == SVI_PICTURE_BUTTON) button_ = i;
      if (i->kind == SVI_BOX && !box_) box_ = i;
    }
  }
  int area_ = -1, width_ = 0;
  std::vector<std::string> texts_;
  Scrollable_View_Item *button_ = nullptr, *box_ = nullptr;
};

TEST_F(HintPanel, CountsSwitchedOffHintsAndSwitchesThemOnAgain) {
  Hint_Switches switches = {{1, 0, 1, 0}};
  Build(&switches);
  ASSERT_GE(texts_.size(), 3u);
  EXPECT_EQ(texts_[0], "Von insgesamt vier möglichen Programmhinweisen sind");
  EXPECT_EQ(texts_[1], "zwei");
  EXPECT_EQ(texts_[2], "deaktiviert.");
  ASSERT_NE(button_, nullptr);
  EXPECT_STREQ(button_->text2, "2 Hinweise wieder aktivieren");
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(button_));
  // Centred for 212: (500 - 215) / 2 = 142.5, rounded half away.
  EXPECT_EQ(button_->x1, 143);
  EXPECT_EQ(button_->y1, 130);
  // The info box: (500 - 368) / 2 - 3 = 63, 365 wide from y 202 to 262.
  ASSERT_NE(box_, nullptr);
  EXPECT_EQ(box_->x1, 63);
  EXPECT_EQ(box_->y1, 202);
  EXPECT_EQ(box_->x2, 428);
  EXPECT_EQ(box_->y2, 262);
  EXPECT_EQ(texts_.back(), "führen.");
  EXPECT_GT(width_, 0);

  // The click stores 1 in the cell; the next build switches all on.
  *button_->target = button_->value;
  Build(&switches);
  for (const int shown : switches.shown) EXPECT_EQ(shown, 1);
  EXPECT_EQ(*Get_Hint_Reactivation_Cell(), 0);
  EXPECT_EQ(texts_[0], "Von insgesamt vier möglichen Programmhinweisen ist");
  EXPECT_EQ(texts_[1], "keiner");
  EXPECT_STREQ(button_->text2, "0 Hinweis wieder aktivieren");
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(button_));

  Hint_Switches one_off = {{1, 1, 0, 1}};
  Build(&one_off);
  EXPECT_EQ(texts_[0], "Von insgesamt vier möglichen Programmhinweisen ist");
  EXPECT_EQ(texts_[1], "einer");
  EXPECT_STREQ(button_->text2, "1 Hinweis wieder aktivieren");
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(button_));
}

} // namespace
