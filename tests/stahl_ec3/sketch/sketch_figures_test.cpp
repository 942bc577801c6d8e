// The colour accessors and the figures of the list sketches, read back as
// the records they write into a graphic block of scale 1; every block a
// figure takes is given back.
#include "stahl_ec3/sketch/sketch_figures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "widgets/uipalette.h"

namespace {

using Points = std::vector<std::pair<double, double>>;
using Lines = std::vector<std::string>;

// Builds the polygon record with a space after each number, the last one included: the single
// point (105, 200) gives " 18 1 105.000000 200.000000 ". The tests compare whole strings, so that
// trailing space matters.
std::string Polygon(const Points &p) {
  std::string s = " 18 " + std::to_string(p.size()) + " ";
  // Holds one pair at a time; 100.000000 200.000000 with its trailing space takes 22 characters.
  char v[64];
  for (const auto &q : p) {
    snprintf(v, sizeof v, "%lf %lf ", q.first, q.second);
    s += v;
  }
  return s;
}

// Unlike the polygon record, a line record has two spaces after its number and none at the end.
std::string Line(double x1, double y1, double x2, double y2) {
  char v[128];
  snprintf(v, sizeof v, " 1  %lf %lf %lf %lf", x1, y1, x2, y2);
  return v;
}

// A line of the outline as Plot_Sketch_Line writes it: a group of its own.
void Add_Sketch_Line(Lines *lines, const char *colour, int width, double x1, double y1, double x2,
                     double y2) {
  // Seven records per edge. The colour is passed as a complete record such as Black, not as a slot
  // number.
  for (const std::string &l :
       {std::string(" 30"), std::string(" 52"), std::string(colour), " 4 " + std::to_string(width),
        Line(x1, y1, x2, y2), std::string(" 31"), std::string(" 53")})
    lines->push_back(l);
}

// Fixture for the figures that write into a block. It marks where a figure's records begin and
// counts the allocated blocks, so each test also checks that its work arrays were released.
class SketchFiguresTest : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    Init_Sketch_Colors();
    Open(0.0, 300.0, 300.0, 0.0);
    Plot_Set_Extended_Records(1);
    // Marked after the block is open and the extended records are on, so that nothing written by
    // the set-up shows in Records().
    head_ = Stream_Bytes(oli_).size();
    blocks_ = Get_Alloc_Count();
  }
  void TearDown() override {
    // Compared before the base class tears down, because blocks_ was taken after the base class
    // had set up.
    EXPECT_EQ(blocks_, Get_Alloc_Count()); // every work array given back
    Woliplot_Block_Test::TearDown();
  }
  Lines Lines_() { return Woliplot_Lines(Records()); }
  // Moves the start of Records() to the present end of the stream, so that several figures can be
  // checked one by one in the same block.
  void Forget() { head_ = Stream_Bytes(oli_).size(); }
  int Count_Prefix(const std::string &prefix) {
    int n = 0;
    // The prefix should end in a space: " 1 " counts line records but not " 10 " or " 18 4 ",
    // which begin with the same digit.
    for (const std::string &l : Lines_()) n += l.compare(0, prefix.size(), prefix) == 0;
    return n;
  }
  // The first line that begins with prefix, or "".
  std::string First(const std::string &prefix) {
    for (const std::string &l : Lines_())
      if (l.compare(0, prefix.size(), prefix) == 0) return l;
    // An empty string lets callers take substr(0, n) of a missing record; their comparison then
    // fails instead of throwing.
    return "";
  }
  int blocks_ = 0;
};

// A group with nothing in it. Some figures answer bad input with this, others with no records at
// all, and the tests tell the two apart.
const char Group_Only[] = " 30\n 52\n 31\n 53\n";
const char Black[] = "50 0 0 0";
const char Slot_3[] = "50 255 100 100";

// ------------------------------------------------------------ accessors

