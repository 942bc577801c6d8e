// The weld input, built headless into a view area: the lines each flag word
// offers, their columns, the corrections of the record the flag word forces,
// the change functions of the angle and throat fields, and the accept and
// prepare steps around page editing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_page_fixture.h"
#include "material/weld_input.h"
#include "shell/buttons/clamps.h"

namespace {

// Pixel grid of the built page. ROW is the step between radio rows, LINE the step between field
// lines; the expected positions are sums of these. Four radio rows start at 20, 38, 56 and 74, so
// the first field line below them is at 74 + 22 = 96.
const int X = 40;
const int TOP = 20;
const int LINE = 22;
const int ROW = 18;

// The correction flags all start at 0 and the length at 200, so a test that later reads
// full_length 1 or l_w 0 knows that the build changed the record. d and l matter only to the slot
// and plug cases.
Weld_Record Make_Weld(int type, double a = 5, double angle = 90) {
  Weld_Record w;
  Init_Weld_Record(&w);
  w.type = type;
  w.a = a;
  w.e = 0;
  w.l_w = 200;
  w.opening_angle = angle;
  w.d = 20;
  w.l = 40;
  w.full_penetration = 0;
  w.full_length = 0;
  w.high_strength_filler = 0;
  w.filler_metal_index = 0;
  w.user_filler_strength = 0;
  w.fu_FM = 0;
  return w;
}

// Builds the page from a local record and looks the items up by text or by the field they are
// bound to. The items keep the addresses of the record's fields, so the record has to live as long
// as its items are used.
class WeldInputTest : public InputPageTest {
protected:
  // Returns y as the page leaves it, the position for whatever would follow, so the tests can
  // check the height as well. Begin_Page comes first because several tests build more than once
  // and then count the items of the last build alone. Building may also rewrite *w; expectations
  // on the record are read after this call.
  int Build(Weld_Record *w, int flags, int enabled = 1, const char *subscript = nullptr) {
    Begin_Page();
    int y = TOP;
    Add_Weld_Input_to_PS(w, area, X, &y, LINE, ROW, 0, enabled, flags, subscript);
    Finish_Scrollable_View_Area(area);
    return y;
  }

