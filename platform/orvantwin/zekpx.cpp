// The px family: colours, the drawing state (colour, line style, drawing
// operation, clip, off-screen target, fill pattern), the primitives as
// direct pixel writes, kept screen rectangles and the sheet-style frames.
// Lines are pixel-exact with both ends drawn; filled shapes sample pixel
// centres (even-odd), so a ring keeps its hole and XOR drawing touches
// every pixel once.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/orvantwin/zekclip.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_int.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

// ---- Palette ---------------------------------------------------------------

constexpr unsigned char Standard_Colours[16][3] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};

// Indices 0 to 15 come from the table, 16 to 231 form a 6 x 6 x 6 colour cube in steps of 51, and
// the rest are greys from 8 in steps of 10. Index 110 gives k = 94, so red is 2 * 51 = 102, green
// 3 * 51 = 153 and blue 4 * 51 = 204; index 255 is grey 238. The caller keeps the index within 0
// to 255.
constexpr uint32_t Palette_RGB(int index) {
  if (index < 16)
    return (static_cast<uint32_t>(Standard_Colours[index][0]) << 16) |
           (static_cast<uint32_t>(Standard_Colours[index][1]) << 8) | Standard_Colours[index][2];
  if (index < 232) {
    const int k = index - 16;
    const uint32_t r = 51u * (k / 36), g = 51u * ((k / 6) % 6), b = 51u * (k % 6);
    return (r << 16) | (g << 8) | b;
  }
  const uint32_t grey = 8u + 10u * (index - 232);
  return (grey << 16) | (grey << 8) | grey;
}

// Tries all 256 entries by squared distance. The strict comparison lets the lowest index win a
// tie: pure red yields 9, although entry 196 of the cube holds the same colour.
constexpr int Palette_Nearest(int r, int g, int b) {
  int best = 0;
  long best_d = LONG_MAX;
  for (int i = 0; i < 256; ++i) {
    const uint32_t c = Palette_RGB(i);
    const long dr = static_cast<long>((c >> 16) & 255) - r;
    const long dg = static_cast<long>((c >> 8) & 255) - g;
    const long db = static_cast<long>(c & 255) - b;
    const long d = dr * dr + dg * dg + db * db;
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

struct Environment_Colour {
  int code;
  unsigned char r, g, b;
};
constexpr Environment_Colour Environment_Colours[] = {{ZEK_ENV_WINDOW, 212, 208, 200},
                                                      {ZEK_ENV_EDGE_LIGHT, 255, 255, 255},
                                                      {ZEK_ENV_EDGE_SHADOW, 128, 128, 128},
                                                      {ZEK_ENV_TEXT_INACTIVE, 128, 128, 128},
                                                      {ZEK_ENV_TEXT, 0, 0, 0},
                                                      {ZEK_ENV_EDGE_DARK, 64, 64, 64},
                                                      {ZEK_ENV_DRAWING, 238, 238, 230}};

// An unknown code falls back to the first entry, the window colour, so the caller gets a valid
// reference whatever it passes. The window entry therefore has to stay at the head of the table.
const Environment_Colour &Environment_Entry(int code) {
  for (const Environment_Colour &e : Environment_Colours)
    if (e.code == code) return e;
  return Environment_Colours[0];
}

// Gives 0xRRGGBB, the layout of the pixels written below. The channels are masked, not limited:
// 256 would wrap to 0.
uint32_t Pack(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) |
         static_cast<uint32_t>(b & 255);
}

int Clamp_Byte(int v) {
  return v < 0 ? 0 : v > 255 ? 255 : v;
}

// ---- Drawing state -----------------------------------------------------------

int Foreground = 0;
// The foreground colour already resolved, so that the primitives need no lookup. It has to change
// together with Foreground, which pxFgc takes care of.
uint32_t Foreground_RGB = 0;

// Line style as an on/off sequence along the line, and where it stands.
bool Dash[32] = {true};
// Stays between 1 and 32 whenever a line is walked, because Next_Dash_On divides by it; a solid
// line is a period of 1 with Dash[0] on.
int Dash_Period = 1;
int Dash_Phase = 0;

int Operation = ZEK_BOP_COPY;

int View_Set = 0; // 0: the clip is the whole target
// Inclusive corners as the caller gave them, put in order but not cut to the target; Open_Canvas
// does the cutting each time a canvas is opened.
int View_X1 = 0, View_Y1 = 0, View_X2 = 0, View_Y2 = 0;

int Target = ZEK_BUFF_SCREEN;
cairo_surface_t *Offscreen = nullptr;
// Inclusive corners; X1 greater than X2 means that nothing has changed. Zek_Canvas_Close widens
// the region and pxBuff copies just this part back to the frame.
int Off_X1 = 1, Off_Y1 = 1, Off_X2 = 0, Off_Y2 = 0; // changed region of the copy

unsigned short User_Fill[16];
int Have_User_Fill = 0;
int Fill_Pattern_On = 0;

// The corners asked for serve as the key by which Restore_Screen_Rectangle finds the entry. The
// pixels are packed row by row without padding, kx2 - kx1 + 1 to a row, and stay empty when the
// rectangle lay wholly off the target.
struct Kept_Rectangle {
  int x1, y1, x2, y2;     // as asked for, normalised
  int kx1, ky1, kx2, ky2; // the part that lay on the target
  std::vector<uint32_t> pixels;
};
// In order of saving, oldest first: the limit drops from the front and restoring searches from the
// back.
std::vector<Kept_Rectangle> Kept;
// Rectangles that are kept and never put back are dropped, oldest first,
// beyond this many, so that a caller's leak cannot eat the memory.
const size_t MAX_KEPT_RECTANGLES = 256;

// Longer lines are clipped to the target before they are walked.
const long LONG_LINE_STEPS = 1L << 20;
// pxCrcl and pxArc draw nothing above this radius, which bounds the list of outline points they
// hold in memory.
const int MAX_RADIUS = 1 << 20;

// Uses up one position of the pattern per call. The phase is kept between primitives, so a chain
// of pxLine calls continues the pattern instead of restarting it at each joint; pxSLn sets it back
// to the start.
bool Next_Dash_On(void) {
  const bool on = Dash[Dash_Phase];
  Dash_Phase = (Dash_Phase + 1) % Dash_Period;
  return on;
}

// Expands run lengths into single positions, with runs of even index on and the others off. {6, 3}
// gives six on and three off, a period of 9. Anything past 32 positions is cut, and an empty list
// becomes a solid line so that the period cannot be 0.
void Set_Dash_Runs(const int *runs, int count) {
  Dash_Period = 0;
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < runs[i] && Dash_Period < 32; ++k) Dash[Dash_Period++] = (i % 2) == 0;
  if (Dash_Period == 0) {
    Dash[0] = true;
    Dash_Period = 1;
  }
}

// With the off-screen target chosen but no copy at hand, drawing falls back to the frame. The
// result can be null when there is no frame, which the callers test for.
cairo_surface_t *Target_Surface(void) {
  if (Target == ZEK_BUFF_OFFSCREEN && Offscreen) return Offscreen;
  return Zek_Frame_Surface();
}

// Throws the copy away together with changes not yet shown. The target has to go back to the
// screen in the same step, since nothing is left to draw on off-screen.
void Drop_Offscreen(void) {
  if (Offscreen) cairo_surface_destroy(Offscreen);
  Offscreen = nullptr;
  Target = ZEK_BUFF_SCREEN;
  Off_X1 = Off_Y1 = 1;
  Off_X2 = Off_Y2 = 0;
}

// Copies the rectangle (inside both surfaces) from one surface to the other.
void Copy_Pixels(cairo_surface_t *from, cairo_surface_t *to, int x1, int y1, int x2, int y2) {
  // The rectangle is cut to what both surfaces share, so callers may pass INT_MAX / 2 as the far
  // corner to mean everything.
  const int w = std::min(cairo_image_surface_get_width(from), cairo_image_surface_get_width(to));
  const int h = std::min(cairo_image_surface_get_height(from), cairo_image_surface_get_height(to));
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, w - 1);
  y2 = std::min(y2, h - 1);
  if (x1 > x2 || y1 > y2) return;
  // Cairo has to finish its pending drawing before the pixels are touched directly, and has to be
  // told afterwards which part changed; otherwise it may work from stale contents.
  cairo_surface_flush(from);
  cairo_surface_flush(to);
  const unsigned char *src = cairo_image_surface_get_data(from);
  unsigned char *dst = cairo_image_surface_get_data(to);
  const int ss = cairo_image_surface_get_stride(from), ds = cairo_image_surface_get_stride(to);
  // Each row is copied by itself because the strides of the two surfaces can differ and can exceed
  // four bytes times the width.
  for (int y = y1; y <= y2; ++y)
    memcpy(dst + static_cast<long>(y) * ds + x1 * 4, src + static_cast<long>(y) * ss + x1 * 4,
           static_cast<size_t>(x2 - x1 + 1) * 4);
  cairo_surface_mark_dirty_rectangle(to, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

// The caller owns the result and destroys it. Null means that the surface could not be created;
// cairo reports that through the status of a surface object, which still has to be released.
cairo_surface_t *Copy_Of(cairo_surface_t *s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_surface_t *copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(copy);
    return nullptr;
  }
  Copy_Pixels(s, copy, 0, 0, w - 1, h - 1);
  return copy;
}

