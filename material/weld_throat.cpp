// EN 1993-1-8, 4.5.3
// Loads of a welded connection on the throat of its weld: the forces per
// unit length on the effective weld area from the section forces of plate 2,
// the stresses on the throat (directional method) and the resultant force
// per unit length (simplified method), each with its derivation.
#include <cmath>
#include <string>

#include "material/welded_connection.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Turns the section forces of a connection into force components on the weld throat, then into
// stresses or one resultant. Results go into the connection record, with an optional German
// derivation in the document. Calc_Weld_Throat_Stresses and Calc_Weld_Resultant_Force are separate
// routes; both run Calc_Weld_Throat_Forces first when the load is given as section forces. The
// record is the shared state, and its l_eff must be set beforehand, as
// Check_Welded_Connection_Input does. Lengths are in mm, section forces in N, moments in Nm and
// throat forces in N/m, which explains the factors of 1000.
static const double DEG_TO_RAD = 0.017453292519943295;
// Subscripts of the printed symbols: perpendicular and parallel to the weld axis.
static const char *const PERP = "s";
static const char *const PAR = "p";

// A butt weld without full penetration fails this test and is handled like a fillet weld: half the
// opening angle, and a case chosen by the welded sides.
static int Is_Full_Butt(const Weld_Record *weld) {
  return weld->type == WELD_BUTT && weld->full_penetration;
}

// For these welds the throat forces come from V_p and V_s alone. N and both moments have no
// effect, and the stress normal to the throat stays 0.
static int Is_Shear_Only(const Weld_Record *weld) {
  return weld->type == WELD_SLOT || weld->type == WELD_PLUG;
}

// How the section forces reach the verified weld.
enum Throat_Case {
  CASE_FULL_BUTT,  // the whole plate section
  CASE_SHEAR_ONLY, // slot and plug welds
  CASE_BOTH_SIDES, // each of the two welds takes half
  CASE_ONE_OF_TWO, // one side of a two-sided weld
  CASE_ECCENTRIC   // a one-sided weld with the moment of the eccentricity
};

// The order of the tests matters. The weld type comes before the sides, so a full-penetration butt
// weld made from both sides is still CASE_FULL_BUTT and its forces are not halved. The
// eccentricity option counts only for a weld on one side.
static Throat_Case Get_Throat_Case(const Welded_Connection_Record *c) {
  if (Is_Full_Butt(&c->weld)) return CASE_FULL_BUTT;
  if (Is_Shear_Only(&c->weld)) return CASE_SHEAR_ONLY;
  if (c->sides == WELD_BOTH_SIDES) return CASE_BOTH_SIDES;
  return c->options & WELD_OPTION_ECCENTRIC ? CASE_ECCENTRIC : CASE_ONE_OF_TWO;
}

static void Print_Force_Heading(FILE *document) {
  Print_OLI_Text(document,
                 "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n",
                 Line_Prefix);
}

// The forces cannot be determined: all three are 0 and a red line says why.
static int Forces_Not_Determined(Welded_Connection_Record *c, FILE *document, int detail,
                                 const char *reason) {
  // Clearing the components keeps a caller from working on with those of an earlier run. The red
  // line is printed at any detail as long as there is a document. The heading is added from detail
  // 2, because the regular output that carries it is not reached after this return.
  c->F_Ed_sigma_perp = c->F_Ed_tau_perp = c->F_Ed_tau_par = 0.0;
  if (document) {
    if (detail >= 2) Print_Force_Heading(document);
    Print_OLI_Text(document, "%s%s  ê  Kräfte nicht ermittelbar %s\n", Line_Prefix, reason,
                   Verdict_Red_Mark());
  }
  return 1;
}

