// The private environment, file helpers, checks and seed output of the
// fuzzing harnesses.
#include "tests/fuzz/fuzz_common.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "zeklib/zekmode.h"

namespace fs = std::filesystem;

namespace {

// Empty until Fuzz_Env has chosen a folder; that emptiness is its test for the first call.
std::string Env_Folder;
// Stays empty in a fuzzing run, which turns Fuzz_Seed into a no-op.
std::string Seed_Folder;
pid_t Env_Creator = 0;

// Removes a folder this process made, when the process that made it ends
// (the forked runs of a fuzzer share it and must leave it alone).
void Remove_Env_Folder(void) {
  if (getpid() != Env_Creator || getenv("TRELIX_FUZZ_TMP")) return;
  std::error_code error;
  fs::remove_all(Env_Folder, error);
}

// Copies rather than links, so a harness can change its files without touching the bundled ones.
void Copy_Env_Folder(const char *name) {
  std::error_code error;
  fs::path from = fs::path(TRELIX_ENV_DIR) / name;
  fs::path to = fs::path(Env_Folder) / name;
  fs::create_directories(to, error);
  if (fs::is_directory(from, error))
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error) {
    fprintf(stderr, "fuzz: cannot copy %s: %s\n", from.c_str(), error.message().c_str());
    abort();
  }
}

} // namespace

const std::string &Fuzz_Env(void) {
  // Only the first call builds the environment; later ones return the same folder, so files
  // written under it survive from one input to the next.
  if (!Env_Folder.empty()) return Env_Folder;
  const char *given = getenv("TRELIX_FUZZ_TMP");
  if (given && *given) {
    // AFL++'s cmplog run of the same program has a folder of its own.
    Env_Folder = std::string(given) + (getenv("__AFL_CMPLOG_SHM_ID") ? ".cmplog" : "");
    std::error_code error;
    // Everything already in the named folder is deleted here, so it must not hold anything worth
    // keeping.
    fs::remove_all(Env_Folder, error);
    fs::create_directories(Env_Folder, error);
  } else {
    const char *tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/trelix-fuzz-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs a writable, terminated copy that ends in
    // them.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
      perror("fuzz: mkdtemp");
      abort();
    }
    Env_Folder = name.data();
  }
  chmod(Env_Folder.c_str(), 0700);
  // Forked children inherit both the exit handler and this value, but their own getpid differs, so
  // they delete nothing. An abort runs no exit handlers, so a failed check leaves the folder on
  // disk.
  Env_Creator = getpid();
  atexit(Remove_Env_Folder);
  Copy_Env_Folder("EXEC");
  Copy_Env_Folder("DATA");
  Copy_Env_Folder("DRAM");
  std::error_code error;
  fs::create_directories(Env_Folder + "/TEMP", error);
  setenv("EXEC", (Env_Folder + "/EXEC").c_str(), 1);
  setenv("DATA", (Env_Folder + "/DATA").c_str(), 1);
  setenv("DRAM", (Env_Folder + "/DRAM").c_str(), 1);
  setenv("TEMP", (Env_Folder + "/TEMP").c_str(), 1);
  unsetenv("DISPLAY");
  unsetenv("ZEK_EVENT_SCRIPT");
  if (!getenv("ZEK_APPLICATION_NUMBER")) setenv("ZEK_APPLICATION_NUMBER", "153", 1);
  Refresh_Mode = 1;
  return Env_Folder;
}

std::string Fuzz_Path(const std::string &relative) {
  return Fuzz_Env() + "/" + relative;
}

std::string Fuzz_Source_Path(const std::string &relative) {
  return std::string(TRELIX_SOURCE_DIR) + "/" + relative;
}

std::string Fuzz_Bundled_Path(const std::string &relative) {
  return std::string(TRELIX_ENV_DIR) + "/" + relative;
}

