// The fastener input, built headless into a view area: its lists under both
// rule editions, the items of each fastener kind with their positions, the
// record written back from the page (size positions, the raised strengths
// of preloadable bolts, cleared options), the slots of several inputs, and
// the conversions before and after a page edit.
#include "material/bolt_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "input_page_fixture.h"
#include "material/steel_grade_input.h"
#include "nad/nad_sets.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const int X = 10;
const int Y0 = 20;
const int LINE = 22;
const int ROW = 18;
const char Data_Dir[] = TRELIX_ENV_DIR "/DATA";

// Size indices of the table (M5, M6, M8, M10, M12, M16, M20, M22, M24,
// M27, M30, M36, M14, M18) and class indices (4.6 ... 10.9, 50, 70, 80).
enum { M10 = 3, M12 = 4, M16 = 5, M20 = 6, M24 = 8, M14 = 12, M18 = 13 };
enum { FK_4_6 = 0, FK_4_8 = 1, FK_8_8 = 5, FK_10_9 = 6, FK_50 = 7, FK_80 = 9 };

// A fastener of the kind with its table values filled: M20 10.9 of the
// large key-width series by default.
Bolt_Record Fastener(int kind = BOLT_KIND_BOLT, int size = M20, int cls = FK_10_9) {
  Bolt_Record b;
  Set_Bolt_Record_Defaults(&b);
  b.Kind = kind;
  b.Size_Index = size;
  b.Class_Index = cls;
  Calc_Bolt_Record_Values(&b, nullptr, 0);
  return b;
}

// The input state is process-wide: every test starts with forgotten slot
// positions, a fresh annex module and the 2005 rules.
class BoltInputTest : public InputPageTest {
protected:
  void SetUp() override {
    InputPageTest::SetUp();
    if (HasFatalFailure()) return;
    Reset_NAD_Module();
    saved_slot_length = Slotted_Hole_Length;
    Reset_Bolt_Input_Lists();
  }
  void TearDown() override {
    Slotted_Hole_Length = saved_slot_length;
    Reset_Bolt_Input_Lists();
    Reset_NAD_Module();
    InputPageTest::TearDown();
  }

  void German_Annex(int on) { Get_NAD_EC3_Record()->variant = on; }

  // Builds the page as a register page does: the ring reset, the first slot
  // set, the inputs one below the other from Y0; returns the end line.
  int Build(const std::vector<Bolt_Record *> &records, int flags = 0, int preload_part = 1,
            int enabled = 1, int first_slot = 0) {
    Begin_Page();
    Set_Bolt_Input_Slot(first_slot);
    Set_Steel_Grade_Input_Slot(0);
    int y = Y0;
    for (Bolt_Record *b : records)
      Add_Bolt_Input_to_PS(b, area, X, &y, LINE, ROW, 0, enabled, flags, preload_part);
    Finish_Scrollable_View_Area(area);
    return y;
  }
  int Build(Bolt_Record *b, int flags = 0, int preload_part = 1, int enabled = 1) {
    return Build(std::vector<Bolt_Record *>{b}, flags, preload_part, enabled);
  }

  bool Has_Text(const std::string &text) const { return Text(text) != nullptr; }
  // The radio buttons of a variable, in their order.
  std::vector<const Scrollable_View_Item *> Radios(const int *variable) const {
    std::vector<const Scrollable_View_Item *> found;
    for (const Scrollable_View_Item *it : Items(SVI_RADIO_BUTTON))
      if (it->variable == variable) found.push_back(it);
    return found;
  }
  // The choice field of the size list: the one after "Schraubengröße".
  const Scrollable_View_Item *Size_Choice() const {
    const Scrollable_View_Item *label = Text("Schraubengröße");
    if (!label) return nullptr;
    for (const Scrollable_View_Item *it : Items(SVI_CHOICE_FIELD))
      if (it->y1 == label->y1) return it;
    return nullptr;
  }
  static std::string Shown(const Scrollable_View_Item *field) {
    char text[64];
    Format_Scrollable_View_Field_Text(field, text, sizeof text);
    return text;
  }

  double saved_slot_length = 0;
  Scoped_Env data{"DATA", Data_Dir};
  Scoped_Env dram{"DRAM", nullptr};
};

// The bolt of the defaults from top to bottom: each label, choice and box
// at its place, one line step apart, the radio rows one row step apart.
TEST_F(BoltInputTest, BoltLayoutFromTopToBottom) {
  Bolt_Record b = Fastener();
  const int end = Build(&b);
  const struct {
    const char *text;
    int x, y;
  } texts[] = {{"Verbindungsmittel", X, 20},
               {"Schraubengröße", X, 42},
               {"Festigkeitsklasse", X, 64},
               // The HV note 15 px below the key-width row (the field box of
               // that row ends 5 px below it; the note's capitals, 8 px of
               // ink, keep two clear pixels), the second note 12 px lower.
               {"FK 8.8 oder 10.9: HV-Schraube", X + 205, 86 + 15},
               {"planmäßig vorgespannt", X + 205, 86 + 27}};
  for (const auto &t : texts) {
    const Scrollable_View_Item *it = Text(t.text);
    ASSERT_NE(it, nullptr) << t.text;
    EXPECT_EQ(it->x1, t.x) << t.text;
    EXPECT_EQ(it->y1, t.y) << t.text;
  }
  EXPECT_EQ(Text("Verbindungsmittel")->font, 4096);
  EXPECT_EQ(Text("Verbindungsmittel")->x2, SVA_STYLE_BOLD);
  EXPECT_EQ(Text("Schraubengröße")->font, 4096);
  EXPECT_EQ(Text("Schraubengröße")->colour, BLACK);
  EXPECT_EQ(Text("planmäßig vorgespannt")->font, 4098);
  EXPECT_EQ(Text("planmäßig vorgespannt")->colour, BLUE);

  const struct {
    const int *variable;
    const char *label;
    int x, y;
  } boxes[] = {{&b.Non_Standard_Size, "Vorgabe", X + 225, 42},
               {&b.Own_Strengths, "Vorgabe", X + 225, 64},
               {&b.Fitted, "Passschraube", X + 20, 108},
               {&b.Friction_Grip, "gleitfeste Verbindung", X + 20, 130},
               {&b.Threaded_Hole, "Bohrloch mit Gewinde", X + 20, 197}};
  for (const auto &c : boxes) {
    const Scrollable_View_Item *box = Box(c.variable);
    ASSERT_NE(box, nullptr) << c.label;
    EXPECT_STREQ(box->text, c.label);
    EXPECT_EQ(box->x1, c.x) << c.label;
    EXPECT_EQ(box->y1, c.y) << c.label;
    EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(box)) << c.label;
  }
  EXPECT_EQ(Items(SVI_CHECK_BOX).size(), 5u); // no "Senkschraube" with the large key width

  const Scrollable_View_Item *kind = Choice(&b.Kind);
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->x1, X + 135);
  EXPECT_EQ(kind->y1, 20);
  const Scrollable_View_Item *cls = Choice(&b.Class_Index);
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(cls->x1, X + 135);
  EXPECT_EQ(cls->y1, 64);
  EXPECT_EQ(cls->extra, 10);
  ASSERT_NE(Size_Choice(), nullptr);
  EXPECT_EQ(Size_Choice()->x1, X + 135);

  const auto keys = Radios(&b.Large_Key_Width);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_STREQ(keys[0]->text, "normale Schlüsselweite");
  EXPECT_EQ(keys[0]->value, 0);
  EXPECT_EQ(keys[0]->x1, X + 20);
  EXPECT_STREQ(keys[1]->text, "große Schlüsselweite");
  EXPECT_EQ(keys[1]->value, 1);
  EXPECT_EQ(keys[1]->x1, X + 225);
  EXPECT_EQ(keys[1]->y1, 86);

  const auto holes = Radios(&b.Hole_Type);
  ASSERT_EQ(holes.size(), 4u);
  const struct {
    const char *label;
    int x, y;
  } hole_rows[] = {{"normales Lochspiel", X + 20, 152},
                   {"übergroßes Loch", X + 225, 152},
                   {"Langloch horizontal", X + 20, 152 + ROW},
                   {"Langloch vertikal", X + 225, 152 + ROW}};
  for (int i = 0; i < 4; i++) {
    EXPECT_STREQ(holes[i]->text, hole_rows[i].label);
    EXPECT_EQ(holes[i]->value, i);
    EXPECT_EQ(holes[i]->x1, hole_rows[i].x);
    EXPECT_EQ(holes[i]->y1, hole_rows[i].y);
  }
  // Hole rows, the next line and 5 pixels, then the tapped-hole line.
  EXPECT_EQ(end, 197 + LINE);
  EXPECT_TRUE(Items(SVI_FLOAT_FIELD).empty());
}

