// The keyword reader of the load editor's text import on a file of 10000
// combinations of twelve values (both sides of a joint) with their names,
// as the import reads it: whole lines, a comma as the decimal point and the
// rest of each line as the name. The counter "bytes" is the file's size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stahl_ec3/anschluss/loads/edit_lasten.h"

namespace {

enum { COMBINATIONS = 10000, VALUES = 12, NAME_SLOT = 41 };

// Windows lines as the analysis programs write them.
std::string Load_File_Text() {
  std::string text = "Schnittgrößen Anschluss Pos. 12\r\n#SCHNITTE\r\n";
  char line[256];
  for (int k = 0; k < COMBINATIONS; ++k) {
    int n = 0;
    for (int i = 0; i < VALUES; ++i)
      n += snprintf(line + n, sizeof line - n, "%s%d,%03d", i ? "; " : "",
                    (k * 7 + i * 13) % 900 - 450, (k * 31 + i) % 1000);
    snprintf(line + n, sizeof line - n, " LK %d Wind links\r\n", k + 1);
    text += line;
  }
  return text + "#E\r\n";
}

void BM_Read_Keyword_Values(benchmark::State &state) {
  const std::string text = Load_File_Text();
  FILE *file = tmpfile();
  if (!file || fwrite(text.data(), 1, text.size(), file) != text.size()) {
    state.SkipWithError("no temporary file");
    return;
  }
  std::vector<double> values(size_t(COMBINATIONS) * VALUES);
  std::vector<char> names(size_t(COMBINATIONS) * NAME_SLOT);
  int rows = 0;
  for (auto _ : state) {
    rewind(file);
    Read_Keyword_Values(file, values.data(), VALUES, VALUES, COMBINATIONS * VALUES, names.data(),
                        NAME_SLOT, 'S', &rows);
    benchmark::DoNotOptimize(values.data());
  }
  fclose(file);
  if (rows != COMBINATIONS) state.SkipWithError("not every combination was read");
  state.counters["bytes"] = double(text.size());
  state.SetItemsProcessed(state.iterations() * COMBINATIONS);
}
BENCHMARK(BM_Read_Keyword_Values)->Unit(benchmark::kMillisecond);

} // namespace
