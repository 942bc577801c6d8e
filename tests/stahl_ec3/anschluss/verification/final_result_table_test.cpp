// The final result table: table layout and cells, equilibrium residuals,
// summary lines, verdict and the closing notes.
#include "stahl_ec3/anschluss/verification/final_result_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/cut_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekalloc.h"

namespace {

// Passed with the line number to the allocator as the place of the request.
const char Source[] = "tests/final_result_table";

// The table takes no model argument; it reads Working_Joint_Model, which the tests fill through w.
// Each test sets up just the fields its columns or lines depend on, prints into the stream and
// searches the bytes.
class FinalResultTableTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Reset();
  }
  // The three note flags are globals that a test without a printed table leaves set, so they are
  // cleared here for the next one.
  void TearDown() override {
    Reset();
    T_Stub_Validity_Note = 0;
    Weld_Governs = 0;
    EC3_Condition_Pending = 0;
    JointTest::TearDown();
  }
  // Free first, then zero: clearing the struct earlier would lose the pointers to its arrays. All
  // fields a test does not set are therefore 0.
  void Reset() {
    Free_Joint_Model(&w);
    memset(static_cast<void *>(&w), 0, sizeof w);
  }
  // A joint of the configuration and sides with n combinations (load arrays
  // and results zero-filled), verifications on, the governing combination 1.
  void Make(int configuration, int sides, int n) {
    Reset();
    w.Geometry.Configuration = configuration;
    w.Geometry.Sides = sides;
    // Set before the results are allocated, because Alloc_Combination_Results gets nothing but the
    // model and has to find the number there.
    w.Loads.Count = n;
    w.Loads.Cut_Axes = Alloc_Loads(n);
    w.Loads.Node = Alloc_Loads(n);
    w.Loads.Cut_Normal = Alloc_Loads(n);
    Alloc_Combination_Results(&w);
    // Words[2] switches the verifications on and Words[0] names the governing combination, counted
    // from 1. Words[1], the failure mark, stays 0 from Reset.
    w.Result_Extremes.Words[2] = 1;
    w.Result_Extremes.Words[0] = 1;
  }
  // Zeroed memory, so a test writes just the forces it needs. The arrays belong to w from then on,
  // and tests do not free them.
  static Load_Combination *Alloc_Loads(int n) {
    return static_cast<Load_Combination *>(
        Zek_Calloc(Source, __LINE__, "Load_Combination", n, sizeof(Load_Combination)));
  }
  // Sets only the stored maximum; the U of the single combinations is separate, and a test that
  // checks the marks has to keep the two in step.
  void U_Max(double u) { w.Result_Extremes.Values[0] = u; }
  void Failed() { w.Result_Extremes.Words[1] = 1; }
  // Returns all bytes in the stream, so a test that prints twice calls Restart in between;
  // otherwise it would find the first run's text again.
  std::string Run(int extent = 1) {
    Print_Final_Result_Table(stream, extent);
    return Bytes();
  }

  Joint_Model &w = Working_Joint_Model;
};

bool Contains(const std::string &bytes, const std::string &part) {
  return bytes.find(part) != std::string::npos;
}

// The flags are cleared by printing their notes. Without a document nothing was printed, so they
// must stay set for a later call.
TEST_F(FinalResultTableTest, NoDocumentWritesNothingAndKeepsFlags) {
  Make(JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 2);
  w.Equilibrium_Check = 1;
  U_Max(0.8);
  T_Stub_Validity_Note = 1;
  Weld_Governs = 1;
  Print_Final_Result_Table(nullptr, 2);
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(T_Stub_Validity_Note, 1);
  EXPECT_EQ(Weld_Governs, 1);
}

