// The runner's set-up of the column flange in bending on the fixture
// joints: the end plate of IPE 400 on HE 300 B (t_w 11, t_f 19, b 300,
// r 27; end plate 220 x 20, e_2 50, rows M24 at e_o 45, p 100/90/190) and
// the welded IPE 500 on HE 300 B in S235. Row results are checked against
// a Gk 4 record filled by hand from these dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const int GK4_BIT = 1 << 3;

class Gk4RunnerTest : public JointTest {
protected:
  void Load(const char *fixture, int mirrored = 0) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(fixture));
    Set_EC3_NAD_Version(0);
    combination.reset(new Combination_Result{});
    Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), mirrored);
  }
  Joint_Geometry_Block &G() { return model->Geometry; }
  Connection_Side &S() { return G().Right_Side(); }
  Side_Result *R() { return &combination->Side[SIDE_RIGHT]; }
  Side_Component_Results &C() { return R()->Components; }

  int Run(FILE *document = nullptr, int detail = 0) {
    Component_Run run;
    Init_Component_Run(&run, 4, model, SIDE_RIGHT, combination.get(), document, detail, 0);
    return Run_Gk4_Column_Flange(&run);
  }

  // The end plate's Gk 4 record by hand: n rows of two M24 from the first
  // row of the fixture, the first tension rows forming groups.
  void Hand_Record(Gk4_Column_Flange_Bending_Record *r, int rows, int tension) {
    Init_Gk4_Column_Flange_Bending(r);
    r->genormt = 0;
    r->gamma_M0 = model->Safety_Factors.gamma_M0;
    r->gamma_M2 = model->Safety_Factors.gamma_M2;
    r->gamma_M7 = model->Safety_Factors.gamma_M7;
    r->t_wc = 11;
    r->d_c = 208; // 300 - 2·19 - 2·27
    Copy_Steel_Material_Record(&G().Column.Profile.material, &r->Column_Flange.material);
    r->Column_Flange.t = 19;
    r->Column_Flange.b = 300;
    r->s = 27;
    r->Connection_Kind = GK4_END_PLATE;
    r->Row_Count = rows;
    r->Tension_Row_Count = tension;
    Copy_Bolt_Record(&S().Bolt, &r->Bolt);
    const double p[] = {100, 90, 190};
    for (int i = 0; i < rows - 1; i++) r->p[i] = p[i];
    r->e = 90; // (300 - 220)/2 + 50
    r->b_ep = 220;
    r->t_ep = 20;
    r->e_fb = 51.75; // 90 - 45 + 13.5/2
    r->Row_Option = 1;
    r->Bolt_Groups = G().Auto_Bolt_Groups;
    r->Group_Mode = G().Group_Reference;
    r->Bolts_Per_Row = 2;
    for (int i = 0; i < rows; i++) r->Row_Bolts[i] = 2;
    r->Stiffener_Welds_Counted = 1;
  }
  void Expect_Rows_As(const Gk4_Column_Flange_Bending_Record &r, int rows) {
    for (int i = 0; i < rows; i++) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(C().F_t_fc_Rd_Row[i], r.F_t_fc_Rd_Row[i], 0.01);
      EXPECT_NEAR(C().l_eff_Row[i], r.l_eff_Row[i], 1e-6);
      EXPECT_NEAR(C().l_eff_1_Row[i], r.l_eff_1_Row[i], 1e-6);
      EXPECT_NEAR(C().m_Row[i], r.m_Row[i], 1e-6);
      EXPECT_NEAR(C().m_2_Row[i], r.m_2_Row[i], 1e-6);
      EXPECT_EQ(C().Row_Bolts_Gk4[i], 2);
      EXPECT_NEAR(C().l_eff_Group[i], r.l_eff_Group[i], 1e-6);
      EXPECT_NEAR(C().F_t_fc_Rd_Group[i], r.F_t_fc_Rd_Group[i], 0.01);
      EXPECT_EQ(C().Column_Group_First[i], r.Group_First_Row[i]);
      EXPECT_EQ(C().Column_Group_Last[i], r.Group_Last_Row[i]);
    }
  }
  void Stiffen_Column(double width) {
    Column_Part &c = G().Column;
    c.Transverse_Stiffeners = 1;
    c.Transverse_Stiffener.t = 15;
    c.Transverse_Stiffener.b = width;
    c.Stiffener_Weld_Flange = 5;
    c.Stiffener_Distance = 386.5;
    R()->Stiffener_At_Flange = 1;
  }

  std::unique_ptr<Combination_Result> combination;
};

