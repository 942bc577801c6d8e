// The joint drawing of lengths no screen holds: every fixture joint and
// bracket, read by the program's readers, with one length at a time 1e12
// times larger, 1e12 times smaller or the largest finite value a data file
// holds, checked as the pages hand it over and drawn in the pages' mode and
// in scenex's mode with the face views, under the sanitizers. Of the
// lengths made 1e12 times larger every call of scenex's drawing is checked:
// every pixel place handed to the GUI library stays within 64 pixel
// limits, however far outside the window it lies; and all the lengths that
// reach beyond the window, made large together, are drawn into the
// headless frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/konsole/konsole.h"
#include "stahl_ec3/konsole/konsole_file.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/shell/drawing/length_scaling_test_util.h"
#include "viewer/scenex.h"
#include "zeklib/zekmode.h"

namespace {

std::vector<std::string> Fixtures(const char *folder, const std::string &suffix) {
  std::vector<std::string> names;
  for (const std::string &n : Folder_Entries(folder))
    if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
      names.push_back(n);
  std::sort(names.begin(), names.end());
  return names;
}

// The factors of the sweep; 0 stands for the largest finite value of the
// length's sign.
const double Factors[] = {1e12, 1e-12, 0.0};
const double Large = 1e12;

void Scale(double *v, double k) {
  *v = k == 0.0 ? std::copysign(DBL_MAX, *v) : *v * k;
}

// The same field of a copy of the record it lies in.
double Field_Of(const double *v, const void *record, const void *copy) {
  const std::ptrdiff_t at = reinterpret_cast<const char *>(v) - static_cast<const char *>(record);
  return *reinterpret_cast<const double *>(static_cast<const char *>(copy) + at);
}

// The largest size of a pixel place in the recorded calls: the numbers of
// a shape and the places before a text; not a fill's point count, a line's
// width, an arc's direction or a mask's mode.
long Largest_Place(const Px_Lines &lines) {
  static const struct {
    const char *name;
    size_t length;
    int skip_first, skip_last;
  } Calls[] = {{"pxDot ", 6, 0, 0},  {"pxLine ", 7, 0, 0}, {"pxTkLn ", 7, 0, 1},
               {"pxRect ", 7, 0, 0}, {"pxTri ", 6, 0, 0},  {"pxFill ", 7, 1, 0},
               {"pxCrcl ", 7, 0, 0}, {"pxArc ", 6, 0, 1},  {"pxText ", 7, 0, 0},
               {"pxBTxt ", 7, 0, 0}, {"pxRTxt ", 7, 0, 0}, {"pxMask ", 7, 0, 1}};
  long largest = 0;
  for (const std::string &l : lines)
    for (const auto &c : Calls) {
      if (l.compare(0, c.length, c.name) != 0) continue;
      // Each number counts once the next one shows it is not the last.
      const char *p = l.c_str() + c.length;
      long held = 0;
      int count = 0;
      for (;;) {
        char *end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p) break;
        if (count > c.skip_first) largest = std::max(largest, std::labs(held));
        held = v, ++count, p = end;
      }
      if (count > c.skip_first && !c.skip_last) largest = std::max(largest, std::labs(held));
      break;
    }
  return largest;
}

class JointScreenScaledTest : public JointScreenTest {
protected:
  void TearDown() override {
    Zek_Frame_Destroy();
    JointScreenTest::TearDown();
  }
  // Draws with the recording on and checks the places: a sum of a few
  // dozen pixel values at most, each within the limit, lies far from the
  // int range that an overflow or an unchecked conversion reaches. Returns
  // whether the drawing reached beyond the window.
  bool Draw_Checked(const std::function<void()> &draw, const std::string &what) {
    Zek_Px_Record_Start();
    draw();
    Zek_Px_Record_Stop();
    const long largest = Largest_Place(Zek_Px_Recorded());
    EXPECT_LE(largest, 64L * SCREEN_PIXEL_LIMIT) << what;
    reached_limit = reached_limit || largest >= SCREEN_PIXEL_LIMIT;
    return largest > 1000;
  }
  // The same drawing checked and drawn into the headless frame.
  void Draw_Framed(const std::function<void()> &draw, const std::string &what) {
    Draw_Checked(draw, what);
    ASSERT_EQ(Zek_Frame_Create(1000, 700), 1);
    draw();
    Zek_Frame_Destroy();
  }
  // Each non-zero field in turn at each factor: set() puts the record back
  // with the field scaled and tells whether the value stands, before()
  // draws what goes under the sanitizers alone, and the picture drawn last
  // is checked call by call at the large factor. Returns the fields whose
  // large value reached beyond the window.
  Length_Fields Sweep(const Length_Fields &fields, const std::function<bool(double *, double)> &set,
                      const std::function<void()> &before, const std::function<void()> &last) {
    Length_Fields beyond;
    for (size_t i = 0; i < fields.size(); ++i) {
      double *v = fields[i];
      if (*v == 0.0) continue; // no factor changes it
      for (double k : Factors) {
        if (!set(v, k)) continue;
        before();
        if (k != Large)
          last();
        else if (Draw_Checked(last, "length " + std::to_string(i)))
          beyond.push_back(v);
      }
    }
    EXPECT_TRUE(reached_limit);
    return beyond;
  }
  bool reached_limit = false;
};

