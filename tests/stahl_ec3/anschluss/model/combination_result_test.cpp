/*
 * Checks how the results of a joint model are allocated, laid out, cleared and merged into a
 * maximum utilisation. The load table's count sets the length of the result array, so the
 * allocation tests set up the load table first and then allocate; the allocation also raises a
 * count below 1 to 1 and resets the extremes. Models are held by an owning pointer that releases
 * both sets of arrays. The clearing tests need no model: they fill records with a non-zero byte
 * pattern, so a field wrongly cleared and a field wrongly kept both show.
 */
#include "stahl_ec3/anschluss/model/combination_result.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "stahl_ec3/anschluss/model/joint_model.h"

namespace {

struct Model_Deleter {
  void operator()(Joint_Model *model) const {
    // Both calls reach their arrays through the model, so they have to come before the delete,
    // which does not release what raw pointers refer to. The tests therefore need no cleanup of
    // their own, even when an ASSERT leaves them early.
    Free_Combination_Results(model);
    Free_Load_Table(&model->Loads);
    delete model;
  }
};
using Model_Ptr = std::unique_ptr<Joint_Model, Model_Deleter>;

Model_Ptr New_Model() {
  // The braces value-initialise the model, so the first allocation finds an empty load table and
  // no old results to release.
  return Model_Ptr(new Joint_Model{});
}

// Gives the extremes values that differ from every reset value (0.0, -1 and 0), so an allocation
// that skipped the reset would fail the check that follows.
void Spoil_Extremes(Joint_Model *model) {
  for (double &value : model->Result_Extremes.Values) value = 7.5;
  for (int32_t &word : model->Result_Extremes.Words) word = 9;
}

void Expect_Reset_Extremes(const Joint_Model *model) {
  for (double value : model->Result_Extremes.Values) EXPECT_EQ(value, 0.0);
  // This word resets to -1 while the others reset to 0, so zero-filling the extremes is not
  // enough.
  EXPECT_EQ(model->Result_Extremes.Words[0], -1); // governing combination: none
  EXPECT_EQ(model->Result_Extremes.Words[1], 0);  // failure flag
  EXPECT_EQ(model->Result_Extremes.Words[2], 0);  // verifications on
  EXPECT_EQ(model->Result_Extremes.Words[3], 0);  // non-empty combinations
}

// Compares raw bytes, so fields no test names are covered too, and padding as well. It is stricter
// than comparing doubles: -0.0 equals 0.0 but has a non-zero byte. A size of 0 gives true.
bool All_Zero(const void *data, size_t size) {
  const unsigned char *bytes = static_cast<const unsigned char *>(data);
  for (size_t k = 0; k < size; k++)
    if (bytes[k]) return false;
  return true;
}

TEST(CombinationResults, EmptyLoadTableGetsOneZeroRecord) {
  Model_Ptr model = New_Model();
  Spoil_Extremes(model.get());
  Alloc_Combination_Results(model.get());
  EXPECT_EQ(model->Loads.Count, 1);
  ASSERT_NE(model->Results, nullptr);
  EXPECT_TRUE(All_Zero(model->Results, sizeof(Combination_Result)));
  EXPECT_EQ(model->Results[0].U, 0.0);
  EXPECT_EQ(model->Results[0].Side[RESULT_SIDE_LEFT].U, 0.0);
  Expect_Reset_Extremes(model.get());
}

// A negative count (a damaged table) is treated like an empty one: the
// table's count becomes 1 and one zero record is there to be written.
TEST(CombinationResults, NegativeCountGetsOneZeroRecord) {
  Model_Ptr model = New_Model();
  // Set directly because Alloc_Load_Table would itself turn a negative count into 1, and the case
  // would never reach the result allocation.
  model->Loads.Count = -4;
  Alloc_Combination_Results(model.get());
  EXPECT_EQ(model->Loads.Count, 1);
  ASSERT_NE(model->Results, nullptr);
  EXPECT_TRUE(All_Zero(model->Results, sizeof(Combination_Result)));
  model->Results[0].Side[RESULT_SIDE_LEFT].n_act = 3; // inside the allocation
  Expect_Reset_Extremes(model.get());
}

TEST(CombinationResults, OneClearedRecordPerCombinationReplacingTheOldOnes) {
  Model_Ptr model = New_Model();
  Alloc_Load_Table(&model->Loads, 3, LOAD_KIND_NODE);
  Alloc_Combination_Results(model.get());
  ASSERT_NE(model->Results, nullptr);
  // Every side block of every combination is there to be written.
  for (int i = 0; i < 3; i++)
    for (int side = 0; side < RESULT_SIDE_COUNT; side++) {
      // These writes leave non-zero data in every side block, so records carried over into the
      // next allocation could not pass the zero check.
      model->Results[i].Side[side].U = -1;
      model->Results[i].Side[side].n_act = 20;
      model->Results[i].Side[side].Components.Closing_Words[6] = 1;
    }
  model->Results[2].U = 0.8;
  model->Results[2].Flags = RESULT_METHOD_NOT_APPLICABLE;
  Spoil_Extremes(model.get());

  // Every further calculation starts from a zero-filled array of its size,
  // larger, equal or smaller than the last one.
  for (int count : {5, 5, 2}) {
    // Loads.Count is new from here on, but Results keeps its old length until the next call.
    // Nothing may index Results by the count in between.
    Alloc_Load_Table(&model->Loads, count, LOAD_KIND_NODE);
    Alloc_Combination_Results(model.get());
    EXPECT_EQ(model->Loads.Count, count);
    ASSERT_NE(model->Results, nullptr);
    EXPECT_TRUE(All_Zero(model->Results, count * sizeof(Combination_Result))) << count;
    Expect_Reset_Extremes(model.get());
    // Dirties the last record, for count 2 that is Results[1], and so also touches the far end of
    // the new array.
    model->Results[count - 1].Side[RESULT_SIDE_LEFT].n_act = 7;
    model->Results[0].U = 0.5;
    Spoil_Extremes(model.get());
  }
  // The model's deleter calls this a second time at the end of the test, so it must accept a model
  // whose Results is already null.
  Free_Combination_Results(model.get());
  EXPECT_EQ(model->Results, nullptr);
  Alloc_Combination_Results(nullptr);
}

// The blocks lie in the documented order: the right side, the left side,
// then the combination's utilisation and its flags.
TEST(CombinationResults, RecordStartsWithTheRightThenTheLeftSide) {
  EXPECT_EQ(offsetof(Combination_Result, Side), 0u);
  // Equality, not just order, shows that exactly two side blocks precede U with no gap between.
  // Flags only has to lie somewhere behind U.
  EXPECT_EQ(offsetof(Combination_Result, U), 2 * sizeof(Side_Result));
  EXPECT_GT(offsetof(Combination_Result, Flags), offsetof(Combination_Result, U));
}

// Compares each offset with its predecessor, which fixes the order of the whole list but allows
// gaps. A new member of Side_Result goes unnoticed here until it is added at its place in the
// list.
TEST(CombinationResults, SideItemsInTheirOrder) {
  const size_t order[] = {
      offsetof(Side_Result, N_d),
      offsetof(Side_Result, M_d),
      offsetof(Side_Result, V_d),
      offsetof(Side_Result, N_c),
      offsetof(Side_Result, V_c),
      offsetof(Side_Result, N_c2),
      offsetof(Side_Result, V_c2),
      offsetof(Side_Result, N_d2),
      offsetof(Side_Result, M_d2),
      offsetof(Side_Result, V_d2),
      offsetof(Side_Result, M_d_Cut),
      offsetof(Side_Result, N_v_d),
      offsetof(Side_Result, V_v_d),
      offsetof(Side_Result, M_ref),
      offsetof(Side_Result, alpha_2),
      offsetof(Side_Result, Other_z_s),
      offsetof(Side_Result, N_b_t),
      offsetof(Side_Result, N_b_c),
      offsetof(Side_Result, V_b_w),
      offsetof(Side_Result, Mirrored),
      offsetof(Side_Result, Flange_Load_Case),
      offsetof(Side_Result, Side_Copy),
      offsetof(Side_Result, h_po),
      offsetof(Side_Result, e_u),
      offsetof(Side_Result, p_rows),
      offsetof(Side_Result, Column_End_Distance),
      offsetof(Side_Result, h_zw_o),
      offsetof(Side_Result, Tension_Bolts_Row),
      offsetof(Side_Result, Shear_Bolts_Row),
      offsetof(Side_Result, Row_Inner_Pair),
      offsetof(Side_Result, Flange_Weld_Top),
      offsetof(Side_Result, Web_Weld),
      offsetof(Side_Result, Flange_Weld_Bottom),
      offsetof(Side_Result, Rib_Present_R),
      offsetof(Side_Result, Rib_Kind),
      offsetof(Side_Result, n_t),
      offsetof(Side_Result, n_v),
      offsetof(Side_Result, n_r),
      offsetof(Side_Result, h_r),
      offsetof(Side_Result, Row_Pitch),
      offsetof(Side_Result, U_sigma_b),
      offsetof(Side_Result, M_pl_v),
      offsetof(Side_Result, Components),
      offsetof(Side_Result, F_tr_Rd),
      offsetof(Side_Result, M_j_Rd),
      offsetof(Side_Result, U_MNV),
      offsetof(Side_Result, F_vr_Rd),
      offsetof(Side_Result, V_bw_Rd),
      offsetof(Side_Result, U_wp),
      offsetof(Side_Result, U),
      offsetof(Side_Result, U_splice),
      offsetof(Side_Result, S_j),
      offsetof(Side_Result, phi_j_Ed),
      offsetof(Side_Result, Computed_Components),
      offsetof(Side_Result, N_top),
      offsetof(Side_Result, U_max),
      offsetof(Side_Result, U_zp),
      offsetof(Side_Result, F_v_Rd_Row),
      offsetof(Side_Result, n_act),
  };
  // Starts at 1 because each step looks back at k - 1.
  for (size_t k = 1; k < sizeof(order) / sizeof(order[0]); k++)
    EXPECT_LT(order[k - 1], order[k]) << "item " << k;
  // Twenty rows in each per-row array.
  EXPECT_EQ(sizeof(Side_Result::p_rows) / sizeof(double), 20u);
  EXPECT_EQ(sizeof(Side_Result::Tension_Bolts_Row) / sizeof(int32_t), 20u);
  EXPECT_EQ(sizeof(Side_Result::h_r) / sizeof(double), 20u);
  EXPECT_EQ(sizeof(Side_Result::F_v_Rd_Row) / sizeof(double), 20u);
}

} // namespace

