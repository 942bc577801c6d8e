// EN 1993-1-8, 6.2.4, Table 6.2; rows of four bolts are outside EN 1993-1-8
// Design tension resistance of the equivalent T-stub: failure modes 1 to 3,
// prying forces, the alternative method, backing plates, the L-stub and the
// methods for rows with four bolts, the tension stiffener weld and the
// utilisation under given bolt forces.
#include <cmath>
#include <cstdio>

#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// Besides marking a length, moment or force as absent, the same value serves as the margin in
// comparisons such as max_F < F_T_Rd - TINY, so that two resistances equal up to rounding do not
// count as a change of the governing one.
const double TINY = 0.001; // mm, N: smaller values count as absent
const double SQRT2 = 1.4142135623730951;

// Working values of one resistance calculation.
struct Stub_Work {
  // A null doc silences the output but not the calculation: each result below is computed whether
  // or not it is printed.
  FILE *doc;
  int level;
  int four;     // four bolts per row
  int method;   // four-bolt method
  int kind;     // stub kind
  int ultimate; // plastic moments with f_u / gamma_M2
  // Lengths are in mm, forces in N and moments in Nmm throughout. The factors 0.001 and 1e-6 in
  // the print calls turn them into kN and kNm only for the text.
  double m, e_min;
  // Filled by Calc_Distance_n. Which of them are set depends on the method: n_1 and n_2 belong to
  // the textbook and report methods, m_s and n_s are the counterparts of m and n towards the beam
  // flange in the dissertation method. The unused ones stay 0.
  double n, n_1, n_2, m_s, n_s;
  double t_f, f, gamma;  // flange thickness, strength and factor of the moments
  double M_1, M_2;       // M_pl,1,Rd and M_pl,2,Rd
  double M_st1, M_st2;   // stiffener moments (four bolts, method 1, IH2)
  double M_bp;           // backing plates
  double F_t, F_sum;     // one bolt, all bolts of the stub
  double psi_F, psi_S;   // weighting of flange and web part (method 1)
  double rho_Fi, rho_Fa; // inner and outer share of the flange part
  // F_1 to F_3 belong to the three failure modes. F_4 is an extra limit of the textbook method
  // that is looked at only when mode 3 governs, and 0 means that there is no such limit.
  double F_1, F_2, F_3, F_4;
};

// Level 1 prints the formulas with their results, level 2 adds the input values and intermediate
// steps. Level 0 leaves just the lines that test doc alone.
int Shows(const Stub_Work &w, int level) {
  return w.doc && w.level >= level;
}

double Cube(double x) {
  return x * x * x;
}

// The result fields of a resistance that cannot be determined.
void Mark_Undetermined(T_Stub_Tension_Record *s) {
  // The bit is added with |=, so status bits already set survive. U_max = -1 cannot come from a
  // real utilisation; Print_Verdict_Block skips the utilisation line for it and does not accept it
  // as proven.
  s->T_Stub_Status |= T_STUB_STATUS_FAILED;
  s->U_max = -1.0;
  s->F_T_Rd = 0.0;
  s->l_eff_Governing = 0.0;
  s->psi_F = 0.0;
}

// A denominator of the alternative method: 0 or less when m is small
// against the washer, where the formula no longer holds.
int Denominator_Usable(double d) {
  return d > TINY;
}

// One plastic-moment line or the pair of lines for modes 1 and 2.
void Print_Moment_Lines(const Stub_Work &w, const char *name, const char *t_sub, const char *f_sub,
                        double l_1, double l_2, double M_1, double M_2, double t, double f) {
  // The sub- and superscripts are passed in so that the same text serves the flange (pl) and the
  // stiffener (pl,st). The moments arrive finished; nothing is calculated here.
  if (!Shows(w, 1)) return;
  const char *g_sub = w.ultimate ? "M2" : "M0";
  const char *d = Mult_Dot;
  // Lengths that differ by less than 0.1 mm would print the same moment twice, so one line then
  // covers both modes. The test further down for the separate mode 2 line must stay the exact
  // opposite of this one, or a line is lost or doubled.
  if (fabs(l_1 - l_2) < 0.1) {
    Print_OLI_Text(w.doc,
                   "%sfür Modus 1+2:  M╬\\%s,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / "
                   "└╬\\%s╬r = %.2lf kNm",
                   Line_Prefix, name, d, d, t_sub, d, f_sub, g_sub, M_1 * 1e-6);
  } else {
    Print_OLI_Text(
        w.doc,
        "%sfür Modus 1:  M╬\\%s,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / "
        "└╬\\%s╬r = %.2lf kNm",
        Line_Prefix, name, d, d, t_sub, d, f_sub, g_sub, M_1 * 1e-6);
  }
  // This continues the line begun above, which is why the line break follows only afterwards. The
  // mode 2 line does not repeat thickness, strength and factor because they are the same for both
  // modes.
  if (w.level >= 2)
    Print_OLI_Text(w.doc, ",  t╬\\%s╬r = %.1lf mm,  f╬\\%s╬r = %.1lf N/mm²,  └╬\\%s╬r = %.2lf",
                   t_sub, t, f_sub, f, g_sub, w.gamma);
  Print_OLI_Text(w.doc, "\n");
  if (fabs(l_1 - l_2) >= 0.1)
    Print_OLI_Text(
        w.doc,
        "%sfür Modus 2:  M╬\\%s,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / "
        "└╬\\%s╬r = %.2lf kNm\n",
        Line_Prefix, name, d, d, t_sub, d, f_sub, g_sub, M_2 * 1e-6);
}