TEST_F(FinalResultTableTest, UtilisationCellsMarkMaximumAndExcess) {
  Make(JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 5);
  // One value per kind of cell: 1.2 is the maximum, 1.0016 is marked as an excess, 1.001 and
  // 1.0005 lie above 1 but stay unmarked, and 0.0005 is shown as dashes.
  const double u[5] = {1.2, 1.0016, 1.001, 1.0005, 0.0005};
  for (int i = 0; i < 5; ++i) w.Results[i].U = u[i];
  U_Max(1.2);
  const std::string red = Markup_Red_On(), off = Markup_Color_Off();
  const std::string bytes = Run();
  EXPECT_TRUE(Contains(bytes, "╬HAusnutzung der Verbindung\n")) << bytes;
  // Only the U_j column: group row of a two-sided joint, positions 4.5 and 12.5.
  EXPECT_TRUE(
      Contains(bytes, std::string("#SHOWTABLE\n0 0 0\n2 1 -1 -1 5\n4.4 4.6 4.5 4.5 12.5\n") +
                          "     " + "        " + "\n" + " Lk  " + "   U╬\\j╬r   " + "\n" + " --  " +
                          "        " + "\n"));
  // The maximum gets the star in place of the exclamation mark, although 1.2 is an excess as well.
  EXPECT_TRUE(Contains(bytes, " 1   " + red + "  1.200╬H*╬r" + off + "\n"));
  EXPECT_TRUE(Contains(bytes, " 2   " + red + "  1.002╬H!╬r" + off + "\n"));
  // The colour is switched off after a plain value too, so the expected text has the end mark
  // without a start.
  EXPECT_TRUE(Contains(bytes, " 3     1.001 " + off + "\n"));
  EXPECT_TRUE(Contains(bytes, " 4     1.000 " + off + "\n"));
  EXPECT_TRUE(Contains(bytes, " 5     ---   \n"));
  EXPECT_TRUE(Contains(bytes, "#END_OF_TEXT\n"));
  EXPECT_TRUE(Contains(bytes, "╬H*╬r) maximale Ausnutzung"));
}

// The same two results are printed twice; the failure mark alone takes the colour and the star
// away from the 0.900.
TEST_F(FinalResultTableTest, MaximumIsBlueUnlessTheCalculationFailed) {
  Make(JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 2);
  w.Results[0].U = 0.6;
  w.Results[1].U = 0.9;
  U_Max(0.9);
  const std::string blue = Markup_Blue_On(), off = Markup_Color_Off();
  std::string bytes = Run();
  EXPECT_TRUE(Contains(bytes, " 1     0.600 " + off + "\n"));
  EXPECT_TRUE(Contains(bytes, " 2   " + blue + "  0.900╬H*╬r" + off + "\n"));
  Restart();
  Failed();
  bytes = Run();
  EXPECT_TRUE(Contains(bytes, " 2     0.900 " + off + "\n")) << bytes;
  // The search includes the colour end so that it matches a star in a cell and not one in the
  // legend.
  EXPECT_FALSE(Contains(bytes, "╬H*╬r" + off));
}

TEST_F(FinalResultTableTest, RotationGroupsOfBothSides) {
  Make(JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 2);
  w.Result_Extremes.Words[2] = 0; // no U_j column without verifications
  Side_Result &r = w.Results[0].Side[RESULT_SIDE_RIGHT];
  // Stiffnesses are held in Nmm/rad and printed in MNm/rad: 25e9 gives 25.0.
  r.S_j_ini = 25.0e9;
  r.S_j = 12.5e9;
  r.phi_j_Ed = 0.01; // 0.573°
  Side_Result &l = w.Results[0].Side[RESULT_SIDE_LEFT];
  // 1e20 stands for a rigid joint and is printed as the infinity sign. The rotation was left at 0
  // and appears as a plain 0, not as dashes.
  l.S_j_ini = l.S_j = 1e20;
  // Too small to count as a stiffness, so the whole right group of combination 2 shows dashes,
  // just like the left one that was never set.
  w.Results[1].Side[RESULT_SIDE_RIGHT].S_j_ini = 0.05;
  const std::string bytes = Run();
  EXPECT_TRUE(Contains(bytes, "╬HRotation der Verbindung\n"));
  // Each group is three cells of 8 characters, which moves the table position by 24: 4.5, 28.5,
  // 52.5.
  EXPECT_TRUE(Contains(bytes, std::string("2 1 -1 -1 5\n4.4 4.6 28.5 52.5 52.5\n") + "     " +
                                  "         rechts         " + "          links         " + "\n"));
  const std::string group = "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   ";
  EXPECT_TRUE(Contains(bytes, " Lk  " + group + group + "\n"));
  EXPECT_TRUE(Contains(bytes, std::string(" 1   ") + "   25.0 " + "   12.5 " + "  0.573 " +
                                  "   ý    " + "   ý    " + "   0    " + "\n"));
  const std::string none = "    ---     ---     --- ";
  EXPECT_TRUE(Contains(bytes, " 2   " + none + none + "\n"));
}

