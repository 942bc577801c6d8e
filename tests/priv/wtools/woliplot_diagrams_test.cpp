// Member diagrams (record handling, ordinates, labels and turning marks,
// fill switches), chart frames (scales, window, axes, ticks and their label
// decimals, empty ranges) and the quick curve chart with its empty series.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "priv/wtools/tamo.h"
#include "woliplot_test_util.h"

namespace {

// The texts of all text records, in order.
std::vector<std::string> Texts(const std::string &records) {
  std::vector<std::string> texts;
  for (const std::string &line : Woliplot_Lines(records)) {
    // The frame is searched from both ends of the line, so a text that itself holds one of the two
    // frame bytes stays whole. An empty frame still counts: with close one past open the length is
    // 0 and an empty string is returned, which Tick_Labels drops later.
    size_t open = line.find('\xAE'), close = line.rfind('\xAF');
    if (open != std::string::npos && close != std::string::npos && close > open)
      texts.push_back(line.substr(open + 1, close - open - 1));
  }
  return texts;
}

// The numbers after the record code of the first line that starts with «code».
std::vector<double> Record_Numbers(const std::string &records, const std::string &code) {
  std::vector<double> numbers;
  for (const std::string &line : Woliplot_Lines(records)) {
    // A line shorter than the code compares unequal and is passed over. The codes are given with
    // their blanks, so " 18 " does not match a record number that merely starts with 18.
    if (line.compare(0, code.size(), code) != 0) continue;
    const char *p = line.c_str() + code.size();
    char *end = nullptr;
    // strtod leaves end equal to p when it converts nothing, which stops the loop at the end of
    // the line or at the first byte that is no number. A line " 18 4 2.0 0.0 ..." therefore yields
    // the point count 4 first and then the coordinates.
    for (double v = strtod(p, &end); end != p; v = strtod(p, &end)) {
      numbers.push_back(v);
      p = end;
    }
    // Later lines with the same code are not read. A caller that wants one of them passes that
    // line alone, and no match at all gives an empty vector.
    break;
  }
  return numbers;
}

void Expect_Numbers_Near(const std::vector<double> &actual, const std::vector<double> &expected) {
  // A failed ASSERT leaves this helper but not the calling test. It has to come first because the
  // loop indexes actual with the size of expected.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << i;
}

bool Has_Line(const std::string &records, const std::string &line) {
  for (const std::string &l : Woliplot_Lines(records))
    if (l == line) return true;
  return false;
}

// ---- Member diagram ---------------------------------------------------

class WoliplotMemberDiagram : public Woliplot_Block_Test {
protected:
  void TearDown() override {
    // Tests that loop over cases free the diagram themselves at the end of each pass, so this is
    // often a second call on the same diagram. Free_Member_Diagram has to leave it in a state that
    // can be freed again.
    Free_Member_Diagram(&diagram_);
    Woliplot_Block_Test::TearDown();
  }
  // A member along x from (0, 0) to (10, 0), one station per value at
  // positions 0, 5, 10, ...
  void Horizontal(const std::vector<double> &values) {
    // Init allocates both arrays and sets Count, so it must run before the stations are filled.
    // Only X2 is set afterwards; the start at the origin and Y2 = 0 come from Init. With two
    // values the stations are at 0 and 5, and the member still runs on to 10.
    Init_Member_Diagram(&diagram_, static_cast<int>(values.size()));
    diagram_.X2 = 10.0;
    for (size_t i = 0; i < values.size(); ++i) {
      diagram_.Positions[i] = 5.0 * i;
      diagram_.Values[i] = values[i];
    }
  }
  // Zeroed at construction so that TearDown finds null arrays even if a test stops before
  // Init_Member_Diagram.
  Member_Diagram diagram_ = Member_Diagram{};
};

TEST_F(WoliplotMemberDiagram, InitCopyAndFree) {
  Init_Member_Diagram(&diagram_, 3);
  EXPECT_STREQ(diagram_.Name, "");
  EXPECT_EQ(diagram_.Fill_Color, 11);
  EXPECT_EQ(diagram_.Fibre_Line, 1);
  EXPECT_EQ(diagram_.Option, 2);
  EXPECT_EQ(diagram_.Count, 3);
  EXPECT_EQ(diagram_.Value_Scale, 1.0);
  EXPECT_EQ(diagram_.Label_Offset, 0.3);
  EXPECT_EQ(diagram_.Decimals, 2);
  EXPECT_EQ(diagram_.Flip, 1);
  ASSERT_NE(diagram_.Positions, nullptr);
  ASSERT_NE(diagram_.Values, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(diagram_.Positions[i] + diagram_.Values[i], 0.0);

  snprintf(diagram_.Name, sizeof diagram_.Name, "My");
  diagram_.Option = 7;
  diagram_.Y2 = 4.0;
  diagram_.Positions[2] = 3.5;
  diagram_.Values[1] = -2.0;
  Member_Diagram copy;
  // With a count of 0 there are no arrays to copy into, so the copy below has to allocate its own
  // before it can hold three stations.
  Init_Member_Diagram(&copy, 0);
  EXPECT_EQ(copy.Positions, nullptr);
  Copy_Member_Diagram(&copy, &diagram_);
  EXPECT_STREQ(copy.Name, "My");
  EXPECT_EQ(copy.Option, 7);
  EXPECT_EQ(copy.Y2, 4.0);
  ASSERT_EQ(copy.Count, 3);
  // The arrays must be separate blocks. A shared pointer would pass the value checks below but be
  // freed twice, once through the copy and once in TearDown.
  ASSERT_NE(copy.Positions, diagram_.Positions);
  EXPECT_EQ(copy.Positions[2], 3.5);
  EXPECT_EQ(copy.Values[1], -2.0);

  // An empty source leaves the destination without arrays.
  Member_Diagram empty;
  Init_Member_Diagram(&empty, 0);
  Copy_Member_Diagram(&copy, &empty);
  EXPECT_EQ(copy.Count, 0);
  EXPECT_EQ(copy.Positions, nullptr);
  EXPECT_EQ(copy.Values, nullptr);
  // The fixture frees diagram_ alone, so local diagrams are released by hand.
  Free_Member_Diagram(&copy);
  Free_Member_Diagram(&empty);
}

TEST_F(WoliplotMemberDiagram, LabelsAtEndsAndTurningPointsWithSignMarks) {
  struct Case {
    std::vector<double> values;
    std::vector<std::string> texts; // labels, each turning point's sign after its label
  };
  // End stations always get a label, inner ones only where the slope changes sign. In 0, 5, 0 the
  // rise turns into a fall at 5, which gives "5.00" and "+". In 4, 2, 0 the slope keeps falling,
  // so 2 stays without a label. In -1, -3, 2, 0 the turns are at -1, -3 and 2, and each takes the
  // sign of its own value.
  const Case cases[] = {
      {{0.0, 5.0, 0.0}, {"0.00", "5.00", "+", "0.00"}},
      // A falling start turns against the initial level slope.
      {{4.0, 2.0, 0.0}, {"4.00", "+", "0.00"}},
      {{-1.0, -3.0, 2.0, 0.0}, {"-1.00", "-", "-3.00", "-", "2.00", "+", "0.00"}},
  };
  for (const Case &c : cases) {
    Open(0.0, 0.0, 20.0, 20.0);
    Horizontal(c.values);
    diagram_.Flip = 0;
    Plot_Member_Diagram(&diagram_);
    EXPECT_EQ(Texts(Records()), c.texts) << c.values[0];
    Free_Member_Diagram(&diagram_);
  }
}

TEST_F(WoliplotMemberDiagram, OrdinatesOutlineAndAxisOfUnflippedDiagram) {
  Open(0.0, 0.0, 20.0, 20.0);
  Horizontal({0.0, 5.0, 0.0});
  // Unflipped, a positive value goes to the left of the member's direction, here +y. Init sets
  // Flip to 1, which would put the same peak at y = -5.
  diagram_.Flip = 0;
  Plot_Member_Diagram(&diagram_);
  const std::string records = Records();
  // The area has 5 points for 3 stations: the three ordinate tips in order, then the member's end
  // and start, which close the shape along the axis.
  const std::string head = " 38 0   0\n 4 1\n 20  11\n"
                           " 18 5 0.000000 0.000000 5.000000 5.000000 10.000000 0.000000"
                           " 10.000000 0.000000 0.000000 0.000000 \n"
                           " 1  0.000000 0.000000 5.000000 5.000000\n";
  EXPECT_EQ(records.substr(0, head.size()), head) << Show_Bytes(records);
  // Middle ordinate, its label above the value, the circled sign half-way.
  EXPECT_TRUE(Has_Line(records, " 1  5.000000 0.000000 5.000000 5.000000"));
  EXPECT_TRUE(Has_Line(records, " 9 5.000000 5.300000 5.000000 5.300000 210 \xAE"
                                "5.00\xAF"));
  EXPECT_TRUE(Has_Line(records, " 9 5.000000 2.500000 5.000000 2.500000 210 \xAE+\xAF"));
  // A label is moved 0.3 away from its ordinate. For the value 5 that is up to 5.3, while for the
  // value 0 it goes to the other side of the axis, to -0.3.
  EXPECT_TRUE(Has_Line(records, " 9 0.000000 -0.300000 0.000000 -0.300000 210 \xAE"
                                "0.00\xAF"));
  // Thick member axis, then the dashed fibre line on its right.
  const std::string tail = " 38 0   0\n 4 3\n 1  0.000000 0.000000 10.000000 0.000000\n"
                           " 4 1\n 38 2 0.1 0.1 0\n 1  0.000000 -0.100000 10.000000 -0.100000\n";
  // Without this check a shorter output would make the unsigned difference wrap round, and substr
  // would throw instead of reporting a failed comparison.
  ASSERT_GE(records.size(), tail.size());
  EXPECT_EQ(records.substr(records.size() - tail.size()), tail) << Show_Bytes(records);
}

TEST_F(WoliplotMemberDiagram, FlippedDiagramOnUpwardMemberWithStationBeyondEnd) {
  Open(-10.0, -10.0, 20.0, 20.0);
  Init_Member_Diagram(&diagram_, 2);
  // X2 stays 0, so the member runs from (0, 0) up to (0, 10). Its right-hand side is +x, and Flip
  // keeps its default of 1.
  diagram_.Y2 = 10.0;
  diagram_.Positions[1] = 15.0; // beyond the member: drawn at its end
  diagram_.Values[0] = diagram_.Values[1] = 2.0;
  Plot_Member_Diagram(&diagram_);
  const std::string records = Records();
  // Flipped ordinates of an upward member lie on its right (+x).
  Expect_Numbers_Near(Record_Numbers(records, " 18 "),
                      {4, 2.0, 0.0, 2.0, 10.0, 0.0, 10.0, 0.0, 0.0});
  // Labels 0.3 beyond the ordinates.
  size_t labels = 0;
  for (const std::string &line : Woliplot_Lines(records)) {
    // The sign marks are " 9 " records too, so the label text is needed to tell the two kinds
    // apart.
    if (line.compare(0, 3, " 9 ") != 0 || line.find("2.00") == std::string::npos) continue;
    const double x = strtod(line.c_str() + 3, nullptr);
    EXPECT_NEAR(x, 2.3, 1e-6) << line;
    ++labels;
  }
  // The loop checks nothing when no line matches, so the count makes sure that both stations were
  // labelled.
  EXPECT_EQ(labels, 2u);
  const std::vector<std::string> lines = Woliplot_Lines(records);
  ASSERT_FALSE(lines.empty());
  // Record_Numbers stops at the first " 1  " record, which belongs to the outline. The fibre line
  // is the last record, so it is passed alone, with the line end that splitting removed. It lies
  // at x = 0.1, to the right of the upward member.
  Expect_Numbers_Near(Record_Numbers(lines.back() + "\n", " 1  "), {0.1, 0.0, 0.1, 10.0});
}

TEST_F(WoliplotMemberDiagram, LabelDecimalsAreClamped) {
  struct Case {
    int decimals;
    std::string label;
  };
  // A negative count is treated as 0, so -3 gives "5" just as 0 does. A count that is too large is
  // cut to an upper limit instead of being handed to the formatting as it stands.
  const Case cases[] = {{0, "5"}, {-3, "5"}, {40, "5.000000000000000"}};
  for (const Case &c : cases) {
    Open(0.0, 0.0, 20.0, 20.0);
    Init_Member_Diagram(&diagram_, 1);
    diagram_.X2 = 10.0;
    diagram_.Values[0] = 5.0;
    diagram_.Decimals = c.decimals;
    diagram_.Fibre_Line = 0;
    Plot_Member_Diagram(&diagram_);
    const std::vector<std::string> texts = Texts(Records());
    ASSERT_FALSE(texts.empty());
    // The label of the first station comes before any other text, so further texts do not matter
    // here.
    EXPECT_EQ(texts[0], c.label) << c.decimals;
    Free_Member_Diagram(&diagram_);
  }
}

TEST_F(WoliplotMemberDiagram, FillColourAndFillSwitch) {
  // No fill record before the area for a negative colour.
  Open(0.0, 0.0, 20.0, 20.0);
  Horizontal({1.0, 2.0});
  diagram_.Fill_Color = -1;
  Plot_Member_Diagram(&diagram_);
  std::string records = Records();
  EXPECT_EQ(records.find(" 20 "), std::string::npos) << Show_Bytes(records);
  // The area is still written without a colour record: 2 stations and the 2 member ends make 4
  // points.
  EXPECT_NE(records.find(" 18 4 "), std::string::npos);
  Free_Member_Diagram(&diagram_);

  // Filling off: fill colour 0 and no area, but the outline and the marks'
  // circles are drawn.
  Open(0.0, 0.0, 20.0, 20.0);
  Plot_Set_Fill_Switch(0);
  Horizontal({0.0, 5.0, 0.0});
  Plot_Member_Diagram(&diagram_);
  records = Records();
  // The colour record stays but carries 0 in place of the default 11.
  const std::string no_fill = " 38 0   0\n 4 1\n 20  0\n";
  EXPECT_EQ(records.substr(0, no_fill.size()), no_fill) << Show_Bytes(records);
  EXPECT_EQ(records.find(" 18 "), std::string::npos);
  // Flip keeps its default here, so the outline goes down to y = -5. The texts are those of the
  // same values in the unflipped diagram.
  EXPECT_TRUE(Has_Line(records, " 1  0.000000 0.000000 5.000000 -5.000000"));
  EXPECT_EQ(Texts(records), (std::vector<std::string>{"0.00", "5.00", "+", "0.00"}));
}

TEST_F(WoliplotMemberDiagram, ShortMemberOrNoStationsWritesNothing) {
  Open(0.0, 0.0, 20.0, 20.0);
  Init_Member_Diagram(&diagram_, 2);
  diagram_.X2 = 0.05; // 0.05 cm on paper
  // A value other than 0 shows that the length of the member, not a flat diagram, keeps the output
  // empty.
  diagram_.Values[0] = 3.0;
  Plot_Member_Diagram(&diagram_);
  EXPECT_EQ(Records(), "");
  Free_Member_Diagram(&diagram_);

  Init_Member_Diagram(&diagram_, 0);
  // The member is long enough this time, so the empty output is due to the count of 0 and its null
  // arrays.
  diagram_.X2 = 10.0;
  Plot_Member_Diagram(&diagram_);
  EXPECT_EQ(Records(), "");
}

// ---- Chart frame ------------------------------------------------------

class WoliplotDiagramFrame : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    // The flag is global and a failed frame sets it to 0, which silences later drawing. Setting it
    // here makes each test start alike, whatever ran before.
    Diagram_Frame_Valid = 1;
    Init_Diagram_Frame(&frame_);
  }
  // Draws the frame; Records() then holds what follows the block head.
  int Draw() {
    const int result = Plot_Diagram_Frame(oli_, &frame_);
    const std::string bytes = Stream_Bytes(oli_);
    // The head ends with a line "-1", followed by the window line. head_ is placed behind that
    // window line, so anything written later, such as the closing record, also shows up in
    // Records(). The closing " -1" holds the same bytes, but find stops at the earlier one. If
    // nothing was drawn, head_ is the stream size and Records() is empty.
    const size_t window = bytes.find("-1\n");
    head_ = window == std::string::npos ? bytes.size() : bytes.find('\n', window + 3) + 1;
    return result;
  }
  std::string Window() {
    const std::string bytes = Stream_Bytes(oli_);
    // Call this after a frame was drawn: the search result is used as it is, and the 3 skips "-1"
    // and its line end.
    const size_t at = bytes.find("-1\n") + 3;
    return bytes.substr(at, bytes.find('\n', at) - at);
  }
  // The non-empty texts, without the titles.
  std::vector<std::string> Tick_Labels() {
    std::vector<std::string> labels;
    for (const std::string &t : Texts(Records()))
      if (!t.empty() && t != "x" && t != "y") labels.push_back(t);
    return labels;
  }
  Diagram_Frame frame_;
};

