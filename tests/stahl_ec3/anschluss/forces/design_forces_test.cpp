// The design forces of one side: the by-hand values of a welded and an
// end-plate IPE 500 joint and of node forces on an HE 300 B, the mirrored
// model, the design-method control, the load case, the cover-plate splice,
// the same numbers with and without a document, and the chapter
// "Bemessungsgrößen" of the output list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/forces/cut_forces.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double kN = 1e3;
const double kNm = 1e6;

class DesignForcesTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_level_ = Heading_Level;
    result = new Combination_Result{};
  }
  void TearDown() override {
    delete result;
    Heading_Level = saved_level_;
    JointTest::TearDown();
  }

  void Read(const char *name, int application = 153) {
    Use_Application(application);
    ASSERT_EQ(Read_Joint_Fixture(name, model), JOINT_READ_OK) << name;
  }

  // The given forces of a combination at the cut, normal to the connection
  // plane (kind 2): N, M, V of the right beam, N of the two column cuts.
  void Set_Cut_Normal(int combination, double N, double M, double V, double N_c = 0,
                      double N_c2 = 0) {
    ASSERT_EQ(model->Loads.Reference_Kind, LOAD_KIND_CUT_NORMAL);
    double *v = model->Loads.Cut_Normal[combination].Values;
    v[LOAD_N_B1] = N;
    v[LOAD_M_B1] = M;
    v[LOAD_V_B1] = V;
    v[LOAD_N_C1] = N_c;
    v[LOAD_N_C2] = N_c2;
  }

  // The side model of the combination, then its design forces.
  int Run(int combination, FILE *document = nullptr, int detail = 0, int mirrored = -1,
          int side = 0) {
    Side_Result &r = result->Side[side];
    Prepare_Side_Result(model, combination, side, &r, mirrored);
    return Calc_Design_Forces(model, result, combination, side, document, detail, 1, 1,
                              model->Geometry.Variant);
  }

  const Side_Result &Right() { return result->Side[0]; }

  Combination_Result *result = nullptr;

private:
  int saved_level_ = 1;
};

// Welded IPE 500 (h 500, t_f 16) at the cut, kind 2: z_b = 500 - 16 = 484.
TEST_F(DesignForcesTest, WeldedIpe500SplitsTheMomentOverTheFlangeDistance) {
  Read("welded_153_01.INP");
  ASSERT_EQ(Run(0), 0);
  const Side_Result &r = Right();
  EXPECT_EQ(r.N_d, 0.0);
  EXPECT_NEAR(r.M_d, 200 * kNm, 1);
  EXPECT_NEAR(r.V_d, 150 * kN, 0.01);
  EXPECT_NEAR(r.M_d_Cut, 200 * kNm, 1);
  EXPECT_NEAR(r.N_b_t, 413.22 * kN, 5);
  EXPECT_NEAR(r.N_b_c, 413.22 * kN, 5);
  EXPECT_EQ(r.V_b_t, 0.0);
  EXPECT_EQ(r.V_b_c, 0.0);
  EXPECT_NEAR(r.V_b_w, 150 * kN, 0.01);
  EXPECT_EQ(r.Flange_Load_Case, LOAD_CASE_BENDING);
  EXPECT_EQ(r.Mirrored, 0);
}

// The end plate moves the moment to the beam end: M'_d = 200 - 150 * 0.020.
TEST_F(DesignForcesTest, EndPlateMovesTheMomentToTheBeamEnd) {
  Read("endplate_ipe500_153_01.INP");
  model->Geometry.Rows_Individually = 1;
  model->Geometry.Elastic_Bolt_Forces = 0;
  ASSERT_EQ(Run(0), 0);
  const Side_Result &r = Right();
  EXPECT_NEAR(r.M_d, 200 * kNm, 1);
  EXPECT_NEAR(r.M_d_Cut, 197 * kNm, 1);
  EXPECT_NEAR(r.N_b_t, 407.02 * kN, 5);
  EXPECT_NEAR(r.N_b_c, 407.02 * kN, 5);
  EXPECT_NEAR(r.V_b_w, 150 * kN, 0.01);
  EXPECT_EQ(r.Flange_Load_Case, LOAD_CASE_BENDING);
  // Rows at 532, 432, 332, 192 and 52 mm above the compression flange all
  // stay; e_u = 600 - 40 - 480; the automatic groups take all five.
  EXPECT_EQ(r.n_r, 5);
  EXPECT_EQ(r.n_t, 5);
  EXPECT_EQ(r.n_act, 5);
  EXPECT_NEAR(r.e_u, 80, 1e-9);
  EXPECT_EQ(model->Geometry.Right_Side().Effective_Bolts_Per_Row, 2);
}

