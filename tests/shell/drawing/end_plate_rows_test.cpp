// Bolt rows of the joint drawing: an upright end plate's rows with numbers
// and backing plates, the horizontal end plate of variant-2 joints with its
// welds and rows, and a tension plate's rows with their chain. Expected
// pixels follow px(L) = Round_To_Int(s·L), which rounds from 4/9 up.
#include <string>

#include "shell/drawing/joint_drawing_state.h"
#include "tests/shell/drawing/joint_screen_test_util.h"

namespace {

int Count_Prefix(const Px_Lines &lines, const std::string &prefix) {
  int n = 0;
  for (const std::string &l : lines) n += l.compare(0, prefix.size(), prefix) == 0;
  return n;
}

// The colour set last before the first call that equals line.
std::string Colour_Before(const Px_Lines &lines, const std::string &line) {
  std::string colour;
  for (const std::string &l : lines) {
    if (l == line) return colour;
    if (l.compare(0, 6, "pxFgc ") == 0) colour = l;
  }
  return "";
}

std::string Label(int x, int y, const std::string &text) {
  return "pxBTxt " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) + " " +
         std::to_string(y) + " \"" + text + "\" " + std::to_string(text.size()) + " 17";
}

// POS1's right side: end plate 15, column flange 16.5, M24 (k 15, washers
// 4 on both sides, d_w 44), e_o 50 below h_po 85, rows 85, 80, 320 apart.
// At s 0.4 the shank runs from x_h + 2 = 148 + 2 to x_n - 2 = 135 - 2,
// x_h = x_R + px(15) = 142 + 6, x_n = x_R - px(16.5) = 142 - 7; rows at
// y_T - px(85) + px(50) = 110 - 34 + 20 = 96, then + 34, + 32, + 128;
// numbers at x_h + 2·px(15) = 148 + 12.
const int Pos1_Rows[4] = {96, 130, 162, 290};

std::string Pos1_Shank(int y) {
  return "pxRect 150 " + std::to_string(y - 5) + " 133 " + std::to_string(y + 5);
}

TEST_F(JointScreenTest, UprightRowsOfTheExampleStandAtTheirPixels) {
  Read_Fixture("../../../examples/POS1_01.INP", 153);
  // The fit of scale 0 gives s 0.4 with x_R 142 and y_T 110 here.
  ASSERT_GT(Draw(0, 0, 290, 500, 0.0, &model->Geometry), 0);
  ASSERT_TRUE(Has_Line("pxRect 135 10 142 382")); // the near flange 142 - px(16.5)
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int y = Pos1_Rows[i];
    EXPECT_TRUE(Has_Line(Pos1_Shank(y)));
    // Head washer against the plate's face, nut washer at the flange's.
    EXPECT_TRUE(Has_Line("pxFill 4 148 " + std::to_string(y - 9) + " 148 " + std::to_string(y + 9) +
                         " 150 " + std::to_string(y + 9) + " 150 " + std::to_string(y - 9)));
    EXPECT_TRUE(Has_Line("pxFill 4 133 " + std::to_string(y - 9) + " 133 " + std::to_string(y + 9) +
                         " 135 " + std::to_string(y + 9) + " 135 " + std::to_string(y - 9)));
    EXPECT_EQ(Colour_Before(lines, Label(160, y, std::to_string(i + 1))),
              Px_Fgc(UI_Palette.UI_Green));
  }
  // No backing plate is drawn without one.
  EXPECT_EQ(Count_Prefix(lines, Px_Fgc(UI_Palette.UI_Light_Grey)), 0);
}

