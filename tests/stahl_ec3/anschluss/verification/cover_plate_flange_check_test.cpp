// The check of one flange splice of a cover-plate splice: load shares, the
// flange stress, the plates in tension, the bolt forces of the symmetric
// pattern, the bearing output and the refusal of oversized patterns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// The default splice of two HE 280 A (b 280, t_f 13, S235): top outer plate
// 8 x 260 x 400, inner plates 8 x 100, right bolts 3 x 1 M16 (d0 18), w1 100.
class CoverPlateFlangeCheck : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Read_Fixture("coverplate_165_01.INP", 165);
    Set_EC3_NAD_Version(0);
    result.reset(new Combination_Result());
  }
  Cover_Plate_Set &Top() { return model->Geometry.Cover_Top; }
  Side_Result &Right() { return result->Side[1]; }
  // The top flange of the right beam under N_fo (N) with the point stress.
  int Run(double N_f, int extent, bool with_document, double sigma_top = 0.0) {
    Right().N_top = N_f;
    const double stresses[POINT_STRESSES] = {0.0, sigma_top, 0.0};
    return Check_Cover_Plate(&model->Geometry, stresses, result.get(), 1.0, 1.25, 1.25, 1, 1,
                             with_document ? stream : nullptr, extent, 0, 0, 0);
  }
  const double *Stresses(double sigma_top) {
    point[POINT_TOP] = sigma_top;
    return point;
  }
  Combination_Result *Loaded(double N_top) {
    Right().N_top = N_top;
    return result.get();
  }
  double point[POINT_STRESSES] = {0.0, 0.0, 0.0};
  size_t Count(const std::string &text) {
    const std::string bytes = Bytes();
    size_t n = 0;
    for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) n++;
    return n;
  }
  std::unique_ptr<Combination_Result> result;
};

TEST_F(CoverPlateFlangeCheck, AllBoltForcesOfTheSymmetricPatternAreEqual) {
  // F_Ed = N_f / (2·n_1·n_2) for every bolt, whether the group's maximum or
  // every bolt's own force is formed.
  struct Case {
    int n_1, n_2;
    const char *F_Ed;
  } cases[] = {{3, 1, "╬tF╬\\Ed╬r = 60.00 kN"},
               {2, 2, "╬tF╬\\Ed╬r = 45.00 kN"},
               {1, 3, "╬tF╬\\Ed╬r = 60.00 kN"}};
  for (const Case &c : cases)
    for (int extent : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.n_1 << " x " << c.n_2 << " extent " << extent);
      Restart();
      Top().Right_Bolts.n_1 = c.n_1;
      Top().Right_Bolts.n_2 = c.n_2;
      Top().Right_Bolts.p2 = 40;
      Top().Right_Bolts.e22 = 130 - 50 - (c.n_2 - 1) * 40.0 + 80; // w2 = 160 stays
      EXPECT_EQ(0, Run(360e3, extent, true));
      EXPECT_TRUE(Has(std::string("Abscheren\n")));
      const std::string bytes = Bytes();
      const size_t shear = bytes.find("Abscheren\n");
      ASSERT_NE(std::string::npos, shear);
      EXPECT_NE(std::string::npos, bytes.find(c.F_Ed, shear));
    }
}

TEST_F(CoverPlateFlangeCheck, LoadSharesOfOuterAndInnerPlates) {
  // A_a = 2080, A_i = 800: f_a = 2080/3680, f_i = 800/3680.
  EXPECT_EQ(0, Run(360e3, 1, true));
  EXPECT_TRUE(Has("Lastanteile: Außenlasche f╬\\a╬r = 56.5%,  je Innenlasche f╬\\i╬r = 21.7%\n"));
  EXPECT_TRUE(Has("╬HAußenlasche\n"));
  EXPECT_TRUE(Has("╬HInnenlaschen\n"));
  EXPECT_FALSE(Has("╬HLasche\n"));
}

TEST_F(CoverPlateFlangeCheck, SinglePlateInTensionDeductsTheHolesOfBothHalves) {
  // 10 x 200 S235, n_2 = 1, d0 = 22: b_net = 156, F_t,Rd = 0.9·1560·360/1.25.
  Top().Inner_Plates = 0;
  Top().Outer_Plate.t = 10;
  Top().Outer_Plate.b = 200;
  Top().Right_Bolts.Bolt.d = 20;
  Top().Right_Bolts.Bolt.Delta_d = 2;
  EXPECT_EQ(0, Run(200e3, 1, true));
  EXPECT_TRUE(Has("╬HLasche\n"));
  EXPECT_FALSE(Has("Lastanteile"));
  EXPECT_FALSE(Has("Innenlaschen"));
  EXPECT_TRUE(Has("F╬\\t,Rd╬r/f╬\\a╬r = 404.35 kN"));
  // The flange as a plate 200 x 13 carries 611 kN: the outer plate governs.
  EXPECT_NEAR(200.0 / 404.352, Right().U_top[1], 1e-6);
  EXPECT_EQ(0.0, Right().U_top[2]);
}

