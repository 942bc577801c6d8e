/*
 * Checks closed-form section values against hand calculations written out beside the expectations.
 * Make fills a record, a test adjusts single fields, and the calculation writes its results into
 * that same record, so inputs such as plastic moduli must be set before the call. Depth z counts
 * down from the top edge, while y runs negative from one side, which is why centroids come out as
 * z_s = 50 but y_s = -50. A few helpers are also called directly, without the full calculation.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_values.h"

namespace {

const double PI = 3.14159265358979323846;
// Area left between a square corner and a quarter circle of radius 1, about 0.2146. Multiplied by
// r squared it gives one fillet.
const double FIL = 1.0 - PI / 4.0;
// Distance of that fillet's centroid from either straight side, as a share of the radius: (10 - 3
// pi) / (12 - 3 pi).
const double K = 0.22337;

// Both flanges get the same width and thickness, so a test for unequal flanges must overwrite b_fu
// or t_fu afterwards. Radii, welds and overhangs start at zero.
Profile_Record Make(int type, double h, double tw, double bo, double to, int rolled) {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.type = type;
  p.h = h;
  p.t_w = tw;
  p.b_fo = bo;
  p.t_fo = to;
  p.b_fu = bo;
  p.t_fu = to;
  p.rolled = rolled;
  p.r_o = p.r_u = p.r_2o = p.r_2u = 0.0;
  p.a_o = p.a_u = 0.0;
  p.weld_kind_o = p.weld_kind_u = 0;
  p.overhang_o = p.overhang_u = 0.0;
  p.material.design_fy = 235.0;
  p.material.E = 210000.0;
  p.material.kind = STEEL_KIND_LIST;
  return p;
}

// EC3_NAD_Version is global. The destructor puts the old value back when the test's scope ends, so
// later tests don't inherit the edition.
struct EditionGuard {
  int saved = EC3_NAD_Version;
  ~EditionGuard() { EC3_NAD_Version = saved; }
};

} // namespace

TEST(ProfileValuesBasic, FlatAndTube) {
  Profile_Record f = Make(PROFILE_TYPE_FLAT, 100, 10, 0, 0, 0);
  f.z_s = 50;
  f.y_s = -5;
  Calc_Profile_Closed_Form_Values(&f);
  EXPECT_NEAR(f.A, 1000, 1e-9);
  EXPECT_NEAR(f.U, 220, 1e-9);
  EXPECT_NEAR(f.A_vy, 1000, 1e-9);
  EXPECT_NEAR(f.A_vz, 1000, 1e-9);
  EXPECT_NEAR(f.d_w, 100, 1e-9);
  EXPECT_EQ(f.c_fo, 0.0);
  EXPECT_EQ(f.c_fu, 0.0);
  EXPECT_NEAR(f.I_y, 10 * 1e6 / 12, 1e-6);
  EXPECT_NEAR(f.I_z, 100 * 1000 / 12.0, 1e-6);

  Profile_Record t = Make(PROFILE_TYPE_TUBE, 100, 5, 0, 0, 0);
  Calc_Profile_Closed_Form_Values(&t);
  // Bore 100 - 2 * 5 = 90 and mean diameter 95. The shear area 2 A / pi then reduces to 2 * 5 * 95
  // = 950.
  const double A = PI * 5 * 95, I = PI * (1e8 - pow(90, 4)) / 64;
  EXPECT_NEAR(t.A, A, 1e-9);
  EXPECT_NEAR(t.I_y, I, 1e-6);
  EXPECT_NEAR(t.I_z, I, 1e-6);
  EXPECT_NEAR(t.A_vz, 2 * A / PI, 1e-9);
  EXPECT_NEAR(t.A_vy, 2 * A / PI, 1e-9);
  EXPECT_NEAR(t.z_s, 50, 1e-12);
  EXPECT_NEAR(t.y_s, -50, 1e-12);
  EXPECT_NEAR(t.d_w, 90, 1e-12);

  // A round bar takes its diameter from h, so the radius here is 20 and the wall stays 0.
  Profile_Record r = Make(PROFILE_TYPE_ROUND, 40, 0, 0, 0, 0);
  Calc_Profile_Closed_Form_Values(&r);
  EXPECT_NEAR(r.A, PI * 400, 1e-9);
  EXPECT_NEAR(r.I_y, PI * pow(40, 4) / 64, 1e-6);
  EXPECT_NEAR(r.U, PI * 40, 1e-9);
}

TEST(ProfileValuesIShape, RolledEqualFlanges) {
  // HE-like 300 x 300 x 11 x 19, root radius 27, no toe radii.
  Profile_Record p = Make(PROFILE_TYPE_H, 300, 11, 300, 19, 1);
  p.r_o = p.r_u = 27;
  p.symmetric = 1;
  p.y_s = -150;
  Calc_Profile_Closed_Form_Values(&p);
  const double r2 = 27.0 * 27;
  // The clear web is 300 - 2 * 19 = 262. Four root fillets add about 626 to 2882 + 11400, giving
  // roughly 14908.
  const double A = 262 * 11 + 2 * 300 * 19 + 4 * FIL * r2;
  EXPECT_NEAR(p.A, A, 1e-9);
  EXPECT_NEAR(p.z_s, 150, 1e-9);
  EXPECT_NEAR(p.d_w, 300 - 38 - 54, 1e-12);
  EXPECT_NEAR(p.c_fo, (300 - 11) / 2.0 - 27, 1e-12);
  // Each fillet swaps two straight runs of r for an arc of pi r / 2, saving (2 - pi/2) r. Four of
  // 27 shorten 1778 by about 46.4.
  EXPECT_NEAR(p.U, 2 * (300 + 600 - 11) - 2 * (2 - PI / 2) * 54, 1e-9);
  // The rolled shear area keeps a flange strip as wide as the web plus both roots: 65 * 19 = 1235
  // is added back after both flanges are deducted, giving about 4743.
  const double Avz = A - 2 * 300 * 19 + 2 * (5.5 + 27) * 19;
  EXPECT_NEAR(p.A_vz, Avz, 1e-9);
  EXPECT_GT(p.A_vz, 262 * 11);
  EXPECT_NEAR(p.A_vy, 2 * 300 * 19, 1e-9);
  // Lever arm of a fillet about mid-depth, 150 - 19 - 6.03 = 124.97. Fillets enter by area times
  // distance squared only; their own inertia is left out, and adding it would exceed the
  // tolerance.
  const double zf = 150 - 19 - K * 27;
  const double Iy = 300 * pow(300, 3) / 12 - 289 * pow(262, 3) / 12 + 4 * FIL * r2 * zf * zf;
  EXPECT_NEAR(p.I_y, Iy, 1e-3);
  const double yf = 5.5 + K * 27;
  const double Iz = 2 * 19 * pow(300, 3) / 12 + 262 * pow(11, 3) / 12 + 4 * FIL * r2 * yf * yf;
  EXPECT_NEAR(p.I_z, Iz, 1e-3);
  EXPECT_EQ(p.I_yz, 0.0);
}

TEST(ProfileValuesIShape, WeldedDepthsAndShear) {
  Profile_Record p = Make(PROFILE_TYPE_I, 400, 8, 200, 12, 0);
  p.b_fu = 150;
  p.t_fu = 10;
  p.a_o = p.a_u = 5;
  Calc_Profile_Closed_Form_Values(&p);
  // A weld of throat 5 has a leg of 5 sqrt(2) = 7.07, and one leg at each end shortens the web
  // from 378 to 363.86. The welds add nothing to area or shear area.
  EXPECT_NEAR(p.d_w, 400 - 22 - 2 * 5 * sqrt(2.0), 1e-9);
  EXPECT_NEAR(p.A_vz, 378 * 8, 1e-9);
  const double A = 378 * 8 + 200 * 12 + 150 * 10;
  EXPECT_NEAR(p.A, A, 1e-9);
  // Centres measured from the top: flange 6, foot 400 - 5 = 395, web 12 + 189 = 201. The centroid
  // lands at about 175.4, above mid-depth because the top flange is heavier.
  const double zs = (2400 * 6 + 1500 * 395 + 3024 * (12 + 189)) / A;
  EXPECT_NEAR(p.z_s, zs, 1e-9);
  EXPECT_NEAR(p.c_fu, (150 - 8) / 2.0 - 5 * sqrt(2.0), 1e-9);
  // With weld kind 1 the throats of 5 stay in the record but no longer shorten the web.
  p.weld_kind_o = p.weld_kind_u = 1;
  EXPECT_NEAR(Calc_Profile_Web_Depth(&p), 378, 1e-9);
}

TEST(ProfileValuesHollow, CornerDeductionByEdition) {
  EditionGuard guard;
  Profile_Record p = Make(PROFILE_TYPE_RHS, 200, 8, 100, 8, 1);
  p.r_o = 12;
  // Outer radius 12 equals wall 8 plus inner radius 4, so deducting two outer radii or two walls
  // and two inner radii both leave 76 of the width 100.
  p.r_2o = 4;
  EC3_NAD_Version = 1;
  EXPECT_NEAR(Calc_Profile_Flange_Width_C(&p, 1), 76, 1e-12);
  EXPECT_NEAR(Calc_Profile_Web_Depth(&p), 176, 1e-12);
  EC3_NAD_Version = 0;
  EXPECT_NEAR(Calc_Profile_Flange_Width_C(&p, 1), 100 - 16 - 8, 1e-12);
  // For aluminium only the two walls come off, 100 - 16 = 84; the inner radius is ignored.
  p.material.kind = STEEL_KIND_ALUMINIUM;
  EXPECT_NEAR(Calc_Profile_Flange_Width_C(&p, 1), 84, 1e-12);
  p.material.kind = STEEL_KIND_LIST;
  Calc_Profile_Closed_Form_Values(&p);
  // Rounding removes material at the outer corners (12 squared) and adds it at the inner ones (4
  // squared), so the net correction is negative, about -110 on 4544.
  EXPECT_NEAR(p.A, 2 * (800 + 184 * 8) + 4 * FIL * (16 - 144), 1e-9);
  EXPECT_NEAR(p.U, 600 - 4 * (2 - PI / 2) * 12, 1e-9);
  // The area is split in the ratio h / (b + h), here two thirds to the z direction and the rest to
  // y.
  EXPECT_NEAR(p.A_vz, p.A * 200 / 300, 1e-9);
  EXPECT_NEAR(p.A_vy, p.A - p.A_vz, 1e-9);
  EXPECT_NEAR(p.z_s, 100, 1e-12);
}

TEST(ProfileValuesOpen, WeldedChannelAngleZ) {
  Profile_Record c = Make(PROFILE_TYPE_C, 200, 6, 80, 10, 0);
  Calc_Profile_Closed_Form_Values(&c);
  const double A = 2 * 800 + 180 * 6;
  EXPECT_NEAR(c.A, A, 1e-9);
  // Flange centres lie 40 and the web centre 3 from the web's outer face, so y_s is about -25.1.
  EXPECT_NEAR(c.y_s, -(1600 * 40 + 1080 * 3) / A, 1e-9);
  EXPECT_NEAR(c.z_s, 100, 1e-12);
  EXPECT_NEAR(c.I_y, 80 * 8e6 / 12 - 74 * pow(180, 3) / 12, 1e-3);
  EXPECT_NEAR(c.A_vz, 2 * 6 * 180, 1e-9);

  // Equal angle 100 x 10: centroid and product moment by hand.
  Profile_Record a = Make(PROFILE_TYPE_ANGLE, 100, 10, 100, 10, 0);
  Calc_Profile_Closed_Form_Values(&a);
  EXPECT_NEAR(a.A, 1900, 1e-9);
  // The upright leg counts 90 * 10 above the foot and the foot its full 100 * 10, so the corner is
  // not counted twice. This gives e = 71.32.
  const double e = (900 * 45 + 1000 * 95) / 1900.0; // from the top
  EXPECT_NEAR(a.z_s, e, 1e-9);
  EXPECT_NEAR(a.y_s, -(900 * 5 + 1000 * 50) / 1900.0, 1e-9);
  const double u = 100 - e; // centroid from the left edge, by symmetry
  const double Iyz = 900 * (-5 + u) * (45 - e) + 1000 * (-50 + u) * (95 - e);
  EXPECT_NEAR(a.I_yz, Iyz, 1e-6);
  EXPECT_LT(a.I_yz, 0.0); // legs lie in the quadrants where y and z differ in sign
  EXPECT_NEAR(a.I_y, a.I_z, 1e-6);

  Profile_Record z = Make(PROFILE_TYPE_Z, 200, 6, 120, 10, 0);
  Calc_Profile_Closed_Form_Values(&z);
  // Both flanges share the web thickness within the overall width: (120 + 6) / 2 = 63 each. Their
  // centres then lie 28.5 either side of the web.
  const double bf = 63;
  EXPECT_NEAR(z.A, 180 * 6 + 126 * 10, 1e-9);
  EXPECT_NEAR(z.y_s, -60, 1e-12);
  const double off = (120 - bf) / 2;
  EXPECT_NEAR(z.I_z, 180 * 216 / 12.0 + 2 * (pow(bf, 3) * 10 / 12 + 630 * off * off), 1e-6);
  EXPECT_NEAR(z.I_yz, -2 * 630 * off * 95, 1e-6);
}

TEST(ProfileValuesBox, AreaCentroidSecondMoments) {
  Profile_Record b = Make(PROFILE_TYPE_BOX, 500, 10, 300, 20, 0);
  b.t_fu = 15;
  b.overhang_o = 25;
  Calc_Profile_Closed_Form_Values(&b);
  // The overhang of 25 widens the top plate on both sides, 300 + 50 = 350. The web depth is 500 -
  // 20 - 15 = 465.
  const double hw = 465, ao = 350 * 20, au = 300 * 15, aw = 2 * 10 * hw;
  EXPECT_NEAR(b.A, ao + au + aw, 1e-9);
  const double zs = (ao * 10 + au * 492.5 + aw * (20 + hw / 2)) / (ao + au + aw);
  EXPECT_NEAR(b.z_s, zs, 1e-9);
  EXPECT_NEAR(b.y_s, -175, 1e-12);
  const double Iy = 300 * 8000 / 12.0 + ao * pow(10 - zs, 2) + 300 * pow(15, 3) / 12 +
                    au * pow(492.5 - zs, 2) +
                    2 * (10 * pow(hw, 3) / 12 + 10 * hw * pow(20 + hw / 2 - zs, 2));
  EXPECT_NEAR(b.I_y, Iy, 1e-3);
  EXPECT_NEAR(b.U, 1000 + 50 + 600, 1e-9);
  // Clear width between the webs, 300 - 2 * 10; the overhang plays no part.
  EXPECT_NEAR(b.c_fo, 280, 1e-12);
}

TEST(ProfileValuesHelpers, TrapezoidAndTorsion) {
  double A, Iy, zc, Iz;
  Calc_Trapezoid_Section_Values(30, 10, 20, &A, &Iy, &zc, &Iz);
  EXPECT_NEAR(A, 450, 1e-12);
  // Measured from the side of the first width: h (a + 2b) / (3 (a + b)) = 16.67, so the centroid
  // moves towards the wider side.
  EXPECT_NEAR(zc, 30 * 50 / 90.0, 1e-12);
  EXPECT_NEAR(Iy, 27000 * (100 + 800 + 400) / (36 * 30.0), 1e-9);
  EXPECT_NEAR(Iz, 30 * 30 * 500 / 48.0, 1e-9);
  Calc_Trapezoid_Section_Values(30, 10, 10, &A, &Iy, &zc, &Iz);
  EXPECT_NEAR(A, 300, 1e-12);
  EXPECT_NEAR(Iy, 27000 * 10 / 12.0, 1e-9);
  EXPECT_NEAR(zc, 15, 1e-12);
  // A second width smaller than the first is not computed; the outputs are set to zero.
  Calc_Trapezoid_Section_Values(30, 20, 10, &A, &Iy, &zc, &Iz);
  EXPECT_EQ(A, 0.0);
  EXPECT_EQ(Iz, 0.0);

  struct Case {
    double a, b, alpha, beta;
  } cases[] = {{10, 10, 0.14, 0.208},
               {10, 200, 0.333, 0.333},
               {15, 10, 0.196, 0.231},
               {10, 100, 0.313, 0.313},
               {10, 25, 0.246 * 0 + 0.229 + 0.5 * 0.034, 0.2565}};
  // Factors apply to long side times thickness cubed, or squared for W, whichever argument is
  // larger. For 10 x 25 the ratio 2.5 lies halfway between table rows, giving 0.246.
  for (const Case &c : cases) {
    double W = -1;
    const double t = fmin(c.a, c.b), l = fmax(c.a, c.b);
    EXPECT_NEAR(Calc_Rectangle_Torsion_Constants(c.a, c.b, &W), c.alpha * l * t * t * t, 1e-6)
        << c.a << " x " << c.b;
    EXPECT_NEAR(W, c.beta * l * t * t, 1e-6);
  }
  // A zero side returns 0 and leaves W untouched, which the preset -1 makes visible.
  double W = -1;
  EXPECT_EQ(Calc_Rectangle_Torsion_Constants(0, 10, &W), 0.0);
  EXPECT_EQ(W, -1);
}

TEST(ProfileValuesElasticPlastic, CompactAndSlenderIShapes) {
  Profile_Record p = Make(PROFILE_TYPE_I, 300, 11, 150, 15, 0);
  p.symmetric = 1;
  p.y_s = -75;
  p.W_pl_y = 700000;
  p.W_pl_z = 90000;
  Calc_Profile_Closed_Form_Values(&p);
  // c/t = 4.63, d/t = 24.5: compact, eps = 1.
  EXPECT_NEAR(p.W_ep_y, 700000, 1e-6);
  EXPECT_NEAR(p.W_ep_z, 90000, 1e-6);

  Profile_Record s = Make(PROFILE_TYPE_I, 300, 11, 300, 10, 0);
  s.symmetric = 1;
  s.y_s = -150;
  s.W_pl_y = 900000;
  s.W_pl_z = 250000;
  Calc_Profile_Closed_Form_Values(&s);
  // c/t = 14.45 >= 14: the elastic modulus governs about y; (14.45-10)/6 about z.
  EXPECT_NEAR(s.W_ep_y, s.I_y / 150, 1e-6);
  // About z the modulus falls linearly from plastic at c/t = 10 to elastic at 16, so 14.45 lies
  // 0.742 of the way down.
  const double r = (14.45 - 10) / 6;
  EXPECT_NEAR(s.W_ep_z, 250000 + r * (s.I_z / 150 - 250000), 1e-6);

  // Without the symmetric flag the modulus is reset to 0, replacing the value from the call above.
  s.symmetric = 0;
  Calc_Profile_Elastic_Plastic_Moduli(&s);
  EXPECT_EQ(s.W_ep_y, 0.0);
}

TEST(ProfileValuesTrapezoid, VerticalWebsAsOpenBox) {
  // Equal top and foot widths: webs stand upright, the section is a channel
  // opening downwards.
  Profile_Record p = Make(PROFILE_TYPE_TRAPEZOID, 100, 4, 60, 5, 0);
  Calc_Profile_Closed_Form_Values(&p);
  // Solid outline less the open inside: 6000 - 52 * 95 = 1060, where 52 is the width between the
  // webs and 95 the depth below the top plate.
  const double A = 60 * 100 - 52 * 95.0;
  EXPECT_NEAR(p.A, A, 1e-9);
  const double zs = (300 * 2.5 + 2 * 4 * 95 * 52.5) / A;
  EXPECT_NEAR(p.z_s, zs, 1e-9);
  EXPECT_NEAR(p.y_s, -30, 1e-12);
  const double Iy =
      60 * 125 / 12.0 + 300 * pow(2.5 - zs, 2) + 2 * 95 * 4 * (95.0 * 95 / 12 + pow(52.5 - zs, 2));
  EXPECT_NEAR(p.I_y, Iy, 1e-6);
  EXPECT_NEAR(p.I_z, 100 * pow(60, 3) / 12 - 95 * pow(52, 3) / 12, 1e-6);
  EXPECT_NEAR(p.A_vz, 2 * 4 * 95, 1e-9);
  EXPECT_NEAR(p.U, 60 + 60 + 200, 1e-9);
  EXPECT_NEAR(p.d_w, 95, 1e-12);
  EXPECT_NEAR(p.c_fo, 52, 1e-12);

  // A foot narrower than the top leaves nothing from the trapezoid helper.
  p.b_fu = 40;
  EXPECT_EQ(Calc_Profile_I_z(&p), 0.0);
}

TEST(ProfileValuesOpen, PerimeterIsTheWholeOutline) {
  struct Case {
    int type;
    double h, t_w, b, t_f, r, r_2, U;
  } cases[] = {
      // L 120 x 10 rolled: 4 * 120 less (2 - pi/2) per fillet; 46.9 cm in the tables.
      {PROFILE_TYPE_ANGLE, 120, 10, 120, 10, 13, 6.5, 480 - (2 - PI / 2) * 26},
      // Welded channel 200/75/8.5/11.5: outer 200 + 2*75, inner 177 + 2*66.5, tips 23.
      {PROFILE_TYPE_U, 200, 8.5, 75, 11.5, 0, 0, 683},
      // Welded T 150 x 150: flange 150 + 2*12 + 142, web 2*138 + 8.
      {PROFILE_TYPE_T, 150, 8, 150, 12, 0, 0, 600},
  };
  for (const Case &c : cases) {
    Profile_Record p = Make(c.type, c.h, c.t_w, c.b, c.t_f, 0);
    // A root radius marks the case as rolled, so the angle loses its roundings: 13 + 2 * 6.5 = 26,
    // hence 480 - 11.2 = 468.8.
    p.rolled = c.r > 0;
    p.r_o = c.r;
    p.r_2o = p.r_2u = c.r_2;
    EXPECT_NEAR(Calc_Profile_Perimeter(&p), c.U, 1e-9) << c.type;
  }
}
