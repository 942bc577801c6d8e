// The welded and end-plate sections of the connection page: the free column
// edge, the butt welds or intermediate plate of a welded beam splice, the
// tension sheet and the end-plate splice of a welded frame corner; the end
// plate with the thermal separating layer of a beam splice and the bolts'
// preload; the beam's three welds, the contact share and the weld options.
#include <cstdio>

#include "material/plate_input.h"
#include "material/weld_input.h"
#include "shell/buttons/clamps.h"
#include "shell/pages/connection_page.h"
#include "shell/pages/connection_page_int.h"
#include "shell/pages/connection_sections.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// The weld forms of a welded beam splice (Splice_Weld_Form).
enum { SPLICE_PARTIAL_BUTT = 0, SPLICE_FULL_BUTT = 1, SPLICE_INTERMEDIATE_PLATE = 2 };

// The layer thicknesses of the thermal separating layer, by their index.
const double Layer_Thicknesses[4] = {5.0, 10.0, 15.0, 20.0};

// Their labels, made once per run.
Scrollable_View_Choice_Entry Layer_Entries[4];
char Layer_Labels[4][8];

const Scrollable_View_Choice_Entry *Thermal_Layer_Entries(void) {
  static int made = 0;
  if (!made) {
    for (int i = 0; i < 4; i++) {
      snprintf(Layer_Labels[i], sizeof Layer_Labels[i], "%2.0f", Layer_Thicknesses[i] + 0.1);
      Layer_Entries[i].colour = UI_Palette.UI_Black;
      Layer_Entries[i].text = Layer_Labels[i];
    }
    made = 1;
  }
  return Layer_Entries;
}

int Is_Diagonal_Frame_Corner(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_DIAGONAL;
}

int Is_Welded_Frame_Corner_1_2(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_FRAME_CORNER &&
         (g->Variant == VARIANT_VERTICAL || g->Variant == VARIANT_HORIZONTAL);
}

// A length line with a small second line under its label.
void Add_Explained_Length(const Connection_Page_Context *c, int x, const char *label,
                          const char *symbol, const char *subscript, double *value,
                          const char *below, int *cell) {
  const int line = *c->y;
  Add_Length_Line(c, x, label, symbol, subscript, value, cell);
  Add_Small_Text(c, x + 20, line + 12, below, Text_Colour(*cell));
  *c->y += 6;
}

// A weld throat with its note under the label and the brown hint on the
// meaning of 0 under the field.
void Add_Throat_Line(const Connection_Page_Context *c, int x, const char *label,
                     const char *subscript, double *value, const char *below, const char *hint,
                     int *cell) {
  const int line = *c->y;
  Add_Length_Line(c, x, label, "a", subscript, value, cell);
  if (below) Add_Small_Text(c, x + 20, line + 12, below, Text_Colour(*cell));
  // 15 px below the line: two clear pixels under the field box.
  if (hint) Add_Small_Text(c, below ? x + 110 : x + 20, line + 15, hint, UI_Palette.UI_Brown);
  // A hint reaches under the field: it and the next line a little lower.
  *c->y += hint ? 12 : 6;
}

// "Abstand der Trägeroberkante zum freien Rand der Stütze", read-only on
// the left page of a two-sided joint.
void Add_Free_Column_Edge(const Connection_Page_Context *c) {
  const Joint_Geometry_Block *g = c->geometry;
  const int read_only = c->side == SIDE_LEFT && g->Sides == SIDES_BOTH;
  int *cell = read_only ? Read_Only_Cell() : Group_Cell(c, 1);
  const int line = *c->y;
  Add_Length_Line(c, c->x + 20, "Abstand der Trägeroberkante", "e'", "1",
                  &c->connection->Edge_E1_Column, cell);
  const int colour = Text_Colour(c->enabled);
  Add_Small_Text(c, c->x + 40, line + 12, "zum freien Rand der Stütze", colour);
  Add_Small_Text(c, Symbol_X(c) - 10, line + 16, "(e'  = 0: kein freier Stützenrand)",
                 UI_Palette.UI_Brown);
  Add_Small_Text(c, Symbol_X(c) + 2, line + 18, "1", UI_Palette.UI_Brown);
  *c->y += 10;
}

