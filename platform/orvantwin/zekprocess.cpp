// Sleep and process start. Programs are started with posix_spawn and an
// argument vector: no shell, no search along PATH.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/orvantwin/orvantwin.h"

extern char **environ;

namespace {

// Processes started without waiting. A process that has been reaped keeps
// its exit status here, so that every later question about it answers 1.
enum { PROCESS_TABLE_SIZE = 64 };

struct Zek_Process_Record {
  pid_t pid; // 0: free slot
  int ended; // 1 once reaped
  int status;
  unsigned long sequence; // age, for reusing the oldest ended slot
};

Zek_Process_Record Process_Table[PROCESS_TABLE_SIZE];
unsigned long Process_Sequence = 0;

Zek_Process_Record *Find_Process(pid_t pid) {
  for (int i = 0; i < PROCESS_TABLE_SIZE; ++i)
    if (Process_Table[i].pid == pid) return &Process_Table[i];
  return nullptr;
}

// A free slot, else the oldest slot of an ended process, else null.
Zek_Process_Record *Free_Process_Slot(void) {
  Zek_Process_Record *oldest = nullptr;
  for (int i = 0; i < PROCESS_TABLE_SIZE; ++i) {
    Zek_Process_Record *record = &Process_Table[i];
    if (record->pid == 0) return record;
    if (record->ended && (!oldest || record->sequence < oldest->sequence)) oldest = record;
  }
  return oldest;
}

void Remember_Process(pid_t pid, int ended, int status) {
  // A new process may carry the number of one reaped long ago.
  Zek_Process_Record *record = Find_Process(pid);
  if (!record) record = Free_Process_Slot();
  if (!record) return;
  record->pid = pid;
  record->ended = ended;
  record->status = status;
  record->sequence = ++Process_Sequence;
}

// Exit status of a process from its wait status; a process ended by a
// signal reports 128 plus the signal number, as the shells do.
int Exit_Status(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return -1;
}

int Has_Exe_Suffix(const char *path) {
  size_t n = strlen(path);
  return n >= 4 && strcasecmp(path + n - 4, ".exe") == 0;
}

// The environment of a started program: this process's own, except that
// an event script named by ZEK_CHILD_EVENT_SCRIPT becomes the program's
// ZEK_EVENT_SCRIPT (its own script is never handed on; see zekframe.h).
struct Child_Environment {
  std::string script;
  std::vector<char *> entries;
  Child_Environment() {
    const char *child = getenv("ZEK_CHILD_EVENT_SCRIPT");
    if (child) script = std::string("ZEK_EVENT_SCRIPT=") + child;
    for (char **e = environ; *e; ++e) {
      if (child && (strncmp(*e, "ZEK_CHILD_EVENT_SCRIPT=", 23) == 0 ||
                    strncmp(*e, "ZEK_EVENT_SCRIPT=", 17) == 0))
        continue;
      entries.push_back(*e);
    }
    if (child) entries.push_back(&script[0]);
    entries.push_back(nullptr);
  }
};

// Maps the program path and starts it with the argument vector (the program
// itself when argv is null), the given file actions and attributes (either
// may be null); 0, or -1 when the program cannot be started.
int Start_Program(const char *program, const char *const argv[],
                  const posix_spawn_file_actions_t *actions, pid_t *pid,
                  const posix_spawnattr_t *attributes = nullptr) {
  if (!program || !*program) return -1;
  char path[PATH_MAX];
  if (!Map_Zek_Path(program, path, sizeof path)) return -1;
  // The environment's programs carry ".exe"; on this system they do not.
  if (Has_Exe_Suffix(path) && access(path, F_OK) != 0) path[strlen(path) - 4] = '\0';
  const char *own_argv[2] = {program, nullptr};
  if (!argv) argv = own_argv;

  // The child inherits the streams: what is buffered must be out first.
  fflush(nullptr);
  // posix_spawn takes char *const[]; it does not change the strings.
  Child_Environment environment;
  int error = posix_spawn(pid, path, actions, attributes, const_cast<char *const *>(argv),
                          environment.entries.data());
  return error == 0 ? 0 : -1;
}

// Waits for the started process; its exit status, or -1.
long Wait_For_Exit(pid_t pid) {
  int wait_status = 0;
  pid_t got;
  do {
    got = waitpid(pid, &wait_status, 0);
  } while (got < 0 && errno == EINTR);
  if (got != pid) return -1;
  return Exit_Status(wait_status);
}

} // namespace

