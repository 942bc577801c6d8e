// The force-set picker link: start, wait, and the reading of Kraftor.res in
// its single-member and its cut form.
#include "widgets/kraftor.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "widgets/zekpicker.h"
#include "widgets/zektoolrun.h"
#include "widgets/zektools.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekexport.h"
#include "zeklib/zeksave.h"
#include "zeklib/zekscan.h"
#include "zeklib/zektext.h"

namespace {

// The picker's window title in code page 1252 (ö 0xF6, ß 0xDF).
const char KRAFTOR_WINDOW_TITLE[] = "Zek - Schnittgr\xF6\xDF"
                                    "enauswahl";
enum { KRAFTOR_TITLE_CHARS = 26, PATH_CHARS = 1024 };

const char *const KRAFTOR_REFUSAL[3] = {"Das Zek-Werkzeug zur Auswahl von Schnittgrößen-",
                                        "sätzen ist bereits aktiv. Bitte schließen Sie",
                                        "das Fenster und versuchen es erneut."};
const char KRAFTOR_WAIT_TEXT[] = "Bitte wählen Sie Schnittgrößen aus";

// The import state of the process.
struct BeamCut_Import_State {
  BeamCut_Result_Set *sets;
  int set_count;
  int value_count;
  int imported;
  int cut_count;
  ZekExportObject *cuts[BEAMCUT_MAX_CUTS];
  int cut_set_counts[BEAMCUT_MAX_CUTS]; // sets of each cut of a multi-cut import
};
BeamCut_Import_State Import;

// The member used last, kept as a copy so that it outlives the caller's.
Zek_Bauteil_Record Last_Member;
int Has_Last_Member = 0;

// A path under the directory of an environment variable; 0 when it is not
// set or the path does not fit.
int Env_Path(const char *variable, const char *name, char *out, size_t size) {
  const char *dir = ZekGetEnv(variable);
  if (!dir || !*dir) return 0;
  char joined[PATH_CHARS];
  int n = snprintf(joined, sizeof joined, "%s\\%s", dir, name);
  if (n < 0 || size_t(n) >= sizeof joined) return 0;
  return Map_Zek_Path(joined, out, size) != nullptr;
}

// Removes a result file; a symbolic link planted under its name is removed
// itself, never what it points at.
void Remove_Result_File(const char *path) {
  unlink(path);
}

// Opens a result file for reading without following a symbolic link.
FILE *Open_Result_File(const char *path) {
  return Open_Regular_File_For_Reading(path);
}

void Report_Broken_Result(void) {
  Init_Message();
  Fill_Message("Die Datei der Schnittgrößenauswahl ist");
  Fill_Message("unvollständig oder fehlerhaft. Es wurden");
  Fill_Message("keine Schnittgrößen übernommen.");
  Draw_Message();
}

char *Copy_Text_Or_Null(const char *text, int length) {
  if (length <= 0) return nullptr;
  return Zek_Strdup(__FILE__, __LINE__, "BeamCut text", text);
}

void Free_Set(BeamCut_Result_Set *set) {
  Free_If_Set(set->values);
  Free_If_Set(set->text_1);
  Free_If_Set(set->text_2);
  for (int i = 0; i < BEAMCUT_INFO_TEXTS; ++i) Free_If_Set(set->info[i]);
  memset(set, 0, sizeof *set);
}

// Allocates count sets of value_count values each; 0 when memory is missing
// (nothing then stays allocated).
int Allocate_Sets(int count, int value_count) {
  Import.sets = static_cast<BeamCut_Result_Set *>(
      Zek_Calloc(__FILE__, __LINE__, "BeamCut sets", size_t(count), sizeof(BeamCut_Result_Set)));
  if (!Import.sets) return 0;
  Import.set_count = count;
  Import.value_count = value_count;
  for (int i = 0; i < count; ++i) {
    Import.sets[i].values = static_cast<float *>(
        Zek_Calloc(__FILE__, __LINE__, "BeamCut values", size_t(value_count), sizeof(float)));
    if (!Import.sets[i].values) return 0;
  }
  return 1;
}

// Counts from a result file within the bounds that its arrays can take.
int Counts_Acceptable(long count, long value_count) {
  return count > 0 && count <= BEAMCUT_MAX_SETS && value_count > 0 &&
         value_count <= BEAMCUT_MAX_VALUES;
}

// The values, number, real and two framed texts of one set; 1 when read.
int Read_Set(FILE *file, BeamCut_Result_Set *set, int value_count) {
  for (int k = 0; k < value_count; ++k)
    if (fscanf(file, "%f", &set->values[k]) != 1) return 0;
  if (fscanf(file, "%d%f", &set->number, &set->real) != 2) return 0;
  // Forces that are no finite numbers make the set unreadable.
  if (!All_Finite_Floats(set->values, value_count) || !All_Finite({set->real})) return 0;
  char text[BEAMCUT_TEXT_CHARS + 1];
  int length = Read_Framed_Token(file, text);
  if (length < 0) return 0;
  set->text_1 = Copy_Text_Or_Null(text, length);
  length = Read_Framed_Token(file, text);
  if (length < 0) return 0;
  set->text_2 = Copy_Text_Or_Null(text, length);
  return 1;
}

// Reads every set; 1 when all were read.
int Read_Sets(FILE *file) {
  for (int i = 0; i < Import.set_count; ++i)
    if (!Read_Set(file, &Import.sets[i], Import.value_count)) return 0;
  return 1;
}

// The optional "%d Info" block: five framed texts per set. A count that
// differs from the set count, or a missing text, ends the reading.
void Read_Info_Texts(FILE *file) {
  int count = 0;
  char word[8];
  if (fscanf(file, "%d", &count) != 1 || fscanf(file, " %7s", word) != 1) return;
  if (strcmp(word, "Info") != 0 || count != Import.set_count) return;
  for (int i = 0; i < Import.set_count; ++i)
    for (int t = 0; t < BEAMCUT_INFO_TEXTS; ++t) {
      char text[BEAMCUT_TEXT_CHARS + 1];
      int length = Read_Framed_Token(file, text);
      if (length < 0) return;
      Import.sets[i].info[t] = Copy_Text_Or_Null(text, length);
    }
}

// The single-member file; the set count, or 0.
int Read_Member_Result(FILE *file) {
  int version = 0;
  long count = 0, value_count = 0;
  if (fscanf(file, " V:%d", &version) != 1) return 0;
  if (fscanf(file, "%ld%ld", &count, &value_count) != 2) return 0;
  if (!Counts_Acceptable(count, value_count)) {
    Report_Broken_Result();
    return 0;
  }
  if (!Allocate_Sets(int(count), int(value_count))) return 0;
  if (!Read_Sets(file)) {
    Report_Broken_Result();
    return 0;
  }
  Import.imported = 1;
  Read_Info_Texts(file);
  return Import.set_count;
}

// The member to use: the given one, the one used last when the user wants
// it again, or a new pick. 1 with the member in Last_Member, else 0.
int Choose_Member(const Zek_Bauteil_Record *member) {
  if (member) {
    if (member != &Last_Member) Last_Member = *member;
    Has_Last_Member = 1;
    return 1;
  }
  if (Has_Last_Member) {
    char name[ZEK_BAUTEIL_TEXT_LENGTH + 3];
    snprintf(name, sizeof name, "(%s)", Last_Member.member_name);
    Init_Message();
    Fill_Message("Gleiches Bauteil");
    Fill_Message(name);
    Fill_Message("wie zuvor?");
    if (Answer_is_Yes(1)) return 1;
  }
  const Zek_Bauteil_Record *picked = Select_Zek_Bauteil(ZEK_BAUTEIL_KIND_FORCES);
  if (!picked) return 0;
  Last_Member = *picked;
  Has_Last_Member = 1;
  return 1;
}

// The export file of the member into path; unpacked into TEMP when packed
// (*unpacked then set, the caller removes it). 0 when it cannot be had.
int Member_Export_File(const char *temp, char *path, size_t size, int *unpacked) {
  *unpacked = 0;
  if (Last_Member.packed) {
    if (!Env_Path("TEMP", "AAAA.EX2", path, size)) return 0;
    Remove_Result_File(path);
    if (Unpack_Archive_Member(Last_Member.archive_path, "AAAA.EX2", temp) != UNPACK_OK) {
      Remove_Result_File(path);
      return 0;
    }
    *unpacked = 1;
    return 1;
  }
  int n = snprintf(path, size, "%s.EX2", Last_Member.file_base);
  return n >= 0 && size_t(n) < size;
}

// The steps shared by both imports up to the opened result file; null when
// the import ends before. The result file is already removed from disk.
FILE *Run_For_Result(const Zek_Bauteil_Record *member, int option_1, int option_2, int option_3,
                     int option_4, int n, const char *const cut_names[]) {
  const char *temp = ZekGetEnv("TEMP");
  if (!temp || !*temp) return nullptr;
  char result_path[PATH_CHARS];
  if (!Env_Path("TEMP", "Kraftor.res", result_path, sizeof result_path)) return nullptr;
  if (!Choose_Member(member)) return nullptr;
  char export_file[PATH_CHARS];
  int unpacked = 0;
  if (!Member_Export_File(temp, export_file, sizeof export_file, &unpacked)) return nullptr;
  // A result left by an earlier run must never be taken for this one.
  Remove_Result_File(result_path);
  int ran = Run_Kraftor(export_file, option_1, option_2, option_3, option_4, n, cut_names);
  if (unpacked) Remove_Result_File(export_file);
  if (!ran) return nullptr;
  FILE *file = Open_Result_File(result_path);
  Remove_Result_File(result_path);
  return file;
}

void Free_Cut_Objects(void) {
  for (int i = 0; i < BEAMCUT_MAX_CUTS; ++i) {
    if (Import.cuts[i]) Free_ZekExportObject(Import.cuts[i]);
    Import.cuts[i] = nullptr;
  }
  Import.cut_count = 0;
}

// Searches the file from its start for a line that begins with the key and
// stands right behind the key, so that the numbers that follow can be read
// whether they share its line or not. 1 when found.
int Seek_Behind_Key(FILE *file, const char *key) {
  rewind(file);
  const size_t key_length = strlen(key);
  char line[512];
  int at_line_start = 1;
  for (;;) {
    long start = ftell(file);
    if (start < 0 || !fgets(line, sizeof line, file)) return 0;
    size_t length = strlen(line);
    int match = at_line_start && strncmp(line, key, key_length) == 0;
    at_line_start = length > 0 && line[length - 1] == '\n';
    if (match) return fseek(file, start + long(key_length), SEEK_SET) == 0;
  }
}

// The cut file for n cuts: the cut count, one export object per cut, the
// set counts of the cuts and the sets of 6 n values. The set count, or 0.
int Read_Cut_Result(FILE *file, int n) {
  int cut_count = -1;
  if (!Seek_Behind_Key(file, "MULTICUT") || fscanf(file, "%d", &cut_count) != 1 || cut_count != n) {
    Report_Broken_Result();
    return 0;
  }
  for (int i = 0; i < n; ++i) {
    Import.cuts[i] = Read_ZekExportObject(file);
    if (!Import.cuts[i]) {
      Report_Broken_Result();
      return 0;
    }
    Import.cut_count = i + 1;
  }
  long total = 0;
  if (!Seek_Behind_Key(file, "RESULTS")) {
    Report_Broken_Result();
    return 0;
  }
  for (int i = 0; i < n; ++i) {
    int count = -1;
    if (fscanf(file, "%d", &count) != 1 || count < 0 || count > BEAMCUT_MAX_SETS) {
      Report_Broken_Result();
      return 0;
    }
    Import.cut_set_counts[i] = count;
    total += count;
  }
  // No set chosen: nothing to import, and nothing wrong with the file.
  if (total == 0) return 0;
  if (!Counts_Acceptable(total, long(BEAMCUT_VALUES_PER_CUT) * n)) {
    Report_Broken_Result();
    return 0;
  }
  if (!Allocate_Sets(int(total), BEAMCUT_VALUES_PER_CUT * n)) return 0;
  if (!Read_Sets(file)) {
    Report_Broken_Result();
    return 0;
  }
  Import.imported = 1;
  return Import.set_count;
}

} // namespace

