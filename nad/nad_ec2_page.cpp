// Editor page of the EN 1992 parameters: the clause rows of EN 1992-1-1,
// EN 1992-1-2 and EN 1992-2, bound straight to the fields of the record.
#include "nad/nad_ec2_page.h"

#include "nad/nad_app.h"
#include "nad/nad_sheet.h"
#include "widgets/textconv.h"
#include "widgets/viewarea.h"

// Glyph bytes of the screen font.
#define SG_DELTA "\xA3"
// Keep each glyph a literal of its own. A hex escape takes in all hex digits that follow, so
// "\xA3c" would be one escape, while SG_DELTA "c" joins two separate characters.
#define SG_THETA "\xB0"
#define SG_BETA "\xBB"
#define SG_GAMMA "\xC0"
#define SG_ETA "\xC1"
#define SG_LAMBDA "\xC5"
#define SG_MU "\xC6"
#define SG_NU "\xC7"
#define SG_RHO "\xCB"
#define SG_ALPHA "\xE0"

// Tells per page part whether its rows are drawn. Add_NAD_Sheet_Part gets the address of an entry,
// and Draw_EC2_NAD_Sheet reads the entry afterwards. The values outlive a drawing, so a part keeps
// its state when the page is drawn again.
int EC2_Page_Expanded[EC2_PAGE_PARTS] = {1, 0, 1};

// Fonts, colours and the flags editable and read_only of this page. Controls are given the
// addresses of these flags, so the state has to live longer than one drawing and cannot be a local
// of Draw_EC2_NAD_Sheet.
static NAD_Sheet_State EC2_Sheet;
// The area and record of the drawing under way.
static int Page_Area = -1;
// Set while Draw_EC2_NAD_Sheet runs and null otherwise. Annex_Choice reads the variant through it
// without a test, so that helper must not be called outside a drawing.
static NAD_EC2_Record *Page_Record = nullptr;

// The groups have to be chosen by Select_EC2_Rule_Groups before the first call. The same position
// can govern rows in several parts: 2 stands for the alpha_cc row of buildings and bridges and
// also for the bridge stress limits.
static int Rule(int position) {
  return EC2_Rule_Groups[position];
}

// The clause and description boxes of a rule group of the given height,
// drawn before its texts so that no text of the group lies under a box.
static void Box(int y, int height) {
  // A row with a height and empty texts gives the boxes alone; Row does the reverse, with texts
  // and height 0. The height passed in has to equal the sum of the rows that follow, so adding or
  // resizing a row means changing the Box call of its group too.
  Add_NAD_Sheet_Row(&EC2_Sheet, Page_Area, y, height, "", "", "", EC2_Sheet.normal_font);
}

// A description of up to three lines at y within the explanation column,
// its lines kept room - 15 above y (0: the row's height); returns the base
// line for a further line.
static int Description(int y, int room, const char *first, const char *second = nullptr,
                       const char *third = nullptr) {
  // Missing lines go on as null pointers and the count stays 3.
  const char *const lines[3] = {first, second, third};
  return Add_NAD_Sheet_Fitted_Description(&EC2_Sheet, Page_Area, y, room, lines, 3);
}

// The texts of a row: the clause or paragraph and a description of up to
// three lines; returns the y of the next row. room is the height free for
// the description when rows without one follow (0: the row's height).
static int Row(int y, int height, const char *clause, const char *first = nullptr,
               const char *second = nullptr, const char *third = nullptr, int room = 0) {
  // Draws at y and only computes the next position. Callers with a field in the same row ignore
  // the result, place the field at the old y and then add the height themselves; callers without
  // one take the result directly.
  Add_NAD_Sheet_Row(&EC2_Sheet, Page_Area, y, 0, clause, "", "", EC2_Sheet.normal_font);
  Description(y, room ? room : height, first, second, third);
  return y + height;
}

// A function picture beside the choice rows from y on, height high: from
// the rows' top (above pixels over y) to above the first text line of the
// next row, which may start 13 above that row's y. The bitmaps are drawn at
// these sizes: 177 wide, height + above - 14 high.
enum { PICTURE_ABOVE = 5, PICTURE_CLEAR_BELOW = 15 };
// With y 100, height 50 and the usual 5 above, the picture reaches from 95 to 135, which is 41
// rows of pixels counting both ends. Another height or offset needs a bitmap of another size.
static void Picture(const char *bitmap, int y, int height, int above = PICTURE_ABOVE) {
  Add_Picture_to_Scrollable_View_Area(Page_Area, bitmap, NAD_SHEET_TEXT_X, y - above,
                                      NAD_SHEET_RIGHT, y + height - PICTURE_CLEAR_BELOW,
                                      EC2_Sheet.white_key);
}

static void Text(int x, int y, const char *text) {
  Add_NAD_Sheet_Text(&EC2_Sheet, Page_Area, x, y, text, 0);
}

static void Small_Text(int x, int y, const char *text) {
  Add_NAD_Sheet_Text(&EC2_Sheet, Page_Area, x, y, text, 1);
}

static void Symbol(int x, int y, const char *glyph, const char *index) {
  Add_NAD_Sheet_Symbol(&EC2_Sheet, Page_Area, x, y, glyph, index);
}

// A value field; enabled null means the editable flag.
static void Value(int x, int y, double *value, const char *format, int *enabled = nullptr) {
  Add_NAD_Sheet_Value(&EC2_Sheet, Page_Area, x, y, value, format, enabled);
}

// The symbol at x 67 and its value at x 136.
static void Symbol_Value(int y, const char *glyph, const char *index, double *value,
                         const char *format = "%5.2f", int *enabled = nullptr) {
  Symbol(NAD_SHEET_SYMBOL_X, y, glyph, index);
  Value(NAD_SHEET_VALUE_X, y, value, format, enabled);
}

static void Grey_Line(int x1, int x2, int y) {
  Add_Line_to_Scrollable_View_Area(Page_Area, x1, y, x2, y, EC2_Sheet.separator_colour);
}

// Fields of a choice row of the given height; the picture fills the
// explanation column beside both rows.
struct Choice_Item {
  const char *glyph;
  // The leading blanks of an index move it clear of the glyph, so they are part of the layout and
  // must not be trimmed.
  const char *index;
  const char *format;
  // Null for a choice without a picture of its own, as with k2 and k4, which share one drawn
  // beside both.
  const char *bitmap;
  int short_function_text;
  const char *x_text;
};

