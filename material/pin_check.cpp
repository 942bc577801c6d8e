// Check of a pinned connection (EN 1993-1-8, 3.13): the geometry of the
// eye bars, then shear, bearing, bending and tension of the pin with their
// interactions and, for a replaceable pin, the serviceability checks; under
// the newer rule set once for each of the four load situations.
#include <cmath>

#include "material/bolt_bearing.h"
#include "material/bolt_shear.h"
#include "material/bolt_tension.h"
#include "material/bolted_connection.h"
#include "material/pin_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Each flag that names a problem is set here together with PIN_FAILED. A utilisation above 1 sets
// no flag in these functions; it shows up as U_max > 1. The flags are combined with |=, so a later
// situation or check adds to them and does not clear them.
enum {
  PIN_FAILED = 0x1,
  PIN_NO_SHEAR_RESISTANCE = 0x2,
  PIN_NO_BENDING_OR_TENSION = 0x80,
  PIN_BEARING_PROBLEM = 0x100,
  PIN_GEOMETRY = 0x200
};

// W_el = π·d³/32 and W_pl = d³/6 for a solid circle. For d = 20 mm this gives W_el = 785.4 mm³
// and, with the factor 16/(3π), W_pl = 1333.3 mm³.
const double W_EL_FACTOR = 0.09817477042468103; // π/32
const double W_PL_FACTOR = 1.6976527263135504;  // 16/(3π): W_pl / W_el of a circle

// One call of the check: the record, the document and the running maximum.
struct Pin_Run {
  Bolted_Connection_Record *r;
  FILE *doc;
  int detail;
  int newer; // newer rule set: four load situations
  // Zero-based, 0 to 3 under the newer rules and 0 otherwise, while the printed titles count from
  // 1.
  int s;     // situation being checked
  int max_s; // situation of the maximum utilisation
  double k;  // share of the pin shear force in one shear plane
  // When 0 the checks still calculate and show resistances, but form no utilisation, so U_max is
  // not raised.
  int load;  // design-load switch
  int options;
  // Set only when doc is not null, so the branches guarded by brief print without testing doc
  // again.
  int brief; // short form with a document
};

const char *Separator(int detail) {
  return detail >= 2 ? ": " : "";
}

// Changes the indent relative to its present value, so each positive step needs its negative
// partner on the way out.
void Indent(const Pin_Run *p, double step) {
  if (p->doc) Set_OLI_Indent(Get_OLI_Indent() + step);
}

// Group heading: emphasised and indented in the full form, "Name:" in the
// medium form, nothing in the short form.
void Begin_Group(const Pin_Run *p, const char *name) {
  if (!p->doc || p->detail <= 0) return;
  const int full = p->detail >= 2;
  Print_OLI_Text(p->doc, "%s%s%s%s\n", Line_Prefix, full ? "╬H" : "", name, full ? "" : ":");
  if (full) Indent(p, 0.3);
}

// Takes back the indent under the same condition that Begin_Group used to add it. The checks
// therefore return early either before Begin_Group or not at all; a return between the two would
// shift the rest of the document by 0.3.
void End_Group(const Pin_Run *p) {
  if (p->doc && p->detail >= 2) Indent(p, -0.3);
}

// An error sets U_max to -1 for the rest of the call.
void Fail(Pin_Run *p, const char *format) {
  if (p->doc) Print_OLI_Text(p->doc, format, Line_Prefix, Verdict_Red_Mark());
  p->r->U_max = -1.0;
}

// A resistance of about zero means that the check is left out, which is not an error: U_max and
// the flags stay as they are and the document gets a remark.
void Not_Done(const Pin_Run *p, const char *format) {
  if (p->doc) Print_OLI_Text(p->doc, format, Line_Prefix, Verdict_Violet_Mark());
}

void Update_Maximum(Pin_Run *p, double U) {
  // After Fail has set U_max to -1 this guard blocks further updates, so a good utilisation in a
  // later check cannot cover an earlier error. The comparison is strict: when two situations reach
  // the same maximum, the earlier one stays in max_s.
  if (p->r->U_max > -0.1 && U > p->r->U_max) {
    p->r->U_max = U;
    p->max_s = p->s;
  }
}

