// The T-stub record, its distances m and e_min and the input checks: the
// unstiffened flange of an HE 340 A with M24 bolts at a gauge of 90 mm, the
// bounds of every distance, and the lines and boxes of each finding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/bolt.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// HE 340 A, S235: b 300, t_f 16.5, r 27, t_w 9.5; gauge w = 90 gives e = 105.
const double B_F = 300.0, T_F = 16.5, R = 27.0, T_W = 9.5, E_HE340A = 105.0;
const double M_HE340A = 0.5 * (B_F - T_W) - 0.8 * R - E_HE340A; // 18.65 mm

class TStubGeometry : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 0;
    Init_T_Stub_Tension(&stub);
    Set_Bolt(&stub.Bolt, 8); // M24, d_p = 44
    stub.n_sr = 2;
    stub.e = E_HE340A;
    stub.m = M_HE340A;
    stub.Stub_Kind = T_STUB_COLUMN_FLANGE;
    stub.Flange_Plate.t = T_F;
    stub.Flange_Plate.l = B_F;
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }
  // A stub whose every distance keeps clear of the washer.
  void Clear_Distances() {
    stub.e = 50.0;
    stub.m = 40.0;
    stub.e_1 = 60.0;
    stub.m_1 = 40.0;
    stub.m_2 = 40.0;
    stub.p = 80.0;
    stub.w_2 = 60.0;
  }

  T_Stub_Tension_Record stub;
  int saved_refresh_ = 0;
};

const char *const M_LINE = "Äquivalenter T-Stummel: Abstand der Schraubenachse zum Steganschnitt "
                           "m = 18.7 mm < d╬\\p╬r/2 = 22.0 mm\n";
const char *const M_BOX = "Äquivalenter T-Stummel - Stützenflansch:\n"
                          "Abstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\n"
                          "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = 22.0 mm";

} // namespace

// The record's defaults: the geometry head, the plates and the bolt
// initialised, the L-stub share and the simplified weld method set.
TEST(TStubRecord, InitAndClear) {
  T_Stub_Tension_Record stub;
  memset(&stub, 0x5A, sizeof stub);
  Init_T_Stub_Tension(&stub);
  EXPECT_EQ(stub.n_sr, 0);
  EXPECT_EQ(stub.n_b, 1);
  EXPECT_EQ(stub.Four_Bolt_Method, T_STUB_FOUR_BOLT_TEXTBOOK);
  EXPECT_EQ(stub.Check_Mode, T_STUB_CHECK_ERROR);
  EXPECT_EQ(stub.Leff_Given, 0);
  EXPECT_DOUBLE_EQ(stub.L_Stub_Share, 0.5);
  EXPECT_EQ(stub.Weld_Simplified, 1);
  EXPECT_EQ(stub.Safety_Factors, nullptr);
  EXPECT_DOUBLE_EQ(stub.Flange_Plate.t, 0.0);
  EXPECT_DOUBLE_EQ(stub.Flange_Plate.material.E, 210000.0);
  EXPECT_DOUBLE_EQ(stub.F_t_Ed[19], 0.0);
  EXPECT_DOUBLE_EQ(stub.U_max, 0.0);
  Init_T_Stub_Tension(nullptr);

  // Clearing the head leaves plates, loads and results alone.
  stub.n_sr = 4;
  stub.n_b = 3;
  stub.Inner_Row = stub.Free_Edge_Row = 1;
  stub.e = stub.a_st = stub.l_eff_2 = 7.0;
  stub.Check_Mode = 2;
  stub.Four_Bolt_Method = 0;
  stub.Flange_Plate.t = 20.0;
  stub.F_T_Rd = 5.0;
  Clear_T_Stub_Tension_Geometry(&stub);
  EXPECT_EQ(stub.n_sr, 0);
  EXPECT_EQ(stub.n_b, 1);
  EXPECT_EQ(stub.Inner_Row + stub.Free_Edge_Row, 0);
  EXPECT_DOUBLE_EQ(stub.e + stub.a_st + stub.l_eff_2, 0.0);
  EXPECT_EQ(stub.Check_Mode, 1);
  EXPECT_EQ(stub.Four_Bolt_Method, 2);
  EXPECT_DOUBLE_EQ(stub.Flange_Plate.t, 20.0);
  EXPECT_DOUBLE_EQ(stub.F_T_Rd, 5.0);
}

