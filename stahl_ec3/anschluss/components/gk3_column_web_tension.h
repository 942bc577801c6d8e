// Basic component 3, column web in transverse tension: the design
// resistance F_t,wc,Rd of the column web at a beam tension flange (welded)
// or at a bolt row or group (bolted, width from the column-flange T-stub),
// with transverse stiffeners, supplementary web plates and the weld checks.
// Lengths in mm, forces in N, strengths in N/mm².
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK3_COLUMN_WEB_TENSION_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK3_COLUMN_WEB_TENSION_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/profile/profile_record.h"

struct Gk3_Column_Web_Tension_Record {
  int32_t genormt;
  double gamma_M0;
  double d_c;  // clear web depth between the roots or welds (printed d_wc)
  double t_wc; // web thickness
  double A_vc; // shear area (newer rules: A_wp), mm²
  double beta; // transformation parameter; outside (-0.001, 2.001): omega = 1
  Steel_Material_Record Web_Material;
  int32_t Bolted;               // 1 bolted (width from Gk 4), 0 welded
  double t_fb;                  // thickness of the beam flange bringing the tension
  double a_b;                   // throat of the beam-flange weld; >= t_fb: butt weld
  double t_fc;                  // column flange thickness
  double s_c;                   // root radius, or √2·web weld throat of a welded column
  double Column_End_Distance;   // distance to the free column end; <= 0.001: none
  double l_eff_Gk4;             // effective length of the column-flange T-stub
  int32_t Stiffeners_Present;   // 1 transverse tension stiffeners (welded only)
  Plate_Record Stiffener_Plate; // t_st, b_st (one side), l_st, steel
  int32_t Web_Plate_Count;      // n_s = 0, 1 or 2
  Plate_Record Web_Plate;       // t_s, b_s, steel
  double a_s;                   // throat of the web-plate welds
  int32_t Profiles_Given;       // 1 PREPARE takes the column values from the profile
  Profile_Record Column_Profile;
  int32_t Welds_Checked; // 1 the welds are checked and may govern
  int32_t Weld_Method;   // 1 simplified (f_vw,d), other directional (f_1w,d)
  double gamma_M2;
  double c_st;                     // corner snipe of the stiffener; small: 1.5·s_c
  double a_st;                     // throat of the stiffener welds (>= t_st - 0.001: butt weld)
  int32_t Use_Filler_Metal;        // 1 weld strengths take f_u,FM (newer rules)
  int32_t Filler_Metal_Index;      // 0 to 3: G42, G46, G69, G89
  int32_t Filler_Metal_User_Value; // 1 f_u_FM is given, not looked up
  double f_u_FM;
  double b_eff_t_wc; // result: effective width (0 after a failed flange weld check)
  double F_t_wc_Rd;  // result
};

// genormt 1, Welds_Checked 1, Weld_Method 1, the embedded records
// initialised (profile with class 1), everything else 0; null does nothing.
void Init_Gk3_Column_Web_Tension(Gk3_Column_Web_Tension_Record *record);
// 0 when the inputs are usable, 1 otherwise (every check runs); 0 for null.
int Prepare_Gk3_Column_Web_Tension(Gk3_Column_Web_Tension_Record *record, FILE *document,
                                   int additional_info, int *message_box);
// 0 when F_t_wc_Rd >= 0.001 N, 1 otherwise.
int Compute_Gk3_Column_Web_Tension(Gk3_Column_Web_Tension_Record *record, FILE *document,
                                   int detail);
// b_eff,t,wc: bolted the given b (l_eff of Gk 4), welded the spread of the
// beam flange through flange and root, cut at a near column end.
double Calc_Gk3_Effective_Web_Width(int bolted, FILE *document, int detail, double b, double t_fb,
                                    double a_b, double t_fc, double s_c,
                                    double column_end_distance);
// F_w,Rd of the welds of one supplementary web plate; 0 when not applicable.
double Calc_Gk3_Web_Plate_Weld(const Gk3_Column_Web_Tension_Record *record, FILE *document,
                               int detail, double b_eff_t_wc);

// Record routines (gk3_column_web_tension_records.cpp). The clear returns
// the record; write and read 0 or 1; the echo 0 without record or
// document, else the status of its last text.
Gk3_Column_Web_Tension_Record *
Clear_Gk3_Column_Web_Tension_Result(Gk3_Column_Web_Tension_Record *record);
// With genormt: gamma_M0 and gamma_M2 of the annex; the web plate always
// gets the web material.
void Update_Gk3_Column_Web_Tension_NAD_Factors(Gk3_Column_Web_Tension_Record *record);
void Init_Gk3_Column_Web_Tension_Sample(Gk3_Column_Web_Tension_Record *record);
// Destination to the defaults, then every field but the results and the
// column end distance.
void Copy_Gk3_Column_Web_Tension(const Gk3_Column_Web_Tension_Record *source,
                                 Gk3_Column_Web_Tension_Record *destination);
int Write_Gk3_Column_Web_Tension(FILE *file, const Gk3_Column_Web_Tension_Record *record);
int Read_Gk3_Column_Web_Tension(FILE *file, Gk3_Column_Web_Tension_Record *record);
// with_beam non-zero also shows the column flange and the beam of a bolted
// connection.
int Print_Gk3_Column_Web_Tension_Input(const Gk3_Column_Web_Tension_Record *record, FILE *document,
                                       int with_values, int with_beam);

#endif
