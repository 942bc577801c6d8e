// The profile manager's catalogue ProfilData.bin (200-byte records): the
// input is <DATA>\ProfilData.bin with the profile manager installed. The
// records are read one after the other, names of its own records are looked
// up, and a profile found gives its outline, a member profile that passes
// the profile check and the section model of the named profile, without a
// crash, a leak or undefined behaviour. A profile found carries the name
// sought.
#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/section_descriptor.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/catalogue/profile_outline.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/profile/profile_catalogue_fill.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

void Look_Up(const std::string &name) {
  Catalogue_Profile_Node *node = Find_Catalogue_Profile(name.c_str());
  if (!node) return;
  FUZZ_CHECK(node->name != nullptr);
  FUZZ_CHECK(strcasecmp(node->name, name.c_str()) == 0 ||
                 (node->second_name && strcasecmp(node->second_name, name.c_str()) == 0),
             "the profile found has another name");
  FUZZ_CHECK(Find_Catalogue_Profile(name.c_str()) == node, "the cache gives another node");
  Catalogue_Profile_Outline *outline = Build_Catalogue_Profile_Outline(node);
  if (outline) {
    for (int i = 0; i < outline->line_count; i++) {
      FUZZ_CHECK(outline->lines[i]->start >= 0 && outline->lines[i]->start < outline->node_count);
      FUZZ_CHECK(outline->lines[i]->end >= 0 && outline->lines[i]->end < outline->node_count);
    }
    Free_Catalogue_Profile_Outline(outline);
  }

  Catalogue_Profile_Lookup lookup;
  memset(&lookup, 0, sizeof lookup);
  Open_Profile_Catalogue(&lookup);
  Lookup_Catalogue_Profile(&lookup, name.c_str());
  Profile_Record profile;
  Init_Profile_Record(&profile);
  profile.profile_class = PROFILE_CLASS_CATALOGUE;
  Fill_Profile_From_Catalogue(&lookup, &profile);
  FUZZ_CHECK(Fuzz_Terminated(profile.name, sizeof profile.name));
  Check_Profile_Record(&profile, nullptr, 0, nullptr);

  float values[PROFIL_VALUE_COUNT];
  char code[PROFIL_CODE_SIZE + 3];
  Clear_Profil_Cache();
  int32_t found = Get_Profil_Record(name.c_str(), values, code);
  if (found == 0) return;
  Section_Request request;
  memset(&request, 0, sizeof request);
  request.catalogue = found;
  std::string text(40, ' ');
  for (size_t i = 0; i < name.size() && i < 36; i++) text[4 + i] = name[i];
  Invalidate_Querschnittswerte_Cache();
  Calc_Querschnittswerte_Plain(&request, text.c_str(), nullptr, SECTION_KIND_PRINCIPAL, nullptr);
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
  std::string manager = Fuzz_Path("EXEC/Kurlo.exe");
  Fuzz_Write_File(manager, "x");
  chmod(manager.c_str(), 0755);
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed_Record_Runs(Fuzz_Read_File(Fuzz_Bundled_Path("DATA/ProfilData.bin")),
                        PROFILDATA_RECORD_SIZE);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Fuzz_Write_File(Fuzz_Path("DATA/ProfilData.bin"), data, size);
  Reset_Profile_Catalogue_State();
  Clear_Profil_Cache();
  Invalidate_Querschnittswerte_Cache();
  FUZZ_CHECK(Open_Profile_Catalogue(nullptr) == 1, "the profile manager is not seen");

  // Every record in order; the names of the first, middle and last.
  std::vector<std::string> names;
  FILE *file = fopen(Fuzz_Path("DATA/ProfilData.bin").c_str(), "rb");
  FUZZ_CHECK(file != nullptr);
  Catalogue_Profile_Node node;
  memset(&node, 0, sizeof node);
  size_t count = 0;
  while (Read_ProfilData_Record(file, &node)) {
    FUZZ_CHECK(node.name != nullptr, "a record without its name");
    if (count == 0 || count == size / PROFILDATA_RECORD_SIZE / 2) names.push_back(node.name);
    if (node.second_name && names.size() < 4) names.push_back(node.second_name);
    count++;
  }
  FUZZ_CHECK(node.name == nullptr && node.second_name == nullptr, "texts left after the end");
  FUZZ_CHECK(count <= size / PROFILDATA_RECORD_SIZE, "more records than the file holds");
  fclose(file);

  names.push_back("IPE 200");
  for (const std::string &name : names) Look_Up(name);
  Reset_Profile_Catalogue_State();
  Clear_Profil_Cache();
  Invalidate_Querschnittswerte_Cache();
  return 0;
}
