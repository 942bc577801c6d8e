/*
 * Exercises the growing pointer array, the framed text writer and the line readers, and compares
 * return values, struct fields and stream contents. The arrays are given addresses of local or
 * static ints, so an entry is recognised by its address and the array must not free what it points
 * to. The plain find hands its comparator the entry itself, while the Cmp find and the sorted
 * search hand over the address of the entry and the address of the key. Arrays from New_PtrArr end
 * with Delete_PtrArr; arrays on the stack are emptied with Free_PtrArr or a resize to 0.
 */
#include "zeklib/ptrarr.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/test_util.h"
#include "text_file_test_util.h"

namespace {

// An equality test, not an ordering: nonzero means a match. The null check has to come first,
// since the array may hold null entries; they match no key and are not dereferenced.
int Same_Int(const void *entry, const void *key) {
  return entry && *static_cast<const int *>(entry) == *static_cast<const int *>(key);
}

TEST(PtrArr, NewArray) {
  PtrArr *a = New_PtrArr(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->table, nullptr);
  EXPECT_EQ(a->capacity, 0);
  EXPECT_EQ(Get_PtrArr_Count(a), 0);
  Delete_PtrArr(a);
  a = New_PtrArr(5);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->capacity, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a->table[i], nullptr);
  Delete_PtrArr(a);
  Delete_PtrArr(nullptr);
}

TEST(PtrArr, GrowsByTenOrToTheIndex) {
  int x = 1;
  PtrArr *a = New_PtrArr(0);
  // Index 0 needs a single entry, but the table grows in steps of ten, so capacity 0 becomes 10.
  EXPECT_EQ(Set_PtrArr_Item(a, 0, &x), nullptr);
  EXPECT_EQ(a->capacity, 10);
  EXPECT_EQ(Get_PtrArr_Count(a), 1);
  EXPECT_EQ(Get_PtrArr_Item(a, 0), &x);
  // Index 10 on capacity 10: ten more entries.
  EXPECT_EQ(Set_PtrArr_Item(a, 10, &x), nullptr);
  EXPECT_EQ(a->capacity, 20);
  EXPECT_EQ(Get_PtrArr_Count(a), 11);
  // Growing must clear the added part of the table, because the skipped entries are readable once
  // the count passes them. Entries 0 and 10 are the two that were set.
  for (int i = 1; i < 20; ++i)
    if (i != 10) {
      EXPECT_EQ(a->table[i], nullptr) << i;
    }
  Delete_PtrArr(a);

  a = New_PtrArr(10);
  // Ten more entries would give 20, too few for index 25, so the table grows to exactly 25 + 1 =
  // 26.
  EXPECT_EQ(Set_PtrArr_Item(a, 25, &x), nullptr);
  EXPECT_EQ(a->capacity, 26);
  EXPECT_EQ(Get_PtrArr_Count(a), 26);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(Get_PtrArr_Item(a, i), nullptr) << i;
  EXPECT_EQ(Get_PtrArr_Item(a, 25), &x);
  Delete_PtrArr(a);
}

TEST(PtrArr, ReplaceReturnsTheOldEntry) {
  int x = 1, y = 2;
  PtrArr *a = New_PtrArr(4);
  EXPECT_EQ(Set_PtrArr_Item(a, 2, &x), nullptr);
  EXPECT_EQ(Set_PtrArr_Item(a, 2, &y), &x);
  EXPECT_EQ(Get_PtrArr_Item(a, 2), &y);
  // An empty entry below the count: null comes back, the count stays.
  EXPECT_EQ(Set_PtrArr_Item(a, 0, &x), nullptr);
  EXPECT_EQ(Get_PtrArr_Count(a), 3);
  EXPECT_EQ(a->capacity, 4);
  Delete_PtrArr(a);
}

TEST(PtrArr, IndexOutsideTheArray) {
  int x = 1;
  PtrArr *a = New_PtrArr(2);
  // Null is also the result of a set into an empty entry, so it cannot tell a refused index from a
  // stored one. The unchanged count and capacity show the refusal.
  EXPECT_EQ(Set_PtrArr_Item(a, -1, &x), nullptr);
  EXPECT_EQ(Get_PtrArr_Count(a), 0);
  EXPECT_EQ(a->capacity, 2);
  Set_PtrArr_Item(a, 0, &x);
  EXPECT_EQ(Get_PtrArr_Item(a, -1), nullptr);
  // Index 1 is within capacity 2 but not below the count of 1: reading is bounded by the count.
  EXPECT_EQ(Get_PtrArr_Item(a, 1), nullptr);
  EXPECT_EQ(Get_PtrArr_Item(nullptr, 0), nullptr);
  EXPECT_EQ(Set_PtrArr_Item(nullptr, 0, &x), nullptr);
  Delete_PtrArr(a);
}

