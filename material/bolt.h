// The fastener record (bolts, rivets, injection bolts, pins, anchor bolts),
// the tables of standard sizes and strength classes, the filling of the
// dependent values with their admissibility checks and the data-file block.
// Lengths in mm, areas in mm², strengths in N/mm², forces in N.
#ifndef MATERIAL_BOLT_H
#define MATERIAL_BOLT_H

#include <cstdio>

#include "material/stbmat.h"

enum {
  BOLT_KIND_BOLT = 0,
  BOLT_KIND_RIVET = 1,
  BOLT_KIND_INJECTION = 2,
  BOLT_KIND_PIN = 3,
  BOLT_KIND_ANCHOR = 4,
  BOLT_SIZE_COUNT = 14,
  BOLT_CLASS_COUNT = 10,
  BOLT_RECORD_VERSION = 9
};

enum {
  BOLT_HOLE_NORMAL = 0,
  BOLT_HOLE_OVERSIZE = 1,
  BOLT_HOLE_SHORT_SLOT_ACROSS = 2,
  BOLT_HOLE_SHORT_SLOT_ALONG = 3,
  BOLT_HOLE_LONG_SLOT_ACROSS = 4,
  BOLT_HOLE_LONG_SLOT_ALONG = 5
};

struct Bolt_Record {
  int Kind;                 // 0 bolt, 1 rivet, 2 injection bolt, 3 pin, 4 anchor bolt
  int Size_Index;           // row of Bolt_Size_Tables (0-13)
  int Class_Index;          // row of Bolt_Class_Tables (0-9)
  int Hole_Type;            // 0 normal, 1 oversize, 2/3 short slot across/along, 4/5 long slot
  int Clearance_2mm;        // 1 = M12/M14 in a hole with 2 mm clearance
  double Hole_Allowance;    // oversize clearance or extra slot length (d_L = d + this)
  int Large_Key_Width;      // 1 = large key-width series (high-strength structural bolting)
  int Fitted;               // 1 = fitted bolt (shank d + 1, no clearance)
  int Friction_Grip;        // 1 = friction-grip connection with controlled preload
  int Countersunk;          // 1 = countersunk bolt or rivet
  int Threaded_Hole;        // 1 = screws into a threaded hole (always for anchor bolts)
  double t_ks;              // countersink depth of the head
  double t_ms;              // countersink depth of the nut
  double d_m;               // mean head diameter of countersunk bolts
  double Engagement_Length; // thread engagement; embedment depth of an anchor bolt
  int Anchor_Plate;         // anchor bolt: 1 = with anchor plate or head stud
  int Suitability_Tests;    // anchor bolt of ribbed bar or threaded rod: 1 = tested
  double d_h;               // diameter of the anchor plate or head
  double t_h;               // thickness of the anchor plate or head
  int Material_Index;       // rivet/pin/anchor material, 2 = embedded steel material
  int Replaceable;          // pin: 1 = replaceable
  Steel_Material_Record Material; // material of rivets, pins and anchor bolts
  double d0;                      // hole diameter of a rivet or pin
  double Pin_Diameter;            // diameter d of a pin
  double f_b_resin;               // strength of the injection resin
  double F_pC_Given;              // preload given by the user (N); 0 = full preload
  int Own_Strengths;              // 1 = f_yb and f_ub are the user's
  double f_yb;
  double f_ub;
  double Elongation;     // elongation at fracture of the bolt material
  int Non_Standard_Size; // 1 = d is the user's, not a table size
  double d;              // shank diameter
  double Delta_d;        // nominal hole clearance (d0 = d + Delta_d)
  double A;              // gross shank area
  double A_s;            // tensile stress area
  double s;              // key width of head or nut
  double e;              // width across corners
  double t_p;            // washer thickness
  double d_p;            // washer diameter
  double t_k;            // head height
  double t_m;            // nut height
  int Washers;           // 1 = washer on one side, 2 = both sides
  int Matched_Class;     // class index matching the values
  int Matched_Size;      // size index matching the values
  int Preloaded;         // 1 = preloaded (derived)
};