  // Texts of radio buttons and check boxes, in the order added.
  std::vector<std::string> Switches() const {
    // Comparing the whole list checks three things at once: that the switches are there, that they
    // come in this order, and that no further one was added.
    std::vector<std::string> found;
    for (const Scrollable_View_Item *it : Items())
      if (it->kind == SVI_RADIO_BUTTON || it->kind == SVI_CHECK_BOX) found.push_back(it->text);
    return found;
  }
  // Restricted to radio buttons and check boxes, so a plain text item of the same wording does not
  // match. The null result is used on purpose to show that a switch is not offered.
  const Scrollable_View_Item *Switch(const std::string &text) const {
    for (const Scrollable_View_Item *it : Items())
      if ((it->kind == SVI_RADIO_BUTTON || it->kind == SVI_CHECK_BOX) && text == it->text)
        return it;
    return nullptr;
  }
};

// The limits as the cases pin them. Fillet angle: 0.05 and negatives become 0, from 0.1 up to 60
// becomes 60, above 120 becomes 120. Opening angle: 30 and 179 stay, 179.5 and negatives fall to
// 0. Rectangular: 0.05 and negatives give 0, 45 and 135 give 90. The throat loses its sign, -4
// becoming 4.
TEST(WeldInputClampTest, ChangeFunctionsOfTheNumberFields) {
  const struct {
    Scrollable_View_Change_Function clamp;
    double typed, kept;
  } cases[] = {
      {Clamp_Fillet_Weld_Angle, 45, 60},      {Clamp_Fillet_Weld_Angle, 150, 120},
      {Clamp_Fillet_Weld_Angle, 0.05, 0},     {Clamp_Fillet_Weld_Angle, 0.1, 60},
      {Clamp_Fillet_Weld_Angle, 60, 60},      {Clamp_Fillet_Weld_Angle, 75, 75},
      {Clamp_Fillet_Weld_Angle, 120, 120},    {Clamp_Fillet_Weld_Angle, -45, 0},
      {Clamp_Weld_Opening_Angle, 0.05, 0},    {Clamp_Weld_Opening_Angle, 30, 30},
      {Clamp_Weld_Opening_Angle, 179, 179},   {Clamp_Weld_Opening_Angle, 179.5, 0},
      {Clamp_Weld_Opening_Angle, -30, 0},     {Clamp_Weld_Angle_Rectangular, 0.05, 0},
      {Clamp_Weld_Angle_Rectangular, 45, 90}, {Clamp_Weld_Angle_Rectangular, 135, 90},
      {Clamp_Weld_Angle_Rectangular, -45, 0}, {Clamp_Weld_Absolute_Value, -4, 4},
      {Clamp_Weld_Absolute_Value, 4.5, 4.5},  {Clamp_Weld_Absolute_Value, 0, 0},
  };
  // Exact comparison of doubles works here because each expected result is either the typed value
  // itself, its negation or a whole-number limit.
  for (const auto &c : cases) {
    double v = c.typed;
    c.clamp(0, &v);
    EXPECT_EQ(v, c.kept) << c.typed;
  }
  Clamp_Fillet_Weld_Angle(0, nullptr); // no value: nothing happens
}

// Flag word 0 is the complete page: all four weld kinds, length, full-length switch, throat,
// penetration depth, angle and filler metal.
TEST_F(WeldInputTest, EveryPartOfAFilletWeld) {
  Weld_Record w = Make_Weld(WELD_FILLET);
  const int end = Build(&w, 0);
  EXPECT_EQ(Switches(),
            (std::vector<std::string>{"Kehlnaht", "Stumpfnaht", "Schlitznaht", "Lochschwei\xE1ung",
                                      "Schwei\xE1naht voll ausgef\x81hrt",
                                      "Schwei\xE1zusatzwerkstoff bei hochfesten Blechen"}));
  // The last label is split into two literals because a hex escape takes in every hex digit that
  // follows; unsplit, the two f of the word would become part of \x99.
  EXPECT_EQ(Texts_At(X), (std::vector<std::string>{"Schwei\xE1nahtl\x84nge", "wirksame Nahtdicke",
                                                   "Einbrandtiefe",
                                                   "\x99"
                                                   "ffnungswinkel"}));
  // The kinds: four radio rows bound to the type.
  const struct {
    const char *text;
    int value, y;
  } kinds[] = {{"Kehlnaht", WELD_FILLET, TOP},
               {"Stumpfnaht", WELD_BUTT, TOP + ROW},
               {"Schlitznaht", WELD_SLOT, TOP + 2 * ROW},
               {"Lochschwei\xE1ung", WELD_PLUG, TOP + 3 * ROW}};
  // All four rows point to the same variable and differ only in value, which is what makes them
  // one radio group over w.type.
  for (const auto &k : kinds) {
    const Scrollable_View_Item *r = Switch(k.text);
    ASSERT_NE(r, nullptr) << k.text;
    EXPECT_EQ(r->kind, SVI_RADIO_BUTTON);
    EXPECT_EQ(r->x1, X + 20);
    EXPECT_EQ(r->y1, k.y);
    EXPECT_EQ(r->value, k.value);
    EXPECT_EQ(r->variable, &w.type);
  }
  // The penetration choice belongs to butt welds, so a fillet weld must not show it.
  EXPECT_EQ(Switch("durchgeschwei\xE1t"), nullptr);

  // 20 + 54 + 22 = 96. The fields then sit at 96, 140, 162 and 184; the gap at 118 is the line of
  // the full-length switch, checked further down.
  const int first = TOP + 3 * ROW + LINE;
  const struct {
    double *value;
    int y;
    Scrollable_View_Change_Function clamp;
    const char *format;
  } lines[] = {{&w.l_w, first, Clamp_Not_Negative, "%6.1f"},
               {&w.a, first + 2 * LINE, Clamp_Weld_Absolute_Value, "%6.1f"},
               {&w.e, first + 3 * LINE, Clamp_Not_Negative, "%6.1f"},
               {&w.opening_angle, first + 4 * LINE, Clamp_Fillet_Weld_Angle, "%6.0f"}};
  for (const auto &l : lines) {
    const Scrollable_View_Item *f = Field(l.value);
    ASSERT_NE(f, nullptr) << l.y;
    EXPECT_EQ(f->x1, X + 150);
    EXPECT_EQ(f->y1, l.y);
    EXPECT_STREQ(f->text, l.format);
    EXPECT_EQ(f->change_function, l.clamp) << l.y;
    EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(f));
  }
  // Together with the four lookups above this rules out a fifth number field, such as the hole
  // sizes or the filler strength.
  EXPECT_EQ(Items(SVI_FLOAT_FIELD).size(), 4u);

