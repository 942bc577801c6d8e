// The bracket routines this system leaves uncomputed.
#include "stahl_ec3/konsole/konsole_null.h"

// Every function here returns a constant zero and reads none of its arguments, so the parameters
// stay unnamed and records, documents and the extent pointer are left untouched for the caller.
double Calc_Load_Introduction_Length(const Profile_Record *, int, int, int) {
  return 0.0;
}

double Calc_Fatigue_Strength_Factor(int, int) {
  return 0.0;
}

int Check_Bracket_Connection(Bracket_Record *, int, FILE *) {
  return 0;
}

int Check_Bracket_Load_Introduction(Bracket_Record *, int, FILE *) {
  return 0;
}

int Check_Bracket_Fatigue(Bracket_Record *, int, int, FILE *) {
  return 0;
}

double Draw_Bracket_Sketch(Bracket_Record *, int, double, FILE *, double *, int) {
  return 0.0;
}

double Calc_Bracket_Depth_Term(const Bracket_Side *) {
  return 0.0;
}
