// Plate buckling values of EN 1993-1-5 for one unstiffened plate.
#include "stahl_ec3/anschluss/checks/plate_buckling.h"

#include <algorithm>
#include <cmath>

#include "material/stbmat.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_class.h"
#include "zeklib/zekgeom.h"

// Computes plate buckling values for a single unstiffened plate along two chains. For compression,
// the edge stresses give the ratio psi, the critical stress, the slenderness and the reduction
// factor, optionally blended with column-like buckling, and finally the effective widths. For
// shear, the critical stress gives the slenderness and the web factor, to which a flange
// contribution is added under an upper limit. Both chains share the Euler stress and keep no state
// of their own; with a null document they just calculate. When printing, they change the indent
// and tabs of the document and put the indent back afterwards.
static const double PI = 3.14159265358979323846;

// EN 1993-1-5, Annex A
// Euler stress pi² E t² / (12 (1 - nu²) b²) of a plate strip of width b.
static double Euler_Stress(const Steel_Material_Record *m, double t, double b) {
  // Stresses are in N/mm² and lengths in mm. With E = 210000, nu = 0.3, t = 10 and b = 300 this
  // gives 210.9 N/mm². The width must not be zero; the column-like check passes the plate length
  // in its place.
  return PI * PI * m->E * Square(t) / (12.0 * (1.0 - Square(m->nu)) * Square(b));
}

// eta of the active national annex (5.1(2)); 1.0 without a value.
static double Annex_Eta(void) {
  const NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  if (!nad || nad->ec3_8.eta < 0.001) return 1.0;
  return nad->ec3_8.eta;
}

// The smaller over the larger stress; 0 when the larger one is zero, where
// the ratio is not defined (both stresses zero among them).
static double Stress_Ratio(double sigma1, double sigma2) {
  // Ordering by value makes the result independent of which edge is named first. With compression
  // positive, 100 and -50 give -0.5 either way; psi stays at or below 1 as long as the larger
  // stress is compressive.
  double upper = sigma2 > sigma1 ? sigma2 : sigma1;
  double lower = sigma2 > sigma1 ? sigma1 : sigma2;
  if (upper == 0.0) return 0.0;
  return lower / upper;
}

static double Buckling_Factor(int two_sided, double psi, double sigma1, double sigma2) {
  if (two_sided) {
    // Uniform compression (psi = 1) gives 8.2 / 2.05 = 4.0, and the curve reaches 7.81 at psi = 0,
    // where the next branch takes over.
    if (psi > 0.0) return 8.2 / (1.05 + psi);
    if (psi > -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    // Pure bending (psi = -1) gives 5.98 * 4 = 23.92, close to the 23.88 that the branch above
    // approaches.
    if (psi > -3.0) return 5.98 * Square(1.0 - psi);
    return 23.92;
  }
  // For an outstand the order of the stresses matters: sigma2 belongs to the free edge and sigma1
  // to the supported one. Equal stresses take the lower group, which gives 0.578 / 1.34 = 0.431,
  // practically the 0.43 of this group at psi = 1.
  if (sigma2 > sigma1) { // largest compression at the free edge
    // Straight lines between the values 0.43, 0.57 and 0.85 at psi = 1, 0 and -1; the parabola
    // that follows starts at the same 0.85 and ends at 1.83 for psi = -3.
    if (psi > 0.0) return 0.57 - 0.14 * psi;
    if (psi > -1.0) return 0.57 - 0.28 * psi;
    if (psi > -3.0) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    return 1.83;
  }
  // Compression at the supported edge is far less critical: the factor rises from 0.43 at psi = 1
  // to 1.70 at psi = 0 and 23.8 at psi = -1, then stays constant.
  if (psi > 0.0) return 0.578 / (psi + 0.34);
  if (psi > -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
  return 23.8;
}

static void Print_Euler_Formula(FILE *document, double sigma_E) {
  Print_OLI_Text(document, "  mit ╠╬\\E╬r = (╔²%sE%st²)/(12%s(1-ã)%sb²) = %.1lf N/mm²", Mult_Dot,
                 Mult_Dot, Mult_Dot, Mult_Dot, sigma_E);
}

// EN 1993-1-5, 4.4, Tables 4.1 and 4.2
double Calc_Plate_Critical_Stress(const Plate_Record *plate, int two_sided, double *psi_out,
                                  double sigma1, double sigma2, FILE *document, int level) {
  if (psi_out) *psi_out = 0.0;
  double psi = Stress_Ratio(sigma1, sigma2);
  double sigma_E = Euler_Stress(&plate->material, plate->t, plate->b);
  // The two stresses are passed along with psi because psi alone no longer tells which edge has
  // the larger compression.
  double k_sigma = Buckling_Factor(two_sided, psi, sigma1, sigma2);
  double sigma_cr = k_sigma * sigma_E;
  if (psi_out) *psi_out = psi;
  if (document && level > 0) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, two_sided ? "zweiseitig gestütztes Blechfeld: "
                                       : "einseitig gestütztes Blechfeld: ");
    Print_OLI_Text(document, "Spannungsverhältnis © = ╠╬\\2╬r/╠╬\\1╬r = %.3lf  ê  ", psi);
    Print_OLI_Text(document, "Beulwert k╬\\╠╬r = %.2lf", k_sigma);
    Print_OLI_Text(document, "\n");
    Print_OLI_Text(document, "%skritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r%s╠╬\\E╬r = %.1lf N/mm²",
                   Line_Prefix, Mult_Dot, sigma_cr);
    // Level 1 shows the Euler stress as a number, higher levels with its formula; the result is
    // the same.
    if (level == 1)
      Print_OLI_Text(document, ",   ╠╬\\E╬r = %.1lf N/mm²", sigma_E);
    else
      Print_Euler_Formula(document, sigma_E);
    Print_OLI_Text(document, "\n");
  }
  return sigma_cr;
}

