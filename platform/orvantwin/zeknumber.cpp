// Numbers as texts for the list's tables: fixed, whole and compact forms.
#include <cstdio>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"

namespace {
enum { BUFFERS = 8, MAX_DECIMALS = 15, MAX_WIDTH = FORMAT_NUMBER_SIZE - 1 };
char Buffers[BUFFERS][FORMAT_NUMBER_SIZE];
int Next_Buffer = 0;

int Clamp(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}
} // namespace

const char *formatNumber(double value, int flags, int width, int reserved, int decimals) {
  (void)reserved;
  // Results rotate through eight static buffers, so the eighth call after this one overwrites the
  // text returned here.
  char *text = Buffers[Next_Buffer];
  Next_Buffer = (Next_Buffer + 1) % BUFFERS;
  width = Clamp(width, 0, MAX_WIDTH);
  decimals = Clamp(decimals, 0, MAX_DECIMALS);
  if (flags == FORMAT_NUMBER_INTEGER) {
    snprintf(text, FORMAT_NUMBER_SIZE, "%*.0f", width, value);
  } else if (flags == FORMAT_NUMBER_COMPACT) {
    snprintf(text, FORMAT_NUMBER_SIZE, "%.*f", decimals, value);
    // Zeros are cut only behind a decimal point: 2.500 becomes 2.5 and 3.000 becomes 3, while 100
    // printed with no decimals keeps its zeros.
    if (strchr(text, '.')) {
      size_t n = strlen(text);
      while (n > 0 && text[n - 1] == '0') text[--n] = '\0';
      if (n > 0 && text[n - 1] == '.') text[--n] = '\0';
    }
    // With two decimals -0.001 prints as -0.00, which the cutting above leaves as -0.
    if (strcmp(text, "-0") == 0) strcpy(text, "0");
  } else {
    snprintf(text, FORMAT_NUMBER_SIZE, "%*.*f", width, decimals, value);
  }
  return text;
}
