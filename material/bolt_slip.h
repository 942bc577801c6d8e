// Slip resistance of a preloaded bolt at both limit states, block tearing
// of a bolt group and the resistance of an angle connected by one leg.
#ifndef MATERIAL_BOLT_SLIP_H
#define MATERIAL_BOLT_SLIP_H

#include <cstdio>

struct Bolted_Connection_Record;

// The slip-surface classes of preloaded bolts by index: letter and friction
// coefficient μ (the last row is class C with the higher coefficient).
struct Slip_Class_Row {
  const char *Letter;
  double mu;
};
enum { SLIP_CLASS_TABLE_SIZE = 5 };
extern const Slip_Class_Row Slip_Class_Table[SLIP_CLASS_TABLE_SIZE];

// Write F_s,Rd or F_s,Rd,ser (N). 0 for a rivet (nothing computed); 1 when
// the fastener is not a preloaded slip-resistant bolt or the value came out
// below -0.001 N.
int Calc_Connection_Slip_Resistance(Bolted_Connection_Record *record, FILE *document, int detail);
int Calc_Connection_Slip_Resistance_SLS(Bolted_Connection_Record *record, FILE *document,
                                        int detail);
// V_eff,Rd (N); the areas are t·L (t = 1 passes areas directly).
double Calc_Block_Tearing_Resistance(int centric, double t, double L_nt, double L_nv, double L_gv,
                                     double f_y, double f_u, double gamma_M0, double gamma_M2,
                                     FILE *document, int detail);
// N_u,Rd (N) of an angle connected by one leg with one row of bolts.
double Calc_Angle_Single_Leg_Resistance(int bolts, double e1, double p1, double e2, double d0,
                                        double t, double A_net, double f_y, double f_u,
                                        double gamma_M2, int with_block_tearing, FILE *document,
                                        int detail);

#endif
