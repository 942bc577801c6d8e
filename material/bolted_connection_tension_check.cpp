// Tension connections of the bolted-connection check: categories D and E
// (tension and punching), the concrete of anchor bolts (pry-out, cone and
// the interaction for concrete failure), the interaction of shear and
// tension of the fastener, block tearing, angles connected by one leg and
// the thread engagement in a tapped hole.
#include <cmath>

#include "material/bolt_slip.h"
#include "material/bolt_tension.h"
#include "material/bolted_connection.h"
#include "material/bolted_connection_check.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Covers the tension side of the check, the concrete of anchors and the combined verifications
// that need results from elsewhere. The functions communicate through the shared record: the
// tension categories supply F_t_Rd, the pry-out check V_Rd_cp and the cone check N_Rd_c. The
// fastener interaction also needs F_v_Rd from the shear side, so both interactions must come after
// the checks that feed them; they skip themselves when a value is about zero. Block tearing,
// angles and thread engagement depend on switches and input data of the record instead.
const int INTERACTION_FLAGS = BOLT_CHECK_FAILED | BOLT_CHECK_SHEAR_SIDE | BOLT_CHECK_TENSION_SIDE;

int Is_Anchor(const Bolted_Connection_Record *r) {
  return r->fastener.Kind == BOLT_KIND_ANCHOR;
}

// An anchor bolt with anchor plate or headed stud (form 1 or above).
int Is_Anchor_With_Plate(const Bolted_Connection_Record *r) {
  return Is_Anchor(r) && r->fastener.Anchor_Plate >= 1;
}

// γc of the persistent and transient situation of the active annex.
double Gamma_c() {
  // Without an annex record the factor is 0, which Divided turns into a resistance of 0.
  const NAD_EC2_Record *nad = Get_NAD_EC2_Record();
  return nad ? nad->gamma_c[NAD_EC2_PERSISTENT] : 0.0;
}

// Returns 0 for a missing or nearly zero factor instead of dividing by it: 90000 N with 1.5 gives
// 60000 N, with 0 it gives 0. The concrete interaction reads such a zero as "no resistance
// available" and does not run.
double Divided(double value, double gamma) {
  return gamma >= 0.001 ? value / gamma : 0.0;
}

// N_Rk,c of the concrete cone; anchorage kinds other than 0 to 2 have none.
double Cone_Resistance(const Bolted_Connection_Record *r, int detail) {
  const int kind = r->fastener.Anchor_Plate;
  if (kind < 0 || kind > 2) return 0.0;
  // The null document keeps this call silent. Callers first learn whether a cone resistance exists
  // at all, and only then open a title and repeat the calculation with output.
  return Calc_Anchor_Concrete_Cone_Resistance(r, 0, nullptr, detail);
}

// Shear force per shear plane and its symbol.
double Shear_Per_Plane(const Bolted_Connection_Record *r) {
  return r->shear_planes == 2 ? 0.5 * r->F_Ed : r->F_Ed;
}
// Has to follow the same condition as Shear_Per_Plane. The brackets keep the halved force together
// when a further division is printed after it.
const char *Shear_Symbol(const Bolted_Connection_Record *r) {
  return r->shear_planes == 2 ? "(F╬\\v,Ed╬r/2)" : "F╬\\v,Ed╬r";
}

// β^1.5 that keeps the sign of β (a negative force gives a negative share).
double Power_1_5(double beta) {
  // pow with a negative base and a fractional exponent returns NaN, so the sign is taken out
  // first. Example: 0.25 gives 0.125 and -0.25 gives -0.125.
  return beta < 0.0 ? -pow(-beta, 1.5) : pow(beta, 1.5);
}

// Absorbs rounding just above the limit, so that 1.0004 becomes 1.0 and passes the comparison with
// 1. From 1.001 on the value stays as it is, and values up to 1 are not touched.
double Clamp_At_One(double U) {
  return U > 1.0 && U < 1.001 ? 1.0 : U;
}

// Finishes a resistance line that the caller has begun, including its line break. The caller must
// have made sure that there is a document.
void Print_Gamma_Mc(const Bolted_Check_Run *run, double gamma_c) {
  if (run->detail > 1)
    Print_OLI_Text(run->document, ",  └╬\\Mc╬r = └╬\\c╬r = %.2lf", gamma_c);
  else
    Print_OLI_Text(run->document, ",  └╬\\Mc╬r = %.2lf", gamma_c);
  Print_OLI_Text(run->document, "\n");
}

