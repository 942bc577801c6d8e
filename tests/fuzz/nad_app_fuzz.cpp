// Application definitions EXEC\<folder>\APP<nnnn>.DEF: the input is the
// definition of the running program (153) beside the other product modes'
// definitions; the scan reads them without a crash, a leak or undefined
// behaviour, every entry has its name and service, and the rule groups of
// EN 1993 follow from what was read.
#include <cstring>

#include "nad/nad_app.h"
#include "tests/fuzz/fuzz_common.h"

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  for (const char *mode : {"53", "54", "61", "65"})
    Fuzz_Seed(std::string("APP01") + mode + ".DEF",
              Fuzz_Read_File(
                  Fuzz_Bundled_Path(std::string("EXEC/Trelix") + mode + "/APP01" + mode + ".DEF")));
  Fuzz_Seed("count", "#NADS 3\n#NAME\n\xAEZ\xAF\n#GROUP\n\xAEStahlbau\xAF\n");
  Fuzz_Seed("rules", "#NADS -1\n 1 0 1 11110000000 1 1 0 0 0 1\n#SERVICE\n\xAE"
                     "Bauteil\xAF\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Fuzz_Write_File(Fuzz_Path("EXEC/Trelix53/APP0153.DEF"), data, size);
  Reset_Application_Definitions();
  Scan_Application_Definitions();
  FUZZ_CHECK(Application_Definition_Count >= 0 && Application_Definition_Count <= APP_DEF_MAX);
  for (int i = 0; i < Application_Definition_Count; i++) {
    const Application_Definition &entry = Application_Definitions[i];
    FUZZ_CHECK(entry.name != nullptr && entry.service != nullptr, "an entry without its texts");
    FUZZ_CHECK(entry.application_number > 0);
  }
  int number = Find_Application_Definition();
  FUZZ_CHECK(number == 0 || number == 153, "another program's definition selected");
  Select_EC3_Rule_Groups();
  for (int e = -1; e <= APP_DEF_EUROCODES; e++)
    for (int k = -1; k < 300; k += 7) {
      int used = Is_NAD_Rule_Used(e, k);
      FUZZ_CHECK(used == 0 || used == 1);
    }
  for (int k = 0; k < EC3_RULE_GROUP_COUNT; k++)
    FUZZ_CHECK(EC3_Rule_Groups[k] == 0 || EC3_Rule_Groups[k] == 1);
  Reset_Application_Definitions();
  return 0;
}
