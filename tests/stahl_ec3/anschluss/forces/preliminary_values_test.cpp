// Preliminary values of a side: β from the moments at the web panel, the
// column stiffener at the loading flange, the compressive stresses in column
// and beam web, the beam's section class and the shear of the moment-shear
// interaction, on the end-plate fixture (column HE 300 B, beam IPE 400,
// S355).
#include "stahl_ec3/anschluss/forces/preliminary_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double KN = 1000.0;
const double KNM = 1e6;

class PreliminaryValuesTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
    Set_EC3_NAD_Version(0);
    combination.reset(new Combination_Result{});
    Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), 0);
    Column_Part &c = G()->Column;
    c.Transverse_Stiffeners = 0;
    c.Diagonal_Stiffeners = 0;
    c.Stiffeners_Full_Depth = 0;
    G()->Right_Side().Transfer_Parameter = 0;
  }
  Joint_Geometry_Block *G() { return &model->Geometry; }
  Side_Result *R(int side = SIDE_RIGHT) { return &combination->Side[side]; }
  void Run(int component, FILE *document, int detail, int side = SIDE_RIGHT, int verify = 0) {
    Calc_Joint_Preliminary_Values(G(), side, component, combination.get(), verify, 1.0, document,
                                  detail);
  }
  // Column stiffeners 15 mm thick (tolerance 45 mm), the upper one at the
  // beam's top flange, the lower one d_st below it: 386.5 = 400 - 13.5 puts
  // it at the bottom flange.
  void Stiffen(double d_st, double offset = 0.0) {
    Column_Part &c = G()->Column;
    c.Transverse_Stiffeners = 1;
    c.Transverse_Stiffener.t = 15;
    c.Upper_Stiffener_Line = 6.75;
    c.Stiffener_Distance = d_st;
    c.Stiffener_Offset_Right = offset;
    c.Stiffener_Offset_Left = offset;
    c.Stiffener_Distance_Top = c.Stiffener_Distance_Bottom = 0;
  }
  // The stiffened column with moments on both sides, compression in the
  // beam, the column and the haunch cut, and shear in the beam.
  void Set_Stiffened_Side_Under_Load() {
    Stiffen(386.5);
    R()->M_ref = 120 * KNM;
    R()->M_ref2 = -40 * KNM;
    R()->N_d = 300 * KN;
    R()->M_d = 150 * KNM;
    R()->V_d = 90 * KN;
    R()->N_c = 400 * KN;
    R()->M_c = 60 * KNM;
    R()->N_v_d = 80 * KN;
    R()->M_v_d = 140 * KNM;
  }

  std::unique_ptr<Combination_Result> combination;
};

const char *const NOT_EFFECTIVE = "Stegsteifen können nur als zwischenliegende Quersteifen zur "
                                  "Tragfähigkeit beitragen  ê  nicht wirksam !\n";

