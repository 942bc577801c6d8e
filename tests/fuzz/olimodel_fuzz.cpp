// libFuzzer entry for the reader of the output list: any bytes must parse
// without a crash, a leak or undefined behaviour, and every block kept must
// be consistent for the drawing (counts match the numbers kept).
// Build (one line, from the repository root), then run on a copy of the
// golden lists as corpus (libFuzzer adds its findings to that folder):
// clang-format off
//   clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -I. tests/fuzz/olimodel_fuzz.cpp platform/oliview/olimodel.cpp -o /tmp/olimodel_fuzz
//   mkdir -p /tmp/olimodel_corpus && cp tests/golden/*/*.oli /tmp/olimodel_corpus && /tmp/olimodel_fuzz -max_total_time=60 /tmp/olimodel_corpus
// clang-format on
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/oliview/olimodel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Oli_Document doc;
  int problems = Parse_OLI_Document(reinterpret_cast<const char *>(data), size, &doc, nullptr);
  if (problems != doc.problems || problems < 0) abort();
  for (const Oli_Block &block : doc.blocks) {
    if (block.style.tabs.count < 0 || block.style.tabs.count > OLI_MODEL_MAX_TABS) abort();
    for (const Oli_Grafic_Record &record : block.records) {
      const std::vector<double> &v = record.numbers;
      if (record.code == 18 && (v.empty() || v.size() < 1 + 2 * static_cast<size_t>(v[0]))) abort();
      if (record.code == 38 && (v.empty() || v.size() < 2 + static_cast<size_t>(v[0]))) abort();
    }
  }
  return 0;
}