// Kind 1 on an HE 300 B (e_1 = 150 mm), M_j,b -250 kNm, V_j,b 150 kN:
// M_d = 250 - 150 * 0.150.
TEST_F(DesignForcesTest, NodeForcesOnHe300bColumn) {
  Read("welded_node_153_01.INP");
  ASSERT_EQ(Run(0), 0);
  const Side_Result &r = Right();
  EXPECT_EQ(r.N_d, 0.0);
  EXPECT_NEAR(r.M_d, 227.5 * kNm, 1);
  EXPECT_NEAR(r.V_d, 150 * kN, 0.01);
  EXPECT_NEAR(r.N_b_t, 227.5 * kNm / 484, 5);
}

// Every value and state is the same whether the chapter is written or not.
TEST_F(DesignForcesTest, SameNumbersWithAndWithoutDocument) {
  const char *const files[] = {"welded_153_01.INP", "endplate_ipe500_153_01.INP",
                               "endplate_153_01.INP", "twosided_153_01.INP"};
  for (const char *file : files) {
    SCOPED_TRACE(file);
    Read(file);
    model->Output.design_values = 1;
    model->Geometry.Elastic_Bolt_Forces = 1;
    model->Geometry.Rows_Individually = 1;
    for (int i = 0; i < model->Loads.Count; i++) {
      SCOPED_TRACE(i);
      for (int side = 0; side < 2; side++) {
        if (!Is_Side_Present(&model->Geometry, side)) continue;
        model->Geometry.Calculation_State = 0;
        const int silent = Run(i, nullptr, 2, -1, side);
        const Side_Result a = result->Side[side];
        const int32_t state = model->Geometry.Calculation_State;
        Restart();
        model->Geometry.Calculation_State = 0;
        EXPECT_EQ(Run(i, stream, 2, -1, side), silent);
        EXPECT_FALSE(Bytes().empty());
        const Side_Result &b = result->Side[side];
        EXPECT_EQ(model->Geometry.Calculation_State, state);
        const double pairs[][2] = {
            {a.N_d, b.N_d},         {a.M_d, b.M_d},         {a.V_d, b.V_d},
            {a.N_c, b.N_c},         {a.M_c, b.M_c},         {a.V_c, b.V_c},
            {a.N_c2, b.N_c2},       {a.M_c2, b.M_c2},       {a.V_c2, b.V_c2},
            {a.N_d2, b.N_d2},       {a.M_d2, b.M_d2},       {a.V_d2, b.V_d2},
            {a.M_d_Cut, b.M_d_Cut}, {a.N_v_d, b.N_v_d},     {a.M_v_d, b.M_v_d},
            {a.V_v_d, b.V_v_d},     {a.M_ref, b.M_ref},     {a.M_ref2, b.M_ref2},
            {a.alpha_2, b.alpha_2}, {a.Other_h, b.Other_h}, {a.Other_z_s, b.Other_z_s},
            {a.N_b_t, b.N_b_t},     {a.N_b_c, b.N_b_c},     {a.V_b_t, b.V_b_t},
            {a.V_b_c, b.V_b_c},     {a.V_b_w, b.V_b_w},     {a.e_u, b.e_u}};
        for (const auto &p : pairs) EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(a.Flange_Load_Case, b.Flange_Load_Case);
        EXPECT_EQ(a.n_r, b.n_r);
        EXPECT_EQ(a.n_t, b.n_t);
        EXPECT_EQ(a.n_act, b.n_act);
        EXPECT_EQ(a.Computed_Components, b.Computed_Components);
        for (int k = 0; k < RESULT_ROWS; k++) {
          EXPECT_EQ(a.h_r[k], b.h_r[k]);
          EXPECT_EQ(a.Tension_Bolts_Row[k], b.Tension_Bolts_Row[k]);
        }
      }
    }
  }
}

