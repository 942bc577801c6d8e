// Tension resistance, preload forces, elongation length and the spacing
// rules of a single fastener, checked against hand calculations.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// A table-size bolt with hand-entered values (large key-width series).
Bolt_Record Make_Bolt(double d, double delta_d, double a_s, double f_yb, double f_ub) {
  Bolt_Record bolt;
  // Zeroing the record switches off the countersunk head, friction grip, a given preload and the
  // hole allowance, and leaves a normal hole. Each test turns on just what it examines.
  memset(&bolt, 0, sizeof bolt);
  bolt.Kind = BOLT_KIND_BOLT;
  // The size index stays at M20 whatever diameter is passed. This does no harm where a calculation
  // reads d, A_s and f_ub from the record, but the elongation length looks up the washer by this
  // index.
  bolt.Size_Index = 6;
  bolt.Class_Index = 6;
  bolt.Large_Key_Width = 1;
  bolt.d = d;
  bolt.Delta_d = delta_d;
  bolt.A = d * d * 0.7853981633974483;
  bolt.A_s = a_s;
  bolt.f_yb = f_yb;
  bolt.f_ub = f_ub;
  bolt.t_p = 4;
  bolt.t_k = 12.5;
  bolt.t_m = 18;
  bolt.Washers = 1;
  return bolt;
}

// The reference bolt of these tests. Its hole is 20 + 2 = 22 mm, and its tension resistance 0.9 *
// 1000 * 244.8 / 1.25 = 176256 N.
Bolt_Record M20_10_9() {
  return Make_Bolt(20, 2, 244.8, 900, 1000);
}

using BoltResistanceTest = MaterialOutputTest;

// Lengths are in mm, areas in mm², strengths in N/mm² and the expected resistance in N.
struct Tension_Case {
  const char *name;
  double d, a_s, f_ub, gamma_m2, expected;
};

TEST_F(BoltResistanceTest, TensionResistanceOfSizesAndClasses) {
  // F_t,Rd = 0.9 f_ub A_s / gamma_M2
  const Tension_Case cases[] = {
      {"M20 10.9", 20, 244.8, 1000, 1.25, 176256.0},
      {"M16 8.8", 16, 156.7, 800, 1.25, 90259.2},
      {"M24 4.6", 24, 352.5, 400, 1.25, 101520.0},
      {"M12 5.6 characteristic", 12, 84.3, 500, 1.0, 37935.0},
      {"M36 10.9 gamma 1.1", 36, 816.7, 1000, 1.1, 668209.0909},
  };
  for (const Tension_Case &c : cases) {
    // f_yb is only a filler, since the tension resistance rests on f_ub. The 4.6 bolt gets 360
    // here and still yields 0.9 * 400 * 352.5 / 1.25 = 101520 N.
    Bolt_Record bolt = Make_Bolt(c.d, 2, c.a_s, 0.9 * c.f_ub, c.f_ub);
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, c.gamma_m2, 1.1, nullptr, 0), c.expected,
                0.01)
        << c.name;
  }
}

TEST_F(BoltResistanceTest, TensionFactorOfCountersunkRupturedAndRivets) {
  Bolt_Record bolt = M20_10_9();
  bolt.Countersunk = 1;
  // The older annex reduces a countersunk head to 0.63 = 0.7 * 0.9, the newer one keeps 0.9. The
  // version has to be set before each call because it is a global and not an argument.
  EC3_NAD_Version = 0;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, 1.25, 1.1, nullptr, 0),
              0.63 * 1000 * 244.8 / 1.25, 0.01);
  EC3_NAD_Version = 1;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, 1.25, 1.1, nullptr, 0),
              0.9 * 1000 * 244.8 / 1.25, 0.01);
  // Rupture: k = 1 whatever the head.
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 1, 1.25, 1.1, nullptr, 0), 1000 * 244.8 / 1.25,
              0.01);

  Bolt_Record rivet;
  // Diameter, stress area and f_ub stay 0, so the result can come only from the hole d0 and the
  // material strength: 0.6 * 370 * 346.36 / 1.25 is about 61.5 kN. A rivet is thus calculated with
  // the filled hole.
  memset(&rivet, 0, sizeof rivet);
  rivet.Kind = BOLT_KIND_RIVET;
  rivet.d0 = 21;
  rivet.Material.design_fu = 370;
  double a0 = 21.0 * 21.0 * 3.141592653589793 / 4.0;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&rivet, 0, 1.25, 1.1, nullptr, 0), 0.6 * 370 * a0 / 1.25,
              0.01);
  // The factor falls to 0.42 = 0.7 * 0.6 although the newer annex is still set from above. The
  // exemption for countersunk heads therefore holds for bolts and not for rivets.
  rivet.Countersunk = 1;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&rivet, 0, 1.25, 1.1, nullptr, 0),
              0.42 * 370 * a0 / 1.25, 0.01);

  // A partial factor close to zero gives a resistance of 0, not a huge quotient, and so does a
  // missing record.
  EXPECT_EQ(Calc_Bolt_Tension_Resistance(&bolt, 0, 0.0005, 1.1, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_Bolt_Tension_Resistance(nullptr, 0, 1.25, 1.1, nullptr, 0), 0.0);
}