// The pattern is anchored to the target's origin and not to the shape, so neighbouring fills join
// without a seam. The top bit is the leftmost pixel: a row of 0x8000 sets x = 0, 16, 32 and so on.
bool Fill_Bit(int x, int y) {
  if (!Fill_Pattern_On) return true;
  const unsigned row = User_Fill[y & 15];
  return ((row >> (15 - (x & 15))) & 1u) != 0;
}

// ---- Rasterising ---------------------------------------------------------------

// Row y from x1 to x2 with the fill pattern when asked; a solid copy writes
// the row at once, which is most of every redraw.
void Plot_Span(Zek_Canvas *c, int x1, int x2, int y, uint32_t rgb, bool pattern) {
  if (y < c->cy1 || y > c->cy2) return;
  x1 = std::max(x1, c->cx1);
  x2 = std::min(x2, c->cx2);
  if (x1 > x2) return;
  // These operations and an active pattern go pixel by pixel through Zek_Canvas_Plot; the path
  // below simply overwrites the row.
  if ((pattern && Fill_Pattern_On) || c->bop == 1 || c->bop == 2 || c->bop == 3) {
    for (int x = x1; x <= x2; ++x)
      if (!pattern || Fill_Bit(x, y)) Zek_Canvas_Plot(c, x, y, rgb);
    return;
  }
  // Writing directly bypasses Zek_Canvas_Plot, so this path has to mark the layout owner and widen
  // the touched box itself. Without the box Zek_Canvas_Close would not report the row as changed
  // and it might not reach the screen.
  uint32_t *row = reinterpret_cast<uint32_t *>(c->data + static_cast<long>(y) * c->stride);
  std::fill(row + x1, row + x2 + 1, rgb & 0xFFFFFFu);
  if (Zek_Layout_Owner_Map) Zek_Layout_Mark_Span(x1, x2, y);
  c->tx1 = std::min(c->tx1, x1);
  c->tx2 = std::max(c->tx2, x2);
  c->ty1 = std::min(c->ty1, y);
  c->ty2 = std::max(c->ty2, y);
}

// One-pixel line with the line style, both ends drawn.
void Walk_Line(Zek_Canvas *c, long x1, long y1, long x2, long y2, uint32_t rgb) {
  // Bresenham's walk for all directions, with dy held negative so that a single error term serves
  // both axes. From (0, 0) to (3, 1) the error starts at 3 - 1 = 2 and the pixels are (0, 0), (1,
  // 0), (2, 1) and (3, 1). Coordinates are long so that differences and offsets of int values
  // cannot overflow.
  long dx = std::labs(x2 - x1), dy = -std::labs(y2 - y1);
  long steps = std::max(dx, -dy);
  if (steps > LONG_LINE_STEPS) {
    // Clip the ideal line to the target (one pixel of margin) and walk that
    // part only, with the dash pattern advanced over what was cut away.
    double t0 = 0.0, t1 = 1.0;
    const double fx = static_cast<double>(x2 - x1), fy = static_cast<double>(y2 - y1);
    if (!Zek_Clip_Segment(x1, y1, x2, y2, c->cx1 - 1.0, c->cy1 - 1.0, c->cx2 + 1.0, c->cy2 + 1.0,
                          &t0, &t1))
      return;
    // One dash position belongs to each step along the longer axis, so the steps cut off before
    // the clip are counted into the phase. With 4,000,000 steps and t0 = 0.25, 1,000,000 are
    // skipped; at a period of 9 the phase moves on by 1.
    const long skipped = static_cast<long>(t0 * steps);
    Dash_Phase = static_cast<int>((Dash_Phase + skipped) % Dash_Period);
    const long nx1 = std::lround(x1 + t0 * fx), ny1 = std::lround(y1 + t0 * fy);
    const long nx2 = std::lround(x1 + t1 * fx), ny2 = std::lround(y1 + t1 * fy);
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
    dx = std::labs(x2 - x1);
    dy = -std::labs(y2 - y1);
  }
  const long sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long err = dx + dy;
  long x = x1, y = y1;
  for (;;) {
    // Next_Dash_On stands first so that a pixel that is not plotted still uses up its dash
    // position; swapping the tests would shift the pattern.
    if (Next_Dash_On() && x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX)
      Zek_Canvas_Plot(c, static_cast<int>(x), static_cast<int>(y), rgb);
    // Tested after plotting, so the end pixel is drawn and a line whose ends coincide draws one
    // pixel.
    if (x == x2 && y == y2) break;
    const long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Filled polygon, even-odd; pixel (px, py) is filled when its centre
// (px + 0.5, py + 0.5) lies inside. Coordinates are continuous.
void Fill_Polygon(Zek_Canvas *c, const std::vector<double> &xs, const std::vector<double> &ys,
                  uint32_t rgb, bool pattern) {
  const size_t n = xs.size();
  if (n < 3) return;
  double ymin = ys[0], ymax = ys[0];
  for (size_t i = 1; i < n; ++i) {
    ymin = std::min(ymin, ys[i]);
    ymax = std::max(ymax, ys[i]);
  }
  if (!std::isfinite(ymin) || !std::isfinite(ymax)) return;
  // Row py counts when ymin <= py + 0.5 < ymax. With ymin 0.5 and ymax 4.5 the first row is
  // ceil(0) = 0 and the last ceil(4) - 1 = 3. The limits are cut to the clip while still doubles,
  // because a far-off coordinate would not fit the int it is cast to.
  const double row_first = std::max(std::ceil(ymin - 0.5), static_cast<double>(c->cy1));
  const double row_last = std::min(std::ceil(ymax - 0.5) - 1.0, static_cast<double>(c->cy2));
  if (row_first > row_last) return;
  std::vector<double> cross;
  for (int py = static_cast<int>(row_first); py <= static_cast<int>(row_last); ++py) {
    const double sy = py + 0.5;
    cross.clear();
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      const double y0 = ys[i], y1 = ys[j];
      // Each edge includes its upper end and excludes its lower one. A vertex lying exactly on the
      // sampling line is thus not counted twice where an outline passes through it, the crossings
      // come in pairs, and a horizontal edge never matches, which keeps y1 - y0 from being 0 in
      // the division.
      if ((y0 <= sy && sy < y1) || (y1 <= sy && sy < y0))
        cross.push_back(xs[i] + (sy - y0) * (xs[j] - xs[i]) / (y1 - y0));
    }
    std::sort(cross.begin(), cross.end());
    // Crossings are taken in pairs: inside from the first to the second, outside up to the third.
    // This is what leaves holes open. The right end is exclusive like the bottom row, so two
    // polygons sharing an edge do not both paint its pixels.
    for (size_t k = 0; k + 1 < cross.size(); k += 2) {
      const double a = std::max(std::ceil(cross[k] - 0.5), static_cast<double>(c->cx1));
      const double b = std::min(std::ceil(cross[k + 1] - 0.5) - 1.0, static_cast<double>(c->cx2));
      if (a <= b) Plot_Span(c, static_cast<int>(a), static_cast<int>(b), py, rgb, pattern);
    }
  }
}

// Plots an ordered sequence of points with the line style.
void Plot_Sequence(Zek_Canvas *c, const std::vector<std::pair<int, int>> &points, uint32_t rgb) {
  for (const auto &p : points)
    if (Next_Dash_On()) Zek_Canvas_Plot(c, p.first, p.second, rgb);
}

const double TWO_PI = 6.283185307179586;

// Angle of the offset on the screen, counter-clockwise as seen, 0 .. 2 pi.
double Screen_Angle(double dx, double dy) {
  // Screen rows grow downwards, hence the negated dy: the offset (0, -5), straight up, gives a
  // quarter turn, and (0, 5) gives three quarters. The centre itself has no direction and is given
  // 0.
  if (dx == 0.0 && dy == 0.0) return 0.0;
  double a = std::atan2(-dy, dx);
  if (a < 0.0) a += TWO_PI;
  return a;
}

// Pixels of the ellipse outline with half axes rx, ry about the origin.
void Ellipse_Points(long rx, long ry, std::vector<std::pair<int, int>> *out) {
  // Walks only part of the outline and mirrors it into the other quadrants. The points are offsets
  // from the origin and leave here sorted by x and y, so a caller that wants them along the curve
  // has to order them by angle.
  out->clear();
  auto add4 = [&](long x, long y) {
    out->push_back({static_cast<int>(x), static_cast<int>(y)});
    out->push_back({static_cast<int>(-x), static_cast<int>(y)});
    out->push_back({static_cast<int>(x), static_cast<int>(-y)});
    out->push_back({static_cast<int>(-x), static_cast<int>(-y)});
  };
  // With one axis 0 the ellipse shrinks to a straight stroke through the origin, and with both 0
  // to a single point.
  if (rx == 0 || ry == 0) {
    for (long x = -rx; x <= rx; ++x) out->push_back({static_cast<int>(x), 0});
    for (long y = -ry; y <= ry; ++y) out->push_back({0, static_cast<int>(y)});
  } else if (rx == ry) {
    // Midpoint circle over one eighth, mirrored by swapping x and y. For radius 3 err starts at -2
    // and the walk yields (3, 0), (3, 1) and (2, 2), then stops because y has passed x.
    long x = rx, y = 0, err = 1 - rx;
    while (x >= y) {
      add4(x, y);
      add4(y, x);
      ++y;
      if (err < 0) {
        err += 2 * y + 1;
      } else {
        --x;
        err += 2 * (y - x) + 1;
      }
    }
  } else {
    // Midpoint ellipse, both regions, in 64-bit arithmetic.
    const long long a2 = static_cast<long long>(rx) * rx, b2 = static_cast<long long>(ry) * ry;
    long long x = 0, y = ry;
    long long px = 0, py = 2 * a2 * y;
    long long p = b2 - a2 * ry + a2 / 4;
    // The first region steps x on each turn while the curve is flatter than 45 degrees; the second
    // steps y down to 0. Stepping the same axis throughout would leave gaps on the steep part.
    while (px < py) {
      add4(static_cast<long>(x), static_cast<long>(y));
      ++x;
      px += 2 * b2;
      if (p < 0) {
        p += b2 + px;
      } else {
        --y;
        py -= 2 * a2;
        p += b2 + px - py;
      }
    }
    p = static_cast<long long>(b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1) * (y - 1) - a2 * b2);
    while (y >= 0) {
      add4(static_cast<long>(x), static_cast<long>(y));
      --y;
      py -= 2 * a2;
      if (p > 0) {
        p += a2 - py;
      } else {
        ++x;
        px += 2 * b2;
        p += a2 - py + px;
      }
    }
  }
  // Mirrored points on the axes and diagonals occur more than once. A repeated pixel would cancel
  // itself under XOR and use up two dash positions, so duplicates are removed; unique needs them
  // adjacent, hence the sort.
  std::sort(out->begin(), out->end());
  out->erase(std::unique(out->begin(), out->end()), out->end());
}