TEST_F(WoliplotDiagramFrame, DefaultsDrawAxesWithHeadsAndTitles) {
  Init_Diagram_Frame(&frame_);
  EXPECT_EQ(Draw(), 0);
  Close_Diagram_Frame();
  // 4 cm for 100 units: 0.04 cm per unit, 0.1 cm = 2.5 units.
  EXPECT_EQ(Plot_State.scale_x, 0.04);
  EXPECT_EQ(Plot_State.scale_y, 0.04);
  // The axes run from 0 to 4, and the window adds 0.5 on each side.
  EXPECT_EQ(Window(), "-0.500000 4.500000 -0.500000 4.500000");
  // Both axes follow the same pattern. The line ends at 4, the head has its tip 0.2 further on and
  // a base 0.1 to either side, and the title sits beyond the tip, at 4.3 for x and at 4.25 for y.
  // The last record comes from Close_Diagram_Frame.
  const std::string expected = " 13 0.250000\n 16 2.000000\n 38 0   0\n"
                               " 1  0.000000 0.000000 4.000000 0.000000\n"
                               " 18 3 4.200000 0.000000 4.000000 -0.100000 4.000000 0.100000 \n"
                               " 14 0.000000 0\n"
                               " 10 4.300000 0.000000 4.300000 0.000000 209 \xAE\xAF\n"
                               " 4 2\n 13 0.250000\n 38 0   0\n"
                               " 1  0.000000 0.000000 0.000000 4.000000\n"
                               " 18 3 0.000000 4.200000 -0.100000 4.000000 0.100000 4.000000 \n"
                               " 14 0.000000 0\n"
                               " 10 0.000000 4.250000 0.000000 4.250000 202 \xAE\xAF\n"
                               " -1\n";
  EXPECT_EQ(Records(), expected) << Show_Bytes(Records());
}

