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
#include "tests/fuzz/fuzz_round_trip.h"
#include "zeklib/zekmode.h"

namespace {

void Check_Profile(const Profile_Record &profile) {
  FUZZ_CHECK(Fuzz_Terminated(profile.name, sizeof profile.name), "profile name");
  FUZZ_CHECK(Fuzz_Terminated(profile.material.name, sizeof profile.material.name), "material");
}

void Check_Table(const Bracket_Load_Combination *rows, int count, int minimum) {
  FUZZ_CHECK(rows != nullptr, "load table missing");
  FUZZ_CHECK(count >= minimum && count <= BRACKET_LOAD_COUNT_MAX, "load count out of range");
  for (int i = 0; i < count; i++) {
    FUZZ_CHECK(Fuzz_Terminated(rows[i].Name, sizeof rows[i].Name), "load name");
    for (double value : rows[i].Values) FUZZ_CHECK(std::isfinite(value), "load value");
  }
}

// What a reader must leave on every result.
void Check_Record(const Bracket_Record &r) {
  Check_Table(r.Main_Loads, r.Main_Count, 1);
  Check_Table(r.Fatigue_Loads, r.Fatigue_Count, 2);
  const Bracket_Geometry &g = r.Geometry;
  Check_Profile(g.Column.Profile);
  for (const Bracket_Side &s : g.Side) {
    FUZZ_CHECK(s.Row_Count >= 0 && s.Row_Count <= BRACKET_MAX_ROWS, "row count out of range");
    for (const Profile_Record *p :
         {&s.Profile, &s.Haunch_Profile, &s.Cut_Section, &s.Load_Beam_Profile})
      Check_Profile(*p);
    for (double v : {s.Cut_Section.h, s.Cut_Section.t_fu, s.Cut_Section.t_fo, s.End_Plate.l, s.e_u,
                     s.Delta_a, s.Axis_Inclination})
      FUZZ_CHECK(std::isfinite(v), "derived value not finite");
  }
}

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
  Check_Record(*first);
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
    Check_Record(*second);
    Fuzz_Check_Same(once, Written(second), "bracket data");
    Free_Record(second);
    FILE *document = Fuzz_Document();
    Check_Bracket_Data(&first->Geometry, document, 2, 0);
    fclose(document);
    Check_Record(*first);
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
