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

int Zek_Alloc_Is_Ready(void) {
  return 1;
}
int Zek_Alloc_Block_Count(void) {
  return 0;
}
int Zek_Alloc_Bytes_In_Use(void) {
  return 0;
}
int Zek_Alloc_Check_Heap(void) {
  return 0;
}
void Zek_Alloc_Init(void) {}
void Zek_Alloc_Exit(void) {}
void Zek_Alloc_Dump(void) {}
void Zek_Alloc_Reset_Statistics(void) {}
