// Our stand-in for the environment's GUI library, display side: the frame
// window, the px pixel graphics on an RGBA frame buffer, colours, RFont
// fonts, bitmaps, saved screen rectangles, prop sheets with their registers,
// buttons, escape areas, scrollable areas and fields, short edits, menus,
// mouse, keys and messages, help, clipboard, directory search and the few
// remaining services of the library. The display-free part
// (environment, identity, print table, message boxes, sleep, processes)
// is declared in orvantwin.h.
//
// Conventions of every call below:
// - Coordinates are int pixels of the drawing surface (the "screen", as
//   large as the frame window: NPIXEL_X x NPIXEL_Y), x to the right, y
//   downward, (0, 0) the top left pixel. Rectangles name two corners,
//   both inclusive, in any order.
// - Texts are code page 850 bytes, except the frame title (code page 1252).
//   A text length n below 0 means the whole text up to its terminator.
// - A colour is an int colour value (see Colours); a negative value that is
//   not an environment code draws nothing where a caller tests for it.
// - Elements of a prop sheet (buttons, areas, sliders, fields, register
//   members) are int handles above 0; 0 means none or failure. A handle is
//   valid until its sheet is undefined.
// - Element positions are screen positions at the time the sheet is
//   defined. When the user drags a sheet, its elements and its pixels move
//   with it; the displacement tells the caller how far.
// - Callbacks are plain function pointers; the library calls them on the
//   program's thread, from inside Edit_Prop_Sheet or GetZekMessage.
// - Without a display (no DISPLAY set) the same calls run on an invisible
//   frame buffer whose mouse and key events come from the event script.
#ifndef ORVANTWIN_ZEKGUI_H
#define ORVANTWIN_ZEKGUI_H

#include "platform/orvantwin/orvantwin.h"

// ===== Graphics mode and the frame window ===============================

// Size of the drawing surface in pixels. They start at 1024 x 768, the
// size of the frame without a display. The library updates them when the
// frame changes size; the size callback may write them too (the viewer
// does).
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Opens the frame window (X11) or the invisible frame buffer and clears it
// to the window colour. 1 on success, 0 when no drawing surface can be had.
// Without a display the frame has the size of NPIXEL_X x NPIXEL_Y. On a
// display the window takes, in this order: a size the program set in
// NPIXEL_X and NPIXEL_Y before (other than 1024 x 768), at the top left of
// the work area; the place ZekSaveCreateWindowPos stored for the program,
// made to fit the screen; a place beside the window of the program of this
// library that started it; else the whole work area (the window manager's
// work area, or the screen), maximised under a window manager. With
// DISPLAY set the frame is a window on that display or nothing: a display
// that cannot be opened, or that has no TrueColor visual of 15, 16, 24 or
// 32 bits a pixel, gives 0 (Zek_Graphics_Failure says why).
int Init_Grafik_Mode(void);
// Closes the frame. Safe when Init_Grafik_Mode never ran or ran before.
void Exit_Grafik_Mode(void);
// 1 when Init_Grafik_Mode can have its surface as far as the display goes:
// DISPLAY is not set, or it names a display that gives a window (opened
// for the look); else 0 and Zek_Graphics_Failure says why. A program asks
// before it touches its files.
int Zek_Display_Usable(void);
// Why no frame can be had (the display named, and the cause), for the
// program's own message; empty while nothing failed.
const char *Zek_Graphics_Failure(void);

// Title of the frame window, a code page 1252 text (shown converted).
void ZekSetFrameTitle(const char *title);
// The same from a text of the programs' own code page 850: converted to
// code page 1252 (a character it lacks in its ASCII form), then set. A
// title that is valid UTF-8 with a character beyond ASCII (one typed in a
// UTF-8 terminal) is taken as UTF-8.
void Zek_Set_Frame_Title_CP850(const char *title);
// Limits of the frame size that the user may drag to; equal minimum and
// maximum freeze the size.
void ZekSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);
// Stores the frame window's position and size in the user settings (one
// setting per program and application number), and again when the frame
// closes; the program's next Init_Grafik_Mode opens the window there.
// Nothing is stored without a display.
void ZekSaveCreateWindowPos(void);

// Result of a close callback that lets the frame close.
enum { ZEK_CLOSE_ALLOW = 0x8000 };
// Called when the user closes the frame; it runs inside Edit_Prop_Sheet or
// GetZekMessage. ZEK_CLOSE_ALLOW closes the frame and ends the process
// with exit status 0 (the callback has cleaned up already); 0 keeps the
// frame open and the program runs on.
typedef int (*Zek_Close_Function)(void);
// Called after the frame has taken a new size (width, height in pixels);
// NPIXEL_X and NPIXEL_Y already hold it. A new size that comes while a
// dialog or a box lies over the program's first sheet is told once they
// have closed. The result is not used.
typedef int (*Zek_Size_Function)(int width, int height);
// Installs the callbacks; null removes them. Without a close callback a
// close request ends the process with exit status 0.
void ZekSetCloseFct(Zek_Close_Function function);
// 1 while the close callback runs for an end that it cannot refuse: the
// display is gone (the X connection broke, or another client destroyed the
// window), or the event script has ended after a refused close. The
// callback then asks nothing and cleans up; the process ends with exit
// status 0 whatever it returns.
int Zek_Close_Is_Forced(void);
void ZekSetSizeFct(Zek_Size_Function function);

// Non-null while a top-level window exists whose title (code page 1252)
// begins with the first n characters of title. Callers poll it while an
// outside tool runs. The pointer is an opaque token, never dereferenced.
void *FindZekWindow(const char *title, int n);

// Modes of ZekSpawnv (orvantwin.h): 0 waits and returns the exit status;
// 1 and 2 return the process id at once. 1 is used for tools watched by
// their window title, 2 for processes watched with CheckZekProcess.
enum { ZEK_SPAWN_WAIT = 0, ZEK_SPAWN_NOWAIT = 1, ZEK_SPAWN_PROCESS = 2 };

// How ShowZekProcessWindow shows the window.
enum {
  ZEK_SHOW_NORMAL = 1, // restored to its normal size
  ZEK_SHOW_MINIMISED = 2,
  ZEK_SHOW_MAXIMISED = 3,
  ZEK_SHOW_TO_FRONT = 4 // restored when minimised and raised above the others
};
// Shows the top-level window of a process started with ZekSpawnv. 1 when
// the process has a window, else 0.
int ShowZekProcessWindow(long process, int how);

