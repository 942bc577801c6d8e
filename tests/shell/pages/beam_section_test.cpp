// The beam section of the column page: which of its blocks, fields and
// hints a side shows by product mode, configuration, sides and further
// settings, the hidden values it resets at every build and the switches it
// clears where their conditions fail.
#include "shell/pages/beam_section.h"

#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/shell/pages/column_page_fixture.h"

namespace {

// The values set before each build, in the order of Hidden_Values.
const double Before[8] = {50, 60, 33, 44, 5, 70, 6, 12};

class BeamSectionTest : public ColumnPageTest {
protected:
  // Web plate b, l; stiffener b, l, c_st; rib b, c_R; t_st,z of side s.
  void Set_Hidden_Values(int s, const double v[8]) {
    Connection_Side &c = Side(s);
    c.Web_Plate.b = v[0];
    c.Web_Plate.l = v[1];
    c.Transverse_Stiffener.b = v[2];
    c.Transverse_Stiffener.l = v[3];
    c.Stiffener_Cut_Out = v[4];
    c.Rib_Plate.b = v[5];
    c.Rib_Cut_Out = v[6];
    c.Intermediate_Stiffener_Thickness = v[7];
  }
  std::string Hidden_Values(int s) {
    const Connection_Side &c = Side(s);
    const double v[8] = {c.Web_Plate.b,
                         c.Web_Plate.l,
                         c.Transverse_Stiffener.b,
                         c.Transverse_Stiffener.l,
                         c.Stiffener_Cut_Out,
                         c.Rib_Plate.b,
                         c.Rib_Cut_Out,
                         c.Intermediate_Stiffener_Thickness};
    std::string text;
    for (double x : v) text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(x));
    return text;
  }
};

