#include "stahl_ec3/anschluss/verification/side_model.h"

#include <gtest/gtest.h>

#include <cstring>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

class SideModel : public JointTest {
protected:
  void TearDown() override {
    Free_Combination_Results(model);
    JointTest::TearDown();
  }

  // One combination per moment (right beam, left beam) at the cut normal to
  // the connection plane, N of the right beam, and a fresh result array.
  void Set_Loads(std::initializer_list<double> M_right, std::initializer_list<double> M_left = {},
                 double N_right = 0) {
    const int n = static_cast<int>(M_right.size());
    Alloc_Load_Table(&model->Loads, n, LOAD_KIND_CUT_NORMAL);
    int i = 0;
    for (double M : M_right) {
      model->Loads.Cut_Normal[i].Values[LOAD_M_B1] = M;
      model->Loads.Cut_Normal[i++].Values[LOAD_N_B1] = N_right;
    }
    i = 0;
    for (double M : M_left) model->Loads.Cut_Normal[i++].Values[LOAD_M_B2] = M;
    Alloc_Combination_Results(model);
  }

  const Side_Result &R(int i, int side = SIDE_RIGHT) { return model->Results[i].Side[side]; }
  Connection_Side &Right() { return model->Geometry.Right_Side(); }
};

// The example end plate of three rows: s_1 = 50, spacings 80 and 90, e_3 = 45,
// h_bv = 400, p_o = 20, p_u = 30, t_fo,bv = 12, t_fu,bv = 14.
void Set_Three_Rows(Connection_Side *s) {
  s->Row_Count = 3;
  s->Edge_Eo = 50;
  s->Row_Spacing[0] = 80;
  s->Row_Spacing[1] = 90;
  s->Row_Spacing[2] = 0;
  s->Edge_Eu = 45;
  s->End_Plate_Overhang_Top = 20;
  s->End_Plate_Overhang_Bottom = 30;
  s->Connection_Section.h = 400;
  s->Connection_Section.t_fo = 12;
  s->Connection_Section.t_fu = 14;
  const int bolts[3] = {4, 2, 2}, kinds[3] = {ROW_KIND_OUTER, ROW_KIND_INNER, ROW_KIND_NONE};
  for (int k = 0; k < 3; k++) s->Row_Bolts[k] = bolts[k], s->Row_Kind[k] = kinds[k];
  s->Tension_Rows_Top = 2, s->Tension_Rows_Bottom = 1;
  s->Shear_Rows_Top = 1, s->Shear_Rows_Bottom = 3;
}