// The result is the smaller of the bolt's tension resistance and its design preload. The preload
// can be calculated from f_ub or given by the user, and the printed formula has to name the one
// that was used.
TEST_F(BoltResistanceTest, FrictionGripBoltIsLimitedByItsPreload) {
  Bolt_Record bolt = M20_10_9();
  bolt.Preloaded = 1;
  bolt.Friction_Grip = 1;
  // 0.9*1000*244.8/1.25 = 176256 N against 0.7*1000*244.8/1.1 = 155781.8 N
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, 1.25, 1.1, document, 0), 155781.82, 0.01);
  std::string expected = std::string("F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7") + Mult_Dot + "f╬\\ub╬r" +
                         Mult_Dot + "A╬\\s╬r / └╬\\M7╬r = 155.8 kN";
  EXPECT_TRUE(Has(expected)) << Show_Bytes(Bytes());

  // A given preload of 100 kN limits to 100/1.1 kN.
  bolt.F_pC_Given = 100000;
  // 100000 / 1.1 = 90909.09 N. The formula line now starts from F_p,C, as 0.7 f_ub A_s no longer
  // enters.
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, 1.25, 1.1, document, 0), 90909.09, 0.01);
  EXPECT_TRUE(Has("F╬\\t,Rd╬r = F╬\\p,Cd╬r = F╬\\p,C╬r / └╬\\M7╬r = 90.9 kN"))
      << Show_Bytes(Bytes());

  // Without gamma_M7 or without friction grip there is no limit.
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, 1.25, 0.0, nullptr, 0), 176256.0, 0.01);
  // Preloaded stays set, so preloading alone does not limit the resistance; friction grip is
  // needed too.
  bolt.Friction_Grip = 0;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, 1.25, 1.1, nullptr, 0), 176256.0, 0.01);
}

TEST_F(BoltResistanceTest, TensionFormulaLines) {
  Bolt_Record bolt = M20_10_9();
  // Characteristic value: no division by gamma_M2.
  Calc_Bolt_Tension_Resistance(&bolt, 0, 1.0, 1.1, document, 1);
  // The calculation leaves its line open so that a caller can append to it. The newline closes it,
  // and since the expected text ends in a newline, anything printed after k_2 would be noticed.
  Print_OLI_Text(document, "\n");
  std::string rk = std::string("F╬\\t,Rk╬r = k╬\\2╬r") + Mult_Dot + "f╬\\ub╬r" + Mult_Dot +
                   "A╬\\s╬r = 220.32 kN,  k╬\\2╬r = 0.90\n";
  EXPECT_TRUE(Has(rk)) << Show_Bytes(Bytes());

  // Detail level 0 prints the bare result, 176.256 kN rounded to two decimals.
  Calc_Bolt_Tension_Resistance(&bolt, 0, 1.25, 1.1, document, 0);
  Print_OLI_Text(document, "\n");
  EXPECT_TRUE(Has("F╬\\t,Rd╬r = 176.26 kN\n")) << Show_Bytes(Bytes());

  bolt.Countersunk = 1;
  EC3_NAD_Version = 1;
  // The second argument asks for rupture. Its formula has no k_2, so the countersunk head has no
  // effect and the result is 1000 * 244.8 / 1.25 = 195840 N.
  Calc_Bolt_Tension_Resistance(&bolt, 1, 1.25, 1.1, document, 2);
  Print_OLI_Text(document, "\n");
  std::string rupture = std::string("F╬\\t,Rd╬r = (f╬\\ub╬r") + Mult_Dot +
                        "A╬\\s╬r) / └╬\\M2╬r = 195.84 kN (Bruchversagen),  f╬\\ub╬r = 1000.0 "
                        "N/mm²\n";
  EXPECT_TRUE(Has(rupture)) << Show_Bytes(Bytes());
}

