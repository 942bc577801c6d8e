// Values of a single fastener that do not depend on the connection around
// it: tension resistance, elongation length, preload forces, minimum end and
// edge distances, the spacing check, and the printed description.
#ifndef MATERIAL_BOLT_RESISTANCE_H
#define MATERIAL_BOLT_RESISTANCE_H

#include <cstdio>

struct Bolt_Record;

// Flags of Print_Bolt_Record.
enum {
  BOLT_PRINT_NO_KEY_WIDTH = 0x8, // leave out key width and preload
  BOLT_PRINT_CLASS_ONLY = 0x20,  // nothing after the material or class
  BOLT_PRINT_ELONGATION = 0x40   // also print the elongation at fracture
};

// Result bits of Check_Bolt_Distance.
enum { BOLT_DISTANCE_BELOW_MIN = 1, BOLT_DISTANCE_ABOVE_MAX = 2 };

// F_t,Rd in N (0 when gamma_m2 < 0.001); rupture != 0 gives the rupture
// resistance f_ub A_s / gamma_M2. The caller ends the printed line.
double Calc_Bolt_Tension_Resistance(const Bolt_Record *bolt, int rupture, double gamma_m2,
                                    double gamma_m7, FILE *stream, int detail_level);
// Elongation length L_b in mm for the clamping length t_ges in mm.
double Calc_Bolt_Elongation_Length(const Bolt_Record *bolt, double t_ges, FILE *stream,
                                   int detail_level);
// F_p,C = 0.7 f_ub A_s in N, divided by gamma_m7 when gamma_m7 > 0.001.
double Calc_Bolt_Preload_Force(double f_ub, double a_s, double gamma_m7, FILE *stream,
                               int detail_level);
// F_p,C* = 0.7 f_yb A_s in N.
double Calc_Standard_Preload_Force(double f_yb, double a_s, FILE *stream, int detail_level);
// 0.5 F_p,C* = 0.35 f_yb A_s in N.
double Calc_Preload_Against_Loosening(double f_yb, double a_s, FILE *stream, int detail_level);
// Minimum end distance e1 and edge distance e2 in mm.
double Calc_Min_Edge_Distance_e1(const Bolt_Record *bolt);
double Calc_Min_Edge_Distance_e2(const Bolt_Record *bolt);
// 0 when admissible, else BOLT_DISTANCE_BELOW_MIN | BOLT_DISTANCE_ABOVE_MAX.
int Check_Bolt_Distance(const Bolt_Record *bolt, double t, double e, double p, int direction,
                        int weathering_steel, const char *name, FILE *stream, int message,
                        int print_all, int maxima);

// Description of a fastener in the output list; shear_plane 0 shank,
// 1 thread, negative nothing.
void Print_Bolt_Record(const Bolt_Record *bolt, int shear_plane, int flags, FILE *stream,
                       int detail_level);

#endif
