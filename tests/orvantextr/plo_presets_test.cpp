/*
 * Checks that the preset for the strain iteration writes the expected shape factors, iteration
 * values and method word into a section block, and that the analysis then obeys that word.
 * Preset_PLO_Method answers 4 when it has set the method and 2 when it does not apply. Fill and
 * Block_Values cover the same six values, so a test can mark them, call and compare. The run at
 * the end needs its steps in order: section values, preset, analysis.
 */
#include "orvantextr/plo_presets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "orvantextr/check_settings.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/querschnittswerte.h"

namespace {

class PloPresets : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(1);
    memset(&request, 0, sizeof request);
    memset(&block, 0, sizeof block);
    request.grade_id = 0x10000;
    request.code = 1;
    snprintf(text, sizeof text, "%-40s", "");
  }
  void TearDown() override {
    Set_DWQB_Extended_Mode(saved_);
    // The cache is global too, and RunWithTheReferenceOfTheBlock leaves the values of its own
    // section there.
    Invalidate_Querschnittswerte_Cache();
  }
  // The two shape factors and the four strain-iteration values.
  void Block_Values(float *out) const {
    out[0] = block.tsv_record[TSV_ALPHA_PL_Y];
    out[1] = block.tsv_record[TSV_ALPHA_PL_Z];
    for (int i = 0; i < 4; i++) out[2 + i] = block.strain_params[i];
  }
  void Fill(float value) {
    block.tsv_record[TSV_ALPHA_PL_Y] = block.tsv_record[TSV_ALPHA_PL_Z] = value;
    for (float &p : block.strain_params) p = value;
  }
  Section_Request request;
  Section_Check_Block block;
  char text[41];
  int32_t saved_ = 0;
};

TEST_F(PloPresets, DefaultTemplate) {
  // 7 is neither a default nor zero, so a value left unwritten shows up.
  Fill(7.0f);
  EXPECT_EQ(4, Preset_PLO_Method(nullptr, &request, &block, text));
  float b[6];
  Block_Values(b);
  const float expected[6] = {1.0f, 1.0f, 0.001f, 150.0f, 0.001f, 1.0f};
  for (int i = 0; i < 6; i++) EXPECT_EQ(expected[i], b[i]) << i;
  EXPECT_EQ(0x1000000u, block.section_kind_word);
}

TEST_F(PloPresets, GivenTemplateAndSectionsThatDoNotApply) {
  PLO_Template t = {0x123456, {0.002, 100.0, 0.1, 0.9}};
  EXPECT_EQ(4, Preset_PLO_Method(&t, &request, &block, text));
  // Of the template's 0x123456 the part 0x23456 is kept, 0x100000 drops out and 0x1000000 is
  // added.
  EXPECT_EQ(0x1023456u, block.section_kind_word);
  EXPECT_EQ(0.9f, block.strain_params[3]);
  EXPECT_EQ((float)0.002, block.strain_params[0]);

  // Round and flat bars: 2 and six zeros; the word stays.
  for (int32_t code : {12, 11}) {
    Fill(7.0f);
    block.section_kind_word = 0x1e;
    request.code = code;
    EXPECT_EQ(2, Preset_PLO_Method(&t, &request, &block, text)) << code;
    float b[6];
    Block_Values(b);
    for (float v : b) EXPECT_EQ(0.0f, v) << code;
    EXPECT_EQ(0x1eu, block.section_kind_word);
  }
  // Extended analysis off or a missing argument: untouched.
  request.code = 1;
  Fill(7.0f);
  Set_DWQB_Extended_Mode(0);
  EXPECT_EQ(2, Preset_PLO_Method(nullptr, &request, &block, text));
  // Back on before the next calls, or they would return 2 because of the mode and not the missing
  // argument.
  Set_DWQB_Extended_Mode(1);
  EXPECT_EQ(2, Preset_PLO_Method(nullptr, nullptr, &block, text));
  EXPECT_EQ(2, Preset_PLO_Method(nullptr, &request, &block, nullptr));
  EXPECT_EQ(2, Preset_PLO_Method(nullptr, &request, nullptr, text));
  EXPECT_EQ(7.0f, block.strain_params[0]);
  EXPECT_EQ(7.0f, block.tsv_record[TSV_ALPHA_PL_Y]);
}

// The method word reaches the analysis as its option word: bit 0 switches the
// warping equilibrium off, which an I section 30 x 15 of 1 m would have.
TEST_F(PloPresets, RunWithTheReferenceOfTheBlock) {
  const float I[4] = {30, 15, 0.7f, 1.0f};
  for (int i = 0; i < 4; i++) block.dims[i] = I[i];
  Section_Request_Dimensions dims;
  // The dimensions are copied from the first bytes of the block, so their layout has to match its
  // start.
  memcpy(&dims, &block, sizeof dims);
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(0, Calc_Querschnittswerte(nullptr, &request, text, &dims, SECTION_KIND_PLAIN, nullptr));
  ASSERT_EQ(4, Preset_PLO_Method(nullptr, &request, &block, text));
  block.strain_params[0] = 0.001f; // tolerance of the reference
  DWQB_PLO_Forces F = {};
  F.N = -500;
  DWQB_PLO_Material M = {23.5, {23.5, 21000, 0, 0, 0}, 1.0};
  DWQB_PLO_Result R;
  ASSERT_EQ(1, Calc_DWQB_PLO_With_Reference(&F, &M, &request, &block, nullptr, &R, nullptr));
  EXPECT_FALSE(R.flags & DWQB_PLO_Flag_No_Warping);
  // The web is 30 - 2 x 1 = 28 cm high, so A = 30 + 19.6 = 49.6 cm² and U is about 500 / 1165.6 =
  // 0.429. Under a centric axial force warping plays no part, hence the same value with the flag
  // set.
  const double A = 2 * 15 * 1.0 + 28 * 0.7;
  EXPECT_NEAR(500 / (A * 23.5), R.U, 0.005 * R.U);

  Set_Check_Method_Word(&request, &block, 0x1000001);
  ASSERT_EQ(1, Calc_DWQB_PLO_With_Reference(&F, &M, &request, &block, nullptr, &R, nullptr));
  EXPECT_TRUE(R.flags & DWQB_PLO_Flag_No_Warping);
  EXPECT_NEAR(500 / (A * 23.5), R.U, 0.005 * R.U);

  EXPECT_EQ(0, Calc_DWQB_PLO_With_Reference(nullptr, &M, &request, &block, nullptr, &R, nullptr));
  // -1 replaces the 0.429 of the run before, so a failure cannot be taken for a utilisation.
  EXPECT_EQ(-1.0, R.U);
}

} // namespace
