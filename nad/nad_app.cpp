// Application definitions of the environment's programs and the EN 1993
// rule groups that the current program applies.
#include "nad/nad_app.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "nad/nad_sheet.h"
#include "nad/nad_version.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"
#include "zeklib/zektext.h"

// Collects the programs' definition files below the EXEC folder into a table, finds the entry of
// the running program and derives from it which EN 1993 and EN 1992 rule groups apply. The scan
// fills the table once and then looks up the current number; the result is cached and shared by
// the rule queries. The selection functions first try the switches for the Eurocode and fall back
// on fixed lists per program number. Until a definition has been found, the rule queries answer
// that everything applies, so the scan should come before them. A reset frees the table and
// permits a new scan.
static const char Source[] = __FILE__;

// APP_WORD_SIZE is tied to the width in the "%255s" format below: 255 characters plus the
// terminating zero. Change both together.
enum { APP_PATH_SIZE = 1024, APP_WORD_SIZE = 256, EC2_EUROCODE = 2, EC3_EUROCODE = 3 };

// Only the first Application_Definition_Count entries are valid. Each owns its name, service and
// rule strings, which are released by Reset_Application_Definitions.
Application_Definition Application_Definitions[APP_DEF_MAX];
int Application_Definition_Count = 0;
int EC3_Rule_Groups[EC3_RULE_GROUP_COUNT];
int EC2_Rule_Groups[EC2_RULE_GROUP_COUNT];
int EC3_New_Edition_Clauses = 0;

static int Definitions_Scanned = 0;
// -1 not yet looked up, 0 the program has no definition.
static int Current_Application_Number = -1;
// Belongs together with Current_Definition_Index: the index means something only while this is 1,
// since 0 is also the index of the first entry.
static int Definition_Known = 0;
static int Current_Definition_Index = 0;

// The caller owns the copy and frees it with Zek_Free. The result is null when no memory was
// available, so entries can hold null texts.
static char *Copy_Text(const char *text) {
  size_t length = strlen(text);
  char *copy = static_cast<char *>(Zek_Malloc(Source, __LINE__, "app definition", length + 1));
  if (copy) memcpy(copy, text, length + 1);
  return copy;
}

static void Free_Definition(Application_Definition *entry) {
  if (entry->name) Zek_Free(Source, __LINE__, "app definition", entry->name);
  if (entry->service) Zek_Free(Source, __LINE__, "app definition", entry->service);
  for (int i = 0; i < APP_DEF_EUROCODES; i++)
    if (entry->rule_strings[i])
      Zek_Free(Source, __LINE__, "app definition", entry->rule_strings[i]);
  // Clearing the entry removes the freed pointers, so a second call on it would free nothing.
  memset(entry, 0, sizeof *entry);
}

// A rule word counts when it is longer than one character or exactly "1";
// any other single character means that the Eurocode is not used.
static int Rule_Word_Counts(const char *word) {
  return strlen(word) > 1 || strcmp(word, "1") == 0;
}

// Reads one definition file into the next entry; 1 when it was counted.
static int Read_Definition_File(const char *path, const char *folder, int number) {
  FILE *file = Open_Zek_Input_File(path, "r");
  if (!file) return 0;
  int count = 0;
  if (!Find_Key_Line("#NADS", file, &count) || count == 0) {
    fclose(file);
    return 0;
  }
  // The entry is filled in place but becomes visible only when the count is raised at the end. The
  // caller must have made sure that the table still has room.
  Application_Definition *entry = &Application_Definitions[Application_Definition_Count];
  memset(entry, 0, sizeof *entry);
  // A count of -1 announces rule words instead of a number. Word i belongs to Eurocode i,
  // beginning with 0; a missing word ends the loop and leaves the remaining strings null.
  if (count == -1) {
    char word[APP_WORD_SIZE];
    for (int i = 0; i < APP_DEF_EUROCODES; i++) {
      if (fscanf(file, "%255s", word) != 1) break;
      if (Rule_Word_Counts(word)) entry->rule_strings[i] = Copy_Text(word);
    }
    entry->has_rule_strings = 1;
  }
  char text[APP_WORD_SIZE];
  const char *name = folder;
  char name_text[APP_WORD_SIZE];
  if (Find_Key_Line("#NAME", file, nullptr) && Read_Framed_Token(file, name_text) > 0)
    name = name_text;
  const char *service = "Bauteil";
  // The service has three stages: the default "Bauteil", replaced by a #SERVICE text, which in
  // turn gives way to a #GROUP text. The pointer refers to the local buffers, which therefore have
  // to live until the texts are copied.
  if (Find_Key_Line("#SERVICE", file, nullptr) && Read_Framed_Token(file, text) > 0) service = text;
  char group_text[APP_WORD_SIZE];
  if (Find_Key_Line("#GROUP", file, nullptr) && Read_Framed_Token(file, group_text) > 0)
    service = group_text;
  entry->name = Copy_Text(name);
  entry->service = Copy_Text(service);
  entry->application_number = number;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // letters such as umlauts can have as plain char.
  if (entry->name)
    for (char *c = entry->name; *c; c++)
      *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
  Application_Definition_Count++;
  fclose(file);
  return 1;
}

