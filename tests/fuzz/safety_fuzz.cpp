// The partial safety factors block: read without a crash, a leak or
// undefined behaviour, read-write-read gives the same block, and the
// factors read are refilled from the national annex and printed.
#include "material/safety.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/fuzz/fuzz_round_trip.h"

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  for (int standardised = 0; standardised < 2; standardised++) {
    Safety_Factor_Record record;
    Init_Safety_Factor_Record(&record);
    record.Standardised = standardised;
    record.Source = standardised ? SAFETY_SOURCE_EC3 : SAFETY_SOURCE_EC9;
    FILE *out = Fuzz_Open_Output("seed");
    Write_Safety_Factor_Record(out, &record);
    Fuzz_Seed("safety_" + std::to_string(standardised), Fuzz_Close_Output(out, "seed"));
  }
  Fuzz_Seed("v0", " 0\n 1\n 1.0 1.1 1.25 1.25 1.0 1.0 1.0 1.1 1.1\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Safety_Factor_Record record;
  if (!Fuzz_Round_Trip(data, size, Init_Safety_Factor_Record, Read_Safety_Factor_Record,
                       Write_Safety_Factor_Record, 0, 0, &record, "safety factor blocks"))
    return 0;
  FILE *document = Fuzz_Document();
  Print_Safety_Factor_Record(&record, document, 0);
  Update_Safety_Factor_Record(&record);
  Print_Safety_Factor_Record(&record, document, ~0);
  fclose(document);
  return 0;
}
