// Set-up of the bolt and fastener sketch tests: default sketch colours, the
// detail switch on, and a block with scale 1 whose y axis runs downwards, so
// that the records hold the drawing units as they were handed over.
#ifndef TESTS_STAHL_EC3_SKETCH_BOLT_FIXTURE_H
#define TESTS_STAHL_EC3_SKETCH_BOLT_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "material/bolt.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

struct Sketch_Point {
  double x, y;
};

// An M20 bolt with its sizes set by hand: across flats 30, across corners
// 32.95, head 12.5, nut 16, washers 3 thick and 37 across under head and
// nut, hole 21 (31 for the pin of diameter 30).
inline Bolt_Record Sketch_M20_Bolt(int kind) {
  Bolt_Record b;
  Init_Bolt_Record(&b);
  b.Kind = kind;
  b.Size_Index = 6;
  b.Non_Standard_Size = 0;
  b.d = 20;
  b.s = 30;
  b.e = 32.95;
  b.t_k = 12.5;
  b.t_m = 16;
  b.t_p = 3;
  b.d_p = 37;
  b.Washers = 2;
  b.d0 = kind == BOLT_KIND_PIN ? 31 : 21;
  b.Pin_Diameter = 30;
  return b;
}

class Sketch_Bolt_Test : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    Init_Sketch_Colors();
    Set_Fastener_Detail(1);
    Open(0.0, 200.0, 200.0, 0.0);
  }
  void TearDown() override {
    Set_Fastener_Detail(1);
    Woliplot_Block_Test::TearDown();
  }

  std::vector<std::string> Lines() { return Woliplot_Lines(Records()); }

  // The numbers of a record line after its code.
  static std::vector<double> Numbers(const std::string &line) {
    std::istringstream in(line);
    std::vector<double> values;
    std::string word;
    in >> word;
    while (in >> word) values.push_back(std::strtod(word.c_str(), nullptr));
    return values;
  }

  // The points of every polygon record (" 18"), in the order written.
  std::vector<std::vector<Sketch_Point>> Polygons() {
    std::vector<std::vector<Sketch_Point>> result;
    for (const std::string &line : Lines()) {
      if (line.rfind(" 18 ", 0) != 0) continue;
      std::vector<double> v = Numbers(line);
      std::vector<Sketch_Point> points;
      for (size_t i = 1; i + 1 < v.size(); i += 2) points.push_back({v[i], v[i + 1]});
      EXPECT_EQ(points.size(), static_cast<size_t>(v[0])) << line;
      result.push_back(points);
    }
    return result;
  }

  // Lines of the records that start with the prefix.
  std::vector<std::string> With_Prefix(const std::string &prefix) {
    std::vector<std::string> found;
    for (const std::string &line : Lines())
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }

  static void Expect_Points(const std::vector<Sketch_Point> &got,
                            const std::vector<Sketch_Point> &want, const std::string &what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << what << " point " << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << what << " point " << i;
    }
  }

  static void Expect_Numbers(const std::string &line, const std::vector<double> &want) {
    std::vector<double> got = Numbers(line);
    ASSERT_EQ(got.size(), want.size()) << line;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << line;
  }
};

#endif
