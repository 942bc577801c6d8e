// The M-N-V interaction of an end-plate side: the row, flange and group
// resistances handed to the linear program, the load, the copy of the
// optimal forces, the governing-row repetition and the cases that do not
// apply or fail. Expected forces are worked out by hand from the statics of
// the rows: IPE 400 (h 400, z_s 200, t_f 13.5), so the lower flange centre
// lies 193.25 mm below the centroid and both flange centres 386.5 mm apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/resistance/mnv_interaction.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double KN = 0.1; // ±0.1 N on forces
const double MM = 1e-6;

int Bit(int component) {
  return 1 << (component - 1);
}

// Public: the case tables set the side through a pointer to the fixture.
class MnvInteractionTest : public JointTest {
public:
  void SetUp() override {
    JointTest::SetUp();
    saved_listed_ = Tension_Components_Listed;
    Tension_Components_Listed = 1;
    Read_Fixture("endplate_153_01.INP");
    result.reset(new Side_Result{});
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
    Geometry()->Auto_Bolt_Groups = 0;
    Geometry()->Group_Reference = 0;
    Geometry()->Limit_Bolt_Resistance = 0;
    Geometry()->Simplified_Shear = 0;
    Set_Two_Rows(200e3, 150e3);
  }
  void TearDown() override {
    Tension_Components_Listed = saved_listed_;
    JointTest::TearDown();
  }

  Joint_Geometry_Block *Geometry() { return &model->Geometry; }
  Side_Component_Results &C() { return result->Components; }

  // Two tension rows of the end plate (Gk 5) at 420 and 320 mm above the
  // lower flange centre, 1000 kN at each flange (Gk 7), M_d = 100 kNm.
  void Set_Two_Rows(double F_1, double F_2) {
    Clear_Side_Component_Results(&result->Components);
    result->Computed_Components = Bit(5) | Bit(7);
    result->n_t = result->n_r = 2;
    result->n_v = 0;
    result->h_r[0] = 420.0;
    result->h_r[1] = 320.0;
    C().F_t_ep_Rd_Row[0] = F_1;
    C().F_t_ep_Rd_Row[1] = F_2;
    C().F_c_fb_Rd_Lower = C().F_c_fb_Rd_Upper = 1000e3;
    result->N_d = result->V_d = 0.0;
    result->M_d = 100e6;
  }
  // Gk 10 with 180 kN for a row of two bolts: L = 0.95 * 180 = 171 kN.
  void Set_Bolt_Limit() {
    result->Computed_Components |= Bit(10);
    C().F_t_Rd_Bolt_Row = 180e3;
  }
  int Run() { return Calc_MNV_Interaction(Geometry(), SIDE_RIGHT, result.get()); }

  std::unique_ptr<Side_Result> result;

private:
  int saved_listed_ = 1;
};

TEST_F(MnvInteractionTest, TwoRowsUnderPureMomentReachTheirResistances) {
  ASSERT_EQ(Run(), 0);
  // M = 200 * 0.42 + 150 * 0.32 = 132 kNm about the lower flange, N = 0.
  EXPECT_NEAR(result->U_MNV, 100.0 / 132.0, 1e-6);
  EXPECT_NEAR(result->F_tr_Rd[0], 200e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[1], 150e3, KN);
  EXPECT_NEAR(result->F_tr_Rd_Tension[0], 200e3, KN);
  EXPECT_NEAR(result->F_tr_Rd_Tension[1], 150e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[2], 0.0, KN);
  EXPECT_NEAR(result->F_c_Rd_Lower, 350e3, KN);
  EXPECT_NEAR(result->F_c_Rd_Upper, 0.0, KN);
  EXPECT_NEAR(result->V_j_Rd, 0.0, KN);
  EXPECT_NEAR(result->F_t_Res, 350e3, KN);
  EXPECT_NEAR(result->h_t_Res, (200.0 * 420 + 150.0 * 320) / 350, MM);
  EXPECT_NEAR(result->F_c_Res, 350e3, KN);
  EXPECT_NEAR(result->h_c_Res, 0.0, MM);
}

