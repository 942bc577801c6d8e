// The weld group of an I-shaped member end as a line cross-section: section
// values, end-point stresses, both resistance methods and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/profile/profile_values.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// I 300 x 200, t_w 10, t_f 20 without roots: h_w 260, c 95; eight fillet
// welds a = 5 on their faces (slots 0-7, numbers 1-8), S235, γM2 1.25.
// A_w = 5·(2·200 + 4·95 + 2·260) = 6500 mm²; I_w,y = 2·1000·150² +
// 4·475·130² + 2·5·260³/12 = 91.7567e6 mm⁴.
void Make_I_Group(Weld_Group_Record *g) {
  Init_Weld_Group_Record(g);
  Set_I_Profile(&g->profile, 300, 200, 10, 20, 0);
  g->profile.material.grade = 0; // S235
  Calc_Steel_Material_Design_Values(&g->profile.material, 20, nullptr, 0, "");
  Calc_Profile_Closed_Form_Values(&g->profile);
  g->profile.y_s = -100.0; // centroid from the left edge, as the catalogue gives it
  Init_Plate_Record(&g->plate);
  g->plate.t = 20;
  g->plate.b = 200;
  g->plate.l = 300;
  g->plate.material.grade = 0;
  Calc_Steel_Material_Design_Values(&g->plate.material, 20, nullptr, 0, "");
  g->gamma_M2 = 1.25;
  for (int i = 0; i < 8; i++) {
    g->a[i] = 5.0;
    g->number[i] = i + 1;
  }
  g->mode = 1;
}

class WeldGroupTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Make_I_Group(&g);
  }
  // Runs silently and with a detailed document; both must store the same.
  int Check_Both(int level = 2) {
    Weld_Group_Record silent = g;
    const int silent_result = Check_Weld_Group_Line_Section(&silent, nullptr, 0, 0, 0, 0);
    const int result = Check_Weld_Group_Line_Section(&g, stream, level, 1, 0, 1);
    EXPECT_EQ(result, silent_result);
    EXPECT_EQ(memcmp(&silent, &g, sizeof g), 0);
    return result;
  }
  Weld_Group_Record g;
};

TEST_F(WeldGroupTest, InitSetsOnlyTheOpeningAngle) {
  Weld_Group_Record r;
  memset(&r, 0x5a, sizeof r);
  EXPECT_EQ(Init_Weld_Group_Record(&r), 0);
  EXPECT_DOUBLE_EQ(r.opening_angle, 90.0);
  EXPECT_DOUBLE_EQ(r.a[7], 0.0);
  EXPECT_EQ(r.mode, 0);
  EXPECT_DOUBLE_EQ(r.U_w, 0.0);
}

// N alone: σ_w,x = 650000/6500 = 100 at every point; directional σ⊥ = τ⊥ =
// 100·cos 45°, σ_1 = 2·70.71 = 141.42 against 360/(0.8·1.25) = 360;
// simplified F = 100·5 = 500 N/mm against 5·360/(√3·0.8·1.25) = 1039.2.
TEST_F(WeldGroupTest, NormalForceByBothMethods) {
  g.N_Ed = 650e3;
  g.method = 1;
  ASSERT_EQ(Check_Both(), 0);
  EXPECT_NEAR(g.U_w, 141.42 / 360.0, 0.001);
  EXPECT_NEAR(g.governing[WELD_GOV_SIGMA_X], 100.0, 0.01);
  EXPECT_NEAR(g.governing[WELD_GOV_SIGMA_PERP], 70.71, 0.01);
  EXPECT_NEAR(g.governing[WELD_GOV_TAU_PERP], 70.71, 0.01);
  EXPECT_NEAR(g.governing[WELD_GOV_SIGMA_1], 141.42, 0.01);
  EXPECT_NEAR(g.governing[WELD_GOV_F_1W_D], 360.0, 0.01);
  for (int i = 0; i < 8; i++) EXPECT_NEAR(g.U_line[i], 0.393, 0.001) << i;
  EXPECT_TRUE(Has("╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n"));
  EXPECT_TRUE(Has("▓A╬\\w╬r = 65.00 cm²,  "));
  EXPECT_TRUE(Has("N╬\\Ed╬r = 650.00 kN"));

  Make_I_Group(&g);
  g.N_Ed = 650e3;
  g.method = 0;
  Restart();
  ASSERT_EQ(Check_Both(), 0);
  EXPECT_NEAR(g.governing[WELD_GOV_F_W_ED], 500e3, 10.0);
  EXPECT_NEAR(g.governing[WELD_GOV_F_W_RD], 1039.23e3, 10.0);
  EXPECT_NEAR(g.U_w, 0.481, 0.001);
}

