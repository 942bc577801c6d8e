// Bolts in shear, bearing type and friction grip, with the optional tension
// resistance: values by hand (EN 1993-1-8 Table 3.4, 3.9), the sum lines,
// PREPARE, the silent run and a shear resistance of 0.
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;
// M20 8.8 through the thread: 0.6·800·244.8/1.25; on the shank with
// A = π·20²/4: 0.6·800·314.16/1.25.
const double F_V_THREAD = 94.0032;
const double F_V_SHANK = 0.6 * 800 * M_PI * 100 / 1.25 / KN;

class Gk11BoltsShearTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Init_Gk11_Bolts_Shear(&bolts);
    Set_Bolt_Record_Defaults(&bolts.Bolt);
    bolts.Bolt.Size_Index = 6;  // M20
    bolts.Bolt.Class_Index = 5; // 8.8
    bolts.gamma_M2 = 1.25;
    bolts.gamma_M3 = 1.25;
    bolts.Thread_In_Shear_Plane = 4;
    bolts.n = 2;
  }
  int Run(FILE *document, int detail) {
    EXPECT_EQ(Prepare_Gk11_Bolts_Shear(&bolts, document, 0, nullptr), 0);
    return Compute_Gk11_Bolts_Shear(&bolts, document, detail);
  }
  bool Printed(const std::string &line) { return Text().find(line) != std::string::npos; }

  Gk11_Bolts_Shear_Record bolts;
};

TEST_F(Gk11BoltsShearTest, InitDefaults) {
  bolts.F_v_Rd_Sum = 5;
  Init_Gk11_Bolts_Shear(&bolts);
  EXPECT_EQ(bolts.genormt, 1);
  EXPECT_EQ(bolts.m, 1);
  EXPECT_EQ(bolts.n, 1);
  EXPECT_EQ(bolts.Shear_Category, 1);
  EXPECT_EQ(bolts.Tension_Category, 1);
  EXPECT_EQ(bolts.Thread_In_Shear_Plane, 0);
  EXPECT_EQ(bolts.F_v_Rd_Sum, 0.0);
  Init_Gk11_Bolts_Shear(nullptr);
  EXPECT_EQ(Prepare_Gk11_Bolts_Shear(nullptr, stream, 0, nullptr), 0);
}

// Two M20 8.8, one plane through the thread: 2·94.00 = 188.01 kN at every
// level and silently.
TEST_F(Gk11BoltsShearTest, TwoBoltsThroughTheThreadAtEveryLevel) {
  for (int detail : {-1, 0, 1, 2}) {
    SCOPED_TRACE(detail);
    Restart();
    EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
    EXPECT_NEAR(bolts.F_v_Rd_Sum / KN, 188.01, 0.01);
    EXPECT_EQ(bolts.F_t_Rd_Sum, 0.0);
    if (detail < 0) {
      EXPECT_TRUE(Bytes().empty());
      continue;
    }
    if (detail == 0)
      EXPECT_EQ(Text(), "F╬\\v,Rd╬r = 188.01 kN\n");
    else
      EXPECT_TRUE(Printed(std::string("Abschertragfähigkeit für 2 Schrauben (1-schnittig):  "
                                      "▓F╬\\v,Rd╬r = 2") +
                          Mult_Dot + "F╬\\v,Rd╬r = 188.01 kN\n"))
          << Show_Bytes(Text());
    EXPECT_EQ(Printed("Kategorie der Scherverbindung A:\n"), detail > 1);
    EXPECT_EQ(Printed("94.00 kN"), detail > 0);
  }
}

TEST_F(Gk11BoltsShearTest, FullDerivationGolden) {
  bolts.Tension_Check = 1;
  EXPECT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk11_bolts_shear_detail2.txt");
}

