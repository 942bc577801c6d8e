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

#endif
