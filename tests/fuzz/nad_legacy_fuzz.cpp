// The legacy national-annex list <DRAM>\NADs-EC2.DEF and the inline block
// "ACTIV_NAD_EC2" of old joint data files. The input is the list (first
// part) and the joint data file (second part, after a line "%%"); both are
// read without a crash, a leak or undefined behaviour, the list stays
// consistent, and the one-time conversion of the list into numbered set
// files writes files that read back as set files.
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "nad/nad_ec0.h"
#include "nad/nad_file.h"
#include "nad/nad_legacy.h"
#include "nad/nad_sets.h"
#include "tests/fuzz/fuzz_common.h"
#include "tests/fuzz/fuzz_nad_legacy.h"

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  std::string list = "Liste der NADs\n#NAD 19 \xAE"
                     "EC-Standardparameter\xAF\n" +
                     Fuzz_Legacy_NAD_Blocks(1.0, 0) + "#NAD 18 \xAE" + "Deutschland\xAF\n" +
                     Fuzz_Legacy_NAD_Blocks(1.1, 1) + "#NAD\n 3\n\xAE" + "Eigener Satz\xAF\n" +
                     Fuzz_Legacy_NAD_Blocks(1.05, 0);
  std::string parts[2] = {list, "ALTE EINGABE\n 1 2 3\nACTIV_NAD_EC2\n" +
                                    Fuzz_Legacy_NAD_Blocks(1.05, 0) + "\nENDE\n"};
  Fuzz_Seed("list_and_joint", Fuzz_Join(parts, 2));
  parts[1] = "ACTIV_NAD_EC2\n" + Fuzz_Legacy_NAD_Blocks(1.2, 0);
  Fuzz_Seed("unknown_inline", Fuzz_Join(parts, 2));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string parts[2];
  Fuzz_Split(data, size, parts, 2);
  Fuzz_Write_File(Fuzz_Path("DRAM/NADs-EC2.DEF"), parts[0]);
  Fuzz_Write_File(Fuzz_Path("TEMP/joint"), parts[1]);

  Free_Legacy_NAD_List();
  Read_Legacy_NAD_List();
  Fuzz_Check_Legacy_NAD_List();
  FILE *joint = Fuzz_Open_Scratch("joint");
  FUZZ_CHECK(joint != nullptr);
  Read_ACTIV_NAD_EC2(joint);
  fclose(joint);
  Fuzz_Check_Legacy_NAD_List();
  FUZZ_CHECK(Get_Legacy_NAD_Name() != nullptr);
  Free_Legacy_NAD_List();

  // The conversion runs when <DRAM>\NADS does not exist yet.
  std::error_code error;
  std::filesystem::remove_all(Fuzz_Path("DRAM/NADS"), error);
  FUZZ_CHECK(Safeguard_Proper_Version() == 0);
  NAD_Set *set = static_cast<NAD_Set *>(calloc(1, sizeof(NAD_Set)));
  for (const auto &entry : std::filesystem::directory_iterator(Fuzz_Path("DRAM/NADS"), error)) {
    FILE *file = fopen(entry.path().c_str(), "r");
    if (!file) continue;
    memset(set, 0, sizeof *set);
    Reset_NAD_Set_Standard(set);
    FUZZ_CHECK(Read_NAD_File(file, set) == 1, "a converted set is not read back");
    fclose(file);
    Free_NAD_EC1_Tables(&set->ec1);
  }
  free(set);
  return 0;
}
