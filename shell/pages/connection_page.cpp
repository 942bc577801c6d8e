// The connection page (registers 3 and 6): heading and copy button, the
// beams' offset, variant, inclination and haunch, head plate or tension
// strap, the connection kind with its sections, the beam-splice geometry,
// the column web panel and the joint picture beside the inputs.
#include "shell/pages/connection_page.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "material/bolt_input.h"
#include "material/plate_input.h"
#include "material/steel_grade_input.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/buttons/actbutton.h"
#include "shell/buttons/clamps.h"
#include "shell/pages/column_page.h"
#include "shell/pages/connection_page_int.h"
#include "shell/pages/connection_sections.h"
#include "shell/pages/cover_plate_sections.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/profile/profile_panel.h"
#include "widgets/textconv.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

// The side whose page was filled last. Fill_Connection_Page sets it, and the three Update_Haunch
// functions at the end of the file read it, because a change function is handed only an int and
// the number, not the side it belongs to.
int Page_Side = 0;

// Shared with the welded and end-plate sections.

int Is_Beam_Column_Mode(int mode) {
  // The mode is the number CurOb_Application_Number returned, kept in the context for the whole
  // fill. It decides on more than wording: the T-profile source of the haunch, the haunch on both
  // sides, the weld hints and the column web panel exist only in these two modes.
  return mode == 153 || mode == 154;
}

// The three column functions hang together: field and unit are measured from the symbol, so moving
// the symbol moves the line. With c->x = 20 the symbol stands at 265, the field at 295 and the
// unit at 360; on a cover-plate page each lies 25 px further left.
int Symbol_X(const Connection_Page_Context *c) {
  return c->x + (c->page_type == CONNECTION_PAGE_COVER_PLATES ? 220 : 245);
}

int Field_X(const Connection_Page_Context *c) {
  return Symbol_X(c) + 30;
}

int Unit_X(const Connection_Page_Context *c) {
  return Symbol_X(c) + 95;
}

int Text_Colour(int enabled) {
  return enabled ? UI_Palette.UI_Black : UI_Palette.UI_Dark_Grey;
}

// UI_Mid_Grey is read at each call and not kept, because Fill_Connection_Page swaps that palette
// entry while it builds a page. A disabled unit gets the same dark grey as disabled text.
int Unit_Colour(int enabled) {
  return enabled ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Dark_Grey;
}

void Add_Page_Text(const Connection_Page_Context *c, int x, int y, const char *text, int colour) {
  Add_Text_to_Scrollable_View_Area(c->area, x, y, text, UI_Palette.UI_Font_Normal, colour, 0);
}

void Add_Small_Text(const Connection_Page_Context *c, int x, int y, const char *text, int colour) {
  Add_Text_to_Scrollable_View_Area(c->area, x, y, text, UI_Palette.UI_Font_Small, colour, 0);
}

void Add_Bold_Text(const Connection_Page_Context *c, int x, int y, const char *text, int colour) {
  Add_Text_to_Scrollable_View_Area(c->area, x, y, text, UI_Palette.UI_Font_Bold, colour, 0);
}

void Add_Symbol(const Connection_Page_Context *c, int x, int y, const char *symbol,
                const char *subscript, int colour) {
  Add_Page_Text(c, x, y, symbol, colour);
  // 6 px a character; a symbol wider by more than a pixel ("w") puts the
  // subscript at its own end, so that the two do not run together.
  const int column = 6 * static_cast<int>(std::strlen(symbol));
  const int drawn = Get_Text_Width_In_Font(symbol, UI_Palette.UI_Font_Normal);
  // A measured width of 9 px against a column of 6 puts the subscript at x + 9, while a width of 7
  // is within the one pixel allowed and leaves it at x + 6, so that most subscripts keep a common
  // column.
  const int width = drawn > column + 1 ? drawn : column;
  if (subscript && *subscript) Add_Small_Text(c, x + width, y + 2, subscript, colour);
}

// Adds one input line at *c->y and moves *c->y down by one line step. Label, symbol, subscript,
// change function and unit may each be null and are then left out; the field itself is added in
// any case. A null enabled pointer colours the line as disabled.
void Add_Value_Line(const Connection_Page_Context *c, int x, const char *label, const char *symbol,
                    const char *subscript, double *value, const char *format,
                    Scrollable_View_Change_Function change, const char *unit, int *enabled) {
  const int on = enabled && *enabled;
  const int colour = Text_Colour(on);
  if (label) Add_Page_Text(c, x, *c->y, label, colour);
  // A subscript longer than three characters moves its symbol left, clear
  // of the field.
  const int length = subscript ? static_cast<int>(std::strlen(subscript)) : 0;
  // A subscript such as "z,1-2" has five characters, so its symbol moves 12 px to the left; "w,v"
  // with three stays in the column.
  const int shift = length > 3 ? 6 * (length - 3) : 0;
  if (symbol) Add_Symbol(c, Symbol_X(c) - shift, *c->y, symbol, subscript, colour);
  Add_Float_Field_to_Scrollable_View_Area(c->area, Field_X(c), *c->y, value, format,
                                          UI_Palette.UI_Font_Normal, colour, enabled);
  // The call names only the area and no item, so it has to follow the field directly. After the
  // unit text the field would no longer be the last item added.
  if (change) Set_Item_Change_Function(c->area, change);
  if (unit) Add_Page_Text(c, Unit_X(c), *c->y, unit, Unit_Colour(on));
  *c->y += c->line_step;
}

// Goes through Add_Value_Line with a null unit on purpose: the bounds set at the end are meant for
// the last item, which must be the field. The name passed along is put together from the label,
// symbol and subscript, with null parts left empty, and is cut off if it exceeds the buffer.
void Add_Count_Line(const Connection_Page_Context *c, int x, const char *label, const char *symbol,
                    const char *subscript, double *value, Scrollable_View_Change_Function change,
                    int low, int high, int *enabled) {
  Add_Value_Line(c, x, label, symbol, subscript, value, "%6.0f", change, nullptr, enabled);
  char name[160];
  std::snprintf(name, sizeof name, "%s %s%s", label ? label : "", symbol ? symbol : "",
                subscript ? subscript : "");
  // Without a unit the field is the line's last item.
  Set_Item_Count_Bounds(c->area, name, low, high);
}

