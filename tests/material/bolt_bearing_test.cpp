// Bearing resistance of one fastener against each plate under the 2005
// rules and the newer rule set, checked against hand calculations to
// EN 1993-1-8 Table 3.4 and 3.10.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolt.h"
#include "material/bolt_bearing.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// The strength test asserts f_u 430 for this grade index before it relies on it.
const int TEST_S275 = 1;
const int TEST_CLASS_70 = 8;

// Bearing() runs the calculation on the fixture's record and returns the field of the plate asked
// for, while the printed text collects in the document for Has(). Make() rebuilds the record, so
// distances, options and hole data have to be set after it.
class BoltBearingTest : public ConnectionTest {
protected:
  // F_b,Rd of the plate (N).
  double Bearing(int plate = 1, int detail = 2) {
    // The return value is 0 even when the safety factors are missing, so it says nothing about
    // success; the resistance itself has to be checked.
    EXPECT_EQ(0, Calc_Connection_Bearing_Resistance(&record, document, detail, plate));
    return plate == 2 ? record.F_b_Rd_2 : record.F_b_Rd_1;
  }
  // A connection made under the given rule edition (the plates' strengths
  // depend on it).
  void Make(int edition, int bolt_class, double t, int grade = TEST_S235) {
    // The edition goes first because Make_Test_Connection fills in the plate strengths under the
    // rules then in force.
    EC3_NAD_Version = edition;
    Make_Test_Connection(&record, TEST_M16, bolt_class, t, t, grade, &safety);
  }
};

