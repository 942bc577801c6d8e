// Labels set clear of their drawing: a text on a line, under a later fill,
// on a fill it cannot be read on or on another text moves the least that
// clears it by the list viewer's own label check; dimension numbers, framed
// and bold texts keep their place; a clear drawing and one without a stream
// are written as they are; the held records are read in any number form, and
// a placement after another places as it does alone.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/oliview/olilabels.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/olitextrun.h"
#include "woliplot_test_util.h"

namespace {

class WoliplotClearance : public Woliplot_Block_Test {
protected:
  // A new stream and plot state within one test.
  void Fresh() {
    fclose(oli_);
    Reset_Plot_State();
    oli_ = tmpfile();
    ASSERT_NE(oli_, nullptr);
  }
  // A window of 10 x 10 cm, y upwards, with 0.4 cm texts; the placement
  // starts right after the head, as the sketches start it.
  void Open_Drawing(int placement = 1) {
    Open(0.0, 0.0, 10.0, 10.0);
    if (placement) Plot_Begin_Label_Placement();
    Plot_Set_Text_Height(0.4);
  }
  // The whole block as the viewer reads it.
  Oli_Block Block() {
    const std::string bytes = Stream_Bytes(oli_) + " -1\n";
    Oli_Document doc;
    EXPECT_EQ(Parse_OLI_Document(bytes.data(), bytes.size(), &doc, nullptr), 0);
    for (const Oli_Block &b : doc.blocks)
      if (b.kind == OLI_BLOCK_GRAFIC) return b;
    ADD_FAILURE() << "no graphic";
    return Oli_Block{};
  }
  int Collisions() {
    const Oli_Block block = Block();
    std::vector<Oli_Label_Collision> found;
    return Oli_Grafic_Label_Collisions(&block, &found);
  }
  // The numbers of the first text record with the text.
  std::vector<double> Text_Numbers(const std::string &text) {
    for (const Oli_Grafic_Record &r : Block().records)
      if ((r.code == 9 || r.code == 10 || r.code == 2) && r.text == text) return r.numbers;
    ADD_FAILURE() << "no text " << text;
    return {};
  }
};

// "HEH" bottom-left at (1, 1.5), 0.4 cm high: its capitals reach 0.29 cm up.
void Label() {
  Plot_Text_Aligned(1.0, 1.5, PLOT_V_BOTTOM, PLOT_H_LEFT, "%s", "HEH");
}

TEST_F(WoliplotClearance, TextOnALineMovesTheLeastThatClearsIt) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  struct Case {
    double line_y; // a line across the label's columns
    double dy;     // the least move on the search's grid of 0.2 mm
  } cases[] = {
      {1.6, 0.14},   // through the capitals: up until its base line is clear
      {1.75, -0.08}, // near their tops: down below it
      {1.5, 0.04},   // along the base line
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line_y);
    Fresh();
    Open_Drawing(0);
    Plot_Line(0.0, c.line_y, 10.0, c.line_y);
    Label();
    ASSERT_EQ(Collisions(), 1) << "the drawing as written";

    Fresh();
    Open_Drawing();
    Plot_Line(0.0, c.line_y, 10.0, c.line_y);
    Label();
    EXPECT_EQ(Plot_Place_Labels(), 1);
    const std::vector<double> at = Text_Numbers("HEH");
    ASSERT_EQ(at.size(), 5u);
    EXPECT_NEAR(at[0], 1.0, 1e-6);
    EXPECT_NEAR(at[1], 1.5 + c.dy, 1e-6);
    EXPECT_EQ(Collisions(), 0) << Show_Bytes(Records());
  }
}

// The held records are read as the viewer reads them, whatever form a
// number takes: a line at y 1.6 written in other forms moves the label as
// the one written by Plot_Line (0.14 up), one that reads as 16 leaves it.
TEST_F(WoliplotClearance, NumbersOfTheHeldRecordsReadInAnyForm) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  struct Case {
    const char *y;
    double dy;
  } cases[] = {
      {"1.600000", 0.14},
      {"1.6", 0.14},
      {"+1.60", 0.14},
      {"160e-2", 0.14},
      {"0.16E1", 0.14},
      {"16e-1", 0.14},
      {"1.600000000000000000", 0.14},
      {"1.6e1", 0.0},
      {"16.000000", 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.y);
    Fresh();
    Open_Drawing();
    fprintf(Oli_Graphic_File, " 1  0.000000 %s 10.000000 %s\n", c.y, c.y);
    Label();
    EXPECT_EQ(Plot_Place_Labels(), c.dy > 0.0 ? 1 : 0);
    const std::vector<double> at = Text_Numbers("HEH");
    ASSERT_EQ(at.size(), 5u);
    EXPECT_NEAR(at[1], 1.5 + c.dy, 1e-6);
  }
}

