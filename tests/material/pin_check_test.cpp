// Pin connections: geometry of the eye bars, pin forces of the load
// situations, ultimate and serviceability checks, checked against hand
// calculations to EN 1993-1-8 Tables 3.9 and 3.10.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolt.h"
#include "material/pin_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// A pin of d 30 in 31 mm holes (material 340/420 N/mm²) through eye bar 1
// of 20 mm and the two 14 mm plates of eye bar 2 in S235, F_Ed 100 kN,
// F_Ed,ser 70 kN, e1 50 mm, e2 40 mm, replaceable, checked against the forces.
struct Pin_Layout {
  double d = 30.0, d0 = 31.0, t1 = 20.0, t2 = 14.0, c = 0.0;
  double F_Ed = 100000.0, F_Ed_ser = 70000.0;
  double e1 = 50.0, e2 = 40.0;
  int replaceable = 1;
  int geometry = 0;
  int options = 0;
};

void Make_Eye_Bar(Plate_Record *plate, double t) {
  Init_Plate_Record(plate);
  plate->t = t;
  plate->b = 120.0;
  plate->l = 300.0;
  plate->material.grade = TEST_S235;
  Calc_Steel_Material_Design_Values(&plate->material, std::fabs(t), nullptr, 0, "");
}

void Make_Pin_Connection(Bolted_Connection_Record *r, Safety_Factor_Record *safety,
                         const Pin_Layout &l) {
  Init_Bolted_Connection_Record(r);
  Bolt_Record &pin = r->fastener;
  pin.Kind = BOLT_KIND_PIN;
  pin.Class_Index = TEST_CLASS_8_8;
  pin.Pin_Diameter = l.d;
  pin.d0 = l.d0;
  pin.Replaceable = l.replaceable;
  pin.Material.design_fy = 340.0;
  pin.Material.design_fu = 420.0;
  Make_Eye_Bar(&r->plate_1, l.t1);
  Make_Eye_Bar(&r->plate_2, l.t2);
  r->shear_planes = 2;
  r->eye_bar_gap = l.c;
  r->e1_1 = l.e1;
  r->e2_1 = l.e2;
  r->pin_geometry = l.geometry;
  r->options = l.options;
  r->F_Ed = l.F_Ed;
  r->F_Ed_ser = l.F_Ed_ser;
  r->design_load_switch = 1;
  r->safety = safety;
}

