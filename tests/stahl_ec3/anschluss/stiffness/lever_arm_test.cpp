// The inner lever arm of a side (welded, flange angles, end plates with
// their row counts and approximations) and the completed web plates of
// column and beam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "material/plate.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"
#include "tests/stahl_ec3/anschluss/common/stiffness_test_case.h"

namespace {

// Checks the inner lever arm z, its split into z_t and z_c, and the web plate dimensions filled in
// for column and beam. A fixture joint is read into the model, the right side's result block is
// prepared from it, and each test changes single inputs in one or the other before calculating
// again. The connection kind and angle come from the geometry block, while section, projections
// and row counts come from the result block, so a change has to go into the right one. The
// approximation switch is global and is therefore saved and restored around each test.
const double TOL = 1e-6;

class LeverArmTest : public JointTest {
protected:
  // The base set-up runs first, then the switch is saved before it is cleared, so that TearDown
  // can put back the value found here. Clearing it lets z_eq be tried by default; tests that need
  // the approximation set it to 1 themselves.
  void SetUp() override {
    JointTest::SetUp();
    saved_approximate_ = Lever_Arm_Approximate;
    Lever_Arm_Approximate = 0;
    result.reset(new Side_Result{});
  }
  void TearDown() override {
    Lever_Arm_Approximate = saved_approximate_;
    JointTest::TearDown();
  }

  // Reads the fixture joint in its product mode and prepares the right
  // side's model of the first combination, unmirrored.
  void Read(const char *name, int application = 153) {
    // A fatal failure in here only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop before they use an unprepared result.
    Read_Fixture(name, application);
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
  }
  Joint_Geometry_Block *G() { return &model->Geometry; }
  // The defaults give a silent run without the partial arms; tests pass stream and detail 2 to get
  // the printed line as well.
  double Z(double *z_t = nullptr, double *z_c = nullptr, FILE *document = nullptr, int detail = 0) {
    return Calc_Inner_Lever_Arm(G(), SIDE_RIGHT, result.get(), z_t, z_c, document, detail);
  }

  std::unique_ptr<Side_Result> result;

private:
  int saved_approximate_ = 0;
};

TEST_F(LeverArmTest, WeldedSideTakesTheFlangeCentresWhateverTheProjections) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  // IPE 500: 500 - 16/2 - 16/2, the centroid half way.
  double z_t = -1, z_c = -1;
  EXPECT_NEAR(Z(&z_t, &z_c), 484.0, TOL);
  EXPECT_NEAR(z_t, 242.0, TOL);
  EXPECT_NEAR(z_c, 242.0, TOL);

  // h_b = 300 and flanges of 10 give 290 even with thicker-counting offsets.
  Profile_Record &section = result->Side_Copy.Connection_Section;
  // The section is changed in the result's copy, not in the geometry block, because the
  // calculation takes its dimensions from there.
  section.h = 300;
  section.t_fo = section.t_fu = 10;
  section.z_s = 150;
  // Negative projections make an end plate's flange count thicker. A welded side ignores them: 300
  // - 10/2 - 10/2 stays 290, halved by z_s = 150 into 145 and 145.
  result->h_po = result->h_pu = -5;
  EXPECT_NEAR(Z(&z_t, &z_c, stream, 2), 290.0, TOL);
  EXPECT_NEAR(z_t, 145.0, TOL);
  EXPECT_NEAR(z_c, 145.0, TOL);
  EXPECT_TRUE(Has("Innerer Hebelarm für einen geschweißten Anschluss: z = 290.0 mm\n"));
}

