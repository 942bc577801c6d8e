// Symbol files of the list font's picture folder: finding the folder,
// reading a file with bounded sizes, checking its drawing once and keeping
// the pictures of one list.
#include "platform/oliview/olisymbol.h"

#include "platform/oliview/olimodel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/oliview/oligrafic.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

// Turns a symbol name from the list into a picture that can be drawn, reading a file at most once
// per name and list. Oli_Find_Symbol looks in Known first; for a new name it checks the name,
// builds the path from folder and file name, and has Oli_Read_Symbol_File load, parse and
// trial-draw the picture. Failures are remembered like successes, so a bad name costs one message.
// Known and Overflow_Told last until Oli_Reset_Symbols, while the folder override outlives that
// reset.
const char Suffix[] = ".ocm";

// Kept apart from the text, so that whether an override is in force does not depend on what it
// holds.
bool Folder_Set = false;
std::string Folder_Override;

// One name the list used: its picture when it has one that can be drawn.
struct Known_Symbol {
  std::string name;
  // Stays false for a refused, missing or unusable symbol; the entry then just stops a second
  // attempt.
  bool drawable;
  Oli_Block block;
};
// A deque, because push_back leaves existing elements in place: block pointers already handed out
// stay valid while further names are added.
std::deque<Known_Symbol> Known;
bool Overflow_Told = false;

// A text for a message: printable ASCII as it is, other bytes as \xNN.
std::string Shown(const std::string &text) {
  return Oli_Shown_Text(text, 80);
}

bool Ends_With_Suffix(const std::string &name) {
  const size_t n = sizeof Suffix - 1;
  // A name that is nothing but the suffix does not count as ending in it, so ".ocm" becomes
  // ".ocm.ocm".
  if (name.size() <= n) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = name[name.size() - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != Suffix[i]) return false;
  }
  return true;
}

// Every line of the captured problems again, after "oliview: <file>: ".
void Pass_On(const std::string &captured, const std::string &file, FILE *report) {
  if (!report) return;
  size_t start = 0;
  while (start < captured.size()) {
    size_t end = captured.find('\n', start);
    if (end == std::string::npos) end = captured.size();
    std::string line = captured.substr(start, end - start);
    static const char own[] = "oliview: ";
    // Drops a prefix the line already has, so that it is not doubled when the file name is put in.
    if (line.compare(0, sizeof own - 1, own) == 0) line.erase(0, sizeof own - 1);
    if (!line.empty()) fprintf(report, "oliview: %s: %s\n", file.c_str(), line.c_str());
    start = end + 1;
  }
}

// Reads the whole regular file, links refused. 0 read; -1 missing; 1 not
// readable, with the reason.
int Read_Bounded(const std::string &path, std::string *bytes, std::string *why) {
  // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the fstat below then turns
  // the pipe away.
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return -1;
    *why = errno == ELOOP ? "a link, not read" : std::string("cannot be read: ") + strerror(errno);
    return 1;
  }
  struct stat st;
  // Asks the open descriptor, not the path, so the file checked is the very one read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    *why = "not a regular file";
    return 1;
  }
  if (st.st_size > OLI_SYMBOL_MAX_BYTES) {
    close(fd);
    *why = "larger than " + std::to_string(OLI_SYMBOL_MAX_BYTES) + " bytes, not read";
    return 1;
  }
  // The spare byte lets read reach the end of the file and return 0, and gives an empty file a
  // buffer to read into.
  bytes->assign(static_cast<size_t>(st.st_size) + 1, '\0');
  size_t have = 0;
  while (have < bytes->size()) {
    ssize_t n = read(fd, &(*bytes)[have], bytes->size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += static_cast<size_t>(n);
  }
  close(fd);
  // A file that grew while it was read is cut at the size it had.
  bytes->resize(std::min(have, static_cast<size_t>(st.st_size)));
  return 0;
}

bool Window_Fits(const Oli_Block &block) {
  for (double corner : block.window)
    if (!std::isfinite(corner)) return false;
  // Corners may stand in either order; only the side lengths count, and a side of zero is refused.
  const double w = std::fabs(block.window[1] - block.window[0]);
  const double h = std::fabs(block.window[3] - block.window[2]);
  return w > 0.0 && h > 0.0 && w <= OLI_SYMBOL_MAX_CM && h <= OLI_SYMBOL_MAX_CM;
}

} // namespace

int Oli_Symbol_Name_Allowed(const std::string &name) {
  if (name.empty() || name.size() > OLI_SYMBOL_MAX_NAME) return 0;
  if (name.find("..") != std::string::npos) return 0;
  for (char ch : name) {
    // Unsigned, so that bytes from 0x80 up are not taken for negative values and refused as
    // control bytes.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return 0;
  }
  return 1;
}

std::string Oli_Symbol_File_Name(const std::string &name) {
  // "a" gives "a.ocm", while "a.OCM" stays as written.
  return Ends_With_Suffix(name) ? name : name + Suffix;
}

void Oli_Set_Symbol_Folder(const char *folder) {
  Folder_Set = folder != nullptr;
  Folder_Override = folder ? folder : "";
}

