// Basic component 12: bearing of a bolt group bolt by bolt, the angle
// connected through one leg, block tearing, the detail levels and the
// findings of PREPARE.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/bolt.h"
#include "material/plate.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// M20 8.8 (d = 20, d0 = 22, f_ub = 800) in S235 (f_u = 360), γM2 = 1.25:
// f_u·d·t/γM2 per mm of plate thickness.
const double D0 = 22.0;
const double BASE_PER_MM = 360.0 * 20.0 / 1.25;

class Gk12PlateBearingTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    EC3_NAD_Version = 0;
  }

  // n1 x n2 bolts M20 8.8 in a 10 mm S235 plate, one shear plane.
  Gk12_Plate_Bearing_Record Group(int n1, int n2, double e1, double p1, double e2, double p2) {
    Gk12_Plate_Bearing_Record r;
    Init_Gk12_Plate_Bearing(&r);
    r.gamma_M2 = 1.25;
    Set_Bolt_Record_Defaults(&r.Bolt);
    r.Bolt.Size_Index = 6;  // M20
    r.Bolt.Class_Index = 5; // 8.8
    r.Plate.t = 10.0;
    r.n_s1 = n1;
    r.n_s2 = n2;
    r.e1 = e1;
    r.p1 = p1;
    r.e2 = e2;
    r.p2 = p2;
    return r;
  }

  // PREPARE and COMPUTE with the document at the level (below -1: none).
  int Run(Gk12_Plate_Bearing_Record *r, int detail) {
    FILE *document = detail < -1 ? nullptr : stream;
    if (Prepare_Gk12_Plate_Bearing(r, document, 0, nullptr)) return -1;
    return Compute_Gk12_Plate_Bearing(r, document, detail);
  }

  // An unequal angle of legs 100 and 50, 8 mm thick, area 900 mm², S235,
  // set for COMPUTE (which reads the legs, the area and the plate).
  void Set_Angle(Gk12_Plate_Bearing_Record *r, int leg) {
    r->Angle_Connection = 1;
    r->Connected_Leg = leg;
    r->Angle_Profile.h = 100.0;
    r->Angle_Profile.b_fo = 50.0;
    r->Angle_Profile.t_w = r->Angle_Profile.t_fo = 8.0;
    r->Angle_Profile.A = 900.0;
    r->Plate.t = 8.0;
    ASSERT_EQ(Calc_Bolt_Record_Values(&r->Bolt, nullptr, 0), 0);
    ASSERT_EQ(Check_Plate_Record(&r->Plate, nullptr, 0, PLATE_THICKNESS | PLATE_MATERIAL, ""), 0);
  }
};

TEST_F(Gk12PlateBearingTest, InitSetsTheDefaults) {
  Gk12_Plate_Bearing_Record r;
  Init_Gk12_Plate_Bearing(&r);
  EXPECT_EQ(r.genormt, 1);
  EXPECT_EQ(r.n_s1, 1);
  EXPECT_EQ(r.n_s2, 2);
  EXPECT_EQ(r.Single_Lap_Check, 1);
  EXPECT_EQ(r.Shear_Planes, 1);
  EXPECT_EQ(r.Limit_Bearing_Deformation, 0);
  EXPECT_EQ(r.Block_Tearing, 1);
  EXPECT_EQ(r.Angle_Connection, 0);
  EXPECT_EQ(r.Connected_Leg, 1);
  EXPECT_EQ(r.Long_Joint, 1);
  EXPECT_EQ(r.Row_Label, 0);
  EXPECT_EQ(r.L_j, 0.0);
  EXPECT_EQ(r.Angle_Profile.type, 0);
  Init_Gk12_Plate_Bearing(nullptr);
}

