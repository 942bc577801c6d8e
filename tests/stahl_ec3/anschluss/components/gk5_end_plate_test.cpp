// The end plate in bending: PREPARE corrections and findings, the row and
// group resistances by hand (EN 1993-1-8 6.2.4, 6.2.6.5, Table 6.6, 2005
// rules), the detail levels and the silent run.
//
// Plate 15 x 200 S235 on an IPE 400 (t_fb 13.5, t_wb 8.6, b_b 180), a_f 5,
// a_w 4, M24 10.9 (F_t,Rd = 0.9·1000·352.5/1.25 = 253.8 kN, d_p 44),
// e_2 = 50, γM0 = 1.0, γM2 = 1.25. With s = 0.8·√2:
//   rows between the flanges m = 0.5·(200 - 8.6) - 4s - 50 = 41.175 mm,
//   single row far from the flanges l_eff = min(2πm, 4m + 1.25e) = 227.2 mm,
//   F_T,1 = 4·(0.25·227.2·15²·235)/m = 291.76 kN (mode 2 344.25, mode 3 507.6);
//   extension (h_po 90, e_o 45) m_x = 45 - 5s = 39.343 mm, l_eff =
//   min(0.5·b_p = 100, ...) = 100 mm, F_T,1 = 134.39 kN;
//   group of end rows at p = 80: l_eff = 2m + 0.625e + 0.5p = 153.6 mm per
//   end row, p = 80 per inner row: two rows 307.2 mm -> 394.49 kN, three
//   rows 387.2 mm -> 497.23 kN (mode 1 each).
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"

#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;
const double TOL = 100.0; // N: 0.1 kN

class Gk5EndPlateTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Fresh();
  }
  // The common plate of every case, rule edition 2005.
  void Fresh() {
    Set_EC3_NAD_Version(0);
    EC3_Condition_Pending = 0;
    Init_Gk5_End_Plate_Bending(&plate);
    plate.gamma_M0 = 1.0;
    plate.gamma_M2 = 1.25;
    plate.gamma_M7 = 1.1;
    plate.End_Plate.t = 15;
    plate.End_Plate.b = 200;
    Set_Bolt(&plate.Bolt, 8);
    plate.e_2 = 50;
    plate.h_b = 400;
    plate.t_fb = 13.5;
    plate.t_wb = 8.6;
    plate.b_b = 180;
    plate.a_f = 5;
    plate.a_w = 4;
    plate.b_fc = 200;
    plate.t_fc = 20;
    plate.Bolts_Per_Row = 2;
    plate.Alternative_Method = 0;
    for (int &count : plate.Row_Bolt_Count) count = 2;
  }
  // Extended plate: row 1 in the projection, row 2 at p below it.
  void Use_Extended(double p) {
    plate.End_Plate.l = 500;
    plate.h_po = 90;
    plate.e_o = 45;
    plate.Row_Count = plate.Tension_Row_Count = 2;
    plate.p_rows[0] = p;
  }
  // Flush plate: three rows at 110, 190, 270 from the tension edge, far
  // enough from both flanges to count without m_2.
  void Use_Flush() {
    plate.End_Plate.l = 400;
    plate.h_po = 0;
    plate.e_o = 110;
    plate.Row_Count = plate.Tension_Row_Count = 3;
    plate.p_rows[0] = plate.p_rows[1] = 80;
  }
  int Prepare(FILE *document = nullptr) {
    return Prepare_Gk5_End_Plate_Bending(&plate, document, 0, nullptr);
  }
  // PREPARE must accept the fixture; COMPUTE with the document or silently.
  int Run(FILE *document, int detail) {
    EXPECT_EQ(Prepare(document), 0) << Show_Bytes(Text());
    return Compute_Gk5_End_Plate_Bending(&plate, document, detail);
  }

  Gk5_End_Plate_Bending_Record plate;
};

