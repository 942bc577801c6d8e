// The weld block: read without a crash, a leak or undefined behaviour,
// read-write-read gives the same block, and a weld read is checked against
// plates and printed as the joints do.
#include "material/weld.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/fuzz/fuzz_round_trip.h"

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  for (int type = WELD_FILLET; type <= WELD_PLUG; type++) {
    Weld_Record weld;
    Init_Weld_Record_Preset(&weld);
    weld.type = type;
    weld.a = 4 + type;
    weld.l_w = 100;
    weld.d = 20;
    weld.l = 60;
    weld.filler_metal_index = type;
    weld.user_filler_strength = type == WELD_PLUG;
    FILE *out = Fuzz_Open_Output("seed");
    Write_Weld_Record(out, &weld);
    Fuzz_Seed("weld_" + std::to_string(type), Fuzz_Close_Output(out, "seed"));
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Weld_Record weld;
  if (!Fuzz_Round_Trip(data, size, Init_Weld_Record, Read_Weld_Record, Write_Weld_Record, 0, 0,
                       &weld, "weld blocks"))
    return 0;
  FILE *document = Fuzz_Document();
  for (int mode = 0; mode < 3; mode++) {
    Weld_Record copy;
    Copy_Weld_Record(&weld, &copy);
    Check_Weld_Record(&copy, 10, 20, mode, mode == 2, document, 0, "w", 1);
    Calc_Weld_Effective_Length(&copy, document);
    Print_Weld_Record(&copy, mode, 0, 1, document, 1, 0);
  }
  fclose(document);
  return 0;
}
