// Inside our GUI library: the frame buffer that every px call draws into,
// and the back end that shows it and delivers the user's input (headless,
// driven by an event script, or an X11 window). Not for the program.
#ifndef ORVANTWIN_ZEKFRAME_H
#define ORVANTWIN_ZEKFRAME_H

#include <cairo.h>

#include <cstddef>
#include <string>

#include "platform/orvantwin/zekgui.h"

// ---- Frame buffer --------------------------------------------------------
// One RGB image surface (CAIRO_FORMAT_RGB24) of NPIXEL_X x NPIXEL_Y pixels.
int Zek_Frame_Create(int width, int height);
void Zek_Frame_Destroy(void);
// Null before Init_Grafik_Mode and after Exit_Grafik_Mode.
cairo_surface_t *Zek_Frame_Surface(void);
// Resizes the frame (keeping what fits, the pixels it gains in the window
// colour) after the window changed size.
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
  // When the user made it: the headless back end gives the time of its
  // script (what its waits add up to, timed 1); a back end that knows when
  // the event happened gives its own clock in server_time, which the queue
  // turns into the library's clock (timed 1).
  long time_ms;
  int timed;
  int has_server_time;
  unsigned long server_time; // milliseconds of the back end's own clock
  long sequence;             // order of arrival, given by the queue
  long origin;               // headless: 1 + the script item it came from; else 0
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
// environment variable ZEK_EVENT_SCRIPT (or Zek_Load_Event_Script). The
// back end takes the variable out of the environment when it reads it, so
// that the programs the process starts do not play the script too.
const Zek_Backend *Zek_Headless_Backend(void);
// The X11 back end; null when DISPLAY cannot be opened or has no visual
// the frame can be shown in (Zek_X11_Failure then says why).
const Zek_Backend *Zek_X11_Backend(void);
// The display named and the cause, when the last look at DISPLAY found no
// usable display; else empty.
const char *Zek_X11_Failure(void);

// ---- Placement of the frame window -----------------------------------------
// A rectangle of the screen: its top left pixel and its size.
struct Zek_Screen_Rect {
  int x, y, width, height;
};
// Where a frame opens within area (the room a window may take):
// - at its stored place, made to fit the area (cut to its size, moved in);
// - else, with the window of the program that started it (starter, with
//   its decoration, whose top starter_title rows are its title bar), beside
//   that window: to its right, as high as it (at least 320), as wide as the
//   room there (at most half the area) when the room is 380 or more; else on
//   the right half of the area, or the left half when the starter begins in
//   the right half, below the top 56 pixels of the starter's client area
//   that the half covers (its tool bar and tabs stay free) when 320 rows are
//   left there;
// - else the whole area.
// With a starter the place is that of the new window with its decoration.
Zek_Screen_Rect Zek_Frame_Placement(const Zek_Screen_Rect &area, const Zek_Screen_Rect *stored,
                                    const Zek_Screen_Rect *starter, int starter_title = 0);