TEST_F(WoliplotDiagramFrame, DownwardYTitleHangsBelowTheArrowHead) {
  frame_.Y_Direction = 1;
  snprintf(frame_.Y_Title, sizeof frame_.Y_Title, "y");
  EXPECT_EQ(Draw(), 0);
  // The position is that of the default frame; only the code before the text differs, 226 in place
  // of 202.
  EXPECT_TRUE(Has_Line(Records(), " 10 0.000000 4.250000 0.000000 4.250000 226 \xAEy\xAF"))
      << Show_Bytes(Records());
}

TEST_F(WoliplotDiagramFrame, TickLabelDecimalsFollowTheStep) {
  struct Case {
    double step, x_max;
    std::vector<std::string> labels;
  };
  // The labels get as many decimals as the step needs: two for 0.05, one for 0.5, none for 2. The
  // step 0.05 still reaches 0.15 because the range ends later, at 0.16, while with 0.5 the tick at
  // 2.0 falls on the end and is left out.
  const Case cases[] = {
      {0.05, 0.16, {"0.05", "0.10", "0.15"}},
      {0.5, 2.0, {"0.5", "1.0", "1.5"}}, // none at the end of the range
      {2.0, 5.0, {"2", "4"}},
  };
  for (const Case &c : cases) {
    // Draw and Tick_Labels read the stream from its first head on, so a second frame in the same
    // stream would bring back the labels of the first. Each case gets a new stream, and the old
    // one is closed before its pointer is lost.
    fclose(oli_);
    oli_ = tmpfile();
    ASSERT_NE(oli_, nullptr);
    frame_.X_Max = c.x_max;
    frame_.X_Step = c.step;
    EXPECT_EQ(Draw(), 0);
    EXPECT_EQ(Tick_Labels(), c.labels) << c.step;
  }
}

