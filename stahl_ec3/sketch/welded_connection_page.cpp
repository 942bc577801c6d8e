// The welded-connection input page: conversion into and out of the page
// units and the page's items.
#include "stahl_ec3/sketch/welded_connection_page.h"

#include <algorithm>

#include "material/plate_input.h"
#include "material/weld_input.h"
#include "material/welded_connection.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

// Builds the input page for one welded connection and converts its record between calculation
// units and page units. Prepare_Welded_Connection_For_Input scales the record and fills the global
// Welded_Page_State from the option bits. Add_Welded_Connection_Input_to_PS then lays out items
// that point straight into the record and that state, and Accept_Welded_Connection_Input scales
// back and writes the option bits. Which rows appear depends on the record when the page is built,
// so a changed choice shows its rows only after another build. The helpers take a running y and
// return the y for whatever follows.
Welded_Page_State_Record Welded_Page_State = {0, 1};

namespace {

// Symbols of the screen font.
#define SCREEN_PARALLEL "\x86"
// A macro joins with neighbouring literals, as in SCREEN_PERPENDICULAR ",Ed". The escape is
// converted before the join, so text that follows cannot lengthen the hex number.
#define SCREEN_PERPENDICULAR "\x87"
#define SCREEN_IMPLIES "\x88"
// LF_SIGMA is used as a character value and not as a literal, so the string is spelled out with
// its own terminator.
const char SCREEN_SIGMA[] = {LF_SIGMA, 0};
const char SCREEN_TAU[] = {LF_TAU, 0};

// The main switch of the layout. Slot and plug welds fail it and get one plate, no side selection,
// only the two shear forces and no radio for the kind of load.
int Fillet_Or_Butt(const Welded_Connection_Record *c) {
  return c->weld.type == WELD_FILLET || c->weld.type == WELD_BUTT;
}

// Millimetres of weld that one kN of the page stands for: the effective
// length of a fillet or butt weld with a length, else 0 (the page shows
// kN/m).
double Conversion_Length(const Welded_Connection_Record *c) {
  // The negated comparison also sends a NaN length to the kN/m case.
  if (!Fillet_Or_Butt(c) || !(c->weld.l_w > 0.001)) return 0.0;
  const double l_eff = Calc_Weld_Effective_Length(&c->weld, nullptr);
  // A weld too short to keep an effective length falls back to l_w, which is above 0.001 here. The
  // kN conversion therefore still has a length to divide by.
  return l_eff < 0.001 ? c->weld.l_w : l_eff;
}

// Moments take the same factor as forces: with 1000, a 12.5 on the page becomes 12500 in the
// record.
void Scale_Internal_Forces(Welded_Connection_Record *c, double factor) {
  c->N_Ed *= factor;
  c->M_p_Ed *= factor;
  c->M_s_Ed *= factor;
  c->V_p_Ed *= factor;
  c->V_s_Ed *= factor;
}

// These four are stored per length of weld, hence a factor of their own. The stresses
// sigma_perp_Ed, tau_perp_Ed and tau_par_Ed are left out because the page shows them in N/mm² as
// stored.
void Scale_Weld_Forces(Welded_Connection_Record *c, double factor) {
  c->F_Ed_sigma_perp *= factor;
  c->F_Ed_tau_perp *= factor;
  c->F_Ed_tau_par *= factor;
  c->F_w_Ed_given *= factor;
}

// Colours and fonts of one group of items, enabled or not.
struct Group {
  int *cell;
  int label;
  int unit;
};

// Labels and units differ in colour only while enabled; a disabled group is dark grey throughout.
Group Take_Group(int enabled) {
  Group g;
  g.cell = Take_Item_Color_Cell(enabled ? 1 : 0);
  g.label = enabled ? UI_Palette.UI_Black : UI_Palette.UI_Dark_Grey;
  g.unit = enabled ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Dark_Grey;
  return g;
}

// Passed to every helper so that columns can be given as offsets from x. The y values are not
// relative: they are positions in the scroll area.
struct Page {
  int area;
  int x;
  int c; // line step
  int s; // item step
};

void Text(const Page &p, int dx, int y, const char *text, int colour) {
  Add_Text_to_Scrollable_View_Area(p.area, p.x + dx, y, text, UI_Palette.UI_Font_Normal, colour, 0);
}

void Bold(const Page &p, int dx, int y, const char *text, int colour) {
  Add_Text_to_Scrollable_View_Area(p.area, p.x + dx, y, text, UI_Palette.UI_Font_Bold, colour, 0);
}

void Small(const Page &p, int dx, int y, const char *text, int colour) {
  Add_Text_to_Scrollable_View_Area(p.area, p.x + dx, y, text, UI_Palette.UI_Font_Small, colour, 0);
}

// The width belongs to the font handed to Pop_RFont, so the measurement has to stay between the
// two font calls.
int Normal_Text_Width(const char *text) {
  Pop_RFont(UI_Palette.UI_Font_Normal);
  const int width = Get_Text_Width(text);
  Push_RFont();
  return width;
}

// Radio buttons belong together through the variable they share. The three kinds of load are added
// by three different functions but all write c->load_input.
void Radio(const Page &p, int dx, int y, const char *label, int value, int *variable,
           const Group &g) {
  Add_Radio_Button_to_Scrollable_View_Area(p.area, p.x + dx, y, label, UI_Palette.UI_Font_Normal,
                                           g.label, value, variable, g.cell);
}

// One load row: label, symbol with subscript, value "%8.2f", unit.
struct Load_Row {
  const char *label;
  const char *symbol;
  // Measured from the page's left edge, not from the symbol. The rows use 288 after V and 290
  // after N and M.
  int subscript_dx;
  const char *subscript;
  // Points into the connection record, so the item does not depend on the row tables, which are
  // locals and end with their function.
  double *value;
  const char *unit;
};

void Add_Load_Row(const Page &p, int y, const Load_Row &row, const Group &g) {
  if (row.label) Text(p, 20, y, row.label, g.label);
  Text(p, 280, y, row.symbol, g.label);
  Small(p, row.subscript_dx, y + 2, row.subscript, g.label);
  Add_Float_Field_to_Scrollable_View_Area(p.area, p.x + 320, y, row.value, "%8.2f",
                                          UI_Palette.UI_Font_Normal, g.label, g.cell);
  Text(p, 401, y, row.unit, g.unit);
}

// The weld sides of a fillet or butt weld; the column's new bottom.
int Add_Weld_Sides(const Page &p, Welded_Connection_Record *c, int y, int editable) {
  const Group g = Take_Group(editable);
  Radio(p, 20, y, "einseitige Schweißnaht links", WELD_SIDE_LEFT, &c->sides, g);
  Radio(p, 240, y, "einseitige Schweißnaht rechts", WELD_SIDE_RIGHT, &c->sides, g);
  y += p.s;
  Radio(p, 20, y, "beidseitige Schweißnaht", WELD_BOTH_SIDES, &c->sides, g);
  return y + p.c;
}

// The plates and the filler plate in the right column; its bottom.
int Add_Plates(const Page &p, Welded_Connection_Record *c, int y, int right_edge, int editable) {
  const int black = UI_Palette.UI_Black;
  // The two values differ only in the lowest bit, which is cleared for a single material. Both
  // plates get the same flags.
  const int flags = c->single_material ? 0x42 : 0x43;
  Bold(p, 492, y, "Anschlussbleche", editable ? black : UI_Palette.UI_Dark_Grey);
  y += p.c;
  const Group title = Take_Group(editable);
  Text(p, 492, y, "Blech 1:", title.label);
  // Moves y past the plate's rows through the pointer, so plate 2 and the filler row start
  // wherever plate 1 ended.
  Add_Plate_Input_to_PS(&c->plate_1, p.area, p.x + 552, &y, p.c, p.s, right_edge, editable, black,
                        flags, "1");
  if (!Fillet_Or_Butt(c)) return y;
  y += 5;
  Text(p, 492, y, "Blech 2:", title.label);
  Add_Plate_Input_to_PS(&c->plate_2, p.area, p.x + 552, &y, p.c, p.s, right_edge, editable, black,
                        flags, "2");
  if (c->weld.type != WELD_FILLET) return y;
  y += 5;
  const Group g = Take_Group(editable);
  Add_Check_Box_to_Scrollable_View_Area(p.area, p.x + 512, y, "Futterblech",
                                        UI_Palette.UI_Font_Normal, g.label, &c->filler_plate,
                                        g.cell);
  if (c->filler_plate) {
    // The returned offset lines the thickness field up at 552 + w. With w = 100 the symbol t
    // stands at 622, its subscript at 629, the field at 652 and the unit at 717.
    const int w = Set_Plate_Input_Label_Style(PLATE_LABELS_LONG);
    Text(p, 587, y, "mit", g.label);
    Text(p, 552 + w - 30, y, "t", g.label);
    Small(p, 552 + w - 23, y + 2, "p", g.label);
    Add_Float_Field_to_Scrollable_View_Area(p.area, p.x + 552 + w, y, &c->t_p, "%6.1f",
                                            UI_Palette.UI_Font_Normal, g.label, g.cell);
    // The call names only the area and no item, so it has to stay directly behind the field it is
    // meant for.
    Set_Item_Change_Function(p.area, Clamp_Not_Negative);
    Text(p, 552 + w + 65, y, "mm", g.unit);
  }
  return y + p.c;
}

// The internal forces of the connected plate; the y below them.
int Add_Internal_Forces(const Page &p, Welded_Connection_Record *c, int y, int editable) {
  const Group g = Take_Group(editable);
  // This limit is higher than the 0.001 in Conversion_Length. A length of 0.05 mm is thus still
  // converted over the length but already shows the warning.
  if (Fillet_Or_Butt(c) && c->weld.l_w < 0.1) {
    Text(p, 20, y, "Schweißnahtlänge l  = 0  " SCREEN_IMPLIES "  kein Nachweis !!",
         UI_Palette.UI_Red);
    // Sets the subscript into the gap left after the l in the warning text. Rewording that text
    // moves the gap and needs a new offset.
    Small(p, 132, y + 2, "w", UI_Palette.UI_Red);
    y += p.c;
  }
  const char *perp = SCREEN_PERPENDICULAR ",Ed", *par = SCREEN_PARALLEL ",Ed";
  if (Fillet_Or_Butt(c)) {
    const Load_Row rows[] = {
        {"Normalkraft", "N", 290, "Ed", &c->N_Ed, "kN"},
        {"Biegemoment senkrecht zur Nahtachse", "M", 290, perp, &c->M_s_Ed, "kNm"},
        {"Querkraft parallel zur Nahtachse", "V", 288, par, &c->V_p_Ed, "kN"},
        {"Biegemoment parallel zur Nahtachse", "M", 290, par, &c->M_p_Ed, "kNm"},
        {"Querkraft senkrecht zur Nahtachse", "V", 288, perp, &c->V_s_Ed, "kN"}};
    for (const Load_Row &row : rows) {
      Add_Load_Row(p, y, row, g);
      y += p.c;
    }
    return y;
  }
  const Load_Row rows[] = {
      {"Querkraft parallel zur Nahtlängsachse", "V", 288, par, &c->V_p_Ed, "kN"},
      {"Querkraft senkrecht zur Nahtlängsachse", "V", 288, perp, &c->V_s_Ed, "kN"}};
  for (const Load_Row &row : rows) {
    Add_Load_Row(p, y, row, g);
    y += p.c;
  }
  return y;
}

// A symbol of two stacked subscripts: F(σ ) with ⊥ or ∥ beside it.
void Add_Weld_Plane_Row(const Page &p, int y, const char *label, const char *symbol,
                        const char *first, const char *second, double *value, const char *unit,
                        const char *note, const Group &g, int note_colour) {
  Text(p, 20, y, label, g.label);
  Text(p, 280, y, symbol, g.label);
  if (first) Small(p, 288, y + 2, first, g.label);
  // Behind a first subscript the second moves right to 299; alone it takes the normal place at
  // 290.
  Small(p, first ? 299 : 290, y + 2, second, g.label);
  Add_Float_Field_to_Scrollable_View_Area(p.area, p.x + 320, y, value, "%8.2f",
                                          UI_Palette.UI_Font_Normal, g.label, g.cell);
  Text(p, 401, y, unit, g.unit);
  // The note hangs 12 below the row, outside the line step. Callers therefore advance by p.c + 12,
  // or the next row would overlap it.
  Small(p, 20, y + 12, note, note_colour);
}

// The forces in the effective weld plane (fillet and butt welds); the y
// below them.
int Add_Weld_Forces(const Page &p, Welded_Connection_Record *c, int y, int editable) {
  const int directional = Welded_Page_State.directional_method;
  const int two_sided = c->sides == WELD_BOTH_SIDES;
  const int mode_1 = c->load_input == WELD_LOAD_FORCES;
  const Group g = Take_Group(editable && c->verify);
  const int note_colour = editable && c->verify ? UI_Palette.UI_Brown : UI_Palette.UI_Dark_Grey;
  const char *label = directional ? "Bemessungskräfte in der wirks. Nahtebene"
                                  : "Bemessungskraft in der wirks. Nahtebene";
  Radio(p, 20, y, label, WELD_LOAD_FORCES, &c->load_input, g);
  // The note goes beside the label, or below it when the simplified method's force is the chosen
  // load. Beside it, a label 300 wide gives 20 + 300 + 4 = 324, which wins over the column at 280.
  if (two_sided) {
    // On the radio row the note keeps clear of a label that reaches its column.
    const int after_label = 20 + Normal_Text_Width(label) + 4;
    if (directional)
      Small(p, std::max(280, after_label), y + 2, "(je Naht)", note_colour);
    else if (mode_1)
      Small(p, 20, y + 12, "(je Naht)", note_colour);
    else
      Small(p, std::max(270, after_label), y + 2, "(je Naht)", note_colour);
  }
  y += p.c;
  // Makes room for the note in the one case where it was put below the label.
  if (!directional && two_sided && mode_1) y += 12;
  // Unless this kind of load is chosen, only its radio button is shown, so that it can be
  // selected.
  if (!mode_1) return y;
  // The unit follows the conversion of Prepare: kN wherever it went over
  // the effective length, also for lengths too short to be checked.
  const int per_metre = !(Conversion_Length(c) > 0.0);
  const char *unit = per_metre ? "kN/m" : "kN";
  if (directional) {
    const char *perp = SCREEN_PERPENDICULAR, *par = SCREEN_PARALLEL;
    Add_Weld_Plane_Row(p, y, "Kraft senkrecht zur Nahtachse", "F", SCREEN_SIGMA, perp,
                       &c->F_Ed_sigma_perp, unit, "senkrecht zur Nahtfläche", g, note_colour);
    y += p.c + 12;
    Add_Weld_Plane_Row(p, y, "Kraft senkrecht zur Nahtachse", "F", SCREEN_TAU, perp,
                       &c->F_Ed_tau_perp, unit, "in der Nahtfläche", g, note_colour);
    y += p.c + 12;
    Add_Weld_Plane_Row(p, y, "Kraft parallel zur Nahtachse", "F", SCREEN_TAU, par, &c->F_Ed_tau_par,
                       unit, "in der Nahtfläche", g, note_colour);
    return y + p.c + 12;
  }
  Text(p, 280, y, "F", g.label);
  Small(p, 288, y + 2, "w,Ed", g.label);
  Add_Float_Field_to_Scrollable_View_Area(p.area, p.x + 320, y, &c->F_w_Ed_given, "%8.2f",
                                          UI_Palette.UI_Font_Normal, g.label, g.cell);
  // Applies to the single resultant of the simplified method; the three directional components get
  // no change function.
  Set_Item_Change_Function(p.area, Clamp_Absolute_Value);
  Text(p, 401, y, unit, g.unit);
  if (per_metre) {
    Small(p, 20, y + 12,
          two_sided ? "bezogen auf die gesamte wirksame Nahtlänge"
                    : "bezogen auf die wirksame Nahtlänge",
          note_colour);
    y += 12;
  }
  return y + p.c;
}

// The stresses in the effective weld plane (directional method); the y
// below them.
int Add_Weld_Stresses(const Page &p, Welded_Connection_Record *c, int y, int editable) {
  const Group g = Take_Group(editable && c->verify);
  const int note_colour = editable && c->verify ? UI_Palette.UI_Brown : UI_Palette.UI_Dark_Grey;
  Radio(p, 20, y, "Bemessungsspannungen in der wirks. Nahtebene", WELD_LOAD_STRESSES,
        &c->load_input, g);
  if (c->load_input != WELD_LOAD_STRESSES) return y + p.c;
  // Stresses are entered without reference to a length, so a given length is marked as irrelevant.
  // The note takes 12 more, added before the line step.
  if (c->weld.l_w > 0.1) {
    Small(p, 20, y + 12, "l    nicht relevant", note_colour);
    Small(p, 23, y + 14, "w", note_colour);
    y += 12;
  }
  y += p.c;
  const char *perp = SCREEN_PERPENDICULAR ",Ed", *par = SCREEN_PARALLEL ",Ed";
  // The Greek letter is the symbol itself here, so there is no first subscript.
  Add_Weld_Plane_Row(p, y, "Spannung senkrecht zur Nahtachse", SCREEN_SIGMA, nullptr, perp,
                     &c->sigma_perp_Ed, "N/mm²", "senkrecht zur Nahtfläche", g, note_colour);
  y += p.c + 12;
  Add_Weld_Plane_Row(p, y, "Spannung senkrecht zur Nahtachse", SCREEN_TAU, nullptr, perp,
                     &c->tau_perp_Ed, "N/mm²", "in der Nahtfläche", g, note_colour);
  y += p.c + 12;
  Add_Weld_Plane_Row(p, y, "Spannung parallel zur Nahtachse", SCREEN_TAU, nullptr, par,
                     &c->tau_par_Ed, "N/mm²", "in der Nahtfläche", g, note_colour);
  return y + p.c + 12;
}

} // namespace

