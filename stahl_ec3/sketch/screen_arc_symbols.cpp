// Curved symbols of the screen drawings: the moment arrow, a single arrow
// head, the quarter fillet and the circular segment, in window pixels.
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const double PI = 3.14159265358979323846;
// Ten degrees in radians: the head of the moment arrow leans by it.
const double Head_Lean = 0.17453292519943295;

enum { SECTOR_POINTS_MAX = 40 };

// The head: tip (x, y), base 15 px back towards the angle whose snapped
// sine and cosine are s, c.
void Head_Triangle(int x, int y, double s, double c) {
  pxTri(x, y, Trunc_To_Pixel(x + 15.0 * c + 5.0 * s), Trunc_To_Pixel(y - 15.0 * s + 5.0 * c),
        Trunc_To_Pixel(x + 15.0 * c - 5.0 * s), Trunc_To_Pixel(y - 15.0 * s - 5.0 * c));
}

} // namespace

void Draw_Screen_Moment_Arrow(int x, int y, int size, int sense, const char *text, double angle) {
  if (!std::isfinite(angle)) return;
  const int w = size / 2;
  const double s = Snap_Unit_Value(std::sin(angle)), c = Snap_Unit_Value(std::cos(angle));
  const double M = c == 0.0 ? w : w * std::sqrt(1.64 / (1.64 + 3.2 * s * c));
  const int rx = Trunc_To_Pixel(M * (s + 0.8 * c)), ry = Trunc_To_Pixel(M * (0.8 * s + c));
  const int sx = Trunc_To_Pixel(x - w * s), sy = Trunc_To_Pixel(y - w * c);
  const int ex = Trunc_To_Pixel(x + w * s), ey = Trunc_To_Pixel(y + w * c);
  // Three arcs side by side give the curve its weight.
  pxArc(rx, ry, x, y, sx, sy, ex, ey, 1);
  pxArc(rx + 1, ry, x, y, sx, sy, ex, ey, 1);
  pxArc(rx, ry - 1, x, y, sx, sy, ex, ey, 1);
  const double lean = sense ? angle + Head_Lean : angle - Head_Lean;
  const double s2 = Snap_Unit_Value(std::sin(lean)), c2 = Snap_Unit_Value(std::cos(lean));
  const int px = sense ? ex : sx, py = sense ? ey : sy;
  const int tx = Trunc_To_Pixel(px - 5.0 * c2), ty = Trunc_To_Pixel(py + 5.0 * s2);
  Head_Triangle(tx, ty, s2, c2);
  if (!text) return;
  const size_t n = strlen(text);
  const int length = n > INT_MAX ? INT_MAX : static_cast<int>(n);
  const int lx = sense ? Trunc_To_Pixel(tx + 3.0) : tx;
  pxBTxt(lx, ty, lx, ty, text, length, ZEK_TEXT_RIGHT_BASE);
}

void Draw_Screen_Arrow_Head(int x, int y, int unused, double angle) {
  (void)unused;
  if (!std::isfinite(angle)) return;
  Head_Triangle(x, y, Snap_Unit_Value(std::sin(angle)), Snap_Unit_Value(std::cos(angle)));
}

void Draw_Screen_Quarter_Disc(int x, int y, int r, int orientation, int fill, int width) {
  // Per orientation: the centre of the quarter circle relative to the corner
  // (in units of r), and the first and last arc points relative to the centre.
  static const int Table[4][6] = {
      {1, -1, 0, 1, -1, 0}, {-1, -1, 1, 0, 0, 1}, {-1, 1, 0, -1, 1, 0}, {1, 1, -1, 0, 0, -1}};
  if (orientation < 0 || orientation > 3) return;
  const int *t = Table[orientation];
  const double cx = x + t[0] * static_cast<double>(r), cy = y + t[1] * static_cast<double>(r);
  int previous = 0;
  pxQFgc(&previous);
  // The corner, then 9 arc points 11.25 degrees apart.
  int xs[10], ys[10];
  xs[0] = x;
  ys[0] = y;
  for (int k = 0; k <= 8; k++) {
    const double phi = k * PI / 16.0;
    const double c = Snap_Unit_Value(std::cos(phi)), s = Snap_Unit_Value(std::sin(phi));
    xs[k + 1] = Trunc_To_Pixel(cx + r * (t[2] * c + t[4] * s));
    ys[k + 1] = Trunc_To_Pixel(cy + r * (t[3] * c + t[5] * s));
  }
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(10, xs, ys);
  }
  if (width >= 0) {
    pxTkLn(x, y, xs[1], ys[1], width);
    pxTkLn(x, y, xs[9], ys[9], width);
    pxFgc(UI_Palette.UI_Black);
    for (int k = 1; k <= 8; k++) pxTkLn(xs[k], ys[k], xs[k + 1], ys[k + 1], width);
  }
  pxFgc(previous);
}

void Draw_Screen_Sector(int x, int y, int r, double start, double sweep, int fill, int line_color,
                        int width) {
  if (!(sweep >= 0.001) || !std::isfinite(start) || std::fabs(start) > 1e6) return;
  // More than one turn only draws over itself; the turn bounds the points.
  if (sweep > 360.0) sweep = 360.0;
  int previous = 0;
  pxQFgc(&previous);
  const int k1 = static_cast<int>((start + 0.001) / 11.25);
  const int k2 = static_cast<int>((start + 0.001 + sweep) / 11.25 + 1.0);
  int xs[SECTOR_POINTS_MAX], ys[SECTOR_POINTS_MAX];
  int n = 0;
  for (int k = k1; k < k2 && n < SECTOR_POINTS_MAX; k++, n++) {
    const double phi = k * PI / 16.0;
    xs[n] = x - Round_To_Int(r * std::cos(phi));
    ys[n] = y + Round_To_Int(r * std::sin(phi));
  }
  if (fill >= 0 && n > 0) {
    pxFgc(fill);
    pxFill(n, xs, ys);
  }
  if (line_color >= 0 && width >= 0) {
    pxFgc(line_color);
    for (int i = 0; i + 1 < n; i++) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], width);
  }
  pxFgc(previous);
}
