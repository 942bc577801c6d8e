// The full check of a bolted connection: order of the checks, utilisation
// lines, flags, U_max and the closing verdict, checked against hand
// calculations to EN 1993-1-8 (3.6 to 3.10) and EN 1992-4.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolt.h"
#include "material/bolted_connection_check.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double KN = 10.0; // ±0.01 kN in N
const double PI = 3.141592653589793;

std::string Ok() {
  return Verdict_Ok();
}
std::string Not_Ok() {
  return Verdict_Not_Ok();
}

// The 2005-rules example: M16 8.8 with the shank in the shear plane between
// two 8 mm S235 plates, single shear, categories A and D, e1 36, e2 27,
// F_v,Ed 40 kN, F_t,Ed 30 kN, checked against the forces with the summary.
class BoltedCheckTest : public ConnectionTest {
protected:
  void SetUp() override {
    ConnectionTest::SetUp();
    EC3_NAD_Version = 0;
    safety.gamma_M4 = 1.0;
    Make_M16_8_8();
  }
  void Make_M16_8_8() {
    Make_Test_Connection(&record, TEST_M16, TEST_CLASS_8_8, 8.0, 8.0, TEST_S235, &safety);
    Set_Layout(36.0, 27.0);
    record.F_Ed = 40000.0;
    record.F_t_Ed = 30000.0;
  }
  void Set_Layout(double e1, double e2) {
    record.e1_1 = record.e1_2 = e1;
    record.e2_1 = record.e2_2 = e2;
    record.design_load_switch = 1;
    record.summary_switch = 1;
  }
  // A slip-resistant preloaded M20 10.9 of the large key-width series in
  // categories C and E, e1 40, e2 35, p1 70, net area 1500 mm².
  void Make_Category_C() {
    Make_Test_Connection(&record, TEST_M20, TEST_CLASS_10_9, 10.0, 10.0, TEST_S235, &safety);
    Bolt_Record &bolt = record.fastener;
    bolt.Large_Key_Width = 1;
    bolt.Friction_Grip = 1;
    Calc_Bolt_Record_Values(&bolt, nullptr, 0);
    record.shear_category = BOLT_CATEGORY_C;
    record.tension_category = BOLT_CATEGORY_E;
    record.slip_class = 1;
    Set_Layout(40.0, 35.0);
    record.p1 = 70.0;
    record.net_area = 1500.0;
    record.F_Ed = 30000.0;
    record.sum_F_v_Ed = 120000.0;
    record.F_t_Ed = 50000.0;
  }
  int Check(int detail, FILE *doc) { return Check_Bolted_Connection(&record, doc, detail); }
  int Check(int detail) { return Check(detail, document); }
};

// Anchor bolts in C25/30 with the recommended EN 1992 values (γc 1.5).
class AnchorCheckTest : public BoltedCheckTest {
protected:
  void SetUp() override {
    BoltedCheckTest::SetUp();
    ASSERT_NE(Set_Test_Concrete_Annex(), nullptr);
    Make_Anchor(1);
  }
  void TearDown() override {
    Reset_NAD_Module();
    BoltedCheckTest::TearDown();
  }
  // An M20 8.8 anchor of the anchorage kind, ℓ_e 100 mm, anchor plate
  // 60 × 10 mm, through a 20 mm steel plate into 600 mm of C25/30.
  void Make_Anchor(int anchorage) {
    Make_Test_Anchor(&record, TEST_M20, TEST_CLASS_8_8, anchorage, 100.0, &safety);
    record.e1_1 = 50.0;
    record.e2_1 = 50.0;
    record.design_load_switch = 1;
    record.summary_switch = 1;
    // β = 0.55 of the concrete resistances 44.5 kN / 1.5.
    record.F_Ed = record.F_t_Ed = 0.55 * 44500.0 / 1.5;
  }

  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  Scoped_Env dram{"DRAM", nullptr};
};

// A pin of d 60 in 61 mm holes through a 20 mm eye bar between two 14 mm
// plates of S235, F_Ed 300 kN, checked against the forces.
void Make_Pin(Bolted_Connection_Record *r, Safety_Factor_Record *safety, int options) {
  Init_Bolted_Connection_Record(r);
  Bolt_Record &pin = r->fastener;
  pin.Kind = BOLT_KIND_PIN;
  pin.Class_Index = TEST_CLASS_8_8;
  pin.Pin_Diameter = 60.0;
  pin.d0 = 61.0;
  pin.Material.design_fy = 340.0;
  pin.Material.design_fu = 420.0;
  const double t[2] = {20.0, 14.0};
  Plate_Record *plates[2] = {&r->plate_1, &r->plate_2};
  for (int i = 0; i < 2; i++) {
    Init_Plate_Record(plates[i]);
    plates[i]->t = t[i];
    plates[i]->b = 200.0;
    plates[i]->l = 300.0;
    plates[i]->material.grade = TEST_S235;
    Calc_Steel_Material_Design_Values(&plates[i]->material, t[i], nullptr, 0, "");
  }
  r->shear_planes = 2;
  r->e1_1 = 100.0;
  r->e2_1 = 80.0;
  r->options = options;
  r->F_Ed = 300000.0;
  r->F_Ed_ser = 200000.0;
  r->design_load_switch = 1;
  r->summary_switch = 1;
  r->safety = safety;
}

// ---- The 2005-rules example and the conventions of the lines ----

