// Links to the environment's tools: unpacking of a packed member export
// with the archive tool 7za.
#include "widgets/zektools.h"

#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"

namespace {

// Debian's archive tool, taken when the program folder has none.
const char SYSTEM_ARCHIVE_TOOL[] = "/usr/bin/7za";

bool Is_Set(const char *value) {
  return value && *value;
}

} // namespace

int Unpack_Archive_Member(const char *archive, const char *member, const char *destination) {
  char archive_path[PATH_MAX];
  if (!archive || !Map_Zek_Path(archive, archive_path, sizeof archive_path) ||
      access(archive_path, R_OK) != 0)
    return UNPACK_ARCHIVE_UNREADABLE;
  char destination_path[PATH_MAX];
  struct stat info;
  if (!destination || !Map_Zek_Path(destination, destination_path, sizeof destination_path) ||
      stat(destination_path, &info) != 0 || !S_ISDIR(info.st_mode) ||
      access(destination_path, W_OK) != 0)
    return UNPACK_DESTINATION_NOT_WRITABLE;
  const char *exec = ZekGetEnv("EXEC");
  if (!Is_Set(exec)) return UNPACK_NO_EXEC;
  const char *temp = ZekGetEnv("TEMP");
  if (!Is_Set(temp)) return UNPACK_NO_TEMP;
  if (!member) return UNPACK_TOOL_FAILED;

  char tool[PATH_MAX];
  const std::string own_tool = std::string(exec) + "\\7za";
  const char *program = SYSTEM_ARCHIVE_TOOL;
  if (Map_Zek_Path(own_tool.c_str(), tool, sizeof tool) && access(tool, F_OK) == 0) program = tool;
  const std::string output = std::string(temp) + "\\7zprot.txt";
  const std::string output_option = std::string("-o") + destination_path;
  // The switches come first and "--" ends them, so that a name beginning
  // with '-' or '@' stays a name and no list file is read.
  const char *const argv[] = {"7za",  "e",    output_option.c_str(), "-y", "--", archive_path,
                              member, nullptr};
  const long status = ZekSpawnv_Output(program, argv, output.c_str());
  return status == 0 ? UNPACK_OK : UNPACK_TOOL_FAILED;
}
