// Popup menus (sub-menus, greyed entries, keys) and the special-character
// table, driven by the event script.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "modal_test_util.h"
#include "platform/orvantwin/zekinput_int.h"
#include "platform/orvantwin/zeksheet_int.h"

namespace {

// Holds the keys of the chosen entries in order, each followed by a semicolon. It is a global
// because an entry's callback is a plain function that receives nothing but the key; SetUp empties
// it before each test.
std::string Chosen_Keys;

void Note_Key(const char *key) {
  Chosen_Keys += std::string(key) + ";";
}

// A list ends at the entry whose text is null. The third value greys an entry when it is 0, and an
// entry with a sub-menu carries no callback of its own.
const Menue_Entry Sort_Entries[] = {{"aufsteigend", "UP", 1, nullptr, Note_Key},
                                    {"absteigend", "DOWN", 1, nullptr, Note_Key},
                                    {nullptr, nullptr, 0, nullptr, nullptr}};
const Menue_Entry Column_Menu[] = {{"Spalte sortieren", "SORT", 1, Sort_Entries, nullptr},
                                   {"Spalte belegen", "FILL", 0, nullptr, Note_Key},
                                   {"Sonderzeichen", "_SPEC", 1, nullptr, Note_Key},
                                   {nullptr, nullptr, 0, nullptr, nullptr}};

const int MENU_X = 100, MENU_Y = 100;

// Middle of row i of a menu whose top is y.
int Row_Y(int y, int i) {
  return y + ZEK_MENU_PAD + i * ZEK_MENU_ROW + ZEK_MENU_ROW / 2;
}

class MenuTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Chosen_Keys.clear();
  }
  // Where the sub-menu of the column menu starts: it is as wide as its
  // longest text with room for the margins and the arrow.
  int Sub_X() const {
    int width = 0;
    for (const Menue_Entry *e = Column_Menu; e->text; e++)
      width =
          std::max(width, Zek_Sheet_Text_Width(e->text, ZEK_FONT_NORMAL) + 20 + (e->sub ? 14 : 0));
    // The sub-menu overlaps the right edge of its parent by 3 pixels. The tests add another 30, so
    // that their points lie well inside it.
    return MENU_X + width - 3;
  }
  // Gives 1 when an entry was chosen and 0 when the menu was dismissed. The noted keys add up over
  // several runs within one test.
  int Run(const std::string &script) {
    Zek_Load_Event_Script_Text(script.c_str());
    return Menue_Manager(MENU_X, MENU_Y, Column_Menu);
  }
};

TEST_F(MenuTest, SubMenuEntryIsChosenWithTheMouse) {
  const std::string before = Frame_Region(90, 90, 450, 200);
  const int sub_x = Sub_X() + 30;
  // The pointer enters the sub-menu along the parent's row, so it crosses no other row of the
  // column menu on the way. Both menus have the same top, which is why Row_Y with MENU_Y serves
  // for either.
  const std::string script = "move 130 " + std::to_string(Row_Y(MENU_Y, 0)) + "\nmove " +
                             std::to_string(sub_x) + " " + std::to_string(Row_Y(MENU_Y, 0)) +
                             "\nclick " + std::to_string(sub_x) + " " +
                             std::to_string(Row_Y(MENU_Y, 1)) + "\n";
  EXPECT_EQ(Run(script), 1);
  EXPECT_EQ(Chosen_Keys, "DOWN;");
  // The pixels under both menus must be back once the choice is made.
  EXPECT_EQ(Frame_Region(90, 90, 450, 200), before);
}

TEST_F(MenuTest, AClickOnTheSubMenuParentOnlyOpensIt) {
  const int sub_x = Sub_X() + 30;
  const std::string script = "click 130 " + std::to_string(Row_Y(MENU_Y, 0)) + "\nclick " +
                             std::to_string(sub_x) + " " + std::to_string(Row_Y(MENU_Y, 0)) + "\n";
  EXPECT_EQ(Run(script), 1);
  EXPECT_EQ(Chosen_Keys, "UP;");
}

TEST_F(MenuTest, GreyedEntryIsNotChosen) {
  // The click leaves the menu open, so the script needs the Esc to end it. Had the click chosen
  // the entry, the result would be 1 and "FILL;" would be noted.
  const std::string script = "click 130 " + std::to_string(Row_Y(MENU_Y, 1)) + "\nkey Esc\n";
  EXPECT_EQ(Run(script), 0);
  EXPECT_EQ(Chosen_Keys, "");
}

