// Tension and punching resistance of one fastener of a bolted connection
// (EN 1993-1-8 Table 3.4) and the resistances of anchor bolts in concrete
// (EN 1992-4): steel failure, bond, pull-out and the concrete cone.
#include "material/bolt_tension.h"

#include <cmath>

#include "material/bolt_resistance.h"
#include "material/bolted_connection.h"
#include "material/concrete.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double PI = 3.141592653589793;

// Text after a title: nothing at detail 1, ": " at detail 2 and more.
const char *Title_End(int detail) {
  // Every title is printed with "%s " after this text, so at detail 1 the formula follows the
  // title directly and at detail 2 and above it follows a colon.
  return detail >= 2 ? ": " : "";
}

// A record without safety factors has no factors: its resistances are 0.
double Gamma_M2(const Bolted_Connection_Record *record) {
  // A returned 0 is the sign for "no factor": callers compare with 0.001 before they divide, so a
  // missing safety record gives a resistance of 0 instead of a division by zero.
  return record->safety ? record->safety->gamma_M2 : 0.0;
}

double Gamma_M7(const Bolted_Connection_Record *record) {
  return record->safety ? record->safety->gamma_M7 : 0.0;
}

// Partial factor of concrete in the persistent and transient situation.
double Gamma_c(const NAD_EC2_Record *nad) {
  // Returns 0 without a national record. The callers test for that before dividing by it.
  return nad ? nad->gamma_c[NAD_EC2_PERSISTENT] : 0.0;
}

// f_ck of the concrete record of an anchor bolt, limited to 60 N/mm².
double Limited_fck(const Bolted_Connection_Record *record) {
  // For an anchor bolt plate_2 holds the concrete, and its design_fy is read as f_ck. A class with
  // 70 N/mm² is calculated with 60, and a negative entry becomes 0 so that the square roots taken
  // later stay defined.
  return fmax(0.0, fmin(record->plate_2.material.design_fy, 60.0));
}

// The line that states the new F_t,Rd after a limit has been compared with it.
void Print_Anchor_Tension(FILE *doc, const char *limit, double limit_value, double stored,
                          double result) {
  // Forces are kept in N and printed in kN. The comparison with the earlier value is written only
  // if there was one and the two differ by more than 1 N; otherwise just the result appears. The
  // caller must have updated F_t_Rd before, because it is passed in as the result.
  Print_OLI_Text(doc, "%sZugtragfähigkeit einer Ankerschraube ", Line_Prefix);
  if (stored > 0.001 && fabs(limit_value - stored) > 1.0)
    Print_OLI_Text(doc, "für %s %s F╬\\t,Rd╬r: ", limit, Relation_Sign_LE(limit_value, stored));
  Print_OLI_Text(doc, "F╬\\t,Rd╬r = %.2lf kN\n", result * 0.001);
}

