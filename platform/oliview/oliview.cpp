// Rendering of an output list to PDF (all pages, with outline and title)
// and PNG (one page), and the view and print entries of the program: the
// PDF goes into the private temporary folder and is opened with xdg-open or
// sent to lp, both started with an argument vector, never through a shell.
#include "platform/oliview/oliview.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/oliview/olicheck.h"
#include "platform/oliview/olilabels.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/olisymbol.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

const char Default_Viewer[] = "/usr/bin/xdg-open";
const char Default_Printer[] = "/usr/bin/lp";
const double Default_Dpi = 150.0;
const double Max_Dpi = 1200.0;

std::string Viewer_Program = Default_Viewer;
std::string Printer_Program = Default_Printer;
// Folder made for this process when TEMP is not set.
std::string Private_Folder;

// TEMP, else a private folder (mode 0700) made once for this process.
const char *Output_Folder(void) {
  const char *temp = ZekGetEnv("TEMP");
  if (temp && *temp) return temp;
  if (Private_Folder.empty()) {
    char folder[] = "/tmp/trelix-XXXXXX";
    if (mkdtemp(folder)) Private_Folder = folder;
  }
  return Private_Folder.empty() ? nullptr : Private_Folder.c_str();
}

// <folder>/<name of the list without its extension>.pdf; a path that would
// begin with '-' is written as "./-..." so that no program takes it for an
// option.
std::string Pdf_Path(const char *folder, const char *oli_path) {
  const char *name = oli_path;
  for (const char *p = oli_path; *p; ++p)
    if (*p == '/') name = p + 1;
  std::string base = name;
  size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.resize(dot);
  if (base.empty()) base = "Ausgabeliste";
  std::string path = std::string(folder) + "/" + base + ".pdf";
  if (path[0] == '-') path = "./" + path;
  return path;
}

// Renders the list for view and print; 0, or the code of Render_OLI_File.
int Render_For_Quick(const char *oli_file, std::string *pdf_path) {
  if (!oli_file || !*oli_file) return 1;
  char mapped[4096];
  if (!Map_Zek_Path(oli_file, mapped, sizeof mapped)) return 1;
  const char *folder = Output_Folder();
  if (!folder) return 2;
  *pdf_path = Pdf_Path(folder, mapped);
  Oliview_Options options = Oliview_Options();
  options.pdf_path = pdf_path->c_str();
  int result = Render_OLI_File(mapped, &options);
  if (result != 0 && !ZekGetQuietMode()) {
    if (result == 1)
      fprintf(stderr, "Ausgabeliste nicht lesbar: %s\n", mapped);
    else
      fprintf(stderr, "Ausgabeliste nicht geschrieben: %s\n", pdf_path->c_str());
  }
  return result;
}

// The folder a path names its entry in, links followed; empty when it
// cannot be found.
std::string Real_Folder(const char *path) {
  std::string folder = path;
  const size_t slash = folder.rfind('/');
  folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
  char *real = realpath(folder.c_str(), nullptr);
  if (!real) return std::string();
  std::string out = real;
  free(real);
  return out;
}

// The folders of the system's device names: /dev itself (not the file
// systems mounted below it, such as /dev/shm), /proc and /sys with all
// below them.
bool In_System_Folder(const std::string &folder) {
  if (folder == "/dev") return true;
  for (const char *system : {"/proc", "/sys"}) {
    const size_t n = strlen(system);
    if (folder.compare(0, n, system) == 0 && (folder.size() == n || folder[n] == '/')) return true;
  }
  return false;
}

bool Can_Run(const std::string &program) {
  return !program.empty() && access(program.c_str(), X_OK) == 0;
}

// Where the pages of a render go as they are laid out for good.
struct Page_Outputs {
  const Oliview_Options *options;
  FILE *report;
  Oli_PDF_Output *pdf;
  std::vector<Oli_Layout_Overlap> overlaps;
  Oli_Finished_Page png_page;
  bool have_png;
};

void Take_Page(Oli_Finished_Page *page, void *context) {
  Page_Outputs *out = static_cast<Page_Outputs *>(context);
  if (out->pdf) Oli_PDF_Add_Page(out->pdf, page, out->report);
  if (out->options->check_layout) Oli_Check_Finished_Page(page, &out->overlaps);
  if (out->options->png_path && page->number == out->options->png_page) {
    out->png_page = std::move(*page);
    out->have_png = true;
  }
}

} // namespace

int Oli_Output_Refused(const char *path, FILE *report) {
  if (!path) return 0;
  const char *why = nullptr;
  struct stat entry {};
  struct stat target {};
  if (In_System_Folder(Real_Folder(path))) {
    why = "is a device name";
  } else if (lstat(path, &entry) == 0) {
    if (S_ISLNK(entry.st_mode)) {
      if (stat(path, &target) == 0 && !S_ISREG(target.st_mode))
        why = "is a link to a folder, a device or another special file";
    } else if (!S_ISREG(entry.st_mode)) {
      why = "is a folder, a device or another special file";
    }
  }
  if (!why) return 0;
  if (report)
    fprintf(report, "oliview: %s %s: the output goes to a regular file only\n", path, why);
  return 1;
}