// The user setting that holds the stored place of this program's frame
// ("x y width height" of its client area): one per program file and
// application number, since both programs run under the same number.
std::string Zek_Frame_Place_Setting(void);
// The name of this program's file ("trelix", "scenex": a link that started it
// is followed), as the window's class and its settings take it.
std::string Zek_Program_Name(void);
// The room for a window on the X11 display (opened when it is not): the
// work area that a window manager publishes for the current desktop
// (_NET_WORKAREA with _NET_CURRENT_DESKTOP, cut to the screen), else the
// whole screen. 0 when the display cannot be opened.
int Zek_X11_Work_Area(Zek_Screen_Rect *area);
// How the back end's next open puts its window (its size is open's):
enum {
  // (x, y) is the corner of the client area: a place the user left it at;
  ZEK_PLACE_CLIENT = 0,
  // the window takes the work area at (x, y): under a window manager it
  // opens maximised and its decoration comes off its size;
  ZEK_PLACE_FILL = 1,
  // (x, y) and the size are those of the window with its decoration (the
  // window manager's frame), which comes off the client area.
  ZEK_PLACE_FRAME = 2
};
// quiet: the window does not take the keyboard as it opens (the window of
// the program that started it keeps it).
void Zek_X11_Set_Placement(int x, int y, int placement, int quiet);
// The client area of the open window on the screen, with the size that
// the back end gave it last or was told last; 0 when there is none.
int Zek_X11_Frame_Place(Zek_Screen_Rect *place);
// The client area of the top-level window of another process (its
// _NET_WM_PID) on the screen; 0 when it shows none. frame, when not null,
// gets that window with the decoration a window manager put around it
// (the client area again without one).
int Zek_X11_Process_Window(long process, Zek_Screen_Rect *place, Zek_Screen_Rect *frame = nullptr);
// Raises the open window above the others (asks the window manager, when
// one runs, to activate it).
void Zek_X11_Raise_Frame(void);
// The frame comes to the front of the other windows on the display; a
// dialog or a box over the program's sheet does so as it opens, so that
// no other program's window hides it. Nothing without a display.
void Zek_Frame_To_Front(void);
// The display is gone (its connection broke, or another client destroyed
// the window): the frame falls back to the invisible one and the process
// ends through Zek_Forced_Close. Called by the back end.
[[noreturn]] void Zek_Frame_Lost(void);
// The end that cannot be refused: the frame's close callback runs once with
// Zek_Close_Is_Forced set (it cleans up without asking), then the process
// ends with exit status 0. A wait for input while it runs ends the process
// at once.
[[noreturn]] void Zek_Forced_Close(void);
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
//   answer yes|no       the answer of a yes/no message box that the event
//                       before it opens (the line of events last above it;
//                       above every event: a box before the first event);
//                       several answers go to its boxes in turn
//   file "NAME"|cancel  the answer of the next file dialog (ZekGetFileNameEx)
//   png FILE            write the frame as a PNG file (after what came before)
//   wait MS             let MS milliseconds of library time pass (timer ticks);
//                       the lines between two waits happen at once, so two
//                       clicks on one spot without "wait 500" between them
//                       are a double click
//   busy MS             the program works MS milliseconds on what the events
//                       before asked (a dialog or a list closing): the lines
//                       that follow until waits of MS milliseconds have
//                       passed are made while it works; without it the
//                       program is ready for input at once
//   resize W H          the user gives the frame the size W x H, held to the
//                       limits of ZekSetMinMaxSize when it is played
//   wait-file PATH [gone] SECONDS
//                       real time passes while the program waits, until
//                       something stands at PATH (with "gone": until nothing
//                       does), at most SECONDS (1-3600); after that the wait
//                       is reported on standard error and the script goes on
//   close               the user closes the frame
// Every event carries the time of its line in the script (what the waits
// before it add up to), so that the library's timed rules hold for it: the
// interval of a click series and the presses made while a dialog closes
// (after a "busy"), which reach nothing.
// A line that cannot be read is reported on standard error with its line
// number ("event script LINE: ...") and skipped; so is an answer that no
// box took before the program took the next event (or ended), and a box
// that found no answer after the event before it, which then takes what
// the program queued or its preset. When the script has ended, the next
// wait for input gets ZEK_RAW_CLOSE; the answers after the last event are
// for the boxes after it, the question of that close too, and once they
// are used up a box takes its preset unreported.
int Zek_Load_Event_Script(const char *path);
// Script text given directly (tests); the same syntax.
int Zek_Load_Event_Script_Text(const char *text);
// The next "answer" of the script for a message box that opens now: 1 yes,
// 0 no, -1 none after the event the program took last.
int Zek_Script_Answer(void);
// The program has taken an event of the script (its origin); the answers
// of the lines before it that no box took are reported and go.
void Zek_Script_Event_Taken(long origin);
// The script time at which the program, waiting for input now, is ready
// for it: the time of the script so far, or the end of a "busy" after it.
long Zek_Script_Ready_Ms(void);
// The next "file" step for a file dialog: 1 and the name, 0 for a cancel,
// -1 when none is queued before the next input event (name then empty).
int Zek_Script_File_Answer(std::string *name);
// What the program asked of the file dialog last (InitZekGetFileNameEx and
// ZekGetFileNameEx); for tests. The start folder as given and as the
// dialog opens it on this system.
struct Zek_File_Dialog_Request {
  std::string title;
  std::string start_folder;
  std::string folder;
  std::string filter;
  int flags; // -1 before the first ZekGetFileNameEx
  int calls; // ZekGetFileNameEx calls so far
};
const Zek_File_Dialog_Request *Zek_Last_File_Dialog_Request(void);

// ---- Frame window, clock and input state (zekwindow, zekevent, zekscript) --
// 1 between Init_Grafik_Mode and Exit_Grafik_Mode.
int Zek_Graphics_Mode(void);
// Shape for the back end's set_cursor that hides the pointer (msVisi (-1)).
enum { ZEK_CURSOR_HIDDEN = -1 };
// The frame's callbacks as ZekSetCloseFct and ZekSetSizeFct installed them.
Zek_Close_Function Zek_Frame_Close_Function(void);
Zek_Size_Function Zek_Frame_Size_Function(void);
// The user gave the frame a new size (the back end's resize): the frame
// follows it at once, and the program's size callback hears of it while no
// sheet lies over the program's first one, else once those have closed, so
// that a dialog or a box never loses its sheet to a new layout.
void Zek_Frame_Size_Changed(int width, int height);
// Hands a new size held back for the sheets over the first to the size
// callback once none is left (the sheet code calls it as a sheet goes).
void Zek_Frame_Deliver_Size(void);
// The limits of ZekSetMinMaxSize (0: none); outputs may be null.
void Zek_Frame_Size_Limits(int *min_width, int *min_height, int *max_width, int *max_height);
// A code page 1252 title as UTF-8, cut at a character boundary to size - 1.
void Zek_Frame_Title_UTF8(const char *cp1252, char *out, size_t size);
// Services of a back end that sees the windows of other programs (X11): a
// top-level window whose title (code page 1252) begins with n characters of
// title (an opaque non-null token), and raising the window of a process
// (ShowZekProcessWindow's how; 1 done). Null removes them.
typedef void *(*Zek_Find_Window_Function)(const char *title, int n);
typedef int (*Zek_Raise_Window_Function)(long process, int how);
void Zek_Set_Window_Services(Zek_Find_Window_Function find, Zek_Raise_Window_Function raise);
// Writes a user setting into ZekUser.ini (the file ZekGetUserString reads);
// 1 on success.
int Zek_Set_User_String(const char *name, const char *value);

// The library's clock in milliseconds: real time plus what Zek_Clock_Advance
// added (the event script's "wait" lines).
long Zek_Clock_Ms(void);
void Zek_Clock_Advance(long ms);
// Stop state of the key handling: 1 makes getkeymask report
// ZEK_KEYMASK_STOP and GetZekMessage return ZEK_MSG_FRAME at once for a mask
// with that bit, until it is set back to 0.
void Zek_Set_Stop_State(int on);
// Forgets pending input (keys, queued events, held buttons, wheel notches
// and the stop state); loading an event script does it.
void Zek_Reset_Input(void);
// 1 once a wait of the headless back end has found its script at the end
// (and was given ZEK_RAW_CLOSE for it).
int Zek_Script_Ended(void);

#endif
