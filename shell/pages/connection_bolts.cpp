// The bolted sections of the connection page: the angle profile of a
// flange-angle connection, the bolts with their friction class, shear plane
// and filler plate, the bolt rows with their distances and the arrangement
// of four-bolt rows, the rows of the angles' beam leg, the row options of
// the T-stub and bolt-group checks and the check options.
#include <cstdio>

#include "material/bolt_input.h"
#include "material/plate_input.h"
#include "shell/buttons/clamps.h"
#include "shell/pages/connection_page.h"
#include "shell/pages/connection_page_int.h"
#include "shell/pages/connection_sections.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_panel.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// The labels of a section stand 20 pixels right of the input start, check
// boxes there too (their box left of it); a label's second line in the
// small font 12 pixels below it, 20 pixels further right.
enum { LABEL_DX = 20, SECOND_LINE_DX = 20, SECOND_LINE_DY = 12, SECOND_LINE_STEP = 6 };
// A box whose last line is a second line ends below it: the next box
// starts that much lower.
enum { SECOND_BOX_LINE_STEP = 10 };
// The arrangement pictures of four-bolt rows stand right of the unit
// column, with room for the word "Anordnung" between field and picture.
enum { ARRANGEMENT_DX = 400 };
// The pictures of NSRI_list.bmp: the arrangements of a four-bolt row.
enum { ARRANGEMENT_WIDTH = 35, ARRANGEMENT_HEIGHT = 13, ARRANGEMENT_COUNT = 3 };

// The screen font draws 0xC6 as the friction coefficient's mu.
const char Screen_Mu[] = "\xC6";

// The bolts per row ("2" black, "4" red), then the three calculation
// methods of component 5 for four bolts per row, named by the sources the
// input protocol names; built once, on the first page that shows them.
Scrollable_View_Choice_Entry Row_Choices[5];
// The friction classes of the faying surfaces; the fifth is offered under
// the newer rules only.
Scrollable_View_Choice_Entry Friction_Class_Choices[SLIP_CLASS_COUNT];
int Choices_Built = 0;

void Build_Choices() {
  if (Choices_Built) return;
  const int black = UI_Palette.UI_Black;
  Row_Choices[0] = {black, "2"};
  Row_Choices[1] = {UI_Palette.UI_Red, "4"};
  Row_Choices[2] = {black, "Forschungsvorhaben"};
  Row_Choices[3] = {black, "Dissertation"};
  Row_Choices[4] = {black, "Bemessungshandbuch"};
  const char *const letters[SLIP_CLASS_COUNT] = {"A", "B", "C", "D", "C"};
  for (int i = 0; i < SLIP_CLASS_COUNT; i++) Friction_Class_Choices[i] = {black, letters[i]};
  Choices_Built = 1;
}

// Rounds a page count as the transfer does and keeps it within the rows a
// side has room for.
int Page_Rows(double count) {
  if (!(count >= 1.0)) return 1;
  if (count >= JOINT_MAX_ROWS) return JOINT_MAX_ROWS;
  return int(count + 0.1);
}

// A count of rows of a share (tension, shear, the angles' beam leg) is held
// within 0 and the rows a side has room for, so that it stays an int.
void Clamp_Row_Share(int, double *number) {
  if (!number) return;
  if (!(*number >= 0.0)) *number = 0.0;
  if (*number > JOINT_MAX_ROWS) *number = JOINT_MAX_ROWS;
}

int Label_X(const Connection_Page_Context *c) {
  return c->x + LABEL_DX;
}

int Colour(const Connection_Page_Context *c) {
  return Text_Colour(c->enabled);
}

int Text_Width(int font, const char *text) {
  Pop_RFont(font);
  const int width = Get_Text_Width(text);
  Push_RFont();
  return width;
}

