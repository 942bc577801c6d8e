#include "orvantextr/tsv_presets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "orvantextr/dwqb.h"
#include "orvantextr/plo_presets.h"

namespace {

// Request and block of a section; the extended analysis as the test sets it.
class TsvPresets : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(1);
    memset(&request, 0, sizeof request);
    memset(&block, 0, sizeof block);
    Text("");
  }
  void TearDown() override { Set_DWQB_Extended_Mode(saved_); }
  // A catalogue profile: "-" in front turns it.
  void Catalogue(const char *name, bool turned = false) {
    request.catalogue = 1;
    request.code = 0;
    Text(name, turned ? '-' : ' ');
  }
  void Parametric(int32_t code) {
    request.catalogue = 0;
    request.code = code;
    Text("");
  }
  void Text(const char *name, char first = ' ') {
    snprintf(text, sizeof text, "%c   %-36s", first, name);
  }
  Section_Request request;
  Section_Check_Block block;
  char text[41];
  int32_t saved_ = 0;
};

// Family names by their first letters: I, T, U, rectangular hollow, L, Z,
// round tube, flat; X has no family.
struct Family_Case {
  const char *name;
  bool turned;
  int off, on; // without and with the option bit
};
const Family_Case Families[] = {
    {"IPE300", false, 1, 1},   {"T100", false, 1, 1}, {"T100", true, 1, 0},
    {"U100", false, 1, 0},     {"U100", true, 1, 1},  {"RR100X5", false, 0, 1},
    {"L100X10", false, 1, 0},  {"Z100", false, 1, 0}, {"RO100X5", false, 1, 1},
    {"FL100X10", false, 1, 1}, {"X100", false, 0, 0},
};

TEST_F(TsvPresets, ApplicabilityOfCatalogueFamiliesWithTheOptionBit) {
  for (const Family_Case &c : Families) {
    Catalogue(c.name, c.turned);
    EXPECT_EQ(c.off, Is_TSV_Applicable(&request, 1, text, 0)) << c.name << c.turned;
    EXPECT_EQ(c.on, Is_TSV_Applicable(&request, 1, text, 4)) << c.name << c.turned;
  }
}

TEST_F(TsvPresets, ApplicabilityOfParametricCodesWithTheOptionBit) {
  struct Case {
    int32_t code;
    int off, on;
  } cases[] = {{1, 1, 1},  {3, 1, 1}, {6, 1, 1}, {7, 1, 1},  {11, 1, 1}, {12, 1, 1},
               {13, 1, 1}, {4, 0, 1}, {8, 0, 1}, {9, 0, 1},  {10, 0, 1}, {14, 0, 1},
               {2, 1, 0},  {5, 1, 0}, {0, 0, 0}, {15, 0, 0}, {-1, 0, 0}, {99, 0, 0}};
  for (const Case &c : cases) {
    Parametric(c.code);
    EXPECT_EQ(c.off, Is_TSV_Applicable(&request, 1, text, 0)) << c.code;
    EXPECT_EQ(c.on, Is_TSV_Applicable(&request, 1, text, 1)) << c.code;
  }
  // Without the enable flag, request or text nothing applies.
  Parametric(1);
  EXPECT_EQ(0, Is_TSV_Applicable(&request, 0, text, 0));
  EXPECT_EQ(0, Is_TSV_Applicable(nullptr, 1, text, 0));
  EXPECT_EQ(0, Is_TSV_Applicable(&request, 1, nullptr, 0));
  // An imported section is never a candidate, even with a catalogue count.
  Catalogue("IPE300");
  request.code = 99;
  EXPECT_EQ(0, Is_TSV_Applicable(&request, 1, text, 0));
}

