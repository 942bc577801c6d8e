// The factor alpha of stiffened flanges under both rule sets and the
// effective lengths of single rows, groups, extension rows and rows of four
// bolts, checked against the formulas of EN 1993-1-8 Tables 6.4 to 6.6 by
// hand; the HE 340 A column flange with M24 at a gauge of 90 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double PI = 3.141592653589793;
// HE 340 A: m = 0.5 (300 - 9.5) - 0.8 * 27 - 105.
const double M_HE340A = 18.65, E_HE340A = 105.0;

class TStubLeff : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Init_T_Stub_Tension(&stub);
    stub.n_sr = 2;
  }
  // The HE 340 A row; its m lies below d_p/2 = 22 mm, so only the report
  // mode lets it through.
  void HE340A_Row(int inner, double e_1) {
    Init_T_Stub_Tension(&stub);
    stub.n_sr = 2;
    stub.Single_Row = 1;
    stub.Inner_Row = inner;
    stub.m = M_HE340A;
    stub.e = E_HE340A;
    stub.e_1 = e_1;
    stub.Check_Mode = T_STUB_CHECK_REPORT;
  }
  // Lengths for the given level and document.
  void Lengths(int kind, FILE *doc, int level, double *l1, double *l2) {
    T_Stub_Tension_Record copy = stub;
    EXPECT_EQ(Calc_T_Stub_Effective_Lengths(&copy, kind, 44.0, doc, level), 0);
    *l1 = copy.l_eff_1;
    *l2 = copy.l_eff_2;
  }
  std::string Dot() { return Mult_Dot; }

  T_Stub_Tension_Record stub;
};

} // namespace

// alpha under the 2005 rules from lambda_1 = m/(m+e), lambda_2 = m_2/(m+e):
// 6.28 at 0.4/0.5 by the curves of Figure 6.11, 4.45 and 8 at the corners.
// Under the newer rules 4 + 1.67 (e/m)(m/m_2)^(2/3), bounded below by
// 4 + 1.25 e/m even above 8.
TEST_F(TStubLeff, Alpha) {
  const struct {
    int version;
    double m, e, m_2, alpha, tolerance;
  } cases[] = {
      {0, 40.0, 60.0, 50.0, 6.28, 0.01},   // lambda 0.4 / 0.5
      {0, 80.0, 20.0, 170.0, 4.45, 1e-12}, // 0.8 / 1.7
      {0, 20.0, 80.0, 100.0, 8.0, 1e-12},  // 0.2 / 1.0
      {0, 0.0005, 80.0, 100.0, -1.0, 0.0}, // m missing
      {0, 40.0, 0.0, 100.0, -1.0, 0.0},    // e missing
      {1, 40.0, 30.0, 40.0, 5.2525, 1e-9}, // alpha_0 above alpha_u = 4.9375
      {1, 20.0, 80.0, 40.0, 9.0, 1e-9},    // alpha_0 = 8.208 below alpha_u = 9
      {1, 40.0, 110.0, 40.0, 8.0, 1e-12},  // alpha_0 = 8.59 above 8
      {1, 40.0, 30.0, 0.0, 0.0, 0.0},      // m_2 missing
      {1, 40.0, 0.0, 40.0, -1.0, 0.0},
  };
  for (const auto &c : cases) {
    Set_EC3_NAD_Version(c.version);
    for (int level = 0; level <= 2; ++level) {
      EXPECT_NEAR(Calc_T_Stub_Alpha(stream, level, c.m, c.e, c.m_2), c.alpha, c.tolerance)
          << c.version << " " << c.m << " " << c.e << " " << level;
      EXPECT_NEAR(Calc_T_Stub_Alpha(nullptr, level, c.m, c.e, c.m_2), c.alpha, c.tolerance);
    }
  }
}

