// Lines, boxes, arcs, polygons and dimension lines through the view
// transform into the builders' view area.
#include "widgets/view_draw.h"

#include <cmath>
#include <cstdlib>

#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"
#include "zeklib/zekgeom.h"

namespace {

struct View_Transform {
  double x_offset;
  double y_offset;
  double angle;
  double scale;
  int line_mode;
};

View_Transform Transform = {0.0, 0.0, 0.0, 1.0, 1};

// The points of one polygon item in view pixels relative to the content
// origin; the records form a list so that those of removed items can go.
struct View_Polygon {
  // Slot number of the view area, kept so that Polygon_In_Use can look for the item again later.
  int area;
  int count;
  int *x;
  int *y;
  View_Polygon *next;
};

// Newest record first. This list owns the records and their arrays; the view items merely point to
// them.
View_Polygon *Polygons = nullptr;

// 72 such steps make a full turn.
const double Step_5_Degrees = M_PI / 36.0;

void Map_Rounded(double x, double y, int *px, int *py) {
  Transform_To_View(&x, &y);
  *px = Round_Half_Away(x);
  *py = Round_Half_Away(y);
}

// Searches the area's items for one that carries this record and the polygon draw function. An
// area that has been removed gives null, so its polygons count as unused.
int Polygon_In_Use(const View_Polygon *polygon) {
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(polygon->area);
  if (!a) return 0;
  for (const Scrollable_View_Item *item = a->first_item; item; item = item->next)
    if (item->kind == SVI_DRAW_FUNCTION && item->user_data == polygon &&
        item->draw_function == Draw_Filled_Polygon_Item)
      return 1;
  return 0;
}

} // namespace

// The angle is in radians. The offsets are subtracted after scaling, so they are in pixels and not
// in world units. The scale must not be 0, because the way back divides by it.
void Set_View_Transform(double x_offset, double y_offset, double angle, double scale) {
  Transform.x_offset = x_offset;
  Transform.y_offset = y_offset;
  Transform.angle = angle;
  Transform.scale = scale;
}

double Get_View_Scale(void) {
  return Transform.scale;
}

int Set_View_Line_Mode(int mode) {
  Transform.line_mode = mode;
  return mode;
}

// Scales, shifts, then turns by minus the angle. With scale 2, offset (10, 0) and angle pi/2, the
// point (20, 5) becomes (30, 10) after the shift and (10, -30) after the turn.
void Transform_To_View(double *x, double *y) {
  const double c = cos(Transform.angle), s = sin(Transform.angle);
  const double X = *x * Transform.scale - Transform.x_offset;
  const double Y = *y * Transform.scale - Transform.y_offset;
  *x = X * c + Y * s;
  *y = Y * c - X * s;
}

// Undoes Transform_To_View in reverse order: turn back, add the offset, divide by the scale. In
// the example there, (10, -30) gives (40, 10) and then (20, 5).
void Transform_From_View(double *x, double *y) {
  const double c = cos(Transform.angle), s = sin(Transform.angle);
  // Copies are needed because *x is overwritten before *y is computed from both old values.
  const double vx = *x, vy = *y;
  *x = (vx * c - vy * s + Transform.x_offset) / Transform.scale;
  *y = (vx * s + vy * c + Transform.y_offset) / Transform.scale;
}

double Get_View_Distance(double x1, double y1, double x2, double y2) {
  Transform_To_View(&x1, &y1);
  Transform_To_View(&x2, &y2);
  return hypot(x2 - x1, y2 - y1);
}

void Draw_View_Line(double x1, double y1, double x2, double y2) {
  const int area = Get_Widget_View_Area();
  // Rectangles, circles, arcs, outlines and dimension lines all pass through here, so another line
  // mode suppresses them too. Boxes and filled polygons do not look at the mode.
  if (area < 0 || Transform.line_mode != 1) return;
  int px1, py1, px2, py2;
  Map_Rounded(x1, y1, &px1, &py1);
  Map_Rounded(x2, y2, &px2, &py2);
  Add_Line_to_Scrollable_View_Area(area, px1, py1, px2, py2, Get_Widget_Text_Color());
}

void Draw_View_Rectangle(double x1, double y1, double x2, double y2) {
  Draw_View_Line(x1, y1, x2, y1);
  Draw_View_Line(x2, y1, x2, y2);
  Draw_View_Line(x2, y2, x1, y2);
  Draw_View_Line(x1, y2, x1, y1);
}

