// Check of a pinned connection: a pin through eye bar 1 between the two
// plates of eye bar 2, with the geometry requirements of the eye bars, the
// pin forces of each load situation, the ultimate checks and the
// serviceability checks of a replaceable pin.
#ifndef MATERIAL_PIN_CHECK_H
#define MATERIAL_PIN_CHECK_H

#include <cstdio>

struct Bolted_Connection_Record;

// Verifies the pin connection; *situation receives the governing load
// situation (-1 when none). Works on the record's result fields.
void Check_Pin_Connection(Bolted_Connection_Record *record, int *situation, FILE *document,
                          int detail);

// M_Ed (N·mm/1000) and V (N) of situation s (0..3); outputs may be null.
void Calc_Pin_Design_Forces(const Bolted_Connection_Record *record, int situation,
                            int serviceability, double *moment, double *shear, FILE *document,
                            int detail);
// Bearing force of one plate of eye bar 2 (N).
double Calc_Eye_Bar2_Bearing_Force(const Bolted_Connection_Record *record, int serviceability,
                                   FILE *document, int detail);

// Serviceability values of a replaceable pin for eye bar 1 or 2 (any value
// but 2 means eye bar 1); 1 when the value came out below -0.001.
int Calc_Pin_Bearing_Resistance_SLS(Bolted_Connection_Record *record, FILE *document, int detail,
                                    int eye_bar);
int Calc_Pin_Bearing_Stress(Bolted_Connection_Record *record, FILE *document, int detail,
                            int eye_bar);
int Calc_Pin_Allowed_Bearing_Stress(Bolted_Connection_Record *record, FILE *document, int detail,
                                    int eye_bar);

#endif
