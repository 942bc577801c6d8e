// The steel grade input, built headless into a view area: its grade lists,
// the grade written back from the list position of each slot, the notes,
// the strength lines of "Vorgabe" in the simple and the banded form, and
// the optional lines of E, beta_w and alpha_T.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "input_page_fixture.h"
#include "material/steel_grade_input.h"
#include "orvantextr/alguete.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Builds pages of steel grade inputs off screen and reads the resulting items back for position,
// text, colour and bound variable. A test fills a record, passes it through Build and looks up the
// items with Choices, Fields, Items and Text. User input is imitated by writing through an item's
// variable or number pointer; the next Build then carries it into the record. List positions live
// in slots that outlast a build and win over the record's grade, so Reset_Steel_Grade_Input_Lists
// has to run before a grade set by hand counts. The rule edition in EC3_NAD_Version must likewise
// be set before Build, because it decides which grades are offered.
const int X = 10;
const int LINE = 22;
// Distance from a band's note to the next band in the banded form; the other lines of an input are
// LINE apart.
const int ROW = 18;
const int TEXT_COLOUR = ZEK_COLOR_RGB(0, 0, 0); // the caller's colour of texts

enum Form { SIMPLE, BANDED };

// Initialises first and sets grade and kind afterwards, so the fields a test leaves alone hold the
// values of Init_Steel_Material_Record.
Steel_Material_Record Material(int grade, int kind = STEEL_KIND_LIST) {
  Steel_Material_Record m;
  Init_Steel_Material_Record(&m);
  m.grade = grade;
  m.kind = kind;
  return m;
}

// Pages of one or several steel grade inputs.
class SteelGradeInputTest : public InputPageTest {
protected:
  // Builds the page as a register page does: the ring reset, the first slot
  // set, the inputs one below the other from y = 20; returns the end line.
  int Build(const std::vector<Steel_Material_Record *> &records, Form form = SIMPLE,
            int enabled = 1, int flags = 0, int first_slot = 0) {
    Begin_Page();
    // Set once per page: the inputs take consecutive slots from here, so record i uses slot
    // first_slot + i. A second Build finds the positions of the first only because it starts at
    // the same slot.
    Set_Steel_Grade_Input_Slot(first_slot);
    // Passed by address and moved on by each input, so it is the start of the next input and
    // finally the returned end line.
    int y = 20;
    for (Steel_Material_Record *m : records) {
      if (form == BANDED)
        Add_Steel_Grade_Input_Banded_to_PS(m, area, X, &y, LINE, ROW, 0, enabled, TEXT_COLOUR,
                                           flags);
      else
        Add_Steel_Grade_Input_to_PS(m, area, X, &y, LINE, ROW, 0, enabled, TEXT_COLOUR, flags);
    }
    Finish_Scrollable_View_Area(area);
    return y;
  }
  // A single record sits in slot 0 at every build. Two list-kind records built one after the other
  // in a test therefore share a position unless the lists are reset in between.
  int Build(Steel_Material_Record *m, Form form = SIMPLE, int enabled = 1, int flags = 0) {
    return Build(std::vector<Steel_Material_Record *>{m}, form, enabled, flags);
  }
};

TEST_F(SteelGradeInputTest, ListPositionsFollowTheGroups) {
  // Grades 0 to 25 are their own positions. Position 26 is the separator, so grades 31 to 34 map
  // to grade - 4, e.g. 31 to 27. The cases 26 and 30 are the ends of the gap between the groups,
  // and -1 stands for a grade with no position.
  const struct {
    int grade, position;
  } cases[] = {{0, 0},   {13, 13}, {25, 25}, {31, 27}, {34, 30}, {26, -1},
               {30, -1}, {35, -1}, {47, -1}, {-1, -1}, {48, -1}};
  for (const auto &c : cases)
    EXPECT_EQ(Map_Steel_Grade_To_List_Position(c.grade), c.position) << "grade " << c.grade;
}

