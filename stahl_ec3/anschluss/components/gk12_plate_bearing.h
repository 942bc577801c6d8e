// Basic component 12, plate in bearing: the bearing resistance of a group
// of bolts in one connected plate, bolt by bolt, limited under the newer
// rules by an angle connected through one leg or by block tearing.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK12_PLATE_BEARING_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK12_PLATE_BEARING_H

#include <cstdint>
#include <cstdio>

#include "material/bolt.h"
#include "material/plate.h"
#include "stahl_ec3/profile/profile_record.h"

// Lengths in mm, forces in N.
struct Gk12_Plate_Bearing_Record {
  int32_t genormt;
  double gamma_M2;
  Bolt_Record Bolt;                  // "Verbindungsmittel"
  double t_p;                        // filler plate; above 0.001 reduces the bearing
  Plate_Record Plate;                // "Anschlussblech"
  int32_t n_s1;                      // bolt rows in the force direction
  int32_t n_s2;                      // bolts per row, across the force
  double e1, e2, p1, p2;             // end and edge distances, spacings
  int32_t Single_Lap_Check;          // single-lap joint with one bolt row
  int32_t Shear_Planes;              // number of shear planes
  int32_t Limit_Bearing_Deformation; // newer rules: limit of the bearing deformation
  int32_t Block_Tearing;             // newer rules: limit by block tearing
  int32_t Angle_Connection;          // newer rules: the plate is the bolted leg of an angle
  Profile_Record Angle_Profile;      // the angle (legs, area, material)
  int32_t Connected_Leg;             // 1 or 2
  int32_t Long_Joint;                // hand L_j to the bearing calculation
  double F_b_Rd_Sum;                 // result
  int32_t Row_Label;                 // number after the symbol at level 0
  double L_j;                        // length between the end bolts of a long joint
};

void Init_Gk12_Plate_Bearing(Gk12_Plate_Bearing_Record *record);
// 0 when the inputs are usable; the additional-information switch is not used.
int Prepare_Gk12_Plate_Bearing(Gk12_Plate_Bearing_Record *record, FILE *document,
                               int additional_info, int *message_box);
// 0 when ΣF_b,Rd is positive, 1 otherwise.
int Compute_Gk12_Plate_Bearing(Gk12_Plate_Bearing_Record *record, FILE *document, int detail);

// Record routines: the result cleared; the annex factors refreshed when the
// record is genormt; the sample of the record family; a copy of the stored
// fields and the settings kept outside the block (never the result).
void Clear_Gk12_Plate_Bearing_Result(Gk12_Plate_Bearing_Record *record);
void Update_Gk12_Plate_Bearing_NAD_Factors(Gk12_Plate_Bearing_Record *record);
void Init_Gk12_Plate_Bearing_Sample(Gk12_Plate_Bearing_Record *record);
void Copy_Gk12_Plate_Bearing(const Gk12_Plate_Bearing_Record *source,
                             Gk12_Plate_Bearing_Record *destination);
// The text block of version 8; 0 on success, 1 on a missing record or
// file, a failed write, a newer version, a short group or a failing
// sub-record.
// An old block (version 5 or below) derives n_s1 from p1 and, with two
// rows, shows a note, never in refresh mode.
int Write_Gk12_Plate_Bearing(FILE *file, const Gk12_Plate_Bearing_Record *record);
int Read_Gk12_Plate_Bearing(FILE *file, Gk12_Plate_Bearing_Record *record);
// The input echo; the status of its last line, 0 without record or document.
int Print_Gk12_Plate_Bearing_Input(const Gk12_Plate_Bearing_Record *record, FILE *document,
                                   int with_values);

#endif
