// Shear connections of the bolted-connection check: categories A (bearing
// type), B and C (slip-resistant at serviceability and at the ultimate
// limit state), the condition of M12 and M14 bolts in holes with up to 2 mm
// clearance, and the bearing of the resin of injection bolts.
#include <cmath>

#include "material/bolt_bearing.h"
#include "material/bolt_resistance.h"
#include "material/bolt_shear.h"
#include "material/bolt_slip.h"
#include "material/bolted_connection.h"
#include "material/bolted_connection_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Runs the shear side of the check for a single fastener. Check_Bolted_Shear_Categories picks the
// sequence of helper checks from the shear category, and each helper follows the same path: open a
// titled block, have a Calc function or a formula of its own put a resistance in the shared
// record, compare it with the design force in a check line, close the block. The two later entry
// points work on that record too: the 2 mm clearance condition compares resistances already stored
// there, so it has to run after the categories, while the resin bearing computes its own value
// from the bolt and plate data.
const int SHEAR_FLAGS = BOLT_CHECK_FAILED | BOLT_CHECK_SHEAR_SIDE;
const int BEARING_FLAGS = BOLT_CHECK_FAILED | BOLT_CHECK_BEARING;
const char *const HALF_SUFFIX = "  ╬S(mit F╬\\v,Ed╬r╬S/2)";

// Any number of planes other than two is treated as one, both for the force and for its printed
// symbol.
int Two_Planes(const Bolted_Connection_Record *r) {
  return r->shear_planes == 2;
}

// Shear force per shear plane and its symbol suffix.
double Shear_Per_Plane(const Bolted_Connection_Record *r) {
  // With F_Ed = 100000 N and two planes each plane carries 50000 N; with one plane it carries the
  // full 100000 N.
  return Two_Planes(r) ? 0.5 * r->F_Ed : r->F_Ed;
}
// Uses the same condition as Shear_Per_Plane, so that the printed symbol F_v,Ed/2 and the halved
// number cannot drift apart.
const char *Plane_Suffix(const Bolted_Connection_Record *r) {
  return Two_Planes(r) ? "/2" : "";
}

// Nominative singular for use inside titles; every kind that is not a rivet, anchors included, is
// called "Schraube".
const char *Fastener_Name(const Bolted_Connection_Record *r) {
  return r->fastener.Kind == BOLT_KIND_RIVET ? "Niet" : "Schraube";
}

// Compares the force of one shear plane with F_v,Rd, so the resistance has to be the one of a
// single plane too.
void Check_Shear(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!r->check_shear) return;
  char suffix[64] = "";
  // The remark on the halved force is added just where a halved force is really compared: two
  // planes, verification requested and at least detail 1.
  if (run->detail >= 1 && Two_Planes(r) && run->verify)
    snprintf(suffix, sizeof suffix, "╬r%s", HALF_SUFFIX);
  const double indent = Begin_Bolted_Check(run, BOLT_TITLE_IN_BLOCK, "Abscheren", suffix);
  // Must come before the check line, which reads F_v_Rd from the record; the return value is
  // handed on as the failure state of the calculation.
  const int failed = Calc_Connection_Shear_Resistance(r, run->document, run->detail);
  const Bolted_Check_Line line = {"F╬\\v,Ed╬r", "F╬\\v,Rd╬r", "F╬\\v,Rd╬r", SHEAR_FLAGS};
  Print_Bolted_Check_Line(run, line, failed, Shear_Per_Plane(r), Plane_Suffix(r), r->F_v_Rd, 0);
  End_Bolted_Check(run, indent);
}