TEST_F(Gk11BoltsShearTest, BoltsAndPlanesMultiply) {
  const std::string dot = Mult_Dot;
  struct Case {
    int thread, n, m;
    double sum;
    std::string line;
  };
  const Case cases[] = {
      {4, 4, 2, 8 * F_V_THREAD,
       "Abschertragfähigkeit für 4 Schrauben (2-schnittig):  ▓F╬\\v,Rd╬r = 4" + dot + "2" + dot +
           "F╬\\v,Rd╬r = 752.03 kN\n"},
      {0, 1, 2, 2 * F_V_SHANK,
       "Abschertragfähigkeit je Schraube (2-schnittig):  ▓F╬\\v,Rd╬r = 2" + dot +
           "F╬\\v,Rd╬r = 241.27 kN\n"},
      {0, 1, 1, F_V_SHANK, "120.64 kN"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    bolts.Thread_In_Shear_Plane = c.thread;
    bolts.n = c.n;
    bolts.m = c.m;
    Restart();
    EXPECT_EQ(Run(stream, 1), 0);
    EXPECT_NEAR(bolts.F_v_Rd_Sum / KN, c.sum, 0.01);
    EXPECT_TRUE(Printed(c.line)) << Show_Bytes(Text());
  }
  // One bolt in one plane adds no sum line to the bolt's own line.
  EXPECT_FALSE(Printed("Abschertragfähigkeit für"));
  EXPECT_FALSE(Printed("Abschertragfähigkeit je Schraube"));
}

// Friction grip, M20 10.9, class B (μ 0.4), two surfaces:
// F_s,Rd = 2·0.4·0.7·1000·244.8/1.25 = 109.67 kN per bolt, the sum n·F_s,Rd
// whatever m is; with F_t,Ed = 50 kN (F_p,C − 0.8·F_t,Ed) = 131.36 kN.
TEST_F(Gk11BoltsShearTest, FrictionGripTakesTheSlipResistance) {
  bolts.Bolt.Class_Index = 6;
  bolts.Bolt.Large_Key_Width = 1;
  bolts.Bolt.Friction_Grip = 1;
  bolts.Thread_In_Shear_Plane = 0;
  bolts.m = 2;
  bolts.Slip_Class = 1;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_EQ(bolts.Shear_Category, 3);
  EXPECT_EQ(bolts.Tension_Category, 5);
  EXPECT_NEAR(bolts.F_v_Rd_Sum / KN, 2 * 0.8 * 171.36 / 1.25, 0.01);
  EXPECT_TRUE(Printed("Kategorie der Scherverbindung C,  Gleitflächenklasse B:\n"));
  // The last class of the table is C with μ 0.35, not a class without letter.
  bolts.Slip_Class = 4;
  Restart();
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(Printed("Kategorie der Scherverbindung C,  Gleitflächenklasse C:\n"))
      << Show_Bytes(Text());
  EXPECT_NEAR(bolts.F_v_Rd_Sum / KN, 2 * 2 * 0.35 * 171.36 / 1.25, 0.01);
  bolts.Slip_Class = 1;
  Restart();
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(
      Printed(std::string("Abschertragfähigkeit für 2 Schrauben (2-schnittig):  ▓F╬\\v,Rd╬r "
                          "= 2") +
              Mult_Dot + "2" + Mult_Dot + "F╬\\s,Rd╬r = 219.34 kN\n"))
      << Show_Bytes(Text());

  bolts.F_t_Ed = 50000;
  EXPECT_EQ(Run(nullptr, 1), 0);
  EXPECT_NEAR(bolts.F_v_Rd_Sum / KN, 2 * 0.8 * 171.36 / 1.25, 0.01);
  bolts.Tension_Check = 1;
  EXPECT_EQ(Run(nullptr, 1), 0);
  EXPECT_NEAR(bolts.F_v_Rd_Sum / KN, 2 * 0.8 * 131.36 / 1.25, 0.01);
  // 0.9·1000·244.8/1.25 per bolt.
  EXPECT_NEAR(bolts.F_t_Rd_Sum / KN, 2 * 176.256, 0.01);
}

// M20 8.8 of the large width across flats is preloaded: category E;
// 2·0.9·800·244.8/1.25 = 282.01 kN.
TEST_F(Gk11BoltsShearTest, TensionCheckAddsTheTensionResistance) {
  bolts.Tension_Check = 1;
  for (int detail : {0, 1, 2}) {
    SCOPED_TRACE(detail);
    Restart();
    EXPECT_EQ(Run(stream, detail), 0);
    EXPECT_EQ(bolts.Tension_Category, 5);
    EXPECT_NEAR(bolts.F_t_Rd_Sum / KN, 282.01, 0.01);
    if (detail == 0)
      EXPECT_EQ(Text(), "F╬\\v,Rd╬r = 188.01 kN\nF╬\\t,Rd╬r = 282.01 kN\n");
    else
      EXPECT_TRUE(Printed(std::string("Zugtragfähigkeit für 2 Schrauben:  ▓F╬\\t,Rd╬r = 2") +
                          Mult_Dot + "F╬\\t,Rd╬r = 282.01 kN\n"))
          << Show_Bytes(Text());
    EXPECT_EQ(Printed("Kategorie der Zugverbindung E:\n"), detail >= 2);
  }
}

// A hole that leaves no shear resistance (short slot along the force) or a
// missing partial factor is a failure, never a silent 0 with status 0.
TEST_F(Gk11BoltsShearTest, NoShearResistanceIsAFailure) {
  struct Case {
    int hole_type;
    double gamma_M2;
  };
  const Case cases[] = {{BOLT_HOLE_SHORT_SLOT_ALONG, 1.25}, {BOLT_HOLE_NORMAL, 0.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hole_type);
    bolts.Bolt.Hole_Type = c.hole_type;
    bolts.gamma_M2 = c.gamma_M2;
    bolts.Tension_Check = 1;
    for (int detail : {-1, 0, 2}) {
      Restart();
      EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail), 1);
      EXPECT_EQ(bolts.F_v_Rd_Sum, 0.0);
      EXPECT_EQ(bolts.F_t_Rd_Sum, 0.0);
      if (detail >= 0) {
        EXPECT_TRUE(Printed(std::string("╬HWiderstand = 0 ") + Verdict_Violet_Mark() + "\n"))
            << Show_Bytes(Text());
      }
    }
  }
}

TEST_F(Gk11BoltsShearTest, PrepareChecksThreadAndDerivesCategories) {
  bolts.n = 0;
  bolts.Bolt.Large_Key_Width = 0;
  EXPECT_EQ(Prepare_Gk11_Bolts_Shear(&bolts, nullptr, 0, nullptr), 0);
  EXPECT_EQ(bolts.n, 1);
  EXPECT_EQ(bolts.Shear_Category, 1);
  EXPECT_EQ(bolts.Tension_Category, 4);

  // Only the value 4 puts the thread into the shear plane.
  bolts.Thread_In_Shear_Plane = 3;
  Restart();
  EXPECT_EQ(Prepare_Gk11_Bolts_Shear(&bolts, stream, 0, nullptr), 1);
  EXPECT_EQ(Text(), "");

  // A fitted bolt has no thread in the shear plane.
  bolts.Thread_In_Shear_Plane = 4;
  bolts.Bolt.Fitted = 1;
  EXPECT_EQ(Prepare_Gk11_Bolts_Shear(&bolts, nullptr, 0, nullptr), 1);
  bolts.Thread_In_Shear_Plane = 0;
  EXPECT_EQ(Prepare_Gk11_Bolts_Shear(&bolts, nullptr, 0, nullptr), 0);
}

} // namespace
