// The welded-connection input page, built headless: the conversion into
// the page units and back, the rows each weld type, method and load input
// shows, the utilisation, and the page sketch by its px calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "material/connection_fixture.h"
#include "material/input_page_fixture.h"
#include "material/welded_connection.h"
#include "platform/orvantwin/zekframe.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "stahl_ec3/sketch/welded_connection_page.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

const int X = 10;
const int TOP = 30;
const int LINE = 22;
const int ITEM = 18;
const int RIGHT = 1000;

// A fillet weld a = 4 over the full length l_w between S235 plates of 10
// and 16 mm, both sides, directional method, loads given.
Welded_Connection_Record Fillet_Weld(double l_w, Safety_Factor_Record *safety) {
  Welded_Connection_Record c;
  Init_Welded_Connection_Record(&c);
  c.weld.type = WELD_FILLET;
  c.weld.a = 4.0;
  c.weld.l_w = l_w;
  c.weld.full_length = 1;
  Make_Test_Plate(&c.plate_1, 10.0, 0);
  Make_Test_Plate(&c.plate_2, 16.0, 0);
  c.options = WELD_OPTION_DIRECTIONAL | WELD_OPTION_ECCENTRIC;
  c.safety = safety;
  c.verify = 1;
  return c;
}

int Label_Width(const char *text) {
  Pop_RFont(ZEK_FONT_NORMAL);
  const int width = Get_Text_Width(text);
  Push_RFont();
  return width;
}

std::string Shown(const Scrollable_View_Item *field) {
  if (!field) return "<none>";
  char text[64];
  Format_Scrollable_View_Field_Text(field, text, (int)sizeof text);
  return text;
}

class WeldedPageTest : public InputPageTest {
protected:
  void SetUp() override {
    InputPageTest::SetUp();
    safety = Test_Safety_Factors();
    c = Fillet_Weld(100.0, &safety);
    Element_Sketch_Height = 0;
  }

  int Build(int editable = 1) {
    Begin_Page();
    int y = TOP;
    const int result =
        Add_Welded_Connection_Input_to_PS(&c, area, X, &y, LINE, ITEM, RIGHT, editable);
    EXPECT_EQ(result, y);
    return result;
  }
  // Prepare, then build: the owner's order.
  int Prepare_And_Build(int editable = 1) {
    Prepare_Welded_Connection_For_Input(&c);
    return Build(editable);
  }

  const Scrollable_View_Item *Radio(const std::string &label) const {
    for (const Scrollable_View_Item *it : Items(SVI_RADIO_BUTTON))
      if (it->text && label == it->text) return it;
    return nullptr;
  }
  int Heading_Y() const {
    const Scrollable_View_Item *h = Text("Nachweisparameter");
    return h ? h->y1 : -1;
  }
  // Everything added in the left column below the parameter heading.
  std::vector<const Scrollable_View_Item *> Parameter_Items() const {
    std::vector<const Scrollable_View_Item *> found;
    const int top = Heading_Y();
    for (const Scrollable_View_Item *it : Items())
      if (it->kind != SVI_LINE && it->kind != SVI_DRAW_FUNCTION && it->kind != SVI_PICTURE &&
          it->y1 > top && it->x1 < X + 472)
        found.push_back(it);
    return found;
  }

  Safety_Factor_Record safety;
  Welded_Connection_Record c;
};

// ---------------------------------------------------------------- conversion

