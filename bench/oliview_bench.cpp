// Time to read, lay out and render a list of 50 pages to PDF: the list is
// written in memory by the program's own writers (headings, tabbed text
// with number cells and verdicts, a sketch per page).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// One page's worth: a heading, tabbed check lines and a sketch.
void Write_Section(FILE *s, int n) {
  if (n % 5 == 0) Print_Heading(s, 1, "Nachweise Gruppe %d", n / 5 + 1);
  Print_Heading(s, 2, "Schraubenreihe %d", n + 1);
  Print_OLI_Text(s, "Größe der Übergänge für Stützenfüße, Nachweis nach EN 1993-1-8\n");
  double stops[4] = {17, 29, 41, 50};
  Set_OLI_Tabs(2, nullptr, stops, 4);
  Print_OLI_Text(s, "╬HSchraube╬r╬tF╬\\v,Ed╬r╬tF╬\\v,Rd╬r╬tU\n");
  for (int i = 0; i < 16; ++i) {
    double u = 0.3 + 0.05 * ((i * 7 + n) % 17);
    Print_OLI_Text(s, "M20 10.9 Reihe %d╬t%6.2lf kN╬t94.08 kN╬t", i + 1, 94.08 * u);
    Print_Utilisation_Value(s, 1.1, u);
    Print_OLI_Text(s, "╬t%c = %.1lf N/mm² %c 235  %s\n", LF_SIGMA, 235 * u,
                   u <= 1 ? LF_LESS_EQUAL : '>', u <= 1 ? Verdict_Ok() : Verdict_Not_Ok());
  }
  Clear_OLI_Tabs();
  End_OLI_Text(s);
  Grafic_Captions captions;
  memset(&captions, 0, sizeof captions);
  snprintf(captions.line[0], sizeof captions.line[0], "Stirnblech %d", n + 1);
  Plot_Open_Grafic(s, 0, 0, 200, 120, 0.05, 0.05, 0, &captions);
  Plot_Set_Line_Width_Class(2);
  Plot_Rectangle(20, 20, 180, 100);
  Plot_Set_Fill_Color(55);
  for (int i = 0; i < 4; ++i) Plot_Filled_Circle(50 + (i % 2) * 100, 40 + (i / 2) * 40, 22);
  Plot_Set_Text_Height(0.3);
  Plot_Text_Aligned(100, 60, PLOT_V_MIDDLE, PLOT_H_CENTRE, "t = 20 mm");
  Plot_Dimension(20, 8, 180, 8, 0.12, 0);
  fprintf(s, " -1\n");
}

// Sections until the list fills 50 pages.
std::string Make_List(int *pages) {
  Reset_OLI_Writer_State();
  Reset_Plot_State();
  Set_Heading_Style(0, 0, 1);
  Set_Heading_Levels(6);
  Set_Bookmark_Levels(1);
  char *data = nullptr;
  size_t size = 0;
  FILE *s = open_memstream(&data, &size);
  std::string list;
  for (int n = 0; n < 200; ++n) {
    Write_Section(s, n);
    fflush(s);
    list.assign(data, size);
    Oli_Document doc;
    Parse_OLI_Document(list.data(), list.size(), &doc, nullptr);
    Oli_Layout layout;
    *pages = Oli_Layout_Document(&doc, &layout, nullptr);
    if (*pages >= 50) break;
  }
  fclose(s);
  free(data);
  return list;
}

void BM_Render_50_Pages(benchmark::State &state) {
  int pages = 0;
  std::string list = Make_List(&pages);
  char folder[] = "/tmp/oliview-bench-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string pdf = std::string(folder) + "/list.pdf";
  FILE *report = fopen("/dev/null", "w");
  for (auto _ : state) {
    Oli_Document doc;
    Parse_OLI_Document(list.data(), list.size(), &doc, report);
    Oli_Layout layout;
    Oli_Layout_Document(&doc, &layout, report);
    if (Oli_Write_Layout_PDF(&doc, &layout, pdf.c_str(), report) != 0) {
      state.SkipWithError("cannot write the PDF");
      break;
    }
  }
  if (report) fclose(report);
  unlink(pdf.c_str());
  rmdir(folder);
  state.counters["pages"] = pages;
  state.counters["list_kB"] = list.size() / 1024.0;
}

} // namespace

BENCHMARK(BM_Render_50_Pages)->Unit(benchmark::kMillisecond);