void ZekSleep(int ms) {
  if (ms <= 0) return;
  timespec wait;
  wait.tv_sec = ms / 1000;
  wait.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

long ZekSpawnv(int mode, const char *program, const char *const argv[]) {
  if (mode < 0 || mode > 2) return -1;
  pid_t pid = 0;
  if (Start_Program(program, argv, nullptr, &pid) != 0) return -1;
  if (mode != 0) {
    Remember_Process(pid, 0, 0);
    return static_cast<long>(pid);
  }
  return Wait_For_Exit(pid);
}

long ZekSpawnv_Output(const char *program, const char *const argv[], const char *output_file) {
  if (!output_file || !*output_file) return -1;
  char path[PATH_MAX];
  if (!Map_Zek_Path(output_file, path, sizeof path)) return -1;
  // A link planted under the output name is not followed.
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    close(fd);
    return -1;
  }
  long result = -1;
  pid_t pid = 0;
  if (posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO) == 0 &&
      posix_spawn_file_actions_adddup2(&actions, fd, STDERR_FILENO) == 0 &&
      Start_Program(program, argv, &actions, &pid) == 0)
    result = Wait_For_Exit(pid);
  posix_spawn_file_actions_destroy(&actions);
  close(fd);
  return result;
}

int CheckZekProcess(long process, int *status) {
  // 0 and negative numbers would ask about whole process groups.
  if (process <= 0 || process > INT_MAX) return -1;
  pid_t pid = static_cast<pid_t>(process);
  Zek_Process_Record *record = Find_Process(pid);
  if (record && record->ended) {
    if (status) *status = record->status;
    return 1;
  }
  int wait_status = 0;
  pid_t got;
  do {
    got = waitpid(pid, &wait_status, WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == 0) return 0;
  if (got != pid) return -1;
  int exit_status = Exit_Status(wait_status);
  Remember_Process(pid, 1, exit_status);
  if (status) *status = exit_status;
  return 1;
}

long ZekSpawnv_Watched(const char *program, const char *const argv[], int *output) {
  int file = memfd_create("zek-process-output", MFD_CLOEXEC);
  if (output) *output = -1;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    if (file >= 0) close(file);
    return -1;
  }
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    if (file >= 0) close(file);
    return -1;
  }
  // Its own group, so that what it starts in turn ends with it.
  int ready =
      posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP) == 0 &&
      posix_spawnattr_setpgroup(&attributes, 0) == 0 &&
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0;
  if (ready && file >= 0)
    ready = posix_spawn_file_actions_adddup2(&actions, file, STDOUT_FILENO) == 0 &&
            posix_spawn_file_actions_adddup2(&actions, file, STDERR_FILENO) == 0;
  else if (ready)
    ready =
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0;
  pid_t pid = 0;
  const int started = ready && Start_Program(program, argv, &actions, &pid, &attributes) == 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (!started) {
    if (file >= 0) close(file);
    return -1;
  }
  Remember_Process(pid, 0, 0);
  if (output)
    *output = file;
  else if (file >= 0)
    close(file);
  return static_cast<long>(pid);
}

size_t Read_Zek_Process_Output(int output, char *text, size_t size) {
  if (!text || size == 0) return 0;
  text[0] = '\0';
  struct stat info {};
  if (output < 0 || fstat(output, &info) != 0 || info.st_size <= 0) return 0;
  // The child shares the file's offset: it is read by position.
  const off_t length = info.st_size;
  const off_t want = length < off_t(size - 1) ? length : off_t(size - 1);
  size_t got = 0;
  while (got < size_t(want)) {
    const ssize_t n = pread(output, text + got, size_t(want) - got, length - want + off_t(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += size_t(n);
  }
  text[got] = '\0';
  return got;
}

int End_Zek_Process(long process, int wait_ms) {
  if (process <= 0 || process > INT_MAX) return -1;
  const pid_t pid = static_cast<pid_t>(process);
  Zek_Process_Record *record = Find_Process(pid);
  if (record && record->ended) return 1;
  // Looked at without reaping: an unreaped process keeps its number, and
  // with it its group, from being taken by another.
  siginfo_t info;
  auto ended = [&]() {
    memset(&info, 0, sizeof info);
    int got;
    do {
      got = waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT);
    } while (got < 0 && errno == EINTR);
    if (got < 0) return -1;
    return info.si_pid == pid ? 1 : 0;
  };
  int state = ended();
  if (state < 0) return -1;
  // A process started in a group of its own takes its group with it.
  const int group = getpgid(pid) == pid;
  if (state == 0) {
    if (group)
      kill(-pid, SIGTERM);
    else
      kill(pid, SIGTERM);
    for (int waited = 0; waited < wait_ms && (state = ended()) == 0; waited += 10) ZekSleep(10);
  }
  if (group) kill(-pid, SIGKILL);
  if (state == 0) kill(pid, SIGKILL);
  const long status = Wait_For_Exit(pid);
  Remember_Process(pid, 1, int(status));
  return 1;
}
