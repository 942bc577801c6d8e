// Data check of the connection parts of a side: end-plate length and
// overhangs by joint configuration, row groups and spacings, rows outside
// the end plate or the angle leg, the 4-bolt rule, row tables, the filler
// plate, fitted bolts, rows in the overhangs, the preload and the strap
// bolts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "material/bolt.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double DEG = 0.017453292519943295;
// Catalogue dimensions are stored in single precision.
const double TOL = 1e-5;

class ConnectionRows : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    g = &model->Geometry;
    Init_Joint_Geometry(g);
    g->Configuration = JOINT_BEAM_TO_COLUMN;
    g->Sides = SIDES_RIGHT;
    // HE 300 B: h 300, t_f 19.
    Init_Catalogue_Profile(&g->Column.Profile, PROFILE_TYPE_H, "HE300B");
    side = &g->Right_Side();
    Beam("IPE300");
    side->Connection_Kind = CONNECTION_END_PLATE;
    Set_Bolt_Record_Defaults(&side->Bolt); // M20 10.9, d_p 37
    Set_Bolt_Record_Defaults(&side->Flange_Bolt);
    side->End_Plate.t = 20.0;
    side->End_Plate.b = 200.0;
    side->Edge_E2 = 50.0;
    side->Row_Count = 1;
    side->Edge_Eo = 50.0;
  }

  // The beam as its own section in the connection (horizontal, no haunch).
  void Beam(const char *name) {
    Init_Catalogue_Profile(&side->Beam, PROFILE_TYPE_I, name);
    Copy_Profile_Record(&side->Beam, &side->Connection_Section);
  }
  void Rows(int n, double e_o, std::initializer_list<double> spacings) {
    side->Row_Count = n;
    side->Edge_Eo = e_o;
    int i = 0;
    for (double p : spacings) side->Row_Spacing[i++] = p;
  }
  int Check(FILE *document = nullptr, int messages = 0, int horizontal = 0) {
    Init_Joint_Check_Run(&run, g, horizontal, document, 1, messages);
    return Check_Side_Connection_Parts(&run, SIDE_RIGHT);
  }
  std::string Line(const char *text) { return std::string(text) + " " + Verdict_Red_Mark() + "\n"; }

  Joint_Geometry_Block *g = nullptr;
  Connection_Side *side = nullptr;
  Joint_Check_Run run;
};

} // namespace

// e_u = l_p - e_o - Σp with l_p = 240 (IPE 240 without overhangs); a
// spacing left open after the first repeats the one before; e_u below
// 0.001 puts a row outside the plate.
TEST_F(ConnectionRows, RowsOutsideTheEndPlate) {
  const struct {
    int n;
    double e_o, p1, p2, p2_after, e_u;
    bool error;
  } cases[] = {
      {3, 50.0, 100.0, 0.0, 100.0, -10.0, true},  // the open spacing becomes 100
      {3, 40.0, 100.0, 100.0, 100.0, 0.0, true},  // last row on the lower edge
      {3, 39.9, 100.0, 100.0, 100.0, 0.1, false}, // just inside
      {3, 40.0, 80.0, 0.05, 80.0, 40.0, false},   // below 0.1 counts as open
      {2, 50.0, 200.0, 0.0, 0.0, -10.0, true},    // two rows: nothing to repeat
      {1, 120.0, 0.0, 0.0, 0.0, 120.0, false},    // a single row
      {1, 240.0, 0.0, 0.0, 0.0, 0.0, true},       // a single row on the edge
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " e_o " << c.e_o << " p1 " << c.p1);
    Beam("IPE240");
    side->End_Plate_Overhang_Top = side->End_Plate_Overhang_Bottom = 0.0;
    Rows(c.n, c.e_o, {c.p1, c.p2});
    EXPECT_EQ(Check(), c.error ? 1 : 0);
    EXPECT_EQ(run.Error, c.error ? 1 : 0);
    EXPECT_NEAR(side->End_Plate.l, 240.0, TOL);
    EXPECT_NEAR(side->Row_Spacing[1], c.p2_after, TOL);
    EXPECT_NEAR(side->Edge_Eu, c.e_u, 1e-4);
  }
}