  const Scrollable_View_Item *full = Switch("Schwei\xE1naht voll ausgef\x81hrt");
  EXPECT_EQ(full->y1, first + LINE);
  EXPECT_EQ(full->variable, &w.full_length);
  EXPECT_EQ(Text("(l     = l  )")->x1, X + 190);
  EXPECT_EQ(Text("eff")->x1, X + 200);
  EXPECT_EQ(Text("eff")->y1, first + LINE + 2);
  EXPECT_EQ(Text("w")->x1, X + 125 + 8); // the subscript of l_w
  EXPECT_EQ(Text("\xF3 e")->x1, X + 215 + 30);
  EXPECT_EQ(Text("max")->font, 4098);
  EXPECT_EQ(Text("\xDA")->x1, X + 125);
  EXPECT_EQ(Text("\xF8")->x1, X + 215);
  EXPECT_EQ(Text("nur rechtwinklig"), nullptr);
  EXPECT_EQ(Text("mm")->colour, GREY_160);
  EXPECT_EQ(Switch("Schwei\xE1zusatzwerkstoff bei hochfesten Blechen")->y1, first + 5 * LINE);
  // The filler switch is the sixth line, at 96 + 110 = 206, and the page ends one line below it,
  // at 228.
  EXPECT_EQ(end, first + 6 * LINE);
  EXPECT_EQ(w.full_length, 0); // the switch is the user's
  EXPECT_EQ(w.l_w, 200);

  // The angle typed into its field.
  const Scrollable_View_Item *angle = Field(&w.opening_angle);
  // Runs the change function through the item, with the item's own number pointer, so it also
  // proves that the corrected value lands in the record: 45 gives 60, 150 gives 120, 0.05 gives 0.
  for (double typed : {45.0, 150.0, 0.05}) {
    w.opening_angle = typed;
    angle->change_function(0, angle->number);
    EXPECT_EQ(w.opening_angle, typed == 45 ? 60 : typed == 150 ? 120 : 0) << typed;
  }
}

// With full penetration the throat follows from the plates, so the page prints a formula in place
// of the field: the thickness t2 at 90 degrees, the smaller of t1 and t2 for the in-line joint at
// 0.
TEST_F(WeldInputTest, FullyPenetratedButtWeldShowsTheThroatRule) {
  const struct {
    double angle;
    std::vector<std::string> formula;
  } cases[] = {{90, {" = t", "2"}}, {0, {" = min(t  ,t  )", "1", "2"}}};
  for (const auto &c : cases) {
    Weld_Record w = Make_Weld(WELD_BUTT, 5, c.angle);
    w.full_penetration = 1;
    Build(&w, 0, 1, "w");
    EXPECT_EQ(Field(&w.a), nullptr) << c.angle;
    const Scrollable_View_Item *label = Text("wirksame Nahtdicke");
    ASSERT_NE(label, nullptr);
    const int y = label->y1;
    std::vector<std::string> formula;
    // Collects what stands right of the equals sign's start. Subscripts lie 2 below their line,
    // hence the two y values. The strict bound at 40 + 133 = 173 leaves out the label at 40, the
    // symbol at 165 and the symbol's own subscript 8 further right.
    for (const Scrollable_View_Item *it : Items(SVI_TEXT))
      if ((it->y1 == y || it->y1 == y + 2) && it->x1 > X + 125 + 8) formula.push_back(it->text);
    EXPECT_EQ(formula, c.formula) << c.angle;
    EXPECT_EQ(Text("a")->x1, X + 125);
    EXPECT_EQ(Text("a")->y1, y);

    // The penetration switch beside the butt-weld row and one row lower.
    const Scrollable_View_Item *full = Switch("durchgeschwei\xE1t");
    const Scrollable_View_Item *partial = Switch("nicht durchgeschwei\xE1t");
    ASSERT_NE(full, nullptr);
    ASSERT_NE(partial, nullptr);
    // The first penetration button shares the line of the butt-weld row, the second takes a row of
    // its own. A butt weld therefore uses one radio row more than a fillet weld, which moves
    // everything below by 18.
    EXPECT_EQ(full->x1, X + 115);
    EXPECT_EQ(full->y1, TOP + ROW);
    EXPECT_EQ(full->value, 1);
    EXPECT_EQ(partial->y1, TOP + 2 * ROW);
    EXPECT_EQ(partial->value, 0);
    EXPECT_EQ(partial->variable, &w.full_penetration);
    // No full-length switch and no penetration depth for a butt weld.
    EXPECT_EQ(Switch("Schwei\xE1naht voll ausgef\x81hrt"), nullptr);
    // Make_Weld left this at 0; without a switch to set it, the build turns it on itself.
    EXPECT_EQ(w.full_length, 1);
    EXPECT_EQ(Text("Einbrandtiefe"), nullptr);
    const Scrollable_View_Item *angle = Field(&w.opening_angle);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->change_function, &Clamp_Weld_Opening_Angle);
    const Scrollable_View_Item *note = Text("\xDA = 0\xF8: geschwei\xE1ter Sto\xE1");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x1, X + 215 + 30);
    EXPECT_EQ(note->y1, angle->y1);
    EXPECT_EQ(note->font, 4098);
    EXPECT_EQ(note->colour, BROWN);
  }
}

