// The section polygon store: regions of closed contours with arc bulges,
// the point-in-polygon test and arc areas they rest on, the accessors, the
// reset and a dump of the chains under construction.
#include "stahl_ec3/catalogue/section_polygons.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

static Section_Polygon_Store Polygon_Store = {0,   nullptr, 0,   nullptr, 0, nullptr, 0.0,
                                              0.0, 0.0,     0.0, 0.0,     0, 0};

Section_Polygon_Store *Get_Section_Polygon_Store(void) {
  return &Polygon_Store;
}

// ------------------------------------------------------------- geometry

// A coordinate in thousandths, truncated towards zero. One beyond 10^12
// (or an undefined one) counts as lying there, so that the conversion stays
// defined and every difference of two stays an exact integer.
static long long Thousandths(double v) {
  const double t = 1000.0 * v;
  const double limit = 1e15;
  if (!(t > -limit)) return -(long long)limit;
  if (t > limit) return (long long)limit;
  return (long long)t;
}

int Test_Point_In_Polygon(const Polygon_Point *first, double y, double z) {
  if (!first) return 0;
  // Integer thousandths; the ray runs half a step above the point, so it
  // never meets a vertex.
  const long long a = Thousandths(y);
  const long long b = Thousandths(z);
  const double bh = (double)b + 0.5;
  int crossings = 0;
  for (const Polygon_Point *p = first; p; p = p->next) {
    const Polygon_Point *q = p->next ? p->next : first;
    const long long yp = Thousandths(p->y), zp = Thousandths(p->z);
    const long long yq = Thousandths(q->y), zq = Thousandths(q->z);
    if (std::llabs(a - yp) <= 1 && std::llabs(b - zp) <= 1) return 0;
    if ((zq < bh && bh < zp) || (zp < bh && bh < zq)) {
      const double x = yp + (bh - zp) / (double)(zq - zp) * (double)(yq - yp);
      if (a > x) crossings++;
    }
  }
  return crossings % 2;
}

double Calc_Arc_Segment_Area(double y1, double z1, double y2, double z2, double bulge) {
  const double l2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
  if (l2 < 1e-8) return 0.0;
  const double k = bulge < 0.0 ? 1.0 : -1.0;
  const double l = std::sqrt(l2);
  const double s = std::fabs(bulge);
  if (std::fabs((l - 2.0 * s) / l) < 0.0001) return k * 1.570796327 * bulge * bulge;
  const double r = (l2 / 4.0 + s * s) / (2.0 * s);
  const double d = std::sqrt(std::fmax(r * r - l2 / 4.0, 0.0));
  const double alpha = std::asin(std::fmin(l / (2.0 * r), 1.0));
  if (l - 2.0 * s > 0.0) return k * (alpha * r * r - d * l / 2.0);
  return k * (3.141592654 * r * r - alpha * r * r + d * l / 2.0);
}

double Calc_Polygon_Chain_Area(const Polygon_Point *first) {
  double sum = 0.0;
  for (const Polygon_Point *p = first; p && p->next; p = p->next) {
    const Polygon_Point *q = p->next;
    sum += p->y * q->z - q->y * p->z;
    if (p->bulge != 0.0) sum += 2.0 * Calc_Arc_Segment_Area(p->y, p->z, q->y, q->z, p->bulge);
  }
  return sum / 2.0;
}

// -------------------------------------------------------------- regions

void Sort_Polygon_Contours_Into_Regions(void) {
  Section_Polygon_Store *st = &Polygon_Store;
  free(st->regions);
  st->regions = nullptr;
  st->region_count = 0;
  st->total_area = 0.0;
  int count = 0;
  for (int i = 0; i < st->contour_count; i++)
    if (st->contours[i].area > 0.0) count++;
  if (count == 0) return;
  st->regions = (Polygon_Region *)calloc((size_t)count, sizeof(Polygon_Region));
  if (!st->regions) return;
  st->region_count = count;
  int r = 0;
  for (int i = 0; i < st->contour_count; i++) {
    Polygon_Contour *c = &st->contours[i];
    // The same test as the count above: a contour of undefined area (NaN)
    // is neither region nor hole.
    if (!(c->area > 0.0)) continue;
    c->next = nullptr;
    st->regions[r].hole_count = 0;
    st->regions[r].area = c->area;
    st->regions[r].outer = c;
    st->total_area += c->area;
    r++;
  }
  // Each hole goes to the innermost region holding its first point (the one
  // of smallest outer area), so that an island inside a hole does not take
  // it as well.
  for (int i = 0; i < st->contour_count; i++) {
    Polygon_Contour *h = &st->contours[i];
    if (!(h->area < 0.0) || !h->first) continue;
    Polygon_Region *best = nullptr;
    for (int j = 0; j < st->region_count; j++) {
      Polygon_Region *g = &st->regions[j];
      if (!Test_Point_In_Polygon(g->outer->first, h->first->y, h->first->z)) continue;
      if (!best || g->outer->area < best->outer->area) best = g;
    }
    if (!best) continue;
    h->next = nullptr;
    Polygon_Contour *tail = best->outer;
    while (tail->next) tail = tail->next;
    tail->next = h;
    best->hole_count++;
    best->area += h->area;
    st->total_area += h->area;
  }
}

