// stahl_ec3/anschluss/components/ (library components): the basic components
// of EN 1993-1-8; they know no joint. Each gkN_* module has one record and
// three operations: Init_ fills the defaults, Prepare_ derives working values
// and reports every finding, Compute_ computes, documents and returns 0 when
// every resistance is positive; beside it gkN_*_records (clear, annex
// factors, sample, copy, text block, input echo). The record lives in the
// caller's storage for one computation; with or without a document the
// numbers are the same.
//   common/   this catalogue, component_calc, component_records,
//             component_geometry
//   t_stub/   the equivalent T-stub (t_stub.h) and the T-stub in compression
//   rib_connection_check, web_plate_check   what components share
//
// The catalogue of the basic components ("Grundkomponenten", Gk): numbers,
// names, display order and selection bits, and the lines every component
// shares: the check of a computed resistance, the finding lines of PREPARE
// and the two error lines of the equivalent T-stub. Forces in N.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_CATALOGUE_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_CATALOGUE_H

#include <cstdint>
#include <cstdio>

// Basic components exist for 1 to 12, 15, 19 and 20; Component_Set (joint
// model) holds component n in bit n - 1 (Component_Bit).
enum { COMPONENT_CATALOGUE_SIZE = 15, COMPONENT_HIGHEST_NUMBER = 20 };

// The bit of component id in Component_Set; 0 for an id outside 1 to 32.
inline uint32_t Component_Bit(int id) {
  return id >= 1 && id <= 32 ? 1u << (id - 1) : 0u;
}

// The components in the order of lists and the selection page:
// 1 to 12, 19, 20, 15.
extern const int Component_Display_Order[COMPONENT_CATALOGUE_SIZE];

// Set to 1 by a component or check whose weld resistance replaces a larger
// resistance; the components never clear it, the verification driver
// clears it at the start of a calculation and its result table reads it.
extern int Weld_Governs;

// Set while the basic-components section lists the components of a side:
// Components_Listed 1; Tension_Components_Listed 0 for a compression joint
// without tension components, which limits the joint resistance to the
// compression resistance and switches the MNV interaction off.
extern int Components_Listed;
extern int Tension_Components_Listed;

// 1 when a component with number n exists, else 0.
int Is_Basic_Component(int n);

// 1 when component n exists and its bit is set in the selection set.
int Is_Component_Selected(uint32_t component_set, int n);

// The short name (short_form non-zero) or the long name of component n;
// "Grundkomponente %d" for every number without a component. The text lies
// in one static buffer that the next call overwrites.
const char *Get_Component_Name(int n, int short_form);

// The check after each computed resistance R (N): R < -0.001 writes
// "Widerstand < 0" with the red marker, -0.001 <= R < 0.001 "Widerstand = 0"
// with the violet marker; both give 1, a positive R gives 0. Lines only with
// a document, the status in any case.
int Check_Component_Resistance(FILE *document, double R);

// One finding of a PREPARE check. text is the finding without prefix and
// closing sign; sign is "!" (an error) or "?" (a doubtful value). With a
// document the line Line_Prefix + text + " " + sign + new line is written;
// with a message switch (given and non-zero) the box text + sign is shown,
// except in refresh mode.
void Report_Component_Finding(FILE *document, int *message_box, const char *sign, const char *text);
// The same with a printf format for the text.
void Report_Component_Finding_Format(FILE *document, int *message_box, const char *sign,
                                     const char *format, ...) __attribute__((format(printf, 4, 5)));

// The red lines "wirksame Länge ... nicht ermittelbar !" and "Tragfähigkeit
// ... nicht ermittelbar !" of the equivalent T-stub; nothing without a
// document.
void Print_T_Stub_Leff_Undetermined(FILE *document);
void Print_T_Stub_Resistance_Undetermined(FILE *document);

#endif
