// The plate input and the partial-safety-factor input, built headless into a
// view area: the lines each flag or mask selects, their texts, columns and
// colours, the fields bound to the records and what an edit does there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_util.h"
#include "input_page_fixture.h"
#include "material/plate_input.h"
#include "material/steel_grade_input.h"
#include "shell/buttons/clamps.h"

namespace {

// The expected coordinates are offsets from X and TOP, both nonzero and different, so a swapped or
// forgotten origin shows up.
const int X = 10;
const int TOP = 20;
// LINE and ROW differ so that the end position tells which one steps the lines: three plate lines
// end at 20 + 3 * 22 = 86, whereas steps of ROW would end at 74.
const int LINE = 22;
const int ROW = 18;
const int TEXT_COLOUR = ZEK_COLOR_RGB(0, 0, 128); // the caller's colour of editable texts

// Plate and factor inputs; the label style is set back to the long labels.
class PlateInputTest : public InputPageTest {
protected:
  // The label style is set through a free function that takes neither a record nor an area, so it
  // outlives the page and would leak into the next test. It is put back before the base class
  // tears the page down.
  void TearDown() override {
    Set_Plate_Input_Label_Style(PLATE_LABELS_LONG);
    InputPageTest::TearDown();
  }

  // Runs before each build, including repeated builds within one test. The tests rely on it for an
  // area without the items of the previous build, and resetting the slot gives each build the same
  // steel grade slot.
  void Begin() {
    Begin_Page();
    Set_Steel_Grade_Input_Slot(0);
  }
  // Builds the plate input as a complete page and returns y as the call left it, that is, where
  // the next input would start. The fields keep pointers into *plate, so the record must outlive
  // the checks on them.
  int Plate(Plate_Record *plate, int flags, int style = PLATE_LABELS_LONG, int enabled = 1,
            const char *subscript = "p") {
    Begin();
    Set_Plate_Input_Label_Style(style);
    int y = TOP;
    Add_Plate_Input_to_PS(plate, area, X, &y, LINE, ROW, 0, enabled, TEXT_COLOUR, flags, subscript);
    Finish_Scrollable_View_Area(area);
    return y;
  }
  // Counterpart of Plate() for the factors. A label_mode of 1 gives the long labels and 0 the
  // short ones; the label style of the plate input is not touched here.
  int Factors(Safety_Factor_Record *f, int mask, int label_mode = 1, int enabled = 1) {
    Begin();
    int y = TOP;
    Add_Safety_Factor_Input_to_PS(f, area, X, &y, LINE, 0, 0, enabled, mask, label_mode);
    Finish_Scrollable_View_Area(area);
    return y;
  }
};

// The record is initialised first and the dimensions are written afterwards; in the reverse order
// Init_Plate_Record could overwrite them. The material keeps its initial values unless a test
// changes it.
Plate_Record Make_Plate(double t, double b, double l) {
  Plate_Record p;
  Init_Plate_Record(&p);
  p.t = t, p.b = b, p.l = l;
  return p;
}

// Standardised decides whether the factor fields can be edited: 0 leaves them free, 1 locks them
// to the standard. It is set after the initialisation so that the choice survives it.
Safety_Factor_Record Make_Factors(int standardised) {
  Safety_Factor_Record f;
  Init_Safety_Factor_Record(&f);
  f.Standardised = standardised;
  return f;
}

TEST_F(PlateInputTest, LabelStylesSetTheColumnWidth) {
  // The width is the distance from x to the number field: 110 for long labels, 80 for short ones,
  // 30 for none. Values outside 0 to 2, on either side, fall back to the long style's 110.
  const struct { int style, width; } cases[] = {{0, 110}, {1, 80}, {2, 30}, {3, 110}, {-1, 110}};
  for (const auto &c : cases) EXPECT_EQ(Set_Plate_Input_Label_Style(c.style), c.width) << c.style;
}

TEST_F(PlateInputTest, ShortLabelsOfARectangularPlate) {
  Plate_Record p = Make_Plate(12, 200, 300);
  // 0x70 combines 0x40, the thickness line, with 0x20 and 0x10, which add the width and length
  // lines.
  const int end = Plate(&p, 0x70, PLATE_LABELS_SHORT);
  EXPECT_EQ(end, TOP + 3 * LINE);
  // The umlaut is written as a hex escape, which takes in all hex digits that follow it. Here it
  // ends at the "n"; before a letter from a to f the literal would have to be split.
  EXPECT_EQ(Texts_At(X), (std::vector<std::string>{"Dicke", "Breite", "L\x84nge"}));

  // The symbols share one column at X + 50, but the subscript follows the width of its letter: 6
  // px after "t" (80 - 24 = 56), 8 px after "b" and 4 px after "l".
  const struct {
    const char *label, *symbol;
    int subscript_x;
    double *value;
  } lines[] = {{"Dicke", "t", X + 80 - 24, &p.t},
               {"Breite", "b", X + 80 - 22, &p.b},
               {"L\x84nge", "l", X + 80 - 26, &p.l}};
  const auto fields = Fields();
  ASSERT_EQ(fields.size(), 3u);
  for (int i = 0; i < 3; i++) {
    const int y = TOP + i * LINE;
    EXPECT_EQ(Text(lines[i].label)->y1, y);
    EXPECT_EQ(Text(lines[i].label)->colour, TEXT_COLOUR);
    const Scrollable_View_Item *symbol = Text(lines[i].symbol);
    ASSERT_NE(symbol, nullptr) << lines[i].symbol;
    EXPECT_EQ(symbol->x1, X + 50);
    EXPECT_EQ(symbol->y1, y);
    // The same subscript text stands on each line, so the index picks the occurrence: 0 for the
    // thickness, 1 for the width, 2 for the length.
    const Scrollable_View_Item *sub = Text("p", i);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->x1, lines[i].subscript_x) << lines[i].label;
    EXPECT_EQ(sub->y1, y + 2);
    EXPECT_EQ(sub->font, 4098);
    // Compares addresses, not values: the field must be bound to this member of the record, so
    // that an edit lands in the plate itself. Equal numbers in two members could not hide a
    // mix-up.
    EXPECT_EQ(fields[i]->number, lines[i].value);
    EXPECT_EQ(fields[i]->x1, X + 80);
    EXPECT_EQ(fields[i]->y1, y);
    EXPECT_STREQ(fields[i]->text, "%6.1f");
    EXPECT_EQ(fields[i]->change_function, &Clamp_Not_Negative);
    EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(fields[i]));
    const Scrollable_View_Item *mm = Text("mm", i);
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(mm->x1, X + 80 + 65);
    EXPECT_EQ(mm->y1, y);
    EXPECT_EQ(mm->colour, GREY_160);
  }
  // A negative thickness typed into the field becomes 0.
  double typed = -8;
  // The callback is called directly on a local number, so the clamping is checked without a real
  // edit and p keeps its dimensions.
  fields[0]->change_function(0, &typed);
  EXPECT_EQ(typed, 0);
  EXPECT_EQ(p.l, 300);
}

