// The verdict lines that the checks of a cover-plate splice share.
#ifndef STAHL_EC3_ANSCHLUSS_VERIFICATION_COVER_PLATE_LINES_H
#define STAHL_EC3_ANSCHLUSS_VERIFICATION_COVER_PLATE_LINES_H

#include <cstdio>

#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// A utilisation above 1 by less than 0.001 counts as 1.
inline double Cover_Plate_Rounded(double u) {
  return u > 1.0 && u < 1.001 ? 1.0 : u;
}

inline const char *Cover_Plate_Verdict(double u) {
  return u > 1.0 ? Verdict_Not_Ok() : Verdict_Ok();
}

// "Nachweis: " with the tab stop of the check lines after it.
inline void Print_Cover_Plate_Check_Start(FILE *document) {
  const double tab = 9.0;
  Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, &tab, 1);
  Print_OLI_Text(document, "%sNachweis: ", Line_Prefix);
}

// The check lines of the normal, shear and comparison stresses, each when
// above 0.001 N/mm².
inline void Print_Cover_Plate_Stress_Lines(FILE *d, double sigma_x, double tau, double sigma_v,
                                           double sigma_Rd, double tau_Rd, double U_x, double U_t,
                                           double U_v) {
  if (sigma_x > 0.001)
    Print_OLI_Text(
        d,
        "╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  1  "
        "%s\n",
        sigma_x, Relation_Sign_LE(sigma_x, sigma_Rd), sigma_Rd, U_x, Relation_Sign_LE(U_x, 1.0),
        Cover_Plate_Verdict(U_x));
  if (tau > 0.001)
    Print_OLI_Text(d,
                   "╬tÍ = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s  1  %s\n",
                   tau, Relation_Sign_LE(tau, tau_Rd), tau_Rd, U_t, Relation_Sign_LE(U_t, 1.0),
                   Cover_Plate_Verdict(U_t));
  if (sigma_v > 0.001)
    Print_OLI_Text(
        d, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  %s\n",
        sigma_v, Relation_Sign_LE(sigma_v, sigma_Rd), sigma_Rd, "╬\\╠v╬r", U_v,
        Relation_Sign_LE(U_v, 1.0), Cover_Plate_Verdict(U_v));
}

#endif
