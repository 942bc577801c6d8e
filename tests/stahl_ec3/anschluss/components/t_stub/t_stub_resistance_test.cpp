// The tension resistance of the equivalent T-stub: the unstiffened flange of
// an HE 340 A with M24 10.9 bolts at a gauge of 90 mm (hand-computed modes,
// prying and the bolt elongation), the L-stub, the utilisation, rows with
// four bolts and the formulas that leave their range for small m.
#include <gtest/gtest.h>

#include <cstring>

#include <cmath>
#include <string>

#include "material/bolt.h"
#include "material/safety.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// HE 340 A, S235: b 300, t_f 16.5, r 27, t_w 9.5; gauge 90 gives e = 105,
// m = 0.5 (b - t_w) - 0.8 r - e = 18.65 mm.
const double T_F = 16.5, E_HE340A = 105.0;
const double M_HE340A = 0.5 * (300.0 - 9.5) - 0.8 * 27.0 - E_HE340A;
const double PI = 3.14159265358979323846;
const double L_CP = 2.0 * PI * M_HE340A;                       // 117.18 mm
const double L_NC_INNER = 4.0 * M_HE340A + 1.25 * 105.0;       // 205.85 mm
const double L_NC_END = 2.0 * M_HE340A + 0.625 * 105.0 + 50.0; // 152.93 mm
const double KN = 1000.0, TOL = 10.0;                          // N: 0.01 kN

class TStubResistance : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1; // no boxes from the T-stub's own input check
    Weld_Governs = 0;
    Init_Safety_Factor_Record(&factors);
    factors.gamma_M0 = 1.0;
    factors.gamma_M1 = 1.1;
    factors.gamma_M2 = 1.25;
    factors.gamma_M7 = 1.1;
    Init_T_Stub_Tension(&stub);
    Set_Bolt(&stub.Bolt, 8); // M24 10.9, large key width: preloaded, A_s 352.5, d_p 44
    stub.n_sr = 2;
    stub.Stub_Kind = T_STUB_COLUMN_FLANGE;
    stub.Single_Row = 1;
    stub.Inner_Row = 1;
    stub.e = E_HE340A;
    stub.m = M_HE340A;
    stub.Flange_Plate.t = T_F;
    stub.Flange_Plate.l = 300.0;
    stub.l_eff_1 = L_CP;
    stub.l_eff_2 = L_NC_INNER;
    stub.e_min = E_HE340A;
    stub.m_used = M_HE340A;
    stub.Check_Mode = T_STUB_CHECK_REPORT; // m lies below d_p/2 = 22 mm
    stub.Safety_Factors = &factors;
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    Weld_Governs = 0;
    JointTest::TearDown();
  }
  void Not_Preloaded() {
    stub.Bolt.Large_Key_Width = 0;
    ASSERT_EQ(Calc_Bolt_Record_Values(&stub.Bolt, nullptr, 0), 0);
    ASSERT_EQ(stub.Bolt.Preloaded, 0);
  }
  int Compute(int level) {
    Restart();
    return Compute_T_Stub_Tension(&stub, stream, level, 0);
  }

  Safety_Factor_Record factors;
  T_Stub_Tension_Record stub;
  int saved_refresh_ = 0;
};

} // namespace

