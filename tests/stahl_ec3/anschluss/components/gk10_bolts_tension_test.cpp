// Bolts of a row in tension with punching shear of the connected plate:
// resistances by hand (EN 1993-1-8 Table 3.4), the summary lines for one
// and several fasteners, PREPARE and the silent run.
#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// Drives the bolt row through Prepare and then Compute on one shared record, comparing the status,
// the sum in newtons and the text written to the fixture's stream. SetUp gives two M20 10.9 bolts
// on a 15 mm plate, and the tests change single fields from there. The stream keeps its text until
// Restart, and the record keeps its values between loop passes, so the loops have to reset what
// they vary.
const double KN = 1000.0;
// M20 10.9: F_t,Rd = 0.9·1000·244.8/1.25; 15 mm S235 under the normal
// width across flats (s 30, e 32.95, d_m 31.475):
// B_p,Rd = 0.6·π·31.475·15·360/1.25.
const double F_T_RD = 176.256;
// Above F_T_RD, so tension governs the default row. The value is linear in the plate thickness: 5
// mm gives a third.
const double B_P_RD = 256.301;

class Gk10BoltsTensionTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Init_Gk10_Bolts_Tension(&bolts);
    Set_Bolt_Record_Defaults(&bolts.Bolt);
    bolts.Bolt.Size_Index = 6;  // M20
    bolts.Bolt.Class_Index = 6; // 10.9
    // B_P_RD rests on d_m of the normal width across flats, so this switch has to stay 0 for the
    // hand values to hold.
    bolts.Bolt.Large_Key_Width = 0;
    bolts.Plate.t = 15;
    bolts.Plate.b = 200;
    bolts.gamma_M2 = 1.25;
    bolts.gamma_M7 = 1.1;
    bolts.n = 2;
  }
  // Returns the status of Compute only; a failing Prepare is recorded by EXPECT and Compute still
  // runs. A null document makes both calls silent.
  int Run(FILE *document, int detail) {
    EXPECT_EQ(Prepare_Gk10_Bolts_Tension(&bolts, document, 0, nullptr), 0);
    return Compute_Gk10_Bolts_Tension(&bolts, document, detail);
  }
  // Searches everything written since the last Restart, so an earlier pass could satisfy a later
  // one without it.
  bool Printed(const std::string &line) { return Text().find(line) != std::string::npos; }

  Gk10_Bolts_Tension_Record bolts;
};

TEST_F(Gk10BoltsTensionTest, InitDefaults) {
  // A value other than 0 beforehand, so that the 0 expected below proves Init clears the result.
  bolts.F_t_Rd_Sum = 5;
  Init_Gk10_Bolts_Tension(&bolts);
  EXPECT_EQ(bolts.genormt, 1);
  EXPECT_EQ(bolts.n, 1);
  EXPECT_EQ(bolts.Tension, 1);
  EXPECT_EQ(bolts.Punching, 1);
  EXPECT_EQ(bolts.Category, 4);
  EXPECT_EQ(bolts.k2_One, 0);
  EXPECT_EQ(bolts.F_t_Rd_Sum, 0.0);
  Init_Gk10_Bolts_Tension(nullptr);
  EXPECT_EQ(Prepare_Gk10_Bolts_Tension(nullptr, stream, 0, nullptr), 0);
}

// 2·min(176.26, 256.30) = 352.51 kN at every level and silently.
TEST_F(Gk10BoltsTensionTest, TwoBoltsAtEveryLevel) {
  // -1 stands for the silent run: a null document with detail 2, the level that would write most.
  for (int detail : {-1, 0, 1, 2}) {
    SCOPED_TRACE(detail);
    Restart();
    EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
    EXPECT_NEAR(bolts.F_t_Rd_Sum / KN, 2 * F_T_RD, 0.01);
    EXPECT_NEAR(bolts.F_t_Rd_Sum / KN, 352.51, 0.01);
    if (detail < 0) {
      EXPECT_TRUE(Bytes().empty());
      continue;
    }
    if (detail == 0)
      EXPECT_TRUE(Printed("Zug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = 352.51 kN  (2 Schrauben)\n"))
          << Show_Bytes(Text());
    else
      EXPECT_TRUE(Printed(std::string("Zug-/Durchstanztragfähigkeit für 2 Schrauben:  "
                                      "▓F╬\\tp,Rd╬r = 2") +
                          Mult_Dot + "min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = 352.51 kN\n"))
          << Show_Bytes(Text());
    // The category heading needs level 2, while the punching resistance of one bolt is already
    // shown at level 0.
    EXPECT_EQ(Printed("Kategorie der Zugverbindung D:\n"), detail > 1);
    EXPECT_EQ(Printed("256.30 kN"), detail >= 0);
    EXPECT_FALSE(Printed("Widerstand"));
  }
}

TEST_F(Gk10BoltsTensionTest, FullDerivationGolden) {
  EXPECT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk10_bolts_tension_detail2.txt");
}

