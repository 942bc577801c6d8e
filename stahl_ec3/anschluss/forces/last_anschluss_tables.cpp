// The given internal forces of a joint in the output list: the heading of
// the reference point, the sign-convention picture beside it, and the load
// combinations as lines (up to four) or as one table (five and more).
#include "stahl_ec3/anschluss/forces/last_anschluss_tables.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double Value_Threshold = 0.001; // N, Nmm in the lines; kN, kNm in the table
const double Deg_To_Rad = 0.017453292519943295;
const int Table_Form_Count = 5;         // from this count on the combinations form a table
const unsigned int Table_Flags = 0x280; // layout switches around the table
const unsigned int Text_Flags = 0x380;

// Symbol families of the three reference points: kinds 0 and 4, kind 1,
// kind 2.
enum { FAMILY_CUT_AXES = 0, FAMILY_NODE = 1, FAMILY_CUT_NORMAL = 2 };

// Symbol of value v: head, the beam number text for beam ends, tail.
struct Value_Symbol {
  const char *head;
  const char *tail;
};

const Value_Symbol Symbols[3][LOAD_VALUE_COUNT] = {{{"N╬\\b", ",Ed╬r"},
                                                    {"M╬\\b", ",Ed╬r"},
                                                    {"V╬\\b", ",Ed╬r"},
                                                    {"N╬\\b", ",Ed╬r"},
                                                    {"M╬\\b", ",Ed╬r"},
                                                    {"V╬\\b", ",Ed╬r"},
                                                    {"N╬\\c1,Ed╬r", ""},
                                                    {"M╬\\c1,Ed╬r", ""},
                                                    {"V╬\\c1,Ed╬r", ""},
                                                    {"N╬\\c2,Ed╬r", ""},
                                                    {"M╬\\c2,Ed╬r", ""},
                                                    {"V╬\\c2,Ed╬r", ""}},
                                                   {{"N╬\\j,b", ",Ed╬r"},
                                                    {"M╬\\j,b", ",Ed╬r"},
                                                    {"V╬\\j,b", ",Ed╬r"},
                                                    {"N╬\\j,b", ",Ed╬r"},
                                                    {"M╬\\j,b", ",Ed╬r"},
                                                    {"V╬\\j,b", ",Ed╬r"},
                                                    {"N╬\\j,c1,Ed╬r", ""},
                                                    {"M╬\\j,c1,Ed╬r", ""},
                                                    {"V╬\\j,c1,Ed╬r", ""},
                                                    {"N╬\\j,c2,Ed╬r", ""},
                                                    {"M╬\\j,c2,Ed╬r", ""},
                                                    {"V╬\\j,c2,Ed╬r", ""}},
                                                   {{"N╬\\d", "╬r"},
                                                    {"M╬\\d", "╬r"},
                                                    {"V╬\\d", "╬r"},
                                                    {"N╬\\d", "╬r"},
                                                    {"M╬\\d", "╬r"},
                                                    {"V╬\\d", "╬r"},
                                                    {"N╬\\c1╬r", ""},
                                                    {"M╬\\c1╬r", ""},
                                                    {"V╬\\c1╬r", ""},
                                                    {"N╬\\c2╬r", ""},
                                                    {"M╬\\c2╬r", ""},
                                                    {"V╬\\c2╬r", ""}}};

// Blanks before a column heading of the table, per family.
const char *const Heading_Lead[3] = {"    ", "  ", "      "};

struct Print_Context {
  const Joint_Model *model;
  const Load_Table *loads;
  const Load_Combination *array;
  FILE *document;
  int kind;
  int family;
  int numbered;         // beam ends carry the numbers 1 and 2
  int two_sided_column; // beam-to-column joint with both sides
};

