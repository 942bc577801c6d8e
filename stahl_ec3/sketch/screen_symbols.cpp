// The smallest pieces of the screen drawings: rounding of model-derived
// coordinates to pixels, snapping of cosines and sines, and the symbols
// (regular polygon, ring, filled rectangle, label, arrows, dimension line).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const double PI = 3.14159265358979323846;

// The point buffers of the polygon and the ring hold this many corners.
enum { MAX_SYMBOL_CORNERS = 64 };

int Text_Length(const char *text) {
  const size_t n = strlen(text);
  return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

// Corner i of a regular polygon of count corners about (cx, cy); the angle
// is i times the corner angle, as the drawn pixels depend on that product.
void Polygon_Corner(int cx, int cy, int radius, int count, int i, int *x, int *y) {
  const double step = 2.0 * PI / count;
  const double phi = i * step;
  *x = Trunc_To_Pixel(cx + radius * std::cos(phi));
  *y = Trunc_To_Pixel(cy + radius * std::sin(phi));
}

// Edges i -> i + 1 of the point list and the closing edge in the current colour.
void Outline_Closed(int count, const int *xs, const int *ys, int width) {
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
  }
}

// Screen angles run away from the 64 pi range only by mistake; such an angle
// is first taken into one turn, which keeps its direction and which end the
// head lies at.
double Tame_Angle(double angle) {
  if (angle > 64.0 * PI) angle = std::fmod(angle, 2.0 * PI);
  return angle;
}

} // namespace

int Trunc_To_Pixel(double x) {
  if (!(x == x)) return 0;
  if (x >= SCREEN_PIXEL_LIMIT) return SCREEN_PIXEL_LIMIT;
  if (x <= -SCREEN_PIXEL_LIMIT) return -SCREEN_PIXEL_LIMIT;
  return static_cast<int>(x);
}

int Round_To_Int(double x) {
  const double sign = x >= 0.0 ? 1.0 : -1.0;
  return Trunc_To_Pixel(sign * std::trunc(std::fabs(x) + 0.5555555555555556));
}

int Step_Pixel(int start, long long k, int step) {
  const long long v = start + k * static_cast<long long>(step);
  return v >= SCREEN_PIXEL_LIMIT    ? SCREEN_PIXEL_LIMIT
         : v <= -SCREEN_PIXEL_LIMIT ? -SCREEN_PIXEL_LIMIT
                                    : static_cast<int>(v);
}

double Snap_Unit_Value(double x) {
  if (std::fabs(x) < 0.001) return 0.0;
  if (std::fabs(x - 1.0) < 0.001) return 1.0;
  if (std::fabs(x + 1.0) < 0.001) return -1.0;
  return x;
}

void Draw_Screen_Regular_Polygon(int cx, int cy, int radius, int count, int fill, int width,
                                 int line_color) {
  if (count > MAX_SYMBOL_CORNERS || count < 1) return;
  int xs[MAX_SYMBOL_CORNERS], ys[MAX_SYMBOL_CORNERS];
  for (int i = 0; i < count; ++i) Polygon_Corner(cx, cy, radius, count, i, &xs[i], &ys[i]);
  Draw_Screen_Polygon(count, xs, ys, fill, width, line_color);
}

void Draw_Screen_Ring_Polygon(int cx, int cy, int outer_radius, int inner_radius, int count,
                              int fill, int width, int line_color) {
  if (count > MAX_SYMBOL_CORNERS || count < 1) return;
  const bool ring = (0 < inner_radius && inner_radius < outer_radius) ||
                    (outer_radius < inner_radius && inner_radius < 0);
  // The outer loop forwards, a seam along angle 0, the inner loop backwards.
  int xs[2 * MAX_SYMBOL_CORNERS + 2], ys[2 * MAX_SYMBOL_CORNERS + 2];
  for (int i = 0; i < count; ++i) Polygon_Corner(cx, cy, outer_radius, count, i, &xs[i], &ys[i]);
  int points = count;
  if (ring) {
    xs[count] = cx + outer_radius;
    ys[count] = cy;
    xs[count + 1] = cx + inner_radius;
    ys[count + 1] = cy;
    for (int i = count - 1; i >= 0; --i) {
      const int k = 2 * count + 1 - i;
      Polygon_Corner(cx, cy, inner_radius, count, i, &xs[k], &ys[k]);
    }
    points = 2 * count + 2;
  }
  int previous = 0;
  pxQFgc(&previous);
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(points, xs, ys);
  }
  if (width >= 0 && line_color >= 0) {
    pxFgc(line_color);
    Outline_Closed(count, xs, ys, width);
    if (ring) {
      // The inner loop; its closing edge has length 0, the seam stays open.
      for (int k = count + 1; k < 2 * count + 1; ++k)
        pxTkLn(xs[k], ys[k], xs[k + 1], ys[k + 1], width);
      pxTkLn(xs[2 * count + 1], ys[2 * count + 1], xs[count + 1], ys[count + 1], width);
    }
  }
  pxFgc(previous);
}