TEST_F(PlateInputTest, CircularPlateShowsOneDiameterLine) {
  Plate_Record p = Make_Plate(15, 120, 300);
  // 0x170 is 0x70 plus 0x100, the bit for a circular plate. Width and length merge into one
  // diameter line, which leaves two lines instead of three.
  const int end = Plate(&p, 0x170, PLATE_LABELS_SHORT);
  EXPECT_EQ(end, TOP + 2 * LINE);
  EXPECT_EQ(Texts_At(X), (std::vector<std::string>{"Dicke", "Durchmesser"}));
  const Scrollable_View_Item *diameter = Text("\x8C");
  ASSERT_NE(diameter, nullptr);
  EXPECT_EQ(diameter->x1, X + 50);
  EXPECT_EQ(diameter->y1, TOP + LINE);
  // The subscript offset is that of "b" in the rectangular plate, 80 - 22 = 58.
  EXPECT_EQ(Text("p", 1)->x1, X + 80 - 22);
  const auto fields = Fields();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1]->number, &p.b);
  // Building the input writes to the record: the diameter lives in b and is copied to l, so the
  // 300 set above has become 120. A caller that passes a circular plate loses its former length.
  EXPECT_EQ(p.l, 120);

  // The diameter line keeps its label in every style; either bit shows it.
  for (int flags : {0x120, 0x110}) {
    p.b = 90;
    EXPECT_EQ(Plate(&p, flags, PLATE_LABELS_NONE), TOP + LINE) << flags;
    // Without labels the symbol column moves to X itself, so the lookup at X finds the label and
    // the symbol of the diameter line.
    EXPECT_EQ(Texts_At(X), (std::vector<std::string>{"Durchmesser", "\x8C"})) << flags;
    EXPECT_EQ(p.l, 90);
  }
  // Thickness alone: no diameter line, the length is left alone.
  p.l = 50;
  // The copy from b to l belongs to the diameter line, not to the circular bit: with 0x140 b is
  // still 90, yet l keeps its 50.
  EXPECT_EQ(Plate(&p, 0x140), TOP + LINE);
  EXPECT_EQ(p.l, 50);
}

