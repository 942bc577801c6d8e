// Strain extents of groups and sections, the limit factor of a strain plane,
// the parametrised limit strain planes (walk parameter 0 to 33) and the
// convex hull of the admissible strain planes.
#ifndef ORVANTEXTR_QUERSCHNITT_LIMITS_H
#define ORVANTEXTR_QUERSCHNITT_LIMITS_H

#include "orvantextr/querschnitt.h"

// Smallest and largest strains of a plane over the groups with one-sided
// and with two-sided lines, and the turned y at which each occurs.
struct Strain_Extent {
  double angle;
  double one_sided_min, one_sided_max;
  double two_sided_min, two_sided_max;
  double y_one_sided_min, y_one_sided_max;
  double y_two_sided_min, y_two_sided_max;
};

// One point of the hull: turned y and the limit strain there.
struct Hull_Point {
  double y;
  double strain;
  Querschnittsknoten *node; // or null for the pivot point
  Querschnittsgruppe *group;
};

// The convex hull of a section for one placement angle; one block with the
// two point lists and their breakpoint tables behind the record.
struct Hull_Buffer {
  double angle;
  Hull_Point *a;    // lower-limit points, capacity entries
  Hull_Point *b;    // upper-limit points, capacity entries
  double *a_breaks; // capacity + 1 entries
  double *b_breaks; // capacity + 1 entries
  double start_curvature;
  double diagonal_curvature;
  double end_curvature;
  int capacity;
  int a_count, b_count;
  int a_top;      // index of the highest strain of chain A, -1 when not found
  int a_diagonal; // A index of the diagonal, -1 when not found
  int b_diagonal; // B index of the diagonal, -1 when not found
  int b_top;      // vertex of chain B touched at slope 0 (its smallest upper
                  // limit, the top of the walk), -1 when not found
};

// Work state of the hull construction while one group's nodes are added.
struct Hull_Work {
  Hull_Buffer *hull;
  Querschnittsgruppe *group;
  int two_sided;
  double lower, upper;
  int prestrain;        // nonzero: e(y, z) = e0 + ey·y + ez·z is subtracted
  double e0, ey, ez;    // pre-strain in current coordinates
  int group_start_a;    // first A entry of the current group
  int one_sided_points; // one-sided points seen so far
  double one_sided_ymin, one_sided_ymax;
};

// Smallest and largest current y over the group's geometry; 0 when it has none.
int Calc_Group_Extent(Querschnittsgruppe *group, double *ymin, double *ymax);
int Calc_Group_Strain_Extent(Querschnitt *section, const Strain_Plane *plane,
                             Querschnittsgruppe *group, Strain_Extent *extent);
int Calc_Querschnitt_Extent(Querschnitt *section, const Strain_Plane *plane, Strain_Extent *extent);
// out[0] most negative ratio, out[1] largest positive ratio, out[2] = out[1].
int Calc_Strain_Plane_Limit_Factor(Querschnitt *section, const Strain_Plane *plane, double *out);
// out[2] of Calc_Strain_Plane_Limit_Factor alone, the strain utilisation.
int Calc_Strain_Plane_Utilisation(Querschnitt *section, const Strain_Plane *plane, double *mu);
// param = {angle, walk parameter t}.
int Calc_Limit_Strain_Plane(Querschnitt *section, const double *param, Strain_Plane *out);
// out = {N, My, Mz, W} of the limit plane.
int Calc_Limit_Plane_Resultants(Querschnitt *section, const double *param, double steel_factor,
                                double *out);
int Convex_Hull(Querschnitt *section);
int Calc_Hull_Limit_Strain_Plane(Querschnitt *section, const double *param, Strain_Plane *out);
int Add_Convex_Hull_Point(Hull_Work *work, Querschnittsknoten *node, double y, double z);
int Add_Convex_Hull_Node(Querschnittsknoten *node, Hull_Work *work);
// Sort order of hull points: by y, then by strain.
int Compare_Hull_Points(const void *first, const void *second);
int Add_Strain_Planes(const Strain_Plane *first, const Strain_Plane *second, Strain_Plane *out);

// Scale of the limit strains in the limit-factor test (and the utilisation);
// a value that is not positive and finite sets 1.0.
void Set_Limit_Strain_Scale(double scale);
double Get_Limit_Strain_Scale(void);

#endif
