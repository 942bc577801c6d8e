// Basic component 19: one weld by the simplified and the directional
// method, the angle leg, the throat through filler plates, the detail
// levels and the findings of PREPARE.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/plate.h"
#include "material/weld.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// S235, f_u = 360 N/mm², β_w = 0.8, γM2 = 1.25: f_vw,d = 360/√3/(0.8·1.25).
const double F_VW_D = 360.0 / std::sqrt(3.0) / (0.8 * 1.25); // 207.85 N/mm²

class Gk19WeldTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    EC3_NAD_Version = 0;
    Weld_Governs = 0;
  }

  // A fillet weld of throat a and length l between two S235 plates 10 mm
  // and 20 mm thick, simplified method.
  Gk19_Weld_Record Fillet(double a, double l) {
    Gk19_Weld_Record r;
    Init_Gk19_Weld(&r);
    r.gamma_M2 = 1.25;
    r.Weld.type = WELD_FILLET;
    r.Weld.a = a;
    r.Weld.l_w = l;
    r.Weld.full_length = 1;
    r.Plate_1.t = 10.0;
    r.Plate_2.t = 20.0;
    return r;
  }

  // PREPARE and COMPUTE with the document at the level (below -1: none).
  int Run(Gk19_Weld_Record *r, int detail) {
    FILE *document = detail < -1 ? nullptr : stream;
    if (Prepare_Gk19_Weld(r, document, 0, nullptr)) return -1;
    return Compute_Gk19_Weld(r, document, detail);
  }
};

TEST_F(Gk19WeldTest, InitSetsTheDefaults) {
  Gk19_Weld_Record r;
  Init_Gk19_Weld(&r);
  EXPECT_EQ(r.genormt, 1);
  EXPECT_EQ(r.gamma_M2, 0.0);
  EXPECT_EQ(r.Weld.type, WELD_FILLET);
  EXPECT_EQ(r.Weld.a, 0.0);
  EXPECT_EQ(r.Weld.opening_angle, 90.0);
  EXPECT_EQ(r.Connected_Leg, 1);
  EXPECT_EQ(r.Directional_Method, 0);
  EXPECT_EQ(r.F_w_Rd_Sum, 0.0);
  // The catalogue angle L 120 X 10.
  EXPECT_DOUBLE_EQ(r.Angle_Profile.h, 120.0);
  EXPECT_DOUBLE_EQ(r.Angle_Profile.t_w, 10.0);
  Init_Gk19_Weld(nullptr);
}

// a = 4 mm on S235: F_w,Rd = f_vw,d·a = 831.38 N/mm; over 130 mm 108.08 kN.
TEST_F(Gk19WeldTest, SimplifiedFilletPerLengthAndOverTheLength) {
  Gk19_Weld_Record r = Fillet(4.0, 0.0);
  EXPECT_EQ(Run(&r, 1), 0);
  EXPECT_NEAR(r.F_w_Rd_Sum, 831.38e3, 10.0); // N/m
  EXPECT_NEAR(r.F_w_Rd_Sum, F_VW_D * 4.0 * 1000.0, 1e-6);
  EXPECT_FALSE(Has("Gesamt"));

  Restart();
  r = Fillet(4.0, 130.0);
  EXPECT_EQ(Run(&r, 1), 0);
  EXPECT_NEAR(r.F_w_Rd_Sum, 108.08e3, 10.0); // N
  EXPECT_TRUE(Has("Gesamt F╬\\w,Rd╬r = 108.1 kN\n")) << Show_Bytes(Text());
  EXPECT_EQ(r.f1w_d, 0.0);
  EXPECT_EQ(Weld_Governs, 0);
}

