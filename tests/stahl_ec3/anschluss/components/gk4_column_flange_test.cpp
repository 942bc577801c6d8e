// The column flange in bending: the bolt rows next to stiffeners, the group
// spacing rule and the group reduction, the T-stubs of an HE 340 A flange by
// hand (EN 1993-1-8 6.2.4, 6.2.6.4), the welded flange with its effective
// width (6.2.6.4.3, 4.10) and its stiffeners, the detail levels and the
// silent run.
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;

// Stiffeners at 40 and 200 mm with zone half-widths 5 mm. The vectors hold
// exactly the rows of the case, so a read beyond them is caught.
struct Distance_Case {
  std::vector<double> y;
  int i;
  double expected;
};

TEST(Gk4RowDistanceTest, DistanceToTheNearestStiffenerWithoutReadingMissingNeighbours) {
  const std::vector<double> s = {40, 200}, h = {5, 5};
  const Distance_Case cases[] = {
      {{100}, 0, 55},      // single row: above 100-45 = 55, below 200-100-5 = 95
      {{100, 130}, 0, 55}, // below 95 > 30 to the next row: only the distance above
      {{100, 130}, 1, 65}, // above 85 > 30 to the row above: only 200-130-5 = 65
      {{150, 170}, 1, 25}, // last row: 200-170-5 = 25, no row below to compare with
      {{30}, 0, 5},        // above the first stiffener: 40-30-5 = 5
      {{200}, 0, 0},       // at a stiffener
      {{250}, 0, 0},       // below the last stiffener
      {{198}, 0, 153},     // in the zone below: only 198-45 above counts
  };
  for (const Distance_Case &c : cases) {
    const double got =
        Calc_Row_Distance_To_Stiffener(c.i, (int)c.y.size(), c.y.data(), h.data(), 2, s.data());
    EXPECT_NEAR(got, c.expected, 1e-9) << "row " << c.i << " at " << c.y[c.i];
  }
  EXPECT_EQ(Calc_Row_Distance_To_Stiffener(0, 1, s.data(), h.data(), 0, s.data()), 0.0);
}

TEST(Gk4GroupRuleTest, SpacingsCloseTheGroup) {
  struct Case {
    std::vector<double> p;
    int closes;
  } cases[] = {
      {{80, 80, 130}, 1}, // 130 > 1.5·80 + 0.001
      {{80, 80, 120}, 0}, // exactly 1.5·p_min
      {{100, 150}, 0},    // 150 = 1.5·100, inner difference 50 = p_min/2
      {{100, 150.01}, 1}, // beyond 1.5·p_min
      {{60, 100, 60}, 1}, // 100 > 90
      {{80, 80}, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Check_Gk4_Group_Spacings(c.p.data(), 0, (int)c.p.size(), nullptr), c.closes)
        << c.p.back();
  // The group of the first three rows ends before the 130 mm spacing.
  const double p[] = {80, 80, 130};
  EXPECT_EQ(Check_Gk4_Group_Spacings(p, 0, 2, nullptr), 0);
}

TEST(Gk4GroupRuleTest, ExcessIsTakenOffFromTheLastRowUp) {
  struct Case {
    double group;
    double rows[3];
  } cases[] = {
      {240 * KN, {100 * KN, 100 * KN, 40 * KN}},
      {150 * KN, {100 * KN, 50 * KN, 0}},
      {400 * KN, {100 * KN, 100 * KN, 100 * KN}},
  };
  for (const Case &c : cases) {
    double F[3] = {100 * KN, 100 * KN, 100 * KN};
    Reduce_Rows_By_Group_Excess(F, 0, 2, c.group);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(F[i], c.rows[i], 1e-6) << c.group << " row " << i;
  }
}

// HE 340 A S235 (t_fc 16.5, b_fc 300, t_wc 9.5, r 27) with an end plate
// 300 x 20, two rows of M20 10.9 at e = 60, p = 90.
class Gk4ColumnFlangeTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Fill();
  }
  void Fill() {
    Init_Gk4_Column_Flange_Bending(&r);
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.t_wc = 9.5;
    r.s = 27;
    r.Column_Flange.t = 16.5;
    r.Column_Flange.b = 300;
    r.Column_Flange.l = 1000;
    r.d_c = 243;
    Set_Bolt(&r.Bolt, 6);
    r.Connection_Kind = GK4_END_PLATE;
    r.Row_Count = r.Tension_Row_Count = 2;
    r.Row_Bolts[0] = r.Row_Bolts[1] = 2;
    r.Bolts_Per_Row = 2;
    r.p[0] = 90;
    r.e = 60;
    r.b_ep = 300;
    r.t_ep = 20;
    r.Row_Option = 0; // forces at the bolt axis: the textbook formulas
    r.Group_Mode = 1;
  }
  int Run(FILE *document, int detail) {
    EXPECT_EQ(Prepare_Gk4_Column_Flange_Bending(&r, document, 0, nullptr), 0);
    return Compute_Gk4_Column_Flange_Bending(&r, document, detail);
  }
  Gk4_Column_Flange_Bending_Record r;
};

