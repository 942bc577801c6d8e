// Shear resistances of end plate, beam web and column flange (τ_Rd · t · d_w)
// with the limitation by the beam's web weld, and the joint's values of the
// column web panel and the beam's plastic shear resistance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/resistance_test_util.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double TOL = 1e-6;
const double SQRT3 = std::sqrt(3.0);

// End-plate fixture: S355 (f_u 490, β_w 0.9), end plate 20 mm, IPE 400 with
// d_w = 331 mm and t_w = 8.6 mm, web weld a = 5 mm, γM0 1.0, γM2 1.25.
const double V_EP = 355.0 / SQRT3 * 331.0 * 20.0; // 1356.83 kN
const double V_BW = 355.0 / SQRT3 * 331.0 * 8.6;  // 583.44 kN
const double F1W_D_S355 = 490.0 / (0.9 * 1.25);   // 435.6 N/mm²
double Fillet_S355(double a) {
  return 331.0 * 2.0 / SQRT3 * F1W_D_S355 * a;
}

// Welded fixture: S235 (f_u 360, β_w 0.8), IPE 500 with d_w = 426 mm and
// t_w = 10.2 mm, column flange t_fu = 19 mm, web weld a = 6 mm.
const double TAU_S235 = 235.0 / SQRT3;
const double F_W_WELDED = 426.0 * 2.0 / SQRT3 * (360.0 / (0.8 * 1.25)) * 6.0; // 1062.5 kN

class PlateShearResistanceTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Weld_Governs = 0;
    saved_level_ = Heading_Level;
    Heading_Level = 2;
    // The chapter numbers of a fresh list: the heading reads 1.1.
    saved_headings_ = OLI_Headings;
    Set_Heading_Style(6, 0, 0);
    Print_Heading(stream, 1, "Nachweise");
    Restart();
    result.reset(new Side_Result{});
  }
  void TearDown() override {
    OLI_Headings = saved_headings_;
    Heading_Level = saved_level_;
    Weld_Governs = 0;
    JointTest::TearDown();
  }
  void Read(const char *name) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(name));
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
    // The profile's d_w, computed from its dimensions, in the round value of
    // the tables, so that the hand values hold to the last digits.
    Profile_Record &section = result->Side_Copy.Connection_Section;
    section.d_w = std::round(section.d_w);
  }
  Connection_Side &Side() { return model->Geometry.Side[SIDE_RIGHT]; }

  Joint_Resistance_Run Run(FILE *document, int detail) {
    Joint_Resistance_Run run = Right_Side_Run(model, result.get(), document, detail, 0.0);
    run.blocks = 1;
    return run;
  }
  // The column web panel (Gk 1) and the beam's plastic shear (Gk 7).
  void Set_Web_Values() {
    result->Computed_Components = (1 << 0) | (1 << 6);
    result->Components.V_wp_Rd = 300e3;
    result->Components.V_pl_Rd_Beam = 400e3;
  }

  std::unique_ptr<Side_Result> result;

private:
  int saved_level_ = 0;
  Heading_State saved_headings_{};
};

TEST_F(PlateShearResistanceTest, EndPlateAndBeamWebLimitedByTheWebWeld) {
  ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
  Set_Web_Values();
  Joint_Resistance_Run run = Run(nullptr, 0);
  Calc_Plate_Shear_Resistances(&run);
  // The fillet weld (832.4 kN) governs the end plate, not the beam web.
  ASSERT_LT(Fillet_S355(5.0), V_EP);
  EXPECT_NEAR(result->V_ep_Rd, Fillet_S355(5.0), 1e-6);
  EXPECT_NEAR(result->V_bw_Rd, V_BW, 1e-6);
  EXPECT_EQ(result->V_cf_Rd, 0.0);
  EXPECT_EQ(Weld_Governs, 1);
  EXPECT_NEAR(result->V_wp_Rd_Joint, 300e3, TOL);
  EXPECT_NEAR(result->V_pl_Rd_Joint, 400e3, TOL);
  EXPECT_EQ(run.blocks, 1 + 4);
}