TEST_F(CoverPlateFlangeCheck, FlangeStressFromTheForceOnlyWithoutHoleDeduction) {
  // N_f = 360 kN, M_y,w = 36 kNm: |M/N| = 100 > 0.1·260. A_f = 3640 mm².
  struct Case {
    double d, Delta_d;
    const char *line;
    double U;
  } cases[] = {
      // d0 18: 0.9·3172·360/1.25 = 822.2 < 855.4 kN, the point stress counts.
      {16, 2, " = 117.50 N/mm² (s.o.)\n", 0.5},
      // d0 11: 0.9·3354·360/1.25 = 869.4 >= 855.4 kN, σ = N/A.
      {10, 1, " = N/A = 98.90 N/mm²\n", 360e3 / 3640.0 / 235.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Restart();
    Top().Right_Bolts.Bolt.d = c.d;
    Top().Right_Bolts.Bolt.Delta_d = c.Delta_d;
    Right().M_web = 36e6;
    Run(360e3, 2, true, 117.5);
    EXPECT_TRUE(Has(c.line));
    EXPECT_NEAR(c.U, Right().U_top[0], 1e-9);
  }
}

TEST_F(CoverPlateFlangeCheck, ShortOutputShowsOnlyTheGoverningBolt) {
  Top().Right_Bolts.n_1 = 3;
  EXPECT_EQ(0, Run(360e3, 0, false));
  const double U_bearing = Right().U_top[4];
  EXPECT_GT(U_bearing, 0.001);
  for (int extent : {0, 1, 2}) {
    SCOPED_TRACE(extent);
    Restart();
    Right().U_top[4] = 0.0;
    EXPECT_EQ(0, Run(360e3, extent, true));
    EXPECT_DOUBLE_EQ(U_bearing, Right().U_top[4]);
    EXPECT_EQ(extent == 0   ? 0u
              : extent == 1 ? 1u
                            : 3u,
              Count("Minimale Lochleibungstragfähigkeit"));
    EXPECT_EQ(extent == 2 ? 3u : 1u, Count("  F╬\\b,Rd╬r = "));
  }
}

TEST_F(CoverPlateFlangeCheck, SingleBoltUsesTheMiddleDistancesInBearing) {
  // One bolt per half (M16 10.9, d0 18, f_u 360, γM2 1.25): the plates take
  // p1 = w1 = 50, p2 = w2 = 60, the inner plate e2 = min(e2, e22) = 22.
  Cover_Plate_Bolt_Group &g = Top().Right_Bolts;
  g.n_1 = 1;
  g.n_2 = 1;
  g.e1 = 60;
  g.e22 = 22;
  Top().w1 = 50;
  Top().w2 = 60;
  EXPECT_EQ(0, Run(100e3, 2, true));
  // Outer plate: α_b = 50/54 - 1/4, k_1 = 2.5: 2.5·0.6759·360·16·8/1.25.
  EXPECT_TRUE(Has("= 62.29 kN"));
  // Inner plate: k_1 = 2.8·22/18 - 1.7 = 1.722.
  EXPECT_TRUE(Has("= 42.91 kN"));
  // Flange: e1 = e11 = 45, e2 = (280 - 260)/2 + 50: α_b = 45/54, k_1 = 2.5.
  EXPECT_TRUE(Has("= 124.80 kN"));
  // The plates together govern: T = 100/2 kN on 62.29 + 42.91 kN.
  EXPECT_TRUE(Has("min F╬\\b,Rd╬r = 105.21 kN\n"));
  EXPECT_NEAR(50.0 / 105.206, Right().U_top[4], 1e-4);
}

TEST_F(CoverPlateFlangeCheck, FaceStepPacksTheBoltsOfItsBeamOnly) {
  // A step of 8 mm packs M16 by β_p = 9·16/(8·16 + 3·8) = 0.947 on
  // 2·96.51 kN; the right beam takes a positive step, the left a negative.
  struct Case {
    int right_beam;
    double step;
    const char *F_v_Rd;
    double F;
  } cases[] = {{1, 8, "F╬\\v,Rd╬r = 182.86 kN", 182.86},
               {1, -8, "F╬\\v,Rd╬r = 193.02 kN", 193.02},
               {0, -8, "F╬\\v,Rd╬r = 182.86 kN", 182.86},
               {0, 8, "F╬\\v,Rd╬r = 193.02 kN", 193.02}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.right_beam << " step " << c.step);
    Restart();
    result.reset(new Combination_Result());
    Top().Outer_Face_Step = c.step;
    Side_Result &side = result->Side[c.right_beam];
    side.N_top = 360e3;
    const double stresses[POINT_STRESSES] = {0.0, 0.0, 0.0};
    EXPECT_EQ(0, Check_Cover_Plate(&model->Geometry, stresses, result.get(), 1.0, 1.25, 1.25,
                                   c.right_beam, 1, stream, 1, 0, 0, 0));
    EXPECT_TRUE(Has(c.F_v_Rd));
    // Both beams' groups are equal: 3 x 1 bolts, 60 kN each.
    EXPECT_NEAR(60.0 / c.F, side.U_top[3], 1e-4);
    EXPECT_EQ(0.0, result->Side[1 - c.right_beam].U_top[3]);
  }
}

