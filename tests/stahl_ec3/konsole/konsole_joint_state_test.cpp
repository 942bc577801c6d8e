// The bracket as the state of a beam-to-column joint: the mapping field by
// field for the bracket files of the tests, its cases as one table, bolt
// rows beyond the joint's 20, and the mapped joint drawn on screen.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/konsole/konsole_joint_state.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/stahl_ec3/konsole/bracket_fixture.h"

namespace {

// Compares chosen fields, not raw bytes. The names go through std::string, so they are compared up
// to their terminator and leftovers behind it don't count. The label tells the column's profile
// from a bracket's in a failure message.
void Expect_Profile(const Profile_Record &joint, const Profile_Record &bracket, const char *what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(joint.profile_class, bracket.profile_class);
  EXPECT_EQ(joint.type, bracket.type);
  EXPECT_DOUBLE_EQ(joint.h, bracket.h);
  EXPECT_DOUBLE_EQ(joint.t_w, bracket.t_w);
  EXPECT_DOUBLE_EQ(joint.b_fo, bracket.b_fo);
  EXPECT_DOUBLE_EQ(joint.t_fo, bracket.t_fo);
  EXPECT_DOUBLE_EQ(joint.b_fu, bracket.b_fu);
  EXPECT_DOUBLE_EQ(joint.t_fu, bracket.t_fu);
  EXPECT_DOUBLE_EQ(joint.r_o, bracket.r_o);
  EXPECT_EQ(joint.material.grade, bracket.material.grade);
  EXPECT_EQ(std::string(joint.name), std::string(bracket.name));
}

// Shared by web plate, stiffeners, rib and filler plate; what names the plate in a failure, since
// the line numbers inside the helper are the same for all of them.
void Expect_Plate(const Plate_Record &joint, const Plate_Record &bracket, const char *what) {
  SCOPED_TRACE(what);
  EXPECT_DOUBLE_EQ(joint.t, bracket.t);
  EXPECT_DOUBLE_EQ(joint.b, bracket.b);
  EXPECT_DOUBLE_EQ(joint.l, bracket.l);
  EXPECT_EQ(joint.material.grade, bracket.material.grade);
}

void Expect_Weld(const Weld_Record &joint, const Weld_Record &bracket, const char *what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(joint.type, bracket.type);
  EXPECT_DOUBLE_EQ(joint.a, bracket.a);
  EXPECT_DOUBLE_EQ(joint.l_w, bracket.l_w);
}

// Every field the mapping names, against the bracket's value.
void Expect_Column_Mapped(const Column_Part &c, const Bracket_Column_Part &b) {
  // The two records name the same thing differently: the bracket's a_s is the joint's
  // Web_Plate_Weld, and Additional_Stiffeners becomes Stiffener_Option. A change to either
  // structure has to keep these pairs together.
  Expect_Profile(c.Profile, b.Profile, "column profile");
  EXPECT_EQ(c.Web_Plate_Count, b.Web_Plate_Count);
  Expect_Plate(c.Web_Plate, b.Web_Plate, "web plate");
  EXPECT_DOUBLE_EQ(c.Web_Plate_Weld, b.a_s);
  EXPECT_EQ(c.Transverse_Stiffeners, b.Stiffeners);
  EXPECT_EQ(c.Stiffener_Option, b.Additional_Stiffeners);
  Expect_Plate(c.Transverse_Stiffener, b.Stiffener, "column stiffener");
  EXPECT_DOUBLE_EQ(c.Stiffener_Cut_Out, b.c_st);
  EXPECT_DOUBLE_EQ(c.Stiffener_Weld_Flange, b.a_st_f);
  EXPECT_DOUBLE_EQ(c.Stiffener_Weld_Web, b.a_st_w);
}

// Covers the fields that pass over one to one. Rib and Haunch_Present are left out: the rib's
// switch depends on whether the side is haunched, and both are checked by the tests that set up
// such a side.
void Expect_Side_Mapped(const Connection_Side &c, const Bracket_Side &b) {
  Expect_Profile(c.Beam, b.Profile, "bracket profile");
  EXPECT_DOUBLE_EQ(c.Beam_Angle, b.alpha_b);
  EXPECT_DOUBLE_EQ(c.Haunch_Angle, b.alpha_v);
  EXPECT_DOUBLE_EQ(c.Haunch_Length, b.L_v);
  EXPECT_DOUBLE_EQ(c.Haunch_Web_Thickness, b.t_w_v);
  EXPECT_DOUBLE_EQ(c.Haunch_Flange_Width, b.b_f_v);
  EXPECT_DOUBLE_EQ(c.Haunch_Flange_Thickness, b.t_f_v);
  EXPECT_DOUBLE_EQ(c.Haunch_Weld, b.a_v);
  EXPECT_DOUBLE_EQ(c.Haunch_Root_Radius, b.r_v);
  EXPECT_EQ(c.Haunch_Rolled, b.Haunch_Rolled);
  EXPECT_EQ(c.Transverse_Stiffeners, b.Stiffeners);
  Expect_Plate(c.Transverse_Stiffener, b.Stiffener, "bracket stiffener");
  EXPECT_DOUBLE_EQ(c.Stiffener_Cut_Out, b.c_st);
  EXPECT_DOUBLE_EQ(c.Stiffener_Weld_Flange, b.a_st_f);
  EXPECT_DOUBLE_EQ(c.Stiffener_Weld_Web, b.a_st_w);
  Expect_Plate(c.Rib_Plate, b.Rib_Plate, "triangular rib");
  // A constant and not a copied value: a bracket's rib sits at the bottom in the joint, with or
  // without a haunch.
  EXPECT_EQ(c.Rib_Position, RIB_BOTTOM);
  EXPECT_DOUBLE_EQ(c.Rib_Weld, b.a_R);
  EXPECT_EQ(c.Connection_Kind, b.Connection_Kind);
  Expect_Weld(c.Weld_Flange_Top, b.Welds[BRACKET_WELD_TOP], "top weld");
  Expect_Weld(c.Weld_Web, b.Welds[BRACKET_WELD_WEB], "web weld");
  Expect_Weld(c.Weld_Flange_Bottom, b.Welds[BRACKET_WELD_BOTTOM], "bottom weld");
  EXPECT_DOUBLE_EQ(c.Contact_Share, b.Contact_Share);
  EXPECT_EQ(c.Bolt.Size_Index, b.Bolts.Size_Index);
  EXPECT_EQ(c.Bolt.Class_Index, b.Bolts.Class_Index);
  EXPECT_EQ(c.Filler_Plate_Present, b.Filler);
  EXPECT_DOUBLE_EQ(c.Bolt_Preload, b.Preload);
  EXPECT_EQ(c.Bolt_Thread, b.Shear_Plane);
  EXPECT_EQ(c.Slip_Class, b.Slip_Class);
  Expect_Plate(c.Filler_Plate, b.Filler_Plate, "filler plate");
  // The end plate is compared by thickness and width, not through Expect_Plate, so its length is
  // not part of this check.
  EXPECT_DOUBLE_EQ(c.End_Plate.t, b.End_Plate.t);
  EXPECT_DOUBLE_EQ(c.End_Plate.b, b.End_Plate.b);
  EXPECT_DOUBLE_EQ(c.End_Plate_Overhang_Top, b.h_p_o);
  EXPECT_DOUBLE_EQ(c.End_Plate_Overhang_Bottom, b.h_p_u);
  EXPECT_DOUBLE_EQ(c.Edge_E2, b.e_2);
  EXPECT_DOUBLE_EQ(c.Edge_Eo, b.e_o);
  EXPECT_EQ(c.Row_Count, b.Row_Count);
  // n rows have n - 1 distances, but the loop also compares entry n - 1. For three rows that is
  // p[2] against Row_Spacing[2], which the joint's data check sets to 0. The helper therefore
  // suits brackets whose unused distance is 0 as well; the case with a stray third distance makes
  // its own checks.
  for (int i = 0; i < b.Row_Count; i++) EXPECT_DOUBLE_EQ(c.Row_Spacing[i], b.p[i]) << i;
}

class BracketJointStateTest : public BracketTest {
protected:
  void SetUp() override {
    BracketTest::SetUp();
    Init_RFont();
  }
  // gtest calls this even when a failed ASSERT has left the test early, so the drawing's pointers
  // are dropped and a running recording is ended before the base class tears down.
  void TearDown() override {
    // The drawing keeps pointers to the load data of the last bracket.
    for (int k = 0; k < 2; k++) Set_Joint_Drawing_Side(k, 0, 0, nullptr, nullptr, 0, 0);
    Zek_Px_Record_Stop();
    BracketTest::TearDown();
  }
  // Returns the model's own block and not a copy. Another call maps into the same memory, so
  // references taken from an earlier result then show the new joint.
  Joint_Geometry_Block *Mapped() {
    Bracket_To_Joint_State(&bracket->Geometry, &model->Geometry);
    return &model->Geometry;
  }
  // Compares what is already in the model, so Mapped() has to run first and the bracket must not
  // be edited in between.
  void Expect_Mapped() {
    const Bracket_Geometry &b = bracket->Geometry;
    const Joint_Geometry_Block &j = model->Geometry;
    EXPECT_EQ(j.Configuration, JOINT_BEAM_TO_COLUMN);
    // Set by the mapping itself; the bracket has no value compared with it.
    EXPECT_EQ(j.Reserved_Geometry_Word, 1);
    // Compared as plain numbers: the joint's and the bracket's constants for right, left and both
    // must keep the same values.
    EXPECT_EQ(j.Sides, b.Sides_Mode);
    EXPECT_DOUBLE_EQ(j.Beam_Top_Offset, b.System_Offset);
    EXPECT_EQ(j.Check_Bolt_Spacing, b.Check_Bolt_Spacing);
    EXPECT_EQ(j.Local_Weld_Resistance, b.Local_Weld_Resistance);
    // The names don't match here or on the next line: the bracket's weld option for the web plate
    // goes to Check_Dimensions, its local shear option to Shear_Check_Plate_Web.
    EXPECT_EQ(j.Check_Dimensions, b.Web_Plate_Weld_Option);
    EXPECT_EQ(j.Shear_Check_Plate_Web, b.Local_Shear_Resistance);
    Expect_Column_Mapped(j.Column, b.Column);
    for (int k = 0; k < 2; k++) {
      // Index 0 is the right side and index 1 the left, in both the bracket and the joint.
      SCOPED_TRACE(k ? "left side" : "right side");
      Expect_Side_Mapped(j.Side[k], b.Side[k]);
    }
  }
};

TEST_F(BracketJointStateTest, NewBracketFieldByField) {
  ASSERT_EQ(Read_Fixture_Bracket("new_bracket_181.tmp"), BRACKET_READ_OK);
  const Joint_Geometry_Block *j = Mapped();
  Expect_Mapped();
  // The new bracket's own values: HE 280 A column with 13 mm stiffeners, a
  // welded HE 280 A bracket 300 mm long, three rows at 85 mm.
  EXPECT_EQ(j->Sides, SIDES_RIGHT);
  // Fixed numbers complement the comparison above, which would also pass if the bracket and the
  // joint were wrong in the same way, for instance both left at 0.
  EXPECT_DOUBLE_EQ(j->Column.Profile.h, 270.0);
  EXPECT_EQ(j->Column.Transverse_Stiffeners, 1);
  EXPECT_DOUBLE_EQ(j->Column.Transverse_Stiffener.t, 13.0);
  EXPECT_DOUBLE_EQ(j->Column.Stiffener_Weld_Flange, 5.0);
  EXPECT_DOUBLE_EQ(j->Column.Stiffener_Weld_Web, 4.0);
  const Connection_Side &r = j->Right_Side();
  EXPECT_DOUBLE_EQ(r.Beam.h, 270.0);
  EXPECT_DOUBLE_EQ(r.Haunch_Length, 300.0);
  EXPECT_EQ(r.Connection_Kind, CONNECTION_WELDED);
  EXPECT_DOUBLE_EQ(r.Weld_Flange_Top.a, 4.0);
  EXPECT_EQ(r.Transverse_Stiffeners, 1);
  EXPECT_DOUBLE_EQ(r.Transverse_Stiffener.t, 15.0);
  EXPECT_EQ(r.Row_Count, 3);
  EXPECT_DOUBLE_EQ(r.Row_Spacing[0], 85.0);
  EXPECT_DOUBLE_EQ(r.Row_Spacing[1], 85.0);
  EXPECT_DOUBLE_EQ(r.Edge_Eo, 70.0);
  EXPECT_DOUBLE_EQ(r.End_Plate.t, 20.0);
  EXPECT_EQ(r.Rib, 0);
  EXPECT_EQ(j->Check_Bolt_Spacing, 1);
}

TEST_F(BracketJointStateTest, TwoSidedHaunchFieldByField) {
  ASSERT_EQ(Read_Fixture_Bracket("twosided_haunch_181.tmp"), BRACKET_READ_OK);
  const Joint_Geometry_Block *j = Mapped();
  Expect_Mapped();
  // Both sides 30 mm apart, each haunched at 20° over 400 mm with a bolted
  // end plate 25 x 280 (25 above, 20 below) and four rows 90/110/120.
  EXPECT_EQ(j->Sides, SIDES_BOTH);
  EXPECT_DOUBLE_EQ(j->Beam_Top_Offset, 30.0);
  for (const Connection_Side &c : j->Side) {
    EXPECT_DOUBLE_EQ(c.Haunch_Angle, 20.0);
    // The bracket itself is level; the 20° belong to the haunch alone. That difference between the
    // two angles is what makes the side count as haunched.
    EXPECT_DOUBLE_EQ(c.Beam_Angle, 0.0);
    EXPECT_DOUBLE_EQ(c.Haunch_Length, 400.0);
    EXPECT_EQ(c.Haunch_Present, 1);
    EXPECT_EQ(c.Connection_Kind, CONNECTION_END_PLATE);
    EXPECT_DOUBLE_EQ(c.End_Plate.t, 25.0);
    EXPECT_DOUBLE_EQ(c.End_Plate.b, 280.0);
    EXPECT_DOUBLE_EQ(c.End_Plate_Overhang_Top, 25.0);
    EXPECT_DOUBLE_EQ(c.End_Plate_Overhang_Bottom, 20.0);
    EXPECT_DOUBLE_EQ(c.Edge_Eo, 60.0);
    EXPECT_DOUBLE_EQ(c.Edge_E2, 60.0);
    EXPECT_EQ(c.Row_Count, 4);
    EXPECT_DOUBLE_EQ(c.Row_Spacing[0], 90.0);
    EXPECT_DOUBLE_EQ(c.Row_Spacing[1], 110.0);
    EXPECT_DOUBLE_EQ(c.Row_Spacing[2], 120.0);
    // The haunch cut from a ½ IPE 200: its web 5.6 and flange 100 x 8.5.
    EXPECT_DOUBLE_EQ(c.Haunch_Web_Thickness, 5.6);
    EXPECT_DOUBLE_EQ(c.Haunch_Flange_Width, 100.0);
    EXPECT_DOUBLE_EQ(c.Haunch_Flange_Thickness, 8.5);
  }
}

struct Mapping_Case {
  const char *what;
  // Edits the bracket after the fixture is read and before it is mapped, so a case states just
  // what differs from the new bracket.
  std::function<void(Bracket_Geometry *)> set;
  std::function<void(const Joint_Geometry_Block &, const Bracket_Geometry &)> check;
};

TEST_F(BracketJointStateTest, MappingCases) {
  const Mapping_Case cases[] = {
      {"a bracket on the left only gives sides 1, both sides converted",
       [](Bracket_Geometry *g) {
         g->Sides_Mode = BRACKET_SIDES_LEFT;
         // Different lengths, 350 and 250, would expose sides that were swapped or a left side
         // copied over the right one.
         g->Side[BRACKET_LEFT].L_v = 350.0;
         g->Side[BRACKET_RIGHT].L_v = 250.0;
       },
       [](const Joint_Geometry_Block &j, const Bracket_Geometry &) {
         EXPECT_EQ(j.Sides, SIDES_LEFT);
         EXPECT_DOUBLE_EQ(j.Left_Side().Haunch_Length, 350.0);
         EXPECT_DOUBLE_EQ(j.Right_Side().Haunch_Length, 250.0);
         EXPECT_DOUBLE_EQ(j.Right_Side().Beam.h, 270.0);
       }},
      {"a haunched side with a rib keeps the new joint's switch, takes plate, kind and a_R",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         s.alpha_v = 15.0;
         s.Rib = 1;
         s.Rib_Plate.t = 12.0;
         s.Rib_Plate.b = 150.0;
         s.Rib_Plate.l = 200.0;
         s.a_R = 5.0;
       },
       [](const Joint_Geometry_Block &j, const Bracket_Geometry &) {
         const Connection_Side &c = j.Right_Side();
         // The bracket says 1, but on a haunched side the switch isn't taken over and the joint
         // keeps its 0. Plate, position and weld arrive all the same, so they can't be used to
         // tell whether a rib is present.
         EXPECT_EQ(c.Rib, 0);
         EXPECT_DOUBLE_EQ(c.Rib_Plate.t, 12.0);
         EXPECT_DOUBLE_EQ(c.Rib_Plate.b, 150.0);
         EXPECT_DOUBLE_EQ(c.Rib_Plate.l, 200.0);
         EXPECT_EQ(c.Rib_Position, RIB_BOTTOM);
         EXPECT_DOUBLE_EQ(c.Rib_Weld, 5.0);
       }},
      {"a side without haunch takes the rib's switch, also within 0.1°",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         s.alpha_b = 5.0;
         // Bracket and haunch differ by 0.1°, which still counts as no haunch, so the rib's switch
         // passes. In doubles 5.1 - 5.0 comes out slightly under 0.1; the case therefore doesn't
         // tell whether the limit itself is included.
         s.alpha_v = 5.1;
         s.Rib = 1;
         s.Rib_Plate.t = 12.0;
         s.Rib_Plate.b = 150.0;
         s.Rib_Plate.l = 200.0;
         s.a_R = 5.0;
       },
       [](const Joint_Geometry_Block &j, const Bracket_Geometry &) {
         EXPECT_EQ(j.Right_Side().Rib, 1);
         EXPECT_EQ(j.Right_Side().Rib_Position, RIB_BOTTOM);
       }},
      {"three rows pass 3 and their distances",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         s.Row_Count = 3;
         s.p[0] = 70.0;
         s.p[1] = 95.0;
         // A stray value: three rows have two distances, 70 and 95, and the 130 must not turn up
         // in the joint.
         s.p[2] = 130.0;
       },
       [](const Joint_Geometry_Block &j, const Bracket_Geometry &) {
         const Connection_Side &c = j.Right_Side();
         EXPECT_EQ(c.Row_Count, 3);
         EXPECT_DOUBLE_EQ(c.Row_Spacing[0], 70.0);
         EXPECT_DOUBLE_EQ(c.Row_Spacing[1], 95.0);
         // The joint's data check clears the distances after the last row.
         EXPECT_DOUBLE_EQ(c.Row_Spacing[2], 0.0);
       }},
      {"the bracket's check options and filler plate outlast the options' defaults",
       [](Bracket_Geometry *g) {
         // The new bracket has 1 for the bolt spacing check, so the 2 can reach the joint just by
         // being copied from this edit.
         g->Check_Bolt_Spacing = 2;
         g->Local_Weld_Resistance = 0;
         g->Web_Plate_Weld_Option = 0;
         g->Local_Shear_Resistance = 0;
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         s.Filler = 1;
         s.Filler_Plate.t = 8.0;
         s.Filler_Plate.b = 200.0;
         s.Filler_Plate.l = 120.0;
       },
       [](const Joint_Geometry_Block &j, const Bracket_Geometry &) {
         EXPECT_EQ(j.Check_Bolt_Spacing, 2);
         EXPECT_EQ(j.Local_Weld_Resistance, 0);
         EXPECT_EQ(j.Check_Dimensions, 0);
         EXPECT_EQ(j.Shear_Check_Plate_Web, 0);
         const Connection_Side &c = j.Right_Side();
         EXPECT_EQ(c.Filler_Plate_Present, 1);
         EXPECT_DOUBLE_EQ(c.Filler_Plate.t, 8.0);
         EXPECT_DOUBLE_EQ(c.Filler_Plate.b, 200.0);
         EXPECT_DOUBLE_EQ(c.Filler_Plate.l, 120.0);
       }},
      {"column web plates, additional stiffeners, shear plane and slip class",
       [](Bracket_Geometry *g) {
         g->Sides_Mode = BRACKET_SIDES_BOTH;
         g->Column.Web_Plate_Count = 2;
         g->Column.Web_Plate.t = 10.0;
         g->Column.a_s = 6.0;
         g->Column.Additional_Stiffeners = 1;
         // The edits go to the left side, at index 1, so a mapping that treated the right side
         // alone would fail.
         Bracket_Side &s = g->Side[BRACKET_LEFT];
         s.Shear_Plane = 1;
         s.Slip_Class = 2;
         s.Contact_Share = 0.5;
       },
       [](const Joint_Geometry_Block &j, const Bracket_Geometry &) {
         EXPECT_EQ(j.Column.Web_Plate_Count, 2);
         EXPECT_DOUBLE_EQ(j.Column.Web_Plate.t, 10.0);
         EXPECT_DOUBLE_EQ(j.Column.Web_Plate_Weld, 6.0);
         EXPECT_EQ(j.Column.Stiffener_Option, 1);
         EXPECT_EQ(j.Left_Side().Bolt_Thread, 1);
         EXPECT_EQ(j.Left_Side().Slip_Class, 2);
         EXPECT_DOUBLE_EQ(j.Left_Side().Contact_Share, 0.5);
       }},
  };
  for (const Mapping_Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Read anew for each case, because set changes the bracket in place and its edits would
    // otherwise carry over into the next one.
    ASSERT_EQ(Read_Fixture_Bracket("new_bracket_181.tmp"), BRACKET_READ_OK);
    c.set(&bracket->Geometry);
    c.check(*Mapped(), bracket->Geometry);
  }
}

