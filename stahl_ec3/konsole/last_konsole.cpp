// Reader and writer of the loads block: version, reference-axis flag and
// input kind, the two counts, then every row with its name token.
#include "stahl_ec3/konsole/last_konsole.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "stahl_ec3/anschluss/model/data_file_fields.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"
#include "zeklib/zekscan.h"

namespace {

using data_file_fields::Int;

bool Reals(FILE *file, double *values, int count) {
  for (int i = 0; i < count; i++)
    if (Scan_Finite_Real(file, &values[i]) != 1) return false;
  return true;
}

// One whitespace-free token; a longer one than the field is cut to it.
bool Name(FILE *file, char *name) {
  int c;
  do c = fgetc(file);
  while (c != EOF && isspace(c));
  if (c == EOF) return false;
  int n = 0;
  while (c != EOF && !isspace(c)) {
    if (n < BRACKET_LOAD_NAME_SIZE - 1) name[n++] = static_cast<char>(c);
    c = fgetc(file);
  }
  name[n] = '\0';
  Tilde_To_Blank(name);
  Trim_Blanks(name);
  if (name[0] == '\0') strcpy(name, " ");
  return true;
}

// The ten side values in groups of 2, 3, 2 and 3.
bool Side_Values(FILE *file, Bracket_Load_Combination *row) {
  return Reals(file, &row->Values[0], 2) && Reals(file, &row->Values[2], 3) &&
         Reals(file, &row->Values[5], 2) && Reals(file, &row->Values[7], 3);
}

bool Out(FILE *file, const char *format, double value) {
  return fprintf(file, format, value) >= 0;
}

// Pads the name to 40 characters, writes it as one token and leaves the
// name in memory trimmed.
bool Write_Name(FILE *file, char *name) {
  char token[BRACKET_LOAD_NAME_SIZE];
  memcpy(token, name, sizeof token);
  token[sizeof token - 1] = '\0';
  Pad_With_Blanks(token, BRACKET_LOAD_NAME_STORED + 1);
  Blank_To_Tilde(token);
  const bool ok = fprintf(file, " %s\n", token) >= 0;
  Tilde_To_Blank(token);
  Trim_Blanks(token);
  memcpy(name, token, sizeof token);
  return ok;
}

bool Write_Side_Values(FILE *file, const Bracket_Load_Combination &row) {
  bool ok = true;
  for (int s = 0; s < BRACKET_SIDE_COUNT; s++) {
    const double *v = &row.Values[s * BRACKET_LOAD_SIDE_STRIDE];
    ok = ok && fprintf(file, " %lf %lf", v[0], v[1]) >= 0 &&
         fprintf(file, " %lf %lf %lf", v[2], v[3], v[4]) >= 0;
    fprintf(file, "\n");
  }
  return ok;
}

} // namespace

int Read_Bracket_Loads(FILE *file, Bracket_Record *record) {
  if (!file || !record) return 1;
  int32_t version = 0, reference = 0, kind = 0, main_count = 0, fatigue_count = 0;
  if (!Int(file, &version) || !Check_Data_Version(version, BRACKET_LOADS_VERSION, 0)) return 1;
  if (!Int(file, &reference) || !Int(file, &kind) || !Int(file, &main_count) ||
      !Int(file, &fatigue_count))
    return 1;
  // A count beyond any table is damage; the rows stored are read, and a
  // table below its minimum gets empty rows.
  if (main_count > BRACKET_LOAD_COUNT_MAX || fatigue_count > BRACKET_LOAD_COUNT_MAX) return 1;
  const int main_rows = main_count > 0 ? main_count : 0;
  const int fatigue_rows = fatigue_count > 0 ? fatigue_count : 0;
  Alloc_Bracket_Load_Table(record, main_rows, 0);
  for (int i = 0; i < main_rows; i++) {
    Bracket_Load_Combination *row = &record->Main_Loads[i];
    if (!Name(file, row->Name) || !Side_Values(file, row) ||
        !Reals(file, &row->Values[BRACKET_LOAD_COLUMN_LOWER], 3) ||
        !Reals(file, &row->Values[BRACKET_LOAD_COLUMN_UPPER], 3))
      return 1;
  }
  Alloc_Bracket_Load_Table(record, fatigue_rows, 1);
  for (int i = 0; i < fatigue_rows; i++) {
    Bracket_Load_Combination *row = &record->Fatigue_Loads[i];
    if (!Name(file, row->Name) || !Side_Values(file, row)) return 1;
  }
  record->Reference_Axis = reference;
  record->Input_Kind = kind;
  return 0;
}

int Write_Bracket_Loads(FILE *file, Bracket_Record *record) {
  if (!file || !record || !record->Main_Loads || !record->Fatigue_Loads) return 1;
  bool ok = fprintf(file, " %d\n", BRACKET_LOADS_VERSION) >= 0 &&
            fprintf(file, " %d %d", record->Reference_Axis, record->Input_Kind) >= 0 &&
            fprintf(file, " %d %d\n", record->Main_Count, record->Fatigue_Count) >= 0;
  for (int i = 0; ok && i < record->Main_Count; i++) {
    Bracket_Load_Combination &row = record->Main_Loads[i];
    ok = Write_Name(file, row.Name) && Write_Side_Values(file, row);
    for (int v = BRACKET_LOAD_COLUMN_LOWER; ok && v < BRACKET_LOAD_VALUE_COUNT; v++)
      ok = Out(file, " %lf", row.Values[v]);
    fprintf(file, "\n");
  }
  for (int i = 0; ok && i < record->Fatigue_Count; i++) {
    Bracket_Load_Combination &row = record->Fatigue_Loads[i];
    ok = Write_Name(file, row.Name) && Write_Side_Values(file, row);
    fprintf(file, "\n");
  }
  return ok ? 0 : 1;
}

void Convert_Bracket_Loads(Bracket_Record *record, int main, int fatigue, FILE *document) {
  (void)record, (void)main, (void)fatigue, (void)document;
}

int Has_Bracket_Load_Values(const Bracket_Record *record, int side, int index, int fatigue) {
  (void)record, (void)side, (void)index, (void)fatigue;
  return 0;
}

void Print_Bracket_Load_Table(const Bracket_Record *record, int fatigue, FILE *document,
                              int result_extent) {
  (void)record, (void)fatigue, (void)document, (void)result_extent;
}
