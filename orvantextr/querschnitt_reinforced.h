// Reinforced-concrete sections on the general section engine: a concrete
// polygon with bars, and its analyses for a strain plane, a load factor and
// the cracked-section geometry, each filling one result record.
#ifndef ORVANTEXTR_QUERSCHNITT_REINFORCED_H
#define ORVANTEXTR_QUERSCHNITT_REINFORCED_H

#include "orvantextr/querschnitt.h"
#include "orvantextr/querschnitt_iteration.h"

const int Reinforced_Point_Max = 256;

// Result of one analysis. In the geometry analysis N .. plane_angle carry
// F_t, y_t, z_t, F_c, y_c, z_c, axis_angle the lever arm, axis_y the
// compression-zone depth x and axis_z the effective depth d.
struct Reinforced_Section_Result {
  double N_in, My_in, Mz_in;
  double N, My, Mz;
  double load_factor;
  double unused_1;
  double plane_angle; // degrees
  double axis_angle;  // degrees
  double axis_y, axis_z;
  double plane_eps0;
  double work_1; // geometry analysis: least-strain y
  double extent_1, extent_2, extent_3, extent_4;
  double factor_used;
  double unused_2;
  double ref_y, ref_z;
  double point_stress[Reinforced_Point_Max];
  double point_strain[Reinforced_Point_Max];
  int trailing[2];
};

// Concrete polygon (more than two points) and bars; missing lines take the
// built-in "B25" and "BSt 500 SA". Null when refused or a step fails.
Querschnitt *Build_Reinforced_Querschnitt(int id, int n_points, const double *y, const double *z,
                                          int n_bars, const double *bar_y, const double *bar_z,
                                          const double *bar_area,
                                          const Spannungsdehnungslinie *concrete,
                                          const Spannungsdehnungslinie *steel);
// The built-in line of exactly this name, or null.
Spannungsdehnungslinie *Get_Builtin_Spannungsdehnungslinie(const char *name);
// Strain and stress at every characteristic point, numbered from 0.
int Calc_Querschnitt_Point_States(Querschnitt *section, const Strain_Plane *plane,
                                  Reinforced_Section_Result *result);
// input = (angle in radians, strain 1, strain 2) at the extreme fibres.
int Analyse_Reinforced_Strain_Plane(Querschnitt *section, const double *input, int fibre_flags,
                                    Reinforced_Section_Result *result);
// The limit strain plane whose resultants point along the forces.
int Get_Reinforced_Limit_Plane(Querschnitt *section, const Section_Forces *forces,
                               Strain_Plane *plane);
// Limit state along the forces; the caller's forces receive its resultants.
int Analyse_Reinforced_Forces(Querschnitt *section, Section_Forces *forces,
                              Reinforced_Section_Result *result);
// Limit load factor of the forces (moments already about the reference point).
int Analyse_Reinforced_Load_Factor(Querschnitt *section, Section_Forces *forces,
                                   Reinforced_Section_Result *result);
// Safety factor in two limit states: at the material factor k_min, then at
// k_min reduced by the reserve over the safety coefficient. reference =
// (axial stiffness c, y_r, z_r); params->reserved carries the stiffness b of
// the factored groups. The caller's forces receive the final resultants.
int Analyse_Reinforced_Safety_Factor_At(Querschnitt *section, Section_Forces *forces,
                                        const Safety_Factor_Params *params, const double *reference,
                                        Reinforced_Section_Result *result);
// The two-stage safety factor about the section's reference point, with the
// safety-factor search on k when that fails.
int Analyse_Reinforced_Safety_Factor(Querschnitt *section, Section_Forces *forces,
                                     const Safety_Factor_Params *params,
                                     Reinforced_Section_Result *result);
// Least strain of the concrete and greatest of the bars with their points,
// into the four working slots of the geometry analysis.
int Find_Extreme_Strain_Points(Querschnitt *section, const Strain_Plane *plane,
                               Reinforced_Section_Result *result);
int Analyse_Reinforced_Section_Geometry(Querschnitt *section, const double *input, int fibre_flags,
                                        Reinforced_Section_Result *result);
// Analysis kind 0 to 5 of the current section; always 1.
int Run_Querschnitt_Analysis(int kind, const double *input, Reinforced_Section_Result *result);

#endif
