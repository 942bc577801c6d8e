// The plate input and the partial-safety-factor input of the input pages.
#include "material/plate_input.h"

#include "material/steel_grade_input.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/buttons/clamps.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// Symbols of the screen fonts: the diameter sign and gamma.
const char Screen_Diameter[] = "\x8C";
const char Screen_Gamma[] = "\xC0";

// Both values are shared by the plate inputs drawn afterwards and change together in
// Set_Plate_Input_Label_Style. A width that did not fit the style would put symbols and fields
// over the labels.
int Label_Style = PLATE_LABELS_LONG;
int Label_Width = 110;

void Add_Text(int area, int x, int y, const char *text, int font, int colour, int align = 0) {
  Add_Text_to_Scrollable_View_Area(area, x, y, text, font, colour, align);
}

void Add_Subscript(int area, int x, int y, const char *subscript, int colour) {
  // A null or empty subscript draws nothing; otherwise it is set 2 px lower in the small font.
  if (subscript && *subscript)
    Add_Text(area, x, y + 2, subscript, UI_Palette.UI_Font_Small, colour);
}

// One dimension line: label, symbol with subscript, the field in mm.
struct Plate_Line {
  const char *label; // null: no label
  const char *symbol;
  // Negative, because the subscript stands left of the field: with the long style, -24 puts it at
  // x + 86, just behind the symbol at x + 80.
  int subscript_offset; // from the label column
  double *value;
};

// Positions follow from Label_Width: with 110 the symbol is at x + 80, the field at x + 110 and
// the unit at x + 175. The field receives the address of the record's value, so the record has to
// stay in place as long as the page uses it.
void Add_Dimension_Line(const Plate_Line &line, int area, int x, int *y, int line_step, int enabled,
                        int text_colour, int unit_colour, const char *subscript) {
  const int normal = UI_Palette.UI_Font_Normal;
  const int w = Label_Width;
  if (line.label) Add_Text(area, x, *y, line.label, normal, text_colour);
  Add_Text(area, x + w - 30, *y, line.symbol, normal, text_colour);
  Add_Subscript(area, x + w + line.subscript_offset, *y, subscript, text_colour);
  Add_Float_Field_to_Scrollable_View_Area(area, x + w, *y, line.value, "%6.1f", normal, text_colour,
                                          Take_Item_Color_Cell(enabled ? 1 : 0));
  // The call names the area but no item, so it stays directly behind the field it is meant for.
  Set_Item_Change_Function(area, Clamp_Not_Negative);
  Add_Text(area, x + w + 65, *y, "mm", normal, unit_colour);
  *y += line_step;
}

// The part of a dotted leader, right-aligned at end, whose first dot stays
// clear of the label at x: the dots that would run into it are dropped.
const char *Leader_Clear_Of_Label(const char *leader, const char *label, int x, int end) {
  enum { GAP = 4 };
  // Widths depend on the font the texts are drawn in, so both measurements lie between the two
  // font calls.
  Pop_RFont(UI_Palette.UI_Font_Normal);
  const int label_end = x + Get_Text_Width(label) + GAP;
  // Each turn drops one character and the blanks behind it, so the rest starts with a dot or is
  // empty. With x = 10, a label 200 px wide and end = 325, the label claims the space up to 214
  // and the leader may be 111 px wide at most. The result points into the given text.
  while (*leader && end - Get_Text_Width(leader) < label_end) {
    ++leader;
    while (*leader == ' ') ++leader;
  }
  Push_RFont();
  return leader;
}

// The null result for PLATE_LABELS_NONE makes Add_Dimension_Line leave the label out.
const char *Styled_Label(const char *long_label, const char *short_label) {
  if (Label_Style == PLATE_LABELS_SHORT) return short_label;
  if (Label_Style == PLATE_LABELS_NONE) return nullptr;
  return long_label;
}

// One line of the safety-factor input.
struct Factor_Line {
  // A pointer to member, so that one constant table serves whichever record is passed in.
  double Safety_Factor_Record::*factor;
  const char *subscript;
  // Mask bits that show the line; one common bit is enough. A mask of 0x20 shows both M2 (0x73)
  // and M4 (0x20).
  int selection;
  const char *long_label;
  const char *leader; // null: none
  const char *short_label;
};