// EN 1993-1-5, 4.4(2)
double Calc_Plate_Rho(double lambda_p, double psi, int internal, FILE *document, int level) {
  double rho = 1.0;
  // Limit for outstands, where psi has no influence; internal parts replace it with a limit that
  // depends on psi.
  double lambda_lim = 0.748;
  int reduced = 0;
  if (internal) {
    // Above psi = 1.545 the root would turn negative; the limit stays 0.5.
    lambda_lim = 0.5 + sqrt(std::max(0.0, 0.085 - 0.055 * psi));
    // At psi = 1 the limit is 0.5 + sqrt(0.03) = 0.673. A slenderness of 1.0 then gives rho = (1.0
    // - 0.22) / 1.0 = 0.78.
    if (lambda_p > lambda_lim) {
      rho = std::min(1.0, (lambda_p - 0.055 * (3.0 + psi)) / Square(lambda_p));
      reduced = 1;
    }
  } else if (lambda_p > 0.748) {
    // Just above the limit the formula slightly exceeds 1, as 0.560 / 0.5595 at 0.748 shows, hence
    // the cap. At a slenderness of 1.0 rho is 0.812.
    rho = std::min(1.0, (lambda_p - 0.188) / Square(lambda_p));
    reduced = 1;
  }
  if (document && level > 0) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "Abminderungsfaktor ");
    if (!internal)
      Print_OLI_Text(document,
                     "für ┼╬\\p╬r %s 0.748:  ╦ = ", Relation_Sign_LE((float)lambda_p, 0.748f));
    else
      Print_OLI_Text(document, "für ┼╬\\p╬r %s 0.5 + (0.085-0.055%s©)╬/1/2╬r = %.3lf:  ╦ = ",
                     Relation_Sign_LE((float)lambda_p, (float)lambda_lim), Mult_Dot, lambda_lim);
    // The formula is printed whenever the limit is exceeded, even if the cap then sets rho back to
    // 1.
    if (reduced) {
      if (!internal)
        Print_OLI_Text(document, "(┼╬\\p╬r-0.188)/┼╬\\p╬r² = %.3lf ¾ ", rho);
      else
        Print_OLI_Text(document, "(┼╬\\p╬r-0.055%s(3+©))/┼╬\\p╬r² = %.3lf ¾ ", Mult_Dot, rho);
    }
    Print_OLI_Text(document, "1");
    Print_OLI_Text(document, "\n");
  }
  return rho;
}