// Bit 0x8 fixes the butt weld to partial penetration. The record comes in with full penetration
// and has to be corrected, and the choice shrinks to a suffix behind the butt-weld text.
TEST_F(WeldInputTest, PartialPenetrationOnly) {
  Weld_Record w = Make_Weld(WELD_BUTT, 6, 60);
  w.full_penetration = 1;
  w.full_length = 0;
  const int end = Build(&w, 0x8);
  EXPECT_EQ(w.full_penetration, 0);
  // The word offers no length, so the 200 of Make_Weld is cleared instead of staying behind as a
  // value the user can't see.
  EXPECT_EQ(w.l_w, 0);
  EXPECT_EQ(w.full_length, 1);
  EXPECT_EQ(w.opening_angle, 90); // no angle bit
  EXPECT_EQ(Switches(), (std::vector<std::string>{"Kehlnaht", "Stumpfnaht"}));
  const Scrollable_View_Item *suffix = Text(", nicht durchgeschwei\xE1t");
  ASSERT_NE(suffix, nullptr);
  EXPECT_EQ(suffix->x1, X + 86);
  EXPECT_EQ(suffix->y1, TOP + ROW);
  EXPECT_EQ(Texts_At(X), (std::vector<std::string>{"wirksame Nahtdicke"}));
  const Scrollable_View_Item *throat = Field(&w.a);
  ASSERT_NE(throat, nullptr);
  // Only two radio rows here, so the throat is at 20 + 18 + 22 = 60 and the page ends at 82.
  EXPECT_EQ(throat->y1, TOP + ROW + LINE);
  EXPECT_EQ(end, TOP + ROW + 2 * LINE);
}