// A bold heading of the page's sections, 4 pixels below the line before,
// with the further-settings hint under it.
void Add_Heading(const Connection_Page_Context *c, const char *text) {
  *c->y += 4;
  Add_Bold_Text(c, c->x, *c->y, text, Colour(c));
  *c->y += c->line_step;
  Add_Further_Settings_Hint(c);
}

// A text line at the label column.
void Add_Label_Line(const Connection_Page_Context *c, const char *text) {
  Add_Page_Text(c, Label_X(c), *c->y, text, Colour(c));
  *c->y += c->line_step;
}

// The second line of the label of the line at line.
void Add_Second_Line(const Connection_Page_Context *c, int line, const char *text) {
  Add_Small_Text(c, Label_X(c) + SECOND_LINE_DX, line + SECOND_LINE_DY, text, Colour(c));
  *c->y += SECOND_LINE_STEP;
}

// A length line with the second line of its label (none for null).
void Add_Distance(const Connection_Page_Context *c, const char *label, const char *symbol,
                  const char *subscript, double *value, const char *second, int *cell) {
  const int line = *c->y;
  Add_Length_Line(c, Label_X(c), label, symbol, subscript, value, cell);
  if (second) Add_Second_Line(c, line, second);
}

// A count line "%6.0f" with the second line of its label; a label too long
// for its column starts further left, so that it ends before the symbol.
void Add_Count(const Connection_Page_Context *c, const char *label, const char *symbol,
               const char *subscript, double *value, Scrollable_View_Change_Function change,
               const char *second, int *cell) {
  const int line = *c->y;
  int x = Label_X(c);
  const int room = Symbol_X(c) - 8 - Text_Width(UI_Palette.UI_Font_Normal, label);
  if (room < x) x = room > c->x ? room : c->x;
  Add_Count_Line(c, x, label, symbol, subscript, value, change, 0, JOINT_MAX_ROWS, cell);
  if (second) Add_Second_Line(c, line, second);
}

void Add_Check_Box(const Connection_Page_Context *c, int x, int y, const char *label, int *variable,
                   int *cell) {
  Add_Check_Box_to_Scrollable_View_Area(c->area, x, y, label, UI_Palette.UI_Font_Normal, Colour(c),
                                        variable, cell);
}

void Add_Radio(const Connection_Page_Context *c, int x, int y, const char *label, int value,
               int *variable, int *cell) {
  Add_Radio_Button_to_Scrollable_View_Area(c->area, x, y, label, UI_Palette.UI_Font_Normal,
                                           Colour(c), value, variable, cell);
}

// The pale red box behind the lines from the baseline first to the
// baseline last, the check boxes' squares inside.
void Add_Group_Box(const Connection_Page_Context *c, int first, int last) {
  Add_Box_to_Scrollable_View_Area(c->area, Label_X(c) - 25, first - 14, c->right - 10, last + 5,
                                  UI_Palette.UI_Pale_Pink);
}

// One check box of the options in its box; *y moves on.
void Add_Option(const Connection_Page_Context *c, const char *label, int *variable) {
  const int y = *c->y;
  Add_Group_Box(c, y, y);
  Add_Check_Box(c, Label_X(c), y, label, variable, Group_Cell(c, 1));
  *c->y += c->line_step;
}

// The arrangement of a four-bolt row as a picture choice on the line at
// the baseline y.
int Arrangement_X(const Connection_Page_Context *c) {
  return c->x + ARRANGEMENT_DX;
}

void Add_Arrangement(const Connection_Page_Context *c, int y, int *arrangement, int *cell) {
  Add_Picture_Choice_to_Scrollable_View_Area(c->area, Arrangement_X(c), y - 13, "NSRI_list.bmp",
                                             ARRANGEMENT_WIDTH, ARRANGEMENT_HEIGHT,
                                             ARRANGEMENT_COUNT, 0, arrangement, cell);
}

int One_Bolt_Set(const Connection_Page_Context *c) {
  return c->geometry->Uniform_Bolts_In_Effect != 0;
}

