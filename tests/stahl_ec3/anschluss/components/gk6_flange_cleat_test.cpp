// Basic component 6, the flange cleat in bending: an angle with legs
// 100 x 10, root radius 12, width 200, two M20 10.9 bolts at e_1 = 40 in
// leg 1 (S235, γM0 1.0, γM2 1.25), checked by hand: PREPARE findings, the
// two rules for m, the alternative method in the T-stub and the leg check.
#include <gtest/gtest.h>

#include <string>

#include "material/bolt.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

const double KN = 1000.0, TOL = 10.0; // N: 0.01 kN

class Gk6FlangeCleat : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 0;
    ZekClearMessageLog();
    Init_Gk6_Flange_Cleat_Bending(&cleat);
    cleat.gamma_M0 = 1.0;
    cleat.gamma_M2 = 1.25;
    cleat.gamma_M7 = 1.1;
    cleat.t_1a = 10.0;
    cleat.l_1a = 100.0;
    cleat.t_2a = 10.0;
    cleat.r_a = 12.0;
    cleat.b_a = 200.0;
    cleat.g_a = 4.0; // = 0.4 t_1a: the root-radius rule
    cleat.e_1 = 40.0;
    Set_Bolt(&cleat.Bolt, 6); // M20 10.9, large key width: preloaded, d_p 37
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    ZekClearMessageLog();
    JointTest::TearDown();
  }
  int Prepare(FILE *doc, int *boxes) {
    Restart();
    return Prepare_Gk6_Flange_Cleat_Bending(&cleat, doc ? stream : nullptr, 0, boxes);
  }
  int Compute(int level) {
    Restart();
    return Compute_Gk6_Flange_Cleat_Bending(&cleat, stream, level);
  }
  std::string Red_Line(const char *text) {
    return std::string(text) + " " + Verdict_Red_Mark() + "\n";
  }

  Gk6_Flange_Cleat_Bending_Record cleat;
  int saved_refresh_ = 0;
};

} // namespace

TEST(Gk6FlangeCleatRecord, InitDefaults) {
  Gk6_Flange_Cleat_Bending_Record r;
  memset(&r, 0x5A, sizeof r);
  Init_Gk6_Flange_Cleat_Bending(&r);
  EXPECT_EQ(r.genormt, 1);
  EXPECT_EQ(r.Alternative_Method, 1);
  EXPECT_EQ(r.Leg_Bending_Check, 0);
  EXPECT_EQ(r.Profile_Given, 0);
  EXPECT_EQ(r.Angle_Profile.profile_class, 1);
  EXPECT_DOUBLE_EQ(r.Angle_Material.E, 210000.0);
  EXPECT_DOUBLE_EQ(r.g_a, 0.0);
  EXPECT_DOUBLE_EQ(r.F_a_Rd, 0.0);
  EXPECT_DOUBLE_EQ(r.l_eff, 0.0);
  Init_Gk6_Flange_Cleat_Bending(nullptr);
  EXPECT_EQ(Prepare_Gk6_Flange_Cleat_Bending(nullptr, nullptr, 0, nullptr), 0);
}

// Every finding is reported: the gap above the leg thickness and the missing
// column flange of bolts without preload, each as a line with the red marker
// and, with the message switch and outside refresh mode, as a box.
TEST_F(Gk6FlangeCleat, PrepareFindings) {
  int boxes = 1;
  EXPECT_EQ(Prepare(stream, &boxes), 0);
  EXPECT_EQ(Text(), "");
  EXPECT_STREQ(ZekGetMessageLog(), "");

  // The gap may exceed t_1a by 0.001.
  cleat.g_a = cleat.t_1a + 0.001;
  EXPECT_EQ(Prepare(stream, &boxes), 0);
  cleat.g_a = 10.01;
  cleat.Bolt.Large_Key_Width = 0; // not preloaded, t_fc missing
  for (int refresh : {0, 1}) {
    for (int with_switch : {0, 1}) {
      SCOPED_TRACE(refresh * 10 + with_switch);
      Refresh_Mode = refresh;
      ZekClearMessageLog();
      int box_switch = with_switch;
      EXPECT_EQ(Prepare(stream, &box_switch), 1);
      EXPECT_EQ(cleat.Bolt.Preloaded, 0);
      EXPECT_EQ(Text(), Red_Line("Dicke des Stützenflanschs (T-Stummel) nicht angegeben") +
                            Red_Line("Spaltabstand > Schenkeldicke des Winkels"));
      EXPECT_EQ(std::string(ZekGetMessageLog()),
                with_switch && !refresh ? "Dicke des Stützenflanschs (T-Stummel) nicht angegeben!"
                                          "\n--\nSpaltabstand > Schenkeldicke des Winkels!"
                                        : "");
    }
  }
  Refresh_Mode = 0;
  // Without document and switch the status stays, nothing is shown.
  ZekClearMessageLog();
  EXPECT_EQ(Prepare(nullptr, nullptr), 1);
  EXPECT_EQ(Text(), "");
  EXPECT_STREQ(ZekGetMessageLog(), "");

  // The column flange given: only the gap remains.
  cleat.t_fc = 20.0;
  EXPECT_EQ(Prepare(stream, &boxes), 1);
  EXPECT_EQ(Text(), Red_Line("Spaltabstand > Schenkeldicke des Winkels"));
}