TEST_F(LeverArmTest, FlangeAnglesReachFromTheColumnRowToTheLowerLeg) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  Connection_Side &side = G()->Right_Side();
  side.Connection_Kind = CONNECTION_FLANGE_ANGLES;
  // Leg of 10 beyond the flange face, leg thickness 8, row 40 below the top.
  side.Angle.b_fo = 10;
  side.Angle.t_w = 8;
  // The edge distance is set in the side and in the result alike, so that both describe the same
  // row 40 mm below the top.
  side.Edge_Eo = 40;
  result->e_o = 40;
  double z_t = 0, z_c = 0;
  // 500 + 10 + 8/2 - 40; the centre of compression 250 + 4 below the centroid.
  EXPECT_NEAR(Z(&z_t, &z_c, stream, 2), 474.0, TOL);
  EXPECT_NEAR(z_c, 254.0, TOL);
  // z_t is what remains of z: 474 - 254 = 220.
  EXPECT_NEAR(z_t, 220.0, TOL);
  EXPECT_TRUE(Has("Innerer Hebelarm für einen geschraubten Anschluss mit Flanschwinkeln: "
                  "z = 474.0 mm\n"));
}

// The end plate of the fixture: IPE 400 (t_f 13.5, z_s 200), h_p,o 90,
// h_p,u 20, e_o 45, p 100 / 90 / 190; u = 6.75, h_b + h_p,o - e_o = 445.
struct End_Plate_Case {
  // Names the case in the failure trace.
  const char *what;
  // n_act counts when it is positive. With n_act = 0 the number of rows is n_r if
  // rows_individually is set, otherwise n_t.
  int n_act, n_t, n_r, rows_individually;
  double h_po;
  // approximate = 1 skips z_eq; nad_version 0 stands for the 2005 rules and 1 for the newer ones.
  int approximate, nad_version, load_case;
  double z;
  const char *text; // the line that explains z
};

// One row gives 445 - 6.75 = 438.25. Two rows with the first in the projection take off half their
// spacing, 438.25 - 100/2 = 388.25; three rows take off half of p_1-3, 438.25 - 190/2 = 343.25.
// With h_p,o = 20 the first row at 45 lies below the beam's top edge, so one row is left: 400 + 20
// - 45 - 6.75 = 368.25. Without tension rows or in compression z runs between the flange centres,
// 400 - 13.5 = 386.5.
const End_Plate_Case End_Plate_Cases[] = {
    {"one row", 1, 3, 4, 1, 90, 0, 1, 0, 438.25, " mit 1 Zug-Schraubenreihe:\n"},
    {"two rows, the first in the projection", 2, 3, 4, 1, 90, 0, 1, 0, 388.25,
     " mit Überstand und 2 Zug-Schraubenreihen:\n"},
    {"three rows: z_eq not determinable", 3, 3, 4, 1, 90, 0, 1, 0, 388.25,
     "\nnäherungsweise mit 2 Zug-Schraubenreihen: z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - "
     "t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = "},
    {"four rows with projection, newer rules", 4, 3, 4, 1, 90, 0, 1, 0, 343.25,
     "näherungsweise mit Überstand und 3 Zug-Schraubenreihen: z = h╬\\b╬r + h╬\\po╬r - "
     "e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-3╬r/2 = "},
    {"four rows with projection, 2005 rules", 4, 3, 4, 1, 90, 0, 0, 0, 388.25,
     "näherungsweise mit 2 Zug-Schraubenreihen: "},
    {"two rows inside the plate, approximate", 2, 3, 4, 1, 20, 1, 1, 0, 368.25,
     "näherungsweise mit 1 Zug-Schraubenreihe: z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - "
     "t╬\\b,fu╬r/2 = "},
    {"two rows inside the plate, z_eq not determinable", 2, 3, 4, 1, 20, 0, 1, 0, 368.25,
     "näherungsweise mit 1 Zug-Schraubenreihe: "},
    {"rows individually: n_r", 0, 3, 1, 1, 90, 0, 1, 0, 438.25, " mit 1 Zug-Schraubenreihe:\n"},
    {"rows grouped: n_t", 0, 3, 1, 0, 90, 0, 1, 0, 388.25,
     "näherungsweise mit 2 Zug-Schraubenreihen: "},
    {"compression joint", 3, 3, 4, 1, 90, 0, 1, LOAD_CASE_COMPRESSION, 386.5,
     "Innerer Hebelarm z = 386.5 mm\n"},
    {"no tension row", 0, 0, 0, 0, 90, 0, 1, 0, 386.5, "Innerer Hebelarm z = 386.5 mm\n"},
};

