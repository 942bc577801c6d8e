// The bolt rows of an end plate under the design forces: the rows in the
// elastic tension zone (also under a pure normal force), the rows below the
// compression point, the row in a single overhang under tension, the
// centroid note and the effective bolts per row. The side is the IPE 500
// with the 600 mm end plate (h_p,o 80, h_p,u 20, e_o 40, p 100/100/140/140):
// row lever arms 532, 432, 332, 192 and 52 mm, z_b = 484, z_bo = z_bu = 242.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double kN = 1e3;
const double kNm = 1e6;

class EndPlateRowsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    r = new Side_Result{};
    Use_Application(153);
    ASSERT_EQ(Read_Joint_Fixture("endplate_ipe500_153_01.INP", model), JOINT_READ_OK);
    model->Geometry.Rows_Individually = 1;
    model->Geometry.Elastic_Bolt_Forces = 1;
    Prepare_Side_Result(model, 0, 0, r, 0);
  }
  void TearDown() override {
    delete r;
    JointTest::TearDown();
  }

  int Limit(double N, double M, int detail = 1) {
    return Limit_Rows_To_Elastic_Zone(model, 0, r, N, M, stream, detail);
  }

  const Profile_Record &Section() { return r->Side_Copy.Connection_Section; }

  Side_Result *r = nullptr;
};

TEST_F(EndPlateRowsTest, SideModelHasTheRowsOfThePlate) {
  const double h_r[] = {532, 432, 332, 192, 52};
  for (int i = 0; i < 5; i++) EXPECT_NEAR(r->h_r[i], h_r[i], 1e-9) << i;
  // Rows counted one by one with automatic groups: every row counts.
  EXPECT_EQ(r->n_r, 5);
  EXPECT_EQ(r->n_t, 5);
  EXPECT_EQ(r->n_v, 5);
  EXPECT_EQ(r->h_po, 80);
  EXPECT_EQ(r->e_u, 80);
}

// The driver's side model turned upside down, checked against the rows of
// a plate of three (s_1 50, p 80 / 90, e_3 45, h 400, p_o 20, p_u 30).
TEST_F(EndPlateRowsTest, SideModelLeverArmsTurned) {
  Connection_Side &s = model->Geometry.Right_Side();
  Set_I_Profile(&s.Beam, 400, 180, 8.6, 13.5, 21);
  s.Beam.t_fo = 12;
  s.Beam.t_fu = 14;
  s.Connection_Section = s.Beam;
  s.Row_Count = 3;
  s.Edge_Eo = 50;
  s.Row_Spacing[0] = 80;
  s.Row_Spacing[1] = 90;
  s.Edge_Eu = 45;
  s.End_Plate_Overhang_Top = 20;
  s.End_Plate_Overhang_Bottom = 30;
  Side_Result turned{};
  Prepare_Side_Result(model, 0, 0, &turned, 1);
  EXPECT_NEAR(turned.h_r[0], 379, 1e-9);
  EXPECT_NEAR(turned.h_r[1], 289, 1e-9);
  EXPECT_NEAR(turned.h_r[2], 209, 1e-9);
  Side_Result plain{};
  Prepare_Side_Result(model, 0, 0, &plain, 0);
  EXPECT_NEAR(plain.h_r[0], 363, 1e-9);
  EXPECT_NEAR(plain.h_r[1], 283, 1e-9);
  EXPECT_NEAR(plain.h_r[2], 193, 1e-9);
}

// Pure bending: the neutral axis at z_b/2 = 242 mm leaves the rows at 532,
// 432 and 332 mm in tension.
TEST_F(EndPlateRowsTest, PureBendingCountsRowsAboveNeutralAxis) {
  const double M = 200 * kNm;
  EXPECT_EQ(Limit(0, M), 0);
  EXPECT_EQ(r->n_r, 3);
  EXPECT_EQ(r->n_t, 3);
  EXPECT_TRUE(r->Computed_Components & RESULT_ROWS_ELASTIC_ZONE);
  const double sigma = M * 242 / Section().I_y;
  char line[200];
  snprintf(line, sizeof line,
           "Schraubenreihen in der elastischen Zugzone\xCEr  \x88  3 Reihen maßgebend "
           "(\xCC\xCE\\o\xCEr = %.1f N/mm\xFD, \xCC\xCE\\u\xCEr = %.1f N/mm\xFD) ",
           sigma, -sigma);
  EXPECT_TRUE(Has(line)) << Show_Bytes(Bytes());
}