TEST_F(Gk5EndPlateTest, InitGivesTheDefaults) {
  Init_Gk5_End_Plate_Bending(&plate);
  EXPECT_EQ(plate.genormt, 1);
  EXPECT_EQ(plate.Four_Bolt_Method, 2);
  EXPECT_EQ(plate.L_Stub, 1);
  EXPECT_EQ(plate.L_Stub_Share, 0.5);
  EXPECT_EQ(plate.Alternative_Method, 1);
  EXPECT_EQ(plate.Group_Result_Mode, 2);
  EXPECT_EQ(plate.Weld_Simplified, 1);
  EXPECT_EQ(plate.Selected_Row, -1);
  EXPECT_EQ(plate.Check_Mode, 1);
  EXPECT_EQ(plate.Bolts_Per_Row, 0);
  EXPECT_EQ(plate.Group_First_Row[0], -1);
  EXPECT_EQ(plate.Group_Last_Row[19], -1);
  EXPECT_EQ(plate.Beam_Profile.profile_class, 1);
  Init_Gk5_End_Plate_Bending(nullptr);
  EXPECT_EQ(Prepare_Gk5_End_Plate_Bending(nullptr, stream, 0, nullptr), 0);
}

// The silent corrections: bolts per row, L-stub share, the other flange and
// weld throats capped at the plate they join.
TEST_F(Gk5EndPlateTest, PrepareCorrectsSilently) {
  const struct {
    int bolts;
    double share;
    int expected_bolts;
    double expected_share;
  } cases[] = {{3, 0.95, 2, 0.9}, {4, 0.2, 4, 0.5}, {2, 0.7, 2, 0.7}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.bolts);
    Fresh();
    Use_Extended(160);
    plate.Bolts_Per_Row = c.bolts;
    plate.w_2 = 60;
    plate.L_Stub_Share = c.share;
    plate.a_w = 12;
    Prepare();
    EXPECT_EQ(plate.Bolts_Per_Row, c.expected_bolts);
    EXPECT_DOUBLE_EQ(plate.L_Stub_Share, c.expected_share);
    EXPECT_EQ(plate.t_fb_2, 13.5);
    EXPECT_EQ(plate.a_f_2, 5.0);
    EXPECT_EQ(plate.a_w, 8.6);
    EXPECT_EQ(plate.p_rows[1], 0.0);
  }
}

TEST_F(Gk5EndPlateTest, PrepareAcceptsTheFixturesSilently) {
  Use_Extended(160);
  EXPECT_EQ(Prepare(stream), 0);
  EXPECT_EQ(Text(), "");
  Fresh();
  Restart();
  Use_Flush();
  EXPECT_EQ(Prepare(stream), 0);
  EXPECT_EQ(Text(), "");
}

// The rib angle l_R/b_R between tan 30° and 1: notes only, no error.
TEST_F(Gk5EndPlateTest, RibAngleNotes) {
  const struct {
    double l_R;
    const char *note; // nullptr: none
  } cases[] = {{80, nullptr},
               {50, "Dreieckrippe: Blechlänge/Blechbreite < 0.58"},
               {100, nullptr},
               {110, "Dreieckrippe: Blechlänge/Blechbreite > 1.0"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.l_R);
    Fresh();
    Restart();
    Use_Extended(160);
    plate.h_po = 120; // room for the longest rib
    plate.End_Plate.l = 530;
    plate.Rib_Present = 1;
    plate.Rib_Plate.t = 10;
    plate.Rib_Plate.b = 100;
    plate.Rib_Plate.l = c.l_R;
    plate.a_R = 4;
    EXPECT_EQ(Prepare(stream), 0) << Show_Bytes(Text());
    EXPECT_EQ(Has("Blechlänge/Blechbreite"), c.note != nullptr) << Show_Bytes(Text());
    if (c.note) {
      EXPECT_TRUE(Has(c.note)) << Show_Bytes(Text());
    }
    EXPECT_EQ(EC3_Condition_Pending, c.note ? 1 : 0);
  }
}

