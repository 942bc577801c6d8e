// stahl_ec3/konsole/ (library konsole): the bracket that scenex draws for
// application 181, over the joint model and the basic components: this
// record, last_konsole (loads), konsole_file (data file), konsole_check.h
// (part and data checks), konsole_parameters, konsole_report,
// konsole_final_result, konsole_null, konsole_joint_state
// (Bracket_To_Joint_State for the joint drawing).
//
// The bracket ("Konsole") of application number 181: a short cantilever
// welded or bolted with an end plate to the flange of a column, on one or
// both sides, with its column part, haunch, stiffeners, load beam and load
// tables. The record's family: initialisation, derivation after reading,
// copies and the load tables. Lengths in mm, angles in degrees, forces in
// N and Nmm.
#ifndef STAHL_EC3_KONSOLE_KONSOLE_H
#define STAHL_EC3_KONSOLE_KONSOLE_H

#include <cstdint>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/profile/profile_record.h"

enum {
  BRACKET_RIGHT = 0,
  BRACKET_LEFT = 1,
  BRACKET_SIDE_COUNT = 2,
  // Sides mode.
  BRACKET_SIDES_RIGHT = 0,
  BRACKET_SIDES_LEFT = 1,
  BRACKET_SIDES_BOTH = 2,
  // Connection kind.
  BRACKET_WELDED = 0,
  BRACKET_END_PLATE = 1,
  // The three welds of a side.
  BRACKET_WELD_TOP = 0,
  BRACKET_WELD_WEB = 1,
  BRACKET_WELD_BOTTOM = 2,
  BRACKET_WELD_COUNT = 3,
  // Row distances of a side: at most 21 bolt rows.
  BRACKET_ROW_DISTANCES = 20,
  BRACKET_MAX_ROWS = BRACKET_ROW_DISTANCES + 1,
  BRACKET_OPTION_COUNT = 8,
  // Name field of a load combination; the data file keeps 40 characters.
  BRACKET_LOAD_NAME_SIZE = 48,
  BRACKET_LOAD_NAME_STORED = 40,
  // Rows of a load table beyond which a stored count is taken as damage.
  BRACKET_LOAD_COUNT_MAX = 10000
};

// The option words in their order.
enum {
  BRACKET_OPTION_CONNECTION_CHECK = 0,
  BRACKET_OPTION_LOAD_INTRODUCTION_CHECK = 5,
  BRACKET_OPTION_FATIGUE_CHECKS = 6
};

// Values of one load combination: per side F_Ed, H_Ed, N, M, V (the side's
// first value at BRACKET_LOAD_SIDE_STRIDE times the side), then N, M, V of
// the column's lower and upper end.
enum {
  BRACKET_LOAD_F = 0,
  BRACKET_LOAD_H = 1,
  BRACKET_LOAD_N = 2,
  BRACKET_LOAD_M = 3,
  BRACKET_LOAD_V = 4,
  BRACKET_LOAD_SIDE_STRIDE = 5,
  BRACKET_LOAD_COLUMN_LOWER = 10,
  BRACKET_LOAD_COLUMN_UPPER = 13,
  BRACKET_LOAD_VALUE_COUNT = 16
};

struct Bracket_Load_Combination {
  char Name[BRACKET_LOAD_NAME_SIZE]; // a new row's name is a single blank
  double Values[BRACKET_LOAD_VALUE_COUNT];
};

struct Bracket_Column_Part {
  Profile_Record Profile;
  int32_t Web_Plate_Count; // 0, 1 or 2
  Plate_Record Web_Plate;
  double a_s;                    // throat of the web-plate welds
  int32_t Stiffeners;            // transverse stiffeners in the column web
  int32_t Additional_Stiffeners; // at the inner flanges of a two-sided bracket
  Plate_Record Stiffener;        // t_st, b_st, l_st
  double c_st;
  double a_st_f;
  double a_st_w;
  int32_t Stiffener_Full_Height; // derived
  int32_t Stiffener_Word;        // derived: 0 when the web plate is split
  double d_st;                   // derived: distance of the stiffeners
  double Stiffener_Level;        // derived: upper stiffener below the top
  double d_sto, d_stu;           // derived: additional stiffeners
};

struct Bracket_Side {
  Profile_Record Profile;
  double L_v; // bracket length, also the haunch length
  double alpha_b;
  double alpha_v;
  double t_w_v;
  double b_f_v;
  double t_f_v;
  double a_v;
  double r_v;
  int32_t Haunch_Rolled;
  int32_t Stiffeners; // web stiffeners in the bracket ("Konsolrippe")
  Plate_Record Stiffener;
  double c_st;
  double a_st_f;
  double a_st_w;
  int32_t Haunch_From_Profile;
  Profile_Record Haunch_Profile;
  int32_t Inclined;              // derived: |alpha_b| > 0.1
  int32_t Haunched;              // derived: |alpha_v - alpha_b| > 0.1
  int32_t Stiffener_Full_Height; // derived
  double Axis_Inclination;       // derived
  Profile_Record Cut_Section;    // derived: section in the vertical cut
  int32_t Connection_Kind;       // BRACKET_WELDED, BRACKET_END_PLATE
  Weld_Record Welds[BRACKET_WELD_COUNT];
  double Contact_Share; // 0 to 1
  Bolt_Record Bolts;
  int32_t Shear_Plane;
  int32_t Slip_Class; // negative: none
  double Preload;     // derived by the data check
  int32_t Filler;
  Plate_Record Filler_Plate;
  Plate_Record End_Plate;
  double h_p_o, h_p_u;
  double e_2;
  double e_o;
  int32_t Row_Count;
  double p[BRACKET_ROW_DISTANCES];
  int32_t Rib; // triangular rib under the end plate
  Plate_Record Rib_Plate;
  double a_R;
  double Delta_a; // distance of the transverse load from the column face
  double Delta_h; // distance of the horizontal load
  int32_t Load_Beam;
  Profile_Record Load_Beam_Profile;
  int32_t Load_Ribs;
  double s_s; // load-introduction length
  double lambda_sigma, lambda_tau;
  double e_u; // derived
};

