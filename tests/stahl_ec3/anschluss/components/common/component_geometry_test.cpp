// Thin stiffeners, cumulative positions, and bolt rows against stiffeners
// and flanges: the bounds of every test and the lines and boxes of each
// finding.
#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

class ComponentGeometry : public JointTest {
protected:
  static std::string Not_Ok() { return std::string("  ") + Verdict_Not_Ok() + "\n"; }
};

const char *const FIRST_ROW =
    "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)";
const char *const ROWS_ABOVE =
    "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)";

std::string Row_Line(int k) {
  return "Schraubenreihe " + std::to_string(k) +
         " befindet sich in Höhe einer Steife (eines Flanschs)";
}

} // namespace

// A stiffener counts as too thin only when given (above 0.001 mm) and below
// 2.499 mm; both bounds are excluded.
TEST(StiffenerTooThin, Bounds) {
  const struct {
    double t;
    int thin;
  } cases[] = {{-1.0, 0},  {0.0, 0},   {0.001, 0}, {0.002, 1}, {2.0, 1},
               {2.498, 1}, {2.499, 0}, {2.5, 0},   {10.0, 0}};
  for (const auto &c : cases) EXPECT_EQ(Is_Stiffener_Too_Thin(c.t), c.thin) << c.t;
}

// Positions from a start and the spacings between neighbours; nothing is
// written past n.
TEST(CumulativePositions, FromStartAndSpacings) {
  const double spacings[] = {80.0, 90.0, 1000.0};
  double out[4] = {-1.0, -1.0, -1.0, -1.0};
  Calc_Cumulative_Positions(3, out, 50.0, spacings);
  EXPECT_DOUBLE_EQ(out[0], 50.0);
  EXPECT_DOUBLE_EQ(out[1], 130.0);
  EXPECT_DOUBLE_EQ(out[2], 220.0);
  EXPECT_DOUBLE_EQ(out[3], -1.0);

  double one[2] = {-1.0, -1.0};
  Calc_Cumulative_Positions(1, one, 45.0, nullptr);
  EXPECT_DOUBLE_EQ(one[0], 45.0);
  EXPECT_DOUBLE_EQ(one[1], -1.0);

  double none[1] = {-1.0};
  Calc_Cumulative_Positions(0, none, 45.0, spacings);
  Calc_Cumulative_Positions(-2, none, 45.0, spacings);
  EXPECT_DOUBLE_EQ(none[0], -1.0);
}

// Rows at 45, 145 and 235 mm (spacings 100, 90); stiffeners 10 mm thick with
// 5 mm welds and M24 bolts: each stiffener covers its position ± 22 mm.
TEST_F(ComponentGeometry, RowsAgainstStiffeners) {
  const double p[] = {100.0, 90.0};
  const double t[] = {10.0, 10.0}, w[] = {5.0, 5.0};
  const struct {
    double offset, q;
    int result;
    std::string text;
  } cases[] = {
      // First stiffener at 105 (83..127), second at 305: every row clear.
      {60.0, 200.0, 0, ""},
      // First stiffener on the first row (second at 345): both the first-row finding and the
      // row finding.
      {0.0, 300.0, 1, std::string(FIRST_ROW) + Not_Ok() + Row_Line(1) + Not_Ok()},
      // First row exactly at the zone's lower edge (stiffener at 23): the
      // closed bound of the first-row test holds, the open one of the rows
      // does not.
      {-22.0, 300.0, 1, std::string(FIRST_ROW) + Not_Ok()},
      // Stiffener at 195 (173..217): two rows above it; the second stiffener
      // at 235 lies on row 3.
      {150.0, 40.0, 1, std::string(ROWS_ABOVE) + Not_Ok() + Row_Line(3) + Not_Ok()},
      // Second stiffener at 166.99: row 2 (145) lies 21.99 mm from it, inside
      // the open bound of 21.999 mm; at 167 it lies on the bound, outside.
      {60.0, 61.99, 1, Row_Line(2) + Not_Ok()},
      {60.0, 62.0, 0, ""},
  };
  for (const auto &c : cases) {
    Restart();
    const double q[] = {c.q};
    EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(3, p, 45.0, 2, q, c.offset, t, w, 24.0, stream, 0),
              c.result)
        << c.offset;
    EXPECT_EQ(Text(), c.text) << c.offset;
  }
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