TEST_F(JointScreenTest, UprightRowsNumberNineHoldTwentyAndSkipEmptyRows) {
  Read_Fixture("../../../examples/POS1_01.INP", 153);
  Connection_Side &c = model->Geometry.Side[0];
  // Rows 60 mm apart after the fourth: closer ones leave their numbers no
  // clear place beside the heads, and such crowded numbers are left out.
  for (int i = 3; i < JOINT_MAX_ROWS; ++i) c.Row_Spacing[i] = 60;
  struct Case {
    int rows, bolts, numbers;
  } cases[] = {{1, 1, 1}, {12, 12, 9}, {25, 20, 9}, {-3, 0, 0}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.rows);
    c.Row_Count = k.rows;
    // Scale 0.4 given with x_R 142, y_T 110: the figures of the fit above.
    Draw(132, 100, 900, 700, 0.4, &model->Geometry);
    EXPECT_EQ(Count_Prefix(lines, "pxRect 150 "), k.bolts);
    EXPECT_EQ(Count_Prefix(lines, "pxBTxt 160 "), k.numbers);
    // Rows after the fourth lie px(60) = 24 apart.
    for (int i = 0; i < k.numbers; ++i)
      EXPECT_TRUE(
          Has_Line(Label(160, i < 4 ? Pos1_Rows[i] : 290 + 24 * (i - 3), std::to_string(i + 1))))
          << i;
  }
  // A two-bolt row of a four-bolt layout marked empty has neither bolt nor
  // number; the rows after it keep theirs.
  c.Row_Count = 4;
  c.Bolts_Per_Row = 4;
  for (int i = 0; i < 4; ++i) c.Row_Bolts[i] = 4, c.Row_Kind[i] = ROW_KIND_OUTER;
  c.Row_Bolts[1] = 2, c.Row_Kind[1] = ROW_KIND_NONE;
  Draw(132, 100, 900, 700, 0.4, &model->Geometry);
  EXPECT_FALSE(Has_Line(Pos1_Shank(130)));
  EXPECT_FALSE(Has_Line(Label(160, 130, "2")));
  EXPECT_TRUE(Has_Line(Pos1_Shank(96)));
  EXPECT_TRUE(Has_Line(Label(160, 162, "3")));
  EXPECT_TRUE(Has_Line(Pos1_Shank(290)));
}

TEST_F(JointScreenTest, UprightRowsDrawBackingPlatesBehindTheFlange) {
  Read_Fixture("../../../examples/POS1_01.INP", 153);
  Connection_Side &c = model->Geometry.Side[0];
  c.Filler_Plate_Present = 1;
  c.Filler_Plate.t = 10;
  c.Filler_Plate.l = 80;
  Draw(132, 100, 900, 700, 0.4, &model->Geometry);
  // x_f 135, x_n = 135 - px(10) = 131, half length px(40) = 16; the bolt
  // now ends 4 px further in.
  EXPECT_TRUE(Has_Line("pxFill 4 135 80 135 112 131 112 131 80"));
  EXPECT_TRUE(Has_Line("pxRect 150 91 129 101"));
  EXPECT_EQ(Count(lines, Px_Fgc(UI_Palette.UI_Light_Grey)), 4);
}

