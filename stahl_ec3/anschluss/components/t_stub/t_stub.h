// The equivalent T-stub in tension of the column flange, the end plate and
// the flange cleat: its record, the distances m and e_min, the checks of the
// bolt positions and flange dimensions, the factor alpha and the effective
// lengths of the bolt rows, and the design tension resistance.
// Lengths in mm, forces in N, moments in Nmm.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_T_STUB_T_STUB_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_T_STUB_T_STUB_H

#include <cstdio>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"

enum {
  T_STUB_MAX_ROWS = 20,
  // Stub kinds.
  T_STUB_COLUMN_FLANGE = 0,
  T_STUB_END_PLATE = 1, // end plate between the beam flanges
  T_STUB_EXTENSION = 2, // extended part of the end plate, also the flange cleat
  // Four-bolt methods: research report, dissertation, textbook.
  T_STUB_FOUR_BOLT_REPORT = 0,
  T_STUB_FOUR_BOLT_DISSERTATION = 1,
  T_STUB_FOUR_BOLT_TEXTBOOK = 2,
  // Check modes of the bolt positions.
  T_STUB_CHECK_NONE = 0,
  T_STUB_CHECK_ERROR = 1,  // a violation is an error
  T_STUB_CHECK_REPORT = 2, // reported, no error, no box
  // Bit of T_Stub_Status.
  T_STUB_STATUS_FAILED = 0x1 // not determinable or a utilisation above 1
};

struct T_Stub_Tension_Record {
  int n_sr;                // bolts per row: 2 or 4
  int n_b;                 // bolt rows of the T-stub (1 .. 20)
  int Single_Row;          // 1 the row counts individually, 0 as part of a group
  int Inner_Row;           // 1 inner row, 0 outer (end) row
  int Next_To_Stiffener;   // next to a stiffener or the beam tension flange: m_2 applies
  int Free_Edge_Row;       // outer end-plate row at the free tension edge
  int Extension_Stiffener; // stiffener in the end-plate extension
  double e;                // bolt axis to flange edge (4 bolts: outer bolt, w_3)
  double p;                // spacing of the bolt rows
  double m;                // bolt axis to web root as given (0 = derive)
  double m_2;              // bolt axis to beam flange root or next stiffener
  double e_1;              // bolt axis to free end (extension row: e_x)
  double m_1;              // extension row: bolt axis to root of the beam flange (m_x)
  double w;                // extension row, 2 bolts: bolt spacing; < 0.1 = b_p - 2e
  double b_p;              // width of the end plate
  double w_2;              // 4 bolts: inner to outer bolt axis
  double l_f;              // flange length along the row (4 bolts, method 1: b_st)
  double a_st;             // weld throat at the beam tension flange or stiffener
  int Four_Bolt_Method;    // T_STUB_FOUR_BOLT_*
  int Leff_Given;          // 1 l_eff_1 and l_eff_2 are given
  int Check_Mode;          // T_STUB_CHECK_*
  double l_eff_1;          // effective length of mode 1 (sum over the rows)
  double l_eff_2;          // effective length of mode 2
  Plate_Record Flange_Plate;
  Plate_Record Stiffener_Plate; // tension stiffener or beam flange of a 4-bolt row
  int Backing_Plates;
  double t_bp;
  Bolt_Record Bolt;
  int Stub_Kind;                  // T_STUB_COLUMN_FLANGE, _END_PLATE, _EXTENSION
  int Alternative_Method;         // 1 forces under the washer (e_w)
  double t_2;                     // connected plate clamped with the flange; <= 0.1 = t_f
  double t_w;                     // thickness of the stub web
  int Four_Bolt_IH2;              // 4 bolts: 1 type IH2, 0 type IH4
  int No_Weld_Check;              // 1 the stiffener weld is not verified
  int L_Stub;                     // 1 L-stub: resistance reduced to L_Stub_Share
  double L_Stub_Share;            // 0.5 .. 0.9
  int One_Bolt_Extension;         // 1 the extension holds one bolt only
  double F_t_Ed[T_STUB_MAX_ROWS]; // design tension per bolt of each row
  int Link_Setting;               // taken from the element-check data
  int Loads_Given;
  int Print_Verdict;
  const Safety_Factor_Record *Safety_Factors; // the caller's
  double e_min;                               // from Calc_T_Stub_e_min
  double m_used;                              // from Calc_T_Stub_m
  int Ultimate_Strength;                      // 1 plastic moments with f_u / gamma_M2, k_2 = 1.0
  int Weld_Simplified;                        // stiffener weld: 1 simplified, 0 directional
  double f_u_Filler;                          // filler metal of that weld, 0 = none
  // Results, cleared by Compute_T_Stub_Tension.
  int T_Stub_Status; // T_STUB_STATUS_*
  double F_T_Rd;
  double l_eff_Governing;
  double psi_F;
  double U_max; // -1 when the resistance is not determinable
};