size_t Count(const std::string &text, const std::string &part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

class PinCheckTest : public ConnectionTest {
protected:
  void SetUp() override {
    ConnectionTest::SetUp();
    EC3_NAD_Version = 0;
    Make_Pin_Connection(&record, &safety, layout);
  }
  void Remake() { Make_Pin_Connection(&record, &safety, layout); }
  int Check(int detail, FILE *doc) {
    int situation = -99;
    Check_Pin_Connection(&record, &situation, doc, detail);
    return situation;
  }
  int Check(int detail) { return Check(detail, document); }

  Pin_Layout layout;
};

const std::string Ok() {
  return Verdict_Ok();
}
const std::string Not_Ok() {
  return Verdict_Not_Ok();
}

// ---- Pin forces ----

TEST_F(PinCheckTest, DesignForcesOfTheLoadSituations) {
  // t1 20, t2 14, gap 10: lever arm (20 + 40 + 28)/8 = 11 mm,
  // α = (34 + 40)/(68 + 40) = 0.685185.
  layout.c = 10.0;
  Remake();
  const double alpha = 74.0 / 108.0;
  struct Case {
    int version, s, ser;
    double M, V; // N·mm/1000, N
  } cases[] = {
      {0, 0, 0, 1100.0, 100000.0},
      {0, 3, 0, 1100.0, 100000.0}, // the situation has no effect
      {0, 0, 1, 770.0, 70000.0},
      {1, 0, 0, 1100.0, 0.0},
      {1, 1, 0, 850.0, 50000.0},
      {1, 2, 0, alpha * 100000.0 * 7.0 * 0.001, alpha * 100000.0},
      {1, 3, 0, (1.0 - alpha) * 100000.0 * 27.0 * 0.001, (1.0 - alpha) * 100000.0},
      {1, 1, 1, 595.0, 50000.0}, // serviceability moment, ultimate shear F_Ed/2
      {1, 4, 0, 0.0, 0.0},
  };
  for (const Case &c : cases) {
    EC3_NAD_Version = c.version;
    double M = -1.0, V = -1.0;
    Calc_Pin_Design_Forces(&record, c.s, c.ser, &M, &V, nullptr, 0);
    EXPECT_NEAR(M, c.M, 1e-6) << c.version << " s " << c.s << " ser " << c.ser;
    EXPECT_NEAR(V, c.V, 1e-6) << c.version << " s " << c.s << " ser " << c.ser;
  }
}

TEST_F(PinCheckTest, ForceShareOfTheForkPlates) {
  EC3_NAD_Version = 1;
  // No gap: α = 0.5, situations 2 and 3 carry the same shear force.
  EXPECT_DOUBLE_EQ(Calc_Eye_Bar2_Bearing_Force(&record, 0, nullptr, 0), 50000.0);
  double V2 = 0, V3 = 0;
  Calc_Pin_Design_Forces(&record, 2, 0, nullptr, &V2, nullptr, 0);
  Calc_Pin_Design_Forces(&record, 3, 0, nullptr, &V3, nullptr, 0);
  EXPECT_DOUBLE_EQ(V2, V3);
  // A gap raises the share above one half.
  record.eye_bar_gap = 10.0;
  EXPECT_NEAR(Calc_Eye_Bar2_Bearing_Force(&record, 0, document, 2), 100000.0 * 74.0 / 108.0, 1e-6);
  EXPECT_NEAR(Calc_Eye_Bar2_Bearing_Force(&record, 1, nullptr, 0), 70000.0 * 74.0 / 108.0, 1e-6);
  EXPECT_TRUE(
      Has(std::string("Scherkraft:  F╬\\b,Ed╬r = 0.685") + Mult_Dot + "F╬\\Ed╬r = 68.52 kN\n"))
      << Show_Bytes(Bytes());
  // The 2005 rules give each plate half the force whatever the gap.
  EC3_NAD_Version = 0;
  EXPECT_DOUBLE_EQ(Calc_Eye_Bar2_Bearing_Force(&record, 0, nullptr, 0), 50000.0);
}

TEST_F(PinCheckTest, ForceLinesNameTheSituation) {
  EC3_NAD_Version = 1;
  double M = 0, V = 0;
  record.F_Ed_ser = 80000.0;
  Calc_Pin_Design_Forces(&record, 0, 0, &M, &V, document, 1);
  Calc_Pin_Design_Forces(&record, 2, 1, &M, nullptr, document, 2);
  const std::string m0 = std::string("Biegemoment M╬\\Ed╬r = F╬\\Ed╬r") + Mult_Dot + "(t╬\\1╬r+4" +
                         Mult_Dot + "út+2" + Mult_Dot + "t╬\\2╬r)/8 = 0.60 kNm\n";
  EXPECT_TRUE(Has(m0)) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("Scherkraft F╬\\v,Ed╬r = 0\n"));
  // Serviceability: α·F_Ed,ser·t2/2 = 0.5·80 kN·7 mm = 0.28 kNm
  const std::string m2 = std::string("Biegemoment:  M╬\\Ed,ser╬r = ║") + Mult_Dot +
                         "F╬\\Ed,ser╬r " + Mult_Dot +
                         " t╬\\2╬r/2 = 0.28 kNm, ║ = 0.500, t╬\\2╬r = 14.0 mm\n";
  EXPECT_TRUE(Has(m2)) << Show_Bytes(Bytes());
}

TEST_F(PinCheckTest, NegativeLeverArmFailsInsteadOfUsingStaleForces) {
  // (20 + 4·(-20) + 28)/8 < 0: a gap more negative than the plates allow.
  layout.c = -20.0;
  layout.replaceable = 0;
  Remake();
  for (int version : {0, 1}) {
    EC3_NAD_Version = version;
    double M = 99.0, V = 99.0;
    Calc_Pin_Design_Forces(&record, 1, 0, &M, &V, nullptr, 0);
    EXPECT_EQ(M, 0.0);
    EXPECT_EQ(V, 0.0);
  }
  EC3_NAD_Version = 0;
  Check(1);
  EXPECT_TRUE(record.result_flags & 0x1);
  EXPECT_EQ(record.U_max, -1.0);
  EXPECT_TRUE(Has("╬HFehler╬r: Hebelarm")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(std::string(Verdict_Red_Mark()) + "\n"));
  // The bearing checks still run and do not lift U_max again.
  EXPECT_NEAR(record.F_b_Rd_1, 211500.0, 0.01);
  EXPECT_EQ(record.U_max, -1.0);
}