// Scans EXEC\<folder>\APP*.DEF of one program folder.
static void Scan_Program_Folder(const char *exec, const char *folder) {
  char pattern[APP_PATH_SIZE];
  snprintf(pattern, sizeof pattern, "%s\\%s\\APP*.DEF", exec, folder);
  DOS_Find_Record found;
  int more = DOSFindFirstFile(pattern, &found);
  // The limit is tested before every file, which protects the write into the next table entry.
  // Definitions beyond APP_DEF_MAX are left out without a message.
  while (more && Application_Definition_Count < APP_DEF_MAX) {
    int number = 0;
    // Skips the three letters "APP" and reads up to four digits, so APP0150.DEF gives 150. Names
    // without a number are ignored, as is 0, which stands for no program in the lookup.
    if (sscanf(found.name + 3, "%4d", &number) == 1 && number > 0) {
      char path[APP_PATH_SIZE];
      snprintf(path, sizeof path, "%s\\%s\\%s", exec, folder, found.name);
      Read_Definition_File(path, folder, number);
    }
    more = DOSFindNext(&found);
  }
  DOSFindClose(&found);
}

// Without EXEC nothing is marked as scanned, so a later call tries again. After a completed scan
// further calls return at once until the reset.
void Scan_Application_Definitions(void) {
  if (Definitions_Scanned) return;
  const char *exec = ZekGetEnv("EXEC");
  if (!exec) return;
  char pattern[APP_PATH_SIZE];
  snprintf(pattern, sizeof pattern, "%s\\*.*", exec);
  DOS_Find_Record folder;
  int more = DOSFindFirstDirectory(pattern, &folder);
  while (more) {
    if (folder.is_directory) Scan_Program_Folder(exec, folder.name);
    more = DOSFindNext(&folder);
  }
  DOSFindClose(&folder);
  // A lookup made before the scan may have cached 0 against the empty table; going back to -1
  // forces a new search in the filled one.
  Current_Application_Number = -1;
  Find_Application_Definition();
  Definitions_Scanned = 1;
}

// Returns the cached number, or searches once and caches the outcome, a failure included. If two
// definitions carry the same number, the one scanned first is used.
int Find_Application_Definition(void) {
  if (Current_Application_Number >= 0) return Current_Application_Number;
  int number = CurOb_Application_Number();
  if (number != 0) {
    for (int i = 0; i < Application_Definition_Count; i++) {
      if (Application_Definitions[i].application_number != number) continue;
      Current_Definition_Index = i;
      Definition_Known = 1;
      Current_Application_Number = number;
      return number;
    }
  }
  Definition_Known = 0;
  Current_Definition_Index = 0;
  Current_Application_Number = 0;
  return 0;
}

// Answers 1 when there is nothing to restrict the rules: no definition, a Eurocode out of range or
// no string for it. Otherwise the character at the position decides, and positions beyond the end
// are off. With "101", position 0 gives 1, position 1 gives 0 and position 3 gives 0.
int Is_NAD_Rule_Used(int eurocode, int position) {
  if (!Definition_Known) return 1;
  if (eurocode < 0 || eurocode >= APP_DEF_EUROCODES) return 1;
  const char *rules = Application_Definitions[Current_Definition_Index].rule_strings[eurocode];
  if (!rules) return 1;
  if (position < 0 || position >= static_cast<int>(strlen(rules))) return 0;
  return rules[position] != '0';
}