// Steel failure of an anchor bolt with anchor plate or headed stud.
void Anchor_Steel_Failure(Bolted_Connection_Record *record, FILE *document, int detail) {
  // First of the anchor checks for plates and studs: it puts the steel value into F_t_Rd, which
  // Anchor_Pull_Out then lowers. At detail 0 only the characteristic value is written, without a
  // line end.
  const Bolt_Record *bolt = &record->fastener;
  FILE *doc = detail > 0 ? document : nullptr;
  double N_Rk_s = 0.9 * bolt->f_ub * bolt->A_s;
  if (doc) {
    // Ends the title line that Calc_Connection_Tension_Resistance has left open for an anchor with
    // a plate.
    Print_OLI_Text(doc, "\n");
    Print_OLI_Text(doc, "%sWiderstand gegen Stahlbruch%s ", Line_Prefix, Title_End(detail));
    Print_OLI_Text(doc, "N╬\\Rk,s╬r");
    Print_OLI_Text(doc, " = 0.9%sf╬\\uk╬r%sA╬\\s╬r", Mult_Dot, Mult_Dot);
    Print_OLI_Text(doc, " = %.2lf kN", N_Rk_s * 0.001);
    if (detail >= 2)
      Print_OLI_Text(doc, ",  f╬\\uk╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", bolt->f_ub, bolt->A_s);
  } else if (document) {
    Print_OLI_Text(document, "N╬\\Rk,s╬r");
    Print_OLI_Text(document, " = %.2lf kN", N_Rk_s * 0.001);
  }
  // Leaves before the ratio f_yb/f_ub is formed, since f_ub = 0 also makes N_Rk_s zero. F_t_Rd is
  // not touched in this case.
  if (N_Rk_s <= 0.001) return;

  // The limits lie slightly above 800 and 0.8, so values exactly on them stay in the lower group
  // despite rounding: f_ub = 800 with f_yb = 640 gives a ratio of 0.8 and therefore max(800/640,
  // 1.25) = 1.25, not 1.5.
  int high = bolt->f_ub >= 800.001 || bolt->f_yb / bolt->f_ub >= 0.801;
  double gamma_Ms;
  if (high)
    gamma_Ms = 1.5;
  else
    gamma_Ms = bolt->f_yb > 0.001 ? fmax(bolt->f_ub / bolt->f_yb, 1.25) : 0.0;
  double N_Rd_s = gamma_Ms >= 0.001 ? N_Rk_s / gamma_Ms : 0.0;
  double stored = record->F_t_Rd;
  // A stored value of about zero counts as not yet set and is replaced; a larger one is only ever
  // lowered, so F_t_Rd ends as the minimum of the two.
  if (fabs(stored) < 0.001 || stored > N_Rd_s) record->F_t_Rd = N_Rd_s;
  if (!doc) return;
  Print_OLI_Text(doc, "\n");
  Print_OLI_Text(doc, "%s  N╬\\Rd,s╬r = N╬\\Rk,s╬r/└╬\\Ms╬r = %.2lf kN", Line_Prefix,
                 N_Rd_s * 0.001);
  Print_OLI_Text(doc, ",  ");
  if (high)
    Print_OLI_Text(doc, "└╬\\Ms╬r = %.2lf  für  f╬\\uk╬r > 800 N/mm² oder f╬\\yk╬r/f╬\\uk╬r > 0.8",
                   gamma_Ms);
  else
    Print_OLI_Text(doc,
                   "└╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = %.2lf  für  f╬\\uk╬r ¾ 800 N/mm² "
                   "und f╬\\yk╬r/f╬\\uk╬r ¾ 0.8",
                   gamma_Ms);
  Print_OLI_Text(doc, "\n");
  double shown = fabs(stored - N_Rk_s) < 10.0 ? N_Rk_s : stored;
  Print_Anchor_Tension(doc, "N╬\\Rd,s╬r", N_Rd_s, shown, record->F_t_Rd);
  Print_OLI_Text(doc, "\n");
}

