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

// Sets up an array in place with capacity null entries (none for capacity
// <= 0); 1, or 0 without memory (the array then empty).
int Init_PtrArr(PtrArr *array, int capacity);
// Empties an array in place (table freed, entries not).
void Free_PtrArr(PtrArr *array);
// Reallocates the table to exactly capacity entries, cutting the count;
// below 1 empties the array. 1, or 0 without memory (array unchanged).
int Resize_PtrArr(PtrArr *array, int capacity);
int Get_PtrArr_Capacity(const PtrArr *array);
// Inserts at index (moving later entries up) or stores at or past the end;
// the item, or null for a negative index or without memory.
void *Insert_PtrArr_Item(PtrArr *array, int index, void *item);
// qsort by comparator(entry a, entry b); null entries go last.
// Takes out the entry at index, moving later ones down; null outside the
// entries.
void *Remove_PtrArr_Item(PtrArr *array, int index);
void Sort_PtrArr(PtrArr *array, int (*comparator)(const void *a, const void *b));
int Compare_PtrArr_Entries(const void *a, const void *b);
// Both searches call comparator(&entry, &key), as bsearch does on a table of
// pointers. The first entry giving 0, its index in *index; else null and
// *index = count.
void *Find_PtrArr_Item_Cmp(const PtrArr *array, const void *key,
                           int (*comparator)(const void *entry, const void *key), int *index);
// Binary search of an ascending table; without a match null and *index is
// where the key would go to keep the order.
void *Search_Sorted_PtrArr(const PtrArr *array, const void *key,
                           int (*comparator)(const void *entry, const void *key), int *index);

// The first character that is no tab, newline or blank (EOF included).
int Skip_Blanks(FILE *file);
// Reads past the end of the line; the newline, or EOF.
int Skip_Line(FILE *file);
// One line without its newline into buffer (at most size-1 characters, the
// rest of a longer line skipped); the stored length + 1, -1 for a null
// buffer or size < 1; a null file gives the empty text.
int Read_Line(FILE *file, char *buffer, int size);

// Writes the opening character, the text (none for null) and the closing
// character; 0, or 1 for a null file or a failed write.
int Write_Framed_Text(FILE *file, const char *text, int opening, int closing);

#endif
