// The bolted connection's input echo (the preset connection against its
// golden list and rendered page) and the resistance of fastener groups.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolted_connection_print.h"
#include "stahl_ec3/common/sketch_page_util.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

using BoltGroupTest = MaterialOutputTest;

// Two fasteners, resistances in kN.
struct Group_Case {
  int nad_version;
  double f_y, F_v, F_b;
  const char *line;
};

TEST_F(BoltGroupTest, PlasticOnlyWhileShearReachesBearing) {
  const Group_Case cases[] = {
      // min(50, 60) + min(50, 60) = 100
      {0, 235, 60, 50,
       "plastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) "
       "= 100.00 kN\n"},
      // 45 < 50: elastic, 2 · 45 = 90
      {0, 235, 45, 50, "elastische Verteilung:  ▓F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)"},
      // newer rules: 45 >= 0.8 · 50, plastic, 45 + 45 = 90
      {1, 355, 45, 50,
       "plastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) "
       "= 90.00 kN\n"},
      // newer rules but high-strength steel: the full bearing counts, elastic
      {1, 460, 45, 50, "elastische Verteilung:"},
  };
  for (const Group_Case &c : cases) {
    SCOPED_TRACE(c.line);
    New_Document();
    Set_EC3_NAD_Version(c.nad_version);
    const double F_v[] = {c.F_v * 1000, c.F_v * 1000}, F_b[] = {c.F_b * 1000, c.F_b * 1000};
    Print_Fastener_Group_Resistance(2, c.f_y, F_v, F_b, nullptr, 1, 0, document, 1);
    EXPECT_TRUE(Has(c.line)) << Show_Bytes(Bytes());
    EXPECT_TRUE(Has(c.F_v > 50 ? " = 100.00 kN\n" : " = 90.00 kN\n"));
    EXPECT_TRUE(Has("╬_Verbindungsmittelgruppe mit 2 Verbindungsmitteln\n"));
    EXPECT_TRUE(Has("Tragfähigkeit ▓F╬\\v,Rd╬r = "));
  }
}

TEST_F(BoltGroupTest, TensionGroupFollowsTheShearVerdict) {
  const double F_v[] = {45000, 60000, 60000}, F_b[] = {50000, 50000, 50000};
  const double F_t[] = {100000, 120000, 140000};
  Set_EC3_NAD_Version(0);
  const double indent = Get_OLI_Indent();
  Print_Fastener_Group_Resistance(3, 235, F_v, F_b, F_t, 1, 0, document, 2);
  // One fastener below its bearing: elastic, 3 · 45 and 3 · 100.
  EXPECT_TRUE(Has("Tragfähigkeit:  ▓F╬\\v,Rd╬r = 135.00 kN\n"));
  EXPECT_TRUE(Has("elastische Verteilung:  ▓F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)"));
  EXPECT_TRUE(Has(" = 300.00 kN\n"));
  // The heading's two indent steps and the one taken back leave 0.3.
  EXPECT_NEAR(Get_OLI_Indent() - indent, 0.3, 1e-9);
}