TEST_F(PlateInputTest, LongLabelsAndNoLabels) {
  Plate_Record p = Make_Plate(10, 100, 200);
  Plate(&p, 0x70, PLATE_LABELS_LONG);
  EXPECT_EQ(Texts_At(X), (std::vector<std::string>{"Blechdicke", "Blechbreite", "Blechl\x84nge"}));
  // Symbol and unit are placed relative to the field: the symbol 30 px before it (110 - 30 = 80),
  // the unit 65 px after it (110 + 65 = 175).
  EXPECT_EQ(Text("t")->x1, X + 80);
  EXPECT_EQ(Fields()[0]->x1, X + 110);
  EXPECT_EQ(Text("mm")->x1, X + 175);

  // Style 2: symbols at x, fields at x + 30.
  Plate(&p, 0x70, PLATE_LABELS_NONE);
  EXPECT_EQ(Texts_At(X), (std::vector<std::string>{"t", "b", "l"}));
  for (const Scrollable_View_Item *f : Fields()) EXPECT_EQ(f->x1, X + 30);
  // An out-of-range style is the long one.
  Plate(&p, 0x40, 7);
  EXPECT_EQ(Texts_At(X), (std::vector<std::string>{"Blechdicke"}));
}

TEST_F(PlateInputTest, FlagsZeroAddNothing) {
  Plate_Record p = Make_Plate(10, 100, 200);
  // An end equal to TOP means that y was not advanced, so an empty selection leaves no gap on the
  // page.
  EXPECT_EQ(Plate(&p, 0), TOP);
  EXPECT_TRUE(Items().empty());
  // 0x100 alone is a circular plate with no line selected.
  EXPECT_EQ(Plate(&p, 0x100), TOP);
  EXPECT_TRUE(Items().empty());
}

TEST_F(PlateInputTest, NoSubscriptWritesNone) {
  Plate_Record p = Make_Plate(10, 100, 200);
  // The cast is needed because the loop deduces one element type for the braced list: a bare
  // nullptr has a type of its own and would not match the const char * of the literal.
  for (const char *subscript : {"", static_cast<const char *>(nullptr)}) {
    Plate(&p, 0x70, PLATE_LABELS_SHORT, 1, subscript);
    // Label, symbol and unit on each of the three lines.
    EXPECT_EQ(Items(SVI_TEXT).size(), 9u);
  }
}

