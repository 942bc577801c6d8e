// Calculations several basic components share: the plastic and elastic moduli of a
// plate strip, the shear-interaction factor omega and the web-buckling
// factor rho (EN 1993-1-8 6.2.6.2), the web-panel area, supplementary web
// plates, bolt rows above stiffeners and the required length of a
// transverse stiffener. Lengths in mm, forces in N, stresses in N/mm².
// Printing routines take a document (or none) and a detail level: <= 0 one
// line or nothing, 1 short, > 1 the full derivation. The rule edition
// EC3_NAD_Version (0: the 2005 rules) selects formulas and texts.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_CALC_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_CALC_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/components/web_plate_check.h"

// W_pl = b·t²/4 (mm³).
double Calc_Plate_W_pl(double b, double t);
// W_el = b·t²/6 (mm³).
double Calc_Plate_W_el(double b, double t);

// omega of Table 6.3 with x = b_eff·t_w/A (A: A_vc, or A_wp under the newer
// rules) for the transformation parameter beta; -1 when beta lies outside
// [0, 2] by more than 0.001.
double Calc_Omega_Shear_Interaction(double b_eff, double t_w, double A, double beta, FILE *document,
                                    int detail);

// rho of the web buckling reduction from the plate slenderness
// 0.932·sqrt(b_eff,c·d_w·f_y/(E·t_w²)); 1 when there is no reduction.
double Calc_Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y,
                             FILE *document, int detail);

// The web-panel area: newer rules h·t_w (full_height set) or
// (h - t_fo - t_fu)·t_w; the 2005 rules return A_vc unchanged.
double Calc_Web_Panel_Area(double A_vc, int full_height, double h, double t_fo, double t_fu,
                           double t_w, FILE *document, int detail);

// A + b_s·Δt_s for n_s supplementary web plates b_s x t_s on a web t_wc
// (d_c the depth between the roots; stiffeners: the panel has transverse
// stiffeners, needed by plates without contact under the newer rules).
double Calc_Web_Plate_Reinforcement(double A, int n_s, double b_s, double t_s, double d_c,
                                    double t_wc, int stiffeners, FILE *document, int detail);

// n (in and out) becomes the number of leading bolt rows above the edge of
// the last of m stiffeners; arguments as Check_Bolt_Rows_At_Stiffener.
// Nothing changes with n < 2 or m < 1.
void Count_Rows_Above_Stiffener(int *n, const double *row_spacings, double first_row, int m,
                                const double *stiffener_spacings, double offset,
                                const double *thicknesses, const double *welds, double c);

// l_min = 0.5·F_Ed/(t·τ_Rd) + r against the length l of the stiffener plate,
// τ_Rd = f_y/(√3·γM0). An l_min within 0.001 of l counts as l. The subscript
// of l is "st" with stiffener set, else "R"; subscript labels t, r and f_y.
// l_min is stored in *result when given. Non-zero when the stiffener is too
// short, or (without output) when γM0, f_y or t is missing.
int Calc_Required_Stiffener_Length(int stiffener, const Plate_Record *plate, double r, double t,
                                   double F_Ed, double f_y, double gamma_M0, const char *subscript,
                                   double *result, FILE *document, int detail);

// The excess of the resistances F[first .. last] of a group's rows over the
// group's resistance F_group is taken off the rows from the last upwards,
// each down to 0 before the next. Rows are numbered 0 to 19.
void Reduce_Rows_By_Group_Excess(double *F, int first, int last, double F_group);

// The filler metal of a weld: use switch, index 0 to 3 (G42, G46, G69,
// G89), user-value switch and f_u,FM [N/mm²]; used under the newer rules.
struct Component_Filler_Metal {
  int32_t Use, Index, User_Value;
  double f_u_FM;
};

// The two-sided weld of a compressed flange: thickness t of the flange and
// its material, throat a (a butt weld when a reaches t), length l_w,
// opening angle [°], under the compression N_c_Ed [N], by the directional or
// the simplified method. At a detail level above 1 it first prints the weld
// line with the angle shown under angle_label; the weld check writes at
// check_detail. The check's utilisation, or -1 when it finds an input error.
double Check_Compressed_Flange_Weld(const Steel_Material_Record *material, double t, double a,
                                    double l_w, double opening_angle, const char *angle_label,
                                    double angle_shown, const Component_Filler_Metal *filler,
                                    double gamma_M2, int directional, double N_c_Ed, FILE *document,
                                    int detail, int check_detail);

#endif