void Fill_Span_Rect(Zek_Canvas *c, int x1, int y1, int x2, int y2, uint32_t rgb, bool pattern) {
  Zek_Canvas_Clip_Rect(c, &x1, &y1, &x2, &y2);
  for (int y = y1; y <= y2; ++y) Plot_Span(c, x1, x2, y, rgb, pattern);
}

// ---- Decoration helpers (copy operation, solid) --------------------------------

void Deco_HLine(Zek_Canvas *c, int x1, int x2, int y, uint32_t rgb) {
  Fill_Span_Rect(c, x1, y, x2, y, rgb, false);
}
void Deco_VLine(Zek_Canvas *c, int x, int y1, int y2, uint32_t rgb) {
  Fill_Span_Rect(c, x, y1, x, y2, rgb, false);
}

// One ring of edges: top and left in one colour, bottom and right in the
// other.
void Deco_Ring(Zek_Canvas *c, int x1, int y1, int x2, int y2, uint32_t top_left,
               uint32_t bottom_right) {
  // The inner ring of a frame only one or two pixels wide has crossed corners and is left out.
  if (x1 > x2 || y1 > y2) return;
  Deco_HLine(c, x1, x2, y1, top_left);
  Deco_VLine(c, x1, y1, y2, top_left);
  // Drawn after the top and left edges, so the bottom left and top right corner pixels take the
  // bottom_right colour.
  Deco_HLine(c, x1, x2, y2, bottom_right);
  Deco_VLine(c, x2, y1, y2, bottom_right);
}

uint32_t Env_RGB(int code) {
  return Zek_Colour_RGB(code);
}

// The thin kinds draw one ring and the others two, the second a pixel further in. A kind that is
// not known is drawn as raised.
void Draw_Frame_Kind(Zek_Canvas *c, int kind, int x1, int y1, int x2, int y2) {
  const uint32_t light = Env_RGB(ZEK_ENV_EDGE_LIGHT), shadow = Env_RGB(ZEK_ENV_EDGE_SHADOW);
  const uint32_t dark = Env_RGB(ZEK_ENV_EDGE_DARK), face = Env_RGB(ZEK_ENV_WINDOW);
  switch (kind) {
  case ZEK_FUNNY_RAISED_THIN:
    Deco_Ring(c, x1, y1, x2, y2, light, shadow);
    break;
  case ZEK_FUNNY_SUNKEN_THIN:
    Deco_Ring(c, x1, y1, x2, y2, shadow, light);
    break;
  case ZEK_FUNNY_SUNKEN:
    Deco_Ring(c, x1, y1, x2, y2, shadow, light);
    Deco_Ring(c, x1 + 1, y1 + 1, x2 - 1, y2 - 1, dark, face);
    break;
  case ZEK_FUNNY_RAISED:
  default:
    Deco_Ring(c, x1, y1, x2, y2, light, dark);
    Deco_Ring(c, x1 + 1, y1 + 1, x2 - 1, y2 - 1, face, shadow);
    break;
  }
}

// Has to match the number of rings in Draw_Frame_Kind, since Draw_Funny_Area_to_PS starts its
// filling this far inside the edges.
int Frame_Width(int kind) {
  return kind == ZEK_FUNNY_RAISED_THIN || kind == ZEK_FUNNY_SUNKEN_THIN ? 1 : 2;
}

// A canvas for decoration: the copy operation whatever pxSBop says.
int Open_Decoration(Zek_Canvas *c) {
  if (!Zek_Canvas_Open(c)) return 0;
  c->bop = ZEK_BOP_COPY;
  return 1;
}

} // namespace

namespace {
// The shape of the scope's item, while recording.
void Set_Layout_Shape(const Zek_Layout_Scope &scope, int shape, std::initializer_list<int> points) {
  // item() is null when nothing is being recorded, and then the shape is dropped.
  if (Zek_Layout_Item *item = scope.item()) {
    item->shape = shape;
    item->points.assign(points.begin(), points.end());
  }
}
} // namespace

int BLACK_CI = 0;
int WHITE_CI = 15;
// Comes out as 252, grey 208: its squared distance is 16 + 0 + 64 = 80, against 96 for the cube's
// 204, 204, 204 at index 188.
int BUTTON_CI = Palette_Nearest(212, 208, 200);

// ===== Canvas ====================================================================

namespace {
int Open_Canvas(Zek_Canvas *c, bool clipped) {
  memset(c, 0, sizeof *c);
  // An inverted box means nothing touched yet; the first plotted pixel sets all four sides through
  // plain min and max.
  c->tx1 = c->ty1 = INT_MAX;
  c->tx2 = c->ty2 = INT_MIN;
  // With the far corners still 0 from the memset this is an empty clip, so a canvas that failed to
  // open rejects every pixel in the clip tests.
  c->cx1 = c->cy1 = 1;
  cairo_surface_t *s = Target_Surface();
  if (!s) return 0;
  cairo_surface_flush(s);
  c->surface = s;
  c->data = cairo_image_surface_get_data(s);
  c->stride = cairo_image_surface_get_stride(s);
  c->width = cairo_image_surface_get_width(s);
  c->height = cairo_image_surface_get_height(s);
  c->cx1 = 0;
  c->cy1 = 0;
  c->cx2 = c->width - 1;
  c->cy2 = c->height - 1;
  // The result may be an empty clip when the view lies off the target; the canvas still counts as
  // open and drawing on it does nothing.
  if (clipped && View_Set) {
    c->cx1 = std::max(c->cx1, View_X1);
    c->cy1 = std::max(c->cy1, View_Y1);
    c->cx2 = std::min(c->cx2, View_X2);
    c->cy2 = std::min(c->cy2, View_Y2);
  }
  // The operation is taken over at opening, which lets Open_Decoration replace it for one canvas
  // without touching the caller's setting.
  c->bop = Operation;
  if (!c->data) {
    c->surface = nullptr;
    c->cx1 = c->cy1 = 1;
    c->cx2 = c->cy2 = 0;
    return 0;
  }
  return 1;
}
} // namespace

int Zek_Canvas_Open(Zek_Canvas *canvas) {
  return Open_Canvas(canvas, true);
}

void Zek_Canvas_Fill_Rect(Zek_Canvas *c, int x1, int y1, int x2, int y2, uint32_t rgb) {
  Fill_Span_Rect(c, x1, y1, x2, y2, rgb, false);
}

int Zek_Canvas_Open_Unclipped(Zek_Canvas *canvas) {
  return Open_Canvas(canvas, false);
}