// Formatted text straight into the list stream, past the text writer.
void Raw(FILE *document, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Raw(FILE *document, const char *format, ...) {
  char text[OLI_TEXT_BUFFER];
  va_list args;
  va_start(args, format);
  const int length = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (length < 0) return;
  Zek_STDIO_FCT->fprintf_fct(document, "%s", text);
}

int Is_M(int v) {
  return v % 3 == 1;
}

// Value v in kN or kNm.
double Printed_Value(const Load_Combination &combination, int v) {
  return Is_M(v) ? combination.Values[v] / 1.0e6 : combination.Values[v] * 0.001;
}

const char *Number_Text(const Print_Context &c, int v) {
  if (!c.numbered || v >= LOAD_N_C1) return "";
  return v < LOAD_N_B2 ? "1" : "2";
}

std::string Symbol(const Print_Context &c, int v) {
  const Value_Symbol &s = Symbols[c.family][v];
  return std::string(s.head) + Number_Text(c, v) + s.tail;
}

// The name as it may stand in the list: without the markup byte, which
// would start a markup, and without control characters, which would break
// the line records; trimmed.
void List_Name(const char *name, char *out) {
  int n = 0;
  for (int i = 0; i < LOAD_NAME_SIZE - 1 && name[i]; i++) {
    const unsigned char byte = static_cast<unsigned char>(name[i]);
    if (byte == static_cast<unsigned char>(OLI_MARKUP) || byte < 0x20 || byte == 0x7F) continue;
    out[n++] = name[i];
  }
  out[n] = '\0';
  Trim_Blanks(out);
}

int End_Has_Values(const Load_Combination &combination, int end) {
  for (int v = 3 * end; v < 3 * end + 3; v++)
    if (fabs(combination.Values[v]) > Value_Threshold) return 1;
  return 0;
}

double Combination_U(const Print_Context &c, int i) {
  return c.model->Results ? c.model->Results[i].U : 0.0;
}

// ---- Picture ---------------------------------------------------------------

// Name stem, width and left margin of the sign-convention picture; null
// stem for a configuration without one.
const char *Picture_Stem(const Joint_Geometry_Block &g, double *width, double *margin) {
  const int left = g.Sides == SIDES_LEFT;
  *width = 3.0;
  *margin = 14.0;
  switch (g.Configuration) {
  case JOINT_BEAM_TO_COLUMN:
    if (g.Sides == SIDES_BOTH) {
      *width = 4.0;
      *margin = 13.0;
      return "kos_lasten1b";
    }
    return left ? "kos_lasten1a" : "kos_lasten1";
  case JOINT_BEAM_SPLICE:
    return "kos_lasten";
  case JOINT_FRAME_CORNER:
    if (g.Variant == VARIANT_DIAGONAL) return left ? "kos_lasten3a" : "kos_lasten3";
    *width = 4.0;
    *margin = 13.0;
    return left ? "kos_lasten2a" : "kos_lasten2";
  case JOINT_T_JOINT:
    *width = 4.0;
    *margin = 13.0;
    return "kos_lasten2";
  default:
    return nullptr;
  }
}

void Print_Picture(const Print_Context &c) {
  double width = 0.0, margin = 0.0;
  const char *stem = Picture_Stem(c.model->Geometry, &width, &margin);
  if (!stem) return;
  // The EN 1993-1-8 signs of kinds 0 and 2 and the signs of statics of 1 and 4.
  const int ec3_signs = c.kind == LOAD_KIND_CUT_AXES || c.kind == LOAD_KIND_CUT_NORMAL;
  const std::string name = std::string(stem) + (ec3_signs ? "_0" : "_1");
  End_OLI_Text(c.document);
  OLI_storeYPosition(c.document, 1);
  OLI_setMarginsCM(c.document, 1, static_cast<float>(margin), 0.0f);
  Print_Font_Symbol_Grafic(c.document, name.c_str(), width, 2.5);
  OLI_restoreYPosition(c.document, 1);
  OLI_setMarginsCM(c.document, 1, 0.0f, 0.0f);
}

// ---- Heading ---------------------------------------------------------------

// A side that does not exist may still hold the haunch of a copied side.
int One_Sided_Haunch(const Joint_Geometry_Block &g) {
  for (int k = 0; k < SIDE_COUNT; k++)
    if (Is_Side_Present(&g, k) && g.Side[k].Haunch_Present && !g.Side[k].Haunch_Both_Sides)
      return 1;
  return 0;
}

void Print_Heading(const Print_Context &c) {
  switch (c.family) {
  case FAMILY_CUT_AXES:
    Print_OLI_Text(c.document,
                   "%s╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n",
                   Line_Prefix);
    break;
  case FAMILY_NODE:
    Print_OLI_Text(c.document, "%s╬HSchnittgrößen im Schnittpunkt der Systemachsen", Line_Prefix);
    if (One_Sided_Haunch(c.model->Geometry) && c.loads->Unhaunched_Axis)
      Print_OLI_Text(c.document, " bezogen auf die ungevoutete Trägerachse");
    Print_OLI_Text(c.document, "\n");
    break;
  default:
    Print_OLI_Text(c.document,
                   "%s╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene\n",
                   Line_Prefix);
    break;
  }
}

// ---- Line form -------------------------------------------------------------

// Unit and trailing blanks of a value in a line.
const char *Line_Unit(const Print_Context &c, int v) {
  if (Is_M(v)) return "kNm  ";
  return c.family == FAMILY_CUT_NORMAL && v >= LOAD_N_B2 && v <= LOAD_V_B2 ? "kN   " : "kN  ";
}

// N, M, V of member end `end` from `values` (N, Nmm), each above the
// threshold, after the tab mark; the closing text is the caller's.
void Print_End_Values(const Print_Context &c, int end, const double *values) {
  Print_OLI_Text(c.document, " ╬t");
  for (int j = 0; j < 3; j++) {
    const int v = 3 * end + j;
    if (fabs(values[j]) <= Value_Threshold) continue;
    const double printed = Is_M(v) ? values[j] / 1.0e6 : values[j] * 0.001;
    Print_OLI_Text(c.document, "%s = %.2lf %s", Symbol(c, v).c_str(), printed, Line_Unit(c, v));
  }
}

// The column's lower end of a frame corner in node forces, from the
// equilibrium of the two beam ends at the inclination of the connected side.
void Calculated_Lower_Column(const Print_Context &c, const double *v, double *out) {
  const Joint_Geometry_Block &g = c.model->Geometry;
  const int left = g.Sides == SIDES_LEFT;
  const Connection_Side &side = g.Side[left ? SIDE_LEFT : SIDE_RIGHT];
  const double phi = (c.loads->Unhaunched_Axis ? side.Beam_Angle : side.Axis_Angle) * Deg_To_Rad;
  const double cs = cos(phi), sn = sin(phi);
  const double n1 = v[LOAD_N_B1], m1 = v[LOAD_M_B1], v1 = v[LOAD_V_B1];
  const double n2 = v[LOAD_N_B2], m2 = v[LOAD_M_B2], v2 = v[LOAD_V_B2];
  if (left) {
    out[0] = sn * n1 + cs * v1 - cs * v2 - sn * n2;
    out[2] = cs * (n2 - n1) + sn * v1 - sn * v2;
    out[1] = m2 - m1;
  } else {
    out[0] = sn * n1 + cs * v2 - cs * v1 - sn * n2;
    out[2] = cs * n1 + sn * v1 - sn * v2 - cs * n2;
    out[1] = m1 - m2;
  }
}

void Print_Combination_Line(const Print_Context &c, int i, int result_extent) {
  const Load_Combination &combination = c.array[i];
  FILE *document = c.document;
  Print_OLI_Text(document, "%sLk %d", Line_Prefix, i + 1);
  char name[LOAD_NAME_SIZE];
  List_Name(combination.Name, name);
  const int raw_name = result_extent != 3 && name[0];
  if (raw_name) {
    Raw(document, ": ╬t%s\n", Mark_Text_Grey(name));
    Raw(document, "%s", Line_Prefix);
  } else {
    Print_OLI_Text(document, ":");
  }
  if (!Load_Combination_Has_Values(c.loads, i)) {
    // The line the raw name opened stays a text line: it begins with a blank.
    Print_OLI_Text(document, raw_name ? " \n" : "\n");
    return;
  }
  const double *v = combination.Values;
  const int right_text = c.numbered && (c.family != FAMILY_CUT_NORMAL || c.two_sided_column);
  if (End_Has_Values(combination, 0)) {
    Print_End_Values(c, 0, v + LOAD_N_B1);
    if (right_text)
      Print_OLI_Text(document, "(rechts)");
    else if (c.family == FAMILY_NODE && Combination_U(c, i) > Value_Threshold)
      Print_OLI_Text(document, "U = %.3lf", Combination_U(c, i));
    Print_OLI_Text(document, "\n");
  }
  if (End_Has_Values(combination, 1)) {
    Print_End_Values(c, 1, v + LOAD_N_B2);
    Print_OLI_Text(document, c.numbered ? "(links)\n" : "\n");
  }
  if (End_Has_Values(combination, 2)) {
    Print_End_Values(c, 2, v + LOAD_N_C1);
    Print_OLI_Text(document, "(unten)\n");
  } else if (c.kind == LOAD_KIND_NODE && c.model->Geometry.Configuration == JOINT_FRAME_CORNER &&
             c.model->Geometry.Variant != VARIANT_DIAGONAL) {
    // A frame corner's column end follows from the beam ends.
    double lower[3];
    Calculated_Lower_Column(c, v, lower);
    if (fabs(lower[0]) > Value_Threshold || fabs(lower[1]) > Value_Threshold ||
        fabs(lower[2]) > Value_Threshold) {
      Print_End_Values(c, 2, lower);
      Print_OLI_Text(document, "(berechnet)\n");
    }
  }
  if (End_Has_Values(combination, 3)) {
    Print_End_Values(c, 3, v + LOAD_N_C2);
    Print_OLI_Text(document, "(oben)\n");
  }
}

// ---- Table form ------------------------------------------------------------

void Print_Table(const Print_Context &c) {
  FILE *document = c.document;
  const int count = c.loads->Count;
  int present[LOAD_VALUE_COUNT] = {0};
  int columns = 0;
  for (int v = 0; v < LOAD_VALUE_COUNT; v++) {
    for (int i = 0; i < count && !present[v]; i++)
      if (fabs(Printed_Value(c.array[i], v)) > Value_Threshold) present[v] = 1;
    columns += present[v];
  }
  int with_u = 0;
  for (int i = 0; i < count && !with_u; i++)
    if (Combination_U(c, i) > Value_Threshold) with_u = 1;
  int p[4] = {0, 0, 0, 0};
  for (int v = 0; v < LOAD_VALUE_COUNT; v++) p[v / 3] += present[v];

  End_OLI_Text(document);
  OLI_setFlags(document, Table_Flags);
  OLI_setBookmark(document, 14, nullptr);
  Raw(document, "#SHOWTABLE\n0 0 %d\n", p[0] > 0 ? 1 : 0);
  if (p[0] > 0) {
    std::string caption = " ";
    const char *separator = "";
    for (int v = 0; v < LOAD_VALUE_COUNT; v++) {
      if (!present[v]) continue;
      caption += separator + Symbol(c, v);
      separator = ",";
    }
    caption += ": Schnittgrößen nach der ";
    caption += c.kind == LOAD_KIND_CUT_AXES || c.kind == LOAD_KIND_CUT_NORMAL
                   ? "Vorzeichenregel des EC 3-1-8"
                   : "Vorzeichenregel der Statik";
    Raw(document, "%s\n", caption.c_str());
  }
  Raw(document, "1 1 -1 -1 6");
  if (columns + with_u > 8 || count > 20) Raw(document, " 0 0 0 0 0 0 0 %d", 2);
  Raw(document, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 10.0 * p[0] + 4.5,
      10.0 * (p[0] + p[1]) + 4.5, 10.0 * (p[0] + p[1] + p[2]) + 4.5,
      10.0 * (p[0] + p[1] + p[2] + p[3]) + 4.5);

  // Headings: the symbol after the family's lead; kind 2 and the
  // unnumbered beam symbols keep the column width with trailing blanks.
  std::string row = " Lk  ";
  for (int v = 0; v < LOAD_VALUE_COUNT; v++) {
    if (!present[v]) continue;
    row += Heading_Lead[c.family] + Symbol(c, v);
    if (c.family == FAMILY_CUT_NORMAL) row += " ";
    if (!c.numbered && v < LOAD_N_C1) row += " ";
  }
  if (with_u) row += "     U    ";
  Raw(document, "%s\n", row.c_str());

  row = " --  ";
  for (int v = 0; v < LOAD_VALUE_COUNT; v++)
    if (present[v]) row += Is_M(v) ? "     kNm  " : "     kN   ";
  if (with_u) row += "          ";
  Raw(document, "%s\n", row.c_str());

  for (int i = 0; i < count; i++) {
    Raw(document, " %-4d", i + 1);
    for (int v = 0; v < LOAD_VALUE_COUNT; v++) {
      if (!present[v]) continue;
      const double value = Printed_Value(c.array[i], v);
      if (fabs(value) > Value_Threshold)
        Raw(document, "%9.2lf ", value);
      else
        Raw(document, "     ---  ");
    }
    if (with_u) {
      const double u = Combination_U(c, i);
      if (u > Value_Threshold)
        Raw(document, "%9.3lf ", u);
      else
        Raw(document, "     ---  ");
    }
    char name[LOAD_NAME_SIZE];
    List_Name(c.array[i].Name, name);
    if (name[0]) Raw(document, "  %s", name);
    Raw(document, "\n");
  }
  Raw(document, "#END_OF_TEXT\n");
  OLI_setYPositionCM(document, 1, -0.5f);
  OLI_setFlags(document, Text_Flags);
  Print_OLI_Text(document, " \n");
  Add_OLI_Space_Before(-0.3);
}

} // namespace