// The boxes carry the line texts with " !"; a row inside two overlapping
// zones is reported once.
TEST_F(ComponentGeometry, MessagesAndOneFindingPerRow) {
  const double p[] = {100.0};
  const double q[] = {10.0};
  const double t[] = {10.0, 10.0}, w[] = {5.0, 5.0};
  // Rows at 45 and 145; stiffeners at 140 and 150, both zones hold row 2.
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(2, p, 45.0, 2, q, 95.0, t, w, 24.0, stream, 1), 1);
  EXPECT_EQ(Text(), Row_Line(2) + Not_Ok());
  EXPECT_STREQ(ZekGetMessageLog(),
               "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs) !");

  // Without a document only the boxes; two rows above the stiffener.
  Restart();
  ZekClearMessageLog();
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(2, p, 45.0, 2, q, 200.0, t, w, 24.0, nullptr, 1), 1);
  EXPECT_EQ(Text(), "");
  EXPECT_STREQ(
      ZekGetMessageLog(),
      "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs) !");

  ZekClearMessageLog();
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(1, p, 45.0, 1, q, 0.0, t, w, 24.0, nullptr, 1), 1);
  EXPECT_STREQ(
      ZekGetMessageLog(),
      "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs) !\n--\n"
      "Schraubenreihe 1 befindet sich in Höhe einer Steife (eines Flanschs) !");
}

// Without stiffeners the first zone lies at 0 (the flange) and is sized from
// the first thickness and weld given; the row-by-row step does not run. A
// negative first row counts at 0; no rows give 0.
TEST_F(ComponentGeometry, NoStiffenersAndNoRows) {
  const double p[] = {100.0};
  const double t[] = {10.0}, w[] = {5.0};
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(2, p, 22.0, 0, nullptr, 0.0, t, w, 24.0, stream, 0), 1);
  EXPECT_EQ(Text(), std::string(FIRST_ROW) + Not_Ok());
  Restart();
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(2, p, 22.5, 0, nullptr, 0.0, t, w, 24.0, stream, 0), 0);
  EXPECT_EQ(Text(), "");
  Restart();
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(2, p, -30.0, 0, nullptr, 0.0, t, w, 24.0, stream, 0), 1);
  EXPECT_EQ(Text(), std::string(FIRST_ROW) + Not_Ok());
  Restart();
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(0, p, 0.0, 1, nullptr, 0.0, t, w, 24.0, stream, 1), 0);
  EXPECT_EQ(Text(), "");
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

// More than 20 rows or stiffeners: only the first 20 positions are placed,
// nothing is written past the position lists.
TEST_F(ComponentGeometry, AtMostTwentyPositions) {
  double p[30], q[30], t[30], w[30];
  for (int i = 0; i < 30; ++i) {
    p[i] = 100.0;
    q[i] = 100.0;
    t[i] = 10.0;
    w[i] = 5.0;
  }
  // Rows at 50, 150, ...; stiffeners half-way between them: no finding.
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(30, p, 50.0, 30, q, 50.0, t, w, 24.0, stream, 0), 0);
  EXPECT_EQ(Text(), "");
  // Stiffeners on the rows: 20 row findings after the first-row line.
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(30, p, 50.0, 30, q, 0.0, t, w, 24.0, stream, 0), 1);
  EXPECT_TRUE(Has(Row_Line(20)));
  EXPECT_FALSE(Has(Row_Line(21)));
}
