// The requests of the settings and connection pages: the component
// presets, the import and export through the exchange file (after an import
// the same beams and the equal cover plates are decided for the imported
// joint), the same beam of a cover-plate splice and the copies of one
// connection side onto the other in model units; each request is cleared
// once it ran.
#include "shell/main/registers/settings_requests.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/profile/profile_record.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

class SettingsRequestsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    ZekClearMessageLog();
    Reset_Page_Markers();
  }
  void TearDown() override {
    Component_Preset_Request = Import_Request = Export_Request = 0;
    Copy_From_Left = Copy_From_Right = 0;
    Reset_Page_Markers();
    JointTest::TearDown();
  }
  // The model as the loop hands it over: unpacked.
  void Read_Unpacked(const char *name, int application = 153) {
    Read_Fixture(name, application);
    Joint_Model_To_Pages(model);
  }
};

// "alle an/aus" asks for 2 (all off) while component 1 is on, else for 1
// (all on but 9, 15 and 19), whatever the other boxes hold.
TEST_F(SettingsRequestsTest, ComponentPresets) {
  ASSERT_NO_FATAL_FAILURE(Read_Unpacked("endplate_153_01.INP"));
  model->Further_Settings = 1; // the selection stays the user's
  // The boxes in the page's order 1 to 12, 19, 20, 15.
  const int all_on[COMPONENT_CATALOGUE_SIZE] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0};
  const int none[COMPONENT_CATALOGUE_SIZE] = {};
  const int some[COMPONENT_CATALOGUE_SIZE] = {0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1};
  const int first[COMPONENT_CATALOGUE_SIZE] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const struct {
    const int *before;
    int request;
    const int *after;
    uint32_t set;
  } cases[] = {
      {some, 1, all_on, COMPONENT_SET_DEFAULT & ~Component_Bit(19)},
      {none, 1, all_on, COMPONENT_SET_DEFAULT & ~Component_Bit(19)},
      {first, 2, none, 0u},
      {all_on, 2, none, 0u},
  };
  for (const auto &c : cases) {
    for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++) Component_Selection_Flags[i] = c.before[i];
    Component_Preset_Request = c.request;
    Apply_Settings_Page_Requests(model);
    EXPECT_EQ(Component_Preset_Request, 0);
    for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
      EXPECT_EQ(Component_Selection_Flags[i], c.after[i])
          << "request " << c.request << ", box " << i;
    // The new joint's default set is all but 9 and 15; the preset leaves
    // the welds off too.
    Pages_To_Joint_Model(model);
    EXPECT_EQ(model->Component_Set, c.set) << "request " << c.request;
    Joint_Model_To_Pages(model);
  }
}

TEST_F(SettingsRequestsTest, ImportAndExportRunAndAreCleared) {
  ASSERT_NO_FATAL_FAILURE(Read_Unpacked("endplate_153_01.INP"));
  // The exchange works on the edited joint.
  Init_Joint_Model(&Current_Joint_Model);
  // Without TEMP neither finds the exchange file; each says so once.
  Scoped_Env no_temp("TEMP", nullptr);
  Import_Request = 1;
  Export_Request = 1;
  Apply_Settings_Page_Requests(model);
  EXPECT_EQ(Import_Request, 0);
  EXPECT_EQ(Export_Request, 0);
  EXPECT_EQ(std::string(ZekGetMessageLog()), "Die Daten können nicht importiert werden!\n--\n"
                                             "Die Daten können nicht exportiert werden!");
  // Nothing pending: nothing more is said.
  ZekClearMessageLog();
  Apply_Settings_Page_Requests(model);
  EXPECT_EQ(std::string(ZekGetMessageLog()), "");
}

TEST_F(SettingsRequestsTest, SameBeamFollowsTheFirstWhileTheFlagIsSet) {
  ASSERT_NO_FATAL_FAILURE(Read_Unpacked("sketch_coverplate_unequal_165_01.INP", 165));
  Joint_Geometry_Block &g = model->Geometry;
  ASSERT_FALSE(Compare_Profile_Records(&g.Side[SIDE_RIGHT].Beam, &g.Side[SIDE_LEFT].Beam));
  Apply_Settings_Page_Requests(model);
  EXPECT_FALSE(Compare_Profile_Records(&g.Side[SIDE_RIGHT].Beam, &g.Side[SIDE_LEFT].Beam));
  Same_Beam_Flag = 1;
  Apply_Settings_Page_Requests(model);
  EXPECT_TRUE(Compare_Profile_Records(&g.Side[SIDE_RIGHT].Beam, &g.Side[SIDE_LEFT].Beam));
  EXPECT_EQ(Same_Beam_Flag, 1);
}

