// Multi-line text box: line breaking, drawing, and the modal editor.
#include "widgets/textbox.h"

#include <cstdlib>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"

namespace {

Text_Box_Edit_State *active_text_box = nullptr;
// View port found when editing started, and the box's inside within it.
int saved_view[4];
int inner_view[4];

const int TEXT_X_OFFSET = 7;    // text starts 7 px right of the box's left edge
const int FIRST_BASE_LINE = 16; // first base line below the box top
const int DRAG_THRESHOLD = 5;   // pixels the mouse moves before a drag selects

// Width in pixels of n bytes from text in the current font.
int Text_Width(const char *text, int n) {
  if (n <= 0) return 0;
  int extent[2] = {0, 0};
  pxQTxX(text, n, 0, 0, extent, 0);
  return extent[1] - extent[0];
}

// The text's last cursor position: before its final line end, or at its
// end when the text does not end in one.
char *Last_Character(Text_Box_Edit_State *s) {
  if (s->length <= 0) return s->text;
  char *last = s->text + s->length - 1;
  return *last == '\n' ? last : last + 1;
}

int Has_Selection(const Text_Box_Edit_State *s) {
  return s->selection_low != s->selection_high;
}

void Clear_Selection(Text_Box_Edit_State *s) {
  s->selection_low = s->selection_high = s->cursor;
}

// Index of the last line (the line-start table ends with the text's end).
int Last_Line(const Text_Box_Edit_State *s) {
  return s->line_count >= 2 ? s->line_count - 2 : 0;
}

// The line that holds the position.
int Line_Of(const Text_Box_Edit_State *s, const char *p) {
  int line = 0;
  for (int i = 1; i <= Last_Line(s); i++)
    if (s->line_starts[i] <= p) line = i;
  return line;
}

// Last cursor position of a line: the byte before the next line's start,
// except on a last line without a line end, which ends at the text's end.
char *Line_Last_Position(const Text_Box_Edit_State *s, int line) {
  if (s->line_count < 2) return s->text;
  char *next = s->line_starts[line + 1];
  if (next <= s->line_starts[line]) return next;
  if (*next == 0 && next[-1] != '\n') return next;
  return next - 1;
}

// Grows the line-start table to four times its room; 0 when out of memory.
int Grow_Line_Table(Text_Box_Edit_State *s) {
  const int capacity = s->line_capacity > 0 ? s->line_capacity * 4 : TEXT_BOX_LINE_TABLE_START;
  char **table = static_cast<char **>(std::realloc(s->line_starts, capacity * sizeof(char *)));
  if (!table) return 0;
  s->line_starts = table;
  s->line_capacity = capacity;
  return 1;
}

int Push_Line_Start(Text_Box_Edit_State *s, char *p) {
  if (s->line_count >= s->line_capacity && !Grow_Line_Table(s)) return 0;
  s->line_starts[s->line_count++] = p;
  return 1;
}

void Set_Shown_Lines(Text_Box_Edit_State *s, int y1, int y2) {
  s->shown_lines = (y2 - y1 - 22) / TEXT_BOX_LINE_STEP;
  if (s->shown_lines < 0) s->shown_lines = 0;
}

int Is_Enabled(const Scrollable_View_Item *item) {
  return !item->enabled || *item->enabled;
}

// Draws the text lines and the selection underlay in the current view port.
void Draw_Text_Lines(Text_Box_Edit_State *s, int x1, int y1) {
  const int highlight = Nearest_RGB_Color(153, 180, 209);
  const int last = Last_Line(s);
  for (int k = 0; k <= s->shown_lines; k++) {
    const int line = s->first_line + k;
    if (line > last || s->line_count < 2) break;
    char *start = s->line_starts[line];
    char *end = s->line_starts[line + 1];
    const int base = y1 + FIRST_BASE_LINE + k * TEXT_BOX_LINE_STEP;
    const char *low = s->selection_low > start ? s->selection_low : start;
    const char *high = s->selection_high < end ? s->selection_high : end;
    if (Has_Selection(s) && low < high) {
      pxFgc(highlight);
      pxRect(x1 + TEXT_X_OFFSET + Text_Width(start, static_cast<int>(low - start)), base - 10,
             x1 + TEXT_X_OFFSET + Text_Width(start, static_cast<int>(high - start)), base + 2);
    }
    int n = static_cast<int>(end - start);
    if (n > 0 && end[-1] == '\n') n--;
    pxFgc(s->text_colour);
    if (n > 0) pxText(x1 + TEXT_X_OFFSET, base, start, n);
  }
}

// Screen x of the cursor and its line (the line is -1 when not shown).
int Cursor_Screen_X(Text_Box_Edit_State *s, int *line_out) {
  const int line = Line_Of(s, s->cursor);
  *line_out = line;
  const char *start = s->line_starts ? s->line_starts[line] : s->text;
  int x = s->x1 + TEXT_X_OFFSET;
  if (s->cursor != start) x += Text_Width(start, static_cast<int>(s->cursor - start)) + 2;
  return x;
}

// Erases the cursor drawn last and draws it at its position when its line
// is shown.
void Draw_Text_Box_Cursor(Text_Box_Edit_State *s) {
  if (s->cursor_x != 0) {
    pxFgc(s->background);
    pxLine(s->cursor_x, s->cursor_y - 10, s->cursor_x, s->cursor_y + 4);
    s->cursor_x = 0;
  }
  if (!s->line_starts || s->line_count < 2) return;
  Pop_RFont(s->font);
  int line = 0;
  const int x = Cursor_Screen_X(s, &line);
  Push_RFont();
  if (line < s->first_line || line > s->first_line + s->shown_lines) return;
  const int base = s->y1 + FIRST_BASE_LINE + (line - s->first_line) * TEXT_BOX_LINE_STEP;
  pxFgc(Nearest_RGB_Color(0, 0, 255));
  pxLine(x, base - 10, x, base + 4);
  s->cursor_x = x;
  s->cursor_y = base;
}

// Fill gauge at the bottom and, when not every line is shown, a position
// bar at the right.
void Draw_Text_Box_Gauges(Text_Box_Edit_State *s) {
  if (s->max_length > 0) {
    const int w = s->length * (s->x2 - s->x1 - 7) / s->max_length;
    pxFgc(Nearest_RGB_Color(255, 140, 140));
    pxRect(s->x1 + 2, s->y2 - 3, s->x1 + 2 + w, s->y2 - 2);
  }
  const int n = s->line_count;
  if (s->shown_lines < n && n > 1) {
    const int h = s->y2 - s->y1 - 4;
    pxFgc(Nearest_RGB_Color(88, 199, 143));
    pxRect(s->x2 - 3, s->y1 + 2 + h * s->first_line / (n - 1), s->x2 - 2,
           s->y1 + 2 + h * (s->first_line + s->shown_lines + 1) / (n - 1));
  }
}

void Keep_Text_Box_Cursor_Visible(Text_Box_Edit_State *s) {
  const int line = Line_Of(s, s->cursor);
  if (line < s->first_line) s->first_line = line;
  if (line > s->first_line + s->shown_lines) s->first_line = line - s->shown_lines;
}

// Redraws the box while editing, with its cursor and gauges.
void Redraw_Edited_Box(Text_Box_Edit_State *s) {
  Draw_Text_Box_Content(s->item, s->x1, s->y1, s->x2, s->y2);
  Draw_Text_Box_Cursor(s);
  Draw_Text_Box_Gauges(s);
  pxFlsh();
}

// Moves the cursor by characters, clamped to the text start and the
// text's last character.
void Move_Text_Box_Cursor_Characters(Text_Box_Edit_State *s, int delta) {
  char *p = s->cursor + delta;
  if (p < s->text) p = s->text;
  if (p > Last_Character(s)) p = Last_Character(s);
  s->cursor = p;
}

// Moves the cursor by lines, keeping its pixel column; stays put at the
// first or last line.
void Move_Text_Box_Cursor_Lines(Text_Box_Edit_State *s, int delta) {
  if (!s->line_starts || s->line_count < 2) return;
  const int line = Line_Of(s, s->cursor);
  int target = line + delta;
  if (target < 0) target = 0;
  if (target > Last_Line(s)) target = Last_Line(s);
  if (target == line) return;
  Pop_RFont(s->font);
  const int offset =
      Text_Width(s->line_starts[line], static_cast<int>(s->cursor - s->line_starts[line]));
  char *start = s->line_starts[target];
  char *last = Line_Last_Position(s, target);
  char *p = start;
  while (p < last && Text_Width(start, static_cast<int>(p - start)) < offset) p++;
  Push_RFont();
  s->cursor = p;
}

// Puts the cursor at the character boundary nearest to the mouse.
void Place_Text_Box_Cursor_At_Mouse(Text_Box_Edit_State *s, int mx, int my) {
  if (!s->line_starts || s->line_count < 2) {
    s->cursor = s->text;
    return;
  }
  int line = (my - s->y1 - 7) / TEXT_BOX_LINE_STEP + s->first_line;
  if (line < 0) line = 0;
  if (line > Last_Line(s)) line = Last_Line(s);
  char *start = s->line_starts[line];
  char *last = Line_Last_Position(s, line);
  Pop_RFont(s->font);
  char *best = start;
  int best_distance = -1;
  for (char *p = start; p <= last; p++) {
    int d = s->x1 + TEXT_X_OFFSET + Text_Width(start, static_cast<int>(p - start)) - mx;
    if (d < 0) d = -d;
    if (best_distance < 0 || d < best_distance) {
      best_distance = d;
      best = p;
    }
  }
  Push_RFont();
  s->cursor = best;
}

// Removes the selection from the text, zero-filling the freed tail; the
// text's final line end is never removed.
void Delete_Text_Box_Selection(Text_Box_Edit_State *s) {
  char *low = s->selection_low;
  char *high = s->selection_high;
  if (high > Last_Character(s)) high = Last_Character(s);
  if (low < s->text) low = s->text;
  if (low < high) {
    const int old_length = static_cast<int>(std::strlen(s->text));
    std::memmove(low, high, std::strlen(high) + 1);
    const int new_length = static_cast<int>(std::strlen(s->text));
    std::memset(s->text + new_length, 0, old_length - new_length);
    s->cursor = low;
  }
  s->selection_low = s->selection_high = s->cursor;
  s->length = static_cast<int>(std::strlen(s->text));
}

// Inserts one character at the cursor while the text is below its maximum
// length; a carriage return is stored as a line end. 1 when inserted.
int Insert_Character(Text_Box_Edit_State *s, int c) {
  if (c == 13) c = '\n';
  if (c <= 0 || c > 255 || s->length >= s->max_length) return 0;
  const int at = static_cast<int>(s->cursor - s->text);
  std::memmove(s->cursor + 1, s->cursor, s->length - at + 1);
  *s->cursor = static_cast<char>(c);
  s->cursor++;
  s->length++;
  Clear_Selection(s);
  return 1;
}

// The selection to the clipboard; 0 when it could not be copied.
int Copy_Selection(Text_Box_Edit_State *s) {
  if (!Has_Selection(s)) return 1;
  const size_t n = static_cast<size_t>(s->selection_high - s->selection_low);
  char *copy = static_cast<char *>(std::malloc(n + 1));
  if (!copy) return 0;
  std::memcpy(copy, s->selection_low, n);
  copy[n] = 0;
  ZekSetClipboardText(copy);
  std::free(copy);
  return 1;
}

void Paste_Clipboard(Text_Box_Edit_State *s) {
  char *buffer = static_cast<char *>(std::malloc(TEXT_BOX_PASTE_BUFFER));
  if (!buffer) return;
  Delete_Text_Box_Selection(s);
  if (ZekGetClipboardText(buffer, TEXT_BOX_PASTE_BUFFER) > 0)
    for (const char *p = buffer; *p && s->length < s->max_length; p++)
      Insert_Character(s, static_cast<unsigned char>(*p));
  std::free(buffer);
}

// Context-menu action: asks for a special character and puts it in place
// of the selection. A dismissed character table changes nothing.
void Insert_Special_Character(const char *key) {
  (void)key;
  Text_Box_Edit_State *s = active_text_box;
  if (!s) return;
  const int c = Get_UserSelected_SpecialCharacter();
  if (c <= 0 || c > 255) return;
  Delete_Text_Box_Selection(s);
  Insert_Character(s, c);
}

// The menu and the character table draw outside the box: they get the
// view port found at the start. Only an inserted character replaces the
// selection; a dismissed menu keeps it.
void Open_Context_Menu(int x, int y) {
  static const Menue_Entry entries[] = {
      {"Sonderzeichen", "_SPEC", 1, nullptr, Insert_Special_Character},
      {nullptr, nullptr, 0, nullptr, nullptr}};
  pxView(saved_view[0], saved_view[1], saved_view[2], saved_view[3]);
  Menue_Manager(x, y, entries);
  pxView(inner_view[0], inner_view[1], inner_view[2], inner_view[3]);
}

// After a change of the text or the cursor: new line starts, the cursor's
// line scrolled into view, the box redrawn.
void After_Change(Text_Box_Edit_State *s) {
  Build_Text_Box_Line_Starts(s, s->x2 - s->x1);
  Keep_Text_Box_Cursor_Visible(s);
  Redraw_Edited_Box(s);
}

// Handles one key; 1 when the text or the cursor may have changed.
int Handle_Key(Text_Box_Edit_State *s, int key) {
  switch (key) {
  case ZEK_KEY_CTRL_A:
    s->selection_low = s->text;
    s->selection_high = Last_Character(s);
    s->cursor = s->selection_high;
    return 1;
  case ZEK_KEY_CTRL_C:
    Copy_Selection(s);
    return 0;
  case ZEK_KEY_CTRL_X:
    // Without a copy the text is kept, so that nothing is lost.
    if (Has_Selection(s) && Copy_Selection(s)) Delete_Text_Box_Selection(s);
    return 1;
  case ZEK_KEY_CTRL_V:
    Paste_Clipboard(s);
    return 1;
  case ZEK_KEY_BACKSPACE:
    if (Has_Selection(s)) {
      Delete_Text_Box_Selection(s);
    } else if (s->cursor > s->text) {
      s->selection_low = s->cursor - 1;
      s->selection_high = s->cursor;
      Delete_Text_Box_Selection(s);
    }
    return 1;
  case ZEK_KEY_DELETE:
    if (Has_Selection(s)) {
      Delete_Text_Box_Selection(s);
    } else if (s->cursor < Last_Character(s)) {
      s->selection_low = s->cursor;
      s->selection_high = s->cursor + 1;
      Delete_Text_Box_Selection(s);
    }
    return 1;
  case ZEK_KEY_HOME:
    s->cursor = s->line_starts ? s->line_starts[Line_Of(s, s->cursor)] : s->text;
    Clear_Selection(s);
    return 1;
  case ZEK_KEY_END:
    s->cursor = Line_Last_Position(s, Line_Of(s, s->cursor));
    Clear_Selection(s);
    return 1;
  case ZEK_KEY_CTRL_HOME:
    s->cursor = s->text;
    Clear_Selection(s);
    return 1;
  case ZEK_KEY_CTRL_END:
    s->cursor = Last_Character(s);
    Clear_Selection(s);
    return 1;
  case ZEK_KEY_UP:
  case ZEK_KEY_DOWN:
  case ZEK_KEY_PGUP:
  case ZEK_KEY_PGDN: {
    const int page = s->shown_lines > 0 ? s->shown_lines : 1;
    const int delta = key == ZEK_KEY_UP     ? -1
                      : key == ZEK_KEY_DOWN ? 1
                      : key == ZEK_KEY_PGUP ? -page
                                            : page;
    Move_Text_Box_Cursor_Lines(s, delta);
    Clear_Selection(s);
    return 1;
  }
  case ZEK_KEY_LEFT:
  case ZEK_KEY_RIGHT:
    Move_Text_Box_Cursor_Characters(s, key == ZEK_KEY_LEFT ? -1 : 1);
    Clear_Selection(s);
    return 1;
  default:
    break;
  }
  if (key == ZEK_KEY_ENTER || (key >= 32 && key <= 255)) {
    Delete_Text_Box_Selection(s);
    Insert_Character(s, key);
    return 1;
  }
  return 0;
}

int Inside_Box(const Text_Box_Edit_State *s, int x, int y) {
  return x >= s->x1 && x <= s->x2 && y >= s->y1 && y <= s->y2;
}

// Left press inside the box: the cursor follows the mouse while the button
// is held; a drag of more than 5 px selects, scrolling at the box edges.
void Handle_Left_Press(Text_Box_Edit_State *s, int mx, int my) {
  Place_Text_Box_Cursor_At_Mouse(s, mx, my);
  char *anchor = s->cursor;
  Clear_Selection(s);
  Redraw_Edited_Box(s);
  int dragging = 0;
  ZekMessage message;
  for (;;) {
    InitZekMessage(&message);
    const int kind = GetZekMessage(ZEK_MASK_DRAG, &message);
    if (getkeymask() == ZEK_KEYMASK_STOP) break;
    if (kind == ZEK_MSG_BUTTON_UP) break;
    const int x = message.x, y = message.y;
    if (!dragging && (std::abs(x - mx) > DRAG_THRESHOLD || std::abs(y - my) > DRAG_THRESHOLD))
      dragging = 1;
    if (!dragging) continue;
    if (kind == ZEK_MSG_TICK) {
      if (y < s->y1 && s->first_line > 0) s->first_line--;
      if (y > s->y2 && s->first_line + s->shown_lines < s->line_count - 2) s->first_line++;
    }
    Place_Text_Box_Cursor_At_Mouse(s, x, y);
    s->selection_low = anchor < s->cursor ? anchor : s->cursor;
    s->selection_high = anchor < s->cursor ? s->cursor : anchor;
    Redraw_Edited_Box(s);
  }
}

} // namespace