void Fill_View_Box(double x1, double y1, double x2, double y2) {
  const int area = Get_Widget_View_Area();
  if (area < 0) return;
  int px1, py1, px2, py2;
  Map_Rounded(x1, y1, &px1, &py1);
  Map_Rounded(x2, y2, &px2, &py2);
  Add_Box_to_Scrollable_View_Area(area, px1, py1, px2, py2, Get_Widget_Fill_Color());
}

void Draw_View_Circle(double xc, double yc, double r) {
  double px = xc + r, py = yc;
  for (int i = 1; i <= 72; ++i) {
    // The last chord ends at point 0 itself.
    const double nx = i == 72 ? xc + r : xc + r * cos(Step_5_Degrees * i);
    const double ny = i == 72 ? yc : yc + r * sin(Step_5_Degrees * i);
    Draw_View_Line(px, py, nx, ny);
    px = nx;
    py = ny;
  }
}

void Draw_View_Arc(double xc, double yc, double r, double start, double end) {
  // Written as a negated comparison so that a NaN angle also ends here.
  if (!(end > start)) return;
  double x[72], y[72];
  int n = 0;
  for (; n < 72; ++n) {
    const double a = start + Step_5_Degrees * n;
    // Points lie at the start plus multiples of 5 degrees below the end: 0 to 12 degrees gives
    // points at 0, 5 and 10, hence two chords.
    if (!(a < end)) break;
    x[n] = xc + r * cos(a);
    y[n] = yc + r * sin(a);
  }
  for (int i = 1; i < n; ++i) Draw_View_Line(x[i - 1], y[i - 1], x[i], y[i]);
  // All 72 points fit only when the span exceeds 355 degrees; the figure is then closed like a
  // circle.
  if (n == 72) Draw_View_Line(x[71], y[71], x[0], y[0]);
}

void Draw_View_Polygon_Outline(int count, const double x[], const double y[]) {
  if (count < 1 || !x || !y) return;
  for (int i = 0; i < count; ++i) {
    // The modulo joins the last point to the first.
    const int j = (i + 1) % count;
    Draw_View_Line(x[i], y[i], x[j], y[j]);
  }
}

void Fill_View_Disc(double xc, double yc, double r) {
  // A larger radius gets finer steps: 16, 32 or 64 boxes for the quarter turn. The radius is
  // compared in world units, before scaling.
  const double step = r < 10 ? M_PI / 32 : r < 100 ? M_PI / 64 : M_PI / 128;
  for (int i = 0; step * i < M_PI / 2; ++i) {
    const double t = step * i;
    // Two opposite corners of the box lie on the circle at angle t, so the boxes run from tall and
    // narrow to wide and flat and together cover the disc.
    Fill_View_Box(xc + r * sin(t), yc + r * cos(t), xc - r * sin(t), yc - r * cos(t));
  }
}

void Fill_View_Polygon(int count, const double x[], const double y[]) {
  const int area = Get_Widget_View_Area();
  if (area < 0 || count < 1 || !x || !y) return;
  // Frees records of earlier pages first, so the list does not grow with every rebuilt page.
  Release_Unused_View_Polygons();
  View_Polygon *polygon = static_cast<View_Polygon *>(Calloc_Or_Exit(sizeof(View_Polygon)));
  polygon->area = area;
  polygon->count = count;
  polygon->x = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * count));
  polygon->y = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * count));
  int min_x = 0, min_y = 0;
  for (int i = 0; i < count; ++i) {
    Map_Rounded(x[i], y[i], &polygon->x[i], &polygon->y[i]);
    if (i == 0 || polygon->x[i] < min_x) min_x = polygon->x[i];
    if (i == 0 || polygon->y[i] < min_y) min_y = polygon->y[i];
  }
  // From here until the item is added, the record looks unused to Release_Unused_View_Polygons, so
  // that function must not run in between.
  polygon->next = Polygons;
  Polygons = polygon;
  // The item is anchored at 0, 0, so the draw function receives the content origin on the screen
  // as x1, y1 and can add it to the stored points.
  Add_Draw_Function_to_Scrollable_View_Area(
      area, 0, 0, min_x < 0 ? min_x : 0, min_y < 0 ? min_y : 0, polygon, Draw_Filled_Polygon_Item);
}