// Bearing of plate 1, then of plate 2 unless only one plate is checked.
void Check_Bearing(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!r->check_bearing) return;
  // With this option plate 2 is left out completely, and the title below stays at the plain
  // "Lochleibung".
  const int one_plate = (r->options & BOLT_OPTION_PIN_0800) != 0;
  const Bolted_Check_Line line = {"F╬\\v,Ed╬r", "F╬\\b,Rd╬r", "F╬\\b,Rd╬r", BEARING_FLAGS};

  char title[80] = "Lochleibung";
  if (run->detail >= 1 && !one_plate)
    snprintf(title, sizeof title, "Lochleibung von %s und %s",
             r->fastener.Kind == BOLT_KIND_ANCHOR ? "Stahlplatte" : "Blech 1", Fastener_Name(r));
  double indent = Begin_Bolted_Check(run, BOLT_TITLE_IN_BLOCK, title, "");
  int failed = Calc_Connection_Bearing_Resistance(r, run->document, run->detail, 1);
  // Plate 1 takes the whole F_Ed even with two shear planes, whereas plate 2 further down takes
  // the force per plane. For F_Ed = 100 kN and two planes that is 100 kN on plate 1 and 50 kN on
  // plate 2, as for a middle plate between two outer ones.
  Print_Bolted_Check_Line(run, line, failed, r->F_Ed, "", r->F_b_Rd_1, 0);
  End_Bolted_Check(run, indent);

  // An anchor bolt bears on its steel plate only.
  if (one_plate || r->fastener.Kind == BOLT_KIND_ANCHOR) return;
  FILE *doc = run->document;
  // Plate 2 continues the open category without a Begin_Bolted_Check of its own, so the indent
  // that End_Bolted_Check needs is fetched here, and only when there is a document to ask.
  indent = doc ? Get_OLI_Indent() : 0.0;
  if (doc && run->detail >= 1) {
    Print_OLI_Text(doc, "%s╬_Lochleibung von Blech 2 und %s╬r%s\n", Line_Prefix, Fastener_Name(r),
                   Two_Planes(r) && run->verify ? HALF_SUFFIX : "");
    // Shifts the output for the detailed lines; indent itself keeps the unshifted value, which
    // End_Bolted_Check receives at the end.
    if (run->detail > 1) Set_OLI_Indent(indent + 0.3);
  }
  failed = Calc_Connection_Bearing_Resistance(r, doc, run->detail, 2);
  Print_Bolted_Check_Line(run, line, failed, Shear_Per_Plane(r), Plane_Suffix(r), r->F_b_Rd_2, 0);
  End_Bolted_Check(run, indent);
}

// Slip at serviceability: the force is F_Ed_ser, not F_Ed, and it is compared undivided, whatever
// the number of shear planes.
void Check_Slip_SLS(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!r->check_slip) return;
  const double indent = Begin_Bolted_Check(run, BOLT_TITLE_IN_BLOCK, "Gleiten", "");
  const int failed = Calc_Connection_Slip_Resistance_SLS(r, run->document, run->detail);
  const Bolted_Check_Line line = {"F╬\\v,Ed,ser╬r", "F╬\\s,Rd,ser╬r", "F╬\\v,Ed,ser╬r",
                                  SHEAR_FLAGS};
  Print_Bolted_Check_Line(run, line, failed, r->F_Ed_ser, "", r->F_s_Rd_ser, 0);
  End_Bolted_Check(run, indent);
}

// Shares the switch check_slip with the serviceability variant. The category decides which of the
// two runs, so a record never gets both in one pass.
void Check_Slip_ULS(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!r->check_slip) return;
  const double indent = Begin_Bolted_Check(run, BOLT_TITLE_IN_BLOCK, "Gleiten", "");
  const int failed = Calc_Connection_Slip_Resistance(r, run->document, run->detail);
  const Bolted_Check_Line line = {"F╬\\v,Ed╬r", "F╬\\s,Rd╬r", "F╬\\s,Rd╬r", SHEAR_FLAGS};
  Print_Bolted_Check_Line(run, line, failed, r->F_Ed, "", r->F_s_Rd, 0);
  End_Bolted_Check(run, indent);
}

// Plastic resistance of the net section along the critical line against
// the shear force of the whole group.
void Check_Net_Section(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  // An area of 0.1 or less counts as not given; the check is then left out and N_net_Rd keeps its
  // previous value.
  if (!r->check_net_section || r->net_area <= 0.1) return;
  const double indent = Begin_Bolted_Check(run, BOLT_TITLE_IN_BLOCK, "Querschnittsversagen", "");
  const double f_y = r->plate_1.material.design_fy;
  const double gamma_M0 = r->safety ? r->safety->gamma_M0 : 0.0;
  // Without a safety record, or with a factor near zero, the resistance becomes 0 instead of the
  // result of a division by zero. Example: 1000 mm² · 235 N/mm² / 1.0 = 235000 N, printed as
  // 235.00 kN.
  r->N_net_Rd = gamma_M0 >= 0.001 ? r->net_area * f_y / gamma_M0 : 0.0;
  FILE *doc = run->document;
  if (doc && run->detail >= 1) {
    if (run->detail > 1)
      Print_OLI_Text(doc,
                     "%sBemessungswert des plastischen Widerstands des Nettoquerschnitts längs "
                     "der kritischen Risslinie:\n",
                     Line_Prefix);
    Print_OLI_Text(doc,
                   "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = "
                   "%.2lf kN",
                   Line_Prefix, Mult_Dot, r->N_net_Rd * 0.001);
    if (run->detail > 1) Print_OLI_Text(doc, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
    Print_OLI_Text(doc, "\n");
  }
  const Bolted_Check_Line line = {"▓F╬\\v,Ed╬r", "N╬\\net,Rd╬r", "N╬\\net,Rd╬r",
                                  BOLT_CHECK_FAILED | BOLT_CHECK_SHEAR_SIDE |
                                      BOLT_CHECK_TENSION_SIDE};
  // The force is sum_F_v_Ed of the group because the net section is shared by all its fasteners;
  // the other checks here use the force of one fastener.
  Print_Bolted_Check_Line(run, line, 0, r->sum_F_v_Ed, "", r->N_net_Rd, 0);
  End_Bolted_Check(run, indent);
}

} // namespace