TEST_F(BoltResistanceTest, PreloadForces) {
  // The third argument is gamma_M7. With 0.0 the characteristic preload 0.7 * 1000 * 244.8 is
  // returned, with 1.1 the design value.
  EXPECT_NEAR(Calc_Bolt_Preload_Force(1000, 244.8, 0.0, nullptr, 0), 171360.0, 0.001);
  EXPECT_NEAR(Calc_Bolt_Preload_Force(1000, 244.8, 1.1, nullptr, 0), 155781.818, 0.001);
  // The standard preload rests on the yield strength, 0.7 * 900 * 244.8 = 154224 N, so f_yb must
  // be passed here and not f_ub. The preload against loosening is half of it, 77112 N.
  EXPECT_NEAR(Calc_Standard_Preload_Force(900, 244.8, nullptr, 0), 154224.0, 0.001);
  EXPECT_NEAR(Calc_Preload_Against_Loosening(900, 244.8, nullptr, 0), 77112.0, 0.001);

  // 0.7 * 800 * 156.7 = 87752 N. Level 2 also lists the values of f_ub and A_s behind the result.
  Calc_Bolt_Preload_Force(800, 156.7, 0.0, document, 2);
  Print_OLI_Text(document, "\n");
  std::string characteristic = std::string("F╬\\p,C╬r = 0.7") + Mult_Dot + "f╬\\ub╬r" + Mult_Dot +
                               "A╬\\s╬r = 87.8 kN,  f╬\\ub╬r = 800.0 N/mm²,  " +
                               "A╬\\s╬r = 156.7 mm²\n";
  EXPECT_TRUE(Has(characteristic)) << Show_Bytes(Bytes());

  // The document writes every line with a leading blank, then the two blanks of the text.
  Calc_Preload_Against_Loosening(900, 244.8, document, 1);
  Print_OLI_Text(document, "\n");
  std::string loosening = std::string("0.5") + Mult_Dot +
                          "F╬\\p,C╬r* = 77.1 kN\n   F╬\\p,C╬r* = 0.7" + Mult_Dot + "f╬\\yb╬r" +
                          Mult_Dot + "A╬\\s╬r = 154.2 kN\n";
  EXPECT_TRUE(Has(loosening)) << Show_Bytes(Bytes());
}

// The allowance is the play of the oversize or slotted hole; d0 is the rivet's own hole diameter
// and stays 0 for the bolts.
struct Edge_Case {
  const char *name;
  int kind, hole_type;
  double allowance, d0, expected;
};

TEST_F(BoltResistanceTest, MinimumEdgeDistances) {
  const Edge_Case cases[] = {
      {"normal hole", BOLT_KIND_BOLT, BOLT_HOLE_NORMAL, 0, 0, 26.4},
      {"oversize hole, allowance 4", BOLT_KIND_BOLT, BOLT_HOLE_OVERSIZE, 4, 0, 28.8},
      {"short slot", BOLT_KIND_BOLT, BOLT_HOLE_SHORT_SLOT_ACROSS, 6, 0, 33.0},
      {"long slot along", BOLT_KIND_BOLT, BOLT_HOLE_LONG_SLOT_ALONG, 30, 0, 33.0},
      {"rivet with own hole", BOLT_KIND_RIVET, BOLT_HOLE_NORMAL, 0, 17, 20.4},
  };
  for (const Edge_Case &c : cases) {
    Bolt_Record bolt = M20_10_9();
    bolt.Kind = c.kind;
    bolt.Hole_Type = c.hole_type;
    bolt.Hole_Allowance = c.allowance;
    bolt.d0 = c.d0;
    // Round holes need 1.2 d0: 1.2 * 22 = 26.4, or 1.2 * (20 + 4) = 28.8 when oversize. Slots need
    // 1.5 * 22 = 33 whether the allowance is 6 or 30, so their length does not enter. The rivet
    // uses its own hole, 1.2 * 17 = 20.4. Both edge directions share these limits.
    EXPECT_NEAR(Calc_Min_Edge_Distance_e1(&bolt), c.expected, 1e-9) << c.name;
    EXPECT_NEAR(Calc_Min_Edge_Distance_e2(&bolt), c.expected, 1e-9) << c.name;
  }
}