TEST_F(BoltInputTest, SizeListInAscendingDiameters) {
  Bolt_Record b = Fastener();
  Build(&b);
  const Scrollable_View_Item *sizes = Size_Choice();
  ASSERT_NE(sizes, nullptr);
  ASSERT_EQ(sizes->extra, 14);
  const char *names[14] = {"M5",  "M6",  "M8",  "M10", "M12", "M14", "M16",
                           "M18", "M20", "M22", "M24", "M27", "M30", "M36"};
  for (int p = 0; p < 14; p++) {
    EXPECT_STREQ(sizes->entries[p].text, names[p]) << p;
    const bool rare = p == 5 || p == 7 || p == 9; // M14, M18, M22
    EXPECT_EQ(sizes->entries[p].colour, rare ? GREY_130 : BLACK) << p;
  }
  EXPECT_EQ(*sizes->variable, 8); // M20

  // The position chosen on the page gives the size index.
  const struct {
    int position, size;
  } picks[] = {{5, M14}, {6, M16}, {7, M18}, {4, M12}, {13, 11}, {0, 0}, {9, 7}};
  for (const auto &c : picks) {
    *Size_Choice()->variable = c.position;
    Build(&b);
    EXPECT_EQ(b.Size_Index, c.size) << "position " << c.position;
    EXPECT_EQ(*Size_Choice()->variable, c.position);
  }

  // A forgotten slot takes the position from the record's size index.
  const struct {
    int size, position;
  } records[] = {{0, 0}, {M12, 4}, {M14, 5}, {M16, 6}, {M18, 7}, {M20, 8}, {11, 13}, {14, 0}};
  for (const auto &c : records) {
    Reset_Bolt_Input_Lists();
    b.Size_Index = c.size;
    Build(&b);
    EXPECT_EQ(*Size_Choice()->variable, c.position) << "size " << c.size;
  }
}

TEST_F(BoltInputTest, KindListsByRuleEdition) {
  Bolt_Record b = Fastener(BOLT_KIND_ANCHOR);
  Build(&b);
  const Scrollable_View_Item *kinds = Choice(&b.Kind);
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(kinds->extra, 4);
  const char *names[5] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube"};
  for (int i = 0; i < 4; i++) EXPECT_STREQ(kinds->entries[i].text, names[i]);
  // The 2005 rules know no anchor bolt: the list's first kind is shown.
  EXPECT_EQ(b.Kind, BOLT_KIND_BOLT);
  EXPECT_FALSE(Has_Text("Verankerung mit"));

  EC3_NAD_Version = 1;
  b = Fastener(BOLT_KIND_ANCHOR);
  Build(&b);
  kinds = Choice(&b.Kind);
  EXPECT_EQ(kinds->extra, 5);
  EXPECT_STREQ(kinds->entries[4].text, names[4]);
  EXPECT_EQ(kinds->entries[4].colour, BLACK);
  EXPECT_EQ(b.Kind, BOLT_KIND_ANCHOR);
  EXPECT_TRUE(Has_Text("Verankerung mit"));

  // A fixed bolt shows no kind and becomes a bolt.
  for (int flags : {0x1, 0x2}) {
    b = Fastener(BOLT_KIND_RIVET);
    Build(&b, flags);
    EXPECT_EQ(b.Kind, BOLT_KIND_BOLT);
    EXPECT_FALSE(Has_Text("Verbindungsmittel"));
    EXPECT_EQ(Choice(&b.Kind), nullptr);
    EXPECT_EQ(Text("Schraubengröße")->y1, Y0);
  }
}

// Slotted holes: horizontal and vertical under the 2005 rules without slip
// resistance, the short and long slots across and along the force otherwise.
TEST_F(BoltInputTest, SlottedHolesByRuleEdition) {
  const struct {
    int version, slip;
    std::vector<std::string> labels;
  } cases[] = {
      {0, 0, {"Langloch horizontal", "Langloch vertikal"}},
      {0,
       1,
       {"kurzes Langloch \x87 Kraftrichtg.", "kurzes Langloch \x86 Kraftrichtg.",
        "großes Langloch \x87 Kraftrichtg.", "großes Langloch \x86 Kraftrichtg."}},
      {1,
       0,
       {"kurzes Langloch \x87 Kraftrichtg.", "kurzes Langloch \x86 Kraftrichtg.",
        "großes Langloch \x87 Kraftrichtg.", "großes Langloch \x86 Kraftrichtg."}},
  };
  for (const auto &c : cases) {
    EC3_NAD_Version = c.version;
    Bolt_Record b = Fastener();
    b.Friction_Grip = c.slip;
    b.Hole_Type = BOLT_HOLE_SHORT_SLOT_ACROSS;
    Build(&b);
    const auto holes = Radios(&b.Hole_Type);
    ASSERT_EQ(holes.size(), 2 + c.labels.size()) << c.version << " " << c.slip;
    for (size_t i = 0; i < c.labels.size(); i++) {
      EXPECT_EQ(holes[2 + i]->text, c.labels[i]);
      EXPECT_EQ(holes[2 + i]->value, static_cast<int>(2 + i));
      EXPECT_EQ(holes[2 + i]->x1, X + (i % 2 ? 225 : 20));
      EXPECT_EQ(holes[2 + i]->y1, holes[0]->y1 + ROW * static_cast<int>(1 + i / 2));
    }
    // The slot length on the next line.
    const Scrollable_View_Item *length = Field(&Slotted_Hole_Length);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->y1, holes.back()->y1 + LINE);
    EXPECT_EQ(length->x1, X + 240);
    EXPECT_EQ(length->change_function, &Clamp_Not_Negative);
    EXPECT_EQ(Text("Lochlänge")->x1, X + 20);
    EXPECT_EQ(Text("lang")->y1, length->y1 + 2);
    EXPECT_EQ(Text("lang")->font, 4098);
  }
}

