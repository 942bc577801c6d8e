/*
 * Supplies the error notice of a page sketch and the row showing the maximum utilisation. The row
 * takes both its text and its colour from one formatting function, so wording and colour cannot
 * disagree. The notice records its height in a shared global, which holds until the next sketch
 * overwrites it.
 */
#include "stahl_ec3/sketch/element_page_common.h"

#include <cstdio>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/olilist/olitext.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

int Element_Sketch_Height = 0;

void Draw_Element_Sketch_Error_Notice(int x1, int y1) {
  static const char first[] = "Fehler in den Eingabedaten";
  static const char second[] = "siehe Druckliste";
  pxFgc(UI_Palette.UI_Red);
  pxSFnt(4097);
  pxText(x1 + 30, y1 + 30, first, (int)std::strlen(first));
  pxText(x1 + 30, y1 + 50, second, (int)std::strlen(second));
  pxFgc(UI_Palette.UI_Black);
  Element_Sketch_Height = 60;
}

int Format_Element_Utilisation(double utilisation, char *text, int size) {
  // Without a usable buffer nothing is written, and the caller still gets a valid colour.
  if (text == nullptr || size <= 0) return UI_Palette.UI_Dark_Grey;
  // Tested before the verdict, so 1200 gives the neutral placeholder instead of a red failure.
  if (utilisation > 999.9 || utilisation < 0.01) {
    std::snprintf(text, (size_t)size, "XXXXXX");
    return UI_Palette.UI_Dark_Grey;
  }
  // The unrounded value decides: 1.0004 prints as 1.000 but is red, while exactly 1.0 passes.
  if (utilisation > 1.0) {
    std::snprintf(text, (size_t)size, "%.3lf  > 1  nicht ok !!", utilisation);
    return UI_Palette.UI_Red;
  }
  std::snprintf(text, (size_t)size, "%.3lf  %c 1  ok", utilisation, LF_LESS_EQUAL);
  return UI_Palette.UI_Green;
}

void Add_Element_Utilisation_Row(int area, int x_label, int x_symbol, int x_subscript, int x_value,
                                 int y, double utilisation) {
  char value[64];
  // Formatted first because the symbol and subscript share the verdict colour; the longest text,
  // for 999.9, has 25 characters.
  const int colour = Format_Element_Utilisation(utilisation, value, (int)sizeof value);
  const int bold = UI_Palette.UI_Font_Bold;
  Add_Text_to_Scrollable_View_Area(area, x_label, y, "maximale Ausnutzung", bold,
                                   UI_Palette.UI_Black, 0);
  Add_Text_to_Scrollable_View_Area(area, x_symbol, y, "U      =", bold, colour, 0);
  Add_Text_to_Scrollable_View_Area(area, x_subscript, y + 2, "max", UI_Palette.UI_Font_Small,
                                   colour, 0);
  Add_Text_to_Scrollable_View_Area(area, x_value, y, value, bold, colour, 0);
}
