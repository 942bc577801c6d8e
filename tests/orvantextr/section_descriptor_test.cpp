// Section descriptor: defaults, dimension records of named and parametric
// sections in both directions, and the request built at a position.
#include "orvantextr/section_descriptor.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "zeklib/basepath.h"

namespace {

// A PROFIL record whose first four values are given, the rest 0.
std::string Record(const char *name, float c0, float c1, float c2, float c3) {
  // The record is 160 bytes: the name in the first 16, blank padded and without a terminator, then
  // 35 floats from offset 16 to 155, then four blanks. A name longer than 16 characters would run
  // into the values.
  std::string record(160, ' ');
  memcpy(&record[0], name, strlen(name));
  const float c[4] = {c0, c1, c2, c3};
  for (int i = 0; i < 35; i++) {
    float v = i < 4 ? c[i] : 0.0f;
    uint32_t bits;
    // The bits go through an integer and are written lowest byte first, so the record has the same
    // bytes on a host of either byte order.
    memcpy(&bits, &v, 4);
    for (int b = 0; b < 4; b++)
      record[16 + 4 * i + b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
  }
  return record;
}

// Compares ten values and reads expected without checking its size, so the vector must hold at
// least ten. A mismatch does not stop the test; the message names the entry, as in "IPE200 D4".
void Expect_Record(const double *actual, const std::vector<double> &expected,
                   const std::string &what) {
  for (int i = 0; i < 10; i++) EXPECT_DOUBLE_EQ(actual[i], expected[i]) << what << " D" << i;
}

// The same pattern as a found section with 20, 10, 1, 1 as its first four values: D4 and D5 repeat
// the 10, D6 and D7 are twice the third value, D8 and D9 repeat the fourth.
const std::vector<double> kUnknown = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};

// Gives each test its own directory with a small PROFIL file, the DATA variable pointing to it,
// and a freshly initialised descriptor. Tests change the fields of d directly where no setter
// exists for them.
class SectionDescriptor : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_Profile_Catalogue_State();
    Clear_Profil_Cache();
    // The three records follow each other without separators, 480 bytes in all. A fatal failure
    // here keeps the test body from running, so no test goes on without its library.
    ASSERT_TRUE(Write_File_Bytes(dir.file("PROFIL"), Record("FL100X10", 10, 1, 3, 4) +
                                                         Record("IPE200", 20, 10, 0.5f, 0.75f) +
                                                         Record("Z160", 16, 6.5f, 0.5f, 1)));
    Init_Section_Descriptor(&d);
  }
  void TearDown() override { Clear_Profil_Cache(); }
  // Gives every slot a different value, so an expected number tells which slot it came from: with
  // first = 1, a 7 can only be slot 6.
  void Fill_End(double *end, double first) {
    for (int i = 0; i < 10; i++) end[i] = first + i;
  }
  // The order of these members matters: data reads dir.path() while it is constructed, so dir must
  // be declared before it. Destruction runs the other way round, data first.
  Temp_Dir dir;
  Scoped_Env data{"DATA", dir.path().c_str()};
  Section_Descriptor d;
};

TEST_F(SectionDescriptor, Defaults) {
  Section_Descriptor e;
  // Starts from a non-zero pattern, so a field that the initialisation leaves out cannot pass as
  // 0.
  memset(&e, 0x55, sizeof(e));
  ASSERT_EQ(Init_Section_Descriptor(&e), 1);
  EXPECT_EQ(e.type, 0);
  EXPECT_EQ(e.grade_id, 5);
  EXPECT_EQ(e.caller_word, 110);
  EXPECT_EQ(e.parametric, 0);
  EXPECT_EQ(e.word_5, 5);
  EXPECT_EQ(e.word_32, 32);
  EXPECT_EQ(e.two_ends, 0);
  EXPECT_EQ(e.catalogue, 311);
  EXPECT_EQ(e.mirror, 0);
  EXPECT_EQ(e.word_7319, 7319);
  EXPECT_EQ(e.doubles[0], 180.0);
  EXPECT_EQ(e.doubles[1], 1.0);
  for (int i = 2; i < 10; i++) EXPECT_EQ(e.doubles[i], 0.0);
  for (int i = 0; i < 10; i++) EXPECT_EQ(e.end1[i] + e.end2[i], 0.0);
  EXPECT_STREQ(e.name, "IPE300");
  EXPECT_EQ(e.section, nullptr);
  EXPECT_EQ(Init_Section_Descriptor(nullptr), 0);
}