TEST_F(Gk4RunnerTest, EndPlateRowsGroupsAndGoverningGroupAreCopied) {
  ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
  G().Rows_Individually = 0; // n = n_t = 4
  G().Group_Reference = 0;   // the governing group
  ASSERT_EQ(R()->n_t, 4);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(R()->Computed_Components & GK4_BIT);

  Gk4_Column_Flange_Bending_Record r;
  Hand_Record(&r, 4, 4);
  ASSERT_EQ(Prepare_Gk4_Column_Flange_Bending(&r, nullptr, 0, nullptr), 0);
  ASSERT_EQ(Compute_Gk4_Column_Flange_Bending(&r, nullptr, 0), 0);
  Expect_Rows_As(r, 4);
  // m = (300 - 11)/2 - 90 - 0.8·27 = 32.9 mm; a row of a continuous column
  // alone has the circular pattern 2·π·m in mode 1.
  EXPECT_NEAR(C().m_Row[1], 32.9, 1e-9);
  EXPECT_NEAR(C().l_eff_1_Row[1], 2 * M_PI * 32.9, 0.01);
  ASSERT_GT(r.F_t_fc_Rd_Group_Gov, 0.1);
  EXPECT_NEAR(C().F_t_fc_Rd, r.F_t_fc_Rd_Group_Gov, 0.01);
  EXPECT_NEAR(C().b_eff_Gk4, r.l_eff_Group_Gov, 1e-6);
  for (int i = 0; i < RESULT_ROWS; i++)
    EXPECT_EQ(C().Column_Group_Rows[i], i < r.Governing_Group_Rows ? 1 : 0) << i;
}

TEST_F(Gk4RunnerTest, StiffenerNarrowerThanTheBoltPositionIsNotEffective) {
  // e = 90 mm: a stiffener is reached from (300 - 11)/2 - 90 = 54.5 mm on.
  struct Case {
    double width;
    bool effective;
  } cases[] = {{50, false}, {60, true}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.width);
    ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
    // One tension row, 51.75 mm above the stiffener at the flange.
    G().Rows_Individually = 0;
    R()->n_t = 1;
    EXPECT_EQ(Run(), 0);
    const Side_Component_Results unstiffened = C();
    Load("endplate_153_01.INP");
    G().Rows_Individually = 0;
    R()->n_t = 1;
    Stiffen_Column(k.width);
    Restart();
    EXPECT_EQ(Run(stream, 1), 0);
    EXPECT_EQ(Has("Schrauben nicht im Bereich der Stegsteifen  ê  Stegsteifen nicht wirksam !"),
              !k.effective);
    const bool same = memcmp(&unstiffened, &C(), sizeof unstiffened) == 0;
    EXPECT_EQ(same, !k.effective);
  }
}

TEST_F(Gk4RunnerTest, MixedFourBoltRowsSwitchGroupsOff) {
  struct Case {
    int first_row_bolts;
    bool groups;
  } cases[] = {{2, true}, {4, false}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.first_row_bolts);
    ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
    G().Rows_Individually = 0;
    G().Group_Reference = 0;
    G().Four_Bolt_Method = FOUR_BOLT_HANDBOOK;
    // Outer bolts 50 mm and inner bolts 95 mm from the flange edge.
    S().End_Plate.b = 260;
    S().Edge_E2 = 30;
    S().Bolts_Per_Row = 4;
    S().Bolt_Spacing_W2 = 45;
    R()->Tension_Bolts_Row[0] = k.first_row_bolts;
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(R()->Computed_Components & GK4_BIT);
    EXPECT_GT(C().F_t_fc_Rd_Row[1], 0.1);
    EXPECT_EQ(C().F_t_fc_Rd_Group[0] > 0.1, k.groups);
    EXPECT_EQ(C().Column_Group_First[0], k.groups ? 0 : -1);
    EXPECT_EQ(C().F_t_fc_Rd > 0.1, k.groups);
  }
}

TEST_F(Gk4RunnerTest, LowerOverhangRowComesFromItsOwnRun) {
  // Mirrored, the 90 mm overhang lies below: its row (e_u 45) is row 4.
  ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP", 1));
  G().Rows_Individually = 1;
  ASSERT_EQ(R()->n_r, 4);
  ASSERT_GT(R()->h_pu, R()->e_u);
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(Has("Schraubenreihe im unteren Stirnblechüberstand:"));

  // The row alone: the T-stub of one row of two M24 without a column end.
  Gk4_Column_Flange_Bending_Record r;
  Hand_Record(&r, 1, 1);
  r.e_fb = 20 - 85 + 6.75; // h_po - e_o + t_fo/2 of the mirrored plate
  ASSERT_EQ(Prepare_Gk4_Column_Flange_Bending(&r, nullptr, 0, nullptr), 0);
  ASSERT_EQ(Compute_Gk4_Column_Flange_Bending(&r, nullptr, 0), 0);
  ASSERT_GT(r.F_t_fc_Rd_Row[0], 0.1);
  EXPECT_NEAR(C().F_t_fc_Rd_Row[3], r.F_t_fc_Rd_Row[0], 0.01);
  EXPECT_NEAR(C().l_eff_Row[3], r.l_eff_Row[0], 1e-6);
  EXPECT_NEAR(C().l_eff_1_Row[3], 2 * M_PI * 32.9, 0.01);
  EXPECT_NEAR(C().m_Row[3], 32.9, 1e-9);
  EXPECT_EQ(C().Row_Bolts_Gk4[3], 2);
  // The main run had the three other rows: no group reaches row 4.
  EXPECT_GT(C().F_t_fc_Rd_Row[2], 0.1);
  for (int g = 0; g < RESULT_ROWS; g++) EXPECT_LE(C().Column_Group_Last[g], 2) << g;
}