// The finding is one red line in the document and one box.
TEST_F(ConnectionRows, RowOutsideIsReportedInDocumentAndBox) {
  Beam("IPE240");
  Rows(3, 50.0, {100.0, 0.0});
  EXPECT_EQ(Check(stream, 1), 1);
  EXPECT_EQ(run.Side_Error, 1);
  EXPECT_EQ(Text(), Line("Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs"));
  EXPECT_STREQ(ZekGetMessageLog(), "Schraubenreihe außerhalb des Stirnblechs!");

  // Without document and switch the same result, nothing shown.
  ZekClearMessageLog();
  Restart();
  Rows(3, 50.0, {100.0, 0.0});
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(Bytes(), "");
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

// A new joint of the beam-to-column product: HE 280 A beam (h 270), end
// plate with overhangs 80 and 20, rows at 40, 90 and 170.
TEST_F(ConnectionRows, NewBeamToColumnJointGetsItsPlateLength) {
  Use_Application(APPLICATION_BEAM_COLUMN);
  Reset_Joint_Model(model);
  const Connection_Side &right = model->Geometry.Right_Side();
  EXPECT_NEAR(right.End_Plate.l, 370.0, TOL);
  EXPECT_NEAR(right.Edge_Eu, 70.0, TOL);
  // w = b_p - 2 e_2 = 280 - 100.
  EXPECT_NEAR(right.Bolt_Gauge_W, 180.0, TOL);
}

// Overhangs of an ordinary end plate reach at most 0.8 of the flange into
// the plate (beam flanges of 15 and 12 mm); with a tension strap the top
// overhang is the strap's.
TEST_F(ConnectionRows, OverhangsOfAnOrdinaryEndPlate) {
  const struct {
    int strap;
    double h_po, h_pu, h_po_after, h_pu_after;
  } cases[] = {
      {0, -20.0, -20.0, -12.0, -9.6},
      {0, -5.0, 30.0, -5.0, 30.0},
      {0, 90.0, 20.0, 90.0, 20.0},
      {1, -20.0, -20.0, -20.0, -20.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "h_po " << c.h_po << " strap " << c.strap);
    side->Connection_Section.h = 400.0;
    side->Connection_Section.t_fo = 15.0;
    side->Connection_Section.t_fu = 12.0;
    side->End_Plate_Overhang_Top = c.h_po;
    side->End_Plate_Overhang_Bottom = c.h_pu;
    g->Tension_Strap = c.strap;
    Check();
    EXPECT_DOUBLE_EQ(side->End_Plate_Overhang_Top, c.h_po_after);
    EXPECT_DOUBLE_EQ(side->End_Plate_Overhang_Bottom, c.h_pu_after);
    EXPECT_DOUBLE_EQ(side->End_Plate.l, c.h_po_after + 400.0 + c.h_pu_after);
  }
}

// Horizontal connections lie across the column (HE 300 B: h_c 300,
// t_f 19): overhangs down to -0.8·19 = -15.2, l_p = h_po + h_c/cos α + h_pu,
// plus L_v/cos α for a haunch and once more at a T-joint.
TEST_F(ConnectionRows, HorizontalConnectionsSpanTheColumn) {
  const struct {
    int configuration;
    double alpha_b, alpha_v, L_v, h_po, h_pu, h_po_after, l_p;
  } cases[] = {
      {JOINT_FRAME_CORNER, 0.0, 0.0, 0.0, -20.0, 10.0, -15.2, -15.2 + 300.0 + 10.0},
      {JOINT_FRAME_CORNER, 10.0, 10.0, 0.0, 0.0, 0.0, 0.0, 300.0 / cos(10.0 * DEG)},
      {JOINT_FRAME_CORNER, 0.0, 10.0, 500.0, 0.0, 0.0, 0.0, 800.0},
      {JOINT_T_JOINT, 0.0, 10.0, 500.0, 0.0, -30.0, 0.0, 300.0 + 1000.0 - 15.2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "configuration " << c.configuration << " L_v " << c.L_v);
    g->Configuration = c.configuration;
    g->Variant = VARIANT_HORIZONTAL;
    side->Beam_Angle = c.alpha_b;
    side->Haunch_Angle = c.alpha_v;
    side->Haunch_Length = c.L_v;
    side->Beam_Inclined = fabs(c.alpha_b) > 0.1;
    side->Haunch_Present = fabs(c.alpha_v - c.alpha_b) > 0.1;
    side->End_Plate_Overhang_Top = c.h_po;
    side->End_Plate_Overhang_Bottom = c.h_pu;
    Check();
    EXPECT_NEAR(side->End_Plate_Overhang_Top, c.h_po_after, TOL);
    EXPECT_NEAR(side->End_Plate.l, c.l_p, 1e-4);
  }
}

// Diagonal frame corner, IPE 300 on HE 300 B, t_p 20: φ = atan2(300, 300)
// = 45° for a horizontal beam, so the connection is inclined by 45°, the
// overhangs reach -20 and +20 and l_p = h_po + h_pu + 300/cos 45°.
TEST_F(ConnectionRows, DiagonalFrameCornerPlate) {
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = VARIANT_DIAGONAL;
  side->End_Plate_Overhang_Top = -30.0;
  side->End_Plate_Overhang_Bottom = 0.0;
  Check();
  EXPECT_NEAR(side->Connection_Angle, 45.0, 1e-9);
  EXPECT_NEAR(side->End_Plate_Overhang_Top, -20.0, 1e-9);
  EXPECT_NEAR(side->End_Plate_Overhang_Bottom, 20.0, 1e-9);
  EXPECT_NEAR(side->End_Plate.l, 300.0 * sqrt(2.0), 1e-9);

  // Beam at 10°: φ = atan2(300/cos 10° - tan 10°·300, 300) = 40°, the
  // connection at 90° - 10° - 40° = 40°; the top overhang stays 0.
  side->Beam_Angle = side->Haunch_Angle = 10.0;
  side->Beam_Inclined = 1;
  side->End_Plate_Overhang_Top = side->End_Plate_Overhang_Bottom = 0.0;
  Check();
  EXPECT_NEAR(side->Connection_Angle, 40.0, 1e-9);
  EXPECT_NEAR(side->End_Plate_Overhang_Top, 0.0, 1e-9);
  EXPECT_NEAR(side->End_Plate_Overhang_Bottom, 20.0 * tan(40.0 * DEG), 1e-9);
  EXPECT_NEAR(side->End_Plate.l, 16.781993 + 300.0 / cos(40.0 * DEG), 1e-6);
}

// With the horizontal derivation a downward beam with stiffeners reaches
// over the column flange: h_po ≥ sin α_b·(t_fo + t_fu - h) (+ t_k).
TEST_F(ConnectionRows, DownwardBeamOfHorizontalCorner) {
  const struct {
    int horizontal, stiffeners, strap_mode;
    double t_k, h_po_after;
  } cases[] = {
      {1, 1, STRAP_MODE_NORMAL, 0.0, 48.6215},  {1, 1, STRAP_MODE_NORMAL, 15.0, 63.6215},
      {0, 1, STRAP_MODE_NORMAL, 15.0, 0.0},     {1, 0, STRAP_MODE_NORMAL, 15.0, 0.0},
      {1, 1, STRAP_MODE_HEAD_PLATE, 15.0, 0.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "switch " << c.horizontal << " t_k " << c.t_k);
    g->Configuration = JOINT_FRAME_CORNER;
    g->Variant = VARIANT_HORIZONTAL;
    g->Head_Plate_Thickness = c.t_k;
    side->Beam_Angle = side->Haunch_Angle = -10.0;
    side->Beam_Inclined = 1;
    side->Transverse_Stiffeners = c.stiffeners;
    side->Strap_Mode = c.strap_mode;
    side->Connection_Section.h = 300.0;
    side->Connection_Section.t_fo = side->Connection_Section.t_fu = 10.0;
    side->End_Plate_Overhang_Top = 0.0;
    side->End_Plate_Overhang_Bottom = 0.0;
    Check(nullptr, 0, c.horizontal);
    // sin 10°·280 = 48.6215
    EXPECT_NEAR(side->End_Plate_Overhang_Top, c.h_po_after, 1e-4);
  }
}

// The four row counts of the groups for n = 4.
TEST_F(ConnectionRows, RowGroups) {
  const struct {
    int individually, automatic;
    int tension_top, tension_bottom, shear_top, shear_bottom;
    int expected[4];
  } cases[] = {
      {0, 0, 6, 2, 1, 9, {4, 2, 1, 4}}, // limited to n
      {0, 1, 3, 5, 5, 0, {3, 4, 4, 0}},
      {1, 0, 3, 1, 1, 1, {3, 1, 1, 3}}, // shear rows: the others of each end
      {1, 0, 4, 6, 0, 0, {4, 6, 1, 1}}, // at least one
      // Tension counts below 0 from a damaged file: at most every row.
      {1, 0, INT32_MIN, -1, 0, 0, {INT32_MIN, -1, 4, 4}},
      {1, 1, 1, 1, 1, 1, {4, 4, 4, 4}}, // automatic groups: every row
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "individually " << c.individually << " automatic "
                                    << c.automatic << " tension " << c.tension_top);
    g->Rows_Individually = c.individually;
    g->Auto_Bolt_Groups = c.automatic;
    Rows(4, 50.0, {80.0, 80.0, 80.0});
    side->Tension_Rows_Top = c.tension_top;
    side->Tension_Rows_Bottom = c.tension_bottom;
    side->Shear_Rows_Top = c.shear_top;
    side->Shear_Rows_Bottom = c.shear_bottom;
    Check();
    EXPECT_EQ(side->Tension_Rows_Top, c.expected[0]);
    EXPECT_EQ(side->Tension_Rows_Bottom, c.expected[1]);
    EXPECT_EQ(side->Shear_Rows_Top, c.expected[2]);
    EXPECT_EQ(side->Shear_Rows_Bottom, c.expected[3]);
  }
}

