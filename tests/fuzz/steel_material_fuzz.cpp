// The steel material block: read without a crash, a leak or undefined
// behaviour, read-write-read gives the same block, and a material read
// gives its design values for thin, middle and thick plates.
#include "material/stbmat.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/fuzz/fuzz_round_trip.h"

namespace {

std::string Written(const Steel_Material_Record &record) {
  FILE *out = Fuzz_Open_Output("seed");
  Write_Steel_Material_Record(out, &record);
  return Fuzz_Close_Output(out, "seed");
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  for (int grade : {0, 3, 10, 30, 47}) {
    Steel_Material_Record record;
    Init_Steel_Material_Record(&record);
    record.grade = grade;
    // The design values are worked out for 20 before writing, so the seed holds the record as the
    // calculation leaves it, not just the preset with another grade.
    Calc_Steel_Material_Design_Values(&record, 20, nullptr, 0, nullptr);
    Fuzz_Seed("grade_" + std::to_string(grade), Written(record));
  }
  Steel_Material_Record user;
  Init_Steel_Material_Record(&user);
  user.user_defined = 1;
  user.kind = STEEL_KIND_ALUMINIUM;
  user.buckling_class_b = 1;
  Fuzz_Seed("user", Written(user));
  // These two are given as text and begin with different numbers, 0 and 2. The second goes on with
  // six more values and a name line, so the reader meets both lengths of block.
  Fuzz_Seed("v0", " 0\n 2 0 235 360 0.8\n 210000 0.3 81000 1.2\n");
  Fuzz_Seed("v2", " 2\n 2 0 235 360 0.8\n 210000 0.3 81000 1.2\n 235 360 215 360 195 340\n "
                  "S235~JR\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Steel_Material_Record record;
  // Leaving here comes before the document is opened, so there is nothing to close.
  if (!Fuzz_Round_Trip(data, size, Init_Steel_Material_Record, Read_Steel_Material_Record,
                       Write_Steel_Material_Record, 0, 0, &record, "steel material blocks"))
    return 0;
  FUZZ_CHECK(Fuzz_Terminated(record.name, sizeof record.name));
  FILE *document = Fuzz_Document();
  // Each thickness starts from a new copy of the record read, so the values for 60 do not rest on
  // those for 10. The calculation comes before the print, which then shows the copy as worked out
  // for that thickness.
  for (double t : {10.0, 60.0, 120.0}) {
    Steel_Material_Record copy;
    Copy_Steel_Material_Record(&record, &copy);
    Calc_Steel_Material_Design_Values(&copy, t, document, 0, "p");
    Print_Steel_Material_Line_Checked(&copy, document, 0x86, 1, "p");
  }
  fclose(document);
  return 0;
}
