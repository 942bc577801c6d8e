// Elastic stress check of stocky flats and round bars at a cut: extreme
// normal stresses, the shear stress of the resultant shear force and the
// St. Venant torsion, the comparison stress and the c/t class of the bar.
#include <algorithm>
#include <cmath>

#include "material/stbmat.h"
#include "stahl_ec3/cut_check/cut_check_method.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_section_class.h"
#include "stahl_ec3/profile/profile_values.h"

namespace {

const double Pi = 3.14159265358979323846;
const double Sqrt3 = 1.7320508075688772;

const char *Verdict_Of(double U) {
  return U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok();
}

// Title and force list of the check; at most four forces on a line.
void Print_Bar_Forces(FILE *document, bool round, const double *f) {
  // For a round bar the caller has already put the resultants into the MY and VZ slots, so the
  // axis letters are dropped.
  const char *y = round ? "" : "y", *z = round ? "" : "z";
  Print_OLI_Text(document, "%s", Line_Prefix);
  Print_OLI_Text(document, "elastischer Spannungsnachweis");
  Print_OLI_Text(document, " für  ");
  int on_line = 0;
  // Runs while the arguments of the outer print call are evaluated, so its line break reaches the
  // document before the force. The fifth force thus starts a fresh line without a comma.
  auto Separator = [&]() -> const char * {
    if (on_line == 4) {
      Print_OLI_Text(document, "\n%s  ", Line_Prefix);
      on_line = 0;
    }
    return on_line++ == 0 ? "" : ", ";
  };
  if (fabs(f[CUT_N]) > 0.001)
    Print_OLI_Text(document, "%sN╬\\Ed╬r = %.2lf kN", Separator(), f[CUT_N]);
  if (fabs(f[CUT_MY]) > 0.001)
    Print_OLI_Text(document, "%sM╬\\%s,Ed╬r = %.2lf kNm", Separator(), y, f[CUT_MY]);
  if (fabs(f[CUT_VZ]) > 0.001)
    Print_OLI_Text(document, "%sV╬\\%s,Ed╬r = %.2lf kN", Separator(), z, f[CUT_VZ]);
  if (fabs(f[CUT_MZ]) > 0.001)
    Print_OLI_Text(document, "%sM╬\\%s,Ed╬r = %.2lf kNm", Separator(), z, f[CUT_MZ]);
  if (fabs(f[CUT_VY]) > 0.001)
    Print_OLI_Text(document, "%sV╬\\%s,Ed╬r = %.2lf kN", Separator(), y, f[CUT_VY]);
  if (fabs(f[CUT_TT]) > 0.001)
    Print_OLI_Text(document, "%sT╬\\t,Ed╬r = %.2lf kNm", Separator(), f[CUT_TT]);
  Print_OLI_Text(document, "\n");
}

} // namespace