TEST_F(LeverArmTest, EndPlateByTensionRows) {
  ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
  // The expected values of the table rest on these fixture dimensions, so a changed fixture stops
  // here instead of failing in every case.
  ASSERT_NEAR(result->Side_Copy.Connection_Section.h, 400.0, TOL);
  ASSERT_NEAR(result->e_o, 45.0, TOL);
  ASSERT_NEAR(result->p_rows[0], 100.0, TOL);
  ASSERT_NEAR(result->p_rows[1], 90.0, TOL);
  const double indent = Get_OLI_Indent();
  for (const End_Plate_Case &c : End_Plate_Cases) {
    SCOPED_TRACE(c.what);
    // Emptying the output for each case lets the checks on Bytes() and Text() see this case's
    // lines only.
    ASSERT_NO_FATAL_FAILURE(Restart());
    result->n_act = c.n_act;
    result->n_t = c.n_t;
    result->n_r = c.n_r;
    G()->Rows_Individually = c.rows_individually;
    result->h_po = c.h_po;
    result->Flange_Load_Case = c.load_case;
    Lever_Arm_Approximate = c.approximate;
    Set_EC3_NAD_Version(c.nad_version);

    double z_t = 0, z_c = 0;
    EXPECT_NEAR(Z(&z_t, &z_c), c.z, TOL);
    EXPECT_NEAR(z_t + z_c, c.z, TOL);
    // Row cases measure z_c to the middle of the bottom flange.
    if (c.load_case != LOAD_CASE_COMPRESSION && (c.n_act > 0 || c.n_t > 0)) {
      EXPECT_NEAR(z_c, 193.25, TOL);
    }
    EXPECT_EQ(Bytes(), "");

    EXPECT_NEAR(Z(nullptr, nullptr, stream, 1), c.z, TOL);
    EXPECT_EQ(Bytes(), "") << "level 1 writes nothing";
    EXPECT_NEAR(Z(nullptr, nullptr, stream, 2), c.z, TOL);
    // The text tells apart cases that share a value: 388.25 arises both from the exact two-row
    // formula and from the approximation with two rows.
    EXPECT_NE(Text().find(c.text), std::string::npos) << Text();
    // The equivalent lever arm is not determinable: no line of its own.
    EXPECT_EQ(Text().find(" mit 3 Zug-Schraubenreihen:"), std::string::npos);
    EXPECT_EQ(Text().find(" mit 4 Zug-Schraubenreihen:"), std::string::npos);
    EXPECT_EQ(Get_OLI_Indent(), indent);
  }
}

TEST_F(LeverArmTest, ThickerCountingBottomFlange) {
  ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
  Profile_Record &section = result->Side_Copy.Connection_Section;
  section.t_fu = 10;
  result->h_pu = -5; // u = (10 + 5)/2 = 7.5
  result->h_po = 20.2;
  result->n_act = 1;
  double z_t = 0, z_c = 0;
  // 400 + 20.2 - 45 - 7.5.
  EXPECT_NEAR(Z(&z_t, &z_c, stream, 2), 367.7, TOL);
  EXPECT_NEAR(z_c, 400 - 200 - 7.5, TOL);
  // z_t = 367.7 - 192.5 = 175.2, so the thicker flange shortens z and z_c by the same amount and
  // leaves z_t alone.
  EXPECT_NEAR(z_t, 367.7 - 192.5, TOL);
  EXPECT_TRUE(Has("Innerer Hebelarm für einen geschraubten Stirnblechanschluss mit 1 "
                  "Zug-Schraubenreihe:\n"));
  EXPECT_TRUE(Has("z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = 367.7 mm\n"));
}

