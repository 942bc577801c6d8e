// Basic component 15, end plate with a thermal separating layer: the
// initialisation of its record.
#include "stahl_ec3/anschluss/gk15_separating_layer.h"

#include <cstring>

void Init_Gk15_End_Plate_Separating_Layer(Gk15_End_Plate_Separating_Layer_Record *record) {
  if (!record) return;
  memset(record, 0, sizeof *record);
  Init_Plate_Record(&record->Layer);
  Init_Bolt_Record(&record->Bolt);
  record->Uniform_Bolt_Forces = 1;
  record->genormt = 1;
}
