/*
 * Runs the section check and its helper entries on a request and a parameter block that the
 * fixture clears before each test. Expected stresses come from hand calculation or from a second
 * call of the full check with the same forces. The model modes, the cached section values, the
 * section mode, the EN 1999 constant and the analysis hooks are global, so a test that changes one
 * puts it back. The cache is dropped wherever a run must compute its section values anew.
 */
#include "orvantextr/check_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "orvantextr/dwqb.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/tsv_presets.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// A request with its check block: extended analysis and exact rectangles, as
// after start-up.
class CheckEntries : public ::testing::Test {
protected:
  // The modes live in a global state shared with other tests, so the old values are saved first
  // and TearDown writes them back.
  void SetUp() override {
    extended_ = DWQB_Model_State.extended_mode;
    exact_ = DWQB_Model_State.exact_rect_mode;
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
    memset(&request, 0, sizeof request);
    memset(&block, 0, sizeof block);
    request.grade_id = 0x10000; // S235
    // Forty blanks and the terminating null fill the 41 bytes exactly.
    snprintf(text, sizeof text, "%-40s", "");
    Invalidate_Querschnittswerte_Cache();
  }
  void TearDown() override {
    // The cached values were computed under the fixture's modes, so they must not outlive them.
    Invalidate_Querschnittswerte_Cache();
    Set_DWQB_Extended_Mode(extended_);
    Set_DWQB_Exact_Rect_Mode(exact_);
  }
  // Dimensions from n on keep their old value, which is zero after SetUp.
  void Shape(int32_t code, const float *dims, int n) {
    request.code = code;
    for (int i = 0; i < n; i++) block.dims[i] = dims[i];
  }
  int Edges(double N, double M1, double M2, double *s) {
    return Calc_Check_Edge_Stresses(nullptr, N, M1, M2, &request, text, &block, &s[0], &s[1], &s[2],
                                    &s[3], 1, nullptr, nullptr);
  }
  Section_Request request;
  Section_Check_Block block;
  char text[41];
  int32_t extended_ = 0, exact_ = 0;
};

TEST_F(CheckEntries, MethodWordAndPartialSectionBlockOfTheBlock) {
  // One setter feeds two getters, so both must deliver the word unchanged, bit 24 included.
  Set_Check_Method_Word(nullptr, &block, 0x1023456u);
  EXPECT_EQ(0x1023456u, Get_Check_Method_Word(&request, &block));
  // The live check reads the same word: the line model needs bit 24.
  EXPECT_EQ(0x1023456u, Get_Section_Kind_Word(&request, &block));
  EXPECT_EQ(block.tsv_record, Get_Check_Partial_Section_Block(nullptr, &block));
  EXPECT_EQ(0u, Get_Check_Method_Word(&request, nullptr));
  EXPECT_EQ(nullptr, Get_Check_Partial_Section_Block(&request, nullptr));
  Set_Check_Method_Word(&request, nullptr, 5); // no block: nothing happens
}

TEST_F(CheckEntries, EdgeStressesOnlyForLeadingFields258) {
  // Rectangle 10 x 2 cm (flat bar): A 20 cm², W about the first axis
  // 2·10²/6 = 33.33 cm³, about the second 10·2²/6 = 6.667 cm³.
  const float flat[2] = {10, 2};
  Shape(11, flat, 2);
  struct Case {
    int32_t leading;
    int expected;
  } cases[] = {{2, 1}, {5, 1}, {8, 1}, {0, 0}, {1, 0}, {3, 0}, {7, 0}, {9, 0}, {-2, 0}};
  // Of the tested leading numbers 2, 5 and 8 are accepted, which leave remainder 2 on division by
  // 3. The -2 row makes sure that a negative number is not taken for one of them.
  for (const Case &c : cases) {
    request.leading = c.leading;
    // The -9 start values prove that a rejected call writes zeros instead of leaving the outputs
    // alone.
    double s[4] = {-9, -9, -9, -9};
    EXPECT_EQ(c.expected, Edges(100, 10, 1, s)) << c.leading;
    if (!c.expected) {
      for (double v : s) EXPECT_EQ(0.0, v) << c.leading;
    }
  }
  double s[4];
  // A valid leading number makes the null request the sole reason for the 0 below.
  request.leading = 2;
  EXPECT_EQ(0, Calc_Check_Edge_Stresses(nullptr, 1, 1, 1, nullptr, text, &block, &s[0], &s[1],
                                        &s[2], &s[3], 1, nullptr, nullptr));
}