// ===== Colours ===========================================================
// A colour value is one of:
// - 0 .. 255: an entry of the library's fixed screen palette: 0 to 15 the
//   standard colours (0 black, 1 dark red, 2 dark green, 3 olive, 4 navy,
//   5 purple, 6 teal, 7 silver 192, 8 grey 128, 9 red, 10 lime, 11 yellow,
//   12 blue, 13 magenta, 14 cyan, 15 white), 16 + 36 r + 6 g + b the cube
//   of the levels 0, 51, 102, 153, 204, 255, and 232 + k the greys
//   8 + 10 k;
// - ZEK_COLOR_RGB (r, g, b): an exact colour;
// - a negative environment code (ZEK_ENV_ below): accepted by pxFgc and
//   every colour argument of the library as that environment colour.
// Values with bit 0x40000000 are not colours; callers use them as marks.
#define ZEK_COLOR_RGB(r, g, b) (0x20000000 | ((r)&255) | (((g)&255) << 8) | (((b)&255) << 16))
enum { ZEK_COLOR_RGB_FLAG = 0x20000000 };

// Environment colours, as GetZekColor and the colour arguments know them.
enum {
  ZEK_ENV_WINDOW = -1,        // window and sheet background, RGB 212, 208, 200
  ZEK_ENV_EDGE_LIGHT = -2,    // lit edge of raised frames, RGB 255, 255, 255
  ZEK_ENV_EDGE_SHADOW = -3,   // shaded edge of frames, RGB 128, 128, 128
  ZEK_ENV_TEXT_INACTIVE = -6, // text of an inactive element, RGB 128, 128, 128
  ZEK_ENV_TEXT = -9,          // text of an active element, RGB 0, 0, 0
  ZEK_ENV_EDGE_DARK = -15,    // outer dark edge of frames, RGB 64, 64, 64
  ZEK_ENV_DRAWING = -21       // background of drawings and sketch frames, RGB 238, 238, 230
};

// Palette indices of black, white and the button face. The library sets
// them at start (0, 15 and the entry nearest to the window colour); the
// program may overwrite them with its own look-ups.
extern int BLACK_CI;
extern int WHITE_CI;
extern int BUTTON_CI;

// The colour value of exactly that RGB (a ZEK_COLOR_RGB value, never
// negative and never 0); callers keep it as a colour index.
int Nearest_RGB_Color(int r, int g, int b);
// The palette entry nearest to the RGB (0 .. 255; ties give the lower
// index). Black gives 0.
int Nearest_Color_Index(int r, int g, int b);
// The colour value (ZEK_COLOR_RGB, never negative) of an environment
// code; codes the library does not know give the window colour.
int GetZekColor(int code);
// Red, green and blue (0 .. 255) of any colour value; the outputs may be
// null.
void pxQCR(int colour, int *r, int *g, int *b);

// ===== px drawing state ==================================================

// Sets the foreground colour of the following drawing; an environment code
// is taken as its colour (-1 thus draws in the window colour).
void pxFgc(int colour);
// The current foreground colour; also stored at *colour when given.
int pxQFgc(int *colour);

// Line styles of pxSLn. A style above 255 is a 32-bit on/off pattern, bit
// 31 first, repeated every 32 pixels along the line.
enum : unsigned int {
  ZEK_LINE_SOLID = 0,
  ZEK_LINE_DOTTED = 1,                // 1 on, 1 off
  ZEK_LINE_DASHED = 2,                // 6 on, 3 off: hidden edges
  ZEK_LINE_CENTRE = 3,                // 9 on, 2 off, 2 on, 2 off: axes
  ZEK_LINE_SHORT_DASH = 4,            // 3 on, 3 off: gaps, hole circles, layers
  ZEK_LINE_SYSTEM = 5,                // 12 on, 3 off, 3 on, 3 off: system lines
  ZEK_LINE_PATTERN_DOTS = 0xAAAAAAAAu // the dotted frame of fields
};
// Line style of pxLine, pxTkLn, pxCrcl and pxArc; the dash pattern starts
// afresh at every call of pxSLn and runs on from line to line.
void pxSLn(unsigned int style);

// Drawing operations of pxSBop: how drawn pixels combine with the frame.
enum {
  ZEK_BOP_COPY = 0, // replace
  ZEK_BOP_AND = 1,
  ZEK_BOP_OR = 2,
  ZEK_BOP_XOR = 3 // exclusive or of the RGB: drawing twice restores
};
void pxSBop(int operation);

// Clip rectangle (view port) of all drawing; pxQVwp reads it back (any
// output may be null). After Init_Grafik_Mode it is the whole surface.
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int *x1, int *y1, int *x2, int *y2);

// Drawing targets of pxBuff.
enum {
  ZEK_BUFF_BEGIN = -1,   // argument: start drawing off screen
  ZEK_BUFF_SCREEN = 0,   // drawing goes straight to the screen
  ZEK_BUFF_OFFSCREEN = 1 // drawing goes to the off-screen copy
};
// pxBuff (ZEK_BUFF_BEGIN) copies the screen into the off-screen buffer,
// sends the following drawing there and returns the previous target.
// pxBuff (previous target) switches back; going back to the screen shows
// the buffer's changed region at once. Nested pairs work because an inner
// pair finds the off-screen target and keeps it.
int pxBuff(int target);
// Shows pending drawing (the window or the script's frame output).
void pxFlsh(void);

// Fill patterns: pxSUFA takes 16 rows of 16 bits (bit 15 the leftmost
// pixel, repeated every 16 pixels) and switches it on for pxRect, pxFill
// and pxTri; pxSFA (0) goes back to solid filling, pxSFA (1) to the last
// user pattern.
void pxSUFA(const unsigned short rows[16]);
void pxSFA(int pattern);

// ===== px primitives (current colour, style, operation and clip) ========

void pxDot(int x, int y);
// One-pixel line, both ends drawn.
void pxLine(int x1, int y1, int x2, int y2);
// Line of the given width in pixels, centred on the ideal line; a width
// below 2 draws as pxLine.
void pxTkLn(int x1, int y1, int x2, int y2, int width);
// Filled axis-parallel rectangle.
void pxRect(int x1, int y1, int x2, int y2);
// Filled triangle.
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
// Filled polygon of n corners (the arrays are not changed), even-odd rule:
// a ring given as the outer loop followed by the inner loop keeps its
// hole empty. Fewer than 3 corners draw nothing.
void pxFill(int n, const int x[], const int y[]);
// Circle outline of radius r about (x, y).
void pxCrcl(int x, int y, int r);
// Arc of the ellipse with half axes rx, ry about (cx, cy), from the ray
// through (xs, ys) to the ray through (xe, ye); direction 1 runs counter-
// clockwise on the screen, 0 clockwise.
void pxArc(int rx, int ry, int cx, int cy, int xs, int ys, int xe, int ye, int direction);
// Bit mask painted into the rectangle, one row per line, (x2 - x1 + 8) / 8
// bytes a row, bit 7 of the first byte the leftmost pixel. Mode 1 paints
// the set bits in the current colour and leaves the others; mode 0 paints
// the cleared bits in the window colour too.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char *bits, int mode);

