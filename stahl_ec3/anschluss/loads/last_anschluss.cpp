// The load table of a joint: allocation and copy of its three arrays, the
// empty test and purge of combinations, and its block in the joint data file.
#include "stahl_ec3/anschluss/loads/last_anschluss.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekmode.h"
#include "zeklib/zekscan.h"

namespace {

const char Source[] = "c:/src/stahl_ec3/anschluss/last_anschluss";

Load_Combination **Array_Of(Load_Table *table, int number) {
  switch (number) {
  case LOAD_ARRAY_CUT_AXES:
    return &table->Cut_Axes;
  case LOAD_ARRAY_NODE:
    return &table->Node;
  default:
    return &table->Cut_Normal;
  }
}

const Load_Combination *Array_Of(const Load_Table *table, int number) {
  return *Array_Of(const_cast<Load_Table *>(table), number);
}

// count cleared combinations named " "; ends the session without memory.
Load_Combination *New_Combinations(int count) {
  Load_Combination *array = static_cast<Load_Combination *>(Zek_Calloc(
      Source, __LINE__, "Load_Combination", static_cast<size_t>(count), sizeof(Load_Combination)));
  if (!array) Abort_Out_Of_Memory();
  for (int i = 0; i < count; i++) array[i].Name[0] = ' ';
  return array;
}

void Copy_Combination(const Load_Combination *source, Load_Combination *target) {
  memcpy(target->Name, source->Name, LOAD_NAME_SIZE);
  target->Name[LOAD_NAME_SIZE - 1] = '\0';
  memcpy(target->Values, source->Values, sizeof(target->Values));
}

} // namespace

void Alloc_Load_Table(Load_Table *table, int count, int kind) {
  if (!table) return;
  if (count < 1) count = 1;
  table->Further_Cut = 0;
  table->Unhaunched_Axis = 0;
  table->Reference_Kind = kind;
  table->Count = count;
  for (int number = 0; number < 3; number++) {
    Load_Combination **array = Array_Of(table, number);
    Zek_Free(Source, __LINE__, "Load_Combination", *array);
    *array = nullptr;
    *array = New_Combinations(count);
  }
}

void Copy_Load_Table(const Load_Table *source, Load_Table *target) {
  // A table copied onto itself would free the arrays it copies from.
  if (!source || !target || source == target) return;
  Alloc_Load_Table(target, source->Count, source->Reference_Kind);
  target->Further_Cut = source->Further_Cut;
  target->Unhaunched_Axis = source->Unhaunched_Axis;
  for (int number = 0; number < 3; number++) {
    const Load_Combination *from = Array_Of(source, number);
    Load_Combination *to = *Array_Of(target, number);
    if (!from) continue;
    for (int i = 0; i < source->Count; i++) Copy_Combination(&from[i], &to[i]);
  }
}

void Copy_Load_Table_Array(Load_Table *table, int source, int target) {
  if (!table || source == target) return;
  if (source < LOAD_ARRAY_CUT_AXES || source > LOAD_ARRAY_CUT_NORMAL) return;
  if (target < LOAD_ARRAY_CUT_AXES || target > LOAD_ARRAY_CUT_NORMAL) return;
  const Load_Combination *from = *Array_Of(table, source);
  if (!from || table->Count < 1) return;
  Load_Combination **to = Array_Of(table, target);
  Zek_Free(Source, __LINE__, "Load_Combination", *to);
  *to = nullptr;
  *to = New_Combinations(table->Count);
  for (int i = 0; i < table->Count; i++) Copy_Combination(&from[i], &(*to)[i]);
}

namespace {

const double Value_Threshold = 0.001; // N, Nmm: smaller values count as none

// The array that holds the user's input for the table's kind; null for kind
// 3 and kinds outside 0 to 4.
int Has_Values(const Load_Combination *combination) {
  for (double value : combination->Values)
    if (fabs(value) > Value_Threshold) return 1;
  return 0;
}

} // namespace

Load_Combination *Load_Table_Input_Array(const Load_Table *table) {
  if (!table) return nullptr;
  switch (table->Reference_Kind) {
  case LOAD_KIND_CUT_AXES:
  case LOAD_KIND_CUT_STATICS:
    return table->Cut_Axes;
  case LOAD_KIND_NODE:
    return table->Node;
  case LOAD_KIND_CUT_NORMAL:
    return table->Cut_Normal;
  default:
    return nullptr;
  }
}

int Load_Combination_Has_Values(const Load_Table *table, int index) {
  if (!table || index < 0 || index >= table->Count) return 0;
  const Load_Combination *array = Load_Table_Input_Array(table);
  return array ? Has_Values(&array[index]) : 0;
}

