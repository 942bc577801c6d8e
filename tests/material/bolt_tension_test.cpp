// Tension and punching of bolts (EN 1993-1-8 Table 3.4) and anchor bolts
// in concrete (EN 1992-4: steel failure, bond, pull-out, concrete cone),
// checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolt_tension.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double KN = 0.01e3; // ±0.01 kN in N

// Tension and punching of bolts between two steel plates.
class TensionTest : public ConnectionTest {};

// Connections with concrete: the recommended EN 1992 values γc 1.5,
// α_ct 1.0 and v_min = 0.035·k^1.5·f_ck^0.5 are set into the active set.
class AnchorTest : public ConnectionTest {
protected:
  void SetUp() override {
    ConnectionTest::SetUp();
    ASSERT_NE(Set_Test_Concrete_Annex(), nullptr);
  }
  void TearDown() override {
    Reset_NAD_Module();
    ConnectionTest::TearDown();
  }

  // An anchor bolt of the size and class in C25/30 concrete 600 mm thick,
  // with the given anchorage kind and depth; as the input check leaves it.
  void Make_Anchor(int size, int bolt_class, int anchorage, double l_e) {
    Make_Test_Anchor(&record, size, bolt_class, anchorage, l_e, &safety);
    record.fastener.f_yb = Bolt_Class_Tables[bolt_class].f_yb;
    record.fastener.f_ub = Bolt_Class_Tables[bolt_class].f_ub;
  }

  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  Scoped_Env dram{"DRAM", nullptr};
};

TEST_F(TensionTest, TensionOfBoltsByHand) {
  // M16 10.9: F_t,Rd = 0.9·1000·156.7/1.25 = 112.82 kN
  ASSERT_NEAR(record.fastener.A_s, 156.7, 1e-9);
  EXPECT_EQ(Calc_Connection_Tension_Resistance(&record, document, 1), 0);
  EXPECT_NEAR(record.F_t_Rd, 112824.0, KN);
  EXPECT_TRUE(Has("Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = ")) << Show_Bytes(Bytes());

  // k2 = 1.0: f_ub·A_s/γM2 = 125.36 kN
  record.k2_switch = 1;
  Calc_Connection_Tension_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_t_Rd, 125360.0, KN);

  // M20 8.8: 0.9·800·244.8/1.25 = 141.00 kN
  Make_Test_Connection(&record, TEST_M20, TEST_CLASS_8_8, 10.0, 10.0, TEST_S235, &safety);
  Calc_Connection_Tension_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_t_Rd, 141004.8, KN);
}

TEST_F(TensionTest, InjectionBoltsAndPinsKeepTheirTensionValue) {
  for (int kind : {BOLT_KIND_INJECTION, BOLT_KIND_PIN}) {
    record.fastener.Kind = kind;
    record.F_t_Rd = 1234.0;
    EXPECT_EQ(Calc_Connection_Tension_Resistance(&record, document, 2), 0);
    EXPECT_EQ(record.F_t_Rd, 1234.0);
  }
  EXPECT_EQ(Bytes(), "");
}

TEST_F(TensionTest, MissingFactorsGiveZeroResistances) {
  // A factor below 0.001 and a record without safety factors: 0, never
  // infinity, never a crash; the same without a document.
  for (int without_record : {0, 1}) {
    for (FILE *doc : {document, static_cast<FILE *>(nullptr)}) {
      Safety_Factor_Record small = Test_Safety_Factors();
      small.gamma_M2 = 0.0009;
      record.safety = without_record ? nullptr : &small;
      record.F_t_Rd = record.B_p_Rd = 1.0;
      EXPECT_EQ(Calc_Connection_Tension_Resistance(&record, doc, 2), 0);
      EXPECT_EQ(Calc_Connection_Punching_Resistance(&record, doc, 2), 0);
      EXPECT_EQ(record.F_t_Rd, 0.0);
      EXPECT_EQ(record.B_p_Rd, 0.0);
    }
  }
  EXPECT_TRUE(Has("Zugtragfähigkeit einer Schraube:  F╬\\t,Rd╬r = 0.00 kN\n"))
      << Show_Bytes(Bytes());
  EXPECT_EQ(Bytes().find("inf"), std::string::npos);
  EXPECT_EQ(Bytes().find("nan"), std::string::npos);
}

