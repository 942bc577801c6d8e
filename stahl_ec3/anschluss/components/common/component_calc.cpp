// Shared calculations of the basic components: plate modulus, omega, rho,
// web-panel area, supplementary web plates, rows above stiffeners and the
// required stiffener length.
#include "stahl_ec3/anschluss/components/common/component_calc.h"

#include <algorithm>
#include <cmath>

#include "material/safety.h"
#include "material/stbmat.h"
#include "material/welded_connection.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Bounds of the interaction cases and the slenderness limits are tested
// with this tolerance.
const double BOUND = 0.001;

// Subscript and word of the area in printed formulas: the web panel under
// the newer rules, the shear area under the 2005 rules.
const char *Area_Subscript() {
  return EC3_NAD_Version ? "wp" : "v";
}
// Returns a word stem, not a full word: the formats below append "fläche", which gives
// "Stegfläche" or "Schubfläche".
const char *Area_Word() {
  return EC3_NAD_Version ? "Steg" : "Schub";
}

// The " mit ω1 ..." and " ω2 ..." lines of the omega derivation.
void Print_Omega_1(FILE *document, double omega_1) {
  // Leaves the line open. The caller may append the omega_2 term and the dimensions and ends the
  // line itself, so a line end here would split the derivation.
  Print_OLI_Text(
      document,
      "%s  mit  ð╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf",
      Line_Prefix, Mult_Dot, Mult_Dot, Area_Subscript(), omega_1);
}
// With lead null the term starts a line of its own with the prefix and "mit"; otherwise lead is
// the separator that continues the line after the omega_1 term.
void Print_Omega_2(FILE *document, const char *lead, double omega_2) {
  Print_OLI_Text(document,
                 "%s%sð╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf",
                 lead == nullptr ? Line_Prefix : "", lead == nullptr ? "  mit  " : lead, Mult_Dot,
                 Mult_Dot, Area_Subscript(), omega_2);
}
void Print_Omega_Dimensions(FILE *document, double b_eff, double t_w) {
  Print_OLI_Text(document, ",  b╬\\eff╬r = %.1lf mm,  t╬\\w╬r = %.1lf mm", b_eff, t_w);
}

} // namespace

// Plastic modulus of a rectangular plate section with width b, bent over its thickness t: b = 100
// and t = 10 give 2500 mm³.
double Calc_Plate_W_pl(double b, double t) {
  return b * t * t / 4.0;
}

double Calc_Plate_W_el(double b, double t) {
  return b * t * t / 6.0;
}