TEST_F(SteelGradeInputTest, TheOlderRulesOfferTheStructuralGradesAlone) {
  Steel_Material_Record m = Material(34); // S690 Q/QL/QL1
  Build(&m);
  ASSERT_EQ(Choices().size(), 1u);
  const Scrollable_View_Item *choice = Choices()[0];
  // For a choice, extra is the number of entries: 26 entries are the positions 0 to 25, so
  // position 30 of grade 34 lies outside this list.
  EXPECT_EQ(choice->extra, 26);
  EXPECT_EQ(choice->x1, X + 80);
  EXPECT_EQ(choice->y1, 20);
  EXPECT_STREQ(choice->entries[0].text, "S235           ");
  EXPECT_STREQ(choice->entries[25].text, "S460 MH/MLH    ");
  // A grade the list does not offer becomes S235 when drawn (intended).
  EXPECT_EQ(*choice->variable, 0);
  // Building writes to the record as well as to the list position, so the former 34 is lost here.
  EXPECT_EQ(m.grade, 0);

  const Scrollable_View_Item *label = Text("Stahlsorte");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x1, X);
  EXPECT_EQ(label->colour, TEXT_COLOUR);
}

TEST_F(SteelGradeInputTest, TheNewerRulesOfferTheQuenchedGradesBehindASeparator) {
  EC3_NAD_Version = 1;
  Steel_Material_Record m = Material(34);
  Build(&m);
  const Scrollable_View_Item *choice = Choices()[0];
  // 26 structural grades, one separator and four quenched grades: 26 + 1 + 4 = 31.
  EXPECT_EQ(choice->extra, 31);
  // Grade 34 is at position 34 - 4 = 30, now within the list, so the record keeps its grade.
  EXPECT_EQ(*choice->variable, 30);
  EXPECT_EQ(m.grade, 34);
  EXPECT_STREQ(choice->entries[25].text, "S460 MH/MLH    ");
  EXPECT_STREQ(choice->entries[26].text, "-----");
  EXPECT_EQ(choice->entries[26].colour, GREY_192);
  EXPECT_STREQ(choice->entries[27].text, "S500 Q/QL/QL1  ");
  EXPECT_STREQ(choice->entries[30].text, "S690 Q/QL/QL1  ");

  // Choosing the separator gives the first grade after it.
  *choice->variable = 26;
  Build(&m);
  // The record still held 34 before this build. The slot's position 26 was moved on to 27 and
  // written back as grade 27 + 4 = 31.
  EXPECT_EQ(m.grade, 31);
  EXPECT_EQ(*Choices()[0]->variable, 27);
}

TEST_F(SteelGradeInputTest, EntryColoursMarkTheGradeFamilies) {
  EC3_NAD_Version = 1;
  Steel_Material_Record m = Material(0);
  Build(&m);
  const Scrollable_View_Choice_Entry *entries = Choices()[0]->entries;
  // Mostly the first and last position of a colour run, so a shifted boundary shows up. Position
  // 26 is left out because the separator has a grey of its own.
  const struct {
    int position, colour;
  } cases[] = {{0, GREEN},  {3, GREEN},  {4, BROWN},  {7, BROWN},  {8, GREEN},
               {12, BROWN}, {14, BROWN}, {15, GREEN}, {17, GREEN}, {18, BROWN},
               {21, BROWN}, {22, GREEN}, {25, GREEN}, {27, BROWN}, {30, BROWN}};
  for (const auto &c : cases)
    EXPECT_EQ(entries[c.position].colour, c.colour) << "position " << c.position;
}

TEST_F(SteelGradeInputTest, NotEditableGreysEveryEntryAndDisablesEveryWidget) {
  EC3_NAD_Version = 1;
  Steel_Material_Record m = Material(5);
  // With "Vorgabe" set, the strength lines and the lines of the flags exist too, so their widgets
  // are covered as well.
  m.user_defined = 1;
  // 0x86 is 0x80 + 0x4 + 0x2, i.e. all three optional lines at once.
  Build(&m, SIMPLE, 0, 0x86);
  const Scrollable_View_Item *choice = Choices()[0];
  for (int i = 0; i < choice->extra; i++) EXPECT_EQ(choice->entries[i].colour, GREY_192) << i;
  EXPECT_EQ(Text("Stahlsorte")->colour, GREY_192);
  EXPECT_EQ(Text("char. Streckgrenze")->colour, GREY_130);
  EXPECT_EQ(Text("N/mm²")->colour, GREY_192);

  std::vector<const Scrollable_View_Item *> widgets = Choices();
  for (int kind : {SVI_CHECK_BOX, SVI_TEXT_FIELD, SVI_FLOAT_FIELD})
    for (const Scrollable_View_Item *it : Items(kind)) widgets.push_back(it);
  // One list, one check box, one identifier field and five number fields: f_y, f_u, E, beta_w and
  // alpha_T.
  EXPECT_EQ(widgets.size(), 1u + 1u + 1u + 5u);
  for (const Scrollable_View_Item *it : widgets) {
    ASSERT_NE(it->enabled, nullptr) << "kind " << it->kind;
    EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(it)) << "kind " << it->kind;
  }
}