// Inner gauge w = b_p - 2·e_2 (- 2·w_2 with 4 bolts); 4 bolts per row only
// in a beam splice.
TEST_F(ConnectionRows, GaugeAndFourBoltsPerRow) {
  const struct {
    int configuration, bolts;
    double w;
    bool error;
  } cases[] = {
      {JOINT_BEAM_TO_COLUMN, 2, 180.0, false},
      {JOINT_BEAM_TO_COLUMN, 4, 70.0, true},
      {JOINT_BEAM_SPLICE, 4, 70.0, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "configuration " << c.configuration << " bolts " << c.bolts);
    Restart();
    g->Configuration = c.configuration;
    side->End_Plate.b = 280.0;
    side->Bolts_Per_Row = c.bolts;
    side->Bolt_Spacing_W2 = 55.0;
    EXPECT_EQ(Check(stream, 0), c.error ? 1 : 0);
    EXPECT_NEAR(side->Bolt_Gauge_W, c.w, 1e-9);
    EXPECT_EQ(Has("4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß "
                  "nachgewiesen werden " +
                  std::string(Verdict_Red_Mark())),
              c.error);
  }
}

// Rows beyond n take the layout default, spacings beyond n - 1 are cleared;
// with 2 bolts every row has 2 inner bolts, with 4 every 4-bolt row kind 1.
TEST_F(ConnectionRows, RowTables) {
  for (int i = 0; i < JOINT_MAX_ROWS; ++i) {
    side->Row_Bolts[i] = 3;
    side->Row_Kind[i] = ROW_KIND_NONE;
    side->Row_Spacing[i] = 33.0;
  }
  Rows(3, 50.0, {80.0, 80.0});
  side->Connection_Kind = CONNECTION_WELDED; // the tables of every kind
  Check();
  for (int i = 0; i < JOINT_MAX_ROWS; ++i) {
    EXPECT_EQ(side->Row_Bolts[i], 2) << i;
    EXPECT_EQ(side->Row_Kind[i], ROW_KIND_INNER) << i;
    EXPECT_DOUBLE_EQ(side->Row_Spacing[i], i < 2 ? 80.0 : 0.0) << i;
  }

  g->Configuration = JOINT_BEAM_SPLICE;
  side->Connection_Kind = CONNECTION_END_PLATE;
  side->Bolts_Per_Row = 4;
  const int bolts[] = {4, 2, 4};
  const int kinds[] = {ROW_KIND_OUTER, ROW_KIND_NONE, ROW_KIND_OUTER};
  for (int i = 0; i < 3; ++i) {
    side->Row_Bolts[i] = bolts[i];
    side->Row_Kind[i] = kinds[i];
  }
  Check();
  EXPECT_EQ(side->Row_Kind[0], ROW_KIND_INNER);
  EXPECT_EQ(side->Row_Bolts[1], 2);
  EXPECT_EQ(side->Row_Kind[1], ROW_KIND_NONE);
  EXPECT_EQ(side->Row_Kind[2], ROW_KIND_INNER);
  EXPECT_EQ(side->Row_Bolts[3], 4);
  EXPECT_EQ(side->Row_Kind[3], ROW_KIND_INNER);
}

