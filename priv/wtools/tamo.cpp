// A text duplicator and a nulling free over the checked allocation, and an
// fprintf that does nothing for a missing file.
#include "priv/wtools/tamo.h"

#include <cstdarg>

#include "zeklib/zekalloc.h"

char *Mem_Strdup(const char *text) {
  return Zek_Strdup("priv/wtools/tamo", __LINE__, "null", text);
}

void Mem_Free_Null(void **pointer) {
  if (!pointer || !*pointer) return;
  Zek_Free("priv/wtools/tamo", __LINE__, "null", *pointer);
  *pointer = nullptr;
}

int Fprintf_Checked(FILE *file, const char *format, ...) {
  if (!file || !format) return 0;
  va_list args;
  va_start(args, format);
  int n = vfprintf(file, format, args);
  va_end(args);
  return n;
}