TEST_F(WeldedPageTest, PrepareAndAcceptConvertForcesByTheWeldLength) {
  struct Case {
    const char *what;
    int type;
    double l_w;
    int full_length;
    double shown; // f_tau_par of 200000 N/m on the page
  } cases[] = {
      {"fillet, l_eff = l_w = 100: kN over l_eff", WELD_FILLET, 100.0, 1, 20.0},
      {"fillet, l_eff = l_w - 2a = 100", WELD_FILLET, 108.0, 0, 20.0},
      {"butt weld, l_eff = l_w = 50", WELD_BUTT, 50.0, 0, 10.0},
      {"fillet without length: kN/m", WELD_FILLET, 0.0, 1, 200.0},
      {"fillet l_w = a twice: l_eff below 0.001, l_w taken", WELD_FILLET, 8.0, 0, 1.6},
      {"slot weld: kN/m", WELD_SLOT, 100.0, 1, 200.0},
      {"plug weld: kN/m", WELD_PLUG, 100.0, 1, 200.0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    c = Fillet_Weld(k.l_w, &safety);
    c.weld.type = k.type;
    c.weld.full_length = k.full_length;
    c.N_Ed = 12000.0;
    c.M_s_Ed = 3.0e6;
    c.F_Ed_tau_par = 200000.0;
    c.F_w_Ed_given = -50000.0;
    Prepare_Welded_Connection_For_Input(&c);
    EXPECT_NEAR(c.N_Ed, 12.0, 1e-12);
    EXPECT_NEAR(c.M_s_Ed, 3000.0, 1e-9);
    EXPECT_NEAR(c.F_Ed_tau_par, k.shown, 1e-9);
    EXPECT_NEAR(c.F_w_Ed_given, -50000.0 * k.shown / 200000.0, 1e-9);
    c.F_Ed_tau_par = k.shown;
    Accept_Welded_Connection_Input(&c);
    EXPECT_NEAR(c.F_Ed_tau_par, 200000.0, 1e-6);
    EXPECT_NEAR(c.N_Ed, 12000.0, 1e-9);
  }
}

TEST_F(WeldedPageTest, AcceptRebuildsTheOptionBitsFromThePageState) {
  const struct {
    int stored, accepted, directional;
  } cases[] = {
      {WELD_OPTION_DIRECTIONAL, 0x28, 1},
      {0, 0x20, 0},
      {WELD_OPTION_NO_RECORD_CHECK | WELD_OPTION_VERDICT_ONLY | WELD_OPTION_NO_MARKERS, 0x20, 0},
      {0x7F, 0x28, 1},
  };
  for (const auto &k : cases) {
    c.options = k.stored;
    Welded_Page_State.eccentricity = 0;
    Prepare_Welded_Connection_For_Input(&c);
    EXPECT_EQ(Welded_Page_State.directional_method, k.directional) << k.stored;
    EXPECT_EQ(Welded_Page_State.eccentricity, 1);
    Accept_Welded_Connection_Input(&c);
    EXPECT_EQ(c.options, k.accepted) << k.stored;
  }
  // The method chosen on the page is what Accept stores.
  c.options = WELD_OPTION_DIRECTIONAL;
  Prepare_Welded_Connection_For_Input(&c);
  Welded_Page_State.directional_method = 0;
  Accept_Welded_Connection_Input(&c);
  EXPECT_EQ(c.options, WELD_OPTION_ECCENTRIC);
}

// ---------------------------------------------------------------- the page

TEST_F(WeldedPageTest, WeldForcesShowInKiloNewtonOverTheEffectiveLength) {
  c.load_input = WELD_LOAD_FORCES;
  c.F_Ed_tau_par = 200000.0;
  Prepare_And_Build();
  const Scrollable_View_Item *field = Field(&c.F_Ed_tau_par);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(Shown(field), "   20.00");
  EXPECT_EQ(field->x1, X + 320);
  EXPECT_NE(Text("Kraft parallel zur Nahtachse"), nullptr);
  EXPECT_NE(Field(&c.F_Ed_sigma_perp), nullptr);
  EXPECT_NE(Field(&c.F_Ed_tau_perp), nullptr);
  EXPECT_EQ(Field(&c.F_w_Ed_given), nullptr);
  // Units: kN for a weld with a length; the weld forces have no clamp.
  EXPECT_NE(Text("kN"), nullptr);
  EXPECT_EQ(Text("kN/m"), nullptr);
  EXPECT_EQ(field->change_function, nullptr);
  // The two-sided weld's note on the radio row of the directional method.
  const Scrollable_View_Item *note = Text("(je Naht)");
  const Scrollable_View_Item *radio = Radio("Bemessungskräfte in der wirks. Nahtebene");
  ASSERT_NE(note, nullptr);
  ASSERT_NE(radio, nullptr);
  // In its column, or just clear of the label where the label reaches it.
  EXPECT_GE(note->x1, X + 280);
  EXPECT_GE(note->x1, radio->x1 + Label_Width(radio->text));
  EXPECT_LE(note->x1, X + 300);
  EXPECT_EQ(note->y1, radio->y1 + 2);
  EXPECT_EQ(note->colour, BROWN);
  // Editing 20.00 into 25.00 stores 250000 N/m.
  *field->number = 25.0;
  Accept_Welded_Connection_Input(&c);
  EXPECT_NEAR(c.F_Ed_tau_par, 250000.0, 1e-6);

  // A slot weld shows the same stored value per metre.
  c = Fillet_Weld(100.0, &safety);
  c.weld.type = WELD_SLOT;
  c.weld.d = 20.0;
  c.weld.l = 60.0;
  c.V_p_Ed = 30000.0;
  Prepare_And_Build();
  EXPECT_EQ(Shown(Field(&c.V_p_Ed)), "   30.00");
  EXPECT_NE(Text("Querkraft parallel zur Nahtlängsachse"), nullptr);
  EXPECT_NE(Text("Querkraft senkrecht zur Nahtlängsachse"), nullptr);
  EXPECT_EQ(Field(&c.N_Ed), nullptr);
  EXPECT_EQ(Radio("Bemessungskräfte in der wirks. Nahtebene"), nullptr);
}

TEST_F(WeldedPageTest, InternalForceRowsOfAFilletWeld) {
  c.N_Ed = -12000.0;
  Prepare_And_Build();
  const struct {
    double *value;
    const char *label, *symbol, *subscript, *unit;
    int subscript_x;
  } rows[] = {
      {&c.N_Ed, "Normalkraft", "N", "Ed", "kN", 290},
      {&c.M_s_Ed, "Biegemoment senkrecht zur Nahtachse", "M", "\x87,Ed", "kNm", 290},
      {&c.V_p_Ed, "Querkraft parallel zur Nahtachse", "V", "\x86,Ed", "kN", 288},
      {&c.M_p_Ed, "Biegemoment parallel zur Nahtachse", "M", "\x86,Ed", "kNm", 290},
      {&c.V_s_Ed, "Querkraft senkrecht zur Nahtachse", "V", "\x87,Ed", "kN", 288},
  };
  int previous_y = -1;
  for (const auto &row : rows) {
    SCOPED_TRACE(row.label);
    const Scrollable_View_Item *field = Field(row.value);
    ASSERT_NE(field, nullptr);
    EXPECT_GT(field->y1, previous_y);
    previous_y = field->y1;
    EXPECT_EQ(field->x1, X + 320);
    EXPECT_STREQ(field->text, "%8.2f");
    EXPECT_EQ(field->change_function, nullptr) << "loads may be negative";
    const Scrollable_View_Item *label = Text(row.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, X + 20);
    EXPECT_EQ(label->y1, field->y1);
    EXPECT_EQ(label->colour, BLACK);
    bool symbol = false, subscript = false, unit = false;
    for (const Scrollable_View_Item *it : Items(SVI_TEXT)) {
      if (it->y1 == field->y1 && it->x1 == X + 280 && std::string(it->text) == row.symbol)
        symbol = true;
      if (it->y1 == field->y1 + 2 && it->x1 == X + row.subscript_x &&
          std::string(it->text) == row.subscript)
        subscript = true;
      if (it->y1 == field->y1 && it->x1 == X + 401 && std::string(it->text) == row.unit &&
          it->colour == GREY_160)
        unit = true;
    }
    EXPECT_TRUE(symbol);
    EXPECT_TRUE(subscript);
    EXPECT_TRUE(unit);
  }
  EXPECT_EQ(Shown(Field(&c.N_Ed)), "  -12.00");
  EXPECT_EQ(Text("Schweißnahtlänge l  = 0  \x88  kein Nachweis !!"), nullptr);

  // Without a weld length the red note stands above the rows.
  c = Fillet_Weld(0.05, &safety);
  Prepare_And_Build();
  const Scrollable_View_Item *none = Text("Schweißnahtlänge l  = 0  \x88  kein Nachweis !!");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->colour, RED);
  EXPECT_EQ(none->x1, X + 20);
  EXPECT_LT(none->y1, Field(&c.N_Ed)->y1);
}