// The derivation of alpha at each level, and the line of an alpha that
// cannot be found; the indent is restored.
TEST_F(TStubLeff, AlphaLines) {
  Set_EC3_NAD_Version(0);
  const double indent = Get_OLI_Indent();
  Calc_T_Stub_Alpha(stream, 2, 40.0, 60.0, 50.0);
  EXPECT_EQ(Text(), "Beiwert für ausgesteifte Stützenflansche/Stirnbleche:\n"
                    "Eingabewerte ┼╬\\1╬r = m / (m+e) = 0.400,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = 0.500"
                    "  ê  ║ = 6.28 (berechnet)\n");
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);

  Restart();
  Calc_T_Stub_Alpha(stream, 1, 80.0, 20.0, 170.0);
  EXPECT_EQ(Text(), "Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 4.45 (berechnet)\n");

  Restart();
  Calc_T_Stub_Alpha(stream, 0, 40.0, 60.0, 50.0);
  Calc_T_Stub_Alpha(stream, 0, 0.0, 60.0, 50.0);
  EXPECT_EQ(Text(), "Beiwert ║ für ausgesteifte Stützenflansche/Stirnbleche nicht ermittelbar !\n");

  Restart();
  Calc_T_Stub_Alpha(stream, 1, 0.0, 60.0, 50.0);
  EXPECT_EQ(Text(), "Beiwert für ausgesteifte Stützenflansche/Stirnbleche\n"
                    "Beiwert ║ nicht ermittelbar !\n");

  Set_EC3_NAD_Version(1);
  Restart();
  Calc_T_Stub_Alpha(stream, 2, 20.0, 80.0, 40.0);
  EXPECT_EQ(Text(), "Beiwert für ausgesteifte Stützenflansche/Stirnbleche:\n"
                    "║ = 4+1.67" +
                        Dot() + "e/m" + Dot() + "(m/m╬\\2╬r)╬/2/3╬r = 8.21 < 4+1.25" + Dot() +
                        "e/m = 9.00  ê  ║ = 9.00, e = 80.0 mm, m = 20.0 mm, m╬\\2╬r = 40.0 mm\n");
  Restart();
  Calc_T_Stub_Alpha(stream, 2, 40.0, 110.0, 40.0);
  EXPECT_TRUE(Has(" = 8.59 > 8  ê  ║ = 8, e = 110.0 mm")) << Text();
}

// HE 340 A inner row: l_eff,cp = 2 pi m = 117.18, l_eff,nc = 4m + 1.25e =
// 205.85 mm; end row with e_1 = 50: cp 117.18, nc = 2m + 0.625e + e_1 =
// 152.93 mm. The same at every level and without a document, under both
// rule sets.
TEST_F(TStubLeff, HE340A_Rows) {
  const struct {
    int inner;
    double e_1, l_eff_1, l_eff_2;
  } cases[] = {{1, 0.0, 117.18, 205.85}, {0, 50.0, 117.18, 152.93}};
  for (int version = 0; version <= 1; ++version) {
    Set_EC3_NAD_Version(version);
    for (const auto &c : cases) {
      HE340A_Row(c.inner, c.e_1);
      for (int level = -1; level <= 2; ++level) {
        double l1 = 0.0, l2 = 0.0;
        Lengths(T_STUB_COLUMN_FLANGE, stream, level, &l1, &l2);
        EXPECT_NEAR(l1, c.l_eff_1, 0.005) << c.inner << " " << level;
        EXPECT_NEAR(l2, c.l_eff_2, 0.005) << c.inner << " " << level;
        Lengths(T_STUB_COLUMN_FLANGE, nullptr, level, &l1, &l2);
        EXPECT_NEAR(l1, c.l_eff_1, 0.005);
        EXPECT_NEAR(l2, c.l_eff_2, 0.005);
      }
    }
  }

  // Under the error mode the bolt positions refuse the row: both -1.
  HE340A_Row(1, 0.0);
  stub.Check_Mode = T_STUB_CHECK_ERROR;
  EXPECT_EQ(Calc_T_Stub_Effective_Lengths(&stub, T_STUB_COLUMN_FLANGE, 44.0, stream, 2), 1);
  EXPECT_DOUBLE_EQ(stub.l_eff_1, -1.0);
  EXPECT_DOUBLE_EQ(stub.l_eff_2, -1.0);
}