// EN 1993-1-8, Table 6.3
double Calc_Omega_Shear_Interaction(double b_eff, double t_w, double A, double beta, FILE *document,
                                    int detail) {
  // Detail 1 prints the case and the value; from 2 on the formulas and dimensions follow. The
  // calculation itself does not depend on either flag.
  const bool print = document && detail >= 1;
  const bool full = detail > 1;
  if (print)
    Print_OLI_Text(document, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung",
                   Line_Prefix);
  // A beta between -0.001 and 0 counts as rounding noise and falls through to the next case. Below
  // that the result is -1, an error marker that must not be multiplied into a resistance.
  if (beta < -BOUND) {
    if (print) Print_OLI_Text(document, " ╗ < 0  %s\n", Verdict_Not_Ok());
    return -1.0;
  }
  // This case comes before the area test on purpose: up to beta = 0.5 there is no interaction, so
  // the factor is 1 even when A is zero.
  if (beta < 0.5 + BOUND) {
    if (print) Print_OLI_Text(document, "%s ð = %.3lf\n", full ? ": 0 ¾ ╗ ¾ 0.5  ê " : "", 1.0);
    return 1.0;
  }
  // The formulas end at beta = 2. Larger values give -1, and the heading already printed still
  // needs its line end.
  if (beta >= 2.0 + BOUND) {
    if (print) Print_OLI_Text(document, "\n");
    return -1.0;
  }
  // Without an area the factor cannot be formed; the caller reports -1.
  if (!(A >= BOUND)) {
    if (print) Print_OLI_Text(document, " A╬\\%s╬r = 0  %s\n", Area_Subscript(), Verdict_Not_Ok());
    return -1.0;
  }
  // Both factors depend on this ratio alone. With b_eff = 200, t_w = 10 and A = 4000, x is 0.5,
  // omega_1 = 1/sqrt(1.325) = 0.869 and omega_2 = 1/sqrt(2.3) = 0.659.
  const double x = b_eff * t_w / A;
  const double omega_1 = 1.0 / sqrt(1.0 + 1.3 * x * x);
  const double omega_2 = 1.0 / sqrt(1.0 + 5.2 * x * x);
  double omega;
  if (beta < 1.0 - BOUND) {
    // Linear from 1 at beta = 0.5 down to omega_1 at beta = 1, so the result joins the
    // neighbouring cases without a jump. With omega_1 = 0.869, beta = 0.75 gives 0.869 + 0.5 *
    // 0.131 = 0.934.
    omega = omega_1 + 2.0 * (1.0 - beta) * (1.0 - omega_1);
    if (print) {
      Print_OLI_Text(document, " 0.5 < ╗ < 1  ê ");
      if (!full) {
        Print_OLI_Text(document, " ð = %.3lf", omega);
      } else {
        Print_OLI_Text(document, " ð = ð╬\\1╬r + 2%s(1-╗)%s(1-ð╬\\1╬r) = %.3lf\n", Mult_Dot,
                       Mult_Dot, omega);
        Print_Omega_1(document, omega_1);
      }
    }
  } else if (beta < 1.0 + BOUND) {
    omega = omega_1;
    if (print) {
      Print_OLI_Text(document, " ╗ = 1  ê ");
      if (!full) {
        Print_OLI_Text(document, " ð = %.3lf", omega);
      } else {
        Print_OLI_Text(document, " ð = ð╬\\1╬r = %.3lf\n", omega);
        Print_Omega_1(document, omega_1);
      }
    }
  } else if (beta < 2.0 - BOUND) {
    // Linear from omega_1 at beta = 1 to omega_2 at beta = 2. With 0.869 and 0.659, beta = 1.5
    // gives the mean, 0.764.
    omega = omega_1 + (beta - 1.0) * (omega_2 - omega_1);
    if (print) {
      Print_OLI_Text(document, " 1 < ╗ < 2  ê ");
      if (!full) {
        Print_OLI_Text(document, " ð = %.3lf", omega);
      } else {
        Print_OLI_Text(document, " ð = ð╬\\1╬r + (╗-1)%s(ð╬\\2╬r-ð╬\\1╬r) = %.3lf\n", Mult_Dot,
                       omega);
        Print_Omega_1(document, omega_1);
        Print_Omega_2(document, ",  ", omega_2);
      }
    }
  } else {
    // Reached for beta from 1.999 to just under 2.001, since larger values have already returned
    // -1.
    omega = omega_2;
    if (print) {
      Print_OLI_Text(document, " ╗ = 2  ê ");
      if (!full) {
        Print_OLI_Text(document, " ð = %.3lf", omega);
      } else {
        Print_OLI_Text(document, " ð = ð╬\\2╬r = %.3lf\n", omega);
        Print_Omega_2(document, nullptr, omega_2);
      }
    }
  }
  // The branches above leave their last line open in both detail levels; it is completed and ended
  // here once for all of them.
  if (print) {
    if (full) Print_Omega_Dimensions(document, b_eff, t_w);
    Print_OLI_Text(document, "\n");
  }
  return omega;
}