TEST_F(PreliminaryValuesTest, TransformationParameterFromTheMoments) {
  struct Case {
    double M1, M2, M_d, given;
    int version;
    double beta;
    const char *text;
  } cases[] = {
      {100, -100, 0, 0, 0, 2.0,
       "Übertragungsparameter (EC 3-1-8, 5.3(9)) ╗╬\\j╬r = |1 - M╬\\j2╬r/M╬\\j1╬r| = 2.00 ¾ 2  "
       "für M╬\\j1╬r = 100.00 kNm,  M╬\\j2╬r = -100.00 kNm\n"},
      {100, 100, 0, 0, 0, 0.0, "= |1 - M╬\\j2╬r/M╬\\j1╬r| = 0.00 ¾ 2"},
      {100, 50, 0, 0, 1, 0.5, "(EC 3-1-8, 7.2.3(4)) ╗╬\\j╬r = |1 - M╬\\j2╬r/M╬\\j1╬r| = 0.50 ¾ 2"},
      // Within 0.001 of the limits 2 and 1.
      {100, -99.95, 0, 0, 0, 2.0, "= 2.00 ¾ 2"},
      {100, 0.05, 0, 0, 0, 1.0, "= 1.00 ¾ 2  für M╬\\j1╬r = 100.00 kNm,  M╬\\j2╬r = 0.05 kNm"},
      {100, 0, 0, 0, 0, 1.0,
       "(EC 3-1-8, 5.3(9)) ╗╬\\j╬r = 1.00 ¾ 2  für M╬\\j1╬r = 100.00 kNm (M╬\\j2╬r = 0)\n"},
      {0, -50, 0, 0, 0, 1.0, " = 1.00 ¾ 2  für M╬\\j1╬r = -50.00 kNm (M╬\\j2╬r = 0)\n"},
      // Moments of 0.05 Nmm: not zero, yet below 0.1.
      {0.05e-6, 0.05e-6, 0, 0, 0, 0.0, " = 0.00 ¾ 2  für M╬\\j1╬r = M╬\\j2╬r = 0\n"},
      // One-sided joint: the table value from the design moment.
      {0, 0, 80, 0, 0, 1.0,
       "Übertragungsparameter (Tabelle 5.4) ╗╬\\j╬r = 1.0  für  M╬\\1╬r = 80.00 kNm "
       "(M╬\\2╬r = 0)\n"},
      {0, 0, 0, 0, 1, 0.0, "(Tabelle 7.4) ╗╬\\j╬r = 0.0  für  M╬\\1╬r = M╬\\2╬r = 0\n"},
      {100, -100, 0, 0.5, 0, 0.5, "Übertragungsparameter ╗╬\\j╬r = 0.50 (Vorgabewert)\n"},
  };
  for (const Case &c : cases) {
    for (int component : {1, 2, 3}) {
      SCOPED_TRACE(std::string(c.text) + " Gk " + std::to_string(component));
      Set_EC3_NAD_Version(c.version);
      G()->Right_Side().Transfer_Parameter = c.given;
      R()->M_ref = c.M1 * KNM;
      R()->M_ref2 = c.M2 * KNM;
      R()->M_d = c.M_d * KNM;
      R()->beta_j = -1;
      Restart();
      Run(component, stream, 1);
      EXPECT_DOUBLE_EQ(R()->beta_j, c.beta);
      EXPECT_TRUE(Has(c.text)) << Text();
    }
  }
}

// β belongs to components 1 to 3 only, and to component 1 only without
// diagonal stiffeners (then it gets no stiffener flag either).
TEST_F(PreliminaryValuesTest, ComponentsWithoutBeta) {
  Stiffen(386.5);
  G()->Column.Stiffeners_Full_Depth = 1;
  R()->M_ref = 100 * KNM;
  R()->beta_j = -1;
  Run(4, stream, 2);
  EXPECT_EQ(R()->beta_j, -1);
  EXPECT_EQ(R()->Stiffener_At_Flange, 1);

  R()->Stiffener_At_Flange = 0;
  G()->Column.Diagonal_Stiffeners = 1;
  Restart();
  Run(1, stream, 2);
  EXPECT_EQ(R()->beta_j, -1);
  EXPECT_EQ(R()->Stiffener_At_Flange, 0);
  EXPECT_EQ(Bytes(), "");
}

