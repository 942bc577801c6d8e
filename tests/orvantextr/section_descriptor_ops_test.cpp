// Descriptor copies and use counts, the text block round trip, cutting and
// sampling a tapered descriptor.
#include "orvantextr/section_descriptor_ops.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string File_Text(FILE *file) {
  rewind(file);
  std::string text;
  for (int c; (c = fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

Section_Descriptor Tapered(void) {
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.parametric = 1;
  d.two_ends = 1;
  for (int i = 0; i < SECTION_DIMENSION_SLOTS; ++i) {
    d.end1[i] = 10.0 + i;
    d.end2[i] = 30.0 + i;
  }
  return d;
}

TEST(SectionDescriptorText, DefaultRoundTripEndsWithSectionNumberZero) {
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.end1[0] = 30.0;
  d.end2[3] = 1.07;
  FILE *file = tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(Write_Section_Descriptor(file, &d), 1);
  const std::string text = File_Text(file);
  EXPECT_EQ(text.substr(0, 46), "0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 180.000000");
  EXPECT_NE(text.find("\n\xAEIPE300\xAF\n0\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "0\n");

  Section_Descriptor back;
  memset(&back, 0x5A, sizeof(back));
  rewind(file);
  ASSERT_EQ(Read_Section_Descriptor(file, &back), 1);
  fclose(file);
  EXPECT_EQ(back.type, 0);
  EXPECT_EQ(back.grade_id, 5);
  EXPECT_EQ(back.caller_word, 110);
  EXPECT_EQ(back.word_5, 5);
  EXPECT_EQ(back.word_32, 32);
  EXPECT_EQ(back.catalogue, 311);
  EXPECT_EQ(back.word_7319, 7319);
  EXPECT_DOUBLE_EQ(back.doubles[0], 180.0);
  EXPECT_DOUBLE_EQ(back.doubles[1], 1.0);
  EXPECT_DOUBLE_EQ(back.end1[0], 30.0);
  EXPECT_DOUBLE_EQ(back.end2[3], 1.07);
  EXPECT_STREQ(back.name, "IPE300");
  EXPECT_EQ(back.section, nullptr);
}

TEST(SectionDescriptorText, BindsTheNumberedSectionAndRejectsBadBlocks) {
  QImport_Section *first = New_QImport_Section();
  QImport_Section *second = New_QImport_Section();
  ASSERT_TRUE(first && second);
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.type = SECTION_TYPE_IMPORTED;
  d.section = second;
  FILE *file = tmpfile();
  ASSERT_EQ(Write_Section_Descriptor(file, &d), 1);
  rewind(file);
  Section_Descriptor back;
  Init_Section_Descriptor(&back);
  ASSERT_EQ(Read_Section_Descriptor(file, &back), 1);
  EXPECT_EQ(back.section, second);
  EXPECT_EQ(second->use_count, 1);
  fclose(file);

  // The same block once the second section is gone names no section.
  Delete_QImport_Section(second);
  const char *dangling = "999 5 110\n 0 5 32 0 0 311 0 0 0 7319\n"
                         " 180 1 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n"
                         "\xAEX\xAF\n2\n";
  const std::string plain = std::string(dangling).replace(0, 3, "0  "); // not imported
  const std::string at = "\xAEX\xAF";
  struct Case {
    std::string text;
    int result;
    const char *name; // after the read; fields read before a failure stay
  } cases[] = {
      {dangling, 0, "X"},
      {plain, 1, "X"},
      {std::string(plain).replace(plain.find(at), 3, "\xAE\xAF"), 0, "IPE300"},
      {std::string(plain).replace(plain.find(at), 3, "\xAE" + std::string(40, 'N') + "\xAF"), 1,
       "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"},
      {"0 5 110\n 0 5 x", 0, "IPE300"},
  };
  for (const Case &c : cases) {
    FILE *in = tmpfile();
    fputs(c.text.c_str(), in);
    rewind(in);
    Section_Descriptor r;
    Init_Section_Descriptor(&r);
    EXPECT_EQ(Read_Section_Descriptor(in, &r), c.result) << c.text;
    EXPECT_STREQ(r.name, c.name) << c.text;
    fclose(in);
  }
  Delete_QImport_Section(first);
}

TEST(SectionDescriptorCopy, CopiesAddUsesAndReleaseTakesOne) {
  QImport_Section *section = New_QImport_Section();
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.type = SECTION_TYPE_IMPORTED;
  d.section = section;
  section->use_count = 1;
  Section_Descriptor copy, at;
  ASSERT_EQ(Copy_Section_Descriptor(&copy, &d), 1);
  ASSERT_EQ(Copy_Section_Descriptor_At(&at, &d, 0.5), 1);
  EXPECT_EQ(section->use_count, 3);
  EXPECT_EQ(Release_Section_Descriptor_Section(&copy), section);
  EXPECT_EQ(copy.section, section);
  EXPECT_EQ(section->use_count, 2);
  EXPECT_EQ(Copy_Section_Descriptor(nullptr, &d), 0);
  EXPECT_EQ(Copy_Section_Descriptor(&copy, nullptr), 0);
  Delete_QImport_Section(section);
}

TEST(SectionDescriptorTaper, CutAndSampleBlendTheEnds) {
  struct Case {
    double a, b;
    double end1_0, end2_0; // first dimension, ends 10 and 30
  } cases[] = {
      {0.0, 1.0, 10.0, 30.0},  {0.0000005, 0.9999995, 10.0, 30.0}, {0.0, 0.5, 10.0, 20.0},
      {0.25, 1.0, 15.0, 30.0}, {0.25, 0.75, 15.0, 25.0},
  };
  for (const Case &c : cases) {
    Section_Descriptor d = Tapered();
    ASSERT_EQ(Cut_Section_Descriptor(&d, c.a, c.b), 1);
    EXPECT_DOUBLE_EQ(d.end1[0], c.end1_0) << c.a << " " << c.b;
    EXPECT_DOUBLE_EQ(d.end2[0], c.end2_0) << c.a << " " << c.b;
    EXPECT_DOUBLE_EQ(d.end2[9] - d.end1[9], c.end2_0 - c.end1_0);
  }
  Section_Descriptor constant = Tapered();
  constant.two_ends = 0;
  Cut_Section_Descriptor(&constant, 0.25, 0.75);
  EXPECT_DOUBLE_EQ(constant.end1[0], 10.0);
  EXPECT_DOUBLE_EQ(constant.end2[0], 30.0);

  Section_Descriptor src = Tapered(), out;
  Copy_Section_Descriptor_At(&out, &src, 0.25);
  EXPECT_DOUBLE_EQ(out.end1[2], 17.0);
  EXPECT_DOUBLE_EQ(out.end2[2], 17.0);
  src.two_ends = 0;
  Copy_Section_Descriptor_At(&out, &src, 0.25);
  EXPECT_DOUBLE_EQ(out.end1[2], 12.0);
  EXPECT_DOUBLE_EQ(out.end2[2], 12.0);
  EXPECT_EQ(Cut_Section_Descriptor(nullptr, 0, 1), 0);
}

} // namespace