TEST_F(Gk4ColumnFlangeTest, InitDefaults) {
  Init_Gk4_Column_Flange_Bending(&r);
  EXPECT_EQ(r.genormt, 1);
  EXPECT_EQ(r.Row_Option, 1);
  EXPECT_EQ(r.Four_Bolt_Type, 2);
  EXPECT_EQ(r.Weld_Method, 1);
  EXPECT_EQ(r.Stiffener_Welds_Counted, 1);
  EXPECT_EQ(r.Group_First_Row[0], -1);
  EXPECT_EQ(r.Group_Last_Row[19], -1);
  EXPECT_EQ(r.Connection_Kind, 0);
  EXPECT_EQ(Prepare_Gk4_Column_Flange_Bending(nullptr, stream, 0, nullptr), 0);
}

// m = 0.5·(300 - 9.5) - 0.8·27 - 60 = 63.65, n = 60, ΣF_t,Rd = 2·176.26 kN
// (A_s = 244.8 mm²).
// Single row: l_eff = min(2πm, 4m + 1.25e) = 329.6 mm, M_pl = l·t²·f_y/4
// = 5.272 kNm; mode 1 4M/m = 331.3 kN, mode 2 (2M + n·ΣF_t)/(m + n)
// = 256.3 kN. Group of both rows: Σl_eff,nc = 2·(2m + 0.625e + 0.5p) =
// 419.6 mm < Σl_eff,cp = 2·(πm + p) = 579.9 mm; mode 1 421.8 kN, mode 2
// 450.7 kN: the group takes 421.8 kN, the second row keeps 165.4 kN.
TEST_F(Gk4ColumnFlangeTest, RowsAndGroupOfAnEndPlateByHand) {
  ASSERT_EQ(Run(stream, 2), 0) << Text();
  EXPECT_NEAR(r.m_Row[0], 63.65, 1e-9);
  EXPECT_NEAR(r.l_eff_Row[0], 329.6, 0.05);
  EXPECT_NEAR(r.l_eff_1_Row[1], 329.6, 0.05);
  EXPECT_NEAR(r.F_t_fc_Rd_Group[0] / KN, 421.8, 0.1);
  EXPECT_NEAR(r.l_eff_Group[0], 419.6, 0.05);
  EXPECT_EQ(r.Group_First_Row[0], 0);
  EXPECT_EQ(r.Group_Last_Row[0], 1);
  EXPECT_EQ(r.Group_First_Row[1], -1);
  EXPECT_NEAR(r.F_t_fc_Rd_Row[0] / KN, 256.3, 0.1);
  EXPECT_NEAR(r.F_t_fc_Rd_Row[1] / KN, 421.8 - 256.3, 0.1);
  EXPECT_EQ(r.l_eff_1_Row[2], 0.0); // never computed
}

TEST_F(Gk4ColumnFlangeTest, GroupModeZeroKeepsTheRowsAndNamesTheGoverningGroup) {
  r.Group_Mode = 0;
  ASSERT_EQ(Run(stream, 1), 0);
  EXPECT_NEAR(r.F_t_fc_Rd_Row[1] / KN, 256.3, 0.1);
  EXPECT_NEAR(r.F_t_fc_Rd_Group_Gov / KN, 421.8, 0.1);
  EXPECT_EQ(r.Governing_Group_Rows, 2);
}

