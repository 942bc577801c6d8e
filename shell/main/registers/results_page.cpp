// The results pages of register 5: per load combination a block with the
// combination's utilisation bar and, while there are few combinations, one
// row per check of each side; the overall utilisation and the verdict
// below. The rows read the result array and the extremes that the last
// calculation left in the edited model. A page is built twice: the first
// pass measures the labels and percentages, so that the columns right of
// the label column move right by what a longer text needs.
#include "shell/main/registers/results_page.h"

#include <cmath>
#include <cstdio>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/actbutton.h"
#include "shell/main/files/position_files.h"
#include "shell/main/registers/register_pages.h"
#include "shell/main/registers/utilisation_bar.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "widgets/viewarea.h"

int Governing_Preview_Request = 0;

namespace {

const double RAD_TO_DEG = 57.29577951308232;
const double RIGID_STIFFNESS = 1e20;      // N mm/rad: a rigid joint, shown as 0
const double PERCENT_LIMIT = 999999.4999; // the largest percentage shown in digits

enum {
  LABEL_X = 120,
  DETAIL_X = 130,
  GROUP_X = 140, // the splice's groups of checks
  SUB_X = 150,
  HAUNCH_NOTE_X = 245,
  PERCENT_X = 392, // right end of the percentage
  BAR_X = 400,
  COLUMN_LINE_X = 347,
  STIFFNESS_LINE_X = 547,
  ROTATION_LINE_X = 667,
  STIFFNESS_VALUE_X = 610, // right end
  STIFFNESS_UNIT_X = 615,
  ROTATION_VALUE_X = 752, // right end
  HEADER_TOP_Y = 35,
  HEADING_Y = 50,
  HEADER_LINE_Y = 60,
  MAXIMUM_X = 800,
  MAXIMUM_VALUE_X = 880,
  ROW_STEP = 17,
  BLOCK_STEP = 20,
  TOTAL_STEP = 40,
  VERDICT_STEP = 30,
  SPLICE_VERDICT_STEP = 50,
  LINE_BELOW_ROW = 6, // a block's closing line below its last base line
  BOX_ABOVE_ROW = 13,
  BOX_BELOW_ROW = 4,
  LABEL_GAP = 5,  // the column line at least this far right of a label
  PERCENT_GAP = 2 // a percentage at least this far right of the column line
};

const int BOLD = ZEK_FONT_NORMAL | ZEK_STYLE_BOLD;

const char Method_Not_Applicable[] = "Verfahren nicht anwendbar (s. Druckliste) !!";
const char Not_Sufficient[] = "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!";

// One build of a results page.
struct Results_Page {
  int area;
  int right_edge;
  int stiffness; // the columns "Steifigkeit" and "Verdrehung"
  int header;    // the maximum and the act button
  int box_x1, box_x2, button_x;
  int button_done;
  double maximum;
  int failed;
  int y;         // base line of the last row
  int block_top; // the line above the current block
  int black, red, green, line, yellow;
  // The measuring pass adds nothing; it finds the right end of the widest
  // label and the widest percentage.
  int measuring;
  int widest_label, widest_percent;
  int line_x; // the column line between labels and bars
  int shift;  // what everything right of the column line moves by
};

// A utilisation gets a row above 0.01 and, as an error, below -0.1.
int Is_Shown(double u) {
  return u > 0.01 || u < -0.1;
}

void Init_Page(Results_Page *p, int area) {
  *p = Results_Page{};
  p->area = area;
  p->black = Nearest_RGB_Color(0, 0, 0);
  p->red = Nearest_RGB_Color(255, 0, 0);
  p->green = Nearest_RGB_Color(0, 128, 0);
  p->line = Nearest_RGB_Color(130, 130, 130);
  p->yellow = Nearest_RGB_Color(255, 255, 196);
  const Joint_Model &m = Current_Joint_Model;
  p->maximum = m.Result_Extremes.Values[EXTREME_U_MAX];
  p->failed = m.Result_Extremes.Words[EXTREME_FAILED] != 0;
  p->line_x = COLUMN_LINE_X;
  p->measuring = 1;
}

// After the measuring pass: the column line right of the widest label, the
// columns right of it moved so that the widest percentage keeps its gap.
void Place_Columns(Results_Page *p) {
  if (p->widest_label + LABEL_GAP > p->line_x) p->line_x = p->widest_label + LABEL_GAP;
  p->shift = p->line_x - COLUMN_LINE_X;
  const int percent_shift = p->line_x + PERCENT_GAP + p->widest_percent - PERCENT_X;
  if (percent_shift > p->shift) p->shift = percent_shift;
  p->measuring = 0;
  p->button_done = 0;
}

// x of a column right of the label column, moved with it.
int Column_X(const Results_Page &p, int x) {
  return x >= COLUMN_LINE_X ? x + p.shift : x;
}

int Text_Width(const char *text, int font) {
  Pop_RFont(font & ZEK_FONT_NUMBER_MASK);
  const int width = Get_Text_Width(text) + ((font & ZEK_STYLE_BOLD) ? 1 : 0);
  Push_RFont();
  return width;
}

void Text(Results_Page *p, int x, int y, const char *text, int font, int colour, int align) {
  if (p->measuring) {
    const int width = Text_Width(text, font);
    if (align == 1 && x == PERCENT_X) {
      if (width > p->widest_percent) p->widest_percent = width;
    } else if (x < COLUMN_LINE_X && x + width > p->widest_label) {
      p->widest_label = x + width;
    }
    return;
  }
  Add_Text_to_Scrollable_View_Area(p->area, Column_X(*p, x), y, text, font, colour, align);
}

// A line; one that starts at the column line stands where that line is.
void Line(const Results_Page &p, int x1, int y1, int x2, int y2) {
  if (p.measuring) return;
  if (x1 == COLUMN_LINE_X && x2 == COLUMN_LINE_X)
    x1 = x2 = p.line_x;
  else
    x1 = Column_X(p, x1), x2 = Column_X(p, x2);
  Add_Line_to_Scrollable_View_Area(p.area, x1, y1, x2, y2, p.line);
}

void Bar(const Results_Page &p, int y, double u) {
  if (!p.measuring) Draw_Utilisation_Bar(p.area, Column_X(p, BAR_X), y, u);
}

// The percentage right-aligned before the bar, or the error bar alone.
void Add_Utilisation(Results_Page *p, int y, double u, int font) {
  if (u < -0.1) {
    Bar(*p, y, -1.0);
    return;
  }
  char percent[16];
  Text(p, PERCENT_X, y, Format_Utilisation_Percent(percent, sizeof percent, u), font, p->black, 1);
  Bar(*p, y, u);
}

// A row of its own for a utilisation that is shown; 1 when it was added.
int Add_Row(Results_Page *p, int x, const char *label, double u, int font = ZEK_FONT_NORMAL) {
  if (!Is_Shown(u)) return 0;
  p->y += ROW_STEP;
  Text(p, x, p->y, label, font, p->black, 0);
  Add_Utilisation(p, p->y, u, font);
  return 1;
}

// The column headings, the lines above the table and, with the header, the
// maximum utilisation.
void Add_Header(Results_Page *p) {
  if (p->header) {
    Text(p, MAXIMUM_X, HEADER_TOP_Y, "maximale", BOLD, p->black, 0);
    Text(p, MAXIMUM_X, HEADING_Y, "Ausnutzung", BOLD, p->black, 0);
    const double u = p->maximum;
    if (p->failed || !(u >= -0.001)) {
      Text(p, MAXIMUM_VALUE_X, HEADING_Y, "XXXXXX", BOLD, p->red, 0);
    } else {
      char percent[16];
      Text(p, MAXIMUM_VALUE_X, HEADING_Y, Format_Utilisation_Percent(percent, sizeof percent, u),
           BOLD, u > 1.0 ? p->red : p->green, 0);
    }
  }
  Text(p, 370, HEADING_Y, "Ausnutzung", BOLD, p->black, 0);
  Line(*p, LABEL_X, HEADER_LINE_Y, p->right_edge, HEADER_LINE_Y);
  Line(*p, COLUMN_LINE_X, HEADER_TOP_Y, COLUMN_LINE_X, HEADER_LINE_Y);
  if (p->stiffness) {
    Text(p, 570, HEADING_Y, "Steifigkeit", BOLD, p->black, 0);
    Text(p, 690, HEADING_Y, "Verdrehung", BOLD, p->black, 0);
    Line(*p, STIFFNESS_LINE_X, HEADER_TOP_Y, STIFFNESS_LINE_X, HEADER_LINE_Y);
    Line(*p, ROTATION_LINE_X, HEADER_TOP_Y, ROTATION_LINE_X, HEADER_LINE_Y);
  }
  p->y = HEADER_LINE_Y;
  p->block_top = HEADER_LINE_Y;
}

// The column lines down the block and the line that closes it.
void End_Block(Results_Page *p) {
  const int bottom = p->y + LINE_BELOW_ROW;
  Line(*p, COLUMN_LINE_X, p->block_top, COLUMN_LINE_X, bottom);
  if (p->stiffness) {
    Line(*p, STIFFNESS_LINE_X, p->block_top, STIFFNESS_LINE_X, bottom);
    Line(*p, ROTATION_LINE_X, p->block_top, ROTATION_LINE_X, bottom);
  }
  Line(*p, LABEL_X, bottom, p->right_edge, bottom);
  p->block_top = bottom;
}

// The combination's row opens its block; the first erroneous or governing
// combination gets the act button of the governing combination's list.
void Add_Combination_Row(Results_Page *p, int number, double u) {
  p->y += BLOCK_STEP;
  char label[40];
  snprintf(label, sizeof label, "Lastkombination %d", number);
  Text(p, LABEL_X, p->y, label, BOLD, p->black, 0);
  Add_Utilisation(p, p->y, u, BOLD);
  if (!p->header || p->button_done || p->measuring) return;
  const int error = u < -0.1;
  if (!error && !(std::fabs(u - p->maximum) < 0.0001)) return;
  Add_Box_to_Scrollable_View_Area(p->area, Column_X(*p, p->box_x1), p->y - BOX_ABOVE_ROW,
                                  Column_X(*p, p->box_x2), p->y + BOX_BELOW_ROW, p->yellow);
  Add_Act_Button(p->area, Column_X(*p, p->button_x), p->y, &Governing_Preview_Request,
                 error ? "Fehler, Lk anzeigen" : "maßgeb. Lk anzeigen", 0);
  p->button_done = 1;
}

// The side's rotational stiffness in kNm/rad and its rotation in degrees on
// the current row.
void Add_Stiffness(Results_Page *p, const Side_Result &s) {
  if (!(s.S_j > 0.001)) {
    Text(p, STIFFNESS_VALUE_X, p->y, "---", ZEK_FONT_NORMAL, p->black, 1);
    Text(p, ROTATION_VALUE_X, p->y, "---", ZEK_FONT_NORMAL, p->black, 1);
    return;
  }
  char text[32];
  // Below the rigid value the figure has at most 14 digits.
  snprintf(text, sizeof text, "%.0lf", s.S_j >= RIGID_STIFFNESS ? 0.0 : s.S_j * 1e-6);
  Text(p, STIFFNESS_VALUE_X, p->y, text, ZEK_FONT_NORMAL, p->black, 1);
  Text(p, STIFFNESS_UNIT_X, p->y, "kNm/rad", ZEK_FONT_NORMAL, p->black, 0);
  const double degrees = s.phi_j_Ed * RAD_TO_DEG;
  if (std::fabs(degrees) < 1e6)
    snprintf(text, sizeof text, "%.3lf°", degrees);
  else
    snprintf(text, sizeof text, "---");
  Text(p, ROTATION_VALUE_X, p->y, text, ZEK_FONT_NORMAL, p->black, 1);
}

// "Gesamt" 40 px below the last row, the verdict below it; the y of the
// verdict's line.
int Add_Total(Results_Page *p, const char *verdict, int verdict_step) {
  const int y = p->y + TOTAL_STEP;
  Text(p, LABEL_X, y, "Gesamt", BOLD, p->black, 0);
  const double u = p->failed ? -1.0 : p->maximum;
  if (Is_Shown(u)) Add_Utilisation(p, y, u, BOLD);
  p->y = y + verdict_step;
  // The verdict stands below the table, across its columns.
  if (verdict && !p->measuring)
    Add_Text_to_Scrollable_View_Area(p->area, LABEL_X, p->y, verdict, BOLD, p->red, 0);
  return p->y;
}

// The list of the governing combination once its act button was clicked.
void Run_Governing_Preview(void) {
  if (!Governing_Preview_Request) return;
  Governing_Preview_Request = 0;
  Preview_Governing_Combination();
}

int Has_Method_Bit(int32_t word) {
  return (word & RESULT_METHOD_NOT_APPLICABLE) != 0;
}

// The larger of the beam and the column connection; an error of either, or
// a method that does not apply, makes the side erroneous.
double Side_Utilisation(const Side_Result &s) {
  if (s.U <= -0.1 || s.U_splice <= -0.1 || Has_Method_Bit(s.Computed_Components)) return -1.0;
  return s.U > s.U_splice ? s.U : s.U_splice;
}

double Larger(double a, double b) {
  return a > b ? a : b;
}

// The check rows of one side of the main page.
void Add_Side_Details(Results_Page *p, const Joint_Model &m, int k, const Side_Result &s) {
  const Joint_Geometry_Block &g = m.Geometry;
  const Connection_Side &side = g.Side[k];
  const int corner = g.Configuration == JOINT_FRAME_CORNER;
  const int diagonal_corner = corner && g.Variant == VARIANT_DIAGONAL;

  // Each c/t check stands under the cross-section it belongs to.
  if (Add_Row(p, DETAIL_X, "Querschnitt Stütze", s.U_sigma_c))
    Add_Row(p, SUB_X, "c/t-Verhältnis", s.U_ct_c);
  if (Add_Row(p, DETAIL_X, "Querschnitt Träger", s.U_sigma_b)) {
    if (side.Haunch_Present)
      Text(p, HAUNCH_NOTE_X, p->y, "mit Voute", ZEK_FONT_NORMAL, p->black, 0);
    Add_Row(p, SUB_X, "c/t-Verhältnis", s.U_ct_b);
  }
  if (Add_Row(p, DETAIL_X, "Querschnitt Träger ohne Voute", s.U_sigma_v))
    Add_Row(p, SUB_X, "c/t-Verhältnis", s.U_ct_v);
  if (diagonal_corner) {
    Add_Row(p, DETAIL_X, "Trägeranschluss", s.U);
    Add_Row(p, DETAIL_X, "Stützenanschluss", s.U_splice);
  }

  const char *bending = "Biegung";
  if (side.Connection_Kind == CONNECTION_END_PLATE && g.Always_MN &&
      g.Interaction_Method == INTERACTION_MNV_CERFONTAINE)
    bending = "MNV-Interaktion";
  else if (g.Tension_Strap && s.U_tp != 0.0 && !diagonal_corner)
    bending = "Zuglasche - Schweißverbindungen";
  Add_Row(p, DETAIL_X, bending, s.U_MNV);
  Add_Row(p, DETAIL_X, "Abscheren/Lochleibung", Larger(s.U_v, s.U_v2));
  Add_Row(p, DETAIL_X, "Schub im Stirnblech", s.U_ep);
  Add_Row(p, DETAIL_X, "Schub im Trägersteg", s.U_bw);
  Add_Row(p, DETAIL_X, "Schub im Stützenflansch", s.U_cf);
  Add_Row(p, DETAIL_X, "Schub im Trägersteg", s.U_pl);
  Add_Row(p, DETAIL_X, "Stützenstegfeld (Gk 1)", s.U_wp);
  Add_Row(p, DETAIL_X, "Teilschnittgrößen", s.U_Gk);
  Add_Row(p, DETAIL_X, "Schweißnähte", s.U_w);
  Add_Row(p, DETAIL_X, corner ? "Stegsteifen / Zugblech" : "Stegsteifen (Rippen)", s.U_st);
  Add_Row(p, DETAIL_X, "Schubfeldnachweis", s.U_sp);
  Add_Row(p, DETAIL_X, "Beulnachweis", s.U_sc);
  if (!diagonal_corner) Add_Row(p, DETAIL_X, "Stirnblechstoß", s.U_splice);
  Add_Row(p, DETAIL_X, "Zuglasche - Schraubenverbindungen", s.U_tp);
  Add_Row(p, DETAIL_X, "Thermische Trennschicht",
          Larger(s.Components.Layer_Utilisation, s.Components.Bolt_Utilisation));
}

// The plates of a flange or the web: the larger of two values once the
// second one counts.
double Plates_Value(double first, double second) {
  return second > 0.01 ? Larger(first, second) : first;
}

// The bolts' shear and bearing: shown when both count, or both failed.
void Add_Bolt_Row(Results_Page *p, double shear, double bearing) {
  if (shear > 0.01 && bearing > 0.01)
    Add_Row(p, SUB_X, "Schrauben", Larger(shear, bearing));
  else if (shear < -0.1 && bearing < -0.1)
    Add_Row(p, SUB_X, "Schrauben", -1.0);
}

// A flange of the splice: its stresses, plates and bolts
// (U_top, U_bottom: stresses, outer plate, inner plates, shear, bearing).
void Add_Flange_Rows(Results_Page *p, const char *label, const double u[5]) {
  Add_Row(p, GROUP_X, label, u[0]);
  Add_Row(p, SUB_X, "Laschen", Plates_Value(u[1], u[2]));
  Add_Bolt_Row(p, u[3], u[4]);
}

// The label with the side's name when both sides have the value.
const char *Side_Label(char *out, int size, const char *label, int both, int k) {
  if (!both) return label;
  snprintf(out, size, "%s %s", label, k == 0 ? "links" : "rechts");
  return out;
}

// The check rows of a combination of the splice: the left beam (side 0)
// first.
void Add_Splice_Details(Results_Page *p, const Joint_Model &m, const Combination_Result &r) {
  const Side_Result *s = r.Side;
  const int both_plates = s[0].U_max > 0.01 && s[1].U_max > 0.01;
  const int both_cuts = (s[0].U_sigma_cut > 0.01 && s[1].U_sigma_cut > 0.01) ||
                        (s[0].U_sigma_cut < -0.1 && s[1].U_sigma_cut < -0.1);
  const int both_ct = s[0].U_ct_cut > 0.01 && s[1].U_ct_cut > 0.01;
  const int flat = m.Geometry.Side[0].Beam.type == PROFILE_TYPE_FLAT;
  char label[64];
  for (int k = 0; k < RESULT_SIDE_COUNT; k++) {
    const Side_Result &side = s[k];
    if (side.U_max > 0.01) {
      Add_Row(p, DETAIL_X, Side_Label(label, sizeof label, "Laschennachweis", both_plates, k),
              side.U_max);
      Add_Flange_Rows(p, "Spannungen im Obergurt", side.U_top);
      Add_Flange_Rows(p, "Spannungen im Untergurt", side.U_bottom);
      Add_Row(p, GROUP_X, flat ? "Spannungen im Blech" : "Spannungen im Steg", side.U_stress_web);
      // The shear in the middle of the bolt pattern counts with the plates.
      Add_Row(p, SUB_X, "Laschen", Plates_Value(side.U_web_Plates, side.U_web_Further));
      Add_Bolt_Row(p, side.U_web_Bolt_Shear, side.U_web_Bolt_Bearing);
    }
    Add_Row(p, DETAIL_X, Side_Label(label, sizeof label, "Querschnittsnachweis", both_cuts, k),
            side.U_sigma_cut);
    Add_Row(p, DETAIL_X, Side_Label(label, sizeof label, "Nachweis c/t-Wert", both_ct, k),
            side.U_ct_cut);
  }
}

int Combination_Count(const Joint_Model &m) {
  return m.Results && m.Loads.Count > 0 ? m.Loads.Count : 0;
}

// The rows of the main page and its total; the y of its last line.
int Add_Main_Page(Results_Page *p, const Joint_Model &m) {
  const Joint_Geometry_Block &g = m.Geometry;
  Add_Header(p);
  const int n = Combination_Count(m);
  const int both = g.Sides == SIDES_BOTH;
  int method_not_applicable = 0;
  for (int i = 0; i < n; i++) {
    const Combination_Result &r = m.Results[i];
    int bit = Has_Method_Bit(r.Flags);
    for (int k = 0; k < RESULT_SIDE_COUNT; k++)
      if (Is_Side_Present(&g, k) && Has_Method_Bit(r.Side[k].Computed_Components)) bit = 1;
    if (bit) method_not_applicable = 1;
    const double u = bit ? -1.0 : r.U;
    if (!Is_Shown(u)) continue;
    Add_Combination_Row(p, i + 1, u);
    if (p->stiffness && !both) Add_Stiffness(p, r.Side[g.Sides == SIDES_LEFT ? 1 : 0]);
    for (int k = 0; k < RESULT_SIDE_COUNT; k++) {
      if (!Is_Side_Present(&g, k)) continue;
      const Side_Result &s = r.Side[k];
      const double su = Side_Utilisation(s);
      if (both && Add_Row(p, LABEL_X, k == 0 ? "Anschluss rechts" : "Anschluss links", su) &&
          p->stiffness)
        Add_Stiffness(p, s);
      if (n < RESULTS_DETAIL_COMBINATIONS && Is_Shown(su)) Add_Side_Details(p, m, k, s);
    }
    End_Block(p);
  }

  // A maximum that is no number is no sufficient joint either.
  const double limit = 1.0 + m.Output.tolerance / 100.0;
  const char *verdict = nullptr;
  if (method_not_applicable)
    verdict = Method_Not_Applicable;
  else if (p->failed || p->maximum < -0.1 || !(p->maximum <= limit))
    verdict = Not_Sufficient;
  return Add_Total(p, verdict, VERDICT_STEP);
}

// The rows of the cover-plate splice's page and its total.
int Add_Splice_Page(Results_Page *p, const Joint_Model &m) {
  Add_Header(p);
  const int n = Combination_Count(m);
  for (int i = 0; i < n; i++) {
    const Combination_Result &r = m.Results[i];
    if (!Is_Shown(r.U)) continue;
    Add_Combination_Row(p, i + 1, r.U);
    if (n < RESULTS_SPLICE_DETAIL_COMBINATIONS) Add_Splice_Details(p, m, r);
    End_Block(p);
  }
  const double limit = 1.0 + m.Output.tolerance / 100.0;
  const int insufficient = p->failed || p->maximum < -0.001 || !(p->maximum <= limit);
  return Add_Total(p, insufficient ? Not_Sufficient : nullptr, SPLICE_VERDICT_STEP);
}

// Both passes of a page: measured, then built with its columns placed.
int Build_Twice(Results_Page *p, int (*add)(Results_Page *, const Joint_Model &)) {
  const Joint_Model &m = Current_Joint_Model;
  add(p, m);
  Place_Columns(p);
  const int y = add(p, m);
  Run_Governing_Preview();
  return y;
}

} // namespace