// A negative moment on a beam-to-column joint turns the whole model: the
// moment and shear change sign and the column cuts change places.
TEST_F(DesignForcesTest, MirroredBeamToColumnSwapsColumnCuts) {
  Read("welded_153_01.INP");
  model->Output.design_values = 1;
  Set_Cut_Normal(0, 0, -200 * kNm, 150 * kN, 100 * kN, 50 * kN);
  ASSERT_EQ(Run(0, stream, 1), 0);
  const Side_Result &r = Right();
  EXPECT_EQ(r.Mirrored, 1);
  EXPECT_NEAR(r.M_d, 200 * kNm, 1);
  EXPECT_NEAR(r.V_d, -150 * kN, 0.01);
  EXPECT_NEAR(r.N_c, 50 * kN, 0.01);
  EXPECT_NEAR(r.N_c2, 100 * kN, 0.01);
  EXPECT_NEAR(r.N_b_t, 413.22 * kN, 5);
  EXPECT_TRUE(Has("negatives Biegemoment M\xCE\\d\xCEr  \x88  "));
  EXPECT_TRUE(Has("Modell wird gespiegelt"));
  EXPECT_TRUE(Has(" bezogen auf das gespiegelte Modell"));
  EXPECT_FALSE(Has("Träger wird gespiegelt"));
}

// A frame corner turns only the beam: N_c and M_c change sign.
TEST_F(DesignForcesTest, MirroredFrameCornerTurnsTheBeam) {
  Read("framecorner_154_01.INP", 154);
  model->Output.design_values = 1;
  ASSERT_EQ(Run(0, nullptr, 0, 0), 0);
  const Side_Result plain = Right();
  ASSERT_GT(std::fabs(plain.M_c), 1.0);
  ASSERT_EQ(Run(0, stream, 1, 1), 0);
  const Side_Result &r = Right();
  EXPECT_EQ(r.M_d, -plain.M_d);
  EXPECT_EQ(r.V_d, -plain.V_d);
  EXPECT_EQ(r.N_d, plain.N_d);
  EXPECT_EQ(r.M_c, -plain.M_c);
  EXPECT_EQ(r.N_c, -plain.N_c);
  EXPECT_EQ(r.V_c, plain.V_c);
  EXPECT_TRUE(Has("Träger wird gespiegelt"));
}

// |N_b| above 5 % of N_pl,Rd + 0.001 selects the method by connection kind;
// exactly at the limit nothing changes.
TEST_F(DesignForcesTest, MethodControlAtFivePercentOfPlasticResistance) {
  struct Case {
    int kind;
    int interaction;
    double above;
    int state;
    int component, partial;
  };
  const Case cases[] = {
      {CONNECTION_WELDED, 0, 0.0, CALCULATION_NO_INTERACTION, 1, 0},
      {CONNECTION_WELDED, 0, 0.01, CALCULATION_EC3_INTERACTION, 1, 0},
      {CONNECTION_END_PLATE, INTERACTION_MNV_CERFONTAINE, 0.0, CALCULATION_NO_INTERACTION, 1, 0},
      {CONNECTION_END_PLATE, INTERACTION_MNV_CERFONTAINE, 0.01, CALCULATION_MNV_INTERACTION, 1, 0},
      {CONNECTION_END_PLATE, INTERACTION_MN_EC3, 0.01, CALCULATION_EC3_INTERACTION, 1, 0},
      {CONNECTION_FLANGE_ANGLES, 0, 0.01, CALCULATION_NO_INTERACTION, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind * 100 + c.interaction * 10 + (c.above > 0));
    Read(c.kind == CONNECTION_END_PLATE ? "endplate_ipe500_153_01.INP" : "welded_153_01.INP");
    Connection_Side &s = model->Geometry.Right_Side();
    s.Connection_Kind = c.kind;
    s.Angle_Gap = 0;
    model->Geometry.Elastic_Bolt_Forces = 0;
    model->Geometry.Interaction_Method = c.interaction;
    model->Geometry.Calculation_State = 0;
    model->Component_Method = 1;
    model->Partial_Forces_Method = 0;
    // A horizontal beam: N_b = N_d.
    const Profile_Record &p = s.Connection_Section;
    const double limit = 0.05 * p.A * p.material.design_fy / model->Safety_Factors.gamma_M0;
    Set_Cut_Normal(0, limit + 0.001 + c.above, 100 * kNm, 0);
    Run(0);
    EXPECT_EQ(model->Geometry.Calculation_State, c.state);
    EXPECT_EQ(model->Component_Method, c.component);
    EXPECT_EQ(model->Partial_Forces_Method, c.partial);
  }
}