// Two rows of three bolts, 2005 rules: row 1 takes e1 (α_b = e1/(3d0)),
// row 2 only p1 (α_b = p1/(3d0) − 1/4); bolts 1 and 3 take e2 (k1 =
// 2.8e2/d0 − 1.7), bolt 2 only p2 (k1 = 2.5).
TEST_F(Gk12PlateBearingTest, TwoRowsOfThreeBoltsTakeTheirOwnDistances) {
  Gk12_Plate_Bearing_Record r = Group(2, 3, 40.0, 70.0, 30.0, 70.0);
  EXPECT_EQ(Run(&r, 1), 0);
  const double alpha_1 = 40.0 / (3 * D0), alpha_2 = 70.0 / (3 * D0) - 0.25;
  const double k_edge = 2.8 * 30.0 / D0 - 1.7, k_inner = 2.5;
  const double expected = BASE_PER_MM * 10.0 * (alpha_1 + alpha_2) * (2 * k_edge + k_inner);
  EXPECT_NEAR(r.F_b_Rd_Sum, expected, 0.01); // 549.69 kN
  EXPECT_NEAR(r.F_b_Rd_Sum, 549.69e3, 10.0);
  EXPECT_TRUE(Has("Lochleibungstragfähigkeit für 2x3 Schrauben:  ▓F╬\\b,Rd╬r = 549.69 kN\n"))
      << Show_Bytes(Text());
  EXPECT_TRUE(Has("Schraube 3: "));
  EXPECT_FALSE(Has("Schraubenreihe"));

  Restart();
  r = Group(2, 3, 40.0, 70.0, 30.0, 70.0);
  Run(&r, 2);
  EXPECT_TRUE(Has("Schraubenreihe 2:\n")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("Schraube 2: \n")) << Show_Bytes(Text());
}

// One bolt, 2005 rules: k1·α_b = 2.5·60/66 = 2.27, limited to 1.5 in a
// single-lap joint with one bolt row.
TEST_F(Gk12PlateBearingTest, SingleLapJointWithOneBoltRow) {
  struct Case {
    int single_lap, shear_planes;
    double expected;
  };
  const double free_value = 2.5 * (60.0 / (3 * D0)) * BASE_PER_MM * 10.0; // 130.91 kN
  const Case cases[] = {{1, 1, 1.5 * BASE_PER_MM * 10.0}, {0, 1, free_value}, {1, 2, free_value}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.single_lap * 10 + c.shear_planes);
    Restart();
    Gk12_Plate_Bearing_Record r = Group(1, 1, 60.0, 0.0, 40.0, 0.0);
    r.Single_Lap_Check = c.single_lap;
    r.Shear_Planes = c.shear_planes;
    r.Row_Label = 4;
    EXPECT_EQ(Run(&r, 0), 0);
    EXPECT_NEAR(r.F_b_Rd_Sum, c.expected, 0.01);
    EXPECT_EQ(r.Row_Label, 0); // one bolt per row: no label
    char line[80];
    snprintf(line, sizeof line, "F╬\\b,Rd╬r = %.2lf kN\n", c.expected * 0.001);
    EXPECT_EQ(Text(), line);
  }
}

TEST_F(Gk12PlateBearingTest, LevelZeroLineCarriesTheRowLabel) {
  Gk12_Plate_Bearing_Record r = Group(1, 2, 40.0, 0.0, 30.0, 70.0);
  r.Row_Label = 3;
  EXPECT_EQ(Run(&r, 0), 0);
  EXPECT_EQ(r.Row_Label, 3);
  const double expected = 2 * BASE_PER_MM * 10.0 * (40.0 / (3 * D0)) * (2.8 * 30.0 / D0 - 1.7);
  char line[80];
  snprintf(line, sizeof line, "▓F╬\\b,Rd,3╬r = %.2lf kN\n", expected * 0.001);
  EXPECT_EQ(Text(), line);
}

TEST_F(Gk12PlateBearingTest, PrepareCorrectsCountsAndJointLength) {
  Gk12_Plate_Bearing_Record r = Group(3, 2, 40.0, 70.0, 30.0, 70.0);
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&r, stream, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(r.L_j, 140.0);
  r = Group(2, 2, 40.0, 70.0, 30.0, 70.0);
  r.L_j = 55.0;
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&r, stream, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(r.L_j, 55.0);
  r = Group(0, -1, 40.0, 0.0, 30.0, 0.0);
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&r, stream, 0, nullptr), 0);
  EXPECT_EQ(r.n_s1, 1);
  EXPECT_EQ(r.n_s2, 1);
  EXPECT_TRUE(Bytes().empty()) << Show_Bytes(Text());
}

