// The welded-connection record and its input check: dimensions of weld and
// plates, the rules of slot and plug welds, the penetration depth of
// deep-penetration fillet welds and the effective weld length.
#include "material/welded_connection.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Prepares a connection record for the calculation: it is cleared, filled by the caller, then
// checked and completed with the effective weld length. Check_Welded_Connection_Input branches by
// weld type, and its helpers write into the record as well as test it, lowering the penetration
// depth or dropping loads that the weld cannot carry. Failures are reported in the document, in a
// message box, or both, and lead to a return of 1. The throat calculations depend on the l_eff
// stored here, so the check has to run first.
static const double DEG_TO_RAD = 0.017453292519943295;
static const double PI = 3.14159265358979323846;

void Init_Welded_Connection_Record(Welded_Connection_Record *connection) {
  if (!connection) return;
  // The clearing must come first, since the init calls after it set defaults that it would wipe
  // out. The safety pointer stays null until the caller assigns it, and
  // Check_Welded_Connection_Input reports an error as long as it is missing.
  memset(connection, 0, sizeof *connection);
  Init_Weld_Record(&connection->weld);
  Init_Plate_Record(&connection->plate_1);
  Init_Plate_Record(&connection->plate_2);
  connection->safety = nullptr;
}

static void Show_Message(int message_box, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// Does nothing unless message_box is set, so callers need no test of their own. Text beyond 399
// characters is cut off by vsnprintf.
static void Show_Message(int message_box, const char *format, ...) {
  if (!message_box) return;
  char text[400];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage(text);
}

// Weld and both plates; plate 2 is checked even when plate 1 failed.
static int Check_Weld_And_Plates(Welded_Connection_Record *c, int mode, FILE *document,
                                 int message_box, int print_all) {
  int result = 0;
  if (Check_Weld_Record(&c->weld, c->plate_1.t, c->plate_2.t, mode, 0, document, message_box, "",
                        print_all))
    result = 1;
  const int mask = PLATE_THICKNESS | PLATE_MATERIAL;
  if (Check_Plate_Record(&c->plate_1, document, message_box, mask, "Blech 1: ")) result = 1;
  if (Check_Plate_Record(&c->plate_2, document, message_box, mask, "Blech 2: ")) result = 1;
  return result;
}

// Minimum width of a slot (4 t) or a plug hole (8 mm + t): 1 when d is below it.
static int Check_Hole_Width(double d, double t, int plug, FILE *document, int message_box,
                            int print_all) {
  // For t = 12 mm a plug hole needs 20 mm and a slot 48 mm. The tolerance of 0.001 mm below lets a
  // width that equals the limit pass despite rounding.
  const double required = plug ? t + 8.0 : 4.0 * t;
  int ok = d >= required - 0.001;
  // A failed rule is printed whenever there is a document, a fulfilled one only with print_all.
  if (document && (!ok || print_all)) {
    if (plug)
      Print_OLI_Text(document, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", Line_Prefix,
                     d, Relation_Sign_LE(d, required), required);
    else
      Print_OLI_Text(document, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", Line_Prefix, d,
                     Relation_Sign_LE(d, required), Mult_Dot, required);
    Print_OLI_Text(document, "  %s\n", ok ? Verdict_Ok_Violet() : Verdict_Not_Ok());
  }
  if (!ok)
    Show_Message(message_box, "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, required);
  return ok ? 0 : 1;
}

// Thickness of a plug weld by the thickness t of plate 1.
static int Check_Plug_Thickness(double a, double t, FILE *document, int message_box,
                                int print_all) {
  int ok;
  // Up to 16 mm the hole must be filled exactly: for t = 12 mm, a = 14 mm fails just as a = 10 mm
  // does.
  if (t <= 16.0) {
    ok = fabs(a - t) <= 0.001;
    if (document && (!ok || print_all)) {
      Print_OLI_Text(document,
                     "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm",
                     Line_Prefix, a, ok ? "=" : "!=", t);
      Print_OLI_Text(document, "  %s\n", ok ? Verdict_Ok_Violet() : Verdict_Not_Ok());
    }
    if (!ok)
      Show_Message(message_box, "Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm", a, t);
    return ok ? 0 : 1;
  }
  // Above 16 mm only a minimum applies: 16 mm for t = 20 mm, 20 mm for t = 40 mm. At t = 32 mm
  // both formulas give 16 mm, so it makes no difference to which side that value belongs.
  double required = t < 32.0 ? 16.0 : 0.5 * t;
  ok = a >= required - 0.001;
  if (document && (!ok || print_all)) {
    if (t <= 32.0)
      Print_OLI_Text(document,
                     "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm",
                     Line_Prefix, a, Relation_Sign_GE(a, required), required);
    else
      Print_OLI_Text(document,
                     "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm",
                     Line_Prefix, a, Relation_Sign_GE(a, required), required);
    Print_OLI_Text(document, "  %s\n", ok ? Verdict_Ok_Violet() : Verdict_Not_Ok());
  }
  if (!ok)
    Show_Message(message_box, "Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm", a,
                 required);
  return ok ? 0 : 1;
}

// Slot and plug welds carry shear only: the other loads are dropped, then
// the geometric rules. Returns 1 on a failed weld or plate check (at once)
// and sets *rule_failed when a slot or plug rule fails.
static int Check_Slot_Or_Plug(Welded_Connection_Record *c, FILE *document, int message_box,
                              int print_all, int *rule_failed) {
  Weld_Record *weld = &c->weld;
  const int plug = weld->type == WELD_PLUG;
  // This has to be tested before the loads are set to 0 below, or the note about ignored forces
  // would never appear.
  if ((fabs(c->N_Ed) > 0.001 || fabs(c->M_p_Ed) > 0.001 || fabs(c->M_s_Ed) > 0.001) && document) {
    if (plug)
      Print_OLI_Text(document, "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen",
                     Line_Prefix);
    else
      Print_OLI_Text(document, "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen",
                     Line_Prefix);
    Print_OLI_Text(document, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n");
  }
  c->sides = WELD_SIDE_LEFT;
  c->N_Ed = c->M_p_Ed = c->M_s_Ed = 0.0;
  // Forces or stresses given directly are replaced by the section forces, so the later calculation
  // works from V_p and V_s. The change stays in the record.
  c->load_input = WELD_LOAD_SECTION_FORCES;
  if (!(c->options & WELD_OPTION_NO_RECORD_CHECK) &&
      Check_Weld_And_Plates(c, 1, document, message_box, print_all))
    return 1;
  const double t1 = c->plate_1.t;
  // A failed width does not end the check, so a wrong thickness is reported in the same run.
  if (Check_Hole_Width(weld->d, t1, plug, document, message_box, print_all)) *rule_failed = 1;
  if (!plug) return 0;
  if (Check_Plug_Thickness(weld->a, t1, document, message_box, print_all)) *rule_failed = 1;
  return 0;
}

// The penetration depth of a deep-penetration fillet weld is limited by the
// geometry of the throat and, on both sides, by the unwelded gap of plate 2.
static void Limit_Penetration_Depth(Welded_Connection_Record *c, double a0) {
  // Only ever lowers e, and the lowered value stays in the record. Limits of 0.1 mm or less are
  // skipped.
  Weld_Record *weld = &c->weld;
  const double theta = weld->opening_angle * DEG_TO_RAD;
  const double half_cos = cos(0.5 * theta), opposite_sin = sin(PI - theta);
  if (fabs(opposite_sin) > 1e-9) {
    double first = fabs(half_cos) > 1e-12 ? a0 / half_cos : 0.0;
    // Equals a0 / (2 cos(theta/2)): for a0 = 5 mm and theta = 90° it is 7.07 - 3.54 = 3.54 mm.
    // Near theta = 0° the sine vanishes and the limit is left out.
    double e1 = first - a0 * sin(0.5 * theta) / opposite_sin;
    if (e1 > 0.1 && e1 < weld->e) weld->e = e1;
  }
  if (c->sides != WELD_BOTH_SIDES) return;
  const double t2 = c->plate_2.t;
  // Two opposite welds share what remains of plate 2 beside the gap. t2 = 10 mm leaves (10 - 3)/2
  // = 3.5 mm for each, t2 = 20 mm leaves (20 - 4)/2 = 8 mm. Both gap rules meet at 15 mm.
  const double gap = t2 <= 15.0 ? 3.0 : 0.2 * t2;
  if (t2 - gap > 0.2 && 0.5 * (t2 - gap) < weld->e) weld->e = 0.5 * (t2 - gap);
  const double other_cos = cos(0.5 * (PI - theta)), own_sin = sin(theta);
  if (fabs(own_sin) > 1e-9) {
    double first = fabs(other_cos) > 1e-12 ? a0 / other_cos : 0.0;
    // The same limit for the supplementary angle, equal to a0 / (2 sin(theta/2)). It governs for
    // obtuse angles: with a0 = 5 mm and theta = 120° it is 2.89 mm, against 5 mm from the first
    // limit.
    double e2 = first - a0 * sin(0.5 * (PI - theta)) / own_sin;
    if (e2 > 0.1 && e2 < weld->e) weld->e = e2;
  }
}

int Check_Welded_Connection_Input(Welded_Connection_Record *connection, FILE *document,
                                  int message_box, int print_all) {
  if (!connection) return 1;
  Welded_Connection_Record *c = connection;
  Weld_Record *weld = &c->weld;
  const double a0 = weld->a;
  const double t1 = c->plate_1.t, t2 = c->plate_2.t;
  const int no_record_check = c->options & WELD_OPTION_NO_RECORD_CHECK;
  int result = 0;

  // Every resistance needs the partial factors.
  if (!c->safety) {
    if (document)
      Print_OLI_Text(document, "%sTeilsicherheitsbeiwerte fehlen %s\n", Line_Prefix,
                     Verdict_Red_Mark());
    Show_Message(message_box, "Teilsicherheitsbeiwerte fehlen !!");
    // The check goes on, so that further input errors are reported too and l_eff is still
    // determined.
    result = 1;
  }

  int rule_failed = 0;
  if (weld->type == WELD_SLOT || weld->type == WELD_PLUG) {
    if (Check_Slot_Or_Plug(c, document, message_box, print_all, &rule_failed)) {
      weld->a = a0;
      return 1;
    }
  } else if (weld->type == WELD_FILLET || weld->type == WELD_BUTT) {
    if (weld->type == WELD_FILLET && weld->e > 0.1 && !c->filler_plate)
      Limit_Penetration_Depth(c, a0);
    if (weld->type == WELD_BUTT && weld->full_penetration) {
      // The derived throat depends on the preparation: the thinner plate at angle 0, else t2, or
      // half of it for each of two welds. With t1 = 8 mm and t2 = 12 mm this gives 8, 12 or 6 mm.
      if (fabs(weld->opening_angle) < 0.001) {
        weld->a = t1 < t2 ? t1 : t2;
        if (document && print_all)
          Print_OLI_Text(document, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n",
                         Line_Prefix, weld->a);
      } else if (c->sides != WELD_BOTH_SIDES) {
        weld->a = t2;
        if (document && print_all)
          Print_OLI_Text(document, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", Line_Prefix,
                         weld->a);
      } else {
        weld->a = 0.5 * t2;
        if (document && print_all)
          Print_OLI_Text(document, "%swirksame Nahtdicke a = t╬\\2╬r/2 = %.1lf mm\n", Line_Prefix,
                         weld->a);
      }
    }
    if (!no_record_check) {
      // One side of a two-sided weld is checked as a weld from both sides.
      int mode = c->sides;
      // Together with the test below this matches the welds that Get_Throat_Case treats as
      // CASE_ONE_OF_TWO, restricted here to section forces.
      const int fillet_like = weld->type == WELD_FILLET || !weld->full_penetration;
      if (c->load_input == WELD_LOAD_SECTION_FORCES && fillet_like && c->sides != WELD_BOTH_SIDES &&
          !(c->options & WELD_OPTION_ECCENTRIC))
        mode = 0;
      if (Check_Weld_And_Plates(c, mode, document, message_box, print_all)) {
        weld->a = a0;
        return 1;
      }
    }
  }

  // Must run while weld->a still holds the derived throat and after the depth limit. The early
  // returns above leave l_eff as it was.
  c->l_eff = Calc_Weld_Effective_Length(weld, print_all ? document : nullptr);
  if (weld->type == WELD_FILLET && !no_record_check)
    Check_Weld_Effective_Length(WELD_FILLET, weld->full_penetration, weld->a, c->l_eff, document,
                                "", print_all);
  // Evaluated late on purpose of order: l_eff is set even when a slot or plug rule has failed, and
  // the red line closes the output.
  if (rule_failed) {
    result = 1;
    if (document)
      Print_OLI_Text(document,
                     "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt "
                     "werden %s\n",
                     Line_Prefix, Verdict_Red_Mark());
  }
  // The throat entered by the caller is put back; the derived one served only the checks and the
  // length above.
  weld->a = a0;
  return result;
}
