// Check of the intermediate plate of a welded beam splice and of a welded
// diagonal frame corner, on a hand-built joint: plate S235 20 x 200 x 440
// with overhangs 20 + 20, γM0 1.0, γM2 1.25, member section t_w 8.6,
// t_f 13.5 (S235). By hand: in-plane strip 200 x 20 with f_y 215 (the strip
// thickness 200 mm is beyond 40 mm) gives N_Rd = 860 kN in tension and in
// compression; shear 20 x 200 with f_y 235 gives V_Rd = 235·4000/√3 N;
// weld l_eff = 440 - 13.5 - 40 - 13.5 = 373 mm, f_vw,d = 360/√3/(0.8·1.25).
#include "stahl_ec3/anschluss/checks/intermediate_plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double N_RD = 860000.0;
const double V_RD = 235.0 * 20.0 * 200.0 / std::sqrt(3.0);
const double L_EFF = 373.0;
const double F_VW_D = 360.0 / std::sqrt(3.0) / (0.8 * 1.25);

class IntermediatePlateTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_governs_ = Weld_Governs;
    saved_level_ = Heading_Level;
    saved_headings_ = OLI_Headings;
    // Heading numbers of the golden text start afresh.
    std::memset(OLI_Headings.counter, 0, sizeof OLI_Headings.counter);
    Weld_Governs = 0;
    Heading_Level = 2;
    Joint_Geometry_Block &g = model->Geometry;
    g.Configuration = JOINT_BEAM_SPLICE;
    g.Right_Side().Connection_Kind = CONNECTION_WELDED;
    Init_Plate_Record(&g.Intermediate_Plate);
    g.Intermediate_Plate.t = 20;
    g.Intermediate_Plate.b = 200;
    g.Intermediate_Plate.l = 440;
    Calc_Steel_Material_Design_Values(&g.Intermediate_Plate.material, 20, nullptr, 0, "");
    g.Intermediate_Overhang_Top = 20;
    g.Intermediate_Overhang_Bottom = 20;
    model->Safety_Factors.gamma_M0 = 1.0;
    model->Safety_Factors.gamma_M2 = 1.25;
    model->Weld_Method = WELD_METHOD_SIMPLIFIED;
    Fill(&beam_);
    Fill(&column_);
  }
  void TearDown() override {
    Weld_Governs = saved_governs_;
    Heading_Level = saved_level_;
    OLI_Headings = saved_headings_;
    JointTest::TearDown();
  }
  // A zero-filled result whose right side has the member section and no
  // forces and no weld.
  static void Fill(Combination_Result *r) {
    memset(r, 0, sizeof *r);
    Profile_Record &p = r->Side[0].Side_Copy.Connection_Section;
    Init_Steel_Material_Record(&p.material);
    Calc_Steel_Material_Design_Values(&p.material, 13.5, nullptr, 0, "");
    p.h = 400;
    p.t_w = 8.6;
    p.t_fo = p.t_fu = 13.5;
  }
  Side_Result &B() { return beam_.Side[0]; }
  Side_Result &C() { return column_.Side[0]; }

  Combination_Result beam_, column_;
  int saved_governs_ = 0, saved_level_ = 0;
  decltype(OLI_Headings) saved_headings_;
};

TEST_F(IntermediatePlateTest, OutOfScopeJointsWriteNothing) {
  struct Case {
    const char *what;
    int configuration, variant, kind;
    double t;
  } cases[] = {
      {"welded splice, plate 0.1", JOINT_BEAM_SPLICE, 0, CONNECTION_WELDED, 0.1},
      {"end-plate splice", JOINT_BEAM_SPLICE, 0, CONNECTION_END_PLATE, 20},
      {"beam-to-column", JOINT_BEAM_TO_COLUMN, 0, CONNECTION_WELDED, 20},
      {"frame corner variant 1", JOINT_FRAME_CORNER, VARIANT_VERTICAL, CONNECTION_WELDED, 20},
      {"frame corner variant 2", JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, CONNECTION_WELDED, 20},
  };
  B().N_b_t = 100000;
  B().V_b_w = 100000;
  for (const Case &c : cases) {
    model->Geometry.Configuration = c.configuration;
    model->Geometry.Variant = c.variant;
    model->Geometry.Right_Side().Connection_Kind = c.kind;
    model->Geometry.Intermediate_Plate.t = c.t;
    EXPECT_EQ(Check_Intermediate_Plate(model, &beam_, nullptr, stream, 2), 0) << c.what;
    EXPECT_EQ(B().U_zp, 0.0) << c.what;
    EXPECT_EQ(B().U, 0.0) << c.what;
  }
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(Check_Intermediate_Plate(model, nullptr, nullptr, stream, 2), 0);
}

