// The plate block: read without a crash, a leak or undefined behaviour,
// read-write-read gives the same block, and a plate read is checked and
// printed the way the joints do.
#include "material/plate.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/fuzz/fuzz_round_trip.h"

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  for (int k = 0; k < 3; k++) {
    Plate_Record plate;
    Init_Plate_Record(&plate);
    plate.t = 10 + 30 * k;
    plate.b = 200;
    plate.l = 300 + k;
    plate.material.grade = 2 * k;
    FILE *out = Fuzz_Open_Output("seed");
    Write_Plate_Record(out, &plate);
    Fuzz_Seed("plate_" + std::to_string(k), Fuzz_Close_Output(out, "seed"));
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Plate_Record plate;
  if (!Fuzz_Round_Trip(data, size, Init_Plate_Record, Read_Plate_Record, Write_Plate_Record, 0, 0,
                       &plate, "plate blocks"))
    return 0;
  FILE *document = Fuzz_Document();
  const int masks[] = {0x71, 0x171, 0x271, 0x77};
  for (int mask : masks) {
    Plate_Record copy;
    Copy_Plate_Record(&plate, &copy);
    Check_Plate_Record(&copy, document, 0, mask, "p");
    Print_Plate_Record(&copy, document, mask, 1, "p");
  }
  fclose(document);
  return 0;
}