// One row of the size table; A_s in cm², the large series from M12 upwards.
struct Bolt_Size_Row {
  double d;
  double Delta_d;
  double Oversize_Delta_d;
  double Short_Slot;
  double Long_Slot;
  double A_s_cm2;
  double s, e, t_p, d_p, t_k, t_m;
  double Large_s, Large_e, Large_t_p, Large_d_p, Large_t_k, Large_t_m;
};

// One row of the strength-class table; elongation < 0 = not tabulated.
struct Bolt_Class_Row {
  double Value;       // 4.6 ... 10.9, 50, 70, 80
  const char *Format; // "%.1lf" or "%.0lf"
  double f_yb;
  double f_ub;
  double Elongation;
};

// Material of rivets, pins and reinforcing-steel anchor bolts.
struct Fastener_Material_Row {
  const char *Name;
  double f_y;
  double f_u;
  double Elongation; // anchor steel only, 0 elsewhere
};

extern const Bolt_Size_Row Bolt_Size_Tables[BOLT_SIZE_COUNT];
extern const Bolt_Class_Row Bolt_Class_Tables[BOLT_CLASS_COUNT];
extern const Fastener_Material_Row Rivet_Material_Table[2];
extern const Fastener_Material_Row Pin_Material_Table[2];
extern const Fastener_Material_Row Anchor_Steel_Table[2];

int Init_Bolt_Record(Bolt_Record *record);
void Set_Bolt_Record_Defaults(Bolt_Record *record);
int Copy_Bolt_Record(const Bolt_Record *source, Bolt_Record *destination);
int Compare_Bolt_Record(const Bolt_Record *a, const Bolt_Record *b);
int Write_Bolt_Record(FILE *file, const Bolt_Record *record);
int Read_Bolt_Record(FILE *file, Bolt_Record *record);

const char *Get_Bolt_Class_Text(int class_index);
const char *Get_Bolt_Size_Text(int size_index);
const char *Get_Rivet_Material_Name(int material_index);
const char *Get_Pin_Material_Name(int material_index);
const char *Get_Anchor_Steel_Name(int material_index);
double Get_Bolt_Diameter(int size_index, double own_diameter, int plus_one);

// Fills the dependent values from the tables, normalises the options and
// reports inadmissible combinations; 1 when something was refused.
int Calc_Bolt_Record_Values(Bolt_Record *record, FILE *document, int show_messages);
int Calc_Pin_Record_Values(Bolt_Record *record, FILE *document, int show_messages);
double Get_Steel_Elongation(int own_values, int grade_index, int structural);

// Single lookups in the class and size tables; each returns the user value
// for an index outside its table.
double Get_Bolt_Class_fyb(int class_index, double user_value);
double Get_Bolt_Class_fub(int class_index, double user_value);
// Elongation at fracture in percent; stainless classes from d and length L.
double Get_Bolt_Class_Elongation(int class_index, double d, double L, double user_value);
double Get_Bolt_Hole_Clearance(int size_index, double user_value, int fitted, int clearance_2mm,
                               int oversize);
double Get_Bolt_Shank_Area(int size_index, double user_value, int plus_one);
double Get_Bolt_Stress_Area(int size_index, double user_value); // mm²
double Get_Bolt_Key_Width(int size_index, double user_value, int large_key_width);
double Get_Bolt_Corner_Size(int size_index, double user_value, int large_key_width);
double Get_Bolt_Washer_Thickness(int size_index, double user_value, int large_key_width);
double Get_Bolt_Washer_Diameter(int size_index, double user_value, int large_key_width);
double Get_Bolt_Head_Height(int size_index, double user_value, int large_key_width);
double Get_Bolt_Nut_Height(int size_index, double user_value, int large_key_width);
// Minimum pitches 2.2 d0 and 2.4 d0 and the distance 1.2 d0.
double Calc_Min_Pitch_p1(const Bolt_Record *bolt);
double Calc_Min_Pitch_p2(const Bolt_Record *bolt);
double Calc_Min_Distance_1_2_d0(const Bolt_Record *bolt);

#endif
