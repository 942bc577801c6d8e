// zeklib/ (library zeklib): the environment library, over orvantwin only.
//   zekalloc, zekabort    checked allocation and the out-of-memory end
//   basepath              the position's base path, its files and suffixes
//   zeksave               save streams (Open/Commit/Abandon_Save_Stream,
//                         Save_Data_File) and the openers of outside input
//   zekmode               Refresh_Mode and Import_Mode (set by the programs'
//                         tops: zekmode.h says who)
//   zektext, zektools_text, zekscan, zekreadnum   texts, line and number readers
//   zekgeom, ctools*      geometry and numerics, section values of polygons
//   ptrarr                the pointer array
//   zekexport, zekparam, zekexputil   objects of sibling programs, their axes
//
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

// Hooks of the allocation module that keep no statistics: they take no
// arguments and do nothing.
int Zek_Alloc_Is_Ready(void);     // 1
int Zek_Alloc_Block_Count(void);  // 0
int Zek_Alloc_Bytes_In_Use(void); // 0
int Zek_Alloc_Check_Heap(void);   // 0: no damage found
void Zek_Alloc_Init(void);
void Zek_Alloc_Exit(void);
void Zek_Alloc_Dump(void);
void Zek_Alloc_Reset_Statistics(void);

#endif