TEST_F(SectionDescriptor, NamedProfileTakesItsDimensionsFromTheLibrary) {
  ASSERT_EQ(Set_Section_Descriptor_Profile(&d, 7, 100, "IPE200"), 1);
  EXPECT_EQ(d.catalogue, 2);
  EXPECT_EQ(d.grade_id, 7);
  EXPECT_EQ(d.caller_word, 100);
  // The library order is not the slot order. The first two values go to slots 0 and 1, but the
  // third (0.5) lands in slot 6 and the fourth (0.75) in slot 5. A named section has the same
  // slots at both ends.
  const double end[10] = {20, 10, 0, 0, 0, 0.75, 0.5, 0, 0, 0};
  for (int i = 0; i < 10; i++) {
    EXPECT_DOUBLE_EQ(d.end1[i], end[i]) << i;
    EXPECT_DOUBLE_EQ(d.end2[i], end[i]) << i;
  }
  double r1[10], r2[10];
  Get_Section_Descriptor_Dimensions(&d, r1, r2);
  // Traced from the slots: D2 and D3 are slots 6 and 5, D4 and D5 repeat the 10, D6 and D7 are 2 *
  // 0.5 = 1, D8 and D9 repeat 0.75.
  Expect_Record(r1, {20, 10, 0.5, 0.75, 10, 10, 1, 1, 0.75, 0.75}, "IPE200");
  Expect_Record(r2, {20, 10, 0.5, 0.75, 10, 10, 1, 1, 0.75, 0.75}, "IPE200 end 2");

  Set_Section_Descriptor_Profile(&d, 5, 100, "Z160");
  Get_Section_Descriptor_Dimensions(&d, r1, r2);
  // The library holds 6.5 as second value, but the record gives 3.5, which equals (6.5 + 0.5) / 2.
  // D4 and D5 follow this reduced value.
  Expect_Record(r1, {16, 3.5, 0.5, 1, 3.5, 3.5, 1, 1, 1, 1}, "Z160");

  Set_Section_Descriptor_Profile(&d, 5, 100, "FL100X10");
  Get_Section_Descriptor_Dimensions(&d, r1, r2);
  // For the flat the second and third library values change places: the file has 10, 1, 3, 4 and
  // the record starts 10, 3, 1, 4.
  Expect_Record(r1, {10, 3, 1, 4, 3, 3, 2, 2, 4, 4}, "flat");
  // The flag takes effect when the dimensions are read, so no setter has to run again. D0 and D2
  // swap, 10 and 1, D1 becomes 1 as well, and D6 and D7 become 2 * 10 = 20. The 3 no longer
  // appears.
  d.mirror = 1;
  Get_Section_Descriptor_Dimensions(&d, r1, r2);
  Expect_Record(r1, {1, 1, 10, 4, 1, 1, 20, 20, 4, 4}, "mirrored flat");
  Expect_Record(r2, {1, 1, 10, 4, 1, 1, 20, 20, 4, 4}, "mirrored flat end 2");
}

TEST_F(SectionDescriptor, UnknownNameAndImportedSectionGiveTheStandInRecord) {
  // This name is not among the three records of the fixture. The setter then stores catalogue 0
  // and puts 20, 10 and twice 1 into the slots, from which the record is built as for a found
  // profile.
  Set_Section_Descriptor_Profile(&d, 5, 100, "HEB999");
  EXPECT_EQ(d.catalogue, 0);
  EXPECT_EQ(d.end1[0], 20.0);
  EXPECT_EQ(d.end1[1], 10.0);
  EXPECT_EQ(d.end1[5], 1.0);
  EXPECT_EQ(d.end2[6], 1.0);
  double r1[10], r2[10];
  Get_Section_Descriptor_Dimensions(&d, r1, r2);
  Expect_Record(r1, kUnknown, "unknown");
  Expect_Record(r2, kUnknown, "unknown end 2");

  Init_Section_Descriptor(&d);
  // The section pointer stays null here: the dimensions of an imported section do not depend on
  // it.
  d.type = SECTION_TYPE_IMPORTED;
  Get_Section_Descriptor_Dimensions(&d, r1, r2);
  Expect_Record(r1, kUnknown, "imported");

  // Without a descriptor the outputs are left as they are, not zeroed. A caller that may pass null
  // has to preset its arrays.
  double untouched[10] = {-1};
  Get_Section_Descriptor_Dimensions(nullptr, untouched, untouched);
  EXPECT_EQ(untouched[0], -1.0);
}