// A row count outside 0-20 never indexes past the tables.
TEST_F(ConnectionRows, RowCountOutsideTheTablesStaysInside) {
  side->Row_Count = 25;
  side->Edge_Eo = 10.0;
  for (double &p : side->Row_Spacing) p = 1.0;
  EXPECT_EQ(Check(), 0);
  // l_p 320 less e_o and the 19 spacings of 20 rows.
  EXPECT_NEAR(side->Edge_Eu, side->End_Plate.l - 10.0 - 19.0, TOL);
  side->Row_Count = -3;
  Check();
  EXPECT_NEAR(side->Edge_Eu, side->End_Plate.l - 10.0, TOL);
}

// Leg 1 of an angle 150 x 90 x 12 (root 11): the last beam-flange row must
// lie beyond t_a + r_a from the heel: 150 - (n_t - 1)·p_t - (12 + e_t) - r_a;
// a welded angle counts its weld throat (5) in place of the root. More rows
// than the side's 20 (only a data file has them) are refused even where
// p_t = 0 puts them all on one spot inside the leg.
TEST_F(ConnectionRows, RowsOutsideTheAngleLeg) {
  side->Connection_Kind = CONNECTION_FLANGE_ANGLES;
  const struct {
    int rolled, rows;
    double e_t, p_t;
    bool error, too_many;
  } cases[] = {
      {1, 2, 30.0, 70.0, false, false}, // 27 mm to spare
      {1, 2, 30.0, 97.0, true, false},  // on the root
      {1, 2, 30.0, 96.9, false, false},  {1, 1, 127.0, 500.0, true, false},
      {1, 0, 200.0, 0.0, false, false}, // no rows at the beam flange
      {0, 2, 30.0, 103.0, true, false},  {0, 2, 30.0, 102.9, false, false},
      {1, 20, 30.0, 0.0, false, false},  {1, 21, 30.0, 0.0, false, true},
      {1, 1999, 30.0, 0.0, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "rolled " << c.rolled << " rows " << c.rows << " p_t " << c.p_t);
    Restart();
    Profile_Record &angle = side->Angle;
    Init_Profile_Record(&angle);
    angle.type = PROFILE_TYPE_ANGLE;
    angle.rolled = c.rolled;
    angle.h = 150.0;
    angle.b_fo = 90.0;
    angle.t_w = angle.t_fo = 12.0;
    angle.r_o = 11.0;
    angle.a_o = 5.0;
    side->Flange_Rows = c.rows;
    side->Flange_Row_Edge = c.e_t;
    side->Flange_Row_Spacing = c.p_t;
    Check(stream, 0);
    EXPECT_EQ(Has("Mindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 "
                  "(Trägerflansch) " +
                  std::string(Verdict_Red_Mark())),
              c.error);
    EXPECT_EQ(Has("Anzahl der Schraubenreihen am Winkelschenkel 1 (Trägerflansch) n╬\\t╬r = " +
                  std::to_string(c.rows) + " > max n╬\\t╬r = 20 " + Verdict_Red_Mark()),
              c.too_many);
    if (c.error || c.too_many) {
      EXPECT_EQ(run.Error, 1);
    }
  }
}

