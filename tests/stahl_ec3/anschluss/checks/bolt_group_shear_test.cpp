// The bolt group under eccentric shear: six bolts under V_z with a lever,
// four bolts under V_y centric and eccentric, the short bolt lines, a group
// without polar moment (one bolt, coincident bolts), vanishing actions, the
// out pointers and the silent run against the documented one.
#include "stahl_ec3/anschluss/checks/bolt_group_shear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;

// Two columns at y = ±35, three rows at z = -70, 0, 70 mm.
const double SIX_Y[6] = {-35, 35, -35, 35, -35, 35};
const double SIX_Z[6] = {-70, -70, 0, 0, 70, 70};
// (±40, ±30) mm in the order (-40,-30), (-40,30), (40,-30), (40,30).
const double FOUR_Y[4] = {-40, -40, 40, 40};
const double FOUR_Z[4] = {-30, 30, -30, 30};

class BoltGroupShearTest : public JointTest {};

TEST_F(BoltGroupShearTest, GroupValuesAboutTheCentroid) {
  // Shifted group: centroid (10, 20), distances as the six bolts above.
  double y[6], z[6];
  for (int i = 0; i < 6; i++) y[i] = SIX_Y[i] + 10, z[i] = SIX_Z[i] + 20;
  double y_s, z_s, A, szz, syy, I_p;
  Calc_Point_Group_Moments(6, y, z, &y_s, &z_s, &A, &szz, &syy, &I_p);
  EXPECT_DOUBLE_EQ(y_s, 10);
  EXPECT_DOUBLE_EQ(z_s, 20);
  EXPECT_DOUBLE_EQ(A, 6);
  EXPECT_NEAR(syy, 6 * 35 * 35, 1e-9); // 7350
  EXPECT_NEAR(szz, 4 * 70 * 70, 1e-9); // 19600
  EXPECT_NEAR(I_p, 26950, 1e-9);

  // Null pointers are skipped; n up to 0 gives zeros everywhere.
  Calc_Point_Group_Moments(6, y, z, nullptr, nullptr, nullptr, nullptr, nullptr, &I_p);
  EXPECT_NEAR(I_p, 26950, 1e-9);
  for (int n : {0, -3}) {
    y_s = z_s = A = szz = syy = I_p = 99;
    Calc_Point_Group_Moments(n, y, z, &y_s, &z_s, &A, &szz, &syy, &I_p);
    EXPECT_EQ(y_s + z_s + A + szz + syy + I_p, 0) << n;
  }
}

TEST_F(BoltGroupShearTest, SixBoltsUnderEccentricVz) {
  // V_z = 120 kN at y = 150: M_x' = 18 kNm, I_p' = 26950 mm², M'/I_p' =
  // 667.90 N/mm; T_y = -667.90 z_i, T_z = 20 kN + 667.90 y_i.
  struct {
    double t_y, t_z, t;
  } const expected[6] = {
      {46753.2, -3376.6, 46875.0}, {46753.2, 43376.6, 63776.2},  {0.0, -3376.6, 3376.6},
      {0.0, 43376.6, 43376.6},     {-46753.2, -3376.6, 46875.0}, {-46753.2, 43376.6, 63776.2},
  };
  for (int i = 0; i < 6; i++) {
    double t_y = 99, t_z = 99, r = 99;
    const double t = Check_Bolt_Group_Eccentric_Shear(6, SIX_Y, SIX_Z, 0, 120 * KN, 0, 150, 0, i,
                                                      &t_y, &t_z, &r, nullptr, 0);
    EXPECT_NEAR(t_y, expected[i].t_y, 0.1) << "bolt " << i + 1;
    EXPECT_NEAR(t_z, expected[i].t_z, 0.1) << "bolt " << i + 1;
    EXPECT_NEAR(t, expected[i].t, 0.1) << "bolt " << i + 1;
    EXPECT_EQ(r, 0) << "bolt " << i + 1;
  }
  double t_y = 99, t_z = 99;
  EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(6, SIX_Y, SIX_Z, 0, 120 * KN, 0, 150, 0, -1, &t_y,
                                               &t_z, nullptr, nullptr, 0),
              63776.2, 0.1);
  EXPECT_EQ(t_y, 0);
  EXPECT_EQ(t_z, 0);

  // The same load as V_z at the centroid plus M_x = 18 kNm gives the same
  // forces; the moment and the lever add up.
  EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(6, SIX_Y, SIX_Z, 0, 120 * KN, 18e6, 0, 0, -1,
                                               nullptr, nullptr, nullptr, nullptr, 0),
              63776.2, 0.1);
  EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(6, SIX_Y, SIX_Z, 0, 120 * KN, -18e6, 150, 0, -1,
                                               nullptr, nullptr, nullptr, nullptr, 0),
              20 * KN, 0.01);
}

