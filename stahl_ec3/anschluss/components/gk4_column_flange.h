// Basic component 4, column flange in bending: the design tension
// resistance of the column flange of one joint side. Bolted (end plate or
// flange cleat): equivalent T-stubs per bolt row, for the rows above a
// stiffener and for groups of rows. Welded beam flange: the unstiffened
// flange with its effective width, or a flange with transverse stiffeners.
// Lengths in mm, forces in N, stresses in N/mm².
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK4_COLUMN_FLANGE_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK4_COLUMN_FLANGE_H

#include <cstdint>
#include <cstdio>

#include "material/bolt.h"
#include "material/plate.h"
#include "stahl_ec3/profile/profile_record.h"

enum {
  GK4_MAX_ROWS = 20,
  // Connection_Kind
  GK4_WELDED = 0,
  GK4_END_PLATE = 1,
  GK4_FLANGE_CLEAT = 2
};

struct Gk4_Column_Flange_Bending_Record {
  int32_t genormt;
  double gamma_M0, gamma_M2, gamma_M7; // gamma_M7 is handed to the T-stub
  double t_wc;                         // column web thickness
  Plate_Record Column_Flange;          // t_fc, b_fc, material (design f_y,fc)
  double s;                            // root: radius r (rolled) or √2·a (welded)
  int32_t Profiles_Given;              // 1 PREPARE takes the column data from Column_Profile
  Profile_Record Column_Profile;
  int32_t Connection_Kind;   // GK4_WELDED, GK4_END_PLATE, GK4_FLANGE_CLEAT
  int32_t Row_Count;         // bolt rows n on the flange (at most 20)
  int32_t Tension_Row_Count; // rows of the tension zone that may form groups
  Bolt_Record Bolt;
  int32_t Backing_Plates; // 1 backing plates lie on the flange
  Plate_Record Backing_Plate;
  double e_1c;            // first row to end of column; <= 0.1 continuous column
  double p[GK4_MAX_ROWS]; // spacing of row i and row i+1
  double e;               // bolt axis to flange edge
  int32_t Stiffeners_Present;
  int32_t Stiffener_Count;
  Plate_Record Stiffener_Plate;         // t_st, b_st (one outstand), l_st, material
  double Stiffener_Offset;              // first stiffener from the first bolt row
  double a_st_1;                        // weld of the first stiffener
  double a_st;                          // weld of the other stiffeners (capped at t_st)
  double t_st_1;                        // first stiffener (<= 0.1: t_st)
  double p_st[GK4_MAX_ROWS];            // spacing of stiffener j and j+1
  double t_st_i;                        // other stiffeners (<= 0.1: t_st)
  double b_ep;                          // width of the end plate or flange cleat
  double t_ep;                          // thickness of the end plate or flange cleat
  int32_t End_Plate_Option;             // handed to the T-stub of an end-plate connection
  int32_t Row_Option;                   // handed to the T-stub of a two-bolt row
  int32_t Bolt_Groups;                  // 1 every run of neighbouring rows is a group
  int32_t Group_Mode;                   // 0 smallest resistance per row governs, 1 rows reduced
  int32_t Bolts_Per_Row;                // 2 or 4
  double w_2;                           // outer to inner bolt of a four-bolt row
  int32_t Four_Bolt_Type;               // T-stub four-bolt method 0, 1, 2
  int32_t Row_Bolts[GK4_MAX_ROWS];      // 2 or 4; other values: row ignored
  int32_t Row_Inner_Pair[GK4_MAX_ROWS]; // 1 the inner pair of a four-bolt row counts
  double e_fb;                          // first row of a flange cleat
  Plate_Record Beam_Flange;             // t_fb, b_fb, material
  double a_f;                           // throat of the beam flange weld
  double c_st;                          // cut-out of the stiffener (<= 0.001: 1.5·s)
  double d_c;                           // clear web depth
  int32_t Use_Filler_Metal, Filler_Metal_Index, Filler_Metal_User_Value;
  double f_u_FM;
  // Results (COMPUTE clears them, group rows -1).
  int32_t Rows_Above_Stiffener;
  int32_t Governing_Group_Rows;
  double F_t_fc_Rd_Row[GK4_MAX_ROWS]; // after the group reduction
  double l_eff_Row[GK4_MAX_ROWS];
  double F_t_fc_Rd_Above_Stiffener, l_eff_Above_Stiffener;
  double F_t_fc_Rd_Group_Gov, l_eff_Group_Gov;
  double F_t_fc_Rd, b_eff_b_fc;     // welded connection
  double l_eff_1_Row[GK4_MAX_ROWS]; // smallest mode-1 length of each row
  double psi_F_Row[GK4_MAX_ROWS];   // psi_F of four-bolt rows of method 1
  double m_2_Row[GK4_MAX_ROWS];
  double m_Row[GK4_MAX_ROWS];
  double l_eff_Group[GK4_MAX_ROWS];     // one per group
  double F_t_fc_Rd_Group[GK4_MAX_ROWS]; // one per group
  int32_t Group_First_Row[GK4_MAX_ROWS];
  int32_t Group_Last_Row[GK4_MAX_ROWS];
  int32_t Ultimate_Flange_Strength; // welded: f_u,fb instead of f_y,fb
  int32_t Weld_Method;              // 1 simplified, 0 directional method
  int32_t Stiffener_Welds_Counted;  // 1 the stiffener welds widen the stiffener zones
  double Sum_p_st;                  // sum of the stiffener spacings (PREPARE)
};

