// Allocation of records, tables and arrays; every call names its call site.
// A null result is handed back: the caller decides what follows.
#ifndef ZEKLIB_ZEKALLOC_H
#define ZEKLIB_ZEKALLOC_H

#include <cstddef>

void *Zek_Malloc(const char *file, int line, const char *tag, size_t size);
void *Zek_Calloc(const char *file, int line, const char *tag, size_t count, size_t size);
void *Zek_Realloc(const char *file, int line, const char *tag, void *pointer, size_t size);
char *Zek_Strdup(const char *file, int line, const char *tag, const char *text);
void Zek_Free(const char *file, int line, const char *tag, void *pointer);

// Ends the session after the fixed three-line message when memory runs out;
// the record families call it on a null allocation. Exit code 0.
[[noreturn]] void Abort_Out_Of_Memory(void);

#endif
