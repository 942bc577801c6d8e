// String lists of prop sheets: entries kept in order with their colours,
// copies of the texts, and handles that are unknown once freed.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/orvantwin/zekgui.h"

namespace {

TEST(Stringlist, EntriesInOrderWithTheirColours) {
  int a = New_Stringlist_of_PS();
  int b = New_Stringlist_of_PS();
  ASSERT_GT(a, 0);
  ASSERT_NE(a, b);
  char text[8] = "S235";
  EXPECT_EQ(Fill_Stringlist_of_PS(a, 3, text), 0);
  // The list keeps its own copy.
  strcpy(text, "xxxx");
  EXPECT_EQ(Fill_Stringlist_of_PS(a, 7, "S355 \xC9"), 1);
  EXPECT_EQ(Fill_Stringlist_of_PS(b, 1, ""), 0);
  EXPECT_EQ(Count_Stringlist_of_PS(a), 2);
  EXPECT_EQ(Count_Stringlist_of_PS(b), 1);
  int colour = -1;
  EXPECT_STREQ(Get_Stringlist_Text_of_PS(a, 0, &colour), "S235");
  EXPECT_EQ(colour, 3);
  EXPECT_STREQ(Get_Stringlist_Text_of_PS(a, 1, nullptr), "S355 \xC9");
  EXPECT_EQ(Get_Stringlist_Text_of_PS(a, 2, &colour), nullptr);
  EXPECT_EQ(Get_Stringlist_Text_of_PS(a, -1, &colour), nullptr);
  EXPECT_STREQ(Get_Stringlist_Text_of_PS(b, 0, nullptr), "");

  // A cleared list takes new entries from position 0.
  Clear_Stringlist_of_PS(a);
  EXPECT_EQ(Count_Stringlist_of_PS(a), 0);
  EXPECT_EQ(Fill_Stringlist_of_PS(a, 0, "S460"), 0);

  // Freed, null text and unknown handles are refused.
  EXPECT_EQ(Fill_Stringlist_of_PS(a, 0, nullptr), -1);
  Free_Stringlist_of_PS(a);
  EXPECT_EQ(Count_Stringlist_of_PS(a), -1);
  EXPECT_EQ(Fill_Stringlist_of_PS(a, 0, "S460"), -1);
  EXPECT_EQ(Get_Stringlist_Text_of_PS(a, 0, nullptr), nullptr);
  EXPECT_EQ(Fill_Stringlist_of_PS(0, 0, "S460"), -1);
  // The other list is untouched, and a new one never reuses a freed handle.
  EXPECT_EQ(Count_Stringlist_of_PS(b), 1);
  int c = New_Stringlist_of_PS();
  EXPECT_NE(c, a);
  Free_Stringlist_of_PS(b);
  Free_Stringlist_of_PS(c);
}

} // namespace
