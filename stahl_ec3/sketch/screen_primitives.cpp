// Filled and outlined shapes of the screen drawings in pixels: lines,
// rectangles, polygons, turned rectangles and triangles, weld triangles,
// circles and hexagons as polygons, and bolts in plan and in side view.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

// Computes the corners of plates, welds, bolts and simple shapes as whole pixels, turns them where
// needed and paints them through the px calls. Most shapes end in Draw_Screen_Polygon, which
// reports the edges to Screen_Mark_Sink, fills the area and then draws the outline. Bolts are
// split into shank, washers, head, nut and end, laid out along an axis and painted so that later
// pieces cover earlier ones. The foreground colour is state shared by the whole drawing, so code
// that changes it reads the old value first and sets it again at the end. In the polygon path a
// negative fill or line colour leaves that part out.
const double PI = 3.14159265358979323846;

// Cosine and sine of a turn; the quarter turns get fixed values so that
// axis-parallel shapes stay axis-parallel.
void Turn_Values(double angle, double *c, double *s) {
  // The angle is compared as it comes, without reduction to one turn: 0.0005 counts as unturned,
  // while -PI / 2 or 2 PI match no case and go through cos and sin below.
  if (std::fabs(angle) < 0.001) {
    *c = 1.0;
    *s = 0.0;
  } else if (std::fabs(angle - PI) < 0.001) {
    *c = -1.0;
    *s = 1.2246467991473532e-16;
  } else if (std::fabs(angle - PI / 2.0) < 0.001) {
    *c = 6.123233995736766e-17;
    *s = 1.0;
  } else if (std::fabs(angle - 3.0 * PI / 2.0) < 0.001) {
    *c = -1.8369701987210297e-16;
    *s = -1.0;
  } else {
    *c = std::cos(angle);
    *s = std::sin(angle);
  }
}

// Positive angles turn counterclockwise as seen on screen, because y runs downward. With the
// centre at (0, 0) and a quarter turn (c about 0, s = 1) the point (10, 0) goes to (0, -10), which
// is straight up.
void Turn_Point(int *x, int *y, int cx, int cy, double c, double s) {
  // Both offsets are taken before either coordinate is written; the new y still needs the old x.
  const double dx = static_cast<double>(*x) - cx, dy = static_cast<double>(*y) - cy;
  *x = Round_To_Int(cx + dx * c + dy * s);
  *y = Round_To_Int(cy + dy * c - dx * s);
}

// The proportions of a bolt in side view, derived from the half widths and
// the head and nut parameters in pixels (integer divisions throughout).
struct Bolt_Shape {
  int k1, k2;     // straight part and chamfer of the head
  int m1, m2, mn; // chamfer, straight part and whole length of the nut
  int h, c;       // straight part and chamfer of the bolt end
  int e;          // what the chamfers of head and nut cut off each side
};

// The divisions cut off, so the order of multiplying and dividing matters. For r = 10, w = 20, k =
// 14, m = 20: k1 = 56 / 5 = 11, k2 = 28 / 5 = 5, m1 = 60 / 20 = 3, m2 = 14, mn = 20, h = 10, c =
// 60 / 20 = 3, e = 40 / 12 = 3. The nut length mn can fall short of m: m = 10 gives 2 * 1 + 7 = 9.
Bolt_Shape Bolt_Proportions(int r, int w, int k, int m) {
  Bolt_Shape b;
  b.k1 = 4 * k / 5;
  b.k2 = 2 * k / 5;
  b.m1 = 3 * m / 20;
  b.m2 = 7 * m / 10;
  b.mn = 2 * b.m1 + b.m2;
  b.h = static_cast<int>(m * 0.5);
  b.c = 6 * r / 20;
  b.e = 2 * w / 12;
  return b;
}

// The pieces of a side-view bolt in axis coordinates: u along the axis from
// the piece's base outward, v across it. Place() turns them into pixels.
struct Axis_Frame {
  int vertical; // 1: the axis runs along y
  int base;     // along-axis pixel coordinate of the base
  int outward;  // +1 or -1: the direction of u in pixels
  int centre;   // across-axis pixel coordinate of the axis
};

