// The weld input of the input pages and the change functions of its fields.
#include "material/weld_input.h"

#include <cmath>
#include <cstdio>

#include "shell/buttons/clamps.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// Flag bits of the input.
enum {
  WELD_INPUT_NO_LENGTH = 0x1 | 0x4 | 0x8,
  WELD_INPUT_TYPE_CHOICE = 0x2 | 0x4 | 0x8 | 0x20,
  WELD_INPUT_PARTIAL_BUTT = 0x8,
  WELD_INPUT_NO_THROAT_RULE = 0x4 | 0x20,
  WELD_INPUT_ANGLE = 0x2 | 0x20,
  WELD_INPUT_RIGHT_ANGLES = 0x20,
  WELD_INPUT_FILLER = 0x10
};

// Symbols of the screen fonts: the opening angle and less-or-equal.
const char Screen_Angle[] = "\xDA";
// The blank after \xF3 also ends the hex escape; without it the e would be read as a further hex
// digit.
const char Screen_Less_Equal_E[] = "\xF3 e";

// Storage for the filler names that the entries below point at. It has file scope so that the
// pointers outlive the drawing call; a name is cut to three characters plus the terminator.
char Filler_Names[FILLER_METAL_COUNT][4];
Scrollable_View_Choice_Entry Filler_Entries[FILLER_METAL_COUNT];

// Columns of symbol, field and unit of a value line.
struct Columns {
  // Absolute x positions, already shifted by the x of the input, unlike the label, which is drawn
  // at Weld_Page::x.
  int symbol, field, unit;
};

// Position, colours and fonts that stay the same for one drawing call; the running y is passed
// separately because each line advances it.
struct Weld_Page {
  int area, x, line_step, enabled;
  int text, unit; // colours
  int normal, small;
};

// A font of 0 selects the normal font.
void Add_Text(const Weld_Page &p, int x, int y, const char *text, int colour, int font = 0) {
  Add_Text_to_Scrollable_View_Area(p.area, x, y, text, font ? font : p.normal, colour, 0);
}

// Label (null: none), symbol with subscript, field with its clamp, unit.
void Add_Value_Line(const Weld_Page &p, int *y, const Columns &c, const char *label,
                    const char *symbol, const char *subscript, double *value, const char *format,
                    Scrollable_View_Change_Function clamp, const char *unit, int editable) {
  if (label) Add_Text(p, p.x, *y, label, p.text);
  Add_Text(p, c.symbol, *y, symbol, p.text);
  if (subscript && *subscript) Add_Text(p, c.symbol + 8, *y + 2, subscript, p.text, p.small);
  Add_Float_Field_to_Scrollable_View_Area(p.area, c.field, *y, value, format, p.normal, p.text,
                                          Take_Item_Color_Cell(editable ? 1 : 0));
  // The call names only the area and no item, so keep it directly behind the field it belongs to.
  Set_Item_Change_Function(p.area, clamp);
  Add_Text(p, c.unit, *y, unit, p.unit);
  *y += p.line_step;
}

// Buttons given the same variable form one choice, each with its own value; the caller passes the
// cell so that the whole group can share one.
void Add_Radio(const Weld_Page &p, int x, int y, const char *label, int value, int32_t *variable,
               int *cell) {
  Add_Radio_Button_to_Scrollable_View_Area(p.area, x, y, label, p.normal, p.text, value, variable,
                                           cell);
}

// The rule that gives the throat of a fully penetrated butt weld.
void Add_Throat_Rule(const Weld_Page &p, int *y, const Columns &c, const Weld_Record *weld,
                     const char *subscript) {
  Add_Text(p, p.x, *y, "wirksame Nahtdicke", p.text);
  Add_Text(p, c.symbol, *y, "a", p.text);
  if (subscript && *subscript) Add_Text(p, c.symbol + 8, *y + 2, subscript, p.text, p.small);
  const int formula = c.symbol + 15;
  // The limit of 0.1 matches the angle clamps, which turn anything smaller into 0. An angle of 45
  // therefore shows a = t2, an angle of 0 shows a = min(t1,t2).
  if (weld->opening_angle >= 0.1) {
    Add_Text(p, formula, *y, " = t", p.text);
    Add_Text(p, formula + 22, *y + 2, "2", p.text, p.small);
  } else {
    Add_Text(p, formula, *y, " = min(t  ,t  )", p.text);
    Add_Text(p, formula + 50, *y + 2, "1", p.text, p.small);
    Add_Text(p, formula + 66, *y + 2, "2", p.text, p.small);
  }
  *y += p.line_step;
}