// The butt welds or the intermediate plate of a welded beam splice; a
// diagonal frame corner always has the plate.
void Add_Splice_Welds(const Connection_Page_Context *c) {
  Joint_Geometry_Block *g = c->geometry;
  const int s = c->side;
  const int x = c->x + 20;
  const int normal = UI_Palette.UI_Font_Normal;
  const int colour = Text_Colour(c->enabled);
  int *cell = Group_Cell(c, 1);
  if (Is_Diagonal_Frame_Corner(g)) {
    Add_Bold_Text(c, x, *c->y, "Zwischenblech:", colour);
    *c->y += c->line_step;
    Page_State.Splice_Weld_Form[s] = SPLICE_INTERMEDIATE_PLATE;
  } else {
    int *form = &Page_State.Splice_Weld_Form[s];
    Add_Radio_Button_to_Scrollable_View_Area(c->area, x, *c->y, "durchgeschweißte Stumpfnaht",
                                             normal, colour, SPLICE_FULL_BUTT, form, cell);
    *c->y += c->paragraph_step;
    Add_Radio_Button_to_Scrollable_View_Area(c->area, x, *c->y, "nicht durchgeschweißte Stumpfnaht",
                                             normal, colour, SPLICE_PARTIAL_BUTT, form, cell);
    if (*form == SPLICE_PARTIAL_BUTT)
      Add_Check_Box_to_Scrollable_View_Area(c->area, x + 235, *c->y, "an den Flanschen einseitig",
                                            normal, colour, &Page_State.Splice_Weld_One_Sided[s],
                                            cell);
    *c->y += c->paragraph_step;
    Add_Radio_Button_to_Scrollable_View_Area(c->area, x, *c->y, "Zwischenblech", normal, colour,
                                             SPLICE_INTERMEDIATE_PLATE, form, cell);
    *c->y += c->line_step;
    if (*form != SPLICE_INTERMEDIATE_PLATE) return;
  }
  Add_Plate_Lines(c, x + 20, &g->Intermediate_Plate, PLATE_THICKNESS, 0, "zw", 1);
  Add_Length_Line(c, x + 20, "Überstandshöhe oben", "h", "zw,o", &g->Intermediate_Overhang_Top,
                  cell);
  Add_Length_Line(c, x + 20, "Überstandshöhe unten", "h", "zw,u", &g->Intermediate_Overhang_Bottom,
                  cell);
}