// Clamp_Not_Negative is always attached, so a quantity that may be negative, such as an offset
// between the beams, has to use Add_Value_Line with another change function or none.
void Add_Length_Line(const Connection_Page_Context *c, int x, const char *label, const char *symbol,
                     const char *subscript, double *value, int *enabled) {
  Add_Value_Line(c, x, label, symbol, subscript, value, "%6.1f", Clamp_Not_Negative, "mm", enabled);
}

// Builds the line itself instead of calling Add_Value_Line, which takes its colours from the cell
// and would therefore tie the text colour to the read-only cell. It has no change function and
// does not shift the symbol for a long subscript.
void Add_Shown_Length_Line(const Connection_Page_Context *c, int x, const char *label,
                           const char *symbol, const char *subscript, double *value) {
  // Read-only, yet shown in black: it tells the derived value.
  const int colour = Text_Colour(c->enabled);
  if (label) Add_Page_Text(c, x, *c->y, label, colour);
  if (symbol) Add_Symbol(c, Symbol_X(c), *c->y, symbol, subscript, colour);
  Add_Float_Field_to_Scrollable_View_Area(c->area, Field_X(c), *c->y, value, "%6.1f",
                                          UI_Palette.UI_Font_Normal, colour, Read_Only_Cell());
  Add_Page_Text(c, Unit_X(c), *c->y, "mm", Unit_Colour(c->enabled));
  *c->y += c->line_step;
}

// The labels and the plate input are two passes over the same lines. The labels run down a local
// copy of *c->y, then the input starts again at the unchanged *c->y and moves it. With y = 100, a
// step of 20 and the flags for thickness and length, the labels stand at 100 and 120. The order of
// the labels must therefore match the order in which the plate input lists its fields.
void Add_Plate_Lines(const Connection_Page_Context *c, int x, Plate_Record *plate, int flags,
                     int grade_flags, const char *subscript, int enabled) {
  const int on = c->enabled && enabled;
  const int colour = Text_Colour(on);
  int line = *c->y;
  if (flags & PLATE_THICKNESS) {
    Add_Page_Text(c, x, line, "Blechdicke", colour);
    line += c->line_step;
  }
  if (flags & PLATE_WIDTH) {
    Add_Page_Text(c, x, line, "Blechbreite", colour);
    line += c->line_step;
  }
  if (flags & PLATE_LENGTH) Add_Page_Text(c, x, line, "Blechlänge", colour);
  // The plate input in symbol-only style puts its symbols, fields and
  // units into the page's columns.
  Set_Plate_Input_Label_Style(PLATE_LABELS_NONE);
  // The mask holds back PLATE_MATERIAL, because the steel grade is added separately below, at x
  // and not in the symbol column.
  Add_Plate_Input_to_PS(plate, c->area, Symbol_X(c), c->y, c->line_step, c->paragraph_step,
                        c->page_width, on, UI_Palette.UI_Black,
                        flags & (PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH), subscript);
  // The label style is a setting outside this call, so it has to be put back, or plate inputs
  // added later would come without their labels. It returns to the long style whatever was set
  // before.
  Set_Plate_Input_Label_Style(PLATE_LABELS_LONG);
  if (flags & PLATE_MATERIAL)
    Add_Steel_Grade_Input_to_PS(&plate->material, c->area, x, c->y, c->line_step, c->paragraph_step,
                                c->page_width, on, UI_Palette.UI_Black, grade_flags);
}

// The hint starts 8 px above the current line and takes only 12 px of height, so it sits close
// under the line before it. It appears only while the further settings are off and the hints are
// switched on.
void Add_Further_Settings_Hint(const Connection_Page_Context *c) {
  if (c->further_settings || !Show_Settings_Hints) return;
  Add_Small_Text(c, c->x, *c->y - 8, "Für weitere Einstellungen Button (s. Register 1) aktivieren",
                 UI_Palette.UI_Dark_Grey);
  *c->y += 12;
}

// Takes a cell holding 1 only if the page is enabled and the condition holds, so a disabled page
// disables its groups whatever their own condition says. Callers pass the pointer to the items and
// read *cell for the text colour, which keeps the two in step.
int *Group_Cell(const Connection_Page_Context *c, int on) {
  return Take_Item_Color_Cell(c->enabled && on ? 1 : 0);
}

// Hands out the address of a palette entry and not a cell of its own. It is shared by the
// read-only fields, so writing through it would change the palette.
int *Read_Only_Cell(void) {
  return &UI_Palette.UI_Off;
}

