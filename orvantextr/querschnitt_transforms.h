// Strain planes, section forces and placements of a general section: their
// conversions and transforms, the initial strain of a group, the bounds of
// a section's nodes and the global scale of resultants. Every transform
// accepts the same record as source and target.
#ifndef ORVANTEXTR_QUERSCHNITT_TRANSFORMS_H
#define ORVANTEXTR_QUERSCHNITT_TRANSFORMS_H

#include "orvantextr/querschnitt.h"
#include "orvantextr/querschnitt_iteration.h"

// Flag bit of the copies and transforms: use the inverse placement.
const int Placement_Inverse = 0x1;

int Copy_Placement(const Querschnitt_Placement *source, Querschnitt_Placement *target, int flags);
// a + b·y + c·z of an active plane while initial strain planes are on, else 0.
double Eval_Initial_Strain(const Initial_Strain_Plane *plane, double y, double z);
// Four-value records (strain planes, forces).
int Multiply_Value_Records(double *a, const double *b);
int Apply_Resultant_Scale(double *record);
// A missing a or b counts as zeros; 1 when out is given.
int Add_Value_Records(const double *a, const double *b, double *out);
// (angle, -s·a, curvature, 0) of the strain a + b·y + c·z scaled by -s.
int Make_Polar_Strain_Plane(double a, double b, double c, double s, Strain_Plane *out);
int Transform_Strain_Plane(const Strain_Plane *source, double dy, double dz, double phi,
                           Strain_Plane *target, int flags);
int Transform_Strain_Plane_By_Placement(const Strain_Plane *source,
                                        const Querschnitt_Placement *placement,
                                        Strain_Plane *target, int flags);
int Transform_Forces_To_Placement(const Section_Forces *source, double dy, double dz, double phi,
                                  Section_Forces *target, int flags);
int Transform_Forces_To_Placement_By_Record(const Section_Forces *source,
                                            const Querschnitt_Placement *placement,
                                            Section_Forces *target, int flags);
int Transform_Forces_From_Placement(const Section_Forces *source, double dy, double dz, double phi,
                                    Section_Forces *target, int flags);
int Transform_Forces_From_Placement_By_Record(const Section_Forces *source,
                                              const Querschnitt_Placement *placement,
                                              Section_Forces *target, int flags);
// out = least y, greatest y, least z, greatest z of the input (placed 0) or
// placed coordinates; unchanged without nodes.
int Calc_Querschnittsknoten_Bounds(const Querschnitt *section, double *out, int placed);
int Calc_Strain_At_Point(const Querschnitt *section, const Strain_Plane *plane, double y, double z,
                         double *strain);

#endif