// The neutral axis x = 484 (N/A + M z/I) / (2 M z/I) lies above the top row
// (here about 659 mm): no row.
TEST_F(EndPlateRowsTest, CompressionAboveFirstRowFails) {
  r->n_t = 3;
  EXPECT_EQ(Limit(1000 * kN, 100 * kNm), 1);
  EXPECT_EQ(r->n_r, 0);
  EXPECT_EQ(r->n_t, 0);
  EXPECT_TRUE(r->Computed_Components & RESULT_ROWS_ELASTIC_ZONE);
  EXPECT_TRUE(Has("keine Schraubenreihe in der elastischen Zugzone vorhanden"));
}

// Equal edge stresses: the whole section is in tension or in compression.
TEST_F(EndPlateRowsTest, PureNormalForce) {
  struct Case {
    double N;
    int failed, rows;
  };
  const Case cases[] = {{-500 * kN, 0, 5}, {500 * kN, 1, 0}, {0.0, 0, 5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.N);
    Prepare_Side_Result(model, 0, 0, r, 0);
    Restart();
    EXPECT_EQ(Limit(c.N, 0), c.failed);
    EXPECT_EQ(r->n_r, c.rows);
    EXPECT_EQ(Has("keine Schraubenreihe"), c.failed == 1);
    EXPECT_EQ((r->Computed_Components & RESULT_ROWS_ELASTIC_ZONE) != 0, c.failed == 1);
  }
}

TEST_F(EndPlateRowsTest, NoTensionRowFailsAndKeepsStatus) {
  r->n_r = 0;
  EXPECT_EQ(Limit(0, 200 * kNm), 1);
  EXPECT_EQ(r->n_t, 0);
  EXPECT_FALSE(r->Computed_Components & RESULT_ROWS_ELASTIC_ZONE);
  EXPECT_TRUE(Has("keine Schraubenreihe in der elastischen Zugzone vorhanden"));
}

// Every row in tension: the counts stay; the line is written only when the
// zone limited the rows before.
TEST_F(EndPlateRowsTest, AllRowsInZone) {
  EXPECT_EQ(Limit(-2000 * kN, 10 * kNm), 0);
  EXPECT_EQ(r->n_r, 5);
  EXPECT_EQ(r->n_t, 5);
  EXPECT_TRUE(Bytes().empty());
  r->Computed_Components |= RESULT_ROWS_ELASTIC_ZONE;
  EXPECT_EQ(Limit(-2000 * kN, 10 * kNm, 2), 0);
  EXPECT_TRUE(
      Has("\xCEHSchraubenreihen in der elastischen Zugzone\xCEr  \x88  5 Reihen maßgebend "));
}

TEST_F(EndPlateRowsTest, WithoutBothOptionsNothingChanges) {
  for (int option = 0; option < 2; option++) {
    model->Geometry.Rows_Individually = option;
    model->Geometry.Elastic_Bolt_Forces = 1 - option;
    EXPECT_EQ(Limit(1000 * kN, 0), 0);
    EXPECT_EQ(r->n_r, 5);
    EXPECT_EQ(r->Computed_Components, 0);
  }
  EXPECT_TRUE(Bytes().empty());
}

