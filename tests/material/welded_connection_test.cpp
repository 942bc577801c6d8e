// The welded-connection record and its input check: slot and plug rules,
// the effective throat of a fully penetrated butt weld, the penetration
// depth of deep-penetration fillet welds, the effective length and a record
// without partial factors.
#include "weld_connection_fixture.h"

namespace {

class WeldedConnectionInputTest : public WeldConnectionTest {
protected:
  // A slot or plug weld in plate 1 of thickness t1 (plate 2 10 mm).
  void Hole_Weld(int type, double t1, double d, double l, double a) {
    Make_Weld_Connection(&c, type, a, 0.0, t1, 10.0, WELD_TEST_S235, &safety);
    c.weld.d = d;
    c.weld.l = l;
  }
  int Check(int print_all = 0) { return Check_Welded_Connection_Input(&c, document, 1, print_all); }
};

TEST_F(WeldedConnectionInputTest, InitialisedRecordHasNoFactorsAndAPlainWeld) {
  Welded_Connection_Record r;
  memset(&r, 0x5A, sizeof r);
  Init_Welded_Connection_Record(&r);
  EXPECT_EQ(r.safety, nullptr);
  EXPECT_EQ(r.weld.type, WELD_FILLET);
  EXPECT_DOUBLE_EQ(r.weld.opening_angle, 90.0);
  EXPECT_EQ(r.sides, WELD_BOTH_SIDES);
  EXPECT_EQ(r.load_input, WELD_LOAD_SECTION_FORCES);
  EXPECT_DOUBLE_EQ(r.N_Ed, 0.0);
  EXPECT_DOUBLE_EQ(r.l_eff, 0.0);
  EXPECT_DOUBLE_EQ(r.plate_1.t, 0.0);
  Init_Welded_Connection_Record(nullptr);
}

// A slot must be at least 4 t1 wide.
TEST_F(WeldedConnectionInputTest, SlotWidthOfFourPlateThicknesses) {
  Hole_Weld(WELD_SLOT, 10.0, 40.0, 100.0, 5.0);
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Messages(), "");
  EXPECT_DOUBLE_EQ(c.l_eff, 2.0 * (100.0 - 40.0));

  New_Document();
  Hole_Weld(WELD_SLOT, 10.0, 39.9, 100.0, 5.0);
  EXPECT_EQ(Check(), 1);
  EXPECT_NE(Messages().find("Lochdurchmesser d = 39.9 mm < erf d = 40.0 mm"), std::string::npos);
  std::string text = Text();
  EXPECT_NE(text.find(std::string("Lochdurchmesser d = 39.9 mm < 4╬/.╬rt = 40.0 mm  ") +
                      Verdict_Not_Ok()),
            std::string::npos);
  // The summary follows the effective length.
  EXPECT_NE(text.find(std::string("╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht "
                                  "ermittelt werden ") +
                      Verdict_Red_Mark()),
            std::string::npos);
  EXPECT_DOUBLE_EQ(c.l_eff, 2.0 * (100.0 - 39.9));
}

// A plug hole of at least t1 + 8 mm; a plug as thick as a plate up to 16 mm,
// at least 16 mm up to 32 mm and t1/2 above.
TEST_F(WeldedConnectionInputTest, PlugHoleAndThicknessRules) {
  struct Case {
    double t1, d, a;
    int result;
    const char *message;
  } cases[] = {
      {20.0, 28.0, 16.0, 0, nullptr},
      {20.0, 27.9, 16.0, 1, "Lochdurchmesser d = 27.9 mm < erf d = 28.0 mm"},
      {20.0, 28.0, 15.0, 1, "Dicke der Lochschweißung a = 15.0 mm < erf a = 16.0 mm"},
      {12.0, 20.0, 12.0, 0, nullptr},
      {12.0, 20.0, 11.9, 1, "Dicke der Lochschweißung a = 11.9 mm != erf a = 12.0 mm"},
      {40.0, 48.0, 20.0, 0, nullptr},
      {40.0, 48.0, 19.9, 1, "Dicke der Lochschweißung a = 19.9 mm < erf a = 20.0 mm"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.a);
    ZekClearMessageLog();
    Hole_Weld(WELD_PLUG, k.t1, k.d, k.d, k.a);
    EXPECT_EQ(Check(), k.result);
    if (k.message)
      EXPECT_NE(Messages().find(k.message), std::string::npos) << Messages();
    else
      EXPECT_EQ(Messages(), "");
    EXPECT_DOUBLE_EQ(c.weld.a, k.a);
    EXPECT_DOUBLE_EQ(c.l_eff, k.d);
  }
}