// The item of a force or moment taken half by each weld.
static std::string Half_Item(const char *symbol, const char *index, double value,
                             const char *unit) {
  char text[160];
  // N has no direction index, so it is passed with a null index. The value arrives already halved
  // and converted to kN or kNm; the "/2" is text only.
  if (index)
    snprintf(text, sizeof text, "%s╬\\%s,Ed╬r = %s╬\\%s,Ed╬r/2 = %.2lf %s", symbol, index, symbol,
             index, value, unit);
  else
    snprintf(text, sizeof text, "%s╬\\Ed╬r = %s╬\\Ed╬r/2 = %.2lf %s", symbol, symbol, value, unit);
  return text;
}

// Section forces taken by each weld (both sides, or one side of two).
static void Print_Forces_Per_Weld(const Welded_Connection_Record *c, Throat_Case kind,
                                  FILE *document) {
  // Loads up to 0.01 N or 0.01 Nm count as absent and get no item. With N_Ed = 100000 N the item
  // reads N/2 = 50.00 kN.
  const int n = fabs(c->N_Ed) > 0.01, m = fabs(c->M_s_Ed) > 0.01;
  const int vp = fabs(c->V_p_Ed) > 0.01, vs = fabs(c->V_s_Ed) > 0.01;
  std::string items;
  // The separator goes in front of an item only when another precedes it, so the list starts
  // cleanly whichever load is the first to be present.
  auto add = [&items](const char *separator, const std::string &item) {
    if (!items.empty()) items += separator;
    items += item;
  };
  if (kind == CASE_BOTH_SIDES) {
    if (!(n || m || vp || vs)) return;
    if (n) add(", ", Half_Item("N", nullptr, 0.5 * c->N_Ed * 0.001, "kN"));
    if (m) add(", ", Half_Item("M", PERP, 0.5 * c->M_s_Ed * 0.001, "kNm"));
    if (vp) add(", ", Half_Item("V", PAR, 0.5 * c->V_p_Ed * 0.001, "kN"));
    // With all four the last one goes to a line of its own.
    std::string wrap = std::string(",\n") + Line_Prefix;
    if (vs)
      add(n && m && vp ? wrap.c_str() : ", ", Half_Item("V", PERP, 0.5 * c->V_s_Ed * 0.001, "kN"));
  } else {
    Print_OLI_Text(document, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", Line_Prefix);
    if (!(n || m)) return;
    if (n) add(",  ", Half_Item("N", nullptr, 0.5 * c->N_Ed * 0.001, "kN"));
    if (m) add(",  ", Half_Item("M", PERP, 0.5 * c->M_s_Ed * 0.001, "kNm"));
  }
  Print_OLI_Text(document, "%sje Naht: %s\n", Line_Prefix, items.c_str());
}

// The terms of F_N,Ed = (N' + moment term / l_eff) / l_eff.
static void Print_Normal_Force_Per_Length(const Welded_Connection_Record *c, Throat_Case kind,
                                          double delta_M, double F_N, FILE *document) {
  // This sign mirrors the couple in CASE_ONE_OF_TWO of Calc_Weld_Throat_Forces: added for the left
  // weld, subtracted for the right one. Both places must change together.
  const char *side_sign = c->sides == WELD_SIDE_RIGHT ? "-" : "+";
  std::string terms;
  int count = 0;
  // The terms are counted because the number decides about the brackets at the end. Code that
  // appends to terms without this helper has to raise count itself.
  auto add = [&](const std::string &term) {
    if (count++ > 0) terms += " + ";
    terms += term;
  };
  if (fabs(c->N_Ed) > 0.001) add(kind == CASE_ONE_OF_TWO ? "N╬\\Ed╬r/2" : "N╬\\Ed╬r");
  if (kind == CASE_ECCENTRIC && delta_M > 0.001) add(std::string("úM╬\\") + PAR + ",Ed╬r/a");
  // The eccentric case adds no term for M_p, since the moment is already contained in ΔM. In the
  // other cases the printed factor matches the model used there: 6/t2 for a plate section, 1/t2
  // for a couple of two welds.
  if (fabs(c->M_p_Ed) > 0.001) {
    std::string moment = std::string("M╬\\") + PAR + ",Ed╬r";
    if (kind == CASE_FULL_BUTT) {
      add(moment + Mult_Dot + "6/t╬\\2╬r");
    } else if (kind == CASE_BOTH_SIDES) {
      add(moment + "/t╬\\2╬r");
    } else if (kind == CASE_ONE_OF_TWO) {
      // The couple of the two welds carries its own sign.
      if (count++ > 0)
        terms += std::string(" ") + side_sign + " ";
      else if (*side_sign == '-')
        terms += "-";
      terms += moment + "/t╬\\2╬r";
    }
  }
  if (fabs(c->M_s_Ed) > 0.001) add(std::string("M╬\\") + PERP + ",Ed╬r" + Mult_Dot + "6/l╬\\eff╬r");
  // Brackets are needed as soon as a sum is divided by l_eff. A right-hand weld with N and M_p
  // gives (N/2 - M_p/t2) / l_eff, while N alone stays without brackets.
  if (count > 1) terms = "(" + terms + ")";
  Print_OLI_Text(document, "%sF╬\\N,Ed╬r = %s / l╬\\eff╬r = %.2lf kN/m\n", Line_Prefix,
                 terms.c_str(), F_N);
}

// F_Ed(τ) = F_V,Ed of one index, or its zero line.
static void Print_Shear_Force_Line(FILE *document, const char *index, double value) {
  if (fabs(value) < 0.001)
    Print_OLI_Text(document, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", Line_Prefix, index);
  else
    Print_OLI_Text(document, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n", Line_Prefix,
                   index, index, value);
}

// F_Vs is passed in because the record holds only the components after the rotation by alpha, and
// the formula shows the shear term only if that shear exists. The printed formulas repeat those
// evaluated in Calc_Weld_Throat_Forces and must be kept in step with them.
static void Print_Area_Forces(const Welded_Connection_Record *c, double alpha_deg, double F_Vs,
                              FILE *document) {
  const double sigma = 0.001 * c->F_Ed_sigma_perp, tau_s = 0.001 * c->F_Ed_tau_perp;
  const double tau_p = 0.001 * c->F_Ed_tau_par;
  // The shear needs no rotation here, so the heading without the angle is used and no line for the
  // normal component appears.
  if (Is_Shear_Only(&c->weld)) {
    Print_Force_Heading(document);
    Print_Shear_Force_Line(document, PAR, tau_p);
    Print_Shear_Force_Line(document, PERP, tau_s);
    return;
  }
  Print_OLI_Text(document,
                 "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = "
                 "%.2lf°):\n",
                 Line_Prefix, alpha_deg);
  if (fabs(sigma) < 0.001) {
    Print_OLI_Text(document, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n", Line_Prefix, PERP);
  } else {
    Print_OLI_Text(document, "%sF╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)", Line_Prefix, PERP,
                   Mult_Dot);
    if (F_Vs > 0.001) Print_OLI_Text(document, " + F╬\\V%s,Ed╬r%scos(║)", PERP, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN/m\n", sigma);
  }
  if (fabs(tau_s) < 0.001) {
    Print_OLI_Text(document, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", Line_Prefix, PERP);
  } else {
    Print_OLI_Text(document, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\N,Ed╬r%scos(║)", Line_Prefix, PERP,
                   Mult_Dot);
    if (F_Vs > 0.001) Print_OLI_Text(document, " - F╬\\V%s,Ed╬r%ssin(║)", PERP, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN/m\n", tau_s);
  }
  Print_Shear_Force_Line(document, PAR, tau_p);
}

// One-line form for detail 1. Components up to 0.001 kN/m are left out, and if none is larger the
// whole line is dropped.
static void Print_Force_Summary(const Welded_Connection_Record *c, FILE *document) {
  const double sigma = 0.001 * c->F_Ed_sigma_perp, tau_s = 0.001 * c->F_Ed_tau_perp;
  const double tau_p = 0.001 * c->F_Ed_tau_par;
  if (!(fabs(sigma) > 0.001 || fabs(tau_s) > 0.001 || fabs(tau_p) > 0.001)) return;
  std::string items;
  char text[96];
  auto add = [&](const char *symbol, const char *index, double value) {
    if (fabs(value) <= 0.001) return;
    if (!items.empty()) items += ", ";
    snprintf(text, sizeof text, "F╬\\Ed╬r(%s╬\\%s╬r) = %.2lf kN/m", symbol, index, value);
    items += text;
  };
  if (Is_Shear_Only(&c->weld)) {
    add("Í", PAR, tau_p);
    add("Í", PERP, tau_s);
  } else {
    add("╠", PERP, sigma);
    add("Í", PERP, tau_s);
    add("Í", PAR, tau_p);
  }
  Print_OLI_Text(document, "%sKräfte auf der wirksamen Nahtfläche: %s\n", Line_Prefix,
                 items.c_str());
}

// The three components are stored whether or not there is a document. The result is 1 for a null
// record, and 1 with all three components set to 0 when l_eff, or a t2 or a which the case needs,
// is below 0.001 mm. Printing follows only after the calculation and does not influence it.
int Calc_Weld_Throat_Forces(Welded_Connection_Record *connection, FILE *document, int detail) {
  if (!connection) return 1;
  Welded_Connection_Record *c = connection;
  const Weld_Record *weld = &c->weld;
  const double l = c->l_eff;
  if (l < 0.001) return Forces_Not_Determined(c, document, detail, "wirksame Nahtlänge = 0");

  const double angle = weld->opening_angle;
  // alpha is the angle between the throat plane and the direction of F_N. A fillet weld with a 90°
  // opening gives 45°, while a full-penetration butt weld keeps its full angle. An angle below
  // 0.1° is replaced by 90°, which makes F_N act entirely normal to the throat.
  double alpha_deg = Is_Full_Butt(weld) ? angle : 0.5 * angle;
  if (angle < 0.1) alpha_deg = 90.0;
  const double alpha = alpha_deg * DEG_TO_RAD;

  const Throat_Case kind = Get_Throat_Case(c);
  const double N = c->N_Ed, Mp = c->M_p_Ed, Ms = c->M_s_Ed;
  const double t2 = c->plate_2.t, a = weld->a;
  const int side_1 = c->sides != WELD_SIDE_RIGHT;
  // A moment about the weld axis needs the lever arm t2.
  if (kind != CASE_SHEAR_ONLY && kind != CASE_ECCENTRIC && fabs(Mp) > 0.001 && t2 < 0.001)
    return Forces_Not_Determined(c, document, detail, "Blechdicke t╬\\2╬r = 0");

  // The cases that multiply by inv_t2 get here with a missing t2 only if M_p is negligible, so 0
  // merely avoids the division. The eccentric case uses t2 itself.
  const double inv_t2 = t2 >= 0.001 ? 1.0 / t2 : 0.0;
  double N_prime = 0.0, moment_term = 0.0, Vp = fabs(c->V_p_Ed), Vs = fabs(c->V_s_Ed);
  double delta_M = 0.0;
  switch (kind) {
  case CASE_FULL_BUTT:
    // Edge stress of a rectangular section, 6 M/t², expressed as a force; 6000 is 6 times 1000 mm
    // per m. M_p = 100 Nm on t2 = 10 mm adds 60000 N. N and M_p are summed with their signs, so
    // they can cancel each other.
    N_prime = fabs(N + 6000.0 * Mp * inv_t2);
    moment_term = 6000.0 * fabs(Ms);
    break;
  case CASE_SHEAR_ONLY:
    break;
  case CASE_BOTH_SIDES:
    // M_p acts as a couple of two weld forces at distance t2. Magnitudes are added because one of
    // the two welds gets both parts with the same sign. N = 100000 N, M_p = 500 Nm and t2 = 10 mm
    // give 50000 + 50000 = 100000 N. The 3000 below is half of the 6000 used for a single weld.
    N_prime = 0.5 * fabs(N) + 1000.0 * fabs(Mp) * inv_t2;
    moment_term = 3000.0 * fabs(Ms);
    Vp *= 0.5;
    Vs *= 0.5;
    break;
  case CASE_ONE_OF_TWO: {
    // The signs must survive here, as a particular weld is asked for. N = 40000 N, M_p = 100 Nm
    // and t2 = 10 mm give a couple of 10000 N, hence 30000 N on the left weld and 10000 N on the
    // right one.
    double couple = 1000.0 * Mp * inv_t2;
    N_prime = fabs(0.5 * N + (side_1 ? couple : -couple));
    moment_term = 3000.0 * fabs(Ms);
    break;
  }
  case CASE_ECCENTRIC:
    // In Nmm. The lever arm of N is half the plate thickness, and M_p counts against it on the
    // left and with it on the right. On the left, N = 20000 N, t2 = 10 mm and M_p = 40 Nm give
    // 100000 - 40000 = 60000 Nmm; with a = 5 mm this adds 12000 N to N.
    delta_M = side_1 ? 0.5 * t2 * N - 1000.0 * Mp : 0.5 * t2 * N + 1000.0 * Mp;
    if (delta_M > 0.001) {
      // Tension at the weld root: the eccentricity adds ΔM/a.
      if (a < 0.001) return Forces_Not_Determined(c, document, detail, "wirksame Nahtdicke = 0");
      N_prime = fabs(N + delta_M / a);
    } else {
      // Reset to exactly 0 so that the output below reports the eccentricity as not considered and
      // prints no ΔM term.
      delta_M = 0.0;
      N_prime = fabs(N);
    }
    moment_term = 6000.0 * fabs(Ms);
    break;
  }

  // Per unit length in N/mm (equal to kN/m), stored in N/m.
  const double F_N = (moment_term / l + N_prime) / l;
  // F_N, F_Vs and F_Vp are all magnitudes, so the signs of the shear forces no longer matter from
  // here on.
  const double F_Vs = Vs / l, F_Vp = Vp / l;
  if (kind == CASE_SHEAR_ONLY) {
    c->F_Ed_sigma_perp = 0.0;
    c->F_Ed_tau_perp = 1000.0 * F_Vs;
  } else {
    // Rotation of F_N and F_Vs into the throat plane. With alpha = 45°, F_N = 500 N/mm and no
    // shear, both components become about 353.6 N/mm, stored as 353600 N/m. The second one can
    // turn negative when the shear part prevails.
    c->F_Ed_sigma_perp = 1000.0 * (F_N * sin(alpha) + F_Vs * cos(alpha));
    c->F_Ed_tau_perp = 1000.0 * (F_N * cos(alpha) - F_Vs * sin(alpha));
  }
  c->F_Ed_tau_par = 1000.0 * F_Vp;

  if (!document) return 0;
  if (detail >= 2) {
    if (kind == CASE_BOTH_SIDES || kind == CASE_ONE_OF_TWO)
      Print_Forces_Per_Weld(c, kind, document);
    Print_OLI_Text(document, "%sBemessungswerte der %smaximalen Kräfte:\n", Line_Prefix,
                   !Is_Full_Butt(weld) && !Is_Shear_Only(weld) ? "im Wurzelpunkt wirkenden " : "");
    if (kind == CASE_ECCENTRIC) {
      if (delta_M > 0.001)
        Print_OLI_Text(document,
                       "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s "
                       "M╬\\%s,Ed╬r = %.2lf kNm\n",
                       Line_Prefix, PAR, Mult_Dot, side_1 ? "-" : "+", PAR, delta_M * 1e-6);
      else
        Print_OLI_Text(document,
                       "%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in "
                       "der Nahtwurzel)\n",
                       Line_Prefix);
    }
    if (F_N > 0.001) Print_Normal_Force_Per_Length(c, kind, delta_M, F_N, document);
    if (F_Vp > 0.001)
      Print_OLI_Text(document, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n",
                     Line_Prefix, PAR, PAR, F_Vp);
    if (F_Vs > 0.001)
      Print_OLI_Text(document, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n",
                     Line_Prefix, PERP, PERP, F_Vs);
    Print_Area_Forces(c, alpha_deg, F_Vs, document);
  } else if (detail == 1) {
    Print_Force_Summary(c, document);
  }
  return 0;
}

static void Print_Given_Forces(const Welded_Connection_Record *c, FILE *document) {
  const double values[3] = {c->F_Ed_sigma_perp, c->F_Ed_tau_perp, c->F_Ed_tau_par};
  const char *symbols[3] = {"╠", "Í", "Í"};
  const char *indices[3] = {PERP, PERP, PAR};
  int listed[3], count = 0;
  // The inner assignment stores the 0 or 1 of the comparison, which is then added to count.
  for (int i = 0; i < 3; i++) count += listed[i] = fabs(values[i]) > 10.0;
  if (!count) return;
  Print_OLI_Text(document, "%sbezogene Nahtkräfte: ", Line_Prefix);
  int printed = 0;
  for (int i = 0; i < 3; i++) {
    if (!listed[i]) continue;
    if (printed) {
      // Only a full list of three is broken, in front of its last entry, so that the line does not
      // get too long.
      if (i == 2 && count == 3)
        Print_OLI_Text(document, ",\n%s", Line_Prefix);
      else
        Print_OLI_Text(document, ", ");
    }
    Print_OLI_Text(document, "F╬\\Ed╬r(%s╬\\%s╬r) = F╬\\Ed╬r(%s╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m",
                   symbols[i], indices[i], symbols[i], indices[i], 0.001 * values[i]);
    printed++;
  }
  Print_OLI_Text(document, "\n");
}

// Returns 1 if the record is null, the section forces cannot be resolved or a load meets a missing
// throat. In the latter two cases the three stresses are set to 0. Stresses given as input are
// neither changed nor printed.
int Calc_Weld_Throat_Stresses(Welded_Connection_Record *connection, FILE *document, int detail) {
  if (!connection) return 1;
  Welded_Connection_Record *c = connection;
  // Given stresses are used as they are.
  if (c->load_input == WELD_LOAD_STRESSES) return 0;
  if (c->load_input == WELD_LOAD_SECTION_FORCES) {
    int result = Calc_Weld_Throat_Forces(c, document, detail);
    if (result) {
      c->sigma_perp_Ed = c->tau_perp_Ed = c->tau_par_Ed = 0.0;
      return result;
    }
  }
  const double a = c->weld.a;
  // Without a throat there is nothing to divide by. If the forces vanish as well, zero stresses
  // are a valid result and 0 is returned without output; otherwise the stress is undefined and the
  // call fails.
  if (a < 0.001) {
    c->sigma_perp_Ed = c->tau_perp_Ed = c->tau_par_Ed = 0.0;
    if (fabs(c->F_Ed_sigma_perp) > 0.001 || fabs(c->F_Ed_tau_perp) > 0.001 ||
        fabs(c->F_Ed_tau_par) > 0.001) {
      if (document) {
        if (detail >= 2) Print_Force_Heading(document);
        Print_OLI_Text(document, "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n",
                       Line_Prefix, Verdict_Red_Mark());
      }
      return 1;
    }
    return 0;
  }
  // N/m times 0.001 is N/mm, and divided by a in mm it is N/mm². 353600 N/m on a = 5 mm gives
  // about 70.7 N/mm². The stresses are magnitudes, so the output below compares them without fabs.
  // For slot and plug welds a given normal force is disregarded.
  c->sigma_perp_Ed = Is_Shear_Only(&c->weld) ? 0.0 : 0.001 * fabs(c->F_Ed_sigma_perp) / a;
  c->tau_perp_Ed = 0.001 * fabs(c->F_Ed_tau_perp) / a;
  c->tau_par_Ed = 0.001 * fabs(c->F_Ed_tau_par) / a;
  if (!document) return 0;
  if (detail >= 2) {
    if (c->load_input == WELD_LOAD_FORCES) Print_Given_Forces(c, document);
    Print_OLI_Text(document,
                   "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n",
                   Line_Prefix);
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (c->sigma_perp_Ed < 0.001)
      Print_OLI_Text(document, "╠╬\\%s╬r = 0,", PERP);
    else
      Print_OLI_Text(document, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.1lf N/mm²,", PERP, PERP,
                     c->sigma_perp_Ed);
    if (c->tau_perp_Ed < 0.001)
      Print_OLI_Text(document, " Í╬\\%s╬r = 0,", PERP);
    else
      Print_OLI_Text(document, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²,", PERP, PERP,
                     c->tau_perp_Ed);
    if (c->tau_par_Ed < 0.001)
      Print_OLI_Text(document, " Í╬\\%s╬r = 0\n", PAR);
    else
      Print_OLI_Text(document, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²\n", PAR, PAR,
                     c->tau_par_Ed);
  } else if (detail == 1 &&
             (c->sigma_perp_Ed > 0.001 || c->tau_perp_Ed > 0.001 || c->tau_par_Ed > 0.001)) {
    std::string items;
    char text[64];
    auto add = [&](const char *symbol, const char *index, double value) {
      if (value <= 0.001) return;
      if (!items.empty()) items += ", ";
      snprintf(text, sizeof text, "%s╬\\%s╬r = %.1lf N/mm²", symbol, index, value);
      items += text;
    };
    add("╠", PERP, c->sigma_perp_Ed);
    add("Í", PERP, c->tau_perp_Ed);
    add("Í", PAR, c->tau_par_Ed);
    Print_OLI_Text(document, "%sSpannungen auf der wirksamen Nahtfläche:  %s\n", Line_Prefix,
                   items.c_str());
  }
  return 0;
}

static void Print_Resultant_Heading(FILE *document) {
  Print_OLI_Text(document,
                 "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden "
                 "Kraft:\n",
                 Line_Prefix);
}

// A load on a weld without throat: F_w,Ed = 0 and a red line.
static int Resultant_Not_Determined(Welded_Connection_Record *c, FILE *document, int detail,
                                    int heading, const char *consequence) {
  // The heading flag is 0 when the caller has already printed the heading together with the
  // resultant, and 1 when this line is the first output.
  c->F_w_Ed = 0.0;
  if (document) {
    if (heading && detail >= 2) Print_Resultant_Heading(document);
    Print_OLI_Text(document, "%swirksame Nahtdicke = 0  ê  %s %s\n", Line_Prefix, consequence,
                   Verdict_Red_Mark());
  }
  return 1;
}

// Each kind of load input has its own way to F_w_Ed in N/m and sigma_w_Ed in N/mm²: taken from
// F_w_Ed_given, computed back from sigma_w_Ed, or composed from the throat forces. An unknown kind
// leaves the record untouched and returns 0.
int Calc_Weld_Resultant_Force(Welded_Connection_Record *connection, FILE *document, int detail) {
  if (!connection) return 1;
  Welded_Connection_Record *c = connection;
  const double a = c->weld.a;
  const int printed = document && detail >= 1;
  switch (c->load_input) {
  case WELD_LOAD_FORCES:
    if (a < 0.001 && c->F_w_Ed_given > 0.001)
      return Resultant_Not_Determined(c, document, detail, 1, "Kraft nicht wirksam");
    // F_w_Ed_given stays as the input while F_w_Ed is the result, so a rejected load sets only the
    // latter to 0.
    c->F_w_Ed = c->F_w_Ed_given;
    c->sigma_w_Ed = a < 0.001 ? 0.0 : 0.001 * c->F_w_Ed / a;
    if (printed && c->weld.l_w > 0.1)
      Print_OLI_Text(document, "%s%sF╬\\w,Ed╬r = %.2lf kN/m\n", Line_Prefix,
                     detail >= 2 ? "Bemessungswert der auf die wirksame Nahtfläche einwirkenden "
                                   "Kraft "
                                 : "Nahtkraft ",
                     0.001 * c->F_w_Ed);
    return 0;
  case WELD_LOAD_STRESSES:
    if (a < 0.001 && c->sigma_w_Ed > 0.001)
      return Resultant_Not_Determined(c, document, detail, 1, "Kraft nicht ermittelbar");
    // 80 N/mm² on a = 5 mm gives 400 N/mm, stored as 400000 N/m.
    c->F_w_Ed = 1000.0 * c->sigma_w_Ed * a;
    c->F_w_Ed_given = c->F_w_Ed;
    if (printed) {
      if (detail >= 2) {
        Print_Resultant_Heading(document);
        Print_OLI_Text(document, "%s", Line_Prefix);
      } else {
        Print_OLI_Text(document, "%sresultierende Nahtkraft ", Line_Prefix);
      }
      Print_OLI_Text(document, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa", Mult_Dot);
      Print_OLI_Text(document, " = %.2lf kN/m\n", 0.001 * c->F_w_Ed);
    }
    return 0;
  case WELD_LOAD_SECTION_FORCES:
    break;
  default:
    return 0;
  }

  int result = Calc_Weld_Throat_Forces(c, document, detail);
  if (result) {
    c->F_w_Ed = 0.0;
    return result;
  }
  const int shear_only = Is_Shear_Only(&c->weld);
  const double sigma = shear_only ? 0.0 : c->F_Ed_sigma_perp;
  const double tau_s = c->F_Ed_tau_perp, tau_p = c->F_Ed_tau_par;
  // The rotation by alpha keeps the length of the vector, so the resultant does not depend on the
  // opening angle as long as the line forces are the same. F_N = 300 N/mm and F_Vs = 400 N/mm
  // without F_Vp give 500 N/mm at any alpha.
  c->F_w_Ed = sqrt(sigma * sigma + tau_s * tau_s + tau_p * tau_p);
  if (printed) {
    if (detail >= 2) {
      Print_Resultant_Heading(document);
      Print_OLI_Text(document, "%s", Line_Prefix);
    } else {
      Print_OLI_Text(document, "%sresultierende Nahtkraft: ", Line_Prefix);
    }
    if (shear_only) {
      Print_OLI_Text(document, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r",
                     PAR, PERP);
    } else {
      // Only components above 0.001 kN/m appear under the root. If none is left, the symbol is
      // printed alone and the common ending adds its value.
      std::string squares;
      char text[48];
      auto add = [&](const char *symbol, const char *index, double value) {
        if (fabs(0.001 * value) <= 0.001) return;
        if (!squares.empty()) squares += " + ";
        snprintf(text, sizeof text, "F╬\\Ed╬r(%s╬\\%s╬r)²", symbol, index);
        squares += text;
      };
      add("╠", PERP, sigma);
      add("Í", PERP, tau_s);
      add("Í", PAR, tau_p);
      if (squares.empty())
        Print_OLI_Text(document, "F╬\\w,Ed╬r");
      else
        Print_OLI_Text(document, "F╬\\w,Ed╬r = (%s)╬/1/2╬r", squares.c_str());
    }
    Print_OLI_Text(document, " = %.2lf kN/m\n", 0.001 * c->F_w_Ed);
  }
  // Tested only after the output, because the resultant itself does not need a here. The
  // derivation therefore stands in the document before the red line, and the heading is not
  // repeated.
  if (a < 0.001 && c->F_w_Ed > 0.001)
    return Resultant_Not_Determined(c, document, detail, 0, "Kraft nicht ermittelbar");
  c->sigma_w_Ed = a < 0.001 ? 0.0 : 0.001 * c->F_w_Ed / a;
  // Copied back so that a later run with WELD_LOAD_FORCES starts from this resultant.
  c->F_w_Ed_given = c->F_w_Ed;
  return 0;
}