// ---- The whole check ----

TEST_F(PinCheckTest, ReplaceablePinUnderThe2005Rules) {
  const int situation = Check(1);
  // F_v,Rd = 0.6·420·π·30²/4 / 1.25; F_b,Rd = 1.5·t·d·235 / 1.0;
  // W_el = π·30³/32 = 2650.72 mm³, M_Rd = 1.5·340·W_el.
  EXPECT_NEAR(record.F_v_Rd, 142502.64, 0.01);
  EXPECT_NEAR(record.F_b_Rd_1, 211500.0, 0.01);
  EXPECT_NEAR(record.F_b_Rd_2, 148050.0, 0.01);
  EXPECT_NEAR(record.M_Rd, 1351.8666, 1e-4);
  // Serviceability: 0.6·t·d·235 / 1.0; σ_h = 0.591·√(E·F·(d0-d)/(d²·t)), eye
  // bar 2 with F_Ed,ser/2; f_h,Rd = 2.5·235; M_Rd,ser = 0.8·340·W_el.
  EXPECT_NEAR(record.F_b_Rd_ser_1, 84600.0, 0.01);
  EXPECT_NEAR(record.F_b_Rd_ser_2, 59220.0, 0.01);
  EXPECT_NEAR(record.sigma_h_Ed_1, 534.0844, 1e-3);
  EXPECT_NEAR(record.sigma_h_Ed_2, 451.3837, 1e-3);
  EXPECT_NEAR(record.f_h_Rd_1, 587.5, 1e-9);
  EXPECT_NEAR(record.f_h_Rd_2, 587.5, 1e-9);
  EXPECT_NEAR(record.M_Rd_ser, 720.9955, 1e-3);
  // (0.5·100/142.50)² + (0.6/1.352)²
  EXPECT_NEAR(record.U_VM, 0.32010, 1e-5);
  // The contact stress of eye bar 1 governs: 534.08 / 587.5.
  EXPECT_NEAR(record.U_max, 0.909080, 1e-6);
  EXPECT_EQ(situation, 0);
  EXPECT_EQ(record.result_flags, 0);
  // One pass without situation titles; F_v,Ed = 0.5·F_Ed in each plane.
  EXPECT_EQ(Count(Bytes(), "Situation - "), 0u);
  EXPECT_EQ(Count(Bytes(), "Lochleibung:\n"), 1u);
  EXPECT_TRUE(Has("F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 142.50 kN  ê  U = 0.351  <  1  " + Ok()))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("╠╬\\h,Ed╬r = 534.1 N/mm²  <  f╬\\h,Rd╬r = 587.50 N/mm²  ê  U = 0.909  <  1"));
}

TEST_F(PinCheckTest, NewerRulesReportTheFirstSituationOfTheLargestUtilisation) {
  EC3_NAD_Version = 1;
  struct Case {
    double d, F, c;
    int options, situation;
    double U_max;
  } cases[] = {
      // Situations 2 to 4 have the same shear force; the first one counts.
      {60.0, 300000.0, 0.0, 0x2000, 1, 150000.0 / 570010.57},
      // The gap makes situation 3 (α·F_Ed = 205.56 kN) govern the shear.
      {60.0, 300000.0, 10.0, 0x2000, 2, 205555.56 / 570010.57},
      // Bending of situation 1: 100 kN·11 mm / 1.352 kNm.
      {30.0, 100000.0, 10.0, 0, 0, 1100.0 / 1351.8666},
  };
  for (const Case &c : cases) {
    layout.d = c.d;
    layout.d0 = c.d + 1.0;
    layout.F_Ed = c.F;
    layout.c = c.c;
    layout.options = c.options;
    layout.replaceable = 0;
    Remake();
    EXPECT_EQ(Check(0), c.situation) << c.d << " " << c.c;
    EXPECT_NEAR(record.U_max, c.U_max, 1e-6) << c.d << " " << c.c;
  }
}

