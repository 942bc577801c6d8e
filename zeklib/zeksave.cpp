// Saving through a temporary file in the same folder, and reading a handed-over
// file only when it is a plain regular file.
#include "zeklib/zeksave.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int Save_Fault_Point = SAVE_FAULT_NONE;

namespace {

// Longest base name taken into a temporary name, so that it stays within
// the 255 characters a folder entry holds.
const size_t Temporary_Base_Max = 200;
const int Temporary_Attempts = 100;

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
int Create_Temporary(const std::string &folder, const std::string &base, mode_t mode,
                     std::string &temporary) {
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
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Makes the rename itself durable; the data file is in place either way.
void Sync_Folder(const std::string &folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

} // namespace

int Save_Data_File(const char *path, Save_Writer writer, void *context) {
  if (!path || !*path || !writer) return 1;
  std::string folder, base;
  Split_Path(path, folder, base);
  if (base.empty() || base == "." || base == "..") return 1;

  // The new file takes the permissions of the one it replaces. A link at
  // the path is replaced by the file, never written through.
  mode_t mode = 0644;
  int keep_mode = 0;
  struct stat old {};
  if (lstat(path, &old) == 0) {
    if (S_ISDIR(old.st_mode)) return 1;
    if (S_ISREG(old.st_mode)) {
      mode = old.st_mode & 07777;
      keep_mode = 1;
    }
  }

  std::string temporary;
  int fd = Create_Temporary(folder, base, mode, temporary);
  if (fd < 0) return 1;
  // open() applies the umask; the old file's mode is taken as it was.
  int failed = keep_mode && fchmod(fd, mode) != 0;
  FILE *file = failed ? nullptr : fdopen(fd, "w");
  if (!file) {
    close(fd);
    unlink(temporary.c_str());
    return 1;
  }
  failed = writer(file, context) != 0 || ferror(file);
  if (!failed) failed = Fault(SAVE_FAULT_FLUSH) || fflush(file) != 0;
  if (!failed) failed = Fault(SAVE_FAULT_FSYNC) || fsync(fileno(file)) != 0;
  // fclose releases the file even when it reports an error.
  if (fclose(file) != 0 || Fault(SAVE_FAULT_CLOSE)) failed = 1;
  if (!failed) failed = Fault(SAVE_FAULT_RENAME) || rename(temporary.c_str(), path) != 0;
  if (failed) {
    unlink(temporary.c_str());
    return 1;
  }
  Sync_Folder(folder);
  return 0;
}

FILE *Open_Regular_File_For_Reading(const char *path) {
  if (!path || !*path) return nullptr;
  // O_NONBLOCK keeps a planted FIFO from stalling the open; it is cleared
  // once the file is known to be regular.
  int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  FILE *file = fdopen(fd, "r");
  if (!file) close(fd);
  return file;
}
