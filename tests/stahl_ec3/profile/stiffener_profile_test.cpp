/*
 * Checks how a stiffener meets its plate: web inclination, thickness along the plate, offset and
 * half the distance between legs. Two geometry functions with the same signature run through the
 * same loops, and the attach width is read under both settings of a global switch. Outputs are
 * preset to 9 so that one left unwritten shows up.
 */
#include "stahl_ec3/profile/stiffener_profile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fields not passed in, t_fu and the radii among them, keep what Init_Profile_Record gave them.
Profile_Record Stiffener(int type, double h, double t_w, double b_fo, double t_fo, double b_fu) {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.type = type;
  p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu;
  return p;
}

// The switch starts set; every test leaves it so.
class StiffenerProfile : public ::testing::Test {
protected:
  // Tests switch the global to 0 and may end there, so it is restored after each one.
  void TearDown() override { Set_Stiffener_Outer_Width(1); }
};

TEST_F(StiffenerProfile, TrapezoidWebsAtThePlateMidPlane) {
  EXPECT_EQ(Get_Stiffener_Outer_Width(), 1);
  const Profile_Record p = Stiffener(17, 200, 6, 100, 8, 300);
  // alpha = atan(100 / 200), t_wh = 6 / cos alpha = 6 sqrt(1.25),
  // offset = tan alpha (200 + 6 - 4), half distance (300 + 6 - t_wh) / 2.
  const double t_wh = 6 * std::sqrt(1.25);
  for (auto calc : {Calc_Stiffener_Geometry, Calc_Inclined_Web_Geometry_Checked}) {
    double alpha = 9, twh = 9, offset = 9, half = 9;
    calc(&p, 12, &alpha, &twh, &offset, &half);
    EXPECT_NEAR(alpha, 0.4636476, 1e-7);
    EXPECT_NEAR(twh, 6.7082039, 1e-7);
    // Measured from mid-flange to mid-plate: 0.5 * (200 + 12 / 2 - 8 / 2) = 101.
    EXPECT_NEAR(offset, 101.0, 1e-9);
    // The 6 added to the foot width is the spread of both webs down to mid-plate, 2 * 0.5 * 12 /
    // 2, and not the web thickness: (300 + 6 - 6.708) / 2.
    EXPECT_NEAR(half, 149.6458980, 1e-7);
    calc(&p, 12, nullptr, nullptr, &offset, nullptr); // missing outputs are skipped
    EXPECT_NEAR(offset, 101.0, 1e-9);
  }
  EXPECT_NEAR(Get_Stiffener_Attach_Thickness(&p), t_wh, 1e-12);
  for (int flag : {1, 0}) {
    EXPECT_EQ(Set_Stiffener_Outer_Width(flag), flag);
    EXPECT_EQ(Get_Stiffener_Outer_Width(), flag);
    // For inclined webs the switch has no effect; the width is twice the half distance, 2 *
    // 149.646, either way.
    EXPECT_NEAR(Calc_Stiffener_Attach_Width(&p, 12), 299.2917961, 1e-7) << flag;
  }
  EXPECT_EQ(Is_Two_Leg_Stiffener(&p), 1);
}

TEST_F(StiffenerProfile, ChannelsAndSingleWebs) {
  struct Case {
    int type;
    int two_legs;
    // Expected width with the switch at 1 is measured over the outer faces, at 0 between leg
    // centres: 200 against 200 - 8 = 192. A single web gives its own thickness, then 0.
    double thickness, width_outer, width_centre, half;
  } cases[] = {
      {12, 1, 8, 200, 192, 96},                     // U 200, flanges 8: the legs are the flanges
      {6, 1, 8, 200, 192, 96},  {4, 0, 6, 6, 0, 0}, // I: the web alone
      {1, 0, 6, 6, 0, 0},       {9, 0, 6, 6, 0, 0}, {16, 0, 6, 6, 0, 0},
  };
  for (const Case &c : cases) {
    const Profile_Record p = Stiffener(c.type, 200, 6, 80, 8, 80);
    EXPECT_EQ(Is_Two_Leg_Stiffener(&p), c.two_legs) << c.type;
    EXPECT_EQ(Get_Stiffener_Attach_Thickness(&p), c.thickness) << c.type;
    Set_Stiffener_Outer_Width(1);
    EXPECT_EQ(Calc_Stiffener_Attach_Width(&p, 10), c.width_outer) << c.type;
    Set_Stiffener_Outer_Width(0);
    EXPECT_EQ(Calc_Stiffener_Attach_Width(&p, 10), c.width_centre) << c.type;
    double alpha = 9, twh = 9, offset = 9, half = 9;
    // This runs with the switch at 0, and half is 192 / 2 = 96 for channels. Straight legs report
    // no angle, thickness or offset here.
    Calc_Stiffener_Geometry(&p, 10, &alpha, &twh, &offset, &half);
    EXPECT_EQ(alpha, 0.0);
    EXPECT_EQ(twh, 0.0);
    EXPECT_EQ(offset, 0.0);
    EXPECT_EQ(half, c.half) << c.type;
  }
}

TEST_F(StiffenerProfile, CheckedWebGeometryOfAnyProfileAndAMissingOne) {
  // A straight web: no angle, the web itself, half the foot less the web.
  const Profile_Record i = Stiffener(4, 200, 6, 80, 8, 100);
  double alpha = 9, twh = 9, offset = 9, half = 9;
  Calc_Inclined_Web_Geometry_Checked(&i, 10, &alpha, &twh, &offset, &half);
  EXPECT_EQ(alpha, 0.0);
  // Unlike Calc_Stiffener_Geometry, the checked variant returns the web thickness for a straight
  // web. Half uses the foot width b_fu: (100 - 6) / 2 = 47.
  EXPECT_EQ(twh, 6.0);
  EXPECT_EQ(offset, 0.0);
  EXPECT_EQ(half, 47.0);

  for (auto calc : {Calc_Stiffener_Geometry, Calc_Inclined_Web_Geometry_Checked}) {
    alpha = twh = offset = half = 9;
    // A null profile must still overwrite the outputs with zeros, and null outputs alongside it
    // must be tolerated too.
    calc(nullptr, 10, &alpha, &twh, &offset, &half);
    EXPECT_EQ(alpha, 0.0);
    EXPECT_EQ(twh, 0.0);
    EXPECT_EQ(offset, 0.0);
    EXPECT_EQ(half, 0.0);
    calc(nullptr, 10, nullptr, nullptr, nullptr, nullptr);
  }
  EXPECT_EQ(Get_Stiffener_Attach_Thickness(nullptr), 0.0);
  EXPECT_EQ(Calc_Stiffener_Attach_Width(nullptr, 10), 0.0);
}

} // namespace
