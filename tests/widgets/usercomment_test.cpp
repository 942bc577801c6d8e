// The comment editor driven headless: on a 1024 x 768 screen its view area
// is (217, 218)-(806, 578); the buttons cancel and confirm are centred at
// (704, 251) and (784, 251), the text box starts at (222, 278).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/orvantwin/modal_test_util.h"
#include "widgets/usercomment.h"
#include "widgets/viewarea_event.h"
#include "zeklib/zektext.h"

namespace {

// The cases stand on both sides of the switch: 4 * 1249 = 4996 is raised to 5000, 4 * 1250 is
// exactly 5000, and from there the length decides.
TEST(User_Comment_Maximum, FiveThousandOrFourTimesTheLength) {
  const int cases[][2] = {{0, 5000}, {1249, 5000}, {1250, 5000}, {2000, 8000}, {5000, 20000}};
  for (const auto &c : cases) EXPECT_EQ(User_Comment_Maximum(c[0]), c[1]) << c[0];
}

class User_Comment_Test : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_Scrollable_View_Area_Settings();
    Init_Prop_Sheets();
  }
  // Undoes SetUp in reverse, with the base class last because it was set up first.
  void TearDown() override {
    Exit_Prop_Sheets();
    Reset_Scrollable_View_Area_Settings();
    Modal_Test::TearDown();
  }
  // Ends with a pause so that the next scripted step comes after the click has been handled.
  static std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "press " + at + "\nrelease " + at + "\nwait 20\n";
  }
  // Members are initialised in the order declared, so each path must stand before the Scoped_Env
  // that takes its c_str().
  Temp_Dir dram_;
  Scoped_Env dram_env_{"DRAM", dram_.path().c_str()};
  std::string data_ = std::string(TRELIX_ENV_DIR) + "/DATA";
  Scoped_Env data_env_{"DATA", data_.c_str()};
};

TEST_F(User_Comment_Test, TypingAndConfirmingGivesTheNewText) {
  char *old_text = Alloc_String_Copy_N(nullptr, 0);
  // Clicks into the text box, types, clicks above the box to leave it, then confirms.
  const std::string script =
      Click(400, 400) + "text \"Hallo Welt\"\n" + Click(300, 240) + Click(784, 251);
  // Loaded before the call, since the editor returns only once the script has pressed a button.
  Zek_Load_Event_Script_Text(script.c_str());
  char *result = Edit_User_Comment(old_text, "Anmerkungen");
  ASSERT_NE(result, nullptr);
  // The newline was not typed: the confirmed text ends with one.
  EXPECT_STREQ(result, "Hallo Welt\n");
  Free_If_Set(result);
}

TEST_F(User_Comment_Test, CancelKeepsTheOldText) {
  char *old_text = Alloc_String_Copy_N("Alt\n", 4);
  const std::string script = Click(400, 400) + "text \"neu\"\n" + Click(300, 240) + Click(704, 251);
  Zek_Load_Event_Script_Text(script.c_str());
  char *result = Edit_User_Comment(old_text, "Anmerkungen");
  // The very same pointer comes back, not a copy, so freeing old_text as well as result would free
  // it twice.
  EXPECT_EQ(result, old_text);
  EXPECT_STREQ(result, "Alt\n");
  Free_If_Set(result);
}

TEST_F(User_Comment_Test, LongCommentCanGrowBeyondFiveThousand) {
  // 4,990 characters get room for 19,964: typing past 5,000 is kept.
  const std::string start(4990, 'a');
  // 4991 counts the newline, and 4 * 4991 gives the 19,964.
  char *old_text = Alloc_String_Copy_N((start + "\n").c_str(), 4991);
  const std::string more(40, 'b');
  const std::string script =
      Click(400, 560) + "key End\ntext \"" + more + "\"\n" + Click(300, 240) + Click(784, 251);
  Zek_Load_Event_Script_Text(script.c_str());
  char *result = Edit_User_Comment(old_text, "Anmerkungen");
  ASSERT_NE(result, nullptr);
  const std::string text(result);
  // 4990 + 40 + 1: the old closing newline is not doubled, and the length passes 5,000 without a
  // cut.
  EXPECT_EQ(text.size(), 5031u);
  EXPECT_EQ(std::count(text.begin(), text.end(), 'b'), 40);
  EXPECT_EQ(text.back(), '\n');
  Free_If_Set(result);
}

} // namespace