// A zero e or p means that this distance is not checked. The expected result adds 1 for a value
// below the minimum and 2 for one above the maximum, so 3 reports both. Direction 1 takes the
// pitch factor 2.2, direction 0 takes 2.4.
struct Distance_Case {
  const char *name;
  int hole_type;
  double t, e, p;
  int direction, weathering, maxima, expected;
};

TEST_F(BoltResistanceTest, DistanceCheckResults) {
  // M20 in a normal hole: d0 = 22, e_min 26.4, p_min 48.4 (direction 1) / 52.8.
  const Distance_Case cases[] = {
      {"edge 30 admissible", 0, 10, 30, 0, 1, 0, 0, 0},
      {"edge 26.39 too small", 0, 10, 26.39, 0, 1, 0, 0, 1},
      {"edge 26.3995 within tolerance", 0, 10, 26.3995, 0, 1, 0, 0, 0},
      {"pitch 48.4 direction 1", 0, 10, 0, 48.4, 1, 0, 0, 0},
      {"pitch 48.4 direction 2", 0, 10, 0, 48.4, 0, 0, 0, 1},
      {"weathering e_max 125", 0, 10, 125, 0, 1, 1, 1, 0},
      {"weathering e above 125", 0, 10, 125.01, 0, 1, 1, 1, 2},
      {"weathering thick plate 8t", 0, 20, 160, 0, 1, 1, 1, 0},
      {"weathering thick plate above 8t", 0, 20, 160.1, 0, 1, 1, 1, 2},
      {"e_max 4t+40 = 80", 0, 10, 80, 0, 1, 0, 1, 0},
      {"e above 80", 0, 10, 80.1, 0, 1, 0, 1, 2},
      {"no edge maximum for slots", 2, 10, 200, 0, 1, 0, 1, 0},
      {"edge maximum ignored without switch", 0, 10, 200, 0, 1, 0, 0, 0},
      {"p_max 14t = 140", 0, 10, 0, 140, 1, 0, 1, 0},
      {"p above 140", 0, 10, 0, 140.1, 1, 0, 1, 2},
      {"weathering p above 140", 0, 10, 0, 140.1, 1, 1, 1, 2},
      {"weathering p_max 175", 0, 20, 0, 175, 1, 1, 1, 0},
      {"weathering p above 175", 0, 20, 0, 175.1, 1, 1, 1, 2},
      {"p_max 200", 0, 20, 0, 200, 1, 0, 1, 0},
      {"p above 200", 0, 20, 0, 200.1, 1, 0, 1, 2},
      {"both violated", 0, 10, 20, 150, 1, 0, 1, 3},
  };
  // With the maxima switched on, the edge limit is 4t + 40, or the larger of 8t and 125 under
  // weathering: t = 10 gives 125, t = 20 gives 160. The pitch limit is the smaller of 14t and 200,
  // or of 14t and 175 under weathering. The minimum has a small tolerance: 26.3995 still passes
  // against 26.4, while 26.39 does not.
  for (const Distance_Case &c : cases) {
    Bolt_Record bolt = M20_10_9();
    bolt.Hole_Type = c.hole_type;
    EXPECT_EQ(Check_Bolt_Distance(&bolt, c.t, c.e, c.p, c.direction, c.weathering, nullptr, nullptr,
                                  0, 0, c.maxima),
              c.expected)
        << c.name;
  }
}

