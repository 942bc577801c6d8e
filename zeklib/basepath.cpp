// The base path of the position's files (process-wide), its directory and
// the file names made from it.
#include "zeklib/basepath.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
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
  if (!mode) return nullptr;
  if (!Make_Base_Path_Name(name, suffix, sizeof name)) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  // A file of the position is read only when it is a regular file: a FIFO
  // or a device under its name never stalls the program.
  if (!strcmp(mode, "r") || !strcmp(mode, "rb")) return Open_Zek_Input_File(name, mode);
  if (mode[0] != 'w' && mode[0] != 'a') return Zek_Fopen(name, mode);
  // A whole file is written beside the old one and renamed over it; a log
  // is appended to in place. Neither follows a link.
  char mapped[PATH_MAX];
  if (!Map_Zek_Path(name, mapped, sizeof mapped)) return nullptr;
  return mode[0] == 'w' ? Open_Save_Stream(mapped, mode)
                        : Open_Regular_File_For_Appending(mapped, mode);
}

namespace {

char Name_Buffer[BASE_PATH_MAX + 1];

// Base path plus suffix mapped to this system's form; false when the name
// is longer than 260 characters.
bool Mapped_Name(const char *suffix, char *mapped, size_t size) {
  char name[BASE_PATH_MAX + 1];
  return Make_Base_Path_Name(name, suffix, sizeof name) && Map_Zek_Path(name, mapped, size);
}

struct Zek_Temp_File_Slot {
  FILE *file; // null: the slot is free
  char name[BASE_PATH_MAX + 1];
};
Zek_Temp_File_Slot Zek_Temp_File_Slots[ZEK_TEMP_FILE_SLOTS];

// Creates a new empty file "Zek......" (mode 0600, never an existing name)
// in the TEMP folder; its name goes to name (261 characters). The open
// descriptor, or -1 without TEMP or when no file could be made.
int Create_Zek_Temp_File(char *name) {
  const char *temp = ZekGetEnv("TEMP");
  char folder[PATH_MAX];
  if (!temp || !*temp || !Map_Zek_Path(temp, folder, sizeof folder)) return -1;
  size_t n = strlen(folder);
  while (n > 1 && folder[n - 1] == '/') folder[--n] = '\0';
  std::string path = std::string(folder) + "/ZekXXXXXX";
  if (path.size() > BASE_PATH_MAX) return -1;
  memcpy(name, path.c_str(), path.size() + 1);
  int fd = mkostemp(name, O_CLOEXEC);
  if (fd < 0) name[0] = '\0';
  return fd;
}

} // namespace

const char *Build_Base_Path_Name(const char *suffix) {
  return Make_Base_Path_Name(Name_Buffer, suffix, sizeof Name_Buffer);
}

int Base_Path_File_Exists(const char *suffix) {
  char mapped[PATH_MAX];
  if (!Build_Base_Path_Name(suffix) || !Map_Zek_Path(Name_Buffer, mapped, sizeof mapped)) return 0;
  return access(mapped, F_OK) == 0 ? 1 : 0;
}

int Remove_Base_Path_File(const char *suffix) {
  char mapped[PATH_MAX];
  if (!Build_Base_Path_Name(suffix) || !Map_Zek_Path(Name_Buffer, mapped, sizeof mapped)) return 1;
  // unlink removes a link itself, never what it points to, and no folder.
  return unlink(mapped) == 0 ? 0 : 1;
}

int Copy_Base_Path_File(const char *source_suffix, const char *target_suffix, int flag) {
  char source[BASE_PATH_MAX + 1], target[BASE_PATH_MAX + 1];
  if (!Make_Base_Path_Name(source, source_suffix, sizeof source) ||
      !Make_Base_Path_Name(target, target_suffix, sizeof target))
    return 0;
  return ZekCopyFile(source, target, flag) != 0 ? 1 : 0;
}

int Remove_Base_Path_Files(const char *pattern_suffix) {
  char name[BASE_PATH_MAX + 1];
  if (!Make_Base_Path_Name(name, pattern_suffix, sizeof name)) return -1;
  char mapped[PATH_MAX];
  if (!Map_Zek_Path(name, mapped, sizeof mapped)) return -1;
  // Only the suffix is a pattern: the folder and the part of the base path
  // in the file name are compared as they are.
  size_t literal = strlen(Get_Base_Path());
  const char *separator = strrchr(mapped, '/');
  size_t name_start = separator ? static_cast<size_t>(separator - mapped) + 1 : 0;
  std::string folder = separator ? std::string(mapped, name_start > 1 ? name_start - 1 : 1) : ".";
  std::string prefix, pattern;
  if (name_start < literal) {
    prefix.assign(mapped + name_start, literal - name_start);
    pattern = mapped + literal;
  } else {
    pattern = mapped + name_start;
  }
  int dir_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd < 0) return 0;
  DIR *dir = fdopendir(dir_fd);
  if (!dir) {
    close(dir_fd);
    return 0;
  }
  std::vector<std::string> matches;
  while (struct dirent *entry = readdir(dir)) {
    const char *entry_name = entry->d_name;
    if (!strcmp(entry_name, ".") || !strcmp(entry_name, "..")) continue;
    if (strncmp(entry_name, prefix.c_str(), prefix.size()) != 0) continue;
    if (fnmatch(pattern.c_str(), entry_name + prefix.size(), 0) != 0) continue;
    struct stat info;
    if (fstatat(dir_fd, entry_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
      continue;
    matches.push_back(entry_name);
  }
  // Removed after the listing, so that the search does not see its own
  // removals; a failed removal is not counted against the result.
  for (const std::string &match : matches) unlinkat(dir_fd, match.c_str(), 0);
  closedir(dir);
  return static_cast<int>(matches.size());
}

int Rename_Base_Path_File(const char *old_suffix, const char *new_suffix) {
  char from[PATH_MAX], to[PATH_MAX];
  if (!Mapped_Name(old_suffix, from, sizeof from) || !Mapped_Name(new_suffix, to, sizeof to))
    return 0;
  return rename(from, to) == 0 ? 1 : 0;
}

char *Make_Zek_Temp_File_Name(char *buffer) {
  if (!buffer) return nullptr;
  int fd = Create_Zek_Temp_File(buffer);
  if (fd < 0) return nullptr;
  close(fd);
  return buffer;
}

FILE *Open_Zek_Temp_File(const char *mode) {
  if (!mode) return nullptr;
  for (Zek_Temp_File_Slot &slot : Zek_Temp_File_Slots) {
    if (slot.file) continue;
    int fd = Create_Zek_Temp_File(slot.name);
    if (fd < 0) return nullptr;
    // The handle is opened on the descriptor of the new file, so no other
    // file can take its place under the name in between.
    slot.file = fdopen(fd, mode);
    if (!slot.file) {
      close(fd);
      unlink(slot.name);
      slot.name[0] = '\0';
    }
    return slot.file;
  }
  return nullptr;
}

int Close_Zek_Temp_File(FILE *file) {
  if (!file) return 0;
  for (Zek_Temp_File_Slot &slot : Zek_Temp_File_Slots) {
    if (slot.file != file) continue;
    int closed = fclose(file) == 0;
    slot.file = nullptr;
    unlink(slot.name);
    slot.name[0] = '\0';
    return closed ? 1 : 0;
  }
  return 0;
}