TEST_F(TensionTest, PunchingOfBoltsByHand) {
  // d_m = (s + e)/2 of the normal series M16: (24 + 26.17)/2 = 25.085 mm;
  // B_p,Rd = 0.6·π·d_m·t_p·f_u/γM2.
  ASSERT_NEAR(record.fastener.s, 24.0, 1e-9);
  ASSERT_NEAR(record.fastener.e, 26.17, 1e-9);
  ASSERT_NEAR(record.plate_1.material.design_fu, 360.0, 1e-9);
  EXPECT_EQ(Calc_Connection_Punching_Resistance(&record, nullptr, 0), 0);
  EXPECT_NEAR(record.B_p_Rd, 136178.24, KN);

  // Plate 2 of 8 mm has the smaller f_u·t.
  record.plate_2.t = 8.0;
  Calc_Connection_Punching_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.B_p_Rd, 108942.59, KN);
  // Plate 1 of 8 mm: the same value from plate 1.
  record.plate_2.t = 10.0;
  record.plate_1.t = 8.0;
  Calc_Connection_Punching_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.B_p_Rd, 108942.59, KN);
  // Two shear planes: the middle plate 2 even though it is the stronger.
  record.shear_planes = 2;
  Calc_Connection_Punching_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.B_p_Rd, 136178.24, KN);
}

TEST_F(TensionTest, PunchingWithEqualProductsUsesPlateTwo) {
  // f_u·t = 400·9 = 360·10: plate 2 with t_p = 10 mm is shown.
  record.plate_1.t = 9.0;
  record.plate_1.material.design_fu = 400.0;
  Calc_Connection_Punching_Resistance(&record, document, 2);
  EXPECT_TRUE(Has(",  t╬\\p╬r = 10.0 mm\n")) << Show_Bytes(Bytes());
  EXPECT_NEAR(record.B_p_Rd, 136178.24, KN);
}

TEST_F(TensionTest, PunchingOfCountersunkBolts) {
  Bolt_Record &bolt = record.fastener;
  bolt.Countersunk = 1;
  // 2005 rules: d_m limited to the countersunk head diameter of 20 mm:
  // 0.6·π·20·10·360/1.25 = 108.57 kN.
  EC3_NAD_Version = 0;
  bolt.d_m = 20.0;
  Calc_Connection_Punching_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.B_p_Rd, 108573.44, KN);
  // A larger head diameter leaves d_m = 25.085 mm.
  bolt.d_m = 30.0;
  Calc_Connection_Punching_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.B_p_Rd, 136178.24, KN);

  // Newer rules: 0.3·π·(d0 + t_p)·t_p·f_u/γM2 with d0 = 16 + 2 = 18 mm.
  EC3_NAD_Version = 1;
  Calc_Connection_Punching_Resistance(&record, document, 2);
  EXPECT_NEAR(record.B_p_Rd, 76001.41, KN);
  std::string formula = std::string("Durchstanztragfähigkeit einer Schraube:  B╬\\p,Rd╬r = (0.3") +
                        Mult_Dot + "╔" + Mult_Dot + "(d╬\\0╬r+t╬\\p╬r)" + Mult_Dot + "t╬\\p╬r" +
                        Mult_Dot + "f╬\\u╬r)) / └╬\\M2╬r = 76.00 kN,  d╬\\0╬r = 18.0 mm,  " +
                        "t╬\\p╬r = 10.0 mm\n";
  EXPECT_TRUE(Has(formula)) << Show_Bytes(Bytes());
}

