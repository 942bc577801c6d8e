// Register 1, the settings: the uniform steel grade and bolts, the filler
// metal, the rule edition and partial factors, further settings, the data
// exchange, the configuration and its sides, and the page of the
// cover-plate splices with its two beams. Every widget is bound to the
// edited model or to a page variable of the transfer; the values that the
// page imposes are written while it is built, so that the next packing
// takes them over.
#include "material/bolt_input.h"
#include "material/plate_input.h"
#include "material/steel_grade_input.h"
#include "material/weld.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/buttons/clamps.h"
#include "shell/main/registers/register_pages.h"
#include "shell/main/registers/settings_page_int.h"
#include "shell/pages/column_page.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_panel.h"

using namespace settings_page;

namespace {

enum {
  // The short form of the steel grade input: with the E and beta_w lines.
  STEEL_GRADE_SHORT_FLAGS = 6,
  BOLT_INPUT_FIXED = 2,         // fixed bolt without countersunk head
  BOLT_INPUT_FIXED_PLANNED = 6, // and preloaded as planned, without slip
  SAFETY_MASK_OPTIONS = 527,    // gamma M0, M1, M2 and M7
  SAFETY_MASK_COVER_PLATES = 7, // gamma M0 and M2
  SAFETY_LONG_LABELS = 1,
  // The beams of a cover-plate splice: grade input with beta_w.
  PROFILE_PANEL_MATERIAL = 3,
  PROFILE_NAME_WIDTH = 38,
  PROFILE_PANEL_COMPACT = 1,
  // The radios of the load sharing, right of their label "Lastaufteilung
  // über die" (140 px of the page font from m + 20).
  LOAD_SHARING_X = 200
};

// The I shapes and the flat bar a cover-plate splice joins.
const int Splice_Beam_Types[] = {4, 5, 7, 10, 13, 1, -1};
const int I_Shape_Types[] = {4, 5, 7, 10, 13, -1};
const int Flat_Bar_Types[] = {1, -1};
const int I_Shape_Family[] = {4, -1};

// The choice tables of the rule edition and the filler metals, filled on
// the first build.
Scrollable_View_Choice_Entry Rule_Edition_Entries[2];
Scrollable_View_Choice_Entry Filler_Metal_Entries[4];
int Choice_Tables_Filled = 0;

void Fill_Choice_Tables(void) {
  if (Choice_Tables_Filled) return;
  Rule_Edition_Entries[0] = {UI_Palette.UI_Black, "EC 3 - Ausgabe 2010"};
  Rule_Edition_Entries[1] = {UI_Palette.UI_Black, "EC 3 - Ausgabe 2025"};
  for (int i = 0; i < 4; i++)
    Filler_Metal_Entries[i] = {UI_Palette.UI_Black, Get_Filler_Metal_Name(i)};
  Choice_Tables_Filled = 1;
}

const char *Product_Name_Of(int application) {
  switch (application) {
  case APPLICATION_BEAM_COLUMN:
    return "Vornix";
  case APPLICATION_FRAME_CORNER:
    return "Kalmbo";
  case APPLICATION_THERMAL_LAYER:
    return "Sturva";
  case APPLICATION_COVER_PLATES:
    return "Plimo";
  default:
    return nullptr;
  }
}

// ---- The left column: steel, bolts, filler metal ---------------------------

// "einheitliche Stahlsorte" with the short steel grade input below it.
int Uniform_Steel(const Settings_Page &p, int y) {
  Joint_Model *m = p.model;
  Check(p, 50, y, "einheitliche Stahlsorte", UI_Palette.UI_Font_Bold, &m->Uniform_Steel_Grade);
  y += LINE_STEP;
  if (m->Uniform_Steel_Grade)
    Add_Steel_Grade_Input_to_PS(&m->Material, p.area, p.dx + 50, &y, LINE_STEP, ROW_STEP, p.width,
                                1, UI_Palette.UI_Black, STEEL_GRADE_SHORT_FLAGS);
  return y;
}

// The uniform bolts: a switch where the joint lets its parts have bolts of
// their own, else the heading "Schrauben" and uniform bolts imposed.
int Uniform_Bolts(const Settings_Page &p, int y, int offer_switch, int flags) {
  Joint_Model *m = p.model;
  if (offer_switch) {
    Check(p, 50, y, "einheitliche Schrauben", UI_Palette.UI_Font_Bold, &m->Uniform_Bolts);
  } else {
    Text(p, 30, y, "Schrauben", UI_Palette.UI_Font_Bold, UI_Palette.UI_Black);
    m->Uniform_Bolts = 1;
  }
  y += LINE_STEP;
  if (m->Uniform_Bolts)
    Add_Bolt_Input_to_PS(&m->Bolt, p.area, p.dx + 50, &y, LINE_STEP, ROW_STEP, p.width, 1, flags,
                         m->Further_Settings);
  return y;
}

// The filler metal of high-strength plates: under the newer rules with
// further settings only.
int Filler_Metal(const Settings_Page &p, int y) {
  Joint_Model *m = p.model;
  Joint_Geometry_Block *g = p.geometry;
  if (EC3_NAD_Version == 0 || !m->Further_Settings) return y;
  y += 10;
  const int normal = UI_Palette.UI_Font_Normal, black = UI_Palette.UI_Black;
  Check(p, 50, y, "Schweißzusatzwerkstoff", Bold_If(g->Filler_Metal_Option),
        &g->Filler_Metal_Option);
  if (g->Filler_Metal_Option) {
    Text(p, 225, y, "bei hochfesten Blechen", normal, black);
    Add_Choice_Field_to_Scrollable_View_Area(p.area, p.dx + 375, p.dy + y, Filler_Metal_Entries,
                                             normal, 3, 4, &g->Filler_Metal,
                                             Enabled(!g->Filler_Strength_Given));
    Check(p, 455, y, "Vorgabe", normal, &g->Filler_Strength_Given);
    if (g->Filler_Strength_Given) {
      y += LINE_STEP;
      Text(p, 50, y, "Zugfestigkeit des Schweißzusatzwerkstoffs", normal, black);
      Text(p, 320, y, "f", normal, black);
      Note(p, 326, y + 2, "u,FM", black);
      Add_Float_Field_to_Scrollable_View_Area(p.area, p.dx + 360, p.dy + y, &g->Filler_Strength,
                                              "%6.1f", normal, black, Enabled(1));
      Set_Item_Change_Function(p.area, Clamp_Not_Negative);
      Text(p, 425, y, "N/mm²", normal, UI_Palette.UI_Mid_Grey);
    }
  }
  return y + LINE_STEP;
}

// Whether the joint lets its parts have bolts of their own: beam-to-column
// joints, frame corners of variants 1 and 2, T-joints of variant 1.
int Offers_Uniform_Bolt_Switch(const Settings_Page &p) {
  const Joint_Geometry_Block *g = p.geometry;
  if (p.application == APPLICATION_THERMAL_LAYER) return 0;
  switch (g->Configuration) {
  case JOINT_BEAM_TO_COLUMN:
    return 1;
  case JOINT_FRAME_CORNER:
    return g->Variant == VARIANT_VERTICAL || g->Variant == VARIANT_HORIZONTAL;
  case JOINT_T_JOINT:
    return g->Variant == VARIANT_VERTICAL;
  default:
    return 0;
  }
}

// Steel, bolts and filler metal of modes 153, 154 and 161 from y; returns
// the base line below them.
int Left_Column(const Settings_Page &p, int y) {
  y = Uniform_Steel(p, y) + 10;
  y = Uniform_Bolts(p, y, Offers_Uniform_Bolt_Switch(p), BOLT_INPUT_FIXED);
  // The bolt input may end with a note below its last row.
  return Filler_Metal(p, y) + 10;
}

// ---- Modes 153 and 154 -------------------------------------------------------

// The rule edition, the partial factors with further settings, the switch
// of further settings and the data exchange.
int Options_Column(const Settings_Page &p, int y) {
  Joint_Model *m = p.model;
  Text(p, 490, y, "Vorschrift", UI_Palette.UI_Font_Bold, UI_Palette.UI_Black);
  Add_Choice_Field_to_Scrollable_View_Area(p.area, p.dx + 565, p.dy + y, Rule_Edition_Entries,
                                           UI_Palette.UI_Font_Normal, 16, 2, &m->Rule_Edition,
                                           Enabled(1));
  y += LINE_STEP;
  if (m->Further_Settings) {
    y += 32 - LINE_STEP;
    Add_Safety_Factor_Input_to_PS(&m->Safety_Factors, p.area, p.dx + 490, &y, LINE_STEP, 0, 0, 1,
                                  SAFETY_MASK_OPTIONS, SAFETY_LONG_LABELS);
  } else {
    m->Safety_Factors.Standardised = 1;
  }
  int rule = y - RULE_GAP;
  Grey_Line(p, 490, p.X - 50, rule);
  Check(p, 510, rule + 32, "weitere Einstellungen", UI_Palette.UI_Font_Normal,
        &m->Further_Settings);
  rule += 32 + LINE_STEP - RULE_GAP;
  Grey_Line(p, 490, p.X - 50, rule);
  Boxed_Act_Button(p, 510, rule + 27, 485, 620, -14, 5, &Export_Request, "Daten exportieren");
  Boxed_Act_Button(p, 660, rule + 27, 635, 770, -14, 5, &Import_Request, "Daten importieren");
  return rule + 32 + 10 + RULE_GAP;
}

struct Radio_Choice {
  int x, value;
  const char *label;
};

// The configuration and its sides, below the full-width line at rule and
// above the next one; returns the base line of the row after that line.
int Configuration_Row(const Settings_Page &p, int rule) {
  Joint_Geometry_Block *g = p.geometry;
  const int bold = UI_Palette.UI_Font_Bold, blue = UI_Palette.UI_Blue;
  const int y = rule + 27;
  const Radio_Choice beam_column[] = {{90, JOINT_BEAM_TO_COLUMN, "Träger-Stützenanschluss"},
                                      {590, JOINT_BEAM_SPLICE, "Trägerstoß"}};
  const Radio_Choice corner[] = {{90, JOINT_FRAME_CORNER, "Rahmenecke"},
                                 {450, JOINT_T_JOINT, "T-Anschluss"}};
  const Radio_Choice three_sides[] = {{270, SIDES_RIGHT, "rechtsseitig"},
                                      {370, SIDES_LEFT, "linksseitig"},
                                      {460, SIDES_BOTH, "beidseitig"}};
  const Radio_Choice two_sides[] = {{200, SIDES_RIGHT, "rechtsseitig"},
                                    {300, SIDES_LEFT, "linksseitig"}};
  const int beam_column_mode = p.application == APPLICATION_BEAM_COLUMN;
  const Radio_Choice *configurations = beam_column_mode ? beam_column : corner;
  for (int i = 0; i < 2; i++)
    Radio(p, configurations[i].x, y, configurations[i].label, bold, blue, configurations[i].value,
          &g->Configuration);
  const Radio_Choice *sides = nullptr;
  int count = 0;
  if (beam_column_mode && g->Configuration == JOINT_BEAM_TO_COLUMN) {
    sides = three_sides;
    count = 3;
  } else if (!beam_column_mode && g->Configuration == JOINT_FRAME_CORNER) {
    sides = two_sides;
    count = 2;
  }
  for (int i = 0; i < count; i++)
    Radio(p, sides[i].x, y, sides[i].label, Bold_If(g->Sides == sides[i].value),
          UI_Palette.UI_Black, sides[i].value, &g->Sides);
  Grey_Line(p, 10, p.X - 50, y + 22);
  return y + 22 + LINE_STEP;
}

int Build_Beam_Column_Page(const Settings_Page &p) {
  const int left = Left_Column(p, 30) - RULE_GAP;
  const int right = Options_Column(p, 30) - RULE_GAP;
  const int rule = left > right ? left : right;
  Grey_Line(p, 10, p.X - 50, rule);
  const int top = Configuration_Row(p, rule);
  const int checks = Add_Checks_Column(p, top);
  const int scope = Add_Scope_Column(p, top);
  const int end = checks > scope ? checks : scope;
  Line(p, p.X - 60, p.X - 50, end, UI_Palette.UI_Light_Grey);
  return end;
}

// ---- Mode 161 ------------------------------------------------------------------

// The checks of the end-plate splice with a thermal layer; the options
// that it does not have are imposed off.
int Thermal_Layer_Checks(const Settings_Page &p, int y) {
  Joint_Model *m = p.model;
  const int bold = UI_Palette.UI_Font_Bold, normal = UI_Palette.UI_Font_Normal;
  Text(p, 490, y, "Nachweise führen", bold, UI_Palette.UI_Black);
  m->Checks_Enabled = 1;
  y += LINE_STEP;
  Check(p, 510, y, "Komponentenmethode nach Eurocode 3", normal, &m->Component_Method);
  y = Separator(p, 490, p.X - 50, y + LINE_STEP);
  Check(p, 510, y, "Schweißnähte (Nachweis über den Linienquerschnitt)", normal, &m->Weld_Check);
  y += ROW_STEP;
  Radio(p, 530, y, "Nachweis mit dem richtungsbezogenen Verfahren", normal, UI_Palette.UI_Black,
        WELD_METHOD_DIRECTIONAL, &m->Weld_Method);
  y += ROW_STEP;
  Radio(p, 530, y, "Nachweis mit dem vereinfachten Verfahren", normal, UI_Palette.UI_Black,
        WELD_METHOD_SIMPLIFIED, &m->Weld_Method);
  m->Elastic_Shear_Panel = 0;
  m->Buckling_Check = 0;
  m->Stiffener_Check = 0;
  m->Column_Web_Panel = 0;
  m->Rotational_Stiffness = 0;
  m->Calculation_Scope = SCOPE_COMPLETE;
  return y + LINE_STEP;
}

int Build_Thermal_Layer_Page(const Settings_Page &p) {
  Joint_Model *m = p.model;
  m->Further_Settings = 0;
  m->Safety_Factors.Standardised = 1;
  const int left = Left_Column(p, 30) - RULE_GAP;
  Boxed_Act_Button(p, 510, 30, 485, 620, -14, 5, &Export_Request, "Daten exportieren");
  const int right = 30 + 5 + 10;
  const int rule = left > right ? left : right;
  Grey_Line(p, 10, p.X - 50, rule);
  // Left of the checks the joint input of the column page for this mode:
  // the splice's beam, its heading and profile only.
  int y = p.dy + rule + LINE_STEP;
  const int beam = Fill_Column_Page(p.geometry, p.area, p.dx + 30, &y, LINE_STEP, ROW_STEP, p.width,
                                    1, 0, 2, 0) -
                   p.dy;
  const int checks = Thermal_Layer_Checks(p, rule + LINE_STEP);
  return beam > checks ? beam : checks;
}

// ---- Mode 165 ------------------------------------------------------------------

// The checks of the cover plates in the middle column m.
int Cover_Plate_Checks(const Settings_Page &p, int m, int y) {
  Joint_Model *model = p.model;
  const int bold = UI_Palette.UI_Font_Bold, normal = UI_Palette.UI_Font_Normal;
  const int black = UI_Palette.UI_Black;
  Text(p, m, y, "Nachweis der Laschenverbindung", bold, black);
  model->Checks_Enabled = 1;
  y += LINE_STEP;
  Add_Check_Box_to_Scrollable_View_Area(p.area, p.dx + m + 20, p.dy + y,
                                        "Schraubenabstände überprüfen", normal, black,
                                        &Page_State.Check_Bolt_Spacing, Enabled(1));
  y += LINE_STEP;
  Text(p, m + 20, y, "Lastaufteilung über die", normal, black);
  Radio(p, m + LOAD_SHARING_X, y, "Profilsteifigkeiten", normal, black, LOAD_SHARING_PROFILES,
        &model->Load_Sharing);
  y += ROW_STEP;
  Radio(p, m + LOAD_SHARING_X, y, "Laschensteifigkeiten", normal, black, LOAD_SHARING_COVER_PLATES,
        &model->Load_Sharing);
  y = Separator(p, m, p.X - 50, y + LINE_STEP);
  Check(p, m + 20, y, "Querschnittstragfähigkeit im Anschnitt", normal, &model->Cut_Section_Check);
  y += ROW_STEP;
  Radio(p, m + 40, y, "Nachweisverfahren 'Elastisch-Plastisch'", normal, black,
        SECTION_METHOD_PLASTIC, &model->Section_Method);
  y += ROW_STEP;
  Radio(p, m + 40, y, "Nachweisverfahren 'Elastisch-Elastisch'", normal, black,
        SECTION_METHOD_ELASTIC, &model->Section_Method);
  y = Separator(p, m, p.X - 50, y + LINE_STEP);
  Check(p, m + 20, y, "Bildschirmgrafik im separaten Fenster anzeigen", normal,
        &model->Show_Graphics);
  return y + LINE_STEP;
}

// The admissible types of a beam panel with the beam's own type first when
// it is one of them: the panel gives a catalogue profile the first
// admissible type its name fits, so an H profile stays an H profile.
void Types_With_Own_First(const int *types, int own, int *out) {
  int n = 0;
  for (const int *t = types; *t >= 0; t++)
    if (*t == own) out[n++] = own;
  for (const int *t = types; *t >= 0; t++)
    if (*t != own) out[n++] = *t;
  out[n] = -1;
}

// The two beams: the left one (side 0) and the right one, which may follow
// the left one.
int Splice_Beams(const Settings_Page &p, int y) {
  Joint_Model *m = p.model;
  Joint_Geometry_Block *g = p.geometry;
  const int bold = UI_Palette.UI_Font_Bold, black = UI_Palette.UI_Black;
  const int flags = g->Uniform_Steel_In_Effect ? 0 : PROFILE_PANEL_MATERIAL;
  int types[sizeof Splice_Beam_Types / sizeof Splice_Beam_Types[0]];
  Text(p, 30, y, "Träger links", bold, black);
  y += LINE_STEP;
  Types_With_Own_First(Splice_Beam_Types, g->Side[0].Beam.type, types);
  Draw_Profile_Input_Panel(&g->Side[0].Beam, p.area, p.dx + 30, &y, LINE_STEP, ROW_STEP, p.width, 1,
                           types, flags, 0, m->Further_Settings, PROFILE_NAME_WIDTH,
                           PROFILE_PANEL_COMPACT, nullptr);
  y += 10;
  Text(p, 30, y, "Träger rechts", bold, black);
  Add_Check_Box_to_Scrollable_View_Area(p.area, p.dx + 150, p.dy + y, "= Träger links",
                                        Bold_If(Same_Beam_Flag), black, &Same_Beam_Flag,
                                        Enabled(1));
  y += LINE_STEP;
  if (!Same_Beam_Flag) {
    // The second beam is of the first one's kind: an I shape, or a flat
    // bar beside a first beam that is none.
    const int first_is_i =
        !Check_Profile_Type_Allowed(&g->Side[0].Beam, I_Shape_Family, nullptr, 0, "");
    Types_With_Own_First(first_is_i ? I_Shape_Types : Flat_Bar_Types, g->Side[1].Beam.type, types);
    Draw_Profile_Input_Panel(&g->Side[1].Beam, p.area, p.dx + 30, &y, LINE_STEP, ROW_STEP, p.width,
                             1, types, flags, 1, m->Further_Settings, PROFILE_NAME_WIDTH,
                             PROFILE_PANEL_COMPACT, nullptr);
  }
  return y;
}

int Build_Cover_Plate_Page(const Settings_Page &p) {
  Joint_Model *model = p.model;
  int y = 25;
  Add_Safety_Factor_Input_to_PS(&model->Safety_Factors, p.area, p.dx + 30, &y, LINE_STEP, 0, 0, 1,
                                SAFETY_MASK_COVER_PLATES, SAFETY_LONG_LABELS);
  const int m = 30 + p.width / 2;
  Boxed_Act_Button(p, m + 20, 47, m - 5, m + 170, -14, 5, &Export_Request, "Daten exportieren");
  Boxed_Act_Button(p, m + 20, 69, m - 5, m + 170, -14, 5, &Import_Request, "Daten importieren");
  const int left = y - RULE_GAP, right = 69 + 5 + 10;
  int rule = left > right ? left : right;
  Grey_Line(p, 10, p.X - 50, rule);

  y = Uniform_Steel(p, rule + LINE_STEP) + 10;
  y = Uniform_Bolts(p, y, 1, BOLT_INPUT_FIXED_PLANNED) + 10 - RULE_GAP;
  const int checks = Cover_Plate_Checks(p, m, rule + LINE_STEP) - RULE_GAP;
  rule = y > checks ? y : checks;
  Grey_Line(p, 10, p.X - 50, rule);

  int end = Splice_Beams(p, rule + LINE_STEP);
  if (!model->Show_Graphics) {
    // Beside the beams, from the top of their first line.
    const int top = rule + 10, bottom = top + p.width / 4;
    Add_Joint_Picture(p.area, p.dx + m, p.dy + top, p.dx + p.X - 50, p.dy + bottom, p.geometry);
    if (bottom > end) end = bottom;
  }
  return end;
}

} // namespace

int Build_Page_Settings(int area, int dx, int dy, int x_max, int y_max) {
  (void)y_max;
  Set_Profile_Panel_Index(0);
  Set_Steel_Grade_Input_Slot(0);
  Set_Bolt_Input_Slot(0);
  Reset_Item_Color_Cells();
  Fill_Choice_Tables();
  Settings_Page p;
  p.area = area;
  p.dx = dx;
  p.dy = dy;
  p.X = x_max - dx;
  p.width = p.X - 40;
  p.application = CurOb_Application_Number();
  p.model = &Current_Joint_Model;
  p.geometry = &Current_Joint_Model.Geometry;
  const char *product = Product_Name_Of(p.application);
  if (!product) return dy;
  Text(p, p.X - 95, 10, product, UI_Palette.UI_Font_Small, UI_Palette.UI_Dark_Grey);
  switch (p.application) {
  case APPLICATION_THERMAL_LAYER:
    return dy + Build_Thermal_Layer_Page(p);
  case APPLICATION_COVER_PLATES:
    return dy + Build_Cover_Plate_Page(p);
  default:
    return dy + Build_Beam_Column_Page(p);
  }
}
