// Test stand-in for a started program: writes its arguments after the first
// one per line into the file named by the first and ends with 0 (2 when the
// file cannot be written).
#include <cstdio>

int main(int argc, char **argv) {
  if (argc < 2) return 2;
  FILE *out = fopen(argv[1], "w");
  if (!out) return 2;
  for (int i = 2; i < argc; ++i) fprintf(out, "%s\n", argv[i]);
  return fclose(out) == 0 ? 0 : 2;
}