// Publishes the touched box, and has to follow direct drawing for it to be noticed. Changes to the
// off-screen copy are only collected in its region, while changes to the frame are reported as
// damage at once. The box is emptied at the end, so closing again without new drawing does
// nothing.
void Zek_Canvas_Close(Zek_Canvas *c) {
  if (!c->surface || c->tx1 > c->tx2) return;
  cairo_surface_mark_dirty_rectangle(c->surface, c->tx1, c->ty1, c->tx2 - c->tx1 + 1,
                                     c->ty2 - c->ty1 + 1);
  if (c->surface == Offscreen) {
    if (Off_X1 > Off_X2) {
      Off_X1 = c->tx1;
      Off_Y1 = c->ty1;
      Off_X2 = c->tx2;
      Off_Y2 = c->ty2;
    } else {
      Off_X1 = std::min(Off_X1, c->tx1);
      Off_Y1 = std::min(Off_Y1, c->ty1);
      Off_X2 = std::max(Off_X2, c->tx2);
      Off_Y2 = std::max(Off_Y2, c->ty2);
    }
  } else {
    Zek_Frame_Damage(c->tx1, c->ty1, c->tx2, c->ty2);
  }
  c->tx1 = c->ty1 = INT_MAX;
  c->tx2 = c->ty2 = INT_MIN;
}

void Zek_Canvas_Blend(Zek_Canvas *c, int x, int y, uint32_t rgb, int alpha) {
  if (alpha <= 0) return;
  if (c->bop != ZEK_BOP_COPY || alpha >= 255) {
    // Combining operations and partial coverage do not mix, so outside plain copying a pixel is
    // either plotted in full or left alone, with 128 as the threshold.
    if (alpha >= 128) Zek_Canvas_Plot(c, x, y, rgb);
    return;
  }
  // The old pixel is read before Zek_Canvas_Plot is reached, so the clip has to be tested here;
  // otherwise the read could fall outside the surface.
  if (x < c->cx1 || x > c->cx2 || y < c->cy1 || y > c->cy2) return;
  const uint32_t *p =
      reinterpret_cast<const uint32_t *>(c->data + static_cast<long>(y) * c->stride) + x;
  const uint32_t old = *p;
  uint32_t v = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int s = (rgb >> shift) & 255, d = (old >> shift) & 255;
    // Adding 127 rounds to the nearest value: colour 10 over 20 at alpha 85 gives 4250 / 255 =
    // 16.67, and (4250 + 127) / 255 is cut to 17.
    v |= static_cast<uint32_t>((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  }
  if (alpha < 128) {
    // A pixel less than half covered is plotted under the same guard that Restore_Screen_Rectangle
    // uses for the layout record. The object has to live across the plot, hence the block of its
    // own.
    const Zek_Layout_Unowned faint;
    Zek_Canvas_Plot(c, x, y, v);
    return;
  }
  Zek_Canvas_Plot(c, x, y, v);
}

// Grey antialiasing gives one coverage value per pixel, which Zek_Canvas_Blend_Mask uses as alpha.
// With hinting and metric rounding off, glyphs keep their outline shapes and fractional advances.
// The caller releases the context with cairo_destroy.
cairo_t *Zek_Glyph_Mask_Context(cairo_surface_t *mask) {
  cairo_t *cr = cairo_create(mask);
  cairo_font_options_t *options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  return cr;
}

// The mask holds one byte of coverage per pixel, and x0, y0 is where its top left pixel lands on
// the target. Empty pixels are skipped, so the background shows through between the strokes.
void Zek_Canvas_Blend_Mask(Zek_Canvas *c, cairo_surface_t *mask, long x0, long y0) {
  cairo_surface_flush(mask);
  const unsigned char *data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  const int mw = cairo_image_surface_get_width(mask), mh = cairo_image_surface_get_height(mask);
  const uint32_t rgb = Zek_Foreground_RGB();
  for (int j = 0; j < mh; ++j)
    for (int i = 0; i < mw; ++i) {
      const int a = data[static_cast<long>(j) * stride + i];
      if (a) Zek_Canvas_Blend(c, static_cast<int>(x0 + i), static_cast<int>(y0 + j), rgb, a);
    }
}

// Accepts three kinds of number: a palette index, a flagged direct colour and a negative
// environment code; anything else is black. The direct form carries red in its lowest byte, the
// reverse of the pixel layout, so the flag plus 0x0000FF comes out as 0xFF0000.
uint32_t Zek_Colour_RGB(int colour) {
  if (colour >= 0 && colour <= 255) return Palette_RGB(colour);
  if (colour >= ZEK_COLOR_RGB_FLAG && colour <= (ZEK_COLOR_RGB_FLAG | 0xFFFFFF))
    return Pack(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
  if (colour < 0) {
    const Environment_Colour &e = Environment_Entry(colour);
    return Pack(e.r, e.g, e.b);
  }
  return 0;
}

uint32_t Zek_Foreground_RGB(void) {
  return Foreground_RGB;
}

// Without a resize all state tied to the old picture is dropped: the copy, the kept rectangles and
// the view. A resize also clears the view but retains the kept rectangles, which are cut to the
// new size when they are put back.
void Zek_Px_Frame_Changed(int resized) {
  if (!resized) {
    Drop_Offscreen();
    Kept.clear();
    View_Set = 0;
    return;
  }
  View_Set = 0;
  if (Offscreen) {
    // The copy follows the frame's new size; what it held stays where it fits.
    cairo_surface_t *frame = Zek_Frame_Surface();
    // The new copy starts from the frame, so any area the old copy did not cover already has
    // contents; the old copy is then laid over it. If no copy can be made, drawing returns to the
    // screen.
    cairo_surface_t *copy = frame ? Copy_Of(frame) : nullptr;
    if (copy) Copy_Pixels(Offscreen, copy, 0, 0, INT_MAX / 2, INT_MAX / 2);
    cairo_surface_destroy(Offscreen);
    Offscreen = copy;
    if (!copy) Target = ZEK_BUFF_SCREEN;
  }
}

// ===== Colours ===================================================================

int Nearest_RGB_Color(int r, int g, int b) {
  // No palette search takes place: the channels are limited to 0 to 255 and packed as a direct
  // colour. Nearest_Color_Index is the one that searches.
  return ZEK_COLOR_RGB(Clamp_Byte(r), Clamp_Byte(g), Clamp_Byte(b));
}

int Nearest_Color_Index(int r, int g, int b) {
  return Palette_Nearest(Clamp_Byte(r), Clamp_Byte(g), Clamp_Byte(b));
}

int GetZekColor(int code) {
  const Environment_Colour &e = Environment_Entry(code);
  return ZEK_COLOR_RGB(e.r, e.g, e.b);
}

void pxQCR(int colour, int *r, int *g, int *b) {
  const uint32_t rgb = Zek_Colour_RGB(colour);
  if (r) *r = static_cast<int>((rgb >> 16) & 255);
  if (g) *g = static_cast<int>((rgb >> 8) & 255);
  if (b) *b = static_cast<int>(rgb & 255);
}

// ===== px drawing state ==========================================================

void pxFgc(int colour) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxFgc %d", colour);
  // The number is kept as given, so that pxQFgc returns exactly what was set and a caller can put
  // it back later.
  Foreground = colour;
  Foreground_RGB = Zek_Colour_RGB(colour);
}

int pxQFgc(int *colour) {
  if (colour) *colour = Foreground;
  return Foreground;
}

void pxSLn(unsigned int style) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxSLn %u", style);
  Dash_Phase = 0;
  // Values above 255 are not style codes but 32 positions of the pattern, highest bit first:
  // 0xF0F0F0F0 draws four on and four off. Smaller values choose a named style, and unknown ones
  // give a solid line.
  if (style > 255) {
    for (int i = 0; i < 32; ++i) Dash[i] = ((style >> (31 - i)) & 1u) != 0;
    Dash_Period = 32;
    return;
  }
  static const int Dotted[] = {1, 1}, Dashed[] = {6, 3}, Centre[] = {9, 2, 2, 2},
                   Short_Dash[] = {3, 3}, System[] = {12, 3, 3, 3};
  switch (style) {
  case ZEK_LINE_DOTTED:
    Set_Dash_Runs(Dotted, 2);
    break;
  case ZEK_LINE_DASHED:
    Set_Dash_Runs(Dashed, 2);
    break;
  case ZEK_LINE_CENTRE:
    Set_Dash_Runs(Centre, 4);
    break;
  case ZEK_LINE_SHORT_DASH:
    Set_Dash_Runs(Short_Dash, 2);
    break;
  case ZEK_LINE_SYSTEM:
    Set_Dash_Runs(System, 4);
    break;
  default:
    Dash[0] = true;
    Dash_Period = 1;
    break;
  }
}

void pxSBop(int operation) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxSBop %d", operation);
  // An operation out of range falls back to plain copying.
  Operation = operation >= ZEK_BOP_COPY && operation <= ZEK_BOP_XOR ? operation : ZEK_BOP_COPY;
}

void pxView(int x1, int y1, int x2, int y2) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxView %d %d %d %d", x1, y1, x2, y2);
  Zek_Order_Corners(&x1, &y1, &x2, &y2);
  View_X1 = x1;
  View_Y1 = y1;
  View_X2 = x2;
  View_Y2 = y2;
  View_Set = 1;
}

// Without a view the answer is the whole target, off-screen copy or frame, and the nominal size
// when neither exists. Each pointer may be null.
void pxQVwp(int *x1, int *y1, int *x2, int *y2) {
  int a = View_X1, b = View_Y1, c = View_X2, d = View_Y2;
  if (!View_Set) {
    cairo_surface_t *s = Target_Surface();
    a = 0;
    b = 0;
    c = (s ? cairo_image_surface_get_width(s) : NPIXEL_X) - 1;
    d = (s ? cairo_image_surface_get_height(s) : NPIXEL_Y) - 1;
  }
  if (x1) *x1 = a;
  if (y1) *y1 = b;
  if (x2) *x2 = c;
  if (y2) *y2 = d;
}

