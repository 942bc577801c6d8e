// Basic component 1, column web panel in shear: the design shear resistance
// V_wp,Rd of the web panel of one joint side, enlarged by supplementary web
// plates (limited by their welds), the column flanges (newer rules) and
// transverse web stiffeners. Lengths in mm, areas mm², forces in N.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK1_COLUMN_WEB_PANEL_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK1_COLUMN_WEB_PANEL_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/profile/profile_record.h"

struct Gk1_Column_Web_Panel_Shear_Record {
  int32_t genormt;
  double gamma_M0;
  double gamma_M2; // welds of the web plates
  double d_c;      // clear web depth between the roots (or flange welds)
  double t_wc;     // web thickness
  double t_fc;     // flange thickness, mean of both flanges
  double b_fc;     // flange width, mean of both flanges
  double A_vc;     // shear area (2005 rules) or web-panel area A_wp (newer rules)
  Steel_Material_Record Web_Material;
  int32_t Stiffeners_Present;      // 1 transverse web stiffeners bound the panel
  Plate_Record Stiffener_Plate;    // t_st, b_st of one outstand, its steel
  double d_st;                     // distance of the stiffeners (welded: h_b - t_fb)
  int32_t Web_Plate_Count;         // n_s supplementary web plates
  Plate_Record Web_Plate;          // t_s, b_s, l_s and steel of one web plate
  double a_s;                      // throat of the web-plate welds
  int32_t Profiles_Given;          // 1 PREPARE takes the values from the profiles
  Profile_Record Column_Profile;   // column section
  int32_t Web_Plate_Welds_Counted; // 1 the web-plate welds limit the plate's share
  int32_t Web_Plate_Weld_Method;   // 1 simplified, else directional method
  int32_t Stiffener_Zone;          // 0 both zones, > 0 tension zone only, < 0 compression only
  int32_t Bolted;                  // 1 bolted (lever h_r), 0 welded
  int32_t Two_Sided;               // 1 beams on both sides of the column
  Profile_Record Beam_Profile;     // beam section
  double f_y_fb;                   // design yield strength of the beam flange
  double t_fb;                     // beam flange thickness, mean
  double b_fb;                     // beam flange width, mean
  double h_b;                      // beam depth
  double h_c;                      // column depth
  double h_r;                      // lever arm of the bolted connection
  int32_t Use_Filler_Metal;        // 1 weld strengths take the filler metal (newer rules)
  int32_t Filler_Metal_Index;      // 0 to 3: G42, G46, G69, G89
  int32_t Filler_Metal_User_Value; // 1 f_u_FM is given, not looked up
  double f_u_FM;                   // tensile strength of the filler metal
  double V_wp_Rd;                  // result
  double r_c;                      // root radius (or weld leg) at the web-to-flange junction
};

// genormt 1, Web_Plate_Weld_Method 1, the embedded records initialised
// (both profiles with class 1), everything else 0; null does nothing.
void Init_Gk1_Column_Web_Panel_Shear(Gk1_Column_Web_Panel_Shear_Record *record);
// 0 when the inputs are usable, 1 otherwise (every check runs); 0 for null.
int Prepare_Gk1_Column_Web_Panel_Shear(Gk1_Column_Web_Panel_Shear_Record *record, FILE *document,
                                       int additional_info, int *message_box);
// 0 for a positive V_wp_Rd, 1 for V_wp_Rd <= 0.001 N, 2 when the web is too
// slender for the method (V_wp_Rd stays 0).
int Compute_Gk1_Column_Web_Panel_Shear(Gk1_Column_Web_Panel_Shear_Record *record, FILE *document,
                                       int detail);

// Record routines. Clear sets V_wp_Rd to 0 and returns the record.
Gk1_Column_Web_Panel_Shear_Record *
Clear_Gk1_Column_Web_Panel_Shear_Result(Gk1_Column_Web_Panel_Shear_Record *record);
// With genormt, γM0 and γM2 of the active annex; the web plate always gets
// the column-web material.
void Update_Gk1_Column_Web_Panel_Shear_NAD_Factors(Gk1_Column_Web_Panel_Shear_Record *record);
// HE280A column and IPE200 beam, bolted, one-sided, prepared, annex factors.
void Init_Gk1_Column_Web_Panel_Shear_Sample(Gk1_Column_Web_Panel_Shear_Record *record);
// Destination to the defaults, then every stored field of the source (none
// for null); the result stays 0.
void Copy_Gk1_Column_Web_Panel_Shear(const Gk1_Column_Web_Panel_Shear_Record *source,
                                     Gk1_Column_Web_Panel_Shear_Record *destination);
// The text block (version 5); 0 written, 1 on a missing argument or a
// failed write.
int Write_Gk1_Column_Web_Panel_Shear(FILE *file, const Gk1_Column_Web_Panel_Shear_Record *record);
// Reads a block into an initialised record; 0 read, 1 on a missing
// argument, a newer version, a short group or a failing sub-record.
int Read_Gk1_Column_Web_Panel_Shear(FILE *file, Gk1_Column_Web_Panel_Shear_Record *record);
// Input echo; values prints the design values, flange the column flange of
// a parametric column. 0 without record or document, else the status of
// the last text (0 or -1).
int Print_Gk1_Column_Web_Panel_Shear_Input(const Gk1_Column_Web_Panel_Shear_Record *record,
                                           FILE *document, int values, int flange);

#endif