// The T-joint of variant 2 at s 0.5, x_R 10, y_T 10: beam 360 (t_fu 12.7)
// on an end plate 25 x 450 projecting 80 beyond both column faces, column
// 290 with flanges 14, welds a 7, rows e_o 40 then 100, 170, 100.
TEST_F(JointScreenTest, HorizontalEndPlateWeldsAndRowsStandAtTheirPixels) {
  Read_Fixture("pages_tjoint_horizontal_154_01.INP", 154);
  ASSERT_GT(Draw(0, 0, 900, 600, 0.5, &model->Geometry), 0);
  // B = (10 + 40, 10 + 180 + px(25) = 203), A 13 above, C and D px(450)
  // = 225 towards the column.
  EXPECT_TRUE(Has_Line("pxFill 4 50 190 50 203 -175 203 -175 190"));
  EXPECT_TRUE(Has_Line("pxTkLn -175 190 50 190 1"));
  // Welds of leg px(7 / cos 45°) = 5 at the far face -135, its flange's
  // inner face -128, the near face 10 and its flange's inner face 3.
  EXPECT_TRUE(Has_Line("pxFill 3 -135 203 -140 203 -135 208"));
  EXPECT_TRUE(Has_Line("pxFill 3 -128 203 -128 208 -123 203"));
  EXPECT_TRUE(Has_Line("pxFill 3 10 203 10 208 15 203"));
  EXPECT_TRUE(Has_Line("pxFill 3 3 203 -2 203 3 208"));
  // The faces' labels 4 px above the lower edge; "oben" right-aligned at
  // -141 less 4 characters of 4.5 px.
  EXPECT_TRUE(Has_Line(Label(-159, 596, "oben")));
  EXPECT_TRUE(Has_Line(Label(16, 596, "unten")));
  // Row 1 at x_R - (145 + 40 - 20) = -155 on the flange's upper face
  // trunc(10 + 180 - px(12.7)) = 184; the shank (r 6) runs from the head
  // washer px(4) above to L = px(37.7) = 19 and the nut washer below.
  const int x[4] = {-155, -105, -20, 30};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::string l = std::to_string(x[i] - 6), r = std::to_string(x[i] + 6);
    EXPECT_TRUE(Has_Line("pxFill 4 " + l + " 182 " + l + " 205 " + r + " 205 " + r + " 182"));
    // Number above head and washer, px(4) + px(15) + 12·Round_To_Int(0.5)
    // = 22 above the face, 3 px more: its digits (the 10 rows from 2 below
    // its place) keep 2 clear rows above the head, px(4) + 6 + 3 = 11 high.
    EXPECT_TRUE(
        Has_Line("pxRTxt " + std::to_string(x[i]) + " 159 \"" + std::to_string(i + 1) + "\" 1 34"));
  }
  EXPECT_EQ(Count_Prefix(lines, "pxRTxt "), 4);
}

// The column's faces under a horizontal end plate, 4 px above the lower
// edge in the small font, blue: "oben" at the far face, "unten" at the near
// face x_R, each 6 px outside the column. The T-joint of variant 2 on the
// right (x_R 10, far face 10 - 145) and the frame corner of variant 2 on
// the left (x_R 210, far face 210 + 145). Right-aligned texts stand 4.5 px
// a character further left, cut toward zero: -141 - 18 and 204 - 22.5.
TEST_F(JointScreenTest, HorizontalEndPlateNamesTheColumnFacesOnBothSides) {
  const struct {
    const char *fixture;
    int x0;
    std::string first, second;
  } cases[] = {
      {"pages_tjoint_horizontal_154_01.INP", 0, Label(-159, 596, "oben"), Label(16, 596, "unten")},
      {"framecorner_left_154_01.INP", 200, Label(181, 596, "unten"), Label(361, 596, "oben")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fixture);
    Read_Fixture(c.fixture, 154);
    ASSERT_GT(Draw(c.x0, 0, c.x0 + 900, 600, 0.5, &model->Geometry), 0);
    Px_Lines labels;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string &l = lines[i];
      if (l.find("\"oben\"") == std::string::npos && l.find("\"unten\"") == std::string::npos)
        continue;
      labels.push_back(l);
      ASSERT_GT(i, 0u);
      EXPECT_EQ(lines[i - 1], "Pop_RFont 4098") << l;
      EXPECT_EQ(Colour_Before(lines, l), Px_Fgc(UI_Palette.UI_Blue)) << l;
    }
    EXPECT_EQ(labels, (Px_Lines{c.first, c.second}));
  }
}

