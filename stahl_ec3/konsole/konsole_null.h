// Routines of the bracket module that this system does not compute: each
// returns zero. The data check and the bracket reports call them.
#ifndef STAHL_EC3_KONSOLE_KONSOLE_NULL_H
#define STAHL_EC3_KONSOLE_KONSOLE_NULL_H

#include <cstdio>

#include "stahl_ec3/konsole/konsole.h"

// The load-introduction length of a load beam without ribs: 0.0.
double Calc_Load_Introduction_Length(const Profile_Record *load_beam, int a, int b, int c);
// γ_Mf from design concept and consequence of failure: 0.0.
double Calc_Fatigue_Strength_Factor(int concept, int consequence);
// The verifications of the design report: 0.
int Check_Bracket_Connection(Bracket_Record *record, int side, FILE *document);
int Check_Bracket_Load_Introduction(Bracket_Record *record, int side, FILE *document);
int Check_Bracket_Fatigue(Bracket_Record *record, int side, int part, FILE *document);
// The bracket sketch of the input protocol: 0.0.
double Draw_Bracket_Sketch(Bracket_Record *record, int sides_mode, double scale, FILE *document,
                           double *extent, int graphics);
// The depth term d_b of a bracket profile: 0.0.
double Calc_Bracket_Depth_Term(const Bracket_Side *side);

#endif