TEST_F(CheckEntries, EdgeStressesOfARectangleByHand) {
  const float flat[2] = {10, 2};
  Shape(11, flat, 2);
  request.leading = 5;
  const double A = 20, W1 = 2 * 10.0 * 10 / 6, W2 = 10 * 2.0 * 2 / 6;
  const double N = 100, M1 = 10, M2 = 1;
  // Numbers: sN = 100 / 20 * 0.001 = 0.005, m1 = 10 / 33.33 = 0.3, m2 = 1 / 6.667 = 0.15. The four
  // edges are then 0.00515, 0.00545, 0.00485 and 0.00455; outputs 0 and 2, like 1 and 3, are
  // opposite corners and average to sN.
  double sN = N / A * 0.001, m1 = M1 / W1, m2 = M2 / W2;
  double s[4];
  ASSERT_EQ(1, Edges(N, M1, M2, s));
  EXPECT_NEAR(sN + (m1 - m2) * 0.001, s[0], 1e-9);
  EXPECT_NEAR(sN + (m1 + m2) * 0.001, s[1], 1e-9);
  EXPECT_NEAR(sN + (m2 - m1) * 0.001, s[2], 1e-9);
  EXPECT_NEAR(sN - (m1 + m2) * 0.001, s[3], 1e-9);
  // Null outputs are allowed.
  EXPECT_EQ(1, Calc_Check_Edge_Stresses(nullptr, N, M1, M2, &request, text, &block, nullptr,
                                        nullptr, nullptr, nullptr, 0, nullptr, nullptr));
}

TEST_F(CheckEntries, EdgeStressesOfAGivenSectionByHand) {
  // A 0.01 m², W_o -2e-4 m³ (signed), W_u 1e-4 m³; N 100 kN, M1 10 kNm:
  // sigma_N 10, fibre of W_u 10 + 100 = 110, fibre of W_o 10 - 50 = -40.
  request.code = -1;
  request.leading = 8;
  block.A = 0.01f;
  block.W_o = -2e-4f;
  block.W_u = 1e-4f;
  double s[4];
  // Outputs 0 and 1 belong to the fibre of W_u, outputs 2 and 3 to that of W_o. The 55 for M2
  // would disturb them if it were used.
  ASSERT_EQ(1, Edges(100, 10, 55, s)); // M2 is not used
  EXPECT_NEAR(110, s[0], 1e-3);
  EXPECT_NEAR(110, s[1], 1e-3);
  EXPECT_NEAR(-40, s[2], 1e-3);
  EXPECT_NEAR(-40, s[3], 1e-3);
  // Zero values add nothing.
  block.A = 0;
  block.W_o = 0;
  // With A = 0 the axial part drops out instead of dividing by zero, which leaves 10 / 1e-4 =
  // 100000 kN/m², or 100 MN/m², at W_u. At W_o both parts are gone, hence the exact zero.
  ASSERT_EQ(1, Edges(100, 10, 0, s));
  EXPECT_NEAR(100, s[0], 1e-3);
  EXPECT_EQ(0.0, s[2]);
}

TEST_F(CheckEntries, EdgeStressesFailWithTheSectionValues) {
  request.code = 1; // I section without dimensions
  // An accepted leading number, so the failure below comes from the section values and not from
  // the filter on leading.
  request.leading = 2;
  // Start values of 1 show that the outputs are cleared on failure too.
  double s[4] = {1, 1, 1, 1};
  EXPECT_EQ(0, Edges(100, 10, 1, s));
  for (double v : s) EXPECT_EQ(0.0, v);
}