// Going off-screen starts from the frame's present contents, so drawing adds to what is visible;
// going back copies only the changed region and presents it. The earlier target is returned so
// that a caller can hand it back later.
int pxBuff(int target) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxBuff %d", target);
  const int previous = Target;
  cairo_surface_t *frame = Zek_Frame_Surface();
  if (!frame) return previous;
  if (target == ZEK_BUFF_BEGIN || target == ZEK_BUFF_OFFSCREEN) {
    // A nested begin leaves the pending drawing alone. It returns the off-screen target, and
    // handing that value back also ends up here, so the outer caller's buffering goes on until
    // someone asks for the screen.
    if (Target == ZEK_BUFF_OFFSCREEN && Offscreen) return previous; // nested: keep drawing there
    if (Offscreen &&
        (cairo_image_surface_get_width(Offscreen) != cairo_image_surface_get_width(frame) ||
         cairo_image_surface_get_height(Offscreen) != cairo_image_surface_get_height(frame)))
      Drop_Offscreen();
    if (Offscreen) {
      Copy_Pixels(frame, Offscreen, 0, 0, INT_MAX / 2, INT_MAX / 2);
    } else {
      Offscreen = Copy_Of(frame);
      if (!Offscreen) return previous; // no memory: drawing stays on the screen
    }
    Off_X1 = Off_Y1 = 1;
    Off_X2 = Off_Y2 = 0;
    Target = ZEK_BUFF_OFFSCREEN;
    return previous;
  }
  if (target == ZEK_BUFF_SCREEN && Target == ZEK_BUFF_OFFSCREEN) {
    Target = ZEK_BUFF_SCREEN;
    // When nothing was drawn there is nothing to copy or present. The copy itself is kept, so the
    // next switch can reuse its memory.
    if (Offscreen && Off_X1 <= Off_X2) {
      Copy_Pixels(Offscreen, frame, Off_X1, Off_Y1, Off_X2, Off_Y2);
      Zek_Frame_Damage(Off_X1, Off_Y1, Off_X2, Off_Y2);
      Zek_Frame_Present();
    }
    Off_X1 = Off_Y1 = 1;
    Off_X2 = Off_Y2 = 0;
  }
  return previous;
}

void pxFlsh(void) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxFlsh");
  Zek_Frame_Present();
}

void pxSUFA(const unsigned short rows[16]) {
  const Zek_Px_Call call;
  if (call.record) {
    std::string line = "pxSUFA";
    char hex[8];
    for (int i = 0; rows && i < 16; ++i) {
      snprintf(hex, sizeof hex, " %04X", static_cast<unsigned>(rows[i]));
      line += hex;
    }
    Zek_Px_Record_Line(rows ? line : line + " null");
  }
  // A null pattern changes nothing: the earlier one and its on or off state remain.
  if (!rows) return;
  memcpy(User_Fill, rows, sizeof User_Fill);
  Have_User_Fill = 1;
  Fill_Pattern_On = 1;
}

void pxSFA(int pattern) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxSFA %d", pattern);
  // Pattern 1 takes effect only once pxSUFA has supplied the rows; any other value means solid
  // filling, with the rows kept for later.
  Fill_Pattern_On = pattern == 1 && Have_User_Fill ? 1 : 0;
}

// ===== px primitives =============================================================

void pxDot(int x, int y) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxDot %d %d", x, y);
  Zek_Layout_Scope layout(ZEK_LAYOUT_LINE, Foreground_RGB, "pxDot");
  // Lets a run of dots in one colour and group share a single layout item instead of adding one
  // per pixel. It has to come before plotting, while this call's own item is still empty.
  layout.Join_Same_Call();
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  Zek_Canvas_Plot(&c, x, y, Foreground_RGB);
  Zek_Canvas_Close(&c);
}

void pxLine(int x1, int y1, int x2, int y2) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxLine %d %d %d %d", x1, y1, x2, y2);
  const Zek_Layout_Scope layout(ZEK_LAYOUT_LINE, Foreground_RGB, "pxLine");
  Set_Layout_Shape(layout, ZEK_SHAPE_SEGMENTS, {x1, y1, x2, y2});
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  Walk_Line(&c, x1, y1, x2, y2, Foreground_RGB);
  Zek_Canvas_Close(&c);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxTkLn %d %d %d %d %d", x1, y1, x2, y2, width);
  if (width < 2) {
    pxLine(x1, y1, x2, y2);
    return;
  }
  const Zek_Layout_Scope layout(ZEK_LAYOUT_LINE, Foreground_RGB, "pxTkLn");
  Set_Layout_Shape(layout, ZEK_SHAPE_SEGMENTS, {x1, y1, x2, y2});
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  // The width is capped at 65536, half of it on either side of the centre line.
  const double hw = 0.5 * std::min(width, 1 << 16);
  const double ax = x1 + 0.5, ay = y1 + 0.5, bx = x2 + 0.5, by = y2 + 0.5;
  const double fx = bx - ax, fy = by - ay;
  const double len = std::hypot(fx, fy);
  // Counts pixels along the longer axis as Walk_Line does, so a dash covers the same number of
  // steps in thick and thin lines.
  const long steps =
      std::max(std::labs(static_cast<long>(x2) - x1), std::labs(static_cast<long>(y2) - y1));
  std::vector<double> xs(4), ys(4);
  // Both ends fall on one pixel, so the line has no direction and dividing by its length has to be
  // avoided. A square of the line's width stands in, subject to one dash position.
  if (steps == 0) {
    if (Next_Dash_On()) {
      xs = {ax - hw, ax + hw, ax + hw, ax - hw};
      ys = {ay - hw, ay - hw, ay + hw, ay + hw};
      Fill_Polygon(&c, xs, ys, Foreground_RGB, false);
    }
    Zek_Canvas_Close(&c);
    return;
  }
  const double ux = fx / len, uy = fy / len; // along the line
  const double nx = -uy * hw, ny = ux * hw;  // half the width across it
  const double step = len / steps;           // distance of neighbouring pixels along it
  // Builds the rectangle for a part of the line, given as fractions, and extends it by half a
  // pixel step at both ends so that the end pixels are covered. From (0, 10) to (4, 10) at width 2
  // it spans x 0 to 5 and y 9.5 to 11.5, which fills columns 0 to 4 of rows 9 and 10.
  auto quad = [&](double t0, double t1) {
    const double sx = ax + fx * t0 - ux * step * 0.5, sy = ay + fy * t0 - uy * step * 0.5;
    const double ex = ax + fx * t1 + ux * step * 0.5, ey = ay + fy * t1 + uy * step * 0.5;
    xs = {sx + nx, ex + nx, ex - nx, sx - nx};
    ys = {sy + ny, ey + ny, ey - ny, sy - ny};
    Fill_Polygon(&c, xs, ys, Foreground_RGB, false);
  };
  // A solid line needs a single rectangle. A very long one is drawn solid as well, since stepping
  // through its pattern would take too many turns.
  if (Dash_Period == 1 || steps > LONG_LINE_STEPS) {
    quad(0.0, 1.0);
  } else {
    long run_start = -1;
    for (long i = 0; i <= steps; ++i) {
      const bool on = Next_Dash_On();
      if (on && run_start < 0) run_start = i;
      // A run ends at the first off position or at the end of the line, and the last pixel belongs
      // to it only if it is on. With 10 steps and the pattern {6, 3} from its start, the runs are
      // 0 to 5 and 9 to 10.
      if ((!on || i == steps) && run_start >= 0) {
        const long run_end = on ? i : i - 1;
        quad(static_cast<double>(run_start) / steps, static_cast<double>(run_end) / steps);
        run_start = -1;
      }
    }
  }
  Zek_Canvas_Close(&c);
}

void pxRect(int x1, int y1, int x2, int y2) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxRect %d %d %d %d", x1, y1, x2, y2);
  const Zek_Layout_Scope layout(ZEK_LAYOUT_FILL, Foreground_RGB, "pxRect");
  Set_Layout_Shape(layout, ZEK_SHAPE_RECT,
                   {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  Fill_Span_Rect(&c, x1, y1, x2, y2, Foreground_RGB, true);
  Zek_Canvas_Close(&c);
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxTri %d %d %d %d %d %d", x1, y1, x2, y2, x3, y3);
  const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
  pxFill(3, xs, ys);
}

void pxFill(int n, const int x[], const int y[]) {
  const Zek_Px_Call call;
  if (call.record) {
    std::string line = "pxFill " + std::to_string(n);
    for (int i = 0; x && y && i < n; ++i)
      line += " " + std::to_string(x[i]) + " " + std::to_string(y[i]);
    Zek_Px_Record_Line(x && y ? line : line + " null");
  }
  if (n < 3 || !x || !y) return;
  const Zek_Layout_Scope layout(ZEK_LAYOUT_FILL, Foreground_RGB, "pxFill");
  if (Zek_Layout_Item *item = layout.item()) {
    item->shape = ZEK_SHAPE_POLYGON;
    for (int i = 0; i < n; ++i) {
      item->points.push_back(x[i]);
      item->points.push_back(y[i]);
    }
  }
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Corners are moved to pixel centres, and Fill_Polygon leaves out the right and bottom limits.
    // A square from (0, 0) to (4, 4) therefore fills columns and rows 0 to 3, where pxRect with
    // the same corners includes 4.
    xs[static_cast<size_t>(i)] = x[i] + 0.5;
    ys[static_cast<size_t>(i)] = y[i] + 0.5;
  }
  Fill_Polygon(&c, xs, ys, Foreground_RGB, true);
  Zek_Canvas_Close(&c);
}