TEST_F(BeamSectionTest, BlocksFieldsHintsAndResetsByModeConfigurationSidesAndSettings) {
  const char *no_haunch = "nur bei Vouten";
  const char *variants = "nur bei Variante 1 (gevoutet) ohne Stirnblechstoß  /  Variante 2";
  const char *rib = "nicht bei geneigten oder gevouteten Trägern";
  const char *welded_rib = "nicht bei geschweißten, geneigten oder gevouteten Trägern";
  const struct {
    const char *fixture;
    int application;
    int side;
    int further;
    int rules;            // EC3_NAD_Version
    int column_diagonals; // the column page's switch
    // Expected.
    const char *middle; // the middle column's heading
    const char *web;    // fields of the web plates; null: no web-plate block
    int web_grade;      // the web plate's own steel grade
    int red_box;        // behind the stiffener check box
    const char *stiff_hint;
    const char *stiff; // fields of the stiffener ("c" the cut-out)
    int diagonal;      // offered (and still on after the build)
    const char *rib_hint;
    const char *ribs;    // fields of the ribs ("c" the cut-out)
    const char *between; // intermediate stiffeners: fields; null: not offered
    const char *hidden;  // the hidden values after the build
  } rows[] = {
      // Mode 153, one beam on a column: no web plates without the hints.
      {"endplate_153_01.INP", 153, SIDE_RIGHT, 0, 0, 0, "Träger rechts", nullptr, 0, 0, no_haunch,
       "t", 0, rib, "tl", "dl", "50 60 0 0 0 0 0 0"},
      {"endplate_153_01.INP", 153, SIDE_RIGHT, 1, 0, 0, "Träger rechts", nullptr, 0, 0, no_haunch,
       "tblc", 0, rib, "tblc", "dtl", "50 60 33 44 5 70 6 12"},
      // Diagonal column stiffeners or a second side: no intermediate ones.
      {"framecorner_154_01.INP", 154, SIDE_RIGHT, 1, 0, 1, "Träger / Anschluss", "tl", 0, 0,
       variants, "tblc", 0, rib, "tblc", nullptr, "50 60 33 44 5 70 6 12"},
      {"twosided_153_01.INP", 153, SIDE_LEFT, 1, 0, 0, "Träger links", nullptr, 0, 0, no_haunch,
       "tblc", 0, rib, "tblc", nullptr, "50 60 33 44 5 70 6 12"},
      {"pages_left_153_01.INP", 153, SIDE_LEFT, 0, 0, 0, "Träger links", nullptr, 0, 0, no_haunch,
       "t", 0, rib, "tl", "dl", "50 60 0 0 0 0 0 0"},
      // A beam splice names welded beams at its ribs.
      {"splice_layer_161_01.INP", 153, SIDE_RIGHT, 1, 0, 0, "Träger / Anschluss", nullptr, 0, 0,
       no_haunch, "tblc", 0, welded_rib, "tblc", nullptr, "50 60 33 44 5 70 6 12"},
      // Mode 154: web plates with the hints; in frame corners without own
      // steel grade, and then without diagonal stiffeners.
      {"framecorner_154_01.INP", 154, SIDE_RIGHT, 1, 0, 0, "Träger / Anschluss", "tl", 0, 0,
       variants, "tblc", 0, rib, "tblc", "dtl", "50 60 33 44 5 70 6 12"},
      {"framecorner_154_01.INP", 154, SIDE_RIGHT, 0, 1, 0, "Träger / Anschluss", "tbl", 0, 0,
       variants, "t", 0, rib, "tl", "dl", "0 0 0 0 0 0 0 0"},
      // The horizontal frame corner: the stiffener's length follows the joint.
      {"framecorner_left_154_01.INP", 154, SIDE_LEFT, 1, 0, 0, "Träger / Anschluss", "tl", 0, 0,
       variants, "tbc", 0, rib, "tblc", "dtl", "50 60 33 0 5 70 6 12"},
      // T-joints: over the column head the web plate has no length; at the
      // column face of variant 1 the stiffeners stand out.
      {"pages_tjoint_horizontal_154_01.INP", 154, SIDE_RIGHT, 1, 0, 0, "Träger / Anschluss", "t", 1,
       0, variants, "tbc", 0, rib, "tblc", nullptr, "50 60 33 0 5 70 6 12"},
      {"pages_tjoint_horizontal_154_01.INP", 154, SIDE_RIGHT, 1, 1, 0, "Träger / Anschluss", "tb",
       1, 0, variants, "tbc", 0, rib, "tblc", nullptr, "50 60 33 0 5 70 6 12"},
      {"twosided_153_01.INP", 154, SIDE_RIGHT, 1, 0, 0, "Träger / Anschluss", "tl", 1, 1, variants,
       "tblc", 0, rib, "tblc", nullptr, "50 60 33 44 5 70 6 12"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(std::string(r.fixture) + " in mode " + std::to_string(r.application) + ", side " +
                 std::to_string(r.side) + (r.further ? ", further settings" : "") +
                 (r.rules ? ", newer rules" : ""));
    ASSERT_NO_FATAL_FAILURE(Open(r.fixture, r.application));
    EC3_NAD_Version = r.rules;
    model->Further_Settings = r.further;
    Page_State.Column_Stiffeners_On = 1;
    Page_State.Column_Diagonals_On = r.column_diagonals;
    const int s = r.side;
    Connection_Side &c = Side(s);
    Page_State.Beam_Web_Plates_On[s] = 1;
    Page_State.Beam_Web_Plate_Count[s] = 1;
    Page_State.Beam_Stiffeners_On[s] = 1;
    Page_State.Beam_Diagonals_On[s] = 1;
    c.Rib = 1;
    c.Connection_Stiffeners = 1;
    Set_Hidden_Values(s, Before);
    Build();

    EXPECT_TRUE(Has_Text(r.middle));
    EXPECT_EQ(Button(&Page_State.Beam_Web_Plates_On[s]) != nullptr, r.web != nullptr);
    EXPECT_EQ(Page_State.Beam_Web_Plates_On[s], r.web ? 1 : 0);
    if (r.web) {
      EXPECT_TRUE(Has_Text("nur bei Variante 2"));
      EXPECT_EQ(Fields(c.Web_Plate), r.web);
      EXPECT_EQ(Has_Grade(c.Web_Plate), r.web_grade != 0);
    }
    EXPECT_EQ(!Items(SVI_BOX).empty(), r.red_box != 0);
    EXPECT_TRUE(Has_Text(r.stiff_hint));
    EXPECT_EQ(Fields(c.Transverse_Stiffener) + (Has_Field(&c.Stiffener_Cut_Out) ? "c" : ""),
              r.stiff);
    EXPECT_TRUE(Has_Grade(c.Transverse_Stiffener));
    EXPECT_EQ(Button(&Page_State.Beam_Diagonals_On[s]) != nullptr, r.diagonal != 0);
    EXPECT_EQ(Page_State.Beam_Diagonals_On[s], r.diagonal);
    EXPECT_TRUE(Has_Text(r.rib_hint));
    EXPECT_EQ(Fields(c.Rib_Plate) + (Has_Field(&c.Rib_Cut_Out) ? "c" : ""), r.ribs);
    EXPECT_EQ(Button(&c.Connection_Stiffeners) != nullptr, r.between != nullptr);
    EXPECT_EQ(c.Connection_Stiffeners, r.between ? 1 : 0);
    if (r.between) {
      std::string fields;
      if (Has_Field(&c.Intermediate_Stiffener_Distance)) fields += "d";
      if (Has_Field(&c.Intermediate_Stiffener_Thickness)) fields += "t";
      if (Has_Field(&c.Intermediate_Stiffener_Length)) fields += "l";
      EXPECT_EQ(fields, r.between);
    }
    EXPECT_EQ(Hidden_Values(s), r.hidden);
  }
}

TEST_F(BeamSectionTest, DiagonalStiffenerOfAFrameCornerBeamWithoutWebPlates) {
  ASSERT_NO_FATAL_FAILURE(Open("framecorner_154_01.INP", 154));
  model->Further_Settings = 1;
  Connection_Side &c = Side(SIDE_RIGHT);
  ASSERT_EQ(c.Transverse_Stiffeners, 0);
  Build();
  // Stiffeners on, then the diagonals: the side's kind 2 in the model.
  EXPECT_EQ(Click_Item(&Page_State.Beam_Stiffeners_On[SIDE_RIGHT]), 1);
  EXPECT_EQ(c.Transverse_Stiffeners, 1);
  EXPECT_EQ(Click_Item(&Page_State.Beam_Diagonals_On[SIDE_RIGHT]), 1);
  EXPECT_EQ(c.Transverse_Stiffeners, 2);
  EXPECT_TRUE(Has_Text("nur bei Variante 2 ohne Stegblech"));
  EXPECT_EQ(Fields(c.Diagonal_Stiffener), "t");
  EXPECT_TRUE(Has_Field(&c.Diagonal_Weld_Flange));
  EXPECT_TRUE(Has_Field(&c.Diagonal_Weld_Web));
  // "Typ 2" is the side's diagonal type 1.
  EXPECT_EQ(Click_Item(&Page_State.Beam_Diagonal_Type[SIDE_RIGHT], 1), 1);
  EXPECT_EQ(c.Diagonal_Type, 1);
  // Web plates on: the diagonal goes, the side keeps its transverse
  // stiffeners and gets one web plate.
  EXPECT_EQ(Click_Item(&Page_State.Beam_Web_Plates_On[SIDE_RIGHT]), 1);
  EXPECT_EQ(Page_State.Beam_Diagonals_On[SIDE_RIGHT], 0);
  EXPECT_EQ(Button(&Page_State.Beam_Diagonals_On[SIDE_RIGHT]), nullptr);
  EXPECT_EQ(c.Transverse_Stiffeners, 1);
  EXPECT_EQ(c.Web_Plate_Count, 1);
}

TEST_F(BeamSectionTest, UniformSteelGradeLeavesThePlatesWithoutTheirOwn) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  model->Further_Settings = 1;
  G().Uniform_Steel_In_Effect = 1;
  Page_State.Beam_Stiffeners_On[SIDE_RIGHT] = 1;
  Side(SIDE_RIGHT).Rib = 1;
  Build();
  EXPECT_FALSE(Has_Grade(Side(SIDE_RIGHT).Transverse_Stiffener));
  EXPECT_FALSE(Has_Grade(Side(SIDE_RIGHT).Rib_Plate));
  EXPECT_FALSE(Has_Grade(Column().Transverse_Stiffener));
}