// With vertical = 1, base = 100, outward = -1 and centre = 50, the point u = 8, v = -5 lands at
// along = 92, across = 45, so x = 45 and y = 92.
void Place(const Axis_Frame &f, int u, int v, int *x, int *y) {
  const int along = f.base + f.outward * u, across = f.centre + v;
  *x = f.vertical ? across : along;
  *y = f.vertical ? along : across;
}

// Head: straight k1 from the base, then the chamfer k2.
void Head_Points(const Axis_Frame &f, int w, const Bolt_Shape &b, int *xs, int *ys) {
  // Only the outer end is chamfered. The last two points lie on the straight base edge and change
  // nothing in the shape; they bring the count to the eight that Draw_Screen_Octagon_Points reads.
  const int u[8] = {0, b.k1, b.k1 + b.k2, b.k1 + b.k2, b.k1, 0, 0, 0};
  const int v[8] = {-w, -w, -w + b.e, w - b.e, w, w, w - b.e, -w + b.e};
  for (int i = 0; i < 8; ++i) Place(f, u[i], v[i], &xs[i], &ys[i]);
}

// Nut: chamfer m1, straight m2, chamfer m1 from the base.
void Nut_Points(const Axis_Frame &f, int w, const Bolt_Shape &b, int *xs, int *ys) {
  // The outline starts at the far chamfer on the -v side, runs back to the base, crosses it and
  // returns on the +v side. u and v are paired by index, so a change of order must be made in both
  // tables.
  const int far = b.mn, bevel = b.mn - b.m1;
  const int u[8] = {bevel, b.m1, 0, 0, b.m1, bevel, far, far};
  const int v[8] = {-w, -w, -w + b.e, w - b.e, w, w, w - b.e, -w + b.e};
  for (int i = 0; i < 8; ++i) Place(f, u[i], v[i], &xs[i], &ys[i]);
}

// The bolt end standing out of the nut: straight h, then the chamfer c.
void End_Points(const Axis_Frame &f, int r, const Bolt_Shape &b, int *xs, int *ys) {
  // The same c is taken off along and across the axis, which makes the end chamfer a 45-degree
  // cut.
  const int u[6] = {0, b.h, b.h + b.c, b.h + b.c, b.h, 0};
  const int v[6] = {-r, -r, -r + b.c, r - b.c, r, r};
  for (int i = 0; i < 6; ++i) Place(f, u[i], v[i], &xs[i], &ys[i]);
}

void Draw_Bolt_Head(const Axis_Frame &f, int w, const Bolt_Shape &b, int fill, int outline) {
  int xs[8], ys[8];
  Head_Points(f, w, b, xs, ys);
  Draw_Screen_Octagon_Points(xs, ys, fill, outline);
}

void Draw_Bolt_Nut(const Axis_Frame &f, int w, const Bolt_Shape &b, int fill, int outline) {
  int xs[8], ys[8];
  Nut_Points(f, w, b, xs, ys);
  Draw_Screen_Octagon_Points(xs, ys, fill, outline);
}

void Draw_Bolt_End(const Axis_Frame &f, int r, const Bolt_Shape &b, int fill, int width,
                   int outline) {
  int xs[6], ys[6];
  End_Points(f, r, b, xs, ys);
  Draw_Screen_Hexagon_Points(xs, ys, fill, width, outline);
}

// A washer between a and b along the axis, 2 s wide, outlined with width 1.
void Draw_Bolt_Washer(int vertical, int centre, int a, int b, int s, int fill, int line_color) {
  if (vertical)
    Draw_Screen_Rectangle(centre - s, a, centre + s, b, fill, 1, line_color);
  else
    Draw_Screen_Rectangle(a, centre - s, b, centre + s, fill, 1, line_color);
}

// The shank between a and b (a < b) along the axis: filled, its long edges
// as lines of width 1. A negative fill leaves it unfilled (the library would
// take -1 for the window colour).
void Draw_Bolt_Shank(int vertical, int centre, int a, int b, int r, int fill, int outline) {
  int previous = 0;
  pxQFgc(&previous);
  if (fill >= 0) {
    pxFgc(fill);
    if (vertical)
      pxRect(centre - r, a, centre + r, b);
    else
      pxRect(a, centre - r, b, centre + r);
  }
  // The two short ends get no line, so the shank runs on under the head and nut without a cross
  // stroke.
  if (outline >= 0) {
    pxFgc(outline);
    if (vertical) {
      pxTkLn(centre - r, a, centre - r, b, 1);
      pxTkLn(centre + r, a, centre + r, b, 1);
    } else {
      pxTkLn(a, centre - r, b, centre - r, 1);
      pxTkLn(a, centre + r, b, centre + r, 1);
    }
  }
  pxFgc(previous);
}