TEST_F(PinCheckTest, NewerRulesRunFourSituations) {
  EC3_NAD_Version = 1;
  layout.c = 2.0;
  Remake();
  Check(1);
  const std::string bytes = Bytes();
  EXPECT_EQ(Count(bytes, "Situation - "), 4u);
  EXPECT_TRUE(Has("1: Symmetrische Situation - maximales Biegemoment\n"));
  EXPECT_TRUE(
      Has("4: Asymmetrische Situation - hohe Scherkraft und zugehöriges hohes Biegemoment"));
  // Bearing does not depend on the situation: four equal lines.
  EXPECT_EQ(Count(bytes, "F╬\\b,Ed╬r = 100.0 kN  <  F╬\\b,Rd╬r = 211.50 kN"), 4u);
  // Situation 1 has no shear force, so no shear resistance there.
  EXPECT_EQ(Count(bytes, "Abschertragfähigkeit"), 3u);
}

TEST_F(PinCheckTest, NewerRulesTakeTheSituationShearPerPlane) {
  // V of situations 2 to 4 (F_Ed/2, α·F_Ed, (1-α)·F_Ed) is the force in one
  // shear plane: F_v,Ed = 50 kN for F_Ed = 100 kN without gap.
  EC3_NAD_Version = 1;
  layout.replaceable = 0;
  Remake();
  Check(0);
  EXPECT_EQ(Count(Bytes(), "F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 142.50 kN  ê  U = 0.351"), 3u)
      << Show_Bytes(Bytes());
  // The last situation's interaction: (50/142.50)² + (0.35/1.352)².
  EXPECT_NEAR(record.U_VM, 0.190140, 1e-6);
  // A bolt as pin (option 0x8000) is in single shear under both rules.
  EC3_NAD_Version = 0;
  layout.options = 0x8000;
  Remake();
  Check(0);
  EXPECT_TRUE(Has("F╬\\v,Ed╬r = 100.0 kN")) << Show_Bytes(Bytes());
}

TEST_F(PinCheckTest, BendingResistanceOfPinAndBolt) {
  struct Case {
    int options, bolt_class;
    double M_Rd; // N·mm/1000
    bool note;
  } cases[] = {
      {0, TEST_CLASS_10_9, 1.5 * 340.0 * 2650.7188 * 0.001, false},  // class does not matter
      {0x8000, TEST_CLASS_8_8, 0.9 * 340.0 * 4500.0 * 0.001, false}, // plastic modulus
      {0x8000, TEST_CLASS_10_9, 0.9 * 340.0 * 2650.7188 * 0.001, true},
  };
  for (const Case &c : cases) {
    fclose(document);
    document = tmpfile();
    Reset_OLI_Writer_State();
    layout.options = c.options | 0x2000;
    layout.replaceable = 0;
    Remake();
    record.fastener.Class_Index = c.bolt_class;
    Check(2);
    EXPECT_NEAR(record.M_Rd, c.M_Rd, 1e-3) << c.options;
    EXPECT_EQ(Has("Festigkeitsklasse 10.9 (HV)"), c.note) << c.options;
    // d = 30: W_el = 2650.7 mm³ and W_pl = 4500.0 mm³.
    EXPECT_TRUE(Has(std::string(" W╬\\el╬r = ╔") + Mult_Dot + "d·/32 = 2.65 cm·"));
    if (c.options && !c.note) {
      EXPECT_TRUE(Has(std::string("Widerstandsmoment der Schraube:  W╬\\el╬r")));
      EXPECT_TRUE(Has(std::string(",  W╬\\pl╬r = W╬\\el╬r") + Mult_Dot + "16/(3" + Mult_Dot +
                      "╔) = 4.50 cm·\n"))
          << Show_Bytes(Bytes());
    }
  }
}

