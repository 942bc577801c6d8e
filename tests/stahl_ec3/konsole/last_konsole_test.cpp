// The load conversion of a bracket between bracket loads and node forces,
// the load test of a combination, and the load tables' bytes, on the
// new-bracket defaults (column h - z_s = 135 mm, Δa = 245 mm, welded).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/konsole/last_konsole.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/common/test_util.h"
#include "tests/stahl_ec3/konsole/bracket_fixture.h"

namespace {

// Checks how bracket loads F and H turn into node forces N, M and V and back, which combinations
// count as loaded, and how the load tables are printed. Input_Kind gives the direction: 0 starts
// from F and H, 1 from the node forces. The tests write into the record's own load rows, mostly
// through Main, then call Converted or Table for the text or look at the same row for the results.
// Forces are in N and moments in N·mm, while the text shows kN and kNm. SetUp switches the
// connection check on, without which column forces are not counted as load.
class BracketLoadTest : public BracketTest {
protected:
  void SetUp() override {
    BracketTest::SetUp();
    ASSERT_EQ(Read_Fixture_Bracket("new_bracket_181.tmp"), 0);
    bracket->Options[BRACKET_OPTION_CONNECTION_CHECK] = 1;
  }
  // Points into the row itself at the start of the side's block. Alloc_Bracket_Load_Table replaces
  // the tables, so a pointer taken earlier must be fetched again after it.
  double *Main(int k, int side) {
    return bracket->Main_Loads[k].Values + side * BRACKET_LOAD_SIDE_STRIDE;
  }
  // The two flags choose which tables are converted; by default that is the main one alone. The
  // results stay in the bracket, and the returned text is the protocol of the conversion.
  std::string Converted(int main = 1, int fatigue = 0) {
    FILE *document = tmpfile();
    Convert_Bracket_Loads(bracket, main, fatigue, document);
    const std::string text = Stream_Bytes(document);
    fclose(document);
    return text;
  }
  std::string Table(int fatigue) {
    FILE *document = tmpfile();
    Print_Bracket_Load_Table(bracket, fatigue, document, 0);
    const std::string text = Stream_Bytes(document);
    fclose(document);
    return text;
  }
};

TEST_F(BracketLoadTest, BracketLoadsToNodeForcesAndBack) {
  // The expected moment is -F times the lever arm a_e = 135 + 245 + t_p: 100e3 · 380 = 38e6 when
  // welded, 100e3 · 400 = 40e6 with the 20 mm plate. H adds nothing because the axis is horizontal
  // and h_e is 0; it appears as N = -20e3.
  struct Case {
    const char *what;
    int sides_mode;
    double t_p; // 0 welded, else an end plate of this thickness
    double N, M, V;
  } cases[] = {
      {"right side welded: a_e 380", BRACKET_SIDES_RIGHT, 0, -20e3, -38e6, 100e3},
      {"an end plate of 20 adds its thickness: a_e 400", BRACKET_SIDES_RIGHT, 20, -20e3, -40e6,
       100e3},
      {"left side: V and F change sign, N and M do not", BRACKET_SIDES_LEFT, 0, -20e3, -38e6,
       -100e3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The row still holds the loads and node forces of the previous case, and leftovers on the
    // other side would break the check that it stays zero.
    for (double &value : bracket->Main_Loads[0].Values) value = 0;
    bracket->Geometry.Sides_Mode = c.sides_mode;
    const int side = c.sides_mode == BRACKET_SIDES_LEFT ? BRACKET_LEFT : BRACKET_RIGHT;
    Bracket_Side &s = bracket->Geometry.Side[side];
    // The left face of the symmetric column lies at z_s = 135 as well.
    if (c.t_p > 0) {
      s.Connection_Kind = BRACKET_END_PLATE;
      s.End_Plate.t = c.t_p;
    }
    bracket->Input_Kind = 0;
    double *v = Main(0, side);
    v[BRACKET_LOAD_F] = 100e3;
    v[BRACKET_LOAD_H] = 20e3;
    Convert_Bracket_Loads(bracket, 1, 0, nullptr);
    EXPECT_NEAR(v[BRACKET_LOAD_M], c.M, 5e3);
    EXPECT_NEAR(v[BRACKET_LOAD_N], c.N, 5.0);
    EXPECT_NEAR(v[BRACKET_LOAD_V], c.V, 5.0);
    double *other = Main(0, 1 - side);
    EXPECT_EQ(other[BRACKET_LOAD_M], 0.0) << "the absent side stays as it was";
    // Now the other way round: N, M and V from the first conversion are the input.
    bracket->Input_Kind = 1;
    // F and H are wiped, so the values checked below can only have been computed from the node
    // forces.
    v[BRACKET_LOAD_F] = v[BRACKET_LOAD_H] = 0;
    const std::string text = Converted();
    EXPECT_NEAR(v[BRACKET_LOAD_F], 100e3, 1e-6);
    EXPECT_NEAR(v[BRACKET_LOAD_H], 20e3, 1e-6);
    // The first and the last hit are the same, so the symbol occurs once at most and the way back
    // has reported no moment error.
    EXPECT_EQ(text.find("úM"), text.rfind("úM")) << "only the heading names the error";
    // Undoes the end plate, since all cases share one bracket and the left side and the right side
    // keep what a case sets.
    s.Connection_Kind = BRACKET_WELDED;
    s.End_Plate.t = 0;
  }
}

TEST_F(BracketLoadTest, MomentErrorOfNodeForces) {
  bracket->Input_Kind = 1;
  double *v = Main(0, BRACKET_RIGHT);
  v[BRACKET_LOAD_V] = 100e3;
  // F = 100 kN at the lever arm 380 mm explains -38.00 kNm. The remaining -0.05 kNm cannot come
  // from F and H and is reported as the moment error.
  v[BRACKET_LOAD_M] = -38.05e6;
  std::string text = Converted();
  EXPECT_DOUBLE_EQ(v[BRACKET_LOAD_F], 100e3);
  EXPECT_DOUBLE_EQ(v[BRACKET_LOAD_H], 0.0);
  EXPECT_NE(text.find("Umrechnung Knotenschnittgrößen -> Konsollasten\n"), std::string::npos);
  EXPECT_NE(text.find("úa = 380.0 mm, úh = 0.0 mm\n"), std::string::npos) << text;
  EXPECT_NE(text.find("F╬\\1,Ed╬r = 100.00 kN,  úM╬\\1,Ed╬r = -0.05 kNm > 0.0 kNm  " +
                      std::string(Verdict_Not_Ok()) + "\n"),
            std::string::npos)
      << text;
  EXPECT_NE(std::string(Verdict_Not_Ok()).find("nicht ok !!"), std::string::npos);
  // Here -0.03 kNm is left over, which is still accepted: the line ends after F and carries no
  // verdict.
  v[BRACKET_LOAD_M] = -38.03e6;
  text = Converted();
  EXPECT_NE(text.find("F╬\\1,Ed╬r = 100.00 kN\n"), std::string::npos) << text;
}

TEST_F(BracketLoadTest, InclinedAxisRoundTrip) {
  bracket->Geometry.Side[BRACKET_RIGHT].Axis_Inclination = 10.0;
  bracket->Input_Kind = 0;
  double *v = Main(0, BRACKET_RIGHT);
  v[BRACKET_LOAD_F] = 100e3;
  v[BRACKET_LOAD_H] = 20e3;
  Convert_Bracket_Loads(bracket, 1, 0, nullptr);
  const double a = 10.0 * M_PI / 180.0;
  // With 10° both loads have a share along the axis: -100e3 · 0.1736 - 20e3 · 0.9848 is about
  // -37.06 kN.
  EXPECT_NEAR(v[BRACKET_LOAD_N], -100e3 * sin(a) - 20e3 * cos(a), 1e-9);
  // h_e = 135 · tan 10°.
  EXPECT_NEAR(v[BRACKET_LOAD_M], 20e3 * 135.0 * tan(a) - 100e3 * 380.0, 1e-6);
  // h_e is about 23.8 mm, so H adds 0.476 kNm to the -38 kNm from F. The way back has to undo the
  // rotation and this share together.
  bracket->Input_Kind = 1;
  v[BRACKET_LOAD_F] = v[BRACKET_LOAD_H] = 0;
  const std::string text = Converted();
  EXPECT_NEAR(v[BRACKET_LOAD_F], 100e3, 1e-9);
  EXPECT_NEAR(v[BRACKET_LOAD_H], 20e3, 1e-9);
  // A conversion back that ignored h_e would leave the 0.476 kNm as a moment error and print the
  // refusal.
  EXPECT_EQ(text.find("nicht ok"), std::string::npos) << text;
}

TEST_F(BracketLoadTest, FatigueIsNotRotatedAndWritesZeroItems) {
  bracket->Options[BRACKET_OPTION_FATIGUE_CHECKS] = 1;
  // A main combination would be rotated by this angle and get N = -50e3 · sin 10°, about -8.7 kN.
  // The fatigue loads must ignore it, so N stays 0 and V is the full 50e3.
  bracket->Geometry.Side[BRACKET_RIGHT].Axis_Inclination = 10.0;
  bracket->Input_Kind = 0;
  double *v = bracket->Fatigue_Loads[0].Values;
  v[BRACKET_LOAD_F] = 50e3;
  const std::string text = Converted(0, 1);
  EXPECT_DOUBLE_EQ(v[BRACKET_LOAD_N], 0.0);
  EXPECT_DOUBLE_EQ(v[BRACKET_LOAD_V], 50e3);
  // The second fatigue combination has no loads but still gets its line, with the three forces set
  // to zero in one equation.
  EXPECT_NE(text.find("N╬\\j,b2,Ed╬r = M╬\\j,b2,Ed╬r = V╬\\j,b2,Ed╬r = 0\n"), std::string::npos)
      << text;
  EXPECT_EQ(Main(0, BRACKET_RIGHT)[BRACKET_LOAD_V], 0.0) << "the main table is not converted";
}

TEST_F(BracketLoadTest, HasLoadValues) {
  EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_RIGHT, 0, 0), 0) << "all zero";
  // Column forces belong to the combination and not to a side, so this one small value makes both
  // sides count as loaded.
  bracket->Main_Loads[0].Values[BRACKET_LOAD_COLUMN_UPPER + 2] = 0.002;
  EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_RIGHT, 0, 0), 1);
  EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_LEFT, 0, 0), 1);
  // The column force is still in the row. Switching the checks shows that it is the option, not
  // the value, that decides here.
  bracket->Options[BRACKET_OPTION_CONNECTION_CHECK] = 0;
  bracket->Options[BRACKET_OPTION_LOAD_INTRODUCTION_CHECK] = 1;
  EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_RIGHT, 0, 0), 0)
      << "column forces count only for the connection check";
  // H lies in the left block, so the left side becomes loaded while the right one stays empty.
  Main(0, BRACKET_LEFT)[BRACKET_LOAD_H] = 0.002;
  EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_LEFT, 0, 0), 1);
  EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_RIGHT, 0, 0), 0);
  // The value in H remains, but input kind 1 looks at N, M and V, which are zero on this side.
  bracket->Input_Kind = 1;
  EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_LEFT, 0, 0), 0)
      << "node forces are tested for input kind 1";
  // Set while the fatigue checks are off: the same value must be ignored first and counted once
  // the option is on.
  bracket->Fatigue_Loads[1].Values[BRACKET_LOAD_M] = 5.0;
  EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_RIGHT, 1, 1), 0) << "fatigue checks off";
  bracket->Options[BRACKET_OPTION_FATIGUE_CHECKS] = 1;
  EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_RIGHT, 1, 1), 1);
  // Indices outside the tables.
  for (int k : {-1, 1, 1000}) EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_LEFT, k, 0), 0);
  // The fatigue table has two rows, so 2 is the first index past its end; for the main table with
  // its single row that is 1.
  for (int k : {-1, 2}) EXPECT_EQ(Has_Bracket_Load_Values(bracket, BRACKET_RIGHT, k, 1), 0);
}

