/*
 * Pins the outline polygons of steel profile shapes point by point, so both the positions and the
 * order of the points are fixed. Shape builds a profile record, Calc runs Calc_Profile_Outline on
 * it into an Outline, and Expect_Point compares one point by its index. Rotations come in through
 * the same call: the outline, the reference point and an optional extra point turn together about
 * an anchor that depends on the shape. Calc takes its angle in degrees, whereas
 * Rotate_Point_About, checked on its own at the end, takes radians.
 */
#include "stahl_ec3/sketch/profile_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

const double PI = 3.14159265358979323846;
const double SQRT2 = 1.4142135623730951;

struct Point {
  double x, y;
};

// Sets the type and the main sizes only. Tests that need roundings, welds, overhangs or the rolled
// flag write them into the returned copy.
Profile_Record Shape(int type, double h, double t_w, double b_fo, double t_fo, double b_fu,
                     double t_fu) {
  Profile_Record p;
  // The record is a plain local, so it is initialised before the sizes are written; the fields not
  // set here keep what this call gives them.
  Init_Profile_Record(&p);
  p.type = type;
  p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
  return p;
}

// Rolled I 200 with flanges 110 x 13 and 150 x 17, roots 19 and 23, tips 5 and 6.
Profile_Record Rolled_I() {
  // The two flanges differ in width, thickness, root and tip, so a mix-up of top and bottom shows
  // in the points. The narrower top flange starts at x = (150 - 110) / 2 = 20.
  Profile_Record p = Shape(4, 200, 7, 110, 13, 150, 17);
  p.rolled = 1;
  p.r_o = 19, p.r_u = 23, p.r_2o = 5, p.r_2u = 6;
  return p;
}

// The outline into arrays of exactly the size the caller must offer.
struct Outline {
  // The -1 marks entries that were not written, which lets a test see that a shape without points
  // leaves the arrays alone.
  std::vector<double> x = std::vector<double>(PROFILE_POLYGON_MAX_POINTS, -1.0);
  std::vector<double> y = std::vector<double>(PROFILE_POLYGON_MAX_POINTS, -1.0);
  int count = -1;
  Point at(int i) const { return {x[i], y[i]}; }
};

// x0, y0, px and py are read and written back by the call, so a test must set them before each
// use. Null x0 and y0 put the outline at the origin, as the full-turn test relies on.
Outline Calc(const Profile_Record &p, int mirror = 0, int flip = 0, int inner = 0,
             double *x0 = nullptr, double *y0 = nullptr, double angle = 0.0, double *px = nullptr,
             double *py = nullptr) {
  Outline o;
  Calc_Profile_Outline(&p, mirror, flip, inner, x0, y0, angle, &o.count, o.x.data(), o.y.data(), px,
                       py);
  return o;
}

// The default tolerance fits expected values written with four decimals; tests with exact formulas
// pass a much tighter one.
void Expect_Point(const Outline &o, int i, double x, double y, double tolerance = 5e-4) {
  EXPECT_NEAR(o.x[i], x, tolerance) << "point " << i;
  EXPECT_NEAR(o.y[i], y, tolerance) << "point " << i;
}

