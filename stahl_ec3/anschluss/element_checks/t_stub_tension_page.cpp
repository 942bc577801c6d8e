/*
 * Builds the input page of the tension T-stub as view area items bound to the record's own fields,
 * except for the row count and the bolts per row, which live in T_Stub_Page_State and must be
 * prepared beforehand. The fastener and the plates stand side by side and are closed at the lower
 * end of the two; below them the parameters run down the left column and the loads with the sketch
 * down the right. Which lines appear follows from the values found while building. The build also
 * writes to the record, bringing selections into range and clearing several fields that have no
 * line in the chosen case.
 */
#include "stahl_ec3/anschluss/element_checks/t_stub_tension_page.h"

#include <cstdio>

#include "material/bolt_input.h"
#include "material/plate_input.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_page_common.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_page_conversion.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "widgets/textconv.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// The sum sign of the program's fonts before the l of the effective lengths.
const char LF_SUM = '\xB2';
// Terminated by hand, because the array is put together from single characters and is passed on as
// a C string.
const char Sum_L[] = {LF_SUM, ' ', 'l', '\0'};

// xr is the x of the right block, c the line step, is the item step and right the page's right
// edge. Functions that add to the left column take the page by reference and move yl on, so their
// call order is the order on the page. The right block keeps a y of its own.
struct Page {
  int area, x, xr, c, is, right, editable;
  int yl; // the left column's next line
};

// The state depends on editable alone. Field and label of a line are given the same cell, so they
// turn grey together.
int *Cell(const Page &p) {
  return Take_Item_Color_Cell(p.editable ? UI_Palette.UI_On : UI_Palette.UI_Off);
}

// Reads the count from the page state, where the number field writes it, and not from the record's
// n_b.
int Rows_On_Page() {
  return T_Stub_Page_Rows(T_Stub_Page_State.row_count);
}

// A description below its line's label, in the small font.
void Description(const Page &p, int x, int y, const char *text, const int *cell) {
  // Null stands for a line without a description, as Length_Line passes it for m2 of an extension.
  if (!text) return;
  Add_Text_to_Scrollable_View_Area(p.area, x, y + p.is, text, UI_Palette.UI_Font_Small,
                                   T_Stub_Page_Text_Colour(cell), 0);
}

// A left-column line of a length in mm with its description; the column
// moves down by a line step, and by an item step more for a description.
void Length_Line(Page &p, const char *label, const char *symbol, const char *subscript,
                 double *value, const char *description, const char *hint = nullptr) {
  int *cell = Cell(p);
  Add_T_Stub_Page_Value_Line_At(p.area, p.x, p.x + T_STUB_PAGE_SYMBOL, p.x + T_STUB_PAGE_FIELD,
                                p.yl, label, symbol, subscript, value, "%6.1f", Clamp_Not_Negative,
                                "mm", cell);
  Description(p, p.x, p.yl, description, cell);
  // The hint is placed two item steps down, which leaves the first step to the description; a
  // caller that gives a hint therefore gives a description too.
  if (hint)
    Add_Text_to_Scrollable_View_Area(p.area, p.x, p.yl + 2 * p.is, hint, UI_Palette.UI_Font_Small,
                                     *cell ? UI_Palette.UI_Brown : UI_Palette.UI_Dark_Grey, 0);
  // With c = 20 and is = 12, a line with description and hint takes 20 + 12 + 12 = 44 pixels.
  p.yl += p.c + (description ? p.is : 0) + (hint ? p.is : 0);
}

void Check_Box(Page &p, int x, const char *label, int *variable) {
  int *cell = Cell(p);
  Add_Check_Box_to_Scrollable_View_Area(p.area, x, p.yl, label, UI_Palette.UI_Font_Normal,
                                        T_Stub_Page_Text_Colour(cell), variable, cell);
  p.yl += p.c;
}

// Leaves yl where it is, unlike Check_Box, so that two buttons can share a line; the caller moves
// the column on. Buttons given the same variable form one choice, each with its own value.
void Radio(Page &p, int x, const char *label, int value, int *variable, int *cell) {
  Add_Radio_Button_to_Scrollable_View_Area(p.area, x, p.yl, label, UI_Palette.UI_Font_Normal,
                                           T_Stub_Page_Text_Colour(cell), value, variable, cell);
}