TEST_F(SideModel, CloneCopiesTheNamedFieldsAndGetsItsOwnResults) {
  Read_Fixture("endplate_153_01.INP");
  Joint_Model reference{};
  Init_Joint_Model(&reference);
  model->Rule_Edition =
      reference.Rule_Edition == RULE_EDITION_2005 ? RULE_EDITION_NEWER : RULE_EDITION_2005;
  model->Show_Graphics = reference.Show_Graphics ? 0 : 1;
  model->Further_Settings = 1;
  model->Safety_Factors.gamma_M2 = 1.37;
  model->Uniform_Steel_Grade = 1;
  model->Material.fy1 = 321;
  model->Uniform_Bolts = 1;
  model->Bolt.f_yb = 654;
  model->Component_Set = 0x12345u;
  // The 21 option words from "Nachweise führen" to "Gleichgewichtskontrolle".
  int32_t *options[] = {
      &model->Checks_Enabled,       &model->Section_Method,       &model->Load_Sharing,
      &model->Cut_Section_Check,    &model->Include_Member_Check, &model->Component_Method,
      &model->Weld_Check,           &model->Include_Shear,        &model->Partial_Forces_Method,
      &model->Rotational_Stiffness, &model->Additional_Checks,    &model->Stiffener_Check,
      &model->Buckling_Check,       &model->Buckling_Method,      &model->Elastic_Shear_Panel,
      &model->Column_Web_Panel,     &model->Weld_Method,          &model->Neglect_Deviation_Forces,
      &model->Calculation_Scope,    &model->Column_Equilibrium,   &model->Equilibrium_Check};
  ASSERT_EQ(sizeof options / sizeof *options, 21u);
  for (int k = 0; k < 21; k++) *options[k] = 100 + k;
  model->Output.scale = 25;
  model->Loads.Node[2].Values[LOAD_M_B1] = 7.5e6;
  Alloc_Combination_Results(model);
  model->Results[1].Side[0].U = 0.9;
  model->Result_Extremes.Words[0] = 2;

  Joint_Model clone{};
  Clone_Joint_Model(model, &clone);
  EXPECT_EQ(clone.Rule_Edition, reference.Rule_Edition);
  EXPECT_EQ(clone.Show_Graphics, reference.Show_Graphics);
  EXPECT_EQ(clone.Further_Settings, 1);
  EXPECT_EQ(clone.Safety_Factors.gamma_M2, 1.37);
  EXPECT_EQ(clone.Uniform_Steel_Grade, 1);
  EXPECT_EQ(clone.Material.fy1, 321);
  EXPECT_EQ(clone.Uniform_Bolts, 1);
  EXPECT_EQ(clone.Bolt.f_yb, 654);
  EXPECT_EQ(clone.Component_Set, 0x12345u);
  const char *base = reinterpret_cast<const char *>(model);
  for (int k = 0; k < 21; k++) {
    const size_t offset = reinterpret_cast<const char *>(options[k]) - base;
    EXPECT_EQ(*reinterpret_cast<const int32_t *>(reinterpret_cast<const char *>(&clone) + offset),
              100 + k)
        << "option word " << k;
  }
  // Geometry block and load table are copies with arrays of their own.
  EXPECT_EQ(clone.Geometry.Configuration, JOINT_BEAM_TO_COLUMN);
  EXPECT_EQ(clone.Geometry.Right_Side().Row_Count, 4);
  EXPECT_EQ(clone.Geometry.Right_Side().Row_Spacing[2], 190);
  EXPECT_EQ(clone.Geometry.Right_Side().Beam.h, 400);
  EXPECT_EQ(clone.Output.scale, 25);
  ASSERT_EQ(clone.Loads.Count, 3);
  EXPECT_NE(clone.Loads.Node, model->Loads.Node);
  EXPECT_EQ(clone.Loads.Node[2].Values[LOAD_M_B1], 7.5e6);
  // Results: a cleared array of its own, extremes reset.
  ASSERT_NE(clone.Results, nullptr);
  EXPECT_NE(clone.Results, model->Results);
  EXPECT_EQ(clone.Results[1].Side[0].U, 0.0);
  EXPECT_EQ(clone.Result_Extremes.Words[0], -1);
  EXPECT_EQ(model->Results[1].Side[0].U, 0.9);
  // A second clone into the same target clears what the first run left.
  clone.Results[2].Side[1].U = 0.7;
  clone.Result_Extremes.Words[0] = 3;
  Clone_Joint_Model(model, &clone);
  ASSERT_NE(clone.Results, nullptr);
  EXPECT_NE(clone.Results, model->Results);
  EXPECT_EQ(clone.Results[2].Side[1].U, 0.0);
  EXPECT_EQ(clone.Result_Extremes.Words[0], -1);
  Free_Joint_Model(&clone);
  Free_Joint_Model(&reference);
}

// A moment below 0.01 Nmm in magnitude is no moment: only from -0.01 on does
// its sign turn the side upside down.
TEST_F(SideModel, MomentsBelowOneHundredthAreZero) {
  Read_Fixture("twosided_153_01.INP");
  model->Geometry.Sides = SIDES_RIGHT;
  Right().Connection_Kind = CONNECTION_WELDED;
  const struct {
    double M;
    int mirrored;
  } cases[] = {{-0.011, 1}, {-0.01, 1}, {-0.005, 0}, {0.005, 0}};
  const int n = sizeof cases / sizeof cases[0];
  Set_Loads({cases[0].M, cases[1].M, cases[2].M, cases[3].M});
  Prepare_Side_Model(model);
  for (int i = 0; i < n; i++) EXPECT_EQ(R(i).Mirrored, cases[i].mirrored) << cases[i].M;
}

