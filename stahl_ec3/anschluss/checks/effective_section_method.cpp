// EN 1993-1-5, Sections 4 to 7; flange-induced web buckling Section 8
// Effective cross-section method of EN 1993-1-5 for one web panel.
#include "stahl_ec3/anschluss/checks/effective_section_method.h"

#include <algorithm>
#include <cmath>

#include "material/plate.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/checks/plate_buckling.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_model.h"
#include "stahl_ec3/profile/profile_section_class.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "zeklib/zekgeom.h"

namespace {

// One tolerance for quantities in different units: stresses in N/mm², widths in mm, areas,
// moments, resistances in N and plain ratios. A change here shifts zero tests and rounding limits
// throughout the calculation at once.
const double EPS = 0.001;
const double SQRT2 = 1.4142135623730951;
const double INDENT = 0.3;

// A value between 1 and 1.001 counts as 1.
double Round_To_One(double u) {
  return (u > 1.0 && u < 1.0 + EPS) ? 1.0 : u;
}

// Compares strictly with 1, so callers pass a value that has already gone through Round_To_One:
// 1.0005 becomes 1 and reads as fulfilled, 1.002 stays and reads as not fulfilled.
const char *Verdict(double u) {
  return u > 1.0 ? Verdict_Not_Ok() : Verdict_Ok();
}

// Builds a plate in the steel of P, where b is the width that may buckle and l the panel length.
// The remaining fields keep what Init_Plate_Record gives them.
void Make_Plate(const Profile_Record *P, double t, double b, double l, Plate_Record *plate) {
  Init_Plate_Record(plate);
  plate->material = P->material;
  plate->t = t;
  plate->b = b;
  plate->l = l;
}

// P as a parametric profile with the given flange widths, section values
// recomputed; 0 on success.
int Reduced_Section(const Profile_Record *P, double b_fo, double b_fu, int plastic,
                    Profile_Record *Q) {
  // Works on a copy, so the caller's P keeps its own widths and section values.
  Copy_Profile_Record(P, Q);
  Q->profile_class = PROFILE_CLASS_PARAMETRIC;
  Q->b_fo = b_fo;
  Q->b_fu = b_fu;
  // The switch for plastic moduli is global. Its previous value is put back before the status is
  // evaluated, so a failed calculation cannot leave it changed for later section checks.
  const int previous = Plastic_Moduli_Switch;
  if (plastic) Set_Plastic_Moduli_Switch(1);
  const int status = Check_Profile_Record(Q, nullptr, 0, nullptr);
  if (plastic) Set_Plastic_Moduli_Switch(previous);
  // A section that was computed but has practically no area or inertia also counts as failed,
  // because callers divide by these values.
  return status || Q->A < EPS || Q->I_y < EPS;
}

// Effective width of one flange outstand pair under the centre stress sigma;
// a flange without stress stays fully effective. *vanished is raised for an
// effective outstand below 0.001 mm.
double Flange_Effective_Width(const Profile_Record *P, int top, double sigma, double a,
                              double gamma_M0, double r_root, int *vanished, FILE *document,
                              int level) {
  const double b_f = top ? P->b_fo : P->b_fu;
  // Compression is positive here. Only a stress near zero returns early; a flange in tension still
  // goes through the plate calculation with its negative stress.
  if (std::fabs(sigma) <= EPS) return b_f;
  const double t_f = top ? P->t_fo : P->t_fu;
  double c = top ? P->c_fo : P->c_fu;
  // For a welded section the outstand ends at the weld toe, so the weld leg √2·a is taken off the
  // clear half width. With b_f = 200, t_w = 10 and a = 5 this gives 95 - 7.07 = 87.93 mm.
  if (!P->rolled) c = (b_f - P->t_w) / 2.0 - SQRT2 * (top ? P->a_o : P->a_u);
  const double indent = Get_OLI_Indent();
  if (document) {
    Print_OLI_Text(document, top ? "%sFlansch oben: " : "%sFlansch unten: ", Line_Prefix);
    if (level > 0) {
      Print_OLI_Text(document, "\n");
      Set_OLI_Indent(indent + INDENT);
    }
  }
  Plate_Record plate;
  Make_Plate(P, t_f, c, a, &plate);
  double b_e1 = 0.0, b_t_eff = 0.0;
  // Passing the same stress for both edges describes a uniformly stressed outstand; one
  // calculation serves both sides of the flange.
  const double c_eff = Calc_Compression_Plate_Effective_Width(&plate, 0, sigma, sigma, 0, gamma_M0,
                                                              &b_e1, &b_t_eff, document, level);
  if (document && level > 0) Set_OLI_Indent(indent);
  if (c_eff < EPS) *vanished = 1;
  // Rebuilds a full flange width from two outstands, two root zones and the web. An unreduced
  // welded flange returns to its own width, 2·(87.93 + 7.07) + 10 = 200 mm, and the minimum keeps
  // the result from exceeding b_f.
  return std::min(b_f, 2.0 * (c_eff + r_root) + P->t_w);
}

// The effective section to scale in a field of 3 x 5 cm: the section with
// its reduced flanges, the ineffective web zone (top at zone_top below the
// top edge, height h_h), the axis cross at the effective centroid and the
// distances from the top edge and, when the centroid moved, from the
// flanges to the zone. Returns the sketch width in cm, 0 when none.
double Draw_Effective_Section(FILE *doc, const Profile_Record *Q, double z_s, double z_eff,
                              double zone_top, double h_h) {
  const double h = Q->h, b = std::max(Q->b_fo, Q->b_fu);
  // Written as negated comparisons so that a NaN dimension also ends here, before a scale is
  // computed from it.
  if (!(h >= 1.0) || !(b >= 1.0)) return 0.0;
  const double k = Calc_Drawing_Scale(b, h, 3.0, 5.0, 1); // cm per mm
  if (!(k > 0.0)) return 0.0;
  // Multiplying by s turns centimetres on paper into drawing units. With k = 0.01 cm per mm, s is
  // 100, and the offset 0.4·s is 40 mm in the section but 0.4 cm on the sheet.
  const double s = 1.0 / k; // mm per cm
  const double margin = 1.0 * s;
  Init_Sketch_Colors();
  // Drawing units: x across from the web's axis, y the depth below the top.
  Plot_Open_Grafic(doc, -b / 2 - margin, h + 0.4 * s, b / 2 + margin, -0.4 * s, k, k, 0.0, nullptr);
  Plot_Set_Extended_Records(1);
  Plot_Set_Line_Width_Class(1);
  Plot_Set_Dimension_Style(8);
  Plot_Begin_Group();
  Profile_Record section;
  Copy_Profile_Record(Q, &section);
  Profile_Sketch_Params params;
  Clear_Profile_Sketch_Params(&params);
  params.profile = &section;
  params.scale = s;
  params.fill_slot = Sketch_Light_Grey;
  params.outline_slot = Sketch_Line_Color;
  params.outline_width = 1;
  Plot_Sketch_Profile_Section(&params, doc, 0, 0, 0);
  // Drawn after the section so that the marked zone covers the web; in the opposite order the
  // section's fill would hide it.
  if (h_h > EPS)
    Plot_Sketch_Rectangle(-Q->t_w / 2, zone_top, Q->t_w / 2, zone_top + h_h, Sketch_White,
                          Sketch_Fill_Marked, 1, Sketch_Red);
  Set_Sketch_Color(Sketch_Green);
  Plot_Axis_Cross(0.0, z_eff, "z", "y", 0.5, 3.14159265358979323846 / 2);
  Set_Sketch_Color(Sketch_Line_Color);
  const double x_left = -b / 2 - 0.6 * s;
  Plot_Dimension(x_left, 0.0, x_left, z_eff, 0.1, 0);
  // Without a noticeable shift of the centroid or without an ineffective zone there is nothing to
  // locate, so the two distances from the flanges' inner faces to the zone are left out.
  if (std::fabs(z_eff - z_s) > 0.1 && h_h > EPS) {
    const double x_right = Q->t_w / 2 + 0.6 * s;
    Plot_Dimension(x_right, Q->t_fo, x_right, zone_top, 0.1, 0);
    Plot_Dimension(x_right, zone_top + h_h, x_right, h - Q->t_fu, 0.1, 0);
  }
  Plot_End_Group();
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
  // Includes the margins on both sides, since the caller sets its text margin from this value. For
  // b = 200 mm and k = 0.01 it is (200 + 2·100)·0.01 = 4 cm.
  return (b + 2.0 * margin) * k;
}

} // namespace

