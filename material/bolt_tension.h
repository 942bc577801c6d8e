// Tension and punching resistance of one fastener of a bolted connection,
// and the resistances of anchor bolts in concrete.
#ifndef MATERIAL_BOLT_TENSION_H
#define MATERIAL_BOLT_TENSION_H

#include <cstdio>

struct Bolted_Connection_Record;

// Writes F_t,Rd (N); 1 when it came out below -0.001 N. Injection bolts
// and pins return 0 at once.
int Calc_Connection_Tension_Resistance(Bolted_Connection_Record *record, FILE *document,
                                       int detail);
// Writes B_p,Rd (N); 1 when it came out below -0.001 N.
int Calc_Connection_Punching_Resistance(Bolted_Connection_Record *record, FILE *document,
                                        int detail);
// Mode 0: N_Rk,c of the concrete cone (N) with output; otherwise the
// concrete resistance of anchorage kind 2 without output.
double Calc_Anchor_Concrete_Cone_Resistance(const Bolted_Connection_Record *record, int mode,
                                            FILE *document, int detail);
// Characteristic shear strength v_Rk,c (N/mm²) for the member depth d (mm).
double Calc_Concrete_Shear_Strength(double d, double f_ck);

#endif
