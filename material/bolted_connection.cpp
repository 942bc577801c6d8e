// The bolted-connection working record: initial values, the input check and
// the engagement length of a bolt screwed into a tapped hole.
#include "material/bolted_connection.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "material/plate.h"
#include "material/stbmat.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Prepares a bolted-connection record, checks and normalises its input, and computes the minimum
// engagement length of a bolt in a tapped hole. The record is the shared state: it is initialised
// first, then filled and given its safety factors, because the input check reports an error while
// that pointer is null. The input check also writes to the record, clamping values and forcing
// options by fastener kind, and sends pins down a separate path. Findings go to two independent
// outputs, the list document (skipped when null) and message boxes (skipped when the flag is 0),
// while the return value is 1 on error and 0 otherwise.
void Init_Bolted_Connection_Record(Bolted_Connection_Record *record) {
  if (!record) return;
  memset(record, 0, sizeof *record);
  // The nested initialisers must run after the memset, which would otherwise wipe the defaults
  // they set.
  Init_Bolt_Record(&record->fastener);
  Init_Plate_Record(&record->plate_1);
  Init_Plate_Record(&record->plate_2);
  record->shear_category = BOLT_CATEGORY_A;
  record->tension_category = BOLT_CATEGORY_D;
  record->shear_planes = 1;
  record->check_punching = record->check_shear = record->check_bearing = 1;
  record->check_slip = record->check_net_section = record->check_tension = 1;
  record->alpha_M = 1.0;
  // Callers must point this at the partial factors before the input check, which treats null as an
  // input error.
  record->safety = nullptr;
}