void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int color) {
  if (color < 0) return;
  int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
  int previous = 0;
  pxQFgc(&previous);
  pxFgc(color);
  pxFill(4, xs, ys);
  pxFgc(previous);
}

void Draw_Screen_Label(int x, int y, const char *text, int right_aligned, int color,
                       int font_kind) {
  if (!text) return;
  int previous = 0;
  pxQFgc(&previous);
  if (color >= 0) pxFgc(color);
  const int n = Text_Length(text);
  int style = ZEK_FONT_NORMAL;
  double per_character = 6.5;
  if (font_kind == 1) {
    style = ZEK_FONT_SMALL;
    per_character = 4.5;
  } else if (font_kind == 2) {
    style = ZEK_FONT_LARGE;
    per_character = 8.0;
  }
  if (right_aligned == 1) x = Trunc_To_Pixel(x - per_character * n);
  Pop_RFont(style);
  pxBTxt(x, y, x, y, text, n, ZEK_TEXT_LABEL);
  Push_RFont();
  pxFgc(previous);
}

namespace {

// The shaft's ends, the head's apex and the head's base centre of a
// labelled arrow, with its angle and head end normalised.
struct Arrow_Figure {
  int ax, ay, bx, by, px, py, head_at_start;
  double qx, qy, c, s;
};

int Arrow_Figure_Of(int x, int y, int length, int head_at_start, double angle, Arrow_Figure *f) {
  if (!std::isfinite(angle)) return 0;
  angle = Tame_Angle(angle);
  while (angle > PI / 2.0 + 0.001) {
    angle -= PI;
    head_at_start = head_at_start ? 0 : 1;
  }
  const double c = Snap_Unit_Value(std::cos(angle)), s = Snap_Unit_Value(std::sin(angle));
  const int h = length / 2;
  f->c = c, f->s = s, f->head_at_start = head_at_start;
  f->ax = Trunc_To_Pixel(x - h * c), f->ay = Trunc_To_Pixel(y + h * s);
  f->bx = Trunc_To_Pixel(x + h * c), f->by = Trunc_To_Pixel(y - h * s);
  // Apex 5 px beyond the shaft end, base centre 15 px back toward the shaft.
  if (!head_at_start) {
    f->px = Trunc_To_Pixel(f->bx + 5.0 * c);
    f->py = Trunc_To_Pixel(f->by - 5.0 * s);
    f->qx = f->px - 15.0 * c;
    f->qy = f->py + 15.0 * s;
  } else {
    f->px = Trunc_To_Pixel(f->ax - 5.0 * c);
    f->py = Trunc_To_Pixel(f->ay + 5.0 * s);
    f->qx = f->px + 15.0 * c;
    f->qy = f->py - 15.0 * s;
  }
  return 1;
}

void Arrow_Label_Origin(const Arrow_Figure &f, int n, int *x, int *y) {
  *y = Trunc_To_Pixel(f.py + Trunc_To_Pixel(8.0 * f.c));
  *x = !f.head_at_start ? f.px + 2 : Trunc_To_Pixel(f.px - Trunc_To_Pixel(8.0 * n + 5.0 * f.s));
}

} // namespace

int Screen_Labelled_Arrow_Label_Origin(int x, int y, int length, int head_at_start,
                                       const char *text, double angle, int *lx, int *ly) {
  Arrow_Figure f;
  if (!text || !Arrow_Figure_Of(x, y, length, head_at_start, angle, &f)) return 0;
  Arrow_Label_Origin(f, Text_Length(text), lx, ly);
  return 1;
}

