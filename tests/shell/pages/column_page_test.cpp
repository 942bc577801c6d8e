// The column page of register 2: which of its blocks, fields and hints a
// joint shows by product mode, configuration, sides and further settings,
// the values it resets at every build, the beam sections it hosts, the
// picture scale it shares with them, and its pictures drawn at that scale.
#include "shell/pages/column_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/orvantwin/zekpx_record.h"
#include "shell/main/registers/register_pages.h"
#include "shell/pages/beam_section.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/shell/pages/column_page_fixture.h"

namespace {

const char Hint[] = "Für weitere Einstellungen Button (s. Register 1) aktivieren";

class ColumnPageBuildTest : public ColumnPageTest {
protected:
  // The headings of the page's left column, top down: the column block
  // and each beam section.
  std::string Left_Headings() const {
    std::string headings;
    for (const Scrollable_View_Item *i : Items(SVI_TEXT)) {
      if (i->x1 != PAGE_X || i->x2 != SVA_STYLE_BOLD) continue;
      if (!headings.empty()) headings += "|";
      headings += i->text;
    }
    return headings;
  }
  // What the pictures of the page draw: "C" the column, "R"/"L" a side.
  std::string Picture_Data() {
    std::string data;
    for (const Scrollable_View_Item *i : Pictures()) {
      if (i->user_data == &Column()) data += "C";
      if (i->user_data == &Side(SIDE_RIGHT)) data += "R";
      if (i->user_data == &Side(SIDE_LEFT)) data += "L";
    }
    return data;
  }
};

TEST_F(ColumnPageBuildTest, BlocksFieldsHintsAndResetsByModeConfigurationSidesAndSettings) {
  const struct {
    const char *fixture;
    int application;
    int further;
    int web_plates, stiffeners, diagonals; // the page's switches
    // Expected.
    const char *headings;     // left column, top down
    const char *pictures;     // C column, R / L the sides' beams
    int variant_hint;         // "nur bei Variante 1" at the web plates
    const char *web_fields;   // the web plate's dimensions with fields
    const char *stiff_fields; // the transverse stiffener's
    int cut_out;              // c_st has a field
    int diagonal_offered;     // "Diagonalsteifen"
    int all_flanges;          // "Stegsteifen in Höhe aller Trägerflansche"
    int hints;                // further-settings hints on the page
    int kept;                 // stiffener b, l, c_st survive the build
    int diagonals_after;      // Column_Diagonals_On after the build
  } rows[] = {
      // Mode 153, one beam on the right of a rolled column.
      {"endplate_153_01.INP", 153, 0, 1, 1, 0, "Stütze|Träger rechts", "CR", 0, "t", "t", 0, 0, 0,
       2, 0, 0},
      {"endplate_153_01.INP", 153, 1, 1, 1, 0, "Stütze|Träger rechts", "CR", 0, "tb", "tbl", 1, 0,
       0, 0, 1, 0},
      {"endplate_153_01.INP", 153, 1, 1, 0, 0, "Stütze|Träger rechts", "CR", 0, "tbl", "", 0, 0, 0,
       0, 1, 0},
      // Both sides: the stiffener's length follows the joint; stiffeners at
      // every beam flange may be asked for.
      {"twosided_153_01.INP", 153, 1, 0, 1, 0, "Stütze|Träger rechts|Träger links", "CRL", 0, "",
       "tb", 1, 0, 1, 0, 0, 0},
      // The left side only, on a welded parametric column: the hint before
      // the column's profile too.
      {"pages_left_153_01.INP", 153, 0, 0, 1, 0, "Stütze|Träger links", "CL", 0, "", "t", 0, 0, 0,
       2, 0, 0},
      // Mode 154: frame corners with the variant hints and the diagonals.
      {"framecorner_154_01.INP", 154, 1, 0, 1, 1, "Stütze|Träger", "CR", 0, "", "tbl", 1, 1, 0, 0,
       1, 1},
      {"framecorner_154_01.INP", 154, 1, 1, 1, 1, "Stütze|Träger", "CR", 1, "tb", "tbl", 1, 0, 0, 0,
       1, 0},
      {"framecorner_154_01.INP", 154, 0, 0, 1, 1, "Stütze|Träger", "CR", 0, "", "t", 0, 1, 0, 1, 0,
       1},
      {"framecorner_left_154_01.INP", 154, 1, 0, 1, 0, "Stütze|Träger", "CL", 0, "", "tbl", 1, 1, 0,
       0, 1, 0},
      // Mode 154 turns a two-sided joint into a T-joint of variant 1.
      {"twosided_153_01.INP", 154, 1, 0, 1, 0, "Stütze|Träger rechts|Träger links", "CRL", 0, "",
       "tb", 1, 0, 1, 0, 0, 0},
      {"pages_tjoint_horizontal_154_01.INP", 154, 1, 1, 1, 0, "Stütze|Träger", "CR", 1, "tb", "tb",
       1, 0, 0, 0, 0, 0},
      // A beam splice has no column block: the page starts with its beam.
      {"splice_layer_161_01.INP", 153, 1, 1, 1, 1, "Träger", "R", 0, "", "", 0, 0, 0, 0, 1, 1},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(std::string(r.fixture) + " in mode " + std::to_string(r.application) +
                 (r.further ? ", further settings" : ""));
    ASSERT_NO_FATAL_FAILURE(Open(r.fixture, r.application));
    EC3_NAD_Version = 0;
    model->Further_Settings = r.further;
    Page_State.Column_Web_Plates_On = r.web_plates;
    Page_State.Column_Web_Plate_Count = 1;
    Page_State.Column_Stiffeners_On = r.stiffeners;
    Page_State.Column_Diagonals_On = r.diagonals;
    Plate_Record &stiffener = Column().Transverse_Stiffener;
    stiffener.b = 33;
    stiffener.l = 44;
    Column().Stiffener_Cut_Out = 5;
    Build();

    EXPECT_EQ(Left_Headings(), r.headings);
    EXPECT_EQ(Picture_Data(), r.pictures);
    EXPECT_EQ(Has_Text("nur bei Variante 1"), r.variant_hint != 0);
    EXPECT_EQ(Fields(Column().Web_Plate), r.web_fields);
    EXPECT_EQ(Fields(stiffener), r.stiff_fields);
    EXPECT_EQ(Has_Field(&Column().Stiffener_Cut_Out), r.cut_out != 0);
    EXPECT_EQ(Button(&Page_State.Column_Diagonals_On) != nullptr, r.diagonal_offered != 0);
    EXPECT_EQ(Button(&Column().Stiffener_Option) != nullptr, r.all_flanges != 0);
    EXPECT_EQ(Count_Text(Hint), r.hints);
    if (r.kept) {
      EXPECT_EQ(stiffener.b, 33.0);
      EXPECT_EQ(Column().Stiffener_Cut_Out, 5.0);
    } else if (r.stiffeners && std::string(r.headings) != "Träger") {
      // Without further settings width, length and cut-out take their
      // defaults; between two beams the length follows the joint.
      EXPECT_EQ(stiffener.l, 0.0);
      if (!r.further) {
        EXPECT_EQ(stiffener.b, 0.0);
        EXPECT_EQ(Column().Stiffener_Cut_Out, 0.0);
      }
    }
    EXPECT_EQ(Page_State.Column_Diagonals_On, r.diagonals_after);
  }
}

TEST_F(ColumnPageBuildTest, WidthOfTheWebPlateUnderTheNewerRulesWithoutFurtherSettings) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  model->Further_Settings = 0;
  Page_State.Column_Web_Plates_On = 1;
  Page_State.Column_Web_Plate_Count = 2;
  for (int version : {0, 1}) {
    EC3_NAD_Version = version;
    Build();
    EXPECT_EQ(Fields(Column().Web_Plate), version ? "tb" : "t") << version;
  }
  // The value hints stand beside their fields, the subscript after the
  // first letter.
  EXPECT_EQ(Text("t   = 0:  Stegdicke")->y1, Field(&Column().Web_Plate.t)->y1);
  EXPECT_EQ(Text("b   = 0:  Stegblechhöhe")->y1, Field(&Column().Web_Plate.b)->y1);
  EXPECT_EQ(Text("b   = 0:  Stegblechhöhe")->x1, PAGE_X + 543);
  // Two plates chosen: the radio buttons show the count.
  const Scrollable_View_Item *two = Labelled(SVI_RADIO_BUTTON, "zwei Stegbleche");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(*two->variable, 2);
}

