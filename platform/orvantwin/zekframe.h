// Inside our GUI library: the frame buffer that every px call draws into,
// and the back end that shows it and delivers the user's input (headless,
// driven by an event script, or an X11 window). Not for the program.
#ifndef ORVANTWIN_ZEKFRAME_H
#define ORVANTWIN_ZEKFRAME_H

#include <cairo.h>

#include <string>

// ---- Frame buffer --------------------------------------------------------
// One RGB image surface (CAIRO_FORMAT_RGB24) of NPIXEL_X x NPIXEL_Y pixels.
int Zek_Frame_Create(int width, int height);
void Zek_Frame_Destroy(void);
// Null before Init_Grafik_Mode and after Exit_Grafik_Mode.
cairo_surface_t *Zek_Frame_Surface(void);
// Resizes the frame (keeping what fits) after the window changed size.
int Zek_Frame_Resize(int width, int height);
// Marks a changed rectangle; pxFlsh and the event wait show the changed
// region through the back end.
void Zek_Frame_Damage(int x1, int y1, int x2, int y2);
// Shows the changed region now (what pxFlsh does).
void Zek_Frame_Present(void);
// Writes the frame as a PNG file; 1 on success.
int Zek_Frame_Write_PNG(const char *path);
// The pixel at (x, y) as 0xRRGGBB; -1 outside the frame. For tests.
long Zek_Frame_Pixel(int x, int y);

// ---- Raw input -------------------------------------------------------------
enum Zek_Raw_Kind {
  ZEK_RAW_NONE = 0,
  ZEK_RAW_MOVE,    // pointer moved to (x, y)
  ZEK_RAW_PRESS,   // button (1 left, 2 right, 4 middle) pressed at (x, y)
  ZEK_RAW_RELEASE, // button released at (x, y)
  ZEK_RAW_WHEEL,   // wheel turned by notches (positive away from the user) at (x, y)
  ZEK_RAW_KEY,     // key code (character, or 256 + scan code)
  ZEK_RAW_CLOSE,   // the user closes the frame (or the event script has ended)
  ZEK_RAW_RESIZE,  // the frame has the new size width x height
  ZEK_RAW_EXPOSE   // part of the window needs showing again
};
struct Zek_Raw_Event {
  int kind;
  int x, y;
  int button;
  int key;
  int notches;
  int width, height;
};

// ---- Back ends -------------------------------------------------------------
struct Zek_Backend {
  const char *name;
  // Opens the window (or nothing, headless) for a frame of that size.
  int (*open)(int width, int height);
  void (*close)(void);
  // Shows the rectangle of the frame buffer.
  void (*present)(int x1, int y1, int x2, int y2);
  // Next input; waits at most timeout_ms (0 polls, -1 waits). 1 an event,
  // 0 none within the time.
  int (*next_event)(Zek_Raw_Event *event, int timeout_ms);
  void (*set_title)(const char *utf8);
  void (*set_cursor)(int shape);
  void (*warp_pointer)(int x, int y);
};
// The headless back end: input from the event script named by the
// environment variable ZEK_EVENT_SCRIPT (or Zek_Load_Event_Script).
const Zek_Backend *Zek_Headless_Backend(void);
// The X11 back end; null when DISPLAY cannot be opened.
const Zek_Backend *Zek_X11_Backend(void);
// The back end in use (the X11 one when DISPLAY is set and can be opened,
// else the headless one); chosen at the first use.
const Zek_Backend *Zek_Active_Backend(void);
// Forces a back end (tests); null returns to the automatic choice.
void Zek_Select_Backend(const Zek_Backend *backend);

// ---- Event script of the headless back end ----------------------------------
// One event a line; blank lines and lines starting with '#' are skipped:
//   move X Y            pointer to (X, Y)
//   click X Y [right]   press and release (left unless "right")
//   press X Y [right]   / release X Y [right]
//   drag X1 Y1 X2 Y2    press at 1, move to 2, release there
//   wheel N [X Y]       wheel notches (positive away from the user)
//   key NAME|CODE       one key: a code, a character in quotes ('a'), or a
//                       name: Enter Esc Tab Backspace Delete Home End Up
//                       Down Left Right PgUp PgDn F1..F10 Ctrl+A..Ctrl+Z
//   text "..."          each character typed as a key (UTF-8 in the file,
//                       code page 850 to the program)
//   answer yes|no       the answer of the next yes/no message box
//   png FILE            write the frame as a PNG file (after what came before)
//   wait MS             let MS milliseconds of library time pass (timer ticks)
//   close               the user closes the frame
// A line that cannot be read is reported on standard error with its line
// number ("event script LINE: ...") and skipped. When the script has
// ended, the next wait for input gets ZEK_RAW_CLOSE.
int Zek_Load_Event_Script(const char *path);
// Script text given directly (tests); the same syntax.
int Zek_Load_Event_Script_Text(const char *text);
// The next "answer" of the script for a message box: 1 yes, 0 no, -1 none
// queued before the next input event.
int Zek_Script_Answer(void);

#endif