TEST_F(Gk10BoltsTensionTest, ChecksAndCountsChooseTheValue) {
  const std::string dot = Mult_Dot;
  struct Case {
    int tension, punching, n, k2_one;
    double t_plate, sum;
    std::string line;
  };
  const Case cases[] = {
      {1, 0, 2, 0, 15, 2 * F_T_RD,
       "Zugtragfähigkeit für 2 Schrauben:  ▓F╬\\t,Rd╬r = 2" + dot + "F╬\\t,Rd╬r = 352.51 kN\n"},
      {0, 1, 3, 0, 15, 3 * B_P_RD,
       "Durchstanztragfähigkeit für 3 Schrauben:  ▓B╬\\p,Rd╬r = 3" + dot +
           "B╬\\p,Rd╬r = 768.90 kN\n"},
      {1, 1, 1, 0, 15, F_T_RD,
       "Zug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = 176.26 kN\n"},
      // k2 = 1: F_t,Rd = 1000·244.8/1.25 = 195.84 kN.
      {1, 1, 2, 1, 15, 2 * 195.84, "= 391.68 kN\n"},
      // Punching of a 5 mm plate governs: 256.301/3 = 85.434 kN.
      {1, 1, 2, 0, 5, 2 * B_P_RD / 3, "= 170.87 kN\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    // All five varied fields are set in every pass, otherwise the k2 or the plate of one case
    // would leak into the next.
    bolts.Tension = c.tension;
    bolts.Punching = c.punching;
    bolts.n = c.n;
    bolts.k2_One = c.k2_one;
    bolts.Plate.t = c.t_plate;
    Restart();
    EXPECT_EQ(Run(stream, 1), 0);
    EXPECT_NEAR(bolts.F_t_Rd_Sum / KN, c.sum, 0.01);
    EXPECT_TRUE(Printed(c.line)) << Show_Bytes(Text());
  }
}

TEST_F(Gk10BoltsTensionTest, LevelZeroNamesTheSingleCheck) {
  // With one check the symbol loses the combined index tp; punching alone gives 2·256.301 = 512.60
  // kN.
  struct Case {
    int tension, punching;
    const char *line;
  };
  const Case cases[] = {
      {1, 0, "Zugtragfähigkeit F╬\\t,Rd╬r = 352.51 kN  (2 Schrauben)\n"},
      {0, 1, "Durchstanztragfähigkeit B╬\\p,Rd╬r = 512.60 kN  (2 Schrauben)\n"},
  };
  for (const Case &c : cases) {
    bolts.Tension = c.tension;
    bolts.Punching = c.punching;
    Restart();
    EXPECT_EQ(Run(stream, 0), 0);
    EXPECT_TRUE(Printed(c.line)) << Show_Bytes(Text());
  }
}

TEST_F(Gk10BoltsTensionTest, NoCheckGivesNoResistance) {
  bolts.Tension = bolts.Punching = 0;
  // The cast gives both list items one type; a bare nullptr beside stream could not be deduced.
  for (FILE *document : {static_cast<FILE *>(nullptr), stream}) {
    EXPECT_EQ(Run(document, 1), 1);
    EXPECT_EQ(bolts.F_t_Rd_Sum, 0.0);
  }
  // Compared as a whole: the verdict is the only text, so Prepare has added nothing and the null
  // pass has left no trace.
  EXPECT_EQ(Text(), std::string("╬HWiderstand = 0 ") + Verdict_Violet_Mark() + "\n");
}

TEST_F(Gk10BoltsTensionTest, PrepareNormalisesAndChecks) {
  // Prepare corrects the record in place: no bolts become one, the 2 mm clearance is dropped for
  // this M20, and A_s is filled in.
  bolts.n = 0;
  bolts.Bolt.Clearance_2mm = 1;
  EXPECT_EQ(Prepare_Gk10_Bolts_Tension(&bolts, nullptr, 0, nullptr), 0);
  EXPECT_EQ(bolts.n, 1);
  EXPECT_EQ(bolts.Bolt.Clearance_2mm, 0);
  EXPECT_NEAR(bolts.Bolt.A_s, 244.8, 1e-9);

  // A plate without thickness is reported under the plate's name.
  bolts.Plate.t = 0;
  Restart();
  EXPECT_EQ(Prepare_Gk10_Bolts_Tension(&bolts, stream, 0, nullptr), 1);
  EXPECT_TRUE(Printed("Anschlussblech: Blechdicke t = 0.0 mm")) << Show_Bytes(Text());
  // The same fault without a document: the status alone has to report it.
  EXPECT_EQ(Prepare_Gk10_Bolts_Tension(&bolts, nullptr, 0, nullptr), 1);

  // Stainless class 80 is admitted up to M20 only.
  bolts.Plate.t = 15;
  bolts.Bolt.Class_Index = 9;
  bolts.Bolt.Size_Index = 8;
  Restart();
  EXPECT_EQ(Prepare_Gk10_Bolts_Tension(&bolts, stream, 0, nullptr), 1);
  EXPECT_TRUE(Printed("Edelstahl FK 80: Schraubengröße M24 nicht zugelassen"))
      << Show_Bytes(Text());

  // The message switch shows the box, except in refresh mode.
  int boxes = 1;
  // The bolt is still the refused M24, so both passes return 1 and only the log differs.
  // Refresh_Mode is global and is put back before the log is compared.
  for (int refresh : {0, 1}) {
    ZekClearMessageLog();
    const int saved_refresh = Refresh_Mode;
    Refresh_Mode = refresh;
    EXPECT_EQ(Prepare_Gk10_Bolts_Tension(&bolts, nullptr, 0, &boxes), 1);
    Refresh_Mode = saved_refresh;
    EXPECT_EQ(std::string(ZekGetMessageLog()),
              refresh ? "" : "Edelstahl FK 80: Schraubengröße M24 nicht zugelassen");
  }
}

} // namespace
