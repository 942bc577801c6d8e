// Bearing resistance of bolts, injection bolts, rivets, anchor bolts and
// pins against one plate of a bolted connection, by the 2005 rules (α_d, k1)
// or the newer rule set (α_b, k_m, deformation limit, edge bolt).
#include "material/bolt_bearing.h"

#include <algorithm>
#include <cstdio>

#include "material/bolt.h"
#include "material/bolt_shear.h"
#include "material/bolted_connection.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Stores the result of the plate in question; 1 when it is below -0.001 N.
int Store_Bearing(Bolted_Connection_Record *record, int plate, double F) {
  // Every plate number other than 2 lands in the plate 1 field, matching the choice of inputs in
  // Calc_Connection_Bearing_Resistance, which also tests only for 2.
  if (plate == 2)
    record->F_b_Rd_2 = F;
  else
    record->F_b_Rd_1 = F;
  // The small tolerance keeps rounding noise around zero from counting as a refusal. Clearly
  // negative values arise when a distance is too small for its formula, for instance p1 below d0/2
  // under the newer rules.
  return F < -0.001 ? 1 : 0;
}

// A missing partial factor gives no resistance instead of a division by zero.
int No_Bearing_Resistance(Bolted_Connection_Record *record, FILE *document, int detail, int plate) {
  if (document && detail > 0) Print_Calculation_Not_Done(document, "Lochleibungstragfähigkeit");
  // Storing zero overwrites a result left from an earlier run. The return value is then 0, so the
  // missing factor is reported only through the printed line.
  return Store_Bearing(record, plate, 0.0);
}

// f_ub/f_u of the α_b limit; without a plate strength no limit (F is 0 then).
double Strength_Ratio(double f_ub, double f_u) {
  // The huge substitute drops out of every later minimum, so the other limits decide α_b.
  return f_u > 0.001 ? f_ub / f_u : 1e9;
}

} // namespace