// Bond of a deformed bar or threaded rod (EN 1992-1-1 8.4.2, poor bond).
void Anchor_Bond(Bolted_Connection_Record *record, FILE *document, int detail) {
  // Expects F_t_Rd to hold the bolt's own tension resistance already and reduces it to the bond
  // value where that is smaller. Unlike the other two anchor checks it writes nothing at detail 0.
  const Bolt_Record *bolt = &record->fastener;
  FILE *doc = detail > 0 ? document : nullptr;
  const NAD_EC2_Record *nad = Get_NAD_EC2_Record();
  double gamma_c = Gamma_c(nad);
  double alpha_ct = nad ? nad->alpha_ct : 0.0;
  double f_ck = Limited_fck(record);
  double d = bolt->d;
  double eta_1 = 0.7;
  // Bars thicker than 32 mm bond less well: d = 40 mm gives (132 - 40)/100 = 0.92, and up to 32 mm
  // the factor is 1.
  double eta_2 = d >= 32.001 ? (132.0 - d) / 100.0 : 1.0;
  double f_ctm = Calc_Concrete_Tensile_Strength(CONCRETE_TYPE_FORMULA, -1, f_ck, 2200.0, 0.0);
  // The factor 0.7 turns the mean tensile strength into its lower characteristic value before
  // alpha_ct and gamma_c make it a design value.
  double f_ctd = gamma_c >= 0.001 ? alpha_ct * 0.7 * f_ctm / gamma_c : 0.0;
  double f_bd = 2.25 * eta_1 * eta_2 * f_ctd;
  double l_e = bolt->Engagement_Length;
  // Bond stress times length times an equivalent perimeter 4·A_s/d. For a full round section this
  // would be π·d; with A_s = 245 mm² and d = 20 mm it is 49 mm instead of 62.8 mm, so the thread
  // reduces the bond area.
  double F_bd = d > 0.0 ? 4.0 * f_bd * l_e * bolt->A_s / d : 0.0;

  // At detail 1 the bond line is left without a line end. The flag makes sure it is closed at the
  // bottom even when no comparison with F_t_Rd is printed.
  int open_line = 0;
  if (doc) {
    Print_OLI_Text(doc, "\n");
    Print_OLI_Text(doc, "%sVerbundtragfähigkeit einer Ankerschraube%s ", Line_Prefix,
                   Title_End(detail));
    Print_OLI_Text(doc, "F╬\\bd╬r");
    Print_OLI_Text(doc, " = úe%sAs%sf╬\\bd╬r%s4/d", Mult_Dot, Mult_Dot, Mult_Dot);
    Print_OLI_Text(doc, " = %.2lf kN", F_bd * 0.001);
    if (detail == 1) {
      Print_OLI_Text(doc, ",  f╬\\bd╬r = %.2lf N/mm²", f_bd);
      open_line = 1;
    } else {
      Print_OLI_Text(doc, ",  úe = %.1lf mm", l_e);
      Print_OLI_Text(doc, "\n  ");
      Print_OLI_Text(doc, "%sVerbundfestigkeit ", Line_Prefix);
      Print_OLI_Text(doc, "f╬\\bd╬r");
      Print_OLI_Text(doc, " = 2.25%s┴╬\\1╬r%s┴╬\\2╬r%sf╬\\ctd╬r", Mult_Dot, Mult_Dot, Mult_Dot);
      Print_OLI_Text(doc, " = %.2lf N/mm²", f_bd);
      Print_OLI_Text(doc, ", ┴╬\\1╬r = %.1lf (mäßiger Verbund)", eta_1);
      Print_OLI_Text(doc, ", ┴╬\\2╬r = %.2lf", eta_2);
      Print_OLI_Text(doc, ",  ");
      Print_OLI_Text(doc, "f╬\\ctd╬r");
      Print_OLI_Text(doc, " = %.2lf N/mm²", f_ctd);
      Print_OLI_Text(doc, "\n");
    }
  }
  double stored = record->F_t_Rd;
  if (stored > 0.001 && F_bd > 0.001) {
    record->F_t_Rd = fmin(stored, F_bd);
    if (doc) {
      // Ends the open line at detail 1; at detail 2 and above the line is already closed, so this
      // gives a blank line.
      Print_OLI_Text(doc, "\n");
      Print_Anchor_Tension(doc, "F╬\\bd╬r", F_bd, stored, record->F_t_Rd);
    }
  } else if (open_line) {
    Print_OLI_Text(doc, "\n");
  }
}