int Is_Kraftor_Available(void) {
  char path[PATH_CHARS];
  if (!Env_Path("EXEC", "Kraftor.exe", path, sizeof path)) return 0;
  if (access(path, F_OK) == 0) return 1;
  // The programs of this system carry no ".exe".
  path[strlen(path) - 4] = '\0';
  return access(path, X_OK) == 0 ? 1 : 0;
}

int Run_Kraftor(const char *export_file, int option_1, int option_2, int option_3, int option_4,
                int cut_count, const char *const cut_names[]) {
  if (!export_file || cut_count < 0 || cut_count > BEAMCUT_MAX_CUTS) return 0;
  if (cut_count > 0 && !cut_names) return 0;
  // Without EXEC the tool run still refuses while the picker is open.
  const char *exec = ZekGetEnv("EXEC");
  char program[PATH_CHARS] = "";
  if (exec && *exec) {
    int n = snprintf(program, sizeof program, "%s\\Kraftor.exe", exec);
    if (n < 0 || size_t(n) >= sizeof program) program[0] = '\0';
  }

  char options[5][16];
  snprintf(options[0], sizeof options[0], "%d", option_1);
  snprintf(options[1], sizeof options[1], "%d", option_2);
  snprintf(options[2], sizeof options[2], "%d", option_3);
  snprintf(options[3], sizeof options[3], "%d", option_4);
  snprintf(options[4], sizeof options[4], "%d", cut_count);
  const char *argv[8 + BEAMCUT_MAX_CUTS];
  int argc = 0;
  argv[argc++] = program;
  argv[argc++] = export_file;
  for (int i = 0; i < 4; ++i) argv[argc++] = options[i];
  if (cut_count > 0) {
    argv[argc++] = options[4];
    for (int i = 0; i < cut_count; ++i) argv[argc++] = cut_names[i] ? cut_names[i] : "";
  }
  argv[argc] = nullptr;
  return Run_Zek_Tool(KRAFTOR_WINDOW_TITLE, KRAFTOR_TITLE_CHARS, KRAFTOR_REFUSAL,
                      program[0] ? program : nullptr, argv, KRAFTOR_WAIT_TEXT,
                      ZEK_TOOL_WAIT_TEXT_DX);
}