// Preloaded bolts: prying is assumed and the standard method gives modes
// 1/2/3 = 401.99/438.93/507.6 kN for the inner row, 401.99/398.58/507.6 kN
// for the end row (l_eff,nc = 2m + 0.625e + e_1 with e_1 = 50).
TEST_F(TStubResistance, PreloadedInnerAndEndRow) {
  ASSERT_EQ(stub.Bolt.Preloaded, 1);
  struct Case {
    double l_eff_2;
    const char *mode_2;
    double F_T_Rd;
  } cases[] = {{L_NC_INNER, "= 438.93 kN", 401.99 * KN}, {L_NC_END, "= 398.58 kN", 398.58 * KN}};
  for (const Case &c : cases) {
    stub.l_eff_2 = c.l_eff_2;
    EXPECT_EQ(Compute(1), 0);
    EXPECT_NEAR(stub.F_T_Rd, c.F_T_Rd, TOL);
    EXPECT_NEAR(stub.l_eff_Governing, L_CP, 1e-9);
    EXPECT_EQ(stub.T_Stub_Status, 0);
    EXPECT_DOUBLE_EQ(stub.U_max, 0.0);
    const std::string text = Text();
    EXPECT_NE(text.find("F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 401.99 kN\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string("F╬\\T,2,Rd╬r = (2╬/.╬rM╬\\pl,2,Rd╬r + n╬/.╬r▓F╬\\t,Rd╬r) / "
                                    "(m+n) ") +
                        c.mode_2),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("F╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = 507.60 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("für Modus 3:  ▓F╬\\t,Rd╬r = 2╬/.╬rn╬\\b╬r╬/.╬rF╬\\t,Rd╬r = 507.60 kN\n"),
              std::string::npos)
        << text;
  }
  // The full derivation names the assumption and the method.
  stub.l_eff_2 = L_NC_INNER;
  EXPECT_EQ(Compute(2), 0);
  EXPECT_NE(Text().find("Abstützkräfte treten bei vorgespannten Schrauben immer auf !\n"),
            std::string::npos);
  EXPECT_NE(Text().find("Berechnung mit dem Standard-Verfahren\n"), std::string::npos);
  EXPECT_NE(Text().find("n = min(e╬\\min╬r,1.25╬/.╬rm) = 23.3 mm"), std::string::npos);
}

// Bolts without preload, clamped 2 t_f with one washer: L_b = 33 + 4 +
// (15 + 22.3)/2 = 55.65 mm exceeds L_b* = 8.8 m³ A_s / (l_eff,1 t_f³) =
// 38.23 mm, so no prying forces occur and F_T,Rd = 2 M_pl,1,Rd / m =
// 200.995 kN.
TEST_F(TStubResistance, NoPryingWhenBoltElongationExceedsLimit) {
  Not_Preloaded();
  EXPECT_EQ(Compute(1), 0);
  EXPECT_NEAR(stub.F_T_Rd, 200.995 * KN, TOL);
  EXPECT_DOUBLE_EQ(stub.psi_F, 0.0);
  EXPECT_NEAR(stub.l_eff_Governing, L_CP, 1e-9);
  EXPECT_NE(Text().find("L╬\\b╬r = 55.6 mm > 38.2 mm = L╬\\b╬r╬/*╬r  ê  keine Abstützkräfte !\n"),
            std::string::npos)
      << Text();
  EXPECT_NE(Text().find("Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = "
                        "min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r) = 201.00 kN\n"),
            std::string::npos)
      << Text();
  EXPECT_EQ(Text().find("Modus 1: Vollständiges"), std::string::npos);

  // l_eff,1 that puts L_b* just above or below L_b = 55.65 mm switches the branch.
  const double boundary = 8.8 * M_HE340A * M_HE340A * M_HE340A * 352.5 / (55.65 * T_F * T_F * T_F);
  stub.l_eff_1 = boundary * 55.65 / 55.66; // L_b* = 55.66
  EXPECT_EQ(Compute(1), 0);
  EXPECT_NE(Text().find("Abstützkräfte können auftreten !"), std::string::npos) << Text();
  EXPECT_NE(Text().find("Modus 1: Vollständiges"), std::string::npos);
  stub.l_eff_1 = boundary * 55.65 / 55.64; // L_b* = 55.64
  EXPECT_EQ(Compute(1), 0);
  EXPECT_NE(Text().find("keine Abstützkräfte !"), std::string::npos) << Text();
}

// Check mode 1 refuses the row with the m line; with the stop switch the
// call returns at once with the result fields cleared.
TEST_F(TStubResistance, CheckModeOneRefusesSmallM) {
  stub.Check_Mode = T_STUB_CHECK_ERROR;
  EXPECT_EQ(Compute(1), 1);
  EXPECT_EQ(stub.T_Stub_Status & T_STUB_STATUS_FAILED, 1);
  EXPECT_DOUBLE_EQ(stub.U_max, -1.0);
  EXPECT_DOUBLE_EQ(stub.F_T_Rd, 0.0);
  EXPECT_NE(Text().find("Abstand der Schraubenachse zum Steganschnitt m = 18.7 mm < d╬\\p╬r/2 = "
                        "22.0 mm\n"),
            std::string::npos)
      << Text();
  EXPECT_EQ(Text().find("Grenzzugkraft"), std::string::npos);

  stub.Check_Mode = T_STUB_CHECK_ERROR;
  Restart();
  EXPECT_EQ(Compute_T_Stub_Tension(&stub, stream, 1, 1), 1);
  EXPECT_EQ(stub.T_Stub_Status, 0);
  EXPECT_DOUBLE_EQ(stub.U_max, 0.0);
  EXPECT_DOUBLE_EQ(stub.F_T_Rd, 0.0);
}