// Check line of action E against resistance R (both > 0.001); the format
// takes the prefix, E, a sign, R, U and a sign; scale converts the units.
void Check_Line(Pin_Run *p, const char *format, double E, double R, double scale) {
  // The caller has to rule out a resistance near zero first, as nothing here protects the
  // division.
  double U = E / R;
  // An excess below 0.1 % counts as fully used. E = 100.05 kN against R = 100 kN gives 1.0005,
  // which becomes 1.0 and passes; 1.002 stays and fails. The sign between E and R is then formed
  // from equal values, so that the printed line does not contradict its verdict.
  const int rounded = U > 1.0 && U < 1.001;
  if (rounded) U = 1.0;
  if (p->doc) {
    const char *sign = rounded ? Relation_Sign_LE(1.0f, 1.0f) : Relation_Sign_LE(E, R);
    Print_OLI_Text(p->doc, format, Line_Prefix, E * scale, sign, R * scale, U,
                   Relation_Sign_LE(U, 1.0f));
    Print_OLI_Text(p->doc, "  %s\n", U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
  }
  Update_Maximum(p, U);
}

// ---- Geometry of the eye bars (Table 3.9) ----

// A requirement with the tolerance 0.01 mm; a value within it is shown as
// the limit. The caller has printed the head of the line. 1 when not met.
int Requirement(FILE *doc, const char *tail, double value, double limit, int upper) {
  int met;
  // With a limit of 80 mm a value of 79.995 mm is taken and printed as 80 and passes, while 79.98
  // mm fails. The tolerance keeps rounding in the derived distances from deciding the result.
  if (std::fabs(value - limit) <= 0.01) {
    value = limit;
    met = 1;
  } else {
    met = upper ? value <= limit : value >= limit;
  }
  if (doc)
    Print_OLI_Text(doc, tail, value,
                   upper ? Relation_Sign_GE(value, limit) : Relation_Sign_LE(value, limit), limit,
                   met ? Verdict_Ok() : Verdict_Not_Ok());
  return !met;
}

// Returns 1 when a requirement is not met or the plate has no usable thickness or yield strength.
// It prints as it goes and changes nothing in the record; Check_Pin_Geometry turns the result into
// flags. Geometry 1 derives the edge distances from a given thickness, and the other branch
// derives thickness and hole limits from the force.
int Eye_Bar_Geometry(const Pin_Run *p, int bar, double gamma) {
  const Bolted_Connection_Record *r = p->r;
  FILE *doc = p->doc;
  const int second = bar == 2;
  const int formulas = doc && p->detail >= 1;
  const int full = doc && p->detail >= 2;
  const Plate_Record &plate = second ? r->plate_2 : r->plate_1;
  const double F = second ? r->F_Ed / 2.0 : r->F_Ed; // each fork plate takes half
  const double t = plate.t, fy = plate.material.design_fy;
  // Hole diameter and edge distances come from one set of fields for both bars. Only thickness,
  // yield strength and force differ between bar 1 and bar 2.
  const double d0 = r->fastener.d0, e1 = r->e1_1, e2 = r->e2_1;
  int failed = 0;
  double ratio = 0.0; // F·γM0 / f_y
  // Thickness and yield strength are tested before they are used as divisors. If either is
  // missing, the bar counts as failed but the ratio stays 0, so the remaining distances are still
  // evaluated and printed.
  if (t > 0.001 && fy > 0.001)
    ratio = F * gamma / fy;
  else
    failed = 1;

  if (r->pin_geometry == 1) {
    // Example: F = 200 kN, γM0 = 1.0, f_y = 235 N/mm², t = 20 mm and d0 = 60 mm give a ratio of
    // 851.1 mm². Then c_min = 21.3 + 20 = 41.3 mm and a_min = 61.3 mm. Both are clear distances
    // from the edge of the hole, which is why half of d0 is taken off e1 and e2 below.
    const double c_min = (failed ? 0.0 : 0.5 * ratio / t) + d0 / 3.0;
    const double a_min = c_min + d0 / 3.0;
    if (full) {
      if (second)
        Print_OLI_Text(doc,
                       "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                       "F╬\\Ed╬r/2 = %.1lf kN\n",
                       Line_Prefix, t, d0, F * 0.001);
      else
        Print_OLI_Text(doc,
                       "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                       "F╬\\Ed╬r = %.2lf kN\n",
                       Line_Prefix, t, d0, F * 0.001);
    }
    if (formulas)
      Print_OLI_Text(doc,
                     "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/"
                     "(2%st%sf╬\\y╬r) + 2/3%sd╬\\0╬r = %.1lf mm\n",
                     Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, a_min);
    if (doc) Print_OLI_Text(doc, "%sa = e╬\\1╬r-0.5%sd╬\\0╬r", Line_Prefix, Mult_Dot);
    failed |=
        Requirement(doc, " = %.1lf mm  %s  a╬\\min╬r = %.1lf mm  %s\n", e1 - 0.5 * d0, a_min, 0);
    if (formulas)
      Print_OLI_Text(doc,
                     "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%s"
                     "└╬\\M0╬r)/(2%st%sf╬\\y╬r) + d╬\\0╬r/3 = %.1lf mm\n",
                     Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, c_min);
    if (doc) Print_OLI_Text(doc, "%sc = e╬\\2╬r-0.5%sd╬\\0╬r", Line_Prefix, Mult_Dot);
    failed |=
        Requirement(doc, " = %.1lf mm  %s  c╬\\min╬r = %.1lf mm  %s\n", e2 - 0.5 * d0, c_min, 0);
    return failed;
  }

  // Type B: thickness and hole of each plate, the distances shared by both.
  const double t_min = 0.7 * std::sqrt(std::fmax(ratio, 0.0));
  // With the ratio 851.1 mm² of 200 kN at f_y = 235 N/mm², t_min is 0.7·29.17 = 20.4 mm, so a 20
  // mm plate fails. The same plate allows a hole of at most 50 mm.
  const double d0_max = 2.5 * t; // Table 3.9: of the plate that holds the hole
  if (full) {
    if (second)
      Print_OLI_Text(doc, "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r/2 = %.1lf kN\n",
                     Line_Prefix, F * 0.001);
    else
      Print_OLI_Text(doc, "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r = %.1lf kN\n",
                     Line_Prefix, F * 0.001);
  }
  if (formulas)
    Print_OLI_Text(doc,
                   "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = "
                   "%.1lf mm\n",
                   Line_Prefix, Mult_Dot, Mult_Dot, t_min);
  if (doc) Print_OLI_Text(doc, "%st", Line_Prefix);
  failed |= Requirement(doc, " = %.1lf mm  %s  t╬\\min╬r = %.1lf mm  %s\n", t, t_min, 0);
  if (formulas)
    Print_OLI_Text(doc, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n",
                   Line_Prefix, Mult_Dot, d0_max);
  if (doc) Print_OLI_Text(doc, "%sd╬\\0╬r", Line_Prefix);
  failed |= Requirement(doc, " = %.1lf mm  %s  d╬\\0,max╬r = %.1lf mm  %s\n", d0, d0_max, 1);

  // The distances depend on d0, e1 and e2 alone and are the same for both bars, so bar 2 refers
  // back to bar 1. With BOLT_OPTION_PIN_10000 bar 1 is not checked, and bar 2 has to go through
  // them itself.
  if (second && !(p->options & BOLT_OPTION_PIN_10000)) {
    if (doc) Print_OLI_Text(doc, "%sKontrolle der Abstände s. Augenstab 1\n", Line_Prefix);
    return failed;
  }
  // The limits for c and e2 express one condition: c = e2 - d0/2 ≥ 0.75·d0 is the same as e2 ≥
  // 1.25·d0. For d0 = 40 mm the limits are e1 = 64, c = 30, e1 - e2 = 12 and e2 = 50 mm.
  const double min_e1 = 1.6 * d0, min_c = 0.75 * d0, min_e1_e2 = 0.3 * d0, min_e2 = 1.25 * d0;
  if (formulas) {
    Print_OLI_Text(doc, "%sMinimale Abstände:\n", Line_Prefix);
    Print_OLI_Text(doc, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, ", Line_Prefix, Mult_Dot, min_e1);
    if (second) {
      Print_OLI_Text(doc, "min c = 0.75%sd╬\\0╬r = %.1lf mm, ", Mult_Dot, min_c);
      Print_OLI_Text(doc, "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ", Line_Prefix,
                     Mult_Dot, min_e1_e2);
    } else {
      Print_OLI_Text(doc, "min c = 0.75%sd╬\\0╬r = %.1lf mm\n", Mult_Dot, min_c);
      Print_OLI_Text(doc, "%smin (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ", Line_Prefix,
                     Mult_Dot, min_e1_e2);
    }
    Print_OLI_Text(doc, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n", Mult_Dot, Mult_Dot, min_e2);
  }
  if (doc) Print_OLI_Text(doc, "%se╬\\1╬r", Line_Prefix);
  failed |= Requirement(doc, " = %.1lf mm  %s  min e╬\\1╬r = %.1lf mm  %s\n", e1, min_e1, 0);
  if (doc) Print_OLI_Text(doc, "%sc = e╬\\2╬r-d╬\\0╬r/2", Line_Prefix);
  failed |= Requirement(doc, " = %.1lf mm  %s  min c = %.1lf mm  %s\n", e2 - d0 / 2.0, min_c, 0);
  if (doc) Print_OLI_Text(doc, "%se╬\\1╬r-e╬\\2╬r", Line_Prefix);
  failed |= Requirement(doc, " = %.1lf mm  %s  min (e╬\\1╬r-e╬\\2╬r) = %.1lf mm  %s\n", e1 - e2,
                        min_e1_e2, 0);
  if (doc) Print_OLI_Text(doc, "%se╬\\2╬r", Line_Prefix);
  failed |= Requirement(doc, " = %.1lf mm  %s  min e╬\\2╬r = %.1lf mm  %s\n", e2, min_e2, 0);
  return failed;
}

void Check_Pin_Geometry(Pin_Run *p) {
  FILE *doc = p->doc;
  const int full = doc && p->detail >= 2;
  const int bar_1 = !(p->options & BOLT_OPTION_PIN_10000);
  const int bar_2 = !(p->options & BOLT_OPTION_PIN_0800);
  const int both = bar_1 && bar_2;
  // The requirements grow with γM0; a missing factor counts as 1.0.
  const Safety_Factor_Record *safety = p->r->safety;
  const double gamma = safety && safety->gamma_M0 >= 0.001 ? safety->gamma_M0 : 1.0;
  if (doc) Print_OLI_Text(doc, "%s%sGeometrische Anforderungen\n", Line_Prefix, full ? "╬H" : "");
  if (full) Indent(p, 0.3);
  int failed = 0;
  if (bar_1) {
    if (doc && (full || both)) Print_OLI_Text(doc, "%s╬_Augenstab 1\n", Line_Prefix);
    if (full) Indent(p, 0.3);
    // The result is combined with |=, so bar 2 is still checked and documented after bar 1 has
    // failed.
    failed |= Eye_Bar_Geometry(p, 1, gamma);
    if (full) Indent(p, -0.3);
  }
  if (bar_2) {
    if (doc && (full || both)) {
      Print_OLI_Text(doc, "%s╬_Augenstab 2╬r", Line_Prefix);
      if (p->detail == 1) Print_OLI_Text(doc, "  ╬S(mit F╬\\Ed╬r╬S/2)");
      Print_OLI_Text(doc, "\n");
    }
    if (full) Indent(p, 0.3);
    failed |= Eye_Bar_Geometry(p, 2, gamma);
    if (full) Indent(p, -0.3);
  }
  if (full) Indent(p, -0.3);
  // A geometry failure is reported through the flags alone. U_max is not touched, so the
  // utilisations of the later checks remain available.
  if (failed) p->r->result_flags |= PIN_FAILED | PIN_GEOMETRY;
}

// ---- Checks of one load situation (Table 3.10) ----

// Share of the shear force V in one shear plane. The forces of the four
// situations of the newer rules are already those of one plane.
double Shear_Share(const Pin_Run *p, int situation_force) {
  // For F_Ed = 200 kN on the whole connection and k = 0.5, one plane carries 100 kN. A force that
  // already belongs to one plane must not be halved again, hence the factor 1.0.
  return p->newer && situation_force ? 1.0 : p->k;
}

void Check_Pin_Shear(Pin_Run *p) {
  Bolted_Connection_Record *r = p->r;
  Begin_Group(p, "Abscheren");
  double V = 0.0;
  Calc_Pin_Design_Forces(r, p->s, 0, nullptr, &V, p->doc, p->detail);
  const double action = Shear_Share(p, 1) * V;
  // Without an action there is nothing to check and the resistance is not calculated. With the
  // design loads switched off the resistance is wanted for its own sake, so the calculation runs
  // whatever the action is.
  if (action > 0.001 || !p->load) {
    // The call leaves its result in F_v_Rd of the record. Check_Pin_Interactions reads it from
    // there, so the shear check has to come first.
    const int status = Calc_Connection_Shear_Resistance(r, p->doc, p->detail);
    if (status || r->F_v_Rd < -0.001) {
      r->result_flags |= PIN_FAILED | PIN_NO_SHEAR_RESISTANCE;
      Fail(p, "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n");
    } else if (r->F_v_Rd < 0.001) {
      Not_Done(p, "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n");
    } else if (p->load) {
      Check_Line(p, "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1",
                 action, r->F_v_Rd, 0.001);
    } else if (p->brief) {
      Print_OLI_Text(p->doc, "%sF╬\\v,Rd╬r = %.2lf kN\n", Line_Prefix, r->F_v_Rd * 0.001);
    }
  } else if (p->brief) {
    Print_OLI_Text(p->doc, "%sScherkraft%s F╬\\v,Ed╬r = 0\n", Line_Prefix, "");
  }
  End_Group(p);
}

// Serviceability bearing of a replaceable pin on one eye bar; 1 when one
// of its routines reported a problem.
int Check_Eye_Bar_Serviceability(Pin_Run *p, int bar) {
  Bolted_Connection_Record *r = p->r;
  FILE *doc = p->doc;
  double action;
  if (bar == 2) {
    action = Calc_Eye_Bar2_Bearing_Force(r, 1, doc, p->detail);
  } else {
    action = r->F_Ed_ser;
    if (doc && p->detail > 0)
      Print_OLI_Text(doc, "%sScherkraft%s F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = %.2lf kN\n", Line_Prefix,
                     Separator(p->detail), action * 0.001);
  }
  int failed = 0;
  if (action > 0.001 || !p->load) {
    const int status = Calc_Pin_Bearing_Resistance_SLS(r, doc, p->detail, bar);
    const double R = bar == 2 ? r->F_b_Rd_ser_2 : r->F_b_Rd_ser_1;
    if (status) {
      failed = 1;
      Fail(p, "%s╬HFehler╬r: F╬\\b,Rd,ser╬r < 0 %s\n");
    } else if (R < 0.001) {
      Not_Done(p, "%sF╬\\b,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n");
    } else if (p->load) {
      Check_Line(p,
                 "%sF╬\\b,Ed,ser╬r = %.1lf kN  %s  F╬\\b,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1",
                 action, R, 0.001);
    } else if (p->brief) {
      Print_OLI_Text(doc, "%sF╬\\b,Rd,ser╬r = %.2lf kN\n", Line_Prefix, R * 0.001);
    }
  } else if (p->brief) {
    if (bar == 2)
      Print_OLI_Text(doc, "%sF╬\\b,Ed,ser╬r = 0\n", Line_Prefix);
    else
      Print_OLI_Text(doc, "%sScherkraft%s F╬\\b,Ed,ser╬r = 0\n", Line_Prefix, "");
  }

  // A contact stress that cannot be formed has its error line instead of
  // the check; U_max is kept.
  int stress_failed = 0;
  // The contact stress needs an action and is formed only with design loads. The permissible
  // stress below does not, and is calculated in either case.
  if (p->load && Calc_Pin_Bearing_Stress(r, doc, p->detail, bar)) {
    failed = stress_failed = 1;
    if (doc)
      Print_OLI_Text(doc, "%s╬HFehler╬r: ╠╬\\h,Ed╬r < 0 %s\n", Line_Prefix, Verdict_Red_Mark());
  }
  const int status = Calc_Pin_Allowed_Bearing_Stress(r, doc, p->detail, bar);
  // These fields are read after the two calls above, which are expected to have filled them for
  // this bar; reading them earlier would show the values of a previous run.
  const double f = bar == 2 ? r->f_h_Rd_2 : r->f_h_Rd_1;
  const double sigma = bar == 2 ? r->sigma_h_Ed_2 : r->sigma_h_Ed_1;
  if (status) failed = 1;
  if (p->load) {
    if (status) {
      Fail(p, "%s╬HFehler╬r: f╬\\h,Rd╬r < 0 %s\n");
    } else if (f < 0.001) {
      Not_Done(p, "%sf╬\\h,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n");
    } else if (!stress_failed) {
      // Both values are already in N/mm², so the scale is 1.0 and not the 0.001 that turns N into
      // kN.
      Check_Line(p, "%s╠╬\\h,Ed╬r = %.1lf N/mm²  %s  f╬\\h,Rd╬r = %.2lf N/mm²  ê  U = %.3lf  %s  1",
                 sigma, f, 1.0);
    }
  } else if (p->brief) {
    Print_OLI_Text(doc, "%sf╬\\h,Rd╬r = %.2lf N/mm²\n", Line_Prefix, f);
  }
  return failed;
}

void Check_Eye_Bar_Bearing(Pin_Run *p, int bar, int both) {
  Bolted_Connection_Record *r = p->r;
  FILE *doc = p->doc;
  const int full = doc && p->detail >= 2;
  if (doc && (full || both))
    Print_OLI_Text(doc,
                   bar == 2 ? "%s╬_Augenstab 2 und Bolzen╬r\n" : "%s╬_Augenstab 1 und Bolzen\n",
                   Line_Prefix);
  if (full) Indent(p, 0.3);
  double action;
  if (bar == 2) {
    action = Calc_Eye_Bar2_Bearing_Force(r, 0, doc, p->detail);
  } else {
    // Bar 1 carries the whole force, whereas the force on bar 2 is left to
    // Calc_Eye_Bar2_Bearing_Force. The situation index is not passed on in the bearing check; a
    // maximum found here is still recorded under the current one.
    action = r->F_Ed;
    if (doc && p->detail > 0)
      Print_OLI_Text(doc, "%sScherkraft%s F╬\\b,Ed╬r = F╬\\Ed╬r = %.2lf kN\n", Line_Prefix,
                     Separator(p->detail), action * 0.001);
  }
  int failed = 0;
  if (action > 0.001 || !p->load) {
    const int status = Calc_Connection_Bearing_Resistance(r, doc, p->detail, bar);
    const double R = bar == 2 ? r->F_b_Rd_2 : r->F_b_Rd_1;
    // Only a positive status is an error here, unlike the shear and tension checks, where any
    // nonzero status is. With a negative status the value of R decides.
    if (status > 0 || R < -0.001) {
      failed = 1;
      Fail(p, "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n");
    } else if (R < 0.001) {
      Not_Done(p, "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n");
    } else if (p->load) {
      Check_Line(p, "%sF╬\\b,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1",
                 action, R, 0.001);
    } else if (p->brief) {
      Print_OLI_Text(doc, "%sF╬\\b,Rd╬r = %.2lf kN\n", Line_Prefix, R * 0.001);
    }
  } else if (p->brief) {
    if (bar == 2)
      Print_OLI_Text(doc, "%sF╬\\b,Ed╬r = 0\n", Line_Prefix);
    else
      Print_OLI_Text(doc, "%sScherkraft%s F╬\\b,Ed╬r = 0\n", Line_Prefix, "");
  }
  // Runs for a replaceable pin whatever the ultimate bearing check gave, and its problems end up
  // in the same flags.
  if (r->fastener.Replaceable) failed |= Check_Eye_Bar_Serviceability(p, bar);
  if (failed) r->result_flags |= PIN_FAILED | PIN_BEARING_PROBLEM;
  if (full) Indent(p, -0.3);
}

void Check_Pin_Bearing(Pin_Run *p) {
  const int bar_1 = !(p->options & BOLT_OPTION_PIN_10000);
  const int bar_2 = !(p->options & BOLT_OPTION_PIN_0800);
  if ((p->options & BOLT_OPTION_PIN_2000) || (!bar_1 && !bar_2)) return;
  Begin_Group(p, "Lochleibung");
  if (bar_1) Check_Eye_Bar_Bearing(p, 1, bar_1 && bar_2);
  if (bar_2) Check_Eye_Bar_Bearing(p, 2, bar_1 && bar_2);
  End_Group(p);
}

// W_el (mm³) and M_Rd (N·mm/1000) of the pin, stored and printed.
void Calc_Pin_Bending_Resistance(Pin_Run *p) {
  Bolted_Connection_Record *r = p->r;
  FILE *doc = p->doc;
  const double d = r->fastener.Pin_Diameter;
  const double f_yp = r->fastener.Material.design_fy;
  // A missing or zero factor leaves M at 0, which the caller reports as a check not done.
  // Check_Pin_Geometry treats the same gap differently and goes on with 1.0.
  const double gamma = r->safety ? r->safety->gamma_M0 : 0.0;
  const int bolt = (p->options & BOLT_OPTION_PIN_SEPARATING_LAYER) != 0;
  const int elastic_bolt = bolt && r->fastener.Class_Index == 6; // class 10.9
  const double W_el = W_EL_FACTOR * d * d * d;
  const double W_pl = W_el * W_PL_FACTOR;
  double M = 0.0;
  // Example for a pin without the separating-layer option: d = 50 mm gives W_el = 12271.8 mm³, and
  // with f_yp = 355 N/mm² and γM0 = 1.0 the moment is 1.5·355·12271.8 = 6534800 N·mm. It is stored
  // as 6534.8 and printed as 6.535 kNm.
  if (gamma >= 0.001) {
    if (!bolt)
      M = 1.5 * f_yp * W_el / gamma;
    else if (elastic_bolt)
      M = 0.9 * f_yp * W_el / gamma;
    else
      M = 0.9 * f_yp * W_pl / gamma;
  }
  r->M_Rd = M * 0.001;
  // M_Rd is stored before this return because the check needs it even when nothing is printed.
  if (!doc || p->detail <= 0) return;
  const char *formula = !bolt ? "%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / "
                                "└╬\\M0╬r"
                        : elastic_bolt
                            ? "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\el╬r) / "
                              "└╬\\M0╬r"
                            : "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\pl╬r) / "
                              "└╬\\M0╬r";
  if (p->detail >= 2) {
    if (elastic_bolt)
      Print_OLI_Text(doc,
                     "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand "
                     "mit dem elastischen Widerstandsmoment berechnet.\n",
                     Line_Prefix);
    Print_OLI_Text(doc, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·", Line_Prefix,
                   bolt ? "der Schraube" : "des Bolzens", ": ", Mult_Dot, W_el * 0.001);
    if (bolt && !elastic_bolt)
      Print_OLI_Text(doc, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·", Mult_Dot, Mult_Dot,
                     W_pl * 0.001);
    Print_OLI_Text(doc, "\n");
  }
  Print_OLI_Text(doc, formula, Line_Prefix, Separator(p->detail), Mult_Dot, Mult_Dot);
  Print_OLI_Text(doc, " = %.3lf kNm", r->M_Rd * 0.001);
  if (p->detail >= 2) Print_OLI_Text(doc, ",  f╬\\yp╬r = %.1lf N/mm²", f_yp);
  Print_OLI_Text(doc, "\n");
}

void Check_Pin_Bending_Serviceability(Pin_Run *p) {
  Bolted_Connection_Record *r = p->r;
  FILE *doc = p->doc;
  // With BOLT_OPTION_PIN_4000 the moment is given for the ultimate state and no serviceability
  // moment is formed. M then stays 0, and with design loads the function ends here without a line.
  const int given = (p->options & BOLT_OPTION_PIN_4000) != 0;
  double M = 0.0;
  if (!given && p->load) Calc_Pin_Design_Forces(r, p->s, 1, &M, nullptr, doc, p->detail);
  if (!(M > 0.001 || !p->load)) {
    if (p->brief && !given) Print_OLI_Text(doc, "%sM╬\\Ed,ser╬r = 0\n", Line_Prefix);
    return;
  }
  const double d = r->fastener.Pin_Diameter;
  const double f_yp = r->fastener.Material.design_fy;
  const double gamma = r->safety ? r->safety->gamma_M6_ser : 0.0;
  const double W_el = W_EL_FACTOR * d * d * d;
  // The division is skipped for a missing factor, and the zero result leads to the remark below.
  // The pin of 50 mm with 355 N/mm² and a factor of 1.0 reaches 0.8·355·12271.8/1000 = 3485.2,
  // printed as 3.485 kNm.
  r->M_Rd_ser = gamma < 0.001 ? 0.0 : 0.8 * f_yp * W_el / gamma * 0.001;
  const double R = r->M_Rd_ser;
  if (doc && p->detail > 0) {
    const char *sep = Separator(p->detail);
    if (p->detail >= 2)
      Print_OLI_Text(doc, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n",
                     Line_Prefix, sep, Mult_Dot, W_el * 0.001);
    Print_OLI_Text(doc,
                   "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / "
                   "└╬\\M6,ser╬r = %.3lf kNm",
                   Line_Prefix, sep, Mult_Dot, Mult_Dot, R * 0.001);
    if (p->detail >= 2) Print_OLI_Text(doc, ",  f╬\\yp╬r = %.1lf N/mm²", f_yp);
    Print_OLI_Text(doc, "\n");
  }
  if (!p->load) {
    if (p->brief) Print_OLI_Text(doc, "%sM╬\\Rd,ser╬r = %.3lf kNm\n", Line_Prefix, R * 0.001);
    return;
  }
  if (R < -0.001) {
    r->result_flags |= PIN_FAILED | PIN_NO_BENDING_OR_TENSION;
    Fail(p, "%s╬HFehler╬r: M╬\\Rd,ser╬r < 0 %s\n");
  } else if (R < 0.001) {
    Not_Done(p, "%sM╬\\Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n");
  } else {
    Check_Line(p, "%sM╬\\Ed,ser╬r = %.2lf kNm  %s  M╬\\Rd,ser╬r = %.3lf kNm  ê  U = %.3lf  %s  1",
               M, R, 0.001);
  }
}

void Check_Pin_Bending(Pin_Run *p) {
  Bolted_Connection_Record *r = p->r;
  Begin_Group(p, "Biegung");
  double M = 0.0;
  // A given moment has to be in the same unit as M_Rd, since the two are divided directly.
  if (p->options & BOLT_OPTION_PIN_4000)
    M = r->M_Ed; // given in N·mm/1000 like the computed moment
  else
    Calc_Pin_Design_Forces(r, p->s, 0, &M, nullptr, p->doc, p->detail);
  if (M > 0.001 || !p->load) {
    Calc_Pin_Bending_Resistance(p);
    const double R = r->M_Rd;
    if (R < -0.001) {
      r->result_flags |= PIN_FAILED | PIN_NO_BENDING_OR_TENSION;
      Fail(p, "%s╬HFehler╬r: M╬\\Rd╬r < 0 %s\n");
    } else if (R < 0.001) {
      Not_Done(p, "%sM╬\\Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n");
    } else if (p->load) {
      Check_Line(p, "%sM╬\\Ed╬r = %.2lf kNm  %s  M╬\\Rd╬r = %.3lf kNm  ê  U = %.3lf  %s  1", M, R,
                 0.001);
    } else if (p->brief) {
      Print_OLI_Text(p->doc, "%sM╬\\Rd╬r = %.3lf kNm\n", Line_Prefix, R * 0.001);
    }
  } else if (p->brief) {
    Print_OLI_Text(p->doc, "%sM╬\\Ed╬r = 0\n", Line_Prefix);
  }
  if (r->fastener.Replaceable) Check_Pin_Bending_Serviceability(p);
  End_Group(p);
}

void Check_Pin_Tension(Pin_Run *p) {
  Bolted_Connection_Record *r = p->r;
  // Written as a negated comparison so that a NaN is also skipped. The test stands before
  // Begin_Group, so no empty heading appears for a pin without tension.
  if (!(r->F_t_Ed > 0.1)) return;
  Begin_Group(p, "Zug");
  const int status = Calc_Connection_Tension_Resistance(r, p->doc, p->detail);
  if (status || r->F_t_Rd < -0.001) {
    r->result_flags |= PIN_FAILED | PIN_NO_BENDING_OR_TENSION;
    Fail(p, "%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n");
  } else if (r->F_t_Rd < 0.001) {
    Not_Done(p, "%sF╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n");
  } else if (p->load) {
    Check_Line(p, "%sF╬\\t,Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r = %.3lf kN  ê  U = %.3lf  %s  1",
               r->F_t_Ed, r->F_t_Rd, 0.001);
  } else if (p->brief) {
    Print_OLI_Text(p->doc, "%sF╬\\t,Rd╬r = %.3lf kN\n", Line_Prefix, r->F_t_Rd * 0.001);
  }
  End_Group(p);
}

void Check_Pin_Interactions(Pin_Run *p) {
  Bolted_Connection_Record *r = p->r;
  FILE *doc = p->doc;
  // Needs the resistances that the preceding checks left in the record, and therefore runs last in
  // each situation. Without a shear resistance neither combination can be formed.
  if (!p->load || !(r->F_v_Rd > 0.001)) return;
  double M = 0.0, V = 0.0, k;
  if (p->options & BOLT_OPTION_PIN_4000) {
    M = r->M_Ed;
    V = r->F_Ed;
    k = Shear_Share(p, 0);
  } else {
    // The forces are formed again with no document, because the shear and bending checks have
    // already had them printed.
    Calc_Pin_Design_Forces(r, p->s, 0, &M, &V, nullptr, 0);
    k = Shear_Share(p, 1);
  }
  const double shear = k * V / r->F_v_Rd;

  if (r->M_Rd > 0.001) {
    Begin_Group(p, "Kombination von Abscheren und Biegung");
    const double bending = M / r->M_Rd;
    // Squaring lets each part stay below 1 while the sum fails: 0.6 and 0.7 give 0.36 + 0.49 =
    // 0.85, but 0.8 and 0.7 give 1.13.
    double U = shear * shear + bending * bending;
    // U_VM keeps the sum before rounding and belongs to the situation last checked, while U_max
    // holds the largest value of all checks.
    r->U_VM = U;
    if (U < -0.001) {
      r->result_flags |= PIN_FAILED;
      Fail(p, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n");
    } else {
      if (U > 1.0 && U < 1.001) U = 1.0;
      if (doc) {
        Print_OLI_Text(doc, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²", Line_Prefix);
        Print_OLI_Text(doc, " = %.3lf  %s  1", U, Relation_Sign_LE(U, 1.0f));
        Print_OLI_Text(doc, "  %s\n", U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
      }
      Update_Maximum(p, U);
    }
    End_Group(p);
  }

  if (r->F_t_Rd > 0.001) {
    Begin_Group(p, "Kombination von Abscheren und Zug");
    // The constant is 1/1.4. With shear used to 0.5 and tension to 0.7 the sum is 0.5 + 0.7/1.4 =
    // 1.0, which just passes. The rounding band is wider here than in the other checks: up to 1.01
    // counts as 1.
    double U = shear + r->F_t_Ed * 0.7142857142857143 / r->F_t_Rd;
    if (U > 1.0 && U < 1.01) U = 1.0;
    if (doc && p->detail >= 1) {
      Print_OLI_Text(doc, "%s", Line_Prefix);
      Print_OLI_Text(doc, "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r)", Mult_Dot);
      Print_OLI_Text(doc, " = %.3lf  %s  1  %s\n", U, Relation_Sign_LE(U, 1.0f),
                     U < -0.1 || U > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
    }
    Update_Maximum(p, U);
    End_Group(p);
  }
}

// Indexed by the loop variable of Check_Pin_Connection, so the order has to match the situation
// numbers passed to Calc_Pin_Design_Forces.
const char *const Situation_Titles[4] = {
    "1: Symmetrische Situation - maximales Biegemoment",
    "2: Symmetrische Situation - maximale Scherkraft und zugehöriges Biegemoment",
    "3: Asymmetrische Situation - maximale Scherkraft und zugehöriges Biegemoment",
    "4: Asymmetrische Situation - hohe Scherkraft und zugehöriges hohes Biegemoment"};

} // namespace

void Check_Pin_Connection(Bolted_Connection_Record *record, int *situation, FILE *document,
                          int detail) {
  // Set before the guard, so the caller also gets -1 for a null record or another kind of
  // fastener. It stays -1 when no utilisation exceeds the U_max the record came in with; U_max and
  // the flags are not reset in this function.
  if (situation) *situation = -1;
  if (!record || record->fastener.Kind != BOLT_KIND_PIN) return;
  Pin_Run run;
  Pin_Run *p = &run;
  run.r = record;
  run.doc = document;
  run.detail = detail;
  run.newer = EC3_NAD_Version != 0;
  run.s = 0;
  run.max_s = -1;
  run.options = record->options;
  run.k = (run.options & BOLT_OPTION_PIN_SEPARATING_LAYER) ? 1.0 : 0.5;
  run.load = record->design_load_switch != 0;
  run.brief = document && detail <= 0;

  const int both_off =
      (run.options & BOLT_OPTION_PIN_0800) && (run.options & BOLT_OPTION_PIN_10000);
  // The required dimensions depend on F_Ed, so this check needs the design loads. It runs once,
  // ahead of the loop, because it does not depend on the situation.
  if (run.load && (record->pin_geometry == 1 || record->pin_geometry == 2) && !both_off)
    Check_Pin_Geometry(p);

  // A negative lever arm leaves the pin without forces: the check fails.
  if (record->plate_1.t + 4.0 * record->eye_bar_gap + 2.0 * record->plate_2.t < 0.0) {
    record->result_flags |= PIN_FAILED;
    if (document)
      Print_OLI_Text(document, "%s╬HFehler╬r: Hebelarm (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 < 0 %s\n",
                     Line_Prefix, Mult_Dot, Mult_Dot, Verdict_Red_Mark());
    // The run continues so that the document stays complete, but the -1 keeps later utilisations
    // out of U_max. As an example, t_1 = 20, t_2 = 10 and a gap of -11 mm give 20 - 44 + 20 = -4
    // and end up here.
    record->U_max = -1.0;
  }

  const int count = run.newer ? 4 : 1;
  for (int s = 0; s < count; s++) {
    run.s = s;
    // The absolute indent is saved and put back after each situation, so the four blocks start at
    // the same column.
    const double indent = document ? Get_OLI_Indent() : 0.0;
    if (run.newer && document) {
      Print_OLI_Text(document, "%s%s%s\n", Line_Prefix, detail >= 2 ? "╬H" : "",
                     Situation_Titles[s]);
      if (detail >= 1) Indent(p, 0.3);
    }
    if (!(run.options & BOLT_OPTION_PIN_1000)) Check_Pin_Shear(p);
    Check_Pin_Bearing(p);
    Check_Pin_Bending(p);
    Check_Pin_Tension(p);
    Check_Pin_Interactions(p);
    if (run.newer && document && detail >= 1) Set_OLI_Indent(indent);
  }
  if (situation) *situation = run.max_s;
}