// M_y alone: outer flange lines ±100e6·150/I_w,y = ±163.48, web ends
// ±100e6·130/I_w,y = ±141.68; U directional 163.48·√2/360 = 0.642,
// simplified 163.48·5/1039.2 = 0.786; slots 5, 6, 7 are reported as 2, 3, 5.
TEST_F(WeldGroupTest, BendingMomentGivesLinearStresses) {
  g.M_y_Ed = 100e6;
  struct Case {
    int method;
    double U;
  } cases[] = {{1, 0.642}, {0, 0.786}};
  for (const Case &c : cases) {
    Make_I_Group(&g);
    g.M_y_Ed = 100e6;
    g.method = c.method;
    Restart();
    ASSERT_EQ(Check_Both(), 0);
    EXPECT_NEAR(g.U_w, c.U, 0.001) << c.method;
    EXPECT_NEAR(fabs(g.governing[WELD_GOV_SIGMA_X]), 163.48, 0.01);
    EXPECT_EQ(g.governing_slot == 0 || g.governing_slot == 3, true);
    EXPECT_NEAR(g.U_line[2], c.U * 141.68 / 163.48, 0.001);
    EXPECT_TRUE(Has("I╬\\w,y╬r = 9175.67 cm╬/4╬r,  "));
    EXPECT_TRUE(Has("Naht 6: ╬tsiehe Naht 2\n"));
    EXPECT_TRUE(Has("Naht 7: ╬tsiehe Naht 3\n"));
    EXPECT_TRUE(Has("Naht 8: ╬tsiehe Naht 5\n"));
    EXPECT_TRUE(Has("╠╬\\w,x,max╬r = 163.5 N/mm²  ╠╬\\w,x,min╬r = -163.5 N/mm²"));
  }
}

// V_z alone goes to the web lines: τ = 260000/(2·5·260) = 100; U = 0.481 by
// both methods (τ∥ √3·100/360 and 100·5/1039.2).
TEST_F(WeldGroupTest, ShearGoesToTheWebLines) {
  for (int method = 0; method <= 1; method++) {
    Make_I_Group(&g);
    g.V_z_Ed = 260e3;
    g.method = method;
    Restart();
    ASSERT_EQ(Check_Both(), 0);
    EXPECT_NEAR(g.U_w, 0.481, 0.001) << method;
    EXPECT_NEAR(g.governing[WELD_GOV_TAU_Z], 100.0, 0.01);
    EXPECT_EQ(g.governing_slot == 2 || g.governing_slot == 6, true);
    EXPECT_DOUBLE_EQ(g.U_line[0], 0.0); // flange lines carry nothing
  }
  // Without web welds the shear cannot be carried.
  Make_I_Group(&g);
  g.V_z_Ed = 260e3;
  g.a[2] = g.a[6] = 0.1;
  Restart();
  EXPECT_EQ(Check_Both(), 1);
  EXPECT_DOUBLE_EQ(g.U_w, -1.0);
  EXPECT_TRUE(Has("Querkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann nicht "
                  "aufgenommen werden"));
}

// Plate lines carry stresses but no resistance: result 0, U_w 0, the
// extremes per slot stored.
TEST_F(WeldGroupTest, PlateLinesStoreExtremesOnly) {
  g.mode = -1;
  g.no_effective_length = g.skip_weld_checks = 1;
  g.N_Ed = 65e6; // 10000 N/mm² in weld mode would fail any weld
  ASSERT_EQ(Check_Both(), 0);
  EXPECT_DOUBLE_EQ(g.U_w, 0.0);
  // Own inertias across the lines add nothing under N.
  EXPECT_NEAR(g.extremes[WELD_EXT_SIGMA_MAX][0], 10000.0, 0.01);
  EXPECT_NEAR(g.extremes[WELD_EXT_SIGMA_MIN][3], 10000.0, 0.01);
  EXPECT_DOUBLE_EQ(g.extremes[WELD_EXT_TAU_Z_MAX][2], 0.0);
}

// Without any line the group has no cross-section: that is a failure with
// U_w = -1, not "not computed".
TEST_F(WeldGroupTest, NoLineIsAFailure) {
  for (int i = 0; i < 8; i++) g.a[i] = 0.1;
  g.N_Ed = 100e3;
  EXPECT_EQ(Check_Both(), 1);
  EXPECT_DOUBLE_EQ(g.U_w, -1.0);
}