TEST_F(PlateInputTest, NotEditablePlateIsGreyAndInert) {
  Plate_Record p = Make_Plate(10, 100, 200);
  // With a user-defined material the grade input also shows the identifier and strength widgets,
  // so that these are covered by the check as well.
  p.material.user_defined = 1;
  Plate(&p, 0x71, PLATE_LABELS_SHORT, 0);
  // The strength lines of the grade input are the darker grey.
  for (const Scrollable_View_Item *it : Items(SVI_TEXT)) {
    const bool strength_line = it->y1 >= TOP + 5 * LINE && it->colour == GREY_130;
    EXPECT_TRUE(it->colour == GREY_192 || strength_line) << it->text;
  }
  const auto items = Items();
  int widgets = 0;
  for (const Scrollable_View_Item *it : items) {
    if (it->kind == SVI_TEXT) continue;
    ++widgets;
    // Each widget must carry an enable flag of its own. The assertion ends the test before an item
    // without one is passed on to the next check.
    ASSERT_NE(it->enabled, nullptr) << it->kind;
    EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(it)) << it->kind;
  }
  // Three dimensions; list, "Vorgabe", identifier and two strengths.
  EXPECT_EQ(widgets, 3 + 5);
}

TEST_F(PlateInputTest, MaterialBitAddsTheSteelGradeInputBelow) {
  Plate_Record p = Make_Plate(10, 100, 200);
  p.material.grade = 2; // S355
  p.material.user_defined = 1;
  // 0x45 is 0x40 for the thickness, 0x1 for the steel grade input and 0x4 for its E line.
  const int end = Plate(&p, 0x45, PLATE_LABELS_SHORT);
  // Thickness, grade, identifier, two strengths and E (bit 0x4).
  EXPECT_EQ(end, TOP + 6 * LINE);
  const Scrollable_View_Item *grade = Text("Stahlsorte");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->x1, X);
  EXPECT_EQ(grade->y1, TOP + LINE);
  EXPECT_EQ(grade->colour, TEXT_COLOUR);
  const auto fields = Fields();
  // The identifier is not a number field, so six lines give four fields: the thickness, two
  // strengths and E.
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0]->number, &p.t);
  EXPECT_EQ(fields[1]->number, &p.material.fy1);
  EXPECT_EQ(fields[3]->number, &p.material.E);
  EXPECT_NE(Text("E-Modul"), nullptr);
  // Without bit 0x1 the same flags show the thickness alone.
  EXPECT_EQ(Plate(&p, 0x44), TOP + LINE);
  EXPECT_EQ(Text("Stahlsorte"), nullptr);
}

// The subscripts, selection bits and labels of the twelve factors.
struct Factor_Case {
  // A pointer to member rather than an address, so that one table serves the separate record each
  // test creates: f.*c.factor yields the factor in that f.
  double Safety_Factor_Record::*factor;
  const char *subscript;
  // Looked up as the exact text of the item, so the trailing blanks of some labels belong to the
  // expectation.
  const char *long_label;
  const char *short_label; // null: none
  bool leader;
};

// The order is that of the lines on the page, not that of the numbers: gamma_M5 comes after
// gamma_M6_ser. The tests derive y from the index, so a row moved here changes the expected
// position of its neighbours too.
const Factor_Case All_Factors[12] = {
    {&Safety_Factor_Record::gamma_M0, "M0", "Beanspruchbarkeit von Querschnitten", "Querschnitte",
     true},
    {&Safety_Factor_Record::gamma_M1, "M1",
     "Beanspruchbarkeit von Bauteilen bei Stabilit\x84tsversagen", "Stabilit\x84t", false},
    {&Safety_Factor_Record::gamma_M2, "M2", "Beanspruchbarkeit von Verbindungsmitteln",
     "Verbindungsmittel", true},
    {&Safety_Factor_Record::gamma_M3, "M3",
     "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", "Schrauben (Kat. C)", false},
    {&Safety_Factor_Record::gamma_M3_ser, "M3,ser",
     "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", "Schrauben (Kat. B)", false},
    {&Safety_Factor_Record::gamma_M4, "M4",
     "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", "Injektionsschrauben", false},
    {&Safety_Factor_Record::gamma_M6_ser, "M6,ser", "Beanspruchbarkeit von Bolzen im GZG", "Bolzen",
     true},
    {&Safety_Factor_Record::gamma_M5, "M5", "Beanspruchbarkeit von Hohlprofilverbindungen", nullptr,
     true},
    {&Safety_Factor_Record::gamma_M7, "M7", "Vorspannung hochfester Schrauben", "Vorspannung",
     true},
    {&Safety_Factor_Record::gamma_M_ser, "M,ser", "Gebrauchstauglichkeit", "Gebrauchstauglichkeit",
     true},
    {&Safety_Factor_Record::gamma_M_fi, "M,fi", "Beanspruchbarkeit von Bauteilen im Brandfall",
     "Brandfall", true},
    {&Safety_Factor_Record::gamma_Mu, "Mu", "Beanspruchbarkeit der Verankerung", "Verankerung",
     true},
};

