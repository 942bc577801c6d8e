// The M-N-V interaction of a bolted end-plate side: bolt rows, compression
// flanges and bolt groups as items of the joint linear program, solved for
// the largest multiple of the side's design forces.
#ifndef STAHL_EC3_ANSCHLUSS_RESISTANCE_MNV_INTERACTION_H
#define STAHL_EC3_ANSCHLUSS_RESISTANCE_MNV_INTERACTION_H

struct Joint_Geometry_Block;
struct Side_Result;

// Fills F_tr_Rd, F_tr_Rd_Tension, F_vr_Rd, F_c_Rd_Lower/Upper, V_j_Rd, U_MNV
// and the resultants of result with the forces of the optimal distribution.
// 0 when done or not applicable (nothing written), 1 when it failed.
int Calc_MNV_Interaction(const Joint_Geometry_Block *geometry, int side, Side_Result *result);

#endif
