// Every component record family through the same checks of its stored
// block: a sample read into a fresh record writes the same bytes and gives
// the same result, copies carry the stored fields only, a newer version is
// refused before anything is read and 9999 reads as the current one. The
// rows run on the profile catalogue and the national-annex set
// "EC-Standardparameter" of the joint fixture, in refresh mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/test_util.h"
#include "component_records_table.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

std::vector<Component_Record_Row> &Rows() {
  static std::vector<Component_Record_Row> rows;
  return rows;
}

// The block with its first word, the version, replaced.
std::string With_Version(const std::string &block, int version) {
  const size_t start = block.find_first_not_of(" \n");
  const size_t end = block.find_first_of(" \n", start);
  return block.substr(0, start) + std::to_string(version) + block.substr(end);
}

// Samples take their profiles from the catalogue and their partial factors
// from the active annex; no message box may stop a read.
class ComponentRecords : public JointTest,
                         public ::testing::WithParamInterface<Component_Record_Row> {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }

private:
  int saved_refresh_ = 0;
};

TEST_P(ComponentRecords, SampleBlockReadsBackAndComputesAlike) {
  const Component_Record_Row &row = GetParam();
  const std::string block = row.sample_block();
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(Block_Words(block).at(0), std::to_string(row.block_version));
  std::string again;
  ASSERT_EQ(row.read_fresh(block, &again), 0);
  EXPECT_EQ(again, block) << Show_Bytes(block);
  double from_sample = 0.0, from_block = 0.0;
  row.compute_both(&from_sample, &from_block);
  EXPECT_GT(from_sample, 0.0);
  EXPECT_NEAR(from_block, from_sample, 1e-6 * std::fabs(from_sample));
}

TEST_P(ComponentRecords, CopiesCarryTheStoredFields) {
  const Component_Record_Row &row = GetParam();
  EXPECT_EQ(row.copied_sample_block(), row.sample_block());
  EXPECT_EQ(row.copied_nothing_block(), row.defaults_block());
}

TEST_P(ComponentRecords, VersionsAboveTheOwnAreRefusedBut9999Reads) {
  const Component_Record_Row &row = GetParam();
  const std::string block = row.sample_block();
  const std::string defaults = row.defaults_block();
  std::string written;
  EXPECT_EQ(row.read_fresh(With_Version(block, row.block_version + 1), &written), 1);
  EXPECT_EQ(written, defaults);
  // Nor does a refusal touch a record that holds other values.
  EXPECT_EQ(row.read_into_sample(With_Version(defaults, row.block_version + 1), &written), 1);
  EXPECT_EQ(written, block);
  EXPECT_EQ(row.read_fresh(With_Version(block, 9999), &written), 0);
  EXPECT_EQ(written, block);
}

INSTANTIATE_TEST_SUITE_P(Families, ComponentRecords, ::testing::ValuesIn(Component_Record_Rows()),
                         [](const ::testing::TestParamInfo<Component_Record_Row> &info) {
                           return info.param.name;
                         });

} // namespace

bool Register_Component_Record_Row(Component_Record_Row row) {
  Rows().push_back(std::move(row));
  return true;
}

const std::vector<Component_Record_Row> &Component_Record_Rows(void) {
  return Rows();
}

std::string Component_Block_Bytes(const std::function<int(FILE *)> &write) {
  FILE *f = std::tmpfile();
  if (!f) return std::string();
  const int result = write(f);
  std::string bytes = result == 0 ? Stream_Bytes(f) : std::string();
  std::fclose(f);
  return bytes;
}

int Read_Component_Block(const std::string &bytes, const std::function<int(FILE *)> &read) {
  FILE *f = Text_Stream(bytes);
  if (!f) return -1;
  const int result = read(f);
  std::fclose(f);
  return result;
}