// ===== Fonts and screen text ============================================
// A font word is a font number in its low 16 bits; higher bits are style
// bits of the widget layer (bold, shaded), which the library ignores.
// Fonts 0 .. 6 are fixed-cell faces (DejaVu Sans Mono; every byte takes
// RFONT_WIDTH + RFONT_SPACING pixels; font 2 is the small one); 0x1000 + n
// are the RFonts, DejaVu Sans Condensed (the large ones and the small one
// DejaVu Sans) measured with the fixed metric tables of font_metrics.h.
// Unknown numbers select 0x1000.
enum {
  ZEK_FONT_FIXED = 0,           // fields and short edits: cells of 7 + 1 px, line 14
  ZEK_FONT_FIXED_SMALL = 2,     // cells of 6 + 1 px, line 12
  ZEK_RFONT_BIT = 0x1000,       // marks an RFont number; fields strip it to get their fixed face
  ZEK_FONT_NORMAL = 0x1000,     // 4096: page font, condensed 12 px em, line 15
  ZEK_FONT_LARGE = 0x1001,      // 4097: 14 px em, line 17
  ZEK_FONT_SMALL = 0x1002,      // 4098: 8 px em, line 11
  ZEK_FONT_TEXT = 0x1003,       // 4099: texts and text boxes, condensed 12 px em, line 14
  ZEK_FONT_TITLE = 0x1004,      // sheet titles, condensed bold 12 px em, line 15
  ZEK_FONT_LARGE_BOLD = 0x1005, // bold 14 px em, line 17
  ZEK_FONT_HINT = 0x1006,       // hints, condensed 11 px em, line 14
  ZEK_FONT_NUMBER_MASK = 0xFFFF,
  // Style bits of the widget layer (the library ignores them):
  ZEK_STYLE_BOLD = 0x10000,   // drawn twice, 1 px apart
  ZEK_STYLE_SHADED = 0x20000, // shadow 1 px right: 0.65 background + 0.35 text
  ZEK_STYLE_FAINT = 0x40000   // shadow 1 px right: 0.9 background + 0.1 text
};
// Words of the label texts of the comment editor and the annex warning
// sheet (0x41003) and of the hints of editable tables (0x41006).
enum {
  ZEK_FONT_LABEL_FAINT = ZEK_STYLE_FAINT | ZEK_FONT_TEXT,
  ZEK_FONT_HINT_FAINT = ZEK_STYLE_FAINT | ZEK_FONT_HINT
};

// Sets the font tables up; callable before Init_Grafik_Mode (measuring
// works without a frame). Selects ZEK_FONT_NORMAL.
void Init_RFont(void);
// Selects a font without keeping the previous one.
void pxSFnt(int font);
// Keeps the current font on the library's font stack and selects this one
// (the name is the library's: Pop selects, Push restores).
void Pop_RFont(int font);
// Selects the font kept by the last Pop_RFont; an empty stack keeps the
// current font.
void Push_RFont(void);
// Line height, cell width and character spacing of the current font in
// pixels (for RFonts the width is that of "X"); they follow every change
// of font.
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACING;

// Text from (x, y) with y the base line, n bytes (n < 0: all).
void pxText(int x, int y, const char *text, int n);

// Text placement of pxBTxt and pxRTxt. A flags value from 200 on is an
// alignment code 200 + h + v (h: 1 starts at x1, 2 centred, 4 ends at x2;
// v: 0 text above y2, 8 centred, 16 base line on y2, 24 text below y1);
// below 200 it is a set of these bits:
enum {
  ZEK_TEXT_LEFT = 0x01,     // starts at x1 (also when no horizontal bit is set)
  ZEK_TEXT_RIGHT = 0x02,    // ends at x2
  ZEK_TEXT_BASELINE = 0x10, // base line on y2 (also when no vertical bit is set)
  ZEK_TEXT_TOP = 0x20,      // top of the text on y1
  ZEK_TEXT_HCENTRE = 0x40,  // centred between x1 and x2
  ZEK_TEXT_VCENTRE = 0x80,  // centred between y1 and y2
  ZEK_TEXT_LABEL = 17,      // a label starting at a point
  ZEK_TEXT_RIGHT_BASE = 18, // ends at the point, base line on it
  ZEK_TEXT_RIGHT_TOP = 34,  // ends at the point, hanging below it
  ZEK_TEXT_CENTRED = 192    // centred in the box (a point: centred on it)
};
enum {
  ZEK_ALIGN_CODE = 200,
  ZEK_ALIGN_LEFT = 1,
  ZEK_ALIGN_HCENTRE = 2,
  ZEK_ALIGN_RIGHT = 4,
  ZEK_ALIGN_BOTTOM = 0,
  ZEK_ALIGN_VCENTRE = 8,
  ZEK_ALIGN_BASELINE = 16,
  ZEK_ALIGN_TOP = 24,
  ZEK_ALIGN_CENTRED = 210
};
// Text placed in the box (x1, y1)-(x2, y2) by flags; the box may be a
// single point. Not clipped to the box.
void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int n, int flags);
// Text placed at a point by flags: pxBTxt with the box (x, y)-(x, y).
void pxRTxt(int x, int y, const char *text, int n, int flags);
// Horizontal extent of the first n bytes in the current font: extent[0] =
// x, extent[1] = x + their width in pixels (the sum of the advances),
// rounded to whole pixels. y and flags (pass 0) are reserved. Measures
// alike with and without a frame, so the output list breaks its lines the
// same way in every run.
void pxQTxX(const char *text, int n, int x, int y, int extent[2], int flags);