TEST(ProfileOutline, RolledIHas44PointsWithItsRoundings) {
  // Tips about (25, 8) and (6, 189), roots about (52.5, 32) and (48.5, 160),
  // steps of 22.5 degrees; the right half mirrors the left about x = 75.
  const Point expected[PROFILE_POLYGON_MAX_POINTS] = {
      {20.0000, 0.0000},    {20.0000, 8.0000},    {20.3806, 9.9134},    {21.4645, 11.5355},
      {23.0866, 12.6194},   {25.0000, 13.0000},   {52.5000, 13.0000},   {59.7710, 14.4463},
      {65.9350, 18.5650},   {70.0537, 24.7290},   {71.5000, 32.0000},   {71.5000, 160.0000},
      {69.7492, 168.8017},  {64.7635, 176.2635},  {57.3017, 181.2492},  {48.5000, 183.0000},
      {6.0000, 183.0000},   {3.7039, 183.4567},   {1.7574, 184.7574},   {0.4567, 186.7039},
      {0.0000, 189.0000},   {0.0000, 200.0000},   {150.0000, 200.0000}, {150.0000, 189.0000},
      {149.5433, 186.7039}, {148.2426, 184.7574}, {146.2961, 183.4567}, {144.0000, 183.0000},
      {101.5000, 183.0000}, {92.6983, 181.2492},  {85.2365, 176.2635},  {80.2508, 168.8017},
      {78.5000, 160.0000},  {78.5000, 32.0000},   {79.9463, 24.7290},   {84.0650, 18.5650},
      {90.2290, 14.4463},   {97.5000, 13.0000},   {125.0000, 13.0000},  {126.9134, 12.6194},
      {128.5355, 11.5355},  {129.6194, 9.9134},   {130.0000, 8.0000},   {130.0000, 0.0000},
  };
  double x0 = 0, y0 = 0;
  const Outline o = Calc(Rolled_I(), 0, 0, 0, &x0, &y0);
  // Each half has 22 points: a top corner, five for each of two tips and two roots, and a bottom
  // corner. Point 43 - i is the mirror image of point i. For example, point 2 is 22.5 degrees
  // round the tip of radius 5: x = 25 - 5 cos = 20.3806, y = 8 + 5 sin = 9.9134.
  ASSERT_EQ(o.count, 44);
  for (int i = 0; i < 44; ++i) Expect_Point(o, i, expected[i].x, expected[i].y);
  EXPECT_EQ(x0, 0.0);
  EXPECT_EQ(y0, 0.0);
}

TEST(ProfileOutline, WeldedIHasSharpTipsAndWeldLegs) {
  Profile_Record p = Rolled_I();
  // The radii of the rolled section stay in the record, yet with rolled at 0 the tips come out
  // sharp and the welds take the place of the roots.
  p.rolled = 0, p.a_o = 3, p.a_u = 5;
  const Outline o = Calc(p);
  // A sharp tip takes four equal points instead of five, so each of the four tips saves one: 44 -
  // 4 = 40.
  ASSERT_EQ(o.count, 40);
  Expect_Point(o, 0, 20, 0);
  for (int i = 1; i <= 4; ++i) Expect_Point(o, i, 20, 13); // sharp tip
  // A weld of 3 has legs of 3 * sqrt(2) = 4.243. It still takes five points: the two leg ends and
  // three at the corner between them.
  Expect_Point(o, 5, 71.5 - 3 * SQRT2, 13);                // 67.257
  for (int i = 6; i <= 8; ++i) Expect_Point(o, i, 71.5, 13);
  Expect_Point(o, 9, 71.5, 13 + 3 * SQRT2); // 17.243
  Expect_Point(o, 10, 71.5, 183 - 5 * SQRT2);
  for (int i = 11; i <= 13; ++i) Expect_Point(o, i, 71.5, 183);
  Expect_Point(o, 14, 71.5 - 5 * SQRT2, 183);
  for (int i = 15; i <= 18; ++i) Expect_Point(o, i, 0, 183);
  Expect_Point(o, 19, 0, 200);
  Expect_Point(o, 20, 150, 200);
  Expect_Point(o, 39, 130, 0);
}

