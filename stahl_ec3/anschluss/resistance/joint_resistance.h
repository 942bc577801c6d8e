// stahl_ec3/anschluss/resistance/ (library resistance): one
// Joint_Resistance_Run (joint_resistance_steps.h) runs its steps in a fixed
// order: bolt_row_tension or mnv_interaction (lp_solve), welded_angle_
// resistance, row_shear_resistance, plate_shear_resistance (web_weld_shear.h);
// triangular_rib adds to a flange in compression. It reads only the
// Side_Result and the joint model.
//
// Joint resistances of one side in one load combination: the bolt-row
// tension resistances with the reductions for groups and the compression
// zone (or the MNV interaction), M_j,Rd, N_j,t,Rd, N_j,c,Rd, the row shear
// with V_j,Rd and the shear resistances of plates and webs, assembled from
// the component results in the side's Side_Result.
#ifndef STAHL_EC3_ANSCHLUSS_RESISTANCE_JOINT_RESISTANCE_H
#define STAHL_EC3_ANSCHLUSS_RESISTANCE_JOINT_RESISTANCE_H

#include <cstdio>

struct Joint_Model;
struct Side_Result;

// Writes the resistances into result (side 0 right, 1 left) and, with a
// document, their derivation at the detail level. 0, or 1 when the MNV
// interaction failed (the EC 3 assembly stands in) or a row failed the
// clearance condition of bolts in shear. Always runs to its end.
int Calc_Bolt_Row_Resistances(const Joint_Model *model, int side, Side_Result *result,
                              FILE *document, int detail);

#endif