// Points laid out for angle 0 about their base (bx, by), turned about it.
void Turned_Piece(int count, const int *u, const int *v, int bx, int by, int outward, double angle,
                  int *xs, int *ys) {
  for (int i = 0; i < count; ++i) {
    xs[i] = bx + outward * u[i];
    ys[i] = by + v[i];
  }
  // The piece turns about its own base, which has offset zero and therefore stays exactly where
  // the caller put it. The caller must have turned that base about the sketch's reference point
  // beforehand.
  Rotate_Screen_Points(xs, ys, count, bx, by, angle);
}

} // namespace

// The points are overwritten and rounded to whole pixels, so turning the same arrays repeatedly
// adds up rounding errors. Start again from the unturned layout for a new angle.
void Rotate_Screen_Points(int *xs, int *ys, int count, int cx, int cy, double angle) {
  double c, s;
  Turn_Values(angle, &c, &s);
  for (int i = 0; i < count; ++i) Turn_Point(&xs[i], &ys[i], cx, cy, c, s);
}

void Rotate_Screen_Quad_Points(int *xs, int *ys, int cx, int cy, double angle) {
  Rotate_Screen_Points(xs, ys, 4, cx, cy, angle);
}

void Rotate_Screen_Point(int *x, int *y, int cx, int cy, double angle) {
  Rotate_Screen_Points(x, y, 1, cx, cy, angle);
}

// Optional receiver of the edges, in pixels after any turn. While it is null nothing is reported;
// setting it does not stop the painting.
void (*Screen_Mark_Sink)(int x1, int y1, int x2, int y2) = nullptr;

namespace {
void Sink_Edges(int count, const int *xs, const int *ys) {
  if (!Screen_Mark_Sink) return;
  for (int i = 0; i < count; ++i) {
    // The modulo closes the outline: with four points the last edge runs from index 3 back to 0.
    const int j = (i + 1) % count;
    Screen_Mark_Sink(xs[i], ys[i], xs[j], ys[j]);
  }
}
} // namespace

void Draw_Screen_Line(int x1, int y1, int x2, int y2, int color, int width) {
  // A line with a negative colour or width is neither painted nor reported; width 0 still goes
  // through.
  if (color < 0 || width < 0) return;
  if (Screen_Mark_Sink) Screen_Mark_Sink(x1, y1, x2, y2);
  int previous = 0;
  pxQFgc(&previous);
  pxFgc(color);
  pxTkLn(x1, y1, x2, y2, width);
  pxFgc(previous);
}

void Draw_Screen_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int line_color) {
  Fill_Screen_Rectangle(x1, y1, x2, y2, fill);
  const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
  // Reported before the outline test, so a rectangle without an outline still leaves its four
  // edges in the sink.
  Sink_Edges(4, xs, ys);
  if (width < 0 || line_color < 0) return;
  int previous = 0;
  pxQFgc(&previous);
  pxFgc(line_color);
  pxTkLn(x1, y1, x1, y2, width);
  pxTkLn(x1, y2, x2, y2, width);
  pxTkLn(x2, y2, x2, y1, width);
  pxTkLn(x2, y1, x1, y1, width);
  pxFgc(previous);
}

void Draw_Screen_Polygon(int count, int *xs, int *ys, int fill, int width, int line_color) {
  if (count < 1 || !xs || !ys) return;
  // The edges are reported even when fill and outline are both switched off.
  Sink_Edges(count, xs, ys);
  int previous = 0;
  pxQFgc(&previous);
  // The fill comes before the outline; the other way round it would paint over the inner half of
  // wide lines.
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(count, xs, ys);
  }
  if (width >= 0 && line_color >= 0) {
    pxFgc(line_color);
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
    }
  }
  pxFgc(previous);
}

