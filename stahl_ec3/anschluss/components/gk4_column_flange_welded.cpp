// EN 1993-1-8, Table 6.1
// Basic component 4, welded beam flange on the column flange: the
// unstiffened flange with its effective width, stiffeners of limited length
// verified as ribs, and intermediate stiffeners over the web height.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/safety.h"
#include "material/weld.h"
#include "material/welded_connection.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/anschluss/components/rib_connection_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

// Finds the tension resistance of a column flange with a welded beam flange and stores it with its
// effective width in the record. Stiffeners over the full web height are tried first and, if their
// welds hold, settle the result alone. Shorter stiffeners are checked as ribs, and their force is
// then compared with that of the unstiffened flange, the larger one being kept. Stiffeners found
// ineffective leave zeros behind, which sends the control flow on to the unstiffened flange.
// Forces stay in N and lengths in mm; the factors 0.001 and 0.01 in the prints convert to kN and
// cm².
const double INPUT_LIMIT = 0.01;
// Serves both as zero test for divisors and inputs and as tolerance on utilisations, so a ratio of
// 1.0005 still passes.
const double TINY = 0.001;
// Upper bound for the load reduction below, which has no guarantee of its own to converge.
const int MAX_LENGTH_ROUNDS = 99;

void Heading(FILE *document, int detail, const char *text) {
  // Level 1 gives a plain line with a colon, higher levels a marked heading without one.
  if (!document || detail < 1) return;
  if (detail > 1)
    Print_OLI_Text(document, "%s╬H%s\n", Line_Prefix, text);
  else
    Print_OLI_Text(document, "%s%s:\n", Line_Prefix, text);
}