namespace {

// Plate checks: thickness and material design values.
const int PLATE_CHECK_MASK = PLATE_THICKNESS | PLATE_MATERIAL;

// The format attribute lets the compiler check the arguments against the format string. Text
// beyond 255 bytes is cut off by vsnprintf, not overrun.
void Show_Box(int message_box, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Show_Box(int message_box, const char *format, ...) {
  if (!message_box) return;
  char text[256];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage(text);
}

// An input error: the line with the red mark and its message box.
void Report_Error(FILE *document, int message_box, const char *line, const char *box) {
  // The two texts are separate because the list line may contain markup such as subscripts, while
  // the box needs plain text. Both pass through "%s", so a percent sign in them is not read as a
  // format.
  if (document) Print_OLI_Text(document, "%s%s %s\n", Line_Prefix, line, Verdict_Red_Mark());
  Show_Box(message_box, "%s", box);
}

int Is_Shear_Slip_Category(int category) {
  return category == BOLT_CATEGORY_B || category == BOLT_CATEGORY_C;
}

// Clamps in place without a message: the upper bound is 3 when EC3_NAD_Version is 0 and 4
// otherwise, so an input of 7 becomes 3 or 4 and -2 becomes 0.
void Limit_Slip_Class(Bolted_Connection_Record *r) {
  const int highest = EC3_NAD_Version == 0 ? 3 : 4;
  if (r->slip_class < 0) r->slip_class = 0;
  if (r->slip_class > highest) r->slip_class = highest;
}

// Rivets and anchor bolts carry shear category A (or none) and tension
// category D.
void Bearing_Type_Categories(Bolted_Connection_Record *r) {
  // Only B, C and E are replaced; other values, including "none", stay as entered. The change is
  // silent and remains in the record.
  if (Is_Shear_Slip_Category(r->shear_category)) r->shear_category = BOLT_CATEGORY_A;
  if (r->tension_category == BOLT_CATEGORY_E) r->tension_category = BOLT_CATEGORY_D;
}

// Class index that decides the category rules: the nearest class of user
// strengths, the class itself otherwise.
int Effective_Class(const Bolt_Record *bolt) {
  return bolt->Own_Strengths ? bolt->Matched_Class : bolt->Class_Index;
}

// Works on class indices, not strengths. By the row table in the engagement check, index 5 is
// class 8.8 and index 6 is class 10.9.
int Is_High_Strength_Class(const Bolt_Record *bolt) {
  const int c = Effective_Class(bolt);
  return c >= 5 && c <= 9;
}

int Is_Unknown_Class(const Bolt_Record *bolt) {
  // An index past the class list is still acceptable when user strengths are active and were
  // matched to a listed class.
  return bolt->Class_Index >= BOLT_CLASS_COUNT &&
         !(bolt->Own_Strengths && bolt->Matched_Class < BOLT_CLASS_COUNT);
}

// Category against strength class; 1 after an error.
int Check_Categories(const Bolted_Connection_Record *r, FILE *document, int message_box) {
  // Collects errors instead of stopping at the first, so a category B connection with a low class
  // and no friction grip gives two messages. Friction_Grip and Preloaded must already be derived,
  // which is why the caller runs the fastener calculation beforehand.
  const Bolt_Record *bolt = &r->fastener;
  int error = 0;
  if (r->shear_category == BOLT_CATEGORY_A && Is_Unknown_Class(bolt)) {
    Report_Error(document, message_box, "Kategorie A: Fehler Festigkeitsklasse",
                 "Kategorie A: Fehler Festigkeitsklasse !!");
    error = 1;
  }
  if (Is_Shear_Slip_Category(r->shear_category)) {
    if (!Is_High_Strength_Class(bolt)) {
      Report_Error(document, message_box, "Kategorie B/C: Fehler Festigkeitsklasse",
                   "Kategorie B/C: Fehler Festigkeitsklasse !!");
      error = 1;
    }
    if (!bolt->Friction_Grip) {
      Report_Error(document, message_box,
                   "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt",
                   "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
      error = 1;
    }
  }
  if (r->tension_category == BOLT_CATEGORY_D && Is_Unknown_Class(bolt)) {
    Report_Error(document, message_box, "Kategorie D: Fehler Festigkeitsklasse",
                 "Kategorie D: Fehler Festigkeitsklasse !!");
    error = 1;
  }
  if (r->tension_category == BOLT_CATEGORY_E) {
    if (!Is_High_Strength_Class(bolt)) {
      Report_Error(document, message_box, "Kategorie E: Fehler Festigkeitsklasse",
                   "Kategorie E: Fehler Festigkeitsklasse !!");
      error = 1;
    }
    if (!bolt->Preloaded) {
      Report_Error(document, message_box, "Kategorie E: Fehler - Schraube nicht vorgespannt",
                   "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
      error = 1;
    }
  }
  return error;
}

// Upper limits of the distance lines.
enum {
  MAX_NONE,
  MAX_4T_40,   // 4·t + 40 mm
  MAX_8T_125,  // max(8·t, 125 mm), weathering steel
  MAX_14T_200, // min(14·t, 200 mm)
  MAX_14T_175  // min(14·t, 175 mm), weathering steel
};

// Describes one distance to be checked, so that edge distances and hole spacings share one
// routine. The minimum comes from factor, slot and spacing, the maximum from max_kind and t. The
// symbols only affect the printed text.
struct Distance_Line {
  const char *label;  // "Randabstand: " or "Lochabstand: "
  const char *symbol; // symbol of the distance in the list
  const char *name;   // name in the message box
  double value;
  double factor;        // minimum = factor·d0 (+ slot)
  double slot;          // slot length added to the minimum, 0 none
  int spacing;          // slot added twice
  int max_kind;         // MAX_*
  double t;             // thickness of the maximum
  const char *t_symbol; // its symbol
};

// With t = 10 mm the four limits are 80, 125, 140 and 140 mm; with t = 20 mm the two 14·t limits
// are capped at 200 and 175 mm. MAX_NONE yields 0, which is no limit, so callers must test the
// kind before using the result.
double Distance_Maximum(int max_kind, double t) {
  switch (max_kind) {
  case MAX_4T_40:
    return 4.0 * t + 40.0;
  case MAX_8T_125:
    return fmax(8.0 * t, 125.0);
  case MAX_14T_200:
    return fmin(14.0 * t, 200.0);
  case MAX_14T_175:
    return fmin(14.0 * t, 175.0);
  }
  return 0.0;
}

// One distance line; returns 1 below the minimum, 2 above the maximum.
int Check_Distance(const Distance_Line &line, double d0, int slotted, FILE *document,
                   int message_box) {
  // A spacing has a slot at both ends, hence the doubled slot length. With d0 = 22 mm and a slot
  // length of 5 mm, an edge factor of 1.5 gives 33 + 5 = 38 mm, and a spacing factor of 2.2 gives
  // 48.4 + 10 = 58.4 mm.
  const double minimum =
      line.factor * d0 + (slotted ? (line.spacing ? 2.0 : 1.0) * line.slot : 0.0);
  // The 0.001 mm tolerance keeps a value entered exactly at a limit from failing through
  // floating-point rounding.
  const int below = line.value < minimum - 0.001;
  const double maximum = Distance_Maximum(line.max_kind, line.t);
  const int above = line.max_kind != MAX_NONE && line.value > maximum + 0.001;
  if (document) {
    char text[160];
    snprintf(text, sizeof text, "%s%s", Line_Prefix, line.label);
    char suffix[32] = "";
    if (slotted && line.spacing)
      snprintf(suffix, sizeof suffix, "+2%súL", Mult_Dot);
    else if (slotted)
      snprintf(suffix, sizeof suffix, "+úL");
    Print_OLI_Text(document, "%s%s = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm", text, line.symbol,
                   line.value, Relation_Sign_Lower_Limit(line.value, minimum), line.factor,
                   Mult_Dot, suffix, minimum);
    if (slotted && !line.spacing)
      Print_OLI_Text(document, ",  úL = (d╬\\L╬r-d╬\\0╬r)/2 = %.1lf mm", line.slot);
    // The switch mirrors Distance_Maximum, spelling out the formula behind the number. A new limit
    // kind needs a case in both places, or its value would be missing from the list.
    if (line.max_kind != MAX_NONE) {
      const char *sign = Relation_Sign_LE(line.value, maximum);
      switch (line.max_kind) {
      case MAX_4T_40:
        Print_OLI_Text(document, "%s%s = %.1lf mm %s 4%s%s + 40 mm = %.1lf mm", ",  ", line.symbol,
                       line.value, sign, Mult_Dot, line.t_symbol, maximum);
        break;
      case MAX_8T_125:
        Print_OLI_Text(document, "%s%s = %.1lf mm %s max(8%s%s, 125 mm) = %.1lf mm", ",  ",
                       line.symbol, line.value, sign, Mult_Dot, line.t_symbol, maximum);
        break;
      case MAX_14T_200:
        Print_OLI_Text(document, "%s%s = %.1lf mm %s min(14%s%s, 200 mm) = %.1lf mm", ",  ",
                       line.symbol, line.value, sign, Mult_Dot, line.t_symbol, maximum);
        break;
      case MAX_14T_175:
        Print_OLI_Text(document, "%s%s = %.1lf mm %s min(14%s%s, 175 mm) = %.1lf mm", ",  ",
                       line.symbol, line.value, sign, Mult_Dot, line.t_symbol, maximum);
        break;
      }
    }
    if (below)
      Print_OLI_Text(document, "  %s\n", Verdict_Red_Mark());
    else if (above)
      Print_OLI_Text(document, "  %s\n", Verdict_Violet_Mark());
    else
      Print_OLI_Text(document, "\n");
  }
  // Only a violated minimum opens a box; exceeding a maximum shows up in the list and in bit 2 of
  // the result.
  if (below)
    Show_Box(message_box, "%s%s < %.1lf d0 = %.1lf mm", "Schraubenabstand ", line.name, line.factor,
             minimum);
  // The results are bits, so the caller can OR several lines together and still tell minimum from
  // maximum violations.
  return (below ? 1 : 0) | (above ? 2 : 0);
}

// Edge and hole distances; 1 when a minimum is violated. *written is set
// when a line was written.
int Check_Distances(const Bolted_Connection_Record *r, FILE *document, int message_box,
                    int only_all_zero, int *written) {
  const Bolt_Record *bolt = &r->fastener;
  if (document) Set_OLI_Tab_Width(2, 3.0);
  // Catches a record with no distances entered. The smaller of the two e2 values is tested, so one
  // missing e2 counts as zero here even if the other is set.
  if (r->e1_1 <= 0.001 && r->e1_2 <= 0.001 && r->p1 <= 0.001 && fmin(r->e2_1, r->e2_2) <= 0.001 &&
      r->p2 <= 0.001) {
    Report_Error(document, message_box, "Fehler bei den Schraubenabständen",
                 "Fehler bei den Schraubenabständen !!");
    *written = 1;
    return 1;
  }
  // With invalid plate thicknesses the caller wants just the test above, since the maxima below
  // depend on t1 and t2.
  if (only_all_zero) return 0;

  const int hole = bolt->Hole_Type;
  // The hole diameter normally comes from the clearance Delta_d. Rivets carry their own d0, and
  // oversize holes use Hole_Allowance in place of the clearance.
  double d0 = bolt->d + bolt->Delta_d;
  if (bolt->Kind == BOLT_KIND_RIVET)
    d0 = bolt->d0;
  else if (hole == BOLT_HOLE_OVERSIZE)
    d0 = bolt->d + bolt->Hole_Allowance;
  // This range test relies on the slot constants being consecutive, from the short slot across to
  // the long slot along.
  const int slotted_hole = hole >= BOLT_HOLE_SHORT_SLOT_ACROSS && hole <= BOLT_HOLE_LONG_SLOT_ALONG;
  // Half the difference between slot length and hole diameter, as in the printed formula. For d =
  // 20, Delta_d = 2 and Hole_Allowance = 12 the slot is 32 mm long, d0 is 22 mm and L is 5 mm.
  const double L = slotted_hole ? (bolt->Hole_Allowance - bolt->Delta_d) / 2.0 : 0.0;
  const double k = slotted_hole ? 1.5 : 1.2;
  // The slot length is added only in the slot's own direction: along affects e1 and p1, across
  // affects e2 and p2. The higher edge factor k = 1.5 applies to both directions.
  const int along = hole == BOLT_HOLE_SHORT_SLOT_ALONG || hole == BOLT_HOLE_LONG_SLOT_ALONG;
  const int across = hole == BOLT_HOLE_SHORT_SLOT_ACROSS || hole == BOLT_HOLE_LONG_SLOT_ACROSS;
  const int edge_maximum = hole == BOLT_HOLE_NORMAL || hole == BOLT_HOLE_OVERSIZE;
  const double t1 = r->plate_1.t;
  const double t2 = r->plate_2.t;
  const double t_min = fmin(t1, t2);
  // One plate of weathering steel is enough to switch the whole connection to the weathering steel
  // maxima. For slotted holes the edge distances get no maximum at all, but the spacings keep
  // theirs.
  const int weathering = Is_Grade_Weathering_Steel(r->plate_1.material.rule_grade) ||
                         Is_Grade_Weathering_Steel(r->plate_2.material.rule_grade);
  const int edge_max = !edge_maximum ? MAX_NONE : weathering ? MAX_8T_125 : MAX_4T_40;
  const int spacing_max = weathering ? MAX_14T_175 : MAX_14T_200;

  int result = 0;
  *written = 1;
  if (r->e1_1 > 0.001) {
    const Distance_Line line = {"Randabstand: ", "╬te╬\\1╬r", "e1",     r->e1_1, k, L, 0,
                                edge_max,        t1,          "t╬\\1╬r"};
    result |= Check_Distance(line, d0, along, document, message_box);
  }
  // The second plate's line is left out when it would repeat the first. Equal distances still need
  // their own line if the thicknesses differ by more than 0.1 mm, because the maximum here uses
  // t2.
  if (r->e1_2 > 0.001 && (fabs(r->e1_1 - r->e1_2) > 0.1 || fabs(t1 - t2) > 0.1)) {
    const Distance_Line line = {"Randabstand: ", "╬te╬\\1╬r", "e1",     r->e1_2, k, L, 0,
                                edge_max,        t2,          "t╬\\2╬r"};
    result |= Check_Distance(line, d0, along, document, message_box);
  }
  if (r->p1 > 0.001) {
    const Distance_Line line = {"Lochabstand: ", "╬tp╬\\1╬r", "p1",       r->p1, 2.2, L, 1,
                                spacing_max,     t_min,       "t╬\\min╬r"};
    result |= Check_Distance(line, d0, along, document, message_box);
  }
  if (r->e2_1 > 0.001) {
    const Distance_Line line = {"Randabstand: ", "╬te╬\\2╬r", "e2",       r->e2_1, k, L, 0,
                                edge_max,        t_min,       "t╬\\min╬r"};
    result |= Check_Distance(line, d0, across, document, message_box);
  }
  // Both e2 lines use the smaller thickness, so a different distance is the only reason for a
  // second line.
  if (r->e2_2 > 0.001 && fabs(r->e2_1 - r->e2_2) > 0.1) {
    const Distance_Line line = {"Randabstand: ", "╬te╬\\2╬r", "e2",       r->e2_2, k, L, 0,
                                edge_max,        t_min,       "t╬\\min╬r"};
    result |= Check_Distance(line, d0, across, document, message_box);
  }
  if (r->p2 > 0.001) {
    const Distance_Line line = {"Lochabstand: ", "╬tp╬\\2╬r", "p2",       r->p2, 2.4, L, 1,
                                spacing_max,     t_min,       "t╬\\min╬r"};
    result |= Check_Distance(line, d0, across, document, message_box);
  }
  // Exceeding a maximum gives this advice but no error; the return value below keeps only the
  // minimum bit.
  if (document && (result & 2))
    Print_OLI_Text(document,
                   "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                   "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n",
                   Line_Prefix);
  if (document && (result & 1))
    Print_OLI_Text(document,
                   "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                   Line_Prefix, Verdict_Red_Mark());
  return result & 1;
}

// Closing line of the input check; returns the check's result.
int Finish_Input_Check(FILE *document, int error, int written) {
  // Turns the collected error flag into the closing message. The extra space is added only if the
  // check succeeded and left lines behind, so a clean check without output does not shift the
  // list.
  if (error) {
    if (document)
      Print_OLI_Text(document,
                     "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt "
                     "werden %s\n",
                     Line_Prefix, Verdict_Red_Mark());
    return 1;
  }
  if (document && written) Add_OLI_Space_Before(0.3);
  return 0;
}

int Check_Pin_Input(Bolted_Connection_Record *r, FILE *document, int message_box, int error) {
  // A pin is always treated as double shear, whatever was entered. An error found before the call
  // arrives in the error argument and is carried through to the result.
  r->shear_planes = 2;
  if (Calc_Pin_Record_Values(&r->fastener, document, message_box)) error = 1;
  if (Check_Plate_Record(&r->plate_1, document, message_box, PLATE_CHECK_MASK, "Augenblech 1: "))
    error = 1;
  if (Check_Plate_Record(&r->plate_2, document, message_box, PLATE_CHECK_MASK, "Augenblech 2: "))
    error = 1;
  if (r->plate_1.t < 1.0 || r->plate_2.t < 1.0) {
    Show_Box(message_box, "Fehler in den Blechdicken");
    // Without a document nothing remains to be written, and the outcome is already an error.
    if (!document) return 1;
    Print_OLI_Text(document, "%sFehler in den Blechdicken\n", Line_Prefix);
    error = 1;
  }
  return Finish_Input_Check(document, error, 0);
}

} // namespace

// Returns 1 when the resistance cannot be determined. A null record gives 0, the same value as an
// error-free check. The record may be changed even when the result is an error, so later
// calculations must read it after this call rather than keep earlier copies of its values.
int Check_Bolted_Connection_Input(Bolted_Connection_Record *record, FILE *document,
                                  int message_box) {
  if (!record) return 0;
  Bolted_Connection_Record *r = record;
  Bolt_Record *bolt = &r->fastener;
  const int kind = bolt->Kind;
  int error = 0;
  int written = 0;

  if (r->bolts_per_row < 1) r->bolts_per_row = 1;
  Limit_Slip_Class(r);
  // Every resistance needs the partial factors.
  if (!r->safety) {
    Report_Error(document, message_box, "Teilsicherheitsbeiwerte fehlen",
                 "Teilsicherheitsbeiwerte fehlen !!");
    error = 1;
  }

  // Pins leave here, so the category, thread and distance rules below do not apply to them.
  if (kind == BOLT_KIND_PIN) return Check_Pin_Input(r, document, message_box, error);

  if (kind == BOLT_KIND_BOLT || kind == BOLT_KIND_INJECTION) {
    // The option is cleared for injection bolts first, but a threaded hole sets it again below.
    if (kind == BOLT_KIND_INJECTION) r->options &= ~BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
    if (kind == BOLT_KIND_BOLT && bolt->Fitted &&
        (r->options & BOLT_OPTION_THREAD_IN_SHEAR_PLANE)) {
      Report_Error(document, message_box, "Bei Passschrauben liegt der Schaft in der Scherfuge",
                   "Bei Passschrauben liegt der Schaft in der Scherfuge !");
      error = 1;
    }
    if (bolt->Threaded_Hole) r->options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  } else if (kind == BOLT_KIND_RIVET) {
    Bearing_Type_Categories(r);
    // Without any spacing in either direction the connection has a single rivet, which is rejected
    // in single shear.
    if (r->shear_planes == 1 && r->p1 < 0.001 && r->p2 < 0.001) {
      Report_Error(document, message_box,
                   "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden",
                   "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!");
      error = 1;
    }
    r->check_net_section = 0;
    if (bolt->Threaded_Hole) r->options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  } else if (kind == BOLT_KIND_ANCHOR) {
    Bearing_Type_Categories(r);
    // An anchor joins one steel plate to concrete. Values that belong to a second steel plate or a
    // slip connection are reset, so leftovers from another fastener kind cannot enter later
    // calculations.
    r->shear_planes = 1;
    r->e2_2 = 0;
    r->e1_2 = 0;
    r->L_j = 0;
    r->check_punching = 0;
    r->limit_bearing_deformation = 0;
    r->check_slip = 0;
    r->check_net_section = 0;
    // The concrete member around the anchor.
    r->plate_2.b = r->p1 + 3.0 * bolt->Engagement_Length;
    r->plate_2.l = 3.0 * bolt->Engagement_Length + r->p2;
    // An anchor bolt is always screwed in (the fastener values mark it so).
    if (bolt->Threaded_Hole || kind == BOLT_KIND_ANCHOR)
      r->options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  }

  if (kind == BOLT_KIND_BOLT || kind == BOLT_KIND_ANCHOR) {
    const double t1 = r->plate_1.t;
    const double t2 = r->plate_2.t;
    // This and the next message are hints with a violet mark: they set written but not error, and
    // appear only in the list.
    if (document && bolt->Friction_Grip && r->shear_category == BOLT_CATEGORY_A) {
      Print_OLI_Text(document,
                     "%sgleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C "
                     "erforderlich %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
      written = 1;
    }
    if (document && (bolt->Preloaded || Is_Shear_Slip_Category(r->shear_category)) &&
        r->tension_category == BOLT_CATEGORY_D) {
      Print_OLI_Text(document,
                     "%svorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich "
                     "%s\n",
                     Line_Prefix, Verdict_Violet_Mark());
      written = 1;
    }
    // The plate must be at least 1 mm thicker than the countersunk part. With t_ks = 9.5 mm a 10
    // mm plate fails, as 10 < 10.5. Zero values count as not given and skip the test; a missing
    // plate thickness is reported further down.
    if (bolt->Countersunk) {
      if (bolt->t_ks > 0.001 && t1 > 0.001 && t1 < bolt->t_ks + 1.0) {
        Report_Error(document, message_box, "Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm",
                     "Senkschraube: tk,s > t1 - 1 mm !!");
        error = 1;
      }
      if (bolt->t_ms > 0.001 && t2 > 0.001 && t2 < bolt->t_ms + 1.0) {
        Report_Error(document, message_box, "Senkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm",
                     "Senkschraube: tm,s > t2 - 1 mm !!");
        error = 1;
      }
    }
    if (bolt->Threaded_Hole || kind == BOLT_KIND_ANCHOR) {
      // The engaged length cannot exceed the thickness of the part that holds the thread. A
      // missing thickness is left to the later thickness check, which avoids two messages for one
      // cause.
      if (t2 > 0.001 && bolt->Engagement_Length > t2 + 0.001) {
        if (kind == BOLT_KIND_ANCHOR)
          Report_Error(document, message_box, "Ankerschraube: Verankerungstiefe úe > t╬\\f╬r",
                       "Ankerschraube: Verankerungstiefe úe > tf !!");
        else
          Report_Error(document, message_box, "Schraube im Bohrloch mit Gewinde: úe > t╬\\2╬r",
                       "Schraube im Bohrloch mit Gewinde: úe > t2 !!");
        error = 1;
      }
      r->shear_planes = 1;
    }
  }

  if (kind == BOLT_KIND_BOLT || kind == BOLT_KIND_INJECTION) {
    // The categories ask for the preload, a derived value that a record read
    // from a file does not carry yet: derive it first, silently.
    Calc_Bolt_Record_Values(bolt, nullptr, 0);
    if (Check_Categories(r, document, message_box)) error = 1;
  }

  // This second run writes the fastener's lines and its result counts; errors of the silent run
  // above were ignored because they turn up again here.
  if (Calc_Bolt_Record_Values(bolt, document, message_box)) error = 1;

  // Kept apart from error because a bad thickness still allows the test for missing distances,
  // while other errors suppress the distance check entirely.
  int thickness_error = 0;
  if (kind != BOLT_KIND_ANCHOR) {
    if (Check_Plate_Record(&r->plate_1, document, message_box, PLATE_CHECK_MASK, "Blech 1: "))
      error = 1;
    if (Check_Plate_Record(&r->plate_2, document, message_box, PLATE_CHECK_MASK, "Blech 2: "))
      error = 1;
    if (r->plate_1.t < 1.0 || r->plate_2.t < 1.0) {
      Show_Box(message_box, "Fehler in den Blechdicken");
      if (document) Print_OLI_Text(document, "%sFehler in den Blechdicken\n", Line_Prefix);
      thickness_error = 1;
      error = 1;
    }
  } else {
    // Written as a negated comparison so that NaN also becomes 1.0, which a plain "less than" test
    // would let through. The factor ends up between 1.0 and 2.0.
    if (!(r->alpha_M >= 1.0)) r->alpha_M = 1.0;
    if (r->alpha_M > 2.0) r->alpha_M = 2.0;
    if (Check_Plate_Record(&r->plate_1, document, message_box, PLATE_CHECK_MASK, "Stahlplatte: "))
      error = 1;
    // The second part is concrete, so its material comes from the concrete class and the steel
    // plate check is not run on it.
    Set_Concrete_From_Class(&r->plate_2.material);
    if (r->plate_1.t < 1.0 || r->plate_2.t < 1.0) {
      if (r->plate_1.t < 1.0) {
        Show_Box(message_box, "Fehler in der Stahlplattendicke");
        if (document) Print_OLI_Text(document, "%sFehler in der Stahlplattendicke\n", Line_Prefix);
      }
      if (r->plate_2.t < 1.0) {
        Show_Box(message_box, "Fehler in der Dicke des Betonquerschnitts");
        if (document)
          Print_OLI_Text(document, "%sFehler in der Dicke des Betonquerschnitts\n", Line_Prefix);
      }
      error = 1;
    } else if (!error) {
      // The concrete needs 30 mm beyond the anchor's end, plus t_h if an anchor plate is present:
      // 200 + 30 + 20 = 250 mm. The test waits until no other error exists, since it builds on the
      // engagement length.
      double h_min = bolt->Engagement_Length + 30.0;
      if (bolt->Anchor_Plate == 1) h_min += bolt->t_h;
      if (r->plate_2.t < h_min - 0.001) {
        if (document)
          Print_OLI_Text(document, "%sFehler: Dicke des Betonquerschnitts < %.1lf mm %s\n",
                         Line_Prefix, h_min, Verdict_Red_Mark());
        Show_Box(message_box, "Fehler: Dicke des Betonquerschnitts < %.1lf mm !!", h_min);
        error = 1;
      }
    }
  }

  // Anchors and pins are excluded, as are connections without a shear category. Once a thickness
  // error is set, Check_Distances gets it as only_all_zero and merely looks for missing distances.
  if ((kind == BOLT_KIND_BOLT || kind == BOLT_KIND_RIVET || kind == BOLT_KIND_INJECTION) &&
      r->shear_category >= 1 && !r->no_distance_check && (!error || thickness_error)) {
    if (Check_Distances(r, document, message_box, thickness_error, &written)) error = 1;
  }

  return Finish_Input_Check(document, error, written);
}

// Returns 1 if the engagement is too short or the combination is not permitted, and 0 if it is
// sufficient or the check does not apply (null argument or pin). Whether the hole is really
// threaded is not tested here; that is up to the caller.
int Check_Tapped_Hole_Engagement(const Steel_Material_Record *material,
                                 const Bolted_Connection_Record *record, FILE *document,
                                 int detail) {
  if (!material || !record) return 0;
  const Bolt_Record *bolt = &record->fastener;
  if (bolt->Kind == BOLT_KIND_PIN) return 0;
  const double f_y = material->design_fy;
  const double f_u = material->design_fu;
  const double d = bolt->d;
  const double f_ub = bolt->f_ub;
  const double l_e = bolt->Engagement_Length;
  const int newer = EC3_NAD_Version != 0;
  int result = 0;
  double min_l_e = 0.0;
  double ratio = 0.0; // L_t/d of the newer rules

  if (!newer) {
    // A plate stronger than the bolt, or one without tensile strength
    // (the minimum length divides by it).
    if (f_u > f_ub + 0.001 || f_u < 1.0) {
      if (document) {
        Print_OLI_Text(document, "%sFestigkeiten", Line_Prefix);
        if (f_u < 1.0)
          Print_OLI_Text(document, " f╬\\u╬r = %.1lf N/mm²", f_u);
        else
          Print_OLI_Text(document, " f╬\\u╬r = %.1lf N/mm² > f╬\\ub╬r = %.1lf N/mm²", f_u, f_ub);
        Print_OLI_Text(document, " nicht zugelassen %s\n", Verdict_Red_Mark());
      }
      return 1;
    }
    // For d = 20 mm, f_u = 360 and f_ub = 800 N/mm² this gives 20 · 1.667 · 0.94 = 31.3 mm. The
    // constant 0.0008 is the 0.4/500 of the printed formula.
    min_l_e = d * (600.0 / f_u) * (0.3 + 0.0008 * f_ub);
  } else {
    // Required L_t/d, with bolt strength rising down the rows and plate strength rising across the
    // columns.
    static const double table[4][4] = {{1.0, 1.0, 1.0, 1.0},
                                       {1.02, 1.0, 1.0, 1.0},
                                       {1.34, 1.23, 1.11, 1.06},
                                       {1.58, 1.43, 1.26, 1.19}};
    // The error is only noted here, so that an unsuitable steel grade or bolt strength is listed
    // in the same run.
    if (d < 11.999 || d > 36.001) {
      if (document) {
        Print_OLI_Text(document, "%sSchraubegröße nicht zugelassen", Line_Prefix);
        if (d < 11.999)
          Print_OLI_Text(document, " %.1lf mm < 12 mm", d);
        else
          Print_OLI_Text(document, " %.1lf mm > 36 mm", d);
        Print_OLI_Text(document, " %s\n", Verdict_Red_Mark());
      }
      result = 1;
    }
    const int grade = material->rule_grade;
    int column = -1;
    // The yield strength test comes first, so high-strength steel takes the last column whatever
    // its grade. S420 shares that column.
    if (Is_High_Strength_fy(f_y))
      column = 3;
    else if (Is_Grade_S235(grade))
      column = 0;
    else if (Is_Grade_S275(grade))
      column = 1;
    else if (Is_Grade_S355(grade))
      column = 2;
    else if (Is_Grade_S420(grade))
      column = 3;
    if (column < 0) {
      if (document) {
        Print_OLI_Text(document, "%sStahlsorte nicht zugelassen", Line_Prefix);
        Print_OLI_Text(document, " %s\n", Verdict_Red_Mark());
      }
      result = 1;
    }
    int row = -1;
    // User strengths are rounded up to the next tabulated strength, which never lowers the
    // required length: f_ub = 640 falls into the row for 800. Above 1000 N/mm² there is no row.
    if (bolt->Own_Strengths) {
      if (f_ub < 400.001)
        row = 0;
      else if (f_ub < 500.001)
        row = 1;
      else if (f_ub < 800.001)
        row = 2;
      else if (f_ub < 1000.001)
        row = 3;
    } else {
      // Rows of the classes 4.6, 5.6, 8.8 and 10.9; the others have none.
      static const int class_rows[BOLT_CLASS_COUNT] = {0, -1, 1, -1, -1, 2, 3, -1, -1, -1};
      if (bolt->Class_Index >= 0 && bolt->Class_Index < BOLT_CLASS_COUNT)
        row = class_rows[bolt->Class_Index];
    }
    if (row < 0) {
      if (document) {
        Print_OLI_Text(document, "%sSSchraubenfestigkeit nicht zugelassen", Line_Prefix);
        Print_OLI_Text(document, " %s\n", Verdict_Red_Mark());
      }
      return 1;
    }
    // Must come before the table access, because column may still be -1 at this point.
    if (result) return 1;
    // A 10.9 bolt with d = 20 mm in S355 takes row 3, column 2: 1.26 · 20 = 25.2 mm.
    ratio = table[row][column];
    min_l_e = ratio * d;
  }

  if (l_e < min_l_e) {
    // A shortfall under 0.01 mm is accepted. The minimum is lowered to the actual length so that
    // the printed relation agrees with the positive verdict.
    if (min_l_e - l_e < 0.01)
      min_l_e = l_e;
    else
      result = 1;
  }
  if (document) {
    Print_OLI_Text(document, "%smin úe", Line_Prefix);
    // From detail 1 the formula is printed, from detail 2 also the values put into it; the result
    // does not depend on detail.
    if (detail >= 1) {
      if (!newer)
        Print_OLI_Text(document, " = d%s600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)", Mult_Dot, Mult_Dot,
                       Mult_Dot);
      else
        Print_OLI_Text(document, " = d%sL╬\\t╬r/d", Mult_Dot);
    }
    Print_OLI_Text(document, " = %.2lf mm", min_l_e);
    // Without an engagement length only the required minimum is shown, and the verdict is left to
    // the return value.
    if (l_e > 0.01)
      Print_OLI_Text(document, "  %s  úe = %.1lf mm  %s", Relation_Sign_LE(min_l_e, l_e), l_e,
                     result ? Verdict_Not_Ok() : Verdict_Ok_Violet());
    if (detail >= 2) {
      if (!newer)
        Print_OLI_Text(document, "╬r, d = %.1lf mm, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²",
                       d, f_u, f_ub);
      else
        Print_OLI_Text(document, "╬r, d = %.1lf mm, L╬\\t╬r/d = %.2lf", d, ratio);
    }
    Print_OLI_Text(document, "\n");
  }
  return result;
}
