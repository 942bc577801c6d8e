// Tile board: the toolbar of the main window, a row of picture tiles cut
// from one bitmap and drawn straight onto the screen. Run_Tile_Board takes
// over the message loop while the mouse is on the board: it highlights the
// tile under the mouse, shows its hint when the mouse rests and returns the
// command of a clicked tile.
#pragma once

struct Tile_Board;

struct Tile_Record {
  int width;
  int height;
  // Source positions in the bitmap of the four pictures.
  int normal_x;
  int normal_y;
  int highlighted_x;
  int highlighted_y;
  int disabled_x;
  int disabled_y;
  int pressed_x;
  int pressed_y;
  // Position relative to the board's origin.
  int x;
  int y;
  int state;        // above 0 enabled, 0 or below disabled
  int command;      // returned when the tile is clicked
  const char *hint; // may be null; lines separated by '\n'
  Tile_Board *nested;
};

struct Tile_Board {
  int tile_count;
  int x; // origin on the screen
  int y;
  int right; // the mouse region is x .. right, y .. bottom
  int bottom;
  const char *bitmap_file;
  Tile_Record *tiles;
  int spare;
};

// States of Draw_Tile.
enum {
  TILE_DRAW_NORMAL = 1,
  TILE_DRAW_HIGHLIGHTED = 2,
  TILE_DRAW_DISABLED = 3,
  TILE_DRAW_PRESSED = 4
};

// Commands of the main window's toolbar.
enum {
  TILE_CMD_PRINT_SETTINGS = 1,
  TILE_CMD_PREVIEW = 2,
  TILE_CMD_PRINT = 3,
  TILE_CMD_PLOT = 4,
  TILE_CMD_SAVE = 5,
  TILE_CMD_HELP = 6,
  TILE_CMD_END = 7,
  TILE_CMD_NATIONAL_ANNEX = 8
};

// The main window's toolbar: 8 tiles from "Buttons.bmp". The shell sets
// its origin and bounds from the screen size.
extern Tile_Board Main_Tile_Board;

void Draw_Tile_Board(const Tile_Board *board);
// One tile at the board origin (x, y) plus the tile's position in the look
// of state (TILE_DRAW_*); a disabled tile always shows its disabled picture.
void Draw_Tile(int x, int y, const Tile_Record *tile, const Tile_Board *board, int state);
void Draw_Tile_Normal(int x, int y, const Tile_Record *tile, const Tile_Board *board);

// The command of the clicked tile, or 0 when the mouse left the board
// without a click. The library's timer has its old value on return.
int Run_Tile_Board(Tile_Board *board);

// While non-zero (1 at start), each tile's rectangle is filled with the
// window colour before its picture is drawn.
extern int Tile_Background_Fill;
// Stores the flag and returns it.
int Set_Tile_Background_Fill(int flag);

// Deadline of a nested board, in seconds from now.
void Start_Board_Timeout(double seconds);
// 1 once the deadline has come, else 0.
int Board_Timeout_Expired(void);