TEST_F(SketchFiguresTest, ColourOfASlotOnlyWhenItIsSet) {
  // One negative component is enough to make the whole slot unset.
  Sketch_Color_Table[7] = {10, -1, 30};
  const struct {
    int slot, status, r, g, b;
  } cases[] = {{3, 0, 255, 100, 100}, {29, 0, 0, 0, 0}, {7, 1, 0, 0, 0},
               {21, 1, 0, 0, 0},      {-1, 1, 0, 0, 0}, {30, 1, 0, 0, 0}};
  for (const auto &c : cases) {
    // The start value -5 shows that the outputs are written even when the status is 1: they become
    // 0, not the 10 and 30 that slot 7 still holds. Status 0 means success here, the opposite
    // sense to Is_Sketch_Color_Set.
    int r = -5, g = -5, b = -5;
    EXPECT_EQ(c.status, Get_Sketch_Color_RGB(c.slot, &r, &g, &b)) << c.slot;
    EXPECT_EQ(c.r, r) << c.slot;
    EXPECT_EQ(c.g, g) << c.slot;
    EXPECT_EQ(c.b, b) << c.slot;
  }
  EXPECT_EQ(0, Get_Sketch_Color_RGB(3, nullptr, nullptr, nullptr));
}

TEST_F(SketchFiguresTest, RolePairAndEnvironmentColour) {
  EXPECT_EQ(1, Sketch_Pair_Color_First);
  EXPECT_EQ(0, Sketch_Pair_Color_Second);
  EXPECT_EQ(9, Set_Sketch_Color_Role_Pair(7, 9));
  EXPECT_EQ(7, Sketch_Pair_Color_First);
  EXPECT_EQ(9, Sketch_Pair_Color_Second);
  // The pair belongs to the state that the reset restores, so it returns to 1 and 0.
  Init_Sketch_Colors();
  EXPECT_EQ(1, Sketch_Pair_Color_First);
  EXPECT_EQ(0, Sketch_Pair_Color_Second);

  // The palette is global, so it is copied here and put back below. The checks between are
  // EXPECTs, which do not leave the test when they fail.
  const UI_Palette_Record kept = UI_Palette;
  EXPECT_EQ(42, Set_Palette_Environment_Color(42));
  EXPECT_EQ(42, UI_Palette.UI_Env_Color);
  EXPECT_EQ(kept.UI_Black, UI_Palette.UI_Black);
  UI_Palette = kept;
}

// ------------------------------------------------------------ discs

TEST_F(SketchFiguresTest, DiscIsAFilledSquareOutlinedInWidthTwo) {
  // Corners start at angle 0, to the right of the centre, and go on in equal steps, here 90
  // degrees. The outline argument 1 acts as a switch: the width record is 2 regardless. Colour and
  // width are written once for all edges.
  Plot_Sketch_Disc(100, 200, 5, 0, 4, 3, 34, 1, 0);
  const Lines expected = {" 30",
                          " 52",
                          Slot_3,
                          " 20  34",
                          Polygon({{105, 200}, {100, 205}, {95, 200}, {100, 195}}),
                          Black,
                          " 4 2",
                          Line(105, 200, 100, 205),
                          Line(100, 205, 95, 200),
                          Line(95, 200, 100, 195),
                          Line(100, 195, 105, 200),
                          " 31",
                          " 53"};
  EXPECT_EQ(expected, Lines_());
}

TEST_F(SketchFiguresTest, DiscWithAHoleIsAnAnnulusOfTenPoints) {
  Plot_Sketch_Disc(100, 200, 5, 3, 4, 3, 34, 7, 0);
  // The annulus is one polygon: the outer ring closed on its first point, then the hole closed
  // likewise but run the other way round, 2 * (4 + 1) = 10 points.
  EXPECT_EQ(Polygon({{105, 200},
                     {100, 205},
                     {95, 200},
                     {100, 195},
                     {105, 200},
                     {103, 200},
                     {100, 197},
                     {97, 200},
                     {100, 203},
                     {103, 200}}),
            First(" 18 "));
  // Both rings outlined, the width record 2 whatever the switch holds.
  EXPECT_EQ(8, Count_Prefix(" 1 "));
  EXPECT_EQ(" 4 2", First(" 4 "));
  // The last two records close the group, so the third from the end is the last edge.
  EXPECT_EQ(Line(100, 197, 103, 200), Lines_()[Lines_().size() - 3]); // the hole's closing edge
}