TEST_F(SteelGradeInputTest, VorgabeLocksTheListButNotTheFields) {
  Steel_Material_Record m = Material(2);
  m.user_defined = 1;
  Build(&m);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Choices()[0]));
  const auto boxes = Items(SVI_CHECK_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_STREQ(boxes[0]->text, "Vorgabe");
  EXPECT_EQ(boxes[0]->x1, X + 242);
  EXPECT_EQ(boxes[0]->variable, &m.user_defined);
  // The box has to stay usable while it locks the list, otherwise "Vorgabe" could not be taken
  // back.
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(boxes[0]));
  for (const Scrollable_View_Item *f : Fields()) EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(f));
}

TEST_F(SteelGradeInputTest, IdentifierFieldShowsTwentyFiveCharacters) {
  Steel_Material_Record m = Material(0);
  std::strcpy(m.name, "Blech");
  const int end = Build(&m);
  // Without "Vorgabe" an input has two lines, the list and the identifier: 20 + 2 * 22 = 64.
  EXPECT_EQ(end, 20 + 2 * LINE);
  const auto fields = Items(SVI_TEXT_FIELD);
  ASSERT_EQ(fields.size(), 1u);
  // The field edits the record's own buffer, which therefore needs room for 25 characters and the
  // terminator.
  EXPECT_EQ(fields[0]->text, m.name);
  EXPECT_EQ(fields[0]->x1, X + 80);
  EXPECT_EQ(fields[0]->y1, 20 + LINE);
  // Padded so that the whole identifier can be typed.
  EXPECT_STREQ(m.name, "Blech                    ");
  EXPECT_EQ(fields[0]->extra, 25);
  // In a text field y2 carries the character count, not a coordinate.
  EXPECT_EQ(fields[0]->y2, 25);
  EXPECT_EQ(Text("Kennung")->y1, 20 + LINE);
}

// The note beside the list: grade, rule edition and whether it is shown.
TEST_F(SteelGradeInputTest, HighStrengthNote) {
  const struct {
    int grade, version, user_defined, shown;
  } cases[] = {
      {32, 1, 0, 1}, // S550 Q/QL/QL1: quenched and tempered
      {32, 1, 1, 0}, // not with "Vorgabe"
      {7, 1, 0, 1},  // S460 N/NL under the newer rules
      {7, 0, 0, 0},  // not under the 2005 rules
      {25, 1, 0, 1}, // S460 MH/MLH
      {2, 1, 0, 0},  // S355
  };
  for (const auto &c : cases) {
    EC3_NAD_Version = c.version;
    // All cases build in slot 0. Without the reset the position left by grade 32 would overwrite
    // the 7 of the third case.
    Reset_Steel_Grade_Input_Lists();
    Steel_Material_Record m = Material(c.grade);
    m.user_defined = c.user_defined;
    Build(&m);
    const Scrollable_View_Item *upper = Text("hochfester");
    const Scrollable_View_Item *lower = Text("Stahl");
    EXPECT_EQ(upper != nullptr, c.shown != 0) << "grade " << c.grade;
    EXPECT_EQ(lower != nullptr, c.shown != 0) << "grade " << c.grade;
    // A hidden note has no items to measure; going on would dereference null.
    if (!upper || !lower) continue;
    EXPECT_EQ(upper->x1, X + 307);
    EXPECT_EQ(upper->y1, 20 - 5);
    EXPECT_EQ(lower->x1, X + 307);
    EXPECT_EQ(lower->y1, 20 + 4);
    EXPECT_EQ(upper->font, 4098);
    EXPECT_EQ(upper->colour, BROWN);
  }
}

