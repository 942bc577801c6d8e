// Inside our GUI library: the elements of a prop sheet. The sheet code owns
// the element table, hit testing and the Edit_Prop_Sheet loop; each kind of
// element (buttons, areas, sliders, fields) brings its own operations. Not
// for the program.
#ifndef ORVANTWIN_ZEKSHEET_INT_H
#define ORVANTWIN_ZEKSHEET_INT_H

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

// Adds an element to the current sheet; its handle, 0 without a sheet.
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
// Draws the element again when it is visible (state 1 or -1).
void Zek_Redraw_Element(Zek_Element *element);

#endif