TEST_F(SketchFiguresTest, DiscHoleOfTheWrongSignOrSizeIsNoHole) {
  // A hole needs the sign of the outer radius and a smaller magnitude. Equal, larger and
  // opposite-signed values give the plain four-point disc.
  const double holes[][2] = {{5, 5}, {5, 6}, {5, -3}, {-5, -3}};
  for (const auto &h : holes) {
    Forget();
    Plot_Sketch_Disc(100, 200, h[0], h[1], 4, 3, 34, 1, 0);
    const bool annulus = h[0] < 0; // -5 with -3 is a hole of the same sign
    EXPECT_EQ(annulus ? " 18 10 " : " 18 4 ", First(" 18 ").substr(0, annulus ? 7 : 6))
        << h[0] << " " << h[1];
  }
}

TEST_F(SketchFiguresTest, DiscRefusalsWriteNothing) {
  Plot_Sketch_Disc(100, 200, 5, 0, 4, -1, 34, 1, 0);  // no fill slot
  Plot_Sketch_Disc(100, 200, 5, 0, 65, 3, 34, 1, 0);  // too many corners
  Plot_Sketch_Disc(100, 200, 5, 0, 4, 3, 34, -1, -1); // no outline at all
  Plot_Sketch_Disc(100, 200, 5, 0, 0, 3, 34, 1, 0);   // no corners
  // Refused discs do not even leave an empty group. A missing fill slot refuses the disc although
  // an outline was asked for.
  EXPECT_EQ("", Records());
  // 64 corners still fit, as an annulus too; one negative outline value
  // leaves only the outline out.
  Plot_Sketch_Disc(100, 200, 5, 3, 64, 3, 34, 1, 0);
  // 64 is the largest number of corners taken; with a hole that makes 2 * (64 + 1) = 130 points.
  EXPECT_EQ(" 18 130 ", First(" 18 ").substr(0, 8));
  Forget();
  Plot_Sketch_Disc(100, 200, 5, 0, 4, 3, 34, -1, 0);
  Plot_Sketch_Disc(100, 200, 5, 0, 4, 3, 34, 1, -1);
  // One call has a negative outline switch, the other a negative outline slot. Either removes the
  // edges and keeps the fill; with both negative, as above, nothing is drawn.
  EXPECT_EQ(2, Count_Prefix(" 18 4 "));
  EXPECT_EQ(0, Count_Prefix(" 1 "));
}

// ------------------------------------------------------------ thick segments and arcs

TEST_F(SketchFiguresTest, ThickSegmentWidensToBothSidesAfterItsCentreLine) {
  // Half the thickness goes to each side: 2 gives y = 199 and 201, and 4 on the upright segment
  // gives x = 102 and 98. The last argument asks for the centre line as well, which is why the
  // second segment has none. No group or colour is written, so these come from the caller.
  Plot_Sketch_Thick_Segment(100, 200, 110, 200, 2, 1);
  Plot_Sketch_Thick_Segment(100, 200, 100, 210, 4, 0);
  const Lines expected = {Line(100, 200, 110, 200),
                          Polygon({{100, 199}, {110, 199}, {110, 201}, {100, 201}}),
                          Polygon({{102, 200}, {102, 210}, {98, 210}, {98, 200}})};
  EXPECT_EQ(expected, Lines_());
}

TEST_F(SketchFiguresTest, ThickSegmentNarrowOrUnfilled) {
  // Where no quadrilateral can be drawn, the centre line stands in for it even with the last
  // argument 0. With the argument 1 and the fill switched off, the line is still written just
  // once.
  Plot_Sketch_Thick_Segment(100, 200, 110, 200, 0.005, 0);
  Plot_Sketch_Thick_Segment(100, 200, 100, 200, 2, 0); // no length, no normal
  Plot_Set_Fill_Switch(0);
  Plot_Sketch_Thick_Segment(100, 200, 110, 200, 2, 1);
  const Lines expected = {Line(100, 200, 110, 200), Line(100, 200, 100, 200),
                          Line(100, 200, 110, 200)};
  EXPECT_EQ(expected, Lines_());
}