TEST_F(SectionDescriptor, ParametricDimensionRecordsByType) {
  // Slots e0..e9 hold 1..10.
  struct Case {
    int32_t type;
    std::vector<double> record;
  } cases[] = {
      {0, {1, 2, 7, 6, 2, 0.8, 0.4, 0.4, 6, 6}},
      {5, {1, 2, 7, 6, 2, 0.8, 0.4, 0.4, 6, 6}},
      {7, {4, 3, 2, 1, 3, 10, 5, 5, 1, 1}},
      {8, {1, 2, 4, 5, 2, 3, 7, 8, 5, 6}},
      {9, {1, 2, 3, 4, 2, 14, 6, 7, 4, 5}},
      {10, {1, 1, 2, 2, 1, 0.4, 0.2, 0.2, 2, 2}},
      {11, {10, 10, 1, 1, 10, 4, 2, 2, 1, 1}},
      {12, {1, 2, 7, 6, 2, 3, 0.4, 0.4, 6, 5}},
      {13, kUnknown},
  };
  for (const Case &c : cases) {
    Set_Section_Descriptor_Parametric(&d, 5, 100, c.type, 0, nullptr, nullptr);
    // The slots are filled after the setter has run, so they hold these values whatever it stored
    // there itself.
    Fill_End(d.end1, 1);
    // End 2 gets 11 to 20 on purpose. With the two-ends flag at 0 these numbers must not show up,
    // and r2 has to equal the record of end 1.
    Fill_End(d.end2, 11);
    double r1[10], r2[10];
    Get_Section_Descriptor_Dimensions(&d, r1, r2);
    Expect_Record(r1, c.record, "type " + std::to_string(c.type));
    Expect_Record(r2, c.record, "type " + std::to_string(c.type) + " end 2");
  }
  // With two ends, end 2 gives its own record.
  Set_Section_Descriptor_Parametric(&d, 5, 100, 8, 1, nullptr, nullptr);
  Fill_End(d.end1, 1);
  Fill_End(d.end2, 11);
  double r1[10], r2[10];
  Get_Section_Descriptor_Dimensions(&d, r1, r2);
  Expect_Record(r2, {11, 12, 14, 15, 12, 13, 17, 18, 15, 16}, "type 8 end 2");
}