// Every drawing rebuilds the joint: what an earlier bracket left is gone.
TEST_F(BracketJointStateTest, RebuiltFromTheDefaultsOfANewJoint) {
  ASSERT_EQ(Read_Fixture_Bracket("new_bracket_181.tmp"), BRACKET_READ_OK);
  // The reference: a zeroed model mapped once. The model used below gets the same bracket after a
  // different history and must end with the same bytes.
  Joint_Model *fresh = new Joint_Model{};
  Bracket_To_Joint_State(&bracket->Geometry, &fresh->Geometry);

  // A record of its own, since bracket still has to hold the new bracket for the second mapping.
  Bracket_Record *two_sided = new Bracket_Record{};
  ASSERT_EQ(
      Load_Bracket_Data_File(Bracket_Fixture_Path("twosided_haunch_181.tmp").c_str(), two_sided),
      BRACKET_READ_OK);
  Bracket_To_Joint_State(&two_sided->Geometry, &model->Geometry);
  // These two fields are spoilt by hand on top of the two-sided mapping. The final mapping has to
  // put them back as well, not just overwrite what a bracket supplies.
  model->Geometry.Configuration = JOINT_FRAME_CORNER;
  model->Geometry.Tension_Strap = 1;
  Bracket_To_Joint_State(&bracket->Geometry, &model->Geometry);
  // A comparison of raw bytes, which also covers fields no other test names, padding, and the
  // characters behind the end of a shorter profile name.
  EXPECT_EQ(memcmp(&model->Geometry, &fresh->Geometry, sizeof model->Geometry), 0);

  // A missing block or bracket changes nothing.
  Bracket_To_Joint_State(nullptr, &model->Geometry);
  Bracket_To_Joint_State(&bracket->Geometry, nullptr);
  EXPECT_EQ(memcmp(&model->Geometry, &fresh->Geometry, sizeof model->Geometry), 0);

  Free_Bracket_Record(two_sided);
  delete two_sided;
  Free_Joint_Model(fresh);
  delete fresh;
}