// Runs up to three stages: plate buckling with the effective section (class_flag), shear buckling
// (shear_flag) and their interaction, which needs a utilisation from both. N is positive in
// compression, and a positive M compresses the bottom flange. P may be changed during the run and
// is restored at finish, which every exit passes. Returns 1 when a stage could not be verified; a
// utilisation above 1 alone still returns 0. U_b may be null and otherwise receives the largest
// utilisation found, even when 1 is returned.
int Check_Buckling_Effective_Sections(Profile_Record *P, int web_plates, int class_flag, double t_s,
                                      double b_s, double a, double N, double M, double V,
                                      double gamma_M0, double gamma_M1, int shear_flag, double *U_b,
                                      FILE *document, int level, int sketch) {
  FILE *const doc = document;
  if (U_b) *U_b = 0.0;
  // Selects between two rule sets at several places: whether a single wide web plate counts, the
  // factor beta in the flange-induced buckling limit, the effective or plastic moment, the flange
  // widths behind M_f and the exponent of the interaction formula. These choices belong together.
  const int newer = EC3_NAD_Version != 0;
  const double indent0 = Get_OLI_Indent();
  // Kept because the shear stage starts again from the bare web and adds the plate differently
  // from the bending stage.
  const double t_w0 = P->t_w;
  Profile_Record saved;
  // The whole record is saved, not just t_w, because Check_Profile_Record recomputes derived
  // values for the thicker web.
  Copy_Profile_Record(P, &saved);
  int thickened = 0;
  int result = 0;
  double U = 0.0;

  if (doc && level > 1)
    Print_OLI_Text(doc, "%s\xCEHVerfahren der wirksamen Querschnittsflächen\n", Line_Prefix);

  // Web plates thicken the web (half of each plate counts, as in Gk 2).
  double t_x = 0.0;
  // Under the newer rules a single plate wider than the web's straight depth d_w is not counted.
  // t_x then stays 0, which also keeps the plate out of the shear stage.
  if (web_plates > 0 && !(newer && web_plates == 1 && b_s > P->d_w + EPS)) {
    // A plate without a given thickness is taken to be as thick as the web.
    t_x = t_s < EPS ? t_w0 : t_s;
    // With t_w0 = 8 and t_x = 10, one plate gives 13 mm and two plates give 18 mm. The record must
    // be recomputed directly afterwards, since A, I_y and z_s are read from it below.
    P->t_w = t_w0 + 0.5 * web_plates * t_x;
    Check_Profile_Record(P, nullptr, 0, nullptr);
    thickened = 1;
    if (doc && level > 1)
      Print_OLI_Text(doc,
                     "%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf "
                     "t\xCE\\w\xCEr = %.1lf mm (analog Gk 2: út\xCE\\w\xCEr = "
                     "n\xCE\\s\xCEr%st\xCE\\s\xCEr/2)\n",
                     Line_Prefix, web_plates, P->t_w, Mult_Dot);
  }

  const double f_y = P->material.design_fy;
  const double E = P->material.E;
  const double h = P->h, t_fo = P->t_fo, t_fu = P->t_fu;
  const double h_w = h - t_fo - t_fu;
  const double d = P->d_w;
  // Height of the root zone between flange and straight web: the fillet radius of a rolled
  // section, or the weld leg √2·a of a welded one.
  const double r_top = P->rolled ? P->r_o : SQRT2 * P->a_o;
  const double r_bot = P->rolled ? P->r_u : SQRT2 * P->a_u;
  // These values are divisors below, so the check stops here with result 1 and a utilisation of 0.
  // The calculation that follows sits in its own block because a goto may not jump past
  // initialised variables into their scope.
  if (P->A < EPS || P->I_y < EPS || f_y < EPS || gamma_M0 < EPS) {
    result = 1;
    goto finish;
  }
  {
    // Stresses at mid-thickness of the flanges, with z_s measured from the top edge. For h = 300,
    // flanges of 10 mm and z_s = 150 the levers are 5 - 150 = -145 at the top and 300 - 150 - 5 =
    // 145 at the bottom.
    const double sigma_o = N / P->A + (M / P->I_y) * (t_fo / 2.0 - P->z_s);
    const double sigma_u = N / P->A + (M / P->I_y) * (h - P->z_s - t_fu / 2.0);
    const double tau = P->A_vz > EPS ? std::fabs(V) / P->A_vz : 0.0;
    // The normal stresses are compared with their sign, so tension passes as harmless for
    // buckling, while tau is already an absolute value. Leaving here returns 0 with a utilisation
    // of 0.
    if (sigma_o < EPS && sigma_u < EPS && tau < EPS) {
      if (doc) {
        if (level > 0) Add_OLI_Space_Before(0.3);
        Print_OLI_Text(doc,
                       "%sSpannungen \xCC\xCE\\o\xCEr = %.1lf N/mm²,  \xCC\xCE\\u\xCEr = %.1lf "
                       "N/mm²,  \xD6 = %.1lf N/mm²  \x88  keine Beulgefahr %s\n",
                       Line_Prefix, sigma_o, sigma_u, tau, Verdict_Violet_Mark());
      }
      goto finish;
    }
    if (doc && level > 1)
      Print_OLI_Text(doc, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n",
                     Line_Prefix);

    double eta_1 = 0.0;
    // Gross widths are the starting values because the interaction code reads these variables
    // outside the plate buckling block.
    double b_fo_eff = P->b_fo, b_fu_eff = P->b_fu;
    double sigma_wo = 0.0, sigma_wu = 0.0;
    double W_eff = 0.0;
    if (class_flag) {
      if (doc) Print_OLI_Text(doc, "%s\xCE_Plattenbeulen\n", Line_Prefix);
      // Collects failures from both flanges, the reduced section and the web. It is evaluated only
      // after all of them have been calculated and documented.
      int vanished = 0;
      b_fu_eff = Flange_Effective_Width(P, 0, sigma_u, a, gamma_M0, r_bot, &vanished, doc, level);
      b_fo_eff = Flange_Effective_Width(P, 1, sigma_o, a, gamma_M0, r_top, &vanished, doc, level);

      // Web stresses at the roots, on the section with the effective flanges.
      Profile_Record Q;
      double M_Q = M;
      if (b_fo_eff < P->b_fo - EPS || b_fu_eff < P->b_fu - EPS) {
        if (Reduced_Section(P, b_fo_eff, b_fu_eff, 0, &Q)) vanished = 1;
        M_Q = M + N * (Q.z_s - P->z_s);
      } else {
        Copy_Profile_Record(P, &Q);
      }
      double b_e1 = 0.0, b_t_eff = 0.0, b_c_eff = 0.0;
      if (doc) {
        Print_OLI_Text(doc, "%sSteg: ", Line_Prefix);
        if (level > 0) {
          Print_OLI_Text(doc, "\n");
          Set_OLI_Indent(indent0 + INDENT);
        }
      }
      // A failed reduction may leave Q without usable values. The web is then skipped, and
      // vanished, already raised, leads to the failure branch below.
      if (Q.A >= EPS && Q.I_y >= EPS) {
        // Evaluated at the ends of the straight web, beyond the root zones, because the buckling
        // width d is measured between these points.
        sigma_wo = N / Q.A + (M_Q / Q.I_y) * (t_fo + r_top - Q.z_s);
        sigma_wu = N / Q.A + (M_Q / Q.I_y) * (h - r_bot - t_fu - Q.z_s);
        Plate_Record web;
        Make_Plate(P, P->t_w, d, a, &web);
        // Column-like buckling matters for panels shorter than they are deep. With a = 200 and d =
        // 300 the ratio 0.667 switches it on; a square panel leaves it off. Testing d first
        // prevents a division by zero.
        const int column_check = d > EPS && a / d < 0.999;
        b_c_eff = Calc_Compression_Plate_Effective_Width(&web, 1, sigma_wu, sigma_wo, column_check,
                                                         gamma_M0, &b_e1, &b_t_eff, doc, level);
        if (b_c_eff < EPS) vanished = 1;
      }
      if (doc && level > 0) Set_OLI_Indent(indent0);

      // Flange-induced web buckling (EN 1993-1-5, Section 8).
      int failed = 0;
      if (doc) {
        Print_OLI_Text(doc, "%sflanschinduziertes Stegbeulen: ", Line_Prefix);
        if (level > 0) Print_OLI_Text(doc, "\n");
      }
      // The class is determined on P with its gross flanges and without shear force. It serves
      // only to choose k below and does not decide whether the effective section is used.
      const int q_class = Calc_Cross_Section_Class(P, N, M, 0.0, gamma_M0, 0, 0, nullptr, nullptr,
                                                   nullptr, 0, nullptr, nullptr, 0, nullptr);
      if (q_class < 1 || q_class > 4 || vanished) {
        if (doc)
          Print_OLI_Text(doc, "%sQuerschnittsklasse nicht ermittelbar %s\n", Line_Prefix,
                         Verdict_Red_Mark());
        failed = 1;
      } else {
        // A lower class means more plastic deformation in the flange and thus a smaller k, which
        // allows a less slender web. Classes 3 and 4 share the elastic value 0.55.
        const double k = q_class == 1 ? 0.3 : (q_class == 2 ? 0.4 : 0.55);
        const double A_top = b_fo_eff * t_fo, A_bot = b_fu_eff * t_fu;
        double A_fc = 0.0;
        // With both web edges compressed, the flange on the more strongly stressed side is
        // decisive, and equal stresses take the smaller flange area. With one compressed edge its
        // flange is used. If neither is compressed, A_fc stays 0 and the next test reports it.
        if (sigma_wo > EPS && sigma_wu > EPS) {
          if (std::fabs(sigma_wo - sigma_wu) < EPS)
            A_fc = std::min(A_top, A_bot);
          else
            A_fc = sigma_wo > sigma_wu ? A_top : A_bot;
        } else if (std::max(sigma_wo, sigma_wu) > 0.0) {
          A_fc = sigma_wo > sigma_wu ? A_top : A_bot;
        }
        if (A_fc < EPS) {
          if (doc)
            Print_OLI_Text(doc, "%skein Druckflansch vorhanden %s\n", Line_Prefix,
                           Verdict_Red_Mark());
          failed = 1;
        } else {
          const double A_w = h_w * P->t_w;
          double beta = 1.0, psi = 0.0, X = 0.0;
          // sigma_wu is the divisor of psi, so without compression at the bottom edge beta keeps
          // the value 1.
          const int with_beta = newer && sigma_wu > EPS;
          if (with_beta) {
            psi = sigma_wo / sigma_wu;
            // The reciprocal brings a ratio below -1 back into range: -200/100 = -2 becomes -0.5.
            // The following minimum limits ratios above 1.
            if (psi < -1.0) psi = 1.0 / psi;
            psi = std::min(psi, 1.0);
            X = sigma_wu * (1.0 - psi) / (2.0 * f_y);
            // The lower bound 0.5 equals √0.25, so beta has no jump at X = 0.25. For sigma_wu =
            // 180, psi = -1 and f_y = 235, X = 180·2/470 = 0.766 and beta = 0.875.
            beta = X < 0.0 ? 1.0 : (X < 0.25 ? 0.5 : std::sqrt(X));
          }
          const double f_yf = beta * f_y;
          double limit = k * (E / f_yf) * std::sqrt(A_w / A_fc);
          const double slenderness = h_w / P->t_w;
          // Lifts the limit onto a slenderness that exceeds it by at most 0.001, so the decision,
          // the printed relation sign and the printed limit agree.
          if (slenderness > limit && slenderness <= limit + EPS) limit = slenderness;
          const int ok = slenderness <= limit;
          if (doc) {
            Print_OLI_Text(doc, "%sh\xCE\\w\xCEr/t\xCE\\w\xCEr = %.1lf  %s  k%sE/", Line_Prefix,
                           slenderness, Relation_Sign_LE(slenderness, limit), Mult_Dot);
            if (with_beta)
              Print_OLI_Text(doc, "(\xBB%sf\xCE\\y\xCEr)", Mult_Dot);
            else
              Print_OLI_Text(doc, "f\xCE\\y\xCEr");
            Print_OLI_Text(doc, "%s(A\xCE\\w\xCEr/A\xCE\\fc\xCEr)\xCE/1/2\xCEr = %.1lf  %s",
                           Mult_Dot, limit, ok ? Verdict_Ok_Violet() : Verdict_Not_Ok());
            if (level >= 1) {
              Print_OLI_Text(doc, "  mit k = %.2lf", k);
              if (level > 1) {
                Print_OLI_Text(doc, " für Q-Klasse %d", q_class);
                if (with_beta)
                  Print_OLI_Text(doc,
                                 ",  \xBB = %.3lf (\xB8 = %.3lf,  X = %.3lf),  f\xCE\\y\xCEr = "
                                 "%.1lf N/mm²,",
                                 beta, psi, X, f_y);
                Print_OLI_Text(doc, "  h\xCE\\w\xCEr = %.1lf mm,", h_w);
              }
              Print_OLI_Text(doc, "  A\xCE\\w\xCEr = %.2lf cm²,  A\xCE\\fc\xCEr = %.2lf cm²",
                             A_w * 0.01, A_fc * 0.01);
            }
            Print_OLI_Text(doc, "\n");
          }
          if (!ok) {
            if (doc)
              Print_OLI_Text(doc,
                             "%sflanschinduziertes Stegbeulen kann nicht ausgeschlossen "
                             "werden %s\n",
                             Line_Prefix, Verdict_Red_Mark());
            failed = 1;
          }
        }
      }

      if (failed) {
        // eta_1 and U stay 0 in this case. The shear stage still runs and may raise U, but the
        // interaction is skipped because it needs eta_1.
        result = 1;
      } else {
        // Effective cross-section: the reduced section without the web's
        // ineffective zone.
        const double h_h = std::max(0.0, d - b_t_eff - b_c_eff);
        const double A_h = P->t_w * h_h;
        const int top_compressed = sigma_wo > sigma_wu;
        // Depth of the zone's centre below the top edge. b_e1 is the effective strip next to the
        // more compressed edge, so the zone is located from that side: t_fo = 10, r_top = 7, b_e1
        // = 72 and h_h = 70 give 10 + 7 + 72 + 35 = 124 mm.
        const double z_h =
            top_compressed ? t_fo + r_top + b_e1 + h_h / 2.0 : h - r_bot - t_fu - b_e1 - h_h / 2.0;
        const double A_eff = Q.A - A_h;
        // Balance of first moments of area. Q.A = 8000, z_s = 200, A_h = 560 and z_h = 124 give
        // 1530560/7440 = 205.7 mm, so the centroid moves away from the removed zone.
        const double z_eff = A_eff > EPS ? (Q.A * Q.z_s - A_h * z_h) / A_eff : Q.z_s;
        // Takes off the zone's own inertia and its parallel-axis share about the old centroid. The
        // last term transfers the remainder to the new centroid and therefore has to use A_eff,
        // not Q.A.
        const double I_eff = Q.I_y - P->t_w * h_h * h_h * h_h / 12.0 -
                             A_h * (Q.z_s - z_h) * (Q.z_s - z_h) -
                             A_eff * (z_eff - Q.z_s) * (z_eff - Q.z_s);
        // The modulus refers to the outer edge on the more compressed side only; the opposite edge
        // does not enter M_Rd.
        const double z_edge = top_compressed ? z_eff : h - z_eff;
        W_eff = z_edge > EPS ? I_eff / z_edge : 0.0;
        const double N_Rd = A_eff * f_y / gamma_M0;
        const double M_Rd = W_eff * f_y / gamma_M0;
        // The text stands beside the sketch; level 0 draws none.
        bool drawn = false;
        if (doc && sketch && level > 0) {
          End_OLI_Text(doc);
          OLI_reserveSpaceCM(doc, 5.0f);
          // The position is stored before drawing and restored afterwards, so the text starts
          // level with the top of the sketch. Margins are pushed only if something was drawn, and
          // drawn remembers that for the matching pop.
          OLI_storeYPosition(doc, 2);
          const double zone_top = z_h - h_h / 2.0;
          const double width = Draw_Effective_Section(doc, &Q, Q.z_s, z_eff, zone_top, h_h);
          OLI_restoreYPosition(doc, 2);
          if (width > 0.0) {
            drawn = true;
            OLI_pushMargins(doc);
            OLI_setMarginsCM(doc, 1, static_cast<float>(width + 0.5), 0.0f);
            if (level > 1) Set_OLI_Indent(indent0 + INDENT);
          }
        }
        if (doc) {
          Print_OLI_Text(doc, "Traglasten bezogen auf den reduzierten Querschnitt:\n");
          Print_OLI_Text(doc, "%sSchwerpunktabstand von oben z\xCE\\s,eff\xCEr = %.1lf mm\n",
                         Line_Prefix, z_eff);
          if (A_eff > EPS)
            Print_OLI_Text(doc, "%sQuerschnittsfläche A\xCE\\eff\xCEr = %.2lf cm²\n", Line_Prefix,
                           A_eff * 0.01);
          if (I_eff > EPS)
            Print_OLI_Text(doc,
                           "%sFlächenträgheitsmoment I\xCE\\y,eff\xCEr = %.2lf cm\xCE/4\xCEr\n",
                           Line_Prefix, I_eff * 1e-4);
          if (W_eff > EPS)
            Print_OLI_Text(doc,
                           "%selastisches Widerstandsmoment W\xCE\\y,eff\xCEr = %.2lf cm\xFA\n",
                           Line_Prefix, W_eff * 1e-3);
          if (level > 0) {
            const unsigned int units[1] = {OLI_UNIT_WORD_DEFAULT};
            const double stops[1] = {11.0};
            Set_OLI_Tabs(2, units, stops, 1);
            Print_OLI_Text(doc, "%sTraglasten ", Line_Prefix);
            if (N_Rd > EPS)
              Print_OLI_Text(doc,
                             "\xCEtN\xCE\\Rd\xCEr = (f\xCE\\y\xCEr%sA\xCE\\eff\xCEr) / "
                             "\xC0\xCE\\M0\xCEr = %.2lf kN\n",
                             Mult_Dot, N_Rd * 0.001);
            if (M_Rd > EPS)
              Print_OLI_Text(doc,
                             "%s\xCEtM\xCE\\Rd\xCEr = (f\xCE\\y\xCEr%sW\xCE\\eff\xCEr) / "
                             "\xC0\xCE\\M0\xCEr = %.2lf kNm\n",
                             N_Rd > EPS ? Line_Prefix : "", Mult_Dot, M_Rd * 1e-6);
            if (N_Rd <= EPS && M_Rd <= EPS) Print_OLI_Text(doc, "\n");
            Clear_OLI_Tabs();
          }
        }
        if (drawn) {
          // Back to the full width below both the sketch and its text.
          End_OLI_Text(doc);
          // Must pair with the push above; an unmatched pop or a missing one would shift the text
          // of whatever is written next.
          OLI_popMargins(doc, 0);
          OLI_setYPositionCM(doc, 4, 0.0f);
          Set_OLI_Indent(indent0);
        }
        // N keeps its sign, so tension relieves the sum: -0.05 from N and 0.6 from M give 0.55. A
        // negative sum counts as 0 in U and also switches off the interaction.
        const double term_N = N_Rd > EPS ? N / N_Rd : 0.0;
        const double term_M = M_Rd > EPS ? std::fabs(M) / M_Rd : 0.0;
        eta_1 = Round_To_One(term_N + term_M);
        if (doc) {
          const int with_N = std::fabs(N) > EPS, with_M = std::fabs(M) > EPS;
          Print_OLI_Text(doc, "%sNachweis: ", Line_Prefix);
          if (with_N) Print_OLI_Text(doc, "N\xCE\\Ed\xCEr/N\xCE\\Rd\xCEr");
          if (with_N && with_M) Print_OLI_Text(doc, "+");
          if (with_M) Print_OLI_Text(doc, "M\xCE\\Ed\xCEr/M\xCE\\Rd\xCEr");
          if (level > 0 && with_N && with_M)
            Print_OLI_Text(doc, " = %.3lf + %.3lf", term_N, term_M);
          Print_OLI_Text(doc, " = %.3lf  %s  1  %s\n", eta_1, Relation_Sign_LE(eta_1, 1.0),
                         Verdict(eta_1));
        }
        U = std::max(eta_1, 0.0);
      }
    }

    // Shear buckling with the flange contribution.
    double eta_3 = 0.0, V_bw_Rd = 0.0;
    if (shear_flag) {
      if (doc) Print_OLI_Text(doc, "%s\xCE_Schubbeulen\n", Line_Prefix);
      // Here one plate counts with its full thickness, however many are arranged, whereas the
      // bending stage adds half of each. For t_w0 = 8 and t_x = 10 this is 18 mm.
      const double t = t_w0 + t_x;
      if (doc && level > 1 && t_x > EPS)
        Print_OLI_Text(doc,
                       "%sAnordnung eines Stegblechs: Vergrößerung der Stegdicke auf "
                       "t\xCE\\w\xCEr = %.1lf mm (analog Gk 1: út\xCE\\w\xCEr = t\xCE\\s\xCEr)\n",
                       Line_Prefix, t);
      Plate_Record web, flange_1, flange_2;
      Make_Plate(P, t, h_w, a, &web);
      Make_Plate(P, t_fo, P->b_fo, a, &flange_1);
      Make_Plate(P, t_fu, P->b_fu, a, &flange_2);
      // Uses the web depth between the flanges and the gross flange widths, not the effective
      // ones. V_bw_Rd returns the web's share alone, which the interaction needs separately from
      // the total resistance.
      const double V_b_Rd = Calc_Shear_Buckling_Resistance(
          &web, &flange_1, &flange_2, 1, N, std::fabs(M), gamma_M0, gamma_M1, &V_bw_Rd, doc, level);
      eta_3 = Round_To_One(V_b_Rd > EPS ? std::fabs(V) / V_b_Rd : 0.0);
      if (doc)
        Print_OLI_Text(doc, "%sNachweis: V\xCE\\Ed\xCEr/V\xCE\\b,Rd\xCEr = %.3lf  %s  1  %s\n",
                       Line_Prefix, eta_3, Relation_Sign_LE(eta_3, 1.0), Verdict(eta_3));
      U = std::max(U, eta_3);
    }

    // Interaction of bending and shear.
    if (eta_3 > EPS && eta_1 > EPS) {
      // Measured against the web's resistance without the flange contribution, so it can differ
      // from eta_3, which uses the total. The threshold 0.5 has a slack of 0.001.
      const double eta_3_bar = V_bw_Rd > EPS ? std::fabs(V) / V_bw_Rd : 0.0;
      if (eta_3_bar <= 0.501) {
        if (doc && level > 0)
          Print_OLI_Text(doc,
                         "%s\xCE_Interaktion\xCEr nicht erforderlich, da Ausnutzung aus "
                         "Schubbeulen des Stegs \xC1\xCE\\3\xCEr = V\xCE\\Ed\xCEr/"
                         "V\xCE\\bw,Rd\xCEr = %.3lf  \xF3  0.5 %s\n",
                         Line_Prefix, eta_3_bar, Verdict_Violet_Mark());
      } else {
        if (doc) {
          Print_OLI_Text(doc, "%s\xCE_Interaktion\n", Line_Prefix);
          if (level > 0)
            Print_OLI_Text(doc,
                           "%sAusnutzung aus Schubbeulen des Stegs \xC1\xCE\\3\xCEr = "
                           "V\xCE\\Ed\xCEr/V\xCE\\bw,Rd\xCEr = %.3lf  >  0.5\n",
                           Line_Prefix, eta_3_bar);
        }
        double eta_1_bar = eta_1, eta_1_lim = 0.0;
        int computable = 1;
        if (sigma_wo < EPS && sigma_wu < EPS) {
          if (doc && level > 0)
            Print_OLI_Text(doc,
                           "%sAusnutzung aus Plattenbeulen \xC1\xCE\\1\xCEr = %.3lf  "
                           "(\xC1\xCE\\1,lim\xCEr = 0)\n",
                           Line_Prefix, eta_1_bar);
        } else {
          const char *index = newer ? "eff" : "pl";
          double M_x = 0.0;
          // The newer rules relate the moment to the elastic effective section, the others to the
          // plastic modulus with reduced flanges. If that section cannot be computed, M_x stays 0
          // and the branch for missing bending resistance takes over.
          if (newer) {
            M_x = W_eff * f_y / gamma_M0;
            if (doc && level > 1)
              Print_OLI_Text(doc,
                             "%sM\xCE\\eff,Rd\xCEr = W\xCE\\eff\xCEr%sf\xCE\\y\xCEr/"
                             "\xC0\xCE\\M0\xCEr = %.2lf kNm",
                             Line_Prefix, Mult_Dot, M_x * 1e-6);
          } else {
            Profile_Record R;
            if (Reduced_Section(P, b_fo_eff > EPS ? b_fo_eff : P->b_fo,
                                b_fu_eff > EPS ? b_fu_eff : P->b_fu, 1, &R) == 0)
              M_x = R.W_pl_y * f_y / gamma_M0;
            if (doc && level > 1)
              Print_OLI_Text(doc,
                             "%sM\xCE\\pl,Rd\xCEr = W\xCE\\pl\xCEr%sf\xCE\\y\xCEr/"
                             "\xC0\xCE\\M0\xCEr = %.2lf kNm",
                             Line_Prefix, Mult_Dot, M_x * 1e-6);
          }
          double N_c_lim = 0.0;
          int reduced_pl = 0;
          if (N > 0.1) {
            const double N_pl = P->A * f_y / gamma_M0;
            // Up to this compression force the moment resistance is not reduced. For A = 8000, h_w
            // = 380, t_w = 8, f_y = 235 and gamma_M0 = 1 the candidates are 470 kN and 357.2 kN,
            // so the web term governs.
            N_c_lim = std::min(0.25 * N_pl, 0.5 * h_w * P->t_w * f_y / gamma_M0);
            if (doc && level > 1)
              Print_OLI_Text(doc,
                             ",  N\xCE\\pl,Rd\xCEr = A%sf\xCE\\y\xCEr/\xC0\xCE\\M0\xCEr = %.2lf kN"
                             ",  N\xCE\\c,lim\xCEr = min(0.25%sN\xCE\\pl,Rd\xCEr,0.5%s"
                             "h\xCE\\w\xCEr%st\xCE\\w\xCEr%sf\xCE\\y\xCEr/\xC0\xCE\\M0\xCEr) = "
                             "%.2lf kN\n",
                             Mult_Dot, N_pl * 0.001, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot,
                             N_c_lim * 0.001);
            if (N > N_c_lim + EPS) {
              const double n = N / N_pl;
              // Share of the area outside the flanges, limited to 0.5. With n = 0.4 and a_f = 0.4
              // the factor is 0.6/0.8 = 0.75. From n = 1 on it is 0, which makes M_x vanish and
              // the interaction not verifiable.
              const double a_f = std::min((P->A - P->b_fo * t_fo - P->b_fu * t_fu) / P->A, 0.5);
              const double f_N_pl = std::min(1.0, std::max(0.0, (1.0 - n) / (1.0 - 0.5 * a_f)));
              M_x *= f_N_pl;
              reduced_pl = 1;
              if (doc && level > 1) {
                Print_OLI_Text(doc,
                               "%sN\xCE\\Ed\xCEr > N\xCE\\c,lim\xCEr:  f\xCE\\N,pl\xCEr = "
                               "(1-n)/(1-0.5%sa) = %.3lf  %s  1",
                               Line_Prefix, Mult_Dot, f_N_pl, Relation_Sign_LE(f_N_pl, 1.0));
                Print_OLI_Text(doc,
                               ",  n = N\xCE\\Ed\xCEr/N\xCE\\pl,Rd\xCEr = %.3lf,  a = "
                               "(A-2%sb%st\xCE\\f\xCEr)/A = %.3lf \xF3 0.5\n",
                               n, Mult_Dot, Mult_Dot, a_f);
                Print_OLI_Text(doc,
                               "%s \x88 M\xCE\\%s,Rd\xCEr = M\xCE\\pl,Rd\xCEr%sf\xCE\\N,pl\xCEr "
                               "= %.2lf kNm\n",
                               Line_Prefix, index, Mult_Dot, M_x * 1e-6);
              }
            }
          } else if (doc && level > 1) {
            // Ends the line begun with the moment resistance; in the branch with compression the
            // text on N_c,lim supplies the line break.
            Print_OLI_Text(doc, "\n");
          }

          const double b_1 = newer || b_fo_eff <= EPS ? P->b_fo : b_fo_eff;
          const double b_2 = newer || b_fu_eff <= EPS ? P->b_fu : b_fu_eff;
          const double A_f1 = b_1 * t_fo, A_f2 = b_2 * t_fu;
          // Moment the flanges can carry alone: the smaller flange force times the distance
          // between flange centres. Two flanges of 200 x 10 at h = 400 and f_y = 235 give
          // 2000·390·235 = 183.3 kNm.
          double M_f = std::min(A_f1, A_f2) * (h - (t_fo + t_fu) / 2.0) * f_y / gamma_M0;
          if (doc && level > 1)
            Print_OLI_Text(doc,
                           "%sM\xCE\\f,Rd\xCEr = min(A\xCE\\f1\xCEr,A\xCE\\f2\xCEr)%s"
                           "(h-(t\xCE\\fo\xCEr+t\xCE\\fu\xCEr)/2)%sf\xCE\\y\xCEr/\xC0\xCE\\M0\xCEr"
                           " = %.2lf kNm,  A\xCE\\f1\xCEr = b\xCE\\fo\xCEr%st\xCE\\fo\xCEr = %.2lf "
                           "cm²,  A\xCE\\f2\xCEr = b\xCE\\fu\xCEr%st\xCE\\fu\xCEr = %.2lf cm²\n",
                           Line_Prefix, Mult_Dot, Mult_Dot, M_f * 1e-6, Mult_Dot, A_f1 * 0.01,
                           Mult_Dot, A_f2 * 0.01);
          int reduced_f = 0;
          if (N > 0.1) {
            // Compression uses up part of both flanges. N = 200 kN against 4000·235 = 940 kN
            // leaves a factor of 0.787 and lowers 183.3 kNm to 144.3 kNm. A force above the
            // flanges' capacity is clamped to 0.
            const double f_N_f =
                std::min(1.0, std::max(0.0, 1.0 - N * gamma_M0 / ((A_f1 + A_f2) * f_y)));
            M_f *= f_N_f;
            reduced_f = 1;
            if (doc && level > 1)
              Print_OLI_Text(doc,
                             "%sN\xCE\\Ed\xCEr > 0: f\xCE\\N,f\xCEr = 1 - N\xCE\\Ed\xCEr/"
                             "((A\xCE\\f1\xCEr+A\xCE\\f2\xCEr)%sf\xCE\\y\xCEr/\xC0\xCE\\M0\xCEr) = "
                             "%.3lf  %s  1  \x88 M\xCE\\f,Rd\xCEr = M\xCE\\f,Rd\xCEr%s"
                             "f\xCE\\N,f\xCEr = %.2lf kNm\n",
                             Line_Prefix, Mult_Dot, f_N_f, Relation_Sign_LE(f_N_f, 1.0), Mult_Dot,
                             M_f * 1e-6);
          }
          if (M_x <= EPS) {
            // No bending resistance left: the interaction cannot be verified.
            computable = 0;
            result = 1;
          } else {
            // Replaces the earlier eta_1 by a ratio of moments alone; the axial force now acts
            // only through the reductions already applied to M_x and M_f.
            eta_1_bar = std::fabs(M) / M_x;
            eta_1_lim = M_f / M_x;
            if (doc && level > 0)
              Print_OLI_Text(doc,
                             "%sAusnutzung aus Plattenbeulen \xC1\xCE\\1\xCEr = M\xCE\\Ed\xCEr/"
                             "M\xCE\\%s,Rd\xCEr = %.3lf  %s  \xC1\xCE\\1,lim\xCEr = "
                             "M\xCE\\f,Rd\xCEr/M\xCE\\%s,Rd\xCEr = %.3lf\n",
                             Line_Prefix, index, eta_1_bar, Relation_Sign_GE(eta_1_bar, eta_1_lim),
                             index, eta_1_lim);
            if (doc && level == 1) {
              Print_OLI_Text(doc, "%s  mit M\xCE\\%s,Rd\xCEr = %.1lf kNm", Line_Prefix, index,
                             M_x * 1e-6);
              if (reduced_pl)
                Print_OLI_Text(doc, " (einschl. Normalkraft)");
              else if (N > 0.1)
                Print_OLI_Text(doc, " (ohne Normalkraft, da N\xCE\\Ed\xCEr < %.2lf kN)",
                               N_c_lim * 0.001);
              Print_OLI_Text(doc, ",  M\xCE\\f,Rd\xCEr = %.1lf kNm %s\n", M_f * 1e-6,
                             reduced_f ? "(einschl. Normalkraft)" : "");
            }
          }
        }
        // As long as the flanges alone can carry the moment, the web is free for shear and no
        // combined check is needed.
        if (computable && eta_1_lim <= eta_1_bar) {
          // The exponent grows with the flange share: eta_1_lim = 0.6 gives 1.035 and 0.8 gives 2.
          // It need not be an integer, which is why the base 2·eta_3_bar - 1 has to be positive;
          // the threshold above ensures that.
          const double m = newer ? std::pow(eta_1_lim + 0.2, 15.0) + 1.0 : 2.0;
          // For eta_1_bar = 0.9, eta_1_lim = 0.8, eta_3_bar = 0.8 and m = 2 the result is 0.9 +
          // 0.2·0.36 = 0.972.
          const double u =
              Round_To_One(eta_1_bar + (1.0 - eta_1_lim) * std::pow(2.0 * eta_3_bar - 1.0, m));
          U = std::max(U, u);
          if (doc) {
            Print_OLI_Text(doc,
                           "%sNachweis: \xC1\xCE\\1\xCEr + (1-\xC1\xCE\\1,lim\xCEr)%s(2%s"
                           "\xC1\xCE\\3\xCEr-1)\xCE/%s\xCEr = %.3lf  %s  1",
                           Line_Prefix, Mult_Dot, Mult_Dot, newer ? "\xC6" : "2", u,
                           Relation_Sign_LE(u, 1.0));
            if (newer && level > 0)
              Print_OLI_Text(doc, ",  \xC6 = (\xC1\xCE\\1,lim\xCEr+0.2)\xCE/15\xCEr+1 = %.3lf", m);
            Print_OLI_Text(doc, "  %s\n", Verdict(u));
          }
        } else if (computable && doc) {
          Print_OLI_Text(doc, "%s", Line_Prefix);
          // Only the short form prints the two ratios here, because the longer forms have already
          // shown them above.
          if (level == 0)
            Print_OLI_Text(doc, "\xC1\xCE\\1\xCEr = %.3lf  <  \xC1\xCE\\1,lim\xCEr = %.3lf",
                           eta_1_bar, eta_1_lim);
          Print_OLI_Text(doc, "  \x88  Nachweis nicht erforderlich %s\n", Verdict_Violet_Mark());
        }
      }
    }
  }

finish:
  if (U < -EPS) result = 1;
  if (U_b) *U_b = std::max(U, 0.0);
  // Puts back t_w together with the values recomputed for it, so the caller does not continue with
  // the thickened web.
  if (thickened) Copy_Profile_Record(&saved, P);
  // Covers the early exits too, which may leave from inside an indented part of the output.
  Set_OLI_Indent(indent0);
  return result;
}
