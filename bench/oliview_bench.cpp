// Time to read, lay out and render a list of 50 pages to PDF: the list is
// written in memory by the program's own writers (headings, tabbed text
// with number cells and verdicts, a sketch per page).
//
// Time and peak memory to render the lists of the fixture joints with 200
// and 10000 combinations in full (about 500 and 25000 pages) from the file
// to a PDF, as the oliview command does. The lists are made at set-up by the
// trelix binary in a private folder from the fixture joints
// tests/fixtures/joints/long_lists/combinations_<n>_153_01.INP. The peak
// (peak_MB) is the process's highest resident size during the render above
// the resident size before it (/proc/self/status, its high-water mark reset
// through /proc/self/clear_refs); held_pages is the most pages the render
// held laid out at one time.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "joint_bench_util.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/oliview.h"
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

// A field of /proc/self/status in kB, -1 when it cannot be read.
long Status_Kb(const char *field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t n = strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
      return atol(line.c_str() + n + 1);
  return -1;
}

// Gives freed memory back and starts the high-water mark afresh; the
// resident size in kB that the peak counts from.
long Start_Peak(void) {
  malloc_trim(0);
  if (FILE *refs = fopen("/proc/self/clear_refs", "w")) {
    fputs("5", refs);
    fclose(refs);
  }
  return Status_Kb("VmRSS");
}

struct Made_List {
  std::string folder, path;
};
std::map<int, Made_List> Made_Lists;

void Remove_Made_Lists(void) {
  for (const auto &made : Made_Lists) Remove_Bench_Folder(made.second.folder);
}

// The list of the fixture with count combinations, refreshed by the trelix
// binary once per run; an empty path on failure.
const Made_List &List_Of(int count) {
  auto found = Made_Lists.find(count);
  if (found != Made_Lists.end()) return found->second;
  if (Made_Lists.empty()) atexit(Remove_Made_Lists);
  Made_List &made = Made_Lists[count];
  // The program runs in the list's folder: the environment by full paths.
  const std::string env = TRELIX_ENV_DIR;
  if (!getenv("DATA")) setenv("DATA", (env + "/DATA").c_str(), 1);
  if (!getenv("EXEC")) setenv("EXEC", (env + "/EXEC").c_str(), 1);
  Prepare_Joint_Bench_Environment();
  char folder[] = "/tmp/oliview_list_bench_XXXXXX";
  if (!mkdtemp(folder)) return made;
  made.folder = folder;
  const std::string fixture = Bench_Source_Folder() +
                              "/tests/fixtures/joints/long_lists/combinations_" +
                              std::to_string(count) + "_153_01.INP";
  const std::string joint = File_Bytes(fixture);
  FILE *out = joint.empty() ? nullptr : fopen((made.folder + "/LIST_01.INP").c_str(), "wb");
  bool written = out && fwrite(joint.data(), 1, joint.size(), out) == joint.size();
  if (out) written = fclose(out) == 0 && written;
  if (written && Run_Trelix_Refresh(TRELIX_BINARY, made.folder, "LIST") == 1)
    made.path = made.folder + "/LIST_01.OLI";
  return made;
}

void BM_Render_Combination_List(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const Made_List &made = List_Of(count);
  struct stat list;
  if (made.path.empty() || stat(made.path.c_str(), &list) != 0) {
    state.SkipWithError("the list cannot be made");
    return;
  }
  const std::string pdf = made.folder + "/LIST_01.pdf";
  FILE *report = fopen("/dev/null", "w");
  Oliview_Counts counts = Oliview_Counts();
  Oliview_Options options = Oliview_Options();
  options.pdf_path = pdf.c_str();
  options.report = report;
  options.counts = &counts;
  long peak_kb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const long base_kb = Start_Peak();
    state.ResumeTiming();
    const int result = Render_OLI_File(made.path.c_str(), &options);
    state.PauseTiming();
    peak_kb = std::max(peak_kb, Status_Kb("VmHWM") - base_kb);
    unlink(pdf.c_str());
    state.ResumeTiming();
    if (result != 0) {
      state.SkipWithError("the list does not render");
      break;
    }
  }
  if (report) fclose(report);
  state.counters["list_MB"] = list.st_size / 1048576.0;
  state.counters["peak_MB"] = peak_kb / 1024.0;
  state.counters["pages"] = counts.pages;
  state.counters["held_pages"] = counts.most_pages;
  state.SetLabel(std::to_string(count) + " combinations");
}

} // namespace

BENCHMARK(BM_Render_50_Pages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render_Combination_List)
    ->Arg(200)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