void Draw_Filled_Polygon_Item(int x1, int y1, int x2, int y2, void *user_data) {
  const View_Polygon *polygon = static_cast<const View_Polygon *>(user_data);
  if (!polygon || polygon->count < 1) return;
  // The stored points stay relative to the content origin; a shifted copy
  // is filled so that every redraw lands in the same place.
  int *x = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * polygon->count));
  int *y = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * polygon->count));
  for (int i = 0; i < polygon->count; ++i) {
    x[i] = polygon->x[i] + x1;
    y[i] = polygon->y[i] + y1;
  }
  // The colour is asked for at drawing time; the record stores none.
  pxFgc(Get_Widget_Fill_Color());
  pxFill(polygon->count, x, y);
  pxLine(x1, y1, x2, y2);
  free(x);
  free(y);
}

int Release_Unused_View_Polygons(void) {
  int in_use = 0;
  // Points at the pointer that leads to the current record, so unlinking the head needs no special
  // case.
  View_Polygon **link = &Polygons;
  while (*link) {
    View_Polygon *polygon = *link;
    if (Polygon_In_Use(polygon)) {
      ++in_use;
      link = &polygon->next;
      continue;
    }
    *link = polygon->next;
    free(polygon->x);
    free(polygon->y);
    free(polygon);
  }
  return in_use;
}

void Draw_View_Dimension_Line(int kind, double x1, double y1, double x2, double y2,
                              double tick_length) {
  const double S = sin(Transform.angle), K = cos(Transform.angle);
  const double s = Transform.scale, xo = Transform.x_offset, yo = Transform.y_offset;
  // At angle 0 the conversions below reduce to (value + offset) / scale. With offset 10 and scale
  // 2, a view value of 30 becomes 20 in world units.
  if (kind == 0) {
    const double ny1 = (y1 * K + yo) / s;
    const double ny2 = ((xo - y1 * S) * S / s + y2 * K + yo) / s;
    y1 = ny1;
    y2 = ny2;
  } else if (kind == 1) {
    const double nx1 = (x1 * K + xo) / s;
    const double nx2 = ((x2 * K + xo) - (x1 * S + yo) * S / s) / s;
    x1 = nx1;
    x2 = nx2;
  } else if (kind == 3) {
    const double T = ((xo - y2 * S) + K * (xo - y1 * S) / s) / s;
    const double nx1 = ((x1 * K + xo) - S * T) / s;
    const double ny1 = (y1 * K + yo) / s;
    const double nx2 = ((x2 * K + xo) - ((x1 * S + yo) + K * T) * S / s) / s;
    const double ny2 = ((y2 * K + yo) + (xo - y1 * S) * S / s) / s;
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
  }
  // Tick length and the 5 px overhang are divided by the scale so that they keep their size on the
  // screen.
  const double t = tick_length / s, e = 5.0 / s;
  const double a = Line_Angle(x1, y1, x2, y2);
  // Turned so that the line runs along the x axis, the points built there
  // and turned back.
  double px[8] = {x1, x2}, py[8] = {y1, y2};
  Transform_Points_To_Local(px, py, 2, 0.0, 0.0, a, 1.0);
  // The overhang points away from the other end, whichever way the turned line runs.
  const double d = px[1] >= px[0] ? e : -e;
  const double lx1 = px[0], ly1 = py[0], lx2 = px[1], ly2 = py[1];
  // Points 3 and 6 are the ends of the line with overhang, 2 and 4 the first tick, 5 and 7 the
  // second. Points 0 and 1 are the measured ends and are not drawn themselves.
  const double qx[8] = {lx1, lx2, lx1, lx1 - d, lx1, lx2, lx2 + d, lx2};
  const double qy[8] = {ly1, ly2, ly1 - e, ly1, ly1 + t, ly2 - e, ly2, ly2 + t};
  for (int i = 0; i < 8; ++i) {
    px[i] = qx[i];
    py[i] = qy[i];
  }
  Transform_Points_To_Local(px, py, 8, 0.0, 0.0, -a, 1.0);
  Draw_View_Line(px[3], py[3], px[6], py[6]);
  Draw_View_Line(px[2], py[2], px[4], py[4]);
  Draw_View_Line(px[5], py[5], px[7], py[7]);
}
