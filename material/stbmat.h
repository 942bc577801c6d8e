// material/ (library material): the records every basic component computes
// with; it knows no joint.
//   stbmat, stbmat_set*, old_grades, concrete*, steel_grade_input,
//   grade_pickers            steel and concrete (this header)
//   plate, plate_input, safety   plates and the partial factors of the
//                            active annex set
//   bolt, bolt_values, bolt_lookup, bolt_resistance, bolt_print, bolt_input
//   weld, weld_strength, weld_throat, weld_check, weld_input
//   bolted_connection*, bolt_shear, bolt_bearing, bolt_tension, bolt_slip,
//   pin_*                    one fastener between two plates (a transient
//                            Bolted_Connection_Record: input check first,
//                            then each resistance), the whole connection
//   welded_connection*       the welded connection
//
// The steel material record and the steel grades of a member: the list of 48
// grades with their strength tables, the record with its design values,
// checks, copies, comparison, file block and printed forms, the grade
// predicates of the rules, and the concrete record of the same layout.
#ifndef MATERIAL_STBMAT_H
#define MATERIAL_STBMAT_H

#include <cstdint>
#include <cstdio>

enum {
  STEEL_GRADE_COUNT = 48,        // grades 0-47 of the list
  STEEL_GRADE_NAME_SIZE = 16,    // stored name with trailing blanks
  STEEL_MATERIAL_NAME_SIZE = 26, // 25 characters and the terminator
  STEEL_MATERIAL_VERSION = 3,    // version of the file block
  STEEL_GRADE_NEWER_COUNT = 26   // grades with newer-rules columns
};

// Material kinds.
enum {
  STEEL_KIND_LIST = 0,      // grade of the program's list
  STEEL_KIND_CATALOGUE = 1, // grade of the shared steel-grade catalogue
  STEEL_KIND_ALUMINIUM = 2  // alloy of the aluminium catalogue
};

// Material of a plate, profile, bolt or weld; also serves as the concrete
// record (class index in grade, f_ck in design_fy, E_cm in E).
struct Steel_Material_Record {
  int32_t grade;                       // index into the grade list (0-47)
  char name[STEEL_MATERIAL_NAME_SIZE]; // blank-padded to 25 characters
  int32_t user_defined;                // non-zero: band values are the user's
  double fy1;                          // N/mm², t <= 40 mm
  double fu1;
  double fy2; // N/mm², 40 < t <= 80 mm
  double fu2;
  double fy3; // N/mm², t > 80 mm
  double fu3;
  double E;                 // N/mm²
  double beta_w;            // correlation factor of fillet welds
  int32_t buckling_class_b; // aluminium: 1 class B, 0 class A
  int32_t rule_grade;       // grade whose rules apply
  int32_t kind;             // STEEL_KIND_*
  double design_fy;         // N/mm² for the current thickness
  double design_fu;         // N/mm²
  double G;                 // N/mm²
  double nu;                // Poisson's ratio
  double alpha_T;           // 10^-5 / K
};

// One grade of the list; names are blank-padded to 15 characters.
struct Steel_Grade_Entry {
  char name[STEEL_GRADE_NAME_SIZE];
  double fy_thin, fy_thick, fu_thin, fu_thick, beta_w;
  double new_fy_thin, new_fy_thick, new_fu_thin, new_fu_thick, new_beta_w;
  int32_t catalogue_id_2005; // -1 no catalogue grade
  int32_t catalogue_id_new;
};
extern const Steel_Grade_Entry Steel_Grade_Table[STEEL_GRADE_COUNT];

// Groups of consecutive grade indices.
enum {
  STEEL_GROUP_STRUCTURAL = 0,
  STEEL_GROUP_QUENCHED = 1,
  STEEL_GROUP_FLAT = 2,
  STEEL_GROUP_STAINLESS = 3,
  STEEL_GROUP_COUNT = 4
};
struct Steel_Grade_Group {
  int32_t first;
  int32_t count;
};
// Writable: the high-strength list mode moves the groups.
extern Steel_Grade_Group Steel_Grade_Groups[STEEL_GROUP_COUNT];
// The group of a grade (STEEL_GROUP_*), or -1 for a grade in no group.
int Get_Steel_Grade_Group(int32_t grade);