TEST_F(JointScreenTest, HorizontalEndPlateRowsAndWeldLimits) {
  Read_Fixture("pages_tjoint_horizontal_154_01.INP", 154);
  Connection_Side &c = model->Geometry.Side[0];
  for (int i = 0; i < JOINT_MAX_ROWS; ++i) c.Row_Spacing[i] = 20;
  struct Case {
    int rows, bolts, numbers;
  } cases[] = {{0, 1, 1}, {1, 1, 1}, {12, 12, 9}, {40, 20, 9}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.rows);
    c.Row_Count = k.rows;
    Draw(0, 0, 900, 600, 0.5, &model->Geometry);
    EXPECT_EQ(Count_Prefix(lines, "pxRTxt "), k.numbers);
    EXPECT_EQ(Count_Prefix(lines, "pxRTxt -155 159 \"1\""), 1);
    // Each bolt's shank spans y 182 to 205.
    int shanks = 0;
    for (const std::string &l : Px_Calls(lines, {"pxFill"})) {
      const std::vector<long> v = Numbers(l);
      shanks += v.size() == 9 && v[2] == 182 && v[4] == 205 && v[3] == v[1] && v[5] - v[1] == 12;
    }
    EXPECT_EQ(shanks, k.bolts);
  }
  // A far-side throat of the flange's thickness is a full-penetration weld.
  c.Row_Count = 4;
  c.Weld_Flange_Top.a = 14;
  Draw(0, 0, 900, 600, 0.5, &model->Geometry);
  EXPECT_EQ(Count_Prefix(lines, "pxFill 3 -135 "), 0);
  EXPECT_EQ(Count_Prefix(lines, "pxFill 3 -128 "), 0);
  EXPECT_TRUE(Has_Line("pxFill 3 10 203 10 208 15 203"));
  // And a throat of 0 is no weld at all.
  c.Weld_Flange_Top.a = 14;
  c.Weld_Flange_Bottom.a = 0;
  Draw(0, 0, 900, 600, 0.5, &model->Geometry);
  EXPECT_EQ(Count_Prefix(lines, "pxFill 3 10 "), 0);
  EXPECT_EQ(Count_Prefix(lines, "pxFill 3 3 "), 0);
}

// A haunched T-joint welds the haunches' flange ends to the plate at
// y_b = 10 + px(360) + px(25) = 203; L_v 200 (100 px), t_f,v 12.
TEST_F(JointScreenTest, HorizontalEndPlateWeldsTheHaunchEnds) {
  Read_Fixture("pages_tjoint_horizontal_154_01.INP", 154);
  Connection_Side &c = model->Geometry.Side[0];
  c.Haunch_Present = 1;
  c.Haunch_Length = 200;
  c.Haunch_Flange_Thickness = 12;
  c.Haunch_Angle = 30;
  ASSERT_GT(Draw(0, 0, 900, 600, 0.5, &model->Geometry), 0);
  // Leg px(7 / cos 15°) = 4; k = px(12 / sin 30°) = 12; far end at
  // 10 - 145 - 100, near end at 10 + 100.
  EXPECT_TRUE(Has_Line("pxFill 3 -235 203 -231 203 -231 205"));
  EXPECT_TRUE(Has_Line("pxFill 3 -223 203 -219 203 -219 205"));
  EXPECT_TRUE(Has_Line("pxFill 3 110 203 106 203 106 205"));
  EXPECT_TRUE(Has_Line("pxFill 3 98 203 94 203 94 205"));
  // The column-flange welds are not drawn instead.
  EXPECT_FALSE(Has_Line("pxFill 3 -135 203 -140 203 -135 208"));
  EXPECT_FALSE(Has_Line("pxFill 3 10 203 10 208 15 203"));
  // A haunch at 0° has no flange end: t_f,v / sin α_v is left out, and so
  // are the four welds.
  c.Haunch_Angle = 0;
  const int height = Draw(0, 0, 900, 600, 0.5, &model->Geometry);
  ASSERT_GT(height, 0);
  for (const char *apex : {"pxFill 3 -235 ", "pxFill 3 110 ", "pxFill 3 98 "})
    EXPECT_EQ(Count_Prefix(lines, apex), 0) << apex;
  for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn"}))
    for (long n : Numbers(l)) ASSERT_LT(std::labs(n), 100000) << l;
}