void Fuzz_Write_File(const std::string &path, const void *data, size_t size) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  FILE *file = fopen(path.c_str(), "wb");
  if (!file) {
    perror(path.c_str());
    abort();
  }
  // The size test comes first so that empty input, whose pointer may be null, never reaches fwrite
  // and simply leaves an empty file.
  bool ok = size == 0 || fwrite(data, 1, size, file) == size;
  // fclose stands first so the file is closed even after a short write; buffered bytes may also
  // fail only here.
  if (fclose(file) != 0 || !ok) {
    perror(path.c_str());
    abort();
  }
}

void Fuzz_Write_File(const std::string &path, const std::string &bytes) {
  Fuzz_Write_File(path, bytes.data(), bytes.size());
}

// A file that cannot be opened gives the same empty string as an empty file.
std::string Fuzz_Read_File(const std::string &path) {
  std::string bytes;
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) return bytes;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  fclose(file);
  return bytes;
}

// Each call rewrites the one file TEMP/input, so close the previous handle before asking for the
// next. The caller owns the handle and must expect null.
FILE *Fuzz_Open_Input(const uint8_t *data, size_t size) {
  std::string path = Fuzz_Path("TEMP/input");
  Fuzz_Write_File(path, data, size);
  return fopen(path.c_str(), "r");
}

FILE *Fuzz_Open_Output(const char *name) {
  std::string path = Fuzz_Path(std::string("TEMP/") + name);
  FILE *file = fopen(path.c_str(), "w+");
  if (!file) {
    perror(path.c_str());
    abort();
  }
  return file;
}

// The name must be the one given to Fuzz_Open_Output. Reading back waits for fclose, since until
// then bytes may still sit in the stream's buffer.
std::string Fuzz_Close_Output(FILE *file, const char *name) {
  if (fclose(file) != 0) {
    perror(name);
    abort();
  }
  return Fuzz_Read_File(Fuzz_Path(std::string("TEMP/") + name));
}

FILE *Fuzz_Open_Scratch(const char *name) {
  return fopen(Fuzz_Path(std::string("TEMP/") + name).c_str(), "r");
}

// Parts are divided by a line holding only %%. With count 2, "a\n%%\nb" has its separator at byte
// 1, giving "a\n" and, from byte 5, "b". The last part takes all the rest, further separators
// included, and parts the input does not reach stay empty.
void Fuzz_Split(const uint8_t *data, size_t size, std::string *parts, int count) {
  for (int i = 0; i < count; i++) parts[i].clear();
  std::string bytes(reinterpret_cast<const char *>(data), size);
  static const std::string separator = "\n%%\n";
  size_t start = 0;
  // A leading %% line has no line end before it and would not match the separator; it is dropped
  // and the first part starts after it.
  if (bytes.compare(0, 3, "%%\n") == 0) start = 3;
  for (int i = 0; i < count && start <= bytes.size(); i++) {
    size_t end = i == count - 1 ? std::string::npos : bytes.find(separator, start);
    if (end == std::string::npos) {
      parts[i] = bytes.substr(start);
      return;
    }
    parts[i] = bytes.substr(start, end - start + 1); // keeps the part's last line end
    start = end + separator.size();
  }
}

std::string Fuzz_Join(const std::string *parts, int count) {
  std::string bytes;
  for (int i = 0; i < count; i++) {
    if (i > 0) bytes += "%%\n";
    bytes += parts[i];
    // Fuzz_Split looks for a line end before the %%, so a part lacking one gets it here: "a" and
    // "b" become "a\n%%\nb". The last part is left as it is.
    if (i < count - 1 && (bytes.empty() || bytes.back() != '\n')) bytes += "\n";
  }
  return bytes;
}

void Fuzz_Fail(const char *file, int line, const char *condition, const char *what) {
  fprintf(stderr, "%s:%d: fuzz check failed: %s %s\n", file, line, condition, what);
  fflush(stderr);
  abort();
}

