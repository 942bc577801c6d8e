// Shear resistance per shear plane of bolts, rivets, pins and anchor bolts,
// the 0.85 rule of 2 mm clearance holes and the long-joint reduction,
// checked against hand calculations to EN 1993-1-8 Table 3.4 and 3.8.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolt.h"
#include "material/bolt_shear.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double PI = 3.14159265358979323846;

class BoltShearTest : public ConnectionTest {
protected:
  double Shear(int detail = 2) {
    EXPECT_EQ(0, Calc_Connection_Shear_Resistance(&record, document, detail));
    return record.F_v_Rd;
  }
  // An anchor bolt M16 of the given strengths in a 20 mm steel plate on C25/30.
  void Make_Anchor(int anchor_plate, double f_yb, double f_ub) {
    Bolt_Record &bolt = record.fastener;
    bolt.Kind = BOLT_KIND_ANCHOR;
    bolt.Anchor_Plate = anchor_plate;
    bolt.f_yb = f_yb;
    bolt.f_ub = f_ub;
    bolt.Suitability_Tests = 1;
    bolt.Engagement_Length = 100;
    record.plate_1.t = 20;
    record.plate_2.material.design_fy = 25; // f_ck
    record.options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  }
};

struct Class_Case {
  int class_index;
  bool thread;
  double expected; // N
};

TEST_F(BoltShearTest, BoltsOfEachClassWithThreadOrShankInTheShearPlane) {
  const double A = 16.0 * 16.0 * PI / 4.0;
  const Class_Case cases[] = {
      {TEST_CLASS_10_9, true, 0.5 * 1000 * 156.7 / 1.25}, // 62.68 kN
      {TEST_CLASS_10_9, false, 0.6 * 1000 * A / 1.25},    // 96.51 kN
      {TEST_CLASS_8_8, true, 0.6 * 800 * 156.7 / 1.25},
      {TEST_CLASS_4_6, true, 0.6 * 400 * 156.7 / 1.25},
      {1, true, 0.5 * 400 * 156.7 / 1.25}, // 4.8
      {2, true, 0.6 * 500 * 156.7 / 1.25}, // 5.6
      {8, true, 0.5 * 700 * 156.7 / 1.25}, // stainless 70
      {8, false, 0.6 * 700 * A / 1.25},
  };
  for (const Class_Case &c : cases) {
    Make_Test_Connection(&record, TEST_M16, c.class_index, 10, 10, TEST_S235, &safety);
    if (c.thread) record.options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
    EXPECT_NEAR(Shear(), c.expected, 0.01) << "class " << c.class_index << " thread " << c.thread;
  }
  EXPECT_NEAR(96509.7, 0.6 * 1000 * A / 1.25, 0.1);
}

TEST_F(BoltShearTest, FormulaLinesOfThreadAndShank) {
  record.options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  Shear(2);
  EXPECT_TRUE(Has(std::string("Gewinde in der Scherfuge: ║╬\\v╬r = 0.5 für FK 10.9,  A = 1.57 "
                              "cm²\n")))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("A / └╬\\M2╬r = 62.68 kN,  f╬\\ub╬r = 1000.0 N/mm²\n")) << Show_Bytes(Bytes());

  // Two shear planes name the plane; detail 1 gives α_v instead of f_ub.
  record.options = 0;
  record.shear_planes = 2;
  Shear(1);
  EXPECT_TRUE(Has("Abschertragfähigkeit je Scherfuge F╬\\v,Rd╬r = ")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("A / └╬\\M2╬r = 96.51 kN,  ║╬\\v╬r = 0.60\n")) << Show_Bytes(Bytes());
}

struct Long_Joint_Case {
  double p1, L_j_in_d, beta;
};

