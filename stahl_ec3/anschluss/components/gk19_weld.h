// Basic component 19, welds: the resistance of one weld joining two plates
// or a plate and one leg of an angle, by the simplified method (per unit
// length and over the length) or the directional method (f1w,d, f2w,d),
// with the throat check of fillet welds through filler plates.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK19_WELD_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK19_WELD_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/profile/profile_record.h"

// Lengths in mm, forces in N, strengths in N/mm².
struct Gk19_Weld_Record {
  int32_t genormt;
  double gamma_M2;
  Weld_Record Weld;
  Plate_Record Plate_1; // "Blech 1"
  Plate_Record Plate_2; // "Blech 2"
  // 0 welded on both sides, 1 on the first side only, 2 on the second only;
  // drawn by the sketch, PREPARE resets it to 0.
  int32_t Weld_Side;
  int32_t With_Filler_Plate;
  double t_p;                   // filler plate thickness
  int32_t Directional_Method;   // 1 directional, 0 simplified method
  int32_t Angle_Connection;     // the second part is one leg of an angle
  Profile_Record Angle_Profile; // the angle: leg thicknesses and material
  int32_t Connected_Leg;        // welded leg, 1 or 2
  // Simplified method: N over the weld length, or N/m per unit length when
  // the weld has no length.
  double F_w_Rd_Sum;
  double f1w_d, f2w_d;       // directional method
  int32_t Throat_Check_Only; // only the filler-plate throat check, no result
};

void Init_Gk19_Weld(Gk19_Weld_Record *record);
// 0 when the weld and both plates are usable.
int Prepare_Gk19_Weld(Gk19_Weld_Record *record, FILE *document, int additional_info,
                      int *message_box);
// 0 when the resistance is positive (and the throat suffices), 1 otherwise.
int Compute_Gk19_Weld(Gk19_Weld_Record *record, FILE *document, int detail);

// The record as a text block, and its other record routines.
const int GK19_BLOCK_VERSION = 4;

// The result to 0; the record (null for null).
Gk19_Weld_Record *Clear_Gk19_Weld_Result(Gk19_Weld_Record *record);
// With the genormt flag, γM2 from the active annex.
void Update_Gk19_Weld_NAD_Factors(Gk19_Weld_Record *record);
// The preset fillet weld joining plates of 13 and 20 mm.
void Init_Gk19_Weld_Sample(Gk19_Weld_Record *record);
// The defaults, then every stored field and the working option of the
// source (none without one).
void Copy_Gk19_Weld(const Gk19_Weld_Record *source, Gk19_Weld_Record *destination);
// 0 written; 1 on a missing file or record or a failed write.
int Write_Gk19_Weld(FILE *file, const Gk19_Weld_Record *record);
// 0 read; 1 on a missing file or record, a newer version, a short group or
// a failing sub-block.
int Read_Gk19_Weld(FILE *file, Gk19_Weld_Record *record);
// The inputs in the output list; 0 without record or document, else the
// status of the last text.
int Print_Gk19_Weld_Input(const Gk19_Weld_Record *record, FILE *document, int with_values);

#endif