// Must alternate with Accept_Welded_Connection_Input. A second call in a row scales again: 250000
// becomes 250 and then 0.25. The sketch's draw function keeps to this by accepting, checking and
// preparing again on the same record.
int Prepare_Welded_Connection_For_Input(Welded_Connection_Record *connection) {
  if (!connection) return 1;
  Welded_Connection_Record *c = connection;
  Scale_Internal_Forces(c, 0.001);
  const double l = Conversion_Length(c);
  // With an effective length of 200 mm, 250000 N/m becomes 250000 * 200 * 1e-6 = 50 kN. Without a
  // length it becomes 250 kN/m.
  Scale_Weld_Forces(c, l > 0.0 ? l * 1e-6 : 0.001);
  Welded_Page_State.eccentricity = 1;
  Welded_Page_State.directional_method = (c->options & WELD_OPTION_DIRECTIONAL) ? 1 : 0;
  return Prepare_Weld_Record_For_Input(&c->weld);
}

int Accept_Welded_Connection_Input(Welded_Connection_Record *connection) {
  if (!connection) return 1;
  Welded_Connection_Record *c = connection;
  Scale_Internal_Forces(c, 1000.0);
  const double l = Conversion_Length(c);
  // The inverse of the preparation, provided both find the same length: 50 kN over 200 mm gives 50
  // * 1e6 / 200 = 250000 N/m. Editing the length while the page is up keeps the kN and changes the
  // stored force per metre.
  Scale_Weld_Forces(c, l > 0.0 ? 1e6 / l : 1000.0);
  // Assigns the whole field, so any other bit that was set in options is dropped.
  c->options = (Welded_Page_State.directional_method ? WELD_OPTION_DIRECTIONAL : 0) |
               (Welded_Page_State.eccentricity ? WELD_OPTION_ECCENTRIC : 0);
  return Accept_Weld_Record_Input(&c->weld);
}