// Six rows at 80 mm: L_j = 400 mm > 15·d, β_Lf = 1 − (400 − 300)/(200·20)
// = 0.975 on every bolt when the joint length is handed on.
TEST_F(Gk12PlateBearingTest, LongJointReducesEveryBolt) {
  Gk12_Plate_Bearing_Record r = Group(6, 2, 40.0, 80.0, 30.0, 70.0);
  EXPECT_EQ(Run(&r, -2), 0);
  EXPECT_DOUBLE_EQ(r.L_j, 400.0);
  Gk12_Plate_Bearing_Record plain = Group(6, 2, 40.0, 80.0, 30.0, 70.0);
  plain.Long_Joint = 0;
  EXPECT_EQ(Run(&plain, -2), 0);
  EXPECT_NEAR(r.F_b_Rd_Sum, 0.975 * plain.F_b_Rd_Sum, 0.01);
}

// Several bolts across the force without p2 (or rows without p1): error
// without any line.
TEST_F(Gk12PlateBearingTest, MissingSpacingIsAnErrorWithoutLine) {
  Gk12_Plate_Bearing_Record r = Group(1, 2, 40.0, 0.0, 30.0, 0.0);
  int boxes = 1;
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&r, stream, 0, &boxes), 1);
  r = Group(2, 1, 40.0, 0.0, 30.0, 0.0);
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&r, stream, 0, &boxes), 1);
  EXPECT_TRUE(Bytes().empty()) << Show_Bytes(Text());
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(Gk12PlateBearingTest, PrepareReportsThePlateAndTheBolt) {
  Gk12_Plate_Bearing_Record r = Group(1, 1, 40.0, 0.0, 30.0, 0.0);
  r.Plate.t = 0.0;
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&r, stream, 0, nullptr), 1);
  EXPECT_TRUE(Has("Anschlussblech: Blechdicke t = 0.0 mm")) << Show_Bytes(Text());
  EXPECT_STREQ(ZekGetMessageLog(), "");
  Gk12_Plate_Bearing_Record silent = Group(1, 1, 40.0, 0.0, 30.0, 0.0);
  silent.Plate.t = 0.0;
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&silent, nullptr, 0, nullptr), 1);
  int boxes = 1;
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&silent, nullptr, 0, &boxes), 1);
  EXPECT_NE(std::string(ZekGetMessageLog()).find("Blechdicke"), std::string::npos)
      << ZekGetMessageLog();
  // No boxes in refresh mode, the same status.
  ZekClearMessageLog();
  const int refresh = Refresh_Mode;
  Refresh_Mode = 1;
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&silent, nullptr, 0, &boxes), 1);
  Refresh_Mode = refresh;
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(nullptr, stream, 0, &boxes), 0);
}

TEST_F(Gk12PlateBearingTest, RulesOf2005NeverRunAngleOrBlockTearing) {
  Gk12_Plate_Bearing_Record r = Group(1, 1, 40.0, 0.0, 0.0, 0.0);
  r.Angle_Connection = 1;
  r.Block_Tearing = 1;
  r.Limit_Bearing_Deformation = 1;
  r.Single_Lap_Check = 0;
  EXPECT_EQ(Run(&r, 1), 0);
  EXPECT_EQ(r.Angle_Connection, 0);
  EXPECT_EQ(r.Block_Tearing, 0);
  EXPECT_EQ(r.Limit_Bearing_Deformation, 0);
  // k1 = 2.5 without e2, α_b = 40/66.
  EXPECT_NEAR(r.F_b_Rd_Sum, 2.5 * 40.0 / (3 * D0) * BASE_PER_MM * 10.0, 0.01);
  EXPECT_FALSE(Has("Blockversagen"));
}

// A bolt whose bearing comes out negative (2005 rules, e2 = 5 mm gives
// k1 < 0) ends the component with status 1 and no sum line.
TEST_F(Gk12PlateBearingTest, NegativeBoltBearingEndsTheComponent) {
  Gk12_Plate_Bearing_Record r = Group(1, 2, 40.0, 0.0, 5.0, 70.0);
  EXPECT_EQ(Run(&r, 1), 1);
  EXPECT_LT(r.F_b_Rd_Sum, -0.001);
  EXPECT_TRUE(Has("╬HWiderstand < 0 ")) << Show_Bytes(Text());
  EXPECT_FALSE(Has("Lochleibungstragfähigkeit für"));
  EXPECT_FALSE(Has("Schraube 2"));
  Gk12_Plate_Bearing_Record silent = Group(1, 2, 40.0, 0.0, 5.0, 70.0);
  EXPECT_EQ(Run(&silent, -2), 1);
  EXPECT_EQ(silent.F_b_Rd_Sum, r.F_b_Rd_Sum);
}

