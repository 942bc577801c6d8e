// Load split of a cover-plate splice over flanges and web and the point
// stresses of the net section, against hand calculations: areas and second
// moments of the plate lines, and of the net section with the holes
// deducted.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15.
Profile_Record IPE300() {
  Profile_Record p;
  Set_I_Profile(&p, 300, 150, 7.1, 10.7, 15);
  EXPECT_EQ(0, Check_Profile_Record(&p, nullptr, 0, ""));
  return p;
}

// Welded I 300 x 150 x 7 x 10 without flange welds (no root sizes).
Profile_Record Welded_I300() {
  Profile_Record p;
  Set_I_Profile(&p, 300, 150, 7, 10, 0);
  p.rolled = 0;
  EXPECT_EQ(0, Check_Profile_Record(&p, nullptr, 0, ""));
  return p;
}

void Set_Plate(Plate_Record *plate, double t, double b) {
  Init_Plate_Record(plate);
  plate->t = t;
  plate->b = b;
  plate->l = 400;
}

// M20 holes (d0 = 22): n_2 lines at e2 + i p2.
void Set_Group(Cover_Plate_Bolt_Group *group, int n_2, double e2, double p2) {
  group->n_1 = 2;
  group->n_2 = n_2;
  group->Bolt.d = 20;
  group->Bolt.Delta_d = 2;
  group->e1 = 40;
  group->p1 = 70;
  group->e2 = e2;
  group->p2 = p2;
}

void Set_Set(Cover_Plate_Set *set, double t, double b, int n_2, double e2, double p2) {
  Init_Cover_Plate_Set(set);
  set->Present = 1;
  Set_Plate(&set->Outer_Plate, t, b);
  Set_Group(&set->Left_Bolts, n_2, e2, p2);
  Set_Group(&set->Right_Bolts, n_2, e2, p2);
}

const double kN = 1e3, kNm = 1e6;

// Lines on the mid-planes: flanges 150 x 10.7, web 7.1 x 278.6.
TEST(SplitByProfileStiffness, IPE300ShareByAreaUnderTension) {
  const Profile_Record p = IPE300();
  double f[SPLIT_FORCES];
  ASSERT_EQ(0, Split_Loads_By_Profile_Stiffness(&p, 1, 1, 1, 300 * kN, 0, 0, f, nullptr, 0, 0));
  EXPECT_NEAR(92.81 * kN, f[SPLIT_N_TOP], 0.01 * kN);
  EXPECT_NEAR(92.81 * kN, f[SPLIT_N_BOTTOM], 0.01 * kN);
  EXPECT_NEAR(114.38 * kN, f[SPLIT_N_WEB], 0.01 * kN);
  // A uniform web stress carries no moment.
  EXPECT_EQ(0.0, f[SPLIT_M_WEB]);
  EXPECT_EQ(0.0, f[SPLIT_V_WEB]);
}

// Under M_y the flanges carry ±A_f σ at 144.65 mm from the axis, the web
// the moment of its own stiffness share; the web moment takes the sign of M.
TEST(SplitByProfileStiffness, IPE300UnderMomentAndShear) {
  const Profile_Record p = IPE300();
  const double A_f = 150 * 10.7, h_w = 278.6, a_f = (300 - 10.7) / 2;
  const double I_web = 7.1 * h_w * h_w * h_w / 12;
  const double I = 2 * (A_f * a_f * a_f + 150 * 10.7 * 10.7 * 10.7 / 12) + I_web;
  for (double M : {100 * kNm, -100 * kNm}) {
    const double V = M > 0 ? 80 * kN : -80 * kN;
    double f[SPLIT_FORCES];
    ASSERT_EQ(0, Split_Loads_By_Profile_Stiffness(&p, 1, 1, 1, 0, M, V, f, nullptr, 0, 0));
    EXPECT_NEAR(-A_f * M * a_f / I, f[SPLIT_N_TOP], 1.0) << M;
    EXPECT_NEAR(A_f * M * a_f / I, f[SPLIT_N_BOTTOM], 1.0) << M;
    EXPECT_NEAR(0.0, f[SPLIT_N_WEB], 1.0) << M;
    EXPECT_NEAR(M * I_web / I, f[SPLIT_M_WEB], 1e-6 * fabs(M)) << M;
    // The web line takes the whole shear, in its sign.
    EXPECT_NEAR(V, f[SPLIT_V_WEB], 1.0) << M;
  }
}