TEST_F(PlateShearResistanceTest, WeldedJointFormsColumnFlangeAndBeamWebOnly) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  Joint_Resistance_Run run = Run(stream, 1);
  Calc_Plate_Shear_Resistances(&run);
  EXPECT_NEAR(result->V_cf_Rd, TAU_S235 * 426.0 * 19.0, 1e-6);
  EXPECT_EQ(result->V_ep_Rd, 0.0);
  // The web weld is welded to the column flange (S235): 1062.5 kN does not
  // limit the web's 589.5 kN.
  EXPECT_NEAR(result->V_bw_Rd, TAU_S235 * 426.0 * 10.2, 1e-6);
  EXPECT_EQ(Weld_Governs, 0);
  EXPECT_EQ(run.blocks, 1 + 2);
  const std::string text = Text();
  EXPECT_NE(text.find(Format_Short_Text("Schweißnähte:  F╬\\w,Rd╬r = %.2lf kN  (‗ %.2lf kN, "
                                        "nicht maßgebend)\n",
                                        F_W_WELDED * 0.001, TAU_S235 * 426.0 * 10.2 * 0.001)),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Stirnblech"), std::string::npos) << text;
}

TEST_F(PlateShearResistanceTest, EntryNeedsWebValuesOrAPlateCheck) {
  struct Case {
    const char *name;
    int include_shear, configuration, web_values;
    int heading;
    double V_ep, V_pl; // N
  };
  const Case cases[] = {
      {"end plate without shear", 0, JOINT_BEAM_TO_COLUMN, 0, 0, 0.0, 0.0},
      {"beam splice without Gk 1 and Gk 7", 1, JOINT_BEAM_SPLICE, 0, 0, 0.0, 0.0},
      {"beam splice with web values", 1, JOINT_BEAM_SPLICE, 1, 1, 0.0, 400e3},
      {"end plate with shear", 1, JOINT_BEAM_TO_COLUMN, 0, 1, Fillet_S355(5.0), 0.0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
    model->Include_Shear = k.include_shear;
    model->Geometry.Configuration = k.configuration;
    if (k.web_values) Set_Web_Values();
    Restart();
    Joint_Resistance_Run run = Run(stream, 2);
    Calc_Plate_Shear_Resistances(&run);
    EXPECT_EQ(Text().find("Schubtragfähigkeit") != std::string::npos, k.heading != 0) << Text();
    EXPECT_NEAR(result->V_ep_Rd, k.V_ep, 1e-6);
    EXPECT_NEAR(result->V_pl_Rd_Joint, k.V_pl, TOL);
    if (!k.include_shear) {
      EXPECT_EQ(result->V_bw_Rd, 0.0);
    }
  }
}

TEST_F(PlateShearResistanceTest, WeldWithinOneHundredthNewtonDoesNotGovern) {
  struct Case {
    double web_above_weld; // V_bw - F_w in N
    int governs;
  };
  for (const Case &k : {Case{0.005, 0}, Case{0.02, 1}, Case{-5.0, 0}}) {
    SCOPED_TRACE(k.web_above_weld);
    ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
    Weld_Governs = 0;
    // A web whose τ_Rd·t_w·d_w lies the given amount above the weld.
    const double V = F_W_WELDED + k.web_above_weld;
    result->Side_Copy.Connection_Section.t_w = V / (TAU_S235 * 426.0);
    Restart();
    Joint_Resistance_Run run = Run(stream, 1);
    Calc_Plate_Shear_Resistances(&run);
    EXPECT_EQ(Weld_Governs, k.governs);
    EXPECT_NEAR(result->V_bw_Rd, k.governs ? F_W_WELDED : V, 1e-6);
    EXPECT_EQ(Text().find("nicht maßgebend") != std::string::npos, !k.governs) << Text();
  }
}

TEST_F(PlateShearResistanceTest, WeldLimitNeedsCountedWeldsAndAThroatAboveATenth) {
  struct Case {
    int welds_counted;
    double a;
    double V_ep;
  };
  const Case cases[] = {
      {0, 5.0, V_EP},
      {1, 0.1, V_EP},
      {1, 0.11, Fillet_S355(0.11)},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.a);
    ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
    Weld_Governs = 0;
    model->Geometry.Local_Weld_Resistance = k.welds_counted;
    Side().Weld_Web.a = k.a;
    Joint_Resistance_Run run = Run(nullptr, 0);
    Calc_Plate_Shear_Resistances(&run);
    EXPECT_NEAR(result->V_ep_Rd, k.V_ep, 1e-6);
    EXPECT_NEAR(result->V_bw_Rd, std::min(k.V_ep, V_BW), 1e-6);
    EXPECT_EQ(Weld_Governs, k.V_ep < V_EP ? 1 : 0);
  }
}

