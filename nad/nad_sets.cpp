// National-annex sets: the catalogue, the active set and its getters, and
// the ACTIV_NADNAME block of the joint data file.
#include "nad/nad_sets.h"

#include <cstdio>
#include <cstring>

#include "nad/nad_app.h"
#include "nad/nad_file.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zeksave.h"
#include "zeklib/zektext.h"

// Keeps one active set in process-wide state, next to a catalogue of set names. Activation runs
// from a name to a catalogue entry to a file: Build_NAD_List fills the catalogue, Activate_NAD
// looks the active name up in it, resets the set to standard values and then loads the file. A
// name the catalogue lacks is replaced by Deutschland. The getters go through Ensure_Active_NAD,
// so the first read can set off this whole path. Activate_NAD only searches the catalogue, so it
// has to be built beforehand.
NAD_Set Active_NAD_Set = {{-1, -1, -1, ""}, {}, {}, {}, {}, {}, {}, {}};
int WUSL_Definitions_Pending = 1;
NAD_List_Record NAD_List = {};
char *Active_NAD_Name = nullptr;
int Active_NAD_Code = 0;
int NAD_Trace_Switch = 0;

static char NAD_Title[NAD_TITLE_SIZE];

static const char NAME_STANDARD[] = "EC-Standardparameter";
static const char NAME_GERMANY[] = "Deutschland";
static const char NAME_LOCAL[] = "lokale Definitionen";

static char *Copy_Name(const char *name) {
  return Alloc_String_Copy_N(name, static_cast<int>(std::strlen(name)));
}

// Replaces the active name by a copy of name (null: no active name).
static void Set_Active_Name(const char *name) {
  // The old name is freed before the new one is copied, so name must not point into
  // Active_NAD_Name.
  Free_If_Set(Active_NAD_Name);
  Active_NAD_Name = name ? Copy_Name(name) : nullptr;
}

void Reset_NAD_Set_Standard(NAD_Set *set) {
  if (!set) return;
  if (set == &Active_NAD_Set) {
    // The address tells the active set apart; filling another set leaves the pending flag as it
    // is.
    if (WUSL_Definitions_Pending) Read_WUSL_Table_Definitions(&set->ec1);
    WUSL_Definitions_Pending = 0;
  }
  set->header.code = NAD_CODE_STANDARD;
  set->header.local = 0;
  set->header.variant = 0;
  std::snprintf(set->header.name, sizeof set->header.name, "%s", "EC-Standard");
  Init_NAD_EC0_Standard(&set->ec0);
  Init_NAD_EC1_Standard(&set->ec1);
  Init_NAD_EC2_Standard(&set->ec2);
  Init_NAD_EC3_Standard(&set->ec3);
  Init_NAD_EC5_Standard(&set->ec5);
  Init_NAD_EC6_Standard(&set->ec6);
  Init_NAD_EC9_Standard(&set->ec9);
}

static void Append_NAD_Entry(const char *name, int code, int number) {
  if (NAD_List.count >= NAD_LIST_MAX) return;
  // The copy is made before the count grows, so a failed copy leaves no entry without a name.
  char *copy = Copy_Name(name);
  if (!copy) return;
  NAD_List_Entry *e = &NAD_List.entry[NAD_List.count++];
  e->name = copy;
  e->code = code;
  e->number = number;
}

const char *Build_NAD_List(void) {
  Safeguard_Proper_Version();
  if (NAD_List.count == 0) {
    Append_NAD_Entry(NAME_STANDARD, NAD_CODE_STANDARD, 0);
    Append_NAD_Entry(NAME_GERMANY, NAD_CODE_GERMANY, 0);
  } else {
    // Entries 0 and 1 are the built-in sets and survive a rebuild; user sets from index 2 on are
    // freed and read from their files again.
    for (int i = 2; i < NAD_List.count; i++) {
      Free_If_Set(NAD_List.entry[i].name);
      NAD_List.entry[i].name = nullptr;
    }
    if (NAD_List.count > 2) NAD_List.count = 2;
  }
  const char *dram = ZekGetEnv("DRAM");
  // This return comes before the default name is chosen, so Active_NAD_Name can still be null
  // afterwards.
  if (!dram) return nullptr;
  // User sets are numbered without gaps; the first missing number ends them.
  for (int n = 1; NAD_List.count < NAD_LIST_MAX; n++) {
    char path[1024];
    std::snprintf(path, sizeof path, "%s\\NADS\\%d.NAD", dram, n);
    // With 1.NAD, 2.NAD and 4.NAD present, only 1 and 2 are entered.
    FILE *file = Open_Zek_Input_File(path, "r");
    if (!file) break;
    char line[201];
    int code = 0;
    char name[100];
    name[0] = '\0';
    // The first line is skipped. When no code can be read, the file is still entered, with code 0
    // and an empty name.
    if (std::fgets(line, sizeof line, file) && std::fscanf(file, " %d", &code) == 1)
      Read_Guillemet_Text(file, name);
    Append_NAD_Entry(name, code, n);
    std::fclose(file);
  }
  if (!Active_NAD_Name) Set_Active_Name(NAME_GERMANY);
  return Active_NAD_Name;
}