TEST_F(WeldedPageTest, SimplifiedMethodShowsTheForcesInsteadOfTheStresses) {
  c.load_input = WELD_LOAD_STRESSES;
  c.F_w_Ed_given = 100000.0;
  Prepare_Welded_Connection_For_Input(&c);
  Build();
  EXPECT_NE(Field(&c.tau_par_Ed), nullptr);
  EXPECT_NE(Text("l    nicht relevant"), nullptr);
  // The user picks the simplified method; the owner rebuilds the page.
  Welded_Page_State.directional_method = 0;
  Build();
  EXPECT_EQ(c.load_input, WELD_LOAD_FORCES);
  EXPECT_EQ(Radio("Bemessungsspannungen in der wirks. Nahtebene"), nullptr);
  EXPECT_EQ(Field(&c.tau_par_Ed), nullptr);
  EXPECT_NE(Radio("Bemessungskraft in der wirks. Nahtebene"), nullptr);
  const Scrollable_View_Item *force = Field(&c.F_w_Ed_given);
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(Shown(force), "   10.00");
  EXPECT_EQ(force->change_function, Clamp_Absolute_Value);
}

TEST_F(WeldedPageTest, NotesOfTheSimplifiedMethodByWeldSides) {
  // Without a length the force is per metre of the weld.
  c = Fillet_Weld(0.0, &safety);
  c.options = 0;
  c.load_input = WELD_LOAD_FORCES;
  Prepare_And_Build();
  const Scrollable_View_Item *radio = Radio("Bemessungskraft in der wirks. Nahtebene");
  const Scrollable_View_Item *note = Text("(je Naht)");
  const Scrollable_View_Item *force = Field(&c.F_w_Ed_given);
  ASSERT_NE(radio, nullptr);
  ASSERT_NE(note, nullptr);
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(note->x1, X + 20);
  EXPECT_EQ(note->y1, radio->y1 + 12);
  EXPECT_GT(force->y1, note->y1 + 8) << "the force row stays clear of the note";
  const Scrollable_View_Item *whole = Text("bezogen auf die gesamte wirksame Nahtlänge");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->y1, force->y1 + 12);
  EXPECT_NE(Text("kN/m"), nullptr);

  // On the radio row while the forces are not chosen.
  c.load_input = WELD_LOAD_SECTION_FORCES;
  Build();
  note = Text("(je Naht)");
  radio = Radio("Bemessungskraft in der wirks. Nahtebene");
  ASSERT_NE(note, nullptr);
  EXPECT_GE(note->x1, X + 270);
  EXPECT_GE(note->x1, radio->x1 + Label_Width(radio->text));
  EXPECT_LE(note->x1, X + 300);
  EXPECT_EQ(note->y1, radio->y1 + 2);

  // A length too short for a check still converts over its length: kN.
  c.weld.l_w = 0.05;
  c.F_w_Ed_given = 0.5; // kN over 0.05 mm
  Build();
  EXPECT_NE(Text("kN"), nullptr);
  EXPECT_EQ(Text("kN/m"), nullptr);
  EXPECT_EQ(Text("bezogen auf die gesamte wirksame Nahtlänge"), nullptr);
  Accept_Welded_Connection_Input(&c);
  EXPECT_NEAR(c.F_w_Ed_given, 1.0e7, 1e-3);
  Prepare_Welded_Connection_For_Input(&c);
  c.weld.l_w = 0.0;

  // A one-sided weld: no note on the sides, the length of its one seam.
  c.sides = WELD_SIDE_LEFT;
  c.load_input = WELD_LOAD_FORCES;
  Build();
  EXPECT_EQ(Text("(je Naht)"), nullptr);
  EXPECT_NE(Text("bezogen auf die wirksame Nahtlänge"), nullptr);
  EXPECT_EQ(Text("bezogen auf die gesamte wirksame Nahtlänge"), nullptr);
}

