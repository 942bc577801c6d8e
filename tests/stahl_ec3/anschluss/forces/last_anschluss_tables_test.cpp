// The internal-forces tables of the output list: nothing without values,
// the lines of up to four combinations and the table of five and more, the
// picture of the sign convention, the headings of the reference points, the
// column end of a frame corner computed from the beam ends, and names that
// cannot change the markup of the list.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stahl_ec3/anschluss/forces/last_anschluss_tables.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// One combination in kN and kNm: N, M, V of beam end 1, beam end 2, the
// column's lower and upper end.
struct Forces {
  const char *name;
  double values[LOAD_VALUE_COUNT];
};

class InternalForcesTables : public JointTest {
protected:
  void TearDown() override {
    Free_Combination_Results(model);
    JointTest::TearDown();
  }

  // A joint of tests/fixtures/joints as the program reads it.
  void Read_Fixture(const char *file, int application) {
    Use_NAD("Deutschland");
    Use_Application(application);
    const std::string path = std::string(TRELIX_SOURCE_DIR "/tests/fixtures/joints/") + file;
    FILE *input = fopen(path.c_str(), "r");
    ASSERT_NE(input, nullptr) << path;
    const int read = Read_Joint_Data(input, model);
    fclose(input);
    ASSERT_EQ(read, JOINT_READ_OK) << file;
    model->Output.explanatory_sketches = 0;
  }

  // The combinations in the array of the kind, copies in the other two.
  void Set_Loads(int kind, const std::vector<Forces> &rows) {
    Alloc_Load_Table(&model->Loads, static_cast<int>(rows.size()), kind);
    for (Load_Combination *array :
         {model->Loads.Cut_Axes, model->Loads.Node, model->Loads.Cut_Normal})
      for (size_t i = 0; i < rows.size(); i++) {
        snprintf(array[i].Name, LOAD_NAME_SIZE, "%s", rows[i].name);
        for (int v = 0; v < LOAD_VALUE_COUNT; v++)
          array[i].Values[v] = rows[i].values[v] * (v % 3 == 1 ? 1e6 : 1e3);
      }
  }

  // The list on a fresh document.
  std::string Print(int result_extent = 2) {
    Restart();
    Print_Internal_Forces_Tables(model, stream, result_extent);
    return Bytes();
  }

  Joint_Geometry_Block &G() { return model->Geometry; }
};

std::vector<Forces> Rows(int count, const Forces &row) {
  return std::vector<Forces>(static_cast<size_t>(count), row);
}

TEST_F(InternalForcesTables, NothingWithoutDocumentOrValues) {
  Read_Fixture("twosided_153_01.INP", 153);
  model->Output.explanatory_sketches = 1;
  Print_Internal_Forces_Tables(model, nullptr, 2);
  Print_Internal_Forces_Tables(nullptr, stream, 2);
  EXPECT_EQ(Bytes(), "");
  // One combination whose largest value is 0.001 N or Nmm has no values.
  Set_Loads(LOAD_KIND_CUT_AXES, {{"LK1", {0}}});
  model->Loads.Cut_Axes[0].Values[LOAD_N_B1] = 0.001;
  model->Loads.Cut_Axes[0].Values[LOAD_M_B2] = -0.001;
  model->Loads.Cut_Axes[0].Values[LOAD_V_C2] = 0.001;
  EXPECT_EQ(Print(), "");
  model->Loads.Cut_Axes[0].Values[LOAD_V_C2] = 0.0011;
  EXPECT_NE(Print(), "");
  // The reserved kind has no array of input.
  Set_Loads(LOAD_KIND_CUT_AXES, {{"LK1", {0, 100, 50}}});
  model->Loads.Reference_Kind = LOAD_KIND_RESERVED;
  EXPECT_EQ(Print(), "");
  // Two combinations, the first empty: both are listed.
  Set_Loads(LOAD_KIND_CUT_AXES, {{"leer", {0}}, {"LK2", {0, 100, 50}}});
  Print();
  const std::string empty_name = Mark_Text_Grey("leer"), name = Mark_Text_Grey("LK2");
  EXPECT_TRUE(Has(" Lk 1: ╬t" + empty_name + "\n \n Lk 2: ╬t" + name +
                  "\n ╬tM╬\\b1,Ed╬r = 100.00 kNm  V╬\\b1,Ed╬r = 50.00 kN  (rechts)\n"))
      << Show_Bytes(Bytes());
}