TEST_F(Gk4RunnerTest, WeldedFlangeResistanceAndWidth) {
  ASSERT_NO_FATAL_FAILURE(Load("welded_153_01.INP"));
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(R()->Computed_Components & GK4_BIT);
  // b_eff = t_wc + 2·s + 7·k·t_fc = 11 + 54 + 7·1·19 = 198 mm (k' = 19/16 >
  // 1); F = 198 · 16 · 235 / 1.0 (IPE 500 flange 200 x 16, S235).
  ASSERT_DOUBLE_EQ(model->Safety_Factors.gamma_M0, 1.0);
  EXPECT_NEAR(C().b_eff_Gk4, 198.0, 1e-9);
  EXPECT_NEAR(C().F_t_fc_Rd, 198.0 * 16 * 235, 0.1);
  // The weld check of the directional method in the list: F_Rd = √2·f_1w,d·a·b_eff.
  ASSERT_EQ(model->Weld_Method, WELD_METHOD_DIRECTIONAL);
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_TRUE(Has("Tragfähigkeit der Schweißnähte:  F╬\\Rd╬r = 2╬/1/2"));
}

TEST_F(Gk4RunnerTest, WeldedSideWithStiffenerAtTheTensionFlangeIsSkipped) {
  // Bit 1 marks a stiffener at the top flange, bit 2 at the bottom flange;
  // the tension flange is the bottom one in the mirrored model.
  struct Case {
    int marks, mirrored;
    bool skipped;
  } cases[] = {{STIFFENER_AT_TOP_FLANGE, 0, true},
               {STIFFENER_AT_BOTTOM_FLANGE, 1, true},
               {STIFFENER_AT_TOP_FLANGE, 1, false},
               {STIFFENER_AT_BOTTOM_FLANGE, 0, false}};
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.marks << " " << k.mirrored);
    ASSERT_NO_FATAL_FAILURE(Load("welded_153_01.INP", k.mirrored));
    G().Column.Transverse_Stiffeners = 1;
    G().Column.Transverse_Stiffener.t = 15;
    S().Stiffener_At_Flanges = k.marks;
    const Side_Result before = *R();
    Restart();
    EXPECT_EQ(Run(stream, 2), 0);
    EXPECT_EQ(Has("Stegsteifen vorhanden  ê  "), k.skipped);
    if (k.skipped)
      EXPECT_EQ(memcmp(&before, R(), sizeof before), 0);
    else
      EXPECT_TRUE(R()->Computed_Components & GK4_BIT);
  }
}

TEST_F(Gk4RunnerTest, BoltCountOtherThanTwoOrFourIsADataError) {
  for (int bolts : {0, 1, 3, 5}) {
    SCOPED_TRACE(bolts);
    ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
    S().Bolts_Per_Row = bolts;
    const Side_Result before = *R();
    Restart();
    EXPECT_EQ(Run(stream, 1), 1);
    EXPECT_TRUE(Has("Fehler beim Datencheck (Anzahl Schrauben je Reihe)"));
    EXPECT_EQ(memcmp(&before, R(), sizeof before), 0);
  }
}

TEST_F(Gk4RunnerTest, EndPlateWithoutTensionRowsIsNotComputed) {
  ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
  G().Rows_Individually = 0;
  R()->n_t = 0;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(
      Has("keine Schrauben zur Zugkraftübertragung vorhanden: Berechnung nicht durchgeführt"));
  EXPECT_FALSE(R()->Computed_Components & GK4_BIT);
}

TEST_F(Gk4RunnerTest, SilentAndDocumentedRunsLeaveTheSameResults) {
  struct Case {
    const char *fixture;
    int mirrored;
    double stiffener_width; // < 0: no stiffener
  } cases[] = {{"endplate_153_01.INP", 0, -1},
               {"endplate_153_01.INP", 1, -1},
               {"endplate_153_01.INP", 0, 0},
               {"welded_153_01.INP", 0, -1}};
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.fixture << " " << k.mirrored << " " << k.stiffener_width);
    ASSERT_NO_FATAL_FAILURE(Load(k.fixture, k.mirrored));
    if (k.stiffener_width >= 0) Stiffen_Column(k.stiffener_width);
    const Side_Result start = *R();
    const int silent = Run();
    const Side_Result reference = *R();
    for (int detail = 0; detail <= 2; detail++) {
      *R() = start;
      Restart();
      EXPECT_EQ(Run(stream, detail), silent) << detail;
      EXPECT_EQ(memcmp(&reference, R(), sizeof reference), 0) << detail;
    }
  }
}

} // namespace