int Is_End_Plate(const Connection_Page_Context *c) {
  return c->connection->Connection_Kind == CONNECTION_END_PLATE;
}

int Is_Flange_Angles(const Connection_Page_Context *c) {
  return c->connection->Connection_Kind == CONNECTION_FLANGE_ANGLES;
}

// The fastener input of a bolt set; its last line may carry a note below
// it (the bolt kind, the full preload), which the next line leaves room for.
void Add_Bolt_Input(const Connection_Page_Context *c, Bolt_Record *bolt, int flags) {
  Add_Bolt_Input_to_PS(bolt, c->area, Label_X(c), c->y, c->line_step, c->paragraph_step,
                       c->page_width, c->enabled, flags, c->further_settings);
  *c->y += SECOND_LINE_DY;
}

// The two shear-plane buttons of a bolt set on one line.
void Add_Shear_Plane(const Connection_Page_Context *c, int *variable, int short_thread_label) {
  const int y = *c->y, x = Label_X(c);
  int *cell = Group_Cell(c, 1);
  if (short_thread_label) {
    Add_Radio(c, x, y, "Gewinde ........", 1, variable, cell);
    Add_Radio(c, x + 130, y, "Schaft liegt in der Scherfuge", 0, variable, cell);
  } else {
    Add_Radio(c, x, y, "Gewinde liegt in der Scherfuge", 1, variable, cell);
    Add_Radio(c, x + 210, y, "Schaft liegt in der Scherfuge", 0, variable, cell);
  }
  *c->y += c->line_step;
}

// "Gleitflächenklasse" of a friction-grip bolt with further settings, and
// under the newer rules the coefficient of the class; without further
// settings the class is the first one.
void Add_Friction_Class(const Connection_Page_Context *c) {
  Connection_Side *side = c->connection;
  if (!c->further_settings) {
    side->Slip_Class = 0;
    return;
  }
  if (!side->Bolt.Friction_Grip) return;
  const int newer = EC3_NAD_Version != 0;
  // The transfer gives the coefficient of the class the model holds; a
  // missing or unknown class has none (the choice then offers the first).
  const int known = side->Slip_Class >= 0 && side->Slip_Class < SLIP_CLASS_COUNT;

  const int y = *c->y;
  int x = Label_X(c);
  if (One_Bolt_Set(c)) {
    Add_Page_Text(c, x, y, "gleitfest,", Colour(c));
    x += Text_Width(UI_Palette.UI_Font_Normal, "gleitfest, ");
  }
  Add_Page_Text(c, x, y, "Gleitflächenklasse", Colour(c));
  Add_Choice_Field_to_Scrollable_View_Area(
      c->area, Field_X(c), y, Friction_Class_Choices, UI_Palette.UI_Font_Normal, 2,
      newer ? SLIP_CLASS_COUNT : SLIP_CLASS_COUNT - 1, &side->Slip_Class, Group_Cell(c, 1));
  if (newer) {
    Add_Page_Text(c, Unit_X(c), y, Screen_Mu, Colour(c));
    if (known)
      Add_Float_Field_to_Scrollable_View_Area(
          c->area, Unit_X(c) + 20, y, &Page_State.Friction_Coefficient[c->side], "%4.2f",
          UI_Palette.UI_Font_Normal, Colour(c), Read_Only_Cell());
  }
  *c->y += c->line_step;
}