TEST_F(DesignForcesTest, MethodControlLineNamesTheMethod) {
  Read("welded_153_01.INP");
  model->Output.design_values = 1;
  model->Component_Method = 1;
  model->Partial_Forces_Method = 0;
  model->Geometry.Calculation_State = 0;
  Set_Cut_Normal(0, 1000 * kN, 100 * kNm, 0);
  Run(0, stream, 1);
  EXPECT_TRUE(Has("\xCEHKontrolle des Bemessungsverfahrens\n"));
  EXPECT_TRUE(Has("|N\xCE\\b\xCEr| = 1000.00 kN  "));
  EXPECT_TRUE(Has("EC3-Interaktion"));
  // The state stays: a second combination runs no control.
  Restart();
  Run(0, stream, 1);
  EXPECT_FALSE(Has("Kontrolle des Bemessungsverfahrens"));
}

// Load case by the flange forces of a welded IPE 500 (z_bo = z_bu = 242):
// N_b,c = N/2 + M/484, N_b,t = -N/2 + M/484.
TEST_F(DesignForcesTest, LoadCaseFromFlangeForces) {
  struct Case {
    double N, M;
    double N_b_t, N_b_c;
    int load_case;
  };
  const Case cases[] = {
      {0.4, 0, -0.2, 0.2, LOAD_CASE_COMPRESSION},
      {0.25, 36.3, -0.05, 0.2, LOAD_CASE_BENDING},
      {-0.4, 0, 0.2, -0.2, LOAD_CASE_TENSION},
      {0.001, 0, 0.0, 0.0, LOAD_CASE_BENDING}, // N_b,t -0.0005 is stored as 0
  };
  Read("welded_153_01.INP");
  model->Output.design_values = 1;
  model->Component_Method = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.N);
    Restart();
    Set_Cut_Normal(0, c.N, c.M, 0);
    Run(0, stream, 1);
    EXPECT_NEAR(Right().N_b_t, c.N_b_t, 1e-9);
    EXPECT_NEAR(Right().N_b_c, c.N_b_c, 1e-9);
    EXPECT_EQ(Right().Flange_Load_Case, c.load_case);
    EXPECT_EQ(Has("(Druckanschluss)"), c.N_b_t < -0.001);
    EXPECT_EQ(Has("(Zugverbindung)"), c.N_b_c < -0.001);
  }
}

TEST_F(DesignForcesTest, ForceFreeCombinationStoresZeros) {
  Read("welded_153_01.INP");
  model->Output.design_values = 1;
  model->Component_Method = 1;
  Set_Cut_Normal(0, 0, 0, 0);
  ASSERT_EQ(Run(0, stream, 1), 0);
  const Side_Result &r = Right();
  EXPECT_EQ(r.N_d, 0.0);
  EXPECT_EQ(r.M_d, 0.0);
  EXPECT_EQ(r.V_d, 0.0);
  EXPECT_EQ(r.N_b_t, 0.0);
  EXPECT_EQ(r.N_b_c, 0.0);
  EXPECT_EQ(r.V_b_w, 0.0);
  const std::string bytes = Bytes();
  const size_t none = bytes.find("keine Trägerschnittgrößen vorhanden ");
  ASSERT_NE(none, std::string::npos);
  EXPECT_LT(none, bytes.find("\xCEHTeilschnittgrößen"));
}