TEST_F(PlateInputTest, MaskZeroShowsAllTwelveFactorsInOrder) {
  Safety_Factor_Record f = Make_Factors(0);
  const int end = Factors(&f, 0);
  // Mask 0 means all factors, not none: the head line and twelve factors make 13 lines, ending at
  // 20 + 13 * 22 = 306.
  EXPECT_EQ(end, TOP + 13 * LINE);

  const Scrollable_View_Item *head = Text("Materialsicherheit");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->x1, X);
  EXPECT_EQ(head->y1, TOP);
  EXPECT_EQ(head->font, 4096);
  // In a text item x2 holds the style, not a right edge.
  EXPECT_EQ(head->x2, SVA_STYLE_BOLD);
  EXPECT_EQ(head->colour, BLACK);
  EXPECT_EQ(Text("(")->x1, X + 110);
  const auto boxes = Items(SVI_CHECK_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_STREQ(boxes[0]->text, "genormt)");
  EXPECT_EQ(boxes[0]->x1, X + 137);
  EXPECT_EQ(boxes[0]->y1, TOP);
  EXPECT_EQ(boxes[0]->variable, &f.Standardised);
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(boxes[0]));
  // This addition to the head appears for application number 145, where it also pushes the switch
  // to the right.
  EXPECT_EQ(Text("f\x81r Anschl\x81sse"), nullptr);

  const auto fields = Fields();
  ASSERT_EQ(fields.size(), 12u);
  for (int i = 0; i < 12; i++) {
    const Factor_Case &c = All_Factors[i];
    const int y = TOP + (i + 1) * LINE;
    EXPECT_EQ(fields[i]->number, &(f.*c.factor)) << c.subscript;
    EXPECT_EQ(fields[i]->x1, X + 385);
    EXPECT_EQ(fields[i]->y1, y);
    EXPECT_STREQ(fields[i]->text, "%6.2f");
    EXPECT_EQ(fields[i]->change_function, &Clamp_Not_Negative);
    EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(fields[i])) << c.subscript;
    const Scrollable_View_Item *label = Text(c.long_label);
    ASSERT_NE(label, nullptr) << c.long_label;
    EXPECT_EQ(label->x1, X);
    EXPECT_EQ(label->y1, y);
    EXPECT_EQ(label->colour, BLACK);
    const Scrollable_View_Item *sub = Text(c.subscript);
    ASSERT_NE(sub, nullptr) << c.subscript;
    EXPECT_EQ(sub->x1, X + 335 + 8);
    EXPECT_EQ(sub->y1, y + 2);
    EXPECT_EQ(sub->font, 4098);
  }
  // gamma in front of every field, 50 px to its left.
  int gammas = 0;
  // All gammas share one text, so a lookup by text could not show that each line has its own; the
  // loop counts them instead.
  for (const Scrollable_View_Item *it : Items(SVI_TEXT))
    if (std::string(it->text) == "\xC0") {
      EXPECT_EQ(it->x1, X + 335);
      ++gammas;
    }
  EXPECT_EQ(gammas, 12);
  // Dotted leaders: grey, right-aligned 10 px left of the symbol.
  int leaders = 0;
  for (const Scrollable_View_Item *it : Items(SVI_TEXT))
    if (it->text[0] == '.') {
      EXPECT_EQ(it->extra, 1);
      EXPECT_EQ(it->colour, GREY_130);
      // x1 is the left end of the dots. Their right end is at X + 325, 10 px before the symbol at
      // X + 335, so x1 must be smaller.
      EXPECT_LT(it->x1, X + 325);
      ++leaders;
    }
  EXPECT_EQ(leaders, 8);
  // The gamma_M5 line has its leader too.
  const Scrollable_View_Item *leader = nullptr;
  for (const Scrollable_View_Item *it : Items(SVI_TEXT))
    if (it->text[0] == '.' && it->y1 == TOP + 8 * LINE) leader = it;
  ASSERT_NE(leader, nullptr);
}