// "Futterblech (Flanschverstärkung)" of an end plate with its plate.
void Add_Filler_Plate(const Connection_Page_Context *c) {
  Connection_Side *side = c->connection;
  Add_Check_Box(c, Label_X(c), *c->y, "Futterblech (Flanschverstärkung)",
                &side->Filler_Plate_Present, Group_Cell(c, 1));
  *c->y += c->line_step;
  if (!side->Filler_Plate_Present) return;
  if (c->geometry->Configuration == JOINT_FRAME_CORNER && c->variant_hints) {
    Add_Small_Text(c, Label_X(c) + SECOND_LINE_DX, *c->y - 8,
                   "nur bei Variante 1  /  Variante 2, nicht bei Zuglaschen", UI_Palette.UI_Blue);
    *c->y += 12;
  } else {
    Add_Further_Settings_Hint(c);
  }
  int flags = c->further_settings ? PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH : PLATE_THICKNESS;
  if (!c->geometry->Uniform_Steel_In_Effect) flags |= PLATE_MATERIAL;
  Add_Plate_Lines(c, Label_X(c) + 20, &side->Filler_Plate, flags, 0, "bp", 1);
}

// The bolts of the connection (the angles' column leg) and of the angles'
// beam leg.
void Add_Bolts_Section(const Connection_Page_Context *c) {
  Connection_Side *side = c->connection;
  const int beam_column_mode = Is_Beam_Column_Mode(c->mode);
  const int one_set = One_Bolt_Set(c);
  Add_Heading(c, "Schrauben");
  if (Is_Flange_Angles(c) && beam_column_mode)
    Add_Label_Line(c, "Schrauben am Schenkel 2 (Stütze):");
  if (!one_set) Add_Bolt_Input(c, &side->Bolt, 2);
  Add_Friction_Class(c);
  Add_Shear_Plane(c, &Page_State.Bolt_Shear_Plane[c->side], beam_column_mode);
  if (Is_End_Plate(c)) Add_Filler_Plate(c);
  if (Is_Flange_Angles(c) && beam_column_mode && !one_set) {
    Add_Label_Line(c, "Schrauben am Schenkel 1 (Träger):");
    Add_Bolt_Input(c, &side->Flange_Bolt, 6);
    Add_Shear_Plane(c, &side->Flange_Bolt_Thread, 1);
  }
}

// The tension and shear rows at one edge of an end plate, in one box; the
// tension line names the groups when they are formed automatically.
void Add_Row_Shares(const Connection_Page_Context *c, int top) {
  const Joint_Geometry_Block *g = c->geometry;
  const int side = c->side;
  const char *tension_label =
      g->Auto_Bolt_Groups
          ? (top ? "Schraubenreihen einer Gruppe oben" : "Schraubenreihen einer Gruppe unten")
          : (top ? "Schraubenreihen für Zug oben" : "Schraubenreihen für Zug unten");
  double *tension =
      top ? &Page_State.Rows_Tension_Top[side] : &Page_State.Rows_Tension_Bottom[side];
  double *shear = top ? &Page_State.Rows_Shear_Top[side] : &Page_State.Rows_Shear_Bottom[side];
  const int with_shear = !g->Rows_Individually;
  const int first = *c->y;
  const int last = first + (with_shear ? c->line_step + SECOND_LINE_STEP : 0) + SECOND_LINE_DY;
  Add_Group_Box(c, first, last);
  int *cell = Group_Cell(c, 1);
  Add_Count(c, tension_label, "n", top ? "zo" : "zu", tension, Clamp_Row_Share,
            "gezählt vom Zugrand", cell);
  if (with_shear)
    Add_Count(c, "Schraubenreihen f. Abscheren", "n", top ? "qo" : "qu", shear, Clamp_Row_Share,
              "gezählt vom Druckrand", cell);
  *c->y += SECOND_BOX_LINE_STEP - SECOND_LINE_STEP;
}

