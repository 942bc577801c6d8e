// Clickable pictures, picture radio buttons and check boxes, the import
// buttons of a load page, text buttons, and the hover effects the dialogs
// run as the library's periodic function: a help box over the item under
// the mouse and the rollover picture of the text button under it.
#ifndef WIDGETS_PICTURE_ITEMS_H
#define WIDGETS_PICTURE_ITEMS_H

enum {
  HOVER_HELP_CAPACITY = 100,
  HOVER_HELP_LINES = 5,
  HOVER_HELP_LINE_CHARS = 99,
  TEXT_BUTTON_CAPACITY = 100,
  TEXT_BUTTON_HEIGHT = 18,
  PICTURE_ALIGN_RIGHT = 1,  // horizontal: the right edge at x
  PICTURE_ALIGN_BOTTOM = 2, // vertical: the bottom at y
  PICTURE_ALIGN_CENTRE = 4,
  HOVER_BOX_ENDS_AT_CENTRE = 3
};

struct Hover_Help_Entry {
  int escape_area;
  int x1, x2, y1, y2; // the item in view-area coordinates
  int line_count;
  char lines[HOVER_HELP_LINES][HOVER_HELP_LINE_CHARS + 1];
  int box_width;
  int box_height;
  int below;
  int horizontal_mode;
};

struct Text_Button_Entry {
  int escape_area;
  const char *normal_picture; // may be null
  const char *rollover_picture;
  int x1, x2, y1, y2;
  int key_colour;
  char label[100];
  int style;
  int label_x, label_y;
  int label_colour;
};

// Bitmaps of the import buttons (rows 0, 36 and 76, 51 pixels wide) and of
// the member family logo.
extern const char Import_Buttons_Bitmap[];
extern const char Member_Family_Bitmap[];

// Whether the dialogs run the hover effects; text buttons and rollover
// pictures are added only while they do.
void Set_Hover_Effects_Registered(int flag);
int Get_Hover_Effects_Registered(void);
const Hover_Help_Entry *Get_Hover_Help_Entry(int index);
const Text_Button_Entry *Get_Text_Button_Entry(int index);

// Items with an explicit view area; a null state makes the first and the
// rollover and text buttons inactive. All return the width they used.
int Add_Picture_Click_Area(int area, double x, double y, double height, double width,
                           int vertical_mode, int horizontal_mode, const char *picture,
                           const char *inactive_picture, int key_colour, int value, int *target,
                           int *state);
int Add_Picture_Radio_Button(int area, double x, double y, int value, int *variable,
                             const char *selected, const char *unselected,
                             const char *selected_inactive, const char *unselected_inactive,
                             int *state);
int Add_Picture_Check_Box(int area, double x, double y, int *value, const char *checked,
                          const char *unchecked, const char *checked_inactive,
                          const char *unchecked_inactive, int *state);
// The load-page buttons, into the builders' view area.
int Add_Delete_Loads_Button(int x, int y, const char *hint, int value, int *target, int *state);
int Add_Member_Import_Button(int x, int y, const char *label, int value, int *target, int *state);
int Add_Ascii_Import_Button(int x, int y, const char *label, int value, int *target, int *state);
int Add_Explorer_Button(int x, int y, int value, int *target, int *state);
int Add_Rollover_Picture_Button(int area, double x, double y, double height, double width,
                                int vertical_mode, int horizontal_mode, const char *picture,
                                const char *inactive_picture, const char *rollover_picture,
                                const char *inactive_rollover_picture, int key_colour, int value,
                                int *target, int *state);
int Add_Framed_Text_Button(int area, int x, int y, int width, int vertical_mode,
                           int horizontal_mode, int label_colour, int frame_colour, int unused,
                           const char *label, int value, int *target, int *state);
// The index of its text-button entry, or -1 when none was made.
int Add_Bitmap_Text_Button(int area, int x, int y, int width, int vertical_mode,
                           int horizontal_mode, const char *label, int value, int *target,
                           int *state);
// Attaches a help box to the item added last (line feeds split lines).
void Set_Item_Hover_Help(const char *text, int below, int horizontal_mode);
// One pass of the hover effects; with the mouse outside every item it also
// takes down what is shown.
void Update_Hover_Effects(void);

#endif
