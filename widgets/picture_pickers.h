// Picture-button pickers: small popups that offer a choice among the
// pictures of one bitmap strip (side by side or one above the other) under
// invisible buttons and return the chosen number, and the optical-check
// button with its eye symbol.
#pragma once

#include "platform/orvantwin/zekgui.h"

// The popup's choices. The strip holds count pictures of button_width x
// button_height pixels, side by side for the row picker and one above the
// other for the column picker; pixels of RGB 192, 192, 192 are transparent.
struct Picture_Button_Strip {
  int anchor_x, anchor_y; // the zoom opens from here (screen pixels)
  int left, top;          // top left corner of the sheet (screen pixels)
  const char *title;
  int button_width, button_height;
  int count;
  const char *const *comments; // count hover comments, the column picker's captions too
  const char *picture;         // bitmap file of the strip
};

// Results of the pickers besides the choice numbers 1 .. count.
enum {
  PICKER_ESCAPED = 99, // Esc, or a click outside the sheet
  PICKER_EXTRA = -1    // the sheet reported count + 1
};

// Lets the user choose one of the pictures laid out in a row: 1 .. count,
// PICKER_EXTRA, PICKER_ESCAPED, or any other code of the sheet as it came.
int Pick_Picture_Button_Row(Picture_Button_Strip strip);
// The same with the pictures in a column, each caption left of its picture.
int Pick_Picture_Button_Column(Picture_Button_Strip strip);

// The remembered pointer offsets from the sheet's top left corner, (0, 0)
// while unset: the next popup of that picker puts the pointer there.
extern int Row_Picker_Cursor_X, Row_Picker_Cursor_Y;
extern int Column_Picker_Cursor_X, Column_Picker_Cursor_Y;

// The eye symbol of the optical-check button: 35 x 20 pixels, 5 bytes a row.
enum { EYE_RASTER_WIDTH = 35, EYE_RASTER_HEIGHT = 20, EYE_RASTER_ROW_BYTES = 5 };
extern const Button_Raster Optical_Check_Eye_Raster;
// Adds a frameless push button with the eye at (x, y) to the current sheet;
// pressing it ends Edit_Prop_Sheet with number. Returns the button.
int Add_Optical_Check_Button(int x, int y, int number);

namespace pickers {
// Seven frames of an exclusive-or rectangle from (x1, y1)-(x2, y2) to
// (tx1, ty1)-(tx2, ty2), each shown for 10 ms and erased again.
void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2);
} // namespace pickers