std::string Oli_Symbol_Folder(void) {
  if (Folder_Set) return Folder_Override;
  char mapped[PATH_MAX];
  const char *exec = ZekGetEnv("EXEC");
  // An EXEC that is unset, empty or cannot be mapped leads to the bundled folder.
  if (exec && *exec && Map_Zek_Path(exec, mapped, sizeof mapped)) {
    return std::string(mapped) + "/FONT";
  }
  return std::string(Zek_Bundled_Environment()) + "/EXEC/FONT";
}

// Returns -1 only for a missing file; a link, an oversized file or one without a usable drawing
// gives 1. The block is left empty unless the result is 0.
int Oli_Read_Symbol_File(const std::string &path, Oli_Block *block, FILE *report) {
  if (!block) return 1;
  *block = Oli_Block();
  std::string bytes, why;
  const int got = Read_Bounded(path, &bytes, &why);
  if (got < 0) return -1;
  if (got > 0) {
    if (report) fprintf(report, "oliview: %s: %s\n", path.c_str(), why.c_str());
    return 1;
  }

  // The problems of reading and of drawing go through one capture, so that
  // each line names the file.
  char *captured = nullptr;
  size_t captured_size = 0;
  FILE *problems = open_memstream(&captured, &captured_size);
  Oli_Document doc;
  doc.problems = 0;
  Parse_OLI_Document(bytes.data(), bytes.size(), &doc, problems);
  int result = 1;
  size_t grafics = 0, others = 0;
  for (Oli_Block &b : doc.blocks) {
    if (b.kind != OLI_BLOCK_GRAFIC) {
      // Only the first graphic block is moved out; later ones are merely counted for the message
      // below.
      ++others;
    } else if (grafics++ == 0) {
      *block = std::move(b);
    }
  }
  // Without a memory stream the remaining messages go straight to the report, without the file
  // name.
  FILE *out = problems ? problems : report;
  if (grafics == 0) {
    if (out) fprintf(out, "no graphic block, nothing drawn\n");
  } else if (!Window_Fits(*block)) {
    if (out) fprintf(out, "line %d: the picture's box is unusable, nothing drawn\n", block->line);
  } else {
    // From here on the drawing counts as usable: extra blocks or surplus records cost a message,
    // not the picture.
    result = 0;
    if (grafics > 1 || others > 0) {
      if (out) fprintf(out, "more than one graphic block, only the first is drawn\n");
    }
    if (block->records.size() > OLI_SYMBOL_MAX_RECORDS) {
      if (out) {
        fprintf(out, "more than %d records, the rest is not drawn\n", OLI_SYMBOL_MAX_RECORDS);
      }
      // Cut before the trial drawing, so that neither it nor later drawings go past the limit.
      block->records.resize(OLI_SYMBOL_MAX_RECORDS);
    }
    // Drawn once without paper: the records that cannot be drawn are told
    // now, and never again when the picture appears in the list.
    cairo_surface_t *surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t *cr = cairo_create(surface);
    Oli_Draw_Symbol_Picture(cr, block, out);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  if (problems) {
    // Closing comes first: only a flush or close makes captured and captured_size valid. The
    // buffer is then ours to free.
    fclose(problems);
    Pass_On(std::string(captured, captured_size), path, report);
    free(captured);
  }
  if (result != 0) *block = Oli_Block();
  return result;
}

void Oli_Reset_Symbols(void) {
  // Ends the life of every block pointer Oli_Find_Symbol has returned.
  Known.clear();
  Overflow_Told = false;
}

const Oli_Block *Oli_Find_Symbol(const std::string &name, FILE *report) {
  for (const Known_Symbol &known : Known) {
    // Names are compared byte for byte, so "a" and "a.ocm" are two entries that read the same
    // file.
    if (known.name == name) return known.drawable ? &known.block : nullptr;
  }
  // Refused and missing names fill places too. Names already known are still found at the limit,
  // since the search comes first.
  if (Known.size() >= OLI_SYMBOL_MAX_KNOWN) {
    if (!Overflow_Told && report) {
      fprintf(report, "oliview: more than %d symbols in one list, the others are named boxes\n",
              OLI_SYMBOL_MAX_KNOWN);
    }
    Overflow_Told = true;
    return nullptr;
  }
  // Entered before any check, so that each early return below leaves a remembered failure.
  Known.push_back(Known_Symbol());
  Known_Symbol &known = Known.back();
  known.name = name;
  known.drawable = false;
  if (!Oli_Symbol_Name_Allowed(name)) {
    if (report) {
      fprintf(report, "oliview: symbol \"%s\" refused: no name of the picture folder\n",
              Shown(name).c_str());
    }
    return nullptr;
  }
  const std::string path = Oli_Symbol_Folder() + "/" + Oli_Symbol_File_Name(name);
  const int read = Oli_Read_Symbol_File(path, &known.block, report);
  // Only a missing file is told here; for other failures the reader has already reported the
  // reason.
  if (read < 0 && report) {
    fprintf(report, "oliview: symbol \"%s\": no file %s, drawn as a named box\n",
            Shown(name).c_str(), path.c_str());
  }
  known.drawable = read == 0;
  return known.drawable ? &known.block : nullptr;
}
