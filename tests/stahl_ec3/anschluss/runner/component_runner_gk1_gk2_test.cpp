// The runner with the column web panel in shear (Gk 1) and the column web
// in transverse compression (Gk 2): what they take from the joint and the
// side's results, their preconditions and what they store. HE 300 B
// column: h 300, t_w 11, t_f 19, r 27, d 208.
#include "stahl_ec3/anschluss/runner/component_runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double SQRT2 = std::sqrt(2.0);
const double SQRT3 = std::sqrt(3.0);
// A_vz of the HE 300 B: (h - 2·t_f)·t_w + (4 - π)·r² + (t_w + 2·r)·t_f.
const double A_VZ = 262.0 * 11.0 + (4.0 - M_PI) * 27.0 * 27.0 + (11.0 + 54.0) * 19.0;

class Gk1Gk2RunnerTest : public JointTest {
protected:
  void Load(const char *name, int mirrored = 0) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(name));
    Set_EC3_NAD_Version(0);
    combination.reset(new Combination_Result{});
    for (int side = SIDE_RIGHT; side < SIDE_COUNT; ++side)
      if (Is_Side_Present(&model->Geometry, side))
        Prepare_Side_Result(model, 0, side, R(side), mirrored);
  }
  Joint_Geometry_Block *G() { return &model->Geometry; }
  Side_Result *R(int side = SIDE_RIGHT) { return &combination->Side[side]; }
  int Run(int component, FILE *document = nullptr, int detail = 2, int side = SIDE_RIGHT) {
    return Compute_Basic_Component(component, model, side, combination.get(), document, detail, 0);
  }
  double gamma_M0() { return model->Safety_Factors.gamma_M0; }

  std::unique_ptr<Combination_Result> combination;
};

