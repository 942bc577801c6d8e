// Environment variables, program identity and path mapping.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"

const char *ZekGetEnv(const char *name) {
  if (!name || !*name) return nullptr;
  return getenv(name);
}

int ZekSetEnv(const char *name, const char *value, int overwrite) {
  if (!name || !*name || strchr(name, '=')) return 0;
  return setenv(name, value ? value : "", overwrite ? 1 : 0) == 0 ? 1 : 0;
}

int CurOb_Application_Number(void) {
  const char *text = getenv("ZEK_APPLICATION_NUMBER");
  if (!text || !*text) return 153;
  char *end = nullptr;
  long number = strtol(text, &end, 10);
  if (*end != '\0' || number <= 0 || number > 9999) return 153;
  return static_cast<int>(number);
}

const char *CurOb_Programpath(void) {
  static char path[PATH_MAX];
  if (path[0]) return path;
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) {
    strcpy(path, ".");
    return path;
  }
  path[n] = '\0';
  char *slash = strrchr(path, '/');
  if (slash == path)
    path[1] = '\0';
  else if (slash)
    *slash = '\0';
  return path;
}

const char *CurOb_Privat_Datapath(void) {
  const char *dram = getenv("DRAM");
  if (dram && *dram) return dram;
  return CurOb_Programpath();
}

char *Map_Zek_Path(const char *path, char *out, size_t size) {
  if (!out || size == 0) return nullptr;
  out[0] = '\0';
  if (!path) return nullptr;
  size_t n = strlen(path);
  if (n >= size) return nullptr;
  for (size_t i = 0; i <= n; ++i) out[i] = path[i] == '\\' ? '/' : path[i];
  return out;
}

FILE *Zek_Fopen(const char *path, const char *mode) {
  char mapped[PATH_MAX];
  if (!mode || !Map_Zek_Path(path, mapped, sizeof mapped)) return nullptr;
  return fopen(mapped, mode);
}