int Activate_NAD(void) {
  int index = -1;
  if (Active_NAD_Name)
    for (int i = 0; i < NAD_List.count; i++)
      if (NAD_List.entry[i].name && std::strcmp(NAD_List.entry[i].name, Active_NAD_Name) == 0) {
        // Of several entries with the same name, the first one wins.
        index = i;
        break;
      }
  int number = 0;
  const char *file_name = NAME_GERMANY;
  if (index >= 0) {
    Active_NAD_Code = NAD_List.entry[index].code;
    number = NAD_List.entry[index].number;
    // Number 0 marks a built-in set, so the index picks the file name: 0 gives Standard, 1 gives
    // Deutschland.
    if (number <= 0) file_name = index == 0 ? "Standard" : NAME_GERMANY;
  } else {
    // An unknown name is never turned into a file name: the default set
    // takes its place.
    if (NAD_Trace_Switch && Active_NAD_Name)
      printf("Can't find %s, taking Deutschland instead\n", Active_NAD_Name);
    Set_Active_Name(NAME_GERMANY);
    Active_NAD_Code = NAD_List.count > 1 ? NAD_List.entry[1].code : NAD_CODE_GERMANY;
    number = NAD_List.count > 1 ? NAD_List.entry[1].number : 0;
  }
  // The reset replaces the values of the previous set, so the load starts from the standard ones.
  Reset_NAD_Set_Standard(&Active_NAD_Set);
  return Load_NAD_File(number, file_name, &Active_NAD_Set);
}

int Set_Active_NAD(const char *name) {
  // The caller may pass the active name itself, which is freed below.
  char requested[128];
  // The copy also covers a name taken from NAD_List, whose user entries Build_NAD_List frees.
  if (name) std::snprintf(requested, sizeof requested, "%s", name);
  Build_NAD_List();
  Set_Active_Name(nullptr);
  if (!name) {
    Set_Active_Name(NAME_GERMANY);
    return Activate_NAD();
  }
  const int local = std::strcmp(requested, NAME_LOCAL) == 0;
  Set_Active_Name(local ? NAME_GERMANY : requested);
  Activate_NAD();
  // Activate_NAD replaces a name it cannot find, so an unchanged name means the set was found. The
  // local name stands for Deutschland and brings no warning.
  if (local || (Active_NAD_Name && std::strcmp(Active_NAD_Name, requested) == 0)) return 0;
  if (Show_NAD_Warning_Sheet(requested)) return Show_NAD_Selection_Sheet();
  return 0;
}

int Choose_NAD(void) {
  return Show_NAD_Selection_Sheet();
}

void Choose_Default_NAD_Set(void) {
  if (Active_NAD_Name) return;
  Build_NAD_List();
  // Needed for the case without DRAM, where Build_NAD_List returns before it sets a name.
  Set_Active_Name(NAME_GERMANY);
  if (NAD_Trace_Switch) printf("\nSET: Preparing %s ...\n", Active_NAD_Name);
  Activate_NAD();
}

void Ensure_Active_NAD(int need_record) {
  Scan_Application_Definitions();
  Choose_Default_NAD_Set();
  // Build_NAD_List can set a name without activating it; the default choice then returns early and
  // the code is still -1.
  if (need_record && Active_NAD_Set.header.code < 0) Reset_NAD_Set_Standard(&Active_NAD_Set);
}

const char *Get_NAD_Name(void) {
  Ensure_Active_NAD(0);
  return Active_NAD_Name;
}

const char *Get_NAD_Title(void) {
  Ensure_Active_NAD(0);
  const char *name = Active_NAD_Name ? Active_NAD_Name : NAME_GERMANY;
  if (std::strcmp(name, NAME_GERMANY) == 0 || std::strcmp(name, NAME_STANDARD) == 0)
    std::snprintf(NAD_Title, sizeof NAD_Title, "%s", name);
  else
    std::snprintf(NAD_Title, sizeof NAD_Title, "%s (benutzerdefiniert)", name);
  return NAD_Title;
}

NAD_EC2_Record *Get_NAD_EC2_Record(void) {
  Ensure_Active_NAD(1);
  return &Active_NAD_Set.ec2;
}

NAD_EC3_Record *Get_NAD_EC3_Record(void) {
  Ensure_Active_NAD(1);
  return &Active_NAD_Set.ec3;
}

NAD_EC9_Record *Get_NAD_EC9_Record(void) {
  Ensure_Active_NAD(1);
  return &Active_NAD_Set.ec9;
}

int Get_NAD_Variant(void) {
  Ensure_Active_NAD(1);
  return Active_NAD_Set.header.variant;
}

int Read_ACTIV_NADNAME(FILE *file) {
  if (file && Find_Key_Line("ACTIV_NADNAME", file, nullptr)) {
    char name[100];
    if (Read_Guillemet_Text(file, name) > 0) return Set_Active_NAD(name);
  }
  Build_NAD_List();
  Set_Active_Name(NAME_GERMANY);
  return Activate_NAD();
}

void Write_ACTIV_NADNAME(FILE *stream) {
  if (!stream) return;
  Choose_Default_NAD_Set();
  std::fprintf(stream, "\n\nACTIV_NADNAME\n");
  std::fprintf(stream, "«%s»\n", Active_NAD_Name ? Active_NAD_Name : NAME_GERMANY);
}

void Write_NAD_Block(FILE *stream) {
  Write_ACTIV_NADNAME(stream);
}

void Init_NAD_Module(void) {}

void Reset_NAD_Module(void) {
  for (int i = 0; i < NAD_List.count; i++) Free_If_Set(NAD_List.entry[i].name);
  // A count of 0 makes the next Build_NAD_List enter the built-in sets again.
  NAD_List = {};
  Set_Active_Name(nullptr);
  Active_NAD_Code = 0;
  Free_NAD_EC1_Tables(&Active_NAD_Set.ec1);
  Active_NAD_Set.header.code = -1;
  Active_NAD_Set.header.local = -1;
  Active_NAD_Set.header.variant = -1;
  Active_NAD_Set.header.name[0] = '\0';
  // The EC1 tables were freed above, so the next reset of the active set has to read the
  // definitions again.
  WUSL_Definitions_Pending = 1;
}
