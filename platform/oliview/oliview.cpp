// Rendering of an output list to PDF (all pages, with outline and title)
// and PNG (one page), and the view and print entries of the program: the
// PDF goes into the session's TEMP under a name of its own and is opened
// with xdg-open or sent to lp, both found along PATH and started with an
// argument vector, never through a shell, and watched until they end.
#include "platform/oliview/oliview.h"

#include <fcntl.h>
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
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekterminal.h"
#include "zeklib/zeksave.h"

namespace {

const double Default_Dpi = 150.0;
const double Max_Dpi = 1200.0;

// The programs that show and print the PDF, found along PATH unless a test
// named them (empty: along PATH).
const char Viewer_Name[] = "xdg-open";
const char Printer_Name[] = "lp";
std::string Viewer_Override;
std::string Printer_Override;

// The program of that name in the first folder of PATH that holds one.
// Only folders given by an absolute path count, so that a program lying in
// the position's folder (the working folder) is never taken for it. Empty
// when there is none.
std::string Find_On_Path(const char *name) {
  const char *path = getenv("PATH");
  const std::string folders = path && *path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    start = end + 1;
    if (folder.empty() || folder[0] != '/') continue;
    const std::string candidate = folder + "/" + name;
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::string();
}

// The program to run: the one a test named, when it can be run, else the
// one along PATH; empty when there is none.
std::string Program_Of(const std::string &override_path, const char *name) {
  if (override_path.empty()) return Find_On_Path(name);
  return access(override_path.c_str(), X_OK) == 0 ? override_path : std::string();
}

// The PDF each list has in a folder, made once for this session.
struct Pdf_Name {
  std::string key; // folder and list
  std::string pdf;
};
std::vector<Pdf_Name> Pdf_Names;
// Longest part of the list's name taken into the PDF's name.
const size_t Pdf_Base_Max = 200;

// The PDF of the list in the folder: <folder>/<name of the list without
// its extension>-XXXXXX.pdf, a new file (mode 0600) that no other session
// can take, made at the first view or print of the list and kept for the
// next ones while it is there. A path that would begin with '-' is written
// as "./-..." so that no program takes it for an option. made tells whether
// the name is new; empty when no file can be made.
std::string Pdf_Path(const std::string &folder, const char *oli_path, int *made) {
  *made = 0;
  const std::string key = folder + '\n' + oli_path;
  for (size_t i = 0; i < Pdf_Names.size(); ++i) {
    if (Pdf_Names[i].key != key) continue;
    struct stat info {};
    if (lstat(Pdf_Names[i].pdf.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == geteuid())
      return Pdf_Names[i].pdf;
    Pdf_Names.erase(Pdf_Names.begin() + long(i));
    break;
  }
  const char *name = oli_path;
  for (const char *p = oli_path; *p; ++p)
    if (*p == '/') name = p + 1;
  std::string base = name;
  size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.resize(dot);
  if (base.empty()) base = "Ausgabeliste";
  if (base.size() > Pdf_Base_Max) base.resize(Pdf_Base_Max);
  std::string path = folder + "/" + base + "-XXXXXX.pdf";
  if (path[0] == '-') path = "./" + path;
  const int fd = mkostemps(&path[0], 4, O_CLOEXEC);
  if (fd < 0) return std::string();
  close(fd);
  Pdf_Names.push_back({key, path});
  *made = 1;
  return path;
}

// A box (shown in the window, else on standard error): the lines, then,
// when there is a PDF, where it lies.
void Tell(const std::vector<std::string> &lines, const std::string &pdf) {
  Init_Message();
  for (const std::string &line : lines) Fill_Message(line.c_str());
  if (!pdf.empty()) {
    Fill_Message("Die Ausgabeliste liegt in");
    Fill_Message(pdf.c_str());
  }
  Draw_Message();
}

// Renders the list for view and print into the session's TEMP; 0, or the
// code of Render_OLI_File after a box has said why there is no PDF.
int Render_For_Quick(const char *oli_file, std::string *pdf_path) {
  char mapped[4096];
  if (!oli_file || !*oli_file || !Map_Zek_Path(oli_file, mapped, sizeof mapped)) {
    Tell({"Die Ausgabeliste kann nicht gelesen werden:", oli_file ? oli_file : ""}, "");
    return 1;
  }
  const char *temp = Session_Temp_Folder();
  char folder[4096];
  int made = 0;
  if (temp && Map_Zek_Path(temp, folder, sizeof folder))
    *pdf_path = Pdf_Path(folder, mapped, &made);
  if (pdf_path->empty()) {
    // No TEMP and none could be made, or TEMP takes no new file.
    Tell({"Die Ausgabeliste kann nicht als PDF geschrieben werden:",
          temp ? std::string("kein neuer Name in ") + temp
               : std::string("kein Ordner für temporäre Dateien (TEMP).")},
         "");
    return 2;
  }
  Oliview_Options options = Oliview_Options();
  options.pdf_path = pdf_path->c_str();
  int result = Render_OLI_File(mapped, &options);
  if (result == 0) return 0;
  const std::string pdf = *pdf_path;
  // A name made for a list that could not be rendered is not kept.
  struct stat info {};
  if (made && lstat(pdf.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0) {
    unlink(pdf.c_str());
    Pdf_Names.pop_back();
  }
  if (result == 1)
    Tell({"Die Ausgabeliste kann nicht gelesen werden:", mapped}, "");
  else
    Tell({"Die Ausgabeliste kann nicht als PDF geschrieben werden:", pdf}, "");
  pdf_path->clear();
  return result;
}

// ---- Viewer and printer started without waiting ------------------------------

// A viewer or printer started for a PDF, until its end has been read.
struct Oli_Job {
  long process;
  int output; // what it writes, -1 when it is not kept
  int print;
  std::string pdf;
};
std::vector<Oli_Job> Jobs;
// The program's sheet looks at the jobs (Watch_OLI_Jobs_In_Sheet).
int Jobs_Watched = 0;
int Jobs_End_Installed = 0;

// The code point of the UTF-8 sequence at text[*i] (advanced past it); -1
// for a byte that begins no valid sequence (passed by one).
long Next_Code_Point(const std::string &text, size_t *i) {
  const unsigned char c = static_cast<unsigned char>(text[*i]);
  const int more = c < 0x80             ? 0
                   : (c & 0xE0) == 0xC0 ? 1
                   : (c & 0xF0) == 0xE0 ? 2
                   : (c & 0xF8) == 0xF0 ? 3
                                        : -1;
  if (more < 0 || *i + size_t(more) >= text.size()) {
    ++*i;
    return -1;
  }
  long code = more == 0 ? c : c & (0x3F >> more);
  for (int k = 1; k <= more; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[*i + size_t(k)]);
    if ((next & 0xC0) != 0x80) {
      ++*i;
      return -1;
    }
    code = (code << 6) | (next & 0x3F);
  }
  *i += size_t(more) + 1;
  return code;
}

// A line of a program's output (UTF-8, the desktop's charset) as code page
// 850 for the box: characters the code page lacks and control characters
// become '?', a tab a blank; at most Message_Width characters.
const size_t Message_Width = 100;
std::string Box_Line(const std::string &line) {
  std::string latin;
  for (size_t i = 0; i < line.size() && latin.size() < Message_Width;) {
    const long code = Next_Code_Point(line, &i);
    if (code == '\t')
      latin += ' ';
    else if ((code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF))
      latin += char(code);
    else
      latin += '?';
  }
  std::string out(latin.size() * 2 + 1, '\0');
  out.resize(Zek_Convert_CP1252_To_CP850(latin.c_str(), &out[0], out.size()));
  return out;
}

// The last lines of what a program wrote (blank lines left out).
const size_t Message_Lines = 4;
std::vector<std::string> Output_Lines(int output) {
  char text[2048];
  const size_t length = Read_Zek_Process_Output(output, text, sizeof text);
  std::vector<std::string> lines;
  const std::string all = text;
  // A full buffer may begin inside a line: that line is left out.
  size_t start = 0;
  if (length == sizeof text - 1)
    start = all.find('\n') == std::string::npos ? 0 : all.find('\n') + 1;
  while (start < all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) lines.push_back(Box_Line(line));
  }
  if (lines.size() > Message_Lines) lines.erase(lines.begin(), lines.end() - Message_Lines);
  return lines;
}

const char View_Failed_Text[] = "Die Ausgabeliste konnte nicht angezeigt werden.";
const char Print_Failed_Text[] = "Die Ausgabeliste konnte nicht gedruckt werden.";

// A job that has ended: a failure is told with what the program said.
void Report_Job_End(Oli_Job *job, int ended, int status) {
  std::vector<std::string> lines;
  if (ended == 1 && status != 0) {
    lines.push_back(job->print ? Print_Failed_Text : View_Failed_Text);
    for (const std::string &line : Output_Lines(job->output)) lines.push_back(line);
  }
  if (job->output >= 0) close(job->output);
  job->output = -1;
  if (!lines.empty()) Tell(lines, job->pdf);
}

// At the end of the program a printer still at work is stopped (and its
// group with it), so that no process of the session stays behind; a viewer
// that still runs keeps its window.
void End_OLI_Jobs(void) {
  for (Oli_Job &job : Jobs) {
    if (job.print)
      End_Zek_Process(job.process, 500);
    else
      CheckZekProcess(job.process, nullptr);
    if (job.output >= 0) close(job.output);
  }
  Jobs.clear();
}

// Starts the viewer or the printer on the PDF; 1 when it runs.
int Start_Job(const std::string &program, const std::string &pdf, int print) {
  const char *argv[] = {program.c_str(), pdf.c_str(), nullptr};
  int output = -1;
  const long process = ZekSpawnv_Watched(program.c_str(), argv, &output);
  if (process <= 0) return 0;
  if (!Jobs_End_Installed) {
    Jobs_End_Installed = 1;
    atexit(End_OLI_Jobs);
  }
  Jobs.push_back({process, output, print, pdf});
  return 1;
}

// Whether the job of that process is still running (not yet reported).
int Job_Pending(long process) {
  for (const Oli_Job &job : Jobs)
    if (job.process == process) return 1;
  return 0;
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
  Viewer_Override = viewer ? viewer : "";
  Printer_Override = printer ? printer : "";
}

int Poll_OLI_Jobs(void) {
  // Ended jobs leave the list before a box shows, so that nothing is told
  // twice however the box waits.
  std::vector<Oli_Job> ended;
  std::vector<int> states, statuses;
  for (size_t i = 0; i < Jobs.size();) {
    int status = 0;
    const int state = CheckZekProcess(Jobs[i].process, &status);
    if (state == 0) {
      ++i;
      continue;
    }
    ended.push_back(Jobs[i]);
    states.push_back(state);
    statuses.push_back(status);
    Jobs.erase(Jobs.begin() + long(i));
  }
  for (size_t i = 0; i < ended.size(); ++i) Report_Job_End(&ended[i], states[i], statuses[i]);
  return static_cast<int>(Jobs.size());
}

void Watch_OLI_Jobs_In_Sheet(void) {
  Set_CallSometimesFunc_to_PS(Poll_OLI_Jobs);
  Jobs_Watched = 1;
}

int Quick_OLI_View(const char *component_id, const char *oli_file) {
  (void)component_id;
  Poll_OLI_Jobs();
  std::string pdf;
  int result = Render_For_Quick(oli_file, &pdf);
  if (result != 0) return result;
  const char *display = ZekGetEnv("DISPLAY");
  if (!display || !*display) {
    Tell({"Keine grafische Anzeige (DISPLAY) für die Vorschau."}, pdf);
    return 0;
  }
  const std::string viewer = Program_Of(Viewer_Override, Viewer_Name);
  if (viewer.empty())
    Tell({"Kein Programm zur Anzeige eingerichtet (xdg-open)."}, pdf);
  else if (!Start_Job(viewer, pdf, 0))
    Tell({View_Failed_Text}, pdf);
  return 0;
}

int Quick_OLI_Print(const char *component_id, const char *oli_file) {
  (void)component_id;
  Poll_OLI_Jobs();
  std::string pdf;
  int result = Render_For_Quick(oli_file, &pdf);
  if (result != 0) return result;
  const std::string printer = Program_Of(Printer_Override, Printer_Name);
  if (printer.empty()) {
    Tell({"Kein Drucker eingerichtet."}, pdf);
    return 0;
  }
  if (!Start_Job(printer, pdf, 1)) {
    Tell({Print_Failed_Text}, pdf);
    return 0;
  }
  // Without a sheet that looks at it, nothing would tell lp's end: it is
  // waited for (there is no window to keep answering).
  const long process = Jobs.back().process;
  while (!Jobs_Watched && Job_Pending(process)) {
    Poll_OLI_Jobs();
    if (Job_Pending(process)) ZekSleep(10);
  }
  return 0;
}