// Spacings 80/80/130: the group of all four rows closes and yields nothing;
// with every run examined the runs over the 130 mm spacing close too.
TEST_F(Gk4ColumnFlangeTest, GroupClosesAtTheWideSpacing) {
  r.Row_Count = r.Tension_Row_Count = 4;
  for (int i = 0; i < 4; ++i) r.Row_Bolts[i] = 2;
  r.p[0] = r.p[1] = 80;
  r.p[2] = 130;
  ASSERT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(Has("Gruppe geschlossen")) << Text();
  EXPECT_EQ(r.F_t_fc_Rd_Group[0], 0.0);
  EXPECT_EQ(r.F_t_fc_Rd_Row[3], r.F_t_fc_Rd_Row[2]);

  r.Bolt_Groups = 1;
  ASSERT_EQ(Run(nullptr, 0), 0);
  // Runs from row 1: 1-2, 1-3, 1-4; from row 2: 2-3, 2-4; then 3-4.
  const double *F = r.F_t_fc_Rd_Group;
  EXPECT_GT(F[0], 0.0);
  EXPECT_GT(F[1], 0.0);
  EXPECT_EQ(F[2], 0.0);
  EXPECT_GT(F[3], 0.0);
  EXPECT_EQ(F[4], 0.0);
  EXPECT_GT(F[5], 0.0);
  EXPECT_EQ(r.Group_First_Row[5], 2);
  EXPECT_EQ(r.Group_Last_Row[5], 3);
}

TEST_F(Gk4ColumnFlangeTest, RowWithThreeBoltsIsIgnored) {
  r.Row_Count = r.Tension_Row_Count = 3;
  r.p[1] = 90;
  r.Bolts_Per_Row = 4;
  r.w_2 = 40;
  r.Four_Bolt_Type = 2;
  r.Row_Bolts[0] = r.Row_Bolts[2] = 4;
  r.Row_Bolts[1] = 3;
  Run(stream, 1);
  EXPECT_TRUE(Has("3 Schrauben je Reihe: Schraubenreihe 2 wird ignoriert")) << Text();
  EXPECT_EQ(r.F_t_fc_Rd_Row[1], 0.0);
  EXPECT_GT(r.F_t_fc_Rd_Row[0], 0.0);
  EXPECT_GT(r.F_t_fc_Rd_Row[2], 0.0);
}

TEST_F(Gk4ColumnFlangeTest, FourBoltsWithoutTextbookMethodUseTwoBoltsAndNoGroups) {
  r.Bolts_Per_Row = 4;
  r.w_2 = 40;
  r.Row_Bolts[0] = r.Row_Bolts[1] = 4;
  r.Four_Bolt_Type = 0;
  r.Bolt_Groups = 1;
  Run(stream, 1);
  EXPECT_TRUE(
      Has("Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht."));
  EXPECT_TRUE(Has("Es werden nur die beiden Innenschrauben berücksichtigt.")) << Text();
  EXPECT_EQ(r.Bolt_Groups, 0);
  EXPECT_EQ(r.Group_First_Row[0], -1);
  EXPECT_EQ(r.F_t_fc_Rd_Group[0], 0.0);
  // The inner pair sits at e + w_2 = 100 from the edge: m = 145.25 - 21.6 - 100.
  EXPECT_NEAR(r.m_Row[0], 23.65, 1e-9);
}

TEST_F(Gk4ColumnFlangeTest, RowThreeTimesMAwayFromAStiffenerGetsNoM2) {
  // Stiffeners 10 mm thick without counted welds at 30 and 560 mm below
  // the first row at 100 mm from the column end: row 2 at 190 lies
  // 560 + 100 - 190 - 5 = 465 > 2·m from the lower stiffener.
  r.e_1c = 100;
  r.Stiffeners_Present = 1;
  r.Stiffener_Count = 2;
  r.Stiffener_Plate.t = 10;
  r.Stiffener_Plate.b = 140;
  r.Stiffener_Plate.l = 200;
  r.Stiffener_Welds_Counted = 0;
  r.Stiffener_Offset = -50;
  r.p_st[0] = 560;
  Run(stream, 2);
  EXPECT_TRUE(Has("m╬\\2╬r = 0")) << Text();
  EXPECT_EQ(r.m_2_Row[1], 0.0);
}

// Two stiffeners 10 mm thick without counted welds (zone half-width 5 mm),
// the first one `offset` below the first row, the second `spacing` below it.
void Stiffen(Gk4_Column_Flange_Bending_Record *r, double offset, double spacing) {
  r->Stiffeners_Present = 1;
  r->Stiffener_Count = 2;
  r->Stiffener_Plate.t = 10;
  r->Stiffener_Plate.b = 140;
  r->Stiffener_Plate.l = 200;
  r->Stiffener_Welds_Counted = 0;
  r->Stiffener_Offset = offset;
  r->p_st[0] = spacing;
}

