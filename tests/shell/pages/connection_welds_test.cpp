// The welded and end-plate sections of the connection page through the
// editing loop's cycle: the contact share in percent, the intermediate
// plate of a welded beam splice given and taken back, the thermal layer of
// an end-plate splice with its approval and the preload per bolt in kN.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/pages/connection_page_fixture.h"

namespace {

// The contact share is edited in percent, the field holds it within 0 and
// 100 and the model keeps the fraction; the data check of the edit cycle
// then allows a welded joint all of it under the 2005 rules, 90 % under
// the newer ones and an end plate 75 %.
TEST_F(ConnectionPageTest, ContactShareInPercentHeldWithinZeroAndHundred) {
  ASSERT_NO_FATAL_FAILURE(Open("welded_153_01.INP", 153));
  model->Rule_Edition = RULE_EDITION_2005;
  Cycle();
  Build(SIDE_RIGHT);
  const Scrollable_View_Item *field = Field(&Page_State.Contact_Percent[SIDE_RIGHT]);
  ASSERT_NE(field, nullptr);
  EXPECT_STREQ(field->text, "%3.0f");
  const struct {
    const char *typed;
    double percent, share;
  } values[] = {
      {"150", 100, 1.0}, {"-5", 0, 0.0}, {"35", 35, 0.35}, {"abc", 35, 0.35}, {"1e999", 35, 0.35}};
  for (const auto &v : values) {
    SCOPED_TRACE(v.typed);
    Type_Into(&Page_State.Contact_Percent[SIDE_RIGHT], v.typed);
    EXPECT_DOUBLE_EQ(Page_State.Contact_Percent[SIDE_RIGHT], v.percent);
    Pages_To_Joint_Model(model);
    EXPECT_DOUBLE_EQ(model->Geometry.Right_Side().Contact_Share, v.share);
    Joint_Model_To_Pages(model);
  }
  const struct {
    const char *fixture;
    int edition;
    double percent;
  } limits[] = {{"welded_153_01.INP", RULE_EDITION_NEWER, 90.0},
                {"endplate_153_01.INP", RULE_EDITION_2005, 75.0}};
  for (const auto &l : limits) {
    SCOPED_TRACE(l.fixture);
    ASSERT_NO_FATAL_FAILURE(Open(l.fixture, 153));
    model->Rule_Edition = l.edition;
    Cycle();
    Build(SIDE_RIGHT);
    Type_Into(&Page_State.Contact_Percent[SIDE_RIGHT], "150");
    EXPECT_DOUBLE_EQ(Page_State.Contact_Percent[SIDE_RIGHT], l.percent);
  }
}

// The end plate's thickness typed as a number that its field "%6.1f"
// cannot show is refused with a message naming the field and the text, and
// the thickness stays, in the field and in the model, as for a text that
// is no number; a number that fits is taken.
TEST_F(ConnectionPageTest, EndPlateThicknessTheFieldCannotShowIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  Build(SIDE_RIGHT);
  double *t = &model->Geometry.Right_Side().End_Plate.t;
  ASSERT_DOUBLE_EQ(*t, 20.0);
  const struct {
    const char *typed;
    double thickness;
    const char *message;
  } cases[] = {
      {"1234567", 20.0,
       "Blechdicke tp: \"1234567\" passt nicht in das Feld (höchstens 6 Stellen).\n"
       "Der bisherige Wert 20.0 bleibt."},
      {"1e308", 20.0,
       "Blechdicke tp: \"1e308\" passt nicht in das Feld (höchstens 6 Stellen).\n"
       "Der bisherige Wert 20.0 bleibt."},
      {"25", 25.0, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    ZekClearMessageLog();
    EXPECT_EQ(Type_Into(t, c.typed), 1);
    EXPECT_STREQ(ZekGetMessageLog(), c.message);
    EXPECT_DOUBLE_EQ(*t, c.thickness);
    char shown[32];
    ASSERT_NE(Field(t), nullptr);
    Format_Scrollable_View_Field_Text(Field(t), shown, sizeof shown);
    EXPECT_STREQ(shown, c.thickness == 20.0 ? "  20.0" : "  25.0");
  }
}

// A welded beam splice: "Zwischenblech" shows the plate; typed 12 mm it is
// kept, and the butt weld chosen again takes it back.
TEST_F(ConnectionPageTest, IntermediatePlateGivenAndTakenBack) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  // "Trägerstoß" on the settings page, "geschweißter Anschluss" here.
  model->Geometry.Configuration = JOINT_BEAM_SPLICE;
  Cycle();
  Build(SIDE_RIGHT);
  Click("geschweißter Anschluss");
  ASSERT_EQ(model->Geometry.Right_Side().Connection_Kind, CONNECTION_WELDED);
  ASSERT_TRUE(Shows("durchgeschweißte Stumpfnaht"));
  EXPECT_EQ(Field(&model->Geometry.Intermediate_Plate.t), nullptr);

  Click("Zwischenblech");
  ASSERT_NE(Field(&model->Geometry.Intermediate_Plate.t), nullptr);
  Type_Into(&model->Geometry.Intermediate_Plate.t, "12");
  EXPECT_EQ(Page_State.Splice_Weld_Form[SIDE_RIGHT], 2);
  EXPECT_DOUBLE_EQ(model->Geometry.Intermediate_Plate.t, 12.0);

  Click("durchgeschweißte Stumpfnaht");
  EXPECT_EQ(Page_State.Splice_Weld_Form[SIDE_RIGHT], 1);
  EXPECT_EQ(Field(&model->Geometry.Intermediate_Plate.t), nullptr);
  EXPECT_EQ(model->Geometry.Intermediate_Plate.t, 0.0);
  // No welds to give with full-penetration butt welds.
  EXPECT_FALSE(Shows("Trägerflansch oben"));
}

// On the page of mode 161 the layer is always on and has no switch; its
// thickness is chosen among 5 to 20 mm.
TEST_F(ConnectionPageTest, ThermalLayerOfTheSplicePageOfMode161) {
  ASSERT_NO_FATAL_FAILURE(Open("splice_layer_161_01.INP", 161));
  Build(SIDE_RIGHT);
  const Scrollable_View_Item *layer = Labelled("thermische Trennschicht");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->kind, SVI_TEXT);
  const Scrollable_View_Item *thickness =
      Field(&Page_State.Thermal_Layer_Thickness_Index[SIDE_RIGHT]);
  ASSERT_NE(thickness, nullptr);
  ASSERT_EQ(thickness->extra, 4);
  EXPECT_STREQ(thickness->entries[0].text, " 5");
  EXPECT_STREQ(thickness->entries[3].text, "20");
  // Choosing the third thickness gives the layer 15 mm.
  Page_State.Thermal_Layer_Thickness_Index[SIDE_RIGHT] = 2;
  Cycle();
  Pages_To_Joint_Model(model);
  EXPECT_DOUBLE_EQ(model->Geometry.Right_Side().Thermal_Layer_Plate.t, 15.0);
  EXPECT_NE(model->Geometry.Right_Side().Thermal_Layer, THERMAL_LAYER_NONE);
}

// In mode 153 the layer is a switch; switched on it gets the approval
// until 2029.
TEST_F(ConnectionPageTest, ThermalLayerSwitchedOnGetsTheNewerApproval) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  model->Geometry.Configuration = JOINT_BEAM_SPLICE;
  Cycle();
  Build(SIDE_RIGHT);
  ASSERT_EQ(Labelled("thermische Trennschicht")->kind, SVI_CHECK_BOX);
  EXPECT_FALSE(Shows("Zulassung bis 2029"));
  Click("thermische Trennschicht");
  EXPECT_TRUE(Shows("Zulassung bis 2029"));
  EXPECT_EQ(Page_State.Thermal_Layer_Approval[SIDE_RIGHT], 1);
  Pages_To_Joint_Model(model);
  EXPECT_EQ(model->Geometry.Right_Side().Thermal_Layer, THERMAL_LAYER_APPROVAL_2029);
}

} // namespace
