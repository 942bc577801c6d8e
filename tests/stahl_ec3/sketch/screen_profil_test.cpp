// The profile cross-section on screen: the px calls it makes for rolled and
// welded sections, fitted into a box or at a scale, turned, with tube and
// angle specials, and the stiffener and web plates of an I shape; a headless
// frame of a few sections compared with its reference image.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/test_util.h"
#include "material/plate.h"
#include "platform/orvantwin/frame_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/screen_profil.h"
#include "tests/stahl_ec3/common/profile_fixture.h"
#include "widgets/uipalette.h"

namespace {

using Lines = std::vector<std::string>;
using Points = std::vector<std::pair<int, int>>;

const int Fill = 7, Line = 3;

Lines Record(Profile_Screen_Params *params, int mode = 0) {
  Zek_Px_Record_Start();
  Draw_Screen_Profile_Section(params, mode);
  Zek_Px_Record_Stop();
  return Zek_Px_Recorded();
}

bool Starts(const std::string &line, const char *head) {
  return line.compare(0, strlen(head), head) == 0 &&
         (line.size() == strlen(head) || line[strlen(head)] == ' ');
}

Lines Only(const Lines &lines, const char *head) {
  Lines out;
  for (const std::string &l : lines)
    if (Starts(l, head)) out.push_back(l);
  return out;
}

// The corners of a "pxFill n x0 y0 ..." line.
Points Fill_Points(const std::string &line) {
  std::istringstream in(line);
  std::string name;
  int n = 0;
  in >> name >> n;
  Points p;
  for (int i = 0; i < n; ++i) {
    int x = 0, y = 0;
    in >> x >> y;
    p.emplace_back(x, y);
  }
  return p;
}

Points Repeat(int x, int y, int times) {
  return Points(times, std::make_pair(x, y));
}

Points Join(std::initializer_list<Points> parts) {
  Points out;
  for (const Points &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

bool Has(const Lines &lines, const std::string &line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A section's parameters: drawn from a reference point at scale 1, filled
// and outlined 1 wide.
Profile_Screen_Params At_Scale(Profile_Record *profile, int x, int y, double scale = 1.0) {
  Profile_Screen_Params p;
  Clear_Profile_Screen_Params(&p);
  p.profile = profile;
  p.x = x;
  p.y = y;
  p.scale = scale;
  p.fill_color = Fill;
  p.line_color = Line;
  p.line_width = 1;
  return p;
}

Profile_Record Rolled_I(double h, double t_w, double b, double t_f, double r) {
  Profile_Record p = Parametric_Profile(PROFILE_TYPE_I, h, t_w, b, t_f, b, t_f);
  p.rolled = 1;
  p.r_o = p.r_u = r;
  p.r_2o = p.r_2u = 0.0;
  return p;
}

Profile_Record Welded(int type, double h, double t_w, double b, double t_f, double a) {
  Profile_Record p = Parametric_Profile(type, h, t_w, b, t_f, b, t_f);
  p.rolled = 0;
  p.r_o = p.r_u = p.r_2o = p.r_2u = 0.0;
  p.a_o = p.a_u = a;
  return p;
}

// The IPE-like I of h 200, t_w 5.6, b 100, t_f 8.5, r 12 from (200, 50):
// the left half down the flange tip, the roots, the bottom tip; then the
// right half mirrored about x = 200.
Points IPE_Outline(void) {
  Points left = Join({{{150, 50}},
                      Repeat(150, 59, 5),
                      {{185, 59}, {190, 60}, {194, 62}, {196, 66}, {197, 71}},
                      {{197, 229}, {196, 234}, {194, 238}, {190, 240}, {185, 241}},
                      Repeat(150, 241, 5),
                      {{150, 250}}});
  Points all = left;
  for (auto it = left.rbegin(); it != left.rend(); ++it)
    all.emplace_back(400 - it->first, it->second);
  return all;
}

class Screen_Profile_Test : public ::testing::Test {
protected:
  void SetUp() override { Init_UI_Palette(); }
  void TearDown() override { Zek_Px_Record_Stop(); }
};

TEST_F(Screen_Profile_Test, ClearSetsColoursToNone) {
  Profile_Screen_Params p;
  memset(&p, 0x5A, sizeof(p));
  EXPECT_EQ(Clear_Profile_Screen_Params(&p), &p);
  EXPECT_EQ(p.fill_color, -1);
  EXPECT_EQ(p.line_color, -1);
  EXPECT_EQ(p.background_color, -1);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.scale, 0.0);
  EXPECT_EQ(p.profile, nullptr);
  EXPECT_EQ(p.web_plate, nullptr);
  EXPECT_EQ(p.angle_deg, 0.0);
  EXPECT_EQ(Clear_Profile_Screen_Params(nullptr), nullptr);
}

TEST_F(Screen_Profile_Test, NothingIsDrawnForMissingOrUnusableProfiles) {
  Profile_Record none = Rolled_I(200, 5.6, 100, 8.5, 12);
  none.type = PROFILE_TYPE_NONE;
  Profile_Record above = Rolled_I(200, 5.6, 100, 8.5, 12);
  above.type = 18;
  Profile_Record rejected = Rolled_I(-200, 5.6, 100, 8.5, 12);
  Profile_Record tiny = Rolled_I(0.5, 0.1, 0.5, 0.1, 0);
  struct Case {
    const char *name;
    Profile_Record *profile;
    double scale;
  } cases[] = {{"null", nullptr, 1.0},        {"type 0", &none, 1.0},
               {"type 18", &above, 1.0},      {"rejected", &rejected, 1.0},
               {"type 0 fitted", &none, 0.0}, {"under 1 mm fitted", &tiny, 0.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Profile_Screen_Params p = At_Scale(c.profile, 10, 10, c.scale);
    p.x2 = 210;
    p.y2 = 310;
    for (const std::string &l : Record(&p)) EXPECT_TRUE(Starts(l, "pxFgc")) << l;
  }
  Draw_Screen_Profile_Section(nullptr, 0);

  // A box narrower than its two margins of 10 leaves no room: no negative
  // scale, no background.
  Profile_Record ipe = Rolled_I(200, 5.6, 100, 8.5, 12);
  Profile_Screen_Params small = At_Scale(&ipe, 10, 10, 0.0);
  small.x2 = 25;
  small.y2 = 300;
  for (const std::string &l : Record(&small)) EXPECT_TRUE(Starts(l, "pxFgc")) << l;
}

TEST_F(Screen_Profile_Test, RolledIAtScaleIsOneFillAnd44Edges) {
  Profile_Record ipe = Rolled_I(200, 5.6, 100, 8.5, 12);
  Profile_Screen_Params p = At_Scale(&ipe, 200, 50);
  pxFgc(11);
  const Lines lines = Record(&p);
  const Points outline = IPE_Outline();
  ASSERT_EQ(outline.size(), 44u);
  const Lines fills = Only(lines, "pxFill");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(Fill_Points(fills[0]), outline);
  const Lines edges = Only(lines, "pxTkLn");
  ASSERT_EQ(edges.size(), 44u);
  for (size_t i = 0; i < 44; ++i) {
    const auto &a = outline[i], &b = outline[(i + 1) % 44];
    EXPECT_EQ(edges[i], "pxTkLn " + std::to_string(a.first) + " " + std::to_string(a.second) + " " +
                            std::to_string(b.first) + " " + std::to_string(b.second) + " 1");
  }
  // Nothing else: only colour changes besides, and the colour found is back.
  for (const std::string &l : lines)
    EXPECT_TRUE(Starts(l, "pxFgc") || Starts(l, "pxFill") || Starts(l, "pxTkLn")) << l;
  EXPECT_EQ(lines.back(), "pxFgc 11");
  EXPECT_TRUE(Has(lines, "pxFgc " + std::to_string(Fill)));
  EXPECT_TRUE(Has(lines, "pxFgc " + std::to_string(Line)));
}

TEST_F(Screen_Profile_Test, RolledIFittedIntoABox) {
  Profile_Record ipe = Rolled_I(200, 5.6, 100, 8.5, 12);
  Profile_Screen_Params p = At_Scale(&ipe, 10, 10, 0.0);
  p.x2 = 210;
  p.y2 = 310;
  const Lines lines = Record(&p);
  // Scale min(180 / 100, 280 / 200) = 1.4: the box shrinks to 20 + 140 wide.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "pxFgc " + std::to_string(GetZekColor(-21)));
  EXPECT_EQ(lines[1], "pxRect 10 10 170 310");
  const Lines fills = Only(lines, "pxFill");
  ASSERT_EQ(fills.size(), 1u);
  const Points outline = Fill_Points(fills[0]);
  ASSERT_EQ(outline.size(), 44u);
  EXPECT_EQ(outline.front(), std::make_pair(20, 20));
  // 8.5 mm flange at 1.4 px/mm: 11.9 rounds to 12.
  EXPECT_EQ(outline[1], std::make_pair(20, 32));
  EXPECT_EQ(outline.back(), std::make_pair(160, 20));

  // A box wider than high fits the height; the bottom edge moves up instead.
  p.x2 = 610;
  p.y2 = 310;
  const Lines wide = Record(&p);
  EXPECT_EQ(wide[1], "pxRect 10 10 170 310");
  p.x2 = 210;
  p.y2 = 910;
  const Lines tall = Record(&p);
  // Scale 1.8 across: bottom at 10 + 20 + 360.
  EXPECT_EQ(tall[1], "pxRect 10 10 210 390");
}

TEST_F(Screen_Profile_Test, WeldedIKeepsSharpCornersWithWelds) {
  Profile_Record welded = Welded(PROFILE_TYPE_I, 200, 6, 100, 10, 4);
  Profile_Screen_Params p = At_Scale(&welded, 200, 50);
  const Lines lines = Record(&p);
  const Lines fills = Only(lines, "pxFill");
  ASSERT_GE(fills.size(), 5u);
  const Points outline = Fill_Points(fills[0]);
  ASSERT_EQ(outline.size(), 44u);
  // Weld leg 4·√2 = 5.66 -> 6 px beside the web face at x = 197.
  const Points corner = Join({{{191, 60}}, Repeat(197, 60, 3), {{197, 66}}});
  EXPECT_EQ(Points(outline.begin() + 6, outline.begin() + 11), corner);
  EXPECT_TRUE(Has(lines, "pxTkLn 191 60 209 60 1")) << "root line at the top flange";
  EXPECT_TRUE(Has(lines, "pxTkLn 191 240 209 240 1")) << "root line at the bottom flange";
  EXPECT_TRUE(Has(fills, "pxFill 3 197 60 191 60 197 66"));
  EXPECT_TRUE(Has(fills, "pxFill 3 203 60 203 66 209 60"));
  EXPECT_TRUE(Has(fills, "pxFill 3 197 240 197 234 191 240"));
  EXPECT_TRUE(Has(fills, "pxFill 3 203 240 209 240 203 234"));

  // A full-penetration top weld: no root line and no triangles there.
  welded.weld_kind_o = 1;
  const Lines full = Record(&p);
  const Points sharp = Fill_Points(Only(full, "pxFill")[0]);
  EXPECT_EQ(Points(sharp.begin() + 6, sharp.begin() + 11), Repeat(197, 60, 5));
  EXPECT_FALSE(Has(full, "pxTkLn 191 60 209 60 1"));
  EXPECT_EQ(Only(full, "pxFill").size(), 3u);
}

TEST_F(Screen_Profile_Test, ThickOutlineIsDrawnMovedOutAndInPlace) {
  Profile_Record ipe = Rolled_I(200, 5.6, 100, 8.5, 12);
  Profile_Screen_Params p = At_Scale(&ipe, 200, 50);
  p.line_width = 3;
  const Lines lines = Record(&p);
  const Lines edges = Only(lines, "pxTkLn");
  ASSERT_EQ(edges.size(), 88u);
  for (const std::string &e : edges) EXPECT_EQ(e.substr(e.size() - 2), " 1") << e;
  // The top-left corner (150, 50) moved out by 3 both ways; the last
  // moved edge closes at it from the top-right corner (253, 47).
  EXPECT_EQ(edges[0].compare(0, 17, "pxTkLn 147 47 147"), 0) << edges[0];
  EXPECT_EQ(edges[43], "pxTkLn 253 47 147 47 1");
  EXPECT_EQ(edges[44], "pxTkLn 150 50 150 59 1");
  // Moved edges in the line colour, the unmoved ones in black after them.
  const auto line_colour = std::find(lines.begin(), lines.end(), "pxFgc " + std::to_string(Line));
  const auto black =
      std::find(lines.begin(), lines.end(), "pxFgc " + std::to_string(UI_Palette.UI_Black));
  const auto first_edge = std::find(lines.begin(), lines.end(), edges[0]);
  const auto in_place = std::find(lines.begin(), lines.end(), edges[44]);
  EXPECT_LT(line_colour, first_edge);
  EXPECT_LT(first_edge, black);
  EXPECT_LT(black, in_place);
}

TEST_F(Screen_Profile_Test, TubeIsARingOrThreePolygons) {
  Profile_Record tube = Parametric_Profile(PROFILE_TYPE_TUBE, 114.3, 6.3, 0, 0, 0, 0);
  Profile_Screen_Params p = At_Scale(&tube, 200, 50);
  p.angle_deg = 30; // tubes are not turned
  Lines fills = Only(Record(&p), "pxFill");
  ASSERT_EQ(fills.size(), 1u);
  const Points ring = Fill_Points(fills[0]);
  ASSERT_EQ(ring.size(), 66u);
  // Radii R(57.15) = 57 and 57 - R(6.3) = 51 about (200, 107).
  EXPECT_EQ(ring[0], std::make_pair(257, 107));
  EXPECT_EQ(ring[8], std::make_pair(200, 164));
  EXPECT_EQ(ring[32], std::make_pair(257, 107));
  EXPECT_EQ(ring[33], std::make_pair(251, 107));
  EXPECT_EQ(ring[65], std::make_pair(251, 107));

  p.line_width = 3;
  const Lines lines = Record(&p);
  fills = Only(lines, "pxFill");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(Fill_Points(fills[0]).size(), 32u);
  EXPECT_EQ(Fill_Points(fills[0])[0], std::make_pair(258, 107));
  EXPECT_EQ(Fill_Points(fills[1])[0], std::make_pair(251, 107));
  // The void in the environment colour, outlined in black.
  const auto void_fill = std::find(lines.begin(), lines.end(), fills[1]);
  EXPECT_EQ(*(void_fill - 1), "pxFgc " + std::to_string(UI_Palette.UI_Env_Color));
  EXPECT_TRUE(Has(lines, "pxTkLn 257 107 255 118 1")) << "radius 57 outlined 1 wide";
}

TEST_F(Screen_Profile_Test, AngleLegNumbers) {
  Profile_Record angle = Parametric_Profile(PROFILE_TYPE_ANGLE, 120, 10, 80, 6, 0, 0);
  angle.rolled = 1;
  angle.r_o = 13;
  angle.r_2o = angle.r_2u = 6.5;
  Profile_Screen_Params p = At_Scale(&angle, 10, 10, 0.0);
  p.x2 = 210;
  p.y2 = 210;
  const Lines lines = Record(&p, 1);
  // Scale 180 / 120 = 1.5 across; the heel at (20, 20 + 120).
  EXPECT_TRUE(Has(lines, "pxRect 10 10 210 150"));
  const Points outline = Fill_Points(Only(lines, "pxFill")[0]);
  ASSERT_EQ(outline.size(), 18u);
  EXPECT_EQ(outline[0], std::make_pair(20, 140));
  EXPECT_EQ(outline[1], std::make_pair(200, 140));
  EXPECT_EQ(outline[17], std::make_pair(20, 20));
  const Lines numbers = Only(lines, "pxCrcl");
  const Lines texts = Only(lines, "pxBTxt");
  ASSERT_EQ(numbers.size(), 2u);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(numbers[0], "pxCrcl 24 62 6");
  EXPECT_EQ(texts[0], "pxBTxt 18 56 30 68 \"2\" 1 192");
  EXPECT_EQ(numbers[1], "pxCrcl 105 132 6");
  EXPECT_EQ(texts[1], "pxBTxt 99 126 111 138 \"1\" 1 192");
  EXPECT_TRUE(Has(lines, "pxFgc " + std::to_string(UI_Palette.UI_Black)));
  // Without mode 1 no numbers.
  EXPECT_TRUE(Only(Record(&p, 0), "pxCrcl").empty());

  // Flipped the second leg points down from the heel at the box's corner.
  p.flip = 1;
  const Points down = Fill_Points(Only(Record(&p), "pxFill")[0]);
  EXPECT_EQ(down[0], std::make_pair(20, 20));
  EXPECT_EQ(down[17], std::make_pair(20, 140));
}

TEST_F(Screen_Profile_Test, SectionTurnedBy30Degrees) {
  Profile_Record ipe = Rolled_I(200, 5.6, 100, 8.5, 12);
  Profile_Screen_Params p = At_Scale(&ipe, 200, 50);
  p.angle_deg = 30;
  const Points outline = Fill_Points(Only(Record(&p), "pxFill")[0]);
  ASSERT_EQ(outline.size(), 44u);
  // (150, 50): 200 - 50 cos 30° = 156.7 and 50 + 50 sin 30° = 75.
  EXPECT_EQ(outline.front(), std::make_pair(157, 75));
  // (250, 50): 243.3 and 25.
  EXPECT_EQ(outline.back(), std::make_pair(243, 25));
}

TEST_F(Screen_Profile_Test, WeldedChannelCornerTriangles) {
  Profile_Record channel = Welded(PROFILE_TYPE_U, 200, 8, 80, 10, 4);
  Profile_Screen_Params p = At_Scale(&channel, 200, 50);
  const Lines fills = Only(Record(&p), "pxFill");
  ASSERT_EQ(fills.size(), 3u);
  const Points outline = Fill_Points(fills[0]);
  ASSERT_EQ(outline.size(), 24u);
  EXPECT_EQ(outline[0], std::make_pair(200, -50));
  EXPECT_EQ(outline[1], std::make_pair(280, -50));
  EXPECT_EQ(outline[23], std::make_pair(200, 150));
  EXPECT_TRUE(Has(fills, "pxFill 3 208 140 200 150 200 140"));
  EXPECT_TRUE(Has(fills, "pxFill 3 208 -40 200 -50 200 -40"));

  // Without an outline no colour -1 (an environment colour) reaches the
  // library; the triangles are outlined in their own grey.
  p.line_color = -1;
  const Lines plain = Record(&p);
  EXPECT_FALSE(Has(plain, "pxFgc -1"));
  EXPECT_EQ(Only(plain, "pxTkLn").size(), 6u);
  for (size_t i = 0; i + 1 < plain.size(); ++i) {
    if (plain[i] == "pxFill 3 208 140 200 150 200 140") {
      EXPECT_EQ(plain[i + 1], "pxFgc " + std::to_string(UI_Palette.UI_Dark_Grey));
    }
  }
}

TEST_F(Screen_Profile_Test, OtherShapesHaveTheirPointCounts) {
  Profile_Record flat = Parametric_Profile(PROFILE_TYPE_FLAT, 100, 10, 0, 0, 0, 0);
  Profile_Record t = Welded(PROFILE_TYPE_T, 100, 8, 120, 10, 4);
  Profile_Record z = Parametric_Profile(PROFILE_TYPE_Z, 160, 8, 120, 10, 120, 10);
  z.rolled = 1;
  z.r_o = 8;
  z.r_2o = 4;
  Profile_Record rhs = Parametric_Profile(PROFILE_TYPE_RHS, 200, 8, 100, 8, 100, 8);
  rhs.rolled = 1;
  rhs.r_o = 16;
  rhs.r_2o = 8;
  Profile_Record box = Welded(PROFILE_TYPE_BOX, 400, 10, 200, 20, 5);
  box.b_fu = 200;
  box.t_fu = 20;
  box.overhang_o = box.overhang_u = 30;
  Profile_Record trough = Welded(PROFILE_TYPE_TRAPEZOID, 100, 6, 200, 8, 0);
  trough.b_fu = 300;
  struct Case {
    const char *name;
    Profile_Record *profile;
    size_t points;
    size_t fills;
  } cases[] = {{"flat", &flat, 4, 1},
               {"welded T and its two welds", &t, 24, 3},
               {"rolled Z", &z, 24, 1},
               {"RHS with its void in one fill", &rhs, 42, 1},
               {"box girder, void and four welds", &box, 12, 6},
               {"trapezoid", &trough, 8, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Profile_Screen_Params p = At_Scale(c.profile, 300, 50);
    const Lines fills = Only(Record(&p), "pxFill");
    ASSERT_EQ(fills.size(), c.fills);
    EXPECT_EQ(Fill_Points(fills[0]).size(), c.points);
  }
  {
    // Flat t x h from its top-left corner.
    Profile_Screen_Params p = At_Scale(&flat, 300, 50);
    EXPECT_EQ(Only(Record(&p), "pxFill")[0], "pxFill 4 300 50 300 150 310 150 310 50");
  }
  {
    // The box's void between the webs' inner faces under the top flange.
    Profile_Screen_Params p = At_Scale(&box, 300, 50);
    const Lines fills = Only(Record(&p), "pxFill");
    EXPECT_EQ(fills[0].compare(0, 28, "pxFill 12 170 50 170 70 200 "), 0) << fills[0];
    EXPECT_EQ(fills[1], "pxFill 4 210 70 210 430 390 430 390 70");
  }
  {
    // The T flipped: flange at the bottom, its welds mirrored.
    Profile_Screen_Params p = At_Scale(&t, 300, 150);
    p.flip = 1;
    const Lines fills = Only(Record(&p), "pxFill");
    const Points outline = Fill_Points(fills[0]);
    EXPECT_EQ(outline[0], std::make_pair(240, 150));
    EXPECT_EQ(outline[11], std::make_pair(296, 50));
    // Apex at the web's left face on the flange (y 140), legs 6 up and left.
    EXPECT_EQ(fills[1], "pxFill 3 296 140 296 134 290 140");
    EXPECT_EQ(fills[2], "pxFill 3 304 140 310 140 304 134");
  }
}

TEST_F(Screen_Profile_Test, AxesCentroidAndShearCentre) {
  Profile_Record ipe = Rolled_I(200, 5.6, 100, 8.5, 12);
  Profile_Screen_Params p = At_Scale(&ipe, 200, 50);
  p.show_axes = 1;
  const Lines lines = Record(&p);
  // Centroid at mid-height of the web; arrows of 0.2 · 200 = 40 px.
  EXPECT_TRUE(Has(lines, "pxFgc " + std::to_string(UI_Palette.UI_Green)));
  EXPECT_TRUE(Has(lines, "pxTkLn 160 150 200 150 2")) << "y axis";
  EXPECT_TRUE(Has(lines, "pxTkLn 200 190 200 150 2")) << "z axis";
  EXPECT_TRUE(Has(lines, "pxText 204 150 \"S\" 1"));
  EXPECT_TRUE(Only(lines, "pxMask").empty()) << "no shear centre apart from the centroid";

  // A T's shear centre lies in the flange, above the centroid.
  Profile_Record t = Welded(PROFILE_TYPE_T, 100, 8, 120, 10, 4);
  p = At_Scale(&t, 300, 50);
  p.show_axes = 1;
  const Lines t_lines = Record(&p);
  ASSERT_EQ(Only(t_lines, "pxMask").size(), 1u);
  const Lines texts = Only(t_lines, "pxText");
  ASSERT_EQ(texts.size(), 4u); // the axis labels, "S" and "M"
  EXPECT_EQ(texts[3].compare(0, 11, "pxText 304 "), 0) << texts[3];
  EXPECT_NE(texts[3].find("\"M\""), std::string::npos);
}

// ---- Stiffener and web plates ----------------------------------------------

// The rolled H of h 200, t_w 9, b 200, t_f 15, r 18 from (200, 50): web faces
// x 195 and 205, flange faces y 65 and 235, clear straight web depth 134.
class Screen_Web_Parts_Test : public Screen_Profile_Test {
protected:
  void SetUp() override {
    Screen_Profile_Test::SetUp();
    h_ = Parametric_Profile(PROFILE_TYPE_H, 200, 9, 200, 15, 200, 15);
    h_.rolled = 1;
    h_.r_o = h_.r_u = 18;
    h_.r_2o = h_.r_2u = 0;
    Init_Plate_Record(&plate_);
    p_ = At_Scale(&h_, 200, 50);
  }
  void Stiffener(double t, double b, double l) {
    plate_.t = t;
    plate_.b = b;
    plate_.l = l;
    p_.stiffener_flag = 1;
    p_.stiffener = &plate_;
  }
  void Web_Plate(int count, double t, double b, double a) {
    plate_.t = t;
    plate_.b = b;
    plate_.l = 300;
    p_.web_plate_count = count;
    p_.web_plate = &plate_;
    p_.web_plate_weld = a;
  }
  // The fills after the section's own outline.
  Lines Parts(void) {
    Lines fills = Only(Record(&p_), "pxFill");
    if (!fills.empty()) fills.erase(fills.begin());
    return fills;
  }
  Profile_Record h_;
  Plate_Record plate_;
  Profile_Screen_Params p_;
};

TEST_F(Screen_Web_Parts_Test, StiffenerWithCopesOnBothSides) {
  Stiffener(10, 0, 0);
  const Lines lines = Record(&p_);
  const Lines parts = Only(lines, "pxFill");
  ASSERT_EQ(parts.size(), 3u);
  // Copes of 1.5 · 18 = 27 about the corners at the web.
  const Points left = {{99, 65},   {168, 65},  {170, 75},  {176, 84},  {185, 90},  {195, 92},
                       {195, 208}, {185, 210}, {176, 216}, {170, 225}, {168, 235}, {99, 235}};
  Points right;
  for (const auto &q : left) right.emplace_back(400 - q.first, q.second);
  EXPECT_EQ(Fill_Points(parts[1]), left);
  EXPECT_EQ(Fill_Points(parts[2]), right);
  EXPECT_EQ(right[0], std::make_pair(301, 65));
  // Pale grey whatever the section's fill, edges 1 wide in dark grey.
  const auto at = std::find(lines.begin(), lines.end(), parts[1]);
  EXPECT_EQ(*(at - 1), "pxFgc " + std::to_string(UI_Palette.UI_Pale_Grey));
  EXPECT_EQ(*(at + 1), "pxFgc " + std::to_string(UI_Palette.UI_Dark_Grey));
  EXPECT_EQ(*(at + 2), "pxTkLn 99 65 168 65 1");

  // A thickness below 0.1 or no flag draws no stiffener.
  plate_.t = 0.05;
  EXPECT_EQ(Parts().size(), 0u);
  plate_.t = 10;
  p_.stiffener_flag = 0;
  EXPECT_EQ(Parts().size(), 0u);
}

TEST_F(Screen_Web_Parts_Test, StiffenerWithoutCopesFollowsTheRoots) {
  Stiffener(10, 0, 0);
  p_.stiffener_cope = -1;
  const Lines parts = Parts();
  ASSERT_EQ(parts.size(), 2u);
  const Points left = Fill_Points(parts[0]), right = Fill_Points(parts[1]);
  const Points root = {{177, 65}, {184, 66}, {190, 70}, {194, 76}, {195, 83}};
  EXPECT_EQ(Points(left.begin() + 1, left.begin() + 6), root);
  EXPECT_EQ(right[1], std::make_pair(223, 65));
  EXPECT_EQ(right[5], std::make_pair(205, 83));
  EXPECT_EQ(left[6], std::make_pair(195, 217));
  EXPECT_EQ(left[10], std::make_pair(177, 235));
}

TEST_F(Screen_Web_Parts_Test, ShortStiffenerStandsOrHangs) {
  Stiffener(10, 50, 120);
  Lines parts = Parts();
  ASSERT_EQ(parts.size(), 2u);
  Points left = Fill_Points(parts[0]);
  EXPECT_EQ(left[0], std::make_pair(145, 115));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(left[k].second, 115) << k;
  EXPECT_EQ(left[11], std::make_pair(145, 235));
  p_.stiffener_at_top = 1;
  left = Fill_Points(Parts()[0]);
  EXPECT_EQ(left[0], std::make_pair(145, 65));
  for (int k = 6; k < 12; ++k) EXPECT_EQ(left[k].second, 185) << k;
}

TEST_F(Screen_Web_Parts_Test, WebPlateAndItsWelds) {
  struct Case {
    const char *name;
    int count;
    double t, b, a;
    Lines fills;
  } cases[] = {
      {"plate without welds", 1, 10, 0, 0, {"pxFill 4 195 83 195 217 185 217 185 83"}},
      {"fillet welds of throat 4 at the web",
       1,
       10,
       0,
       4,
       {"pxFill 4 195 83 195 217 185 217 185 83", "pxFill 3 195 83 195 77 189 83",
        "pxFill 3 195 217 189 217 195 223"}},
      {"welds as thick as the plate",
       1,
       10,
       0,
       12,
       {"pxFill 4 195 83 195 217 185 217 185 83", "pxFill 3 195 83 185 83 195 93",
        "pxFill 3 195 217 195 207 185 217"}},
      {"thickness 0 takes the web's", 1, 0, 0, 0, {"pxFill 4 195 83 195 217 186 217 186 83"}},
      {"set off by 2 px, welds opening by 0.555 rad",
       1,
       10,
       150,
       4,
       {"pxFill 4 193 75 193 225 183 225 183 75", "pxFill 3 193 75 189 75 190 73",
        "pxFill 3 193 225 189 225 190 227"}},
      {"both faces, the right one mirrored",
       2,
       10,
       0,
       4,
       {"pxFill 4 195 83 195 217 185 217 185 83", "pxFill 4 205 83 205 217 215 217 215 83",
        "pxFill 3 195 83 195 77 189 83", "pxFill 3 195 217 189 217 195 223",
        "pxFill 3 205 83 205 77 211 83", "pxFill 3 205 217 211 217 205 223"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Web_Plate(c.count, c.t, c.b, c.a);
    EXPECT_EQ(Parts(), c.fills);
  }
  // A count with no plate counts as none.
  Web_Plate(2, 10, 0, 4);
  p_.web_plate = nullptr;
  EXPECT_TRUE(Parts().empty());
}

TEST_F(Screen_Web_Parts_Test, WebPlateBeyondTheRootRadiusStandsOffByTheRadius) {
  // 180 high against 134 clear: 23 mm into each root of radius 18.
  Web_Plate(1, 10, 180, 4);
  const Lines parts = Parts();
  // Set off by R = 18 from x 195; higher than the clear 170 between the
  // flanges, so the welds of leg 4·√2 sit at the plate's outer corners.
  const Lines expected = {"pxFill 4 177 60 177 240 167 240 167 60", "pxFill 3 167 60 161 60 167 66",
                          "pxFill 3 167 240 167 234 161 240"};
  EXPECT_EQ(parts, expected);
  // Turned, every corner is still a number.
  p_.angle_deg = 30;
  for (const std::string &l : Only(Record(&p_), "pxFill"))
    EXPECT_EQ(l.find("-2147483648"), std::string::npos) << l;
}

TEST_F(Screen_Web_Parts_Test, WeldedHCopesAndChamfers) {
  h_.rolled = 0;
  h_.r_o = h_.r_u = 0;
  h_.a_o = h_.a_u = 5;
  Stiffener(10, 0, 0);
  // Cope 0 takes 1.5 · 5√2 = 10.6 -> 11 px; the four flange welds come first.
  Points left = Fill_Points(Parts()[4]);
  EXPECT_EQ(left[1], std::make_pair(184, 65));
  EXPECT_EQ(left[5], std::make_pair(195, 76));
  p_.stiffener_cope = -1;
  left = Fill_Points(Parts()[4]);
  const Points chamfer = Join({Repeat(188, 65, 4), {{195, 72}}});
  EXPECT_EQ(Points(left.begin() + 1, left.begin() + 6), chamfer);
}

TEST_F(Screen_Web_Parts_Test, PartsTurnWithTheSection) {
  Web_Plate(1, 10, 0, 0);
  p_.angle_deg = 90;
  // A quarter turn about (200, 50): (x, y) -> (200 + y - 50, 50 - x + 200).
  EXPECT_EQ(Parts(), Lines{"pxFill 4 233 55 367 55 367 65 233 65"});
  // Web parts belong to I shapes only.
  Profile_Record t = Welded(PROFILE_TYPE_T, 100, 8, 120, 10, 4);
  p_.profile = &t;
  p_.angle_deg = 0;
  EXPECT_EQ(Parts().size(), 2u) << "only the T's two welds";
}

// ---- A frame of screen sections ---------------------------------------------

using Frame_Test = Headless_Frame_Test<480, 320>;

struct Surface_Free {
  void operator()(cairo_surface_t *s) const { cairo_surface_destroy(s); }
};
using Surface_Ptr = std::unique_ptr<cairo_surface_t, Surface_Free>;

// Same size, and at most 3 % of the pixels differ at all and 0.2 % much.
void Expect_Similar_Png(const std::string &actual, const std::string &golden) {
  Surface_Ptr a(cairo_image_surface_create_from_png(actual.c_str()));
  Surface_Ptr b(cairo_image_surface_create_from_png(golden.c_str()));
  ASSERT_EQ(cairo_surface_status(a.get()), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_surface_status(b.get()), CAIRO_STATUS_SUCCESS) << "reference image " << golden;
  const int w = cairo_image_surface_get_width(a.get()), h = cairo_image_surface_get_height(a.get());
  ASSERT_EQ(w, cairo_image_surface_get_width(b.get()));
  ASSERT_EQ(h, cairo_image_surface_get_height(b.get()));
  long differ = 0, far = 0;
  for (int y = 0; y < h; ++y) {
    const unsigned char *ra =
        cairo_image_surface_get_data(a.get()) + y * cairo_image_surface_get_stride(a.get());
    const unsigned char *rb =
        cairo_image_surface_get_data(b.get()) + y * cairo_image_surface_get_stride(b.get());
    for (int x = 0; x < w; ++x) {
      int d = 0;
      for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(ra[4 * x + k] - rb[4 * x + k]));
      if (d > 0) ++differ;
      if (d > 48) ++far;
    }
  }
  const long pixels = static_cast<long>(w) * h;
  EXPECT_LE(differ, pixels * 3 / 100) << differ << " of " << pixels << " pixels differ";
  EXPECT_LE(far, pixels * 2 / 1000) << far << " of " << pixels << " pixels differ much";
}

TEST_F(Frame_Test, ScreenSectionsLookLikeTheReferenceImage) {
  Init_UI_Palette();
  pxSBop(ZEK_BOP_COPY);
  pxSLn(ZEK_LINE_SOLID);
  pxSFA(0);
  Init_RFont();
  pxView(0, 0, 479, 319);
  pxFgc(UI_Palette.UI_White);
  pxRect(0, 0, 479, 319);
  const int fill = UI_Palette.UI_Light_Blue, line = UI_Palette.UI_Blue;

  // A rolled H with stiffener and web plates on both faces, fitted.
  Profile_Record h = Parametric_Profile(PROFILE_TYPE_H, 200, 9, 200, 15, 200, 15);
  h.rolled = 1;
  h.r_o = h.r_u = 18;
  Plate_Record stiffener, web;
  Init_Plate_Record(&stiffener);
  Init_Plate_Record(&web);
  stiffener.t = 10;
  web.t = 10;
  web.b = 150;
  Profile_Screen_Params p = At_Scale(&h, 5, 5, 0.0);
  p.x2 = 165;
  p.y2 = 165;
  p.fill_color = fill;
  p.line_color = line;
  p.stiffener_flag = 1;
  p.stiffener = &stiffener;
  p.web_plate_count = 2;
  p.web_plate = &web;
  p.web_plate_weld = 4;
  Draw_Screen_Profile_Section(&p, 0);

  // A welded I turned by 30 degrees with a thick outline.
  Profile_Record welded = Welded(PROFILE_TYPE_I, 200, 6, 100, 10, 4);
  p = At_Scale(&welded, 255, 45, 0.5);
  p.fill_color = fill;
  p.line_color = line;
  p.line_width = 3;
  p.angle_deg = 30;
  Draw_Screen_Profile_Section(&p, 0);

  // A thick tube with its void.
  Profile_Record tube = Parametric_Profile(PROFILE_TYPE_TUBE, 114.3, 12.5, 0, 0, 0, 0);
  p = At_Scale(&tube, 400, 40);
  p.fill_color = fill;
  p.line_color = line;
  p.line_width = 3;
  p.background_color = UI_Palette.UI_White;
  Draw_Screen_Profile_Section(&p, 0);

  // An angle with its leg numbers and a welded channel.
  Profile_Record angle = Parametric_Profile(PROFILE_TYPE_ANGLE, 120, 10, 80, 10, 0, 0);
  angle.rolled = 1;
  angle.r_o = 12;
  angle.r_2o = angle.r_2u = 6;
  p = At_Scale(&angle, 170, 170, 0.0);
  p.x2 = 330;
  p.y2 = 315;
  p.fill_color = fill;
  p.line_color = line;
  Draw_Screen_Profile_Section(&p, 1);
  Profile_Record channel = Welded(PROFILE_TYPE_U, 200, 8, 80, 10, 4);
  p = At_Scale(&channel, 380, 240, 0.6);
  p.fill_color = fill;
  p.line_color = line;
  Draw_Screen_Profile_Section(&p, 0);

  Temp_Dir dir;
  const std::string png = dir.file("sections.png");
  ASSERT_EQ(1, Zek_Frame_Write_PNG(png.c_str()));
  const std::string golden =
      std::string(TRELIX_GOLDEN_DIR) + "/stahl_ec3/sketch/screen_profiles.png";
  const char *update = getenv("TRELIX_UPDATE_GOLDEN");
  if (update && strcmp(update, "1") == 0) {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    ASSERT_TRUE(Write_File_Bytes(golden, Read_File_Bytes(png)));
    return;
  }
  Expect_Similar_Png(png, golden);
}

} // namespace