// "wie links" and "wie rechts": the copy is made between sides in model
// units, so the side copied to holds the preload and the bolt of the other
// one unchanged in value.
TEST_F(SettingsRequestsTest, SideCopiesTakeTheOtherSideUnchangedInValue) {
  const struct {
    int *request;
    int from, to;
  } copies[] = {{&Copy_From_Left, SIDE_LEFT, SIDE_RIGHT},
                {&Copy_From_Right, SIDE_RIGHT, SIDE_LEFT}};
  for (const auto &c : copies) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP"));
    Joint_Geometry_Block &g = model->Geometry;
    // The source side gets a bolt and a preload of its own (in N).
    model->Uniform_Bolts = 0;
    Set_Bolt(&g.Side[c.from].Bolt, 8);
    Set_Bolt(&g.Side[c.to].Bolt, 4);
    const Bolt_Record bolt = g.Side[c.from].Bolt;
    g.Side[c.from].Bolt_Preload = 98765.0;
    g.Side[c.to].Bolt_Preload = 1000.0;
    g.Side[c.from].End_Plate.t = 27.0;
    g.Side[c.to].End_Plate.t = 12.0;
    Joint_Model_To_Pages(model);
    *c.request = 1;
    Apply_Settings_Page_Requests(model);
    EXPECT_EQ(*c.request, 0);
    const Connection_Side &from = g.Side[c.from], &to = g.Side[c.to];
    // Unpacked: both in kN and cm².
    EXPECT_DOUBLE_EQ(to.Bolt_Preload, 98.765);
    EXPECT_DOUBLE_EQ(to.Bolt.A_s, bolt.A_s * 0.01);
    Pages_To_Joint_Model(model);
    EXPECT_EQ(from.End_Plate.t, 27.0);
    EXPECT_EQ(to.End_Plate.t, 27.0);
    EXPECT_NEAR(from.Bolt_Preload, 98765.0, 1e-6);
    EXPECT_NEAR(to.Bolt_Preload, 98765.0, 1e-6);
    EXPECT_EQ(to.Bolt.Size_Index, bolt.Size_Index);
    EXPECT_EQ(to.Bolt.d, bolt.d);
    EXPECT_NEAR(to.Bolt.A_s, bolt.A_s, 1e-9);
    EXPECT_NEAR(from.Bolt.A_s, bolt.A_s, 1e-9);
    EXPECT_EQ(to.Row_Count, from.Row_Count);
    EXPECT_TRUE(Compare_Profile_Records(&to.Beam, &from.Beam));
  }
}

// An import replaces the joint: whether its beams are the same and its
// cover plates equal is decided for the imported joint, so neither its
// second beam nor its bottom set or right groups are lost to a copy.
TEST_F(SettingsRequestsTest, ImportDecidesSameBeamsAndEqualCoverPlatesAfresh) {
  Temp_Dir temp;
  Scoped_Env temp_env("TEMP", temp.path().c_str());
  // The exchange file: the splice of HE 280 A and HE 300 A, its bottom
  // plates and the web's right bolts of their own.
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_coverplate_unequal_165_01.INP", 165));
  Joint_Geometry_Block &g = model->Geometry;
  g.Cover_Bottom.Outer_Plate.t = 12.0;
  g.Cover_Web.Right_Bolts.e1 = 45.0;
  ASSERT_EQ(Save_Joint_Data_File(temp.file("Vornix#export.dat").c_str(), model, 1), 0);
  const std::string second_beam = g.Side[SIDE_LEFT].Beam.name;

  // The joint being edited: two equal beams, equal sets and groups.
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("coverplate_165_01.INP", 165));
  Free_Joint_Model(&Current_Joint_Model);
  Init_Joint_Model(&Current_Joint_Model);
  Copy_Joint_Model(model, &Current_Joint_Model);
  Joint_Model *edited = &Current_Joint_Model;
  Joint_Model_To_Pages(edited);
  ASSERT_EQ(Same_Beam_Flag, 1);
  ASSERT_EQ(Page_State.Cover_Top_Equals_Bottom, 1);
  ASSERT_EQ(Page_State.Cover_Right_Equals_Left[COVER_PLATE_WEB], 1);

  Import_Request = 1;
  Apply_Settings_Page_Requests(edited);
  EXPECT_EQ(Import_Request, 0);
  EXPECT_STREQ(ZekGetMessageLog(), "Die Daten wurden erfolgreich importiert.");
  EXPECT_EQ(Same_Beam_Flag, 0);
  EXPECT_EQ(Page_State.Cover_Top_Equals_Bottom, 0);
  EXPECT_EQ(Page_State.Cover_Right_Equals_Left[COVER_PLATE_WEB], 0);
  EXPECT_EQ(Page_State.Cover_Right_Equals_Left[COVER_PLATE_TOP_FLANGE], 1);
  Pages_To_Joint_Model(edited);
  const Joint_Geometry_Block &imported = edited->Geometry;
  EXPECT_FALSE(
      Compare_Profile_Records(&imported.Side[SIDE_RIGHT].Beam, &imported.Side[SIDE_LEFT].Beam));
  EXPECT_EQ(imported.Side[SIDE_LEFT].Beam.name, second_beam);
  EXPECT_EQ(imported.Cover_Bottom.Outer_Plate.t, 12.0);
  EXPECT_EQ(imported.Cover_Web.Right_Bolts.e1, 45.0);
  Free_Joint_Model(edited);
  Init_Joint_Model(edited);
}

} // namespace
