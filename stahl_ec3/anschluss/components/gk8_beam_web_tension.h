// Basic component 8, beam web in tension: the design tension resistance
// F_t,wb,Rd of the beam web strip b_eff,t,wb of one bolt row or group of a
// bolted end plate, limited by the web welds. Lengths in mm, forces in N.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK8_BEAM_WEB_TENSION_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK8_BEAM_WEB_TENSION_H

#include <cstdint>
#include <cstdio>

#include "material/stbmat.h"
#include "stahl_ec3/profile/profile_record.h"

struct Gk8_Beam_Web_Tension_Record {
  int32_t genormt;
  double gamma_M0;
  double t_wb;       // beam web thickness
  double b_eff_t_wb; // effective width of the web in tension (l_eff of Gk 5)
  Steel_Material_Record Web_Material;
  int32_t Ultimate_Web_Strength; // 1 f_u,wb/γM2 instead of f_y,wb/γM0
  int32_t Web_Welds_Counted;     // 1 the web-to-end-plate welds limit the resistance
  int32_t Weld_Method;           // 1 simplified, else directional method
  double a_w;                    // throat of the web welds
  double gamma_M2;
  int32_t Profiles_Given; // 1 PREPARE takes t_wb and the steel from Beam_Profile
  Profile_Record Beam_Profile;
  int32_t Use_Filler_Metal;
  int32_t Filler_Metal_Index;
  int32_t Filler_Metal_User_Value;
  double f_u_FM;
  double F_t_wb_Rd; // result
};

// genormt 1, Weld_Method 1, the embedded records initialised, everything
// else 0; null does nothing.
void Init_Gk8_Beam_Web_Tension(Gk8_Beam_Web_Tension_Record *record);
// 0 when the inputs are usable, 1 otherwise; 0 for null. The
// additional-information switch is not used.
int Prepare_Gk8_Beam_Web_Tension(Gk8_Beam_Web_Tension_Record *record, FILE *document,
                                 int additional_info, int *message_box);
// 0 for a positive F_t_wb_Rd, 1 otherwise.
int Compute_Gk8_Beam_Web_Tension(Gk8_Beam_Web_Tension_Record *record, FILE *document, int detail);

// Record routines (gk8_beam_web_tension_records.cpp). Clear sets the result
// to 0 and returns the record; the refresh takes γM0, γM2 from the annex
// when genormt is set; the sample is an HE280A beam, t_wb 8, b_eff 100.
Gk8_Beam_Web_Tension_Record *Clear_Gk8_Beam_Web_Tension_Result(Gk8_Beam_Web_Tension_Record *record);
void Update_Gk8_Beam_Web_Tension_NAD_Factors(Gk8_Beam_Web_Tension_Record *record);
void Init_Gk8_Beam_Web_Tension_Sample(Gk8_Beam_Web_Tension_Record *record);
// Destination to the defaults, then every input of the source and the two
// unstored options (no result).
void Copy_Gk8_Beam_Web_Tension(const Gk8_Beam_Web_Tension_Record *source,
                               Gk8_Beam_Web_Tension_Record *destination);
// The text block; 0 written or read, 1 on a missing argument, a failed
// write, a refused version or a group that cannot be read. Blocks up to
// version 2 count the welds; version 3 holds the weld flag inverted.
int Write_Gk8_Beam_Web_Tension(FILE *file, const Gk8_Beam_Web_Tension_Record *record);
int Read_Gk8_Beam_Web_Tension(FILE *file, Gk8_Beam_Web_Tension_Record *record);
// Echo of the inputs; 0 without record or document, else the status of the
// last text written.
int Print_Gk8_Beam_Web_Tension_Input(const Gk8_Beam_Web_Tension_Record *record, FILE *document,
                                     int values);

#endif
