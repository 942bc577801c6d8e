// Runs a harness on files without a fuzzer: every file named, and every file
// of a folder named, once through LLVMFuzzerTestOneInput (standard input
// without arguments). With TRELIX_FUZZ_LEAKS=1 memory still allocated and
// unreachable after an input is reported with that input's name.
#include <dirent.h>
#include <sanitizer/lsan_interface.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

int Leak_Check = 0;
int Leaks = 0;

int Read_All(FILE *file, std::string *bytes) {
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes->append(buffer, n);
  return !ferror(file);
}

void Run(const std::string &name, const std::string &bytes) {
  fprintf(stderr, "replay: %s (%zu bytes)\n", name.c_str(), bytes.size());
  // A copy of its own, so that reading past the input is seen.
  std::vector<uint8_t> data(bytes.begin(), bytes.end());
  LLVMFuzzerTestOneInput(data.empty() ? nullptr : data.data(), data.size());
  if (Leak_Check && __lsan_do_recoverable_leak_check()) {
    fprintf(stderr, "replay: leak after %s\n", name.c_str());
    Leaks++;
  }
}

int Run_Path(const std::string &path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    perror(path.c_str());
    return 0;
  }
  if (S_ISDIR(info.st_mode)) {
    std::vector<std::string> names;
    if (DIR *dir = opendir(path.c_str())) {
      while (dirent *entry = readdir(dir))
        if (entry->d_name[0] != '.') names.push_back(entry->d_name);
      closedir(dir);
    }
    std::sort(names.begin(), names.end());
    int count = 0;
    for (const std::string &name : names) count += Run_Path(path + "/" + name);
    return count;
  }
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) {
    perror(path.c_str());
    return 0;
  }
  std::string bytes;
  int ok = Read_All(file, &bytes);
  fclose(file);
  if (!ok) return 0;
  Run(path, bytes);
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  const char *leaks = getenv("TRELIX_FUZZ_LEAKS");
  Leak_Check = leaks && strcmp(leaks, "1") == 0;
  LLVMFuzzerInitialize(&argc, &argv);
  int count = 0;
  if (argc < 2) {
    std::string bytes;
    if (!Read_All(stdin, &bytes)) return 2;
    Run("-", bytes);
    count = 1;
  }
  for (int i = 1; i < argc; i++) count += Run_Path(argv[i]);
  fprintf(stderr, "replay: %d inputs, %d with leaks\n", count, Leaks);
  return Leaks ? 1 : 0;
}
