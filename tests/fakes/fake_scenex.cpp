// Test stand-in for scenex: started with (program, data file, title), it
// records its arguments and every data file it finds, and ends the way
// scenex does. FAKE_SCENEX_LOG names a folder that receives
//   <pid>.args  the arguments, argv[0] first, one a line;
//   <pid>.<n>   the bytes of the n-th data file found (n from 1), which is
//               deleted as scenex deletes it;
//   <pid>.end   once it ends: "9999" after a file without a joint (it then
//               takes 300 ms to close, as a window does), "parent" when its
//               starter has ended, "timeout" after 60 s.
// Each record is written under a temporary name and renamed, so that a
// reader finds it whole.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Write_File(const std::string &path, const std::string &bytes) {
  const std::string part = path + ".part";
  FILE *out = std::fopen(part.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written && std::rename(part.c_str(), path.c_str()) == 0;
}

// The whole regular file, or false when there is none.
bool Read_File(const std::string &path, std::string *bytes) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  FILE *in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  bytes->clear();
  char block[4096];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, in)) > 0) bytes->append(block, n);
  std::fclose(in);
  return true;
}

// A file without a current joint: its first word is 9999.
bool Holds_No_Joint(const std::string &bytes) {
  size_t at = bytes.find_first_not_of(" \t\r\n");
  return at != std::string::npos && bytes.compare(at, 4, "9999") == 0;
}

} // namespace

int main(int argc, char **argv) {
  const char *log = std::getenv("FAKE_SCENEX_LOG");
  if (!log || !*log || argc < 2) return 2;
  const std::string record = std::string(log) + "/" + std::to_string(long(getpid()));
  std::string args;
  for (int i = 0; i < argc; ++i) args += std::string(argv[i]) + "\n";
  if (!Write_File(record + ".args", args)) return 2;

  const pid_t starter = getppid();
  const std::string data_file = argv[1];
  for (int waited = 0, found = 0; waited < 60000; waited += 5) {
    std::string bytes;
    if (Read_File(data_file, &bytes)) {
      unlink(data_file.c_str());
      Write_File(record + "." + std::to_string(++found), bytes);
      if (Holds_No_Joint(bytes)) {
        usleep(300 * 1000);
        Write_File(record + ".end", "9999");
        return 0;
      }
    }
    if (getppid() != starter) {
      Write_File(record + ".end", "parent");
      return 0;
    }
    usleep(5 * 1000);
  }
  Write_File(record + ".end", "timeout");
  return 1;
}