// Only M of beam end 1 = 25 kNm: the beam number and the closing text come
// with the two-sided beam-to-column joint only.
TEST_F(InternalForcesTables, OneMomentOfOneSidedAndTwoSidedJoints) {
  const struct {
    const char *file;
    const char *line;
  } cases[] = {
      {"endplate_153_01.INP", "Lk 1: ╬tM╬\\b,Ed╬r = 25.00 kNm  \n"},
      {"twosided_153_01.INP", "Lk 1: ╬tM╬\\b1,Ed╬r = 25.00 kNm  (rechts)\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    Read_Fixture(c.file, 153);
    Set_Loads(LOAD_KIND_CUT_AXES, {{" ", {0, 25}}});
    Print();
    EXPECT_EQ(Text(), "╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n" +
                          std::string(c.line));
  }
}

TEST_F(InternalForcesTables, FourCombinationsAsLinesFiveAsTable) {
  const Forces row = {"LK", {0, 100, 50, 0, 80, 40}};
  const struct {
    const char *file;
    int count;
    bool table;
    const char *picture; // null: none
  } cases[] = {
      {"twosided_153_01.INP", 4, false, "%FONT%\\kos_lasten1b_0.ocm"},
      // The picture of both sides would not leave room for the table.
      {"twosided_153_01.INP", 5, true, nullptr},
      {"endplate_153_01.INP", 4, false, "%FONT%\\kos_lasten1_0.ocm"},
      {"endplate_153_01.INP", 5, true, "%FONT%\\kos_lasten1_0.ocm"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << " " << c.count);
    Read_Fixture(c.file, 153);
    model->Output.explanatory_sketches = 1;
    Set_Loads(LOAD_KIND_CUT_AXES, Rows(c.count, row));
    Print();
    EXPECT_EQ(Has("#SHOWTABLE\n"), c.table);
    EXPECT_EQ(Has("Lk 4"), !c.table);
    EXPECT_EQ(Has("#SHOWGRAFIC\n"), c.picture != nullptr);
    if (c.picture) {
      EXPECT_TRUE(Has(c.picture));
    }
    model->Output.explanatory_sketches = 0;
    EXPECT_FALSE(Print().find("#SHOWGRAFIC") != std::string::npos);
  }
}

// Picture, width and left margin by configuration, side and kind.
TEST_F(InternalForcesTables, SignConventionPictures) {
  const struct {
    int configuration, sides, variant, kind;
    const char *records;
  } cases[] = {
      {JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 0, 0,
       "1 14 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
       "0 3.000000 0 2.500000\n"
       "27 0 2.500000 %FONT%\\kos_lasten1_0.ocm\n"},
      {JOINT_BEAM_TO_COLUMN, SIDES_LEFT, 0, 4,
       "1 14 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
       "0 3.000000 0 2.500000\n"
       "27 0 2.500000 %FONT%\\kos_lasten1a_1.ocm\n"},
      {JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 0, 2,
       "1 13 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
       "0 4.000000 0 2.500000\n"
       "27 0 2.500000 %FONT%\\kos_lasten1b_0.ocm\n"},
      {JOINT_BEAM_SPLICE, SIDES_RIGHT, 0, 1,
       "1 14 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
       "0 3.000000 0 2.500000\n"
       "27 0 2.500000 %FONT%\\kos_lasten_1.ocm\n"},
      {JOINT_FRAME_CORNER, SIDES_RIGHT, 1, 1,
       "1 13 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
       "0 4.000000 0 2.500000\n"
       "27 0 2.500000 %FONT%\\kos_lasten2_1.ocm\n"},
      {JOINT_FRAME_CORNER, SIDES_LEFT, 2, 0,
       "1 13 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
       "0 4.000000 0 2.500000\n"
       "27 0 2.500000 %FONT%\\kos_lasten2a_0.ocm\n"},
      {JOINT_FRAME_CORNER, SIDES_RIGHT, 3, 2,
       "1 14 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
       "0 3.000000 0 2.500000\n"
       "27 0 2.500000 %FONT%\\kos_lasten3_0.ocm\n"},
      {JOINT_FRAME_CORNER, SIDES_LEFT, 3, 4,
       "1 14 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
       "0 3.000000 0 2.500000\n"
       "27 0 2.500000 %FONT%\\kos_lasten3a_1.ocm\n"},
      {JOINT_T_JOINT, SIDES_BOTH, 1, 1,
       "1 13 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
       "0 4.000000 0 2.500000\n"
       "27 0 2.500000 %FONT%\\kos_lasten2_1.ocm\n"},
  };
  model->Output.explanatory_sketches = 1;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.records);
    G().Configuration = c.configuration;
    G().Sides = c.sides;
    G().Variant = c.variant;
    Set_Loads(c.kind, {{"LK1", {0, 100, 50, 0, 80, 40, 0, 0, 0, 0, 0, 0}}});
    const std::string bytes = Print();
    // Beside the heading: the position kept, the margin moved, the picture,
    // the position and the margin back.
    EXPECT_EQ(bytes.find("#STOREY\n1\n#MARGINS\n" + std::string(c.records) +
                         "-1\n#RESTOREY\n1\n#MARGINS\n1 0 0\n"),
              0u)
        << Show_Bytes(bytes);
  }
}

