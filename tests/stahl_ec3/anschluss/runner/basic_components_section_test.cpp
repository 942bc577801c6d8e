// The chapter "Grundkomponenten" of a side: which components run and in
// which order, the compression-only list, the scope without components, the
// failure line with its bounded number list, the shear resistances with
// partial internal forces, and the column stiffener spacings.
#include "stahl_ec3/anschluss/runner/basic_components_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/column_part.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"
#include "zeklib/zekmode.h"

namespace {

class BasicComponentsSectionTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_headings_ = OLI_Headings;
    saved_level_ = Heading_Level;
    saved_listed_ = Components_Listed;
    saved_tension_ = Tension_Components_Listed;
    saved_governs_ = Weld_Governs;
    saved_refresh_ = Refresh_Mode;
    Heading_Level = 2;
    results.reset(new Combination_Result{});
    ZekClearMessageLog();
  }
  void TearDown() override {
    OLI_Headings = saved_headings_;
    Heading_Level = saved_level_;
    Components_Listed = saved_listed_;
    Tension_Components_Listed = saved_tension_;
    Weld_Governs = saved_governs_;
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }

  // The fixture with the side model and design forces of combination 1.
  void Prepare(const char *name, int application = 153) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(name, application));
    Refresh_Mode = 0;
    model->Calculation_Scope = SCOPE_COMPLETE;
    model->Component_Method = 1;
    model->Partial_Forces_Method = 0;
    model->Column_Web_Panel = 1;
    model->Include_Shear = 1;
    Prepare_Forces();
  }
  void Prepare_Forces() {
    *results = Combination_Result{};
    Prepare_Side_Result(model, 0, SIDE_RIGHT, R());
    ASSERT_EQ(Calc_Design_Forces(model, results.get(), 0, SIDE_RIGHT, nullptr, 0, 1, 1,
                                 model->Geometry.Variant),
              0);
  }

  Side_Result *R() { return &results->Side[SIDE_RIGHT]; }
  int Section(FILE *document, int detail, int component_output = 1, int messages = 0) {
    return Compute_Basic_Components_Section(model, SIDE_RIGHT, results.get(), document, detail, 0,
                                            component_output, messages);
  }
  int Selected(FILE *document, int detail) {
    return Get_Selected_Components(model, SIDE_RIGHT, results.get(), document, detail);
  }
  static bool Bit(const Side_Result *r, int n) {
    return (r->Computed_Components & Component_Bit(n)) != 0;
  }
  // The component headings "Gk n:" in the order they were written.
  std::vector<int> Headings() {
    std::vector<int> order;
    const std::string bytes = Bytes();
    std::vector<std::pair<size_t, int>> found;
    for (int n = 1; n <= 20; n++) {
      const std::string heading = "Gk " + std::to_string(n) + ": ";
      const size_t at = bytes.find(heading);
      if (at != std::string::npos) found.push_back({at, n});
    }
    std::sort(found.begin(), found.end());
    for (const auto &f : found) order.push_back(f.second);
    return order;
  }

  std::unique_ptr<Combination_Result> results;

private:
  Heading_State saved_headings_;
  int saved_level_ = 0, saved_listed_ = 0, saved_tension_ = 0, saved_governs_ = 0;
  int saved_refresh_ = 0;
};

TEST_F(BasicComponentsSectionTest, EndPlateAtAColumnRunsItsComponentsInComputationOrder) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  EXPECT_EQ(Selected(stream, 2), 0);
  EXPECT_TRUE(Has("Stirnblechanschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12\n"))
      << Text();

  Restart();
  Section(stream, 1);
  const std::vector<int> expected = {1, 2, 4, 3, 5, 7, 8, 10, 11, 12};
  EXPECT_EQ(Headings(), expected) << Text();
  for (int n = 1; n <= 20; n++) {
    const bool listed = std::find(expected.begin(), expected.end(), n) != expected.end();
    EXPECT_EQ(Bit(R(), n), listed) << n;
  }
  EXPECT_EQ(Components_Listed, 1);
  EXPECT_EQ(Tension_Components_Listed, 1);
  EXPECT_EQ(Heading_Level, 2);
}

// The candidates of a flange-angle joint and of an end-plate splice with a
// separating layer, in computation order.
TEST_F(BasicComponentsSectionTest, FlangeAnglesAndLayerSpliceRunTheirCandidates) {
  const struct {
    const char *name;
    int application;
    std::vector<int> order;
  } cases[] = {
      {"flangeangles_153_01.INP", 153, {1, 2, 4, 3, 6, 10, 11, 12}},
      {"splice_layer_161_01.INP", 161, {5, 7, 8, 10, 11, 12, 15}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.name, c.application));
    Section(stream, 1);
    EXPECT_EQ(Headings(), c.order) << Text();
  }
}