// With column forces taken from equilibrium the residuals say nothing for a one-sided joint or a
// vertical T-joint, so no table is expected. A two-sided beam-to-column joint gets one either way,
// the splice none.
TEST_F(FinalResultTableTest, WhichJointsGetATable) {
  struct Case {
    int configuration, sides, variant, column_equilibrium;
    bool table;
  } cases[] = {
      {JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 0, 0, true},  // one side, control set
      {JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 0, 1, false}, // column forces from equilibrium
      {JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 0, 1, true},   // both sides: always
      {JOINT_T_JOINT, SIDES_BOTH, VARIANT_VERTICAL, 1, false},
      {JOINT_T_JOINT, SIDES_BOTH, VARIANT_VERTICAL, 0, true},
      {JOINT_BEAM_SPLICE, SIDES_RIGHT, 0, 0, false},
  };
  for (const Case &c : cases) {
    Restart();
    Make(c.configuration, c.sides, 1);
    w.Geometry.Variant = c.variant;
    // All utilisations stay 0 here and bring no U_j column, so a table found below can come from
    // the equilibrium columns alone.
    w.Equilibrium_Check = 1;
    w.Column_Equilibrium = c.column_equilibrium;
    w.Loads.Reference_Kind = LOAD_KIND_NODE;
    const std::string bytes = Run();
    EXPECT_EQ(Contains(bytes, "#SHOWTABLE"), c.table) << c.configuration << " " << c.sides;
    if (c.table) {
      EXPECT_TRUE(Contains(bytes, std::string("       Gleichgewicht  ") + "\n" + " Lk  " +
                                      "    ▓H      ▓V      ▓M" + "\n"));
    }
  }
}

// Reference kind 1: signs of statics, no lever arms; right side at 30°.
TEST_F(FinalResultTableTest, EquilibriumResidualsAtTheNode) {
  Make(JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 3);
  w.Equilibrium_Check = 1;
  w.Loads.Reference_Kind = LOAD_KIND_NODE;
  w.Geometry.Side[SIDE_RIGHT].Axis_Angle = 30;
  w.Geometry.Side[SIDE_RIGHT].Beam_Angle = 10; // only with the unhaunched axis
  double *v = w.Loads.Node[0].Values;
  // At 30° the beam gives H = 10 cos 30° + 20 sin 30° = 18.66 kN and V = 20 cos 30° - 10 sin 30° =
  // 12.32 kN. With the columns this makes 15.16 and 14.32 kN.
  v[LOAD_N_B1] = 10000, v[LOAD_V_B1] = 20000, v[LOAD_M_B1] = 5e6;
  v[LOAD_N_C1] = 3000, v[LOAD_M_C1] = 2e6, v[LOAD_V_C1] = 4000;
  v[LOAD_N_C2] = 1000, v[LOAD_M_C2] = 1e6, v[LOAD_V_C2] = 500;
  // ΣH = 500 - 4000 + 18660.25, ΣV = -1000 + 3000 + 12320.51, ΣM = -1 - 5 + 2 kNm.
  w.Loads.Node[1].Values[LOAD_V_C2] = 900; // within the tolerance
  // A residual of 2e7 kN no longer fits the cell and is replaced by the infinity sign; the verdict
  // is still a failure.
  w.Loads.Node[2].Values[LOAD_V_C2] = 2e10;
  const std::string bytes = Run();
  EXPECT_TRUE(Contains(bytes, std::string("#SHOWTABLE\n0 0 0\n2 1 -1 -1 5\n4.4 4.6 4.5 4.5 4.5\n") +
                                  "     " + "       Gleichgewicht  " + "\n"));
  const std::string mark = Verdict_Violet_Mark(), ok = Verdict_Ok_Violet();
  // The moment sum is -4 kNm but 4.00 is printed: the cells show absolute values.
  EXPECT_TRUE(Contains(bytes, std::string(" 1   ") + "  15.16 " + "  14.32 " + "   4.00 " + " " +
                                  mark + " \n"))
      << bytes;
  EXPECT_TRUE(Contains(bytes, std::string(" 2   ") + "   0.90 " + "   0.00 " + "   0.00 " + " " +
                                  ok + " \n"));
  EXPECT_TRUE(Contains(bytes, std::string(" 3   ") + "   ý    " + "   0.00 " + "   0.00 " + " " +
                                  mark + " \n"));
  EXPECT_TRUE(Contains(bytes, "Gleichgewichtstoleranzen 1 kN / 1 kNm"));

  w.Loads.Unhaunched_Axis = 1; // 10°: F_h,r = -9848.1 - 3472.96, F_v,r = 19696.2 - 1736.5
  Restart();
  const std::string unhaunched = Run();
  // At 10° the beam's parts are 13.32 kN and 17.96 kN; minus 3.5 kN and plus 2 kN from the columns
  // they give 9.82 and 19.96. The moment needs no angle and keeps its 4.00.
  EXPECT_TRUE(Contains(unhaunched, std::string(" 1   ") + "   9.82 " + "  19.96 " + "   4.00 "))
      << unhaunched;
}

