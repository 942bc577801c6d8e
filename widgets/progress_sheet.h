// A progress sheet with up to five labelled bars that show a count against a
// maximum, and a wait notice: the message window with a busy animation and
// one status line under it. One sheet and one notice at a time.
#ifndef WIDGETS_PROGRESS_SHEET_H
#define WIDGETS_PROGRESS_SHEET_H

enum {
  PROGRESS_SHEET_BARS = 5,
  PROGRESS_TITLE_SIZE = 100,
  PROGRESS_LABEL_SIZE = 200,
  PROGRESS_BAR_TEXT_SIZE = 100,
  WAIT_NOTICE_TEXT_SIZE = 256,
  // Kind of a bar whose maximum is an upper bound ("%d von maximal %d").
  PROGRESS_KIND_UPPER_BOUND = 1
};

struct Progress_Bar_Description {
  char label[PROGRESS_LABEL_SIZE];
  int maximum; // 0 or less: the bar is inactive
  int kind;
};

// Filled by the caller before opening; it must live while the sheet is open.
struct Progress_Description {
  char title[PROGRESS_TITLE_SIZE];
  char second_text[PROGRESS_TITLE_SIZE]; // not shown
  int width;                             // pixels; -1: the least width
  int bar_count;                         // 1 .. 5
  Progress_Bar_Description bars[PROGRESS_SHEET_BARS];
};

// While the display is off, opening, drawing and closing show nothing.
void Switch_Progress_Display_On(void);
void Switch_Progress_Display_Off(void);

// Empties the texts and every bar, width -1. A bar count outside 1 .. 5 is
// stored limited to that range and answered with 1; else 0.
int Init_Progress_Description(Progress_Description *description, int bar_count);
// Opens the sheet centred where the last one was (first: the screen centre);
// the bars show from the first update. A sheet still open is closed first.
// 1 when opened; 0 with the display off, without a description or with a
// bar count outside 1 .. 5.
int Open_Progress_Sheet(Progress_Description *description);
int Is_Progress_Sheet_Open(void);
void Close_Progress_Sheet(void);
void Draw_Progress_Sheet(void);

// Bar numbers outside 0 .. 4 are ignored. The setters redraw an open sheet.
void Set_Progress_Bar_Text(int bar, const char *text);
// Sets the maximum and the value 0.
void Set_Progress_Bar_Maximum(int bar, int maximum);
// Value + 1 while the maximum is above 0.
void Step_Progress_Bar(int bar);
void Step_Progress_Bar_With_Text(int bar, const char *text);
// Sets the value while the maximum is above 0.
void Set_Progress_Bar_Value(int bar, int value);
// -1 for a number outside 0 .. 4.
int Get_Progress_Bar_Value(int bar);
// Value 0, maximum -1.
void Switch_Progress_Bar_Off(int bar);

// The frame of the open sheet in screen pixels; 0 when none is shown.
int Get_Progress_Sheet_Frame(int *x1, int *y1, int *x2, int *y2);
// The view area of the open sheet, -1 when none.
int Get_Progress_Sheet_View_Area(void);

// Opens the notice when it is not shown and writes the status line.
void Show_Wait_Notice(const char *status);
// While messages are on: the formatted status (at most 255 characters).
void Show_Wait_Notice_Formatted(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The same, only while the notice is shown.
void Update_Wait_Notice(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Is_Wait_Notice_Shown(void);
// Stops the busy animation and removes the notice.
void Close_Wait_Notice(void);

#endif
