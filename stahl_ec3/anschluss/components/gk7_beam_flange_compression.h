// Basic component 7, beam flange and web in compression: the design
// resistance F_c,fb,Rd = M_c,Rd/(h - t_fb) of the beam's compression flange
// with the adjacent web, the moment resistance of the beam for its class,
// reduced for high shear, and limited by the flange welds when welded.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK7_BEAM_FLANGE_COMPRESSION_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK7_BEAM_FLANGE_COMPRESSION_H

#include <cstdint>
#include <cstdio>

#include "material/stbmat.h"
#include "stahl_ec3/profile/profile_record.h"

// Lengths in mm, section moduli mm³, areas mm², forces N, angles degrees.
struct Gk7_Beam_Flange_Web_Compression_Record {
  int32_t genormt;
  double gamma_M0;
  int32_t Section_Class; // 1 to 4
  double V_Ed;           // shear force of the beam at the connection (sign ignored)
  double h_b;            // beam depth h
  double t_fb;           // flange thickness (mean of both flanges from a profile)
  double W_y;            // W_pl (classes 1, 2), W_el,min (3), W_eff,min (4)
  double A_v;            // shear area
  Steel_Material_Record Beam_Material;
  int32_t Profile_Given; // 1 PREPARE takes h, t_f, b_f, A_v, W, material from the profile
  Profile_Record Beam_Profile;
  int32_t Welds_Present; // 1 the flange is welded and its welds are verified
  int32_t Weld_Method;   // 1 simplified, 0 directional method
  double a_f;            // throat of the flange welds
  double gamma_M2;
  double b_fb;          // flange width, the length of the flange weld
  double alpha_f;       // inclination of the flange against the connected plate (0 square)
  double Contact_Share; // share of the flange force transferred by contact (0 to 1)
  int32_t Use_Filler_Metal;
  int32_t Filler_Metal_Index; // 0 to 3: G42, G46, G69, G89
  int32_t Filler_Metal_User_Value;
  double f_u_FM;
  double F_c_fb_Rd; // result
  double V_pl_Rd;   // result, 0 without a shear force
};

// genormt 1, Weld_Method 1, material and profile (class 1) initialised,
// everything else 0; null does nothing.
void Init_Gk7_Beam_Flange_Web_Compression(Gk7_Beam_Flange_Web_Compression_Record *record);
// 0 when the inputs are usable, 1 otherwise (every step runs); 0 for null.
int Prepare_Gk7_Beam_Flange_Web_Compression(Gk7_Beam_Flange_Web_Compression_Record *record,
                                            FILE *document, int additional_info, int *message_box);
// 0 when F_c_fb_Rd >= 0.001 N, 1 otherwise; may set Weld_Governs.
int Compute_Gk7_Beam_Flange_Web_Compression(Gk7_Beam_Flange_Web_Compression_Record *record,
                                            FILE *document, int detail);

// Record routines (gk7_beam_flange_compression_records.cpp). Clear sets both
// results to 0 and returns the record; the refresh takes γM0, γM2 from the
// annex when genormt is set; the sample is an HE280A beam of class 1.
Gk7_Beam_Flange_Web_Compression_Record *
Clear_Gk7_Beam_Flange_Web_Compression_Result(Gk7_Beam_Flange_Web_Compression_Record *record);
void Update_Gk7_Beam_Flange_Web_Compression_NAD_Factors(
    Gk7_Beam_Flange_Web_Compression_Record *record);
void Init_Gk7_Beam_Flange_Web_Compression_Sample(Gk7_Beam_Flange_Web_Compression_Record *record);
// Destination to the defaults, then every input of the source (no results).
void Copy_Gk7_Beam_Flange_Web_Compression(const Gk7_Beam_Flange_Web_Compression_Record *source,
                                          Gk7_Beam_Flange_Web_Compression_Record *destination);
// The text block; 0 written or read, 1 on a missing argument, a failed
// write, a refused version or a group that cannot be read.
int Write_Gk7_Beam_Flange_Web_Compression(FILE *file,
                                          const Gk7_Beam_Flange_Web_Compression_Record *record);
int Read_Gk7_Beam_Flange_Web_Compression(FILE *file,
                                         Gk7_Beam_Flange_Web_Compression_Record *record);
// Echo of the inputs; 0 without record or document, else the status of the
// last text written.
int Print_Gk7_Beam_Flange_Web_Compression_Input(
    const Gk7_Beam_Flange_Web_Compression_Record *record, FILE *document, int values);

#endif