// Gives 0 only for a known definition without rule words; an unknown program counts as having
// them.
int Get_Application_Rule_Flag(void) {
  if (!Definition_Known) return 1;
  return Application_Definitions[Current_Definition_Index].has_rule_strings ? 1 : 0;
}

// Rule groups of the programs whose definition gives only a count.
static void Select_Groups_By_Number(int number) {
  static const int groups_34[] = {4, 0, -1};
  static const int groups_150[] = {3, 2, 1, 0, -1};
  static const int groups_151[] = {5, 4, 1, 0, -1};
  static const int groups_152[] = {2, 1, 0, -1};
  static const int groups_154[] = {6, 2, 1, 0, -1};
  const int *groups = nullptr;
  switch (number) {
  case 34:
  case 242:
    groups = groups_34;
    break;
  case 150:
    groups = groups_150;
    break;
  case 151:
    groups = groups_151;
    break;
  case 152:
  case 153:
    groups = groups_152;
    break;
  case 154:
    groups = groups_154;
    break;
  default:
    return;
  }
  for (; *groups >= 0; groups++) EC3_Rule_Groups[*groups] = 1;
}

// The program number is consulted only when the switches yield nothing. The edition flag follows
// versions 0 and 1; any other version leaves it unchanged and is still returned to the caller.
int Select_EC3_Rule_Groups(void) {
  if (!Select_NAD_Rule_Switches(EC3_EUROCODE, EC3_Rule_Groups, EC3_RULE_GROUP_COUNT))
    Select_Groups_By_Number(Find_Application_Definition());
  int version = Get_NAD_Version_Env(EC3_EUROCODE);
  if (version == 0)
    EC3_New_Edition_Clauses = 0;
  else if (version == 1)
    EC3_New_Edition_Clauses = 1;
  return version;
}

// EN 1992 rule groups of the programs whose definition gives only a count,
// beside 0, 2 and 30 that every such program applies.
static void Select_EC2_Groups_By_Number(int number) {
  static const int groups_32[] = {1,  3,  4,  6,  7,  10, 14, 16, 17, 18,
                                  19, 20, 21, 22, 23, 24, 27, 29, -1};
  static const int groups_33[] = {1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, -1};
  static const int groups_50[] = {1,  3,  4,  5,  10, 11, 12, 13, 14, 15, 16,
                                  17, 18, 21, 24, 25, 26, 27, 28, 29, 31, -1};
  static const int groups_56[] = {1, 3, 4, 10, 14, 18, 24, 26, -1};
  static const int groups_58[] = {3, 4, 6, 10, 14, 18, 21, 24, -1};
  static const int groups_94[] = {1, 3, 4, 8, 18, 25, 26, -1};
  static const int groups_103[] = {1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, -1};
  static const int groups_104[] = {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, -1};
  static const int groups_105[] = {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, -1};
  static const int groups_114[] = {1, 3, 10, 11, 17, 18, 21, 24, 31, -1};
  static const int groups_115[] = {1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31, -1};
  static const int groups_121[] = {1, 3, 4, 10, 14, 17, 18, 21, 24, -1};
  static const int groups_220[] = {1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, -1};
  static const int groups_242[] = {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, -1};
  const int *groups = nullptr;
  switch (number) {
  case 32:
    groups = groups_32;
    break;
  case 33:
  case 84:
    groups = groups_33;
    break;
  case 50:
  case 54:
    groups = groups_50;
    break;
  case 56:
    groups = groups_56;
    break;
  case 58:
    groups = groups_58;
    break;
  case 94:
    groups = groups_94;
    break;
  case 103:
    groups = groups_103;
    break;
  case 104:
    groups = groups_104;
    break;
  case 105:
    groups = groups_105;
    break;
  case 114:
    groups = groups_114;
    break;
  case 115:
    groups = groups_115;
    break;
  case 121:
    groups = groups_121;
    break;
  case 220:
    groups = groups_220;
    break;
  case 242:
    groups = groups_242;
    break;
  default:
    return;
  }
  // Adds to the basic groups that the caller has already set. The building group can be taken out
  // again only after that, so this function has to run last in the selection.
  for (; *groups >= 0; groups++) EC2_Rule_Groups[*groups] = 1;
  // The bridge programs apply no building rules.
  if (number == 114 || number == 115) EC2_Rule_Groups[EC2_GROUP_BUILDINGS] = 0;
}