// Newer rules, 2 x 2 bolts, e1 40, p1 70, e2 35, p2 70, t 10: l_nv = 77,
// l_gv = 110; V = (A_nt·f_u·k + min(A_nv·f_u, A_gv·f_y)/√3)/γM2 with k =
// 1 (centric) or 0.5 (eccentric). Form 3 (l_nt = 61, eccentric) governs.
TEST_F(Gk12PlateBearingTest, BlockTearingLimitsTheGroup) {
  EC3_NAD_Version = 1;
  Gk12_Plate_Bearing_Record r = Group(2, 2, 40.0, 70.0, 35.0, 70.0);
  EXPECT_EQ(Run(&r, 1), 0);
  const double t = 10.0;
  const double shear = std::min(t * 77.0 * 360.0, t * 110.0 * 235.0) / std::sqrt(3.0);
  const double form_3 = (0.5 * t * 61.0 * 360.0 + shear) / 1.25;
  EXPECT_NEAR(r.F_b_Rd_Sum, form_3, 0.01); // 207.24 kN
  EXPECT_TRUE(Has("Versagensform 4:")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("Tragfähigkeit aus Blockversagen:  min V╬\\eff,Rd╬r = 207.2 kN\n"))
      << Show_Bytes(Text());
  EXPECT_TRUE(Has("Lochleibungstragfähigkeit einschl. Blockversagen:  min(▓F╬\\b,Rd╬r, min "
                  "V╬\\eff,Rd╬r) = 207.2 kN\n"))
      << Show_Bytes(Text());
}

// No failure form applies (e2 = 0, one bolt): min V_eff,Rd = 0 limits the
// sum to 0, "Widerstand = 0" with status 1.
TEST_F(Gk12PlateBearingTest, BlockTearingWithoutFailureFormGivesZero) {
  EC3_NAD_Version = 1;
  Gk12_Plate_Bearing_Record r = Group(1, 1, 40.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(Run(&r, 1), 1);
  EXPECT_EQ(r.F_b_Rd_Sum, 0.0);
  EXPECT_TRUE(Has("╬HWiderstand = 0 ")) << Show_Bytes(Text());
  EXPECT_FALSE(Has("Versagensform"));
}

// The unequal angle (legs 100/50, t 8, A 900): N_u,Rd = 0.75·A_net·f_u/γM2
// with A_net = A − d0·t, less (100 − 50)·t through the shorter leg 2.
TEST_F(Gk12PlateBearingTest, AngleConnectedThroughOneLeg) {
  EC3_NAD_Version = 1;
  struct Case {
    int leg;
    double A_net;
  };
  const Case cases[] = {{1, 900.0 - D0 * 8.0}, {2, 900.0 - D0 * 8.0 - 50.0 * 8.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.leg);
    Restart();
    Gk12_Plate_Bearing_Record r = Group(2, 1, 50.0, 70.0, 40.0, 0.0);
    r.Block_Tearing = 0;
    Set_Angle(&r, c.leg);
    EXPECT_EQ(Compute_Gk12_Plate_Bearing(&r, stream, 1), 0);
    EXPECT_NEAR(r.F_b_Rd_Sum, 0.75 * c.A_net * 360.0 / 1.25, 0.01); // 156.38 / 69.98 kN
    EXPECT_TRUE(Has("Einseitig angeschlossener Winkel unter Zugbeanspruchung\n"));
    EXPECT_TRUE(Has("Anschluss mit 2 Schrauben\n")) << Show_Bytes(Text());
    EXPECT_TRUE(Has("Lochleibungstragfähigkeit einschl. Winkelanschluss:  min(▓F╬\\b,Rd╬r, "
                    "N╬\\u,Rd╬r) = "));
  }
  // e1 = 0 skips the angle check: the bearing of the two bolts remains.
  Gk12_Plate_Bearing_Record plain = Group(2, 1, 0.0, 70.0, 40.0, 0.0);
  plain.Block_Tearing = 0;
  Set_Angle(&plain, 1);
  plain.Angle_Connection = 0;
  EXPECT_EQ(Compute_Gk12_Plate_Bearing(&plain, nullptr, 1), 0);
  Gk12_Plate_Bearing_Record r = Group(2, 1, 0.0, 70.0, 40.0, 0.0);
  r.Block_Tearing = 0;
  Set_Angle(&r, 1);
  EXPECT_EQ(Compute_Gk12_Plate_Bearing(&r, nullptr, 1), 0);
  EXPECT_EQ(r.F_b_Rd_Sum, plain.F_b_Rd_Sum);
  EXPECT_GT(r.F_b_Rd_Sum, 0.75 * (900.0 - D0 * 8.0) * 360.0 / 1.25);
}

// PREPARE under the newer rules makes the plate the bolted leg of the angle.
TEST_F(Gk12PlateBearingTest, PrepareTakesTheAngleLeg) {
  EC3_NAD_Version = 1;
  Gk12_Plate_Bearing_Record r = Group(2, 3, 50.0, 70.0, 40.0, 70.0);
  r.Angle_Connection = 1;
  r.Connected_Leg = 3;
  r.Shear_Planes = 2;
  Init_Profile_L120x10(&r.Angle_Profile);
  r.Angle_Profile.material.grade = 2; // not the plate's grade
  r.Plate.t = 15.0;
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&r, nullptr, 0, nullptr), 0);
  EXPECT_EQ(r.n_s2, 1);
  EXPECT_EQ(r.Shear_Planes, 1);
  EXPECT_EQ(r.p2, 0.0);
  EXPECT_EQ(r.Connected_Leg, 2);
  EXPECT_DOUBLE_EQ(r.Plate.t, 10.0);
  EXPECT_EQ(r.Plate.material.grade, 2);

  // Without the angle the plate's material goes into the angle.
  r = Group(1, 1, 50.0, 0.0, 40.0, 0.0);
  r.Plate.material.grade = 2;
  EXPECT_EQ(Prepare_Gk12_Plate_Bearing(&r, nullptr, 0, nullptr), 0);
  EXPECT_EQ(r.Angle_Profile.material.grade, 2);
}