// The documented lengths of the HE 340 A end row: the row only at the full
// level, the two mode lines at level 1 with l_eff,cp beside.
TEST_F(TStubLeff, HE340A_Lines) {
  Set_EC3_NAD_Version(0);
  HE340A_Row(0, 50.0);
  const double indent = Get_OLI_Indent();
  double l1 = 0.0, l2 = 0.0;
  Lengths(T_STUB_COLUMN_FLANGE, stream, 1, &l1, &l2);
  EXPECT_EQ(Text(), "wirksame Länge des T-Stummelflanschs (Stützenflansch):\n"
                    "für Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = "
                    "117.2 mm,  l╬\\eff,cp╬r = 117.2 mm\n"
                    "für Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = 152.9 mm\n");
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);

  Restart();
  Lengths(T_STUB_COLUMN_FLANGE, stream, 2, &l1, &l2);
  const std::string d = Dot();
  EXPECT_EQ(Text(), "╬HWirksame Länge des T-Stummelflanschs (Stützenflansch)\n"
                    "(andere) äußere Schraubenreihe\n"
                    "l╬\\eff,cp,a╬r = min(2" +
                        d + "╔" + d + "m, ╔" + d + "m+2" + d +
                        "e╬\\1╬r) = 117.2 mm\n"
                        "l╬\\eff,nc,a╬r = min(4" +
                        d + "m+1.25" + d + "e, 2" + d + "m+0.625" + d +
                        "e+e╬\\1╬r) = 152.9 mm\n"
                        "für Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, "
                        "l╬\\eff,cp╬r) = 117.2 mm\n"
                        "für Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = 152.9 mm\n");
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);

  // Without an end distance the end row's lines say so; newer heading.
  Set_EC3_NAD_Version(1);
  HE340A_Row(0, 0.0);
  Restart();
  Lengths(T_STUB_COLUMN_FLANGE, stream, 2, &l1, &l2);
  EXPECT_TRUE(Has("äußere (oder innere) Schraubenreihe\n"));
  EXPECT_TRUE(Has("l╬\\eff,cp,a╬r = 2" + d + "╔" + d + "m = 117.2 mm  (e╬\\1╬r = ý)\n"));
}

// Rows next to a column stiffener (newer rules, alpha 5.2525 from m 40,
// e 30, m_2 40): single inner row cp 2 pi m, nc alpha m; a group of three
// rows a + si + i with cp,si = pi m + p and nc,si = 0.5p + alpha m -
// (2m + 0.625e).
TEST_F(TStubLeff, ColumnFlangeAtStiffener) {
  Set_EC3_NAD_Version(1);
  const double alpha = 5.2525, m = 40.0, e = 30.0, p = 80.0;
  stub.m = m;
  stub.e = e;
  stub.m_2 = 40.0;
  stub.p = p;
  stub.Single_Row = 1;
  stub.Inner_Row = 1;
  stub.Next_To_Stiffener = 1;
  double l1 = 0.0, l2 = 0.0;
  Lengths(T_STUB_COLUMN_FLANGE, nullptr, 0, &l1, &l2);
  EXPECT_NEAR(l1, alpha * m, 1e-9); // below 2 pi m = 251.3
  EXPECT_NEAR(l2, alpha * m, 1e-9);

  stub.Single_Row = 0;
  stub.n_b = 3;
  const double cp = (PI * m + p) + (PI * m + p) + 2.0 * p; // 571.33
  const double nc = (2 * m + 0.625 * e + 0.5 * p) + (0.5 * p + alpha * m - (2 * m + 0.625 * e)) + p;
  for (int level = 0; level <= 2; ++level) {
    Restart();
    Lengths(T_STUB_COLUMN_FLANGE, stream, level, &l1, &l2);
    EXPECT_NEAR(l1, std::min(cp, nc), 1e-9);
    EXPECT_NEAR(l2, nc, 1e-9);
  }
  EXPECT_NEAR(nc, 370.1, 1e-9);
  EXPECT_TRUE(Has("Gruppe von 3 Schraubenreihen:\n"));
  EXPECT_TRUE(Has("╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"));
  EXPECT_TRUE(Has(" ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r + l╬\\eff,cp,si╬r + l╬\\eff,cp,i╬r = "
                  "571.3 mm\n"));
  EXPECT_TRUE(Has("für Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = 370.1 mm\n"));

  // The end row of a group next to a stiffener is not relevant.
  T_Stub_Row_Lengths row = {};
  row.m = m;
  row.e = e;
  row.p = p;
  row.Next_To_Stiffener = 1;
  Restart();
  Calc_T_Stub_Leff_Column_Flange(&row, stream, 1);
  EXPECT_EQ(Text(), "äußere Schraubenreihe neben einer Steife\n"
                    "l╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n");
  EXPECT_DOUBLE_EQ(row.l_eff_cp_sa + row.l_eff_nc_sa, 0.0);

  // Without m_2 the newer rules have no alpha: the pair stays 0.
  stub.n_b = 1;
  stub.Single_Row = 1;
  stub.m_2 = 0.0;
  stub.Check_Mode = T_STUB_CHECK_NONE;
  Lengths(T_STUB_COLUMN_FLANGE, nullptr, 0, &l1, &l2);
  EXPECT_DOUBLE_EQ(l1, 0.0);
  EXPECT_DOUBLE_EQ(l2, 0.0);
}

