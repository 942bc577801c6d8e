// The design report of a bracket.
#include "stahl_ec3/konsole/konsole_report.h"

#include <cmath>
#include <initializer_list>

#include "material/safety.h"
#include "material/stbmat.h"
#include "nad/nad_sets.h"
#include "nad/nad_standards.h"
#include "nad/nad_tables.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/konsole/konsole_final_result.h"
#include "stahl_ec3/konsole/konsole_null.h"
#include "stahl_ec3/konsole/konsole_parameters.h"
#include "stahl_ec3/konsole/last_konsole.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekalloc.h"

namespace {

enum { STYLE_PLAIN = 0, STYLE_GROUP = 16, BOOKMARK_CLOSE = 17, BOOKMARK_CHECK = 19 };
enum {
  STANDARD_EC0 = 11,
  STANDARD_EC3_1_1 = 12,
  STANDARD_EC3_1_8 = 13,
  STANDARD_EC3_1_5 = 24,
  STANDARD_EC3_1_9 = 26
};

// The report's own heading level: 1 at the start and after the final result.
int Report_Level = 1;

// One instance serves a whole report run and is handed down by reference, so a failure noted in
// any chapter reaches the value the run returns. A null document means a silent run: the checks
// still compute, but nothing is written.
struct Report_State {
  Bracket_Record *bracket;
  FILE *document;
  int extent; // result extent
  // Derived from the extent: 3 and 4 give 1, 5 gives 2, other values are taken over unchanged. At
  // 0, Space adds no gap.
  int L;      // extent level
  int result;
};

bool Connection_On(const Bracket_Record *b) {
  return b->Options[BRACKET_OPTION_CONNECTION_CHECK] != 0;
}
bool Introduction_On(const Bracket_Record *b) {
  return b->Options[BRACKET_OPTION_LOAD_INTRODUCTION_CHECK] != 0;
}
bool Fatigue_On(const Bracket_Record *b) {
  return b->Options[BRACKET_OPTION_FATIGUE_CHECKS] != 0;
}

void Space(const Report_State &r) {
  if (r.L >= 1) Add_OLI_Space_Before(0.3);
}

// Opens a numbered chapter one level down.
void Open_Chapter(const Report_State &r, const char *title) {
  End_OLI_Text(r.document);
  Print_Heading_Flags(r.document, Report_Level, STYLE_GROUP, "%s", title);
  // Raised after the heading is printed, so the heading keeps the outer level and everything up to
  // the matching Close_Chapter sits one deeper. An unmatched call would push later headings down.
  Report_Level++;
  End_OLI_Text(r.document);
}

void Close_Chapter(const Report_State &r) {
  if (r.document) OLI_setBookmark(r.document, BOOKMARK_CLOSE, nullptr);
  Report_Level--;
}

// Gives the run an empty result table. The count stays 0 until the new allocation has succeeded,
// so it never promises rows that do not exist. Without a main combination Results stays null,
// which the utilisation table treats as zero rows.
void Renew_Results(Bracket_Record *b) {
  if (b->Results) Zek_Free(__FILE__, __LINE__, "bracket results", b->Results);
  b->Results = nullptr;
  b->Result_Count = 0;
  if (b->Main_Count > 0) {
    b->Results = static_cast<Bracket_Combination_Result *>(
        Zek_Calloc(__FILE__, __LINE__, "bracket results", static_cast<size_t>(b->Main_Count),
                   sizeof(Bracket_Combination_Result)));
    if (!b->Results) Abort_Out_Of_Memory();
    b->Result_Count = b->Main_Count;
  }
  b->Extremes = Bracket_Result_Extremes{};
}

void Print_Head(Report_State &r) {
  Bracket_Record *b = r.bracket;
  FILE *d = r.document;
  const Output_Properties &out = b->Output;
  OLI_setFlags(d, 896);
  Print_OLI_Text(d, "Konsole");
  Print_OLI_Text(d, "  ╬S%s, NA: %s", Get_Standard_Designation(STANDARD_EC3_1_8, 1, 1),
                 Get_NAD_Title());
  Print_OLI_Text(d, "\n");
  Add_OLI_Space_Before(0.3);
  Print_Vorbemerkungen(d, out.remarks);

  // The protocol heading is shared: it appears once if parameters or safety factors are wanted.
  // Graphics alone get no heading.
  if (out.input_parameters || out.safety_factors) {
    End_OLI_Text(d);
    OLI_reserveSpaceCM(d, 3.0f);
    Print_Heading_Flags(d, Report_Level, STYLE_PLAIN, "%s", "Eingabeprotokoll");
    Space(r);
  }
  if (out.graphics) {
    const int sides = b->Geometry.Sides_Mode;
    // The sketches receive the address of this copy, so a change made through it cannot alter
    // r.extent, which later decides the course of the checks.
    double extent = r.extent;
    End_OLI_Text(d);
    Draw_Bracket_Sketch(b, sides, out.scale, d, &extent, out.graphics);
    if (sides == BRACKET_SIDES_BOTH) {
      Print_OLI_Text(d, "%s╬HKonsole rechts\n", Line_Prefix);
      End_OLI_Text(d);
      Draw_Bracket_Sketch(b, BRACKET_RIGHT, out.scale, d, &extent, 0);
      Add_OLI_Space_Before(0.3);
      Print_OLI_Text(d, "%s╬HKonsole links\n", Line_Prefix);
      End_OLI_Text(d);
      Draw_Bracket_Sketch(b, BRACKET_LEFT, out.scale, d, &extent, 0);
    }
  }
  if (out.input_parameters) {
    if (b->Geometry.Derived_Common_Material) {
      Print_OLI_Text(d, "%s╬HStahlsorte\n", Line_Prefix);
      Print_Steel_Material_Record(&b->Material, d, 6, out.additional_information, "");
    }
    // This assigns instead of accumulating, which works because no check has run yet; placed after
    // the checks it would wipe out their failures. The parameters' finding enters the result only
    // when the input protocol is written.
    r.result = Print_Bracket_Parameters(b, d, out.additional_information) != 0 ? 1 : 0;
    if (Connection_On(b) || Introduction_On(b)) Print_Bracket_Load_Table(b, 0, d, r.extent);
    if (Fatigue_On(b)) Print_Bracket_Load_Table(b, 1, d, r.extent);
  }
  if (out.safety_factors) {
    if (Connection_On(b) || Introduction_On(b)) {
      Print_OLI_Text(d, "%s╬HMaterialsicherheitsbeiwerte (GZT)\n", Line_Prefix);
      bool all_bolted = true;
      for (int s = 0; s < BRACKET_SIDE_COUNT; s++) {
        const int sides = b->Geometry.Sides_Mode;
        // The comparison with s relies on a one-sided mode having the same value as the index of
        // its side.
        const bool present = sides == BRACKET_SIDES_BOTH || sides == s;
        if (present && b->Geometry.Side[s].Connection_Kind != BRACKET_END_PLATE) all_bolted = false;
      }
      // With the connection check the mask is 13 or 14, without it 5 or 6. The first of each pair
      // needs an end plate on every present side; one present side of another kind selects the
      // second. An absent side has no influence.
      const int mask = Connection_On(b) ? (all_bolted ? 13 : 14) : (all_bolted ? 5 : 6);
      Print_Safety_Factor_Record(&b->Safety, d, mask);
    }
    if (Fatigue_On(b)) {
      const Bracket_Geometry &g = b->Geometry;
      Print_OLI_Text(d, "%s╬HMaterialsicherheitsbeiwert (GZE)\n", Line_Prefix);
      Print_OLI_Text(d, "%s", Line_Prefix);
      if (g.Fatigue_Factor_From_Concept) {
        Print_OLI_Text(d, "Bemessungskonzept: %s,  ",
                       g.Fatigue_Concept ? "Versagen ohne Vorankündigung" : "Schadenstoleranz");
        Print_OLI_Text(d, "Schadensfolgen: %s  ê  ", g.Fatigue_Consequence ? "hoch" : "niedrig");
      }
      Print_OLI_Text(d, "Ermüdungsfestigkeit └╬\\Mf╬r = %.2lf\n", g.gamma_Mf);
    }
  }
}

// Main combinations are searched only if a GZT check is on, fatigue combinations only if no loaded
// main combination was found. A side with fatigue loads alone thus returns true with main_loaded
// false, which keeps the GZT result table out of the tabular report.
bool Side_Loaded(const Bracket_Record *b, int side, bool *main_loaded) {
  *main_loaded = false;
  if (Connection_On(b) || Introduction_On(b))
    for (int k = 0; k < b->Main_Count && !*main_loaded; k++)
      if (Has_Bracket_Load_Values(b, side, k, 0)) *main_loaded = true;
  if (*main_loaded) return true;
  if (Fatigue_On(b))
    for (int k = 0; k < b->Fatigue_Count; k++)
      if (Has_Bracket_Load_Values(b, side, k, 1)) return true;
  return false;
}

void Run_Check(Report_State &r, int check_result) {
  // The result is only ever raised, so a later successful check cannot hide an earlier failure.
  if (check_result != 0) r.result = 1;
}

// The check chapters of a side; without a document the checks run silently.
void Print_Check_Chapters(Report_State &r, int side, bool ultimate) {
  Bracket_Record *b = r.bracket;
  FILE *d = r.document;
  // With ultimate false only the fatigue checks run. Print_Side uses this when the GZT checks have
  // already been computed silently, or when no main loads call for their chapters.
  if (ultimate && Connection_On(b)) {
    if (d) {
      End_OLI_Text(d);
      OLI_setBookmark(d, BOOKMARK_CHECK, nullptr);
      Open_Chapter(r, "Anschluss an die Stütze (GZT)");
    }
    Run_Check(r, Check_Bracket_Connection(b, side, d));
    if (d) Close_Chapter(r);
  }
  if (ultimate && Introduction_On(b)) {
    if (d) Open_Chapter(r, "Lasteinleitung in die Konsole (GZT)");
    Run_Check(r, Check_Bracket_Load_Introduction(b, side, d));
    if (d) Close_Chapter(r);
  }
  if (Fatigue_On(b)) {
    if (d) Open_Chapter(r, "Ermüdung der Verbindung Konsole-Stütze (GZE)");
    Run_Check(r, Check_Bracket_Fatigue(b, side, 0, d));
    if (d) Close_Chapter(r);
    if (d) Open_Chapter(r, "Ermüdung des Konsolprofils (GZE)");
    Run_Check(r, Check_Bracket_Fatigue(b, side, 1, d));
    if (d) Close_Chapter(r);
  }
}

void Print_Side(Report_State &r, int side) {
  Bracket_Record *b = r.bracket;
  FILE *d = r.document;
  const bool both = b->Geometry.Sides_Mode == BRACKET_SIDES_BOTH;
  if (d) {
    End_OLI_Text(d);
    Print_Heading_Flags(d, Report_Level, STYLE_GROUP, "%s",
                        !both ? "Nachweise"
                              : (side == BRACKET_RIGHT ? "Nachweise rechts" : "Nachweise links"));
    Report_Level++;
    Space(r);
    End_OLI_Text(d);
  }
  bool main_loaded = false;
  if (!Side_Loaded(b, side, &main_loaded)) {
    // An unloaded side closes its chapter here, and only here.
    if (d) {
      Print_OLI_Text(d, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
      End_OLI_Text(d);
    }
    Close_Chapter(r);
    if (d) {
      Space(r);
      End_OLI_Text(d);
    }
    return;
  }
  // In the tabular extent the table comes before the detailed chapters, yet it reads values which
  // the checks produce. The GZT checks therefore run once without a document to fill the results,
  // and with a document and main loads they run again to write their chapters.
  if (r.extent != 3) {
    Print_Check_Chapters(r, side, true);
  } else {
    if (Connection_On(b)) Run_Check(r, Check_Bracket_Connection(b, side, nullptr));
    if (Introduction_On(b)) Run_Check(r, Check_Bracket_Load_Introduction(b, side, nullptr));
    if (d && main_loaded) {
      Open_Chapter(r, "Ergebnistabelle (GZT)");
      if (Connection_On(b) || Introduction_On(b)) Print_Bracket_Utilisation_Table(b, side, d);
      Close_Chapter(r);
    }
    // Without a document the silent GZT checks above were already the whole run, so only fatigue
    // is left to do.
    if (d)
      Print_Check_Chapters(r, side, main_loaded);
    else
      Print_Check_Chapters(r, side, false);
  }
  Close_Chapter(r);
}

void Print_Annex_And_Standards(Report_State &r) {
  Bracket_Record *b = r.bracket;
  FILE *d = r.document;
  const Output_Properties &out = b->Output;
  if (out.nad_parameters) {
    End_OLI_Text(d);
    OLI_reserveSpaceCM(d, 3.0f);
    Print_Heading_Flags(d, Report_Level, STYLE_PLAIN, "%s",
                        "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    Report_Level++;
    Print_NAD_EC3_1_Table(d);
    if (Introduction_On(b)) Print_NAD_EC3_1_5_Table(d);
    if (Fatigue_On(b)) Write_EC3_Fatigue_NAD_Table(d);
    Report_Level--;
  }
  if (out.standards) {
    End_OLI_Text(d);
    OLI_reserveSpaceCM(d, 3.0f);
    Print_Heading_Flags(d, Report_Level, STYLE_PLAIN, "%s", "Vorschriften");
    Report_Level++;
    Add_OLI_Space_Before(0.3);
    // Five places match the largest selection: two fixed entries and up to three that depend on
    // the options. A further standard needs a larger array.
    int standards[5];
    int count = 0;
    standards[count++] = STANDARD_EC0;
    standards[count++] = STANDARD_EC3_1_1;
    if (Connection_On(b) || Fatigue_On(b)) standards[count++] = STANDARD_EC3_1_8;
    if (Introduction_On(b)) standards[count++] = STANDARD_EC3_1_5;
    if (Fatigue_On(b)) standards[count++] = STANDARD_EC3_1_9;
    for (int i = 0; i < count; i++) {
      const char *lines[NAD_CITATION_LINES];
      const int n = Get_Standard_Citation(standards[i], lines);
      // The second bound keeps the loop inside lines even if the returned count is larger than the
      // array.
      for (int k = 0; k < n && k < NAD_CITATION_LINES; k++)
        Print_OLI_Text(d, "%s%s\n", Line_Prefix, lines[k]);
      if (n > 0) Add_OLI_Space_Before(0.3);
    }
    Report_Level--;
    Add_OLI_Space_Before(0.3);
  }
}

// Columns of the utilisation table in their order: the two resultants,
// then the parts of the connection and of the load introduction.
struct Utilisation_Column {
  // Index into a side's block, not the column number: the load introduction resultant is column 1
  // here but position 7 in the block.
  int position;
  const char *caption;
  const char *legend;
};
const Utilisation_Column Columns[12] = {
    {BRACKET_U_J, "    U╬\\j╬r  ", "U╬\\j╬r: res. Ausnutzung aus Träger-Stütze-Anschluss"},
    {BRACKET_U_L, "    U╬\\l╬r  ", "U╬\\l╬r: res. Ausnutzung aus Lasteinleitung"},
    {BRACKET_U_J_C, "    U╬\\j,c╬r", "U╬\\j,c╬r: Querschnittsausnutzung Stütze"},
    {BRACKET_U_J_B, "    U╬\\j,b╬r", "U╬\\j,b╬r: Querschnittsausnutzung Träger"},
    {BRACKET_U_J_SIGMA, "    U╬\\j,╠╬r", "U╬\\j,╠╬r: Ausnutzung aus Biegung"},
    {BRACKET_U_J_TAU, "    U╬\\j,Í╬r", "U╬\\j,Í╬r: Ausnutzung aus Querkraft"},
    {BRACKET_U_J_W, "    U╬\\j,w╬r", "U╬\\j,w╬r: Ausnutzung aus Schweißnaht"},
    {BRACKET_U_J_R, "    U╬\\j,r╬r", "U╬\\j,r╬r: Ausnutzung aus Steifen/Rippen"},
    {BRACKET_U_L_SIGMA, "    U╬\\l,╠╬r", "U╬\\l,╠╬r: Ausnutzung aus Spannungen am Steganschnitt"},
    {BRACKET_U_L_B, "    U╬\\l,b╬r", "U╬\\l,b╬r: Ausnutzung aus Querlastbeulen"},
    {BRACKET_U_L_I, "    U╬\\l,i╬r", "U╬\\l,i╬r: Ausnutzung aus Interaktion"},
    {BRACKET_U_L_R, "    U╬\\l,R╬r", "U╬\\l,R╬r: Ausnutzung aus Rippen"}};
// Bounds of the groups in Columns: 0 and 1 are the resultants, 2 to 7 the connection parts, 8 to
// 11 the load introduction parts. Reordering Columns means adjusting these bounds.
enum { FIRST_J_PART = 2, FIRST_L_PART = 8, COLUMN_COUNT = 12 };

// The blocks of the two sides lie one after the other. For side 1 and position 7 the index is 1 *
// 16 + 7 = 23. There is no range check, so k must be below Result_Count.
double Side_Value(const Bracket_Record *b, int k, int side, int position) {
  return b->Results[k].Values[side * BRACKET_RESULT_SIDE_VALUES + position];
}

// Row value: -1 for a failed resultant, else the larger resultant, at least 0.
double Row_Value(const Bracket_Record *b, int k, int side) {
  const double u_j = Side_Value(b, k, side, BRACKET_U_J);
  const double u_l = Side_Value(b, k, side, BRACKET_U_L);
  // One failed resultant spoils the whole row: -1 and 0.5 give -1, not 0.5. With 0.62 and 0.48 the
  // row value is 0.62.
  if (u_j < -0.1 || u_l < -0.1) return -1.0;
  return std::fmax(0.0, std::fmax(u_j, u_l));
}

void Print_Row_Cell(FILE *d, double U, double G) {
  const bool governing = std::fabs(U - G) < 0.0001;
  if (U <= 0.001) {
    fprintf(d, "  ---   ");
  } else if (U > 1.001) {
    fprintf(d, "%s%7.3lf%s%s", Markup_Red_On(), U, governing ? "╬H*╬r" : "╬H!╬r",
            Markup_Color_Off());
  } else if (governing) {
    fprintf(d, "%s%7.3lf╬H*╬r%s", Markup_Blue_On(), U, Markup_Color_Off());
  } else {
    fprintf(d, "%7.3lf %s", U, Markup_Color_Off());
  }
}

} // namespace

// Works in two passes over the results: the first finds the columns that hold a value and the
// governing utilisation G, the second writes the rows. The checks must have filled the results
// before the call. The heading uses the current Report_Level, so inside a chapter it is placed
// below that chapter's heading.
void Print_Bracket_Utilisation_Table(const Bracket_Record *b, int side, FILE *d) {
  if (!b || !d || side < 0 || side >= BRACKET_SIDE_COUNT) return;
  const int n = b->Results ? b->Result_Count : 0;
  const bool both = b->Geometry.Sides_Mode == BRACKET_SIDES_BOTH;
  bool present[COLUMN_COUNT] = {};
  double G = 0.0;
  bool failed = false;
  for (int k = 0; k < n; k++) {
    for (int c = 0; c < COLUMN_COUNT; c++)
      if (Side_Value(b, k, side, Columns[c].position) > 0.001) present[c] = true;
    for (int position : {BRACKET_U_J, BRACKET_U_L}) {
      const double v = Side_Value(b, k, side, position);
      if (v < -0.1) failed = true;
      G = std::fmax(G, v);
    }
  }
  // Once any resultant has failed, the maximum is unknown. With G at -1 no printed value lies
  // close enough to it to receive the star.
  if (failed) G = -1.0;
  // Number of filled columns per group: resultants, connection parts, load introduction parts.
  // They determine the positions of the vertical rules.
  int k1 = 0, kj = 0, kl = 0;
  for (int c = 0; c < COLUMN_COUNT; c++) {
    if (!present[c]) continue;
    if (c < FIRST_J_PART)
      k1++;
    else if (c < FIRST_L_PART)
      kj++;
    else
      kl++;
  }
  // A single part repeats its resultant: it is left out, its width stays.
  if (kj == 1)
    for (int c = FIRST_J_PART; c < FIRST_L_PART; c++) present[c] = false;
  if (kl == 1)
    for (int c = FIRST_L_PART; c < COLUMN_COUNT; c++) present[c] = false;

  End_OLI_Text(d);
  OLI_setFlags(d, 640);
  Print_Heading_Flags(d, Report_Level, STYLE_PLAIN, "%s",
                      both ? "Ausnutzungen je Anschlussseite" : "Ausnutzungen");
  fprintf(d, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7");
  if (k1 + kj + kl == 12 || n > 20) fprintf(d, " 0 0 0 0 0 0 0 %d", 2);
  // Positions count characters: five for the row number, then eight per column. For k1 = 2, kj =
  // 3, kl = 2 the numbers are 20.4, 20.6, 44.5, 60.5 and 68.5; the last includes the closing U
  // column. The pairs 0.2 apart make double rules.
  if (n > 0)
    fprintf(d, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf\n", 8.0 * k1 + 4.4, 8.0 * k1 + 4.6,
            8.0 * (k1 + kj) + 4.5, 8.0 * (k1 + kj + kl) + 4.5, 8.0 * (k1 + kj + kl + 1) + 4.5);
  else
    fprintf(d, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf\n", 4.4, 4.6, 4.5, 4.5, 12.5);
  fprintf(d, " Lk  ");
  for (int c = 0; c < COLUMN_COUNT; c++)
    if (present[c]) fprintf(d, "%s", Columns[c].caption);
  fprintf(d, "   U    \n --  ");
  for (int c = 0; c < COLUMN_COUNT; c++)
    if (present[c]) fprintf(d, "    --- ");
  fprintf(d, "    --- \n");
  for (int k = 0; k < n; k++) {
    const double U = Row_Value(b, k, side);
    fprintf(d, " %-4d", k + 1);
    for (int c = 0; c < COLUMN_COUNT; c++)
      if (present[c]) Print_Utilisation_Value(d, U, Side_Value(b, k, side, Columns[c].position));
    Print_Row_Cell(d, U, G);
    fprintf(d, "\n");
  }
  fprintf(d, "#END_OF_TEXT\n");
  OLI_setYPositionCM(d, 1, -0.5f);
  OLI_setFlags(d, 896);
  Set_OLI_Font_Size(3);

  Print_OLI_Text(d, "%s", Line_Prefix);
  // Counts only the legends actually written, so the closing entry for U follows on without a gap.
  // A column dropped above loses its legend too, since both go by present.
  int index = 0;
  for (int c = 0; c < COLUMN_COUNT; c++)
    if (present[c]) Print_List_Item(d, index++, 3, Columns[c].legend);
  Print_List_Item(d, index, 3,
                  both ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
  Print_OLI_Text(d, "\n");
  Print_OLI_Text(d, "╬H*╬r) maximale Ausnutzung%s", both ? " je Anschlussseite" : "");
  Print_OLI_Text(d, "\n");
  Set_OLI_Font_Size(4);
  Add_OLI_Space_Before(0.3);
  End_OLI_Text(d);
}

// Control runs in a fixed order: convert the loads, renew the results, write the head, check the
// right and then the left side, then the final result, annex and standards. Loads and results are
// prepared first because the later steps read them. A null bracket gives 0, the same value as a
// run without findings.
int Print_Bracket_Design_Report(Bracket_Record *bracket, FILE *document) {
  if (!bracket) return 0;
  Report_State r{bracket, document, bracket->Output.result_extent, 0, 0};
  EC3_Condition_Pending = 0;
  r.L = (r.extent == 3 || r.extent == 4) ? 1 : (r.extent == 5 ? 2 : r.extent);
  const double scale = bracket->Output.scale;
  Convert_Bracket_Loads(bracket, 1, 1, nullptr);
  Renew_Results(bracket);
  Report_Level = 1;

  if (document) Print_Head(r);

  const int sides = bracket->Geometry.Sides_Mode;
  if (sides == BRACKET_SIDES_RIGHT || sides == BRACKET_SIDES_BOTH) Print_Side(r, BRACKET_RIGHT);
  if (sides == BRACKET_SIDES_LEFT || sides == BRACKET_SIDES_BOTH) Print_Side(r, BRACKET_LEFT);

  // The first call has no document and only tells whether there is a final result to give. As the
  // left operand it also runs at extent 4, where the chapter itself is left out.
  if (Print_Bracket_Final_Result(bracket, nullptr, 0) != 0 && r.extent != 4) {
    if (document) {
      End_OLI_Text(document);
      OLI_reserveSpaceCM(document, 3.0f);
      Print_Heading_Flags(document, Report_Level, STYLE_PLAIN, "%s", "Endergebnis");
      Space(r);
      Print_Bracket_Final_Result(bracket, document, r.L);
    } else {
      Print_Bracket_Final_Result(bracket, nullptr, r.L);
    }
  }
  Report_Level = 1;
  // Written back so that the caller finds the output scale as it was before the run.
  bracket->Output.scale = scale;
  if (!document) return r.result;
  Print_Annex_And_Standards(r);
  return r.result;
}
