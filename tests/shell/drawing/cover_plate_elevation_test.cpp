// The plates of a cover-plate splice in elevation, from the px calls: web
// plates and their bolts, flange plates with inner plates and their bolts
// through the packings of the beam of their sign, the contact plate where a
// flange has no cover plate, absent sets, and the bolt patterns of damaged
// files that draw no bolts.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "shell/drawing/cover_plate_offsets.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "widgets/uipalette.h"

namespace {

using Point = std::pair<long, long>;
using Span = std::array<long, 4>;

// The fill of Draw_Screen_Rectangle(x1, y1, x2, y2).
std::string Rect(int x1, int y1, int x2, int y2) {
  const std::string a = std::to_string(x1), b = std::to_string(y1), c = std::to_string(x2),
                    d = std::to_string(y2);
  return "pxFill 4 " + a + " " + b + " " + a + " " + d + " " + c + " " + d + " " + c + " " + b;
}

// Cover-plate splices at 1 px/mm from (400, 100): splice line x_R 410, y_T
// 110 the top face of the top outer plate. coverplate_165_01: both beams
// 270 deep with flanges 13, z_s 135, gap 10; every set with outer and
// inner plates 8 thick, 400 long (half 200: x 210 to 610), web plates 190
// wide; M16 (shank radius 8, washers 4 at both ends); groups of 3 bolts
// along the beam at e_h 30, p_h 60, web groups 3 across at e_v 30, p_v 65.
class CoverPlateElevationTest : public JointScreenTest {
protected:
  Joint_Geometry_Block *Splice(const char *name) {
    Read_Fixture(name, 165);
    return &model->Geometry;
  }
  void Draw_At_1(Joint_Geometry_Block *g) { Draw(400, 100, 1100, 800, 1.0, g); }
  // The fills and rectangles of one palette colour, in drawing order.
  Px_Lines In_Colour(int colour, const char *call) const { return Calls_In(lines, colour, call); }
  Px_Lines Plates() const { return In_Colour(UI_Palette.UI_Grey_Blue, "pxFill"); }
  // Flange bolts seen along the shank: the shank's rectangle (x - r, head
  // side washer's top, x + r, nut side washer's bottom).
  std::vector<Span> Shanks() const { return Bolt_Shanks(lines); }
  // Web bolts seen from the side: the centre of each washer circle.
  std::vector<Point> Web_Bolts() const {
    std::vector<Point> c;
    for (const std::string &l : In_Colour(UI_Palette.UI_Mint, "pxFill 16")) {
      const std::vector<long> n = Numbers(l);
      long x = 0, y = 0;
      for (int i = 0; i < 16; ++i) x += n[1 + 2 * i], y += n[2 + 2 * i];
      c.push_back({(x + 8) / 16, (y + 8) / 16});
    }
    return c;
  }
};

// The three shanks of a flange group from x0 stepping by dir·60 between
// the head side y1 - 4 and the nut side y2 + 4.
std::vector<Span> Group(long x0, int dir, long y1, long y2) {
  std::vector<Span> s;
  for (int i = 0; i < 3; ++i)
    s.push_back({x0 + dir * 60 * i - 8, y1 - 4, x0 + dir * 60 * i + 8, y2 + 4});
  return s;
}
std::vector<Span> Join(std::vector<std::vector<Span>> parts) {
  std::vector<Span> all;
  for (const auto &p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(CoverPlateElevationTest, WebAndFlangePlatesWithTheirBoltsInPaintingOrder) {
  Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
  Draw_At_1(g);
  // Beam B's top 110 + 8 = 118, underside 118 + 270 = 388. Web centre
  // 118 + v_2 135 = 253, plate 253 ± 95; top inner plate under B's flange
  // 118 + 13 = 131; bottom outer plate at 388, inner plate's lower edge
  // 388 - 13 = 375.
  EXPECT_EQ(Plates(),
            (Px_Lines{Rect(210, 158, 610, 348), Rect(210, 110, 610, 118), Rect(210, 131, 610, 139),
                      Rect(210, 388, 610, 396), Rect(210, 367, 610, 375)}));
  // Web group 2 from 610 - 30 leftwards, group 1 from 210 + 30 rightwards,
  // each line from 158 + 30 down by 65.
  std::vector<Point> web;
  for (const auto &[x0, dir] : {std::pair<int, int>{580, -1}, {240, 1}})
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) web.push_back({x0 + dir * 60 * i, 188 + 65 * j});
  EXPECT_EQ(Web_Bolts(), web);
  // Top bolts from y_T through plate, flange and inner plate to 139; bottom
  // ones from the inner plate's top 367 to the outer plate's underside 396.
  EXPECT_EQ(Shanks(), Join({Group(580, -1, 110, 139), Group(240, 1, 110, 139),
                            Group(580, -1, 367, 396), Group(240, 1, 367, 396)}));
}

TEST_F(CoverPlateElevationTest, PackingsActOnTheBeamOfTheirSign) {
  // Face steps set by hand on the equal beams (B's flanges 13 as A's):
  // positive ones lie at beam B (group 2), negative ones at beam A (group
  // 1). Plates: web, top outer, top inner, bottom outer, bottom inner;
  // shanks: first bolt's head and nut side of top group 2, top group 1,
  // bottom group 2, bottom group 1.
  struct Case {
    const char *what;
    double u_1o, u_1i, u_2o, u_2i;
    int inner, inner_t;
    Px_Lines plates;
    std::array<long, 8> ends;
  } cases[] = {
      // B's top 121, underside 391; top inner 121 + 13; top group 2 ends at
      // 118 + 3 + 13 + 8 = 142, group 1 at 118 + 13 + 2 + 8 = 141; bottom
      // inner's lower edge 391 - 13 - 5, group 1 from 391 - 4 - 13 - 8.
      {"B-side top, A-side inner and bottom outer",
       3,
       -2,
       -4,
       5,
       1,
       8,
       {Rect(210, 161, 610, 351), Rect(210, 110, 610, 118), Rect(210, 134, 610, 142),
        Rect(210, 391, 610, 399), Rect(210, 365, 610, 373)},
       {110, 142, 110, 141, 365, 399, 366, 399}},
      // Mirrored signs: B's top 118, underside 388; top inner 118 + 13 + 2;
      // group 2 ends at 118 + 13 + 2 + 8, group 1 at 118 + 3 + 13 + 8;
      // bottom outer 388 + 4; group 1 from 388 + 4 - 13 - 5 - 8.
      {"mirrored",
       -3,
       2,
       4,
       -5,
       1,
       8,
       {Rect(210, 158, 610, 348), Rect(210, 110, 610, 118), Rect(210, 133, 610, 141),
        Rect(210, 392, 610, 400), Rect(210, 367, 610, 375)},
       {110, 141, 110, 142, 367, 400, 366, 400}},
      // Without inner plates the bolts end at the flange's underside plus
      // the outer packing: 118 + 3 + 13 and 118 + 13; bottom from 391 - 13.
      {"no inner plates",
       3,
       0,
       0,
       0,
       0,
       8,
       {Rect(210, 161, 610, 351), Rect(210, 110, 610, 118), Rect(210, 391, 610, 399)},
       {110, 134, 110, 131, 378, 399, 378, 399}},
      // Inner plates switched on but 0 thick: no inner packing either (the
      // beam end draws none), the same as without.
      {"inner plates of no thickness",
       3,
       5,
       0,
       5,
       1,
       0,
       {Rect(210, 161, 610, 351), Rect(210, 110, 610, 118), Rect(210, 391, 610, 399)},
       {110, 134, 110, 131, 378, 399, 378, 399}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
    g->Cover_Top.Outer_Face_Step = c.u_1o, g->Cover_Top.Inner_Face_Step = c.u_1i;
    g->Cover_Bottom.Outer_Face_Step = c.u_2o, g->Cover_Bottom.Inner_Face_Step = c.u_2i;
    for (Cover_Plate_Set *s : {&g->Cover_Top, &g->Cover_Bottom})
      s->Inner_Plates = c.inner, s->Inner_Plate.t = c.inner_t;
    Draw_At_1(g);
    EXPECT_EQ(Plates(), c.plates);
    const std::vector<Span> s = Shanks();
    ASSERT_EQ(s.size(), 12u);
    for (int group = 0; group < 4; ++group) {
      EXPECT_EQ(s[3 * group][1], c.ends[2 * group] - 4) << group;
      EXPECT_EQ(s[3 * group][3], c.ends[2 * group + 1] + 4) << group;
    }
  }
}

TEST_F(CoverPlateElevationTest, UnequalBeamsPlatesLieOnTheirPackings) {
  // Beam B 290 (flanges 14, z_s 145) right, A 270 (13) left; outer steps
  // -10 at A, inner +9 at B. B's top 118, underside 408; web centre 118 +
  // 145. Top inner plate 118 + 14 + 9 = 141, just under B's inner packing
  // (132 to 141) and under A's flange (128 + 13); bottom outer plate at
  // 408 under B and A's packing (398 to 408), inner plate 408 - 14 - 9 up.
  // Both groups of a flange end alike: the packings even out the beams.
  Joint_Geometry_Block *g = Splice("sketch_coverplate_unequal_165_01.INP");
  Draw_At_1(g);
  EXPECT_EQ(Plates(),
            (Px_Lines{Rect(210, 168, 610, 358), Rect(210, 110, 610, 118), Rect(210, 141, 610, 149),
                      Rect(210, 408, 610, 416), Rect(210, 377, 610, 385)}));
  EXPECT_EQ(In_Colour(UI_Palette.UI_Light_Grey, "pxFill"),
            (Px_Lines{"pxFill 4 410 132 410 141 610 141 610 132",
                      "pxFill 4 410 394 410 385 610 385 610 394",
                      "pxFill 4 410 128 410 118 210 118 210 128",
                      "pxFill 4 410 398 410 408 210 408 210 398"}));
  EXPECT_EQ(Shanks(), Join({Group(580, -1, 110, 149), Group(240, 1, 110, 149),
                            Group(580, -1, 377, 416), Group(240, 1, 377, 416)}));
}

TEST_F(CoverPlateElevationTest, WebPlatesOnlyAndContactPlates) {
  // Without a set its plates and bolts are left out; the contact plate
  // (gap 10: x 405 to 415) stands where a flange has no cover plate.
  struct Case {
    const char *what;
    const char *fixture;
    int top, bottom, contact;
    double gap;
    Px_Lines plates;
    size_t shanks;
  } cases[] = {
      // Web plates only: centre y_T + v_2 145 + v_1 -10.
      {"web plates only",
       "sketch_coverplate_unequal_165_01.INP",
       0,
       0,
       0,
       0,
       {Rect(210, 150, 610, 340)},
       0},
      // No top plate: the contact plate from y_T down max(v_1 + 13, 13);
      // B's underside 380 carries the bottom plates.
      {"top contact",
       "coverplate_165_01.INP",
       0,
       1,
       1,
       10,
       {Rect(210, 150, 610, 340), Rect(405, 110, 415, 123), Rect(210, 380, 610, 388),
        Rect(210, 359, 610, 367)},
       3 + 3},
      // No bottom plate: between the beams' undersides 118 + 270 and their
      // bottom flanges' tops 118 + 257.
      {"bottom contact",
       "coverplate_165_01.INP",
       1,
       0,
       1,
       10,
       {Rect(210, 158, 610, 348), Rect(210, 110, 610, 118), Rect(210, 131, 610, 139),
        Rect(405, 388, 415, 375)},
       3 + 3},
      // Neither flange plate: the top contact plate alone.
      {"no flange plates",
       "coverplate_165_01.INP",
       0,
       0,
       1,
       10,
       {Rect(210, 150, 610, 340), Rect(405, 110, 415, 123)},
       0},
      {"contact thinner than 0.1 mm",
       "coverplate_165_01.INP",
       0,
       0,
       1,
       0.09,
       {Rect(210, 150, 610, 340)},
       0},
      {"contact switched off", "coverplate_165_01.INP", 0, 0, 0, 10, {Rect(210, 150, 610, 340)}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Splice(c.fixture);
    g->Cover_Top.Present = c.top, g->Cover_Bottom.Present = c.bottom;
    g->Contact_Compression = c.contact, g->Beam_Gap = c.gap;
    Draw_At_1(g);
    EXPECT_EQ(Plates(), c.plates);
    EXPECT_EQ(Shanks().size(), c.shanks);
    EXPECT_EQ(Web_Bolts().size(), 18u);
  }
}

TEST_F(CoverPlateElevationTest, AbsentSetsAndOtherJointsDrawNoSplicePlates) {
  Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
  for (Cover_Plate_Set *s : {&g->Cover_Top, &g->Cover_Web, &g->Cover_Bottom}) s->Present = 0;
  Draw_At_1(g);
  EXPECT_TRUE(Plates().empty());
  EXPECT_TRUE(In_Colour(UI_Palette.UI_Mint, "pxFill").empty());
  // A web set of no thickness is absent too.
  g = Splice("coverplate_165_01.INP");
  g->Cover_Web.Outer_Plate.t = 0.001;
  Draw_At_1(g);
  EXPECT_EQ(Plates().size(), 4u);
  EXPECT_TRUE(Web_Bolts().empty());
  // An end-plate joint has no splice plates: its one plate fill is the end
  // plate from x_R 410, px(h_po) = 50 above y_T 110.
  g = Plain_Joint();
  Draw_At_1(g);
  ASSERT_EQ(Plates().size(), 1u);
  EXPECT_EQ(Plates()[0].rfind("pxFill 4 410 60 430 60 ", 0), 0u) << Plates()[0];
}

TEST_F(CoverPlateElevationTest, PatternBoundIsTheSpliceChecks) {
  // A flange half takes fewer than 500 bolts, a web group at most 1999;
  // no negative count; the product formed without overflow.
  struct Case {
    int n_1, n_2, position, taken, drawn;
  } cases[] = {
      {499, 1, COVER_PLATE_TOP_FLANGE, 1, 1},
      {500, 1, COVER_PLATE_TOP_FLANGE, 0, 0},
      {1, 499, COVER_PLATE_BOTTOM_FLANGE, 1, 1},
      {250, 2, COVER_PLATE_BOTTOM_FLANGE, 0, 0},
      {1999, 1, COVER_PLATE_WEB, 1, 1},
      {2000, 1, COVER_PLATE_WEB, 0, 0},
      {1, 1999, COVER_PLATE_WEB, 1, 1},
      {1000, 2, COVER_PLATE_WEB, 0, 0},
      {-1, 3, COVER_PLATE_WEB, 0, 0},
      {3, -1, COVER_PLATE_TOP_FLANGE, 0, 0},
      {-1, -1, COVER_PLATE_TOP_FLANGE, 0, 0},
      {INT_MIN, INT_MIN, COVER_PLATE_WEB, 0, 0},
      {INT_MAX, INT_MAX, COVER_PLATE_WEB, 0, 0},
      {INT_MAX, INT_MAX, COVER_PLATE_TOP_FLANGE, 0, 0},
      {65536, 65536, COVER_PLATE_WEB, 0, 0}, // 2^32 wraps to 0 in 32 bits
      {0, 0, COVER_PLATE_TOP_FLANGE, 1, 1},
      // No bolts across: the check takes the empty pattern, but the
      // drawing does not run n_1 lines of nothing beyond a group's most.
      {INT_MAX, 0, COVER_PLATE_TOP_FLANGE, 1, 0},
      {0, INT_MAX, COVER_PLATE_WEB, 1, 0},
      {COVER_PLATE_MAX_GROUP_BOLTS, 0, COVER_PLATE_WEB, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.n_1) + " x " + std::to_string(c.n_2) + " at " +
                 std::to_string(c.position));
    Cover_Plate_Set set;
    Set_Cover_Plate_Defaults(&set, c.position);
    Cover_Plate_Bolt_Group group = set.Left_Bolts;
    group.n_1 = c.n_1, group.n_2 = c.n_2;
    EXPECT_EQ(Cover_Plate_Pattern_Taken(&group, c.position), c.taken);
    EXPECT_EQ(Cover_Bolts_Drawable(&group, c.position), c.drawn);
  }
  EXPECT_EQ(Cover_Plate_Pattern_Taken(nullptr, COVER_PLATE_WEB), 0);
}

TEST_F(CoverPlateElevationTest, DamagedPatternDrawsNoBoltsOfItsGroup) {
  // Patterns a damaged file may hold: each such group draws no bolts (and
  // the repaint ends), the others keep theirs.
  Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
  g->Cover_Web.Right_Bolts.n_1 = INT_MAX, g->Cover_Web.Right_Bolts.n_2 = INT_MAX;
  g->Cover_Top.Right_Bolts.n_1 = 500, g->Cover_Top.Right_Bolts.n_2 = 1;
  g->Cover_Top.Left_Bolts.n_1 = 499, g->Cover_Top.Left_Bolts.n_2 = 1;
  g->Cover_Bottom.Right_Bolts.n_1 = INT_MAX, g->Cover_Bottom.Right_Bolts.n_2 = 0;
  g->Cover_Bottom.Left_Bolts.n_1 = -3;
  Draw_At_1(g);
  // Web group 1's nine from x 240; 499 top bolts of group 1 from 240 by 60.
  const std::vector<Point> web = Web_Bolts();
  ASSERT_EQ(web.size(), 9u);
  EXPECT_EQ(web.front(), Point(240, 188));
  const std::vector<Span> s = Shanks();
  ASSERT_EQ(s.size(), 499u);
  EXPECT_EQ(s.back(), (Span{240 + 498 * 60 - 8, 106, 240 + 498 * 60 + 8, 143}));
  // The web group of 1999 bolts in one line is drawn whole.
  g->Cover_Web.Left_Bolts.n_1 = 1, g->Cover_Web.Left_Bolts.n_2 = 1999;
  Draw_At_1(g);
  EXPECT_EQ(Web_Bolts().size(), 1999u);
  EXPECT_EQ(Web_Bolts().back(), Point(240, 188 + 1998 * 65));
}

TEST_F(CoverPlateElevationTest, ExampleFittedKeepsHeadsAndNutsInside) {
  // POS5: the cover-plate splice of the examples, 270 beams, M20 (head
  // 12.5, nut 18, washers 4 at both ends), inside the rectangle with and
  // without the face views. Without them (mode 1), fitted into 900 x 600:
  // L_d = 0.75·400 = 300, W = 600: s = 880/600. The heads take 4 + 1.2·12.5 = 19
  // above y_T: y_T = 10 + R(19 s = 27.87) = 38. B's top 38 + R(8 s = 11.73)
  // = 50, the top inner plate under its flange from 50 + R(13 s = 19.07) =
  // 69 to 69 + 12 = 81.
  Read_Fixture("../../../examples/POS5_01.INP", 165);
  Joint_Geometry_Block *g = &model->Geometry;
  for (int mode = 0; mode <= 1; ++mode) {
    SCOPED_TRACE(mode);
    Set_Joint_Drawing_Mode(mode, 2);
    const int height = Draw(0, 0, 900, 600, 0.0, g);
    Expect_Inside_Background(height);
    if (mode == 0) continue;
    EXPECT_DOUBLE_EQ(Joint_Drawing.s, 880.0 / 600.0);
    EXPECT_EQ(Joint_Drawing.side[0].y_T, 38);
    const Px_Lines plates = Plates();
    ASSERT_EQ(plates.size(), 5u);
    EXPECT_EQ(plates[1], Rect(450 - 293, 38, 450 + 293, 50));
    EXPECT_EQ(plates[2], Rect(450 - 293, 69, 450 + 293, 81));
    // Shank radius R(10 s = 14.67) = 15; head top 38 - 6 - (4·18/5 +
    // 2·18/5 = 14 + 7) = 11.
    const std::vector<Span> s = Shanks();
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s[0][2] - s[0][0], 30);
    EXPECT_EQ(s[0][1], 38 - 6);
  }
}

} // namespace
