// The environment's file dialog. The library has no dialog of its own:
// without a display the event script answers it, otherwise it counts as
// cancelled and the caller's typed name stays the way to a file.
#include <cctype>
#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/orvantwin/zekframe.h"

namespace {

Zek_File_Dialog_Request Request = {"", "", "", "", -1, 0};
std::string Chosen;

// The start folder on this system: a drive is the current directory, the
// rest of the path lies below it; other paths are mapped as every path.
std::string Resolve_Folder(const char *folder) {
  std::string text = folder ? folder : "";
  char mapped[PATH_MAX];
  if (text.size() >= 2 && isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':') {
    char cwd[PATH_MAX];
    std::string base = getcwd(cwd, sizeof cwd) ? cwd : ".";
    std::string rest = text.substr(2);
    if (!Map_Zek_Path(rest.c_str(), mapped, sizeof mapped)) return base;
    size_t skip = strspn(mapped, "/");
    if (!mapped[skip]) return base;
    return base + "/" + (mapped + skip);
  }
  if (!Map_Zek_Path(text.c_str(), mapped, sizeof mapped)) return std::string();
  return mapped;
}

} // namespace

void InitZekGetFileNameEx(const char *title, const char *start_folder, const char *filter) {
  Request.title = title ? title : "";
  Request.start_folder = start_folder ? start_folder : "";
  Request.folder = Resolve_Folder(start_folder);
  Request.filter = filter ? filter : "";
}

const char *ZekGetFileNameEx(int flags) {
  Request.flags = flags;
  ++Request.calls;
  std::string name;
  if (Zek_Script_File_Answer(&name) != 1 || name.empty()) return nullptr;
  Chosen = name;
  return Chosen.c_str();
}

const Zek_File_Dialog_Request *Zek_Last_File_Dialog_Request(void) {
  return &Request;
}