TEST_F(BracketLoadTest, LoadTableBytes) {
  bracket->Input_Kind = 0;
  bracket->Output.explanatory_sketches = 0;
  // The name carries blanks at both ends; the trailing one must not reach the printed row.
  snprintf(bracket->Main_Loads[0].Name, BRACKET_LOAD_NAME_SIZE, "  Lk 1 ");
  double *v = Main(0, BRACKET_RIGHT);
  v[BRACKET_LOAD_F] = 100e3;
  v[BRACKET_LOAD_H] = 0.4; // 0.0004 kN: not a column
  // -12.5e6 N·mm is printed as -12.50 kNm and, as the one column force that is not zero, gives the
  // table its second value column.
  bracket->Main_Loads[0].Values[BRACKET_LOAD_COLUMN_LOWER + 1] = -12.5e6;
  std::string text = Table(0);
  EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 6\n4.4 4.6 14.5 14.5 24.5 24.5\n"
                      " Lk      F╬\\1,Ed╬r   M╬\\j,c1,Ed╬r\n"
                      " --       kN        kNm  \n"
                      " 1      100.00    -12.50   Lk 1\n#END_OF_TEXT\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Konsolbelastung und Schnittgrößen im Schnittpunkt der Systemachsen "
                      "(GZT)\n"),
            std::string::npos);
  EXPECT_NE(text.find("F╬\\1,Ed╬r: Belastung der Konsole\n"), std::string::npos);
  EXPECT_NE(text.find("M╬\\j,c1,Ed╬r: Knotenschnittgrößen\n"), std::string::npos);
  EXPECT_EQ(text.find("#SHOWGRAFIC"), std::string::npos) << "sketches are off";

  // A second row with 0.0004 kN where the first has a value.
  Alloc_Bracket_Load_Table(bracket, 21, 0);
  // The table now has 21 rows, one more than the 20 that fit the short form of the table's head
  // line, which is why the next check expects the longer one.
  Main(0, BRACKET_RIGHT)[BRACKET_LOAD_F] = 100e3;
  Main(1, BRACKET_RIGHT)[BRACKET_LOAD_F] = 0.4;
  text = Table(0);
  EXPECT_NE(text.find("1 1 -1 -1 6 0 0 0 0 0 0 0 2\n4.4 4.6 14.5 14.5 14.5 14.5\n"),
            std::string::npos)
      << "more than 20 combinations: " << text;
  // The column exists because of the 100 kN in row 1. Row 2 has a value too small to print in it
  // and shows dashes in place of 0.00.
  EXPECT_NE(text.find(" 2        ---  \n"), std::string::npos) << text;
}