TEST_F(WeldedPageTest, PlugWeldParameters) {
  c.weld.type = WELD_PLUG;
  c.weld.d = 20.0;
  c.weld.a = 8.0;
  c.verify = 0;
  Prepare_And_Build();
  std::vector<const Scrollable_View_Item *> below = Parameter_Items();
  ASSERT_EQ(below.size(), 1u);
  EXPECT_STREQ(below[0]->text, "keine Parameter erforderlich");
  // Only one plate, no sides.
  EXPECT_NE(Text("Blech 1:"), nullptr);
  EXPECT_EQ(Text("Blech 2:"), nullptr);
  EXPECT_EQ(Radio("beidseitige Schweißnaht"), nullptr);

  // With loads: no method, the shear forces of plate 1 only.
  c.verify = 1;
  c.load_input = WELD_LOAD_FORCES;
  Build();
  EXPECT_EQ(Text("keine Parameter erforderlich"), nullptr);
  EXPECT_EQ(Radio("Richtungsbezogenes Verfahren"), nullptr);
  EXPECT_EQ(c.load_input, WELD_LOAD_SECTION_FORCES);
  EXPECT_NE(Text("Bemessungsschnittgrößen im Anschlussblech 1"), nullptr);
  EXPECT_NE(Field(&c.V_p_Ed), nullptr);
  EXPECT_NE(Field(&c.V_s_Ed), nullptr);
  EXPECT_EQ(Field(&c.N_Ed), nullptr);
  EXPECT_EQ(Field(&c.M_p_Ed), nullptr);
}

