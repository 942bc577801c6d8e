// The bolted-connection input page: the page form of the record, the page's
// groups of items and their enabling.
#include "stahl_ec3/sketch/bolted_connection_page.h"

#include <algorithm>
#include <cstdio>

#include "material/bolt_input.h"
#include "material/bolted_connection.h"
#include "material/concrete_grade_input.h"
#include "material/plate_input.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "widgets/uipalette.h"

// Page values that the record holds in another form, such as option bits, or not at all.
// Prepare_Bolted_Connection_For_Input fills them, the items of the page are bound to them by
// pointer, and Accept_Bolted_Connection_Input packs them back into the record. There is one set
// for the program, so only one record can be in input at a time.
Bolted_Page_State_Record Bolted_Page_State = {0, 0, 0, 0, 0, 1.0, 0.0, 0, 1, -1, nullptr};
Bolted_Page_Choice_Table_Record Bolted_Page_Choice_Tables = {};

namespace {

// Indexed by slip_class, in the same order as the slip labels of Fill_Choice_Tables: index 4 is
// the second entry labelled C, with 0.35.
const double Slip_Factors[BOLTED_SLIP_CLASS_COUNT] = {0.5, 0.4, 0.3, 0.2, 0.35};

// The seven design forces, N in the record and kN on the page.
double *Force(Bolted_Connection_Record *r, int i) {
  // The count 7 is repeated in the loop of Scale_Forces. A force added here must raise both, or it
  // stays in N while the page labels it kN.
  double *const forces[7] = {&r->F_Ed,       &r->F_Ed_ser, &r->sum_F_v_Ed, &r->F_t_Ed,
                             &r->F_t_Ed_ser, &r->V_eff_Ed, &r->N_Ed};
  return forces[i];
}

// Prepare calls this with 0.001 and 0.01, Accept with the inverse 1000 and 100: 120000 N shows as
// 120 kN and 1250 mm² as 12.5 cm². The scaling works in place, so a second Prepare without an
// Accept between would turn the 120 into 0.12.
void Scale_Forces(Bolted_Connection_Record *r, double factor, double area_factor) {
  for (int i = 0; i < 7; ++i) *Force(r, i) *= factor;
  r->net_area *= area_factor;
}

// Runs its body once per program. The colours are copied at that moment, so a palette changed
// later does not reach the entries.
void Fill_Choice_Tables(void) {
  Bolted_Page_Choice_Table_Record &t = Bolted_Page_Choice_Tables;
  if (t.ready) return;
  const int red = UI_Palette.UI_Red, black = UI_Palette.UI_Black;
  static const char *const shear[4] = {"--", " A", " B", " C"};
  static const char *const tension[3] = {"--", " D", " E"};
  static const char *const slip[BOLTED_SLIP_CLASS_COUNT] = {"A", "B", "C", "D", "C"};
  // Entry 0 stands for no category and is red to stand out. The index is the stored category
  // itself, which is why callers test for category > 0.
  for (int i = 0; i < 4; ++i) t.shear[i] = {i == 0 ? red : black, shear[i]};
  for (int i = 0; i < 3; ++i) t.tension[i] = {i == 0 ? red : black, tension[i]};
  for (int i = 0; i < BOLTED_SLIP_CLASS_COUNT; ++i) t.slip[i] = {black, slip[i]};
  std::snprintf(t.one, sizeof t.one, "%4d", 1);
  std::snprintf(t.two, sizeof t.two, "%4d", 2);
  t.ready = 1;
}

// Columns of a value row: label, symbol, subscript, field and unit.
struct Row_Columns {
  // Offsets in pixels from the page origin, not from each other.
  int label, symbol, subscript, value, unit;
};

// One group of items sharing an enabled cell and its text colours.
struct Group {
  int area;
  int x; // page origin
  // Handed to each box, radio button, field and choice of the group, so they are enabled or locked
  // together.
  int *cell;
  int text, unit;
};

// Takes a new colour cell on each call. Rows with different conditions therefore need a group of
// their own, begun before their items are added. A locked group shows texts and units in the same
// dark grey.
Group Begin_Group(int area, int x, int editable) {
  Group g;
  g.area = area;
  g.x = x;
  g.cell = Take_Item_Color_Cell(editable ? 1 : 0);
  g.text = editable ? UI_Palette.UI_Black : UI_Palette.UI_Dark_Grey;
  g.unit = editable ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Dark_Grey;
  return g;
}

void Text(const Group &g, int dx, int y, const char *text) {
  Add_Text_to_Scrollable_View_Area(g.area, g.x + dx, y, text, UI_Palette.UI_Font_Normal, g.text, 0);
}

void Heading(const Group &g, int dx, int y, const char *text) {
  Add_Text_to_Scrollable_View_Area(g.area, g.x + dx, y, text, UI_Palette.UI_Font_Bold, g.text, 0);
}

void Unit(const Group &g, int dx, int y, const char *text) {
  Add_Text_to_Scrollable_View_Area(g.area, g.x + dx, y, text, UI_Palette.UI_Font_Normal, g.unit, 0);
}

void Symbol(const Group &g, int dx, int sub_dx, int y, const char *symbol, const char *subscript) {
  Text(g, dx, y, symbol);
  // A null or empty subscript adds no item; the gap of the pin passes "" for this.
  if (subscript && *subscript)
    Add_Text_to_Scrollable_View_Area(g.area, g.x + sub_dx, y + 2, subscript,
                                     UI_Palette.UI_Font_Small, g.text, 0);
}

void Box(const Group &g, int dx, int y, const char *label, int *variable) {
  Add_Check_Box_to_Scrollable_View_Area(g.area, g.x + dx, y, label, UI_Palette.UI_Font_Normal,
                                        g.text, variable, g.cell);
}

void Radio(const Group &g, int dx, int y, const char *label, int value, int *variable) {
  Add_Radio_Button_to_Scrollable_View_Area(g.area, g.x + dx, y, label, UI_Palette.UI_Font_Normal,
                                           g.text, value, variable, g.cell);
}

void Field(const Group &g, int dx, int y, double *value, const char *format,
           Scrollable_View_Change_Function clamp) {
  Add_Float_Field_to_Scrollable_View_Area(g.area, g.x + dx, y, value, format,
                                          UI_Palette.UI_Font_Normal, g.text, g.cell);
  // The call names the area but no item, so it has to stay directly behind the call that added the
  // field.
  Set_Item_Change_Function(g.area, clamp);
}

void Choice(const Group &g, int dx, int y, const Scrollable_View_Choice_Entry *entries, int count,
            int *current) {
  Add_Choice_Field_to_Scrollable_View_Area(g.area, g.x + dx, y, entries, UI_Palette.UI_Font_Normal,
                                           4, count, current, g.cell);
}

// A row of a length (mm) or a load (kN): label, symbol with subscript,
// field and unit.
void Value_Row(const Group &g, const Row_Columns &c, int y, const char *label, const char *symbol,
               const char *subscript, double *value, int load) {
  if (label) Text(g, c.label, y, label);
  Symbol(g, c.symbol, c.subscript, y, symbol, subscript);
  // The load flag picks clamp and unit together, so a load can't end up with the clamp or unit of
  // a length.
  Field(g, c.value, y, value, "%6.1f", load ? Clamp_Absolute_Value : Clamp_Not_Negative);
  Unit(g, c.unit, y, load ? "kN" : "mm");
}

const Row_Columns Left = {20, 250, 258, 310, 375};
// The columns of Left moved right by 492, the start of the right column: 20 becomes 512, 310
// becomes 802. Move both sets together to keep the rows of the two columns alike.
const Row_Columns Right_Load = {512, 742, 750, 802, 867};

// The values that stay fixed during one layout pass. The running y is not among them: each Add
// function takes it and returns the next free row.
struct Page {
  Bolted_Connection_Record *r;
  int area, x, c, item_step, right_edge, editable;
  int kind;
};

// The condition can only lock a group further. On a page that is not editable every group is
// locked, whatever the condition.
Group Group_If(const Page &p, int condition) {
  return Begin_Group(p.area, p.x, p.editable && condition);
}

int Is_Kind(const Page &p, int kind) {
  return p.kind == kind;
}

// Heading and rows of the connected plates in the right column.
int Add_Plates(const Page &p, int y) {
  Bolted_Connection_Record *r = p.r;
  const Group g = Group_If(p, 1);
  const int black = UI_Palette.UI_Black;
  // Bit 0 is set only when the plates do not share a single material.
  const int flags = r->single_material ? 0x44 : 0x45;
  const int c = p.c;
  if (Is_Kind(p, BOLT_KIND_ANCHOR)) {
    Set_Plate_Input_Label_Style(PLATE_LABELS_LONG);
    Heading(g, 492, y, "Anschlusselemente");
    y += c;
    Text(g, 492, y, "Stahlplatte");
    // The plate input moves y on itself, so no row step follows and the next item goes straight to
    // the new y.
    Add_Plate_Input_to_PS(&r->plate_1, p.area, p.x + 572, &y, c, p.item_step, p.right_edge,
                          p.editable, black, flags, "p");
    Box(g, 512, y, "Mörtelschicht", &r->filler_present);
    // Read while the page is built: the rows below the box appear or vanish with the next build,
    // not with the click itself.
    if (r->filler_present) {
      Text(g, 607, y, "Dicke");
      Symbol(g, 652, 660, y, "t", "m");
      Field(g, 682, y, &r->t_p, "%6.1f", Clamp_Not_Negative);
      Unit(g, 747, y, "mm");
      if (r->fastener.Anchor_Plate > 0) {
        // The label is wider than the room before the symbol column: it
        // takes a line of its own, the value row keeps the grout columns.
        y += c;
        Text(g, 512, y, "Einspanngrad der Schraube");
        y += c;
        static const char alpha[2] = {LF_ALPHA, 0};
        Symbol(g, 652, 660, y, alpha, "M");
        Field(g, 682, y, &r->alpha_M, "%6.2f", Clamp_One_To_Two);
        // The margins of 0.01 absorb rounding of a typed 1 or 2: 1.00 reads as no fixity, 1.50 as
        // partial and 2.00 as full.
        const char *fixity = r->alpha_M < 1.01   ? "keine Einspannung"
                             : r->alpha_M > 1.99 ? "Volleinspannung"
                                                 : "Teileinspannung";
        Add_Text_to_Scrollable_View_Area(p.area, p.x + 747, y, fixity, UI_Palette.UI_Font_Small,
                                         UI_Palette.UI_Brown, 0);
      }
    }
    y += c;
    Text(g, 492, y, "Betonquerschnitt");
    Text(g, 607, y, "Dicke");
    Symbol(g, 652, 660, y, "t", "f");
    // For anchors plate_2 holds the concrete member: its t is the concrete thickness and its
    // material takes the concrete grade.
    Field(g, 682, y, &r->plate_2.t, "%6.1f", Clamp_Not_Negative);
    Unit(g, 747, y, "mm");
    y += c;
    Add_Concrete_Grade_Input_to_PS(&r->plate_2.material, p.area, p.x + 492, &y, 190, c, p.item_step,
                                   p.right_edge, p.editable);
    return y;
  }
  Heading(g, 492, y, "Anschlussbleche");
  y += c;
  if (Is_Kind(p, BOLT_KIND_PIN)) {
    Text(g, 492, y, "Augenstab 1:");
    Box(g, 824, y, "ohne Nachweis", &Bolted_Page_State.first_plate_unchecked);
    Add_Plate_Input_to_PS(&r->plate_1, p.area, p.x + 582, &y, c, p.item_step, p.right_edge,
                          p.editable, black, flags, "1");
    y += 5;
    Text(g, 492, y, "Augenstab 2:");
    Box(g, 824, y, "ohne Nachweis", &Bolted_Page_State.second_plate_unchecked);
    Add_Plate_Input_to_PS(&r->plate_2, p.area, p.x + 582, &y, c, p.item_step, p.right_edge,
                          p.editable, black, flags, "2");
    return y;
  }
  Text(g, 492, y, "Blech 1:");
  Add_Plate_Input_to_PS(&r->plate_1, p.area, p.x + 552, &y, c, p.item_step, p.right_edge,
                        p.editable, black, flags, "1");
  y += 5;
  Text(g, 492, y, "Blech 2:");
  Box(g, 794, y, "ohne Nachweis", &Bolted_Page_State.second_plate_unchecked);
  Add_Plate_Input_to_PS(&r->plate_2, p.area, p.x + 552, &y, c, p.item_step, p.right_edge,
                        p.editable, black, flags, "2");
  y += 5;
  Box(g, 512, y, "Futterblech", &r->filler_present);
  if (r->filler_present) {
    Set_Plate_Input_Label_Style(PLATE_LABELS_LONG);
    Text(g, 587, y, "mit");
    Symbol(g, 632, 640, y, "t", "p");
    Field(g, 662, y, &r->t_p, "%6.1f", Clamp_Not_Negative);
    Unit(g, 727, y, "mm");
  }
  return y + c;
}

// Writes into the record during layout, so building the page also settles which checks apply.
// Anchors lose slip and net section, rivets only net section; earlier values are overwritten on
// each build.
void Set_Check_Switches(Bolted_Connection_Record *r, int kind) {
  r->check_shear = 1;
  r->check_bearing = 1;
  r->check_slip = kind == BOLT_KIND_ANCHOR ? 0 : 1;
  r->check_net_section = kind == BOLT_KIND_ANCHOR || kind == BOLT_KIND_RIVET ? 0 : 1;
}

const char *Load_Heading(int kind) {
  return kind == BOLT_KIND_RIVET ? "Belastung je Niet" : "Belastung je Schraube";
}

// The shear parameters of bolts, rivets, injection and anchor bolts in the
// left column.
int Add_Shear_Parameters(const Page &p, int y) {
  Bolted_Connection_Record *r = p.r;
  const int c = p.c, anchor = Is_Kind(p, BOLT_KIND_ANCHOR);
  const int bolt = Is_Kind(p, BOLT_KIND_BOLT);
  const int slip_kind = bolt || Is_Kind(p, BOLT_KIND_INJECTION);
  // Version 0 of the national annex setting offers fewer slip classes, no limit on bearing
  // deformation and stricter locking of the load fields.
  const int newer = EC3_NAD_Version != 0;
  if (anchor) {
    const Group g = Group_If(p, 1);
    Box(g, 20, y, "Nachweis gegen Abscheren / Lochleibungsversagen", &r->shear_category);
    y += c;
  } else {
    Group g = Group_If(p, 1);
    // With a threaded hole a fixed text replaces the choice of shear planes. The row is used up
    // either way, so the rows below keep their place.
    if (bolt && r->fastener.Threaded_Hole) {
      Text(g, 0, y, "Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss");
    } else {
      Radio(g, 20, y, "einschnittiger ...", 1, &r->shear_planes);
      Radio(g, 150, y, "zweischnittiger Anschluss", 2, &r->shear_planes);
    }
    y += c;
    g = Group_If(p, 1);
    Text(g, 0, y, "Kategorie der Scherverbindungen");
    Choice(g, 310, y, Bolted_Page_Choice_Tables.shear, 4, &r->shear_category);
    y += c;
  }
  Set_Check_Switches(r, p.kind);
  // Taken from the record as it stands at this build. Anchors have a check box on the same field
  // and give 0 or 1, the others a list index from 0 to 3.
  const int category = r->shear_category;
  const int on = category > 0;
  if (bolt) {
    const Group g = Group_If(p, on);
    Radio(g, 20, y, "Gewinde ...", 1, &Bolted_Page_State.thread_in_shear_plane);
    Radio(g, 150, y, "Schaft liegt in der Scherfuge", 0, &Bolted_Page_State.thread_in_shear_plane);
    y += c;
  }
  Group g = Group_If(p, on);
  Text(g, 0, y, "in Kraftrichtung:");
  y += c;
  g = Group_If(p, on);
  Value_Row(g, Left, y, "Randabstand (Blech 1)", "e", "1,1", &r->e1_1, 0);
  y += c;
  // Anchors have no edge distances for a second plate, so these rows are left out rather than
  // locked.
  if (!anchor) {
    g = Group_If(p, on);
    Value_Row(g, Left, y, "Randabstand (Blech 2)", "e", "1,2", &r->e1_2, 0);
    y += c;
  }
  g = Group_If(p, on);
  Value_Row(g, Left, y, "Lochabstand", "p", "1", &r->p1, 0);
  y += c;
  if (!anchor) {
    // The long joint needs a spacing in the direction of force, the single row below needs none.
    // With p1 = 60 only the first box can be enabled, with p1 = 0 only the second, which also asks
    // for one shear plane.
    g = Group_If(p, on && r->p1 > 0.001);
    Box(g, 40, y, "langer Anschluss", &Bolted_Page_State.long_joint);
    // The length shares the row of its box, so showing or hiding it does not shift the rows below.
    if (Bolted_Page_State.long_joint) {
      Symbol(g, Left.symbol, Left.subscript, y, "L", "j");
      Field(g, Left.value, y, &r->L_j, "%6.1f", Clamp_Not_Negative);
      Unit(g, Left.unit, y, "mm");
    }
    y += c;
    g = Group_If(p, on && r->shear_planes == 1 && r->p1 < 0.001);
    Box(g, 40, y, "einschnittiger Anschluss mit nur einer Schraubenreihe",
        &Bolted_Page_State.single_lap_one_row);
    y += c;
  }
  g = Group_If(p, on);
  Text(g, 0, y, "quer zur Kraftrichtung:");
  y += c;
  g = Group_If(p, on);
  Value_Row(g, Left, y, "Randabstand (Blech 1)", "e", "2,1", &r->e2_1, 0);
  y += c;
  if (!anchor) {
    g = Group_If(p, on);
    Value_Row(g, Left, y, "Randabstand (Blech 2)", "e", "2,2", &r->e2_2, 0);
    y += c;
  }
  g = Group_If(p, on);
  Value_Row(g, Left, y, "Lochabstand", "p", "2", &r->p2, 0);
  y += c;
  // The box is not offered here, so the flag is cleared; otherwise a value set under another kind
  // or annex would stay in force unseen.
  if (anchor || !newer) {
    r->limit_bearing_deformation = 0;
  } else {
    g = Group_If(p, on);
    Box(g, 20, y, "Lochleibungsverformung begrenzen", &r->limit_bearing_deformation);
    y += c;
  }
  const int slip_category = category == BOLT_CATEGORY_B || category == BOLT_CATEGORY_C;
  if (slip_kind) {
    g = Group_If(p, slip_category);
    Text(g, 0, y, "Gleitflächenklasse");
    // With version 0 the list ends after four entries, which leaves out index 4 and its factor of
    // 0.35.
    Choice(g, 310, y, Bolted_Page_Choice_Tables.slip, newer ? BOLTED_SLIP_CLASS_COUNT : 4,
           &r->slip_class);
    if (newer) {
      // The condition 0 locks the field on an editable page too: the factor follows from the slip
      // class and is for display. That is also why it has no clamp.
      const Group shown = Group_If(p, 0);
      static const char mu[] = "\xC6";
      Text(shown, 385, y, mu);
      Field(shown, 405, y, &Bolted_Page_State.slip_factor, "%4.2f", nullptr);
    }
    y += c;
    // Only category C uses the net area, so it is locked for B although the slip class above is
    // open for both. The field is in cm², as converted by Scale_Forces.
    g = Group_If(p, category == BOLT_CATEGORY_C);
    Text(g, 0, y, "Nettoquerschnitt im kritischen Schnitt");
    Symbol(g, 250, 260, y, "A", "net");
    Field(g, 294, y, &r->net_area, "%8.3f", Clamp_Not_Negative);
    Unit(g, 375, y, "cm²");
    y += c;
  }
  g = Group_If(p, on);
  Box(g, 20, y, "Loch-/Randabstände nicht überprüfen", &r->no_distance_check);
  y += c;
  if (r->design_load_switch) {
    // Outside version 0 the force can be entered even when no shear category is chosen.
    g = Group_If(p, newer || on);
    Heading(g, 0, y, Load_Heading(p.kind));
    y += c;
    Value_Row(g, Left, y, "Abscherkraft im GZT", "F", "v,Ed", &r->F_Ed, 1);
    y += c;
    if (!anchor) {
      // The force at serviceability belongs to category B alone, the sum of forces below to
      // category C alone. Both rows keep their place when locked.
      g = Group_If(p, category == BOLT_CATEGORY_B);
      Value_Row(g, Left, y, "Abscherkraft im GZG", "F", "v,Ed,ser", &r->F_Ed_ser, 1);
      y += c;
      g = Group_If(p, category == BOLT_CATEGORY_C);
      static const char sum_f[] = "\xB2 F";
      Text(g, Left.label, y, "Summe aller Abscherkräfte");
      // This symbol has more characters than the plain ones, so its subscript starts at 270
      // instead of the usual 258.
      Symbol(g, Left.symbol, 270, y, sum_f, "v,Ed");
      Field(g, Left.value, y, &r->sum_F_v_Ed, "%6.1f", Clamp_Absolute_Value);
      Unit(g, Left.unit, y, "kN");
      // Placed 14 px below the current row, before y moves on, so the small note hangs under its
      // value row without a row of its own.
      Add_Text_to_Scrollable_View_Area(p.area, p.x + 375, y + 14,
                                       "Nachweis des Querschnittsversagens (Netto)",
                                       UI_Palette.UI_Font_Small, UI_Palette.UI_Brown, 0);
      y += c;
    }
  }
  return y;
}

// The parameters of a pin in the left column.
int Add_Pin_Parameters(const Page &p, int y) {
  Bolted_Connection_Record *r = p.r;
  const int c = p.c;
  Group g = Group_If(p, 1);
  static const char delta_t[] = {LF_DELTA, 't', 0};
  Value_Row(g, Left, y, nullptr, delta_t, "", &r->eye_bar_gap, 0);
  Text(g, 0, y, "Lochspiel zw. den Anschlussblechen");
  y += c;
  // A pin page offers one pair of edge distances, so plate 2 takes those of plate 1. The copy
  // happens on each build, with the values the record holds then, and also when the rows below are
  // not shown.
  r->e1_2 = r->e1_1;
  r->e2_2 = r->e2_1;
  // Tests the record and not the check box of the page. The box reaches the record through Accept,
  // so the rows follow after that and a new build.
  if (r->pin_geometry > 0) {
    g = Group_If(p, 1);
    Text(g, 0, y, "Abstand der Bolzenachse");
    Text(g, 155, y, "vom Zugrand");
    Value_Row(g, Left, y, nullptr, "e", "1", &r->e1_1, 0);
    y += c;
    g = Group_If(p, 1);
    Text(g, 155, y, "zum seitl. Rand");
    Value_Row(g, Left, y, nullptr, "e", "2", &r->e2_1, 0);
    y += c;
  }
  if (r->design_load_switch) {
    g = Group_If(p, 1);
    Heading(g, 0, y, "Belastung je Bolzen");
    y += c;
    Value_Row(g, Left, y, "Zugkraft im GZT", "F", "Ed", &r->F_Ed, 1);
    y += c;
    // The serviceability force is open only for a replaceable pin.
    g = Group_If(p, r->fastener.Replaceable);
    Value_Row(g, Left, y, "Zugkraft im GZG", "F", "Ed,ser", &r->F_Ed_ser, 1);
    y += c;
  }
  return y;
}

// The tension parameters of bolts, rivets and anchor bolts in the right
// column.
int Add_Tension_Parameters(const Page &p, int y) {
  Bolted_Connection_Record *r = p.r;
  const int c = p.c, anchor = Is_Kind(p, BOLT_KIND_ANCHOR);
  Group g = Group_If(p, 1);
  if (anchor) {
    // The check box stores 0 or 1 in the field that holds a list index from 0 to 2 for the other
    // kinds.
    Box(g, 512, y, "Nachweis gegen Zug", &r->tension_category);
  } else {
    Text(g, 492, y, "Kategorie der Zugverbindungen");
    Choice(g, 802, y, Bolted_Page_Choice_Tables.tension, 3, &r->tension_category);
  }
  y += c;
  // Set only for the kinds that come through here. Pins and injection bolts have no tension block,
  // so this function leaves their two switches as they were.
  r->check_tension = 1;
  r->check_punching = anchor ? 0 : 1;
  if (r->design_load_switch) {
    const int newer = EC3_NAD_Version != 0;
    const int on = newer || r->tension_category > 0;
    g = Group_If(p, on);
    Heading(g, 492, y, Load_Heading(p.kind));
    y += c;
    Value_Row(g, Right_Load, y, "Zugkraft", "F", "t,Ed", &r->F_t_Ed, 1);
    y += c;
    // Depends on the shear category from the left column, as the serviceability force there does:
    // the two fields open and lock together.
    g = Group_If(p, on && r->shear_category == BOLT_CATEGORY_B);
    Value_Row(g, Right_Load, y, "Zugkraft im GZG", "F", "t,Ed,ser", &r->F_t_Ed_ser, 1);
    y += c;
  }
  // The page of a plain bolt has no items for these two flags, so they are cleared instead of
  // being carried along unseen.
  if (Is_Kind(p, BOLT_KIND_BOLT)) {
    r->angle_block_tearing = 0;
    r->angle_one_leg = 0;
  }
  return y;
}

int Add_Pin_Geometry_Options(const Page &p, int y) {
  const Group g = Group_If(p, 1);
  Box(g, 512, y, "Geometrische Anforderungen an die Augenstäbe",
      &Bolted_Page_State.pin_geometry_check);
  y += p.c;
  // Hiding the two options does not reset the choice, so ticking the box again brings the former
  // one back. Accept stores 0 while the box is off.
  if (Bolted_Page_State.pin_geometry_check) {
    Radio(g, 532, y, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben", 1,
          &Bolted_Page_State.pin_geometry_choice);
    Radio(g, 532, y + p.item_step, "Möglichkeit B: Geometrie ist vorgegeben", 2,
          &Bolted_Page_State.pin_geometry_choice);
    y += p.item_step + p.c;
  }
  return y;
}

// Maximum utilisation and the error marks of the last check.
int Add_Utilisation(const Page &p, int y) {
  const Bolted_Connection_Record *r = p.r;
  // The rule above bolts and pins lies half a row up, on the tops of the
  // texts at a row of 20 px: their texts stand 3 px lower, clear of it.
  const int ruled = p.kind == BOLT_KIND_BOLT || p.kind == BOLT_KIND_PIN;
  Add_Element_Utilisation_Row(p.area, p.x + 492, p.x + 742, p.x + 752, p.x + 802, ruled ? y + 3 : y,
                              r->U_max);
  y += p.c;
  // Unsigned for the bit tests. Each mark takes a row only when its bit is set: with both set the
  // returned y lies three rows below the start, with none one row.
  const unsigned flags = static_cast<unsigned>(r->result_flags);
  const char *const marks[2] = {"Geometrie !!", "Einschraubtiefe !!"};
  const unsigned bits[2] = {0x200u, 0x20000u};
  for (int i = 0; i < 2; ++i) {
    if (!(flags & bits[i])) continue;
    Add_Text_to_Scrollable_View_Area(p.area, p.x + 742, y, marks[i], UI_Palette.UI_Font_Bold,
                                     UI_Palette.UI_Red, 0);
    y += p.c;
  }
  return y;
}

} // namespace