// Superimposes the extreme stresses of all forces by magnitude and compares the result with the
// design strength. Forces come in kN and kNm, section values in mm. Any result pointer may be
// null, and a null document gives the same results without text.
int Check_Bar_Cross_Section_Elastic(Profile_Record *profile, double gamma_M, int verify,
                                    const double forces[CUT_FORCE_COUNT], double *U_max, double *U,
                                    double *U_ct, double *sigma_x_max, double *sigma_x_min,
                                    double *tau, double *sigma_v, double *M_pl_N_Q, FILE *document,
                                    int detail) {
  const Profile_Record *p = profile;
  const bool round = p->type == PROFILE_TYPE_ROUND;
  double f[CUT_FORCE_COUNT];
  // Works on a copy because the round branch replaces components by resultants, which the c/t
  // check and the printout then read.
  for (int i = 0; i < CUT_FORCE_COUNT; i++) f[i] = forces[i];

  const double sigma_Rd = Calc_Design_Strength(p->material.design_fy, gamma_M);
  // The factor 1000 turns kN into N: 100 kN on 1000 mm² gives 100 N/mm².
  const double sigma_N = p->A > 0 ? 1000.0 * f[CUT_N] / p->A : 0.0;
  double sigma_M = 0.0, W_t = 0.0, tau_max = 0.0;
  const double V = hypot(f[CUT_VZ], f[CUT_VY]);
  if (round) {
    // A round bar bends about the axis of the resultant moment.
    const double M = hypot(f[CUT_MY], f[CUT_MZ]);
    if (p->I_y > 0) sigma_M = 1e6 * M / p->I_y * p->h / 2;
    const double r = p->h / 2;
    // Torsional section modulus of a full circle, with h as the diameter: r = 10 mm gives about
    // 1571 mm³.
    W_t = Pi / 2 * r * r * r;
    // Peak shear stress of a full circle is 4/3 of the mean V / A; the 1000 within the factor
    // converts kN to N.
    if (p->A > 0) tau_max = 4000.0 / 3.0 * V / p->A;
    f[CUT_MY] = M, f[CUT_MZ] = 0.0;
    f[CUT_VZ] = V, f[CUT_VY] = 0.0;
  } else {
    // The corner of a rectangle sees both bending stresses at full size, so their magnitudes add
    // up; h belongs to the y axis and t_w to the z axis.
    if (p->I_y > 0) sigma_M += 1e6 * fabs(f[CUT_MY]) / p->I_y * p->h / 2;
    if (p->I_z > 0) sigma_M += 1e6 * fabs(f[CUT_MZ]) / p->I_z * p->t_w / 2;
    Calc_Rectangle_Torsion_Constants(p->t_w, p->h, &W_t);
    // Peak shear stress of a rectangle is 1.5 times the mean, here taken with the resultant of
    // both shear forces.
    if (p->A > 0) tau_max = 1500.0 * V / p->A;
  }
  if (W_t > 0.001) tau_max += 1e6 * fabs(f[CUT_TT]) / W_t;
  // sigma_M is never negative, so sigma_1 is the algebraic maximum. With sigma_N = -100 and
  // sigma_M = 150 the pair is 50 and -250, and 250 governs.
  const double sigma_1 = sigma_N + sigma_M, sigma_2 = sigma_N - sigma_M;
  const double sigma_max = std::max(fabs(sigma_1), fabs(sigma_2));
  // The normal stress of N acts where the shear stress peaks, so the two
  // combine there; bending vanishes at that fibre.
  const double sigma_cmp =
      std::max({sigma_max, Sqrt3 * tau_max, sqrt(sigma_N * sigma_N + 3.0 * tau_max * tau_max)});

  double u_ct = 0.0;
  // The c/t check runs only when its result is wanted. The signs are turned, so compression goes
  // in as positive, and the units become N and Nmm.
  if (U_ct)
    Calc_Cross_Section_Class(profile, -1000.0 * f[CUT_N], -1e6 * f[CUT_MY], -1e6 * f[CUT_MZ],
                             gamma_M, 0, 0, nullptr, nullptr, nullptr, 3, &u_ct, document, detail,
                             "");
  const double u = Snap_Utilisation(sigma_Rd > 0 ? sigma_cmp / sigma_Rd : 0.0);
  u_ct = Snap_Utilisation(u_ct);

  if (sigma_x_max) *sigma_x_max = sigma_1;
  if (sigma_x_min) *sigma_x_min = sigma_2;
  if (tau) *tau = tau_max;
  if (sigma_v) *sigma_v = sigma_cmp;
  // An elastic check yields no plastic moment, so the slot is cleared rather than left with an old
  // value.
  if (M_pl_N_Q) *M_pl_N_Q = 0.0;
  if (U_max) *U_max = std::max(u, std::max(u_ct, 0.0));
  if (U) *U = u;
  if (U_ct) *U_ct = u_ct;
  if (!document) return Cut_Check_Done;

  if (detail >= 1) Print_Bar_Forces(document, round, f);
  if (detail >= 2) {
    Print_OLI_Text(document, "%selastische Spannungen: ", Line_Prefix);
    Print_OLI_Text(document,
                   "min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max ╠╬\\v╬r "
                   "= %.2lf N/mm²\n",
                   sigma_2, sigma_1, tau_max, sigma_cmp);
    if (verify) {
      Print_OLI_Text(document, "%szul. ", Line_Prefix);
      Print_OLI_Text(document, "Vergleichsspannung: ");
      Print_OLI_Text(document, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", sigma_Rd);
    }
  }
  const double tab = 8.0;
  Set_OLI_Tabs(2, nullptr, &tab, 1);
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (detail >= 1) Print_OLI_Text(document, "Nachweis: ╬t");
  Print_OLI_Text(document,
                 "╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  %s\n",
                 sigma_cmp, Relation_Sign_LE((float)sigma_cmp, (float)sigma_Rd), sigma_Rd,
                 detail >= 2 ? "╬\\╠v╬r" : "", u, Relation_Sign_LE((float)u, 1.0f), Verdict_Of(u));
  // With just one utilisation above 0.001 this line is left out; it sets strength and c/t side by
  // side.
  if (u > 0.001 && u_ct > 0.001) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (detail >= 1) Print_OLI_Text(document, "Ausnutzungen: Tragfähigkeit ");
    Print_OLI_Text(document, "U╬\\╠╬r = %.3lf", u);
    Print_OLI_Text(document, "  %s  1  %s╬r", Relation_Sign_LE((float)u, 1.0f), Verdict_Of(u));
    Print_OLI_Text(document, ",  ");
    if (detail >= 1) Print_OLI_Text(document, "c/t-Verhältnis ");
    Print_OLI_Text(document, "U╬\\c/t╬r = %.3lf", u_ct);
    Print_OLI_Text(document, "  %s  1  %s╬r", Relation_Sign_LE((float)u_ct, 1.0f),
                   Verdict_Of(u_ct));
    if (detail >= 1) Print_OLI_Text(document, "  (bzgl. Querschnittsklasse 3)");
    Print_OLI_Text(document, "\n");
  }
  Clear_OLI_Tabs();
  // The flag says only that the check ran; an exceeded strength shows in the utilisations, which
  // the caller has to read.
  return Cut_Check_Done;
}