TEST_F(LeverArmTest, NoLeverArmWithoutResultOrForCoverPlates) {
  ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
  // Starting from 7 shows that the zeros are written by the call and were not there before.
  double z_t = 7, z_c = 7;
  EXPECT_EQ(Calc_Inner_Lever_Arm(G(), SIDE_RIGHT, nullptr, &z_t, &z_c, stream, 2), 0.0);
  EXPECT_EQ(z_t, 0.0);
  EXPECT_EQ(z_c, 0.0);
  // Side index 2 lies outside left and right and yields 0, as does a null geometry block.
  EXPECT_EQ(Calc_Inner_Lever_Arm(G(), 2, result.get(), &z_t, &z_c, stream, 2), 0.0);
  EXPECT_EQ(Calc_Inner_Lever_Arm(nullptr, SIDE_RIGHT, result.get(), &z_t, &z_c, stream, 2), 0.0);
  z_t = z_c = 7;
  G()->Right_Side().Connection_Kind = CONNECTION_COVER_PLATES;
  EXPECT_EQ(Z(&z_t, &z_c, stream, 2), 0.0);
  EXPECT_EQ(z_t, 0.0);
  EXPECT_EQ(z_c, 0.0);
  // A connection kind that matches none of the known ones also gives 0 and prints nothing.
  G()->Right_Side().Connection_Kind = 7;
  EXPECT_EQ(Z(&z_t, &z_c, stream, 2), 0.0);
  EXPECT_EQ(Bytes(), "");
}

// Rows whose stiffness is known take the equivalent lever arm z_eq: two
// equal rows at 400 and 300 mm give (400² + 300²) / 700.
TEST_F(LeverArmTest, EndPlateRowsWithStiffnessTakeTheEquivalentLeverArm) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
  // Supplies the row data from which the stiffness of both rows can be determined; without it the
  // calculation would fall back to the approximation, as in the table above.
  Make_Two_Row_Case(model, result.get());
  const double z_eq = 2500.0 / 7.0;
  double z_t = 0, z_c = 0;
  EXPECT_NEAR(Z(&z_t, &z_c), z_eq, 1e-6);
  EXPECT_NEAR(z_c, 193.25, TOL);
  // 357.14 - 193.25 = 163.89: z_c is still measured to the middle of the bottom flange, and z_t
  // takes up the change in z.
  EXPECT_NEAR(z_t, z_eq - 193.25, TOL);
  EXPECT_EQ(Bytes(), "");

  const double indent = Get_OLI_Indent();
  EXPECT_NEAR(Z(nullptr, nullptr, stream, 2), z_eq, 1e-6);
  EXPECT_EQ(Get_OLI_Indent(), indent);
  EXPECT_TRUE(Has("Innerer Hebelarm für einen geschraubten Stirnblechanschluss mit 2 "
                  "Zug-Schraubenreihen:\n"))
      << Text();
  EXPECT_TRUE(Has(" ╬Häquivalenter innerer Hebelarm╬r \n")) << Text();
  EXPECT_TRUE(Has(") = 357.14 mm\n")) << Text();

  // While the supplementary checks run, and when a row is undetermined
  // (k5 = 0 with m = 0), the approximation with one row applies:
  // 400 + 20 - 45 - 6.75.
  Lever_Arm_Approximate = 1;
  EXPECT_NEAR(Z(), 368.25, TOL);
  Lever_Arm_Approximate = 0;
  // Has to follow the reset of the switch, otherwise 368.25 would come from the switch and not
  // from the undetermined row.
  result->Components.m_Row_Gk5[1] = 0;
  EXPECT_NEAR(Z(), 368.25, TOL);
}

