// One connection side between page and model: counts rounded and held to
// the room of the row arrays, the pictures of a four-bolt layout, the
// inclination and the haunch, the beam's stiffeners, the thermal layer,
// the friction coefficient, the butt welds of a welded splice, and the
// values shown in other units (bolts in cm², preload in kN, contact in
// percent, the end plate's angle from the vertical).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/shell/transfer/transfer_test_fixture.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

class SideTransferTest : public Transfer_Test {
protected:
  // The right side of the one-sided end-plate joint, packed as read.
  void SetUp() override {
    Transfer_Test::SetUp();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
  }
  Connection_Side &Side() { return Geometry().Right_Side(); }
  void Unpack() { Side_To_Page(&Side(), SIDE_RIGHT); }
  void Pack() { Page_To_Side(&Side(), SIDE_RIGHT); }
};

TEST_F(SideTransferTest, CountsAreRoundedAndHeldToTheRowArrays) {
  Joint_Page_State &p = Page_State;
  const struct {
    double *page;
    int32_t Connection_Side::*field;
    double typed;
    int stored;
  } cases[] = {
      {&p.Bolt_Rows[0], &Connection_Side::Row_Count, 2.95, 3},
      {&p.Bolt_Rows[0], &Connection_Side::Row_Count, 2.85, 2},
      // A side has one row at least and JOINT_MAX_ROWS at most, whatever was
      // typed.
      {&p.Bolt_Rows[0], &Connection_Side::Row_Count, 0.0, 1},
      {&p.Bolt_Rows[0], &Connection_Side::Row_Count, -7.0, 1},
      {&p.Bolt_Rows[0], &Connection_Side::Row_Count, 20.4, 20},
      {&p.Bolt_Rows[0], &Connection_Side::Row_Count, 21.0, 20},
      {&p.Bolt_Rows[0], &Connection_Side::Row_Count, 1e30, 20},
      {&p.Bolt_Rows[0], &Connection_Side::Row_Count, -1e30, 1},
      {&p.Bolt_Rows[0], &Connection_Side::Row_Count, NaN, 1},
      {&p.Rows_Tension_Top[0], &Connection_Side::Tension_Rows_Top, 1.95, 2},
      {&p.Rows_Tension_Top[0], &Connection_Side::Tension_Rows_Top, 1e30, 20},
      {&p.Rows_Tension_Bottom[0], &Connection_Side::Tension_Rows_Bottom, -3.0, 0},
      {&p.Rows_Tension_Bottom[0], &Connection_Side::Tension_Rows_Bottom, 1e30, 20},
      {&p.Rows_Shear_Top[0], &Connection_Side::Shear_Rows_Top, 1e30, 20},
      {&p.Rows_Shear_Bottom[0], &Connection_Side::Shear_Rows_Bottom, 0.85, 0},
      {&p.Rows_Shear_Bottom[0], &Connection_Side::Shear_Rows_Bottom, 1e30, 20},
      {&p.Angle_Leg_Rows[0], &Connection_Side::Flange_Rows, 1e30, 20},
  };
  for (const auto &c : cases) {
    Unpack();
    *c.page = c.typed;
    Pack();
    EXPECT_EQ(Side().*c.field, c.stored) << "typed " << c.typed;
  }
}

TEST_F(SideTransferTest, CountsGoToThePageAsTheModelHasThem) {
  Side().Row_Count = 5;
  Side().Tension_Rows_Top = 2;
  Side().Tension_Rows_Bottom = 1;
  Side().Shear_Rows_Top = 3;
  Side().Shear_Rows_Bottom = 4;
  Side().Flange_Rows = 0;
  Unpack();
  const Joint_Page_State &p = Page_State;
  EXPECT_EQ(p.Bolt_Rows[0], 5.0);
  EXPECT_EQ(p.Rows_Tension_Top[0], 2.0);
  EXPECT_EQ(p.Rows_Tension_Bottom[0], 1.0);
  EXPECT_EQ(p.Rows_Shear_Top[0], 3.0);
  EXPECT_EQ(p.Rows_Shear_Bottom[0], 4.0);
  EXPECT_EQ(p.Angle_Leg_Rows[0], 0.0);
  Pack();
}