// In the narrower columns of the settings page's masks 7 and 527 the
// dotted leaders keep 4 px clear of their labels: the dots that would run
// into a label are dropped, the rest stays right-aligned at the symbol.
TEST_F(PlateInputTest, LeadersKeepClearOfTheirLabels) {
  const struct {
    int mask;
    int symbol_x;
  } cases[] = {{7, 325}, {527, 350}, {0, 335}};
  for (const auto &c : cases) {
    Safety_Factor_Record f = Make_Factors(0);
    Factors(&f, c.mask);
    int leaders = 0;
    for (const Scrollable_View_Item *it : Items(SVI_TEXT)) {
      if (it->text[0] != '.') continue;
      ++leaders;
      const Scrollable_View_Item *label = nullptr;
      // A leader has no link to its label; the two are paired by the shared y and the label's
      // column X.
      for (const Scrollable_View_Item *other : Items(SVI_TEXT))
        if (other->x1 == X && other->y1 == it->y1) label = other;
      ASSERT_NE(label, nullptr) << c.mask;
      // Text widths depend on the current font, so both texts are measured in font 4096 between
      // these two calls. The ASSERT stands before the switch, so its early return cannot leave the
      // font changed for later code.
      Pop_RFont(4096);
      const int label_end = X + Get_Text_Width(label->text);
      const int leader_end = it->x1 + Get_Text_Width(it->text);
      Push_RFont();
      EXPECT_GE(it->x1, label_end + 4) << c.mask << " " << label->text;
      // Dropping dots must shorten the leader on its left side: the right end stays fixed, for
      // mask 7 at X + 315, whatever the label's length.
      EXPECT_EQ(leader_end, X + c.symbol_x - 10) << c.mask << " " << label->text;
    }
    EXPECT_EQ(leaders, c.mask == 7 ? 2 : c.mask == 527 ? 3 : 8) << c.mask;
  }
  // gamma M0 of mask 7 keeps all its 13 dots: its label ends at X + 205
  // (35 characters of the page font), the dots (86 px) start at X + 229.
  Safety_Factor_Record f = Make_Factors(0);
  // The right end X + 315 less the 86 px of dots gives X + 229, well past the limit of X + 205 +
  // 4, so no dot is dropped.
  Factors(&f, 7);
  EXPECT_NE(Text(". . . . . . . . . . . . ."), nullptr);
}

TEST_F(PlateInputTest, ShortLabelsUseTheNarrowColumns) {
  Safety_Factor_Record f = Make_Factors(0);
  const int end = Factors(&f, 0, 0);
  // The narrow layout puts 5 px between the head and the first factor. They are added once, not
  // per line, hence 13 * LINE + 5.
  EXPECT_EQ(end, TOP + 13 * LINE + 5);
  const auto fields = Fields();
  ASSERT_EQ(fields.size(), 12u);
  // Eleven short labels below the head; gamma_M5 has none.
  std::vector<std::string> labels{"Materialsicherheit"};
  for (const Factor_Case &c : All_Factors)
    if (c.short_label) labels.push_back(c.short_label);
  // Checks the table itself: the head plus the eleven rows with a short label.
  EXPECT_EQ(labels.size(), 12u);
  EXPECT_EQ(Texts_At(X), labels);
  for (int i = 0; i < 12; i++) {
    EXPECT_EQ(fields[i]->x1, X + 200);
    EXPECT_EQ(fields[i]->y1, TOP + 5 + (i + 1) * LINE);
  }
  // The symbol stands 35 px before the field here (200 - 35 = 165), and the subscript 8 px after
  // the symbol (173).
  EXPECT_EQ(Text("\xC0")->x1, X + 165);
  EXPECT_EQ(Text("M0")->x1, X + 173);
  EXPECT_EQ(Text("")->x1, X + 265);
  EXPECT_EQ(Text(". . . . . . . . . . . . ."), nullptr);
  // Short labels stay black while the factors follow the standard.
  f.Standardised = 1;
  Factors(&f, 0, 0);
  EXPECT_EQ(Text("Querschnitte")->colour, BLACK);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Fields()[0]));
}