namespace {

// The model that holds a geometry block: every block the pages get is the
// Geometry of a Joint_Model.
Joint_Model *Model_Of(Joint_Geometry_Block *geometry) {
  // Steps back from the member to the structure around it. The result is valid only for a block
  // that really is the Geometry of a Joint_Model; a free-standing block or a copy on the stack
  // must not be passed.
  return reinterpret_cast<Joint_Model *>(reinterpret_cast<char *>(geometry) -
                                         offsetof(Joint_Model, Geometry));
}

// The result is used as an array index into Side and the Page_State arrays, so a value that is
// neither side falls back to the right one.
int Valid_Side(int side) {
  return side == SIDE_RIGHT || side == SIDE_LEFT ? side : SIDE_RIGHT;
}

// α_b as the transfer stores it: 0 while the beam is not inclined.
double Stored_Beam_Angle(int side) {
  // Beam_Angle keeps its number while the check box is off, so that ticking the box again brings
  // it back. Calculations must therefore ask this function and not read Beam_Angle: with 5 stored
  // and the box off it returns 0.
  return Page_State.Beam_Inclined_On[side] ? Page_State.Beam_Angle[side] : 0.0;
}

int Is_Horizontal_Frame_Corner(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL;
}

// "Anschluss rechts"/"Anschluss links" or "Anschlussparameter", the copy
// button of a two-sided joint and the unit note.
void Add_Heading(const Connection_Page_Context *c) {
  const Joint_Geometry_Block *g = c->geometry;
  // The title names a side only where the mode and the configuration both call for it. The copy
  // button below depends on g->Sides alone, so it can also stand beside the neutral title.
  const int sided_title =
      Is_Beam_Column_Mode(c->mode) &&
      (g->Configuration == JOINT_BEAM_TO_COLUMN || g->Configuration == JOINT_T_JOINT);
  const char *title = !sided_title            ? "Anschlussparameter"
                      : c->side == SIDE_RIGHT ? "Anschluss rechts"
                                              : "Anschluss links";
  const int y = *c->y;
  Add_Bold_Text(c, c->x, y, title, UI_Palette.UI_Black);
  if (g->Sides == SIDES_BOTH) {
    const int bx = c->x + 140;
    Add_Box_to_Scrollable_View_Area(c->area, bx - 25, y - 14, bx + 85, y + 5,
                                    UI_Palette.UI_Pale_Yellow);
    // The button copies from the opposite side: the right page offers the values of the left one
    // and the other way round.
    if (c->side == SIDE_RIGHT)
      Add_Act_Button(c->area, bx, y, &Copy_From_Left, "wie links", 0);
    else
      Add_Act_Button(c->area, bx, y, &Copy_From_Right, "wie rechts", 0);
  }
  if (Is_Beam_Column_Mode(c->mode))
    Add_Text_to_Scrollable_View_Area(c->area, c->right - 15, y, "[Längen in mm]",
                                     UI_Palette.UI_Font_Small, UI_Palette.UI_Dark_Grey, 1);
  *c->y += c->line_step;
}

void Add_Variant(const Connection_Page_Context *c) {
  Joint_Geometry_Block *g = c->geometry;
  int *cell = Group_Cell(c, 1);
  const int colour = Text_Colour(c->enabled);
  const int normal = UI_Palette.UI_Font_Normal;
  Add_Radio_Button_to_Scrollable_View_Area(c->area, c->x + 20, *c->y,
                                           "Variante 1: vertikale Träger-Stütze-Verbindung", normal,
                                           colour, VARIANT_VERTICAL, &g->Variant, cell);
  *c->y += c->paragraph_step;
  Add_Radio_Button_to_Scrollable_View_Area(c->area, c->x + 20, *c->y,
                                           "Variante 2: horizontale Träger-Stütze-Verbindung",
                                           normal, colour, VARIANT_HORIZONTAL, &g->Variant, cell);
  *c->y += c->paragraph_step;
  // The diagonal variant is offered for frame corners only; a T-joint has just the first two
  // choices.
  if (g->Configuration == JOINT_FRAME_CORNER) {
    Add_Radio_Button_to_Scrollable_View_Area(c->area, c->x + 20, *c->y,
                                             "Variante 3: diagonale Träger-Stütze-Verbindung",
                                             normal, colour, VARIANT_DIAGONAL, &g->Variant, cell);
    *c->y += c->paragraph_step;
  }
  if (g->Variant == VARIANT_HORIZONTAL) {
    Add_Small_Text(c, c->x + 40, *c->y - 2,
                   c->side == SIDE_RIGHT
                       ? "Im Folgenden bezieht sich 'o'ben auf links und 'u'nten auf rechts"
                       : "Im Folgenden bezieht sich 'o'ben auf rechts und 'u'nten auf links",
                   UI_Palette.UI_Blue);
    *c->y += 14;
  }
  *c->y += 4;
}

void Add_Inclination(const Connection_Page_Context *c) {
  const Joint_Geometry_Block *g = c->geometry;
  const int s = c->side;
  int *cell = Group_Cell(c, 1);
  Add_Check_Box_to_Scrollable_View_Area(c->area, c->x + 20, *c->y, "Trägerneigung",
                                        UI_Palette.UI_Font_Normal, Text_Colour(c->enabled),
                                        &Page_State.Beam_Inclined_On[s], cell);
  // Unticked, the angle line is left out but its stored number is not touched; Stored_Beam_Angle
  // sees to it that the number then counts as 0.
  if (!Page_State.Beam_Inclined_On[s]) {
    *c->y += c->line_step;
    return;
  }
  const int corner = g->Configuration == JOINT_FRAME_CORNER;
  // Only a frame corner limits the angle through a change function; for the other configurations
  // the number is taken as typed.
  Add_Value_Line(c, c->x + 40, nullptr, "║", "b", &Page_State.Beam_Angle[s], "%6.2f",
                 corner ? Clamp_Inclination_Angle : nullptr, "°", cell);
  if (corner && (g->Variant == VARIANT_HORIZONTAL || g->Variant == VARIANT_DIAGONAL)) {
    Add_Small_Text(c, Field_X(c), *c->y - 8,
                   g->Variant == VARIANT_HORIZONTAL ? "-45° ¾ ║b ¾ 60°" : "0° ¾ ║b ¾ 60°",
                   UI_Palette.UI_Blue);
    *c->y += 8;
  }
}

// The web stiffeners of a horizontal frame corner: parallel to the column
// flange or normal to the beam flange, or the beam cut vertically.
void Add_Corner_Orientation(const Connection_Page_Context *c) {
  const Joint_Geometry_Block *g = c->geometry;
  int *cell = Group_Cell(c, 1);
  const int colour = Text_Colour(c->enabled);
  const int normal = UI_Palette.UI_Font_Normal;
  // Only an end plate allows the vertical cut. With it, or with an effective head plate together
  // with a haunch, the choice of the stiffeners' direction is not offered and the function returns
  // after the check box line.
  if (c->connection->Connection_Kind == CONNECTION_END_PLATE) {
    Add_Check_Box_to_Scrollable_View_Area(c->area, c->x + 20, *c->y,
                                          "Träger vertikal abgeschnitten", normal, colour,
                                          &Page_State.Corner_Beam_Cut_Vertical, cell);
    *c->y += c->line_step;
    if (Page_State.Corner_Beam_Cut_Vertical) return;
    if (Page_State.Haunch_On[c->side] && g->Head_Plate_Effective) return;
  } else {
    // The check box is not shown for a welded connection, so a tick left over from the end plate
    // is cleared here. Otherwise it would stay in force with no way to see or remove it on the
    // page.
    Page_State.Corner_Beam_Cut_Vertical = 0;
  }
  Add_Radio_Button_to_Scrollable_View_Area(
      c->area, c->x + 40, *c->y, "Stegsteifen parallel zum Stützenflansch", normal, colour, 0,
      &Page_State.Corner_Stiffener_Orientation, cell);
  *c->y += c->paragraph_step;
  // The two buttons store 0 and 2 in the shared orientation value. The numbers are not
  // consecutive, so the value must not be treated as a yes or no flag.
  Add_Radio_Button_to_Scrollable_View_Area(
      c->area, c->x + 40, *c->y, "Stegsteifen senkrecht zum Trägerflansch", normal, colour, 2,
      &Page_State.Corner_Stiffener_Orientation, cell);
  *c->y += c->line_step;
}

// A value line with the small note under it on what its change moves.
void Add_Haunch_Line(const Connection_Page_Context *c, const char *label, const char *symbol,
                     double *value, const char *format, Scrollable_View_Change_Function change,
                     const char *unit, const char *note, int *cell) {
  // The line is remembered because Add_Value_Line moves *c->y. With a line at 100 and a step of 20
  // the note stands at 112 and the next line at 126, the 6 extra pixels making room for the note.
  const int line = *c->y;
  Add_Value_Line(c, c->x + 40, label, symbol, "v", value, format, change, unit, cell);
  Add_Small_Text(c, c->x + 60, line + 12, note, Text_Colour(*cell));
  *c->y += 6;
}

void Add_Haunch_Profile(const Connection_Page_Context *c) {
  const Joint_Geometry_Block *g = c->geometry;
  Connection_Side *s = c->connection;
  const int kind = s->Connection_Kind;
  // Add_Haunch calls this for an inclined beam or a rolled one, but the inputs are live only for a
  // rolled beam or a horizontal frame corner. An inclined beam that is not rolled, in a
  // beam-to-column joint, thus shows the lines greyed.
  const int on = (kind == CONNECTION_WELDED || kind == CONNECTION_END_PLATE) &&
                 Page_State.Haunch_On[c->side] && (s->Beam.rolled || Is_Horizontal_Frame_Corner(g));
  int *cell = Group_Cell(c, on);
  const int colour = Text_Colour(*cell);
  const int normal = UI_Palette.UI_Font_Normal;
  const int x = c->x + 40;
  const int choice = Is_Beam_Column_Mode(c->mode);
  if (choice) {
    Add_Radio_Button_to_Scrollable_View_Area(c->area, x, *c->y, "Eingabe der benötigten Parameter",
                                             normal, colour, HAUNCH_FROM_INPUT, &s->Haunch_Source,
                                             cell);
    *c->y += c->paragraph_step;
    Add_Radio_Button_to_Scrollable_View_Area(c->area, x, *c->y, "Parameter aus T-Profil ermitteln",
                                             normal, colour, HAUNCH_FROM_T_PROFILE,
                                             &s->Haunch_Source, cell);
    *c->y += c->line_step;
  }
  // Haunch_Source counts only where the choice is offered. In the other modes the dimensions are
  // shown for input even if the T-profile is still stored as the source.
  if (choice && s->Haunch_Source == HAUNCH_FROM_T_PROFILE) {
    static const int allowed[] = {PROFILE_TYPE_T, -1};
    Draw_Profile_Input_Panel(&s->Haunch_Profile, c->area, x, c->y, c->line_step, c->paragraph_step,
                             c->page_width, *cell, allowed, 0, 0, c->further_settings, 28, 0,
                             nullptr);
    // The T-profile stands for the web, flange and radius inputs, so the lines below are left out.
    return;
  }
  Add_Length_Line(c, x, "Stegblechdicke", "t", "w,v", &s->Haunch_Web_Thickness, cell);
  Add_Length_Line(c, x, "Flanschbreite", "b", "f,v", &s->Haunch_Flange_Width, cell);
  Add_Length_Line(c, x, "Flanschdicke", "t", "f,v", &s->Haunch_Flange_Thickness, cell);
  Add_Radio_Button_to_Scrollable_View_Area(c->area, x, *c->y, "gewalztes Voutenprofil", normal,
                                           colour, 1, &s->Haunch_Rolled, cell);
  Add_Radio_Button_to_Scrollable_View_Area(c->area, x + 180, *c->y, "geschweißtes Voutenprofil",
                                           normal, colour, 0, &s->Haunch_Rolled, cell);
  *c->y += c->line_step;
  // Radius and weld take the same line, depending on whether the haunch section is rolled. The
  // value not shown stays in the connection and is there again after switching back.
  if (s->Haunch_Rolled)
    Add_Length_Line(c, x, "Ausrundungsradius", "r", "v", &s->Haunch_Root_Radius, cell);
  else
    Add_Length_Line(c, x, "Schweißnahtdicke", "a", "v", &s->Haunch_Weld, cell);
}

void Add_Haunch(const Connection_Page_Context *c) {
  const Joint_Geometry_Block *g = c->geometry;
  const int s = c->side;
  const int diagonal_corner =
      g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_DIAGONAL;
  const int inclined_horizontal_t = g->Configuration == JOINT_T_JOINT &&
                                    g->Variant == VARIANT_HORIZONTAL &&
                                    std::fabs(Stored_Beam_Angle(s)) > 0.01;
  // These two cases have no haunch, and the flag itself is cleared, so that code reading Haunch_On
  // later does not find a haunch the page no longer shows. A horizontal T-joint with an angle of 5
  // loses its haunch; with the inclination unticked the angle counts as 0 and the haunch stays
  // available.
  if (diagonal_corner || inclined_horizontal_t) {
    Page_State.Haunch_On[s] = 0;
    return;
  }
  const int normal = UI_Palette.UI_Font_Normal;
  // This box takes a cell of its own set to 1 and is drawn in black, so unlike the inputs below it
  // does not follow the page's enabled state.
  Add_Check_Box_to_Scrollable_View_Area(c->area, c->x + 20, *c->y, "Voute", normal,
                                        UI_Palette.UI_Black, &Page_State.Haunch_On[s],
                                        Take_Item_Color_Cell(1));
  if (!Page_State.Haunch_On[s]) {
    *c->y += c->line_step;
    return;
  }
  const int inclined = Page_State.Beam_Inclined_On[s];
  int *cell = Group_Cell(c, 1);
  // Shares the line of the haunch check box, which is why *c->y moves only after it. It is offered
  // only for a beam that is not inclined.
  if (g->Configuration == JOINT_BEAM_TO_COLUMN && !inclined && Is_Beam_Column_Mode(c->mode))
    Add_Check_Box_to_Scrollable_View_Area(c->area, c->x + 140, *c->y, "beidseitig", normal,
                                          Text_Colour(c->enabled), &Page_State.Haunch_Both_Sides[s],
                                          cell);
  *c->y += c->line_step;
  // Length, depth and angle depend on each other, so an edit of one moves a second: the length
  // moves the depth, the depth moves the angle, the angle moves the depth. The length is never
  // recalculated. The small notes tell the user this and have to be changed together with the
  // functions.
  Add_Haunch_Line(c, "Länge der Voute", "L", &Page_State.Haunch_Length[s], "%6.1f",
                  Update_Haunch_Depth_From_Length, "mm", "->  Änderung der Voutenhöhe", cell);
  Add_Haunch_Line(c, "Höhe der Voute am Anschnitt", "h", &Page_State.Haunch_Depth[s], "%6.1f",
                  Update_Haunch_Angle_From_Depth, "mm", "->  Änderung des Neigungswinkels", cell);
  // "Neigungswinkel (α_v - α_b)" on an inclined beam, else "der Voute".
  const int line = *c->y;
  const int colour = Text_Colour(c->enabled);
  Add_Page_Text(c, c->x + 40, line, "Neigungswinkel", colour);
  // The text leaves blanks for the two indices, which are set into them at fixed offsets of 157
  // and 185. Changing the string or its start means changing those offsets too.
  if (inclined) {
    Add_Page_Text(c, c->x + 145, line, "(║  ‗ ║  )", colour);
    Add_Small_Text(c, c->x + 157, line + 2, "v", colour);
    Add_Small_Text(c, c->x + 185, line + 2, "b", colour);
  } else {
    Add_Page_Text(c, c->x + 145, line, "der Voute", colour);
  }
  // Has no label because the text for this line was already drawn above at the same height.
  Add_Haunch_Line(c, nullptr, "║", &Page_State.Haunch_Angle[s], "%6.2f",
                  Update_Haunch_Depth_From_Angle, "°", "->  Änderung der Voutenhöhe", cell);
  if (inclined || c->connection->Beam.rolled) Add_Haunch_Profile(c);
}

// The stiffened member of a head plate: the column for variant 1, the beam
// otherwise.
int Stiffened_Member_Has_Stiffeners(const Connection_Page_Context *c) {
  if (c->geometry->Variant == VARIANT_VERTICAL) return Page_State.Column_Stiffeners_On;
  return Page_State.Beam_Stiffeners_On[c->side];
}

// The bolts and rows of a head plate used as a tension strap.
void Add_Tension_Strap(const Connection_Page_Context *c, int *cell) {
  Joint_Geometry_Block *g = c->geometry;
  const int colour = Text_Colour(*cell);
  const int normal = UI_Palette.UI_Font_Normal;
  const int x = c->x + 40;
  const int right_page = c->side == SIDE_RIGHT;
  Add_Shown_Length_Line(c, x, "Breite wie Trägerflanschbreite", "b", "z", &g->Strap_Width);
  Add_Length_Line(c, x, "Länge", "l", "z", &g->Strap_Length, cell);
  // With uniform bolts in effect for the joint the strap has no bolt input of its own, and the
  // line for the thread goes with it.
  if (!g->Uniform_Bolts_In_Effect) {
    Add_Bold_Text(c, x, *c->y, "Schrauben", colour);
    *c->y += c->line_step;
    Add_Bolt_Input_to_PS(&g->Strap_Bolt, c->area, x, c->y, c->line_step, c->paragraph_step,
                         c->page_width, *cell, 6, c->further_settings);
    // Room for the small note under the input's last line.
    *c->y += 12;
    Add_Radio_Button_to_Scrollable_View_Area(c->area, x, *c->y, "Gewinde ........", normal, colour,
                                             1, &g->Strap_Bolt_Thread, cell);
    Add_Radio_Button_to_Scrollable_View_Area(c->area, x + 130, *c->y,
                                             "Schaft liegt in der Scherfuge", normal, colour, 0,
                                             &g->Strap_Bolt_Thread, cell);
    *c->y += c->line_step;
  }
  Add_Count_Line(c, x, "Anzahl der Schraubenreihen", "n", "z", &Page_State.Tension_Plate_Rows,
                 Clamp_Row_Count, 1, JOINT_MAX_STRAP_ROWS, cell);
  int line = *c->y;
  Add_Length_Line(c, x, "Schraubenabstand", "e", "z,2", &g->Strap_Edge_E2, cell);
  Add_Small_Text(c, x + 20, line + 12, "zum seitl. Rand der Zuglasche", colour);
  *c->y += 6;
  Add_Length_Line(c, x, "Schraubenabstand (Endreihe)", "e", "z,1", &g->Strap_Edge_E1, cell);
  // Rows as the transfer rounds them, within the room of the spacings.
  int rows = static_cast<int>(Page_State.Tension_Plate_Rows + 0.1);
  if (rows > JOINT_MAX_STRAP_ROWS) rows = JOINT_MAX_STRAP_ROWS;
  // One row has no neighbour and so no spacing to ask for.
  if (rows < 2) return;
  // *c->y is left where it is, because this label belongs to the first spacing, whose line the
  // loop adds without a label.
  Add_Page_Text(c, x, *c->y, right_page ? "Abstand von rechts" : "Abstand von links", colour);
  Add_Small_Text(c, x + 20, *c->y + 12, "der Schraubenreihen voneinander", colour);
  // There is one spacing fewer than rows. Three rows give "z,1-2" stored at index 0 and "z,2-3" at
  // index 1.
  for (int i = 1; i < rows; i++) {
    char subscript[32];
    snprintf(subscript, sizeof subscript, "z,%d-%d", i, i + 1);
    Add_Length_Line(c, x, nullptr, "p", subscript, &g->Strap_Row_Spacing[i - 1], cell);
  }
}

// The head plate of frame corners (variants 1 and 2) and of vertical
// T-joints with end plates on both sides.
void Add_Head_Plate(const Connection_Page_Context *c) {
  Joint_Geometry_Block *g = c->geometry;
  const int corner = g->Configuration == JOINT_FRAME_CORNER &&
                     (g->Variant == VARIANT_VERTICAL || g->Variant == VARIANT_HORIZONTAL) &&
                     Is_Frame_Corner_Variant_Enabled();
  // A T-joint needs end plates on both sides here, so the choice made on one side's page also
  // decides whether the other page shows the head plate.
  const int t_joint = g->Configuration == JOINT_T_JOINT && g->Variant == VARIANT_VERTICAL &&
                      g->Sides == SIDES_BOTH &&
                      g->Right_Side().Connection_Kind == CONNECTION_END_PLATE &&
                      g->Left_Side().Connection_Kind == CONNECTION_END_PLATE;
  if (!corner && !t_joint) return;
  const int top = *c->y;
  const int normal = UI_Palette.UI_Font_Normal;
  int *cell = Group_Cell(c, 1);
  const int colour = Text_Colour(c->enabled);
  Add_Check_Box_to_Scrollable_View_Area(c->area, c->x + 20, *c->y, "Kopfplatte", normal, colour,
                                        &Page_State.Head_Plate_On, cell);
  if (!Page_State.Head_Plate_On) {
    *c->y += c->line_step;
  } else {
    const int strap = g->Tension_Strap;
    // An effective head plate whose member has stiffeners shows its thickness read-only. Which
    // member counts depends on the variant: the column for the vertical one, otherwise the beam of
    // this side. As a strap the plate keeps its own thickness and stays editable.
    const int fixed = g->Head_Plate_Effective && !strap && Stiffened_Member_Has_Stiffeners(c);
    // The strap is offered for frame corners only, in line with Fill_Connection_Page, which clears
    // Tension_Strap for the other configurations before this runs.
    if (corner)
      Add_Check_Box_to_Scrollable_View_Area(c->area, c->x + 140, *c->y, "als Zuglasche", normal,
                                            colour, &g->Tension_Strap, cell);
    Add_Length_Line(c, c->x + 40, nullptr, "t", strap ? "z" : "k", &g->Head_Plate_Thickness,
                    fixed ? Read_Only_Cell() : cell);
    if (strap) {
      Add_Tension_Strap(c, cell);
    } else {
      Add_Check_Box_to_Scrollable_View_Area(c->area, c->x + 40, *c->y,
                                            "statisch wirksam (Kopfplatte als Zugsteife)", normal,
                                            colour, &g->Head_Plate_Effective, cell);
      *c->y += c->line_step;
    }
    // The brown hints 15 px below their line, clear of the field box.
    const int hints = Is_Beam_Column_Mode(c->mode);
    int line = *c->y;
    Add_Length_Line(c, c->x + 40, "Schweißnahtdicke", "a", strap ? "z,f" : "k,f",
                    &g->Tension_Plate_Weld_Flange, cell);
    Add_Small_Text(c, c->x + 60, line + 12, "am Flansch", colour);
    if (hints)
      Add_Small_Text(c, Symbol_X(c) - 60, line + 15,
                     strap ? "az,f = 0: kein Nachweis, sonst Doppelkehlnaht"
                           : "ak,f = 0: kein Nachweis, sonst Doppelkehlnaht",
                     UI_Palette.UI_Brown);
    *c->y += 12;
    line = *c->y;
    Add_Length_Line(c, c->x + 40, nullptr, "a", strap ? "z,w" : "k,w", &g->Tension_Plate_Weld_Web,
                    cell);
    Add_Small_Text(c, c->x + 60, line + 12, "am Steg", colour);
    if (hints)
      Add_Small_Text(c, Symbol_X(c) - 60, line + 15,
                     strap ? "az,w = 0: kein Nachweis, az,w = tz: durchgeschweißt"
                           : "ak,w = 0: kein Nachweis, ak,w = tk: durchgeschweißt",
                     UI_Palette.UI_Brown);
    *c->y += 12;
  }
  // The box is added last because its lower edge is known only once the lines are placed; top was
  // kept for its upper edge.
  if (t_joint)
    Add_Box_to_Scrollable_View_Area(c->area, c->x - 5, top - 15, c->right, *c->y - 15,
                                    UI_Palette.UI_Pale_Pink);
}

// Gap, contact and centring of a cover-plate splice, then the cover-plate
// blocks when both beams are I-shaped.
void Add_Splice_Geometry(const Connection_Page_Context *c, int second_x, int second_y) {
  Joint_Geometry_Block *g = c->geometry;
  const int cover_kind = c->connection->Connection_Kind == CONNECTION_COVER_PLATES;
  const int normal = UI_Palette.UI_Font_Normal;
  int *cell = Group_Cell(c, cover_kind);
  const int colour = Text_Colour(*cell);
  Add_Length_Line(c, c->x, "Spalt zwischen den Trägern", "s", nullptr, &g->Beam_Gap, cell);
  const int flat = g->Right_Side().Beam.type == PROFILE_TYPE_FLAT ||
                   g->Left_Side().Beam.type == PROFILE_TYPE_FLAT;
  // Contact needs its own cell: a flat profile on either side switches it off while the other
  // splice inputs stay live.
  int *contact = Group_Cell(c, cover_kind && !flat);
  Add_Check_Box_to_Scrollable_View_Area(c->area, c->x + 20, *c->y,
                                        "Druckkraftübertragung über Kontakt", normal,
                                        Text_Colour(*contact), &g->Contact_Compression, contact);
  *c->y += c->line_step;
  Add_Check_Box_to_Scrollable_View_Area(c->area, c->x + 20, *c->y,
                                        "Träger mittig bzgl. der Systemlinie", normal, colour,
                                        &g->Beam_Centred, cell);
  *c->y += c->line_step;
  // The offset between the two beams has a meaning only while they are not centred on the system
  // line. It may be negative, so it has no clamp.
  if (!g->Beam_Centred)
    Add_Value_Line(c, c->x, "Versatz OK Träger links - rechts", "z", nullptr,
                   &Page_State.Beam_Offset_Left_Right, "%6.1f", nullptr, "mm", cell);
  if (!Is_Profile_Of_Family(PROFILE_TYPE_I, g->Right_Side().Beam.type) ||
      !Is_Profile_Of_Family(PROFILE_TYPE_I, g->Left_Side().Beam.type))
    return;
  Add_Cover_Plate_Blocks(c, second_x, second_y);
}

// Check shown before using the corners: a place that is too narrow returns with shown at 0
// although x1 and x2 are already filled.
struct Picture_Place {
  int shown;
  int x1, y1, x2, y2;
};

// Right of the inputs up to the page's right edge and below the page's
// top, shifted by the scroll position so that it stays in view; a
// cover-plate page keeps it at the top with a height of two thirds of its
// width.
Picture_Place Place_Picture(int area, int x, int top, int page_width, int separate_graphics,
                            int cover_page) {
  Picture_Place p = {};
  if (separate_graphics) return p;
  p.x1 = x + 460;
  p.x2 = page_width - x;
  // A page too narrow for at least 20 px of picture gets none, and a cover-plate page then falls
  // back to one column.
  if (p.x2 - p.x1 < 20) return p;
  int scroll_x = 0, scroll_y = 0, width = 0, height = 0;
  Get_Scrollable_View_Area_Scroll_Pos(area, &scroll_x, &scroll_y);
  Get_Scrollable_View_Area_Size(area, &width, &height);
  // The picture has to fit into the visible height, or following the scroll position would
  // lengthen the page. With a height of 700 and top = 40 it is 600 high; scrolled by 300 it ends
  // at 940, still above the view's lower edge at 1000.
  int h = height - 2 * (top > 0 ? top : 0) - 20;
  if (cover_page) {
    // A picture 500 px wide becomes 333 high. The scroll position is set to 0 because the second
    // column of cover plates starts below the picture and would otherwise move along with it.
    h = (p.x2 - p.x1) * 2 / 3;
    scroll_y = 0;
  }
  if (h < 100) h = 100;
  p.shown = 1;
  p.y1 = top + (scroll_y > 0 ? scroll_y : 0);
  p.y2 = p.y1 + h;
  return p;
}

// "Stützenstegfeld": the transfer parameter β_j, 0 automatic.
void Add_Column_Web_Panel(const Connection_Page_Context *c) {
  int *cell = Group_Cell(c, 1);
  const int colour = Text_Colour(c->enabled);
  *c->y += 6;
  Add_Bold_Text(c, c->x, *c->y, "Stützenstegfeld", colour);
  *c->y += c->line_step;
  // Kept for the note, which is placed relative to the value line after *c->y has moved on. The
  // index is placed by the measured width of the text before it, so it stays in its gap if the
  // font changes.
  const int line = *c->y;
  Add_Value_Line(c, c->x + 20, "Übertragungsparameter", "╗", "j",
                 &c->connection->Transfer_Parameter, "%6.2f", nullptr, nullptr, cell);
  Add_Page_Text(c, Symbol_X(c) - 10, line + 18, "(╗  = 0: automatisch)", colour);
  // The index right where "(╗" ends, in the blanks left for it.
  Add_Small_Text(c, Symbol_X(c) - 10 + Get_Text_Width_In_Font("(╗", UI_Palette.UI_Font_Normal),
                 line + 20, "j", colour);
  *c->y += 16;
}

} // namespace

