// Test stand-in for the plan tool: records its arguments, one a line, in
// the file named by FAKE_PLANVO_ARGS, shows its window
// "Zek - Planbearbeitung" for a moment and ends.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char TITLE[] = "Zek - Planbearbeitung";

bool Write_File(const std::string &path, const std::string &bytes) {
  FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written;
}

} // namespace

int main(int argc, char **argv) {
  const char *temp_env = std::getenv("TEMP");
  if (!temp_env || !*temp_env) return 2;
  std::string temp = temp_env;
  for (char &c : temp)
    if (c == '\\') c = '/';
  if (const char *args = std::getenv("FAKE_PLANVO_ARGS")) {
    std::string lines;
    for (int i = 1; i < argc; ++i) lines += std::string(argv[i]) + "\n";
    if (!Write_File(args, lines)) return 2;
  }
  // Our window as the GUI library sees it: TEMP/.zekwindows/<pid>.
  const std::string folder = temp + "/.zekwindows";
  mkdir(folder.c_str(), 0700);
  const std::string window = folder + "/" + std::to_string(getpid());
  const std::string part = window + ".new";
  const bool shown = Write_File(part, TITLE) && std::rename(part.c_str(), window.c_str()) == 0;
  usleep(300 * 1000);
  if (shown) unlink(window.c_str());
  return 0;
}
