// The verification driver on the fixture joints: the lists, the same results
// with and without a list, the heading levels, input errors, failed
// combinations, the results copied back and the defaults of a new joint.
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/verification/verification_driver.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

TEST(FailedCombinationList, KeepsTheVisibleRuleAndEndsOnce) {
  struct Case {
    int failed;
    const char *list;
  } cases[] = {
      {1, " Lk 1"},
      {3, " Lk 1, Lk 2, Lk 3"},
      {9, " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9"},
      {10, " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ..."},
      {12, " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ..."},
  };
  for (const Case &c : cases) {
    char list[FAILED_LIST_SIZE] = "";
    for (int i = 0; i < c.failed; i++) Append_Failed_Combination(list, sizeof list, i);
    EXPECT_STREQ(list, c.list) << c.failed << " failed";
  }
  // Combinations with two-digit numbers stop at the same rule.
  char list[FAILED_LIST_SIZE] = "";
  for (int i = 9; i < 30; i++) Append_Failed_Combination(list, sizeof list, i);
  EXPECT_STREQ(list, " Lk 10, Lk 11, Lk 12, Lk 13, Lk 14, Lk 15, Lk 16, Lk 17 ...");
}

TEST_F(DriverTest, EndPlateJointOverThreeCombinations) {
  Run_Both_Ways("endplate_153_01.INP", 153);
  Expect_Balanced_Chapters();
  EXPECT_TRUE(Has("Lk 1"));
  EXPECT_TRUE(Has("Lk 3"));
  EXPECT_TRUE(Has("Endergebnis"));
  // The third combination loads the bottom of the connection in tension.
  EXPECT_EQ(Working_Joint_Model.Results[2].Side[SIDE_RIGHT].Mirrored, 1);
  EXPECT_EQ(Working_Joint_Model.Results[0].Side[SIDE_RIGHT].Mirrored, 0);
  EXPECT_GE(model->Result_Extremes.Words[EXTREME_GOVERNING], 1);
  EXPECT_GT(model->Result_Extremes.Values[EXTREME_U_MAX], 0.0);
  Expect_Golden(Bytes(), "anschluss/driver_endplate_153.oli");
}

} // namespace