void Check_Tension(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!r->check_tension) return;
  // A rivet's tension check has no title.
  const int titled = r->fastener.Kind != BOLT_KIND_RIVET;
  // Without a title there is no Begin_Bolted_Check to supply the indent, so it is read directly
  // for End_Bolted_Check; without a document 0.0 stands in.
  const double indent = titled ? Begin_Bolted_Check(run, BOLT_TITLE_IN_BLOCK, "Zugversagen", "")
                        : run->document ? Get_OLI_Indent()
                                        : 0.0;
  // Has to precede the check line, which reads F_t_Rd from the record. The same value later
  // decides whether the shear and tension interaction runs.
  const int failed = Calc_Connection_Tension_Resistance(r, run->document, run->detail);
  const Bolted_Check_Line line = {"F╬\\t,Ed╬r", "F╬\\t,Rd╬r", "F╬\\t,Rd╬r",
                                  BOLT_CHECK_FAILED | BOLT_CHECK_TENSION_SIDE};
  Print_Bolted_Check_Line(run, line, failed, r->F_t_Ed, "", r->F_t_Rd, 0);
  End_Bolted_Check(run, indent);
}

void Check_Punching(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!r->check_punching) return;
  // Rivets are checked for punching only when EC3_NAD_Version is not 0; otherwise B_p_Rd is not
  // calculated here.
  if (r->fastener.Kind == BOLT_KIND_RIVET && EC3_NAD_Version == 0) return;
  const double indent = Begin_Bolted_Check(run, BOLT_TITLE_IN_BLOCK, "Durchstanzen", "");
  const int failed = Calc_Connection_Punching_Resistance(r, run->document, run->detail);
  const Bolted_Check_Line line = {"F╬\\t,Ed╬r", "B╬\\p,Rd╬r", "B╬\\p,Rd╬r",
                                  BOLT_CHECK_FAILED | BOLT_CHECK_PUNCHING};
  Print_Bolted_Check_Line(run, line, failed, r->F_t_Ed, "", r->B_p_Rd, 0);
  End_Bolted_Check(run, indent);
}

} // namespace

// Records without category D or E leave at once, without a heading. F_t_Rd is then not calculated
// here.
void Check_Bolted_Tension_Categories(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  const int category = r->tension_category;
  if (category != BOLT_CATEGORY_D && category != BOLT_CATEGORY_E) return;
  const char *heading = "Zugverbindung Kategorie E:  Vorgespannt";
  if (category == BOLT_CATEGORY_D) {
    // Category D means not preloaded, so the flag is cleared before the tension and punching
    // calculations receive the record. The change is made in the record itself and outlasts this
    // function; category E leaves the flag as it finds it.
    r->fastener.Preloaded = 0;
    heading = Is_Anchor(r) ? "Zugverbindung" : "Zugverbindung Kategorie D:  Nicht vorgespannt";
  }
  const double indent = Begin_Bolted_Category(run, heading);
  Check_Tension(run);
  Check_Punching(run);
  End_Bolted_Check(run, indent);
}