TEST(ProfileOutline, PointCountsByShape) {
  // Takes the record by value, so the shape passed in is not changed. With a tip radius of 0 each
  // tip falls back to four points, which is why the U drops from 24 to 22.
  auto rolled = [](Profile_Record p, double root, double tip) {
    p.rolled = 1;
    p.r_o = p.r_u = root;
    p.r_2o = p.r_2u = tip;
    return p;
  };
  Profile_Record imported = Rolled_I();
  imported.profile_class = 2;
  // The counts add up from the corners: one point for a plain corner, five for a rounding or weld,
  // four for a sharp tip. A rolled angle has 3 + 3 * 5 = 18, a welded one 3 + 5 + 2 * 4 = 16.
  struct Case {
    const char *what;
    Profile_Record p;
    int inner, count;
  } cases[] = {
      {"rolled angle", rolled(Shape(3, 100, 10, 80, 10, 0, 0), 12, 6), 0, 18},
      {"welded angle", Shape(3, 100, 10, 80, 10, 0, 0), 0, 16},
      {"rolled U", rolled(Shape(12, 200, 8.5, 75, 11.5, 0, 0), 11.5, 6), 0, 24},
      {"U without tips", rolled(Shape(12, 200, 8.5, 75, 11.5, 0, 0), 11.5, 0), 0, 22},
      {"rolled T", rolled(Shape(11, 100, 11, 100, 11, 0, 0), 11, 3), 0, 24},
      {"welded T", Shape(15, 100, 6, 100, 9, 0, 0), 0, 22},
      {"rolled Z", rolled(Shape(14, 160, 7, 140, 9, 0, 0), 9, 4), 0, 24},
      {"welded Z", Shape(14, 160, 7, 140, 9, 0, 0), 0, 22},
      {"RHS", rolled(Shape(8, 200, 5, 100, 5, 0, 0), 7.5, 5), 0, 20},
      {"RHS inside", rolled(Shape(8, 200, 5, 100, 5, 0, 0), 7.5, 5), 1, 20},
      {"tube", Shape(9, 200, 7, 0, 0, 0, 0), 0, 32},
      {"box", Shape(16, 200, 7, 110, 13, 150, 17), 0, 12},
      {"box cell", Shape(16, 200, 7, 110, 13, 150, 17), 1, 4},
      {"trapezoid", Shape(17, 200, 6, 100, 8, 300, 0), 0, 8},
      {"flat", Shape(1, 200, 7, 0, 0, 0, 0), 0, 4},
      {"round bar", Shape(2, 20, 0, 0, 0, 0, 0), 0, 0},
      {"no type", Shape(0, 200, 7, 110, 13, 150, 17), 0, 0},
      {"type 18", Shape(18, 200, 7, 110, 13, 150, 17), 0, 0},
      {"imported", imported, 0, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(Calc(c.p, 0, 0, c.inner).count, c.count) << c.what;
}

TEST(ProfileOutline, FlatTurnsAboutItsAnchor) {
  const Profile_Record flat = Shape(1, 200, 7, 0, 0, 0, 0);
  // The turn takes an offset (dx, dy) from the anchor to (dx c + dy s, -dx s + dy c). The corner
  // (7, 200) thus goes to (7c + 200s, -7s + 200c).
  const double c = std::cos(40 * PI / 180), s = std::sin(40 * PI / 180);
  double x0 = 1000, y0 = 2000;
  Outline o = Calc(flat, 0, 0, 0, &x0, &y0, 40.0);
  ASSERT_EQ(o.count, 4);
  Expect_Point(o, 0, 1000, 2000, 1e-9); // the anchor stays
  Expect_Point(o, 1, 1000 + 200 * s, 2000 + 200 * c, 1e-9);
  Expect_Point(o, 2, 1000 + 7 * c + 200 * s, 2000 - 7 * s + 200 * c, 1e-9);
  // The reference point is itself the anchor of the unflipped flat, so the turn leaves it in
  // place.
  EXPECT_DOUBLE_EQ(x0, 1000);
  EXPECT_DOUBLE_EQ(y0, 2000);

  // Flipped, the flat lies the other way round its anchor (1007, 2000).
  x0 = 1000, y0 = 2000;
  o = Calc(flat, 0, 1, 0, &x0, &y0, 40.0);
  Expect_Point(o, 0, 1007, 2000, 1e-9);
  Expect_Point(o, 3, 1007 - 7 * c, 2000 + 7 * s, 1e-9);
  // Flipped, the reference point lies 7 to the left of the anchor. It turns with the outline and
  // ends on point 3.
  EXPECT_NEAR(x0, 1007 - 7 * c, 1e-9); // 1001.638
  EXPECT_NEAR(y0, 2000 + 7 * s, 1e-9); // 2004.500
}

TEST(ProfileOutline, TubeAndRoundBar) {
  const Profile_Record tube = Shape(9, 200, 7, 0, 0, 0, 0);
  Outline o = Calc(tube);
  ASSERT_EQ(o.count, 32);
  // The 32 points are 11.25 degrees apart, starting on the right, so point 4 is at 45 degrees and
  // point 8 at 90.
  Expect_Point(o, 0, 200, 100, 1e-9);
  Expect_Point(o, 8, 100, 200, 1e-9);
  Expect_Point(o, 4, 100 + 100 / SQRT2, 100 + 100 / SQRT2, 1e-9);
  o = Calc(tube, 0, 0, 1);
  // The inner circle has radius 100 - 7 = 93 about the same centre (100, 100).
  Expect_Point(o, 0, 193, 100, 1e-9);
  Expect_Point(o, 24, 100, 7, 1e-9);

  // A round bar gives no points; the extra point turns about (X + h/2, Y).
  const Profile_Record bar = Shape(2, 20, 0, 0, 0, 0, 0);
  // The anchor is (110, 50). The extra point lies 5 to its right and goes to (110, 45); the
  // reference point lies 10 to its left and goes to (110, 60).
  double x0 = 100, y0 = 50, px = 115, py = 50;
  o = Calc(bar, 0, 0, 0, &x0, &y0, 90.0, &px, &py);
  EXPECT_EQ(o.count, 0);
  EXPECT_EQ(o.x[0], -1.0); // nothing copied
  EXPECT_DOUBLE_EQ(px, 110);
  EXPECT_DOUBLE_EQ(py, 45);
  EXPECT_DOUBLE_EQ(x0, 110);
  EXPECT_DOUBLE_EQ(y0, 60);
}

TEST(ProfileOutline, BoxGirderAndTrapezoid) {
  Profile_Record box = Shape(16, 200, 7, 110, 13, 150, 17);
  // The overhangs add to the flange widths: 110 + 2 * 41 = 192 and 150 + 2 * 43 = 236. The outer
  // web face runs from x = 22 + 41 = 63 under the top flange to x = 43 above the bottom one.
  box.overhang_o = 41, box.overhang_u = 43;
  // Widths 192 and 236 over the flanges: centre 118; web slope 20 in 170.
  Outline o = Calc(box);
  ASSERT_EQ(o.count, 12);
  Expect_Point(o, 0, 22, 0);
  Expect_Point(o, 3, 43, 183);
  Expect_Point(o, 5, 0, 200);
  Expect_Point(o, 6, 236, 200);
  Expect_Point(o, 11, 214, 0);
  // The web leans, so its width measured horizontally is greater than its thickness of 7. The cell
  // is bounded by the inner web faces and therefore uses this width.
  const double twh = 7 * std::hypot(170, 20) / 170; // 7.0483
  o = Calc(box, 0, 0, 1);
  ASSERT_EQ(o.count, 4);
  Expect_Point(o, 0, 63 + twh, 13); // 70.048
  Expect_Point(o, 1, 43 + twh, 183);
  Expect_Point(o, 2, 193 - twh, 183);
  Expect_Point(o, 3, 173 - twh, 13);

  // Trapezoid 100 on top, 300 at the foot, 200 deep: slope 1 in 2.
  const Profile_Record trapezoid = Shape(17, 200, 6, 100, 8, 300, 0);
  // The horizontal width of the leaning web, 6.708. At depth 8 the outer face has moved out by 4,
  // which gives the inner corner x = 100 - 4 + t = 102.708.
  const double t = 6 * std::sqrt(1.25);
  o = Calc(trapezoid);
  const Point expected[8] = {{100, 0},         {0, 200},       {t, 200},   {100 - 4 + t, 8},
                             {200 + 4 - t, 8}, {300 - t, 200}, {300, 200}, {200, 0}};
  ASSERT_EQ(o.count, 8);
  for (int i = 0; i < 8; ++i) Expect_Point(o, i, expected[i].x, expected[i].y, 1e-9);
}

TEST(ProfileOutline, RectangularHollowSectionOutsideAndInside) {
  // The side walls are 5 thick and the top and bottom 6, so the inside points show which thickness
  // goes with which direction.
  Profile_Record rhs = Shape(8, 200, 5, 100, 6, 0, 0);
  rhs.rolled = 1, rhs.r_o = 7.5, rhs.r_2o = 5;
  Outline o = Calc(rhs);
  ASSERT_EQ(o.count, 20);
  Expect_Point(o, 0, 92.5, 0);
  Expect_Point(o, 2, 92.5 + 7.5 / SQRT2, 7.5 - 7.5 / SQRT2); // 45 degrees about (92.5, 7.5)
  Expect_Point(o, 4, 100, 7.5);
  Expect_Point(o, 5, 100, 192.5);
  Expect_Point(o, 10, 7.5, 200);
  Expect_Point(o, 15, 0, 7.5);
  Expect_Point(o, 19, 7.5, 0);
  o = Calc(rhs, 0, 0, 1);
  ASSERT_EQ(o.count, 20);
  Expect_Point(o, 0, 90, 6); // 100 - 5 - 5 on the inner face of the top
  Expect_Point(o, 4, 95, 11);
  Expect_Point(o, 9, 90, 194);
  Expect_Point(o, 19, 10, 6);
  // The anchor is the middle of the top: half a turn puts the origin at (100, 0).
  double x0 = 0, y0 = 0;
  Calc(rhs, 0, 0, 0, &x0, &y0, 180.0);
  EXPECT_NEAR(x0, 100, 1e-12);
  EXPECT_NEAR(y0, 0, 1e-12);
}

TEST(ProfileOutline, MirrorsAndAnchorsOfAnglesChannelsTAndZ) {
  Profile_Record angle = Shape(3, 100, 10, 80, 8, 0, 0);
  Outline o = Calc(angle);
  Expect_Point(o, 0, 80, 0);
  Expect_Point(o, 2, 0, -100);
  Expect_Point(o, 3, 10, -100); // sharp leg end: four points
  Expect_Point(o, 7, 10, -8);   // welded root at the corner
  Expect_Point(o, 15, 80, -8);
  // Mirroring changes the sign of x and flipping that of y; the order of the points stays the
  // same.
  o = Calc(angle, 1, 0);
  Expect_Point(o, 0, -80, 0);
  Expect_Point(o, 3, -10, -100);
  o = Calc(angle, 0, 1);
  Expect_Point(o, 2, 0, 100);
  Expect_Point(o, 15, 80, 8);

  // Channel: web on the left, anchor at half height.
  Profile_Record u = Shape(12, 200, 8, 75, 11, 0, 0);
  u.rolled = 1, u.r_o = 11, u.r_2o = 5.5;
  o = Calc(u);
  ASSERT_EQ(o.count, 24);
  Expect_Point(o, 0, 8, 22); // root about (19, 22): entered going up the web
  Expect_Point(o, 4, 19, 11);
  Expect_Point(o, 5, 69.5, 11);
  Expect_Point(o, 9, 75, 5.5);
  Expect_Point(o, 10, 75, 0);
  Expect_Point(o, 12, 0, 200);
  Expect_Point(o, 23, 8, 178);
  double x0 = 0, y0 = 0;
  Calc(u, 0, 0, 0, &x0, &y0, 180.0);
  EXPECT_NEAR(x0, 0, 1e-12);
  EXPECT_NEAR(y0, 200, 1e-12);

  // T 100 x 100: mirrored, the flange lies at the bottom and the anchor at (50, 100).
  const Profile_Record t = Shape(11, 100, 10, 100, 12, 0, 0);
  o = Calc(t);
  ASSERT_EQ(o.count, 22);
  Expect_Point(o, 0, 0, 0);
  Expect_Point(o, 5, 45, 12); // welded T without welds: the root at the corner
  Expect_Point(o, 10, 45, 100);
  Expect_Point(o, 21, 100, 0);
  x0 = 0, y0 = 0;
  o = Calc(t, 1, 0, 0, &x0, &y0, 180.0);
  // Mirrored to (0, 100), then half a turn about (50, 100).
  Expect_Point(o, 0, 100, 100);
  // Point 10 starts at (45, 100), is mirrored to (45, 0) and then turned to (55, 200).
  Expect_Point(o, 10, 55, 200);
  // The reference point is turned but not mirrored: (0, 0) goes straight to (100, 200).
  EXPECT_NEAR(x0, 100, 1e-12);
  EXPECT_NEAR(y0, 200, 1e-12);

  // Z: top flange to the left of the web centre 70, bottom flange to the right.
  const Profile_Record z = Shape(14, 160, 8, 140, 9, 0, 0);
  o = Calc(z);
  ASSERT_EQ(o.count, 22);
  // Without a weld the five points of the root fall together on the corner at x = 70 - 8 / 2 = 66.
  for (int i = 0; i < 5; ++i) Expect_Point(o, i, 66, 9);
  Expect_Point(o, 9, 0, 0);
  Expect_Point(o, 10, 74, 0);
  Expect_Point(o, 11, 74, 151);
  Expect_Point(o, 20, 140, 160);
  Expect_Point(o, 21, 66, 160);
  // The flip takes x to 140 - x, so the top flange now lies to the right of the web.
  o = Calc(z, 0, 1);
  Expect_Point(o, 9, 140, 0);
  Expect_Point(o, 21, 74, 160);
}

TEST(ProfileOutline, TurnsAboutTheAnchorButNotAtAFullTurn) {
  double x0 = 10, y0 = 20;
  const Outline quarter = Calc(Rolled_I(), 0, 0, 0, &x0, &y0, 90.0);
  // About the anchor (85, 20): (dx, dy) becomes (dy, -dx).
  Expect_Point(quarter, 0, 85.0, 20.0 + 55.0, 1e-12);
  // Point 21 lies at (-75, 200) from the anchor and so goes to (200, 75) from it.
  Expect_Point(quarter, 21, 85.0 + 200.0, 20.0 + 75.0, 1e-12);
  EXPECT_NEAR(x0, 85.0, 1e-12);
  EXPECT_NEAR(y0, 95.0, 1e-12);

  // Within 0.001 rad of a full turn the outline, the reference point and the
  // extra point all stay where they are.
  x0 = 10, y0 = 20;
  double px = 3, py = 4;
  // 0.05 degrees is about 0.00087 rad, just inside the limit of 0.001.
  const Outline full = Calc(Rolled_I(), 0, 0, 0, &x0, &y0, 360.0 - 0.05, &px, &py);
  const Outline none = Calc(Rolled_I(), 0, 0, 0, nullptr, nullptr, 0.0);
  // The comparison outline was taken at the origin, hence the added 10 and 20.
  for (int i = 0; i < 44; ++i) Expect_Point(full, i, none.x[i] + 10, none.y[i] + 20, 1e-12);
  EXPECT_EQ(x0, 10.0);
  EXPECT_EQ(y0, 20.0);
  EXPECT_EQ(px, 3.0);
  EXPECT_EQ(py, 4.0);
}

TEST(ProfileOutline, RotatePointAboutLeavesNearFullTurnsAlone) {
  double x = 3, y = 4;
  Rotate_Point_About(&x, &y, 1, 1, 2 * PI - 0.0005);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  Rotate_Point_About(&x, &y, 1, 1, 0.0009);
  EXPECT_EQ(x, 3.0);
  // From (1, 1) the point lies at (2, 3), and a half turn gives (-1, -2). Without the snap the
  // extra 0.0005 rad would move x by about 0.0015, far outside the tolerance.
  Rotate_Point_About(&x, &y, 1, 1, PI + 0.0005); // snapped to a half turn
  EXPECT_NEAR(x, -1.0, 1e-12);
  EXPECT_NEAR(y, -2.0, 1e-12);
  // A null coordinate must be accepted; the test passes this step when the call returns.
  Rotate_Point_About(nullptr, &y, 1, 1, 1.0);
}

} // namespace
