// Inside our GUI library: the elements of a prop sheet. The sheet code owns
// the element table, hit testing and the Edit_Prop_Sheet loop; each kind of
// element (buttons, areas, sliders, fields) brings its own operations. Not
// for the program.
#ifndef ORVANTWIN_ZEKSHEET_INT_H
#define ORVANTWIN_ZEKSHEET_INT_H

#include "platform/orvantwin/zekgui.h"

enum Zek_Element_Kind {
  ZEK_EL_BUTTON = 1,
  ZEK_EL_HELP,
  ZEK_EL_ESCAPE,
  ZEK_EL_REGISTER,
  ZEK_EL_MEMBER,
  ZEK_EL_AREA,
  ZEK_EL_VSLIDER,
  ZEK_EL_HSLIDER,
  ZEK_EL_FLOAT,
  ZEK_EL_SPIN
};

struct Zek_Element;

// What an element kind does. Every operation may be null. Coordinates are
// screen pixels (the sheet's displacement already applied).
struct Zek_Element_Ops {
  // Draws the element in its current state into the frame.
  void (*draw)(Zek_Element *element);
  // A press of button (1 left, 2 right) at (x, y) inside the element. The
  // element may run its own modal loop (dragging, editing) with
  // GetZekMessage. 1 ends Edit_Prop_Sheet with *code, 0 goes on.
  int (*press)(Zek_Element *element, int x, int y, int button, int *code);
  // The pointer moved to (x, y) inside the element; as press.
  int (*move)(Zek_Element *element, int x, int y, int *code);
  // Wheel notches with the pointer inside the element; as press.
  int (*wheel)(Zek_Element *element, int notches, int *code);
  // The sheet goes away; frees data.
  void (*destroy)(Zek_Element *element);
};

struct Zek_Element {
  int handle; // above 0, unique in the process
  int kind;
  int sheet;             // number of the sheet it belongs to
  int x1, y1, x2, y2;    // screen rectangle at definition, inclusive
  int state;             // 1 active, -1 inactive, 0 hidden
  int code;              // the caller's return code or id
  int mouse_move_events; // escape areas: report pointer moves too
  const Zek_Element_Ops *ops;
  void *data; // kind's own state, owned by the element
};

// Adds an element to the current sheet; its handle, 0 without a sheet (the
// data then stays the caller's).
int Zek_Add_Element(int kind, int x1, int y1, int x2, int y2, int state, int code,
                    const Zek_Element_Ops *ops, void *data);
// The element with the handle (any sheet), or null.
Zek_Element *Zek_Find_Element(int handle);
// The element added last to the current sheet (of any kind when kind is
// 0), or null.
Zek_Element *Zek_Last_Element(int kind);
// The current sheet's number (0 without one) and displacement.
int Zek_Current_Sheet(void);
void Zek_Sheet_Displacement(int *dx, int *dy);
// Draws the element again when it is visible (state 1 or -1) and its sheet
// is activated and the current one.
void Zek_Redraw_Element(Zek_Element *element);

// The number of sheets defined (the current one is the last of them).
int Zek_Sheet_Count(void);

// 1 when float fields of the current sheet start editing on a single click
// (Set_Prop_Sheet_Edit_Float_Auto_Mode), else 0.
int Zek_Sheet_Float_Auto_Mode(void);
// 1 while the int of Set_Prop_Sheet_ReturnFlag holds 1 (getkeymask then
// reports ZEK_KEYMASK_STOP), else 0.
int Zek_Sheet_Return_Flag_Pending(void);
// The current sheet's top left corner on the screen now (its displacement
// applied); 1, or 0 (outputs untouched) without a sheet.
int Zek_Current_Sheet_Origin(int *x, int *y);
// The element's rectangle on the screen now: its rectangle at definition
// moved by its sheet's displacement (outputs may be null).
void Zek_Element_Screen_Rect(const Zek_Element *element, int *x1, int *y1, int *x2, int *y2);
// How far the element's sheet has been dragged since the element was
// defined: its rectangle now less its rectangle at definition.
void Zek_Element_Offset(const Zek_Element *element, int *dx, int *dy);
// The element with the handle when it is of that kind and has its data,
// else null (also for handles of 0 or below).
Zek_Element *Zek_Find_Kind(int handle, int kind);

