// The exchange file that Sektan leaves (XPRT.TMP beside the position's
// files): read into a section without a crash, a leak or undefined
// behaviour. A section read whole holds the file's bytes with its zero and
// a clean name of 24 characters; any other ends empty.
#include <cstring>

#include "orvantextr/qimport_exchange.h"
#include "orvantextr/qimport_list.h"
#include "tests/fuzz/fuzz_common.h"
#include "zeklib/basepath.h"

void Fuzz_Setup(void) {
  Set_Base_Path((Fuzz_Path("TEMP") + "/B001").c_str());
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("line", "\nOBJECT\n1 1000 1001\n\xAE"
                    "Blech                   \xAF\n\nNODES 2\n1 0 -10\n2 0 10\n\nLINES 1\n"
                    "7 1 2 2\n\nNEWLINES\n7 1 2 0 0 1 3 0.5 0 6 7 8 9 1 15 30 0\n -1\n"
                    "2 1.5 2.25\n");
  Fuzz_Seed("polys", "\nOBJECT\n2 4 5\n\xAE"
                     "Vollquerschnitt         \xAF\n\nPOLYS 1\n4\n0 0\n1 0\n1 1\n0 1\n"
                     "VALUES\n.A__1.0\n");
  Fuzz_Seed("short_name", "\nOBJECT\n1 0 1\n\xAEkurz\xAF\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Fuzz_Write_File(Fuzz_Path("TEMP/B001XPRT.TMP"), data, size);
  QImport_Section *section = New_QImport_Section();
  FUZZ_CHECK(section != nullptr);
  Read_QImport_Exchange_File(section);
  if (section->text != nullptr) {
    FUZZ_CHECK(section->length == static_cast<int32_t>(size) + 1, "text length not the file's");
    FUZZ_CHECK(memcmp(section->text, data, size) == 0 && section->text[size] == '\0');
    FUZZ_CHECK(strlen(section->name) == 24, "name not of 24 characters");
    char clean[25];
    memcpy(clean, section->name, sizeof clean);
    Clean_QImport_Name(clean);
    FUZZ_CHECK(strcmp(clean, section->name) == 0, "name with bytes it cannot carry");
  } else {
    FUZZ_CHECK(section->kind == 0 && section->length == 0 && section->name[0] == '\0');
  }
  Delete_QImport_Section(section);
  return 0;
}