namespace {

TEST_F(DriverTest, TwoSidedJointWithEquilibriumCheck) {
  Run_Both_Ways("driver_twosided_equilibrium_153_01.INP", 153);
  Expect_Balanced_Chapters();
  EXPECT_TRUE(Has("Anschluss rechts"));
  EXPECT_TRUE(Has("Anschluss links"));
  EXPECT_TRUE(Has("Gleichgewicht"));
  // Both sides of every combination were computed.
  for (int i = 0; i < model->Loads.Count; i++) {
    EXPECT_GT(model->Results[i].Side[SIDE_RIGHT].U, 0.0) << "Lk " << i + 1;
    EXPECT_GT(model->Results[i].Side[SIDE_LEFT].U, 0.0) << "Lk " << i + 1;
  }
  Expect_Golden(Bytes(), "anschluss/driver_twosided_equilibrium_153.oli");
}

TEST_F(DriverTest, FrameCornerWithItsEndPlateSplice) {
  Run_Both_Ways("driver_corner_splice_154_01.INP", 154);
  Expect_Balanced_Chapters();
  EXPECT_TRUE(Has("Stirnblechstoß"));
  EXPECT_TRUE(Has("Anschluss Träger-Stütze"));
  // The splice's maximum stands beside the side's and joins the combination's.
  for (int i = 0; i < model->Loads.Count; i++) {
    const Combination_Result &c = model->Results[i];
    EXPECT_GT(c.Side[SIDE_RIGHT].U_splice, 0.0) << "Lk " << i + 1;
    EXPECT_GE(c.U, c.Side[SIDE_RIGHT].U_splice) << "Lk " << i + 1;
  }
  Expect_Golden(Bytes(), "anschluss/driver_corner_splice_154.oli");
}

TEST_F(DriverTest, ThermalSeparatingLayerSplice) {
  Run_Both_Ways("splice_layer_161_01.INP", 161);
  Expect_Balanced_Chapters();
  EXPECT_GT(model->Results[0].Side[SIDE_RIGHT].Components.Layer_Utilisation, 0.0);
  // The flange welds of the end plate carry the moment beside the web welds.
  EXPECT_TRUE(Has("Naht 1: ╬ta╬\\w╬r = 8.0 mm"));
  EXPECT_GT(model->Results[0].Side[SIDE_RIGHT].U_w, 0.1);
  EXPECT_LT(model->Results[0].Side[SIDE_RIGHT].U_w, 1.0);
  Expect_Golden(Bytes(), "anschluss/driver_splice_layer_161.oli");
}

// Tension with bending leaves the separating layer of the second
// combination without a resistance: the list names it, and it governs.
TEST_F(DriverTest, ComponentsFailingInOneCombinationGovern) {
  Read_Fixture("splice_layer_161_01.INP", 161);
  Plain_Output(1);
  // A third combination like the first.
  Load_Table &t = model->Loads;
  Load_Table three = {};
  Alloc_Load_Table(&three, 3, t.Reference_Kind);
  Load_Combination *from[] = {t.Cut_Axes, t.Node, t.Cut_Normal};
  Load_Combination *to[] = {three.Cut_Axes, three.Node, three.Cut_Normal};
  for (int a = 0; a < 3; a++) {
    to[a][0] = from[a][0];
    to[a][1] = from[a][1];
    to[a][2] = from[a][0];
  }
  Free_Load_Table(&t);
  t = three;
  Run_Joint_Verification(model, stream);
  EXPECT_EQ(model->Result_Extremes.Words[EXTREME_FAILED], 1);
  EXPECT_EQ(model->Result_Extremes.Words[EXTREME_GOVERNING], 2);
  EXPECT_TRUE(Has("Der Nachweis konnte nicht erbracht werden, s.  Lk 2 "));
  EXPECT_FALSE(Has("Lk 2, Lk"));
  EXPECT_LT(model->Results[1].U, -0.001);
  EXPECT_GT(model->Results[2].U, 0.0);
  EXPECT_EQ(Heading_Level, 1);
}

TEST_F(DriverTest, TabularExtentWritesTablesAndTheGoverningCombination) {
  Read_Fixture("driver_corner_splice_154_01.INP", 154);
  Plain_Output(4);
  Run_Joint_Verification(model, stream);
  EXPECT_EQ(Heading_Level, 1);
  Expect_Balanced_Chapters();
  const int governing = model->Result_Extremes.Words[EXTREME_GOVERNING];
  ASSERT_GE(governing, 1);
  char heading[32];
  snprintf(heading, sizeof heading, "Lk %d (maßgebend)", governing);
  EXPECT_TRUE(Has(heading));
  // The main pass is silent: the combination's chapter comes once.
  EXPECT_EQ(Text().find("Lk 2: "), std::string::npos);

  Restart();
  Read_Fixture("driver_corner_splice_154_01.INP", 154);
  Plain_Output(3);
  Run_Joint_Verification(model, stream);
  EXPECT_TRUE(Has("Ergebnistabelle"));
  EXPECT_TRUE(Has("Anschluss Träger-Stütze"));
  EXPECT_TRUE(Has("Stirnblechstoß"));
  EXPECT_FALSE(Has("maßgebend)"));
}

TEST_F(DriverTest, DetailedCombinationOutsideTheTableIsLeftOut) {
  Read_Fixture("endplate_153_01.INP");
  Plain_Output(3);
  model->Output.detailed_combination = -7;
  Run_Joint_Verification(model, stream);
  EXPECT_FALSE(Has("#BOOKMARK\n16 "));
  model->Output.detailed_combination = -2;
  Restart();
  Run_Joint_Verification(model, stream);
  EXPECT_TRUE(Has("Lk 2\n"));
  EXPECT_FALSE(Has("(maßgebend)"));
  Expect_Balanced_Chapters();
}

TEST_F(DriverTest, InputErrorStopsTheCalculationButCopiesBack) {
  Read_Fixture("endplate_153_01.INP");
  Plain_Output(1);
  // Bolts of the end plate outside its width.
  model->Geometry.Right_Side().Edge_E2 = 150;
  Run_Joint_Verification(model, stream);
  EXPECT_TRUE(Has("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"));
  EXPECT_TRUE(Has("Tragfähigkeit nicht gewährleistet !!"));
  EXPECT_FALSE(Has("Lk 1"));
  EXPECT_EQ(model->Result_Extremes.Words[EXTREME_FAILED], 1);
  EXPECT_EQ(model->Result_Extremes.Words[EXTREME_GOVERNING], -1);
  EXPECT_EQ(Heading_Level, 1);
}

TEST_F(DriverTest, EmptyLoadTableRunsClean) {
  Read_Fixture("endplate_153_01.INP");
  Plain_Output(1);
  Free_Load_Table(&model->Loads);
  model->Loads.Count = 0;
  Run_Joint_Verification(model, nullptr);
  EXPECT_EQ(model->Loads.Count, 1);
  ASSERT_NE(model->Results, nullptr);
  EXPECT_EQ(model->Result_Extremes.Words[EXTREME_GOVERNING], 1);
  Run_Joint_Verification(model, stream);
  EXPECT_EQ(Heading_Level, 1);
  EXPECT_EQ(model->Result_Extremes.Words[EXTREME_GOVERNING], 1);
}

// A new joint of the frame-corner mode without loads: its two rows of M20
// 10.9 lie between the column stiffeners at both flanges of the HE 280 A
// beam (t_fc 13, t_wc 8, r 24; end plate 280 wide, e = 50, rows 70 from
// the column end and 170 apart), each 32.47 mm from its stiffener. Newer
// rules: m = 66.8, α = 6.0218; the column flange's group of both rows has
// Σl_eff = 2·(0.5·170 + αm - (2m + 0.625e)) = 644.8 mm < 2·(πm + 170),
// and mode 2 governs: (2·6.402 kNm + 50·4·176.26 kN)/116.8 = 411.43 kN.
TEST_F(DriverTest, NewFrameCornerComputesItsColumnFlangeGroup) {
  Use_Application(154);
  Reset_Joint_Model(model);
  Plain_Output(1);
  Run_Joint_Verification(model, stream);
  EXPECT_FALSE(Has("Fehler bei der Berechnung")) << Text();
  // The component results stay in the working copy.
  ASSERT_NE(Working_Joint_Model.Results, nullptr);
  const Side_Component_Results &c = Working_Joint_Model.Results[0].Side[SIDE_RIGHT].Components;
  EXPECT_EQ(c.Column_Group_First[0], 0);
  EXPECT_EQ(c.Column_Group_Last[0], 1);
  EXPECT_NEAR(c.l_eff_Group[0], 644.8, 0.05);
  EXPECT_NEAR(c.F_t_fc_Rd_Group[0] / 1000, 411.43, 0.01);
}

TEST_F(DriverTest, CombinationNameIsWrittenAsText) {
  Read_Fixture("endplate_153_01.INP");
  Plain_Output(1);
  snprintf(model->Loads.Node[0].Name, sizeof model->Loads.Node[0].Name, "%s", "%s%n%x");
  Run_Joint_Verification(model, stream);
  EXPECT_TRUE(Has("Lk 1: "));
  EXPECT_TRUE(Has("%s%n%x"));
}

TEST_F(DriverTest, EqualMaximaKeepTheEarlierCombination) {
  Read_Fixture("endplate_153_01.INP");
  Plain_Output(1);
  // The third combination becomes a copy of the first.
  for (Load_Combination *a : {model->Loads.Cut_Axes, model->Loads.Node, model->Loads.Cut_Normal})
    memcpy(a[2].Values, a[0].Values, sizeof a[0].Values);
  Run_Joint_Verification(model, nullptr);
  EXPECT_DOUBLE_EQ(model->Results[0].U, model->Results[2].U);
  EXPECT_EQ(model->Result_Extremes.Words[EXTREME_GOVERNING], 1);
  EXPECT_DOUBLE_EQ(model->Result_Extremes.Values[EXTREME_U_MAX], model->Results[0].U);
}

} // namespace