// Rib findings: too long for the projection is an error; a thin weld and a
// thin rib (t_R < t_wb·f_y,b/f_y,R) are notes.
TEST_F(Gk5EndPlateTest, RibLengthErrorAndThicknessNotes) {
  Use_Extended(160);
  plate.Rib_Present = 1;
  plate.Rib_Plate.t = 6;
  plate.Rib_Plate.b = 100;
  plate.Rib_Plate.l = 95; // h_po 90
  plate.a_R = 2.5;
  EXPECT_EQ(Prepare(stream), 1);
  EXPECT_TRUE(Has("Dreieckrippe oben: Blechlänge > Stirnblechüberstand "));
  EXPECT_TRUE(Has("Dreieckrippe: wirksame Nahtdicke a╬\\R╬r = 2.5 mm < 3.0 mm "));
  EXPECT_TRUE(Has("Dreieckrippe: Blechdicke t╬\\R╬r = 6.0 mm < 8.6 mm "));
  EXPECT_EQ(EC3_Condition_Pending, 1);
}

TEST_F(Gk5EndPlateTest, StiffenerOnTheFlangeIsAnError) {
  Use_Flush();
  plate.Intermediate_Stiffener = 1;
  plate.t_st = 10;
  plate.p_st = 12; // below t_fb = 13.5
  EXPECT_EQ(Prepare(stream), 1);
  EXPECT_TRUE(Has("Zwischensteife liegt auf dem oberen Trägerflansch "));
}

// A spacing below the washer diameter (44) names its pair of rows.
TEST_F(Gk5EndPlateTest, RowSpacingBelowWasherDiameter) {
  Use_Flush();
  plate.p_rows[1] = 40;
  EXPECT_EQ(Prepare(stream), 1);
  EXPECT_TRUE(Has("Abstand zwischen den Schraubenreihen p╬\\2-3╬r = 40.0 mm < d╬\\p╬r = 44.0 mm\n"))
      << Show_Bytes(Text());
  EXPECT_FALSE(Has("p╬\\1-2╬r"));
}

TEST_F(Gk5EndPlateTest, PlateGeometryFindings) {
  Use_Flush();
  plate.End_Plate.l = 280; // last row 270 + d 24 beyond the plate; l_ep < h_w
  plate.b_fc = 100;        // < 200 - 2·(50 - 22) = 144
  EXPECT_EQ(Prepare(stream), 1);
  EXPECT_TRUE(Has("Stirnblechlänge l╬\\ep╬r-h╬\\pü╬r = 280.0 mm < Steghöhe h╬\\w╬r = 373.0 mm\n"))
      << Show_Bytes(Text());
  EXPECT_TRUE(Has("Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech "
                  "(e╬\\1╬r = 10.0 mm < d = 24.0 mm)\n"))
      << Show_Bytes(Text());
  EXPECT_TRUE(Has("Stützenflansch: Blechbreite b╬\\fc╬r = 100.0 mm < b╬\\ep╬r - 2"))
      << Show_Bytes(Text());
  EXPECT_TRUE(Has(") = 144.0 mm\n"));
}

// Four bolts per row with method 0: groups are not examined once there are
// more tension rows than the extension row and one inner row.
TEST_F(Gk5EndPlateTest, FourBoltGroupNote) {
  for (int rows : {2, 3}) {
    SCOPED_TRACE(rows);
    Fresh();
    Restart();
    Use_Extended(160);
    plate.End_Plate.b = 300;
    plate.e_2 = 40;
    plate.b_fc = 300;
    plate.Bolts_Per_Row = 4;
    plate.w_2 = 60;
    plate.Four_Bolt_Method = 0;
    plate.Row_Count = plate.Tension_Row_Count = rows;
    plate.p_rows[1] = 80;
    for (int &count : plate.Row_Bolt_Count) count = 4;
    Prepare(stream);
    EXPECT_EQ(Has("Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht "
                  "untersucht.\n"),
              rows > 2)
        << Show_Bytes(Text());
    EXPECT_EQ(plate.Row_Inner_Bolts[0], 1);
  }
}

