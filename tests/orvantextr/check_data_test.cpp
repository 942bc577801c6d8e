/*
 * Builds check-data records with New_Check_Data_Record and reads them back directly and through an
 * owner. The record's code and options are turned into a flag word, and the owner getters must
 * agree with the direct one. The remaining tests pin down the memory layout of the block and the
 * results for negative counts, a null owner and an owner without a record.
 */
#include "orvantextr/check_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The third number is the count of extra slots; nothing here depends on the first two.
const int32_t Descriptor_Four[3] = {7, 8, 4};
const int32_t Descriptor_Negative[3] = {7, 8, -3};

const int32_t *Four_Slots(uint32_t) {
  return Descriptor_Four;
}
const int32_t *Negative_Slots(uint32_t) {
  return Descriptor_Negative;
}

TEST(CheckData, FlagsByCodeAndOptions) {
  struct Case {
    uint32_t code;
    std::vector<int32_t> options;
    uint32_t flags;
    uint32_t selector_1;
  } cases[] = {
      {211, {}, 0x1, 0},
      {211, {1}, 0x10001, 0},
      {211, {0, 1, 1}, 0x60001, 0},
      {211, {0, 0, 1}, 0x40001, 0},
      {261, {2, 1}, 0x30002, 0},
      {261, {}, 0x2, 0},
      {212, {}, 0x10001, 0},
      {213, {0}, 0x10001, 0},
      {213, {0, 1}, 0x30001, 0},
      // The 2025 edition carries its edition bit so that the check cites its clauses.
      {214, {}, 0x90001, 0x10000},
      {214, {0, 0, 1}, 0xd0001, 0x10000},
      {262, {}, 0x10002, 0},
      {264, {0, 1, 1}, 0x70002, 0},
      {263, {1, 1, 1}, 0, 0},
      {0, {}, 0, 0},
  };
  // Non-zero options 0, 1 and 2 add 0x10000, 0x20000 and 0x40000 to the base flags. For code 211,
  // {0, 1, 1} gives 0x1 + 0x20000 + 0x40000 = 0x60001. Codes 212 to 214 carry 0x10000 without any
  // option, and 263 stays 0 even with three options set.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    Check_Data_Record *record =
        New_Check_Data_Record(c.code, 1, static_cast<int32_t>(c.options.size()), nullptr);
    ASSERT_NE(record, nullptr);
    for (size_t i = 0; i < c.options.size(); ++i) record->options[i] = c.options[i];
    EXPECT_EQ(Get_Check_Data_Flags(record), c.flags);
    Check_Data_Owner owner = {record};
    EXPECT_EQ(Get_Owner_Check_Data_Flags(&owner), c.flags);
    // The 99s would show up if the getter left a word unwritten.
    uint32_t selector[2] = {99, 99};
    Get_Owner_Check_Data_Selector(&owner, selector);
    EXPECT_EQ(selector[0], c.flags);
    EXPECT_EQ(selector[1], c.selector_1);
    Free_Check_Data_Record(record);
  }
}

TEST(CheckData, BlockLayoutAndExtraSlots) {
  Check_Data_Record *record = New_Check_Data_Record(212, 3, 2, Four_Slots);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->descriptor, Descriptor_Four);
  EXPECT_EQ(reinterpret_cast<char *>(record->options),
            reinterpret_cast<char *>(record->values + 3));
  // Values, options and extra slots follow one another without gaps, so each pointer is the
  // previous one plus its count.
  EXPECT_EQ(record->extra, record->options + 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(record->values[i], 0.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(record->options[i], 0);
  // All four extra slots are inside the block and start at zero.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(record->extra[i], 0);
    record->extra[i] = i + 1;
  }
  // Read after 1 to 4 were written to the slots, so an overlap would show here.
  EXPECT_EQ(record->reserved, 0);
  Free_Check_Data_Record(record);
}

TEST(CheckData, NegativeCountsAreZero) {
  // Values, options and slots all have negative counts, so the three areas are empty and start at
  // one address.
  Check_Data_Record *record = New_Check_Data_Record(211, -2, -5, Negative_Slots);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->value_count, 0);
  EXPECT_EQ(record->option_count, 0);
  EXPECT_EQ(reinterpret_cast<void *>(record->options), reinterpret_cast<void *>(record->values));
  EXPECT_EQ(record->extra, record->options);
  EXPECT_EQ(Get_Check_Data_Flags(record), 1u);
  Free_Check_Data_Record(record);
}

TEST(CheckData, MissingOwnerOrRecord) {
  Check_Data_Owner empty = {nullptr};
  for (const Check_Data_Owner *owner : {static_cast<const Check_Data_Owner *>(nullptr),
                                        static_cast<const Check_Data_Owner *>(&empty)}) {
    EXPECT_EQ(Get_Owner_Check_Data(owner), nullptr);
    EXPECT_EQ(Get_Owner_Check_Descriptor(owner), nullptr);
    EXPECT_EQ(Get_Owner_Check_Code(owner), 0u);
    EXPECT_EQ(Get_Owner_Check_Data_Flags(owner), 0u);
    uint32_t selector[2] = {5, 5};
    Get_Owner_Check_Data_Selector(owner, selector);
    EXPECT_EQ(selector[0], 0u);
    EXPECT_EQ(selector[1], 0u);
  }
  // Freeing null must be accepted.
  Free_Check_Data_Record(nullptr);

  Check_Data_Record *record = New_Check_Data_Record(214, 1, 0, Four_Slots);
  ASSERT_NE(record, nullptr);
  Check_Data_Owner owner = {record};
  EXPECT_EQ(Get_Owner_Check_Code(&owner), 214u);
  EXPECT_EQ(Get_Owner_Check_Descriptor(&owner), Descriptor_Four);
  Free_Check_Data_Record(record);
}

} // namespace