// The defaults: genormt 1, Row_Option 1, Four_Bolt_Type 2, Weld_Method 1,
// Stiffener_Welds_Counted 1, the group rows -1, the embedded records
// initialised (the profile with class 1), everything else 0.
void Init_Gk4_Column_Flange_Bending(Gk4_Column_Flange_Bending_Record *record);
// 0 when the inputs are usable, 1 otherwise; 0 for null.
int Prepare_Gk4_Column_Flange_Bending(Gk4_Column_Flange_Bending_Record *record, FILE *document,
                                      int additional_info, int *message_box);
// 0 or 1; the welded branch for Connection_Kind 0.
int Compute_Gk4_Column_Flange_Bending(Gk4_Column_Flange_Bending_Record *record, FILE *document,
                                      int detail);
// Free distance (mm) of row i (of n at positions y) to the nearest of m
// stiffeners at positions s with zone half-widths h; 0 when there is none.
double Calc_Row_Distance_To_Stiffener(int i, int n, const double *y, const double *h, int m,
                                      const double *s);
// Effective width of the unstiffened flange for a welded beam flange with
// the check of its welds; 0 when the method does not apply.
double Calc_Gk4_Welded_Flange_Beff(const Plate_Record *beam_flange, int weld_method, FILE *document,
                                   double b_c, double t_f, double t_w, double s, double f_yf,
                                   double a, double f_u_FM, double gamma_M0, double gamma_M2,
                                   int detail);

// 1 when the spacings p[first .. last-1] close the group of rows first ..
// last: a spacing above 1.5·p_min, or the two spacings of an inner row
// differing by more than p_min/2; the line with a document.
int Check_Gk4_Group_Spacings(const double *p, int first, int last, FILE *document);

// The welded branch of COMPUTE (in gk4_column_flange_welded.cpp); 0 or 1.
int Compute_Gk4_Welded_Column_Flange(Gk4_Column_Flange_Bending_Record *record, FILE *document,
                                     int detail);

// Record routines (gk4_column_flange_records.cpp). The clear returns the
// record (results 0, group rows -1); write and read 0 or 1 (a block whose
// row or stiffener counts leave the tables is refused, and a record with
// such counts is not written); the echo 0 without record or document, else
// the status of its last text.
enum { GK4_BLOCK_VERSION = 19 };
Gk4_Column_Flange_Bending_Record *
Clear_Gk4_Column_Flange_Bending_Result(Gk4_Column_Flange_Bending_Record *record);
// With genormt: gamma_M0, gamma_M2 and gamma_M7 of the annex.
void Update_Gk4_Column_Flange_Bending_NAD_Factors(Gk4_Column_Flange_Bending_Record *record);
void Init_Gk4_Column_Flange_Bending_Sample(Gk4_Column_Flange_Bending_Record *record);
// Destination to the defaults, then every field but the results.
void Copy_Gk4_Column_Flange_Bending(const Gk4_Column_Flange_Bending_Record *source,
                                    Gk4_Column_Flange_Bending_Record *destination);
int Write_Gk4_Column_Flange_Bending(FILE *file, const Gk4_Column_Flange_Bending_Record *record);
// After any read of a given record: Ultimate_Flange_Strength 0, a_st_1 =
// a_st and t_st_1 = the stiffener thickness.
int Read_Gk4_Column_Flange_Bending(FILE *file, Gk4_Column_Flange_Bending_Record *record);
int Print_Gk4_Column_Flange_Bending_Input(const Gk4_Column_Flange_Bending_Record *record,
                                          FILE *document, int with_values);

#endif