TEST_F(MnvInteractionTest, NormalForceEntersWithTensionPositive) {
  // N_d = -100 kN (tension) with M_d = 100 kNm: N = M = 100 λ. With both
  // rows at their resistance, C_l = 350 - 100 λ and the moment about the
  // centroid 132 - 100 λ z_c = 100 λ, so λ = 1.32 / (1 + 0.19325).
  result->N_d = -100e3;
  ASSERT_EQ(Run(), 0);
  const double z_c = 0.19325;
  const double lambda = 1.32 / (1 + z_c);
  EXPECT_NEAR(result->U_MNV, 1.0 / lambda, 1e-6);
  EXPECT_NEAR(result->F_tr_Rd[0], 200e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[1], 150e3, KN);
  EXPECT_NEAR(result->F_c_Rd_Lower, 350e3 - 100e3 * lambda, KN);
}

// Rows whose components give nothing valid count with 0; only the computed
// components enter; the bolt limit caps every row with the option.
TEST_F(MnvInteractionTest, RowResistances) {
  struct Case {
    const char *name;
    void (*set)(MnvInteractionTest *t);
    double F_1, F_2;
  };
  const Case cases[] = {
      {"row 1 zero in Gk 5, above 1e10 in Gk 8",
       [](MnvInteractionTest *t) {
         t->C().F_t_ep_Rd_Row[0] = 0.0;
         t->C().F_t_wb_Rd_Row[0] = 2e10;
         t->result->Computed_Components |= Bit(8);
       },
       0.0, 150e3},
      {"Gk 8 lower than Gk 5 in row 2",
       [](MnvInteractionTest *t) {
         t->C().F_t_wb_Rd_Row[1] = 120e3;
         t->result->Computed_Components |= Bit(8);
       },
       200e3, 120e3},
      {"Gk 3 value ignored when not computed",
       [](MnvInteractionTest *t) { t->C().F_t_wc_Rd_Row[0] = 50e3; }, 200e3, 150e3},
      {"Gk 3 and Gk 4 computed",
       [](MnvInteractionTest *t) {
         t->C().F_t_wc_Rd_Row[0] = 190e3;
         t->C().F_t_fc_Rd_Row[1] = 140e3;
         t->C().F_t_fc_Rd_Row[0] = 0.0005; // below 0.001: absent
         t->result->Computed_Components |= Bit(3) | Bit(4);
       },
       190e3, 140e3},
      {"bolt limit 0.95 * 180 kN",
       [](MnvInteractionTest *t) {
         t->Set_Bolt_Limit();
         t->Geometry()->Limit_Bolt_Resistance = 1;
       },
       171e3, 150e3},
      {"bolt limit with one bolt in row 2",
       [](MnvInteractionTest *t) {
         t->Set_Bolt_Limit();
         t->Geometry()->Limit_Bolt_Resistance = 1;
         t->result->Tension_Bolts_Row[1] = 1;
       },
       171e3, 85.5e3},
      {"no bolt limit without bolts per row",
       [](MnvInteractionTest *t) {
         t->Set_Bolt_Limit();
         t->Geometry()->Limit_Bolt_Resistance = 1;
         t->Geometry()->Side[SIDE_RIGHT].Bolts_Per_Row = 0;
       },
       200e3, 150e3},
      {"rows from n_r on carry nothing", [](MnvInteractionTest *t) { t->result->n_r = 1; }, 200e3,
       0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Set_Two_Rows(200e3, 150e3);
    Geometry()->Limit_Bolt_Resistance = 0;
    Geometry()->Side[SIDE_RIGHT].Bolts_Per_Row = 2;
    result->Tension_Bolts_Row[1] = 2;
    c.set(this);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(result->F_tr_Rd[0], c.F_1, KN);
    EXPECT_NEAR(result->F_tr_Rd[1], c.F_2, KN);
    EXPECT_NEAR(result->U_MNV, 100e3 / (c.F_1 * 0.42 + c.F_2 * 0.32), 1e-6);
    EXPECT_NEAR(result->F_c_Rd_Lower, c.F_1 + c.F_2, KN);
  }
}

// The smallest valid compression value at the lower flange: V_wp/β, Gk 2,
// Gk 7, Gk 20, Gk 15. Rows take what the flange can balance, row 1 first.
TEST_F(MnvInteractionTest, LowerFlangeCompressionLimitsTheRows) {
  struct Case {
    const char *name;
    void (*set)(MnvInteractionTest *t);
    double C_l;
  };
  const Case cases[] = {
      {"web panel 500 kN / beta 2",
       [](MnvInteractionTest *t) {
         t->C().V_wp_Rd = 500e3;
         t->result->beta_j = 2.0;
         t->result->Computed_Components |= Bit(1);
       },
       250e3},
      {"web panel with beta 0 ignored",
       [](MnvInteractionTest *t) {
         t->C().V_wp_Rd = 100e3;
         t->result->beta_j = 0.0;
         t->result->Computed_Components |= Bit(1);
       },
       350e3},
      {"column web in compression",
       [](MnvInteractionTest *t) {
         t->C().F_c_wc_Rd_Lower = 300e3;
         t->result->Computed_Components |= Bit(2);
       },
       300e3},
      {"haunch lower value, upper value not",
       [](MnvInteractionTest *t) {
         t->C().F_c_v_Rd_Lower = 260e3;
         t->C().F_c_v_Rd_Upper = 10e3;
         t->result->Computed_Components |= Bit(20);
       },
       260e3},
      {"separating layer",
       [](MnvInteractionTest *t) {
         t->C().F_c_e_Rd = 220e3;
         t->result->Computed_Components |= Bit(15);
       },
       220e3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Set_Two_Rows(200e3, 150e3);
    c.set(this);
    ASSERT_EQ(Run(), 0);
    const double F_2 = std::fmin(150e3, c.C_l - 200e3);
    EXPECT_NEAR(result->F_c_Rd_Lower, c.C_l, KN);
    EXPECT_NEAR(result->F_tr_Rd[0], 200e3, KN);
    EXPECT_NEAR(result->F_tr_Rd[1], F_2, KN);
    EXPECT_NEAR(result->U_MNV, 100e3 / (200e3 * 0.42 + F_2 * 0.32), 1e-6);
  }
}

// Column-side and end-plate groups over rows 1-2 cap the sum of the rows;
// automatic groups with method 1 give none.
TEST_F(MnvInteractionTest, BoltGroupsLimitTheRowSum) {
  struct Case {
    const char *name;
    void (*set)(MnvInteractionTest *t);
    double sum; // rows 1 + 2 (row 1 stays at 200 kN)
  };
  const Case cases[] = {
      {"end-plate group of marked rows",
       [](MnvInteractionTest *t) {
         t->C().End_Plate_Group_Rows[0] = t->C().End_Plate_Group_Rows[1] = 1;
         t->C().F_t_ep_Rd = 300e3;
       },
       300e3},
      {"automatic groups with method 1: none",
       [](MnvInteractionTest *t) {
         t->C().End_Plate_Group_Rows[0] = t->C().End_Plate_Group_Rows[1] = 1;
         t->C().F_t_ep_Rd = 300e3;
         t->Geometry()->Auto_Bolt_Groups = 1;
         t->Geometry()->Group_Reference = 1;
       },
       350e3},
      {"marked rows, beam web lower than end plate",
       [](MnvInteractionTest *t) {
         t->C().End_Plate_Group_Rows[0] = t->C().End_Plate_Group_Rows[1] = 1;
         t->C().F_t_ep_Rd = 300e3;
         t->C().F_t_wb_Rd = 290e3;
         t->result->Computed_Components |= Bit(8);
       },
       290e3},
      {"explicit end-plate group, beam web lower",
       [](MnvInteractionTest *t) {
         t->Geometry()->Auto_Bolt_Groups = 1;
         t->Geometry()->Group_Reference = 2;
         t->C().F_t_ep_Rd_Group[0] = 320e3;
         t->C().F_t_wb_Rd_Group[0] = 280e3;
         t->C().End_Plate_Group_First[0] = 0;
         t->C().End_Plate_Group_Last[0] = 1;
         t->C().F_t_ep_Rd_Group[1] = 0.0; // no group at row 2
       },
       280e3},
      {"column group of marked rows below the end-plate group",
       [](MnvInteractionTest *t) {
         t->C().End_Plate_Group_Rows[0] = t->C().End_Plate_Group_Rows[1] = 1;
         t->C().F_t_ep_Rd = 300e3;
         t->C().Column_Group_Rows[0] = t->C().Column_Group_Rows[1] = 1;
         t->C().F_t_fc_Rd = 250e3;
         t->C().F_t_wc_Rd = 260e3;
         t->result->Computed_Components |= Bit(4);
       },
       250e3},
      {"column group without a Gk 4 value: none",
       [](MnvInteractionTest *t) {
         t->C().Column_Group_Rows[0] = t->C().Column_Group_Rows[1] = 1;
         t->C().F_t_wc_Rd = 260e3;
         t->result->Computed_Components |= Bit(3);
       },
       350e3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Geometry()->Auto_Bolt_Groups = 0;
    Geometry()->Group_Reference = 0;
    Set_Two_Rows(200e3, 150e3);
    c.set(this);
    ASSERT_EQ(Run(), 0);
    const double F_2 = c.sum - 200e3;
    EXPECT_NEAR(result->F_tr_Rd[0], 200e3, KN);
    EXPECT_NEAR(result->F_tr_Rd[1], F_2, KN);
    EXPECT_NEAR(result->U_MNV, 100e3 / (200e3 * 0.42 + F_2 * 0.32), 1e-6);
  }
}

// The lowest n_v rows carry shear: the row's bolts share of Gk 11, limited by
// bearing (Gk 12); V_d of either sign gives the same positive forces.
TEST_F(MnvInteractionTest, ShearOfEitherSignUsesTheLowestRows) {
  for (double V_d : {100e3, -100e3}) {
    SCOPED_TRACE(V_d);
    Set_Two_Rows(200e3, 150e3);
    result->M_d = 0.0;
    result->V_d = V_d;
    result->n_v = 2; // rows 3 and 4 of the four
    result->Computed_Components |= Bit(11) | Bit(12);
    C().F_v_Rd_Bolt_Row = 200e3;
    result->Shear_Bolts_Row[2] = 2;
    result->Shear_Bolts_Row[3] = 1;
    C().F_b_Rd_Row[0] = C().F_b_Rd_Row[1] = 500e3; // rows above n_v carry none
    C().F_b_Rd_Row[2] = 150e3;
    C().F_b_Rd_Row[3] = 300e3;
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(result->F_vr_Rd[0], 0.0, KN);
    EXPECT_NEAR(result->F_vr_Rd[1], 0.0, KN);
    EXPECT_NEAR(result->F_vr_Rd[2], 150e3, KN);
    EXPECT_NEAR(result->F_vr_Rd[3], 100e3, KN);
    EXPECT_NEAR(result->V_j_Rd, 250e3, KN);
    EXPECT_NEAR(result->U_MNV, 100.0 / 250.0, 1e-6);
  }
}

TEST_F(MnvInteractionTest, ShearVariants) {
  struct Case {
    const char *name;
    void (*set)(MnvInteractionTest *t);
    double V_3, V_4;
  };
  const Case cases[] = {
      {"simplified: every row the bolts of a row",
       [](MnvInteractionTest *t) { t->Geometry()->Simplified_Shear = 1; }, 200e3, 200e3},
      {"bearing alone without Gk 11",
       [](MnvInteractionTest *t) {
         t->result->Computed_Components = Bit(5) | Bit(7) | Bit(12);
         t->C().F_b_Rd_Row[2] = 150e3;
         t->C().F_b_Rd_Row[3] = 2e10; // not below 1e10: 0
       },
       150e3, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Set_Two_Rows(200e3, 150e3);
    Geometry()->Simplified_Shear = 0;
    result->M_d = 0.0;
    result->V_d = 100e3;
    result->n_v = 2;
    result->Computed_Components |= Bit(11);
    C().F_v_Rd_Bolt_Row = 200e3;
    result->Shear_Bolts_Row[2] = result->Shear_Bolts_Row[3] = 1;
    c.set(this);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(result->F_vr_Rd[2], c.V_3, KN);
    EXPECT_NEAR(result->F_vr_Rd[3], c.V_4, KN);
    EXPECT_NEAR(result->V_j_Rd, c.V_3 + c.V_4, KN);
  }
}

TEST_F(MnvInteractionTest, NoBoltsPerRowGivesNoBoltShearAndNoDivision) {
  result->V_d = 10e3;
  result->n_v = 2;
  result->Computed_Components |= Bit(11) | Bit(10);
  C().F_v_Rd_Bolt_Row = 200e3;
  C().F_t_Rd_Bolt_Row = 180e3;
  result->Shear_Bolts_Row[2] = result->Shear_Bolts_Row[3] = 2;
  Geometry()->Side[SIDE_RIGHT].Bolts_Per_Row = 0;
  ASSERT_EQ(Run(), 0);
  // No shear capacity: the shear does not enter; no bolt limit, no repetition.
  EXPECT_NEAR(result->F_vr_Rd[2], 0.0, KN);
  EXPECT_NEAR(result->F_vr_Rd[3], 0.0, KN);
  EXPECT_NEAR(result->F_tr_Rd[0], 200e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[1], 150e3, KN);
  EXPECT_TRUE(std::isfinite(result->U_MNV));
}

// 2005 rules, Gk 10 and no bolt-limit option: a row above its limit of
// 171 kN limits the rows below it to F_x * h_r / h_x about the lower flange.
TEST_F(MnvInteractionTest, GoverningRowLimitsTheRowsBelowIt) {
  Set_Bolt_Limit();
  C().F_t_ep_Rd_Row[1] = 190e3;
  ASSERT_EQ(Run(), 0);
  const double F_2 = 200e3 * 320.0 / 420.0;
  EXPECT_NEAR(result->F_tr_Rd[0], 200e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[1], F_2, KN);
  EXPECT_NEAR(result->F_tr_Rd_Tension[0], 200e3, KN);
  EXPECT_NEAR(result->F_tr_Rd_Tension[1], 190e3, KN);
  EXPECT_NEAR(result->F_c_Rd_Lower, 200e3 + F_2, KN);
  EXPECT_NEAR(result->U_MNV, 100e3 / (200e3 * 0.42 + F_2 * 0.32), 1e-6);
  EXPECT_NEAR(result->h_t_Res, (200e3 * 420 + F_2 * 320) / (200e3 + F_2), MM);
}

TEST_F(MnvInteractionTest, OnlyRowsBeyondTheGoverningRowAreLimited) {
  // Rows 150, 200, 190 kN at 420, 320, 220 mm: row 1 within its limit, row 2
  // above it limits row 3 to 200 * 220 / 320 = 137.5 kN.
  Set_Bolt_Limit();
  result->n_t = result->n_r = 3;
  result->h_r[2] = 220.0;
  C().F_t_ep_Rd_Row[0] = 150e3;
  C().F_t_ep_Rd_Row[1] = 200e3;
  C().F_t_ep_Rd_Row[2] = 190e3;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(result->F_tr_Rd[0], 150e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[1], 200e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[2], 137.5e3, KN);
  EXPECT_NEAR(result->F_tr_Rd_Tension[2], 190e3, KN);
  EXPECT_NEAR(result->U_MNV, 100.0 / (150 * 0.42 + 200 * 0.32 + 137.5 * 0.22), 1e-6);
}

TEST_F(MnvInteractionTest, LaterGoverningRowKeepsTheEarlierLimitation) {
  // Rows 300, 250, 240 kN at 420, 320, 220 mm, limit 171 kN: row 1 governs
  // and limits row 2 to 300 * 320 / 420 = 228.57 and row 3 to 157.14 kN
  // (EN 1993-1-8 6.2.7.2(9)). Row 2 still exceeds its limit; its repetition
  // must not lift the rows back above the limitation of row 1.
  Set_Bolt_Limit();
  result->n_t = result->n_r = 3;
  result->h_r[2] = 220.0;
  C().F_t_ep_Rd_Row[0] = 300e3;
  C().F_t_ep_Rd_Row[1] = 250e3;
  C().F_t_ep_Rd_Row[2] = 240e3;
  C().F_c_fb_Rd_Lower = 2000e3;
  ASSERT_EQ(Run(), 0);
  const double F_2 = 300e3 * 320.0 / 420.0, F_3 = 300e3 * 220.0 / 420.0;
  EXPECT_NEAR(result->F_tr_Rd[0], 300e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[1], F_2, KN);
  EXPECT_NEAR(result->F_tr_Rd[2], F_3, KN);
  EXPECT_NEAR(result->F_tr_Rd_Tension[1], 250e3, KN);
  EXPECT_NEAR(result->U_MNV, 100e3 / (300e3 * 0.42 + F_2 * 0.32 + F_3 * 0.22), 1e-6);
}

TEST_F(MnvInteractionTest, BoltLimitOptionCapsWithoutRepetition) {
  Set_Bolt_Limit();
  Geometry()->Limit_Bolt_Resistance = 1;
  C().F_t_ep_Rd_Row[0] = 250e3;
  C().F_t_ep_Rd_Row[1] = 190e3;
  ASSERT_EQ(Run(), 0);
  // Both rows at 171 kN; a proportional limit would give 171 * 320 / 420.
  EXPECT_NEAR(result->F_tr_Rd[0], 171e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[1], 171e3, KN);
  EXPECT_NEAR(result->U_MNV, 100.0 / (171 * 0.42 + 171 * 0.32), 1e-6);
}

TEST_F(MnvInteractionTest, HighStrengthSteelIgnoresTheCapAndLimitsFromTheFirstRow) {
  // Newer rules, an S460 end plate: the bolt-limit option does not cap row 1
  // at 171 kN; it governs the repetition and row 2 gets 200 * 320 / 420.
  Set_EC3_NAD_Version(1);
  Geometry()->Side[SIDE_RIGHT].End_Plate.material.design_fy = 460.0;
  Geometry()->Limit_Bolt_Resistance = 1;
  Set_Bolt_Limit();
  C().F_t_ep_Rd_Row[1] = 190e3;
  ASSERT_EQ(Run(), 0);
  const double F_2 = 200e3 * 320.0 / 420.0;
  EXPECT_NEAR(result->F_tr_Rd_Tension[0], 200e3, KN);
  EXPECT_NEAR(result->F_tr_Rd_Tension[1], 190e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[0], 200e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[1], F_2, KN);
}

TEST_F(MnvInteractionTest, HighStrengthSteelFirstRowGovernsBelowItsLimit) {
  // Row 1 at 150 kN is below its limit of 171 kN and still governs: row 2
  // (190 kN) is limited to 150 * 320 / 420.
  Set_EC3_NAD_Version(1);
  Geometry()->Side[SIDE_RIGHT].End_Plate.material.design_fy = 460.0;
  Set_Bolt_Limit();
  C().F_t_ep_Rd_Row[0] = 150e3;
  C().F_t_ep_Rd_Row[1] = 190e3;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(result->F_tr_Rd[0], 150e3, KN);
  EXPECT_NEAR(result->F_tr_Rd[1], 150e3 * 320.0 / 420.0, KN);
}

TEST_F(MnvInteractionTest, NotApplicableLeavesTheSideUntouched) {
  struct Case {
    const char *name;
    void (*set)(MnvInteractionTest *t);
  };
  const Case cases[] = {
      {"welded",
       [](MnvInteractionTest *t) {
         t->Geometry()->Side[SIDE_RIGHT].Connection_Kind = CONNECTION_WELDED;
       }},
      {"flange angles",
       [](MnvInteractionTest *t) {
         t->Geometry()->Side[SIDE_RIGHT].Connection_Kind = CONNECTION_FLANGE_ANGLES;
       }},
      {"no design force",
       [](MnvInteractionTest *t) {
         t->result->N_d = 0.009;
         t->result->M_d = -0.009;
         t->result->V_d = -0.009;
       }},
      {"compression joint without tension components",
       [](MnvInteractionTest *t) {
         t->result->Flange_Load_Case = LOAD_CASE_COMPRESSION;
         t->result->N_d = 500e3;
         Tension_Components_Listed = 0;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Geometry()->Side[SIDE_RIGHT].Connection_Kind = CONNECTION_END_PLATE;
    Tension_Components_Listed = 1;
    Set_Two_Rows(200e3, 150e3);
    result->Flange_Load_Case = LOAD_CASE_BENDING;
    c.set(this);
    std::unique_ptr<Side_Result> before(new Side_Result(*result));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(std::memcmp(before.get(), result.get(), sizeof(Side_Result)), 0);
  }
}

TEST_F(MnvInteractionTest, CompressionJointWithTensionComponentsIsSolved) {
  result->Flange_Load_Case = LOAD_CASE_COMPRESSION;
  result->M_d = 0.0;
  result->N_d = 500e3;
  ASSERT_EQ(Run(), 0);
  // Both flanges at 1000 kN: N = 2000 kN.
  EXPECT_NEAR(result->U_MNV, 0.25, 1e-6);
  EXPECT_NEAR(result->F_c_Rd_Lower + result->F_c_Rd_Upper, 2000e3, KN);
}

TEST_F(MnvInteractionTest, NoPositiveLoadFactorFails) {
  struct Case {
    const char *name;
    void (*set)(MnvInteractionTest *t);
  };
  const Case cases[] = {
      // Rows but no flange to balance them: λ = 0.
      {"no compression", [](MnvInteractionTest *t) { t->result->Computed_Components = Bit(5); }},
      // Nothing at all carries the load.
      {"no item", [](MnvInteractionTest *t) { t->result->Computed_Components = 0; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Set_Two_Rows(200e3, 150e3);
    c.set(this);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(result->U_MNV, 0.0);
  }
}

} // namespace