TEST_F(TsvPresets, SectionTypesOfTheMethod) {
  struct Case {
    const char *name; // null: parametric code
    int32_t code;
    int expected;
  } cases[] = {{"IPE300", 0, 1},  {"T100", 0, 1},   {"U100", 0, 1},    {"RR100X5", 0, 0},
               {"L100X10", 0, 1}, {"Z100", 0, 1},   {"RO100X5", 0, 1}, {"FL100X10", 0, 1},
               {"X100", 0, 0},    {nullptr, 1, 1},  {nullptr, 2, 1},   {nullptr, 4, 0},
               {nullptr, 5, 1},   {nullptr, 8, 0},  {nullptr, 12, 1},  {nullptr, 13, 1},
               {nullptr, 14, 0},  {nullptr, 99, 0}, {nullptr, 0, 0},   {nullptr, -3, 0}};
  for (const Case &c : cases) {
    if (c.name)
      Catalogue(c.name);
    else
      Parametric(c.code);
    EXPECT_EQ(c.expected, Is_TSV_Section_Type(&request, 1, text))
        << (c.name ? c.name : "") << c.code;
  }
  Parametric(1);
  EXPECT_EQ(0, Is_TSV_Section_Type(&request, 0, text));
}

TEST_F(TsvPresets, ExtendedMethodAndPlasticAnalysisCandidates) {
  struct Case {
    const char *name;
    int32_t code;
    int expected;
  } cases[] = {{nullptr, 99, 1}, {"FL100X10", 0, 0}, {"IPE300", 0, 1}, {"RR100X5", 0, 1},
               {"X100", 0, 1},   {nullptr, 11, 0},   {nullptr, 12, 0}, {nullptr, 1, 1},
               {nullptr, 4, 1},  {nullptr, 14, 1}};
  for (const Case &c : cases) {
    if (c.name)
      Catalogue(c.name);
    else
      Parametric(c.code);
    EXPECT_EQ(c.expected, Is_TSV_Ex_Applicable(&request, 1, text)) << c.code;
    EXPECT_EQ(c.expected, Is_PLO_Applicable(&request, 0, text)) << c.code;
  }
  // An imported section with a catalogue count is still imported.
  Catalogue("FL100X10");
  request.code = 99;
  EXPECT_EQ(1, Is_TSV_Ex_Applicable(&request, 1, text));
  // Extended analysis off: nothing, not even an imported section.
  Set_DWQB_Extended_Mode(0);
  EXPECT_EQ(0, Is_TSV_Ex_Applicable(&request, 1, text));
  EXPECT_EQ(0, Is_PLO_Applicable(&request, 1, text));
  Set_DWQB_Extended_Mode(1);
  EXPECT_EQ(0, Is_TSV_Ex_Applicable(nullptr, 1, text));
  EXPECT_EQ(0, Is_TSV_Ex_Applicable(&request, 1, nullptr));
}

TEST_F(TsvPresets, ExtendedMethodPreset) {
  Parametric(1);
  block.section_kind_word = 0x13;
  block.tsv_record[TSV_ALPHA_PL_Y] = 1.3f;
  block.tsv_record[TSV_ALPHA_PL_Z] = 1.5f;
  block.tsv_record[TSV_WEB_H] = 20.0f; // the rest of the record stays
  uint32_t word = 0x123456;
  EXPECT_EQ(5, Preset_TSV_Ex_Method(&word, &request, &block, text));
  EXPECT_EQ(0x1023456u, block.section_kind_word);
  EXPECT_EQ(1.0f, block.tsv_record[TSV_ALPHA_PL_Y]);
  EXPECT_EQ(1.0f, block.tsv_record[TSV_ALPHA_PL_Z]);
  EXPECT_EQ(20.0f, block.tsv_record[TSV_WEB_H]);
  // No template: word 0.
  EXPECT_EQ(5, Preset_TSV_Ex_Method(nullptr, &request, &block, text));
  EXPECT_EQ(0x1000000u, block.section_kind_word);

  // A flat bar: the shape factors are cleared, the word stays.
  Catalogue("FL100X10");
  block.section_kind_word = 0x1f;
  EXPECT_EQ(2, Preset_TSV_Ex_Method(&word, &request, &block, text));
  EXPECT_EQ(0x1fu, block.section_kind_word);
  EXPECT_EQ(0.0f, block.tsv_record[TSV_ALPHA_PL_Y]);
  EXPECT_EQ(0.0f, block.tsv_record[TSV_ALPHA_PL_Z]);

  // Extended analysis off or a missing argument: the block is not touched.
  Parametric(1);
  block.tsv_record[TSV_ALPHA_PL_Y] = 1.3f;
  Set_DWQB_Extended_Mode(0);
  EXPECT_EQ(2, Preset_TSV_Ex_Method(&word, &request, &block, text));
  EXPECT_EQ(1.3f, block.tsv_record[TSV_ALPHA_PL_Y]);
  Set_DWQB_Extended_Mode(1);
  EXPECT_EQ(2, Preset_TSV_Ex_Method(&word, &request, nullptr, text));
  EXPECT_EQ(2, Preset_TSV_Ex_Method(&word, &request, &block, nullptr));
  EXPECT_EQ(1.3f, block.tsv_record[TSV_ALPHA_PL_Y]);
}