TEST_F(PinCheckTest, ShearAndTensionToleranceIsOneHundredth) {
  // U = 0.5·F_Ed/F_v,Rd + F_t,Ed/(1.4·F_t,Rd) with the shear term 0.350871;
  // pins leave F_t,Rd to the caller, here 100 kN.
  struct Case {
    double F_t_Ed, U_max;
    bool ok;
  } cases[] = {{91578.10, 1.0, true}, {93678.10, 1.02, false}};
  for (const Case &c : cases) {
    fclose(document);
    document = tmpfile();
    Reset_OLI_Writer_State();
    layout.replaceable = 0;
    layout.options = 0x2000;
    Remake();
    record.F_t_Rd = 100000.0;
    record.F_t_Ed = c.F_t_Ed;
    Check(1);
    EXPECT_NEAR(record.U_max, c.U_max, 1e-6);
    const std::string line =
        std::string("F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4") + Mult_Dot + "F╬\\t,Rd╬r) = " +
        (c.ok ? "1.000  \xF3  1  " + Ok() + "\n" : "1.020  >  1  " + Not_Ok() + "\n");
    EXPECT_TRUE(Has(line)) << Show_Bytes(Bytes());
    EXPECT_EQ(record.result_flags, 0);
  }
}

TEST_F(PinCheckTest, TensionCheckStartsAboveATenthNewton) {
  layout.replaceable = 0;
  Remake();
  record.F_t_Ed = 0.1;
  Check(1);
  EXPECT_FALSE(Has("Zug:\n"));
  record.F_t_Ed = 0.2;
  Check(1);
  EXPECT_TRUE(Has("Zug:\n"));
  // The pin leaves F_t,Rd at 0: the check is not carried out.
  EXPECT_TRUE(
      Has("F╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt " + std::string(Verdict_Violet_Mark())));
}

TEST_F(PinCheckTest, UtilisationJustAboveOneCountsAsOne) {
  // Bending alone: M_Ed = F·6 mm; M_Rd = 1351.8666 N·m, so 1.0005 needs F_Ed = 225.42 kN.
  layout.replaceable = 0;
  layout.options = 0x1000 | 0x2000;
  layout.F_Ed = 1351.8666 * 1.0005 / 6.0 * 1000.0;
  Remake();
  Check(0);
  EXPECT_EQ(record.U_max, 1.0);
  EXPECT_TRUE(Has("M╬\\Rd╬r = 1.352 kNm  ê  U = 1.000  \xF3  1  " + Ok())) << Show_Bytes(Bytes());
}

TEST_F(PinCheckTest, ContactStressWithoutClearance) {
  layout.d0 = 30.0;
  Remake();
  Check(1);
  EXPECT_EQ(record.sigma_h_Ed_1, 0.0);
  EXPECT_EQ(record.sigma_h_Ed_2, 0.0);
  EXPECT_TRUE(Has("╠╬\\h,Ed╬r = 0.0 N/mm²  <  f╬\\h,Rd╬r = 587.50 N/mm²  ê  U = 0.000  <  1"))
      << Show_Bytes(Bytes());
  EXPECT_EQ(record.result_flags, 0);
}

TEST_F(PinCheckTest, NegativeClearanceFailsTheContactStressOnly) {
  layout.d0 = 29.0;
  Remake();
  Check(1);
  EXPECT_EQ(record.sigma_h_Ed_1, -1.0);
  EXPECT_EQ(record.result_flags, 0x101);
  EXPECT_EQ(Count(Bytes(), "╬HFehler╬r: ╠╬\\h,Ed╬r < 0 " + std::string(Verdict_Red_Mark())), 2u);
  // The other serviceability checks still run, and U_max stays a utilisation.
  EXPECT_NEAR(record.F_b_Rd_ser_1, 84600.0, 0.01);
  EXPECT_NEAR(record.U_max, 70.0 / 84.6, 1e-6);
}

TEST_F(PinCheckTest, FailingRoutineKeepsUtilisationAtMinusOne) {
  // A negative eye bar 2 makes its bearing resistance negative; the later
  // bending check still computes a utilisation.
  layout.t2 = -5.0;
  layout.replaceable = 0;
  Remake();
  Check(1);
  EXPECT_EQ(record.U_max, -1.0);
  EXPECT_EQ(record.result_flags, 0x101);
  EXPECT_TRUE(Has("╬HFehler╬r: F╬\\b,Rd╬r < 0 " + std::string(Verdict_Red_Mark())));
  EXPECT_TRUE(Has("M╬\\Ed╬r = "));
}