TEST_F(MenuTest, EscOrAClickOutsideDismisses) {
  // The key after the Esc must stay queued for hitkey: the menu takes no event beyond the one that
  // ends it.
  EXPECT_EQ(Run("move 130 " + std::to_string(Row_Y(MENU_Y, 2)) + "\nkey Esc\nkey 'x'\n"), 0);
  EXPECT_EQ(hitkey(), 'x');
  EXPECT_EQ(Run("click 700 600\n"), 0);
  // The right button chooses an entry just as the left one does.
  EXPECT_EQ(Run("click 130 " + std::to_string(Row_Y(MENU_Y, 2)) + " right\n"), 1);
  EXPECT_EQ(Chosen_Keys, "_SPEC;");
}

TEST_F(MenuTest, KeysWalkOverGreyedEntriesAndIntoSubMenus) {
  // The first Down marks row 0, Right opens the sub-menu with its first row marked, and the next
  // Down reaches "absteigend". In the second run the second Down skips the greyed row 1 and lands
  // on row 2.
  EXPECT_EQ(Run("key Down\nkey Right\nkey Down\nkey Enter\n"), 1);
  EXPECT_EQ(Run("key Down\nkey Down\nkey Enter\n"), 1);
  // Enter on the parent opens the sub-menu, Left closes it again, and Up wraps from row 0 to the
  // last row, "Sonderzeichen".
  EXPECT_EQ(Run("key Down\nkey Enter\nkey Left\nkey Up\nkey Enter\n"), 1);
  EXPECT_EQ(Chosen_Keys, "DOWN;_SPEC;_SPEC;");
}

TEST_F(MenuTest, EmptyMenuOrNoFrameGivesNothing) {
  const Menue_Entry empty[] = {{nullptr, nullptr, 0, nullptr, nullptr}};
  EXPECT_EQ(Menue_Manager(10, 10, empty), 0);
  EXPECT_EQ(Menue_Manager(10, 10, nullptr), 0);
  Exit_Grafik_Mode();
  EXPECT_EQ(Menue_Manager(10, 10, Column_Menu), 0);
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
}

class SpecialCharacterTest : public Modal_Test {
protected:
  // Script text that clicks the cell of code in a table with its corner at
  // (x, y).
  static std::string Click_Code(int x, int y, int code) {
    // The codes fill the table row by row, so the remainder gives the column and the quotient the
    // row. The 9 pixels added lead from the cell's corner into its inside.
    const int i = code - ZEK_CHAR_TABLE_FIRST;
    const int cx = x + ZEK_CHAR_TABLE_PAD + (i % ZEK_CHAR_TABLE_COLUMNS) * ZEK_CHAR_TABLE_CELL + 9;
    const int cy = y + ZEK_CHAR_TABLE_PAD + (i / ZEK_CHAR_TABLE_COLUMNS) * ZEK_CHAR_TABLE_CELL + 9;
    return "move " + std::to_string(cx) + " " + std::to_string(cy) + "\nclick " +
           std::to_string(cx) + " " + std::to_string(cy) + "\n";
  }
};

TEST_F(SpecialCharacterTest, ClickedCellGivesItsCode) {
  // Codes above 127 must come back as positive numbers. Passed through a signed char, 255 would
  // turn into -1, which is the result for a dismissed table.
  const int codes[] = {32, 0x84, 0xE1, 255};
  for (int code : codes) {
    SCOPED_TRACE(code);
    const std::string before = Frame_Region(200, 150, 520, 450);
    // The table opens with its corner at the pointer, so each round places the pointer anew before
    // the script clicks elsewhere.
    Init_Mouse_Position(200, 150);
    Zek_Load_Event_Script_Text(Click_Code(200, 150, code).c_str());
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), code);
    EXPECT_EQ(Frame_Region(200, 150, 520, 450), before);
  }
}

TEST_F(SpecialCharacterTest, TableMovesOntoTheScreenAtItsEdge) {
  // Opened at this pointer the table would run off the 1024 by 768 screen; it is shifted until its
  // lower right corner meets that of the screen.
  Init_Mouse_Position(1020, 760);
  Zek_Load_Event_Script_Text(
      Click_Code(1024 - ZEK_CHAR_TABLE_WIDTH, 768 - ZEK_CHAR_TABLE_HEIGHT, 'A').c_str());
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 'A');
}

TEST_F(SpecialCharacterTest, EscClickOutsideAndKeys) {
  Init_Mouse_Position(200, 150);
  Zek_Load_Event_Script_Text("key Esc\n");
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
  Zek_Load_Event_Script_Text("click 100 100\n");
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
  // A click on the table's margin chooses nothing; the keys then walk
  // from the first cell.
  Init_Mouse_Position(200, 150);
  // The first Right only marks the first cell, code 32; the second moves to 33, and Down adds one
  // row of columns.
  Zek_Load_Event_Script_Text("click 201 151\nkey Right\nkey Right\nkey Down\nkey Enter\n");
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 32 + 1 + ZEK_CHAR_TABLE_COLUMNS);
}

} // namespace
