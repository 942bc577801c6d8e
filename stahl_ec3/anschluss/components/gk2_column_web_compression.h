// Basic component 2, column web in transverse compression: the design
// resistance F_c,wc,Rd of the column web under a beam flange, an end plate
// or a flange cleat, with the effective width b_eff,c,wc, raised by
// supplementary web plates and transverse stiffeners and limited by their
// welds. Also run on a beam web under a haunch flange. Lengths in mm, areas
// mm², stresses N/mm², forces N.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK2_COLUMN_WEB_COMPRESSION_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK2_COLUMN_WEB_COMPRESSION_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/profile/profile_record.h"

// Connection kinds of the compression flange.
enum { GK2_WELDED_FLANGE = 0, GK2_END_PLATE = 1, GK2_FLANGE_CLEAT = 2 };

struct Gk2_Column_Web_Compression_Record {
  int32_t genormt;
  double gamma_M0;
  double gamma_M1;
  double d_c;  // clear web depth between the roots (or welds)
  double t_wc; // web thickness
  double A_vc; // shear area (2005 rules) or web-panel area A_wp (newer rules)
  double beta; // transformation parameter; omega only for -0.001 < beta < 2.001
  Steel_Material_Record Web_Material;
  double sigma_com_Ed;     // largest longitudinal compression in the web (negative: tension)
  int32_t Connection_Kind; // GK2_*; any other value gives b_eff,c,wc = 0
  double t_fb;             // beam flange, angle t_a, or (beam-web mode) bearing length s_s
  double a_b;              // weld throat a_b or a_p, or the root radius r_a of the angle
  double t_fc;             // column flange thickness
  double s_c;              // root radius r_c, or √2·a_c of a welded column
  double s_p;              // end plate: spread s_p through the plate
  int32_t Stiffeners_Present;
  Plate_Record Stiffener_Plate; // t_st, b_st of one outstand, l_st along the web
  double d_st;                  // distance of neighbouring stiffeners
  double c_st;                  // notch of the stiffeners at the web-to-flange corner
  int32_t Web_Plate_Count;      // 0, 1 or 2 supplementary web plates
  Plate_Record Web_Plate;       // t_s, b_s across the web depth, l_s
  double a_s;                   // throat of the web-plate welds
  int32_t Profile_Given;        // 1 PREPARE takes the column values from the profile
  Profile_Record Column_Profile;
  int32_t Welds_Counted; // 1 the welds of web plates and stiffeners limit
  int32_t Weld_Method;   // 1 simplified (f_vw,d), else directional (f1w,d)
  double gamma_M2;
  double a_st;          // throat of the stiffener welds
  double Contact_Share; // share of the stiffener force carried by contact (0 to 1)
  int32_t Use_Filler_Metal;
  int32_t Filler_Metal_Index; // 0 to 3: G42, G46, G69, G89
  int32_t Filler_Metal_User_Value;
  double f_u_FM;
  int32_t Beam_Web_Mode; // 1 a beam web under a haunch flange
  double e_end;          // welded flange: distance e' to the column end (0 none)
  double b_eff_c_wc;     // result
  double F_c_wc_Rd;      // result
};

// genormt 1, Weld_Method 1, material, plates and profile (class 1)
// initialised, everything else 0; null does nothing.
void Init_Gk2_Column_Web_Compression(Gk2_Column_Web_Compression_Record *record);
// 0 when the inputs are usable, 1 otherwise (every step runs); 0 for null.
int Prepare_Gk2_Column_Web_Compression(Gk2_Column_Web_Compression_Record *record, FILE *document,
                                       int additional_info, int *message_box);
// 0 when F_c_wc_Rd >= 0.001 N, 1 otherwise; may set Weld_Governs.
int Compute_Gk2_Column_Web_Compression(Gk2_Column_Web_Compression_Record *record, FILE *document,
                                       int detail);

// Record routines (gk2_column_web_compression_records.cpp). The clear
// returns the record; write and read 0 or 1; the echo 0 without record or
// document, else the status of its last text.
Gk2_Column_Web_Compression_Record *
Clear_Gk2_Column_Web_Compression_Result(Gk2_Column_Web_Compression_Record *record);
// With genormt: gamma_M0, gamma_M1, gamma_M2 of the annex; the web plate
// always gets the web material.
void Update_Gk2_Column_Web_Compression_NAD_Factors(Gk2_Column_Web_Compression_Record *record);
void Init_Gk2_Column_Web_Compression_Sample(Gk2_Column_Web_Compression_Record *record);
// Destination to the defaults, then every field but the results.
void Copy_Gk2_Column_Web_Compression(const Gk2_Column_Web_Compression_Record *source,
                                     Gk2_Column_Web_Compression_Record *destination);
int Write_Gk2_Column_Web_Compression(FILE *file, const Gk2_Column_Web_Compression_Record *record);
int Read_Gk2_Column_Web_Compression(FILE *file, Gk2_Column_Web_Compression_Record *record);
int Print_Gk2_Column_Web_Compression_Input(const Gk2_Column_Web_Compression_Record *record,
                                           FILE *document, int with_values);

// Echo items shared by the column web in compression and in tension: the
// supplementary web plates with their weld, and the stiffeners with their
// distance (none for null), recess and weld (a contact share above 0.001
// is added to the weld line).
void Print_Column_Web_Plates_Input(FILE *document, int count, const Plate_Record *plate, double a_s,
                                   int with_values);
void Print_Column_Web_Stiffeners_Input(FILE *document, const Plate_Record *plate,
                                       const double *d_st, double c_st, double a_st,
                                       double contact_share, int with_values);

#endif