// Without a document and at every detail level the results and the status
// are the same.
TEST_F(TStubResistance, SameResultsAtEveryLevel) {
  for (int preloaded : {1, 0}) {
    if (!preloaded) Not_Preloaded();
    for (int check_mode : {T_STUB_CHECK_REPORT, T_STUB_CHECK_ERROR}) {
      stub.Check_Mode = check_mode;
      Restart();
      const int silent = Compute_T_Stub_Tension(&stub, nullptr, 2, 0);
      const T_Stub_Tension_Record expected = stub;
      for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        stub.Check_Mode = check_mode;
        EXPECT_EQ(Compute(level), silent);
        EXPECT_EQ(stub.T_Stub_Status, expected.T_Stub_Status);
        EXPECT_DOUBLE_EQ(stub.F_T_Rd, expected.F_T_Rd);
        EXPECT_DOUBLE_EQ(stub.l_eff_Governing, expected.l_eff_Governing);
        EXPECT_DOUBLE_EQ(stub.U_max, expected.U_max);
        EXPECT_FALSE(Text().empty());
      }
    }
  }
}

// Level 0 writes the result line only; the indent comes back.
TEST_F(TStubResistance, LevelZeroWritesOneLine) {
  const double indent = Get_OLI_Indent();
  stub.Check_Mode = T_STUB_CHECK_NONE;
  EXPECT_EQ(Compute(0), 0);
  EXPECT_EQ(Text(), "Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = 401.99 kN\n");
  EXPECT_EQ(Compute(2), 0);
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);
}

// t_f 20, f_y 235, l_eff,1 = l_eff,2 = 200: M_pl,Rd = 4.7 kNm on one line;
// different lengths give one line per mode.
TEST_F(TStubResistance, PlasticMomentLines) {
  stub.Flange_Plate.t = 20.0;
  stub.l_eff_1 = stub.l_eff_2 = 200.0;
  Compute(2);
  EXPECT_NE(
      Text().find("für Modus 1+2:  M╬\\pl,Rd╬r = (0.25╬/.╬r▓l╬\\eff╬r╬/.╬rt╬\\f╬r╬/2╬r╬/.╬r"
                  "f╬\\y╬r) / └╬\\M0╬r = 4.70 kNm,  t╬\\f╬r = 20.0 mm,  f╬\\y╬r = 235.0 N/mm²,"
                  "  └╬\\M0╬r = 1.00\n"),
      std::string::npos)
      << Text();
  EXPECT_EQ(Text().find("für Modus 2:  M"), std::string::npos);
  stub.l_eff_2 = 300.0;
  Compute(1);
  EXPECT_NE(Text().find("für Modus 1:  M╬\\pl,1,Rd╬r = (0.25╬/.╬r▓l╬\\eff,1╬r╬/.╬rt╬\\f╬r╬/2╬r"
                        "╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 4.70 kNm\n"),
            std::string::npos)
      << Text();
  EXPECT_NE(Text().find("für Modus 2:  M╬\\pl,2,Rd╬r = (0.25╬/.╬r▓l╬\\eff,2╬r╬/.╬rt╬\\f╬r╬/2╬r"
                        "╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 7.05 kNm\n"),
            std::string::npos)
      << Text();
}

// The L-stub keeps the share of the resistance: 0.7 prints the reduction to
// 70 %, 0.5 halves; a share above 0.9 is held at 0.9.
TEST_F(TStubResistance, LStubShare) {
  stub.L_Stub = 1;
  stub.Leff_Given = 1;
  struct Case {
    double share;
    double F_T_Rd;
    const char *line;
  } cases[] = {
      {0.7, 0.7 * 401.99 * KN, "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden auf 70% reduziert\n"},
      {0.5, 0.5 * 401.99 * KN, "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"},
      {0.95, 0.9 * 401.99 * KN, "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden auf 90% reduziert\n"},
  };
  for (const Case &c : cases) {
    stub.L_Stub_Share = c.share;
    EXPECT_EQ(Compute(1), 0);
    EXPECT_NEAR(stub.F_T_Rd, c.F_T_Rd, TOL);
    EXPECT_NE(Text().find(c.line), std::string::npos) << Text();
  }
  // Without given lengths the column flange is no L-stub.
  stub.Leff_Given = 0;
  stub.L_Stub_Share = 0.5;
  EXPECT_EQ(Compute(1), 0);
  EXPECT_NEAR(stub.F_T_Rd, 401.99 * KN, TOL);
}

