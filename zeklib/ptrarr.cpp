// A growable array of pointers: entries 0..count-1 are valid, the ones up to
// the capacity are null. The array never owns what its entries point to.
#include "zeklib/ptrarr.h"

#include <climits>

#include "zeklib/zekalloc.h"

namespace {
const char *const Source = "zeklib/ptrarr";
enum { GROWTH = 10 };
} // namespace

PtrArr *New_PtrArr(int capacity) {
  PtrArr *array = static_cast<PtrArr *>(Zek_Malloc(Source, __LINE__, "null", sizeof(PtrArr)));
  if (!array) return nullptr;
  array->table = nullptr;
  array->count = 0;
  array->capacity = 0;
  if (capacity > 0) {
    array->table = static_cast<void **>(
        Zek_Calloc(Source, __LINE__, "null", static_cast<size_t>(capacity), sizeof(void *)));
    if (!array->table) {
      Zek_Free(Source, __LINE__, "null", array);
      return nullptr;
    }
    array->capacity = capacity;
  }
  return array;
}

void Delete_PtrArr(PtrArr *array) {
  if (!array) return;
  Zek_Free(Source, __LINE__, "null", array->table);
  Zek_Free(Source, __LINE__, "null", array);
}

int Get_PtrArr_Count(const PtrArr *array) {
  return array ? array->count : 0;
}

void *Get_PtrArr_Item(const PtrArr *array, int index) {
  if (!array || index < 0 || index >= array->count) return nullptr;
  return array->table[index];
}

void *Set_PtrArr_Item(PtrArr *array, int index, void *pointer) {
  if (!array || index < 0) return nullptr;
  if (index >= array->capacity) {
    if (index == INT_MAX) return nullptr;
    int grown = array->capacity <= INT_MAX - GROWTH ? array->capacity + GROWTH : INT_MAX;
    if (index + 1 > grown) grown = index + 1;
    void **table = static_cast<void **>(Zek_Realloc(Source, __LINE__, "null", array->table,
                                                    static_cast<size_t>(grown) * sizeof(void *)));
    if (!table) return nullptr;
    for (int i = array->capacity; i < grown; ++i) table[i] = nullptr;
    array->table = table;
    array->capacity = grown;
  }
  void *old = nullptr;
  if (index >= array->count) {
    array->count = index + 1;
  } else {
    old = array->table[index];
  }
  array->table[index] = pointer;
  return old;
}

void *Find_PtrArr_Item(const PtrArr *array, const void *key,
                       int (*match)(const void *entry, const void *key), int *index) {
  int count = array ? array->count : 0;
  if (array && match) {
    for (int i = 0; i < count; ++i) {
      if (match(array->table[i], key)) {
        if (index) *index = i;
        return array->table[i];
      }
    }
  }
  if (index) *index = count;
  return nullptr;
}