// The end-plate options of rows and groups (with further settings), or
// their fixed values.
void Add_Row_Options(const Connection_Page_Context *c) {
  Joint_Geometry_Block *g = c->geometry;
  const int beam_column_mode = Is_Beam_Column_Mode(c->mode);
  if (!c->further_settings) {
    g->Rows_Individually = 1;
    g->Elastic_Bolt_Forces = 0;
    g->Auto_Bolt_Groups = 1;
    g->Group_Reference = beam_column_mode ? GROUP_REFERENCE_ALL : GROUP_REFERENCE_GOVERNING;
    return;
  }
  const int x = Label_X(c);
  // Rows singly, with the elastic bolt forces under them (not on the page
  // of the thermal splice).
  int y = *c->y;
  const int elastic = g->Rows_Individually && c->page_type != CONNECTION_PAGE_THERMAL_SPLICE;
  Add_Group_Box(c, y, elastic ? y + c->line_step + SECOND_LINE_DY : y);
  int *cell = Group_Cell(c, 1);
  Add_Check_Box(c, x, y, "alle Schraubenreihen einzeln betrachten", &g->Rows_Individually, cell);
  *c->y += c->line_step;
  if (elastic) {
    y = *c->y;
    Add_Check_Box(c, x + 20, y, "Zug-Schrauben aus elast. Spannungsverteilung",
                  &g->Elastic_Bolt_Forces, cell);
    Add_Small_Text(c, x + 20, y + SECOND_LINE_DY, "nur bei der Komponentenmethode nach EC 3",
                   UI_Palette.UI_Blue);
    *c->y += c->line_step + SECOND_BOX_LINE_STEP;
  } else {
    g->Elastic_Bolt_Forces = 0;
  }
  // Groups formed automatically, with the groups they consider.
  y = *c->y;
  const int reference = g->Auto_Bolt_Groups && beam_column_mode;
  Add_Group_Box(c, y, reference ? y + c->line_step : y);
  cell = Group_Cell(c, 1);
  Add_Check_Box(c, x, y, "Schraubengruppen automatisch bilden", &g->Auto_Bolt_Groups, cell);
  *c->y += c->line_step;
  if (reference) {
    y = *c->y;
    Add_Page_Text(c, x + 20, y, "Berücksichtigung", Colour(c));
    Add_Radio(c, x + 150, y, "der maßgeb.", GROUP_REFERENCE_GOVERNING, &g->Group_Reference, cell);
    Add_Radio(c, x + 265, y, "aller", GROUP_REFERENCE_ALL, &g->Group_Reference, cell);
    Add_Page_Text(c, x + 315, y, "Gruppe(n)", Colour(c));
    *c->y += c->line_step;
  }
  Add_Row_Shares(c, 1);
  Add_Row_Shares(c, 0);
}

// "Schraubenabstand (Endreihe)" e_o; with four bolts per row in modes 153
// and 154 the arrangement of the end row takes the place of the unit.
void Add_End_Row(const Connection_Page_Context *c, int pictures, int *cell) {
  const int line = *c->y;
  const char *second =
      Is_End_Plate(c) ? "zum oberen Rand des Stirnblechs" : "zum freien Rand des Winkelschenkels 2";
  if (!pictures) {
    Add_Distance(c, "Schraubenabstand (Endreihe)", "e", "o", &c->connection->Edge_Eo, second, cell);
    return;
  }
  Add_Value_Line(c, Label_X(c), "Schraubenabstand (Endreihe)", "e", "o", &c->connection->Edge_Eo,
                 "%6.1f", Clamp_Not_Negative, nullptr, cell);
  const int picture_x = Arrangement_X(c);
  Add_Text_to_Scrollable_View_Area(c->area, picture_x - 7, line, "Anordnung",
                                   UI_Palette.UI_Font_Small, Colour(c), 1);
  Add_Line_to_Scrollable_View_Area(c->area, picture_x - 3, line - 13, picture_x - 3, line + 5,
                                   Colour(c));
  Add_Arrangement(c, line, &Page_State.Row_Arrangement[c->side][0], cell);
  Add_Second_Line(c, line, second);
}

