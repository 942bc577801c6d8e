// Where the main window and the shell's dialogs put their elements on a
// 1024 x 768 frame, from the layout the main window builds (toolbar board
// at NPIXEL_X - 356, tiles 42 x 37 at y 6 of the board, tabs of 70 px from
// x 4 every 71 px in the row from y 6) and the dialogs' own rules (centred
// on the screen at their first opening, buttons 28 px above the bottom),
// and the event-script lines that click them.
#ifndef TESTS_SHELL_MAIN_MAIN_WINDOW_LAYOUT_H
#define TESTS_SHELL_MAIN_MAIN_WINDOW_LAYOUT_H

#include <string>

#include "shell/main/main_window.h"

namespace main_window_layout {

const int Screen_Width = 1024, Screen_Height = 768;

struct Point {
  int x, y;
};

inline std::string Click(Point p) {
  return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// The middle of a toolbar tile (on a frame screen_width wide). The help
// and end tiles overlap by 7 px; their middles lie outside the overlap.
inline Point Tile(int command, int screen_width = Screen_Width) {
  int x = 0;
  switch (command) {
  case TOOLBAR_ANNEX:
    x = -10;
    break;
  case TOOLBAR_PRINT_SETTINGS:
    x = 45;
    break;
  case TOOLBAR_PREVIEW:
    x = 90;
    break;
  case TOOLBAR_PRINT:
    x = 135;
    break;
  case TOOLBAR_PLOT:
    x = 180;
    break;
  case TOOLBAR_SAVE:
    x = 225;
    break;
  case TOOLBAR_HELP:
    x = 270;
    break;
  case TOOLBAR_END:
    x = 305;
    break;
  }
  int left = screen_width - 356 + x;
  // The annex tile begins left of the board: its part on the board.
  if (left < screen_width - 356) left = screen_width - 356;
  return {left + 21, 3 + 6 + 18};
}

// A toolbar command: the pointer onto the board (its escape area reports
// the move), then the click on the tile.
inline std::string Command(int command, int screen_width = Screen_Width) {
  const Point p = Tile(command, screen_width);
  return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n" + Click(p);
}

// The middle of the tab at position index (0 the leftmost).
inline Point Tab(int index) {
  return {4 + 71 * index + 35, 30};
}

// A modal dialog of the shell: its rectangle and the points of its buttons
// (cancel at x1 + 30, OK at x2 - 50, both 28 px above y2, 32 x 21 px) and
// of its view area, which starts at (x1 + 10, y1 + 40).
struct Dialog {
  int x1, y1, x2, y2;
  Point Cancel() const { return {x1 + 30 + 10, y2 - 28 + 10}; }
  Point Ok() const { return {x2 - 50 + 10, y2 - 28 + 10}; }
  // The label of a radio button or check box at (x, y) of the view area.
  Point Label(int x, int y) const { return {x1 + 10 + x + 10, y1 + 40 + y - 4}; }
};

// "BEARBEITUNG BEENDEN": 260 px wide, 155 high with its top 77 px above the
// centre (of the screen where it first opens); 195 high and 97 above for
// application 166.
inline Dialog End_Dialog(bool three_choices, int screen_width = Screen_Width,
                         int screen_height = Screen_Height) {
  const int width = 280 - 40 + 20, height = three_choices ? 195 : 155;
  const int x1 = screen_width / 2 - width / 2;
  const int y1 = screen_height / 2 - (three_choices ? 97 : 77);
  return {x1, y1, x1 + width - 1, y1 + height - 1};
}
// Its choices, as the dialog adds them.
const Point End_Without_Save = {40, 56};
const Point End_Save_No_Calc_166 = {40, 68};
const Point End_Without_Save_166 = {40, 98};

// The question before a list of many combinations: asked 390 px wide, its
// text area widens to its widest line, the fourth, 20 px in and 10 px beyond.
const int Many_Combinations_Width = 407;

// The question dialog of kind 1 with its text area width x height.
inline Dialog Question_Dialog(int width, int height) {
  const int w = width + 20, h = height + 85;
  const int x1 = Screen_Width / 2 - w / 2, y1 = Screen_Height / 2 - h / 2;
  return {x1, y1, x1 + w - 1, y1 + h - 1};
}

// "Ende", then "speichern und beenden" (preset) with OK.
inline std::string End_And_Save() {
  return Command(TOOLBAR_END) + Click(End_Dialog(false).Ok());
}
// "Ende", then "beenden ohne zu speichern" with OK (on a screen of that size
// where the end dialog opens for the first time).
inline std::string End_Without_Saving(int screen_width = Screen_Width,
                                      int screen_height = Screen_Height) {
  const Dialog d = End_Dialog(false, screen_width, screen_height);
  return Command(TOOLBAR_END, screen_width) +
         Click(d.Label(End_Without_Save.x, End_Without_Save.y)) + Click(d.Ok());
}

} // namespace main_window_layout

#endif