TEST_F(BoltInputTest, OversizeHoleShowsItsClearance) {
  EC3_NAD_Version = 1;
  Bolt_Record b = Fastener(BOLT_KIND_ANCHOR);
  b.Hole_Type = BOLT_HOLE_OVERSIZE;
  b.Hole_Allowance = 4;
  Build(&b);
  const auto holes = Radios(&b.Hole_Type);
  ASSERT_EQ(holes.size(), 2u);
  EXPECT_EQ(holes[1]->x1, X + 240); // anchor bolts
  const Scrollable_View_Item *field = Field(&b.Hole_Allowance);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(Shown(field), "   4.0");
  EXPECT_EQ(field->y1, holes[0]->y1 + LINE);
  ASSERT_NE(Text("großes Lochspiel"), nullptr);
  EXPECT_EQ(Text("\xA3"
                 "d")
                ->x1,
            X + 205);
  EXPECT_NE(Text("groß"), nullptr);
}

// d 20 with clearance 6 shows the slot length 26; typing 30 and accepting
// gives the clearance 10.
TEST_F(BoltInputTest, SlotLengthRoundTrip) {
  Bolt_Record b = Fastener();
  b.Large_Key_Width = 0;
  b.Hole_Type = BOLT_HOLE_SHORT_SLOT_ACROSS;
  b.Hole_Allowance = 6;
  ASSERT_DOUBLE_EQ(b.d, 20);
  Prepare_Bolt_Record_For_Input(&b);
  EXPECT_DOUBLE_EQ(Slotted_Hole_Length, 26);
  Build(&b);
  const Scrollable_View_Item *field = Field(&Slotted_Hole_Length);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(Shown(field), "  26.0");
  *field->number = 30;
  Accept_Bolt_Record_Input(&b);
  EXPECT_DOUBLE_EQ(b.Hole_Allowance, 10);
  EXPECT_EQ(b.Hole_Type, BOLT_HOLE_SHORT_SLOT_ACROSS);

  // Normal and oversize holes leave the slot length alone.
  Slotted_Hole_Length = 55;
  b.Hole_Type = BOLT_HOLE_OVERSIZE;
  Prepare_Bolt_Record_For_Input(&b);
  EXPECT_DOUBLE_EQ(Slotted_Hole_Length, 55);
}

// Areas in cm² and the preload in kN while the page shows the record, the
// kept indices of the user's size and class.
TEST_F(BoltInputTest, PrepareAndAcceptConvertTheUnits) {
  Bolt_Record b = Fastener();
  b.Non_Standard_Size = 1;
  b.d = 21;
  b.A = 346.36;
  b.A_s = 270;
  b.Own_Strengths = 1;
  b.f_yb = 700;
  b.f_ub = 950;
  b.F_pC_Given = 150000;
  Calc_Bolt_Record_Values(&b, nullptr, 0);
  // The nearest table size and class.
  ASSERT_EQ(b.Matched_Size, M20);
  ASSERT_EQ(b.Matched_Class, FK_10_9);
  b.Size_Index = 0;
  b.Class_Index = 0;
  Prepare_Bolt_Record_For_Input(&b);
  EXPECT_EQ(b.Size_Index, M20);
  EXPECT_EQ(b.Class_Index, FK_10_9);
  EXPECT_NEAR(b.A, 3.4636, 1e-12);
  EXPECT_NEAR(b.A_s, 2.70, 1e-12);
  EXPECT_NEAR(b.F_pC_Given, 150.0, 1e-9);
  Build(&b);
  EXPECT_EQ(Shown(Field(&b.A)), " 3.464");
  EXPECT_EQ(Shown(Field(&b.A_s)), " 2.700");
  Accept_Bolt_Record_Input(&b);
  EXPECT_NEAR(b.A, 346.36, 1e-9);
  EXPECT_NEAR(b.A_s, 270, 1e-9);
  EXPECT_NEAR(b.F_pC_Given, 150000, 1e-6);
  EXPECT_DOUBLE_EQ(b.d, 21);

  // A table size gets its table areas back: M16 has A = pi 16²/4 and A_s
  // 157 mm².
  Bolt_Record t = Fastener(BOLT_KIND_BOLT, M16, FK_8_8);
  Prepare_Bolt_Record_For_Input(&t);
  EXPECT_NEAR(t.A, 2.0106, 1e-4);
  EXPECT_NEAR(t.A_s, 1.567, 1e-9);
  Accept_Bolt_Record_Input(&t);
  EXPECT_NEAR(t.A, 201.06, 0.01);
  EXPECT_NEAR(t.A_s, 156.7, 1e-9);
}

// Bit 0x8: a preloadable bolt takes 8.8 or 10.9 (the user's strengths at
// least 640/800), the large key width without a choice.
TEST_F(BoltInputTest, PreloadableBoltRaisesItsStrength) {
  const struct {
    int cls, raised;
  } classes[] = {{FK_4_6, FK_8_8},   {4, FK_8_8},      {FK_8_8, FK_8_8},
                 {FK_10_9, FK_10_9}, {FK_50, FK_10_9}, {FK_80, FK_10_9}};
  for (const auto &c : classes) {
    Bolt_Record b = Fastener(BOLT_KIND_BOLT, M20, c.cls);
    b.Large_Key_Width = 0;
    Build(&b, 0x8);
    EXPECT_EQ(b.Class_Index, c.raised) << c.cls;
    EXPECT_EQ(b.Large_Key_Width, 1);
    EXPECT_TRUE(Radios(&b.Large_Key_Width).empty());
    const Scrollable_View_Item *cls = Choice(&b.Class_Index);
    for (int i = 0; i < 10; i++)
      EXPECT_EQ(cls->entries[i].colour, i == FK_8_8 || i == FK_10_9 ? BLACK : GREY_130) << i;
    // The HV note stands on the key-width line itself.
    const Scrollable_View_Item *note = Text("FK 8.8 oder 10.9: HV-Schraube");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x1, X + 205);
    EXPECT_EQ(note->y1, cls->y1 + LINE);
    EXPECT_EQ(Text("planmäßig vorgespannt")->y1, note->y1 + 12);
  }

  const struct {
    double fyb, fub, fyb_raised, fub_raised;
  } strengths[] = {{355, 490, 640, 800}, {540.1, 700.1, 540.1, 700.1}, {700, 900, 700, 900}};
  for (const auto &s : strengths) {
    Bolt_Record b = Fastener();
    b.Own_Strengths = 1;
    b.f_yb = s.fyb;
    b.f_ub = s.fub;
    Build(&b, 0x8);
    EXPECT_EQ(b.f_yb, s.fyb_raised) << s.fyb;
    EXPECT_EQ(b.f_ub, s.fub_raised) << s.fub;
  }
}