// Pull-out of an anchor with anchor plate or headed stud (EN 1992-4 7.2.1.5).
void Anchor_Pull_Out(Bolted_Connection_Record *record, FILE *document, int detail) {
  // Has to run after Anchor_Steel_Failure, because the pull-out value is only compared with a
  // positive F_t_Rd and never sets it on its own.
  const Bolt_Record *bolt = &record->fastener;
  FILE *doc = detail > 0 ? document : nullptr;
  double gamma_c = Gamma_c(Get_NAD_EC2_Record());
  double f_ck = Limited_fck(record);
  double d = bolt->d;
  // A thin plate cannot spread the load to its full width, so only 3·t_h beyond the shank counts
  // on each side. With d = 20, t_h = 10 and d_h = 100 mm the diameter used is 20 + 60 = 80 mm.
  double d_h = fmin(bolt->d_h, d + 6.0 * bolt->t_h);
  // Bearing ring between plate edge and shank. For 80 and 20 mm it is π/4·(6400 - 400) = 4712 mm²,
  // which with f_ck = 25 N/mm² gives N_Rk,p = 7.5·4712·25 = 883.6 kN.
  double A_h = PI / 4.0 * (d_h * d_h - d * d);
  double k2 = 7.5;
  double N_Rk_p = k2 * A_h * f_ck;
  double N_Rd_p = gamma_c >= 0.001 ? N_Rk_p / gamma_c : 0.0;
  if (doc) {
    Print_OLI_Text(doc, "\n");
    Print_OLI_Text(doc, "%sWiderstand gegen Herausziehen%s ", Line_Prefix, Title_End(detail));
    Print_OLI_Text(doc, "N╬\\Rk,p╬r");
    Print_OLI_Text(doc, " = k╬\\2╬r%sA╬\\h╬r%sf╬\\ck╬r", Mult_Dot, Mult_Dot);
    Print_OLI_Text(doc, " = %.2lf kN", N_Rk_p * 0.001);
    Print_OLI_Text(doc, ",  k╬\\2╬r = %.1lf,  A╬\\h╬r = %.2lf cm²", k2, A_h * 0.01);
    if (detail >= 2) {
      Print_OLI_Text(doc, ",  f╬\\ck╬r = %.1lf N/mm²", f_ck);
      Print_OLI_Text(doc, "\n");
      Print_OLI_Text(
          doc, "%s  N╬\\Rd,p╬r = N╬\\Rk,p╬r/└╬\\Mc╬r = %.2lf kN,  └╬\\Mc╬r = └╬\\c╬r = %.2lf\n",
          Line_Prefix, N_Rd_p * 0.001, gamma_c);
    } else {
      Print_OLI_Text(doc, "\n");
    }
  } else if (document) {
    Print_OLI_Text(document, "N╬\\Rk,p╬r");
    Print_OLI_Text(document, " = %.2lf kN", N_Rk_p * 0.001);
  }
  double stored = record->F_t_Rd;
  if (N_Rd_p > 0.001 && stored > 0.001) {
    // The smaller of steel failure and pull-out governs. Only the design value may be compared
    // here, as F_t_Rd already contains its partial factor.
    record->F_t_Rd = fmin(stored, N_Rd_p);
    if (doc) Print_Anchor_Tension(doc, "N╬\\Rd,p╬r", N_Rd_p, stored, record->F_t_Rd);
  }
}

} // namespace

// Chooses the checks by Kind and Anchor_Plate and lets them lower F_t_Rd one after the other.
// Ordinary bolts and rivets, and anchors without a plate, start from the bolt formula; anchors
// with a plate or stud start from steel failure. Bond follows only for Anchor_Plate 0 and pull-out
// only for 1, so kind 2 gets steel failure alone here.
int Calc_Connection_Tension_Resistance(Bolted_Connection_Record *record, FILE *document,
                                       int detail) {
  if (!record) return 0;
  const Bolt_Record *bolt = &record->fastener;
  // Leaves F_t_Rd unchanged for these kinds and writes nothing.
  if (bolt->Kind == BOLT_KIND_INJECTION || bolt->Kind == BOLT_KIND_PIN) return 0;
  // With detail 0 the bolt formula gets no document, while the anchor checks below still receive
  // the original one, because steel failure and pull-out write a short form at that level.
  FILE *doc = detail > 0 ? document : nullptr;
  int anchor = bolt->Kind == BOLT_KIND_ANCHOR;
  if (doc)
    Print_OLI_Text(doc, "%sZugtragfähigkeit %s%s ", Line_Prefix,
                   bolt->Kind == BOLT_KIND_RIVET ? "eines Niets" : "einer Schraube",
                   Title_End(detail));
  // Without safety factors the result is set to 0 explicitly, so no value from an earlier
  // calculation remains in the record.
  if (!record->safety) {
    record->F_t_Rd = 0.0;
    if (doc) Print_OLI_Text(doc, "F╬\\t,Rd╬r = %.2lf kN\n", 0.0);
    return 0;
  }

  // Fills F_t_Rd before the bond check reads it, so this block has to stay ahead of the anchor
  // block.
  if (!anchor || bolt->Anchor_Plate < 1) {
    double gamma_M2 = Gamma_M2(record);
    record->F_t_Rd = Calc_Bolt_Tension_Resistance(bolt, record->k2_switch, gamma_M2,
                                                  Gamma_M7(record), doc, detail);
    if (doc && gamma_M2 < 0.001) Print_OLI_Text(doc, "F╬\\t,Rd╬r = %.2lf kN", 0.0);
    if (doc) Print_OLI_Text(doc, "\n");
  }
  if (anchor) {
    // Steel failure comes before pull-out because it provides the value that pull-out reduces.
    if (bolt->Anchor_Plate >= 1) Anchor_Steel_Failure(record, document, detail);
    if (bolt->Anchor_Plate == 0) Anchor_Bond(record, document, detail);
    if (bolt->Anchor_Plate == 1) Anchor_Pull_Out(record, document, detail);
  }
  return record->F_t_Rd < -0.001;
}