void Draw_Screen_Quad(int *xs, int *ys, int fill, int width, int line_color) {
  Draw_Screen_Polygon(4, xs, ys, fill, width, line_color);
}

void Draw_Screen_Rotated_Rectangle(int cx, int cy, int width, int height, double angle, int fill,
                                   int line_width, int line_color) {
  // Halving cuts off odd sizes but keeps the shape centred: width 7 gives hw = 3, so the corners
  // stand 6 apart.
  const int hw = width / 2, hh = height / 2;
  int xs[4] = {cx + hw, cx + hw, cx - hw, cx - hw};
  int ys[4] = {cy + hh, cy - hh, cy - hh, cy + hh};
  Rotate_Screen_Quad_Points(xs, ys, cx, cy, angle);
  Draw_Screen_Quad(xs, ys, fill, line_width, line_color);
}

void Draw_Screen_Weld_Triangle(int x, int y, int leg, double start_angle, double opening, int fill,
                               int width, int line_color) {
  const double c1 = Snap_Unit_Value(std::cos(start_angle));
  const double s1 = Snap_Unit_Value(std::sin(start_angle));
  const double c2 = Snap_Unit_Value(std::cos(start_angle + opening));
  const double s2 = Snap_Unit_Value(std::sin(start_angle + opening));
  int xs[3] = {x, x + Round_To_Int(leg * c1), x + Round_To_Int(leg * c2)};
  // The sines are subtracted because y runs downward, so angles count counterclockwise on screen.
  // Leg 10, start 0 and opening PI / 2 give the corners (x, y), (x + 10, y) and (x, y - 10). A
  // negative opening sweeps clockwise, as some box-section welds require.
  int ys[3] = {y, y - Round_To_Int(leg * s1), y - Round_To_Int(leg * s2)};
  Sink_Edges(3, xs, ys);
  int previous = 0;
  pxQFgc(&previous);
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(3, xs, ys);
  }
  if (width >= 0 && line_color >= 0) {
    pxFgc(line_color);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], width);
    pxTkLn(xs[0], ys[0], xs[2], ys[2], width);
    pxTkLn(xs[1], ys[1], xs[2], ys[2], width);
  }
  pxFgc(previous);
}

void Draw_Screen_Weld_Triangle(int x, int y, int leg, int orientation, int fill) {
  // The sign must agree with the start angle passed below: orientation 1 starts at PI / 2 and
  // opens to the left, other values start at 0 and open to the right.
  const int side = orientation == 1 ? -leg : leg;
  // The outline takes the fill colour, so the two legs blend into the plates and only the sloping
  // face is drawn in black afterwards.
  Draw_Screen_Weld_Triangle(x, y, leg, orientation == 1 ? PI / 2.0 : 0.0, PI / 2.0, fill, 1, fill);
  int previous = 0;
  pxQFgc(&previous);
  pxFgc(UI_Palette.UI_Black);
  pxTkLn(x + side, y, x, y - leg, 1);
  pxFgc(previous);
}

void Draw_Screen_Flange_Pair(int x, int y, int thickness, int left_width, int right_width,
                             int height, int fill) {
  if (height <= 0) return;
  // Both widths count from the axis x, not from the face of the middle plate, which is left as a
  // gap. The half thickness is cut off: thickness 7 leaves a gap of 6.
  Draw_Screen_Rectangle(x - left_width, y, x - thickness / 2, y + height, fill, 1,
                        UI_Palette.UI_Black);
  Draw_Screen_Rectangle(x + thickness / 2, y, x + right_width, y + height, fill, 1,
                        UI_Palette.UI_Black);
}

void Draw_Screen_Fillet_Weld(int x, int y, int leg, int quadrant, int fill, int width,
                             int line_color) {
  if (quadrant < 0 || quadrant > 3) return;
  // Quadrants count counterclockwise from the upper right: 0 upper right, 1 upper left, 2 lower
  // left, 3 lower right. Quadrant 2 starts at PI, so its legs run left and down.
  Draw_Screen_Weld_Triangle(x, y, leg, quadrant * (PI / 2.0), PI / 2.0, fill, width, line_color);
}

