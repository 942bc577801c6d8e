// Tension resistance, elongation length, preload forces and the spacing
// rules of a single fastener (EN 1993-1-8 Tables 3.3 and 3.4).
#include "material/bolt_resistance.h"

#include <cmath>
#include <cstring>

#include "material/bolt.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Hole diameter of the spacing rules: a rivet has its own d0, otherwise the
// shank plus the oversize allowance or the nominal clearance.
static double Bolt_Hole_Diameter(const Bolt_Record *bolt) {
  // There is no null check here, unlike in Hole_Diameter of the lookup functions; callers must
  // test the record first.
  if (bolt->Kind == BOLT_KIND_RIVET) return bolt->d0;
  // For slots the allowance adds length and not width, so they use the nominal clearance. With d =
  // 20, an oversize allowance of 4 gives 24 mm, while a slot with Delta_d = 2 gives 22 mm.
  if (bolt->Hole_Type == BOLT_HOLE_OVERSIZE) return bolt->d + bolt->Hole_Allowance;
  return bolt->d + bolt->Delta_d;
}

// Relies on the order of the hole type constants: normal and oversize holes come before all slots.
// For d0 = 22 mm the minimum is 26.4 mm for a round hole and 33 mm for a slot.
static double Edge_Distance_Factor(const Bolt_Record *bolt) {
  return bolt->Hole_Type <= BOLT_HOLE_OVERSIZE ? 1.2 : 1.5;
}

// Takes N/mm² and mm² and returns N. A gamma_m7 of 0.001 or less asks for the characteristic force
// and also avoids a division by zero. For f_ub = 1000 and A_s = 245 the result is 171500 N, or
// about 155909 N with gamma_m7 = 1.1. The text has no prefix or line end, so callers can embed it
// in a sentence.
double Calc_Bolt_Preload_Force(double f_ub, double a_s, double gamma_m7, FILE *stream,
                               int detail_level) {
  int design = gamma_m7 > 0.001;
  double force = 0.7 * f_ub * a_s;
  if (design) force /= gamma_m7;
  if (stream) {
    Print_OLI_Text(stream, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r%s", design ? "d" : "", Mult_Dot,
                   Mult_Dot, design ? " / └╬\\M7╬r" : "");
    Print_OLI_Text(stream, " = %.1lf kN", force * 0.001);
    if (detail_level > 1)
      Print_OLI_Text(stream, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f_ub, a_s);
  }
  return force;
}

