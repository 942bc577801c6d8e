// The verification driver over every fixture joint, every result extent
// and the list switches on and off: each list reads without a problem in
// the list viewer, its chapters are balanced, the heading level is back at
// 1, and the results do not depend on the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "driver_fixture.h"
#include "platform/oliview/olimodel.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

using DriverSweep = DriverTest;

TEST_F(DriverSweep, EveryFixtureAndExtentGivesASoundList) {
  // The fixture with the extent and, with full 1, every list switch on.
  auto Read_With_Switches = [this](const std::pair<std::string, int> &joint, int extent, int full) {
    Read_Fixture(joint.first.c_str(), joint.second);
    Output_Properties &o = model->Output;
    o.result_extent = extent;
    o.graphics = o.explanatory_sketches = o.intermediate_results = o.nad_parameters = full;
    o.input_parameters = o.standards = 1;
    o.detailed_combination = extent == 3 ? 1 : 0;
  };
  const auto joints = Fixture_Joints();
  ASSERT_GE(joints.size(), 15u);
  for (const auto &joint : joints) {
    for (int extent = 0; extent <= 5; extent++) {
      const int full = extent % 2;
      const std::string what = joint.first + " extent " + std::to_string(extent);
      Read_With_Switches(joint, extent, full);
      Run_Joint_Verification(model, nullptr);
      EXPECT_EQ(Heading_Level, 1) << what;
      std::vector<Combination_Result> silent(model->Results, model->Results + model->Loads.Count);

      Restart();
      Read_With_Switches(joint, extent, full);
      Run_Joint_Verification(model, stream);
      EXPECT_EQ(Heading_Level, 1) << what;
      const std::string list = Bytes();
      ASSERT_EQ(silent.size(), static_cast<size_t>(model->Loads.Count)) << what;
      for (size_t i = 0; i < silent.size(); i++)
        EXPECT_EQ(memcmp(&silent[i], &model->Results[i], sizeof(Combination_Result)), 0)
            << what << " Lk " << i + 1;

      int open = 0, closed = 0;
      Count_Chapter_Bookmarks(list, &open, &closed);
      EXPECT_EQ(open, closed) << what;

      Oli_Document doc;
      FILE *report = tmpfile();
      EXPECT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, report), 0) << what;
      EXPECT_EQ(Stream_Bytes(report), "") << what;
      fclose(report);
      Restart();
    }
  }
}

} // namespace