// Graphic text: texts in the DejaVu Sans face scaled by their own state,
// drawn at any orientation. The state holds until it is set again:
// character height in pixels (the em; initially 12), expansion factor of
// the widths (initially 1), character spacing as a fraction of the height
// added after every character but the last (initially 0) and orientation.
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
// Orientation angle in radians: the base line runs on screen along
// (-cos angle, -sin angle) in pixels (y downwards), so pi writes ordinary
// left-to-right text and pi - phi writes along a line that a y-up drawing
// shows at phi. The second value is kept for slanted faces and not used.
void pxOrnt(double angle, double second);
// Graphic text placed in the box (x1, y1)-(x2, y2) by an alignment code
// 200 + h + v as for pxBTxt; the offsets of h and v are taken along and
// across the text's own base line. Other flags place it as code 217.
void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int flags);
// Extents of the text under the graphic-text state, measured along its base
// line from its start: extent[0] before the start (0), extent[1] after it;
// their sum is the text's width in pixels. A null text measures 0.
void pxQGTX(const char *text, double extent[2]);

// ===== Bitmaps ===========================================================
// Bitmap files are Windows BMP files (1, 4, 8, 24 or 32 bits); a relative
// name is looked up in the program folder, then in DATA; names are mapped
// like every path (Map_Zek_Path). A missing file draws nothing.
// Placement modes:
enum {
  ZEK_DIB_COPY = 0,      // own size from the target's top left corner, clipped to the target
  ZEK_DIB_STRETCH = 201, // stretched onto the target rectangle
  ZEK_DIB_CENTRE = 210 // own size (made smaller to fit, keeping proportions) centred in the target
};
// Transparency: pixels of the key colour (r, g, b) are left out; with r
// below 0 the pixels of the colour value key_index are left out instead,
// and with key_index -1 as well nothing is transparent.
// Whole bitmap into the target rectangle, opaque; flags are reserved (0).
// 1 drawn, 0 when the file cannot be read (also for the two below).
int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int flags);
int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int key_index,
                         int r, int g, int b);
// Part of a bitmap: the source rectangle (sx1, sy1)-(sx2, sy2) in bitmap
// pixels into the target rectangle; a source x2 or y2 of -1 extends the
// source by the target's width or height.
int pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int tx1,
                                int ty1, int tx2, int ty2, int mode, int key_index, int r, int g,
                                int b);
// A small one-colour icon of the view areas and tables: width x height
// pixels, (width + 7) / 8 bytes a row, bit 7 of the first byte leftmost.
// Owned by the caller.
struct Tree_View_Image {
  int width;
  int height;
  const unsigned char *rows;
};
// The icon centred in the rectangle, its set bits in the colour.
void Draw_TreeViewImage(const Tree_View_Image *image, int x1, int y1, int x2, int y2, int colour);

// ===== Screen rectangles and sheet-style decoration =====================

// Keeps the pixels of the rectangle; several rectangles may be kept at
// once. Restore_Screen_Rectangle puts back the last kept copy of exactly
// that rectangle and forgets it: 1 done, 0 when none was kept.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
int Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);
// A box in the look of a sheet: raised frame, filled with the window colour.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// Frame kinds of the decoration calls (the edges in the environment's edge
// colours).
enum {
  ZEK_FUNNY_RAISED_THIN = 1, // 1 px edges
  ZEK_FUNNY_SUNKEN_THIN = 2,
  ZEK_FUNNY_RAISED = 3, // 2 px edges
  ZEK_FUNNY_SUNKEN = 4
};
// Frame of that kind on the rectangle's border, drawn at once; fill
// non-zero also fills the inside with the window colour (0: the inside is
// left as it is).
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int fill);
// Separator line of that kind (a sunken line is a shadow line with a lit
// line beside it).
void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2);
// Sheet label with y the base line, in the font (0 the fixed face); style
// 0 plain in the text colour, 1 raised, 2 sunken (engraved). Drawn at once.
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int style);

// ===== Mouse =============================================================

// Mouse state in screen pixels, updated by Get_Mouse_Event and by every
// message GetZekMessage takes: buttons 1 while pressed, else 0; M_SCROLL
// adds the wheel notches turned (positive away from the user) until the
// program sets it back to 0.
extern int M_LEFT;
extern int M_RIGHT;
extern int M_XPOS;
extern int M_YPOS;
extern int M_SCROLL;
// Takes the pending mouse messages into M_*. 1 when any was pending.
int Get_Mouse_Event(void);
// Current position (outputs may be null) and buttons (1 left, 2 right,
// 4 middle) as the result.
int msStat(int *x, int *y, int *buttons);
// Puts the pointer at (x, y): screen pixels in mode 0, pixels from the
// active sheet's top left corner in mode 1 (Set_msStCu_Mode, default 0).
void msStCu(int x, int y);
void Set_msStCu_Mode(int mode);
// Hides the pointer (-1) or shows it again (0).
void msVisi(int mode);

// Pointer shapes; other values show the arrow.
enum { ZEK_CURSOR_ARROW = 0, ZEK_CURSOR_BUSY = 6, ZEK_CURSOR_HAND = 18 };
// Sets the pointer shape and returns the previous one.
int setMouseCursor(int shape);

// Confines the pointer to the rectangle (screen pixels); positions are
// reported within it.
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
// Keeps the current confinement and confines the pointer to the rectangle
// (a popup); Push_Mouse_Move_Restriction returns to the kept one.
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);
// Puts the pointer at (x, y) at start.
void Init_Mouse_Position(int x, int y);
// 1: the wheel produces wheel messages and M_SCROLL; 0: it is ignored.
void Set_MouseWheel_Activity(int on);

// ===== Messages, keys and the timer =====================================

// Message kinds. A mask for GetZekMessage is an or of the kinds to wait
// for; the result is the kind of the message taken.
enum {
  ZEK_MSG_NONE = 0,
  ZEK_MSG_BUTTON_UP = 0x00000001,  // a mouse button was released
  ZEK_MSG_LEFT_DOWN = 0x00000002,  // the left button was pressed
  ZEK_MSG_RIGHT_DOWN = 0x00000008, // the right button was pressed
  ZEK_MSG_MOUSE_MOVE = 0x00000020, // the pointer moved
  ZEK_MSG_WHEEL = 0x00004000,      // the wheel turned (M_SCROLL)
  ZEK_MSG_KEY = 0x00010000,        // a key is pending; it stays pending for hitkey and getkey
  // The frame: close request, new size, uncovered; a stop request (getkeymask 1).
  ZEK_MSG_FRAME = 0x00080000,
  // Nothing else arrived within the idle period (50 ms, or the timer's period).
  ZEK_MSG_TICK = 0x40000000
};
// The masks of the widget layer:
enum {
  ZEK_MASK_HOVER = 0x84022,        // view area waiting with hover: press, move, wheel, frame
  ZEK_MASK_HOVER_KEYS = 0x94022,   // the same with keys (shortcut settings on)
  ZEK_MASK_POPUP = 0x14022,        // choice popups: press, move, wheel, keys
  ZEK_MASK_TEXT_BOX = 0x1400A,     // text box editing: left and right press, wheel, keys
  ZEK_MASK_DRAG = 0x40000021,      // drag with the button held: release, move, ticks
  ZEK_MASK_TILE_BOARD = 0x40000022 // toolbar: press, move, ticks
};

