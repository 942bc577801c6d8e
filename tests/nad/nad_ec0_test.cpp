// EN 1990 record: standard values, the written block, old bridge blocks and
// the legacy head line.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_ec0.h"

namespace {

// Real number n (1 to 383) of the record.
double Real(const NAD_EC0_Record &r, int n) {
  return r.value[n - 1];
}

std::string Numbers(int count, double start, double step) {
  std::string text;
  char cell[32];
  for (int i = 0; i < count; i++) {
    snprintf(cell, sizeof cell, " %.2f", start + step * i);
    text += cell;
  }
  return text + "\n";
}

TEST(NadEc0Record, StandardValues) {
  NAD_EC0_Record r;
  Init_NAD_EC0_Standard(&r);
  Init_NAD_EC0_Standard(nullptr);
  EXPECT_EQ(r.version, 0);
  struct Case {
    int n;
    double value;
  };
  const Case cases[] = {{1, 1.35},   {2, 1.0},    {3, 1.5},    {4, 0},     {11, 0},     {15, 1.0},
                        {25, 1.0},   {41, 1.0},   {42, 1.0},   {53, 0},    {57, 0.7},   {60, 0.3},
                        {81, 0.5},   {82, 0.2},   {83, 0},     {84, 0.5},  {101, 0.8},  {104, 0.5},
                        {105, 1.35}, {112, 1.0},  {119, 1.5},  {120, 0},   {121, 1.45}, {137, 1.0},
                        {138, 1.0},  {143, 1.0},  {144, 0},    {159, 1.0}, {161, 0},    {224, 0},
                        {225, 0.75}, {227, 0},    {263, 0},    {264, 1.0}, {266, 1.0},  {267, 0.4},
                        {288, 0.8},  {289, -0.1}, {313, -0.2}, {343, 0.7}, {358, 0.6},  {378, 1.0},
                        {380, 1.0},  {381, 0.8},  {382, 0.7},  {383, 0.6}};
  for (const Case &c : cases) EXPECT_DOUBLE_EQ(Real(r, c.n), c.value) << "real " << c.n;
}

TEST(NadEc0Record, WrittenBlockReadsBackEqual) {
  NAD_EC0_Record a;
  Init_NAD_EC0_Standard(&a);
  a.value[59] = 0.45; // psi2E of category A, the last line of the block
  a.value[382] = 0.55;
  FILE *file = tmpfile();
  Write_NAD_EC0_Record(file, &a);
  Write_NAD_EC0_Record(nullptr, &a);
  const std::string text = Stream_Bytes(file);
  EXPECT_EQ(text.substr(0, 22), " 1.35 1.00\n 1.50 0.00\n");
  // 28 pair lines, 12 triple lines, then the version.
  size_t line = 0, pos = 0;
  for (; line < 40; line++) pos = text.find('\n', pos) + 1;
  EXPECT_EQ(text.substr(pos, 3), " 5\n");
  // The psi2E values close the block on a line without line end.
  EXPECT_EQ(text.substr(text.rfind('\n') + 1),
            " 0.45 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50");
  rewind(file);
  NAD_EC0_Record b;
  Init_NAD_EC0_Standard(&b);
  EXPECT_EQ(Read_NAD_EC0_Record(file, &b, 1), 1);
  fclose(file);
  EXPECT_EQ(b.version, 5);
  EXPECT_DOUBLE_EQ(Real(b, 60), 0.45);
  EXPECT_DOUBLE_EQ(Real(b, 383), 0.55);
  EXPECT_EQ(Compare_NAD_EC0_Record(&a, &b), 0);
  b.value[200] += 0.001;
  EXPECT_EQ(Compare_NAD_EC0_Record(&a, &b), 1);
}

TEST(NadEc0Record, Version3BlockCopiesTheSeventhBridgePair) {
  // 56 bridge pairs numbered 0.01, 0.02, ... in reading order.
  std::string text = Numbers(56, 1.0, 0) + Numbers(36, 0.5, 0) + " 3\n" + Numbers(112, 0.01, 0.01) +
                     Numbers(52 * 3 + 3, 0.3, 0);
  FILE *file = Text_Stream(text);
  NAD_EC0_Record r;
  Init_NAD_EC0_Standard(&r);
  EXPECT_EQ(Read_NAD_EC0_Record(file, &r, 1), 1);
  fclose(file);
  EXPECT_EQ(r.version, 3);
  for (int s = 0; s < 4; s++) {
    int group = 105 + 30 * s; // first real of the situation's group
    double first = 0.01 + 0.28 * s;
    SCOPED_TRACE(s);
    EXPECT_NEAR(Real(r, group), first, 1e-9);
    EXPECT_NEAR(Real(r, group + 12), first + 0.12, 1e-9); // seventh pair
    EXPECT_NEAR(Real(r, group + 14), first + 0.12, 1e-9); // eighth := seventh
    EXPECT_NEAR(Real(r, group + 15), first + 0.13, 1e-9);
    EXPECT_NEAR(Real(r, group + 16), first + 0.14, 1e-9); // ninth: next read pair
    EXPECT_NEAR(Real(r, group + 29), first + 0.27, 1e-9);
  }
  EXPECT_DOUBLE_EQ(Real(r, 383), 0.3);
  EXPECT_DOUBLE_EQ(Real(r, 60), 0.3); // no psi2E in this version: kept
}

TEST(NadEc0Record, LegacyHeadLineAndBreakOff) {
  NAD_EC0_Record r;
  Init_NAD_EC0_Standard(&r);
  // Legacy version 0: only the seven persistent pairs of buildings.
  std::string text = " EC5 Parameter\n 17\n Lastfaktoren 0\n" + Numbers(14, 2.0, 0) +
                     Numbers(36, 0.9, 0) + " 5\n" + Numbers(120 + 159 + 12, 0.4, 0);
  FILE *file = Text_Stream(text);
  EXPECT_EQ(Read_NAD_EC0_Record(file, &r, 0), 1);
  fclose(file);
  EXPECT_DOUBLE_EQ(Real(r, 14), 2.0);
  EXPECT_DOUBLE_EQ(Real(r, 15), 1.0); // accidental pairs not carried
  EXPECT_DOUBLE_EQ(Real(r, 57), 0.9);
  EXPECT_DOUBLE_EQ(Real(r, 60), 0.4);

  // Head line behind the next set: nothing is read.
  NAD_EC0_Record before = r;
  file = Text_Stream("#NAD 3 «X»\n Lastfaktoren\n" + Numbers(56, 3.0, 0));
  EXPECT_EQ(Read_NAD_EC0_Record(file, &r, 0), 0);
  fclose(file);
  EXPECT_EQ(Compare_NAD_EC0_Record(&r, &before), 0);
  EXPECT_DOUBLE_EQ(Real(r, 1), 2.0);

  // A break-off keeps what the record held for the rest.
  file = Text_Stream(Numbers(20, 1.75, 0) + " x");
  EXPECT_EQ(Read_NAD_EC0_Record(file, &r, 1), 0);
  fclose(file);
  EXPECT_DOUBLE_EQ(Real(r, 20), 1.75);
  EXPECT_DOUBLE_EQ(Real(r, 21), 1.0);
}

} // namespace
