// The EN 1993 parameter page: one collapsible section per part of EN 1993
// that the running program applies, each a small table whose value cells are
// bound to the fields of the record.
#include "nad/nad_ec3_page.h"

#include "nad/nad_app.h"
#include "nad/nad_version.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"

// Draws the EN 1993 parameters of a record into a scrollable area. Draw_EC3_NAD_Sheet settles the
// edition, clears the area and passes a running y through the two section functions, which draw
// headings and, below those whose expanded flag is set, the rows. The row helpers return the y of
// the next row, so the layout is a chain of these values. Value cells are given the addresses of
// record fields, so the record has to stay alive as long as the filled area is in use. Prepare
// must fill EC3_Page_Sheet before the first row, because fonts, colours and edit flags are taken
// from it.
int EC3_Page_Expanded[EC3_PAGE_SECTION_COUNT] = {1, 0, 1, 0, 0, 0};
NAD_Sheet_State EC3_Page_Sheet;

// The page reads the edition's version variable once per process.
static int Edition_Read = 0;

enum { ROW = 18, CLAUSE_ROW = 23, SUBSCRIPT_DX = 8, SECTION_GAP = 24, E0L_FONT = 0x1000 };

// ---- Rows of the EN 1993 page ---------------------------------------------

int Add_EC3_1_NAD_Row(int area, int y, int height, const char *clause, const char *parameter,
                      const char *explanation, int font) {
  const int above = font == EC3_Page_Sheet.small_font ? 8 : 10;
  return Add_NAD_Shaded_Row(&EC3_Page_Sheet, area, y, height, above, 1, clause, parameter,
                            explanation, font);
}

int Add_EC3_8_NAD_Row(int area, int y, int height, const char *clause, const char *parameter,
                      const char *explanation, int font) {
  return Add_NAD_Shaded_Row(&EC3_Page_Sheet, area, y, height, 10, 1, clause, parameter, explanation,
                            font);
}

