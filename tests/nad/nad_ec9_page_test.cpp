// The EN 1999 record routines, rule switches, editor page and output table.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec9_page.h"
#include "tests/nad/nad_annex_page_fixture.h"
#include "tests/nad/nad_page_layout_check.h"

namespace {

// The preset hands back its argument, so it can stand inside an expression, and passes null
// through. It sets the variant to 1, while Init_NAD_EC9_Standard leaves 0.
TEST(NadEc9Record, PresetEqualAndCopy) {
  NAD_EC9_Record a = {};
  ASSERT_EQ(Preset_EC9_NAD_Record(&a), &a);
  EXPECT_EQ(Preset_EC9_NAD_Record(nullptr), nullptr);
  EXPECT_EQ(a.variant, 1);
  EXPECT_EQ(a.version, 5);
  const double standard[] = {1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
  // The order here has to match the list of standard values above, because the loop pairs them by
  // index and prints that index on a failure.
  const double got[] = {a.gamma_M1,     a.gamma_M1_inst, a.gamma_M2, a.gamma_Mp,     a.gamma_Mw,
                        a.gamma_Ms_ser, a.gamma_Ms_ult,  a.gamma_Ma, a.gamma_Mp_ser, a.C};
  for (int i = 0; i < 10; i++) EXPECT_DOUBLE_EQ(got[i], standard[i]) << i;

  NAD_EC9_Record b = a;
  b.version = 2; // not compared
  EXPECT_EQ(Equal_EC9_NAD_Record(&a, &b), 1);
  // This is 0.00009 off the standard 1.0 and still counts as equal, while C below is 0.1 off and
  // does not. The result is 1 for equal records, the opposite sense of Compare_NAD_EC9_Record.
  b.gamma_Mp_ser = 1.00009;
  EXPECT_EQ(Equal_EC9_NAD_Record(&a, &b), 1);
  b.C = 1.3;
  EXPECT_EQ(Equal_EC9_NAD_Record(&a, &b), 0);
  // Starting again from a leaves the variant as the one difference.
  b = a;
  b.variant = 0;
  EXPECT_EQ(Equal_EC9_NAD_Record(&a, &b), 0);
  EXPECT_EQ(Equal_EC9_NAD_Record(nullptr, &a), 0);

  // The copy leaves the destination's version.
  NAD_EC9_Record copy = {};
  copy.version = 3;
  a.gamma_Ma = 2.5;
  Copy_EC9_NAD_Record(&copy, &a);
  EXPECT_EQ(copy.version, 3);
  EXPECT_DOUBLE_EQ(copy.gamma_Ma, 2.5);
  EXPECT_EQ(Equal_EC9_NAD_Record(&copy, &a), 1);
  // A null on either side must simply return; there is no result to check.
  Copy_EC9_NAD_Record(&copy, nullptr);
  Copy_EC9_NAD_Record(nullptr, &a);
}

// Draws the EN 1999 sheet for its own record through the draw hook. Fields are found by the
// address of the value they edit, so the record must stay a member and outlive the drawn page.
class NadEc9PageTest : public NadAnnexPageTest {
protected:
  void SetUp() override {
    NadAnnexPageTest::SetUp();
    Init_NAD_EC9_Standard(&record);
    // The lambda captures this, so each call uses the current record and editable; a test changes
    // a member and calls draw() again.
    draw = [this] { Draw_EC9_NAD_Sheet(area, &record, editable); };
    draw();
  }
  // The y of the field bound to the value, -1 when the page has none.
  int Field_Y(const double *value) {
    const Scrollable_View_Item *field = Field(value);
    return field ? field->y1 : -1;
  }
  NAD_EC9_Record record = {};
  int editable = 1;
};

TEST_F(NadEc9PageTest, RuleSwitchesPlaceTheRows) {
  struct Case {
    const char *definition; // null: no definition
    int groups[3];
    int gamma_M0, gamma_M2, C, gamma_Mp, gamma_Mp_ser;
  };
  // The digits of the tenth word switch the three groups: 101 gives {1, 0, 1}. The gamma_M2 row
  // then disappears and the rows below move up by 18, C from 185 to 167 and gamma_Mp from 271 to
  // 253. A definition without such digits leaves all the groups on.
  const Case cases[] = {
      {nullptr, {1, 1, 1}, 105, 141, 185, 271, 361},
      {"#NADS 1\n", {1, 1, 1}, 105, 141, 185, 271, 361},
      {"#NADS -1\n0 0 0 0 0 0 0 0 0 101\n", {1, 0, 1}, 105, -1, 167, 253, 343},
      {"#NADS -1\n0 0 0 0 0 0 0 0 0 110\n", {1, 1, 0}, 105, 141, 185, -1, -1},
      // Joint factors need the cross-section group as well.
      {"#NADS -1\n0 0 0 0 0 0 0 0 0 001\n", {0, 0, 1}, -1, -1, 106, -1, -1},
  };
  for (const Case &c : cases) {
    const std::string name = c.definition ? c.definition : "none";
    // The case without a definition has to come first, since nothing in the loop removes a
    // definition once it is installed.
    if (c.definition) Install_Definition(200, c.definition);
    draw();
    for (int k = 0; k < 3; k++) EXPECT_EQ(EC9_Rule_Groups[k], c.groups[k]) << name << k;
    EXPECT_EQ(Field_Y(&record.gamma_M1), c.gamma_M0) << name;
    EXPECT_EQ(Field_Y(&record.gamma_M2), c.gamma_M2) << name;
    EXPECT_EQ(Field_Y(&record.C), c.C) << name;
    EXPECT_EQ(Field_Y(&record.gamma_Mp), c.gamma_Mp) << name;
    EXPECT_EQ(Field_Y(&record.gamma_Mp_ser), c.gamma_Mp_ser) << name;
    // The constant C stands in every case.
    ASSERT_NE(Text("C"), nullptr);
    EXPECT_EQ(Text("C")->y1, c.C);
  }
}

TEST_F(NadEc9PageTest, FactorRowsCarryTheirSymbols) {
  ASSERT_NE(Text("Kapitel"), nullptr);
  EXPECT_EQ(Text("Kapitel")->y1, 30);
  EXPECT_EQ(View_Area_Items(area, SVI_CHECK_BOX).size(), 0u); // no collapsible heading
  const Scrollable_View_Item *index = Text("Ms,ser");
  ASSERT_NE(index, nullptr);
  // The index is a text item of its own, placed left of the field at x 136 and 2 px off the
  // field's y.
  EXPECT_EQ(index->x1, 75);
  EXPECT_EQ(index->y1, Field_Y(&record.gamma_Ms_ser) + 2);
  EXPECT_EQ(Field(&record.gamma_Ms_ser)->x1, 136);
  // The longest meaning, 36 characters of the small font (151 px), fits the
  // explanation column (x 206 to 382): one line on the field's base line.
  ASSERT_NE(Text("Gleitwiderstand im GZ d. Gebrauchst."), nullptr);
  EXPECT_EQ(Text("Gleitwiderstand im GZ d. Gebrauchst.")->y1, Field_Y(&record.gamma_Ms_ser));
  // This shorter text would exist if the meaning had been wrapped before its last word.
  EXPECT_EQ(Text("Gleitwiderstand im GZ d."), nullptr);
  // Nine of the ten fields are partial factors with the symbol; the tenth is the constant C, which
  // has none.
  EXPECT_EQ(View_Area_Count_Texts(area, "\xC0"), 9);
  EXPECT_EQ(View_Area_Items(area, SVI_FLOAT_FIELD).size(), 10u);
  Write_Page_Png("ec9_page.png");
}

// Type_Into returns 1 when the value was taken. On the locked page it returns 0 and gamma_M1 keeps
// its 1.1.
TEST_F(NadEc9PageTest, TypedValueLandsInTheRecordOnlyWhenEditable) {
  EXPECT_EQ(Type_Into(&record.C, "1.35"), 1);
  EXPECT_DOUBLE_EQ(record.C, 1.35);
  EXPECT_EQ(Type_Into(&record.gamma_Ma, "2.8"), 1);
  EXPECT_DOUBLE_EQ(record.gamma_Ma, 2.8);

  editable = 0;
  draw();
  for (const Scrollable_View_Item *field : View_Area_Items(area, SVI_FLOAT_FIELD))
    EXPECT_EQ(*field->enabled, 0);
  EXPECT_EQ(Type_Into(&record.gamma_M1, "1.5"), 0);
  EXPECT_DOUBLE_EQ(record.gamma_M1, 1.1);
}

TEST_F(NadEc9PageTest, TableOfTheActiveSet) {
  NAD_Output(Write_EC9_NAD_Tables); // loads the active set
  // These values are set after the first output, because loading the active set later would
  // replace them.
  Active_NAD_Set.ec9.gamma_M1_inst = 1.2;
  Active_NAD_Set.ec9.C = 1.0;
  const std::string text = NAD_Output(Write_EC9_NAD_Tables);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix
  // without scanning the whole text.
  EXPECT_EQ(text.rfind("#FLAGS\n0x380\n#RESERVE\n6\n#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n", 0),
            0u)
      << Show_Bytes(text);
  EXPECT_TRUE(Contains(text, "              \xC0\xCE\\M1\xCEr     = 1.20                "
                             "Stabilitätsversagen"));
  EXPECT_TRUE(Contains(text, "              C       = 1.00                Konstante, ANMERKUNG 2"));
  EXPECT_TRUE(Contains(text, "              \xC0\xCE\\Ms,ser\xCEr = 1.10                Gleit"));
  // The closing marker with its two leading newlines and its own line end is 15 characters long.
  EXPECT_EQ(text.substr(text.size() - 15), "\n\n#END_OF_TEXT\n");
  Expect_Golden(text, "nad/nad_ec9_table.txt");

  // With 001 only the third group is on. The joint factors also need the first group, so no factor
  // row is left and C stands alone.
  Install_Definition(200, "#NADS -1\n0 0 0 0 0 0 0 0 0 001\n");
  const std::string restricted = NAD_Output(Write_EC9_NAD_Tables);
  EXPECT_TRUE(Contains(restricted, "Konstante, ANMERKUNG 2"));
  EXPECT_FALSE(Contains(restricted, "Anschl"));
  EXPECT_FALSE(Contains(restricted, "\xC0"));
  Expect_Golden(restricted, "nad/nad_ec9_table_restricted.txt");
  Write_EC9_NAD_Tables(nullptr);
}

// The page open, editable or not: no text overlaps another, none runs past
// the explanation box.
TEST_F(NadEc9PageTest, NoTextOverlapsOrRunsPastTheBox) {
  // Collects the findings of both passes, so the comparison with the listed ones runs once, after
  // the loop.
  std::vector<screen_layout::Found> found;
  for (int on : {1, 0}) {
    editable = on;
    draw();
    for (const std::string &problem :
         NAD_Page_Layout_Problems(area, "ec9 editable " + std::to_string(on), &found))
      ADD_FAILURE() << "editable " << on << ": " << problem;
  }
  screen_layout::Expect_As_Listed("nad", "ec9 ", found, screen_layout::Allowed_More_File);
}

} // namespace