void Draw_Screen_Labelled_Arrow_Label_At(int x, int y, int length, int head_at_start,
                                         const char *text, double angle, const int *label_at) {
  Arrow_Figure f;
  if (!Arrow_Figure_Of(x, y, length, head_at_start, angle, &f)) return;
  pxTkLn(f.ax, f.ay, f.bx, f.by, 2);
  pxTri(f.px, f.py, Trunc_To_Pixel(f.qx + 5.0 * f.s), Trunc_To_Pixel(f.qy + 5.0 * f.c),
        Trunc_To_Pixel(f.qx - 5.0 * f.s), Trunc_To_Pixel(f.qy - 5.0 * f.c));
  if (!text) return;
  const int m = Text_Length(text);
  int tx = 0, ty = 0;
  if (label_at)
    tx = label_at[0], ty = label_at[1];
  else
    Arrow_Label_Origin(f, m, &tx, &ty);
  pxText(tx, ty, text, m);
}

void Draw_Screen_Labelled_Arrow(int x, int y, int length, int head_at_start, const char *text,
                                double angle) {
  Draw_Screen_Labelled_Arrow_Label_At(x, y, length, head_at_start, text, angle, nullptr);
}

void Draw_Screen_Axis_Arrow(int x, int y, int length, const char *text, double angle) {
  if (!std::isfinite(angle)) return;
  const double c = Snap_Unit_Value(std::cos(angle)), s = Snap_Unit_Value(std::sin(angle));
  const int a = length / 3, b = length / 9;
  const int tx = Trunc_To_Pixel(x - static_cast<double>(length) * c);
  const int ty = Trunc_To_Pixel(y + static_cast<double>(length) * s);
  pxTkLn(tx, ty, x, y, 2);
  // A slim head of length a and half-width b, its apex b beyond the far end.
  const int px = Trunc_To_Pixel(tx - b * c), py = Trunc_To_Pixel(ty + b * s);
  pxTri(px, py, Trunc_To_Pixel(px + a * c + b * s), Trunc_To_Pixel(py - a * s + b * c),
        Trunc_To_Pixel(px + a * c - b * s), Trunc_To_Pixel(py - a * s - b * c));
  if (text)
    pxText(Trunc_To_Pixel(px - Trunc_To_Pixel(8.0 * c)),
           Trunc_To_Pixel(py + Trunc_To_Pixel(8.0 * s)), text, Text_Length(text));
}

namespace {

// Glyphs that reach below the base line in the screen font.
int Has_Descender(const char *text) {
  return std::strpbrk(text, "gjpqy,;()[]|") != nullptr;
}

// Rows the screen font inks above and below the base line (below only for
// texts with descenders), the clear pixels a label keeps from a tick, and
// half the length of the ticks across each end of a chain's dimension.
// A label keeps Band_Clear clear rows from the bands a chain names.
const int Label_Ascent = 10, Label_Descent = 3, Label_Clear = 1, Tick_Reach = 10, Band_Clear = 2;

} // namespace

int Screen_Dimension_Has_Length(int x1, int y1, int x2, int y2) {
  return x1 != x2 || y1 != y2;
}