// Works in newtons and millimetres and divides by 1000 only for printing. The order is: choose the
// plate's inputs, leave early for pins and slots along the force, correct f_u and t, form α_b and
// k, compute F, then apply the hole, edge, filler and long-joint reductions. The result goes to
// F_b_Rd_1 or F_b_Rd_2, and 1 comes back when it is negative. A null record returns 0.
int Calc_Connection_Bearing_Resistance(Bolted_Connection_Record *record, FILE *document, int detail,
                                       int plate) {
  if (!record) return 0;
  const Bolt_Record &bolt = record->fastener;
  const int second = plate == 2;
  const Plate_Record &p = second ? record->plate_2 : record->plate_1;
  const double e1 = second ? record->e1_2 : record->e1_1;
  const double e2 = second ? record->e2_2 : record->e2_1;
  const double p1 = record->p1, p2 = record->p2;
  // Taken as a copy because the thread engagement and the countersink change it below, while the
  // plate record must stay as entered.
  double t = p.t;
  // In a threaded hole the second part is loaded only over the screwed-in length, so that length
  // replaces the plate thickness.
  if (second && bolt.Kind == BOLT_KIND_BOLT && bolt.Threaded_Hole) t = bolt.Engagement_Length;
  const char *colon = detail >= 2 ? ": " : "";
  const Safety_Factor_Record *safety = record->safety;

  // Pins leave through this branch before any of the bolt rules, so hole type, countersink, filler
  // plate and long-joint reduction have no effect on them.
  if (bolt.Kind == BOLT_KIND_PIN) { // EN 1993-1-8, Table 3.10
    const double gamma_M0 = safety ? safety->gamma_M0 : 0.0;
    if (gamma_M0 < 0.001) return No_Bearing_Resistance(record, document, detail, plate);
    // The weaker of plate and pin governs. With t = 20, d = 40, f_y,min = 235 and a factor of 1.0
    // the next line gives 1.5 · 20 · 40 · 235 = 282000 N, printed as 282.00 kN.
    const double f_y_min = std::min(p.material.design_fy, bolt.Material.design_fy);
    const double F = 1.5 * t * bolt.Pin_Diameter * f_y_min / gamma_M0;
    if (document && detail > 0) {
      Print_OLI_Text(document,
                     "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / "
                     "└╬\\M0╬r = %.2lf kN",
                     Line_Prefix, colon, Mult_Dot, Mult_Dot, Mult_Dot, F * 0.001);
      if (detail >= 2)
        Print_OLI_Text(document, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", f_y_min, t);
      Print_OLI_Text(document, "\n");
    }
    return Store_Bearing(record, plate, F);
  }
  // An unknown kind returns 0 and leaves the stored resistances untouched, unlike the other early
  // exits, which write a value.
  if (bolt.Kind < BOLT_KIND_BOLT || bolt.Kind > BOLT_KIND_ANCHOR) return 0;

  const int rivet = bolt.Kind == BOLT_KIND_RIVET;
  double d0, d, f_u = p.material.design_fu, f_ub;
  if (rivet) {
    d0 = bolt.d0;
    // A rivet is calculated with the hole diameter as its shank diameter, so d and d0 are equal in
    // all formulas below.
    d = d0;
    f_ub = bolt.Material.design_fu;
  } else {
    // The oversize allowance replaces the nominal clearance and is not added to it. Slots across
    // the force keep the nominal clearance here, since their effect enters later through k_b or
    // the factor 0.6.
    d0 = bolt.d + (bolt.Hole_Type == BOLT_HOLE_OVERSIZE ? bolt.Hole_Allowance : bolt.Delta_d);
    d = bolt.d;
    f_ub = bolt.f_ub;
  }
  const char *who = rivet ? "r Niet" : " Schraube";

  const int is_bolt = bolt.Kind == BOLT_KIND_BOLT;
  int stainless = 0;
  if (is_bolt) {
    if (bolt.Hole_Type == BOLT_HOLE_SHORT_SLOT_ALONG ||
        bolt.Hole_Type == BOLT_HOLE_LONG_SLOT_ALONG) {
      if (document && detail > 1)
        Print_OLI_Text(document,
                       "%sLangloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n",
                       Line_Prefix);
      // Zero stands here for a check that is not required. This exit comes before the partial
      // factor is tested, so it also applies without safety factors.
      return Store_Bearing(record, plate, 0.0);
    }
    // Indices above 6 are the last three rows of the class table, the stainless classes.
    if (bolt.Class_Index > 6) {
      stainless = 1;
      // The reduced f_u must be set before the strength ratio is formed, as it also enters F and
      // the edge-bolt limit. With f_y = 220 and f_u = 520 it becomes min(520, 110 + 312) = 422
      // N/mm².
      f_u = std::min(f_u, 0.5 * p.material.design_fy + 0.6 * f_u);
    }
  }

  const int newer = EC3_NAD_Version != 0;
  const double gamma_M2 = safety ? safety->gamma_M2 : 0.0;
  // This also catches a missing safety record, because gamma_M2 was set to 0 in that case.
  if (gamma_M2 < 0.001) return No_Bearing_Resistance(record, document, detail, plate);

  // Countersunk head or nut: half its depth does not bear.
  int countersunk_cut = 0;
  // Rivets lose thickness only under the newer rules, and injection bolts under neither.
  if (((bolt.Kind == BOLT_KIND_BOLT || bolt.Kind == BOLT_KIND_ANCHOR) && bolt.Countersunk) ||
      (rivet && newer && bolt.Countersunk)) {
    const double t_k = second ? bolt.t_ms : bolt.t_ks;
    if (record->shear_planes <= 1) {
      // Plate 1 loses half the head depth and plate 2 half the nut depth. A 10 mm plate with a 6
      // mm countersink bears over 7 mm.
      t -= t_k / 2.0;
      countersunk_cut = t_k > 0.001;
    } else if (t_k > 0.001 && second) {
      // The middle plate of a double-shear joint keeps its thickness.
      t -= std::max(bolt.t_ks, bolt.t_ms) / 2.0;
      countersunk_cut = 1;
    }
  }

  double factor_085 = 1.0;
  // Only the return value matters in this function: when it is nonzero, the 0.8 reduction for
  // oversize holes below is skipped. The factor itself is not applied to F here.
  const int rule_085 = Get_Shear_Factor_2mm_Clearance(record, &factor_085);
  const int bolt_or_injection = is_bolt || bolt.Kind == BOLT_KIND_INJECTION;
  // Guards the derivation lines, while result lines appear from detail 1. Printing never alters
  // the calculated values, so a silent run gives the same resistance.
  const int show = document && detail > 1;

  double alpha_b, k;
  if (newer) {
    if (show && is_bolt &&
        (bolt.Hole_Type == BOLT_HOLE_SHORT_SLOT_ACROSS ||
         bolt.Hole_Type == BOLT_HOLE_LONG_SLOT_ACROSS))
      Print_OLI_Text(document,
                     "%sSchraube mit Langloch quer zur Kraftrichtung: Lochdurchmesser d╬\\0╬r = "
                     "%.1lf mm\n",
                     Line_Prefix, d0);
    if (show && bolt_or_injection && bolt.Hole_Type == BOLT_HOLE_OVERSIZE)
      Print_OLI_Text(document,
                     "%sSchraube mit übergroßem Loch: Lochdurchmesser d╬\\0╬r = %.1lf mm\n",
                     Line_Prefix, d0);
    const double limit = 3.0 * Strength_Ratio(f_ub, f_u);
    // Distances up to 0.1 mm count as not given, so a zero drops its term instead of forcing α_b
    // to zero or below.
    if (p1 <= 0.1 && e1 <= 0.1) {
      // The bolt's strength limits α_b even without distances in the force direction.
      alpha_b = std::min(3.0, limit);
      if (show) {
        if (limit < 3.0)
          Print_OLI_Text(document, "%s║╬\\b╬r = 3%sf╬\\ub╬r/f╬\\u╬r = %.2lf\n", Line_Prefix,
                         Mult_Dot, alpha_b);
        else
          Print_OLI_Text(document, "%s║╬\\b╬r = %.1lf\n", Line_Prefix, alpha_b);
      }
    } else {
      alpha_b = std::min(limit, 3.0);
      if (p1 > 0.1) {
        // With d0 = 22, p1 = 60 gives 60/22 - 0.5 = 2.23 and e1 = 40 gives 40/22 = 1.82, so the
        // edge distance governs.
        const double a_i = p1 / d0 - 0.5;
        alpha_b = std::min(alpha_b, a_i);
        if (show)
          Print_OLI_Text(document, "%sinnen liegende%s:  ║╬\\d,i╬r = p╬\\1╬r/d╬\\0╬r-1/2 = %.2lf\n",
                         Line_Prefix, who, a_i);
      }
      if (e1 > 0.1) {
        const double a_a = e1 / d0;
        alpha_b = std::min(alpha_b, a_a);
        if (show)
          Print_OLI_Text(document, "%sam Rand liegende%s:  ║╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = %.2lf\n",
                         Line_Prefix, who, a_a);
      }
      if (show) {
        Print_OLI_Text(
            document,
            "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d,i╬r, ║╬\\d,a╬r  oder  "
            "3%sf╬\\ub╬r/f╬\\u╬r = %.2lf  oder  3.0)\n",
            Line_Prefix, alpha_b, Mult_Dot, limit);
        if (stainless)
          Print_OLI_Text(document,
                         "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  "
                         "(Edelstahl)\n",
                         Line_Prefix, Mult_Dot, Mult_Dot, f_u);
      }
    }
    const int high_strength = Is_High_Strength_fy(p.material.design_fy);
    if (record->limit_bearing_deformation) {
      // The factor comes before the cap: 3.0 becomes 2.4 and then 2.0, while 1.82 becomes 1.45.
      // High-strength plates skip the factor but still get the cap.
      if (!high_strength) alpha_b *= 0.8;
      alpha_b = std::min(alpha_b, 2.0);
      if (show)
        Print_OLI_Text(document, "%sBegrenzung der Lochleibungsverformung: ║╬\\b╬r = %.1lf\n",
                       Line_Prefix, alpha_b);
    }
    const double k_material = high_strength ? 0.9 : 1.0;
    if (show) {
      if (high_strength)
        Print_OLI_Text(document, "%shochfestes Material  ê  k╬\\m╬r = %.1lf\n", Line_Prefix,
                       k_material);
      else
        Print_OLI_Text(document, "%snormale Schraube k╬\\m╬r = %.1lf\n", Line_Prefix, k_material);
    }
    double k_b = 1.0;
    if (bolt.Hole_Type == BOLT_HOLE_SHORT_SLOT_ACROSS) {
      k_b = 0.9;
      if (show) Print_OLI_Text(document, "%skurzes Langloch  ê  k╬\\b╬r = %.1lf", Line_Prefix, k_b);
    } else if (bolt.Hole_Type == BOLT_HOLE_LONG_SLOT_ACROSS) {
      const double value = 0.375 * alpha_b + 0.15;
      // The formula reaches exactly 0.9 at α_b = 2.0, so the switch to the constant causes no
      // jump. It uses α_b after the deformation limit, which must therefore be applied first.
      k_b = alpha_b <= 2.0 ? value : 0.9;
      if (show) {
        Print_OLI_Text(document, "%slanges Langloch  ê  k╬\\b╬r = 0.375%s║╬\\b╬r+0.15 = %.3lf",
                       Line_Prefix, Mult_Dot, value);
        if (alpha_b <= 2.0)
          Print_OLI_Text(document, " ¾ 0.9");
        else
          Print_OLI_Text(document, " > 0.9  ê  k╬\\b╬r = %.1lf", 0.9);
      }
    }
    k = k_material * k_b;
    if (show && (bolt.Hole_Type == BOLT_HOLE_SHORT_SLOT_ACROSS ||
                 bolt.Hole_Type == BOLT_HOLE_LONG_SLOT_ACROSS))
      Print_OLI_Text(document, "  ê  k╬\\m╬r = %.1lf\n", k);
  } else {
    const double ratio = Strength_Ratio(f_ub, f_u);
    if (p1 <= 0.1 && e1 <= 0.1) {
      // The bolt's strength limits α_b even without distances in the force direction.
      alpha_b = std::min(1.0, ratio);
      if (show) {
        if (ratio < 1.0)
          Print_OLI_Text(document,
                         "%sin Kraftrichtung wirkend:  ║╬\\b╬r = f╬\\ub╬r/f╬\\u╬r = %.2lf\n",
                         Line_Prefix, alpha_b);
        else
          Print_OLI_Text(document, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.2lf\n", Line_Prefix,
                         alpha_b);
      }
    } else {
      alpha_b = std::min(ratio, 1.0);
      if (p1 > 0.1) {
        // For d0 = 22, p1 = 60 gives 60/66 - 0.25 = 0.66 and e1 = 40 gives 40/66 = 0.61, so α_b is
        // at most 0.61.
        const double a_i = p1 / (3.0 * d0) - 0.25;
        alpha_b = std::min(alpha_b, a_i);
        if (show)
          Print_OLI_Text(
              document,
              "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  "
              "(innen liegende%s)\n",
              Line_Prefix, Mult_Dot, a_i, who);
      }
      if (e1 > 0.1) {
        const double a_a = e1 / (3.0 * d0);
        alpha_b = std::min(alpha_b, a_a);
        if (show)
          Print_OLI_Text(
              document,
              "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  (am "
              "Rand liegende%s)\n",
              Line_Prefix, Mult_Dot, a_a, who);
      }
      if (show) {
        Print_OLI_Text(document,
                       "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d╬r  oder  "
                       "f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n",
                       Line_Prefix, alpha_b, ratio);
        if (stainless)
          Print_OLI_Text(document,
                         "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  "
                         "(Edelstahl)\n",
                         Line_Prefix, Mult_Dot, Mult_Dot, f_u);
      }
    }
    // k1, printed as k_m.
    double k_min = 0.0;
    int have = 0;
    if (p2 > 0.001) {
      k_min = 1.4 * p2 / d0 - 1.7;
      have = 1;
      if (show)
        Print_OLI_Text(document,
                       "%squer zur Kraftrichtung wirkend:  k╬\\m,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = "
                       "%.2lf  (innen liegende%s)\n",
                       Line_Prefix, Mult_Dot, k_min, who);
    }
    if (e2 > 0.001) {
      const double k_a = 2.8 * e2 / d0 - 1.7;
      // The flag is needed because k_min starts at 0, which would win the minimum if no pitch p2
      // had been given.
      k_min = have ? std::min(k_min, k_a) : k_a;
      have = 1;
      if (show) {
        char terms[128];
        int n = snprintf(terms, sizeof terms, "2.8%se╬\\2╬r/d╬\\0╬r-1.7", Mult_Dot);
        // The second term is appended only if the first was written completely, which keeps the
        // offset and the remaining size valid.
        if (p2 > 0.001 && n > 0 && n < (int)sizeof terms)
          snprintf(terms + n, sizeof terms - n, ", 1.4%sp╬\\2╬r/d╬\\0╬r-1.7", Mult_Dot);
        Print_OLI_Text(document,
                       "%squer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(%s) = %.2lf  (am Rand "
                       "liegende%s)\n",
                       Line_Prefix, terms, k_min, who);
      }
    }
    if (p2 > 0.1 || e2 > 0.1) {
      // With d0 = 22, p2 = 60 gives 1.4 · 60/22 - 1.7 = 2.12, below the cap, whereas e2 = 35 alone
      // gives 2.75 and is cut to 2.5.
      k = std::min(k_min, 2.5);
      if (show)
        Print_OLI_Text(document,
                       "%s  ê  k╬\\m╬r = %.2lf  (der kleinste Wert von  k╬\\m╬r  oder  2.5)\n",
                       Line_Prefix, k);
    } else {
      k = 2.5;
      if (show)
        Print_OLI_Text(document, "%squer zur Kraftrichtung wirkend:  k╬\\m╬r = %.2lf\n",
                       Line_Prefix, k);
    }
  }

  // A single-lap joint with one bolt row bears at most 1.5 f_u d t.
  double k_alpha = k * alpha_b;
  // A pitch p1 of practically zero marks the single row. The option bit and exactly one shear
  // plane are required as well, and rivets and anchor bolts are excluded.
  const int single_lap = bolt_or_injection && p1 < 0.001 && record->shear_planes == 1 &&
                         (record->options & BOLT_OPTION_SINGLE_LAP_ONE_ROW);
  if (single_lap) {
    if (show)
      Print_OLI_Text(document,
                     "%s1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  "
                     "k╬\\m╬r%s║╬\\b╬r = %.2lf %s 1.5",
                     Line_Prefix, Mult_Dot, k_alpha, Relation_Sign_LE(k_alpha, 1.5));
    if (k_alpha > 1.5) {
      // The cap acts on the product, so k and α_b keep their own values. The short printout shows
      // the product instead of the two factors in this case.
      k_alpha = 1.5;
      if (show) Print_OLI_Text(document, "  ê  k╬\\m╬r%s║╬\\b╬r = %.2lf", Mult_Dot, k_alpha);
    }
    if (show) Print_OLI_Text(document, "\n");
  }

  // With k = 2.12, α_b = 0.61, f_u = 360, d = 20, t = 10 and a factor of 1.25 this gives about 74
  // kN.
  double F = k_alpha * f_u * d * t / gamma_M2;
  if (document && detail > 0) {
    Print_OLI_Text(document,
                   "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\m╬r%s║╬\\b╬r%sf╬\\u╬r%sd%st) / "
                   "└╬\\M2╬r = %.2lf kN",
                   Line_Prefix, colon, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, F * 0.001);
    if (detail == 1) {
      if (single_lap)
        Print_OLI_Text(document, ",  k╬\\m╬r%s║╬\\b╬r = %.2lf", Mult_Dot, k_alpha);
      else
        Print_OLI_Text(document, ",  k╬\\m╬r = %.2lf,  ║╬\\b╬r = %.2lf", k, alpha_b);
    }
    if (detail >= 2) {
      Print_OLI_Text(document, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm", f_u,
                     stainless ? " (s.o.)" : "", t);
      if (countersunk_cut)
        Print_OLI_Text(document, " (Senkschraube)");
      else
        Print_OLI_Text(document, ",  d = %.1lf mm", d);
    }
    Print_OLI_Text(document, "\n");
  }

  if (!rivet) {
    if (!newer) {
      if (bolt.Hole_Type == BOLT_HOLE_SHORT_SLOT_ACROSS ||
          bolt.Hole_Type == BOLT_HOLE_LONG_SLOT_ACROSS) {
        // Applies to the older rules only, since the newer ones already include the slot through
        // k_b.
        F *= 0.6;
        if (document && detail > 0)
          Print_OLI_Text(document,
                         "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit "
                         "0.6 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n",
                         Line_Prefix, F * 0.001);
      } else if (bolt.Hole_Type == BOLT_HOLE_OVERSIZE &&
                 bolt.Hole_Allowance > bolt.Delta_d + 0.01 && !rule_085) {
        F *= 0.8;
        if (document && detail > 0)
          Print_OLI_Text(document,
                         "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 "
                         "abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n",
                         Line_Prefix, F * 0.001);
      }
    } else if (bolt.Hole_Type <= BOLT_HOLE_OVERSIZE && e2 > 0.001) {
      // Tension resistance of a strip reaching e2 to both sides of the hole centre, less the hole.
      // For e2 = 30, d0 = 22, t = 10, f_u = 360 and a factor of 1.25 it is 2 · 19 · 10 · 360/1.25
      // = 109440 N. An edge closer than d0/2 gives zero instead of a negative force.
      const double N_u = std::max(2.0 * (e2 - d0 / 2.0) * t * f_u / gamma_M2, 0.0);
      if (show) {
        Print_OLI_Text(document,
                       "%sRandschraube quer zur Kraftrichtung:  N╬\\u,Rd╬r = "
                       "2%s(e╬\\2╬r-d╬\\0╬r/2)%st%sf╬\\u╬r/└╬\\M2╬r = %.2lf kN",
                       Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, N_u * 0.001);
        Print_OLI_Text(document, " %s F╬\\b,Rd╬r", Relation_Sign_LE(N_u, F));
        if (F <= N_u)
          Print_OLI_Text(document, "  %s", Verdict_Ok_Violet());
        else
          Print_OLI_Text(document, "  ê  F╬\\b,Rd╬r = %.2lf kN", N_u * 0.001);
        Print_OLI_Text(document, "\n");
      }
      F = std::min(F, N_u);
    }
  }

  if (bolt.Kind != BOLT_KIND_ANCHOR && record->filler_present) {
    if (record->t_p <= d / 3.0 + 0.001) {
      if (show)
        Print_OLI_Text(document,
                       "%sFutterblech mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n",
                       Line_Prefix, d / 3.0);
    } else {
      // At t_p = d/3 the formula yields exactly 1, so it joins the unreduced range without a step.
      // For d = 20 and t_p = 10 it gives 180/190 = 0.947.
      const double beta_p = std::min(9.0 * d / (8.0 * d + 3.0 * record->t_p), 1.0);
      F *= beta_p;
      if (document && detail > 0) {
        Print_OLI_Text(document, "%sFutterblech mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  ╗╬\\p╬r",
                       Line_Prefix, record->t_p, d / 3.0);
        if (detail >= 2)
          Print_OLI_Text(document, " = 9%sd/(8%sd+3%st╬\\p╬r)", Mult_Dot, Mult_Dot, Mult_Dot);
        Print_OLI_Text(document, " = %.3lf  ê  F╬\\b,Rd╬r = %.2lf kN\n", beta_p, F * 0.001);
      }
    }
  }

  // Runs last, so it receives F with all preceding reductions, and its return value is what gets
  // stored.
  F = Calc_Long_Joint_Reduction("b", document, detail, p1, record->L_j, d, F);
  return Store_Bearing(record, plate, F);
}