TEST_F(BeamSectionTest, TypedWebPlateLengthLastsOnlyWithFurtherSettings) {
  for (int further : {0, 1}) {
    SCOPED_TRACE(further ? "further settings" : "no further settings");
    ASSERT_NO_FATAL_FAILURE(Open("framecorner_154_01.INP", 154));
    model->Further_Settings = further;
    Build();
    EXPECT_EQ(Click_Item(&Page_State.Beam_Web_Plates_On[SIDE_RIGHT]), 1);
    EXPECT_EQ(Side(SIDE_RIGHT).Web_Plate_Count, 1);
    EXPECT_EQ(Type_Into(&Side(SIDE_RIGHT).Web_Plate.l, "250"), 1);
    EXPECT_EQ(Side(SIDE_RIGHT).Web_Plate.l, further ? 250.0 : 0.0);
  }
}

TEST_F(BeamSectionTest, RadioButtonsOfEachSideSetItsNumberOfWebPlates) {
  ASSERT_NO_FATAL_FAILURE(Open("twosided_153_01.INP", 154));
  for (int s : {SIDE_RIGHT, SIDE_LEFT}) {
    Page_State.Beam_Web_Plates_On[s] = 1;
    Page_State.Beam_Web_Plate_Count[s] = 1;
  }
  Build();
  // The right section's "zwei Stegbleche", then the left one's.
  std::vector<const Scrollable_View_Item *> two;
  for (const Scrollable_View_Item *i : Items(SVI_RADIO_BUTTON))
    if (std::string(i->text) == "zwei Stegbleche") two.push_back(i);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(Click(two[0]->x1 - 14, two[0]->y1 - 4), 1);
  EXPECT_EQ(Page_State.Beam_Web_Plate_Count[SIDE_RIGHT], 2.0);
  EXPECT_EQ(Page_State.Beam_Web_Plate_Count[SIDE_LEFT], 1.0);
  EXPECT_EQ(Side(SIDE_RIGHT).Web_Plate_Count, 2);
  EXPECT_EQ(Side(SIDE_LEFT).Web_Plate_Count, 1);
}

TEST_F(BeamSectionTest, RaisesThePanelCountAndEndsBelowItsLowestColumn) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  Clear_Scrollable_View_Area(area_);
  Reset_Item_Color_Cells();
  int y = 100, panels = 3;
  const int end = Fill_Beam_Page_Section(&G(), SIDE_RIGHT, area_, PAGE_X, &y, LINE_STEP,
                                         PARAGRAPH_STEP, PAGE_WIDTH, 1, 0, 0, 0, &panels);
  Finish_Scrollable_View_Area(area_);
  EXPECT_EQ(panels, 4);
  EXPECT_EQ(end, y);
  // The picture square ends lowest here: 22 below the heading, 243 high.
  EXPECT_EQ(y, 100 + LINE_STEP + PAGE_WIDTH - 740);
  // The separators of the three columns end one line above.
  for (const Scrollable_View_Item *i : Items(SVI_LINE)) {
    EXPECT_EQ(i->y1, 100);
    EXPECT_EQ(i->y2, y - LINE_STEP);
  }
}

} // namespace
