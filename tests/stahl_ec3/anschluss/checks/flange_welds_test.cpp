#include "stahl_ec3/anschluss/checks/flange_welds.h"

#include <cmath>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "stahl_ec3/anschluss/checks/governing_resistance.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

// Gk 19 gives the weld resistance of the web (0), the tension flange (1)
// and the compression flange (2), and nothing when it was not computed or
// for another component.
TEST(GoverningResistance, WeldsByForceIndex) {
  auto r = std::make_unique<Side_Result>();
  memset(r.get(), 0, sizeof(Side_Result));
  r->Components.F_w_Rd_Web = 300000.0;
  r->Components.F_w_Rd_Tension_Flange = 400000.0;
  r->Components.F_w_Rd_Compression_Flange = 500000.0;
  EXPECT_EQ(Print_Governing_Resistance(19, 1, nullptr, 0, r.get(), nullptr, 0), 0.0);
  r->Computed_Components = 1 << 18;
  const struct {
    int component, index;
    double F_Rd;
  } cases[] = {{19, 0, 300000.0}, {19, 1, 400000.0}, {19, 2, 500000.0}, {19, 3, 0.0}, {7, 0, 0.0}};
  for (const auto &c : cases)
    EXPECT_EQ(Print_Governing_Resistance(c.component, c.index, nullptr, 0, r.get(), nullptr, 0),
              c.F_Rd)
        << c.component << "/" << c.index;
}

class FlangeWeldsTest : public JointTest {};

// A weld group that cannot be checked (no plate in front) marks U_w and
// both maxima with -1 and returns 1, with and without a document alike.
TEST_F(FlangeWeldsTest, FailedWeldGroupMarksFailure) {
  Read_Fixture("welded_153_01.INP");
  auto result = std::make_unique<Combination_Result>();
  memset(result.get(), 0, sizeof(Combination_Result));
  Prepare_Side_Result(model, 0, 0, &result->Side[0], 0);
  result->Side[0].Side_Copy.Connection_Section.b_fo = 0.0;
  result->Side[0].Side_Copy.Connection_Section.b_fu = 0.0;
  result->Side[0].Side_Copy.Connection_Section.h = 0.0;
  result->Side[0].Flange_Weld_Top.a = 0.0;
  result->Side[0].Web_Weld.a = 0.0;
  result->Side[0].Flange_Weld_Bottom.a = 0.0;
  result->U = 0.5;
  auto silent = std::make_unique<Combination_Result>();
  memcpy(silent.get(), result.get(), sizeof(Combination_Result));
  EXPECT_EQ(Check_Flange_Welds_Deviation_Forces(model, 0, result.get(), nullptr, stream, 2, 0), 1);
  EXPECT_EQ(Check_Flange_Welds_Deviation_Forces(model, 0, silent.get(), nullptr, nullptr, 2, 0), 1);
  EXPECT_DOUBLE_EQ(result->Side[0].U_w, -1.0);
  EXPECT_DOUBLE_EQ(result->Side[0].U, -1.0);
  EXPECT_DOUBLE_EQ(result->U, -1.0);
  EXPECT_EQ(memcmp(result.get(), silent.get(), sizeof(Combination_Result)), 0);
}

// The welded IPE 500 side (a_1 = a_3 = 10, a_2 = 6 mm) under M = -200 kNm,
// V = 150 kN at the cut.
class FlangeWeldsIpe500Test : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Read_Fixture("welded_153_01.INP");
    result = std::make_unique<Combination_Result>();
    memset(result.get(), 0, sizeof(Combination_Result));
    Prepare_Side_Result(model, 0, 0, &result->Side[0], 0);
    R().M_d = 200e6;
    R().V_d = 150e3;
  }
  Side_Result &R() { return result->Side[0]; }
  int Run(FILE *document, int level = 2) {
    return Check_Flange_Welds_Deviation_Forces(model, 0, result.get(), nullptr, document, level, 0);
  }
  std::unique_ptr<Combination_Result> result;
};

// A fully penetrated butt weld at the tension flange: no welds 2,3 in the
// list, weld 1 with t_f = 16 mm over b = 200 mm. By hand A_w = 16*200 +
// 2*6*130 + 2*10*73.9 + 10*200 = 8238 mm^2.
TEST_F(FlangeWeldsIpe500Test, FullPenetrationFlangeTakesFlangeThickness) {
  R().Flange_Weld_Top.type = WELD_BUTT;
  R().Flange_Weld_Top.full_penetration = 1;
  EXPECT_EQ(Run(stream), 0);
  EXPECT_TRUE(Has(" Naht 1:  Trägerflansch mit Zug\n")) << Bytes();
  EXPECT_FALSE(Has("Nähte 2,3"));
  EXPECT_FALSE(Has("Naht 2:"));
  EXPECT_FALSE(Has("Naht 3:"));
  EXPECT_TRUE(Has(" Naht 1: ╬ta╬\\w╬r = 16.0 mm╬tl╬\\w╬r = 200.0 mm"));
  EXPECT_TRUE(Has("▓A╬\\w╬r = 82.38 cm²"));
  EXPECT_GT(R().U_w, 0.0);
  EXPECT_DOUBLE_EQ(R().U, R().U_w);
  EXPECT_DOUBLE_EQ(result->U, R().U_w);
}