// The silent run and the documented runs leave the same results.
TEST_F(BasicComponentsSectionTest, SilentAndDocumentedRunsLeaveTheSameResults) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  const Combination_Result prepared = *results;
  const int silent = Section(nullptr, 0);
  const std::unique_ptr<Combination_Result> reference(new Combination_Result(*results));
  for (int detail : {0, 1, 2}) {
    *results = prepared;
    Restart();
    EXPECT_EQ(Section(stream, detail), silent) << detail;
    EXPECT_EQ(memcmp(reference.get(), results.get(), sizeof(Combination_Result)), 0) << detail;
  }
}

TEST_F(BasicComponentsSectionTest, WithoutComponentsNothingIsWrittenAndPreliminaryValuesCleared) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  model->Calculation_Scope = SCOPE_NO_COMPONENTS;
  R()->beta_j = 1.0;
  R()->Section_Class = 3;
  R()->sigma_com_Ed_c = 120;
  EXPECT_EQ(Section(stream, 2), 0);
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(R()->Computed_Components, 0);
  EXPECT_EQ(R()->beta_j, 0.0);
  EXPECT_EQ(R()->Section_Class, 0);
  EXPECT_EQ(R()->sigma_com_Ed_c, 0.0);
  EXPECT_EQ(R()->M_j_Rd, 0.0);
}

// A diagonal column stiffener takes the web panel's shear, so component 1
// is not computed and the summary names it. It closes the chapter
// "Grundkomponenten" only where that chapter was opened: with the component
// output switch off the chapters stay balanced as well.
TEST_F(BasicComponentsSectionTest, SummaryClosesOnlyTheChapterItsSectionOpened) {
  ASSERT_NO_FATAL_FAILURE(Prepare("framecorner_diagonal_154_01.INP", 154));
  const Combination_Result prepared = *results;
  for (int component_output : {0, 1}) {
    *results = prepared;
    Restart();
    Section(stream, 1, component_output);
    EXPECT_FALSE(Bit(R(), 1)) << component_output;
    EXPECT_TRUE(Has("Fazit Grundkomponenten")) << component_output;
    EXPECT_TRUE(Has("Grundkomponente 1 wurde nicht berechnet")) << component_output;
    const std::string bytes = Bytes();
    int open = 0, closed = 0;
    for (size_t at = 0; (at = bytes.find("#BOOKMARK\n", at)) != std::string::npos; at += 10) {
      if (bytes.compare(at + 10, 3, "16 ") == 0) ++open;
      if (bytes.compare(at + 10, 3, "17 ") == 0) ++closed;
    }
    // "Grundkomponenten" (with the output switch) and "Anschlusstragfähigkeit".
    EXPECT_EQ(open, component_output ? 2 : 1);
    EXPECT_EQ(closed, open) << component_output;
  }
}

// An end plate in pure compression without tension rows leaves the tension
// components out and announces the rest.
TEST_F(BasicComponentsSectionTest, CompressionOnlyEndPlateListsTheCompressionComponents) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  R()->Flange_Load_Case = LOAD_CASE_COMPRESSION;
  R()->n_t = 0;
  Components_Listed = 0;
  Tension_Components_Listed = 1;
  Section(stream, 1);
  EXPECT_TRUE(Has("Normalkraftanschluss (Druck): 1, 2, 7, 11, 12\n")) << Text();
  const std::vector<int> expected = {1, 2, 7, 11, 12};
  EXPECT_EQ(Headings(), expected);
  EXPECT_EQ(Components_Listed, 1);
  EXPECT_EQ(Tension_Components_Listed, 0);
}

TEST_F(BasicComponentsSectionTest, WeldedJointWithColumnStiffenersNeverComputesTheColumnFlange) {
  const struct {
    const char *name;
    const char *list;
    bool flange;
  } cases[] = {
      {"welded_153_01.INP", "Geschweißter Trägeranschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 7\n",
       true},
      {"welded_stiffened_153_01.INP",
       "Geschweißter Trägeranschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 7\n", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.name));
    EXPECT_EQ(Selected(stream, 2), 0);
    EXPECT_TRUE(Has(c.list)) << Text();
    Restart();
    Section(stream, 1);
    EXPECT_EQ(Has("Gk 4: "), c.flange) << Text();
    EXPECT_EQ(Bit(R(), 4), c.flange);
    EXPECT_TRUE(Has("Gk 3: "));
  }
}

