// The sketch colour table and its roles, and the line and circle primitives
// of the list graphic, read back from a graphic block in a memory stream.
#include "stahl_ec3/sketch/sketch_colors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"

namespace {

// Each test starts from the default colours and an open block whose coordinates run from 0 to 10
// both ways. What the primitives write comes back as text through Records(), or split into lines
// through Lines().
class SketchColorsTest : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    // The table and the roles are globals, so what an earlier test changed in them would otherwise
    // still hold here.
    Init_Sketch_Colors();
    Open(0.0, 0.0, 10.0, 10.0);
  }
  std::vector<std::string> Lines() { return Woliplot_Lines(Records()); }
};

TEST_F(SketchColorsTest, DefaultTableAndRoles) {
  struct Slot {
    int slot, r, g, b;
  };
  // Slots 0 to 20 and slot 29 hold a colour. Slot 29 is black like slot 0: 0, 0, 0 is a set
  // colour, not an empty slot.
  const Slot slots[] = {
      {0, 0, 0, 0},       {1, 255, 255, 255},  {2, 110, 110, 110},  {3, 255, 100, 100},
      {4, 255, 50, 50},   {5, 125, 125, 255},  {6, 30, 30, 255},    {7, 30, 30, 150},
      {8, 100, 255, 100}, {9, 0, 98, 0},       {10, 30, 150, 30},   {11, 255, 255, 100},
      {12, 255, 255, 50}, {13, 128, 64, 0},    {14, 128, 128, 0},   {15, 224, 224, 224},
      {16, 72, 69, 126},  {17, 233, 233, 233}, {18, 250, 250, 250}, {19, 165, 75, 165},
      {20, 171, 12, 36},  {29, 0, 0, 0},
  };
  for (const Slot &s : slots) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(Sketch_Color_Table[s.slot].r, s.r);
    EXPECT_EQ(Sketch_Color_Table[s.slot].g, s.g);
    EXPECT_EQ(Sketch_Color_Table[s.slot].b, s.b);
    EXPECT_EQ(Is_Sketch_Color_Set(s.slot), 1);
  }
  // A slot without a colour is marked by -1 in its red value.
  for (int slot = 21; slot <= 28; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Is_Sketch_Color_Set(slot), 0);
    EXPECT_EQ(Sketch_Color_Table[slot].r, -1);
  }
  // The last slot is 29. A number on either side of the table must answer 0 instead of being used
  // as an index.
  EXPECT_EQ(Is_Sketch_Color_Set(-1), 0);
  EXPECT_EQ(Is_Sketch_Color_Set(30), 0);

  const int roles[] = {
      Sketch_Line_Color,   Sketch_White,       Sketch_Grey,      Sketch_Red,
      Sketch_Light_Blue,   Sketch_Blue,        Sketch_Green,     Sketch_Brown,
      Sketch_Olive,        Sketch_Light_Grey,  Sketch_Slate,     Sketch_Pale_Grey,
      Sketch_Fill_Section, Sketch_Fill_Marked, Sketch_Fill_Weld, Sketch_Fill_Washer};
  // Paired with roles by position, so the two lists must change together. The first twelve values
  // are slots of the table, the last four are fill indices as they appear in a " 20 " record.
  const int expected[] = {0, 1, 2, 4, 5, 6, 10, 13, 14, 15, 16, 17, 34, 26, 43, 59};
  for (size_t i = 0; i < sizeof roles / sizeof roles[0]; ++i) {
    EXPECT_EQ(roles[i], expected[i]) << "role " << i;
  }
}

// A sketch that changed the table or a role gets the defaults back.
TEST_F(SketchColorsTest, ResetUndoesChanges) {
  // Filling an unset slot makes it a set one, so the reset has to empty it again as well as
  // restore the slots that have a default.
  Sketch_Color_Table[21] = {1, 2, 3};
  Sketch_Color_Table[20] = {0, 0, 0};
  Sketch_Line_Color = 7;
  Sketch_Fill_Weld = 64;
  Init_Sketch_Colors();
  EXPECT_EQ(Is_Sketch_Color_Set(21), 0);
  EXPECT_EQ(Sketch_Color_Table[20].r, 171);
  EXPECT_EQ(Sketch_Color_Table[20].g, 12);
  EXPECT_EQ(Sketch_Color_Table[20].b, 36);
  EXPECT_EQ(Sketch_Line_Color, 0);
  EXPECT_EQ(Sketch_Fill_Weld, 43);
}