// Column-like behaviour (4.5.3, 4.5.4): rho_c in place of rho when the
// column-like critical stress exceeds 1 N/mm².
static double Column_Like_Rho(const Plate_Record *plate, int two_sided, double sigma_cr_p,
                              double rho, double gamma_M0, FILE *document, int level) {
  const Steel_Material_Record *m = &plate->material;
  // The plate length a serves as the buckling length of a strip spanning in the direction of the
  // stress.
  double a = plate->l, t = plate->t, fy = m->design_fy;
  double sigma_cr_c = Euler_Stress(m, t, a);
  // For t = 10 mm and steel with E = 210000, a length of 5000 mm gives 0.76 N/mm² and returns rho
  // unchanged, with nothing printed; 3000 mm gives 2.1 N/mm² and goes on.
  if (sigma_cr_c <= 1.0) return rho;
  // Radius of gyration of a rectangular strip, 2.89 mm for t = 10 mm.
  double i = t / sqrt(12.0);
  // Slenderness at which the Euler stress equals the yield strength, 93.9 for f_y = 235 N/mm². The
  // yield strength must be positive.
  double lambda_1 = PI * sqrt(m->E / fy);
  double lambda_c = a / (i * lambda_1);
  double chi_c = 1.0, phi = 0.0;
  // Up to a slenderness of about 0.2 there is no column reduction and chi_c keeps its starting
  // value 1; the printed text further down uses the same bound.
  if (lambda_c >= 0.201) {
    // Buckling curve c with the imperfection factor 0.49. For lambda_c = 1.0, phi = 1.196 and
    // chi_c = 1 / (1.196 + 0.656) = 0.540.
    phi = 0.5 * (1.0 + 0.49 * (lambda_c - 0.2) + Square(lambda_c));
    chi_c = std::min(1.0, 1.0 / (phi + sqrt(Square(phi) - Square(lambda_c))));
  }
  // Tells how plate-like the panel is: close to 1 it buckles like a strut, above 2 purely like a
  // plate.
  double r = sigma_cr_p / sigma_cr_c;
  double xi, rho_c;
  if (r < 1.0) {
    xi = 0.0;
    rho_c = chi_c;
  } else if (r > 2.0) {
    xi = 1.0;
    rho_c = rho;
  } else {
    // Passes smoothly from chi_c at r = 1 to rho at r = 2. With r = 1.5, rho = 0.80 and chi_c =
    // 0.54 the weight is 0.5 * 1.5 = 0.75, so rho_c = 0.735.
    xi = r - 1.0;
    rho_c = (rho - chi_c) * xi * (2.0 - xi) + chi_c;
  }
  if (document && level > 0) {
    Print_OLI_Text(document,
                   "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n",
                   Line_Prefix);
    // Kept so that the deeper indent of level 2 can be undone at the end of the block; otherwise
    // all following text would stay shifted.
    double indent = Get_OLI_Indent();
    if (level > 1) Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(document,
                   "%skritische Knickspannung ╠╬\\cr,c╬r = (╔²%sE%st²)/(12%s(1-ã)%sa²) = %.1lf "
                   "N/mm²\n",
                   Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, sigma_cr_c);
    if (level == 1) {
      Print_OLI_Text(document, "%sSchlankheitsgrad ┼", Line_Prefix);
      Print_OLI_Text(document, " = %.3lf", lambda_c);
      Print_OLI_Text(document, "\n");
    } else {
      Print_OLI_Text(document, "%sTrägheitsradius des Blechs i", Line_Prefix);
      Print_OLI_Text(document, " = (I╬\\p╬r / A╬\\p╬r)╬/1/2╬r");
      Print_OLI_Text(document, " = %.1lf mm\n", i);
      Print_OLI_Text(document, "%sKnicklänge des Blechs L╬\\cr╬r", Line_Prefix);
      Print_OLI_Text(document, " = %.1lf mm\n", a);
      Print_OLI_Text(document, "%sSchlankheitsgrad ┼", Line_Prefix);
      // Class of the plate by its c/t alone (no enlargement by the stress).
      int cls = Classify_Plate_Part(two_sided ? CT_PART_INTERNAL : CT_PART_OUTSTAND, plate->b, t, m,
                                    0.0, gamma_M0, nullptr, 0);
      if (cls == 4)
        Print_OLI_Text(document, " = (A╬\\eff╬r/A╬\\p╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s┼╬\\1╬r)", Mult_Dot,
                       Mult_Dot);
      else
        Print_OLI_Text(document, " = L╬\\cr╬r / (i%s┼╬\\1╬r)", Mult_Dot);
      Print_OLI_Text(document, " = %.3lf", lambda_c);
      Print_OLI_Text(document, "  mit ┼╬\\1╬r = ╔%s(E╬\\p╬r/f╬\\y,p╬r)╬/1/2╬r = %.1lf", Mult_Dot,
                     lambda_1);
      Print_OLI_Text(document, "\n");
    }
    if (lambda_c < 0.201) {
      Print_OLI_Text(document, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n", Line_Prefix, chi_c);
    } else {
      Print_OLI_Text(document,
                     "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝",
                     Line_Prefix);
      if (level > 1) Print_OLI_Text(document, " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)");
      Print_OLI_Text(document, " = %.3lf ¾ 1\n", chi_c);
      if (level > 1)
        Print_OLI_Text(document,
                       "  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für Knicklinie "
                       "'c'\n",
                       Mult_Dot, Mult_Dot, phi, 0.49);
    }
    Print_OLI_Text(document,
                   "%sendgültiger Abminderungsfaktor ╦ = ╦╬\\c╬r = (╦-ó╬\\c╬r)%sÐ%s(2-Ð) + "
                   "ó╬\\c╬r = %.3lf",
                   Line_Prefix, Mult_Dot, Mult_Dot, rho_c);
    Print_OLI_Text(document, " mit Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = %.3lf, 0 ¾ Ð ¾ 1", xi);
    Print_OLI_Text(document, "\n");
    if (level > 1) Set_OLI_Indent(indent);
  }
  return rho_c;
}

// EN 1993-1-5, 4.4, 4.5.3 and 4.5.4
double Calc_Compression_Plate_Effective_Width(const Plate_Record *plate, int two_sided,
                                              double sigma1, double sigma2, int column_check,
                                              double gamma_M0, double *b_e1, double *b_t_eff,
                                              FILE *document, int level) {
  double b = plate->b;
  // Without compression on either edge nothing can buckle, so the full width is returned, also
  // when both stresses are zero. b_e1 receives the full width and b_t_eff is set to 0.
  if (sigma1 < 0.001 && sigma2 < 0.001) {
    if (b_e1) *b_e1 = b;
    if (b_t_eff) *b_t_eff = 0.0;
    if (document && level > 0) {
      Print_OLI_Text(document,
                     "%sZugblech:  b = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n",
                     Line_Prefix, b, sigma1, sigma2);
      Print_OLI_Text(document, "%s", Line_Prefix);
      Print_OLI_Text(document, "wirksame Breite ");
      Print_OLI_Text(document, "b╬\\t,eff╬r");
      Print_OLI_Text(document, " = b");
      Print_OLI_Text(document, " = %.1lf mm\n", b);
    } else if (document) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      Print_OLI_Text(document, "b╬\\t,eff╬r");
      Print_OLI_Text(document, " = %.1lf mm\n", b);
    }
    return b;
  }
  if (document && level > 0) {
    if (sigma1 > -0.001 && sigma2 > -0.001)
      Print_OLI_Text(document, "%sDruckblech:  ", Line_Prefix);
    else
      Print_OLI_Text(document, "%sBeulfeld:  ", Line_Prefix);
    Print_OLI_Text(document,
                   "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = "
                   "%.1lf N/mm²\n",
                   plate->l, b, plate->t, sigma1, sigma2);
  }
  double psi = 0.0;
  // Also supplies psi, which the reduction factor and the split of the widths below depend on.
  double sigma_cr_p =
      Calc_Plate_Critical_Stress(plate, two_sided, &psi, sigma1, sigma2, document, level);
  double lambda_p = 0.0;
  // A critical stress or gamma_M0 that is practically zero leaves the slenderness at 0, which
  // Calc_Plate_Rho turns into rho = 1; it also avoids a division by zero.
  if (sigma_cr_p >= 0.001 && gamma_M0 >= 0.001) {
    // A plate 10 mm thick and 600 mm wide, supported on both sides, under uniform compression has
    // sigma_cr = 4 * 52.7 = 210.9 N/mm². With f_y = 235 the slenderness is 1.056, rho is 0.750 and
    // the effective width becomes 450 mm.
    lambda_p = sqrt(plate->material.design_fy / sigma_cr_p);
    if (document && level > 0) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      Print_OLI_Text(document, "Beulschlankheitsgrad ");
      Print_OLI_Text(document, "┼╬\\p%s╬r = (f╬\\y╬r/╠╬\\cr,p╬r)╬/1/2╬r", "");
      Print_OLI_Text(document, " = %.3lf", lambda_p);
      Print_OLI_Text(document, "\n");
    }
  }
  double rho = Calc_Plate_Rho(lambda_p, psi, two_sided, document, level);
  // Needs the finished plate factor, because the column-like check interpolates between it and
  // chi_c.
  if (column_check)
    rho = Column_Like_Rho(plate, two_sided, sigma_cr_p, rho, gamma_M0, document, level);
  double b_c_eff, b_t = 0.0;
  if (psi >= 0.0) {
    b_c_eff = rho * b;
  } else {
    // With a change of sign only the compressed part is reduced. For psi = -0.5 and b = 300 mm
    // that part is 300 / 1.5 = 200 mm before rho is applied.
    b_c_eff = rho * b / (1.0 - psi);
    // The remaining width in tension keeps its full size, 300 * 0.5 / 1.5 = 100 mm in the same
    // example.
    b_t = b * psi / (psi - 1.0);
  }
  // A plate supported on one side has a single effective strip, so b_e1 is the whole compressed
  // width.
  double e1 = b_c_eff;
  if (two_sided) {
    e1 = 2.0 * b_c_eff / (5.0 - psi);
    // The split gives half the width at psi = 1 and 0.4 of it at psi = 0. For negative psi the
    // formula would fall further, to 0.33 at psi = -1, and the lower bound holds it at 0.4. The
    // second strip is the remainder b_c_eff - e1.
    e1 = std::min(std::max(e1, 0.4 * b_c_eff), 0.5 * b_c_eff);
  }
  if (b_e1) *b_e1 = e1;
  if (b_t_eff) *b_t_eff = b_t;
  if (document) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (level > 0) {
      Print_OLI_Text(document, "wirksame Breite%s ", "");
      Print_OLI_Text(document, "b╬\\c,eff╬r");
      if (psi >= 0.0)
        Print_OLI_Text(document, " = ╦%sb", Mult_Dot);
      else
        Print_OLI_Text(document, " = (╦%sb) / (1-©)", Mult_Dot);
      Print_OLI_Text(document, " = %.1lf mm", b_c_eff);
      if (two_sided)
        Print_OLI_Text(document, "  (b╬\\e1╬r = %.1lf mm,  b╬\\e2╬r = %.1lf mm)", e1, b_c_eff - e1);
      if (b_t > 0.001) Print_OLI_Text(document, ",  b╬\\t,eff╬r = %.1lf mm", b_t);
    } else {
      Print_OLI_Text(document, "b╬\\c,eff╬r");
      Print_OLI_Text(document, " = %.1lf mm", b_c_eff);
    }
    Print_OLI_Text(document, "\n");
  }
  // For a plate with compression this is the compressed part alone; a caller that needs the
  // tension part has to take it from b_t_eff.
  return b_c_eff;
}

