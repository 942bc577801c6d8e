// A cover-plate splice in scenex's face view, from the px calls: the plate
// packages with their fillers around the left beam's section, the bolts
// through them (none for a pattern the splice check does not take), and the
// captions and plans below the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "shell/drawing/face_view.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "widgets/uipalette.h"

namespace {

using Span = std::array<long, 4>;

// The fill of Draw_Screen_Rectangle(x1, y1, x2, y2).
std::string Rect(int x1, int y1, int x2, int y2) {
  const std::string a = std::to_string(x1), b = std::to_string(y1), c = std::to_string(x2),
                    d = std::to_string(y2);
  return "pxFill 4 " + a + " " + b + " " + a + " " + d + " " + c + " " + d + " " + c + " " + b;
}

// Splices at 1 px/mm in (400, 100, 1100, 800), mode 0. coverplate_165_01:
// two HE 280 A (270 deep, web 8, flanges 13, z_s 135), gap 10; flange sets
// with an outer plate 8 x 260 and inner plates 8 x 100, web plates 8 x 190;
// M16 (shank radius 8, two washers 4); flange groups one bolt across at
// e_2 50, web groups three at e_2 30, p_2 65. The face view's width is the
// flange's 280: x_C = 410 + 140 = 550, y_F = 110 (the top plate's top).
class CoverPlateFaceViewTest : public JointScreenTest {
protected:
  Joint_Geometry_Block *Splice(const char *name) {
    Read_Fixture(name, 165);
    Set_Joint_Drawing_Mode(0, 2);
    return &model->Geometry;
  }
  // The whole drawing, then the face-view block alone on the state it left.
  void Draw_Face_View(Joint_Geometry_Block *g) {
    Draw(400, 100, 1100, 800, 1.0, g);
    lines = Record_Px([] { Draw_Cover_Plate_Face_View(); });
  }
  Px_Lines In_Colour(int colour, const char *call) const { return Calls_In(lines, colour, call); }
  Px_Lines Plates() const { return In_Colour(UI_Palette.UI_Grey_Blue, "pxFill"); }
  Px_Lines Fillers() const { return In_Colour(UI_Palette.UI_Light_Grey, "pxFill"); }
  // The bolts' shanks (x1, y1, x2, y2), washers included.
  std::vector<Span> Shanks() const { return Bolt_Shanks(lines); }
  // The box around the section's fill (left, top, right, bottom).
  Span Section_Box() const {
    Span box = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (const std::string &l : In_Colour(UI_Palette.UI_Light_Blue, "pxFill")) {
      const std::vector<long> n = Numbers(l);
      for (size_t i = 1; i + 1 < n.size(); i += 2) {
        box[0] = std::min(box[0], n[i]), box[1] = std::min(box[1], n[i + 1]);
        box[2] = std::max(box[2], n[i]), box[3] = std::max(box[3], n[i + 1]);
      }
    }
    return box;
  }
  // Index of the first recorded call that starts with the text.
  size_t First(const std::string &start) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].compare(0, start.size(), start) == 0) return i;
    return lines.size();
  }
};

// A vertical flange bolt at x from the head side y1 to the nut side y2.
Span Vertical(long x, long y1, long y2) {
  return {x - 8, y1 - 4, x + 8, y2 + 4};
}
// A web bolt at y through both web plates, from x1 on the right to x2.
Span Across(long x1, long x2, long y) {
  return {x1 + 4, y - 8, x2 - 4, y + 8};
}

TEST_F(CoverPlateFaceViewTest, EqualBeamsPackagesSectionAndBolts) {
  Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
  Draw_Face_View(g);
  ASSERT_EQ(Face_View.x_C, 550);
  ASSERT_EQ(Face_View.y_F, 110);
  // Top plate 550 ± 130 from 110 down 8; the left beam's top 118, its
  // flange's underside 131 with the inner plates (100 wide from the outer
  // plate's edges inwards) below; bottom edge 118 + 270 = 388 with the
  // outer plate under it and the inner plates on 388 - 13; web plates on
  // the web's faces 550 ± 4, centre 118 + 135, 190 high.
  EXPECT_EQ(Plates(),
            (Px_Lines{Rect(420, 110, 680, 118), Rect(420, 131, 520, 139), Rect(580, 131, 680, 139),
                      Rect(420, 388, 680, 396), Rect(420, 367, 520, 375), Rect(580, 367, 680, 375),
                      Rect(538, 158, 546, 348), Rect(554, 158, 562, 348)}));
  EXPECT_TRUE(Fillers().empty());
  EXPECT_EQ(Section_Box(), (Span{410, 118, 690, 388}));
  // One bolt per half at e_2 50 from the plate's edges (550 ± 80): top ones
  // from 110 to the inner plate's underside 139, bottom ones from the inner
  // plate's top 367 to 396; web bolts from 562 to 538 at 158 + 30, + 65.
  EXPECT_EQ(Shanks(), (std::vector<Span>{Vertical(630, 110, 139), Vertical(470, 110, 139),
                                         Vertical(630, 367, 396), Vertical(470, 367, 396),
                                         Across(562, 538, 188), Across(562, 538, 253),
                                         Across(562, 538, 318)}));
  // The section covers the plates' common edges; the bolts lie over it.
  const size_t section = First(Px_Fgc(UI_Palette.UI_Light_Blue));
  EXPECT_GT(section, First(Rect(554, 158, 562, 348)));
  EXPECT_LT(section, First(Px_Fgc(UI_Palette.UI_Mint)));
}

