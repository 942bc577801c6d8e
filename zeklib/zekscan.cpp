// Checks of numbers converted from outside input.
#include "zeklib/zekscan.h"

#include <cmath>
#include <cstring>

// Tests converted numbers for finiteness and keeps a record of the last refused count.
// Note_Refused_Count fills that one static record, a later note replacing the earlier, and
// Refused_Count_Text words it until Forget_Refused_Count clears it.
int All_Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return 0;
  return 1;
}

int All_Finite_Reals(const double *values, int count) {
  // A null array passes only with nothing to test: count 0 gives 1, count 3 gives 0.
  if (!values) return count <= 0;
  for (int i = 0; i < count; i++)
    if (!std::isfinite(values[i])) return 0;
  return 1;
}

int All_Finite_Floats(const float *values, int count) {
  if (!values) return count <= 0;
  for (int i = 0; i < count; i++)
    if (!std::isfinite(values[i])) return 0;
  return 1;
}

int Scan_Finite_Real(FILE *file, double *value) {
  if (!file || !value) return 0;
  double read = 0.0;
  // Reading into a local keeps *value intact on refusal, though a refused number such as "1e999"
  // is already consumed from the file.
  if (fscanf(file, "%lf", &read) != 1 || !std::isfinite(read)) return 0;
  *value = read;
  return 1;
}

namespace {

struct Refused_Count {
  int noted;
  char field[120];
  long value, low, high;
};
Refused_Count Refused = {0, "", 0, 0, 0};

} // namespace

void Note_Refused_Count(const char *field, long value, long low, long high) {
  Refused.noted = 1;
  // Copies the name, cut to 119 characters, so the caller's string need not outlive the call.
  snprintf(Refused.field, sizeof Refused.field, "%s", field ? field : "");
  Refused.value = value;
  Refused.low = low;
  Refused.high = high;
}

void Forget_Refused_Count(void) {
  Refused.noted = 0;
}

int Refused_Count_Text(char *text, size_t size) {
  if (!text || size == 0) return 0;
  text[0] = '\0';
  if (!Refused.noted) return 0;
  // Whatever is not below low is worded as above high: with bounds 0 and 50, -1 gives "< min 0"
  // and 51 "> max 50".
  if (Refused.value < Refused.low)
    snprintf(text, size, "%s = %ld < min %ld", Refused.field, Refused.value, Refused.low);
  else
    snprintf(text, size, "%s = %ld > max %ld", Refused.field, Refused.value, Refused.high);
  return 1;
}