// Rows of a four-bolt layout: the picture 0 is four bolts, 1 the outer
// and 2 the inner pair; entries beyond the rows are 0.
TEST_F(SideTransferTest, FourBoltRowsFollowTheirPictures) {
  Connection_Side &s = Side();
  Joint_Page_State &p = Page_State;
  s.Bolts_Per_Row = 4;
  s.Row_Count = 4;
  const int bolts[] = {4, 2, 2, 2},
            kinds[] = {ROW_KIND_INNER, ROW_KIND_INNER, ROW_KIND_OUTER, ROW_KIND_NONE};
  for (int i = 0; i < 4; i++) s.Row_Bolts[i] = bolts[i], s.Row_Kind[i] = kinds[i];
  s.Row_Bolts[4] = 2;
  Unpack();
  EXPECT_EQ(p.Four_Bolts_Per_Row[0], 1);
  const int pictures[] = {0, 2, 1, 1, 0};
  for (int i = 0; i < 5; i++) EXPECT_EQ(p.Row_Arrangement[0][i], pictures[i]) << "row " << i;

  // Rows 1 and 2 get other pictures; rows 3 (no bolts, shown as the outer
  // pair) and 4 keep what they hold.
  p.Row_Arrangement[0][0] = 1;
  p.Row_Arrangement[0][1] = 0;
  p.Row_Arrangement[0][2] = 2;
  Pack();
  EXPECT_EQ(s.Bolts_Per_Row, 4);
  const int packed_bolts[] = {2, 4, 2, 2},
            packed_kinds[] = {ROW_KIND_OUTER, ROW_KIND_INNER, ROW_KIND_INNER, ROW_KIND_NONE};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(s.Row_Bolts[i], packed_bolts[i]) << "row " << i;
    EXPECT_EQ(s.Row_Kind[i], packed_kinds[i]) << "row " << i;
  }

  // Two bolts per row: the rows stay as they are.
  Unpack();
  p.Four_Bolts_Per_Row[0] = 0;
  Pack();
  EXPECT_EQ(s.Bolts_Per_Row, 2);
  EXPECT_EQ(s.Row_Bolts[0], 2);
  EXPECT_EQ(s.Row_Kind[3], ROW_KIND_NONE);

  // Switched to four bolts: every row takes four, the switch from its
  // picture.
  Unpack();
  p.Four_Bolts_Per_Row[0] = 1;
  p.Row_Arrangement[0][0] = 1;
  p.Row_Arrangement[0][1] = 2;
  p.Row_Arrangement[0][2] = 0;
  p.Row_Arrangement[0][3] = 1;
  Pack();
  EXPECT_EQ(s.Bolts_Per_Row, 4);
  const int switched_kinds[] = {ROW_KIND_OUTER, ROW_KIND_INNER, ROW_KIND_INNER, ROW_KIND_OUTER};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(s.Row_Bolts[i], 4) << "row " << i;
    EXPECT_EQ(s.Row_Kind[i], switched_kinds[i]) << "row " << i;
  }
}

TEST_F(SideTransferTest, InclinationAndHaunch) {
  Connection_Side &s = Side();
  Joint_Page_State &p = Page_State;
  // A haunch of 8° on a level beam: the haunch switch comes on, its depth
  // L_v·tan 8°.
  s.Beam_Angle = 0.0;
  s.Haunch_Angle = 8.0;
  s.Haunch_Length = 500.0;
  Unpack();
  EXPECT_EQ(p.Beam_Inclined_On[0], 0);
  EXPECT_EQ(p.Haunch_On[0], 1);
  EXPECT_EQ(p.Haunch_Angle[0], 8.0);
  EXPECT_EQ(p.Haunch_Length[0], 500.0);
  EXPECT_NEAR(p.Haunch_Depth[0], 500.0 * std::tan(8.0 * M_PI / 180.0), 1e-9);
  Pack();
  EXPECT_EQ(s.Haunch_Angle, 8.0);

  // An inclined beam without haunch; its switch stays on when the angle
  // goes back to 0, until the page clears it.
  s.Beam_Angle = 10.0;
  s.Haunch_Angle = 10.0;
  Reset_Page_Markers();
  Unpack();
  EXPECT_EQ(p.Beam_Inclined_On[0], 1);
  EXPECT_EQ(p.Haunch_On[0], 0);
  p.Beam_Angle[0] = 0.0;
  Pack();
  Unpack();
  EXPECT_EQ(p.Beam_Inclined_On[0], 1);
  // Inclination off, no haunch: α_b and α_v are 0.
  p.Beam_Angle[0] = 12.0;
  p.Beam_Inclined_On[0] = 0;
  Pack();
  EXPECT_EQ(s.Beam_Angle, 0.0);
  EXPECT_EQ(s.Haunch_Angle, 0.0);
  // Inclined with the haunch off: the haunch follows the beam.
  Unpack();
  p.Beam_Inclined_On[0] = 1;
  p.Beam_Angle[0] = 6.0;
  p.Haunch_On[0] = 0;
  p.Haunch_Angle[0] = 15.0;
  p.Haunch_Length[0] = 300.0;
  Pack();
  EXPECT_EQ(s.Beam_Angle, 6.0);
  EXPECT_EQ(s.Haunch_Angle, 6.0);
  EXPECT_EQ(s.Haunch_Length, 300.0);
}

