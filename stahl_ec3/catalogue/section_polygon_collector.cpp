// The polygon collector: contours given point by point with arc bulges are
// closed, oriented, broken into chords on request and sorted into regions.
#include "stahl_ec3/catalogue/section_polygon_collector.h"

#include <cmath>
#include <cstdlib>

static const double Collector_Deg_Per_Rad = 57.295779516178975;
static const double Collector_Full_Turn = 6.283185307178;

static Polygon_Point *New_Point(double y, double z, double bulge, Polygon_Point *prev) {
  Polygon_Point *p = (Polygon_Point *)malloc(sizeof(Polygon_Point));
  if (!p) return nullptr;
  p->y = y;
  p->z = z;
  p->bulge = bulge;
  p->prev = prev;
  p->next = nullptr;
  if (prev) prev->next = p;
  return p;
}

int Init_Polygon_Collector(int contour_count, int arc_mode) {
  Reset_Polygon_Store();
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  st->current_contour = 0;
  st->arc_mode = arc_mode;
  if (contour_count <= 0) return 1;
  st->work_heads = (Polygon_Point **)calloc((size_t)contour_count, sizeof(Polygon_Point *));
  st->contours = (Polygon_Contour *)calloc((size_t)contour_count, sizeof(Polygon_Contour));
  if (!st->work_heads || !st->contours) {
    free(st->work_heads);
    free(st->contours);
    st->work_heads = nullptr;
    st->contours = nullptr;
    return 0;
  }
  st->work_count = contour_count;
  st->contour_count = contour_count;
  return 1;
}

void Begin_Polygon_Collector_Contour(void) {
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  st->current_contour = std::abs(st->current_contour) + 1;
}

static Polygon_Point *Last_Point(Polygon_Point *p) {
  while (p && p->next) p = p->next;
  return p;
}

Polygon_Point *Add_Polygon_Collector_Point(double y, double z, double bulge) {
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  const int index = st->current_contour;
  if (index < 1 || index > st->work_count || !st->work_heads) return nullptr;
  Polygon_Point *last = Last_Point(st->work_heads[index - 1]);
  Polygon_Point *p = New_Point(y, z, bulge, last);
  if (p && !last) st->work_heads[index - 1] = p;
  return p;
}

// Reverses the chain in place; each point then carries the negated bulge of
// the edge it now starts, the old first point (now last) the negated bulge
// of the old last one. The new first point.
static Polygon_Point *Reverse_Chain(Polygon_Point *first) {
  Polygon_Point *last = Last_Point(first);
  const double last_bulge = last->bulge;
  for (Polygon_Point *p = last; p != first; p = p->prev) p->bulge = -p->prev->bulge;
  first->bulge = -last_bulge;
  for (Polygon_Point *p = first; p;) {
    Polygon_Point *next = p->next;
    p->next = p->prev;
    p->prev = next;
    p = next;
  }
  return last;
}

// Replaces the arc from p to its successor by chords through points placed
// every 15 degrees (arc mode 0) or 6 degrees (1). The inserted point count.
static int Break_Arc_Into_Chords(Polygon_Point *p, int arc_mode) {
  Polygon_Point *q = p->next;
  const double s = p->bulge;
  const double l = std::sqrt((q->y - p->y) * (q->y - p->y) + (q->z - p->z) * (q->z - p->z));
  if (l == 0.0) return 0;
  const double r = (l * l + 4.0 * s * s) / (8.0 * s);
  // An arc without a finite chord, radius or angle (far or undefined
  // coordinates, an infinite bulge) stays as it is: it has no points to
  // give.
  if (!std::isfinite(l) || !std::isfinite(r)) return 0;
  const double ny = (p->z - q->z) / l, nz = (q->y - p->y) / l;
  const double cy = (p->y + q->y) / 2.0 + (s - r) * ny;
  const double cz = (p->z + q->z) / 2.0 + (s - r) * nz;
  double theta = 2.0 * std::atan2(l / 2.0, r - s);
  if (s < 0.0) theta = Collector_Full_Turn - theta;
  const double f = arc_mode == 0 ? 0.06666666666666667 : 0.16666666666666669;
  int m = (int)(theta * Collector_Deg_Per_Rad * f + 1.0);
  if (m < 1) m = 1;
  double delta = theta / (m + 1);
  if (s > 0.0) delta = -delta;
  // The radius is stretched a little so that the chords keep about the
  // arc's area: the points lie slightly outside the arc.
  const double g = (delta / std::sin(delta) - 1.0) / 2.0 + 1.0;
  double vy = (p->y - cy) * g, vz = (p->z - cz) * g;
  const double cd = std::cos(delta), sd = std::sin(delta);
  Polygon_Point *at = p;
  int inserted = 0;
  for (int k = 0; k < m; k++) {
    const double ty = vy * cd - vz * sd;
    vz = vy * sd + vz * cd;
    vy = ty;
    Polygon_Point *n = (Polygon_Point *)malloc(sizeof(Polygon_Point));
    if (!n) break;
    n->y = cy + vy;
    n->z = cz + vz;
    n->bulge = 0.0;
    n->prev = at;
    n->next = q;
    at->next = n;
    q->prev = n;
    at = n;
    inserted++;
  }
  p->bulge = 0.0;
  return inserted;
}