TEST_F(CoverPlateFaceViewTest, UnequalBeamsFillersWhereTheStepIsPositive) {
  // Left beam HE 300 A (290, web 8.5, flanges 14, z_s 145) against the
  // HE 280 A: outer steps -10 (the packing lies at the other beam: none
  // here, the left beam right under the outer plates), inner steps +9 and
  // the web step -0.25 (none). Width 300: x_C 560.
  Joint_Geometry_Block *g = Splice("sketch_coverplate_unequal_165_01.INP");
  Draw_Face_View(g);
  ASSERT_EQ(Face_View.x_C, 560);
  // Top: beam from 118, flange underside 132, inner fillers 9 to 141 and
  // the inner plates below. Bottom: beam edge 118 + 290 = 408 with the
  // outer plate right under it (not 10 higher, into the flange), inner
  // fillers 408 - 14 - 9 up to 394, plates over them. Web plates on 560 ±
  // 4 (px 4.25), centre 118 + 145.
  EXPECT_EQ(Fillers(), (Px_Lines{Rect(430, 132, 530, 141), Rect(590, 132, 690, 141),
                                 Rect(430, 385, 530, 394), Rect(590, 385, 690, 394)}));
  EXPECT_EQ(Plates(),
            (Px_Lines{Rect(430, 110, 690, 118), Rect(430, 141, 530, 149), Rect(590, 141, 690, 149),
                      Rect(430, 408, 690, 416), Rect(430, 377, 530, 385), Rect(590, 377, 690, 385),
                      Rect(548, 168, 556, 358), Rect(564, 168, 572, 358)}));
  EXPECT_EQ(Section_Box(), (Span{410, 118, 710, 408}));
  const std::vector<Span> s = Shanks();
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s[0], Vertical(640, 110, 149));
  EXPECT_EQ(s[2], Vertical(640, 377, 416));
  EXPECT_EQ(s[4], Across(572, 548, 198));
}

TEST_F(CoverPlateFaceViewTest, WithoutTopPlatesTheBeamLiesItsStepLower) {
  // Beams not centred: the left beam's axis 20 lower, so its top edge o_L =
  // 20 below the view's top line; web plates on the system line (offset
  // 10), their centre c_W = 135 + 10 - 20 below that edge.
  Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
  g->Beam_Centred = 0;
  g->Splice_Top_Offset = 20;
  g->Cover_Top.Present = 0;
  Draw_Face_View(g);
  ASSERT_EQ(Face_View.y_F, 110);
  EXPECT_EQ(Section_Box(), (Span{410, 130, 690, 400}));
  EXPECT_EQ(Plates(),
            (Px_Lines{Rect(420, 400, 680, 408), Rect(420, 379, 520, 387), Rect(580, 379, 680, 387),
                      Rect(538, 160, 546, 350), Rect(554, 160, 562, 350)}));
  const std::vector<Span> s = Shanks();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0], Vertical(630, 379, 408));
  EXPECT_EQ(s[2], Across(562, 538, 190));
}

TEST_F(CoverPlateFaceViewTest, FlatBarLeftBeamIsCentred) {
  // A flat bar 20 x 200 is drawn from its left face: moved half its
  // thickness left it stands on x_C.
  Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
  Profile_Record &p = g->Side[1].Beam;
  Init_Profile_Record(&p);
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.type = PROFILE_TYPE_FLAT;
  p.h = 200;
  p.t_w = 20;
  p.z_s = 100;
  Draw_Face_View(g);
  ASSERT_EQ(Face_View.x_C, 550);
  EXPECT_EQ(Section_Box(), (Span{540, 118, 560, 318}));
}

