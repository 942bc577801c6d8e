// A growable array of pointers: entries 0..count-1 are valid, the ones up to
// the capacity are null. The array never owns what its entries point to.
#include "zeklib/ptrarr.h"

#include <climits>
#include <cstdlib>

#include "zeklib/zekalloc.h"

namespace {
// Keeps a pointer table that grows on demand, and adds small text stream helpers. Set and Insert
// enlarge the table through Grow_Table, while Resize sets an exact capacity; each of these nulls
// the new slots, so storing past the end leaves null gaps rather than stray pointers. New and
// Delete handle an array whose struct is on the heap, Init and Free one whose struct belongs to
// the caller. Sorting passes the caller's comparator through a file-wide variable, so only one
// sort may run at a time.
const char *const Source = "zeklib/ptrarr";
enum { GROWTH = 10 };

// Makes room for «needed» entries: the larger of that and the capacity + 10;
// new entries are null. 0 without memory (the array unchanged).
int Grow_Table(PtrArr *array, int needed) {
  if (needed <= 0) return 0;
  // Growing by at least 10 spares a reallocation per append: capacity 10 with 11 needed becomes
  // 20, with 50 needed 50. The INT_MAX branch keeps the addition from overflowing.
  int grown = array->capacity <= INT_MAX - GROWTH ? array->capacity + GROWTH : INT_MAX;
  if (needed > grown) grown = needed;
  void **table = static_cast<void **>(Zek_Realloc(Source, __LINE__, "null", array->table,
                                                  static_cast<size_t>(grown) * sizeof(void *)));
  // The result is held in a local until here because a failed realloc leaves the old block valid,
  // and array->table must go on pointing to it.
  if (!table) return 0;
  for (int i = array->capacity; i < grown; ++i) table[i] = nullptr;
  array->table = table;
  array->capacity = grown;
  return 1;
}

// The caller's comparator while Sort_PtrArr runs.
int (*Sort_Comparator)(const void *a, const void *b) = nullptr;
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
      // Without its table the struct is of no use to the caller, so it is released before the null
      // return.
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

// Returns the pointer that was replaced, so that the caller can release it. Null can also mean a
// new entry, a replaced null or a failure.
void *Set_PtrArr_Item(PtrArr *array, int index, void *pointer) {
  if (!array || index < 0) return nullptr;
  // INT_MAX is ruled out first, since index + 1 would overflow.
  if (index >= array->capacity && (index == INT_MAX || !Grow_Table(array, index + 1)))
    return nullptr;
  void *old = nullptr;
  if (index >= array->count) {
    // Storing at index 7 with three entries makes the count 8; entries 3 to 6 read as null.
    array->count = index + 1;
  } else {
    old = array->table[index];
  }
  array->table[index] = pointer;
  return old;
}

// The old table pointer is overwritten, not freed, so an array that still holds a table must go
// through Free_PtrArr first.
int Init_PtrArr(PtrArr *array, int capacity) {
  if (!array) return 0;
  array->table = nullptr;
  array->count = 0;
  array->capacity = 0;
  if (capacity <= 0) return 1;
  array->table = static_cast<void **>(
      Zek_Calloc(Source, __LINE__, "null", static_cast<size_t>(capacity), sizeof(void *)));
  if (!array->table) return 0;
  // The count stays 0: the slots are reserved, and Get_PtrArr_Item gives null for them until
  // something is stored.
  array->capacity = capacity;
  return 1;
}

int Resize_PtrArr(PtrArr *array, int capacity) {
  if (!array) return 0;
  // Handled apart because realloc with size 0 does not behave the same everywhere.
  if (capacity < 1) {
    Free_PtrArr(array);
    return 1;
  }
  void **table = static_cast<void **>(Zek_Realloc(Source, __LINE__, "null", array->table,
                                                  static_cast<size_t>(capacity) * sizeof(void *)));
  if (!table) return 0;
  for (int i = array->capacity; i < capacity; ++i) table[i] = nullptr;
  array->table = table;
  array->capacity = capacity;
  // The pointers cut off are dropped without being freed; a caller that owns their targets must
  // release them beforehand.
  if (array->count > capacity) array->count = capacity;
  return 1;
}

int Get_PtrArr_Capacity(const PtrArr *array) {
  return array ? array->capacity : 0;
}

void Free_PtrArr(PtrArr *array) {
  if (!array) return;
  Zek_Free(Source, __LINE__, "null", array->table);
  array->table = nullptr;
  array->count = 0;
  array->capacity = 0;
}

void *Insert_PtrArr_Item(PtrArr *array, int index, void *item) {
  if (!array || index < 0) return nullptr;
  if (index < array->count) {
    if (array->count == array->capacity) {
      if (array->count == INT_MAX || !Grow_Table(array, array->count + 1)) return nullptr;
    }
    // Runs from the top down so that each entry is copied before its slot is overwritten: with
    // three entries and index 1, 2 goes to 3, then 1 to 2.
    for (int i = array->count; i > index; --i) array->table[i] = array->table[i - 1];
    array->table[index] = item;
    ++array->count;
    return item;
  }
  if (index >= array->capacity) {
    if (index == INT_MAX || !Grow_Table(array, index + 1)) return nullptr;
  }
  array->table[index] = item;
  array->count = index + 1;
  return item;
}

void *Remove_PtrArr_Item(PtrArr *array, int index) {
  if (!array || index < 0 || index >= array->count) return nullptr;
  void *removed = array->table[index];
  --array->count;
  for (int i = index; i < array->count; ++i) array->table[i] = array->table[i + 1];
  // The vacated slot must become null again, or a later store past the end would bring the old
  // pointer back as an entry.
  array->table[array->count] = nullptr;
  return removed;
}

// qsort hands over addresses of table slots, so one level is taken off before the caller's
// comparator sees the entries. That comparator is set only during Sort_PtrArr and never receives
// null.
int Compare_PtrArr_Entries(const void *a, const void *b) {
  const void *first = *static_cast<void *const *>(a);
  const void *second = *static_cast<void *const *>(b);
  if (!first) return second ? 1 : 0;
  if (!second) return -1;
  return Sort_Comparator(first, second);
}

void Sort_PtrArr(PtrArr *array, int (*comparator)(const void *a, const void *b)) {
  if (!array || !comparator || array->count < 2) return;
  Sort_Comparator = comparator;
  qsort(array->table, static_cast<size_t>(array->count), sizeof(void *), Compare_PtrArr_Entries);
  Sort_Comparator = nullptr;
}

void *Find_PtrArr_Item(const PtrArr *array, const void *key,
                       int (*match)(const void *entry, const void *key), int *index) {
  int count = array ? array->count : 0;
  if (array && match) {
    for (int i = 0; i < count; ++i) {
      // Gets the entry itself, which may be null, whereas the comparators of the two searches
      // below get the address of the slot.
      if (match(array->table[i], key)) {
        if (index) *index = i;
        return array->table[i];
      }
    }
  }
  if (index) *index = count;
  return nullptr;
}

void *Find_PtrArr_Item_Cmp(const PtrArr *array, const void *key,
                           int (*comparator)(const void *entry, const void *key), int *index) {
  int count = array ? array->count : 0;
  if (comparator) {
    for (int i = 0; i < count; ++i) {
      if (comparator(&array->table[i], &key) == 0) {
        if (index) *index = i;
        return array->table[i];
      }
    }
  }
  if (index) *index = count;
  return nullptr;
}

void *Search_Sorted_PtrArr(const PtrArr *array, const void *key,
                           int (*comparator)(const void *entry, const void *key), int *index) {
  int spare = 0;
  if (!index) index = &spare;
  int count = array ? array->count : 0;
  *index = 0;
  if (count < 1 || !comparator) return nullptr;
  // The last entry is tested first, so a key beyond the end is settled in one comparison. Among
  // equal entries the last of the table wins if it matches, otherwise whichever the bisection
  // hits.
  int c = comparator(&array->table[count - 1], &key);
  if (c == 0) {
    *index = count - 1;
    return array->table[count - 1];
  }
  if (c < 0) {
    *index = count;
    return nullptr;
  }
  int c0 = comparator(&array->table[0], &key);
  if (c0 >= 0) return c0 == 0 ? array->table[0] : nullptr;
  int lo = 0, hi = count;
  // The key lies between the first and last entries here. In 10, 20, 30 the key 25 moves lo to 2
  // after 20 and hi to 2 after 30, so *index becomes 2.
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    int r = comparator(&array->table[mid], &key);
    if (r == 0) {
      *index = mid;
      return array->table[mid];
    }
    if (r > 0) {
      hi = mid;
      if (mid <= lo) break;
    } else {
      lo = mid + 1;
    }
  }
  *index = lo;
  return nullptr;
}

