// Multi-line text box of the scrollable view areas (item kind 19): wraps the
// caller's text to the box width, scrolls by lines, and edits the caller's
// buffer in place with the mouse, the keys, the clipboard and a context menu
// for special characters. The text always ends with a line end ('\n'); the
// cursor never moves past it and it cannot be deleted.
#pragma once

struct Scrollable_View_Item;

enum {
  TEXT_BOX_LINE_TABLE_START = 50, // line starts at creation
  TEXT_BOX_FONT = 0x1003,         // 4099
  TEXT_BOX_LINE_STEP = 14,        // pixels from base line to base line
  TEXT_BOX_PASTE_BUFFER = 5000    // bytes of the paste buffer
};

// The edit state of one text box, owned by its item.
struct Text_Box_Edit_State {
  int line_capacity;   // room of the line-start table
  int line_count;      // lines of the wrapped text + 1 for the text's end
  int cursor_x;        // screen x of the cursor drawn last (0: none drawn)
  int cursor_y;        // its screen base line
  int x1, y1, x2, y2;  // screen rectangle of the box (set when editing starts)
  int font;            // 4099
  int background;      // colour value
  int text_colour;     // colour value
  int max_length;      // the text's length never exceeds it
  int length;          // current length of the text
  int shown_lines;     // v: lines first .. first + v are drawn
  int first_line;      // first shown line
  char **line_starts;  // pointers into the text
  char *cursor;        // pointer into the text
  char *text;          // the caller's buffer (max_length + 1 bytes)
  char *selection_low; // selection [low, high); equal: none
  char *selection_high;
  Scrollable_View_Item *item; // the owning item
  int proportional;           // 0: measured in fixed 8 px cells while edited
};

// A new edit state for the caller's buffer, which holds max_length + 1
// bytes; an empty text becomes a single line end. Null when out of memory.
Text_Box_Edit_State *Create_Text_Box_Edit_State(Scrollable_View_Item *item, char *buffer,
                                                int max_length);
// Frees the state and its line-start table (never the caller's buffer).
void Free_Text_Box_Edit_State(Text_Box_Edit_State *state);

// Draws the text box item into the screen rectangle and rebuilds its
// line-start table (the item's edit_state, text, colour, mode, extra and
// enabled as Add_Text_Box_to_Scrollable_View_Area stores them).
void Draw_Text_Box_Content(Scrollable_View_Item *item, int x1, int y1, int x2, int y2);

// Edits the text box after a left press inside its screen rectangle (x1,
// y1)-(x2, y2), until a left press outside it; the press position is taken
// from M_XPOS, M_YPOS. Returns 0 (the caller's buffer holds the edited text).
int Handle_Text_Box_Event(Scrollable_View_Item *item, int x1, int y1, int x2, int y2);

// The text box being edited, or null.
Text_Box_Edit_State *Get_Active_Text_Box(void);

// Rebuilds the line-start table for a box of that width without drawing;
// returns the number of line starts (lines + 1), or 0 when out of memory.
int Build_Text_Box_Line_Starts(Text_Box_Edit_State *state, int box_width);