// Lengths: a given 0.1 takes the face; end craters cost 2a, and a weld
// then shorter than 6a drops out without failing.
TEST_F(WeldGroupTest, LengthRules) {
  // Throat 0.1 is no weld, 0.11 is one: σ = N/A_w with or without slot 0.
  struct Throat {
    double a0, sigma;
  } throats[] = {{0.1, 550e3 / 5500.0}, {0.11, 550e3 / (5500.0 + 0.11 * 200.0)}};
  for (const Throat &t : throats) {
    Make_I_Group(&g);
    g.skip_weld_checks = g.no_effective_length = 1;
    g.a[0] = t.a0;
    g.N_Ed = 550e3;
    ASSERT_EQ(Check_Weld_Group_Line_Section(&g, nullptr, 0, 0, 0, 0), 0) << t.a0;
    EXPECT_NEAR(g.governing[WELD_GOV_SIGMA_X], t.sigma, 0.001) << t.a0;
  }

  struct Case {
    double a, l;
    double A_w; // of the line in slot 1 = A_w less the rest
  } cases[] = {{5.0, 60.0, 5.0 * 50.0}, {9.0, 60.0, 0.0}};
  for (const Case &c : cases) {
    Make_I_Group(&g);
    g.end_crater = 1;
    g.skip_weld_checks = 1;
    for (int i = 0; i < 8; i++) g.a[i] = 0.0;
    g.a[0] = g.a[3] = 5.0;
    g.l[0] = g.l[3] = 0.1; // face length 200, less 10
    g.a[1] = c.a;
    g.l[1] = c.l;
    g.N_Ed = 100.0 * (2 * 5.0 * 190.0 + c.A_w); // 100 N/mm² when the areas agree
    ASSERT_EQ(Check_Weld_Group_Line_Section(&g, nullptr, 0, 0, 0, 0), 0) << c.a;
    EXPECT_NEAR(g.governing[WELD_GOV_SIGMA_X], 100.0, 1e-6) << c.a;
  }
}

// A fully penetrated butt weld switches the weld checks off only for the
// call; the contact share is limited to 0.75 and written back.
TEST_F(WeldGroupTest, SwitchesRestoredAndContactLimited) {
  g.weld_type = WELD_BUTT;
  g.full_penetration = 1;
  g.contact_share = 0.9;
  g.N_Ed = -650e3;
  g.mode = 1;
  g.method = 1;
  ASSERT_EQ(Check_Both(), 0);
  EXPECT_EQ(g.penetration_switch, 0);
  EXPECT_EQ(g.skip_weld_checks, 0);
  EXPECT_DOUBLE_EQ(g.contact_share, 0.75);
  // -100 N/mm² carried 25% by the weld, checked with α = 0: σ⊥ = -25.
  EXPECT_NEAR(g.governing[WELD_GOV_SIGMA_X], -25.0, 0.01);
  EXPECT_NEAR(g.governing[WELD_GOV_SIGMA_PERP], -25.0, 0.01);
  EXPECT_TRUE(Has("  (Druckkontakt)"));
}

// A single flange line cannot carry a moment about y.
TEST_F(WeldGroupTest, SingleLineCannotCarryMoment) {
  for (int i = 1; i < 8; i++) g.a[i] = 0.0;
  g.M_y_Ed = 10e6;
  EXPECT_EQ(Check_Both(), 1);
  EXPECT_DOUBLE_EQ(g.U_w, -1.0);
  EXPECT_TRUE(Has("Normalkraft/Momente können nicht aufgenommen werden, "));
}

} // namespace

namespace {

// The list text of the group under N and M_y: detailed with the weld checks
// and the distribution, and the short layout with its point lines.
TEST_F(WeldGroupTest, ListText) {
  g.N_Ed = 650e3;
  g.M_y_Ed = 100e6;
  g.method = 1;
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 2, 1, 0, 1), 0);
  Expect_Golden(Bytes(), "anschluss/weld_group_detail2.oli");
  Restart();
  g.a[5] = 6.0; // not symmetric: every point line is written
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 1, 0, 0, 0), 0);
  Expect_Golden(Bytes(), "anschluss/weld_group_detail1.oli");
}

} // namespace

namespace {

// With the sketch the weld list stands beside the 200 mm wide profile, so
// each line starts at the tab right of the drawing.
TEST_F(WeldGroupTest, SketchPutsTheListBesideIt) {
  g.N_Ed = 650e3;
  g.method = 1;
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 1, 0, 1, 0), 0);
  EXPECT_TRUE(Has("╬HBerechnungsquerschnitt:\n"));
  EXPECT_TRUE(Has("╬tNaht 1: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 200.0 mm\n"));
  EXPECT_FALSE(Has("╬HSchweißnähte:\n"));
  EXPECT_NEAR(g.U_w, 0.393, 0.001);
}

} // namespace