// Uses the yield strength in place of f_ub and knows no partial factor, hence the star in the
// printed symbol. For f_yb = 640 and A_s = 245 it gives 109760 N, printed as 109.8 kN.
double Calc_Standard_Preload_Force(double f_yb, double a_s, FILE *stream, int detail_level) {
  double force = 0.7 * f_yb * a_s;
  if (stream) {
    Print_OLI_Text(stream, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", Mult_Dot, Mult_Dot);
    Print_OLI_Text(stream, " = %.1lf kN", force * 0.001);
    if (detail_level > 1)
      Print_OLI_Text(stream, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f_yb, a_s);
  }
  return force;
}

// Returns half the standard preload, for example 54880 N where the standard value is 109760 N.
// From detail level 1 on, the standard value is derived on a second line, so the text may span two
// lines within the caller's sentence.
double Calc_Preload_Against_Loosening(double f_yb, double a_s, FILE *stream, int detail_level) {
  double standard = 0.7 * f_yb * a_s;
  double force = 0.5 * standard;
  if (stream) {
    Print_OLI_Text(stream, "0.5%sF╬\\p,C╬r*", Mult_Dot);
    Print_OLI_Text(stream, " = %.1lf kN", force * 0.001);
    if (detail_level > 0) {
      Print_OLI_Text(stream, "\n%s  ", Line_Prefix);
      Print_OLI_Text(stream, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", Mult_Dot, Mult_Dot);
      Print_OLI_Text(stream, " = %.1lf kN", standard * 0.001);
    }
  }
  return force;
}

// EN 1993-1-8, Table 3.4
double Calc_Bolt_Tension_Resistance(const Bolt_Record *bolt, int rupture, double gamma_m2,
                                    double gamma_m7, FILE *stream, int detail_level) {
  // The result 0 stands for missing input here, not for a real resistance; a caller that divides
  // by it has to handle this case.
  if (!bolt || gamma_m2 < 0.001) return 0.0;
  int rivet = bolt->Kind == BOLT_KIND_RIVET;
  int countersunk = bolt->Countersunk != 0;
  double factor, strength, area;
  if (rivet) {
    // A rivet is calculated with the full circle of its hole diameter, not with a stress area. For
    // d0 = 22 the area is about 380.1 mm²; with f_u = 400 and gamma_m2 = 1.25 the plain rivet
    // carries about 72.99 kN.
    area = bolt->d0 * bolt->d0 * 0.7853981633974483;
    strength = bolt->Material.design_fu;
    // The countersunk value 0.42 is 0.7 * 0.6, and the printed formula shows it as these two
    // factors. Change both together.
    factor = countersunk ? 0.42 : 0.6;
  } else {
    area = bolt->A_s;
    strength = bolt->f_ub;
    // The rupture case takes the full f_ub * A_s without k2, so the countersunk reduction does not
    // apply to it either. Otherwise 0.63 = 0.7 * 0.9 holds for countersunk bolts under
    // EC3_NAD_Version 0 only.
    if (rupture)
      factor = 1.0;
    else
      factor = countersunk && EC3_NAD_Version == 0 ? 0.63 : 0.9;
  }
  double force = factor * strength * area / gamma_m2;

  // A controlled preload of a friction-grip bolt must not be lost under tension.
  double limit = 0.0;
  // A given preload replaces the calculated one as the limit, and it also decides which formula is
  // printed below.
  int given = bolt->F_pC_Given > 0.01;
  // Passing a gamma_m7 of 0.01 or less switches the preload limit off, as does a bolt that is not
  // both preloaded and friction grip.
  if (!rivet && bolt->Kind == BOLT_KIND_BOLT && bolt->Preloaded && bolt->Friction_Grip &&
      gamma_m7 > 0.01) {
    if (given)
      limit = bolt->F_pC_Given / gamma_m7;
    else
      limit = Calc_Bolt_Preload_Force(bolt->f_ub, bolt->A_s, gamma_m7, nullptr, 0);
  }
  // The lower of the two forces governs. With f_ub = 800, A_s = 245, gamma_m2 = 1.25 and gamma_m7
  // = 1.1, the tension resistance is 141120 N, but the preload limit 0.7 * 800 * 245 / 1.1 is
  // about 124727 N and is returned.
  if (limit > 0.001 && limit < force - 0.001) {
    if (stream) {
      Print_OLI_Text(stream, "F╬\\t,Rd╬r = ");
      if (given) {
        int divided = gamma_m7 > 0.1;
        Print_OLI_Text(stream, "F╬\\p,C%s╬r%s", divided ? "d" : "",
                       divided ? " = F╬\\p,C╬r / └╬\\M7╬r" : "");
        Print_OLI_Text(stream, " = %.1lf kN", limit * 0.001);
      } else {
        // Repeats the calculation just to print it; the call above ran with a null stream so that
        // nothing was written before the governing value was known.
        Calc_Bolt_Preload_Force(bolt->f_ub, bolt->A_s, gamma_m7, stream, detail_level);
      }
    }
    return limit;
  }

  if (!stream) return force;
  // A partial factor of 1 is read as a request for the characteristic value: the symbol changes to
  // Rk and the division disappears from the formula. The force itself is not affected.
  int characteristic = std::fabs(gamma_m2 - 1.0) < 0.001;
  Print_OLI_Text(stream, characteristic ? "F╬\\t,Rk╬r = " : "F╬\\t,Rd╬r = ");
  double kn = force * 0.001;
  // Level 0 and below print the bare value, level 1 adds the formula, and higher levels add the
  // input values.
  if (detail_level <= 0) {
    Print_OLI_Text(stream, "%.2lf kN", kn);
  } else if (rivet) {
    if (countersunk) Print_OLI_Text(stream, "0.7%s", Mult_Dot);
    if (characteristic)
      Print_OLI_Text(stream, "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN", Mult_Dot, Mult_Dot, kn);
    else
      Print_OLI_Text(stream, "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN", Mult_Dot, Mult_Dot,
                     kn);
    if (detail_level != 1) {
      if (countersunk) Print_OLI_Text(stream, " (Senkniet)");
      Print_OLI_Text(stream, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²", strength, area);
    }
  } else if (rupture) {
    if (characteristic)
      Print_OLI_Text(stream, "f╬\\ub╬r%sA╬\\s╬r = %.2lf kN", Mult_Dot, kn);
    else
      Print_OLI_Text(stream, "(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN", Mult_Dot, kn);
    if (detail_level != 1)
      Print_OLI_Text(stream, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²", strength);
  } else {
    if (characteristic)
      Print_OLI_Text(stream, "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN", Mult_Dot, Mult_Dot, kn);
    else
      Print_OLI_Text(stream, "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN", Mult_Dot,
                     Mult_Dot, kn);
    Print_OLI_Text(stream, ",  k╬\\2╬r = %.2lf", factor);
    if (detail_level != 1) {
      if (countersunk) Print_OLI_Text(stream, " (Senkschraube)");
      Print_OLI_Text(stream, ",  f╬\\ub╬r = %.1lf N/mm²", strength);
    }
  }
  return force;
}

double Calc_Bolt_Elongation_Length(const Bolt_Record *bolt, double t_ges, FILE *stream,
                                   int detail_level) {
  if (!bolt) return 0.0;
  // Washer thickness of the table size; own values outside the table.
  double t_p = bolt->t_p;
  // The table wins over the record's own washer thickness whenever the size index is valid. The
  // limit 4 is the same as FIRST_LARGE_SIZE in the lookup functions and has to change with it.
  int size = bolt->Size_Index;
  if (size >= 0 && size < BOLT_SIZE_COUNT) {
    const Bolt_Size_Row &row = Bolt_Size_Tables[size];
    t_p = bolt->Large_Key_Width && size >= 4 ? row.Large_t_p : row.t_p;
  }
  // Level 1 gives a fragment without prefix and line end, for use inside a caller's line; other
  // nonzero levels print a complete line.
  int print = stream && detail_level != 0;
  int full = detail_level != 1;
  double length;
  if (bolt->Kind == BOLT_KIND_ANCHOR) {
    // The anchor length includes 8 d for the embedded part. With d = 20, t_ges = 40, t_p = 3 and
    // t_k = 13 it is 160 + 40 + 3 + 6.5 = 209.5 mm.
    length = 8.0 * bolt->d + t_ges + t_p + bolt->t_k / 2.0;
    if (print) {
      if (full) Print_OLI_Text(stream, "%sDehnlänge einer Ankerschraube ", Line_Prefix);
      Print_OLI_Text(stream, "L╬\\b╬r = 8%sd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = %.1lf mm",
                     Mult_Dot, length);
    }
  } else if (bolt->Countersunk) {
    // Each side is treated separately: a countersunk head or nut adds nothing beyond t_ges. A side
    // that is not countersunk adds half its height, and the nut side always adds a washer, the
    // head side only if there are two. With t_ges = 30, a countersunk head, t_p = 3 and t_m = 13
    // the length is 39.5 mm.
    length = t_ges;
    int head = bolt->t_ks < 0.001;
    int head_washer = head && bolt->Washers == 2;
    int nut = bolt->t_ms < 0.001;
    if (head) length += bolt->t_k / 2.0;
    if (head_washer) length += t_p;
    if (nut) length += t_p + bolt->t_m / 2.0;
    if (print) {
      if (full) Print_OLI_Text(stream, "%sDehnlänge einer Senkschraube ", Line_Prefix);
      Print_OLI_Text(stream, "L╬\\b╬r = t╬\\ges╬r");
      if (head) Print_OLI_Text(stream, " + t╬\\k╬r/2");
      if (head_washer) Print_OLI_Text(stream, " + t╬\\p╬r");
      if (nut) Print_OLI_Text(stream, " + t╬\\p╬r + t╬\\m╬r/2");
      Print_OLI_Text(stream, " = %.1lf mm", length);
    }
  } else {
    // Every count other than 2 is taken as one washer, even 0. With t_ges = 30, two washers of 3
    // mm, t_k = 13 and t_m = 16 the length is 30 + 6 + 14.5 = 50.5 mm.
    int washers = bolt->Washers == 2 ? 2 : 1;
    length = t_ges + washers * t_p + (bolt->t_k + bolt->t_m) / 2.0;
    if (print) {
      char count[32] = "";
      if (washers == 2) snprintf(count, sizeof count, "2%s", Mult_Dot);
      if (full) Print_OLI_Text(stream, "%sDehnlänge einer Schraube ", Line_Prefix);
      Print_OLI_Text(stream, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm",
                     count, length);
    }
  }
  if (print) {
    Print_OLI_Text(stream, ",  t╬\\ges╬r = %.1lf mm", t_ges);
    if (full) Print_OLI_Text(stream, "\n");
  }
  return length;
}

// EN 1993-1-8, Table 3.3
double Calc_Min_Edge_Distance_e1(const Bolt_Record *bolt) {
  // Without a record the minimum is 0, so a comparison against it passes for any positive
  // distance.
  if (!bolt) return 0.0;
  return Edge_Distance_Factor(bolt) * Bolt_Hole_Diameter(bolt);
}

// The minimum edge distance does not depend on the direction, so e2 follows any change made to e1.
double Calc_Min_Edge_Distance_e2(const Bolt_Record *bolt) {
  return Calc_Min_Edge_Distance_e1(bolt);
}

static void Distance_Message(const char *symbol, const char *index, double factor, double minimum) {
  char text[200];
  snprintf(text, sizeof text, "%s%s%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", symbol, index,
           factor, minimum);
  PrintMessage(text);
}

// A value below the minimum outranks one above the maximum, so a line carries one mark at most.
static void End_Distance_Line(FILE *stream, int below, int above) {
  if (below)
    Print_OLI_Text(stream, "  %s\n", Verdict_Red_Mark());
  else if (above)
    Print_OLI_Text(stream, "  %s\n", Verdict_Violet_Mark());
  else
    Print_OLI_Text(stream, "\n");
}

// EN 1993-1-8, Table 3.3
int Check_Bolt_Distance(const Bolt_Record *bolt, double t, double e, double p, int direction,
                        int weathering_steel, const char *name, FILE *stream, int message,
                        int print_all, int maxima) {
  // A missing record gives the same result as a passed check.
  if (!bolt) return 0;
  if (stream) Set_OLI_Tab_Width(2, 3.0);
  // A nonzero direction selects index 1, and with it the smaller pitch factor 2.2; the edge factor
  // is the same for both directions.
  const char *index = direction ? "1" : "2";
  char first_label[160];
  // The name has three cases: a text labels the lines, an empty text leaves just the prefix and
  // drops the index, and null selects the default labels below. In the null case first_label stays
  // unset, so it may be read only where name is not null.
  if (name && name[0]) {
    snprintf(first_label, sizeof first_label, "%s%s ╬t", Line_Prefix, name);
  } else if (name) {
    snprintf(first_label, sizeof first_label, "%s", Line_Prefix);
    index = "";
  }
  double d0 = Bolt_Hole_Diameter(bolt);
  // The bits of the edge and the pitch check are combined, so a caller passing both distances
  // cannot tell which one failed.
  int result = 0;

  // A distance of about zero means not given and is skipped, here and for the pitch. Negative
  // values are checked and fail the minimum.
  if (std::fabs(e) > 0.01) {
    char label[160];
    if (name)
      snprintf(label, sizeof label, "%s", first_label);
    else
      snprintf(label, sizeof label, "%sRandabstand: ╬t", Line_Prefix);
    double factor = Edge_Distance_Factor(bolt);
    double minimum = factor * d0;
    int below = e < minimum - 0.001;
    int above = 0;
    int printed = 0;
    if (below) result |= BOLT_DISTANCE_BELOW_MIN;
    // A violated minimum is printed even without print_all. An exceeded maximum is printed only
    // with print_all, but it sets its result bit in either case.
    if (stream && (below || print_all)) {
      Print_OLI_Text(stream, "%se╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm", label, index, e,
                     Relation_Sign_Lower_Limit(e, minimum), factor, Mult_Dot, minimum);
      // Once the minimum is printed, the label becomes a separator, so the maximum continues the
      // same line instead of repeating the heading.
      snprintf(label, sizeof label, ",  ");
      printed = 1;
    }
    if (below && message) Distance_Message("e", index, factor, minimum);
    // The maximum edge distance is checked for round holes only; slots have none here.
    if (maxima && bolt->Hole_Type <= BOLT_HOLE_OVERSIZE) {
      // The limit 15.625 is 125 / 8, the thickness at which 8 t overtakes 125 mm, so the choice
      // equals max(8 t, 125). For t = 10 the maximum is 125 mm for weathering steel and 4 * 10 +
      // 40 = 80 mm otherwise.
      double maximum;
      if (weathering_steel)
        maximum = t > 15.625 ? 8.0 * t : 125.0;
      else
        maximum = 4.0 * t + 40.0;
      above = e > maximum + 0.001;
      if (above) result |= BOLT_DISTANCE_ABOVE_MAX;
      if (stream && print_all) {
        if (weathering_steel)
          Print_OLI_Text(stream, "%s╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm", label,
                         index, e, Relation_Sign_LE(e, maximum), Mult_Dot, maximum);
        else
          Print_OLI_Text(stream, "%s╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm", label, index,
                         e, Relation_Sign_LE(e, maximum), Mult_Dot, maximum);
        printed = 1;
      }
    }
    // The line is ended only if something was written, otherwise a silent check would leave empty
    // lines in the list.
    if (printed) End_Distance_Line(stream, below, above);
  }

  if (std::fabs(p) > 0.01) {
    char label[160];
    if (name)
      snprintf(label, sizeof label, "%s", first_label);
    else
      snprintf(label, sizeof label, "%sLochabstand: ╬t", Line_Prefix);
    // These factors also stand in Calc_Min_Pitch_p1 and Calc_Min_Pitch_p2 and must agree with
    // them. For d0 = 22 mm the minimum pitch is 48.4 mm or 52.8 mm.
    double factor = direction ? 2.2 : 2.4;
    double minimum = factor * d0;
    int below = p < minimum - 0.001;
    int above = 0;
    int printed = 0;
    if (below) result |= BOLT_DISTANCE_BELOW_MIN;
    if (stream && (below || print_all)) {
      Print_OLI_Text(stream, "%sp╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm", label, index, p,
                     Relation_Sign_Lower_Limit(p, minimum), factor, Mult_Dot, minimum);
      snprintf(label, sizeof label, ",  ");
      printed = 1;
    }
    if (below && message) Distance_Message("p", index, factor, minimum);
    // In contrast to the edge distance, the maximum pitch applies to slots as well.
    if (maxima) {
      // The thickness limits are 175 / 14 and 200 / 14, so each choice equals a minimum of two
      // values. For t = 10 both steels allow 140 mm; for t = 20 the caps of 175 mm and 200 mm
      // govern.
      double maximum;
      if (weathering_steel)
        maximum = t < 12.5 ? 14.0 * t : 175.0;
      else
        maximum = t < 14.285714285714286 ? 14.0 * t : 200.0;
      above = p > maximum + 0.001;
      if (above) result |= BOLT_DISTANCE_ABOVE_MAX;
      if (stream && print_all) {
        Print_OLI_Text(stream, "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, %s mm) = %.1lf mm", label,
                       index, p, Relation_Sign_LE(p, maximum), Mult_Dot,
                       weathering_steel ? "175" : "200", maximum);
        printed = 1;
      }
    }
    if (printed) End_Distance_Line(stream, below, above);
  }
  return result;
}
