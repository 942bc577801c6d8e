// Sections imported from the cross-section program: the input is the
// exchange file "Sektan.EIN" beside the position's files, with Sektan
// installed (so that the detailed line records are read too). The section
// #Q000001 and the one named on the input's first tag line are read and
// analysed without a crash, a leak or undefined behaviour; a section that
// cannot be read leaves no section behind.
#include <cstdlib>
#include <cstring>

#include "orvantextr/dwqb.h"
#include "orvantextr/qimport.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/section_descriptor.h"
#include "tests/fuzz/fuzz_common.h"
#include "zeklib/basepath.h"

namespace {

void Import(int number) {
  FILE *file = Open_Sektan_EIN_File("r");
  FUZZ_CHECK(file != nullptr);
  char text[41];
  snprintf(text, sizeof text, "    #Q%06d%-28s", number, "");
  Section_Request request;
  memset(&request, 0, sizeof request);
  request.code = SECTION_CODE_IMPORTED;
  Invalidate_Querschnittswerte_Cache();
  int result = Calc_Querschnittswerte_Plain(&request, text, nullptr, SECTION_KIND_PRINCIPAL, file);
  fclose(file);
  if (result != 0) FUZZ_CHECK(Get_Querschnittswerte_Section_Kind() == 0, "a refused section kept");
}

} // namespace

void Fuzz_Setup(void) {
  Set_Base_Path((Fuzz_Path("TEMP") + "/").c_str());
  Fuzz_Write_File(Fuzz_Path("EXEC/Sektan/Vexa.EXE"), "x");
  Fuzz_Write_File(Fuzz_Path("EXEC/Sektan/Fasrin.exe"), "x");
  Enable_QImport();
  Set_DWQB_Extended_Mode(1);
  Set_DWQB_Exact_Rect_Mode(1);
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("two", "    #Q000001\n 1\n'Anderer'\n 2\n 1 0 0\n 2 0 5\n 1\n 1 1 2 1\n"
                   "    #Q000002\n 4 0\n'Blech 100x10'\n 2\n 11 0.0 0.0\n 12 10.0 0.0\n 1\n"
                   " 7 11 12 1.0\n");
  Fuzz_Seed("detailed", "    #Q000001\n 4 1\n'Keil'\n 2\n 1 0 0\n 2 10 0\n 1\n 1 1 2 1.0\n"
                        " 1\n 0 0 0 0 1.0 2.0 0 0 0 0 0 0 0\n 12 3.5 40.0\n");
  // An I section: flanges 20 x 1.5 and a web 0.8 thick.
  Fuzz_Seed("i_section", "    #Q000001\n 7 0\n'I 400'\n 6\n 1 -10 0\n 2 0 0\n 3 10 0\n"
                         " 4 -10 40\n 5 0 40\n 6 10 40\n 5\n 1 1 2 1.5\n 2 2 3 1.5\n"
                         " 3 2 5 0.8\n 4 4 5 1.5\n 5 5 6 1.5\n");
  // A closed box, which has a shear flow cell.
  Fuzz_Seed("box", "    #Q000001\n 7 1\n'Kasten'\n 4\n 1 0 0\n 2 20 0\n 3 20 30\n 4 0 30\n"
                   " 4\n 1 1 2 1\n 2 2 3 1\n 3 3 4 1\n 4 4 1 1\n 2\n"
                   " 1 0 0 0 1.0 1.0 0 0 0 0 0 0 0\n 2 0 0 0 1.0 2.0 0.5 0 0 0 0 0 0\n"
                   " 14 0 0 0 0 0 0 0 0\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Fuzz_Write_File(Fuzz_Path("TEMP/Sektan.EIN"), data, size);
  Import(1);
  // The number of the first tag line, when it has one other than 1.
  std::string bytes(reinterpret_cast<const char *>(data), size);
  size_t tag = bytes.find("#Q");
  if (tag != std::string::npos) {
    int number = atoi(bytes.substr(tag + 2, 6).c_str());
    if (number > 1) Import(number);
  }
  Invalidate_Querschnittswerte_Cache();
  Reset_DWQB_Model();
  return 0;
}