TEST_F(PlateShearResistanceTest, ButtWeldNeedsTypeTwoWeldedThroughAndPrintsItsFormula) {
  struct Case {
    const char *name;
    int type, full_penetration, method;
    double a;
    double F_w; // N
    const char *formula;
  };
  const std::string dot = Mult_Dot;
  const std::string butt = " = f╬\\sw,d╬r" + dot + "a" + dot + "l╬\\eff╬r = ";
  const std::string directional =
      " = 2" + dot + "f╬\\1w,d╬r" + dot + "a" + dot + "l╬\\eff╬r/3╬/1/2╬r = ";
  const std::string simplified = " = 2" + dot + "f╬\\vw,d╬r" + dot + "a" + dot + "l╬\\eff╬r = ";
  const Case cases[] = {
      // f_sw,d = 0.9·490/1.25 = 352.8 N/mm².
      {"butt weld", WELD_BUTT, 1, WELD_METHOD_DIRECTIONAL, 8.6, 8.6 * 331.0 * 352.8, butt.c_str()},
      // A fillet throat reaching t_w stays a fillet weld in value and text.
      {"fillet as thick as the web", WELD_FILLET, 0, WELD_METHOD_DIRECTIONAL, 8.6, Fillet_S355(8.6),
       directional.c_str()},
      {"butt weld not welded through", WELD_BUTT, 0, WELD_METHOD_DIRECTIONAL, 5.0, Fillet_S355(5.0),
       directional.c_str()},
      {"slot weld", WELD_SLOT, 1, WELD_METHOD_DIRECTIONAL, 5.0, Fillet_S355(5.0),
       directional.c_str()},
      {"simplified method", WELD_FILLET, 0, WELD_METHOD_SIMPLIFIED, 5.0, Fillet_S355(5.0),
       simplified.c_str()},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
    Side().Weld_Web.type = k.type;
    Side().Weld_Web.full_penetration = k.full_penetration;
    Side().Weld_Web.a = k.a;
    model->Weld_Method = k.method;
    Restart();
    Joint_Resistance_Run run = Run(stream, 2);
    Calc_Plate_Shear_Resistances(&run);
    EXPECT_NEAR(result->V_ep_Rd, std::min(k.F_w, V_EP), 1e-6);
    const std::string line = "Schweißnähte:  F╬\\w,Rd╬r" + std::string(k.formula) +
                             Format_Short_Text("%.2lf kN", k.F_w * 0.001);
    EXPECT_NE(Text().find(line), std::string::npos) << line << "\n" << Text();
  }
}

TEST_F(PlateShearResistanceTest, SilentAndDocumentedRunsLeaveEqualResults) {
  ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
  Set_Web_Values();
  const Side_Result start = *result;
  Joint_Resistance_Run silent = Run(nullptr, 2);
  Calc_Plate_Shear_Resistances(&silent);
  const Side_Result quiet = *result;
  *result = start;
  Joint_Resistance_Run documented = Run(stream, 2);
  Calc_Plate_Shear_Resistances(&documented);
  EXPECT_EQ(memcmp(&quiet, result.get(), sizeof quiet), 0);
  EXPECT_EQ(silent.blocks, documented.blocks);
  EXPECT_FALSE(Bytes().empty());
}

TEST_F(PlateShearResistanceTest, EndPlateDerivationAtDetailTwo) {
  ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
  Set_Web_Values();
  Joint_Resistance_Run run = Run(stream, 2);
  Calc_Plate_Shear_Resistances(&run);
  End_OLI_Text(stream);
  Expect_Golden(Bytes(), "anschluss/plate_shear_endplate_detail2.txt");
}

} // namespace
