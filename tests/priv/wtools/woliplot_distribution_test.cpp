// Value distribution diagrams: the whole record sequence of a positive
// distribution, tick steps and label formats by range, constant runs,
// mixed and negative values, the caption's room, the equidistant variant
// and the refusals.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

using WoliplotDistribution = Woliplot_Block_Test;

// One text record read back from the list: x and y are the first coordinate pair of the record,
// text is what stands between its two quote bytes.
struct Label {
  double x, y;
  std::string text;
};

// Text records " 9 " and " 10 " with their point and text, in order.
std::vector<Label> Labels(const std::string &records) {
  std::vector<Label> labels;
  for (const std::string &line : Woliplot_Lines(records)) {
    // The blanks are part of the match: a line record " 1  " or an angle record " 14 " fits
    // neither prefix. Both numbers are needed, because the plain diagram writes its texts as " 10
    // " records and the equidistant one writes title and caption as " 9 " records.
    if (line.compare(0, 4, " 10 ") != 0 && line.compare(0, 3, " 9 ") != 0) continue;
    // Offset 3 serves both prefixes: after " 9 " it is the start of the first number, after " 10 "
    // it is the second blank, which strtod skips.
    const char *p = line.c_str() + 3;
    char *end = nullptr;
    const double x = strtod(p, &end);
    const double y = strtod(end, nullptr);
    // The first opening byte and the last closing byte bound the text, so a closing byte inside
    // the text would not cut it short.
    const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
    labels.push_back({x, y, line.substr(open + 1, close - open - 1)});
  }
  return labels;
}

// The tick label texts: every text but the title "T" and the caption "C".
std::vector<std::string> Tick_Texts(const std::string &records) {
  std::vector<std::string> texts;
  // Tests that use this helper have to call their title "T" and their caption "C"; another name
  // would be counted as a tick. The order of writing is kept, so comparing the result also checks
  // the order in which ticks are drawn.
  for (const Label &label : Labels(records))
    if (label.text != "T" && label.text != "C") texts.push_back(label.text);
  return texts;
}

const double POSITIONS[] = {0.0, 5.0, 10.0};

TEST_F(WoliplotDistribution, PositiveValuesWholeRecordSequence) {
  Open(0.0, 0.0, 10.0, 10.0);
  // A value v lands at x = 0.26 + (v - 1) * 2.37: 1 at 0.26, 3 at 5.0 and 2 at 2.63. The first
  // value lies on the axis, which is why the first outline record has length 0.
  double values[] = {1.0, 3.0, 2.0};
  EXPECT_EQ(Plot_Value_Distribution(0.0, 0.0, 5.0, 5.0, POSITIONS, values, 3, "T", "", 0.3), 1);
  // Value axis from 0.26 over the width 4.74 for the range 2 (s = 2.37);
  // stations at heights 0, 2.5 and 5; step 1, ticks at 2 and 3 only.
  const std::string expected =
      " 30\n 52\n 20  11\n 6 0.015000\n"
      " 18 5 0.260000 0.000000 0.260000 0.000000 5.000000 2.500000 2.630000 5.000000"
      " 0.260000 5.000000 \n"
      " 1  0.260000 0.000000 0.260000 0.000000\n"
      " 1  0.260000 0.000000 5.000000 2.500000\n"
      " 1  5.000000 2.500000 2.630000 5.000000\n"
      " 1  2.630000 5.000000 0.260000 5.000000\n"
      " 1  0.260000 0.000000 0.260000 5.000000\n"
      " 6 0.040000\n"
      " 1  0.260000 0.000000 0.260000 5.000000\n"
      " 1  0.260000 5.000000 5.000000 5.000000\n"
      " 6 0.010000\n 8 6\n 13 0.240000\n"
      " 1  2.630000 4.940000 2.630000 5.060000\n"
      " 14 0.000000 0\n 10 2.630000 5.200000 2.630000 5.200000 210 \xAE"
      "2\xAF\n"
      " 1  5.000000 4.940000 5.000000 5.060000\n"
      " 14 0.000000 0\n 10 5.000000 5.200000 5.000000 5.200000 210 \xAE"
      "3\xAF\n"
      " 7 7\n 20  0\n 23 1 0\n 13 0.300000\n"
      " 14 90.000000 0\n 10 -0.020000 2.500000 -0.020000 2.500000 210 \xAET\xAF\n"
      " 31\n 53\n";
  EXPECT_EQ(Records(), expected) << Show_Bytes(Records());
  // The title is written at 90 degrees; the angle in the shared state has to be 0 again, or texts
  // drawn later would be turned.
  EXPECT_EQ(Plot_State.text_angle, 0.0);
  EXPECT_EQ(values[0], 1.0); // only a constant run is changed
}

