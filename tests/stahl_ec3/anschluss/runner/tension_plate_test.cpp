#include "stahl_ec3/anschluss/runner/tension_plate.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

class TensionPlateTest : public JointTest {
protected:
  // The end-plate fixture with a strap of two rows of M20 (e_1 50, p 70,
  // e_2 40), 15 mm thick and width wide, over 300 mm.
  void Read_With_Strap(double width) {
    Read_Fixture("endplate_153_01.INP");
    Joint_Geometry_Block &g = model->Geometry;
    g.Tension_Strap = 1;
    g.Strap_Row_Count = 2;
    g.Strap_Width = width;
    g.Strap_Length = 300.0;
    g.Strap_Edge_E1 = 50.0;
    g.Strap_Edge_E2 = 40.0;
    g.Strap_Row_Spacing[0] = 70.0;
    g.Head_Plate_Thickness = 15.0;
    Set_Bolt(&g.Strap_Bolt, 6); // M20
  }
};

// A plate without bolt rows cannot share the flange force: data-check line,
// U_tp = -1 and no closing utilisation line; the combination maximum
// becomes -1 and stays there.
TEST_F(TensionPlateTest, NoBoltRowsFailsWithoutMaximumLine) {
  Read_Fixture("endplate_153_01.INP");
  model->Geometry.Tension_Strap = 1;
  model->Geometry.Strap_Row_Count = 0;
  auto result = std::make_unique<Combination_Result>();
  memset(result.get(), 0, sizeof(Combination_Result));
  Prepare_Side_Result(model, 0, 0, &result->Side[0], 0);
  result->Side[0].N_b_t = 500000.0;
  result->U = 0.4;
  auto silent = std::make_unique<Combination_Result>();
  memcpy(silent.get(), result.get(), sizeof(Combination_Result));

  Check_Tension_Plate_Of_Model(model, 0, result.get(), stream, 2);
  Check_Tension_Plate_Of_Model(model, 0, silent.get(), nullptr, 2);
  EXPECT_DOUBLE_EQ(result->Side[0].U_tp, -1.0);
  EXPECT_DOUBLE_EQ(result->U, -1.0);
  EXPECT_EQ(memcmp(result.get(), silent.get(), sizeof(Combination_Result)), 0);
  const std::string text = Stream_Bytes(stream);
  EXPECT_NE(text.find("Zuglasche"), std::string::npos);
  EXPECT_EQ(text.find("Maximale Ausnutzung"), std::string::npos);
}

// Bolt rows present but a plate without width: the plate component cannot
// be prepared, U_tp = -1, the result block is written without the line
// "Maximale Ausnutzung", and the combination maximum becomes -1.
TEST_F(TensionPlateTest, FailingComponentSuppressesMaximumLine) {
  Read_With_Strap(0.0);
  auto result = std::make_unique<Combination_Result>();
  memset(result.get(), 0, sizeof(Combination_Result));
  Prepare_Side_Result(model, 0, 0, &result->Side[0], 0);
  result->Side[0].N_b_t = 300000.0;
  result->U = 0.4;
  auto silent = std::make_unique<Combination_Result>();
  memcpy(silent.get(), result.get(), sizeof(Combination_Result));

  Check_Tension_Plate_Of_Model(model, 0, result.get(), stream, 2);
  Check_Tension_Plate_Of_Model(model, 0, silent.get(), nullptr, 2);
  EXPECT_DOUBLE_EQ(result->Side[0].U_tp, -1.0);
  EXPECT_DOUBLE_EQ(result->U, -1.0);
  EXPECT_EQ(memcmp(result.get(), silent.get(), sizeof(Combination_Result)), 0);
  const std::string text = Stream_Bytes(stream);
  EXPECT_NE(text.find("Blech mit Zug (Netto)"), std::string::npos) << text;
  EXPECT_NE(text.find("Nachweisergebnis"), std::string::npos);
  EXPECT_EQ(text.find("Maximale Ausnutzung"), std::string::npos);
}

// With the explanatory sketches the plate in tension, the bolts in shear and
// the first bearing row each get their component sketch beside the check;
// without them none is drawn, and the results are the same either way.
TEST_F(TensionPlateTest, ComponentSketchesBesideTheChecks) {
  Read_With_Strap(200.0);
  auto result = std::make_unique<Combination_Result>();
  memset(result.get(), 0, sizeof(Combination_Result));
  Prepare_Side_Result(model, 0, 0, &result->Side[0], 0);
  result->Side[0].N_b_t = 300000.0;
  auto plain = std::make_unique<Combination_Result>();
  memcpy(plain.get(), result.get(), sizeof(Combination_Result));

  model->Output.explanatory_sketches = 1;
  Check_Tension_Plate_Of_Model(model, 0, result.get(), stream, 2);
  const std::string with_sketches = Stream_Bytes(stream);
  size_t count = 0;
  for (size_t at = with_sketches.find("#SHOWGRAFIC"); at != std::string::npos;
       at = with_sketches.find("#SHOWGRAFIC", at + 1))
    count++;
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(with_sketches.find("nan"), std::string::npos);
  EXPECT_GT(result->Side[0].U_tp, 0.0);

  Restart();
  model->Output.explanatory_sketches = 0;
  Check_Tension_Plate_Of_Model(model, 0, plain.get(), stream, 2);
  EXPECT_EQ(Stream_Bytes(stream).find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(memcmp(result.get(), plain.get(), sizeof(Combination_Result)), 0);
}

} // namespace
