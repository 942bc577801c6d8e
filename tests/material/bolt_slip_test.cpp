// Slip resistance of preloaded bolts at both limit states (EN 1993-1-8
// 3.9), block tearing (3.10.2) and angles connected by one leg (3.10.3),
// checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolt_slip.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Tolerance for hand results rounded to 0.01 N. Where a test builds its expected value from the
// formula itself, it uses 1e-6 or tighter instead.
const double KN = 10.0;                         // ±0.01 kN in N
const double F_P_C_M16_8_8 = 0.7 * 800 * 156.7; // 87752 N

// Fixture for the slip tests: each one starts from the same preloaded bolt in an oversize hole and
// changes only the inputs it is about, so the hand values stay comparable between tests.
class SlipTest : public ConnectionTest {
protected:
  // The base SetUp must run first, because Make_Slip_Connection fills the fixture's record. The
  // reference resistance of 47737.09 N rests on the oversize hole chosen here.
  void SetUp() override {
    ConnectionTest::SetUp();
    Make_Slip_Connection(BOLT_HOLE_OVERSIZE);
  }
  // M16 8.8 of the large key-width series, preloaded slip-resistant, two
  // friction surfaces of class B.
  void Make_Slip_Connection(int hole) {
    // This has to come before the settings below, which change the record it fills. The golden
    // test also relies on this call to drop the F_t_Ed left by its previous pass.
    Make_Test_Connection(&record, TEST_M16, TEST_CLASS_8_8, 10.0, 10.0, TEST_S235, &safety);
    Bolt_Record &bolt = record.fastener;
    bolt.Large_Key_Width = 1;
    bolt.Friction_Grip = 1;
    bolt.Hole_Type = hole;
    // Runs after the key width, preload and hole type are set, so that the values are worked out
    // for this bolt and not for the plain M16.
    Calc_Bolt_Record_Values(&bolt, nullptr, 0);
    // Category E in tension is what lets F_t_Ed lower the slip resistance; with 0 the tension is
    // ignored. shear_planes serves as the number of friction surfaces n, and slip_class counts
    // from 0, so 1 means μ = 0.4.
    record.shear_category = BOLT_CATEGORY_C;
    record.tension_category = BOLT_CATEGORY_E;
    record.shear_planes = 2;
    record.slip_class = 1;
  }
  // Gives a detail level its own empty stream. The writer state is reset as well, so that nothing
  // carried over from the previous list can alter the bytes compared with the golden file.
  void New_Document() {
    fclose(document);
    Reset_OLI_Writer_State();
    document = tmpfile();
  }
};

TEST_F(SlipTest, SlipOfAnOversizeHoleByHand) {
  // Calc_Bolt_Record_Values gets the bolt by pointer and may change it. If preload or hole type
  // had not survived, the numbers below would not apply, so the test stops here.
  ASSERT_EQ(record.fastener.Friction_Grip, 1);
  ASSERT_EQ(record.fastener.Hole_Type, BOLT_HOLE_OVERSIZE);
  // F_p,C = 0.7·800·156.7 = 87.75 kN; F_s,Rd = 0.85·2·0.4·87752/1.25.
  EXPECT_EQ(Calc_Connection_Slip_Resistance(&record, document, 1), 0);
  EXPECT_NEAR(record.F_p_C, 87752.0, 1e-6);
  // 0.85·2·0.4 = 0.68, and 0.68·87752 = 59671.36 N; divided by 1.25 this is 47737.09 N.
  EXPECT_NEAR(record.F_s_Rd, 47737.09, KN);
  EXPECT_TRUE(Has("= 47.74 kN,  k╬\\s╬r = 0.85,  n = 2\n")) << Show_Bytes(Bytes());
  // Serviceability: γM3,ser = 1.1.
  EXPECT_EQ(Calc_Connection_Slip_Resistance_SLS(&record, document, 1), 0);
  // The same 59671.36 N divided by 1.1. Only the partial factor differs between the limit states
  // as long as there is no tension and no given preload.
  EXPECT_NEAR(record.F_s_Rd_ser, 54246.69, KN);
  EXPECT_TRUE(Has("F╬\\s,Rd,ser╬r = (k╬\\s╬r")) << Show_Bytes(Bytes());
}