// The flag for the flange that loads the component: the tension flange for
// 3 and 4, the compression flange for 2, both for 1; a mirrored model turns
// them over. Component 3 tests the stiffeners of a welded side only.
TEST_F(PreliminaryValuesTest, StiffenerAtTheLoadingFlange) {
  struct Case {
    double d_st, offset, d_sto, d_stu;
    int mirrored, welded, component, flag;
  } cases[] = {
      {386.5, 0, 0, 0, 0, 0, 1, 1},
      {386.5, 0, 0, 0, 0, 0, 2, 1},
      {386.5, 0, 0, 0, 0, 0, 4, 1},
      {386.5, 0, 0, 0, 0, 1, 3, 1},
      {386.5, 0, 0, 0, 0, 0, 3, 0},
      // Lower stiffener 100 mm above the bottom flange: top only.
      {286.5, 0, 0, 0, 0, 0, 4, 1},
      {286.5, 0, 0, 0, 0, 0, 2, 0},
      {286.5, 0, 0, 0, 0, 0, 1, 0},
      {286.5, 0, 0, 0, 1, 0, 2, 1},
      {286.5, 0, 0, 0, 1, 0, 4, 0},
      // Just within and just beyond 3·t_st = 45 mm.
      {386.5 + 44.9, 0, 0, 0, 0, 0, 2, 1},
      {386.5 - 45.1, 0, 0, 0, 0, 0, 2, 0},
      // The side's beam 100 mm lower than the upper stiffener: its bottom
      // flange meets the lower stiffener, its top flange an inner one.
      {486.5, 100, 0, 0, 0, 0, 4, 0},
      {486.5, 100, 0, 0, 0, 0, 2, 1},
      {486.5, 100, 100, 0, 0, 0, 4, 1},
      // An inner lower stiffener at the bottom flange.
      {200, 0, 0, 386.5, 0, 0, 2, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.d_st << " " << c.offset << " " << c.d_sto << " " << c.d_stu << " m"
                 << c.mirrored << " w" << c.welded << " Gk " << c.component);
    Stiffen(c.d_st, c.offset);
    G()->Column.Stiffeners_Full_Depth = 1;
    G()->Column.Stiffener_Distance_Top = c.d_sto;
    G()->Column.Stiffener_Distance_Bottom = c.d_stu;
    G()->Right_Side().Connection_Kind = c.welded ? CONNECTION_WELDED : CONNECTION_END_PLATE;
    R()->Mirrored = c.mirrored;
    R()->Stiffener_At_Flange = 0;
    Run(c.component, nullptr, 0);
    EXPECT_EQ(R()->Stiffener_At_Flange, c.flag);
  }
}

// Stiffeners that do not span the web depth do not act on the web panel:
// component 1 takes the flag back with a note, also a flag left over while
// the column has no transverse stiffeners. Components 2 to 4 keep it.
TEST_F(PreliminaryValuesTest, WebPanelNeedsFullDepthStiffeners) {
  Stiffen(386.5);
  G()->Column.Stiffeners_Full_Depth = 1;
  Run(1, stream, 1);
  EXPECT_EQ(R()->Stiffener_At_Flange, 1);
  EXPECT_FALSE(Has(NOT_EFFECTIVE));

  G()->Column.Stiffeners_Full_Depth = 0;
  R()->Stiffener_At_Flange = 0;
  Restart();
  Run(1, stream, 1);
  EXPECT_EQ(R()->Stiffener_At_Flange, 0);
  EXPECT_TRUE(Has(NOT_EFFECTIVE)) << Text();
  Run(2, nullptr, 0);
  EXPECT_EQ(R()->Stiffener_At_Flange, 1);

  G()->Column.Transverse_Stiffeners = 0;
  Restart();
  Run(1, stream, 1);
  EXPECT_EQ(R()->Stiffener_At_Flange, 0);
  EXPECT_TRUE(Has(NOT_EFFECTIVE)) << Text();
}