void Init_Steel_Material_Record(Steel_Material_Record *rec);
void Reset_Steel_Material_Record(Steel_Material_Record *rec);
int Calc_Steel_Material_Design_Values(Steel_Material_Record *rec, double t, FILE *doc, int messages,
                                      const char *prefix);
void Copy_Steel_Material_Record(const Steel_Material_Record *src, Steel_Material_Record *dst);
void Copy_Steel_Material_For_Thickness(const Steel_Material_Record *src, Steel_Material_Record *dst,
                                       double t);
int Compare_Steel_Material_Record(const Steel_Material_Record *a, const Steel_Material_Record *b);
int Write_Steel_Material_Record(FILE *file, const Steel_Material_Record *rec);
int Read_Steel_Material_Record(FILE *file, Steel_Material_Record *rec);

double Get_Steel_Grade_fy(int32_t user_defined, int32_t grade, double user_value, double t);
double Get_Steel_Grade_fu(int32_t user_defined, int32_t grade, double user_value, double t);
const char *Get_Steel_Grade_Name(int empty, int32_t grade);
int32_t Map_Steel_Grade_To_Catalogue_Id(int32_t grade);
int32_t Map_Aluminium_Grade_To_Catalogue_Id(int32_t position);

int Is_Grade_S235(int32_t grade);
int Is_Grade_S275(int32_t grade);
int Is_Grade_S355(int32_t grade);
int Is_Grade_S420(int32_t grade);
int Is_Grade_S460(int32_t grade);
int Is_Grade_Weathering_Steel(int32_t grade);
int Is_High_Strength_fy(double fy);

double Calc_Design_Strength(double f, double gamma);
double Calc_Shear_Design_Strength(double f, double gamma);

// Printed forms; flags bit 0x2 beta_w, 0x4 E, 0x80 alpha_T. index is the
// subscript suffix of the symbols ("r", "p", "b" or "").
void Print_Steel_Material_Record(const Steel_Material_Record *rec, FILE *doc, int flags,
                                 int with_values, const char *index);
void Print_Steel_Material_Line(const Steel_Material_Record *rec, FILE *doc, int flags,
                               int with_values, const char *index);
void Print_Steel_Material_Line_Checked(const Steel_Material_Record *rec, FILE *doc, int flags,
                                       int with_values, const char *index);

// Concrete record.
void Set_Concrete_From_Class(Steel_Material_Record *rec);
void Print_Concrete_Record(const Steel_Material_Record *rec, FILE *doc, int with_values);

// High-strength grade list mode (0 normal list), beside the groups.
extern int32_t Steel_Grade_List_Mode;
enum { STEEL_PICK_LIST_ROWS = 11, STEEL_PICK_LIST_WIDTH = 16 };
// Catalogue names of the plain, normalised and thermomechanically rolled
// grades with "---" between the three, filled by Init_Steel_Grade_Pick_List.
extern char Steel_Grade_Pick_List[STEEL_PICK_LIST_ROWS][STEEL_PICK_LIST_WIDTH];

// Sets the list mode (only with an EC3 annex version, else 0) and moves the
// groups; returns the first flat-product index.
int Set_Steel_Grade_List_Mode(int mode);
// Grade of the list for a catalogue id, -1 when none.
int32_t Map_Catalogue_Id_To_Steel_Grade(int32_t id);
// Position 0-96 of an aluminium catalogue id, -1 outside.
int32_t Map_Catalogue_Id_To_Aluminium_Grade(int32_t id);
// Fills the pick list on the first call only.
void Init_Steel_Grade_Pick_List(void);
int Is_Grade_S500(int32_t grade);
int Is_Grade_S550(int32_t grade);

#endif