void Draw_Screen_Lower_Fillet_Weld(int x, int y, int leg, int quadrant, int fill, int width,
                                   int line_color) {
  if (quadrant != 2 && quadrant != 3) return;
  Draw_Screen_Fillet_Weld(x, y, leg, quadrant, fill, width, line_color);
}

void Draw_Screen_Circle_Polygon(int cx, int cy, int radius, int fill, int width, int line_color) {
  if (radius <= 0) return;
  int xs[16], ys[16];
  for (int i = 0; i < 16; ++i) {
    // Sine for x and cosine for y put the first corner straight below the centre. For radius 10
    // the corner i = 2 lies at 45 degrees, offset (7, 7).
    xs[i] = cx + Round_To_Int(radius * std::sin(i * PI / 8.0));
    ys[i] = cy + Round_To_Int(radius * std::cos(i * PI / 8.0));
  }
  Draw_Screen_Polygon(16, xs, ys, fill, width, line_color);
}

void Draw_Screen_Hexagon(int cx, int cy, int radius, int fill, int width, int line_color) {
  if (radius <= 0) return;
  int xs[6], ys[6];
  // The radius reaches to the corners, and two of them lie straight below and above the centre.
  // The upright flats are nearer: radius 20 puts them 17 pixels to each side.
  for (int i = 0; i < 6; ++i) {
    xs[i] = cx + Round_To_Int(radius * std::sin(i * PI / 3.0));
    ys[i] = cy + Round_To_Int(radius * std::cos(i * PI / 3.0));
  }
  Draw_Screen_Hexagon_Points(xs, ys, fill, width, line_color);
}

void Draw_Screen_Hexagon_Points(int *xs, int *ys, int fill, int width, int line_color) {
  Draw_Screen_Polygon(6, xs, ys, fill, width, line_color);
}

void Draw_Screen_Octagon_Points(int *xs, int *ys, int fill, int line_color) {
  Draw_Screen_Polygon(8, xs, ys, fill, 1, line_color);
}

void Draw_Screen_Rotated_Triangle(int x, int y, int a, int b, double angle, int corner_flag,
                                  int fill, int line_color) {
  // The flag picks the place of the right angle: set, it lies at (x - a, y); clear, at (x, y + b).
  // a and b may be negative, which mirrors the triangle about (x, y) before the turn.
  int xs[3] = {x, x - a, corner_flag ? x - a : x};
  int ys[3] = {y, y + b, corner_flag ? y : y + b};
  Rotate_Screen_Points(xs, ys, 3, x, y, angle);
  int previous = 0;
  pxQFgc(&previous);
  // Neither colour is tested here, unlike in Draw_Screen_Polygon, so callers must pass real
  // colours and replace a negative "no outline" value themselves.
  pxFgc(fill);
  pxFill(3, xs, ys);
  pxFgc(line_color);
  pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
  pxTkLn(xs[0], ys[0], xs[2], ys[2], 1);
  pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
  pxFgc(previous);
}

void Draw_Screen_Bolt_Plan(int x, int y, int hole_radius, int hexagon_radius, int washer_radius,
                           int fill, int hole_color) {
  // With a hole the hexagon is drawn in black and the washer in grey, without one the reverse. A
  // negative hole colour makes both grey.
  int washer_line = hole_radius > 0 ? UI_Palette.UI_Dark_Grey : UI_Palette.UI_Black;
  int hexagon_line = hole_radius > 0 ? UI_Palette.UI_Black : UI_Palette.UI_Dark_Grey;
  if (hole_color < 0) washer_line = hexagon_line = UI_Palette.UI_Dark_Grey;
  if (washer_radius > 0) Draw_Screen_Circle_Polygon(x, y, washer_radius, fill, 1, washer_line);
  if (hexagon_radius > 0) Draw_Screen_Hexagon(x, y, hexagon_radius, fill, 1, hexagon_line);
  if (hole_radius > 0) {
    // The dash pattern stays set for later lines, so it is put back to solid right after the
    // circle. The hole has no fill, which keeps the hexagon beneath it visible.
    pxSLn(ZEK_LINE_SHORT_DASH);
    Draw_Screen_Circle_Polygon(x, y, hole_radius, -1, 1, hole_color);
    pxSLn(ZEK_LINE_SOLID);
  }
}