TEST_F(SlipTest, SlipFactorsOfHolesAndSurfaces) {
  // Indexed by the numeric value of Hole_Type, so reordering the hole constants breaks this test.
  // The last entry gives 0.63·2·0.4·87752/1.25 = 35381.6 N.
  const double k_s[6] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};
  for (int hole = 0; hole < 6; hole++) {
    record.fastener.Hole_Type = hole;
    Calc_Connection_Slip_Resistance(&record, nullptr, 0);
    EXPECT_NEAR(record.F_s_Rd, k_s[hole] * 2 * 0.4 * F_P_C_M16_8_8 / 1.25, 1e-6) << hole;
  }
  // The loop above leaves the hole type at 5. Without this reset k_s = 0.63 would still enter, and
  // the expected values below contain no k_s.
  record.fastener.Hole_Type = BOLT_HOLE_NORMAL;
  // Indexed by slip_class. The values fall from 0.5 to 0.2, but the fifth is 0.35, so the class
  // number cannot be read as a ranking.
  const double mu[5] = {0.5, 0.4, 0.3, 0.2, 0.35};
  for (int slip_class = 0; slip_class < 5; slip_class++) {
    record.slip_class = slip_class;
    Calc_Connection_Slip_Resistance_SLS(&record, nullptr, 0);
    EXPECT_NEAR(record.F_s_Rd_ser, 2 * mu[slip_class] * F_P_C_M16_8_8 / 1.1, 1e-6) << slip_class;
  }
  // Class E: μ = 0.35, one surface: 0.35·87752/1.25 = 24.57 kN.
  record.slip_class = 4;
  record.shear_planes = 1;
  Calc_Connection_Slip_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_s_Rd, 24570.56, KN);
}

TEST_F(SlipTest, GivenPreload) {
  // Used up to 0.1 N above 0.7·f_ub·A_s at the ultimate limit state only.
  record.fastener.F_pC_Given = F_P_C_M16_8_8 + 0.05;
  // A given preload of 87752.05 N is taken as it stands. The next one, 87752.2 N, is dropped in
  // favour of 87752 N and not cut to the 0.1 N margin; the 1e-9 tolerance tells these outcomes
  // apart.
  Calc_Connection_Slip_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_p_C, F_P_C_M16_8_8 + 0.05, 1e-9);
  record.fastener.F_pC_Given = F_P_C_M16_8_8 + 0.2;
  Calc_Connection_Slip_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_p_C, F_P_C_M16_8_8, 1e-9);

  record.fastener.F_pC_Given = 60000.0;
  Calc_Connection_Slip_Resistance(&record, document, 1);
  EXPECT_NEAR(record.F_p_C, 60000.0, 1e-9);
  EXPECT_NEAR(record.F_s_Rd, 0.85 * 2 * 0.4 * 60000.0 / 1.25, 1e-6);
  EXPECT_TRUE(Has("Vorspannkraft F╬\\p,C╬r = 60.0 kN\n")) << Show_Bytes(Bytes());
  // The serviceability call ignores the given 60 kN and writes its own preload to the same F_p_C
  // field. Whoever needs the ultimate value must read it before this call.
  Calc_Connection_Slip_Resistance_SLS(&record, nullptr, 0);
  EXPECT_NEAR(record.F_p_C, F_P_C_M16_8_8, 1e-9);
}

