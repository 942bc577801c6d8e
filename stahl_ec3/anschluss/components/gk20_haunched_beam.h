// Basic component 20, haunched beam in compression: the resistance F_c,v,Rd
// of a haunch flange running into the column, from the haunch flange at the
// column (component 7 on a fictitious I-section deepened by the haunch, over
// cos α_v) and the beam web at the haunch toe (component 2 in its beam-web
// mode, over sin α_v), limited by the welds of the haunch flange.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK20_HAUNCHED_BEAM_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK20_HAUNCHED_BEAM_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/profile/profile_record.h"

// Lengths in mm, angles in degrees, forces in N, stresses in N/mm².
struct Gk20_Haunched_Beam_Compression_Record {
  int32_t genormt;
  double gamma_M0;
  double gamma_M1;
  int32_t Check_Beam_Web;      // 1 verify the beam web at the haunch toe (component 2)
  int32_t Check_Haunch_Flange; // 1 verify the haunch flange at the column (component 7)
  double b_fb;                 // beam flange width
  double t_wb;                 // beam web thickness
  double t_fb;                 // beam flange thickness
  double h_b;                  // beam depth
  double t_wv;                 // haunch web thickness
  double b_fv;                 // haunch flange width
  double t_fv;                 // haunch flange thickness
  double L_v;                  // haunch length along the beam
  double s_v;                  // root radius of the haunch, or √2 × its web weld throat
  double alpha_v;              // angle of the haunch flange against the beam flange
  Steel_Material_Record Haunch_Material; // also used for the beam
  int32_t Check_Conditions;              // 1 PREPARE writes the geometric conditions
  int32_t Beam_Profile_Given;            // 1 the beam values come from the profile
  Profile_Record Beam_Profile;
  int32_t Haunch_Flange_Class; // class 1 to 4 of the compression zone at the column
  double V_Ed_v;               // shear force in the haunch
  double sigma_com_Ed;         // largest longitudinal compression in the beam web
  double s_b;                  // root radius of the beam, or √2 × its web weld throat
  int32_t Stiffeners_Present;  // 1 transverse stiffeners in the beam at the haunch toe
  Plate_Record Stiffener_Plate;
  double c_st;           // notch of the stiffeners
  int32_t Welds_Present; // 1 verify the welds between haunch flange and column
  int32_t Weld_Method;   // 1 simplified, 0 directional method
  double a_f;            // throat of the haunch-flange weld
  double gamma_M2;
  double Contact_Share;         // share of the haunch-flange force carried by contact (0 to 1)
  int32_t Haunch_Profile_Given; // 1 the haunch values come from the profile
  Profile_Record Haunch_Profile;
  int32_t Use_Filler_Metal;
  int32_t Filler_Metal_Index; // 0 to 3: G42, G46, G69, G89
  int32_t Filler_Metal_User_Value;
  double f_u_FM;
  double F_c_f_Rd_v; // result: F_c,f,Rd/cos α_v of the haunch flange at the column
  double F_c_w_Rd_b; // result: F_c,wc,Rd of the beam web (not over sin α_v)
  double F_c_v_Rd;   // result: F_c,v,Rd of the haunched beam
};

// genormt 1, Weld_Method 1, Check_Conditions 1, material, plate and both
// profiles (class 1) initialised, everything else 0; null does nothing.
void Init_Gk20_Haunched_Beam_Compression(Gk20_Haunched_Beam_Compression_Record *record);
// 0 when the inputs are usable, 1 otherwise; the geometric conditions are
// notes and never make it fail. 0 for null.
int Prepare_Gk20_Haunched_Beam_Compression(Gk20_Haunched_Beam_Compression_Record *record,
                                           FILE *document, int additional_info, int *message_box);
// 1 when the haunch flange may buckle, a sub-component fails or the weld
// check cannot be made, else 0; may set Weld_Governs.
int Compute_Gk20_Haunched_Beam_Compression(Gk20_Haunched_Beam_Compression_Record *record,
                                           FILE *document, int detail);

// The record as a text block, and its other record routines.
const int GK20_BLOCK_VERSION = 8;

// The results to 0; the record (null for null).
Gk20_Haunched_Beam_Compression_Record *
Clear_Gk20_Haunched_Beam_Compression_Result(Gk20_Haunched_Beam_Compression_Record *record);
// With the genormt flag, γM0, γM1 and γM2 from the active annex.
void Update_Gk20_Haunched_Beam_Compression_NAD_Factors(
    Gk20_Haunched_Beam_Compression_Record *record);
// Beam HE280A with a haunch cut from HE300A, 1200 mm long at 20°, prepared.
void Init_Gk20_Haunched_Beam_Compression_Sample(Gk20_Haunched_Beam_Compression_Record *record);
// The defaults, then every stored field and the weld kind of the source
// (none without one).
void Copy_Gk20_Haunched_Beam_Compression(const Gk20_Haunched_Beam_Compression_Record *source,
                                         Gk20_Haunched_Beam_Compression_Record *destination);
// 0 written; 1 on a missing file or record or a failed write.
int Write_Gk20_Haunched_Beam_Compression(FILE *file,
                                         const Gk20_Haunched_Beam_Compression_Record *record);
// 0 read; 1 on a missing file or record, a newer version, a short group or
// a failing sub-block. Blocks up to version 6 hold the weld throat in
// place of s_v, which is then turned into the leg (× √2).
int Read_Gk20_Haunched_Beam_Compression(FILE *file, Gk20_Haunched_Beam_Compression_Record *record);
// The inputs in the output list with the haunch values derived from them;
// 0 without record or document, else the status of the last text.
int Print_Gk20_Haunched_Beam_Compression_Input(const Gk20_Haunched_Beam_Compression_Record *record,
                                               FILE *document, int with_values);

#endif
