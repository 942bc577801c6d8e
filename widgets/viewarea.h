// Scrollable view areas: the program's own widget layer on a scrollable area
// of a prop sheet. An area holds a list of items (texts, lines, pictures,
// fields ...) bound to the caller's variables; it is rebuilt by clear, add
// and finish, keeping its scroll position.
#pragma once

#include <cstdint>

#include "platform/orvantwin/zekgui.h"

struct Text_Box_Edit_State;

enum {
  SCROLLABLE_VIEW_AREA_COUNT = 20 // slots 0 .. 19
};

// Item kinds.
enum {
  SVI_TEXT = 1,
  SVI_LINE = 2,
  SVI_PICTURE = 3,
  SVI_DRAW_FUNCTION = 4,
  SVI_MASK = 5,
  SVI_ROTATED_TEXT = 6,
  SVI_CHECK_BOX = 7,
  SVI_RADIO_BUTTON = 8,
  SVI_OPTION_TEXT = 9,
  SVI_FLOAT_FIELD = 10,
  SVI_BOX = 11,
  SVI_CLICK_AREA = 12,
  SVI_MARKER = 13,
  SVI_TREE_IMAGE = 14,
  SVI_TEXT_FIELD = 15,
  SVI_CHOICE_FIELD = 16,
  SVI_PICTURE_CHOICE = 17,
  SVI_PICTURE_BUTTON = 18,
  SVI_TEXT_BOX = 19
};

// Text styles stored with a text item.
enum { SVA_STYLE_PLAIN = 0, SVA_STYLE_BOLD = 1, SVA_STYLE_SHADED_2 = 2, SVA_STYLE_SHADED_3 = 3 };

// Called with the screen rectangle of a caller-drawn item and its user data.
typedef void (*Scrollable_View_Draw_Function)(int x1, int y1, int x2, int y2, void *user_data);

// Called after the caller's variable has changed: check boxes, radio
// buttons, choice fields and picture choices pass the new int value (number
// null); number fields pass value 0 and the pointer to their double, which
// the function may correct.
typedef void (*Scrollable_View_Change_Function)(int value, double *number);

// One entry of a choice field: its colour and its text (both the caller's).
struct Scrollable_View_Choice_Entry {
  int colour;
  const char *text;
};

// One item. How the kind-specific fields are used:
//   text            x1, y1 base point; x2 style (SVA_STYLE_*); extra alignment; text
//   line            x1, y1, x2, y2
//   picture         rectangle; colour the key colour; text the bitmap file
//   draw function   rectangle; user_data; draw_function
//   check box       x1, y1; mode bold (0/1); text the label (may be null); variable, enabled
//   radio button    as a check box; value
//   number field    x1, y1; mode bold; number; text the format; y2 shown width; enabled
//   box             rectangle; colour the fill
//   click area      rectangle; value; target; extra cursor shape; text the hint (may be
//                   null), with its font, colour and mode (flag)
//   tree image      rectangle; colour; image
//   text field      x1, y1; mode bold; text the caller's buffer; extra editable length;
//                   y2 shown length; enabled
//   choice field    x1, y1; x2 width in pixels; extra count; entries; variable the
//                   current entry; enabled
//   picture choice  x1, y1; text the bitmap file; x2, y2 picture width, height; extra
//                   count; mode reserved; variable the current picture; enabled
//   picture button  rectangle x, y, x + w, y + h; text the bitmap file; mode row y;
//                   colour key colour; extra cursor shape; text2 hint (may be null);
//                   value; target; enabled
//   text box        rectangle; text the caller's buffer; colour text colour; mode
//                   background colour; extra framed flag; enabled; edit_state
//   mask            rectangle x, y, x + width - 1, y + height - 1; colour; user_data
//                   the caller's View_Area_Mask
//   rotated text    x1, y1 base point; mode bold; extra rotation code; text
//   option text     x1, y1 base point; x2 right end; mode bold; y2 mark colour;
//                   value; target; text
//   marker          value the id
// Number and text fields keep a copied second text in text2; picture items
// their pinned flag in extra; check boxes and radio buttons the two pointers
// of Set_Toggle_Item_Pointers in user_data and number.
// The bounds a typed value of a number field must keep, and the field's
// name for the message that refuses one beyond them; a count field takes
// whole numbers only.
struct Scrollable_View_Value_Bounds {
  char name[160];
  double low, high;
  int whole;
};

