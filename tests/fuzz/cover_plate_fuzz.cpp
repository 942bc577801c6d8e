// The cover-plate block of the joint data file: read without a crash, a
// leak or undefined behaviour at the current joint-data version and at the
// older ones, read-write-read gives the same block, and a set read is copied
// and compared the way the joint does.
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/fuzz/fuzz_round_trip.h"

namespace {

void Init(Cover_Plate_Set *set) {
  Init_Cover_Plate_Set(set);
}

int Read_Current(FILE *file, Cover_Plate_Set *set) {
  return Read_Cover_Plate_Set(file, set, 54);
}

void Check_Names(const Cover_Plate_Set &set) {
  FUZZ_CHECK(Fuzz_Terminated(set.Outer_Plate.material.name, sizeof set.Outer_Plate.material.name));
  FUZZ_CHECK(Fuzz_Terminated(set.Inner_Plate.material.name, sizeof set.Inner_Plate.material.name));
  FUZZ_CHECK(
      Fuzz_Terminated(set.Left_Bolts.Bolt.Material.name, sizeof set.Left_Bolts.Bolt.Material.name));
  FUZZ_CHECK(Fuzz_Terminated(set.Right_Bolts.Bolt.Material.name,
                             sizeof set.Right_Bolts.Bolt.Material.name));
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  for (int position = 0; position < COVER_PLATE_POSITION_COUNT; position++) {
    Cover_Plate_Set set;
    Set_Cover_Plate_Defaults(&set, position);
    set.Left_Bolts.Bolt_Thread = position;
    set.Chamfered = position == COVER_PLATE_WEB;
    FILE *out = Fuzz_Open_Output("seed");
    Write_Cover_Plate_Set(out, &set);
    Fuzz_Seed("cover_plate_" + std::to_string(position), Fuzz_Close_Output(out, "seed"));
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The older versions read fewer flags from the same bytes.
  for (int version : {29, 30, 32}) {
    Cover_Plate_Set set;
    Init_Cover_Plate_Set(&set);
    FILE *in = Fuzz_Open_Input(data, size);
    if (!in) return 0;
    Read_Cover_Plate_Set(in, &set, version);
    fclose(in);
    Check_Names(set);
  }
  Cover_Plate_Set set;
  if (!Fuzz_Round_Trip(data, size, Init, Read_Current, Write_Cover_Plate_Set, 0, 0, &set,
                       "cover-plate blocks"))
    return 0;
  Check_Names(set);
  Cover_Plate_Set copy;
  Init_Cover_Plate_Set(&copy);
  Copy_Cover_Plate_Set(&set, &copy);
  FUZZ_CHECK(Compare_Cover_Plate_Set(&set, &copy) == Compare_Cover_Plate_Set(&copy, &set));
  Copy_Cover_Plate_Bolt_Group(&copy.Left_Bolts, &copy.Right_Bolts);
  Compare_Cover_Plate_Bolt_Group(&copy.Left_Bolts, &copy.Right_Bolts);
  return 0;
}