// Fills the page from *y downwards and returns the new *y. It does more than add items: it may
// reset the connection kind, the tension strap, the haunch and the vertical cut in the stored
// data, so that what does not fit the page or configuration is not kept. The order matters, since
// later blocks read what earlier ones settled.
int Fill_Connection_Page(Joint_Geometry_Block *geometry, int side, int area, int x, int *y,
                         int line_step, int paragraph_step, int page_width, int enabled,
                         int variant_hints, int page_type, int further_settings,
                         int separate_graphics) {
  // Both checks come before any shared state is touched. A null y gives 0, and a null geometry
  // leaves the position as it was.
  if (!y) return 0;
  if (!geometry) return *y;
  side = Valid_Side(side);
  Joint_Geometry_Block *g = geometry;
  Connection_Side *s = &g->Side[side];
  const int mode = CurOb_Application_Number();
  const int top = *y;

  Connection_Page_Context c = {};
  c.model = Model_Of(g);
  c.geometry = g;
  c.connection = s;
  c.side = side;
  c.area = area;
  // With x = 20 the inputs run from 20 to 470 and the picture starts at 480. With the graphics in
  // a separate window they run from 40 to 440.
  c.x = separate_graphics ? x + 20 : x;
  c.right = separate_graphics ? x + 420 : x + 450;
  c.y = y;
  c.line_step = line_step;
  c.paragraph_step = paragraph_step;
  c.page_width = page_width;
  c.enabled = enabled;
  c.variant_hints = variant_hints;
  c.page_type = page_type;
  c.further_settings = further_settings;
  c.mode = mode;

  Page_Side = side;
  // The scale is set for a square slightly narrower than the picture's place: a page 1000 wide
  // with x = 20 gives 480, while the picture itself is 500 wide.
  const int box = page_width - 2 * x - (separate_graphics ? 20 : 480);
  Set_Profile_Picture_Scale(g, box, box);
  // The unit labels take the environment's colour on the pages of the
  // beam-to-column modes.
  const int unit_colour = UI_Palette.UI_Mid_Grey;
  // This changes the shared palette for the length of the fill, so the old colour is saved above
  // and put back at the end. A return added in between would leave the unit colour changed for
  // everything drawn later.
  if (Is_Beam_Column_Mode(mode)) UI_Palette.UI_Mid_Grey = UI_Palette.UI_Env_Color;

  const int cover_page = page_type == CONNECTION_PAGE_COVER_PLATES;
  if (!cover_page) Add_Heading(&c);
  if (g->Sides == SIDES_BOTH && !cover_page)
    Add_Value_Line(&c, c.x, "Versatz OK Träger rechts - links", "úv", nullptr, &g->Beam_Top_Offset,
                   "%6.1f", nullptr, "mm", Group_Cell(&c, 1));

  // Only frame corners have a tension strap.
  if (g->Configuration != JOINT_FRAME_CORNER) g->Tension_Strap = 0;
  // These two page types fix the connection kind, and only for the side being filled. It has to
  // happen before the kind is read below; the ordinary page leaves the stored choice alone.
  if (page_type == CONNECTION_PAGE_THERMAL_SPLICE) s->Connection_Kind = CONNECTION_END_PLATE;
  if (cover_page) s->Connection_Kind = CONNECTION_COVER_PLATES;

  const int kind = s->Connection_Kind;
  if (kind == CONNECTION_WELDED || kind == CONNECTION_END_PLATE) {
    if (g->Configuration == JOINT_FRAME_CORNER || g->Configuration == JOINT_T_JOINT)
      Add_Variant(&c);
    // The inclination comes before the haunch, because Add_Haunch drops the haunch of an inclined
    // horizontal T-joint and shows other inputs for an inclined beam.
    Add_Inclination(&c);
    if (Is_Horizontal_Frame_Corner(g)) Add_Corner_Orientation(&c);
    Add_Haunch(&c);
    if (kind == CONNECTION_END_PLATE) Add_Head_Plate(&c);
  }

  // The connection kind, each choice followed by its inputs.
  const int normal = UI_Palette.UI_Font_Normal;
  int *kind_cell = Group_Cell(&c, 1);
  const int kind_colour = Text_Colour(c.enabled);
  *y += 4;
  if (page_type == CONNECTION_PAGE_ORDINARY) {
    Add_Radio_Button_to_Scrollable_View_Area(area, c.x + 20, *y, "geschweißter Anschluss", normal,
                                             kind_colour, CONNECTION_WELDED, &s->Connection_Kind,
                                             kind_cell);
    *y += line_step;
    if (s->Connection_Kind == CONNECTION_WELDED) Fill_Welded_Connection_Inputs(&c);
    Add_Radio_Button_to_Scrollable_View_Area(area, c.x + 20, *y, "geschraubter Stirnblechanschluss",
                                             normal, kind_colour, CONNECTION_END_PLATE,
                                             &s->Connection_Kind, kind_cell);
    *y += line_step;
    if (s->Connection_Kind == CONNECTION_END_PLATE) Fill_End_Plate_Inputs(&c);
    // With variant_hints set, the flange angle choice is not on the page at all; without it the
    // button is shown but live only for a beam-to-column joint.
    if (!variant_hints) {
      int *angles_cell = Group_Cell(&c, g->Configuration == JOINT_BEAM_TO_COLUMN);
      Add_Radio_Button_to_Scrollable_View_Area(
          area, c.x + 20, *y, "geschraubter Flanschwinkelanschluss", normal,
          Text_Colour(*angles_cell), CONNECTION_FLANGE_ANGLES, &s->Connection_Kind, angles_cell);
      *y += line_step;
      if (s->Connection_Kind == CONNECTION_FLANGE_ANGLES) Fill_Flange_Angle_Inputs(&c);
    }
  } else if (page_type == CONNECTION_PAGE_THERMAL_SPLICE) {
    Add_Bold_Text(&c, c.x, *y, "Stirnblech", UI_Palette.UI_Black);
    *y += line_step;
    Fill_End_Plate_Inputs(&c);
  }

  // The picture's place: beside the inputs, kept in view while the page
  // scrolls; on a cover-plate page fixed at the top, with the cover plates'
  // second column below it.
  Picture_Place picture = Place_Picture(area, x, top, page_width, separate_graphics, cover_page);
  if (cover_page || s->Connection_Kind == CONNECTION_COVER_PLATES) {
    // Passing the page's own x tells Add_Cover_Plate_Blocks to use a single column, as it takes
    // two only when the second one lies to the right of c.x.
    if (!picture.shown)
      Add_Splice_Geometry(&c, c.x, *y);
    else
      Add_Splice_Geometry(&c, picture.x1, picture.y2 + line_step);
  }

  // Read again and not taken from kind, since the choices above were given the address of the
  // stored value.
  const int now = s->Connection_Kind;
  if (now == CONNECTION_WELDED || now == CONNECTION_END_PLATE) Fill_Beam_Weld_Inputs(&c);
  if (now == CONNECTION_WELDED || now == CONNECTION_END_PLATE || now == CONNECTION_FLANGE_ANGLES)
    Fill_Bolt_And_Row_Inputs(&c);

  if (Is_Beam_Column_Mode(mode) &&
      (g->Configuration == JOINT_BEAM_TO_COLUMN ||
       (g->Configuration == JOINT_T_JOINT && g->Variant == VARIANT_VERTICAL)))
    Add_Column_Web_Panel(&c);

  if (picture.shown) {
    Add_Joint_Picture(area, picture.x1, picture.y1, picture.x2, picture.y2, g);
    // The page must reach at least to the bottom of the picture, even when the inputs beside it
    // are shorter.
    if (picture.y2 > *y) *y = picture.y2;
  }
  Add_Line_to_Scrollable_View_Area(area, page_width - 20, *y, page_width - 10, *y,
                                   UI_Palette.UI_Light_Grey);

  UI_Palette.UI_Mid_Grey = unit_colour;
  return *y;
}