Text_Box_Edit_State *Create_Text_Box_Edit_State(Scrollable_View_Item *item, char *buffer,
                                                int max_length) {
  Text_Box_Edit_State *s =
      static_cast<Text_Box_Edit_State *>(std::calloc(1, sizeof(Text_Box_Edit_State)));
  if (!s) return nullptr;
  s->line_starts = static_cast<char **>(std::calloc(TEXT_BOX_LINE_TABLE_START, sizeof(char *)));
  if (!s->line_starts) {
    std::free(s);
    return nullptr;
  }
  s->line_capacity = TEXT_BOX_LINE_TABLE_START;
  s->font = TEXT_BOX_FONT;
  s->max_length = max_length > 0 ? max_length : 0;
  s->text = buffer;
  if (buffer && buffer[0] == 0 && s->max_length >= 1) {
    buffer[0] = '\n';
    buffer[1] = 0;
  }
  s->length = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  s->cursor = s->selection_low = s->selection_high = buffer;
  s->item = item;
  if (item) {
    s->text_colour = item->colour;
    s->background = item->mode;
  }
  return s;
}

void Free_Text_Box_Edit_State(Text_Box_Edit_State *state) {
  if (!state) return;
  if (active_text_box == state) active_text_box = nullptr;
  std::free(state->line_starts);
  std::free(state);
}

