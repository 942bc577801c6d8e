// Helpers shared by the tests: file contents, golden files, temporary
// folders and environment variables that are restored afterwards.
#ifndef TESTS_COMMON_TEST_UTIL_H
#define TESTS_COMMON_TEST_UTIL_H

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Whole file as bytes; empty when it cannot be read.
std::string Read_File_Bytes(const std::string &path);
bool Write_File_Bytes(const std::string &path, const std::string &bytes);
// Everything written to the stream so far (the stream stays usable).
std::string Stream_Bytes(FILE *stream);
// A temporary stream holding the text, positioned at its start.
FILE *Text_Stream(const std::string &text);

// The whitespace-separated words of a written block, and the block again
// with the word at index at replaced (an index past the end replaces none).
std::vector<std::string> Block_Words(const std::string &block);
std::string With_Word(const std::vector<std::string> &words, size_t at, const char *word);
// Reads the block once with each of its reals (the words with a decimal
// point) replaced by "nan", "-inf" and "1e999" in turn; read gets the text
// and returns the reader's result, which must be refused every time.
// Returns the number of reals.
int Expect_Non_Finite_Reals_Refused(const std::vector<std::string> &words,
                                    const std::function<int(const std::string &)> &read,
                                    int refused);

// Compares bytes with tests/golden/<name>; with TRELIX_UPDATE_GOLDEN=1 set
// the golden file is written instead. Failures show the first difference.
void Expect_Golden(const std::string &bytes, const std::string &name);
// The names in a folder, without "." and ".."; empty when it cannot be read.
std::set<std::string> Folder_Entries(const std::string &folder);
inline bool Contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}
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
