// Helpers shared by the tests: file contents, golden files, temporary
// folders and environment variables that are restored afterwards.
#ifndef TESTS_COMMON_TEST_UTIL_H
#define TESTS_COMMON_TEST_UTIL_H

#include <cstdio>
#include <string>
#include <vector>

// Whole file as bytes; empty when it cannot be read.
std::string Read_File_Bytes(const std::string &path);
bool Write_File_Bytes(const std::string &path, const std::string &bytes);
// Everything written to the stream so far (the stream stays usable).
std::string Stream_Bytes(FILE *stream);
// Compares bytes with tests/golden/<name>; with TRELIX_UPDATE_GOLDEN=1 set
// the golden file is written instead. Failures show the first difference.
void Expect_Golden(const std::string &bytes, const std::string &name);
// Text with control and non-ASCII bytes shown as \xNN, for messages.
std::string Show_Bytes(const std::string &bytes);

// A private folder removed with everything in it at the end of the scope.
class Temp_Dir {
public:
  Temp_Dir();
  ~Temp_Dir();
  const std::string &path() const { return path_; }
  std::string file(const std::string &name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

// Sets (or with null unsets) a variable for the scope and restores it.
class Scoped_Env {
public:
  Scoped_Env(const char *name, const char *value);
  ~Scoped_Env();

private:
  std::string name_;
  bool had_;
  std::string old_;
};

#endif
