// The joint sketch of seven joints (one of them at two scales) with the detail drawings of their
// side in an output list, compared byte for byte and page by page with their reviewed references,
// and the plot-view file of the first one.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/oliview/olilabels.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/olitextrun.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"
#include "zeklib/basepath.h"

namespace {

// One reference list: the fixture joint, its product mode, the scale
// denominator (0: automatic) and texts the sketch or its details must show.
struct Golden_Case {
  const char *fixture;
  int application;
  double scale;
  const char *golden;
  std::vector<const char *> texts;
};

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

  // The list of the fixture joint's sketch of its one side with the details
  // of that side, the detailed extent, forces at the cut; empty when nothing
  // is drawn.
  std::string Sketch_Of(const char *fixture, int application, double scale, int plot) {
    Read_Fixture(fixture, application);
    double result = 0;
    // The heading's text is ended before the sketch, as the verification
    // driver does.
    const std::string list = Sketch_List("Anschlussskizze", [&](FILE *s) {
      End_OLI_Text(s);
      result = Draw_Joint_Sketch(model, 0, scale, 0, s, 2, plot);
    });
    if (result == 0.0) return "";
    // A fixed scale of 1:n gives 10 n model mm per paper centimetre.
    if (scale > 0.001) {
      EXPECT_DOUBLE_EQ(result, 10.0 * scale);
    }
    Expect_Closed_Finite_Records(list);
    return list;
  }

  void Expect_List_Golden(const Golden_Case &c) {
    const std::string list = Sketch_Of(c.fixture, c.application, c.scale, 0);
    ASSERT_FALSE(list.empty()) << "no sketch drawn";
    for (const char *text : c.texts) EXPECT_NE(list.find(text), std::string::npos) << text;
    const std::string name = std::string("anschluss/") + c.golden;
    Expect_Golden(list, name + ".oli");
    if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
    EXPECT_GE(Expect_Pages_Like_Golden(list, name + "_page_", 4), 1);
  }

  Temp_Dir plot_dir_;
  std::string plot_path_;
  std::string saved_plot_name_;
};

TEST_F(JointSketchGoldenTest, StiffenedBeamToColumnJoint) {
  Expect_List_Golden(
      {"sketch_stiffened_153_01.INP", 153, 10, "joint_sketch_stiffened_153", {"Details"}});
}

TEST_F(JointSketchGoldenTest, EndPlateSpliceWithSeparatingLayer) {
  Expect_List_Golden({"sketch_splice_161_01.INP", 161, 10, "joint_sketch_splice_161", {"Details"}});
}

TEST_F(JointSketchGoldenTest, WeldedFrameCornerWithBeamSplice) {
  Expect_List_Golden({"sketch_corner_splice_154_01.INP",
                      154,
                      10,
                      "joint_sketch_corner_splice_154",
                      {"Stirnblechstoß"}});
}

// The cover-plate views choose their own scale with the sketch's.
TEST_F(JointSketchGoldenTest, CoverPlateSpliceAtAutomaticScale) {
  Expect_List_Golden({"sketch_coverplate_165_01.INP",
                      165,
                      0,
                      "joint_sketch_coverplate_165",
                      {"Obergurt", "Steg", "Untergurt"}});
}

// The same splice at 1:10: the plan views take the sketch's scale.
TEST_F(JointSketchGoldenTest, CoverPlateSpliceAtOneToTen) {
  Expect_List_Golden({"sketch_coverplate_165_01.INP",
                      165,
                      10,
                      "joint_sketch_coverplate_165_scale_10",
                      {"Maßstab 1:10.0", "Obergurt", "Steg", "Untergurt"}});
}

// Halves of different beams: a section view of each, fillers at the lower.
TEST_F(JointSketchGoldenTest, CoverPlateSpliceOfUnequalBeams) {
  Expect_List_Golden({"sketch_coverplate_unequal_165_01.INP",
                      165,
                      10,
                      "joint_sketch_coverplate_unequal_165",
                      {"Träger links", "Träger rechts", "Obergurt"}});
}

// The plates at the bottom flange mirror those at the top flange: the inner
// plate's thickness stands above it, the outer plate's below it, so that the
// two numbers never print on each other (nor on any other text) in the
// section views of the splice, at either scale, of equal or unequal beams.
TEST_F(JointSketchGoldenTest, CoverPlateSectionsPrintNoNumberOnAnother) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  const struct {
    const char *fixture;
    double scale;
  } cases[] = {{"sketch_coverplate_165_01.INP", 0},
               {"sketch_coverplate_165_01.INP", 10},
               {"sketch_coverplate_unequal_165_01.INP", 10}};
  for (const auto &k : cases) {
    SCOPED_TRACE(std::string(k.fixture) + " at " + std::to_string(k.scale));
    const std::string list = Sketch_Of(k.fixture, 165, k.scale, 0);
    Oli_Document doc;
    ASSERT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, nullptr), 0);
    std::vector<Oli_Label_Collision> found;
    Oli_Document_Label_Collisions(&doc, &found);
    int thicknesses = 0;
    for (const Oli_Block &block : doc.blocks)
      for (const Oli_Grafic_Record &rec : block.records)
        thicknesses += rec.code == 10 && rec.text == "8";
    EXPECT_GE(thicknesses, 4); // outer and inner plates at both flanges
    for (const Oli_Label_Collision &c : found)
      EXPECT_TRUE(c.other_code != 2 && c.other_code != 3 && c.other_code != 9 && c.other_code != 10)
          << "\"" << c.text << "\" of line " << c.text_line << " on \"" << c.other << "\" of line "
          << c.other_line;
  }
}

TEST_F(JointSketchGoldenTest, WeldedDiagonalFrameCornerWithIntermediatePlate) {
  Expect_List_Golden({"sketch_diagonal_corner_154_01.INP",
                      154,
                      10,
                      "joint_sketch_diagonal_corner_154",
                      {"Details", "Träger", "Stütze"}});
}

TEST_F(JointSketchGoldenTest, FlangeAngleJoint) {
  Expect_List_Golden(
      {"flangeangles_153_01.INP", 153, 10, "joint_sketch_flangeangles_153", {"Details"}});
}

TEST_F(JointSketchGoldenTest, PlotFileOfTheStiffenedJoint) {
  const std::string list = Sketch_Of("sketch_stiffened_153_01.INP", 153, 10, 1);
  ASSERT_FALSE(list.empty()) << "no sketch drawn";
  // The list is the same with or without the plot file.
  EXPECT_EQ(list, Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) +
                                  "/anschluss/joint_sketch_stiffened_153.oli"));
  const std::string spf = Read_File_Bytes(plot_path_);
  ASSERT_FALSE(spf.empty());
  EXPECT_EQ(spf.find("nan"), std::string::npos);
  Expect_Golden(spf, "anschluss/joint_sketch_stiffened_153.spf");
}

} // namespace