// EN 1993-1-5, A.3
double Calc_Shear_Buckling_Tau_cr(const Plate_Record *web, FILE *document, int level) {
  // Ratio of panel length to web height, so web->b must hold the clear height and web->l the
  // distance between the transverse stiffeners.
  double alpha = web->l / web->b;
  int long_panel = alpha > 1.001;
  // Both formulas give 9.34 for a square panel, so the tolerance in the choice above causes no
  // jump. A ratio of 2 gives 5.34 + 4 / 4 = 6.34.
  double k_tau = long_panel ? 5.34 + 4.0 / Square(alpha) : 4.0 + 5.34 / Square(alpha);
  double sigma_E = Euler_Stress(&web->material, web->t, web->b);
  // A web of 800 x 8 mm has an Euler stress of 18.98 N/mm²; with the factor 6.34 the critical
  // shear stress is 120.3 N/mm².
  double tau_cr = k_tau * sigma_E;
  if (document && level > 0) {
    Print_OLI_Text(document, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf %s 1:  k╬\\Í╬r", Line_Prefix,
                   alpha, long_panel ? ">" : "¾");
    Print_OLI_Text(document, long_panel ? " = 5.34 + 4/(a/h╬\\w╬r)²" : " = 4 + 5.34/(a/h╬\\w╬r)²");
    Print_OLI_Text(document, " = %.2lf", k_tau);
    if (level > 1) Print_OLI_Text(document, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm", web->l, web->b);
    Print_OLI_Text(document, "\n");
    Print_OLI_Text(document,
                   "%skritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r%s╠╬\\E╬r = %.1lf N/mm²",
                   Line_Prefix, Mult_Dot, tau_cr);
    if (level == 1)
      Print_OLI_Text(document, ",   ╠╬\\E╬r = %.1lf N/mm²", sigma_E);
    else
      Print_Euler_Formula(document, sigma_E);
    Print_OLI_Text(document, "\n");
  }
  return tau_cr;
}

// EN 1993-1-5, Table 5.1
double Calc_Shear_Buckling_Chi_w(double lambda_w, int rigid_end_post, FILE *document, int level) {
  double eta = Annex_Eta();
  double chi_w;
  int range;
  // For eta = 1.2 this range ends at about 0.69, where 0.83 / lambda_w also equals eta, so the
  // curve has no step. A slenderness of zero falls in this range and is never divided by.
  if (lambda_w < 0.83 / eta - 0.001) {
    chi_w = eta;
    range = 0;
  } else if (lambda_w <= 1.08 - 0.001) {
    chi_w = 0.83 / lambda_w;
    range = 1;
  } else {
    // A rigid end post pays off for slender webs: at 1.5 the factor is 1.37 / 2.2 = 0.623 instead
    // of 0.553. At 1.08 both expressions give about 0.77.
    chi_w = rigid_end_post ? 1.37 / (0.7 + lambda_w) : 0.83 / lambda_w;
    // The range number serves the printed text alone and has no effect on the factor.
    range = 2;
  }
  if (document && level > 0) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "Abminderungsfaktor ");
    if (range == 0) {
      Print_OLI_Text(document, "für ┼╬\\w╬r < 0.83/┴ = %.3lf:  ╝╬\\w╬r = %.3lf = ┴\n", 0.83 / eta,
                     chi_w);
    } else if (range == 1) {
      Print_OLI_Text(document,
                     "für 0.83/┴ = %.3lf ¾ ┼╬\\w╬r < 1.08:  ╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf\n",
                     0.83 / eta, chi_w);
    } else {
      Print_OLI_Text(document, "für ┼╬\\w╬r ‗ 1.08:  ");
      if (rigid_end_post)
        Print_OLI_Text(document, "╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = %.3lf", chi_w);
      else
        Print_OLI_Text(document, "╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf", chi_w);
      Print_OLI_Text(document, "\n");
    }
  }
  return chi_w;
}