// The L-stub switch and, when set, its reduction in percent.
void L_Stub_Lines(Page &p, T_Stub_Tension_Record *st) {
  Check_Box(p, p.x + 20, "Berechnung als L-Stummel (reduzierter T-Stummel)", &st->L_Stub);
  // Tested while building: the percentage line exists only on a page built with the switch already
  // set.
  if (!st->L_Stub) return;
  int *cell = Cell(p);
  Add_T_Stub_Page_Text(p.area, p.x + 40, p.yl, "Abminderung der T-Stummel-Tragfähigkeit auf", cell);
  // The field holds percent because Prepare has multiplied the share by 100; a share of 0.5 reads
  // 50 here.
  Add_Float_Field_to_Scrollable_View_Area(p.area, p.x + 340, p.yl, &st->L_Stub_Share, "%3.0f",
                                          UI_Palette.UI_Font_Normal, UI_Palette.UI_Black, cell);
  // The call names no item, so it has to stay directly behind the field it is meant for.
  Set_Item_Change_Function(p.area, Clamp_Not_Negative);
  Add_Text_to_Scrollable_View_Area(p.area, p.x + 375, p.yl, "%", UI_Palette.UI_Font_Normal,
                                   T_Stub_Page_Unit_Colour(cell), 0);
  Description(p, p.x + 40, p.yl, "Voreinstellung 50% (untere Grenze)", cell);
  p.yl += p.c + p.is;
}

// The position in the list is the value stored in four_bolts: 0 for "2" and 1 for "4". Changing
// the order would swap the meaning.
const Scrollable_View_Choice_Entry *Two_Four_Entries() {
  static const Scrollable_View_Choice_Entry entries[2] = {{0, "2"}, {0, "4"}};
  return entries;
}

// Static so that the returned pointer outlives the call, and refilled each time because the colour
// comes from the palette at run time.
const Scrollable_View_Choice_Entry *Method_Entries() {
  static Scrollable_View_Choice_Entry entries[3];
  for (int i = 0; i < 3; ++i)
    entries[i] = {UI_Palette.UI_Black, Get_Four_Bolt_Method_Choice_Text(i)};
  return entries;
}

// Entry 0 reads "1" and entry 1 reads "2", so Alternative_Method is one less than the number
// shown.
const Scrollable_View_Choice_Entry *Procedure_Entries() {
  static Scrollable_View_Choice_Entry entries[2];
  entries[0] = {UI_Palette.UI_Black, "1"};
  entries[1] = {UI_Palette.UI_Black, "2"};
  return entries;
}

// The right block's upper part: the stub flange, the backing plates or the
// stiffener. Returns the block's bottom.
int Plates_Block(Page &p, T_Stub_Tension_Record *st, int top, int four, int method_1) {
  const int kind = st->Stub_Kind;
  const int grade = st->Link_Setting ? 0 : 0x1;
  int y = top;
  int *cell = Cell(p);
  Add_T_Stub_Page_Heading(p.area, p.xr, y, "T-Stummelflansch", cell);
  Add_T_Stub_Page_Text(p.area, p.xr + 140, y,
                       kind == T_STUB_COLUMN_FLANGE ? "(Stützenflansch)" : "(Stirnblech)", cell);
  y += p.c;
  // An extension with Link_Setting off gets 0x40 | 0x10 | 0x1 = 0x51; a column flange without
  // method_1 and with Link_Setting on gets just 0x40.
  const int flange_flags = 0x40 | ((kind == T_STUB_EXTENSION || method_1) ? 0x10 : 0) | grade;
  Add_Plate_Input_to_PS(&st->Flange_Plate, p.area, p.xr, &y, p.c, p.is, p.right, p.editable,
                        UI_Palette.UI_Black, flange_flags, "f");
  if (!four && kind == T_STUB_COLUMN_FLANGE) {
    cell = Cell(p);
    Add_Check_Box_to_Scrollable_View_Area(p.area, p.xr + 20, y, "Verstärkung",
                                          UI_Palette.UI_Font_Normal, T_Stub_Page_Text_Colour(cell),
                                          &st->Backing_Plates, cell);
    // The thickness shares the line of the check box and so uses narrower offsets than the left
    // column: field at xr + 190, unit 65 further at xr + 255.
    if (st->Backing_Plates) {
      Add_T_Stub_Page_Text(p.area, p.xr + 125, y, "mit", cell);
      Add_T_Stub_Page_Value_Line_At(p.area, p.xr + 125, p.xr + 160, p.xr + 190, y, nullptr, "t",
                                    "p", &st->t_bp, "%6.1f", Clamp_Not_Negative, "mm", cell);
    }
    y += p.c;
  }
  if (four) {
    cell = Cell(p);
    Add_T_Stub_Page_Heading(p.area, p.xr, y, "Zugsteife", cell);
    if (kind != T_STUB_COLUMN_FLANGE)
      Add_T_Stub_Page_Text(p.area, p.xr + 100, y, "(Trägerzugflansch)", cell);
    y += p.c;
    if (kind != T_STUB_COLUMN_FLANGE) {
      Add_Plate_Input_to_PS(&st->Stiffener_Plate, p.area, p.xr, &y, p.c, p.is, p.right, p.editable,
                            UI_Palette.UI_Black, 0x40 | (method_1 ? 0x10 : 0) | grade, "st");
      // l_f follows the stiffener's own length here, whereas at a column flange it follows the
      // flange plate.
      st->l_f = st->Stiffener_Plate.l;
    } else {
      Add_Plate_Input_to_PS(&st->Stiffener_Plate, p.area, p.xr, &y, p.c, p.is, p.right, p.editable,
                            UI_Palette.UI_Black, 0x40, "st");
      // At a column flange the stiffener has no independent length. The flange plate's length is
      // copied over it on each build with four bolts, after both plate inputs have been added.
      st->Stiffener_Plate.l = st->Flange_Plate.l;
      st->l_f = st->Flange_Plate.l;
    }
  }
  return y;
}