// Under 0x20 a butt weld may be 0 or 90, a fillet weld just 90. Near zero counts as zero: 0.005 is
// kept as exactly 0, while 30 becomes 90.
TEST_F(WeldInputTest, RightAnglesOnly) {
  // A butt weld keeps a welded in-line joint, any other angle is 90.
  const struct {
    int type, full_penetration;
    double angle, kept;
    const char *note;
    int rows; // radio rows above the length line
  } cases[] = {
      {WELD_BUTT, 1, 30, 90, "\xDA = 0\xF8: geschwei\xE1ter Sto\xE1", 3},
      {WELD_BUTT, 1, 0, 0, "\xDA = 0\xF8: geschwei\xE1ter Sto\xE1", 3},
      {WELD_BUTT, 0, 0.005, 0, "\xDA = 0\xF8: geschwei\xE1ter Sto\xE1", 3},
      {WELD_FILLET, 0, 75, 90, "nur rechtwinklig", 2},
  };
  for (const auto &c : cases) {
    Weld_Record w = Make_Weld(c.type, 5, c.angle);
    w.full_penetration = c.full_penetration;
    const int end = Build(&w, 0x20);
    // Length, throat and angle below the rows of kind and penetration.
    const int first = TOP + (c.rows - 1) * ROW + LINE;
    // For a butt weld first is 20 + 36 + 22 = 78 and the end 144; the fillet weld, lacking the
    // penetration row, gives 60 and 126.
    EXPECT_EQ(end, first + 3 * LINE) << c.angle;
    EXPECT_EQ(w.opening_angle, c.kept) << c.angle;
    ASSERT_NE(Text(c.note), nullptr) << c.angle;
    const Scrollable_View_Item *angle = Field(&w.opening_angle);
    ASSERT_NE(angle, nullptr);
    // A fillet weld has no angle left to choose, so its field is shown but disabled. The butt weld
    // still chooses between 0 and 90 and keeps the ordinary clamp, which lets 30 pass; it is the
    // build that turns 30 into 90.
    if (c.type == WELD_FILLET) {
      EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(angle));
      EXPECT_EQ(angle->change_function, &Clamp_Weld_Angle_Rectangular);
    } else {
      EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(angle));
      EXPECT_EQ(angle->change_function, &Clamp_Weld_Opening_Angle);
    }
    // 0x20 gives no throat rule: a full butt weld shows its throat field.
    EXPECT_NE(Field(&w.a), nullptr);
    // The length with its switch forced on.
    ASSERT_NE(Field(&w.l_w), nullptr);
    EXPECT_EQ(Field(&w.l_w)->y1, first);
    EXPECT_EQ(w.full_length, 1);
  }
}

// The word -1 is a form of its own, not the sum of all bits, although every bit is set in it: it
// yields a fillet weld with nothing but the throat.
TEST_F(WeldInputTest, CompactFormShowsTheThroatAlone) {
  Weld_Record w = Make_Weld(WELD_BUTT, 4, 45);
  w.full_penetration = 1;
  const int end = Build(&w, -1, 1, "1");
  EXPECT_EQ(end, TOP + LINE);
  EXPECT_EQ(w.type, WELD_FILLET);
  EXPECT_EQ(w.l_w, 0);
  EXPECT_EQ(w.full_length, 1);
  EXPECT_EQ(w.opening_angle, 90);
  EXPECT_TRUE(Switches().empty());
  const auto fields = Items(SVI_FLOAT_FIELD);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->number, &w.a);
  EXPECT_EQ(fields[0]->x1, X);
  EXPECT_EQ(fields[0]->y1, TOP);
  EXPECT_EQ(fields[0]->change_function, &Clamp_Weld_Absolute_Value);
  // Symbol, subscript and unit; no label.
  EXPECT_EQ(Items(SVI_TEXT).size(), 3u);
  // The distances match the long form, symbol 25 left of the field and unit 65 right of it. Only
  // the origin moves: the field itself stands at X, so the symbol lies left of the X passed in.
  EXPECT_EQ(Text("a")->x1, X - 25);
  EXPECT_EQ(Text("1")->x1, X - 17);
  EXPECT_EQ(Text("1")->y1, TOP + 2);
  EXPECT_EQ(Text("mm")->x1, X + 65);
}

// The plug weld's longer throat label pushes symbol, field and unit 40 to the right, for all three
// lines alike.
TEST_F(WeldInputTest, SlotAndPlugWeldsEndAfterTheThroat) {
  const struct {
    int type;
    const char *throat_label;
    int symbol, field, unit;
  } cases[] = {{WELD_SLOT, "wirksame Nahtdicke", 125, 150, 215},
               {WELD_PLUG, "Dicke der Lochschwei\xE1ung", 165, 190, 255}};
  for (const auto &c : cases) {
    Weld_Record w = Make_Weld(c.type);
    w.full_length = 0;
    const int end = Build(&w, 0);
    const int first = TOP + 3 * ROW + LINE;
    EXPECT_EQ(end, first + 3 * LINE) << c.type;
    EXPECT_EQ(Texts_At(X),
              (std::vector<std::string>{"Lochdurchmesser", "Lochl\x84nge", c.throat_label}));
    // Same order as the labels compared above: diameter, length, throat.
    const double *bound[3] = {&w.d, &w.l, &w.a};
    for (int i = 0; i < 3; i++) {
      const Scrollable_View_Item *f = Field(bound[i]);
      ASSERT_NE(f, nullptr) << i;
      EXPECT_EQ(f->x1, X + c.field);
      EXPECT_EQ(f->y1, first + i * LINE);
      // The throat too uses this clamp here, unlike the throat of fillet and butt welds, which
      // takes the absolute value.
      EXPECT_EQ(f->change_function, &Clamp_Not_Negative);
    }
    EXPECT_EQ(Text("d")->x1, X + c.symbol);
    EXPECT_EQ(Text("mm")->x1, X + c.unit);
    EXPECT_EQ(Items(SVI_FLOAT_FIELD).size(), 3u);
    EXPECT_EQ(Field(&w.opening_angle), nullptr);
    EXPECT_EQ(Switch("Schwei\xE1zusatzwerkstoff bei hochfesten Blechen"), nullptr);
    EXPECT_EQ(w.full_length, 0);
    // Any flag word other than 0 offers no slot or plug weld.
    Build(&w, 0x2);
    EXPECT_EQ(w.type, WELD_FILLET);
  }
}