TEST_F(BracketLoadTest, LoadTableSplitsAboveTenColumns) {
  bracket->Input_Kind = 1;
  bracket->Geometry.Sides_Mode = BRACKET_SIDES_BOTH;
  double *values = bracket->Main_Loads[0].Values;
  // N, M and V on two sides make six columns, and the four lower column forces bring the table to
  // ten, the most that one table holds.
  for (int side = 0; side < 2; side++)
    for (int i = BRACKET_LOAD_N; i <= BRACKET_LOAD_V; i++)
      values[side * BRACKET_LOAD_SIDE_STRIDE + i] = 1e6;
  for (int i = 0; i < 4; i++) values[BRACKET_LOAD_COLUMN_LOWER + i] = 1e6;
  std::string text = Table(0);
  // Each column takes 10 units from the start at 4.5: three columns end at 34.5, six at 64.5 and
  // all ten at 104.5.
  EXPECT_NE(text.find("1 1 -1 -1 6 0 0 0 0 0 0 0 2\n4.4 4.6 34.5 64.5 94.5 104.5\n"),
            std::string::npos)
      << "10 columns in one table: " << text;
  // The eleventh column. The table is now split by kind: the six node force columns end at 64.5 in
  // the first table, the five column forces at 54.5 in the second.
  values[BRACKET_LOAD_COLUMN_UPPER + 1] = 1e6;
  text = Table(0);
  EXPECT_NE(text.find("\n4.4 4.6 34.5 64.5 64.5 64.5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("1 1 -1 -1 6\n4.4 4.6 4.5 4.5 34.5 54.5\n"), std::string::npos)
      << "11 columns: the column forces alone: " << text;
}

TEST_F(BracketLoadTest, LoadTablePicturesAndFatigueNotice) {
  bracket->Output.explanatory_sketches = 1;
  bracket->Options[BRACKET_OPTION_FATIGUE_CHECKS] = 1;
  // One line per combination of input kind, side mode and table. The main table in mode 2 is the
  // one that has no sketch, for either input kind.
  struct Case {
    int kind, mode, fatigue;
    const char *picture; // null: none
  } cases[] = {
      {1, 0, 0, "kos_lasten1_1"},  {1, 0, 1, "kos_lasten1_e"}, {1, 1, 0, "kos_lasten1a_1"},
      {1, 1, 1, "kos_lasten1a_e"}, {1, 2, 0, nullptr},         {1, 2, 1, "kos_lasten1b_e"},
      {0, 0, 0, "kos_lasten2_1"},  {0, 0, 1, "kos_lasten2_e"}, {0, 1, 0, "kos_lasten2a_1"},
      {0, 1, 1, "kos_lasten2a_e"}, {0, 2, 0, nullptr},         {0, 2, 1, "kos_lasten2b_e"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.mode) + " " +
                 std::to_string(c.fatigue));
    bracket->Input_Kind = c.kind;
    bracket->Geometry.Sides_Mode = c.mode;
    const std::string text = Table(c.fatigue);
    if (c.picture)
      EXPECT_NE(text.find(std::string("\\") + c.picture + ".ocm\n"), std::string::npos) << text;
    else
      EXPECT_EQ(text.find("#SHOWGRAFIC"), std::string::npos);
    // With no loads at all the table keeps its row number and no value column, whatever the input
    // kind and the sides.
    EXPECT_NE(text.find(" Lk  \n --  \n 1   \n"), std::string::npos) << "all zero: " << text;
  }
  Alloc_Bracket_Load_Table(bracket, 1, 1);
  bracket->Fatigue_Count = 1; // a table of one row, as a damaged file may hold
  bracket->Input_Kind = 1;
  // Fatigue needs two combinations to compare, so with a single one the notice takes the place of
  // the table.
  const std::string notice = Table(1);
  EXPECT_NE(notice.find(" Ermüdung: Weniger als 2 Schnittgrößenkombinationen vorhanden\n"),
            std::string::npos);
  EXPECT_EQ(notice.find("#SHOWTABLE"), std::string::npos);
  // An empty table is different from a short one: nothing is written, not even the notice.
  bracket->Fatigue_Count = 0;
  EXPECT_EQ(Table(1), "");
}

} // namespace