// The two entry variants give what the full check gives for the same forces.
TEST_F(CheckEntries, EntryVariantsForwardTheirForces) {
  const float I[4] = {30, 15, 0.7f, 1.0f};
  Shape(1, I, 4);
  block.stress_word = 7;
  block.method_word = 2;
  // With a first option of 0 the method and stress words are given in the low half; the tests that
  // pass 1 or 2 there shift these words up by 16 bits.
  Querschnittsnachweis_Options options = {0, 0};
  double N = -100, Vz = 50, My = 40, B = 2; // kN, kNm, kNm²
  double full[10], seven[10];
  Querschnittsnachweis_Result r;
  Calc_Querschnittsnachweis(&options, N, 0, Vz, 0, My, 0, 0, B, &request, text, &block, 1.1,
                            &full[0], &full[1], &full[2], &full[3], &full[4], &full[5], &full[6],
                            &full[7], &full[8], 1.1, &full[9], 0, 1, nullptr, nullptr, &r);
  // With the bimoment as warping torsion the stresses differ.
  double other[10];
  // A control run: B moves from the eighth force to the seventh. If the first stress did not
  // change, the comparisons below could not tell the two places apart.
  Calc_Querschnittsnachweis(&options, N, 0, Vz, 0, My, 0, B, 0, &request, text, &block, 1.1,
                            &other[0], &other[1], &other[2], &other[3], &other[4], &other[5],
                            &other[6], &other[7], &other[8], 1.1, &other[9], 0, 1, nullptr, nullptr,
                            nullptr);
  ASSERT_NE(full[0], other[0]);

  // This variant takes seven forces and gets B in the last place. Its results must equal those of
  // the full check with B as the eighth force, so the variant has to pass B on as the bimoment and
  // not by position.
  uint32_t flags = Run_Querschnittsnachweis_7(
      &options, N, 0, Vz, 0, My, 0, B, &request, text, &block, 1.1, &seven[0], &seven[1], &seven[2],
      &seven[3], &seven[4], &seven[5], &seven[6], &seven[7], &seven[8], 0, 1, nullptr, nullptr);
  EXPECT_EQ(r.flags, flags);
  // Nine outputs are compared, since the variants have no counterpart to full[9].
  for (int i = 0; i < 9; i++) EXPECT_DOUBLE_EQ(full[i], seven[i]) << i;

  double plain[10];
  // The global gets a marker value so that any write by the variant is noticed.
  Querschnittsnachweis_Buckling_Utilisation = -7.0;
  flags = Run_Querschnittsnachweis_Plain(&options, N, 0, Vz, 0, My, 0, 0, B, &request, text, &block,
                                         1.1, &plain[0], &plain[1], &plain[2], &plain[3], &plain[4],
                                         &plain[5], &plain[6], &plain[7], &plain[8], 0, 1, nullptr,
                                         nullptr);
  EXPECT_EQ(r.flags, flags);
  for (int i = 0; i < 9; i++) EXPECT_DOUBLE_EQ(full[i], plain[i]) << i;
  // Its buckling utilisation stays private.
  EXPECT_EQ(-7.0, Querschnittsnachweis_Buckling_Utilisation);
  Querschnittsnachweis_Buckling_Utilisation = 0.0;
}

// ---------------------------------------------------------------- settings in the check

TEST_F(CheckEntries, CheckTakesTheEN1999ConstantForAluminium) {
  // Aluminium 3004 H14 (f_0 180 N/mm²), comparison stress only.
  const float I[4] = {30, 15, 0.7f, 1.0f};
  Shape(1, I, 4);
  request.grade_id = 0;
  block.method_word = (float)(2u << 16);
  // Value 4 selects the comparison stress; 7 would add the two other stress kinds.
  block.stress_word = (float)(4u << 16);
  Querschnittsnachweis_Options options = {2, 0};
  Querschnittsnachweis_Result r;
  double U = 0;
  // Each run drops the cache first, so it starts from freshly computed section values.
  auto Run = [&]() {
    Invalidate_Querschnittswerte_Cache();
    Calc_Querschnittsnachweis(&options, -100, 0, 50, 0, 40, 0, 0, 0, &request, text, &block, 1.0,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, &U, 1.0, nullptr, 0, 0, nullptr, nullptr, &r);
  };
  Run();
  // The limit is f_0 times the root of the constant: 18 kN/cm² * sqrt(1.2) = 19.72 by default, and
  // 18 * sqrt(1.44) = 21.6 after the change.
  EXPECT_NEAR(18.0 * std::sqrt(1.2), r.sigma_v_Rd, 1e-9);
  double U_default = U;
  double previous = Set_EN1999_Elastic_Constant(1.44);
  Run();
  EXPECT_NEAR(18.0 * 1.2, r.sigma_v_Rd, 1e-9);
  // The forces are unchanged, so the utilisation falls in the inverse ratio of the limits, to
  // about 0.913 of its former value.
  EXPECT_NEAR(U_default * std::sqrt(1.2) / 1.2, U, 1e-9);
  // The setter returned the former constant; without this line later aluminium checks would use
  // 1.44.
  Set_EN1999_Elastic_Constant(previous);
}

TEST_F(CheckEntries, CheckComputesItsSectionValuesInTheSetMode) {
  const float I[4] = {30, 15, 0.7f, 1.0f};
  Shape(1, I, 4);
  block.stress_word = 1;
  block.method_word = 2;
  Querschnittsnachweis_Options options = {0, 0};
  struct Case {
    int32_t mode;
    int spatial;
    uint32_t kind;
  } cases[] = {{Section_Values_Mode_Automatic, 0, SECTION_KIND_PLANE},
               {Section_Values_Mode_Automatic, 1, SECTION_KIND_PLAIN},
               {SECTION_KIND_PRINCIPAL, 0, SECTION_KIND_PRINCIPAL},
               {SECTION_KIND_RESULTANT, 1, SECTION_KIND_RESULTANT}};
  // In automatic mode the spatial argument picks the kind, plane for 0 and plain for 1. A mode
  // that names a kind wins over that argument, as the resultant row with spatial 1 shows.
  for (const Case &c : cases) {
    Set_Section_Values_Mode(c.mode);
    // Values cached by the previous row would otherwise still carry that row's kind.
    Invalidate_Querschnittswerte_Cache();
    Calc_Querschnittsnachweis(&options, -100, 0, 50, 0, 40, 0, 0, 0, &request, text, &block, 1.0,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, 1.0, nullptr, 0, c.spatial, nullptr, nullptr,
                              nullptr);
    // The kind is read from what the check left behind, so the call must come directly after the
    // run.
    EXPECT_EQ(c.kind, Get_Querschnittswerte_Section_Kind()) << c.mode << " " << c.spatial;
  }
  Set_Section_Values_Mode(Section_Values_Mode_Automatic);
}

