// The distances e_1 to e_7 of the member cuts from the node, on the joints of
// tests/fixtures/joints with the geometry the data check derived, and with
// the stiffener lines, angles and plates set by hand where a case needs them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "stahl_ec3/anschluss/forces/cut_forces.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

const double DEG = 0.017453292519943295;

struct Values {
  double e_1, e_2, e_2l, e_3, e_5, e_6, e_7;
};

Values Geometry_Values(const Joint_Geometry_Block &g) {
  Values v{-1, -1, -1, -1, -1, -1, -1};
  Calc_Joint_Geometry_Values(&g, &v.e_1, &v.e_2, &v.e_2l, &v.e_3, &v.e_5, &v.e_6, &v.e_7);
  return v;
}

void Expect_Values(const Values &v, const Values &expected) {
  EXPECT_NEAR(v.e_1, expected.e_1, 1e-9);
  EXPECT_NEAR(v.e_2, expected.e_2, 1e-9);
  EXPECT_NEAR(v.e_2l, expected.e_2l, 1e-9);
  EXPECT_NEAR(v.e_3, expected.e_3, 1e-9);
  EXPECT_NEAR(v.e_5, expected.e_5, 1e-9);
  EXPECT_NEAR(v.e_6, expected.e_6, 1e-9);
  EXPECT_NEAR(v.e_7, expected.e_7, 1e-9);
}

class JointGeometryValuesTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }

private:
  int saved_refresh_ = 0;
};

// HE 300 B: h 300, z_s 150. IPE 500: h 500, t_f 16, z_s 250. IPE 400: h 400,
// t_f 13.5, z_s 200.

TEST_F(JointGeometryValuesTest, WeldedBeamToColumnJointPlacesTheCutsAtTheFlangeCentres) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP", 153));
  const Joint_Geometry_Block &g = model->Geometry;
  // The stiffener lines lie at the beam's flange centres: d_st = 500 - 16,
  // 8 below the top edge; the beam's axis is 250 - 8 above the lower cut.
  EXPECT_NEAR(g.Column.Stiffener_Distance, 484, 1e-9);
  EXPECT_NEAR(g.Column.Upper_Stiffener_Line, 8, 1e-9);
  Expect_Values(Geometry_Values(g), {150, 242, 0, 242, 150, 484, 0});
}

TEST_F(JointGeometryValuesTest, InclinedAxisAndEndPlateShiftTheRightCut) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_ipe500_153_01.INP", 153));
  Joint_Geometry_Block &g = model->Geometry;
  g.Column.Stiffener_Distance = 480;
  g.Column.Upper_Stiffener_Line = 10;
  g.Right_Side().Axis_Angle = 5;
  const double t = tan(5 * DEG);
  // e_3 = 480 + 10 - 250 - 20 tan 5°; e_2 = e_3 - 150 tan 5°.
  const double e_3 = 240 - 20 * t;
  Expect_Values(Geometry_Values(g), {150, e_3 - 150 * t, 0, e_3, 150, 480, 0});

  // A thermal layer of 12 mm moves the face to 6 mm; e_2 keeps h_c - z_s,c.
  g.Right_Side().Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
  g.Right_Side().Thermal_Layer_Plate.t = 12;
  Expect_Values(Geometry_Values(g), {6, e_3 - 150 * t, 0, e_3, 150, 480, 0});

  // The layer counts only behind an end plate.
  g.Right_Side().Connection_Kind = CONNECTION_WELDED;
  Expect_Values(Geometry_Values(g), {150, 240 - 150 * t, 0, 240, 150, 480, 0});
}

