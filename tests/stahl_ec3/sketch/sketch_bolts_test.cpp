// Bolts in the list graphic: the side view in its four directions, the
// turned side view, the view from above, checked against points worked out
// by hand from the sizes, and the whole records against reviewed goldens.
#include "stahl_ec3/sketch/sketch_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

// One bolt for every view: shank radius 10, head half width 15, head 10,
// nut 15, washers 3 (head) and 4 (nut) of radius 17.
const double R = 10, HW = 15, KH = 10, MN = 15, T1 = 3, T2 = 4, RW = 17;

struct Elevation_Case {
  int direction;
  double x1, y1, x2, y2;
  std::vector<double> shank;                       // the rectangle record's corners
  std::vector<std::vector<Sketch_Point>> polygons; // head washer, nut washer, head, end, nut
};

// Head 0.8 kh with a 0.2 kh chamfer away from the plates; nut 0.7 mn with
// 0.15 mn at both ends; corner inset w/12 = 2.5; the end protrudes mn/2
// (kh/2 in direction 1) with a chamfer of 0.15 times its width.
const Elevation_Case Elevation_Cases[] = {
    {0,
     80,
     50,
     40,
     50,
     {36, 60, 83, 40},
     {{{80, 33}, {80, 67}, {83, 67}, {83, 33}},
      {{40, 33}, {40, 67}, {36, 67}, {36, 33}},
      {{83, 35}, {91, 35}, {93, 37.5}, {93, 62.5}, {91, 65}, {83, 65}, {83, 62.5}, {83, 37.5}},
      {{21, 40}, {13.5, 40}, {10.5, 43}, {10.5, 57}, {13.5, 60}, {21, 60}},
      {{23.25, 35},
       {33.75, 35},
       {36, 37.5},
       {36, 62.5},
       {33.75, 65},
       {23.25, 65},
       {21, 62.5},
       {21, 37.5}}}},
    {2,
     80,
     50,
     40,
     50,
     {37, 60, 84, 40},
     {{{40, 33}, {40, 67}, {37, 67}, {37, 33}},
      {{80, 33}, {80, 67}, {84, 67}, {84, 33}},
      {{29, 35}, {37, 35}, {37, 37.5}, {37, 62.5}, {37, 65}, {29, 65}, {27, 62.5}, {27, 37.5}},
      {{99, 40}, {106.5, 40}, {109.5, 43}, {109.5, 57}, {106.5, 60}, {99, 60}},
      {{86.25, 35},
       {96.75, 35},
       {99, 37.5},
       {99, 62.5},
       {96.75, 65},
       {86.25, 65},
       {84, 62.5},
       {84, 37.5}}}},
    {1,
     50,
     40,
     50,
     80,
     {40, 84, 60, 37},
     {{{33, 40}, {33, 37}, {67, 37}, {67, 40}},
      {{33, 80}, {33, 84}, {67, 84}, {67, 80}},
      {{35, 37}, {35, 29}, {37.5, 27}, {62.5, 27}, {65, 29}, {65, 37}, {62.5, 37}, {37.5, 37}},
      {{40, 99}, {40, 104}, {43, 107}, {57, 107}, {60, 104}, {60, 99}},
      {{35, 96.75},
       {35, 86.25},
       {37.5, 84},
       {62.5, 84},
       {65, 86.25},
       {65, 96.75},
       {62.5, 99},
       {37.5, 99}}}},
    {3,
     50,
     40,
     50,
     80,
     {40, 83, 60, 36},
     {{{33, 80}, {33, 83}, {67, 83}, {67, 80}},
      {{33, 40}, {33, 36}, {67, 36}, {67, 40}},
      {{35, 91}, {35, 83}, {37.5, 83}, {62.5, 83}, {65, 83}, {65, 91}, {62.5, 93}, {37.5, 93}},
      {{40, 21}, {40, 13.5}, {43, 10.5}, {57, 10.5}, {60, 13.5}, {60, 21}},
      {{35, 33.75},
       {35, 23.25},
       {37.5, 21},
       {62.5, 21},
       {65, 23.25},
       {65, 33.75},
       {62.5, 36},
       {37.5, 36}}}},
};

