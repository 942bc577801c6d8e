/*
 * Keeps two pieces of global state for the input pages: one palette of colour indices and font
 * words, and one ring of int cells whose addresses widgets hold. Init_UI_Palette has to run before
 * a palette member is read, because the record starts out zeroed. A page builder calls
 * Reset_Item_Color_Cells and then Take_Item_Color_Cell for its widgets; the cells are static
 * storage, so the addresses stay valid without being freed.
 */
#include "widgets/uipalette.h"

#include <cstring>

#include "platform/orvantwin/zekgui.h"

UI_Palette_Record UI_Palette;
Item_Color_Cell_Ring Item_Color_Cells = {{0}, -1};

void Init_UI_Palette(void) {
  UI_Palette_Record &p = UI_Palette;
  p.UI_On = 1;
  p.UI_Off = 0;
  p.UI_Font_Bold = 0x11000;
  p.UI_Font_Normal = 4096;
  p.UI_Font_Small = 4098;
  p.UI_Black = Nearest_RGB_Color(0, 0, 0);
  p.UI_White = Nearest_RGB_Color(255, 255, 255);
  p.UI_Dark_Grey = Nearest_RGB_Color(130, 130, 130);
  p.UI_Env_Color = GetZekColor(-21);
  p.UI_Silver = Nearest_RGB_Color(192, 192, 192);
  p.UI_Brown = Nearest_RGB_Color(128, 64, 0);
  p.UI_Blue = Nearest_RGB_Color(4, 2, 252);
  p.UI_Umber = Nearest_RGB_Color(128, 64, 0);
  p.UI_Red = Nearest_RGB_Color(255, 0, 0);
  p.UI_Green = Nearest_RGB_Color(0, 128, 0);
  p.UI_Dark_Red = Nearest_RGB_Color(177, 0, 0);
  p.UI_Pale_Blue = Nearest_RGB_Color(213, 213, 255);
  p.UI_Light_Blue = Nearest_RGB_Color(196, 196, 255);
  p.UI_Pale_Green = Nearest_RGB_Color(196, 217, 196);
  p.UI_Mint = Nearest_RGB_Color(219, 232, 219);
  p.UI_Peach = Nearest_RGB_Color(255, 231, 206);
  p.UI_Pink = Nearest_RGB_Color(255, 196, 196);
  p.UI_Pale_Pink = Nearest_RGB_Color(255, 231, 231);
  p.UI_Pale_Yellow = Nearest_RGB_Color(255, 255, 196);
  p.UI_Beige = Nearest_RGB_Color(228, 228, 196);
  p.UI_Light_Grey = Nearest_RGB_Color(224, 224, 224);
  p.UI_Grey = Nearest_RGB_Color(180, 180, 180);
  p.UI_Pale_Grey = Nearest_RGB_Color(233, 233, 233);
  p.UI_Grey_Blue = Nearest_RGB_Color(192, 192, 214);
  p.UI_Apricot = Nearest_RGB_Color(255, 219, 183);
  p.UI_Mid_Grey = Nearest_RGB_Color(160, 160, 160);
}

void Reset_Item_Color_Cells(void) {
  memset(Item_Color_Cells.cells, 0, sizeof Item_Color_Cells.cells);
  Item_Color_Cells.index = -1;
}

int *Take_Item_Color_Cell(int value) {
  Item_Color_Cell_Ring &r = Item_Color_Cells;
  // Index -1 and index 999 both lead to cell 0. The take after the 1000th therefore reuses the
  // first cell, and a widget still pointing there reads the new value.
  r.index = r.index + 1 >= ITEM_COLOR_CELL_COUNT || r.index < 0 ? 0 : r.index + 1;
  r.cells[r.index] = value;
  return &r.cells[r.index];
}