void Close_Polygon_Collector_Contour(int orientation) {
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  const int index = st->current_contour;
  if (index < 1 || index > st->work_count || !st->work_heads || !st->contours) return;
  Polygon_Contour *slot = &st->contours[index - 1];
  Polygon_Point *first = st->work_heads[index - 1];
  slot->first = first;
  if (!first) return;
  New_Point(first->y, first->z, first->bulge, Last_Point(first));
  double area = Calc_Polygon_Chain_Area(first);
  int edges = 0;
  for (const Polygon_Point *p = first; p->next; p = p->next) edges++;
  if ((orientation > 0 && area < 0.0) || (orientation < 0 && area > 0.0)) {
    first = Reverse_Chain(first);
    area = -area;
    slot->first = first;
    st->work_heads[index - 1] = first;
  }
  if (st->arc_mode < 2)
    for (Polygon_Point *p = first; p && p->next; p = p->next) {
      if (p->bulge == 0.0) continue;
      Polygon_Point *q = p->next;
      edges += Break_Arc_Into_Chords(p, st->arc_mode);
      p = q->prev; // the last inserted point; the loop goes on at q
    }
  slot->point_count = edges;
  slot->area = area;
  slot->next = nullptr;
  st->current_contour = -index;
}

int Assemble_Polygon_Collector_Regions(void) {
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  if (st->work_count <= 0 || !st->contours) return 0;
  int started = 0, positive = 0;
  for (int i = 0; i < st->contour_count; i++) {
    const Polygon_Contour *c = &st->contours[i];
    if (!c->first) continue;
    if (c->area > 0.0) positive = 1;
    for (const Polygon_Point *p = c->first; p; p = p->next) {
      if (!started) {
        st->y_min = st->y_max = p->y;
        st->z_min = st->z_max = p->z;
        started = 1;
      }
      st->y_min = std::fmin(st->y_min, p->y);
      st->y_max = std::fmax(st->y_max, p->y);
      st->z_min = std::fmin(st->z_min, p->z);
      st->z_max = std::fmax(st->z_max, p->z);
    }
  }
  if (!positive) return 0;
  Sort_Polygon_Contours_Into_Regions();
  if (!st->regions) return 0;
  // Work lists never closed own their points: they go with the head array.
  if (st->work_heads)
    for (int i = 0; i < st->work_count; i++)
      if (st->work_heads[i] && (i >= st->contour_count || !st->contours[i].first)) {
        for (Polygon_Point *p = st->work_heads[i]; p;) {
          Polygon_Point *next = p->next;
          free(p);
          p = next;
        }
      }
  free(st->work_heads);
  st->work_heads = nullptr;
  return st->region_count;
}

void Make_Circle_Region(double diameter, int arc_mode) {
  Reset_Polygon_Store();
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  const double r = diameter / 2.0;
  int n = 24;
  double q = 0.041666666666666664;
  if (arc_mode == 1) {
    n = 60;
    q = 0.016666666666666666;
  } else if (arc_mode == 2) {
    n = 2;
    q = 0.5;
  }
  const double step = 6.283185307 * q;
  const double bulge = arc_mode == 2 ? -r : 0.0;
  st->work_heads = (Polygon_Point **)calloc(1, sizeof(Polygon_Point *));
  st->contours = (Polygon_Contour *)calloc(1, sizeof(Polygon_Contour));
  st->regions = (Polygon_Region *)calloc(1, sizeof(Polygon_Region));
  if (!st->work_heads || !st->contours || !st->regions) {
    Reset_Polygon_Store();
    return;
  }
  st->work_count = 1;
  Polygon_Point *first = nullptr, *last = nullptr;
  for (int k = 0; k <= n; k++) {
    const double a = k < n ? k * step : 0.0;
    Polygon_Point *p =
        New_Point(k < n ? r * std::cos(a) : r, k < n ? r * std::sin(a) : 0.0, bulge, last);
    if (!p) break;
    if (!first) first = p;
    last = p;
  }
  st->work_heads[0] = first;
  const double area = diameter * diameter * 0.785398;
  st->contours[0].point_count = n;
  st->contours[0].area = area;
  st->contours[0].first = first;
  st->contours[0].next = nullptr;
  st->contour_count = 1;
  st->regions[0].hole_count = 0;
  st->regions[0].area = area;
  st->regions[0].outer = &st->contours[0];
  st->region_count = 1;
  st->total_area = area;
  st->y_min = st->z_min = -r;
  st->y_max = st->z_max = r;
}
