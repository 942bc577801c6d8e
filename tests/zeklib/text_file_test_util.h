// A temporary stream that the tests of the text readers read from.
#ifndef TESTS_ZEKLIB_TEXT_FILE_TEST_UTIL_H
#define TESTS_ZEKLIB_TEXT_FILE_TEST_UTIL_H

#include <cstdio>
#include <string>

// A temporary stream holding the bytes, positioned at the start.
struct Text_File {
  FILE *file;
  explicit Text_File(const std::string &bytes) : file(tmpfile()) {
    fwrite(bytes.data(), 1, bytes.size(), file);
    rewind(file);
  }
  ~Text_File() { fclose(file); }
  // What is left to read from the current position on; reads it.
  std::string Rest() {
    std::string rest;
    int c;
    while ((c = fgetc(file)) != EOF) rest += static_cast<char>(c);
    return rest;
  }
};

#endif