// The record is carried from build to build, so the later steps start from the fillet weld that
// the first one forced.
TEST_F(WeldInputTest, FillerMetalPart) {
  Weld_Record w = Make_Weld(WELD_BUTT);
  // 0x10 alone: a fillet weld without choice, the length and the filler.
  int end = Build(&w, 0x10);
  EXPECT_EQ(w.type, WELD_FILLET);
  EXPECT_EQ(w.full_length, 1);
  EXPECT_EQ(w.opening_angle, 90);
  EXPECT_EQ(Switches(),
            (std::vector<std::string>{"Schwei\xE1zusatzwerkstoff bei hochfesten Blechen"}));
  EXPECT_TRUE(Items(SVI_CHOICE_FIELD).empty());
  // The filler line is the third, at 64, and the page ends at 86. Turning the switch on adds the
  // list beside it without a new line; only the user's own strength adds one, ending the page at
  // 108.
  EXPECT_EQ(end, TOP + 3 * LINE);

  w.high_strength_filler = 1;
  w.filler_metal_index = 2;
  end = Build(&w, 0x10);
  EXPECT_EQ(end, TOP + 3 * LINE);
  auto choices = Items(SVI_CHOICE_FIELD);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0]->x1, X + 320);
  EXPECT_EQ(choices[0]->y1, TOP + 2 * LINE);
  EXPECT_EQ(choices[0]->extra, 4);
  EXPECT_EQ(choices[0]->variable, &w.filler_metal_index);
  const char *names[4] = {"G42", "G46", "G69", "G89"};
  for (int i = 0; i < 4; i++) {
    EXPECT_STREQ(choices[0]->entries[i].text, names[i]);
    EXPECT_EQ(choices[0]->entries[i].colour, BLACK);
  }
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(choices[0]));
  const Scrollable_View_Item *own = Switch("Vorgabe");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->x1, X + 410);
  EXPECT_EQ(own->variable, &w.user_filler_strength);

  // "Vorgabe": the list inert, the user's strength on the next line.
  w.user_filler_strength = 1;
  w.fu_FM = 800;
  end = Build(&w, 0x10);
  EXPECT_EQ(end, TOP + 4 * LINE);
  // The list stays on the page in this state, so its disabled flag is what tells the user that the
  // grade no longer counts.
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Items(SVI_CHOICE_FIELD)[0]));
  const Scrollable_View_Item *label = Text("Zugfestigkeit des Schwei\xE1zusatzwerkstoffs");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x1, X + 20);
  EXPECT_EQ(label->y1, TOP + 3 * LINE);
  const Scrollable_View_Item *fu = Field(&w.fu_FM);
  ASSERT_NE(fu, nullptr);
  EXPECT_EQ(fu->y1, TOP + 3 * LINE);
  EXPECT_EQ(fu->change_function, &Clamp_Not_Negative);
  EXPECT_NE(Text("u,FM"), nullptr);
  EXPECT_NE(Text("N/mm\xFD"), nullptr);
  // The 0x10 word offers no angle.
  EXPECT_EQ(Field(&w.opening_angle), nullptr);
}