// EN 1993-1-8, 6.2.6.2
double Calc_Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y,
                             FILE *document, int detail) {
  // Without modulus or web thickness the slenderness is not defined; 0 makes
  // the resistance of the caller vanish instead of leaving it unreduced.
  if (!(E >= BOUND) || !(t_w >= BOUND)) return 0.0;
  // b_eff_c = 250, d_w = 300, f_y = 235, E = 210000 and t_w = 8 give a ratio of 1.311 and a
  // slenderness of 1.067. Then rho is 0.744 with the newer rules and 0.761 with the 2005 rules.
  const double ratio = b_eff_c * d_w * f_y / (E * t_w * t_w);
  // A zero or negative ratio, for example from a zero width, is taken as slenderness 0. This keeps
  // the root defined and leads to rho = 1.
  const double lambda = ratio > 0.0 ? 0.932 * sqrt(ratio) : 0.0;
  // The limit of the slenderness differs between the rule editions.
  const double limit = EC3_NAD_Version ? 0.673 : 0.72;
  const double reduction = EC3_NAD_Version ? 0.22 : 0.2;
  // Limit and reduction belong together: at the limit the formula yields almost exactly 1 (0.453 /
  // 0.4529 or 0.52 / 0.5184), so rho hardly jumps there. Changing one without the other would
  // break this.
  const double rho = lambda > limit + BOUND ? (lambda - reduction) / (lambda * lambda) : 1.0;
  if (document && detail >= 1) {
    Print_OLI_Text(document,
                   "%sPlattenschlankheitsgrad ┼╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / "
                   "(E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf",
                   Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, lambda);
    if (detail > 1) Print_OLI_Text(document, ",  E = %.0lf N/mm²", E);
    Print_OLI_Text(document, "\n");
    // The limits and reductions in these texts are literals, separate from the constants used
    // above, so both places must be changed together. The condition repeats the one that selects
    // rho.
    if (lambda > limit + BOUND)
      Print_OLI_Text(document,
                     "%sAbminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-%s) / ┼╬\\p╬r╬/2╬r = "
                     "%.3lf  für ┼╬\\p╬r > %s\n",
                     Line_Prefix, EC3_NAD_Version ? "0.22" : "0.2", rho,
                     EC3_NAD_Version ? "0.673" : "0.72");
    else
      Print_OLI_Text(document, "%sAbminderungsbeiwert für Stegbeulen ╦ = 1  für ┼╬\\p╬r ¾ %s\n",
                     Line_Prefix, EC3_NAD_Version ? "0.673" : "0.72");
  }
  return rho;
}

double Calc_Web_Panel_Area(double A_vc, int full_height, double h, double t_fo, double t_fu,
                           double t_w, FILE *document, int detail) {
  // Under the 2005 rules the shear area passed in is returned unchanged and nothing is printed.
  if (!EC3_NAD_Version) return A_vc;
  // With h = 300, flanges of 15 each and t_w = 10 the panel has 3000 mm² over the full height and
  // 2700 mm² between the flanges.
  const double A_wp = full_height ? h * t_w : (h - t_fo - t_fu) * t_w;
  if (document && detail > 1) {
    if (full_height)
      Print_OLI_Text(document,
                     "%sQuerschnittsfläche des Stegfelds A╬\\wp╬r = h%st╬\\w╬r = %.1lf mm²\n",
                     Line_Prefix, Mult_Dot, A_wp);
    else
      Print_OLI_Text(
          document,
          "%sQuerschnittsfläche des Stegfelds A╬\\wp╬r = (h-t╬\\fo╬r-t╬\\fu╬r)%st╬\\w╬r = "
          "%.1lf mm²\n",
          Line_Prefix, Mult_Dot, A_wp);
  }
  return A_wp;
}

namespace {

// The areas are held in mm² and printed in cm², hence the factor 0.01.
void Print_Plain_Area(FILE *document, double A) {
  Print_OLI_Text(document, "%s%sfläche A╬\\%s╬r = %.2lf cm²\n", Line_Prefix, Area_Word(),
                 Area_Subscript(), A * 0.01);
}

void Print_Plates_Not_Counted(FILE *document) {
  Print_OLI_Text(document, "%sStegblech wird nicht berücksichtigt  %s\n", Line_Prefix,
                 Verdict_Violet_Mark());
}

} // namespace