// The expected steps agree with half the range cut to its first digit: 0.3 gives 0.15 and so 0.1,
// 30 gives 15 and so 10, 1000 gives 500. The decimals follow the step, as 0.005 is written with
// three. The lowest value, 0 here, gets no label.
TEST_F(WoliplotDistribution, TickStepAndFormatFollowTheRange) {
  struct Case {
    double range;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {0.3, {"0.1", "0.2"}}, // 3 x 0.1 lies just above 0.3
      {1.0, {"0.5", "1.0"}},      {0.01, {"0.005", "0.010"}}, {2.0, {"1", "2"}},
      {30.0, {"10", "20", "30"}}, {1000.0, {"500", "1000"}},
  };
  const double positions[] = {0.0, 10.0};
  for (const Case &c : cases) {
    // Each case gets an empty stream; with the old one the labels of earlier cases would be read
    // back as well. The old stream is closed first, since its only handle is overwritten.
    fclose(oli_);
    oli_ = tmpfile();
    ASSERT_NE(oli_, nullptr);
    Open(0.0, 0.0, 10.0, 10.0);
    // Built anew for each case and not const, because the plot function may write into the
    // caller's array, as the constant run shows.
    double values[] = {0.0, c.range};
    EXPECT_EQ(Plot_Value_Distribution(0.0, 0.0, 5.0, 5.0, positions, values, 2, "T", "", 0.3), 1);
    EXPECT_EQ(Tick_Texts(Records()), c.labels) << c.range;
  }
}

// Three equal values have a range of 0 and give no scale. The first and last are therefore set to
// 0 in the caller's array, the range becomes 4 and the scale 4.74 / 4 = 1.185: the middle station
// reaches 5.0, both ends fall back to 0.26, and the step of 2 gives ticks at 2 and 4.
TEST_F(WoliplotDistribution, ConstantRunClosesToTheLeftEdge) {
  Open(0.0, 0.0, 10.0, 10.0);
  double values[] = {4.0, 4.0, 4.0};
  EXPECT_EQ(Plot_Value_Distribution(0.0, 0.0, 5.0, 5.0, POSITIONS, values, 3, "T", "", 0.3), 1);
  EXPECT_EQ(values[0], 0.0);
  EXPECT_EQ(values[1], 4.0);
  EXPECT_EQ(values[2], 0.0);
  const std::string records = Records();
  EXPECT_NE(records.find(" 18 5 0.260000 0.000000 0.260000 0.000000 5.000000 2.500000"
                         " 0.260000 5.000000 0.260000 5.000000 \n"),
            std::string::npos)
      << Show_Bytes(records);
  EXPECT_EQ(Tick_Texts(records), (std::vector<std::string>{"2", "4"}));
}

TEST_F(WoliplotDistribution, MixedValuesLabelZeroAndBothSides) {
  Open(0.0, 0.0, 10.0, 10.0);
  const double positions[] = {0.0, 10.0};
  double values[] = {-2.0, 3.0};
  EXPECT_EQ(Plot_Value_Distribution(0.0, 0.0, 5.0, 5.0, positions, values, 2, "T", "", 0.3), 1);
  // Range 5, step trunc(2.5001) = 2; s = 0.948, the zero line at 2.156.
  const std::vector<Label> labels = Labels(Records());
  // Three ticks and the title; the empty caption writes no text. This has to stop the test on
  // failure, as the loop below indexes four labels.
  ASSERT_EQ(labels.size(), 4u);
  const std::string texts[] = {"0", "-2", "2", "T"};
  // Zero lies at 0.26 + 2 * 0.948 = 2.156 and the tick 2 at 2.156 + 1.896 = 4.052. The title
  // stands 0.28 left of the zero axis, not of the box edge.
  const double xs[] = {2.156, 0.26, 4.052, 2.156 - 0.28};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(labels[i].text, texts[i]);
    EXPECT_NEAR(labels[i].x, xs[i], 1e-6) << texts[i];
  }
  // The zero axis, and tick lines only at -2 and 2.
  const std::string records = Records();
  EXPECT_NE(records.find(" 6 0.040000\n 1  2.156000 0.000000 2.156000 5.000000\n"),
            std::string::npos)
      << Show_Bytes(records);
  // Zero has a label but no tick mark of its own.
  EXPECT_EQ(records.find(" 1  2.156000 4.940000"), std::string::npos);
  EXPECT_NE(records.find(" 1  0.260000 4.940000 0.260000 5.060000\n"), std::string::npos);
  EXPECT_NE(records.find(" 1  4.052000 4.940000 4.052000 5.060000\n"), std::string::npos);
}