// picture_above: how far above y the picture starts (less where the row
// above needs the room for its description).
static int Choice(int y, int height, const Choice_Item &item, int *form, double *value,
                  int *enabled = nullptr, const NAD_Function_Layout *layout = nullptr,
                  int picture_above = PICTURE_ABOVE) {
  // The picture's top and bottom are worked out here, so a caller gives just the row's y and
  // height. The members are not in the order of Choice_Item: x_text and the short text flag come
  // before format and bitmap.
  const NAD_Function_Choice choice = {
      item.glyph,  item.index,  item.x_text,       item.short_function_text,
      item.format, item.bitmap, y - picture_above, y + height - PICTURE_CLEAR_BELOW};
  Add_NAD_Function_Choice_Laid_Out(&EC2_Sheet, Page_Area, y, &choice, layout, form, value, enabled);
  return y + height;
}

// A choice whose function the German annex fixes: with the variant word set,
// the constant shows without "x" (where both_forms) and the function shows
// "s. NA-DE" in place of its x.
static int Annex_Choice(int y, int height, const Choice_Item &item, int *form, double *value,
                        int both_forms) {
  // Without the variant word this is a plain Choice. With it, a form other than 2 still shows an
  // editable constant, and form 2 is drawn by hand below, because the function's coefficient is
  // replaced by a reference to the annex.
  if (!Page_Record->variant) return Choice(y, height, item, form, value);
  if (*form != 2) {
    Choice_Item plain = item;
    if (both_forms) plain.x_text = "";
    return Choice(y, height, plain, form, value);
  }
  // Both buttons stay bound to form, 1 in the upper row and 2 in the lower one 18 pixels further
  // down, so the user can still go back to the constant.
  for (int k = 1; k <= 2; k++)
    Add_Radio_Button_to_Scrollable_View_Area(Page_Area, NAD_SHEET_CHOICE_X, y + 18 * (k - 1),
                                             "    ", EC2_Sheet.normal_font, EC2_Sheet.text_colour,
                                             k, form, &EC2_Sheet.editable);
  Text(NAD_SHEET_CHOICE_X, y, item.glyph);
  Small_Text(75, y + 2, item.index);
  // The hint keeps clear of a long index and ends before the picture.
  const char *ignored = "(Fkt. wird ignoriert)";
  // The hint starts at 105, or behind the index when that reaches further: a 20 pixel index ends
  // at 96 and leaves 105, one of 40 pixels gives 116. The last test then pulls the hint left if it
  // would run into the text column, and it takes precedence over the index.
  const int index_end = 75 + Get_Text_Width_In_Font(item.index, EC2_Sheet.small_font) + 1;
  int hint_x = index_end > 105 ? index_end : 105;
  const int hint_width = Get_Text_Width_In_Font(ignored, EC2_Sheet.small_font);
  if (hint_x + hint_width > NAD_SHEET_TEXT_X) hint_x = NAD_SHEET_TEXT_X - hint_width;
  Small_Text(hint_x, y, ignored);
  Text(NAD_SHEET_CHOICE_X, y + 18, item.glyph);
  Small_Text(75, y + 20, item.index);
  Text(NAD_SHEET_VALUE_X, y + 18, "s. NA-DE");
  if (item.bitmap) Picture(item.bitmap, y, height);
  return y + height;
}

// "/ γc" behind a coefficient that the page shows divided by γc.
static void Over_Gamma_c(int x, int y) {
  // The index stands 15 pixels behind the start of the text, just past the slash, the blank and
  // the glyph. A change of the normal font would need another offset.
  Text(x, y, "/ " SG_GAMMA);
  Small_Text(x + 15, y + 2, "c");
}

// ---- Rule groups shared by building rules and bridges -----------------------

// 2.4.2.4(1): γc and γs per design situation, the further situations with
// position 1.
static int Partial_Factor_Rows(int y, double *gamma_c, double *gamma_s) {
  // Takes 23 + 18 per situation + 7 pixels: 102 with all four situations, 48 with one. The
  // callers' boxes count on these two heights. Both arrays are indexed by design situation, so the
  // labels have to stay in that order.
  static const char *const situations[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben",
                                            "außergewöhnlich"};
  Row(y, 23, "(1)", "im Grenzzustand der Tragfähigkeit", "Bemessungssituation:");
  Symbol(97, y + 2, SG_GAMMA, "   c");
  Symbol(156, y + 2, SG_GAMMA, "   s");
  Grey_Line(NAD_SHEET_SYMBOL_X, 186, y + 9);
  y += 23;
  const int count = Rule(EC2_GROUP_FURTHER_SITUATIONS) ? 4 : 1;
  for (int i = 0; i < count; i++) {
    Row(y, 18, "", situations[i]);
    Value(NAD_SHEET_PAIR_X, y, &gamma_c[i], "%5.2f");
    Value(NAD_SHEET_VALUE_X, y, &gamma_s[i], "%5.2f");
    y += 18;
  }
  return y + 7; // an empty row
}