TEST_F(WoliplotDiagramFrame, TicksLeaveOutZeroAndRangeEndsWithGrid) {
  frame_.X_Min = -10.0;
  frame_.X_Max = 10.0;
  frame_.X_Step = 5.0;
  frame_.Grid = 1;
  EXPECT_EQ(Draw(), 0);
  // The step would give -10, -5, 0, 5 and 10. Both ends and the crossing with the other axis are
  // dropped.
  EXPECT_EQ(Tick_Labels(), (std::vector<std::string>{"-5", "5"}));
  // 0.2 cm per x unit; labels 0.2 cm below the axis, the negative one hung
  // from its point, the positive one standing on it; then tick and grid line.
  const std::string negative = " 14 0.000000 0\n"
                               " 10 -1.000000 -0.200000 -1.000000 -0.200000 226 \xAE-5\xAF\n"
                               " 4 2\n 38 0   0\n"
                               " 1  -1.000000 -0.100000 -1.000000 0.100000\n"
                               " 4 1\n 38 2 0.03 0.05 0\n"
                               " 1  -1.000000 0.000000 -1.000000 4.000000\n";
  // Putting the record " 13 0.200000" in front pins the order: the first tick follows it directly,
  // with nothing in between.
  EXPECT_NE(Records().find(" 13 0.200000\n" + negative), std::string::npos)
      << Show_Bytes(Records());
  EXPECT_TRUE(Has_Line(Records(), " 10 1.000000 -0.200000 1.000000 -0.200000 202 \xAE"
                                  "5\xAF"));
}