TEST_F(BoltGroupShearTest, SixBoltsDerivation) {
  // Head with the maximum (the flange splice at a low output level).
  Check_Bolt_Group_Eccentric_Shear(6, SIX_Y, SIX_Z, 0, 120 * KN, 0, 150, 0, -1, nullptr, nullptr,
                                   nullptr, stream, 1);
  EXPECT_TRUE(Has("y╬\\s╬r' = 0.0 mm,  z╬\\s╬r' = 0.0 mm")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("A' = n╬\\x╬r"));
  EXPECT_TRUE(Has("n╬\\z╬r = 6,  polares Trägheitsmoment I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = "
                  "269.50 cm²\n"));
  EXPECT_TRUE(Has("V╬\\y╬r' = 0.0 kN,  V╬\\z╬r' = 120.0 kN,  M╬\\x╬r' = 18.00 kNm\n"));
  EXPECT_TRUE(Has("Maximale Beanspruchung  max T╬\\i╬r = T╬\\2╬r = 63.78 kN  bei 6 Schrauben\n"))
      << Show_Bytes(Text());

  // One line per bolt, the head once (the web splice's calls).
  Restart();
  for (int i = 0; i < 6; i++) {
    double t_y, t_z;
    Check_Bolt_Group_Eccentric_Shear(6, SIX_Y, SIX_Z, 0, 120 * KN, 0, 150, 0, i, &t_y, &t_z,
                                     nullptr, stream, i == 0 ? 2 : 0);
  }
  const std::string text = Text();
  EXPECT_EQ(text.find("Schwerpunktskoordinaten"), text.rfind("Schwerpunktskoordinaten"));
  EXPECT_TRUE(Has("Punkt 2: ╬ty╬\\2╬r' = 35.0 mm ╬tz╬\\2╬r' = -70.0 mm ╬tT╬\\y,2╬r = 46.75 kN "
                  "╬tT╬\\z,2╬r = 43.38 kN ╬tT╬\\2╬r = 63.78 kN\n"))
      << Show_Bytes(text);
  EXPECT_FALSE(Has("Maximale Beanspruchung"));
  Expect_Golden(Bytes(), "anschluss/bolt_group_shear_six_bolts.oli");
}

TEST_F(BoltGroupShearTest, FourBoltsUnderVy) {
  // Centric: 25 kN each, only T_y, M_x' = 0.
  for (int i = 0; i < 4; i++) {
    double t_y, t_z;
    EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(4, FOUR_Y, FOUR_Z, 100 * KN, 0, 0, 0, 0, i, &t_y,
                                                 &t_z, nullptr, stream, i == 0),
                25 * KN, 1e-6);
    EXPECT_NEAR(t_y, 25 * KN, 1e-6);
    EXPECT_NEAR(t_z, 0, 1e-6);
  }
  EXPECT_TRUE(Has("I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = 100.00 cm²\n")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("M╬\\x╬r' = 0.00 kNm\n"));
  EXPECT_TRUE(Has("Punkt 3: ╬ty╬\\3╬r' = 40.0 mm ╬tz╬\\3╬r' = -30.0 mm ╬tT╬\\3╬r = T╬\\y,3╬r = "
                  "25.00 kN\n"))
      << Show_Bytes(Text());

  // V_y at z = 60: M_x' = -6 kNm, M'/I_p' = -600 N/mm; the bolts at z = 30
  // get T_y = 43 kN, T_z = ±24 kN, those at z = -30 T_y = 7 kN, T_z = ±24 kN.
  struct {
    double t_y, t_z;
  } const expected[4] = {
      {7 * KN, 24 * KN}, {43 * KN, 24 * KN}, {7 * KN, -24 * KN}, {43 * KN, -24 * KN}};
  for (int i = 0; i < 4; i++) {
    double t_y, t_z;
    const double t = Check_Bolt_Group_Eccentric_Shear(4, FOUR_Y, FOUR_Z, 100 * KN, 0, 0, 0, 60, i,
                                                      &t_y, &t_z, nullptr, nullptr, 0);
    EXPECT_NEAR(t_y, expected[i].t_y, 1e-6) << "bolt " << i + 1;
    EXPECT_NEAR(t_z, expected[i].t_z, 1e-6) << "bolt " << i + 1;
    EXPECT_NEAR(t, std::hypot(expected[i].t_y, expected[i].t_z), 1e-6) << "bolt " << i + 1;
  }
  // Bolts 2 and 4 tie: the earlier one is reported.
  Restart();
  EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(4, FOUR_Y, FOUR_Z, 100 * KN, 0, 0, 0, 60, -1,
                                               nullptr, nullptr, nullptr, stream, 1),
              std::hypot(43 * KN, 24 * KN), 1e-6);
  EXPECT_TRUE(Has("M╬\\x╬r' = -6.00 kNm\n")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("max T╬\\i╬r = T╬\\2╬r = 49.24 kN  bei 4 Schrauben\n")) << Show_Bytes(Text());
}

