/*
 * Checks the upkeep of the user grade list and the functions built on the grade look-up: names,
 * design strengths, an id by position and the filling of a string list. The fixture empties the
 * user list around each test, so counts and positions start from zero. Ids are written in hex
 * here: 0x10007 is family 1, index 7, and 0x8004 is user grade 4.
 */
#include "orvantextr/stguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/orvantwin/zekgui.h"

namespace {

StGuete_Record Grade(int32_t id, const char *name, double fy) {
  StGuete_Record r = {id, name,      200000.0, 77000.0, 0.3,        1.2e-05,
                      fy, fy - 20.0, 16.0,     60.0,    fy + 100.0, 0.6};
  return r;
}

// Starts and ends each test with an empty user list.
struct StGueteUpkeep : ::testing::Test {
  // Clearing first matters as well, since tests outside this fixture may leave grades in the
  // shared list and upset the counts.
  void SetUp() override { Clear_User_StGuete(); }
  void TearDown() override { Clear_User_StGuete(); }
};

TEST_F(StGueteUpkeep, NamesByIdFamilyAndUserList) {
  StGuete_Record user = Grade(4, "Werk 4", 300.0);
  ASSERT_EQ(Register_User_StGuete(&user), 0x8004);
  // 0x34 is 52, the last table row, and 0x35 is 53, the fallback. Id 0x18004 finds user grade 4
  // because the family bits are ignored for user grades.
  struct Case {
    int32_t id;
    const char *name;
  } cases[] = {
      {0x10005, "S235"},   {0x00005, "S235 (St37)"}, {0x20007, "S355 (St52)"}, {0x10006, "S275"},
      {0x10034, "S700"},   {0x10035, "?????"},       {0x00035, "?????"},       {0x8004, "Werk 4"},
      {0x18004, "Werk 4"}, {0x8003, "?????"},
  };
  for (const Case &c : cases) EXPECT_STREQ(Get_StGuete_Name(c.id), c.name) << std::hex << c.id;
  Clear_User_StGuete();
  EXPECT_STREQ(Get_StGuete_Name(0x8004), "?????");
}

// Each strength is the fy of the band divided by gamma_M, and shear also by the root of 3: 355
// with 1.1 gives about 322.7 and 186.3. The record's own factor does not enter; the user grade has
// 0.6 there and still yields 280.
TEST_F(StGueteUpkeep, DesignStrengthsByBandAndFactor) {
  struct Case {
    int32_t id;
    double t, gamma_M;
    // 0 marks a grade taken from the fallback, yet the strengths are filled in all the same, here
    // from 215.
    int result;
    double f; // governing fy before the factor
  } cases[] = {
      {0x10007, 40.0, 1.0, 1, 355.0}, // S355 thin band up to and with 40 mm
      {0x10007, 40.5, 1.0, 1, 335.0}, // thick band above
      {0x10007, 10.0, 1.1, 1, 355.0}, {0x00005, 20.0, 1.0, 1, 240.0}, // older-standard S235
      {0x10035, 40.5, 1.0, 0, 215.0}, // index 53: fallback, band limit 40 mm
      {0x8009, 16.5, 1.0, 1, 280.0},  // user grade, its own band limit 16 mm
  };
  StGuete_Record user = Grade(9, "Werk 9", 300.0);
  ASSERT_EQ(Register_User_StGuete(&user), 0x8009);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Starts at -1 so that a field left unwritten fails the comparison.
    Plate_Design_Strengths s = {-1, -1, -1, -1};
    EXPECT_EQ(Get_StGuete_Design_Strengths(c.id, c.t, c.gamma_M, &s), c.result);
    EXPECT_DOUBLE_EQ(s.compression, c.f / c.gamma_M);
    EXPECT_DOUBLE_EQ(s.tension, c.f / c.gamma_M);
    EXPECT_DOUBLE_EQ(s.comparison, c.f / c.gamma_M);
    EXPECT_DOUBLE_EQ(s.shear, c.f / (c.gamma_M * std::sqrt(3.0)));
  }
  Plate_Design_Strengths zero = {-1, -1, -1, -1};
  // A gamma_M of 0 yields zero strengths instead of a division, and the call still returns 1
  // because the grade is known.
  EXPECT_EQ(Get_StGuete_Design_Strengths(0x10007, 10.0, 0.0, &zero), 1);
  EXPECT_EQ(zero.compression, 0.0);
  EXPECT_EQ(zero.tension, 0.0);
  EXPECT_EQ(zero.shear, 0.0);
  EXPECT_EQ(zero.comparison, 0.0);
  EXPECT_EQ(Get_StGuete_Design_Strengths(0x10007, 10.0, 1.0, nullptr), 0);
}

// A position outside 0 to 2 gives id 5, which is S235 (St37) of family 0, and so does a null array
// even when the count says 3.
TEST_F(StGueteUpkeep, IdAtPosition) {
  const int32_t ids[] = {0x10007, 0x8002, 0x10005};
  struct Case {
    int position;
    int32_t id;
  } cases[] = {{0, 0x10007}, {2, 0x10005}, {-1, 5}, {3, 5}};
  for (const Case &c : cases) EXPECT_EQ(Get_StGuete_Id_At(c.position, ids, 3), c.id) << c.position;
  EXPECT_EQ(Get_StGuete_Id_At(0, nullptr, 3), 5);
}

