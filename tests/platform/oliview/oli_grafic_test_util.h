// Graphic blocks of output lists built in the viewer's tests: a record of a
// code with its numbers and text.
#ifndef TESTS_PLATFORM_OLIVIEW_OLI_GRAFIC_TEST_UTIL_H
#define TESTS_PLATFORM_OLIVIEW_OLI_GRAFIC_TEST_UTIL_H

#include <string>
#include <vector>

#include "platform/oliview/olimodel.h"

inline Oli_Grafic_Record Rec(int code, std::vector<double> numbers, const std::string &text = "",
                             int line = 0) {
  Oli_Grafic_Record rec;
  rec.code = code;
  rec.line = line;
  rec.numbers = numbers;
  rec.text = text;
  return rec;
}

#endif