TEST_F(SketchColorsTest, SetColorOnlyForSetSlots) {
  Set_Sketch_Color(3);
  EXPECT_EQ(Records(), "50 255 100 100\n");
  // Unset slots inside the table and numbers outside it are refused alike. Records() grows with
  // each write, so the unchanged text shows that nothing was added, and Plot_State keeps the
  // colour of slot 3.
  for (int slot : {30, -1, 25, 28, 1000}) {
    SCOPED_TRACE(slot);
    Set_Sketch_Color(slot);
    EXPECT_EQ(Records(), "50 255 100 100\n");
    EXPECT_EQ(Plot_State.color_r, 255);
    EXPECT_EQ(Plot_State.color_g, 100);
    EXPECT_EQ(Plot_State.color_b, 100);
  }
}

TEST_F(SketchColorsTest, LineRecords) {
  struct Case {
    int slot, width;
    const char *records;
  };
  // A negative slot or width suppresses the whole line, group records included. Width 0 is a valid
  // class and is written as " 4 0".
  const Case cases[] = {
      {-1, 2, ""},
      {3, -1, ""},
      {-1, -1, ""},
      {3, 2, " 30\n 52\n50 255 100 100\n 4 2\n 1  1.000000 2.000000 3.000000 4.000000\n 31\n 53\n"},
      // Unset and out-of-table slots draw in the current colour.
      {25, 1, " 30\n 52\n 4 1\n 1  1.000000 2.000000 3.000000 4.000000\n 31\n 53\n"},
      {30, 0, " 30\n 52\n 4 0\n 1  1.000000 2.000000 3.000000 4.000000\n 31\n 53\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " width " << c.width);
    // The cases share one block, so each compares just the text added after this length.
    const size_t before = Records().size();
    Plot_Sketch_Line(1.0, 2.0, 3.0, 4.0, c.slot, c.width);
    EXPECT_EQ(Records().substr(before), c.records);
  }
}

TEST_F(SketchColorsTest, LineWithoutExtendedRecords) {
  Plot_Set_Extended_Records(0);
  Plot_Sketch_Line(0.0, 0.0, 2.0, 0.0, 6, 3);
  // With extended records off, the 52, 53 and colour records are left out, but the colour state
  // still moves on to slot 6.
  EXPECT_EQ(Records(), " 30\n 4 3\n 1  0.000000 0.000000 2.000000 0.000000\n 31\n");
  EXPECT_EQ(Plot_State.color_b, 255);
}

// The arc of a full circle: 32 chords in steps of pi/16 from angle 0.
void Expect_Full_Arc(const std::vector<std::string> &lines, size_t first, double x, double y,
                     double r) {
  // A failed ASSERT leaves this helper but not the calling test. It keeps the loop below from
  // reading past the end of lines.
  ASSERT_GE(lines.size(), first + 32);
  const double pi = 3.14159265358979323846;
  for (int k = 0; k < 32; ++k) {
    char expected[128];
    // The records are compared as text, so the numbers need the same six decimals that the
    // primitive writes.
    snprintf(expected, sizeof expected, " 1  %lf %lf %lf %lf", x + r * cos(k * pi / 16),
             y + r * sin(k * pi / 16), x + r * cos((k + 1) * pi / 16),
             y + r * sin((k + 1) * pi / 16));
    EXPECT_EQ(lines[first + k], expected) << "chord " << k;
  }
  // Fixed numbers as a check that does not rest on the formula above: 5 + cos(pi/16) = 5.980785
  // and 5 + sin(pi/16) = 5.195090. They tie the helper to centre (5, 5) and radius 1.
  EXPECT_EQ(lines[first], " 1  6.000000 5.000000 5.980785 5.195090");
  EXPECT_EQ(lines[first + 31], " 1  5.980785 4.804910 6.000000 5.000000");
}

TEST_F(SketchColorsTest, CircleOutlineOnly) {
  Plot_Sketch_Circle(5.0, 5.0, 1.0, -1, 34, 2, 6);
  const std::vector<std::string> lines = Lines();
  // Two records open the group, width and colour follow, then 32 chords and two closing records:
  // 38 lines, so the group closes at indices 36 and 37. Here the width comes before the colour,
  // while Plot_Sketch_Line writes the colour first.
  ASSERT_EQ(lines.size(), 2u + 2u + 32u + 2u);
  EXPECT_EQ(lines[0], " 30");
  EXPECT_EQ(lines[1], " 52");
  EXPECT_EQ(lines[2], " 4 2");
  EXPECT_EQ(lines[3], "50 30 30 255");
  Expect_Full_Arc(lines, 4, 5.0, 5.0, 1.0);
  EXPECT_EQ(lines[36], " 31");
  EXPECT_EQ(lines[37], " 53");
  EXPECT_EQ(Records().find(" 20 "), std::string::npos);
}

// Without a width class the arc keeps the width and colour that are current.
TEST_F(SketchColorsTest, CircleWithoutWidthKeepsCurrentColour) {
  Set_Sketch_Color(13);
  const size_t before = Records().size();
  // Width -1 drops the outline's colour along with its width: slot 6 is passed but not used, and
  // slot 13 stays current.
  Plot_Sketch_Circle(5.0, 5.0, 1.0, -1, 34, -1, 6);
  const std::vector<std::string> lines = Woliplot_Lines(Records().substr(before));
  ASSERT_EQ(lines.size(), 2u + 32u + 2u);
  EXPECT_EQ(lines[1], " 52");
  Expect_Full_Arc(lines, 2, 5.0, 5.0, 1.0);
  EXPECT_EQ(Plot_State.color_r, 128);
  EXPECT_EQ(Plot_State.color_g, 64);
}

TEST_F(SketchColorsTest, CircleFilledThenOutlined) {
  Plot_Sketch_Circle(5.0, 5.0, 1.0, Sketch_Green, Sketch_Fill_Section, 1, Sketch_Line_Color);
  const std::vector<std::string> lines = Lines();
  // The fill takes three records (colour, fill index, polygon) and comes before the outline, so
  // the outline is drawn over its edge.
  ASSERT_EQ(lines.size(), 2u + 3u + 2u + 32u + 2u);
  EXPECT_EQ(lines[2], "50 30 150 30");
  EXPECT_EQ(lines[3], " 20  34");
  // One 32-point polygon of diameter 2 about (5, 5).
  const std::vector<std::string> words = Block_Words(lines[4]);
  ASSERT_EQ(words.size(), 2u + 64u);
  EXPECT_EQ(words[0], "18");
  EXPECT_EQ(words[1], "32");
  EXPECT_EQ(words[2], "6.000000");
  EXPECT_EQ(words[3], "5.000000");
  // Point k has its x at word 2 + 2k and its y one further. Point 16 lies at angle pi, x = 5 - 1 =
  // 4; point 8 lies at pi/2, y = 5 + 1 = 6.
  EXPECT_EQ(words[2 + 2 * 16], "4.000000");
  EXPECT_EQ(words[2 + 2 * 8 + 1], "6.000000");
  EXPECT_EQ(lines[5], " 4 1");
  EXPECT_EQ(lines[6], "50 0 0 0");
  Expect_Full_Arc(lines, 7, 5.0, 5.0, 1.0);
}

// An unset fill slot still fills, in the colour that is current.
TEST_F(SketchColorsTest, CircleWithUnsetFillSlot) {
  // Unlike -1, which leaves the fill out, an unset slot such as 25 just leaves out the colour
  // record, for fill and outline alike.
  Plot_Sketch_Circle(5.0, 5.0, 1.0, 25, 64, 2, 25);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], " 20  64");
  EXPECT_EQ(lines[3].substr(0, 7), " 18 32 ");
  EXPECT_EQ(lines[4], " 4 2");
  EXPECT_EQ(Records().find("50 "), std::string::npos);
}