TEST_F(ColumnPageBuildTest, CutOutHintNamesTheColumnsRootOrWeld) {
  const struct {
    const char *fixture;
    const char *hint;
  } columns[] = {{"endplate_153_01.INP", "c    = 0:  1.5xRundungsradius"},
                 {"pages_left_153_01.INP", "c    = 0:  1.5xNahtschenkel"}};
  for (const auto &c : columns) {
    ASSERT_NO_FATAL_FAILURE(Open(c.fixture, 153));
    model->Further_Settings = 1;
    Page_State.Column_Stiffeners_On = 1;
    Build();
    const Scrollable_View_Item *hint = Text(c.hint);
    ASSERT_NE(hint, nullptr) << c.fixture;
    EXPECT_EQ(hint->y1, Field(&Column().Stiffener_Cut_Out)->y1);
    EXPECT_TRUE(Has_Text("an den Steifen", hint->y1 + 12));
  }
}

// The texts of the middle column stay left of the separator. The widest,
// the hint beside the stiffener cut-out at x + 543 in the small font (29
// characters, 119 px), ends at x + 662: the separator stays at x + 680.
TEST_F(ColumnPageBuildTest, MiddleColumnTextsStayLeftOfTheSeparator) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  model->Further_Settings = 1;
  Page_State.Column_Stiffeners_On = 1;
  Build();
  const Scrollable_View_Item *hint = Text("c    = 0:  1.5xRundungsradius");
  ASSERT_NE(hint, nullptr);
  int separator = 0;
  for (const Scrollable_View_Item *i : Items(SVI_LINE))
    if (i->x1 == i->x2 && i->x1 > PAGE_X + 600 && i->y1 < hint->y1) separator = i->x1;
  ASSERT_EQ(separator, PAGE_X + 680);
  for (const Scrollable_View_Item *i : Items(SVI_TEXT)) {
    if (i->x1 < PAGE_X + 320 || i->x1 >= separator || i->y1 > hint->y1 + 40) continue;
    Pop_RFont(i->font);
    const int right = i->x1 + Get_Text_Width(i->text);
    Push_RFont();
    EXPECT_LE(right + 6, separator) << i->text;
  }
  // The picture column starts 20 px right of the separator.
  EXPECT_NE(Text("Stütze"), nullptr);
  int picture_heading = 0;
  for (const Scrollable_View_Item *i : Items(SVI_TEXT))
    if (std::string(i->text) == "Stütze" && i->x1 > separator) picture_heading = i->x1;
  EXPECT_EQ(picture_heading, separator + 20);
}