// A bracket holds 21 rows, the joint 20: the joint gets 20 rows with the
// distances it has room for, and nothing beyond its row arrays changes.
TEST_F(BracketJointStateTest, RowsBeyondTheJointsTwenty) {
  // The 21 rows a bracket can hold, a count far beyond its arrays, and a negative one. The last
  // two are set directly in the record; a file with 22 or -3 rows is refused by the reader.
  const int counts[] = {BRACKET_MAX_ROWS, 40, -3};
  for (int n : counts) {
    SCOPED_TRACE(n);
    ASSERT_EQ(Read_Fixture_Bracket("new_bracket_181.tmp"), BRACKET_READ_OK);
    Bracket_Side &s = bracket->Geometry.Side[BRACKET_RIGHT];
    s.Row_Count = n;
    // Each distance is different, so a shift by one entry shows. The joint takes nineteen of them,
    // 50 to 68, which add up to 1121; with e_o 70 the last row lies at 1191, and the long lower
    // overhang set next makes room for it.
    for (int i = 0; i < BRACKET_ROW_DISTANCES; i++) s.p[i] = 50.0 + i;
    // The joint's end plate fits twenty rows: e_o 70 plus 19 distances.
    s.h_p_u = 1200.0;
    const Connection_Side &c = Mapped()->Right_Side();
    if (n < 0) {
      // A negative count becomes no rows at all.
      EXPECT_EQ(c.Row_Count, 0);
    } else {
      EXPECT_EQ(c.Row_Count, JOINT_MAX_ROWS);
      // Twenty rows leave nineteen distances, hence the limit one below the row count.
      for (int i = 0; i < JOINT_MAX_ROWS - 1; i++) EXPECT_DOUBLE_EQ(c.Row_Spacing[i], 50.0 + i);
    }
    // The fields behind the row distances keep the new joint's values.
    EXPECT_EQ(c.Flange_Rows, 2);
    EXPECT_DOUBLE_EQ(c.Flange_Row_Edge, 30.0);
    EXPECT_DOUBLE_EQ(c.Flange_Row_Spacing, 70.0);
  }
}