TEST_F(BoltInputTest, UserStrengthLines) {
  Bolt_Record b = Fastener();
  b.Own_Strengths = 1;
  b.f_yb = 500;
  b.f_ub = 650;
  Build(&b, 0x40);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Choice(&b.Class_Index)));
  const struct {
    double *value;
    const char *label, *symbol, *unit;
    Scrollable_View_Change_Function clamp;
  } lines[] = {{&b.f_yb, "char. Streckgrenze", "f", "N/mm²", Clamp_Absolute_Value},
               {&b.f_ub, "char. Zugfestigkeit", "f", "N/mm²", Clamp_Absolute_Value},
               {&b.Elongation, "Bruchdehnung", "\xBE", "%", Clamp_Not_Negative}};
  const int first = Text("Festigkeitsklasse")->y1 + LINE;
  for (int i = 0; i < 3; i++) {
    const Scrollable_View_Item *field = Field(lines[i].value);
    ASSERT_NE(field, nullptr) << lines[i].label;
    EXPECT_EQ(field->x1, X + 180);
    EXPECT_EQ(field->y1, first + i * LINE);
    EXPECT_STREQ(field->text, "%6.1f");
    EXPECT_EQ(field->change_function, lines[i].clamp);
    ASSERT_NE(Text(lines[i].label), nullptr);
    EXPECT_EQ(Text(lines[i].label)->x1, X + 20);
    EXPECT_EQ(Text(lines[i].label)->y1, first + i * LINE);
  }
  EXPECT_EQ(Text("\xBE")->x1, X + 145);
  EXPECT_EQ(Text("yb")->x1, X + 151);
  EXPECT_EQ(Text("N/mm²")->x1, X + 245);
  EXPECT_EQ(Text("N/mm²")->colour, GREY_160);
  EXPECT_EQ(Text("%")->x1, X + 245);
  // A negative strength becomes its absolute value.
  double typed = -480;
  Field(&b.f_yb)->change_function(0, &typed);
  EXPECT_EQ(typed, 480);
  // The elongation line is the bolts' only.
  Build(&b);
  EXPECT_EQ(Field(&b.Elongation), nullptr);
}

// The class list's colours by kind and annex; 0x200 leaves the stainless
// classes out.
TEST_F(BoltInputTest, ClassListColours) {
  const int K = BLACK, G = GREY_130, B = BROWN;
  const struct {
    int kind, german, flags;
    int colours[10];
  } cases[] = {
      {BOLT_KIND_BOLT, 1, 0, {K, G, K, G, G, K, K, B, B, B}},
      {BOLT_KIND_BOLT, 0, 0, {K, K, K, K, K, K, K, B, B, B}},
      {BOLT_KIND_INJECTION, 1, 0, {G, G, G, G, G, K, K, G, G, G}},
      {BOLT_KIND_ANCHOR, 1, 0, {K, K, K, K, K, K, G, G, G, G}},
  };
  EC3_NAD_Version = 1;
  for (const auto &c : cases) {
    German_Annex(c.german);
    Bolt_Record b = Fastener(c.kind, M20, FK_8_8);
    b.Material_Index = 3; // anchor bolts: the strength class
    Build(&b, c.flags);
    const Scrollable_View_Item *cls = Choice(&b.Class_Index);
    ASSERT_NE(cls, nullptr) << c.kind;
    ASSERT_EQ(cls->extra, 10);
    const char *names[10] = {"4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9", "50", "70", "80"};
    for (int i = 0; i < 10; i++) {
      EXPECT_STREQ(cls->entries[i].text, names[i]);
      EXPECT_EQ(cls->entries[i].colour, c.colours[i]) << "kind " << c.kind << " class " << i;
    }
  }

  Bolt_Record b = Fastener(BOLT_KIND_BOLT, M20, FK_80);
  b.Own_Strengths = 0;
  Build(&b);
  EXPECT_NE(Text("Edelstahl"), nullptr);
  EXPECT_EQ(Text("Edelstahl")->x1, X + 295);
  EXPECT_EQ(Text("Edelstahl")->colour, BROWN);
  Build(&b, 0x200);
  EXPECT_EQ(Choice(&b.Class_Index)->extra, 7);
  EXPECT_EQ(b.Class_Index, FK_4_6); // not offered: the first class
  EXPECT_FALSE(Has_Text("Edelstahl"));
}

// Key width and preloading with the preload part.
TEST_F(BoltInputTest, PreloadNotes) {
  // M10: no key-width choice, the normal series, the fit bolt offered.
  Bolt_Record m10 = Fastener(BOLT_KIND_BOLT, M10, FK_10_9);
  m10.Large_Key_Width = 1;
  Build(&m10);
  EXPECT_TRUE(Radios(&m10.Large_Key_Width).empty());
  EXPECT_EQ(m10.Large_Key_Width, 0);
  EXPECT_NE(Box(&m10.Fitted), nullptr);
  EXPECT_EQ(Box(&m10.Fitted)->y1, Text("Festigkeitsklasse")->y1 + LINE);

  // M20 10.9, large key width, slip-resistant; a new record for the slot.
  Reset_Bolt_Input_Lists();
  Bolt_Record b = Fastener();
  b.Friction_Grip = 1;
  b.F_pC_Given = 120;
  Build(&b);
  const int row = Radios(&b.Large_Key_Width)[0]->y1;
  // 15 and 27 px below the row: clear of the row's field box (row + 5).
  EXPECT_EQ(Text("FK 8.8 oder 10.9: HV-Schraube")->y1, row + 15);
  ASSERT_NE(Text("kontrolliert voll vorgespannt"), nullptr);
  EXPECT_EQ(Text("kontrolliert voll vorgespannt")->y1, row + 27);
  EXPECT_EQ(Text("kontrolliert voll vorgespannt")->x1, X + 205);
  const Scrollable_View_Item *preload = Field(&b.F_pC_Given);
  ASSERT_NE(preload, nullptr);
  EXPECT_EQ(preload->x1, X + 225);
  EXPECT_EQ(preload->y1, Box(&b.Friction_Grip)->y1 + LINE);
  EXPECT_EQ(Shown(preload), " 120.0");
  EXPECT_EQ(Text("Vorspannkraft je Schraube")->y1, preload->y1);
  EXPECT_EQ(Text("p,C")->y1, preload->y1 + 2);
  EXPECT_EQ(Text("kN")->x1, X + 290);
  ASSERT_NE(Text("= 0: volle Vorspannung"), nullptr);
  EXPECT_EQ(Text("= 0: volle Vorspannung")->y1, preload->y1 + 14);
  EXPECT_EQ(Text("= 0: volle Vorspannung")->colour, BLUE);
  EXPECT_EQ(b.Friction_Grip, 1);

  // Bit 0x4: planned preload, no slip-resistant connection.
  Build(&b, 0x4);
  EXPECT_NE(Text("planmäßig vorgespannt"), nullptr);
  EXPECT_FALSE(Has_Text("kontrolliert voll vorgespannt"));
  EXPECT_EQ(Box(&b.Friction_Grip), nullptr);
  EXPECT_EQ(Field(&b.F_pC_Given), nullptr);
  EXPECT_EQ(b.Friction_Grip, 0);

  // A fixed bolt's second radio button stands at x+190, its note 20 left.
  Build(&b, 0x1);
  EXPECT_EQ(Radios(&b.Large_Key_Width)[1]->x1, X + 190);
  EXPECT_EQ(Text("FK 8.8 oder 10.9: HV-Schraube")->x1, X + 170);

  // The normal series: "nicht vorgespannt" under the first button.
  b.Large_Key_Width = 0;
  Build(&b);
  const Scrollable_View_Item *note = Text("nicht vorgespannt");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->x1, X + 20);
  EXPECT_EQ(note->y1, Radios(&b.Large_Key_Width)[0]->y1 + 14);
  EXPECT_EQ(note->colour, BLUE);
  EXPECT_EQ(Box(&b.Friction_Grip), nullptr);

  // Other classes of the large series: "vorgespannt"; class 80 and the
  // user's f_ub above 700 are high-strength bolts too.
  const struct {
    int cls, own;
    double fub;
    const char *note;
  } hv[] = {{FK_4_6, 0, 0, "vorgespannt"},
            {FK_80, 0, 0, "Edelstahl A80: HV-Schraube"},
            {FK_4_6, 1, 700.2, "f     > 700 N/mm²: HV-Schraube"},
            {FK_4_6, 1, 700.0, "vorgespannt"}};
  EC3_NAD_Version = 1;
  for (const auto &c : hv) {
    Bolt_Record v = Fastener(BOLT_KIND_BOLT, M20, c.cls);
    v.Large_Key_Width = 1;
    v.Own_Strengths = c.own;
    v.f_yb = 300;
    v.f_ub = c.fub;
    Build(&v);
    EXPECT_TRUE(Has_Text(c.note)) << c.note;
    EXPECT_EQ(Box(&v.Friction_Grip) != nullptr, c.own && c.fub > 700.1) << c.note;
  }
}