// The haunched T-joint of variant 2 at s 0.5, x_R 10, y_T 10: its plate
// (25 x 950) runs h_po + L_v = 80 + 250 beyond each column face (290), and
// the rows (e_o 40, then 100, 170, 100) and the sloped chain count from its
// far end x_R - px(290) - px(330) = -300; the near end is 10 + px(330) = 175.
TEST_F(JointScreenTest, HaunchedTJointRowsAndChainSitOnThePlate) {
  Read_Fixture("tjoint_haunch_webplate_154_01.INP", 154);
  ASSERT_GT(Draw(0, 0, 1400, 800, 0.5, &model->Geometry), 0);
  // The plate under the beam's own depth: y 10 + px(360) = 190 to 203.
  EXPECT_TRUE(Has_Line("pxFill 4 175 190 175 203 -300 203 -300 190"));
  // Row 1 at -300 + px(40) = -280 (shank r 6), row 2 px(100) further on.
  EXPECT_TRUE(Has_Line("pxFill 4 -286 182 -286 205 -274 205 -274 182"));
  EXPECT_TRUE(Has_Line("pxFill 4 -236 182 -236 205 -224 205 -224 182"));
  // Outer line 5 ticks of 10 px below the plate's underside 203: "hpo" from
  // the far end to the far face, "hpu" from the near face to the near end.
  for (int x : {-300, -135, 10, 175})
    EXPECT_TRUE(Has_Line("pxTkLn " + std::to_string(x) + " 243 " + std::to_string(x) + " 263 1"))
        << x;
  // Inner line 2 ticks nearer: "eo" from the far end to row 1, then p1-2.
  for (int x : {-300, -280, -230})
    EXPECT_TRUE(Has_Line("pxTkLn " + std::to_string(x) + " 223 " + std::to_string(x) + " 243 1"))
        << x;
}

// The variant-1 corner's head plate as tension plate on the beam's top
// flange, s 0.5, x_R 10, y_T 10: column 290 (t_o 14), l_z 590, so its end
// lies d = 0.5·(290 - 14 - 590) = -157 px off the reference line, at x 167;
// the plate t_k 20 puts the heads' start at y 0. Rows e_z1 40 (20 px) from
// the end, then 90 (45 px) apart. Numbers px(4) + px(15) + 5 = 15 above;
// the chain 20 + R(0.5·(20 + 12.7) + 2·px(21.5) + px(4)) = 60 px below.
TEST_F(JointScreenTest, LyingTensionPlateRowsStandAtTheirPixels) {
  Read_Fixture("framecorner_strap_154_01.INP", 154);
  ASSERT_GT(Draw(0, 0, 1400, 800, 0.5, &model->Geometry), 0);
  const int rows[3] = {147, 102, 57};
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    const std::string x = std::to_string(rows[j]);
    EXPECT_TRUE(
        Has_Line("pxBTxt " + x + " -15 " + x + " -15 \"" + std::to_string(j + 1) + "\" 1 17"));
    EXPECT_TRUE(Has_Line("pxTkLn " + x + " 50 " + x + " 70 1"));
  }
  // The chain starts with its tick at the plate's end.
  EXPECT_TRUE(Has_Line("pxTkLn 167 50 167 70 1"));
  // "ez,1" is wider than the 20 px between its ticks; above them (60 - 10
  // - 1 - 3 for the comma) it moves right off its middle 145 until it keeps
  // 2 clear columns from the end of bolt 1 beyond the nut (r 6: x 141 to
  // 153); "pz,1-2" fits and keeps its descenders off the line (60 - 4),
  // a space's width clear of "ez,1" (1 px right of its middle).
  EXPECT_TRUE(Has_Line("pxText 156 46 \"ez,1\" 4"));
  EXPECT_TRUE(Has_Line("pxText 107 56 \"pz,1-2\" 6"));
}