TEST(CombinationResults, ClearingComponentResultsKeepsRowFlagsAndClosingWords) {
  static Combination_Result record;
  std::memset(&record, 0x5a, sizeof record);
  Side_Result &side = record.Side[RESULT_SIDE_RIGHT];
  // Counting from r + 1 keeps row 0 non-zero; with plain r, a cleared flag in row 0 would look the
  // same as a kept one.
  for (int r = 0; r < RESULT_ROWS; r++) side.Components.Row_Flags[r] = r + 1;
  for (int k = 0; k < 7; k++) side.Components.Closing_Words[k] = 10 + k;
  side.Components.V_wp_Rd = 500e3;
  side.Components.F_t_ep_Rd_Row[3] = 210e3;
  side.Components.F_c_v_Rd_Upper = 1.0;
  side.M_d = 100e6;
  side.F_tr_Rd[0] = 210e3;

  Clear_Side_Component_Results(&side.Components);

  EXPECT_EQ(side.Components.V_wp_Rd, 0.0);
  EXPECT_EQ(side.Components.F_t_ep_Rd_Row[3], 0.0);
  EXPECT_EQ(side.Components.F_c_v_Rd_Upper, 0.0);
  // Never set above, so it still held the fill pattern before the call; the 0 can only come from
  // the clearing.
  EXPECT_EQ(side.Components.Column_Group_First[0], 0);
  for (int r = 0; r < RESULT_ROWS; r++) EXPECT_EQ(side.Components.Row_Flags[r], r + 1);
  for (int k = 0; k < 7; k++) EXPECT_EQ(side.Components.Closing_Words[k], 10 + k);
  // Design forces, joint resistances and the other side stay.
  EXPECT_EQ(side.M_d, 100e6);
  EXPECT_EQ(side.F_tr_Rd[0], 210e3);
  static Combination_Result untouched;
  std::memset(&untouched, 0x5a, sizeof untouched);
  // The left side was only ever written by the fill, so it must still match a freshly filled
  // record byte for byte.
  EXPECT_EQ(std::memcmp(&record.Side[RESULT_SIDE_LEFT], &untouched.Side[RESULT_SIDE_LEFT],
                        sizeof(Side_Result)),
            0);
}

