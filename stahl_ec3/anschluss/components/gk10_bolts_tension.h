// Basic component 10, bolts in tension: n equal fasteners of a bolt row,
// ΣF_t,Rd = n·min(F_t,Rd, B_p,Rd) with punching shear of the connected plate.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK10_BOLTS_TENSION_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK10_BOLTS_TENSION_H

#include <cstdint>
#include <cstdio>

#include "material/bolt.h"
#include "material/plate.h"

// Forces in N.
struct Gk10_Bolts_Tension_Record {
  int32_t genormt;
  double gamma_M2, gamma_M7;
  Bolt_Record Bolt;   // the fastener
  int32_t n;          // number of fasteners, at least 1 after PREPARE
  Plate_Record Plate; // "Anschlussblech", for punching shear
  int32_t k2_One;     // k2 = 1 instead of 0.9 in F_t,Rd
  int32_t Tension;    // compute F_t,Rd
  int32_t Punching;   // compute B_p,Rd
  double F_t_Rd_Sum;  // result ΣF_t,Rd (ΣF_tp,Rd, ΣB_p,Rd)
  int32_t Category;   // tension category, 4 = "D"
};

// n 1, both checks on, category 4; null does nothing.
void Init_Gk10_Bolts_Tension(Gk10_Bolts_Tension_Record *record);
// 0 when bolt and plate are usable; the additional-information switch is not used.
int Prepare_Gk10_Bolts_Tension(Gk10_Bolts_Tension_Record *record, FILE *document,
                               int additional_info, int *message_box);
// 0 when ΣF_t,Rd is positive, 1 otherwise.
int Compute_Gk10_Bolts_Tension(Gk10_Bolts_Tension_Record *record, FILE *document, int detail);

// Record routines: the result cleared; the annex factors refreshed when the
// record is genormt; the sample of the record family; a copy of the stored
// fields and the settings kept outside the block (never the result).
void Clear_Gk10_Bolts_Tension_Result(Gk10_Bolts_Tension_Record *record);
void Update_Gk10_Bolts_Tension_NAD_Factors(Gk10_Bolts_Tension_Record *record);
void Init_Gk10_Bolts_Tension_Sample(Gk10_Bolts_Tension_Record *record);
void Copy_Gk10_Bolts_Tension(const Gk10_Bolts_Tension_Record *source,
                             Gk10_Bolts_Tension_Record *destination);
// The text block of version 6; 0 on success, 1 on a missing record or
// file, a failed write, a newer version, a short group or a failing
// sub-record.
int Write_Gk10_Bolts_Tension(FILE *file, const Gk10_Bolts_Tension_Record *record);
int Read_Gk10_Bolts_Tension(FILE *file, Gk10_Bolts_Tension_Record *record);
// The input echo; the status of its last line, 0 without record or document.
int Print_Gk10_Bolts_Tension_Input(const Gk10_Bolts_Tension_Record *record, FILE *document,
                                   int with_values);

#endif
