// What the parts of the settings page share: the page being built and its
// widgets at page coordinates, which the sheet's displacement moves.
#ifndef SHELL_MAIN_REGISTERS_SETTINGS_PAGE_INT_H
#define SHELL_MAIN_REGISTERS_SETTINGS_PAGE_INT_H

#include <cstdint>

#include "shell/buttons/actbutton.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace settings_page {

enum {
  LINE_STEP = 22, // rows of the page and of its inputs
  ROW_STEP = 18,  // rows within an input, sub-options
  NOTE_DROP = 12, // a small note under its row
  RULE_GAP = 7    // a separator line above the next row's base line
};

// The page being built: its area, displacement and right edge X, and the
// edited model.
struct Settings_Page {
  int area;
  int dx, dy;
  int X;     // NPIXEL_X - 1 - dx
  int width; // handed to the inputs: X - 40
  int application;
  Joint_Model *model;
  Joint_Geometry_Block *geometry;
};

// An enabled flag for a group of items: the next item cell.
inline int *Enabled(int on) {
  return Take_Item_Color_Cell(on ? UI_Palette.UI_On : UI_Palette.UI_Off);
}

inline int Bold_If(int on) {
  return on ? UI_Palette.UI_Font_Bold : UI_Palette.UI_Font_Normal;
}

inline void Text(const Settings_Page &p, int x, int y, const char *text, int font, int colour) {
  Add_Text_to_Scrollable_View_Area(p.area, p.dx + x, p.dy + y, text, font, colour, 0);
}

// A note in the small font, blue unless the colour says otherwise.
inline void Note(const Settings_Page &p, int x, int y, const char *text,
                 int colour = UI_Palette.UI_Blue) {
  Text(p, x, y, text, UI_Palette.UI_Font_Small, colour);
}

inline void Check(const Settings_Page &p, int x, int y, const char *label, int font,
                  int32_t *variable, int on = 1) {
  Add_Check_Box_to_Scrollable_View_Area(p.area, p.dx + x, p.dy + y, label, font,
                                        UI_Palette.UI_Black, variable, Enabled(on));
}

inline void Radio(const Settings_Page &p, int x, int y, const char *label, int font, int colour,
                  int value, int32_t *variable, int on = 1) {
  Add_Radio_Button_to_Scrollable_View_Area(p.area, p.dx + x, p.dy + y, label, font, colour, value,
                                           variable, Enabled(on));
}

inline void Line(const Settings_Page &p, int x1, int x2, int y, int colour) {
  Add_Line_to_Scrollable_View_Area(p.area, p.dx + x1, p.dy + y, p.dx + x2, p.dy + y, colour);
}

inline void Grey_Line(const Settings_Page &p, int x1, int x2, int y) {
  Line(p, x1, x2, y, UI_Palette.UI_Dark_Grey);
}

// A separator under the rows that end above the base line y; returns the
// base line of the row after it.
inline int Separator(const Settings_Page &p, int x1, int x2, int y) {
  Grey_Line(p, x1, x2, y - RULE_GAP);
  return y - RULE_GAP + LINE_STEP;
}

// An act button at (x, y) on its light-yellow box (x1, y + top) - (x2,
// y + bottom).
inline void Boxed_Act_Button(const Settings_Page &p, int x, int y, int x1, int x2, int top,
                             int bottom, int *flag, const char *text) {
  Add_Box_to_Scrollable_View_Area(p.area, p.dx + x1, p.dy + y + top, p.dx + x2, p.dy + y + bottom,
                                  UI_Palette.UI_Pale_Yellow);
  Add_Act_Button(p.area, p.dx + x, p.dy + y, flag, text, 0);
}

// The checks of modes 153 and 154 from the base line y at x 510; returns
// the base line below them.
int Add_Checks_Column(const Settings_Page &p, int y);
// The calculation scope with the basic components and, with the separate
// window off, the joint picture, from the base line y at x 50; returns the
// base line below them.
int Add_Scope_Column(const Settings_Page &p, int y);

} // namespace settings_page

#endif