TEST_F(BoltedCheckTest, M16Of2005RulesByHand) {
  EXPECT_EQ(Check(1), 0);
  // F_v,Rd = 0.6·800·π·16²/4 / 1.25; F_b,Rd = k1·α_b·f_u·d·t/γM2 with
  // k1 = min(2.8·27/18 - 1.7, 2.5) = 2.5 and α_b = 36/(3·18).
  EXPECT_NEAR(record.F_v_Rd, 0.6 * 800 * PI * 64 / 1.25, 1e-6);
  EXPECT_NEAR(record.F_v_Rd, 77210.0, KN);
  EXPECT_NEAR(record.F_b_Rd_1, 61440.0, KN);
  EXPECT_NEAR(record.F_b_Rd_2, 61440.0, KN);
  // F_t,Rd = 0.9·800·156.7/1.25; B_p,Rd = 0.6·π·25.085·8·360/1.25.
  EXPECT_NEAR(record.F_t_Rd, 90260.0, KN);
  EXPECT_NEAR(record.B_p_Rd, 108940.0, KN);
  // U = 40/77.21 + 30/(1.4·90.26) = 0.755, the largest utilisation.
  EXPECT_NEAR(record.U_interaction, 0.755, 0.001);
  EXPECT_DOUBLE_EQ(record.U_max, record.U_interaction);
  EXPECT_EQ(record.result_flags, 0);
  EXPECT_TRUE(Has("F╬\\v,Ed╬r = 40.0 kN  <  F╬\\v,Rd╬r = 77.21 kN  ê  U = 0.518  <  1  " + Ok()))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4" + std::string(Mult_Dot) +
                  "F╬\\t,Rd╬r) = 0.755  <  1  " + Ok()));
  EXPECT_TRUE(Has("Maximale Ausnutzung U╬\\max╬r = 0.755  <  1  " + Ok() + "\n"));
  EXPECT_TRUE(Has(std::string("╬B") + Verdict_Proof_Ok() + "\n"));
  EXPECT_FALSE(Has("Einschraubtiefe"));
}

TEST_F(BoltedCheckTest, InputErrorEndsTheCheckBeforeAnyResistance) {
  struct Case {
    const char *name;
    std::function<void(Bolted_Connection_Record &)> spoil;
  } cases[] = {
      {"no safety factors", [](Bolted_Connection_Record &r) { r.safety = nullptr; }},
      {"thin plate", [](Bolted_Connection_Record &r) { r.plate_1.t = 0.5; }},
      {"category B of a plain bolt",
       [](Bolted_Connection_Record &r) { r.shear_category = BOLT_CATEGORY_B; }},
  };
  for (const Case &c : cases) {
    for (int with_document : {1, 0}) {
      New_Document();
      Make_M16_8_8();
      ASSERT_EQ(Check(0, nullptr), 0);
      ASSERT_GT(record.F_v_Rd, 0.0);
      c.spoil(record);
      FILE *doc = with_document ? document : nullptr;
      EXPECT_EQ(Check(1, doc), 1) << c.name;
      EXPECT_EQ(record.U_max, -1.0) << c.name;
      EXPECT_EQ(record.result_flags & BOLT_CHECK_FAILED, BOLT_CHECK_FAILED) << c.name;
      // The results of the earlier call are gone.
      EXPECT_EQ(record.F_v_Rd, 0.0) << c.name;
      EXPECT_EQ(record.F_t_Rd, 0.0) << c.name;
      EXPECT_EQ(record.U_interaction, 0.0) << c.name;
      if (!doc) continue;
      EXPECT_TRUE(Has("Maximale Ausnutzung nicht ermittelbar\n")) << c.name << Show_Bytes(Bytes());
      EXPECT_TRUE(Has(std::string("╬B") + Verdict_Capacity_Not_Assured() + "\n")) << c.name;
      EXPECT_FALSE(Has("Abscheren")) << c.name;
      EXPECT_FALSE(Has("U = ")) << c.name;
    }
  }
  // No record: nothing to check.
  EXPECT_EQ(Check_Bolted_Connection(nullptr, document, 1), 1);
}

TEST_F(BoltedCheckTest, UtilisationJustAboveOneCountsAsOne) {
  // Block tearing of 1000 mm² in tension, centric, 2005 rules:
  // V_eff,Rd = 1000·360/1.25 = 288 kN.
  struct Case {
    double V_eff_Ed;
    const char *line;
    bool ok;
    double U_max;
  } cases[] = {
      {288144.0, "U = 1.000  \xF3  1  ", true, 1.0},
      {288288.0, "U = 1.001  >  1  ", false, 1.001},
  };
  for (const Case &c : cases) {
    New_Document();
    Make_M16_8_8();
    record.angle_block_tearing = 1;
    record.options |= BOLT_OPTION_CENTRIC_GROUP;
    record.A_nt = 1000.0;
    record.V_eff_Ed = c.V_eff_Ed;
    // A utilisation above 1 sets no flag; the verdict comes from U_max.
    EXPECT_EQ(Check(1), 0);
    EXPECT_EQ(record.result_flags, 0);
    EXPECT_NEAR(record.V_eff_Rd, 288000.0, 1e-6);
    EXPECT_NEAR(record.U_max, c.U_max, 1e-9);
    EXPECT_TRUE(Has(std::string(c.line) + (c.ok ? Ok() : Not_Ok()) + "\n")) << Show_Bytes(Bytes());
    EXPECT_EQ(Has(std::string("╬B") + Verdict_Proof_Ok()), c.ok);
    EXPECT_EQ(Has(std::string("╬B") + Verdict_Capacity_Not_Assured()), !c.ok);
  }
  EXPECT_TRUE(Has("Maximale Ausnutzung U╬\\max╬r = 1.001  >  1  " + Not_Ok() + "\n"));
}

