// The screen palette's members, their order and their colours, and the ring
// of item cells.
#include "widgets/uipalette.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/orvantwin/zekgui.h"

namespace {

// The record is checked as laid-out memory as well as by name: fixed values first, then each
// colour's address and RGB in table order, then the total size.
TEST(UIPalette, MembersInOrderWithTheirColours) {
  Init_UI_Palette();
  EXPECT_EQ(UI_Palette.UI_On, 1);
  EXPECT_EQ(UI_Palette.UI_Off, 0);
  EXPECT_EQ(UI_Palette.UI_Font_Bold, 0x11000);
  EXPECT_EQ(UI_Palette.UI_Font_Normal, 4096);
  EXPECT_EQ(UI_Palette.UI_Font_Small, 4098);
  EXPECT_EQ(UI_Palette.UI_Font_Bold, UI_Palette.UI_Font_Normal | 0x10000);

  struct Member {
    // A pointer to member lets one loop reach both the value and the address of each field.
    int UI_Palette_Record::*field;
    const char *name;
    int r, g, b;
  };
  // In the order the palette is filled.
  const Member members[] = {
      {&UI_Palette_Record::UI_Black, "Black", 0, 0, 0},
      {&UI_Palette_Record::UI_White, "White", 255, 255, 255},
      {&UI_Palette_Record::UI_Dark_Grey, "Dark_Grey", 130, 130, 130},
      {&UI_Palette_Record::UI_Env_Color, "Env_Color", 238, 238, 230},
      {&UI_Palette_Record::UI_Silver, "Silver", 192, 192, 192},
      {&UI_Palette_Record::UI_Brown, "Brown", 128, 64, 0},
      {&UI_Palette_Record::UI_Blue, "Blue", 4, 2, 252},
      {&UI_Palette_Record::UI_Umber, "Umber", 128, 64, 0},
      {&UI_Palette_Record::UI_Red, "Red", 255, 0, 0},
      {&UI_Palette_Record::UI_Green, "Green", 0, 128, 0},
      {&UI_Palette_Record::UI_Dark_Red, "Dark_Red", 177, 0, 0},
      {&UI_Palette_Record::UI_Pale_Blue, "Pale_Blue", 213, 213, 255},
      {&UI_Palette_Record::UI_Light_Blue, "Light_Blue", 196, 196, 255},
      {&UI_Palette_Record::UI_Pale_Green, "Pale_Green", 196, 217, 196},
      {&UI_Palette_Record::UI_Mint, "Mint", 219, 232, 219},
      {&UI_Palette_Record::UI_Peach, "Peach", 255, 231, 206},
      {&UI_Palette_Record::UI_Pink, "Pink", 255, 196, 196},
      {&UI_Palette_Record::UI_Pale_Pink, "Pale_Pink", 255, 231, 231},
      {&UI_Palette_Record::UI_Pale_Yellow, "Pale_Yellow", 255, 255, 196},
      {&UI_Palette_Record::UI_Beige, "Beige", 228, 228, 196},
      {&UI_Palette_Record::UI_Light_Grey, "Light_Grey", 224, 224, 224},
      {&UI_Palette_Record::UI_Grey, "Grey", 180, 180, 180},
      {&UI_Palette_Record::UI_Pale_Grey, "Pale_Grey", 233, 233, 233},
      {&UI_Palette_Record::UI_Grey_Blue, "Grey_Blue", 192, 192, 214},
      {&UI_Palette_Record::UI_Apricot, "Apricot", 255, 219, 183},
      {&UI_Palette_Record::UI_Mid_Grey, "Mid_Grey", 160, 160, 160},
  };
  // The first colour must follow UI_Font_Small directly, so the walk starts there.
  const char *previous = reinterpret_cast<const char *>(&UI_Palette.UI_Font_Small);
  for (const Member &m : members) {
    SCOPED_TRACE(m.name);
    // Bound by reference because the address inside UI_Palette is needed, which a copy would not
    // give.
    const int &value = UI_Palette.*m.field;
    const char *at = reinterpret_cast<const char *>(&value);
    // Counted in bytes through char pointers. A member inserted between two entries fails only at
    // the entry after it, since previous then moves on to the address found.
    EXPECT_EQ(at - previous, static_cast<ptrdiff_t>(sizeof(int)));
    previous = at;
    // No colour part is -1, so a query that writes nothing fails even for Black, whose parts are
    // all 0.
    int r = -1, g = -1, b = -1;
    pxQCR(value, &r, &g, &b);
    EXPECT_EQ(r, m.r);
    EXPECT_EQ(g, m.g);
    EXPECT_EQ(b, m.b);
  }
  // Five members checked by value above plus the 26 colours of the table make 31, which leaves no
  // room for padding or a member the table misses.
  EXPECT_EQ(sizeof(UI_Palette_Record), 31 * sizeof(int));
}

// index names the cell taken last, and -1 means none yet: a take steps it on, then stores the
// value there.
TEST(UIPalette, ItemCellRingWraps) {
  Reset_Item_Color_Cells();
  EXPECT_EQ(Item_Color_Cells.index, -1);
  int *first = Take_Item_Color_Cell(1);
  EXPECT_EQ(first, &Item_Color_Cells.cells[0]);
  EXPECT_EQ(*first, 1);
  int *second = Take_Item_Color_Cell(0);
  EXPECT_EQ(second, &Item_Color_Cells.cells[1]);
  int *last = nullptr;
  // Cells 0 and 1 are gone, so from here cell i gets the value i, up to 999.
  for (int i = 2; i < 1000; ++i) last = Take_Item_Color_Cell(i);
  EXPECT_EQ(last, &Item_Color_Cells.cells[999]);
  EXPECT_EQ(*last, 999);
  EXPECT_EQ(*first, 1);
  // The 1001st cell reuses the first.
  int *again = Take_Item_Color_Cell(7);
  EXPECT_EQ(again, first);
  // The ring hands out pointers into its own array, so a pointer kept over 1000 further takes sees
  // its value replaced, here 1 by 7.
  EXPECT_EQ(*first, 7);
  EXPECT_EQ(Item_Color_Cells.index, 0);

  Reset_Item_Color_Cells();
  EXPECT_EQ(Item_Color_Cells.index, -1);
  // Cells 0 and 999 held 7 and 999 just before, so the zeros prove that a reset clears the
  // contents and not just the index.
  EXPECT_EQ(Item_Color_Cells.cells[0], 0);
  EXPECT_EQ(Item_Color_Cells.cells[999], 0);
  EXPECT_EQ(Take_Item_Color_Cell(3), &Item_Color_Cells.cells[0]);
}

} // namespace
