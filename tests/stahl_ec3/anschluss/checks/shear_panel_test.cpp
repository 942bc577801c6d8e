// Elastic shear-panel check: the column web panel of a stiffened welded
// joint checked by hand, the panels that cannot or need not be verified,
// the sticky maxima, the zero lengths and areas, and the beam web panel of a
// haunched beam splice.
#include "stahl_ec3/anschluss/checks/shear_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "tests/stahl_ec3/anschluss/common/check_test_util.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

// τ_Rd of S235 with γM0 = 1.0: 235/√3.
const double TAU_RD_S235 = 235.0 / std::sqrt(3.0);

class ShearPanelTest : public JointTest {
protected:
  std::unique_ptr<Combination_Result> result{new Combination_Result()};
  Side_Result &Side() { return result->Side[0]; }

  // HE 300 B column with stiffeners t = 12 at the flanges of an IPE 360
  // (d_st = 360 - 12.7 = 347.3), welded on the right, only M_d = 100 kNm.
  void Load_Stiffened_Welded() {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_stiffened_153_01.INP"));
    Column_Part &c = model->Geometry.Column;
    ASSERT_DOUBLE_EQ(c.Profile.h, 300.0);
    ASSERT_DOUBLE_EQ(c.Profile.t_w, 11.0);
    ASSERT_DOUBLE_EQ(c.Profile.t_fo, 19.0);
    ASSERT_DOUBLE_EQ(c.Profile.material.design_fy, 235.0);
    Connection_Side &s = model->Geometry.Right_Side();
    const Steel_Material_Record steel = s.Beam.material;
    Set_I_Profile(&s.Beam, 360, 170, 8, 12.7, 18);
    s.Beam.material = steel;
    c.Transverse_Stiffener.t = 12;
    c.Stiffeners_Full_Depth = 1;
    c.Stiffener_Distance = 347.3;
    model->Stiffener_Check = 1;
    model->Buckling_Check = 1;
    model->Safety_Factors.gamma_M0 = 1.0;
    Prepare_Side_Result(model, 0, 0, &Side(), 0);
    Side().M_d = 100e6;
  }

  int Run(FILE *document, int level) {
    return Check_Elastic_Shear_Panel(model, 0, result.get(), document, level);
  }

  // The same check silently on a copy of the result: equal results and
  // status.
  void Expect_Silent_Equal(int level) {
    Expect_Silent_Equals_Documented(result.get(), stream, level,
                                    [this](FILE *document, int l) { return Run(document, l); });
  }
};

TEST_F(ShearPanelTest, StiffenedWeldedColumnPanelByHand) {
  ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
  EXPECT_EQ(Run(stream, 2), 0);
  // T_b = T_t = M_d/d_st on the clear web 262 x 11; the web edges carry nothing.
  const double T = 100e6 / 347.3;
  const double tau = T / (262.0 * 11.0);
  EXPECT_NEAR(T, 287.9e3, 0.1e3);
  EXPECT_NEAR(tau, 99.9, 0.05);
  EXPECT_NEAR(Side().U_sp, tau / TAU_RD_S235, 1e-4);
  EXPECT_NEAR(Side().U_sp, 0.736, 0.0005);
  EXPECT_DOUBLE_EQ(Side().U, Side().U_sp);
  EXPECT_DOUBLE_EQ(result->U, Side().U_sp);
  EXPECT_EQ(Lever_Arm_Approximate, 0);
  EXPECT_TRUE(Has("Elastischer Schubfeldnachweis")) << Bytes();
  EXPECT_TRUE(Has("T╬\\b╬r = -287.94 kN,  T╬\\t╬r = -287.94 kN,  T╬\\l╬r = ")) << Bytes();
  EXPECT_TRUE(Has("h╬\\b╬r = 262.0 mm, h╬\\t╬r = 262.0 mm, h╬\\l╬r = 335.3 mm, "
                  "h╬\\r╬r = 335.3 mm\n"))
      << Bytes();
  EXPECT_TRUE(Has("max Í╬\\Ed╬r = 99.9 N/mm²  <  Í╬\\Rd╬r = 135.7 N/mm²  ê  U = 0.736")) << Bytes();
  // The stiffener check is on: no edge-stiffener stresses.
  EXPECT_FALSE(Has("Randsteifen:\n╠") || Has("Nachweis der Randsteifen")) << Bytes();
}

TEST_F(ShearPanelTest, SilentAndDocumentedRunsAgree) {
  ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
  model->Stiffener_Check = 0;
  for (int level = 0; level <= 2; ++level) Expect_Silent_Equal(level);
}