// Reference kind 0: the lever arms of the joint's geometry values enter the
// moment sum (the first for the right beam's vertical force, the fourth for
// its horizontal force, the sixth for the upper column's shear).
TEST_F(FinalResultTableTest, EquilibriumMomentUsesTheLeverArms) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP"));
  Make(JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 3);
  // Copied after Make, which would clear it again. It also replaces the configuration and sides
  // passed to Make by those of the data file.
  w.Geometry = model->Geometry;
  // With both angles at 0 a normal force is purely horizontal and a shear force purely vertical,
  // so each combination loads one sum and one lever arm. Set before the lever arms are calculated.
  w.Geometry.Side[SIDE_RIGHT].Axis_Angle = w.Geometry.Side[SIDE_LEFT].Axis_Angle = 0;
  w.Equilibrium_Check = 1;
  w.Loads.Reference_Kind = LOAD_KIND_CUT_AXES;
  double e[7];
  Calc_Joint_Geometry_Values(&w.Geometry, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5], &e[6]);
  // A lever arm near zero would leave the moment cell at 0.00 whether or not the table used it.
  ASSERT_GT(e[0], 1.0);
  ASSERT_GT(e[5], 1.0);
  EXPECT_NE(e[3], 0.0) << "fourth lever arm";
  w.Loads.Cut_Axes[0].Values[LOAD_V_B1] = 1000; // ΣV 1 kN, ΣM e_1 kNm/1000
  w.Loads.Cut_Axes[1].Values[LOAD_V_C2] = 1000; // ΣH 1 kN, ΣM e_6 kNm/1000
  w.Loads.Cut_Axes[2].Values[LOAD_N_B1] = 1000; // ΣH -1 kN, ΣM -e_4 kNm/1000
  const std::string bytes = Run();
  char row[3][64];
  snprintf(row[0], sizeof row[0], " 1      0.00    1.00 %7.2f ", e[0] * 1e-3);
  snprintf(row[1], sizeof row[1], " 2      1.00    0.00 %7.2f ", e[5] * 1e-3);
  // The sign of the fourth lever arm is not fixed, and the cells show absolute values, hence fabs
  // here; the other two were asserted to be positive.
  snprintf(row[2], sizeof row[2], " 3      1.00    0.00 %7.2f ", std::fabs(e[3]) * 1e-3);
  for (const char *r : row) EXPECT_TRUE(Contains(bytes, r)) << r << "\n" << bytes;
}

// The verdict uses the unrounded value: 1.0005 is printed as 1.000 and is still reported as
// greater than 1.
TEST_F(FinalResultTableTest, MaximumUtilisationLine) {
  struct Case {
    double u;
    const char *line;
  } cases[] = {
      {0.95, "Maximale Ausnutzung [Lk 2]:╬r ╬tmax U = 0.950  <  1  "},
      {1.0005, "Maximale Ausnutzung [Lk 2]:╬r ╬tmax U = 1.000  >  1  "},
  };
  for (const Case &c : cases) {
    Restart();
    Make(JOINT_BEAM_SPLICE, SIDES_RIGHT, 2);
    w.Result_Extremes.Words[0] = 2;
    U_Max(c.u);
    const std::string bytes = Run();
    const std::string verdict = c.u > 1 ? Verdict_Not_Ok() : Verdict_Ok();
    EXPECT_TRUE(Contains(bytes, std::string("╬H") + c.line + verdict + "\n")) << bytes;
  }
}

