// Slip resistance of preloaded bolts at both limit states (EN 1993-1-8
// 3.9), block tearing of bolt groups (3.10.2) and angles in tension
// connected by one leg (3.10.3).
#include "material/bolt_slip.h"

#include <cmath>

#include "material/bolt_resistance.h"
#include "material/bolted_connection.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekgeom.h"

// Calculates slip resistance, block tearing and the tension resistance of angles bolted through
// one leg. The two slip functions share Slip_Resistance, which reads hole type, slip class,
// preload and tension from the connection record and writes F_p_C and the slip resistance of the
// chosen limit state back. The other two functions take plain numbers and return the resistance in
// N. EC3_NAD_Version selects their older or newer formulas, and the newer angle rule calls the
// block tearing function. In this table, row 4 is a second class C with 0.35 instead of 0.3, so
// rows are selected by index and not by letter.
const Slip_Class_Row Slip_Class_Table[SLIP_CLASS_TABLE_SIZE] = {
    {"A", 0.5}, {"B", 0.4}, {"C", 0.3}, {"D", 0.2}, {"C", 0.35}};

namespace {

const double SQRT_3 = 1.7320508075688772;

// One-character texts of the slot direction: across (s) and along (p).
const char *const Slot_Across = "s";
const char *const Slot_Along = "p";

// k_s by hole type (Table 3.6).
const double Slip_k_s[6] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};

const char *Title_End(int detail) {
  return detail >= 2 ? ": " : "";
}

// A hole type outside 0 to 5 counts as a normal hole with k_s = 1.0. This keeps the index inside
// both the k_s table and the text table.
int Hole_Index(const Bolt_Record *bolt) {
  int hole = bolt->Hole_Type;
  return hole >= 0 && hole < 6 ? hole : 0;
}

// Values outside the table are moved to its nearest end: below 0 gives row 0 with 0.5, above 4
// gives row 4 with 0.35.
int Slip_Class_Index(const Bolted_Connection_Record *record) {
  int slip_class = record->slip_class;
  if (slip_class < 0) return 0;
  return slip_class > 4 ? 4 : slip_class;
}

// The serviceability texts spell the slot direction out, the others use the one-character symbols.
// The index is used unchecked in the text table, so hole has to come from Hole_Index.
void Print_Hole_Text(FILE *doc, int hole, int serviceability) {
  if (serviceability) {
    static const char *const texts[6] = {"normales Lochspiel",
                                         "übergroßes Loch",
                                         "kurzes Langloch, Längsachse quer zur Kraftrichtung",
                                         "kurzes Langloch, Längsachse parallel zur Kraftrichtung",
                                         "großes Langloch, Längsachse quer zur Kraftrichtung",
                                         "großes Langloch, Längsachse parallel zur Kraftrichtung"};
    Print_OLI_Text(doc, "%s", texts[hole]);
    return;
  }
  switch (hole) {
  case BOLT_HOLE_NORMAL:
    Print_OLI_Text(doc, "normales Lochspiel");
    break;
  case BOLT_HOLE_OVERSIZE:
    Print_OLI_Text(doc, "übergroßes Loch");
    break;
  case BOLT_HOLE_SHORT_SLOT_ACROSS:
    Print_OLI_Text(doc, "kurzes Langloch %s zur Kraftrichtung", Slot_Across);
    break;
  case BOLT_HOLE_SHORT_SLOT_ALONG:
    Print_OLI_Text(doc, "kurzes Langloch %s zur Kraftrichtung", Slot_Along);
    break;
  case BOLT_HOLE_LONG_SLOT_ACROSS:
    Print_OLI_Text(doc, "großes Langloch %s zur Kraftrichtung", Slot_Across);
    break;
  default:
    Print_OLI_Text(doc, "großes Langloch %s zur Kraftrichtung", Slot_Along);
    break;
  }
}