namespace {

// The lines of a chapter that hold a shear utilisation ("/V" ratios).
std::vector<std::string> Shear_Lines(const std::string &text, size_t from, size_t to) {
  std::vector<std::string> lines;
  size_t at = from;
  while (at < to) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos || end > to) end = to;
    const std::string line = text.substr(at, end - at);
    if (line.find("/V") != std::string::npos && line.find(" = ") != std::string::npos)
      lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// The detailed pass of the governing combination prints the shear
// utilisations of the main pass, not values left over from it.
TEST_F(DriverTest, DetailedPassPrintsWhatTheMainPassComputed) {
  // The EC 3 interaction, whose partial use of the bending resistance
  // reduces the shear resistance.
  auto Use_EC3_Interaction = [this] {
    model->Geometry.Always_MN = 1;
    model->Geometry.Interaction_Method = INTERACTION_MN_EC3;
  };
  Read_Fixture("endplate_153_01.INP");
  Use_EC3_Interaction();
  Plain_Output(1);
  Run_Joint_Verification(model, stream);
  const int governing = model->Result_Extremes.Words[EXTREME_GOVERNING];
  ASSERT_GE(governing, 1);
  const std::string main_list = Bytes();
  char title[32];
  snprintf(title, sizeof title, "Lk %d: ", governing);
  const size_t main_from = main_list.find(title);
  ASSERT_NE(main_from, std::string::npos);
  snprintf(title, sizeof title, "Lk %d: ", governing + 1);
  size_t main_to = main_list.find(title);
  if (main_to == std::string::npos) main_to = main_list.find("Endergebnis");
  const std::vector<std::string> expected = Shear_Lines(main_list, main_from, main_to);
  ASSERT_FALSE(expected.empty());
  const std::vector<Combination_Result> tables = Results();

  Restart();
  Read_Fixture("endplate_153_01.INP");
  Use_EC3_Interaction();
  Plain_Output(4);
  Run_Joint_Verification(model, stream);
  const std::string detailed = Bytes();
  snprintf(title, sizeof title, "Lk %d (maßgebend)", governing);
  const size_t from = detailed.find(title);
  ASSERT_NE(from, std::string::npos);
  EXPECT_EQ(Shear_Lines(detailed, from, detailed.size()), expected);
  for (size_t i = 0; i < tables.size(); i++) {
    EXPECT_DOUBLE_EQ(model->Results[i].U, tables[i].U);
    EXPECT_DOUBLE_EQ(model->Results[i].Side[SIDE_RIGHT].U_v, tables[i].Side[SIDE_RIGHT].U_v);
  }
}

} // namespace