TEST_F(BoltResistanceTest, DistanceLinesAndMessages) {
  Bolt_Record bolt = M20_10_9();
  // Exceeded maximum without print-all: result 2 and no line.
  EXPECT_EQ(Check_Bolt_Distance(&bolt, 10, 90, 0, 1, 0, nullptr, document, 1, 0, 1), 2);
  EXPECT_EQ(Bytes().find("90.0"), std::string::npos) << Show_Bytes(Bytes());
  // The log has to be empty at this point, so that the message found further down can come only
  // from the violated minimum.
  EXPECT_STREQ(ZekGetMessageLog(), "");

  // Violated minimum: red line and message box.
  EXPECT_EQ(Check_Bolt_Distance(&bolt, 10, 26.39, 0, 1, 0, nullptr, document, 1, 0, 1), 1);
  std::string below = std::string("Randabstand: ╬te╬\\1╬r = 26.4 mm ") +
                      Relation_Sign_Lower_Limit(26.39, 26.4) + " 1.2" + Mult_Dot +
                      "d╬\\0╬r = 26.4 mm  " + Verdict_Red_Mark() + "\n";
  EXPECT_TRUE(Has(below)) << Show_Bytes(Bytes());
  EXPECT_NE(std::string(ZekGetMessageLog()).find("Schraubenabstand e1 < 1.2*d0 = 26.4 mm"),
            std::string::npos)
      << ZekGetMessageLog();

  // Print-all with a name: both parts on one line, the maximum exceeded in violet.
  EXPECT_EQ(Check_Bolt_Distance(&bolt, 10, 0, 150, 0, 0, "Reihe", document, 0, 1, 1), 2);
  std::string pitch =
      std::string("Reihe ╬tp╬\\2╬r = 150.0 mm ") + Relation_Sign_Lower_Limit(150, 52.8) + " 2.4" +
      Mult_Dot + "d╬\\0╬r = 52.8 mm,  ╬tp╬\\2╬r = 150.0 mm " + Relation_Sign_LE(150, 140) +
      " min(14" + Mult_Dot + "t, 200 mm) = 140.0 mm  " + Verdict_Violet_Mark() + "\n";
  EXPECT_TRUE(Has(pitch)) << Show_Bytes(Bytes());

  // An empty name leaves out the index.
  EXPECT_EQ(Check_Bolt_Distance(&bolt, 10, 30, 0, 1, 1, "", document, 0, 1, 1), 0);
  std::string admissible = std::string("e╬\\╬r = 30.0 mm ") + Relation_Sign_Lower_Limit(30, 26.4) +
                           " 1.2" + Mult_Dot + "d╬\\0╬r = 26.4 mm,  ╬te╬\\╬r = 30.0 mm " +
                           Relation_Sign_LE(30, 125) + " max(8" + Mult_Dot +
                           "t, 125 mm) = 125.0 mm\n";
  EXPECT_TRUE(Has(admissible)) << Show_Bytes(Bytes());
}

// t_ks and t_ms are the countersink depths at the head and at the nut; zero means that this end is
// not sunk.
struct Elongation_Case {
  const char *name;
  int kind, countersunk, washers, large_key_width;
  double t_ks, t_ms, expected;
};