TEST_F(Gk19WeldTest, DetailLevelsAndNoDocumentAgree) {
  struct Case {
    const char *name;
    int directional;
    double length;
  };
  const Case cases[] = {{"simplified, per length", 0, 0.0},
                        {"simplified, 130 mm", 0, 130.0},
                        {"directional", 1, 130.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Gk19_Weld_Record reference = Fillet(4.0, c.length);
    reference.Directional_Method = c.directional;
    const int status = Run(&reference, -2);
    EXPECT_EQ(status, 0);
    for (int detail = 0; detail <= 2; detail++) {
      Restart();
      Gk19_Weld_Record r = Fillet(4.0, c.length);
      r.Directional_Method = c.directional;
      EXPECT_EQ(Run(&r, detail), status) << detail;
      EXPECT_EQ(r.F_w_Rd_Sum, reference.F_w_Rd_Sum) << detail;
      EXPECT_EQ(r.f1w_d, reference.f1w_d) << detail;
      EXPECT_EQ(r.f2w_d, reference.f2w_d) << detail;
      EXPECT_FALSE(Bytes().empty()) << detail;
    }
  }
}

TEST_F(Gk19WeldTest, TotalLineByLevel) {
  Gk19_Weld_Record r = Fillet(4.0, 130.0);
  Run(&r, 2);
  EXPECT_TRUE(Has("Nahtlänge l╬\\eff╬r = 130.0 mm  ê  F╬\\w,Rd╬r╬/.╬rl╬\\eff╬r = 108.1 kN\n"))
      << Show_Bytes(Text());
  EXPECT_FALSE(Has("Gesamt F"));
  Restart();
  r = Fillet(4.0, 130.0);
  Run(&r, 0);
  EXPECT_FALSE(Has("Gesamt F"));
  EXPECT_FALSE(Has("Nahtlänge"));
  EXPECT_TRUE(Has("F╬\\w,Rd╬r = 831.38 kN/m")) << Show_Bytes(Text());
}

// Directional method: f1w,d = f_u/(β_w·γM2), f2w,d = 0.9·f_u/γM2.
TEST_F(Gk19WeldTest, DirectionalMethodGivesBothStrengths) {
  Gk19_Weld_Record r = Fillet(4.0, 130.0);
  r.Directional_Method = 1;
  EXPECT_EQ(Run(&r, 1), 0);
  EXPECT_NEAR(r.f1w_d, 360.0 / (0.8 * 1.25), 1e-9);
  EXPECT_NEAR(r.f2w_d, 0.9 * 360.0 / 1.25, 1e-9);
  EXPECT_EQ(r.F_w_Rd_Sum, 0.0);
}

// A full-penetration butt weld goes by the simplified method even with the
// directional switch: F_w,Rd = f_sw,d·t per unit length fills F_w_Rd_Sum.
TEST_F(Gk19WeldTest, FullPenetrationButtWeldUsesTheSimplifiedMethod) {
  Gk19_Weld_Record r = Fillet(10.0, 0.0);
  r.Weld.type = WELD_BUTT;
  r.Weld.full_penetration = 1;
  r.Plate_2.t = 10.0;
  r.Directional_Method = 1;
  EXPECT_EQ(Run(&r, 1), 0);
  EXPECT_EQ(r.f1w_d, 0.0);
  EXPECT_EQ(r.f2w_d, 0.0);
  // f_sw,d·t = 0.9·360/1.25·10 = 2592 N/mm.
  EXPECT_NEAR(r.F_w_Rd_Sum, 2592.0e3, 1e-6);
}

TEST_F(Gk19WeldTest, AngleLegLimitsTheThroatUnderTheNewerRules) {
  EC3_NAD_Version = 1;
  Gk19_Weld_Record r = Fillet(12.0, 0.0);
  r.Angle_Connection = 1;
  r.With_Filler_Plate = 1;
  r.t_p = 5.0;
  r.Weld.opening_angle = 60.0;
  Prepare_Gk19_Weld(&r, nullptr, 0, nullptr);
  EXPECT_EQ(r.Angle_Connection, 1);
  EXPECT_DOUBLE_EQ(r.Weld.a, 10.0); // the 10 mm leg of L 120 X 10
  EXPECT_EQ(r.With_Filler_Plate, 0);
  EXPECT_EQ(r.Weld.opening_angle, 90.0);

  r = Fillet(12.0, 0.0);
  r.Weld.type = WELD_BUTT;
  r.Weld.full_penetration = 1;
  r.Angle_Connection = 1;
  Prepare_Gk19_Weld(&r, nullptr, 0, nullptr);
  EXPECT_EQ(r.Weld.full_penetration, 0);

  // Under the 2005 rules the angle switch is cleared and the throat kept.
  EC3_NAD_Version = 0;
  r = Fillet(12.0, 0.0);
  r.Angle_Connection = 1;
  r.Connected_Leg = 2;
  Prepare_Gk19_Weld(&r, nullptr, 0, nullptr);
  EXPECT_EQ(r.Angle_Connection, 0);
  EXPECT_EQ(r.Connected_Leg, 1);
  EXPECT_DOUBLE_EQ(r.Weld.a, 12.0);
}

// The angle leg as second part: its thickness and material are those of
// the leg, F_w,Rd = f_vw,d·a as for two plates.
TEST_F(Gk19WeldTest, AngleLegAsSecondPart) {
  EC3_NAD_Version = 1;
  Gk19_Weld_Record r = Fillet(5.0, 100.0);
  r.Angle_Connection = 1;
  r.Plate_2.t = 0.0;                                        // not used with the angle
  ASSERT_EQ(Prepare_Gk19_Weld(&r, nullptr, 0, nullptr), 1); // plate 2 still checked
  EXPECT_EQ(Compute_Gk19_Weld(&r, nullptr, 1), 0);
  EXPECT_NEAR(r.F_w_Rd_Sum, F_VW_D * 5.0 * 100.0, 1e-6);
}

// Through a filler plate of t_p the fillet weld needs a_erf = a + t_p·cos 45°
// (a1 = a/cos 45° bridges the plate); a ratio below 1.001 counts as 1.
TEST_F(Gk19WeldTest, ThroatThroughFillerPlate) {
  struct Case {
    double a, t_p;
    int status;
  };
  // a_erf/a: 1 + 0.004/(√2·4) = 1.0007 passes; 1 + 0.02/(√2·4) = 1.0035
  // and 1 + 2/(√2·4) = 1.354 fail; t_p ≥ a1 needs separate welds of a
  // (ratio 1); a = 2.5 < 3 mm needs 3 mm.
  const Case cases[] = {
      {4.0, 0.004, 0}, {4.0, 0.02, 1}, {4.0, 2.0, 1}, {4.0, 8.0, 0}, {2.5, 8.0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.t_p);
    Restart();
    Gk19_Weld_Record r = Fillet(c.a, 130.0);
    r.With_Filler_Plate = 1;
    r.t_p = c.t_p;
    EXPECT_EQ(Run(&r, 1), c.status);
    EXPECT_TRUE(Has(c.status ? Verdict_Not_Ok() : Verdict_Ok())) << Show_Bytes(Text());
    EXPECT_TRUE(Has("Nahtdicke a = ")) << Show_Bytes(Text());
    // A failed throat keeps the value per unit length.
    const double per_length = F_VW_D * c.a * 1000.0;
    EXPECT_NEAR(r.F_w_Rd_Sum, c.status ? per_length : per_length * 0.130, 1e-6);
  }
  Restart();
  Gk19_Weld_Record r = Fillet(4.0, 0.0);
  r.With_Filler_Plate = 1;
  r.t_p = 2.0;
  EXPECT_EQ(Run(&r, 1), 1);
  EXPECT_TRUE(Has("Nahtdicke a = 4.0 mm  ")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("a╬\\erf╬r = 5.4 mm  ")) << Show_Bytes(Text());
}

TEST_F(Gk19WeldTest, ThroatCheckOnlyStoresNoResult) {
  Gk19_Weld_Record r = Fillet(4.0, 130.0);
  r.With_Filler_Plate = 1;
  r.t_p = 2.0;
  r.Throat_Check_Only = 1;
  EXPECT_EQ(Run(&r, 1), 1);
  EXPECT_EQ(r.F_w_Rd_Sum, 0.0);
  EXPECT_FALSE(Has("Widerstand"));

  Restart();
  r = Fillet(4.0, 130.0);
  r.With_Filler_Plate = 1;
  r.t_p = 8.0;
  r.Throat_Check_Only = 1;
  EXPECT_EQ(Run(&r, 1), 0);
  EXPECT_EQ(r.F_w_Rd_Sum, 0.0);
}

// Without γM2 no strength results: "Widerstand = 0" and status 1, with the
// same status without a document.
TEST_F(Gk19WeldTest, MissingPartialFactorGivesZeroResistance) {
  for (int directional = 0; directional <= 1; directional++) {
    SCOPED_TRACE(directional);
    Restart();
    Gk19_Weld_Record r = Fillet(4.0, 130.0);
    r.gamma_M2 = 0.0;
    r.Directional_Method = directional;
    EXPECT_EQ(Run(&r, 1), 1);
    EXPECT_TRUE(Has("╬HWiderstand = 0 ")) << Show_Bytes(Text());
    Gk19_Weld_Record silent = Fillet(4.0, 130.0);
    silent.gamma_M2 = 0.0;
    silent.Directional_Method = directional;
    EXPECT_EQ(Run(&silent, -2), 1);
    EXPECT_EQ(silent.F_w_Rd_Sum, r.F_w_Rd_Sum);
  }
}

// PREPARE checks the weld and both plates, every check even after one has
// failed; boxes only with the message switch, none in refresh mode.
TEST_F(Gk19WeldTest, PrepareReportsEveryFinding) {
  Gk19_Weld_Record r = Fillet(4.0, 130.0);
  r.Plate_1.t = 0.0;
  r.Plate_2.t = 0.0;
  r.Weld_Side = 2;
  EXPECT_EQ(Prepare_Gk19_Weld(&r, stream, 0, nullptr), 1);
  EXPECT_EQ(r.Weld_Side, 0);
  EXPECT_TRUE(Has("Blech 1: Blechdicke t = 0.0 mm")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("Blech 2: Blechdicke t = 0.0 mm")) << Show_Bytes(Text());
  EXPECT_STREQ(ZekGetMessageLog(), "");

  Gk19_Weld_Record silent = Fillet(4.0, 130.0);
  silent.Plate_1.t = 0.0;
  EXPECT_EQ(Prepare_Gk19_Weld(&silent, nullptr, 0, nullptr), 1);

  int boxes = 1;
  r = Fillet(4.0, 130.0);
  r.Plate_2.t = 0.0;
  EXPECT_EQ(Prepare_Gk19_Weld(&r, nullptr, 0, &boxes), 1);
  EXPECT_NE(std::string(ZekGetMessageLog()).find("Blechdicke"), std::string::npos)
      << ZekGetMessageLog();

  // No boxes in refresh mode, the same status.
  ZekClearMessageLog();
  const int refresh = Refresh_Mode;
  Refresh_Mode = 1;
  r = Fillet(4.0, 130.0);
  r.Plate_2.t = 0.0;
  EXPECT_EQ(Prepare_Gk19_Weld(&r, nullptr, 0, &boxes), 1);
  Refresh_Mode = refresh;
  EXPECT_STREQ(ZekGetMessageLog(), "");

  EXPECT_EQ(Prepare_Gk19_Weld(nullptr, stream, 0, &boxes), 0);
}

// The full derivation of a fillet weld of 4 mm over 130 mm through a 2 mm
// filler plate (the throat falls short of a_erf = 5.4 mm).
TEST_F(Gk19WeldTest, GoldenFillerPlateFullDerivation) {
  Gk19_Weld_Record r = Fillet(4.0, 130.0);
  r.With_Filler_Plate = 1;
  r.t_p = 2.0;
  EXPECT_EQ(Run(&r, 2), 1);
  Expect_Golden(Bytes(), "anschluss/gk19_filler_detail2.txt");
}

} // namespace