TEST_F(WeldedPageTest, UtilisationRowAndCalculationError) {
  const struct {
    double u;
    const char *text;
    int colour;
  } cases[] = {
      {0.7, "0.700  \xF3 1  ok", GREEN},
      {1.2, "1.200  > 1  nicht ok !!", RED},
      {0.005, "XXXXXX", GREY_130},
  };
  for (const auto &k : cases) {
    c.U = k.u;
    Prepare_And_Build();
    Accept_Welded_Connection_Input(&c);
    const Scrollable_View_Item *value = Text(k.text);
    ASSERT_NE(value, nullptr) << k.text;
    EXPECT_EQ(value->x1, X + 330);
    EXPECT_EQ(value->colour, k.colour);
    const Scrollable_View_Item *label = Text("maximale Ausnutzung");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, X);
    EXPECT_EQ(label->y1, value->y1);
  }
  EXPECT_EQ(Text("Fehler bei der Berechnung"), nullptr);
  c.status = WELD_STATUS_CALCULATION;
  c.U = -1.0;
  Prepare_And_Build();
  const Scrollable_View_Item *error = Text("Fehler bei der Berechnung");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->x1, X + 280);
  EXPECT_EQ(error->colour, RED);
  EXPECT_EQ(error->y1, Text("maximale Ausnutzung")->y1 + LINE);
}

TEST_F(WeldedPageTest, ReadOnlyPageIsGreyWithoutUtilisation) {
  c.U = 0.5;
  Prepare_And_Build(0);
  EXPECT_EQ(Text("maximale Ausnutzung"), nullptr);
  for (const Scrollable_View_Item *it : Items())
    if (it->kind == SVI_RADIO_BUTTON || it->kind == SVI_FLOAT_FIELD || it->kind == SVI_CHECK_BOX) {
      EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(it)) << (it->text ? it->text : "");
    }
  EXPECT_EQ(Text("Normalkraft")->colour, GREY_130);
  for (int i = 0; i <= Item_Color_Cells.index; ++i) EXPECT_EQ(Item_Color_Cells.cells[i], 0) << i;
}