TEST_F(PlateInputTest, MasksOfTheSettingsPage) {
  Safety_Factor_Record f = Make_Factors(0);
  // A mask is the sum of selection bits. 527 is 0x20F: 0x1 and 0x2 select gamma_M2, 0x4 gamma_M0,
  // 0x8 gamma_M1 and 0x200 gamma_M7. 0x4000 selects no factor, yet it is not 0, so it leaves the
  // head alone instead of showing all twelve.
  const struct {
    int mask;
    std::vector<double Safety_Factor_Record::*> factors;
    int field_x, symbol_x;
  } cases[] = {
      {7, {&Safety_Factor_Record::gamma_M0, &Safety_Factor_Record::gamma_M2}, 360, 325},
      {527,
       {&Safety_Factor_Record::gamma_M0, &Safety_Factor_Record::gamma_M1,
        &Safety_Factor_Record::gamma_M2, &Safety_Factor_Record::gamma_M7},
       385,
       350},
      // gamma_M3,ser (0x80) and gamma_M,ser (0x400) move the symbol 50 px left.
      {0x480, {&Safety_Factor_Record::gamma_M3_ser, &Safety_Factor_Record::gamma_M_ser}, 360, 310},
      {0x1000, {&Safety_Factor_Record::gamma_M5}, 360, 325},
      {0x4000, {}, 360, 325},
  };
  for (const auto &c : cases) {
    const int end = Factors(&f, c.mask);
    const auto fields = Fields();
    ASSERT_EQ(fields.size(), c.factors.size()) << c.mask;
    // The 1 is the head line, which is there even when no factor is selected: mask 0x4000 ends at
    // TOP + LINE.
    EXPECT_EQ(end, TOP + LINE * (1 + static_cast<int>(c.factors.size()))) << c.mask;
    for (size_t i = 0; i < fields.size(); i++) {
      EXPECT_EQ(fields[i]->number, &(f.*c.factors[i])) << c.mask;
      EXPECT_EQ(fields[i]->x1, X + c.field_x) << c.mask;
    }
    // With no factor line there is no symbol or unit either, and the lookups below dereference
    // their result unchecked.
    if (!fields.empty()) {
      EXPECT_EQ(Text("\xC0")->x1, X + c.symbol_x) << c.mask;
      EXPECT_EQ(Text("")->x1, X + c.field_x + 65) << c.mask;
    }
  }
}