TEST_F(FinalResultTableTest, ClosingVerdict) {
  enum { NONE, PROOF, TOLERANCE, NOT_ASSURED };
  struct Case {
    double u, tolerance;
    bool failed;
    int extent;
    int verdict;
  } cases[] = {
      {1.0, 0, false, 1, PROOF},        {1.02, 3, false, 1, TOLERANCE},
      {1.03, 3, false, 1, NOT_ASSURED}, {0.5, 0, true, 1, NOT_ASSURED},
      {-1, 0, false, 0, NOT_ASSURED},   {0.9, 0, false, 0, NONE},
  };
  for (const Case &c : cases) {
    Restart();
    Make(JOINT_BEAM_SPLICE, SIDES_RIGHT, 1);
    U_Max(c.u);
    w.Output.tolerance = c.tolerance;
    if (c.failed) Failed();
    const std::string text = Run(c.extent);
    const std::string proof = std::string("╬B") + Verdict_Proof_Ok();
    const std::string not_assured = std::string("╬B") + Verdict_Capacity_Not_Assured() + "\n";
    std::string expected;
    if (c.verdict == PROOF) expected = proof + "\n";
    if (c.verdict == TOLERANCE) expected = proof + "╬r  (3% Toleranz)\n";
    if (c.verdict == NOT_ASSURED) expected = not_assured;
    // For NONE the expected text is empty and would be found in any output, so that case is
    // checked by the missing bold mark instead.
    if (!expected.empty()) {
      EXPECT_TRUE(Contains(text, expected)) << c.u << text;
    }
    if (c.verdict == NONE) {
      EXPECT_FALSE(Contains(text, "╬B")) << text;
    }
    // Of the values above only -1 lies below -0.1, so just that case may name the maximum
    // utilisation in its note.
    EXPECT_EQ(Contains(text, "der maximalen Ausnutzung"), c.u < -0.1);
  }
}

TEST_F(FinalResultTableTest, MethodNotApplicableListStopsAfterNine) {
  // Twelve combinations, marked in turn on one side and the other, show that a mark on either side
  // is enough and that the list breaks off with dots after the ninth.
  Make(JOINT_BEAM_SPLICE, SIDES_RIGHT, 12);
  for (int i = 0; i < 12; ++i)
    w.Results[i].Side[i % 2].Computed_Components = RESULT_METHOD_NOT_APPLICABLE;
  U_Max(0.5);
  const std::string bytes = Run(1);
  EXPECT_TRUE(Contains(bytes, "╬HVerfahren nicht anwendbar für╬r ╬tLk 1, Lk 2, Lk 3, Lk 4, Lk 5, "
                              "Lk 6, Lk 7, Lk 8, Lk 9, ... " +
                                  std::string(Verdict_Not_Ok()) + "\n"))
      << bytes;
  // The maximum of 0.5 would pass by itself; the combinations without a valid method must keep the
  // proof from being printed.
  EXPECT_FALSE(Contains(bytes, "Nachweis erbracht"));
}

TEST_F(FinalResultTableTest, StiffnessSummaryOfBothSides) {
  Make(JOINT_BEAM_SPLICE, SIDES_BOTH, 1);
  w.Rotational_Stiffness = 1;
  // The values go in pairs, right then left: 1 and 2 hold the smallest S_j, 3 and 4 its S_j,ini, 5
  // and 6 its rotation, 7 and 8 the smallest S_j,ini.
  double *x = w.Result_Extremes.Values;
  x[1] = 2e20;   // right: rigid
  x[2] = 5.0e9;  // left: min S_j
  x[4] = 15.0e9; // S_j,ini of that combination
  x[6] = 0.002;  // φ_j: 0.115°
  x[8] = 12.0e9; // smallest S_j,ini
  const std::string bytes = Run(0);
  EXPECT_TRUE(Contains(bytes, "Rotationssteifigkeit (rechts):╬r ╬tS╬\\j╬r = ý\n"));
  // A rigid side gets its one line with the infinity sign and no line for the initial stiffness.
  EXPECT_FALSE(Contains(bytes, "Anfangsrotationssteifigkeit (rechts)"));
  EXPECT_TRUE(Contains(bytes,
                       "Minimale Rotationssteifigkeit (links):╬r ╬tmin S╬\\j╬r = 5.0 MNm/rad,  "
                       "S╬\\j,ini╬r = 15.0 MNm/rad,  ┌╬\\j╬r = 0.115°\n"))
      << bytes;
  EXPECT_TRUE(Contains(bytes, "Minimale Anfangsrotationssteifigkeit (links):╬r ╬tmin S╬\\j,ini╬r = "
                              "12.0 MNm/rad\n"));
  Restart();
  // A negative stiffness stands for a value that could not be found and brings a note in place of
  // the number. The pointer x is still valid, because Restart is not followed by Make here.
  x[1] = -1;
  EXPECT_TRUE(Contains(Run(0), "der minimalen Rotationssteifigkeit"));
}

