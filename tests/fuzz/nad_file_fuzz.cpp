// National-annex set files: any bytes are read without a crash, a leak or
// undefined behaviour, both as an open set file and as the user set
// <DRAM>\NADS\1.NAD; the file written of a set read reads back to a set
// whose file is the same. The bytes are also read as a joint data file whose
// "ACTIV_NADNAME" block names the set to activate.
#include <cstdlib>
#include <cstring>

#include "nad/nad_file.h"
#include "nad/nad_sets.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

NAD_Set *New_Set(void) {
  NAD_Set *set = static_cast<NAD_Set *>(calloc(1, sizeof(NAD_Set)));
  FUZZ_CHECK(set != nullptr);
  Reset_NAD_Set_Standard(set);
  return set;
}

void Delete_Set(NAD_Set *set) {
  Free_NAD_EC1_Tables(&set->ec1);
  free(set);
}

std::string Written(const NAD_Set *set) {
  FILE *out = Fuzz_Open_Output("written");
  Write_NAD_File(out, set);
  return Fuzz_Close_Output(out, "written");
}

// The set of a file the writer wrote, which must be read.
NAD_Set *Read_Back(const std::string &bytes) {
  Fuzz_Write_File(Fuzz_Path("TEMP/written"), bytes);
  FILE *file = Fuzz_Open_Scratch("written");
  NAD_Set *set = New_Set();
  FUZZ_CHECK(Read_NAD_File(file, set) == 1, "the written set is not read back");
  fclose(file);
  return set;
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed_Files(Fuzz_Bundled_Path("DATA/NAD"), ".NAD");
  NAD_Set *set = New_Set();
  Fuzz_Seed("standard_written", Written(set));
  Delete_Set(set);
  Fuzz_Seed("activ_nadname", "KOPF\n 1 2\n\nACTIV_NADNAME\n\xAE"
                             "Deutschland\xAF\n");
  Fuzz_Seed("activ_standard", "\n\nACTIV_NADNAME\n\xAE"
                              "EC-Standardparameter\xAF\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FILE *in = Fuzz_Open_Input(data, size);
  if (!in) return 0;
  NAD_Set *first = New_Set();
  int read = Read_NAD_File(in, first);
  if (read) {
    FUZZ_CHECK(Fuzz_Terminated(first->header.name, sizeof first->header.name));
    // A block cut short keeps what was read without the adjustments of a
    // whole block, and a few EN 1995 factors are stored with two decimals
    // where they are read: the set's own file is the one that must read
    // back to itself.
    std::string once = Written(first);
    NAD_Set *second = Read_Back(once);
    std::string twice = Written(second);
    NAD_Set *third = Read_Back(twice);
    Fuzz_Check_Same(twice, Written(third), "set files");
    Delete_Set(second);
    Delete_Set(third);
  }
  Delete_Set(first);

  // The same bytes as the user set 1 and as a joint data file.
  Fuzz_Write_File(Fuzz_Path("DRAM/NADS/1.NAD"), data, size);
  NAD_Set *user = New_Set();
  Load_NAD_File(1, nullptr, user);
  FUZZ_CHECK(Fuzz_Terminated(user->header.name, sizeof user->header.name));
  Delete_Set(user);
  rewind(in);
  Read_ACTIV_NADNAME(in);
  FUZZ_CHECK(Get_NAD_Name() != nullptr);
  fclose(in);
  Reset_NAD_Module();
  return 0;
}