TEST_F(SketchFiguresTest, ThickArcQuarterHasNinePoints) {
  // Points lie 11.25 degrees apart, so 90 degrees takes 8 steps and 9 points. Angle 0 is left of
  // the centre: a point is (100 - 10 cos a, 200 + 10 sin a), which gives (90, 200) at 0 and (100,
  // 210) at 90 degrees.
  Plot_Sketch_Thick_Arc(100, 200, 10, 0, 90, 3, 34, 0, 0, 0);
  const Lines lines = Lines_();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(" 30", lines[0]);
  EXPECT_EQ(Slot_3, lines[2]);
  EXPECT_EQ(" 20  34", lines[3]);
  const std::string polygon = lines[4];
  EXPECT_EQ(" 18 9 90.000000 200.000000 ", polygon.substr(0, 27));
  EXPECT_NE(std::string::npos, polygon.find(" 92.928932 207.071068 ")); // 45 degrees
  EXPECT_EQ("100.000000 210.000000 ", polygon.substr(polygon.size() - 22));
  // The outline in slot 0 with fill index 64, one piece per step.
  EXPECT_EQ(Black, lines[5]);
  EXPECT_EQ(" 20  64", lines[6]);
  EXPECT_EQ(8, Count_Prefix(" 1 "));
  EXPECT_EQ(" 53", lines.back());
}

TEST_F(SketchFiguresTest, ThickArcFullTurnFromMinusSixDegreesHoldsAllThirtyFourPoints) {
  // The step indices round away from zero: -1 to 32.
  Plot_Sketch_Thick_Arc(100, 200, 10, -6, 360, 3, 34, 0, 1, 1);
  const std::string polygon = First(" 18 34 ");
  ASSERT_NE("", polygon);
  EXPECT_EQ(" 18 34 90.192147 198.049097 ", polygon.substr(0, 28));
  EXPECT_EQ("90.000000 200.000000 ", polygon.substr(polygon.size() - 21));
  // 33 pieces, each a centre line and a widened quadrilateral.
  EXPECT_EQ(33, Count_Prefix(" 1 "));
  EXPECT_EQ(33, Count_Prefix(" 18 4 "));
  // More than a turn draws the same turn.
  const std::string turn = Records();
  Forget();
  // A sweep of 720 is cut to 360; without that it would need far more than 34 points.
  Plot_Sketch_Thick_Arc(100, 200, 10, -6, 720, 3, 34, 0, 1, 1);
  EXPECT_EQ(turn, Records());
}

TEST_F(SketchFiguresTest, ThickArcWithoutSweepOrSlots) {
  Plot_Sketch_Thick_Arc(100, 200, 10, 0, 0.0005, 3, 34, 0, 1, 1);
  // A sweep that is negative or close to zero is refused without a group, whereas a valid sweep
  // with neither slot leaves an empty one.
  Plot_Sketch_Thick_Arc(100, 200, 10, 0, -90, 3, 34, 0, 1, 1);
  EXPECT_EQ("", Records());
  Plot_Sketch_Thick_Arc(100, 200, 10, 0, 90, -1, 34, -1, 1, 1);
  EXPECT_EQ(Group_Only, Records());
  Forget();
  // A single point fills nothing visible and has no piece to outline.
  Plot_Sketch_Thick_Arc(100, 200, 10, 0, 1, 3, 34, 0, 1, 1);
  EXPECT_EQ(" 18 1 90.000000 200.000000 ", First(" 18 "));
  EXPECT_EQ(0, Count_Prefix(" 1 "));
}

// ------------------------------------------------------------ bar label

