// The EN 1996 record routines, editor page and output table.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec6_page.h"
#include "tests/nad/nad_annex_page_fixture.h"
#include "tests/nad/nad_page_layout_check.h"

namespace {

// Works on plain structs alone, with no page, rule string or active set behind it, so a failure
// here points at the record routines themselves.
TEST(NadEc6Record, PresetEqualAndCopy) {
  EXPECT_EQ(Preset_EC6_NAD_Record(nullptr), nullptr);
  NAD_EC6_Record a = {};
  ASSERT_EQ(Preset_EC6_NAD_Record(&a), &a);
  EXPECT_EQ(a.variant, 1);
  EXPECT_DOUBLE_EQ(a.gamma_M_persistent, 1.5);
  EXPECT_DOUBLE_EQ(a.gamma_M_accidental, 1.3);
  EXPECT_DOUBLE_EQ(a.gamma_M_earthquake, 1.2);
  EXPECT_DOUBLE_EQ(a.gamma_M_ser, 1.0);

  struct Case {
    int variant;
    double earthquake;
    int equal;
  };
  // The two near values bracket the tolerance: a difference of 0.00009 still counts as equal, one
  // of 0.0002 does not.
  const Case cases[] = {
      {1, 1.2, 1},
      {1, 1.20009, 1}, // within the tolerance
      {1, 1.2002, 0},
      {0, 1.2, 0}, // the switch word alone makes a difference
  };
  for (const Case &c : cases) {
    // Starting from a fresh copy of a leaves the switch word and the earthquake factor as the only
    // possible differences in a case.
    NAD_EC6_Record b = a;
    b.variant = c.variant;
    b.gamma_M_earthquake = c.earthquake;
    EXPECT_EQ(Equal_EC6_NAD_Record(&a, &b), c.equal) << c.variant << " " << c.earthquake;
  }
  // A missing record equals nothing, not even another missing one, so a result of 0 does not prove
  // that two records were there to compare.
  EXPECT_EQ(Equal_EC6_NAD_Record(&a, nullptr), 0);
  EXPECT_EQ(Equal_EC6_NAD_Record(nullptr, nullptr), 0);

  NAD_EC6_Record copy;
  Init_NAD_EC6_Standard(&copy);
  Copy_EC6_NAD_Record(&copy, &a);
  EXPECT_EQ(Equal_EC6_NAD_Record(&copy, &a), 1);
  Copy_EC6_NAD_Record(&copy, nullptr); // nothing happens
  Copy_EC6_NAD_Record(nullptr, &a);
  EXPECT_DOUBLE_EQ(copy.gamma_M_accidental, 1.3);
}

// Holds the record and the edit flag that the page is drawn from. Tests look items up by the
// address of the bound variable, so they must pass members of this record and not of a copy.
class NadEc6PageTest : public NadAnnexPageTest {
protected:
  void SetUp() override {
    NadAnnexPageTest::SetUp();
    Init_NAD_EC6_Standard(&record);
    // This flag is a global outside the fixture. It is set before the first draw and put back in
    // TearDown, because a test that closes the section would otherwise hand a closed page to the
    // next one.
    EC6_NAD_Section_Expanded = 1;
    // The lambda captures this, so editable and record are read at each call: a test changes them
    // and calls draw() again to see the effect.
    draw = [this] { Draw_EC6_NAD_Sheet(area, &record, editable); };
    draw();
  }
  void TearDown() override {
    EC6_NAD_Section_Expanded = 1;
    NadAnnexPageTest::TearDown();
  }
  NAD_EC6_Record record = {};
  int editable = 1;
};

TEST_F(NadEc6PageTest, StandardPageBindsTheFourFactors) {
  const auto boxes = View_Area_Items(area, SVI_BOX);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0]->x1, 4); // the title band
  EXPECT_EQ(boxes[0]->y1, 7);
  EXPECT_EQ(boxes[0]->x2, 382);
  EXPECT_EQ(boxes[0]->y2, 26);
  // The check box is found through the flag it is bound to, not through its caption, which is
  // checked separately below.
  const Scrollable_View_Item *box = View_Area_Bound(area, SVI_CHECK_BOX, &EC6_NAD_Section_Expanded);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x1, 26);
  EXPECT_EQ(box->y1, 20);
  EXPECT_STREQ(box->text, "EN 1996-1-1 (Eurocode 6)");
  ASSERT_NE(Text("2.4.3"), nullptr);
  EXPECT_EQ(Text("2.4.3")->y1, 80);
  ASSERT_NE(Text("Bemessungssituation:"), nullptr);
  EXPECT_EQ(Text("Bemessungssituation:")->y1, 109);

  // Persistent, accidental and earthquake rows of 18 pixels, then a strip
  // of 7 before the serviceability factor.
  const struct {
    // The rows follow from the steps: 127 + 18 = 145, 145 + 18 = 163, and 163 + 18 + 7 = 188.
    const double *value;
    int y;
  } fields[] = {{&record.gamma_M_persistent, 127},
                {&record.gamma_M_accidental, 145},
                {&record.gamma_M_earthquake, 163},
                {&record.gamma_M_ser, 188}};
  for (const auto &f : fields) {
    const Scrollable_View_Item *field = Field(f.value);
    ASSERT_NE(field, nullptr) << f.y;
    EXPECT_EQ(field->x1, 106);
    EXPECT_EQ(field->y1, f.y);
    EXPECT_STREQ(field->text, "%5.2f");
    ASSERT_NE(field->enabled, nullptr);
    EXPECT_EQ(*field->enabled, 1);
  }
  ASSERT_NE(Text("2.4.4"), nullptr);
  EXPECT_EQ(Text("2.4.4")->y1, 188);
  Write_Page_Png("ec6_page.png");
}