// m = 0.5 (b - t_w) - 0.8 r - e = 18.65 mm for the HE 340 A at every level
// and without a document; e_min = e = 105 mm, so n = min(e_min, 1.25 m) =
// 23.31 mm.
TEST_F(TStubGeometry, HE340A_m_And_e_min) {
  for (int level = -1; level <= 2; ++level) {
    for (int documented = 0; documented <= 1; ++documented) {
      FILE *doc = documented ? stream : nullptr;
      const double m =
          Calc_T_Stub_m(T_STUB_COLUMN_FLANGE, B_F, T_W, 0.8 * R, E_HE340A, 0.0, 0.0, doc, level);
      const double e_min =
          Calc_T_Stub_e_min(T_STUB_COLUMN_FLANGE, B_F, 0.0, E_HE340A, 0.0, doc, level);
      EXPECT_NEAR(m, 18.65, 1e-9) << level;
      EXPECT_DOUBLE_EQ(e_min, 105.0) << level;
      EXPECT_NEAR(std::min(e_min, 1.25 * m), 23.31, 0.005);
    }
  }
  EXPECT_TRUE(Has("Abstand der Schraubenachse vom Stummelsteg m = 18.7 mm\n"));
  EXPECT_TRUE(Has(std::string("Abstand der Schraubenachse vom Stummelsteg m = 0.5") + Mult_Dot +
                  "(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = 18.7 mm,  e = 105.0 mm,  w╬\\s╬r = 21.6 mm\n"));
  EXPECT_TRUE(Has("Abstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = 105.0 mm\n"));

  Restart();
  Calc_T_Stub_m(T_STUB_COLUMN_FLANGE, B_F, T_W, 0.8 * R, E_HE340A, 0.0, 0.0, stream, 0);
  Calc_T_Stub_e_min(T_STUB_COLUMN_FLANGE, B_F, 0.0, E_HE340A, 0.0, stream, 0);
  EXPECT_EQ(Text(), "");
}

// A given m counts from 0.001 mm; the extension takes m_1 and e_1; a wider
// connected plate leaves e, a narrower one moves the edge by half the
// difference.
TEST_F(TStubGeometry, GivenAndDerivedDistances) {
  const struct {
    int kind;
    double m_1, m_given, m;
  } m_cases[] = {
      {T_STUB_COLUMN_FLANGE, 0.0, 30.0, 30.0},    {T_STUB_COLUMN_FLANGE, 0.0, 0.001, 0.001},
      {T_STUB_COLUMN_FLANGE, 0.0, 0.0005, 18.65}, // not given: derived
      {T_STUB_END_PLATE, 0.0, 0.0, 18.65},        {T_STUB_EXTENSION, 33.0, 30.0, 33.0},
  };
  for (const auto &c : m_cases)
    EXPECT_NEAR(Calc_T_Stub_m(c.kind, B_F, T_W, 0.8 * R, E_HE340A, c.m_1, c.m_given, nullptr, 2),
                c.m, 1e-9)
        << c.kind << " " << c.m_given;

  const struct {
    int kind;
    double b_stub, b_other, e, e_1, e_min;
  } e_cases[] = {
      {T_STUB_COLUMN_FLANGE, 300.0, 250.0, 60.0, 0.0, 35.0},
      {T_STUB_COLUMN_FLANGE, 300.0, 320.0, 60.0, 0.0, 60.0},
      {T_STUB_COLUMN_FLANGE, 300.0, 0.0005, 60.0, 0.0, 60.0}, // no other plate
      {T_STUB_COLUMN_FLANGE, 300.0, 180.0, 60.0, 0.0, 0.0},   // edge at the bolt
      {T_STUB_EXTENSION, 300.0, 250.0, 60.0, 45.0, 45.0},
  };
  for (const auto &c : e_cases)
    EXPECT_NEAR(Calc_T_Stub_e_min(c.kind, c.b_stub, c.b_other, c.e, c.e_1, nullptr, 2), c.e_min,
                1e-9)
        << c.b_other;
}

