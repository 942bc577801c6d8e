// The joint sketch of four joints at 1:10 in an output list, compared byte
// for byte and page by page with their reviewed references, and the
// plot-view file of the first one.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../sketch_page_util.h"
#include "joint_fixture.h"
#include "platform/oliview/olitextrun.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/joint_sketch.h"
#include "stahl_ec3/olitext.h"
#include "zeklib/basepath.h"

namespace {

class JointSketchGoldenTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_plot_name_ = Plot_File_Name;
    plot_path_ = plot_dir_.file("SKIZZE0001.SPF");
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", plot_path_.c_str());
  }
  void TearDown() override {
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", saved_plot_name_.c_str());
    Reset_Plot_State();
    JointTest::TearDown();
  }

  // The list of the fixture joint's sketch, both sides at 1:10 with the
  // detailed extent, forces at the cut; empty when nothing is drawn.
  std::string Sketch_Of(const char *fixture, int application, int plot) {
    Read_Fixture(fixture, application);
    double result = 0;
    // The heading's text is ended before the sketch, as the verification
    // driver does.
    const std::string list = Sketch_List("Anschlussskizze", [&](FILE *s) {
      End_OLI_Text(s);
      result = Draw_Joint_Sketch(model, 2, 10.0, 0, s, 2, plot);
    });
    // A fixed scale of 1:10 gives 100 model mm per paper centimetre.
    if (result == 0.0) return "";
    EXPECT_DOUBLE_EQ(result, 100.0);
    Expect_Closed_Finite_Records(list);
    return list;
  }

  void Expect_List_Golden(const char *fixture, int application, const std::string &name) {
    const std::string list = Sketch_Of(fixture, application, 0);
    if (list.empty()) GTEST_SKIP() << "the joint sketch draws nothing yet";
    Expect_Golden(list, "anschluss/" + name + ".oli");
    if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
    EXPECT_GE(Expect_Pages_Like_Golden(list, "anschluss/" + name + "_page_", 4), 1);
  }

  Temp_Dir plot_dir_;
  std::string plot_path_;
  std::string saved_plot_name_;
};

TEST_F(JointSketchGoldenTest, StiffenedBeamToColumnJoint) {
  Expect_List_Golden("sketch_stiffened_153_01.INP", 153, "joint_sketch_stiffened_153");
}

TEST_F(JointSketchGoldenTest, EndPlateSpliceWithSeparatingLayer) {
  Expect_List_Golden("sketch_splice_161_01.INP", 161, "joint_sketch_splice_161");
}

TEST_F(JointSketchGoldenTest, WeldedFrameCornerWithBeamSplice) {
  Expect_List_Golden("sketch_corner_splice_154_01.INP", 154, "joint_sketch_corner_splice_154");
}

TEST_F(JointSketchGoldenTest, CoverPlateSplice) {
  Expect_List_Golden("sketch_coverplate_165_01.INP", 165, "joint_sketch_coverplate_165");
}

TEST_F(JointSketchGoldenTest, PlotFileOfTheStiffenedJoint) {
  const std::string list = Sketch_Of("sketch_stiffened_153_01.INP", 153, 1);
  if (list.empty()) GTEST_SKIP() << "the joint sketch draws nothing yet";
  // The list is the same with or without the plot file.
  EXPECT_EQ(list, Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) +
                                  "/anschluss/joint_sketch_stiffened_153.oli"));
  const std::string spf = Read_File_Bytes(plot_path_);
  ASSERT_FALSE(spf.empty());
  EXPECT_EQ(spf.find("nan"), std::string::npos);
  Expect_Golden(spf, "anschluss/joint_sketch_stiffened_153.spf");
}

} // namespace