// Filler plate of M20 bolts (d 20, washer 37): no size is 4·d, a size below
// the washer becomes the washer; for every connection kind.
TEST_F(ConnectionRows, FillerPlateSize) {
  const struct {
    int kind;
    double b, l, b_after, l_after;
  } cases[] = {
      {CONNECTION_END_PLATE, 0.0, 0.0, 80.0, 80.0},
      {CONNECTION_WELDED, 10.0, 0.0005, 37.0, 80.0},
      {CONNECTION_FLANGE_ANGLES, 120.0, 36.0, 120.0, 37.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " b " << c.b);
    side->Connection_Kind = c.kind;
    side->Filler_Plate.b = c.b;
    side->Filler_Plate.l = c.l;
    Check();
    EXPECT_DOUBLE_EQ(side->Filler_Plate.b, c.b_after);
    EXPECT_DOUBLE_EQ(side->Filler_Plate.l, c.l_after);
  }
}

// A present filler plate without thickness is refused, except in a splice.
TEST_F(ConnectionRows, PresentFillerPlateIsChecked) {
  side->Filler_Plate_Present = 1;
  side->Filler_Plate.t = 0.0;
  EXPECT_EQ(Check(stream, 0), 1);
  EXPECT_TRUE(Has("Flanschverstärkung: "));
  g->Configuration = JOINT_BEAM_SPLICE;
  EXPECT_EQ(Check(), 0);
  side->Filler_Plate.t = 10.0;
  g->Configuration = JOINT_BEAM_TO_COLUMN;
  EXPECT_EQ(Check(), 0);
}