// The distance n (and n_1, n_2, m_s, n_s of four-bolt rows).
void Calc_Distance_n(const T_Stub_Tension_Record *s, Stub_Work &w) {
  // Must run before the modes, which read n, n_1, n_2, m_s and n_s from the working values. Three
  // cases: ordinary rows and extension rows, inner four-bolt rows by the dissertation method, and
  // inner four-bolt rows by the other methods.
  const char *d = Mult_Dot;
  if (!w.four || w.kind == T_STUB_EXTENSION) {
    // The prying force acts at the plate edge at most, hence the limit e_min. With m = 40 mm, 1.25
    // m is 50 mm; an edge distance of 35 mm gives n = 35 mm, one of 60 mm gives n = 50 mm.
    w.n = fmin(w.e_min, 1.25 * w.m);
    if (Shows(w, 2))
      Print_OLI_Text(
          w.doc, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n",
          Line_Prefix, d, w.n, w.e_min, w.m);
  } else if (w.method == T_STUB_FOUR_BOLT_DISSERTATION) {
    w.n = 1.25 * w.m;
    // Without a distance m_2 to the beam flange, m_s and n_s stay 0. Calc_Prying_Modes takes that
    // as a sign that the flange part cannot be calculated and gives up before anything is divided
    // by m_s.
    if (s->m_2 > TINY) {
      w.m_s = s->m_2;
      w.n_s = 1.25 * w.m_s;
    }
    if (Shows(w, 2)) {
      Print_OLI_Text(w.doc, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", Line_Prefix, d, w.n, w.m);
      Print_OLI_Text(w.doc, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n",
                     Line_Prefix, d, w.n_s, w.m_s);
    }
  } else {
    // n_1 is the spacing from the inner to the outer bolt, n_2 the distance from the outer bolt to
    // the prying force. With w_2 = 50, e_min = 40 and m = 40 mm, n_2 = min(40, 100) = 40 mm and n
    // = min(50, 90) = 50 mm. Mode 2 of the textbook and report methods works with n_1 and n_2, the
    // alternative form of mode 1 with n.
    w.n_1 = s->w_2;
    w.n_2 = fmin(w.e_min, w.n_1 + 1.25 * w.m);
    w.n = fmin(1.25 * w.m, w.e_min + s->w_2);
    if (Shows(w, 2)) {
      Print_OLI_Text(w.doc, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n",
                     Line_Prefix, w.m, d, w.n);
      Print_OLI_Text(
          w.doc,
          "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf mm,  "
          "e╬\\min╬r = %.1lf mm\n",
          Line_Prefix, w.n_1, d, w.n_2, w.e_min);
    }
  }
}

// Plastic moments of flange, stiffener and backing plates.
void Calc_Plastic_Moments(const T_Stub_Tension_Record *s, Stub_Work &w, double body) {
  // Each moment is that of a rectangular plastic section of width l_eff and thickness t. With
  // l_eff = 200 mm, t = 15 mm, f = 235 N/mm² and a factor of 1.0 it is 0.25 * 200 * 225 * 235 =
  // 2643750 Nmm, printed as 2.64 kNm. The division by gamma relies on the check in
  // Compute_T_Stub_Tension that the factor is not zero.
  const double l_1 = s->l_eff_1, l_2 = s->l_eff_2;
  w.M_1 = 0.25 * l_1 * w.t_f * w.t_f * w.f / w.gamma;
  w.M_2 = 0.25 * l_2 * w.t_f * w.t_f * w.f / w.gamma;

  const Plate_Record &st = s->Stiffener_Plate;
  const double t_st = st.t;
  const double f_st = (w.ultimate ? st.material.design_fu : st.material.design_fy) / w.gamma;
  // The stiffener moments are formed only when all these conditions hold. Otherwise they stay 0,
  // and modes 1 and 2 recognise by that zero that the flange moment alone applies.
  const int stiffener = w.four && w.method == T_STUB_FOUR_BOLT_DISSERTATION && s->Inner_Row &&
                        s->Next_To_Stiffener && s->Four_Bolt_IH2;
  if (stiffener) {
    w.M_st1 = 0.25 * l_1 * t_st * t_st * f_st;
    w.M_st2 = 0.25 * l_2 * t_st * t_st * f_st;
  }
  // Backing plates count only for column flanges with fewer than four bolts per row. Their moment
  // uses the strength of the flange and the length of mode 1, since M_bp enters mode 1 and no
  // other mode.
  const int backing = !w.four && w.kind == T_STUB_COLUMN_FLANGE && s->Backing_Plates;
  if (backing) w.M_bp = 0.25 * l_1 * s->t_bp * s->t_bp * w.f / w.gamma;

  if (!Shows(w, 1)) return;
  if (w.level >= 2) {
    Print_OLI_Text(w.doc, "%saufnehmbare plastische Momente:\n", Line_Prefix);
    Set_OLI_Indent(body + 0.3);
  }
  Print_Moment_Lines(w, "pl", "f", w.ultimate ? "u" : "y", l_1, l_2, w.M_1, w.M_2, w.t_f, w.f);
  if (stiffener)
    Print_Moment_Lines(w, "pl,st", "st", w.ultimate ? "u,st" : "y,st", l_1, l_2, w.M_st1, w.M_st2,
                       t_st, w.ultimate ? st.material.design_fu : st.material.design_fy);
  if (backing) {
    const char *d = Mult_Dot;
    Print_OLI_Text(
        w.doc,
        "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%sf╬\\%s╬r) "
        "/ └╬\\%s╬r = %.2lf kNm",
        Line_Prefix, d, d, d, w.ultimate ? "u" : "y", w.ultimate ? "M2" : "M0", w.M_bp * 1e-6);
    if (w.level >= 2)
      Print_OLI_Text(w.doc, ",  f╬\\%s╬r = %.1lf N/mm²,  └╬\\%s╬r = %.2lf", w.ultimate ? "u" : "y",
                     w.f, w.ultimate ? "M2" : "M0", w.gamma);
    Print_OLI_Text(w.doc, "\n");
  }
  Set_OLI_Indent(body);
}

// F_t,Rd of one bolt and the sum over the stub.
void Calc_Bolt_Resistances(const T_Stub_Tension_Record *s, Stub_Work &w, double body) {
  // Calculates F_t for a single bolt and multiplies it by the n_sr bolts of a row and the n_b
  // rows. Two bolts per row, two rows and 90 kN per bolt give F_sum = 360 kN. Both values are kept
  // because the dissertation method needs the single bolt in mode 2.
  const Safety_Factor_Record *sf = s->Safety_Factors;
  if (Shows(w, 2)) {
    Print_OLI_Text(w.doc, "%sBemessungswert der Zugtragfähigkeit:\n", Line_Prefix);
    Set_OLI_Indent(body + 0.3);
  }
  if (Shows(w, 1)) Print_OLI_Text(w.doc, "%sZugtragfähigkeit einer Schraube:  ", Line_Prefix);
  // The bolt function writes its own formula into the line begun just before. A null document
  // suppresses that text while the resistance is still returned.
  w.F_t = Calc_Bolt_Tension_Resistance(&s->Bolt, s->Ultimate_Strength, sf->gamma_M2, sf->gamma_M7,
                                       Shows(w, 1) ? w.doc : nullptr, w.level);
  w.F_sum = s->n_sr * s->n_b * w.F_t;
  if (Shows(w, 1)) {
    Print_OLI_Text(w.doc, "\n");
    Print_OLI_Text(w.doc, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN",
                   Line_Prefix, s->n_sr, Mult_Dot, Mult_Dot, w.F_sum * 0.001);
    if (w.level >= 2) Print_OLI_Text(w.doc, ",  n╬\\b╬r = %d", s->n_b);
    Print_OLI_Text(w.doc, "\n");
  }
  Set_OLI_Indent(body);
}

// EN 1993-1-8, Table 6.2
// Mode 1; 1 when a denominator leaves the range of the formula.
int Calc_Mode_1(const T_Stub_Tension_Record *s, Stub_Work &w, double e_prime, double e_w) {
  // The result goes to w.F_1. There are three cases: inner four-bolt rows by the dissertation
  // method add a flange part and a web part, its extension rows have one part with e', and all
  // other stubs use the ordinary formulas with e_w and, where present, backing plates. On a return
  // of 1, F_1 has not been set, so the caller must not go on to compare the modes.
  const char *d = Mult_Dot;
  const int alternative = s->Alternative_Method;
  const double m = w.m, n = w.n;
  if (Shows(w, 1))
    Print_OLI_Text(w.doc, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", Line_Prefix);

  if (w.four && w.method == T_STUB_FOUR_BOLT_DISSERTATION && w.kind != T_STUB_EXTENSION) {
    // Flange part and web part of the row.
    double F_F, F_S;
    if (alternative) {
      // With n = 1.25 m the factor (m + n) / (2 n) is 0.9, so the denominator is m - 0.9 e'. For m
      // = 40 and e' = 10 mm it is 31 mm, and the numerator is 4 - 10 / 50 = 3.8: the force per
      // unit of moment rises from 4 / 40 = 0.100 to 3.8 / 31 = 0.123.
      const double den_F = w.m_s - (w.m_s + w.n_s) * e_prime / (2.0 * w.n_s);
      const double den_S = m - (m + n) * e_prime / (2.0 * n);
      // Both denominators are tested before either part is formed, because a single unusable one
      // makes the sum of flange and web part meaningless.
      if (!Denominator_Usable(den_F) || !Denominator_Usable(den_S)) return 1;
      F_F = w.M_1 * w.psi_F * (4.0 - e_prime / w.n_s) / den_F;
      F_S = w.M_1 * w.psi_S * (4.0 - e_prime / n) / den_S;
    } else {
      // Of the four yield moments, two lie in the end plate and two on the stiffener side. The
      // latter are capped by the weaker of both plates, so a thick stiffener adds nothing: with
      // M_st1 >= M_1 the formula returns to 4 M_1.
      if (w.M_st1 > TINY)
        F_F = 2.0 * (w.M_1 + fmin(w.M_1, w.M_st1)) * w.psi_F / w.m_s;
      else
        F_F = 4.0 * w.M_1 * w.psi_F / w.m_s;
      F_S = 4.0 * w.M_1 * w.psi_S / m;
    }
    w.F_1 = F_F + F_S;
    if (!Shows(w, 1)) return 0;
    Print_OLI_Text(w.doc, "%sin Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = ", Line_Prefix);
    if (alternative)
      Print_OLI_Text(w.doc,
                     "M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4 - e'/n╬\\s╬r) / (m╬\\s╬r - "
                     "(m╬\\s╬r+n╬\\s╬r)%se'/(2%sn╬\\s╬r))",
                     d, d, d, d);
    else if (w.M_st1 > TINY)
      Print_OLI_Text(w.doc,
                     "(2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r / m╬\\s╬r",
                     d, d, d);
    else
      Print_OLI_Text(w.doc, "(4%sM╬\\pl,1,Rd╬r)%s¢╬\\F╬r / m╬\\s╬r", d, d);
    Print_OLI_Text(w.doc, " = %.2lf kN\n", F_F * 0.001);
    Print_OLI_Text(w.doc, "%sin Stegrichtung ╬tF╬\\T,1,S,Rd╬r = ", Line_Prefix);
    if (alternative)
      Print_OLI_Text(w.doc, "M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4 - e'/n) / (m - (m+n)%se'/(2%sn))", d, d, d,
                     d);
    else
      Print_OLI_Text(w.doc, "(4%sM╬\\pl,1,Rd╬r)%s¢╬\\S╬r / m", d, d);
    Print_OLI_Text(w.doc, " = %.2lf kN\n", F_S * 0.001);
    Print_OLI_Text(w.doc, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n",
                   Line_Prefix, w.F_1 * 0.001);
    return 0;
  }

  if (w.four && w.method == T_STUB_FOUR_BOLT_DISSERTATION) {
    // Extension row of method 1: eccentricity e' instead of e_w.
    if (alternative) {
      // The same expression as for the web part of an inner row, but without a weighting factor,
      // because an extension row carries its load in one direction only.
      const double den = m - (m + n) * e_prime / (2.0 * n);
      if (!Denominator_Usable(den)) return 1;
      w.F_1 = w.M_1 * (4.0 - e_prime / n) / den;
      if (Shows(w, 1))
        Print_OLI_Text(
            w.doc,
            "%sF╬\\T,1,Rd╬r = M╬\\pl,1,Rd╬r%s(4 - e'/n) / (m - (m+n)%se'/(2%sn)) = %.2lf "
            "kN\n",
            Line_Prefix, d, d, d, w.F_1 * 0.001);
    } else {
      w.F_1 = 4.0 * w.M_1 / m;
      if (Shows(w, 1))
        Print_OLI_Text(w.doc, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", Line_Prefix,
                       d, w.F_1 * 0.001);
    }
    return 0;
  }

  // M_bp is above zero only when Calc_Plastic_Moments found backing plates. With M_bp = 0 the
  // formulas below reduce to those without plates, so the flag merely selects the printed text.
  const int backing = w.M_bp > 0.0;
  if (alternative) {
    // For m = 40, n = 50 and e_w = 8 mm the denominator is 4000 - 8 * 90 = 3280 mm² and the factor
    // of M_1 is 400 - 16 = 384 mm, so F_1 = 0.117 M_1 instead of 0.100 M_1 by the standard method.
    // As e_w grows, the denominator falls towards zero, hence the test before dividing.
    const double den = 2.0 * m * n - e_w * (m + n);
    if (!Denominator_Usable(den)) return 1;
    w.F_1 = ((8.0 * n - 2.0 * e_w) * w.M_1 + 4.0 * n * w.M_bp) / den;
    if (!Shows(w, 1)) return 0;
    if (backing)
      Print_OLI_Text(w.doc,
                     "%sF╬\\T,1,Rd╬r = ((8%sn - 2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r + 4%sn%sM╬\\bp,Rd╬r) / "
                     "(2%sm%sn - e╬\\w╬r%s(m+n)) = %.2lf kN\n",
                     Line_Prefix, d, d, d, d, d, d, d, d, w.F_1 * 0.001);
    else
      Print_OLI_Text(w.doc,
                     "%sF╬\\T,1,Rd╬r = (8%sn - 2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r / (2%sm%sn - "
                     "e╬\\w╬r%s(m+n)) = %.2lf kN\n",
                     Line_Prefix, d, d, d, d, d, d, w.F_1 * 0.001);
  } else {
    // With M_1 = 2.5 kNm, M_bp = 1.0 kNm and m = 40 mm the resistance is (10 + 2) / 0.04 = 300 kN,
    // against 250 kN without the plates.
    w.F_1 = (4.0 * w.M_1 + 2.0 * w.M_bp) / m;
    if (!Shows(w, 1)) return 0;
    if (backing)
      Print_OLI_Text(w.doc, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r + 2%sM╬\\bp,Rd╬r) / m = %.2lf kN\n",
                     Line_Prefix, d, d, w.F_1 * 0.001);
    else
      Print_OLI_Text(w.doc, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", Line_Prefix, d,
                     w.F_1 * 0.001);
  }
  return 0;
}

// EN 1993-1-8, Table 6.2
void Calc_Mode_2(Stub_Work &w) {
  // Sets w.F_2, the resistance when the flange yields at the web while the bolts fail. The special
  // formulas apply to inner four-bolt rows; ordinary rows and extension rows of any method fall
  // through to the general formula at the end. No test of the denominators is needed here, as they
  // are sums of lengths and not differences as in mode 1.
  const char *d = Mult_Dot;
  const double m = w.m, n = w.n;
  if (Shows(w, 1))
    Print_OLI_Text(w.doc,
                   "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des "
                   "T-Stummelflanschs\n",
                   Line_Prefix);
  const int four_inner = w.four && w.kind != T_STUB_EXTENSION;

  if (four_inner && w.method == T_STUB_FOUR_BOLT_DISSERTATION) {
    // Each direction gets two of the four bolts, hence 2 F_t in both parts. The web part also
    // takes the inner share rho_Fi of the flange part, the remaining share rho_Fa goes to the
    // flange direction, so the plastic moment is distributed and not counted twice.
    const double F_S = (2.0 * w.M_2 * (w.rho_Fi * w.psi_F + w.psi_S) + 2.0 * n * w.F_t) / (m + n);
    double F_F = 0.0;
    // As in mode 1, the stiffener can only lower the moment of the flange part, never raise it
    // above that of the end plate.
    const double M_F = w.M_st2 > TINY ? fmin(w.M_2, w.M_st2) : w.M_2;
    if (w.n_s > TINY && w.m_s > TINY)
      F_F = (2.0 * M_F * w.rho_Fa * w.psi_F + 2.0 * w.n_s * w.F_t) / (w.m_s + w.n_s);
    w.F_2 = F_F + F_S;
    if (!Shows(w, 1)) return;
    Print_OLI_Text(w.doc, "%sin Flanschrichtung ╬tF╬\\T,2,F,Rd╬r = ", Line_Prefix);
    if (w.n_s > TINY && w.m_s > TINY) {
      if (w.M_st2 > TINY)
        Print_OLI_Text(w.doc, "(2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)", d);
      else
        Print_OLI_Text(w.doc, "(2%sM╬\\pl,2,Rd╬r", d);
      Print_OLI_Text(
          w.doc, "%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN\n",
          d, d, d, d, F_F * 0.001);
    } else {
      Print_OLI_Text(w.doc, "0\n");
    }
    Print_OLI_Text(w.doc,
                   "%sin Stegrichtung ╬tF╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+"
                   "¢╬\\S╬r) + 2%sn%sF╬\\t,Rd╬r) / (m+n) = %.2lf kN\n",
                   Line_Prefix, d, d, d, d, d, F_S * 0.001);
    Print_OLI_Text(w.doc, "%s", Line_Prefix);
    Print_OLI_Text(w.doc, "F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n",
                   w.F_2 * 0.001);
    return;
  }

  if (four_inner && w.method == T_STUB_FOUR_BOLT_TEXTBOOK) {
    // Multiplied out, the bolt term is F_sum * (0.9 (n_1 + n_2) - 0.4 n_1). With n_1 = 50 and n_2
    // = 40 mm that is a lever arm of 81 - 20 = 61 mm for the sum of all bolts.
    const double n_12 = w.n_1 + w.n_2;
    w.F_2 = (2.0 * w.M_2 + n_12 * 0.25 * w.F_sum * (3.6 - 1.6 * w.n_1 / n_12)) / (m + n_12);
    if (Shows(w, 1))
      Print_OLI_Text(w.doc,
                     "%sF╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s▓F╬\\t,Rd╬r%s"
                     "(3.6 - 1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n",
                     Line_Prefix, d, d, d, d, d, w.F_2 * 0.001);
    return;
  }

  if (four_inner && w.method == T_STUB_FOUR_BOLT_REPORT) {
    const double n_1 = w.n_1, n_2 = w.n_2;
    // Here the prying force acts at the edge. The inner bolts, at n_1 + n_2 from it, reach their
    // full force, the outer ones only the fraction n_2 / (n_1 + n_2). With n_1 = 50 and n_2 = 40
    // mm the lever arm of F_sum is 45 + 0.5 * 1600 / 90 = 53.9 mm.
    const double F_p =
        (2.0 * w.M_2 +
         0.5 * w.F_sum * (n_1 * n_1 + 2.0 * n_2 * n_2 + 2.0 * n_1 * n_2) / (n_1 + n_2)) /
        (m + n_1 + n_2);
    // The second case leaves n_2 out and counts half of the bolt sum at the distance n_1. It uses
    // M_1, not M_2, so l_eff_1 influences mode 2 here as well.
    const double F_np = (2.0 * w.M_1 + 0.5 * w.F_sum * n_1) / (m + n_1);
    w.F_2 = fmin(F_p, F_np);
    if (!Shows(w, 1)) return;
    Print_OLI_Text(w.doc,
                   "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%s(n╬\\1╬r╬/2╬r+2%s"
                   "n╬\\2╬r╬/2╬r+2%sn╬\\1╬r%sn╬\\2╬r)/(n╬\\1╬r+n╬\\2╬r)) / (m+n╬\\1╬r+n╬\\2╬r) = "
                   "%.2lf kN\n",
                   Line_Prefix, d, d, d, d, d, d, F_p * 0.001);
    Print_OLI_Text(w.doc,
                   "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / "
                   "(m+n╬\\1╬r) = %.2lf kN\n",
                   Line_Prefix, d, d, d, F_np * 0.001);
    Print_OLI_Text(w.doc, "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n",
                   Line_Prefix, w.F_2 * 0.001);
    return;
  }

  // With M_2 = 2.5 kNm, F_sum = 200 kN, m = 40 and n = 50 mm this gives (5 + 10) / 0.09 = 166.7
  // kN, less than the 200 kN of the bolts alone because the prying force uses up part of them.
  w.F_2 = (2.0 * w.M_2 + n * w.F_sum) / (m + n);
  if (Shows(w, 1))
    Print_OLI_Text(w.doc,
                   "%sF╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN\n",
                   Line_Prefix, d, d, w.F_2 * 0.001);
}

// EN 1993-1-8, Table 6.2
void Calc_Mode_3(Stub_Work &w) {
  // Sets w.F_3 and, for the textbook method, w.F_4. F_4 is not a mode of its own: it is calculated
  // and printed here, but Calc_Prying_Modes lets it count only when F_3 is the smallest of the
  // three.
  const char *d = Mult_Dot;
  const int four_inner = w.four && w.kind != T_STUB_EXTENSION;
  // Inner four-bolt rows get only 0.9 of the bolt sum, except by the dissertation method.
  // Extension rows keep the full sum by every method.
  const int reduced = four_inner && w.method != T_STUB_FOUR_BOLT_DISSERTATION;
  w.F_3 = reduced ? 0.9 * w.F_sum : w.F_sum;
  if (w.four && w.method == T_STUB_FOUR_BOLT_TEXTBOOK)
    w.F_4 = four_inner ? 3.6 * w.M_1 / (1.8 * w.m + 0.8 * w.n_1) : 2.0 * w.M_1 / w.m;
  if (!Shows(w, 1)) return;
  Print_OLI_Text(w.doc, "%sModus 3: Schraubenversagen\n", Line_Prefix);
  char factor[32] = "";
  if (reduced) snprintf(factor, sizeof factor, "0.9%s", d);
  Print_OLI_Text(w.doc, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN", Line_Prefix, factor,
                 w.F_3 * 0.001);
  if (w.four && w.method == T_STUB_FOUR_BOLT_TEXTBOOK) {
    if (four_inner)
      Print_OLI_Text(w.doc,
                     ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf kN",
                     d, d, d, w.F_4 * 0.001);
    else
      Print_OLI_Text(w.doc, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN", d, w.F_4 * 0.001);
  }
  Print_OLI_Text(w.doc, "\n");
}

// Weighting factors of the flange and web part of a four-bolt row (method 1).
void Calc_Weighting_Factors(const T_Stub_Tension_Record *s, Stub_Work &w) {
  // Divides the row between the beam flange and the beam web in proportion to the inverse cubes of
  // the distances. With m_2 = 30, m = 40 and w_2 = 50 mm the terms are 2 / 27000, 1 / 64000 and 1
  // / 729000, which gives psi_F = 0.813 and psi_S = 0.187. Must run before modes 1 and 2, which
  // multiply their moments by these factors.
  const double m = w.m, m_2 = s->m_2, w_2 = s->w_2;
  // The distances stand in denominators with their third power, so very small ones are kept out.
  // The factors then keep the 0 from the start of the calculation.
  if (w_2 >= TINY && m_2 >= TINY && m >= TINY) {
    const double sum = 2.0 / Cube(m_2) + 1.0 / Cube(m) + 1.0 / Cube(m + w_2);
    w.psi_F = (2.0 / Cube(m_2)) / sum;
    w.psi_S = (1.0 / Cube(m) + 1.0 / Cube(m + w_2)) / sum;
  }
  const double b_st = s->l_f;
  // The clear spacing of the two inner bolts, found by taking the edge distance and the bolt
  // spacing off both sides of the plate. With b_p = 300, e = 40 and w_2 = 50 mm it is 120 mm; for
  // b_st = 200 mm the inner share is (120 + 50) / 200 = 0.85 and the outer share 0.15.
  const double w_1 = s->b_p - 2.0 * (w_2 + s->e);
  if (w_2 >= TINY && b_st >= TINY && w_1 >= TINY) {
    w.rho_Fi = (w_1 + w_2) / b_st;
    w.rho_Fa = 1.0 - w.rho_Fi;
  }
  if (!Shows(w, 2)) return;
  Print_OLI_Text(
      w.doc,
      "%sGewichtungsfaktoren für den ╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / "
      "(1/▓l╬\\i╬r·) = %.3lf\n",
      Line_Prefix, w.psi_F);
  Print_OLI_Text(w.doc,
                 "%s╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n",
                 Line_Prefix, w.psi_S);
  Print_OLI_Text(w.doc,
                 "%s╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+e = %.1lf mm,  "
                 "l╬\\4╬r = m = %.1lf mm\n",
                 Line_Prefix, m_2, m + w_2, m);
  Print_OLI_Text(w.doc,
                 "%sGewichtungsfaktoren für den ╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / "
                 "b╬\\st╬r = %.3lf\n",
                 Line_Prefix, w.rho_Fi);
  Print_OLI_Text(w.doc, "%s╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n", Line_Prefix,
                 w.rho_Fa);
  Print_OLI_Text(w.doc,
                 "%s╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  "
                 "b╬\\st╬r = %.1lf mm\n",
                 Line_Prefix, Mult_Dot, w_1, w_2, b_st);
}

// EN 1993-1-8, Table 6.2
// Modes 1 to 3 with prying forces and the governing resistance; 1 when the
// resistance cannot be determined.
int Calc_Prying_Modes(T_Stub_Tension_Record *s, Stub_Work &w) {
  // Needs the distances, plastic moments and bolt resistances in w. It runs modes 1 to 3, takes
  // the smallest, applies the share of an L-stub and writes F_T_Rd, l_eff_Governing and psi_F to
  // the record. On a return of 1 these fields are not written.
  const Bolt_Record &bolt = s->Bolt;
  const double tabs[2] = {15.0, 27.0};
  // These tab stops are meant for the lines of the modes only. Each way out of this function, the
  // two early returns included, clears them again; a new return must do the same or later text is
  // set with the wrong stops.
  Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, tabs, 2);

  double e_w = 0.0, e_prime = 0.0;
  if (s->Alternative_Method) {
    if (w.four && w.method == T_STUB_FOUR_BOLT_DISSERTATION) {
      // An oversize hole with an allowance given uses that allowance, any other hole Delta_d. With
      // d = 20, Delta_d = 2, s = 30 and e = 33 mm, d_0 is 22 mm and e' = 5.5 + 63 / 8 = 13.4 mm.
      const double d_0 = bolt.d + (bolt.Hole_Type == BOLT_HOLE_OVERSIZE && bolt.Hole_Allowance > 0.0
                                       ? bolt.Hole_Allowance
                                       : bolt.Delta_d);
      e_prime = d_0 / 4.0 + (bolt.s + bolt.e) / 8.0;
      if (Shows(w, 2))
        Print_OLI_Text(w.doc, "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf mm\n",
                       Line_Prefix, e_prime);
    } else {
      // The bolt force is spread under the washer or head instead of acting at a point, which is
      // what the alternative method makes use of. d_w = 30 mm gives e_w = 7.5 mm. With the
      // standard method both e_w and e_prime stay 0 and are not read.
      const double d_w = w.four ? bolt.e : bolt.d_p;
      e_w = d_w / 4.0;
      if (Shows(w, 2))
        Print_OLI_Text(w.doc,
                       "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\%s╬r = %.2lf mm  ê  "
                       "e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n",
                       Line_Prefix, w.four ? "e" : "p", d_w, e_w);
    }
  }
  if (w.four && w.method == T_STUB_FOUR_BOLT_DISSERTATION && w.kind != T_STUB_EXTENSION) {
    // The flange part needs the distance to the beam flange.
    if (w.m_s <= TINY) {
      Clear_OLI_Tabs();
      return 1;
    }
    Calc_Weighting_Factors(s, w);
  }

  // Mode 1 comes first because it is the only one that can fail; modes 2 and 3 are not worth
  // calculating or printing without it.
  if (Calc_Mode_1(s, w, e_prime, e_w)) {
    Clear_OLI_Tabs();
    return 1;
  }
  Calc_Mode_2(w);
  Calc_Mode_3(w);
  Clear_OLI_Tabs();

  // The search starts with mode 1, and a later mode replaces it only if strictly smaller, so mode
  // 1 wins a tie.
  double F = w.F_1;
  s->l_eff_Governing = s->l_eff_1;
  s->psi_F = w.psi_F;
  if (w.F_2 < F) {
    F = w.F_2;
    // Only the dissertation method passes on the length of mode 2; the others keep l_eff_1. The
    // choice matters later, because the web area in Check_Beam_Flange and the weld length in
    // Check_Stiffener_Weld are taken from l_eff_Governing.
    if (w.four && w.method == T_STUB_FOUR_BOLT_DISSERTATION) s->l_eff_Governing = s->l_eff_2;
  }
  if (w.F_3 < F) {
    F = w.F_3;
    // F_4 can only lower the result further. With F_1 = 300, F_2 = 280, F_3 = 250 and F_4 = 230 kN
    // the result is 230 kN; with F_2 = 240 kN mode 3 does not govern, F_4 is ignored and the
    // result is 240 kN.
    if (w.F_4 > TINY) {
      F = fmin(w.F_3, w.F_4);
      if (Shows(w, 1))
        Print_OLI_Text(w.doc,
                       "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  "
                       "F╬\\T,3,Rd╬r = %.2lf kN\n",
                       Line_Prefix, F * 0.001);
    }
  }
  if (s->L_Stub && (s->Leff_Given || w.kind == T_STUB_EXTENSION)) {
    // The reduction comes after the comparison of the modes. As it would scale all three alike,
    // the governing mode and its length do not change.
    F *= s->L_Stub_Share;
    if (Shows(w, 1)) {
      if (s->L_Stub_Share < 0.51)
        Print_OLI_Text(w.doc, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", Line_Prefix);
      else
        Print_OLI_Text(w.doc, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden auf %.0lf%% reduziert\n",
                       Line_Prefix, s->L_Stub_Share * 100.0);
    }
  }
  s->F_T_Rd = F;
  if (w.doc) {
    Print_OLI_Text(w.doc, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", Line_Prefix);
    if (w.level >= 1) Print_OLI_Text(w.doc, " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)");
    Print_OLI_Text(w.doc, " = %.2lf kN\n", F * 0.001);
  }
  return 0;
}

// EN 1993-1-8, Table 6.2
// Modes 1 and 2 together when no prying forces can occur.
void Calc_Without_Prying(T_Stub_Tension_Record *s, Stub_Work &w, double body) {
  // Without prying forces there are only two plastic hinges at the web instead of four, so the
  // factor of M_1 is 2. With M_1 = 2.5 kNm and m = 40 mm the flange carries 125 kN, half of the
  // 250 kN of mode 1 with prying. Neither n nor M_2 enters the result.
  const double F_12 = 2.0 * w.M_1 / w.m;
  double F = fmin(F_12, w.F_sum);
  if (Shows(w, 1)) {
    const double value_indent = w.level >= 2 ? body + 0.3 : body;
    Print_OLI_Text(w.doc,
                   "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig "
                   "mit Schraubenversagen\n",
                   Line_Prefix);
    Set_OLI_Indent(value_indent);
    Print_OLI_Text(w.doc, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", Line_Prefix,
                   Mult_Dot, F_12 * 0.001);
    Set_OLI_Indent(body);
    Print_OLI_Text(w.doc, "%sModus 3: Schraubenversagen\n", Line_Prefix);
    Set_OLI_Indent(value_indent);
    Print_OLI_Text(w.doc, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.2lf kN\n", Line_Prefix,
                   w.F_sum * 0.001);
    Set_OLI_Indent(body);
  }
  if (s->L_Stub && (s->Leff_Given || w.kind == T_STUB_EXTENSION)) {
    F *= 0.5;
    if (Shows(w, 1))
      Print_OLI_Text(w.doc, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", Line_Prefix);
  }
  s->F_T_Rd = F;
  s->l_eff_Governing = s->l_eff_1;
  s->psi_F = 0.0;
  if (w.doc) {
    Print_OLI_Text(w.doc, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", Line_Prefix);
    if (w.level >= 1) Print_OLI_Text(w.doc, " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)");
    Print_OLI_Text(w.doc, " = %.2lf kN\n", F * 0.001);
  }
}

// The beam flange (and web) in tension of a four-bolt row by method 1.
void Check_Beam_Flange(T_Stub_Tension_Record *s, Stub_Work &w) {
  // Limits F_T_Rd to what the beam flange, and for inner rows a strip of the web, can carry in
  // tension. It needs the F_T_Rd and l_eff_Governing of Calc_Prying_Modes and can only lower the
  // resistance. If an area is zero it prints a message and leaves the resistance as it is.
  const int l_stub = s->L_Stub && (s->Leff_Given || w.kind == T_STUB_EXTENSION);
  const Plate_Record &st = s->Stiffener_Plate;
  const double b_st = s->l_f, t_st = st.t;
  double A_F = b_st * t_st;
  if (l_stub) A_F *= 0.5;
  const double gamma_M0 = s->Safety_Factors->gamma_M0;
  if (gamma_M0 < TINY) return; // nothing to compare without the factor
  // The yield strength with gamma_M0 is used here even if the plastic moments were calculated with
  // f_u and gamma_M2.
  const double f_yst = st.material.design_fy;
  const char *d = Mult_Dot;
  double A_S = 0.0, max_F;
  if (w.kind == T_STUB_EXTENSION) {
    if (A_F <= TINY) {
      if (w.doc)
        Print_OLI_Text(
            w.doc,
            "%sA╬\\F╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs "
            "auf Zug kann nicht durchgeführt werden!\n",
            Line_Prefix);
      return;
    }
    // An extension row has no beam web beside it, so the flange area alone counts. A flange of 200
    // by 15 mm with 235 N/mm² and a factor of 1.0 carries 3000 * 235 = 705 kN.
    max_F = A_F * f_yst / gamma_M0;
    if (w.doc)
      Print_OLI_Text(
          w.doc,
          "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r%sf╬\\y,st╬r) "
          "/ └╬\\M0╬r = %.2lf kN",
          Line_Prefix, d, max_F * 0.001);
  } else {
    if (!s->Next_To_Stiffener) return;
    // The web area follows from the share psi_S of the effective length, the part of the row that
    // was assigned to the web when the weighting factors were formed.
    A_S = s->l_eff_Governing * w.psi_S * s->t_w;
    if (l_stub) A_S *= 0.5;
    if (A_S <= TINY || A_F <= TINY) {
      if (w.doc)
        Print_OLI_Text(w.doc,
                       "%s%s = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs "
                       "auf Zug kann nicht durchgeführt werden!\n",
                       Line_Prefix, A_S <= TINY ? "A╬\\S╬r" : "A╬\\F╬r");
      return;
    }
    max_F = (A_F + A_S) * f_yst / gamma_M0;
    if (w.doc)
      Print_OLI_Text(w.doc,
                     "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)%s"
                     "f╬\\y,st╬r / └╬\\M0╬r = %.2lf kN",
                     Line_Prefix, d, max_F * 0.001);
  }
  const int governs = max_F < s->F_T_Rd - TINY;
  if (w.doc) {
    Print_OLI_Text(w.doc, " %s F╬\\T,Rd╬r", Relation_Sign_LE(max_F, s->F_T_Rd));
    if (governs)
      Print_OLI_Text(w.doc, "  ê  F╬\\T,Rd╬r = %.1lf kN", max_F * 0.001);
    else
      Print_OLI_Text(w.doc, "  %s", Verdict_Ok_Violet());
    Print_OLI_Text(w.doc, "\n");
    if (w.level >= 2) {
      Print_OLI_Text(w.doc,
                     "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  b╬\\st╬r = %.1lf mm,  "
                     "t╬\\st╬r = %.1lf mm",
                     Line_Prefix, d, l_stub ? "/2" : "", A_F, b_st, t_st);
      if (w.kind != T_STUB_EXTENSION)
        Print_OLI_Text(
            w.doc, ",  A╬\\S╬r = l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = %.1lf mm²,  t╬\\w╬r = %.1lf mm", d,
            d, l_stub ? "/2" : "", A_S, s->t_w);
      Print_OLI_Text(w.doc, "\n");
    }
  }
  if (governs) s->F_T_Rd = max_F;
}

// The weld of the tension stiffener or beam tension flange; 1 when the weld
// has no strength (plates without material), so no resistance is known.
int Check_Stiffener_Weld(T_Stub_Tension_Record *s, Stub_Work &w) {
  // Compares the weld with the resistance found so far and lowers F_T_Rd if the weld is weaker.
  // Without a weld to check, or with a thickness up to 0.1 mm, it returns 0 and changes nothing.
  if (s->No_Weld_Check || s->a_st <= 0.1) return 0;
  const double a = s->a_st, l_eff = s->l_eff_Governing;
  const double gamma_M2 = s->Safety_Factors->gamma_M2;
  const char *d = Mult_Dot;
  double F_w;
  char formula[160] = "";
  // A weld as thick as the stiffener is treated as a butt weld, which has a single seam, so its
  // force is f * a * l_eff without a factor for two sides.
  if (a >= s->Stiffener_Plate.t - TINY) {
    const double f = Calc_Butt_Weld_Strength(&s->Flange_Plate, &s->Stiffener_Plate, s->f_u_Filler,
                                             gamma_M2, nullptr, 0);
    F_w = f * a * l_eff;
    if (w.doc) snprintf(formula, sizeof formula, " = f╬\\sw,d╬r%sa%sl╬\\eff╬r", d, d);
  } else if (s->Weld_Simplified == 1) {
    const double f = Calc_Fillet_Weld_Shear_Strength(&s->Flange_Plate, &s->Stiffener_Plate,
                                                     s->f_u_Filler, gamma_M2, nullptr, 0);
    F_w = 2.0 * f * a * l_eff;
    if (w.doc) snprintf(formula, sizeof formula, " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r", d, d, d);
  } else {
    const double f = Calc_Fillet_Weld_Strength_Cond1(&s->Flange_Plate, &s->Stiffener_Plate,
                                                     s->f_u_Filler, gamma_M2, nullptr, 0);
    // In a double fillet weld pulled across its length, normal and shear stress on the throat are
    // both F / (2 * sqrt(2) * a * l). The equivalent stress is twice that, F / (sqrt(2) * a * l),
    // and solving for F gives the factor sqrt(2). The simplified method above has the factor 2
    // instead, with the shear strength.
    F_w = SQRT2 * f * a * l_eff;
    if (w.doc) snprintf(formula, sizeof formula, " = 2╬/1/2╬r%sf╬\\1w,d╬r%sa%sl╬\\eff╬r", d, d, d);
  }
  const int governs = F_w < s->F_T_Rd - 0.01;
  if (w.doc) {
    Print_OLI_Text(w.doc, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r", Line_Prefix);
    if (w.level >= 2) Print_OLI_Text(w.doc, "%s", formula);
    Print_OLI_Text(w.doc, " = %.2lf kN", F_w * 0.001);
    if (governs) {
      if (w.level >= 2) Print_OLI_Text(w.doc, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", a, l_eff);
      Print_OLI_Text(w.doc,
                     "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = "
                     "%.2lf kN",
                     Line_Prefix, F_w * 0.001);
      if (w.level == 1) Print_OLI_Text(w.doc, " %s", Verdict_Violet_Mark());
      Print_OLI_Text(w.doc, "\n");
    } else {
      Print_OLI_Text(w.doc, "  (‗ %.2lf kN, nicht maßgebend)\n", s->F_T_Rd * 0.001);
    }
  }
  // Weld_Governs tells the rest of the program that the weld is decisive. It is set here and left
  // untouched when the weld does not govern.
  if (governs) {
    s->F_T_Rd = F_w;
    Weld_Governs = 1;
  }
  return F_w < TINY;
}

// The utilisation under the given bolt forces.
void Check_Utilisation(T_Stub_Tension_Record *s, Stub_Work &w) {
  // Runs last, because F_T_Rd may still be lowered by the beam flange and by the weld. Without
  // given loads, or with a force sum of practically zero, it leaves U_max and the status alone.
  if (!s->Loads_Given) return;
  // The row count is limited to the size of F_t_Ed so that the loop cannot read past the end of
  // the array.
  const int rows = s->n_b < T_STUB_MAX_ROWS ? s->n_b : T_STUB_MAX_ROWS;
  double F_Ed = 0.0;
  for (int i = 0; i < rows; ++i) F_Ed += s->n_sr * s->F_t_Ed[i];
  if (F_Ed <= TINY) return;
  double F_Rd = s->F_T_Rd;
  int bolts = s->n_sr;
  const int one_bolt = w.kind == T_STUB_EXTENSION && s->n_sr == 2 && s->One_Bolt_Extension;
  // Force and resistance are both halved, so U is the same as for two bolts; only the printed
  // values refer to one bolt.
  if (one_bolt) {
    F_Ed *= 0.5;
    F_Rd *= 0.5;
    bolts = 1;
  }
  const double indent = Get_OLI_Indent();
  if (Shows(w, 1)) {
    Print_OLI_Text(w.doc, "%s╬HNachweis%s\n", Line_Prefix,
                   one_bolt ? " für nur eine Schraube im Überstand" : "");
    Set_OLI_Indent(indent + 0.3);
  }
  if (F_Rd < TINY) {
    if (w.doc) {
      if (F_Rd < -TINY)
        Print_OLI_Text(w.doc, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n", Line_Prefix, Verdict_Red_Mark());
      else
        Print_OLI_Text(w.doc, "%sF╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", Line_Prefix,
                       Verdict_Violet_Mark());
    }
    if (Shows(w, 1)) Set_OLI_Indent(indent);
    return;
  }
  double U = F_Ed / F_Rd;
  // Up to 0.1 % above the limit is accepted as rounding: U = 1.0004 becomes 1.0 and passes, U =
  // 1.002 stays and sets the failed bit. Print_Verdict_Block depends on this step, since it
  // accepts U_max only up to exactly 1.0.
  if (U > 1.0 && U < 1.001) U = 1.0;
  const int fails = U >= 1.001 - 1e-12;
  if (w.doc) {
    Print_OLI_Text(w.doc, "%sF╬\\T,Ed╬r = ", Line_Prefix);
    Print_OLI_Text(w.doc, "%d%s%sF╬\\t,Ed╬r = ", bolts, Mult_Dot, rows > 1 ? "▓" : "");
    Print_OLI_Text(w.doc, "%.1lf kN", F_Ed * 0.001);
    Print_OLI_Text(w.doc, "  %s  F╬\\T,Rd╬r", Relation_Sign_LE(F_Ed, F_Rd));
    if (one_bolt) Print_OLI_Text(w.doc, "/%d", s->n_sr);
    Print_OLI_Text(w.doc, " = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1", F_Rd * 0.001, U,
                   Relation_Sign_LE(U, 1.0));
    Print_OLI_Text(w.doc, "  %s\n", fails ? Verdict_Not_Ok() : Verdict_Ok());
  }
  if (U > s->U_max) s->U_max = U;
  if (fails) s->T_Stub_Status |= T_STUB_STATUS_FAILED;
  if (Shows(w, 1)) Set_OLI_Indent(indent);
}

// Prints the closing verdict from the status and U_max, so it must come after all checks. At level
// 0 a proof that holds gets no verdict line, only one that fails; from level 1 on both are
// printed. It is also called after an early failure, when U_max is -1.
void Print_Verdict_Block(const T_Stub_Tension_Record *s, FILE *doc, int level) {
  if (!s->Loads_Given || !s->Print_Verdict || !doc) return;
  const int failed = (s->T_Stub_Status & T_STUB_STATUS_FAILED) != 0;
  const int proven = !failed && s->U_max >= -TINY && s->U_max <= 1.0;
  if (level >= 1) {
    // The limits keep out the -1 of an undetermined resistance, a zero utilisation and values too
    // large to be printed sensibly.
    if (s->U_max > TINY && s->U_max < 999.999) {
      Print_OLI_Text(doc, "%s%smaximale Ausnutzung U╬\\max╬r%s = %.3lf  %s  1  %s\n", Line_Prefix,
                     level >= 2 ? "╬H" : "", level >= 2 ? "╬r" : "", s->U_max,
                     Relation_Sign_LE(s->U_max, 1.0),
                     s->U_max < 1.001 ? Verdict_Ok() : Verdict_Not_Ok());
    }
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(doc, "%s╬B%s\n", Line_Prefix,
                   proven ? Verdict_Proof_Ok() : Verdict_Capacity_Not_Assured());
  } else if (!proven) {
    Print_OLI_Text(doc, "%s╬B%s\n", Line_Prefix, Verdict_Capacity_Not_Assured());
  }
  Print_EC3_Condition_Note(doc);
}

} // namespace

// Returns 0 when the resistance was found and no check failed, 1 otherwise, including a null
// record and an exceeded utilisation. The sequence is lengths, distances, plastic moments, bolts,
// modes, beam flange, weld, utilisation, verdict; each step reads what earlier ones left in w or
// in the record.
int Compute_T_Stub_Tension(T_Stub_Tension_Record *s, FILE *document, int level, int stop) {
  if (!s) return 1;
  s->T_Stub_Status = 0;
  // Cleared first, so that no result of a previous call survives an early return.
  // Check_Utilisation also needs U_max to start at 0, as it only ever raises it.
  s->F_T_Rd = s->l_eff_Governing = s->psi_F = s->U_max = 0.0;

  if (Check_T_Stub_Flange_Length(s, document, Refresh_Mode ? 0 : 1)) {
    // With stop set, the caller gets just the return value 1, without a verdict in the text.
    // Otherwise the record is marked as undetermined and the verdict is printed.
    if (stop) return 1;
    Mark_Undetermined(s);
    Print_Verdict_Block(s, document, level);
    return 1;
  }

  // The parentheses set all members to zero. Later steps rely on it: M_bp, M_st1, M_st2 and F_4
  // are assigned only in some cases, and zero is what tells the modes that they do not apply.
  Stub_Work w = Stub_Work();
  w.doc = document;
  w.level = level;
  w.four = s->n_sr == 4;
  w.method = s->Four_Bolt_Method;
  w.kind = s->Stub_Kind;
  w.ultimate = s->Ultimate_Strength;
  w.m = s->m_used;
  w.e_min = s->e_min;
  w.t_f = s->Flange_Plate.t;

  // Clamped thickness for the bolt elongation.
  double t_clamp = s->t_2 > 0.1 ? w.t_f + s->t_2 : 2.0 * w.t_f;
  // If t_2 is not above 0.1 mm, a second flange of the same thickness is assumed: 15 mm gives 30
  // mm clamped. Backing plates add to it for two bolts per row. The sum is used only for the
  // elongation length of bolts without preload.
  if (s->n_sr == 2 && s->Backing_Plates) t_clamp += s->t_bp;

  const double indent = Get_OLI_Indent();
  const double body = indent + 0.3;
  if (document && level >= 1) {
    if (level >= 2)
      Print_OLI_Text(document, "%s╬HGrenzzugkraft des T-Stummelflanschs\n", Line_Prefix);
    else
      Print_OLI_Text(document, "%sGrenzzugkraft des T-Stummelflanschs:\n", Line_Prefix);
    Set_OLI_Indent(body);
  }

  // The moments divide by the partial factor: a missing one leaves the
  // resistance undetermined like a missing length.
  const Safety_Factor_Record *sf = s->Safety_Factors;
  if (sf) {
    w.gamma = w.ultimate ? sf->gamma_M2 : sf->gamma_M0;
    w.f = w.ultimate ? s->Flange_Plate.material.design_fu : s->Flange_Plate.material.design_fy;
  }
  // The functions below divide by m, l_eff_1 and gamma and use Safety_Factors without testing it
  // for null, so nothing of them may run unless this check has passed.
  int undetermined = s->l_eff_1 < TINY || s->l_eff_2 < TINY || w.e_min < TINY || w.m < TINY ||
                     !sf || w.gamma < TINY;

  if (!undetermined) {
    Calc_Distance_n(s, w);
    Calc_Plastic_Moments(s, w, body);
    Calc_Bolt_Resistances(s, w, body);

    int prying_from_start = 0, no_prying = 0;
    // Decides whether prying forces are to be expected. Preloaded bolts and rows of four are taken
    // to have them in any case; for other bolts the elongation length is compared with its limit.
    if (!w.four) {
      if (s->Bolt.Preloaded) {
        prying_from_start = 1;
        if (Shows(w, 2))
          Print_OLI_Text(document,
                         "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n",
                         Line_Prefix);
      } else {
        const double L_b =
            Calc_Bolt_Elongation_Length(&s->Bolt, t_clamp, Shows(w, 2) ? document : nullptr, level);
        // Long bolts stretch enough for the flange to lift off without prying. With m = 40, A_s =
        // 245 mm², one row, l_eff_1 = 200 and t_f = 15 mm the limit is 8.8 * 64000 * 245 / (200 *
        // 3375) = 204 mm. Thicker flanges lower it quickly because of the third power.
        const double L_b_star = 8.8 * Cube(w.m) * s->Bolt.A_s * s->n_b / (s->l_eff_1 * Cube(w.t_f));
        if (Shows(w, 2)) {
          Print_OLI_Text(document,
                         "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / "
                         "(▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm",
                         Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, L_b_star);
          Print_OLI_Text(document, ",  n╬\\b╬r = %d", s->n_b);
          Print_OLI_Text(document, "\n");
        }
        // A length equal to the limit still counts as having prying forces. This branch sets no
        // flag, since leaving no_prying at 0 is enough to lead to Calc_Prying_Modes.
        if (L_b < L_b_star + TINY) {
          if (Shows(w, 1) && L_b > TINY)
            Print_OLI_Text(
                document,
                "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte können "
                "auftreten !\n",
                Line_Prefix, L_b, L_b_star);
        } else {
          no_prying = 1;
          if (Shows(w, 1) && L_b_star > TINY) {
            Print_OLI_Text(document, "%s", Line_Prefix);
            Print_OLI_Text(document, "L╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  ", L_b,
                           L_b_star);
            Print_OLI_Text(document, "keine Abstützkräfte !\n");
          }
        }
      }
    } else {
      prying_from_start = 1;
      if (Shows(w, 2))
        Print_OLI_Text(document,
                       s->Bolt.Preloaded
                           ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer "
                             "auf !\n"
                           : "%sAbstützkräfte treten immer auf !\n",
                       Line_Prefix);
    }
    if (prying_from_start && Shows(w, 2))
      Print_OLI_Text(document, "%sBerechnung mit dem %sVerfahren\n", Line_Prefix,
                     s->Alternative_Method ? "alternativen " : "Standard-");

    if (no_prying)
      Calc_Without_Prying(s, w, body);
    else
      undetermined = Calc_Prying_Modes(s, w);

    // Beam flange and weld each take F_T_Rd as it stands and lower it if they are weaker, so the
    // utilisation must follow both. A weld without strength makes the whole resistance
    // undetermined and the utilisation is skipped.
    if (!undetermined) {
      if (w.four && w.method == T_STUB_FOUR_BOLT_DISSERTATION) Check_Beam_Flange(s, w);
      undetermined = Check_Stiffener_Weld(s, w);
      if (!undetermined) Check_Utilisation(s, w);
    }
  }
  // Comes after all steps, so it also overwrites values that were already written to the record
  // before the weld check failed.
  if (undetermined) Mark_Undetermined(s);
  if (document && level >= 1) Set_OLI_Indent(indent);
  Print_Verdict_Block(s, document, level);
  return (s->T_Stub_Status & T_STUB_STATUS_FAILED) ? 1 : 0;
}

// Writes an introductory note and calculates nothing. Connection types 0 and 1 get a line with
// their name, any other type only the general sentences.
void Print_Four_Bolt_Row_Note(int four_bolt_method, int connection_type, FILE *document,
                              int level) {
  if (!document) return;
  const double tab = 12.0;
  Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, &tab, 1);
  const int named = connection_type == 0 || connection_type == 1;
  if (connection_type == 1) {
    Print_OLI_Text(document, "%sIH2-Anschluss: ", Line_Prefix);
    if (level >= 2)
      Print_OLI_Text(document, "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer "
                               "Schraubenreihe mit Zugbelastung\n");
  } else if (connection_type == 0) {
    Print_OLI_Text(document, "%sIH4-Anschluss: ", Line_Prefix);
    if (level >= 2)
      Print_OLI_Text(document, "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei "
                               "Schraubenreihen mit Zugbelastung\n");
  }
  // Below level 2 the note continues the type line.
  const char *prefix = named && level < 2 ? "" : Line_Prefix;
  Print_OLI_Text(document,
                 "%s%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r "
                 "behandelt.\n",
                 prefix, named ? "╬t" : "");
  const char *reference = Get_Four_Bolt_Method_Citation(four_bolt_method);
  // An unknown method has no citation of its own; the textbook method is then named, so the
  // sentence below is not printed with a null string.
  if (!reference) reference = Get_Four_Bolt_Method_Citation(T_STUB_FOUR_BOLT_TEXTBOOK);
  Print_OLI_Text(document, "%sDie Bemessung erfolgt nach %s.\n", Line_Prefix, reference);
  Clear_OLI_Tabs();
  Add_OLI_Space_Before(0.3);
}