TEST_F(NadEc6PageTest, TypedFactorLandsInTheRecordOnlyWhenEditable) {
  EXPECT_EQ(Type_Into(&record.gamma_M_accidental, "1.35"), 1);
  EXPECT_DOUBLE_EQ(record.gamma_M_accidental, 1.35);
  // Typing into one field must leave its neighbour at the preset value.
  EXPECT_DOUBLE_EQ(record.gamma_M_persistent, 1.5);

  editable = 0;
  draw();
  EXPECT_EQ(*Field(&record.gamma_M_ser)->enabled, 0);
  EXPECT_EQ(Type_Into(&record.gamma_M_ser, "2.5"), 0);
  EXPECT_DOUBLE_EQ(record.gamma_M_ser, 1.0);
  // The section still opens and closes.
  EXPECT_EQ(Click_Check_Box(&EC6_NAD_Section_Expanded), 1);
  EXPECT_EQ(EC6_NAD_Section_Expanded, 0);
  // A closed section keeps the title band as its only box; the column heads and the input fields
  // are gone.
  EXPECT_EQ(View_Area_Items(area, SVI_BOX).size(), 1u);
  EXPECT_EQ(Text("Kapitel"), nullptr);
  EXPECT_EQ(View_Area_Items(area, SVI_FLOAT_FIELD).size(), 0u);
}

TEST_F(NadEc6PageTest, RuleSwitchesChooseTheRows) {
  struct Case {
    int program;
    const char *definition;
    // Bit mask read from the left, so 0b1001 means persistent and serviceability shown, the two
    // between them hidden.
    int fields;         // persistent, accidental, earthquake, serviceability
    // Hiding the accidental and earthquake rows moves the field up by two rows of 18, from 188 to
    // 152.
    int serviceability; // y of its field, 0 for none
  };
  // In the first three strings only the seventh word differs. Its first digit decides whether
  // there are rows at all: 01 shows as little as 00, while 10 keeps two factors.
  const Case cases[] = {
      {200, "#NADS -1\n0 0 0 0 0 0 10 0 0 0\n", 0b1001, 152},
      {200, "#NADS -1\n0 0 0 0 0 0 00 0 0 0\n", 0, 0},
      {200, "#NADS -1\n0 0 0 0 0 0 01 0 0 0\n", 0, 0},
      {100, "#NADS 1\n", 0b1111, 188}, // counts only: 100 and 94 show all
      {94, "#NADS 1\n", 0b1111, 188},
      {151, "#NADS 1\n", 0b1001, 152},
  };
  for (const Case &c : cases) {
    Install_Definition(c.program, c.definition);
    // Lives until the end of the loop body, so every case is drawn under its own program number.
    Scoped_Env app("ZEK_APPLICATION_NUMBER", std::to_string(c.program).c_str());
    draw();
    const double *values[] = {&record.gamma_M_persistent, &record.gamma_M_accidental,
                              &record.gamma_M_earthquake, &record.gamma_M_ser};
    int shown = 0;
    // Index 0 sets bit 3 and index 3 sets bit 0, which matches the order of the mask: persistent
    // and serviceability give 8 + 1 = 9, or 0b1001.
    for (int i = 0; i < 4; i++)
      if (Field(values[i])) shown |= 1 << (3 - i);
    EXPECT_EQ(shown, c.fields) << c.program << " " << c.definition;
    // With no row expected there is no field to take a position from, so the lookup must not be
    // dereferenced.
    if (c.serviceability) {
      EXPECT_EQ(Field(&record.gamma_M_ser)->y1, c.serviceability);
    } else {
      // Only the heading, the column heads and their line remain.
      EXPECT_NE(Text("Kapitel"), nullptr);
      EXPECT_EQ(Text("2.4.3"), nullptr);
      EXPECT_EQ(View_Area_Items(area, SVI_LINE).size(), 1u);
    }
  }
}