// e'_1 of an end plate with further settings; the left page of a two-sided
// joint shows the right side's.
void Add_Free_Column_Edge(const Connection_Page_Context *c, int *cell) {
  const int shown_only = c->side == SIDE_LEFT && c->geometry->Sides == SIDES_BOTH;
  const int line = *c->y;
  Add_Distance(c, "Schraubenabstand (Endreihe)", "e'", "1", &c->connection->Edge_E1_Column,
               "zum freien Rand der Stütze", shown_only ? Read_Only_Cell() : cell);
  const char note[] = "(e'  = 0: kein freier Stützenrand)";
  const int note_x = Label_X(c) + SECOND_LINE_DX, note_y = line + 2 * SECOND_LINE_DY;
  Add_Small_Text(c, note_x, note_y, note, Colour(c));
  Add_Small_Text(c, note_x + Text_Width(UI_Palette.UI_Font_Small, "(e'"), note_y + 2, "1",
                 Colour(c));
  *c->y += SECOND_LINE_DY;
}

// The distances p of the neighbouring rows; with four bolts per row in
// modes 153 and 154 each lower row's arrangement in place of the unit.
void Add_Row_Spacings(const Connection_Page_Context *c, int rows, int pictures, int *cell) {
  const int first = *c->y;
  Add_Page_Text(c, Label_X(c), first, "Abstand von oben", Colour(c));
  Add_Small_Text(c, Label_X(c) + SECOND_LINE_DX, first + SECOND_LINE_DY,
                 "der Schraubenreihen voneinander", Colour(c));
  for (int i = 0; i + 1 < rows; i++) {
    const int line = *c->y;
    char subscript[32];
    std::snprintf(subscript, sizeof subscript, "%d-%d", i + 1, i + 2);
    Add_Value_Line(c, Label_X(c), nullptr, "p", subscript, &c->connection->Row_Spacing[i], "%6.1f",
                   Clamp_Not_Negative, pictures ? nullptr : "mm", cell);
    if (pictures) Add_Arrangement(c, line, &Page_State.Row_Arrangement[c->side][i + 1], cell);
  }
  // With two rows the label's second line reaches below the one field.
  if (rows == 2) *c->y += SECOND_LINE_STEP;
}

// "Schraubenreihen": count, bolts per row, distances and the arrangement of
// four-bolt rows, then the options of an end plate.
void Add_Rows_Section(const Connection_Page_Context *c) {
  Connection_Side *side = c->connection;
  Joint_Geometry_Block *g = c->geometry;
  const int index = c->side;
  const int end_plate = Is_End_Plate(c);
  const int beam_column_mode = Is_Beam_Column_Mode(c->mode);
  Add_Heading(c, "Schraubenreihen");
  int *cell = Group_Cell(c, 1);
  int rows = 1;
  if (end_plate) {
    Add_Count_Line(c, Label_X(c), "Anzahl der Schraubenreihen", "n", nullptr,
                   &Page_State.Bolt_Rows[index], Clamp_Row_Count, 1, JOINT_MAX_ROWS, cell);
    rows = Page_Rows(Page_State.Bolt_Rows[index]);
    const int y = *c->y;
    Add_Page_Text(c, Label_X(c), y, "Anzahl Schrauben je Reihe", Colour(c));
    if (beam_column_mode) Add_Page_Text(c, Label_X(c) + 175, y, "(maximal)", Colour(c));
    Add_Choice_Field_to_Scrollable_View_Area(c->area, Field_X(c), y, Row_Choices,
                                             UI_Palette.UI_Font_Normal, 1, 2,
                                             &Page_State.Four_Bolts_Per_Row[index], cell);
    *c->y += c->line_step;
  } else {
    Page_State.Four_Bolts_Per_Row[index] = 0;
  }
  const int four = end_plate && Page_State.Four_Bolts_Per_Row[index];
  const int pictures = four && beam_column_mode;
  if (four) {
    const int y = *c->y;
    Add_Page_Text(c, Label_X(c), y, "Berechnungsmethode für Gk 5", Colour(c));
    Add_Choice_Field_to_Scrollable_View_Area(c->area, Symbol_X(c), y, Row_Choices + 2,
                                             UI_Palette.UI_Font_Normal, 18, 3, &g->Four_Bolt_Method,
                                             cell);
    *c->y += c->line_step;
    Add_Distance(c, "Schraubenabstand", "w", "2", &side->Bolt_Spacing_W2,
                 "zwischen Außen- und Innenschraube", cell);
  }
  Add_Distance(c, "Schraubenabstand", "e", "2", &side->Edge_E2,
               end_plate ? "zum seitl. Rand des Stirnblechs" : "zum seitl. Rand des Winkelprofils",
               cell);
  Add_End_Row(c, pictures, cell);
  if (end_plate && c->further_settings) Add_Free_Column_Edge(c, cell);
  if (end_plate && rows >= 2) Add_Row_Spacings(c, rows, pictures, cell);
  if (end_plate) Add_Row_Options(c);
}

