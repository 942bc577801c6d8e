// The base path of the position's files (process-wide), its directory and
// the file names made from it.
#include "zeklib/basepath.h"

#include <climits>
#include <cstring>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zeksave.h"

char Input_File_Suffix[FILE_SUFFIX_MAX];
char Output_List_Suffix[FILE_SUFFIX_MAX];
char Position_Text_Suffix[FILE_SUFFIX_MAX];
char Plot_File_Name[COMPONENT_ID_MAX + 16];

namespace {

char Base_Path[BASE_PATH_MAX + 1];
char Base_Directory[BASE_PATH_MAX + 1];

// Directory of the stored base path: up to the last separator, else up to
// and including a drive colon, else the working directory.
void Derive_Directory(void) {
  const char *separator = nullptr;
  const char *colon = nullptr;
  for (const char *p = Base_Path; *p; ++p) {
    if (*p == '\\' || *p == '/') separator = p;
    if (*p == ':') colon = p;
  }
  size_t n;
  if (separator) {
    n = static_cast<size_t>(separator - Base_Path);
    // A file in the root keeps the root itself as its directory.
    if (n == 0) n = 1;
  } else if (colon) {
    n = static_cast<size_t>(colon - Base_Path) + 1;
  } else {
    if (!getcwd(Base_Directory, sizeof Base_Directory)) Base_Directory[0] = '\0';
    return;
  }
  memcpy(Base_Directory, Base_Path, n);
  Base_Directory[n] = '\0';
}

} // namespace

const char *Set_Base_Path(const char *path) {
  if (!path) path = "";
  size_t n = strnlen(path, BASE_PATH_MAX);
  memcpy(Base_Path, path, n);
  Base_Path[n] = '\0';
  Derive_Directory();
  return Base_Path;
}

const char *Get_Base_Path(void) {
  return Base_Path;
}

const char *Get_Base_Path_Directory(void) {
  return Base_Directory;
}

char *Make_Base_Path_Name(char *buffer, const char *suffix, size_t size) {
  if (!buffer || size == 0) return nullptr;
  if (!suffix) suffix = "";
  size_t base = strlen(Base_Path);
  size_t extra = strlen(suffix);
  size_t room = size - 1;
  size_t kept_base = base < room ? base : room;
  memcpy(buffer, Base_Path, kept_base);
  size_t kept_suffix = extra < room - kept_base ? extra : room - kept_base;
  memcpy(buffer + kept_base, suffix, kept_suffix);
  buffer[kept_base + kept_suffix] = '\0';
  return base + extra >= size ? nullptr : buffer;
}

FILE *Fopen_Base_Path_Name(const char *suffix, const char *mode) {
  char name[BASE_PATH_MAX + 1];
  if (!Make_Base_Path_Name(name, suffix, sizeof name) || !mode) return nullptr;
  if (mode[0] != 'w' && mode[0] != 'a') return Zek_Fopen(name, mode);
  // A whole file is written beside the old one and renamed over it; a log
  // is appended to in place. Neither follows a link.
  char mapped[PATH_MAX];
  if (!Map_Zek_Path(name, mapped, sizeof mapped)) return nullptr;
  return mode[0] == 'w' ? Open_Save_Stream(mapped, mode)
                        : Open_Regular_File_For_Appending(mapped, mode);
}