// Returns the area A enlarged by the web plates that count, or A itself when there are none or
// they do not qualify. The printed explanation repeats the case distinction of the calculation, so
// the two must stay in step.
double Calc_Web_Plate_Reinforcement(double A, int n_s, double b_s, double t_s, double d_c,
                                    double t_wc, int stiffeners, FILE *document, int detail) {
  const bool full = document && detail > 1;
  if (n_s <= 0) {
    if (full) Print_Plain_Area(document, A);
    return A;
  }
  // A plate thickness below 0.1 mm is read as not given and replaced by the thickness of the
  // column web.
  const double t = t_s < 0.1 ? t_wc : t_s;
  const bool contact = b_s < d_c + BOUND;
  double delta_t = 0.0;
  // With t_wc = 10, t_s = 12 and b_s = 200, a plate in contact counts with min(12, 10) = 10 and
  // adds 2000 mm². Two plates without contact but with stiffeners count with 24, not capped by the
  // web, and add 4800 mm². Other arrangements without contact leave delta_t at 0.
  if (!EC3_NAD_Version || contact)
    delta_t = std::min(t, t_wc); // one plate counts however many there are
  else if (n_s == 2 && stiffeners)
    delta_t = 2.0 * t;
  const bool counted = delta_t >= BOUND;
  const double result = counted ? A + b_s * delta_t : A;

  if (full) {
    Print_OLI_Text(document, "%sAnordnung von zusätzlichen Stegblechen:\n", Line_Prefix);
    // The indent is global output state; it is saved here and put back before the area lines,
    // which are printed at the outer level again.
    const double indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
    if (!EC3_NAD_Version || contact) {
      Print_OLI_Text(document, "%sStegblech an den Stützensteg geschweißt%s", Line_Prefix,
                     EC3_NAD_Version ? " (Kontakt)" : "");
      if (n_s != 1)
        Print_OLI_Text(document, ", nur ein Stegblech wird berücksichtigt %s",
                       Verdict_Violet_Mark());
      Print_OLI_Text(document, "\n");
      // The 0.1 mm tolerance affects this remark only; the cap on the thickness was already
      // applied when delta_t was formed.
      if (t > t_wc + 0.1)
        Print_OLI_Text(document,
                       "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                       Line_Prefix, t_wc);
      if (EC3_NAD_Version)
        Print_OLI_Text(document, "%sVerstärkung út╬\\s╬r = t╬\\s╬r = %.1lf mm\n", Line_Prefix,
                       delta_t);
    } else {
      Print_OLI_Text(document, "%sStegblech an Flansche und Steifen geschweißt (kein Kontakt)",
                     Line_Prefix);
      if (n_s == 1)
        Print_OLI_Text(document, ", 2 Stegbleche erforderlich %s\n", Verdict_Violet_Mark());
      else if (!stiffeners)
        Print_OLI_Text(document, "  ê Stegsteifen erforderlich\n");
      else if (n_s == 2)
        Print_OLI_Text(document, "\n%sVerstärkung út╬\\s╬r = 2%st╬\\s╬r = %.1lf mm\n", Line_Prefix,
                       Mult_Dot, delta_t);
      else
        Print_OLI_Text(document, "\n");
    }
    if (!counted) Print_Plates_Not_Counted(document);
    Set_OLI_Indent(indent);
    // The primed symbol stands for the area before the reinforcement, so it is used only when
    // plates count; otherwise one plain area line is enough.
    if (!counted) {
      Print_Plain_Area(document, A);
    } else {
      const char *sub = Area_Subscript();
      Print_OLI_Text(document, "%s%sfläche ohne Verstärkung A╬\\%s╬r' = %.2lf cm²\n", Line_Prefix,
                     Area_Word(), sub, A * 0.01);
      Print_OLI_Text(document,
                     "%sVergrößerung der %sfläche um úA╬\\%s╬r = b╬\\s╬r%sút╬\\s╬r = %.2lf cm²,  "
                     "b╬\\s╬r = %.1lf mm\n",
                     Line_Prefix, Area_Word(), sub, Mult_Dot, b_s * delta_t * 0.01, b_s);
      Print_OLI_Text(document,
                     "%s%sfläche mit Verstärkung A╬\\%s╬r = A╬\\%s╬r'+úA╬\\%s╬r = %.2lf cm²\n",
                     Line_Prefix, Area_Word(), sub, sub, sub, result * 0.01);
    }
  } else if (document && detail == 1) {
    if (!counted) Print_Plates_Not_Counted(document);
    Print_OLI_Text(document, "%s%sfläche mit Verstärkung A╬\\%s╬r = %.2lf cm²\n", Line_Prefix,
                   Area_Word(), Area_Subscript(), result * 0.01);
  }
  return result;
}

void Count_Rows_Above_Stiffener(int *n, const double *row_spacings, double first_row, int m,
                                const double *stiffener_spacings, double offset,
                                const double *thicknesses, const double *welds, double c) {
  // n is input and output. With fewer than two rows or no stiffener it keeps its value, so the
  // caller goes on with all its rows.
  if (!n || *n < 2 || m < 1) return;
  // A joint holds at most COMPONENT_MAX_POSITIONS rows and stiffeners; only
  // those fit the position lists.
  const int rows = std::min(*n, static_cast<int>(COMPONENT_MAX_POSITIONS));
  const int count = std::min(m, static_cast<int>(COMPONENT_MAX_POSITIONS));
  double y_r[COMPONENT_MAX_POSITIONS];
  double y_s[COMPONENT_MAX_POSITIONS];
  Calc_Cumulative_Positions(rows, y_r, first_row > 0.0 ? first_row : 0.0, row_spacings);
  // Stiffener positions are measured from the first bolt row plus offset, which puts both lists on
  // the same axis.
  Calc_Cumulative_Positions(count, y_s, y_r[0] + offset, stiffener_spacings);
  // The last stiffener alone decides; its weld and thickness are read at this index, so those
  // arrays need an entry for each stiffener. A null array counts as zero.
  const int last = count - 1;
  const double w = welds ? welds[last] : 0.0;
  const double t = thicknesses ? thicknesses[last] : 0.0;
  // A row must clear the weld, half of c and half the stiffener thickness. For a stiffener at 200
  // with w = 5, c = 20 and t = 10 the edge is 180: of rows at 50, 120 and 190 two are counted, and
  // a row exactly at 180 would count as well.
  const double edge = y_s[last] - w - c / 2.0 - t / 2.0 + BOUND;
  // Counting stops at the first row beyond the edge, which relies on rising row positions. The
  // result can be 0.
  int above = 0;
  while (above < rows && y_r[above] <= edge) ++above;
  *n = above;
}

int Calc_Required_Stiffener_Length(int stiffener, const Plate_Record *plate, double r, double t,
                                   double F_Ed, double f_y, double gamma_M0, const char *subscript,
                                   double *result, FILE *document, int detail) {
  // Unusable input is reported as a failure, and result is then left unwritten, so the caller must
  // not read it without having set it beforehand.
  if (!plate || gamma_M0 < BOUND || f_y < BOUND || t < BOUND) return 1;
  if (!subscript) subscript = "";
  const double tau_Rd = Calc_Shear_Design_Strength(f_y, gamma_M0);
  const double l = plate->l;
  // Half the force is carried in shear along the length, and r is added on top. F_Ed = 200000 N, t
  // = 10, tau_Rd = 135.7 and r = 20 give 73.7 + 20 = 93.7 mm.
  double l_min = 0.5 * F_Ed / (t * tau_Rd) + r;
  // Differences within the tolerance are levelled out, so that the printed relation sign and the
  // verdict agree when required and existing length are practically equal.
  if (fabs(l_min - l) <= BOUND) l_min = l;
  const int failed = l_min > l + BOUND ? 1 : 0;
  if (result) *result = l_min;

  if (document) {
    // The stiffener flag selects only this subscript; the calculation is the same for both kinds.
    const char *l_sub = stiffener ? "st" : "R";
    Print_OLI_Text(document, "%sl╬\\%s,min╬r", Line_Prefix, l_sub);
    if (detail > 0) {
      Print_OLI_Text(document, " = 0.5%sF╬\\Ed╬r / (t╬\\%s╬r%sÍ╬\\Rd╬r)", Mult_Dot, subscript,
                     Mult_Dot);
      if (r > 0.1) Print_OLI_Text(document, " + r╬\\%s╬r", subscript);
    }
    Print_OLI_Text(document, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r  %s\n", l_min,
                   Relation_Sign_LE(l_min, l), l, l_sub,
                   failed ? Verdict_Not_Ok() : Verdict_Ok_Violet());
    if (detail > 0) {
      Print_OLI_Text(document, "%s  mit F╬\\Ed╬r = %.2lf kN", Line_Prefix, F_Ed * 0.001);
      Print_OLI_Text(document, ",  Í╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf N/mm²",
                     subscript, Mult_Dot, tau_Rd);
      if (detail > 1) {
        Print_OLI_Text(document, ",  t╬\\%s╬r = %.1lf mm", subscript, t);
        if (r > 0.1) Print_OLI_Text(document, ",  r╬\\%s╬r = %.1lf mm", subscript, r);
      }
      Print_OLI_Text(document, "\n");
    }
  }
  return failed;
}

// Lowers the row forces from first to last (zero-based, both included) until their sum no longer
// exceeds F_group. An invalid range, or a last index of 20 or more, leaves F untouched.
void Reduce_Rows_By_Group_Excess(double *F, int first, int last, double F_group) {
  if (!F || first < 0 || last >= 20 || last < first) return;
  double excess = -F_group;
  for (int i = first; i <= last; ++i) excess += F[i];
  // The excess is taken from the last row first, so rows near the start keep their force longest.
  // Forces 100, 80, 60 with a group value of 170 have an excess of 70: the last row drops to 0,
  // the middle one to 70, the first stays at 100.
  for (int i = last; i >= first && excess > 0.0; --i) {
    // A row gives up no more than its positive force, so the cut never makes a row negative; a row
    // that already is negative stays as it is.
    const double cut = std::min(excess, F[i] > 0.0 ? F[i] : 0.0);
    F[i] -= cut;
    excess -= cut;
  }
}

double Check_Compressed_Flange_Weld(const Steel_Material_Record *material, double t, double a,
                                    double l_w, double opening_angle, const char *angle_label,
                                    double angle_shown, const Component_Filler_Metal *filler,
                                    double gamma_M2, int directional, double N_c_Ed, FILE *document,
                                    int detail, int check_detail) {
  // A weld as thick as the plate, within 0.001 mm, is treated as a full-penetration butt weld, and
  // a thinner one as a fillet weld on both sides.
  const int butt = a >= t - 0.001;
  if (document && detail > 1) {
    if (butt)
      Print_OLI_Text(document, "%sdurchgeschweißte Stumpfnaht", Line_Prefix);
    else
      Print_OLI_Text(document, "%sbeidseitige Kehlnaht mit a = %.1lf mm", Line_Prefix, a);
    Print_OLI_Text(document, ",  Nahtlänge l╬\\w╬r = %.1lf mm,  %s ┌ = %.1lf°\n", l_w, angle_label,
                   angle_shown);
  }
  // The connection record keeps a pointer to this local record, so it has to live until the check
  // has run. Only gamma_M2 is replaced; the other factors stay as initialised.
  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  safety.gamma_M2 = gamma_M2;
  Welded_Connection_Record c;
  Init_Welded_Connection_Record(&c);
  c.safety = &safety;
  Copy_Steel_Material_Record(material, &c.plate_1.material);
  c.plate_1.t = t;
  // The second plate is a copy of the first, so material and thickness must be set before this
  // line.
  Copy_Plate_Record(&c.plate_1, &c.plate_2);
  Init_Weld_Record_Preset(&c.weld);
  c.weld.type = butt ? WELD_BUTT : WELD_FILLET;
  c.weld.full_penetration = butt;
  c.weld.a = butt ? t : a;
  c.weld.l_w = l_w;
  c.weld.full_length = 1;
  c.weld.opening_angle = opening_angle;
  // Filler data enter only under the newer rules; without them the weld keeps its preset values.
  if (EC3_NAD_Version != 0 && filler) {
    c.weld.high_strength_filler = filler->Use;
    c.weld.filler_metal_index = filler->Index;
    c.weld.user_filler_strength = filler->User_Value;
    c.weld.fu_FM = filler->f_u_FM;
  }
  c.sides = WELD_BOTH_SIDES;
  c.load_input = WELD_LOAD_SECTION_FORCES;
  // N_c_Ed comes in as a positive compression force, while the weld check takes compression as
  // negative.
  c.N_Ed = -N_c_Ed; // compression
  c.verify = 1;
  c.options |= WELD_OPTION_NO_MARKERS;
  if (directional) c.options |= WELD_OPTION_DIRECTIONAL;
  const int failed = Check_Welded_Connection(&c, document, check_detail, 0, "w");
  // An error and a negative utilisation are both reduced to -1, the failure marker that the result
  // records use for utilisations.
  return failed || c.U < 0.0 ? -1.0 : c.U;
}