// The record of the last message; owned by the caller.
struct ZekMessage {
  int type;     // a ZEK_MSG_ kind, ZEK_MSG_NONE before the first message
  int x, y;     // pointer position when the message arrived
  int buttons;  // buttons held afterwards: 1 left, 2 right, 4 middle
  int button;   // the button that was pressed or released: 1 left, 2 right, 4 middle
  int key;      // ZEK_MSG_KEY: the pending key code
  int wheel;    // ZEK_MSG_WHEEL: notches turned, positive away from the user
  long time_ms; // the library's clock in milliseconds
};
// Clears the record and notes the current pointer position in it.
void InitZekMessage(ZekMessage *message);
// Waits for the next message of a kind in the mask and returns its kind;
// the record (may be null) receives it. Messages of other kinds update the
// mouse state and are dropped, except keys, which stay pending. While the
// timer runs a ZEK_MSG_TICK message comes after every period without
// another message, whatever the mask. The periodic functions of the sheet
// (Define_Call_Allways_Function) run while it waits.
int GetZekMessage(int mask, ZekMessage *message);
// Puts a press taken with GetZekMessage back in front of the queue, so that
// the loop that gets control next sees it too (a press outside an editor
// both ends the edit and acts where it lands); its button counts as up
// until the press is taken again. Other kinds are ignored.
void ZekPutBackPress(const ZekMessage *message);
// A dialog or popup has closed (the sheet code calls it when a sheet above
// another goes): the release of the click that ended it, the second press
// of a double click on it (within 500 ms and 4 px of the press that ended
// it) and presses the user made while it was closing (before the program
// looked at its input again) go to nobody; they only move the pointer.
void Zek_Dialog_Closed(void);
// Sets the timer period in ticks of 50 ms (0: off, the default) and
// returns the previous value.
int ZekSetTimer(int ticks);

// The next pending key or -1, without taking it.
int hitkey(void);
// Takes the next pending key; waits for one when none is pending.
int getkey(void);
// Throws away the keys typed before the press taken last; those typed
// since stay pending.
void Drop_Keys_Before_Last_Press(void);
// State bits of the key handling. ZEK_KEYMASK_STOP (the whole value 1)
// means that the frame asks the running modal loop to give control back to
// the sheet at once (close request or return flag pending).
enum { ZEK_KEYMASK_STOP = 1 };
int getkeymask(void);

// Key codes: the character code (code page 850) for ordinary keys,
// 256 + scan code for the others.
enum {
  ZEK_KEY_CTRL_A = 1,
  ZEK_KEY_CTRL_C = 3,
  ZEK_KEY_CTRL_V = 22,
  ZEK_KEY_CTRL_X = 24,
  ZEK_KEY_CTRL_Y = 25,
  ZEK_KEY_CTRL_Z = 26, // Ctrl + letter: 1 .. 26
  ZEK_KEY_BACKSPACE = 8,
  ZEK_KEY_TAB = 9,
  ZEK_KEY_ENTER = 13,
  ZEK_KEY_ESC = 27,
  ZEK_KEY_SHIFT_TAB = 256 + 15,
  ZEK_KEY_F1 = 256 + 59,
  ZEK_KEY_F2 = 256 + 60,
  ZEK_KEY_F3 = 256 + 61,
  ZEK_KEY_F4 = 256 + 62,
  ZEK_KEY_F5 = 256 + 63,
  ZEK_KEY_F6 = 256 + 64,
  ZEK_KEY_F7 = 256 + 65,
  ZEK_KEY_F8 = 256 + 66,
  ZEK_KEY_F9 = 256 + 67,
  ZEK_KEY_F10 = 256 + 68,
  ZEK_KEY_HOME = 256 + 71,  // 327
  ZEK_KEY_UP = 256 + 72,    // 328
  ZEK_KEY_PGUP = 256 + 73,  // 329
  ZEK_KEY_LEFT = 256 + 75,  // 331
  ZEK_KEY_RIGHT = 256 + 77, // 333
  ZEK_KEY_END = 256 + 79,   // 335
  ZEK_KEY_DOWN = 256 + 80,  // 336
  ZEK_KEY_PGDN = 256 + 81,  // 337
  ZEK_KEY_INSERT = 256 + 82,
  ZEK_KEY_DELETE = 256 + 83, // 339
  ZEK_KEY_CTRL_LEFT = 256 + 115,
  ZEK_KEY_CTRL_RIGHT = 256 + 116,
  ZEK_KEY_CTRL_END = 256 + 117, // 373
  ZEK_KEY_CTRL_PGDN = 256 + 118,
  ZEK_KEY_CTRL_HOME = 256 + 119, // 375
  ZEK_KEY_CTRL_PGUP = 256 + 132
};

// ===== Prop sheets =======================================================
// A prop sheet is a rectangle of the screen with elements (buttons, help
// buttons, escape areas, scrollable areas with sliders, registers, float
// fields). Sheets stack: the sheet defined last is the current one; it runs
// modally over those beneath. The library saves the screen under a sheet
// and draws its body when it is defined (so that the caller may draw into
// it before activating it), draws its elements when it is activated, and
// puts the screen back when the sheet is undefined.

// Set-up and tear-down of the sheet system; Exit_Prop_Sheets is safe when
// Init_Prop_Sheets never ran or ran before.
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
// The screen region that sheets must lie in (Check_Prop_Sheet_Frames);
// the whole screen by default.
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// The next Define_Prop_Sheet draws no frame and no title bar.
void Set_NoFrameFlag_to_Next_PropSheet(void);
// Moves the rectangle (in, out) into the screen region, keeping its size
// when it fits. Non-zero when it was moved.
int Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2);