TEST_F(WoliplotDiagramFrame, LeftwardXPutsYLabelsAndXTitleOnTheOtherSide) {
  frame_.X_Direction = 3;
  frame_.Y_Direction = 2;
  frame_.Y_Step = 50.0;
  snprintf(frame_.X_Title, sizeof frame_.X_Title, "x");
  snprintf(frame_.Y_Title, sizeof frame_.Y_Title, "y");
  EXPECT_EQ(Draw(), 0);
  // The larger bound comes first, so the window does the reversal. The coordinates of axes, titles
  // and ticks stay those of an unreversed frame, and just the text codes and the side of the
  // labels change.
  EXPECT_EQ(Window(), "4.500000 -0.500000 4.500000 -0.500000");
  EXPECT_TRUE(Has_Line(Records(), " 10 4.300000 0.000000 4.300000 0.000000 212 \xAEx\xAF"));
  EXPECT_TRUE(Has_Line(Records(), " 10 0.000000 4.250000 0.000000 4.250000 202 \xAEy\xAF"));
  // The tick for 50 lies at 50 x 0.04 = 2. The one for 100 would fall on the end of the range, so
  // a single label is left.
  EXPECT_TRUE(Has_Line(Records(), " 10 0.150000 2.000000 0.150000 2.000000 209 \xAE"
                                  "50\xAF"));
  EXPECT_EQ(Tick_Labels(), (std::vector<std::string>{"50"}));
}