TEST(PtrArr, Find) {
  int values[] = {7, 8, 9};
  int key = 9, missing = 5, index = -1;
  PtrArr *a = New_PtrArr(0);
  EXPECT_EQ(Find_PtrArr_Item(a, &key, Same_Int, &index), nullptr);
  // A miss sets the index to the count, which is 0 for an empty array and 4 in the last search
  // below.
  EXPECT_EQ(index, 0);
  Set_PtrArr_Item(a, 0, &values[0]);
  Set_PtrArr_Item(a, 2, &values[2]); // entry 1 stays null
  // The same address stands at 2 and 3, so the search must report 2, the first match.
  Set_PtrArr_Item(a, 3, &values[2]);
  EXPECT_EQ(Find_PtrArr_Item(a, &key, Same_Int, &index), &values[2]);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(Find_PtrArr_Item(a, &missing, Same_Int, &index), nullptr);
  EXPECT_EQ(index, 4);
  Delete_PtrArr(a);
}

} // namespace

namespace {

int Values[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

TEST(PtrArrInsert, PastTheEndOfAnEmptyArray) {
  PtrArr array = {nullptr, 0, 0};
  // Insert returns the entry it stored, whereas Set returns the one it replaced; null means the
  // index was refused. Index 5 in an empty array leaves 0 to 4 null and raises the count to 6.
  EXPECT_EQ(Insert_PtrArr_Item(&array, 5, &Values[5]), &Values[5]);
  EXPECT_EQ(array.capacity, 10);
  EXPECT_EQ(array.count, 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(array.table[i], nullptr);
  EXPECT_EQ(array.table[5], &Values[5]);
  EXPECT_EQ(Insert_PtrArr_Item(&array, -1, &Values[1]), nullptr);
  EXPECT_EQ(array.count, 6);
  Free_PtrArr(&array);
  EXPECT_EQ(array.table, nullptr);
  EXPECT_EQ(array.count, 0);
  EXPECT_EQ(array.capacity, 0);
}

TEST(PtrArrInsert, AtTheFrontOfAFullArrayShiftsEverything) {
  PtrArr *array = New_PtrArr(10);
  // An insert at an index equal to the count appends, so these ten calls fill capacity 10 without
  // growing.
  for (int i = 0; i < 10; ++i) Insert_PtrArr_Item(array, i, &Values[i]);
  ASSERT_EQ(array->count, 10);
  // The eleventh entry forces the growth to 20, and each old entry moves up by one: Values[0] goes
  // to index 1, Values[9] to index 10.
  EXPECT_EQ(Insert_PtrArr_Item(array, 0, &Values[11]), &Values[11]);
  EXPECT_EQ(array->capacity, 20);
  EXPECT_EQ(array->count, 11);
  EXPECT_EQ(array->table[0], &Values[11]);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(array->table[i], &Values[i - 1]) << i;
  EXPECT_EQ(array->table[11], nullptr);
  Delete_PtrArr(array);
}

// Takes the entries themselves and reads both without a null check, so the sort has to keep null
// entries away from it. The result is positive when b is larger, which puts larger values first.
int Compare_Ints_Descending(const void *a, const void *b) {
  return *static_cast<const int *>(b) - *static_cast<const int *>(a);
}

TEST(PtrArrSort, ComparesEntriesAndPutsNullsLast) {
  PtrArr *array = New_PtrArr(0);
  // A negative number stands for a null entry; the others are indexes into Values.
  int order[] = {3, -1, 7, -1, 1, 9};
  for (int i = 0; i < 6; ++i) {
    Insert_PtrArr_Item(array, i, order[i] < 0 ? nullptr : &Values[order[i]]);
  }
  Sort_PtrArr(array, Compare_Ints_Descending);
  EXPECT_EQ(array->table[0], &Values[9]);
  EXPECT_EQ(array->table[1], &Values[7]);
  EXPECT_EQ(array->table[2], &Values[3]);
  EXPECT_EQ(array->table[3], &Values[1]);
  EXPECT_EQ(array->table[4], nullptr);
  EXPECT_EQ(array->table[5], nullptr);
  Delete_PtrArr(array);
}

TEST(WriteFramedText, FramesTheText) {
  FILE *file = tmpfile();
  ASSERT_NE(file, nullptr);
  // Here 0 means success and 1 failure. A null text is written like an empty one, as the two frame
  // bytes with nothing between.
  EXPECT_EQ(Write_Framed_Text(file, "Tr\x84ger", 0xAE, 0xAF), 0);
  EXPECT_EQ(Write_Framed_Text(file, nullptr, 0xAE, 0xAF), 0);
  EXPECT_EQ(Write_Framed_Text(file, "", '<', '>'), 0);
  EXPECT_EQ(Stream_Bytes(file), "\xAETr\x84ger\xAF\xAE\xAF<>");
  fclose(file);
  EXPECT_EQ(Write_Framed_Text(nullptr, "x", 0xAE, 0xAF), 1);
}

TEST(PtrArrInPlace, InitResizeAndCapacity) {
  PtrArr array = {reinterpret_cast<void **>(&Values[0]), 3, 4}; // garbage before Init
  // Init must overwrite the old table pointer without freeing it: here it leads into a static
  // array, not to heap memory.
  EXPECT_EQ(Init_PtrArr(&array, 0), 1);
  EXPECT_EQ(array.table, nullptr);
  EXPECT_EQ(array.count, 0);
  EXPECT_EQ(Get_PtrArr_Capacity(&array), 0);
  ASSERT_EQ(Init_PtrArr(&array, 4), 1);
  EXPECT_EQ(Get_PtrArr_Capacity(&array), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(array.table[i], nullptr);

  // Index 4 meets the full capacity of 4 and adds ten, hence 14; indexes 5 and 6 then fit.
  for (int i = 0; i < 7; ++i) Insert_PtrArr_Item(&array, i, &Values[i]);
  EXPECT_EQ(array.capacity, 14);
  // Shrinking below the count cuts the count too, from 7 to 3.
  ASSERT_EQ(Resize_PtrArr(&array, 3), 1);
  EXPECT_EQ(array.count, 3);
  EXPECT_EQ(array.capacity, 3);
  EXPECT_EQ(array.table[2], &Values[2]);
  // Growing again: the new entries are null, the count stays.
  ASSERT_EQ(Resize_PtrArr(&array, 6), 1);
  EXPECT_EQ(array.count, 3);
  for (int i = 3; i < 6; ++i) EXPECT_EQ(array.table[i], nullptr) << i;
  // A resize to 0 releases the table, so no Free_PtrArr has to follow.
  EXPECT_EQ(Resize_PtrArr(&array, 0), 1);
  EXPECT_EQ(array.table, nullptr);
  EXPECT_EQ(array.count, 0);
  EXPECT_EQ(array.capacity, 0);
}

TEST(PtrArrRemove, MovesLaterEntriesDownAndClearsTheSlot) {
  PtrArr *array = New_PtrArr(0);
  EXPECT_EQ(Remove_PtrArr_Item(array, 0), nullptr);
  Insert_PtrArr_Item(array, 0, &Values[4]);
  // With one entry, index 1 is just past the end and is refused like a negative index.
  EXPECT_EQ(Remove_PtrArr_Item(array, 1), nullptr);
  EXPECT_EQ(Remove_PtrArr_Item(array, 0), &Values[4]);
  EXPECT_EQ(array->count, 0);
  EXPECT_EQ(array->table[0], nullptr);

  for (int i = 0; i < 4; ++i) Insert_PtrArr_Item(array, i, &Values[i]);
  EXPECT_EQ(Remove_PtrArr_Item(array, -1), nullptr);
  EXPECT_EQ(Remove_PtrArr_Item(array, 4), nullptr);
  EXPECT_EQ(Remove_PtrArr_Item(array, 1), &Values[1]);
  ASSERT_EQ(array->count, 3);
  EXPECT_EQ(array->table[0], &Values[0]);
  EXPECT_EQ(array->table[1], &Values[2]);
  EXPECT_EQ(array->table[2], &Values[3]);
  EXPECT_EQ(array->table[3], nullptr);
  Delete_PtrArr(array);
}

// comparator(&entry, &key): the key is an int passed in the pointer itself.
int Compare_Entry_To_Key(const void *entry, const void *key) {
  // The entry comes by address, hence the double pointer. The key comes as the address of the
  // pointer value, so reading an intptr_t there gives back the number packed by Key.
  const int *value = *static_cast<const int *const *>(entry);
  int wanted = static_cast<int>(*static_cast<const intptr_t *>(key));
  // A null entry counts as greater than the key, which fits an order with the nulls last.
  if (!value) return 1;
  return *value < wanted ? -1 : *value > wanted ? 1 : 0;
}

const void *Key(intptr_t value) {
  return reinterpret_cast<const void *>(value);
}

TEST(PtrArrSearch, FindTakesTheFirstMatch) {
  PtrArr *array = New_PtrArr(0);
  int index = -1;
  EXPECT_EQ(Find_PtrArr_Item_Cmp(array, Key(3), Compare_Entry_To_Key, &index), nullptr);
  EXPECT_EQ(index, 0);
  int values[] = {5, 3, 3, 8};
  for (int i = 0; i < 4; ++i) Insert_PtrArr_Item(array, i, &values[i]);
  EXPECT_EQ(Find_PtrArr_Item_Cmp(array, Key(3), Compare_Entry_To_Key, &index), &values[1]);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Find_PtrArr_Item_Cmp(array, Key(4), Compare_Entry_To_Key, &index), nullptr);
  EXPECT_EQ(index, 4);
  Delete_PtrArr(array);
}

TEST(PtrArrSearch, SortedSearchGivesTheEntryOrItsInsertPosition) {
  int values[] = {10, 20, 30, 40, 50};
  PtrArr *array = New_PtrArr(0);
  int index = -1;
  EXPECT_EQ(Search_Sorted_PtrArr(array, Key(10), Compare_Entry_To_Key, &index), nullptr);
  EXPECT_EQ(index, 0);
  for (int i = 0; i < 5; ++i) Insert_PtrArr_Item(array, i, &values[i]);
  // A miss reports where the key would have to be inserted to keep the order: 25 lies between 20
  // and 30 and gives 2, 5 gives 0, and 60 gives the count, 5.
  struct {
    intptr_t key;
    int found; // index of the entry, -1 for none
    int index;
  } cases[] = {{10, 0, 0}, {20, 1, 1},  {30, 2, 2},  {40, 3, 3},  {50, 4, 4}, {60, -1, 5},
               {5, -1, 0}, {15, -1, 1}, {25, -1, 2}, {35, -1, 3}, {45, -1, 4}};
  for (const auto &c : cases) {
    index = -1;
    void *entry = Search_Sorted_PtrArr(array, Key(c.key), Compare_Entry_To_Key, &index);
    EXPECT_EQ(entry, c.found < 0 ? nullptr : &values[c.found]) << c.key;
    EXPECT_EQ(index, c.index) << c.key;
  }
  // Two entries: the loop between them.
  Resize_PtrArr(array, 2);
  EXPECT_EQ(Search_Sorted_PtrArr(array, Key(15), Compare_Entry_To_Key, &index), nullptr);
  EXPECT_EQ(index, 1);
  Delete_PtrArr(array);
}

TEST(TextHelpers, SkipBlanksAndLines) {
  Text_File text(" \t\n  x rest\nnext\nlast");
  EXPECT_EQ(Skip_Blanks(text.file), 'x');
  EXPECT_EQ(Skip_Line(text.file), '\n');
  EXPECT_EQ(fgetc(text.file), 'n');
  EXPECT_EQ(Skip_Line(text.file), '\n');
  // The last line has no newline, so skipping it ends with EOF instead.
  EXPECT_EQ(Skip_Line(text.file), EOF);
  EXPECT_EQ(Skip_Blanks(text.file), EOF);
  EXPECT_EQ(Skip_Blanks(nullptr), EOF);
  EXPECT_EQ(Skip_Line(nullptr), EOF);
}

TEST(TextHelpers, ReadLine) {
  char buffer[16];
  Text_File text("abcdefgh\nnext\n\nab\nxyz\nend");
  // The result counts the stored bytes with the terminating null. Size 5 keeps "abcd", returns 5
  // and drops "efgh" along with the newline, so the next call starts on a fresh line.
  EXPECT_EQ(Read_Line(text.file, buffer, 5), 5);
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(Read_Line(text.file, buffer, 16), 5);
  EXPECT_STREQ(buffer, "next");
  EXPECT_EQ(Read_Line(text.file, buffer, 16), 1);
  EXPECT_STREQ(buffer, "");
  // Size 1 skips the whole line.
  EXPECT_EQ(Read_Line(text.file, buffer, 1), 1);
  EXPECT_STREQ(buffer, "");
  // A line of exactly size-1 letters fills the buffer: its newline is skipped.
  EXPECT_EQ(Read_Line(text.file, buffer, 4), 4);
  EXPECT_STREQ(buffer, "xyz");
  EXPECT_EQ(Read_Line(text.file, buffer, 16), 4);
  EXPECT_STREQ(buffer, "end");
  // The end of the stream gives 1 and an empty string, just like an empty line; the result alone
  // does not tell them apart.
  EXPECT_EQ(Read_Line(text.file, buffer, 16), 1);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(Read_Line(nullptr, buffer, 16), 1);
  EXPECT_STREQ(buffer, "");
  // -1 is returned when there is no room even for the terminating null: no buffer, or size 0.
  EXPECT_EQ(Read_Line(text.file, nullptr, 16), -1);
  EXPECT_EQ(Read_Line(text.file, buffer, 0), -1);
}

} // namespace
