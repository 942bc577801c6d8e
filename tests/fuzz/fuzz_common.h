// Shared by the fuzzing harnesses: a private environment (EXEC, DATA, DRAM
// and TEMP copied from the build's environment), input bytes written as the file a reader
// opens, writer output read back, the checks that end a run, and the seed
// files a harness writes with the program's own writers.
//
// Every harness defines LLVMFuzzerTestOneInput and the two hooks below;
// LLVMFuzzerInitialize (here) sets the environment up once, calls
// Fuzz_Setup and, when TRELIX_FUZZ_SEEDS names a folder, writes the seeds
// there and ends the process.
#ifndef TESTS_FUZZ_FUZZ_COMMON_H
#define TESTS_FUZZ_FUZZ_COMMON_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Harness hooks: one-time setup after the environment exists, and the seeds.
void Fuzz_Setup(void);
void Fuzz_Write_Seeds(void);

// The private folder (TRELIX_FUZZ_TMP, else a new folder under TMPDIR) with
// EXEC, DATA, DRAM and TEMP; the variables point there, DISPLAY and
// ZEK_EVENT_SCRIPT are unset and the program runs in refresh mode.
const std::string &Fuzz_Env(void);
// A path below the private folder, e.g. Fuzz_Path("DATA/PROFIL").
std::string Fuzz_Path(const std::string &relative);
// The source tree's folder (for seeds from tests/).
std::string Fuzz_Source_Path(const std::string &relative);
// The build's environment (for seeds from its EXEC, DATA and DRAM).
std::string Fuzz_Bundled_Path(const std::string &relative);

// Writes the bytes to the file (parent folders made); aborts when it cannot.
void Fuzz_Write_File(const std::string &path, const void *data, size_t size);
void Fuzz_Write_File(const std::string &path, const std::string &bytes);
// The whole file; empty when it cannot be read.
std::string Fuzz_Read_File(const std::string &path);
// The input written to TEMP/input and opened for reading ("r"), or null.
FILE *Fuzz_Open_Input(const uint8_t *data, size_t size);

// A scratch file of TEMP opened for writing, and its bytes after closing.
FILE *Fuzz_Open_Output(const char *name);
std::string Fuzz_Close_Output(FILE *file, const char *name);
// The scratch file opened for reading.
FILE *Fuzz_Open_Scratch(const char *name);

// The input cut at every occurrence of the separator line "\n%%\n" (the
// first part may start with "%%\n"); at most count parts, the rest empty.
void Fuzz_Split(const uint8_t *data, size_t size, std::string *parts, int count);
std::string Fuzz_Join(const std::string *parts, int count);

// Ends the run with the message when the condition does not hold.
#define FUZZ_CHECK(condition, ...)                                                                 \
  do {                                                                                             \
    if (!(condition)) Fuzz_Fail(__FILE__, __LINE__, #condition, "" __VA_ARGS__);                   \
  } while (0)
[[noreturn]] void Fuzz_Fail(const char *file, int line, const char *condition, const char *what);
// Ends the run when the two writer outputs differ, showing where.
void Fuzz_Check_Same(const std::string &first, const std::string &second, const char *what);
// 1 when the text is terminated within size bytes.
int Fuzz_Terminated(const char *text, size_t size);

// Seed output: writes the bytes as <seed folder>/<name> (only in seed mode).
void Fuzz_Seed(const std::string &name, const std::string &bytes);
// Copies every regular file of the source folder (relative to the source
// tree) whose name ends with the suffix ("" every file) as a seed.
void Fuzz_Seed_Files(const std::string &folder, const std::string &suffix);
// Seeds from a file of fixed-size records: four runs of 1, 3, 8 and 24
// records from its start, a quarter, the middle and near its end (each a
// sorted file of its own), and the whole file.
void Fuzz_Seed_Record_Runs(const std::string &file, size_t record_size);

#endif
