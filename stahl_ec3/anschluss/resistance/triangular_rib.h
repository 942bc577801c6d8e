// Extra compression capacity of a beam flange from a triangular rib in the
// corner between the compression flange and the column face.
#ifndef STAHL_EC3_ANSCHLUSS_RESISTANCE_TRIANGULAR_RIB_H
#define STAHL_EC3_ANSCHLUSS_RESISTANCE_TRIANGULAR_RIB_H

#include <cstdio>

struct Plate_Record;

// ΔF_c,f,Rd in N (0 when the rib does not contribute); delta_V_Rd receives
// ΔV_Rd in N. c_R the corner cut, a the weld throat (0.001 or less: no
// weld), f_u_FM the filler metal's strength (used above 0.01 under the
// newer rules), F_c_f_Rd the flange's resistance without the rib.
double Calc_Triangular_Rib_Capacity(const Plate_Record *rib, double *delta_V_Rd, FILE *document,
                                    double c_R, double a, double f_u_FM, double gamma_M0,
                                    double gamma_M2, double F_c_f_Rd, int detail);

#endif