// Both limit states: F_p,C, then F_s,Rd with the reduction for tension.
int Slip_Resistance(Bolted_Connection_Record *record, FILE *document, int detail,
                    int serviceability) {
  if (!record) return 0;
  const Bolt_Record *bolt = &record->fastener;
  if (bolt->Kind == BOLT_KIND_RIVET) return 0;
  // Without controlled preload there is no slip resistance to calculate. The function reports this
  // with 1 and leaves the results in the record as they were.
  if (!bolt->Friction_Grip) {
    Print_Failure_Message(document, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
    return 1;
  }
  int hole = Hole_Index(bolt);
  double k_s = Slip_k_s[hole];
  int n = record->shear_planes;
  double mu = Slip_Class_Table[Slip_Class_Index(record)].mu;
  // From here on doc is null at detail 0 as well, so one test covers both a missing stream and
  // suppressed output.
  FILE *doc = detail > 0 ? document : nullptr;

  if (doc && detail > 1) {
    Print_OLI_Text(doc,
                   serviceability ? "%sBemessungswert des Gleitwiderstands im GZG:\n"
                                  : "%sBemessungswert des Gleitwiderstands:\n",
                   Line_Prefix);
    Print_OLI_Text(doc, "%s", Line_Prefix);
    Print_Hole_Text(doc, hole, serviceability);
    Print_OLI_Text(doc, "  ê  Beiwert k╬\\s╬r = %.2lf\n", k_s);
    Print_OLI_Text(doc, "%sAnzahl Reibflächen n = %d\n", Line_Prefix, n);
  }
  if (doc) Print_OLI_Text(doc, "%sVorspannkraft ", Line_Prefix);

  // A given (lower) preload replaces 0.7·f_ub·A_s at the ultimate limit state.
  double F_p_C = Calc_Bolt_Preload_Force(bolt->f_ub, bolt->A_s, 0.0, nullptr, detail);
  // A given preload counts if it does not exceed the calculated one by 0.1 N or more. With f_ub =
  // 1000 and A_s = 245 the calculated force is 171500 N: a given 160000 N replaces it, 180000 N
  // does not. The serviceability state ignores the given value.
  if (!serviceability && bolt->F_pC_Given > 0.001 && bolt->F_pC_Given < F_p_C + 0.1) {
    F_p_C = bolt->F_pC_Given;
    if (doc) Print_OLI_Text(doc, "F╬\\p,C╬r = %.1lf kN", F_p_C * 0.001);
  } else if (doc) {
    // Called again just for its printed text; the value was calculated silently before, so that
    // the choice above could be made first.
    Calc_Bolt_Preload_Force(bolt->f_ub, bolt->A_s, 0.0, doc, detail);
  }
  // Both limit states write this field, so after running both it holds the preload of the later
  // call.
  record->F_p_C = F_p_C;

  double F_t = serviceability ? record->F_t_Ed_ser : record->F_t_Ed;
  double gamma = 0.0;
  // Without safety factors gamma stays 0, the division is skipped and a resistance of 0 is stored.
  if (record->safety)
    gamma = serviceability ? record->safety->gamma_M3_ser : record->safety->gamma_M3;
  // Tension reduces the clamping force just for plain bolts with a tension category of 1 or more.
  // Example with k_s = 1, n = 2, µ = 0.5, F_p,C = 171.5 kN, F_t = 50 kN and gamma = 1.25: (171.5 -
  // 40) / 1.25 = 105.2 kN, against 137.2 kN without tension.
  int combined = bolt->Kind == BOLT_KIND_BOLT && F_t > 0.001 && record->tension_category >= 1;
  double F_s = 0.0;
  if (gamma >= 0.001) {
    if (combined)
      F_s = k_s * n * mu * (F_p_C - 0.8 * F_t) / gamma;
    else
      F_s = k_s * n * mu * F_p_C / gamma;
  }
  if (serviceability)
    record->F_s_Rd_ser = F_s;
  else
    record->F_s_Rd = F_s;

  if (doc) {
    const char *state = serviceability ? "GZG" : "GZT";
    const char *F = serviceability ? "F╬\\s,Rd,ser╬r" : "F╬\\s,Rd╬r";
    const char *M3 = serviceability ? "└╬\\M3,ser╬r" : "└╬\\M3╬r";
    const char *Ft = serviceability ? "F╬\\t,Ed,ser╬r" : "F╬\\t,Ed╬r";
    // The preload line is still open at this point. The plain case ends it, the combined case
    // first appends the tension force.
    if (!combined) {
      Print_OLI_Text(doc, "\n");
      Print_OLI_Text(
          doc, "%sGleitwiderstand im %s%s %s = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / %s = %.2lf kN",
          Line_Prefix, state, Title_End(detail), F, Mult_Dot, Mult_Dot, Mult_Dot, M3, F_s * 0.001);
    } else {
      Print_OLI_Text(doc, ",  Zugkraft F╬\\t,Ed╬r = %.1lf kN\n", F_t * 0.001);
      Print_OLI_Text(doc, "%sGleitwiderstand im %s (kombinierte Scher- und Zugbeanspr.)%s\n",
                     Line_Prefix, state, Title_End(detail));
      Print_OLI_Text(doc, "%s  %s = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%s%s)) / %s = %.2lf kN",
                     Line_Prefix, F, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, Ft, M3, F_s * 0.001);
    }
    if (detail == 1) Print_OLI_Text(doc, ",  k╬\\s╬r = %.2lf,  n = %d", k_s, n);
    Print_OLI_Text(doc, "\n");
  }
  // Negative when 0.8 F_t exceeds the preload; the negative value stays in the record and the
  // function returns 1.
  return F_s < -0.001;
}

} // namespace