namespace {

// The widgets are handed addresses such as &S->editable; they stay valid after drawing because the
// sheet state has static storage.
NAD_Sheet_State *const S = &EC3_Page_Sheet;

// Width of a text in a font word of the screen.
int Width_In(const char *text, int font) {
  // Get_Text_Width takes no font, so the measurement depends on the call before it. The two font
  // calls form a pair; a return between them would leave it open.
  Pop_RFont(font);
  const int w = Get_Text_Width(text);
  Push_RFont();
  return w;
}

// A symbol: the glyph at x in the normal font, its subscript 8 further and 2
// lower in the small font.
void Symbol(int area, int x, int y, const char *glyph, const char *subscript) {
  Add_NAD_Sheet_Text(S, area, x, y, glyph, 0);
  Add_NAD_Sheet_Text(S, area, x + SUBSCRIPT_DX, y + 2, subscript, 1);
}

// A text whose subscript follows it directly (e.g. "╝" and "LT"), in the
// small (small != 0) or normal font, in the given colour.
void Text_With_Subscript(int area, int x, int y, const char *text, const char *subscript, int small,
                         int colour) {
  const int font = small ? S->small_font : S->normal_font;
  Add_Text_to_Scrollable_View_Area(area, x, y, text, font, colour, 0);
  Add_Text_to_Scrollable_View_Area(area, x + Width_In(text, font), y + 2, subscript, S->small_font,
                                   colour, 0);
}

// Two lines of a column text in the parameter column.
void Column_Text(int area, int y, const char *first, const char *second) {
  // The two lines lie 11 pixels apart around y, so they fit beside a two-line explanation in a row
  // that has already been added at the same y.
  Add_NAD_Sheet_Text(S, area, NAD_SHEET_SYMBOL_X, y - 5, first, 1);
  Add_NAD_Sheet_Text(S, area, NAD_SHEET_SYMBOL_X, y + 6, second, 1);
}

// A clause row with its explanation in one or two lines of the small font.
int Clause_Row(int area, int y, int height, const char *clause, const char *first,
               const char *second) {
  // The row goes in first and the explanation on top of it. The result is the y behind the row; a
  // caller that wants to put more text into this row has to keep its old y.
  const int next = Add_EC3_1_NAD_Row(area, y, height, clause, nullptr, nullptr, S->normal_font);
  const char *lines[2] = {first, second};
  Add_NAD_Sheet_Fitted_Description(S, area, y, height, lines, 2);
  return next;
}

// A row of one partial factor: γ with its subscript, the value at x 136.
int Gamma_Row(int area, int y, const char *clause, const char *subscript, double *value,
              const char *explanation, int *enabled) {
  Add_EC3_1_NAD_Row(area, y, ROW, clause, nullptr, nullptr, S->normal_font);
  Symbol(area, NAD_SHEET_SYMBOL_X, y, "└", subscript);
  Add_NAD_Sheet_Value(S, area, NAD_SHEET_VALUE_X, y, value, "%5.2f", enabled);
  Add_NAD_Sheet_Fitted_Description(S, area, y, ROW, &explanation, 1);
  return y + ROW;
}

// The heading of a section and, when it is open, its column heads; returns
// the y of its first row, or 0 when it is closed.
int Open_Section(int area, int y, const char *title, int section, int wide_strip) {
  // The heading receives the address of the flag, not its value, and is drawn for closed sections
  // too, so that they can be opened. The result 0 doubles as the mark for closed: callers test it
  // before adding rows and then hand it to Next_Section.
  Add_NAD_Section_Heading(S, area, y, title, &EC3_Page_Expanded[section]);
  if (!EC3_Page_Expanded[section]) return 0;
  return wide_strip ? Add_NAD_Column_Heads(S, area, y + 24, 6, 10)
                    : Add_NAD_Column_Heads(S, area, y + 19, 11, 10);
}

// The y of the next section behind an open (end non-zero) or closed one.
int Next_Section(int y, int end) {
  // From a heading at y 20, a closed section puts the next heading at 50; an open one whose rows
  // end at 300 puts it at 324.
  return end ? end + SECTION_GAP : y + 30;
}

// Returns the y behind the five curve rows. The older edition has an additional clause row on top,
// so the block takes 23 + 30 + 5 * 18 = 143 pixels there and 120 in the newer one.
int Bow_Imperfection_Rows(int area, int c, NAD_EC3_1_Record *r, int newer) {
  static const char *const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                        "Knicklinie c", "Knicklinie d"};
  const char *clause = "7.3.3";
  const char *first = "Äquivalente Vorkrümmung für die";
  const char *second = "Tragwerks- und Bauteilberechnung";
  if (!newer) {
    c = Clause_Row(area, c, CLAUSE_ROW, "5.3.2", "Imperfektionen für die", "Tragwerksberechnung");
    clause = "(3)b)";
    first = "eingeprägte Vorkrümmung von";
    second = "Bauteilen";
  }
  // c stays on this row until both column labels are in it; the height of 30 instead of 23 makes
  // room for the e0/L symbol at c + 8.
  const int next = Clause_Row(area, c, 30, clause, first, second);
  Add_NAD_Sheet_Text(S, area, NAD_SHEET_SYMBOL_X, c - 5, " elastisch   plastisch", 1);
  Symbol(area, 110, c + 8, "e  /L", "0");
  c = next;
  for (int i = 0; i < 5; i++) {
    Add_EC3_1_NAD_Row(area, c, ROW, nullptr, nullptr, nullptr, S->normal_font);
    // The record holds the denominator of the ratio, not the ratio: 600.0 is shown as 1/600, and a
    // larger number means a smaller bow. The index i ties the label in curves to the same place in
    // both arrays.
    Add_Float_Field_to_Scrollable_View_Area(area, NAD_SHEET_PAIR_X, c, &r->L_e0_elastic[i],
                                            "1/%-3.0f", E0L_FONT, S->text_colour, &S->editable);
    Add_Float_Field_to_Scrollable_View_Area(area, NAD_SHEET_VALUE_X, c, &r->L_e0_plastic[i],
                                            "1/%-3.0f", E0L_FONT, S->text_colour, &S->editable);
    Add_NAD_Sheet_Description(S, area, c, curves[i], nullptr);
    c += ROW;
  }
  return c;
}