double Get_Bolted_Slip_Factor(int slip_class) {
  // Anything outside the table gives 0.0 rather than a read beyond its end, so a record with a bad
  // class still shows a page.
  if (slip_class < 0 || slip_class >= BOLTED_SLIP_CLASS_COUNT) return 0.0;
  return Slip_Factors[slip_class];
}

void Clamp_One_To_Two(int value, double *number) {
  (void)value;
  if (!number) return;
  if (*number < 1.0) *number = 1.0;
  if (*number > 2.0) *number = 2.0;
}

// Turns the record into its page form in place and fills the page state; call it before the page
// is built and undo it with exactly one Accept. A null record returns 0, otherwise the result is
// that of the fastener's own preparation.
int Prepare_Bolted_Connection_For_Input(Bolted_Connection_Record *r) {
  if (!r) return 0;
  Bolted_Page_State_Record &s = Bolted_Page_State;
  // The record numbers the categories A to E through, so D is 4 and E is 5, while the list on the
  // page starts again at 1. Zero means none and must not be shifted.
  if (r->tension_category > 0) r->tension_category -= 3;
  s.thread_in_shear_plane = (r->options & BOLT_OPTION_THREAD_IN_SHEAR_PLANE) ? 1 : 0;
  s.single_lap_one_row = (r->options & BOLT_OPTION_SINGLE_LAP_ONE_ROW) ? 1 : 0;
  Scale_Forces(r, 0.001, 0.01);
  // The switch follows the joint length of each new record; the sketch's
  // redraws of the same record keep the user's setting.
  if (s.long_joint < 0 || s.prepared != r) s.long_joint = r->L_j > 0.001 ? 1 : 0;
  // Has to follow the test above, which compares with the record of the previous call.
  s.prepared = r;
  s.symmetric_group = (r->options & BOLT_OPTION_CENTRIC_GROUP) ? 1 : 0;
  s.second_plate_unchecked = (r->options & BOLT_OPTION_PIN_0800) ? 1 : 0;
  // The bit counts for pins only. For other kinds the state is cleared, so that a setting left
  // from a pin is not written back by Accept.
  s.first_plate_unchecked =
      r->fastener.Kind == BOLT_KIND_PIN && (r->options & BOLT_OPTION_PIN_10000) ? 1 : 0;
  s.pin_geometry_check = r->pin_geometry > 0 ? 1 : 0;
  // Without a stored choice option A is preset, so ticking the box finds a valid one.
  s.pin_geometry_choice = r->pin_geometry > 0 ? r->pin_geometry : 1;
  s.bolts_per_row = r->bolts_per_row;
  // Derived from the slip class, never stored in the record. A changed class shows its factor
  // after the next Prepare.
  s.slip_factor = Get_Bolted_Slip_Factor(r->slip_class);
  return Prepare_Bolt_Record_For_Input(&r->fastener);
}