TEST_F(ColumnPageBuildTest, BeamSpliceStartsWithTheRightBeam) {
  // Register 2 of a beam splice in mode 153: no column, no separator line
  // before the beam, whose section starts at the page's first line.
  ASSERT_NO_FATAL_FAILURE(Open("splice_layer_161_01.INP", 153));
  ASSERT_EQ(G().Configuration, JOINT_BEAM_SPLICE);
  Build();
  const std::vector<const Scrollable_View_Item *> items = Items(0);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front()->kind, SVI_TEXT);
  EXPECT_EQ(std::string(items.front()->text), "Träger");
  EXPECT_EQ(items.front()->x1, PAGE_X);
  EXPECT_EQ(items.front()->y1, PAGE_Y);
  EXPECT_FALSE(Has_Text("Stütze"));
  EXPECT_EQ(Button(&Page_State.Column_Stiffeners_On), nullptr);
  for (const Scrollable_View_Item *i : Items(SVI_LINE)) EXPECT_NE(i->y1, i->y2) << "a separator";
  EXPECT_TRUE(Has_Text("Träger / Anschluss"));

  // The settings page of mode 161 shows the beam's heading and profile only.
  splice_option_ = 2;
  Build();
  EXPECT_TRUE(Has_Text("Träger"));
  EXPECT_FALSE(Has_Text("Träger / Anschluss"));
  EXPECT_TRUE(Pictures().empty());
  EXPECT_TRUE(Items(SVI_LINE).empty());
}