TEST_F(Sketch_Bolt_Test, ElevationEachDirectionPlacesHeadWashersEndAndNut) {
  const char *names[4] = {"dir0", "dir1", "dir2", "dir3"};
  for (const Elevation_Case &c : Elevation_Cases) {
    SCOPED_TRACE(c.direction);
    head_ = Stream_Bytes(oli_).size();
    Plot_Sketch_Bolt_Elevation(c.x1, c.y1, c.x2, c.y2, R, HW, KH, MN, T1, T2, RW, c.direction,
                               Sketch_Green, Sketch_Fill_Washer, 0);
    std::vector<std::string> shank = With_Prefix(" 24 ");
    ASSERT_EQ(shank.size(), 1u);
    Expect_Numbers(shank[0], c.shank);
    std::vector<std::vector<Sketch_Point>> polygons = Polygons();
    ASSERT_EQ(polygons.size(), c.polygons.size());
    const char *what[5] = {"head washer", "nut washer", "head", "bolt end", "nut"};
    for (size_t i = 0; i < polygons.size(); ++i) Expect_Points(polygons[i], c.polygons[i], what[i]);
    // Washers brown, outlines black, head, nut and end in the bolt's green.
    EXPECT_FALSE(With_Prefix("50 128 64 0").empty());
    EXPECT_FALSE(With_Prefix("50 0 0 0").empty());
    Expect_Golden(Records(),
                  std::string("stahl_ec3/sketch/bolt_elevation_") + names[c.direction] + ".oli");
  }
}

TEST_F(Sketch_Bolt_Test, ElevationThinWashersAreLeftOutButShiftTheShank) {
  Plot_Sketch_Bolt_Elevation(80, 50, 40, 50, R, HW, KH, MN, 0.1, 0.1, RW, 0, Sketch_Green,
                             Sketch_Fill_Washer, 0);
  std::vector<std::string> shank = With_Prefix(" 24 ");
  ASSERT_EQ(shank.size(), 1u);
  Expect_Numbers(shank[0], {39.9, 60, 80.1, 40});
  // Head, bolt end and nut only: no four-point washer.
  std::vector<std::vector<Sketch_Point>> polygons = Polygons();
  ASSERT_EQ(polygons.size(), 3u);
  EXPECT_EQ(polygons[0].size(), 8u);
  EXPECT_EQ(polygons[1].size(), 6u);
  EXPECT_EQ(polygons[2].size(), 8u);
  EXPECT_NEAR(polygons[0][0].x, 80.1, 1e-6);
}

TEST_F(Sketch_Bolt_Test, ElevationOtherDirectionWritesGroupColourAndFillOnly) {
  Plot_Sketch_Bolt_Elevation(80, 50, 40, 50, R, HW, KH, MN, T1, T2, RW, 4, Sketch_Green,
                             Sketch_Fill_Washer, 0);
  EXPECT_EQ(Records(), " 30\n 52\n50 30 150 30\n 20  59\n 31\n 53\n");
}

TEST_F(Sketch_Bolt_Test, NegativeColourModeDrawsEverythingInTheBoltColour) {
  Plot_Sketch_Bolt_Elevation(80, 50, 40, 50, R, HW, KH, MN, T1, T2, RW, 0, Sketch_Green,
                             Sketch_Fill_Washer, -1);
  std::vector<std::string> colours = With_Prefix("50 ");
  ASSERT_FALSE(colours.empty());
  for (const std::string &c : colours) EXPECT_EQ(c, "50 30 150 30");
  // Washers and the shank's edges are still drawn.
  EXPECT_EQ(Polygons().size(), 5u);
  EXPECT_EQ(With_Prefix(" 4 1").size(), 2u + 2u * 4u);
}

TEST_F(Sketch_Bolt_Test, InclinedAtZeroLiesAlongPlusXWithWholeNumberInset) {
  Plot_Sketch_Bolt_Elevation_Inclined(80, 50, 40, R, HW, KH, MN, T1, T2, RW, 0.0, Sketch_Green,
                                      Sketch_Fill_Washer, 1);
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  ASSERT_EQ(p.size(), 6u);
  Expect_Points(p[0], {{83, 40}, {36, 40}, {36, 60}, {83, 60}}, "shank");
  Expect_Points(p[1], {{80, 67}, {83, 67}, {83, 33}, {80, 33}}, "head washer");
  // Head 0.8 kh with a far chamfer of 0.4 kh, inset trunc(30/12) = 2.
  Expect_Points(p[2],
                {{83, 35}, {91, 35}, {95, 37}, {95, 63}, {91, 65}, {83, 65}, {83, 63}, {83, 37}},
                "head");
  Expect_Points(p[3], {{40, 67}, {36, 67}, {36, 33}, {40, 33}}, "nut washer");
  Expect_Points(p[4], {{21, 40}, {13.5, 40}, {10.5, 43}, {10.5, 57}, {13.5, 60}, {21, 60}},
                "bolt end");
  Expect_Points(
      p[5],
      {{33.75, 65}, {23.25, 65}, {21, 63}, {21, 37}, {23.25, 35}, {33.75, 35}, {36, 37}, {36, 63}},
      "nut");
  Expect_Golden(Records(), "stahl_ec3/sketch/bolt_inclined_0.oli");
}