TEST_F(TsvPresets, RunOfTheIMethodPreparesTheRecord) {
  // I section 30 x 15, web 0.7, flanges 1.0 cm: two flanges and a web, the
  // caller value behind the shape.
  const float I[4] = {30, 15, 0.7f, 1.0f};
  Parametric(1);
  for (int i = 0; i < 4; i++) block.dims[i] = I[i];
  block.tsv_record[TSV_ALPHA_PL_Y] = 9.0f;
  EXPECT_EQ(3, Run_TSV_I_Section(1, &request, &block, text));
  EXPECT_EQ(0x1000013u, block.section_kind_word);
  EXPECT_FLOAT_EQ(28.0f, block.tsv_record[TSV_WEB_H]); // the web between the flanges
  EXPECT_GT(block.tsv_record[TSV_ALPHA_PL_Y], 1.0f);
  EXPECT_LT(block.tsv_record[TSV_ALPHA_PL_Y], 1.25f);
  // An imported section: 2, record and word cleared.
  request.code = 99;
  EXPECT_EQ(2, Run_TSV_I_Section(1, &request, &block, text));
  EXPECT_EQ(0u, block.section_kind_word);
  EXPECT_EQ(0.0f, block.tsv_record[TSV_WEB_H]);
}

void Free_List(TSV_Line_List *list) {
  if (!list) return;
  free(list->items);
  free(list);
}

TEST(TsvLineList, ReserveGrowsKeepsAndFinds) {
  TSV_Line_List *list = Reserve_TSV_Ex_Line_List(nullptr, 0);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(0, list->count);
  EXPECT_EQ(0, list->capacity);
  EXPECT_EQ(nullptr, Find_TSV_Ex_Line(list, 0));

  ASSERT_EQ(list, Reserve_TSV_Ex_Line_List(list, 3));
  EXPECT_EQ(3, list->capacity);
  for (int i = 0; i < 3; i++) {
    list->items[i] = {};
    list->items[i].line.id = 10 + i;
    list->items[i].piece = -1;
  }
  list->count = 3;
  TSV_Line_Record *items = list->items;
  // Room enough: unchanged.
  ASSERT_EQ(list, Reserve_TSV_Ex_Line_List(list, 2));
  EXPECT_EQ(items, list->items);
  EXPECT_EQ(3, list->capacity);
  // Growing keeps the records.
  ASSERT_EQ(list, Reserve_TSV_Ex_Line_List(list, 40));
  EXPECT_EQ(40, list->capacity);
  EXPECT_EQ(3, list->count);
  ASSERT_NE(nullptr, Find_TSV_Ex_Line(list, 12));
  EXPECT_EQ(&list->items[2], Find_TSV_Ex_Line(list, 12));
  EXPECT_EQ(&list->items[0], Find_TSV_Ex_Line(list, 10));
  // Ids beyond the used count are not searched.
  list->items[5].line.id = 77;
  EXPECT_EQ(nullptr, Find_TSV_Ex_Line(list, 77));
  EXPECT_EQ(nullptr, Find_TSV_Ex_Line(nullptr, 10));
  Free_List(list);

  // A fresh list with room at once.
  list = Reserve_TSV_Ex_Line_List(nullptr, 5);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(5, list->capacity);
  EXPECT_EQ(0, list->count);
  Free_List(list);
}