void pxCrcl(int x, int y, int r) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxCrcl %d %d %d", x, y, r);
  // A negative radius counts by its size; INT_MIN is replaced first because it has no positive
  // counterpart in an int.
  r = std::abs(r == INT_MIN ? INT_MAX : r);
  if (r > MAX_RADIUS) return;
  const Zek_Layout_Scope layout(ZEK_LAYOUT_LINE, Foreground_RGB, "pxCrcl");
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  std::vector<std::pair<int, int>> points;
  Ellipse_Points(r, r, &points);
  // Ordered by angle, so that the dash pattern runs along the circle, counter-clockwise from its
  // rightmost point, and not in the x order in which the points arrive.
  std::vector<std::pair<double, std::pair<int, int>>> ordered;
  ordered.reserve(points.size());
  for (const auto &p : points)
    ordered.push_back({Screen_Angle(p.first, p.second), {x + p.first, y + p.second}});
  std::sort(ordered.begin(), ordered.end());
  points.clear();
  for (const auto &o : ordered) points.push_back(o.second);
  Plot_Sequence(&c, points, Foreground_RGB);
  Zek_Canvas_Close(&c);
}

void pxArc(int rx, int ry, int cx, int cy, int xs, int ys, int xe, int ye, int direction) {
  const Zek_Px_Call call;
  if (call.record)
    Zek_Px_Record("pxArc %d %d %d %d %d %d %d %d %d", rx, ry, cx, cy, xs, ys, xe, ye, direction);
  rx = std::abs(rx == INT_MIN ? INT_MAX : rx);
  ry = std::abs(ry == INT_MIN ? INT_MAX : ry);
  if (rx > MAX_RADIUS || ry > MAX_RADIUS) return;
  const Zek_Layout_Scope layout(ZEK_LAYOUT_LINE, Foreground_RGB, "pxArc");
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  std::vector<std::pair<int, int>> points;
  Ellipse_Points(rx, ry, &points);
  // The start and end points only give directions from the centre; they need not lie on the
  // ellipse.
  const double start = Screen_Angle(static_cast<double>(xs) - cx, static_cast<double>(ys) - cy);
  const double end = Screen_Angle(static_cast<double>(xe) - cx, static_cast<double>(ye) - cy);
  const bool ccw = direction != 0;
  // The turn from the start ray to an angle in the drawing direction, within one full circle. From
  // a quarter turn to 0 it is a quarter going clockwise and three quarters going
  // counter-clockwise. The two added circles keep fmod's argument positive.
  auto travel = [&](double a) {
    double t = ccw ? a - start : start - a;
    t = std::fmod(t + 2.0 * TWO_PI, TWO_PI);
    return t;
  };
  double sweep = travel(end);
  if (sweep < 1e-9) sweep = TWO_PI; // the same ray: the whole ellipse
  // A pixel exactly on the end ray may come out slightly beyond it through rounding; the margin
  // keeps it in the arc.
  const double eps = 1e-9;
  std::vector<std::pair<double, std::pair<int, int>>> ordered;
  for (const auto &p : points) {
    const double t = travel(Screen_Angle(p.first, p.second));
    if (t <= sweep + eps) ordered.push_back({t, {cx + p.first, cy + p.second}});
  }
  std::sort(ordered.begin(), ordered.end());
  points.clear();
  for (const auto &o : ordered) points.push_back(o.second);
  Plot_Sequence(&c, points, Foreground_RGB);
  Zek_Canvas_Close(&c);
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char *bits, int mode) {
  const Zek_Px_Call call;
  if (call.record) {
    char head[64];
    snprintf(head, sizeof head, "pxMask %d %d %d %d", x1, y1, x2, y2);
    std::string line = head;
    if (!bits) {
      line += " null";
    } else {
      const long rows = std::labs(static_cast<long>(y2) - y1) + 1;
      // For a width of |x2 - x1| + 1 this equals the width rounded up to whole bytes, the same row
      // size as in the drawing below. At most 64 bytes are written to the record.
      const long bytes = rows * ((std::labs(static_cast<long>(x2) - x1) + 8) / 8);
      char hex[8];
      for (long i = 0; i < bytes && i < 64; ++i) {
        snprintf(hex, sizeof hex, " %02X", static_cast<unsigned>(bits[i]));
        line += hex;
      }
      if (bytes > 64) line += " ...";
    }
    Zek_Px_Record_Line(line + " " + std::to_string(mode));
  }
  if (!bits) return;
  // The first mask row always belongs to the upper edge and the first bit to the left one, so
  // swapping the corners in the call does not mirror the picture.
  Zek_Order_Corners(&x1, &y1, &x2, &y2);
  const Zek_Layout_Scope layout(ZEK_LAYOUT_PICTURE, Foreground_RGB, "pxMask");
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  const long width = static_cast<long>(x2) - x1 + 1;
  // Each row starts on a new byte: 10 pixels take 2 bytes. The caller's bits have to cover this
  // size times the number of rows.
  const long bytes_per_row = (width + 7) / 8;
  const uint32_t back = Zek_Colour_RGB(ZEK_ENV_WINDOW);
  // Only the rows and columns inside the clip are visited.
  const int ya = std::max(y1, c.cy1), yb = std::min(y2, c.cy2);
  const int xa = std::max(x1, c.cx1), xb = std::min(x2, c.cx2);
  for (int y = ya; y <= yb; ++y) {
    const unsigned char *row = bits + (static_cast<long>(y) - y1) * bytes_per_row;
    for (int x = xa; x <= xb; ++x) {
      const long k = static_cast<long>(x) - x1;
      // The highest bit is the leftmost pixel: column 9 is byte 1, bit 6.
      const bool set = ((row[k / 8] >> (7 - k % 8)) & 1) != 0;
      if (set)
        Zek_Canvas_Plot(&c, x, y, Foreground_RGB);
      else if (mode == 0)
        Zek_Canvas_Plot(&c, x, y, back);
    }
  }
  Zek_Canvas_Close(&c);
}

// ===== Screen rectangles and sheet-style decoration ==============================

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  Zek_Order_Corners(&x1, &y1, &x2, &y2);
  Zek_Canvas c;
  // The view is ignored on purpose of completeness: the rectangle is read from the current target
  // in full, whatever clip is set.
  if (!Zek_Canvas_Open_Unclipped(&c)) return;
  Kept_Rectangle k;
  k.x1 = x1;
  k.y1 = y1;
  k.x2 = x2;
  k.y2 = y2;
  k.kx1 = std::max(x1, 0);
  k.ky1 = std::max(y1, 0);
  k.kx2 = std::min(x2, c.width - 1);
  k.ky2 = std::min(y2, c.height - 1);
  // A rectangle wholly off the target is still recorded, without pixels, so that the matching
  // restore finds its entry.
  if (k.kx1 <= k.kx2 && k.ky1 <= k.ky2) {
    const size_t w = static_cast<size_t>(k.kx2 - k.kx1 + 1);
    k.pixels.resize(w * static_cast<size_t>(k.ky2 - k.ky1 + 1));
    for (int y = k.ky1; y <= k.ky2; ++y)
      memcpy(&k.pixels[static_cast<size_t>(y - k.ky1) * w],
             c.data + static_cast<long>(y) * c.stride + static_cast<long>(k.kx1) * 4, w * 4);
  }
  if (Kept.size() >= MAX_KEPT_RECTANGLES) Kept.erase(Kept.begin());
  Kept.push_back(std::move(k));
}