// With negative values only, the highest value lies on the right edge and ticks run from there to
// the left. For -3 to -1 the scale is 2.37: -1 at 5.0, -2 at 2.63, -3 at 0.26. For -3 to -1.5 it
// is 3.16: -2.1 at 3.104 and -2.8 at 0.892, while -1.4 would land at 5.316.
TEST_F(WoliplotDistribution, NegativeValuesStandLeftOfTheZeroAxisAtTheRightEdge) {
  struct Case {
    double low, high;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {-3.0, -1.0, {"-1", "-2", "-3"}},
      // Step 0.7: -0.7 and -1.4 lie right of the box and are left out.
      {-3.0, -1.5, {"-2.1", "-2.8"}},
  };
  const double positions[] = {0.0, 10.0};
  for (const Case &c : cases) {
    fclose(oli_);
    oli_ = tmpfile();
    ASSERT_NE(oli_, nullptr);
    Open(0.0, 0.0, 10.0, 10.0);
    double values[] = {c.low, c.high};
    EXPECT_EQ(Plot_Value_Distribution(0.0, 0.0, 5.0, 5.0, positions, values, 2, "T", "", 0.3), 1);
    const std::string records = Records();
    EXPECT_NE(records.find(" 6 0.040000\n 1  5.000000 0.000000 5.000000 5.000000\n"),
              std::string::npos)
        << Show_Bytes(records);
    std::vector<std::string> ticks;
    for (const Label &label : Labels(records)) {
      if (label.text == "T") {
        EXPECT_NEAR(label.x, 5.28, 1e-6); // right of the zero axis
        continue;
      }
      // The title was skipped above because it stands outside the box; a tick label may not. The
      // margin covers the six decimals of the records.
      EXPECT_LE(label.x, 5.0 + 1e-6) << label.text;
      EXPECT_GE(label.x, 0.26 - 1e-6) << label.text;
      ticks.push_back(label.text);
    }
    EXPECT_EQ(ticks, c.labels) << c.high;
  }
}

// Counting ticks from zero at a step of 0.5 would take 2e12 steps to reach these values. Doubles
// near 1e12 are about 0.00012 apart, so the halves are still exact and the labels can be compared
// as text.
TEST_F(WoliplotDistribution, ValuesFarFromZeroGetTheirTicksWithoutWalkingFromZero) {
  struct Case {
    double low, high;
    std::vector<std::string> labels;
  };
  // Range 1: step 0.5 with one decimal.
  const Case cases[] = {
      {1e12, 1e12 + 1.0, {"1000000000000.5", "1000000000001.0"}},
      {-1e12 - 1.0, -1e12, {"-1000000000000.0", "-1000000000000.5", "-1000000000001.0"}},
  };
  const double positions[] = {0.0, 10.0};
  for (const Case &c : cases) {
    fclose(oli_);
    oli_ = tmpfile();
    ASSERT_NE(oli_, nullptr);
    Open(0.0, 0.0, 10.0, 10.0);
    double values[] = {c.low, c.high};
    EXPECT_EQ(Plot_Value_Distribution(0.0, 0.0, 5.0, 5.0, positions, values, 2, "T", "", 0.3), 1);
    EXPECT_EQ(Tick_Texts(Records()), c.labels) << c.high;
    for (const Label &label : Labels(Records())) {
      if (label.text == "T") continue;
      // The margin is wider than elsewhere: a rounding error of 0.00012 in the value becomes about
      // 0.0006 at the scale of 4.74.
      EXPECT_LE(label.x, 5.01) << label.text;
      EXPECT_GE(label.x, 0.25) << label.text;
    }
  }
}

TEST_F(WoliplotDistribution, CaptionRaisesTheDiagram) {
  Open(0.0, 0.0, 10.0, 10.0);
  double values[] = {1.0, 3.0, 2.0};
  Plot_Set_Fill_Switch(0);
  EXPECT_EQ(Plot_Value_Distribution(0.0, 0.0, 5.0, 5.0, POSITIONS, values, 3, "T", "C", 0.3), 1);
  const std::string records = Records();
  // Filling off: fill colour 0 and no area.
  EXPECT_EQ(records.substr(0, 16), " 30\n 52\n 20  0\n ") << Show_Bytes(records);
  EXPECT_EQ(records.find(" 18 "), std::string::npos);
  // The stations start 1.3 h = 0.39 up; the caption 0.95 h below them.
  EXPECT_NE(records.find(" 1  0.260000 0.390000 0.260000 0.390000\n"), std::string::npos);
  const std::vector<Label> labels = Labels(records);
  ASSERT_FALSE(labels.empty());
  // The caption is the last text written. It is centred between 0.26 and 5.0, at x = 2.63, and its
  // height is 0.39 - 0.285 = 0.105.
  EXPECT_EQ(labels.back().text, "C");
  EXPECT_NEAR(labels.back().x, 2.63, 1e-6);
  EXPECT_NEAR(labels.back().y, 0.105, 1e-6);
  // The angle record before the caption turns the text back to horizontal after the upright title.
  EXPECT_NE(records.find(" 14 0.000000 0\n 10 2.630000 0.105000"), std::string::npos);
}