// Each selection bit alone shows the factors whose selection bits hold it.
TEST_F(PlateInputTest, SelectionBitsOfTheFactors) {
  using F = double Safety_Factor_Record::*;
  const F M0 = &Safety_Factor_Record::gamma_M0, M1 = &Safety_Factor_Record::gamma_M1,
          M2 = &Safety_Factor_Record::gamma_M2, M3 = &Safety_Factor_Record::gamma_M3,
          M4 = &Safety_Factor_Record::gamma_M4, M5 = &Safety_Factor_Record::gamma_M5,
          M6s = &Safety_Factor_Record::gamma_M6_ser, M7 = &Safety_Factor_Record::gamma_M7,
          M3s = &Safety_Factor_Record::gamma_M3_ser, Ms = &Safety_Factor_Record::gamma_M_ser,
          Mfi = &Safety_Factor_Record::gamma_M_fi, Mu = &Safety_Factor_Record::gamma_Mu;
  // Bits and factors are not paired one to one: 0x10 shows gamma_M0 and gamma_M2, and gamma_M2
  // answers to five different bits. Each list is in page order, since the fields are compared by
  // index.
  const struct {
    int bit;
    std::vector<F> shown;
  } cases[] = {{0x1, {M2}},       {0x2, {M2}},      {0x4, {M0}},           {0x8, {M1}},
               {0x10, {M0, M2}},  {0x20, {M2, M4}}, {0x40, {M0, M2, M6s}}, {0x80, {M3s}},
               {0x100, {M0, M3}}, {0x200, {M7}},    {0x400, {Ms}},         {0x800, {Mfi}},
               {0x1000, {M5}},    {0x2000, {Mu}},   {0x4000, {}}};
  Safety_Factor_Record f = Make_Factors(0);
  for (const auto &c : cases) {
    Factors(&f, c.bit);
    const auto fields = Fields();
    ASSERT_EQ(fields.size(), c.shown.size()) << std::hex << c.bit;
    for (size_t i = 0; i < fields.size(); i++)
      EXPECT_EQ(fields[i]->number, &(f.*c.shown[i])) << std::hex << c.bit << " " << i;
  }
}

TEST_F(PlateInputTest, StandardFactorsAreShownBlueAndNotTyped) {
  Safety_Factor_Record f = Make_Factors(1);
  Factors(&f, 0);
  for (const Scrollable_View_Item *field : Fields()) {
    EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(field));
    EXPECT_EQ(field->colour, BLUE);
  }
  EXPECT_EQ(Text("Beanspruchbarkeit von Querschnitten")->colour, BLUE);
  EXPECT_EQ(Text("M0")->colour, BLUE);
  // The leader of gamma M0, on the first line of factors, stays grey.
  const Scrollable_View_Item *leader = nullptr;
  for (const Scrollable_View_Item *it : Items(SVI_TEXT))
    if (it->text[0] == '.' && it->y1 == TOP + LINE) leader = it;
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->colour, GREY_130);
  // The switch stays editable; unticking it frees the fields at the next build.
  const Scrollable_View_Item *box = Items(SVI_CHECK_BOX)[0];
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(box));
  *box->variable = 0;
  Factors(&f, 0);
  for (const Scrollable_View_Item *field : Fields()) {
    EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(field));
    EXPECT_EQ(field->colour, BLACK);
  }
}

TEST_F(PlateInputTest, NotEditableFactorsAreInert) {
  Safety_Factor_Record f = Make_Factors(0);
  // Standardised is 0 here, so it is the enabled argument alone that locks the fields. They turn
  // blue just like standard factors, while the switch goes grey and the head stays black.
  Factors(&f, 0, 1, 0);
  const Scrollable_View_Item *box = Items(SVI_CHECK_BOX)[0];
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(box));
  EXPECT_EQ(box->colour, GREY_192);
  EXPECT_EQ(Text("(")->colour, GREY_192);
  EXPECT_EQ(Text("Materialsicherheit")->colour, BLACK);
  for (const Scrollable_View_Item *field : Fields()) {
    EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(field));
    EXPECT_EQ(field->colour, BLUE);
  }
}

TEST_F(PlateInputTest, ApplicationOneFortyFiveMovesTheSwitch) {
  // Must be set before Factors() builds the page, and the object has to live until then.
  Scoped_Env env("ZEK_APPLICATION_NUMBER", "145");
  Safety_Factor_Record f = Make_Factors(0);
  Factors(&f, 7);
  const Scrollable_View_Item *more = Text("f\x81r Anschl\x81sse");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->x1, X + 106);
  EXPECT_EQ(more->y1, TOP);
  EXPECT_EQ(more->x2, SVA_STYLE_BOLD);
  // The added text shifts bracket and box by the same 92 px, from 110 to 202 and from 137 to 229,
  // so they keep their distance of 27 px.
  EXPECT_EQ(Text("(")->x1, X + 202);
  EXPECT_EQ(Items(SVI_CHECK_BOX)[0]->x1, X + 229);
}

} // namespace