// Kinds of Define_Prop_Sheet.
enum {
  ZEK_SHEET_POPUP = 0,  // a popup over the current sheet (pickers)
  ZEK_SHEET_MODAL = 1,  // a sheet or dialog that runs modally
  ZEK_SHEET_WINDOW = -2 // the sheet that fills a frame whose size may change
};
// Defines a new current sheet on the rectangle. framed 1 draws a raised
// frame with a title bar (title may be null or empty); shadow 1 adds a
// shadow along the right and bottom edge. capacity is the number of
// elements the caller expects; the library grows beyond it as needed.
// Its body is drawn; its elements show when it is activated. Returns the sheet number (1 ..), 0
// without a drawing surface.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int shadow, const char *title,
                      int capacity, int kind);
// Shows the current sheet and its elements. 1 on success, 0 without a sheet.
int Activate_Prop_Sheet(void);
// Removes the current sheet with its elements and puts back the screen
// under it; the sheet beneath becomes current.
void Undefine_Prop_Sheet(void);

// Results of Edit_Prop_Sheet besides the callers' own codes.
enum {
  ZEK_EDIT_RETURN_FLAG = 0,   // ended through Set_Prop_Sheet_ReturnFlag
  ZEK_EDIT_NO_SHEET = -1,     // no sheet is active
  ZEK_EDIT_FIELD_CHANGED = -2 // the user changed a float field of the sheet
};
// Runs the current sheet until an element ends it and returns the code the
// caller gave that element: a button's return code, a register member's
// id, an escape area's code (on a click, or on a pointer move inside it
// when mouse-move events are on), the codes of Set_Windows_Break_Button,
// Set_Windows_OK_Button and Set_ClickOutsideEvent_to_PS, or a value above.
// Elements with code 0 never end it. A help button shows its topic and
// the sheet runs on. With the user settings "UseSheetBreakShortKey",
// "UseSheetOkShortKey" and "UseSheetHelpShortKey" on, Esc, Enter and F1
// press the sheet's break, OK and help button; "UseSheetJumpShortKey" lets
// Tab move the pointer from button to button. The close, size and periodic
// callbacks run inside it.
int Edit_Prop_Sheet(void);
// Registers two ints of the caller that the library keeps equal to the
// displacement of the current sheet (pixels it has been dragged since it
// was defined) until the sheet is undefined; the caller keeps them alive.
void Prop_Sheet_Displacement(int *x, int *y);
// The current sheet's displacement now (outputs may be null).
void Inquire_Prop_Sheet_Displacement(int *x, int *y);
// The running or next Edit_Prop_Sheet returns ZEK_EDIT_RETURN_FLAG as soon
// as *flag holds 1; the registration ends with that return. The caller
// keeps the int alive.
void Set_Prop_Sheet_ReturnFlag(const int *flag);
// A left press outside the current sheet ends Edit_Prop_Sheet with code
// (0: such presses are ignored, the default).
void Set_ClickOutsideEvent_to_PS(int code);
// The close box of the current sheet's title bar ends Edit_Prop_Sheet with
// code (without it the sheet has no close box).
void Set_Windows_Break_Button(int code);
// The current sheet gets the library's own OK button in its bottom right
// corner; it and Enter end Edit_Prop_Sheet with code.
void Set_Windows_OK_Button(int code);
// Float fields of the current sheet start editing on a single click (else
// on a double click or Enter).
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);

// Periodic function of a running sheet: called about every 250 ms while
// Edit_Prop_Sheet waits, never re-entered; null removes it. Its result is
// not used.
typedef int (*Zek_Sometimes_Function)(void);
void Set_CallSometimesFunc_to_PS(Zek_Sometimes_Function function);
// Periodic function of every wait: called after every message and every
// 50 ms while Edit_Prop_Sheet or GetZekMessage waits, while switched on,
// never re-entered.
typedef void (*Zek_Allways_Function)(void);
void Define_Call_Allways_Function(Zek_Allways_Function function);
// 1 switches it on, 0 off; returns the previous state.
int Activate_Call_Allways_Function(int on);

// Activity of an element (button, area, slider, escape area, register
// member): 1 active; -1 inactive (shown greyed, reports nothing); 0
// hidden (not drawn, reports nothing). Setting an area to 1 also redraws
// it (its redraw callback runs), even when it was active already.
void Change_Activity_PS(int element, int state);
// The activity of an element as set last (1, 0 or -1); 0 for an unknown
// handle.
int ActivState_of_Button_PS(int element);

// ===== Registers (tab bars) ==============================================

// A register whose tab row is bar_height pixels high from y1 and whose
// page frame reaches down to y2. Returns its handle.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int bar_height);
// A tab from x1 to x2 in the register's tab row; state as for
// Change_Activity_PS (a tab of zero width is invisible). A click on it
// selects it and ends Edit_Prop_Sheet with id. Returns its handle.
int Add_Member_to_Register(int register_handle, int x1, int x2, int state, int id);
// Shows the tab with that id as the selected one.
void Set_Selected_Register_Member(int register_handle, int id);

// ===== Buttons ===========================================================

// A one-bit button picture: width x height pixels, bytes_per_row bytes a
// row, bit 7 of the first byte leftmost, set bits drawn in the text colour.
// bytes_per_row 0 means every row is the first row (a blank raster is one
// zeroed row). The bits belong to the caller while a button uses them.
struct Button_Raster {
  int width;
  int height;
  int bytes_per_row;
  unsigned char *bits;
};
// The library's pictures of the break (cancel), OK and "more" buttons,
// 32 x 21 pixels.
extern const Button_Raster Zek_Break_Raster;
extern const Button_Raster Zek_OK_Raster;
extern const Button_Raster Zek_More_Raster;
inline const Button_Raster *const SYMBOLIC_BREAK_RASTER = &Zek_Break_Raster;
inline const Button_Raster *const SYMBOLIC_OK_RASTER = &Zek_OK_Raster;
inline const Button_Raster *const SYMBOLIC_MORE_RASTER = &Zek_More_Raster;

// Kind of Add_Single_Button_to_PS.
enum { ZEK_BUTTON_PUSH = 1 }; // a framed push button that ends Edit_Prop_Sheet
// A push button with its top left corner at (x, y), as large as its
// picture plus the frame; pressing it ends Edit_Prop_Sheet with
// return_code. key is a key code that presses it too (0: none); flags are
// reserved (0). Buttons with SYMBOLIC_BREAK_RASTER and SYMBOLIC_OK_RASTER
// are the sheet's break and OK buttons for the short-key settings.
// Returns its handle.
int Add_Single_Button_to_PS(int x, int y, int kind, int return_code, int key,
                            const Button_Raster *raster, int flags);