void Draw_Screen_Bolt_Elevation(int x1, int y1, int x2, int y2, int r, int w, int k, int m, int t1,
                                int t2, int s, int direction, int fill, int width, int line_color) {
  // Needed before the switch, whose default branch would otherwise draw any other number as
  // direction 2.
  if (direction < 0 || direction > 3) return;
  const Bolt_Shape b = Bolt_Proportions(r, w, k, m);
  // A negative width hides the outlines of shank, head, nut and end by drawing them in the fill
  // colour; the washers keep line_color.
  const int outline = width < 0 ? fill : line_color;
  // Draw_Screen_Polygon drops the outline at a negative width, so the end would come out a little
  // smaller than the other pieces; width 1 keeps it in step with them.
  const int end_width = width < 0 ? 1 : width;
  const int vertical = direction == 1 || direction == 3;
  // Only the first point fixes the axis across its direction: a vertical bolt ignores x2, a
  // horizontal one y2.
  const int centre = vertical ? x1 : y1;
  // Along-axis places of the pieces: shank span, the washers' spans, and the
  // bases and outward directions of head, nut and end.
  int shank_a, shank_b, head_washer_a, head_washer_b, nut_washer_a, nut_washer_b;
  Axis_Frame head{vertical, 0, 1, centre}, nut{vertical, 0, 1, centre},
      tail{vertical, 0, 1, centre};
  switch (direction) {
  case 1: // vertical, head above
    shank_a = y1 - t1;
    shank_b = y2 + t2;
    head_washer_a = y1 - t1;
    head_washer_b = y1;
    head.base = y1 - t1;
    head.outward = -1;
    nut_washer_a = y2;
    nut_washer_b = y2 + t2;
    // Set so that the nut's far end meets the bolt end exactly: base + mn = y2 + t2 + m, the same
    // as tail.base. For m = 10, mn is 9 and the spare pixel falls between washer and nut.
    nut.base = y2 + t2 + m - b.mn;
    nut.outward = 1;
    tail.base = y2 + t2 + m;
    tail.outward = 1;
    break;
  case 3: // vertical, head below
    shank_a = y1 - t2;
    shank_b = y2 + t1;
    head_washer_a = y2;
    head_washer_b = y2 + t1;
    // k1 + k2 comes to about 6 k / 5. For k = 20 the head is 16 + 8 = 24 long; starting 4 pixels
    // inside the washer's outer face, it ends 20 beyond that face.
    head.base = y2 + t1 - k / 5;
    head.outward = 1;
    nut_washer_a = y1 - t2;
    nut_washer_b = y1;
    nut.base = y1 - t2;
    nut.outward = -1;
    tail.base = y1 - t2 - m;
    tail.outward = -1;
    break;
  case 0: // horizontal, head left
    shank_a = x1 + t1;
    shank_b = x2 - t2;
    head_washer_a = x1;
    head_washer_b = x1 + t1;
    head.base = x1 + t1;
    head.outward = 1;
    nut_washer_a = x2 - t2;
    nut_washer_b = x2;
    nut.base = x2 - t2 - m + b.mn;
    nut.outward = -1;
    tail.base = x2 - t2 - m;
    tail.outward = -1;
    break;
  default: // 2: horizontal, head right
    shank_a = x1 + t2;
    shank_b = x2 - t1;
    head_washer_a = x2 - t1;
    head_washer_b = x2;
    head.base = x2 - t1 + k / 5;
    head.outward = -1;
    nut_washer_a = x1;
    nut_washer_b = x1 + t2;
    nut.base = x1 + t2;
    nut.outward = 1;
    tail.base = x1 + t2 + m;
    tail.outward = 1;
    break;
  }
  int previous = 0;
  pxQFgc(&previous);
  // The order decides what stays visible: the shank goes first, the head covers its washer where
  // they overlap, and the nut comes after the bolt end so that its outline remains whole at their
  // joint.
  Draw_Bolt_Shank(vertical, centre, shank_a, shank_b, r, fill, outline);
  if (t1 > 0) Draw_Bolt_Washer(vertical, centre, head_washer_a, head_washer_b, s, fill, line_color);
  Draw_Bolt_Head(head, w, b, fill, outline);
  if (t2 > 0) Draw_Bolt_Washer(vertical, centre, nut_washer_a, nut_washer_b, s, fill, line_color);
  Draw_Bolt_End(tail, r, b, fill, end_width, outline);
  Draw_Bolt_Nut(nut, w, b, fill, outline);
  pxFgc(previous);
}