TEST_F(InternalForcesTables, HeadingsNameTheReferencePoint) {
  Read_Fixture("framecorner_154_01.INP", 154);
  // The fixture's haunch is on one face of the beam.
  ASSERT_TRUE(G().Right_Side().Haunch_Present);
  ASSERT_FALSE(G().Right_Side().Haunch_Both_Sides);
  const std::string node = "╬HSchnittgrößen im Schnittpunkt der Systemachsen";
  const struct {
    int kind;
    int unhaunched;
    std::string heading;
  } cases[] = {
      {LOAD_KIND_CUT_AXES, 1,
       "╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n"},
      {LOAD_KIND_CUT_STATICS, 0,
       "╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n"},
      {LOAD_KIND_NODE, 0, node + "\n"},
      {LOAD_KIND_NODE, 1, node + " bezogen auf die ungevoutete Trägerachse\n"},
      {LOAD_KIND_CUT_NORMAL, 1,
       "╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.heading);
    Set_Loads(c.kind, {{"LK1", {0, 100, 50, 0, 0, 0, 0, 10}}});
    model->Loads.Unhaunched_Axis = c.unhaunched;
    Print();
    EXPECT_EQ(Text().substr(0, c.heading.size()), c.heading);
  }
  // Without a one-sided haunch the option does not show.
  G().Right_Side().Haunch_Both_Sides = 1;
  Set_Loads(LOAD_KIND_NODE, {{"LK1", {0, 100, 50}}});
  model->Loads.Unhaunched_Axis = 1;
  Print();
  EXPECT_EQ(Text().substr(0, node.size() + 1), node + "\n");
}

// Node forces of a frame corner without the column's lower end: the end
// follows from the beam ends. Right side, φ = 0: N = V2 - V1 = 0 (left out),
// V = N1 - N2 = 10 - 4 = 6 kN, M = M1 - M2 = 30 kNm.
TEST_F(InternalForcesTables, ColumnEndOfAFrameCornerComputedFromTheBeams) {
  Read_Fixture("framecorner_154_01.INP", 154);
  const Forces row = {"LK1", {10, 30, 0, 4, 0, 0}};
  Set_Loads(LOAD_KIND_NODE, {row});
  model->Loads.Unhaunched_Axis = 1; // the beam's own inclination α_b = 0
  ASSERT_EQ(G().Right_Side().Beam_Angle, 0.0);
  Print();
  const std::string computed =
      " ╬tM╬\\j,c1,Ed╬r = 30.00 kNm  V╬\\j,c1,Ed╬r = 6.00 kN  (berechnet)\n";
  EXPECT_TRUE(Has(computed)) << Show_Bytes(Text());

  // At the axis of the connection, the mean of α_b = 0 and the haunch's
  // 10 degrees: N = 6 sin 5° = 0.523 kN, V = 6 cos 5° = 5.977 kN.
  ASSERT_DOUBLE_EQ(G().Right_Side().Axis_Angle, 5.0);
  model->Loads.Unhaunched_Axis = 0;
  Print();
  EXPECT_TRUE(Has(" ╬tN╬\\j,c1,Ed╬r = 0.52 kN  M╬\\j,c1,Ed╬r = 30.00 kNm  "
                  "V╬\\j,c1,Ed╬r = 5.98 kN  (berechnet)\n"))
      << Show_Bytes(Text());

  // Given column values are printed as they are; a diagonal corner and the
  // other kinds compute nothing.
  Set_Loads(LOAD_KIND_NODE, {{"LK1", {10, 30, 0, 4, 0, 0, -20, 0, 0}}});
  Print();
  EXPECT_TRUE(Has(" ╬tN╬\\j,c1,Ed╬r = -20.00 kN  (unten)\n"));
  EXPECT_FALSE(Has("(berechnet)"));
  Set_Loads(LOAD_KIND_NODE, {row});
  G().Variant = VARIANT_DIAGONAL;
  Print();
  EXPECT_FALSE(Has("(berechnet)"));
  G().Variant = VARIANT_VERTICAL;
  Set_Loads(LOAD_KIND_CUT_STATICS, {row});
  Print();
  EXPECT_FALSE(Has("(berechnet)"));
}

// The left corner is the mirrored right one: with N1 10, V1 5, N2 4, V2 2,
// M1 30 kN(m) the right side gives N = V2 - V1 = -3, V = N1 - N2 = 6,
// M = 30; the left side N = V1 - V2 = 3, V = N2 - N1 = -6, M = -30.
TEST_F(InternalForcesTables, ComputedColumnEndOfLeftAndRightCorners) {
  const struct {
    const char *file;
    const char *line;
  } cases[] = {
      {"framecorner_154_01.INP", " ╬tN╬\\j,c1,Ed╬r = -3.00 kN  M╬\\j,c1,Ed╬r = 30.00 kNm  "
                                 "V╬\\j,c1,Ed╬r = 6.00 kN  (berechnet)\n"},
      {"framecorner_left_154_01.INP", " ╬tN╬\\j,c1,Ed╬r = 3.00 kN  M╬\\j,c1,Ed╬r = -30.00 kNm  "
                                      "V╬\\j,c1,Ed╬r = -6.00 kN  (berechnet)\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    Read_Fixture(c.file, 154);
    Set_Loads(LOAD_KIND_NODE, {{"LK1", {10, 30, 5, 4, 0, 2}}});
    model->Loads.Unhaunched_Axis = 1;
    ASSERT_EQ(G().Side[G().Sides == SIDES_LEFT ? SIDE_LEFT : SIDE_RIGHT].Beam_Angle, 0.0);
    Print();
    EXPECT_TRUE(Has(c.line)) << Show_Bytes(Text());
  }
}

// Forces normal to the connection: beam end 2 keeps a wider column for N
// and V; "(rechts)" only for the two-sided beam-to-column joint, "(links)"
// wherever the beams are numbered.
TEST_F(InternalForcesTables, CutNormalForcesOfNumberedBeams) {
  Read_Fixture("twosided_153_01.INP", 153);
  Set_Loads(LOAD_KIND_CUT_NORMAL, {{"LK1", {-60, 120, 95, 40, 100, 90}}});
  const struct {
    int configuration;
    const char *right;
  } cases[] = {{JOINT_BEAM_TO_COLUMN, "(rechts)\n"}, {JOINT_T_JOINT, "\n"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.configuration);
    G().Configuration = c.configuration;
    Print();
    EXPECT_TRUE(Has("Lk 1: ╬t" + std::string(Mark_Text_Grey("LK1")) +
                    "\n ╬tN╬\\d1╬r = -60.00 kN  M╬\\d1╬r = 120.00 kNm  V╬\\d1╬r = 95.00 kN  " +
                    c.right +
                    "  ╬tN╬\\d2╬r = 40.00 kN   M╬\\d2╬r = 100.00 kNm  V╬\\d2╬r = 90.00 kN   "
                    "(links)\n"))
        << Show_Bytes(Bytes());
  }
}

// Kind 1 shows the combination's utilisation at beam end 1 when no closing
// text stands there.
TEST_F(InternalForcesTables, UtilisationOfTheNodeForces) {
  Read_Fixture("endplate_153_01.INP", 153);
  Set_Loads(LOAD_KIND_NODE, {{"LK1", {0, -180, 150}}, {"LK2", {0, -120, 95}}});
  Alloc_Combination_Results(model);
  model->Results[0].U = 0.8766;
  model->Results[1].U = 0.001;
  Print();
  EXPECT_TRUE(Has(" ╬tM╬\\j,b,Ed╬r = -180.00 kNm  V╬\\j,b,Ed╬r = 150.00 kN  U = 0.877\n"));
  EXPECT_TRUE(Has(" ╬tM╬\\j,b,Ed╬r = -120.00 kNm  V╬\\j,b,Ed╬r = 95.00 kN  \n"));
}

// Columns of values that never exceed 1 N or 1 Nmm in kN and kNm are left
// out; a present column shows "---" for a 0; the tab line places the
// member ends.
TEST_F(InternalForcesTables, TableColumnsAndRows) {
  Read_Fixture("endplate_153_01.INP", 153);
  std::vector<Forces> rows = {
      {"LK1", {0, 100, 50, 0, 0, 0, 0, 0, 0, 0.0009}},
      {"", {0, 0, 20, 0, 0, 0, 0, 0, 0, -0.0009}},
      {"LK3", {0, -35.5, 0.0011}},
      {"LK4", {0, 1, 1}},
      {"LK5", {0, 2, 2}},
  };
  Set_Loads(LOAD_KIND_CUT_AXES, rows);
  Print();
  EXPECT_EQ(Text(), "╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n"
                    "M╬\\b,Ed╬r,V╬\\b,Ed╬r: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n"
                    "Lk      M╬\\b,Ed╬r     V╬\\b,Ed╬r \n"
                    "--       kNm       kN   \n"
                    "1   "
                    "   100.00 "
                    "    50.00 "
                    "  LK1\n"
                    "2   "
                    "     ---  "
                    "    20.00 "
                    "\n"
                    "3   "
                    "   -35.50 "
                    "     0.00 "
                    "  LK3\n"
                    "4   "
                    "     1.00 "
                    "     1.00 "
                    "  LK4\n"
                    "5   "
                    "     2.00 "
                    "     2.00 "
                    "  LK5\n"
                    " \n");
  EXPECT_TRUE(Has("#FLAGS\n0x280\n#BOOKMARK\n14 \xAE\xAF\n#SHOWTABLE\n0 0 1\n"));
  EXPECT_TRUE(Has("\n1 1 -1 -1 6\n4.4 4.6 24.5 24.5 24.5 24.5\n"));
  EXPECT_TRUE(Has("#END_OF_TEXT\n#YPOS\n1 -0.5\n#FLAGS\n0x380\n"));

  // More than 20 combinations, or more than 8 columns with the utilisation,
  // ask for the small table.
  for (int count : {20, 21}) {
    Set_Loads(LOAD_KIND_CUT_AXES, Rows(count, rows[0]));
    Print();
    EXPECT_EQ(Has("1 1 -1 -1 6 0 0 0 0 0 0 0 2\n"), count > 20) << count;
  }
  Set_Loads(LOAD_KIND_CUT_AXES, Rows(5, {"LK", {1, 2, 3, 4, 5, 6, 7, 8}}));
  Alloc_Combination_Results(model);
  Print();
  EXPECT_TRUE(Has("1 1 -1 -1 6\n4.4 4.6 34.5 64.5 84.5 84.5\n")) << "8 columns, no U";
  model->Results[3].U = 0.5;
  Print();
  EXPECT_TRUE(Has("1 1 -1 -1 6 0 0 0 0 0 0 0 2\n4.4 4.6 34.5 64.5 84.5 84.5\n"));
  EXPECT_TRUE(Has(std::string("\n 4   ") + "     1.00 " + "     2.00 " + "     3.00 " +
                  "     4.00 " + "     5.00 " + "     6.00 " + "     7.00 " + "     8.00 " +
                  "    0.500 " + "  LK\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(std::string("\n 1   ") + "     1.00 " + "     2.00 " + "     3.00 " +
                  "     4.00 " + "     5.00 " + "     6.00 " + "     7.00 " + "     8.00 " +
                  "     ---  " + "  LK\n"));
}

// Only beam end 1 given: no caption line, the title count says so.
TEST_F(InternalForcesTables, TableWithoutBeamValuesHasNoCaption) {
  Read_Fixture("endplate_153_01.INP", 153);
  Set_Loads(LOAD_KIND_NODE, Rows(5, {"LK", {0, 0, 0, 0, 0, 0, -900, 90, 30}}));
  Print();
  EXPECT_TRUE(Has("#SHOWTABLE\n0 0 0\n1 1 -1 -1 6\n4.4 4.6 4.5 4.5 34.5 34.5\n"
                  " Lk    N╬\\j,c1,Ed╬r  M╬\\j,c1,Ed╬r  V╬\\j,c1,Ed╬r\n"))
      << Show_Bytes(Bytes());
}

TEST_F(InternalForcesTables, ResultExtentTabularPrintsNoNamesInLines) {
  Read_Fixture("twosided_153_01.INP", 153);
  Print(3);
  EXPECT_NE(Text().find("Lk 1: ╬tM╬\\b1,Ed╬r = 180.00 kNm"), std::string::npos)
      << Show_Bytes(Text());
  EXPECT_EQ(Text().find("g+s"), std::string::npos);
  EXPECT_EQ(Text().find("Windsog"), std::string::npos);
  Print(2);
  EXPECT_NE(Text().find("Lk 4: ╬t" + std::string(Mark_Text_Grey("LK4 Windsog")) + "\n"),
            std::string::npos)
      << Show_Bytes(Text());
}

// A name is written into the list as it stands: the markup byte would start
// a markup (here a heading) and a line end a record of its own.
TEST_F(InternalForcesTables, NamesCannotChangeTheMarkup) {
  Read_Fixture("endplate_153_01.INP", 153);
  const Forces marked = {"LK\xCEH1\tWind\r\n\x01", {0, 100, 50}};
  const Forces only_markup = {" \xCE\x7F\r\n ", {0, 90, 40}};
  Set_Loads(LOAD_KIND_CUT_AXES, {marked, only_markup});
  Print();
  EXPECT_TRUE(Has("Lk 1: ╬t" + std::string(Mark_Text_Grey("LKH1Wind")) + "\n ╬tM╬\\b,Ed╬r"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(" Lk 2: ╬tM╬\\b,Ed╬r = 90.00 kNm"));
  EXPECT_FALSE(Has("\xCEH1"));
  EXPECT_FALSE(Has("\t"));
  EXPECT_FALSE(Has("\r"));

  std::vector<Forces> rows = Rows(5, only_markup);
  rows[2] = marked;
  Set_Loads(LOAD_KIND_CUT_AXES, rows);
  Print();
  EXPECT_TRUE(Has(std::string("\n 3   ") + "   100.00 " + "    50.00 " + "  LKH1Wind\n" + " 4   " +
                  "    90.00 " + "    40.00 " + "\n"))
      << Show_Bytes(Bytes());
  EXPECT_FALSE(Has("\xCEH1"));
  EXPECT_FALSE(Has("\t"));
}

// The fixture joints as the verification documents them.
TEST_F(InternalForcesTables, FixtureJointsMatchTheirGoldenLists) {
  const struct {
    const char *file;
    int application;
    const char *golden;
  } fixtures[] = {{"twosided_153_01.INP", 153, "lines_twosided"},
                  {"framecorner_154_01.INP", 154, "lines_framecorner"},
                  {"framecorner_left_154_01.INP", 154, "lines_framecorner_left"},
                  {"welded_153_01.INP", 153, "lines_welded"}};
  for (const auto &f : fixtures) {
    SCOPED_TRACE(f.file);
    Read_Fixture(f.file, f.application);
    model->Output.explanatory_sketches = 1;
    Expect_Golden(Print(), std::string("anschluss/forces_") + f.golden + ".txt");
  }
}

// Five combinations of the two-sided joint with utilisations, and of the
// cover-plate splice, whose unnumbered beam ends repeat the symbols.
TEST_F(InternalForcesTables, FiveCombinationsMatchTheirGoldenTables) {
  Read_Fixture("twosided_153_01.INP", 153);
  model->Output.explanatory_sketches = 1;
  Set_Loads(LOAD_KIND_CUT_AXES,
            {
                {"LK1 g+s", {0, 180, 150, 0, 160, 140, 900, 20, 10, 600, -20, 10}},
                {"LK2 einseitig", {0, 200, 160, 0, 20, 30, 700, 90, 40, 520, -90, 40}},
                {"LK3 mit Normalkraft", {-60, 120, 95, 40, 100, 90, 650, 10, 5, 460, -10, 5}},
                {"LK4 Windsog", {0, -40, -20, 0, -30, -15, 150, -5, -2, 120, 5, -2}},
                {"", {0, 0, 0, 0, 0, 0, 300}},
            });
  Alloc_Combination_Results(model);
  const double u[] = {0.912, 1.0, 0.5556, 0.0, -1.0};
  for (int i = 0; i < 5; i++) model->Results[i].U = u[i];
  Expect_Golden(Print(), "anschluss/forces_table_twosided.txt");

  Free_Combination_Results(model);
  Read_Fixture("coverplate_165_01.INP", 165);
  model->Output.explanatory_sketches = 1;
  Set_Loads(LOAD_KIND_NODE, {
                                {"LK1 Biegung", {0, 150, 80, 0, 150, 80}},
                                {"LK2 Zug und Biegung", {300, 60, 40, 300, 60, 40}},
                                {"LK3", {0, -90, 30, 0, -90, 30}},
                                {"LK4", {-120, 0, 10, -120, 0, 10}},
                                {"LK5", {0, 20, 0, 0, 20, 0}},
                            });
  Expect_Golden(Print(), "anschluss/forces_table_splice.txt");
}

} // namespace
