// The library's services: help topics, the clipboard, directory search,
// copying and removing files, and the user settings.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/orvantwin/zekfile_int.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekterminal.h"

namespace {

// Offers separate services that share small helpers for reading, splitting and trimming text.
// Init_Helpview stores the help file's path, and Helpview reads that file anew on each call. A
// directory search keeps its state behind the caller's record from the first call until it is
// closed. User settings are looked up in the environment and then in an ini file, which is changed
// by rewriting it whole through Zek_Replace_File. Paths for help, searching, copying and removing
// pass through Map_Zek_Path, while Zek_Replace_File takes its path as it is.
char Help_Path[PATH_MAX];
char Help_Name[256]; // the file's name as Init_Helpview was given it, for messages
std::string Clipboard;
// Tells a clipboard never filled (-1 from ZekGetClipboardText) from one holding an empty text (0).
int Clipboard_Set = 0;

// A whole text file; 0 when it cannot be read.
int Read_Text_File(const char *path, std::string &text) {
  text.clear();
  const int fd = Zek_Open_Regular_File(path, O_RDONLY, 0);
  FILE *file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
  if (!file) {
    // Without a FILE the descriptor is still ours to close; otherwise fclose closes it.
    if (fd >= 0) close(fd);
    return 0;
  }
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and must
  // be asked before fclose.
  int ok = !ferror(file);
  fclose(file);
  return ok;
}

// Cuts at '\n' and drops a '\r' before it. A newline at the very end adds no empty line:
// "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Split_Lines(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The casts matter: characters above 127 may be negative as char, which isspace must not be given.
// A text of blanks gives an empty string.
std::string Trim(const std::string &text) {
  size_t a = 0, b = text.size();
  while (a < b && isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  return text.substr(a, b - a);
}

// The section name of a line "[name]", or 0 when the line is none.
int Section_Name(const std::string &line, std::string &name) {
  std::string t = Trim(line);
  // The length test keeps a lone "[" or "]" from reaching substr with a length below zero. "[]"
  // counts as a section with an empty name.
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return 0;
  name = Trim(t.substr(1, t.size() - 2));
  return 1;
}

// The lines of the topic whose section line is lines[first - 1], up to the
// next section, without the blank lines at its end.
std::vector<std::string> Topic_Lines(const std::vector<std::string> &lines, size_t first) {
  std::vector<std::string> topic;
  std::string name;
  for (size_t i = first; i < lines.size() && !Section_Name(lines[i], name); ++i)
    topic.push_back(lines[i]);
  while (!topic.empty() && Trim(topic.back()).empty()) topic.pop_back();
  return topic;
}

// A topic's heading is its first line that is not blank; it leaves the
// lines. Empty when the topic has none.
std::string Take_Heading(std::vector<std::string> &topic) {
  while (!topic.empty() && Trim(topic.front()).empty()) topic.erase(topic.begin());
  if (topic.empty()) return std::string();
  const std::string heading = Trim(topic.front());
  // Blank lines after the heading stay and are shown as part of the text.
  topic.erase(topic.begin());
  return heading;
}

// Shows help lines under the title: in a message box when a window shows
// the frame, else standard error names the file and what was asked for.
void Show_Help(const char *asked, const std::string &title, const std::vector<std::string> &lines) {
  if (Zek_Graphics_Mode() && Zek_Active_Backend() != Zek_Headless_Backend()) {
    // Init_Message must come first, since it clears the title as well as the lines. It also sets
    // code page 850, so the help text is taken as that.
    Init_Message();
    Set_Message_Title(title.empty() ? "Hilfe" : title.c_str());
    for (const std::string &line : lines) Fill_Message(line.c_str());
    Draw_Message();
    return;
  }
  if (ZekGetQuietMode()) return;
  // The help file's name as the system has it, the topic in the terminal's
  // charset.
  fprintf(stderr, "help %s ", Help_Path);
  Zek_Terminal_Fprintf(stderr, "[%s]\n", asked);
  fflush(stderr);
}

// The help that cannot be shown says so, as every missing file of the
// program does: in a box on the screen, else on standard error.
void Report_Missing_Help(const char *line) {
  // Draw_Message picks box or standard error by itself and heeds the quiet mode, so nothing is
  // tested here; the text also enters the message log.
  Init_Message();
  Set_Message_Title("Hilfe");
  Fill_Message(line);
  Draw_Message();
}

// ---- Directory search --------------------------------------------------------

enum { FIND_FILES = 1, FIND_DIRECTORIES = 2 };

// One open search. Find_First allocates it and hangs it on record->search; Find_Close frees it.
// The folder has no slash at its end and is empty for the root, so that folder + "/" + name is
// right in both cases.
struct Find_State {
  DIR *dir;
  int what;
  std::string folder;
  std::string pattern;
};

// Goes on from the entry where the last call stopped. At the end it returns 0 and leaves the
// search open, so the caller still has to close it.
int Find_Next(DOS_Find_Record *record) {
  Find_State *state = static_cast<Find_State *>(record->search);
  if (!state) return 0;
  for (;;) {
    struct dirent *entry = readdir(state->dir);
    if (!entry) return 0;
    const char *name = entry->d_name;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
    // A name too long for the record is passed over, because a shortened one would not lead to the
    // file.
    if (strlen(name) >= sizeof record->name) continue;
    // As in DOS, "*.*" means every name; fnmatch alone would refuse names without a dot, such as
    // "README".
    if (state->pattern != "*.*" && fnmatch(state->pattern.c_str(), name, FNM_CASEFOLD) != 0)
      continue;
    std::string path = state->folder + "/" + name;
    struct stat info;
    // stat follows links, so a link to a directory counts as a directory and a link to nothing is
    // skipped.
    if (stat(path.c_str(), &info) != 0) continue;
    int directory = S_ISDIR(info.st_mode) ? 1 : 0;
    if (directory && !(state->what & FIND_DIRECTORIES)) continue;
    if (!directory && !(S_ISREG(info.st_mode) && (state->what & FIND_FILES))) continue;
    snprintf(record->name, sizeof record->name, "%s", name);
    record->is_directory = directory;
    record->size = directory ? 0 : long(info.st_size);
    return 1;
  }
}

// Clearing search makes a second close do nothing and a later Find_Next return 0.
void Find_Close(DOS_Find_Record *record) {
  Find_State *state = static_cast<Find_State *>(record->search);
  if (!state) return;
  closedir(state->dir);
  delete state;
  record->search = nullptr;
}

int Find_First(const char *pattern, DOS_Find_Record *record, int what) {
  if (!record) return 0;
  // The record is the caller's and may hold anything: it is overwritten.
  record->name[0] = '\0';
  record->is_directory = 0;
  record->size = 0;
  // A search still open in this record must be closed beforehand, as its state can no longer be
  // reached from here on.
  record->search = nullptr;
  char mapped[PATH_MAX];
  if (!pattern || !Map_Zek_Path(pattern, mapped, sizeof mapped)) return 0;
  std::string path = mapped;
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  if (slash == 0) folder = "/";
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (last.empty()) return 0;
  DIR *dir = opendir(folder.c_str());
  if (!dir) return 0;
  Find_State *state = new Find_State{dir, what, folder == "/" ? "" : folder, last};
  record->search = state;
  if (Find_Next(record)) return 1;
  // Nothing found: the search ends here, so a missing close leaks nothing.
  Find_Close(record);
  return 0;
}

// ---- User settings -----------------------------------------------------------

int User_File(char *out, size_t size) {
  int n = snprintf(out, size, "%s/ZekUser.ini", CurOb_Privat_Datapath());
  // snprintf returns the length it needed, so size or more means that the path was cut.
  return n >= 0 && size_t(n) < size;
}

// The name becomes part of an environment variable and of a "name=value" line, so '=', blanks and
// line ends are refused.
int Valid_Setting_Name(const char *name) {
  if (!name || !*name) return 0;
  for (const char *p = name; *p; ++p)
    if (!(isalnum(static_cast<unsigned char>(*p)) || *p == '_' || *p == '.' || *p == '-')) return 0;
  return 1;
}

int Copy_Out(const std::string &value, char *buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Leaves room for the terminator: size 4 and "abcdef" give "abc". A shortened value still counts
  // as success.
  size_t n = value.size() < size_t(size - 1) ? value.size() : size_t(size - 1);
  memcpy(buffer, value.data(), n);
  buffer[n] = '\0';
  return 1;
}

} // namespace

// ---- Help --------------------------------------------------------------------

int Init_Helpview(const char *folder, const char *file) {
  // Cleared first, so that a failed call does not leave the previous help file in use.
  Help_Path[0] = '\0';
  Help_Name[0] = '\0';
  if (!file || !*file) return 0;
  snprintf(Help_Name, sizeof Help_Name, "%s", file);
  char joined[PATH_MAX];
  int n = folder && *folder ? snprintf(joined, sizeof joined, "%s/%s", folder, file)
                            : snprintf(joined, sizeof joined, "%s", file);
  if (n < 0 || size_t(n) >= sizeof joined) return 0;
  if (!Map_Zek_Path(joined, Help_Path, sizeof Help_Path)) return 0;
  // Help_Path stays set even when this returns 0, so Helpview tries the file again each time.
  return access(Help_Path, R_OK) == 0 ? 1 : 0;
}

int Helpview(const char *topic) {
  std::string text;
  // The longer message has 36 characters of its own and at most 64 of the topic, so 128 beyond the
  // name's buffer are enough.
  char said[sizeof Help_Name + 128];
  if (!Help_Path[0] || !Read_Text_File(Help_Path, text)) {
    snprintf(said, sizeof said, "Die Hilfedatei %s kann nicht gelesen werden.", Help_Name);
    Report_Missing_Help(said);
    return 0;
  }
  const std::vector<std::string> lines = Split_Lines(text);
  std::string name;
  if (!topic || !*topic) {
    // The contents: the heading of every topic of the file (its name when
    // it has none).
    std::vector<std::string> shown;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!Section_Name(lines[i], name)) continue;
      std::vector<std::string> lines_of_topic = Topic_Lines(lines, i + 1);
      const std::string heading = Take_Heading(lines_of_topic);
      shown.push_back(heading.empty() ? name : heading);
    }
    Show_Help("Inhalt", "Inhalt", shown);
    return 1;
  }
  // Stops at the first section with exactly this name, upper and lower case being distinct; i then
  // points to its section line.
  size_t i = 0;
  while (i < lines.size() && !(Section_Name(lines[i], name) && name == topic)) ++i;
  if (i == lines.size()) {
    snprintf(said, sizeof said, "Das Thema %.64s fehlt in der Hilfedatei %s.", topic, Help_Name);
    Report_Missing_Help(said);
    return 0;
  }
  std::vector<std::string> shown = Topic_Lines(lines, i + 1);
  const std::string heading = Take_Heading(shown);
  Show_Help(topic, heading, shown);
  return 1;
}