int Skip_Blanks(FILE *file) {
  if (!file) return EOF;
  int c;
  // The character returned has been consumed; a caller that wants it back in the stream must push
  // it back.
  do c = fgetc(file);
  while (c == '\t' || c == '\n' || c == ' ');
  return c;
}

int Skip_Line(FILE *file) {
  if (!file) return EOF;
  int c;
  do c = fgetc(file);
  while (c != '\n' && c != EOF);
  return c;
}

int Read_Line(FILE *file, char *buffer, int size) {
  if (!buffer || size < 1) return -1;
  buffer[0] = '\0';
  if (!file) return 1;
  int stored = 0;
  // One byte is kept for the terminator. With size 4, "abcdef" stores "abc" and returns 4; an
  // empty line and the end of the file both return 1.
  while (stored < size - 1) {
    int c = fgetc(file);
    if (c == '\n' || c == EOF) {
      buffer[stored] = '\0';
      return stored + 1;
    }
    buffer[stored++] = static_cast<char>(c);
  }
  // The buffer is full: the rest of the line goes unread.
  Skip_Line(file);
  buffer[stored] = '\0';
  return size;
}

int Write_Framed_Text(FILE *file, const char *text, int opening, int closing) {
  if (!file) return 1;
  if (fprintf(file, "%c%s%c", opening, text ? text : "", closing) < 0) return 1;
  // The stream's error flag also reports a failure left over from earlier writes.
  return ferror(file) ? 1 : 0;
}
