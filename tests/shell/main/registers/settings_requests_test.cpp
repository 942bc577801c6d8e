// The requests of the settings and connection pages: the component
// presets, the import and export through the exchange file, the same beam
// of a cover-plate splice and the copies of one connection side onto the
// other; each request is cleared once it ran.
#include "shell/main/registers/settings_requests.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "shell/transfer/page_transfer.h"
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
  }
  void TearDown() override {
    Component_Preset_Request = Import_Request = Export_Request = 0;
    Copy_From_Left = Copy_From_Right = Same_Beam_Flag = 0;
    JointTest::TearDown();
  }
  // The model as the loop hands it over: unpacked.
  void Read_Unpacked(const char *name, int application = 153) {
    Read_Fixture(name, application);
    Joint_Model_To_Pages(model);
  }
};

TEST_F(SettingsRequestsTest, ComponentPresets) {
  ASSERT_NO_FATAL_FAILURE(Read_Unpacked("endplate_153_01.INP"));
  model->Further_Settings = 1; // the selection stays the user's
  // "alle an": every box but those of 9, 15 and 19 (the page's order 1 to
  // 12, 19, 20, 15).
  Component_Preset_Request = 1;
  Apply_Settings_Page_Requests(model);
  EXPECT_EQ(Component_Preset_Request, 0);
  const int all_on[COMPONENT_CATALOGUE_SIZE] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0};
  for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
    EXPECT_EQ(Component_Selection_Flags[i], all_on[i]) << "box " << i;
  // The new joint's default set is all but 9 and 15; the preset leaves the
  // welds off too.
  Pages_To_Joint_Model(model);
  EXPECT_EQ(model->Component_Set, COMPONENT_SET_DEFAULT & ~Component_Bit(19));
  Joint_Model_To_Pages(model);
  // "alle aus": none.
  Component_Preset_Request = 2;
  Apply_Settings_Page_Requests(model);
  for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
    EXPECT_EQ(Component_Selection_Flags[i], 0) << "box " << i;
  Pages_To_Joint_Model(model);
  EXPECT_EQ(model->Component_Set, 0u);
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

TEST_F(SettingsRequestsTest, SideCopiesTakeTheOtherSideUnchangedInValue) {
  const struct {
    int *request;
    int from, to;
  } copies[] = {{&Copy_From_Left, SIDE_LEFT, SIDE_RIGHT},
                {&Copy_From_Right, SIDE_RIGHT, SIDE_LEFT}};
  for (const auto &c : copies) {
    ASSERT_NO_FATAL_FAILURE(Read_Unpacked("twosided_153_01.INP"));
    Joint_Geometry_Block &g = model->Geometry;
    // The source side gets values of its own.
    g.Side[c.from].Bolt_Preload = 98765.0;
    g.Side[c.from].End_Plate.t = 27.0;
    g.Side[c.to].End_Plate.t = 12.0;
    *c.request = 1;
    Apply_Settings_Page_Requests(model);
    EXPECT_EQ(*c.request, 0);
    const Connection_Side &from = g.Side[c.from], &to = g.Side[c.to];
    EXPECT_EQ(from.End_Plate.t, 27.0);
    EXPECT_EQ(to.End_Plate.t, 27.0);
    EXPECT_EQ(to.Bolt_Preload, from.Bolt_Preload);
    EXPECT_EQ(to.Row_Count, from.Row_Count);
    EXPECT_EQ(to.Bolt.d, from.Bolt.d);
    EXPECT_EQ(to.Bolt.F_pC_Given, from.Bolt.F_pC_Given);
    EXPECT_TRUE(Compare_Profile_Records(&to.Beam, &from.Beam));
  }
}

} // namespace
