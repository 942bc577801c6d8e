// The lists of the verification driver with many load combinations as the
// viewer lays them out: the forces printed as a table beside their
// sign-convention picture, headings, sub-headings, lead-ins and legends kept
// with what follows them, units with their numbers. The long-list fixtures
// with 40 and 200 combinations, and every fixture joint with its own
// combinations repeated to 1, 5 and 40, pass the layout check without a
// finding; the long lists' sketches hold only the listed label collisions.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "driver_fixture.h"
#include "platform/oliview/olicheck.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/olitextrun.h"
#include "platform/oliview/oliview.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "tests/platform/oliview/oli_label_list_util.h"
#include "tools/joint_combinations.h"

namespace {

class CombinationsLayout : public DriverTest {
protected:
  // Runs the driver on the model as it stands and checks the layout of its
  // list; the number of pages.
  int Expect_Clean_Layout(const std::string &what, std::string *bytes = nullptr) {
    Run_Joint_Verification(model, stream);
    const std::string list = Bytes();
    if (bytes) *bytes = list;
    Oli_Document doc;
    EXPECT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, nullptr), 0) << what;
    Oli_Layout layout;
    const int pages = Oli_Layout_Document(&doc, &layout, nullptr);
    std::vector<Oli_Layout_Overlap> findings;
    if (Oli_Check_Layout(&doc, &layout, &findings) > 0) {
      FILE *report = tmpfile();
      Oli_Report_Overlaps(report, findings);
      ADD_FAILURE() << what << ":\n" << Stream_Bytes(report);
      fclose(report);
    }
    Restart();
    return pages;
  }
};

TEST_F(CombinationsLayout, LongListsOfTheForcesTablesPassTheCheck) {
  // A one-sided end plate and a frame corner print their forces as a table
  // beside the picture, the two-sided joint as a table without it. The page
  // of the forces of the end plate with 40 combinations is compared with its
  // reference: the picture at 14 cm beside the heading, the table below it
  // at its size; and a page of the two-sided joint's 200 combinations: its
  // rows, past "LK100" too, one line each with their names.
  struct Case {
    const char *fixture;
    int application;
    int combinations;
    const char *reference; // the page's reference, or null
    int page;
  } cases[] = {{"endplate_lk40_153_01.INP", 153, 40, "endplate_lk40_page2.png", 2},
               {"endplate_lk200_153_01.INP", 153, 200, nullptr, 0},
               {"twosided_lk40_153_01.INP", 153, 40, nullptr, 0},
               {"twosided_lk200_153_01.INP", 153, 200, "twosided_lk200_page5.png", 5},
               {"framecorner_lk40_154_01.INP", 154, 40, nullptr, 0},
               {"framecorner_lk200_154_01.INP", 154, 200, nullptr, 0}};
  Temp_Dir dir;
  for (const Case &k : cases) {
    Read_Fixture((std::string("long_lists/") + k.fixture).c_str(), k.application);
    ASSERT_EQ(model->Loads.Count, k.combinations) << k.fixture;
    std::string list;
    EXPECT_GT(Expect_Clean_Layout(k.fixture, &list), 1) << k.fixture;
    if (!Oli_Fonts_Ready()) continue;
    // The labels of its sketches: only the listed collisions, each with its
    // reason.
    {
      SCOPED_TRACE(k.fixture);
      Oli_Document doc;
      ASSERT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, nullptr), 0);
      Expect_Listed_Label_Collisions(doc, std::string("long_lists/") + k.fixture);
    }
    if (!k.reference) continue;
    const std::string oli = dir.file("list.OLI"), png = dir.file(k.reference);
    ASSERT_TRUE(Write_File_Bytes(oli, list));
    Oliview_Options options = Oliview_Options();
    options.png_path = png.c_str();
    options.png_page = k.page;
    options.png_dpi = 75;
    ASSERT_EQ(Render_OLI_File(oli.c_str(), &options), 0);
    Expect_Png_Golden(png, std::string("oliview/pages/") + k.reference);
  }
}

TEST_F(CombinationsLayout, EveryFixtureJointAtOneFiveAndFortyCombinations) {
  const auto joints = Fixture_Joints();
  ASSERT_GE(joints.size(), 15u);
  for (const auto &joint : joints) {
    for (int count : {1, 5, 40}) {
      const std::string what = joint.first + " with " + std::to_string(count) + " combinations";
      Read_Fixture(joint.first.c_str(), joint.second);
      Repeat_Load_Combinations(&model->Loads, count);
      ASSERT_EQ(model->Loads.Count, count) << what;
      // The sketches and the picture beside the forces are printed.
      Output_Properties &o = model->Output;
      o.graphics = o.explanatory_sketches = 1;
      Expect_Clean_Layout(what);
    }
  }
}

} // namespace