// The extension row and a row far below the flange (m_2 = 95.8 > 2m):
// same numbers and status silently and at every level.
TEST_F(Gk5EndPlateTest, ExtendedPlateRowsAtEveryLevel) {
  for (int detail : {-1, 0, 1, 2}) {
    SCOPED_TRACE(detail);
    Fresh();
    Restart();
    Use_Extended(160);
    plate.L_Stub = 0;
    EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
    EXPECT_NEAR(plate.F_ep_Rd_Row[0], 134.39 * KN, TOL);
    EXPECT_NEAR(plate.F_ep_Rd_Row[1], 291.76 * KN, TOL);
    EXPECT_NEAR(plate.l_eff_Min_Row[0], 100.0, 0.05);
    EXPECT_NEAR(plate.l_eff_Min_Row[1], 227.2, 0.05);
    EXPECT_NEAR(plate.m_Row[0], 39.343, 0.001);
    EXPECT_NEAR(plate.m_Row[1], 41.175, 0.001);
    EXPECT_EQ(plate.m_2_Row[1], 0.0);
    EXPECT_EQ(plate.F_t_ep_Rd, 0.0);
    if (detail < 0) {
      EXPECT_TRUE(Bytes().empty());
      continue;
    }
    // b - a = (160 + 45 - 13.5 - 90) - 45 exceeds a: no matching inner row.
    EXPECT_TRUE(Has("T-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden "
                    "(56.50 > 45.00) "))
        << Show_Bytes(Text());
    EXPECT_TRUE(Has("F╬\\t,ep,Rd,1╬r = 134.39 kN")) << Show_Bytes(Text());
    EXPECT_TRUE(Has("F╬\\ep,Rd,2╬r = 291.76 kN")) << Show_Bytes(Text());
    EXPECT_EQ(Has(" > 2╬/.╬rm = 82.3 mm  ê  m╬\\2╬r = 0"), detail > 1) << Show_Bytes(Text());
    EXPECT_FALSE(Has("Widerstand"));
  }
}

TEST_F(Gk5EndPlateTest, ExtensionWithoutInnerPartnerIsAnLStub) {
  Use_Extended(160);
  EXPECT_EQ(Run(nullptr, 0), 0);
  EXPECT_NEAR(plate.F_ep_Rd_Row[0], 0.5 * 134.39 * KN, TOL);
  // Row 2 at 153.5 mirrors the extension: a full T-stub.
  Fresh();
  Use_Extended(108.5);
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NEAR(plate.F_ep_Rd_Row[0], 134.39 * KN, TOL);
  EXPECT_FALSE(Has("korrespondierende"));
  // m_2 = 153.5 - (90 + 6.75 + 5s) = 44.34 <= 2m: the row lies at the flange.
  EXPECT_NEAR(plate.m_2_Row[1], 44.343, 0.001);
  EXPECT_TRUE(Has("Abstand der Schraubenachse von der Steife m╬\\2╬r = 44.3 mm\n"))
      << Show_Bytes(Text());
}

// m_1 = h_po - e_o - 5s <= 0: the extension has no length.
TEST_F(Gk5EndPlateTest, ExtensionRowAtTheFlangeWeldIsUndetermined) {
  Use_Extended(160);
  plate.e_o = 85; // m_1 = 90 - 85 - 5.66 < 0
  plate.End_Plate.l = 540;
  Prepare();
  Restart();
  EXPECT_EQ(Compute_Gk5_End_Plate_Bending(&plate, stream, 2), 1);
  EXPECT_TRUE(Has("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"))
      << Show_Bytes(Text());
  EXPECT_EQ(plate.F_ep_Rd_Row[0], 0.0);
  EXPECT_NEAR(plate.F_ep_Rd_Row[1], 291.76 * KN, TOL);
}

TEST_F(Gk5EndPlateTest, SelectedRow) {
  Use_Extended(160);
  plate.Selected_Row = 0;
  EXPECT_EQ(Run(nullptr, 0), 0);
  EXPECT_GT(plate.F_ep_Rd_Row[0], 0.0);
  EXPECT_EQ(plate.F_ep_Rd_Row[1], 0.0);
  EXPECT_EQ(plate.l_eff_Min_Row[1], 0.0);

  Fresh();
  Use_Flush();
  plate.Selected_Row = 2;
  EXPECT_EQ(Run(nullptr, 0), 0);
  EXPECT_EQ(plate.F_ep_Rd_Row[0], 0.0);
  EXPECT_EQ(plate.F_ep_Rd_Row[1], 0.0);
  EXPECT_NEAR(plate.F_ep_Rd_Row[2], 291.76 * KN, TOL);
  EXPECT_EQ(plate.F_t_ep_Rd, 0.0);
  EXPECT_EQ(plate.Group_First_Row[0], -1);

  // Without an extension row 0 is the first row between the flanges.
  Fresh();
  Use_Flush();
  plate.Selected_Row = 0;
  EXPECT_EQ(Run(nullptr, 0), 0);
  EXPECT_NEAR(plate.F_ep_Rd_Row[0], 291.76 * KN, TOL);
  EXPECT_EQ(plate.F_ep_Rd_Row[1], 0.0);
}

