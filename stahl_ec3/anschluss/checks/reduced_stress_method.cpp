// Reduced stress method of EN 1993-1-5 Section 10 for a web panel.
#include "stahl_ec3/anschluss/checks/reduced_stress_method.h"

#include <cmath>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/checks/plate_buckling.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// Writes only with a document; keeps the call sites short.
#define PRINT(...)                                                                                 \
  do {                                                                                             \
    if (document) Print_OLI_Text(document, __VA_ARGS__);                                           \
  } while (0)

// The description line of the field and the stress line with the critical
// stresses; returns sigma_cr,p and tau_cr through the pointers.
void Calc_Critical_Values(Plate_Record *plate, const Plate_Record *shear_plate, int two_sided,
                          double sigma_1, double sigma_2, double sigma_Ed, double tau_Ed,
                          FILE *document, int level, double *sigma_cr, double *psi,
                          double *tau_cr) {
  // Above level 0 the field is described first. Edge stresses and shear stress are added when they
  // pass the 0.001 limit, so a pure shear field shows no zero normal stresses.
  if (level > 0) {
    PRINT("%s%s", Line_Prefix,
          (sigma_1 > -0.001 && sigma_2 > -0.001) ? "Druckblech: " : "Beulfeld: ");
    PRINT("a = %.1lf mm, b = %.1lf mm, t = %.1lf mm", plate->l, plate->b, plate->t);
    if (std::fabs(sigma_1) > 0.001 || std::fabs(sigma_2) > 0.001)
      PRINT(", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²", sigma_1, sigma_2);
    if (tau_Ed > 0.001) PRINT(", Í = %.2lf N/mm²", tau_Ed);
    PRINT("\n");
  }
  PRINT("%sBeulspannungen: ", Line_Prefix);
  // With a single kind of stress just its own derivation is written, because the other call gets a
  // null document. Both calls still run, since psi and both critical stresses go back to the
  // caller.
  FILE *plate_doc = nullptr; // the derivation of sigma_cr,p where it is shown
  FILE *shear_doc = nullptr;
  if (sigma_Ed > 0.001 && tau_Ed > 0.001) {
    PRINT("╠╬\\Ed╬r = %.2lf N/mm²,  Í╬\\Ed╬r = %.2lf N/mm²\n", sigma_Ed, tau_Ed);
    PRINT("%s╬_Plattenbeulen\n", Line_Prefix);
    *sigma_cr =
        Calc_Plate_Critical_Stress(plate, two_sided, psi, sigma_1, sigma_2, document, level);
    PRINT("%s╬_Schubbeulen\n", Line_Prefix);
    *tau_cr = Calc_Shear_Buckling_Tau_cr(shear_plate, document, level);
    PRINT("%s╬_Interaktion\n", Line_Prefix);
    // Both values are computed at this point; falling through would compute them again and print a
    // second stress line.
    return;
  }
  if (sigma_Ed > 0.001) {
    PRINT("╠╬\\Ed╬r = %.2lf N/mm²\n", sigma_Ed);
    plate_doc = document;
  } else if (tau_Ed > 0.001) {
    PRINT("Í╬\\Ed╬r = %.2lf N/mm²\n", tau_Ed);
    shear_doc = document;
  } else {
    PRINT("\n");
  }
  *sigma_cr = Calc_Plate_Critical_Stress(plate, two_sided, psi, sigma_1, sigma_2, plate_doc, level);
  *tau_cr = Calc_Shear_Buckling_Tau_cr(shear_plate, shear_doc, level);
}

} // namespace