TEST_F(CoverPlateFaceViewTest, BoltPatternsAcrossThePlate) {
  // The top set's right group and the web's right group; a pattern the
  // splice check does not take (a flange half of 500 bolts or more, a web
  // group of more than 1999, a negative count) draws no bolts, nor does a
  // group without rows; the huge counts of a damaged file end at once.
  struct Case {
    const char *what;
    int n_1, n_2;
    double p_2;
    std::vector<long> x; // top bolts' x in drawing order
  } flange[] = {
      {"one across: e_2 from each edge", 3, 1, 0, {630, 470}},
      {"two across: the next pair p_2 inwards", 3, 2, 60, {630, 470, 570, 530}},
      {"odd spacing: inner bolts coincide", 3, 2, 80, {630, 470, 550, 550}},
      {"half of 3 x 166", 3, 166, 1, {}},
      {"half of 3 x 167 beyond the check", 3, 167, 1, {}},
      {"n_2 INT_MAX", 1, INT_MAX, 60, {}},
      {"no rows, n_2 INT_MAX", 0, INT_MAX, 60, {}},
      {"negative", -1, 2, 60, {}},
  };
  for (const Case &c : flange) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
    Cover_Plate_Bolt_Group &b = g->Cover_Top.Right_Bolts;
    b.n_1 = c.n_1, b.n_2 = c.n_2, b.p2 = c.p_2;
    Draw_Face_View(g);
    std::vector<long> x;
    for (const Span &s : Shanks())
      if (s[1] == 106) x.push_back(s[0] + 8);
    if (c.n_2 == 166)
      EXPECT_EQ(x.size(), 332u);
    else
      EXPECT_EQ(x, c.x);
  }
  struct Web_Case {
    const char *what;
    int n_1, n_2;
    size_t bolts;
  } web[] = {
      {"3 x 3", 3, 3, 3},
      {"1 x 1999", 1, 1999, 1999},
      {"1 x 2000 beyond the check", 1, 2000, 0},
      {"n_2 INT_MAX", 1, INT_MAX, 0},
      {"no bolts across", 3, 0, 0},
  };
  for (const Web_Case &c : web) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
    Cover_Plate_Bolt_Group &b = g->Cover_Web.Right_Bolts;
    b.n_1 = c.n_1, b.n_2 = c.n_2;
    Draw_Face_View(g);
    size_t n = 0;
    for (const Span &s : Shanks()) n += s[0] == 566;
    EXPECT_EQ(n, c.bolts);
  }
}

// The captions below y1 = 800 at x0 + 10 = 410, and the plans centred on the
// splice line x_R 410: a plan's outer plate 400 long (210 to 610) and as
// high as the set is wide.
TEST_F(CoverPlateFaceViewTest, CaptionsAndPlansBelowTheDrawing) {
  auto Text = [](int x, int y, const std::string &t) {
    return "pxBTxt " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) + " " +
           std::to_string(y) + " \"" + t + "\"";
  };
  auto Plan = [](int top, int bottom) {
    return "pxFill 4 210 " + std::to_string(top) + " 610 " + std::to_string(top) + " 610 " +
           std::to_string(bottom) + " 210 " + std::to_string(bottom);
  };
  struct Case {
    const char *what;
    int top, bottom;     // sets present
    double bottom_width; // the bottom outer plate's width
    std::vector<std::string> texts, plans;
  } cases[] = {
      {"equal sets: one caption line, one plan",
       1,
       1,
       260,
       {Text(410, 820, "Obergurtlasche"), Text(490, 820, "= Untergurtlasche")},
       {Plan(830, 1090)}},
      {"bottom set only", 0, 1, 260, {Text(410, 820, "Untergurtlasche")}, {Plan(830, 1090)}},
      {"top set only", 1, 0, 260, {Text(410, 820, "Obergurtlasche")}, {Plan(830, 1090)}},
      // The bottom caption 10 below the top plan's lower edge 1090 + 10.
      {"different sets: both in turn",
       1,
       1,
       240,
       {Text(410, 820, "Obergurtlasche"), Text(410, 1110, "Untergurtlasche")},
       {Plan(830, 1090), Plan(1120, 1360)}},
      {"no flange sets", 0, 0, 260, {}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
    g->Cover_Top.Present = c.top;
    g->Cover_Bottom.Present = c.bottom;
    g->Cover_Bottom.Outer_Plate.b = c.bottom_width;
    Draw(400, 100, 1100, 800, 1.0, g);
    std::vector<std::string> texts, plans;
    const Px_Lines fills = Fills_In(lines, UI_Palette.UI_Grey_Blue);
    for (const std::string &l : lines)
      if (l.compare(0, 7, "pxBTxt ") == 0 && Numbers(l.substr(0, l.find('"')))[1] > 800)
        texts.push_back(l.substr(0, l.rfind('"') + 1));
    for (const std::string &l : fills)
      if (l.compare(0, 13, "pxFill 4 210 ") == 0 && Numbers(l)[2] > 800) plans.push_back(l);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(plans, c.plans);
  }
}

} // namespace