// First row below the projection: no extension block, all three rows and
// their group between the flanges, silently and at every level.
TEST_F(Gk5EndPlateTest, FlushPlateGroupAtEveryLevel) {
  for (int detail : {-1, 0, 1, 2}) {
    SCOPED_TRACE(detail);
    Fresh();
    Restart();
    Use_Flush();
    EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(plate.F_ep_Rd_Row[i], 291.76 * KN, TOL) << i;
    EXPECT_NEAR(plate.F_t_ep_Rd, 497.23 * KN, TOL);
    EXPECT_NEAR(plate.l_eff_Group, 387.2, 0.05);
    EXPECT_EQ(plate.Group_Row_Count, 3);
    EXPECT_EQ(plate.Group_First_Row[0], 0);
    EXPECT_EQ(plate.Group_Last_Row[0], 2);
    if (detail < 0) {
      EXPECT_TRUE(Bytes().empty());
      continue;
    }
    EXPECT_FALSE(Has("Überstehender Teil"));
    EXPECT_TRUE(Has("eines Stirnblechs mit Biegung (Schraubengruppe)\n")) << Show_Bytes(Text());
    EXPECT_EQ(Has("F╬\\t,ep,Rd╬r = 497.23 kN,  ▓l╬\\eff╬r = 387.2 mm"), detail == 0)
        << Show_Bytes(Text());
    EXPECT_EQ(Has(" (R1+R2+R3)\n"), detail == 1) << Show_Bytes(Text());
  }
}

// Groups evaluated one by one: rows 1-2 (394.49 kN) and 1-3 (497.23 kN).
TEST_F(Gk5EndPlateTest, GroupsEvaluatedIndividually) {
  const struct {
    int mode;
    double F_t_ep_Rd, row_2, row_3;
    int rows;
  } cases[] = {// Smallest resistance per row: 497.23/3 < 394.49/2.
               {0, 497.23, 291.76, 291.76, 3},
               // 583.52 - 394.49 off row 2, then 686.25 - 497.23 off row 3.
               {1, 0.0, 102.73, 102.73, 0},
               {2, 0.0, 291.76, 291.76, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mode);
    Fresh();
    Restart();
    Use_Flush();
    plate.Groups_Individually = 1;
    plate.Group_Result_Mode = c.mode;
    EXPECT_EQ(Run(stream, 1), 0);
    EXPECT_NEAR(plate.F_ep_Rd_Groups[0], 394.49 * KN, TOL);
    EXPECT_NEAR(plate.F_ep_Rd_Groups[1], 497.23 * KN, TOL);
    EXPECT_EQ(plate.Group_First_Row[0], 0);
    EXPECT_EQ(plate.Group_Last_Row[0], 1);
    EXPECT_EQ(plate.Group_First_Row[1], 0);
    EXPECT_EQ(plate.Group_Last_Row[1], 2);
    EXPECT_EQ(plate.Group_First_Row[2], -1);
    EXPECT_NEAR(plate.F_t_ep_Rd, c.F_t_ep_Rd * KN, TOL);
    EXPECT_EQ(plate.Group_Row_Count, c.rows);
    EXPECT_NEAR(plate.F_ep_Rd_Row[0], 291.76 * KN, TOL);
    EXPECT_NEAR(plate.F_ep_Rd_Row[1], c.row_2 * KN, TOL);
    EXPECT_NEAR(plate.F_ep_Rd_Row[2], c.row_3 * KN, TOL);
    if (c.mode == 1) {
      EXPECT_TRUE(Has("F╬\\ep,Rd,1╬r = 291.76 kN,  F╬\\ep,Rd,2╬r = 102.73 kN,  F╬\\ep,Rd,3╬r = "
                      "102.73 kN\n"))
          << Show_Bytes(Text());
    }
    if (c.mode >= 1) {
      EXPECT_TRUE(Has("F╬\\ep,Rd,1-3╬r = 497.23 kN")) << Show_Bytes(Text());
    }
  }
}

