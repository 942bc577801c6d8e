// The answer file of the picture tool (verlook): the picture's information
// block is read without a crash, a leak or undefined behaviour; its text
// fits its field, and an answer read is written, reads back and writes the
// same bytes again.
#include <cstring>

#include "stahl_ec3/olilist/olistream.h"
#include "tests/fuzz/fuzz_round_trip.h"

namespace {

void Init(OLI_Picture_Info *info) {
  memset(info, 0, sizeof *info);
}

int Read(FILE *file, OLI_Picture_Info *info) {
  const int result = Read_OLI_Picture_Info(file, info);
  FUZZ_CHECK(Fuzz_Terminated(info->text, sizeof info->text), "picture text");
  return result;
}

std::string Written(const OLI_Picture_Info *info) {
  FILE *out = Fuzz_Open_Output("seed");
  Write_OLI_Picture_Info(out, info);
  return Fuzz_Close_Output(out, "seed");
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("default", Written(nullptr));
  OLI_Picture_Info info = {"Logo.bmp", 640, 480, 96, 16.93, 12.7};
  Fuzz_Seed("picture", Written(&info));
  Fuzz_Seed("short", "OLI_GRAPHIC_Picture_Info\n\xAE"
                     "x\xAF 1 2\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  OLI_Picture_Info second;
  Fuzz_Round_Trip(data, size, Init, Read, Write_OLI_Picture_Info, 1, 1, &second,
                  "picture information");
  return 0;
}
