// Basic component 6, flange cleat in bending: the design tension resistance
// F_a,Rd of an angle cleat whose leg 1 is bolted to the column flange with
// one row of two bolts. Leg 1 is the extended part of an equivalent T-stub;
// on request leg 1 is also checked in bending at the root of the angle.
// Lengths in mm, forces in N.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK6_FLANGE_CLEAT_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK6_FLANGE_CLEAT_H

#include <cstdint>
#include <cstdio>

#include "material/bolt.h"
#include "material/stbmat.h"
#include "stahl_ec3/profile/profile_record.h"

struct Gk6_Flange_Cleat_Bending_Record {
  int32_t genormt;
  double gamma_M0; // plastic moments of the leg
  double gamma_M2; // bolts in tension
  double gamma_M7; // preloaded bolts
  double t_1a;     // thickness of leg 1 (on the column flange; the T-stub flange)
  double l_1a;     // length of leg 1, from the back of leg 2
  double t_2a;     // thickness of leg 2 (on the beam flange)
  double r_a;      // root radius
  double b_a;      // width of the angle across the column flange
  double g_a;      // gap between beam end and column flange
  Steel_Material_Record Angle_Material;
  Bolt_Record Bolt;             // the bolts of the row in leg 1
  double t_fc;                  // column flange clamped with leg 1
  double e_1;                   // bolt axis to the free end of leg 1
  int32_t Profile_Given;        // 1 PREPARE takes the angle data from Angle_Profile
  Profile_Record Angle_Profile; // leg 1 = b_fo, t_fo; leg 2 = t_w; root r_o
  int32_t Leg_Bending_Check;    // 1 leg 1 is also checked in bending at the root
  int32_t Alternative_Method;   // copied into the T-stub (forces under the washer)
  double F_a_Rd;                // result: design tension resistance
  double l_eff;                 // result: effective length belonging to F_a_Rd
};

// genormt 1, Alternative_Method 1, the embedded records initialised (the
// profile with class word 1), everything else 0; null does nothing.
void Init_Gk6_Flange_Cleat_Bending(Gk6_Flange_Cleat_Bending_Record *record);
// 0 when the inputs are usable, 1 otherwise (every check runs); 0 for null.
// The additional-information switch is not used.
int Prepare_Gk6_Flange_Cleat_Bending(Gk6_Flange_Cleat_Bending_Record *record, FILE *document,
                                     int additional_info, int *message_box);
// 0 when a positive resistance was found, 1 otherwise; results in F_a_Rd
// and l_eff.
int Compute_Gk6_Flange_Cleat_Bending(Gk6_Flange_Cleat_Bending_Record *record, FILE *document,
                                     int detail);

// Record routines. The stored block has version GK6_BLOCK_VERSION.
enum { GK6_BLOCK_VERSION = 7 };

// F_a_Rd and l_eff to 0; returns the record.
Gk6_Flange_Cleat_Bending_Record *
Clear_Gk6_Flange_Cleat_Bending_Result(Gk6_Flange_Cleat_Bending_Record *record);
// With genormt set: γM0, γM2 and γM7 of the active national annex.
void Update_Gk6_Flange_Cleat_Bending_NAD_Factors(Gk6_Flange_Cleat_Bending_Record *record);
// Catalogue angle L 150 X 100 X 10, width 260, default bolts at e_1 40.
void Init_Gk6_Flange_Cleat_Bending_Sample(Gk6_Flange_Cleat_Bending_Record *record);
// Destination to the defaults, then every stored field of the source (none
// without a source); results stay 0.
void Copy_Gk6_Flange_Cleat_Bending(const Gk6_Flange_Cleat_Bending_Record *source,
                                   Gk6_Flange_Cleat_Bending_Record *destination);
// 0 written or read, 1 on a missing argument, a failed write, a short
// group, a failing sub-record or a refused version.
int Write_Gk6_Flange_Cleat_Bending(FILE *file, const Gk6_Flange_Cleat_Bending_Record *record);
int Read_Gk6_Flange_Cleat_Bending(FILE *file, Gk6_Flange_Cleat_Bending_Record *record);
// Echo of the inputs; 0 without record or document, else the status of
// the last text written.
int Print_Gk6_Flange_Cleat_Bending_Input(const Gk6_Flange_Cleat_Bending_Record *record,
                                         FILE *document, int values);

#endif