// The excess of a group over its rows comes off the rows from the last
// upwards, each row down to 0 at most.
TEST_F(Gk5EndPlateTest, GroupExcessReducesTheLastRowsFirst) {
  const struct {
    double group;
    double expected[3];
  } cases[] = {{250, {100, 100, 50}},
               {150, {100, 50, 0}},
               {40, {40, 0, 0}},
               {300, {100, 100, 100}},
               {350, {100, 100, 100}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.group);
    double F[GK5_MAX_ROWS] = {7, 100, 100, 100, 7};
    Reduce_Rows_By_Group_Excess(F, 1, 3, c.group);
    EXPECT_EQ(F[0], 7.0);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(F[i + 1], c.expected[i]) << i;
    EXPECT_EQ(F[4], 7.0);
  }
}

// Spacings 80 and 200 at the middle row (difference above 200/2): the group
// closes and is not evaluated; fewer than two rows follow, so nothing else.
TEST_F(Gk5EndPlateTest, GroupClosedAtUnevenSpacings) {
  Use_Flush();
  plate.Lower_Edge_Free = 1;
  plate.End_Plate.l = 600;
  plate.p_rows[1] = 200;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(Has("Abstand der Schraubenreihen voneinander zu groß (p╬\\1-2╬r = 80.0 mm, "
                  "p╬\\2-3╬r = 200.0 mm)  ê  Gruppe geschlossen\n"))
      << Show_Bytes(Text());
  EXPECT_EQ(plate.F_t_ep_Rd, 0.0);
  EXPECT_EQ(plate.Group_First_Row[0], -1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(plate.F_ep_Rd_Row[i], 291.76 * KN, TOL) << i;
}

// Closed at row 2 with rows 3 to 5 still in tension: the evaluation goes on
// with rows 3-4 and 3-5 (a deep beam, free lower edge).
TEST_F(Gk5EndPlateTest, GroupsGoOnAfterTheClosingRow) {
  Use_Flush();
  plate.h_b = 600;
  plate.Lower_Edge_Free = 1;
  plate.End_Plate.l = 700;
  plate.Row_Count = plate.Tension_Row_Count = 5;
  const double spacings[] = {80, 200, 80, 80};
  for (int i = 0; i < 4; ++i) plate.p_rows[i] = spacings[i];
  plate.Groups_Individually = 1;
  plate.Group_Result_Mode = 2;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(Has("Gruppe geschlossen")) << Show_Bytes(Text());
  const int first[] = {0, 2, 2, -1}, last[] = {1, 3, 4, -1};
  const double F[] = {394.49, 394.49, 497.23, 0.0};
  for (int g = 0; g < 4; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(plate.Group_First_Row[g], first[g]);
    EXPECT_EQ(plate.Group_Last_Row[g], last[g]);
    EXPECT_NEAR(plate.F_ep_Rd_Groups[g], F[g] * KN, TOL);
  }
  EXPECT_TRUE(Has("F╬\\ep,Rd,3-5╬r = 497.23 kN")) << Show_Bytes(Text());
}

TEST_F(Gk5EndPlateTest, GoldenExtendedPlate) {
  for (int detail : {0, 2}) {
    SCOPED_TRACE(detail);
    Restart();
    Fresh();
    Use_Extended(108.5);
    plate.Row_Count = plate.Tension_Row_Count = 3;
    plate.p_rows[1] = 80;
    EXPECT_EQ(Run(stream, detail), 0);
    Expect_Golden(Bytes(), detail ? "anschluss/gk5_end_plate_detail2.txt"
                                  : "anschluss/gk5_end_plate_detail0.txt");
  }
}

} // namespace