TEST_F(ColumnPageBuildTest, SettingsPageOfMode161HoldsTheSplicesBeamProfile) {
  // The settings page of mode 161 builds the page's joint input of the
  // splice: the beam's heading and profile at x 30 below its top block,
  // beside the checks.
  ASSERT_NO_FATAL_FAILURE(Open("splice_layer_161_01.INP", 161));
  Copy_Joint_Model(model, &Current_Joint_Model);
  Clear_Scrollable_View_Area(area_);
  Build_Page_Settings(area_, 0, 0, 1023, 767);
  Finish_Scrollable_View_Area(area_);
  const Scrollable_View_Item *beam = Text("Träger");
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->x1, 30);
  const Scrollable_View_Item *checks = Text("Nachweise führen");
  ASSERT_NE(checks, nullptr);
  EXPECT_EQ(beam->y1, checks->y1);
  EXPECT_NE(Button(&Current_Joint_Model.Geometry.Side[SIDE_RIGHT].Beam.profile_class,
                   PROFILE_CLASS_CATALOGUE),
            nullptr);
  EXPECT_FALSE(Has_Text("Träger / Anschluss"));
  EXPECT_FALSE(Has_Text("Stütze"));
  EXPECT_TRUE(Pictures().empty());
  Free_Joint_Model(&Current_Joint_Model);
}

TEST_F(ColumnPageBuildTest, WebPlatesHideAndClearTheDiagonals) {
  ASSERT_NO_FATAL_FAILURE(Open("framecorner_154_01.INP", 154));
  model->Further_Settings = 1;
  Page_State.Column_Stiffeners_On = 1;
  Page_State.Column_Diagonals_On = 1;
  Build();
  ASSERT_NE(Button(&Page_State.Column_Diagonals_On), nullptr);
  EXPECT_EQ(Click_Item(&Page_State.Column_Web_Plates_On), 1);
  EXPECT_EQ(Page_State.Column_Web_Plates_On, 1);
  EXPECT_EQ(Page_State.Column_Diagonals_On, 0);
  EXPECT_EQ(Button(&Page_State.Column_Diagonals_On), nullptr);
}

TEST_F(ColumnPageBuildTest, RadioButtonsSetTheNumberOfWebPlates) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  Page_State.Column_Web_Plates_On = 1;
  Page_State.Column_Web_Plate_Count = 1;
  Build();
  const Scrollable_View_Item *two = Labelled(SVI_RADIO_BUTTON, "zwei Stegbleche");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(Click(two->x1 - 14, two->y1 - 4), 1);
  EXPECT_EQ(Page_State.Column_Web_Plate_Count, 2.0);
  const Scrollable_View_Item *one = Labelled(SVI_RADIO_BUTTON, "ein Stegblech");
  EXPECT_EQ(Click(one->x1 - 14, one->y1 - 4), 1);
  EXPECT_EQ(Page_State.Column_Web_Plate_Count, 1.0);
}