TEST_F(StGueteUpkeep, RemoveKeepsOrderOfTheOthers) {
  StGuete_Record a = Grade(1, "Erste", 300.0);
  StGuete_Record b = Grade(2, "Zweite", 310.0);
  StGuete_Record c = Grade(3, nullptr, 320.0); // no name: owns no storage
  Register_User_StGuete(&a);
  Register_User_StGuete(&b);
  Register_User_StGuete(&c);
  ASSERT_EQ(Get_User_StGuete_Count(), 3);
  // This look-up is made for its side effect: it leaves a remembered position that the removal
  // below makes stale.
  EXPECT_STREQ(Get_StGuete_Name(0x8002), "Zweite"); // last hit now position 1

  EXPECT_EQ(Remove_User_StGuete(0x8007), 0);
  EXPECT_EQ(Remove_User_StGuete(0x8001), 1);
  EXPECT_EQ(Get_User_StGuete_Count(), 2);
  // The later entries move down by one: 0x8002 from position 1 to 0, 0x8003 from 2 to 1. Positions
  // held from before a removal are therefore no longer valid.
  EXPECT_EQ(Get_User_StGuete_At(0)->id, 0x8002);
  EXPECT_STREQ(Get_User_StGuete_At(0)->name, "Zweite");
  EXPECT_EQ(Get_User_StGuete_At(1)->id, 0x8003);
  EXPECT_EQ(Get_User_StGuete_At(1)->fy_low, 320.0);
  // The stale last hit must not find the moved entry under the wrong id.
  EXPECT_STREQ(Get_StGuete_Name(0x8001), "?????");
  EXPECT_EQ(Remove_User_StGuete(0x8001), 0);
  // The id is taken by its number: the family bits do not matter.
  EXPECT_EQ(Remove_User_StGuete(0x10003), 1);
  EXPECT_EQ(Get_User_StGuete_Count(), 1);

  // Registering after removal still works on the kept storage.
  StGuete_Record d = Grade(4, "Vierte", 330.0);
  EXPECT_EQ(Register_User_StGuete(&d), 0x8004);
  // The two left are 0x8002 and the new 0x8004.
  EXPECT_EQ(Get_User_StGuete_Count(), 2);
  EXPECT_STREQ(Get_StGuete_Name(0x8004), "Vierte");
}

TEST_F(StGueteUpkeep, EmptyListAndPositionsOutside) {
  EXPECT_EQ(Remove_User_StGuete(0x8003), 0);
  EXPECT_EQ(Get_User_StGuete_Count(), 0);
  StGuete_Record a = Grade(1, "Erste", 300.0);
  Register_User_StGuete(&a);
  // With one entry only position 0 is valid, so 1 is the first one past the end.
  for (int position : {-1, 1, 5}) {
    const StGuete_Record *r = Get_User_StGuete_At(position);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 53);
    EXPECT_STREQ(r->name, "?????");
    // 235 shows that this is the family 1 fallback; family 0 has 240. Its t_max is not compared,
    // as that depends on the table mode.
    EXPECT_EQ(r->fy_low, 235.0);
    EXPECT_EQ(r->fu, 360.0);
  }
  Clear_User_StGuete();
  EXPECT_EQ(Get_User_StGuete_Count(), 0);
  EXPECT_STREQ(Get_StGuete_Name(0x8001), "?????");
}

// The grade names in list order, each in black.
std::vector<std::string> List_Texts(int list) {
  std::vector<std::string> texts;
  for (int i = 0; i < Count_Stringlist_of_PS(list); i++) {
    int colour = -1;
    const char *text = Get_Stringlist_Text_of_PS(list, i, &colour);
    EXPECT_EQ(colour, BLACK_CI) << i;
    // A std::string must not be built from a null pointer, so a missing text becomes a visible
    // marker.
    texts.push_back(text ? text : "(null)");
  }
  return texts;
}

TEST_F(StGueteUpkeep, NameListFillsTheStringListAndFindsTheCurrentGrade) {
  StGuete_Record user = Grade(2, "Werk 2", 300.0);
  ASSERT_EQ(Register_User_StGuete(&user), 0x8002);
  int list = New_Stringlist_of_PS();
  ASSERT_GT(list, 0);
  // The last match wins.
  const int32_t twice[3] = {5, 7, 5};
  // Id 5 stands at positions 0 and 2, and the later one is returned.
  EXPECT_EQ(Fill_StGuete_Name_List(list, twice, 3, 5), 2);
  EXPECT_EQ(List_Texts(list),
            (std::vector<std::string>{"S235 (St37)", "S355 (St52)", "S235 (St37)"}));

  // EN rows, a user grade and one never registered; no match gives 0.
  Clear_Stringlist_of_PS(list);
  const int32_t mixed[4] = {0x10007, 0x8002, 0x8009, 0x10035};
  // The result counts within the id array, not within the string list. Since 0 also means no
  // match, a caller cannot tell that from a match at the first position.
  EXPECT_EQ(Fill_StGuete_Name_List(list, mixed, 4, 0x8002), 1);
  EXPECT_EQ(Fill_StGuete_Name_List(list, mixed, 1, 0x10006), 0);
  // Five texts, because the second call appends its single name to the four already there. The
  // unregistered 0x8009 and index 53 both show the placeholder.
  EXPECT_EQ(List_Texts(list),
            (std::vector<std::string>{"S355", "Werk 2", "?????", "?????", "S355"}));

  // Nothing to add.
  Clear_Stringlist_of_PS(list);
  EXPECT_EQ(Fill_StGuete_Name_List(list, nullptr, 3, 5), 0);
  EXPECT_EQ(Fill_StGuete_Name_List(list, twice, 0, 5), 0);
  EXPECT_EQ(Count_Stringlist_of_PS(list), 0);
  Free_Stringlist_of_PS(list);
}

} // namespace
