// The bracket record: its initial state, the common material of the
// derivation and the copy of the load tables.
#include <gtest/gtest.h>

#include <cstring>

#include "stahl_ec3/konsole/konsole_check.h"
#include "tests/stahl_ec3/konsole/bracket_fixture.h"

namespace {

// Checks the bracket record apart from any report: the state after Init_Bracket_Record, what
// Derive_Bracket_Data passes on to the parts, and what Copy_Bracket_Loads carries into another
// record. The tests work on the fixture's bracket and first bring it into a known state with
// Init_Bracket_Record or Set_New_Bracket_Defaults. The load tables belong to the record and are
// replaced by Alloc_Bracket_Load_Table and by a new initialisation.
class BracketRecordTest : public BracketTest {};

// Returns the index of the first table entry whose name begins with the given text, or -1 if there
// is none. Since only the prefix is compared, a longer table name such as "S355" with a suffix
// matches too, and table order decides between several.
int32_t Grade(const char *name) {
  for (int32_t i = 0; i < STEEL_GRADE_COUNT; i++)
    if (strncmp(Steel_Grade_Table[i].name, name, strlen(name)) == 0) return i;
  return -1;
}

TEST_F(BracketRecordTest, InitialState) {
  Init_Bracket_Record(bracket);
  ASSERT_EQ(bracket->Main_Count, 1);
  ASSERT_EQ(bracket->Fatigue_Count, 2);
  for (const Bracket_Load_Combination *row :
       {&bracket->Main_Loads[0], &bracket->Fatigue_Loads[0], &bracket->Fatigue_Loads[1]}) {
    EXPECT_STREQ(row->Name, " ");
    for (double value : row->Values) EXPECT_EQ(value, 0.0);
  }
  // The whole option array is compared at once, so the order of these values has to follow the
  // option indices.
  const int32_t options[BRACKET_OPTION_COUNT] = {1, 1, 0, 1, 0, 1, 0, 0};
  EXPECT_EQ(memcmp(bracket->Options, options, sizeof options), 0);
  EXPECT_EQ(bracket->Common_Material, 1);
  EXPECT_EQ(bracket->Safety.Standardised, 1);
  EXPECT_DOUBLE_EQ(bracket->Safety.gamma_M2, 1.25);
  const Bracket_Geometry &g = bracket->Geometry;
  EXPECT_EQ(g.Check_Bolt_Spacing, 1);
  EXPECT_EQ(g.Local_Weld_Resistance, 1);
  EXPECT_EQ(g.Web_Plate_Weld_Option, 1);
  EXPECT_EQ(g.Local_Shear_Resistance, 1);
  for (const Bracket_Side &s : g.Side) EXPECT_EQ(s.Row_Count, 1);
  // A second initialisation replaces the tables (the sanitizer sees a leak
  // or a double free otherwise).
  Alloc_Bracket_Load_Table(bracket, 5, 0);
  Init_Bracket_Record(bracket);
  EXPECT_EQ(bracket->Main_Count, 1);
}

// The common grade goes into the parts of the present sides only.
TEST_F(BracketRecordTest, CommonMaterialReachesThePresentSides) {
  const int32_t s355 = Grade("S355");
  ASSERT_GE(s355, 0);
  for (int mode : {BRACKET_SIDES_RIGHT, BRACKET_SIDES_LEFT, BRACKET_SIDES_BOTH}) {
    SCOPED_TRACE(mode);
    // Derivation overwrites the grades in place. Without new defaults in each pass, the side
    // filled for the first mode would still hold S355 in the second, where it must not.
    Set_New_Bracket_Defaults(bracket);
    bracket->Geometry.Sides_Mode = mode;
    bracket->Material.grade = s355;
    Derive_Bracket_Data(bracket);
    const Bracket_Geometry &g = bracket->Geometry;
    EXPECT_EQ(g.Column.Profile.material.grade, s355);
    EXPECT_EQ(g.Column.Stiffener.material.grade, s355);
    // Each side counts as present unless the mode names the other one alone, so both are true for
    // the two-sided mode.
    const bool right = mode != BRACKET_SIDES_LEFT, left = mode != BRACKET_SIDES_RIGHT;
    // Comparing the match with the flag tests both directions: the grade must arrive at a present
    // side and must stay away from an absent one.
    EXPECT_EQ(g.Side[BRACKET_RIGHT].End_Plate.material.grade == s355, right);
    EXPECT_EQ(g.Side[BRACKET_RIGHT].Profile.material.grade == s355, right);
    EXPECT_EQ(g.Side[BRACKET_LEFT].Stiffener.material.grade == s355, left);
    EXPECT_EQ(g.Side[BRACKET_LEFT].Filler_Plate.material.grade == s355, left);
  }
  Set_New_Bracket_Defaults(bracket);
  // With the common material off, the grade set on the next line must not reach any part. The
  // inequalities below also need a default grade other than S355.
  bracket->Common_Material = 0;
  bracket->Material.grade = s355;
  Derive_Bracket_Data(bracket);
  EXPECT_NE(bracket->Geometry.Column.Profile.material.grade, s355);
  EXPECT_NE(bracket->Geometry.Side[BRACKET_RIGHT].End_Plate.material.grade, s355);
  EXPECT_EQ(bracket->Geometry.Derived_Common_Material, 0);
}

TEST_F(BracketRecordTest, HaunchFromProfileOnlyInTheBracketProduct) {
  Set_New_Bracket_Defaults(bracket);
  bracket->Geometry.Side[BRACKET_LEFT].Haunch_From_Profile = 1;
  bracket->Input_Kind = 1;
  Derive_Bracket_Data(bracket);
  EXPECT_EQ(bracket->Geometry.Side[BRACKET_LEFT].Haunch_From_Profile, 1);
  EXPECT_EQ(bracket->Geometry.Derived_Input_Kind, 1);
  // The same record is derived a second time with only this global changed, so the cleared haunch
  // flag can come from nothing else.
  Bracket_Product_Flag = 0;
  Derive_Bracket_Data(bracket);
  EXPECT_EQ(bracket->Geometry.Side[BRACKET_LEFT].Haunch_From_Profile, 0);
}

// The copy takes names, the node forces and the column forces, not the
// bracket loads F and H.
TEST_F(BracketRecordTest, CopyOfTheLoadTables) {
  Init_Bracket_Record(bracket);
  Alloc_Bracket_Load_Table(bracket, 3, 0);
  for (int i = 0; i < 3; i++) {
    snprintf(bracket->Main_Loads[i].Name, BRACKET_LOAD_NAME_SIZE, "LK %d", i + 1);
    // Slot v holds v + 1, so no slot is zero and each value tells where it came from; a copy
    // shifted by one slot would show.
    for (int v = 0; v < BRACKET_LOAD_VALUE_COUNT; v++) bracket->Main_Loads[i].Values[v] = v + 1;
  }
  for (int v = 0; v < BRACKET_LOAD_VALUE_COUNT; v++) bracket->Fatigue_Loads[1].Values[v] = v + 1;
  bracket->Input_Kind = 1;
  Bracket_Record *copy = new Bracket_Record{};
  Init_Bracket_Record(copy);
  // Set to 1 so that the 0 expected after the copy must have been written by Copy_Bracket_Loads.
  copy->Input_Kind = 1;
  Copy_Bracket_Loads(bracket, copy);
  EXPECT_EQ(copy->Input_Kind, 0);
  ASSERT_EQ(copy->Main_Count, 3);
  EXPECT_STREQ(copy->Main_Loads[2].Name, "LK 3");
  const Bracket_Load_Combination &main = copy->Main_Loads[2];
  EXPECT_EQ(main.Values[BRACKET_LOAD_F], 0.0);
  EXPECT_EQ(main.Values[BRACKET_LOAD_H], 0.0);
  EXPECT_EQ(main.Values[BRACKET_LOAD_M], BRACKET_LOAD_M + 1);
  EXPECT_EQ(main.Values[BRACKET_LOAD_SIDE_STRIDE + BRACKET_LOAD_F], 0.0);
  // The second side repeats the layout one stride further on. V has index 4 within a side, hence
  // the expected value stride + 4 + 1.
  EXPECT_EQ(main.Values[BRACKET_LOAD_SIDE_STRIDE + BRACKET_LOAD_V], BRACKET_LOAD_SIDE_STRIDE + 5);
  EXPECT_EQ(main.Values[BRACKET_LOAD_COLUMN_UPPER + 2], BRACKET_LOAD_COLUMN_UPPER + 3);
  const Bracket_Load_Combination &fatigue = copy->Fatigue_Loads[1];
  EXPECT_EQ(fatigue.Values[BRACKET_LOAD_N], BRACKET_LOAD_N + 1);
  // Column forces go over for the main combinations but stay zero in the fatigue rows, although
  // the source holds values there.
  EXPECT_EQ(fatigue.Values[BRACKET_LOAD_COLUMN_LOWER], 0.0);
  // A null source leaves the target as it is, so the three rows are still there.
  Copy_Bracket_Loads(nullptr, copy);
  EXPECT_EQ(copy->Main_Count, 3);
  // Frees what the record owns; the record itself comes from new and is deleted afterwards, while
  // its pointers are still readable for this call.
  Free_Bracket_Record(copy);
  delete copy;
}

} // namespace
