// Basic component 11, bolts in shear: n equal fasteners with m shear planes
// in bearing-type shear (category A) or friction grip (category C), and on
// request their tension resistance.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK11_BOLTS_SHEAR_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK11_BOLTS_SHEAR_H

#include <cstdint>
#include <cstdio>

#include "material/bolt.h"

// Lengths in mm, forces in N.
struct Gk11_Bolts_Shear_Record {
  int32_t genormt;
  double gamma_M2, gamma_M3;
  int32_t Thread_In_Shear_Plane; // 4 = the thread lies in the shear plane, 0 = the shank
  Bolt_Record Bolt;
  int32_t m;                // number of shear planes
  double t_p;               // filler plate; above 0.001 reduces the shear resistance
  int32_t n;                // number of fasteners, at least 1 after PREPARE
  int32_t Slip_Class;       // friction class 0..3 = "A".."D"
  int32_t Tension_Check;    // also compute ΣF_t,Rd
  double L_j;               // joint length of the long-joint reduction (newer rules)
  double F_t_Ed;            // tension per fastener in the friction-grip resistance
  double F_v_Rd_Sum;        // result ΣF_v,Rd
  double F_t_Rd_Sum;        // result ΣF_t,Rd
  int32_t Shear_Category;   // 1 "A", 3 "C"; derived by PREPARE
  int32_t Tension_Category; // 4 "D", 5 "E"; derived by PREPARE
};

// m 1, n 1, both categories 1 until PREPARE derives them; null does nothing.
void Init_Gk11_Bolts_Shear(Gk11_Bolts_Shear_Record *record);
// 0 when the bolt is usable; the additional-information switch is not used.
int Prepare_Gk11_Bolts_Shear(Gk11_Bolts_Shear_Record *record, FILE *document, int additional_info,
                             int *message_box);
// 0 when every computed resistance is positive, 1 otherwise.
int Compute_Gk11_Bolts_Shear(Gk11_Bolts_Shear_Record *record, FILE *document, int detail);

// Record routines: the result cleared; the annex factors refreshed when the
// record is genormt; the sample of the record family; a copy of the stored
// fields and the settings kept outside the block (never the result).
void Clear_Gk11_Bolts_Shear_Result(Gk11_Bolts_Shear_Record *record);
void Update_Gk11_Bolts_Shear_NAD_Factors(Gk11_Bolts_Shear_Record *record);
void Init_Gk11_Bolts_Shear_Sample(Gk11_Bolts_Shear_Record *record);
void Copy_Gk11_Bolts_Shear(const Gk11_Bolts_Shear_Record *source,
                           Gk11_Bolts_Shear_Record *destination);
// The text block of version 9; 0 on success, 1 on a missing record or
// file, a failed write, a newer version, a short group or a failing
// sub-record.
int Write_Gk11_Bolts_Shear(FILE *file, const Gk11_Bolts_Shear_Record *record);
int Read_Gk11_Bolts_Shear(FILE *file, Gk11_Bolts_Shear_Record *record);
// The input echo; the status of its last line, 0 without record or document.
int Print_Gk11_Bolts_Shear_Input(const Gk11_Bolts_Shear_Record *record, FILE *document,
                                 int with_values);

#endif