TEST_F(WeldedPageTest, PlatesFillerPlateAndLayout) {
  c.filler_plate = 1;
  c.t_p = 6.0;
  const int final_y = Prepare_And_Build();
  const Scrollable_View_Item *box = Box(&c.filler_plate);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x1, X + 512);
  const Scrollable_View_Item *t_p = Field(&c.t_p);
  ASSERT_NE(t_p, nullptr);
  EXPECT_EQ(t_p->x1, X + 662);
  EXPECT_EQ(t_p->y1, box->y1);
  EXPECT_EQ(t_p->change_function, Clamp_Not_Negative);
  EXPECT_EQ(Text("mit")->x1, X + 587);
  EXPECT_GT(box->y1, Text("Blech 2:")->y1);
  EXPECT_GT(Text("Blech 2:")->y1, Text("Blech 1:")->y1);
  EXPECT_EQ(Text("Anschlussbleche")->x1, X + 492);
  EXPECT_EQ(Text("Anschlussbleche")->y1, TOP);

  // The sketch item below the heading, the load picture below its room.
  const int block = Heading_Y();
  std::vector<const Scrollable_View_Item *> sketches = Items(SVI_DRAW_FUNCTION);
  ASSERT_EQ(sketches.size(), 1u);
  EXPECT_EQ(sketches[0]->x1, X + 492);
  EXPECT_EQ(sketches[0]->y1, block);
  EXPECT_EQ(sketches[0]->x2, RIGHT - 10);
  EXPECT_EQ(sketches[0]->y2, block + 200);
  EXPECT_EQ(sketches[0]->user_data, &c);
  std::vector<const Scrollable_View_Item *> pictures = Items(SVI_PICTURE);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_STREQ(pictures[0]->text, "schweisslast.bmp");
  EXPECT_EQ(pictures[0]->x1, X + 647);
  EXPECT_EQ(pictures[0]->x2, X + 937);
  EXPECT_EQ(pictures[0]->y2 - pictures[0]->y1, 150);
  // The dividing line at x+472 runs down to the page's end.
  bool divider = false;
  for (const Scrollable_View_Item *it : Items(SVI_LINE))
    if (it->x1 == X + 472 && it->x2 == X + 472 && it->y1 == block && it->y2 == final_y - LINE)
      divider = true;
  EXPECT_TRUE(divider);
  EXPECT_GE(final_y, pictures[0]->y2);

  // The sketch's height as last drawn is reserved; forces on the weld plane
  // need no picture.
  Element_Sketch_Height = 171;
  c.load_input = WELD_LOAD_FORCES;
  int y = Build();
  EXPECT_TRUE(Items(SVI_PICTURE).empty());
  EXPECT_GE(y, Heading_Y() + 171 + LINE);
  // A single material hides the plates' grade inputs.
  const size_t with_grades = Items().size();
  c.single_material = 1;
  Build();
  EXPECT_LT(Items().size(), with_grades);
}

// ---------------------------------------------------------------- the sketch

class WeldedSketchTest : public WeldedPageTest {
protected:
  Px_Lines Draw(int x1, int y1, int x2, int y2) {
    Init_RFont();
    return Record_Px([&] { Draw_Welded_Connection_Page_Sketch(x1, y1, x2, y2, &c); });
  }
  Px_Lines Rects(const Px_Lines &lines) { return Px_Calls(lines, {"pxRect"}); }
};

TEST_F(WeldedSketchTest, FrameFollowsTheScaledExtents) {
  const struct {
    const char *what;
    int type;
    int x1, y1, x2, y2;
    const char *rect;
    int height;
  } cases[] = {
      // l = 0 becomes the round hole l = d: W = 3d = 60, H = 2d = 40; scaled
      // by the height, 270 px wide.
      {"plug weld d 20", WELD_PLUG, 492, 300, 932, 500, "pxRect 492 300 782 500", 200},
      // B = max(1.5 t1, 1.2 a/cos 45°) = 15, W = t2 + 2B = 46, H = B + t1 = 25.
      {"fillet, wide", WELD_FILLET, 492, 300, 932, 500, "pxRect 492 300 843 500", 200},
      // A narrow rectangle: scaled by the width, the height shrinks.
      {"fillet, narrow", WELD_FILLET, 0, 0, 200, 500, "pxRect 0 0 200 117", 117},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    c = Fillet_Weld(100.0, &safety);
    c.weld.type = k.type;
    c.weld.d = 20.0;
    c.weld.l = 0.0;
    c.weld.a = k.type == WELD_PLUG ? 10.0 : 4.0;
    Prepare_Welded_Connection_For_Input(&c);
    const Px_Lines lines = Draw(k.x1, k.y1, k.x2, k.y2);
    ASSERT_EQ(Rects(lines), Px_Lines{k.rect});
    EXPECT_EQ(Element_Sketch_Height, k.height);
    EXPECT_EQ(Px_Calls(lines, {"pxText"}).empty(), false);
  }
}