// 3.1.6: αcc with position 2, αct with position 3.
static int Strength_Factor_Rows(int y, const char *cc_paragraph, double *alpha_cc,
                                const char *ct_paragraph, double *alpha_ct) {
  // Computes the box from the same two conditions as the rows below: 107 with both factors, 57
  // with alpha_cc alone, 73 with alpha_ct alone. The conditions have to be changed together.
  Box(y, 23 + (Rule(2) ? 34 : 0) + (Rule(3) ? 50 : 0));
  y = Row(y, 23, "3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
  if (Rule(2)) {
    Row(y, 34, cc_paragraph, "Abminderungsbeiwert für die", "Betondruckfestigkeit");
    Symbol_Value(y, SG_ALPHA, "   cc", alpha_cc);
    y += 34;
  }
  if (Rule(3)) {
    Row(y, 50, ct_paragraph, "Abminderungsbeiwert für die", "Betonzugfestigkeit");
    Symbol_Value(y, SG_ALPHA, "   ct", alpha_ct);
    y += 50;
  }
  return y;
}

static const Choice_Item NU_MIN = {"   " SG_NU "     ",   "min", "%5.3f",
                                   "NAD\\NAD_Func2a.bmp", 1,     "   x    "};
static const NAD_Function_Layout NU_MIN_LAYOUT = {0, "%5.3f", 121, "%6.4f", nullptr};

// 6.2.2(1): C_Rd,c / γc, the choice for ν_min and k1.
static int Shear_Resistance_Rows(int y, const char *paragraph, double *C_Rdc, int *form_v_min,
                                 double *v_min, double *k1) {
  Row(y, 20, paragraph, "Beiwerte zur Ermittlung des", "Querkraftwiderstandes");
  Symbol(NAD_SHEET_SYMBOL_X, y, "C", "   Rd,c");
  Value(121, y, C_Rdc, "%5.2f");
  Over_Gamma_c(171, y);
  y += 20;
  // Choice returns the y of the next row, but the division sign belongs beside the function row of
  // this choice, 18 below its start. It appears for form 2 only, where the field holds the
  // coefficient that is divided; a constant is the finished value.
  const int choice_y = y;
  y = Choice(y, 50, NU_MIN, form_v_min, v_min, nullptr, &NU_MIN_LAYOUT);
  if (*form_v_min == 2) Over_Gamma_c(179, choice_y + 18); // 2 px clear of the field
  Symbol_Value(y, "k", "   1", k1);
  return y + 18;
}

// 6.2.3: limits of the strut angle, αcw and the choice for ν1.
static int Strut_Rows(int y, const char *cw_paragraph, double *min_cot, double *max_cot,
                      double *alpha_cw, int *form_nu1, double *nu1, const char *bitmap) {
  // Brings its own box of 215, so callers leave these rows out of theirs. The bridge group, for
  // instance, counts 111 for its shear rows and stops before this one.
  Box(y, 215);
  y = Row(y, 25, "6.2.3", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
  y = Row(y, 23, "(2)", "Grenzen für die Druckstrebenneigung");
  Row(y, 20, "", "untere Grenze");
  Text(63, y, "min  cot " SG_THETA);
  Value(142, y, min_cot, "%5.2f");
  y += 20;
  Row(y, 20, "", "obere Grenze");
  Text(63, y, "max cot " SG_THETA);
  Value(142, y, max_cot, "%5.2f");
  y += 20;
  y = Row(y, 23, cw_paragraph, "Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit");
  Row(y, 25, "", "Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt");
  Symbol_Value(y, SG_ALPHA, "   cw", alpha_cw);
  y += 25;
  y = Row(y, 23, "", "Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton");
  // Not static like the other items, since the bitmap changes with the caller: buildings pass a
  // picture, bridges pass null.
  const Choice_Item item = {"   " SG_NU "     ", "1", "%5.3f", bitmap, 1, "   x    "};
  return Choice(y, 56, item, form_nu1, nu1);
}

// 9.5.2(2): the choice for As,min of columns and its lower bound.
static int Column_Reinforcement_Rows(int y, int *form, double *As_min, double *min_As_min) {
  // The group starts 5 pixels lower and is 83 high, so it takes up 88 in all.
  Box(y + 5, 83);
  y = Row(y + 5, 20, "9.5.2", "Mindestbewehrung für Stützen [cm²]");
  static const Choice_Item item = {"   A     ",           "s,min", "%5.2f",
                                   "NAD\\NAD_Func3a.bmp", 1,       "   x    "};
  static const NAD_Function_Layout layout = {0, "%5.2f", 0, "%5.3f", nullptr};
  Row(y, 40, "(2)");
  y = Choice(y, 40, item, form, As_min, nullptr, &layout);
  // Three pixels left of the choice column: the index clears both the A and
  // the field.
  Text(NAD_SHEET_CHOICE_X - 3, y, "   min A");
  Small_Text(99, y + 2, "s,min");
  // This field is a ratio, shown in front of Ac, and not an area like the one above it. Both
  // callers bind it to a rho_min_columns field; 0.002 there means a lower bound of 0.2 percent of
  // the concrete section.
  Value(NAD_SHEET_VALUE_X, y, min_As_min, "%5.3f");
  Text(186, y, "A");
  Small_Text(194, y + 2, "c"); // close to the A, clear of the text column
  return y + 23;
}

// 6.8.7: k1 of the fatigue strength of concrete.
static int Fatigue_Strength_Rows(int y, const char *paragraph, double *k1) {
  // Has a box of its own, so a caller must not count these 66 pixels in the box of the group
  // before.
  Box(y, 66);
  Row(y, 36, "6.8.7", "Nachweis gegen Ermüdung des", "Betons unter Druck- oder",
      "Querkraftbeanspruchung");
  y += 36;
  Row(y, 30, paragraph, "Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons");
  Symbol_Value(y, "k", "   1", k1);
  return y + 30;
}

// ---- EN 1992-1-1 ------------------------------------------------------------

static int Draw_Cover_Group(int y, NAD_EC2_Record *r) {
  Box(y, 385);
  y = Row(y, 20, "4.4.1.2", "Mindestbetondeckung");
  // The description and the shown page's hints run on beside the first
  // exposure classes.
  Row(y, 30, "(5)");
  // The room of 120 is this row's 30 plus the first five exposure rows of 18. It ends exactly
  // where the sixth row brings its own description, so the two texts cannot meet.
  const int hint_y = Description(y, 120, "Mindestbetondeckung in Abhängig-",
                                 "keit von der Expositionsklasse [cm]");
  // Shown on the read-only page alone. The hints continue at the base line that Description
  // returned, so they move along when the text above takes another number of lines.
  if (!EC2_Sheet.editable) {
    Small_Text(NAD_SHEET_TEXT_X, hint_y, "für die Anforderungsklasse S4");
    Small_Text(NAD_SHEET_TEXT_X, hint_y + 11, "(vgl. Tabelle 4.4N)");
  }
  Text(59, y + 6, "Exp.");
  // The index a little further right than its blanks place it: clear of C.
  Text(94, y + 6, "C");
  Small_Text(96, y + 8, "  min,dur");
  Symbol(150, y + 6, SG_DELTA "c", "     dur," SG_GAMMA);
  Grey_Line(59, 197, y + 12);
  y += 30;
  for (int i = 0; i < 12; i++) {
    Row(y, 18, i == 5 ? "(6)" : "");
    // The text for the safety element covers two rows, 2 * 18 = 36, while the row itself is 18
    // high. The following class has no description that it could hit.
    if (i == 5) Description(y, 36, "Mindestbetondeckung: additives", "Sicherheitselement [cm]");
    Text(59, y, r->exposure_names[i]);
    Value(94, y, &r->c_min_dur[i], "%5.2f");
    Value(150, y, &r->dc_dur_gamma[i], "%5.2f");
    y += 18;
  }
  Row(y, 32, "(7)", "Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]");
  Symbol_Value(y, SG_DELTA "c", "     dur,st", &r->dc_dur_st);
  y += 32;
  Row(y, 32, "(8)", "Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]");
  Symbol_Value(y, SG_DELTA "c", "     dur,add", &r->dc_dur_add);
  y += 32;
  y = Row(y, 23, "4.4.1.3", "Vorhaltemaß");
  Row(y, 32, "(1)P", "Vorhaltemaß für die", "Betondeckung [cm]");
  Symbol_Value(y, SG_DELTA "c", "     dev", &r->dc_dev);
  return y + 32;
}

static int Draw_Redistribution_Group(int y, NAD_EC2_Record *r) {
  // The sum of the rows: 28 + 22 + 3 * 18 for the plain coefficients and 2 * 50 for the two
  // choices give 204.
  Box(y, 204);
  y = Row(y, 28, "5.5", "Linear-elastische Berechnung mit", "begrenzter Umlagerung");
  Row(y, 22, "(4)", "Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte");
  // The array counts from 0 and the symbols from 1, so k1 is element 0 and k6 element 5. k2 and
  // k4, elements 1 and 3, come last because they can be a constant or a function.
  Symbol_Value(y, "k", "   1", &r->k_redistribution[0]);
  y += 22;
  Row(y, 18, "", "zur Ermittlung des erlaubten", "Umlagerungsverhältnisses");
  Symbol_Value(y, "k", "   3", &r->k_redistribution[2]);
  y += 18;
  Symbol_Value(y, "k", "   5", &r->k_redistribution[4]);
  y += 18;
  Symbol_Value(y, "k", "   6", &r->k_redistribution[5]);
  y += 18;
  // One picture beside both choices.
  const Choice_Item k2 = {"   k", "2", "%5.2f", nullptr, 0, "   x"};
  const Choice_Item k4 = {"   k", "4", "%5.2f", nullptr, 0, "   x"};
  // 100 is the height of both choices together. The items above carry a null bitmap so that Choice
  // does not draw a picture of its own over this one.
  Picture("NAD\\NAD_Func1.bmp", y, 100);
  y = Choice(y, 50, k2, &r->form_k2, &r->k_redistribution[1]);
  return Choice(y, 50, k4, &r->form_k4, &r->k_redistribution[3]);
}

static int Draw_Shear_Groups(int y, NAD_EC2_Record *r) {
  const int buildings = Rule(EC2_GROUP_BUILDINGS);
  static const Choice_Item nu = {"   " SG_NU "     ",   "", "%5.3f",
                                 "NAD\\NAD_Func2b.bmp", 1,  "   x    "};
  static const Choice_Item nul = {"   " SG_NU "     ",   "l", "%5.3f",
                                  "NAD\\NAD_Func2d.bmp", 1,   "   x    "};
  static const NAD_Function_Layout nul_layout = {121, "%5.3f", 0, nullptr, nullptr};

  // The 88 pixels between the two heights are the rows of Shear_Resistance_Rows, 20 + 50 + 18,
  // which appear for buildings only. The choice for nu remains in both cases.
  Box(y, buildings ? 184 : 96);
  y = Row(y, 25, "6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
  if (buildings)
    y = Shear_Resistance_Rows(y, "(1)", &r->C_Rdc_gamma_c, &r->form_v_min, &r->v_min_coeff,
                              &r->k1_shear);
  y = Row(y, 21, "(6)", "Festigkeitsabminderungsbeiwert", "für Querkraft");
  y = Choice(y, 50, nu, &r->form_nu, &r->nu_shear);

  if (Rule(11)) {
    Box(y, 73);
    y = Row(y, 23, "6.3.2(4)", "Festigkeitsabminderungsbeiwert", "für Torsion");
    // Torsion has no switch of its own: this row and the shear row above bind the same form_nu, so
    // a change of the form affects both. The value itself gets the read_only flag.
    y = Choice(y, 50, nu, &r->form_nu, &r->nu_torsion, &EC2_Sheet.read_only);
  }
  if (Rule(14)) {
    Box(y, 184);
    y = Row(y, 25, "11.6.1", "Querkraftbemesung, Bauteile ohne",
            "erforderliche Querkraftbewehrung");
    Row(y, 20, "(1)", "Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton");
    Symbol(NAD_SHEET_SYMBOL_X, y, "C", "   lRd,c");
    Value(121, y, &r->C_lRdc_gamma_c, "%5.2f");
    Over_Gamma_c(171, y);
    y += 20;
    static const Choice_Item vl_min = {"   " SG_NU "     ",   "l,min", "%5.3f",
                                       "NAD\\NAD_Func2c.bmp", 1,       "   x    "};
    static const NAD_Function_Layout vl_min_layout = {0, "%5.3f", 0, "%6.4f", nullptr};
    y = Choice(y, 50, vl_min, &r->form_vl_min, &r->vl_min_coeff, nullptr, &vl_min_layout);
    Symbol_Value(y, "k", "   l1", &r->kl1);
    y += 18;
    y = Row(y, 21, "(2)", "Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft");
    // A constant is multiplied by eta 1, so the symbol is put behind it; the function form shows
    // none here. The comma joins both calls under the if, and a semicolon in its place would draw
    // the index for the function as well.
    if (r->form_nul != 2) Text(171, y, SG_ETA), Small_Text(183, y + 2, "1");
    y = Choice(y, 50, nul, &r->form_nul, &r->nul_shear, nullptr, &nul_layout);
  }
  if (Rule(12)) {
    Box(y, 73);
    y = Row(y, 23, "", "Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion");
    if (r->form_nul != 2) Text(171, y, SG_ETA), Small_Text(183, y + 2, "1");
    y = Choice(y, 50, nul, &r->form_nul, &r->nul_torsion, &EC2_Sheet.read_only, &nul_layout);
  }
  if (Rule(13)) {
    Box(y, 53);
    y = Row(y, 23, "12.6.3", "Querkraftbemesung, Bauteile aus", "unbewehrtem Beton");
    Row(y, 30, "(2)", "Beiwert für die Bemessungs-", "spannung");
    Symbol(NAD_SHEET_SYMBOL_X, y, "k", "   p");
    // With the variant word set the page refers to the annex and offers no field, so k_p keeps its
    // value in the record but cannot be changed here.
    if (r->variant)
      Text(87, y, "s. NA-DE");
    else
      Value(121, y, &r->k_p, "%5.2f");
    y += 30;
  }
  if (buildings)
    y = Strut_Rows(y, "(3)", &r->min_cot_theta, &r->max_cot_theta, &r->alpha_cw, &r->form_nu1,
                   &r->nu1, "NAD\\NAD_Func7a.bmp");
  if (Rule(14)) {
    Box(y, 94);
    y = Row(y, 25, "11.6.2", "Querkraftbemesung, Bauteile mit",
            "erforderlicher Querkraftbewehrung");
    y = Row(y, 19, "(1)", "Festigkeitsabminderungsbeiwert für",
            "unter Querkraft geriss. Leichtbeton");
    static const Choice_Item nu1l = {"   " SG_NU "     ",   "1l", "%5.3f",
                                     "NAD\\NAD_Func7b.bmp", 1,    "   x    "};
    // Tests form_nu1l, the switch of this row, not form_nul of the rows above. The two forms can
    // differ, so the sign must follow its own switch.
    if (r->form_nu1l != 2) Text(171, y, SG_ETA), Small_Text(183, y + 2, "1");
    // The picture starts lower: the description above takes three lines.
    y = Choice(y, 50, nu1l, &r->form_nu1l, &r->nu1l, nullptr, &nul_layout, 2);
  }
  if (Rule(15)) {
    Box(y, 92);
    y = Row(y, 25, "6.2.4", "Schubkräfte zwischen Balkensteg",
            "und Gurten (Plattenbalken, Doppel-T)");
    Row(y, 20, "(4)", "Druckstrebenneigung für Zuggurte");
    Symbol_Value(y, "cot " SG_THETA, "           fz", &r->cot_theta_f_tension);
    y += 20;
    Row(y, 20, "", "Druckstrebenneigung für Druckgurte");
    Symbol_Value(y, "cot " SG_THETA, "           fd", &r->cot_theta_f_compression);
    y += 20;
    Row(y, 27, "(6)", "Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung");
    Symbol_Value(y, "k", "", &r->k_flanges);
    y += 27;
  }
  if (Rule(16)) {
    Box(y, 141);
    y = Row(y, 20, "6.2.5", "Schubkraftübertragung in Fugen");
    // The row is 49 high to hold three description lines on one side and the column heads on the
    // other. Heads and line are placed 24 and 30 below its top, just above the first value row.
    Row(y, 49, "(1)", "Rauhigkeitsbeiwerte c, " SG_MU " und " SG_NU, "in Abhängigkeit von der",
        "Oberflächenkategorie");
    Text(67, y + 24, "c");
    Text(115, y + 24, SG_MU);
    Text(163, y + 24, SG_NU);
    Grey_Line(62, 197, y + 30);
    y += 49;
    for (int i = 0; i < 4; i++) {
      // The label comes from the record and not from a local table, so the row shows the surface
      // names of the record being edited.
      Row(y, 18, "", r->interface_names[i]);
      Value(62, y, &r->c_interface[i], "%4.2f");
      Value(110, y, &r->mu_interface[i], "%4.2f");
      Value(158, y, &r->nu_interface[i], "%4.2f");
      y += 18;
    }
  }
  return y;
}

// 9.2.1.2 and 9.2.1.4: one β each.
static int Beta_Group(int y, const char *clause, const char *first, const char *second,
                      const char *index, double *beta, const char *meaning1, const char *meaning2) {
  // Counts 23 for the title and 30 for the value, the same for both clauses that use this helper.
  Box(y, 53);
  y = Row(y, 23, clause, first, second);
  Row(y, 30, "(1)", meaning1, meaning2);
  Symbol_Value(y, SG_BETA, index, beta, "%5.3f");
  return y + 30;
}

// Passes y from group to group: each one that is switched on draws its box, then its rows, and
// moves y past them, so the next group closes up without a gap when one is missing. A new group
// has to keep this pattern and return the advanced y.
static int Draw_Building_Groups(int y, NAD_EC2_Record *r) {
  const int buildings = Rule(EC2_GROUP_BUILDINGS);
  if (Rule(EC2_GROUP_PARTIAL_FACTORS)) {
    // 22 for the title, 102 or 48 from Partial_Factor_Rows and 27 for the service factors add up
    // to 151 or 97.
    Box(y, Rule(EC2_GROUP_FURTHER_SITUATIONS) ? 151 : 97);
    y = Row(y, 22, "2.4.2.4", "Teilsicherheitsbeiwerte für", "Beton und Betonstahl");
    y = Partial_Factor_Rows(y, r->gamma_c, r->gamma_s);
    Row(y, 20, "(2)", "im Grenzzustand der", "Gebrauchstauglichkeit");
    Value(NAD_SHEET_PAIR_X, y, &r->gamma_c_ser, "%5.2f");
    Value(NAD_SHEET_VALUE_X, y, &r->gamma_s_ser, "%5.2f");
    y += 20 + 7; // and an empty row
  }
  // The extra test avoids a box with a title and no factor when both rules are off.
  if (buildings && (Rule(2) || Rule(3)))
    y = Strength_Factor_Rows(y, "(1)P", &r->alpha_cc, "(2)P", &r->alpha_ct);
  if (Rule(4)) {
    Box(y, 95);
    y = Row(y, 23, "11.3.5", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
    Row(y, 34, "(1)", "Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "Leichtbeton");
    Symbol_Value(y, SG_ALPHA, "   lcc", &r->alpha_lcc);
    y += 34;
    Row(y, 38, "(2)", "Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "Leichtbeton");
    Symbol_Value(y, SG_ALPHA, "   lct", &r->alpha_lct);
    y += 38;
  }
  if (Rule(5)) {
    Box(y, 95);
    y = Row(y, 23, "12.3.1", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
    Row(y, 34, "(1)", "Abminderungsbeiwert für die", "Betondruckfestigkeit bei",
        "unbewehrtem Beton");
    Symbol_Value(y, SG_ALPHA, "   cc,pl", &r->alpha_cc_pl);
    y += 34;
    Row(y, 38, "", "Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "unbewehrtem Beton");
    Symbol_Value(y, SG_ALPHA, "   ct,pl", &r->alpha_ct_pl);
    y += 38;
  }
  if (Rule(6)) y = Draw_Cover_Group(y, r);
  if (Rule(32)) {
    Box(y, 54);
    y = Row(y, 20, "5.2", "Imperfektionen");
    Row(y, 34, "(5)", "Grundwert der Schiefstellung");
    Symbol(NAD_SHEET_SYMBOL_X, y, SG_THETA, "   0");
    // The fixed text supplies the "1/", so the user edits the denominator alone: 200 in the field
    // reads as 1/200.
    Text(121, y, "1/");
    Value(141, y, &r->theta0_denominator, "%5.0f");
    y += 34;
  }
  if (Rule(7)) y = Draw_Redistribution_Group(y, r);
  if (Rule(8)) {
    Box(y, 73);
    y = Row(y, 23, "5.8.3.1", "Grenzwerte der Schlankheit für", "Einzeldruckglieder");
    static const Choice_Item item = {"   " SG_LAMBDA "     ", "lim", "%5.2f",
                                     "NAD\\NAD_Func8.bmp",    1,     "   x    "};
    // With the variant word set the limit comes from the annex, so neither the switch nor the
    // coefficient can be edited and the picture is drawn directly. Both branches use 50 pixels and
    // fit the same box.
    if (r->variant) {
      Row(y, 50, "(1)");
      Text(NAD_SHEET_CHOICE_X, y, item.glyph);
      Small_Text(75, y + 2, item.index);
      Text(97, y, "s. NA-DE");
      Picture(item.bitmap, y, 50);
      y += 50;
    } else {
      Row(y, 50, "(1)");
      y = Choice(y, 50, item, &r->form_lambda_lim, &r->lambda_lim_coeff);
    }
  }
  if (Rule(9)) {
    Box(y, 63);
    y = Row(y, 25, "5.8.6", "Allgemeines Verfahren zur Ermittlung",
            "der Knicksicherheit (Th.II.O. im Zust.2)");
    // Lower in its row: the clause's description above takes three lines.
    Row(y, 38, "(3)");
    // Shifted down by 5, so the room shrinks from the row's 38 to 33 and the text still ends
    // within the row.
    Description(y + 5, 33, "Sicherheitsbeiwert für den E-Modul",
                "zur Berechnung von Formänderungen");
    Symbol_Value(y, SG_GAMMA, "   cE", &r->gamma_cE);
    y += 38;
  }
  if (Rule(10)) y = Draw_Shear_Groups(y, r);
  if (Rule(17)) {
    Box(y, 55);
    y = Row(y, 23, "6.8.4", "Nachweis gegen Ermüdung für", "Beton- und Spannstahl");
    Row(y, 32, "(1)", "Sicherheitsbeiwert für die", "Einwirkungen");
    Symbol_Value(y, SG_GAMMA, "   F,fat", &r->gamma_F_fat);
    y += 32;
    // The concrete check is a building rule with a box of its own, so the 55 above cover just the
    // partial factor for the loads.
    if (buildings) y = Fatigue_Strength_Rows(y, "(1)", &r->k1_fatigue);
  }
  if (Rule(18)) {
    Box(y, 72);
    y = Row(y, 20, "7.3.4", "Berechnung der Rissbreite");
    // The description runs on beside k4.
    Row(y, 20, "(3)", "Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem",
        "Rissbild", 52);
    Symbol_Value(y, "k", "   3", &r->k3_crack);
    y += 20;
    // Uses three decimals where k3 uses two, as the standard 0.425 would not show fully otherwise.
    Symbol_Value(y, "k", "   4", &r->k4_crack, "%5.3f");
    y += 32;
  }
  if (Rule(19)) {
    static const char *const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                           "Kragträger"};
    Box(y, 119);
    y = Row(y, 29, "7.4.2", "Begrenzung der Verformungen", "ohne direkte Berechnung");
    for (int i = 0; i < 5; i++) {
      Row(y, 18, i == 0 ? "(2)" : "");
      Text(67, y, "K");
      Small_Text(76, y + 2, systems[i]);
      Value(141, y, &r->K_system[i], "%5.2f");
      y += 18;
    }
    // Goes back over the five rows of 18 to their top, because the description belongs beside all
    // of them and not beside the first alone.
    const int top = y - 90;
    const int hint_y = Description(top, 90, "Biegeschlankheit:", "Beiwert zur Berücksichtigung des",
                                   "statischen Systems");
    if (!EC2_Sheet.editable) Small_Text(NAD_SHEET_TEXT_X, hint_y, "(vgl. Tabelle 7.4N)");
  }
  if (Rule(20)) {
    Box(y, 51);
    y = Row(y, 20, "8.2", "Stababstände von Betonstählen");
    Row(y, 31, "(2)", "Beiwert für den lichten Abstand zw.",
        "parellelen Einzelstählen od. Stahllagen");
    Symbol_Value(y, "k", "   1", &r->k1_bar_spacing);
    y += 31;
  }
  if (Rule(21)) {
    Box(y, 73);
    y = Row(y, 23, "9.2.1.1", "Mindestbewehrung für Balken [cm²]");
    static const Choice_Item item = {"   A     ",          "s,min", "%5.2f",
                                     "NAD\\NAD_Func5.bmp", 1,       "   x    "};
    Row(y, 50, "(1)");
    // The last argument 1 drops the "x" behind the constant when the variant word is set. The wall
    // reinforcement further down passes 0 and keeps it.
    y = Annex_Choice(y, 50, item, &r->form_As_min_beams, &r->As_min_beams, 1);
  }
  if (Rule(22))
    y = Beta_Group(y, "9.2.1.2", "Mindeststützmomente", "an gelenkigen Endauflagern", "   1",
                   &r->beta1, "Anteil des größten Feldmoments", "am Stützmoment");
  if (Rule(23))
    y = Beta_Group(y, "9.2.1.4", "Verankerung der unteren", "Bewehrung an Endauflagern", "   2",
                   &r->beta2, "Mindestanteil der Feldbewehrung", "an der unteren Bewehrung");
  if (Rule(24)) {
    Box(y, 90);
    y = Row(y, 20, "9.2.2", "Querkraftbewehrung");
    y = Row(y, 20, "(5)", "Mindestbewehrungsgrad der", "Querkraftbewehrung");
    static const Choice_Item item = {"   " SG_RHO "     ", "w,min", "%5.3f",
                                     "NAD\\NAD_Func6.bmp", 1,       "   x    "};
    y = Annex_Choice(y, 50, item, &r->form_rho_w_min, &r->rho_w_min_coeff, 1);
  }
  // Clause and rows are shared with the bridge part, which passes its own three fields, so a
  // layout change in the helper shows in both places.
  if (Rule(25) && buildings)
    y = Column_Reinforcement_Rows(y, &r->form_As_min_columns, &r->As_min_columns,
                                  &r->rho_min_columns);
  if (Rule(26)) {
    Box(y, 53);
    y = Row(y, 23, "9.6.2", "Vertikale Mindestbewehrung", "für Wände [cm²]");
    static const Choice_Item item = {"   A     ",           "s,vmin", "%5.3f",
                                     "NAD\\NAD_Func3b.bmp", 1,        "   x    "};
    Row(y, 30, "(1)");
    y = Annex_Choice(y, 30, item, &r->form_As_vmin_walls, &r->As_vmin_walls, 0);
  }
  return y;
}

// ---- EN 1992-1-2 ------------------------------------------------------------

static int Draw_Fire_Rows(int y, NAD_EC2_Record *r) {
  // With the variant word set both high-strength factors are fixed at 1.0, so their fields are
  // locked. gamma_M_fi is locked in either case, since Normalise_NAD_EC2_Record sets it to 1.0
  // after each complete read.
  int *fixed_by_annex = r->variant ? &EC2_Sheet.read_only : &EC2_Sheet.editable;
  Box(y, 48);
  y = Row(y, 23, "2.3", "Bemessungswerte der", "Materialeigenschaften");
  Row(y, 25, "(2)", "Materialsicherheitsbeiwert");
  Symbol_Value(y, SG_GAMMA, "   M,fi", &r->gamma_M_fi, "%5.2f", &EC2_Sheet.read_only);
  y += 25;

  Box(y, 45);
  y = Row(y, 20, "3.2.3", "Betonstahl");
  Row(y, 25, "(5)", "Betonstahl-Klasse");
  Text(NAD_SHEET_SYMBOL_X, y, "Klasse");
  // The number before the bound field is the value the button stands for: 0 for class N here and 1
  // for class X in the next call.
  Add_Radio_Button_to_Scrollable_View_Area(Page_Area, 132, y, "N", EC2_Sheet.normal_font,
                                           EC2_Sheet.text_colour, 0, &r->fire_steel_class,
                                           &EC2_Sheet.editable);
  Add_Radio_Button_to_Scrollable_View_Area(Page_Area, 182, y, "X", EC2_Sheet.normal_font,
                                           EC2_Sheet.text_colour, 1, &r->fire_steel_class,
                                           &EC2_Sheet.editable);
  y += 25;

  Box(y, 70);
  y = Row(y, 20, "3.3.3", "thermische Leitfähigkeit des Betons");
  static const Choice_Item lambda_c = {"   " SG_LAMBDA "     ", "c", "%5.3f",
                                       "NAD\\NAD_Func4.bmp",    1,   "   x    "};
  static const NAD_Function_Layout limit = {0, nullptr, 0, nullptr, "=  Grenzwert"};
  Row(y, 50, "(1)");
  y = Choice(y, 50, lambda_c, &r->lambda_c_choice, &r->lambda_c_factor, nullptr, &limit);

  Box(y, 45);
  y = Row(y, 20, "6.1", "Hochfester Beton");
  Row(y, 25, "(5)", "Beton-Klasse für hochfesten Beton");
  Text(NAD_SHEET_SYMBOL_X, y, "Klasse");
  static const char *const classes[3] = {"1", "2", "3"};
  // The buttons stand 30 pixels apart and carry the values 1 to 3, hence k + 1. A stored class
  // outside that range matches none of them.
  for (int k = 0; k < 3; k++)
    Add_Radio_Button_to_Scrollable_View_Area(Page_Area, 127 + 30 * k, y, classes[k],
                                             EC2_Sheet.normal_font, EC2_Sheet.text_colour, k + 1,
                                             &r->hsc_class, &EC2_Sheet.editable);
  y += 25;

  if (Rule(28)) {
    Box(y, 51);
    y = Row(y, 20, "6.4.2.1", "Stützen und Wände");
    Row(y, 31, "(3)", "Beiwert für die Querschnittsreduktion", "bei hochfestem Beton");
    Text(NAD_SHEET_CHOICE_X, y, "   k     ");
    Value(NAD_SHEET_VALUE_X, y, &r->k_hsc, "%5.3f", fixed_by_annex);
    y += 31;
  }
  if (Rule(29)) {
    Box(y, 51);
    y = Row(y, 20, "6.4.2.2", "Balken und Platten");
    Row(y, 31, "(2)", "Beiwert für die Momententragfähigkeit", "bei hochfestem Beton");
    Text(NAD_SHEET_CHOICE_X, y, "   k     ");
    Small_Text(75, y + 2, "m");
    Value(NAD_SHEET_VALUE_X, y, &r->k_m_hsc, "%5.3f", fixed_by_annex);
    y += 31;
  }
  return y;
}

// ---- EN 1992-2 --------------------------------------------------------------

static int Draw_Bridge_Rows(int y, NAD_EC2_Record *r) {
  if (Rule(EC2_GROUP_PARTIAL_FACTORS)) {
    const int further = Rule(EC2_GROUP_FURTHER_SITUATIONS);
    // The box covers the title and the rows of Partial_Factor_Rows only, 22 + 102 or 22 + 48. The
    // scatter of the prestress below opens a second box.
    Box(y, further ? 124 : 70);
    y = Row(y, 22, "2.4.2.4", "Teilsicherheitsbeiwerte für",
            "Beton und Betonstahl nach Tab. 2.1DE");
    y = Partial_Factor_Rows(y, r->br_gamma_c, r->br_gamma_s);
    Box(y, further ? 93 : 75);
    y = Row(y, 25, "5.10.9", "Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit");
    Row(y, 25, "(1)P", "und der Ermüdung");
    Symbol(97, y + 2, "r", "  sup");
    Symbol(156, y + 2, "r", "  inf");
    Grey_Line(NAD_SHEET_SYMBOL_X, 186, y + 9);
    y += 25;
    Row(y, 18, "", "sofortiger oder ohne Verbund");
    Value(NAD_SHEET_PAIR_X, y, &r->r_sup_pre, "%5.2f");
    Value(NAD_SHEET_VALUE_X, y, &r->r_inf_pre, "%5.2f");
    y += 18;
    // The row for post-tensioned tendons depends on the same rule as the further design
    // situations; it is the 18 pixels by which the two box heights differ.
    if (further) {
      Row(y, 18, "", "Nachträglicher Verbund");
      Value(NAD_SHEET_PAIR_X, y, &r->r_sup_post, "%5.2f");
      Value(NAD_SHEET_VALUE_X, y, &r->r_inf_post, "%5.2f");
      y += 18;
    }
    y += 7; // an empty row
  }
  if (Rule(2) || Rule(3))
    y = Strength_Factor_Rows(y, "(101)P", &r->br_alpha_cc, "(102)P", &r->br_alpha_ct);
  if (Rule(10)) {
    // 23 for the title and 88 from Shear_Resistance_Rows. Strut_Rows follows with a box of its
    // own.
    Box(y, 111);
    y = Row(y, 23, "6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
    y = Shear_Resistance_Rows(y, "(101)", &r->br_C_Rdc_gamma_c, &r->br_form_v_min,
                              &r->br_v_min_coeff, &r->br_k1_shear);
    y = Strut_Rows(y, "(103)", &r->br_min_cot_theta, &r->br_max_cot_theta, &r->br_alpha_cw,
                   &r->br_form_nu1, &r->br_nu1, nullptr);
  }
  // Unlike the building part, this does not ask for EC2_GROUP_BUILDINGS, so the bridge rows appear
  // even when the building rules are off.
  if (Rule(17)) y = Fatigue_Strength_Rows(y, "(101)", &r->br_k1_fatigue);
  if (Rule(2)) {
    struct Stress_Limit {
      const char *paragraph, *index, *first, *second;
    };
    static const Stress_Limit limits[5] = {
        {"(102)", "   1", "Faktor für zulässige", "Betondruckspannung"},
        {"(3)", "   2", "Faktor fü Betondruckspannung", "(lineares Kriechen)"},
        {"(5)", "   3", "Faktor fü Stahlspannung", nullptr},
        {"(5)", "   4", "Faktor fü Stahlspannung", "(infolge indirekter Einwirkung)"},
        {"(5)", "   5", "Faktor fü Spannstahlspannung", nullptr}};
    Box(y, 149);
    y = Row(y, 20, "7.2", "Begrenzung der Spannungen");
    for (int i = 0; i < 5; i++) {
      // The third limit is one pixel lower than the others: 20 + 4 * 26 + 25 gives the 149 of the
      // box.
      const int height = i == 2 ? 25 : 26;
      Row(y, height, limits[i].paragraph, limits[i].first, limits[i].second);
      Symbol_Value(y, "k", limits[i].index, &r->br_k_stress[i]);
      y += height;
    }
  }
  if (Rule(25))
    y = Column_Reinforcement_Rows(y, &r->br_form_As_min_columns, &r->br_As_min_columns,
                                  &r->br_rho_min_columns);
  return y;
}

int Draw_EC2_NAD_Sheet(int area, NAD_EC2_Record *rec, int editable) {
  // Leaves the area as it was, without clearing it. The result is 0 in this case as in the normal
  // one and tells the caller nothing.
  if (!rec) return 0;
  // Has to run before the first Rule call, and the sheet state, area and record below have to be
  // set before the first drawing helper, since the helpers read them from the statics.
  Select_EC2_Rule_Groups();
  Prepare_NAD_Sheet_State(&EC2_Sheet, editable, NAD_SHEET_ROW_RGB, NAD_SHEET_TITLE_RGB,
                          NAD_SHEET_SEPARATOR_RGB);
  Page_Area = area;
  Page_Record = rec;
  Clear_Scrollable_View_Area(area);

  // The heading is drawn in any case, the rows below it only when the part is open. A closed part
  // therefore costs just its heading, and y goes on from there.
  int y = Add_NAD_Sheet_Part(&EC2_Sheet, area, NAD_SHEET_FIRST_PART_B,
                             "EN 1992-1-1 (Eurocode 2, Hochbau)",
                             &EC2_Page_Expanded[EC2_PAGE_BUILDINGS]);
  if (EC2_Page_Expanded[EC2_PAGE_BUILDINGS]) y = Draw_Building_Groups(y, rec);
  if (Rule(EC2_GROUP_FIRE)) {
    y = Add_NAD_Sheet_Part(&EC2_Sheet, area, y, "EN 1992-1-2 (Eurocode 2, Brandfall)",
                           &EC2_Page_Expanded[EC2_PAGE_FIRE]);
    if (EC2_Page_Expanded[EC2_PAGE_FIRE]) y = Draw_Fire_Rows(y, rec);
  }
  if (Rule(EC2_GROUP_BRIDGES)) {
    y = Add_NAD_Sheet_Part(&EC2_Sheet, area, y, "EN 1992-2 (Eurocode 2, Betonbrücken)",
                           &EC2_Page_Expanded[EC2_PAGE_BRIDGES]);
    if (EC2_Page_Expanded[EC2_PAGE_BRIDGES]) y = Draw_Bridge_Rows(y, rec);
  }
  // The German annex fixes k and k_m of high-strength concrete in fire.
  if (rec->variant) {
    // Drawing changes the record here: a k_hsc of 1.1 is 1.0 afterwards, the same result as in
    // Normalise_NAD_EC2_Record. This covers a variant word that was set after the read, as
    // Set_NAD_EC2_Variant does without touching the factors.
    rec->k_hsc = 1.0;
    rec->k_m_hsc = 1.0;
  }
  Finish_Scrollable_View_Area(area);
  // Ends the use of the record by the drawing helpers. The controls still hold addresses of its
  // fields, so the record has to stay in place as long as the page is in use.
  Page_Record = nullptr;
  return 0;
}