// Keeps the angle and fits the depth to the new length. The clamp comes first, so that a number
// that is the stored length itself enters the calculation already limited.
void Update_Haunch_Depth_From_Length(int, double *number) {
  Clamp_Not_Negative(0, number);
  const int s = Valid_Side(Page_Side);
  Page_State.Haunch_Depth[s] = Calc_Haunch_Depth(Page_State.Haunch_Length[s], Stored_Beam_Angle(s),
                                                 Page_State.Haunch_Angle[s]);
}

// Keeps the length and fits the angle to the new depth. The beam's inclination enters through
// Stored_Beam_Angle, so an angle left behind an unticked box has no effect.
void Update_Haunch_Angle_From_Depth(int, double *number) {
  Clamp_Not_Negative(0, number);
  const int s = Valid_Side(Page_Side);
  Page_State.Haunch_Angle[s] = Calc_Haunch_Angle(Page_State.Haunch_Length[s], Stored_Beam_Angle(s),
                                                 Page_State.Haunch_Depth[s]);
}

// The reverse of the function above: the length stays and the depth follows the new angle. The two
// must go on agreeing with each other, or typing a depth and then its angle would make the values
// drift.
void Update_Haunch_Depth_From_Angle(int, double *number) {
  Clamp_Inclination_Angle(0, number);
  const int s = Valid_Side(Page_Side);
  Page_State.Haunch_Depth[s] = Calc_Haunch_Depth(Page_State.Haunch_Length[s], Stored_Beam_Angle(s),
                                                 Page_State.Haunch_Angle[s]);
}