void Fill_Filler_Entries() {
  for (int i = 0; i < FILLER_METAL_COUNT; ++i) {
    // Get_Filler_Metal_Name returns the same static buffer on every call, so each name must be
    // copied before the next one is fetched; otherwise all entries would show the last name.
    std::snprintf(Filler_Names[i], sizeof Filler_Names[i], "%s", Get_Filler_Metal_Name(i));
    Filler_Entries[i].text = Filler_Names[i];
    Filler_Entries[i].colour = UI_Palette.UI_Black;
  }
}

} // namespace

// The unused first parameter of the clamps is there to fit the change function type that
// Add_Value_Line takes.
void Clamp_Weld_Absolute_Value(int, double *number) {
  if (number && *number < 0.0) *number = -*number;
}

void Clamp_Weld_Opening_Angle(int, double *number) {
  // Out-of-range input falls back to 0 rather than to the nearest limit: 0.05 and 179.5 both
  // become 0, while 90 stays.
  if (number && (*number < 0.1 || *number > 179.0)) *number = 0.0;
}

void Clamp_Weld_Angle_Rectangular(int, double *number) {
  if (number) *number = *number < 0.1 ? 0.0 : 90.0;
}

// Zero remains possible beside the range: 0.05 becomes 0, 30 becomes 60 and 130 becomes 120.
void Clamp_Fillet_Weld_Angle(int, double *number) {
  if (!number) return;
  if (*number < 0.1)
    *number = 0.0;
  else if (*number < 60.0)
    *number = 60.0;
  else if (*number > 120.0)
    *number = 120.0;
}

int Prepare_Weld_Record_For_Input(Weld_Record *) {
  return 0;
}