TEST_F(SlipTest, CombinedShearAndTension) {
  // F_s,Rd = k_s·n·μ·(F_p,C - 0.8·F_t,Ed)/γM3: F_t,Ed = 1.25·F_p,C gives 0
  // and passes; more tension gives a negative value and fails.
  record.F_t_Ed = 1.25 * F_P_C_M16_8_8;
  EXPECT_EQ(Calc_Connection_Slip_Resistance(&record, nullptr, 0), 0);
  EXPECT_NEAR(record.F_s_Rd, 0.0, 1e-6);
  record.F_t_Ed = 1.3 * F_P_C_M16_8_8;
  // 0.8·1.3 = 1.04, so the bracket is -0.04·87752 N and F_s,Rd about -1909 N. The negative value
  // is kept in the record, and the return value 1 reports the failure.
  EXPECT_EQ(Calc_Connection_Slip_Resistance(&record, nullptr, 0), 1);
  EXPECT_LT(record.F_s_Rd, 0.0);

  // 40 kN: 0.68·(87752 - 32000)/1.25 = 30.33 kN; the serviceability value
  // uses its own tension, 20 kN: 0.68·(87752 - 16000)/1.1 = 44.36 kN.
  record.F_t_Ed = 40000.0;
  record.F_t_Ed_ser = 20000.0;
  EXPECT_EQ(Calc_Connection_Slip_Resistance(&record, document, 1), 0);
  EXPECT_NEAR(record.F_s_Rd, 30329.09, KN);
  EXPECT_EQ(Calc_Connection_Slip_Resistance_SLS(&record, document, 1), 0);
  EXPECT_NEAR(record.F_s_Rd_ser, 44356.15, KN);
  EXPECT_TRUE(Has(",  Zugkraft F╬\\t,Ed╬r = 40.0 kN\n")) << Show_Bytes(Bytes());
  // Both limit states print the tension under the same label F_t,Ed; only the 20.0 kN shows that
  // the serviceability line used F_t_Ed_ser.
  EXPECT_TRUE(Has(",  Zugkraft F╬\\t,Ed╬r = 20.0 kN\n"));

  // Without a tension category, or for an injection bolt, no reduction.
  record.tension_category = 0;
  Calc_Connection_Slip_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_s_Rd, 47737.09, KN);
  // The category is restored first, so that the injection bolt alone explains the missing
  // reduction.
  record.tension_category = BOLT_CATEGORY_E;
  record.fastener.Kind = BOLT_KIND_INJECTION;
  Calc_Connection_Slip_Resistance(&record, nullptr, 0);
  EXPECT_NEAR(record.F_s_Rd, 47737.09, KN);
}

TEST_F(SlipTest, RivetsAndBoltsWithoutPreload) {
  // 5.0 is a marker: for a rivet the function returns 0, prints nothing and leaves the old value
  // in the record. Missing safety factors behave differently and set the resistance to 0.
  record.F_s_Rd = record.F_s_Rd_ser = 5.0;
  record.fastener.Kind = BOLT_KIND_RIVET;
  EXPECT_EQ(Calc_Connection_Slip_Resistance(&record, document, 2), 0);
  EXPECT_EQ(Calc_Connection_Slip_Resistance_SLS(&record, document, 2), 0);
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(record.F_s_Rd, 5.0);

  record.fastener.Kind = BOLT_KIND_BOLT;
  record.fastener.Friction_Grip = 0;
  // A bolt without preload returns 1 at both limit states. The red message appears even at detail
  // 0.
  EXPECT_EQ(Calc_Connection_Slip_Resistance(&record, document, 0), 1);
  EXPECT_EQ(Calc_Connection_Slip_Resistance_SLS(&record, nullptr, 0), 1);
  std::string line = std::string(Markup_Red_On()) +
                     "Schraube nicht gleitfest (kontrolliert voll) vorgespannt" +
                     Markup_Color_Off() + " " + Verdict_Red_Mark() + "\n";
  EXPECT_TRUE(Has(line)) << Show_Bytes(Bytes());
}

TEST_F(SlipTest, MissingFactorsGiveZero) {
  Safety_Factor_Record small = Test_Safety_Factors();
  small.gamma_M3 = 0.0005;
  small.gamma_M3_ser = 0.0005;
  // The cast is needed because a braced list in a range-for must have elements of one type, and a
  // bare nullptr does not match a record pointer.
  for (Safety_Factor_Record *factors : {&small, static_cast<Safety_Factor_Record *>(nullptr)}) {
    record.safety = factors;
    record.F_s_Rd = record.F_s_Rd_ser = 5.0;
    // The return value is 0 although no resistance was found, so a caller has to look at F_s_Rd as
    // well.
    EXPECT_EQ(Calc_Connection_Slip_Resistance(&record, document, 2), 0);
    EXPECT_EQ(Calc_Connection_Slip_Resistance_SLS(&record, document, 2), 0);
    EXPECT_EQ(record.F_s_Rd, 0.0);
    EXPECT_EQ(record.F_s_Rd_ser, 0.0);
  }
  EXPECT_EQ(Bytes().find("inf"), std::string::npos);
  EXPECT_EQ(Calc_Connection_Slip_Resistance(nullptr, document, 2), 0);
}

