// The frame of the component runner: the heading at both kinds of detail
// level, the numbers without a component, the final space, the dispatch to
// a component that needs another one first, and the sketch that a failed
// data check still draws.
#include "stahl_ec3/anschluss/runner/component_runner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

class ComponentRunnerTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_headings_ = OLI_Headings;
    saved_level_ = Heading_Level;
    memset(OLI_Headings.counter, 0, sizeof OLI_Headings.counter);
    OLI_Headings.counter[0] = 3;
    Heading_Level = 2;
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
    results.reset(new Combination_Result{});
    Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), 0);
  }
  void TearDown() override {
    OLI_Headings = saved_headings_;
    Heading_Level = saved_level_;
    JointTest::TearDown();
  }
  Side_Result *R() { return &results->Side[SIDE_RIGHT]; }
  int Run(int component, FILE *document, int detail, int sketch = 0) {
    return Compute_Basic_Component(component, model, SIDE_RIGHT, results.get(), document, detail,
                                   sketch);
  }

  std::unique_ptr<Combination_Result> results;

private:
  Heading_State saved_headings_;
  int saved_level_ = 0;
};

TEST_F(ComponentRunnerTest, NumbersWithoutComponentGetTheirHeadingAndStatusZero) {
  for (int n : {0, 13, 14, 16, 17, 18, 21}) {
    Restart();
    std::unique_ptr<Side_Result> before(new Side_Result(*R()));
    EXPECT_EQ(Run(n, stream, 2), 0) << n;
    const std::string heading =
        "Gk " + std::to_string(n) + ": Grundkomponente " + std::to_string(n);
    EXPECT_TRUE(Has(heading)) << n;
    EXPECT_EQ(memcmp(before.get(), R(), sizeof(Side_Result)), 0) << n;
  }
}

TEST_F(ComponentRunnerTest, ChapterHeadingAtLevelTwoIsNumberedAndFollowedBySpace) {
  EXPECT_EQ(Run(13, stream, 2), 0);
  // The third section's first chapter at level 2, emphasised.
  EXPECT_TRUE(Has(" ╬H╬@3.1. Gk 13: Grundkomponente 13╬r\n")) << Text();
  // 0.3 after the heading and 0.3 at the end wait for the next paragraph.
  EXPECT_DOUBLE_EQ(OLI_Writer.current.space_before, 0.6);
}

TEST_F(ComponentRunnerTest, LevelZeroWritesTheUnderlinedShortNameAndNoSpace) {
  // No separating layer on this side: component 15 ends silently.
  EXPECT_EQ(Run(15, stream, 0), 0);
  EXPECT_EQ(Text(), "╬_Gk 15: Stirnblech mit Trennschicht\n");
  EXPECT_DOUBLE_EQ(OLI_Writer.current.space_before, 0.0);

  Restart();
  EXPECT_EQ(Run(15, stream, 1), 0);
  EXPECT_TRUE(Has("Gk 15: Stirnblech mit thermischer Trennschicht╬r\n")) << Text();
}

TEST_F(ComponentRunnerTest, SilentRunWritesNothing) {
  EXPECT_EQ(Run(13, nullptr, 2, 1), 0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(ComponentRunnerTest, RefusesASideOutsideTheJoint) {
  EXPECT_EQ(Compute_Basic_Component(13, model, 2, results.get(), stream, 2, 0), 1);
  EXPECT_EQ(Compute_Basic_Component(13, nullptr, 0, results.get(), stream, 2, 0), 1);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(ComponentRunnerTest, ColumnWebInTensionBeforeColumnFlangeAsksForIt) {
  R()->Computed_Components = 0;
  EXPECT_EQ(Run(3, stream, 2), 0);
  EXPECT_TRUE(Has("Grundkomponente 4 muss zur Bestimmung der effektiven Breiten ebenfalls "
                  "berechnet werden"))
      << Text();
  EXPECT_EQ(R()->Computed_Components & Component_Bit(3), 0);
  EXPECT_EQ(R()->Components.F_t_wc_Rd, 0.0);
}

TEST_F(ComponentRunnerTest, FailedDataCheckStillDrawsTheSketchThenReports) {
  // A separating layer thicker than the end plate (t_p = 20 mm) fails the
  // data check of component 15.
  Connection_Side &s = model->Geometry.Side[SIDE_RIGHT];
  s.Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
  s.Thermal_Layer_Plate.t = 25;
  s.Thermal_Layer_Plate.b = 200;
  s.Thermal_Layer_Plate.l = 490;
  s.Thermal_Layer_Safety = 1.0;
  s.Thermal_Layer_Edge = 10;
  R()->N_d = 100e3;
  R()->M_d = 50e6;

  EXPECT_EQ(Run(15, stream, 2, 1), 1);
  const std::string bytes = Bytes();
  const size_t thicker = bytes.find("Die Trennschichtdicke ist größer als die Stirnblechdicke");
  const size_t sketch = bytes.find("#SHOWGRAFIC");
  const size_t failure = bytes.find("Fehler beim Datencheck");
  ASSERT_NE(thicker, std::string::npos);
  ASSERT_NE(sketch, std::string::npos);
  ASSERT_NE(failure, std::string::npos);
  EXPECT_LT(thicker, sketch);
  EXPECT_LT(sketch, failure);
  // COMPUTE did not run: no layer verification, nothing copied back.
  EXPECT_EQ(bytes.find("charakteristische Schnittgrößen"), std::string::npos);
  EXPECT_EQ(R()->Computed_Components & Component_Bit(15), 0);
  EXPECT_EQ(R()->Components.Layer_Utilisation, 0.0);

  // Without the sketch switch the same failure comes without a graphic.
  Restart();
  EXPECT_EQ(Run(15, stream, 2, 0), 1);
  EXPECT_FALSE(Has("#SHOWGRAFIC"));
  EXPECT_TRUE(Has("Fehler beim Datencheck"));
}

} // namespace