int Calc_Connection_Slip_Resistance(Bolted_Connection_Record *record, FILE *document, int detail) {
  return Slip_Resistance(record, document, detail, 0);
}

// Differs from the ultimate state in using F_t_Ed_ser and gamma_M3_ser and in writing F_s_Rd_ser.
int Calc_Connection_Slip_Resistance_SLS(Bolted_Connection_Record *record, FILE *document,
                                        int detail) {
  return Slip_Resistance(record, document, detail, 1);
}

// EN 1993-1-8, 3.10.2
double Calc_Block_Tearing_Resistance(int centric, double t, double L_nt, double L_nv, double L_gv,
                                     double f_y, double f_u, double gamma_M0, double gamma_M2,
                                     FILE *document, int detail) {
  if (gamma_M2 < 0.001) return 0.0;
  int newer = EC3_NAD_Version != 0;
  double A_nt = t * L_nt, A_nv = t * L_nv, A_gv = t * L_gv;
  double V;
  if (!newer) {
    // gamma_M0 matters in the older formula alone; the newer one divides everything by gamma_M2.
    if (gamma_M0 < 0.001 || (L_nt < 0.001 && L_nv < 0.001)) return 0.0;
    // A block without a shear face is pure tension and takes the full factor, whatever the caller
    // passed for centric.
    if (L_nt >= 0.001 && L_nv < 0.001) centric = 1;
    double k = centric ? 1.0 : 0.5;
    // Example with t = 10, L_nt = 50, L_nv = 150 mm, f_y = 235, f_u = 360, gamma_M0 = 1.0,
    // gamma_M2 = 1.25, centric: 144.0 + 203.5 = 347.5 kN.
    V = k * A_nt * f_u / gamma_M2 + A_nv * f_y / (SQRT_3 * gamma_M0);
  } else {
    if (L_nt < 0.001 && L_nv < 0.001 && L_gv < 0.001) return 0.0;
    if (L_nt >= 0.001 && L_nv < 0.001 && L_gv < 0.001) centric = 1;
    double k = centric ? 1.0 : 0.5;
    // Shear is limited by yielding of the gross area or rupture of the net area. With the same
    // numbers and L_gv = 200 mm: min(470, 540) / √3 = 271.4 kN, so (180 + 271.4) / 1.25 = 361.1
    // kN; eccentric loading halves the 180 and gives 289.1 kN.
    V = (k * A_nt * f_u + fmin(A_gv * f_y, A_nv * f_u) / SQRT_3) / gamma_M2;
  }
  if (!document || detail < 1) return V;

  char k_text[32] = "";
  if (!centric) snprintf(k_text, sizeof k_text, "0.5%s", Mult_Dot);
  // Must agree with the tests that set centric above. They ensure that an eccentric block has a
  // shear part, so that branch below need not ask.
  int shear_part = L_nv >= 0.001 || (newer && L_gv >= 0.001);
  int formula = 1;
  if (centric) {
    if (detail >= 2)
      Print_OLI_Text(document,
                     "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer "
                     "Belastung\n",
                     Line_Prefix);
    if (shear_part) {
      Print_OLI_Text(document, "%sZug-Schubwiderstand ", Line_Prefix);
    } else {
      // The tension-only case prints its own short formula, so the general one is switched off.
      formula = 0;
      Print_OLI_Text(document, "%sZugwiderstand (ohne Schubanteil) ", Line_Prefix);
      Print_OLI_Text(document, "V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN", Mult_Dot,
                     V * 0.001);
      if (detail >= 2) {
        Print_OLI_Text(document, ",  A╬\\nt╬r = %.1lf mm²", A_nt);
        Print_OLI_Text(document, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
      }
    }
  } else {
    if (detail >= 2)
      Print_OLI_Text(document, "%sSchraubengruppe unter exzentrischer Belastung\n", Line_Prefix);
    Print_OLI_Text(document, "%sZug-Schubwiderstand ", Line_Prefix);
  }
  if (formula) {
    if (!newer)
      Print_OLI_Text(
          document,
          "V╬\\eff,Rd╬r = (%sA╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) "
          "/ └╬\\M0╬r = %.2lf kN",
          k_text, Mult_Dot, Mult_Dot, V * 0.001);
    else
      Print_OLI_Text(document,
                     "V╬\\eff,Rd╬r = (%sA╬\\nt╬r%sf╬\\u╬r + min(A╬\\gv╬r%sf╬\\y╬r, "
                     "A╬\\nv╬r%sf╬\\u╬r)/3╬/1/2╬r) / └╬\\M2╬r = %.2lf kN",
                     k_text, Mult_Dot, Mult_Dot, Mult_Dot, V * 0.001);
    if (detail >= 2) {
      Print_OLI_Text(document, "\n%s", Line_Prefix);
      Print_OLI_Text(document, "  A╬\\nt╬r = %.1lf mm²", A_nt);
      Print_OLI_Text(document, ",  A╬\\nv╬r = %.1lf mm²", A_nv);
      if (newer) Print_OLI_Text(document, ",  A╬\\gv╬r = %.1lf mm²", A_gv);
      Print_OLI_Text(document, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
      if (shear_part) Print_OLI_Text(document, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
    }
  }
  Print_OLI_Text(document, "\n");
  return V;
}

// EN 1993-1-8, 3.10.3
double Calc_Angle_Single_Leg_Resistance(int bolts, double e1, double p1, double e2, double d0,
                                        double t, double A_net, double f_y, double f_u,
                                        double gamma_M2, int with_block_tearing, FILE *document,
                                        int detail) {
  if (gamma_M2 < 0.001) return 0.0;
  FILE *doc = detail > 0 ? document : nullptr;
  // One bolt, or bolts without a spacing, leave just the net strip beside the hole, counted twice.
  // With e2 = 35, d0 = 22, t = 8 mm, f_u = 360 and gamma_M2 = 1.25: 2 · 24 · 8 · 360 / 1.25 =
  // 110592 N.
  if (bolts <= 1 || p1 < 0.001) {
    double N = 2.0 * (e2 - 0.5 * d0) * t * f_u / gamma_M2;
    if (doc) {
      Print_OLI_Text(doc,
                     "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / "
                     "└╬\\M2╬r = %.2lf kN",
                     Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, N * 0.001);
      if (detail >= 2) Print_OLI_Text(doc, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
      Print_OLI_Text(doc, "\n");
    }
    return N;
  }

  if (EC3_NAD_Version != 0) {
    double N_t = 0.75 * A_net * f_u / gamma_M2;
    if (!with_block_tearing) {
      if (doc) {
        Print_OLI_Text(doc, "%sTragfähigkeit N╬\\u,Rd╬r = ", Line_Prefix);
        Print_OLI_Text(doc, "N╬\\t,Rd╬r = (0.75%sA╬\\net,L╬r%sf╬\\u╬r / └╬\\M2╬r = %.2lf kN",
                       Mult_Dot, Mult_Dot, N_t * 0.001);
        if (detail >= 2)
          Print_OLI_Text(doc, ",  A╬\\net,L╬r = %.1lf mm²,  f╬\\u╬r = %.1lf N/mm²", A_net, f_u);
        Print_OLI_Text(doc, "\n");
      }
      return N_t;
    }
    // The bolt row lies in one leg: its block is loaded eccentrically.
    double L_gv = e1 + (bolts - 1) * p1;
    // The last bolt takes half a hole from the shear length, the others a full one. Three bolts
    // with e1 = 40, p1 = 70, d0 = 22 mm give L_gv = 180 and L_nv = 180 - 44 - 11 = 125 mm.
    double L_nv = L_gv - (bolts - 1) * d0 - 0.5 * d0;
    double L_nt = e2 - 0.5 * d0;
    if (doc) {
      Print_OLI_Text(doc, "%sZugwiderstand ", Line_Prefix);
      Print_OLI_Text(doc, "N╬\\t,Rd╬r = (0.75%sA╬\\net,L╬r%sf╬\\u╬r / └╬\\M2╬r = %.2lf kN",
                     Mult_Dot, Mult_Dot, N_t * 0.001);
      if (detail == 1) {
        Print_OLI_Text(doc, "\n");
      } else {
        Print_OLI_Text(doc, ",  A╬\\net,L╬r = %.1lf mm²,  f╬\\u╬r = %.1lf N/mm²\n", A_net, f_u);
        Print_OLI_Text(doc, "%sBlockversagen: ", Line_Prefix);
      }
    }
    // The zero for gamma_M0 is acceptable because this branch runs just for a nonzero
    // EC3_NAD_Version, where the called function does not use it. Calling it from the older branch
    // would return 0.
    double V =
        Calc_Block_Tearing_Resistance(0, t, L_nt, L_nv, L_gv, f_y, f_u, 0.0, gamma_M2, doc, detail);
    double N = fmin(N_t, V);
    if (doc)
      Print_OLI_Text(doc,
                     "%sTragfähigkeit N╬\\u,Rd╬r = min(N╬\\t,Rd╬r,V╬\\eff,Rd╬r) / └╬\\M2╬r = %.2lf "
                     "kN\n",
                     Line_Prefix, N * 0.001);
    return N;
  }

  // 2005 rules: β2 for two bolts, β3 for three and more (Table 3.8).
  int two = bolts == 2;
  double beta_low = two ? 0.4 : 0.5;
  double beta;
  // Up to 2.5 d0 the lower value holds, from 5 d0 on 0.7, with interpolation between. For d0 = 22
  // and p1 = 70 mm the limits are 55 and 110 mm, so two bolts get 0.4 + 0.3 · 15/55 = 0.48 and
  // three or more get 0.55.
  if (p1 < 2.5 * d0 + 0.001)
    beta = beta_low;
  else if (p1 > 5.0 * d0 - 0.001)
    beta = 0.7;
  else
    Interpolate_On_Segment(2.5 * d0, beta_low, 5.0 * d0, 0.7, p1, &beta);
  // In the older rules the block tearing request, e1 and f_y have no influence on the result.
  double N = beta * A_net * f_u / gamma_M2;
  if (doc) {
    const char *index = two ? "2" : "3";
    if (detail >= 2)
      Print_OLI_Text(doc, "%sAbminderungsbeiwert ╗╬\\%s╬r = %.2lf für p╬\\1╬r = %.1lf mm\n",
                     Line_Prefix, index, beta, p1);
    Print_OLI_Text(doc,
                   "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\%s╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = "
                   "%.2lf kN",
                   Line_Prefix, index, Mult_Dot, Mult_Dot, N * 0.001);
    if (detail >= 2) Print_OLI_Text(doc, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
    Print_OLI_Text(doc, "\n");
  }
  return N;
}