TEST_F(WeldedSketchTest, SectionAndPlanViews) {
  // The fillet weld: plates and two seams in the weld colour, the throat
  // dimensioned.
  Prepare_Welded_Connection_For_Input(&c);
  Px_Lines lines = Draw(492, 300, 932, 500);
  const std::string green = Px_Fgc(UI_Palette.UI_Pale_Green);
  int seams = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == green && lines[i + 1].rfind("pxFill 3 ", 0) == 0) ++seams;
  EXPECT_EQ(seams, 2);
  int throats = 0;
  for (const std::string &l : Px_Calls(lines, {"pxText"}))
    if (l.find("\"a\"") != std::string::npos) ++throats;
  EXPECT_EQ(throats, 2);

  // A slot weld: the hole green, shrunk by a·√2 light blue again, the seam
  // dimensioned; d, l and the plate named.
  c = Fillet_Weld(100.0, &safety);
  c.weld.type = WELD_SLOT;
  c.weld.d = 20.0;
  c.weld.l = 60.0;
  c.weld.a = 4.0;
  Make_Test_Plate(&c.plate_1, 5.0, 0); // a slot at least 4 t wide
  Prepare_Welded_Connection_For_Input(&c);
  lines = Draw(492, 300, 932, 500);
  std::string texts;
  for (const std::string &l : Px_Calls(lines, {"pxText"})) texts += l + "\n";
  for (const char *t : {"\"d\"", "\"l\"", "\"a\"", "\"Blech 1\""})
    EXPECT_NE(texts.find(t), std::string::npos) << t;
  // W = 3d + (l - d) = 100, H = 2d = 40: 4.2 px/mm by the width, the frame
  // 188 deep. The straight part 168 px about x 712, y 394, radius 42; the
  // seam's ring round(4·√2·4.2) = 24 px leaves an inner radius of 18.
  EXPECT_EQ(Rects(lines), Px_Lines{"pxRect 492 300 932 488"});
  int inner = 0;
  for (const std::string &l : Px_Calls(lines, {"pxFill"}))
    if (l.rfind("pxFill 17 796 412 ", 0) == 0) ++inner;
  EXPECT_EQ(inner, 1) << "the inner right end of the hole";
}

TEST_F(WeldedSketchTest, InconsistentWeldShowsTheNotice) {
  // A butt weld from both sides deeper than half of plate 2 less its gap.
  c.weld.type = WELD_BUTT;
  c.weld.a = 20.0;
  Prepare_Welded_Connection_For_Input(&c);
  const Px_Lines lines = Draw(492, 300, 932, 500);
  EXPECT_EQ(Element_Sketch_Height, 60);
  EXPECT_TRUE(Rects(lines).empty());
  const Px_Lines texts = Px_Calls(lines, {"pxText"});
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "pxText 522 330 \"Fehler in den Eingabedaten\" 26");
  EXPECT_EQ(texts[1], "pxText 522 350 \"siehe Druckliste\" 16");
  // The page reserves those 60 pixels.
  const int y = Build();
  EXPECT_GE(y, Heading_Y() + 60 + LINE);
  // No partial factors: the same notice.
  c = Fillet_Weld(100.0, nullptr);
  Prepare_Welded_Connection_For_Input(&c);
  Draw(492, 300, 932, 500);
  EXPECT_EQ(Element_Sketch_Height, 60);
}