Text_Box_Edit_State *Get_Active_Text_Box(void) {
  return active_text_box;
}

int Build_Text_Box_Line_Starts(Text_Box_Edit_State *s, int box_width) {
  if (!s || !s->text) return 0;
  const int limit = box_width - 20;
  s->line_count = 0;
  Pop_RFont(s->font);
  char *start = s->text;
  int ok = Push_Line_Start(s, start);
  while (ok && *start) {
    char *p = start;
    char *blank = nullptr;
    char *next = nullptr;
    for (; *p; p++) {
      if (*p == '\n') {
        next = p + 1;
        break;
      }
      if (p > start && Text_Width(start, static_cast<int>(p - start) + 1) > limit) {
        next = blank ? blank + 1 : p;
        break;
      }
      if (*p == ' ') blank = p;
    }
    if (!next) next = p;
    start = next;
    ok = Push_Line_Start(s, start);
  }
  Push_RFont();
  if (!ok) {
    // Out of room: the table still ends with the text's end.
    s->line_starts[s->line_count - 1] = s->text + std::strlen(s->text);
    return 0;
  }
  return s->line_count;
}

void Draw_Text_Box_Content(Scrollable_View_Item *item, int x1, int y1, int x2, int y2) {
  if (!item || !item->edit_state) return;
  Text_Box_Edit_State *s = item->edit_state;
  if (s->text != item->text) {
    s->text = item->text;
    s->cursor = s->selection_low = s->selection_high = s->text;
  }
  if (!s->text) return;
  if (active_text_box != s) {
    s->text_colour = item->colour;
    s->background = item->mode;
  }
  s->length = static_cast<int>(std::strlen(s->text));
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  int cx1 = x1 + 1 > vx1 ? x1 + 1 : vx1;
  int cy1 = y1 + 1 > vy1 ? y1 + 1 : vy1;
  int cx2 = x2 - 1 < vx2 ? x2 - 1 : vx2;
  int cy2 = y2 - 1 < vy2 ? y2 - 1 : vy2;
  Set_Shown_Lines(s, y1, y2);
  Build_Text_Box_Line_Starts(s, x2 - x1);
  if (s->first_line > Last_Line(s)) s->first_line = Last_Line(s);
  if (cx1 <= cx2 && cy1 <= cy2) {
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(s->background);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    Pop_RFont(s->font);
    Draw_Text_Lines(s, x1, y1);
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
  }
  s->cursor_x = 0; // the fill erased it
  if (item->extra) {
    Draw_View_Area_Outline(x1, y1, x2, y2,
                           Is_Enabled(item) ? Nearest_RGB_Color(0, 0, 0)
                                            : Nearest_RGB_Color(190, 190, 190),
                           ZEK_LINE_PATTERN_DOTS);
  }
}

