// A box over a saved piece of the screen, and up to six stacked progress
// bars, each optionally in a box of its own.
#pragma once

struct Screen_Rect {
  int x1, y1, x2, y2;
};

enum { PROGRESS_BAR_LEVELS = 6 };

struct Progress_Bar {
  int in_use;
  int x, y, width;
  int with_box;
  int drawn;       // length drawn, pixels
  double delay;    // seconds waited after each change
  Screen_Rect box; // the screen kept under the bar's box
};

extern Screen_Rect Screen_Box_Rect;
extern Progress_Bar Progress_Bars[PROGRESS_BAR_LEVELS];

// Keeps the screen under the rectangle and fills it with the window colour.
void Open_Screen_Box(int x1, int y1, int x2, int y2);
// Puts back the screen kept by Open_Screen_Box.
void Close_Screen_Box(void);

// The first free level with an empty bar of width pixels at (x, y); -1
// when all six are in use.
int Open_Progress_Bar(int x, int y, int width, int with_box);
// Shows the fraction (limited to 0 .. 1) of the bar.
void Set_Progress_Bar(int level, double fraction);
void Set_Progress_Bar_Delay(int level, double seconds);
void Close_Progress_Bar(int level);