// The rows of the angles' beam leg (leg 1).
void Add_Angle_Leg_Rows(const Connection_Page_Context *c) {
  Connection_Side *side = c->connection;
  double *rows = &Page_State.Angle_Leg_Rows[c->side];
  int *cell = Group_Cell(c, 1);
  Add_Count(c, "Anzahl der Schraubenreihen", "n", "t", rows, Clamp_Row_Share,
            "Winkelschenkel 1 am Trägerflansch", cell);
  if (*rows > 0.1)
    Add_Distance(c, "Schraubenabstand (Endreihe)", "e", "t", &side->Flange_Row_Edge,
                 "zum freien Rand des Winkelschenkels 1", cell);
  if (*rows > 1.1)
    Add_Distance(c, "Schraubenabstand", "p", "t", &side->Flange_Row_Spacing, nullptr, cell);
}

// The check options of end plates and flange angles, each in its box, or
// their fixed values without further settings.
void Add_Check_Options(const Connection_Page_Context *c) {
  Joint_Geometry_Block *g = c->geometry;
  const int end_plate = Is_End_Plate(c);
  const int x = Label_X(c);
  int *spacing = &Page_State.Check_Bolt_Spacing;
  int *t_stub = &Page_State.Check_TStub_Edge_Distances;
  if (!*spacing)
    *t_stub = 0;
  else if (!c->further_settings)
    *t_stub = 1;
  *c->y += 4;
  // The spacing check with the T-stub edge check under it.
  int y = *c->y;
  const int edges = c->further_settings && *spacing;
  Add_Group_Box(c, y, edges ? y + c->line_step : y);
  int *cell = Group_Cell(c, 1);
  Add_Check_Box(c, x, y, "Schraubenabstände überprüfen", spacing, cell);
  *c->y += c->line_step;
  if (edges) {
    Add_Check_Box(c, x + 20, *c->y, "T-Stummel: seitl. Abstände kontrollieren", t_stub, cell);
    *c->y += c->line_step;
  }
  if (Is_Flange_Angles(c))
    Add_Option(c, "Biegung des Winkelschenkels berücksichtigen", &g->Angle_Leg_Bending);
  if (end_plate) {
    if (c->further_settings) {
      y = *c->y;
      Add_Option(c, "Schraubentragfähigkeit beschränken", &g->Limit_Bolt_Resistance);
      if (g->Limit_Bolt_Resistance)
        Add_Page_Text(c, x + 245, y, "nicht EC 3-konform !", UI_Palette.UI_Red);
      Add_Option(c, "T-Stummel: Schweißnähte berücksichtigen", &g->T_Stub_Welds);
      Add_Option(c, "T-Stummel: alternatives Verfahren", &g->T_Stub_Alternative);
      y = *c->y;
      Add_Group_Box(c, y, y + SECOND_LINE_DY);
      Add_Check_Box(c, x, y, "T-Stummel: wenn Schraubenreihe im Überstand,",
                    &g->T_Stub_Overhang_Row, Group_Cell(c, 1));
      if (!g->T_Stub_Overhang_Row && EC3_NAD_Version == 0)
        Add_Bold_Text(c, x + 300, y, "!!", UI_Palette.UI_Red);
      Add_Small_Text(c, x, y + SECOND_LINE_DY, "auf korrespondierende Reihe prüfen", Colour(c));
      *c->y += c->line_step + SECOND_BOX_LINE_STEP;
    } else {
      g->Limit_Bolt_Resistance = 0;
      g->T_Stub_Welds = 1;
      g->T_Stub_Alternative = 1;
    }
  }
  if (!c->further_settings) return;
  if (Is_Flange_Angles(c)) {
    y = *c->y;
    Add_Group_Box(c, y, y);
    const char label[] = "L-Stummel: Abminderung der T-Stummel-Tragfähigkeit auf";
    Add_Page_Text(c, x, y, label, Colour(c));
    const int field_x = x + Text_Width(UI_Palette.UI_Font_Normal, label) + 12;
    Add_Float_Field_to_Scrollable_View_Area(c->area, field_x, y, &g->L_Stub_Reduction, "%6.2f",
                                            UI_Palette.UI_Font_Normal, Colour(c), Group_Cell(c, 1));
    Set_Item_Change_Function(c->area, Clamp_Zero_To_One);
    *c->y += c->line_step;
  }
  Add_Option(c, "Blockversagen NICHT untersuchen", &g->No_Block_Tearing);
  if (end_plate)
    Add_Option(c,
               Is_Beam_Column_Mode(c->mode) ? "Schubnachweis des Stirnblechs/Trägerstegs"
                                            : "Schubnachweis des Stirnblechs",
               &g->Shear_Check_Plate_Web);
}

