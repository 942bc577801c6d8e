#include "zeklib/ptrarr.h"

#include <gtest/gtest.h>

#include "common/test_util.h"

namespace {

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
  EXPECT_EQ(Set_PtrArr_Item(a, 0, &x), nullptr);
  EXPECT_EQ(a->capacity, 10);
  EXPECT_EQ(Get_PtrArr_Count(a), 1);
  EXPECT_EQ(Get_PtrArr_Item(a, 0), &x);
  // Index 10 on capacity 10: ten more entries.
  EXPECT_EQ(Set_PtrArr_Item(a, 10, &x), nullptr);
  EXPECT_EQ(a->capacity, 20);
  EXPECT_EQ(Get_PtrArr_Count(a), 11);
  for (int i = 1; i < 20; ++i)
    if (i != 10) {
      EXPECT_EQ(a->table[i], nullptr) << i;
    }
  Delete_PtrArr(a);

  a = New_PtrArr(10);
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
  EXPECT_EQ(Set_PtrArr_Item(a, -1, &x), nullptr);
  EXPECT_EQ(Get_PtrArr_Count(a), 0);
  EXPECT_EQ(a->capacity, 2);
  Set_PtrArr_Item(a, 0, &x);
  EXPECT_EQ(Get_PtrArr_Item(a, -1), nullptr);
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
  EXPECT_EQ(index, 0);
  Set_PtrArr_Item(a, 0, &values[0]);
  Set_PtrArr_Item(a, 2, &values[2]); // entry 1 stays null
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
  for (int i = 0; i < 10; ++i) Insert_PtrArr_Item(array, i, &Values[i]);
  ASSERT_EQ(array->count, 10);
  EXPECT_EQ(Insert_PtrArr_Item(array, 0, &Values[11]), &Values[11]);
  EXPECT_EQ(array->capacity, 20);
  EXPECT_EQ(array->count, 11);
  EXPECT_EQ(array->table[0], &Values[11]);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(array->table[i], &Values[i - 1]) << i;
  EXPECT_EQ(array->table[11], nullptr);
  Delete_PtrArr(array);
}

int Compare_Ints_Descending(const void *a, const void *b) {
  return *static_cast<const int *>(b) - *static_cast<const int *>(a);
}

TEST(PtrArrSort, ComparesEntriesAndPutsNullsLast) {
  PtrArr *array = New_PtrArr(0);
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
  EXPECT_EQ(Write_Framed_Text(file, "Tr\x84ger", 0xAE, 0xAF), 0);
  EXPECT_EQ(Write_Framed_Text(file, nullptr, 0xAE, 0xAF), 0);
  EXPECT_EQ(Write_Framed_Text(file, "", '<', '>'), 0);
  EXPECT_EQ(Stream_Bytes(file), "\xAETr\x84ger\xAF\xAE\xAF<>");
  fclose(file);
  EXPECT_EQ(Write_Framed_Text(nullptr, "x", 0xAE, 0xAF), 1);
}

} // namespace
