// Shear resistance per shear plane of bolts, injection bolts, rivets, pins
// and anchor bolts (steel failure), with the reductions for filler plates,
// M12/M14 bolts in 2 mm clearance holes and long joints.
#include "material/bolt_shear.h"

#include <algorithm>

#include "material/bolt.h"
#include "material/bolted_connection.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Finds the steel shear resistance of one shear plane from the fastener, plate and safety data in
// a Bolted_Connection_Record and stores it there as F_v_Rd. Calc_Connection_Shear_Resistance first
// settles the 0.85 rule and missing safety factors, then branches on the fastener kind to get a
// raw resistance F. Bolts, injection bolts, rivets and pins go on to the filler reduction; all of
// these but pins then take the 0.85 factor and Calc_Long_Joint_Reduction, while anchors return
// earlier. Calculation uses N and mm, printing uses kN and cm². Helpers print while they
// calculate, so the order of the calls is also the order of the output lines.
const double PI = 3.14159265358979323846;

// A fastener with its own strengths is judged by the class it was matched to. The thread factor
// and the 0.85 rule both ask here, so they cannot work with different classes for the same bolt.
int Effective_Class(const Bolt_Record &bolt) {
  return bolt.Own_Strengths ? bolt.Matched_Class : bolt.Class_Index;
}

// α_v of a thread in the shear plane: 0.6 for 4.6, 5.6 and 8.8, else 0.5.
double Thread_Shear_Factor(const Bolt_Record &bolt) {
  int c = Effective_Class(bolt);
  // These are positions in the class numbering, not strengths. If that numbering changes, this
  // test and the class test in Get_Shear_Factor_2mm_Clearance have to change with it. An index not
  // listed here gets the lower factor 0.5.
  return c == 0 || c == 2 || c == 5 ? 0.6 : 0.5;
}

// The diameter of the filler and long-joint rules: a rivet fills its hole,
// a pin has its own diameter.
double Rule_Diameter(const Bolt_Record &bolt) {
  if (bolt.Kind == BOLT_KIND_RIVET) return bolt.d0;
  if (bolt.Kind == BOLT_KIND_PIN) return bolt.Pin_Diameter;
  return bolt.d;
}

// γM2 of the record; 0 when the record has no safety factors.
double Gamma_M2(const Bolted_Connection_Record *record) {
  return record->safety ? record->safety->gamma_M2 : 0.0;
}

// A missing partial factor gives no resistance instead of a division by zero.
int No_Shear_Resistance(Bolted_Connection_Record *record, FILE *document, int detail) {
  // Writing zero keeps a result of an earlier calculation from staying in the record. The return
  // value is 0 because 1 is kept for a negative resistance.
  record->F_v_Rd = 0.0;
  if (document && detail > 0) Print_Calculation_Not_Done(document, "Abschertragfähigkeit");
  return 0;
}

// Formula line of bolts and bond anchors: α·f_ub·A / γM2.
void Print_Bolt_Shear_Line(const Bolted_Connection_Record *record, FILE *document, int detail,
                           double alpha, double F) {
  const char *colon = detail >= 2 ? ": " : "";
  Print_OLI_Text(document, "%sAbschertragfähigkeit", Line_Prefix);
  if (record->shear_planes > 1) Print_OLI_Text(document, " je Scherfuge%s", colon);
  Print_OLI_Text(document, " F╬\\v,Rd╬r = ");
  Print_OLI_Text(document, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN", Mult_Dot, Mult_Dot,
                 F * 0.001);
  // At detail 2 the α_v value has already been printed together with the area, so the formula line
  // shows f_ub instead.
  if (detail == 1) Print_OLI_Text(document, ",  ║╬\\v╬r = %.2lf", alpha);
  if (detail >= 2) Print_OLI_Text(document, ",  f╬\\ub╬r = %.1lf N/mm²", record->fastener.f_ub);
  Print_OLI_Text(document, "\n");
}