TEST_F(SlipTest, NoDocumentGivesTheSameResults) {
  record.fastener.F_pC_Given = 70000.0;
  record.F_t_Ed = 30000.0;
  for (int detail = 0; detail <= 2; detail++) {
    // Copied before the calculations, so both records start each pass with the same input. The
    // comparison is exact because writing to a document must not touch the arithmetic.
    Bolted_Connection_Record silent = record;
    Calc_Connection_Slip_Resistance(&record, document, detail);
    Calc_Connection_Slip_Resistance_SLS(&record, document, detail);
    Calc_Connection_Slip_Resistance(&silent, nullptr, detail);
    Calc_Connection_Slip_Resistance_SLS(&silent, nullptr, detail);
    EXPECT_EQ(record.F_s_Rd, silent.F_s_Rd);
    EXPECT_EQ(record.F_s_Rd_ser, silent.F_s_Rd_ser);
    EXPECT_EQ(record.F_p_C, silent.F_p_C);
  }
}

TEST_F(SlipTest, GoldenSlipAtBothLimitStates) {
  const char *names[] = {"material/bolt_slip_detail0.txt", "material/bolt_slip_detail1.txt",
                         "material/bolt_slip_detail2.txt"};
  for (int detail = 0; detail <= 2; detail++) {
    New_Document();
    // Oversize hole without tension, then a short slot along the force
    // with tension at both limit states.
    Make_Slip_Connection(BOLT_HOLE_OVERSIZE);
    Calc_Connection_Slip_Resistance(&record, document, detail);
    Calc_Connection_Slip_Resistance_SLS(&record, document, detail);
    Make_Slip_Connection(BOLT_HOLE_SHORT_SLOT_ALONG);
    // The tensions are set after Make_Slip_Connection, which sets the record up anew.
    record.F_t_Ed = 40000.0;
    record.F_t_Ed_ser = 20000.0;
    Calc_Connection_Slip_Resistance(&record, document, detail);
    Calc_Connection_Slip_Resistance_SLS(&record, document, detail);
    Expect_Golden(Bytes(), names[detail]);
  }
}

// Block tearing and angles: plain values, no connection record.
class BlockTearingTest : public ConnectionTest {};

TEST_F(BlockTearingTest, BlockTearing2005Rules) {
  // A global that selects the rule set, 0 for the 2005 rules and 1 for the newer ones. Other tests
  // leave it at 1, so each test that depends on it sets it first.
  EC3_NAD_Version = 0;
  // Centric, L_nv = 0: A_nt·f_u/γM2 = 500·360/1.25 = 144.00 kN, tension only.
  EXPECT_NEAR(
      Calc_Block_Tearing_Resistance(1, 10.0, 50.0, 0.0, 0.0, 235, 360, 1.0, 1.25, document, 1),
      144000.0, KN);
  std::string line = std::string("Zugwiderstand (ohne Schubanteil) V╬\\eff,Rd╬r = (A╬\\nt╬r") +
                     Mult_Dot + "f╬\\u╬r) / └╬\\M2╬r = 144.00 kN\n";
  EXPECT_TRUE(Has(line)) << Show_Bytes(Bytes());
  // An eccentric group without shear length counts as centric.
  EXPECT_NEAR(
      Calc_Block_Tearing_Resistance(0, 10.0, 50.0, 0.0, 0.0, 235, 360, 1.0, 1.25, nullptr, 0),
      144000.0, KN);
  // Eccentric: 0.5·A_nt·f_u/γM2 + A_nv·f_y/(√3·γM0) = 72 + 135.68 kN.
  EXPECT_NEAR(
      Calc_Block_Tearing_Resistance(0, 10.0, 50.0, 100.0, 150.0, 235, 360, 1.0, 1.25, nullptr, 0),
      207677.31, KN);
  // Centric with shear: 144 + 135.68 kN.
  EXPECT_NEAR(
      Calc_Block_Tearing_Resistance(1, 10.0, 50.0, 100.0, 150.0, 235, 360, 1.0, 1.25, nullptr, 0),
      279677.31, KN);
  // No lengths, or a factor below 0.001: 0.
  EXPECT_EQ(
      Calc_Block_Tearing_Resistance(1, 10.0, 0.0, 0.0, 150.0, 235, 360, 1.0, 1.25, document, 2),
      0.0);
  // γM0 divides the shear term and γM2 the tension term, so each is put below the limit on its
  // own.
  EXPECT_EQ(
      Calc_Block_Tearing_Resistance(1, 10.0, 50.0, 100.0, 0.0, 235, 360, 0.0009, 1.25, nullptr, 0),
      0.0);
  EXPECT_EQ(
      Calc_Block_Tearing_Resistance(1, 10.0, 50.0, 100.0, 0.0, 235, 360, 1.0, 0.0009, nullptr, 0),
      0.0);
}

