// The check of one bolted connection by the categories of EN 1993-1-8:
// shear categories A, B and C, tension categories D and E, the concrete of
// anchor bolts, the interaction of shear and tension, block tearing, angles
// connected by one leg and thread engagement, with the largest utilisation
// and the overall verdict. A pin goes to the pin check whole.
#ifndef MATERIAL_BOLTED_CONNECTION_CHECK_H
#define MATERIAL_BOLTED_CONNECTION_CHECK_H

#include <cstdio>

struct Bolted_Connection_Record;

// Result flags of the check (the pin check adds bits of its own).
enum {
  BOLT_CHECK_FAILED = 0x1,         // input, a resistance, a condition or an angle
  BOLT_CHECK_SHEAR_SIDE = 0x2,     // shear, slip, 2 mm clearance, net section, interaction
  BOLT_CHECK_TENSION_SIDE = 0x4,   // tension, net section, interaction
  BOLT_CHECK_BEARING = 0x100,      // plate bearing, resin bearing
  BOLT_CHECK_PIN_GEOMETRY = 0x200, // set by the pin check
  BOLT_CHECK_PUNCHING = 0x400,     // punching
  BOLT_CHECK_THREAD_ENGAGEMENT = 0x20000
};

// Verifies the connection in the record against its design forces (or
// with the record's design-load switch clear computes the resistances only)
// and leaves every resistance, the flags and U_max in the record. Prints
// into the document (null: nothing, same results) at the detail level: 0
// or less one line per check, 1 the formulas, above 1 the derivation.
// Returns 1 when a failure was found (flag 0x1), else 0.
int Check_Bolted_Connection(Bolted_Connection_Record *record, FILE *document, int detail);

// ---- The blocks of the check, shared by its source files ----

// One run of the check.
struct Bolted_Check_Run {
  Bolted_Connection_Record *record;
  FILE *document;
  int detail;
  int verify; // compare with the design forces
};

// Styles of a check's title.
enum {
  BOLT_TITLE_IN_BLOCK,    // a check inside a category block
  BOLT_TITLE_STAND_ALONE, // a check of its own
  BOLT_TITLE_TWO_STEPS    // a condition after the block, two indent steps
};

// Symbols of a check's lines and the flags a failure sets.
struct Bolted_Check_Line {
  const char *E_symbol;       // design value
  const char *R_symbol;       // resistance
  const char *failure_symbol; // symbol of the failure line
  int flags;
};

// Prints the title of a check, and at detail 1 and above the subtitle line
// under it; returns the indent to restore afterwards.
double Begin_Bolted_Check(const Bolted_Check_Run *run, int style, const char *title,
                          const char *suffix, const char *subtitle = nullptr);
// Prints a category heading (detail above 1) and indents the block under it.
double Begin_Bolted_Category(const Bolted_Check_Run *run, const char *heading);
void End_Bolted_Check(const Bolted_Check_Run *run, double indent);
// Raises U_max to U unless a failure has set it to -1.
void Raise_Bolted_U_Max(Bolted_Connection_Record *record, double U);
// The line of a check with design value E and resistance R (N); failed is
// the failure of the resistance. angle: the angle check's tolerance, where
// U above 1.001 is a failure.
void Print_Bolted_Check_Line(const Bolted_Check_Run *run, const Bolted_Check_Line &line, int failed,
                             double E, const char *E_suffix, double R, int angle);

// Shear categories, the 2 mm clearance condition and the injection resin.
void Check_Bolted_Shear_Categories(const Bolted_Check_Run *run);
void Check_Bolted_2mm_Clearance(const Bolted_Check_Run *run);
void Check_Bolted_Resin_Bearing(const Bolted_Check_Run *run);
// Tension categories, concrete of anchor bolts, interactions, group checks.
void Check_Bolted_Tension_Categories(const Bolted_Check_Run *run);
void Check_Bolted_Pry_Out(const Bolted_Check_Run *run);
void Check_Bolted_Concrete_Cone(const Bolted_Check_Run *run);
void Check_Bolted_Interaction(const Bolted_Check_Run *run);
void Check_Bolted_Concrete_Interaction(const Bolted_Check_Run *run);
void Check_Bolted_Block_Tearing(const Bolted_Check_Run *run);
void Check_Bolted_Angle(const Bolted_Check_Run *run);
void Check_Bolted_Thread_Engagement(const Bolted_Check_Run *run);

#endif