TEST_F(TensionTest, PunchingIsSkippedWhereItDoesNotApply) {
  struct Case {
    const char *name;
    int kind, countersunk, threaded;
  };
  const Case cases[] = {{"rivet", BOLT_KIND_RIVET, 0, 0},
                        {"screwed into a tapped hole", BOLT_KIND_BOLT, 0, 1},
                        {"anchor bolt", BOLT_KIND_ANCHOR, 0, 1}};
  for (const Case &c : cases) {
    record.fastener.Kind = c.kind;
    record.fastener.Countersunk = c.countersunk;
    record.fastener.Threaded_Hole = c.threaded;
    record.B_p_Rd = 777.0;
    EXPECT_EQ(Calc_Connection_Punching_Resistance(&record, document, 2), 0) << c.name;
    EXPECT_EQ(record.B_p_Rd, 777.0) << c.name;
  }
  EXPECT_EQ(Bytes(), "");
}

TEST_F(TensionTest, NoDocumentGivesTheSameResults) {
  for (int detail = 0; detail <= 2; detail++) {
    Bolted_Connection_Record silent = record;
    Calc_Connection_Tension_Resistance(&record, document, detail);
    Calc_Connection_Punching_Resistance(&record, document, detail);
    Calc_Connection_Tension_Resistance(&silent, nullptr, detail);
    Calc_Connection_Punching_Resistance(&silent, nullptr, detail);
    EXPECT_EQ(record.F_t_Rd, silent.F_t_Rd);
    EXPECT_EQ(record.B_p_Rd, silent.B_p_Rd);
  }
}

TEST_F(TensionTest, GoldenTensionAndPunchingOfABolt) {
  const char *names[] = {"material/bolt_tension_bolt_detail0.txt",
                         "material/bolt_tension_bolt_detail1.txt",
                         "material/bolt_tension_bolt_detail2.txt"};
  for (int detail = 0; detail <= 2; detail++) {
    fclose(document);
    Reset_OLI_Writer_State();
    document = tmpfile();
    Calc_Connection_Tension_Resistance(&record, document, detail);
    Calc_Connection_Punching_Resistance(&record, document, detail);
    Expect_Golden(Bytes(), names[detail]);
  }
}

TEST_F(AnchorTest, SteelFailureOfAnchorsWithAnchorPlate) {
  // N_Rk,s = 0.9·f_uk·A_s; γMs = 1.5 above f_uk 800 or f_yk/f_uk 0.8, else
  // max(f_uk/f_yk, 1.25). Pull-out of the 60 mm plate (314.16 kN for M20)
  // does not govern.
  struct Case {
    const char *name;
    int bolt_class;
    double N_Rd_s;
    const char *gamma_line;
  };
  const Case cases[] = {
      {"8.8: f_uk 800, ratio 0.8", TEST_CLASS_8_8, 0.9 * 800 * 244.8 / 1.25,
       "└╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 1.25  für  f╬\\uk╬r ¾ 800 N/mm² und "
       "f╬\\yk╬r/f╬\\uk╬r ¾ 0.8\n"},
      {"10.9: f_uk 1000", TEST_CLASS_10_9, 0.9 * 1000 * 244.8 / 1.5,
       "└╬\\Ms╬r = 1.50  für  f╬\\uk╬r > 800 N/mm² oder f╬\\yk╬r/f╬\\uk╬r > 0.8\n"},
      {"4.6: 400/240", TEST_CLASS_4_6, 0.9 * 400 * 244.8 / (400.0 / 240.0),
       "└╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 1.67  für"},
  };
  for (const Case &c : cases) {
    Make_Anchor(TEST_M20, c.bolt_class, 1, 200.0);
    EXPECT_EQ(Calc_Connection_Tension_Resistance(&record, document, 2), 0) << c.name;
    EXPECT_NEAR(record.F_t_Rd, c.N_Rd_s, KN) << c.name;
    EXPECT_TRUE(Has(c.gamma_line)) << c.name << Show_Bytes(Bytes());
  }
  // M20 8.8: N_Rd,s = 176.26/1.25 = 141.00 kN.
  EXPECT_TRUE(Has("N╬\\Rd,s╬r = N╬\\Rk,s╬r/└╬\\Ms╬r = 141.00 kN"));
}