// U up to 1.001 counts as 1 and passes, U = 1.001 fails; the verdict block
// follows the utilisation.
TEST_F(TStubResistance, UtilisationBound) {
  stub.Loads_Given = 1;
  stub.Print_Verdict = 1;
  Compute(-1);
  const double F_T_Rd = stub.F_T_Rd;
  struct Case {
    double U;
    int status;
    const char *printed;
    const char *verdict;
  } cases[] = {{0.5, 0, "Ausnutzung U = 0.500  <  1", "Nachweis erbracht"},
               {1.0005, 0, "Ausnutzung U = 1.000  ¾  1", "Nachweis erbracht"},
               {1.001, 1, "Ausnutzung U = 1.001  >  1", "Tragfähigkeit nicht gewährleistet"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.U);
    stub.F_t_Ed[0] = c.U * F_T_Rd / 2.0;
    EXPECT_EQ(Compute(1), c.status);
    EXPECT_EQ(stub.T_Stub_Status, c.status);
    EXPECT_NEAR(stub.U_max, c.U < 1.001 ? fmin(c.U, 1.0) : c.U, 1e-9);
    EXPECT_NE(Text().find(c.printed), std::string::npos) << Text();
    EXPECT_NE(Text().find(c.verdict), std::string::npos) << Text();
  }
  // Level 0 prints the failure verdict only when the check fails.
  stub.F_t_Ed[0] = 0.5 * F_T_Rd / 2.0;
  Compute(0);
  EXPECT_EQ(Text().find("Nachweis erbracht"), std::string::npos);
  EXPECT_EQ(Text().find("nicht gewährleistet"), std::string::npos);
}

// Four bolts by the textbook method between the flanges (t_f 40, l_eff 200,
// m 30, e_min 50, w 60): n_1 = 60, n_2 = 50, mode 2 governs with 812.43 kN,
// mode 3 is 0.9 ΣF_t,Rd = 913.68 kN. In the extension (t_f 20, l_eff
// 500/800) mode 3 governs and F_T,4,Rd = 2 M_pl,1,Rd / m = 783.33 kN limits.
TEST_F(TStubResistance, FourBoltsTextbookMethod) {
  stub.n_sr = 4;
  stub.Four_Bolt_Method = T_STUB_FOUR_BOLT_TEXTBOOK;
  stub.Check_Mode = T_STUB_CHECK_NONE;
  stub.Stub_Kind = T_STUB_END_PLATE;
  stub.Next_To_Stiffener = 1;
  stub.Flange_Plate.t = 40.0;
  stub.l_eff_1 = stub.l_eff_2 = 200.0;
  stub.m_used = 30.0;
  stub.e_min = 50.0;
  stub.e = 50.0;
  stub.w_2 = 60.0;
  stub.Alternative_Method = 1; // the method works with the standard formulas
  EXPECT_EQ(Compute(1), 0);
  EXPECT_EQ(stub.Alternative_Method, 0);
  EXPECT_NEAR(stub.F_T_Rd, 812.43 * KN, TOL);
  EXPECT_NE(Text().find("F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 2506.67 kN"), std::string::npos)
      << Text();
  EXPECT_NE(Text().find("F╬\\T,3,Rd╬r = 0.9╬/.╬r▓F╬\\t,Rd╬r = 913.68 kN,  F╬\\T,4,Rd╬r = "),
            std::string::npos)
      << Text();

  stub.Stub_Kind = T_STUB_EXTENSION;
  stub.Flange_Plate.t = 20.0;
  stub.Flange_Plate.l = 300.0;
  stub.l_eff_1 = 500.0;
  stub.l_eff_2 = 800.0;
  EXPECT_EQ(Compute(1), 0);
  EXPECT_NEAR(stub.F_T_Rd, 783.33 * KN, TOL);
  EXPECT_NE(Text().find("F╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = 1015.20 kN,  F╬\\T,4,Rd╬r = "
                        "2╬/.╬rM╬\\pl,1,Rd╬r / m = 783.33 kN\n"),
            std::string::npos)
      << Text();
  EXPECT_NE(Text().find("Zusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  "
                        "F╬\\T,3,Rd╬r = 783.33 kN\n"),
            std::string::npos)
      << Text();
}