TEST_F(SideModel, MirroredFlagAndWeldsOfAWeldedSide) {
  Read_Fixture("twosided_153_01.INP");
  model->Geometry.Sides = SIDES_RIGHT;
  Connection_Side &s = Right();
  s.Connection_Kind = CONNECTION_WELDED;
  s.Weld_Flange_Top.a = 8;
  s.Weld_Flange_Bottom.a = 6;
  s.Edge_E1_Column = 120;
  s.Rib = 1;
  s.Rib_Position = RIB_TOP;
  s.Beam.b_fu = 200;
  s.Beam.t_fu = 16;
  Set_Loads({5e7, -5e7, 0.0});
  Prepare_Side_Model(model);
  const struct { int mirrored; } cases[] = {{0}, {1}, {0}};
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    const Side_Result &r = R(i);
    const bool m = cases[i].mirrored;
    EXPECT_EQ(r.Mirrored, cases[i].mirrored);
    EXPECT_EQ(r.Flange_Weld_Top.a, m ? 6 : 8);
    EXPECT_EQ(r.Flange_Weld_Bottom.a, m ? 8 : 6);
    EXPECT_EQ(r.Flange_Weld_Top.opening_angle, 90);
    EXPECT_EQ(r.Web_Weld.a, 5);
    EXPECT_EQ(r.Column_End_Distance, m ? 0 : 120);
    EXPECT_EQ(r.Rib_Present_R, 1);
    EXPECT_EQ(r.Rib_Kind, m ? RIB_BOTTOM : RIB_TOP);
    // Flanges exchanged; a catalogue profile without the last flag word
    // becomes parametric.
    EXPECT_EQ(r.Side_Copy.Beam.t_fo, m ? 16 : 13.5);
    EXPECT_EQ(r.Side_Copy.Beam.b_fo, m ? 200 : 180);
    EXPECT_EQ(r.Side_Copy.Beam.t_fu, m ? 13.5 : 16);
    EXPECT_EQ(r.Side_Copy.Beam.profile_class,
              m ? PROFILE_CLASS_PARAMETRIC : PROFILE_CLASS_CATALOGUE);
  }
  // The model's own side is never changed; the left block stays empty.
  EXPECT_EQ(s.Beam.t_fo, 13.5);
  EXPECT_EQ(s.Weld_Flange_Top.a, 8);
  EXPECT_EQ(R(1, SIDE_LEFT).Mirrored, 0);
  EXPECT_EQ(R(1, SIDE_LEFT).Side_Copy.Beam.h, 0);
}

TEST_F(SideModel, EndPlateRowsFromTopAndFromBottom) {
  Read_Fixture("twosided_153_01.INP");
  model->Geometry.Sides = SIDES_RIGHT;
  Set_Three_Rows(&Right());
  Set_Loads({6e7, -6e7});
  for (int elastic : {0, 1}) {
    SCOPED_TRACE(elastic);
    model->Geometry.Elastic_Bolt_Forces = elastic;
    model->Results[0].Side[0].n_act = 3;
    Prepare_Side_Model(model);
    const Side_Result &up = R(0), &down = R(1);
    ASSERT_EQ(up.Mirrored, 0);
    ASSERT_EQ(down.Mirrored, 1);
    const double h_up[3] = {363, 283, 193}, h_down[3] = {379, 289, 209};
    const double pitch_up[3] = {80, 90, 45}, pitch_down[3] = {90, 80, 50};
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(up.h_r[k], h_up[k], 1e-9) << k;
      EXPECT_NEAR(down.h_r[k], h_down[k], 1e-9) << k;
      EXPECT_EQ(up.Row_Pitch[k], pitch_up[k]) << k;
      EXPECT_EQ(down.Row_Pitch[k], pitch_down[k]) << k;
    }
    EXPECT_EQ(up.h_r[3], 0);
    EXPECT_EQ(up.p_rows[0], 80);
    EXPECT_EQ(up.p_rows[1], 90);
    EXPECT_EQ(up.p_rows[2], 0);
    EXPECT_EQ(down.p_rows[0], 90);
    EXPECT_EQ(down.p_rows[1], 80);
    EXPECT_EQ(up.h_po, 20);
    EXPECT_EQ(up.h_pu, 30);
    EXPECT_EQ(up.e_o, 50);
    EXPECT_EQ(up.e_u, 45);
    EXPECT_EQ(down.h_po, 30);
    EXPECT_EQ(down.h_pu, 20);
    EXPECT_EQ(down.e_o, 45);
    EXPECT_EQ(down.e_u, 50);
    EXPECT_EQ(up.Tension_Bolts_Row[0], 4);
    EXPECT_EQ(up.Shear_Bolts_Row[0], 4);
    EXPECT_EQ(down.Tension_Bolts_Row[2], 4);
    EXPECT_EQ(down.Tension_Bolts_Row[0], 2);
    EXPECT_EQ(up.Row_Inner_Pair[1], ROW_KIND_INNER);
    EXPECT_EQ(down.Row_Inner_Pair[0], ROW_KIND_NONE);
    EXPECT_EQ(down.Row_Inner_Pair[2], ROW_KIND_OUTER);
    EXPECT_EQ(up.n_r, 3);
    EXPECT_EQ(down.n_r, 3);
    EXPECT_EQ(up.n_t, 2);
    EXPECT_EQ(down.n_t, 1);
    EXPECT_EQ(up.n_v, elastic ? 3 : 1);
    EXPECT_EQ(down.n_v, 3);
    EXPECT_EQ(up.n_act, 0);
  }
}

