// The profile block of the joint data file: any bytes are read without a
// crash, a leak or undefined behaviour; a block that was read is written
// again, and that block reads back and writes the same bytes (the writer's
// output is what the reader takes). A profile read is then checked the way
// every user does first.
#include <cstring>

#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

std::string Written(Profile_Record *profile) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_Profile_Record(out, profile) == 0, "write failed");
  return Fuzz_Close_Output(out, "written");
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  void (*presets[])(Profile_Record *) = {Init_Profile_HE280A, Init_Profile_IPE200,
                                         Init_Profile_L120x10, Init_Profile_Flat_100x10,
                                         Init_Profile_Half_IPE200};
  int k = 0;
  for (auto preset : presets) {
    Profile_Record profile;
    preset(&profile);
    Fuzz_Seed("preset_" + std::to_string(k++), Written(&profile));
  }
  // Every parametric type with plain dimensions.
  for (int type = 1; type < PROFILE_TYPE_COUNT; type++) {
    Profile_Record profile;
    Init_Profile_Record(&profile);
    profile.type = type;
    profile.h = 300;
    profile.t_w = 10;
    profile.b_fo = profile.b_fu = 200;
    profile.t_fo = profile.t_fu = 15;
    profile.a_o = profile.a_u = 5;
    profile.overhang_o = profile.overhang_u = 20;
    Fuzz_Seed("type_" + std::to_string(type), Written(&profile));
  }
  // Older versions as the tests store them.
  Steel_Material_Record material;
  Init_Steel_Material_Record(&material);
  FILE *out = Fuzz_Open_Output("material");
  Write_Steel_Material_Record(out, &material);
  std::string block = Fuzz_Close_Output(out, "material");
  Fuzz_Seed("v0", " 0\n 0 2 100 10 100 10 0 0 0 0 0 0\n" + block);
  Fuzz_Seed("v1", " 1\n 1 4 200 5.6 100 8.5 100 8.5 1 12 0 0\n IPE200\n" + block);
  Fuzz_Seed("v5", " 5\n 0 4 400 10 200 16 200 16 1 15 0 0\n IPE~~\n" + block + " 3.5 0\n 7 8\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Reset_Profile_Block_Notices();
  FILE *in = Fuzz_Open_Input(data, size);
  if (!in) return 0;
  Profile_Record first;
  int result = Read_Profile_Record(in, &first);
  fclose(in);
  if (result != 0) return 0;
  FUZZ_CHECK(Fuzz_Terminated(first.name, sizeof first.name), "name without its end");
  FUZZ_CHECK(Fuzz_Terminated(first.material.name, sizeof first.material.name));

  std::string once = Written(&first);
  FILE *again = Fuzz_Open_Scratch("written");
  Profile_Record second;
  FUZZ_CHECK(Read_Profile_Record(again, &second) == 0, "the written block is not read back");
  fclose(again);
  Fuzz_Check_Same(once, Written(&second), "profile blocks");

  Check_Profile_Record(&second, nullptr, 0, nullptr);
  return 0;
}