TEST_F(BoltedCheckTest, AngleToleranceIsOneThousandth) {
  // One bolt: N_u,Rd = 2·(e2 - 0.5·d0)·t·f_u/γM2 = 2·(34 - 9)·10·360/1.25
  // = 144 kN for the M16 10.9 between the 10 mm plates.
  struct Case {
    double N_Ed;
    const char *U;
    int result;
  } cases[] = {
      {144144.0, "U = 1.001  >  1  ", 0},
      {144158.4, "U = 1.001  >  1  ", 1},
  };
  for (const Case &c : cases) {
    New_Document();
    Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 10.0, TEST_S235, &safety);
    Set_Layout(40.0, 34.0);
    record.angle_one_leg = 1;
    record.N_Ed = c.N_Ed;
    EXPECT_EQ(Check(2), c.result) << c.N_Ed;
    EXPECT_NEAR(record.N_u_Rd, 144000.0, 1e-6);
    EXPECT_EQ(record.result_flags, c.result ? BOLT_CHECK_FAILED : 0);
    EXPECT_TRUE(Has(std::string(c.U) + (c.result ? Not_Ok() : Ok()) + "\n")) << Show_Bytes(Bytes());
    EXPECT_TRUE(Has("Anschluss mit 1 Schraube:\n"));
  }
}