// HE 300 B: A_c = 149.1 cm², I_y,c = 25170 cm⁴, d_c = 208 mm, z_w,c = 104,
// W_w,c = 2420 cm³. N_c = 500 kN and M_c = 100 kNm: σ = 33.54 + 41.32 =
// 74.86 N/mm².
TEST_F(PreliminaryValuesTest, CompressiveStressInTheColumnWeb) {
  R()->N_c = 500 * KN;
  R()->M_c = 100 * KNM;
  Run(2, stream, 2);
  EXPECT_NEAR(R()->sigma_com_Ed_c, 74.86, 0.05);
  EXPECT_TRUE(Has("Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = N╬\\c╬r/A╬\\c╬r + "
                  "M╬\\c╬r/W╬\\w,c╬r = 74.8"))
      << Text();
  EXPECT_TRUE(Has("  N╬\\c╬r = 500.0 kN,  A╬\\c╬r = 149.1 cm²,  M╬\\c╬r = 100.0 kNm,  "
                  "W╬\\w,c╬r = I╬\\y,c╬r/z╬\\w,c╬r = 24"))
      << Text();
  EXPECT_TRUE(Has(" cm·,  z╬\\w,c╬r = 104.0 mm\n")) << Text();

  // At level 1 only the value.
  Restart();
  Run(2, stream, 1);
  EXPECT_TRUE(Has("Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = 74.8")) << Text();
  EXPECT_FALSE(Has("N╬\\c╬r = 500.0 kN"));

  // A web in tension: 0 and no line.
  R()->N_c = -500 * KN;
  R()->M_c = 0;
  R()->sigma_com_Ed_c = -1;
  Restart();
  Run(2, stream, 2);
  EXPECT_EQ(R()->sigma_com_Ed_c, 0.0);
  EXPECT_FALSE(Has("Längsdruckspannung")) << Text();
}

// IPE 400 at the haunch cut: A_b = 84.46 cm², I_y,b = 23130 cm⁴, z_w,b =
// 400 - 200 - 13.5 - 21 = 165.5 mm, W_w,b = 1397.6 cm³. N_v,d = 100 kN and
// M_v,d = 200 kNm: σ = 11.84 + 143.10 = 154.94 N/mm².
TEST_F(PreliminaryValuesTest, HaunchComponentStressAndBeamStiffeners) {
  R()->N_v_d = 100 * KN;
  R()->M_v_d = 200 * KNM;
  R()->Side_Copy.Transverse_Stiffeners = 1;
  Run(20, stream, 2, SIDE_RIGHT, 1);
  EXPECT_NEAR(R()->sigma_com_Ed_b, 154.94, 0.1);
  EXPECT_EQ(R()->Gk20_Beam_Stiffened, 1);
  EXPECT_TRUE(Has("  N╬\\v,d╬r = 100.0 kN,  A╬\\b╬r = 84.5 cm²,  M╬\\v,d╬r = 200.0 kNm")) << Text();
  EXPECT_TRUE(Has(" cm·,  z╬\\w,b╬r = 165.5 mm\n")) << Text();

  Run(20, nullptr, 0, SIDE_RIGHT, 0);
  EXPECT_EQ(R()->Gk20_Beam_Stiffened, 0);
  R()->Side_Copy.Transverse_Stiffeners = 0;
  Run(20, nullptr, 0, SIDE_RIGHT, 1);
  EXPECT_EQ(R()->Gk20_Beam_Stiffened, 0);
}