// The load data of a side as the viewer hands them to the drawing: the
// load beam with a 10 mm rib of the beam's clear web depth and half of s_s
// less the web, on a bracket with load beam and ribs.
struct Side_Load {
  // Holds the rib plate in memory that the caller owns, because the drawing is given a pointer to
  // it.
  Plate_Record rib;
};
// Hands over addresses, not copies: the load beam's profile inside g and the plates in loads. Both
// have to stay alive until the last drawing is done; TearDown then replaces them with null.
void Hand_Over_Loads(const Bracket_Geometry &g, Side_Load loads[2]) {
  for (int k = 0; k < 2; k++) {
    const Bracket_Side &s = g.Side[k];
    Init_Plate_Record(&loads[k].rib);
    const Profile_Record &m = s.Load_Beam_Profile;
    loads[k].rib.t = 10.0;
    // The depth between the flanges. On the next line, the ribs share what the web leaves of s_s:
    // with s_s 100 and a web of 10, each would be 45 wide.
    loads[k].rib.l = m.h - m.t_fo - m.t_fu;
    loads[k].rib.b = (s.s_s - m.t_w) / 2.0;
    // A side without load beam or ribs passes null for that part, even though the rib's size has
    // been worked out above.
    Set_Joint_Drawing_Side(k, s.Delta_a, s.Delta_h, s.Load_Beam ? &m : nullptr,
                           s.Load_Ribs ? &loads[k].rib : nullptr, s.s_s, g.Derived_Input_Kind);
  }
}