// A fitted bolt with its thread in the shear plane is refused; the flange
// bolt of an angle connection too unless the bolts are uniform.
TEST_F(ConnectionRows, FittedBoltsHaveTheirShankInTheShearPlane) {
  const std::string line = Line("Bei Passschrauben liegt der Schaft in der Scherfuge");
  const struct {
    int kind, fitted, thread, flange_fitted, flange_thread, uniform;
    int findings;
  } cases[] = {
      {CONNECTION_END_PLATE, 1, 1, 0, 0, 0, 1},     {CONNECTION_END_PLATE, 1, 0, 0, 0, 0, 0},
      {CONNECTION_END_PLATE, 0, 1, 1, 1, 0, 0},     {CONNECTION_FLANGE_ANGLES, 0, 0, 1, 1, 0, 1},
      {CONNECTION_FLANGE_ANGLES, 1, 1, 1, 1, 0, 2}, {CONNECTION_FLANGE_ANGLES, 0, 0, 1, 1, 1, 0},
      {CONNECTION_WELDED, 1, 1, 0, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " fitted " << c.fitted << " flange "
                                    << c.flange_fitted << " uniform " << c.uniform);
    Restart();
    ZekClearMessageLog();
    side->Connection_Kind = c.kind;
    if (c.kind == CONNECTION_FLANGE_ANGLES) Init_Profile_L120x10(&side->Angle);
    side->Bolt.Fitted = c.fitted;
    side->Bolt_Thread = c.thread;
    side->Flange_Bolt.Fitted = c.flange_fitted;
    side->Flange_Bolt_Thread = c.flange_thread;
    g->Uniform_Bolts_In_Effect = c.uniform;
    EXPECT_EQ(Check(stream, 1), c.findings ? 1 : 0);
    std::string text = Text(), expected;
    for (int i = 0; i < c.findings; ++i) expected += line;
    EXPECT_EQ(text, expected);
    EXPECT_EQ(std::string(ZekGetMessageLog())
                      .find("Bei Passschrauben liegt der Schaft in der "
                            "Scherfuge !") != std::string::npos,
              c.findings > 0);
  }
}