// The bolts of a welded side: only the end-plate splice in the beam of a
// welded vertical frame corner has its own, unless one set serves all.
int Has_Splice_Bolts(const Connection_Page_Context *c) {
  const Joint_Geometry_Block *g = c->geometry;
  return g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL &&
         Page_State.End_Plate_Splice_On[c->side] && !One_Bolt_Set(c);
}

int Is_Usable(const Connection_Page_Context *c) {
  return c && c->geometry && c->connection && c->y && c->side >= 0 && c->side < SIDE_COUNT;
}

} // namespace

void Fill_Flange_Angle_Inputs(const Connection_Page_Context *c) {
  if (!Is_Usable(c)) return;
  Connection_Side *side = c->connection;
  Add_Heading(c, "Flanschwinkel");
  static const int allowed[] = {PROFILE_TYPE_ANGLE, -1};
  const int flags = c->geometry->Uniform_Steel_In_Effect ? 0 : 5;
  Draw_Profile_Input_Panel(&side->Angle, c->area, Label_X(c), c->y, c->line_step, c->paragraph_step,
                           c->page_width, c->enabled, allowed, flags, 0, c->further_settings, 28, 0,
                           nullptr);
  int *cell = Group_Cell(c, 1);
  Add_Distance(c, "Länge der Flanschwinkel", "b", "a", &side->Angle_Length, nullptr, cell);
  Add_Distance(c, "Spalt", "g", "a", &side->Angle_Gap, "zw. Stützenflansch und Träger", cell);
}

void Fill_Bolt_And_Row_Inputs(const Connection_Page_Context *c) {
  if (!Is_Usable(c)) return;
  Build_Choices();
  const int kind = c->connection->Connection_Kind;
  if (kind == CONNECTION_WELDED) {
    Page_State.Four_Bolts_Per_Row[c->side] = 0;
    if (Has_Splice_Bolts(c)) Add_Bolts_Section(c);
    return;
  }
  if (kind != CONNECTION_END_PLATE && kind != CONNECTION_FLANGE_ANGLES) return;
  Add_Bolts_Section(c);
  Add_Rows_Section(c);
  if (kind == CONNECTION_FLANGE_ANGLES) Add_Angle_Leg_Rows(c);
  Add_Check_Options(c);
}