void Print_Internal_Forces_Tables(const Joint_Model *model, FILE *document, int result_extent) {
  if (!model || !document) return;
  const Load_Table *loads = &model->Loads;
  if (loads->Count < 1) return;
  Print_Context c{};
  c.model = model;
  c.loads = loads;
  c.document = document;
  c.kind = loads->Reference_Kind;
  switch (c.kind) {
  case LOAD_KIND_CUT_AXES:
  case LOAD_KIND_CUT_STATICS:
    c.family = FAMILY_CUT_AXES;
    c.array = loads->Cut_Axes;
    break;
  case LOAD_KIND_NODE:
    c.family = FAMILY_NODE;
    c.array = loads->Node;
    break;
  case LOAD_KIND_CUT_NORMAL:
    c.family = FAMILY_CUT_NORMAL;
    c.array = loads->Cut_Normal;
    break;
  default:
    return; // kind 3 has no array of input: nothing to document
  }
  if (!c.array) return;
  if (loads->Count == 1 && !Load_Combination_Has_Values(loads, 0)) return;

  const Joint_Geometry_Block &g = model->Geometry;
  c.two_sided_column = g.Configuration == JOINT_BEAM_TO_COLUMN && g.Sides == SIDES_BOTH;
  c.numbered = c.two_sided_column || g.Configuration == JOINT_T_JOINT;
  const int table = loads->Count >= Table_Form_Count;

  if (model->Output.explanatory_sketches && !(c.two_sided_column && table)) Print_Picture(c);
  Print_Heading(c);
  if (table) {
    Print_Table(c);
    return;
  }
  Set_OLI_Tab_Width(2, 5.0);
  for (int i = 0; i < loads->Count; i++) Print_Combination_Line(c, i, result_extent);
}