// Nothing loaded: no line cross-section, the split fails with zero forces.
TEST(SplitByProfileStiffness, NoPartFails) {
  const Profile_Record p = IPE300();
  double f[SPLIT_FORCES] = {1, 1, 1, 1, 1};
  EXPECT_NE(0, Split_Loads_By_Profile_Stiffness(&p, 0, 0, 0, 300 * kN, 0, 0, f, nullptr, 0, 0));
  for (double v : f) EXPECT_EQ(0.0, v);
}

// HE-like I 300 x 280: outer plates 10 x 280 on the flange faces, two web
// plates 8 x 200 on the web faces about mid-depth. Under N the parts take
// their area shares (2800 : 3200 : 2800); under M the outer plates sit at
// ±150 mm, the web plates carry 2 · 8 · 200³ / 12 of the stiffness.
class SplitByPlateStiffness : public ::testing::Test {
protected:
  void SetUp() override {
    Set_I_Profile(&beam, 300, 280, 9, 13, 0);
    beam.rolled = 0;
    ASSERT_EQ(0, Check_Profile_Record(&beam, nullptr, 0, ""));
    Set_Set(&top, 10, 280, 2, 40, 100);
    Set_Set(&web, 8, 200, 2, 40, 100);
    Set_Set(&bottom, 10, 280, 2, 40, 100);
  }
  Profile_Record beam;
  Cover_Plate_Set top, web, bottom;
};

TEST_F(SplitByPlateStiffness, ShareByPlateAreas) {
  double f[SPLIT_FORCES];
  ASSERT_EQ(0, Split_Loads_By_Plate_Stiffness(&beam, &top, &web, &bottom, 0, 0, 880 * kN, 0, 0, f,
                                              nullptr, 0, 0));
  EXPECT_NEAR(280 * kN, f[SPLIT_N_TOP], 1.0);
  EXPECT_NEAR(320 * kN, f[SPLIT_N_WEB], 1.0);
  EXPECT_NEAR(280 * kN, f[SPLIT_N_BOTTOM], 1.0);
  EXPECT_EQ(0.0, f[SPLIT_M_WEB]);

  const double I_p = 8 * 200.0 * 200 * 200 / 12;
  const double I = 2 * (2800 * 150.0 * 150 + 280 * 1000.0 / 12) + 2 * I_p;
  const double M = -120 * kNm;
  ASSERT_EQ(0, Split_Loads_By_Plate_Stiffness(&beam, &top, &web, &bottom, 0, 0, 0, M, 60 * kN, f,
                                              nullptr, 0, 0));
  EXPECT_NEAR(-2800 * M * 150 / I, f[SPLIT_N_TOP], 1.0);
  EXPECT_NEAR(2800 * M * 150 / I, f[SPLIT_N_BOTTOM], 1.0);
  EXPECT_NEAR(2 * I_p * M / I, f[SPLIT_M_WEB], 1e-6 * fabs(M));
  EXPECT_NEAR(60 * kN, f[SPLIT_V_WEB], 1.0);
}