// A framed push button with a text instead of a picture, top left at (x, y),
// as high as a picture button and as wide as the text (trailing blanks
// widen it, the visible text is centred). Returns its handle.
int Add_Text_Button_to_PS(int x, int y, int return_code, int key, const char *text);
// The library's help button at (x, y): pressing it shows the topic
// (Helpview); a null topic shows the help file's contents. Returns its
// handle.
int Add_Help_to_PS(int x, int y, const char *topic);
// Action state of a button: 1 the sheet's default button (thicker frame,
// Enter presses it), 0 an ordinary button.
void Change_Action_State_PS(int button, int state);
// The button loses its frame: only its picture shows.
void Reset_Button_Frame(int button);
// The button takes the screen pixels now under it as its picture, so that
// a picture drawn beneath it shows through (and is drawn pressed when it
// is pressed).
void Snap_Colored_Layout_of_Single_Button(int button);
// Hover comment of a button (copied), shown while the pointer rests on it.
void Set_Comment_to_Button_PS(int button, const char *comment);
// Puts the pointer on the button, dx and dy pixels from its top left
// corner.
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);

// ===== Escape areas ======================================================

// A rectangle of the sheet that ends Edit_Prop_Sheet with code when it is
// clicked; state as for Change_Activity_PS. Returns its handle.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int state, int code);
// 1: the escape area added last also ends Edit_Prop_Sheet when the pointer
// moves inside it (so that the caller can follow the pointer); 0: only on
// clicks.
void Set_Escape_Area_to_MouseMoveEvent(int on);

// ===== Scrollable areas and sliders =====================================

// Draws the area's content: the scroll position (the content point shown
// at the window's top left corner), the window's screen rectangle and the
// user data given at creation.
typedef void (*Zek_Area_Redraw_Function)(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                                         void *user_data);
// A scrollable window (x1, y1)-(x2, y2) of the sheet whose content the
// callback draws. scroll_mode 1 lets the content scroll both ways as far as
// the sliders allow; flags are reserved (0); step_x and step_y are the
// pixels one slider-arrow click scrolls; clip 1 limits the callback's
// drawing to the window. The area starts inactive (nothing drawn) until
// Change_Activity_PS (area, 1). Returns its handle.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int scroll_mode, int flags,
                              int step_x, int step_y, Zek_Area_Redraw_Function redraw,
                              void *user_data, int clip);
// A vertical slider 17 pixels wide right of the window (a horizontal one
// 17 pixels high below it), outside the window's rectangle: min_thumb the
// smallest thumb length, step the pixels one arrow click scrolls, colour
// the track colour (-1 the environment's), flags reserved (0). Dragging it
// scrolls the area and redraws it. Returns its handle, 0 when none can be
// made.
int Add_VSlider_to_Scrollable_Area(int area, int min_thumb, int step, int colour, int flags);
int Add_HSlider_to_Scrollable_Area(int area, int min_thumb, int step, int colour, int flags);
// How far a click on the track scrolls: speed as a share of the window,
// acceleration added per repeat while the button is held (0: none).
void Set_VSlider_Speed(int slider, double speed, double acceleration);
void Set_HSlider_Speed(int slider, double speed, double acceleration);
// 1: a 1-pixel frame around the window; 0: none.
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// Size of the content in pixels; the sliders follow it.
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height);
// Sets the scroll position, clamped to 0 .. content size - window size;
// drawn at the next activation or redraw.
void Set_Scrollable_Area_PS(int area, int x, int y);
// The scroll position as the library holds it (clamped); outputs may be
// null.
void Inquire_Scrollable_Area_PS(int area, int *x, int *y);
// The wheel turned by notches (positive away from the user) over the area:
// it scrolls as its slider's arrows do, three arrow steps a notch, the
// vertical slider while it is active, else the horizontal one. 1 when the
// area moved. The sheet does it for a wheel over an area of its own.
int Wheel_Scrollable_Area_PS(int area, int notches);
// Moves the area to a new window rectangle (screen pixels) and renews its
// sliders with these parameters (vertical, then horizontal).
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int v_min_thumb,
                                int v_step, int h_min_thumb, int h_step);

// ===== Sheet fields ======================================================

// A number field at (x, y) (base line) showing *value with the printf
// format in width characters of the fixed face; editable 1 lets the user
// edit it (up to edit_length characters), 0 only shows it. An edit stores
// into *value and ends Edit_Prop_Sheet with ZEK_EDIT_FIELD_CHANGED. The
// double belongs to the caller. Returns its handle.
int Add_Float_to_PS(int x, int y, int width, const char *format, int editable, int edit_length,
                    double *value);
// Spin arrows beside the field: each click adds or takes step, keeping the
// value between minimum and maximum.
void Add_SingleStep_to_Float(int field, double minimum, double step, double maximum);

// ===== Short edits =======================================================

// The key that ended the last short edit: Enter, Tab, Esc, Up or Down, or
// 0 when a click outside ended it. The program may clear it.
extern int LAST_SHEET_EDIT_KEY;
// Edits *value in a box whose top left corner is (x, y), shown and typed
// with the printf format. Enter or Tab stores the value and gives 1; Up or
// Down stores it and gives 0; a click outside stores it and gives 0; Esc
// keeps the old value and gives 0. A typed text that does not read as a
// number is refused with a message naming the field, the text and the old
// value, which stays; the result is then 0.
int Short_Edit_Float(int x, int y, const char *format, double *value);
// The name of the field that the next Short_Edit_Float edits, for its
// message (one edit only; without one the message says "Eingabe").
void Set_Short_Edit_Float_Name(const char *name);
// What the field that the next Short_Edit_Float edits takes besides a
// number (one edit only): with whole set whole numbers only; with bounded
// set the range low .. high; with shown above 0 only a number whose text in
// the field's format has at most shown characters, as the field shows no
// more. A typed number outside them is refused as a text that is no number
// is: a message names the field, the text (or the value and its bound) and
// the old value, which stays, and the result is 0.
struct Short_Edit_Float_Rules {
  int shown;
  int whole;
  int bounded;
  double low, high;
};
void Set_Short_Edit_Float_Rules(const Short_Edit_Float_Rules *rules);
// The next Short_Edit_Text accepts up to editable_length characters and
// scrolls them through its shown width (one edit only).
void Set_Short_Edit_Text_Scrollmode(int editable_length);
// Edits the text in buffer in place in a box of shown_length characters of
// the fixed face, top left corner (x, y); without the scroll mode at most
// shown_length characters. The buffer holds the editable length + 1 bytes.
// The edit shows and edits the text without its trailing blanks; a text
// that had some is stored padded with blanks to its old length again, so
// that a blank-padded record field keeps its layout.
// Results and LAST_SHEET_EDIT_KEY as for Short_Edit_Float (Esc restores
// the old text). flags are reserved (0).
int Short_Edit_Text(int x, int y, char *buffer, int shown_length, int flags);