// The variant-2 frame corner's head plate (t_k 20) as tension plate with
// ten rows: numbers 1 to 8, one "ez,1" and nine spacings. At s 1 the
// spacings' labels (at 0.5 those beside the end plate's rows find no clear
// place on their 25 px and are left out) all stand.
TEST_F(JointScreenTest, TensionPlateChainNamesItsRows) {
  Read_Fixture("framecorner_headplate_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  g->Tension_Strap = 1;
  g->Strap_Length = 600;
  g->Strap_Edge_E1 = 40;
  g->Strap_Row_Count = 10;
  for (int j = 0; j < JOINT_MAX_STRAP_ROWS; ++j) g->Strap_Row_Spacing[j] = 50;
  ASSERT_GT(Draw(200, 0, 900, 600, 1.0, g), 0);
  int numbers = 0;
  for (int j = 1; j <= 10; ++j)
    for (const std::string &l : lines)
      numbers += l.find(" \"" + std::to_string(j) + "\" ") != std::string::npos &&
                 l.compare(0, 6, "pxBTxt") == 0;
  EXPECT_EQ(numbers, 8);
  EXPECT_EQ(Count(lines, Px_Fgc(UI_Palette.UI_Brown)), 8);
  int ez = 0, pz = 0;
  for (const std::string &l : lines) {
    ez += l.find("\"ez,1\"") != std::string::npos;
    pz += l.find("\"pz,") != std::string::npos;
  }
  EXPECT_EQ(ez, 1);
  EXPECT_EQ(pz, 9);
  for (int j = 1; j < 10; ++j) {
    const std::string t = "\"pz," + std::to_string(j) + "-" + std::to_string(j + 1) + "\"";
    int found = 0;
    for (const std::string &l : lines) found += l.find(t) != std::string::npos;
    EXPECT_EQ(found, 1) << t;
  }
  // Held to the twenty rows the record holds.
  g->Strap_Row_Count = 33;
  Draw(200, 0, 900, 600, 1.0, g);
  int last = 0, beyond = 0;
  for (const std::string &l : lines) {
    last += l.find("\"pz,19-20\"") != std::string::npos;
    beyond += l.find("\"pz,20-21\"") != std::string::npos;
  }
  EXPECT_EQ(last, 1);
  EXPECT_EQ(beyond, 0);
  // Without the switch, or with no rows, nothing of it is drawn.
  for (int variant : {0, 1}) {
    g->Strap_Row_Count = variant ? 0 : 10;
    g->Tension_Strap = variant;
    Draw(200, 0, 900, 600, 1.0, g);
    for (const std::string &l : lines) EXPECT_EQ(l.find("\"ez,1\""), std::string::npos);
  }
}
} // namespace

