// Writing through a temporary file in the same folder, and opening files
// of outside input, handed-over and appended files only when they are
// regular files.
#include "zeklib/zeksave.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"

int Save_Fault_Point = SAVE_FAULT_NONE;

namespace {

// Longest base name taken into a temporary name, so that it stays within
// the 255 characters a folder entry holds.
const size_t Temporary_Base_Max = 200;
const int Temporary_Attempts = 100;

// A stream of Open_Save_Stream until it is committed or abandoned.
struct Pending_Save {
  FILE *stream;
  int no_replace; // the target is a new file: an entry put there meanwhile stays
  char target[PATH_MAX];
  char temporary[PATH_MAX];
};

enum { PENDING_SAVE_MAX = 16 };
Pending_Save Pending[PENDING_SAVE_MAX];
int Exit_Cleanup_Installed = 0;

int Fault(int point) {
  return Save_Fault_Point == point;
}

void Split_Path(const std::string &path, std::string &folder, std::string &base) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder = ".";
    base = path;
  } else {
    folder = slash == 0 ? "/" : path.substr(0, slash);
    base = path.substr(slash + 1);
  }
}

// Creates a new file next to the target; an existing entry of the same
// name (or a link planted there) is never opened. -1 when none can be made.
int Create_Temporary(const std::string &folder, const std::string &base, int access_flags,
                     mode_t mode, std::string &temporary) {
  static unsigned long serial = 0;
  const std::string stem =
      folder + (folder == "/" ? "." : "/.") + base.substr(0, Temporary_Base_Max) + ".";
  for (int attempt = 0; attempt < Temporary_Attempts; attempt++) {
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char unique[64];
    snprintf(unique, sizeof unique, "%ld.%lu.%06lx", static_cast<long>(getpid()), ++serial,
             static_cast<unsigned long>(now.tv_nsec) & 0xffffffUL);
    temporary = stem + unique + ".tmp";
    int fd =
        open(temporary.c_str(), access_flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// "<pid>.<serial>.<six hex digits>.tmp", the rest of a temporary's name
// after its stem; the process number, or 0 for any other text.
long Temporary_Owner(const char *rest) {
  const char *p = rest;
  long pid = 0;
  if (*p < '0' || *p > '9') return 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (pid > 100000000L) return 0;
    pid = pid * 10 + (*p - '0');
  }
  if (*p++ != '.' || *p < '0' || *p > '9') return 0;
  while (*p >= '0' && *p <= '9') ++p;
  if (*p++ != '.') return 0;
  for (int i = 0; i < 6; ++i, ++p)
    if (!((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'f'))) return 0;
  return strcmp(p, ".tmp") == 0 ? pid : 0;
}

// A save killed midway leaves its temporary beside the target: the next
// save of the target removes those whose process has gone.
void Remove_Stale_Temporaries(const std::string &folder, const std::string &base) {
  const std::string stem = "." + base.substr(0, Temporary_Base_Max) + ".";
  Remove_Files_Of_Gone_Processes(folder.c_str(), stem.c_str(), Temporary_Owner);
}

// Makes the rename itself durable; the file is in place either way.
void Sync_Folder(const std::string &folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The temporary takes the target's name: over what stands there, or, for a
// new file, only while nothing does (errno EEXIST otherwise). 0 when done.
int Put_In_Place(const Pending_Save *p) {
  if (!p->no_replace) return rename(p->temporary, p->target);
  if (renameat2(AT_FDCWD, p->temporary, AT_FDCWD, p->target, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the no-replace rename: a link fails on a taken name.
  if (link(p->temporary, p->target) != 0) return -1;
  unlink(p->temporary);
  return 0;
}

Pending_Save *Find_Pending(FILE *stream) {
  if (!stream) return nullptr;
  for (Pending_Save &p : Pending)
    if (p.stream == stream) return &p;
  return nullptr;
}

// A program that ends normally leaves no temporary behind. The streams are
// not touched: one closed past its save calls may no longer exist.
void Remove_Pending_Temporaries(void) {
  for (Pending_Save &p : Pending) {
    if (!p.stream) continue;
    unlink(p.temporary);
    p.stream = nullptr;
  }
}

// The folder this process made as TEMP, and the process that made it.
std::string Own_Temp_Folder;
pid_t Own_Temp_Owner = 0;

int Remove_Entry(const char *path, const struct stat *, int, struct FTW *) {
  remove(path);
  return 0;
}

// The session's own TEMP goes with it, but only from the process that made
// it, and only while it is still a folder of this user.
void Remove_Own_Temp_Folder(void) {
  if (Own_Temp_Folder.empty() || Own_Temp_Owner != getpid()) return;
  struct stat info {};
  if (lstat(Own_Temp_Folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
      info.st_uid == geteuid())
    nftw(Own_Temp_Folder.c_str(), Remove_Entry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
  Own_Temp_Folder.clear();
}

// TMPDIR when it names a folder by an absolute path, else /tmp.
std::string Temporary_Root(void) {
  const char *root = getenv("TMPDIR");
  struct stat info {};
  if (root && root[0] == '/' && stat(root, &info) == 0 && S_ISDIR(info.st_mode)) {
    std::string folder = root;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
  }
  return "/tmp";
}

// Whether the folder is TEMP or lies below it, links followed.
int In_Temp_Folder(const std::string &folder) {
  const char *temp = getenv("TEMP");
  char mapped[PATH_MAX];
  if (!temp || !*temp || !Map_Zek_Path(temp, mapped, sizeof mapped)) return 0;
  char temp_real[PATH_MAX], folder_real[PATH_MAX];
  if (!realpath(mapped, temp_real) || !realpath(folder.c_str(), folder_real)) return 0;
  const size_t n = strlen(temp_real);
  if (strncmp(folder_real, temp_real, n) != 0) return 0;
  return folder_real[n] == '\0' || folder_real[n] == '/' || (n == 1 && temp_real[0] == '/');
}

// "w", "w+" with an optional 'b'; 1 for a mode that reads back as well.
int Write_Mode(const char *mode, const char first, int *read_back) {
  if (!mode || mode[0] != first) return 0;
  *read_back = 0;
  for (const char *c = mode + 1; *c; ++c) {
    if (*c == '+')
      *read_back = 1;
    else if (*c != 'b')
      return 0;
  }
  return 1;
}

} // namespace

void Remove_Files_Of_Gone_Processes(const char *folder, const char *stem,
                                    long (*owner_of)(const char *rest)) {
  DIR *dir = opendir(folder);
  if (!dir) return;
  const size_t stem_size = strlen(stem);
  const pid_t self = getpid();
  while (const struct dirent *entry = readdir(dir)) {
    if (strncmp(entry->d_name, stem, stem_size) != 0) continue;
    const long owner = owner_of(entry->d_name + stem_size);
    if (owner <= 0 || owner == long(self)) continue;
    if (kill(pid_t(owner), 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != geteuid())
      continue;
    unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

FILE *Open_Save_Stream(const char *path, const char *mode) {
  int read_back = 0;
  if (!path || !*path || !Write_Mode(mode, 'w', &read_back)) return nullptr;
  if (strlen(path) >= sizeof Pending[0].target) return nullptr;
  std::string folder, base;
  Split_Path(path, folder, base);
  if (base.empty() || base == "." || base == "..") return nullptr;
  Pending_Save *slot = nullptr;
  for (Pending_Save &p : Pending)
    if (!p.stream) {
      slot = &p;
      break;
    }
  if (!slot) return nullptr;

  // The new file takes the permissions of the regular file it replaces and
  // is refused where fopen would refuse to write that file. A link at the
  // path is replaced by the file, never written through.
  mode_t file_mode = 0666;
  int keep_mode = 0;
  struct stat old {};
  if (lstat(path, &old) == 0) {
    if (S_ISREG(old.st_mode)) {
      if (access(path, W_OK) != 0) return nullptr;
      file_mode = old.st_mode & 07777;
      keep_mode = 1;
    } else if (!S_ISLNK(old.st_mode)) {
      return nullptr;
    }
  } else if (errno != ENOENT) {
    return nullptr;
  }
  // What goes into TEMP, which may be shared, is for this user's eyes only.
  if (In_Temp_Folder(folder)) {
    file_mode = 0600;
    keep_mode = 1;
  }

  Remove_Stale_Temporaries(folder, base);
  std::string temporary;
  int fd = Create_Temporary(folder, base, read_back ? O_RDWR : O_WRONLY, file_mode, temporary);
  if (fd < 0) return nullptr;
  // open() applies the umask; the old file's mode is taken as it was.
  FILE *stream = nullptr;
  if (temporary.size() < sizeof slot->temporary && !(keep_mode && fchmod(fd, file_mode) != 0))
    stream = fdopen(fd, read_back ? "w+" : "w");
  if (!stream) {
    close(fd);
    unlink(temporary.c_str());
    return nullptr;
  }
  // A stream closed past its save calls leaves a stale entry that a new
  // stream may take the address of.
  if (Pending_Save *stale = Find_Pending(stream)) {
    unlink(stale->temporary);
    stale->stream = nullptr;
  }
  if (!Exit_Cleanup_Installed) {
    Exit_Cleanup_Installed = 1;
    atexit(Remove_Pending_Temporaries);
  }
  slot->stream = stream;
  slot->no_replace = 0;
  snprintf(slot->target, sizeof slot->target, "%s", path);
  snprintf(slot->temporary, sizeof slot->temporary, "%s", temporary.c_str());
  return stream;
}

int Commit_Save_Stream(FILE *stream) {
  if (!stream) return 1;
  Pending_Save *p = Find_Pending(stream);
  if (!p) return fclose(stream) != 0 ? 1 : 0;
  p->stream = nullptr;
  int failed = ferror(stream) != 0;
  if (!failed) failed = Fault(SAVE_FAULT_FLUSH) || fflush(stream) != 0;
  if (!failed) failed = Fault(SAVE_FAULT_FSYNC) || fsync(fileno(stream)) != 0;
  // fclose releases the file even when it reports an error.
  if (fclose(stream) != 0 || Fault(SAVE_FAULT_CLOSE)) failed = 1;
  if (!failed) failed = Fault(SAVE_FAULT_RENAME) || Put_In_Place(p) != 0;
  if (failed) {
    const int error = errno;
    unlink(p->temporary);
    errno = error;
    return 1;
  }
  std::string folder, base;
  Split_Path(p->target, folder, base);
  Sync_Folder(folder);
  return 0;
}

void Abandon_Save_Stream(FILE *stream) {
  if (!stream) return;
  Pending_Save *p = Find_Pending(stream);
  fclose(stream);
  if (!p) return;
  p->stream = nullptr;
  unlink(p->temporary);
}

int Save_Data_File(const char *path, Save_Writer writer, void *context) {
  if (!writer) return 1;
  FILE *file = Open_Save_Stream(path, "w");
  if (!file) return 1;
  if (writer(file, context) != 0) {
    Abandon_Save_Stream(file);
    return 1;
  }
  return Commit_Save_Stream(file);
}

int Save_New_Data_File(const char *path, Save_Writer writer, void *context) {
  struct stat info {};
  if (!writer || !path) return 1;
  if (lstat(path, &info) == 0) {
    errno = EEXIST;
    return 1;
  }
  FILE *file = Open_Save_Stream(path, "w");
  if (!file) return 1;
  Find_Pending(file)->no_replace = 1;
  if (writer(file, context) != 0) {
    Abandon_Save_Stream(file);
    errno = EIO;
    return 1;
  }
  return Commit_Save_Stream(file);
}

namespace {

FILE *Open_Regular_Stream(const char *path, int flags, const char *stream_mode,
                          mode_t create_mode = 0666) {
  const int fd = Zek_Open_Regular_File(path, flags, create_mode);
  if (fd < 0) return nullptr;
  FILE *file = fdopen(fd, stream_mode);
  if (!file) close(fd);
  return file;
}

// "r" with an optional 'b'.
int Read_Mode(const char *mode) {
  return mode && (!strcmp(mode, "r") || !strcmp(mode, "rb"));
}

} // namespace

FILE *Open_Regular_File_For_Reading(const char *path) {
  return Open_Regular_Stream(path, O_RDONLY | O_NOFOLLOW, "r");
}

FILE *Open_Input_File(const char *path, const char *mode) {
  if (!Read_Mode(mode)) {
    errno = EINVAL;
    return nullptr;
  }
  return Open_Regular_Stream(path, O_RDONLY, mode);
}

FILE *Open_Zek_Input_File(const char *path, const char *mode) {
  char mapped[PATH_MAX];
  if (!path || !Map_Zek_Path(path, mapped, sizeof mapped)) {
    errno = path ? ENAMETOOLONG : ENOENT;
    return nullptr;
  }
  return Open_Input_File(mapped, mode);
}

FILE *Open_Regular_File_For_Appending(const char *path, const char *mode) {
  int read_back = 0;
  if (!Write_Mode(mode, 'a', &read_back)) {
    errno = EINVAL;
    return nullptr;
  }
  std::string folder, base;
  Split_Path(path ? path : "", folder, base);
  return Open_Regular_Stream(path,
                             (read_back ? O_RDWR : O_WRONLY) | O_APPEND | O_CREAT | O_NOFOLLOW,
                             read_back ? "a+" : "a", In_Temp_Folder(folder) ? 0600 : 0666);
}

const char *Session_Temp_Folder(void) {
  const char *temp = getenv("TEMP");
  if (temp && *temp) return temp;
  struct stat info {};
  if (Own_Temp_Folder.empty() || Own_Temp_Owner != getpid() ||
      lstat(Own_Temp_Folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    std::string folder = Temporary_Root() + "/trelix-XXXXXX";
    if (!mkdtemp(&folder[0])) return nullptr;
    if (Own_Temp_Owner == 0) atexit(Remove_Own_Temp_Folder);
    Own_Temp_Folder = folder;
    Own_Temp_Owner = getpid();
  }
  if (setenv("TEMP", Own_Temp_Folder.c_str(), 1) != 0) return nullptr;
  return getenv("TEMP");
}