// Scope 1 with nothing of the connection selected refuses the side; a
// selected component is listed and computed alone.
TEST_F(BasicComponentsSectionTest, SelectedComponentsOfTheConnection) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  model->Calculation_Scope = SCOPE_SELECTED;
  model->Component_Set = Component_Bit(6) | Component_Bit(15); // angles, separating layer
  EXPECT_EQ(Section(stream, 2), 1);
  EXPECT_TRUE(Has("Zur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n")) << Text();
  EXPECT_TRUE(Has("Die Berechnung kann nicht durchgeführt werden"));
  EXPECT_EQ(R()->Computed_Components, 0);

  Restart();
  model->Component_Set = Component_Bit(10) | Component_Bit(6);
  model->Component_Method = 0; // the bolts alone form no joint resistance
  model->Rotational_Stiffness = 1;
  EXPECT_EQ(Section(stream, 2), 0) << Text();
  EXPECT_TRUE(Has("Stirnblechanschluss:╬r  ╬tgewählte Grundkomponente(n): 10\n")) << Text();
  EXPECT_EQ(Headings(), std::vector<int>{10});
  EXPECT_TRUE(Bit(R(), 10));
}

TEST_F(BasicComponentsSectionTest, FailingComponentsAreNamedInOneErrorLineAndBox) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  // No partial factor γM0: the column web panel and the end plate find no
  // resistance.
  model->Calculation_Scope = SCOPE_SELECTED;
  model->Component_Set = Component_Bit(1) | Component_Bit(5) | Component_Bit(10);
  model->Safety_Factors.gamma_M0 = 0;
  EXPECT_EQ(Section(stream, 1, 0, 1), 1);
  EXPECT_TRUE(Has("Fehler bei der Berechnung der Grundkomponente(n) 1, 5" +
                  std::string(Markup_Color_Off())))
      << Text();
  EXPECT_FALSE(Has("Anschlusstragfähigkeit"));
  EXPECT_EQ(R()->M_j_Rd, 0.0);
  const std::string box = ZekGetMessageLog();
  EXPECT_EQ(box.rfind("Fehler bei Berechnung der Grundkomponente(n) 1, 5.\n*****\n", 0), 0u) << box;
  EXPECT_NE(box.find("in den Druckeinstellungen."), std::string::npos);
}

TEST_F(BasicComponentsSectionTest, FailureListStopsNearFiftyCharactersOnce) {
  const int few[] = {1, 5};
  char text[80];
  Format_Component_Numbers(few, 2, text, sizeof text);
  EXPECT_STREQ(text, " 1, 5");

  int many[30];
  for (int i = 0; i < 30; i++) many[i] = 10 + i;
  Format_Component_Numbers(many, 30, text, sizeof text);
  // " 10" and twelve ", nn" are 51 characters: then " ..." once.
  EXPECT_STREQ(text, " 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22 ...");
  // A small buffer is never overrun.
  char small[8];
  Format_Component_Numbers(many, 30, small, sizeof small);
  EXPECT_STREQ(small, " 10, 11");
}

// With partial internal forces and the plate check: IPE 400 (t_w 8.6,
// d_w 331) on a 20 mm end plate, S355, γM0 1.0, γM2 1.25, web weld a = 5
// by the simplified method: τ_Rd = 355/√3 = 204.96 N/mm²,
// V_ep = 204.96·20·331 = 1356.83 kN, V_bw = 204.96·8.6·331 = 583.44 kN,
// f_vw,d = 490/(√3·0.9·1.25) = 251.47 N/mm², F_w = 2·251.47·5·331 =
// 832.36 kN: the weld governs the end plate, not the beam web.
TEST_F(BasicComponentsSectionTest, PartialForcesShearResistancesWithTheWebWeld) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  model->Component_Method = 0;
  model->Partial_Forces_Method = 1;
  model->Calculation_Scope = SCOPE_SELECTED;
  model->Component_Set = Component_Bit(10);
  model->Weld_Method = WELD_METHOD_SIMPLIFIED;
  model->Geometry.Shear_Check_Plate_Web = 1;
  ASSERT_DOUBLE_EQ(model->Safety_Factors.gamma_M0, 1.0);
  ASSERT_DOUBLE_EQ(model->Safety_Factors.gamma_M2, 1.25);
  Weld_Governs = 0;
  EXPECT_EQ(Section(stream, 2), 0) << Text();
  EXPECT_NEAR(R()->V_bw_Rd * 1e-3, 583.44, 0.01);
  EXPECT_NEAR(R()->V_ep_Rd * 1e-3, 832.36, 0.01);
  EXPECT_EQ(Weld_Governs, 1);
  const std::string dot = Mult_Dot;
  EXPECT_TRUE(Has("Blech:  V╬\\ep,Rd╬r = Í╬\\Rd╬r" + dot + "t" + dot +
                  "l╬\\eff╬r = 1356.83 kN,  t = 20.0 mm,  l╬\\eff╬r = d╬\\w╬r = 331.0 mm\n"))
      << Text();
  EXPECT_TRUE(Has("V╬\\ep,Rd╬r = F╬\\w,Rd╬r = 832.36 kN " + std::string(Verdict_Violet_Mark())));
  EXPECT_TRUE(Has(" = 832.36 kN  (‗ 583.44 kN, nicht maßgebend)\n"));
  EXPECT_EQ(R()->V_cf_Rd, 0.0);
}

