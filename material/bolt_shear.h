// Shear resistance per shear plane of one fastener of a bolted connection,
// with the 0.85 rule of M12/M14 bolts in 2 mm clearance holes and the
// reduction of long joints.
#ifndef MATERIAL_BOLT_SHEAR_H
#define MATERIAL_BOLT_SHEAR_H

#include <cstdio>

struct Bolted_Connection_Record;

// Writes F_v,Rd (N) into the record; 1 when it came out below -0.001 N.
int Calc_Connection_Shear_Resistance(Bolted_Connection_Record *record, FILE *document, int detail);
// 1 when the 0.85 rule applies (factor 0.85), else 0 (factor 1.0); factor may be null.
int Get_Shear_Factor_2mm_Clearance(const Bolted_Connection_Record *record, double *factor);
// F times β_Lf of a long joint; subscript "v" or "b" names the resistance.
double Calc_Long_Joint_Reduction(const char *subscript, FILE *document, int detail, double p1,
                                 double L_j, double d, double F);

#endif