// Inner plates join their flange (2800 + 2 · 12 · 100 = 5200); with contact
// the beam's flanges (13 x 280 = 3640) replace outer and inner plates.
TEST_F(SplitByPlateStiffness, InnerPlatesAndContact) {
  for (Cover_Plate_Set *set : {&top, &bottom}) {
    set->Inner_Plates = 1;
    Set_Plate(&set->Inner_Plate, 12, 100);
  }
  double f[SPLIT_FORCES];
  ASSERT_EQ(0, Split_Loads_By_Plate_Stiffness(&beam, &top, &web, &bottom, 0, 0, 1360 * kN, 0, 0, f,
                                              nullptr, 0, 0));
  EXPECT_NEAR(520 * kN, f[SPLIT_N_TOP], 1.0);
  EXPECT_NEAR(320 * kN, f[SPLIT_N_WEB], 1.0);
  EXPECT_NEAR(520 * kN, f[SPLIT_N_BOTTOM], 1.0);

  ASSERT_EQ(0, Split_Loads_By_Plate_Stiffness(&beam, &top, &web, &bottom, 1, 1, -1048 * kN, 0, 0, f,
                                              nullptr, 0, 0));
  EXPECT_NEAR(-364 * kN, f[SPLIT_N_TOP], 1.0);
  EXPECT_NEAR(-320 * kN, f[SPLIT_N_WEB], 1.0);
  EXPECT_NEAR(-364 * kN, f[SPLIT_N_BOTTOM], 1.0);
}

// The point stresses of the welded I 300 x 150 x 7 x 10 (gross A 4960 mm²,
// I_y = (150 · 300³ - 143 · 280³) / 12) with one hole 22 at 40 mm from the
// tip of each flange half and web holes 22 at 100 and 200 mm depth (web
// plates 180 high centred on the axis: l = 150 - 90 = 60).
class PointStressTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    g = &model->Geometry;
    g->Side[0].Beam = Welded_I300();
    g->Side[1].Beam = Welded_I300();
    Set_Set(&g->Cover_Top, 10, 150, 1, 40, 0);
    Set_Set(&g->Cover_Bottom, 10, 150, 1, 40, 0);
    Set_Set(&g->Cover_Web, 8, 180, 2, 40, 100);
  }
  // Net section about z = 150 less the holes (z, area, own second moment).
  struct Net {
    double A, z_s, I;
  };
  Net Net_Section(bool top_holes, bool bottom_holes) {
    double A = 4960, S = 4960 * 150.0, I = (150 * 27e6 - 143 * 280.0 * 280 * 280) / 12;
    auto deduct = [&](double area, double z, double own) {
      A -= area;
      S -= area * z;
      I -= area * (z - 150) * (z - 150) + own;
    };
    if (top_holes) deduct(440, 5, 44 * 1000.0 / 12);
    if (bottom_holes) deduct(440, 295, 44 * 1000.0 / 12);
    for (double z : {100.0, 200.0}) deduct(154, z, 7 * 22.0 * 22 * 22 / 12);
    const double z_s = S / A;
    return {A, z_s, I - A * (z_s - 150) * (z_s - 150)};
  }
  Joint_Geometry_Block *g = nullptr;
};

TEST_F(PointStressTest, NoForcesNoStressesNoOutput) {
  double s[POINT_STRESSES] = {1, 1, 1};
  EXPECT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 0, s, 0.0, 0.0, 0, stream, 3, 1));
  for (double v : s) EXPECT_EQ(0.0, v);
  EXPECT_EQ("", Bytes());
}

// Tension everywhere: every hole is deducted, the centroid stays at 150.
TEST_F(PointStressTest, TensionDeductsAllHoles) {
  const Net net = Net_Section(true, true);
  EXPECT_NEAR(3772, net.A, 1e-9);
  double s[POINT_STRESSES];
  ASSERT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 0, s, 200 * kN, 0, 0, nullptr, 0, 0));
  for (double v : s) EXPECT_NEAR(200 * kN / net.A, v, 0.005);
}

// N 200 kN, M 50 kNm: the top flange (σ_o < 0 on the gross section) keeps
// its holes; the moment moves to the net centroid, M' = M + N (150 - z_s).
TEST_F(PointStressTest, CompressedFlangeKeepsItsHoles) {
  const double N = 200 * kN, M = 50 * kNm;
  const Net net = Net_Section(false, true);
  const double M_net = M + N * (150 - net.z_s);
  auto sigma = [&](double z) { return N / net.A + M_net * (z - net.z_s) / net.I; };
  double s[POINT_STRESSES];
  ASSERT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 0, s, N, M, 0, nullptr, 0, 0));
  EXPECT_NEAR(sigma(290), s[POINT_WEB], 0.002 * fabs(sigma(290)));
  EXPECT_NEAR(sigma(5), s[POINT_TOP], 0.002 * fabs(sigma(5)));
  EXPECT_NEAR(sigma(295), s[POINT_BOTTOM], 0.002 * fabs(sigma(295)));
  EXPECT_LT(s[POINT_TOP], 0.0);

  // The right beam, 20 mm lower with the web plates 20 mm below the left
  // axis, has its web holes at the same depths and gives the same values.
  g->Splice_Top_Offset = 20;
  g->Web_Cover_Offset = 20;
  double r[POINT_STRESSES];
  ASSERT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 1, r, N, M, 0, nullptr, 0, 0));
  for (int i = 0; i < POINT_STRESSES; i++) EXPECT_NEAR(s[i], r[i], 1e-9) << i;
}

