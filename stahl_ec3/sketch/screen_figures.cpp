// Screen forms of list-sketch figures in window pixels: the widened segment,
// the bolt from above in outline, the slotted hole, a circle that leaves out
// empty radii and the interior points of a quarter ellipse.
#include <cmath>
#include <utility>

#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/sketch/screen_sketch.h"

namespace {

const double PI = 3.14159265358979323846;

// Nine points for each half circle, both ends included.
enum { SLOT_POINTS = 18 };

} // namespace

void Draw_Screen_Strip(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width,
                       int line_color) {
  int previous = 0;
  pxQFgc(&previous);
  // dx and dy are the full offset between the long sides, half to each side; integer halving makes
  // an odd 5 act like 4.
  const int hx = dx / 2, hy = dy / 2;
  int xs[4] = {x1 - hx, x2 - hx, x2 + hx, x1 + hx};
  int ys[4] = {y1 - hy, y2 - hy, y2 + hy, y1 + hy};
  Draw_Screen_Quad(xs, ys, fill, width, line_color);
  pxFgc(previous);
}

void Draw_Screen_Bolt_Outline_Plan(int x, int y, int inner_radius, int hexagon_radius,
                                   int outer_radius, int width, int line_color) {
  if (outer_radius > 0) Draw_Screen_Circle_Polygon(x, y, outer_radius, -1, width, line_color);
  if (hexagon_radius > 0) Draw_Screen_Hexagon(x, y, hexagon_radius, -1, width, line_color);
  if (inner_radius > 0) Draw_Screen_Circle_Polygon(x, y, inner_radius, -1, width, line_color);
}

void Draw_Screen_Slot(int x, int y, int r, int L, double angle, int fill, int width,
                      int line_color) {
  // L is the distance between the arc centres, not the overall length: r = 10 and L = 30 give a
  // slot 50 long.
  if (r < 1 || L < r) return;
  int previous = 0;
  pxQFgc(&previous);
  const int t = L / 2;
  int xs[SLOT_POINTS], ys[SLOT_POINTS];
  // The right half circle top to bottom, then the left one bottom to top.
  for (int k = 0; k <= 8; k++) {
    const double phi = k * 22.5 * PI / 180.0;
    xs[k] = t + Round_To_Int(r * std::sin(phi));
    ys[k] = Round_To_Int(r * std::cos(phi));
  }
  // Step 8 is used again about the other centre, which creates the straight side; hence the index
  // k + 1.
  for (int k = 8; k <= 16; k++) {
    const double phi = k * 22.5 * PI / 180.0;
    xs[k + 1] = -t + Round_To_Int(r * std::sin(phi));
    ys[k + 1] = Round_To_Int(r * std::cos(phi));
  }
  // The turn is made about the slot's centre and so has to precede the shift to (x, y). Positive
  // angles turn counterclockwise on the screen, and a non-finite angle leaves the slot horizontal.
  if (std::fabs(angle) > 0.01 && std::isfinite(angle)) {
    const double theta = angle * PI / 180.0, c = std::cos(theta), s = std::sin(theta);
    for (int i = 0; i < SLOT_POINTS; i++) {
      const double dx = xs[i], dy = ys[i];
      xs[i] = Trunc_To_Pixel(dx * c + dy * s);
      ys[i] = Trunc_To_Pixel(-dx * s + dy * c);
    }
  }
  for (int i = 0; i < SLOT_POINTS; i++) {
    xs[i] += x;
    ys[i] += y;
  }
  Draw_Screen_Polygon(SLOT_POINTS, xs, ys, fill, width, line_color);
  pxFgc(previous);
}

void Draw_Screen_Circle_Polygon_Guarded(int x, int y, int radius, int fill, int width,
                                        int line_color) {
  if (radius > 0) Draw_Screen_Circle_Polygon(x, y, radius, fill, width, line_color);
}

void Calc_Screen_Quarter_Ellipse_Points(int cx, int cy, int rx, int ry, int *x, int *y, int m,
                                        int n, int reverse) {
  if (n < 1 || !x || !y) return;
  // Dividing by n + 1 leaves out both ends of the quarter: n = 2 with m = 0 gives 30 and 60
  // degrees, counted from the top towards the right. m shifts the start by whole steps, so m = 3
  // continues with 120 and 150.
  const double step = PI / 2.0 / (n + 1);
  for (int i = 0; i < n; i++) {
    const double phi = (static_cast<double>(m) + i + 1) * step;
    x[i] = cx + Round_To_Int(rx * std::sin(phi));
    y[i] = cy - Round_To_Int(ry * std::cos(phi));
  }
  // Only a negative value reverses the order, for an outline that runs the other way round; the
  // points stay the same.
  if (reverse < 0 && n >= 2)
    for (int i = 0, j = n - 1; i < j; i++, j--) {
      std::swap(x[i], x[j]);
      std::swap(y[i], y[j]);
    }
}
