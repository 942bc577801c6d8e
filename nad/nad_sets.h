// nad/ (library nad): national-annex parameter sets, over widgets.
//   nad_sets, nad_select, nad_catalogue   the sets, the active set, its sheet
//   nad_ec0 .. nad_ec9 (+ _values, _base, _records)   the records per Eurocode
//   nad_file, nad_user_file, nad_legacy   set files, user sets, old joint files
//   nad_app, nad_version, nad_standards   application definitions, editions
//   nad_sheet, nad_ecN_page   the editor pages and the frame they share
//   nad_tables, nad_ec0_tables, nad_ec2_tables, nad_output_entries,
//   nad_output_dispatch   the annex tables of the output list
//   nad_display_options   the display-options sheet
//
// Every check reads its factors from the active set. The built-in sets
// ("EC-Standardparameter", "Deutschland") are files of DATA\NAD written by
// tools/gen_nad at build time; user sets live in DRAM\NADS. A joint data
// file names its set in an ACTIV_NADNAME block (older files carry the values
// inline); an unknown name falls back to "Deutschland" and is never a path.
//
// National-annex sets: the catalogue of built-in and user sets, the active
// set with one parameter record per Eurocode, its activation, the selection
// sheet and the ACTIV_NADNAME block of the joint data file.
#ifndef NAD_NAD_SETS_H
#define NAD_NAD_SETS_H

#include <cstdio>

#include "nad/nad_ec0.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"

enum {
  NAD_NAME_SIZE = 28,     // 27 characters and the terminating zero
  NAD_LIST_MAX = 300,     // entries of the catalogue
  NAD_TITLE_SIZE = 64,    // title buffer of Get_NAD_Title
  NAD_CODE_STANDARD = 19, // "EC-Standardparameter"
  NAD_CODE_GERMANY = 18   // "Deutschland"
};

// Head of a set: code (-1 no set loaded, also the flag row), local flag
// (1 user set of DRAM\NADS), variant word (0 recommended values, else the
// rule variants of the German annex) and the set's name.
struct NAD_Header {
  int code;
  int local;
  int variant;
  char name[NAD_NAME_SIZE];
};

// One complete set: header and one record per Eurocode.
struct NAD_Set {
  NAD_Header header;
  NAD_EC0_Record ec0;
  NAD_EC1_Tables ec1;
  NAD_EC2_Record ec2;
  NAD_EC3_Record ec3;
  NAD_EC5_Record ec5;
  NAD_EC6_Record ec6;
  NAD_EC9_Record ec9;
};

// One entry of the catalogue: own heap copy of the name, the code and the
// number (0 for the two built-in sets, n for the user file <n>.NAD).
struct NAD_List_Entry {
  char *name;
  int code;
  int number;
};

struct NAD_List_Record {
  NAD_List_Entry entry[NAD_LIST_MAX];
  int count;
};

// Process-wide state.
extern NAD_Set Active_NAD_Set;
extern int WUSL_Definitions_Pending;
extern NAD_List_Record NAD_List;
extern char *Active_NAD_Name;
extern int Active_NAD_Code;

// Fills the set with the standard values of every record (header code 19,
// local flag 0, variant 0, name "EC-Standard"). The set's EN 1991 tables
// must be zeroed or valid. For the active set the wind and snow table
// definitions are read first while they are pending.
void Reset_NAD_Set_Standard(NAD_Set *set);

// Rebuilds the catalogue; the active name, or null when DRAM is missing.
const char *Build_NAD_List(void);
// Resets the active set and loads the file of the active name; 1 when read.
int Activate_NAD(void);
// Makes the named set active (null: "Deutschland"); a missing set takes
// "Deutschland" and warns.
int Set_Active_NAD(const char *name);
// The selection sheet "Nationale Anwendungsdokumente"; result of the
// following activation.
int Show_NAD_Selection_Sheet(void);
// Tool-bar action: the selection sheet.
int Choose_NAD(void);
// The warning sheet for a set that cannot be found; 1 when the user pressed
// its picture button, 0 for OK. Never shown in a refresh run (returns 0).
int Show_NAD_Warning_Sheet(const char *requested);

const char *Get_NAD_Name(void);
const char *Get_NAD_Title(void);
NAD_EC2_Record *Get_NAD_EC2_Record(void);
NAD_EC3_Record *Get_NAD_EC3_Record(void);
NAD_EC9_Record *Get_NAD_EC9_Record(void);
int Get_NAD_Variant(void);

// The ACTIV_NADNAME block of a joint data file.
int Read_ACTIV_NADNAME(FILE *file);
void Write_ACTIV_NADNAME(FILE *stream);
void Write_NAD_Block(FILE *stream);

void Init_NAD_Module(void);

// Back to the start state (no active name, no set loaded, empty catalogue);
// for tests.
void Reset_NAD_Module(void);

// ---- Shared first-use steps of the getters ----
// Trace switch of the component: when set, traces go to standard output.
extern int NAD_Trace_Switch;
// Without an active name: rebuilds the catalogue and activates "Deutschland".
void Choose_Default_NAD_Set(void);
// First use of every getter: scans the application definitions, chooses the
// default set, and with need_record fills a set not loaded yet with the
// standard values.
void Ensure_Active_NAD(int need_record);

#endif