// The opposite direction, from records to slots. For type 8 the slots take D0, D4, D5, D2, D8, D9,
// D6, D7; D1 and D3 are dropped, because reading back fills them again from slots 1 and 4. A
// change to one direction needs the matching change in the other.
TEST_F(SectionDescriptor, DimensionRecordsIntoTheSlots) {
  const double D1[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const double D2[10] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  struct Case {
    int32_t type;
    std::vector<double> end;
  } cases[] = {
      {0, {1, 2, 0, 0, 0, 4, 3, 0, 0, 0}},   {7, {4, 3, 2, 1, 7, 0, 0, 0, 0, 0}},
      {8, {1, 5, 6, 3, 9, 10, 7, 8, 0, 0}},  {9, {1, 5, 3, 9, 10, 7, 8, 0, 0, 0}},
      {10, {1, 3, 0, 0, 0, 0, 0, 0, 0, 0}},  {11, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {12, {1, 5, 6, 0, 10, 9, 3, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    // D2 is passed although the flag is 0. It must be ignored, and end 2 must come out as a copy
    // of end 1.
    ASSERT_EQ(Set_Section_Descriptor_Parametric(&d, 5, 100, c.type, 0, D1, D2), 1);
    EXPECT_EQ(d.parametric, 1);
    Expect_Record(d.end1, c.end, "type " + std::to_string(c.type));
    Expect_Record(d.end2, c.end, "type " + std::to_string(c.type) + " copied end");
  }
  // Two ends: end 2 from record 2, except for type 6.
  Set_Section_Descriptor_Parametric(&d, 5, 100, 3, 7, D1, D2);
  // A flag other than 0 or 1 is stored as 1, here for the 7 passed in.
  EXPECT_EQ(d.two_ends, 1);
  Expect_Record(d.end2, {11, 12, 0, 0, 0, 14, 13, 0, 0, 0}, "type 3 end 2");
  Set_Section_Descriptor_Parametric(&d, 5, 100, 6, 1, D1, D2);
  // Type 6 takes end 2 from D1 even with the flag set, so the 11 to 20 of D2 do not appear.
  Expect_Record(d.end2, {1, 2, 0, 0, 0, 4, 3, 0, 0, 0}, "type 6 end 2");
}

TEST_F(SectionDescriptor, ParametricRequestInterpolatesBetweenTheEnds) {
  const double D1[10] = {20, 10, 0.5, 1, 0, 0, 0, 0, 0, 0};
  const double D2[10] = {40, 20, 1, 2, 0, 0, 0, 0, 0, 0};
  Section_Request request;
  Section_Request_Dimensions dims;
  char text[SECTION_TEXT_SIZE];
  Set_Section_Descriptor_Parametric(&d, 9, 100, 0, 1, D1, D2);
  ASSERT_EQ(Get_Section_Request(&d, 0.5, &request, &dims, text), 1);
  EXPECT_EQ(request.code, 1);
  EXPECT_EQ(request.grade_id, 9);
  EXPECT_EQ(request.catalogue, 0);
  EXPECT_EQ(request.interaction_kind, 0);
  EXPECT_STREQ(text, "");
  // Halfway between the records: (20 + 40) / 2 = 30, (10 + 20) / 2 = 15, (0.5 + 1) / 2 = 0.75 and
  // (1 + 2) / 2 = 1.5. The third and fourth value went through slots 6 and 5 and come out in their
  // old order.
  const float halfway[8] = {30, 15, 0.75f, 1.5f, 0, 0, 0, 0};
  for (int i = 0; i < 8; i++) EXPECT_FLOAT_EQ(dims.f[i], halfway[i]) << i;
  // Without the two-ends flag the position has no effect.
  Set_Section_Descriptor_Parametric(&d, 9, 100, 0, 0, D1, D2);
  ASSERT_EQ(Get_Section_Request(&d, 0.5, &request, &dims, text), 1);
  const float at_end1[8] = {20, 10, 0.5f, 1, 0, 0, 0, 0};
  for (int i = 0; i < 8; i++) EXPECT_FLOAT_EQ(dims.f[i], at_end1[i]) << i;
}

// The code is not simply the type plus one: types 1, 2 and 3 give 4, 3 and 2, while 6 to 12 give 7
// to 13. The blocks also pick slots in an order of their own, for type 12 slots 0, 5, 4, 6, 1, 2.
TEST_F(SectionDescriptor, ParametricRequestCodesAndDimensionBlocks) {
  // Slots e0..e9 hold 1..10.
  struct Case {
    int32_t type, code;
    float f[8];
  } cases[] = {
      {1, 4, {1, 2, 7, 6, 0, 0, 0, 0}},   {2, 3, {1, 2, 7, 6, 0, 0, 0, 0}},
      {3, 2, {1, 2, 7, 6, 0, 0, 0, 0}},   {6, 7, {1, 0, 6, 0, 0, 0, 0, 0}},
      {7, 8, {3, 1, 5, 0, 3, 1, 4, 4}},   {8, 9, {3, 6, 7, 8, 2, 5, 8, 1}},
      {9, 10, {2, 5, 6, 7, 2, 4, 6, 1}},  {10, 11, {1, 2, 0, 0, 0, 0, 0, 0}},
      {11, 12, {1, 0, 0, 0, 0, 0, 0, 0}}, {12, 13, {1, 6, 5, 7, 2, 3, 0, 0}},
  };
  for (const Case &c : cases) {
    Set_Section_Descriptor_Parametric(&d, 5, 100, c.type, 0, nullptr, nullptr);
    Fill_End(d.end1, 1);
    Section_Request request;
    Section_Request_Dimensions dims;
    // The block starts with a non-zero pattern, so the zeros expected in unused entries show that
    // the request writes all eight of them.
    memset(&dims, 0x7f, sizeof(dims));
    char text[SECTION_TEXT_SIZE];
    ASSERT_EQ(Get_Section_Request(&d, 0.0, &request, &dims, text), 1) << c.type;
    EXPECT_EQ(request.code, c.code) << c.type;
    for (int i = 0; i < 8; i++)
      EXPECT_FLOAT_EQ(dims.f[i], c.f[i]) << "type " << c.type << " F" << i;
  }
  Set_Section_Descriptor_Parametric(&d, 5, 100, 13, 0, nullptr, nullptr);
  Section_Request request;
  Section_Request_Dimensions dims;
  char text[SECTION_TEXT_SIZE];
  EXPECT_EQ(Get_Section_Request(&d, 0.0, &request, &dims, text), 0);
  EXPECT_EQ(Get_Section_Request(nullptr, 0.0, &request, &dims, text), 0);
  EXPECT_EQ(Get_Section_Request(&d, 0.0, &request, &dims, nullptr), 0);
}

TEST_F(SectionDescriptor, NamedAndImportedRequestTexts) {
  Section_Request request;
  Section_Request_Dimensions dims;
  char text[SECTION_TEXT_SIZE];
  Set_Section_Descriptor_Profile(&d, 5, 100, "IPE200");
  ASSERT_EQ(Get_Section_Request(&d, 0.0, &request, &dims, text), 1);
  // The text starts with a sign column and three blanks, then the name. A mirrored section puts
  // "-" into the sign column and leaves the name where it is.
  EXPECT_STREQ(text, "    IPE200");
  EXPECT_EQ(request.code, 0);
  EXPECT_EQ(request.catalogue, 2);
  d.mirror = 1;
  ASSERT_EQ(Get_Section_Request(&d, 0.0, &request, &dims, text), 1);
  EXPECT_STREQ(text, "-   IPE200");
  // The longest name fills the 40 characters.
  Set_Section_Descriptor_Profile(&d, 5, 100, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789XYZ");
  // The prefix takes 4 characters, so 35 of the 39 in the name fit and "9XYZ" is cut off; the
  // terminator is the 40th. Cutting is no error, the call still returns 1. The leading blank also
  // shows that the setter cleared the mirror flag set above.
  ASSERT_EQ(Get_Section_Request(&d, 0.0, &request, &dims, text), 1);
  EXPECT_STREQ(text, "    ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678");

  QImport_Section *a = New_QImport_Section();
  QImport_Section *b = New_QImport_Section();
  QImport_Section *c = New_QImport_Section();
  Init_Section_Descriptor(&d);
  d.type = SECTION_TYPE_IMPORTED;
  // The pointer is stored without taking a reference, so the use count stays out of this test.
  d.section = c;
  ASSERT_EQ(Get_Section_Request(&d, 0.0, &request, &dims, text), 1);
  EXPECT_STREQ(text, "    #Q000003");
  EXPECT_EQ(request.code, 99);
  EXPECT_EQ(request.catalogue, 0);
  // The number in the text is the place in the list at the time of the call. Once b is gone, c
  // moves from 3 to 2, so a text kept from before no longer names the same section.
  Delete_QImport_Section(b);
  ASSERT_EQ(Get_Section_Request(&d, 0.0, &request, &dims, text), 1);
  EXPECT_STREQ(text, "    #Q000002");
  // This section was never added to the list and so has no number, which makes the request fail.
  QImport_Section outside = {};
  d.section = &outside;
  EXPECT_EQ(Get_Section_Request(&d, 0.0, &request, &dims, text), 0);
  // The list is shared by the whole test program. It has to be empty again, since the numbers
  // expected in other tests count from its start.
  Delete_QImport_Section(a);
  Delete_QImport_Section(c);
}

TEST_F(SectionDescriptor, SettersReleaseTheImportedSection) {
  QImport_Section *s = New_QImport_Section();
  d.type = SECTION_TYPE_IMPORTED;
  d.section = Add_QImport_Section_Ref(s, 1);
  // A null name selects the default IPE300. The setter also drops the reference taken above,
  // clears the pointer and turns the imported type back to 0.
  Set_Section_Descriptor_Profile(&d, 5, 100, nullptr);
  EXPECT_EQ(s->use_count, 0);
  EXPECT_EQ(d.section, nullptr);
  EXPECT_EQ(d.type, 0);
  EXPECT_STREQ(d.name, "IPE300");
  // The type is 0 by now, yet the reference must still be released: the setter goes by the
  // pointer, not by the type.
  d.section = Add_QImport_Section_Ref(s, 1);
  Set_Section_Descriptor_Parametric(&d, 5, 100, 2, 0, nullptr, nullptr);
  EXPECT_EQ(s->use_count, 0);
  Delete_QImport_Section(s);
  EXPECT_EQ(Set_Section_Descriptor_Profile(nullptr, 5, 100, "IPE200"), 0);
  EXPECT_EQ(Set_Section_Descriptor_Parametric(nullptr, 5, 100, 2, 0, nullptr, nullptr), 0);
}

TEST_F(SectionDescriptor, ValuesOfAParametricShapeAtAPosition) {
  // A flat bar 20 x 2 at end 1 and 40 x 2 at end 2: 60 cm2 halfway.
  const double D1[10] = {20, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  const double D2[10] = {40, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  Set_Section_Descriptor_Parametric(&d, 5, 100, 10, 1, D1, D2);
  // Results are cached between calls, so the test starts without any left by an earlier one.
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 1);
  EXPECT_NEAR(DWQB_Model_State.section.values.v[DWQB_V_A], 40.0, 1e-9);
  // The cache is not cleared between the two positions, so a new position alone has to give a new
  // result. The values land in the global DWQB_Model_State and must be read before the next
  // calculation.
  ASSERT_EQ(Calc_Section_Descriptor_Values(&d, 0.5, nullptr, SECTION_KIND_PLAIN), 1);
  EXPECT_NEAR(DWQB_Model_State.section.values.v[DWQB_V_A], 60.0, 1e-9);
  Set_Section_Descriptor_Parametric(&d, 5, 100, 13, 0, nullptr, nullptr);
  EXPECT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 0);
}

TEST_F(SectionDescriptor, ValuesOfAnImportedSectionFromTheExchangeFile) {
  std::string saved = Get_Base_Path();
  Set_Base_Path((dir.path() + "/").c_str());
  QImport_Section *first = New_QImport_Section();
  // The first section is there to give this one number 2, so the search has to pass the first
  // block. That block has a 5 cm wall, and an area of 5 would show that the wrong one was read.
  QImport_Section *second = New_QImport_Section();
  d.type = SECTION_TYPE_IMPORTED;
  d.section = second;
  // Without the exchange file the section cannot be computed.
  Invalidate_Querschnittswerte_Cache();
  EXPECT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 0);
  // One wall 10 cm long and 1 cm thick under the second number.
  ASSERT_TRUE(Write_File_Bytes(dir.file("Sektan.EIN"),
                               "    #Q000001\n 1 0\n'Other'\n 2\n 1 0 0\n 2 5 0\n"
                               " 1\n 1 1 2 1\n"
                               "    #Q000002\n 2 0\n'Wall'\n 2\n 1 0 0\n 2 10 0\n"
                               " 1\n 1 1 2 1\n"));
  // The descriptor is the same as in the failed call and only the file on disk has changed, so the
  // cache must be cleared for the file to be read.
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 1);
  EXPECT_NEAR(DWQB_Model_State.section.values.v[DWQB_V_A], 10.0, 1e-9);
  // The file already open is used when there is one.
  remove(dir.file("Sektan.EIN").c_str());
  // The usual file is gone and this wall is 6 cm long, so an area of 6 can only come from the open
  // file.
  ASSERT_TRUE(Write_File_Bytes(dir.file("open.EIN"),
                               "    #Q000002\n 2 0\n'Wall'\n 2\n 1 0 0\n 2 6 0\n"
                               " 1\n 1 1 2 1\n"));
  Section_Descriptor_Sektan_File = fopen(dir.file("open.EIN").c_str(), "r");
  ASSERT_NE(Section_Descriptor_Sektan_File, nullptr);
  Invalidate_Querschnittswerte_Cache();
  EXPECT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 1);
  EXPECT_NEAR(DWQB_Model_State.section.values.v[DWQB_V_A], 6.0, 1e-9);
  // The calculation leaves the file open, and whoever opened it closes it. The pointer must go
  // back to null, otherwise a later calculation would read from a closed file.
  fclose(Section_Descriptor_Sektan_File);
  Section_Descriptor_Sektan_File = nullptr;
  // A section no longer in the list.
  Delete_QImport_Section(second);
  QImport_Section outside = {};
  d.section = &outside;
  EXPECT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 0);
  Delete_QImport_Section(first);
  Invalidate_Querschnittswerte_Cache();
  Set_Base_Path(saved.c_str());
}

// Uses a suite name of its own, because GoogleTest does not allow TEST and TEST_F to share one.
// The letters at the start of the name decide the type; unknown letters and an empty name give -1,
// since 0 is a valid type.
TEST(SectionDescriptorType, TypeOfProfileName) {
  Reset_Profile_Catalogue_State();
  struct Case {
    const char *name;
    int32_t type;
  } cases[] = {{"HEA200", 0},  {"IPE300", 0}, {"UPE200", 2}, {"TPH80", 3},
               {"L100X10", 4}, {"RRW100", 1}, {"Z160", 5},   {"RO48", 6},
               {"FL20", 10},   {"XYZ", -1},   {"Q100", -1},  {"", -1}};
  for (const Case &c : cases) EXPECT_EQ(Get_Section_Type_Of_Profile_Name(c.name), c.type) << c.name;
}

} // namespace
