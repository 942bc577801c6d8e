// Test stand-in for the profile manager (installed as Kurlo and as the older
// PROFILE): records its arguments, argv[0] first, one a line, in the file
// named by FAKE_KURLO_ARGS, shows its window "Zek - Profilmanager 2.0" the
// way our GUI library finds windows (TEMP/.zekwindows/<pid>), writes the
// transfer file TEMP/PROFIL in the form named by FAKE_KURLO_MODE and ends.
// Modes: text (the default: the bytes of FAKE_KURLO_TEXT), empty (an empty
// file), link (a symbolic link to the path FAKE_KURLO_TEXT), none (no
// file), nowindow (ends at once, no window and no file).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char TITLE[] = "Zek - Profilmanager 2.0";

bool Write_File(const std::string &path, const std::string &bytes) {
  FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written;
}

} // namespace

int main(int argc, char **argv) {
  if (const char *args = std::getenv("FAKE_KURLO_ARGS")) {
    std::string lines;
    for (int i = 0; i < argc; ++i) lines += std::string(argv[i]) + "\n";
    if (!Write_File(args, lines)) return 2;
  }
  const char *mode_value = std::getenv("FAKE_KURLO_MODE");
  const std::string mode = mode_value ? mode_value : "text";
  if (mode == "nowindow") return 0;

  const char *temp_env = std::getenv("TEMP");
  if (!temp_env || !*temp_env) return 2;
  std::string temp = temp_env;
  for (char &c : temp)
    if (c == '\\') c = '/';
  const std::string folder = temp + "/.zekwindows";
  mkdir(folder.c_str(), 0700);
  const std::string window = folder + "/" + std::to_string(long(getpid()));
  const std::string part = window + ".new";
  const bool shown = Write_File(part, TITLE) && std::rename(part.c_str(), window.c_str()) == 0;

  usleep(200 * 1000);
  int status = 0;
  const std::string result = temp + "/PROFIL";
  if (mode == "text") {
    const char *text = std::getenv("FAKE_KURLO_TEXT");
    if (!Write_File(result, text ? text : "")) status = 2;
  } else if (mode == "empty") {
    if (!Write_File(result, "")) status = 2;
  } else if (mode == "link") {
    const char *target = std::getenv("FAKE_KURLO_TEXT");
    if (!target || symlink(target, result.c_str()) != 0) status = 2;
  }
  // The choice is in the file before the window closes.
  usleep(100 * 1000);
  if (shown) unlink(window.c_str());
  return status;
}