TEST_F(FinalResultTableTest, ThermalLayerKeepsTheEarlierCombination) {
  Use_Application(161);
  Make(JOINT_BEAM_SPLICE, SIDES_RIGHT, 3);
  // Combination 2 reaches 1.1 through the bolts and combination 3 the same 1.1 through the layer.
  // Both kinds count towards the maximum, and an equal later value does not replace the earlier
  // one, so Lk 2 is named.
  w.Results[0].Side[0].Components.Layer_Utilisation = 0.4;
  w.Results[1].Side[0].Components.Bolt_Utilisation = 1.1;
  w.Results[2].Side[0].Components.Layer_Utilisation = 1.1;
  const std::string bytes = Run(0);
  EXPECT_TRUE(Contains(bytes, "Thermische Trennschicht [Lk 2]:╬r ╬tmax U╬\\e╬r = 1.100  >  1  " +
                                  std::string(Verdict_Not_Ok()) + "\n"))
      << bytes;
}

// Printing uses the flags up: after one table with a document all three are 0, and the notes do
// not appear again for the next joint.
TEST_F(FinalResultTableTest, ClosingNotesClearTheFlags) {
  Make(JOINT_BEAM_SPLICE, SIDES_RIGHT, 1);
  T_Stub_Validity_Note = 1;
  Weld_Governs = 1;
  EC3_Condition_Pending = 1;
  const std::string bytes = Run();
  EXPECT_TRUE(Contains(bytes, "Bedingung nach EC 3-1-8 sollte eingehalten werden"));
  EXPECT_TRUE(Contains(bytes, "Die Gültigkeit des Verfahrens ist nicht gewährleistet !"));
  EXPECT_EQ(T_Stub_Validity_Note, 0);
  EXPECT_EQ(Weld_Governs, 0);
  EXPECT_EQ(EC3_Condition_Pending, 0);
}

// A two-sided beam-to-column joint with rotation, utilisation and
// equilibrium columns, at the three result extents.
TEST_F(FinalResultTableTest, GoldenAtEachExtent) {
  for (int extent = 0; extent <= 2; ++extent) {
    Restart();
    Make(JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 2);
    w.Equilibrium_Check = 1;
    w.Rotational_Stiffness = 1;
    w.Loads.Reference_Kind = LOAD_KIND_NODE;
    w.Result_Extremes.Words[0] = 2;
    for (int i = 0; i < 2; ++i) {
      // Gives 0.7 and 0.8, so combination 2 governs, in agreement with Words[0] above and U_Max
      // below.
      w.Results[i].U = 0.7 + 0.1 * i;
      for (int k = 0; k < 2; ++k) {
        Side_Result &s = w.Results[i].Side[k];
        s.S_j_ini = (30.0 + 10 * k) * 1e9;
        // Divided by 2 and by 3, so combination 2 has the smaller stiffness on both sides: 30 / 3
        // = 10 and 40 / 3 = 13.33 MNm/rad.
        s.S_j = s.S_j_ini / (2 + i);
        s.phi_j_Ed = 0.001 * (1 + i + k);
      }
      w.Loads.Node[i].Values[LOAD_M_B1] = 100e6;
      w.Loads.Node[i].Values[LOAD_M_B2] = 60e6;
      // Combination 2 has 1 kNm more in the column than combination 1, so the two moment residuals
      // differ.
      w.Loads.Node[i].Values[LOAD_M_C1] = 40e6 + 1e6 * i;
    }
    U_Max(0.8);
    double *x = w.Result_Extremes.Values;
    // The table prints these extremes as they are stored and does not work them out from the
    // results, so they are written here to match the loops above.
    x[1] = 10.0e9, x[2] = 40.0e9 / 3; // S_j of combination 2
    x[3] = 30.0e9, x[4] = 40.0e9;
    // The rotations of combination 2: 0.001 * (1 + 1 + 0) and 0.001 * (1 + 1 + 1).
    x[5] = 0.002, x[6] = 0.003;
    x[7] = 30.0e9, x[8] = 40.0e9;
    const std::string bytes = Run(extent);
    // One reference file per extent; a change to the numbers above needs all three files renewed.
    Expect_Golden(bytes, "anschluss/final_result_table_extent" + std::to_string(extent) + ".oli");
  }
}

} // namespace
