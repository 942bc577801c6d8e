// Runs screen drawing code with the px recording on and gives back the kept
// calls, all of them or those of some names, for asserting the pixels that the
// code hands to the GUI library.
#ifndef TESTS_STAHL_EC3_PX_RECORD_TEST_UTIL_H
#define TESTS_STAHL_EC3_PX_RECORD_TEST_UTIL_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "widgets/uipalette.h"

using Px_Lines = std::vector<std::string>;

template <class Draw> Px_Lines Record_Px(Draw draw) {
  Zek_Px_Record_Start();
  draw();
  Zek_Px_Record_Stop();
  return Zek_Px_Recorded();
}

// The lines whose call is one of the names ("pxFill", "pxTkLn", ...).
inline Px_Lines Px_Calls(const Px_Lines &lines, std::initializer_list<const char *> names) {
  Px_Lines kept;
  for (const std::string &line : lines)
    for (const char *name : names) {
      const std::string n = name;
      if (line.compare(0, n.size(), n) == 0 && (line.size() == n.size() || line[n.size()] == ' ')) {
        kept.push_back(line);
        break;
      }
    }
  return kept;
}

inline std::string Px_Fgc(int colour) {
  return "pxFgc " + std::to_string(colour);
}

// The screen palette set, recording off, a colour of its own current (one no
// primitive sets), solid lines and the page font.
class Px_Record_Test : public ::testing::Test {
protected:
  static constexpr int FOUND_COLOUR = 123;
  void SetUp() override {
    Init_UI_Palette();
    Init_RFont();
    pxSLn(ZEK_LINE_SOLID);
    pxFgc(FOUND_COLOUR);
  }
  void TearDown() override { Zek_Px_Record_Stop(); }
};

#endif