// An end plate with both row options under a compression that puts the
// neutral axis above the first row: no row carries tension.
TEST_F(DesignForcesTest, NoRowInElasticTensionZoneFails) {
  Read("endplate_ipe500_153_01.INP");
  model->Output.design_values = 1;
  model->Geometry.Rows_Individually = 1;
  model->Geometry.Elastic_Bolt_Forces = 1;
  Set_Cut_Normal(0, 1000 * kN, 100 * kNm, 0);
  EXPECT_EQ(Run(0, stream, 1), 1);
  EXPECT_EQ(Right().n_r, 0);
  EXPECT_EQ(Right().n_t, 0);
  EXPECT_TRUE(Has("keine Schraubenreihe in der elastischen Zugzone vorhanden"));
}

// The cover-plate splice hands its forces to the right beam, moved by the
// offset of the top edges, and writes nothing.
TEST_F(DesignForcesTest, CoverPlateSpliceHandsForcesToRightBeam) {
  Read("coverplate_165_01.INP", 165);
  model->Output.design_values = 1;
  model->Geometry.Splice_Top_Offset = 10;
  Alloc_Load_Table(&model->Loads, 1, LOAD_KIND_CUT_NORMAL);
  Set_Cut_Normal(0, 100 * kN, 50 * kNm, 20 * kN);
  for (int mirrored = 0; mirrored < 2; mirrored++) {
    result->Side[0].Mirrored = mirrored;
    EXPECT_EQ(Calc_Design_Forces(model, result, 0, 0, stream, 2, 1, 1, 0), 0);
    const Side_Result &right = result->Side[1];
    EXPECT_NEAR(right.N_d, 100 * kN, 1e-6);
    EXPECT_NEAR(right.M_d, 50 * kNm + 100 * kN * 10, 1e-6);
    EXPECT_NEAR(right.V_d, 20 * kN, 1e-6);
    EXPECT_EQ(result->Side[0].M_d_Cut, 0.0);
  }
  EXPECT_TRUE(Bytes().empty());
}

// Without the output switch nothing is written.
TEST_F(DesignForcesTest, OutputSwitchOffWritesNothing) {
  Read("welded_153_01.INP");
  model->Output.design_values = 0;
  Run(0, stream, 2);
  EXPECT_TRUE(Bytes().empty());
  EXPECT_NEAR(Right().N_b_t, 413.22 * kN, 5);
}

TEST_F(DesignForcesTest, ChapterAtDetailTwo) {
  Read("endplate_ipe500_153_01.INP");
  model->Output.design_values = 1;
  model->Geometry.Rows_Individually = 1;
  model->Geometry.Elastic_Bolt_Forces = 1;
  model->Component_Method = 1;
  model->Partial_Forces_Method = 0;
  model->Geometry.Calculation_State = 0;
  // The chapter numbers of a fresh list: 1.1.
  const Heading_State saved = OLI_Headings;
  Set_Heading_Style(6, 0, 0);
  Print_Heading(stream, 1, "Nachweise");
  Restart();
  Heading_Level = 2;
  const int failed = Run(1, stream, 2);
  OLI_Headings = saved;
  ASSERT_EQ(failed, 0);
  // N 100 kN, M 150 kNm, V 80 kN: M'_d = 150 - 80 * 0.020 = 148.40 kNm,
  // N_b,t = 148.4 / 0.484 - 100 / 2 = 256.61 kN, N_b,c = 356.61 kN; the
  // neutral axis at about 270 mm leaves three rows in tension.
  Expect_Golden(Bytes(), "anschluss/design_forces_endplate_detail2.txt");
}

} // namespace
