// Inside our GUI library: pixel access for the px family, shared by the
// primitives, the screen text and the bitmaps. Every drawing call opens a
// canvas on the current target (the frame, or the off-screen copy while
// pxBuff redirects), plots through it with the drawing operation and the
// clip rectangle, and closes it, which marks the touched pixels as changed.
// Not for the program.
#ifndef ORVANTWIN_ZEKPX_INT_H
#define ORVANTWIN_ZEKPX_INT_H

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

// Layout recording (zekpx_record.h): the map of which item plotted each
// pixel, null while the recording does not run; Zek_Layout_Mark marks a
// pixel of the target for the current item.
extern int *Zek_Layout_Owner_Map;
void Zek_Layout_Mark(int x, int y);
void Zek_Layout_Mark_Span(int x1, int x2, int y);

struct Zek_Canvas {
  cairo_surface_t *surface; // null: nothing to draw on
  unsigned char *data;
  int stride;
  int width, height;
  int cx1, cy1, cx2, cy2; // effective clip, inclusive (empty when cx1 > cx2)
  int bop;                // ZEK_BOP_ of the call
  int tx1, ty1, tx2, ty2; // bounding box of the plotted pixels (empty when tx1 > tx2)
};

// Opens a canvas on the current target with the current clip and drawing
// operation; 0 (and a canvas with a null surface) without a frame.
int Zek_Canvas_Open(Zek_Canvas *canvas);
// Opens a canvas that ignores the clip rectangle (screen copies).
int Zek_Canvas_Open_Unclipped(Zek_Canvas *canvas);
// Marks what was plotted as changed (frame damage or off-screen region).
void Zek_Canvas_Close(Zek_Canvas *canvas);
// Fills the rectangle (corners included, clipped) with rgb by the canvas
// operation, a copy row by row.
void Zek_Canvas_Fill_Rect(Zek_Canvas *c, int x1, int y1, int x2, int y2, uint32_t rgb);

// Combines rgb (0xRRGGBB) into the pixel with the canvas operation; outside
// the clip nothing happens.
inline void Zek_Canvas_Plot(Zek_Canvas *c, int x, int y, uint32_t rgb) {
  if (x < c->cx1 || x > c->cx2 || y < c->cy1 || y > c->cy2) return;
  uint32_t *p = reinterpret_cast<uint32_t *>(c->data + static_cast<long>(y) * c->stride) + x;
  const uint32_t old = *p & 0xFFFFFFu;
  uint32_t v = rgb & 0xFFFFFFu;
  switch (c->bop) {
  case 1:
    v = old & v;
    break;
  case 2:
    v = old | v;
    break;
  case 3:
    v = old ^ v;
    break;
  default:
    break;
  }
  *p = v;
  if (Zek_Layout_Owner_Map) Zek_Layout_Mark(x, y);
  if (x < c->tx1) c->tx1 = x;
  if (x > c->tx2) c->tx2 = x;
  if (y < c->ty1) c->ty1 = y;
  if (y > c->ty2) c->ty2 = y;
}

// Orders the corners of a rectangle so that x1 <= x2 and y1 <= y2.
inline void Zek_Order_Corners(int *x1, int *y1, int *x2, int *y2) {
  if (*x1 > *x2) std::swap(*x1, *x2);
  if (*y1 > *y2) std::swap(*y1, *y2);
}

// Orders the corners of the rectangle and cuts it to the canvas clip; it is
// empty afterwards when x1 > x2 or y1 > y2.
inline void Zek_Canvas_Clip_Rect(const Zek_Canvas *c, int *x1, int *y1, int *x2, int *y2) {
  Zek_Order_Corners(x1, y1, x2, y2);
  *x1 = std::max(*x1, c->cx1);
  *y1 = std::max(*y1, c->cy1);
  *x2 = std::min(*x2, c->cx2);
  *y2 = std::min(*y2, c->cy2);
}

// Plots rgb with coverage alpha (0 .. 255): blended over the pixel for the
// copy operation, for the others plotted where the coverage is at least half.
void Zek_Canvas_Blend(Zek_Canvas *c, int x, int y, uint32_t rgb, int alpha);