int Import_BeamCutResults0(const Zek_Bauteil_Record *member, int option_1, int option_2,
                           int option_3, int option_4) {
  Free_BeamCut_Results();
  FILE *file = Run_For_Result(member, option_1, option_2, option_3, option_4, 0, nullptr);
  if (!file) return 0;
  int count = Read_Member_Result(file);
  fclose(file);
  if (!Import.imported) Free_BeamCut_Results();
  return count;
}

int Import_BeamCutMultiResults0(const Zek_Bauteil_Record *member, int option_1, int option_2,
                                int option_3, int option_4, int n, const char *const cut_names[]) {
  Free_BeamCut_Results();
  if (n > BEAMCUT_MAX_CUTS) {
    printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
    return 0;
  }
  if (n < 1 || !cut_names) return 0;
  FILE *file = Run_For_Result(member, option_1, option_2, option_3, option_4, n, cut_names);
  if (!file) return 0;
  int count = Read_Cut_Result(file, n);
  fclose(file);
  if (!Import.imported) Free_BeamCut_Results();
  return count;
}

int Get_BeamCutResult_Count(void) {
  return Import.imported ? Import.set_count : 0;
}

int Get_BeamCutResult_Value_Count(void) {
  return Import.imported ? Import.value_count : 0;
}

int Get_BeamCutResult_Values(int index, float *values, int capacity) {
  if (!Import.imported || !values || index < 0 || index >= Import.set_count) return 0;
  if (capacity < Import.value_count) return 0;
  memcpy(values, Import.sets[index].values, size_t(Import.value_count) * sizeof(float));
  return 1;
}