// At most one row in each overhang: top e_o < h_po with e_o + p_1 ≤ h_po,
// bottom e_u < h_pu with e_u + p_(n-1) ≤ h_pu. IPE 300: l_p = 420 with an
// overhang of 120.
TEST_F(ConnectionRows, AtMostOneRowInEachOverhang) {
  const char *top = "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden";
  const char *bottom =
      "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden";
  const struct {
    double h_po, h_pu, e_o, p1;
    int n;
    const char *finding;
  } cases[] = {
      {120.0, 0.0, 40.0, 60.0, 2, top},      // both rows above the beam
      {120.0, 0.0, 40.0, 80.0, 2, top},      // second row on the flange line
      {120.0, 0.0, 40.0, 90.0, 2, nullptr},  // second row below
      {120.0, 0.0, 40.0, 60.0, 1, nullptr},  // one row
      {120.0, 0.0, 120.0, 10.0, 2, nullptr}, // first row not in the overhang
      {0.0, 120.0, 320.0, 60.0, 2, bottom},  // e_u = 40
      {0.0, 120.0, 290.0, 90.0, 2, nullptr}, // e_u = 40, 40 + 90 > 120
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "h_po " << c.h_po << " e_o " << c.e_o << " p1 " << c.p1);
    Restart();
    ZekClearMessageLog();
    side->End_Plate_Overhang_Top = c.h_po;
    side->End_Plate_Overhang_Bottom = c.h_pu;
    Rows(c.n, c.e_o, {c.p1});
    EXPECT_EQ(Check(stream, 1), c.finding ? 1 : 0);
    EXPECT_EQ(Text(), c.finding ? Line(c.finding) : "");
    EXPECT_STREQ(ZekGetMessageLog(), c.finding ? (std::string(c.finding) + " !").c_str() : "");
  }
}

// Preload per bolt: 0 without preloading, 0.7·f_ub·A_s = 0.7·1000·244.8 =
// 171360 N for a friction-grip connection of M20 10.9, else the given one
// (not below 0).
TEST_F(ConnectionRows, BoltPreload) {
  const struct {
    int large_series, friction_grip;
    double given, expected;
  } cases[] = {
      {1, 1, 5000.0, 171360.0},
      {1, 0, 5000.0, 5000.0},
      {1, 0, -5.0, 0.0},
      {0, 0, 5000.0, 0.0}, // not preloadable
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "series " << c.large_series << " grip " << c.friction_grip);
    Set_Bolt_Record_Defaults(&side->Bolt);
    side->Bolt.Large_Key_Width = c.large_series;
    side->Bolt.Friction_Grip = c.friction_grip;
    side->Bolt_Preload = c.given;
    Check();
    EXPECT_NEAR(side->Bolt_Preload, c.expected, 1e-6);
  }
}

// The strap bolts of a frame corner of variant 1 or 2 with a tension strap.
TEST_F(ConnectionRows, StrapBolts) {
  const struct {
    int configuration, variant, strap, fitted, thread;
    bool error;
  } cases[] = {
      {JOINT_FRAME_CORNER, VARIANT_VERTICAL, 1, 1, 1, true},
      {JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, 1, 1, 1, true},
      {JOINT_FRAME_CORNER, VARIANT_VERTICAL, 1, 1, 0, false},
      {JOINT_FRAME_CORNER, VARIANT_VERTICAL, 0, 1, 1, false},
      {JOINT_FRAME_CORNER, VARIANT_DIAGONAL, 1, 1, 1, false},
      {JOINT_T_JOINT, VARIANT_VERTICAL, 1, 1, 1, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "configuration " << c.configuration << " variant "
                                    << c.variant << " strap " << c.strap);
    Restart();
    g->Configuration = c.configuration;
    g->Variant = c.variant;
    g->Tension_Strap = c.strap;
    Set_Bolt_Record_Defaults(&g->Strap_Bolt);
    g->Strap_Bolt.Fitted = c.fitted;
    g->Strap_Bolt_Thread = c.thread;
    Init_Joint_Check_Run(&run, g, 0, stream, 1, 0);
    EXPECT_EQ(Check_Tension_Strap_Bolts(&run), c.error ? 1 : 0);
    EXPECT_EQ(run.Error, c.error ? 1 : 0);
    EXPECT_EQ(Text(), c.error ? Line("Bei Passschrauben liegt der Schaft in der Scherfuge") : "");
  }
}

// A refused end plate or bolt is an error of the side.
TEST_F(ConnectionRows, RefusedPartsAreErrors) {
  side->End_Plate.t = 0.0;
  EXPECT_EQ(Check(stream, 0), 1);
  EXPECT_TRUE(Has("Stirnblech: "));
  side->End_Plate.t = 20.0;
  EXPECT_EQ(Check(), 0);
}