// The points of the recorded figures: corners of fills, lines, rectangles
// and triangles, dots, circles by their extent and text anchors.
std::vector<std::pair<long, long>> Drawn_Points(const Px_Lines &lines) {
  std::vector<std::pair<long, long>> points;
  for (const std::string &l :
       Px_Calls(lines, {"pxFill", "pxTkLn", "pxLine", "pxRect", "pxTri", "pxDot", "pxCrcl"})) {
    const std::vector<long> v = Numbers(l);
    // first and count mark the stretch of numbers that are coordinate pairs; the other figures use
    // the whole list.
    size_t first = 0, count = v.size();
    // A fill starts with a number that is no coordinate, so its pairs begin at index 1. A thick
    // line has its two end points in the first four numbers, and what follows must not be read as
    // a point.
    if (l.compare(0, 6, "pxFill") == 0) first = 1;
    if (l.compare(0, 6, "pxTkLn") == 0) count = 4;
    if (l.compare(0, 6, "pxCrcl") == 0) {
      // A circle is given by centre and radius and is replaced by the corners of its bounding
      // square: centre (100, 50) with radius 5 gives (95, 45) and (105, 55).
      points.push_back({v[0] - v[2], v[1] - v[2]});
      points.push_back({v[0] + v[2], v[1] + v[2]});
      continue;
    }
    // Stops before an incomplete pair, so a single number left at the end, such as a size after x
    // and y, is ignored.
    for (size_t i = first; i + 1 < count; i += 2) points.push_back({v[i], v[i + 1]});
  }
  for (const std::string &l : Px_Calls(lines, {"pxText"})) {
    // Read word by word, name then x and y, so digits inside the label can't be mistaken for
    // coordinates. Just the anchor is returned; how far the text runs from it is not measured.
    std::istringstream in(l);
    std::string name;
    long x = 0, y = 0;
    in >> name >> x >> y;
    points.push_back({x, y});
  }
  return points;
}