TEST_F(SketchFiguresTest, BarLabelFormats) {
  // The diameter is written tenfold and the spacing as it is. If the diameter then has a fraction,
  // both numbers get a decimal: 1.25 with 15 gives 12.5/15.0. A count of zero or less is left out,
  // and so is a spacing of 0.01. The box has two spaces plus one each for a count, a spacing and
  // decimals: 2 + 1 + 1 + 1 = 5 in the second case.
  const struct {
    int count;
    double d, s;
    // Labels are split after \x8C because a hex escape takes in every hex digit that follows;
    // unsplit, the 12 would become part of the escape.
    const char *label, *box;
  } cases[] = {{4, 1.2, 15,
                "4\x8C"
                "12/15",
                "    "},
               {4, 1.25, 15,
                "4\x8C"
                "12.5/15.0",
                "     "},
               {4, 1.2, 0,
                "4\x8C"
                "12",
                "   "},
               {4, 1.25, 0.01,
                "4\x8C"
                "12.5",
                "    "},
               {0, 1.25, 12.5,
                "\x8C"
                "12.5/12.5",
                "    "},
               {0, 1.2, 15,
                "\x8C"
                "12/15",
                "   "},
               {-2, 1.6, 20,
                "\x8C"
                "16/20",
                "   "}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    Forget();
    Plot_Sketch_Bar_Label(100, 200, c.count, c.d, c.s);
    const Lines lines = Lines_();
    EXPECT_EQ(" 10 100.000000 200.000000 100.000000 200.000000 210 \xAE" + std::string(c.box) +
                  "\xAF",
              First(" 10 "));
    EXPECT_EQ(" 9 100.000000 200.000000 100.000000 200.000000 210 \xAE" + std::string(c.label) +
                  "\xAF",
              First(" 9 "));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(" 30", lines[0]);
    EXPECT_EQ(" 13 0.200000", lines[2]); // the sized box first
    // Colour, text and the two closing records end the group, so the colour is fourth from the end
    // and does not precede the box.
    EXPECT_EQ(Black, lines[lines.size() - 4]);
    EXPECT_EQ(" 53", lines.back());
  }
}

TEST_F(SketchFiguresTest, BarLabelInTheLineColourAndItsRefusals) {
  // Needs no restoring here, since SetUp resets the roles before the next test of this fixture.
  Sketch_Line_Color = 3;
  Plot_Sketch_Bar_Label(100, 200, 4, 1.2, 15);
  const Lines lines = Lines_();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(Slot_3, lines[lines.size() - 4]);
  Forget();
  Plot_Sketch_Bar_Label(100, 200, 0, 1.2, 0);     // neither count nor spacing
  Plot_Sketch_Bar_Label(100, 200, 4, -0.1, 15);   // negative diameter
  Plot_Sketch_Bar_Label(100, 200, 4, 0.0005, 15); // no diameter
  EXPECT_EQ("", Records());
  // A negative count without spacing: an empty label without a box.
  Plot_Sketch_Bar_Label(100, 200, -1, 1.2, 0);
  const Lines empty = {" 30",  " 52",
                       Slot_3, " 9 100.000000 200.000000 100.000000 200.000000 210 \xAE\xAF",
                       " 31",  " 53"};
  EXPECT_EQ(empty, Lines_());
}

// ------------------------------------------------------------ polygons, bolts, slots

TEST_F(SketchFiguresTest, RegularPolygonSquareFilledAndOutlined) {
  Plot_Sketch_Regular_Polygon(10, 20, 2, 4, 3, 34, 1, 0);
  // The first corner lies at (10, 20 + 2), a quarter turn away from where the disc starts.
  Lines expected = {" 30", " 52", Slot_3, " 20  34",
                    Polygon({{10, 22}, {12, 20}, {10, 18}, {8, 20}})};
  // Each edge is a complete sketch line with its own group inside the outer one, so colour and
  // width repeat for each edge.
  Add_Sketch_Line(&expected, Black, 1, 10, 22, 12, 20);
  Add_Sketch_Line(&expected, Black, 1, 12, 20, 10, 18);
  Add_Sketch_Line(&expected, Black, 1, 10, 18, 8, 20);
  Add_Sketch_Line(&expected, Black, 1, 8, 20, 10, 22);
  expected.push_back(" 31");
  expected.push_back(" 53");
  EXPECT_EQ(expected, Lines_());
}

TEST_F(SketchFiguresTest, RegularPolygonEmptyGroups) {
  Plot_Sketch_Regular_Polygon(10, 20, 0.05, 4, 3, 34, 1, 0); // radius too small
  Plot_Sketch_Regular_Polygon(10, 20, 2, 4, -1, 34, -1, 0);  // neither fill nor outline
  // Bad input leaves an empty group per call, not the silence of the disc.
  EXPECT_EQ(std::string(Group_Only) + Group_Only, Records());
  Forget();
  // No corners: the fill records without a polygon.
  Plot_Sketch_Regular_Polygon(10, 20, 2, 0, 3, 34, 1, 0);
  const Lines expected = {" 30", " 52", Slot_3, " 20  34", " 31", " 53"};
  EXPECT_EQ(expected, Lines_());
}