char *Format_Utilisation_Percent(char *out, int size, double u) {
  if (!out || size <= 0) return out;
  const double percent = u * 100.0;
  if (std::isnan(percent))
    snprintf(out, size, "---");
  else if (percent > PERCENT_LIMIT)
    snprintf(out, size, ">999999%%");
  else
    snprintf(out, size, "%.0lf%%", percent);
  return out;
}

int Build_Page_Results(int area, int dx, int dy, int x_max, int y_max) {
  const int application = CurOb_Application_Number();
  if (application == APPLICATION_COVER_PLATES)
    return Build_Page_Results_Splice(area, dx, dy, x_max, y_max);
  // Positions are absolute within the page area.
  (void)dx;
  (void)dy;
  (void)x_max;
  (void)y_max;
  Results_Page p;
  Init_Page(&p, area);
  p.header = application == APPLICATION_BEAM_COLUMN || application == APPLICATION_FRAME_CORNER;
  p.stiffness = Current_Joint_Model.Rotational_Stiffness != 0;
  p.right_edge = p.stiffness ? 770 : 540;
  p.box_x1 = p.stiffness ? 765 : 525;
  p.box_x2 = p.stiffness ? 920 : 680;
  p.button_x = p.stiffness ? 795 : 555;
  return Build_Twice(&p, Add_Main_Page);
}

int Build_Page_Results_Splice(int area, int dx, int dy, int x_max, int y_max) {
  (void)dx;
  (void)dy;
  (void)x_max;
  (void)y_max;
  Results_Page p;
  Init_Page(&p, area);
  p.header = 1;
  p.right_edge = 570;
  p.box_x1 = 525;
  p.box_x2 = 680;
  p.button_x = 555;
  return Build_Twice(&p, Add_Splice_Page);
}
