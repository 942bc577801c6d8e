// Geometry of imported sections from their stored text: the line network of
// the "NEWLINES" part, a cached line model and a cached polygon model with
// their side, corner and normal queries, the triangle mesh of a section and a
// small preview drawing from its "PICTURE" part. Coordinates are y and z in
// cm about the centroid (".EY_", ".EZ_" subtracted); the preview draws the
// picture's own coordinates.
#ifndef ORVANTEXTR_QIMPORT_GEOMETRY_H
#define ORVANTEXTR_QIMPORT_GEOMETRY_H

#include <cstdint>
#include <cstdio>

#include "orvantextr/qimport.h"
#include "stahl_ec3/catalogue/section_line_network.h"

// Network of the "NODES" part and the "NEWLINES" rows of kind word 0; a row
// naming an unknown node is skipped (the network counts the lines set). Null
// without either part, for a node line that cannot be read, or when memory
// runs out.
Section_Line_Network *Build_QImport_Line_Network(QImport_Section *section);

// Line model of "NODES" and "LINES", cached for one section; the queries
// below load it when they name another section. Line count, 0 on failure.
int32_t Load_QImport_Line_Model(QImport_Section *section);
// 4 for a line of the section's model, else 0.
int32_t Get_QImport_Line_Side_Count(QImport_Section *section, int32_t line);
// Outward unit vector (0, y, z) of side 0..4 of the line's band (4 as 0);
// 1 on success.
int32_t Get_QImport_Line_Side_Normal(QImport_Section *section, int32_t line, int32_t side,
                                     double vector[3]);
// Corner of the line's band starting side 0..4 (4 as 0) with its outward
// diagonal; flag 1; 1 on success.
int32_t Get_QImport_Line_Corner(QImport_Section *section, int32_t line, int32_t side, int32_t *flag,
                                double point[3], double vector[3]);

// Polygon model of "POLYS" (at most 100 polygons), arcs replaced by points,
// cached for one section. Polygon count, 0 on failure or for none.
int32_t Load_QImport_Polygon_Model(QImport_Section *section);
// Points of the polygon after the arc expansion, 0 outside the model.
int32_t Get_QImport_Polygon_Point_Count(QImport_Section *section, int32_t polygon);
// Right normal (0, y, z) of the edge from point k to the next one; 1 on
// success.
int32_t Get_QImport_Polygon_Segment_Normal(QImport_Section *section, int32_t polygon, int32_t k,
                                           double vector[3]);
// Point k (k = point count as 0) and its corner bisector; side -1 or 1, 0 for
// a straight corner or a zero edge (the vector then left alone there). 1
// when k lies in 0..point count.
int32_t Get_QImport_Polygon_Corner(QImport_Section *section, int32_t polygon, int32_t k,
                                   int32_t *side, double point[3], double vector[3]);

// Triangle mesh of the member through Write_Section_Mesh_Export: kind 1 from
// its line network, else from the "NEWPOLYS" polygons (or the store as it is
// without them). 1 on success, 0 for a null section or a thin-walled one
// without network.
int32_t Write_QImport_Section_Mesh(FILE *document, QImport_Section *section, int face_code,
                                   int arc_mode, const double start[3], const double end[3],
                                   const double axes[9]);

// Preview of the "PICTURE" part into the screen rectangle with a margin;
// kind filter 3 draws every kind, else only sections of that kind.
void Draw_QImport_Section_Picture(QImport_Section *section, int x0, int y0, int x1, int y1,
                                  int margin, int kind_filter);

#endif