TEST_F(CoverPlateFlangeCheck, SketchesAndDerivationsInCompression) {
  // Compression: the flange 260 x 13 S235 outstand is class 1 here; the
  // plates carry F_c,Rd = A·f_y/γM0 divided by their share.
  EXPECT_EQ(0, Check_Cover_Plate(&model->Geometry, Stresses(-98.9), Loaded(-360e3), 1.0, 1.25, 1.25,
                                 1, 1, stream, 2, 1, 1, 1));
  EXPECT_TRUE(Has("╬_Punktequerschnitt\n"));
  EXPECT_TRUE(Has("╬_Druck\n"));
  // 8·260·235 / (2080/3680) = 864.8 kN; the flange 260·13·235 = 794.3 kN.
  EXPECT_TRUE(Has("F╬\\c,Rd╬r/f╬\\a╬r = 864.80 kN"));
  EXPECT_TRUE(Has("F╬\\c,Rd╬r = 794.30 kN"));
  EXPECT_NEAR(360.0 / 794.3, Right().U_top[1], 1e-4);
}

TEST_F(CoverPlateFlangeCheck, NothingToCheck) {
  Right().U_top[1] = 0.25;
  EXPECT_EQ(0, Run(0.0005, 2, true));
  EXPECT_EQ(0, Check_Cover_Plate(&model->Geometry, nullptr, result.get(), 1.0, 1.25, 1.25, 1, 2,
                                 stream, 2, 0, 0, 0));
  EXPECT_EQ("", Bytes());
  EXPECT_EQ(0.25, Right().U_top[1]);
}

TEST_F(CoverPlateFlangeCheck, FlangeWithoutPlatesInContactGetsTheStressCheckOnly) {
  Top().Present = 0;
  model->Geometry.Contact_Compression = 1;
  EXPECT_EQ(0, Run(-300e3, 0, false, -0.0005));
  EXPECT_EQ(0.0, Right().U_top[0]);
  EXPECT_EQ(0, Run(-300e3, 1, true, -117.5));
  EXPECT_TRUE(Has("Druckkraftübertragung über Kontakt\n"));
  EXPECT_DOUBLE_EQ(0.5, Right().U_top[0]);
  EXPECT_FALSE(Has("Schrauben"));
  EXPECT_EQ(0.0, Right().U_top[1]);
}

TEST_F(CoverPlateFlangeCheck, OversizedPatternsAreRefusedBeforeTheyAreBuilt) {
  struct Case {
    int n_1, n_2;
    bool message;
  } cases[] = {{30, 20, true}, {100000, 100000, true}, {1, 300, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.n_1 << " x " << c.n_2);
    Restart();
    result.reset(new Combination_Result());
    Top().Right_Bolts.n_1 = c.n_1;
    Top().Right_Bolts.n_2 = c.n_2;
    EXPECT_EQ(1, Run(360e3, 2, true));
    EXPECT_EQ(c.message, Has("Max. Anzahl Schrauben überschritten"));
    if (c.message) {
      // Nothing of the plates or bolts was formed.
      for (int slot = 1; slot < 5; slot++) EXPECT_EQ(0.0, Right().U_top[slot]);
    } else {
      // 300 holes of 18 mm leave the plates no net width.
      EXPECT_TRUE(Has("Fehler beim Datencheck"));
    }
  }
}

} // namespace