TEST_F(BoltResistanceTest, ElongationLength) {
  // M20 table washers: large series t_p 4, normal series t_p 3; t_k 12.5, t_m 18; t_ges 30.75.
  const Elongation_Case cases[] = {
      {"bolt, one washer", BOLT_KIND_BOLT, 0, 1, 1, 0, 0, 30.75 + 4 + 15.25},
      {"bolt, two washers", BOLT_KIND_BOLT, 0, 2, 1, 0, 0, 30.75 + 8 + 15.25},
      {"bolt, normal series", BOLT_KIND_BOLT, 0, 1, 0, 0, 0, 30.75 + 3 + 15.25},
      {"anchor bolt", BOLT_KIND_ANCHOR, 0, 1, 0, 0, 0, 160 + 30.75 + 3 + 6.25},
      {"countersunk head and nut", BOLT_KIND_BOLT, 1, 1, 1, 5, 5, 30.75},
      {"countersunk head only", BOLT_KIND_BOLT, 1, 1, 1, 5, 0, 30.75 + 4 + 9},
      {"countersunk nut only", BOLT_KIND_BOLT, 1, 1, 1, 0, 5, 30.75 + 6.25},
      {"countersunk nut only, two washers", BOLT_KIND_BOLT, 1, 2, 1, 0, 5, 30.75 + 6.25 + 4},
  };
  // A plain bolt adds its washers and half of head and nut, (12.5 + 18) / 2 = 15.25. An anchor
  // bolt adds 160 = 8 * 20, one washer and half of one end, 6.25. A sunk end contributes neither
  // its half height nor a washer. A single washer counts at the nut: it remains when the head is
  // sunk, and is dropped when the nut is sunk unless there is a second one.
  for (const Elongation_Case &c : cases) {
    Bolt_Record bolt = M20_10_9();
    bolt.Kind = c.kind;
    bolt.Countersunk = c.countersunk;
    bolt.Washers = c.washers;
    bolt.Large_Key_Width = c.large_key_width;
    bolt.t_p = 99; // the table value of the size is used, not the record's
    bolt.t_ks = c.t_ks;
    bolt.t_ms = c.t_ms;
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&bolt, 30.75, nullptr, 0), c.expected, 1e-9) << c.name;
  }
  // A non-standard size keeps its own washer.
  Bolt_Record own = M20_10_9();
  // Index 14 has no row in the table, so the washer thickness 5 of the record is taken.
  own.Size_Index = 14;
  own.t_p = 5;
  EXPECT_NEAR(Calc_Bolt_Elongation_Length(&own, 30.75, nullptr, 0), 30.75 + 5 + 15.25, 1e-9);
}

TEST_F(BoltResistanceTest, ElongationLines) {
  Bolt_Record bolt = M20_10_9();
  bolt.Washers = 2;
  // Level 0 prints nothing although a document is passed. The check has to precede the next call,
  // which writes the very symbol that is searched for.
  Calc_Bolt_Elongation_Length(&bolt, 30.75, document, 0);
  EXPECT_EQ(Bytes().find("L╬\\b"), std::string::npos);
  Calc_Bolt_Elongation_Length(&bolt, 30.75, document, 2);
  std::string line = std::string("Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + 2") + Mult_Dot +
                     "t╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = 54.0 mm,  t╬\\ges╬r = 30.8 mm\n";
  EXPECT_TRUE(Has(line)) << Show_Bytes(Bytes());

  // The head is marked as countersunk but both depths are 0, so neither end counts as sunk. The
  // formula is written term by term and still gives 30.75 + 6.25 + 4 + 4 + 9 = 54.0.
  bolt.Countersunk = 1;
  Calc_Bolt_Elongation_Length(&bolt, 30.75, document, 1);
  // The bar marks the place where the calculation left its open line, so the match shows that
  // level 1 adds no line break of its own.
  Print_OLI_Text(document, "|\n");
  EXPECT_TRUE(Has("L╬\\b╬r = t╬\\ges╬r + t╬\\k╬r/2 + t╬\\p╬r + t╬\\p╬r + t╬\\m╬r/2 = 54.0 mm,  "
                  "t╬\\ges╬r = 30.8 mm|\n"))
      << Show_Bytes(Bytes());
}

} // namespace

namespace {

// The values filled into a new default record give the textbook results.
TEST_F(BoltResistanceTest, DefaultRecordFromTables) {
  // DATA is set before the defaults are requested, so that they are filled under the test
  // environment.
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Bolt_Record bolt;
  Set_Bolt_Record_Defaults(&bolt);
  // The same value as for the reference bolt entered by hand, so the defaults must supply A_s =
  // 244.8 and f_ub = 1000.
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, 1.25, 1.1, nullptr, 0), 176256.0, 0.01);
  EXPECT_NEAR(Calc_Min_Edge_Distance_e1(&bolt), 26.4, 1e-9);
  EXPECT_NEAR(Calc_Standard_Preload_Force(bolt.f_yb, bolt.A_s, nullptr, 0), 154224.0, 0.001);
  // Preloaded: washers on both sides, 30 + 2 * 4 + (12.5 + 18) / 2 with the large-series washer.
  EXPECT_NEAR(Calc_Bolt_Elongation_Length(&bolt, 30, nullptr, 0), 53.25, 1e-9);
}

} // namespace
