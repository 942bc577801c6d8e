// The bolted-connection working record: initial values, the input check and
// the engagement length of a bolt screwed into a tapped hole.
#include "material/bolted_connection.h"

#include <cstring>

void Init_Bolted_Connection_Record(Bolted_Connection_Record *record) {
  if (!record) return;
  memset(record, 0, sizeof *record);
  Init_Bolt_Record(&record->fastener);
  Init_Plate_Record(&record->plate_1);
  Init_Plate_Record(&record->plate_2);
  record->shear_category = BOLT_CATEGORY_A;
  record->tension_category = BOLT_CATEGORY_D;
  record->shear_planes = 1;
  for (int i = 0; i < 3; i++) record->check_switch_1[i] = record->check_switch_2[i] = 1;
  record->alpha_M = 1.0;
  record->safety = nullptr;
}