class JointScreenScaledJointTest : public JointScreenScaledTest,
                                   public ::testing::WithParamInterface<std::string> {
protected:
  void Check(Joint_Geometry_Block *g) {
    const int horizontal =
        g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL;
    Check_Joint_Data(g, horizontal, nullptr, 0, 0);
  }
};

TEST_P(JointScreenScaledJointTest, EveryLengthStaysWithinTheLimit) {
  const std::string &n = GetParam();
  Read_Fixture(n.c_str(), std::stoi(n.substr(n.size() - 10, 3)));
  Joint_Geometry_Block &g = model->Geometry;
  const Joint_Geometry_Block read = g;
  const Length_Fields fields = Joint_Length_Fields(&g);
  auto draw = [&] { Draw_Joint_Screen(50, 40, 950, 640, 0.0, &g); };
  const Length_Fields beyond = Sweep(
      fields,
      [&](double *v, double k) {
        g = read;
        Scale(v, k);
        Check(&g);
        // A length the data check derives again draws nothing new.
        return *v != Field_Of(v, &g, &read);
      },
      // The pages' picture, then scenex's.
      [&] {
        Set_Joint_Drawing_Mode(1, SIDES_BOTH);
        draw();
        Set_Joint_Drawing_Mode(0, g.Sides);
      },
      draw);
  g = read;
  for (double *v : beyond) Scale(v, Large);
  Check(&g);
  for (int mode = 0; mode <= 1; ++mode) {
    Set_Joint_Drawing_Mode(mode, mode == 0 ? g.Sides : SIDES_BOTH);
    Draw_Framed(draw, "all large, mode " + std::to_string(mode));
  }
}

// The fixture's name as a test name.
std::string Test_Name(const ::testing::TestParamInfo<std::string> &info) {
  std::string name = info.param.substr(0, info.param.rfind('.'));
  for (char &c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, JointScreenScaledJointTest,
                         ::testing::ValuesIn(Fixtures(TRELIX_SOURCE_DIR "/tests/fixtures/joints",
                                                      ".INP")),
                         Test_Name);

// The brackets as scenex's bracket picture draws them.
class JointScreenScaledBracketTest : public JointScreenScaledTest,
                                     public ::testing::WithParamInterface<std::string> {
protected:
  void SetUp() override {
    JointScreenScaledTest::SetUp();
    Use_Application(181);
    Use_NAD("Deutschland");
    saved_flag_ = Bracket_Product_Flag, saved_refresh_ = Refresh_Mode;
    Bracket_Product_Flag = 1, Refresh_Mode = 1;
  }
  void TearDown() override {
    Free_Bracket_Record(&bracket);
    Bracket_Product_Flag = saved_flag_, Refresh_Mode = saved_refresh_;
    JointScreenScaledTest::TearDown();
  }
  Bracket_Record bracket{};

private:
  int saved_flag_ = 0, saved_refresh_ = 0;
};

TEST_P(JointScreenScaledBracketTest, EveryLengthStaysWithinTheLimit) {
  const std::string path = TRELIX_SOURCE_DIR "/tests/fixtures/brackets/" + GetParam();
  ASSERT_EQ(Load_Bracket_Data_File(path.c_str(), &bracket), BRACKET_READ_OK);
  Bracket_Geometry &g = bracket.Geometry;
  const Bracket_Geometry read = g;
  const Length_Fields fields = Bracket_Length_Fields(&g);
  auto draw = [&] { Draw_Viewer_Bracket(10, 10, 1000, 700, &g); };
  const Length_Fields beyond = Sweep(
      fields,
      [&](double *v, double k) {
        g = read;
        Scale(v, k);
        return true;
      },
      [] {}, draw);
  g = read;
  for (double *v : beyond) Scale(v, Large);
  Draw_Framed(draw, "all large");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, JointScreenScaledBracketTest,
                         ::testing::ValuesIn(Fixtures(TRELIX_SOURCE_DIR "/tests/fixtures/brackets",
                                                      ".tmp")),
                         Test_Name);

} // namespace