TEST_F(AnchorTest, PullOutOfAnchorPlates) {
  // d_h = 40 mm is larger than d + 6·t_h = 20 + 12 = 32 mm: A_h =
  // π/4·(32² - 20²) = 490.09 mm², N_Rd,p = 7.5·A_h·25/1.5 = 61.26 kN.
  Make_Anchor(TEST_M20, TEST_CLASS_8_8, 1, 200.0);
  record.fastener.d_h = 40.0;
  record.fastener.t_h = 2.0;
  Calc_Connection_Tension_Resistance(&record, document, 2);
  EXPECT_NEAR(record.F_t_Rd, 61261.06, KN);
  std::string line = std::string("Zugtragfähigkeit einer Ankerschraube für N╬\\Rd,p╬r ") +
                     Relation_Sign_LE(61261.06f, 141004.8f) +
                     " F╬\\t,Rd╬r: F╬\\t,Rd╬r = 61.26 kN\n";
  EXPECT_TRUE(Has(line)) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(",  k╬\\2╬r = 7.5,  A╬\\h╬r = 4.90 cm²"));
}

TEST_F(AnchorTest, BondOfBarsAnchoredInConcrete) {
  // f_ctm = 0.3·25^(2/3) = 2.565, f_ctd = 0.7·f_ctm/1.5 = 1.197,
  // f_bd = 2.25·0.7·η2·f_ctd, F_bd = 4·f_bd·ℓ_e·A_s/d with ℓ_e 500 mm.
  // M36: η2 = (132 - 36)/100 = 0.96; A_s 816.7 mm².
  Make_Anchor(TEST_M36, TEST_CLASS_4_6, 0, 500.0);
  EXPECT_EQ(Calc_Connection_Tension_Resistance(&record, document, 2), 0);
  EXPECT_NEAR(record.F_t_Rd, 82116.40, KN);
  EXPECT_TRUE(Has(" = 1.81 N/mm², ┴╬\\1╬r = 0.7 (mäßiger Verbund), ┴╬\\2╬r = 0.96,  "
                  "f╬\\ctd╬r = 1.20 N/mm²\n"))
      << Show_Bytes(Bytes());
  // M30: η2 = 1.0, A_s 560.6 mm².
  Make_Anchor(10, TEST_CLASS_4_6, 0, 500.0);
  ASSERT_NEAR(record.fastener.d, 30.0, 1e-9);
  Calc_Connection_Tension_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_t_Rd, 70458.02, KN);
  // A long anchorage leaves the bolt's own F_t,Rd = 0.9·400·560.6/1.25.
  record.fastener.Engagement_Length = 5000.0;
  Calc_Connection_Tension_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_t_Rd, 161452.8, KN);
}

TEST_F(AnchorTest, AnchorsWithoutSafetyFactorsGiveZero) {
  for (int anchorage = 0; anchorage <= 2; anchorage++) {
    Make_Anchor(TEST_M20, TEST_CLASS_8_8, anchorage, 150.0);
    record.safety = nullptr;
    EXPECT_EQ(Calc_Connection_Tension_Resistance(&record, document, 2), 0);
    EXPECT_EQ(record.F_t_Rd, 0.0) << anchorage;
  }
}