// γM0, γM1 and (third factor) γM2 of one design situation.
int Factor_Rows(int area, int c, double *m0, double *m1, double *m2, int with_m2, int bolts_note) {
  // Without the third factor the block ends after two rows, and neither m2 nor bolts_note has an
  // effect. With all three factors it takes 54 pixels, with the note 5 + 23 more, 82 in all.
  c = Gamma_Row(area, c, nullptr, "M0", m0, "Querschnittsversagen", nullptr);
  c = Gamma_Row(area, c, nullptr, "M1", m1, "Stabilitätsversagen", nullptr);
  if (!with_m2) return c;
  c = Gamma_Row(area, c, nullptr, "M2", m2, "Bruchversagen infolge Zug", nullptr);
  if (bolts_note)
    c = Clause_Row(area, c + 5, CLAUSE_ROW, nullptr, "Beanspruchbarkeit von Schraube,",
                   "Schweißnaht, Blech auf Lochleibung");
  return c;
}

// The no-situation group drops the heading for the permanent and transient situation and adds the
// note on bolts, welds and bearing instead. The accidental block depends on its own group alone
// and edits the separate _acc fields.
int Partial_Factor_Rows(int area, int c, NAD_EC3_1_Record *r, const int *g) {
  const int no_situation = g[EC3_GROUP_NO_SITUATION];
  const int with_m2 = g[EC3_GROUP_GAMMA_M2];
  const int next =
      Clause_Row(area, c, CLAUSE_ROW, "(1)", "Teilsicherheitsbeiwerte für", "Baustahl");
  if (!no_situation) Column_Text(area, c, "ständige und vorüber-", "gehende Situation");
  c = next;
  c = Factor_Rows(area, c, &r->gamma_M0, &r->gamma_M1, &r->gamma_M2, with_m2, no_situation);
  if (!g[EC3_GROUP_ACCIDENTAL]) return c;
  // An empty row serves as background for the situation heading. c is already behind it
  // afterwards, hence the step back by CLAUSE_ROW: from c 200 the row lies at 205, c becomes 228
  // and the text is placed around 205.
  c = Clause_Row(area, c + 5, CLAUSE_ROW, nullptr, nullptr, nullptr);
  Column_Text(area, c - CLAUSE_ROW, "außergewöhnliche", "Situation");
  // The last argument is 0 so that the bolts note is not repeated under the accidental factors.
  return Factor_Rows(area, c, &r->gamma_M0_acc, &r->gamma_M1_acc, &r->gamma_M2_acc, with_m2, 0);
}