TEST_F(SteelGradeInputTest, BandedFormEntersEveryBand) {
  Steel_Material_Record m = Material(2); // S355
  m.user_defined = 1;
  // Three different pairs, so that a band copied over another would be noticed at the end of the
  // test.
  m.fy1 = 355, m.fu1 = 490, m.fy2 = 335, m.fu2 = 470, m.fy3 = 315, m.fu3 = 450;
  const int end = Build(&m, BANDED);

  const auto fields = Fields();
  ASSERT_EQ(fields.size(), 6u);
  const double *bound[6] = {&m.fy1, &m.fu1, &m.fy2, &m.fu2, &m.fy3, &m.fu3};
  const char *subscripts[6] = {"y,40", "u,40", "y,80", "u,80", "y,\xEC", "u,\xEC"};
  // Each pair of lines, its note 12 px below the second, then the row step.
  const int line_y[6] = {64, 86, 116, 138, 168, 190};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(fields[i]->number, bound[i]) << i;
    EXPECT_EQ(fields[i]->x1, X + 180);
    EXPECT_EQ(fields[i]->y1, line_y[i]) << i;
    EXPECT_STREQ(fields[i]->text, "%6.1f");
    EXPECT_EQ(fields[i]->change_function, &Clamp_Not_Negative);
    const Scrollable_View_Item *sub = Text(subscripts[i]);
    ASSERT_NE(sub, nullptr) << subscripts[i];
    EXPECT_EQ(sub->x1, X + 151);
    EXPECT_EQ(sub->y1, line_y[i] + 2);
    EXPECT_EQ(sub->font, 4098);
  }
  const struct {
    const char *text;
    int y;
  } notes[] = {{"f\x81r Blechdicke max t \xF3 40 mm", 98},
               {"f\x81r Blechdicke 40 mm < max t \xF3 80 mm", 150},
               {"f\x81r Blechdicke max t > 80 mm", 202}};
  for (const auto &n : notes) {
    const Scrollable_View_Item *note = Text(n.text);
    ASSERT_NE(note, nullptr) << n.text;
    EXPECT_EQ(note->y1, n.y);
    EXPECT_EQ(note->font, 4098);
    EXPECT_EQ(note->colour, BLUE);
  }
  // The last note at 202 plus one row step of 18.
  EXPECT_EQ(end, 220);
  // The bands keep their own values.
  Build(&m, BANDED);
  // Unlike the simple form, a rebuild must not spread the first pair over the others.
  EXPECT_EQ(m.fy2, 335);
  EXPECT_EQ(m.fu3, 450);
}

TEST_F(SteelGradeInputTest, SimpleFormCopiesTheTypedPairIntoEveryBand) {
  Steel_Material_Record m = Material(2);
  m.user_defined = 1;
  // Values that differ from the first band, which the simple form has to replace.
  m.fy2 = 335, m.fu2 = 470;
  const int end = Build(&m);
  // List, identifier, f_y and f_u: four lines.
  EXPECT_EQ(end, 20 + 4 * LINE);
  auto fields = Fields();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0]->number, &m.fy1);
  EXPECT_EQ(fields[1]->number, &m.fu1);
  EXPECT_EQ(fields[0]->y1, 20 + 2 * LINE);
  EXPECT_EQ(fields[1]->y1, 20 + 3 * LINE);
  EXPECT_NE(Text("char. Streckgrenze"), nullptr);
  EXPECT_NE(Text("char. Zugfestigkeit"), nullptr);
  EXPECT_EQ(Text("N/mm²")->colour, GREY_160);
  EXPECT_EQ(Text("N/mm²")->x1, X + 245);

  // The user types a pair; the next build spreads it.
  *fields[0]->number = 300;
  *fields[1]->number = 420;
  Build(&m);
  // The design values are copied along with the bands; until the next build they would still hold
  // the old pair.
  const double fy[4] = {m.fy1, m.fy2, m.fy3, m.design_fy};
  const double fu[4] = {m.fu1, m.fu2, m.fu3, m.design_fu};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(fy[i], 300) << i;
    EXPECT_EQ(fu[i], 420) << i;
  }
}