TEST_F(ColumnPageBuildTest, SwitchedAndTypedValuesReachTheModel) {
  // Through the loop's edit cycle: stiffeners on, a thickness, a cut-out
  // typed negative, a weld; the model holds them after each edit.
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  model->Further_Settings = 1;
  Build();
  ASSERT_EQ(Column().Transverse_Stiffeners, 0);
  EXPECT_EQ(Click_Item(&Page_State.Column_Stiffeners_On), 1);
  EXPECT_EQ(Column().Transverse_Stiffeners, 1);
  EXPECT_EQ(Type_Into(&Column().Transverse_Stiffener.t, "12"), 1);
  EXPECT_EQ(Column().Transverse_Stiffener.t, 12.0);
  EXPECT_EQ(Type_Into(&Column().Stiffener_Cut_Out, "-3"), 1);
  EXPECT_EQ(Column().Stiffener_Cut_Out, 0.0);
  EXPECT_EQ(Type_Into(&Column().Stiffener_Weld_Web, "6.5"), 1);
  EXPECT_EQ(Column().Stiffener_Weld_Web, 6.5);
  // Two web plates.
  EXPECT_EQ(Click_Item(&Page_State.Column_Web_Plates_On), 1);
  const Scrollable_View_Item *two = Labelled(SVI_RADIO_BUTTON, "zwei Stegbleche");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(Click(two->x1 - 14, two->y1 - 4), 1);
  EXPECT_EQ(Column().Web_Plate_Count, 2);
  // Off again: no stiffeners in the model, the page hides their block.
  EXPECT_EQ(Click_Item(&Page_State.Column_Stiffeners_On), 1);
  EXPECT_EQ(Column().Transverse_Stiffeners, 0);
  EXPECT_FALSE(Has_Field(&Column().Transverse_Stiffener.t));
}

TEST_F(ColumnPageBuildTest, WebPlatesOnLeaveTheModelTransverseStiffenersOnly) {
  // A frame corner of mode 154 with transverse stiffeners (kind 1): the
  // diagonals make it kind 2; web plates on hide the diagonals and clear
  // them, and the model is back at kind 1 with one web plate.
  ASSERT_NO_FATAL_FAILURE(Open("framecorner_154_01.INP", 154));
  model->Further_Settings = 1;
  ASSERT_EQ(Column().Transverse_Stiffeners, 1);
  EXPECT_EQ(Page_State.Column_Stiffeners_On, 1);
  Build();
  EXPECT_EQ(Click_Item(&Page_State.Column_Diagonals_On), 1);
  EXPECT_EQ(Column().Transverse_Stiffeners, 2);
  EXPECT_EQ(Click_Item(&Page_State.Column_Web_Plates_On), 1);
  EXPECT_EQ(Page_State.Column_Diagonals_On, 0);
  EXPECT_EQ(Button(&Page_State.Column_Diagonals_On), nullptr);
  EXPECT_EQ(Column().Transverse_Stiffeners, 1);
  EXPECT_EQ(Column().Web_Plate_Count, 1);
}

TEST_F(ColumnPageBuildTest, HiddenValuesOfAFileAreZeroInTheModelAfterTheNextEdit) {
  // A stiffener width, length and cut-out stored with further settings on,
  // opened with them off: the next edit leaves the model without them.
  ASSERT_NO_FATAL_FAILURE(Open("framecorner_154_01.INP", 154));
  model->Further_Settings = 0;
  Column().Transverse_Stiffener.b = 120;
  Column().Transverse_Stiffener.l = 250;
  Column().Stiffener_Cut_Out = 20;
  Build();
  EXPECT_EQ(Type_Into(&Column().Transverse_Stiffener.t, "14"), 1);
  EXPECT_EQ(Column().Transverse_Stiffener.t, 14.0);
  EXPECT_EQ(Column().Transverse_Stiffener.b, 0.0);
  EXPECT_EQ(Column().Transverse_Stiffener.l, 0.0);
  EXPECT_EQ(Column().Stiffener_Cut_Out, 0.0);
}

