// The record readers of the annex set files refuse reals that are no finite
// numbers: the first real of every written record replaced by nan, inf or a
// number beyond a double ends the read as a cut record does.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"

#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"

namespace {

// Reads the text with one record reader; the reader's own result.
typedef int (*Text_Reader)(FILE *);
// The standard record as the set file holds it.
typedef void (*Text_Writer)(FILE *);

std::string Written(Text_Writer write) {
  FILE *fp = tmpfile();
  write(fp);
  std::string s = Stream_Bytes(fp);
  fclose(fp);
  return s;
}

int Read_Text(Text_Reader read, const std::string &text) {
  FILE *fp = Text_Stream(text);
  int result = read(fp);
  fclose(fp);
  return result;
}

// The text with its first token holding a decimal point replaced.
std::string With_First_Real(const std::string &text, const char *word) {
  size_t dot = text.find('.');
  if (dot == std::string::npos) return text;
  size_t start = text.find_last_of(" \n\t", dot) + 1;
  size_t end = text.find_first_of(" \n\t", dot);
  return text.substr(0, start) + word + text.substr(end);
}

NAD_EC0_Record ec0;
NAD_EC2_Record ec2;
NAD_EC3_Record ec3;
NAD_EC3_1_Record ec3_1;
NAD_EC3_8_Record ec3_8;
NAD_EC5_Record ec5;
NAD_EC6_Record ec6;
NAD_EC9_Record ec9;

struct Case {
  const char *name;
  Text_Writer write;
  Text_Reader read;
};

const Case Cases[] = {
    {"EC0", [](FILE *f) { Init_NAD_EC0_Standard(&ec0), Write_NAD_EC0_Record(f, &ec0); },
     [](FILE *f) { return Read_NAD_EC0_Record(f, &ec0, 1); }},
    {"EC2", [](FILE *f) { Init_NAD_EC2_Standard(&ec2), Write_NAD_EC2_Record(f, &ec2); },
     [](FILE *f) { return Read_NAD_EC2_Record(f, &ec2); }},
    {"EC3", [](FILE *f) { Init_NAD_EC3_Standard(&ec3), Write_NAD_EC3_Record(f, &ec3); },
     [](FILE *f) { return Read_NAD_EC3_Record(f, &ec3, 1); }},
    {"EC3-1", [](FILE *f) { Init_NAD_EC3_1_Standard(&ec3_1), Write_NAD_EC3_1_Record(f, &ec3_1); },
     [](FILE *f) { return Read_NAD_EC3_1_Record(f, &ec3_1); }},
    {"EC3-8", [](FILE *f) { Init_NAD_EC3_8_Standard(&ec3_8), Write_NAD_EC3_8_Record(f, &ec3_8); },
     [](FILE *f) { return Read_NAD_EC3_8_Record(f, &ec3_8); }},
    {"EC5", [](FILE *f) { Init_NAD_EC5_Standard(&ec5), Write_NAD_EC5_Record(f, &ec5); },
     [](FILE *f) { return Read_NAD_EC5_Record(f, &ec5, 1); }},
    {"EC6", [](FILE *f) { Init_NAD_EC6_Standard(&ec6), Write_NAD_EC6_Record(f, &ec6); },
     [](FILE *f) { return Read_NAD_EC6_Record(f, &ec6); }},
    {"EC9", [](FILE *f) { Init_NAD_EC9_Standard(&ec9), Write_NAD_EC9_Record(f, &ec9); },
     [](FILE *f) { return Read_NAD_EC9_Record(f, &ec9); }},
};

TEST(NadRecordReaders, RealsThatAreNoFiniteNumbersAreRefused) {
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Written(c.write);
    ASSERT_NE(text.find('.'), std::string::npos);
    const int good = Read_Text(c.read, text);
    // A record cut after its first item gives the reader's failure result.
    const int cut = Read_Text(c.read, text.substr(0, text.find('.')));
    ASSERT_NE(good, cut);
    for (const char *word : {"nan", "-inf", "1e999"})
      EXPECT_EQ(Read_Text(c.read, With_First_Real(text, word)), cut) << word;
  }
}

// The deflection tables at the end of the EN 1993-1-1 record are read without
// a check of each item: a value that is no number keeps the standard value.
TEST(NadRecordReaders, DeflectionTableKeepsTheStandardForNoNumber) {
  NAD_EC3_1_Record standard;
  Init_NAD_EC3_1_Standard(&standard);
  std::string text = Written([](FILE *f) {
    Init_NAD_EC3_1_Standard(&ec3_1);
    Write_NAD_EC3_1_Record(f, &ec3_1);
  });
  // The last written real is the last item of the plastic table.
  size_t end = text.find_last_not_of(" \n");
  size_t start = text.find_last_of(" \n", end) + 1;
  text = text.substr(0, start) + "nan" + text.substr(end + 1);
  ASSERT_EQ(Read_Text(Cases[3].read, text), 0);
  EXPECT_TRUE(std::isfinite(ec3_1.L_e0_plastic[4]));
  EXPECT_EQ(ec3_1.L_e0_plastic[4], standard.L_e0_plastic[4]);
}

} // namespace