class WebPlateTest : public LeverArmTest {
protected:
  // HE 300 B column (h 300, t_w 11, t_f 19, r 27) with one web plate whose
  // dimensions are left open; IPE 400 beam (t_w 8.6, t_f 13.5, r 21) with
  // one as well.
  void SetUp() override {
    LeverArmTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
    Column_Part &column = G()->Column;
    ASSERT_NEAR(column.Profile.h, 300.0, TOL);
    column.Web_Plate_Count = 1;
    column.Web_Plate.t = column.Web_Plate.b = column.Web_Plate.l = 0;
    column.Web_Plate_Weld = 5;
    Connection_Side &side = G()->Right_Side();
    // Two plates here against one on the column, so the returned count also shows which member was
    // read.
    side.Web_Plate_Count = 2;
    side.Web_Plate.t = side.Web_Plate.b = side.Web_Plate.l = 0;
    side.Web_Plate_Weld = 4;
  }
  // member 0 asks for the column's plate, 1 for the beam's.
  Plate_Record Plate(int member, int *count, int side = SIDE_RIGHT, int mirrored = 0) {
    Plate_Record plate;
    Get_Web_Plate_Record(G(), side, mirrored, count, 0.0, &plate, member);
    return plate;
  }
};

TEST_F(WebPlateTest, OpenDimensionsComeFromTheMember) {
  int count = -1;
  Plate_Record plate = Plate(0, &count);
  EXPECT_EQ(count, 1);
  EXPECT_NEAR(plate.t, 11.0, TOL);
  // 300 - 2·19 - 2·27: the roots exceed √2·5.
  EXPECT_NEAR(plate.b, 208.0, TOL);
  EXPECT_NEAR(plate.l, Calc_Side_Plate_Length(G(), 0, 0, 0), TOL);
  EXPECT_GT(plate.l, 0.0);

  plate = Plate(1, &count);
  EXPECT_EQ(count, 2);
  EXPECT_NEAR(plate.t, 8.6, TOL);
  // 400 - 2·13.5 - 2·21 = 331; the thickness above is the beam's own web thickness.
  EXPECT_NEAR(plate.b, 400 - 27 - 2 * 21, 1e-4); // catalogue values by formula
  EXPECT_NEAR(plate.l, Calc_Side_Plate_Length(G(), 0, 0, 1), TOL);

  // Given dimensions stay.
  G()->Column.Web_Plate.t = 12;
  G()->Column.Web_Plate.b = 150;
  G()->Column.Web_Plate.l = 250;
  plate = Plate(0, &count);
  // Each given value replaces the one taken from the member: 12 instead of 11, 150 instead of 208.
  EXPECT_NEAR(plate.t, 12.0, TOL);
  EXPECT_NEAR(plate.b, 150.0, TOL);
  EXPECT_NEAR(plate.l, 250.0, TOL);
}

// The gap at each flange is the larger of the root radius and √2·a, but the weld counts only while
// a is below the plate thickness of 25. For a = 20 this gives 300 - 38 - 2·28.28 = 205.43; for a =
// 25 the root of 27 applies again and b = 208.
TEST_F(WebPlateTest, WeldLargerThanTheRootsWidensTheGapOnlyBelowThePlateThickness) {
  Column_Part &column = G()->Column;
  column.Web_Plate.t = 25;
  struct {
    double a, b;
  } cases[] = {
      {20, 300 - 38 - 2 * 20 * std::sqrt(2.0)}, // √2·20 = 28.3 > r = 27
      {25, 208},                                // a = t: no weld leg
      {0.0005, 208},
  };
  for (const auto &c : cases) {
    column.Web_Plate_Weld = c.a;
    int count = 0;
    EXPECT_NEAR(Plate(0, &count).b, c.b, 1e-9) << c.a;
  }
}