// ---- Clipboard ---------------------------------------------------------------

int ZekSetClipboardText(const char *text) {
  if (!text) return 0;
  Clipboard.clear();
  for (const char *p = text; *p; ++p) {
    if (*p == '\r') {
      Clipboard += '\n';
      // Skips the '\n' of a "\r\n" pair, which would otherwise become two line ends: "a\r\nb\rc"
      // is kept as "a\nb\nc".
      if (p[1] == '\n') ++p;
    } else {
      Clipboard += *p;
    }
  }
  Clipboard_Set = 1;
  return 1;
}

// Returns the number of characters copied, -1 when no text was ever set, and 0 for an empty text
// or no usable buffer. A result of size - 1 may mean that the text was cut.
int ZekGetClipboardText(char *buffer, int size) {
  if (buffer && size > 0) buffer[0] = '\0';
  if (!Clipboard_Set) return -1;
  if (!buffer || size <= 0) return 0;
  size_t n = Clipboard.size() < size_t(size - 1) ? Clipboard.size() : size_t(size - 1);
  memcpy(buffer, Clipboard.data(), n);
  buffer[n] = '\0';
  return int(n);
}

// ---- Directory search ------------------------------------------------------

int DOSFindFirstFile(const char *pattern, DOS_Find_Record *record) {
  return Find_First(pattern, record, FIND_FILES);
}
int DOSFindFirstDirectory(const char *pattern, DOS_Find_Record *record) {
  return Find_First(pattern, record, FIND_DIRECTORIES);
}
int DOSFindFirst(const char *pattern, DOS_Find_Record *record) {
  return Find_First(pattern, record, FIND_FILES | FIND_DIRECTORIES);
}
int DOSFindNext(DOS_Find_Record *record) {
  return record ? Find_Next(record) : 0;
}
void DOSFindClose(DOS_Find_Record *record) {
  if (record) Find_Close(record);
}