// A distance of zero or less is an error line with the red marker at the
// full level only.
TEST_F(TStubGeometry, NonPositiveDistancesAreMarked) {
  EXPECT_DOUBLE_EQ(
      Calc_T_Stub_m(T_STUB_COLUMN_FLANGE, 200.0, 10.0, 20.0, 75.0, 0.0, 0.0, stream, 2), 0.0);
  EXPECT_DOUBLE_EQ(Calc_T_Stub_e_min(T_STUB_COLUMN_FLANGE, 300.0, 180.0, 60.0, 0.0, stream, 2),
                   0.0);
  EXPECT_DOUBLE_EQ(Calc_T_Stub_e_min(T_STUB_EXTENSION, 0.0, 0.0, 60.0, 0.0, stream, 2), 0.0);
  EXPECT_TRUE(Has(std::string("Abstand m ¾ 0  ê  Fehler ") + Verdict_Red_Mark() + "\n"));
  EXPECT_TRUE(Has(std::string("Abstand e╬\\min╬r = 0  ê  Fehler ") + Verdict_Red_Mark() + "\n"));
  EXPECT_TRUE(Has(std::string("Abstand e╬\\min╬r ¾ 0  ê  Fehler ") + Verdict_Red_Mark() + "\n"));

  Restart();
  Calc_T_Stub_m(T_STUB_COLUMN_FLANGE, 200.0, 10.0, 20.0, 75.0, 0.0, 0.0, stream, 1);
  EXPECT_EQ(Text(), "Abstand der Schraubenachse vom Stummelsteg m = 0.0 mm\n");
}

// The HE 340 A row has m = 18.65 mm below d_p/2 = 22 mm: mode 1 refuses it
// with the m line (and a box on request), mode 2 prints the line but
// accepts it without a box, mode 0 tests nothing.
TEST_F(TStubGeometry, HE340A_m_BelowWasher_ByCheckMode) {
  stub.Check_Mode = T_STUB_CHECK_ERROR;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, stream, 1), 1);
  EXPECT_EQ(Text(), M_LINE);
  EXPECT_STREQ(ZekGetMessageLog(), M_BOX);

  Restart();
  ZekClearMessageLog();
  stub.Check_Mode = T_STUB_CHECK_REPORT;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, stream, 1), 0);
  EXPECT_EQ(Text(), M_LINE);
  EXPECT_STREQ(ZekGetMessageLog(), "");

  Restart();
  stub.Check_Mode = T_STUB_CHECK_NONE;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, stream, 1), 0);
  EXPECT_EQ(Text(), "");

  // The same verdicts without a document; no boxes without the switch or in
  // the batch run.
  stub.Check_Mode = T_STUB_CHECK_ERROR;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, nullptr, 0), 1);
  Refresh_Mode = 1;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, nullptr, 1), 1);
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

// A distance d_p/2 - 0.001 from the washer edge passes, 0.002 mm less
// fails; the spacing of rows is held against the full washer diameter.
TEST_F(TStubGeometry, DistanceBounds) {
  const struct {
    double T_Stub_Tension_Record::*field;
    int n_b;
    double value;
    int result;
  } cases[] = {
      {&T_Stub_Tension_Record::e, 1, 21.999, 0},
      {&T_Stub_Tension_Record::e, 1, 21.997, 1},
      {&T_Stub_Tension_Record::m, 1, 21.999, 0},
      {&T_Stub_Tension_Record::m, 1, 21.997, 1},
      {&T_Stub_Tension_Record::p, 2, 43.999, 0},
      {&T_Stub_Tension_Record::p, 2, 43.997, 1},
      {&T_Stub_Tension_Record::e_1, 1, 21.997, 1},
      // An end distance of the column flange is tested only when given.
      {&T_Stub_Tension_Record::e_1, 1, 0.0, 0},
  };
  for (const auto &c : cases) {
    Clear_Distances();
    stub.n_b = c.n_b;
    stub.*c.field = c.value;
    EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, nullptr, 0), c.result)
        << c.value;
  }
}