// Without the preload part the HV note goes below the strength field of
// the line above, and the flags follow the class.
TEST_F(BoltInputTest, WithoutPreloadPart) {
  Bolt_Record b = Fastener(BOLT_KIND_BOLT, M20, FK_8_8);
  b.Large_Key_Width = 0;
  b.Fitted = 1;
  b.Friction_Grip = 1;
  Build(&b, 0, 0);
  const Scrollable_View_Item *note = Text("FK 8.8 oder 10.9: HV-Schraube");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->x1, X + 130);
  // 15 px below the class line: two clear pixels under its field box.
  EXPECT_EQ(note->y1, Text("Festigkeitsklasse")->y1 + 15);
  EXPECT_EQ(b.Large_Key_Width, 1);
  EXPECT_EQ(b.Fitted, 0);
  EXPECT_EQ(b.Friction_Grip, 0);
  EXPECT_EQ(Box(&b.Fitted), nullptr);
  EXPECT_TRUE(Radios(&b.Large_Key_Width).empty());

  b.Own_Strengths = 1;
  b.f_yb = 900;
  b.f_ub = 1000;
  Build(&b, 0, 0);
  ASSERT_NE(Text("f     > 700 N/mm²: HV-Schraube"), nullptr);
  EXPECT_EQ(Text("f     > 700 N/mm²: HV-Schraube")->x1, X + 175);

  const struct { int cls, flags; } normal[] = {{FK_4_6, 0}, {FK_8_8, 0x10}};
  for (const auto &c : normal) {
    Bolt_Record v = Fastener(BOLT_KIND_BOLT, M20, c.cls);
    v.Large_Key_Width = 1;
    Build(&v, c.flags, 0);
    EXPECT_EQ(v.Large_Key_Width, 0) << c.cls;
    EXPECT_FALSE(Has_Text("FK 8.8 oder 10.9: HV-Schraube"));
  }
}

// A fit, countersunk or tapped bolt and a fixed bolt get no hole type and
// normal clearance; a fixed bolt with 0x100 keeps it.
TEST_F(BoltInputTest, HoleTypeOnlyWhereItApplies) {
  EC3_NAD_Version = 1;
  const struct {
    int fitted, countersunk, tapped, flags, shown;
  } cases[] = {{1, 0, 0, 0, 0},     {0, 1, 0, 0, 0},     {0, 0, 1, 0, 0}, {0, 0, 0, 0x1, 0},
               {0, 0, 0, 0x101, 1}, {0, 0, 0, 0x102, 1}, {0, 0, 0, 0, 1}};
  for (const auto &c : cases) {
    Bolt_Record b = Fastener();
    b.Large_Key_Width = 0;
    b.Fitted = c.fitted;
    b.Countersunk = c.countersunk;
    b.Threaded_Hole = c.tapped;
    b.Hole_Type = BOLT_HOLE_OVERSIZE;
    Build(&b, c.flags);
    EXPECT_EQ(Radios(&b.Hole_Type).empty(), !c.shown) << c.flags;
    EXPECT_EQ(b.Hole_Type, c.shown ? BOLT_HOLE_OVERSIZE : BOLT_HOLE_NORMAL) << c.flags;
  }
}