TEST_F(WoliplotDiagramFrame, FillingOffDrawsNoArrowHeads) {
  Plot_Set_Fill_Switch(0);
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(Records().find(" 18 "), std::string::npos);
  EXPECT_NE(Records().find(" 1  0.000000 0.000000 0.000000 4.000000\n"), std::string::npos);
}

TEST_F(WoliplotDiagramFrame, EmptyRangeDrawsNothingUntilAFrameSucceeds) {
  // A range of 0.0004 already counts as empty, although its upper end is still above the lower
  // one.
  frame_.X_Max = frame_.X_Min + 0.0004;
  EXPECT_EQ(Plot_Diagram_Frame(oli_, &frame_), 1);
  EXPECT_EQ(Diagram_Frame_Valid, 0);
  // The stream is set by hand so that Close_Diagram_Frame would have somewhere to write. The empty
  // output then shows that the cleared flag stops it.
  Oli_Graphic_File = oli_;
  Close_Diagram_Frame();
  const double x[] = {1.0, 2.0}, y[] = {1.0, 2.0};
  // These points would draw a curve on their own, so the cleared flag is what keeps it silent.
  Plot_Simple_Curve(oli_, 2, x, y, 1, 0, 4.0, 4.0);
  EXPECT_EQ(Stream_Bytes(oli_), "");

  Init_Diagram_Frame(&frame_);
  frame_.Y_Max = frame_.Y_Min - 1.0; // inverted
  EXPECT_EQ(Plot_Diagram_Frame(oli_, &frame_), 1);
  EXPECT_EQ(Stream_Bytes(oli_), "");

  Init_Diagram_Frame(&frame_);
  // A frame that succeeds sets the flag again, after which closing writes its record once more.
  EXPECT_EQ(Draw(), 0);
  Close_Diagram_Frame();
  EXPECT_EQ(Records().substr(Records().size() - 4), " -1\n");
}

