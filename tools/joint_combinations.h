// Load combinations of a joint multiplied for the tests of long lists: the
// joint's own combinations repeated in turn, each copy scaled, as the fixture
// tool writes its combination variants and the layout tests of the lists
// make them from every fixture joint.
#ifndef TOOLS_JOINT_COMBINATIONS_H
#define TOOLS_JOINT_COMBINATIONS_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "stahl_ec3/anschluss/loads/last_anschluss.h"

// Replaces the combinations of the table by count ones: combination k (from
// 1) is the table's combination (k - 1) modulo its count, scaled by a factor
// falling evenly from 1 at the first to 0.5 at the last, so that the first
// ones keep the joint's own forces and no two copies are alike. The name is
// "LK<k>" followed by what the original name holds after its own "LK<n>",
// or by a blank and the whole name when it does not start so. The array of the kind holds
// them, the other two arrays plain copies, as the load editor leaves them.
inline void Repeat_Load_Combinations(Load_Table *table, int count) {
  const Load_Combination *input = Load_Table_Input_Array(table);
  if (!input || count < 1 || table->Count < 1) return;
  const std::vector<Load_Combination> own(input, input + table->Count);
  const int kind = table->Reference_Kind;
  const int further = table->Further_Cut, unhaunched = table->Unhaunched_Axis;
  Alloc_Load_Table(table, count, kind);
  table->Further_Cut = further;
  table->Unhaunched_Axis = unhaunched;
  for (Load_Combination *array : {table->Cut_Axes, table->Node, table->Cut_Normal}) {
    for (int k = 0; k < count; k++) {
      const Load_Combination &from = own[static_cast<size_t>(k) % own.size()];
      const double scale = count > 1 ? 1.0 - 0.5 * k / (count - 1) : 1.0;
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) array[k].Values[v] = from.Values[v] * scale;
      const char *rest = from.Name;
      while (*rest == ' ') rest++;
      if (strncmp(rest, "LK", 2) == 0 && rest[2] >= '0' && rest[2] <= '9') {
        rest += 2;
        while (*rest >= '0' && *rest <= '9') rest++;
      }
      snprintf(array[k].Name, sizeof array[k].Name, "LK%d%s%.32s", k + 1,
               *rest && *rest != ' ' ? " " : "", rest);
    }
  }
}

#endif