void Select_EC2_Rule_Groups(void) {
  if (Select_NAD_Rule_Switches(EC2_EUROCODE, EC2_Rule_Groups, EC2_RULE_GROUP_COUNT)) {
    // Switches that name neither buildings nor bridges would leave the kind of structure open, so
    // the program number settles it: 114 and 115 get the bridge group, any other number, 0
    // included, the building group.
    if (!EC2_Rule_Groups[EC2_GROUP_BUILDINGS] && !EC2_Rule_Groups[EC2_GROUP_BRIDGES]) {
      const int number = Find_Application_Definition();
      EC2_Rule_Groups[number == 114 || number == 115 ? EC2_GROUP_BRIDGES : EC2_GROUP_BUILDINGS] = 1;
    }
    return;
  }
  EC2_Rule_Groups[EC2_GROUP_BUILDINGS] = 1;
  EC2_Rule_Groups[2] = 1;
  EC2_Rule_Groups[EC2_GROUP_PARTIAL_FACTORS] = 1;
  // Cleared before the program's list is applied, so that a list naming this group still takes
  // effect.
  EC2_Rule_Groups[EC2_GROUP_BRIDGES] = 0;
  Select_EC2_Groups_By_Number(Find_Application_Definition());
}

// The strings are freed before the count is set to zero, since the loop depends on it. The display
// settings, that is the Eurocode mask and No_Definition_State, are not touched.
void Reset_Application_Definitions(void) {
  for (int i = 0; i < Application_Definition_Count; i++)
    Free_Definition(&Application_Definitions[i]);
  Application_Definition_Count = 0;
  Definitions_Scanned = 0;
  Current_Application_Number = -1;
  Definition_Known = 0;
  Current_Definition_Index = 0;
  memset(EC3_Rule_Groups, 0, sizeof EC3_Rule_Groups);
  memset(EC2_Rule_Groups, 0, sizeof EC2_Rule_Groups);
  EC3_New_Edition_Clauses = 0;
}

// ---- Current-definition state as a whole (display options) ----------------

static int Shown_Eurocode_Mask = NAD_ALL_EUROCODES_MASK;
// Within these functions the value is only kept and handed on through the state record; the rule
// queries do not read it.
static int No_Definition_State = 1;

void Get_NAD_Definition_State(NAD_Definition_State *state) {
  state->known = Definition_Known;
  state->index = Current_Definition_Index;
  state->eurocode_mask = Shown_Eurocode_Mask;
  // The internal -1 for a lookup not yet made is given out as 0, the same value as for a program
  // without a definition.
  state->application_number = Current_Application_Number < 0 ? 0 : Current_Application_Number;
  state->no_definition = No_Definition_State;
}

// Takes the values over unchecked. A known state must carry an index valid for the present table,
// because the rule queries use it directly; a state saved before a reset no longer fits.
void Set_NAD_Definition_State(const NAD_Definition_State *state) {
  Definition_Known = state->known;
  Current_Definition_Index = state->index;
  Shown_Eurocode_Mask = state->eurocode_mask;
  Current_Application_Number = state->application_number;
  No_Definition_State = state->no_definition;
}

// Bit e stands for Eurocode e. Rule strings for 2 and 3 alone give 4 + 8 = 12, while an entry
// without rule words is not restricted and gets the full mask.
int Application_Eurocode_Mask(const Application_Definition *entry) {
  if (!entry->has_rule_strings) return NAD_ALL_EUROCODES_MASK;
  int mask = 0;
  for (int e = 0; e < APP_DEF_EUROCODES; e++)
    if (entry->rule_strings[e]) mask |= 1 << e;
  return mask;
}