TEST_F(BoltedCheckTest, InteractionAtExactlyOne) {
  // β_v = 0.5 and β_t = 0.7: U = 0.5 + 0.7/1.4 = 1.
  const double F_v_Rd = 0.6 * 800 * PI * 64 / 1.25;
  const double F_t_Rd = 0.9 * 800 * 156.7 / 1.25;
  record.F_Ed = 0.5 * F_v_Rd;
  record.F_t_Ed = 0.7 * F_t_Rd;
  EXPECT_EQ(Check(1), 0);
  EXPECT_NEAR(record.U_interaction, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(record.U_max, 1.0);
  EXPECT_TRUE(Has(") = 1.000  \xF3  1  " + Ok() + "\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(std::string("╬B") + Verdict_Proof_Ok()));

  // Without a tension resistance (no tension category) no interaction.
  New_Document();
  record.tension_category = 0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(record.U_interaction, 0.0);
  EXPECT_FALSE(Has("Kombination"));
  EXPECT_FALSE(Has("Zugversagen"));
}

TEST_F(BoltedCheckTest, NegativeInteractionIsAFailure) {
  // A tension force of -30 kN: U = 0 + (-30/90.26)/1.4 < 0 fails the
  // interaction (flags 0x7) and leaves U_max as it was.
  record.F_Ed = 0.0;
  record.F_t_Ed = -30000.0;
  EXPECT_EQ(Check(1), 1);
  EXPECT_EQ(record.result_flags,
            BOLT_CHECK_FAILED | BOLT_CHECK_SHEAR_SIDE | BOLT_CHECK_TENSION_SIDE);
  EXPECT_NEAR(record.U_interaction, -30000.0 / (1.4 * 90259.2), 1e-9);
  EXPECT_EQ(record.U_max, 0.0);
  EXPECT_TRUE(Has("╬HFehler╬r: Ausnutzung U < 0 " + std::string(Verdict_Red_Mark()) + "\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("Maximale Ausnutzung nicht ermittelbar\n"));
  EXPECT_TRUE(Has(std::string("╬B") + Verdict_Capacity_Not_Assured()));
}

TEST_F(BoltedCheckTest, AFailureKeepsUMaxAtMinusOne) {
  // Newer rules, eccentric block: (0.5·100·360 + min(-10000·235,
  // 100·360)/√3)/1.25 < 0 fails; the angle after it passes.
  EC3_NAD_Version = 1;
  record.angle_block_tearing = 1;
  record.A_nt = 100.0;
  record.A_nv = 100.0;
  record.A_gv = -10000.0;
  record.V_eff_Ed = 10000.0;
  record.angle_one_leg = 1;
  record.N_Ed = 10000.0;
  EXPECT_EQ(Check(1), 1);
  EXPECT_LT(record.V_eff_Rd, 0.0);
  EXPECT_EQ(record.result_flags, BOLT_CHECK_FAILED);
  EXPECT_EQ(record.U_max, -1.0);
  EXPECT_TRUE(Has("╬HFehler╬r: V╬\\eff,Rd╬r < 0 " + std::string(Verdict_Red_Mark()) + "\n"))
      << Show_Bytes(Bytes());
  // The angle still runs and prints: 2·(27 - 9)·8·360/1.25 = 82.94 kN.
  EXPECT_NEAR(record.N_u_Rd, 82944.0, 1e-6);
  EXPECT_TRUE(Has("N╬\\Ed╬r = 10.0 kN  <  N╬\\u,Rd╬r = 82.94 kN  ê  U = 0.121  <  1  " + Ok()));
  EXPECT_TRUE(Has("Maximale Ausnutzung nicht ermittelbar\n"));
  EXPECT_TRUE(Has(std::string("╬B") + Verdict_Capacity_Not_Assured()));
}

TEST_F(BoltedCheckTest, ResistancesOnlyWithoutDesignLoads) {
  record.design_load_switch = 0;
  EXPECT_EQ(Check(0), 0);
  EXPECT_EQ(record.U_max, 0.0);
  EXPECT_EQ(record.U_interaction, 0.0);
  EXPECT_NEAR(record.F_v_Rd, 77210.0, KN);
  EXPECT_TRUE(Has("Abscheren: F╬\\v,Rd╬r = 77.21 kN\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("Lochleibung: F╬\\b,Rd╬r = 61.44 kN\n F╬\\b,Rd╬r = 61.44 kN\n"));
  EXPECT_TRUE(Has("Zugversagen: F╬\\t,Rd╬r = 90.26 kN\n"));
  EXPECT_TRUE(Has("Durchstanzen: B╬\\p,Rd╬r = 108.94 kN"));

  // Even a short thread engagement is no check without the forces. The
  // thread lies in the shear plane: F_v,Rd = 0.6·800·156.7/1.25.
  New_Document();
  record.fastener.Threaded_Hole = 1;
  record.fastener.Engagement_Length = 5.0;
  EXPECT_EQ(Check(0), 0);
  EXPECT_EQ(record.U_max, 0.0);
  EXPECT_NEAR(record.F_v_Rd, 60172.8, 1e-6);
  // A screwed-in bolt has no punching resistance.
  EXPECT_TRUE(Has("Durchstanzen: B╬\\p,Rd╬r = 0.00 kN\n")) << Show_Bytes(Bytes());
  EXPECT_FALSE(Has("U = "));
  EXPECT_FALSE(Has("Kombination"));
  EXPECT_FALSE(Has("Einschraubtiefe"));
  EXPECT_FALSE(Has("Maximale Ausnutzung"));
  EXPECT_FALSE(Has("Nachweis erbracht"));
}

TEST_F(BoltedCheckTest, SummaryOnlyWithTheSummarySwitch) {
  record.summary_switch = 0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_NEAR(record.U_max, 0.755, 0.001);
  EXPECT_TRUE(Has("U = 0.518"));
  EXPECT_FALSE(Has("Maximale Ausnutzung"));
  EXPECT_FALSE(Has("Nachweis erbracht"));
}

TEST_F(BoltedCheckTest, NoUtilisationAndHugeUtilisation) {
  // Every check switched off: U_max 0 without failure; the proof-ok verdict
  // at detail 1, nothing at detail 0.
  for (int detail : {0, 1}) {
    New_Document();
    record.check_shear = record.check_bearing = record.check_tension = 0;
    record.check_punching = 0;
    EXPECT_EQ(Check(detail), 0);
    EXPECT_EQ(record.U_max, 0.0);
    EXPECT_FALSE(Has("Maximale Ausnutzung"));
    EXPECT_EQ(Has(std::string("╬B") + Verdict_Proof_Ok()), detail == 1) << Show_Bytes(Bytes());
  }
  // U_max of 999.999 or more: no value after "Maximale Ausnutzung".
  New_Document();
  Make_M16_8_8();
  record.angle_block_tearing = 1;
  record.A_nt = 1000.0;
  record.options |= BOLT_OPTION_CENTRIC_GROUP;
  record.V_eff_Ed = 1.0e9;
  EXPECT_EQ(Check(0), 0);
  EXPECT_GT(record.U_max, 999.999);
  EXPECT_TRUE(Has("Maximale Ausnutzung"));
  EXPECT_FALSE(Has("U╬\\max"));
  EXPECT_FALSE(Has("nicht ermittelbar"));
  EXPECT_TRUE(Has(std::string("╬B") + Verdict_Capacity_Not_Assured()));
}

// ---- Shear categories ----

TEST_F(BoltedCheckTest, TwoShearPlanesHalveTheShearAndPlateTwo) {
  record.shear_planes = 2;
  EXPECT_EQ(Check(1), 0);
  EXPECT_TRUE(Has("╬_Abscheren╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("F╬\\v,Ed╬r/2 = 20.0 kN  <  F╬\\v,Rd╬r = 77.21 kN  ê  U = 0.259"));
  EXPECT_TRUE(Has("╬_Lochleibung von Blech 1 und Schraube\n"));
  EXPECT_TRUE(Has("F╬\\v,Ed╬r = 40.0 kN  <  F╬\\b,Rd╬r = 61.44 kN  ê  U = 0.651"));
  EXPECT_TRUE(Has("╬_Lochleibung von Blech 2 und Schraube╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n"));
  EXPECT_TRUE(Has("F╬\\v,Ed╬r/2 = 20.0 kN  <  F╬\\b,Rd╬r = "));
  // 20/77.21 + 30/(1.4·90.26) = 0.496
  EXPECT_TRUE(Has("(F╬\\v,Ed╬r/2)/F╬\\v,Rd╬r + ")) << Show_Bytes(Bytes());
  EXPECT_NEAR(record.U_interaction, 20000.0 / 77207.96 + 30000.0 / (1.4 * 90259.2), 1e-5);
}

TEST_F(BoltedCheckTest, OnePlateInBearing) {
  record.options |= BOLT_OPTION_PIN_0800;
  EXPECT_EQ(Check(1), 0);
  EXPECT_TRUE(Has("╬_Lochleibung\n")) << Show_Bytes(Bytes());
  EXPECT_FALSE(Has("Blech 2"));
  EXPECT_EQ(record.F_b_Rd_2, 0.0);
  EXPECT_NEAR(record.F_b_Rd_1, 61440.0, KN);
}

TEST_F(BoltedCheckTest, CategoryCByRuleEdition) {
  // F_s,Rd = k_s·n·μ·(F_p,C - 0.8·F_t,Ed)/γM3 = 0.4·(171360 - 40000)/1.25;
  // N_net,Rd = 1500·235/1.0.
  for (int version : {1, 0}) {
    New_Document();
    EC3_NAD_Version = version;
    Make_Category_C();
    EXPECT_EQ(Check(1), 0) << Show_Bytes(Bytes());
    EXPECT_NEAR(record.F_s_Rd, 42035.2, KN);
    EXPECT_NEAR(record.N_net_Rd, 352500.0, 1e-6);
    EXPECT_TRUE(Has("╬_Gleiten\n"));
    EXPECT_TRUE(Has("F╬\\v,Ed╬r = 30.0 kN  <  F╬\\s,Rd╬r = 42.04 kN  ê  U = 0.714  <  1  " + Ok()));
    EXPECT_TRUE(Has("╬_Querschnittsversagen\n"));
    EXPECT_TRUE(Has("▓F╬\\v,Ed╬r = 120.0 kN  <  N╬\\net,Rd╬r = 352.50 kN  ê  U = 0.340"));
    EXPECT_FALSE(Has("Abscheren"));
    // Bearing only under the 2005 rules.
    EXPECT_EQ(Has("Lochleibung von Blech 1 und Schraube"), version == 0);
    EXPECT_EQ(Has("Lochleibung von Blech 2 und Schraube"), version == 0);
    EXPECT_EQ(record.F_b_Rd_1 > 0.0, version == 0);
  }
  // A net area of 0.1 mm² or less: no net-section check.
  New_Document();
  Make_Category_C();
  record.net_area = 0.1;
  EXPECT_EQ(Check(1), 0);
  EXPECT_FALSE(Has("Querschnittsversagen"));
  EXPECT_EQ(record.N_net_Rd, 0.0);
}

TEST_F(BoltedCheckTest, CategoryBChecksSlipAtServiceability) {
  Make_Category_C();
  record.shear_category = BOLT_CATEGORY_B;
  record.F_Ed_ser = 20000.0;
  EXPECT_EQ(Check(2), 0);
  EXPECT_TRUE(Has("╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n"));
  EXPECT_TRUE(Has("╬_Abscheren\n"));
  EXPECT_TRUE(Has("╬_Lochleibung von Blech 2 und Schraube╬r\n"));
  // No serviceability tension: F_s,Rd,ser = 0.4·171360/1.1 = 62.31 kN.
  EXPECT_NEAR(record.F_s_Rd_ser, 62312.73, KN);
  EXPECT_TRUE(Has("F╬\\v,Ed,ser╬r = 20.0 kN  <  F╬\\s,Rd,ser╬r = 62.31 kN  ê  U = 0.321"))
      << Show_Bytes(Bytes());
  EXPECT_FALSE(Has("Querschnittsversagen"));
}

TEST_F(BoltedCheckTest, TwoMillimetreClearanceOfAnM12) {
  // Newer rules, M12 8.8 with the 2 mm clearance option (d0 = 14):
  // F_v,Rd = 0.85·0.6·800·113.1/1.25 = 36.91 kN; e1 26: α_b = 26/14,
  // F_b,Rd = α_b·360·12·t/1.25 (the edge bolt across, e2 30, is stronger).
  struct Case {
    double t1, t2;
    int failed;
    const char *line;
  } cases[] = {
      {6.0, 6.0, 0, "F╬\\v,Rd╬r = 36.91 kN \xF3 38.51 kN = F╬\\b,Rd╬r  "},
      {6.0, 5.0, 1, "F╬\\v,Rd╬r = 36.91 kN > 32.09 kN = F╬\\b,Rd╬r  "},
  };
  EC3_NAD_Version = 1;
  for (const Case &c : cases) {
    New_Document();
    Make_Test_Connection(&record, TEST_M12, TEST_CLASS_8_8, c.t1, c.t2, TEST_S235, &safety);
    record.fastener.Clearance_2mm = 1;
    Set_Layout(26.0, 30.0);
    record.F_Ed = 10000.0;
    EXPECT_EQ(Check(0), c.failed) << Show_Bytes(Bytes());
    EXPECT_NEAR(record.F_v_Rd, 0.85 * 0.6 * 800 * PI * 36 / 1.25, 1e-6);
    EXPECT_EQ(record.result_flags, c.failed ? BOLT_CHECK_FAILED | BOLT_CHECK_SHEAR_SIDE : 0);
    EXPECT_TRUE(Has("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm: " +
                    std::string(c.line) + (c.failed ? Not_Ok() : Ok()) + "\n"))
        << Show_Bytes(Bytes());
  }
  // Without the shear check the condition is skipped.
  New_Document();
  record.check_shear = 0;
  EXPECT_EQ(Check(0), 0);
  EXPECT_FALSE(Has("M12-Schraube"));
}

TEST_F(BoltedCheckTest, ResinBearingOfInjectionBolts) {
  // M16 10.9 injection bolt, f_b,resin 130 N/mm², γM4 1.0:
  // F_b,Rd,resin = k_t·k_s·d·t_b,resin·β·f_b,resin/γM4.
  struct Case {
    double t1, t2;
    int hole;
    double allowance;
    double F;
    const char *text;
  } cases[] = {
      // t1 = t2: β = 4/3, t_b = min(t1, 1.5·d) = 10.
      {10.0, 10.0, BOLT_HOLE_NORMAL, 0.0, 1.2 * 16 * 10 * 4 / 3.0 * 130, "╗ = 1.333"},
      // t1 = 2·t2: β = 1, t_b = min(2·t2, 1.5·d) = 20.
      {20.0, 10.0, BOLT_HOLE_NORMAL, 0.0, 1.2 * 16 * 20 * 130, "╗ = 1.000"},
      // t1 = 1.5·t2: β = 5/3 - 1.5/3, t_b = min(15, 24).
      {15.0, 10.0, BOLT_HOLE_NORMAL, 0.0, 1.2 * 16 * 15 * (5 / 3.0 - 0.5) * 130, "╗ = 1.167"},
  };
  for (const Case &c : cases) {
    New_Document();
    Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, c.t1, c.t2, TEST_S235, &safety);
    record.fastener.Kind = BOLT_KIND_INJECTION;
    record.fastener.f_b_resin = 130.0;
    record.fastener.Hole_Type = c.hole;
    record.fastener.Hole_Allowance = c.allowance;
    Set_Layout(40.0, 30.0);
    record.F_Ed = 20000.0;
    EXPECT_EQ(Check(2), 0) << Show_Bytes(Bytes());
    EXPECT_NEAR(record.F_b_Rd_resin, c.F, 1e-6) << c.t1;
    EXPECT_TRUE(Has(c.text)) << Show_Bytes(Bytes());
    EXPECT_TRUE(Has("╬_Lochleibung des Injektionsharzes\n"));
    EXPECT_TRUE(Has("normales Lochspiel  ê  Beiwert k╬\\s╬r = 1.0\n"));
    EXPECT_TRUE(Has("mit k╬\\t╬r = 1.2  (GZT)\n"));
    // The tension and the interaction are no checks of an injection bolt.
    EXPECT_FALSE(Has("Zugversagen"));
  }
  // Category B: k_t = 1.0 at serviceability.
  New_Document();
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 10.0, TEST_S235, &safety);
  record.fastener.Kind = BOLT_KIND_INJECTION;
  record.fastener.f_b_resin = 130.0;
  record.fastener.Large_Key_Width = 1;
  record.fastener.Friction_Grip = 1;
  Calc_Bolt_Record_Values(&record.fastener, nullptr, 0);
  record.shear_category = BOLT_CATEGORY_B;
  record.tension_category = 0;
  Set_Layout(40.0, 30.0);
  record.F_Ed = 20000.0;
  EXPECT_EQ(Check(2), 0) << Show_Bytes(Bytes());
  EXPECT_NEAR(record.F_b_Rd_resin, 1.0 * 16 * 10 * 4 / 3.0 * 130, 1e-6);
  EXPECT_TRUE(Has("mit k╬\\t╬r = 1.0  (GZG)\n"));

  // Bearing switched off: only the shear category block.
  New_Document();
  record.shear_category = BOLT_CATEGORY_A;
  record.check_bearing = 0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_FALSE(Has("Injektionsharz"));
  EXPECT_FALSE(Has("Lochleibung"));
  EXPECT_TRUE(Has("╬_Abscheren\n"));
  EXPECT_EQ(record.F_b_Rd_resin, 0.0);
}

TEST_F(BoltedCheckTest, ResinWithoutItsFactorGivesNoResistance) {
  // γM4 and γM0 of 0: no resistance (never infinity) and no comparison.
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 10.0, TEST_S235, &safety);
  record.fastener.Kind = BOLT_KIND_INJECTION;
  record.fastener.f_b_resin = 130.0;
  Set_Layout(40.0, 30.0);
  record.F_Ed = 20000.0;
  safety.gamma_M4 = 0.0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(record.F_b_Rd_resin, 0.0);
  EXPECT_TRUE(Has("F╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt")) << Show_Bytes(Bytes());

  New_Document();
  safety.gamma_M4 = 1.0;
  safety.gamma_M0 = 0.0;
  Make_Category_C();
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(record.N_net_Rd, 0.0);
  EXPECT_TRUE(Has("N╬\\net,Rd╬r = 0  ê  Nachweis wird nicht geführt")) << Show_Bytes(Bytes());
  EXPECT_FALSE(Has("inf"));
  EXPECT_FALSE(Has("nan"));
}

// ---- Tension categories and group checks ----

TEST_F(BoltedCheckTest, CategoryDClearsThePreload) {
  for (int category : {BOLT_CATEGORY_D, BOLT_CATEGORY_E}) {
    Make_Category_C();
    record.shear_category = BOLT_CATEGORY_A;
    record.tension_category = category;
    ASSERT_EQ(record.fastener.Preloaded, 1);
    EXPECT_EQ(Check(0, nullptr), 0);
    EXPECT_EQ(record.fastener.Preloaded, category == BOLT_CATEGORY_E ? 1 : 0) << category;
  }
}

TEST_F(BoltedCheckTest, RivetPunchingOnlyUnderTheNewerRules) {
  for (int version : {0, 1}) {
    New_Document();
    EC3_NAD_Version = version;
    Make_M16_8_8();
    record.fastener.Kind = BOLT_KIND_RIVET;
    record.fastener.d0 = 17.0;
    Calc_Bolt_Record_Values(&record.fastener, nullptr, 0);
    record.p1 = 60.0;
    EXPECT_EQ(Check(1), 0) << Show_Bytes(Bytes());
    EXPECT_EQ(Has("Durchstanzen"), version == 1) << version;
    // A rivet's tension check has no title; the interaction follows.
    EXPECT_FALSE(Has("Zugversagen"));
    EXPECT_TRUE(Has("Kombination von Abscheren und Zug\n"));
    EXPECT_FALSE(Has("Blockversagen"));
  }
}

TEST_F(BoltedCheckTest, ShortThreadEngagementFailsTheCheck) {
  // 2005 rules: min ℓ_e = d·600/f_u·(0.3 + 0.0008·f_ub) = 16·600/360·0.94
  // = 25.07 mm in the 20 mm S235 plate 2 > ℓ_e = 15 mm.
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_8_8, 8.0, 20.0, TEST_S235, &safety);
  record.fastener.Threaded_Hole = 1;
  record.fastener.Engagement_Length = 15.0;
  Set_Layout(36.0, 27.0);
  record.F_Ed = 10000.0;
  EXPECT_EQ(Check(1), 1);
  EXPECT_EQ(record.result_flags & (BOLT_CHECK_FAILED | BOLT_CHECK_THREAD_ENGAGEMENT),
            BOLT_CHECK_FAILED | BOLT_CHECK_THREAD_ENGAGEMENT);
  EXPECT_TRUE(Has("╬_Einschraubtiefe bei Bohrlöchern mit Gewinde\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("min úe = d"));
  EXPECT_TRUE(Has(" = 25.07 mm  >  úe = 15.0 mm  " + Not_Ok()));
  EXPECT_TRUE(Has("Voraussetzungen nicht erfüllt (Einschraubtiefe)"));
  EXPECT_TRUE(Has(std::string("╬B") + Verdict_Capacity_Not_Assured()));
}

// ---- Anchor bolts ----

TEST_F(AnchorCheckTest, ConcreteChecksAndTheirInteraction) {
  EXPECT_EQ(Check(1), 0) << Show_Bytes(Bytes());
  // N_Rk,c = 8.9·√25·100^1.5 = 44.5 kN, V_Rd,cp = N_Rd,c = 44.5/1.5.
  EXPECT_NEAR(record.V_Rd_cp, 29666.67, KN);
  EXPECT_NEAR(record.N_Rd_c, 29666.67, KN);
  EXPECT_TRUE(Has("╬_Betonausbruch auf der lastabgewandten Seite\n"));
  EXPECT_TRUE(Has("V╬\\Rk,cp╬r = k╬\\8╬r" + std::string(Mult_Dot) +
                  "N╬\\Rk,c╬r = 44.50 kN,  k╬\\8╬r = 1.0,  N╬\\Rk,c╬r = 44.50 kN\n"));
  EXPECT_TRUE(Has("V╬\\Rd,cp╬r = V╬\\Rk,cp╬r/└╬\\Mc╬r = 29.67 kN,  └╬\\Mc╬r = 1.50\n"));
  EXPECT_TRUE(Has("╬_kegelförmiger Betonausbruch\n"));
  EXPECT_TRUE(Has("F╬\\t,Ed╬r = 16.3 kN  <  N╬\\Rd,c╬r = 29.67 kN  ê  U = 0.550  <  1  " + Ok()));
  // β_V = β_N = 0.55: U1 = 2·0.55^1.5 = 0.816, U2 = 1.1/1.2 = 0.917.
  EXPECT_TRUE(Has("╬_Kombination von Querlast mit Zug (Betonbruch)\n"));
  EXPECT_TRUE(Has(")╬/1.5╬r = 0.816  oder  (F╬\\v,Ed╬r/V╬\\Rd,cp╬r + F╬\\t,Ed╬r/N╬\\Rd,c╬r)/1.2 = "
                  "0.917\n"));
  EXPECT_TRUE(Has(" ê  Ausnutzung U = 0.816  <  1  " + Ok()));
  EXPECT_NEAR(record.U_max, 2 * pow(0.55, 1.5), 1e-6);
  // The steel interaction of an anchor plate: (β_v)² + (β_t)².
  EXPECT_TRUE(Has("╬_Kombination von Querlast mit Zug (Stahlbruch)\n"));
  EXPECT_NEAR(record.U_interaction,
              pow(record.F_Ed / record.F_v_Rd, 2) + pow(record.F_t_Ed / record.F_t_Rd, 2), 1e-12);
  // An anchor bears on its steel plate only.
  EXPECT_TRUE(Has("╬_Lochleibung von Stahlplatte und Schraube\n"));
  EXPECT_FALSE(Has("Blech 2"));
  EXPECT_FALSE(Has("Einschraubtiefe"));
}

TEST_F(AnchorCheckTest, ConcreteStrengthIsLimitedTo60) {
  record.plate_2.material.user_defined = 1;
  record.plate_2.material.design_fy = 80.0;
  EXPECT_EQ(Check(0, nullptr), 0);
  // 8.9·√60·1000 / 1.5
  EXPECT_NEAR(record.N_Rd_c, 8.9 * sqrt(60.0) * 1000.0 / 1.5, 1e-6);
  EXPECT_NEAR(record.V_Rd_cp, record.N_Rd_c, 1e-9);
}

TEST_F(AnchorCheckTest, LeverArmOfTheShearLoad) {
  struct Case {
    double e;
    bool skipped;
  } cases[] = {{12.0, true}, {10.0, false}};
  for (const Case &c : cases) {
    New_Document();
    Make_Anchor(1);
    record.lever_arm_switch = 1;
    record.lever_arm = c.e;
    EXPECT_EQ(Check(1), 0);
    EXPECT_EQ(Has("Querlast mit Hebelarm: Nachweis nicht erforderlich\n"), c.skipped) << c.e;
    EXPECT_EQ(record.U_interaction == 0.0, c.skipped) << c.e;
  }
  // Without the switch the lever arm does not count.
  New_Document();
  Make_Anchor(1);
  record.lever_arm = 12.0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_FALSE(Has("Hebelarm"));
  EXPECT_GT(record.U_interaction, 0.0);
}

TEST_F(AnchorCheckTest, AnchorageKindsAndTensionCategory) {
  // A bar anchored by bond: k1 = 7.7 and the interaction of bolts.
  Make_Anchor(0);
  EXPECT_EQ(Check(1), 0) << Show_Bytes(Bytes());
  EXPECT_NEAR(record.N_Rd_c, 7.7 * 5 * 1000 / 1.5, 1e-6);
  EXPECT_TRUE(Has("╬_Kombination von Abscheren und Zug (Stahlbruch)\n"));

  // No tension category: the concrete checks and their interaction stay,
  // the steel interaction goes (no F_t,Rd).
  New_Document();
  Make_Anchor(1);
  record.tension_category = 0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(record.F_t_Rd, 0.0);
  EXPECT_TRUE(Has("Betonausbruch auf der lastabgewandten Seite"));
  EXPECT_TRUE(Has("kegelförmiger Betonausbruch"));
  EXPECT_TRUE(Has("(Betonbruch)"));
  EXPECT_FALSE(Has("(Stahlbruch)"));
  EXPECT_FALSE(Has("Zugverbindung"));
}

// ---- Pins ----

TEST_F(BoltedCheckTest, PinIsCheckedWholeAndNamesItsSituation) {
  // Newer rules: situations 2 to 4 have the same shear force and the first
  // of them governs; the 2005 rules have one situation only.
  for (int version : {1, 0}) {
    New_Document();
    EC3_NAD_Version = version;
    Make_Pin(&record, &safety, BOLT_OPTION_PIN_2000);
    const int result = Check(0);
    EXPECT_EQ(result, record.result_flags & BOLT_CHECK_FAILED);
    EXPECT_GT(record.U_max, 0.001);
    const std::string text = " (Situation 2) U╬\\max╬r = ";
    EXPECT_EQ(Has(text), version == 1) << Show_Bytes(Bytes());
    EXPECT_TRUE(Has("Maximale Ausnutzung"));
  }
}

// ---- Without a document ----

TEST_F(AnchorCheckTest, SameResultsWithoutDocument) {
  const std::function<void()> makers[] = {
      [this] { Make_M16_8_8(); },
      [this] {
        Make_M16_8_8();
        record.shear_planes = 2;
        record.angle_block_tearing = 1;
        record.A_nt = 1000.0;
        record.V_eff_Ed = 300000.0;
        record.angle_one_leg = 1;
        record.N_Ed = 90000.0;
      },
      [this] {
        EC3_NAD_Version = 1;
        Make_Category_C();
      },
      [this] {
        Make_Category_C();
        record.shear_category = BOLT_CATEGORY_B;
        record.F_Ed_ser = 25000.0;
      },
      [this] {
        Make_M16_8_8();
        record.fastener.Threaded_Hole = 1;
        record.fastener.Engagement_Length = 5.0;
      },
      [this] {
        Make_M16_8_8();
        record.safety = nullptr;
      },
      [this] { Make_Anchor(1); },
      [this] {
        Make_Anchor(0);
        record.lever_arm_switch = 1;
        record.lever_arm = 30.0;
      },
      [this] { Make_Pin(&record, &safety, BOLT_OPTION_PIN_2000); },
  };
  int index = 0;
  for (const auto &make : makers) {
    for (int detail = -1; detail <= 2; detail++) {
      EC3_NAD_Version = 0;
      make();
      const int with = Check(detail, document);
      const Bolted_Connection_Record printed = record;
      EC3_NAD_Version = 0;
      make();
      const int without = Check(detail, nullptr);
      EXPECT_EQ(with, without) << index << " " << detail;
      EXPECT_EQ(printed.result_flags, record.result_flags) << index << " " << detail;
      EXPECT_EQ(printed.U_max, record.U_max) << index << " " << detail;
      EXPECT_EQ(printed.U_interaction, record.U_interaction) << index;
      EXPECT_EQ(printed.F_v_Rd, record.F_v_Rd) << index;
      EXPECT_EQ(printed.F_b_Rd_2, record.F_b_Rd_2) << index;
      EXPECT_EQ(printed.B_p_Rd, record.B_p_Rd) << index;
      EXPECT_EQ(printed.F_s_Rd, record.F_s_Rd) << index;
      EXPECT_EQ(printed.N_net_Rd, record.N_net_Rd) << index;
      EXPECT_EQ(printed.N_u_Rd, record.N_u_Rd) << index;
      EXPECT_EQ(printed.V_Rd_cp, record.V_Rd_cp) << index;
      EXPECT_EQ(printed.N_Rd_c, record.N_Rd_c) << index;
      EXPECT_EQ(printed.M_Rd, record.M_Rd) << index;
    }
    index++;
  }
}

// ---- Golden lists ----

TEST_F(AnchorCheckTest, GoldenLists) {
  struct Case {
    const char *name;
    std::function<void()> make;
  } cases[] = {
      {"m16_2005", [this] { Make_M16_8_8(); }},
      {"category_c_newer",
       [this] {
         EC3_NAD_Version = 1;
         Make_Category_C();
       }},
      {"anchor", [this] { Make_Anchor(1); }},
      {"pin",
       [this] {
         EC3_NAD_Version = 1;
         Make_Pin(&record, &safety, BOLT_OPTION_PIN_2000);
       }},
  };
  for (const Case &c : cases) {
    for (int detail = 0; detail <= 2; detail++) {
      New_Document();
      EC3_NAD_Version = 0;
      c.make();
      Check(detail);
      End_OLI_Text(document);
      Expect_Golden(Bytes(), "material/bolted_connection_check_" + std::string(c.name) + "_" +
                                 std::to_string(detail) + ".txt");
    }
  }
}

} // namespace
