// The store of imported sections beside the position's files: the input is
// the store, loaded, saved again and loaded back without a crash, a leak or
// undefined behaviour; every loaded section has a 24-character name and a
// text terminated within its length, and the round trip keeps the sections
// and their names.
#include <cstring>
#include <string>
#include <vector>

#include "orvantextr/qimport_list.h"
#include "tests/fuzz/fuzz_common.h"
#include "zeklib/basepath.h"

namespace {

// The checks on every section; the names in list order.
std::vector<std::string> Check_List(void) {
  std::vector<std::string> names;
  for (QImport_Section *s = QImport_First; s != nullptr; s = s->next) {
    FUZZ_CHECK(strlen(s->name) == 24, "name not of 24 characters");
    FUZZ_CHECK(s->length >= 1 && s->text != nullptr, "section without text");
    FUZZ_CHECK(Fuzz_Terminated(s->text, s->length), "text not terminated");
    names.push_back(s->name);
  }
  return names;
}

} // namespace

void Fuzz_Setup(void) {
  Set_Base_Path((Fuzz_Path("TEMP") + "/B001").c_str());
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("three", "ORVANT-Sektan-ConversionFile V.1\n\n@SYNC1@\n1 9 \xAE"
                     "Blech                   \xAF\nNODES 0\n\n@SYNC2@\n2 10 \xAE"
                     "Poly                    \xAF\nPOLYS 0\n\n\n@SYNC3@\n1 2 \xAE"
                     "C                       \xAFx\n");
  Fuzz_Seed("short_text", "M\n\n@SYNC1@\n1 90 \xAE"
                          "A                       \xAF"
                          "ab\n\n@SYNC2@\n1 2 \xAE"
                          "B                       \xAF"
                          "c\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Fuzz_Write_File(Fuzz_Path("TEMP/B001.ZVD"), data, size);
  int32_t loaded = Load_QImport_Store(-1);
  FUZZ_CHECK(loaded == Count_QImport_Sections(), "count differs from the list");
  std::vector<std::string> names = Check_List();
  FUZZ_CHECK(Save_QImport_Store(-1) == 0, "store not written");
  Load_QImport_Store(-1);
  FUZZ_CHECK(Check_List() == names, "round trip changed the sections' names");
  while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
  return 0;
}
