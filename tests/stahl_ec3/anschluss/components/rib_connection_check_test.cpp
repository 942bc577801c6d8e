// The rib connection: derived dimensions, the sections with component 9 and
// the welds with component 19 by hand (EN 1993-1-8 4.5.3.3), the contact
// share, two ribs, the silent run and corner cuts that leave no weld.
#include "stahl_ec3/anschluss/components/rib_connection_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;

// HE 200 A (190 x 200, t_w 6.5, t_f 10, r 18) with a full-depth rib 10 mm
// S235 of the maximal width: b_R = (200 - 6.5)/2 = 96.75, r_R = 1.5·18 =
// 27, b_1 = 69.75, e_F = 61.875; three-sided, l_R = 170, l_1 = 116, e_H =
// 170. F = 100 kN on the rolled member: F_R = 100·157.5/200 = 78.75 kN,
// H = 78.75·61.875/170 = 28.663 kN, web share q = 21.25 kN.
class RibConnectionTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Set_I_Profile(&member, 190, 200, 6.5, 10, 18);
    member.d_w = 134;
    Init_Plate_Record(&rib);
    rib.t = 10;
  }
  int Run(int kind, int selector, int method, double F, int w, double r_R, double a_f, double a_w,
          double share, FILE *document, int detail) {
    return Check_Rib_Connection(&member, kind, selector, method, F, w, &rib, r_R, a_f, a_w, share,
                                0.0, 1.0, 1.25, &U, &q, document, detail);
  }
  Profile_Record member;
  Plate_Record rib;
  double U = -5, q = -5;
};

// Tension rib, both sections, no welds. Section at the flange: N_t,Rd =
// 69.75·10·235 = 163.91 kN against (78.75² + 3·28.663²)^½ = 93.09 kN, U =
// 0.568; at the web in shear V_Rd = 1160·235/√3 = 157.39 kN against 78.75.
TEST_F(RibConnectionTest, SectionsOfATensionRibAtEveryLevel) {
  for (int detail : {-1, 0, 1, 2}) {
    SCOPED_TRACE(detail);
    Restart();
    EXPECT_EQ(Run(1, 1, 0, 100 * KN, 1, 0.0, 0, 0, 0, detail < 0 ? nullptr : stream,
                  detail < 0 ? 2 : detail),
              0)
        << Text();
    EXPECT_NEAR(U, 93.09 / 163.91, 0.0005);
    EXPECT_NEAR(q / KN, 21.25, 1e-9);
    if (detail < 0) {
      EXPECT_EQ(Bytes(), "");
    }
    if (detail >= 0) {
      EXPECT_TRUE(Has("F╬\\Ed╬r = 93.09 kN")) << Text();
      EXPECT_TRUE(Has("F╬\\Rd╬r = 163.91 kN")) << Text();
      EXPECT_TRUE(Has("F╬\\Ed╬r = 78.75 kN")) << Text();
      EXPECT_TRUE(Has("F╬\\Rd╬r = 157.39 kN")) << Text();
    }
    if (detail == 2) {
      EXPECT_TRUE(Has("b╬\\R╬r = 96.8 mm (maximale Breite)")) << Text();
      EXPECT_TRUE(Has("r╬\\R╬r = 27.0 mm")) << Text();
      EXPECT_TRUE(Has("dreiseitiger Rippenanschluss")) << Text();
      EXPECT_TRUE(Has("l╬\\1╬r = l╬\\R╬r-2╬/.╬rr╬\\R╬r = 116.0 mm")) << Text();
      EXPECT_TRUE(Has("H = F ╬/.╬r e╬\\F╬r/e╬\\H╬r = 28.66 kN")) << Text();
      EXPECT_FALSE(Has("Verfahren nachgewiesen")); // no weld, no method line
    }
  }
}