// Steps with effective lengths given: the two sums and the L-stub.
void Given_Lengths(Page &p, T_Stub_Tension_Record *st) {
  int *cell = Cell(p);
  // The label is indented, but symbol and field stay in the common columns. Should the
  // three-character symbol be wider than 7 pixels, the _At form moves the subscript clear of it.
  Add_T_Stub_Page_Value_Line_At(p.area, p.x + 20, p.x + T_STUB_PAGE_SYMBOL, p.x + T_STUB_PAGE_FIELD,
                                p.yl, "für Modus 1", Sum_L, "eff,1", &st->l_eff_1, "%6.1f",
                                Clamp_Not_Negative, "mm", cell);
  p.yl += p.c;
  Add_T_Stub_Page_Value_Line_At(p.area, p.x + 20, p.x + T_STUB_PAGE_SYMBOL, p.x + T_STUB_PAGE_FIELD,
                                p.yl, "für Modus 2", Sum_L, "eff,2", &st->l_eff_2, "%6.1f",
                                Clamp_Not_Negative, "mm", cell);
  p.yl += p.c;
  L_Stub_Lines(p, st);
}

// The cases with their switches and the row count; returns the rows used.
int Cases(Page &p, T_Stub_Tension_Record *st, int four) {
  const int kind = st->Stub_Kind;
  // The count is a real for the number field, so a threshold just above 1 takes the place of a
  // test for equality.
  const int one_row = T_Stub_Page_State.row_count < 1.1;
  int *cell = Cell(p);
  // The three case buttons share Stub_Kind. Each is followed by the switches of its case, added
  // only if that case was selected when the function was entered.
  Radio(p, p.x + 20, "Tragfähigkeit des Stützenflanschs", T_STUB_COLUMN_FLANGE, &st->Stub_Kind,
        cell);
  p.yl += p.c;
  if (kind == T_STUB_COLUMN_FLANGE)
    Check_Box(p, p.x + 40,
              one_row ? "Schraubenreihe neben einer Steife"
                      : "eine Schraubenreihe neben einer Steife",
              &st->Next_To_Stiffener);
  Radio(p, p.x + 20, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen",
        T_STUB_END_PLATE, &st->Stub_Kind, cell);
  p.yl += p.c;
  if (kind == T_STUB_END_PLATE) {
    if (one_row) {
      if (st->Inner_Row) {
        Check_Box(p, p.x + 40, "Schraubenreihe neben dem Trägerzugflansch", &st->Next_To_Stiffener);
        if (four && st->Next_To_Stiffener) {
          int *ih = Cell(p);
          // Both buttons write Four_Bolt_IH2, 1 for IH2 and 0 for IH4, and stand on one line; yl
          // moves on once after the pair.
          Radio(p, p.x + 40, "IH2-Anschluss", 1, &st->Four_Bolt_IH2, ih);
          Radio(p, p.x + 200, "IH4-Anschluss", 0, &st->Four_Bolt_IH2, ih);
          p.yl += p.c;
        }
      } else if (EC3_NAD_Version != 0) {
        Check_Box(p, p.x + 40, "Schraubenreihe am freien Zugrand", &st->Free_Edge_Row);
      } else {
        // With EC3_NAD_Version 0 the page offers no switch for this, so a value set earlier is
        // cleared rather than left in the record unseen.
        st->Free_Edge_Row = 0;
      }
    } else {
      Check_Box(p, p.x + 40, "erste Schraubenreihe neben dem Trägerzugflansch",
                &st->Next_To_Stiffener);
    }
  }
  Radio(p, p.x + 20, "Tragfähigkeit des Stirnblechs - überstehender Teil", T_STUB_EXTENSION,
        &st->Stub_Kind, cell);
  p.yl += p.c;
  if (kind == T_STUB_EXTENSION) {
    Add_T_Stub_Page_Text(p.area, p.x + 40, p.yl,
                         "nur eine Schraubenreihe neben dem Trägerzugflansch", cell);
    p.yl += p.c;
    // The additional stiffener can be chosen with two bolts per row only; with four, a setting
    // made before is dropped.
    if (four)
      st->Extension_Stiffener = 0;
    else
      Check_Box(p, p.x + 40, "zusätzliche Steife im Stirnblechüberstand", &st->Extension_Stiffener);
    L_Stub_Lines(p, st);
    // An extension has a single row, so the row count and the inner, outer and single-row choices
    // below are left out.
    return 1;
  }
  cell = Cell(p);
  // The field is bound to the page state because it edits a double, while the record keeps the
  // count as an integer.
  Add_T_Stub_Page_Value_Line_At(p.area, p.x, p.x + T_STUB_PAGE_SYMBOL, p.x + T_STUB_PAGE_FIELD,
                                p.yl, "Anzahl der Schraubenreihen", "n", "b",
                                &T_Stub_Page_State.row_count, "%6.0f", Clamp_Bolt_Row_Count,
                                nullptr, cell);
  Description(p, p.x, p.yl, one_row ? "= 1: Schraubenreihe einzeln" : "> 1: Schraubengruppe", cell);
  p.yl += p.c + p.is;
  const int rows = Rows_On_Page();
  if (kind == T_STUB_COLUMN_FLANGE) {
    Add_T_Stub_Page_Text(p.area, p.x, p.yl, "2 Schrauben je Reihe", cell);
    p.yl += p.c;
  }
  // A lone row is asked for its position, inner or outer; a group is asked whether the row is to
  // be looked at singly.
  if (rows < 2) {
    int *row = Cell(p);
    Radio(p, p.x + 20, "innere Schraubenreihe", 1, &st->Inner_Row, row);
    Radio(p, p.x + 220, "äußere Schraubenreihe", 0, &st->Inner_Row, row);
    p.yl += p.c;
  } else {
    int *single = Cell(p);
    // The blanks behind the l in the label leave room for the subscript, which the next call
    // writes over it in the small font.
    Add_Check_Box_to_Scrollable_View_Area(
        p.area, p.x + 20, p.yl, "l     für: Schraubenreihe einzeln betrachtet",
        UI_Palette.UI_Font_Normal, T_Stub_Page_Text_Colour(single), &st->Single_Row, single);
    Add_Text_to_Scrollable_View_Area(
        // Two columns after the l, whose glyph fills its advance.
        p.area, p.x + 20 + Get_Text_Width_In_Font("l", UI_Palette.UI_Font_Normal) + 2, p.yl + 2,
        "eff", UI_Palette.UI_Font_Small, T_Stub_Page_Text_Colour(single), 0);
    p.yl += p.c;
  }
  return rows;
}

