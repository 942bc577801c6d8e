// The text form of a general section: read without a crash, a leak or
// undefined behaviour; a section read is written, the text written reads
// back, and writing that section again gives the same bytes. Both sections
// are dumped and freed.
#include <cstring>

#include "orvantextr/querschnitt_text.h"
#include "orvantextr/spannungsdehnung.h"
#include "tests/fuzz/fuzz_common.h"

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
  const double y[4] = {0, 0.3, 0.3, 0}, z[4] = {0, 0, 0.5, 0.5};
  Querschnittsknoten *node[4];
  Querschnittskante *edge[4];
  for (int i = 0; i < 4; ++i) {
    node[i] = New_Querschnittsknoten(i + 1, y[i], z[i]);
    Add_Querschnittsknoten(section, node[i]);
  }
  for (int i = 0; i < 4; ++i) {
    edge[i] = New_Querschnittskante(i + 1, node[i], node[(i + 1) % 4], i == 1 ? 0.05 : 0.0);
    Add_Querschnittskante(section, edge[i]);
  }
  const Spannungsdehnungslinie *c30 = Find_Builtin_Spannungsdehnungslinie("C30/37");
  Spannungsdehnungslinie *concrete =
      New_Spannungsdehnungslinie(1, c30->type, c30->name, c30->params);
  const double steel_params[14] = {235000, 235000, -1.11905, 1.11905, 25, 0, 1};
  Spannungsdehnungslinie *steel = New_Spannungsdehnungslinie(2, 2, "S235", steel_params);
  Spannungsdehnungslinie *reduced =
      New_Spannungsdehnungslinie(3, 2, "S235 reduziert", steel_params);
  reduced->linked = steel;
  reduced->linked_factor = 0.5;
  Add_Element_Ref(&steel->header);
  Add_Spannungsdehnungslinie(section, concrete);
  Add_Spannungsdehnungslinie(section, steel);
  Add_Spannungsdehnungslinie(section, reduced);
  Querschnittsgruppe *area = New_Querschnittsflaeche(1, concrete);
  for (Querschnittskante *e : edge) Add_Querschnittsflaeche_Kante(area, e);
  Add_Querschnittsgruppe(section, area);
  Querschnittsgruppe *points = New_Querschnittspunktgruppe(2, steel);
  Add_Querschnittspunkt(points, node[0], 0.0004);
  Add_Querschnittspunkt(points, node[2], 0.0004);
  Add_Querschnittsgruppe(section, points);
  Add_Querschnittsgruppe(section, New_Querschnittskreis(3, steel, node[1], 0.012));
  Querschnittsgruppe *lines = New_Querschnittsliniengruppe(4, reduced);
  Add_Querschnittslinie(lines, edge[0], 0.01);
  Add_Querschnittsgruppe(section, lines);
  Fuzz_Seed("model", Write_Section(section));
  Free_Querschnitt(section);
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