TEST_F(ColumnPageBuildTest, PageSetsTheSharedScaleForItsPictureBox) {
  // HE 300 B column and IPE 400 beam in a box of 983 - 760 = 223 pixels:
  // the beam's depth 400 governs.
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  Profile_Picture_Scale = 0.0;
  Build();
  EXPECT_DOUBLE_EQ(Profile_Picture_Scale, 223.0 / 400.0);
  // The pictures are squares of 983 - 740 pixels one line below the
  // headings at x + 700.
  for (const Scrollable_View_Item *i : Pictures()) {
    EXPECT_EQ(i->x1, PAGE_X + 700);
    EXPECT_EQ(i->x2 - i->x1, PAGE_WIDTH - 740);
    EXPECT_EQ(i->y2 - i->y1, PAGE_WIDTH - 740);
  }
}

// ---- The shared scale -----------------------------------------------------

class PictureScaleTest : public ::testing::Test {
protected:
  void SetUp() override {
    g_ = new Joint_Geometry_Block{};
    saved_ = Profile_Picture_Scale;
  }
  void TearDown() override {
    Profile_Picture_Scale = saved_;
    delete g_;
  }
  Joint_Geometry_Block *g_ = nullptr;
  double saved_ = 0.0;
};

TEST_F(PictureScaleTest, OneScaleFitsColumnAndBeamsIntoTheBox) {
  // HE 280 A (270 x 280) as column and beam, 280 px box: 1 pixel per mm.
  Set_I_Profile(&g_->Column.Profile, 270, 280, 8, 13, 24);
  Set_I_Profile(&g_->Side[SIDE_RIGHT].Beam, 270, 280, 8, 13, 24);
  g_->Sides = SIDES_RIGHT;
  Profile_Picture_Scale = 0.3;
  Set_Profile_Picture_Scale(g_, 280, 280);
  EXPECT_DOUBLE_EQ(Profile_Picture_Scale, 1.0);

  // A flat beam counts its thickness as its width: 20 x 400 on a tube
  // column gives 280 / 400, whatever its flange width holds.
  Profile_Record &column = g_->Column.Profile;
  Init_Profile_Record(&column);
  column.type = PROFILE_TYPE_TUBE;
  column.h = 500;
  column.t_w = 10;
  Profile_Record &flat = g_->Side[SIDE_RIGHT].Beam;
  Init_Profile_Record(&flat);
  flat.type = PROFILE_TYPE_FLAT;
  flat.h = 400;
  flat.t_w = 20;
  flat.b_fo = 900;
  // A left beam of a one-sided joint does not count.
  Set_I_Profile(&g_->Side[SIDE_LEFT].Beam, 1000, 1000, 20, 30, 0);
  Set_Profile_Picture_Scale(g_, 280, 280);
  EXPECT_DOUBLE_EQ(Profile_Picture_Scale, 280.0 / 400.0);
  // With both sides it does.
  g_->Sides = SIDES_BOTH;
  Set_Profile_Picture_Scale(g_, 280, 280);
  EXPECT_DOUBLE_EQ(Profile_Picture_Scale, 0.28);
}

TEST_F(PictureScaleTest, NothingToCountKeepsThePreviousScale) {
  // A tube column alone counts nothing, nor does a Z beam.
  Profile_Record &column = g_->Column.Profile;
  column.type = PROFILE_TYPE_TUBE;
  column.h = 300;
  g_->Side[SIDE_RIGHT].Beam.type = PROFILE_TYPE_Z;
  g_->Side[SIDE_RIGHT].Beam.h = 300;
  g_->Sides = SIDES_BOTH;
  Profile_Picture_Scale = 0.42;
  Set_Profile_Picture_Scale(g_, 280, 280);
  EXPECT_EQ(Profile_Picture_Scale, 0.42);
  // An I column of no depth neither.
  Set_I_Profile(&g_->Column.Profile, 0.5, 280, 8, 13, 24);
  Set_Profile_Picture_Scale(g_, 280, 280);
  EXPECT_EQ(Profile_Picture_Scale, 0.42);
}

// ---- The pictures -----------------------------------------------------------

// The extent of what the recorded px calls filled and drew.
struct Extent {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
};

