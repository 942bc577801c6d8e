// Application definitions of the environment's programs and the EN 1993
// rule groups that the current program applies.
#ifndef NAD_NAD_APP_H
#define NAD_NAD_APP_H

enum {
  APP_DEF_MAX = 300,
  APP_DEF_EUROCODES = 10,
  EC3_RULE_GROUP_COUNT = 11,
  EC2_RULE_GROUP_COUNT = 33
};

// Positions of the EN 1993 rule groups in the Eurocode-3 rule string.
enum {
  EC3_GROUP_PARTIAL_FACTORS = 0, // partial factors of structural steel
  EC3_GROUP_GAMMA_M2 = 1,        // the gamma_M2 row
  EC3_GROUP_NO_SITUATION = 2,    // factors without situation label, note on bolts
  EC3_GROUP_JOINTS = 3,          // partial factors of joints
  EC3_GROUP_ACCIDENTAL = 4,      // accidental design situation
  EC3_GROUP_LT_BUCKLING = 5,     // lateral-torsional buckling
  EC3_GROUP_PLATE_BUCKLING = 6,  // plate buckling
  EC3_GROUP_FATIGUE = 7,         // fatigue
  EC3_GROUP_CRANE_RUNWAYS = 8,   // crane runways
  EC3_GROUP_FIRE = 9,            // fire
  EC3_GROUP_BOW_IMPERFECTIONS = 10
};

// One program's definition file EXEC\<folder>\APP<nnnn>.DEF.
struct Application_Definition {
  char *name;                            // "#NAME" text or folder name, upper case
  char *service;                         // "#GROUP", else "#SERVICE", else "Bauteil"
  char *rule_strings[APP_DEF_EUROCODES]; // per Eurocode 0..9, or null
  int application_number;                // the four characters behind "APP"
  int has_rule_strings;                  // 1: "#NADS -1" with words, 0: a count
};

extern Application_Definition Application_Definitions[APP_DEF_MAX];
extern int Application_Definition_Count;
// Switches of the EN 1993 rule groups, set by Select_EC3_Rule_Groups.
extern int EC3_Rule_Groups[EC3_RULE_GROUP_COUNT];
// Positions of the EN 1992 rule string that the tables test by name (the
// other positions are the clause groups in their order).
enum {
  EC2_GROUP_PARTIAL_FACTORS = 0, // 2.4.2.4 (both parts), 5.10.9 of bridges
  EC2_GROUP_FURTHER_SITUATIONS = 1,
  EC2_GROUP_FIRE = 27,      // part EN 1992-1-2
  EC2_GROUP_BUILDINGS = 30, // building rules of EN 1992-1-1
  EC2_GROUP_BRIDGES = 31    // part EN 1992-2
};
// Switches of the EN 1992 rule groups, set by Select_EC2_Rule_Groups.
extern int EC2_Rule_Groups[EC2_RULE_GROUP_COUNT];
// Clause numbers of the newer EN 1993 edition when non-zero.
extern int EC3_New_Edition_Clauses;

// Reads all definition files once per run; later calls return at once.
void Scan_Application_Definitions(void);
// The current program's application number when it has a definition, else
// 0; selects its entry.
int Find_Application_Definition(void);
// 1 when rule position k of Eurocode e is used by the current program.
int Is_NAD_Rule_Used(int eurocode, int position);
// 1 when no definition is known or the known one lists rule strings.
int Get_Application_Rule_Flag(void);
// Sets EC3_Rule_Groups and the edition switch; returns the EN 1993 version
// variable.
int Select_EC3_Rule_Groups(void);
// Sets EC2_Rule_Groups from the program's rule string, or for a definition
// with a count only from its application number.
void Select_EC2_Rule_Groups(void);
// Frees the table and forgets the scan, the cached number and the edition
// switch, so that the next use scans again.
void Reset_Application_Definitions(void);

// ---- Current-definition state as a whole (display options) ----------------

// Eurocodes 0, 1, 2, 3, 5, 6 and 9: every rule of the component shown.
enum { NAD_ALL_EUROCODES_MASK = 623 };

struct NAD_Definition_State {
  int known;              // 1 when a definition is current
  int index;              // its entry in Application_Definitions
  int eurocode_mask;      // the Eurocodes shown (bit e for Eurocode e)
  int application_number; // cache of Find_Application_Definition
  int no_definition;      // 1 when no definition applies: all rules shown
};

void Get_NAD_Definition_State(NAD_Definition_State *state);
void Set_NAD_Definition_State(const NAD_Definition_State *state);
// Bit e set for each Eurocode e the definition has a rule string for; a
// definition with a count only shows all Eurocodes.
int Application_Eurocode_Mask(const Application_Definition *entry);

#endif
