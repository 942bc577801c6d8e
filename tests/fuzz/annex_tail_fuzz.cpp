// The national-annex tail of a joint data file, as the shell reads it after
// the joint: the input is the joint data file, read with the joint reader
// and then by Read_Annex_Tail (the legacy block "ACTIV_NAD_EC2" of old
// files, else the block "ACTIV_NADNAME"). Any bytes are read without a
// crash, a leak or undefined behaviour; afterwards a set of the catalogue is
// active under its own name and the legacy list holds at most the one node
// an old file adds.
#include <cstring>
#include <string>

#include "nad/nad_legacy.h"
#include "nad/nad_sets.h"
#include "shell/main/files/position_files_int.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/fuzz/fuzz_common.h"
#include "tests/fuzz/fuzz_nad_legacy.h"
#include "zeklib/zekmode.h"

namespace {

bool In_Catalogue(const char *name) {
  for (int i = 0; i < NAD_List.count; i++)
    if (NAD_List.entry[i].name && strcmp(NAD_List.entry[i].name, name) == 0) return true;
  return false;
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  // The joint files of the fixtures end with the block naming their annex.
  Fuzz_Seed_Files("tests/fixtures/joints", ".INP");
  Fuzz_Seed_Files("tests/fixtures/joints/older", ".INP");
  const std::string joint =
      Fuzz_Read_File(Fuzz_Source_Path("tests/fixtures/joints/endplate_153_01.INP"));
  const std::string bare = joint.substr(0, joint.find("ACTIV_NADNAME"));
  Fuzz_Seed("unknown_name", bare + "ACTIV_NADNAME\n\xAE"
                                   "Atlantis\xAF\n");
  Fuzz_Seed("empty_name", bare + "ACTIV_NADNAME\n\xAE\xAF\n");
  Fuzz_Seed("no_tail", bare);
  // An old file: the legacy block with the EN 1992, 1993, 1995 and 1990
  // parameters of the standard set, as the writers give them.
  const std::string legacy = Fuzz_Legacy_NAD_Blocks(1.0, 1);
  // The oldest fixture has no tail of its own.
  const std::string old =
      Fuzz_Read_File(Fuzz_Source_Path("tests/fixtures/joints/older/endplate_h01_v01_01.INP"));
  Fuzz_Seed("legacy_block", old + "\nACTIV_NAD_EC2\n" + legacy);
  Fuzz_Seed("both_blocks", bare + "\nACTIV_NAD_EC2\n" + legacy +
                               "\nACTIV_NADNAME\n\xAE"
                               "Deutschland\xAF\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Set_EC3_NAD_Version(1);
  Joint_Model *model = new Joint_Model{};
  FILE *file = Fuzz_Open_Input(data, size);
  FUZZ_CHECK(file != nullptr);
  // The tail is read after every result of the joint reader.
  Read_Joint_Data(file, model);
  Read_Legacy_NAD_List();
  const int listed = Fuzz_Check_Legacy_NAD_List();
  Read_Annex_Tail(file);
  fclose(file);
  FUZZ_CHECK(Fuzz_Check_Legacy_NAD_List() - listed <= 1, "more than one node for one file");
  const char *name = Get_NAD_Name();
  FUZZ_CHECK(name != nullptr && In_Catalogue(name), "the active set is not in the catalogue");
  FUZZ_CHECK(Fuzz_Terminated(Active_NAD_Set.header.name, sizeof Active_NAD_Set.header.name));
  Free_Joint_Model(model);
  delete model;
  Free_Legacy_NAD_List();
  Reset_NAD_Module();
  return 0;
}
