// Tile board of the main window: drawing the tiles, the hint box and the
// message loop that follows the mouse over the board.
#include "widgets/tileboard.h"

#include <chrono>
#include <cstring>

#include "platform/orvantwin/zekgui.h"

namespace {

// Four pictures of a toolbar tile in one column of "Buttons.bmp".
#define MAIN_TILE(x, column, command, hint)                                                        \
  { 42, 37, column, 51, column, 89, column, 127, column, 165, x, 6, 1, command, hint, nullptr }

Tile_Record Main_Tiles[8] = {
    MAIN_TILE(-10, 302, TILE_CMD_NATIONAL_ANNEX, "nationaler Anhang zum EC"),
    MAIN_TILE(45, 259, TILE_CMD_PRINT_SETTINGS, "Druckeinstellung"),
    MAIN_TILE(90, 216, TILE_CMD_PREVIEW, "Vorschau"),
    MAIN_TILE(135, 1, TILE_CMD_PRINT, "drucken"),
    MAIN_TILE(180, 44, TILE_CMD_PLOT, "plotten"),
    MAIN_TILE(225, 87, TILE_CMD_SAVE, "sichern"),
    MAIN_TILE(270, 130, TILE_CMD_HELP, "Hilfe"),
    MAIN_TILE(305, 173, TILE_CMD_END, "Ende")};

#undef MAIN_TILE

enum { HINT_FONT = ZEK_FONT_NORMAL };

// The hint box on the screen; the screen under it is kept while it shows.
struct Hint_Box {
  int x1, y1, x2, y2;
  int shown;
};
Hint_Box Hint = {0, 0, 0, 0, 0};

// Deadline of a nested board in seconds of the monotonic clock.
double Board_Deadline = 0.0;

// Seconds of wall time; processor time would stand still while the board
// waits for messages, so a deadline on it would never come.
double Clock_Seconds() {
  using namespace std::chrono;
  return static_cast<double>(
             duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count()) /
         1000.0;
}

int In_Board(const Tile_Board *board, int x, int y) {
  return x >= board->x && x <= board->right && y >= board->y && y <= board->bottom;
}

int Tile_Enabled(const Tile_Record *tile) {
  return tile->state > 0;
}

// The enabled tile that holds (x, y), or null.
Tile_Record *Tile_At(Tile_Board *board, int x, int y) {
  for (int i = 0; i < board->tile_count; i++) {
    Tile_Record *t = &board->tiles[i];
    const int left = board->x + t->x, top = board->y + t->y;
    if (Tile_Enabled(t) && x >= left && x <= left + t->width - 1 && y >= top &&
        y <= top + t->height - 1)
      return t;
  }
  return nullptr;
}

// Counts the lines of a hint and measures the widest one in the current font.
void Measure_Hint(const char *text, int *lines, int *widest) {
  *lines = 0;
  *widest = 0;
  const char *p = text;
  for (;;) {
    const char *end = std::strchr(p, '\n');
    const int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    int extent[2] = {0, 0};
    pxQTxX(p, n, 0, 0, extent, 0);
    if (extent[1] - extent[0] > *widest) *widest = extent[1] - extent[0];
    (*lines)++;
    if (!end) break;
    p = end + 1;
  }
}

void Show_Tile_Hint(const char *text, int mouse_x, int mouse_y) {
  if (!text || !*text || Hint.shown) return;
  Pop_RFont(HINT_FONT);
  int lines = 0, widest = 0;
  Measure_Hint(text, &lines, &widest);
  const int w = widest + 10, h = lines * RFONT_HEIGHT + 5;
  int x1 = mouse_x, y1 = mouse_y + 20;
  // Keep five pixels of the screen free to the right and below the box.
  if (x1 + w > NPIXEL_X - 5) x1 = NPIXEL_X - 5 - w;
  if (y1 + h > NPIXEL_Y - 5) y1 = NPIXEL_Y - 5 - h;
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  Hint = {x1, y1, x1 + w - 1, y1 + h - 1, 1};
  Save_Screen_Rectangle(Hint.x1, Hint.y1, Hint.x2, Hint.y2);
  pxFgc(WHITE_CI);
  pxRect(Hint.x1, Hint.y1, Hint.x2, Hint.y2);
  pxFgc(BLACK_CI);
  pxLine(Hint.x1, Hint.y1, Hint.x2, Hint.y1);
  pxLine(Hint.x1, Hint.y2, Hint.x2, Hint.y2);
  pxLine(Hint.x1, Hint.y1, Hint.x1, Hint.y2);
  pxLine(Hint.x2, Hint.y1, Hint.x2, Hint.y2);
  const char *p = text;
  for (int k = 1; k <= lines; k++) {
    const char *end = std::strchr(p, '\n');
    const int n = end ? static_cast<int>(end - p) : -1;
    pxText(Hint.x1 + 5, Hint.y1 + k * RFONT_HEIGHT, p, n);
    if (!end) break;
    p = end + 1;
  }
  Push_RFont();
  pxFlsh();
}

void Hide_Tile_Hint() {
  if (!Hint.shown) return;
  Restore_Screen_Rectangle(Hint.x1, Hint.y1, Hint.x2, Hint.y2);
  Hint.shown = 0;
  pxFlsh();
}

void Wait_Button_Release(ZekMessage *message) {
  while (M_LEFT) GetZekMessage(ZEK_MSG_BUTTON_UP | ZEK_MSG_MOUSE_MOVE, message);
}

// The panel of an open nested board; the screen under it is kept.
struct Panel {
  int x1, y1, x2, y2;
  int shown;
};
Panel Nested_Panel = {0, 0, 0, 0, 0};

void Panel_Edges(int x1, int y1, int x2, int y2) {
  pxFgc(Nearest_RGB_Color(158, 158, 158));
  pxLine(x1, y1, x2, y1);
  pxLine(x1, y1, x1, y2);
  pxFgc(GetZekColor(ZEK_ENV_EDGE_LIGHT));
  pxLine(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
  pxLine(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
  pxFgc(GetZekColor(ZEK_ENV_EDGE_DARK));
  pxLine(x1, y2, x2, y2);
  pxLine(x2, y1, x2, y2);
  pxFgc(GetZekColor(ZEK_ENV_EDGE_SHADOW));
  pxLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
  pxLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
}

// Saves the screen under the nested board's panel and lets it grow
// downward; 1 when this call opened it (one panel is open at a time).
int Open_Panel(Tile_Board *nested) {
  if (Nested_Panel.shown) return 0;
  Nested_Panel = {nested->x - 7, nested->y - 2, nested->right + 7, nested->bottom + 2, 1};
  Save_Screen_Rectangle(Nested_Panel.x1, Nested_Panel.y1, Nested_Panel.x2, Nested_Panel.y2);
  const int height = Nested_Panel.y2 - Nested_Panel.y1;
  for (int i = 1; i <= 4; i++) {
    const int bottom = Nested_Panel.y1 + height * i / 4;
    pxFgc(GetZekColor(ZEK_ENV_WINDOW));
    pxRect(Nested_Panel.x1, Nested_Panel.y1, Nested_Panel.x2, bottom);
    Panel_Edges(Nested_Panel.x1, Nested_Panel.y1, Nested_Panel.x2, bottom);
    pxFlsh();
    Wait_Seconds(0.05);
  }
  Draw_Tile_Board(nested);
  Start_Board_Timeout(1);
  return 1;
}

void Close_Panel() {
  if (!Nested_Panel.shown) return;
  Restore_Screen_Rectangle(Nested_Panel.x1, Nested_Panel.y1, Nested_Panel.x2, Nested_Panel.y2);
  Nested_Panel.shown = 0;
  pxFlsh();
}

enum { PANEL_BACK_ON_TILE = -1, PANEL_CLOSED = 0 };

// Follows the mouse after it has left a parent tile whose panel is open:
// the nested board runs while the mouse is on it. PANEL_BACK_ON_TILE when
// the mouse returns to the parent tile, PANEL_CLOSED once the panel has
// closed, else the command chosen on the nested board. A panel that the
// parent tile's click keeps open closes when the mouse is neither on the
// board nor on the panel, or on a press outside the nested board.
int Follow_Panel(Tile_Board *board, Tile_Record *tile, int kept_open, ZekMessage *message) {
  Tile_Board *nested = tile->nested;
  int last_y = M_YPOS, kind = ZEK_MSG_NONE;
  for (;;) {
    if (In_Board(nested, M_XPOS, M_YPOS)) {
      const int command = Run_Tile_Board(nested);
      if (command) {
        Close_Panel();
        return command;
      }
      last_y = M_YPOS;
      kind = ZEK_MSG_NONE;
    }
    if (Tile_At(board, M_XPOS, M_YPOS) == tile) return PANEL_BACK_ON_TILE;
    const int on_panel = M_XPOS >= Nested_Panel.x1 && M_XPOS <= Nested_Panel.x2 &&
                         M_YPOS >= Nested_Panel.y1 && M_YPOS <= Nested_Panel.y2;
    int close = 0;
    if (kept_open)
      close = kind == ZEK_MSG_LEFT_DOWN || (!on_panel && !In_Board(board, M_XPOS, M_YPOS));
    else
      close = M_YPOS < last_y || M_XPOS < nested->x - 7 || M_XPOS > nested->right + 7 ||
              Board_Timeout_Expired();
    if (close) {
      Close_Panel();
      return PANEL_CLOSED;
    }
    last_y = M_YPOS;
    kind = GetZekMessage(ZEK_MASK_TILE_BOARD, message);
  }
}

} // namespace

Tile_Board Main_Tile_Board = {8, 0, 0, 0, 0, "Buttons.bmp", Main_Tiles, 0};

void Draw_Tile(int x, int y, const Tile_Record *tile, const Tile_Board *board, int state) {
  int sx = tile->normal_x, sy = tile->normal_y;
  if (!Tile_Enabled(tile) || state == TILE_DRAW_DISABLED) {
    sx = tile->disabled_x;
    sy = tile->disabled_y;
  } else if (state == TILE_DRAW_PRESSED) {
    sx = tile->pressed_x;
    sy = tile->pressed_y;
  } else if (state == TILE_DRAW_HIGHLIGHTED) {
    sx = tile->highlighted_x;
    sy = tile->highlighted_y;
  }
  const int tx = x + tile->x, ty = y + tile->y;
  const int tx2 = tx + tile->width - 1, ty2 = ty + tile->height - 1;
  if (Tile_Background_Fill) {
    pxFgc(GetZekColor(ZEK_ENV_WINDOW));
    pxRect(tx, ty, tx2, ty2);
  }
  pxDrawPartialTransparentDIB(board->bitmap_file, sx, sy, sx + tile->width - 1,
                              sy + tile->height - 1, tx, ty, tx2, ty2, ZEK_DIB_STRETCH, -1, 192,
                              192, 192);
}

int Tile_Background_Fill = 1;

int Set_Tile_Background_Fill(int flag) {
  Tile_Background_Fill = flag;
  return flag;
}

void Draw_Tile_Normal(int x, int y, const Tile_Record *tile, const Tile_Board *board) {
  Draw_Tile(x, y, tile, board, TILE_DRAW_NORMAL);
}

void Draw_Tile_Board(const Tile_Board *board) {
  for (int i = 0; i < board->tile_count; i++)
    Draw_Tile_Normal(board->x, board->y, &board->tiles[i], board);
  pxFlsh();
}

void Start_Board_Timeout(double seconds) {
  Board_Deadline = Clock_Seconds() + seconds;
}

int Board_Timeout_Expired(void) {
  return Clock_Seconds() >= Board_Deadline ? 1 : 0;
}

int Run_Tile_Board(Tile_Board *board) {
  const int kept_timer = ZekSetTimer(1);
  ZekMessage message;
  InitZekMessage(&message);
  int result = 0, opened_panel = 0;
  // The caller's sheet may have taken the press that reached the board
  // (a click on a tile with no move on the board before it): that press is
  // the click of the tile under it.
  int pressed_on_entry = M_LEFT;
  // A new size of the frame moves the board: it ends, so that the caller
  // lays the window out anew.
  const int frame_width = NPIXEL_X, frame_height = NPIXEL_Y;
  auto resized = [&] { return NPIXEL_X != frame_width || NPIXEL_Y != frame_height; };
  // The wait ends on a change of the frame too; after such a message the
  // next wait leaves it out, since a stop request would answer it at once.
  int frame = ZEK_MSG_FRAME;
  auto wait = [&] {
    const int kind = GetZekMessage(ZEK_MASK_TILE_BOARD | frame, &message);
    frame = kind == ZEK_MSG_FRAME ? 0 : ZEK_MSG_FRAME;
    return kind;
  };
  for (;;) {
    if (resized()) break;
    if (!In_Board(board, M_XPOS, M_YPOS)) {
      Wait_Button_Release(&message);
      break;
    }
    Tile_Record *tile = Tile_At(board, M_XPOS, M_YPOS);
    const int entry_click = pressed_on_entry && tile && !tile->nested;
    pressed_on_entry = 0;
    if (!tile) {
      wait();
      continue;
    }
    Draw_Tile(board->x, board->y, tile, board, TILE_DRAW_HIGHLIGHTED);
    pxFlsh();
    if (tile->nested && Open_Panel(tile->nested)) opened_panel = 1;
    int last_x = M_XPOS, last_y = M_YPOS, selected = 0, kept_open = 0;
    if (entry_click) {
      Draw_Tile(board->x, board->y, tile, board, TILE_DRAW_PRESSED);
      pxFlsh();
      selected = 1;
      result = tile->command;
    }
    while (!selected) {
      const int kind = wait();
      if (resized()) break;
      if (Tile_At(board, M_XPOS, M_YPOS) != tile) {
        if (!tile->nested || !opened_panel || !Nested_Panel.shown) break;
        Hide_Tile_Hint();
        Draw_Tile_Normal(board->x, board->y, tile, board);
        const int panel = Follow_Panel(board, tile, kept_open, &message);
        if (panel == PANEL_BACK_ON_TILE) {
          Draw_Tile(board->x, board->y, tile, board, TILE_DRAW_HIGHLIGHTED);
          pxFlsh();
          last_x = M_XPOS;
          last_y = M_YPOS;
          continue;
        }
        result = panel;
        break;
      }
      if (kind == ZEK_MSG_LEFT_DOWN) {
        Hide_Tile_Hint();
        Draw_Tile(board->x, board->y, tile, board, TILE_DRAW_PRESSED);
        pxFlsh();
        if (tile->nested) {
          // A click keeps the panel open; the tile itself chooses nothing.
          Wait_Button_Release(&message);
          kept_open = 1;
          Draw_Tile(board->x, board->y, tile, board, TILE_DRAW_HIGHLIGHTED);
          pxFlsh();
          continue;
        }
        selected = 1;
        result = tile->command;
        break;
      }
      if (M_XPOS == last_x && M_YPOS == last_y) Show_Tile_Hint(tile->hint, M_XPOS, M_YPOS);
      last_x = M_XPOS;
      last_y = M_YPOS;
    }
    Hide_Tile_Hint();
    if (selected) Wait_Button_Release(&message);
    if (!resized()) Draw_Tile_Normal(board->x, board->y, tile, board);
    pxFlsh();
    if (selected || result) break;
  }
  Hide_Tile_Hint();
  if (opened_panel) Close_Panel();
  ZekSetTimer(kept_timer);
  return result;
}