// A group of three unstiffened end-plate rows without end distance sums
// the end row and two inner rows: 2005 a = (pi m + p, 2m + 0.625e + 0.5p),
// newer a = (2p, p); inner rows (2p, p).
TEST_F(TStubLeff, EndPlateGroupOfThree) {
  stub.n_b = 3;
  stub.m = 40.0;
  stub.e = 50.0;
  stub.p = 80.0;
  stub.Inner_Row = 1;
  const struct {
    int version;
    double sum_cp, sum_nc;
  } cases[] = {{0, PI * 40.0 + 80.0 + 320.0, 151.25 + 160.0}, {1, 480.0, 240.0}};
  for (const auto &c : cases) {
    Set_EC3_NAD_Version(c.version);
    double l1 = 0.0, l2 = 0.0;
    Lengths(T_STUB_END_PLATE, stream, 2, &l1, &l2);
    EXPECT_NEAR(l1, std::min(c.sum_cp, c.sum_nc), 1e-9) << c.version;
    EXPECT_NEAR(l2, c.sum_nc, 1e-9) << c.version;
  }
  EXPECT_TRUE(
      Has(" ê  ▓l╬\\eff,nc╬r = l╬\\eff,nc,a╬r + 2" + Dot() + "l╬\\eff,nc,i╬r = 240.0 mm\n"));

  // Four bolts per row in a group have no lengths.
  stub.n_sr = 4;
  stub.w_2 = 60.0;
  double l1 = -5.0, l2 = -5.0;
  Lengths(T_STUB_END_PLATE, nullptr, 0, &l1, &l2);
  EXPECT_DOUBLE_EQ(l1, 0.0);
  EXPECT_DOUBLE_EQ(l2, 0.0);

  // Given lengths are left as they are, without a position check.
  stub.Leff_Given = 1;
  stub.l_eff_1 = 123.0;
  stub.l_eff_2 = 0.0;
  EXPECT_EQ(Calc_T_Stub_Effective_Lengths(&stub, T_STUB_END_PLATE, 44.0, stream, 2), 0);
  EXPECT_DOUBLE_EQ(stub.l_eff_1, 123.0);
  EXPECT_DOUBLE_EQ(stub.l_eff_2, 0.0);
}

