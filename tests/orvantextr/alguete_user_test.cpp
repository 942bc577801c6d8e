// The user list of aluminium grades: store, replace, remove, clear, and the
// lookups by id that fall back to the unknown-grade record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "orvantextr/alguete.h"

namespace {

// The user list is shared by the whole process, so it is emptied on both sides of each test. Tests
// elsewhere that expect ids such as 0x8001 to be unknown depend on nothing being left behind.
class User_AlGuete : public ::testing::Test {
protected:
  void SetUp() override { Clear_User_AlGuete_List(); }
  void TearDown() override { Clear_User_AlGuete_List(); }
  // Starts from the unknown-grade record, so fields not set here keep its values, for example fu
  // 220 and E 70000. The record only points at the name, which must stay alive until
  // Set_User_AlGuete has taken its copy.
  static AlGuete_Record Grade(int32_t id, const char *name, const char *bc = "A") {
    AlGuete_Record r = *Get_Unknown_AlGuete_Record();
    r.id = id;
    r.name = name;
    r.alloy = "AlMg3";
    r.temper = "H14";
    r.t_from = 2.0;
    r.t_to = 25.0;
    r.f0 = 140.0;
    r.buckling_class = bc;
    return r;
  }
};

TEST_F(User_AlGuete, Stored_Replaced_And_Looked_Up) {
  char name[16] = "Eigen 1";
  const AlGuete_Record r = Grade(5, name);
  // The returned id is the number with 0x8000 added: 5 becomes 0x8005, which is 32773. Lookups
  // need this id, since a plain 5 would address a built-in row.
  EXPECT_EQ(0x8005, Set_User_AlGuete(&r));
  // The list keeps its own copy of the texts.
  std::strcpy(name, "verändert");
  EXPECT_STREQ("Eigen 1", Get_AlGuete_Name(0x8005));
  EXPECT_EQ(140.0, Get_AlGuete_F0(0x8005));
  EXPECT_EQ(2.0, Get_AlGuete_T_Min(0x8005));
  EXPECT_EQ(25.0, Get_AlGuete_T_Max(0x8005));
  // Stored again under the same number: replaced, not appended.
  AlGuete_Record again = Grade(0x8005, "Eigen 1b");
  again.f0 = 150.0;
  EXPECT_EQ(32773, Set_User_AlGuete(&again));
  EXPECT_EQ(1, Get_User_AlGuete_Count());
  EXPECT_STREQ("Eigen 1b", Get_User_AlGuete_At(0)->name);
  EXPECT_EQ(150.0, Get_AlGuete_Record(0x8005)->f0);
  // The entry itself handed back in keeps its texts.
  EXPECT_EQ(0x8005, Set_User_AlGuete(Get_User_AlGuete_At(0)));
  EXPECT_STREQ("Eigen 1b", Get_AlGuete_Name(0x8005));
  EXPECT_STREQ("AlMg3", Get_AlGuete_Alloy(0x8005));
  // Built-in rows and their thickness range stay the table's.
  EXPECT_STREQ("5083 H14", Get_AlGuete_Record(34)->name);
  EXPECT_EQ(0, Set_User_AlGuete(nullptr));
}

TEST_F(User_AlGuete, Texts_And_Buckling_Class) {
  const struct {
    const char *bc;
    const char *stored;
  } cases[] = {{"b", "B"}, {"B", "B"}, {"C", "A"}, {nullptr, "A"}, {"Bx", "A"}, {"", "A"}};
  // Each case stores under a fresh number, so a class left by the case before cannot satisfy the
  // check.
  int32_t number = 1;
  for (const auto &c : cases) {
    const AlGuete_Record r = Grade(number, "x", c.bc);
    const int32_t id = Set_User_AlGuete(&r);
    EXPECT_STREQ(c.stored, Get_AlGuete_Record(id)->buckling_class) << (c.bc ? c.bc : "null");
    // Only a stored "B" counts as class B. The lower-case "b" passes because it is stored as "B",
    // while "Bx" has become "A".
    EXPECT_EQ(c.stored[0] == 'B', Is_AlGuete_Buckling_Class_B(id));
    ++number;
  }
  AlGuete_Record none = Grade(40, nullptr);
  none.alloy = nullptr;
  const int32_t id = Set_User_AlGuete(&none);
  EXPECT_STREQ("?????", Get_AlGuete_Name(id));
  EXPECT_STREQ("?????", Get_AlGuete_Alloy(id));
  EXPECT_STREQ("H14", Get_AlGuete_Temper(id));
}

TEST_F(User_AlGuete, List_Grows_By_Ten) {
  for (int i = 0; i < 10; ++i) {
    const std::string name = "G" + std::to_string(i);
    const AlGuete_Record r = Grade(100 + i, name.c_str());
    ASSERT_NE(0, Set_User_AlGuete(&r));
  }
  // The list may already have room for more than ten grades, so the exact step from 10 to 20 is
  // checked only when the capacity is 10 at this point.
  const int before = Get_User_AlGuete_Capacity();
  EXPECT_GE(before, 10);
  const AlGuete_Record eleventh = Grade(200, "G10");
  EXPECT_EQ(0x8000 | 200, Set_User_AlGuete(&eleventh));
  EXPECT_EQ(11, Get_User_AlGuete_Count());
  if (before == 10) {
    EXPECT_EQ(20, Get_User_AlGuete_Capacity());
  }
  // The first ten texts must survive the growth. Their numbers 100 to 109 give the ids 0x8064 to
  // 0x806D.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ("G" + std::to_string(i), Get_AlGuete_Name(0x8000 | (100 + i)));
}

TEST_F(User_AlGuete, Removed_And_Cleared_Grades_Are_Unknown) {
  const AlGuete_Record a = Grade(1, "A1"), b = Grade(2, "B2"), c = Grade(3, "C3");
  Set_User_AlGuete(&a);
  Set_User_AlGuete(&b);
  Set_User_AlGuete(&c);
  // This lookup has to come directly before the removal. It leaves position 1 remembered, which
  // the later lookup of 0x8003 then finds occupied by a different grade.
  EXPECT_STREQ("B2", Get_AlGuete_Name(0x8002)); // remembered at position 1
  EXPECT_EQ(1, Remove_User_AlGuete(0x8002));
  EXPECT_EQ(0, Remove_User_AlGuete(0x8002));
  EXPECT_EQ(0, Remove_User_AlGuete(3)) << "a built-in id is no user grade";
  EXPECT_EQ(2, Get_User_AlGuete_Count());
  // Position 1 now holds the third grade: the remembered position is checked.
  EXPECT_STREQ("C3", Get_AlGuete_Name(0x8003));
  EXPECT_STREQ("A1", Get_User_AlGuete_At(0)->name);
  EXPECT_STREQ("C3", Get_User_AlGuete_At(1)->name);
  const AlGuete_Record *unknown = Get_Unknown_AlGuete_Record();
  EXPECT_EQ(97, unknown->id);
  // Pointers are compared, not contents: a removed id, an id past the table and a position outside
  // the list all lead to the same shared record.
  EXPECT_EQ(unknown, Get_AlGuete_Record(0x8002));
  EXPECT_EQ(unknown, Get_AlGuete_Record(97));
  EXPECT_EQ(10.0, Get_AlGuete_T_Max(0x8002));
  EXPECT_EQ(10.0, Get_AlGuete_T_Max(97));
  EXPECT_EQ(0.0, Get_AlGuete_T_Min(97));
  // Two grades remain at positions 0 and 1, so 2 is the first position past the end.
  EXPECT_EQ(unknown, Get_User_AlGuete_At(2));
  EXPECT_EQ(unknown, Get_User_AlGuete_At(-1));
  Clear_User_AlGuete_List();
  EXPECT_EQ(0, Get_User_AlGuete_Count());
  EXPECT_EQ(unknown, Get_User_AlGuete_At(0));
  EXPECT_EQ(unknown, Get_AlGuete_Record(0x8001));
  // Unknown-grade values.
  EXPECT_STREQ("?????", unknown->name);
  EXPECT_EQ(70000.0, unknown->E);
  EXPECT_EQ(27000.0, unknown->G);
  EXPECT_EQ(0.3, unknown->poisson);
  EXPECT_EQ(2.3e-05, unknown->alpha_t);
  EXPECT_EQ(180.0, unknown->f0);
  EXPECT_EQ(220.0, unknown->fu);
  EXPECT_EQ(1.0, unknown->A);
  EXPECT_EQ(75.0, unknown->f0_haz);
  EXPECT_EQ(155.0, unknown->fu_haz);
  EXPECT_EQ(0.42, unknown->rho0_haz);
  EXPECT_EQ(0.7, unknown->rhou_haz);
  EXPECT_STREQ("A", unknown->buckling_class);
}

} // namespace
