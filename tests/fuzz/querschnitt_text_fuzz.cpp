// The text form of a general section: read without a crash, a leak or
// undefined behaviour; a section read is written, the text written reads
// back, and writing that section again gives the same bytes. Both sections
// are dumped and freed.
#include <cstring>

#include "orvantextr/querschnitt_text.h"
#include "orvantextr/spannungsdehnung.h"
#include "tests/fuzz/fuzz_common.h"
#include "tests/orvantextr/querschnitt_text_model.h"

namespace {

std::string Write_Section(const Querschnitt *section) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_Querschnitt(out, section) == 1, "write failed");
  return Fuzz_Close_Output(out, "written");
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  Querschnitt *section = New_Querschnitt(7, 0);
  Fuzz_Seed("empty", Write_Section(section));
  Free_Querschnitt(section);
  {
    Querschnitt_Text_Model model;
    Fuzz_Seed("model", Write_Section(model.section));
  }
  // An older line record with ten parameters and renumbered nodes.
  Fuzz_Seed("older", "Q 1 0\n2\nN 1 0\n0 0\nN 2 0\n1 0\n1\nE 1 0\n0 1 2 0\n"
                     "1\nM 1 0\n2 \xAE"
                     "S\xAF\n 1 2 3 4 5 6 7 8 9 10\n"
                     "1\nG 1 0\n3 4\n1\n3 0.01\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FILE *in = Fuzz_Open_Input(data, size);
  if (!in) return 0;
  Querschnitt *first = Read_Querschnitt(in);
  fclose(in);
  if (!first) return 0;
  std::string once = Write_Section(first);
  FILE *again = Fuzz_Open_Scratch("written");
  FUZZ_CHECK(again != nullptr);
  Querschnitt *second = Read_Querschnitt(again);
  fclose(again);
  if (!second) {
    fprintf(stderr, "section written:\n%s\n", once.c_str());
    Fuzz_Fail(__FILE__, __LINE__, "read back", "section text");
  }
  Fuzz_Check_Same(once, Write_Section(second), "section text");
  FILE *document = Fuzz_Open_Output("document");
  Dump_Querschnitt(document, first);
  Dump_Querschnitt(document, second);
  fclose(document);
  Free_Querschnitt(first);
  Free_Querschnitt(second);
  return 0;
}