TEST_F(SketchFiguresTest, SlotPointsFillThenOutline) {
  Plot_Sketch_Slot(10, 20, 2, 10, 0, 3, 34, 2, 0);
  const Lines lines = Lines_();
  // Two opening records, six for the fill and the outline's settings, 18 edges and two closing
  // records, so the edges begin at index 8.
  ASSERT_EQ(2u + 6u + 18u + 2u, lines.size());
  EXPECT_EQ(Slot_3, lines[2]);
  EXPECT_EQ(" 20  34", lines[3]);
  const std::string polygon = lines[4];
  // The end centres lie at 10 - 10 / 2 = 5 and 10 + 10 / 2 = 15. Each half circle of radius 2 has
  // 9 points, the right one from (15, 22) to (15, 18), the left one from (5, 18) to (5, 22).
  EXPECT_EQ(" 18 18 15.000000 22.000000 ", polygon.substr(0, 27));
  EXPECT_NE(std::string::npos, polygon.find(" 15.000000 18.000000 5.000000 18.000000 "));
  EXPECT_EQ("5.000000 22.000000 ", polygon.substr(polygon.size() - 19));
  EXPECT_EQ(" 4 1", lines[5]);
  EXPECT_EQ(" 4 2", lines[6]);
  EXPECT_EQ(Black, lines[7]);
  EXPECT_EQ(Line(15, 18, 5, 18), lines[8 + 8]);  // the lower tangent
  // The closing edge is written from the first point to the last, not in the running direction of
  // the others.
  EXPECT_EQ(Line(15, 22, 5, 22), lines[8 + 17]); // closing back to the first point
}

TEST_F(SketchFiguresTest, SlotTurnedAndRefused) {
  Plot_Sketch_Slot(10, 20, 2, 10, 90, 3, 34, -1, 0);
  // Turning by 90 degrees takes the first point's offset from the centre, (5, 2), to (2, -5),
  // hence (12, 15).
  EXPECT_EQ(" 18 18 12.000000 15.000000 ", First(" 18 ").substr(0, 27));
  // A negative width: current width and colour, only the lines.
  EXPECT_EQ(1, Count_Prefix(" 4 "));
  EXPECT_EQ(18, Count_Prefix(" 1 "));
  Forget();
  // With a length of 2, a radius of 2.02 is refused and 2.01 below still draws. The 0.05 of the
  // next call is refused as too small. Both leave an empty group.
  Plot_Sketch_Slot(10, 20, 2.02, 2, 0, 3, 34, 2, 0);
  Plot_Sketch_Slot(10, 20, 0.05, 2, 0, 3, 34, 2, 0);
  EXPECT_EQ(std::string(Group_Only) + Group_Only, Records());
  Forget();
  Plot_Sketch_Slot(10, 20, 2.01, 2, 0, -1, 34, 2, 0); // just within the tolerance
  EXPECT_EQ(18, Count_Prefix(" 1 "));
}

TEST_F(SketchFiguresTest, BoltOutlinePlanAndGuardedCircleAreTheirParts) {
  Plot_Sketch_Bolt_Outline_Plan(50, 60, 0.1, 8, 12, 1, 0);
  const std::string plan = Records();
  Forget();
  // The plan is the outer circle followed by the hexagon, in this order, as the texts are compared
  // whole. Its inner radius of 0.1 is too small to add a circle.
  Plot_Sketch_Circle_Polygon(-1, -1, 1, 50, 60, 12, 0);
  Plot_Sketch_Hexagon(-1, -1, 1, 50, 60, 8, 0);
  EXPECT_EQ(Records(), plan);
  EXPECT_EQ(0, Count_Prefix(" 18 "));
  Forget();
  Plot_Sketch_Bolt_Outline_Plan(50, 60, 5, 0, 0, 1, 0); // only the inner circle
  const std::string inner = Records();
  Forget();
  Plot_Sketch_Circle_Polygon(-1, -1, 1, 50, 60, 5, 0);
  EXPECT_EQ(Records(), inner);

  Forget();
  // The guarded form writes nothing for a radius of 0.1. It takes centre and radius first, while
  // the plain form below starts with fill slot, fill index and width.
  Plot_Sketch_Circle_Polygon_Guarded(50, 60, 0.1, 3, 34, 1, 0);
  EXPECT_EQ("", Records());
  Plot_Sketch_Circle_Polygon_Guarded(50, 60, 0.5, 3, 34, 1, 0);
  const std::string guarded = Records();
  Forget();
  Plot_Sketch_Circle_Polygon(3, 34, 1, 50, 60, 0.5, 0);
  EXPECT_EQ(Records(), guarded);
}