TEST(CombinationResults, ClearingTheTailZeroesOnlyTheClosingWords) {
  static Side_Result side, before;
  std::memset(&side, 0x5a, sizeof side);
  for (int k = 0; k < 7; k++) side.Components.Closing_Words[k] = 10 + k;
  // Taken after the closing words are set to 10 to 16, so the snapshot holds the state just before
  // the call.
  before = side;
  EXPECT_EQ(Clear_Side_Result_Tail(&side), &side);
  for (int k = 0; k < 7; k++) EXPECT_EQ(side.Components.Closing_Words[k], 0);
  // Everything else is as before.
  for (int k = 0; k < 7; k++) side.Components.Closing_Words[k] = 10 + k;
  // The closing words were put back to 10 to 16 above, so one comparison of the whole block covers
  // all the remaining fields.
  EXPECT_EQ(std::memcmp(&side, &before, sizeof side), 0);
  EXPECT_EQ(Clear_Side_Result_Tail(nullptr), nullptr);
}

// A value counts as a failure only below -0.001. A failure marker gives way only to another
// marker: -1.0 stays against 5.0, but becomes -0.5 when -0.5 arrives. Without a marker the larger
// value wins, so 0.71 stays against 0.62.
TEST(CombinationResults, StickyMaximumKeepsTheFirstFailureMarker) {
  struct Case {
    double maximum, u, expected;
  } cases[] = {
      {0.0, 0.62, 0.62},  // first value
      {0.62, 0.71, 0.71}, // raised
      {0.71, 0.62, 0.71}, // never lowered
      {0.71, -1.0, -1.0}, // a failure replaces any value
      {-1.0, 0.9, -1.0},  // a failure stays
      {-1.0, 5.0, -1.0},  // even against a large value
      {0.5, -0.001, 0.5}, // -0.001 is not yet a failure
      {-0.001, 0.3, 0.3}, // nor as a maximum
      {-1.0, -0.5, -0.5}, // the latest failure marker is kept
  };
  for (const Case &c : cases) {
    double maximum = c.maximum;
    Raise_Utilisation(&maximum, c.u);
    // Exact comparison works because the result is one of the two inputs, passed on without
    // arithmetic.
    EXPECT_EQ(maximum, c.expected) << c.maximum << " <- " << c.u;
  }
  Raise_Utilisation(nullptr, 1.0); // no target: nothing happens
}