// The detailed output: the notes while the holes are entered, the net
// section values, the points; the stresses are those computed silently.
TEST_F(PointStressTest, DetailedOutput) {
  const double N = -100 * kN, M = 0;
  double silent[POINT_STRESSES], shown[POINT_STRESSES];
  ASSERT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 0, silent, N, M, 0, nullptr, 0, 0));
  ASSERT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 0, shown, N, M, 0, stream, 2, 1));
  for (int i = 0; i < POINT_STRESSES; i++) EXPECT_EQ(silent[i], shown[i]) << i;
  // Both flanges in compression: only the web holes.
  const double A = 4960 - 308;
  EXPECT_NEAR(N / A, silent[POINT_TOP], 0.005);
  const std::string violet = std::string(" ") + Verdict_Violet_Mark() + "\n";
  EXPECT_TRUE(
      Has("Im Druckflansch oben brauchen Schraubenlöcher nicht berücksichtigt zu werden" + violet));
  EXPECT_TRUE(Has("Im Druckflansch unten brauchen Schraubenlöcher nicht berücksichtigt zu werden" +
                  violet));
  EXPECT_TRUE(Has("Im Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt" + violet));
  EXPECT_TRUE(Has("Querschnittswerte: A = 46.52 cm²"));
  EXPECT_TRUE(Has("╬HSpannungen in den Querschnittspunkten\n"));
  EXPECT_TRUE(Has("Pkt.  3: ╬ty = 75.0 mm  ╬tz = 5.0 mm  ╬t╠╬\\x╬r = -21.50 N/mm²\n"));
  EXPECT_TRUE(Has("Pkt.  6: ╬ty = -75.0 mm  ╬tz = 295.0 mm"));

  // Standard extent: the heading with a colon, no notes, no section values.
  Restart();
  ASSERT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 0, shown, N, M, 0, stream, 1, 1));
  EXPECT_TRUE(Has("Spannungen in den Querschnittspunkten:\n"));
  EXPECT_FALSE(Has("Druckflansch"));
  EXPECT_FALSE(Has("Querschnittswerte"));
  // Without the intermediate results nothing is written.
  Restart();
  ASSERT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 0, shown, N, M, 0, stream, 1, 0));
  EXPECT_EQ("", Bytes());
}

// Flat bar 300 x 10 with the web holes only; plate mode: the web plate
// 180 x 8 alone with holes at 40 and 140 mm. Only σ_web is formed.
TEST_F(PointStressTest, FlatBarAndPlateMode) {
  Profile_Record flat;
  Init_Profile_Flat_100x10(&flat);
  flat.h = 300;
  ASSERT_EQ(0, Check_Profile_Record(&flat, nullptr, 0, ""));
  g->Side[0].Beam = flat;
  g->Cover_Top.Present = g->Cover_Bottom.Present = 0;
  const double N = 100 * kN, M = 20 * kNm;
  double s[POINT_STRESSES];
  ASSERT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 0, s, N, M, 0, nullptr, 0, 0));
  const double I_flat = 10 * 27e6 / 12 - 2 * (220 * 2500.0 + 10 * 22.0 * 22 * 22 / 12);
  EXPECT_NEAR(N / 2560 + M * 150 / I_flat, s[POINT_WEB], 0.01);
  EXPECT_EQ(0.0, s[POINT_TOP]);
  EXPECT_EQ(0.0, s[POINT_BOTTOM]);

  // Plate mode ignores the beams; the top edge governs.
  const double I_plate = 8 * 180.0 * 180 * 180 / 12 - 2 * (176 * 2500.0 + 8 * 22.0 * 22 * 22 / 12);
  ASSERT_EQ(0, Calc_Cover_Plate_Point_Stresses(g, 1, s, -50 * kN, 10 * kNm, 1, nullptr, 0, 0));
  EXPECT_NEAR(-50 * kN / 1088 - 10 * kNm * 90 / I_plate, s[POINT_WEB], 0.01);
  EXPECT_EQ(0.0, s[POINT_TOP]);
}

