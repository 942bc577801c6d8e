// Popup menus with sub-menus and greyed entries, and the table of the code
// page 850 characters. Both are modal loops on GetZekMessage that keep the
// screen under their boxes and put it back when they close.
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekinput_int.h"
#include "platform/orvantwin/zeksheet_int.h"

#include <cstdio>
#include <vector>

namespace {

const int POPUP_MASK = ZEK_MASK_POPUP | ZEK_MSG_RIGHT_DOWN | ZEK_MSG_FRAME;
const int MARK_COLOUR = ZEK_COLOR_RGB(0, 80, 150);
const int GRID_COLOUR = ZEK_COLOR_RGB(192, 192, 192);

// Sub-menus deeper than this are not opened (a table that names itself).
const int MAX_MENU_DEPTH = 8;
const int MENU_TEXT_DX = 10;
const int MENU_ARROW_ROOM = 14;
const int MENU_MIN_WIDTH = 60;

// Moves a box of that size with its corner at (*x, *y) onto the screen.
void Fit_On_Screen(int *x, int *y, int width, int height) {
  if (*x + width > NPIXEL_X) *x = NPIXEL_X - width;
  if (*y + height > NPIXEL_Y) *y = NPIXEL_Y - height;
  if (*x < 0) *x = 0;
  if (*y < 0) *y = 0;
}

// Places a popup (a menu level or the character table) of that size with
// its corner at (x, y) on the screen: nothing lit yet, and the screen
// beneath it kept so that closing it restores what it covered.
template <typename Popup> void Place_Popup(Popup *p, int x, int y, int width, int height) {
  Fit_On_Screen(&x, &y, width, height);
  p->x1 = x;
  p->y1 = y;
  p->x2 = x + width - 1;
  p->y2 = y + height - 1;
  p->highlight = -1;
  Save_Screen_Rectangle(p->x1, p->y1, p->x2, p->y2);
}

// The next message for an open popup; ZEK_MSG_NONE, with nothing read, when
// the program asked to stop.
int Next_Popup_Message(ZekMessage *message) {
  if (getkeymask() == ZEK_KEYMASK_STOP) return ZEK_MSG_NONE;
  InitZekMessage(message);
  return GetZekMessage(POPUP_MASK, message);
}

// A raised box filled with the window colour.
void Draw_Raised_Box(int x1, int y1, int x2, int y2) {
  Zek_Sheet_Fill(x1, y1, x2, y2, ZEK_ENV_WINDOW);
  Zek_Sheet_Edges(x1, y1, x2, y2, ZEK_EDGE_RAISED);
}

// Arrow pointing right, 4 x 7 pixels.
const unsigned char Right_Arrow_Bits[7] = {0x80, 0xC0, 0xE0, 0xF0, 0xE0, 0xC0, 0x80};

int Is_Inside(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// ---- Menus -------------------------------------------------------------

struct Menu_Level {
  const Menue_Entry *entries;
  int count;
  int x1, y1, x2, y2;
  int highlight; // entry under the pointer or the keys, -1 none
  int parent;    // entry of the level above that opened it, -1 for the first
};

int Entry_Count(const Menue_Entry *entries) {
  int n = 0;
  const int most = (NPIXEL_Y - 2 * ZEK_MENU_PAD) / ZEK_MENU_ROW;
  while (entries && entries[n].text && n < most) n++;
  return n;
}

int Choosable(const Menue_Entry &e) {
  return e.available != 0;
}
int Opens_Sub(const Menue_Entry &e) {
  return e.available != 0 && e.sub && e.sub[0].text;
}

int Row_Top(const Menu_Level &m, int i) {
  return m.y1 + ZEK_MENU_PAD + i * ZEK_MENU_ROW;
}

int Entry_At(const Menu_Level &m, int x, int y) {
  if (!Is_Inside(x, y, m.x1, m.y1, m.x2, m.y2)) return -1;
  const int dy = y - m.y1 - ZEK_MENU_PAD;
  if (dy < 0) return -1;
  const int i = dy / ZEK_MENU_ROW;
  return i < m.count ? i : -1;
}

void Draw_Entry(const Menu_Level &m, int i) {
  const Menue_Entry &e = m.entries[i];
  const int top = Row_Top(m, i);
  const int bottom = top + ZEK_MENU_ROW - 1;
  const int base = top + ZEK_MENU_ROW - 5;
  const int lit = i == m.highlight && Choosable(e);
  const int x1 = m.x1 + 2, x2 = m.x2 - 2;
  Zek_Sheet_Fill(x1, top, x2, bottom, lit ? MARK_COLOUR : ZEK_ENV_WINDOW);
  const int tx = m.x1 + MENU_TEXT_DX;
  int colour = lit ? 15 : ZEK_ENV_TEXT;
  if (!Choosable(e)) {
    // Greyed entries look engraved.
    Zek_Sheet_Text(tx + 1, base + 1, e.text, ZEK_FONT_NORMAL, ZEK_ENV_EDGE_LIGHT, x1, top, x2,
                   bottom);
    colour = ZEK_ENV_TEXT_INACTIVE;
  }
  Zek_Sheet_Text(tx, base, e.text, ZEK_FONT_NORMAL, colour, x1, top, x2, bottom);
  if (e.sub)
    Zek_Sheet_Bits(m.x2 - 11, top + ZEK_MENU_ROW / 2 - 3, 4, 7, 1, Right_Arrow_Bits, colour);
}

void Draw_Level(const Menu_Level &m) {
  Draw_Raised_Box(m.x1, m.y1, m.x2, m.y2);
  for (int i = 0; i < m.count; i++) Draw_Entry(m, i);
  pxFlsh();
}

// Opens a level for the table with its corner near (x, y); the corner
// moves to the left of left_x when the level does not fit on the right.
int Open_Level(std::vector<Menu_Level> &levels, const Menue_Entry *entries, int x, int y,
               int left_x, int parent) {
  Menu_Level m{};
  m.entries = entries;
  m.count = Entry_Count(entries);
  if (m.count == 0) return 0;
  int width = MENU_MIN_WIDTH;
  for (int i = 0; i < m.count; i++) {
    const int w = Zek_Sheet_Text_Width(entries[i].text, ZEK_FONT_NORMAL) + 2 * MENU_TEXT_DX +
                  (entries[i].sub ? MENU_ARROW_ROOM : 0);
    if (w > width) width = w;
  }
  const int height = m.count * ZEK_MENU_ROW + 2 * ZEK_MENU_PAD;
  if (x + width > NPIXEL_X && left_x >= 0) x = left_x - width;
  m.parent = parent;
  Place_Popup(&m, x, y, width, height);
  levels.push_back(m);
  Draw_Level(levels.back());
  return 1;
}

void Close_Levels_Below(std::vector<Menu_Level> &levels, size_t keep) {
  while (levels.size() > keep) {
    const Menu_Level &m = levels.back();
    Restore_Screen_Rectangle(m.x1, m.y1, m.x2, m.y2);
    levels.pop_back();
  }
  pxFlsh();
}

void Set_Highlight(Menu_Level &m, int i) {
  if (m.highlight == i) return;
  const int old = m.highlight;
  m.highlight = i;
  if (old >= 0) Draw_Entry(m, old);
  if (i >= 0) Draw_Entry(m, i);
  pxFlsh();
}

// Shows the sub-menu of entry i of the level at depth d (closing deeper ones).
void Open_Sub(std::vector<Menu_Level> &levels, size_t d, int i) {
  if (levels.size() > d + 1 && levels[d + 1].parent == i) return;
  Close_Levels_Below(levels, d + 1);
  if (levels.size() >= static_cast<size_t>(MAX_MENU_DEPTH)) return;
  const Menu_Level m = levels[d];
  Open_Level(levels, m.entries[i].sub, m.x2 - 2, Row_Top(m, i) - ZEK_MENU_PAD, m.x1 + 2, i);
}

// The deepest level holding the point, or -1.
int Level_At(const std::vector<Menu_Level> &levels, int x, int y) {
  for (int d = static_cast<int>(levels.size()) - 1; d >= 0; d--) {
    const Menu_Level &m = levels[static_cast<size_t>(d)];
    if (Is_Inside(x, y, m.x1, m.y1, m.x2, m.y2)) return d;
  }
  return -1;
}

// Next choosable entry from i in direction step (wrapping), or -1.
int Step_Highlight(const Menu_Level &m, int i, int step) {
  for (int k = 0; k < m.count; k++) {
    i = i < 0 ? (step > 0 ? 0 : m.count - 1) : (i + step + m.count) % m.count;
    if (Choosable(m.entries[i])) return i;
  }
  return -1;
}

enum { MENU_GOING = 0, MENU_CHOSEN, MENU_DISMISSED };

// Acts on entry i of level d (a click or Enter): opens its sub-menu or
// chooses it; greyed entries do nothing.
int Take_Entry(std::vector<Menu_Level> &levels, size_t d, int i, const Menue_Entry **chosen) {
  if (i < 0) return MENU_GOING;
  const Menue_Entry &e = levels[d].entries[i];
  if (!Choosable(e)) return MENU_GOING;
  if (e.sub) {
    if (Opens_Sub(e)) Open_Sub(levels, d, i);
    return MENU_GOING;
  }
  *chosen = &e;
  return MENU_CHOSEN;
}

int Menu_Key(std::vector<Menu_Level> &levels, int key, const Menue_Entry **chosen) {
  const size_t d = levels.size() - 1;
  Menu_Level &m = levels[d];
  switch (key) {
  case ZEK_KEY_ESC:
    return MENU_DISMISSED;
  case ZEK_KEY_UP:
  case ZEK_KEY_DOWN:
    Set_Highlight(m, Step_Highlight(m, m.highlight, key == ZEK_KEY_UP ? -1 : 1));
    return MENU_GOING;
  case ZEK_KEY_RIGHT:
    if (m.highlight >= 0 && Opens_Sub(m.entries[m.highlight])) {
      Open_Sub(levels, d, m.highlight);
      if (levels.size() > d + 1) Set_Highlight(levels.back(), Step_Highlight(levels.back(), -1, 1));
    }
    return MENU_GOING;
  case ZEK_KEY_LEFT:
    if (d > 0) Close_Levels_Below(levels, d);
    return MENU_GOING;
  case ZEK_KEY_ENTER: {
    const int r = Take_Entry(levels, d, m.highlight, chosen);
    if (r == MENU_GOING && levels.size() > d + 1)
      Set_Highlight(levels.back(), Step_Highlight(levels.back(), -1, 1));
    return r;
  }
  default:
    return MENU_GOING;
  }
}

void Menu_Move(std::vector<Menu_Level> &levels, int x, int y) {
  const int d = Level_At(levels, x, y);
  if (d < 0) return;
  const size_t level = static_cast<size_t>(d);
  const int i = Entry_At(levels[level], x, y);
  if (i < 0) return;
  Set_Highlight(levels[level], i);
  if (Opens_Sub(levels[level].entries[i])) {
    Open_Sub(levels, level, i);
  } else if (levels.size() > level + 1) {
    Close_Levels_Below(levels, level + 1);
  }
}

// ---- Special characters -----------------------------------------------

const int CHAR_COUNT = ZEK_CHAR_TABLE_COLUMNS * ZEK_CHAR_TABLE_ROWS;

struct Char_Table {
  int x1, y1, x2, y2;
  int highlight; // index of the lit cell, -1 none
};

void Cell_Corner(const Char_Table &t, int index, int *x, int *y) {
  *x = t.x1 + ZEK_CHAR_TABLE_PAD + (index % ZEK_CHAR_TABLE_COLUMNS) * ZEK_CHAR_TABLE_CELL;
  *y = t.y1 + ZEK_CHAR_TABLE_PAD + (index / ZEK_CHAR_TABLE_COLUMNS) * ZEK_CHAR_TABLE_CELL;
}

int Cell_At(const Char_Table &t, int x, int y) {
  const int dx = x - t.x1 - ZEK_CHAR_TABLE_PAD, dy = y - t.y1 - ZEK_CHAR_TABLE_PAD;
  if (dx < 0 || dy < 0) return -1;
  const int column = dx / ZEK_CHAR_TABLE_CELL, row = dy / ZEK_CHAR_TABLE_CELL;
  if (column >= ZEK_CHAR_TABLE_COLUMNS || row >= ZEK_CHAR_TABLE_ROWS) return -1;
  return row * ZEK_CHAR_TABLE_COLUMNS + column;
}

void Draw_Cell(const Char_Table &t, int index) {
  int x, y;
  Cell_Corner(t, index, &x, &y);
  const int lit = index == t.highlight;
  const int x2 = x + ZEK_CHAR_TABLE_CELL, y2 = y + ZEK_CHAR_TABLE_CELL;
  Zek_Sheet_Fill(x, y, x2, y2, GRID_COLOUR);
  Zek_Sheet_Fill(x + 1, y + 1, x2 - 1, y2 - 1, lit ? MARK_COLOUR : 15);
  const char c[2] = {static_cast<char>(ZEK_CHAR_TABLE_FIRST + index), '\0'};
  const int dx = (ZEK_CHAR_TABLE_CELL + 1 - Zek_Sheet_Text_Width("X", ZEK_FONT_FIXED)) / 2 + 1;
  Zek_Sheet_Text(x + dx, y + 14, c, ZEK_FONT_FIXED, lit ? 15 : 0, x + 1, y + 1, x2 - 1, y2 - 1);
}

void Draw_Status(const Char_Table &t) {
  const int x1 = t.x1 + ZEK_CHAR_TABLE_PAD, x2 = t.x2 - ZEK_CHAR_TABLE_PAD;
  const int top = t.y2 - ZEK_CHAR_TABLE_STATUS - ZEK_CHAR_TABLE_PAD + 2;
  Zek_Sheet_Fill(x1, top, x2, t.y2 - 2, ZEK_ENV_WINDOW);
  if (t.highlight < 0) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d", ZEK_CHAR_TABLE_FIRST + t.highlight);
  Zek_Sheet_Text(x1 + 2, top + 14, text, ZEK_FONT_FIXED, ZEK_ENV_TEXT, x1, top, x2, t.y2 - 2);
}

void Draw_Char_Table(const Char_Table &t) {
  Draw_Raised_Box(t.x1, t.y1, t.x2, t.y2);
  for (int i = 0; i < CHAR_COUNT; i++) Draw_Cell(t, i);
  Draw_Status(t);
  pxFlsh();
}

void Light_Cell(Char_Table &t, int index) {
  if (index == t.highlight) return;
  const int old = t.highlight;
  t.highlight = index;
  if (old >= 0) Draw_Cell(t, old);
  if (index >= 0) Draw_Cell(t, index);
  Draw_Status(t);
  pxFlsh();
}

} // namespace

int Menue_Manager(int x, int y, const Menue_Entry *entries) {
  if (!Zek_Frame_Surface() || Entry_Count(entries) == 0) return 0;
  std::vector<Menu_Level> levels;
  Open_Level(levels, entries, x, y, -1, -1);

  const Menue_Entry *chosen = nullptr;
  int state = MENU_GOING;
  while (state == MENU_GOING) {
    ZekMessage message;
    const int kind = Next_Popup_Message(&message);
    if (kind == ZEK_MSG_NONE) break;
    if (kind == ZEK_MSG_MOUSE_MOVE) {
      Menu_Move(levels, message.x, message.y);
    } else if (kind == ZEK_MSG_LEFT_DOWN || kind == ZEK_MSG_RIGHT_DOWN) {
      const int d = Level_At(levels, message.x, message.y);
      if (d < 0) {
        state = MENU_DISMISSED;
      } else {
        const size_t level = static_cast<size_t>(d);
        const int i = Entry_At(levels[level], message.x, message.y);
        if (i >= 0) Set_Highlight(levels[level], i);
        state = Take_Entry(levels, level, i, &chosen);
      }
    } else if (kind == ZEK_MSG_KEY) {
      if (hitkey() == -1) continue;
      state = Menu_Key(levels, getkey(), &chosen);
    }
  }
  Close_Levels_Below(levels, 0);
  // The action runs after the menu has gone, so that it may open popups
  // of its own.
  if (state == MENU_CHOSEN && chosen && chosen->action) {
    chosen->action(chosen->key);
    return 1;
  }
  return 0;
}

int Get_UserSelected_SpecialCharacter(void) {
  if (!Zek_Frame_Surface()) return -1;
  Char_Table t{};
  // The pointer as the last message left it (the click that asked for the
  // table), not input still queued.
  int x = M_XPOS, y = M_YPOS;
  Place_Popup(&t, x, y, ZEK_CHAR_TABLE_WIDTH, ZEK_CHAR_TABLE_HEIGHT);
  Draw_Char_Table(t);

  int result = -1;
  for (;;) {
    ZekMessage message;
    const int kind = Next_Popup_Message(&message);
    if (kind == ZEK_MSG_NONE) break;
    if (kind == ZEK_MSG_MOUSE_MOVE) {
      const int i = Cell_At(t, message.x, message.y);
      if (i >= 0) Light_Cell(t, i);
    } else if (kind == ZEK_MSG_LEFT_DOWN || kind == ZEK_MSG_RIGHT_DOWN) {
      if (!Is_Inside(message.x, message.y, t.x1, t.y1, t.x2, t.y2)) break;
      const int i = Cell_At(t, message.x, message.y);
      if (i >= 0 && kind == ZEK_MSG_LEFT_DOWN) {
        result = ZEK_CHAR_TABLE_FIRST + i;
        break;
      }
    } else if (kind == ZEK_MSG_KEY) {
      if (hitkey() == -1) continue;
      const int key = getkey();
      if (key == ZEK_KEY_ESC) break;
      if (key == ZEK_KEY_ENTER && t.highlight >= 0) {
        result = ZEK_CHAR_TABLE_FIRST + t.highlight;
        break;
      }
      int i = t.highlight < 0 ? 0 : t.highlight;
      if (t.highlight >= 0) {
        if (key == ZEK_KEY_LEFT) i--;
        if (key == ZEK_KEY_RIGHT) i++;
        if (key == ZEK_KEY_UP) i -= ZEK_CHAR_TABLE_COLUMNS;
        if (key == ZEK_KEY_DOWN) i += ZEK_CHAR_TABLE_COLUMNS;
      }
      if (key == ZEK_KEY_LEFT || key == ZEK_KEY_RIGHT || key == ZEK_KEY_UP || key == ZEK_KEY_DOWN)
        Light_Cell(t, i < 0 ? 0 : (i >= CHAR_COUNT ? CHAR_COUNT - 1 : i));
    }
  }
  Restore_Screen_Rectangle(t.x1, t.y1, t.x2, t.y2);
  pxFlsh();
  return result;
}