// EN 1993-1-8, Table 3.4
int Calc_Connection_Punching_Resistance(Bolted_Connection_Record *record, FILE *document,
                                        int detail) {
  // Works out how the head or nut is pulled through the decisive plate and stores the result in
  // B_p_Rd. Kinds for which punching does not apply return before that, so their B_p_Rd keeps its
  // former content.
  if (!record) return 0;
  const Bolt_Record *bolt = &record->fastener;
  if (bolt->Kind == BOLT_KIND_RIVET && !bolt->Countersunk) return 0;
  if (bolt->Threaded_Hole || bolt->Kind == BOLT_KIND_ANCHOR) return 0;

  // The plate with the smaller f_u·t; in double shear the middle plate 2.
  const Plate_Record *plate = &record->plate_2;
  // With 10 mm of f_u = 360 in plate 1 and 8 mm of f_u = 490 in plate 2 the products are 3600 and
  // 3920 N/mm, so the thicker plate 1 governs. Equal products keep plate 2.
  if (record->shear_planes != 2 && record->plate_2.material.design_fu * record->plate_2.t >
                                       record->plate_1.material.design_fu * record->plate_1.t)
    plate = &record->plate_1;
  double t_p = plate->t;
  double f_u = plate->material.design_fu;
  // Mean of the width across flats and across corners, for example (30 + 33)/2 = 31.5 mm.
  double d_m = (bolt->s + bolt->e) / 2.0;
  int countersunk_form = 0;
  double d0 = 0.0;
  if (bolt->Countersunk) {
    if (bolt->Kind == BOLT_KIND_BOLT) {
      // In version 0 a countersunk bolt keeps the normal formula but with the smaller of the two
      // mean diameters; Fill_Table_Values makes sure bolt->d_m is filled. Other versions use the
      // hole diameter and plate thickness instead.
      if (EC3_NAD_Version == 0) {
        d_m = fmin(d_m, bolt->d_m);
      } else {
        countersunk_form = 1;
        d0 = bolt->d + bolt->Delta_d;
      }
    } else if (EC3_NAD_Version != 0) {
      // A rivet stores its hole diameter directly in d0, whereas a bolt's hole is put together
      // from d and Delta_d above.
      countersunk_form = 1;
      d0 = bolt->d0;
    }
  }
  double gamma_M2 = Gamma_M2(record);
  double B_p_Rd = 0.0;
  // A missing factor leaves B_p_Rd at 0, which is then stored. For t_p = 10 mm, f_u = 360 N/mm²
  // and gamma_M2 = 1.25, d_m = 31.5 mm gives 171.0 kN, while the countersunk form with d0 = 22 mm
  // gives 0.3·π·32·10·360/1.25 = 86.9 kN.
  if (gamma_M2 >= 0.001) {
    if (countersunk_form)
      B_p_Rd = 0.3 * PI * (d0 + t_p) * t_p * f_u / gamma_M2;
    else
      B_p_Rd = 0.6 * PI * d_m * t_p * f_u / gamma_M2;
  }
  record->B_p_Rd = B_p_Rd;

  // Unlike the tension output this also writes a complete line, with its line end, at detail 0.
  if (document) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (detail <= 0) {
      Print_OLI_Text(document, "B╬\\p,Rd╬r");
      Print_OLI_Text(document, " = %.2lf kN", B_p_Rd * 0.001);
    } else {
      Print_OLI_Text(document, "Durchstanztragfähigkeit %s%s ",
                     bolt->Kind == BOLT_KIND_RIVET ? "eines Niets" : "einer Schraube",
                     Title_End(detail));
      Print_OLI_Text(document, "B╬\\p,Rd╬r");
      if (countersunk_form)
        Print_OLI_Text(document, " = (0.3%s╔%s(d╬\\0╬r+t╬\\p╬r)%st╬\\p╬r%sf╬\\u╬r)) / └╬\\M2╬r",
                       Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot);
      else
        Print_OLI_Text(document, " = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r)) / └╬\\M2╬r", Mult_Dot,
                       Mult_Dot, Mult_Dot, Mult_Dot);
      Print_OLI_Text(document, " = %.2lf kN", B_p_Rd * 0.001);
      if (detail >= 2) {
        if (countersunk_form)
          Print_OLI_Text(document, ",  d╬\\0╬r = %.1lf mm", d0);
        else
          Print_OLI_Text(document, ",  d╬\\m╬r = %.1lf mm", d_m);
        Print_OLI_Text(document, ",  t╬\\p╬r = %.1lf mm", t_p);
      }
    }
    Print_OLI_Text(document, "\n");
  }
  return B_p_Rd < -0.001;
}