// The placement's stream is written anew for the next graphic, over the
// bytes of the one before: what a short drawing places after a long one is
// what it places alone, though its last record (a line across the label, to
// (10, 1), without a line end) would read on into the digit the long one
// left behind it (a line to (10, 15), clear of the label).
TEST_F(WoliplotClearance, APlacementAfterALongerOneWritesWhatItWritesAlone) {
  auto drawing = [](FILE *stream, const char *line_end) {
    Plot_Open_Grafic(stream, 0.0, 0.0, 10.0, 10.0, 1.0, 1.0, 0.0, nullptr);
    Plot_Begin_Label_Placement();
    Plot_Set_Text_Height(0.4);
    Label();
    fprintf(Oli_Graphic_File, " 1  0 1.6 10 %s", line_end);
    return Plot_Place_Labels();
  };
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(drawing(stream, "15\n 1  0 9 10 9\n"), 0);
  const std::string long_alone = Stream_Bytes(stream);
  fclose(stream);
  stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(drawing(stream, "1"), 1);
  const std::string placed_after = Stream_Bytes(stream);
  fclose(stream);

  Reset_Plot_State();
  stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(drawing(stream, "1"), 1);
  EXPECT_EQ(placed_after, Stream_Bytes(stream));
  fclose(stream);
  EXPECT_NE(long_alone, placed_after);
}

TEST_F(WoliplotClearance, ClearDrawingAndMissingStreamAreWrittenAsTheyAre) {
  Open_Drawing(0);
  Plot_Line(0.0, 3.0, 10.0, 3.0);
  Label();
  const std::string plain = Records();
  Fresh();
  Open_Drawing();
  Plot_Line(0.0, 3.0, 10.0, 3.0);
  Label();
  EXPECT_EQ(Records(), "") << "held back until placed";
  EXPECT_EQ(Plot_Place_Labels(), 0);
  EXPECT_EQ(Records(), plain);
  EXPECT_EQ(Oli_Graphic_File, oli_);

  // Without a stream nothing is held and nothing is written.
  Reset_Plot_State();
  Plot_Open_Grafic(nullptr, 0.0, 0.0, 10.0, 10.0, 1.0, 1.0, 0.0, nullptr);
  Plot_Begin_Label_Placement();
  EXPECT_EQ(Oli_Graphic_File, nullptr);
  Label();
  EXPECT_EQ(Plot_Place_Labels(), 0);
}

// A dimension whose number stands on a line across it, a boxed number
// crossed by a line and a bold text on a line.
void Fixed_Texts_On_Lines() {
  Plot_Line(0.0, 5.15, 10.0, 5.15);
  Plot_Dimension(2.0, 5.0, 6.0, 5.0, 0.1, 0);
  Plot_Line(0.0, 8.0, 10.0, 8.0);
  Plot_Boxed_Label("7", 3.0, 8.0, 0.1, 1.0);
  Plot_Line(0.0, 1.6, 10.0, 1.6);
  Plot_Text_Bold(1.0, 1.5, "HEH");
}

TEST_F(WoliplotClearance, DimensionNumbersFramedAndBoldTextsKeepTheirPlace) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  Open_Drawing(0);
  Fixed_Texts_On_Lines();
  const std::string plain = Records();
  EXPECT_GE(Collisions(), 3);
  Fresh();
  Open_Drawing();
  Fixed_Texts_On_Lines();
  EXPECT_EQ(Plot_Place_Labels(), 0);
  EXPECT_EQ(Records(), plain);
}