// V_wp,Rd of the unstiffened welded joint (IPE 500, t_f 16, S235): the
// shear area A_vz under the 2005 rules; under the newer rules t_w·h = 3300
// mm² plus the flange hinges 4·M_pl,fc,Rd/(h_b - t_fb).
TEST_F(Gk1Gk2RunnerTest, WebPanelShearAreaFollowsTheRuleEdition) {
  const double M_pl_fc = 300.0 * 19.0 * 19.0 / 4.0 * 235.0;
  const struct {
    int version;
    double V_wp_Rd;
  } cases[] = {
      {0, 0.9 * 235.0 * A_VZ / SQRT3},
      {1, 0.9 * 235.0 * 3300.0 / SQRT3 + 4.0 * M_pl_fc / (500.0 - 16.0)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_NO_FATAL_FAILURE(Load("welded_153_01.INP"));
    Set_EC3_NAD_Version(c.version);
    EXPECT_EQ(Run(1), 0);
    EXPECT_NEAR(R()->Components.V_wp_Rd, c.V_wp_Rd / gamma_M0(), 1.0);
    EXPECT_EQ(R()->Computed_Components, 0x1);
  }
}

// Flange angles L 150 x 90 x 12 on an IPE 300 (S235), the 90 mm leg on the
// column: under the newer rules the flange hinges act over the lever arm of
// the angles, from the bolt row in the column leg (e_1 40 below the leg's
// end) to the middle of the lower angle's leg, z = 300 + 90 - 40 + 12/2 =
// 356 mm.
TEST_F(Gk1Gk2RunnerTest, FlangeAnglesGiveTheWebPanelTheirLeverArm) {
  const double M_pl_fc = 300.0 * 19.0 * 19.0 / 4.0 * 235.0;
  const struct {
    int version;
    double V_wp_Rd;
  } cases[] = {
      {0, 0.9 * 235.0 * A_VZ / SQRT3},
      {1, 0.9 * 235.0 * 3300.0 / SQRT3 + 4.0 * M_pl_fc / 356.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_NO_FATAL_FAILURE(Load("flangeangles_153_01.INP"));
    ASSERT_NO_FATAL_FAILURE(Restart());
    Set_EC3_NAD_Version(c.version);
    EXPECT_EQ(Run(1, stream, 2), 0);
    EXPECT_EQ(R()->Computed_Components, 0x1);
    EXPECT_NEAR(R()->Components.V_wp_Rd, c.V_wp_Rd / gamma_M0(), 1.0);
    EXPECT_FALSE(Has("Fehler beim Datencheck"));
    EXPECT_EQ(Has("z╬\\wp╬r = h╬\\r╬r = 356.0 mm"), c.version == 1);
  }
}

// The end plate's lever arm asks for the approximate inner lever arm during
// Gk 1 only; the state of the caller is kept.
TEST_F(Gk1Gk2RunnerTest, WebPanelKeepsTheLeverArmMode) {
  ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
  Set_EC3_NAD_Version(1);
  for (int approximate : {0, 1}) {
    Lever_Arm_Approximate = approximate;
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(Lever_Arm_Approximate, approximate);
    EXPECT_GT(R()->Components.V_wp_Rd, 0.9 * 355.0 * 3300.0 / SQRT3 / gamma_M0());
  }
  Lever_Arm_Approximate = 0;
}

// Beams of a two-sided joint may differ in depth by up to 0.1·h_c = 30 mm.
TEST_F(Gk1Gk2RunnerTest, TwoSidedWebPanelNeedsBeamsOfSimilarDepth) {
  const struct {
    double h_left;
    int elastic;
    bool computed;
    const char *line;
  } cases[] = {
      {370.0, 0, true, nullptr},
      {369.9, 0, false, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"},
      {430.5, 1, false, "Das Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.h_left);
    ASSERT_NO_FATAL_FAILURE(Load("twosided_153_01.INP"));
    ASSERT_NO_FATAL_FAILURE(Restart());
    model->Elastic_Shear_Panel = c.elastic;
    R(SIDE_LEFT)->Side_Copy.Connection_Section.h = c.h_left;
    EXPECT_EQ(Run(1, stream, 1), 0);
    EXPECT_EQ(R()->Computed_Components & 0x1, c.computed ? 0x1 : 0);
    if (c.computed) {
      EXPECT_NEAR(R()->Components.V_wp_Rd, 0.9 * 355.0 * A_VZ / SQRT3 / gamma_M0(), 1.0);
      EXPECT_FALSE(Has("Trägerhöhen unterschiedlich"));
    } else {
      EXPECT_EQ(R()->Components.V_wp_Rd, 0.0);
      EXPECT_TRUE(Has("Das Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden "
                      "(Trägerhöhen unterschiedlich).\n"));
      EXPECT_TRUE(Has(c.line));
    }
  }
}

TEST_F(Gk1Gk2RunnerTest, DiagonalStiffenersCarryThePanelShear) {
  for (int check : {0, 1}) {
    SCOPED_TRACE(check);
    ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
    ASSERT_NO_FATAL_FAILURE(Restart());
    G()->Column.Diagonal_Stiffeners = 1;
    model->Stiffener_Check = check;
    EXPECT_EQ(Run(1, stream, 2), 0);
    EXPECT_EQ(R()->Computed_Components, 0);
    EXPECT_EQ(R()->Components.V_wp_Rd, 0.0);
    EXPECT_TRUE(Has("Kraftübertragung durch Diagonalsteifen  ê  "));
    EXPECT_TRUE(Has("Anforderungen an die Steifen: "));
    EXPECT_EQ(Has("s. Nachweis der Stegsteifen\n"), check == 1);
    EXPECT_EQ(Has("Nachweis der Stegsteifen erforderlich "), check == 0);
  }
}

// A web of 2.5 mm (d/t = 83 > 69·ε = 56) is outside the method: nothing is
// stored; the elastic shear-panel check takes over, or the side fails.
TEST_F(Gk1Gk2RunnerTest, SlenderWebPanelIsLeftToTheShearPanelCheck) {
  for (int elastic : {0, 1}) {
    for (bool documented : {false, true}) {
      SCOPED_TRACE(elastic * 10 + documented);
      ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
      ASSERT_NO_FATAL_FAILURE(Restart());
      G()->Column.Profile.t_w = 2.5;
      model->Elastic_Shear_Panel = elastic;
      EXPECT_EQ(Run(1, documented ? stream : nullptr, 1), elastic ? 0 : 1);
      EXPECT_EQ(R()->Computed_Components, 0);
      EXPECT_EQ(R()->Components.V_wp_Rd, 0.0);
      if (!documented) continue;
      EXPECT_EQ(Has("Das Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis)"),
                elastic == 1);
      EXPECT_EQ(Has("Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"),
                elastic == 0);
    }
  }
}

// End plate t_p 20 with flange welds a 8 on IPE 400 (t_f 13.5):
// b_eff,c,wc = t_fb + 2·√2·a_b + 5·(t_fc + s_c) + s_p. Below the flange
// the overhang h_pu gives a_b and s_p; above it h_po = 90 leaves s_p = 2·t_p.
TEST_F(Gk1Gk2RunnerTest, EndPlateSpreadBelowTheCompressionFlange) {
  const struct {
    double h_pu, a_b, s_p;
  } cases[] = {
      {15.0, 8.0, 23.69}, {5.0, 5.77, 16.84}, // overhang below √2·a_b: leg averaged, s_p < t_p
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.h_pu);
    ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
    R()->h_pu = c.h_pu;
    EXPECT_EQ(Run(2), 0);
    const double b_eff = 13.5 + 2.0 * SQRT2 * c.a_b + 5.0 * (19.0 + 27.0) + c.s_p;
    EXPECT_NEAR(R()->Components.b_eff_c_wc, b_eff, 0.05);
    EXPECT_EQ(R()->Computed_Components, 0x2);
    EXPECT_GT(R()->Components.F_c_wc_Rd_Lower, 0.0);
    EXPECT_GT(R()->Components.F_c_wc_Rd_Upper, R()->Components.F_c_wc_Rd_Lower);
  }
}

// Welded IPE 500 (t_f 16, a 10): c = √2·10 + 2.5·(19 + 27) = 129.14 and
// b_eff = t_fb + 2·c; a free column end e' = 20 mm < c beside the lower
// flange (mirrored model) gives t_fb + c + e'.
TEST_F(Gk1Gk2RunnerTest, WeldedFlangeNearTheColumnEnd) {
  const double c = SQRT2 * 10.0 + 2.5 * 46.0;
  const struct {
    int mirrored;
    double e_1;
    double b_eff;
  } cases[] = {
      {0, 20.0, 16.0 + 2.0 * c},
      {1, 20.0, 16.0 + c + 20.0},
      {1, 0.0, 16.0 + 2.0 * c}, // no free end
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.mirrored * 100 + k.e_1);
    ASSERT_NO_FATAL_FAILURE(Load("welded_153_01.INP", k.mirrored));
    G()->Right_Side().Edge_E1_Column = k.e_1;
    EXPECT_EQ(Run(2), 0);
    EXPECT_NEAR(R()->Components.b_eff_c_wc, k.b_eff, 0.01);
  }
}

// Flange angles L 150x90x12 (t_a 12, r_a 12): one run, b_eff = 2·t_a +
// 0.6·r_a + 5·(t_fc + s_c), the same value for both flanges.
TEST_F(Gk1Gk2RunnerTest, FlangeAnglesRunOnceForBothFlanges) {
  ASSERT_NO_FATAL_FAILURE(Load("flangeangles_153_01.INP"));
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_EQ(Run(2, stream, 0), 0);
  EXPECT_NEAR(R()->Components.b_eff_c_wc, 24.0 + 7.2 + 230.0, 0.01);
  EXPECT_GT(R()->Components.F_c_wc_Rd_Lower, 0.0);
  EXPECT_EQ(R()->Components.F_c_wc_Rd_Upper, R()->Components.F_c_wc_Rd_Lower);
  EXPECT_EQ(R()->Computed_Components, 0x2);
  EXPECT_TRUE(Has("unterer Trägerflansch:\n"));
  EXPECT_FALSE(Has("oberer Trägerflansch"));
}

// Documenting changes no result: the side block after a silent run equals
// the one after runs at levels 0, 1 and 2.
TEST_F(Gk1Gk2RunnerTest, DocumentedRunsStoreTheSilentResults) {
  for (const char *name : {"endplate_153_01.INP", "welded_stiffened_153_01.INP"}) {
    for (int component : {1, 2}) {
      SCOPED_TRACE(std::string(name) + " Gk " + std::to_string(component));
      ASSERT_NO_FATAL_FAILURE(Load(name));
      const int silent_status = Run(component);
      unsigned char silent[sizeof(Side_Result)];
      std::memcpy(silent, R(), sizeof silent);
      EXPECT_NE(R()->Computed_Components, 0);
      for (int detail : {0, 1, 2}) {
        ASSERT_NO_FATAL_FAILURE(Load(name));
        ASSERT_NO_FATAL_FAILURE(Restart());
        EXPECT_EQ(Run(component, stream, detail), silent_status);
        EXPECT_EQ(std::memcmp(R(), silent, sizeof silent), 0) << "detail " << detail;
      }
    }
  }
}

} // namespace