// The distances, the web and the procedure (steps 7 to 15 of the page).
void Parameters(Page &p, T_Stub_Tension_Record *st, int four, int rows) {
  const int kind = st->Stub_Kind, given = st->Leff_Given;
  if (kind == T_STUB_END_PLATE || kind == T_STUB_EXTENSION) {
    int *cell = Cell(p);
    Add_T_Stub_Page_Text(p.area, p.x, p.yl, "Anzahl Schrauben je Reihe", cell);
    // The layout uses the value of four read before the build began, so a new choice here shows in
    // the lines of the next build.
    Add_Choice_Field_to_Scrollable_View_Area(p.area, p.x + T_STUB_PAGE_FIELD, p.yl,
                                             Two_Four_Entries(), UI_Palette.UI_Font_Normal, 4, 2,
                                             &T_Stub_Page_State.four_bolts, cell);
    p.yl += p.c;
  }
  if (four) {
    int *cell = Cell(p);
    // A method outside 0 .. 2 has no entry text, so it is replaced before the choice field is
    // bound to it.
    if (st->Four_Bolt_Method < 0 || st->Four_Bolt_Method > 2)
      st->Four_Bolt_Method = T_STUB_FOUR_BOLT_TEXTBOOK;
    Add_T_Stub_Page_Text(p.area, p.x, p.yl, "Berechnungsmethode", cell);
    p.yl += p.c;
    Add_Choice_Field_to_Scrollable_View_Area(p.area, p.x + 20, p.yl, Method_Entries(),
                                             UI_Palette.UI_Font_Normal, 50, 3,
                                             &st->Four_Bolt_Method, cell);
    p.yl += p.c;
    // The same rule for l_f as in Plates_Block, which has already run in this build; the two
    // places have to agree.
    if (kind == T_STUB_COLUMN_FLANGE) {
      st->Stiffener_Plate.l = st->Flange_Plate.l;
      st->l_f = st->Flange_Plate.l;
    } else {
      st->l_f = st->Stiffener_Plate.l;
    }
    Length_Line(p, "Abstand", "w", nullptr, &st->w_2, "der äußeren von der inneren Schraube");
  }
  Length_Line(p, "Schraubenabstand", "e", nullptr, &st->e,
              given                          ? "zum Flanschrand"
              : kind == T_STUB_COLUMN_FLANGE ? "zum Flanschrand der Stütze"
                                             : "zum seitl. Rand des Stirnblechs");
  // For an extension the distance to the beam flange is entered as m1 further down, so m appears
  // there only when the effective lengths are given.
  if (!(kind == T_STUB_EXTENSION && !given))
    Length_Line(p, "Schraubenabstand", "m", nullptr, &st->m,
                given                          ? "zum Steganschnitt"
                : kind == T_STUB_COLUMN_FLANGE ? "zum Steg der Stütze"
                                               : "zum Steg des Trägers");
  // Four bolts per row show m2 in every case; two bolts only for a row next to a stiffener and
  // without given lengths.
  if (four || (!given && st->Next_To_Stiffener))
    Length_Line(p, "Schraubenabstand", "m", "2", &st->m_2,
                kind == T_STUB_COLUMN_FLANGE ? "zur nächsten Stegsteife"
                : kind == T_STUB_END_PLATE   ? "zum Flansch des Trägers"
                                             : nullptr);
  if (!given) {
    if (kind == T_STUB_END_PLATE && rows <= 1) {
      // A single end plate row has an e1 only if it is an outer row, Free_Edge_Row is set and
      // EC3_NAD_Version is not 0. Otherwise e1 becomes 0, the page's value for no free end, so
      // that an earlier entry does not linger.
      if (EC3_NAD_Version != 0 && !st->Inner_Row && st->Free_Edge_Row)
        Length_Line(p, "Schraubenabstand", "e", "1", &st->e_1,
                    "zum freien Ende des Anschlussblechs");
      else
        st->e_1 = 0.0;
      st->m_1 = 0.0;
    } else {
      Length_Line(p, "Schraubenabstand (Endreihe)", "e", "1", &st->e_1,
                  kind == T_STUB_COLUMN_FLANGE ? "zum freien Ende des Stützenflanschs"
                                               : "zum freien Ende des Anschlussblechs",
                  kind == T_STUB_COLUMN_FLANGE ? "e1 = 0: kein freies Ende vorhanden"
                  : kind == T_STUB_END_PLATE   ? "e1 = 0: Druckflansch vorhanden"
                                               : nullptr);
      // m1 belongs to the extension alone; column flange and end plate groups get 0 in its place.
      if (kind == T_STUB_EXTENSION)
        Length_Line(p, "Schraubenabstand", "m", "1", &st->m_1, "zum Flansch des Trägers");
      else
        st->m_1 = 0.0;
      if (rows > 1) Length_Line(p, "Schraubenabstand", "p", nullptr, &st->p, "zwischen den Reihen");
    }
  }
  if (four) {
    if (kind == T_STUB_EXTENSION)
      Length_Line(p, "Schweißnahtdicke", "a", "st", &st->a_st, "am Trägerzugflansch");
    else
      Length_Line(p, "Dicke", "t", "w", &st->t_w, "des T-Stummelstegs");
  }
  // Two bolts per row always offer the procedure, four only with the dissertation method.
  if (!four || st->Four_Bolt_Method == T_STUB_FOUR_BOLT_DISSERTATION) {
    int *cell = Cell(p);
    // Brought to 0 or 1, the positions of the two entries, before the field and the text beside it
    // use the value.
    if (st->Alternative_Method != 1) st->Alternative_Method = 0;
    Add_T_Stub_Page_Text(p.area, p.x, p.yl, "Verfahren", cell);
    Add_Choice_Field_to_Scrollable_View_Area(p.area, p.x + T_STUB_PAGE_FIELD, p.yl,
                                             Procedure_Entries(), UI_Palette.UI_Font_Normal, 4, 2,
                                             &st->Alternative_Method, cell);
    Add_T_Stub_Page_Text(p.area, p.x + T_STUB_PAGE_UNIT, p.yl,
                         st->Alternative_Method ? "= 2: alternativ" : "= 1: standard", cell);
    p.yl += p.c;
  }
  // The single-bolt check is tied to EC3_NAD_Version 0, and any other value clears it. With 0 the
  // box still needs an extension, two bolts per row and given loads; without these the stored
  // value is left as it is.
  if (EC3_NAD_Version != 0)
    st->One_Bolt_Extension = 0;
  else if (kind == T_STUB_EXTENSION && !four && st->Loads_Given)
    Check_Box(p, p.x, "Nachweis für nur eine Schraube im Überstand", &st->One_Bolt_Extension);
}

