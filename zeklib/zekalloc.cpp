// Checked allocation: every call names its call site; the identifiers are
// only passed, and a null result goes back to the caller unchanged.
#include "zeklib/zekalloc.h"

#include <cstdlib>
#include <cstring>

void *Zek_Malloc(const char *, int, const char *, size_t size) {
  return malloc(size);
}

void *Zek_Calloc(const char *, int, const char *, size_t count, size_t size) {
  return calloc(count, size);
}

void *Zek_Realloc(const char *, int, const char *, void *pointer, size_t size) {
  return realloc(pointer, size);
}

char *Zek_Strdup(const char *, int, const char *, const char *text) {
  if (!text) return nullptr;
  size_t n = strlen(text) + 1;
  char *copy = static_cast<char *>(malloc(n));
  if (copy) memcpy(copy, text, n);
  return copy;
}

void Zek_Free(const char *, int, const char *, void *pointer) {
  free(pointer);
}
