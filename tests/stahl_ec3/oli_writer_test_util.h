// Set-up shared by the tests of the output-list text writer: each test
// writes into its own temporary stream on a fresh writer.
#ifndef TESTS_STAHL_EC3_OLI_WRITER_TEST_UTIL_H
#define TESTS_STAHL_EC3_OLI_WRITER_TEST_UTIL_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "stahl_ec3/olitext.h"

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

  FILE *stream = nullptr;
};

#endif
