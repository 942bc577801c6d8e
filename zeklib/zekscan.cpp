// Checks of numbers converted from outside input.
#include "zeklib/zekscan.h"

#include <cmath>

int All_Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return 0;
  return 1;
}

int All_Finite_Reals(const double *values, int count) {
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
  if (fscanf(file, "%lf", &read) != 1 || !std::isfinite(read)) return 0;
  *value = read;
  return 1;
}