// EN 1993-1-5, 5.2 to 5.4
double Calc_Shear_Buckling_Resistance(const Plate_Record *web, const Plate_Record *flange1,
                                      const Plate_Record *flange2, int rigid_end_post, double N_Ed,
                                      double M_Ed, double gamma_M0, double gamma_M1,
                                      double *V_bw_Rd, FILE *document, int level) {
  const double sqrt3 = sqrt(3.0);
  double f_yw = web->material.design_fy, t_w = web->t, h_w = web->b, a = web->l;
  double eta = Annex_Eta();
  // High-strength steel gets no bonus from eta in the upper limit at the end of this method; the
  // rule is skipped for version 0.
  if (EC3_NAD_Version != 0 && Is_High_Strength_fy(f_yw)) eta = 1.0;
  int detail = document && level > 0;
  double indent = detail ? Get_OLI_Indent() : 0.0;

  // Web contribution.
  if (detail) {
    Print_OLI_Text(document, "%sBeitrag des Stegs:\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
  }
  double tau_cr = Calc_Shear_Buckling_Tau_cr(web, document, level);
  // 0.76 is 1 over the fourth root of 3, which turns f_yw into the shear yield stress under the
  // root. With f_yw = 235 and tau_cr = 120.3 the slenderness is 1.062.
  double lambda_w = 0.76 * sqrt(f_yw / tau_cr);
  if (detail) {
    Print_OLI_Text(
        document, "%smodifizierte Schlankheit ┼╬\\w╬r = 0.76%s(f╬\\yw╬r/Í╬\\cr,p╬r)╬/1/2╬r = %.3lf",
        Line_Prefix, Mult_Dot, lambda_w);
    if (level > 1) Print_OLI_Text(document, ",  f╬\\yw╬r = %.1lf N/mm²", f_yw);
    Print_OLI_Text(document, "\n");
  }
  double chi_w = Calc_Shear_Buckling_Chi_w(lambda_w, rigid_end_post, document, level);
  // Continuing with eta = 1.2, chi_w = 0.83 / 1.062 = 0.781; the 800 x 8 mm web then carries 616.5
  // kN for gamma_M1 = 1.1.
  double V_bw = chi_w * f_yw * h_w * t_w / (sqrt3 * gamma_M1);
  // Hands out the web part by itself, before the flanges are added and before the upper limit is
  // applied.
  if (V_bw_Rd) *V_bw_Rd = V_bw;
  if (detail) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "Beanspruchbarkeit ");
    Print_OLI_Text(document,
                   "V╬\\bw,Rd╬r = (╝╬\\w╬r%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r) / (3╬/1/2╬r%s└╬\\M1╬r) = "
                   "%.2lf kN",
                   Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, V_bw * 0.001);
    Print_OLI_Text(document, "\n");
    Set_OLI_Indent(indent);
  }

  // Flange contribution.
  double t_f1 = flange1->t, b_f1 = flange1->b, f_y1 = flange1->material.design_fy;
  double t_f2 = flange2->t, b_f2 = flange2->b, f_y2 = flange2->material.design_fy;
  double A_f1 = b_f1 * t_f1, A_f2 = b_f2 * t_f2;
  // The couple is limited by the weaker flange, and its arm runs between the flange centres. Two
  // flanges of 200 x 15 mm with f_y = 235 on an 800 mm web give 705 kN * 815 mm = 574.6 kNm.
  double M_f_k = std::min(A_f1 * f_y1, A_f2 * f_y2) * (h_w + (t_f1 + t_f2) / 2.0);
  double M_f_Rd = M_f_k / gamma_M0;
  if (detail) {
    Print_OLI_Text(document, "%sBeitrag der Flansche:\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(document, "%saufnehmbares Moment ", Line_Prefix);
    if (level == 1) {
      Print_OLI_Text(document, "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm", M_f_Rd * 1e-6);
      Print_OLI_Text(document, ",  M╬\\f,k╬r = %.2lf kNm", M_f_k * 1e-6);
    } else {
      Print_OLI_Text(document, "alleine der eff. Flächen der Flansche ");
      Print_OLI_Text(document, "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm", M_f_Rd * 1e-6);
      Print_OLI_Text(document, "\n");
      Print_OLI_Text(document,
                     "%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/"
                     "2)%sf╬\\y╬r = %.2lf kNm",
                     Line_Prefix, Mult_Dot, Mult_Dot, M_f_k * 1e-6);
      Print_OLI_Text(document,
                     ",  A╬\\f1╬r = b╬\\f1╬r%st╬\\f1╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\f2╬r%st╬\\f2╬r "
                     "= %.2lf cm²",
                     Mult_Dot, A_f1 * 0.01, Mult_Dot, A_f2 * 0.01);
    }
    Print_OLI_Text(document, "\n");
  }
  // Only a positive normal force lowers the flange moment; zero or a negative value leaves it
  // unchanged.
  if (N_Ed > 0.001) {
    double x = N_Ed * gamma_M0 / (A_f1 * f_y1 + A_f2 * f_y2);
    // Share of the flanges left beside the normal force. 282 kN on flanges that carry 1410 kN
    // together leaves 0.8; once the force uses them up, the factor stops at 0 and does not turn
    // negative.
    double f_N_f = x > 1.0 ? 0.0 : 1.0 - x;
    M_f_Rd *= f_N_f;
    if (detail && level > 1) {
      Print_OLI_Text(document,
                     "%sN╬\\Ed╬r > 0:  f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/"
                     "└╬\\M0╬r) = %.3lf  %s  1",
                     Line_Prefix, Mult_Dot, f_N_f, Relation_Sign_LE((float)f_N_f, 1.0f));
      Print_OLI_Text(document, "  ê  M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n", Mult_Dot,
                     M_f_Rd * 1e-6);
    }
  }
  double V_bf = 0.0;
  // The flanges help the web only while they are not used up by the moment. The margin also keeps
  // the quotient M_Ed / M_f_Rd below 1, so the bracket in V_bf cannot become negative for a
  // positive moment.
  if (M_Ed < M_f_Rd - 0.001) {
    double eps = Calc_Epsilon(f_y1, flange1->material.E, nullptr);
    // Each flange counts with at most 15 eps t_f on either side of the web. With t_f = 15, t_w = 8
    // and eps = 1 that is 458 mm, so a flange of 200 mm counts in full.
    double limit1 = 30.0 * eps * t_f1 + t_w, limit2 = 30.0 * eps * t_f2 + t_w;
    double b1 = std::min(b_f1, limit1), b2 = std::min(b_f2, limit2);
    // Distance of the plastic hinges in the flange. For a = 1600 mm and the flange and web of the
    // examples above it is 1600 * (0.25 + 0.0141) = 422.5 mm.
    double c1 = a * (0.25 + 1.6 * b1 * Square(t_f1) * f_y1 / (t_w * Square(h_w) * f_yw));
    double c2 = a * (0.25 + 1.6 * b2 * Square(t_f2) * f_y2 / (t_w * Square(h_w) * f_yw));
    double p1 = f_y1 * b1 * t_f1, p2 = f_y2 * b2 * t_f2;
    // The flange with the smaller plastic force governs; if both are equal, the first is taken.
    // Its width, thickness, strength and hinge distance are then picked together so that they stay
    // consistent.
    int second = p2 < p1;
    double b_g = second ? b2 : b1, t_g = second ? t_f2 : t_f1, f_g = second ? f_y2 : f_y1;
    double c_g = second ? c2 : c1;
    // For the flange above, 200 * 225 * 235 / (422.5 * 1.1) is 22.75 kN; at M_Ed = 0.5 M_f_Rd the
    // bracket is 0.75 and 17.1 kN remain.
    V_bf = b_g * Square(t_g) * f_g / (c_g * gamma_M1) * (1.0 - Square(M_Ed / M_f_Rd));
    if (detail) {
      const double tab[1] = {9.0};
      Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, tab, 1);
      Print_OLI_Text(document, "%sM╬\\Ed╬r = %.2lf kNm < M╬\\f,Rd╬r = %.2lf kNm:\n", Line_Prefix,
                     M_Ed * 1e-6, M_f_Rd * 1e-6);
      // Both flanges are listed although one governs, so the choice can be followed in the
      // printout.
      const double t_f[2] = {t_f1, t_f2}, b_f[2] = {b1, b2}, lim[2] = {limit1, limit2};
      const double c[2] = {c1, c2};
      for (int k = 0; k < 2; k++) {
        Print_OLI_Text(
            document,
            "%sFlansch %d: ╬tt╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm ¾ 2%s15%st╬\\f╬r%s¥ "
            "= %.1lf mm,  a = %.1lf mm\n",
            Line_Prefix, k + 1, t_f[k], b_f[k], Mult_Dot, Mult_Dot, Mult_Dot, lim[k], a);
        Print_OLI_Text(document,
                       "%s           ╬tc = a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/"
                       "(t╬\\w╬r%sh╬\\w╬r²%sf╬\\yw╬r)) = %.1lf mm\n",
                       Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot,
                       c[k]);
      }
      Print_OLI_Text(document, "%s", Line_Prefix);
      Print_OLI_Text(document, "Beanspruchbarkeit ");
      Print_OLI_Text(document,
                     "V╬\\bf,Rd╬r = (b╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(c%s└╬\\M1╬r)%s(1-(M╬\\Ed╬r/"
                     "M╬\\f,Rd╬r)²) = %.2lf kN",
                     Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, V_bf * 0.001);
      // Named only if the plastic forces differ; for equal flanges the note would say nothing.
      if (fabs(p1 - p2) > 0.001) Print_OLI_Text(document, "  (Flansch %d maßgeb.)", second + 1);
      Print_OLI_Text(document, "\n");
      // The tab stops belong to the flange list alone and would otherwise shift the text that
      // follows.
      Clear_OLI_Tabs();
    }
  } else if (detail) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "M╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit ");
    Print_OLI_Text(document, "V╬\\bf,Rd╬r = 0\n");
  }
  // Also covers the branch without a flange contribution, so the indent is back to its first value
  // whichever way was taken.
  if (detail) Set_OLI_Indent(indent);

  double sum = V_bw + V_bf;
  // Upper limit from the shear yielding of the web, raised by eta. For the 800 x 8 mm web with eta
  // = 1.2 it is 947.3 kN, so the sum 616.5 + 17.1 = 633.6 kN is not cut.
  double limit = eta * f_yw * h_w * t_w / (sqrt3 * gamma_M1);
  double V_b = std::min(sum, limit);
  if (document) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (level > 0) Print_OLI_Text(document, "Bemessungswert der Beanspruchbarkeit ");
    Print_OLI_Text(document, "V╬\\b,Rd╬r = V╬\\bw,Rd╬r + V╬\\bf,Rd╬r = %.1lf kN", sum * 0.001);
    // The printout shows the uncut sum first and adds the limit just when it governs; the returned
    // value is the smaller of the two in either case.
    if (sum > limit + 0.001) {
      Print_OLI_Text(document, "  %s  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = %.1lf kN\n",
                     Relation_Sign_LE((float)sum, (float)limit), V_b * 0.001);
      if (level > 0)
        Print_OLI_Text(
            document,
            "%s  mit lim V╬\\b,Rd╬r = (┴%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r)/(3╬/1/2╬r%s└╬\\M1╬r) "
            "= %.2lf kN\n",
            Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, limit * 0.001);
    } else {
      Print_OLI_Text(document, "\n");
    }
  }
  return V_b;
}