// Two rows between two stiffeners, each 35 mm from its stiffener (a frame
// corner with stiffeners at both beam flanges, the first one between the
// column end and the first row). Newer rules: α = 4 + 1.67·(60/63.65)·
// (63.65/35)^(2/3) = 6.3454, αm = 403.88 mm. Both rows of the group are rows
// next to a stiffener: Σl_eff,nc = 2·(0.5p + αm - (2m + 0.625e)) = 568.2 mm
// < Σl_eff,cp = 2·(πm + p) = 579.9 mm; M_pl = 0.25·568.2·16.5²·235 =
// 9.088 kNm, mode 1 4M/m = 571.1 kN, mode 2 (2M + 60·4·176.26 kN)/123.65 =
// 489.1 kN.
TEST_F(Gk4ColumnFlangeTest, GroupBetweenTwoStiffenersByHand) {
  Set_EC3_NAD_Version(1);
  r.e_1c = 100;
  Stiffen(&r, -40, 170);
  ASSERT_EQ(Run(stream, 2), 0) << Text();
  EXPECT_NEAR(r.m_2_Row[0], 35.0, 1e-9);
  EXPECT_NEAR(r.m_2_Row[1], 35.0, 1e-9);
  EXPECT_EQ(r.Group_First_Row[0], 0);
  EXPECT_EQ(r.Group_Last_Row[0], 1);
  EXPECT_NEAR(r.l_eff_Group[0], 568.2, 0.05);
  EXPECT_NEAR(r.F_t_fc_Rd_Group[0] / KN, 489.1, 0.1);
  EXPECT_FALSE(Has("nicht ermittelbar")) << Text();
}

// A row above the first stiffener (an end-plate extension) and two rows
// between the stiffeners, 35 mm from each: the rows on either side of a
// stiffener form no group, so the one group, with or without automatic
// groups, is that of rows 2 and 3 with the values of the case above.
TEST_F(Gk4ColumnFlangeTest, NoGroupAcrossAStiffener) {
  Set_EC3_NAD_Version(1);
  for (int groups : {0, 1}) {
    SCOPED_TRACE(groups);
    Fill();
    r.Row_Count = r.Tension_Row_Count = 3;
    r.Row_Bolts[2] = 2;
    r.p[1] = 90;
    r.Bolt_Groups = groups;
    Stiffen(&r, 50, 170);
    ASSERT_EQ(Run(nullptr, 0), 0);
    EXPECT_EQ(r.Rows_Above_Stiffener, 1);
    EXPECT_EQ(r.Group_First_Row[0], 1);
    EXPECT_EQ(r.Group_Last_Row[0], 2);
    EXPECT_EQ(r.Group_First_Row[1], -1);
    EXPECT_NEAR(r.l_eff_Group[0], 568.2, 0.05);
    EXPECT_NEAR(r.F_t_fc_Rd_Group[0] / KN, 489.1, 0.1);
  }
}

TEST_F(Gk4ColumnFlangeTest, PrepareFindings) {
  r.b_ep = 0;
  r.p[0] = 20;
  EXPECT_EQ(Prepare_Gk4_Column_Flange_Bending(&r, stream, 0, nullptr), 1);
  EXPECT_TRUE(Has("Abmessungen des Stirnblechs überrpüfen"));
  EXPECT_TRUE(Has("Abstand zwischen den Schraubenreihen p╬\\1-2╬r = 20.0 mm < d╬\\p╬r"));
  EXPECT_TRUE(Has("Blechbreite b╬\\ep╬r = 0.0 mm"));
  Restart();
  Fill();
  r.e_1c = 10;
  EXPECT_EQ(Prepare_Gk4_Column_Flange_Bending(&r, stream, 0, nullptr), 1);
  EXPECT_TRUE(Has("Die erste Schraubenreihe befindet sich nicht an der Stütze (e╬\\1╬r' = 10.0 mm "
                  "< d = 20.0 mm)"))
      << Text();
}