// 6.3.2.2 and 6.3.2.3 (newer edition: 8.3.2.3 with λ̄LT,0 only). The f field
// follows the user-f box, the kc choice and field its clearing.
int LT_Buckling_Rows(int area, int c, NAD_EC3_1_Record *r, int newer) {
  const int black = S->text_colour;
  if (!newer) {
    c = Clause_Row(area, c, CLAUSE_ROW, "6.3.2.2", "Biegedrillknicken", nullptr);
    const int next = Clause_Row(area, c, 30, "(2)", "Allgemeiner Fall", nullptr);
    // The label of the box is continued by a second line drawn as plain text. The blanks in that
    // line keep a gap into which the subscript is set, at the measured width of the text before
    // it; a change of the wording has to be made in both strings.
    Add_Check_Box_to_Scrollable_View_Area(area, 62, c - 3, "Faktor f zur Modifizierung",
                                          S->small_font, black, &r->f_modifies_chi_LT,
                                          &S->editable);
    Add_NAD_Sheet_Text(S, area, 62, c + 9, "von ╝      ansetzen", 1);
    Add_NAD_Sheet_Text(S, area, 62 + Width_In("von ╝", S->small_font), c + 11, "LT", 1);
    c = next;
  }
  // Three lines of explanation: the row is one line taller.
  c = Clause_Row(area, c + 5, CLAUSE_ROW + 11, newer ? "8.3.2.3" : "6.3.2.3",
                 "Biegedrillknicken gewalzter oder", "gleichartig geschweißter Querschnitte");
  Add_EC3_1_NAD_Row(area, c, ROW, "(1)", nullptr, nullptr, S->normal_font);
  Symbol(area, NAD_SHEET_SYMBOL_X, c, "┼", "LT,0");
  Add_NAD_Sheet_Value(S, area, NAD_SHEET_VALUE_X, c, &r->lambda_LT0, "%5.2f", nullptr);
  Add_NAD_Sheet_Description(
      S, area, c, newer ? "bezogener Schlankheitsgrad" : "Schlankheitsgrad Gl. (6.57)", nullptr);
  c += ROW;
  // The newer edition ends here, so beta, f and kc cannot be edited on its page, although the
  // record still carries their values.
  if (newer) return c;

  Add_EC3_1_NAD_Row(area, c, ROW, nullptr, "╗", nullptr, S->normal_font);
  Add_NAD_Sheet_Value(S, area, NAD_SHEET_VALUE_X, c, &r->beta_LT, "%5.2f", nullptr);
  Add_NAD_Sheet_Description(S, area, c, "Korrekturfaktor Gl. (6.57)", nullptr);
  c += ROW;

  // With f given, the f field is open and the kc choice and kc field are closed. Without it the kc
  // choice is open, and the kc field too if kc_from_table is 0. The pointers are chosen while
  // drawing, so after a click on the box or a radio button the page has to be drawn again for the
  // fields to follow.
  const int f_given = r->f_given != 0;
  int *f_enabled = f_given ? &S->editable : &S->read_only;
  int *kc_choice_enabled = f_given ? &S->read_only : &S->editable;
  int *kc_enabled = !f_given && !r->kc_from_table ? &S->editable : &S->read_only;
  Add_EC3_1_NAD_Row(area, c, ROW, "(2)", nullptr, nullptr, S->normal_font);
  Add_Check_Box_to_Scrollable_View_Area(area, NAD_SHEET_SYMBOL_X, c, "Faktor f vorgeben",
                                        S->small_font, black, &r->f_given, &S->editable);
  Text_With_Subscript(area, NAD_SHEET_TEXT_X, c, "Abminderungsfaktor ╝", "LT", 1, black);
  c += ROW;
  Add_EC3_1_NAD_Row(area, c, ROW, nullptr, "f", nullptr, S->normal_font);
  Add_NAD_Sheet_Value(S, area, NAD_SHEET_VALUE_X, c, &r->f_value, "%5.3f", f_enabled);
  c += ROW;

  // One row of 36 pixels, twice ROW, holds both radio buttons and their two explanations, so c
  // moves on only after all of them are placed.
  Add_EC3_1_NAD_Row(area, c, 36, "(2)", nullptr, nullptr, S->normal_font);
  // Both buttons are bound to kc_from_table and differ in the value they stand for, 1 for the
  // table and 0 for the entered coefficient.
  Add_Radio_Button_to_Scrollable_View_Area(area, NAD_SHEET_SYMBOL_X, c, "aus Tabelle 6.6",
                                           S->small_font, black, 1, &r->kc_from_table,
                                           kc_choice_enabled);
  Add_Radio_Button_to_Scrollable_View_Area(area, NAD_SHEET_SYMBOL_X, c + ROW, "k   vorgeben",
                                           S->small_font, black, 0, &r->kc_from_table,
                                           kc_choice_enabled);
  // The subscript in the gap of the second button's label is a separate text and does not follow
  // the button's state by itself. It is therefore coloured by the same condition that opens the
  // choice: f not given and the page editable.
  const int c_colour = !f_given && S->editable ? black : S->separator_colour;
  Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_SYMBOL_X + Width_In("k", S->small_font),
                                   c + ROW + 2, "c", S->small_font, c_colour, 0);
  Text_With_Subscript(area, NAD_SHEET_TEXT_X, c, "Abminderungsfaktor ╝", "LT", 1, black);
  Text_With_Subscript(area, NAD_SHEET_TEXT_X, c + ROW, "Korrekturbeiwert k", "c", 1, black);
  c += 36;
  Add_EC3_1_NAD_Row(area, c, ROW, nullptr, nullptr, nullptr, S->normal_font);
  Symbol(area, NAD_SHEET_SYMBOL_X, c, "k", "c");
  Add_NAD_Sheet_Value(S, area, NAD_SHEET_VALUE_X, c, &r->kc_value, "%5.3f", kc_enabled);
  return c + ROW;
}