// The bolted end-plate splice of the beam of a welded vertical frame
// corner at L_p.
void Add_End_Plate_Splice(const Connection_Page_Context *c) {
  Joint_Geometry_Block *g = c->geometry;
  Connection_Side *s = c->connection;
  const int side = c->side;
  const int x = c->x + 20;
  const int normal = UI_Palette.UI_Font_Normal;
  int *cell = Group_Cell(c, 1);
  const int colour = Text_Colour(c->enabled);
  int *splice = &Page_State.End_Plate_Splice_On[side];
  Add_Check_Box_to_Scrollable_View_Area(c->area, x, *c->y, "Stirnblechstoß",
                                        *splice ? UI_Palette.UI_Font_Bold : normal, colour, splice,
                                        Group_Cell(c, g->Configuration == JOINT_FRAME_CORNER));
  if (!*splice) {
    *c->y += c->line_step;
    return;
  }
  // L_p is the haunch length field of the side; a haunch fixes it.
  int *position = Group_Cell(c, !Page_State.Haunch_On[side]);
  Add_Page_Text(c, Symbol_X(c) - 25, *c->y, "bei", Text_Colour(*position));
  Add_Value_Line(c, x, nullptr, "L", "p", &Page_State.Haunch_Length[side], "%6.1f",
                 Update_Haunch_Depth_From_Length, "mm", position);
  Add_Plate_Lines(c, x + 20, &s->Splice_Plate,
                  PLATE_THICKNESS | (g->Uniform_Steel_In_Effect ? 0 : PLATE_MATERIAL), 0, "p", 1);
  Add_Explained_Length(c, x + 20, "Schraubenabstand", "e", "2", &s->Splice_Edge_E2,
                       "zum seitl. Rand des Stirnblechs", cell);
  Add_Explained_Length(c, x + 20, "Schraubenabstand (Endreihe)", "e", "o", &s->Splice_Edge_Eo,
                       "zum oberen Rand des Stirnblechs (Trägers)", cell);
  Add_Explained_Length(c, x + 20, "Abstand", "p", "1-2", &s->Splice_Spacing,
                       "der Schraubenreihen voneinander", cell);

  // The spacing checks and the T-stub options of the splice's bolts.
  int *check = Group_Cell(c, 1);
  Add_Check_Box_to_Scrollable_View_Area(c->area, x + 20, *c->y, "Schraubenabstände überprüfen",
                                        normal, colour, &Page_State.Check_Bolt_Spacing, check);
  *c->y += c->paragraph_step;
  if (c->further_settings) {
    if (Page_State.Check_Bolt_Spacing) {
      Add_Check_Box_to_Scrollable_View_Area(c->area, x + 40, *c->y,
                                            "T-Stummel: seitl. Abstände kontrollieren", normal,
                                            colour, &Page_State.Check_TStub_Edge_Distances, check);
      *c->y += c->paragraph_step;
    } else {
      Page_State.Check_TStub_Edge_Distances = 0;
    }
    Add_Check_Box_to_Scrollable_View_Area(c->area, x + 20, *c->y,
                                          "T-Stummel: Schweißnähte berücksichtigen", normal, colour,
                                          &g->T_Stub_Welds, check);
    *c->y += c->paragraph_step;
    Add_Check_Box_to_Scrollable_View_Area(c->area, x + 20, *c->y,
                                          "T-Stummel: alternatives Verfahren", normal, colour,
                                          &g->T_Stub_Alternative, check);
    *c->y += c->paragraph_step;
  } else {
    Page_State.Check_TStub_Edge_Distances = Page_State.Check_Bolt_Spacing;
    g->T_Stub_Welds = 1;
    g->T_Stub_Alternative = 1;
  }
  *c->y += 4;
  Add_Length_Line(c, x + 20, "Schweißnaht Flansch oben", "a", "1", &s->Splice_Weld_Top, cell);
  Add_Length_Line(c, x + 20, "Schweißnaht Steg", "a", "2", &s->Splice_Weld_Web, cell);
  Add_Length_Line(c, x + 20, "Schweißnaht Flansch unten", "a", "3", &s->Splice_Weld_Bottom, cell);
}