int Restore_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  Zek_Order_Corners(&x1, &y1, &x2, &y2);
  // The newest entry is tried first, so the same rectangle saved twice comes back in reverse
  // order, like a stack. The corners have to equal those of the saving call, in either order; 0
  // means there was no such entry.
  for (size_t i = Kept.size(); i-- > 0;) {
    const Kept_Rectangle &k = Kept[i];
    if (k.x1 != x1 || k.y1 != y1 || k.x2 != x2 || k.y2 != y2) continue;
    // What comes back is what lay there before: the layout record keeps
    // the items it last saw drawn.
    const Zek_Layout_Unowned restored;
    Zek_Canvas c;
    if (Zek_Canvas_Open_Unclipped(&c) && !k.pixels.empty()) {
      c.bop = ZEK_BOP_COPY;
      const size_t w = static_cast<size_t>(k.kx2 - k.kx1 + 1);
      // Row by row within the clip, as Zek_Canvas_Plot puts each pixel.
      const int x1c = std::max(k.kx1, c.cx1), x2c = std::min(k.kx2, c.cx2);
      const int y1c = std::max(k.ky1, c.cy1), y2c = std::min(k.ky2, c.cy2);
      for (int y = y1c; y <= y2c && x1c <= x2c; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(c.data + static_cast<long>(y) * c.stride);
        const uint32_t *from = &k.pixels[static_cast<size_t>(y - k.ky1) * w];
        for (int x = x1c; x <= x2c; ++x) row[x] = from[x - k.kx1] & 0xFFFFFFu;
        if (Zek_Layout_Owner_Map) Zek_Layout_Mark_Span(x1c, x2c, y);
      }
      if (x1c <= x2c && y1c <= y2c) {
        c.tx1 = std::min(c.tx1, x1c);
        c.tx2 = std::max(c.tx2, x2c);
        c.ty1 = std::min(c.ty1, y1c);
        c.ty2 = std::max(c.ty2, y2c);
      }
      Zek_Canvas_Close(&c);
    }
    // The entry is used up even when nothing could be drawn, so one saving serves one restoring.
    Kept.erase(Kept.begin() + static_cast<long>(i));
    return 1;
  }
  return 0;
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
  Draw_Funny_Area_to_PS(ZEK_FUNNY_RAISED, x1, y1, x2, y2, 1);
}

void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int fill) {
  Zek_Order_Corners(&x1, &y1, &x2, &y2);
  Zek_Canvas c;
  if (!Open_Decoration(&c)) return;
  const int w = Frame_Width(kind);
  if (fill) {
    // Held in a block of its own so that its scope ends before the one for the edges begins; the
    // filling and the frame thus become separate layout items.
    const Zek_Layout_Scope layout(ZEK_LAYOUT_FILL, Env_RGB(ZEK_ENV_WINDOW),
                                  "Draw_Funny_Area_to_PS");
    Set_Layout_Shape(layout, ZEK_SHAPE_RECT, {x1 + w, y1 + w, x2 - w, y2 - w});
    Fill_Span_Rect(&c, x1 + w, y1 + w, x2 - w, y2 - w, Env_RGB(ZEK_ENV_WINDOW), false);
  }
  const Zek_Layout_Scope edges(ZEK_LAYOUT_LINE, Env_RGB(ZEK_ENV_EDGE_SHADOW),
                               "Draw_Funny_Area_to_PS");
  Set_Layout_Shape(edges, ZEK_SHAPE_SEGMENTS,
                   {x1, y1, x2, y1, x2, y1, x2, y2, x2, y2, x1, y2, x1, y2, x1, y1});
  Draw_Frame_Kind(&c, kind, x1, y1, x2, y2);
  Zek_Canvas_Close(&c);
}

void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2) {
  Zek_Canvas c;
  if (!Open_Decoration(&c)) return;
  const uint32_t light = Env_RGB(ZEK_ENV_EDGE_LIGHT), shadow = Env_RGB(ZEK_ENV_EDGE_SHADOW);
  const bool sunken = kind == ZEK_FUNNY_SUNKEN || kind == ZEK_FUNNY_SUNKEN_THIN;
  const Zek_Layout_Scope layout(ZEK_LAYOUT_LINE, Env_RGB(ZEK_ENV_EDGE_SHADOW),
                                "Draw_Funny_Line_to_PS");
  Set_Layout_Shape(layout, ZEK_SHAPE_SEGMENTS, {x1, y1, x2, y2});
  // The second line lies below a flat line and right of a steep one.
  const bool flat = std::labs(static_cast<long>(x2) - x1) >= std::labs(static_cast<long>(y2) - y1);
  const int ox = flat ? 0 : 1, oy = flat ? 1 : 0;
  // Walk_Line takes its pattern from the shared dash state. It is set to solid for these two lines
  // and put back afterwards, phase included, so that the caller's dashed drawing goes on where it
  // stopped.
  const int saved_phase = Dash_Phase, saved_period = Dash_Period;
  bool saved_dash[32];
  memcpy(saved_dash, Dash, sizeof Dash);
  Dash[0] = true;
  Dash_Period = 1;
  Dash_Phase = 0;
  Walk_Line(&c, x1, y1, x2, y2, sunken ? shadow : light);
  // Widened to long before the offset is added, since x1 + 1 would overflow at INT_MAX.
  Walk_Line(&c, static_cast<long>(x1) + ox, static_cast<long>(y1) + oy, static_cast<long>(x2) + ox,
            static_cast<long>(y2) + oy, sunken ? light : shadow);
  memcpy(Dash, saved_dash, sizeof Dash);
  Dash_Period = saved_period;
  Dash_Phase = saved_phase;
  Zek_Canvas_Close(&c);
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int style) {
  if (!text || !Zek_Frame_Surface()) return;
  const int colour = pxQFgc(nullptr);
  const int operation = Operation;
  // Set directly and not through pxSBop, so no call is recorded for it; the saved operation has to
  // be put back before returning.
  Operation = ZEK_BOP_COPY;
  Pop_RFont(font);
  if (style == 1) {
    // raised: a shadow below and right of the text
    pxFgc(GetZekColor(ZEK_ENV_EDGE_SHADOW));
    pxText(x + 1, y + 1, text, -1);
    pxFgc(GetZekColor(ZEK_ENV_TEXT));
  } else if (style == 2) {
    // engraved: a lit copy below and right, the text in the shadow colour
    pxFgc(GetZekColor(ZEK_ENV_EDGE_LIGHT));
    pxText(x + 1, y + 1, text, -1);
    pxFgc(GetZekColor(ZEK_ENV_EDGE_SHADOW));
  } else {
    pxFgc(GetZekColor(ZEK_ENV_TEXT));
  }
  // Drawn after the shifted copy so that the text itself lies on top.
  pxText(x, y, text, -1);
  Push_RFont();
  Operation = operation;
  pxFgc(colour);
}

// ===== Recording of px calls =====================================================

int Zek_Px_Record_On = 0;
int Zek_Px_Call_Depth = 0;

// Null except while recording, which makes it the cheap test before any marking. It points into
// Layout.owner, so it has to be set again whenever that vector is reassigned.
int *Zek_Layout_Owner_Map = nullptr;

namespace {
std::vector<std::string> Recorded_Lines;

Zek_Layout_Record Layout = {0, 0, {}, {}, {}};
int Layout_Current = 0;    // the item (index + 1) that owns what is plotted, 0 none
long Layout_Recording = 0; // counts the starts: a scope of an earlier one keeps away
// The group in progress, 0 for none, and the last number given out. A new recording does not reset
// the latter, so group numbers do not repeat from one recording to the next.
int Layout_Group = 0, Layout_Groups = 0;

// The map follows the frame's size; a new size starts it empty.
void Fit_Layout_Map(void) {
  cairo_surface_t *s = Zek_Frame_Surface();
  const int w = s ? cairo_image_surface_get_width(s) : 0;
  const int h = s ? cairo_image_surface_get_height(s) : 0;
  if (w != Layout.width || h != Layout.height) {
    Layout.width = w;
    Layout.height = h;
    Layout.owner.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    Layout.picture.assign(Layout.owner.size(), 0);
  }
  Zek_Layout_Owner_Map = Zek_Px_Record_On && !Layout.owner.empty() ? Layout.owner.data() : nullptr;
}

// A box with x1 greater than x2 is empty and takes over the first rectangle whole; merging with it
// would drag in its placeholder corners.
void Grow_Box(Zek_Layout_Box *b, int x1, int y1, int x2, int y2) {
  if (b->x1 > b->x2) {
    *b = {x1, y1, x2, y2};
    return;
  }
  b->x1 = std::min(b->x1, x1);
  b->y1 = std::min(b->y1, y1);
  b->x2 = std::max(b->x2, x2);
  b->y2 = std::max(b->y2, y2);
}

// The clip of the next call: the view (when set) within the frame.
Zek_Layout_Box Current_Clip(void) {
  Zek_Layout_Box b = {0, 0, Layout.width - 1, Layout.height - 1};
  if (View_Set) {
    b.x1 = std::max(b.x1, View_X1);
    b.y1 = std::max(b.y1, View_Y1);
    b.x2 = std::min(b.x2, View_X2);
    b.y2 = std::min(b.y2, View_Y2);
  }
  return b;
}
} // namespace

namespace {
// The current item is a picture drawn from a file.
bool Current_Is_File_Picture(void) {
  if (!Layout_Current) return false;
  const Zek_Layout_Item &item = Layout.items[static_cast<size_t>(Layout_Current) - 1];
  return item.kind == ZEK_LAYOUT_PICTURE && !item.text.empty();
}
} // namespace

void Zek_Layout_Mark(int x, int y) {
  if (x < 0 || y < 0 || x >= Layout.width || y >= Layout.height) return;
  const size_t at =
      static_cast<size_t>(y) * static_cast<size_t>(Layout.width) + static_cast<size_t>(x);
  Zek_Layout_Owner_Map[at] = Layout_Current;
  // Later drawing overwrites the owner but not this second map, unless it is such a picture
  // itself, so a picture can still be found beneath what covers it.
  if (Current_Is_File_Picture()) Layout.picture[at] = Layout_Current;
  if (Layout_Current) Grow_Box(&Layout.items[Layout_Current - 1].drawn, x, y, x, y);
}