// The flange force of larger size governs with its sign: a compressive
// N_b,t beyond N_b,c is checked in compression; U_zp keeps it when no shear
// is to be verified.
TEST_F(IntermediatePlateTest, NormalForceOfLargerSizeGovernsWithItsSign) {
  B().N_b_t = -500000;
  B().N_b_c = 300000;
  EXPECT_EQ(Check_Intermediate_Plate(model, &beam_, nullptr, stream, 2), 0);
  EXPECT_NEAR(B().U_zp, 500000 / N_RD, 1e-9);
  EXPECT_NEAR(B().U, 500000 / N_RD, 1e-9);
  EXPECT_NEAR(beam_.U, 500000 / N_RD, 1e-9);
  EXPECT_TRUE(Has("Druckbeanspruchung"));
  EXPECT_FALSE(Has("Zugbeanspruchung"));
  EXPECT_TRUE(Has("F\xCE\\zp,Ed\xCEr = 500.0 kN  <  F\xCE\\zp,Rd\xCEr = 860.0 kN"));
  EXPECT_TRUE(Has("lokale Beanspruchung V\xCE\\zp,Ed\xCEr = |V\xCE\\b,w\xCEr| = 0.00 kN  \x88  "
                  "Nachweis nicht erforderlich"));

  Restart();
  Fill(&beam_);
  B().N_b_t = 400000;
  B().N_b_c = -300000;
  EXPECT_EQ(Check_Intermediate_Plate(model, &beam_, nullptr, stream, 2), 0);
  EXPECT_NEAR(B().U_zp, 400000 / N_RD, 1e-9);
  EXPECT_TRUE(Has("Zugbeanspruchung"));
  EXPECT_FALSE(Has("Druckbeanspruchung"));
}

// An inclined beam takes cos α_b on both flanges, a haunch cos α_v on the
// compression flange.
TEST_F(IntermediatePlateTest, InclinedBeamAndHaunchReduceTheFlangeForces) {
  B().Side_Copy.Beam_Inclined = 1;
  B().Side_Copy.Beam_Angle = 60; // cos 0.5
  B().N_b_t = 300000;
  B().N_b_c = -400000;
  Check_Intermediate_Plate(model, &beam_, nullptr, nullptr, 0);
  EXPECT_NEAR(B().U_zp, 200000 / N_RD, 1e-9);

  Fill(&beam_);
  B().Side_Copy.Beam_Inclined = 1;
  B().Side_Copy.Beam_Angle = 60;
  B().Side_Copy.Haunch_Present = 1;
  B().Side_Copy.Haunch_Angle = 0; // cos 1
  B().N_b_t = 300000;
  B().N_b_c = -250000;
  Check_Intermediate_Plate(model, &beam_, nullptr, stream, 2);
  EXPECT_NEAR(B().U_zp, 250000 / N_RD, 1e-9);
  const std::string dot = Mult_Dot;
  EXPECT_TRUE(Has(" = max(|N╬\\b,t╬r" + dot + "cos(║╬\\b╬r)|,|N╬\\b,c╬r" + dot +
                  "cos(║╬\\v╬r)|) = 250.00 kN"))
      << Show_Bytes(Bytes());
}

