// The load table of a joint: allocation and copy of its three arrays.
#include "stahl_ec3/anschluss/last_anschluss.h"

#include <cstring>

#include "zeklib/zekalloc.h"

namespace {

const char Source[] = "c:/src/stahl_ec3/anschluss/last_anschluss";

// Returns the address of the table's pointer, not the array itself, so that callers can free and
// replace the array in place. Any number other than the cut-axes and node ones selects Cut_Normal.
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
  // The zeroed memory already supplies the terminator after the blank.
  for (int i = 0; i < count; i++) array[i].Name[0] = ' ';
  return array;
}

void Copy_Combination(const Load_Combination *source, Load_Combination *target) {
  memcpy(target->Name, source->Name, LOAD_NAME_SIZE);
  // A name that fills the whole buffer loses its last character here, so the copy is terminated in
  // any case.
  target->Name[LOAD_NAME_SIZE - 1] = '\0';
  memcpy(target->Values, source->Values, sizeof(target->Values));
}

} // namespace

// Discards the old combinations. The three pointers go to Zek_Free first, so table must have been
// initialised before the first call. A count of 0 or less becomes 1.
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
  // Set only now because Alloc_Load_Table resets both flags to 0.
  target->Further_Cut = source->Further_Cut;
  target->Unhaunched_Axis = source->Unhaunched_Axis;
  for (int number = 0; number < 3; number++) {
    const Load_Combination *from = Array_Of(source, number);
    Load_Combination *to = *Array_Of(target, number);
    // The target then keeps its blank combinations. Likewise, a source with Count 0 gives a target
    // with Count 1 and one blank combination per array, as the copy loop below does not run.
    if (!from) continue;
    for (int i = 0; i < source->Count; i++) Copy_Combination(&from[i], &to[i]);
  }
}

// Leaves the flags and Reference_Kind as they are; the cleared pointers let Alloc_Load_Table fill
// the table again.
void Free_Load_Table(Load_Table *table) {
  if (!table) return;
  for (int number = 0; number < 3; number++) {
    Load_Combination **array = Array_Of(table, number);
    Zek_Free(Source, __LINE__, "Load_Combination", *array);
    *array = nullptr;
  }
  table->Count = 0;
}