TEST_F(NadEc6PageTest, TableOfTheActiveSet) {
  NAD_EC6_Record &active = Active_NAD_Set.ec6;
  // This first output is thrown away. It has to come before the assignments below, since loading
  // the set afterwards would overwrite them; the next call prints the changed 1.40 and 1.10.
  NAD_Output(Write_EC6_NAD_Tables); // loads the active set
  active.gamma_M_persistent = 1.4;
  active.gamma_M_ser = 1.1;
  const std::string text = NAD_Output(Write_EC6_NAD_Tables);
  EXPECT_TRUE(Contains(text, "#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n"))
      << Show_Bytes(text);
  EXPECT_TRUE(Contains(text, "#MARGINS\n1 0 0\n#SHOWTABLE\n0 0 0\n"));
  // A hex escape swallows every hex digit that follows it. Here a backslash or the r ends it; a
  // letter from a to f in that place would become part of the byte.
  EXPECT_TRUE(Contains(text, "              \xC0\xCE\\M\xCEr = 1.40                     - st"));
  EXPECT_TRUE(Contains(text, "\xC0\xCE\\M\xCEr = 1.50                     - au"));
  EXPECT_TRUE(Contains(text, " 2.4.4        \xC0\xCE\\M\xCEr = 1.10                     im Grenz"));
  Expect_Golden(text, "nad/nad_ec6_table.txt");

  // A restricted rule string drops the further situations, an unused first
  // position every row.
  Install_Definition(200, "#NADS -1\n0 0 0 0 0 0 10 0 0 0\n");
  // Stays in force to the end of the test, so the second definition below is also read as program
  // 200.
  Scoped_Env app("ZEK_APPLICATION_NUMBER", "200");
  const std::string restricted = NAD_Output(Write_EC6_NAD_Tables);
  Expect_Golden(restricted, "nad/nad_ec6_table_restricted.txt");
  EXPECT_TRUE(Contains(restricted, "- ständige und vorübergehende Bemessungssituation\n"));
  EXPECT_FALSE(Contains(restricted, "Erdbeben"));
  Install_Definition(200, "#NADS -1\n0 0 0 0 0 0 00 0 0 0\n");
  const std::string empty = NAD_Output(Write_EC6_NAD_Tables);
  const std::string tail = " Kapitel      Wert                          Bedeutung\n#END_OF_TEXT\n";
  // Guards the subtraction in the next line: the sizes are unsigned, and a shorter text would wrap
  // around to a huge start position.
  ASSERT_GT(empty.size(), tail.size());
  EXPECT_EQ(empty.substr(empty.size() - tail.size()), tail);
  // A null stream must simply be survived; there is no result to check.
  Write_EC6_NAD_Tables(nullptr);
}

// The page open, editable or not: no text overlaps another, none runs past
// the explanation box.
TEST_F(NadEc6PageTest, NoTextOverlapsOrRunsPastTheBox) {
  // Declared outside the loop so that the findings of both passes are gathered and compared with
  // the list once, at the end.
  std::vector<screen_layout::Found> found;
  for (int on : {1, 0}) {
    editable = on;
    draw();
    for (const std::string &problem :
         NAD_Page_Layout_Problems(area, "ec6 editable " + std::to_string(on), &found))
      ADD_FAILURE() << "editable " << on << ": " << problem;
  }
  screen_layout::Expect_As_Listed("nad", "ec6 ", found, screen_layout::Allowed_More_File);
}

} // namespace