const BeamCut_Result_Set *Get_BeamCutResult_Set(int index) {
  if (!Import.imported || index < 0 || index >= Import.set_count) return nullptr;
  return &Import.sets[index];
}

const char *Get_BeamCutResult_Checkpoint(int index) {
  const BeamCut_Result_Set *set = Get_BeamCutResult_Set(index);
  return set ? set->info[0] : nullptr;
}

ZekExportObject *Get_BeamCutMulti_Object(int cut) {
  if (!Import.imported || cut < 0 || cut >= Import.cut_count) return nullptr;
  return Import.cuts[cut];
}

void Free_BeamCut_Results(void) {
  if (Import.sets) {
    for (int i = 0; i < Import.set_count; ++i) Free_Set(&Import.sets[i]);
    Free_If_Set(Import.sets);
  }
  Import.sets = nullptr;
  Import.set_count = 0;
  Import.value_count = 0;
  Import.imported = 0;
  for (int &count : Import.cut_set_counts) count = 0;
  Free_Cut_Objects();
}

int Import_BeamCutMultiResults(int option_1, int option_2, int option_3, int option_4, int n,
                               const char *const cut_names[]) {
  return Import_BeamCutMultiResults0(nullptr, option_1, option_2, option_3, option_4, n, cut_names);
}