TEST_F(AnchorTest, ConcreteCone) {
  // N_Rk,c = k1·√f_ck·h_ef^1.5, ψ_s,N = 1: ℓ_e 100 mm in C25/30, kind 1:
  // 8.9·5·1000 = 44.50 kN; kind 0: k1 = 7.7; f_ck above 60 counts as 60.
  Make_Anchor(TEST_M20, TEST_CLASS_8_8, 1, 100.0);
  EXPECT_NEAR(Calc_Anchor_Concrete_Cone_Resistance(&record, 0, document, 1), 44500.0, KN);
  EXPECT_TRUE(Has(" = 44.50 kN")) << Show_Bytes(Bytes());
  record.fastener.Anchor_Plate = 0;
  EXPECT_NEAR(Calc_Anchor_Concrete_Cone_Resistance(&record, 0, nullptr, 0), 38500.0, KN);
  record.fastener.Anchor_Plate = 1;
  record.plate_2.material.design_fy = 80.0;
  EXPECT_NEAR(Calc_Anchor_Concrete_Cone_Resistance(&record, 0, nullptr, 0), 68939.10, KN);
  // The second mode serves anchorage kind 2 only.
  EXPECT_EQ(Calc_Anchor_Concrete_Cone_Resistance(&record, 1, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_Anchor_Concrete_Cone_Resistance(nullptr, 0, document, 2), 0.0);
}

TEST_F(AnchorTest, ConcreteShearStrengthAndTheThirdAnchorageKind) {
  // v = γc·0.035·k^1.5·√f_ck with k = min(1 + √(200/d), 2).
  EXPECT_NEAR(Calc_Concrete_Shear_Strength(200.0, 25.0), 0.742462, 1e-6);
  EXPECT_NEAR(Calc_Concrete_Shear_Strength(800.0, 25.0), 0.482243, 1e-6);
  Get_NAD_EC2_Record()->form_v_min = 1;
  EXPECT_NEAR(Calc_Concrete_Shear_Strength(800.0, 25.0), 1.5 * 0.0525, 1e-9);
  Get_NAD_EC2_Record()->form_v_min = 2;

  // Kind 2, single anchor in 200 mm concrete: A = 1, R0 = 0.8·v·π·d·h_ef.
  Make_Anchor(TEST_M20, TEST_CLASS_8_8, 2, 100.0);
  record.plate_2.t = 200.0;
  EXPECT_NEAR(Calc_Anchor_Concrete_Cone_Resistance(&record, 1, document, 2), 3732.02, KN);
  EXPECT_EQ(Bytes(), "");
  // Kind 2 has only the steel failure in tension.
  Calc_Connection_Tension_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_t_Rd, 141004.8, KN);
}

TEST_F(AnchorTest, NoDocumentGivesTheSameResults) {
  for (int anchorage = 0; anchorage <= 2; anchorage++) {
    for (int detail = 0; detail <= 2; detail++) {
      Make_Anchor(TEST_M20, TEST_CLASS_8_8, anchorage, 150.0);
      Bolted_Connection_Record silent = record;
      Calc_Connection_Tension_Resistance(&record, document, detail);
      Calc_Connection_Tension_Resistance(&silent, nullptr, detail);
      EXPECT_EQ(record.F_t_Rd, silent.F_t_Rd);
      EXPECT_EQ(Calc_Anchor_Concrete_Cone_Resistance(&record, 0, document, detail),
                Calc_Anchor_Concrete_Cone_Resistance(&silent, 0, nullptr, detail));
    }
  }
}

TEST_F(AnchorTest, GoldenAnchorBoltsInConcrete) {
  const char *names[] = {"material/bolt_tension_anchor_detail0.txt",
                         "material/bolt_tension_anchor_detail1.txt",
                         "material/bolt_tension_anchor_detail2.txt"};
  for (int detail = 0; detail <= 2; detail++) {
    fclose(document);
    Reset_OLI_Writer_State();
    document = tmpfile();
    // With anchor plate: steel failure, pull-out, cone.
    Make_Anchor(TEST_M20, TEST_CLASS_8_8, 1, 150.0);
    Calc_Connection_Tension_Resistance(&record, document, detail);
    Calc_Anchor_Concrete_Cone_Resistance(&record, 0, document, detail);
    // Bar anchored by bond.
    Make_Anchor(TEST_M36, TEST_CLASS_4_6, 0, 500.0);
    Calc_Connection_Tension_Resistance(&record, document, detail);
    Calc_Anchor_Concrete_Cone_Resistance(&record, 0, document, detail);
    Expect_Golden(Bytes(), names[detail]);
  }
}

} // namespace