// The single row at the free edge of an end plate, and the extension row
// (2005, no stiffener): e_x 40, m_x 35, e 50, b_p 200, w = b_p - 2e = 100:
// cp = min(2 pi m_x, pi m_x + w, pi m_x + 2e) = 209.96, nc = min(4m_x +
// 1.25e_x, e + 2m_x + 0.625e_x, 0.5b_p, 0.5w + 2m_x + 0.625e_x) = 100.
TEST_F(TStubLeff, EndPlateOuterRows) {
  Set_EC3_NAD_Version(0);
  stub.m = 40.0;
  stub.e = 50.0;
  stub.e_1 = 30.0;
  stub.Single_Row = 1;
  stub.Free_Edge_Row = 1;
  double l1 = 0.0, l2 = 0.0;
  Lengths(T_STUB_END_PLATE, stream, 2, &l1, &l2);
  const double cp = std::min(2 * PI * 40.0, PI * 40.0 + 60.0);   // 185.66
  const double nc = std::min(160.0 + 62.5, 80.0 + 31.25 + 30.0); // 141.25
  EXPECT_NEAR(l1, std::min(cp, nc), 1e-9);
  EXPECT_NEAR(l2, nc, 1e-9);
  EXPECT_TRUE(Has("Schraubenreihe am freien Rand\n"));

  Init_T_Stub_Tension(&stub);
  stub.n_sr = 2;
  stub.e = 50.0;
  stub.e_1 = 40.0;
  stub.m_1 = 35.0;
  stub.b_p = 200.0;
  Restart();
  Lengths(T_STUB_EXTENSION, stream, 2, &l1, &l2);
  EXPECT_NEAR(l1, 100.0, 1e-9);
  EXPECT_NEAR(l2, 100.0, 1e-9);
  const std::string d = Dot();
  EXPECT_TRUE(Has("╬Se╬\\x╬r╬S = e╬\\1╬r╬S = 40.0 mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = 35.0 mm,  w = "
                  "b╬\\p╬r╬S-2" +
                  d + "╬Se = 100.0 mm  mit  b╬\\p╬r╬S = 200.0 mm,  e = 50.0 mm\n"));
  EXPECT_TRUE(Has("äußere Schraubenreihe neben dem Trägerzugflansch, ohne Stirnblechsteife "
                  "(nicht genormt)\n"));
  EXPECT_TRUE(Has("l╬\\eff,cp,sa╬r = min(2" + d + "╔" + d + "m╬\\x╬r, ╔" + d + "m╬\\x╬r+w, ╔" + d +
                  "m╬\\x╬r+2" + d + "e) = 210.0 mm\n"));

  // With an extension stiffener under the newer rules alpha takes m_x in
  // the place of m_2 (m 40, e 30, m_x 40: 5.2525): nc = min(alpha m -
  // (2m + 0.625e) + e_x, alpha m).
  Set_EC3_NAD_Version(1);
  stub.m = 40.0;
  stub.e = 30.0;
  stub.m_1 = 40.0;
  stub.Extension_Stiffener = 1;
  Lengths(T_STUB_EXTENSION, nullptr, 0, &l1, &l2);
  const double am = 5.2525 * 40.0;
  EXPECT_NEAR(l2, std::min(am - (80.0 + 18.75) + 40.0, am), 1e-9);
  EXPECT_NEAR(l1, std::min({l2, 2 * PI * 40.0, PI * 40.0 + 80.0}), 1e-9);
}

// A single end-plate row of four bolts next to the beam flange: m 40,
// w_2 60, w_3 = e 50 (e_i 110), m_2 40. Textbook method (newer rules,
// alpha 8): cp = min(4 pi m, 2(pi m + w_2), pi m + 2 e_i) = 345.66, nc =
// min(alpha m, 4m + 1.25 e_i) = 297.5; the dissertation's yield lines give
// nc = 319.62 mm; the research report cp = 4 pi m, nc = alpha m.
TEST_F(TStubLeff, FourBoltInnerRowAtFlange) {
  Set_EC3_NAD_Version(1);
  stub.n_sr = 4;
  stub.m = 40.0;
  stub.e = 50.0;
  stub.w_2 = 60.0;
  stub.m_2 = 40.0;
  stub.p = 80.0;
  stub.Single_Row = 1;
  stub.Inner_Row = 1;
  stub.Next_To_Stiffener = 1;
  const struct {
    int method;
    double l1, l2;
  } cases[] = {
      {T_STUB_FOUR_BOLT_TEXTBOOK, 297.5, 297.5},
      {T_STUB_FOUR_BOLT_DISSERTATION, 319.6218, 319.6218},
      {T_STUB_FOUR_BOLT_REPORT, 320.0, 320.0},
  };
  for (const auto &c : cases) {
    stub.Four_Bolt_Method = c.method;
    for (int level = 0; level <= 2; ++level) {
      double l1 = 0.0, l2 = 0.0;
      Lengths(T_STUB_END_PLATE, stream, level, &l1, &l2);
      EXPECT_NEAR(l1, c.l1, 0.0001) << c.method;
      EXPECT_NEAR(l2, c.l2, 0.0001) << c.method;
    }
  }
  EXPECT_TRUE(Has("Abstand der inneren Schraubenachse vom Flanschrand e = 110.0 mm\n"));
  EXPECT_TRUE(Has("l╬\\eff,nc,si╬r = 319.6 mm, sin(╗) = 0.966,  cos(║) = 0.499,  sin(└) = "
                  "0.707\n"));
  EXPECT_TRUE(Has("l╬\\eff,cp,si╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r) = "
                  "345.7 mm\n"));

  // Direct row calls: the textbook's outer row, with its printed p_1.
  T_Stub_Row_Lengths row = {};
  row.Single_Row = 1;
  row.m = 40.0;
  row.e = 50.0;
  row.w_2 = 60.0;
  row.e_1 = 30.0;
  Restart();
  Calc_T_Stub_Leff_Stiffened_Row(&row, T_STUB_FOUR_BOLT_TEXTBOOK, stream, 2);
  EXPECT_NEAR(row.l_eff_cp_a, std::min(4 * PI * 40.0, 2 * PI * 40.0 + 120.0), 1e-9);
  EXPECT_NEAR(row.l_eff_nc_a, std::min(160.0 + 137.5, 80.0 + 68.75 + 30.0), 1e-9);
  EXPECT_TRUE(Has("andere äußere Schraubenreihe\n"));
  // Methods 0 and 1 know no such row.
  Calc_T_Stub_Leff_Stiffened_Row(&row, T_STUB_FOUR_BOLT_REPORT, nullptr, 0);
  EXPECT_DOUBLE_EQ(row.l_eff_cp_a + row.l_eff_nc_a, 0.0);
}