// ---- Quick curve ------------------------------------------------------

using WoliplotSimpleCurve = Woliplot_Block_Test;

TEST_F(WoliplotSimpleCurve, OnePointDrawsTheAxes) {
  // Plot_Simple_Curve writes nothing while this flag is 0, so it is set before the call.
  Diagram_Frame_Valid = 1;
  const double x[] = {2.0}, y[] = {3.0};
  Plot_Simple_Curve(oli_, 1, x, y, 1, 0, 4.0, 6.0);
  EXPECT_EQ(Stream_Bytes(oli_), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                                "-1.000000 5.000000 -1.000000 7.000000\n"
                                " 1  0.000000 0.000000 4.000000 0.000000\n"
                                " 1  0.000000 0.000000 0.000000 6.000000\n"
                                " -1\n");
  EXPECT_EQ(Oli_Graphic_File, oli_);
  // The ranges include 0: x covers 0 to 2 on 4 cm and y covers 0 to 3 on 6 cm. Both give 2 cm per
  // unit, so the smallest and largest scale agree.
  EXPECT_EQ(Plot_State.scale_min, 2.0);
  EXPECT_EQ(Plot_State.scale_max, 2.0);
  EXPECT_DOUBLE_EQ(Plot_State.text_factor, 0.15);
}

TEST_F(WoliplotSimpleCurve, SeriesInReversedWindow) {
  Diagram_Frame_Valid = 1;
  // Values other than 0 are put in beforehand to show that the curve resets both angles.
  Plot_State.rotation = 0.5;
  Plot_State.text_angle = 1.0;
  const double x[] = {-1.0, 1.0, 3.0}, y[] = {2.0, -2.0, 2.0};
  Plot_Simple_Curve(oli_, 3, x, y, 3, 2, 8.0, 2.0);
  // x: 2 cm per unit over -1..3; y: 0.5 cm per unit over -2..2.
  EXPECT_EQ(Stream_Bytes(oli_), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                                "7.000000 -3.000000 2.000000 -2.000000\n"
                                " 1  -2.000000 0.000000 6.000000 0.000000\n"
                                " 1  0.000000 -1.000000 0.000000 1.000000\n"
                                " 1  -2.000000 1.000000 2.000000 -1.000000\n"
                                " 1  2.000000 -1.000000 6.000000 1.000000\n"
                                " -1\n");
  EXPECT_EQ(Plot_State.rotation, 0.0);
  EXPECT_EQ(Plot_State.text_angle, 0.0);
}

TEST_F(WoliplotSimpleCurve, NoPointsOrAFlatAxisWriteNothing) {
  Diagram_Frame_Valid = 1;
  // With a count of 0 the arrays may be null, as they are not read.
  Plot_Simple_Curve(oli_, 0, nullptr, nullptr, 1, 0, 4.0, 4.0);
  const double zeros[] = {0.0, 0.0}, values[] = {1.0, -2.0};
  // All values 0 leave a range of width 0, for which no scale exists. The two calls test this for
  // x and then for y.
  Plot_Simple_Curve(oli_, 2, zeros, values, 1, 0, 4.0, 4.0);
  Plot_Simple_Curve(oli_, 2, values, zeros, 1, 0, 4.0, 4.0);
  EXPECT_EQ(Stream_Bytes(oli_), "");
}

} // namespace