TEST_F(WeldedConnectionInputTest, PlugRulesPrintedWithPrintAll) {
  Hole_Weld(WELD_PLUG, 12.0, 20.0, 20.0, 11.9);
  EXPECT_EQ(Check(1), 1);
  std::string text = Text();
  EXPECT_NE(text.find(std::string("Lochdurchmesser d = 20.0 mm ¾ 8 mm + t = 20.0 mm  ") +
                      Verdict_Ok_Violet()),
            std::string::npos)
      << Show_Bytes(text);
  EXPECT_NE(text.find(std::string("Dicke der Lochschweißung für t ¾ 16 mm:  a = 11.9 mm != t = "
                                  "12.0 mm  ") +
                      Verdict_Not_Ok()),
            std::string::npos);
  EXPECT_NE(text.find("wirksame Nahtlänge l╬\\eff╬r = l = 20.0 mm"), std::string::npos);
}

// Slot and plug welds carry shear only.
TEST_F(WeldedConnectionInputTest, SlotWeldDropsNormalForceAndMoments) {
  Hole_Weld(WELD_SLOT, 10.0, 40.0, 100.0, 5.0);
  c.sides = WELD_BOTH_SIDES;
  c.load_input = WELD_LOAD_STRESSES;
  c.N_Ed = 10000.0;
  c.M_s_Ed = 300.0;
  c.V_p_Ed = 20000.0;
  EXPECT_EQ(Check(), 0);
  EXPECT_TRUE(Text_Has("Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  N╬\\Ed╬r und "
                       "M╬\\Ed╬r werden ignoriert\n"));
  EXPECT_DOUBLE_EQ(c.N_Ed, 0.0);
  EXPECT_DOUBLE_EQ(c.M_s_Ed, 0.0);
  EXPECT_DOUBLE_EQ(c.V_p_Ed, 20000.0);
  EXPECT_EQ(c.sides, WELD_SIDE_LEFT);
  EXPECT_EQ(c.load_input, WELD_LOAD_SECTION_FORCES);
}

// The throat of a fully penetrated butt weld is that of the thinner plate in
// line, of plate 2 on one side and half of it from both sides, only during
// the check.
TEST_F(WeldedConnectionInputTest, FullButtWeldThroatOnlyDuringTheCheck) {
  Make_Weld_Connection(&c, WELD_BUTT, 7.0, 150.0, 12.0, 10.0, WELD_TEST_S235, &safety);
  c.weld.full_penetration = 1;
  c.weld.opening_angle = 0.0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_TRUE(Text_Has("wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 10.0 mm\n"));
  EXPECT_DOUBLE_EQ(c.weld.a, 7.0);
  EXPECT_DOUBLE_EQ(c.l_eff, 150.0);

  // Also when a plate check fails.
  New_Document();
  c.plate_1.t = 0.0;
  EXPECT_EQ(Check(1), 1);
  EXPECT_DOUBLE_EQ(c.weld.a, 7.0);

  New_Document();
  Make_Weld_Connection(&c, WELD_BUTT, 7.0, 150.0, 12.0, 10.0, WELD_TEST_S235, &safety);
  c.weld.full_penetration = 1;
  c.sides = WELD_SIDE_LEFT;
  EXPECT_EQ(Check(1), 0);
  EXPECT_TRUE(Text_Has("wirksame Nahtdicke a = t╬\\2╬r = 10.0 mm\n"));
  New_Document();
  c.sides = WELD_BOTH_SIDES;
  EXPECT_EQ(Check(1), 0);
  EXPECT_TRUE(Text_Has("wirksame Nahtdicke a = t╬\\2╬r/2 = 5.0 mm\n"));
  EXPECT_DOUBLE_EQ(c.weld.a, 7.0);
}

