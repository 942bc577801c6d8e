// EN 1995 parameter page, its output-list tables and the record copy.
#include "nad/nad_ec5_page.h"

#include "nad/nad_app.h"
#include "nad/nad_catalogue.h"
#include "nad/nad_ec3_page.h"
#include "nad/nad_sets.h"
#include "nad/nad_sheet.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/textconv.h"
#include "widgets/viewarea.h"

int EC5_Rule_Groups[EC5_RULE_GROUP_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
int EC5_Section_Expanded[EC5_RULE_GROUP_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

enum { EC5_BANNER_FONT = 0x21004, EC5_VALUE_FONT = 0 };

// Page state: colours, fonts and flags, the record being edited, the
// crack-factor field flag and the value of the kcr check box.
static NAD_Sheet_State EC5_Sheet;
static NAD_EC5_Record *EC5_Edited_Record = nullptr;
static int EC5_Crack_Fields_Enabled = 0;
static int EC5_Crack_Check = 0;

// User data of the picture items: the piece numbers 0 to 9.
static int EC5_Pieces[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

void Select_EC5_Rule_Groups(void) {
  for (int i = 0; i < EC5_RULE_GROUP_COUNT; i++) EC5_Rule_Groups[i] = 1;
  if (Get_Application_Rule_Flag() != 0) {
    for (int i = 0; i < EC5_RULE_GROUP_COUNT; i++) EC5_Rule_Groups[i] = Is_NAD_Rule_Used(5, i);
    return;
  }
  const int number = Find_Application_Definition();
  if (number == 220 || number == 242) {
    EC5_Rule_Groups[EC5_GROUP_OPTIONS] = 0;
    EC5_Rule_Groups[EC5_GROUP_TORSION] = number == 242;
  } else if (number >= 73 && number <= 76) {
    for (int i = 0; i < EC5_RULE_GROUP_COUNT; i++) EC5_Rule_Groups[i] = i == EC5_GROUP_OPTIONS;
  }
}

int Add_EC5_NAD_Row(int area, int y, int height, const char *clause, const char *parameter,
                    const char *explanation, int font) {
  return Add_NAD_Shaded_Row(&EC5_Sheet, area, y, height, 10, height > 0, clause, parameter,
                            explanation, font);
}

void Draw_EC5_NAD_Picture(int x1, int y1, int, int, void *piece) {
  struct Piece {
    int width, height, source_y;
  };
  static const Piece pieces[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                                  {368, 105, 310}, {368, 123, 418}, {376, 157, 540},
                                  {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
  if (!piece) return;
  const int n = *static_cast<const int *>(piece);
  if (n < 1 || n > 9) return;
  const Piece &p = pieces[n - 1];
  pxDrawPartialTransparentDIB("NAD\\EC5OrvantNads.bmp", 0, p.source_y, p.width - 1,
                              p.source_y + p.height - 1, x1, y1, x1 + p.width - 1,
                              y1 + p.height - 1, 201, -1, 255, 251, 240);
}

void Set_EC5_Crack_Factor_Rule(int value, double *) {
  if (EC5_Edited_Record) EC5_Edited_Record->k_cr_form = value ? 2 : 1;
}

void Copy_EC5_NAD_Record(NAD_EC5_Record *destination, const NAD_EC5_Record *source) {
  if (!destination || !source || destination == source) return;
  const int version = destination->version;
  *destination = *source;
  destination->version = version;
}

// ---- Page -------------------------------------------------------------------

static void Add_Picture(int area, int piece, int x1, int y1, int x2, int y2) {
  Add_Draw_Function_to_Scrollable_View_Area(area, x1, y1, x2, y2, &EC5_Pieces[piece],
                                            Draw_EC5_NAD_Picture);
}

static void Add_Text(int area, int x, int y, const char *text, int font) {
  Add_Text_to_Scrollable_View_Area(area, x, y, text, font, EC5_Sheet.text_colour, 0);
}

static void Add_Value(int area, int x, int y, double *value, const char *format, int *enabled) {
  Add_Float_Field_to_Scrollable_View_Area(area, x, y, value, format, EC5_VALUE_FONT,
                                          EC5_Sheet.text_colour,
                                          enabled ? enabled : &EC5_Sheet.editable);
}

static void Add_Check(int area, int x, int y, const char *label, int *variable) {
  Add_Check_Box_to_Scrollable_View_Area(area, x, y, label, EC5_Sheet.normal_font,
                                        EC5_Sheet.text_colour, variable, &EC5_Sheet.editable);
}

static void Add_Radio(int area, int x, int y, const char *label, int value, int *variable) {
  Add_Radio_Button_to_Scrollable_View_Area(area, x, y, label, EC5_Sheet.normal_font,
                                           EC5_Sheet.text_colour, value, variable,
                                           &EC5_Sheet.editable);
}

// Heading band and check box of a section at h (the options table's sit
// lower); its expanded flag.
static int Add_Section_Head(int area, int h, int position, const char *title, int band_top,
                            int box_y) {
  Add_Box_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, h + band_top, NAD_SHEET_RIGHT,
                                  h + band_top + 19, EC5_Sheet.title_colour);
  Add_Check_Box_to_Scrollable_View_Area(area, 26, h + box_y, title, EC5_Sheet.heading_font,
                                        EC5_Sheet.text_colour, &EC5_Section_Expanded[position],
                                        &EC5_Sheet.always_one);
  return EC5_Section_Expanded[position];
}

static int Add_Section(int area, int h, int position, const char *title) {
  return Add_Section_Head(area, h, position, title, -13, 0);
}

// A symbol at x 67 with its subscript at x 75, 2 pixels lower.
static void Add_Subscript_Symbol(int area, int y, const char *glyph, const char *index) {
  Add_NAD_Sheet_Text(&EC5_Sheet, area, NAD_SHEET_SYMBOL_X, y, glyph, 0);
  Add_NAD_Sheet_Text(&EC5_Sheet, area, 75, y + 2, index, 1);
}

// A gamma_M row of the options table: symbol, value and the material.
static int Add_Gamma_Row(int area, int y, const char *clause, double *value, const char *material) {
  // The table's name in the small font, to fit the clause cell.
  Add_EC5_NAD_Row(area, y, 18, clause, nullptr, nullptr, EC5_Sheet.small_font);
  Add_Subscript_Symbol(area, y, "└", "M");
  Add_Value(area, NAD_SHEET_VALUE_X, y, value, "%5.2f", nullptr);
  Add_EC5_NAD_Row(area, y, 0, nullptr, nullptr, material, EC5_Sheet.small_font);
  return y + 18;
}

// A clause row with its explanation.
static int Add_Clause_Row(int area, int y, const char *clause, const char *explanation) {
  Add_EC5_NAD_Row(area, y, 23, clause, nullptr, nullptr, EC5_Sheet.normal_font);
  Add_EC5_NAD_Row(area, y, 0, nullptr, nullptr, explanation, EC5_Sheet.small_font);
  return y + 23;
}

// A paragraph row with a check box (empty label at x 62) and its text; a
// row without explanation has its text in the explanation column, where
// the longer texts fit.
static int Add_Option_Row(int area, int y, const char *paragraph, const char *text,
                          const char *explanation, int *variable) {
  Add_EC5_NAD_Row(area, y, 18, paragraph, nullptr, nullptr, EC5_Sheet.normal_font);
  Add_Check(area, 62, y, "", variable);
  if (explanation)
    Add_EC5_NAD_Row(area, y, 0, nullptr, text, explanation, EC5_Sheet.small_font);
  else
    Add_NAD_Sheet_Fitted_Description(&EC5_Sheet, area, y, 18, &text, 1);
  return y + 18;
}

static void Add_Options_Table(int area, int h, NAD_EC5_Record *r) {
  Add_EC5_NAD_Row(area, h + 34, 11, nullptr, nullptr, nullptr, EC5_Sheet.normal_font);
  Add_EC5_NAD_Row(area, h + 45, 30, "Kapitel", "Parameter", "Erläuterung", EC5_Sheet.heading_font);
  Add_Line_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, h + 51, NAD_SHEET_RIGHT, h + 51,
                                   EC5_Sheet.text_colour);
  int y = h + 75;
  y = Add_Clause_Row(area, y, "2.3.1.2", "Zuordnung von Einwirkungen zu");
  y = Add_Option_Row(area, y, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer",
                     &r->na1_table);
  y = Add_Clause_Row(area, y, "2.4.1", "Teilsicherheitsbeiwerte");
  struct Gamma {
    double *value;
    const char *material;
  };
  double *p = r->gamma_M_product;
  const Gamma gammas[] = {{&r->gamma_M_solid, "Vollholz"},
                          {&r->gamma_M_glulam, "Brettschichtholz"},
                          {&r->gamma_M_clt, "Brettsperrholz"},
                          {&p[0], "LVL, Sperrholz, OSB"},
                          {&p[1], "Spanplatten"},
                          {&p[2], "Harte Faserplatten"},
                          {&p[3], "Mittelharte Faserplatten"},
                          {&p[4], "MDF-Faserplatten"},
                          {&p[5], "Weiche Faserplatten"},
                          {&p[6], "Verbindungen"},
                          {&p[7], "Nagelplatten"},
                          {&r->gamma_M_accidental, "Außergewöhnliche Kombinationen"}};
  for (size_t i = 0; i < sizeof gammas / sizeof gammas[0]; i++)
    y = Add_Gamma_Row(area, y, i == 0 ? "Tab. 2.3" : nullptr, gammas[i].value, gammas[i].material);

  if (r->variant != 0) {
    y = Add_Gamma_Row(area, y, nullptr, &p[8], "Stahl in Verbindungen");
    y = Add_Gamma_Row(area, y, nullptr, &p[9], "Gipskarton, etc.");
    y = Add_Clause_Row(area, y, "3.1.3", "Modifikationsbeiwerte");
    y = Add_Option_Row(area, y, nullptr, "Tabelle NA.4 anwenden", nullptr, &r->na4_table);
    y = Add_Clause_Row(area, y, "8.3.2", "fax, fhead für profilierte Nägel");
    y = Add_Option_Row(area, y, nullptr, "Tabelle NA.15 anwenden", nullptr, &r->na15_table);
    y = Add_Clause_Row(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
    y = Add_Option_Row(area, y, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &r->na11_nails);
    y = Add_Clause_Row(area, y, "6.1.7", "GZT: Schub");
    EC5_Crack_Check = r->k_cr_form == 2;
    Add_EC5_NAD_Row(area, y, 18, "(2)", nullptr, nullptr, EC5_Sheet.normal_font);
    Add_Check(area, 62, y, "", &EC5_Crack_Check);
    Set_Item_Change_Function(area, Set_EC5_Crack_Factor_Rule);
    Add_NAD_Sheet_Symbol(&EC5_Sheet, area, NAD_SHEET_TEXT_X, y, "k", "   cr nach NA-DE anwenden");
    y += 18;
    y = Add_Clause_Row(area, y, "8.5.3", "Gewindestangen zulassen");
    y = Add_Option_Row(area, y, "(2)", "Gewindestangen nach NA-DE", nullptr, &r->threaded_rods);
    y = Add_Clause_Row(area, y, "6.3.3", "Biegedrillknicknachweis");
    y = Add_Option_Row(area, y, "(7)", "Biegedrillknicken nach NA-DE", nullptr,
                       &r->lateral_torsional);
    y = Add_Clause_Row(area, y, "8.2.4", "Verbindungsmittel");
    y = Add_Option_Row(area, y, "(1)", "Vereinfachtes Verfahren nach NA-DE", nullptr,
                       &r->fasteners_simple);
    y = Add_Clause_Row(area, y, "9.2.4.2", "Wandscheiben Verfahren A");
    y = Add_Option_Row(area, y, nullptr, "NA.20 anwenden", "Abminderung d. Tragfähigkeit",
                       &r->na20_walls);
    y = Add_Option_Row(area, y, nullptr, "NA.21 anwenden", "Erhöhung d. Tragfähigkeit",
                       &r->na21_sill);
    y = Add_Option_Row(area, y, nullptr, "NA.8.1.6 anwenden", "Zugverbindungen",
                       &r->na8_1_6_tension);
    Add_Option_Row(area, y, nullptr, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &r->na7_holes);
  } else {
    y = Add_Clause_Row(area, y, "6.1.7", "GZT: Schub");
    const char *names[2] = {"Voll- und Brettschichtholz", "Andere"};
    for (int i = 0; i < 2; i++) {
      Add_EC5_NAD_Row(area, y, 18, i == 0 ? "(2)" : nullptr, nullptr, nullptr,
                      EC5_Sheet.normal_font);
      Add_Subscript_Symbol(area, y, "k", "cr");
      Add_Value(area, NAD_SHEET_VALUE_X, y, &r->k_cr[i], "%5.2f", nullptr);
      Add_EC5_NAD_Row(area, y, 0, nullptr, nullptr, names[i], EC5_Sheet.small_font);
      y += 18;
    }
  }
}

int Draw_EC5_NAD_Sheet(int area, NAD_EC5_Record *record, int editable) {
  Prepare_NAD_Sheet_State(&EC5_Sheet, editable, NAD_SHEET_ROW_RGB, NAD_SHEET_TITLE_RGB,
                          NAD_SHEET_SEPARATOR_RGB);
  Select_EC5_Rule_Groups();
  EC5_Edited_Record = record;
  Clear_Scrollable_View_Area(area);
  if (!record) {
    Finish_Scrollable_View_Area(area);
    return 0;
  }
  NAD_EC5_Record *r = record;
  const int normal = EC5_Sheet.normal_font;
  const int *rules = EC5_Rule_Groups;
  EC5_Crack_Fields_Enabled = EC5_Sheet.editable && r->k_cr_form == 1;

  int h = 20;
  if (rules[EC5_GROUP_SLENDERNESS]) {
    Add_Text(area, 6, 20, "Parameter für alle orvant-Stabwerksprogramme", EC5_BANNER_FONT);
    h += 25;
  }
  if (rules[EC5_GROUP_MATERIAL]) {
    if (Add_Section(area, h, EC5_GROUP_MATERIAL, "Materialsicherheitsbeiwerte")) {
      Add_Picture(area, 5, 16, h + 13, 410, h + 148);
      Add_Value(area, 201, h + 49, &r->gamma_M_solid, "%4.2f", nullptr);
      Add_Value(area, 201, h + 71, &r->gamma_M_glulam, "%4.2f", nullptr);
      Add_Value(area, 201, h + 125, &r->gamma_M_accidental, "%4.2f", nullptr);
      Add_Picture(area, 8, 17, h + 148, 410, h + 288);
      Add_Value(area, 201, h + 183, &r->gamma_M_fire, "%4.2f", nullptr);
      h += 263;
    } else {
      h += 25;
    }
  }
  if (rules[EC5_GROUP_K_MOD]) {
    if (Add_Section(area, h, EC5_GROUP_K_MOD, "Modifikationsbeiwerte")) {
      Add_Text(area, 16, h + 25,
               "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", normal);
      Add_Picture(area, 1, 16, h + 35, 410, h + 175);
      static const int columns[NAD_EC5_SERVICE_CLASSES] = {94, 148, 202};
      for (int d = 0; d < NAD_EC5_LOAD_DURATIONS; d++)
        for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; c++)
          Add_Value(area, columns[c], h + 86 + 18 * d, &r->k_mod[d][c], "%4.2f", nullptr);
      Add_Text(area, 16, h + 185,
               "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", normal);
      Add_Picture(area, 2, 16, h + 195, 410, h + 285);
      Add_Check(area, 38, h + 208, "                                   ", &r->k_mod_na1b);
      h += 310;
    } else {
      h += 25;
    }
  }
  if (rules[EC5_GROUP_K_DEF]) {
    if (Add_Section(area, h, EC5_GROUP_K_DEF, "Verformungsbeiwerte")) {
      Add_Text(area, 16, h + 25,
               "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", normal);
      Add_Picture(area, 3, 16, h + 35, 410, h + 175);
      static const int columns[NAD_EC5_SERVICE_CLASSES] = {92, 146, 200};
      for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; c++)
        Add_Value(area, columns[c], h + 87, &r->k_def[c], "%4.2f", nullptr);
      h += 120;
    } else {
      h += 25;
    }
  }
  if (rules[EC5_GROUP_DEFLECTION]) {
    if (Add_Section(area, h, EC5_GROUP_DEFLECTION, "Verformungsgrenzwerte")) {
      Add_Text(area, 16, h + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", normal);
      Add_Picture(area, 4, 16, h + 35, 410, h + 140);
      static const int rows[3] = {90, 111, 132};
      for (int i = 0; i < 3; i++) {
        Add_Value(area, 106, h + rows[i], &r->deflection[2 * i], "%3.0f", nullptr);
        Add_Value(area, 170, h + rows[i], &r->deflection[2 * i + 1], "%3.0f", nullptr);
      }
      h += 165;
    } else {
      h += 25;
    }
  }
  if (rules[EC5_GROUP_CRACK]) {
    if (Add_Section(area, h, EC5_GROUP_CRACK, "Tragfähigkeit: Rissfaktor")) {
      Add_Picture(area, 6, 16, h + 10, 410, h + 170);
      Add_Radio(area, 114, h + 73, "        ", 1, &r->k_cr_form);
      Add_Radio(area, 114, h + 116, "        ", 2, &r->k_cr_form);
      Add_Value(area, 187, h + 72, &r->k_cr[0], "%4.2f", &EC5_Crack_Fields_Enabled);
      Add_Value(area, 187, h + 90, &r->k_cr[1], "%4.2f", &EC5_Crack_Fields_Enabled);
      h += 185;
    } else {
      h += 25;
    }
  }
  if (rules[EC5_GROUP_TORSION]) {
    if (Add_Section(area, h, EC5_GROUP_TORSION, "Tragfähigkeit: Nachweis der Torsionsspannungen")) {
      Add_Picture(area, 9, 16, h + 10, 410, h + 170);
      Add_Value(area, 290, h + 90, &r->k_shape_coef, "%4.2f", nullptr);
      Add_Value(area, 290, h + 108, &r->k_shape_max, "%4.2f", nullptr);
      h += 140;
    } else {
      h += 25;
    }
  }
  if (rules[EC5_GROUP_NET_FINAL]) {
    if (Add_Section(area, h, EC5_GROUP_NET_FINAL, "Gebrauchstauglichkeit: 3. Teilnachweis")) {
      Add_Picture(area, 7, 16, h + 10, 410, h + 140);
      Add_Radio(area, 160, h + 94, "                  ", 1, &r->w_net_fin_comb);
      Add_Radio(area, 160, h + 115, "                  ", 2, &r->w_net_fin_comb);
      h += 160;
    } else {
      h += 25;
    }
  }
  if (rules[EC5_GROUP_SLENDERNESS]) {
    if (Add_Section(area, h, EC5_GROUP_SLENDERNESS,
                    "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit")) {
      Add_Text(area, 16, h + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)",
               normal);
      // The field stands between the two parts of the label; the second
      // starts 2 px clear of the field's right edge.
      Add_Text(area, 16, h + 45, "Faktor", 4096);
      Add_Text(area, 19 + Get_Text_Width_In_Font("Faktor                   ", 4096), h + 45,
               "(nur für Brettschichtholz)", 4096);
      Add_Value(area, 76, h + 45, &r->glulam_slenderness, "%4.2f", nullptr);
      h += 65;
    } else {
      h += 25;
    }
  }
  if (rules[EC5_GROUP_OPTIONS] &&
      Add_Section_Head(area, h, EC5_GROUP_OPTIONS, "EN 1995-1-1 (Eurocode 5, Grundnorm)", 2, 15))
    Add_Options_Table(area, h, r);

  Finish_Scrollable_View_Area(area);
  return 0;
}

// ---- Output tables ------------------------------------------------------------

static void Put(FILE *document, const char *text) {
  Print_NAD_Table_Text(document, "%s", text);
}

static void Write_Crack_Head(FILE *d) {
  Put(d, "#SHOWTABLE\n0 1 2\n");
  Put(d, " Rissfaktor\n");
  Put(d, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
  Put(d, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
  Put(d, "0 0 -1 -1 0\n");
}

// The crack-factor block with the national annex's rules.
static void Write_Crack_National(FILE *d) {
  Put(d, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n");
  Put(d, " k╬\\cr╬r = 0.67       für Laubholz\n");
  Put(d, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n");
  Put(d, " k╬\\cr╬r = 1.0        sonst\n");
}

static void Write_Option(FILE *d, const char *format, int on, const char *yes, const char *no) {
  Print_NAD_Table_Text(d, format, on ? yes : no);
}

static void Write_Options_Table(FILE *d, const NAD_EC5_Record *r, int crack_written) {
  Put(d, "#SHOWTABLE\n0 0 0\n");
  Put(d, "1 0 -1 -1 2\n 12 42\n");
  Put(d, " Kapitel      Wert                          Bedeutung\n");
  Write_Option(d,
               " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der "
               "Lasteinwirkungsdauer\n",
               r->na1_table, "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  ");
  Put(d, "\n");
  Put(d, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
  const double *p = r->gamma_M_product;
  struct Gamma {
    double value;
    const char *material;
  };
  const Gamma gammas[] = {{r->gamma_M_solid, "Vollholz"},
                          {r->gamma_M_glulam, "Brettschichtholz"},
                          {r->gamma_M_clt, "Brettsperrholz"},
                          {p[0], "LVL, Sperrholz, OSB"},
                          {p[1], "Spanplatten"},
                          {p[2], "Harte Faserplatten"},
                          {p[3], "Mittelharte Faserplatten"},
                          {p[4], "MDF-Faserplatten"},
                          {p[5], "Weiche Faserplatten"},
                          {p[6], "Verbindungen"},
                          {p[7], "Nagelplatten"},
                          {p[8], "Stahl in Verbindungen"},
                          {p[9], "Gipskarton, etc."}};
  const size_t rows = r->variant != 0 ? 13 : 11;
  for (size_t i = 0; i < rows; i++)
    Print_NAD_Table_Text(d, "%s└╬\\M╬r = %.2lf                     %s\n",
                         i == 0 ? " Tab. 2.3     " : "              ", gammas[i].value,
                         gammas[i].material);
  if (r->variant != 0) {
    Put(d, "\n");
    Write_Option(d, " 3.1.3        %s Modifikationsbeiwerte\n", r->na4_table,
                 "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  ");
    Put(d, "\n");
    Write_Option(d, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n", r->na15_table,
                 "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ");
    Put(d, "\n");
    Write_Option(d, " 8.3.1.2      %s Einschlagtiefen > 4 d\n", r->na11_nails,
                 "NA.11 anwenden               ", "NA.11 nicht anwenden         ");
    Put(d, "\n");
    Write_Option(d, " 8.5.3 (2)    %s Gewindestangen zulassen\n", r->threaded_rods,
                 "Gewindestangen nach NAD      ", "keine Gewindestangen         ");
    Put(d, "\n");
    Write_Option(d, " 6.3.3 (7)    %s Biegedrillknicknachweis\n", r->lateral_torsional,
                 "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  ");
    Put(d, "\n");
    Write_Option(d, " 8.2.4 (1)    %s Verbindungsmittel\n", r->fasteners_simple,
                 "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          ");
    Put(d, "\n");
    Write_Option(d, " 9.2.4.2      %s\n", r->na20_walls,
                 "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
                 "Keine Abminderung der Tragf.");
    Put(d, " (NA.20)  \n");
    Write_Option(d, " 9.2.4.2      %s\n", r->na21_sill,
                 "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
                 "Keine Erhöhung der char. Tragf.");
    Put(d, " (NA.21)  \n");
    Write_Option(d, " 6.1          %s\n", r->na8_1_6_tension,
                 "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
                 "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.");
    Put(d, " (NA.8.1.6)  \n");
    Write_Option(d, " 8.6          %s\n", r->na7_holes,
                 "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
                 "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen");
    Put(d, " (NA.7)  \n");
    Put(d, "\n");
    Put(d, "#END_OF_TEXT\n");
    if (!crack_written) {
      Write_Crack_Head(d);
      Write_Crack_National(d);
      Put(d, "#END_OF_TEXT\n");
    }
    Put(d, "\n");
  } else {
    Put(d, "\n");
    Put(d, "\n");
    Put(d, "#END_OF_TEXT\n");
    Write_Crack_Head(d);
    Put(d, " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n");
    Put(d, " k╬\\cr╬r = 1.00   sonst                         \n");
    Put(d, "#END_OF_TEXT\n");
  }
  Put(d, "\n");
  Put(d, "#END_OF_TEXT\n");
}

void Write_EC5_NAD_Tables(FILE *d) {
  if (!d) return;
  const NAD_EC5_Record *r = Get_NAD_EC5_Record();
  if (!r) return;
  Select_EC5_Rule_Groups();
  const int *rules = EC5_Rule_Groups;
  const int columns = rules[EC5_GROUP_SLENDERNESS];
  OLI_setFlags(d, 896);
  OLI_setMarginsCM(d, 1, 0.0f, 0.0f);
  OLI_reserveSpaceCM(d, 6.0f);

  int any = 0;
  for (int i = EC5_GROUP_SLENDERNESS; i <= EC5_GROUP_OPTIONS; i++) any |= rules[i];
  if (any) {
    Put(d, "#SHOWTABLE\n1 3 0\n");
    Put(d, " Ausgewählte Nachweisparameter des nationalen Anhangs\n");
    Print_NAD_Table_Text(d, " %s\n", Get_NAD_Name());
    Put(d, " \n");
    Put(d, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
    Put(d, "0 0 0 0 0\n");
    OLI_setYPositionCM(d, 1, -0.5f);
    if (columns) OLI_storeYPosition(d, 4);
  }
  if (rules[EC5_GROUP_MATERIAL]) {
    Put(d, "#SHOWTABLE\n0 1 0\n");
    Put(d, " Materialsicherheitsbeiwerte\n");
    Put(d, "1 0 -1 -1 2\n 27 45\n");
    Put(d, " Bemessungssituation         Holzart            Wert\n");
    Print_NAD_Table_Text(d, " ständig und vorübergehend   Vollholz           %.2f\n",
                         r->gamma_M_solid);
    Print_NAD_Table_Text(d, "                             Brettschichtholz   %.2f\n",
                         r->gamma_M_glulam);
    Print_NAD_Table_Text(d, " außergewöhnlich             alle Arten         %.2f\n",
                         r->gamma_M_accidental);
    Print_NAD_Table_Text(d, " Brandschutz                 alle Arten         %.2f\n",
                         r->gamma_M_fire);
    Put(d, "#END_OF_TEXT\n");
    if (columns) {
      OLI_restoreYPosition(d, 4);
      OLI_setMarginsCM(d, 1, 11.0f, 0.0f);
    }
  }
  if (rules[EC5_GROUP_K_MOD]) {
    static const char *const durations[NAD_EC5_LOAD_DURATIONS] = {
        " ständig    ", " lange      ", " mittel     ", " kurz       ", " sehr kurz  "};
    Put(d, "#SHOWTABLE\n0 1 0\n");
    Put(d, " Modifikationsbeiwerte\n");
    Put(d, "2 0 -1 -1 1\n 10\n");
    Put(d, "            Nutzungsklasse\n");
    Put(d, " KLED        1     2     3\n");
    for (int k = 0; k < NAD_EC5_LOAD_DURATIONS; k++)
      Print_NAD_Table_Text(d, "%s%.2f  %.2f  %.2f\n", durations[k], r->k_mod[k][0], r->k_mod[k][1],
                           r->k_mod[k][2]);
    Put(d, "#END_OF_TEXT\n");
  }
  if (rules[EC5_GROUP_K_DEF]) {
    Put(d, "#SHOWTABLE\n0 1 0\n");
    Put(d, " Verformungsbeiwerte\n");
    Put(d, "2 0 -1 -1 1\n 10\n");
    Put(d, "            Nutzungsklasse\n");
    Put(d, " KLED        1     2     3\n");
    Print_NAD_Table_Text(d, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", r->k_def[0], r->k_def[1],
                         r->k_def[2]);
    Put(d, "#END_OF_TEXT\n");
  }
  if (rules[EC5_GROUP_DEFLECTION]) {
    const double *w = r->deflection;
    Put(d, "#SHOWTABLE\n0 1 1\n");
    Put(d, " Verformungsgrenzwerte\n");
    Put(d, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
    Put(d, "1 0 -1 -1 1\n 10\n");
    Put(d, " Nachweis     normal    Kragarm\n");
    Print_NAD_Table_Text(d, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", w[NAD_EC5_W_INST],
                         w[NAD_EC5_W_INST_CANTILEVER]);
    Print_NAD_Table_Text(d, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", w[NAD_EC5_W_FIN],
                         w[NAD_EC5_W_FIN_CANTILEVER]);
    Print_NAD_Table_Text(d, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", w[NAD_EC5_W_NET_FIN],
                         w[NAD_EC5_W_NET_FIN_CANTILEVER]);
    Put(d, "#END_OF_TEXT\n");
    if (columns) {
      OLI_setMarginsCM(d, 1, 0.0f, 0.0f);
      OLI_setYPositionCM(d, 1, -6.2f);
    }
  }
  if (rules[EC5_GROUP_CRACK]) {
    Write_Crack_Head(d);
    if (r->k_cr_form == 1) {
      Put(d, "k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n");
      Put(d, "k╬\\cr╬r = 1.00   sonst                         \n");
    } else {
      Write_Crack_National(d);
    }
    Put(d, "#END_OF_TEXT\n");
  }
  if (rules[EC5_GROUP_TORSION]) {
    Put(d, "#SHOWTABLE\n0 2 0\n");
    Put(d, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
    Print_NAD_Table_Text(d, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", r->k_shape_coef,
                         r->k_shape_max);
    Put(d, "0 0 0 0 0\n");
  }
  if (rules[EC5_GROUP_NET_FINAL]) {
    Put(d, "#SHOWTABLE\n0 3 1\n");
    Put(d, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    Put(d, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n");
    if (r->w_net_fin_comb == 1) {
      Put(d, " charakteristischer Kombination\n");
      Put(d, " gemäß EC5 (7.2) (2.2)...(2.5)\n");
    } else {
      Put(d, " quasiständiger Kombination\n");
      Put(d, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
    }
    Put(d, "0 0 0 0 0\n");
  }
  if (rules[EC5_GROUP_SLENDERNESS]) {
    Put(d, "#SHOWTABLE\n0 2 0\n");
    Put(d, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
           "Brettschichtholz):\n");
    Print_NAD_Table_Text(d, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", r->glulam_slenderness);
    Put(d, "0 0 0 0 0\n");
  }
  if (rules[EC5_GROUP_OPTIONS]) Write_Options_Table(d, r, rules[EC5_GROUP_CRACK]);
}