// The category heading encloses the single checks, so its indent is taken before the first of them
// and given back after the last. The helpers write their resistances and flags into run->record,
// although this function itself only reads it.
void Check_Bolted_Shear_Categories(const Bolted_Check_Run *run) {
  const Bolted_Connection_Record *r = run->record;
  const int category = r->shear_category;
  double indent = 0.0;
  switch (category) {
  case BOLT_CATEGORY_A:
    indent = Begin_Bolted_Category(run, r->fastener.Kind == BOLT_KIND_ANCHOR
                                            ? "Scher-/Lochleibungsverbindung"
                                            : "Scherverbindung Kategorie A:  "
                                              "Scher-/Lochleibungsverbindung");
    // Shear and bearing leave F_v_Rd and F_b_Rd_1 in the record, which the 2 mm clearance check
    // later requires.
    Check_Shear(run);
    Check_Bearing(run);
    break;
  case BOLT_CATEGORY_B:
    indent =
        Begin_Bolted_Category(run, "Scherverbindung Kategorie B:  Gleitfeste Verbindung im GZG");
    Check_Shear(run);
    Check_Bearing(run);
    Check_Slip_SLS(run);
    break;
  case BOLT_CATEGORY_C:
    indent =
        Begin_Bolted_Category(run, "Scherverbindung Kategorie C:  Gleitfeste Verbindung im GZT");
    // Slip is checked at the ultimate limit state here, and no shear check of the fastener runs in
    // this category.
    Check_Slip_ULS(run);
    // The newer rules check no bearing in category C.
    if (EC3_NAD_Version == 0) Check_Bearing(run);
    Check_Net_Section(run);
    break;
  default:
    // Leaves without End_Bolted_Check because no heading was opened for a record without one of
    // the three shear categories.
    return;
  }
  End_Bolted_Check(run, indent);
}