struct Scrollable_View_Item {
  int kind;
  int colour;
  int font; // style bits removed
  int mode;
  int x1;
  int y1;
  int x2;
  int y2;
  int extra;
  int *variable;
  int *enabled; // enabled while the int is non-zero; null counts as enabled
  double *number;
  char *text;
  char *text2;
  Scrollable_View_Draw_Function draw_function;
  Scrollable_View_Change_Function change_function;
  void *user_data;
  union {
    int value;
    Text_Box_Edit_State *edit_state;
  };
  union {
    int *target;
    const Scrollable_View_Choice_Entry *entries;
    const Tree_View_Image *image;
  };
  Scrollable_View_Value_Bounds *bounds; // number fields: set with Set_Item_Value_Bounds, or null
  Scrollable_View_Item *next;
};

// A short key of an area: the value written into *target (null: none).
struct View_Area_Key_Binding {
  int value;
  int *target;
};

struct Scrollable_View_Area {
  int x1;
  int y1;
  int x2;
  int y2;
  int background;
  int frame_flag;
  int content_width;
  int content_height;
  int scroll_x;
  int scroll_y;
  int handle; // the library's scrollable area; -1 marks a free slot
  int vslider;
  int hslider;
  int activity;
  Scrollable_View_Item *first_item;
  Scrollable_View_Item *last_item;
  int key_events;  // the event wait also takes keyboard events
  int wide_events; // the event wait takes the wider message mask
  int *stop_flag;  // the event wait ends once this int is non-zero
  int event_rect;  // the wait ends when the mouse leaves event_x1 .. event_y2
  int event_x1, event_y1, event_x2, event_y2; // content pixels
  View_Area_Key_Binding escape_key, enter_key, help_key;
};

// Handle value of a slot that is reserved but not yet placed.
enum { SVA_RESERVED_HANDLE = 9999 };

// A mask item's picture: its size, then the bits and mode of pxMask.
struct View_Area_Mask {
  int width;
  int height;
  const unsigned char *bits;
  int mode;
};

// The slot, or null for a free or invalid slot number.
Scrollable_View_Area *Get_Scrollable_View_Area(int area);

int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int with_hslider, int with_vslider);
int Set_Scrollable_View_Area_Background(int area, int colour);
int Get_Scrollable_View_Area_Background(int area);
void Set_Scrollable_View_Area_Frameflag(int area, int flag);

void Add_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font_and_style,
                                      int colour, int align);
void Add_Line_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Picture_to_Scrollable_View_Area(int area, const char *bitmap_file, int x1, int y1, int x2,
                                         int y2, int key_colour);
void Add_Tree_Image_to_Scrollable_View_Area(int area, const Tree_View_Image *image, int x1, int y1,
                                            int x2, int y2, int colour);
void Add_Draw_Function_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2,
                                               void *user_data,
                                               Scrollable_View_Draw_Function draw_function);
void Add_Check_Box_to_Scrollable_View_Area(int area, int x, int y, const char *label, int font,
                                           int colour, int *variable, int *enabled);
void Add_Radio_Button_to_Scrollable_View_Area(int area, int x, int y, const char *label, int font,
                                              int colour, int value, int *variable, int *enabled);
void Add_Click_Area_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int value,
                                            int *target);
void Set_Click_Area_Cursor(int area, int cursor_shape);
void Set_Click_Area_Hint(int area, const char *text, int font, int colour, int flag);
void Add_Float_Field_to_Scrollable_View_Area(int area, int x, int y, double *value,
                                             const char *format, int font, int colour,
                                             int *enabled);
void Add_Text_Field_to_Scrollable_View_Area(int area, int x, int y, char *buffer, int font,
                                            int colour, int *enabled);
void Set_Text_Field_Shown_Length(int area, int n);
void Add_Choice_Field_to_Scrollable_View_Area(int area, int x, int y,
                                              const Scrollable_View_Choice_Entry *entries, int font,
                                              int width_in_characters, int count, int *current,
                                              int *enabled);
void Add_Picture_Choice_to_Scrollable_View_Area(int area, int x, int y, const char *bitmap_file,
                                                int width, int height, int count, int reserved,
                                                int *current, int *enabled);
void Set_Item_Change_Function(int area, Scrollable_View_Change_Function function);
// Bounds of the number field added last: a typed value below low or above
// high is refused with a message naming the field (name), the value and the
// bound, and the field keeps its value; the name also names the field when
// a typed text is no number.
void Set_Item_Value_Bounds(int area, const char *name, double low, double high);
// As Set_Item_Value_Bounds for a count field: a typed number that is not
// whole is refused as well, with a message naming the field and the text.
void Set_Item_Count_Bounds(int area, const char *name, double low, double high);
void Add_Box_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Picture_Button_to_Scrollable_View_Area(int area, int x, int y, int w, int h,
                                                const char *bitmap_file, int row_y, int key_colour,
                                                int cursor_shape, const char *hint_text, int value,
                                                int *target, int *enabled);