// e1 = a/cos(θ/2) - a sin(θ/2)/sin(180° - θ); from both sides also the
// unwelded gap (t2 - Δ)/2 of plate 2.
TEST_F(WeldedConnectionInputTest, PenetrationDepthLimited) {
  c.weld.a = 5.0;
  c.weld.e = 4.0;
  EXPECT_EQ(Check(), 0);
  EXPECT_DOUBLE_EQ(c.weld.e, 3.5);
  EXPECT_DOUBLE_EQ(c.weld.a, 5.0);

  c.weld.e = 4.0;
  c.sides = WELD_SIDE_LEFT;
  EXPECT_EQ(Check(), 0);
  EXPECT_NEAR(c.weld.e, 5.0 / cos(M_PI / 4) - 5.0 * sin(M_PI / 4), 1e-9);

  // Through a filler plate the depth is kept.
  c.weld.e = 4.0;
  c.filler_plate = 1;
  c.t_p = 5.0;
  EXPECT_EQ(Check(), 0);
  EXPECT_DOUBLE_EQ(c.weld.e, 4.0);
}

// A short fillet weld gets the note, the input check passes.
TEST_F(WeldedConnectionInputTest, ShortFilletWeldIsOnlyANote) {
  c.weld.l_w = 25.0;
  EXPECT_EQ(Check(), 0);
  EXPECT_DOUBLE_EQ(c.l_eff, 25.0);
  EXPECT_TRUE(Text_Has(std::string("statisch nicht wirksam ") + Verdict_Violet_Mark()));
}

// A failing weld or plate check fails the input; the weld record's own
// conditions do not.
TEST_F(WeldedConnectionInputTest, WeldAndPlateChecks) {
  c.weld.a = 2.5; // below the 3 mm recommendation: a condition
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(EC3_Condition_Pending, 1);
  EXPECT_DOUBLE_EQ(c.weld.a, 2.5);

  New_Document();
  c.weld.a = 4.0;
  c.plate_1.t = 0.0;
  EXPECT_EQ(Check(), 1);
  EXPECT_TRUE(Text_Has("Blech 1: "));

  // The caller has checked weld and plates.
  New_Document();
  c.options = WELD_OPTION_NO_RECORD_CHECK;
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Text(), "");
}

// A record without partial factors is an input error, not a crash.
TEST_F(WeldedConnectionInputTest, MissingPartialFactorsAreAnInputError) {
  c.safety = nullptr;
  EXPECT_EQ(Check(), 1);
  EXPECT_TRUE(Text_Has(std::string("Teilsicherheitsbeiwerte fehlen ") + Verdict_Red_Mark()));
  EXPECT_NE(Messages().find("Teilsicherheitsbeiwerte fehlen"), std::string::npos);

  for (int skip = 0; skip <= 1; skip++) {
    SCOPED_TRACE(skip);
    for (int directional = 0; directional <= 1; directional++) {
      New_Document();
      c.skip_input_check = skip;
      c.l_eff = 200.0;
      c.options = directional ? WELD_OPTION_DIRECTIONAL : 0;
      c.N_Ed = 100000.0;
      EXPECT_EQ(Check_Welded_Connection(&c, document, 2, 0, ""), 1);
      EXPECT_EQ(c.status, WELD_STATUS_FAILED);
      EXPECT_DOUBLE_EQ(c.U, -1.0);
      EXPECT_TRUE(Text_Has(Verdict_Capacity_Not_Assured()));
      EXPECT_EQ(Check_Welded_Connection(&c, nullptr, 2, 0, ""), 1);
      EXPECT_DOUBLE_EQ(c.U, -1.0);
    }
  }
  // The resistances called alone refuse as well.
  c.options = 0;
  EXPECT_EQ(Calc_Weld_Resistance_Simplified(&c, document, 2), 1);
  EXPECT_DOUBLE_EQ(c.F_w_Rd, 0.0);
  c.weld.type = WELD_BUTT;
  c.weld.full_penetration = 1;
  EXPECT_EQ(Calc_Weld_Resistance_Simplified(&c, document, 2), 1);
  EXPECT_DOUBLE_EQ(c.F_w_Rd, 0.0);
  EXPECT_EQ(Calc_Connection_Weld_Shear_Strength(&c, document), 1);
}

} // namespace