// Bit 0x1 leaves the throat alone, as the compact form does, but with its label and the field in
// the usual column. The plug weld and its 45 degrees are replaced by a fillet weld at 90.
TEST_F(WeldInputTest, OtherFlagWordsMakeAFilletWeld) {
  Weld_Record w = Make_Weld(WELD_PLUG, 4, 45);
  const int end = Build(&w, 0x1);
  EXPECT_EQ(w.type, WELD_FILLET);
  EXPECT_EQ(w.l_w, 0);
  EXPECT_EQ(w.opening_angle, 90);
  EXPECT_EQ(Texts_At(X), (std::vector<std::string>{"wirksame Nahtdicke"}));
  EXPECT_EQ(Field(&w.a)->x1, X + 150);
  EXPECT_EQ(end, TOP + LINE);

  // 0x2 offers both kinds and the angle, but no filler metal.
  w = Make_Weld(WELD_FILLET, 4, 100);
  Build(&w, 0x2);
  EXPECT_EQ(Switches(), (std::vector<std::string>{"Kehlnaht", "Stumpfnaht"}));
  EXPECT_NE(Field(&w.l_w), nullptr);
  EXPECT_EQ(w.full_length, 1);
  EXPECT_EQ(Field(&w.opening_angle)->change_function, &Clamp_Fillet_Weld_Angle);
  // 100 lies between 60 and 120, so the build has no reason to touch it.
  EXPECT_EQ(w.opening_angle, 100);
  EXPECT_EQ(Text("Einbrandtiefe"), nullptr);
}

// Both filler switches are on and penetration is partial, so the strength field and the throat
// field exist and are covered too. Angle 0 is the in-line joint.
TEST_F(WeldInputTest, NotEditableWeldIsGreyAndInert) {
  Weld_Record w = Make_Weld(WELD_BUTT, 5, 0);
  w.high_strength_filler = 1;
  w.user_filler_strength = 1;
  Build(&w, 0, 0);
  int widgets = 0;
  for (const Scrollable_View_Item *it : Items()) {
    if (it->kind == SVI_TEXT) {
      // The note keeps its colour.
      EXPECT_TRUE(it->colour == GREY_192 || it->colour == BROWN) << it->text;
      continue;
    }
    ++widgets;
    ASSERT_NE(it->enabled, nullptr) << it->kind;
    EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(it)) << it->kind;
    // The choice field is left out of the colour check; its entries carry colours of their own.
    if (it->kind != SVI_CHOICE_FIELD) {
      EXPECT_EQ(it->colour, GREY_192) << it->kind;
    }
  }
  // Four kinds, two penetration rows, length, throat, angle, three filler
  // switches and fields and the strength.
  EXPECT_EQ(widgets, 4 + 2 + 1 + 1 + 1 + 3 + 1);
}

// Accept returns 0 when the record is usable and 1 on an error. It also completes the record, so
// the fields are checked after the call.
TEST_F(WeldInputTest, AcceptChecksTheRecordSilently) {
  Weld_Record fillet = Make_Weld(WELD_FILLET, 4, 0);
  fillet.high_strength_filler = 1;
  fillet.filler_metal_index = 2;
  EXPECT_EQ(Accept_Weld_Record_Input(&fillet), 0);
  EXPECT_EQ(fillet.opening_angle, 90); // not given: a right angle
  EXPECT_EQ(fillet.fu_FM, 770);        // G69

  Weld_Record plug = Make_Weld(WELD_PLUG, 10, 45);
  plug.d = 20, plug.l = 10;
  EXPECT_EQ(Accept_Weld_Record_Input(&plug), 0);
  // A plug hole is round: the length 10 is replaced by the diameter 20, and the angle goes to 90.
  EXPECT_EQ(plug.l, 20);
  EXPECT_EQ(plug.opening_angle, 90);

  // A slot no longer than wide is an error.
  Weld_Record slot = Make_Weld(WELD_SLOT, 5, 90);
  // The bound is strict. Length equal to width, 30 and 30, is refused; 60 against 30 passes.
  slot.d = 30, slot.l = 30;
  EXPECT_EQ(Accept_Weld_Record_Input(&slot), 1);
  slot.l = 60;
  EXPECT_EQ(Accept_Weld_Record_Input(&slot), 0);

  // Prepare leaves the record as it is.
  Weld_Record before = Make_Weld(WELD_BUTT, 7, 30), after = before;
  EXPECT_EQ(Prepare_Weld_Record_For_Input(&after), 0);
  // Here 1 means the two records are equal, the reverse of the strcmp convention.
  EXPECT_EQ(Compare_Weld_Record(&before, &after), 1);
}

} // namespace
