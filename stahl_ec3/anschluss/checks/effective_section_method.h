// Plate buckling check of one web panel by the effective cross-section
// method of EN 1993-1-5: effective flange and web widths, flange-induced web
// buckling, N and M on the effective section, shear buckling with the
// flange contribution and the bending-shear interaction.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_EFFECTIVE_SECTION_METHOD_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_EFFECTIVE_SECTION_METHOD_H

#include <cstdio>

#include "stahl_ec3/profile/profile_record.h"

// profile: the panel's I section (changed during the call, restored before
// return). web_plates n_s with thickness t_s (below 0.001: the web's) and
// width b_s thicken the web. class_flag: plate buckling must be verified;
// shear_flag: shear buckling must be verified. a the panel length in mm;
// N (compression positive), M (positive compresses the bottom), V in N and
// Nmm. *U_b gets the buckling utilisation (never below 0). document may be
// null (compute only); level 0 short, 1 standard, above 1 detailed; sketch
// draws the effective section beside the text. 0 verified or nothing to
// verify, 1 failure.
int Check_Buckling_Effective_Sections(Profile_Record *profile, int web_plates, int class_flag,
                                      double t_s, double b_s, double a, double N, double M,
                                      double V, double gamma_M0, double gamma_M1, int shear_flag,
                                      double *U_b, FILE *document, int level, int sketch);

#endif