// A plastic analysis hook that keeps what it was handed.
struct Seen {
  int calls;
  DWQB_PLO_Options reference;
  double U_pl;
};

int Keep_Reference(void *, const void *options, const void *, const void *, void *result, void *,
                   void *user) {
  Seen *seen = static_cast<Seen *>(user);
  seen->calls++;
  if (options) seen->reference = *static_cast<const DWQB_PLO_Options *>(options);
  seen->U_pl = static_cast<TSV_Line_Result *>(result)->U_pl;
  static_cast<TSV_Line_Result *>(result)->flags = TSV_LINE_SUCCESS;
  return 1;
}

TEST_F(TsvPresets, ExtendedMethodGetsTheReferenceOfTheCurrentSection) {
  // Section values as a computed section leaves them: distinct values in the
  // slots of the angle, centroid and shear centre.
  double *v = DWQB_Model_State.section.values.v;
  double kept[5] = {v[DWQB_V_ALPHA], v[DWQB_V_YC], v[DWQB_V_ZC], v[DWQB_V_YM], v[DWQB_V_ZM]};
  v[DWQB_V_ALPHA] = 0.25, v[DWQB_V_YC] = 1.5, v[DWQB_V_ZC] = -2.5, v[DWQB_V_YM] = 3.5,
  v[DWQB_V_ZM] = -4.5;
  Seen seen = {};
  DWQB_PLO_Hooks hooks = {nullptr, Keep_Reference, nullptr, &seen};
  DWQB_PLO_Hooks *saved = DWQB_Model_State.plo_hooks;
  DWQB_Model_State.plo_hooks = &hooks;

  block.section_kind_word = 0x1000021;
  const double forces[8] = {-100, 0, 10, 0, 500, 0, 0, 0};
  const double limits[2] = {23.5, 23.5};
  TSV_Line_Result result;
  memset(&result, 0x55, sizeof result);
  TSV_Line_List *lines = nullptr;
  EXPECT_EQ(1, Calc_TSV_Ex_Forces_With_Reference(forces, limits, &request, &block, nullptr, &result,
                                                 &lines));
  EXPECT_EQ(1, seen.calls);
  EXPECT_EQ(-1.0, seen.U_pl);
  EXPECT_EQ(0x1000021, seen.reference.flags);
  EXPECT_EQ(0.25, seen.reference.alpha);
  EXPECT_EQ(1.5, seen.reference.y_ref);
  EXPECT_EQ(-2.5, seen.reference.z_ref);
  EXPECT_EQ(3.5, seen.reference.y_M);
  EXPECT_EQ(-4.5, seen.reference.z_M);
  EXPECT_EQ(100.0, seen.reference.length);

  // Without forces or strengths: cleared result, no call.
  memset(&result, 0x55, sizeof result);
  EXPECT_EQ(0, Calc_TSV_Ex_Forces_With_Reference(nullptr, limits, &request, &block, nullptr,
                                                 &result, &lines));
  EXPECT_EQ(0, Calc_TSV_Ex_Forces_With_Reference(forces, nullptr, &request, &block, nullptr,
                                                 &result, &lines));
  EXPECT_EQ(1, seen.calls);
  EXPECT_EQ(0u, result.flags);
  EXPECT_EQ(-1.0, result.U_pl);
  EXPECT_EQ(0, Calc_TSV_Ex_Forces_With_Reference(forces, limits, &request, &block, nullptr, nullptr,
                                                 &lines));

  DWQB_Model_State.plo_hooks = saved;
  v[DWQB_V_ALPHA] = kept[0], v[DWQB_V_YC] = kept[1], v[DWQB_V_ZC] = kept[2], v[DWQB_V_YM] = kept[3],
  v[DWQB_V_ZM] = kept[4];
}

} // namespace