// A last row at 0.0005 mm lies at the compression point: it is dropped and
// e_u grows by its spacing (600 - 40 - 100 instead of 600 - 40 - 200).
TEST_F(EndPlateRowsTest, RowAtCompressionPointDropped) {
  struct Case {
    int load_case;
    const char *text;
  };
  const Case cases[] = {{LOAD_CASE_BENDING, "Biegung: Schraubenreihen unterhalb"},
                        {LOAD_CASE_COMPRESSION, "Druck mit Biegung: Schraubenreihen unterhalb"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.load_case);
    Prepare_Side_Result(model, 0, 0, r, 0);
    Restart();
    r->n_r = 3;
    r->n_t = 3;
    r->h_r[2] = 0.0005;
    Adapt_Rows_To_Load_Case(model, 0, r, c.load_case, stream, 1, 1);
    EXPECT_EQ(r->n_r, 2);
    EXPECT_EQ(r->n_t, 2);
    EXPECT_EQ(r->h_r[2], 0.0);
    EXPECT_EQ(r->p_rows[1], 0.0);
    EXPECT_NEAR(r->e_u, 460, 1e-9);
    EXPECT_EQ(r->n_act, 2);
    EXPECT_TRUE(Has(c.text));
  }
  // Without the heading of the partial forces no line.
  Restart();
  Prepare_Side_Result(model, 0, 0, r, 0);
  r->h_r[4] = -10;
  Adapt_Rows_To_Load_Case(model, 0, r, LOAD_CASE_BENDING, stream, 1, 0);
  EXPECT_EQ(r->n_r, 4);
  EXPECT_TRUE(Bytes().empty());
}

// Under tension the first row sits in the upper overhang (e_o 40 < 80) and
// the last one outside the lower (e_u 80 > 20): the first row is left out.
// The remaining rows at 432, 332, 192 and 52 mm have their centroid at 252
// mm: 252 + 250 + 8 - 500 = 10 mm off the beam's axis.
TEST_F(EndPlateRowsTest, TensionLeavesOutRowInSingleOverhang) {
  Adapt_Rows_To_Load_Case(model, 0, r, LOAD_CASE_TENSION, stream, 1, 1);
  EXPECT_EQ(r->Tension_Bolts_Row[0], 0);
  for (int i = 1; i < 5; i++) EXPECT_EQ(r->Tension_Bolts_Row[i], 2);
  EXPECT_EQ(r->n_act, 4);
  EXPECT_TRUE(Has("Zug: Unsymmetrischer Anschluss  \x88  Schraubenreihe im Überstand wird "
                  "ignoriert "));
  EXPECT_TRUE(Has("Zug: Schwerachse von Schraubenbild und Träger stimmen nicht überein "
                  "(\xA3 = 10.0 mm) "));
}

TEST_F(EndPlateRowsTest, TensionKeepsRowsInBothOverhangs) {
  r->h_pu = 100; // the last row now lies in the lower overhang too
  Adapt_Rows_To_Load_Case(model, 0, r, LOAD_CASE_TENSION, nullptr, 1, 1);
  for (int i = 0; i < 5; i++) EXPECT_EQ(r->Tension_Bolts_Row[i], 2);
  EXPECT_EQ(r->n_act, 5);
}

TEST_F(EndPlateRowsTest, EffectiveBoltsPerRow) {
  struct Case {
    int per_row, row_count, odd_row, odd_bolts, effective;
  };
  const Case cases[] = {
      {4, 5, -1, 0, 4}, // every row with 4 bolts
      {4, 5, 2, 2, 2},  // one row of 2
      {4, 5, 4, 0, 2},  // a row entry 0
      {4, 0, 0, 2, 4},  // no row entries
      {2, 5, -1, 0, 2},
  };
  Connection_Side &s = model->Geometry.Right_Side();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.per_row * 1000 + c.row_count * 100 + c.odd_row * 10 + c.odd_bolts);
    s.Bolts_Per_Row = c.per_row;
    s.Row_Count = c.row_count;
    for (int i = 0; i < JOINT_MAX_ROWS; i++) s.Row_Bolts[i] = c.per_row;
    if (c.odd_row >= 0) s.Row_Bolts[c.odd_row] = c.odd_bolts;
    Adapt_Rows_To_Load_Case(model, 0, r, LOAD_CASE_BENDING, nullptr, 0, 0);
    EXPECT_EQ(s.Effective_Bolts_Per_Row, c.effective);
  }
}

} // namespace
