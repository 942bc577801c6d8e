// Old blocks of the bolt component records, cut from a block of the current
// version: the first count words with the version word replaced.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_COMPONENTS_BOLT_RECORDS_TEST_UTIL_H
#define TESTS_STAHL_EC3_ANSCHLUSS_COMPONENTS_BOLT_RECORDS_TEST_UTIL_H

#include <string>
#include <vector>

#include "common/test_util.h"
#include "component_records_table.h"

inline std::string Old_Block(const std::string &block, int version, size_t count) {
  const std::vector<std::string> words = Block_Words(block);
  std::string out = " " + std::to_string(version);
  for (size_t i = 1; i < count && i < words.size(); ++i) out += " " + words[i];
  return out + "\n";
}

// The number of words a sub-record writer puts into a block.
template <class W> size_t Block_Word_Count(W write) {
  return Block_Words(Component_Block_Bytes(write)).size();
}

#endif
