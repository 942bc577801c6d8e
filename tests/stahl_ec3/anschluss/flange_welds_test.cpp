#include "stahl_ec3/anschluss/flange_welds.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "joint_fixture.h"
#include "side_result_fixture.h"
#include "stahl_ec3/anschluss/combination_result.h"
#include "stahl_ec3/anschluss/governing_resistance.h"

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

} // namespace
