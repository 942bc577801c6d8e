// The polygon collector: fills the section polygon store from contours
// handed over point by point (closed, oriented, optionally broken into
// chords, sorted into regions), and a ready-made circle.
#ifndef CATALOGUE_SECTION_POLYGON_COLLECTOR_H
#define CATALOGUE_SECTION_POLYGON_COLLECTOR_H

#include "stahl_ec3/catalogue/section_polygons.h"

// Resets the store for n contours; arc mode 0 or 1 breaks arcs into chords
// (1 finer), 2 keeps them as bulges. 1, or 0 when memory runs out.
int Init_Polygon_Collector(int contour_count, int arc_mode);
// Opens the next contour.
void Begin_Polygon_Collector_Contour(void);
// Appends a point to the open contour; the bulge belongs to the edge to the
// next point. The new point, or null when nothing was added.
Polygon_Point *Add_Polygon_Collector_Point(double y, double z, double bulge);
// Closes the open contour: > 0 makes it anticlockwise, < 0 clockwise, 0
// keeps its direction.
void Close_Polygon_Collector_Contour(int orientation);
// Sorts the closed contours into regions; the region count, 0 for none.
int Assemble_Polygon_Collector_Regions(void);
// Replaces the store's content by one circle of the diameter about (0, 0).
void Make_Circle_Region(double diameter, int arc_mode);

#endif