TEST_F(WeldedSketchTest, ThousandRedrawsKeepThePageForm) {
  Element_Check_Model model;
  Set_Element_Check_Model_Defaults(&model);
  struct Case {
    const char *what;
    int type;
    int load_input;
  } cases[] = {{"preset fillet weld", WELD_FILLET, WELD_LOAD_SECTION_FORCES},
               {"fillet weld forces", WELD_FILLET, WELD_LOAD_FORCES},
               {"slot weld", WELD_SLOT, WELD_LOAD_FORCES}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Copy_Welded_Connection_Record(&model.welded, &c);
    c.safety = &model.safety_factors;
    c.verify = 1;
    c.weld.type = k.type;
    c.weld.d = 20.0;
    c.weld.l = 60.0;
    c.load_input = k.load_input;
    if (k.type == WELD_SLOT) Make_Test_Plate(&c.plate_1, 5.0, 0);
    c.N_Ed = 12345.678;
    c.V_p_Ed = 23456.789;
    c.V_s_Ed = -3456.789;
    c.F_Ed_sigma_perp = 98765.4321;
    c.F_Ed_tau_par = 123456.789;
    c.F_w_Ed_given = 54321.987;
    Prepare_Welded_Connection_For_Input(&c);
    Draw(492, 300, 932, 500);
    ASSERT_NE(Element_Sketch_Height, 60);
    const Welded_Connection_Record once = c;
    for (int i = 0; i < 999; ++i) Draw(492, 300, 932, 500);
    EXPECT_EQ(c.options, once.options);
    EXPECT_EQ(c.sides, once.sides);
    EXPECT_EQ(c.load_input, once.load_input);
    EXPECT_EQ(Compare_Weld_Record(&c.weld, &once.weld), 1);
    const double Welded_Connection_Record::*values[] = {
        &Welded_Connection_Record::N_Ed,          &Welded_Connection_Record::M_p_Ed,
        &Welded_Connection_Record::M_s_Ed,        &Welded_Connection_Record::V_p_Ed,
        &Welded_Connection_Record::V_s_Ed,        &Welded_Connection_Record::F_Ed_sigma_perp,
        &Welded_Connection_Record::F_Ed_tau_perp, &Welded_Connection_Record::F_Ed_tau_par,
        &Welded_Connection_Record::F_w_Ed_given,  &Welded_Connection_Record::t_p};
    for (auto v : values) EXPECT_NEAR(c.*v, once.*v, 1e-9 * (1.0 + std::fabs(once.*v)));
    // What the check corrected: a slot weld is one-sided without normal force.
    if (k.type == WELD_SLOT) {
      EXPECT_EQ(c.sides, WELD_SIDE_LEFT);
      EXPECT_EQ(c.N_Ed, 0.0);
      EXPECT_EQ(c.load_input, WELD_LOAD_SECTION_FORCES);
    } else {
      EXPECT_NEAR(c.N_Ed, 12.345678, 1e-9);
    }
  }
  Free_Element_Check_Model(&model);
}

// ---------------------------------------------------------------- the picture

// A page at least as wide as the welded page, on the whole frame.
class WeldedPagePictureTest : public WeldedPageTest {
protected:
  void Picture(const char *name) {
    Open_Frame_Sized_Page(4, 4, 1019, 763);
    if (HasFatalFailure()) return;
    Set_Scrollable_View_Area_Background(area, ZEK_COLOR_RGB(255, 251, 240));
    // Two builds: the second reserves the height the first drawing took.
    for (int pass = 0; pass < 2; ++pass) {
      Begin_Page();
      int y = 20;
      Add_Welded_Connection_Input_to_PS(&c, area, X, &y, LINE, ITEM, RIGHT, 1);
      Finish_Scrollable_View_Area(area);
      ASSERT_EQ(Activate_Prop_Sheet(), 1);
    }
    ASSERT_EQ(Zek_Frame_Write_PNG(out.file(name).c_str()), 1);
    if (const char *keep = std::getenv("WELDED_PAGE_PNG_DIR"))
      Write_File_Bytes(std::string(keep) + "/" + name, Read_File_Bytes(out.file(name)));
  }
  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  Temp_Dir out;
};

TEST_F(WeldedPagePictureTest, PresetFilletWeldWithLoadsAndPlugWeld) {
  Element_Check_Model model;
  Set_Element_Check_Model_Defaults(&model);
  Copy_Welded_Connection_Record(&model.welded, &c);
  c.safety = &safety;
  c.verify = 1;
  c.U = 0.42;
  Prepare_Welded_Connection_For_Input(&c);
  Picture("welded_fillet.png");
  // The sketch frame: 430 px wide rectangle, the preset scaled by height.
  EXPECT_EQ(Element_Sketch_Height, 200);
  c.weld.type = WELD_PLUG;
  c.weld.d = 20.0;
  c.weld.l = 0.0;
  c.weld.a = 10.0;
  Picture("welded_plug.png");
  EXPECT_EQ(Element_Sketch_Height, 200);
  // Stresses on the weld plane with their notes, a filler plate under the
  // seams.
  c = Fillet_Weld(100.0, &safety);
  c.filler_plate = 1;
  c.t_p = 8.0;
  c.load_input = WELD_LOAD_STRESSES;
  Prepare_Welded_Connection_For_Input(&c);
  Picture("welded_stresses.png");
  // The simplified method's force per metre of a two-sided weld.
  c = Fillet_Weld(0.0, &safety);
  c.options = 0;
  c.load_input = WELD_LOAD_FORCES;
  Prepare_Welded_Connection_For_Input(&c);
  Picture("welded_simplified.png");
  Free_Element_Check_Model(&model);
}

} // namespace
