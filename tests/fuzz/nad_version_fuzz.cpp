// The program's VERSION text EXEC\<folder>\VERSION: any bytes are read
// without a crash, a leak or undefined behaviour into one line of at most
// 255 characters.
#include <cstring>

#include "nad/nad_version.h"
#include "tests/fuzz/fuzz_common.h"

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("trelix53", Fuzz_Read_File(Fuzz_Bundled_Path("EXEC/Trelix53/VERSION")));
  Fuzz_Seed("fixture",
            Fuzz_Read_File(Fuzz_Source_Path("tests/fixtures/olidoc/exec/Trelix53/VERSION")));
  Fuzz_Seed("marks", "TrelixVX Version 26.12.a\r\n<b7\n  <cd\nx<\n<\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Fuzz_Write_File(Fuzz_Path("EXEC/Fuzz/VERSION"), data, size);
  const char *text = Read_Version_Text("Fuzz");
  FUZZ_CHECK(text != nullptr, "an existing VERSION file gives no text");
  FUZZ_CHECK(strlen(text) < 256);
  FUZZ_CHECK(strchr(text, '\n') == nullptr, "a line end in the text");
  return 0;
}
