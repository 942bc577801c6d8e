// The bracket data file of application 181, read in the bracket product
// and outside it (chosen by the input's length): no crash, leak or
// undefined behaviour, the record is consistent on every result, a bracket
// read is written, read back and written again to the same bytes, and is
// taken through the data check with a document as the design report does.
#include <cmath>
#include <dirent.h>
#include <string>

#include "stahl_ec3/konsole/konsole.h"
#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/konsole/konsole_file.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/fuzz/fuzz_model_checks.h"
#include "tests/fuzz/fuzz_round_trip.h"
#include "zeklib/zekmode.h"

namespace {

std::string Written(Bracket_Record *record) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_Bracket_Data(out, record) == 0, "bracket write failed");
  return Fuzz_Close_Output(out, "written");
}

void Free_Record(Bracket_Record *record) {
  Free_Bracket_Record(record);
  delete record;
}

void Run(const uint8_t *data, size_t size, int product) {
  Bracket_Product_Flag = product;
  Set_EC3_NAD_Version(1);
  Bracket_Record *first = new Bracket_Record{};
  FILE *in = Fuzz_Open_Input(data, size);
  FUZZ_CHECK(in != nullptr);
  const int result = Read_Bracket_Data(in, first);
  fclose(in);
  FUZZ_CHECK(result == BRACKET_READ_OK || result == BRACKET_READ_FAILED ||
                 result == BRACKET_READ_DEFAULTS,
             "unknown result");
  Fuzz_Check_Bracket_Record(*first);
  if (result == BRACKET_READ_OK) {
    const std::string once = Written(first);
    Bracket_Record *second = new Bracket_Record{};
    FILE *again = Fuzz_Open_Scratch("written");
    FUZZ_CHECK(again != nullptr);
    const int reread = Read_Bracket_Data(again, second);
    fclose(again);
    if (reread != BRACKET_READ_OK) {
      fprintf(stderr, "bracket written:\n%s\n", once.c_str());
      Fuzz_Fail(__FILE__, __LINE__, "read back", "bracket data");
    }
    Fuzz_Check_Bracket_Record(*second);
    Fuzz_Check_Same(once, Written(second), "bracket data");
    Free_Record(second);
    FILE *document = Fuzz_Document();
    Check_Bracket_Data(&first->Geometry, document, 2, 0);
    fclose(document);
    Fuzz_Check_Bracket_Record(*first);
  }
  Free_Record(first);
  Bracket_Product_Flag = 0;
}

std::string Seed(Bracket_Record *record) {
  FILE *out = Fuzz_Open_Output("seed");
  Write_Bracket_Data(out, record);
  return Fuzz_Close_Output(out, "seed");
}

// Every bracket file of a folder of the source tree, once per reading.
void Seed_Files(const std::string &folder) {
  DIR *dir = opendir(Fuzz_Source_Path(folder).c_str());
  if (!dir) return;
  while (dirent *entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".tmp") != 0) continue;
    const std::string bytes = Fuzz_Read_File(Fuzz_Source_Path(folder + "/" + name));
    if (bytes.empty()) continue;
    Fuzz_Seed(name + "_a", bytes);
    Fuzz_Seed(name + "_b", bytes + "\n");
  }
  closedir(dir);
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  Bracket_Product_Flag = 1;
  Bracket_Record *record = new Bracket_Record{};
  Set_New_Bracket_Defaults(record);
  record->Geometry.Side[BRACKET_RIGHT].Connection_Kind = BRACKET_END_PLATE;
  Derive_And_Check_Bracket_Data(record);
  Fuzz_Seed("end_plate", Seed(record));
  Free_Record(record);
  Bracket_Product_Flag = 0;
  Seed_Files("tests/fixtures/brackets");
  Seed_Files("tests/fixtures/brackets/older");
  Fuzz_Seed("defaults", " -1\n");
  Fuzz_Seed("viewer_end", " 9999\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // In the bracket product or outside it, by the input's length, so that a
  // finding replays alike.
  Run(data, size, size % 2 == 0 ? 1 : 0);
  return 0;
}