// ------------------------------------------------------------ accessors

int Get_Polygon_Region_Count(void) {
  return Polygon_Store.region_count;
}

int Get_Polygon_Store_Extents(double *y_min, double *y_max, double *z_min, double *z_max) {
  if (Polygon_Store.region_count == 0) return 0;
  *y_min = Polygon_Store.y_min;
  *y_max = Polygon_Store.y_max;
  *z_min = Polygon_Store.z_min;
  *z_max = Polygon_Store.z_max;
  return 1;
}

static const Polygon_Region *Find_Region(int region) {
  if (!Polygon_Store.regions || region < 0 || region >= Polygon_Store.region_count) return nullptr;
  return &Polygon_Store.regions[region];
}

// Contour 0 is the outer one, 1 .. hole count the holes in chain order.
static const Polygon_Contour *Find_Contour(int region, int contour) {
  const Polygon_Region *g = Find_Region(region);
  if (!g || contour < 0 || contour > g->hole_count) return nullptr;
  const Polygon_Contour *c = g->outer;
  for (int n = 0; c && n < contour; n++) c = c->next;
  return c;
}

int Get_Region_Hole_Count(int region) {
  const Polygon_Region *g = Find_Region(region);
  return g ? g->hole_count : 0;
}

int Get_Region_Contour_Point_Count(int region, int contour) {
  const Polygon_Contour *c = Find_Contour(region, contour);
  return c ? c->point_count : 0;
}

int Get_Region_Contour_Point(int region, int contour, int k, double *y, double *z, double *bulge) {
  const Polygon_Contour *c = Find_Contour(region, contour);
  if (!c || k < 0 || k > c->point_count) return 0;
  const Polygon_Point *p = c->first;
  for (int n = 0; p && n < k; n++) p = p->next;
  // The closing point has no edge behind it.
  if (!p || !p->next) return 0;
  *y = p->y;
  *z = p->z;
  *bulge = p->bulge;
  return 1;
}

void Get_Region_Contour_First_Point(int region, int contour, double *y, double *z, double *bulge) {
  Get_Region_Contour_Point(region, contour, 0, y, z, bulge);
}

// ---------------------------------------------------------- reset, dump

static void Free_Point_Chain(Polygon_Point *p) {
  while (p) {
    Polygon_Point *next = p->next;
    free(p);
    p = next;
  }
}

// 1 when the point belongs to the chain of one of the contour slots.
static int Point_In_Contour_Chains(const Polygon_Point *point) {
  const Section_Polygon_Store *st = &Polygon_Store;
  if (!st->contours) return 0;
  for (int j = 0; j < st->contour_count; j++)
    for (const Polygon_Point *p = st->contours[j].first; p; p = p->next)
      if (p == point) return 1;
  return 0;
}

void Reset_Polygon_Store(void) {
  Section_Polygon_Store *st = &Polygon_Store;
  // Work lists never closed into a contour own their points too; the
  // others are freed with their contours.
  if (st->work_heads) {
    for (int i = 0; i < st->work_count; i++) {
      Polygon_Point *head = st->work_heads[i];
      if (!head) continue;
      if (!Point_In_Contour_Chains(head)) Free_Point_Chain(head);
    }
  }
  if (st->contours)
    for (int i = 0; i < st->contour_count; i++) Free_Point_Chain(st->contours[i].first);
  free(st->regions);
  free(st->contours);
  free(st->work_heads);
  st->regions = nullptr;
  st->contours = nullptr;
  st->work_heads = nullptr;
  st->region_count = 0;
  st->contour_count = 0;
  st->work_count = 0;
  st->total_area = 0.0;
}

void Print_Polygon_Work_Lists(void) {
  printf("---------------------------------------------------------\n");
  if (!Polygon_Store.work_heads) return;
  for (int i = 0; i < Polygon_Store.work_count; i++) {
    const Polygon_Point *p = Polygon_Store.work_heads[i];
    if (!p) continue;
    printf("TMP POLY %d:\n", i);
    for (int n = 0; p; p = p->next, n++)
      printf("    (%2d) -> %7.3f %7.3f s=%f\n", n, p->y, p->z, p->bulge);
  }
}
