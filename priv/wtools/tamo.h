// Small helpers over the checked allocation, and an fprintf that ignores a
// missing file (the graphic records are written with it).
#ifndef WTOOLS_TAMO_H
#define WTOOLS_TAMO_H

#include <cstdio>

char *Mem_Strdup(const char *text);
void Mem_Free_Null(void **pointer);
int Fprintf_Checked(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));

#endif
