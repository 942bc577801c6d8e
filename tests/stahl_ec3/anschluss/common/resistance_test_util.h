// Helpers of the tests of the joint-resistance steps: the bits of computed
// components, the run of a step on the right side and the fixture with the
// process-wide switches of the resistances.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_RESISTANCE_TEST_UTIL_H
#define TESTS_STAHL_EC3_ANSCHLUSS_RESISTANCE_TEST_UTIL_H

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

#include "joint_fixture.h"
#include "side_result_fixture.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Computed_Components of the given component numbers.
inline uint32_t Component_Bits(std::initializer_list<int> components) {
  uint32_t bits = 0;
  for (int k : components) bits |= Component_Bit(k);
  return bits;
}

// The run of a step on the right side as the joint resistance starts it,
// with the derivation and the governing-component lines from detail level 1
// on whatever the output properties say, and the lever arm z.
inline Joint_Resistance_Run Right_Side_Run(const Joint_Model *model, Side_Result *result,
                                           FILE *document, int detail, double z) {
  Joint_Resistance_Run run;
  Init_Joint_Resistance_Run(&run, model, SIDE_RIGHT, result, document, detail);
  run.derivation = run.governing_lines = detail >= 1;
  run.z = z;
  return run;
}

// A result block for the right side and the switches the resistances read
// or set, restored after each test: headings at level 2 numbered as the
// sections of the third chapter ("3.1." on), tension components listed, no
// pending EC 3 condition, no governing weld.
class ResistanceTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_headings_ = OLI_Headings;
    saved_level_ = Heading_Level;
    saved_tension_listed_ = Tension_Components_Listed;
    saved_condition_ = EC3_Condition_Pending;
    memset(OLI_Headings.counter, 0, sizeof OLI_Headings.counter);
    OLI_Headings.counter[0] = 3;
    Heading_Level = 2;
    Tension_Components_Listed = 1;
    EC3_Condition_Pending = 0;
    Weld_Governs = 0;
    result.reset(new Side_Result{});
  }
  void TearDown() override {
    OLI_Headings = saved_headings_;
    Heading_Level = saved_level_;
    Tension_Components_Listed = saved_tension_listed_;
    EC3_Condition_Pending = saved_condition_;
    Weld_Governs = 0;
    JointTest::TearDown();
  }
  // Reads the joint fixture and prepares the right side of its first
  // combination (not mirrored).
  void Read_Right_Side(const char *name) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(name));
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
  }
  Connection_Side &Side() { return model->Geometry.Side[SIDE_RIGHT]; }
  // run(document, detail) from the prepared block, silently and into the
  // document at detail levels 0, 1 and 2: every run leaves the same block
  // and status. The status of the silent run.
  int Expect_Same_Result_With_And_Without_Document(const std::function<int(FILE *, int)> &run) {
    std::unique_ptr<Side_Result> prepared(new Side_Result(*result));
    const int silent = run(nullptr, 0);
    std::unique_ptr<Side_Result> quiet(new Side_Result(*result));
    for (int detail : {0, 1, 2}) {
      Restart();
      *result = *prepared;
      EXPECT_EQ(run(stream, detail), silent) << detail;
      EXPECT_EQ(memcmp(result.get(), quiet.get(), sizeof(Side_Result)), 0) << detail;
    }
    return silent;
  }

  std::unique_ptr<Side_Result> result;

private:
  Heading_State saved_headings_;
  int saved_level_ = 0;
  int saved_tension_listed_ = 0;
  int saved_condition_ = 0;
};

#endif