// Directional method with the neglect option on an inclined flange that
// carries a deviation force: the heading, the red note, U_w the weld
// group's value as without deviation forces, the same numbers without a
// document; a side maximum already -1 stays -1.
TEST_F(FlangeWeldsIpe500Test, NeglectedDeviationForcesGiveTheRedNote) {
  model->Weld_Method = WELD_METHOD_DIRECTIONAL;
  model->Neglect_Deviation_Forces = 1;
  auto plain = std::make_unique<Combination_Result>();
  memcpy(plain.get(), result.get(), sizeof(Combination_Result));
  EXPECT_EQ(Check_Flange_Welds_Deviation_Forces(model, 0, plain.get(), nullptr, nullptr, 2, 0), 0);
  R().Flange_Weld_Top.opening_angle = 80.0;
  R().N_b_t = 500e3;
  R().V_b_t = -500e3 * std::sin(10.0 * M_PI / 180.0);
  auto silent = std::make_unique<Combination_Result>();
  memcpy(silent.get(), result.get(), sizeof(Combination_Result));
  EXPECT_EQ(Run(stream), 0);
  EXPECT_EQ(Check_Flange_Welds_Deviation_Forces(model, 0, silent.get(), nullptr, nullptr, 2, 0), 0);
  EXPECT_TRUE(Has("╬HNachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)\n")) << Bytes();
  EXPECT_TRUE(Has(std::string(" Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen ") +
                  Verdict_Red_Mark() + "\n"));
  EXPECT_FALSE(Has("Schweißnähte Zugflansch"));
  EXPECT_GT(plain->Side[0].U_w, 0.0);
  EXPECT_DOUBLE_EQ(R().U_w, plain->Side[0].U_w);
  EXPECT_EQ(memcmp(result.get(), silent.get(), sizeof(Combination_Result)), 0);

  R().U = -1.0;
  EXPECT_EQ(Run(nullptr), 0);
  EXPECT_DOUBLE_EQ(R().U, -1.0);
}

// Without the neglect option the inclined tension flange weld is verified:
// no note, and U_w is at least the weld group's value.
TEST_F(FlangeWeldsIpe500Test, InclinedFlangeWeldIsVerifiedDirectionally) {
  model->Weld_Method = WELD_METHOD_DIRECTIONAL;
  R().Flange_Weld_Top.opening_angle = 80.0;
  R().N_b_t = 500e3;
  R().V_b_t = -86.8e3;
  EXPECT_EQ(Run(stream), 0);
  EXPECT_TRUE(Has("Schweißnähte Zugflansch")) << Bytes();
  EXPECT_TRUE(Has(" Zugkraft N╬\\b,t╬r = 500.0 kN\n"));
  EXPECT_TRUE(Has(" beidseitige Kehlnaht mit a = 10.0 mm\n"));
  EXPECT_FALSE(Has("gesondert nachzuweisen"));
  EXPECT_GT(R().U_w, 0.0);
}

// Frame corner of variant 1 with a welded side: the tension flange (the
// compression flange on the mirrored model) is welded through with the
// member's flange thickness, limited to the tension plate's thickness.
TEST_F(FlangeWeldsIpe500Test, FrameCornerWeldsTheFlangeAtTheHeadPlateThrough) {
  model->Geometry.Configuration = JOINT_FRAME_CORNER;
  model->Geometry.Variant = VARIANT_VERTICAL;
  const struct {
    int mirrored;
    double plate_t;
    const char *line, *absent;
  } cases[] = {
      {0, 0.0, " Naht 1: ╬ta╬\\w╬r = 16.0 mm", " Naht 2:"},
      {0, 12.0, " Naht 1: ╬ta╬\\w╬r = 12.0 mm", " Naht 2:"},
      {1, 0.0, " Naht 8: ╬ta╬\\w╬r = 16.0 mm", " Naht 6:"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    Restart();
    model->Geometry.Tension_Plate.t = c.plate_t;
    model->Geometry.Tension_Plate.b = c.plate_t > 0 ? 200.0 : 0.0;
    R().Mirrored = c.mirrored;
    Run(stream);
    EXPECT_TRUE(Has(c.line)) << Bytes();
    EXPECT_FALSE(Has(c.absent));
  }
}

// The design forces of a welded IPE 500 beam inclined by 10 degrees give
// the tension flange's deviation force V_b,t = -N_b,t sin 10 (-86.8 kN at
// N_b,t = 500 kN, not -500 tan 10 = -88.2 kN).
TEST_F(FlangeWeldsIpe500Test, DeviationForceOfTheInclinedTensionFlange) {
  model->Geometry.Side[0].Beam_Inclined = 1;
  model->Geometry.Side[0].Beam_Angle = 10.0;
  ASSERT_EQ(model->Loads.Reference_Kind, LOAD_KIND_CUT_NORMAL);
  double *v = model->Loads.Cut_Normal[0].Values;
  v[LOAD_N_B1] = 0.0;
  v[LOAD_M_B1] = 500e3 * std::cos(10.0 * M_PI / 180.0) * 484.0;
  v[LOAD_V_B1] = 0.0;
  Prepare_Side_Result(model, 0, 0, &R(), 0);
  ASSERT_EQ(
      Calc_Design_Forces(model, result.get(), 0, 0, nullptr, 0, 1, 1, model->Geometry.Variant), 0);
  EXPECT_NEAR(R().N_b_t, 500e3, 1.0);
  EXPECT_NEAR(R().V_b_t, -86.824e3, 1.0);
}

} // namespace