// Only a butt weld of type 2 that is welded through takes f_sw,d; a slot
// weld (type 1) is a fillet weld here.
TEST_F(BasicComponentsSectionTest, OnlyAWeldedThroughButtWeldTakesTheButtStrength) {
  const struct {
    int type, through;
    const char *formula;
  } cases[] = {
      {WELD_BUTT, 1, " = f╬\\sw,d╬r#a#l╬\\eff╬r"},
      {WELD_SLOT, 1, " = 2#f╬\\vw,d╬r#a#l╬\\eff╬r"},
      {WELD_BUTT, 0, " = 2#f╬\\vw,d╬r#a#l╬\\eff╬r"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.type);
    Restart();
    ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
    model->Component_Method = 0;
    model->Partial_Forces_Method = 1;
    model->Calculation_Scope = SCOPE_SELECTED;
    model->Component_Set = Component_Bit(10);
    model->Weld_Method = WELD_METHOD_SIMPLIFIED;
    model->Geometry.Shear_Check_Plate_Web = 1;
    Weld_Record &weld = model->Geometry.Side[SIDE_RIGHT].Weld_Web;
    weld.type = c.type;
    weld.full_penetration = c.through;
    Section(stream, 2);
    std::string formula = c.formula;
    for (size_t at; (at = formula.find('#')) != std::string::npos;)
      formula.replace(at, 1, Mult_Dot);
    EXPECT_TRUE(Has("Schweißnähte:  F╬\\w,Rd╬r" + formula)) << Text();
  }
}

TEST_F(BasicComponentsSectionTest, NotesOfTheRunner) {
  Print_Component_Needed_For_Beff(stream, 4);
  Print_Component_Not_Needed(stream);
  Print_Component_Not_Needed(nullptr);
  EXPECT_EQ(Text(), "Grundkomponente 4 muss zur Bestimmung der effektiven Breiten ebenfalls "
                    "berechnet werden " +
                        std::string(Verdict_Violet_Mark()) +
                        "\nDie Berechnung der Grundkomponente ist nicht erforderlich " +
                        Verdict_Violet_Mark() + "\n");
}

// Column stiffeners 10 mm (tolerance 30 mm) at d_st 400 below the beam's
// top flange and further ones at d_sto, d_stu; a mirrored side refers to
// the lower flange of the IPE 400 at 400 - 13.5 = 386.5.
TEST(ColumnStiffenerSpacings, PanelsNextToTheReferenceFlange) {
  const struct {
    double d_st, d_sto, d_stu, offset;
    int mirrored;
    int M;
    double s[3];
  } cases[] = {
      {400, 0, 0, 0, 0, 2, {400, 0, 0}},
      {400, 150, 0, 0, 0, 3, {150, 250, 0}},
      {400, 150, 250, 0, 0, 4, {150, 100, 150}},
      {400, 150, 380, 0, 0, 3, {150, 250, 0}}, // 380 merges into 400
      {400, 20, 0, 0, 0, 2, {400, 0, 0}},      // 20 merges, 20 still at the flange
      {400, 40, 0, 0, 0, 3, {40, 360, 0}},
      {400, 25, 50, 0, 0, 0, {0, 0, 0}},      // chained merges leave 50 as the first
      {450, 200, 0, 50, 0, 3, {150, 250, 0}}, // positions below the side's flange
      {386.5, 150, 0, 0, 1, 3, {236.5, 150, 0}},
      {500, 0, 386.5, 0, 1, 2, {386.5, 0, 0}},
      {300, 0, 0, 0, 1, 0, {0, 0, 0}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.d_st << " " << c.d_sto << " " << c.d_stu << " m " << c.mirrored);
    Column_Part column{};
    column.Stiffener_Distance = c.d_st;
    column.Stiffener_Distance_Top = c.d_sto;
    column.Stiffener_Distance_Bottom = c.d_stu;
    column.Stiffener_Offset_Right = c.offset;
    column.Stiffener_Offset_Left = 999;
    std::unique_ptr<Side_Result> r(new Side_Result{});
    Profile_Record &beam = r->Side_Copy.Connection_Section;
    beam.h = 400;
    beam.t_fo = beam.t_fu = 13.5;
    double spacings[4] = {-1, -1, -1, -1};
    double t_st = 10;
    EXPECT_EQ(
        Get_Column_Stiffener_Spacings(&column, r.get(), SIDE_RIGHT, c.mirrored, spacings, &t_st),
        c.M);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(spacings[i], c.s[i], 1e-9) << i;
    EXPECT_EQ(spacings[3], 0.0);
    EXPECT_EQ(t_st, 10.0);
  }
}

} // namespace
