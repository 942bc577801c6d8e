// Set-up shared by the tests of the drawing layer: a fresh plot state and a
// temporary output-list stream for each test, with a block opened on it
// whose head is left out of what the test looks at.
#ifndef TESTS_PRIV_WTOOLS_WOLIPLOT_TEST_UTIL_H
#define TESTS_PRIV_WTOOLS_WOLIPLOT_TEST_UTIL_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "priv/wtools/woliplot.h"

// The lines of the bytes, each without its line end; a last line without
// one is left out.
inline std::vector<std::string> Woliplot_Lines(const std::string &bytes) {
  std::vector<std::string> lines;
  size_t begin = 0;
  for (size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', begin)) {
    lines.push_back(bytes.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

class Woliplot_Block_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_Plot_State();
    oli_ = tmpfile();
    ASSERT_NE(oli_, nullptr);
  }
  void TearDown() override {
    if (oli_) fclose(oli_);
    Close_Test_Files();
    Reset_Plot_State();
  }
  // What a fixture opened beyond the block stream; closed after it and
  // before the plot state is reset.
  virtual void Close_Test_Files() {}
  // Opens a block and forgets its head: Records() holds what follows.
  void Open(double x1, double y1, double x2, double y2, double sx = 1.0, double sy = 1.0,
            double rotation = 0.0) {
    Plot_Open_Grafic(oli_, x1, y1, x2, y2, sx, sy, rotation, nullptr);
    head_ = Stream_Bytes(oli_).size();
  }
  std::string Records() { return Stream_Bytes(oli_).substr(head_); }

  FILE *oli_ = nullptr;
  size_t head_ = 0;
};

#endif