// framecorner_154_01 as a variant-2 corner at s 0.5, x_R 10, y_T 10: the
// haunch L_v 1000 makes the plate (25 thick) 20 + 290 + 20 + 1000 = 1330
// long, as the data check derives it. The extra length lies under the
// haunch beyond the near face: B = 10 + px(1020) = 520 on the section's
// underside y 10 + px(536.33) + px(25) = 291; the far end px(1330) = 665
// back at -145, h_po px(20) = 10 beyond the far face -135, where the far
// welds stand; row 1 keeps e_o 70 from that end: -145 + px(70) = -110.
TEST_F(JointScreenTest, HaunchedCornerPlateRunsOnUnderTheHaunch) {
  Read_Fixture("framecorner_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  g->Variant = VARIANT_HORIZONTAL;
  Connection_Side &c = g->Side[0];
  ASSERT_TRUE(c.Haunch_Present);
  ASSERT_DOUBLE_EQ(c.Haunch_Length, 1000);
  c.End_Plate.l = 1330;
  c.Weld_Flange_Top.a = 7;
  ASSERT_GT(Draw(0, 0, 1400, 800, 0.5, g), 0);
  EXPECT_TRUE(Has_Line("pxFill 4 520 278 520 291 -145 291 -145 278"));
  EXPECT_TRUE(Has_Line("pxTkLn -145 278 520 278 1"));
  EXPECT_EQ(Count_Prefix(lines, "pxFill 3 -135 291 "), 1);
  EXPECT_EQ(Count_Prefix(lines, "pxFill 3 10 291 "), 1);
  EXPECT_EQ(Count_Prefix(lines, "pxRTxt -110 "), 1);
}

// The left side of pages_left_153_01 at s 0.5, x_R 10, y_T 10: the column
// flange t_o 16 to the right, x_f = x_n = 10 + px(16) = 18, the plate's
// outer face x_h = 10 - px(20) = 0. M20 (r 5, washers t 4 = 2 px, radius 9):
// the nut washer 18..20 inside the column, the head washer -2..0 outside
// the plate, the shank between. Rows at 10 - px(80) + px(40) = -10, then
// px(90) = 45 and px(160) = 80 lower; numbers right-aligned at
// x_h - 2·px(12.5) = -12 less 6.5 px, truncated: -18.
TEST_F(JointScreenTest, LeftUprightRowsStandAtTheirPixels) {
  Read_Fixture("pages_left_153_01.INP", 153);
  ASSERT_GT(Draw(0, 0, 1400, 1000, 0.5, &model->Geometry), 0);
  ASSERT_EQ(Joint_Drawing.side[1].x_R, 10);
  const int rows[3] = {-10, 35, 115};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const int y = rows[i];
    const std::string t = std::to_string(y - 9), b = std::to_string(y + 9);
    EXPECT_TRUE(Has_Line("pxRect 20 " + std::to_string(y - 5) + " -2 " + std::to_string(y + 5)));
    EXPECT_TRUE(Has_Line("pxFill 4 -2 " + t + " -2 " + b + " 0 " + b + " 0 " + t));
    EXPECT_TRUE(Has_Line("pxFill 4 18 " + t + " 18 " + b + " 20 " + b + " 20 " + t));
    EXPECT_EQ(Colour_Before(lines, Label(-18, y, std::to_string(i + 1))),
              Px_Fgc(UI_Palette.UI_Green));
  }
  EXPECT_EQ(Count_Prefix(lines, "pxBTxt "), 3);
  // Beside a right side (twosided_153_01, x_R -140 for the left, flanges
  // 19, plate 20, k 15) the left numbers stand at -150 - 16 - 6.5 -> -172,
  // the right ones at 10 + px(20) + 2·px(15) = 36.
  Read_Fixture("twosided_153_01.INP", 153);
  ASSERT_GT(Draw(0, 0, 1400, 1000, 0.5, &model->Geometry), 0);
  ASSERT_EQ(Joint_Drawing.side[1].x_R, -140);
  // Rows 10 - px(90) + px(45) = -12, then px(100), px(90), px(190) apart.
  const int both[4] = {-12, 38, 83, 178};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Has_Line(Label(-172, both[i], std::to_string(i + 1)))) << i;
    EXPECT_TRUE(Has_Line(Label(36, both[i], std::to_string(i + 1)))) << i;
  }
}

// sketch_diagonal_corner_154_01 with an end plate (20 thick, h_po 20) at
// s 0.5, x_R 10, y_T 10, plane at 45°: the plates' upper end P0 = (10 -
// px(270) - px(20 cos 45°), 10 + px(270) - px(270 tan 45°) - px(20 sin
// 45°)) = (-132, 3), the beam-side plate's corner P1 = P0 + (px(14.14),
// -px(14.14)) = (-125, -4). Row 1 lies e_o 70 down the plane from P1,
// (R(24.75), R(24.75)) = (25, 25): (-100, 21); row 2 R(60.1) = 60 further
// on each way. The numbers at P + (R(1.41) + R(4.42) + 20·R(0.35),
// -R(1.41) + R(4.42) - 20·R(0.35)) = P + (5, 3).
TEST_F(JointScreenTest, DiagonalCornerRowsRunDownThePlaneFromThePlateCorner) {
  Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
  Connection_Side &c = model->Geometry.Side[0];
  c.Connection_Kind = CONNECTION_END_PLATE;
  c.End_Plate.t = 20;
  c.End_Plate.l = 400;
  c.End_Plate_Overhang_Top = 20;
  ASSERT_GT(Draw(0, 0, 1400, 1000, 0.5, &model->Geometry), 0);
  EXPECT_TRUE(Has_Line("pxTkLn -132 3 -125 -4 1"));
  EXPECT_TRUE(Has_Line("pxRTxt -95 24 \"1\" 1 18"));
  EXPECT_TRUE(Has_Line("pxRTxt -35 84 \"2\" 1 18"));
  EXPECT_EQ(Count_Prefix(lines, "pxRTxt "), 2);
  EXPECT_EQ(Colour_Before(lines, "pxRTxt -95 24 \"1\" 1 18"), Px_Fgc(UI_Palette.UI_Green));
}
