// A growable array of pointers; it never owns what its entries point to.
#ifndef ZEKLIB_PTRARR_H
#define ZEKLIB_PTRARR_H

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

#endif