// The work record of one bolt row for the effective lengths.
struct T_Stub_Row_Lengths {
  int Single_Row;
  int Next_To_Stiffener;
  int Inner_Row;
  int Extension_Stiffener;
  int Free_Edge_Row;
  double m, e, e_1, m_2, p;
  double m_1, b_p, w;              // end plates only
  double w_2, l_f, a_st;           // four bolts per row only
  double alpha;                    // 0 when not needed or not determinable
  double l_eff_nc_i, l_eff_cp_i;   // inner row
  double l_eff_nc_si, l_eff_cp_si; // inner row next to a stiffener or the beam flange
  double l_eff_nc_a, l_eff_cp_a;   // end row
  double l_eff_nc_sa, l_eff_cp_sa; // end row next to a stiffener, extension row
};

// The geometry head: n_sr 0, n_b 1, flags and distances 0, method 2,
// Check_Mode 1, lengths 0.
void Clear_T_Stub_Tension_Geometry(T_Stub_Tension_Record *stub);
// The head, both plates and the bolt initialised, everything else 0 except
// L_Stub_Share 0.5 and Weld_Simplified 1; nothing for null.
void Init_T_Stub_Tension(T_Stub_Tension_Record *stub);

// m of the stub: m_1 for the extension, a given m >= 0.001, else
// 0.5 (b_f - t_w) - w_s - e.
double Calc_T_Stub_m(int stub_kind, double b_f, double t_w, double w_s, double e, double m_1,
                     double m_given, FILE *document, int level);
// e_min: e_1 for the extension, else e reduced by half the width difference
// when the other plate is narrower.
double Calc_T_Stub_e_min(int stub_kind, double b_stub, double b_other, double e, double e_1,
                         FILE *document, int level);
// Bolt positions against half the washer diameter d_p; normalises n_sr and
// the flags of the stub kind. 0, or 1 on a finding that counts as an error.
int Check_T_Stub_Bolt_Positions(T_Stub_Tension_Record *stub, int stub_kind, double d_p,
                                FILE *document, int messages);
// Input check of the whole T-stub before its resistance; 0 or 1.
int Check_T_Stub_Flange_Length(T_Stub_Tension_Record *stub, FILE *document, int messages);

// alpha of stiffened flanges; -1 when m or e is missing, 0 when the newer
// rules lack m or m_2.
double Calc_T_Stub_Alpha(FILE *document, int level, double m, double e, double m_2);
// Row lengths, two bolts per row: column flange, end plate.
void Calc_T_Stub_Leff_Column_Flange(T_Stub_Row_Lengths *row, FILE *document, int level);
void Calc_T_Stub_Leff_End_Plate(T_Stub_Row_Lengths *row, FILE *document, int level);
// Row lengths of an end plate with four bolts per row.
void Calc_T_Stub_Leff_Stiffened_Row(T_Stub_Row_Lengths *row, int four_bolt_method, FILE *document,
                                    int level);
// l_eff_1 and l_eff_2 of the T-stub (nothing with Leff_Given). 0, or 1 when
// the bolt positions fail (both lengths then -1).
int Calc_T_Stub_Effective_Lengths(T_Stub_Tension_Record *stub, int stub_kind, double d_p,
                                  FILE *document, int level);

// F_T,Rd of the T-stub into the record; 0, or 1 when not determinable or a
// utilisation exceeds 1. With stop set a failed input check returns 1 at
// once, silently.
int Compute_T_Stub_Tension(T_Stub_Tension_Record *stub, FILE *document, int level, int stop);
// The literature note of rows with four bolts; connection type 1 IH2, 0 IH4.
void Print_Four_Bolt_Row_Note(int four_bolt_method, int connection_type, FILE *document, int level);

// The cited source of a four-bolt method (T_STUB_FOUR_BOLT_*), or null for
// another value.
const char *Get_Four_Bolt_Method_Citation(int four_bolt_method);
// The literature entry of a four-bolt method for the list of standards, its
// lines joined by "\n" (no line end after the last), or null for another value.
const char *Get_Four_Bolt_Method_Literature(int four_bolt_method);
// Destination initialised, then inputs and link fields copied from the
// source (results are not); nothing without destination.
void Copy_T_Stub_Tension(const T_Stub_Tension_Record *source, T_Stub_Tension_Record *destination);
// The text block: 0 written / read, 1 on a missing file or record, a failed
// write, a newer block or head version, a row count outside 1 .. 20, a short
// group, a value that is not finite or a failing sub-record.
int Write_T_Stub_Tension(FILE *file, const T_Stub_Tension_Record *stub);
int Read_T_Stub_Tension(FILE *file, T_Stub_Tension_Record *stub);
// 1 when the L-stub switch is set and the stub is free or an extension.
int Is_L_Stub_Model_Active(const T_Stub_Tension_Record *stub);
inline int T_Stub_L_Stub_Active(const T_Stub_Tension_Record *stub) {
  return Is_L_Stub_Model_Active(stub);
}
// Echo of the inputs; nothing when record or document is missing.
void Print_T_Stub_Tension_Input(const T_Stub_Tension_Record *stub, FILE *document, int with_values);

#endif