struct Bracket_Geometry {
  int32_t Sides_Mode; // BRACKET_SIDES_*
  double System_Offset;
  Bracket_Column_Part Column;
  Bracket_Side Side[BRACKET_SIDE_COUNT]; // right, left
  int32_t Check_Bolt_Spacing;            // 0 none, 1 notes to check, 2 minima binding
  int32_t Local_Weld_Resistance;
  int32_t Web_Plate_Weld_Option; // the weld flag of the column-part check
  int32_t Local_Shear_Resistance;
  int32_t Fatigue_Concept;     // 0 "Schadenstoleranz"
  int32_t Fatigue_Consequence; // 0 "niedrig"
  int32_t Fatigue_Factor_From_Concept;
  double gamma_Mf;
  int32_t Mean_Stress;
  int32_t Derived_Common_Material;
  int32_t Derived_Input_Kind;
};

// One record per main combination of the design report.
struct Bracket_Combination_Result;

// Check groups of the result extremes.
enum {
  BRACKET_GROUP_CONNECTION = 0,
  BRACKET_GROUP_LOAD_INTRODUCTION = 1,
  BRACKET_GROUP_FATIGUE = 2,
  BRACKET_GROUP_COUNT = 3,
  BRACKET_FURTHER_EXTREMES = 4
};

// Governing values of the design report. The checks fill the group values
// (largest utilisation of each group and side, below -0.1 when a value
// could not be computed) and the failure flags; the final result derives
// the side, fatigue and governing values.
struct Bracket_Result_Extremes {
  double U_Group[BRACKET_GROUP_COUNT][BRACKET_SIDE_COUNT];
  double U_Right;
  double U_Left;
  double U_Fatigue;
  double Further[BRACKET_FURTHER_EXTREMES]; // values of the checks, not read by the reports
  double U_Governing;
  int32_t Failure[BRACKET_GROUP_COUNT][BRACKET_SIDE_COUNT];
  int32_t Any_Failure;
  int32_t Governing_Group; // 1 connection, 2 load introduction, 3 fatigue, 0 none
};

struct Bracket_Record {
  int32_t Rule_Edition; // 0 the 2005 rules
  Safety_Factor_Record Safety;
  int32_t Common_Material;
  Steel_Material_Record Material;
  int32_t Options[BRACKET_OPTION_COUNT];
  Bracket_Geometry Geometry;
  int32_t Main_Count;
  int32_t Input_Kind; // 0 bracket loads F and H, 1 node forces
  int32_t Reference_Axis;
  Bracket_Load_Combination *Main_Loads;
  int32_t Fatigue_Count;
  Bracket_Load_Combination *Fatigue_Loads;
  Output_Properties Output;
  int32_t Result_Count;
  Bracket_Combination_Result *Results;
  Bracket_Result_Extremes Extremes;
};

// Set by scenex for application number 181.
extern int Bracket_Product_Flag;

// The viewer's bracket for the whole run.
extern Bracket_Record Current_Bracket_Record;

// Initial state; the record's tables are freed and replaced, so a record
// is zeroed or initialised before the first call.
void Init_Bracket_Record(Bracket_Record *record);
void Reset_Bracket_Record(Bracket_Record *record);
// Frees the tables of the record (they become null and counts 0).
void Free_Bracket_Record(Bracket_Record *record);
void Init_Bracket_Geometry(Bracket_Geometry *geometry);
void Reset_Bracket_Geometry(Bracket_Geometry *geometry);
void Init_Bracket_Column_Part(Bracket_Column_Part *column);
void Init_Bracket_Side_Profile_Part(Bracket_Side *side);
// Re-derivation after reading: rule edition, factors, common material.
void Derive_Bracket_Data(Bracket_Record *record);
void Copy_Bracket_Geometry(const Bracket_Geometry *source, Bracket_Geometry *destination);
void Copy_Bracket_Side(const Bracket_Side *source, Bracket_Side *destination);
void Copy_Bracket_Side_Data(const Bracket_Side *source, Bracket_Side *destination);
// table 0 the main table (at least 1 row), else the fatigue table (at
// least 2); rows zeroed, names a single blank.
void Alloc_Bracket_Load_Table(Bracket_Record *record, int count, int table);
void Copy_Bracket_Loads(const Bracket_Record *source, Bracket_Record *destination);

#endif