// Shank or thread in the shear plane of a bolt or a bond anchor.
double Bolt_Shear(const Bolted_Connection_Record *record, FILE *document, int detail,
                  double gamma_M2, double *alpha_out) {
  const Bolt_Record &bolt = record->fastener;
  double alpha, area;
  // A shank in the shear plane counts with its full area A and 0.6 whatever the class; a thread
  // counts with the smaller stress area A_s and a factor that depends on the class.
  if (!(record->options & BOLT_OPTION_THREAD_IN_SHEAR_PLANE)) {
    alpha = 0.6;
    area = bolt.A;
    if (document && detail > 1)
      Print_OLI_Text(document, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²\n",
                     Line_Prefix, alpha, area * 0.01);
  } else {
    alpha = Thread_Shear_Factor(bolt);
    area = bolt.A_s;
    if (document && detail > 1) {
      Print_OLI_Text(document, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf", Line_Prefix, alpha);
      // With own strengths the class is merely a match used to pick the factor, so no class name
      // is printed for it.
      if (!bolt.Own_Strengths)
        Print_OLI_Text(document, " für FK %s", Get_Bolt_Class_Text(bolt.Class_Index));
      Print_OLI_Text(document, ",  A = %.2lf cm²\n", area * 0.01);
    }
  }
  *alpha_out = alpha;
  // The caller must have ruled out a gamma_M2 near zero. Example for a thread in the shear plane
  // with f_ub = 800 N/mm² and A_s = 245 mm²: 0.6 · 800 · 245 / 1.25 = 94080 N, printed as 94.08
  // kN.
  return alpha * bolt.f_ub * area / gamma_M2;
}

// Anchor plate or headed stud: steel failure with or without lever arm.
void Anchor_Steel_Failure(Bolted_Connection_Record *record, FILE *document, int detail) {
  const Bolt_Record &bolt = record->fastener;
  const double d = bolt.d, f_ub = bolt.f_ub, f_yb = bolt.f_yb, A_s = bolt.A_s;
  const double f_ck = record->plate_2.material.design_fy;
  // The filler thickness serves as the gap between the attached plate and the support; without a
  // filler the gap is zero.
  const double t_g = record->filler_present ? record->t_p : 0.0;
  const double f_c = record->filler_present && record->t_p > 0.01 ? std::min(f_ck, 60.0) : 0.0;
  // The small margins put the limits themselves on the lower side: f_ub = 800 with f_yb = 640 has
  // a ratio of exactly 0.8 and is not strong. The test on f_ub also prevents a division by zero.
  const int strong = f_ub >= 800.001 || (f_ub > 0.001 && f_yb / f_ub >= 0.801);
  // Examples: 800/640 gives 1.25, 400/240 gives 1.67, and f_ub = 1000 gives the fixed 1.5. With
  // f_yb at zero the quotient is skipped and the lower bound 1.25 remains.
  const double gamma_Ms = strong ? 1.5 : std::max(f_yb > 0.001 ? f_ub / f_yb : 0.0, 1.25);
  // Bending of the bolt counts once the gap reaches half the diameter, for example 12 mm for d =
  // 24 mm. This one flag selects both the formula and the matching text block below.
  const int lever_arm = t_g >= 0.5 * d - 0.001;
  const char *colon = detail >= 2 ? ": " : "";

  double V_Rk = 0.0;
  double l_a = 0.0, N_Rd = 0.0, N_Ed = 0.0, W_pl = 0.0, M0 = 0.0, M = 0.0;
  double k6 = 0.0, k7 = 1.0;
  if (lever_arm) {
    // The arm starts at mid-thickness of plate_1 and crosses the gap: a 20 mm plate over 15 mm
    // gives 10 + 15 = 25 mm to begin with.
    l_a = 0.5 * record->plate_1.t + t_g;
    if (f_c >= 29.999) l_a += 0.5 * d;
    N_Rd = 0.9 * A_s * f_ub / gamma_Ms;
    N_Ed = std::max(record->F_t_Ed, 0.0);
    // Plastic section modulus of a solid circle, d³/6, in mm³.
    W_pl = d * d * d / 6.0;
    M0 = 0.9 * W_pl * f_yb;
    // Tension uses up bending resistance linearly: at N_Ed = 0.5 N_Rd half of M0 is left. Above
    // N_Rd the moment turns negative and so does V_Rk, which the test before the division by
    // gamma_Ms turns into a resistance of zero.
    M = N_Rd > 0.001 ? M0 * (1.0 - N_Ed / N_Rd) : 0.0;
    V_Rk = l_a > 0.001 ? record->alpha_M * M / l_a : 0.0;
  } else {
    // Up to f_ub = 500 N/mm² the factor is 0.6, above it 0.5.
    k6 = f_ub >= 500.001 ? 0.5 : 0.6;
    k7 = 5.0 * d <= bolt.Engagement_Length || std::min(f_ck, 60.0) >= 19.999 ? 1.0 : 0.8;
    // Both branches leave V_Rk as a characteristic value; gamma_Ms is applied to it once, after
    // the branches. N_Rd in the other branch is already a design value.
    V_Rk = k7 * k6 * A_s * f_ub;
  }
  // No steel resistance is left when the tension uses up N_Rd,s.
  record->F_v_Rd = V_Rk > 0.001 ? V_Rk / gamma_Ms : 0.0;

  if (!document) return;
  // At detail 0 just a fragment without prefix and line end is written, so the surrounding output
  // can continue on the same line.
  if (detail <= 0) {
    Print_OLI_Text(document, "V╬\\Rk,s╬r");
    Print_OLI_Text(document, " = %.2lf kN", V_Rk * 0.001);
    return;
  }
  Print_OLI_Text(document, "\n");
  // Remembers whether the last text still lacks its line end. The detailed lever arm output ends
  // its own line and clears the flag; the closing branch needs it when no design value follows.
  int line_open = 1;
  if (!lever_arm) {
    if (detail >= 2) Print_OLI_Text(document, "%st╬\\m╬r ¾ d/2  ê  ohne Hebelarm\n", Line_Prefix);
    Print_OLI_Text(document, "%sWiderstand gegen Stahlbruch%s ", Line_Prefix, colon);
    Print_OLI_Text(document, "V╬\\Rk,s╬r");
    Print_OLI_Text(document, " = k╬\\7╬r%sV╬\\Rk,s╬/0╬r", Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN", V_Rk * 0.001);
    Print_OLI_Text(document, ",  k╬\\7╬r = %.1lf", 1.0);
    if (detail == 1) Print_OLI_Text(document, ",  V╬\\Rk,s╬/0╬r = %.2lf kN", V_Rk * 0.001);
    if (detail >= 2) {
      Print_OLI_Text(document, "\n%s  V╬\\Rk,s╬/0╬r = ", Line_Prefix);
      if (k7 < 0.999) Print_OLI_Text(document, "%.1lf%s", k7, Mult_Dot);
      Print_OLI_Text(document, "k╬\\6╬r%sA╬\\s╬r%sf╬\\uk╬r = %.2lf kN", Mult_Dot, Mult_Dot,
                     V_Rk * 0.001);
      Print_OLI_Text(document, ",  k╬\\6╬r = %.1lf,  f╬\\uk╬r = %.1lf N/mm²", k6, f_ub);
    }
  } else {
    if (detail >= 2) Print_OLI_Text(document, "%st╬\\m╬r > d/2  ê  mit Hebelarm\n", Line_Prefix);
    Print_OLI_Text(document, "%sWiderstand gegen Stahlbruch%s ", Line_Prefix, colon);
    Print_OLI_Text(document, "V╬\\Rk,s╬r");
    Print_OLI_Text(document, " = (║╬\\M╬r%sM╬\\Rk,s╬r)/l╬\\a╬r", Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN", V_Rk * 0.001);
    Print_OLI_Text(document, ",  ║╬\\M╬r = %.1lf,  l╬\\a╬r = %.1lf mm", record->alpha_M, l_a);
    // Moments are held in Nmm, so 1e-6 converts them to kNm.
    if (detail == 1) Print_OLI_Text(document, ",  M╬\\Rk,s╬r = %.2lf kNm", M * 1e-6);
    if (detail >= 2) {
      Print_OLI_Text(document, "\n%s  M╬\\Rk,s╬r = ", Line_Prefix);
      Print_OLI_Text(document, "M╬\\Rks╬/0╬r%s(1-N╬\\Ed╬r/N╬\\Rd,s╬r) = %.2lf kNm", Mult_Dot,
                     M * 1e-6);
      Print_OLI_Text(document, ",  M╬\\Rks╬/0╬r = 0.9%sW╬\\pl╬r%sf╬\\yk╬r = %.2lf kNm", Mult_Dot,
                     Mult_Dot, M0 * 1e-6);
      Print_OLI_Text(document, ",  W╬\\pl╬r = %.2lf cm·,  f╬\\yk╬r = %.1lf N/mm²", W_pl * 0.001,
                     f_yb);
      Print_OLI_Text(document, "\n");
      Print_OLI_Text(document, "%sWiderstand gegen Stahlbruch%s ", Line_Prefix, "");
      Print_OLI_Text(document, "N╬\\Rk,s╬r");
      Print_OLI_Text(document, " = 0.9%sf╬\\uk╬r%sA╬\\s╬r", Mult_Dot, Mult_Dot);
      Print_OLI_Text(document, " = %.2lf kN", 0.9 * f_ub * A_s * 0.001);
      Print_OLI_Text(document, "\n%s    N╬\\Ed╬r = %.1lf kN,  N╬\\Rd,s╬r = %.2lf kN\n", Line_Prefix,
                     N_Ed * 0.001, N_Rd * 0.001);
      line_open = 0;
    }
  }
  // The design value and its partial factor are printed just when some steel resistance is left;
  // otherwise the output stops after the characteristic value.
  if (V_Rk > 0.001) {
    Print_OLI_Text(document, "\n");
    if (detail >= 2) Print_OLI_Text(document, "%sStahlversagen:  ", Line_Prefix);
    Print_OLI_Text(document, "V╬\\Rd,s╬r = V╬\\Rk,s╬r/└╬\\Ms╬r = %.2lf kN,  ",
                   record->F_v_Rd * 0.001);
    if (strong)
      Print_OLI_Text(document,
                     "└╬\\Ms╬r = %.2lf  für  f╬\\uk╬r > 800 N/mm² oder f╬\\yk╬r/f╬\\uk╬r > 0.8",
                     gamma_Ms);
    else
      Print_OLI_Text(document,
                     "└╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = %.2lf  für  f╬\\uk╬r ¾ 800 "
                     "N/mm² und f╬\\yk╬r/f╬\\uk╬r ¾ 0.8",
                     gamma_Ms);
    Print_OLI_Text(document, "\n");
    Print_OLI_Text(document, "%sAbschertragfähigkeit einer Ankerschraube ", Line_Prefix);
    Print_OLI_Text(document, "F╬\\v,Rd╬r = V╬\\Rd,s╬r = %.2lf kN\n", record->F_v_Rd * 0.001);
  } else if (line_open) {
    Print_OLI_Text(document, "\n");
  }
}

} // namespace

int Get_Shear_Factor_2mm_Clearance(const Bolted_Connection_Record *record, double *factor) {
  // The factor is set before any early return, so a caller may multiply by it without looking at
  // the return value.
  if (factor) *factor = 1.0;
  if (!record) return 0;
  const Bolt_Record &bolt = record->fastener;
  // Oversize holes carry their clearance in Hole_Allowance, the other hole types in Delta_d.
  const double c = bolt.Hole_Type == BOLT_HOLE_OVERSIZE ? bolt.Hole_Allowance : bolt.Delta_d;
  // Bolts with a size of their own qualify by the matched size and by a clearance above 1 mm and
  // up to 2 mm; the margins let exactly 2 mm pass and keep exactly 1 mm out. For other fasteners
  // the Clearance_2mm flag decides.
  const int own_m12_m14 = bolt.Kind == BOLT_KIND_BOLT && bolt.Non_Standard_Size &&
                          (bolt.Matched_Size == 4 || bolt.Matched_Size == 12) && c > 1.001 &&
                          c < 2.001;
  const int k = Effective_Class(bolt);
  // Indices 0 and 2, which Thread_Shear_Factor treats as 4.6 and 5.6, are left out, so such bolts
  // do not get the 0.85 rule.
  const int class_ok = k == 1 || k == 3 || k == 4 || k == 5 || k == 6;
  if (!((own_m12_m14 || bolt.Clearance_2mm) && class_ok)) return 0;
  if (factor) *factor = 0.85;
  return 1;
}

double Calc_Long_Joint_Reduction(const char *subscript, FILE *document, int detail, double p1,
                                 double L_j, double d, double F) {
  // A joint no longer than a single spacing is not a long joint, and a missing diameter would lead
  // to a division by zero; both cases return F unchanged.
  if (!(p1 > 0.1 && L_j > p1 + 0.001) || d < 0.001) return F;
  // Same as -(L_j - 15d)/(200d), so v is positive for joints shorter than 15d. With d = 20 and L_j
  // = 700 mm: (300 - 700) · 0.005 / 20 = -0.1, hence a factor of 0.9. The lower limit 0.75 is
  // reached at L_j = 65d, here 1300 mm.
  const double v = (15.0 * d - L_j) * 0.005 / d;
  const double beta = 1.0 + v;
  // This silent path repeats the case distinction of the printing path below. Both must change
  // together, or the result would depend on the detail level.
  if (!document || detail <= 0) {
    if (v < -0.25) return 0.75 * F;
    if (beta < 0.999) return beta * F;
    return F;
  }
  Print_OLI_Text(document, "%slanger Anschluss in Kraftrichtung:  ", Line_Prefix);
  Print_OLI_Text(document, "╗╬\\Lf╬r");
  if (detail >= 2) Print_OLI_Text(document, " = 1-(L╬\\j╬r-15%sd)/(200%sd)", Mult_Dot, Mult_Dot);
  double result;
  if (v < -0.25) {
    if (detail == 1)
      Print_OLI_Text(document, " = %.3lf", 0.75);
    else
      Print_OLI_Text(document, " = %.3lf < 0.75 = ╗╬\\Lf╬r", beta);
    result = 0.75 * F;
  } else {
    Print_OLI_Text(document, " = %.3lf", beta);
    // Short joints give a factor above 1, which must not raise the resistance, so F goes back as
    // it came.
    if (beta >= 0.999) {
      if (detail >= 2) Print_OLI_Text(document, " ‗ 1");
      Print_OLI_Text(document, "  ê  keine Abminderung\n");
      return F;
    }
    result = beta * F;
  }
  Print_OLI_Text(document, "  ê  F╬\\%s,Rd╬r = ╗╬\\Lf╬r%s%.2lf = %.2lf kN\n",
                 subscript ? subscript : "", Mult_Dot, F * 0.001, result * 0.001);
  return result;
}

// EN 1993-1-8, Table 3.4
int Calc_Connection_Shear_Resistance(Bolted_Connection_Record *record, FILE *document, int detail) {
  if (!record) return 0;
  const Bolt_Record &bolt = record->fastener;
  // An unknown kind returns before F_v_Rd is written, so the record keeps the value it had.
  if (bolt.Kind < BOLT_KIND_BOLT || bolt.Kind > BOLT_KIND_ANCHOR) return 0;
  double factor_085 = 1.0;
  // Has to be known before the hole checks, because a bolt under the 0.85 rule may have an
  // oversize hole and still get a resistance.
  const int rule_085 = Get_Shear_Factor_2mm_Clearance(record, &factor_085);
  // Without any partial factors no resistance is computed, not even γMs.
  if (!record->safety) return No_Shear_Resistance(record, document, detail);
  const double gamma_M2 = Gamma_M2(record);
  const char *colon = detail >= 2 ? ": " : "";
  const int pin = bolt.Kind == BOLT_KIND_PIN;
  double F = 0.0;

  if (bolt.Kind == BOLT_KIND_BOLT || bolt.Kind == BOLT_KIND_INJECTION) {
    // The shear formula is not applied to oversize holes with more than the regular clearance; the
    // output then asks for a separate check and the result is zero.
    if (bolt.Hole_Type == BOLT_HOLE_OVERSIZE && bolt.Hole_Allowance > bolt.Delta_d + 0.01 &&
        !rule_085) {
      if (document && detail > 0)
        Print_Note_Message(document,
                           "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert "
                           "nachzuweisen");
      record->F_v_Rd = 0.0;
      return 0;
    }
    // A plain bolt in a slot along the force gets zero because no shear check is required.
    // Injection bolts do not take this exit and are calculated as usual.
    if (bolt.Kind == BOLT_KIND_BOLT && (bolt.Hole_Type == BOLT_HOLE_SHORT_SLOT_ALONG ||
                                        bolt.Hole_Type == BOLT_HOLE_LONG_SLOT_ALONG)) {
      if (document && detail > 1)
        Print_OLI_Text(document,
                       "%sLangloch in Kraftrichtung: Abschernachweis nicht erforderlich\n",
                       Line_Prefix);
      record->F_v_Rd = 0.0;
      return 0;
    }
    if (gamma_M2 < 0.001) return No_Shear_Resistance(record, document, detail);
    double alpha = 0.0;
    F = Bolt_Shear(record, document, detail, gamma_M2, &alpha);
    if (document && detail > 0) Print_Bolt_Shear_Line(record, document, detail, alpha, F);
  } else if (bolt.Kind == BOLT_KIND_RIVET) {
    if (gamma_M2 < 0.001) return No_Shear_Resistance(record, document, detail);
    // The rivet counts with the area of its hole and with the ultimate strength of its material,
    // not with f_ub and the bolt areas.
    const double A0 = PI * bolt.d0 * bolt.d0 / 4.0;
    const double f_ur = bolt.Material.design_fu;
    if (document && detail > 1)
      Print_OLI_Text(document,
                     "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n",
                     Line_Prefix, Mult_Dot, A0 * 0.01);
    F = 0.6 * f_ur * A0 / gamma_M2;
    if (document && detail > 0) {
      Print_OLI_Text(document,
                     "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) "
                     "/ └╬\\M2╬r = %.2lf kN",
                     Line_Prefix, colon, Mult_Dot, Mult_Dot, F * 0.001);
      if (detail >= 2) Print_OLI_Text(document, ",  f╬\\ur╬r = %.1lf N/mm²", f_ur);
      Print_OLI_Text(document, "\n");
    }
  } else if (pin) {
    if (gamma_M2 < 0.001) return No_Shear_Resistance(record, document, detail);
    // A pin with a separating layer is handled like a bolt: the factor follows the class, and the
    // filler rule below applies to it as well.
    const int as_bolt = (record->options & BOLT_OPTION_PIN_SEPARATING_LAYER) != 0;
    const char *name = as_bolt ? "der Schraube" : "des Bolzens";
    const double alpha = as_bolt ? Thread_Shear_Factor(bolt) : 0.6;
    const double A = PI * bolt.Pin_Diameter * bolt.Pin_Diameter / 4.0;
    const double f_up = bolt.Material.design_fu;
    if (document && detail > 1)
      Print_OLI_Text(document, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n", Line_Prefix,
                     name, Mult_Dot, A * 0.01);
    F = alpha * f_up * A / gamma_M2;
    if (document && detail > 0) {
      Print_OLI_Text(document,
                     "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / "
                     "└╬\\M2╬r = %.2lf kN",
                     Line_Prefix, colon, alpha, Mult_Dot, Mult_Dot, F * 0.001);
      if (detail >= 2) Print_OLI_Text(document, ",  f╬\\up╬r = %.1lf N/mm²", f_up);
      Print_OLI_Text(document, "\n");
    }
  } else if (bolt.Anchor_Plate <= 0) {
    // Anchor bolt anchored by bond.
    if (gamma_M2 < 0.001) return No_Shear_Resistance(record, document, detail);
    double alpha = 0.0;
    if (!(record->options & BOLT_OPTION_THREAD_IN_SHEAR_PLANE)) {
      F = Bolt_Shear(record, document, detail, gamma_M2, &alpha);
    } else {
      // The yield strength is held between 235 and 640 N/mm² before it enters the factor. f_yb =
      // 240 gives 0.44 - 0.072 = 0.368; f_yb = 900 counts as 640 and gives 0.248.
      const double f_yb = std::min(std::max(bolt.f_yb, 235.0), 640.0);
      alpha = 0.44 - 0.0003 * f_yb;
      if (document && detail > 1)
        Print_OLI_Text(document,
                       "%sAnkerschraube:  ║╬\\v╬r = 0.44-0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = "
                       "%.1lf N/mm²,  A = %.2lf cm²\n",
                       Line_Prefix, Mult_Dot, alpha, f_yb, bolt.A_s * 0.01);
      F = alpha * bolt.f_ub * bolt.A_s / gamma_M2;
    }
    if (document && detail > 0) Print_Bolt_Shear_Line(record, document, detail, alpha, F);
    // Applied after the formula line is printed, so that line shows the unreduced value and this
    // one the final value.
    if (!bolt.Suitability_Tests) {
      F *= 0.85;
      if (document && detail > 0)
        Print_OLI_Text(document,
                       "%sAnkerschraube aus Rundstahl ohne Eignungsprüfungen:  F╬\\v,Rd╬r%s0.85 = "
                       "%.2lf kN\n",
                       Line_Prefix, Mult_Dot, F * 0.001);
    }
    record->F_v_Rd = F;
    return F < -0.001 ? 1 : 0;
  } else {
    // Uses its own gamma_Ms instead of gamma_M2, hence no test of gamma_M2 in this branch.
    Anchor_Steel_Failure(record, document, detail);
    return record->F_v_Rd < -0.001 ? 1 : 0;
  }

  // Filler plate (for a pin: the separating layer).
  const double d = Rule_Diameter(bolt);
  if ((!pin || (record->options & BOLT_OPTION_PIN_SEPARATING_LAYER)) && record->filler_present &&
      record->t_p > 0.01) {
    const char *text = pin ? "%sTrennschicht" : "%sFutterblech";
    if (record->t_p > d / 3.0 + 0.001) {
      // The factor starts at 1 for t_p = d/3, so the resistance has no jump at the limit. For d =
      // 20 and t_p = 10 mm it is 180 / (160 + 30) = 0.947.
      const double beta_p = std::min(9.0 * d / (8.0 * d + 3.0 * record->t_p), 1.0);
      F *= beta_p;
      if (document && detail > 0) {
        Print_OLI_Text(document, text, Line_Prefix);
        Print_OLI_Text(document,
                       " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r",
                       record->t_p, d / 3.0);
        if (detail >= 2)
          Print_OLI_Text(document, " = 9%sd/(8%sd+3%st╬\\p╬r)", Mult_Dot, Mult_Dot, Mult_Dot);
        Print_OLI_Text(document, " = %.2lf  ê  F╬\\v,Rd╬r = %.3lf kN\n", beta_p, F * 0.001);
      }
    } else if (document && detail >= 2) {
      Print_OLI_Text(document, text, Line_Prefix);
      Print_OLI_Text(document, " mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n", d / 3.0);
    }
  }
  // Pins stop here; neither the 0.85 rule nor the long joint reduction applies to them.
  if (pin) {
    record->F_v_Rd = F;
    return F < -0.001 ? 1 : 0;
  }

  if (rule_085) {
    const double before = F;
    F *= factor_085;
    if (document && detail > 0 && factor_085 < 0.999) {
      Print_OLI_Text(document,
                     "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  ", Line_Prefix);
      // Two decimals: the factor 0.85 would print as 0.8 with one.
      Print_OLI_Text(document, "F╬\\v,Rd╬r = %.2lf%s%.2lf = %.2lf kN\n", factor_085, Mult_Dot,
                     before * 0.001, F * 0.001);
    }
  }
  // Comes last, so β_Lf acts on the value already reduced for filler and clearance and the printed
  // line shows that value as its input. For a rivet, d is the hole diameter.
  F = Calc_Long_Joint_Reduction("v", document, detail, record->p1, record->L_j, d, F);
  record->F_v_Rd = F;
  return F < -0.001 ? 1 : 0;
}