int Import_BeamCutResults(int option_1, int option_2, int option_3, int option_4) {
  return Import_BeamCutResults0(nullptr, option_1, option_2, option_3, option_4);
}

int Get_BeamCutResult_Number(int index) {
  const BeamCut_Result_Set *set = Get_BeamCutResult_Set(index);
  return set ? set->number : 0;
}

double Get_BeamCutResult_Real(int index) {
  const BeamCut_Result_Set *set = Get_BeamCutResult_Set(index);
  return set ? set->real : 0.0;
}

const char *Get_BeamCutResult_Text1(int index) {
  const BeamCut_Result_Set *set = Get_BeamCutResult_Set(index);
  return set ? set->text_1 : nullptr;
}

const char *Get_BeamCutResult_Text2(int index) {
  const BeamCut_Result_Set *set = Get_BeamCutResult_Set(index);
  return set ? set->text_2 : nullptr;
}

namespace {
const char *Info_Text(int index, int which) {
  const BeamCut_Result_Set *set = Get_BeamCutResult_Set(index);
  return set ? set->info[which] : nullptr;
}
} // namespace

const char *Get_BeamCutResult_Info2(int index) {
  return Info_Text(index, 1);
}
const char *Get_BeamCutResult_Info3(int index) {
  return Info_Text(index, 2);
}
const char *Get_BeamCutResult_Info4(int index) {
  return Info_Text(index, 3);
}
const char *Get_BeamCutResult_Info5(int index) {
  return Info_Text(index, 4);
}

int Get_BeamCutMulti_Set_Count(int cut) {
  if (!Import.imported || cut < 0 || cut >= Import.cut_count) return 0;
  return Import.cut_set_counts[cut];
}

const char *Get_BeamCut_Component_Export_Name(void) {
  if (!Has_Last_Member || !Last_Member.file_base[0]) return nullptr;
  return Last_Member.file_base;
}