// Holds when the bearing resistance is greater than the shear resistance. It compares two
// resistances and no force, so it produces no utilisation and sets its flags itself.
void Check_Bolted_2mm_Clearance(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  // Both resistances must already be in the record; if shear or bearing was not calculated, the
  // check is silently skipped. The factor function is called with a null document and serves here
  // merely as a yes/no test.
  if (!(r->F_v_Rd > 0.001 && r->F_b_Rd_1 > 0.001 && Get_Shear_Factor_2mm_Clearance(r, nullptr)))
    return;
  double F_b_min = r->F_b_Rd_1;
  // Plate 2 takes part only with a real value; otherwise the zero of an unchecked plate would
  // become the minimum. Example: 60 kN and 45 kN give 45 kN, 60 kN and 0 give 60 kN.
  if (r->F_b_Rd_2 > 0.001 && r->F_b_Rd_2 < F_b_min) F_b_min = r->F_b_Rd_2;
  // Equality already counts as failed: bearing has to be strictly greater than shear.
  const int failed = F_b_min <= r->F_v_Rd;
  // Set before the test for a document, so that a run without output yields the same result flags.
  if (failed) r->result_flags |= BOLT_CHECK_FAILED | BOLT_CHECK_SHEAR_SIDE;
  FILE *doc = run->document;
  if (!doc) return;
  const double indent = Begin_Bolted_Check(
      run, BOLT_TITLE_TWO_STEPS, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm", "");
  Print_OLI_Text(doc, "%s", Line_Prefix);
  if (failed)
    Print_OLI_Text(doc, "F╬\\v,Rd╬r = %.2lf kN > %.2lf kN = F╬\\b,Rd╬r  %s", r->F_v_Rd * 0.001,
                   F_b_min * 0.001, Verdict_Not_Ok());
  else
    Print_OLI_Text(doc, "F╬\\v,Rd╬r = %.2lf kN ¾ %.2lf kN = F╬\\b,Rd╬r  %s", r->F_v_Rd * 0.001,
                   F_b_min * 0.001, Verdict_Ok());
  Print_OLI_Text(doc, "\n");
  End_Bolted_Check(run, indent);
}

// Calculates the resistance first and prints afterwards, so F_b_Rd_resin is stored even without a
// document.
void Check_Bolted_Resin_Bearing(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  const Bolt_Record *bolt = &r->fastener;
  const double d = bolt->d;
  const double t1 = r->plate_1.t;
  const double t2 = r->plate_2.t;
  const int oversize = bolt->Hole_Type == BOLT_HOLE_OVERSIZE;
  const int serviceability = r->shear_category == BOLT_CATEGORY_B;

  // Category B is taken as serviceability with 1.0; every other category gets the ultimate limit
  // state value 1.2.
  const double k_t = serviceability ? 1.0 : 1.2;
  // Each millimetre of clearance beyond the normal one costs 0.1. An allowance of 8 mm against a
  // normal 2 mm gives 1 - 0.1·6 = 0.4. Beyond 10 mm of difference the raw value turns negative; it
  // is kept for the printout, while the calculation goes on with 0.
  const double k_s_raw = oversize ? 1.0 - 0.1 * (bolt->Hole_Allowance - bolt->Delta_d) : 1.0;
  const double k_s = k_s_raw < 0.0 ? 0.0 : k_s_raw;
  // The input check has refused plates thinner than 1 mm.
  const double ratio = t2 > 0.0 ? t1 / t2 : 0.0;
  double t_b, beta;
  if (ratio >= 2.0) {
    t_b = fmin(2.0 * t2, 1.5 * d);
    beta = 1.0;
  } else {
    t_b = fmin(t1, 1.5 * d);
    // The two formulas join without a jump: 4/3 at t1/t2 = 1, then falling linearly to 1.0 at 2,
    // where the branch above takes over. For t1 = 15 mm and t2 = 10 mm the ratio 1.5 gives 5/3 -
    // 0.5 = 1.167.
    beta = ratio <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - ratio / 3.0;
  }
  const double t_b_table = t_b;
  double L_b = 0.0;
  int long_bolt = 0;
  if (EC3_NAD_Version != 0) {
    L_b = Calc_Bolt_Elongation_Length(bolt, r->shear_planes * t2 + t1, nullptr, 0);
    if (L_b > 3.0 * d + 0.001 && t_b > 3.0 * d) {
      t_b = 3.0 * d;
      long_bolt = 1;
    }
  }
  const double gamma_M4 = r->safety ? r->safety->gamma_M4 : 0.0;
  // Example: k_t = 1.2, k_s = 1, d = 20 mm, t_b = 20 mm, beta = 1, resin strength 200 N/mm² and a
  // factor of 1.25 give 76800 N. A missing safety record gives 0.
  r->F_b_Rd_resin =
      gamma_M4 >= 0.001 ? k_t * k_s * d * t_b * beta * bolt->f_b_resin / gamma_M4 : 0.0;

  const double indent =
      Begin_Bolted_Check(run, BOLT_TITLE_TWO_STEPS, "Lochleibung des Injektionsharzes", "");
  FILE *doc = run->document;
  if (doc && run->detail > 1) {
    Print_OLI_Text(doc, "%s%s", Line_Prefix, oversize ? "übergroßes Loch" : "normales Lochspiel");
    if (oversize)
      Print_OLI_Text(doc, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf", Mult_Dot,
                     k_s_raw);
    else
      Print_OLI_Text(doc, "  ê  Beiwert k╬\\s╬r = %.1lf", k_s_raw);
    // Explains to the reader why the printed raw coefficient differs from the 0 used in the
    // product.
    if (k_s_raw < 0.0) Print_OLI_Text(doc, " < 0  ê  ks = 0");
    Print_OLI_Text(doc, "\n");
    Print_OLI_Text(
        doc, "%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n",
        Line_Prefix, ratio, beta, t_b_table);
    if (long_bolt)
      Print_OLI_Text(doc,
                     "%slange Injektionsschraube mit L╬\\b╬r = %.1lf mm > 3%sd = %.1lf mm  ê  "
                     "t╬\\b,resin╬r = %.1lf mm\n",
                     Line_Prefix, L_b, Mult_Dot, 3.0 * d, 3.0 * d);
  }
  if (doc && run->detail >= 1) {
    Print_OLI_Text(doc,
                   "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = "
                   "(k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) / └╬\\M4╬r = %.2lf kN",
                   Line_Prefix, run->detail > 1 ? ": " : "", Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot,
                   Mult_Dot, r->F_b_Rd_resin * 0.001);
    if (run->detail > 1) {
      Print_OLI_Text(doc, "\n");
      Print_OLI_Text(doc, "%s  mit k╬\\t╬r = %.1lf  (%s)", Line_Prefix, k_t,
                     serviceability ? "GZG" : "GZT");
    } else {
      // Detail 1 has no separate line for the coefficients, so the limited k_s is appended here.
      Print_OLI_Text(doc, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf", k_t, k_s);
    }
    Print_OLI_Text(doc, "\n");
  }
  const Bolted_Check_Line line = {"F╬\\v,Ed╬r", "F╬\\b,Rd,resin╬r", "F╬\\b,Rd,resin╬r",
                                  BEARING_FLAGS};
  Print_Bolted_Check_Line(run, line, 0, r->F_Ed, "", r->F_b_Rd_resin, 0);
  End_Bolted_Check(run, indent);
}