TEST_F(SideTransferTest, BeamReinforcementsAndCopiedSwitches) {
  Connection_Side &s = Side();
  Joint_Page_State &p = Page_State;
  s.Web_Plate_Count = 2;
  s.Transverse_Stiffeners = 2;
  s.Haunch_Both_Sides = 1;
  s.Bolt_Thread = 1;
  s.Diagonal_Type = 1;
  s.Splice_End_Plate = 1;
  Unpack();
  EXPECT_EQ(p.Beam_Web_Plates_On[0], 1);
  EXPECT_EQ(p.Beam_Web_Plate_Count[0], 2.0);
  EXPECT_EQ(p.Beam_Stiffeners_On[0], 1);
  EXPECT_EQ(p.Beam_Diagonals_On[0], 1);
  EXPECT_EQ(p.Haunch_Both_Sides[0], 1);
  EXPECT_EQ(p.Bolt_Shear_Plane[0], 1);
  EXPECT_EQ(p.Beam_Diagonal_Type[0], 1);
  EXPECT_EQ(p.End_Plate_Splice_On[0], 1);
  p.Haunch_Both_Sides[0] = 0;
  p.Bolt_Shear_Plane[0] = 0;
  p.Beam_Diagonal_Type[0] = 0;
  p.End_Plate_Splice_On[0] = 0;
  p.Beam_Web_Plates_On[0] = 0;
  Pack();
  EXPECT_EQ(s.Web_Plate_Count, 0);
  EXPECT_EQ(s.Haunch_Both_Sides, 0);
  EXPECT_EQ(s.Bolt_Thread, 0);
  EXPECT_EQ(s.Diagonal_Type, 0);
  EXPECT_EQ(s.Splice_End_Plate, 0);

  // Stiffener kind and thickness: a given stiffener thinner than 2.5 mm
  // becomes 2.5 mm, the diagonal one with diagonals only; 0 stays 0.
  const struct {
    int on, diagonals;
    double t, t_diagonal;
    int kind;
    double stored_t, stored_diagonal;
  } stiffeners[] = {
      {1, 0, 1.0, 1.0, 1, 2.5, 1.0},   {1, 1, 1.0, 1.0, 2, 2.5, 2.5},
      {1, 0, 0.0, 0.0, 1, 0.0, 0.0},   {1, 1, 0.005, 0.0, 2, 0.005, 0.0},
      {1, 0, 2.49, 0.0, 1, 2.5, 0.0},  {1, 1, 2.5, 3.0, 2, 2.5, 3.0},
      {0, 1, 12.0, 1.0, 0, 12.0, 1.0},
  };
  for (const auto &c : stiffeners) {
    Unpack();
    p.Beam_Stiffeners_On[0] = c.on;
    p.Beam_Diagonals_On[0] = c.diagonals;
    s.Transverse_Stiffener.t = c.t;
    s.Diagonal_Stiffener.t = c.t_diagonal;
    Pack();
    EXPECT_EQ(s.Transverse_Stiffeners, c.kind) << c.t;
    EXPECT_EQ(s.Transverse_Stiffener.t, c.stored_t) << c.t;
    EXPECT_EQ(s.Diagonal_Stiffener.t, c.stored_diagonal) << c.t_diagonal;
  }
}

TEST_F(SideTransferTest, ThermalLayer) {
  Connection_Side &s = Side();
  Joint_Page_State &p = Page_State;
  // Thickness: the four of the choice within 0.01 mm, any other as the
  // first.
  const struct {
    double t;
    int index;
  } thicknesses[] = {{5.0, 0}, {10.0, 1}, {15.009, 2}, {20.0, 3}, {19.98, 0}, {7.0, 0}, {0.0, 0}};
  for (const auto &c : thicknesses) {
    s.Thermal_Layer_Plate.t = c.t;
    Unpack();
    EXPECT_EQ(p.Thermal_Layer_Thickness_Index[0], c.index) << c.t;
    Pack();
  }
  for (int index = 0; index < 4; index++) {
    Unpack();
    p.Thermal_Layer_Thickness_Index[0] = index;
    Pack();
    EXPECT_EQ(s.Thermal_Layer_Plate.t, 5.0 * (index + 1));
  }

  // The layer word: 0 none, 1 approval until 2016, 2 until 2029.
  const struct {
    int application, stored, on, approval;
    int page_on, page_approval, packed;
  } states[] = {
      {153, 0, 0, 0, 0, 0, 0},
      {153, 1, 1, 0, 1, 0, 1},
      {153, 2, 1, 1, 1, 1, 2},
      {161, 1, 1, 0, 1, 1, 2},
      {161, 2, 1, 1, 0, 1, 0},
      // Switched on: in modes 153 and 154 with the approval until 2029.
      {153, 0, 0, 0, 1, 0, 2},
      {154, 0, 0, 0, 1, 0, 2},
      {161, 0, 0, 0, 1, 0, 1},
      {161, 0, 0, 0, 1, 1, 2},
  };
  for (const auto &c : states) {
    Use_Application(c.application);
    s.Thermal_Layer = c.stored;
    Unpack();
    EXPECT_EQ(p.Thermal_Layer_On[0], c.on) << c.stored;
    EXPECT_EQ(p.Thermal_Layer_Approval[0], c.approval) << c.stored;
    p.Thermal_Layer_On[0] = c.page_on;
    p.Thermal_Layer_Approval[0] = c.page_approval;
    Pack();
    EXPECT_EQ(s.Thermal_Layer, c.packed) << c.application << " " << c.stored;
    if (c.stored == 0 && c.packed == 2) {
      EXPECT_EQ(p.Thermal_Layer_Approval[0], 1);
    }
  }
}