// Missing dimensions fail silently; the profile supplies the angle.
TEST_F(Gk6FlangeCleat, PrepareDimensionsAndProfile) {
  double *fields[] = {&cleat.t_1a, &cleat.l_1a, &cleat.t_2a, &cleat.b_a, &cleat.e_1};
  for (double *field : fields) {
    const double saved = *field;
    *field = 0.005;
    EXPECT_EQ(Prepare(stream, nullptr), 1);
    *field = saved;
  }
  EXPECT_EQ(Prepare(stream, nullptr), 0);

  Init_Profile_L120x10(&cleat.Angle_Profile);
  cleat.Profile_Given = 1;
  EXPECT_EQ(Prepare(nullptr, nullptr), 0);
  EXPECT_DOUBLE_EQ(cleat.t_1a, cleat.Angle_Profile.t_fo);
  EXPECT_DOUBLE_EQ(cleat.l_1a, cleat.Angle_Profile.b_fo);
  EXPECT_DOUBLE_EQ(cleat.t_2a, cleat.Angle_Profile.t_w);
  EXPECT_DOUBLE_EQ(cleat.r_a, cleat.Angle_Profile.r_o);
  EXPECT_DOUBLE_EQ(cleat.l_1a, 120.0);
  EXPECT_DOUBLE_EQ(cleat.t_1a, 10.0);
}

// m = 100 - 10 - 0.8·12 - 40 = 40.4 mm at g_a = 0.4 t_1a, m = 100 - 10 + 5
// - 40 = 55 mm above; l_eff = 100, n = 40, e_w = 37/4: the alternative
// mode 1 governs with 71.19 kN and 50.30 kN.
TEST_F(Gk6FlangeCleat, TwoRulesForM) {
  struct Case {
    double g_a;
    double F_a_Rd;
    const char *m_line;
  } cases[] = {
      {4.0, 71.19 * KN, "l╬\\1a╬r-t╬\\2a╬r-0.8╬/.╬rr╬\\a╬r-e╬\\1╬r = 40.4 mm  für  g╬\\a╬r ¾ 0.4"},
      {4.01, 50.30 * KN, "l╬\\1a╬r-t╬\\2a╬r+t╬\\1a╬r/2-e╬\\1╬r = 55.0 mm  für  g╬\\a╬r > 0.4"},
  };
  for (const Case &c : cases) {
    cleat.g_a = c.g_a;
    ASSERT_EQ(Prepare(nullptr, nullptr), 0);
    EXPECT_EQ(Compute(2), 0);
    EXPECT_NEAR(cleat.F_a_Rd, c.F_a_Rd, TOL);
    EXPECT_DOUBLE_EQ(cleat.l_eff, 100.0);
    EXPECT_NE(Text().find(c.m_line), std::string::npos) << Text();
    EXPECT_NE(Text().find("für Modus 1+2:  ▓l╬\\eff╬r = 0.5╬/.╬rb╬\\a╬r = 100.0 mm\n"),
              std::string::npos);
  }
  // The standard method: 4 M_pl / m = 4·587500/40.4 = 58.17 kN.
  cleat.g_a = 4.0;
  cleat.Alternative_Method = 0;
  EXPECT_EQ(Compute(0), 0);
  EXPECT_NEAR(cleat.F_a_Rd, 58.17 * KN, TOL);
  EXPECT_EQ(Text(), "Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = 58.17 kN\n"
                    "Tragfähigkeit eines Winkels mit Biegung╬r  F╬\\a,Rd╬r = 58.17 kN\n");
}

