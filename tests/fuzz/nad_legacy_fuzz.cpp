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

namespace {

// The EN 1992, 1993, 1995 and 1990 blocks of one legacy entry, written with
// the program's writers.
std::string Legacy_Blocks(double gamma_M0, int variant) {
  FILE *out = Fuzz_Open_Output("seed");
  NAD_EC2_Record ec2;
  memset(&ec2, 0, sizeof ec2);
  Init_NAD_EC2_Standard(&ec2);
  Write_NAD_EC2_Record(out, &ec2);
  NAD_EC3_Record ec3;
  Init_NAD_EC3_Standard(&ec3);
  ec3.ec3_1.gamma_M0 = gamma_M0;
  fprintf(out, " EC3 Parameter %d\n", variant);
  Write_NAD_EC3_Record(out, &ec3);
  NAD_EC5_Record ec5;
  Init_NAD_EC5_Standard(&ec5);
  fprintf(out, " EC5 Parameter\n");
  Write_NAD_EC5_Record(out, &ec5);
  NAD_EC0_Record ec0;
  Init_NAD_EC0_Standard(&ec0);
  fprintf(out, "\n Lastfaktoren 1\n");
  for (int i = 0; i < 28; i++) fprintf(out, " %.2f %.2f\n", ec0.value[2 * i], ec0.value[2 * i + 1]);
  for (int c = 0; c < 12; c++) {
    const double *psi = ec0.value + NAD_EC0_BUILDING_PSI + 4 * c;
    fprintf(out, " %.2f %.2f %.2f\n", psi[0], psi[1], psi[2]);
  }
  return Fuzz_Close_Output(out, "seed");
}

void Check_List(void) {
  int count = 0;
  const Legacy_NAD *previous = nullptr;
  for (const Legacy_NAD *node = Legacy_NADs.first; node; node = node->next) {
    FUZZ_CHECK(node->prev == previous, "broken links");
    FUZZ_CHECK(Fuzz_Terminated(node->name, sizeof node->name));
    previous = node;
    count++;
  }
  FUZZ_CHECK(previous == Legacy_NADs.last);
  FUZZ_CHECK(count == Legacy_NADs.count, "count differs from the list");
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  std::string list = "Liste der NADs\n#NAD 19 \xAE"
                     "EC-Standardparameter\xAF\n" +
                     Legacy_Blocks(1.0, 0) + "#NAD 18 \xAE" + "Deutschland\xAF\n" +
                     Legacy_Blocks(1.1, 1) + "#NAD\n 3\n\xAE" + "Eigener Satz\xAF\n" +
                     Legacy_Blocks(1.05, 0);
  std::string parts[2] = {list, "ALTE EINGABE\n 1 2 3\nACTIV_NAD_EC2\n" + Legacy_Blocks(1.05, 0) +
                                    "\nENDE\n"};
  Fuzz_Seed("list_and_joint", Fuzz_Join(parts, 2));
  parts[1] = "ACTIV_NAD_EC2\n" + Legacy_Blocks(1.2, 0);
  Fuzz_Seed("unknown_inline", Fuzz_Join(parts, 2));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string parts[2];
  Fuzz_Split(data, size, parts, 2);
  Fuzz_Write_File(Fuzz_Path("DRAM/NADs-EC2.DEF"), parts[0]);
  Fuzz_Write_File(Fuzz_Path("TEMP/joint"), parts[1]);

  Free_Legacy_NAD_List();
  Read_Legacy_NAD_List();
  Check_List();
  FILE *joint = Fuzz_Open_Scratch("joint");
  FUZZ_CHECK(joint != nullptr);
  Read_ACTIV_NAD_EC2(joint);
  fclose(joint);
  Check_List();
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