TEST_F(BlockTearingTest, BlockTearingNewerRules) {
  // The calls below pass γM0 = 0 or 1 without effect on the expected value, as both terms are
  // divided by γM2 here. The lower limit on γM0 thus belongs to the 2005 rules.
  EC3_NAD_Version = 1;
  // A_gv·f_y = 1500·235 = 352.5 kN < A_nv·f_u = 1000·360: the shear part is
  // A_gv·f_y/√3; V = (500·360 + 352500/√3)/1.25 = 306.81 kN.
  EXPECT_NEAR(
      Calc_Block_Tearing_Resistance(1, 10.0, 50.0, 100.0, 150.0, 235, 360, 0.0, 1.25, document, 2),
      306812.78, KN);
  EXPECT_TRUE(Has("Zug-Schubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r")) << Show_Bytes(Bytes());
  // A_nv·f_u governs: (0.5·400·360 + 1000·360/√3)/1.25 with A_gv 2000 mm².
  EXPECT_NEAR(
      Calc_Block_Tearing_Resistance(0, 10.0, 40.0, 100.0, 200.0, 235, 360, 0.0, 1.25, nullptr, 0),
      (0.5 * 400 * 360 + 1000 * 360 / std::sqrt(3.0)) / 1.25, KN);
  // Tension only counts as centric.
  EXPECT_NEAR(
      Calc_Block_Tearing_Resistance(0, 10.0, 50.0, 0.0, 0.0, 235, 360, 0.0, 1.25, nullptr, 0),
      144000.0, KN);
  EXPECT_EQ(Calc_Block_Tearing_Resistance(1, 10.0, 0.0, 0.0, 0.0, 235, 360, 1.0, 1.25, nullptr, 0),
            0.0);
}

TEST_F(BlockTearingTest, GoldenBlockTearing) {
  const char *names[] = {"material/bolt_slip_block_tearing_detail0.txt",
                         "material/bolt_slip_block_tearing_detail1.txt",
                         "material/bolt_slip_block_tearing_detail2.txt"};
  for (int detail = 0; detail <= 2; detail++) {
    fclose(document);
    Reset_OLI_Writer_State();
    document = tmpfile();
    // Set again in every pass, because each pass ends with the newer rules. One list therefore
    // holds both rule sets, and the angle at its end is calculated with the newer ones.
    EC3_NAD_Version = 0;
    Calc_Block_Tearing_Resistance(1, 10.0, 50.0, 0.0, 0.0, 235, 360, 1.0, 1.25, document, detail);
    Calc_Block_Tearing_Resistance(0, 10.0, 50.0, 100.0, 150.0, 235, 360, 1.0, 1.25, document,
                                  detail);
    EC3_NAD_Version = 1;
    Calc_Block_Tearing_Resistance(1, 10.0, 50.0, 100.0, 150.0, 235, 360, 0.0, 1.25, document,
                                  detail);
    Calc_Angle_Single_Leg_Resistance(2, 40.0, 67.5, 30.0, 18.0, 8.0, 1000.0, 235, 360, 1.25, 1,
                                     document, detail);
    Expect_Golden(Bytes(), names[detail]);
  }
}