TEST_F(WoliplotClearance, LaterFillsCoverAndEarlierFillsAreTheGround) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  double x[4] = {0.0, 10.0, 10.0, 0.0};
  double y[4] = {1.4, 1.4, 2.2, 2.2};
  // On a light fill drawn before it, a black label stays.
  Open_Drawing();
  Plot_Set_RGB_Color(186, 186, 255);
  Plot_Set_Fill_Color(64);
  Plot_Polygon(4, x, y);
  Plot_Set_RGB_Color(0, 0, 0);
  Label();
  EXPECT_EQ(Plot_Place_Labels(), 0);
  EXPECT_EQ(Collisions(), 0);

  // A fill drawn after it would cover it: it moves out from under the fill,
  // below it (its capitals under 1.4) rather than above (its base over 2.2).
  Fresh();
  Open_Drawing();
  Label();
  Plot_Set_RGB_Color(186, 186, 255);
  Plot_Set_Fill_Color(64);
  Plot_Polygon(4, x, y);
  EXPECT_EQ(Plot_Place_Labels(), 1);
  const std::vector<double> at = Text_Numbers("HEH");
  ASSERT_EQ(at.size(), 5u);
  EXPECT_NEAR(at[1], 1.08, 1e-6);
  EXPECT_EQ(Collisions(), 0) << Show_Bytes(Records());
}

TEST_F(WoliplotClearance, ALabelLeavesAFillItCannotBeReadOn) {
  // Blue on slate: the label leaves the plate across its nearer edge.
  Open_Drawing();
  double x[4] = {0.0, 10.0, 10.0, 0.0};
  double y[4] = {0.0, 0.0, 1.7, 1.7};
  Plot_Set_RGB_Color(72, 69, 126);
  Plot_Set_Fill_Color(64);
  Plot_Polygon(4, x, y);
  Plot_Set_RGB_Color(0, 0, 255);
  Label();
  EXPECT_EQ(Plot_Place_Labels(), 1);
  const std::vector<double> at = Text_Numbers("HEH");
  ASSERT_EQ(at.size(), 5u);
  EXPECT_GT(at[1], 1.7);
  EXPECT_LT(at[1], 1.8);
}

TEST_F(WoliplotClearance, TwoTextsOnEachOtherAreSetApart) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  Open_Drawing();
  Label();
  Plot_Text_Aligned(1.5, 1.6, PLOT_V_BOTTOM, PLOT_H_LEFT, "%s", "FEd");
  // The first one moves off the second, which then stands clear.
  EXPECT_EQ(Plot_Place_Labels(), 1);
  const std::vector<double> second = Text_Numbers("FEd");
  ASSERT_EQ(second.size(), 5u);
  EXPECT_NEAR(second[1], 1.6, 1e-6);
  EXPECT_EQ(Collisions(), 0) << Show_Bytes(Records());
}

// A vertical cut at x = 5 from y 1 to 8 with its heads to the right: the
// first letter stands at (5.64, 1), beside its head, and a line runs through
// it. Up and down clear it alike (0.14); a wall below the line between the
// letter and the cut's end leaves only the place above in sight of it.
TEST_F(WoliplotClearance, SectionLetterStaysInSightOfItsCutEnd) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  for (int wall = 0; wall < 2; ++wall) {
    SCOPED_TRACE(wall);
    Fresh();
    Open_Drawing();
    Plot_Begin_Group();
    Plot_Line(5.3, 1.0, 6.5, 1.0);
    if (wall) Plot_Line(5.45, 0.5, 5.45, 0.98);
    Plot_End_Group();
    Plot_Section_Cut(5.0, 1.0, 5.0, 8.0, -0.25, "A", "A");
    EXPECT_EQ(Plot_Place_Labels(), 1);
    const std::vector<double> first = Text_Numbers("A");
    ASSERT_EQ(first.size(), 5u);
    EXPECT_NEAR(first[0], 5.638889, 1e-6);
    EXPECT_NEAR(first[1], wall ? 1.14 : 0.86, 1e-6);
    EXPECT_EQ(Collisions(), 0) << Show_Bytes(Records());
  }
}

TEST_F(WoliplotClearance, ANewGraphicWritesWhatIsHeldAndAResetForgetsIt) {
  Open_Drawing();
  Label();
  FILE *second = tmpfile();
  ASSERT_NE(second, nullptr);
  Plot_Open_Grafic(second, 0.0, 0.0, 10.0, 10.0, 1.0, 1.0, 0.0, nullptr);
  EXPECT_NE(Records().find("\xAEHEH\xAF"), std::string::npos) << Show_Bytes(Records());
  EXPECT_EQ(Oli_Graphic_File, second);
  const size_t head = Stream_Bytes(second).size();
  Plot_Begin_Label_Placement();
  Label();
  Reset_Plot_State();
  EXPECT_EQ(Stream_Bytes(second).size(), head);
  EXPECT_EQ(Plot_Place_Labels(), 0);
  fclose(second);
}

} // namespace