// The extension row of four bolts (textbook method, no stiffener): e_x 40,
// m_x 35, w_2 60, w_3 50, b_p 340 (w_1 = 120): the smallest of the
// candidates cp 2(pi m_x + w_2), pi m_x + 2 w_2 + w_1, pi m_x + 2(w_2 + w_3),
// 4 pi m_x and nc 4m_x + 1.25e_x + w_2, 2m_x + 0.625e_x + w_2 + 0.5w_1,
// 2m_x + 0.625e_x + w_2 + w_3, 8m_x + 2.5e_x, w_2 + w_3 + 0.5w_1.
TEST_F(TStubLeff, FourBoltExtensionRow) {
  T_Stub_Row_Lengths row = {};
  row.Single_Row = 1;
  row.Next_To_Stiffener = 1;
  row.e = 50.0;
  row.e_1 = 40.0;
  row.m_1 = 35.0;
  row.w_2 = 60.0;
  row.b_p = 340.0;
  row.l_f = 200.0;
  row.a_st = 5.0;
  Calc_T_Stub_Leff_Stiffened_Row(&row, T_STUB_FOUR_BOLT_TEXTBOOK, stream, 2);
  const double mx = 35.0;
  EXPECT_NEAR(row.l_eff_cp_sa,
              std::min({2 * (PI * mx + 60.0), PI * mx + 240.0, PI * mx + 220.0, 4 * PI * mx}),
              1e-9);
  EXPECT_NEAR(row.l_eff_nc_sa,
              std::min({140.0 + 50.0 + 60.0, 70.0 + 25.0 + 60.0 + 60.0, 70.0 + 25.0 + 110.0,
                        280.0 + 100.0, 170.0}),
              1e-9);
  EXPECT_TRUE(Has("äußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"));

  // The dissertation adds the candidates over the beam flange.
  Calc_T_Stub_Leff_Stiffened_Row(&row, T_STUB_FOUR_BOLT_DISSERTATION, nullptr, 0);
  EXPECT_NEAR(row.l_eff_cp_sa,
              std::min({2 * (PI * mx + 60.0), PI * mx + 220.0, 0.5 * PI * mx + 150.0,
                        0.5 * PI * mx + 60.0 + 60.0 + 40.0, PI * mx + 60.0 + 80.0}),
              1e-9);
  EXPECT_NEAR(row.l_eff_nc_sa,
              std::min({250.0, 215.0, 205.0, std::min(170.0, 100.0 + 0.8 * std::sqrt(2.0) * 5.0)}),
              1e-9);
}