Extent Recorded_Extent() {
  Extent e;
  for (const std::string &line : Zek_Px_Recorded()) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    std::vector<int> v;
    int n;
    while (in >> n) v.push_back(n);
    size_t first = 0;
    if (name == "pxFill") {
      first = 1; // the count
    } else if (name != "pxTkLn") {
      continue;
    }
    for (size_t i = first; i + 1 < v.size(); i += 2) {
      if (name == "pxTkLn" && i >= 4) break;
      e.x1 = std::min(e.x1, v[i]);
      e.x2 = std::max(e.x2, v[i]);
      e.y1 = std::min(e.y1, v[i + 1]);
      e.y2 = std::max(e.y2, v[i + 1]);
    }
  }
  return e;
}

class PictureDrawTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_UI_Palette();
    saved_ = Profile_Picture_Scale;
  }
  void TearDown() override {
    Profile_Picture_Scale = saved_;
    Modal_Test::TearDown();
  }
  double saved_ = 0.0;
};

TEST_F(PictureDrawTest, ColumnHangsFromTheTopMiddleAtTheSharedScaleOrFillsItsBox) {
  Column_Part column = {};
  Set_I_Profile(&column.Profile, 270, 280, 8, 13, 24);
  // At 1 pixel per mm: 280 pixels wide around x 250, from y 50 down 270.
  Profile_Picture_Scale = 1.0;
  Zek_Px_Record_Start();
  Draw_Column_Picture(100, 50, 401, 351, &column);
  Zek_Px_Record_Stop();
  Extent e = Recorded_Extent();
  EXPECT_NEAR(e.x1, 250 - 140, 1);
  EXPECT_NEAR(e.x2, 250 + 140, 1);
  EXPECT_EQ(e.y1, 50);
  EXPECT_NEAR(e.y2, 50 + 270, 1);
  // Without a scale the section fills its box (10 pixels of margin).
  Profile_Picture_Scale = 0.0;
  Zek_Px_Record_Start();
  Draw_Column_Picture(100, 50, 250, 200, &column);
  Zek_Px_Record_Stop();
  e = Recorded_Extent();
  EXPECT_GE(e.x1, 100);
  EXPECT_LE(e.x2, 250);
  EXPECT_NEAR(e.x2 - e.x1, 130, 2);
}

TEST_F(PictureDrawTest, BeamsAreCentredUnderTheTopMiddleWhateverTheirReferencePoint) {
  const struct {
    const char *what;
    int type;
    double h, t_w, b;
  } beams[] = {{"flat", PROFILE_TYPE_FLAT, 300, 40, 0},
               {"channel", PROFILE_TYPE_U, 300, 10, 100},
               {"I", PROFILE_TYPE_I, 300, 10, 150}};
  for (const auto &b : beams) {
    Connection_Side side = {};
    Profile_Record &p = side.Beam;
    if (b.type == PROFILE_TYPE_I) {
      Set_I_Profile(&p, b.h, b.b, b.t_w, 12, 15);
    } else {
      Init_Profile_Record(&p);
      p.type = b.type;
      p.h = b.h;
      p.t_w = b.t_w;
      p.b_fo = p.b_fu = b.b;
      p.t_fo = p.t_fu = 12;
      p.rolled = 1;
      p.r_o = p.r_u = 10;
    }
    Profile_Picture_Scale = 0.5;
    Zek_Px_Record_Start();
    Draw_Beam_Picture(100, 50, 400, 350, &side);
    Zek_Px_Record_Stop();
    const Extent e = Recorded_Extent();
    const double width = b.type == PROFILE_TYPE_FLAT ? b.t_w : b.b;
    EXPECT_NEAR(e.x1, 250 - 0.25 * width, 1.5) << b.what;
    EXPECT_NEAR(e.x2, 250 + 0.25 * width, 1.5) << b.what;
    EXPECT_NEAR(e.y1, 50, 1) << b.what;
    EXPECT_NEAR(e.y2, 50 + 0.5 * b.h, 1) << b.what;
  }
}

} // namespace
