// The null-safe geometry initialiser and the reset of the derived plate
// dimensions on a two-sided fixture joint.
#include <gtest/gtest.h>

#include <cstring>

#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// Fills a two-sided fixture joint with recognisable nonzero dimensions, runs the initialiser or
// the reset on it, and checks which values survive. SetUp reads the fixture first, because some
// flange sizes are set relative to those it supplies. Values marked as not derived act as
// sentinels that the reset must leave alone. Tests that reset repeatedly refill the shared model
// before each pass, since a reset destroys the values the next pass looks for.
class JointUpkeepTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Read_Fixture("twosided_153_01.INP");
    Fill_Values();
  }
  void Fill_Values() {
    Joint_Geometry_Block &g = model->Geometry;
    // Derived dimensions as a data check leaves them, and a parametric
    // column with unequal flanges.
    Column_Part &c = g.Column;
    c.Web_Plate.b = 250;
    c.Web_Plate.l = 400;
    c.Transverse_Stiffener.b = 90;
    c.Transverse_Stiffener.l = 260;
    c.Stiffener_Cut_Out = 20;
    c.Diagonal_Stiffener.l = 333; // not derived: stays
    c.Profile.profile_class = 0;
    c.Profile.type = 4;
    // The offset is taken from the upper flange, so refilling after a reset gives the same 40 mm
    // difference again instead of adding to it.
    c.Profile.b_fu = c.Profile.b_fo + 40;
    c.Profile.t_fu = c.Profile.t_fo + 4;
    for (Connection_Side &s : g.Side) Fill_Side(&s);
  }
  static void Fill_Side(Connection_Side *s) {
    s->Web_Plate.b = 180;
    s->Web_Plate.l = 300;
    s->Transverse_Stiffener.b = 70;
    s->Transverse_Stiffener.l = 200;
    s->Stiffener_Cut_Out = 15;
    s->Stiffener_Distance = 120;
    s->Diagonal_Angle = 35;
    s->Splice_Plate.l = 444; // not derived: stays
    s->Beam.profile_class = 0;
    s->Beam.type = 4;
    s->Beam.b_fu = s->Beam.b_fo + 20;
  }
  // Whether the side's derived values were cleared (web-plate width apart).
  static bool Side_Cleared(const Connection_Side &s) {
    // Runs on every call, so the splice plate must keep 444 whether or not the side was due for
    // clearing; a failure here is recorded but does not alter the returned value.
    EXPECT_DOUBLE_EQ(s.Splice_Plate.l, 444.0);
    return s.Web_Plate.l == 0 && s.Transverse_Stiffener.b == 0 && s.Transverse_Stiffener.l == 0 &&
           s.Stiffener_Cut_Out == 0 && s.Stiffener_Distance == 0 && s.Diagonal_Angle == 0 &&
           s.Beam.b_fu == s.Beam.b_fo;
  }
  static bool Side_Untouched(const Connection_Side &s) {
    // Repeats the literals of Fill_Side, so both must change together.
    return s.Web_Plate.b == 180 && s.Web_Plate.l == 300 && s.Transverse_Stiffener.b == 70 &&
           s.Transverse_Stiffener.l == 200 && s.Stiffener_Cut_Out == 15 &&
           s.Stiffener_Distance == 120 && s.Diagonal_Angle == 35 && s.Beam.b_fu == s.Beam.b_fo + 20;
  }
};

TEST_F(JointUpkeepTest, CheckedInitialiser) {
  EXPECT_EQ(Init_Joint_Geometry_Checked(nullptr), 0);
  Joint_Geometry_Block *direct = new Joint_Geometry_Block;
  Init_Joint_Geometry(direct);
  EXPECT_EQ(Init_Joint_Geometry_Checked(&model->Geometry), 0);
  // A bytewise comparison covers every field, and here a fresh block is set against one that held
  // fixture data, so any leftover value shows up.
  EXPECT_EQ(memcmp(direct, &model->Geometry, sizeof *direct), 0);
  delete direct;
}

TEST_F(JointUpkeepTest, KeepFlagChangesNothing) {
  Joint_Geometry_Block *before = new Joint_Geometry_Block(model->Geometry);
  Reset_Derived_Plate_Dimensions(&model->Geometry, 1);
  EXPECT_EQ(memcmp(before, &model->Geometry, sizeof *before), 0);
  delete before;
  // Has no expectation of its own: the test passes this step if the call returns.
  Reset_Derived_Plate_Dimensions(nullptr, 0);
}

TEST_F(JointUpkeepTest, TreatsTheSidesOfTheSidesWord) {
  struct {
    int sides;
    bool right, left;
  } cases[] = {{SIDES_RIGHT, true, false}, {SIDES_LEFT, false, true}, {SIDES_BOTH, true, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.sides);
    Joint_Geometry_Block &g = model->Geometry;
    for (Connection_Side &s : g.Side) Fill_Side(&s);
    g.Sides = c.sides;
    Reset_Derived_Plate_Dimensions(&g, 0);
    EXPECT_EQ(Side_Cleared(g.Side[SIDE_RIGHT]), c.right);
    // Not being cleared is too weak, as a half-cleared side would also satisfy it; this demands
    // that every filled value is still there.
    EXPECT_EQ(Side_Untouched(g.Side[SIDE_RIGHT]), !c.right);
    EXPECT_EQ(Side_Cleared(g.Side[SIDE_LEFT]), c.left);
    EXPECT_EQ(Side_Untouched(g.Side[SIDE_LEFT]), !c.left);
  }
}

TEST_F(JointUpkeepTest, ColumnAndWebPlateWidthsByRuleSet) {
  for (int version : {0, 1}) {
    SCOPED_TRACE(version);
    // Without this refill, the pass for version 1 would find the widths already zeroed by version
    // 0 instead of 250 and 180.
    Fill_Values();
    EC3_NAD_Version = version;
    Joint_Geometry_Block &g = model->Geometry;
    g.Sides = SIDES_BOTH;
    Reset_Derived_Plate_Dimensions(&g, 0);
    const Column_Part &c = g.Column;
    EXPECT_DOUBLE_EQ(c.Web_Plate.l, 0.0);
    EXPECT_DOUBLE_EQ(c.Transverse_Stiffener.b, 0.0);
    EXPECT_DOUBLE_EQ(c.Transverse_Stiffener.l, 0.0);
    EXPECT_DOUBLE_EQ(c.Stiffener_Cut_Out, 0.0);
    EXPECT_DOUBLE_EQ(c.Diagonal_Stiffener.l, 333.0);
    EXPECT_DOUBLE_EQ(c.Profile.b_fu, c.Profile.b_fo);
    EXPECT_DOUBLE_EQ(c.Profile.t_fu, c.Profile.t_fo);
    // The 2005 rules derive the web plates' widths, the newer take them as given.
    EXPECT_DOUBLE_EQ(c.Web_Plate.b, version ? 250.0 : 0.0);
    for (const Connection_Side &s : g.Side) EXPECT_DOUBLE_EQ(s.Web_Plate.b, version ? 180.0 : 0.0);
  }
}

} // namespace