// The welded beam flange of an IPE 500 (16 x 200, S235) on the HE 340 A.
class Gk4WeldedTest : public Gk4ColumnFlangeTest {
protected:
  void SetUp() override {
    Gk4ColumnFlangeTest::SetUp();
    r.Connection_Kind = GK4_WELDED;
    r.Beam_Flange.t = 16;
    r.Beam_Flange.b = 200;
    r.Beam_Flange.l = 200;
  }
  double Beff(FILE *document, int detail) {
    Prepare_Gk4_Column_Flange_Bending(&r, nullptr, 0, nullptr);
    return Calc_Gk4_Welded_Flange_Beff(&r.Beam_Flange, 1, document, 300, 16.5, 9.5, 27, 235, r.a_f,
                                       0, 1.0, 1.25, detail);
  }
};

// k' = 16.5/16 > 1: b_eff = 9.5 + 2·27 + 7·16.5 = 179.0 mm ≥ (235/360)·200;
// F_t,fc,Rd = 179·16·235 = 673.04 kN.
TEST_F(Gk4WeldedTest, UnstiffenedFlangeByHand) {
  ASSERT_EQ(Run(stream, 2), 0) << Text();
  EXPECT_NEAR(r.b_eff_b_fc, 179.0, 1e-9);
  EXPECT_NEAR(r.F_t_fc_Rd / KN, 673.04, 0.01);
  EXPECT_FALSE(Has("Nachweis der Schweißnähte")); // a_f = 0
}

TEST_F(Gk4WeldedTest, EffectiveWidthEdges) {
  // k' = 16.5/13.75 = 1.2 is printed against 1.0 with ">", k = 1.00.
  r.Beam_Flange.t = 13.75;
  EXPECT_NEAR(Beff(stream, 2), 179.0, 1e-9);
  EXPECT_TRUE(Has("= 1.20 > 1.0  ê  k = 1.00")) << Text();
  // The requirement holds within 0.001 mm.
  r.Beam_Flange.t = 16;
  r.Beam_Flange.b = (179.0 + 0.0005) * 360 / 235;
  EXPECT_NEAR(Beff(nullptr, 0), 179.0, 1e-9);
  r.Beam_Flange.b = (179.0 + 0.002) * 360 / 235;
  Restart();
  EXPECT_EQ(Beff(stream, 0), 0.0);
  EXPECT_TRUE(Has("Verfahren nicht anwendbar"));
  // A full-throat weld is a butt weld.
  r.Beam_Flange.b = 200;
  r.a_f = 16;
  Restart();
  EXPECT_NEAR(Beff(stream, 2), 179.0, 1e-9);
  EXPECT_TRUE(Has("f╬\\sw,d╬r")) << Text();
}

// l_st = 30 with s = 20, c_st = 0: 30 ≤ 2·20 - 0.1, the stiffener does not
// count and its length is not checked; 45 mm is checked.
TEST_F(Gk4WeldedTest, ShortStiffenerIsIneffectiveWithoutLengthCheck) {
  r.s = 20;
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 10;
  r.Stiffener_Plate.b = 140;
  r.Stiffener_Plate.l = 30;
  r.a_st = 5;
  ASSERT_EQ(Run(stream, 2), 0) << Text();
  EXPECT_TRUE(Has("Länge der Stegsteifen l╬\\st╬r < 40.0 mm: Stegsteifen nicht wirksam !"));
  EXPECT_FALSE(Has("Länge der Steifen\n"));
  // Unstiffened: 9.5 + 40 + 115.5 = 165.0 mm.
  EXPECT_NEAR(r.b_eff_b_fc, 165.0, 1e-9);
  r.Stiffener_Plate.l = 45;
  Restart();
  Run(stream, 2);
  EXPECT_TRUE(Has("Länge der Steifen\n")) << Text();
}

// A 120 mm stiffener with c = 1.5·27 = 40.5 carries only
// 2·(120 - 40.5)·9.5·235/√3 = 204.94 kN of the flange's 1163.3 kN; the
// reduced force passes the rib check and is the result when the
// unstiffened method does not apply (b_p = 300: 179 < 195.8 mm).
TEST_F(Gk4WeldedTest, ShortStiffenerKeepsItsReducedForce) {
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 10;
  r.Stiffener_Plate.b = 140;
  r.Stiffener_Plate.l = 120;
  r.a_st = 5;
  r.Beam_Flange.b = 300;
  ASSERT_EQ(Run(stream, 1), 0) << Text();
  EXPECT_NEAR(r.F_t_fc_Rd / KN, 204.94, 0.01);
  EXPECT_NEAR(r.b_eff_b_fc, 289.5, 1e-9);
  EXPECT_TRUE(Has("Kontrolle:"));
  // With the 200 mm beam flange the unstiffened 673.0 kN govern.
  r.Beam_Flange.b = 200;
  ASSERT_EQ(Run(nullptr, 0), 0);
  EXPECT_NEAR(r.F_t_fc_Rd / KN, 673.04, 0.01);
}