// ---- Files -------------------------------------------------------------------

int ZekCopyFile(const char *source, const char *target, int keep_existing) {
  char from[PATH_MAX], to[PATH_MAX];
  if (!source || !target || !Map_Zek_Path(source, from, sizeof from) ||
      !Map_Zek_Path(target, to, sizeof to))
    return 0;
  int in = open(from, O_RDONLY | O_CLOEXEC);
  if (in < 0) return 0;
  struct stat info;
  // Opening a directory for reading succeeds, so the kind is checked on the open descriptor, which
  // is also the one read from.
  if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(in);
    return 0;
  }
  // Copied beside the target first, so that a failed copy leaves the
  // target as it was.
  std::string name = std::string(to) + ".copy.XXXXXX";
  // mkostemp writes the final name over the X's, so it needs a writable, terminated array. The
  // file must lie in the target's directory, because link and rename do not cross file systems.
  std::vector<char> temporary(name.begin(), name.end());
  temporary.push_back('\0');
  int out = mkostemp(temporary.data(), O_CLOEXEC);
  if (out < 0) {
    close(in);
    return 0;
  }
  // mkostemp creates the file for its owner alone; the copy takes over the source's read, write
  // and execute bits but not its set-id bits.
  fchmod(out, info.st_mode & 0777);
  char buffer[65536];
  int ok = 1;
  for (;;) {
    ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = 0;
    if (n <= 0) break;
    // write may take fewer bytes than asked, so the rest is sent from where it stopped.
    for (ssize_t done = 0; done < n;) {
      ssize_t w = write(out, buffer + done, size_t(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        ok = 0;
        break;
      }
      done += w;
    }
    if (!ok) break;
  }
  close(in);
  // close stands before ok so that it runs after a failed copy too; it can also report a late
  // write error.
  ok = close(out) == 0 && ok;
  if (ok) {
    // Both ways put the finished copy in place in one step: link fails if the name is taken,
    // rename replaces what is there.
    if (keep_existing)
      ok = link(temporary.data(), to) == 0; // fails when the target exists
    else
      ok = rename(temporary.data(), to) == 0;
  }
  // After link this removes the second name, after a failure the leftover copy; after rename the
  // name is already gone and the call changes nothing.
  unlink(temporary.data());
  return ok;
}