TEST_F(BoltInputTest, CountersinkAndTappedHole) {
  // 2005 rules: head and nut countersinks, "%5.1f".
  Bolt_Record b = Fastener(BOLT_KIND_BOLT, M20, FK_8_8);
  b.Large_Key_Width = 0;
  b.Countersunk = 1;
  b.t_ks = 5;
  b.t_ms = 4;
  Build(&b);
  const Scrollable_View_Item *box = Box(&b.Countersunk);
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->text, "Senkschraube");
  ASSERT_NE(Field(&b.t_ks), nullptr);
  ASSERT_NE(Field(&b.t_ms), nullptr);
  EXPECT_STREQ(Field(&b.t_ks)->text, "%5.1f");
  EXPECT_STREQ(Field(&b.t_ms)->text, "%5.1f");
  EXPECT_EQ(Field(&b.t_ks)->y1, box->y1);
  EXPECT_EQ(Text("Senkung des Kopfes")->y1, box->y1 + 14);
  EXPECT_EQ(Text("Senkung des Kopfes")->colour, BROWN);
  EXPECT_NE(Text("Senkung der Mutter"), nullptr);
  EXPECT_EQ(b.t_ms, 4);
  // Bit 0x1: no nut countersink.
  Build(&b, 0x1);
  EXPECT_EQ(Field(&b.t_ms), nullptr);
  EXPECT_EQ(b.t_ms, 0);

  // Newer rules: the head alone, "%6.1f".
  EC3_NAD_Version = 1;
  b.t_ms = 4;
  Build(&b);
  EXPECT_STREQ(Field(&b.t_ks)->text, "%6.1f");
  EXPECT_EQ(Field(&b.t_ms), nullptr);
  EXPECT_EQ(b.t_ms, 0);

  // Bit 0x2 clears the countersunk flag.
  Build(&b, 0x2);
  EXPECT_EQ(b.Countersunk, 0);
  EXPECT_EQ(Box(&b.Countersunk), nullptr);

  // Tapped hole: depth and note; a fixed bolt clears it.
  Bolt_Record t = Fastener(BOLT_KIND_BOLT, M20, FK_8_8);
  t.Large_Key_Width = 0;
  t.Threaded_Hole = 1;
  t.Engagement_Length = 25;
  Build(&t);
  const Scrollable_View_Item *tapped = Box(&t.Threaded_Hole);
  ASSERT_NE(tapped, nullptr);
  EXPECT_STREQ(tapped->text, "Bohrloch mit Gewinde");
  const Scrollable_View_Item *depth = Field(&t.Engagement_Length);
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(depth->y1, tapped->y1);
  EXPECT_EQ(Text("\xA3"
                 "e")
                ->y1,
            tapped->y1);
  EXPECT_EQ(Text("Einschraubtiefe")->y1, tapped->y1 + 14);
  // Not editable with a fit bolt.
  t.Fitted = 1;
  Build(&t);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Box(&t.Threaded_Hole)));
  t.Fitted = 0;
  Build(&t, 0x1);
  EXPECT_EQ(t.Threaded_Hole, 0);
  EXPECT_EQ(Box(&t.Threaded_Hole), nullptr);

  // A stainless bolt under the 2005 rules ends after the hole type.
  EC3_NAD_Version = 0;
  Bolt_Record s = Fastener(BOLT_KIND_BOLT, M20, FK_50);
  s.Large_Key_Width = 0;
  Build(&s);
  EXPECT_EQ(Box(&s.Countersunk), nullptr);
  EXPECT_EQ(Box(&s.Threaded_Hole), nullptr);
  EXPECT_FALSE(Radios(&s.Hole_Type).empty());
  // Under the newer rules it may be countersunk, the box inert.
  EC3_NAD_Version = 1;
  Build(&s);
  ASSERT_NE(Box(&s.Countersunk), nullptr);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Box(&s.Countersunk)));
  EXPECT_EQ(Box(&s.Threaded_Hole), nullptr);
}

// The 2 mm clearance of M12 and M14 under the newer rules.
TEST_F(BoltInputTest, TwoMillimetreClearance) {
  const struct {
    int version, size, fitted;
    bool shown;
  } cases[] = {{1, M12, 0, true},
               {1, M14, 0, true},
               {1, M16, 0, false},
               {0, M12, 0, false},
               {1, M12, 1, false}};
  for (const auto &c : cases) {
    EC3_NAD_Version = c.version;
    Reset_Bolt_Input_Lists();
    Bolt_Record b = Fastener(BOLT_KIND_BOLT, c.size, FK_8_8);
    b.Large_Key_Width = 0;
    b.Fitted = c.fitted;
    Build(&b);
    const Scrollable_View_Item *box = Box(&b.Clearance_2mm);
    EXPECT_EQ(box != nullptr, c.shown) << c.version << " " << c.size;
    if (!box) continue;
    EXPECT_STREQ(box->text, "Lochspiel 2 mm");
    EXPECT_EQ(box->x1, X + 305);
    EXPECT_EQ(box->y1, Text("Schraubengröße")->y1);
  }
}

TEST_F(BoltInputTest, UserDefinedSizeLines) {
  Bolt_Record b = Fastener();
  b.Non_Standard_Size = 1;
  b.Hole_Type = BOLT_HOLE_OVERSIZE;
  Build(&b);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Size_Choice()));
  const int size_line = Text("Schraubengröße")->y1;
  const struct {
    double *value;
    const char *label, *symbol, *format, *unit;
  } lines[] = {{&b.d, "Schaftdurchmesser", "d", "%6.1f", "mm"},
               {&b.Delta_d, "Nennlochspiel",
                "\xA3"
                "d",
                "%6.1f", "mm"},
               {&b.A, "Bruttofläche (Schaft)", "A", "%6.3f", "cm²"},
               {&b.A_s, "Spannungsfläche", "A", "%6.3f", "cm²"},
               {&b.s, "Schraubenkopf-Schlüsselweite", "d", "%6.2f", "mm"},
               {&b.e, "Schraubenkopf-Eckenmaß", "d", "%6.2f", "mm"},
               {&b.t_k, "Schraubenkopfhöhe", "t", "%6.1f", "mm"},
               {&b.t_m, "Höhe der Mutter", "t", "%6.1f", "mm"},
               {&b.d_p, "Unterlegscheibe-Durchmesser", "d", "%6.1f", "mm"},
               {&b.t_p, "Unterlegscheibe-Blechdicke", "t", "%6.1f", "mm"}};
  for (int i = 0; i < 10; i++) {
    const int y = size_line + (i + 1) * LINE;
    const Scrollable_View_Item *field = Field(lines[i].value);
    ASSERT_NE(field, nullptr) << lines[i].label;
    EXPECT_EQ(field->x1, X + 240);
    EXPECT_EQ(field->y1, y) << lines[i].label;
    EXPECT_STREQ(field->text, lines[i].format);
    EXPECT_EQ(field->change_function, &Clamp_Not_Negative);
    const Scrollable_View_Item *label = Text(lines[i].label);
    ASSERT_NE(label, nullptr) << lines[i].label;
    EXPECT_EQ(label->x1, X + 20);
    EXPECT_EQ(label->y1, y);
    bool symbol = false, unit = false;
    for (const Scrollable_View_Item *it : Items(SVI_TEXT)) {
      if (it->y1 != y) continue;
      symbol |= it->x1 == X + 205 && std::string(it->text) == lines[i].symbol;
      unit |= it->x1 == X + 305 && std::string(it->text) == lines[i].unit;
    }
    EXPECT_TRUE(symbol) << lines[i].label;
    EXPECT_TRUE(unit) << lines[i].label;
  }
  // The nominal clearance is inert for an oversize hole.
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(&b.Delta_d)));
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(Field(&b.d)));
  EXPECT_EQ(Text("Nennlochspiel")->colour, GREY_192);
  const auto washers = Radios(&b.Washers);
  ASSERT_EQ(washers.size(), 2u);
  EXPECT_STREQ(washers[0]->text, "einseitig");
  EXPECT_EQ(washers[0]->value, 1);
  EXPECT_EQ(washers[0]->x1, X + 190);
  EXPECT_STREQ(washers[1]->text, "beidseitig");
  EXPECT_EQ(washers[1]->value, 2);
  EXPECT_EQ(washers[1]->x1, X + 270);
  EXPECT_EQ(washers[0]->y1, size_line + 11 * LINE);
  EXPECT_EQ(Text("Festigkeitsklasse")->y1, size_line + 12 * LINE);
  // No fit bolt with the user's size.
  EXPECT_EQ(Box(&b.Fitted), nullptr);
  // A negative length becomes 0.
  double typed = -3;
  Field(&b.d)->change_function(0, &typed);
  EXPECT_EQ(typed, 0);
}

