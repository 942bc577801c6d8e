// Readers of reals and integers from text files.
#include "zeklib/zekreadnum.h"

#include <cctype>
#include <cmath>

int Read_Line_Doubles(FILE *file, double *values, int count) {
  char line[200];
  if (!file || feof(file) || !fgets(line, sizeof line, file)) {
    if (values)
      for (int i = 0; i < count; ++i) values[i] = 0.0;
    return 0;
  }
  if (count <= 0 || !values) return 1;
  int stored = 0;
  const char *p = line;
  while (stored < count) {
    while (*p && isspace(static_cast<unsigned char>(*p))) ++p;
    double value;
    if (sscanf(p, "%lf", &value) != 1 || !std::isfinite(value)) break;
    values[stored++] = value;
    while (*p && !isspace(static_cast<unsigned char>(*p))) ++p;
  }
  for (int i = stored; i < count; ++i) values[i] = 0.0;
  return 1;
}

int Read_Doubles(FILE *file, double *values, int count) {
  if (!file || !values || count <= 0) return 0;
  int read = 0;
  while (read < count && fscanf(file, " %lf", &values[read]) == 1 && std::isfinite(values[read]))
    ++read;
  for (int i = read; i < count; ++i) values[i] = 0.0;
  return read;
}

int Read_Ints(FILE *file, int *values, int count) {
  if (!file || !values || count <= 0) return 0;
  int read = 0;
  while (read < count && fscanf(file, " %i", &values[read]) == 1) ++read;
  for (int i = read; i < count; ++i) values[i] = 0;
  return read;
}
