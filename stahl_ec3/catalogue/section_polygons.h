// The plane outline of a cross-section as regions: an outer contour with its
// holes, each contour a closed chain of points whose edges are straight or
// circular arcs (a bulge per point). One process-wide store holds them.
#ifndef CATALOGUE_SECTION_POLYGONS_H
#define CATALOGUE_SECTION_POLYGONS_H

#include <cstdint>

// One point of a contour chain; the bulge is the sagitta of the arc to the
// next point (positive: arc to the left of the direction of travel).
struct Polygon_Point {
  double y;
  double z;
  double bulge;
  Polygon_Point *prev;
  Polygon_Point *next;
};

// A closed chain (its last point repeats the first); the point count is the
// number of edges. Positive area: anticlockwise (outer), negative: a hole.
struct Polygon_Contour {
  int32_t point_count;
  double area;
  Polygon_Point *first;
  Polygon_Contour *next; // the next contour of the same region
};

struct Polygon_Region {
  int32_t hole_count;
  double area; // outer area plus the (negative) hole areas
  Polygon_Contour *outer;
};

struct Section_Polygon_Store {
  int32_t work_count;
  Polygon_Point **work_heads; // released (null) once regions are assembled
  int32_t contour_count;
  Polygon_Contour *contours;
  int32_t region_count;
  Polygon_Region *regions;
  double total_area;
  double y_min, y_max, z_min, z_max;
  int32_t arc_mode;        // of the collector: 0, 1 chords, 2 bulges
  int32_t current_contour; // of the collector: 1-based, negated when closed
};

// The one store every polygon routine works on.
Section_Polygon_Store *Get_Section_Polygon_Store(void);

// 1 inside, 0 outside, on a vertex (within a thousandth) or for a null chain.
int Test_Point_In_Polygon(const Polygon_Point *first, double y, double z);
// Signed area between the chord and the arc of the bulge (a positive bulge
// gives a negative area).
double Calc_Arc_Segment_Area(double y1, double z1, double y2, double z2, double bulge);
// Signed area of a closed chain: shoelace sum plus twice the arc segments.
double Calc_Polygon_Chain_Area(const Polygon_Point *first);
// Makes regions of the contour table's positive slots and attaches each
// hole to the innermost region holding its first point.
void Sort_Polygon_Contours_Into_Regions(void);

int Get_Polygon_Region_Count(void);
int Get_Polygon_Store_Extents(double *y_min, double *y_max, double *z_min, double *z_max);
int Get_Region_Hole_Count(int region);
int Get_Region_Contour_Point_Count(int region, int contour);
int Get_Region_Contour_Point(int region, int contour, int k, double *y, double *z, double *bulge);
void Get_Region_Contour_First_Point(int region, int contour, double *y, double *z, double *bulge);
void Reset_Polygon_Store(void);
void Print_Polygon_Work_Lists(void);

#endif
