// Test stand-in for the member picker: writes TEMP/Partlix.tmp, shows its
// window "Zek - Bauteilauswahl" for a moment and ends. The result is a fixed
// record (a 60-character member name, packed flag 0, no archive path), or
// the bytes of the file named by FAKE_PARTLIX_RESULT ("-": no result at
// all). FAKE_PARTLIX_ARGS names a file that gets the arguments, one a line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char TITLE[] = "Zek - Bauteilauswahl";

// A text framed by « and » in code page 850.
std::string F(const char *text) {
  return std::string("\xAE") + text + "\xAF\n";
}

std::string Fixed_Result() {
  return "12 34\n" + F("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567") +
         F("Stuetze") + F("bearbeitet") + F("/daten/pos1/BAUTEIL") + F("fuenf") + F("sechs") +
         "0\n";
}

std::string Temp_Folder() {
  const char *temp = std::getenv("TEMP");
  std::string folder = temp ? temp : "";
  for (char &c : folder)
    if (c == '\\') c = '/';
  return folder;
}

bool Write_File(const std::string &path, const std::string &bytes) {
  FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written;
}

bool Read_File(const char *path, std::string *bytes) {
  FILE *in = std::fopen(path, "rb");
  if (!in) return false;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes->append(buffer, n);
  std::fclose(in);
  return true;
}

// Our window as the GUI library sees it: TEMP/.zekwindows/<pid>.
std::string Announce(const std::string &temp) {
  const std::string folder = temp + "/.zekwindows";
  mkdir(folder.c_str(), 0700);
  const std::string path = folder + "/" + std::to_string(getpid());
  const std::string part = path + ".new";
  if (!Write_File(part, TITLE) || std::rename(part.c_str(), path.c_str()) != 0) return "";
  return path;
}

} // namespace

int main(int argc, char **argv) {
  const std::string temp = Temp_Folder();
  if (temp.empty()) return 2;
  if (const char *args = std::getenv("FAKE_PARTLIX_ARGS")) {
    std::string lines;
    for (int i = 1; i < argc; ++i) lines += std::string(argv[i]) + "\n";
    if (!Write_File(args, lines)) return 2;
  }
  std::string result = Fixed_Result();
  const char *chosen = std::getenv("FAKE_PARTLIX_RESULT");
  if (chosen && std::string(chosen) == "-") {
    result.clear();
  } else if (chosen) {
    result.clear();
    if (!Read_File(chosen, &result)) return 2;
  }
  // The result is there before the window goes.
  if (!result.empty() && !Write_File(temp + "/Partlix.tmp", result)) return 2;
  const std::string window = Announce(temp);
  usleep(300 * 1000);
  if (!window.empty()) unlink(window.c_str());
  return 0;
}