// ------------------------------------------------------------ arc points and page size

TEST(Calc_Quarter_Ellipse_Points, AnglesShiftedByTheFirstIndexAndReversed) {
  // The -7 marks show which elements a call leaves untouched.
  double x[4] = {-7, -7, -7, -7}, y[4] = {-7, -7, -7, -7};
  // With first index m and n points, point i lies at (m + 1 + i) * 90 / (n + 1) degrees, measured
  // so that x = 100 + 20 sin a and y = 200 - 10 cos a. Here that is 1 * 90 / 2 = 45 degrees.
  Calc_Quarter_Ellipse_Points(100, 200, 20, 10, x, y, 0, 1, 1);
  EXPECT_NEAR(114.142136, x[0], 1e-6); // 45 degrees
  EXPECT_NEAR(192.928932, y[0], 1e-6);
  EXPECT_EQ(-7, x[1]);
  // m = 1, n = 1: the end of the quarter (90 degrees).
  Calc_Quarter_Ellipse_Points(100, 200, 20, 10, x, y, 1, 1, 1);
  EXPECT_NEAR(120.0, x[0], 1e-9);
  EXPECT_NEAR(200.0, y[0], 1e-9);
  // Four points at 18, 36, 54 and 72 degrees, reversed in place.
  Calc_Quarter_Ellipse_Points(100, 200, 20, 10, x, y, 0, 4, -1);
  const double ex[4] = {119.021130, 116.180340, 111.755705, 106.180340};
  const double ey[4] = {196.909830, 194.122147, 191.909830, 190.489435};
  for (int i = 0; i < 4; i++) {
    EXPECT_NEAR(ex[i], x[i], 1e-6) << i;
    EXPECT_NEAR(ey[i], y[i], 1e-6) << i;
  }
  // With no points to compute, the reversal must not touch the arrays either.
  x[0] = -7;
  Calc_Quarter_Ellipse_Points(100, 200, 20, 10, x, y, 0, 0, -1);
  EXPECT_EQ(-7, x[0]);
}

TEST(Calc_Quarter_Ellipse_Points, ThreeArcPointsAreTheCaseOfThree) {
  double x[3], y[3];
  // k = 1: 45, 67.5 and 90 degrees, reversed.
  Calc_Three_Arc_Points(x, y, 1, 100, 200, 20, 10, -1);
  EXPECT_NEAR(120.0, x[0], 1e-9);
  EXPECT_NEAR(200.0, y[0], 1e-9);
  EXPECT_NEAR(118.477591, x[1], 1e-6);
  EXPECT_NEAR(196.173166, y[1], 1e-6);
  EXPECT_NEAR(114.142136, x[2], 1e-6);
  EXPECT_NEAR(192.928932, y[2], 1e-6);
}

TEST(Set_Profile_Sketch_Width, KeepsTheWholeCentimetres) {
  // Reads the initial value, so it relies on no earlier test in the same run having left another
  // width.
  EXPECT_EQ(5, Profile_Sketch_Width);
  const struct {
    double width;
    int kept;
  } cases[] = {{7.9, 7}, {-2.5, -2}, {12.0, 12}, {0.99, 0}, {1e20, 0}, {5.0, 5}};
  for (const auto &c : cases) {
    Set_Profile_Sketch_Width(c.width);
    EXPECT_EQ(c.kept, Profile_Sketch_Width) << c.width;
  }
}

} // namespace