// The list is read twice: a first pass tells its problems (all of them
// before any page is drawn, also when the PNG of an early page is all that
// is made) and gathers what the layout looks ahead for (olilayout.h); the
// second lays the blocks out as they are read and writes, checks or keeps
// each page as soon as it is laid out for good, so that only a few pages are
// held whatever the length of the list.
int Render_OLI_File(const char *oli_path, const Oliview_Options *options) {
  if (!oli_path) return 1;
  Oliview_Options none = Oliview_Options();
  if (!options) options = &none;
  FILE *report = options->report ? options->report : stderr;
  if (Oli_Output_Refused(options->pdf_path, report) ||
      Oli_Output_Refused(options->png_path, report))
    return 2;
  // Every list reads its pictures afresh and tells each missing one once.
  Oli_Reset_Symbols();
  Oli_Block_Reader *ahead = Open_OLI_File_Reader(oli_path, report);
  if (!ahead) return 1;
  Oli_Layout_Hints hints;
  Oli_Begin_Hints(&hints);
  Oli_Block block;
  int got;
  std::vector<Oli_Label_Collision> labels;
  while ((got = Read_OLI_Block(ahead, &block)) > 0) {
    Oli_Add_Hint_Block(&hints, &block);
    if (options->check_labels) Oli_Grafic_Label_Collisions(&block, &labels);
  }
  Oli_Block_Reader *reader = got < 0 ? nullptr : Reopen_OLI_Reader(ahead, nullptr);
  if (!reader) got = -1;

  Page_Outputs out;
  out.options = options;
  out.report = report;
  out.pdf = got >= 0 && options->pdf_path ? Oli_Begin_PDF(options->pdf_path) : nullptr;
  out.have_png = false;
  Oli_Layout_Stream *stream = got < 0 ? nullptr : Oli_Begin_Layout_Stream(&hints, Take_Page, &out);
  // Without a PDF or a check, reading ends with the page of the PNG.
  const bool whole = options->pdf_path || options->check_layout;
  while (stream) {
    got = Read_OLI_Block(reader, &block);
    if (got > 0)
      Oli_Stream_Block(stream, &block);
    else
      Oli_End_Layout_Stream(stream);
    if (got <= 0 || (out.have_png && !whole)) break;
  }
  const int page_count = Oli_Stream_Page_Count(stream);
  if (options->counts) {
    Oliview_Counts &counts = *options->counts;
    Oli_Stream_Held held = Oli_Stream_Most_Held(stream);
    counts.pages = Oli_Stream_Page_Count(stream);
    counts.bookmarks = stream ? static_cast<int>(Oli_Stream_Bookmarks(stream)->size()) : 0;
    counts.most_pages = held.pages;
    counts.most_grafics = held.grafics;
    counts.most_tabs = held.tabs;
    counts.most_lines = OLI_Reader_Most_Lines(reader);
  }
  Close_OLI_Block_Reader(reader);
  Close_OLI_Block_Reader(ahead);

  int result = 0;
  if (got < 0) {
    fprintf(report, "oliview: cannot read %s\n", oli_path);
    result = 1;
  } else if (options->png_path && !out.have_png) {
    result = 3;
  }
  if (result == 0 && options->check_layout) Oli_Check_End_Of_List(&out.overlaps, page_count);
  if (result == 0 && options->check_layout)
    Oli_Report_Overlaps(options->check_output ? options->check_output : stdout, out.overlaps);
  if (result == 0 && options->check_labels)
    Oli_Report_Label_Collisions(options->check_output ? options->check_output : stdout, labels);
  if (options->pdf_path) {
    int written = out.pdf ? Oli_End_PDF(out.pdf, Oli_Stream_Bookmarks(stream),
                                        Oli_Stream_Contents(stream), result == 0)
                          : 2;
    if (result == 0) result = written;
  }
  Oli_Free_Layout_Stream(stream);
  if (result == 0 && options->png_path) {
    double dpi = options->png_dpi;
    if (!(dpi > 0)) dpi = Default_Dpi;
    if (dpi > Max_Dpi) dpi = Max_Dpi;
    result = Oli_Write_Finished_PNG(&out.png_page, dpi, options->png_path, report);
  }
  if (result == 0 && (!out.overlaps.empty() || !labels.empty())) result = 4;
  return result;
}

void Set_OLI_View_Programs(const char *viewer, const char *printer) {
  Viewer_Program = viewer ? viewer : Default_Viewer;
  Printer_Program = printer ? printer : Default_Printer;
}

int Quick_OLI_View(const char *component_id, const char *oli_file) {
  (void)component_id;
  std::string pdf;
  int result = Render_For_Quick(oli_file, &pdf);
  if (result != 0) return result;
  const char *display = ZekGetEnv("DISPLAY");
  if (display && *display && Can_Run(Viewer_Program)) {
    const char *argv[] = {Viewer_Program.c_str(), pdf.c_str(), nullptr};
    if (ZekSpawnv(1, Viewer_Program.c_str(), argv) > 0) return 0;
  }
  if (!ZekGetQuietMode()) fprintf(stderr, "Ausgabeliste: %s\n", pdf.c_str());
  return 0;
}

int Quick_OLI_Print(const char *component_id, const char *oli_file) {
  (void)component_id;
  std::string pdf;
  int result = Render_For_Quick(oli_file, &pdf);
  if (result != 0) return result;
  const int installed = Can_Run(Printer_Program);
  if (installed) {
    const char *argv[] = {Printer_Program.c_str(), pdf.c_str(), nullptr};
    if (ZekSpawnv(0, Printer_Program.c_str(), argv) == 0) return 0;
  }
  // A box (shown in the window, else on standard error) says why nothing
  // was printed and where the PDF is.
  Init_Message();
  Fill_Message(installed ? "Die Ausgabeliste konnte nicht gedruckt werden."
                         : "Kein Drucker eingerichtet.");
  Fill_Message("Die Ausgabeliste liegt in");
  Fill_Message(pdf.c_str());
  Draw_Message();
  return 0;
}