TEST_F(WebPlateTest, MembersThatMayCarryAPlate) {
  struct {
    int configuration, variant;
    bool column, beam;
  } cases[] = {
      {JOINT_BEAM_TO_COLUMN, VARIANT_VERTICAL, true, true},
      {JOINT_BEAM_SPLICE, VARIANT_VERTICAL, false, false},
      {JOINT_FRAME_CORNER, VARIANT_VERTICAL, true, false},
      {JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, false, true},
      {JOINT_FRAME_CORNER, VARIANT_DIAGONAL, false, false},
      {JOINT_T_JOINT, VARIANT_VERTICAL, true, false},
      {JOINT_T_JOINT, VARIANT_HORIZONTAL, false, true},
      {JOINT_T_JOINT, VARIANT_DIAGONAL, true, true},
  };
  for (const auto &c : cases) {
    G()->Configuration = c.configuration;
    G()->Variant = c.variant;
    // Set to -1 so that an expected count of 0 must have been written by the call.
    int count = -1;
    Plate_Record plate = Plate(0, &count);
    EXPECT_EQ(count, c.column ? 1 : 0) << c.configuration << "/" << c.variant;
    EXPECT_NEAR(plate.t, c.column ? 11.0 : 0.0, TOL);
    count = -1;
    plate = Plate(1, &count);
    EXPECT_EQ(count, c.beam ? 2 : 0) << c.configuration << "/" << c.variant;
    EXPECT_NEAR(plate.t, c.beam ? 8.6 : 0.0, TOL);
  }
  int count = -1;
  // The loop ends with a configuration that allows both plates, so the 0 comes from the unknown
  // member index.
  Plate(2, &count);
  EXPECT_EQ(count, 0);
  G()->Column.Web_Plate_Count = 0;
  // A given thickness does not bring a plate into being: with a count of 0 the record stays at
  // zero.
  G()->Column.Web_Plate.t = 12;
  Plate_Record plate = Plate(0, &count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(plate.t, 0.0);
}

// If either output pointer is null the call returns without touching the other one, so the preset
// 3 and 5 survive.
TEST_F(WebPlateTest, WithoutOutputsNothingHappens) {
  Plate_Record plate;
  plate.t = 3;
  Get_Web_Plate_Record(G(), SIDE_RIGHT, 0, nullptr, 0.0, &plate, 0);
  EXPECT_EQ(plate.t, 3.0);
  int count = 5;
  Get_Web_Plate_Record(G(), SIDE_RIGHT, 0, &count, 0.0, nullptr, 0);
  EXPECT_EQ(count, 5);
}

TEST_F(WebPlateTest, MirroredLeftSideOfAnInclinedTJointIsShorter) {
  // Both beams welded, the right beam's top 40 mm above the left one's.
  G()->Configuration = JOINT_T_JOINT;
  G()->Variant = VARIANT_VERTICAL;
  G()->Sides = SIDES_BOTH;
  G()->Beam_Top_Offset = 40;
  G()->Right_Side().Connection_Kind = CONNECTION_WELDED;
  // Copied after the right side has been set to welded, so both beams are alike and only the
  // height offset separates them.
  G()->Left_Side() = G()->Right_Side();
  ASSERT_GT(Calc_T_Joint_Offset_Angle(G(), 0), 0.0);
  int count = 0;
  const double left = Calc_Side_Plate_Length_For_Side(G(), SIDE_LEFT, 0, 1, 0);
  // Keeps the expected length left - 40 positive.
  ASSERT_GT(left, 40.0);
  // h·tan(atan(40/h)) = 40.
  EXPECT_NEAR(Plate(0, &count, SIDE_LEFT, 1).l, left - 40, 1e-9);
  // Unmirrored, or on the right side, the plate keeps the full length of its side; only the
  // mirrored left side loses the 40 mm.
  EXPECT_NEAR(Plate(0, &count, SIDE_LEFT, 0).l,
              Calc_Side_Plate_Length_For_Side(G(), SIDE_LEFT, 0, 0, 0), 1e-9);
  EXPECT_NEAR(Plate(0, &count, SIDE_RIGHT, 1).l,
              Calc_Side_Plate_Length_For_Side(G(), SIDE_RIGHT, 0, 1, 0), 1e-9);
}

} // namespace