// Drawing context on an A8 glyph mask with the text options of the platform
// (grey antialiasing, no hinting) and an opaque source; the caller destroys it.
cairo_t *Zek_Glyph_Mask_Context(cairo_surface_t *mask);
// Blends the coverage of an A8 glyph mask, its top left at (x0, y0), into the
// canvas in the foreground colour.
void Zek_Canvas_Blend_Mask(Zek_Canvas *c, cairo_surface_t *mask, long x0, long y0);

// The RGB (0xRRGGBB) of any colour value, and of the current foreground.
uint32_t Zek_Colour_RGB(int colour);
uint32_t Zek_Foreground_RGB(void);

// Called by the frame buffer: 0 after the frame was made or destroyed (the
// off-screen copy and the kept rectangles go, the clip becomes the whole
// frame), 1 after it was resized (the off-screen copy follows the size).
void Zek_Px_Frame_Changed(int resized);

// Recording of px calls (zekpx_record.h). Every recorded px function opens a
// Zek_Px_Call first; only the outermost call of a nest is recorded, when
// recording is on (record is then 1) and the function adds its line.
extern int Zek_Px_Record_On;
extern int Zek_Px_Call_Depth;
struct Zek_Px_Call {
  int record;
  Zek_Px_Call() : record(Zek_Px_Record_On && Zek_Px_Call_Depth == 0) { ++Zek_Px_Call_Depth; }
  ~Zek_Px_Call() { --Zek_Px_Call_Depth; }
  Zek_Px_Call(const Zek_Px_Call &) = delete;
  Zek_Px_Call &operator=(const Zek_Px_Call &) = delete;
};
// Appends one formatted line to the recording.
void Zek_Px_Record(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Appends a line made by the caller.
void Zek_Px_Record_Line(std::string line);

// One item of the layout record for the drawing call it lives in: every
// pixel plotted meanwhile belongs to it (an inner scope takes them over
// until it ends). Nothing while the recording does not run. The shape and
// the glyphs are the caller's to fill in through item().
struct Zek_Layout_Item;
class Zek_Layout_Scope {
public:
  // kind ZEK_LAYOUT_*, the colour as 0xRRGGBB, the call's name (a literal).
  Zek_Layout_Scope(int kind, uint32_t rgb, const char *call);
  ~Zek_Layout_Scope();
  Zek_Layout_Scope(const Zek_Layout_Scope &) = delete;
  Zek_Layout_Scope &operator=(const Zek_Layout_Scope &) = delete;
  // The item, null while not recording; valid until the next item starts.
  Zek_Layout_Item *item() const;
  // A text item at (x, y) in the font: when the item recorded last is the
  // same text at most 1 px away, this call draws into that one instead.
  void Join_Same_Text(const char *text, size_t n, int x, int y, int font, int end_x);
  // When the item recorded last came from the same call in the same colour
  // (the dots of one picture), this call draws into that one instead.
  void Join_Same_Call(void);

private:
  int index_;      // the item's index + 1, 0 none
  int previous_;   // the item that owned pixels before
  long recording_; // the recording it belongs to (a start begins the next)
};
// Pixels plotted while it lives belong to no item (faint antialiased edges
// that leave what lay below still showing).
class Zek_Layout_Unowned {
public:
  Zek_Layout_Unowned() : saved_(Zek_Layout_Owner_Map) { Zek_Layout_Owner_Map = nullptr; }
  ~Zek_Layout_Unowned() { Zek_Layout_Owner_Map = saved_; }
  Zek_Layout_Unowned(const Zek_Layout_Unowned &) = delete;
  Zek_Layout_Unowned &operator=(const Zek_Layout_Unowned &) = delete;

private:
  int *saved_;
};
// Adds the inked box of each glyph, as the A8 mask holds it (its top left at
// (x0, y0) on the target), to the text item of the scope; cr is the mask's
// context with the glyphs' font set.
void Zek_Layout_Add_Glyphs(const Zek_Layout_Scope &scope, cairo_t *cr, cairo_surface_t *mask,
                           const cairo_glyph_t *glyphs, int count, long x0, long y0);
// The first n bytes of text (all for n < 0) in double quotes; "null" for none.
std::string Zek_Px_Quoted(const char *text, int n);

#endif