// ===== Menus and special characters =====================================

// One entry of a menu table; a table ends with an entry whose text is null.
struct Menue_Entry {
  const char *text;                // shown text
  const char *key;                 // the entry's key, handed to the action ("_SPEC")
  int available;                   // 0: shown greyed and not choosable
  const Menue_Entry *sub;          // sub-menu table, or null
  void (*action)(const char *key); // called when the entry is chosen (entries without a sub-menu)
};
// Pops the menu up at (x, y), lets the user choose (sub-menus open beside
// their entry) and calls the chosen entry's action. 1 when an action ran,
// 0 when the menu was dismissed.
int Menue_Manager(int x, int y, const Menue_Entry *entries);
// Shows the library's table of the code page 850 characters at the pointer
// and returns the chosen code (1 .. 255), or -1 when none was chosen.
int Get_UserSelected_SpecialCharacter(void);

// ===== Help ==============================================================

// The help file (in the folder) that Helpview shows topics of; 1 when it
// can be read.
int Init_Helpview(const char *folder, const char *file);
// Shows the topic of the help file (opened in the help viewer with a
// display, else its path and the topic are printed); 1 shown. The box is
// titled with the topic's heading, its first line, and shows the lines
// after it ("Hilfe" for a topic without lines); the contents (a null
// topic) list the headings under "Inhalt". 0 when the file cannot be
// read ("Die Hilfedatei NAME kann nicht gelesen werden.") or holds no such
// topic ("Das Thema TOPIC fehlt in der Hilfedatei NAME."): a box titled
// "Hilfe" says so, on standard error without a display.
int Helpview(const char *topic);

// ===== Clipboard =========================================================

// Puts the text (code page 850, line ends "\n") on the clipboard. 1 done.
int ZekSetClipboardText(const char *text);
// Copies the clipboard text, converted to code page 850 with every line
// end as "\n", into buffer, cut to size - 1 bytes and terminated. Returns
// its length, or -1 when the clipboard holds no text (buffer then "").
int ZekGetClipboardText(char *buffer, int size);

// ===== Message-box symbols ==============================================
// Kinds for Set_Message_Symbol (orvantwin.h): (kind, shown, dx, dy), the
// symbol drawn dx, dy pixels from the box's top left corner; the wait
// symbol turns while the box is shown.
enum {
  ZEK_MESSAGE_SYMBOL_INFO = 1,
  ZEK_MESSAGE_SYMBOL_WARNING = 2,
  ZEK_MESSAGE_SYMBOL_QUESTION = 3,
  ZEK_MESSAGE_SYMBOL_WAIT = 4
};

// ===== Directory search ==================================================
// A search of one directory, owned by the caller, so that searches may
// nest. Patterns are environment paths (mapped with Map_Zek_Path) whose
// last part may hold * and ?; names compare without regard to case and
// "*.*" matches every name. "." and ".." are never reported.
struct DOS_Find_Record {
  char name[261];   // name of the entry found, without its folder
  int is_directory; // 1 for a directory
  long size;        // bytes of a file
  void *search;     // the library's state of the search
};
// Start a search for files, for directories, or for both; 1 when a first
// entry was found (in record->name), 0 when none was.
int DOSFindFirstFile(const char *pattern, DOS_Find_Record *record);
int DOSFindFirstDirectory(const char *pattern, DOS_Find_Record *record);
int DOSFindFirst(const char *pattern, DOS_Find_Record *record);
// The next entry: 1 found, 0 no more.
int DOSFindNext(DOS_Find_Record *record);
// Ends the search; needed also after a search that found nothing.
void DOSFindClose(DOS_Find_Record *record);

// ===== The environment's file dialog ====================================

// Title (code page 850), start folder and filter text of the next
// ZekGetFileNameEx. The start folder is an environment path; a drive
// (C: as in "C:\" or "C:\data") stands for the current directory of the
// process, with the rest of the path below it.
void InitZekGetFileNameEx(const char *title, const char *start_folder, const char *filter);
// Lets the user choose a file. flags is the environment's flag word, passed
// on as given. Returns the chosen path (the library's buffer, valid until
// the next call) or null when the user cancels. Without a display the event
// script's next "file" step answers; with none queued, and in a window,
// where the library has no dialog of its own, the choice counts as
// cancelled.
const char *ZekGetFileNameEx(int flags);

// ===== Files and user settings ===============================

// Copies a file (names mapped like every path). keep_existing non-zero
// refuses to replace an existing target. Non-zero on success.
int ZekCopyFile(const char *source, const char *target, int keep_existing);
// Removes a file; flags are reserved (0). 1 removed, 0 not.
int ZekRemoveFile(const char *name, int flags);
// A user setting of the environment (read from the user's settings file):
// 1 and the value in buffer (cut to size - 1 bytes) when it is set, else 0.
int ZekGetUserString(const char *name, char *buffer, int size);

// ===== Waiting =======================================

// Waits the seconds, the frame staying responsive.
void Wait_Seconds(double seconds);

// Draws a picture file of the environment's vector format at (x, y). That
// format is not read on this system: the call is recorded ("Draw_RPC_File
// "file" x y") and draws nothing; 0 when the file exists, -1 otherwise.
int Draw_RPC_File(const char *file, int x, int y);

// ===== String lists of prop sheets ===============================
// A selection list's entries: texts (code page 850, copied) with the colour
// index each is shown in, in the order they were added. Handles are above 0
// and unique in the process.

// A new empty list; its handle.
int New_Stringlist_of_PS(void);
// Appends the text in that colour to the list. The position of the new
// entry (from 0), or -1 for an unknown list or a null text.
int Fill_Stringlist_of_PS(int list, int colour, const char *text);
// The number of entries; -1 for an unknown list.
int Count_Stringlist_of_PS(int list);
// The text of entry index (its colour into *colour when given), or null
// for an unknown list or an index outside the entries.
const char *Get_Stringlist_Text_of_PS(int list, int index, int *colour);
// Removes every entry; the list stays.
void Clear_Stringlist_of_PS(int list);
// Frees the list; its handle is then unknown.
void Free_Stringlist_of_PS(int list);

#endif