int ZekRemoveFile(const char *name, int) {
  char mapped[PATH_MAX];
  if (!name || !Map_Zek_Path(name, mapped, sizeof mapped)) return 0;
  return unlink(mapped) == 0 ? 1 : 0;
}

// ---- User settings -----------------------------------------------------------

int ZekGetUserString(const char *name, char *buffer, int size) {
  if (buffer && size > 0) buffer[0] = '\0';
  if (!Valid_Setting_Name(name)) return 0;
  // The environment goes before the file: for "Printer" the variable is ZEK_USER_Printer, in
  // exactly this case, and one set to nothing counts too. The file's names are compared without
  // regard to case.
  std::string variable = std::string("ZEK_USER_") + name;
  const char *value = getenv(variable.c_str());
  if (value) return Copy_Out(value, buffer, size);
  char path[PATH_MAX];
  std::string text;
  if (!User_File(path, sizeof path) || !Read_Text_File(path, text)) return 0;
  for (const std::string &line : Split_Lines(text)) {
    // The first '=' divides the line, so a value may hold more of them: "a = b=c" yields "b=c".
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    if (strcasecmp(Trim(line.substr(0, equals)).c_str(), name) != 0) continue;
    return Copy_Out(Trim(line.substr(equals + 1)), buffer, size);
  }
  return 0;
}

int Zek_Set_User_String(const char *name, const char *value) {
  // A line end in the value would start another line of the file. Blanks around the value are
  // written but trimmed off when it is read.
  if (!Valid_Setting_Name(name) || !value || strpbrk(value, "\r\n")) return 0;
  char path[PATH_MAX];
  if (!User_File(path, sizeof path)) return 0;
  std::string text, out;
  Read_Text_File(path, text);
  int replaced = 0;
  for (const std::string &line : Split_Lines(text)) {
    size_t equals = line.find('=');
    if (equals != std::string::npos &&
        strcasecmp(Trim(line.substr(0, equals)).c_str(), name) == 0) {
      // The first matching line takes the new value in its place; further lines of that name are
      // dropped.
      if (replaced) continue;
      out += std::string(name) + "=" + value + "\n";
      replaced = 1;
    } else {
      out += line + "\n";
    }
  }
  if (!replaced) out += std::string(name) + "=" + value + "\n";
  return Zek_Replace_File(path, out.data(), out.size(), 0600);
}

// Writes a new file beside the old one and renames it over the old one once complete, so a reader
// finds either the old contents or the whole new ones.
int Zek_Replace_File(const char *path, const void *bytes, size_t size, mode_t mode) {
  if (!path || !*path || (size && !bytes)) return 0;
  static unsigned serial = 0;
  char temporary[PATH_MAX];
  // Process id and counter keep writers apart: process 4711 first writes "a.ini" as
  // "a.ini.4711.1.new".
  int n = snprintf(temporary, sizeof temporary, "%s.%ld.%u.new", path, long(getpid()), ++serial);
  if (n < 0 || size_t(n) >= sizeof temporary) return 0;
  // O_EXCL makes an existing file of that name an error instead of writing into it.
  int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return 0;
  const char *data = static_cast<const char *>(bytes);
  size_t done = 0;
  while (done < size) {
    ssize_t w = write(fd, data + done, size - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) break;
    done += size_t(w);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file. With size 0 the loop is skipped and an empty file results.
  int ok = done == size && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temporary, path) != 0) {
    unlink(temporary);
    return 0;
  }
  return 1;
}