TEST_F(PinCheckTest, ResistancesOnlyWithoutDesignLoads) {
  layout.geometry = 1;
  Remake();
  record.design_load_switch = 0;
  const int situation = Check(0);
  EXPECT_EQ(situation, -1);
  EXPECT_EQ(record.U_max, 0.0);
  EXPECT_FALSE(Has(" U = "));
  EXPECT_FALSE(Has("Geometrische"));
  EXPECT_TRUE(Has("F╬\\v,Rd╬r = 142.50 kN\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("F╬\\b,Rd╬r = 211.50 kN\n"));
  EXPECT_TRUE(Has("F╬\\b,Rd,ser╬r = 84.60 kN\n"));
  EXPECT_TRUE(Has("f╬\\h,Rd╬r = 587.50 N/mm²\n"));
  EXPECT_TRUE(Has("M╬\\Rd╬r = 1.352 kNm\n"));
  EXPECT_TRUE(Has("M╬\\Rd,ser╬r = 0.721 kNm\n"));
}

TEST_F(PinCheckTest, OptionsLeaveChecksOut) {
  // Both eye bars left out: no bearing and no geometry.
  layout.geometry = 2;
  layout.options = 0x800 | 0x10000;
  Remake();
  Check(1);
  EXPECT_FALSE(Has("Lochleibung"));
  EXPECT_FALSE(Has("Geometrische"));
  EXPECT_EQ(record.F_b_Rd_1, 0.0);
  // No shear check: F_v,Rd stays 0 and no interaction runs.
  fclose(document);
  document = tmpfile();
  Reset_OLI_Writer_State();
  layout.options = 0x1000;
  layout.geometry = 0;
  Remake();
  Check(1);
  EXPECT_FALSE(Has("Abscheren"));
  EXPECT_FALSE(Has("Kombination"));
  EXPECT_EQ(record.F_v_Rd, 0.0);
}

TEST_F(PinCheckTest, GivenMomentReplacesTheComputedOne) {
  // Option 0x4000: M_Ed = 0.5 kNm as given, no serviceability bending, and
  // the interaction takes V = F_Ed over two shear planes:
  // (0.5·100/142.50)² + (0.5/1.352)² = 0.2599.
  layout.options = 0x4000;
  Remake();
  record.M_Ed = 500.0;
  Check(1);
  EXPECT_TRUE(Has("M╬\\Ed╬r = 0.50 kNm  <  M╬\\Rd╬r = 1.352 kNm  ê  U = 0.370"))
      << Show_Bytes(Bytes());
  EXPECT_FALSE(Has("M╬\\Ed,ser╬r"));
  EXPECT_FALSE(Has("Biegemoment"));
  EXPECT_EQ(record.M_Rd_ser, 0.0);
  EXPECT_NEAR(record.U_VM, 0.259906, 1e-6);
}

TEST_F(PinCheckTest, OtherFastenersAreLeftAlone) {
  record.fastener.Kind = BOLT_KIND_BOLT;
  Bolted_Connection_Record copy;
  memcpy(&copy, &record, sizeof copy);
  EXPECT_EQ(Check(2), -1);
  EXPECT_EQ(memcmp(&copy, &record, sizeof copy), 0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(PinCheckTest, WithoutSafetyFactorsNoResistance) {
  Remake();
  record.safety = nullptr;
  Check(2);
  EXPECT_EQ(record.F_v_Rd, 0.0);
  EXPECT_EQ(record.F_b_Rd_1, 0.0);
  EXPECT_EQ(record.M_Rd, 0.0);
  EXPECT_EQ(record.M_Rd_ser, 0.0);
  EXPECT_EQ(record.F_b_Rd_ser_2, 0.0);
  EXPECT_EQ(record.f_h_Rd_1, 0.0);
  EXPECT_EQ(record.U_max, 0.0);
  EXPECT_TRUE(std::isfinite(record.U_VM));
}

void Expect_Same_Results(const Bolted_Connection_Record &a, const Bolted_Connection_Record &b) {
  EXPECT_EQ(a.result_flags, b.result_flags);
  const double Bolted_Connection_Record::*fields[] = {
      &Bolted_Connection_Record::F_v_Rd,       &Bolted_Connection_Record::F_b_Rd_1,
      &Bolted_Connection_Record::F_b_Rd_ser_1, &Bolted_Connection_Record::F_b_Rd_2,
      &Bolted_Connection_Record::F_b_Rd_ser_2, &Bolted_Connection_Record::F_t_Rd,
      &Bolted_Connection_Record::M_Rd,         &Bolted_Connection_Record::M_Rd_ser,
      &Bolted_Connection_Record::U_VM,         &Bolted_Connection_Record::sigma_h_Ed_1,
      &Bolted_Connection_Record::f_h_Rd_1,     &Bolted_Connection_Record::sigma_h_Ed_2,
      &Bolted_Connection_Record::f_h_Rd_2,     &Bolted_Connection_Record::U_max};
  for (auto field : fields) EXPECT_EQ(a.*field, b.*field);
}

TEST_F(PinCheckTest, SameResultsWithoutDocument) {
  for (int version : {0, 1}) {
    EC3_NAD_Version = version;
    for (int geometry : {1, 2}) {
      layout.c = 3.0;
      layout.geometry = geometry;
      layout.t2 = 12.0; // type B fails the hole of eye bar 2
      Remake();
      Bolted_Connection_Record silent;
      Make_Pin_Connection(&silent, &safety, layout);
      const int printed = Check(2, document);
      int quiet = -99;
      Check_Pin_Connection(&silent, &quiet, nullptr, 2);
      EXPECT_EQ(printed, quiet);
      Expect_Same_Results(record, silent);
    }
  }
}

// ---- Geometry of the eye bars ----

TEST_F(PinCheckTest, TypeBThicknessWithinTolerance) {
  // t_min = 0.7·√(100 kN·1.0/235) = 14.440 mm for eye bar 1.
  const double t_min = 0.7 * std::sqrt(100000.0 / 235.0);
  struct Case {
    double t1;
    int flags;
  } cases[] = {{t_min + 0.005, 0}, {t_min - 0.02, 0x201}};
  for (const Case &c : cases) {
    fclose(document);
    document = tmpfile();
    Reset_OLI_Writer_State();
    layout.geometry = 2;
    layout.t1 = c.t1;
    layout.replaceable = 0;
    Remake();
    Check(0);
    EXPECT_EQ(record.result_flags & 0x201, c.flags) << c.t1;
    const std::string line =
        c.flags ? "t = 14.4 mm  <  t╬\\min╬r = 14.4 mm  " + Not_Ok() + "\n"
                : "t = 14.4 mm  \xF3  t╬\\min╬r = 14.4 mm  " + Ok() + "\n"; // shown as t_min
    EXPECT_TRUE(Has(line)) << Show_Bytes(Bytes());
  }
}

TEST_F(PinCheckTest, TypeBHoleOfTheForkPlates) {
  // Each fork plate holds the hole alone: d0 ≤ 2.5·t2. With t2 = 12 the 31 mm
  // hole exceeds 30 mm; t2 = 12.4 gives exactly 31 mm.
  struct Case {
    double t2;
    int flags;
    const char *line;
  } cases[] = {
      {12.0, 0x201, "d╬\\0╬r = 31.0 mm  >  d╬\\0,max╬r = 30.0 mm  "},
      {12.4, 0, "d╬\\0╬r = 31.0 mm  \xF2  d╬\\0,max╬r = 31.0 mm  "},
  };
  for (const Case &c : cases) {
    fclose(document);
    document = tmpfile();
    Reset_OLI_Writer_State();
    layout.geometry = 2;
    layout.t2 = c.t2;
    layout.replaceable = 0;
    Remake();
    Check(1);
    EXPECT_EQ(record.result_flags & 0x201, c.flags) << c.t2;
    EXPECT_TRUE(Has(std::string(c.line) + (c.flags ? Not_Ok() : Ok()) + "\n"))
        << Show_Bytes(Bytes());
    EXPECT_TRUE(Has(std::string("Maximaler Lochdurchmesser d╬\\0,max╬r = 2.5") + Mult_Dot + "t"));
  }
}

TEST_F(PinCheckTest, TypeBDistancesAreCheckedOnce) {
  layout.geometry = 2;
  layout.replaceable = 0;
  Remake();
  Check(1);
  EXPECT_TRUE(Has("Kontrolle der Abstände s. Augenstab 1\n"));
  EXPECT_EQ(Count(Bytes(), "min e╬\\2╬r = "), 2u); // formula and check of eye bar 1
  EXPECT_EQ(record.result_flags, 0);

  // Eye bar 1 left out: eye bar 2 carries all six requirements. e2 = 35 mm
  // is below 1.25·31 = 38.75 mm.
  fclose(document);
  document = tmpfile();
  Reset_OLI_Writer_State();
  layout.options = 0x10000;
  layout.e2 = 35.0;
  Remake();
  Check(0);
  EXPECT_FALSE(Has("Kontrolle der Abstände"));
  EXPECT_TRUE(Has("e╬\\2╬r = 35.0 mm  <  min e╬\\2╬r = 38.8 mm  " + Not_Ok() + "\n"))
      << Show_Bytes(Bytes());
  EXPECT_EQ(record.result_flags & 0x201, 0x201);
}

TEST_F(PinCheckTest, TypeAEndAndEdgeDistances) {
  // Eye bar 1: F·γM0/(2·t·f_y) = 100000/(2·20·235) = 10.638 mm;
  // a_min = 10.638 + 2/3·31 = 31.305 mm, c_min = 10.638 + 31/3 = 20.972 mm.
  const double a_min = 100000.0 / (2.0 * 20.0 * 235.0) + 2.0 / 3.0 * 31.0;
  struct Case {
    double e1;
    int flags;
  } cases[] = {{a_min + 15.5, 0}, {a_min + 15.5 - 0.02, 0x201}};
  for (const Case &c : cases) {
    fclose(document);
    document = tmpfile();
    Reset_OLI_Writer_State();
    layout.geometry = 1;
    layout.e1 = c.e1;
    layout.replaceable = 0;
    Remake();
    Check(2);
    EXPECT_EQ(record.result_flags & 0x201, c.flags) << c.e1;
    EXPECT_TRUE(Has("a╬\\min╬r = 31.3 mm  " + (c.flags ? Not_Ok() : Ok()) + "\n"))
        << Show_Bytes(Bytes());
  }
  EXPECT_TRUE(Has(std::string("c = e╬\\2╬r-0.5") + Mult_Dot +
                  "d╬\\0╬r = 24.5 mm  >  c╬\\min╬r = 21.0 mm  " + Ok() + "\n"));
}

TEST_F(PinCheckTest, NoGeometryWithoutOptionOrLoads) {
  layout.t2 = 5.0; // would fail every requirement
  layout.replaceable = 0;
  Remake();
  Check(2);
  EXPECT_FALSE(Has("Geometrische"));
  EXPECT_EQ(record.result_flags & 0x200, 0);
}

// ---- Golden lists ----

TEST_F(PinCheckTest, GoldenLists) {
  struct Case {
    const char *name;
    int version;
    Pin_Layout layout;
  } cases[3];
  cases[0].name = "pin_check_2005";
  cases[0].version = 0;
  cases[0].layout.geometry = 1;
  cases[1].name = "pin_check_newer";
  cases[1].version = 1;
  cases[1].layout.geometry = 2;
  cases[1].layout.c = 2.0;
  cases[2].name = "pin_check_geometry_failed";
  cases[2].version = 0;
  cases[2].layout.geometry = 2;
  cases[2].layout.t1 = 14.0;
  cases[2].layout.t2 = 12.0;
  cases[2].layout.e2 = 35.0;
  cases[2].layout.replaceable = 0;
  for (const Case &c : cases) {
    for (int detail = 0; detail <= 2; detail++) {
      fclose(document);
      document = tmpfile();
      Reset_OLI_Writer_State();
      EC3_NAD_Version = c.version;
      Make_Pin_Connection(&record, &safety, c.layout);
      Check(detail);
      End_OLI_Text(document);
      Expect_Golden(Bytes(),
                    "material/" + std::string(c.name) + "_" + std::to_string(detail) + ".txt");
    }
  }
}

} // namespace
