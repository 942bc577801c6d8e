// Outlines of catalogue profiles: a small thin-walled line model built from a
// catalogue record by its shape letter, with tapered plate thicknesses, the
// root and toe radii at the line ends and circular arcs for hollow sections.
#ifndef STAHL_EC3_CATALOGUE_PROFILE_OUTLINE_H
#define STAHL_EC3_CATALOGUE_PROFILE_OUTLINE_H

#include <cstdint>

#include "stahl_ec3/catalogue/profile_catalogue.h"

// A node of the outline; y from the left edge to the right, z from the top
// edge downwards (cm).
struct Outline_Node {
  int32_t kind; // number of lines meeting here: 1 free end, 2 corner, 3 junction
  double y;
  double z;
};

// A line of the outline. Radii "1" lie on the right-hand side of the
// direction start->end (direction (dy, dz) turned into (-dz, dy)), radii "2"
// on the other side.
struct Outline_Line {
  int32_t start;         // index of the start node
  int32_t end;           // index of the end node
  double t_start;        // plate thickness at the start node
  double t_end;          // plate thickness at the end node
  double taper_1;        // taper angle in degrees, first value
  double taper_2;        // taper angle in degrees, second value
  double radius_1_start; // rounding radius, right-hand side, at the start
  double radius_1_end;   // the same side, at the end
  double radius_2_start; // other side, at the start
  double radius_2_end;   // other side, at the end
  double sagitta;        // 0 straight; arc height over its chord, negative
};

// The outline; the caller owns it and all its parts
// (Free_Catalogue_Profile_Outline).
struct Catalogue_Profile_Outline {
  int32_t node_count;
  int32_t line_count;
  Outline_Node **nodes; // node_count pointers
  Outline_Line **lines; // line_count pointers
};

// New outline of a catalogue record, or null for no node, for a shape letter
// without an outline ('O' and unknown letters) and on a failed allocation.
Catalogue_Profile_Outline *Build_Catalogue_Profile_Outline(const Catalogue_Profile_Node *node);

// Frees an outline with its tables, nodes and lines; null does nothing.
void Free_Catalogue_Profile_Outline(Catalogue_Profile_Outline *outline);

// Quarter ellipse c^2/b^2 + y^2/a^2 = 1 (c horizontal along b, y vertical
// along a): the point (c, y) where a circle through (b, 0) centred on the
// horizontal axis and a circle through (0, a) centred on the vertical axis
// meet tangentially; d_b = b - c, d_a = a - y.
void Approximate_Ellipse_By_Arcs(double *c, double *y, double *d_b, double a, double b,
                                 double *d_a);

// Drawing view of outlines: scale (pixels per drawing unit), reference point
// in drawing units and its pixel position. Process-wide; nothing sets them.
struct Outline_View_Coordinates {
  float scale;
  float x0;
  float y0;
  int32_t px0;
  int32_t py0;
};
extern Outline_View_Coordinates Outline_View;

// Drawing units to pixels (truncated towards zero; pixel y points down) and back.
int Outline_View_Pixel_X(double x);
int Outline_View_Pixel_Y(double y);
double Outline_View_Drawing_X(int px);
double Outline_View_Drawing_Y(int py);

#endif