// A tensile strength below the yield strength of its band turns its field
// red; the yield field keeps the text colour.
TEST_F(SteelGradeInputTest, TensileBelowYieldTurnsRed) {
  const struct {
    Form form;
    double fy1, fu1, fy2, fu2;
    int red1, red2;
  } cases[] = {
      {SIMPLE, 400, 360, 0, 0, 1, 0},
      {SIMPLE, 360.0005, 360, 0, 0, 0, 0}, // within the tolerance
      {SIMPLE, 355, 490, 0, 0, 0, 0},
      {BANDED, 355, 490, 400, 390, 0, 1},
  };
  for (const auto &c : cases) {
    Steel_Material_Record m = Material(2);
    m.user_defined = 1;
    // The third band stays at 300/450, so field 5 must keep the text colour in the banded case.
    // The simple form shows only the first pair.
    m.fy1 = c.fy1, m.fu1 = c.fu1, m.fy2 = c.fy2, m.fu2 = c.fu2, m.fy3 = 300, m.fu3 = 450;
    Build(&m, c.form);
    const auto fields = Fields();
    ASSERT_GE(fields.size(), 2u);
    EXPECT_EQ(fields[0]->colour, TEXT_COLOUR);
    EXPECT_EQ(fields[1]->colour, c.red1 ? RED : TEXT_COLOUR) << c.fy1 << " " << c.fu1;
    if (c.form == BANDED) {
      // Stops before fields 3 and 5 are indexed if the banded form came out short.
      ASSERT_EQ(fields.size(), 6u);
      EXPECT_EQ(fields[2]->colour, TEXT_COLOUR);
      EXPECT_EQ(fields[3]->colour, c.red2 ? RED : TEXT_COLOUR);
      EXPECT_EQ(fields[5]->colour, TEXT_COLOUR);
    }
  }
}

TEST_F(SteelGradeInputTest, FlagBitsAddTheLinesOfTheConstants) {
  Steel_Material_Record m = Material(0);
  m.user_defined = 1;
  // Without "Vorgabe" the flags add nothing.
  m.user_defined = 0;
  Build(&m, SIMPLE, 1, 0x86);
  EXPECT_TRUE(Fields().empty());
  m.user_defined = 1;

  // Each flag alone adds one line below the four of the simple form. The field of E has the wider
  // format and starts 16 px further left than the other two.
  const struct {
    int flags;
    const char *label;
    double *value;
    const char *format;
    int field_x;
  } lines[] = {{0x4, "E-Modul", &m.E, "%8.1f", X + 164},
               {0x2, "Korrelationsbeiwert", &m.beta_w, "%6.2f", X + 180},
               {0x80, "Temperaturkoeffizient", &m.alpha_T, "%6.2f", X + 180}};
  for (const auto &l : lines) {
    const int end = Build(&m, SIMPLE, 1, l.flags);
    EXPECT_EQ(end, 20 + 5 * LINE) << l.label;
    const auto fields = Fields();
    ASSERT_EQ(fields.size(), 3u) << l.label;
    EXPECT_EQ(fields[2]->number, l.value);
    EXPECT_STREQ(fields[2]->text, l.format);
    EXPECT_EQ(fields[2]->x1, l.field_x);
    EXPECT_EQ(fields[2]->y1, 20 + 4 * LINE);
    ASSERT_NE(Text(l.label), nullptr) << l.label;
    EXPECT_EQ(Text(l.label)->x1, X + 20);
  }

  const int end = Build(&m, SIMPLE, 1, 0x86);
  EXPECT_EQ(end, 20 + 7 * LINE);
  const auto fields = Fields();
  ASSERT_EQ(fields.size(), 5u);
  // The lines come in the order E, beta_w, alpha_T, which is not the order of the flag values 0x4,
  // 0x2, 0x80.
  EXPECT_EQ(fields[2]->number, &m.E);
  EXPECT_EQ(fields[3]->number, &m.beta_w);
  EXPECT_EQ(fields[4]->number, &m.alpha_T);
  EXPECT_EQ(Text("\xBB")->x1, X + 145);
  EXPECT_EQ(Text("w")->x1, X + 153);
  EXPECT_EQ(Text("\xBA")->x1, X + 155);
  EXPECT_EQ(Text("T")->x1, X + 163);
  EXPECT_EQ(Text("10   1/K")->x1, X + 245);
  // The exponent sits in the gap of "10   1/K" and 6 px higher, so alpha_T is entered in units of
  // 10^-5 1/K: 1.2 means 0.000012.
  EXPECT_EQ(Text("-5")->x1, X + 258);
  EXPECT_EQ(Text("-5")->y1, 20 + 6 * LINE - 6);

  // The fields' clamps: E and alpha_T not negative, beta_w within 0..1.
  const struct {
    const Scrollable_View_Item *field;
    double typed, kept;
  } clamps[] = {{fields[2], -5, 0},   {fields[2], 200000, 200000}, {fields[3], 1.5, 1},
                {fields[3], -0.2, 0}, {fields[3], 0.85, 0.85},     {fields[4], -1.2, 0},
                {fields[4], 1.2, 1.2}};
  for (const auto &c : clamps) {
    ASSERT_NE(c.field->change_function, nullptr);
    double v = c.typed;
    // Called directly on a local copy, so the record's own values are not touched.
    c.field->change_function(0, &v);
    EXPECT_EQ(v, c.kept) << c.typed;
  }
}