// Every finding of the computed lengths, one line each, and the box of
// each pair: the end distance, m_2 at a stiffener, the spacing of a group,
// the extension's e_1 and m_1, the inner bolts of a four-bolt row.
TEST_F(TStubGeometry, FindingsOfComputedLengths) {
  const std::string P = "Äquivalenter T-Stummel: ";
  const struct {
    int kind, n_sr, n_b, inner, next, free_edge;
    double e_1, m_1, m_2, p, w_2;
    std::string lines, boxes;
  } cases[] = {
      {T_STUB_COLUMN_FLANGE, 2, 1, 0, 0, 0, 20.0, 40.0, 40.0, 80.0, 60.0,
       P + "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = 20.0 mm < d╬\\p╬r/2 = 22.0 mm\n",
       "Äquivalenter T-Stummel - Stützenflansch:\nAbstand der Schraubenachse zum freien Rand "
       "e1 < dp/2 = 22.0 mm"},
      {T_STUB_COLUMN_FLANGE, 2, 1, 1, 1, 0, 60.0, 40.0, 15.0, 80.0, 60.0,
       P + "Abstand der Schraubenachse zur Steife m╬\\2╬r = 15.0 mm < d╬\\p╬r/2 = 22.0 mm\n",
       "Äquivalenter T-Stummel - Stützenflansch:\nAbstand der Schraubenachse zur Steife "
       "m2 < dp/2 = 22.0 mm"},
      {T_STUB_END_PLATE, 2, 3, 1, 0, 0, 60.0, 40.0, 40.0, 40.0, 60.0,
       P + "Abstand der Schraubenachsen untereinander p = 40.0 mm < d╬\\p╬r = 44.0 mm\n",
       "Äquivalenter T-Stummel - Stirnblech (zw. den Flanschen):\nAbstand der Schraubenachsen "
       "untereinander p < dp = 44.0 mm"},
      // A single end-plate row at the free edge is tested even without e_1.
      {T_STUB_END_PLATE, 2, 1, 0, 0, 1, 0.0, 40.0, 40.0, 80.0, 60.0,
       P + "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = 0.0 mm < d╬\\p╬r/2 = 22.0 mm\n",
       "Äquivalenter T-Stummel - Stirnblech (zw. den Flanschen):\nAbstand der Schraubenachse zum "
       "freien Rand e1 < dp/2 = 22.0 mm"},
      {T_STUB_EXTENSION, 2, 1, 0, 0, 0, 20.0, 10.0, 40.0, 80.0, 60.0,
       P + "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = 20.0 mm < d╬\\p╬r/2 = 22.0 mm\n" +
           P +
           "Abstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = 10.0 mm < d╬\\p╬r/2 = 22.0 "
           "mm\n",
       "Äquivalenter T-Stummel - Stirnblech (Überstand):\nAbstand der Schraubenachse zum freien "
       "Rand oder Flansch überprüfen:\nAbstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = 22.0 "
       "mm"},
      {T_STUB_END_PLATE, 4, 1, 1, 1, 0, 60.0, 40.0, 40.0, 80.0, 20.0,
       P + "Abstand der Schraubenachsen nebeneinander w = 20.0 mm < d╬\\p╬r/2 = 22.0 mm\n",
       "Äquivalenter T-Stummel - Stirnblech (zw. den Flanschen):\nAbstand der Schraubenachsen "
       "nebeneinander w = 20.0 mm < dp/2 = 22.0 mm"},
  };
  for (const auto &c : cases) {
    Restart();
    ZekClearMessageLog();
    Clear_Distances();
    stub.n_sr = c.n_sr;
    stub.n_b = c.n_b;
    stub.Inner_Row = c.inner;
    stub.Next_To_Stiffener = c.next;
    stub.Free_Edge_Row = c.free_edge;
    stub.e_1 = c.e_1;
    stub.m_1 = c.m_1;
    stub.m_2 = c.m_2;
    stub.p = c.p;
    stub.w_2 = c.w_2;
    EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, c.kind, 44.0, stream, 1), 1) << c.lines;
    EXPECT_EQ(Text(), c.lines);
    EXPECT_EQ(ZekGetMessageLog(), c.boxes);
  }
}

