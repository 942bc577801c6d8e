// The check a supplementary check's tests share: the same call into the
// document and silently leaves equal statuses and byte-equal results.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_CHECK_TEST_UTIL_H
#define TESTS_STAHL_EC3_ANSCHLUSS_CHECK_TEST_UTIL_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "stahl_ec3/anschluss/model/combination_result.h"

// run(document, level) on result, first into stream, then silently from the
// same start; result ends as the silent run left it.
template <class Run>
void Expect_Silent_Equals_Documented(Combination_Result *result, FILE *stream, int level, Run run) {
  std::unique_ptr<Combination_Result> before(new Combination_Result(*result));
  const int documented = run(stream, level);
  std::unique_ptr<Combination_Result> after(new Combination_Result(*result));
  *result = *before;
  EXPECT_EQ(run(nullptr, level), documented) << "level " << level;
  EXPECT_EQ(std::memcmp(after.get(), result, sizeof(Combination_Result)), 0) << "level " << level;
}

#endif