TEST_F(ShearPanelTest, PanelsThatAreNotVerified) {
  struct Case {
    const char *name;
    int full_depth, diagonal;
    int status;
    const char *text;
  };
  const Case cases[] = {
      {"stiffeners not full depth", 0, 0, 1, "kein Nachweis möglich"},
      {"diagonal stiffeners carry the shear", 1, 1, 0, "Schubfeldnachweis nicht erforderlich"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
    model->Geometry.Column.Stiffeners_Full_Depth = c.full_depth;
    model->Geometry.Column.Diagonal_Stiffeners = c.diagonal;
    Side().U = 0.5;
    result->U = 0.5;
    Restart();
    EXPECT_EQ(Run(stream, 1), c.status);
    EXPECT_TRUE(Has(c.text)) << Bytes();
    EXPECT_FALSE(Has("Nachweis des Schubfelds")) << Bytes();
    EXPECT_DOUBLE_EQ(Side().U_sp, 0.0);
    EXPECT_DOUBLE_EQ(Side().U, 0.5);
    EXPECT_DOUBLE_EQ(result->U, 0.5);
    EXPECT_EQ(Run(nullptr, 1), c.status);
  }
}

TEST_F(ShearPanelTest, FailureMarkersStay) {
  ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
  // A failed earlier check of the side: the maximum stays -1.
  Side().U = -1.0;
  result->U = -1.0;
  EXPECT_EQ(Run(nullptr, 1), 0);
  EXPECT_NEAR(Side().U_sp, 0.736, 0.0005);
  EXPECT_DOUBLE_EQ(Side().U, -1.0);
  EXPECT_DOUBLE_EQ(result->U, -1.0);
  // A marker already in U_sp is propagated and gives the result 1.
  Side().U = 0.2;
  result->U = 0.3;
  Side().U_sp = -1.0;
  EXPECT_EQ(Run(nullptr, 1), 1);
  EXPECT_DOUBLE_EQ(Side().U_sp, -1.0);
  EXPECT_DOUBLE_EQ(Side().U, -1.0);
  EXPECT_DOUBLE_EQ(result->U, -1.0);
}

// A bigger moment leaves the shear below the edge stiffeners: with the
// stiffener check off they govern. σ_b = |N_b|/(t_c·(t_w,c + 2·b_c)), the
// pair 11 + 2·144.5 = 300 wide; σ_t = |N_t|/(t_t·b_t) with the one tension
// stiffener 12 x 144.5 of the welded side.
TEST_F(ShearPanelTest, EdgeStiffenerStresses) {
  ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
  model->Stiffener_Check = 0;
  model->Geometry.Column.Transverse_Stiffener.b = 144.5;
  Prepare_Side_Result(model, 0, 0, &Side(), 0);
  Side().M_d = 100e6;
  EXPECT_EQ(Run(stream, 1), 0);
  const double F = 100e6 / 347.3;
  const double sigma_b = F / (12.0 * 300.0), sigma_t = F / (12.0 * 144.5);
  EXPECT_NEAR(sigma_b, 80.0, 0.05);
  EXPECT_NEAR(Side().U_sp, std::max(sigma_t / 235.0, 0.736), 5e-4);
  EXPECT_TRUE(Has("╠╬\\b╬r = 80.0 N/mm²,  ╠╬\\t╬r = 166.1 N/mm²,  ╠╬\\l╬r = 0.0 N/mm²,  "
                  "╠╬\\r╬r = 0.0 N/mm²\n"))
      << Bytes();
  EXPECT_TRUE(Has("max ╠╬\\Ed╬r = 166.1 N/mm²  <  ╠╬\\Rd╬r = 235.0 N/mm²  ê  U = 0.707"))
      << Bytes();
}

// Zero lengths or areas that the check divides by: "kein Nachweis möglich",
// U_sp = -1 in every maximum and the result 1, never inf or NaN.
TEST_F(ShearPanelTest, ZeroLengthsAndAreasCannotBeVerified) {
  struct Case {
    const char *name;
    void (*change)(Joint_Model *);
  };
  const Case cases[] = {
      {"no stiffener thickness at the compression level",
       [](Joint_Model *m) { m->Geometry.Column.Transverse_Stiffener.t = 0; }},
      {"no stiffener distance", [](Joint_Model *m) { m->Geometry.Column.Stiffener_Distance = 0; }},
      {"no web", [](Joint_Model *m) { m->Geometry.Column.Profile.t_w = 0; }},
      {"no column flange width", [](Joint_Model *m) { m->Geometry.Column.Profile.b_fo = 0; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
    model->Stiffener_Check = 0;
    c.change(model);
    Restart();
    EXPECT_EQ(Run(stream, 2), 1);
    EXPECT_DOUBLE_EQ(Side().U_sp, -1.0);
    EXPECT_DOUBLE_EQ(Side().U, -1.0);
    EXPECT_DOUBLE_EQ(result->U, -1.0);
    EXPECT_TRUE(Has("kein Nachweis möglich")) << Bytes();
    EXPECT_FALSE(Has("nan") || Has("inf")) << Bytes();
  }
}

// A welded haunched beam in a splice with full-depth ribs: only the beam web
// panel, without column flange (φ = φ' = 0, L_r = h_bv = 600, h_b = h_t =
// L_v = 500, t = t_w,bv = 10). T_b = T_t = M_d/L_r; a splice has no column
// stiffener, so the left and right edge stiffeners are left out.
class ShearPanelSpliceTest : public ShearPanelTest {
protected:
  void Load_Haunched_Splice() {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("splice_layer_161_01.INP", 161));
    ASSERT_EQ(model->Geometry.Configuration, JOINT_BEAM_SPLICE);
    model->Additional_Checks = 1;
    model->Stiffener_Check = 0;
    model->Safety_Factors.gamma_M0 = 1.0;
    Prepare_Side_Result(model, 0, 0, &Side(), 0);
    Connection_Side &s = Side().Side_Copy;
    const Steel_Material_Record steel = s.Beam.material;
    ASSERT_DOUBLE_EQ(steel.design_fy, 355.0);
    Set_I_Profile(&s.Beam, 400, 180, 8.6, 13.5, 21);
    s.Beam.rolled = 0;
    s.Beam.material = steel;
    Set_I_Profile(&s.Connection_Section, 600, 200, 10, 15, 0);
    s.Connection_Section.rolled = 0;
    s.Connection_Section.material = steel;
    s.Haunch_Present = 1;
    s.Haunch_Length = 500;
    s.Haunch_Flange_Width = 200;
    s.Haunch_Flange_Thickness = 15;
    s.Transverse_Stiffeners = 1;
    s.Beam_Stiffeners_Full_Depth = 1;
    s.Web_Plate_Count = 0;
    Side().N_d = Side().V_d = 0;
    Side().M_d = 100e6;
    Side().N_v_d = Side().M_v_d = Side().V_v_d = 0;
  }
};

TEST_F(ShearPanelSpliceTest, BeamWebPanelWithoutColumnEdges) {
  ASSERT_NO_FATAL_FAILURE(Load_Haunched_Splice());
  EXPECT_EQ(Run(stream, 2), 0);
  const double F = 100e6 / 600.0;
  // S355: τ_Rd = 355/√3, σ_Rd = 355 of the beam's steel.
  const double U_tau = F / (500.0 * 10.0) / (355.0 / std::sqrt(3.0));
  const double U_sigma_t = F / (180.0 * 13.5) / 355.0;
  EXPECT_NEAR(U_tau, 0.1626, 1e-4);
  EXPECT_NEAR(Side().U_sp, std::max(U_tau, U_sigma_t), 1e-4);
  EXPECT_NEAR(Side().U_sp, 0.1932, 1e-4);
  EXPECT_TRUE(Has("Trägersteg als ideales Schubfeld")) << Bytes();
  EXPECT_FALSE(Has("Stützensteg")) << Bytes();
  EXPECT_TRUE(Has("╠╬\\b╬r = 55.6 N/mm²,  ╠╬\\t╬r = 68.6 N/mm²,  ╠╬\\l╬r = 0.0 N/mm²,  "
                  "╠╬\\r╬r = 0.0 N/mm²\n"))
      << Bytes();
  for (int level = 0; level <= 2; ++level) Expect_Silent_Equal(level);
}

TEST_F(ShearPanelSpliceTest, SplicesThatAreNotChecked) {
  struct Case {
    const char *name;
    void (*change)(Joint_Model *, Connection_Side *);
  };
  const Case cases[] = {
      {"supplementary option off",
       [](Joint_Model *m, Connection_Side *) { m->Additional_Checks = 0; }},
      {"rolled beam", [](Joint_Model *, Connection_Side *s) { s->Beam.rolled = 1; }},
      {"ribs not full depth",
       [](Joint_Model *, Connection_Side *s) { s->Beam_Stiffeners_Full_Depth = 0; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Load_Haunched_Splice());
    c.change(model, &Side().Side_Copy);
    std::unique_ptr<Combination_Result> before(new Combination_Result(*result));
    Restart();
    EXPECT_EQ(Run(stream, 2), 0);
    EXPECT_EQ(Bytes(), "");
    EXPECT_EQ(std::memcmp(before.get(), result.get(), sizeof(Combination_Result)), 0);
  }
}

TEST_F(ShearPanelSpliceTest, ZeroHaunchLengthCannotBeVerified) {
  ASSERT_NO_FATAL_FAILURE(Load_Haunched_Splice());
  Side().Side_Copy.Haunch_Length = 0;
  EXPECT_EQ(Run(stream, 1), 1);
  EXPECT_DOUBLE_EQ(Side().U_sp, -1.0);
  EXPECT_DOUBLE_EQ(result->U, -1.0);
  EXPECT_TRUE(Has("kein Nachweis möglich")) << Bytes();
}

} // namespace