// Condenses the stresses into two load factors, alpha_ult against yielding and alpha_cr against
// buckling. Their ratio gives one slenderness lambda_p that feeds both reduction factors. The
// result is a sum of squares when both limit stresses exist and a linear ratio when one stands
// alone.
double Check_Reduced_Stress_Method(Plate_Record *plate, double h_w, int two_sided, double sigma_1,
                                   double sigma_2, double tau, double gamma_M1, FILE *document,
                                   int level) {
  // The test is signed: compression is positive, so a field in pure tension leaves here with 0.
  // Check_Buckling_Reduced_Stresses passes tau as a magnitude.
  if (sigma_1 < 0.001 && sigma_2 < 0.001 && tau < 0.001) {
    if (level > 0) {
      PRINT("%sZugblech: a = %.1lf mm, b = %.1lf mm", Line_Prefix, plate->l, plate->b);
      if (sigma_1 < -0.001 || sigma_2 < -0.001)
        PRINT(", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²", sigma_1, sigma_2);
      if (tau < -0.001) PRINT(", Í = %.2lf N/mm²", tau);
      PRINT("\n%sBeulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n", Line_Prefix);
    }
    return 0.0;
  }
  // The larger edge stress governs: 120 and -80 give 120. With both edges in tension sigma_Ed is
  // negative; it still enters the load factors by magnitude, but the signed tests further down
  // then form no normal limit stress.
  const double sigma_Ed = sigma_1 > sigma_2 ? sigma_1 : sigma_2;
  const double tau_Ed = std::fabs(tau);
  const double f_y = plate->material.design_fy;
  const int with_sigma = std::fabs(sigma_Ed) > 0.001;
  const int with_tau = tau_Ed > 0.001;

  // A copy is used so that the caller's plate keeps its own width b, which the normal stresses
  // need.
  Plate_Record shear_plate = *plate; // the web for shear spans h_w
  shear_plate.b = h_w;
  double sigma_cr = 0.0, psi = 0.0, tau_cr = 0.0;
  Calc_Critical_Values(plate, &shear_plate, two_sided, sigma_1, sigma_2, sigma_Ed, tau_Ed, document,
                       level, &sigma_cr, &psi, &tau_cr);

  // Load factor of the stresses; every stress field counts, however small,
  // so that a slender field keeps its reduction at low stresses.
  const double S = (f_y > 0.0)
                       ? (sigma_Ed / f_y) * (sigma_Ed / f_y) + 3.0 * (tau_Ed / f_y) * (tau_Ed / f_y)
                       : 0.0;
  // S is 0 when the yield strength is not positive; leaving here avoids the division by zero. The
  // negated test also catches a NaN.
  if (!(S > 0.0)) return 0.0;
  // Example: sigma_Ed = 100, tau_Ed = 50 and f_y = 235 give S = 0.181 + 0.136 = 0.317 and
  // alpha_ult = 1.776.
  const double alpha_ult = 1.0 / std::sqrt(S);
  if (level > 0) {
    PRINT("%sLaststeigerungsfaktor für Spannungen ║╬\\ult╬r", Line_Prefix);
    if (level > 1) {
      PRINT(" = 1 / (");
      if (with_sigma) PRINT("(╠╬\\Ed╬r/f╬\\y╬r)²");
      if (with_sigma && with_tau) PRINT("+");
      if (with_tau) PRINT("3%s(Í╬\\Ed╬r/f╬\\y╬r)²", Mult_Dot);
      PRINT(")╬/1/2╬r");
    }
    PRINT(" = %.3lf\n", alpha_ult);
  }

  // Critical load factor (10.6) without transverse stresses, in inverse form.
  const double inv_x = (with_sigma && sigma_cr > 0.0) ? sigma_Ed / sigma_cr : 0.0;
  // In the inverse form an absent stress contributes 0, where its load factor itself would be
  // infinite and need a division by zero.
  const double inv_tau = (with_tau && tau_cr > 0.0) ? tau_Ed / tau_cr : 0.0;
  const double A = 0.25 * (1.0 + psi) * inv_x;
  // Without shear the two inv_x terms add up to ((3 - psi) / 4 * inv_x)², so for compression with
  // psi up to 3 inv_cr becomes inv_x again. Shear can only enlarge the root and thus lower
  // alpha_cr.
  double radicand = A * A + 0.5 * (1.0 - psi) * inv_x * inv_x + inv_tau * inv_tau;
  if (radicand < 0.0) radicand = 0.0;
  const double inv_cr = A + std::sqrt(radicand);
  double alpha_cr = 0.0;
  double lambda_p = 0.0;
  // At or below 0.001 the critical factor is 1000 or more: lambda_p stays 0, meaning no buckling
  // influence, and the output shows infinity. Otherwise alpha_ult = 1.776 with alpha_cr = 4 gives
  // lambda_p = 0.666.
  if (inv_cr > 0.001) {
    alpha_cr = 1.0 / inv_cr;
    if (alpha_cr > 0.001) lambda_p = std::sqrt(alpha_ult / alpha_cr);
  }
  if (level > 0) {
    PRINT("%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r", Line_Prefix);
    if (level > 1)
      PRINT(" = 1 / ((1+©)/(4%s║╬\\cr,x╬r)+(((1+©)/(4%s║╬\\cr,x╬r))²+(1-©)/(2%s║╬\\cr,x╬r²)+1/"
            "║╬\\cr,Í╬r²)╬/1/2╬r)",
            Mult_Dot, Mult_Dot, Mult_Dot);
    // An unbounded critical load factor is shown as infinity.
    if (inv_cr > 0.001)
      PRINT(" = %.3lf\n", alpha_cr);
    else
      PRINT(" = ý\n");
    if (level > 1) {
      PRINT("%s  mit ║╬\\cr,x╬r = ", Line_Prefix);
      if (with_sigma && sigma_cr > 0.0)
        PRINT("╠╬\\cr,p╬r/╠╬\\Ed╬r = %.3lf,  ", sigma_cr / sigma_Ed);
      else
        PRINT("0,  ");
      PRINT("║╬\\cr,Í╬r = ");
      if (with_tau && tau_cr > 0.0)
        PRINT("Í╬\\cr,p╬r/Í╬\\Ed╬r = %.3lf\n", tau_cr / tau_Ed);
      else
        PRINT("0\n");
    }
    PRINT("%sbezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\w╬r = (║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = %.3lf\n",
          Line_Prefix, lambda_p);
  }

  // Limit stresses.
  double sigma_Rd = 0.0, tau_Rd = 0.0;
  // The same lambda_p goes into rho here and into chi_w below; this common slenderness carries the
  // interaction of both stress kinds.
  if (sigma_Ed > 0.001) {
    const double rho = Calc_Plate_Rho(lambda_p, psi, two_sided, document, level);
    sigma_Rd = rho * f_y / gamma_M1;
  }
  if (tau_Ed > 0.001) {
    const double chi_w = Calc_Shear_Buckling_Chi_w(lambda_p, 1, document, level);
    // There is no 1/sqrt(3) in tau_Rd, because the factor 3 or sqrt(3) in the check below supplies
    // it. Adding it here would count it twice.
    tau_Rd = chi_w * f_y / gamma_M1;
  }
  if (!(sigma_Ed > 0.001) && !(tau_Ed > 0.001)) {
    PRINT("%sGrenzbeulspannungen \n", Line_Prefix);
    return 0.0;
  }
  PRINT("%sGrenzbeulspannungen ", Line_Prefix);
  if (sigma_Rd > 0.001) PRINT("╠╬\\Rd╬r = ╦%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²", Mult_Dot, sigma_Rd);
  if (sigma_Rd > 0.001 && tau_Rd > 0.001) PRINT(",  ");
  if (tau_Rd > 0.001) PRINT("Í╬\\Rd╬r = ╝╬\\w╬r%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²", Mult_Dot, tau_Rd);
  PRINT("\n");

  // Von Mises check by the limit stresses that remain.
  double U = 0.0;
  if (sigma_Rd > 0.001 && tau_Rd > 0.001) {
    // Example: 100/200 and 50/200 give 0.25 + 3 * 0.0625 = 0.4375. This value grows with the
    // square of the load, while the two single-stress branches grow linearly.
    U = (sigma_Ed / sigma_Rd) * (sigma_Ed / sigma_Rd) + 3.0 * (tau_Ed / tau_Rd) * (tau_Ed / tau_Rd);
    PRINT("%sNachweis: (╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3%s(Í╬\\Ed╬r/Í╬\\Rd╬r)²", Line_Prefix, Mult_Dot);
  } else if (sigma_Rd > 0.001) {
    U = sigma_Ed / sigma_Rd;
    PRINT("%sNachweis: ╠╬\\Ed╬r/╠╬\\Rd╬r", Line_Prefix);
  } else if (tau_Rd > 0.001) {
    U = std::sqrt(3.0) * tau_Ed / tau_Rd;
    PRINT("%sNachweis: 3╬/1/2╬r%sÍ╬\\Ed╬r/Í╬\\Rd╬r", Line_Prefix, Mult_Dot);
  } else {
    return 0.0;
  }
  // An excess below 0.001 counts as fulfilled, so that 1.0005 is not reported as a failure while
  // it is printed with three decimals.
  if (U > 1.0 && U < 1.001) U = 1.0;
  if (U < 0.0) U = 0.0;
  PRINT(" = %.3lf  %s  1  %s\n", U, Relation_Sign_LE(static_cast<float>(U), 1.0f),
        U > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
  return U;
}

// Thickens the web if web plates count, forms the stresses at the flange centre lines and leaves
// early if there is neither compression nor shear. Otherwise the stresses at the web edges go to
// Check_Reduced_Stress_Method as a field supported on both edges. Each return after the thickening
// must restore the profile first.
int Check_Buckling_Reduced_Stresses(Profile_Record *profile, int n_web_plates, int class_flag,
                                    double t_s, double b_s, double a, double N, double M, double V,
                                    double gamma_M0, double gamma_M1, int shear_flag, double *U_b,
                                    FILE *document, int level) {
  (void)gamma_M0;
  // The whole record is restored at the end: thickening the web recomputes
  // its section values.
  const Profile_Record saved = *profile;
  // For a built-up section the leg of the flange weld takes the place of the root radius: a throat
  // of 5 mm gives 7.07 mm.
  const double r_top = profile->rolled ? profile->r_o : std::sqrt(2.0) * profile->a_o;
  const double r_bot = profile->rolled ? profile->r_u : std::sqrt(2.0) * profile->a_u;
  const double h_w = profile->h - profile->t_fo - profile->t_fu;
  if (U_b) *U_b = 0.0;
  if (level > 1) PRINT("%s╬HMethode der reduzierten Spannungen\n", Line_Prefix);

  // With a national annex selected, a single web plate wider than the straight web part d_w is
  // left out and the web keeps its own thickness.
  if (n_web_plates > 0 &&
      !(EC3_NAD_Version != 0 && n_web_plates == 1 && b_s > profile->d_w + 0.001)) {
    // Must be read before t_w is raised, because a missing plate thickness falls back to the
    // original web thickness. Two 10 mm plates on an 8 mm web give 8 + 0.5 * 2 * 10 = 18 mm, one
    // plate gives 13 mm.
    const double t_x = t_s < 0.001 ? profile->t_w : t_s;
    profile->t_w += 0.5 * n_web_plates * t_x;
    Check_Profile_Record(profile, nullptr, 0, nullptr);
    if (level > 1)
      PRINT("%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm "
            "(analog Gk 2: út╬\\w╬r = n╬\\s╬r%st╬\\s╬r/2)\n",
            Line_Prefix, n_web_plates, profile->t_w, Mult_Dot);
  }

  // Bending stress per mm of distance from the centroid. A zero I_y or A drops its stress part
  // instead of dividing by zero.
  const double k = profile->I_y != 0.0 ? M / profile->I_y : 0.0;
  const double s_n = profile->A != 0.0 ? N / profile->A : 0.0;
  const double sigma_o = s_n + k * (0.5 * profile->t_fo - profile->z_s);
  const double sigma_u = s_n + k * (profile->h - profile->z_s - 0.5 * profile->t_fu);
  double tau = profile->A_vz > 0.0 ? std::fabs(V) / profile->A_vz : 0.0;
  // The normal stresses are tested with their sign, so tension at both flanges without shear means
  // no danger of buckling.
  if (sigma_o < 0.001 && sigma_u < 0.001 && tau < 0.001) {
    if (document) {
      Print_OLI_Text(document,
                     "%sSpannungen ╠╬\\o╬r = %.1lf N/mm²,  ╠╬\\u╬r = %.1lf N/mm²,  Í = %.1lf "
                     "N/mm²  ê  keine Beulgefahr %s\n",
                     Line_Prefix, sigma_o, sigma_u, tau, Verdict_Violet_Mark());
      if (level > 0) Add_OLI_Space_Before(0.3);
    }
    *profile = saved;
    return 0;
  }
  if (level > 1) PRINT("%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n", Line_Prefix);

  Plate_Record web;
  Init_Plate_Record(&web);
  Copy_Steel_Material_Record(&profile->material, &web.material);
  // The field uses the thickened web and the straight web height d_w, whereas shear is given h_w,
  // the full height between the flanges.
  web.t = profile->t_w;
  web.b = profile->d_w;
  web.l = a;
  double sigma_wo = s_n + k * (profile->t_fo + r_top - profile->z_s);
  double sigma_wu = s_n + k * (profile->h - r_bot - profile->t_fu - profile->z_s);
  // The web edges lie nearer to the centroid than the flange centre lines, so compression found
  // above can vanish here; U_b then stays 0.
  if (sigma_wo <= 0.001 && sigma_wu <= 0.001 && tau <= 0.001) {
    *profile = saved;
    return 0;
  }
  // A part that needs no verification is set to zero. With both flags off the field check sees no
  // stress and returns 0.
  if (!class_flag) sigma_wo = sigma_wu = 0.0;
  if (!shear_flag) tau = 0.0;
  const double U =
      Check_Reduced_Stress_Method(&web, h_w, 1, sigma_wo, sigma_wu, tau, gamma_M1, document, level);
  if (U_b && U > *U_b) *U_b = U;
  *profile = saved;
  return 0;
}