void Zek_Layout_Mark_Span(int x1, int x2, int y) {
  if (y < 0 || y >= Layout.height) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, Layout.width - 1);
  if (x1 > x2) return;
  const size_t at = static_cast<size_t>(y) * static_cast<size_t>(Layout.width);
  int *row = Zek_Layout_Owner_Map + at;
  std::fill(row + x1, row + x2 + 1, Layout_Current);
  if (Current_Is_File_Picture())
    std::fill(Layout.picture.begin() + static_cast<long>(at) + x1,
              Layout.picture.begin() + static_cast<long>(at) + x2 + 1, Layout_Current);
  if (Layout_Current) Grow_Box(&Layout.items[Layout_Current - 1].drawn, x1, y, x2, y);
}

// Adds an item and makes it the owner of what is plotted until the scope ends. The index is one
// more than the position in the list, leaving 0 for none. The former owner is remembered, so
// nested scopes have to end in reverse order of their creation.
Zek_Layout_Scope::Zek_Layout_Scope(int kind, uint32_t rgb, const char *call)
    : index_(0), previous_(Layout_Current), recording_(Layout_Recording) {
  if (!Zek_Px_Record_On) return;
  Fit_Layout_Map();
  Zek_Layout_Item item;
  item.kind = kind;
  item.call = call;
  item.rgb = rgb & 0xFFFFFFu;
  item.group = Layout_Group;
  item.x = item.y = item.font = item.end_x = 0;
  item.shape = ZEK_SHAPE_PIXELS;
  item.clip = Current_Clip();
  item.drawn = {0, 0, -1, -1};
  Layout.items.push_back(std::move(item));
  index_ = static_cast<int>(Layout.items.size());
  Layout_Current = index_;
}

Zek_Layout_Scope::~Zek_Layout_Scope() {
  // A scope that outlives its recording must not touch the list, which by then belongs to another
  // one.
  if (!index_ || recording_ != Layout_Recording) return;
  Layout_Current = previous_;
  // A call that plotted nothing leaves no item, when nothing came after it.
  const Zek_Layout_Item &item = Layout.items[static_cast<size_t>(index_) - 1];
  // Only the last item may be removed, because the owner map and other scopes refer to items by
  // position.
  if (static_cast<size_t>(index_) == Layout.items.size() && item.drawn.x1 > item.drawn.x2 &&
      item.glyphs.empty())
    Layout.items.pop_back();
}

void Zek_Layout_Scope::Join_Same_Call(void) {
  const size_t k = static_cast<size_t>(index_);
  if (!index_ || recording_ != Layout_Recording || k != Layout.items.size() || k < 2) return;
  const Zek_Layout_Item &last = Layout.items[k - 2], &mine = Layout.items[k - 1];
  if (last.call != mine.call || last.rgb != mine.rgb || last.group != mine.group) return;
  // Drops this call's still empty item and goes on with the one before it, which then collects the
  // plotted pixels.
  Layout.items.pop_back();
  index_ = static_cast<int>(k - 1);
  Layout_Current = index_;
}

// The pointer leads into a growing vector and is good only until another scope adds an item; it
// should be fetched anew and not stored.
Zek_Layout_Item *Zek_Layout_Scope::item() const {
  if (!index_ || recording_ != Layout_Recording ||
      static_cast<size_t>(index_) > Layout.items.size())
    return nullptr;
  return &Layout.items[static_cast<size_t>(index_) - 1];
}

void Zek_Layout_Scope::Join_Same_Text(const char *text, size_t n, int x, int y, int font,
                                      int end_x) {
  Zek_Layout_Item *mine = item();
  if (!mine) return;
  const std::string bytes(text, n);
  const size_t k = static_cast<size_t>(index_) - 1;
  if (k + 1 == Layout.items.size() && k > 0) {
    const Zek_Layout_Item &last = Layout.items[k - 1];
    // The same text in the same font and group, at most one pixel away on each axis, counts as
    // another pass over the item before, as with a shadow or a thickened stroke. The first pass's
    // position is the one that remains.
    if (last.kind == ZEK_LAYOUT_TEXT && last.text == bytes && last.font == font &&
        std::abs(last.x - x) <= 1 && std::abs(last.y - y) <= 1 && last.group == mine->group) {
      Layout.items.pop_back();
      index_ = static_cast<int>(k);
      Layout_Current = index_;
      return;
    }
  }
  mine->text = bytes;
  mine->x = x;
  mine->y = y;
  mine->font = font;
  mine->end_x = end_x;
}

void Zek_Layout_Add_Glyphs(const Zek_Layout_Scope &scope, cairo_t *cr, cairo_surface_t *mask,
                           const cairo_glyph_t *glyphs, int count, long x0, long y0) {
  Zek_Layout_Item *item = scope.item();
  if (!item || !glyphs || count <= 0) return;
  cairo_surface_flush(mask);
  const unsigned char *data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  const int mw = cairo_image_surface_get_width(mask), mh = cairo_image_surface_get_height(mask);
  for (int i = 0; i < count; ++i) {
    cairo_text_extents_t e;
    cairo_glyph_extents(cr, &glyphs[i], 1, &e);
    // Blanks have no outline and get no box; written with a negation, the test also rejects values
    // that are not numbers.
    if (!(e.width > 0.0) || !(e.height > 0.0)) continue;
    // The outline's box, then the pixels in it that the glyph inked at all.
    const double ox = glyphs[i].x + e.x_bearing, oy = glyphs[i].y + e.y_bearing;
    const int ax = std::max(0, static_cast<int>(std::floor(ox)));
    const int ay = std::max(0, static_cast<int>(std::floor(oy)));
    const int bx = std::min(mw - 1, static_cast<int>(std::ceil(ox + e.width)) - 1);
    const int by = std::min(mh - 1, static_cast<int>(std::ceil(oy + e.height)) - 1);
    Zek_Layout_Box b = {0, 0, -1, -1};
    for (int y = ay; y <= by; ++y)
      for (int x = ax; x <= bx; ++x)
        if (data[static_cast<long>(y) * stride + x] > 0) Grow_Box(&b, x, y, x, y);
    if (b.x1 > b.x2) continue;
    // Boxes are found in mask coordinates and stored in those of the target by adding the mask's
    // position.
    item->glyphs.push_back({static_cast<int>(x0 + b.x1), static_cast<int>(y0 + b.y1),
                            static_cast<int>(x0 + b.x2), static_cast<int>(y0 + b.y2)});
  }
}

const Zek_Layout_Record &Zek_Layout_Recorded(void) {
  return Layout;
}

void Zek_Layout_Group_Begin(void) {
  if (Zek_Px_Record_On) Layout_Group = ++Layout_Groups;
}

void Zek_Layout_Group_End(void) {
  Layout_Group = 0;
}

// The flag has to be set before Fit_Layout_Map, which otherwise leaves the owner map null.
// Clearing Layout resets its size to 0, so a fresh map is made for the frame, and the raised count
// cuts off scopes still open from before.
void Zek_Px_Record_Start(void) {
  Recorded_Lines.clear();
  Zek_Px_Record_On = 1;
  Layout = Zek_Layout_Record{};
  Layout_Current = 0;
  ++Layout_Recording;
  Layout_Group = 0;
  Fit_Layout_Map();
}

// Only the marking ends; the lines and the layout stay readable until the next start.
void Zek_Px_Record_Stop(void) {
  Zek_Px_Record_On = 0;
  Zek_Layout_Owner_Map = nullptr;
  Layout_Current = 0;
  Layout_Group = 0;
}

int Zek_Px_Recording(void) {
  return Zek_Px_Record_On;
}

const std::vector<std::string> &Zek_Px_Recorded(void) {
  return Recorded_Lines;
}

void Zek_Px_Record(const char *format, ...) {
  va_list args;
  va_start(args, format);
  // The first vsnprintf only measures and uses up its argument list, so the second needs a copy
  // taken beforehand.
  va_list again;
  va_copy(again, args);
  const int n = vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string line;
  if (n > 0) {
    // One character more than the text, for the terminating null that vsnprintf writes; it is cut
    // off again afterwards.
    line.resize(static_cast<size_t>(n) + 1);
    vsnprintf(&line[0], line.size(), format, again);
    line.resize(static_cast<size_t>(n));
  }
  va_end(again);
  Recorded_Lines.push_back(std::move(line));
}

void Zek_Px_Record_Line(std::string line) {
  Recorded_Lines.push_back(std::move(line));
}

std::string Zek_Px_Quoted(const char *text, int n) {
  if (!text) return "null";
  // A negative n means the text runs to its terminating null; otherwise n is an upper limit and an
  // earlier null still ends it.
  const size_t len = n < 0 ? strlen(text) : strnlen(text, static_cast<size_t>(n));
  return "\"" + std::string(text, len) + "\"";
}
