// Fixture of the verification driver's tests: the working copy and the
// splice model freed and the process-wide flags reset after each test, the
// list switches of the golden lists, and the count of chapter bookmarks.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_DRIVER_FIXTURE_H
#define TESTS_STAHL_EC3_ANSCHLUSS_DRIVER_FIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <utility>
#include <vector>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

// The joints of tests/fixtures/joints with the product mode their name ends
// in (name_MMM_01.INP), sorted by name.
inline std::vector<std::pair<std::string, int>> Fixture_Joints() {
  std::vector<std::pair<std::string, int>> joints;
  const std::string folder = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints";
  DIR *dir = opendir(folder.c_str());
  if (!dir) return joints;
  while (dirent *e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name.size() < 11 || name.compare(name.size() - 4, 4, ".INP") != 0) continue;
    const int mode = atoi(name.substr(name.size() - 10, 3).c_str());
    if (mode < 150) continue;
    joints.emplace_back(name, mode);
  }
  closedir(dir);
  std::sort(joints.begin(), joints.end());
  return joints;
}

// The chapters a list opens (bookmark 16) and closes (bookmark 17).
inline void Count_Chapter_Bookmarks(const std::string &list, int *open, int *closed) {
  *open = *closed = 0;
  for (size_t at = 0; (at = list.find("#BOOKMARK\n", at)) != std::string::npos; at += 10) {
    if (list.compare(at + 10, 3, "16 ") == 0) ++*open;
    if (list.compare(at + 10, 3, "17 ") == 0) ++*closed;
  }
}

class DriverTest : public JointTest {
protected:
  void TearDown() override {
    Free_Joint_Model(&Working_Joint_Model);
    Free_Joint_Model(&Column_Splice_Model);
    T_Stub_Validity_Note = 0;
    Weld_Governs = 0;
    EC3_Condition_Pending = 0;
    Heading_Level = 1;
    JointTest::TearDown();
  }

  // The list switches of the golden lists: no graphics, the standard
  // result extent, design values on.
  void Plain_Output(int extent = 1) {
    Output_Properties &o = model->Output;
    o.graphics = 0;
    o.additional_information = 0;
    o.safety_factors = 0;
    o.input_parameters = 0;
    o.nad_parameters = 0;
    o.standards = 0;
    o.design_values = 1;
    o.intermediate_results = 0;
    o.explanatory_sketches = 0;
    o.result_extent = extent;
    o.detailed_combination = 0;
  }

  // The results of the edited model after the last run.
  std::vector<Combination_Result> Results() const {
    return std::vector<Combination_Result>(model->Results, model->Results + model->Loads.Count);
  }

  // Runs the driver silently on a fresh read of the fixture, then with the
  // document on another fresh read, and expects equal results.
  void Run_Both_Ways(const char *fixture, int application, int extent = 1) {
    Read_Fixture(fixture, application);
    Plain_Output(extent);
    Run_Joint_Verification(model, nullptr);
    EXPECT_EQ(Heading_Level, 1);
    const std::vector<Combination_Result> silent = Results();
    const Result_Extremes_Record silent_extremes = model->Result_Extremes;
    Read_Fixture(fixture, application);
    Plain_Output(extent);
    Run_Joint_Verification(model, stream);
    EXPECT_EQ(Heading_Level, 1);
    ASSERT_EQ(silent.size(), static_cast<size_t>(model->Loads.Count));
    for (size_t i = 0; i < silent.size(); i++)
      EXPECT_EQ(memcmp(&silent[i], &model->Results[i], sizeof(Combination_Result)), 0)
          << "combination " << i + 1;
    EXPECT_EQ(memcmp(&silent_extremes, &model->Result_Extremes, sizeof silent_extremes), 0);
  }

  // Each chapter opened with bookmark 16 is closed by a bookmark 17.
  void Expect_Balanced_Chapters() {
    int open = 0, closed = 0;
    Count_Chapter_Bookmarks(Bytes(), &open, &closed);
    EXPECT_GT(open, 0);
    EXPECT_EQ(open, closed);
  }
};

#endif