// "Zugblech:" of a welded frame corner of variant 1 or 2 with its welds,
// and for variant 1 the end-plate splice of the beam.
void Add_Tension_Sheet(const Connection_Page_Context *c) {
  Joint_Geometry_Block *g = c->geometry;
  const int x = c->x + 20;
  const int colour = Text_Colour(c->enabled);
  int *cell = Group_Cell(c, 1);
  Add_Bold_Text(c, x, *c->y, "Zugblech:", colour);
  *c->y += c->line_step;
  if (c->further_settings) {
    // Thickness and width, each with what 0 stands for under it.
    const char *member = g->Variant == VARIANT_HORIZONTAL ? "der Stütze" : "des Trägers";
    const struct {
      int flag;
      const char *symbol, *hint;
    } lines[] = {{PLATE_THICKNESS, "t", "= 0:  Flanschdicke"},
                 {PLATE_WIDTH, "b", "= 0:  Flanschbreite"}};
    for (const auto &l : lines) {
      const int line = *c->y;
      Add_Plate_Lines(c, x + 20, &g->Tension_Plate, l.flag, 0, "z", 1);
      char hint[64];
      snprintf(hint, sizeof hint, "%s %s", l.hint, member);
      Add_Small_Text(c, x + 40, line + 12, l.symbol, UI_Palette.UI_Brown);
      Add_Small_Text(c, x + 46, line + 14, "z", UI_Palette.UI_Brown);
      Add_Small_Text(c, x + 56, line + 12, hint, UI_Palette.UI_Brown);
      *c->y += 6;
    }
    if (!g->Uniform_Steel_In_Effect)
      Add_Plate_Lines(c, x + 20, &g->Tension_Plate, PLATE_MATERIAL, 0, "z", 1);
  } else {
    Add_Further_Settings_Hint(c);
    // Without further settings the sheet follows the flange.
    g->Tension_Plate.t = 0.0;
    g->Tension_Plate.b = 0.0;
  }
  Add_Throat_Line(c, x + 20, "Schweißnähte am Flansch", "z,f", &g->Tension_Plate_Weld_Flange,
                  nullptr, "az,f = 0: kein Nachweis, sonst Doppelkehlnaht", cell);
  Add_Throat_Line(c, x + 20, "Schweißnähte am Steg", "z,w", &g->Tension_Plate_Weld_Web, nullptr,
                  "az,w = 0: kein Nachweis, az,w = tz: durchgeschweißt", cell);
  if (g->Variant == VARIANT_VERTICAL) Add_End_Plate_Splice(c);
}

// The thermal separating layer of an end-plate beam splice and the preload
// of its bolts.
void Add_Thermal_Layer(const Connection_Page_Context *c) {
  Connection_Side *s = c->connection;
  const int side = c->side;
  const int x = c->x + 20;
  const int normal = UI_Palette.UI_Font_Normal;
  const int colour = Text_Colour(c->enabled);
  int *cell = Group_Cell(c, 1);
  if (c->page_type == CONNECTION_PAGE_THERMAL_SPLICE) {
    Add_Bold_Text(c, x, *c->y, "thermische Trennschicht", colour);
    Page_State.Thermal_Layer_On[side] = 1;
  } else {
    Add_Check_Box_to_Scrollable_View_Area(c->area, x, *c->y, "thermische Trennschicht", normal,
                                          colour, &Page_State.Thermal_Layer_On[side], cell);
  }
  *c->y += c->line_step;
  if (!Page_State.Thermal_Layer_On[side]) return;

  Add_Small_Text(c, x + 20, *c->y - 6, "Modell eines unbewehrten Elastomerlagers", colour);
  *c->y += 10;
  int *approval = &Page_State.Thermal_Layer_Approval[side];
  Add_Radio_Button_to_Scrollable_View_Area(c->area, x + 20, *c->y, "Zulassung bis 2016", normal,
                                           colour, 0, approval, cell);
  Add_Small_Text(c, x + 160, *c->y, "zurückgezogen", UI_Palette.UI_Dark_Red);
  *c->y += c->paragraph_step;
  Add_Radio_Button_to_Scrollable_View_Area(c->area, x + 20, *c->y, "Zulassung bis 2029", normal,
                                           colour, 1, approval, cell);
  *c->y += c->line_step;

  Add_Page_Text(c, x + 20, *c->y, "Schichtdicke", colour);
  Add_Symbol(c, Symbol_X(c), *c->y, "t", "e", colour);
  Add_Choice_Field_to_Scrollable_View_Area(c->area, Field_X(c), *c->y, Thermal_Layer_Entries(),
                                           normal, 3, 4,
                                           &Page_State.Thermal_Layer_Thickness_Index[side], cell);
  Add_Page_Text(c, Unit_X(c), *c->y, "mm", Unit_Colour(c->enabled));
  *c->y += c->line_step;
  Add_Length_Line(c, x + 20, "allseitiger Randabstand", "ü", "e", &s->Thermal_Layer_Edge, cell);
  Add_Shown_Length_Line(c, x + 20, "Schichtlänge", "l", "e", &s->Thermal_Layer_Plate.l);
  Add_Shown_Length_Line(c, x + 20, "Schichtbreite", "b", "e", &s->Thermal_Layer_Plate.b);
  // The layer's material E and its safety factor are not inputs: every
  // build sets them as the data check does.
  s->Thermal_Layer_Plate.material.E = 0.0;
  s->Thermal_Layer_Safety = 1.0;

  if (s->Bolt.Preloaded && !s->Bolt.Friction_Grip) {
    int *preload = Group_Cell(c, s->Connection_Kind == CONNECTION_END_PLATE && s->Preload_Given);
    Add_Value_Line(c, x + 20, "Vorspannkraft je Schraube", "F", "p,C", &s->Bolt_Preload, "%6.1f",
                   Clamp_Not_Negative, "kN", preload);
    s->Preload_Given = 1;
  }
}

} // namespace

