// Point values along the walls of the computed thin-walled model (unit shear
// flows, torsion shares, warping ordinates) and their extremes over all
// walls; the normal-stress coefficients over the section's outline.
#ifndef ORVANTEXTR_DWQB_LINE_VALUES_H
#define ORVANTEXTR_DWQB_LINE_VALUES_H

#include <cstdint>

#include "orvantextr/dwqb.h"

// v[0], v[1] the unit flows (q_a, q_b) turned by the angle; v[2] the cell
// torsion value; v[3] the open-wall torsion value; v[4] 1/t (0 for t = 0).
struct DWQB_Shear_Values {
  double v[5];
};

// v[0] the warping ordinate; v[1], v[2] its pole in input axes; v[3] the
// warping shear value; v[4] 1/t (0 for t = 0).
struct DWQB_Line_Warping_Values {
  double v[5];
};

// Angle systems: 0 input axes, 1 principal axes. Point systems: 0 input
// axes, 1 centroid, 2 shear centre. All return 1; 0 without a record
// (nothing written) or without a line (record cleared).
int Get_DWQB_Line_Shear_Flows(const DWQB_Line *line, double e, int32_t angle_system, double angle,
                              DWQB_Shear_Values *out);
int Get_DWQB_Line_Shear_Stresses(const DWQB_Line *line, double e, int32_t angle_system,
                                 double angle, DWQB_Shear_Values *out);
int Get_DWQB_Line_Warping_About_Pole(const DWQB_Line *line, double e, int32_t point_system,
                                     double y_P, double z_P, DWQB_Line_Warping_Values *out);
int Get_DWQB_Line_Warping_Normalised(const DWQB_Line *line, double e,
                                     DWQB_Line_Warping_Values *out);

// Component-wise extremes over n points of every wall (n < 2: 11); both
// records stay zero without a computed model. min, max may be null.
int Calc_DWQB_Shear_Flow_Extremes(int32_t angle_system, double angle, int32_t n,
                                  DWQB_Shear_Values *min, DWQB_Shear_Values *max);
int Calc_DWQB_Shear_Stress_Extremes(int32_t angle_system, double angle, int32_t n,
                                    DWQB_Shear_Values *min, DWQB_Shear_Values *max);
int Calc_DWQB_Warping_Extremes(int32_t point_system, double y_P, double z_P, int32_t n,
                               DWQB_Line_Warping_Values *min, DWQB_Line_Warping_Values *max);
int Calc_DWQB_Warping_Extremes_Normalised(int32_t point_system, double y_P, double z_P, int32_t n,
                                          DWQB_Line_Warping_Values *min,
                                          DWQB_Line_Warping_Values *max);

// Extremes over the outline of (s_N, c1, c2): the normal stress per unit
// normal force at the load point (y_L, z_L) and per unit moment about axes
// at the angle beta. min, max (three values each) may be null.
int Calc_DWQB_Outline_Stress_Extremes(int32_t point_system, double y_L, double z_L,
                                      int32_t angle_system, double beta, double *min, double *max);

#endif