TEST_F(BoltGroupShearTest, ShortLineForVzAlone) {
  double t_y, t_z;
  EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(4, FOUR_Y, FOUR_Z, 0, -60 * KN, 0, 0, 0, 1, &t_y,
                                               &t_z, nullptr, stream, 0),
              15 * KN, 1e-6);
  EXPECT_NEAR(t_z, -15 * KN, 1e-6);
  EXPECT_EQ(Text(), "Punkt 2: ╬ty╬\\2╬r' = -40.0 mm ╬tz╬\\2╬r' = 30.0 mm ╬tT╬\\2╬r = T╬\\z,2╬r = "
                    "15.00 kN\n");
}

TEST_F(BoltGroupShearTest, GroupWithoutPolarMomentCarriesOnlyTheForces) {
  // One bolt at (10, 20), V_z = 10 kN at y = 110: 1 kNm uncarried.
  const double y1[1] = {10}, z1[1] = {20};
  double t_y, t_z, r;
  EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(1, y1, z1, 0, 10 * KN, 0, 110, 20, 0, &t_y, &t_z, &r,
                                               stream, 1),
              10 * KN, 1e-9);
  EXPECT_EQ(t_y, 0);
  EXPECT_NEAR(t_z, 10 * KN, 1e-9);
  EXPECT_NEAR(r, 1e6, 1e-6);
  EXPECT_TRUE(Has("I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = 1.00 kNm kann nicht aufgenommen "
                  "werden (n╬\\x╬r"))
      << Show_Bytes(Text());
  EXPECT_TRUE(Has("n╬\\z╬r < 2) !"));

  // A moment alone on one bolt: no force, and the whole moment is reported
  // as uncarried, not as carried.
  Restart();
  EXPECT_EQ(Check_Bolt_Group_Eccentric_Shear(1, y1, z1, 0, 0, -2e6, 0, 0, -1, nullptr, nullptr, &r,
                                             stream, 0),
            0);
  EXPECT_NEAR(r, -2e6, 1e-6);
  EXPECT_TRUE(Has("Maximale Beanspruchung nicht ermittelbar")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("M' = -2.00 kNm kann nicht")) << Show_Bytes(Text());

  // Three bolts in one point share the forces; the lever is lost.
  const double y3[3] = {5, 5, 5}, z3[3] = {0, 0, 0};
  EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(3, y3, z3, 30 * KN, 40 * KN, 0, 0, 100, -1, nullptr,
                                               nullptr, &r, nullptr, 0),
              std::hypot(10 * KN, 40 * KN / 3), 1e-6);
  // M_x' = V_y (z_s - z_F) + V_z (y_F - y_s) = -3 kNm - 0.2 kNm.
  EXPECT_NEAR(r, -3.2e6, 1e-6);

  // A centric force on one bolt is carried wholly: no note, no residual.
  Restart();
  EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(1, y1, z1, 3 * KN, 4 * KN, 0, 10, 20, 0, &t_y, &t_z,
                                               &r, stream, 0),
              5 * KN, 1e-9);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(Has("Exzentrizit"));
}