void Draw_Screen_Bolt_Elevation_Inclined(int x, int y, int L, int r, int w, int k, int m, int t1,
                                         int t2, int s, double angle, int fill, int width,
                                         int line_color) {
  const Bolt_Shape b = Bolt_Proportions(r, w, k, m);
  const int outline = width < 0 ? fill : line_color;
  const int end_width = width < 0 ? 1 : width;
  int previous = 0;
  pxQFgc(&previous);
  // Laid out for angle 0 (the axis toward -x from the face under the head),
  // then turned about (x, y).
  const int nut_face = x - L - t2;
  // Only four entries are used here. The arrays hold eight because the head, end and nut reuse
  // them below.
  int xs[8] = {x + t1, nut_face, nut_face, x + t1};
  int ys[8] = {y - r, y - r, y + r, y + r};
  Rotate_Screen_Quad_Points(xs, ys, x, y, angle);
  Draw_Screen_Quad(xs, ys, fill, -1, -1);
  if (outline >= 0) {
    pxFgc(outline);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
    pxTkLn(xs[2], ys[2], xs[3], ys[3], 1);
  }
  if (t1 > 0) {
    int wx[4] = {x, x + t1, x + t1, x}, wy[4] = {y - s, y - s, y + s, y + s};
    Rotate_Screen_Quad_Points(wx, wy, x, y, angle);
    Draw_Screen_Quad(wx, wy, fill, 1, line_color);
  }
  // The head, nut and end about their own base points.
  const int v8[8] = {-w, -w, -w + b.e, w - b.e, w, w, w - b.e, -w + b.e};
  // Without a washer t1 is 0 and the head sits at (x, y) itself. It points to +x, away from the
  // shank, hence the outward value 1 below; nut and end use -1.
  int bx = x + t1, by = y;
  Rotate_Screen_Point(&bx, &by, x, y, angle);
  const int head_u[8] = {0, b.k1, b.k1 + b.k2, b.k1 + b.k2, b.k1, 0, 0, 0};
  Turned_Piece(8, head_u, v8, bx, by, 1, angle, xs, ys);
  Draw_Screen_Octagon_Points(xs, ys, fill, outline);
  if (t2 > 0) {
    int wx[4] = {nut_face, x - L, x - L, nut_face}, wy[4] = {y - s, y - s, y + s, y + s};
    Rotate_Screen_Quad_Points(wx, wy, x, y, angle);
    Draw_Screen_Quad(wx, wy, fill, 1, line_color);
  }
  // For x = 100, L = 40, t2 = 3 and m = 20 the nut face is at 57 and the bolt end starts at 37,
  // where a nut of mn = 20 ends as well.
  bx = nut_face - m;
  by = y;
  Rotate_Screen_Point(&bx, &by, x, y, angle);
  const int end_u[6] = {0, b.h, b.h + b.c, b.h + b.c, b.h, 0};
  const int end_v[6] = {-r, -r, -r + b.c, r - b.c, r, r};
  Turned_Piece(6, end_u, end_v, bx, by, -1, angle, xs, ys);
  Draw_Screen_Hexagon_Points(xs, ys, fill, end_width, outline);
  bx = nut_face;
  by = y;
  Rotate_Screen_Point(&bx, &by, x, y, angle);
  // These offsets repeat the table in Nut_Points, as head_u and end_u repeat those of the head and
  // end. A change of shape has to be made in both places, or upright and inclined bolts will
  // differ.
  const int nut_u[8] = {b.mn - b.m1, b.m1, 0, 0, b.m1, b.mn - b.m1, b.mn, b.mn};
  Turned_Piece(8, nut_u, v8, bx, by, -1, angle, xs, ys);
  Draw_Screen_Octagon_Points(xs, ys, fill, outline);
  pxFgc(previous);
}