void Screen_Dimension_Label_Origin(int x1, int y1, int x2, int y2, const char *text, int placement,
                                   int escape, const Screen_Label_Bands *keep_clear, int *x,
                                   int *y) {
  // The text is reckoned at 6 px a character.
  const int n = Text_Length(text);
  const long mid_x = (static_cast<long>(x1) + x2) / 2, mid_y = (static_cast<long>(y1) + y2) / 2;
  const int descent = Has_Descender(text) ? Label_Descent : 0;
  switch (placement) {
  case 0:
    *x = static_cast<int>(mid_x - 3L * n), *y = y1 - 2;
    break;
  case 1:
    *x = x1 + 4, *y = static_cast<int>(mid_y + 3);
    break;
  case 2:
    *x = static_cast<int>(mid_x - 3L * n), *y = static_cast<int>(mid_y + 10);
    break;
  default:
    return;
  }
  if (escape < 0) return;
  // Between ticks: a descender stays off its own line above it, and a label
  // the room between the ticks cannot hold goes beyond them.
  if (placement == 0 && y1 == y2) {
    int extent[2] = {0, 0};
    pxQTxX(text, n, *x, *y, extent, 0);
    const int lo = std::min(x1, x2), hi = std::max(x1, x2);
    if (extent[0] <= hi && extent[1] > lo && (extent[0] <= lo || extent[1] > hi))
      *y = y1 - Tick_Reach - Label_Clear - descent;
    else if (descent)
      *y = y1 - Label_Clear - descent;
  } else if (placement == 1 && x1 == x2) {
    const int left = (escape & DIMENSION_LABEL_LEFT) != 0, end = escape & 3;
    int width = 0;
    if (left) {
      int extent[2] = {0, 0};
      pxQTxX(text, n, 0, 0, extent, 0);
      width = extent[1] - extent[0];
      *x = x1 - 4 - width;
    }
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    const auto rows_clear = [&](int base) {
      const int from = base - Label_Ascent, to = base + descent;
      if (from <= top || to >= bottom) return false;
      if (keep_clear)
        for (int i = 0; i < keep_clear->count && i < SCREEN_LABEL_BANDS; ++i)
          if (from <= keep_clear->to[i] + Band_Clear && keep_clear->from[i] - Band_Clear <= to)
            return false;
      return true;
    };
    const int rows_from = *y - Label_Ascent, rows_to = *y + descent;
    const int on_tick =
        (rows_from <= top && top <= rows_to) || (rows_from <= bottom && bottom <= rows_to);
    if (!on_tick) {
      // Along its own span, the least shift that clears the bands given.
      if (!keep_clear || rows_clear(*y)) return;
      for (int d = 1; d <= bottom - top; ++d) {
        if (rows_clear(*y - d)) {
          *y -= d;
          return;
        }
        if (rows_clear(*y + d)) {
          *y += d;
          return;
        }
      }
      return;
    }
    if (end == DIMENSION_LABEL_BEYOND_FIRST || end == DIMENSION_LABEL_BEYOND_SECOND) {
      const int at = (end == DIMENSION_LABEL_BEYOND_FIRST) == (y1 <= y2) ? top : bottom;
      *y = at == top ? top - Label_Clear - descent - 1 : bottom + Label_Ascent + Label_Clear + 1;
    } else if (left) {
      *x = x1 - Tick_Reach - Label_Clear - 1 - width;
    } else {
      *x = x1 + Tick_Reach + Label_Clear + 1;
    }
  }
}

namespace {

void Draw_Dimension(int x1, int y1, int x2, int y2, const char *text, int placement, int escape,
                    const Screen_Label_Bands *keep_clear, int dx = 0, int dy = 0) {
  if (!Screen_Dimension_Has_Length(x1, y1, x2, y2)) return;
  // A small disc under each end circle.
  static const unsigned char Disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  // The line, its end marks and its label are one figure for the layout
  // check of the screen.
  const struct Group {
    Group() { Zek_Layout_Group_Begin(); }
    ~Group() { Zek_Layout_Group_End(); }
  } group;
  pxFgc(UI_Palette.UI_Black);
  pxSFnt(ZEK_FONT_NORMAL);
  pxTkLn(x1, y1, x2, y2, 1);
  const int ends[2][2] = {{x1, y1}, {x2, y2}};
  for (const auto &e : ends) {
    if (UI_Palette.UI_White >= 0) {
      pxFgc(UI_Palette.UI_White);
      pxMask(e[0] - 2, e[1] - 2, e[0] + 2, e[1] + 2, Disc, 1);
      pxFgc(UI_Palette.UI_Black);
    }
    pxCrcl(e[0], e[1], 2);
  }
  if (!text || placement < 0 || placement > 2) return;
  int x = 0, y = 0;
  Screen_Dimension_Label_Origin(x1, y1, x2, y2, text, placement, escape, keep_clear, &x, &y);
  pxText(x + dx, y + dy, text, Text_Length(text));
}

} // namespace

void Draw_Screen_Dimension_Line(int x1, int y1, int x2, int y2, const char *text, int placement) {
  Draw_Dimension(x1, y1, x2, y2, text, placement, -1, nullptr);
}

void Draw_Screen_Dimension_Line_Moved(int x1, int y1, int x2, int y2, const char *text,
                                      int placement, int dx, int dy) {
  Draw_Dimension(x1, y1, x2, y2, text, placement, -1, nullptr, dx, dy);
}

void Draw_Screen_Chain_Dimension(int x1, int y1, int x2, int y2, const char *text, int placement,
                                 int escape) {
  Draw_Dimension(x1, y1, x2, y2, text, placement, escape < 0 ? 0 : escape, nullptr);
}

void Draw_Screen_Chain_Dimension_Clear_Of(int x1, int y1, int x2, int y2, const char *text,
                                          int placement, int escape,
                                          const Screen_Label_Bands *keep_clear) {
  Draw_Dimension(x1, y1, x2, y2, text, placement, escape < 0 ? 0 : escape, keep_clear);
}