TEST_F(BlockTearingTest, AnglesConnectedByOneLeg2005Rules) {
  EC3_NAD_Version = 0;
  // N_u,Rd = β·A_net·f_u/γM2 with A_net 1000 mm², f_u 360, d0 18 mm.
  struct Case {
    int bolts;
    double p1, beta;
  };
  // β runs linearly from 2.5·d0 = 45 mm to 5·d0 = 90 mm: from 0.4 to 0.7 for two bolts, from 0.5
  // to 0.7 for three or more. Midway, 67.5 mm gives 0.55 or 0.6; outside the range the end values
  // hold. At 45.0005 mm interpolation would add about 1 N, far over the 1e-6 tolerance, so p1 this
  // close to the limit must count as the limit.
  const Case cases[] = {
      {2, 3.75 * 18, 0.55}, {2, 2.5 * 18, 0.4},  {2, 2.5 * 18 + 0.0005, 0.4}, {2, 5 * 18, 0.7},
      {2, 150.0, 0.7},      {3, 3.75 * 18, 0.6}, {4, 2.5 * 18 - 1.0, 0.5},    {5, 5 * 18, 0.7},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(Calc_Angle_Single_Leg_Resistance(c.bolts, 40.0, c.p1, 30.0, 18.0, 8.0, 1000.0, 235,
                                                 360, 1.25, 0, nullptr, 0),
                c.beta * 1000 * 360 / 1.25, 1e-6)
        << c.bolts << " bolts, p1 " << c.p1;
  Calc_Angle_Single_Leg_Resistance(2, 40.0, 67.5, 30.0, 18.0, 8.0, 1000.0, 235, 360, 1.25, 0,
                                   document, 2);
  EXPECT_TRUE(Has("Abminderungsbeiwert ╗╬\\2╬r = 0.55 für p╬\\1╬r = 67.5 mm\n"))
      << Show_Bytes(Bytes());

  // One bolt: 2·(e2 - 0.5·d0)·t·f_u/γM2 = 2·31·8·360/1.25 = 142.85 kN.
  EXPECT_NEAR(Calc_Angle_Single_Leg_Resistance(1, 40.0, 0.0, 40.0, 18.0, 8.0, 1000.0, 235, 360,
                                               1.25, 0, nullptr, 0),
              142848.0, KN);
  EXPECT_EQ(Calc_Angle_Single_Leg_Resistance(2, 40.0, 67.5, 30.0, 18.0, 8.0, 1000.0, 235, 360,
                                             0.0009, 0, document, 2),
            0.0);
}

// The argument after γM2 switches the block tearing check on. The same angle gives 216 kN without
// it and 117.54 kN with it, the smaller of both resistances. With one bolt the switch changes
// nothing.
TEST_F(BlockTearingTest, AnglesConnectedByOneLegNewerRules) {
  EC3_NAD_Version = 1;
  // N_t,Rd = 0.75·A_net·f_u/γM2 = 216.00 kN.
  EXPECT_NEAR(Calc_Angle_Single_Leg_Resistance(2, 40.0, 67.5, 30.0, 18.0, 8.0, 1000.0, 235, 360,
                                               1.25, 0, nullptr, 0),
              216000.0, KN);
  // With block tearing of the eccentric block: L_gv = 40 + 67.5, L_nv =
  // 107.5 - 18 - 9, L_nt = 30 - 9; A_gv·f_y = 202.1 kN < A_nv·f_u = 231.84 kN:
  // V_eff,Rd = (0.5·168·360 + 202100/√3)/1.25 = 117.54 kN governs.
  EXPECT_NEAR(Calc_Angle_Single_Leg_Resistance(2, 40.0, 67.5, 30.0, 18.0, 8.0, 1000.0, 235, 360,
                                               1.25, 1, document, 2),
              117537.99, KN);
  EXPECT_TRUE(Has("min(N╬\\t,Rd╬r,V╬\\eff,Rd╬r) / └╬\\M2╬r = 117.54 kN\n")) << Show_Bytes(Bytes());
  // One bolt keeps the net-section form of its edge distance.
  EXPECT_NEAR(Calc_Angle_Single_Leg_Resistance(1, 40.0, 0.0, 40.0, 18.0, 8.0, 1000.0, 235, 360,
                                               1.25, 1, nullptr, 0),
              142848.0, KN);
}

} // namespace