TEST_F(JointGeometryValuesTest, TwoSidedJointTakesTheLeftAxisFromTheRightOne) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP", 153));
  Joint_Geometry_Block &g = model->Geometry;
  ASSERT_EQ(g.Sides, SIDES_BOTH);
  g.Column.Stiffener_Distance = 390;
  g.Column.Upper_Stiffener_Line = 5;
  // Horizontal beams at one level: e_3 = 390 + 5 - 200, all axes at e_3.
  Expect_Values(Geometry_Values(g), {150, 195, 195, 195, 150, 390, 195});

  // The left beam 30 mm lower: its axis meets the column 30 mm lower; an
  // inclined left axis rises by z_s,c tan α_l to its face.
  g.Beam_Top_Offset = 30;
  g.Left_Side().Axis_Angle = -4;
  Expect_Values(Geometry_Values(g), {150, 195, 165, 195, 150, 390, 165 + 150 * tan(-4 * DEG)});
}

TEST_F(JointGeometryValuesTest, LeftSideAloneGivesOnlyTheLeftAxis) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP", 153));
  Joint_Geometry_Block &g = model->Geometry;
  g.Sides = SIDES_LEFT;
  g.Column.Stiffener_Distance = 390;
  g.Column.Upper_Stiffener_Line = 5;
  g.Left_Side().Axis_Angle = 3;
  const double t = tan(3 * DEG);
  // e_7 = 390 + 5 - 200 - 20 tan 3° (end plate), e_2,l = e_7 - 150 tan 3°.
  const double e_7 = 195 - 20 * t;
  Expect_Values(Geometry_Values(g), {150, 0, e_7 - 150 * t, 0, 150, 390, e_7});

  // A left layer moves only the left face.
  g.Left_Side().Thermal_Layer = THERMAL_LAYER_APPROVAL_2029;
  g.Left_Side().Thermal_Layer_Plate.t = 8;
  Expect_Values(Geometry_Values(g), {150, 0, e_7 - 150 * t, 0, 4, 390, e_7});

  // No side present: only the column's own distances.
  g.Sides = 3;
  Expect_Values(Geometry_Values(g), {150, 0, 0, 0, 150, 390, 0});
}

TEST_F(JointGeometryValuesTest, BeamSpliceLeversFromTheRightBeam) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP", 153));
  Joint_Geometry_Block &g = model->Geometry;
  g.Configuration = JOINT_BEAM_SPLICE;
  g.Column.Stiffener_Distance = 484;
  // e_3 = 500 - 250 - 16 / 2: from the centroid to the compression flange.
  struct Case {
    double t_zw, e_1;
  };
  for (const Case &c : {Case{0, 0}, Case{0.1, 0}, Case{0.2, 0.1}, Case{10, 5}}) {
    SCOPED_TRACE(c.t_zw);
    g.Intermediate_Plate.t = c.t_zw;
    Expect_Values(Geometry_Values(g), {c.e_1, 0, 0, 242, 0, 0, 0});
  }

  // Only the left side present, an IPE 400 on it: e_3 still from the
  // right's IPE 500, the plate's half goes to e_5.
  g.Sides = SIDES_LEFT;
  Init_Catalogue_Profile(&g.Left_Side().Beam, PROFILE_TYPE_I, "IPE400");
  g.Left_Side().Connection_Kind = CONNECTION_WELDED;
  g.Intermediate_Plate.t = 10;
  Expect_Values(Geometry_Values(g), {0, 0, 0, 242, 5, 0, 0});
}

TEST_F(JointGeometryValuesTest, EndPlateSpliceWithThermalLayerAndInclinedBeam) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_ipe500_153_01.INP", 153));
  Joint_Geometry_Block &g = model->Geometry;
  Connection_Side &r = g.Right_Side();
  g.Configuration = JOINT_BEAM_SPLICE;
  r.Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
  r.Thermal_Layer_Plate.t = 10;
  // A beam at 6°: the vertical depth 500 / cos 6°, the centroid z_s / cos 6°
  // (an inclined beam), the flange t_f / cos 6°; the end plate shifts the
  // cut by t_p tan α.
  r.Beam_Angle = 6;
  r.Beam_Inclined = 1;
  r.Axis_Angle = 6;
  const double cos6 = cos(6 * DEG);
  const double e_3 = 500 / cos6 - 250 / cos6 - 8 / cos6 - 20 * tan(6 * DEG);
  Expect_Values(Geometry_Values(g), {5, 0, 0, e_3, 0, 0, 0});
}

} // namespace