// Under a pure normal force an end plate is mirrored when the centroid of
// its rows lies at least 0.001 above z_t + z_s + t_fu/2 = h. The fixture's
// rows (2 bolts each) sit 438.25, 338.25, 248.25 and 58.25 above the lower
// flange centre: z_t = 270.75, so e = 270.75 + z_s + 6.75 - 400.
TEST_F(SideModel, PureNormalForceDecidesByTheRowCentroid) {
  Read_Fixture("twosided_153_01.INP");
  model->Geometry.Sides = SIDES_RIGHT;
  const struct {
    double z_s, M;
    int mirrored;
  } cases[] = {
      {200, 0, 1},     // e = 77.5
      {122.5, 0, 0},   // e = 0: |e| below 0.001 keeps the model
      {122.51, 0, 1},  // e = 0.01
      {122.499, 0, 0}, // e = -0.001
      {100, 0, 0},     // e = -22.5
      {200, 0.005, 1}, // M below 0.01 counts as no moment
      {200, 1e6, 0},   // a real moment decides by its sign
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.z_s);
    Right().Beam.z_s = c.z_s;
    Set_Loads({c.M}, {}, 2e5);
    Prepare_Side_Model(model);
    EXPECT_EQ(R(0).Mirrored, c.mirrored);
  }
}

TEST_F(SideModel, FlangeAngleRow) {
  Read_Fixture("twosided_153_01.INP");
  model->Geometry.Sides = SIDES_RIGHT;
  Connection_Side &s = Right();
  s.Connection_Kind = CONNECTION_FLANGE_ANGLES;
  s.Connection_Section.h = 300;
  s.Angle.b_fo = 10;
  s.Angle.t_w = 8;
  const struct {
    double s_1, p, pitch, h_1;
    int count;
  } cases[] = {{40, 240, 240, 274, 1}, {315, 0, -310, 0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.s_1);
    s.Edge_Eo = c.s_1;
    Set_Loads({5e7, -5e7});
    Prepare_Side_Model(model);
    for (int i = 0; i < 2; i++) {
      const Side_Result &r = R(i);
      EXPECT_EQ(r.p_rows[0], c.p);
      EXPECT_EQ(r.Row_Pitch[0], c.pitch);
      EXPECT_EQ(r.h_r[0], c.h_1);
      EXPECT_EQ(r.n_t, c.count);
      EXPECT_EQ(r.n_r, c.count);
      EXPECT_EQ(r.n_v, 1);
      EXPECT_EQ(r.e_o, c.s_1);
      EXPECT_EQ(r.Flange_Weld_Top.a, 0); // no weld copies
    }
  }
}

// Both sides: each side decides by its own beam's moment.
TEST_F(SideModel, TwoSidedJointPreparesBothSides) {
  Read_Fixture("twosided_153_01.INP");
  Set_Loads({8e7, -8e7}, {-8e7, 8e7});
  Prepare_Side_Model(model);
  EXPECT_EQ(R(0).Mirrored, 0);
  EXPECT_EQ(R(1).Mirrored, 1);
  EXPECT_EQ(R(0, SIDE_LEFT).Mirrored, 1);
  EXPECT_EQ(R(1, SIDE_LEFT).Mirrored, 0);
  // Left side, fixture rows: h_bv 400, p_o 90, s_1 45, c 6.75; from the
  // bottom p_u 20, e_n 85 and the spacings 190, 90, 100.
  const double up[4] = {438.25, 338.25, 248.25, 58.25};
  const double down[4] = {328.25, 138.25, 48.25, -51.75};
  for (int k = 0; k < 4; k++) {
    EXPECT_NEAR(R(1, SIDE_LEFT).h_r[k], up[k], 1e-9) << k;
    EXPECT_NEAR(R(0, SIDE_LEFT).h_r[k], down[k], 1e-9) << k;
  }
  EXPECT_EQ(R(0, SIDE_LEFT).n_r, 4);
  EXPECT_EQ(R(0, SIDE_LEFT).Side_Copy.Beam.h, 400);
}

// A cover-plate splice is never mirrored; the left block gets the left
// beam's data, and no rows or welds are prepared.
TEST_F(SideModel, CoverPlateSpliceCopiesBothBeams) {
  Read_Fixture("coverplate_165_01.INP", 165);
  ASSERT_EQ(model->Geometry.Configuration, JOINT_BEAM_SPLICE);
  ASSERT_EQ(Right().Connection_Kind, CONNECTION_COVER_PLATES);
  model->Geometry.Left_Side().Beam.h = 333;
  Set_Loads({-8e7, 8e7});
  Prepare_Side_Model(model);
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(R(i).Mirrored, 0);
    EXPECT_EQ(R(i).Side_Copy.Beam.h, Right().Beam.h);
    EXPECT_EQ(R(i, SIDE_LEFT).Side_Copy.Beam.h, 333);
    EXPECT_EQ(R(i).Flange_Weld_Top.a, 0);
    EXPECT_EQ(R(i).h_r[0], 0);
  }
}

} // namespace