// The rows stand in screen order. Their selection bits agree with the tests in
// Print_Safety_Factor_Record, so a change on one side has to be made on the other. M5 has no short
// label and then appears with symbol and field alone.
const Factor_Line Factor_Lines[] = {
    {&Safety_Factor_Record::gamma_M0, "M0", 0x154, "Beanspruchbarkeit von Querschnitten",
     ". . . . . . . . . . . . .", "Querschnitte"},
    {&Safety_Factor_Record::gamma_M1, "M1", 0x8,
     "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen", nullptr, "Stabilität"},
    {&Safety_Factor_Record::gamma_M2, "M2", 0x73, "Beanspruchbarkeit von Verbindungsmitteln",
     ". . . . . . . . .", "Verbindungsmittel"},
    {&Safety_Factor_Record::gamma_M3, "M3", 0x100,
     "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr, "Schrauben (Kat. C)"},
    {&Safety_Factor_Record::gamma_M3_ser, "M3,ser", 0x80,
     "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", nullptr, "Schrauben (Kat. B)"},
    {&Safety_Factor_Record::gamma_M4, "M4", 0x20,
     "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr, "Injektionsschrauben"},
    {&Safety_Factor_Record::gamma_M6_ser, "M6,ser", 0x40, "Beanspruchbarkeit von Bolzen im GZG",
     ". . . . . . . . . . . . .", "Bolzen"},
    {&Safety_Factor_Record::gamma_M5, "M5", 0x1000, "Beanspruchbarkeit von Hohlprofilverbindungen",
     ". . . . . .", nullptr},
    {&Safety_Factor_Record::gamma_M7, "M7", 0x200, "Vorspannung hochfester Schrauben",
     ". . . . . . . . . . . . . . .", "Vorspannung"},
    {&Safety_Factor_Record::gamma_M_ser, "M,ser", 0x400, "Gebrauchstauglichkeit",
     ". . . . . . . . . . . . . . . . . . . . . . . . . .", "Gebrauchstauglichkeit"},
    {&Safety_Factor_Record::gamma_M_fi, "M,fi", 0x800,
     "Beanspruchbarkeit von Bauteilen im Brandfall", ". . . . . . .", "Brandfall"},
    {&Safety_Factor_Record::gamma_Mu, "Mu", 0x2000, "Beanspruchbarkeit der Verankerung",
     ". . . . . . .", "Verankerung"},
};

} // namespace

int Set_Plate_Input_Label_Style(int style) {
  // Unknown styles become the long one before the width is chosen, so that style and width stay a
  // matching pair.
  if (style != PLATE_LABELS_SHORT && style != PLATE_LABELS_NONE) style = PLATE_LABELS_LONG;
  Label_Style = style;
  Label_Width = style == PLATE_LABELS_SHORT ? 80 : style == PLATE_LABELS_NONE ? 30 : 110;
  return Label_Width;
}

void Add_Plate_Input_to_PS(Plate_Record *plate, int area, int x, int *y, int line_step,
                           int row_step, int spare, int enabled, int colour, int flags,
                           const char *subscript) {
  if (!plate || !y) return;
  const int text_colour = enabled ? colour : UI_Palette.UI_Silver;
  const int unit_colour = enabled ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Silver;

  if (flags & PLATE_THICKNESS) {
    const Plate_Line line = {Styled_Label("Blechdicke", "Dicke"), "t", -24, &plate->t};
    Add_Dimension_Line(line, area, x, y, line_step, enabled, text_colour, unit_colour, subscript);
  }
  // Width and length share one diameter line here, whichever of the two flags asks for it.
  if (flags & PLATE_CIRCULAR) {
    if (flags & (PLATE_WIDTH | PLATE_LENGTH)) {
      const Plate_Line line = {"Durchmesser", Screen_Diameter, -22, &plate->b};
      Add_Dimension_Line(line, area, x, y, line_step, enabled, text_colour, unit_colour, subscript);
      // l has no field of its own and takes b at the time of drawing. A diameter typed afterwards
      // reaches l at the next drawing or in Check_Plate_Record.
      plate->l = plate->b;
    }
  } else {
    if (flags & PLATE_WIDTH) {
      const Plate_Line line = {Styled_Label("Blechbreite", "Breite"), "b", -22, &plate->b};
      Add_Dimension_Line(line, area, x, y, line_step, enabled, text_colour, unit_colour, subscript);
    }
    if (flags & PLATE_LENGTH) {
      const Plate_Line line = {Styled_Label("Blechlänge", "Länge"), "l", -26, &plate->l};
      Add_Dimension_Line(line, area, x, y, line_step, enabled, text_colour, unit_colour, subscript);
    }
  }
  if (flags & PLATE_MATERIAL)
    Add_Steel_Grade_Input_to_PS(&plate->material, area, x, y, line_step, row_step, spare, enabled,
                                colour, flags);
}

void Add_Safety_Factor_Input_to_PS(Safety_Factor_Record *factors, int area, int x, int *y,
                                   int line_step, int, int, int enabled, int mask, int label_mode) {
  if (!factors || !y) return;
  const int normal = UI_Palette.UI_Font_Normal, bold = UI_Palette.UI_Font_Bold;
  const int black = UI_Palette.UI_Black;

  // Columns of symbol, field and unit.
  int symbol_x, field_x, unit_x;
  if (label_mode == 0) {
    symbol_x = x + 165, field_x = x + 200, unit_x = x + 265;
  } else {
    // The fields move 25 px to the right when M1, M3 or M4 is shown (bits 0x8, 0x100, 0x20), whose
    // long labels have no leader to shorten.
    const int wide = mask == 0 || (mask & 0x128);
    field_x = x + (wide ? 385 : 360);
    unit_x = x + (wide ? 450 : 425);
    // The symbol stands 50 instead of 35 px before the field when the mask includes 0x80 or 0x400,
    // since the subscripts "M3,ser" and "M,ser" need the room. With mask 0 the symbol is at x +
    // 335 and the field at x + 385.
    symbol_x = field_x - (label_mode >= 1 && (mask == 0 || (mask & 0x480)) ? 50 : 35);
  }

  // Head line with the switch of the standard's factors.
  Add_Text(area, x, *y, "Materialsicherheit", bold, black);
  int shift = 0;
  if (CurOb_Application_Number() == 145) {
    Add_Text(area, x + 106, *y, "für Anschlüsse", bold, black);
    // The additional words push the switch to the right: the bracket moves from x + 110 to x +
    // 202, the check box from x + 137 to x + 229.
    shift = 92;
  }
  const int switch_colour = enabled ? black : UI_Palette.UI_Silver;
  Add_Text(area, x + 110 + shift, *y, "(", normal, switch_colour);
  Add_Check_Box_to_Scrollable_View_Area(area, x + 137 + shift, *y, "genormt)", normal,
                                        switch_colour, &factors->Standardised,
                                        Take_Item_Color_Cell(enabled ? 1 : 0));

  // Factors of the standard are shown, not typed.
  const int editable = enabled && factors->Standardised == 0;
  const int text_colour = label_mode != 0 && !editable ? UI_Palette.UI_Blue : black;
  *y += line_step + (label_mode == 0 ? 5 : 0);
  for (const Factor_Line &line : Factor_Lines) {
    // A mask of 0 shows all twelve rows, M5 included, whereas the print leaves M5 out for 0.
    if (mask != 0 && !(mask & line.selection)) continue;
    int *cell = Take_Item_Color_Cell(editable ? 1 : 0);
    if (label_mode >= 1) {
      Add_Text(area, x, *y, line.long_label, normal, text_colour);
      const char *leader =
          line.leader ? Leader_Clear_Of_Label(line.leader, line.long_label, x, symbol_x - 10) : "";
      // The last argument aligns the text right, so the dots end 10 px before the symbol in each
      // row, however long the label is.
      if (*leader) Add_Text(area, symbol_x - 10, *y, leader, normal, UI_Palette.UI_Dark_Grey, 1);
    } else if (line.short_label) {
      Add_Text(area, x, *y, line.short_label, normal, text_colour);
    }
    Add_Text(area, symbol_x, *y, Screen_Gamma, normal, text_colour);
    Add_Subscript(area, symbol_x + 8, *y, line.subscript, text_colour);
    Add_Float_Field_to_Scrollable_View_Area(area, field_x, *y, &(factors->*line.factor), "%6.2f",
                                            normal, text_colour, cell);
    Set_Item_Change_Function(area, Clamp_Not_Negative);
    Add_Text(area, unit_x, *y, "", normal, text_colour);
    *y += line_step;
  }
}