TEST_F(SteelGradeInputTest, TwoSlotsKeepTheirOwnPositions) {
  Steel_Material_Record a = Material(2), b = Material(1);
  Build({&a, &b});
  auto choices = Choices();
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_NE(choices[0]->variable, choices[1]->variable);
  EXPECT_EQ(*choices[0]->variable, 2);
  EXPECT_EQ(*choices[1]->variable, 1);
  // The second input starts one line step below the first one's end.
  EXPECT_EQ(choices[1]->y1, 20 + 2 * LINE);

  *choices[0]->variable = 5; // the user picks S355 N/NL in the first input
  Build({&a, &b});
  // The position is written back to the first record only; the second slot still holds 1.
  EXPECT_EQ(a.grade, 5);
  EXPECT_EQ(b.grade, 1);

  // Without a reset the slot's position overwrites a grade set elsewhere.
  b.grade = 9;
  Build({&a, &b});
  EXPECT_EQ(b.grade, 1);
  EXPECT_EQ(a.grade, 5);
  b.grade = 9;
  Reset_Steel_Grade_Input_Lists();
  Build({&a, &b});
  EXPECT_EQ(b.grade, 9);
  // The reset drops the position of both slots. The first record keeps 5 because the earlier
  // builds had already written it there.
  EXPECT_EQ(a.grade, 5);
}

// More inputs than slots: those beyond the table take the grade from the
// record at every build, and the slots within it keep theirs.
TEST_F(SteelGradeInputTest, SlotsBeyondTheTableKeepNoPosition) {
  // Sized up front, because page holds the addresses of the elements and a growing vector would
  // move them.
  std::vector<Steel_Material_Record> records(40);
  std::vector<Steel_Material_Record *> page;
  for (int i = 0; i < 40; i++) {
    // The remainder keeps the grades within 0 to 25, which the shorter list offers too: record 26
    // gets 0, record 30 gets 4.
    records[i] = Material(i % 26);
    page.push_back(&records[i]);
  }
  Build(page);
  for (int i = 0; i < 40; i++) EXPECT_EQ(records[i].grade, i % 26) << i;

  for (Steel_Material_Record &r : records) r.grade = 13;
  Build(page);
  // The table has 30 slots. Slots 0 to 29 write their old positions over the 13, e.g. record 29
  // goes back to 29 - 26 = 3.
  for (int i = 0; i < 30; i++) EXPECT_EQ(records[i].grade, i % 26) << i;
  for (int i = 30; i < 40; i++) EXPECT_EQ(records[i].grade, 13) << i;

  // A negative slot behaves as one beyond the table.
  Steel_Material_Record m = Material(23);
  // Slot -1 must neither read nor write slot 0, or grade 23 would turn up in the first record of
  // the next page.
  Build({&m}, SIMPLE, 1, 0, -1);
  EXPECT_EQ(m.grade, 23);
  m.grade = 4;
  Build({&m}, SIMPLE, 1, 0, -1);
  EXPECT_EQ(m.grade, 4);
  // Slot 0 kept its own position.
  Build(page);
  EXPECT_EQ(records[0].grade, 0);
  EXPECT_EQ(records[30].grade, 13);
}