// The loads, the utilisation, the sketch and the notes in the right block
// from y on; returns the block's bottom.
int Loads_And_Sketch(Page &p, T_Stub_Tension_Record *st, int y, int four, int rows) {
  if (st->Loads_Given) {
    int *cell = Cell(p);
    Add_T_Stub_Page_Heading(p.area, p.xr, y, "Belastung", cell);
    y += p.c;
    // rows comes from T_Stub_Page_Rows or is 1, so the index stays within the 20 row tensions. The
    // values are in kN while the page is up.
    for (int i = 0; i < rows; ++i) {
      Add_T_Stub_Page_Value_Line_At(p.area, p.xr, p.xr + 250, p.xr + 300, y,
                                    "Bemessungswert der Zugkraft", "F", "t,Ed", &st->F_t_Ed[i],
                                    "%6.1f", Clamp_Absolute_Value, "kN", cell);
      if (rows > 1) {
        char row[32];
        std::snprintf(row, sizeof row, "in Reihe %d", i + 1);
        Add_T_Stub_Page_Text(p.area, p.xr + 175, y, row, cell);
      }
      y += p.c;
    }
    // y has already passed the last row, so the note goes back by one line step. With c = 20, is =
    // 12 and the last row at 100, y is 120, the note stands at 112 and y goes on to 132.
    Add_T_Stub_Page_Text(p.area, p.xr + 20, y - p.c + p.is, "je Schraube", cell);
    y += p.is;
    Add_T_Stub_Page_Utilisation_Lines(p.area, p.xr, 250, &y, p.c, p.right, st->U_max, p.editable);
    Add_Line_to_Scrollable_View_Area(p.area, p.xr, y, p.right - 10, y, UI_Palette.UI_Dark_Grey);
    y += p.c;
  }
  // The item carries the record's address for drawing, so the record has to outlive the page.
  Add_Draw_Function_to_Scrollable_View_Area(p.area, p.xr, y, p.right - 10, y + 200, st,
                                            Draw_T_Stub_Tension_Page_Sketch);
  // The space taken is the height the draw function last stored, not the 200 pixels of the
  // rectangle, so the notes below follow the real size of the picture.
  y += Element_Sketch_Height + p.c;
  if (st->U_max > 0.01) {
    static const char *const lines[] = {
        "Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung",
        "- eines Stützenflanschs mit Biegebeanspruchung",
        "- eines Stirnblechs mit Biegebeanspruchung",
        "- eines Flanschwinkels mit Biegebeanspruchung",
        "- einer Fußplatte mit Biegebeanspruchung aus Zug"};
    for (const char *line : lines) {
      Add_Text_to_Scrollable_View_Area(p.area, p.xr, y, line, UI_Palette.UI_Font_Small,
                                       UI_Palette.UI_Brown, 0);
      y += p.is;
    }
    // Turns the last item step into a full line step: five lines with is = 12 and c = 20 take 60 -
    // 12 + 20 = 68 pixels.
    y += p.c - p.is;
  }
  if (four) Add_TStub_Four_Bolt_Note_to_PS(p.area, p.xr, &y, p.c, UI_Palette.UI_Brown);
  return y;
}

} // namespace