int Handle_Text_Box_Event(Scrollable_View_Item *item, int x1, int y1, int x2, int y2) {
  if (!item || !item->edit_state || !item->text) return 0;
  Text_Box_Edit_State *s = item->edit_state;
  pxQVwp(&saved_view[0], &saved_view[1], &saved_view[2], &saved_view[3]);
  inner_view[0] = x1 + 1 > saved_view[0] ? x1 + 1 : saved_view[0];
  inner_view[1] = y1 + 1 > saved_view[1] ? y1 + 1 : saved_view[1];
  inner_view[2] = x2 - 1 < saved_view[2] ? x2 - 1 : saved_view[2];
  inner_view[3] = y2 - 1 < saved_view[3] ? y2 - 1 : saved_view[3];
  s->x1 = x1;
  s->y1 = y1;
  s->x2 = x2;
  s->y2 = y2;
  s->text_colour = item->colour;
  s->background = item->mode;
  s->text = item->text;
  s->item = item;
  active_text_box = s;
  Draw_Text_Box_Content(item, x1, y1, x2, y2);
  pxView(inner_view[0], inner_view[1], inner_view[2], inner_view[3]);
  if (s->cursor < s->text || s->cursor > Last_Character(s)) s->cursor = s->text;
  Clear_Selection(s);
  Place_Text_Box_Cursor_At_Mouse(s, M_XPOS, M_YPOS);
  Clear_Selection(s);
  Redraw_Edited_Box(s);

  ZekMessage message;
  for (;;) {
    InitZekMessage(&message);
    const int kind = GetZekMessage(ZEK_MASK_TEXT_BOX, &message);
    if (getkeymask() == ZEK_KEYMASK_STOP) break;
    Draw_Text_Box_Gauges(s);
    if (kind == ZEK_MSG_WHEEL) {
      const int notches = message.wheel != 0 ? message.wheel : M_SCROLL;
      M_SCROLL = 0;
      if (notches < 0 && s->first_line + s->shown_lines < s->line_count - 2) {
        s->first_line++;
        Move_Text_Box_Cursor_Lines(s, 1);
      } else if (notches > 0 && s->first_line > 0) {
        s->first_line--;
        Move_Text_Box_Cursor_Lines(s, -1);
      }
      Redraw_Edited_Box(s);
    } else if (kind == ZEK_MSG_LEFT_DOWN) {
      if (!Inside_Box(s, message.x, message.y)) {
        // The press also acts where it lands (a dialog's OK, another field).
        ZekPutBackPress(&message);
        break;
      }
      Handle_Left_Press(s, message.x, message.y);
    } else if (kind == ZEK_MSG_RIGHT_DOWN) {
      Open_Context_Menu(message.x, message.y);
      After_Change(s);
    } else if (kind == ZEK_MSG_KEY) {
      // One key a message, so that keys keep their turn with the mouse.
      if (hitkey() != -1 && Handle_Key(s, getkey())) After_Change(s);
    }
  }

  // The redraw erases the cursor.
  Clear_Selection(s);
  s->first_line = 0;
  active_text_box = nullptr;
  Draw_Text_Box_Content(item, x1, y1, x2, y2);
  pxView(saved_view[0], saved_view[1], saved_view[2], saved_view[3]);
  pxFlsh();
  return 0;
}