// The plate's weld at the beam limits V_zp,Rd only when it is weaker by
// 0.01 N or more; the butt weld takes a = t_w.
TEST_F(IntermediatePlateTest, WeldGovernsWhenWeakerByMoreThanTheTolerance) {
  struct Case {
    const char *what;
    int method;
    double t_w, a; // a <= 0 is replaced by the throat that misses V_Rd by -a
    double F_w;    // expected governing weld resistance, 0 none
  } cases[] = {
      {"simplified 0.02 N below", WELD_METHOD_SIMPLIFIED, 8.6, -0.02, V_RD - 0.02},
      {"directional 0.02 N below", WELD_METHOD_DIRECTIONAL, 8.6, -0.02, V_RD - 0.02},
      {"simplified 0.005 N below", WELD_METHOD_SIMPLIFIED, 8.6, -0.005, 0},
      {"fillet a 3", WELD_METHOD_SIMPLIFIED, 8.6, 3, 2 * 3 * F_VW_D * L_EFF},
      {"fillet a 4 stronger", WELD_METHOD_SIMPLIFIED, 8.6, 4, 0},
      {"butt a = t_w 5", WELD_METHOD_SIMPLIFIED, 5, 5, L_EFF * 5 * 0.9 * 360 / 1.25},
      {"no weld a 0.1", WELD_METHOD_SIMPLIFIED, 8.6, 0.1, 0},
  };
  for (const Case &c : cases) {
    Fill(&beam_);
    model->Weld_Method = c.method;
    B().Side_Copy.Connection_Section.t_w = c.t_w;
    B().Web_Weld.a = c.a > 0 ? c.a : (V_RD + c.a) / (2 * F_VW_D * L_EFF);
    B().V_b_w = -200000;
    Weld_Governs = 0;
    EXPECT_EQ(Check_Intermediate_Plate(model, &beam_, nullptr, nullptr, 2), 0) << c.what;
    const double V = c.F_w > 0 ? c.F_w : V_RD;
    EXPECT_NEAR(B().U_zp, 200000 / V, 1e-12) << c.what;
    EXPECT_EQ(Weld_Governs, c.F_w > 0 ? 1 : 0) << c.what;
  }
}

// The shear utilisation replaces the normal-force one in U_zp; both enter
// the maxima.
TEST_F(IntermediatePlateTest, ShearReplacesNormalUtilisationButBothRaiseMaxima) {
  B().N_b_c = -430000; // U 0.5
  B().V_b_w = 0.2 * V_RD;
  B().U = 0.1;
  beam_.U = 0.3;
  EXPECT_EQ(Check_Intermediate_Plate(model, &beam_, nullptr, nullptr, 1), 0);
  EXPECT_NEAR(B().U_zp, 0.2, 1e-12);
  EXPECT_NEAR(B().U, 0.5, 1e-12);
  EXPECT_NEAR(beam_.U, 0.5, 1e-12);

  // A failure marker in the maxima stays.
  Fill(&beam_);
  B().N_b_c = -430000;
  B().V_b_w = 0.2 * V_RD;
  B().U = -1;
  beam_.U = -1;
  Check_Intermediate_Plate(model, &beam_, nullptr, nullptr, 1);
  EXPECT_NEAR(B().U_zp, 0.2, 1e-12);
  EXPECT_EQ(B().U, -1.0);
  EXPECT_EQ(beam_.U, -1.0);

  // Only the combination holds one.
  Fill(&beam_);
  B().V_b_w = 0.2 * V_RD;
  beam_.U = -1;
  Check_Intermediate_Plate(model, &beam_, nullptr, nullptr, 1);
  EXPECT_NEAR(B().U, 0.2, 1e-12);
  EXPECT_EQ(beam_.U, -1.0);
}

TEST_F(IntermediatePlateTest, UtilisationJustAboveOneIsStoredAsOne) {
  struct Case {
    double ratio, U;
    const char *line;
  } cases[] = {
      {1.0005, 1.0, "U\xCE\\zp\xCEr = 1.000  \xF3  1  "},
      {1.002, 1.002, "U\xCE\\zp\xCEr = 1.002  >  1  "},
  };
  for (const Case &c : cases) {
    Restart();
    Fill(&beam_);
    B().V_b_w = c.ratio * V_RD;
    EXPECT_EQ(Check_Intermediate_Plate(model, &beam_, nullptr, stream, 0), 0);
    EXPECT_NEAR(B().U_zp, c.U, 1e-12);
    EXPECT_NEAR(beam_.U, c.U, 1e-12);
    EXPECT_TRUE(Has(c.line)) << Show_Bytes(Bytes());
    EXPECT_EQ(Has("nicht ok"), c.U > 1.0);
  }
}