double Calc_Concrete_Shear_Strength(double d, double f_ck) {
  // Result is 0 without a national record. The value is characteristic: the design value v_min is
  // formed first and gamma_c is multiplied back at the end.
  const NAD_EC2_Record *nad = Get_NAD_EC2_Record();
  if (!nad) return 0.0;
  double gamma_c = Gamma_c(nad);
  // Size factor with d in mm, capped at 2: d = 800 mm gives 1 + sqrt(0.25) = 1.5, and from 200 mm
  // downwards it is 2. A depth of 0 takes the cap rather than dividing by zero.
  double k = d > 0.0 ? fmin(1.0 + sqrt(200.0 / d), 2.0) : 2.0;
  // Without reinforcement the reinforcement term vanishes and v_min governs.
  double v_min;
  // Form 1 takes the national coefficient as v_min itself, independent of depth and concrete. The
  // other form gives coefficient/gamma_c·k^1.5·sqrt(f_ck), written as k·sqrt(k·f_ck); with 0.0525,
  // k = 2 and f_ck = 25 the function returns 0.0525·2.828·5 = 0.74 N/mm².
  if (nad->form_v_min == 1)
    v_min = nad->v_min_coeff;
  else if (gamma_c >= 0.001)
    v_min = nad->v_min_coeff / gamma_c * k * sqrt(k * fmax(f_ck, 0.0));
  else
    v_min = 0.0;
  return gamma_c * fmax(0.0, v_min);
}