void Clamp_Bolt_Row_Count(int value, double *number) {
  Clamp_Row_Count(value, number);
}

// Each text is composed on first use and kept, so the pointer stays valid and later calls return
// the same string. The buffer holds 79 bytes and a terminator; after "nach " a citation longer
// than 74 bytes is cut.
const char *Get_Four_Bolt_Method_Choice_Text(int four_bolt_method) {
  static char texts[3][80];
  if (four_bolt_method < 0 || four_bolt_method > 2) return nullptr;
  char *text = texts[four_bolt_method];
  if (!text[0])
    std::snprintf(text, sizeof texts[0], "nach %s",
                  Get_Four_Bolt_Method_Citation(four_bolt_method));
  return text;
}

int Add_T_Stub_Tension_Input_to_PS(T_Stub_Tension_Record *st, int area, int x, int *y,
                                   int line_step, int item_step, int right_edge, int editable) {
  // Null y returns 0, as there is no position to start from; a null record adds nothing and
  // returns *y unchanged.
  if (!y) return 0;
  if (!st) return *y;
  Page p{area, x, x + T_STUB_PAGE_RIGHT, line_step, item_step, right_edge, editable ? 1 : 0, *y};
  const int top = *y;
  const int four = T_Stub_Page_State.four_bolts == 1;
  const int method_1 = four && st->Four_Bolt_Method == T_STUB_FOUR_BOLT_DISSERTATION;
  // Corrected before the first item is added, because the plates, the cases and the parameters all
  // branch on the kind.
  if (st->Stub_Kind < T_STUB_COLUMN_FLANGE || st->Stub_Kind > T_STUB_EXTENSION)
    st->Stub_Kind = T_STUB_COLUMN_FLANGE;

  Add_Bolt_Input_to_PS(&st->Bolt, area, x, &p.yl, line_step, item_step, right_edge, p.editable,
                       0x86, 1);
  // Starts again at top, beside the fastener, and leaves p.yl alone, so both column ends are
  // available for closing the block.
  const int right_bottom = Plates_Block(p, st, top, four, method_1);
  const int bottom =
      Close_T_Stub_Page_Upper_Block(area, x, top, p.yl, right_bottom, line_step, right_edge);

  // Parameters and loads both start at this y, and the divider of the lower part is drawn from it.
  const int parameter_y = bottom + line_step;
  int *cell = Cell(p);
  Add_T_Stub_Page_Heading(area, x, parameter_y, "Nachweisparameter", cell);
  p.yl = parameter_y + line_step;
  Check_Box(p, x + 20, "Vorgabe der wirksamen Längen", &st->Leff_Given);
  // Given lengths ask for no row count, so rows stays 1 and the load block shows a single tension.
  int rows = 1;
  if (st->Leff_Given)
    Given_Lengths(p, st);
  else
    rows = Cases(p, st, four);
  // Runs after the cases because it needs their row count and goes on at the yl they reached.
  Parameters(p, st, four, rows);

  const int right_end = Loads_And_Sketch(p, st, parameter_y, four, rows);
  return Close_T_Stub_Page(area, x, parameter_y, p.yl, right_end, line_step, p.editable, y);
}