// Without the shear or the bearing resistances neither is read; the
// tension group is printed alone.
TEST_F(BoltGroupTest, MissingShearOrBearingLeavesTheTensionGroup) {
  const double F_v[] = {60000, 60000}, F_t[] = {100000, 120000};
  Print_Fastener_Group_Resistance(2, 235, F_v, nullptr, F_t, 1, 0, document, 1);
  EXPECT_FALSE(Has("Tragfähigkeit"));
  EXPECT_TRUE(Has("plastische Umverteilung:  ▓F╬\\t,Rd╬r = ▓F╬\\t,Rd,i╬r = 220.00 kN\n"));
  New_Document();
  Print_Fastener_Group_Resistance(2, 235, nullptr, F_v, F_t, 0, 0, document, 1);
  EXPECT_FALSE(Has("F╬\\v,Rd"));
  EXPECT_TRUE(Has(" = 200.00 kN\n"));
  New_Document();
  Print_Fastener_Group_Resistance(2, 235, nullptr, nullptr, nullptr, 1, 0, nullptr, 2);
  Print_Fastener_Group_Resistance(1, 235, F_v, F_v, F_t, 1, 0, document, 2);
  Print_Slip_Resistant_Group(1, F_v, document, 2);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(BoltGroupTest, SlipResistantGroupSumsItsFasteners) {
  const double F_s[] = {40000, 45500};
  Print_Slip_Resistant_Group(2, F_s, document, 2);
  EXPECT_TRUE(Has("╬_Verbindungsmittelgruppe mit 2 Verbindungsmitteln (gleitfest)\n"));
  EXPECT_TRUE(Has("gleitfest:  ▓F╬\\t,Rd╬r = ▓F╬\\s,Rd,i╬r = 85.50 kN\n"));
  New_Document();
  Print_Slip_Resistant_Group(2, F_s, document, 0);
  EXPECT_EQ(Bytes().find("85.50"), std::string::npos);
  EXPECT_TRUE(Has("Verbindungsmittelgruppe mit 2 Verbindungsmitteln (gleitfest): "));
}

class BoltedInputPrintTest : public MaterialOutputTest {
protected:
  // The connection of a new element-check model: M20 10.9 between plates of
  // 10 and 16 mm, distances e1 50/40, e2 30/30, p1 70, p2 80, with loads.
  void SetUp() override {
    MaterialOutputTest::SetUp();
    Init_Bolted_Connection_Record(&r);
    Set_Bolt_Record_Defaults(&r.fastener);
    r.plate_1.t = 10;
    r.plate_2.t = 16;
    for (Plate_Record *p : {&r.plate_1, &r.plate_2})
      Calc_Steel_Material_Design_Values(&p->material, p->t, nullptr, 0, "");
    r.tension_category = r.fastener.Large_Key_Width ? BOLT_CATEGORY_E : BOLT_CATEGORY_D;
    r.e1_1 = 50, r.e1_2 = 40, r.e2_1 = 30, r.e2_2 = 30, r.p1 = 70, r.p2 = 80;
    r.design_load_switch = 1;
  }
  Bolted_Connection_Record r;
};

TEST_F(BoltedInputPrintTest, PresetConnectionMatchesItsGoldenList) {
  Set_EC3_NAD_Version(1);
  r.F_Ed = 55000;
  r.F_t_Ed = 30000;
  const std::string list = Sketch_List("╬HEingabe der Schraubenverbindung╬r",
                                       [&](FILE *s) { Print_Bolted_Connection_Input(&r, s, 1); });
  Expect_Closed_Finite_Records(list);
  Expect_Golden(list, "material/bolted_connection_input.oli");
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "material/bolted_connection_input_page_", 1), 1);
  EXPECT_NE(list.find("Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):"),
            std::string::npos);
  EXPECT_NE(list.find("Randabstand e╬\\1,1╬r = 50.0 mm, e╬\\1,2╬r = 40.0 mm,  Lochabstand "
                      "p╬\\1╬r = 70.0 mm"),
            std::string::npos);
  EXPECT_NE(list.find("je Schraube F╬\\v,Ed╬r = 55.0 kN"), std::string::npos);
}

TEST_F(BoltedInputPrintTest, FastenerKindsChooseTheirBlocks) {
  Print_Bolted_Connection_Input(&r, nullptr, 1);
  Print_Bolted_Connection_Input(nullptr, document, 1);
  EXPECT_EQ(Bytes(), "");

  // A pin without loads: fastener and eye bars, no checks.
  r.fastener.Kind = BOLT_KIND_PIN;
  r.design_load_switch = 0;
  r.eye_bar_gap = 1.5;
  Print_Bolted_Connection_Input(&r, document, 1);
  EXPECT_TRUE(Has("Augenstab 1 mit "));
  EXPECT_TRUE(Has("Lochspiel zwischen den Augenstäben út = 1.5 mm\n"));
  EXPECT_FALSE(Has("Nachweise"));

  // An anchor bolt: the force lines carry no noun.
  New_Document();
  Safety_Factor_Record factors = Test_Safety_Factors();
  Make_Test_Anchor(&r, TEST_M20, TEST_CLASS_8_8, 1, 300, &factors);
  r.design_load_switch = 1;
  r.F_t_Ed = 20000;
  Print_Bolted_Connection_Input(&r, document, 1);
  EXPECT_TRUE(Has("Betonquerschnitt mit "));
  EXPECT_TRUE(Has("Zugverbindung Kategorie D (Zug"));
  EXPECT_TRUE(Has("Zugkraft je  F╬\\t,Edr╬r = 20.0 kN\n"));

  // Slip class out of its table prints the last class instead of reading
  // past it.
  New_Document();
  Make_Test_Connection(&r, TEST_M20, TEST_CLASS_10_9, 10, 10, TEST_S235, &factors);
  r.shear_category = BOLT_CATEGORY_B;
  r.slip_class = 12;
  Print_Bolted_Connection_Input(&r, document, 1);
  EXPECT_TRUE(Has("Gleitflächenklasse C (Reibungszahl ã = 0.35)\n"));
}

} // namespace