TEST_F(CheckEntries, CheckKeepsItsPlasticResultsWhenAsked) {
  const float I[4] = {30, 15, 0.7f, 1.0f};
  Shape(1, I, 4);
  block.section_kind_word = 0x1000003;
  block.strain_params[3] = 1.0f;
  Querschnittsnachweis_Options options = {1, 0};
  // The method number is the sole difference between runs; the cache is cleared so that nothing
  // carries over.
  auto Run = [&](uint32_t method) {
    block.method_word = (float)(method << 16);
    Invalidate_Querschnittswerte_Cache();
    return Calc_Querschnittsnachweis(&options, -500, 0, 0, 0, 0, 0, 0, 0, &request, text, &block,
                                     1.0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, 1.0, nullptr, 0, 0, nullptr,
                                     nullptr, nullptr);
  };
  // The setter returns the former state, so this also asserts that no earlier test left the switch
  // on.
  ASSERT_EQ(0, Set_Keep_Check_Results(0));
  EXPECT_EQ(nullptr, Get_Kept_Check_Results());
  Run(4); // not kept while the switch is off
  Set_Keep_Check_Results(1);
  int32_t *kept = Get_Kept_Check_Results();
  ASSERT_NE(nullptr, kept);
  // Slot 0 belongs to method 4 and slot 1 to method 5. The 7s show which slot a run wrote: after
  // Run(4) slot 1 must still hold 7, and Run(5) then sets it to 0.
  kept[0] = kept[1] = 7;
  Run(4);
  EXPECT_EQ(1, kept[0]); // the strain iteration succeeded
  EXPECT_EQ(7, kept[1]);
  Run(5);
  EXPECT_EQ(0, kept[1]); // no analysis hook: the line model computes nothing
  Set_Keep_Check_Results(0);
}

// The line model's analysis hands back its list of lines; the check frees it.
TSV_Line_List *Handed_Lines = nullptr;
// Hands over a list although it returns 0, so the check has to release the lines even when the
// analysis reports no success.
int Solve_With_Lines(void *, const void *, const void *, const void *, void *, void *lines,
                     void *) {
  // Kept aside because the test needs the address after the check has finished with the list.
  Handed_Lines = Reserve_TSV_Ex_Line_List(nullptr, 3);
  *static_cast<TSV_Line_List **>(lines) = Handed_Lines;
  return 0;
}

TEST_F(CheckEntries, CheckFreesTheLinesTheLineModelHandsBack) {
  const float I[4] = {30, 15, 0.7f, 1.0f};
  Shape(1, I, 4);
  block.section_kind_word = 0x1000003;
  block.method_word = (float)(5 << 16);
  DWQB_PLO_Hooks hooks = {nullptr, Solve_With_Lines, nullptr, nullptr};
  // The hooks struct is a local of this test. The global pointer must be set back before the
  // function ends, or later checks would follow a dangling pointer.
  DWQB_PLO_Hooks *saved = DWQB_Model_State.plo_hooks;
  DWQB_Model_State.plo_hooks = &hooks;
  Querschnittsnachweis_Options options = {1, 0};
  Invalidate_Querschnittswerte_Cache();
  Calc_Querschnittsnachweis(&options, -500, 0, 0, 0, 0, 0, 0, 0, &request, text, &block, 1.0,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, 1.0, nullptr, 0, 0, nullptr, nullptr, nullptr);
  DWQB_Model_State.plo_hooks = saved;
  // A non-null pointer proves that the check called the analysis at all.
  ASSERT_NE(nullptr, Handed_Lines);
#if defined(__SANITIZE_ADDRESS__)
  // Asks about the address without touching the memory. In a build without AddressSanitizer the
  // test proves no more than that the hook was reached.
  EXPECT_TRUE(__asan_address_is_poisoned(Handed_Lines)); // freed
#endif
  Handed_Lines = nullptr;
}

} // namespace