// A compression stiffener with 60 % contact: class check, both sections
// in compression and shear, the welds with 0.4 of the load.
TEST_F(RibConnectionTest, DetailTwoListing) {
  EXPECT_EQ(Run(0, 1, 0, 100 * KN, 1, 0.0, 4, 4, 0.6, stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/rib_connection_check_detail2.txt");
}

// Simplified method, a = 4 mm S235: F_w,Rd = 360/(√3·0.8·1.25)·4 = 831.4
// kN/m. Flange weld (F² + H²)^½/(2·b_1) = 83.804/139.5 = 600.75 kN/m, U =
// 0.723; web weld F/(2·l_1) = 78.75/232 = 339.44 kN/m.
TEST_F(RibConnectionTest, WeldsBySimplifiedMethod) {
  EXPECT_EQ(Run(1, 0, 0, 100 * KN, 1, 0.0, 4, 4, 0, stream, 1), 0) << Text();
  EXPECT_NEAR(U, 600.75 / 831.4, 0.001);
  EXPECT_TRUE(Has("= 600.75 kN/m")) << Text();
  EXPECT_TRUE(Has("= 339.44 kN/m")) << Text();
  EXPECT_FALSE(Has("Druckkontakt"));
}

// The directional method verifies both welds too: the method line, a
// utilisation of the welds below the section's and no failure.
TEST_F(RibConnectionTest, WeldsByDirectionalMethod) {
  EXPECT_EQ(Run(1, 0, 1, 100 * KN, 1, 0.0, 4, 4, 0, stream, 2), 0) << Text();
  EXPECT_TRUE(Has("mit dem richtungsbezogenen Verfahren nachgewiesen")) << Text();
  EXPECT_GT(U, 0.1);
  EXPECT_LT(U, 1.0);
  double U_silent = -1;
  EXPECT_EQ(Check_Rib_Connection(&member, 1, 0, 1, 100 * KN, 1, &rib, 0.0, 4, 4, 0, 0, 1.0, 1.25,
                                 &U_silent, nullptr, nullptr, 0),
            0);
  EXPECT_EQ(U_silent, U);
}

// A compression stiffener with contact carries 60 % by contact: its weld
// loads are 0.4 of the full ones and the contact line says 60 %.
TEST_F(RibConnectionTest, ContactShareReducesTheWeldLoads) {
  EXPECT_EQ(Run(0, 0, 0, 100 * KN, 1, 0.0, 4, 4, 0.6, stream, 1), 0) << Text();
  EXPECT_NEAR(U, 0.4 * 600.75 / 831.4, 0.001);
  EXPECT_TRUE(Has("60% Spannungsabtrag über Druckkontakt")) << Text();
  EXPECT_TRUE(Has("= 240.30 kN/m")) << Text();
  // The share counts only for force kind 0.
  Restart();
  EXPECT_EQ(Run(2, 0, 0, 100 * KN, 1, 0.0, 4, 4, 0.6, stream, 1), 0);
  EXPECT_NEAR(U, 600.75 / 831.4, 0.001);
  EXPECT_FALSE(Has("Druckkontakt"));
}

// Two ribs share F: F_R = 0.5·100·157.5/200 = 39.38 kN, q = 100 - 78.75.
TEST_F(RibConnectionTest, TwoRibsHalveTheForce) {
  EXPECT_EQ(Run(1, 2, 0, 100 * KN, 2, 0.0, 0, 0, 0, stream, 2), 0);
  EXPECT_TRUE(Has("F = 0.5╬/.╬rF╬\\t,Ed╬r ╬/.╬r (b╬\\f╬r-2╬/.╬rr-t╬\\w╬r)/b╬\\f╬r = 39.38 kN"))
      << Text();
  EXPECT_TRUE(Has("je Rippe"));
  EXPECT_NEAR(q / KN, 21.25, 1e-9);
}

// r_R = -1: no corner cut, b_1 = b_R; a given r_R is taken as it is.
TEST_F(RibConnectionTest, CornerCutArgument) {
  rib.b = 80;
  EXPECT_EQ(Run(1, 0, 0, 100 * KN, 1, -1.0, 0, 0, 0, stream, 2), 0);
  EXPECT_TRUE(Has("b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 80.0 mm")) << Text();
  Restart();
  EXPECT_EQ(Run(1, 0, 0, 100 * KN, 1, 15.0, 0, 0, 0, stream, 2), 0);
  EXPECT_TRUE(Has("b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 65.0 mm")) << Text();
  EXPECT_TRUE(Has("r╬\\R╬r = r╬\\st╬r = 15.0 mm")) << Text();
}

// A corner cut as wide as the rib, or as long as a short rib, leaves no
// weld length: the loads per length would be infinite or negative, so the
// connection fails instead of passing with a negative utilisation.
TEST_F(RibConnectionTest, CornerCutThatLeavesNoWeldFails) {
  struct Case {
    double b, l, r_R;
  };
  const Case cases[] = {{27, 0, 0.0}, {20, 0, 0.0}, {80, 40, 40.0}, {80, 40, 45.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.b << " " << c.l << " " << c.r_R);
    rib.b = c.b;
    rib.l = c.l;
    Restart();
    EXPECT_EQ(Run(1, 1, 0, 100 * KN, 1, c.r_R, 4, 4, 0, stream, 1), 1);
    EXPECT_EQ(U, 0.0);
    EXPECT_TRUE(Has("Rippenanschluss nicht nachweisbar")) << Text();
    EXPECT_EQ(Run(1, 1, 0, 100 * KN, 1, c.r_R, 4, 4, 0, nullptr, 0), 1);
  }
}

// A rib of 150 x 6 in compression is a class-4 outstand liable to buckle:
// result 1, U = 0, nothing verified.
TEST_F(RibConnectionTest, SlenderCompressionRibFails) {
  rib.t = 5;
  EXPECT_EQ(Run(2, 1, 0, 100 * KN, 1, 0.0, 4, 4, 0, nullptr, 0), 1);
  EXPECT_EQ(U, 0.0);
}

} // namespace