TEST_F(SideTransferTest, FrictionCoefficientOfTheFrictionClass) {
  const double coefficients[] = {0.5, 0.4, 0.3, 0.2, 0.35};
  for (int index = 0; index < 5; index++) {
    Side().Slip_Class = index;
    Unpack();
    EXPECT_EQ(Page_State.Friction_Coefficient[0], coefficients[index]) << index;
    Pack();
  }
  Side().Slip_Class = SLIP_CLASS_NONE;
  Unpack();
  EXPECT_EQ(Page_State.Friction_Coefficient[0], 0.0);
  Pack();
  EXPECT_EQ(Side().Slip_Class, SLIP_CLASS_NONE);
}

// The side's weld code of a welded splice: 1 full-penetration, 0
// partial-penetration butt welds one-sided at the flanges, 2 otherwise.
TEST_F(SideTransferTest, ButtWeldsOfAWeldedSplice) {
  Joint_Page_State &p = Page_State;
  const struct { int stored, form, one_sided; } read[] = {{1, 1, 0}, {0, 0, 1}, {2, 0, 0}};
  for (const auto &c : read) {
    Side().Weld_Mode = c.stored;
    Unpack();
    EXPECT_EQ(p.Splice_Weld_Form[0], c.form) << c.stored;
    EXPECT_EQ(p.Splice_Weld_One_Sided[0], c.one_sided) << c.stored;
    Pack();
    EXPECT_EQ(Side().Weld_Mode, c.stored);
  }
  const struct {
    int form, one_sided, stored;
  } typed[] = {{1, 1, 1}, {0, 1, 0}, {0, 0, 2}, {2, 0, 2}, {2, 1, 2}};
  for (const auto &c : typed) {
    Unpack();
    p.Splice_Weld_Form[0] = c.form;
    p.Splice_Weld_One_Sided[0] = c.one_sided;
    Pack();
    EXPECT_EQ(Side().Weld_Mode, c.stored) << c.form << " " << c.one_sided;
  }
}

TEST_F(SideTransferTest, ValuesInPageUnits) {
  Connection_Side &s = Side();
  Joint_Page_State &p = Page_State;
  s.Bolt_Preload = 157000.0;
  s.Contact_Share = 0.35;
  s.Connection_Angle = 30.0;
  s.End_Plate.l = 480.0;
  Set_Bolt(&s.Flange_Bolt, 2);
  const double a_s = s.Bolt.A_s, flange_a_s = s.Flange_Bolt.A_s;
  ASSERT_GT(a_s, 100.0);
  ASSERT_GT(flange_a_s, 30.0);
  Unpack();
  // Both bolts of the side in cm², the preload in kN.
  EXPECT_DOUBLE_EQ(s.Bolt.A_s, a_s * 0.01);
  EXPECT_DOUBLE_EQ(s.Flange_Bolt.A_s, flange_a_s * 0.01);
  EXPECT_DOUBLE_EQ(s.Bolt_Preload, 157.0);
  EXPECT_DOUBLE_EQ(p.Contact_Percent[0], 35.0);
  EXPECT_EQ(p.End_Plate_Angle[0], 60.0);
  EXPECT_EQ(p.End_Plate_Length[0], 480.0);
  p.Contact_Percent[0] = 80.0;
  p.End_Plate_Angle[0] = 75.0;
  p.End_Plate_Length[0] = 1.0; // read-only
  s.Bolt_Preload = 160.0;
  Pack();
  EXPECT_NEAR(s.Bolt.A_s, a_s, 1e-9);
  EXPECT_NEAR(s.Flange_Bolt.A_s, flange_a_s, 1e-9);
  EXPECT_DOUBLE_EQ(s.Bolt_Preload, 160000.0);
  EXPECT_DOUBLE_EQ(s.Contact_Share, 0.8);
  EXPECT_EQ(s.Connection_Angle, 15.0);
  EXPECT_EQ(s.End_Plate.l, 480.0);
}

} // namespace