TEST_F(BoltInputTest, AnchorBolt) {
  EC3_NAD_Version = 1;
  Bolt_Record b = Fastener(BOLT_KIND_ANCHOR, M20, FK_8_8);
  b.Anchor_Plate = 0;
  b.Material_Index = 0;
  b.Engagement_Length = 300;
  Build(&b);
  const auto anchorage = Radios(&b.Anchor_Plate);
  ASSERT_EQ(anchorage.size(), 2u);
  EXPECT_STREQ(anchorage[0]->text, "Gewindestange/Rippenstahl");
  EXPECT_EQ(anchorage[0]->x1, X + 135);
  EXPECT_EQ(anchorage[0]->y1, Y0 + LINE);
  EXPECT_STREQ(anchorage[1]->text, "Ankerplatte/Kopfbolzen");
  EXPECT_EQ(anchorage[1]->y1, Y0 + LINE + ROW);
  ASSERT_NE(Box(&b.Suitability_Tests), nullptr);
  EXPECT_EQ(Box(&b.Suitability_Tests)->x1, X + 335);
  EXPECT_EQ(Field(&b.d_h), nullptr);
  // Size after the anchorage rows, one line and 5 pixels.
  EXPECT_EQ(Text("Schraubengröße")->y1, Y0 + 2 * LINE + ROW + 5);

  const Scrollable_View_Item *material = Choice(&b.Material_Index);
  ASSERT_NE(material, nullptr);
  ASSERT_EQ(material->extra, 4);
  const char *names[4] = {"B500A", "B500B", "Stahlsorte", "Schraubenfestigkeit"};
  for (int i = 0; i < 4; i++) EXPECT_STREQ(material->entries[i].text, names[i]);
  EXPECT_NE(Text("Ankerwerkstoff"), nullptr);
  // Reinforcing steel: no class.
  EXPECT_EQ(Choice(&b.Class_Index), nullptr);
  EXPECT_FALSE(Has_Text("Bohrloch mit Gewinde"));
  const Scrollable_View_Item *depth = Field(&b.Engagement_Length);
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(Text("Einbindetiefe")->y1, depth->y1);
  EXPECT_FALSE(Has_Text("Einschraubtiefe"));
  EXPECT_EQ(Box(&b.Countersunk), nullptr);
  EXPECT_EQ(Box(&b.Fitted), nullptr);

  // Anchor plate: its diameter and thickness; the bolt strength class.
  b.Anchor_Plate = 1;
  b.Material_Index = 3;
  Build(&b);
  EXPECT_EQ(Box(&b.Suitability_Tests), nullptr);
  const Scrollable_View_Item *dh = Field(&b.d_h);
  const Scrollable_View_Item *th = Field(&b.t_h);
  ASSERT_NE(dh, nullptr);
  ASSERT_NE(th, nullptr);
  EXPECT_EQ(dh->x1, X + 390);
  EXPECT_EQ(dh->y1, Y0 + LINE + ROW);
  EXPECT_EQ(th->y1, dh->y1 + LINE);
  EXPECT_EQ(Text("Durchmesser")->extra, 1); // right-aligned before the symbol
  EXPECT_EQ(Text("Dicke")->y1, th->y1);
  EXPECT_EQ(Text("Schraubengröße")->y1, th->y1 + LINE + 5);
  EXPECT_NE(Choice(&b.Class_Index), nullptr);

  // Steel grade: the grade input of the embedded material.
  b.Material_Index = 2;
  Build(&b);
  EXPECT_EQ(Choice(&b.Class_Index), nullptr);
  ASSERT_NE(Text("Stahlsorte"), nullptr);
  EXPECT_EQ(Text("Stahlsorte")->x1, X + 135);
  EXPECT_EQ(Text("Stahlsorte")->y1, Text("Ankerwerkstoff")->y1 + LINE);
}

TEST_F(BoltInputTest, RivetByRuleEdition) {
  Bolt_Record b = Fastener(BOLT_KIND_RIVET);
  b.Material_Index = 0;
  b.d0 = 21;
  b.Countersunk = 1;
  const int end = Build(&b);
  const Scrollable_View_Item *material = Choice(&b.Material_Index);
  ASSERT_NE(material, nullptr);
  ASSERT_EQ(material->extra, 3);
  EXPECT_STREQ(material->entries[0].text, "USt 36");
  EXPECT_STREQ(material->entries[1].text, "RSt 38");
  EXPECT_STREQ(material->entries[2].text, "Stahlsorte");
  EXPECT_EQ(Text("s. NA-DE")->x1, X + 225);
  const Scrollable_View_Item *d0 = Field(&b.d0);
  ASSERT_NE(d0, nullptr);
  EXPECT_EQ(d0->x1, X + 215);
  EXPECT_EQ(d0->y1, Y0 + 2 * LINE);
  EXPECT_EQ(Shown(d0), "  21.0");
  EXPECT_EQ(Text("Nietlochdurchmesser")->y1, d0->y1);
  // No countersunk rivet under the 2005 rules; no size or class.
  EXPECT_FALSE(Has_Text("Senkniet"));
  EXPECT_FALSE(Has_Text("Schraubengröße"));
  EXPECT_FALSE(Has_Text("Festigkeitsklasse"));
  EXPECT_TRUE(Radios(&b.Hole_Type).empty());
  EXPECT_EQ(end, Y0 + 3 * LINE);

  EC3_NAD_Version = 1;
  Build(&b);
  const Scrollable_View_Item *box = Box(&b.Countersunk);
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->text, "Senkniet");
  EXPECT_EQ(box->x1, X + 20);
  ASSERT_NE(Field(&b.t_ks), nullptr);
  EXPECT_STREQ(Field(&b.t_ks)->text, "%5.1f");
  EXPECT_EQ(Text("Senkung der Köpfe")->y1, box->y1 + 14);
  EXPECT_EQ(Text("Senkung der Köpfe")->font, 4098);
  EXPECT_EQ(Text("Senkung der Köpfe")->colour, BROWN);

  // A rivet of a steel grade: the grade input, then the hole diameter.
  b.Material_Index = 2;
  Build(&b);
  EXPECT_FALSE(Has_Text("s. NA-DE"));
  EXPECT_EQ(Text("Stahlsorte")->x1, X + 135);
  EXPECT_EQ(Field(&b.d0)->y1, Y0 + 4 * LINE);
}