int Accept_Weld_Record_Input(Weld_Record *weld) {
  return Check_Weld_Record(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

// Drawing also changes the record: kind, penetration, length and angle are forced to what the
// flags permit. The layout follows the record's values at the time of the call, so a changed kind
// or check box shows its other fields only when the input is drawn again.
void Add_Weld_Input_to_PS(Weld_Record *weld, int area, int x, int *y, int line_step, int row_step,
                          int, int enabled, int flags, const char *subscript) {
  if (!weld || !y) return;
  // Remembered before flags is replaced. A negative word such as -1 has every bit set and would
  // pass all flag tests below; 1 leaves only the one that drops the length.
  const int compact = flags < 0;
  if (compact) flags = 1;
  // A word of 0 passes no bit test, so each optional part asks for every_part as well, while the
  // restricting tests fail by themselves.
  const int every_part = flags == 0;

  Weld_Page p;
  p.area = area;
  p.x = x;
  p.line_step = line_step;
  p.enabled = enabled != 0;
  p.text = p.enabled ? UI_Palette.UI_Black : UI_Palette.UI_Silver;
  p.unit = p.enabled ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Silver;
  p.normal = UI_Palette.UI_Font_Normal;
  p.small = UI_Palette.UI_Font_Small;

  // A kind the flag word does not offer becomes a fillet weld.
  if (weld->type < WELD_FILLET || weld->type > WELD_PLUG) weld->type = WELD_FILLET;
  // Slot and plug welds exist only in the full input. A butt weld survives this line but needs a
  // type choice flag on the next: with 0x10 alone it becomes a fillet weld too.
  if (!every_part && weld->type != WELD_BUTT) weld->type = WELD_FILLET;
  if (!every_part && !(flags & WELD_INPUT_TYPE_CHOICE)) weld->type = WELD_FILLET;

  // Kind of weld.
  if (every_part || (flags & WELD_INPUT_TYPE_CHOICE)) {
    int *type_cell = Take_Item_Color_Cell(p.enabled);
    Add_Radio(p, x + 20, *y, "Kehlnaht", WELD_FILLET, &weld->type, type_cell);
    *y += row_step;
    Add_Radio(p, x + 20, *y, "Stumpfnaht", WELD_BUTT, &weld->type, type_cell);
    const int partial_only = !every_part && (flags & WELD_INPUT_PARTIAL_BUTT);
    if (partial_only) {
      weld->full_penetration = 0;
      Add_Text(p, x + 86, *y, ", nicht durchgeschweißt", p.text);
    } else if (weld->type == WELD_BUTT) {
      int *cell = Take_Item_Color_Cell(p.enabled);
      Add_Radio(p, x + 115, *y, "durchgeschweißt", 1, &weld->full_penetration, cell);
      Add_Radio(p, x + 115, *y + row_step, "nicht durchgeschweißt", 0, &weld->full_penetration,
                cell);
      // The second penetration button stands one row lower. In the full input that row is shared
      // with the slot weld button, whose own step advances y, so only the restricted input steps
      // here.
      if (!every_part) *y += row_step;
    }
    if (every_part) {
      *y += row_step;
      Add_Radio(p, x + 20, *y, "Schlitznaht", WELD_SLOT, &weld->type, type_cell);
      *y += row_step;
      Add_Radio(p, x + 20, *y, "Lochschweißung", WELD_PLUG, &weld->type, type_cell);
    }
    *y += line_step;
  }

  // Taken after the kind has been forced above, so that the rest of the drawing fits the corrected
  // record.
  const int plug = weld->type == WELD_PLUG;
  const int fillet_or_butt = weld->type == WELD_FILLET || weld->type == WELD_BUTT;
  Columns c = {x + 125, x + 150, x + 215};
  if (plug) c = {x + 165, x + 190, x + 255};
  if (compact) c = {x - 25, x, x + 65};

  if (every_part && !fillet_or_butt) {
    Add_Value_Line(p, y, c, "Lochdurchmesser", "d", nullptr, &weld->d, "%6.1f", Clamp_Not_Negative,
                   "mm", p.enabled);
    Add_Value_Line(p, y, c, "Lochlänge", "l", nullptr, &weld->l, "%6.1f", Clamp_Not_Negative, "mm",
                   p.enabled);
  }

  // Length.
  if (fillet_or_butt) {
    if (flags & WELD_INPUT_NO_LENGTH) {
      weld->l_w = 0.0;
      weld->full_length = 1;
    } else {
      Add_Value_Line(p, y, c, "Schweißnahtlänge", "l", "w", &weld->l_w, "%6.1f", Clamp_Not_Negative,
                     "mm", p.enabled);
      if (every_part && weld->type == WELD_FILLET) {
        Add_Check_Box_to_Scrollable_View_Area(area, x + 20, *y, "Schweißnaht voll ausgeführt",
                                              p.normal, p.text, &weld->full_length,
                                              Take_Item_Color_Cell(p.enabled));
        Add_Text(p, x + 190, *y, "(l     = l  )", p.text);
        Add_Text(p, x + 200, *y + 2, "eff", p.text, p.small);
        Add_Text(p, x + 234, *y + 2, "w", p.text, p.small);
        *y += line_step;
      } else {
        // Without the check box the user could not reset the flag, so the weld counts as full
        // length.
        weld->full_length = 1;
      }
    }
  }

  // Throat, or the rule of a fully penetrated butt weld.
  if (weld->type == WELD_BUTT && weld->full_penetration && !(flags & WELD_INPUT_NO_THROAT_RULE)) {
    Add_Throat_Rule(p, y, c, weld, subscript);
  } else {
    const char *label = plug      ? "Dicke der Lochschweißung"
                        : compact ? nullptr
                                  : "wirksame Nahtdicke";
    Add_Value_Line(p, y, c, label, "a", subscript, &weld->a, "%6.1f",
                   weld->type == WELD_FILLET ? Clamp_Weld_Absolute_Value : Clamp_Not_Negative, "mm",
                   p.enabled);
  }

  // Penetration of a fillet weld; slot and plug welds end here.
  if (every_part && weld->type == WELD_FILLET) {
    // Add_Value_Line advances y, so the line is kept for the note beside the field.
    const int line = *y;
    Add_Value_Line(p, y, c, "Einbrandtiefe", "e", nullptr, &weld->e, "%6.1f", Clamp_Not_Negative,
                   "mm", p.enabled);
    Add_Text(p, c.unit + 30, line, Screen_Less_Equal_E, p.text);
    Add_Text(p, c.unit + 52, line + 2, "max", p.text, p.small);
  }
  if (!fillet_or_butt) return;

  // Opening angle.
  if (every_part || (flags & WELD_INPUT_ANGLE)) {
    const int right_angles = flags & WELD_INPUT_RIGHT_ANGLES;
    const int fillet = weld->type == WELD_FILLET;
    if (right_angles) {
      // The angle is normalised before the field shows it: a fillet weld always gets 90, a butt
      // weld with 45 gets 90 and one with 0 keeps 0.
      if (fillet)
        weld->opening_angle = 90.0;
      else
        weld->opening_angle = std::fabs(weld->opening_angle) > 0.01 ? 90.0 : 0.0;
    }
    const int line = *y;
    Add_Value_Line(p, y, c, "Öffnungswinkel", Screen_Angle, nullptr, &weld->opening_angle, "%6.0f",
                   !fillet        ? Clamp_Weld_Opening_Angle
                   : right_angles ? Clamp_Weld_Angle_Rectangular
                                  : Clamp_Fillet_Weld_Angle,
                   "°", p.enabled && !(fillet && right_angles));
    const char *note = !fillet        ? "┌ = 0°: geschweißter Stoß"
                       : right_angles ? "nur rechtwinklig"
                                      : nullptr;
    if (note) Add_Text(p, c.unit + 30, line, note, UI_Palette.UI_Brown, p.small);
  } else {
    // Without the field the angle is overwritten on every drawing, whatever the record held.
    weld->opening_angle = 90.0;
  }

  // Filler metal for high-strength plates.
  if (every_part || (flags & WELD_INPUT_FILLER)) {
    Add_Check_Box_to_Scrollable_View_Area(
        area, x + 20, *y, "Schweißzusatzwerkstoff bei hochfesten Blechen", p.normal, p.text,
        &weld->high_strength_filler, Take_Item_Color_Cell(p.enabled));
    if (weld->high_strength_filler) {
      Fill_Filler_Entries();
      // The list gets a cell of 0 while the user enters the strength himself.
      Add_Choice_Field_to_Scrollable_View_Area(
          area, x + 320, *y, Filler_Entries, p.normal, 4, FILLER_METAL_COUNT,
          &weld->filler_metal_index,
          Take_Item_Color_Cell(p.enabled && !weld->user_filler_strength));
      Add_Check_Box_to_Scrollable_View_Area(area, x + 410, *y, "Vorgabe", p.normal, p.text,
                                            &weld->user_filler_strength,
                                            Take_Item_Color_Cell(p.enabled));
    }
    *y += line_step;
    if (weld->high_strength_filler && weld->user_filler_strength) {
      Add_Text(p, x + 20, *y, "Zugfestigkeit des Schweißzusatzwerkstoffs", p.text);
      // The long label needs its own columns; it is drawn at x + 20 beforehand, so the value line
      // gets none.
      const Columns filler = {x + 290, x + 330, x + 395};
      Add_Value_Line(p, y, filler, nullptr, "f", "u,FM", &weld->fu_FM, "%6.1f", Clamp_Not_Negative,
                     "N/mm²", p.enabled);
    }
  }
}