// The names of the catalogue rows that the kind-1 grades compute with.
TEST_F(SteelGradeInputTest, CatalogueGradesOfKindOne) {
  Steel_Material_Record m = Material(5, STEEL_KIND_CATALOGUE);
  Build(&m);
  const Scrollable_View_Item *choice = Choices()[0];
  EXPECT_EQ(choice->extra, CATALOGUE_GRADE_LIST_COUNT);
  // The list is bound to the grade itself, without a slot or a mapped position. The separators at
  // 3 and 7 therefore count as indices, and grade 5 is "S355 N/NL".
  EXPECT_EQ(choice->variable, &m.grade);
  const char *names[CATALOGUE_GRADE_LIST_COUNT] = {
      "S235 (St37)     ", "S275 (St44)     ", "S355 (St52)     ", "-----           ",
      "S275 N/NL       ", "S355 N/NL       ", "S420 N/NL       ", "-----           ",
      "S275 M/ML       ", "S355 M/ML       ", "S420 M/ML       "};
  // Separators are red in this list, not grey as in the list of kind 0.
  const int colours[CATALOGUE_GRADE_LIST_COUNT] = {GREEN, GREEN, GREEN, RED,   BROWN, BROWN,
                                                   BROWN, RED,   GREEN, GREEN, GREEN};
  for (int i = 0; i < CATALOGUE_GRADE_LIST_COUNT; i++) {
    EXPECT_STREQ(Catalogue_Grade_List[i], names[i]);
    EXPECT_STREQ(choice->entries[i].text, names[i]);
    EXPECT_EQ(choice->entries[i].colour, colours[i]) << i;
  }
  EXPECT_EQ(m.grade, 5);
  EXPECT_EQ(Text("Stahlsorte")->x1, X);
}

TEST_F(SteelGradeInputTest, AlloysOfKindTwo) {
  Steel_Material_Record steel = Material(0);
  Build(&steel);
  // Taken as a number before the next build, as the reference for the wider alloy list.
  const int twelve_wide = Choices()[0]->x2;

  Steel_Material_Record m = Material(10, STEEL_KIND_ALUMINIUM);
  m.user_defined = 1;
  m.fy1 = 250, m.fu1 = 240;
  Build(&m);
  const Scrollable_View_Item *choice = Choices()[0];
  EXPECT_EQ(choice->extra, 97);
  EXPECT_EQ(choice->variable, &m.grade);
  // Multiplied crosswise to compare the ratio 16 to 12 without integer division.
  EXPECT_EQ(choice->x2 * 12, twelve_wide * 16);
  // Entry i carries the name of alloy i, so the index chosen in the list is directly the grade.
  EXPECT_STREQ(choice->entries[0].text, Get_AlGuete_Name(0));
  EXPECT_STREQ(choice->entries[96].text, Get_AlGuete_Name(96));
  const struct {
    int index, colour;
  } colours[] = {{0, GREEN},  {3, GREEN},  {4, BROWN},  {16, BROWN}, {17, GREEN}, {54, BROWN},
                 {55, GREEN}, {80, BROWN}, {92, GREEN}, {94, BROWN}, {95, GREEN}, {96, GREEN}};
  for (const auto &c : colours) EXPECT_EQ(choice->entries[c.index].colour, c.colour) << c.index;

  EXPECT_NE(Text("Legierung"), nullptr);
  EXPECT_EQ(Text("Stahlsorte"), nullptr);
  // 23 px further right than in the steel input, where the box is at X + 242.
  EXPECT_EQ(Items(SVI_CHECK_BOX)[0]->x1, X + 265);
  ASSERT_NE(Text("0,2%-Dehngrenze"), nullptr);
  EXPECT_NE(Text("o"), nullptr);
  const auto fields = Fields();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0]->number, &m.fy1);
  EXPECT_EQ(fields[1]->colour, RED); // f_u 240 below f_0 250
  // The alloys follow the simple form: the one pair is spread to the bands and the design values.
  EXPECT_EQ(m.design_fy, 250);
  EXPECT_EQ(m.fu3, 240);
  EXPECT_EQ(m.grade, 10);
}

} // namespace