TEST_F(BoltInputTest, PinAndInjectionBolt) {
  Bolt_Record pin = Fastener(BOLT_KIND_PIN);
  pin.Material_Index = 1;
  Build(&pin);
  const Scrollable_View_Item *material = Choice(&pin.Material_Index);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->extra, 3);
  EXPECT_STREQ(material->entries[0].text, "Festigkeitsklasse 4.8");
  EXPECT_EQ(Text("s. NA-DE")->x1, X + 355);
  EXPECT_NE(Text("Bolzenwerkstoff"), nullptr);
  EXPECT_EQ(Field(&pin.Pin_Diameter)->y1, Y0 + 2 * LINE);
  EXPECT_EQ(Field(&pin.d0)->y1, Y0 + 3 * LINE);
  EXPECT_EQ(Box(&pin.Replaceable)->y1, Y0 + 4 * LINE);
  EXPECT_STREQ(Box(&pin.Replaceable)->text, "Bolzen austauschbar");
  EXPECT_FALSE(Has_Text("Schraubengröße"));

  Bolt_Record inj = Fastener(BOLT_KIND_INJECTION, M20, FK_10_9);
  inj.f_b_resin = 150;
  Build(&inj);
  const Scrollable_View_Item *resin = Field(&inj.f_b_resin);
  ASSERT_NE(resin, nullptr);
  EXPECT_EQ(resin->x1, X + 260);
  EXPECT_EQ(resin->y1, Text("Festigkeitsklasse")->y1 + LINE);
  EXPECT_EQ(resin->change_function, &Clamp_Absolute_Value);
  EXPECT_EQ(Text("Festigkeit des Injektionsharzes")->x1, X);
  EXPECT_EQ(Text("b,resin")->x1, X + 211);
  // The injection bolt has no key-width choice and no fit bolt, but may be
  // slip-resistant; its holes are normal or oversize.
  EXPECT_TRUE(Radios(&inj.Large_Key_Width).empty());
  EXPECT_EQ(Box(&inj.Fitted), nullptr);
  EXPECT_NE(Box(&inj.Friction_Grip), nullptr);
  EXPECT_EQ(Radios(&inj.Hole_Type).size(), 2u);
}

TEST_F(BoltInputTest, NotEditableGreysEverything) {
  Bolt_Record b = Fastener();
  b.Own_Strengths = 1;
  b.Non_Standard_Size = 1;
  Build(&b, 0, 1, 0);
  int widgets = 0;
  for (const Scrollable_View_Item *it : Items()) {
    if (it->kind == SVI_TEXT) {
      EXPECT_EQ(it->colour, GREY_192) << it->text;
      continue;
    }
    ++widgets;
    ASSERT_NE(it->enabled, nullptr) << it->kind;
    EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(it)) << it->kind;
  }
  EXPECT_GT(widgets, 15);
  for (const Scrollable_View_Item *c : Items(SVI_CHOICE_FIELD))
    for (int i = 0; i < c->extra; i++) EXPECT_EQ(c->entries[i].colour, GREY_192);
}

TEST_F(BoltInputTest, TwoInputsKeepTheirOwnSizes) {
  Bolt_Record a = Fastener(BOLT_KIND_BOLT, M16), b = Fastener(BOLT_KIND_BOLT, M12);
  const int end_a = Build({&a});
  Build({&a, &b});
  auto sizes = Items(SVI_CHOICE_FIELD);
  std::vector<const Scrollable_View_Item *> size_choices;
  for (const Scrollable_View_Item *c : sizes)
    if (c->extra == 14) size_choices.push_back(c);
  ASSERT_EQ(size_choices.size(), 2u);
  EXPECT_EQ(*size_choices[0]->variable, 6);
  EXPECT_EQ(*size_choices[1]->variable, 4);
  // The second input starts where the first one ends.
  EXPECT_EQ(Choice(&b.Kind)->y1, end_a);

  *size_choices[1]->variable = 5; // M14 in the second input
  Build({&a, &b});
  EXPECT_EQ(a.Size_Index, M16);
  EXPECT_EQ(b.Size_Index, M14);
  // The slot's position overwrites a size set elsewhere until a reset.
  a.Size_Index = M20;
  Build({&a, &b});
  EXPECT_EQ(a.Size_Index, M16);
  a.Size_Index = M20;
  Reset_Bolt_Input_Lists();
  Build({&a, &b});
  EXPECT_EQ(a.Size_Index, M20);
  EXPECT_EQ(b.Size_Index, M14);
}

// Slots beyond the 200 of the table (and negative ones) keep no position:
// they take the size from the record at every build, and the slots within
// the table keep theirs.
TEST_F(BoltInputTest, SlotsBeyondTheTableKeepNoPosition) {
  std::vector<Bolt_Record> records(4, Fastener(BOLT_KIND_BOLT, M16));
  std::vector<Bolt_Record *> page;
  for (Bolt_Record &r : records) page.push_back(&r);
  Build(page, 0, 1, 1, BOLT_INPUT_SLOTS - 2); // slots 198 to 201
  for (Bolt_Record &r : records) r.Size_Index = M24;
  Build(page, 0, 1, 1, BOLT_INPUT_SLOTS - 2);
  EXPECT_EQ(records[0].Size_Index, M16);
  EXPECT_EQ(records[1].Size_Index, M16);
  EXPECT_EQ(records[2].Size_Index, M24);
  EXPECT_EQ(records[3].Size_Index, M24);

  Bolt_Record m = Fastener(BOLT_KIND_BOLT, M12);
  Build({&m}, 0, 1, 1, -1);
  EXPECT_EQ(m.Size_Index, M12);
  m.Size_Index = M18;
  Build({&m}, 0, 1, 1, -1);
  EXPECT_EQ(m.Size_Index, M18);
  // A long page: the slots of the table take their positions at the first
  // build, even without the size part; those beyond it never keep one.
  std::vector<Bolt_Record> many(BOLT_INPUT_SLOTS + 5, Fastener(BOLT_KIND_BOLT, M20));
  std::vector<Bolt_Record *> long_page;
  for (Bolt_Record &r : many) long_page.push_back(&r);
  Build(long_page, 0x20);
  for (Bolt_Record &r : many) r.Size_Index = M16;
  Build(long_page);
  EXPECT_EQ(many[0].Size_Index, M20);
  EXPECT_EQ(many[BOLT_INPUT_SLOTS - 3].Size_Index, M20);
  for (int i = BOLT_INPUT_SLOTS; i < BOLT_INPUT_SLOTS + 5; i++)
    EXPECT_EQ(many[i].Size_Index, M16) << i;
  // Slot 198 kept the position of its first build through all this.
  records[0].Size_Index = M24;
  Build(page, 0, 1, 1, BOLT_INPUT_SLOTS - 2);
  EXPECT_EQ(records[0].Size_Index, M16);
}

TEST_F(BoltInputTest, FourBoltTStubNote) {
  Clear_Scrollable_View_Area(area);
  int y = 100;
  Add_TStub_Four_Bolt_Note_to_PS(area, X, &y, LINE, BLUE);
  EXPECT_EQ(y, 100 + 2 * LINE + 54);
  const struct {
    const char *text;
    int y;
  } lines[] = {
      {"Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit", 100},
      {"zwei Schrauben je Schraubenreihe beschrieben.", 118},
      {"Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen", 118 + LINE},
      {"Veröffentlichungen und wird unter Beachtung der jeweiligen", 136 + LINE},
      {"Randbedingungen durchgeführt.", 154 + LINE}};
  const auto texts = Items(SVI_TEXT);
  ASSERT_EQ(texts.size(), 5u);
  for (int i = 0; i < 5; i++) {
    EXPECT_STREQ(texts[i]->text, lines[i].text);
    EXPECT_EQ(texts[i]->x1, X);
    EXPECT_EQ(texts[i]->y1, lines[i].y);
    EXPECT_EQ(texts[i]->font, 4096);
    EXPECT_EQ(texts[i]->colour, BLUE);
  }
}

} // namespace
