// Small routines of the profile catalogue: the shear areas of a rolled
// profile from its catalogue entry, and whether the sibling cross-section
// program's modelling front end is installed.
#ifndef CATALOGUE_CATALOGUE_PROFILE_UTILS_H
#define CATALOGUE_CATALOGUE_PROFILE_UTILS_H

#include "stahl_ec3/catalogue/profile_catalogue.h"

// Web area, shear area parallel to the flanges (the width) and parallel to
// the web (EN 1993-1-1, 6.2.6 (3)), in the catalogue's units, chosen by the
// entry's type code (its attribute byte, or for a record without one the
// code of its shape letter's family). 1 for a known type code, else 0;
// the three outputs are 0 first.
int Get_Catalogue_Profile_Shear_Areas(const Catalogue_Profile_Node *node, double *web_area,
                                      double *shear_area_flanges, double *shear_area_web);
// 1 when EXEC\Sektan\Fasrin.exe exists; looked at once per process.
int Is_Section_Modeller_Installed(void);
// For tests only: forgets the settled installed state.
void Reset_Section_Modeller_Installed(void);

#endif
