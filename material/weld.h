// The weld record of a joint with its filler metal, its file block, its
// checks against the connected plates and its printed description, and the
// design strengths of welds between two plates.
#ifndef MATERIAL_WELD_H
#define MATERIAL_WELD_H

#include <cstdint>
#include <cstdio>

struct Plate_Record;

enum {
  WELD_FILLET = 0, // "Kehlnaht"
  WELD_SLOT = 1,   // "Schlitznaht"
  WELD_BUTT = 2,   // "Stumpfnaht"
  WELD_PLUG = 3    // "Lochschweißung"
};

enum { WELD_BLOCK_VERSION = 3, FILLER_METAL_COUNT = 4 };

struct Weld_Record {
  int32_t type;             // WELD_FILLET .. WELD_PLUG
  double a;                 // throat (plug: plug thickness), mm
  double e;                 // penetration depth of a fillet weld, mm
  double l_w;               // weld length, mm
  double opening_angle;     // degrees; below 0.1 an in-line butt joint
  double d;                 // slot width or hole diameter, mm
  double l;                 // slot or hole length, mm
  int32_t full_penetration; // butt weld fully penetrated
  int32_t full_length;      // fillet weld over the full length
  int32_t high_strength_filler;
  int32_t filler_metal_index; // row of Filler_Metal_Table
  int32_t user_filler_strength;
  double fu_FM; // tensile strength of the filler metal, N/mm²
};

struct Filler_Metal_Row {
  char name[4];
  double fu_FM;  // N/mm²
  double beta_w; // correlation factor with high-strength plates
};

extern const Filler_Metal_Row Filler_Metal_Table[FILLER_METAL_COUNT];

void Init_Weld_Record(Weld_Record *weld);
int Init_Weld_Record_Preset(Weld_Record *weld);
void Copy_Weld_Record(const Weld_Record *source, Weld_Record *target);
// 1 equal (integers exactly, reals within 0.01), 0 different or missing.
int Compare_Weld_Record(const Weld_Record *a, const Weld_Record *b);
// 0 success, 1 missing file or record, failed write, refused version or short read.
int Write_Weld_Record(FILE *file, const Weld_Record *weld);
int Read_Weld_Record(FILE *file, Weld_Record *weld);

// t1, t2 in mm (0 = not given); mode 0 both sides, 1/2 one side. 1 on an error.
int Check_Weld_Record(Weld_Record *weld, double t1, double t2, int mode, int hollow, FILE *document,
                      int message_box, const char *prefix, int print_all);
double Calc_Weld_Effective_Length(const Weld_Record *weld, FILE *document);
// 1 when the weld is statically not effective.
int Check_Weld_Effective_Length(int weld_type, int full_penetration, double a, double l_eff,
                                FILE *document, const char *prefix, int print_all);

void Print_Weld_Record(const Weld_Record *weld, int side, int no_penetration_line,
                       int high_strength_plates, FILE *document, int print_tensile_strength,
                       int filter);
void Print_Weld_Record_Filtered(const Weld_Record *weld, int side, int no_penetration_line,
                                int high_strength_plates, FILE *document,
                                int print_tensile_strength, int filter);
// 1 when Print_Weld_Record_Filtered prints the weld with this filter (1 fillet
// welds only, 2 and 3 fillet and butt welds, any other value every weld).
int Weld_Record_Passes_Filter(const Weld_Record *weld, int filter);

// Filler metals: name without trailing blanks (static, empty outside 0..3)
// and the tensile strength of the table or the user value.
const char *Get_Filler_Metal_Name(int index);
// The line "Schweißzusatzwerkstoff bei hochfesten Blechen": with a user
// strength ": Zugfestigkeit f_u,FM = f_u_fm"; else the class name and, with
// values, the strength as well (also for a class outside the table, whose
// name is left out); then the line's end.
void Print_Filler_Metal_Line(FILE *document, int user_defined, int class_index, double f_u_fm,
                             int values);
double Get_Filler_Metal_fu(int user_value, int index, double user_fu);

// Component strengths in N/mm² of a weld between two plates; the weaker
// plate governs, a matched filler raises it for high-strength plates.
double Calc_Fillet_Weld_Strength_Cond1(const Plate_Record *plate1, const Plate_Record *plate2,
                                       double fu_FM, double gamma_M2, FILE *document, int level);
double Calc_Fillet_Weld_Shear_Strength(const Plate_Record *plate1, const Plate_Record *plate2,
                                       double fu_FM, double gamma_M2, FILE *document, int level);
double Calc_Butt_Weld_Strength(const Plate_Record *plate1, const Plate_Record *plate2, double fu_FM,
                               double gamma_M2, FILE *document, int level);

#endif