TEST_F(SketchColorsTest, NoStreamWritesNothing) {
  Oli_Graphic_File = nullptr;
  Plot_Sketch_Line(0.0, 0.0, 1.0, 1.0, 0, 1);
  Plot_Sketch_Circle(0.0, 0.0, 1.0, 1, 34, 1, 0);
  Set_Sketch_Color(4);
  EXPECT_EQ(Records(), "");
  // Slot 4 has red 255: the colour state follows the last call even when there is no stream to
  // write to.
  EXPECT_EQ(Plot_State.color_r, 255);
}

// The edge cases side by side, kept as a record file.
TEST_F(SketchColorsTest, EdgeCaseRecords) {
  // The first two lines are refused for slot -1 and width -1 and add nothing to the record file;
  // the third is drawn without a colour record.
  Plot_Sketch_Line(0.0, 0.0, 4.0, 0.0, -1, 1);
  Plot_Sketch_Line(0.0, 1.0, 4.0, 1.0, Sketch_Red, -1);
  Plot_Sketch_Line(0.0, 2.0, 4.0, 2.0, 25, 1);
  Plot_Sketch_Line(0.0, 3.0, 4.0, 3.0, 20, 2);
  Plot_Sketch_Circle(2.0, 6.0, 0.5, -1, Sketch_Fill_Section, 2, Sketch_Blue);
  Plot_Sketch_Circle(6.0, 6.0, 0.5, Sketch_Red, Sketch_Fill_Marked, -1, Sketch_Blue);
  // The whole text is compared, so a changed default colour, role or record order in these
  // primitives shows up here too.
  Expect_Golden(Records(), "stahl_ec3/sketch/colors_line_circle.txt");
}

} // namespace