TEST_F(BoltGroupShearTest, VanishingActionsOrEmptyGroup) {
  struct {
    int n;
    double V_y, V_z, M_x;
  } const cases[] = {
      {6, 0.0009, -0.0009, 0.0009}, // every action below the tolerance
      {0, 100 * KN, 0, 0},          // no bolts
      {-1, 100 * KN, 0, 0},
  };
  for (const auto &c : cases) {
    double t_y = 99, t_z = 99, r = 99;
    EXPECT_EQ(Check_Bolt_Group_Eccentric_Shear(c.n, SIX_Y, SIX_Z, c.V_y, c.V_z, c.M_x, 500, 500, 0,
                                               &t_y, &t_z, &r, stream, 2),
              0)
        << c.n;
    EXPECT_EQ(t_y, 0);
    EXPECT_EQ(t_z, 0);
    EXPECT_EQ(r, 0);
  }
  EXPECT_EQ(Bytes(), "");

  // Forces that leave every bolt below 0.001 N: no maximum, red marker.
  EXPECT_EQ(Check_Bolt_Group_Eccentric_Shear(4, FOUR_Y, FOUR_Z, 0.002, 0, 0, 0, 0, -1, nullptr,
                                             nullptr, nullptr, stream, 0),
            0);
  EXPECT_EQ(Text(),
            std::string("Maximale Beanspruchung nicht ermittelbar ") + Verdict_Red_Mark() + "\n");
}

TEST_F(BoltGroupShearTest, MissingOutValueOrIndexAsksForTheMaximum) {
  double t_y = 99, t_z = 99;
  // Bolt 3 alone would carry 3.38 kN; without T_z the maximum is returned.
  EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(6, SIX_Y, SIX_Z, 0, 120 * KN, 0, 150, 0, 2, &t_y,
                                               nullptr, nullptr, nullptr, 0),
              63776.2, 0.1);
  EXPECT_EQ(t_y, 0);
  // An index past the group or below -1 is no bolt of it.
  for (int bolt : {6, 100, -5}) {
    t_y = t_z = 99;
    EXPECT_NEAR(Check_Bolt_Group_Eccentric_Shear(6, SIX_Y, SIX_Z, 0, 120 * KN, 0, 150, 0, bolt,
                                                 &t_y, &t_z, nullptr, nullptr, 0),
                63776.2, 0.1)
        << bolt;
    EXPECT_EQ(t_y, 0);
    EXPECT_EQ(t_z, 0);
  }
}

TEST_F(BoltGroupShearTest, SilentRunEqualsDocumentedRun) {
  const double y1[1] = {0}, z1[1] = {0};
  struct Case {
    int n;
    const double *y, *z;
    double V_y, V_z, M_x, y_F, z_F;
  } const cases[] = {
      {6, SIX_Y, SIX_Z, 0, 120 * KN, 0, 150, 0},
      {4, FOUR_Y, FOUR_Z, 100 * KN, 0, 0, 0, 60},
      {4, FOUR_Y, FOUR_Z, -20 * KN, 35 * KN, 4e6, -80, 25},
      {1, y1, z1, 10 * KN, 0, 1e6, 0, 0},
  };
  for (const Case &c : cases) {
    for (int bolt = -1; bolt < c.n; bolt++) {
      double silent[4], shown[4];
      silent[0] =
          Check_Bolt_Group_Eccentric_Shear(c.n, c.y, c.z, c.V_y, c.V_z, c.M_x, c.y_F, c.z_F, bolt,
                                           &silent[1], &silent[2], &silent[3], nullptr, 2);
      shown[0] = Check_Bolt_Group_Eccentric_Shear(c.n, c.y, c.z, c.V_y, c.V_z, c.M_x, c.y_F, c.z_F,
                                                  bolt, &shown[1], &shown[2], &shown[3], stream, 2);
      EXPECT_EQ(std::memcmp(silent, shown, sizeof silent), 0) << c.n << " bolt " << bolt;
    }
  }
  EXPECT_NE(Bytes(), "");
}

} // namespace