// Derives the pry-out resistance from the concrete cone: V_Rk,cp = k8 · N_Rk,c, then division by
// the partial factor. With N_Rk,c = 90 kN and a factor of 1.5 this gives V_Rd,cp = 60 kN.
void Check_Bolted_Pry_Out(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  const int anchorage = r->fastener.Anchor_Plate;
  double N_Rk_c = Cone_Resistance(r, run->detail);
  // For this anchorage the cone is calculated in both variants of the second argument, and the
  // smaller result governs.
  if (anchorage == 2)
    N_Rk_c = fmin(N_Rk_c, Calc_Anchor_Concrete_Cone_Resistance(r, 1, nullptr, run->detail));
  // No cone resistance means no check: no title appears and V_Rd_cp is not written, which also
  // affects the concrete interaction.
  if (N_Rk_c <= 0.001) return;
  const double k8 = 1.0;
  const double gamma_c = Gamma_c();
  const double V_Rk_cp = k8 * N_Rk_c;
  r->V_Rd_cp = Divided(V_Rk_cp, gamma_c);

  const double indent = Begin_Bolted_Check(run, BOLT_TITLE_STAND_ALONE,
                                           "Betonausbruch auf der lastabgewandten Seite", nullptr);
  FILE *doc = run->document;
  const int detail = run->detail;
  // The derivation printed here rests on the single variant 0, so it is left out for anchorage 2,
  // where the minimum of two variants was used. The line with V_Rd,cp follows in both cases.
  if (doc && anchorage != 2) {
    if (detail == 0) {
      Print_OLI_Text(doc, "V╬\\Rk,cp╬r");
      Print_OLI_Text(doc, " = %.2lf kN", V_Rk_cp * 0.001);
    } else if (detail > 0) {
      Print_OLI_Text(doc, "%sWiderstand gegen Betonausbruch%s ", Line_Prefix,
                     detail > 1 ? ": " : "");
      Print_OLI_Text(doc, "V╬\\Rk,cp╬r");
      Print_OLI_Text(doc, " = k╬\\8╬r%sN╬\\Rk,c╬r", Mult_Dot);
      Print_OLI_Text(doc, " = %.2lf kN", V_Rk_cp * 0.001);
      Print_OLI_Text(doc, ",  k╬\\8╬r = %.1lf", k8);
      if (detail == 1) {
        Print_OLI_Text(doc, ",  N╬\\Rk,c╬r = %.2lf kN", N_Rk_c * 0.001);
        Print_OLI_Text(doc, "\n");
      } else {
        Print_OLI_Text(doc, "\n%s  ", Line_Prefix);
        // Called for its printout alone, since N_Rk_c is already known. It gets one detail level
        // less because it is nested in the pry-out line.
        Calc_Anchor_Concrete_Cone_Resistance(r, 0, doc, detail - 1);
        Print_OLI_Text(doc, "\n");
      }
    }
  }
  if (doc && detail >= 1) {
    Print_OLI_Text(doc, "%s  V╬\\Rd,cp╬r = V╬\\Rk,cp╬r/└╬\\Mc╬r = %.2lf kN", Line_Prefix,
                   r->V_Rd_cp * 0.001);
    Print_Gamma_Mc(run, gamma_c);
  }
  const Bolted_Check_Line line = {"F╬\\v,Ed╬r", "V╬\\Rd,cp╬r", "V╬\\Rd,cp╬r", 0};
  // The whole F_Ed is compared here, while the concrete interaction uses the force per shear
  // plane.
  Print_Bolted_Check_Line(run, line, 0, r->F_Ed, "", r->V_Rd_cp, 0);
  End_Bolted_Check(run, indent);
}

// Works like the pry-out check but with the tension force F_t_Ed, and uses the cone resistance of
// variant 0 for every anchorage.
void Check_Bolted_Concrete_Cone(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  const double N_Rk_c = Cone_Resistance(r, run->detail);
  if (N_Rk_c <= 0.001) return;
  const double gamma_c = Gamma_c();
  r->N_Rd_c = Divided(N_Rk_c, gamma_c);

  const double indent =
      Begin_Bolted_Check(run, BOLT_TITLE_STAND_ALONE, "kegelförmiger Betonausbruch", nullptr);
  FILE *doc = run->document;
  if (doc) {
    // Second pass of the same calculation, now with the document, to print how N_Rk,c comes about.
    Calc_Anchor_Concrete_Cone_Resistance(r, 0, doc, run->detail);
    if (run->detail >= 1) {
      Print_OLI_Text(doc, "%s  N╬\\Rd,c╬r = N╬\\Rk,c╬r/└╬\\Mc╬r = %.2lf kN", Line_Prefix,
                     r->N_Rd_c * 0.001);
      Print_Gamma_Mc(run, gamma_c);
    }
  }
  const Bolted_Check_Line line = {"F╬\\t,Ed╬r", "N╬\\Rd,c╬r", "N╬\\Rd,c╬r", 0};
  Print_Bolted_Check_Line(run, line, 0, r->F_t_Ed, "", r->N_Rd_c, 0);
  End_Bolted_Check(run, indent);
}