// Normalisation by stub kind: n_sr 3 becomes 2, a column flange has two
// bolts per row, the extension is one single row next to the flange, an
// inner end-plate row has no free edge.
TEST_F(TStubGeometry, NormalisesTheRecord) {
  Clear_Distances();
  stub.n_sr = 3;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_END_PLATE, 44.0, nullptr, 0), 0);
  EXPECT_EQ(stub.n_sr, 2);

  stub.n_sr = 4;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, nullptr, 0), 0);
  EXPECT_EQ(stub.n_sr, 2);

  // The row count stays within the 20 rows of the load array.
  stub.n_b = 25;
  Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, nullptr, 0);
  EXPECT_EQ(stub.n_b, T_STUB_MAX_ROWS);
  stub.n_b = 0;
  Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, nullptr, 0);
  EXPECT_EQ(stub.n_b, 1);

  stub.n_sr = 4;
  stub.n_b = 3;
  stub.Single_Row = 0;
  stub.Inner_Row = 1;
  stub.Next_To_Stiffener = 0;
  stub.Extension_Stiffener = 1;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_EXTENSION, 44.0, nullptr, 0), 0);
  EXPECT_EQ(stub.n_b, 1);
  EXPECT_EQ(stub.Single_Row, 1);
  EXPECT_EQ(stub.Inner_Row, 0);
  EXPECT_EQ(stub.Next_To_Stiffener, 1);
  EXPECT_EQ(stub.Extension_Stiffener, 0);

  stub.n_sr = 2;
  stub.Inner_Row = 1;
  stub.Free_Edge_Row = 1;
  stub.Next_To_Stiffener = 1;
  Check_T_Stub_Bolt_Positions(&stub, T_STUB_END_PLATE, 44.0, nullptr, 0);
  EXPECT_EQ(stub.Free_Edge_Row, 0);
  EXPECT_EQ(stub.Next_To_Stiffener, 1);
  stub.Inner_Row = 0;
  stub.Free_Edge_Row = 1;
  Check_T_Stub_Bolt_Positions(&stub, T_STUB_END_PLATE, 44.0, nullptr, 0);
  EXPECT_EQ(stub.Free_Edge_Row, 1);
  EXPECT_EQ(stub.Next_To_Stiffener, 0);
}

// Given lengths of zero fail even without distance checks; four bolts per
// row outside the textbook method need a single inner row at a stiffener.
TEST_F(TStubGeometry, GivenLengthsAndFourBoltLimits) {
  Clear_Distances();
  stub.Leff_Given = 1;
  stub.l_eff_1 = 200.0;
  stub.l_eff_2 = 0.0;
  stub.Check_Mode = T_STUB_CHECK_NONE;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, stream, 1), 1);
  EXPECT_EQ(Text(), "Äquivalenter T-Stummel: wirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  "
                    "▓l╬\\eff,2╬r ¾ 0\n");
  EXPECT_STREQ(ZekGetMessageLog(), "Äquivalenter T-Stummel - Stützenflansch:\nwirksame Längen "
                                   "▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0");

  // With given lengths the distances e and m are named as free edge and web.
  Restart();
  ZekClearMessageLog();
  stub.l_eff_2 = 200.0;
  stub.Check_Mode = T_STUB_CHECK_ERROR;
  stub.e = 20.0;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, 44.0, stream, 0), 1);
  EXPECT_EQ(Text(), "Äquivalenter T-Stummel: Abstand der Schraubenachse zum freien Rand e = "
                    "20.0 mm < d╬\\p╬r/2 = 22.0 mm\n");

  Restart();
  Clear_Distances();
  stub.Leff_Given = 0;
  stub.n_sr = 4;
  stub.n_b = 2;
  stub.Inner_Row = 0;
  stub.Next_To_Stiffener = 0;
  stub.Four_Bolt_Method = T_STUB_FOUR_BOLT_DISSERTATION;
  stub.p = 10.0; // not reached: the four-bolt findings end the check
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_END_PLATE, 44.0, stream, 1), 1);
  const std::string p = "Äquivalenter T-Stummel: 4 Schrauben je Schraubenreihe: ";
  EXPECT_EQ(Text(), p + "Verfahren ist für Schraubengruppen nicht zugelassen!\n" + p +
                        "nur innere Schraubenreihen sind zugelassen!\n" + p +
                        "die Schraubenreihe muss neben einer Steife liegen!\n");
  EXPECT_EQ(std::string(ZekGetMessageLog())
                .find("Äquivalenter T-Stummel - Stirnblech (zw. den "
                      "Flanschen):\n4 Schrauben je Schraubenreihe: "
                      "Verfahren"),
            0u);

  // The textbook method has no such limits.
  Restart();
  stub.Four_Bolt_Method = T_STUB_FOUR_BOLT_TEXTBOOK;
  stub.p = 80.0;
  EXPECT_EQ(Check_T_Stub_Bolt_Positions(&stub, T_STUB_END_PLATE, 44.0, stream, 0), 0);
  EXPECT_EQ(Text(), "");
}

