// What the record routines of the basic components share: the partial
// factors of the active national annex, the indent steps of an input echo
// and the tail of its factor line (the filler-metal line is the weld's).
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_RECORDS_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_RECORDS_H

#include <cstdio>

// Indices of the nine factors the annex hands out.
enum {
  COMPONENT_GAMMA_M0 = 0,
  COMPONENT_GAMMA_M1 = 1,
  COMPONENT_GAMMA_M2 = 2,
  COMPONENT_GAMMA_M3 = 3,
  COMPONENT_GAMMA_M4 = 4,
  COMPONENT_GAMMA_M5 = 5,
  COMPONENT_GAMMA_M6_SER = 6,
  COMPONENT_GAMMA_M7 = 7,
  COMPONENT_GAMMA_M3_SER = 8,
  COMPONENT_NAD_FACTOR_COUNT = 9
};

// The factors of the active EN 1993 annex into factors; 0 taken, 1 without
// an annex record (factors then untouched).
int Get_Component_NAD_Factors(double factors[COMPONENT_NAD_FACTOR_COUNT]);

// With the genormt flag set and an annex record at hand: its factors into
// the places given (null: not taken). 1 when they were taken.
int Take_Component_NAD_Factors(int genormt, double *gamma_M0, double *gamma_M1, double *gamma_M2,
                               double *gamma_M3, double *gamma_M7);

// The echo's indent one step (0.3) in or out.
void Indent_Component_Echo(void);
void Outdent_Component_Echo(void);

// "  (genormt)" or "  (benutzerdefiniert)" and the line's end; the status of
// the last text written (0 or -1), 0 without a document.
int Print_Component_Factor_Tail(FILE *document, int genormt);

#endif