TEST_F(WoliplotDistribution, EquidistantStationsAxesByTheBox) {
  Open(0.0, 0.0, 10.0, 10.0);
  double values[] = {1.0, 3.0, 2.0};
  EXPECT_EQ(
      Plot_Value_Distribution_Equidistant(0.0, 0.0, 5.0, 5.0, 2.0, 12.0, values, 3, "T", "C", 0.3),
      1);
  // Box raised to 0.39 for the caption; stations 2.305 apart.
  EXPECT_NEAR(Distribution_Work_Y[1], 0.39, 1e-9);
  EXPECT_NEAR(Distribution_Work_Y[2], 2.695, 1e-9);
  EXPECT_NEAR(Distribution_Work_Y[3], 5.0, 1e-9);
  EXPECT_NEAR(Distribution_Work_X[2], 5.0, 1e-9);
  const std::string records = Records();
  EXPECT_NE(records.find(" 6 0.040000\n 1  0.260000 0.390000 0.260000 5.000000\n"
                         " 1  0.260000 5.000000 5.000000 5.000000\n"),
            std::string::npos)
      << Show_Bytes(records);
  // Title upright without a height record of its own, then the caption.
  const std::string tail = " 7 7\n 20  0\n 23 1 0\n"
                           " 9 -0.020000 2.695000 -0.020000 2.695000 466 \xAET\xAF\n"
                           " 9 2.630000 0.105000 2.630000 0.105000 210 \xAE"
                           "C\xAF\n"
                           " 31\n 53\n";
  // Guards the subtraction below, which would wrap around for a stream shorter than the tail.
  ASSERT_GE(records.size(), tail.size());
  EXPECT_EQ(records.substr(records.size() - tail.size()), tail) << Show_Bytes(records);
  EXPECT_EQ(Tick_Texts(records), (std::vector<std::string>{"2", "3"}));
}

TEST_F(WoliplotDistribution, RefusalsWriteNothing) {
  Open(0.0, 0.0, 10.0, 10.0);
  // Room for 101 entries, so that the calls with a count of 101 stay inside the arrays even if the
  // count were not refused.
  double values[101] = {1.0, 2.0};
  double positions[101];
  for (int i = 0; i < 101; ++i) positions[i] = i;
  // A span of 0.05 between first and last station, too short to scale; the equidistant call from 3
  // to 3.05 repeats the same case.
  const double flat[] = {1.0, 1.05};
  EXPECT_EQ(Plot_Value_Distribution(0, 0, 5, 5, positions, values, 0, "T", "", 0.3), 0);
  EXPECT_EQ(Plot_Value_Distribution(0, 0, 5, 5, positions, values, 1, "T", "", 0.3), 0);
  EXPECT_EQ(Plot_Value_Distribution(0, 0, 5, 5, positions, values, 101, "T", "", 0.3), 0);
  EXPECT_EQ(Plot_Value_Distribution(0, 0, 5, 5, flat, values, 2, "T", "", 0.3), 0);
  // After the 0.26 beside the axis, a width of 0.3 leaves just 0.04 for the values.
  EXPECT_EQ(Plot_Value_Distribution(0, 0, 0.3, 5, positions, values, 2, "T", "", 0.3), 0);
  // The caption's room leaves less than 0.1 of height.
  EXPECT_EQ(Plot_Value_Distribution(0, 0, 5, 0.45, positions, values, 2, "T", "C", 0.3), 0);
  EXPECT_EQ(Plot_Value_Distribution_Equidistant(0, 0, 5, 5, 0, 10, values, 1, "T", "", 0.3), 0);
  EXPECT_EQ(Plot_Value_Distribution_Equidistant(0, 0, 5, 5, 0, 10, values, 101, "T", "", 0.3), 0);
  EXPECT_EQ(Plot_Value_Distribution_Equidistant(0, 0, 5, 5, 3, 3.05, values, 2, "T", "", 0.3), 0);
  // Not even the opening group record may appear, so the checks have to come before the first
  // write. The values stay untouched for the same reason.
  EXPECT_EQ(Records(), "");
  EXPECT_EQ(values[0], 1.0);
}

} // namespace