// Intermediate stiffeners over the web height; the result in *F, *b_eff.
// Returns 1 when the stiffener welds fail the check (stiffener ignored).
int Intermediate_Stiffeners(Gk4_Column_Flange_Bending_Record *r, double f_u_FM, double b_st,
                            int b_st_defaulted, FILE *document, int detail, double *F,
                            double *b_eff) {
  const Plate_Record *st = &r->Stiffener_Plate;
  // Two outstands and the web between them act as one strip. With b_st = 136, t_wc = 8 and t_st =
  // 10 the area is 280·10 = 2800 mm², and at 235 N/mm² and a factor of 1.0 the force is 658 kN.
  // The whole strip is taken with the strength of the stiffener.
  const double A_st = (2.0 * b_st + r->t_wc) * st->t;
  const double f_y = st->material.design_fy;
  *F = r->gamma_M0 > TINY ? A_st * f_y / r->gamma_M0 : 0.0;
  *b_eff = 2.0 * b_st + r->t_wc;
  if (document && detail >= 1) {
    Heading(document, detail, "Verstärkung des Flanschs durch zwischenliegende Quersteifen");
    Print_OLI_Text(document,
                   "%sFläche der Steifen einschl. Steg A╬\\st╬r = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r "
                   "= %.2lf cm²\n",
                   Line_Prefix, Mult_Dot, Mult_Dot, A_st * 0.01);
    Print_OLI_Text(
        document,
        "%sTragfähigkeit eines ausgesteiften Stützenflanschs mit Biegung F╬\\t,fc,Rd╬r = "
        "A╬\\st╬r%sf╬\\y,st╬r / └╬\\M0╬r = %.2lf kN",
        Line_Prefix, Mult_Dot, *F * 0.001);
    if (detail > 1) Print_OLI_Text(document, ",  f╬\\y,st╬r = %.1lf N/mm²", f_y);
    Print_OLI_Text(document, "\n");
    if (detail > 1) {
      Print_OLI_Text(document, "%seffektive Länge b╬\\eff,b,fc╬r = 2%sb╬\\st╬r+t╬\\wc╬r = %.1lf mm",
                     Line_Prefix, Mult_Dot, *b_eff);
      if (b_st_defaulted) Print_OLI_Text(document, ",  b╬\\st╬r = %.1lf mm", b_st);
      Print_OLI_Text(document, "\n");
    }
  }
  // Without a resistance there is no force to check the welds for. The return value is still 0, so
  // the caller takes this zero as the result.
  if (*F <= INPUT_LIMIT) return 0;

  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  safety.gamma_M2 = r->gamma_M2;
  Welded_Connection_Record c;
  Init_Welded_Connection_Record(&c);
  // Only the address is stored, so the local safety record has to live until the check below is
  // done.
  c.safety = &safety;
  c.weld.a = r->a_st;
  // A weld as thick as the stiffener is treated as a fully penetrated butt weld, a thinner one as
  // fillet weld. For t = 10, a_st = 10 gives a butt weld and a_st = 5 fillets.
  c.weld.type = r->a_st >= st->t - TINY ? WELD_BUTT : WELD_FILLET;
  c.weld.full_penetration = c.weld.type == WELD_BUTT;
  c.weld.opening_angle = 90.0;
  c.weld.full_length = 1;
  c.weld.l_w = *b_eff;
  // A filler strength of zero means none was chosen, and the weld record then keeps its initial
  // setting.
  if (f_u_FM > TINY) {
    c.weld.user_filler_strength = 1;
    c.weld.fu_FM = f_u_FM;
  }
  Copy_Plate_Record(st, &c.plate_2);
  Copy_Plate_Record(&r->Column_Flange, &c.plate_1);
  c.sides = WELD_BOTH_SIDES;
  c.load_input = WELD_LOAD_SECTION_FORCES;
  // The welds are checked for the full resistance of the strip, not for an acting force, which
  // this component does not know.
  c.N_Ed = *F;
  c.verify = 1;
  if (r->Weld_Method == 0) c.options |= WELD_OPTION_DIRECTIONAL;
  if (document && detail >= 1) {
    Heading(document, detail, "Nachweis der Schweißnähte am Flansch");
    Print_OLI_Text(document, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN,  l╬\\w╬r = %.1lf mm\n",
                   Line_Prefix, *F * 0.001, *b_eff);
  }
  const int failed = Check_Welded_Connection(&c, document, detail, 0, "w");
  // A negative utilisation counts as not determinable and is treated like a failed check. Both
  // outputs go back to zero, so that the caller continues with the unstiffened flange.
  if (failed || c.U < 0.0) {
    if (document)
      Print_OLI_Text(document, "%sSteifen nicht wirksam %s\n", Line_Prefix, Verdict_Violet_Mark());
    *F = *b_eff = 0.0;
    return 1;
  }
  // An overloaded weld does not discard the stiffener; the weld resistance takes the place of the
  // strip resistance instead.
  if (c.U > 1.0 + TINY) {
    *F = 2.0 * c.F_w_Rd * *b_eff * 0.001;
    Weld_Governs = 1;
    if (document && detail >= 1)
      Print_OLI_Text(
          document,
          "%sTragfähigkeit der Schweißnähte maßgebend F╬\\t,fc,Rd╬r = 2%sF╬\\w,Rd╬r%sa = "
          "%.2lf kN\n",
          Line_Prefix, Mult_Dot, Mult_Dot, *F * 0.001);
  }
  return 0;
}

// The column section for the rib check: the given profile or an I-section
// from the record's dimensions.
void Column_Section(const Gk4_Column_Flange_Bending_Record *r, Profile_Record *p) {
  // A given profile is copied whole, and none of the single dimensions of the record are used
  // then.
  if (r->Profiles_Given) {
    *p = r->Column_Profile;
    return;
  }
  Init_Profile_Record(p);
  p->profile_class = PROFILE_CLASS_CATALOGUE;
  p->type = PROFILE_TYPE_I;
  p->rolled = 1;
  // Rebuilds the depth from the clear web, two roots and two flanges: 196 + 2·13 + 2·24 = 270 mm.
  // It needs d_c, which matters only on this path without a profile.
  p->h = r->d_c + 2.0 * r->Column_Flange.t + 2.0 * r->s;
  p->b_fo = p->b_fu = r->Column_Flange.b;
  p->t_fo = p->t_fu = r->Column_Flange.t;
  p->t_w = r->t_wc;
  p->r_o = p->r_u = r->s;
  Copy_Steel_Material_Record(&r->Column_Flange.material, &p->material);
  Check_Profile_Record(p, nullptr, 0, nullptr);
}

