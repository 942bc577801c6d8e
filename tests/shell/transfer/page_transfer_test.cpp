// The page transfer: unpacking and packing leave every fixture joint as its
// data file has it, the uniform bolt stands in page units in between, the
// component check boxes follow the bit set and back, a packing purges empty
// combinations and ends with the silent data check, and the first
// unpacking of a run decides whether the beams of a cover-plate splice are
// the same.
#include "shell/transfer/page_transfer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/test_util.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

std::string Joint_Bytes(const Joint_Model *model) {
  FILE *stream = tmpfile();
  EXPECT_EQ(Write_Joint_Data(stream, model), 0);
  const std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

class PageTransferTest : public JointTest {};

TEST_F(PageTransferTest, UnpackingAndPackingKeepEveryFixtureJoint) {
  const struct {
    const char *name;
    int application;
  } joints[] = {
      {"endplate_153_01.INP", 153},          {"coverplate_165_01.INP", 165},
      {"framecorner_154_01.INP", 154},       {"welded_153_01.INP", 153},
      {"endplate_ipe500_153_01.INP", 153},   {"twosided_153_01.INP", 153},
      {"framecorner_left_154_01.INP", 154},  {"flangeangles_153_01.INP", 153},
      {"splice_layer_161_01.INP", 161},      {"sketch_diagonal_corner_154_01.INP", 154},
      {"many_combinations_153_01.INP", 153},
  };
  for (const auto &j : joints) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(j.name, j.application));
    const std::string before = Joint_Bytes(model);
    // Three edit cycles, as the loop runs them.
    for (int cycle = 0; cycle < 3; cycle++) {
      Joint_Model_To_Pages(model);
      Pages_To_Joint_Model(model);
    }
    EXPECT_EQ(Joint_Bytes(model), before) << j.name;
  }
}

TEST_F(PageTransferTest, UniformBoltStandsInPageUnitsBetweenUnpackingAndPacking) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_ipe500_153_01.INP"));
  const Bolt_Record packed = model->Bolt;
  ASSERT_GT(packed.A_s, 100.0); // mm²
  model->Bolt.F_pC_Given = 123400.0;
  Joint_Model_To_Pages(model);
  EXPECT_DOUBLE_EQ(model->Bolt.A, packed.A * 0.01);
  EXPECT_DOUBLE_EQ(model->Bolt.A_s, packed.A_s * 0.01);
  EXPECT_DOUBLE_EQ(model->Bolt.F_pC_Given, 123.4);
  // Back in mm² and N; the areas are the size table's again (the file
  // keeps six decimals of them).
  Pages_To_Joint_Model(model);
  EXPECT_NEAR(model->Bolt.A, packed.A, 1e-6);
  EXPECT_NEAR(model->Bolt.A_s, packed.A_s, 1e-6);
  EXPECT_NEAR(model->Bolt.F_pC_Given, 123400.0, 1e-6);
}

TEST_F(PageTransferTest, ComponentCheckBoxesFollowTheBitSetAndBack) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
  // Components 2, 11, 15 and 20, and bit 13 of no component.
  model->Component_Set =
      Component_Bit(2) | Component_Bit(11) | Component_Bit(15) | Component_Bit(20) | (1u << 13);
  Joint_Model_To_Pages(model);
  // The boxes in the page's order 1 to 12, 19, 20, 15.
  const int expected[COMPONENT_CATALOGUE_SIZE] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1};
  for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
    EXPECT_EQ(Component_Selection_Flags[i], expected[i]) << "box " << i;
  // Boxes 1 and 19 ticked, 11 cleared: the set holds what the boxes say.
  Component_Selection_Flags[0] = 1;
  Component_Selection_Flags[10] = 0;
  Component_Selection_Flags[12] = 1;
  Pages_To_Joint_Model(model);
  EXPECT_EQ(model->Component_Set, Component_Bit(1) | Component_Bit(2) | Component_Bit(19) |
                                      Component_Bit(20) | Component_Bit(15));
}

TEST_F(PageTransferTest, PackingPurgesEmptyCombinationsAndChecksTheJoint) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
  Load_Table &loads = model->Loads;
  ASSERT_EQ(loads.Count, 3);
  Load_Combination *input = Load_Table_Input_Array(&loads);
  ASSERT_NE(input, nullptr);
  const Load_Combination third = input[2];
  for (double &v : input[1].Values) v = 0.0;
  // Values that the data check corrects: a group reference of 1 means all
  // groups, a negative contact share none.
  model->Geometry.Group_Reference = 1;
  model->Geometry.Right_Side().Contact_Share = -0.5;
  Joint_Model_To_Pages(model);
  Pages_To_Joint_Model(model);
  ASSERT_EQ(loads.Count, 2);
  input = Load_Table_Input_Array(&loads);
  EXPECT_STREQ(input[1].Name, third.Name);
  EXPECT_EQ(input[1].Values[LOAD_M_B1], third.Values[LOAD_M_B1]);
  EXPECT_EQ(model->Geometry.Group_Reference, GROUP_REFERENCE_ALL);
  EXPECT_EQ(model->Geometry.Right_Side().Contact_Share, 0.0);
}

// The first unpacking of a process decides the same-beam flag once: each
// case runs in a process of its own (a death test), where it ends with 0
// when the flag is as expected after both joints.
class SameBeamTest : public JointTest {
protected:
  void Unpack_Twice(const char *first, int first_application, const char *second, int expected) {
    Read_Fixture(first, first_application);
    Joint_Model_To_Pages(model);
    Pages_To_Joint_Model(model);
    const int after_first = Same_Beam_Flag;
    Read_Fixture(second, 165);
    Joint_Model_To_Pages(model);
    Pages_To_Joint_Model(model);
    if (after_first != expected || Same_Beam_Flag != expected) {
      fprintf(stderr, "flag %d after %s, %d after %s\n", after_first, first, Same_Beam_Flag,
              second);
      exit(1);
    }
    exit(0);
  }
};

TEST_F(SameBeamTest, FirstUnpackingDecidesWhetherTheBeamsAreTheSame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The splice of two equal HE 280 A keeps following its first beam, also
  // after an unequal one is read; the other way round it never does.
  EXPECT_EXIT(Unpack_Twice("coverplate_165_01.INP", 165, "sketch_coverplate_unequal_165_01.INP", 1),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(Unpack_Twice("sketch_coverplate_unequal_165_01.INP", 165, "coverplate_165_01.INP", 0),
              ::testing::ExitedWithCode(0), "");
  // A joint of another kind first settles the question as "no".
  EXPECT_EXIT(Unpack_Twice("endplate_153_01.INP", 153, "coverplate_165_01.INP", 0),
              ::testing::ExitedWithCode(0), "");
}

} // namespace
