// The fastener block: read without a crash, a leak or undefined behaviour,
// read-write-read gives the same block, and a fastener read gets its
// dependent values and its printed description as the joints do.
#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/fuzz/fuzz_round_trip.h"

namespace {

void Init(Bolt_Record *record) {
  Init_Bolt_Record(record);
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  // Walks the kinds by number, so it relies on the kinds from BOLT_KIND_BOLT to BOLT_KIND_ANCHOR
  // having consecutive values. Each kind gives three seeds, one for each size index.
  for (int kind = BOLT_KIND_BOLT; kind <= BOLT_KIND_ANCHOR; kind++) {
    for (int size_index : {0, 5, 13}) {
      Bolt_Record record;
      Init_Bolt_Record(&record);
      record.Kind = kind;
      record.Size_Index = size_index;
      // The remainder keeps the index below BOLT_CLASS_COUNT while varying the class from seed to
      // seed. The hole type is wrapped the same way: size indices 0, 5 and 13 give hole types 0, 5
      // and 1.
      record.Class_Index = (kind * 3 + size_index) % BOLT_CLASS_COUNT;
      record.Hole_Type = size_index % 6;
      record.Friction_Grip = kind == BOLT_KIND_BOLT && size_index == 5;
      record.Countersunk = size_index == 13;
      Calc_Bolt_Record_Values(&record, nullptr, 0);
      FILE *out = Fuzz_Open_Output("seed");
      Write_Bolt_Record(out, &record);
      Fuzz_Seed("kind_" + std::to_string(kind) + "_" + std::to_string(size_index),
                Fuzz_Close_Output(out, "seed"));
    }
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Bolt_Record record;
  // A false result ends the run, as there is then no record to go on with.
  if (!Fuzz_Round_Trip(data, size, Init, Read_Bolt_Record, Write_Bolt_Record, 0, 0, &record,
                       "bolt blocks"))
    return 0;
  // Checked before the prints below, which may use the name as a C string.
  FUZZ_CHECK(Fuzz_Terminated(record.Material.name, sizeof record.Material.name));
  FILE *document = Fuzz_Document();
  Bolt_Record copy;
  // The calculations below change the copy, so Copy_Bolt_Record is exercised along with them.
  Copy_Bolt_Record(&record, &copy);
  if (copy.Kind == BOLT_KIND_PIN)
    Calc_Pin_Record_Values(&copy, document, 0);
  else
    Calc_Bolt_Record_Values(&copy, document, 0);
  Print_Bolt_Record(&copy, 0, 0, document, 2);
  Print_Bolt_Record(&copy, 1, BOLT_PRINT_ELONGATION, document, 2);
  // The results are dropped; the calls are there to run on whatever values the input left.
  Calc_Min_Edge_Distance_e1(&copy);
  Calc_Min_Edge_Distance_e2(&copy);
  fclose(document);
  return 0;
}