// Stiffeners over the web height: A_st = (2·145.25 + 9.5)·10 = 3000 mm²,
// F = 705.0 kN; fillet welds a = 3 carry 2·(360/√3)/(0.8·1.25)·3·300 =
// 374.1 kN, which governs without an unstiffened control.
TEST_F(Gk4WeldedTest, IntermediateStiffenersLimitedByTheirWelds) {
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 10;
  r.Stiffener_Plate.l = 0;
  r.a_st = 10;
  ASSERT_EQ(Run(stream, 1), 0) << Text();
  EXPECT_NEAR(r.F_t_fc_Rd / KN, 705.0, 0.05);
  EXPECT_NEAR(r.b_eff_b_fc, 300.0, 1e-9);
  r.a_st = 3;
  Restart();
  ASSERT_EQ(Run(stream, 1), 0) << Text();
  EXPECT_NEAR(r.F_t_fc_Rd / KN, 374.1, 0.1);
  EXPECT_FALSE(Has("nicht ausgesteiften"));
}

TEST_F(Gk4WeldedTest, TooNarrowEffectiveWidthAsksForStiffeners) {
  r.Beam_Flange.b = 300; // (235/360)·300 = 195.8 > 179
  EXPECT_EQ(Run(stream, 1), 1);
  EXPECT_TRUE(Has("Der Anschluss ist auszusteifen (Stegsteifen)")) << Text();
}

// Fillet welds a = 8 carry 2·207.8·8·179 = 595.2 kN < 673.0 kN: the method
// does not apply; a = 10 carries 744.0 kN.
TEST_F(Gk4WeldedTest, WeakFlangeWeldsMakeTheMethodInapplicable) {
  r.a_f = 8;
  EXPECT_EQ(Run(stream, 1), 1);
  EXPECT_TRUE(Has("Verfahren nicht anwendbar")) << Text();
  EXPECT_EQ(r.F_t_fc_Rd, 0.0);
  r.a_f = 10;
  EXPECT_EQ(Run(nullptr, 0), 0);
  EXPECT_NEAR(r.F_t_fc_Rd / KN, 673.04, 0.01);
}

// Every level and the silent run give the same results and status.
TEST_F(Gk4ColumnFlangeTest, LevelsAndSilentRunAgree) {
  r.Row_Count = r.Tension_Row_Count = 3;
  r.Row_Bolts[2] = 2;
  r.p[1] = 100;
  r.Bolt_Groups = 1;
  ASSERT_EQ(Run(nullptr, 0), 0);
  const Gk4_Column_Flange_Bending_Record silent = r;
  for (int detail = 0; detail <= 2; ++detail) {
    Restart();
    ASSERT_EQ(Run(stream, detail), 0);
    for (int i = 0; i < GK4_MAX_ROWS; ++i) {
      EXPECT_EQ(r.F_t_fc_Rd_Row[i], silent.F_t_fc_Rd_Row[i]) << detail;
      EXPECT_EQ(r.l_eff_Row[i], silent.l_eff_Row[i]) << detail;
      EXPECT_EQ(r.F_t_fc_Rd_Group[i], silent.F_t_fc_Rd_Group[i]) << detail;
    }
  }
}

TEST_F(Gk4WeldedTest, LevelsAndSilentRunAgree) {
  r.a_f = 10;
  ASSERT_EQ(Run(nullptr, 0), 0);
  const double F = r.F_t_fc_Rd;
  for (int detail = 0; detail <= 2; ++detail) {
    Restart();
    ASSERT_EQ(Run(stream, detail), 0);
    EXPECT_EQ(r.F_t_fc_Rd, F);
  }
}

TEST_F(Gk4ColumnFlangeTest, GoldenListOfTheEndPlateRows) {
  ASSERT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk4_column_flange_rows.oli");
}

TEST_F(Gk4WeldedTest, GoldenListOfTheWeldedFlange) {
  r.a_f = 10;
  ASSERT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk4_column_flange_welded.oli");
}

} // namespace
