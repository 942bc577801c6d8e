// Set-up of the joint-sketch element tests: a fixture joint is read, the
// sketch's frame is measured at a fixed scale and one side is set up as the
// elevation pass sets it up; the element then draws into a block of scale 1
// whose y axis runs downwards, so that the records hold model millimetres.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_JOINT_SKETCH_FIXTURE_H
#define TESTS_STAHL_EC3_ANSCHLUSS_JOINT_SKETCH_FIXTURE_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

// Reading the records back: the numbers of a record line, the text between
// its frame bytes, and the points of every polygon record (" 18 n x y ...").
inline std::vector<double> Record_Numbers(const std::string &line) {
  std::istringstream in(line);
  std::vector<double> values;
  std::string word;
  while (in >> word) values.push_back(std::strtod(word.c_str(), nullptr));
  return values;
}

inline std::string Record_Text(const std::string &line) {
  const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
  if (open == std::string::npos || close == std::string::npos || close <= open) return "";
  return line.substr(open + 1, close - open - 1);
}

typedef std::vector<std::pair<double, double>> Record_Points;

inline std::vector<Record_Points> Record_Polygons(const std::vector<std::string> &lines) {
  std::vector<Record_Points> out;
  for (const std::string &l : lines) {
    if (l.compare(0, 4, " 18 ") != 0) continue;
    char *end = nullptr;
    const long n = std::strtol(l.c_str() + 4, &end, 10);
    Record_Points pts;
    for (long k = 0; k < n; ++k) {
      const double x = std::strtod(end, &end);
      const double y = std::strtod(end, &end);
      pts.push_back({x, y});
    }
    out.push_back(pts);
  }
  return out;
}

// The same points in any order, each within tol.
inline bool Same_Point_Set(const Record_Points &a, const Record_Points &b, double tol) {
  if (a.size() != b.size()) return false;
  for (const auto &p : b) {
    bool found = false;
    for (const auto &q : a)
      found = found || (std::fabs(p.first - q.first) < tol && std::fabs(p.second - q.second) < tol);
    if (!found) return false;
  }
  return true;
}

class JointSketchTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Reset_Plot_State();
    graphic_ = tmpfile();
    ASSERT_NE(graphic_, nullptr);
  }
  void TearDown() override {
    if (graphic_) fclose(graphic_);
    graphic_ = nullptr;
    Reset_Plot_State();
    JointTest::TearDown();
  }

  // Reads the fixture joint (tests/fixtures/joints/<name>) in the product
  // mode, measures the frame at 1:scale_denominator with the side selector
  // and sets up side index; then opens the block the element draws into.
  void Setup_Side(const char *fixture, int application, int index, double scale_denominator = 10.0,
                  int selector = 2) {
    Read_Fixture(fixture, application);
    Setup_Model_Side(index, scale_denominator, selector);
  }
  // The same on the model as it stands (a test may edit it first).
  void Setup_Model_Side(int index, double scale_denominator = 10.0, int selector = 2) {
    if (graphic_) fclose(graphic_);
    graphic_ = tmpfile();
    ASSERT_NE(graphic_, nullptr);
    Init_Joint_Sketch_Palette();
    frame = Joint_Sketch_Frame();
    frame.model = model;
    frame.geometry = &model->Geometry;
    frame.document = graphic_;
    frame.side_selector = selector;
    frame.scale_denominator = scale_denominator;
    frame.reference_kind = 0;
    frame.result_extent = 2;
    ASSERT_NE(Measure_Joint_Sketch(&frame), 0);
    side = Joint_Sketch_Side();
    Setup_Joint_Sketch_Side(&frame, index, &side);
    Reset_Plot_State();
    Plot_Open_Grafic(graphic_, -1e5, 1e5, 1e5, -1e5, 1.0, 1.0, 0.0, nullptr);
    head_ = Stream_Bytes(graphic_).size();
  }
  // The records written since the block was opened.
  std::string Records() { return Stream_Bytes(graphic_).substr(head_); }
  std::vector<std::string> Record_Lines() { return Woliplot_Lines(Records()); }

  Joint_Sketch_Frame frame = Joint_Sketch_Frame();
  Joint_Sketch_Side side = Joint_Sketch_Side();
  FILE *graphic_ = nullptr;
  size_t head_ = 0;
};

#endif