// Leg 1 at the root: a = 100 - 12 - 10 - 40 = 38 mm, W_pl = 100·10²/4 =
// 2500 mm³, F_T,f,Rd = 2·2500/38·235 = 30.92 kN governs.
TEST_F(Gk6FlangeCleat, LegBendingCheck) {
  ASSERT_EQ(Prepare(nullptr, nullptr), 0);
  cleat.Leg_Bending_Check = 1;
  EXPECT_EQ(Compute(1), 0);
  EXPECT_NEAR(cleat.F_a_Rd, 30.92 * KN, TOL);
  EXPECT_DOUBLE_EQ(cleat.l_eff, 100.0);
  EXPECT_NE(Text().find("Biegung des Winkelschenkels:\n"
                        "Zugtragfähigkeit F╬\\T,f,Rd╬r = 30.92 kN  (maßgebend)\n"
                        "Tragfähigkeit eines Winkels mit Biegung╬r  \n"
                        "F╬\\a,Rd╬r = 30.92 kN,  zugeh. l╬\\eff╬r = 100.0 mm\n"),
            std::string::npos)
      << Text();
  // A short lever arm: a = 5 mm gives 2·2500/5·235 = 235.00 kN, above the
  // T-stub (half-thickness rule, m = 22, n = 27.5: 157.4 kN), which stays.
  cleat.g_a = 5.0;
  cleat.e_1 = 73.0;
  EXPECT_EQ(Compute(2), 0);
  EXPECT_NEAR(cleat.F_a_Rd, 157.4 * KN, 0.1 * KN);
  EXPECT_EQ(Text().find("(maßgebend)"), std::string::npos) << Text();
  EXPECT_NE(Text().find("Nachweis am Anschnitt (Hebelarm a = 5.0 mm)\n"), std::string::npos);
  EXPECT_NE(Text().find("= 235.00 kN,  W╬\\pl╬r = 2.50 cm·\n"), std::string::npos) << Text();
}

// Without document and at every level the results and the status agree.
TEST_F(Gk6FlangeCleat, SameResultsAtEveryLevel) {
  ASSERT_EQ(Prepare(nullptr, nullptr), 0);
  for (int leg : {0, 1}) {
    cleat.Leg_Bending_Check = leg;
    const int silent = Compute_Gk6_Flange_Cleat_Bending(&cleat, nullptr, 2);
    const double F_a_Rd = cleat.F_a_Rd, l_eff = cleat.l_eff;
    EXPECT_GT(F_a_Rd, 0.0);
    for (int level : {0, 1, 2}) {
      EXPECT_EQ(Compute(level), silent);
      EXPECT_DOUBLE_EQ(cleat.F_a_Rd, F_a_Rd);
      EXPECT_DOUBLE_EQ(cleat.l_eff, l_eff);
    }
  }
}

// No width: no effective length. The bolt too close to the free end: the
// T-stub's own check refuses it and the resistance is not determinable.
TEST_F(Gk6FlangeCleat, UndeterminedTStub) {
  cleat.b_a = 0.0;
  EXPECT_EQ(Compute(1), 1);
  EXPECT_DOUBLE_EQ(cleat.F_a_Rd, 0.0);
  EXPECT_NE(Text().find("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"),
            std::string::npos);
  EXPECT_EQ(Compute_Gk6_Flange_Cleat_Bending(&cleat, nullptr, 1), 1);

  cleat.b_a = 200.0;
  cleat.e_1 = 15.0; // < d_p/2 = 18.5
  Refresh_Mode = 1;
  EXPECT_EQ(Compute(1), 1);
  EXPECT_DOUBLE_EQ(cleat.F_a_Rd, 0.0);
  EXPECT_DOUBLE_EQ(cleat.l_eff, 0.0);
  EXPECT_NE(Text().find("zum freien Rand e╬\\1╬r = 15.0 mm < d╬\\p╬r/2 = 18.5 mm"),
            std::string::npos)
      << Text();
  EXPECT_NE(Text().find("Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"),
            std::string::npos);
}

// The bolt axis at or behind the end of the root radius leaves no lever arm
// for the leg check (half-thickness rule, r_a 15, e_1 75 and 75.5: a = 0
// and -0.5 mm, m = 20 and 19.5 mm, the T-stub itself is fine): status 1 and
// the undetermined line, no division by zero.
TEST_F(Gk6FlangeCleat, LegCheckWithoutLeverArm) {
  cleat.g_a = 5.0;
  cleat.r_a = 15.0;
  cleat.Leg_Bending_Check = 1;
  for (double e_1 : {75.0, 75.5}) {
    SCOPED_TRACE(e_1);
    cleat.e_1 = e_1;
    ASSERT_EQ(Prepare(nullptr, nullptr), 0);
    cleat.Leg_Bending_Check = 0;
    EXPECT_EQ(Compute(1), 0); // the T-stub alone works
    EXPECT_GT(cleat.F_a_Rd, 0.0);
    cleat.Leg_Bending_Check = 1;
    EXPECT_EQ(Compute(1), 1);
    EXPECT_DOUBLE_EQ(cleat.F_a_Rd, 0.0);
    EXPECT_NE(Text().find("Biegung des Winkelschenkels:\n"), std::string::npos);
    EXPECT_NE(Text().find("Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"),
              std::string::npos)
        << Text();
    EXPECT_EQ(Text().find("Zugtragfähigkeit F╬\\T,f,Rd╬r"), std::string::npos);
    EXPECT_EQ(Compute_Gk6_Flange_Cleat_Bending(&cleat, nullptr, 2), 1);
  }
}
