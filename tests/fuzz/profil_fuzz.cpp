// The rolled-section file PROFIL (160-byte records sorted by name): the
// input is <DATA>\PROFIL; names of its own records and common names are
// looked up without a crash, a leak or undefined behaviour. A record found
// carries the name sought, and its values build the section model of the
// named profile. The names of round tubes are looked up in the file too.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "orvantextr/dwqb.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/section_descriptor.h"
#include "orvantextr/tube_names.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

std::string Record_Name(const std::string &file, size_t record) {
  std::string name;
  size_t at = record * PROFIL_RECORD_BYTES;
  for (size_t i = 0; i < PROFIL_NAME_FIELD - 1 && at + i < file.size(); i++) {
    char c = file[at + i];
    if (c == ' ' || c == '\0') break;
    name += c;
  }
  return name;
}

void Look_Up(const std::string &file, const std::string &name) {
  float values[PROFIL_VALUE_COUNT];
  char code[PROFIL_CODE_SIZE + 3];
  Clear_Profil_Cache();
  int32_t found = Get_Profil_Record(name.c_str(), values, code);
  FUZZ_CHECK(Fuzz_Terminated(code, sizeof code));
  long records = static_cast<long>(file.size() / PROFIL_RECORD_BYTES);
  if (records > PROFIL_MAX_RECORDS) records = PROFIL_MAX_RECORDS;
  FUZZ_CHECK(found >= 0 && found <= records, "a record number beyond the file");
  if (found == 0) return;
  // The name is looked up without white space around it, cut at its first
  // blank and case-blind. (A damaged file may hold a record without a name,
  // which a blank name then finds.)
  size_t first = name.find_first_not_of(" \t\n\v\f\r");
  if (first == std::string::npos) return;
  std::string sought = name.substr(first, name.find_last_not_of(" \t\n\v\f\r") - first + 1);
  sought = sought.substr(0, sought.find(' '));
  std::string found_name = Record_Name(file, size_t(found - 1));
  if (strcasecmp(found_name.c_str(), sought.c_str()) != 0) {
    fprintf(stderr, "sought \"%s\", record %d is \"%s\"\n", sought.c_str(), found,
            found_name.c_str());
    Fuzz_Fail(__FILE__, __LINE__, "same name", "the record found has another name");
  }
  // The same answer again, now from the cache.
  float cached[PROFIL_VALUE_COUNT];
  FUZZ_CHECK(Get_Profil_Record(name.c_str(), cached, code) == found);
  FUZZ_CHECK(memcmp(values, cached, sizeof values) == 0, "the cache gives other values");

  Section_Request request;
  memset(&request, 0, sizeof request);
  request.catalogue = found;
  std::string text(40, ' ');
  for (size_t i = 0; i < name.size() && i < 36; i++) text[4 + i] = name[i];
  Invalidate_Querschnittswerte_Cache();
  Calc_Querschnittswerte_Plain(&request, text.c_str(), nullptr, SECTION_KIND_PRINCIPAL, nullptr);
  Get_Profil_Family(name.c_str());
}

// The tube names of a small, a middle and the largest diameter: a name
// found is a tube record's name "R<d>X<t>" of the table's two numbers.
void Tube_Names(void) {
  for (int32_t diameter : {0, TUBE_DIAMETER_COUNT / 2, TUBE_DIAMETER_COUNT - 1}) {
    const Tube_Diameter_Row &row = Tube_Diameter_Table[diameter];
    for (int32_t thickness : {row.first, row.last}) {
      char name[PROFIL_NAME_FIELD];
      Get_Tube_Profile_Name(diameter, thickness, name);
      FUZZ_CHECK(Fuzz_Terminated(name, sizeof name), "tube name");
      if (strcmp(name, " ??? ") == 0) continue;
      float d = 0.0f, t = 0.0f;
      FUZZ_CHECK(sscanf(name, "R%fX%f", &d, &t) == 2, "a tube name of another form");
      FUZZ_CHECK(fabs(d - atof(row.diameter)) < 0.01 &&
                     fabs(t - atof(Tube_Thickness_Texts[thickness])) < 0.01,
                 "a tube of other dimensions");
    }
  }
}

} // namespace

void Fuzz_Setup(void) {
  Set_DWQB_Extended_Mode(1);
  Set_DWQB_Exact_Rect_Mode(1);
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed_Record_Runs(Fuzz_Read_File(Fuzz_Bundled_Path("DATA/PROFIL")), PROFIL_RECORD_BYTES);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string file(reinterpret_cast<const char *>(data), size);
  Fuzz_Write_File(Fuzz_Path("DATA/PROFIL"), file);
  size_t records = size / PROFIL_RECORD_BYTES;
  if (records > 0) {
    Look_Up(file, Record_Name(file, 0));
    Look_Up(file, Record_Name(file, records / 2));
    Look_Up(file, Record_Name(file, records - 1));
  }
  Look_Up(file, "IPE200");
  Look_Up(file, "HE300B");
  Tube_Names();
  Clear_Profil_Cache();
  Invalidate_Querschnittswerte_Cache();
  return 0;
}