// ---- Drawn message boxes --------------------------------------------------
// The text message boxes (zekmessage.cpp) hand a box to this hook while the
// sheet code is set up; it draws the box in the look of a sheet when a
// window shows the frame and waits for the user's answer there.
enum {
  ZEK_BOX_NOTE = 0,     // lines and OK; waits
  ZEK_BOX_QUESTION = 1, // lines with Ja and Nein; waits
  ZEK_BOX_SHOW = 2,     // lines only; stays until ZEK_BOX_QUIT, no wait
  ZEK_BOX_QUIT = 3      // removes the box of ZEK_BOX_SHOW
};
struct Zek_Message_Box {
  int mode;                 // ZEK_BOX_
  const char *const *lines; // code page 850
  int count;
  const char *title; // null or empty: none
  int preset;        // questions: 1 when yes is the default answer
  int symbol;        // ZEK_MESSAGE_SYMBOL_ kind, 0 for none
  int symbol_dx, symbol_dy;
};
// The answer (1 OK or yes, 0 no), or -1 when the box was not drawn (no
// window): the caller then takes the text form.
typedef int (*Zek_Message_Box_Function)(const Zek_Message_Box *box);
// Defined in zekmessage.cpp, null by default; Init_Prop_Sheets installs the
// drawn form and Exit_Prop_Sheets removes it.
extern Zek_Message_Box_Function Zek_Message_Box_Hook;

// ---- Drawing of the sheet code (zeksheet_draw.cpp) --------------------------
// They draw on the current target (the frame, or the off-screen copy while
// pxBuff redirects) with the copy operation and without the program's clip;
// the program's colour, font, clip and drawing operation stay as they were.
// Colours are colour values as for pxFgc (environment codes too).
enum {
  ZEK_EDGE_RAISED = 1,      // 2 px: light and window colour above left, dark and shadow below right
  ZEK_EDGE_SUNKEN = 2,      // 2 px: shadow and dark above left, light and window colour below right
  ZEK_EDGE_RAISED_THIN = 3, // 1 px: light above left, shadow below right
  ZEK_EDGE_SUNKEN_THIN = 4  // 1 px: shadow above left, light below right
};
void Zek_Sheet_Fill(int x1, int y1, int x2, int y2, int colour);
// Edges of that kind on the border of the rectangle (inside it).
void Zek_Sheet_Edges(int x1, int y1, int x2, int y2, int kind);
// A one-bit picture with its top left corner at (x, y): set bits in the
// colour, the others left; bytes_per_row 0 repeats the first row.
void Zek_Sheet_Bits(int x, int y, int width, int height, int bytes_per_row,
                    const unsigned char *bits, int colour);
// Text in the font and colour with its base line at y, clipped to the box
// (cx1, cy1)-(cx2, cy2).
void Zek_Sheet_Text(int x, int y, const char *text, int font, int colour, int cx1, int cy1, int cx2,
                    int cy2);
// Width of the text in the font in pixels.
int Zek_Sheet_Text_Width(const char *text, int font);
// Pixels of the rectangle of the current target as 0xRRGGBB, row by row,
// (x2 - x1 + 1) * (y2 - y1 + 1) of them (x1 <= x2, y1 <= y2); pixels off
// the target read as the window colour. Writing leaves out pixels off the
// target.
void Zek_Sheet_Read_Pixels(int x1, int y1, int x2, int y2, unsigned int *pixels);
void Zek_Sheet_Write_Pixels(int x1, int y1, int x2, int y2, const unsigned int *pixels);
// The outline of the rectangle in exclusive-or (drawn twice it is gone).
void Zek_Sheet_Xor_Outline(int x1, int y1, int x2, int y2);

// The library's pictures of the help button (16 x 21) and of the close box
// of a title bar (8 x 7).
extern const Button_Raster Zek_Help_Raster;
extern const Button_Raster Zek_Close_Raster;

#endif