// Stiffeners of limited length; the stiffened value in *F, *b_eff (0 when
// the stiffeners do not count).
void Short_Stiffeners(Gk4_Column_Flange_Bending_Record *r, double f_u_FM, double b_st,
                      FILE *document, int detail, double *F, double *b_eff) {
  *F = *b_eff = 0.0;
  const Plate_Record *st = &r->Stiffener_Plate;
  // A cut-out that is not given is assumed as 1.5 times the root: s = 24 gives 36 mm.
  const double c = r->c_st <= TINY ? 1.5 * r->s : r->c_st;
  const double l_short = 2.0 * std::max(r->c_st, r->s);
  // Stops before the length search. The outputs were zeroed on entry, so each early return here
  // means that the stiffeners do not count.
  if (st->l <= l_short - 0.1) {
    if (document)
      Print_OLI_Text(document,
                     "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n",
                     Line_Prefix, l_short);
    return;
  }
  Heading(document, detail, "Länge der Steifen");
  const double f_y = r->Column_Flange.material.design_fy;
  // Starts from the yield force of the whole column flange section as the upper limit; the steps
  // below can only lower it.
  double F_Ed =
      r->gamma_M0 > TINY ? r->Column_Flange.b * r->Column_Flange.t * f_y / r->gamma_M0 : 0.0;
  double l_min = 0.0;
  // Lowers the force until the stiffener is long enough for it. If 125 mm are required and 100 mm
  // exist, the force is scaled by 100/125 = 0.8 and the length is worked out again. A failed call
  // without a usable length ends the loop, since there is nothing to scale with. The rounds run
  // without document, so the trial values do not appear in the output.
  for (int round = 0; round < MAX_LENGTH_ROUNDS; ++round) {
    if (Calc_Required_Stiffener_Length(1, st, c, r->t_wc, F_Ed, f_y, r->gamma_M0, "w", &l_min,
                                       nullptr, 0) &&
        l_min <= TINY)
      break;
    if (l_min <= st->l + TINY) break;
    F_Ed *= st->l / l_min;
  }
  if (document && detail >= 1)
    Print_OLI_Text(document, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN\n", Line_Prefix, F_Ed * 0.001);
  // Repeats the calculation with the final force, this time with output. Its status decides, so a
  // search that ended without success is caught here.
  if (Calc_Required_Stiffener_Length(1, st, c, r->t_wc, F_Ed, f_y, r->gamma_M0, "w", &l_min,
                                     document, detail)) {
    if (document)
      Print_OLI_Text(document,
                     "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n",
                     Line_Prefix, l_min);
    return;
  }
  Profile_Record column;
  Column_Section(r, &column);
  // The rib check numbers its methods the other way round: directional is 1 there and 0 in
  // Weld_Method.
  const int rib_method = r->Weld_Method == 0 ? 1 : 0;
  double U = 0.0;
  int failed = Check_Rib_Connection(&column, RIB_TENSION, 1, rib_method, F_Ed, 2, st, r->c_st,
                                    r->a_st, r->a_st, 0.0, f_u_FM, r->gamma_M0, r->gamma_M2, &U,
                                    nullptr, document, detail);
  // One correction is made: at U = 1.25 the force drops to 80 % and the check is repeated with it.
  // If the second check still exceeds 1, the stiffeners are dropped altogether.
  if (!failed && U > 1.0 + TINY) {
    F_Ed /= U;
    if (document && detail >= 1)
      Print_OLI_Text(document, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN\n", Line_Prefix, F_Ed * 0.001);
    failed = Check_Rib_Connection(&column, RIB_TENSION, 1, rib_method, F_Ed, 2, st, r->c_st,
                                  r->a_st, r->a_st, 0.0, f_u_FM, r->gamma_M0, r->gamma_M2, &U,
                                  nullptr, document, detail);
  }
  if (failed || U > 1.0 + TINY) {
    if (document)
      Print_OLI_Text(document, "%sSteifen nicht wirksam %s\n", Line_Prefix, Verdict_Violet_Mark());
    return;
  }
  *F = F_Ed;
  *b_eff = 2.0 * b_st + r->t_wc;
  if (document && detail >= 1) {
    Print_OLI_Text(
        document,
        "%sTragfähigkeit eines ausgesteiften Stützenflanschs mit Biegung╬r F╬\\t,fc,Rd╬r "
        "= F╬\\t,Ed╬r = %.2lf kN",
        Line_Prefix, *F * 0.001);
    if (detail > 1) Print_OLI_Text(document, ",  b╬\\eff,b,fc╬r = %.1lf mm", *b_eff);
    // Ends with a heading for the control, because the caller goes on to print the unstiffened
    // flange for comparison.
    Print_OLI_Text(document, "\n%sKontrolle:\n", Line_Prefix);
  }
}

} // namespace

// Returns the width only if it reaches the required share of the beam flange and the welds carry
// the yield force on it. A zero also covers a missing beam flange or missing strengths, so the
// caller cannot tell the reasons apart except from the output.
double Calc_Gk4_Welded_Flange_Beff(const Plate_Record *beam_flange, int weld_method, FILE *document,
                                   double b_c, double t_f, double t_w, double s, double f_yf,
                                   double a, double f_u_FM, double gamma_M0, double gamma_M2,
                                   int detail) {
  if (!beam_flange) return 0.0;
  const double t_p = beam_flange->t, b_p = beam_flange->b;
  const double f_yp = beam_flange->material.design_fy, f_up = beam_flange->material.design_fu;
  if (t_p < TINY || f_yp < TINY || f_up < TINY) return 0.0;
  const double k_raw = (t_f / t_p) * (f_yf / f_yp);
  // A column flange that is thicker or stronger than the beam flange brings no extra width. With
  // 13 mm against 12.5 mm in equal steel the ratio is 1.04 and k stays 1.
  const double k = std::min(k_raw, 1.0);
  // For t_w = 8, s = 24, t_f = 13 and k = 1 this gives 8 + 48 + 91 = 147 mm.
  double b_eff = t_w + 2.0 * s + 7.0 * k * t_f;
  if (document && detail > 1) {
    Print_OLI_Text(
        document,
        "%sBeiwert k = (t╬\\f╬r/t╬\\p╬r)%s(f╬\\yf╬r/f╬\\yp╬r) = %.2lf %s 1.0  ê  k = %.2lf\n",
        Line_Prefix, Mult_Dot, k_raw, Relation_Sign_LE(k_raw, 1.0), k);
    Print_OLI_Text(document,
                   "%s  f╬\\yf╬r = %.1lf N/mm²,  f╬\\yp╬r = %.1lf N/mm²,  t╬\\f╬r = %.1lf mm,  "
                   "t╬\\p╬r = %.1lf mm\n",
                   Line_Prefix, f_yf, f_yp, t_f, t_p);
    Print_OLI_Text(document,
                   "%swirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = t╬\\w╬r + "
                   "2%ss + 7%sk%st╬\\f╬r = %.1lf mm,  t╬\\w╬r = %.1lf mm,  s = %.1lf mm\n",
                   Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, b_eff, t_w, s);
  } else if (document && detail == 1) {
    Print_OLI_Text(document,
                   "%swirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = t╬\\w╬r + "
                   "2%ss + 7%sk%st╬\\f╬r = %.1lf mm,  k = %.2lf\n",
                   Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, b_eff, k);
  }
  // Both caps come before the minimum check, which must judge the width that is really available
  // on beam and column.
  if (b_eff > b_p) {
    b_eff = b_p;
    if (document && detail >= 1)
      Print_OLI_Text(document, "%sb╬\\eff╬r > b╬\\p╬r  ê  b╬\\eff╬r = b╬\\p╬r = %.1lf mm\n",
                     Line_Prefix, b_eff);
  }
  if (b_eff > b_c) {
    b_eff = b_c;
    if (document && detail >= 1)
      Print_OLI_Text(document, "%sb╬\\eff╬r > b╬\\c╬r  ê  b╬\\eff╬r = b╬\\c╬r = %.1lf mm\n",
                     Line_Prefix, b_eff);
  }
  // With f_y = 235, f_u = 360 and b_p = 260 at least 169.7 mm are needed, so the 147 mm from above
  // are refused. For b_p = 200 the limit is 130.6 mm and they pass.
  const double required = (f_yp / f_up) * b_p;
  if (b_eff < required - TINY) {
    if (document) {
      Print_OLI_Text(document,
                     "%sb╬\\eff╬r = %.2lf mm ╬H<╬r (f╬\\yp╬r/f╬\\up╬r)%sb╬\\p╬r = %.1lf mm",
                     Line_Prefix, b_eff, Mult_Dot, required);
      if (detail > 1)
        Print_OLI_Text(document, ",  f╬\\up╬r = %.1lf N/mm²,  b╬\\p╬r = %.1lf mm", f_up, b_p);
      Print_OLI_Text(document, "  ê  Verfahren nicht anwendbar %s\n", Verdict_Red_Mark());
    }
    return 0.0;
  }
  if (document && detail >= 1) {
    Print_OLI_Text(document, "%sb╬\\eff╬r = %.2lf mm  ‗  (f╬\\yp╬r/f╬\\up╬r)%sb╬\\p╬r = %.1lf mm",
                   Line_Prefix, b_eff, Mult_Dot, required);
    if (detail != 1)
      Print_OLI_Text(document, ",  f╬\\up╬r = %.1lf N/mm²,  b╬\\p╬r = %.1lf mm", f_up, b_p);
    Print_OLI_Text(document, "  %s\n", Verdict_Ok_Violet());
  }

  // The welds of the beam flange carry its yield force.
  if (b_eff <= TINY || a <= 0.1 || gamma_M0 <= 0.1 || gamma_M2 <= 0.1) return b_eff;
  // Force and weld resistance both grow linearly with b_eff, so the utilisation depends on throat,
  // thickness and strengths, not on the width.
  const double F_Ed = b_eff * t_p * f_yp / gamma_M0;
  double F_Rd;
  const char *formula;
  // A throat equal to the flange thickness means a butt weld, which counts once; the fillets below
  // count on both sides of the flange.
  if (a > t_p - TINY) {
    F_Rd =
        Calc_Butt_Weld_Strength(beam_flange, beam_flange, f_u_FM, gamma_M2, nullptr, 0) * a * b_eff;
    formula = " = f╬\\sw,d╬r%sa%sb╬\\eff╬r";
  } else if (weld_method == 1) {
    F_Rd = 2.0 *
           Calc_Fillet_Weld_Shear_Strength(beam_flange, beam_flange, f_u_FM, gamma_M2, nullptr, 0) *
           a * b_eff;
    formula = " = 2%sf╬\\vw,d╬r%sa%sb╬\\eff╬r";
  } else {
    // Two fillets under a transverse force F have equal normal and shear stress F/(2·√2·a·b) in
    // the throat. The equivalent stress is twice that, F/(√2·a·b), which explains the factor √2 in
    // place of 2.
    F_Rd = std::sqrt(2.0) *
           Calc_Fillet_Weld_Strength_Cond1(beam_flange, beam_flange, f_u_FM, gamma_M2, nullptr, 0) *
           a * b_eff;
    formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa%sb╬\\eff╬r";
  }
  // The value -1 marks a weld resistance that could not be determined. Ratios just above 1 are set
  // to 1, so that the printed relation sign agrees with the verdict.
  double U = F_Rd > TINY ? F_Ed / F_Rd : -1.0;
  if (U > 1.0 && U < 1.0 + TINY) U = 1.0;
  // An undeterminable weld resistance fails like an overloaded weld.
  const int fails = U > 1.0 + TINY || U < 0.0;
  if (document && detail >= 1) {
    Print_OLI_Text(document, "%sNachweis der Schweißnähte:\n", Line_Prefix);
    Print_OLI_Text(document,
                   "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\eff╬r%st╬\\p╬r%sf╬\\yp╬r/"
                   "└╬\\M0╬r = %.2lf kN\n",
                   Line_Prefix, Mult_Dot, Mult_Dot, F_Ed * 0.001);
    Print_OLI_Text(document, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r", Line_Prefix);
    // The formula text is itself the format string, so the number of arguments has to match its
    // placeholders: two for the butt weld, three for the fillets.
    if (a > t_p - TINY)
      Print_OLI_Text(document, formula, Mult_Dot, Mult_Dot);
    else if (weld_method == 1)
      Print_OLI_Text(document, formula, Mult_Dot, Mult_Dot, Mult_Dot);
    else
      Print_OLI_Text(document, formula, Mult_Dot, Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN", F_Rd * 0.001);
    if (detail != 1) Print_OLI_Text(document, ",  a = %.1lf mm", a);
    Print_OLI_Text(document, "\n%sNachweis: F╬\\Ed╬r/F╬\\Rd╬r = %.3lf  %s  1", Line_Prefix, U,
                   Relation_Sign_LE(U, 1.0));
    if (fails)
      Print_OLI_Text(document, "  ê  Verfahren nicht anwendbar %s\n", Verdict_Red_Mark());
    else
      Print_OLI_Text(document, "\n");
  } else if (document && fails) {
    Print_OLI_Text(document, "%sNachweis der Schweißnähte: U╬\\w╬r = %.3lf > 1", Line_Prefix, U);
    Print_OLI_Text(document, "  ê  Verfahren nicht anwendbar %s\n", Verdict_Red_Mark());
  }
  return fails ? 0.0 : b_eff;
}

// Writes F_t_fc_Rd and b_eff_b_fc only when a resistance was found; on the last failure path they
// stay as they came in, so the results should be cleared before the call.
int Compute_Gk4_Welded_Column_Flange(Gk4_Column_Flange_Bending_Record *r, FILE *document,
                                     int detail) {
  if (!r) return 1;
  if (!document) detail = 0;
  // The filler metal counts only with a nonzero EC3_NAD_Version; otherwise 0 tells the weld checks
  // that none is chosen.
  const double f_u_FM = EC3_NAD_Version != 0 && r->Use_Filler_Metal ? r->f_u_FM : 0.0;
  const Plate_Record *st = &r->Stiffener_Plate;
  const int b_st_defaulted = st->b < INPUT_LIMIT;
  // Without a given width the stiffeners reach to the flange edge: (280 - 8)/2 = 136 mm on each
  // side.
  const double b_st = b_st_defaulted ? (r->Column_Flange.b - r->t_wc) / 2.0 : st->b;
  const double web_height = r->d_c + 2.0 * r->s;

  double F_stiff = 0.0, b_stiff = 0.0;
  // A length of zero stands for the full height between the flanges, for example 196 + 2·24 = 244
  // mm. A given length counts as full from 0.01 mm below that; a shorter one goes to the rib
  // check.
  if (r->Stiffeners_Present && (st->l < INPUT_LIMIT || st->l > web_height - INPUT_LIMIT)) {
    if (!Intermediate_Stiffeners(r, f_u_FM, b_st, b_st_defaulted, document, detail, &F_stiff,
                                 &b_stiff)) {
      // Ends the calculation here, so with effective full-height stiffeners the unstiffened flange
      // is neither computed nor printed.
      r->F_t_fc_Rd = F_stiff;
      r->b_eff_b_fc = b_stiff;
      return Check_Component_Resistance(document, r->F_t_fc_Rd);
    }
  } else if (r->Stiffeners_Present) {
    Short_Stiffeners(r, f_u_FM, b_st, document, detail, &F_stiff, &b_stiff);
  }

  const double b_eff = Calc_Gk4_Welded_Flange_Beff(
      &r->Beam_Flange, r->Weld_Method, document, r->Column_Flange.b, r->Column_Flange.t, r->t_wc,
      r->s, r->Column_Flange.material.design_fy, r->a_f, f_u_FM, r->gamma_M0, r->gamma_M2, detail);
  if (b_eff > TINY) {
    const int ultimate = r->Ultimate_Flange_Strength;
    const double f =
        ultimate ? r->Beam_Flange.material.design_fu : r->Beam_Flange.material.design_fy;
    const double F = r->gamma_M0 > TINY ? b_eff * r->Beam_Flange.t * f / r->gamma_M0 : 0.0;
    r->F_t_fc_Rd = F;
    r->b_eff_b_fc = b_eff;
    // The stiffeners decide only when they give a larger force; on a tie the unstiffened value
    // stays. With 400 kN unstiffened and 550 kN stiffened the result is 550 kN, together with the
    // stiffened width.
    const int stiffened_governs = F_stiff > TINY && F < F_stiff - TINY;
    if (document && detail >= 1) {
      Print_OLI_Text(document,
                     "%s%sTragfähigkeit eines nicht ausgesteiften Stützenflanschs mit Biegung╬r  ",
                     Line_Prefix, detail > 1 ? "╬H" : "");
      if (ultimate)
        Print_OLI_Text(document,
                       "F╬\\t,fc,Rd╬r = (b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\u,fb╬r) / └╬\\Mu╬r = ",
                       Mult_Dot, Mult_Dot);
      else
        Print_OLI_Text(document,
                       "F╬\\t,fc,Rd╬r = (b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\y,fb╬r) / └╬\\M0╬r = ",
                       Mult_Dot, Mult_Dot);
      Print_OLI_Text(document, "%.1lf kN", F * 0.001);
      if (detail > 1) Print_OLI_Text(document, ",  b╬\\eff,b,fc╬r = b╬\\eff╬r = %.1lf mm", b_eff);
      if (F_stiff > TINY && !stiffened_governs) Print_OLI_Text(document, " (maßgebend)");
      Print_OLI_Text(document, "\n");
    }
    if (stiffened_governs) {
      r->F_t_fc_Rd = F_stiff;
      r->b_eff_b_fc = b_stiff;
      if (document && detail >= 1)
        Print_OLI_Text(
            document,
            "%s ê  Tragfähigkeit des ausgesteiften Stützenflanschs F╬\\t,fc,Rd╬r = %.2lf "
            "kN,  b╬\\eff,b,fc╬r = %.1lf mm\n",
            Line_Prefix, F_stiff * 0.001, b_stiff);
    }
  } else if (F_stiff > TINY) {
    // The method for the unstiffened flange does not apply, so the short stiffeners carry the
    // result alone.
    r->F_t_fc_Rd = F_stiff;
    r->b_eff_b_fc = b_stiff;
  } else {
    // The advice to add stiffeners is given only when there are none; if present ones proved
    // ineffective, that was already reported above.
    if (!r->Stiffeners_Present)
      Print_Failure_Message(document, "Der Anschluss ist auszusteifen (Stegsteifen)");
    return 1;
  }
  return Check_Component_Resistance(document, r->F_t_fc_Rd);
}
