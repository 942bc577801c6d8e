// A transverse stiffener carrying a force centrally: its cross-section
// (component 9, tension or compression) and its welds to the flange and the
// web (directional method or component 19).
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_COMPRESSION_STIFFENER_CHECK_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_COMPRESSION_STIFFENER_CHECK_H

#include <cstdio>

#include "material/plate.h"
#include "stahl_ec3/profile/profile_record.h"

// Lengths in mm, forces in N. Force kind 0 tension, 1 compression (other
// values: no cross-section resistance); weld method 1 directional, other
// values component 19 with that method switch; butt_weld 1: full
// penetration at the flange. *U becomes the largest utilisation. 0 when
// the checks could be made, 1 when a component calculation failed.
int Check_Compression_Stiffener(const Profile_Record *member, int force_kind, int weld_method,
                                double F, const Plate_Record *stiffener, int butt_weld, double a_f,
                                double a_w, double f_u_FM, double gamma_M0, double gamma_M2,
                                double *U, FILE *document, int detail);

#endif
