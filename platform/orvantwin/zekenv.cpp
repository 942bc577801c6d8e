// Environment variables, program identity and path mapping.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"

// Reads and sets environment variables, works out the application number and the program's
// folders, and opens files by mapped or checked paths. The program folder is the base: the bundled
// environment is joined to it, and the private data path falls back to it when DRAM is unset or
// empty. A folder path once found stays in a static buffer that later calls return. The identity
// setters copy text into fixed global slots, and the getters hand out pointers into those slots,
// or null.
const char *ZekGetEnv(const char *name) {
  if (!name || !*name) return nullptr;
  return getenv(name);
}

int ZekSetEnv(const char *name, const char *value, int overwrite) {
  if (!name || !*name || strchr(name, '=')) return 0;
  // A null value stores an empty string. The result is 1 also when overwrite is 0 and an existing
  // value stays as it was.
  return setenv(name, value ? value : "", overwrite ? 1 : 0) == 0 ? 1 : 0;
}

namespace {

// An application number of 1 to 9999 written out in full; 0 otherwise.
int Application_Number_Of(const char *text) {
  if (!text || !*text) return 0;
  char *end = nullptr;
  const long number = strtol(text, &end, 10);
  // Text after the digits spoils the number: "181" gives 181, "181a" and "10000" give 0.
  return *end == '\0' && number > 0 && number <= 9999 ? static_cast<int>(number) : 0;
}

} // namespace

int CurOb_Application_Number(void) {
  const int number = Application_Number_Of(getenv("ZEK_APPLICATION_NUMBER"));
  if (number) return number;
  // A program started by the name of its link (scenex_181) is of that
  // application.
  const char *name = program_invocation_short_name;
  const char *underscore = name ? strrchr(name, '_') : nullptr;
  // strtol would skip blanks and take a sign, so the character after the underscore must itself be
  // a digit.
  const int named = underscore && underscore[1] >= '0' && underscore[1] <= '9'
                        ? Application_Number_Of(underscore + 1)
                        : 0;
  return named ? named : 153;
}

const char *CurOb_Programpath(void) {
  static char path[PATH_MAX];
  if (path[0]) return path;
  // readlink writes no terminator, so one byte is kept free for it.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) {
    strcpy(path, ".");
    return path;
  }
  path[n] = '\0';
  char *slash = strrchr(path, '/');
  // A program directly in the root keeps its slash: "/x" gives "/", while "/opt/bin/x" gives
  // "/opt/bin".
  if (slash == path)
    path[1] = '\0';
  else if (slash)
    *slash = '\0';
  return path;
}

// The path from the program folder to the bundled environment, as the
// build lays both out.
#ifndef TRELIX_ENV_FROM_BIN
#define TRELIX_ENV_FROM_BIN "../share/trelix/env"
#endif

const char *Zek_Bundled_Environment(void) {
  static char path[PATH_MAX];
  if (path[0]) return path;
  char joined[PATH_MAX];
  const int n = snprintf(joined, sizeof joined, "%s/%s", CurOb_Programpath(), TRELIX_ENV_FROM_BIN);
  // A joined path that doesn't fit gives an empty string, never a cut one.
  if (n < 0 || size_t(n) >= sizeof joined) return path;
  // realpath fails when the folder doesn't exist; the unresolved path is then returned and kept.
  if (!realpath(joined, path)) snprintf(path, sizeof path, "%s", joined);
  return path;
}

const char *CurOb_Privat_Datapath(void) {
  const char *dram = getenv("DRAM");
  if (dram && *dram) return dram;
  return CurOb_Programpath();
}

// out is emptied before path is read, so the two must not overlap. On failure out holds an empty
// string.
char *Map_Zek_Path(const char *path, char *out, size_t size) {
  if (!out || size == 0) return nullptr;
  out[0] = '\0';
  if (!path) return nullptr;
  size_t n = strlen(path);
  // The terminator needs a byte too: a size of 4 takes at most 3 characters.
  if (n >= size) return nullptr;
  for (size_t i = 0; i <= n; ++i) out[i] = path[i] == '\\' ? '/' : path[i];
  return out;
}

FILE *Zek_Fopen(const char *path, const char *mode) {
  char mapped[PATH_MAX];
  if (!mode || !Map_Zek_Path(path, mapped, sizeof mapped)) return nullptr;
  return fopen(mapped, mode);
}

int Zek_Open_Regular_File(const char *path, int flags, mode_t create_mode) {
  if (!path || !*path) {
    errno = ENOENT;
    return -1;
  }
  // O_NONBLOCK keeps a FIFO or a device from stalling the open; it is
  // cleared once the file is known to be regular.
  const int fd = open(path, flags | O_NONBLOCK | O_CLOEXEC, create_mode);
  if (fd < 0) {
    // A folder refuses to be opened for writing.
    if (errno == EISDIR) errno = EINVAL;
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    // Set after close, which may change errno itself.
    errno = EINVAL;
    return -1;
  }
  const int status = fcntl(fd, F_GETFL);
  if (status >= 0) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

// ---- Identity of the writing program -----------------------------------

namespace {

enum { Identity_Text_Size = 260 };

// The flag set tells a null text from an empty one.
struct Identity_Text {
  int set;
  char text[Identity_Text_Size];
};

int Object_Id = 0;
Identity_Text Filername, Basicname, Suffixname, Programname, Programstring, Versionstring;

const char *Text_Of(const Identity_Text &slot) {
  return slot.set ? slot.text : nullptr;
}

// Text beyond 259 characters is cut. It must not point into the slot, which is emptied first.
void Store_Text(Identity_Text *slot, const char *text) {
  slot->set = text != nullptr;
  slot->text[0] = '\0';
  if (text) snprintf(slot->text, sizeof slot->text, "%s", text);
}

} // namespace

int CurOb_Object_Id(void) {
  return Object_Id;
}
void Set_CurOb_Object_Id(int id) {
  Object_Id = id;
}
// The pointer stays valid, but the next Set_CurOb_Filername changes the text behind it.
const char *CurOb_Filername(void) {
  return Text_Of(Filername);
}
const char *CurOb_Basicname(void) {
  return Text_Of(Basicname);
}
const char *CurOb_Suffixname(void) {
  return Text_Of(Suffixname);
}
const char *CurOb_Programname(void) {
  return Text_Of(Programname);
}
const char *CurOb_Programstring(void) {
  return Text_Of(Programstring);
}
const char *CurOb_Versionstring(void) {
  return Text_Of(Versionstring);
}
void Set_CurOb_Filername(const char *text) {
  Store_Text(&Filername, text);
}
void Set_CurOb_Basicname(const char *text) {
  Store_Text(&Basicname, text);
}
void Set_CurOb_Suffixname(const char *text) {
  Store_Text(&Suffixname, text);
}
void Set_CurOb_Programname(const char *text) {
  Store_Text(&Programname, text);
}
void Set_CurOb_Programstring(const char *text) {
  Store_Text(&Programstring, text);
}
void Set_CurOb_Versionstring(const char *text) {
  Store_Text(&Versionstring, text);
}