// Both section functions call this themselves, so that they can also be used without
// Draw_EC3_NAD_Sheet.
void Prepare(int editable) {
  Prepare_NAD_Sheet_State(S, editable, NAD_SHEET_ROW_RGB, NAD_SHEET_TITLE_RGB, NAD_EC3_GREY_RGB);
}

} // namespace

// On entry *y is the place of the first heading, on return that of the next section's heading. The
// rule groups are selected before g and the edition flag are used, since these decide which rows
// and clause numbers appear.
void Draw_EC3_1_NAD_Sections(int area, int *y, NAD_EC3_1_Record *record, int editable) {
  Select_EC3_Rule_Groups();
  Prepare(editable);
  const int *g = EC3_Rule_Groups;
  const int newer = EC3_New_Edition_Clauses;
  int c = Open_Section(area, *y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", EC3_PAGE_1_1, 1);
  if (c) {
    if (g[EC3_GROUP_BOW_IMPERFECTIONS]) c = Bow_Imperfection_Rows(area, c, record, newer) + 5;
    // The general clause row is shared by the partial factors and lateral torsional buckling, so
    // it appears once if either group is on.
    if (g[EC3_GROUP_PARTIAL_FACTORS] || g[EC3_GROUP_LT_BUCKLING])
      c = Clause_Row(area, c, CLAUSE_ROW, newer ? "8.1" : "6.1", "Allgemeines", nullptr);
    if (g[EC3_GROUP_PARTIAL_FACTORS]) c = Partial_Factor_Rows(area, c, record, g) + 5;
    if (g[EC3_GROUP_LT_BUCKLING]) c = LT_Buckling_Rows(area, c, record, newer);
  }
  *y = Next_Section(*y, c);
  // *y has already been moved behind the first section, so leaving here creates no gap for the
  // fire part.
  if (!g[EC3_GROUP_FIRE]) return;
  c = Open_Section(area, *y, "EN 1993-1-2 (Eurocode 3, Brandfall)", EC3_PAGE_1_2, 0);
  if (c) {
    c = Clause_Row(area, c, CLAUSE_ROW, "2.3", "Mechanisches Verhalten", nullptr);
    c = Gamma_Row(area, c, "(1)", "M,fi", &record->gamma_M_fi, "Materialsicherheit (Brandfall)",
                  nullptr);
  }
  *y = Next_Section(*y, c);
}

// A section whose group is off is skipped without touching *y, so the following one moves up. A
// closed section, in contrast, still takes the 30 pixels of its heading.
void Draw_EC3_8_NAD_Sections(int area, int *y, NAD_EC3_8_Record *record, int editable) {
  Select_EC3_Rule_Groups();
  Prepare(editable);
  const int *g = EC3_Rule_Groups;
  const int newer = EC3_New_Edition_Clauses;
  NAD_EC3_8_Record *r = record;
  // Joints need three groups at once: their factors are left out as soon as partial factors are
  // off or the factors are split by design situation.
  if (g[EC3_GROUP_PARTIAL_FACTORS] && g[EC3_GROUP_NO_SITUATION] && g[EC3_GROUP_JOINTS]) {
    int c = Open_Section(area, *y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", EC3_PAGE_1_8, 1);
    if (c) {
      if (newer) {
        c = Clause_Row(area, c, CLAUSE_ROW, "4.3.2", "Teilsicherheitsbeiwerte für", "Anschlüsse");
      } else {
        c = Clause_Row(area, c, CLAUSE_ROW, "2.2", "Allgemeine Anforderungen", nullptr);
        c = Clause_Row(area, c, CLAUSE_ROW, "(2)", "Teilsicherheitsbeiwerte für", "Anschlüsse");
      }
      // The subscript is a format string for the number at the same index, and value points
      // straight into the record.
      struct Joint_Row {
        const char *subscript;
        double *value;
        const char *explanation;
      } rows[7] = {{"M%d", &r->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)"},
                   {"M3,ser", &r->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
                   {"M%d", &r->gamma_M4, "Injektionsschrauben"},
                   {"M%d,ser", &r->gamma_M6_ser, "Bolzen (GZG)"},
                   {"M%d", &r->gamma_M7, "Vorspannung hochfester Schrauben"},
                   {"M%d", &r->gamma_M5, "Hohlprofile in Fachwerken"},
                   {"Mu", &r->gamma_Mu, "Verankerung"}};
      // Runs parallel to rows and has to be reordered with it; the numbers do not rise, as 7
      // stands before 5.
      static const int numbers[7] = {3, 3, 4, 6, 7, 5, 0};
      for (int i = 0; i < 7; i++) {
        char subscript[16];
        // Index 3 turns "M%d,ser" and 6 into "M6,ser". "M3,ser" and "Mu" contain no conversion, so
        // their number is an unused argument, which printf-style functions ignore.
        snprintf(subscript, sizeof subscript, rows[i].subscript, numbers[i]);
        c = Gamma_Row(area, c, nullptr, subscript, rows[i].value, rows[i].explanation, nullptr);
      }
    }
    *y = Next_Section(*y, c);
  }
  if (g[EC3_GROUP_PLATE_BUCKLING]) {
    int c = Open_Section(area, *y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", EC3_PAGE_1_5, 0);
    if (c) {
      c = Clause_Row(area, c, CLAUSE_ROW, newer ? "5.1" : "3.3", "Schubverzerrungen", nullptr);
      Add_EC3_8_NAD_Row(area, c, ROW, "(1)", "Anmerk.", nullptr, S->normal_font);
      Add_NAD_Sheet_Description(S, area, c, "Anmerkungen", nullptr);
      // The two buttons store the note number itself, 2 or 3, in shear_lag_note; another value in
      // the record matches neither of them.
      Add_Radio_Button_to_Scrollable_View_Area(area, 142, c, "2", S->normal_font, S->text_colour, 2,
                                               &r->shear_lag_note, &S->editable);
      Add_Radio_Button_to_Scrollable_View_Area(area, 182, c, "3", S->normal_font, S->text_colour, 3,
                                               &r->shear_lag_note, &S->editable);
      // c still points at the row of the notes, whose returned y was not used, so ROW is added
      // here together with the gap of 5.
      c = Clause_Row(area, c + ROW + 5, CLAUSE_ROW, newer ? "7.1" : "5.1", "Schubbeulen", nullptr);
      Add_EC3_8_NAD_Row(area, c, ROW, "(2)", "┴", nullptr, S->normal_font);
      Add_NAD_Sheet_Description(S, area, c, "Beiwert", nullptr);
      Add_NAD_Sheet_Value(S, area, NAD_SHEET_VALUE_X, c, &r->eta, "%5.2f", nullptr);
      c += ROW;
    }
    *y = Next_Section(*y, c);
  }
  if (g[EC3_GROUP_FATIGUE]) {
    int c = Open_Section(area, *y, "EN 1993-1-9 (Eurocode 3, Ermüdung)", EC3_PAGE_1_9, 0);
    if (c) {
      c = Clause_Row(area, c, CLAUSE_ROW, "3", "Bemessungskonzepte", nullptr);
      const int next = Clause_Row(area, c, CLAUSE_ROW, "(7)", "Teilsicherheitsbeiwerte für",
                                  "die Ermüdungsfestigkeit");
      // This heading spans both value columns: low consequences stand in the symbol column, high
      // ones in the usual value column.
      Column_Text(area, c, "     Schadensfolgen       ", "  niedrig             hoch");
      c = next;
      // Index 0 is damage tolerance and index 1 failure without warning in low, high and concepts
      // alike; a mix-up would bind a cell to the wrong factor.
      double *low[2] = {&r->gamma_Mf_dt_low, &r->gamma_Mf_sl_low};
      double *high[2] = {&r->gamma_Mf_dt_high, &r->gamma_Mf_sl_high};
      static const char *const concepts[2] = {"Schadenstoleranz", "Versagen ohne Vorankündigung"};
      for (int i = 0; i < 2; i++) {
        Add_EC3_8_NAD_Row(area, c, ROW, nullptr, nullptr, nullptr, S->normal_font);
        // The symbol moves left to x 37 because its usual column holds the first value here.
        Symbol(area, 37, c, "└", "Mf");
        Add_NAD_Sheet_Value(S, area, NAD_SHEET_SYMBOL_X, c, low[i], "%5.2f", nullptr);
        Add_NAD_Sheet_Value(S, area, NAD_SHEET_VALUE_X, c, high[i], "%5.2f", nullptr);
        Add_NAD_Sheet_Description(S, area, c, concepts[i], nullptr);
        c += ROW;
      }
    }
    *y = Next_Section(*y, c);
  }
  if (g[EC3_GROUP_CRANE_RUNWAYS]) {
    int c = Open_Section(area, *y, "EN 1993-6 (Eurocode 3, Kranbahnen)", EC3_PAGE_6, 0);
    if (c) {
      c = Clause_Row(area, c, CLAUSE_ROW, "7.5", "Elastisches Verhalten", nullptr);
      c = Gamma_Row(area, c, "(1)", "M,ser", &r->gamma_M_ser, "Materialsicherheit (GZG)", nullptr);
    }
    *y = Next_Section(*y, c);
  }
}

// A null record gives -1 before the area is cleared, so its former content stays.
int Draw_EC3_NAD_Sheet(int area, NAD_EC3_Record *record, int editable) {
  if (!record) return -1;
  // The flag is set before the query, so a later change of the variable has no effect in this
  // process. Only 0 and 1 choose an edition; other results leave EC3_New_Edition_Clauses as it
  // was.
  if (!Edition_Read) {
    Edition_Read = 1;
    const int version = Get_NAD_Version_Env(3);
    if (version == 0)
      EC3_New_Edition_Clauses = 0;
    else if (version == 1)
      EC3_New_Edition_Clauses = 1;
  }
  Prepare(editable);
  Clear_Scrollable_View_Area(area);
  int y = 20;
  // The order of the two calls is the order on the page, as the second continues at the y left by
  // the first.
  Draw_EC3_1_NAD_Sections(area, &y, &record->ec3_1, editable);
  Draw_EC3_8_NAD_Sections(area, &y, &record->ec3_8, editable);
  Finish_Scrollable_View_Area(area);
  return 0;
}
