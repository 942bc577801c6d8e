// Basic component 5, end plate in bending: the tension resistance of a
// bolted end plate through equivalent T-stubs of the extension row, of each
// row between the beam flanges and of groups of consecutive rows.
// Lengths in mm, forces in N. Row arrays: index 0 = row nearest the
// tension edge.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK5_END_PLATE_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK5_END_PLATE_H

#include <cstdint>
#include <cstdio>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/profile/profile_record.h"

enum { GK5_MAX_ROWS = 20 };

struct Gk5_End_Plate_Bending_Record {
  int32_t genormt;
  double gamma_M0, gamma_M2, gamma_M7; // handed to the T-stubs
  Plate_Record End_Plate;              // t_p, b_p, l_ep, steel
  int32_t Row_Count;                   // bolt rows n on the plate
  int32_t Tension_Row_Count;           // rows in tension (the first from the tension edge)
  Bolt_Record Bolt;
  double e_o;                  // first row to the tension edge of the plate
  double p_rows[GK5_MAX_ROWS]; // p_rows[i] between rows i+1 and i+2
  double e_2;                  // bolt axis to the side edge of the plate
  double h_b;                  // beam depth
  double t_fb;                 // beam tension flange
  double t_fb_2;               // other beam flange; 0 = t_fb
  double t_wb;                 // beam web
  double a_f, a_w, a_f_2;      // weld throats: tension flange, web, other flange
  double h_po;                 // projection beyond the outer face of the tension flange
  double b_fc, t_fc;           // column flange (or counter plate); b_fc = 0: b_p
  int32_t Lower_Edge_Free;     // 1 no second flange bounds the rows below
  int32_t Bolts_Per_Row;       // 2 or 4
  double w_2;                  // 4 bolts: outer to inner bolt axis
  double b_b;                  // beam flange width
  Steel_Material_Record Beam_Material;
  int32_t Four_Bolt_Method; // T_STUB_FOUR_BOLT_*
  int32_t Profiles_Given;   // 1 the beam values come from Beam_Profile
  Profile_Record Beam_Profile;
  int32_t No_Weld_Check;
  int32_t L_Stub;                       // 1 an extension row without inner partner is an L-stub
  double L_Stub_Share;                  // 0.5 .. 0.9
  int32_t Alternative_Method;           // T-stub alternative method for rows of 2 bolts
  int32_t Intermediate_Stiffener;       // 1 a stiffener between the beam flanges
  double t_st, p_st, a_st;              // its thickness, distance from the flange centre line, weld
  int32_t Groups_Individually;          // 1 every group of consecutive rows is evaluated
  int32_t Group_Result_Mode;            // 0 smallest per row, 1 reduce rows, 2 list only
  int32_t Row_Bolt_Count[GK5_MAX_ROWS]; // 2 or 4, 0 = no bolts
  int32_t Row_Inner_Bolts[GK5_MAX_ROWS]; // 1 the two bolts stand at the inner positions
  int32_t Rib_Present;                   // 1 triangular rib in the extension
  Plate_Record Rib_Plate;                // t_R, b_R, l_R (along the projection)
  double a_R;                            // rib weld throat
  double Rib_Recess;                     // corner cut of the rib
  int32_t Use_Filler_Metal, Filler_Metal_Index, Filler_Metal_User_Value;
  double f_u_FM;
  // Results.
  int32_t Group_Row_Count;
  double F_ep_Rd_Row[GK5_MAX_ROWS];
  double l_eff_Row[GK5_MAX_ROWS];
  double F_t_ep_Rd;
  double l_eff_Group;
  double l_eff_Min_Row[GK5_MAX_ROWS];
  double psi_F_Row[GK5_MAX_ROWS];
  double m_2_Row[GK5_MAX_ROWS], m_Row[GK5_MAX_ROWS];
  double l_eff_Groups[GK5_MAX_ROWS], F_ep_Rd_Groups[GK5_MAX_ROWS];
  int32_t Group_First_Row[GK5_MAX_ROWS], Group_Last_Row[GK5_MAX_ROWS];
  int32_t Ultimate_Strength, Weld_Simplified; // handed to the T-stubs
  int32_t Selected_Row;                       // -1 all rows, k only row k
  int32_t Check_Mode;                         // T-stub bolt-position check mode
};

// The defaults: genormt 1, methods and shares, group indexes -1, embedded
// records initialised (the profile with class 1); null does nothing.
void Init_Gk5_End_Plate_Bending(Gk5_End_Plate_Bending_Record *record);
// Completes the geometry and checks plate, rows, stiffener and rib. 0 when
// usable, 1 on an input error (every check runs); 0 for null. Findings go to
// the document and, with the message switch, to message boxes.
int Prepare_Gk5_End_Plate_Bending(Gk5_End_Plate_Bending_Record *record, FILE *document,
                                  int additional_info, int *message_box);
// Resistances per row and group into the record; 0, or 1 when a resistance
// cannot be determined or is not positive.
int Compute_Gk5_End_Plate_Bending(Gk5_End_Plate_Bending_Record *record, FILE *document, int detail);

// Record routines. The stored block has version GK5_BLOCK_VERSION; row
// counts outside the 20-row tables are refused by reader and writer.
enum { GK5_BLOCK_VERSION = 19 };

// Results to 0, the group index tables to -1; returns the record.
Gk5_End_Plate_Bending_Record *
Clear_Gk5_End_Plate_Bending_Result(Gk5_End_Plate_Bending_Record *record);
// With genormt set: γM0, γM2 and γM7 of the active national annex.
void Update_Gk5_End_Plate_Bending_NAD_Factors(Gk5_End_Plate_Bending_Record *record);
// Beam HE280A, end plate 20 x 280 x 400, two rows of the default bolts.
void Init_Gk5_End_Plate_Bending_Sample(Gk5_End_Plate_Bending_Record *record);
// Destination to the defaults, then every stored field and the working
// options of the source (none without a source); results stay cleared.
void Copy_Gk5_End_Plate_Bending(const Gk5_End_Plate_Bending_Record *source,
                                Gk5_End_Plate_Bending_Record *destination);
// 0 written or read, 1 on a missing argument, a failed write, a short
// group, a failing sub-record, a refused version or a row count outside
// the tables.
int Write_Gk5_End_Plate_Bending(FILE *file, const Gk5_End_Plate_Bending_Record *record);
int Read_Gk5_End_Plate_Bending(FILE *file, Gk5_End_Plate_Bending_Record *record);
// Echo of the inputs; 0 without record or document, else the status of
// the last text written.
int Print_Gk5_End_Plate_Bending_Input(const Gk5_End_Plate_Bending_Record *record, FILE *document,
                                      int values);

#endif
