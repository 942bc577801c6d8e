// Faces of a straight member: side faces along every contour edge and a cap
// at each end of every region, written as text.
#include "stahl_ec3/catalogue/section_mesh_export.h"

#include <cmath>

#include "stahl_ec3/catalogue/section_outline_regions.h"
#include "stahl_ec3/catalogue/section_polygons.h"

namespace {

const char *const Vector_Format = "%.5f %.5f %.5f\n";
const char *const Corner_Format = " %d %.5f %.5f %.5f %.5f %.5f %.5f\n";

struct Mesh_Frame {
  const double *ex, *ey, *ez;
};

// Position of section point (y, z) at the section origin o.
void Place(const Mesh_Frame &f, const double *o, double y, double z, double *out) {
  for (int i = 0; i < 3; i++) out[i] = o[i] + 0.01 * (y * f.ey[i] + z * f.ez[i]);
}

// The normal on the right of the edge P -> Q, of unit length unless the edge
// has none; 0 for a zero-length edge, else 1.
int Edge_Normal(const Polygon_Point *P, const Polygon_Point *Q, double *a, double *b) {
  *a = Q->z - P->z;
  *b = P->y - Q->y;
  double L = hypot(*a, *b);
  if (L == 0.0) return 0;
  *a /= L;
  *b /= L;
  return 1;
}

// The edge behind the last point of a contour ends at its first point.
const Polygon_Point *Successor(const Polygon_Point *p, const Polygon_Point *first) {
  return p->next != nullptr ? p->next : first;
}

// Adding 0 turns a negative zero (of a zero axis component) into 0, so a
// zero is never written as "-0.00000".
void Write_Vector(FILE *file, const double *v) {
  fprintf(file, Vector_Format, v[0] + 0.0, v[1] + 0.0, v[2] + 0.0);
}

void Write_Corner(FILE *file, int mark, const double *x, const double *n) {
  fprintf(file, Corner_Format, mark, x[0] + 0.0, x[1] + 0.0, x[2] + 0.0, n[0] + 0.0, n[1] + 0.0,
          n[2] + 0.0);
}

void Write_Side_Faces(FILE *file, int face_code, const Mesh_Frame &f, const double *start,
                      const double *end, const Polygon_Contour *contour) {
  const Polygon_Point *P = contour->first;
  for (int k = 0; k < contour->point_count && P != nullptr; k++, P = P->next) {
    const Polygon_Point *Q = Successor(P, contour->first);
    double a, b;
    Edge_Normal(P, Q, &a, &b);
    double n[3], c[4][3];
    for (int i = 0; i < 3; i++) n[i] = 0.01 * (a * f.ey[i] + b * f.ez[i]);
    Place(f, start, P->y, P->z, c[0]);
    Place(f, start, Q->y, Q->z, c[1]);
    Place(f, end, Q->y, Q->z, c[2]);
    Place(f, end, P->y, P->z, c[3]);
    fprintf(file, "4 %d 1\n", face_code);
    Write_Vector(file, n);
    static const double zero[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 4; i++) Write_Corner(file, 0, c[i], zero);
  }
}

// One cap as a single corner chain: the outer contour closed on its first
// point, then each hole entered and left by a jump (mark 999).
void Write_Cap(FILE *file, int face_code, const Mesh_Frame &f, const double *origin, double side,
               const Polygon_Region *region) {
  int h = region->hole_count;
  int T = 0;
  const Polygon_Contour *c = region->outer;
  for (int j = 0; j <= h && c != nullptr; j++, c = c->next) T += c->point_count;
  fprintf(file, "%d %d 0\n", h == 0 ? T : T + 1 + 2 * h, face_code);
  double normal[3] = {side * 0.01 * f.ex[0], side * 0.01 * f.ex[1], side * 0.01 * f.ex[2]};
  Write_Vector(file, normal);
  static const double zero[3] = {0.0, 0.0, 0.0};
  const Polygon_Contour *outer = region->outer;
  c = outer;
  for (int j = 0; j <= h && c != nullptr; j++, c = c->next) {
    const Polygon_Point *P = c->first;
    for (int k = 0; k < c->point_count && P != nullptr; k++, P = P->next) {
      double a, b;
      double s = Edge_Normal(P, Successor(P, c->first), &a, &b) ? 1.0 / sqrt(2.0) : 1.0;
      double x[3], n[3];
      Place(f, origin, P->y, P->z, x);
      for (int i = 0; i < 3; i++)
        n[i] = 0.01 * (s * a * f.ey[i] + s * b * f.ez[i] + side * s * f.ex[i]);
      Write_Corner(file, (j > 0 && k == 0) ? 999 : 1, x, n);
    }
    if (h > 0 && c->first != nullptr) {
      double x[3];
      Place(f, origin, c->first->y, c->first->z, x);
      Write_Corner(file, 0, x, zero);
      if (j > 0 && outer->first != nullptr) {
        Place(f, origin, outer->first->y, outer->first->z, x);
        Write_Corner(file, 999, x, zero);
      }
    }
  }
}

} // namespace

void Write_Section_Mesh_Export(Section_Line_Network *net, FILE *file, int face_code, int arc_mode,
                               const double start[3], const double end[3], const double axes[9]) {
  int R = 0;
  if (net != nullptr) {
    Reset_Polygon_Store();
    if (Build_Section_Line_Polygons(net, arc_mode) != 0)
      R = Link_Section_Line_Polygons(net, arc_mode);
  } else {
    R = Get_Polygon_Region_Count();
  }
  const Section_Polygon_Store *store = Get_Section_Polygon_Store();
  if (R > 0 && file != nullptr && store->regions != nullptr) {
    Mesh_Frame f = {axes, axes + 3, axes + 6};
    for (int i = 0; i < R; i++) {
      const Polygon_Contour *c = store->regions[i].outer;
      for (int j = 0; j <= store->regions[i].hole_count && c != nullptr; j++, c = c->next)
        Write_Side_Faces(file, face_code, f, start, end, c);
    }
    for (int i = 0; i < R; i++) Write_Cap(file, face_code, f, start, -1.0, &store->regions[i]);
    for (int i = 0; i < R; i++) Write_Cap(file, face_code, f, end, 1.0, &store->regions[i]);
  }
  Reset_Polygon_Store();
}