// The line of the text that holds byte at, with its number (from 1).
static std::string Line_At(const std::string &text, size_t at, int *number) {
  size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
  start = start == std::string::npos || at == 0 ? 0 : start + 1;
  size_t end = text.find('\n', at);
  *number = 1;
  for (size_t i = 0; i < start; i++)
    if (text[i] == '\n') ++*number;
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void Fuzz_Check_Same(const std::string &first, const std::string &second, const char *what) {
  if (first == second) return;
  // If one text is the beginning of the other, this stops at the shorter one's size.
  size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) at++;
  int first_line = 0, second_line = 0;
  std::string a = Line_At(first, at, &first_line), b = Line_At(second, at, &second_line);
  fprintf(stderr, "fuzz check failed: %s differ\n", what);
  fprintf(stderr, "at byte %zu (%zu and %zu bytes)\n", at, first.size(), second.size());
  fprintf(stderr, "first,  line %d: %s\n", first_line, a.c_str());
  fprintf(stderr, "second, line %d: %s\n", second_line, b.c_str());
  // Both texts whole, for a closer look (kept when TRELIX_FUZZ_TMP names the folder).
  Fuzz_Write_File(Fuzz_Path("TEMP/differ.first"), first);
  Fuzz_Write_File(Fuzz_Path("TEMP/differ.second"), second);
  fprintf(stderr, "both in %s\n", Fuzz_Path("TEMP/differ.*").c_str());
  fflush(stderr);
  abort();
}

// Looks at no more than size bytes, so an unterminated array is not read past its end.
int Fuzz_Terminated(const char *text, size_t size) {
  return text != nullptr && memchr(text, '\0', size) != nullptr;
}

void Fuzz_Seed(const std::string &name, const std::string &bytes) {
  if (Seed_Folder.empty()) return;
  Fuzz_Write_File(Seed_Folder + "/" + name, bytes);
}

// Cuts up to four runs of whole records: 100 records give starts 0, 25, 50 and 88 with 1, 3, 8 and
// 12 records, the last cut down from 24. The record size must not be zero.
void Fuzz_Seed_Record_Runs(const std::string &file, size_t record_size) {
  const size_t records = file.size() / record_size;
  const size_t starts[] = {0, records / 4, records / 2, records - records / 8};
  const size_t counts[] = {1, 3, 8, 24};
  for (size_t i = 0; i < 4 && records > 0; i++) {
    // Below eight records, records / 8 is 0 and the last start would lie at the end of the file,
    // so it falls back to 0.
    size_t start = starts[i] < records ? starts[i] : 0;
    size_t count = start + counts[i] <= records ? counts[i] : records - start;
    Fuzz_Seed("run_" + std::to_string(start) + "_" + std::to_string(count),
              file.substr(start * record_size, count * record_size));
  }
  Fuzz_Seed("whole", file);
}

void Fuzz_Seed_Files(const std::string &folder, const std::string &suffix) {
  std::error_code error;
  fs::path from =
      fs::path(folder).is_absolute() ? fs::path(folder) : fs::path(TRELIX_SOURCE_DIR) / folder;
  // With the error code passed, a folder that cannot be opened yields no entries and so no seeds.
  // Subfolders are not entered.
  for (const fs::directory_entry &entry : fs::directory_iterator(from, error)) {
    if (!entry.is_regular_file(error)) continue;
    std::string name = entry.path().filename().string();
    // The length test must come first, or the subtraction would wrap and compare would throw.
    if (name.size() < suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::string prefix = fs::path(folder).filename().string();
    Fuzz_Seed(prefix + "_" + name, Fuzz_Read_File(entry.path().string()));
  }
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  (void)argc;
  (void)argv;
  // The environment must exist before Fuzz_Setup and the seed writers, which may open files in it.
  Fuzz_Env();
  Fuzz_Setup();
  const char *seeds = getenv("TRELIX_FUZZ_SEEDS");
  if (seeds && *seeds) {
    Seed_Folder = seeds;
    std::error_code error;
    fs::create_directories(Seed_Folder, error);
    Fuzz_Write_Seeds();
    fflush(nullptr);
    // A seed run ends here, before any input is fuzzed; exit also runs the handler that removes
    // the temporary folder.
    exit(0);
  }
  return 0;
}