// The diagonal frame corner with the column member: c = cos(90° - (δ + α_b))
// on every flange force, the larger signed value per flange, the larger
// shear of both; the column's weld limits both.
TEST_F(IntermediatePlateTest, DiagonalCornerTakesTheColumnMember) {
  Joint_Geometry_Block &g = model->Geometry;
  g.Configuration = JOINT_FRAME_CORNER;
  g.Variant = VARIANT_DIAGONAL;
  g.Right_Side().Beam_Angle = 30;
  g.Right_Side().Connection_Angle = 20;
  const double c = std::cos(40.0 * M_PI / 180.0);
  B().N_b_t = 100000;
  C().N_b_t = 200000;
  B().N_b_c = -300000; // larger in size, but the larger signed value is the column's
  C().N_b_c = -100000;
  B().V_b_w = 100000;
  C().V_b_w = -150000;
  C().Web_Weld.a = 3;
  C().U = 0.9;
  EXPECT_EQ(Check_Intermediate_Plate(model, &beam_, &column_, nullptr, 2), 0);
  const double F_w = 2 * 3 * F_VW_D * L_EFF;
  EXPECT_NEAR(B().U_zp, 150000 / F_w, 1e-12);
  EXPECT_NEAR(C().U_zp, 150000 / F_w, 1e-12);
  // Normal force U 200·c/860 = 0.178 below the shear U 0.322.
  ASSERT_LT(200000 * c / N_RD, 150000 / F_w);
  EXPECT_NEAR(B().U, 150000 / F_w, 1e-12);
  EXPECT_NEAR(beam_.U, 150000 / F_w, 1e-12);
  EXPECT_NEAR(C().U, 0.9, 1e-12);
  EXPECT_NEAR(column_.U, 0.9, 1e-12);
  EXPECT_EQ(Weld_Governs, 1);
}

// A plate whose component input fails is reported, fails the check and
// marks the maxima; the shear part still runs after the normal force.
TEST_F(IntermediatePlateTest, InputErrorOfThePlateFailsTheCheck) {
  model->Geometry.Intermediate_Plate.b = 0;
  B().N_b_t = 100000;
  B().V_b_w = 100000;
  B().U = 0.4;
  beam_.U = 0.4;
  EXPECT_NE(Check_Intermediate_Plate(model, &beam_, nullptr, stream, 1), 0);
  EXPECT_EQ(B().U_zp, -1.0);
  EXPECT_EQ(B().U, -1.0);
  EXPECT_EQ(beam_.U, -1.0);
  const std::string text = Bytes();
  const size_t first = text.find("Fehler beim Datencheck");
  ASSERT_NE(first, std::string::npos);
  EXPECT_LT(text.find("Normalkraft"), first);
  const size_t shear = text.find("Querkraft");
  ASSERT_NE(shear, std::string::npos);
  EXPECT_GT(shear, first);
  EXPECT_NE(text.find("Fehler beim Datencheck", shear), std::string::npos);
  EXPECT_FALSE(Has("Nachweis:"));
}

// With and without a document the results are the same.
TEST_F(IntermediatePlateTest, DocumentDoesNotChangeResults) {
  for (int level = 0; level <= 2; level++) {
    Combination_Result with_document, without;
    for (Combination_Result *r : {&with_document, &without}) {
      Fill(r);
      r->Side[0].N_b_t = 250000;
      r->Side[0].N_b_c = -120000;
      r->Side[0].V_b_w = 300000;
      r->Side[0].Web_Weld.a = 3;
      r->Side[0].U = 0.7;
      r->U = 0.2;
    }
    Weld_Governs = 0;
    Check_Intermediate_Plate(model, &with_document, nullptr, stream, level);
    EXPECT_EQ(Weld_Governs, 1);
    Weld_Governs = 0;
    Check_Intermediate_Plate(model, &without, nullptr, nullptr, level);
    EXPECT_EQ(Weld_Governs, 1);
    EXPECT_EQ(memcmp(&with_document, &without, sizeof without), 0) << "level " << level;
  }
}

TEST_F(IntermediatePlateTest, WeldLinesAtStandardLevel) {
  B().V_b_w = 200000;
  B().Web_Weld.a = 4;
  Check_Intermediate_Plate(model, &beam_, nullptr, stream, 1);
  EXPECT_TRUE(Has("Schweißnähte am Träger:  F\xCE\\w,Rd\xCEr = 620.21 kN  (‗ 542.71 kN, "
                  "nicht maßgebend)\n"))
      << Show_Bytes(Bytes());
}

TEST_F(IntermediatePlateTest, DetailedTextOfAGoverningWeld) {
  B().N_b_t = 250000;
  B().N_b_c = -120000;
  B().V_b_w = 300000;
  B().Web_Weld.a = 3;
  Check_Intermediate_Plate(model, &beam_, nullptr, stream, 2);
  Expect_Golden(Bytes(), "anschluss/intermediate_plate_detail2.txt");
}

} // namespace
