// User set files, the export of the active set and the joint data file's
// national-annex forwarders.
#include "nad/nad_user_file.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "nad/nad_file.h"
#include "nad/nad_legacy.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"

enum { USER_FILE_PATH_SIZE = 4096 };

int Save_User_NAD_File(int number, const NAD_Set *set) {
  const char *dram = ZekGetEnv("DRAM");
  if (!dram || number < 1) return -1;
  char path[USER_FILE_PATH_SIZE];
  const int n = std::snprintf(path, sizeof path, "%s\\NADS\\%d.NAD", dram, number);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return -1;
  if (!set) {
    // A link in place of the file is removed itself, never its target.
    char mapped[USER_FILE_PATH_SIZE];
    if (!Map_Zek_Path(path, mapped, sizeof mapped)) return -1;
    return unlink(mapped) == 0 ? 0 : -1;
  }
  return Save_NAD_File(path, set) == 0 ? 0 : -1;
}

int Export_Active_NAD_File(const char *base) {
  if (!base || std::strlen(base) > NAD_EXPORT_BASE_MAX) return -1;
  Choose_Default_NAD_Set();
  char path[NAD_EXPORT_BASE_MAX + 16];
  std::snprintf(path, sizeof path, "%s_EC2.NAD", base);
  return Save_NAD_File(path, &Active_NAD_Set) == 0 ? 0 : -1;
}

void Write_NAD_Tail(FILE *stream) {
  Write_ACTIV_NADNAME(stream);
}

int Read_ACTIV_NAD_EC2_Block(FILE *file) {
  return Read_ACTIV_NAD_EC2(file);
}
