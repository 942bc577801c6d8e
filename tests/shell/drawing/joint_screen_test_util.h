// The joint drawing's test fixture: a fixture joint read through the
// program's own functions, the drawing run with the px recording on, and
// helpers that read the recorded calls.
#ifndef TESTS_SHELL_DRAWING_JOINT_SCREEN_TEST_UTIL_H
#define TESTS_SHELL_DRAWING_JOINT_SCREEN_TEST_UTIL_H

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

// The 270/300 joint at 1 px/mm in (400, 100, 1000, 800): x_R 410, y_T 110;
// stiffeners 10 mm thick, flange to flange (244 mm from x 397 to 153), welds
// a 5 (leg 7), upper one 5 mm below the beam's top edge, d_st 290.
inline Joint_Geometry_Block *Stiffened(Joint_Geometry_Block *g) {
  Column_Part &c = g->Column;
  c.Web_Plate_Count = 0;
  c.Transverse_Stiffeners = 1;
  c.Transverse_Stiffener.t = 10;
  c.Transverse_Stiffener.l = 0;
  c.Stiffener_Weld_Flange = 5;
  c.Upper_Stiffener_Line = 5;
  c.Stiffener_Distance = 290;
  c.Stiffeners_Full_Depth = 0;
  c.Stiffener_Distance_Top = c.Stiffener_Distance_Bottom = 0;
  for (Connection_Side &s : g->Side) s.Connection_Stiffeners = 0;
  return g;
}

// How often a recorded call stands in the lines.
inline int Count(const Px_Lines &lines, const std::string &line) {
  int n = 0;
  for (const std::string &l : lines) n += l == line;
  return n;
}

// The numbers of a recorded call after its name.
inline std::vector<long> Numbers(const std::string &line) {
  std::istringstream in(line);
  std::string word;
  std::vector<long> n;
  in >> word;
  while (in >> word) n.push_back(std::stol(word));
  return n;
}

// The calls of one kind (a prefix such as "pxFill" or "pxFill 16") drawn
// in a colour: those after its pxFgc, in drawing order.
inline Px_Lines Calls_In(const Px_Lines &lines, int colour, const std::string &call) {
  Px_Lines out;
  const std::string fgc = Px_Fgc(colour);
  std::string current;
  for (const std::string &l : lines) {
    if (l.compare(0, 6, "pxFgc ") == 0) current = l;
    if (l.compare(0, call.size(), call) == 0 && current == fgc) out.push_back(l);
  }
  return out;
}

// The fills drawn in a colour.
inline Px_Lines Fills_In(const Px_Lines &lines, int colour) {
  return Calls_In(lines, colour, "pxFill");
}

// The bolts' shanks seen along the shank (x1, y1, x2, y2: the mint
// rectangles, washers included).
inline std::vector<std::array<long, 4>> Bolt_Shanks(const Px_Lines &lines) {
  std::vector<std::array<long, 4>> s;
  for (const std::string &l : Calls_In(lines, UI_Palette.UI_Mint, "pxRect")) {
    const std::vector<long> n = Numbers(l);
    s.push_back({n[0], n[1], n[2], n[3]});
  }
  return s;
}

class JointScreenTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Init_RFont();
    Set_Joint_Drawing_Mode(1, 2);
    // The bracket load data outlive a drawing: every test starts without.
    for (int k = 0; k < 2; ++k) Set_Joint_Drawing_Side(k, 0, 0, nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    Zek_Px_Record_Stop();
    JointTest::TearDown();
  }
  // The end-plate fixture as the 270/300/20/50 joint: column 270 deep
  // (flanges 13), beam 300 deep, end plate 20 thick projecting 50 above and
  // below, right side only, the column running on.
  Joint_Geometry_Block *Plain_Joint() {
    Read_Fixture("endplate_153_01.INP");
    Joint_Geometry_Block *g = &model->Geometry;
    g->Configuration = JOINT_BEAM_TO_COLUMN;
    g->Sides = SIDES_RIGHT;
    g->Reserved_Geometry_Word = 0;
    Set_I_Profile(&g->Column.Profile, 270, 280, 8, 13, 24);
    for (Connection_Side &c : g->Side) {
      Set_I_Profile(&c.Beam, 300, 150, 7.1, 10.7, 15);
      Copy_Profile_Record(&c.Beam, &c.Connection_Section);
      c.Connection_Kind = CONNECTION_END_PLATE;
      c.End_Plate.t = 20;
      c.End_Plate_Overhang_Top = c.End_Plate_Overhang_Bottom = 50;
      c.Edge_E1_Column = 0;
      c.Haunch_Present = 0;
      c.Beam_Inclined = 0;
      c.Beam_Angle = 0;
      c.Rib = 0;
      c.Axis_Angle = 0;
    }
    return g;
  }
  int Draw(int x0, int y0, int x1, int y1, double scale, Joint_Geometry_Block *g) {
    int result = -1;
    lines = Record_Px([&] { result = Draw_Joint_Screen(x0, y0, x1, y1, scale, g); });
    return result;
  }
  // Every coordinate of the recorded fills, lines and rectangles lies inside
  // the background rectangle, whose height is the result. The plans of a
  // cover-plate splice's face view lie wholly below it.
  void Expect_Inside_Background(int height) const {
    const Px_Lines rect = Px_Calls(lines, {"pxRect"});
    ASSERT_FALSE(rect.empty());
    const std::vector<long> box = Numbers(rect[0]);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_EQ(box[3] - box[1], height);
    const bool plans = Joint_Drawing_Mode == 0 && Joint_Drawing.cover_splice;
    for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn", "pxRect"})) {
      std::vector<long> v = Numbers(l);
      size_t first = 0, count = v.size();
      if (l.compare(0, 6, "pxFill") == 0) first = 1;
      if (l.compare(0, 6, "pxTkLn") == 0) count = 4;
      bool below = plans;
      for (size_t i = first + 1; i < count; i += 2) below = below && v[i] > box[3];
      if (below) continue;
      for (size_t i = first; i + 1 < count; i += 2) {
        EXPECT_GE(v[i], box[0]) << l;
        EXPECT_LE(v[i], box[2]) << l;
        EXPECT_GE(v[i + 1], box[1]) << l;
        EXPECT_LE(v[i + 1], box[3]) << l;
      }
    }
  }
  bool Has_Line(const std::string &line) const {
    for (const std::string &l : lines)
      if (l == line) return true;
    return false;
  }
  Px_Lines lines;
};

#endif