void Purge_Empty_Load_Combinations(Load_Table *table) {
  // Kind 3 has no array; an unknown kind would count every combination as
  // empty and drop all but the first, so it is left alone as well.
  if (!table || table->Count <= 0) return;
  Load_Combination *array = Load_Table_Input_Array(table);
  if (!array) return;
  int i = 0;
  while (i < table->Count && table->Count > 1) {
    if (Has_Values(&array[i])) {
      i++;
      continue;
    }
    memmove(&array[i], &array[i + 1],
            static_cast<size_t>(table->Count - i - 1) * sizeof(Load_Combination));
    table->Count--;
  }
}

void Free_Load_Table(Load_Table *table) {
  if (!table) return;
  for (int number = 0; number < 3; number++) {
    Load_Combination **array = Array_Of(table, number);
    Zek_Free(Source, __LINE__, "Load_Combination", *array);
    *array = nullptr;
  }
  table->Count = 0;
}

// ---- Block of the joint data file -----------------------------------------

namespace {

const double Cantilever_Threshold = 0.01; // N: V of beam end 2 that shows a cantilever load

// The name as the file keeps it: one token of exactly 40 characters with
// every blank as '~'. Whitespace other than a blank would split the token,
// so it counts as a blank. The name in memory becomes what reads back.
void File_Name(Load_Combination *combination, char *token) {
  char name[LOAD_NAME_SIZE];
  memcpy(name, combination->Name, LOAD_NAME_SIZE);
  name[LOAD_NAME_SIZE - 1] = '\0';
  for (char *p = name; *p; ++p)
    if (isspace(static_cast<unsigned char>(*p))) *p = ' ';
  Pad_With_Blanks(name, LOAD_FILE_NAME_LENGTH + 1);
  memcpy(token, name, LOAD_FILE_NAME_LENGTH + 1);
  Blank_To_Tilde(token);
  Tilde_To_Blank(name);
  Trim_Blanks(name);
  memcpy(combination->Name, name, LOAD_NAME_SIZE);
}

int Write_Combination(FILE *file, Load_Combination *combination) {
  if (!All_Finite_Reals(combination->Values, LOAD_VALUE_COUNT)) return 1;
  char token[LOAD_FILE_NAME_LENGTH + 1];
  File_Name(combination, token);
  if (fprintf(file, " %d %s\n", 0, token) < 0) return 1;
  const double *v = combination->Values;
  for (int end = 0; end < 4; end++)
    if (fprintf(file, " %lf %lf %lf", v[3 * end], v[3 * end + 1], v[3 * end + 2]) < 0) return 1;
  return fprintf(file, "\n") < 0;
}

// Reads one name token; the part beyond the field is read and dropped, so
// that the next value starts after the token.
int Read_Name(FILE *file, char *name) {
  static_assert(LOAD_NAME_SIZE == 48, "the width below is the name field less its terminator");
  char token[LOAD_NAME_SIZE];
  if (fscanf(file, "%47s", token) != 1) return 0;
  int c;
  while ((c = getc(file)) != EOF && !isspace(c)) {
  }
  if (c != EOF) ungetc(c, file);
  Tilde_To_Blank(token);
  Trim_Blanks(token);
  memcpy(name, token, LOAD_NAME_SIZE);
  return 1;
}

int Read_Reals(FILE *file, double *values, int count) {
  for (int i = 0; i < count; i++)
    if (!Scan_Finite_Real(file, &values[i])) return 0;
  return 1;
}

int Read_Combination(FILE *file, Load_Combination *combination) {
  int reserved = 0;
  return fscanf(file, "%d", &reserved) == 1 && Read_Name(file, combination->Name) &&
         Read_Reals(file, combination->Values, LOAD_VALUE_COUNT);
}

// The cut-normal array of older blocks: beam end 2 in another order before
// version 3, the column ends missing before versions 1 and 2.
int Read_Cut_Normal_Combination(FILE *file, Load_Combination *combination, int version) {
  int reserved = 0;
  double *v = combination->Values;
  if (fscanf(file, "%d", &reserved) != 1 || !Read_Name(file, combination->Name) ||
      !Read_Reals(file, v + LOAD_N_B1, 3))
    return 0;
  if (version <= 2) {
    double dropped = 0.0;
    if (!Scan_Finite_Real(file, &v[LOAD_M_B2]) || !Scan_Finite_Real(file, &v[LOAD_N_B2]) ||
        !Scan_Finite_Real(file, &dropped))
      return 0;
  } else if (!Read_Reals(file, v + LOAD_N_B2, 2)) {
    return 0;
  }
  if (!Scan_Finite_Real(file, &v[LOAD_V_B2])) return 0;
  if (version >= 1 && !Read_Reals(file, v + LOAD_N_C1, 3)) return 0;
  if (version >= 2 && !Read_Reals(file, v + LOAD_N_C2, 3)) return 0;
  return 1;
}

// Blocks up to version 4 stored V of the column's upper end in its N.
void Move_Upper_Column_Shear(Load_Combination *array, int count) {
  for (int i = 0; i < count; i++) {
    double *v = array[i].Values;
    v[LOAD_V_C2] = v[LOAD_N_C2];
    v[LOAD_N_C2] = 0.0;
    v[LOAD_M_C2] = 0.0;
  }
}

int Has_Cantilever_Load(const Load_Table *table) {
  const Load_Combination *array = table->Reference_Kind == LOAD_KIND_CUT_AXES ? table->Cut_Axes
                                  : table->Reference_Kind == LOAD_KIND_CUT_NORMAL
                                      ? table->Cut_Normal
                                      : nullptr;
  if (!array) return 0;
  for (int i = 0; i < table->Count; i++)
    if (fabs(array[i].Values[LOAD_V_B2]) > Cantilever_Threshold) return 1;
  return 0;
}

void Clear_Values(Load_Combination *array, int count, int first, int last) {
  for (int i = 0; i < count; i++)
    for (int v = first; v <= last; v++) array[i].Values[v] = 0.0;
}

} // namespace