// The input check of the whole T-stub: its normalisations, the flange
// faults and the room of the bolts in an extension; boxes carry their own
// prefix and stay away in the batch run.
TEST_F(TStubGeometry, FlangeCheck) {
  Clear_Distances();
  stub.L_Stub_Share = 0.95;
  stub.Bolt.Countersunk = 1;
  stub.Bolt.Hole_Type = BOLT_HOLE_OVERSIZE;
  stub.Flange_Plate.b = 55.0;
  EXPECT_EQ(Check_T_Stub_Flange_Length(&stub, stream, 1), 0) << Text();
  EXPECT_DOUBLE_EQ(stub.L_Stub_Share, 0.9);
  EXPECT_EQ(stub.Bolt.Countersunk, 0);
  EXPECT_EQ(stub.Bolt.Hole_Type, BOLT_HOLE_NORMAL);
  EXPECT_DOUBLE_EQ(stub.Flange_Plate.b, 0.0);
  EXPECT_DOUBLE_EQ(stub.l_f, B_F);
  EXPECT_EQ(Text(), "");
  stub.L_Stub_Share = 0.2;
  Check_T_Stub_Flange_Length(&stub, nullptr, 0);
  EXPECT_DOUBLE_EQ(stub.L_Stub_Share, 0.5);

  // Methods set the washer-force method: textbook off, report on.
  stub.n_sr = 4;
  stub.Stub_Kind = T_STUB_END_PLATE;
  stub.Inner_Row = stub.Next_To_Stiffener = 1;
  stub.Four_Bolt_Method = T_STUB_FOUR_BOLT_REPORT;
  Check_T_Stub_Flange_Length(&stub, nullptr, 0);
  EXPECT_EQ(stub.Alternative_Method, 1);
  stub.Four_Bolt_Method = T_STUB_FOUR_BOLT_TEXTBOOK;
  Check_T_Stub_Flange_Length(&stub, nullptr, 0);
  EXPECT_EQ(stub.Alternative_Method, 0);

  // Given lengths make the stub a column flange (two bolts).
  stub.n_sr = 2;
  stub.Leff_Given = 1;
  stub.l_eff_1 = stub.l_eff_2 = 100.0;
  stub.Stub_Kind = T_STUB_EXTENSION;
  Check_T_Stub_Flange_Length(&stub, nullptr, 0);
  EXPECT_EQ(stub.Stub_Kind, T_STUB_COLUMN_FLANGE);

  // An extension 144 mm long holds 2 e + d_p up to 0.001 mm more, not
  // 144.002 mm.
  Restart();
  ZekClearMessageLog();
  Init_T_Stub_Tension(&stub);
  Set_Bolt(&stub.Bolt, 8);
  Clear_Distances();
  stub.n_sr = 2;
  stub.Stub_Kind = T_STUB_EXTENSION;
  stub.Flange_Plate.t = 20.0;
  stub.Flange_Plate.l = 144.0;
  stub.e = 50.0;
  EXPECT_EQ(Check_T_Stub_Flange_Length(&stub, stream, 1), 0);
  stub.e = 50.0004;
  EXPECT_EQ(Check_T_Stub_Flange_Length(&stub, stream, 0), 0);
  stub.e = 50.001;
  EXPECT_EQ(Check_T_Stub_Flange_Length(&stub, stream, 1), 1);
  EXPECT_TRUE(Has(std::string("Äquivalenter T-Stummel (Zug): Abstand 2") + Mult_Dot +
                  "e+d╬\\p╬r = 144.0 mm ‗ Flanschlänge l╬\\f╬r = 144.0 mm\n"));
  EXPECT_STREQ(ZekGetMessageLog(),
               "Äquivalenter T-Stummel (Zug)\nAbstand 2*e+dp = 144.0 mm ‗ Flanschlänge lf = "
               "144.0 mm");

  // A missing flange thickness is a fault of the flange and of its plate.
  Restart();
  ZekClearMessageLog();
  stub.e = 50.0;
  stub.Flange_Plate.t = 0.0;
  EXPECT_EQ(Check_T_Stub_Flange_Length(&stub, stream, 1), 1);
  EXPECT_TRUE(Has("Äquivalenter T-Stummel (Zug): Fehler in den Abmessungen des "
                  "T-Stummelflanschs\n"));
  EXPECT_TRUE(Has("Äquivalenter T-Stummel (Zug): Blechdicke t = 0.0 mm"));
  EXPECT_EQ(std::string(ZekGetMessageLog())
                .find("Äquivalenter T-Stummel (Zug)\nFehler in den Abmessungen des "
                      "T-Stummelflanschs"),
            0u);

  // The batch run shows no boxes.
  ZekClearMessageLog();
  Refresh_Mode = 1;
  EXPECT_EQ(Check_T_Stub_Flange_Length(&stub, nullptr, 1), 1);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  Check_T_Stub_Flange_Length(nullptr, nullptr, 1);
}