// Other profile types cannot be handled: result 1 without a message.
TEST_F(PointStressTest, OtherProfileTypeRefusedSilently) {
  g->Side[0].Beam.type = PROFILE_TYPE_RHS;
  double s[POINT_STRESSES];
  EXPECT_EQ(1, Calc_Cover_Plate_Point_Stresses(g, 0, s, 100 * kN, 0, 0, stream, 2, 1));
  EXPECT_EQ("", Bytes());
}

// Bolt counts from the data file beyond the 199 divisions of a part (or
// negative) are refused before any hole is entered; a flange in
// compression takes no holes, so its count is not looked at.
TEST_F(PointStressTest, TooManyHolesRefused) {
  // The right beam's groups count only for the right beam.
  struct Case {
    Cover_Plate_Set *set;
    int right_group, n_2;
    double N;
    int right_beam, result;
  } cases[] = {
      {&g->Cover_Top, 0, 300, 100 * kN, 0, 1},        {&g->Cover_Web, 0, 201, 100 * kN, 0, 1},
      {&g->Cover_Bottom, 0, INT_MAX, 100 * kN, 0, 1}, {&g->Cover_Web, 0, -1, 100 * kN, 0, 1},
      {&g->Cover_Top, 0, 300, -100 * kN, 0, 0},       {&g->Cover_Web, 1, 300, 100 * kN, 1, 1},
      {&g->Cover_Web, 1, 300, 100 * kN, 0, 0}};
  for (const Case &c : cases) {
    Restart();
    Cover_Plate_Bolt_Group &group = c.right_group ? c.set->Right_Bolts : c.set->Left_Bolts;
    const Cover_Plate_Bolt_Group kept = group;
    group.n_2 = c.n_2;
    group.p2 = 0.5;
    double s[POINT_STRESSES] = {1, 1, 1};
    EXPECT_EQ(c.result,
              Calc_Cover_Plate_Point_Stresses(g, c.right_beam, s, c.N, 0, 0, stream, 0, 0))
        << c.n_2 << " " << c.right_beam;
    const std::string refused =
        std::string("Querschnittsspannungen nicht ermittelbar ") + Verdict_Red_Mark() + "\n";
    if (c.result) {
      EXPECT_TRUE(Has(refused)) << c.n_2;
      for (double v : s) EXPECT_EQ(0.0, v);
    } else {
      EXPECT_FALSE(Has(refused)) << c.n_2;
      EXPECT_NE(0.0, s[POINT_WEB]) << c.n_2;
    }
    group = kept;
  }
}

// The line section of a split writes only from output level 1, as plate
// lines.
TEST_F(PointStressTest, SplitOutputFromLevelOne) {
  const Profile_Record p = IPE300();
  double f[SPLIT_FORCES];
  ASSERT_EQ(0, Split_Loads_By_Profile_Stiffness(&p, 1, 1, 1, 300 * kN, 0, 0, f, stream, 0, 0));
  EXPECT_EQ("", Bytes());
  ASSERT_EQ(0, Split_Loads_By_Profile_Stiffness(&p, 1, 1, 1, 300 * kN, 0, 0, f, stream, 2, 0));
  EXPECT_TRUE(Has("Linie 3"));
  EXPECT_FALSE(Has("Naht"));
  EXPECT_NEAR(114.38 * kN, f[SPLIT_N_WEB], 0.01 * kN);
}

} // namespace