// The counterpart of Prepare: every conversion there has its inverse here, and a change to one
// needs the other. A null record returns 1, otherwise the fastener's result is passed on.
int Accept_Bolted_Connection_Input(Bolted_Connection_Record *r) {
  if (!r) return 1;
  const Bolted_Page_State_Record &s = Bolted_Page_State;
  if (r->tension_category > 0) r->tension_category += 3;
  // Built from zero, so only the bits named here survive. A new option needs a line both here and
  // in Prepare.
  int options = 0;
  if (s.thread_in_shear_plane) options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  if (s.single_lap_one_row) options |= BOLT_OPTION_SINGLE_LAP_ONE_ROW;
  if (s.symmetric_group) options |= BOLT_OPTION_CENTRIC_GROUP;
  if (s.second_plate_unchecked) options |= BOLT_OPTION_PIN_0800;
  if (s.first_plate_unchecked) options |= BOLT_OPTION_PIN_10000;
  r->options = options;
  Scale_Forces(r, 1000.0, 100.0);
  // Clearing the length keeps it in step with the box: Prepare ticks the box of a new record when
  // L_j is above 0.001.
  if (s.long_joint == 0) r->L_j = 0.0;
  // The state holds a floating-point count and the cast cuts off decimals; 0.1 more makes 2.9999
  // come out as 3.
  r->bolts_per_row = static_cast<int>(s.bolts_per_row + 0.1);
  r->pin_geometry = s.pin_geometry_check ? s.pin_geometry_choice : 0;
  return Accept_Bolt_Record_Input(&r->fastener);
}