TEST_F(BracketJointStateTest, TwoSidedBracketDrawsInsideItsRectangle) {
  ASSERT_EQ(Read_Fixture_Bracket("twosided_haunch_181.tmp"), BRACKET_READ_OK);
  Joint_Geometry_Block *j = Mapped();
  Side_Load loads[2];
  Hand_Over_Loads(bracket->Geometry, loads);
  // A byte copy of the joint before any drawing, to show afterwards that drawing doesn't write to
  // it.
  std::vector<unsigned char> before(sizeof *j);
  memcpy(before.data(), j, sizeof *j);

  // The rectangle is 1004 by 748 and starts at 10, not 0, so a drawing that ignored its origin
  // would leave points outside.
  const int x0 = 10, y0 = 10, x1 = 1014, y1 = 758;
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Set_Joint_Drawing_Mode(mode, j->Sides);
    int height = 0;
    // The drawing runs inside the recording, and its returned height comes out through the
    // captured variable.
    const Px_Lines lines = Record_Px([&] { height = Draw_Joint_Screen(x0, y0, x1, y1, 0.0, j); });
    EXPECT_GT(height, 0);
    EXPECT_LE(height, y1 - y0);
    // Both brackets with their load beams and dimensions were drawn.
    EXPECT_GT(Px_Calls(lines, {"pxFill"}).size(), 20u);
    int labels = 0;
    for (const std::string &l : Px_Calls(lines, {"pxText", "pxBTxt", "pxRTxt"}))
      labels += l.find("\"ss\"") != std::string::npos;
    // One "ss" label for each side: a missing load beam would give 1, a side drawn twice more than
    // 2.
    EXPECT_EQ(labels, 2);
    // Points on the border itself still count as inside. The coordinates are printed with a
    // failure, since the loop gives no other hint as to which figure left the rectangle.
    for (const auto &p : Drawn_Points(lines)) {
      EXPECT_GE(p.first, x0) << p.first << "," << p.second;
      EXPECT_LE(p.first, x1) << p.first << "," << p.second;
      EXPECT_GE(p.second, y0) << p.first << "," << p.second;
      EXPECT_LE(p.second, y1) << p.first << "," << p.second;
    }
    // Checked after each mode against the same copy, so a change is tied to the mode that made it
    // first.
    EXPECT_EQ(memcmp(before.data(), j, sizeof *j), 0);
  }
}

} // namespace