// Combines the shear and tension utilisations of the fastener itself. Both resistances must
// already be in the record; with only one of them there is nothing to combine and the function
// returns silently.
void Check_Bolted_Interaction(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!run->verify || !(r->F_v_Rd > 0.001 && r->F_t_Rd > 0.001)) return;
  const int with_plate = Is_Anchor_With_Plate(r);
  char title[80];
  snprintf(title, sizeof title, "%s%s",
           with_plate ? "Kombination von Querlast mit Zug" : "Kombination von Abscheren und Zug",
           Is_Anchor(r) ? " (Stahlbruch)" : "");
  const double indent = Begin_Bolted_Check(run, BOLT_TITLE_STAND_ALONE, title, nullptr);
  FILE *doc = run->document;

  const double beta_v = Shear_Per_Plane(r) / r->F_v_Rd;
  const double beta_t = r->F_t_Ed / r->F_t_Rd;
  double U;
  if (!with_plate) {
    // Linear rule: tension counts with 1/1.4 of its utilisation. For beta_v = 0.5 and beta_t = 0.7
    // the sum is 0.5 + 0.5 = 1.0. Tension alone could reach 1.4 here, so the separate tension
    // check remains necessary.
    U = beta_v + beta_t / 1.4;
  } else {
    // The lever arm counts only when its switch is set; a value left in the record with the switch
    // off is treated as 0.
    const double e = r->lever_arm_switch ? r->lever_arm : 0.0;
    if (e <= 0.5 * r->fastener.d + 0.001) {
      // Quadratic rule for anchors with plate: 0.6 and 0.8 give 0.36 + 0.64 = 1.0. It applies up
      // to a lever arm of half the diameter, for example 10 mm at d = 20 mm, with 0.001 mm of
      // tolerance.
      U = beta_v * beta_v + beta_t * beta_t;
    } else {
      if (doc)
        Print_OLI_Text(doc, "%sQuerlast mit Hebelarm: Nachweis nicht erforderlich\n", Line_Prefix);
      // Zero falls between the two limits tested below, so neither an error nor a verdict is
      // issued.
      U = 0.0;
    }
  }
  // Stored before the clamp: the record keeps, say, 1.0004, while the output and the maximum
  // utilisation work with 1.0.
  r->U_interaction = U;
  if (U < -0.001) {
    if (doc)
      Print_OLI_Text(doc, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", Line_Prefix, Verdict_Red_Mark());
    r->result_flags |= INTERACTION_FLAGS;
  } else if (U > 0.001) {
    U = Clamp_At_One(U);
    if (doc) {
      if (with_plate)
        Print_OLI_Text(doc, "%s(%s/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/F╬\\t,Rd╬r)² = %.3lf  %s  1",
                       Line_Prefix, Shear_Symbol(r), U, Relation_Sign_LE(U, 1.0));
      else
        Print_OLI_Text(doc, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1",
                       Line_Prefix, Shear_Symbol(r), Mult_Dot, U, Relation_Sign_LE(U, 1.0));
      Print_OLI_Text(doc, "  %s\n", U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
    }
    // Done outside the document test, so that the maximum utilisation is also updated in a run
    // without output.
    Raise_Bolted_U_Max(r, U);
  }
  End_Bolted_Check(run, indent);
}

// Needs V_Rd_cp from the pry-out check and N_Rd_c from the cone check, so it must run after both.
void Check_Bolted_Concrete_Interaction(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!run->verify || !(r->V_Rd_cp > 0.001 && r->N_Rd_c > 0.001)) return;
  const double indent = Begin_Bolted_Check(
      run, BOLT_TITLE_STAND_ALONE, "Kombination von Querlast mit Zug (Betonbruch)", nullptr);
  FILE *doc = run->document;
  const double beta_V = Shear_Per_Plane(r) / r->V_Rd_cp;
  const double beta_N = r->F_t_Ed / r->N_Rd_c;
  // Two alternative criteria. With both shares at 0.6 the power form gives 0.465 + 0.465 = 0.930
  // and the linear one 1.2/1.2 = 1.0. With 0.9 and 0.2 it is 0.943 against 0.917, so either of
  // them can be the more favourable one.
  const double U1 = Clamp_At_One(Power_1_5(beta_N) + Power_1_5(beta_V));
  const double U2 = Clamp_At_One((beta_V + beta_N) / 1.2);
  if (doc) {
    if (U1 > 0.001)
      Print_OLI_Text(doc, "%s(%s/V╬\\Rd,cp╬r)╬/1.5╬r + (F╬\\t,Ed╬r/N╬\\Rd,c╬r)╬/1.5╬r = %.3lf",
                     Line_Prefix, Shear_Symbol(r), U1);
    if (U2 > 0.001)
      Print_OLI_Text(doc, "  oder  (%s/V╬\\Rd,cp╬r + F╬\\t,Ed╬r/N╬\\Rd,c╬r)/1.2 = %.3lf\n",
                     Shear_Symbol(r), U2);
  }
  double U = 0.0;
  // Meeting one criterion is enough, hence the smaller value. A value of 0.001 or less is kept out
  // of the minimum, so that it cannot displace the other one.
  if (U1 > 0.001 && U2 > 0.001)
    U = fmin(U1, U2);
  else if (U2 > 0.001)
    U = U2;
  else if (U1 > 0.001)
    U = U1;
  if (U < -0.001) {
    if (doc)
      Print_OLI_Text(doc, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", Line_Prefix, Verdict_Red_Mark());
    r->result_flags |= INTERACTION_FLAGS;
  } else {
    if (doc) {
      Print_OLI_Text(doc, "%s ê  Ausnutzung U = %.3lf  %s  1", Line_Prefix, U,
                     Relation_Sign_LE(U, 1.0));
      Print_OLI_Text(doc, "  %s\n", U > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
    }
    Raise_Bolted_U_Max(r, U);
  }
  End_Bolted_Check(run, indent);
}

void Check_Bolted_Block_Tearing(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!r->angle_block_tearing) return;
  FILE *doc = run->document;
  const double indent =
      Begin_Bolted_Check(run, BOLT_TITLE_STAND_ALONE, "Blockversagen von Schraubengruppen", nullptr,
                         "Schubversagen in Kombination mit Zugversagen des Blechs");
  if (doc && run->detail > 1)
    Print_OLI_Text(doc, "%sBemessungswert für den Widerstand gegen Blockversagen:\n", Line_Prefix);
  const Safety_Factor_Record *s = r->safety;
  // The switch for a centric group becomes a plain 1 or 0. Yield and tensile strength come from
  // plate 1, and without a safety record both partial factors are passed as 0.
  r->V_eff_Rd = Calc_Block_Tearing_Resistance(
      (r->options & BOLT_OPTION_CENTRIC_GROUP) ? 1 : 0, 1.0, r->A_nt, r->A_nv, r->A_gv,
      r->plate_1.material.design_fy, r->plate_1.material.design_fu, s ? s->gamma_M0 : 0.0,
      s ? s->gamma_M2 : 0.0, doc, run->detail);
  const Bolted_Check_Line line = {"V╬\\eff,Ed╬r", "V╬\\eff,Rd╬r", "V╬\\eff,Rd╬r",
                                  BOLT_CHECK_FAILED};
  Print_Bolted_Check_Line(run, line, 0, r->V_eff_Ed, "", r->V_eff_Rd, 0);
  End_Bolted_Check(run, indent);
}

void Check_Bolted_Angle(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  if (!r->angle_one_leg) return;
  FILE *doc = run->document;
  const Bolt_Record *bolt = &r->fastener;
  const int n = r->bolts_per_row;
  const double indent = Begin_Bolted_Check(
      run, BOLT_TITLE_STAND_ALONE, "Einseitig angeschlossene Winkel unter Zugbeanspruchung",
      nullptr, "und andere unsymmetrisch angschlossene Bauteile");
  if (doc && run->detail > 1) {
    Print_OLI_Text(doc,
                   "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen "
                   "Winkels:\n",
                   Line_Prefix);
    Print_OLI_Text(doc, "%sAnschluss mit %d Schraube%s:\n", Line_Prefix, n, n > 1 ? "n" : "");
  }
  // Hole diameter from the nominal diameter plus clearance: d = 16 mm with a normal clearance of 2
  // mm gives 18 mm, an oversize hole with an allowance of 4 mm gives 20 mm.
  const double d0 =
      bolt->d + (bolt->Hole_Type == BOLT_HOLE_OVERSIZE ? bolt->Hole_Allowance : bolt->Delta_d);
  const Plate_Record *plate = &r->plate_1;
  // All geometry is that of plate 1, which therefore has to be the angle. The block tearing switch
  // is passed along as well, so this result can depend on it.
  r->N_u_Rd = Calc_Angle_Single_Leg_Resistance(
      n, r->e1_1, r->p1, r->e2_1, d0, plate->t, r->angle_net_area, plate->material.design_fy,
      plate->material.design_fu, r->safety ? r->safety->gamma_M2 : 0.0, r->angle_block_tearing, doc,
      run->detail);
  const Bolted_Check_Line line = {"N╬\\Ed╬r", "N╬\\u,Rd╬r", "N╬\\u,Rd╬r", BOLT_CHECK_FAILED};
  Print_Bolted_Check_Line(run, line, 0, r->N_Ed, "", r->N_u_Rd, 1);
  End_Bolted_Check(run, indent);
}

void Check_Bolted_Thread_Engagement(const Bolted_Check_Run *run) {
  Bolted_Connection_Record *r = run->record;
  // Applies only to bolts in a threaded hole and only when verification is requested; anchors are
  // excluded even if the hole is marked as threaded.
  if (!run->verify || Is_Anchor(r) || !r->fastener.Threaded_Hole) return;
  const double indent = Begin_Bolted_Check(run, BOLT_TITLE_STAND_ALONE,
                                           "Einschraubtiefe bei Bohrlöchern mit Gewinde", nullptr);
  // The thread is cut in plate 2, so its material is the one examined. There is no check line
  // here, hence a nonzero return value is turned into the result flags directly, with or without a
  // document.
  if (Check_Tapped_Hole_Engagement(&r->plate_2.material, r, run->document, run->detail))
    r->result_flags |= BOLT_CHECK_FAILED | BOLT_CHECK_THREAD_ENGAGEMENT;
  End_Bolted_Check(run, indent);
}
