// A growable array of pointers; it never owns what its entries point to.
#ifndef ZEKLIB_PTRARR_H
#define ZEKLIB_PTRARR_H

#include <cstdio>

struct PtrArr {
  void **table;
  int count;
  int capacity;
};

PtrArr *New_PtrArr(int capacity);
void Delete_PtrArr(PtrArr *array);
int Get_PtrArr_Count(const PtrArr *array);
void *Get_PtrArr_Item(const PtrArr *array, int index);
void *Set_PtrArr_Item(PtrArr *array, int index, void *pointer);
void *Find_PtrArr_Item(const PtrArr *array, const void *key,
                       int (*match)(const void *entry, const void *key), int *index);

// Empties an array in place (table freed, entries not).
void Free_PtrArr(PtrArr *array);
// Inserts at index (moving later entries up) or stores at or past the end;
// the item, or null for a negative index or without memory.
void *Insert_PtrArr_Item(PtrArr *array, int index, void *item);
// qsort by comparator(entry a, entry b); null entries go last.
void Sort_PtrArr(PtrArr *array, int (*comparator)(const void *a, const void *b));
int Compare_PtrArr_Entries(const void *a, const void *b);

// Writes the opening character, the text (none for null) and the closing
// character; 0, or 1 for a null file or a failed write.
int Write_Framed_Text(FILE *file, const char *text, int opening, int closing);

#endif