void Fill_Welded_Connection_Inputs(const Connection_Page_Context *c) {
  if (!c || !c->geometry || !c->connection || !c->y) return;
  const Joint_Geometry_Block *g = c->geometry;
  if (g->Configuration == JOINT_BEAM_TO_COLUMN && c->further_settings &&
      Is_Beam_Column_Mode(c->mode))
    Add_Free_Column_Edge(c);
  if (g->Configuration == JOINT_BEAM_SPLICE || Is_Diagonal_Frame_Corner(g)) Add_Splice_Welds(c);
  if (Is_Welded_Frame_Corner_1_2(g)) Add_Tension_Sheet(c);
}

void Fill_End_Plate_Inputs(const Connection_Page_Context *c) {
  if (!c || !c->geometry || !c->connection || !c->y) return;
  const Joint_Geometry_Block *g = c->geometry;
  Connection_Side *s = c->connection;
  const int side = c->side;
  const int x = c->x + 20;
  int *cell = Group_Cell(c, 1);
  if (c->page_type != CONNECTION_PAGE_THERMAL_SPLICE) {
    Add_Bold_Text(c, x, *c->y, "Stirnblech", Text_Colour(c->enabled));
    *c->y += c->line_step;
  }
  const int flags =
      PLATE_THICKNESS | PLATE_WIDTH | (g->Uniform_Steel_In_Effect ? 0 : PLATE_MATERIAL);
  Add_Plate_Lines(c, x + 20, &s->End_Plate, flags, 0x6, "p", 1);
  // A head plate used as tension strap fixes the top projection.
  const int strap =
      g->Configuration == JOINT_FRAME_CORNER && Page_State.Head_Plate_On && g->Tension_Strap;
  Add_Length_Line(c, x + 20, "Überstandshöhe oben", "h", "p,o", &s->End_Plate_Overhang_Top,
                  strap ? Read_Only_Cell() : cell);
  Add_Length_Line(c, x + 20, "Überstandshöhe unten", "h", "p,u", &s->End_Plate_Overhang_Bottom,
                  cell);
  Add_Shown_Length_Line(c, x + 20, "Länge des Stirnblechs", "l", "p",
                        &Page_State.End_Plate_Length[side]);
  if (Is_Diagonal_Frame_Corner(g))
    Add_Value_Line(c, x + 20, "Neigungswinkel des Stirnblechs", "║", "p",
                   &Page_State.End_Plate_Angle[side], "%6.2f", nullptr, "°", Read_Only_Cell());
  if (g->Configuration == JOINT_BEAM_SPLICE) Add_Thermal_Layer(c);
}