// The alternative mode-1 formulas divide by 2mn - e_w (m + n) and by
// m - (m + n) e'/(2n); with m small against the washer they reach 0 or
// less, and method 1 has no flange part without m_2: the resistance is
// then not determinable instead of a division by zero or a negative value.
TEST_F(TStubResistance, FormulasOutOfRangeAreUndetermined) {
  struct Case {
    const char *name;
    int n_sr, kind, method;
    double m, m_2;
    int alternative;
  } cases[] = {
      // e_w = d_p/4 = 11: m 8 gives 2·8·10 - 11·18 < 0, m 9.9 gives 0.
      {"two bolts m 8", 2, T_STUB_COLUMN_FLANGE, T_STUB_FOUR_BOLT_TEXTBOOK, 8.0, 0.0, 1},
      {"two bolts m 9.9", 2, T_STUB_COLUMN_FLANGE, T_STUB_FOUR_BOLT_TEXTBOOK, 9.9, 0.0, 1},
      // e' = d_0/4 + (d_s + d_e)/8 > 11.1 mm: m 10, n 12.5 gives 10 - 0.9 e' < 0.
      {"method 1 extension", 4, T_STUB_EXTENSION, T_STUB_FOUR_BOLT_DISSERTATION, 10.0, 0.0, 1},
      {"method 1 web part", 4, T_STUB_END_PLATE, T_STUB_FOUR_BOLT_DISSERTATION, 10.0, 40.0, 1},
      {"method 1 without m_2", 4, T_STUB_END_PLATE, T_STUB_FOUR_BOLT_DISSERTATION, 30.0, 0.0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    stub.n_sr = c.n_sr;
    stub.Stub_Kind = c.kind;
    stub.Four_Bolt_Method = c.method;
    stub.Alternative_Method = c.alternative;
    stub.Check_Mode = T_STUB_CHECK_NONE;
    stub.Inner_Row = c.kind == T_STUB_END_PLATE;
    stub.Next_To_Stiffener = 1;
    stub.Four_Bolt_IH2 = 1;
    stub.No_Weld_Check = 1;
    stub.e = 50.0;
    stub.w_2 = 60.0;
    stub.m_2 = c.m_2;
    stub.m_used = c.m;
    stub.e_min = 50.0;
    stub.l_eff_1 = stub.l_eff_2 = 200.0;
    stub.Stiffener_Plate.t = 15.0;
    stub.Stiffener_Plate.l = 300.0;
    stub.a_st = 5.0;
    stub.Flange_Plate.l = 300.0;
    for (FILE *doc : {stream, static_cast<FILE *>(nullptr)}) {
      Restart();
      EXPECT_EQ(Compute_T_Stub_Tension(&stub, doc ? stream : nullptr, 2, 0), 1);
      EXPECT_EQ(stub.T_Stub_Status & T_STUB_STATUS_FAILED, 1);
      EXPECT_DOUBLE_EQ(stub.U_max, -1.0);
      EXPECT_DOUBLE_EQ(stub.F_T_Rd, 0.0);
      EXPECT_TRUE(std::isfinite(stub.psi_F));
    }
  }
}

// A missing partial factor or length leaves the resistance undetermined.
TEST_F(TStubResistance, MissingValuesAreUndetermined) {
  factors.gamma_M0 = 0.0;
  EXPECT_EQ(Compute(1), 1);
  EXPECT_DOUBLE_EQ(stub.U_max, -1.0);
  factors.gamma_M0 = 1.0;
  stub.l_eff_2 = 0.0;
  EXPECT_EQ(Compute(1), 1);
  EXPECT_DOUBLE_EQ(stub.F_T_Rd, 0.0);
  stub.l_eff_2 = L_NC_INNER;
  stub.Safety_Factors = nullptr;
  EXPECT_EQ(Compute(1), 1);
  EXPECT_DOUBLE_EQ(stub.U_max, -1.0);
}

// A stiffener weld without strength (the stiffener has no material) leaves
// no resistance: not determinable, not 0 kN reported as a pass.
TEST_F(TStubResistance, StiffenerWeldWithoutStrengthIsUndetermined) {
  stub.Stiffener_Plate.t = 15.0;
  stub.Stiffener_Plate.l = 300.0;
  memset(&stub.Stiffener_Plate.material, 0, sizeof stub.Stiffener_Plate.material);
  stub.a_st = 8.0;
  EXPECT_EQ(Compute(1), 1);
  EXPECT_DOUBLE_EQ(stub.U_max, -1.0);
  EXPECT_TRUE(stub.T_Stub_Status & T_STUB_STATUS_FAILED);
}

// The note of rows with four bolts names the type and the method.
TEST_F(TStubResistance, FourBoltRowNote) {
  Print_Four_Bolt_Row_Note(T_STUB_FOUR_BOLT_DISSERTATION, 1, stream, 2);
  EXPECT_EQ(Text(), "IH2-Anschluss: ╬tStirnblechverbindung ohne Überstand mit vier Schrauben in "
                    "einer Schraubenreihe mit Zugbelastung\n"
                    "╬tVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r "
                    "behandelt.\n"
                    "Die Bemessung erfolgt nach einer Dissertation.\n");
  Restart();
  Print_Four_Bolt_Row_Note(T_STUB_FOUR_BOLT_REPORT, 5, stream, 1);
  EXPECT_EQ(Text(), "Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r "
                    "behandelt.\n"
                    "Die Bemessung erfolgt nach dem Abschlussbericht eines Forschungsvorhabens.\n");
  Print_Four_Bolt_Row_Note(T_STUB_FOUR_BOLT_REPORT, 0, nullptr, 2);
}

// Four bolts by method 1 in an IH2 end plate (t_f 16.5, l_eff 200, m 30,
// m_2 40, w 60, e 50, b_p 350, stiffener 300 x 15, t_w 10): psi_F = 0.449,
// psi_S = 0.551, rho_Fi = 190/300; modes 1/2 = 131.06 + 235.18 = 366.24 kN
// and 291.66 + 361.19 kN; the beam flange carries (4500 + 1102.8 mm²) f_y.
// A stiffener weld of a = 3 mm gives 2 f_vw,d a l_eff = 249.42 kN and governs.
TEST_F(TStubResistance, FourBoltsMethodOne) {
  stub.n_sr = 4;
  stub.Stub_Kind = T_STUB_END_PLATE;
  stub.Four_Bolt_Method = T_STUB_FOUR_BOLT_DISSERTATION;
  stub.Alternative_Method = 0;
  stub.Check_Mode = T_STUB_CHECK_NONE;
  stub.Inner_Row = stub.Next_To_Stiffener = stub.Four_Bolt_IH2 = 1;
  stub.e = 50.0;
  stub.w_2 = 60.0;
  stub.m_2 = 40.0;
  stub.m_used = 30.0;
  stub.e_min = 50.0;
  stub.t_w = 10.0;
  stub.l_eff_1 = stub.l_eff_2 = 200.0;
  stub.Flange_Plate.l = 350.0;
  stub.Stiffener_Plate.t = 15.0;
  stub.Stiffener_Plate.l = 300.0;
  stub.a_st = 5.0;
  EXPECT_EQ(Compute(2), 0);
  EXPECT_NEAR(stub.F_T_Rd, 366.24 * KN, TOL);
  EXPECT_NEAR(stub.psi_F, 0.4486, 1e-4);
  EXPECT_EQ(Weld_Governs, 0);
  const std::string text = Text();
  for (const char *part : {"¢╬\\F╬r / m╬\\s╬r = 131.06 kN\n", "¢╬\\S╬r / m = 235.18 kN\n",
                           "(m╬\\s╬r+n╬\\s╬r) = 291.66 kN\n", "/ (m+n) = 361.19 kN\n",
                           "F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = 652.86 kN\n",
                           "└╬\\M0╬r = 1316.65 kN > F╬\\T,Rd╬r",
                           "╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / "
                           "b╬\\st╬r = 0.633\n",
                           "= 415.69 kN  (‗ 366.24 kN, nicht maßgebend)\n"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;

  stub.a_st = 3.0;
  EXPECT_EQ(Compute(1), 0);
  EXPECT_NEAR(stub.F_T_Rd, 249.42 * KN, TOL);
  EXPECT_EQ(Weld_Governs, 1);
  EXPECT_NE(Text().find("Gesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = "
                        "249.42 kN"),
            std::string::npos)
      << Text();
}