int Add_Welded_Connection_Input_to_PS(Welded_Connection_Record *connection, int area, int x, int *y,
                                      int line_step, int item_step, int right_edge, int editable) {
  // Without a record nothing is added and *y stays as it was; without y the result is 0.
  if (!connection || !y) return y ? *y : 0;
  Welded_Connection_Record *c = connection;
  const Page p = {area, x, line_step, item_step};
  const int grey = UI_Palette.UI_Dark_Grey;
  const int top = *y;
  const int plug = c->weld.type == WELD_PLUG;

  // Both columns start at the same top and grow independently; the lower end of the two places the
  // dividing line.
  int left = top;
  Add_Weld_Input_to_PS(&c->weld, area, x, &left, line_step, item_step, right_edge, editable, 0,
                       nullptr);
  if (Fillet_Or_Butt(c)) left = Add_Weld_Sides(p, c, left, editable);
  const int right = Add_Plates(p, c, top, right_edge, editable);

  const int bottom = std::max(left, right);
  Add_Line_to_Scrollable_View_Area(area, x + 472, top - line_step, x + 472, bottom - line_step,
                                   grey);
  Add_Line_to_Scrollable_View_Area(area, x, bottom, right_edge - 10, bottom, grey);
  const int block = bottom + line_step;
  Bold(p, 0, block, "Nachweisparameter", editable ? UI_Palette.UI_Black : grey);

  int yp = block + line_step;
  const Group method = Take_Group(editable);
  // A plug weld gets no choice of method. Without verification a text says so, and with
  // verification the loads follow at once.
  if (plug && !c->verify) {
    Text(p, 20, yp, "keine Parameter erforderlich", method.label);
    yp += line_step;
  } else if (!plug) {
    Radio(p, 20, yp, "Richtungsbezogenes Verfahren", 1, &Welded_Page_State.directional_method,
          method);
    yp += item_step;
    Radio(p, 20, yp, "Vereinfachtes Verfahren", 0, &Welded_Page_State.directional_method, method);
    yp += line_step;
  }

  // The simplified method knows no stresses in the weld plane.
  if (!Welded_Page_State.directional_method && c->load_input == WELD_LOAD_STRESSES)
    c->load_input = WELD_LOAD_FORCES;
  if (c->verify) {
    yp += 5;
    if (!Fillet_Or_Butt(c)) {
      Text(p, 0, yp, "Bemessungsschnittgrößen im Anschlussblech 1", method.label);
      // No radio button is offered here, so the value is forced. It has to be set before the test
      // below, which otherwise would leave out the shear force rows.
      c->load_input = WELD_LOAD_SECTION_FORCES;
    } else {
      Radio(p, 20, yp, "Bemessungsschnittgrößen im Anschlussblech 2", WELD_LOAD_SECTION_FORCES,
            &c->load_input, Take_Group(editable));
    }
    yp += line_step;
    if (c->load_input == WELD_LOAD_SECTION_FORCES) yp = Add_Internal_Forces(p, c, yp, editable);
    if (Fillet_Or_Butt(c)) {
      yp = Add_Weld_Forces(p, c, yp, editable);
      if (Welded_Page_State.directional_method) yp = Add_Weld_Stresses(p, c, yp, editable);
    }
    // A read-only page ends with the loads and shows neither utilisation nor calculation error.
    if (editable) {
      Add_Line_to_Scrollable_View_Area(area, x, yp, x + 462, yp, grey);
      yp += 16;
      Add_Element_Utilisation_Row(area, x, x + 280, x + 290, x + 330, yp, c->U);
      yp += line_step;
      if (c->status) {
        Bold(p, 280, yp, "Fehler bei der Berechnung", UI_Palette.UI_Red);
        yp += line_step;
      }
    }
  }

  // The item receives the record itself and converts it in place while drawing, so the record must
  // outlive the page and be in page units whenever the sketch is drawn.
  Add_Draw_Function_to_Scrollable_View_Area(area, x + 492, block, right_edge - 10, block + 200, c,
                                            Draw_Welded_Connection_Page_Sketch);
  // Uses the height the global holds at this moment. The draw function sets it, and leaves 0 when
  // the input check fails.
  int sketch_bottom = block + Element_Sketch_Height;
  if (Fillet_Or_Butt(c) && c->load_input == WELD_LOAD_SECTION_FORCES) {
    const int py = sketch_bottom + line_step;
    // The picture is 150 high and starts 10 above py. With a sketch bottom of 580 and a line step
    // of 20 it spans 590 to 740, and the sketch bottom moves to 730.
    Add_Picture_to_Scrollable_View_Area(area, "schweisslast.bmp", x + 647, py - 10, x + 937,
                                        py + 140, UI_Palette.UI_White);
    sketch_bottom += 150;
  }
  // The page ends below the longer of the two lower columns, so whatever is added next clears both
  // the loads and the sketch.
  const int final_y = std::max(std::max(left, yp), sketch_bottom + line_step);
  Add_Line_to_Scrollable_View_Area(area, x + 472, block, x + 472, final_y - line_step, grey);
  Take_Item_Color_Cell(editable ? 1 : 0);
  *y = final_y;
  return final_y;
}