TEST_F(BoltBearingTest, RulesOf2005EdgeBoltWithoutSpacings) {
  // M16 8.8 in 8 mm S235, e1 36, e2 27: α_b = 36/54 = 0.667,
  // k1 = 2.8·27/18 - 1.7 = 2.5, F = 2.5·0.667·360·16·8/1.25 = 61.44 kN.
  Make(0, TEST_CLASS_8_8, 8);
  record.e1_1 = 36;
  record.e2_1 = 27;
  // The list shows α_b rounded to 0.67, but the value must come from the unrounded 36/54: with
  // 0.67 the result would be 61747 N, far outside the tolerance.
  EXPECT_NEAR(Bearing(1, 2), 61440.0, 0.01);
  std::string dot = Mult_Dot;
  EXPECT_TRUE(Has("in Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3" + dot +
                  "d╬\\0╬r) = 0.67  (am Rand liegende Schraube)\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("  ê  ║╬\\b╬r = 0.67  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = "
                  "2.22  oder  1.0)\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("k╬\\m,a╬r = min(2.8" + dot +
                  "e╬\\2╬r/d╬\\0╬r-1.7) = 2.50  (am Rand liegende "
                  "Schraube)\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("  ê  k╬\\m╬r = 2.50  (der kleinste Wert von  k╬\\m╬r  oder  2.5)\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(" / └╬\\M2╬r = 61.44 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 8.0 mm,  d = 16.0 mm\n"))
      << Show_Bytes(Bytes());
  // Plate 2 has its own distances (none here: α_b = 1, k1 = 2.5).
  EXPECT_NEAR(Bearing(2, 1), 2.5 * 1.0 * 360 * 16 * 8 / 1.25, 0.01);
  EXPECT_TRUE(Has(" / └╬\\M2╬r = 92.16 kN,  k╬\\m╬r = 2.50,  ║╬\\b╬r = 1.00\n"))
      << Show_Bytes(Bytes());
}

// One set of distances in mm with the factors expected from it. A distance of 0 means that it is
// not given, so its term does not take part in the minimum.
struct Spacing_Case {
  double e1, e2, p1, p2;
  double alpha_b, k1;
};

TEST_F(BoltBearingTest, RulesOf2005InnerAndEdgeBolts) {
  // d0 = 18: α_d,i = p1/54 - 1/4, α_d,a = e1/54, k1,i = 1.4·p2/18 - 1.7,
  // k1,a = 2.8·e2/18 - 1.7; f_ub/f_u = 800/360.
  const Spacing_Case cases[] = {
      {30, 30, 60, 55, 30.0 / 54, 2.5},
      {60, 24, 45, 40, 45.0 / 54 - 0.25, 1.4 * 40 / 18 - 1.7},
      {60, 20, 0, 0, 1.0, 2.8 * 20 / 18 - 1.7},
      {0, 0, 54, 40, 0.75, 1.4 * 40 / 18 - 1.7},
      {0, 0, 0, 0, 1.0, 2.5},
  };
  // In the first case the end distance governs (30/54 = 0.556 against 60/54 - 0.25 = 0.861) and
  // both k1 terms, 2.97 and 2.58, are cut to 2.5. In the second the spacings govern: 0.583 against
  // 1.11, and 1.41 against 2.03. The third cuts 60/54 to 1.0, the fourth has spacings alone, the
  // last no distances at all.
  for (const Spacing_Case &c : cases) {
    Make(0, TEST_CLASS_8_8, 10);
    // End and edge distances exist per plate, whereas p1 and p2 are shared by both plates.
    record.e1_1 = c.e1;
    record.e2_1 = c.e2;
    record.p1 = c.p1;
    record.p2 = c.p2;
    EXPECT_NEAR(Bearing(1, 2), c.k1 * c.alpha_b * 360 * 16 * 10 / 1.25, 0.01)
        << "e1 " << c.e1 << " e2 " << c.e2 << " p1 " << c.p1 << " p2 " << c.p2;
  }
}

TEST_F(BoltBearingTest, BoltStrengthLimitsAlphaWithoutDistancesInTheForceDirection) {
  // 4.6 in S275 (f_u 430): α_b = f_ub/f_u = 400/430, not 1.0.
  Make(0, TEST_CLASS_4_6, 10, TEST_S275);
  // f_u cancels out of the expected force, 2.5·400·160/1.25 = 128 kN, so any f_u above 400 would
  // give the same number. The strength is therefore asserted on its own.
  ASSERT_DOUBLE_EQ(430.0, record.plate_1.material.design_fu);
  EXPECT_NEAR(Bearing(1, 2), 2.5 * 400.0 / 430.0 * 430 * 16 * 10 / 1.25, 0.01); // 128 kN
  EXPECT_TRUE(Has("in Kraftrichtung wirkend:  ║╬\\b╬r = f╬\\ub╬r/f╬\\u╬r = 0.93\n"))
      << Show_Bytes(Bytes());
  // A strong bolt keeps 1.0.
  Make(0, TEST_CLASS_10_9, 10);
  EXPECT_NEAR(Bearing(1, 2), 2.5 * 1.0 * 360 * 16 * 10 / 1.25, 0.01);
  EXPECT_TRUE(Has("in Kraftrichtung wirkend:  ║╬\\b╬r = 1.00\n")) << Show_Bytes(Bytes());

  // Newer rules: 3·f_ub/f_u = 3·400/490 = 2.45 instead of 3.0 (4.6 in S355).
  Make(1, TEST_CLASS_4_6, 10, TEST_S355);
  // As above, f_u cancels: 3·400·160/1.25 = 153.6 kN whenever f_ub/f_u governs.
  ASSERT_DOUBLE_EQ(490.0, record.plate_1.material.design_fu);
  EXPECT_NEAR(Bearing(1, 2), 3.0 * 400 / 490.0 * 490 * 16 * 10 / 1.25, 0.01); // 153.6 kN
  EXPECT_TRUE(Has("║╬\\b╬r = 3" + std::string(Mult_Dot) + "f╬\\ub╬r/f╬\\u╬r = 2.45\n"))
      << Show_Bytes(Bytes());
  Make(1, TEST_CLASS_10_9, 10);
  // For class 10.9, 3·1000/360 = 8.33 lies above the upper bound, so α_b stays 3.0 and the force
  // is 138.24 kN.
  EXPECT_NEAR(Bearing(1, 2), 3.0 * 360 * 16 * 10 / 1.25, 0.01);
  EXPECT_TRUE(Has("║╬\\b╬r = 3.0\n")) << Show_Bytes(Bytes());
}

TEST_F(BoltBearingTest, NewerRulesSlotsAcrossTheForce) {
  struct Case {
    int hole;
    double e1, k;
  } cases[] = {
      {BOLT_HOLE_LONG_SLOT_ACROSS, 36, 0.9},   // α_b 2.0: 0.375·2.0 + 0.15 = 0.9
      {BOLT_HOLE_LONG_SLOT_ACROSS, 43.2, 0.9}, // α_b 2.4: 1.05 > 0.9
      {BOLT_HOLE_LONG_SLOT_ACROSS, 27, 0.375 * 1.5 + 0.15},
      {BOLT_HOLE_SHORT_SLOT_ACROSS, 27, 0.9},
      {BOLT_HOLE_NORMAL, 27, 1.0},
  };
  for (const auto &c : cases) {
    Make(1, TEST_CLASS_10_9, 10);
    record.fastener.Hole_Type = c.hole;
    record.e1_1 = c.e1;
    // α_b is e1/d0 with d0 = 18. For the long slot with e1 27 it is 1.5 and k_m = 0.7125, which
    // gives 0.7125·1.5·46080 = 49248 N.
    EXPECT_NEAR(Bearing(1, 2), c.k * (c.e1 / 18.0) * 360 * 16 * 10 / 1.25, 0.01)
        << "hole " << c.hole << " e1 " << c.e1;
  }
  std::string dot = Mult_Dot;
  // The document keeps the text of every pass of the loop, so lines of earlier cases can still be
  // found here. For the same reason a new check placed late in a test may match text written
  // earlier in it.
  EXPECT_TRUE(Has("langes Langloch  ê  k╬\\b╬r = 0.375" + dot +
                  "║╬\\b╬r+0.15 = 0.900 ¾ 0.9  ê  k╬\\m╬r = 0.9\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("║╬\\b╬r+0.15 = 1.050 > 0.9  ê  k╬\\b╬r = 0.9  ê  k╬\\m╬r = 0.9\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("kurzes Langloch  ê  k╬\\b╬r = 0.9  ê  k╬\\m╬r = 0.9\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("Schraube mit Langloch quer zur Kraftrichtung: Lochdurchmesser d╬\\0╬r = 18.0 "
                  "mm\n"))
      << Show_Bytes(Bytes());
}

TEST_F(BoltBearingTest, NewerRulesDeformationLimitAndHighStrengthPlate) {
  // e1 = 3·d0: α_b = 3.0 before the limit.
  Make(1, TEST_CLASS_10_9, 10);
  // 54/18 = 3.0 reaches the upper bound of α_b exactly, which makes the effect of the deformation
  // limit visible below.
  record.e1_1 = 54;
  EXPECT_NEAR(Bearing(1, 2), 3.0 * 360 * 160 / 1.25, 0.01);
  record.limit_bearing_deformation = 1;
  // Normal steel: 0.8·3.0 = 2.4, at most 2.0.
  EXPECT_NEAR(Bearing(1, 2), 2.0 * 360 * 160 / 1.25, 0.01);
  record.e1_1 = 36; // α_b 2.0 · 0.8 = 1.6
  EXPECT_NEAR(Bearing(1, 2), 1.6 * 360 * 160 / 1.25, 0.01);

  // High-strength plate: no 0.8, at most 2.0, and k_m = 0.9.
  record.e1_1 = 54;
  // The plate was built as S235 and only its two strengths are replaced, so the calculation has to
  // recognise high-strength steel from these values.
  record.plate_1.material.design_fy = 690;
  record.plate_1.material.design_fu = 770;
  EXPECT_NEAR(Bearing(1, 2), 0.9 * 2.0 * 770 * 160 / 1.25, 0.01);
  EXPECT_TRUE(Has("Begrenzung der Lochleibungsverformung: ║╬\\b╬r = 2.0\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("hochfestes Material  ê  k╬\\m╬r = 0.9\n")) << Show_Bytes(Bytes());
  // 27/18 = 1.5 lies below the bound of 2.0 and thus shows that the factor 0.8 is left out; with
  // it α_b would be 1.2.
  record.e1_1 = 27; // α_b 1.5 stays
  EXPECT_NEAR(Bearing(1, 2), 0.9 * 1.5 * 770 * 160 / 1.25, 0.01);
  // Without the limit the high-strength plate keeps α_b = 3.0.
  record.limit_bearing_deformation = 0;
  record.e1_1 = 54;
  EXPECT_NEAR(Bearing(1, 2), 0.9 * 3.0 * 770 * 160 / 1.25, 0.01);
}

TEST_F(BoltBearingTest, NewerRulesEdgeBoltAcrossTheForce) {
  // N_u,Rd = 2·(e2 - d0/2)·t·f_u/γM2 = 2·11·10·360/1.25 = 63.36 kN.
  Make(1, TEST_CLASS_10_9, 10);
  // With e1 = 54 the bearing resistance alone is 138.24 kN, so the net section value of 63.36 kN
  // governs at e2 = 20.
  record.e1_1 = 54;
  record.e2_1 = 20;
  EXPECT_NEAR(Bearing(1, 2), 63360.0, 0.01);
  EXPECT_TRUE(Has(" = 63.36 kN < F╬\\b,Rd╬r  ê  F╬\\b,Rd╬r = 63.36 kN\n")) << Show_Bytes(Bytes());
  record.e2_1 = 60; // 2·51·10·360/1.25 = 293.76 kN: bearing governs
  EXPECT_NEAR(Bearing(1, 2), 3.0 * 360 * 160 / 1.25, 0.01);
  // An edge distance inside the hole gives no negative resistance.
  record.e2_1 = 5;
  // 5 - 18/2 = -4 mm would give -23.04 kN; the result is held at exactly 0.
  EXPECT_EQ(0.0, Bearing(1, 2));
  // Slots across have no edge-bolt check.
  record.fastener.Hole_Type = BOLT_HOLE_SHORT_SLOT_ACROSS;
  // e2_1 is still 5 here, so an edge-bolt check would bring the result down to 0 instead of 124.4
  // kN.
  EXPECT_NEAR(Bearing(1, 2), 0.9 * 3.0 * 360 * 160 / 1.25, 0.01);
}

TEST_F(BoltBearingTest, StainlessBoltAndOversizeHole) {
  // Class 70 on 235/360: f_u = min(360, 0.5·235 + 0.6·360) = 333.5.
  Make(0, TEST_CLASS_70, 10);
  record.e1_1 = 54;
  EXPECT_NEAR(Bearing(1, 2), 2.5 * 1.0 * 333.5 * 160 / 1.25, 0.01);
  std::string dot = Mult_Dot;
  EXPECT_TRUE(Has("  mit f╬\\u╬r = 0.5" + dot + "f╬\\y╬r + 0.6" + dot +
                  "f╬\\u╬r = 333.5 N/mm² ¾ f╬\\u╬r  (Edelstahl)\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(",  f╬\\u╬r = 333.5 N/mm² (s.o.),  t = 10.0 mm")) << Show_Bytes(Bytes());

  // 2005 rules: a large oversize hole (d0 = 20) takes 0.8; a slot across 0.6.
  Make(0, TEST_CLASS_10_9, 10);
  // The end distance is three times the hole diameter, 3·20 = 60, which keeps α_b at 1.0 and
  // leaves the factor 0.8 as the sole reduction.
  record.e1_1 = 60;
  record.fastener.Hole_Type = BOLT_HOLE_OVERSIZE;
  record.fastener.Hole_Allowance = 4;
  EXPECT_NEAR(Bearing(1, 1), 0.8 * 2.5 * 360 * 160 / 1.25, 0.01);
  EXPECT_TRUE(Has("Großes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert "
                  "(F╬\\b,Rd╬r = 92.16 kN)\n"))
      << Show_Bytes(Bytes());
  record.fastener.Hole_Type = BOLT_HOLE_SHORT_SLOT_ACROSS;
  // The slot counts with d0 = 18 although Hole_Allowance is still 4, hence 3·18 = 54 for α_b =
  // 1.0. With d0 = 20 it would be 0.9.
  record.e1_1 = 54;
  EXPECT_NEAR(Bearing(1, 1), 0.6 * 2.5 * 360 * 160 / 1.25, 0.01);

  // Newer rules name the oversize hole with a sharp s (CP850 0xE1).
  Make(1, TEST_CLASS_10_9, 10);
  record.fastener.Hole_Type = BOLT_HOLE_OVERSIZE;
  record.fastener.Hole_Allowance = 4;
  // 40/20 = 2.0 shows that the enlarged diameter is used, since 40/18 would give 2.22. The factor
  // 0.8 of the 2005 rules does not apply here.
  record.e1_1 = 40;
  EXPECT_NEAR(Bearing(1, 2), 2.0 * 360 * 160 / 1.25, 0.01);
  // The literal is split after each hex escape because the next letters, "b" and "e", are hex
  // digits and would be read as part of it.
  EXPECT_TRUE(Has("Schraube mit \x81"
                  "bergro\xE1"
                  "em Loch: Lochdurchmesser d╬\\0╬r = 20.0 mm\n"))
      << Show_Bytes(Bytes());
  // 0xDF is the sharp s of Latin-1; it must not occur anywhere in the output, which uses the CP850
  // byte.
  EXPECT_EQ(std::string::npos, Bytes().find('\xDF'));
}

TEST_F(BoltBearingTest, SlotAlongTheForceAndTappedHole) {
  Make(0, TEST_CLASS_10_9, 10);
  record.fastener.Hole_Type = BOLT_HOLE_LONG_SLOT_ALONG;
  // Both results get marker values first: the plate asked for must be set to 0, the other must
  // keep its 4321.
  record.F_b_Rd_2 = 1234;
  record.F_b_Rd_1 = 4321;
  EXPECT_EQ(0.0, Bearing(2, 2));
  EXPECT_EQ(4321.0, record.F_b_Rd_1);
  EXPECT_TRUE(Has("Langloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n"));

  // A bolt screwed into plate 2 bears over its engagement length.
  record.fastener.Hole_Type = BOLT_HOLE_NORMAL;
  record.fastener.Threaded_Hole = 1;
  // 14 mm is more than the plate's 10 mm, so the two lengths cannot be confused: plate 2 reaches
  // 161.28 kN, plate 1 stays at 115.2 kN.
  record.fastener.Engagement_Length = 14;
  EXPECT_NEAR(Bearing(2, 1), 2.5 * 360 * 16 * 14 / 1.25, 0.01);
  EXPECT_NEAR(Bearing(1, 1), 2.5 * 360 * 16 * 10 / 1.25, 0.01);
}

TEST_F(BoltBearingTest, CountersunkBolt) {
  Make(0, TEST_CLASS_10_9, 10);
  Bolt_Record &bolt = record.fastener;
  bolt.Countersunk = 1;
  bolt.t_ks = 4;
  bolt.t_ms = 6;
  const double per_mm = 2.5 * 360 * 16 / 1.25;
  // Single shear: each plate loses half its own countersink depth.
  EXPECT_NEAR(Bearing(1, 2), per_mm * 8, 0.01);
  EXPECT_TRUE(Has(",  t = 8.0 mm (Senkschraube)\n")) << Show_Bytes(Bytes());
  EXPECT_NEAR(Bearing(2, 2), per_mm * 7, 0.01);
  // Double shear: plate 1 keeps its thickness, plate 2 loses half the larger depth.
  record.shear_planes = 2;
  EXPECT_NEAR(Bearing(1, 2), per_mm * 10, 0.01);
  // The larger depth is now t_ks = 4, so plate 2 keeps 10 - 4/2 = 8 mm; half its own depth would
  // leave 9 mm.
  bolt.t_ms = 2;
  EXPECT_NEAR(Bearing(2, 2), per_mm * 8, 0.01);
  bolt.t_ms = 0; // no countersink on the nut side: nothing taken off
  EXPECT_NEAR(Bearing(2, 2), per_mm * 10, 0.01);
}

TEST_F(BoltBearingTest, SingleLapWithOneBoltRow) {
  // k1·α_b = 2.5 is limited to 1.5 only with option 0x10.
  for (int edition = 0; edition <= 1; edition++) {
    // The second pass needs a rebuilt record: the first one leaves the option and p1 = 60 set, and
    // either would spoil the unlimited value expected first.
    Make(edition, TEST_CLASS_10_9, 10);
    record.e1_1 = 54;
    const double unlimited = (edition ? 3.0 : 2.5) * 360 * 160 / 1.25;
    EXPECT_NEAR(Bearing(1, 2), unlimited, 0.01);
    record.options = BOLT_OPTION_SINGLE_LAP_ONE_ROW;
    EXPECT_NEAR(Bearing(1, 2), 1.5 * 360 * 160 / 1.25, 0.01) << "edition " << edition;
    // Not with a second shear plane or with a row in the force direction.
    record.shear_planes = 2;
    EXPECT_NEAR(Bearing(1, 2), unlimited, 0.01);
    record.shear_planes = 1;
    record.p1 = 60;
    // p1 = 60 lowers α_b itself, under the 2005 rules to 0.861 and the product to 2.15. The check
    // therefore asks just for more than the 69.12 kN of the limit, with a margin of 1 N.
    EXPECT_GT(Bearing(1, 2), 1.5 * 360 * 160 / 1.25 + 1);
  }
  // This text with 2.50 stems from the 2005 pass; under the newer rules the product is 3.0 before
  // the limit.
  EXPECT_TRUE(Has("1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  "
                  "k╬\\m╬r" +
                  std::string(Mult_Dot) + "║╬\\b╬r = 2.50 > 1.5  ê  k╬\\m╬r" + Mult_Dot +
                  "║╬\\b╬r = 1.50\n"))
      << Show_Bytes(Bytes());
  // Detail 1 shows the limited product.
  Make(0, TEST_CLASS_10_9, 10);
  record.options = BOLT_OPTION_SINGLE_LAP_ONE_ROW;
  Bearing(1, 1);
  EXPECT_TRUE(Has(" = 69.12 kN,  k╬\\m╬r" + std::string(Mult_Dot) + "║╬\\b╬r = 1.50\n"))
      << Show_Bytes(Bytes());
}

TEST_F(BoltBearingTest, FillerPlateAndLongJoint) {
  Make(0, TEST_CLASS_10_9, 10);
  record.e1_1 = 54;
  const double full = 2.5 * 360 * 160 / 1.25;
  record.filler_present = 1;
  // 16/3 mm is exactly d/3, the largest filler thickness without a reduction.
  record.t_p = 16.0 / 3.0;
  EXPECT_NEAR(Bearing(1, 2), full, 0.01);
  record.t_p = 10;
  // β_p = 9d/(8d + 3·t_p) = 144/(128 + 30) = 0.911.
  EXPECT_NEAR(Bearing(1, 2), full * 144.0 / 158.0, 0.01);
  EXPECT_TRUE(Has("Futterblech mit t╬\\p╬r = 10.0 mm > d/3 = 5.3 mm:  ╗╬\\p╬r"))
      << Show_Bytes(Bytes());
  // t_p stays at 10, so the flag alone must switch the filler reduction off.
  record.filler_present = 0;
  record.p1 = 60;
  // A joint length of 30d = 480 mm gives 1 - (480 - 15·16)/(200·16) = 0.925. The spacing also
  // counts: α_b is 60/54 - 0.25 = 0.861, not the 1.0 of the end distance.
  record.L_j = 30 * 16;
  const double alpha = std::fmin(54.0 / 54, 60.0 / 54 - 0.25);
  EXPECT_NEAR(Bearing(1, 2), 2.5 * alpha * 360 * 160 / 1.25 * 0.925, 0.01);
}

TEST_F(BoltBearingTest, RivetAndPin) {
  Make(0, TEST_CLASS_10_9, 10);
  Bolt_Record &bolt = record.fastener;
  bolt.Kind = BOLT_KIND_RIVET;
  // For a rivet the hole diameter 17 replaces the 16 mm shank, both in the force and in the limit
  // 3·17 = 51 for e1.
  bolt.d0 = 17;
  bolt.Material.design_fu = 370;
  record.e1_1 = 51; // α_d,a = 51/51 = 1, f_ur/f_u = 370/360
  EXPECT_NEAR(Bearing(1, 2), 2.5 * 1.0 * 360 * 17 * 10 / 1.25, 0.01);
  EXPECT_TRUE(Has("(am Rand liegender Niet)\n")) << Show_Bytes(Bytes());
  record.e1_1 = 34; // 34/51
  EXPECT_NEAR(Bearing(1, 2), 2.5 * (34.0 / 51) * 360 * 17 * 10 / 1.25, 0.01);

  // Pin: 1.5·t·d·f_y,min/γM0 with the smaller yield strength.
  bolt.Kind = BOLT_KIND_PIN;
  bolt.Pin_Diameter = 30;
  bolt.Material.design_fy = 340;
  EXPECT_NEAR(Bearing(1, 2), 1.5 * 10 * 30 * 235 / 1.0, 0.01);
  EXPECT_TRUE(Has(",  f╬\\y,min╬r = 235.0 N/mm²,  t = 10.0 mm\n")) << Show_Bytes(Bytes());
  // With 200 the pin is weaker than the S235 plate, so the smaller strength changes sides:
  // 1.5·12·30·200 = 108 kN. The 12 mm of plate 2 also show that its own thickness is used.
  bolt.Material.design_fy = 200;
  record.plate_2.t = 12;
  EXPECT_NEAR(Bearing(2, 1), 1.5 * 12 * 30 * 200 / 1.0, 0.01);
}

TEST_F(BoltBearingTest, MissingSafetyFactorsGiveNoResistance) {
  record.e1_1 = 54;
  const int kinds[] = {BOLT_KIND_BOLT, BOLT_KIND_RIVET, BOLT_KIND_PIN, BOLT_KIND_ANCHOR};
  for (int kind : kinds) {
    record.fastener.Kind = kind;
    record.fastener.d0 = 17;
    record.fastener.Pin_Diameter = 30;
    record.fastener.Material.design_fu = 400;
    record.fastener.Material.design_fy = 300;
    // The end of the previous pass leaves this pointer null, so it has to be restored before the
    // small factors can be tested.
    record.safety = &safety;
    // Factors this close to zero count as missing, just like a null safety pointer further down;
    // dividing by them would give huge resistances.
    safety.gamma_M0 = 0.0005;
    safety.gamma_M2 = 0.0005;
    // The marker shows that the result is really overwritten with 0 and not merely left alone.
    record.F_b_Rd_1 = 1234;
    EXPECT_EQ(0, Calc_Connection_Bearing_Resistance(&record, document, 2, 1));
    EXPECT_EQ(0.0, record.F_b_Rd_1) << "kind " << kind;
    record.safety = nullptr;
    record.F_b_Rd_2 = 1234;
    EXPECT_EQ(0, Calc_Connection_Bearing_Resistance(&record, document, 1, 2));
    EXPECT_EQ(0.0, record.F_b_Rd_2) << "kind " << kind;
  }
  EXPECT_TRUE(Has("Lochleibungstragfähigkeit: Berechnung nicht durchgeführt"))
      << Show_Bytes(Bytes());
  EXPECT_EQ(0, Calc_Connection_Bearing_Resistance(nullptr, document, 2, 1));
}

TEST_F(BoltBearingTest, NoDocumentGivesTheSameResults) {
  struct Setup {
    int edition, hole, options, deformation;
    double e1, e2, p1, p2, t_p, L_j;
  } setups[] = {
      {0, BOLT_HOLE_NORMAL, 0, 0, 30, 30, 60, 55, 10, 480},
      {0, BOLT_HOLE_SHORT_SLOT_ACROSS, BOLT_OPTION_SINGLE_LAP_ONE_ROW, 0, 40, 25, 0, 0, 0, 0},
      {1, BOLT_HOLE_NORMAL, 0, 1, 40, 22, 60, 0, 0, 0},
      {1, BOLT_HOLE_LONG_SLOT_ACROSS, 0, 0, 43.2, 0, 0, 0, 8, 0},
  };
  for (const Setup &s : setups) {
    double results[4];
    // Passes 0 to 2 write lists of that detail; pass 3 has no document. The record is rebuilt in
    // each pass so that nothing carries over from the one before.
    for (int detail = 0; detail <= 3; detail++) {
      Make(s.edition, TEST_CLASS_8_8, 10);
      record.fastener.Hole_Type = s.hole;
      record.options = s.options;
      record.limit_bearing_deformation = s.deformation;
      record.e1_2 = s.e1;
      record.e2_2 = s.e2;
      record.p1 = s.p1;
      record.p2 = s.p2;
      record.filler_present = s.t_p > 0;
      record.t_p = s.t_p;
      record.L_j = s.L_j;
      Calc_Connection_Bearing_Resistance(&record, detail == 3 ? nullptr : document, detail, 2);
      results[detail] = record.F_b_Rd_2;
    }
    // Without this lower bound four zero results would count as equal and the comparison would
    // prove nothing.
    EXPECT_GT(results[0], 1000.0);
    for (int detail = 1; detail <= 3; detail++) EXPECT_EQ(results[0], results[detail]);
  }
}

// One list per rule edition and detail: an edge bolt, an inner bolt with
// spacings, filler and long joint, and a special case of the edition.
void Write_Golden_Cases(Bolted_Connection_Record *record, Safety_Factor_Record *safety, int edition,
                        FILE *stream, int detail) {
  EC3_NAD_Version = edition;
  Make_Test_Connection(record, TEST_M16, TEST_CLASS_8_8, 8, 8, TEST_S235, safety);
  record->e1_1 = 36;
  record->e2_1 = 27;
  // Plate 1 is calculated before the spacings, filler and joint length are set. Setting them
  // earlier would change its list, as they apply to both plates.
  Calc_Connection_Bearing_Resistance(record, stream, detail, 1);
  record->e1_2 = 30;
  record->e2_2 = 30;
  record->p1 = 60;
  record->p2 = 55;
  record->filler_present = 1;
  record->t_p = 10;
  record->L_j = 30 * 16;
  Calc_Connection_Bearing_Resistance(record, stream, detail, 2);
  if (edition == 0) {
    Make_Test_Connection(record, TEST_M16, TEST_CLASS_70, 10, 10, TEST_S235, safety);
    record->fastener.Hole_Type = BOLT_HOLE_SHORT_SLOT_ACROSS;
    record->e1_1 = 40;
  } else {
    Make_Test_Connection(record, TEST_M16, TEST_CLASS_10_9, 10, 10, TEST_S235, safety);
    record->fastener.Hole_Type = BOLT_HOLE_LONG_SLOT_ACROSS;
    // 43.2/18 = 2.4, which the deformation limit lowers to 0.8·2.4 = 1.92, just under its bound of
    // 2.0.
    record->e1_1 = 43.2;
    record->limit_bearing_deformation = 1;
  }
  Calc_Connection_Bearing_Resistance(record, stream, detail, 1);
}

TEST_F(BoltBearingTest, GoldenLists) {
  const char *names[2][3] = {
      {"material/bolt_bearing_2005_detail0.txt", "material/bolt_bearing_2005_detail1.txt",
       "material/bolt_bearing_2005_detail2.txt"},
      {"material/bolt_bearing_newer_detail0.txt", "material/bolt_bearing_newer_detail1.txt",
       "material/bolt_bearing_newer_detail2.txt"}};
  for (int edition = 0; edition <= 1; edition++) {
    for (int detail = 0; detail <= 2; detail++) {
      // The writer is reset before each list, so that no golden file depends on the lists written
      // before it.
      Reset_OLI_Writer_State();
      FILE *stream = tmpfile();
      ASSERT_NE(stream, nullptr);
      Write_Golden_Cases(&record, &safety, edition, stream, detail);
      // The bytes are read before the stream is closed, because a tmpfile() is deleted on closing.
      Expect_Golden(Stream_Bytes(stream), names[edition][detail]);
      fclose(stream);
    }
  }
}

} // namespace