double Calc_Anchor_Concrete_Cone_Resistance(const Bolted_Connection_Record *record, int mode,
                                            FILE *document, int detail) {
  // Returns a resistance without partial factor and does not change the record, so the caller has
  // to apply gamma_c. Mode 0 and the other modes share only the input values up to psi_s_N.
  if (!record) return 0.0;
  const Bolt_Record *bolt = &record->fastener;
  double f_ck = Limited_fck(record);
  double k1 = bolt->Anchor_Plate != 0 ? 8.9 : 7.7;
  double h_ef = fmax(bolt->Engagement_Length, 0.0);
  // Characteristic edge distance: c = c_cr,N = 1.5·h_ef.
  double psi_s_N = 0.7 + 0.3 * 1.0;

  // Leaves before any output is reached, so document and detail have no effect in this mode.
  if (mode != 0) {
    if (bolt->Anchor_Plate != 2) return 0.0;
    double d = bolt->d;
    // These three values appear in divisors below; a zero in one of them means no resistance.
    if (d < 0.001 || h_ef < 0.001 || f_ck < 0.001) return 0.0;
    double s;
    if (record->p2 < 0.01)
      s = record->p1;
    else if (record->p1 < 0.01)
      s = record->p2;
    else
      s = (record->p1 + record->p2) / 2.0;
    double thickness = record->plate_2.t;
    double v = Calc_Concrete_Shear_Strength(thickness, f_ck);
    double v_C20 = Calc_Concrete_Shear_Strength(thickness, 20.0);
    // Shear strength on the shank surface π·d·h_ef gives the value of a single anchor; the factor
    // A then raises it for the spacing.
    double R0 = 0.8 * v * PI * d * h_ef * psi_s_N;
    double A = 1.0, B = 0.0;
    // Only when both spacings are given can the group factor differ from 1. The constants are √2
    // and √2 - 1, so it falls from √2 towards 1 as C rises from 0 to 1, and the fmax keeps it at 1
    // for larger C.
    if (record->p1 > 0.01 && record->p2 > 0.01) {
      double C = v_C20 / (sqrt(h_ef * f_ck) * 2.450986123615188 / d);
      C = 1.4142135623730951 - 0.41421356237309515 * C * sqrt(C);
      A = fmax(C, 1.0);
      B = 1.0 - A;
    }
    double s_cr = fmin(7.3 * d * sqrt(0.8 * v_C20), 3.0 * h_ef);
    // B is 0 or negative, so the bonus shrinks with the spacing: A is the full factor at s = 0 and
    // exactly 1 at s = s_cr. Beyond s_cr it would drop below 1, which the fmax in the return
    // prevents.
    if (s_cr >= 0.001) A += B * sqrt(fmax(s, 0.0) / s_cr);
    return fmax(A, 1.0) * R0;
  }

  // With k1 = 8.9, f_ck = 25 N/mm² and h_ef = 200 mm this is 8.9·5·2828 = 125.9 kN. As the edge
  // factor is 1 and the remaining factors are only printed as 1.0, N_Rk_c has the same value.
  double N0 = k1 * sqrt(f_ck) * pow(h_ef, 1.5);
  double N_Rk_c = psi_s_N * N0;
  if (document) {
    if (detail <= 0) {
      Print_OLI_Text(document, "N╬\\Rk,c╬r");
      Print_OLI_Text(document, " = %.2lf kN", N_Rk_c * 0.001);
    } else {
      Print_OLI_Text(document, "%sWiderstand gegen kegelförmigen Betonausbruch%s ", Line_Prefix,
                     Title_End(detail));
      Print_OLI_Text(document, "N╬\\Rk,c╬r");
      Print_OLI_Text(document,
                     " = N╬\\Rk,c╬/0╬r%sA╬\\c,N╬r/A╬\\c,N╬/0╬r%sÊ╬\\s,N╬r%sÊ╬\\re,N╬r%sÊ╬\\ec,N╬r%s"
                     "Ê╬\\M,N╬r",
                     Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot);
      Print_OLI_Text(document, " = %.2lf kN", N_Rk_c * 0.001);
      Print_OLI_Text(document, "\n%s  ", Line_Prefix);
      Print_OLI_Text(
          document,
          "Ê╬\\s,N╬r = %.1lf,  Ê╬\\re,N╬r = %.1lf,  Ê╬\\ec,N╬r = %.1lf,  Ê╬\\M,N╬r = %.1lf",
          psi_s_N, 1.0, 1.0, 1.0);
      Print_OLI_Text(document, ",  A╬\\c,N╬r/A╬\\c,N╬/0╬r = %.1lf", 1.0);
      if (detail == 1) {
        Print_OLI_Text(document, ",  N╬\\Rk,c╬/0╬r = %.2lf kN", N0 * 0.001);
      } else {
        Print_OLI_Text(document, "\n%s  N╬\\Rk,c╬/0╬r = ", Line_Prefix);
        Print_OLI_Text(document, "k╬\\1╬r%sf╬\\ck╬/1/2╬r%sh╬\\ef╬/3/2╬r = %.2lf kN", Mult_Dot,
                       Mult_Dot, N0 * 0.001);
        Print_OLI_Text(document,
                       ",  k╬\\1╬r = %.1lf,  f╬\\ck╬r = %.1lf N/mm²,  h╬\\ef╬r = %.1lf mm", k1,
                       f_ck, h_ef);
      }
    }
    Print_OLI_Text(document, "\n");
  }
  return N_Rk_c;
}
