// Set-up shared by the tests of the output-list text writer: each test
// writes into its own temporary stream on a fresh writer.
#ifndef TESTS_STAHL_EC3_OLI_WRITER_TEST_UTIL_H
#define TESTS_STAHL_EC3_OLI_WRITER_TEST_UTIL_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "stahl_ec3/olilist/olitext.h"

class Oli_Writer_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_OLI_Writer_State();
    Install_Zek_Stdio_Table();
    stream = tmpfile();
    ASSERT_NE(stream, nullptr);
  }
  void TearDown() override {
    if (stream) fclose(stream);
  }
  // Everything written to the stream so far.
  std::string Bytes() { return Stream_Bytes(stream); }
  // A fresh document on a fresh writer.
  void Restart() {
    fclose(stream);
    stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    Reset_OLI_Writer_State();
  }
  // The printed text without the paragraph blocks of the output list: text
  // lines begin with a blank, block lines do not.
  std::string Text() {
    std::string bytes = Bytes(), out;
    size_t at = 0;
    while (at < bytes.size()) {
      size_t end = bytes.find('\n', at);
      if (end == std::string::npos) end = bytes.size();
      if (bytes[at] == ' ')
        out += bytes.substr(at + 1, end - at - 1) + (end < bytes.size() ? "\n" : "");
      at = end + 1;
    }
    return out;
  }

  FILE *stream = nullptr;
};

#endif
