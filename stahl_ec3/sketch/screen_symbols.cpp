// The smallest pieces of the screen drawings: rounding of model-derived
// coordinates to pixels, snapping of cosines and sines, and the symbols
// (regular polygon, ring, filled rectangle, label, arrows, dimension line).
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

void Draw_Screen_Labelled_Arrow(int x, int y, int length, int head_at_start, const char *text,
                                double angle) {
  if (!std::isfinite(angle)) return;
  angle = Tame_Angle(angle);
  while (angle > PI / 2.0 + 0.001) {
    angle -= PI;
    head_at_start = head_at_start ? 0 : 1;
  }
  const double c = Snap_Unit_Value(std::cos(angle)), s = Snap_Unit_Value(std::sin(angle));
  const int h = length / 2;
  const int ax = Trunc_To_Pixel(x - h * c), ay = Trunc_To_Pixel(y + h * s);
  const int bx = Trunc_To_Pixel(x + h * c), by = Trunc_To_Pixel(y - h * s);
  pxTkLn(ax, ay, bx, by, 2);
  // Apex 5 px beyond the shaft end, base centre 15 px back toward the shaft.
  int px, py;
  double qx, qy;
  if (!head_at_start) {
    px = Trunc_To_Pixel(bx + 5.0 * c);
    py = Trunc_To_Pixel(by - 5.0 * s);
    qx = px - 15.0 * c;
    qy = py + 15.0 * s;
  } else {
    px = Trunc_To_Pixel(ax - 5.0 * c);
    py = Trunc_To_Pixel(ay + 5.0 * s);
    qx = px + 15.0 * c;
    qy = py - 15.0 * s;
  }
  pxTri(px, py, Trunc_To_Pixel(qx + 5.0 * s), Trunc_To_Pixel(qy + 5.0 * c),
        Trunc_To_Pixel(qx - 5.0 * s), Trunc_To_Pixel(qy - 5.0 * c));
  if (!text) return;
  const int m = Text_Length(text);
  const int ty = Trunc_To_Pixel(py + Trunc_To_Pixel(8.0 * c));
  if (!head_at_start)
    pxText(px + 2, ty, text, m);
  else
    pxText(Trunc_To_Pixel(px - Trunc_To_Pixel(8.0 * m + 5.0 * s)), ty, text, m);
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

void Draw_Screen_Dimension_Line(int x1, int y1, int x2, int y2, const char *text, int placement) {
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
  if (!text) return;
  // The text is reckoned at 6 px a character.
  const int n = Text_Length(text);
  const long mid_x = (static_cast<long>(x1) + x2) / 2, mid_y = (static_cast<long>(y1) + y2) / 2;
  switch (placement) {
  case 0:
    pxText(static_cast<int>(mid_x - 3L * n), y1 - 2, text, n);
    break;
  case 1:
    pxText(x1 + 4, static_cast<int>(mid_y + 3), text, n);
    break;
  case 2:
    pxText(static_cast<int>(mid_x - 3L * n), static_cast<int>(mid_y + 10), text, n);
    break;
  default:
    break;
  }
}