// Lays out the page from *y downwards, and returns the next free y as well as storing it there.
// Without a record nothing is added and *y stays. Expects the page form made by Prepare, since
// forces are labelled kN.
int Add_Bolted_Connection_Input_to_PS(Bolted_Connection_Record *r, int area, int x, int *y,
                                      int line_step, int item_step, int right_edge, int editable) {
  if (!r || !y) return y ? *y : 0;
  // Must come before the columns, whose choice fields point into these tables.
  Fill_Choice_Tables();
  const int c = line_step, top = *y, on = editable ? 1 : 0;
  const int grey = UI_Palette.UI_Dark_Grey;

  int left = top;
  Add_Bolt_Input_to_PS(&r->fastener, area, x, &left, c, item_step, right_edge, on, 0, 1);
  // The kind as the fastener input shows it; one outside the kinds is laid
  // out as a bolt.
  int kind = r->fastener.Kind;
  if (kind < BOLT_KIND_BOLT || kind > BOLT_KIND_ANCHOR) kind = BOLT_KIND_BOLT;
  const Page p = {r, area, x, line_step, item_step, right_edge, on, kind};
  const int right = Add_Plates(p, top);
  // Both columns start at the same top and may end at different heights. The longer one decides
  // where the parameters begin: ends at 300 and 340 put the heading at 340 plus one row.
  const int bottom = std::max(left, right);
  Add_Line_to_Scrollable_View_Area(area, x + 472, top - c, x + 472, bottom - c, grey);
  Add_Line_to_Scrollable_View_Area(area, x, bottom, right_edge - 10, bottom, grey);

  const int heading = bottom + c;
  Heading(Group_If(p, 1), 0, heading, "Nachweisparameter");
  left = kind == BOLT_KIND_PIN ? Add_Pin_Parameters(p, heading + c)
                               : Add_Shear_Parameters(p, heading + c);

  int ry = heading + c;
  // Injection bolts match neither branch, so their right column goes straight on to the
  // utilisation and the sketch.
  if (kind == BOLT_KIND_PIN)
    ry = Add_Pin_Geometry_Options(p, ry);
  else if (kind == BOLT_KIND_BOLT || kind == BOLT_KIND_RIVET || kind == BOLT_KIND_ANCHOR)
    ry = Add_Tension_Parameters(p, ry);
  if (kind == BOLT_KIND_BOLT || kind == BOLT_KIND_PIN) {
    Add_Line_to_Scrollable_View_Area(area, x + 492, ry - c / 2, right_edge - 10, ry - c / 2, grey);
  }
  // The utilisation needs design loads from this page, and it is left out where the page is only
  // for viewing.
  if (p.editable && r->design_load_switch) {
    ry = Add_Utilisation(p, ry);
    if (kind != BOLT_KIND_ANCHOR)
      Add_Line_to_Scrollable_View_Area(area, x + 492, ry - c / 2, right_edge - 10, ry - c / 2,
                                       grey);
  }
  // The draw function is given the record pointer, so the record must stay alive for as long as
  // the page can be redrawn.
  Add_Draw_Function_to_Scrollable_View_Area(area, x + 492, ry, right_edge - 10, ry + 200, r,
                                            Draw_Bolted_Connection_Page_Sketch);
  // The sketch counts with its full height, so what follows starts below both it and the left
  // column.
  const int final_y = std::max(ry + Element_Sketch_Height + c, left);
  Add_Line_to_Scrollable_View_Area(area, x + 472, heading, x + 472, final_y - c, grey);
  Take_Item_Color_Cell(p.editable);
  *y = final_y;
  return final_y;
}