void Fill_Beam_Weld_Inputs(const Connection_Page_Context *c) {
  if (!c || !c->geometry || !c->connection || !c->y) return;
  Joint_Geometry_Block *g = c->geometry;
  Connection_Side *s = c->connection;
  const int side = c->side;
  const int kind = s->Connection_Kind;
  const int x = c->x + 20;
  const int colour = Text_Colour(c->enabled);
  const int welded_splice = g->Configuration == JOINT_BEAM_SPLICE && kind == CONNECTION_WELDED;
  const int form = Page_State.Splice_Weld_Form[side];

  // A welded beam splice with full-penetration butt welds has no welds to
  // give; the shear check below keeps its default.
  if (!(welded_splice && form == SPLICE_FULL_BUTT)) {
    *c->y += 4;
    Add_Bold_Text(c, c->x, *c->y, "Schweißnähte", colour);
    *c->y += c->line_step;
    if (Is_Beam_Column_Mode(c->mode) && !(welded_splice && form != SPLICE_INTERMEDIATE_PLATE)) {
      // Its comma's descender two clear pixels above the first field box.
      Add_Small_Text(c, x, *c->y - 9,
                     "Schweißnähte a = 0: kein Nachweis, a = tf bzw. tw: durchgeschweißt",
                     UI_Palette.UI_Brown);
      *c->y += 8;
    }
    const int column_side =
        (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL) ||
        g->Configuration == JOINT_T_JOINT;
    const int top_column =
        column_side && (g->Configuration == JOINT_T_JOINT ? kind == CONNECTION_END_PLATE : 1);
    int *cell = Group_Cell(c, 1);
    const int no_top = kind == CONNECTION_WELDED && Is_Welded_Frame_Corner_1_2(g);
    struct {
      int shown;
      const char *label;
      Weld_Record *weld;
    } welds[] = {
        {!no_top, top_column ? "Stützenflansch oben" : "Trägerflansch oben", &s->Weld_Flange_Top},
        {1, column_side ? "Stützensteg" : "Trägersteg", &s->Weld_Web},
        {1, column_side ? "Stützenflansch unten" : "Trägerflansch unten", &s->Weld_Flange_Bottom},
    };
    for (const auto &w : welds) {
      if (!w.shown) continue;
      // The compact weld input brings its symbol "a" left of the field.
      Add_Page_Text(c, x, *c->y, w.label, colour);
      Add_Weld_Input_to_PS(w.weld, c->area, Field_X(c), c->y, c->line_step, c->paragraph_step,
                           c->page_width, *cell, -1, "");
    }

    if (c->page_type != CONNECTION_PAGE_THERMAL_SPLICE) {
      *c->y += 4;
      Add_Float_Field_to_Scrollable_View_Area(c->area, x, *c->y, &Page_State.Contact_Percent[side],
                                              "%3.0f", UI_Palette.UI_Font_Normal, colour, cell);
      Set_Item_Change_Function(c->area, Clamp_Percent);
      // Right after the field, 2 px clear of its dotted frame (x + 31 for
      // the three cells of "%3.0f").
      Add_Page_Text(c, x + 34, *c->y, "% der Druckspannung über Kontakt abtragen", colour);
      Add_Small_Text(c, x + 34, *c->y + 12, "gilt auch für Schweißnähte an Drucksteifen", colour);
      *c->y += c->line_step + 10;
      Add_Box_to_Scrollable_View_Area(c->area, x - 5, *c->y - 15, c->right - 10, *c->y + 6,
                                      UI_Palette.UI_Pale_Pink);
      Add_Check_Box_to_Scrollable_View_Area(
          c->area, x, *c->y, "lokale Schweißnahttragfähigkeit berücksichtigen",
          UI_Palette.UI_Font_Normal, colour, &g->Local_Weld_Resistance, Group_Cell(c, 1));
      *c->y += c->line_step;
    }
  }

  if (kind == CONNECTION_WELDED && Is_Beam_Column_Mode(c->mode)) {
    if (c->further_settings) {
      Add_Box_to_Scrollable_View_Area(c->area, x - 5, *c->y - 15, c->right - 10, *c->y + 6,
                                      UI_Palette.UI_Pale_Pink);
      Add_Check_Box_to_Scrollable_View_Area(
          c->area, x, *c->y, "Schubtragfähigkeit des Stützenflanschs/Trägerstegs",
          UI_Palette.UI_Font_Normal, colour, &g->Shear_Check_Plate_Web, Group_Cell(c, 1));
      *c->y += c->line_step;
    } else {
      g->Shear_Check_Plate_Web = 1;
    }
  }
}