TEST_F(Sketch_Bolt_Test, InclinedAtQuarterTurnPointsTheHeadUpThePage) {
  Plot_Sketch_Bolt_Elevation_Inclined(80, 50, 40, R, HW, KH, MN, T1, T2, RW, PI / 2.0, Sketch_Green,
                                      Sketch_Fill_Washer, 1);
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  ASSERT_EQ(p.size(), 6u);
  Expect_Points(p[0], {{70, 47}, {70, 94}, {90, 94}, {90, 47}}, "shank");
  Expect_Points(p[2],
                {{65, 47}, {65, 39}, {67, 35}, {93, 35}, {95, 39}, {95, 47}, {93, 47}, {67, 47}},
                "head");
}

TEST_F(Sketch_Bolt_Test, InclinedHeadInsetIsTheTwelfthCutToAWholeNumber) {
  // Half widths 5 and 6: insets 0 (10/12 cut) and 1; the head stands
  // unturned at (80, 47) for a quarter turn.
  const double half_widths[2] = {5, 6};
  const double third_x[2] = {75, 75};
  const double first_x[2] = {75, 74};
  for (int i = 0; i < 2; ++i) {
    head_ = Stream_Bytes(oli_).size();
    Plot_Sketch_Bolt_Elevation_Inclined(80, 50, 40, R, half_widths[i], KH, MN, T1, T2, RW, PI / 2.0,
                                        Sketch_Green, Sketch_Fill_Washer, 1);
    std::vector<std::vector<Sketch_Point>> p = Polygons();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_NEAR(p[2][0].x, first_x[i], 1e-9);
    EXPECT_NEAR(p[2][2].x, third_x[i], 1e-9) << "half width " << half_widths[i];
  }
}

TEST_F(Sketch_Bolt_Test, InclinedDrawsAnyPositiveWasherAndAt30Degrees) {
  Plot_Sketch_Bolt_Elevation_Inclined(80, 50, 40, R, HW, KH, MN, 0.05, 0.0, RW, PI / 6.0,
                                      Sketch_Green, Sketch_Fill_Washer, 1);
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  // Shank, head washer, head, bolt end, nut: no nut washer of thickness 0.
  ASSERT_EQ(p.size(), 5u);
  // The head washer's far corner (80.05, 33) turned by 30 degrees about (80, 50).
  const double c = std::cos(PI / 6.0), s = std::sin(PI / 6.0);
  EXPECT_NEAR(p[1][2].x, 80 + 0.05 * c + (-17) * s, 1e-6);
  EXPECT_NEAR(p[1][2].y, 50 + (-17) * c - 0.05 * s, 1e-6);
  Expect_Golden(Records(), "stahl_ec3/sketch/bolt_inclined_30.oli");
}

TEST_F(Sketch_Bolt_Test, PlanDrawsWasherHexagonAndDashedHole) {
  Plot_Sketch_Bolt_Plan(50, 50, 11, 16.475, 18.5, Sketch_Green, Sketch_Fill_Washer, Sketch_Brown,
                        1);
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].size(), 16u);
  Expect_Points({p[0][0], p[0][4]}, {{50, 68.5}, {68.5, 50}}, "washer");
  EXPECT_EQ(p[1].size(), 6u);
  EXPECT_NEAR(p[1][0].y, 66.475, 1e-6);
  const std::vector<std::string> lines = Lines();
  std::vector<std::string> dashes = With_Prefix(" 38 ");
  ASSERT_EQ(dashes.size(), 2u);
  EXPECT_EQ(dashes[0], " 38 2 0.03 0.05 0");
  EXPECT_EQ(dashes[1], " 38 0   0");
  // The hole is outlined in the bolt's colour when the washer has one.
  EXPECT_FALSE(With_Prefix("50 30 150 30").empty());
  EXPECT_FALSE(With_Prefix("50 128 64 0").empty());
  Expect_Golden(Records(), "stahl_ec3/sketch/bolt_plan.oli");
}

TEST_F(Sketch_Bolt_Test, PlanWithoutWasherColourOutlinesInGrey) {
  Plot_Sketch_Bolt_Plan(50, 50, 11, 16.475, 18.5, Sketch_Green, Sketch_Fill_Washer, -1, 1);
  // Washer and hexagon filled in green, every outline grey.
  std::vector<std::string> colours = With_Prefix("50 ");
  EXPECT_EQ(colours, (std::vector<std::string>{"50 30 150 30", "50 110 110 110", "50 30 150 30",
                                               "50 110 110 110", "50 110 110 110"}));
}

TEST_F(Sketch_Bolt_Test, PlanOfTinyRadiiWritesNothingAndNegativeSlotIsBlack) {
  Plot_Sketch_Bolt_Plan(50, 50, 0.1, 0.1, 0.1, Sketch_Green, Sketch_Fill_Washer, Sketch_Brown, 1);
  EXPECT_EQ(Records(), "");
  Plot_Sketch_Bolt_Plan(50, 50, 0.0, 10.0, 0.0, -1, Sketch_Fill_Washer, -1, 1);
  std::vector<std::string> colours = With_Prefix("50 ");
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours[0], "50 0 0 0");
  EXPECT_EQ(colours[1], "50 110 110 110");
}

} // namespace