TEST_F(BoltShearTest, LongJointReduction) {
  const double d = 16;
  const Long_Joint_Case cases[] = {
      {50, 15, 1.0},   {50, 30, 0.925}, {50, 65, 0.75},
      {50, 70, 0.75},  {0, 70, 1.0},    {50, 2, 1.0}, // L_j not above p1
      {50, 40, 0.875},
  };
  for (const Long_Joint_Case &c : cases) {
    for (int detail = 0; detail <= 2; detail++) {
      FILE *stream = detail == 0 ? nullptr : document;
      EXPECT_NEAR(Calc_Long_Joint_Reduction("v", stream, detail, c.p1, c.L_j_in_d * d, d, 1000.0),
                  1000.0 * c.beta, 1e-9)
          << "p1 " << c.p1 << " L_j " << c.L_j_in_d << "d, detail " << detail;
    }
  }
  // The shear resistance of the bolt is reduced the same way.
  record.options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  record.p1 = 50;
  record.L_j = 30 * d;
  EXPECT_NEAR(Shear(), 62680.0 * 0.925, 0.01);
}

TEST_F(BoltShearTest, LongJointLines) {
  Calc_Long_Joint_Reduction("v", document, 2, 50, 15 * 16, 16, 62680);
  Calc_Long_Joint_Reduction("b", document, 1, 50, 30 * 16, 16, 62680);
  Calc_Long_Joint_Reduction("v", document, 2, 50, 70 * 16, 16, 62680);
  std::string dot = Mult_Dot;
  EXPECT_TRUE(Has("langer Anschluss in Kraftrichtung:  ╗╬\\Lf╬r = 1-(L╬\\j╬r-15" + dot + "d)/(200" +
                  dot + "d) = 1.000 ‗ 1  ê  keine Abminderung\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("╗╬\\Lf╬r = 0.925  ê  F╬\\b,Rd╬r = ╗╬\\Lf╬r" + dot + "62.68 = 57.98 kN\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(
      Has(" = 0.725 < 0.75 = ╗╬\\Lf╬r  ê  F╬\\v,Rd╬r = ╗╬\\Lf╬r" + dot + "62.68 = 47.01 kN\n"))
      << Show_Bytes(Bytes());
}

TEST_F(BoltShearTest, FillerPlateReducesAboveAThirdOfTheDiameter) {
  record.options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  record.filler_present = 1;
  record.t_p = 16.0 / 3.0;
  EXPECT_NEAR(Shear(), 62680.0, 0.01);
  EXPECT_TRUE(Has("Futterblech mit t╬\\p╬r ¾ d/3 = 5.3 mm  ê  keine Abminderung\n"))
      << Show_Bytes(Bytes());

  record.t_p = 16.0 / 3.0 + 0.01;
  EXPECT_LT(Shear(), 62680.0 - 0.1);
  EXPECT_NEAR(record.F_v_Rd, 62680.0 * 144.0 / (128.0 + 3.0 * record.t_p), 0.01);

  record.t_p = 10;
  EXPECT_NEAR(Shear(), 62680.0 * 144.0 / 158.0, 0.01); // β_p = 0.911
  EXPECT_TRUE(Has(" mit t╬\\p╬r = 10.0 mm > d/3 = 5.3 mm:  Abminderungsfaktor ╗╬\\p╬r"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(" = 0.91  ê  F╬\\v,Rd╬r = 57.126 kN\n")) << Show_Bytes(Bytes());
}

TEST_F(BoltShearTest, TwoMillimetreClearanceOfM12AndM14) {
  const double A12 = 12.0 * 12.0 * PI / 4.0;
  struct Case {
    int class_index;
    int option;
    double factor;
  } cases[] = {
      {TEST_CLASS_4_6, 1, 1.0},
      {TEST_CLASS_8_8, 1, 0.85},
      {TEST_CLASS_10_9, 1, 0.85},
      {TEST_CLASS_8_8, 0, 1.0},
      {2, 1, 1.0},  // 5.6
      {3, 1, 0.85}, // 5.8
  };
  for (const auto &c : cases) {
    Make_Test_Connection(&record, TEST_M12, c.class_index, 10, 10, TEST_S235, &safety);
    record.fastener.Clearance_2mm = c.option;
    double factor = 0;
    EXPECT_EQ(c.factor < 0.9 ? 1 : 0, Get_Shear_Factor_2mm_Clearance(&record, &factor));
    EXPECT_DOUBLE_EQ(c.factor, factor);
    double alpha = 0.6;
    EXPECT_NEAR(Shear(), alpha * record.fastener.f_ub * A12 / 1.25 * c.factor, 0.01)
        << "class " << c.class_index;
  }
  EXPECT_TRUE(Has("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  F╬\\v,Rd╬r = 0.85" +
                  std::string(Mult_Dot)))
      << Show_Bytes(Bytes());

  // A bolt of its own diameter that matches M12 or M14, in a hole 1 to 2 mm larger.
  Make_Test_Connection(&record, TEST_M12, TEST_CLASS_8_8, 10, 10, TEST_S235, &safety);
  Bolt_Record &bolt = record.fastener;
  bolt.Non_Standard_Size = 1;
  bolt.Matched_Size = 12; // M14
  bolt.Delta_d = 2;
  EXPECT_EQ(1, Get_Shear_Factor_2mm_Clearance(&record, nullptr));
  bolt.Delta_d = 1;
  EXPECT_EQ(0, Get_Shear_Factor_2mm_Clearance(&record, nullptr));
  bolt.Hole_Type = BOLT_HOLE_OVERSIZE;
  bolt.Hole_Allowance = 2;
  EXPECT_EQ(1, Get_Shear_Factor_2mm_Clearance(&record, nullptr));
  bolt.Matched_Size = TEST_M16;
  EXPECT_EQ(0, Get_Shear_Factor_2mm_Clearance(&record, nullptr));
  double factor = 0;
  EXPECT_EQ(0, Get_Shear_Factor_2mm_Clearance(nullptr, &factor));
  EXPECT_DOUBLE_EQ(1.0, factor);
}

TEST_F(BoltShearTest, HolesWithoutShearResistance) {
  // A slot along the force needs no shear check for a bolt.
  record.F_v_Rd = 1234;
  record.fastener.Hole_Type = BOLT_HOLE_LONG_SLOT_ALONG;
  EXPECT_EQ(0.0, Shear());
  EXPECT_TRUE(Has("Langloch in Kraftrichtung: Abschernachweis nicht erforderlich\n"));
  record.fastener.Hole_Type = BOLT_HOLE_SHORT_SLOT_ALONG;
  record.F_v_Rd = 1234;
  EXPECT_EQ(0.0, Shear());

  // An injection bolt in the same slot is computed.
  record.fastener.Kind = BOLT_KIND_INJECTION;
  record.fastener.Hole_Type = BOLT_HOLE_LONG_SLOT_ALONG;
  EXPECT_NEAR(Shear(), 0.6 * 1000 * 16 * 16 * PI / 4 / 1.25, 0.01);

  // A large oversize hole without the 0.85 rule must be checked separately.
  record.fastener.Kind = BOLT_KIND_BOLT;
  record.fastener.Hole_Type = BOLT_HOLE_OVERSIZE;
  record.fastener.Hole_Allowance = 4;
  record.F_v_Rd = 1234;
  EXPECT_EQ(0.0, Shear(1));
  EXPECT_TRUE(Has("Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert "
                  "nachzuweisen !"))
      << Show_Bytes(Bytes());
  // Within 0.01 mm of the normal clearance the hole counts as normal.
  record.fastener.Hole_Allowance = record.fastener.Delta_d + 0.005;
  EXPECT_NEAR(Shear(), 0.6 * 1000 * 16 * 16 * PI / 4 / 1.25, 0.01);
}

TEST_F(BoltShearTest, RivetAndPin) {
  Bolt_Record &bolt = record.fastener;
  bolt.Kind = BOLT_KIND_RIVET;
  bolt.d0 = 17;
  bolt.Material.design_fu = 370;
  const double A0 = 17.0 * 17.0 * PI / 4.0;
  EXPECT_NEAR(Shear(), 0.6 * 370 * A0 / 1.25, 0.01);
  EXPECT_TRUE(Has("Querschnittsfläche des Nietlochs:  A╬\\0╬r = ╔" + std::string(Mult_Dot) +
                  "d╬\\0╬r²/4 = 2.27 cm²\n"))
      << Show_Bytes(Bytes());
  // The rivet fills its hole: the filler rule takes d0.
  record.filler_present = 1;
  record.t_p = 5.6;
  EXPECT_NEAR(Shear(), 0.6 * 370 * A0 / 1.25, 0.01);
  record.t_p = 10;
  EXPECT_NEAR(Shear(), 0.6 * 370 * A0 / 1.25 * 9 * 17 / (8 * 17 + 30), 0.01);
  record.filler_present = 0;

  bolt.Kind = BOLT_KIND_PIN;
  bolt.Pin_Diameter = 30;
  bolt.Material.design_fu = 420;
  const double A = 30.0 * 30.0 * PI / 4.0;
  EXPECT_NEAR(Shear(), 0.6 * 420 * A / 1.25, 0.01);
  EXPECT_TRUE(Has("Querschnittsfläche des Bolzens:  A = ╔")) << Show_Bytes(Bytes());
  // With option 0x8000 the pin is a bolt: α by its class (10.9: 0.5).
  record.options |= BOLT_OPTION_PIN_SEPARATING_LAYER;
  EXPECT_NEAR(Shear(), 0.5 * 420 * A / 1.25, 0.01);
  EXPECT_TRUE(Has("Querschnittsfläche der Schraube:  A = ╔")) << Show_Bytes(Bytes());
  // Its separating layer reduces like a filler; a pin has no long-joint rule.
  record.filler_present = 1;
  record.t_p = 20;
  record.p1 = 50;
  record.L_j = 2000;
  EXPECT_NEAR(Shear(), 0.5 * 420 * A / 1.25 * 270.0 / (240 + 60), 0.01);
  EXPECT_TRUE(Has("Trennschicht mit t╬\\p╬r = 20.0 mm > d/3 = 10.0 mm")) << Show_Bytes(Bytes());
}

TEST_F(BoltShearTest, AnchorBoltAnchoredByBond) {
  Make_Anchor(0, 800, 1000);
  // f_yb is limited to 640: α_b = 0.44 - 0.0003·640 = 0.248.
  EXPECT_NEAR(Shear(), 0.248 * 1000 * 156.7 / 1.25, 0.01);
  EXPECT_TRUE(Has(" = 0.248,  f╬\\yb╬r = 640.0 N/mm²,  A = 1.57 cm²\n")) << Show_Bytes(Bytes());
  record.fastener.f_yb = 200; // limited to 235
  EXPECT_NEAR(Shear(), (0.44 - 0.0003 * 235) * 1000 * 156.7 / 1.25, 0.01);

  // Without suitability tests 0.85 of it; with the shank α_v = 0.6 on A.
  record.fastener.Suitability_Tests = 0;
  record.options = 0;
  EXPECT_NEAR(Shear(), 0.85 * 0.6 * 1000 * 16 * 16 * PI / 4 / 1.25, 0.01);
  EXPECT_TRUE(Has("Ankerschraube aus Rundstahl ohne Eignungsprüfungen:  F╬\\v,Rd╬r"))
      << Show_Bytes(Bytes());

  // Filler and long joints do not apply to anchor bolts.
  record.filler_present = 1;
  record.t_p = 20;
  record.p1 = 50;
  record.L_j = 2000;
  EXPECT_NEAR(Shear(), 0.85 * 0.6 * 1000 * 16 * 16 * PI / 4 / 1.25, 0.01);
}

TEST_F(BoltShearTest, AnchorPlateSteelFailureWithAndWithoutLeverArm) {
  Make_Anchor(1, 640, 800);
  record.filler_present = 1;
  // t_p = d/2: lever arm l_a = 0.5·20 + 8 = 18 mm; γMs = max(800/640, 1.25).
  record.t_p = 8;
  const double M = 0.9 * 16 * 16 * 16 / 6.0 * 640; // 393216 Nmm
  EXPECT_NEAR(Shear(2), M / 18.0 / 1.25, 0.01);    // 17.48 kN
  EXPECT_TRUE(Has("t╬\\m╬r > d/2  ê  mit Hebelarm\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(",  ║╬\\M╬r = 1.0,  l╬\\a╬r = 18.0 mm")) << Show_Bytes(Bytes());
  record.t_p = 8 - 0.0005;
  EXPECT_NEAR(Shear(0), M / (18.0 - 0.0005) / 1.25, 0.01);
  // Full restraint doubles it; f_ck 30 adds d/2 to the lever arm.
  record.t_p = 8;
  record.alpha_M = 2.0;
  record.plate_2.material.design_fy = 30;
  EXPECT_NEAR(Shear(1), 2.0 * M / 26.0 / 1.25, 0.01);
  record.alpha_M = 1.0;
  record.plate_2.material.design_fy = 25;

  // Tension reduces the moment: M·(1 - N_Ed/N_Rd,s), N_Rd,s = 0.9·A_s·f_ub/γMs.
  const double N_Rd = 0.9 * 156.7 * 800 / 1.25;
  record.F_t_Ed = 0.5 * N_Rd;
  EXPECT_NEAR(Shear(), 0.5 * M / 18.0 / 1.25, 0.01);
  // Tension above N_Rd,s leaves no shear resistance (not the previous value).
  record.F_t_Ed = 1.2 * N_Rd;
  EXPECT_EQ(0.0, Shear(1));
  record.F_t_Ed = 0;

  // Below d/2 without lever arm: k7·k6·A_s·f_ub, k6 = 0.5 above 500 N/mm².
  record.t_p = 7.99;
  EXPECT_NEAR(Shear(2), 0.5 * 156.7 * 800 / 1.25, 0.01);
  EXPECT_TRUE(Has("t╬\\m╬r ¾ d/2  ê  ohne Hebelarm\n")) << Show_Bytes(Bytes());
  // k7 = 0.8 with a short anchorage in weak concrete; k6 = 0.6 for f_ub 500.
  record.fastener.Engagement_Length = 70;
  record.plate_2.material.design_fy = 16;
  EXPECT_NEAR(Shear(), 0.8 * 0.5 * 156.7 * 800 / 1.25, 0.01);
  record.fastener.f_yb = 300;
  record.fastener.f_ub = 500;
  EXPECT_NEAR(Shear(), 0.8 * 0.6 * 156.7 * 500 / (500.0 / 300.0), 0.01);
  // γMs = 1.5 above 800 N/mm² or f_yb/f_ub above 0.8.
  record.fastener.f_yb = 900;
  record.fastener.f_ub = 1000;
  EXPECT_NEAR(Shear(), 0.8 * 0.5 * 156.7 * 1000 / 1.5, 0.01);
  EXPECT_TRUE(Has("└╬\\Ms╬r = 1.50  für  f╬\\uk╬r > 800 N/mm²")) << Show_Bytes(Bytes());

  // A bolt without strength has no V_Rk,s: F_v,Rd becomes 0.
  record.fastener.f_ub = 0;
  record.F_v_Rd = 1234;
  EXPECT_EQ(0.0, Shear(1));
}

TEST_F(BoltShearTest, MissingSafetyFactorsGiveNoResistance) {
  record.options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  const int kinds[] = {BOLT_KIND_BOLT, BOLT_KIND_RIVET, BOLT_KIND_PIN, BOLT_KIND_ANCHOR};
  for (int kind : kinds) {
    record.fastener.Kind = kind;
    record.fastener.d0 = 17;
    record.fastener.Pin_Diameter = 30;
    record.fastener.Material.design_fu = 400;
    record.safety = &safety;
    safety.gamma_M2 = 0.0005;
    record.F_v_Rd = 1234;
    EXPECT_EQ(0, Calc_Connection_Shear_Resistance(&record, document, 2));
    EXPECT_EQ(0.0, record.F_v_Rd) << "kind " << kind;
    record.safety = nullptr;
    record.F_v_Rd = 1234;
    EXPECT_EQ(0, Calc_Connection_Shear_Resistance(&record, document, 1));
    EXPECT_EQ(0.0, record.F_v_Rd) << "kind " << kind;
  }
  EXPECT_TRUE(Has("Abschertragfähigkeit: Berechnung nicht durchgeführt")) << Show_Bytes(Bytes());
  EXPECT_EQ(0, Calc_Connection_Shear_Resistance(nullptr, document, 2));
}

TEST_F(BoltShearTest, NoDocumentGivesTheSameResults) {
  struct Setup {
    int kind, anchor_plate, options;
    double t_p, p1, L_j;
  } setups[] = {
      {BOLT_KIND_BOLT, 0, BOLT_OPTION_THREAD_IN_SHEAR_PLANE, 10, 50, 800},
      {BOLT_KIND_BOLT, 0, 0, 0, 0, 0},
      {BOLT_KIND_ANCHOR, 0, BOLT_OPTION_THREAD_IN_SHEAR_PLANE, 0, 0, 0},
      {BOLT_KIND_ANCHOR, 1, 0, 10, 0, 0},
      {BOLT_KIND_ANCHOR, 1, 0, 4, 0, 0},
  };
  for (const Setup &s : setups) {
    double results[4];
    for (int detail = 0; detail <= 3; detail++) {
      Make_Test_Connection(&record, TEST_M16, TEST_CLASS_8_8, 10, 10, TEST_S235, &safety);
      record.fastener.Kind = s.kind;
      record.fastener.Anchor_Plate = s.anchor_plate;
      record.plate_2.material.design_fy = 25;
      record.options = s.options;
      record.filler_present = s.t_p > 0;
      record.t_p = s.t_p;
      record.p1 = s.p1;
      record.L_j = s.L_j;
      Calc_Connection_Shear_Resistance(&record, detail == 3 ? nullptr : document, detail);
      results[detail] = record.F_v_Rd;
    }
    EXPECT_GT(results[0], 1000.0);
    for (int detail = 1; detail <= 3; detail++) EXPECT_EQ(results[0], results[detail]);
  }
}

// The printed derivation of a bolt with its thread in two shear planes,
// a filler and a long joint, then of an M12 with its shank in a 2 mm hole.
TEST_F(BoltShearTest, GoldenBoltLists) {
  const char *names[] = {"material/bolt_shear_bolt_detail0.txt",
                         "material/bolt_shear_bolt_detail1.txt",
                         "material/bolt_shear_bolt_detail2.txt"};
  for (int detail = 0; detail <= 2; detail++) {
    Reset_OLI_Writer_State();
    FILE *stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10, 10, TEST_S235, &safety);
    record.options = BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
    record.shear_planes = 2;
    record.filler_present = 1;
    record.t_p = 10;
    record.p1 = 60;
    record.L_j = 30 * 16;
    Calc_Connection_Shear_Resistance(&record, stream, detail);
    EXPECT_NEAR(record.F_v_Rd, 62680.0 * 144.0 / 158.0 * 0.925, 0.01);
    Make_Test_Connection(&record, TEST_M12, TEST_CLASS_8_8, 10, 10, TEST_S235, &safety);
    record.fastener.Clearance_2mm = 1;
    Calc_Connection_Shear_Resistance(&record, stream, detail);
    EXPECT_NEAR(record.F_v_Rd, 0.6 * 800 * 36 * PI / 1.25 * 0.85, 0.01);
    Expect_Golden(Stream_Bytes(stream), names[detail]);
    fclose(stream);
  }
}

// Anchor plates with and without lever arm.
TEST_F(BoltShearTest, GoldenAnchorLists) {
  const char *names[] = {"material/bolt_shear_anchor_detail0.txt",
                         "material/bolt_shear_anchor_detail1.txt",
                         "material/bolt_shear_anchor_detail2.txt"};
  for (int detail = 0; detail <= 2; detail++) {
    Reset_OLI_Writer_State();
    FILE *stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    Make_Test_Connection(&record, TEST_M16, TEST_CLASS_8_8, 10, 10, TEST_S235, &safety);
    Make_Anchor(1, 640, 800);
    record.filler_present = 1;
    record.t_p = 8;
    record.F_t_Ed = 30000;
    Calc_Connection_Shear_Resistance(&record, stream, detail);
    Print_OLI_Text(stream, "\n");
    record.t_p = 4;
    record.fastener.Engagement_Length = 70;
    record.plate_2.material.design_fy = 16;
    Calc_Connection_Shear_Resistance(&record, stream, detail);
    Print_OLI_Text(stream, "\n");
    Expect_Golden(Stream_Bytes(stream), names[detail]);
    fclose(stream);
  }
}

} // namespace