void Add_Text_Box_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, char *buffer,
                                          int max_length, int text_colour, int background_colour,
                                          int framed, int *enabled);

void Finish_Scrollable_View_Area(int area);
void Clear_Scrollable_View_Area(int area);
void Remove_Scrollable_View_Area(int area);
void Set_Scrollable_View_Area_Activity(int area, int state);
void Get_Scrollable_View_Area_Scroll_Pos(int area, int *x, int *y);
void Get_Scrollable_View_Area_Size(int area, int *width, int *height);
void Get_Scrollable_View_Area_Origin(int area, int *x, int *y);
// Width in pixels of the text in the current screen font; 0 for null.
int Get_Text_Width(const char *text);
void Clamp_Scrollable_View_Area_Scroll(int area, int *dx, int *dy);

// Draws the area with the given scroll position into its window (x1, y1)-(x2,
// y2) on screen; nothing while its activity is not 1.
void Draw_Scrollable_View_Area(int area, int scroll_x, int scroll_y, int x1, int y1, int x2,
                               int y2);
// The library's redraw callback; user_data carries the slot number.
void Redraw_Scrollable_View_Area_Callback(int scroll_x, int scroll_y, int x1, int y1, int x2,
                                          int y2, void *user_data);

// Item helpers shared with the event layer.
// Enabled while the item has no enabled flag or its flag is non-zero.
int Is_Scrollable_View_Item_Enabled(const Scrollable_View_Item *item);
// The text a number or text field shows, cut to its shown width, into out
// (size bytes, always terminated); returns its length.
int Format_Scrollable_View_Field_Text(const Scrollable_View_Item *item, char *out, int size);
// The four edges of a rectangle (screen pixels) in a colour and a line style
// of the GUI library; the style goes back to solid afterwards.
void Draw_View_Area_Outline(int x1, int y1, int x2, int y2, int colour, unsigned int style);

// ---- Two-step creation, reshaping and scroll fractions ----
// The first free slot, reserved without the library's area; -1 (with the
// line on standard output) when all are in use.
int Reserve_Scrollable_View_Area(void);
// Places a reserved slot: stores the window, creates the library's area and
// the sliders. Other slots are left alone.
void Place_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int with_hslider,
                                int with_vslider);
void Remove_All_Scrollable_View_Areas(void);
void Reshape_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2);
void Update_Scrollable_View_Area_Scroll_Pos(int area);
void Get_Scrollable_View_Area_Content_Size(int area, int *width, int *height);
// The kept scroll position as fractions of the scroll range; a negative
// fraction leaves its coordinate.
void Set_View_Area_Scroll_Fraction(int area, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int area, double *fx, double *fy);

// ---- Event options ----
void Set_View_Area_Escape_Key(int area, int value, int *target);
void Set_View_Area_Enter_Key(int area, int value, int *target);
void Set_View_Area_Help_Key(int area, int value, int *target);
void Set_View_Area_Key_Events(int area, int flag);
void Set_View_Area_Wide_Events(int area, int flag);
void Set_View_Area_Stop_Flag(int area, int *flag);
void Set_View_Area_Event_Rect(int area, int x1, int y1, int x2, int y2);

// ---- Further items ----
// A new empty item at the end of the area's list; null without memory.
Scrollable_View_Item *New_View_Area_Item(Scrollable_View_Area *a);
void Add_Rotated_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text,
                                              int font_and_style, int colour, int angle);
void Add_Mask_to_Scrollable_View_Area(int area, int x, int y, const View_Area_Mask *mask,
                                      int colour);
void Add_Option_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text,
                                             int font_and_style, int colour, int align,
                                             int mark_colour, int value, int *target);
void Add_View_Area_Marker(int area, int id);
// Removes the first marker of that id and every item behind it; 0.
int Remove_View_Area_Items_From_Marker(int area, int id);
void Pin_Picture_Item(int area);
void Set_Toggle_Item_Pointers(int area, void *object, void *data);
void Set_Field_Second_Text(int area, const char *text);
void Set_Text_Box_Proportional(int area, int flag);

// ---- Texts ----
// Extent of the text box text: fixed 8 px cells while a fixed-cell text box
// is edited, else the current font's.
void Measure_Text_Box_Text(const char *text, int length, int x, int y, int extent[2], int flag);
int Get_Text_Pixel_Width(const char *text, int length);
// strlen + 1; 0 for null.
int Text_Size_With_Terminator(const char *text);

// ---- Prop-sheet drawing ----
void Draw_Caption_Area_PS(int x1, int y1, int x2, int y2, const char *text, int text_flags,
                          int frame_kind, int font, int text_colour, int back_colour);