TEST_F(Gk12PlateBearingTest, DetailLevelsAndNoDocumentAgree) {
  struct Case {
    const char *name;
    int newer;
    Gk12_Plate_Bearing_Record record;
  };
  Case cases[] = {{"2 x 3 bolts", 0, Group(2, 3, 40.0, 70.0, 30.0, 70.0)},
                  {"block tearing", 1, Group(2, 2, 40.0, 70.0, 35.0, 70.0)},
                  {"no failure form", 1, Group(1, 1, 40.0, 0.0, 0.0, 0.0)},
                  {"negative bolt", 0, Group(1, 2, 40.0, 0.0, 5.0, 70.0)},
                  {"long joint", 0, Group(6, 2, 40.0, 80.0, 30.0, 70.0)}};
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    EC3_NAD_Version = c.newer;
    Gk12_Plate_Bearing_Record reference = c.record;
    const int status = Run(&reference, -2);
    for (int detail = 0; detail <= 2; detail++) {
      Restart();
      Gk12_Plate_Bearing_Record r = c.record;
      EXPECT_EQ(Run(&r, detail), status) << detail;
      EXPECT_EQ(r.F_b_Rd_Sum, reference.F_b_Rd_Sum) << detail;
      EXPECT_FALSE(Bytes().empty()) << detail;
    }
  }
}

// The full derivation of block tearing of 2 x 2 bolts (newer rules).
TEST_F(Gk12PlateBearingTest, GoldenBlockTearingFullDerivation) {
  EC3_NAD_Version = 1;
  Gk12_Plate_Bearing_Record r = Group(2, 2, 40.0, 70.0, 35.0, 70.0);
  EXPECT_EQ(Run(&r, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk12_block_tearing_detail2.txt");
}
// Level 1 of two bolts in the shorter leg of an unequal angle.
TEST_F(Gk12PlateBearingTest, GoldenAngleLevel1) {
  EC3_NAD_Version = 1;
  Gk12_Plate_Bearing_Record r = Group(2, 1, 50.0, 70.0, 40.0, 0.0);
  r.Block_Tearing = 0;
  Set_Angle(&r, 2);
  EXPECT_EQ(Compute_Gk12_Plate_Bearing(&r, stream, 1), 0);
  Expect_Golden(Bytes(), "anschluss/gk12_angle_detail1.txt");
}
} // namespace