// IPE 400 S355 under N = 1000 kN: web c/t = 331/8.6 = 38.5 > 42ε = 34.2,
// yet σ = 1000/84.46 = 118.4 N/mm² enlarges ε by (355/118.4)^½ = 1.73
// (EN 1993-1-1 5.5.2(9)): class 3. Flanges c/t = 64.7/13.5 = 4.8 < 9ε:
// class 1. Component 9 keeps the compression flange's class; without
// forces, or under tension alone, the class is 1 without classification.
TEST_F(PreliminaryValuesTest, CrossSectionClass) {
  struct Case {
    int component;
    double N_d;
    int section_class;
    const char *text;
  } cases[] = {
      {7, 1000, 3, "Querschnittsklasse des Trägers: 3\n"},
      {9, 1000, 1, "Querschnittsklasse des Trägers: 3\nQuerschnittsklasse des Druckflanschs: 1\n"},
      {20, 1000, 3, "Querschnittsklasse des Trägers in der Anschlussebene: 3\n"},
      {7, -50, 1, "Querschnittsklasse des Trägers: 1\n"},
      {9, 0, 1, "Querschnittsklasse des Druckflanschs: 1\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    R()->N_d = c.N_d * KN;
    R()->M_d = 0;
    R()->V_d = 0;
    R()->Section_Class = 0;
    Restart();
    Run(c.component, stream, 1);
    EXPECT_EQ(R()->Section_Class, c.section_class);
    // The classification's own lines end with layout records.
    EXPECT_NE(Text().find(c.text), std::string::npos) << Text();
  }
  // The tension case classifies nothing: nothing at all at level 2.
  R()->N_d = -50 * KN;
  Restart();
  Run(7, stream, 2);
  EXPECT_EQ(R()->Section_Class, 1);
  EXPECT_EQ(Bytes(), "");
}

// V = |N_d·sin α - V_d·cos α|: N_d = 100 kN, V_d = 150 kN at α = 30° give
// |50 - 129.904| = 79.904 kN; below 0.001 N the value is 0 without a line.
TEST_F(PreliminaryValuesTest, ShearForTheMomentShearInteraction) {
  R()->N_d = 100 * KN;
  R()->V_d = 150 * KN;
  R()->Side_Copy.Axis_Angle = 30;
  for (int component : {7, 20}) {
    SCOPED_TRACE(component);
    R()->V_Ed_MV = -1;
    Restart();
    Run(component, stream, 1);
    EXPECT_NEAR(R()->V_Ed_MV, 79.9038 * KN, 0.1);
    EXPECT_TRUE(Has("Zur Berücksichtigung der Momenten-Querkraft-Interaktion V╬\\Ed╬r = 79.9 kN\n"))
        << Text();
  }
  R()->N_d = 0;
  R()->V_d = 0.0005;
  Restart();
  Run(7, stream, 1);
  EXPECT_EQ(R()->V_Ed_MV, 0.0);
  EXPECT_FALSE(Has("Interaktion"));
}

TEST_F(PreliminaryValuesTest, MirroredHaunchNote) {
  const std::string note = "gespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend " +
                           std::string(Verdict_Violet_Mark()) + "\n";
  struct Case {
    int haunch, both, mirrored;
    bool note;
  } cases[] = {{1, 0, 1, true}, {1, 1, 1, false}, {1, 0, 0, false}, {0, 0, 1, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.haunch * 100 + c.both * 10 + c.mirrored);
    R()->Side_Copy.Haunch_Present = c.haunch;
    R()->Side_Copy.Haunch_Both_Sides = c.both;
    R()->Mirrored = c.mirrored;
    Restart();
    Run(7, stream, 1);
    EXPECT_EQ(Has(note), c.note) << Text();
  }
}

// Every component gives the same block with and without a document, and
// components without preliminary values leave it alone.
TEST_F(PreliminaryValuesTest, SilentRunLeavesTheSameBlock) {
  Set_Stiffened_Side_Under_Load();
  R()->Side_Copy.Axis_Angle = 10;
  const Combination_Result base = *combination;
  Combination_Result silent;
  for (int component = 1; component <= 20; component++) {
    SCOPED_TRACE(component);
    std::memcpy(combination.get(), &base, sizeof base);
    Run(component, nullptr, 2, SIDE_RIGHT, 1);
    std::memcpy(&silent, combination.get(), sizeof silent);
    std::memcpy(combination.get(), &base, sizeof base);
    Restart();
    Run(component, stream, 2, SIDE_RIGHT, 1);
    EXPECT_EQ(std::memcmp(&silent, combination.get(), sizeof silent), 0);
    const bool has_values = component <= 4 || component == 7 || component == 9 || component == 20;
    EXPECT_EQ(std::memcmp(&base, combination.get(), sizeof base) != 0, has_values);
  }
}

TEST_F(PreliminaryValuesTest, DetailTwoListing) {
  Set_Stiffened_Side_Under_Load();
  for (int component : {1, 2, 20}) Run(component, stream, 2, SIDE_RIGHT, 1);
  Expect_Golden(Bytes(), "anschluss/preliminary_values_detail2.txt");
}

} // namespace