int Write_Load_Table(FILE *file, Load_Table *table) {
  if (!file || !table) return 1;
  // A table the reader would refuse is not written.
  if (table->Count < 1 || table->Count > LOAD_COUNT_MAX || !table->Cut_Axes || !table->Node ||
      !table->Cut_Normal)
    return 1;
  if (fprintf(file, " %d\n", LOAD_BLOCK_VERSION) < 0) return 1;
  if (fprintf(file, " %d %d %d %d\n", table->Reference_Kind, table->Count, table->Further_Cut,
              table->Unhaunched_Axis) < 0)
    return 1;
  for (int number = 0; number < 3; number++) {
    Load_Combination *array = *Array_Of(table, number);
    for (int i = 0; i < table->Count; i++)
      if (Write_Combination(file, &array[i])) return 1;
  }
  return 0;
}

int Read_Load_Table(FILE *file, Load_Table *table) {
  if (!file || !table) return 1;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1 || !Check_Data_Version(version, LOAD_BLOCK_VERSION, 0))
    return 1;
  int kind = 0, count = 0;
  if (fscanf(file, "%d%d", &kind, &count) != 2) return 1;
  // A damaged file must not size the arrays or leave a kind the purge would
  // empty the table with.
  if (count > LOAD_COUNT_MAX) {
    Note_Refused_Count("Anzahl der Lastkombinationen", count, 1, LOAD_COUNT_MAX);
    return 1;
  }
  if (kind < LOAD_KIND_CUT_AXES || kind > LOAD_KIND_CUT_STATICS) return 1;
  Alloc_Load_Table(table, count, kind);
  if (version >= 4 && fscanf(file, "%d", &table->Further_Cut) != 1) return 1;
  if (version >= 6 && fscanf(file, "%d", &table->Unhaunched_Axis) != 1) return 1;
  for (int i = 0; i < table->Count; i++)
    if (!Read_Combination(file, &table->Cut_Axes[i])) return 1;
  for (int i = 0; i < table->Count; i++)
    if (!Read_Combination(file, &table->Node[i])) return 1;
  for (int i = 0; i < table->Count; i++)
    if (!Read_Cut_Normal_Combination(file, &table->Cut_Normal[i], version)) return 1;

  int cantilever = 0;
  if (version <= 4) {
    Move_Upper_Column_Shear(table->Cut_Axes, table->Count);
    Move_Upper_Column_Shear(table->Node, table->Count);
    if (version >= 2) Move_Upper_Column_Shear(table->Cut_Normal, table->Count);
    cantilever = Has_Cantilever_Load(table);
  }
  const int application = CurOb_Application_Number();
  if (application == 154 && cantilever && !Refresh_Mode)
    PrintMessage("*** Rahmeneckvariante 2 ***\n"
                 "Die Kraglasten sind auf die Anschnittebene (Stützenflansch) zu beziehen");
  if (application == 165) {
    table->Reference_Kind = LOAD_KIND_NODE;
    Clear_Values(table->Cut_Axes, table->Count, 0, LOAD_VALUE_COUNT - 1);
    Clear_Values(table->Cut_Normal, table->Count, 0, LOAD_VALUE_COUNT - 1);
    Clear_Values(table->Node, table->Count, LOAD_N_C1, LOAD_V_C2);
  } else if (application == 161) {
    Clear_Values(table->Cut_Axes, table->Count, LOAD_N_C1, LOAD_V_C2);
    Clear_Values(table->Node, table->Count, LOAD_N_C1, LOAD_V_C2);
    Clear_Values(table->Cut_Normal, table->Count, LOAD_N_C1, LOAD_V_C2);
  }
  return 0;
}