namespace {

// A tension strap without bolt rows has no result: its combinations fail,
// whatever a later combination computes.
TEST_F(DriverTest, TensionStrapWithoutResultFailsItsSide) {
  Read_Fixture("framecorner_154_01.INP", 154);
  Plain_Output(1);
  Joint_Geometry_Block &g = model->Geometry;
  g.Tension_Strap = 1;
  g.Head_Plate_Thickness = 15;
  g.Strap_Width = 200;
  g.Strap_Length = 300;
  g.Strap_Row_Count = 0;
  Run_Joint_Verification(model, stream);
  EXPECT_LT(model->Results[0].Side[SIDE_RIGHT].U_tp, -0.001);
  EXPECT_EQ(model->Result_Extremes.Words[EXTREME_FAILED], 1);
  EXPECT_EQ(model->Result_Extremes.Words[EXTREME_GOVERNING], 1);
  EXPECT_TRUE(Has("Der Nachweis konnte nicht erbracht werden, s.  Lk 1, Lk 2 "));
  EXPECT_FALSE(Has("Nachweis erbracht"));
  EXPECT_EQ(Heading_Level, 1);
  Expect_Balanced_Chapters();
}

} // namespace

namespace {

// The default cover-plate splice under two combinations: the splice checks
// per combination, the table of the tabular extent.
TEST_F(DriverTest, CoverPlateSplice) {
  Run_Both_Ways("coverplate_165_01.INP", 165);
  Expect_Balanced_Chapters();
  for (int i = 0; i < model->Loads.Count; i++)
    EXPECT_GT(model->Results[i].U, 0.0) << "Lk " << i + 1;
  EXPECT_GT(model->Result_Extremes.Values[EXTREME_U_MAX], 0.0);
  Expect_Golden(Bytes(), "anschluss/driver_coverplate_165.oli");

  Restart();
  Read_Fixture("coverplate_165_01.INP", 165);
  Plain_Output(3);
  Run_Joint_Verification(model, stream);
  EXPECT_TRUE(Has("Ausnutzungen"));
  EXPECT_EQ(Heading_Level, 1);
}

} // namespace

namespace {

// Bolt patterns beyond the tables of the splice checks never reach them
// through the driver: the run ends with the input error, clean under the
// sanitizers.
TEST_F(DriverTest, OversizedCoverPlatePatternsFailTheSplice) {
  struct Case {
    int position, n_1, n_2;
  } cases[] = {{COVER_PLATE_TOP_FLANGE, 30, 20},
               {COVER_PLATE_WEB, 100, 20},
               {COVER_PLATE_TOP_FLANGE, 1, 300}};
  for (const Case &c : cases) {
    Restart();
    Read_Fixture("coverplate_165_01.INP", 165);
    Plain_Output(1);
    Cover_Plate_Set *sets[] = {&model->Geometry.Cover_Top, &model->Geometry.Cover_Web,
                               &model->Geometry.Cover_Bottom};
    for (Cover_Plate_Bolt_Group *g :
         {&sets[c.position]->Left_Bolts, &sets[c.position]->Right_Bolts}) {
      g->n_1 = c.n_1;
      g->n_2 = c.n_2;
    }
    Run_Joint_Verification(model, stream);
    // The data check refuses the plates first: too short for these rows.
    EXPECT_EQ(model->Result_Extremes.Words[EXTREME_FAILED], 1) << c.n_1 << " x " << c.n_2;
    EXPECT_TRUE(Has("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"))
        << c.n_1 << " x " << c.n_2;
    EXPECT_FALSE(Has("Nachweis erbracht")) << c.n_1 << " x " << c.n_2;
    EXPECT_EQ(Heading_Level, 1);
  }
}

} // namespace
