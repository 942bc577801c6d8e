/*
 * Turns the normal force and the two moments on a profile into a c/t class and compares that class
 * with the one a verification method allows. Calc_Cross_Section_Class has
 * Calc_Part_Stress_Distribution reduce the forces to an alpha and a stress per part, classifies
 * the parts the shape has, and keeps the largest class and utilisation. The arrays of three hold
 * top flange, bottom flange and web, in that order. The stress helpers count compression as
 * negative, and the sign turns when results are handed out. Classification may change the
 * profile's material for a while, so two threads must not classify one record together.
 */
#include "stahl_ec3/profile/profile_section_class.h"

#include <cmath>

#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_class.h"
#include "zeklib/zekgeom.h"

namespace {

// The range test has to come before the shift, because shifting by a negative or too large type is
// undefined. A type outside the list simply counts as not I-shaped.
int Is_I_Shape_Type(int type) {
  return type >= 0 && type < PROFILE_TYPE_COUNT && ((PROFILE_I_SHAPE_SET >> type) & 1u);
}

// Linear stress field of the gross section, compression negative, with two
// points of its neutral line 1000 mm apart.
struct Stress_Field {
  // The stress at a point is s0 + ky * y + kz * z with y and z measured from the centroid, so s0
  // is the stress at the centroid and ky, kz are the gradients.
  double s0, ky, kz;
  // Filled only while uniform is 0, so uniform has to be tested before these are read.
  double ny[2], nz[2];
  int uniform; // no gradient: the neutral line is parallel to every part
};

// Stress description of one part: alpha and the stress of its governing
// (more compressed) end, compression negative.
struct Part_Stress {
  double alpha;
  double sigma;
};

double Stress_At(const Stress_Field &f, double y, double z) {
  return f.s0 + f.ky * y + f.kz * z;
}

// A uniform field has no neutral line and its two points are unset, so the flag has to answer
// before the lines are intersected.
int Parallel_To_Neutral_Line(const Stress_Field &f, double y1, double z1, double y2, double z2) {
  if (f.uniform) return 1;
  return Intersect_Lines(y1, z1, y2, z2, f.ny[0], f.nz[0], f.ny[1], f.nz[1], NULL, NULL);
}

// An alpha of at most 0.01 in size becomes 0, so a part that barely reaches past the neutral line
// counts as uncompressed. The marker for full compression is compared first and passes unchanged
// with either sign.
double Drop_Small_Alpha(double alpha) {
  if (fabs(alpha) == CT_ALPHA_FULL_COMPRESSION) return alpha;
  return fabs(alpha) <= 0.01 ? 0.0 : alpha;
}

// Part supported on both sides between (y1, z1) and (y2, z2).
Part_Stress Internal_Part(const Stress_Field &f, double y1, double z1, double y2, double z2) {
  Part_Stress r = {0.0, 0.0};
  double s1 = Stress_At(f, y1, z1), s2 = Stress_At(f, y2, z2);
  double sc = fmin(s1, s2), so = fmax(s1, s2);
  // Sigma is set for tension as well: with both ends in tension alpha stays 0 while sigma holds
  // the smaller, positive stress.
  r.sigma = sc;
  // Equal end stresses are caught here because the division below would be by zero. With ends of
  // -100 and 50 alpha is -100 / -150 = 0.667. With -100 and -50 it is -100 / -50 = 2, so a part
  // compressed over its whole length but unevenly gets an alpha above 1.
  if (Parallel_To_Neutral_Line(f, y1, z1, y2, z2) || sc == so)
    r.alpha = sc < 0.0 ? CT_ALPHA_FULL_COMPRESSION : 0.0;
  else if (sc < 0.0)
    r.alpha = sc / (sc - so);
  r.alpha = Drop_Small_Alpha(r.alpha);
  return r;
}

// Outstand from its tip to its supported root. A positive alpha has the
// compression at the tip, a negative one at the root. An outstand without
// compression gets 0. The stem of a T section is -1000 when uniformly compressed.
Part_Stress Outstand_Part(const Stress_Field &f, double y_tip, double z_tip, double y_root,
                          double z_root, int stem, double *tip_stress) {
  Part_Stress r = {0.0, 0.0};
  double st = Stress_At(f, y_tip, z_tip), sr = Stress_At(f, y_root, z_root);
  // The tip stress is handed out separately because sigma may belong to the root, and
  // Two_Outstands has to compare tips.
  if (tip_stress) *tip_stress = st;
  r.sigma = fmin(st, sr);
  // The sign tells which end is compressed. A tip at -100 and a root at 50 give -100 / -150 =
  // 0.667, and the reverse gives 100 / -150 = -0.667. Equal stresses are handled before the two
  // divisions, so neither divisor can be zero.
  if (Parallel_To_Neutral_Line(f, y_tip, z_tip, y_root, z_root))
    r.alpha = r.sigma < 0.0 ? CT_ALPHA_FULL_COMPRESSION : 0.0;
  else if (r.sigma >= 0.0)
    r.alpha = 0.0;
  else if (st == sr)
    r.alpha = stem ? -CT_ALPHA_FULL_COMPRESSION : CT_ALPHA_FULL_COMPRESSION;
  else if (st <= sr)
    r.alpha = st / (st - sr);
  else
    r.alpha = -sr / (sr - st);
  r.alpha = Drop_Small_Alpha(r.alpha);
  return r;
}

// Flange of two outstands at depth z: the one whose tip is more compressed
// governs, the one at +y when both tips agree.
Part_Stress Two_Outstands(const Stress_Field &f, double b, double root, double z) {
  double tip_left = 0.0, tip_right = 0.0;
  // The root argument is the distance from the web axis at which the flange is held, mirrored for
  // the other side. With b = 200 and root = 25 the outstands run from 100 to 25 and from -100 to
  // -25.
  Part_Stress right = Outstand_Part(f, b / 2.0, z, root, z, 0, &tip_right);
  Part_Stress left = Outstand_Part(f, -b / 2.0, z, -root, z, 0, &tip_left);
  return tip_left < tip_right ? left : right;
}

// Elastic stresses of the parts on the gross section; 1 when a part's
// alpha differs from 1, for the note of the elastic evaluation.
int Elastic_Part_Stresses(const Profile_Record *p, double N, double My, double Mz,
                          Part_Stress part[3]) {
  // Clearing first gives zeros to parts the shape does not have, and to all three parts when the
  // section values are unusable.
  for (int i = 0; i < 3; ++i) part[i].alpha = part[i].sigma = 0.0;
  // The determinant of the inertia tensor is the divisor for bending about axes that need not be
  // principal axes. Writing the test as a negated comparison also turns away a NaN.
  double det = p->I_y * p->I_z - p->I_yz * p->I_yz;
  if (!(det > 0.0)) return 0; // section values missing
  Stress_Field f;
  // N is positive in compression while stresses here are negative in compression, hence the minus
  // sign. Without an area the normal force adds no stress.
  f.s0 = p->A > 0.0 ? -N / p->A : 0.0;
  // With I_yz = 0 these reduce to ky = Mz / I_z and kz = -My / I_y. A positive My therefore
  // compresses the parts at positive z, and a positive Mz those at negative y.
  f.ky = (p->I_y * Mz + My * p->I_yz) / det;
  f.kz = -(My * p->I_z + Mz * p->I_yz) / det;
  double k2 = f.ky * f.ky + f.kz * f.kz;
  f.uniform = !(k2 > 0.0);
  if (!f.uniform) {
    double k = sqrt(k2);
    // The point of the neutral line nearest the centroid. Putting it into the field gives s0 - s0
    // * (ky² + kz²) / k2 = 0.
    f.ny[0] = -f.s0 * f.ky / k2;
    f.nz[0] = -f.s0 * f.kz / k2;
    // The second point lies 1000 mm further along the direction (kz, -ky) / k. That direction is
    // perpendicular to the gradient, so the stress stays zero along it.
    f.ny[1] = f.ny[0] + 1000.0 * f.kz / k;
    f.nz[1] = f.nz[0] - 1000.0 * f.ky / k;
  }

  double R_t = 0.0, R_b = 0.0, R_t2 = 0.0;
  Get_Profile_Root_Sizes(p, &R_t, &R_b, &R_t2, NULL);
  const double h = p->h, t_w = p->t_w, y_s = p->y_s, z_s = p->z_s;
  const double b_fo = p->b_fo, t_fo = p->t_fo, b_fu = p->b_fu, t_fu = p->t_fu;
  // Marks the parts a type really has. Without it the zero alpha of an absent part would differ
  // from 1 and set the result.
  int evaluated[3] = {0, 0, 0};
  const int type = p->type;

  switch (type) {
  case PROFILE_TYPE_ANGLE: {
    double z = h - z_s - t_fo / 2.0;
    // Here y is -y_s minus the distance from the left edge, so y grows towards the left edge. With
    // y_s = -30 and b_fo = 100 the tip of the horizontal leg lies at y = 30 - 100 = -70. The root
    // ends behind the leg thickness and the fillet.
    part[0] = Outstand_Part(f, -y_s - b_fo, z, -y_s - t_w - R_t, z, 0, NULL);
    double y = -y_s - t_w / 2.0;
    // The upright leg has its free tip at the top edge, z = -z_s, and is held above the fillet of
    // the lower leg.
    part[2] = Outstand_Part(f, y, -z_s, y, h - z_s - t_fo - R_t, 0, NULL);
    evaluated[0] = evaluated[2] = 1;
    break;
  }
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_U: {
    // Both flanges of a channel are alike: the more compressed one governs.
    Part_Stress top = Two_Outstands(f, b_fo, t_w / 2.0 + R_t, t_fo / 2.0 - z_s);
    Part_Stress bottom = Two_Outstands(f, b_fo, t_w / 2.0 + R_t, h - z_s - t_fo / 2.0);
    // A tie keeps the top flange. Only slot 0 is filled, and slot 1 stays unevaluated for
    // channels.
    part[0] = bottom.sigma < top.sigma ? bottom : top;
    // The web's clear depth ends at the flange and root on both sides.
    part[2] = Internal_Part(f, 0.0, t_fo + R_t - z_s, 0.0, h - z_s - t_fo - R_t);
    evaluated[0] = evaluated[2] = 1;
    break;
  }
  case PROFILE_TYPE_RHS:
  case PROFILE_TYPE_BOX: {
    // Half the clear width between the webs, less the inner corner radius. The flange is evaluated
    // at the middle of its thickness.
    double yo = b_fo / 2.0 - t_w - R_t2, zo = t_fo / 2.0 - z_s;
    part[0] = Internal_Part(f, -yo, zo, yo, zo);
    double yu = b_fu / 2.0 - t_w - R_t2, zu = h - z_s - t_fu / 2.0;
    part[1] = Internal_Part(f, -yu, zu, yu, zu);
    // The webs are evaluated on their centre lines. Top and bottom use their own widths, so y1 and
    // y2 differ when the flanges differ.
    double y1 = (b_fo - t_w) / 2.0, z1 = t_fo + R_t2 - z_s;
    double y2 = (b_fu - t_w) / 2.0, z2 = h - z_s - t_fu - R_t2;
    Part_Stress first = Internal_Part(f, -y1, z1, -y2, z2);
    Part_Stress second = Internal_Part(f, y1, z1, y2, z2);
    // The webs are compared by the smaller stress of their two ends, and a tie keeps the web at
    // negative y. Under Mz only one web gets the extra compression, so testing one side would not
    // do.
    double first_min = fmin(Stress_At(f, -y1, z1), Stress_At(f, -y2, z2));
    double second_min = fmin(Stress_At(f, y1, z1), Stress_At(f, y2, z2));
    part[2] = second_min < first_min ? second : first;
    evaluated[0] = evaluated[1] = evaluated[2] = 1;
    break;
  }
  case PROFILE_TYPE_FLAT:
  case PROFILE_TYPE_I:
  case PROFILE_TYPE_H:
  case PROFILE_TYPE_DIL:
  case PROFILE_TYPE_S:
  case PROFILE_TYPE_W:
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_HALF_I:
    // A flat bar has no flanges and goes on to the web evaluation alone.
    if (type != PROFILE_TYPE_FLAT) {
      part[0] = Two_Outstands(f, b_fo, t_w / 2.0 + R_t, t_fo / 2.0 - z_s);
      evaluated[0] = 1;
    }
    if (Is_I_Shape_Type(type)) {
      part[1] = Two_Outstands(f, b_fu, t_w / 2.0 + R_b, h - z_s - t_fu / 2.0);
      evaluated[1] = 1;
    }
    // The stem of a T is free at its lower edge, so its tip is at the bottom and its root below
    // the flange fillet.
    if (type == PROFILE_TYPE_T)
      part[2] = Outstand_Part(f, 0.0, h - z_s - t_fu - R_b, 0.0, t_fo + R_t - z_s, 1, NULL);
    else
      part[2] = Internal_Part(f, 0.0, t_fo + R_t - z_s, 0.0, h - z_s - t_fu - R_b);
    evaluated[2] = 1;
    break;
  default: // Z sections and trapezoids take no stress distribution
    break;
  }

  int not_one = 0;
  for (int i = 0; i < 3; ++i)
    if (evaluated[i] && fabs(part[i].alpha - 1.0) > 0.01) not_one = 1;
  return not_one;
}

// Width over thickness, 0 (not classified) without a thickness.
double Ratio(double c, double t) {
  return t > 0.001 ? c / t : 0.0;
}

// One part's class; its text line (written for a class above 0) is ended here.
int Classify_Part(Profile_Record *p, int kind, double ratio, double alpha, double sigma,
                  double gamma_M0, int reference_class, double *utilisation, FILE *document,
                  int detail, const char *caption) {
  int cls = Calc_Part_CT_Class(&p->material, kind, p->rolled, ratio, alpha, sigma, gamma_M0,
                               reference_class, utilisation, document, detail, caption);
  if (document && detail >= 1 && cls > 0) Print_OLI_Text(document, "\n");
  return cls;
}

} // namespace

// The loading decides the path: no load or pure tension leaves zeros, pure compression marks all
// parts, round shapes use the resultant moment, and the rest take the elastic field. The outputs
// are zeroed before the first return, so a caller gets defined values on each path.
void Calc_Part_Stress_Distribution(const Profile_Record *profile, double *alpha_top,
                                   double *alpha_bottom, double N, double My, double Mz,
                                   double *alpha_web, double *sigma_top, double *sigma_bottom,
                                   double *sigma_web, FILE *document) {
  double *alpha_out[3] = {alpha_top, alpha_bottom, alpha_web};
  double *sigma_out[3] = {sigma_top, sigma_bottom, sigma_web};
  for (int i = 0; i < 3; ++i) {
    if (alpha_out[i]) *alpha_out[i] = 0.0;
    if (sigma_out[i]) *sigma_out[i] = 0.0;
  }
  if (!profile) return;
  if (fabs(N) < 0.1 && fabs(My) < 0.1 && fabs(Mz) < 0.1) return;

  if (fabs(My) < 0.1 && fabs(Mz) < 0.1) {
    if (N <= 0.001) return; // tension
    // With no moment the stress is the same everywhere, so all three slots are filled without
    // asking which parts the type has. This sigma is positive already, because N is positive in
    // compression.
    double sigma = profile->A > 0.0 ? N / profile->A : 0.0;
    for (int i = 0; i < 3; ++i) {
      if (alpha_out[i]) *alpha_out[i] = CT_ALPHA_FULL_COMPRESSION;
      if (sigma_out[i]) *sigma_out[i] = sigma;
    }
    return;
  }

  const int type = profile->type;
  if (type == PROFILE_TYPE_ROUND || type == PROFILE_TYPE_TUBE) {
    double s0 = profile->A > 0.0 ? -N / profile->A : 0.0;
    double alpha = 0.0, sigma = s0;
    // The test keeps the division by I_y below from running with zero. Only the normal force is
    // then counted.
    if (profile->I_y == 0.0) {
      alpha = s0 < 0.0 ? CT_ALPHA_FULL_COMPRESSION : 0.0;
    } else {
      // A round section bends alike about any axis, so both moments join into one resultant acting
      // at the radius h / 2. With s0 = -50 and ds = 150 the extremes are -200 and 100, and alpha
      // is -200 / -300 = 0.667. Only the web outputs carry the result, since the wall is a single
      // part.
      double ds = sqrt(My * My + Mz * Mz) * (profile->h / 2.0) / profile->I_y;
      double sc = s0 - ds, so = s0 + ds;
      sigma = sc;
      if (sc == so)
        alpha = sc < 0.0 ? CT_ALPHA_FULL_COMPRESSION : 0.0;
      else if (sc < 0.0)
        alpha = sc / (sc - so);
    }
    if (alpha_web) *alpha_web = alpha;
    if (sigma_web) *sigma_web = -sigma;
    return;
  }

  // Newer rules, doubly symmetric I sections in bending about y: the web
  // takes the plastic alpha of N on the web area, the flanges keep their
  // elastic stresses. The web hands no stress, so its class-3 limit is not
  // enlarged on this path.
  int plastic =
      EC3_NAD_Version != 0 && Is_I_Shape_Type(type) && profile->symmetric && fabs(Mz) < 0.1;
  double plastic_alpha = 0.0;
  if (plastic) {
    // The normal force that the web alone carries at design yield stress. If it is at most 0.1 N,
    // plastic_alpha stays 0, which also avoids dividing by zero.
    double N_w = profile->d_w * profile->t_w * profile->material.design_fy;
    if (N_w > 0.1) {
      // Between the limits alpha is linear in N: N = 0 gives 0.5, half of N_w gives 0.75. Beyond
      // plus or minus N_w the web is wholly in compression or wholly in tension, and alpha stays
      // within 0 to 1.
      if (N > N_w - 0.001)
        plastic_alpha = 1.0;
      else if (N < 0.001 - N_w)
        plastic_alpha = 0.0;
      else
        plastic_alpha = 0.5 * (1.0 + N / N_w);
    }
  }

  Part_Stress part[3];
  int not_one = Elastic_Part_Stresses(profile, N, My, Mz, part);
  // The override has to follow the elastic evaluation, which fills all three slots and would
  // otherwise overwrite the plastic web values.
  if (plastic) {
    part[2].alpha = plastic_alpha;
    part[2].sigma = 0.0;
  }
  for (int i = 0; i < 3; ++i) {
    if (alpha_out[i]) *alpha_out[i] = part[i].alpha;
    // The sign turns to compression positive here, so a part in tension hands out a negative
    // sigma. Zero is treated apart to avoid a negative zero.
    if (sigma_out[i]) *sigma_out[i] = part[i].sigma == 0.0 ? 0.0 : -part[i].sigma;
  }
  if (document && !plastic && not_one)
    Print_OLI_Text(document, "%sDer Beiwert ║ wird elastisch ermittelt.\n", Line_Prefix);
}

// Works in four steps: sort out the cases without a class, get the stress distribution, classify
// the parts by type, then reduce them to one class and one utilisation. A part that a type lacks
// keeps class 0 and utilisation 0, so it cannot influence the maximum.
int Calc_Cross_Section_Class(Profile_Record *profile, double N, double My, double Mz,
                             double gamma_M0, int no_enlargement, int standard_E, int *class_top,
                             int *class_bottom, int *class_web, int reference_class,
                             double *utilisation, FILE *document, int detail, const char *caption) {
  int cls[3] = {0, 0, 0};
  double U[3] = {0.0, 0.0, 0.0};
  int *class_out[3] = {class_top, class_bottom, class_web};
  if (!profile) return 0;
  const int type = profile->type;
  // These cases need no class or cannot have one, and the outputs are cleared. The test runs
  // before that for type 0, so a type 0 profile in pure tension returns 0 and not -1.
  if ((N <= 0.01 && fabs(My) <= 0.0001 && fabs(Mz) <= 0.0001) ||
      profile->profile_class == PROFILE_CLASS_IMPORTED || type == PROFILE_TYPE_TRAPEZOID ||
      type < PROFILE_TYPE_NONE || type >= PROFILE_TYPE_COUNT) {
    for (int i = 0; i < 3; ++i)
      if (class_out[i]) *class_out[i] = 0;
    if (utilisation) *utilisation = 0.0;
    return 0;
  }
  // This return writes none of the outputs, so callers have to initialise their variables
  // beforehand.
  if (type == PROFILE_TYPE_NONE) return -1;

  if (no_enlargement) gamma_M0 = 0.0;
  // The modulus is put back just before the results are stored. A new return between here and
  // there would have to restore it as well, or the caller's material would keep E = 0.
  const double saved_E = profile->material.E;
  if (standard_E) profile->material.E = 0.0;
  const int full = document && detail >= 2;

  if (full) {
    const Steel_Material_Record &m = profile->material;
    double eps;
    // For aluminium epsilon is sqrt(250 / f): a design strength of 160 gives sqrt(1.5625) = 1.25.
    // This value only goes into the heading, since the part classification receives the material
    // itself.
    if (m.kind == STEEL_KIND_ALUMINIUM)
      eps = m.design_fy < 0.001 ? 0.0 : sqrt(250.0 / m.design_fy);
    else
      eps = Calc_Epsilon(m.design_fy, m.E, NULL);
    Print_OLI_Text(document, "%sQuerschnittsklasse", Line_Prefix);
    if (caption) Print_OLI_Text(document, "%s", caption);
    Print_OLI_Text(document, " (¥ = %.3lf)", eps);
    if (reference_class > 0)
      Print_OLI_Text(document, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", reference_class);
    Print_OLI_Text(document, type == PROFILE_TYPE_ROUND ? ": " : "\n");
  }

  if (type == PROFILE_TYPE_ROUND) {
    // A solid round bar has no thin part that could buckle locally, so it is class 1 without a c/t
    // check and its utilisation stays 0.
    cls[2] = 1;
    if (full) Print_OLI_Text(document, "Q-Klasse 1\n"); // ends the heading's line
  } else {
    double a[3] = {1.0, 1.0, 1.0}, s[3] = {0.0, 0.0, 0.0};
    // Z sections are left out because the distribution has no case for them and would hand back an
    // alpha of 0.
    if (type != PROFILE_TYPE_Z)
      Calc_Part_Stress_Distribution(profile, &a[0], &a[1], N, My, Mz, &a[2], &s[0], &s[1], &s[2],
                                    full ? document : NULL);
    const Profile_Record *p = profile;
    const int ref = reference_class;
    switch (type) {
    case PROFILE_TYPE_FLAT:
      cls[2] = Classify_Part(profile, CT_PART_INTERNAL, Ratio(p->h, p->t_w), a[2], s[2], gamma_M0,
                             ref, &U[2], document, detail, "");
      break;
    case PROFILE_TYPE_TUBE:
      cls[2] = Classify_Part(profile, CT_PART_CHS, Ratio(p->h, p->t_w), a[2], s[2], gamma_M0, ref,
                             &U[2], document, detail, "");
      break;
    case PROFILE_TYPE_I:
    case PROFILE_TYPE_H:
    case PROFILE_TYPE_DIL:
    case PROFILE_TYPE_S:
    case PROFILE_TYPE_W:
      cls[0] = Classify_Part(profile, CT_PART_OUTSTAND, Ratio(p->c_fo, p->t_fo), a[0], s[0],
                             gamma_M0, ref, &U[0], document, detail, "Flansch oben");
      cls[1] = Classify_Part(profile, CT_PART_OUTSTAND, Ratio(p->c_fu, p->t_fu), a[1], s[1],
                             gamma_M0, ref, &U[1], document, detail, "Flansch unten");
      cls[2] = Classify_Part(profile, CT_PART_INTERNAL, Ratio(p->d_w, p->t_w), a[2], s[2], gamma_M0,
                             ref, &U[2], document, detail, "Steg");
      break;
    case PROFILE_TYPE_C:
    case PROFILE_TYPE_U:
    case PROFILE_TYPE_Z:
      if (type == PROFILE_TYPE_Z) a[0] = a[2] = 1.0, s[0] = s[2] = 0.0; // wholly compressed
      // One check stands for both flanges, so the class of the bottom flange stays 0 for these
      // shapes.
      cls[0] = Classify_Part(profile, CT_PART_OUTSTAND, Ratio(p->c_fo, p->t_fo), a[0], s[0],
                             gamma_M0, ref, &U[0], document, detail, "Flansche");
      cls[2] = Classify_Part(profile, CT_PART_INTERNAL, Ratio(p->d_w, p->t_w), a[2], s[2], gamma_M0,
                             ref, &U[2], document, detail, "Steg");
      break;
    case PROFILE_TYPE_T:
    case PROFILE_TYPE_HALF_I:
      cls[0] = Classify_Part(profile, CT_PART_OUTSTAND, Ratio(p->c_fo, p->t_fo), a[0], s[0],
                             gamma_M0, ref, &U[0], document, detail, "Flansch");
      cls[2] = Classify_Part(profile, CT_PART_OUTSTAND, Ratio(p->d_w, p->t_w), a[2], s[2], gamma_M0,
                             ref, &U[2], document, detail, "Steg");
      break;
    case PROFILE_TYPE_RHS:
    case PROFILE_TYPE_BOX: {
      const int box = type == PROFILE_TYPE_BOX;
      const double c[2] = {p->c_fo, p->c_fu}, t[2] = {p->t_fo, p->t_fu};
      const double overhang[2] = {p->overhang_o, p->overhang_u};
      const char *flange[2] = {"Flansch oben", "Flansch unten"};
      const char *outstand[2] = {"Überstand oben", "Überstand unten"};
      for (int i = 0; i < 2; ++i) {
        cls[i] = Classify_Part(profile, CT_PART_INTERNAL, Ratio(c[i], t[i]), a[i], s[i], gamma_M0,
                               ref, &U[i], document, detail, flange[i]);
        // Only a welded box has flange plates projecting past the webs. The projection is
        // classified as an outstand under full compression with the stress of its flange, and the
        // worse class and utilisation of the two count for the flange. A flange that got no class
        // skips this.
        if (box && cls[i] > 0 && overhang[i] > 0.001) {
          double u = 0.0;
          int k = Classify_Part(profile, CT_PART_OUTSTAND, Ratio(overhang[i], t[i]), 1.0, s[i],
                                gamma_M0, ref, &u, document, detail, outstand[i]);
          if (k > cls[i]) cls[i] = k;
          if (u > U[i]) U[i] = u;
        }
      }
      cls[2] = Classify_Part(profile, CT_PART_INTERNAL, Ratio(p->d_w, p->t_w), a[2], s[2], gamma_M0,
                             ref, &U[2], document, detail, "Stege");
      break;
    }
    case PROFILE_TYPE_ANGLE: {
      cls[0] = Classify_Part(profile, CT_PART_OUTSTAND, Ratio(p->c_fo, p->t_fo), a[0], s[0],
                             gamma_M0, ref, &U[0], document, detail, "Schenkel 2");
      cls[2] = Classify_Part(profile, CT_PART_OUTSTAND, Ratio(p->d_w, p->t_w), a[2], s[2], gamma_M0,
                             ref, &U[2], document, detail, "Schenkel 1");
      // The absolute values are compared because an outstand marks full compression with either
      // sign.
      const int compressed = fabs(fabs(a[0]) - CT_ALPHA_FULL_COMPRESSION) <= 0.01 &&
                             fabs(fabs(a[2]) - CT_ALPHA_FULL_COMPRESSION) <= 0.01;
      // The classes from the two angle conditions replace the leg classes instead of being
      // combined with them. This happens only if a leg came out worse than class 2.
      if (compressed && (cls[0] > 2 || cls[2] > 2)) {
        if (document && detail >= 1)
          Print_OLI_Text(document, "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n",
                         Line_Prefix);
        // Full leg lengths are used here, not the clear widths. With b_fo / t_fo = 7.5 and h / t_w
        // = 10 the first condition gets the larger ratio 10 and the second the mean 8.75.
        const double leg_2 = Ratio(p->b_fo, p->t_fo), leg_1 = Ratio(p->h, p->t_w);
        // The legs' utilisations stay in: the conditions know no class-2 limit.
        double u = 0.0;
        cls[0] = Classify_Part(profile, CT_PART_ANGLE_LEG, fmax(leg_2, leg_1), a[0], s[0], gamma_M0,
                               ref, &u, document, detail, "Bedingung 1");
        U[0] = fmax(U[0], u);
        cls[2] = Classify_Part(profile, CT_PART_ANGLE_MEAN, (leg_1 + leg_2) / 2.0, a[2], s[2],
                               gamma_M0, ref, &u, document, detail, "Bedingung 2");
        U[2] = fmax(U[2], u);
      }
      break;
    }
    default:
      break;
    }
  }

  int overall = 0;
  double U_max = 0.0;
  for (int i = 0; i < 3; ++i) {
    if (cls[i] > overall) overall = cls[i];
    if (U[i] > U_max) U_max = U[i];
  }
  // An excess below 0.001 counts as exactly met: 1.0006 becomes 1.0, so the printed verdict and
  // the returned utilisation agree.
  if (U_max > 1.0 && U_max < 1.001) U_max = 1.0;

  // The total line is written only if a flange has a class. Flat bars and tubes have a single
  // classified part, and a total would add nothing to it.
  if (document && overall > 0 && (cls[0] > 0 || cls[1] > 0)) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (detail >= 1) Print_OLI_Text(document, "Gesamt: ");
    Print_OLI_Text(document, "Q-Klasse %d", overall);
    if (U_max > 0.001) {
      Print_OLI_Text(document, ",  ");
      Print_OLI_Text(document, "c/t-Ausnutzung ");
      Print_OLI_Text(document, "U╬\\c/t╬r = %.3lf", U_max);
      Print_OLI_Text(document, "  %s  1  %s╬r", Relation_Sign_LE((float)U_max, 1.0f),
                     U_max <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
    }
    if (detail >= 1 && reference_class > 0)
      Print_OLI_Text(document, "  (bzgl. Querschnittsklasse %d)", reference_class);
    Print_OLI_Text(document, "\n");
  }

  profile->material.E = saved_E;
  for (int i = 0; i < 3; ++i)
    if (class_out[i]) *class_out[i] = cls[i];
  if (utilisation) *utilisation = U_max;
  return overall;
}

double Calc_CT_Utilisation_For_Method(Profile_Record *profile, int method, double N, double My,
                                      double Mz, double gamma_M0, int no_enlargement,
                                      int standard_E, FILE *document, int detail) {
  if (!profile || method < 0 || profile->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  // Stays 0 if the classification returns without writing its utilisation, as it does for type 0.
  double U = 0.0;
  Calc_Cross_Section_Class(profile, N, My, Mz, gamma_M0, no_enlargement, standard_E, NULL, NULL,
                           NULL, method != 0 ? 2 : 3, &U, document, detail, "");
  return U;
}

namespace {

// The values index the format table in Check_Method_Class, so the order of both has to match.
enum { CHECK_PROFILE_CLASS, CHECK_PLATE_BUCKLING, CHECK_WEB_PLATE };

// The class of the profile (or of its web) against the class the method
// allows, with its condition line.
int Check_Method_Class(Profile_Record *profile, int method, double N, double My, double Mz,
                       double gamma_M0, int no_enlargement, int standard_E, FILE *document,
                       int detail, int which) {
  if (!profile || method < 0 || profile->profile_class == PROFILE_CLASS_IMPORTED) return 0;
  const int allowed = method != 0 ? 2 : 3;
  if (document && detail >= 2) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "Nachweisverfahren '%s' ê zul. Q-Klasse %d",
                   method != 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch", allowed);
    Print_OLI_Text(document, "\n");
  }
  int top = 0, bottom = 0, web = 0;
  // The classification runs without a document, so only the condition line below is printed and
  // not the lines of the single parts.
  int cls = Calc_Cross_Section_Class(profile, N, My, Mz, gamma_M0, no_enlargement, standard_E, &top,
                                     &bottom, &web, 0, NULL, NULL, 0, NULL);
  // The class compared from here on is that of the web. Type 0 returns -1 with web still 0, and
  // neither can exceed an allowed class.
  if (which == CHECK_WEB_PLATE) cls = web;
  const int exceeded = cls > allowed;
  if (!document) return exceeded;
  // Without a class there is no plate buckling statement to print. The other two checks still
  // print their line with class 0.
  if (which == CHECK_PLATE_BUCKLING && cls == 0) return exceeded;

  static const char *const format[3] = {"%sQ-Klasse des Profils %d",
                                        "%sPlattenbeulen: Q-Klasse des Profils %d",
                                        "%sPlattenbeulen: Q-Klasse des Stegblechs %d"};
  Print_OLI_Text(document, format[which], Line_Prefix, cls);
  if (exceeded) {
    Print_OLI_Text(document, " %s╬H>╬r%s ", Markup_Red_On(), Markup_Color_Off());
    Print_OLI_Text(document, "%d", allowed);
    Print_OLI_Text(document, "  ê  genauer Nachweis erforderlich %s", Verdict_Red_Mark());
  } else {
    Print_OLI_Text(document, " ¾ ");
    Print_OLI_Text(document, "%d", allowed);
    Print_OLI_Text(document, "  %s", Verdict_Ok_Violet());
  }
  Print_OLI_Text(document, "\n");
  return exceeded;
}

} // namespace

int Check_Class_For_Method(Profile_Record *profile, int method, double N, double My, double Mz,
                           double gamma_M0, int no_enlargement, int standard_E, FILE *document,
                           int detail) {
  return Check_Method_Class(profile, method, N, My, Mz, gamma_M0, no_enlargement, standard_E,
                            document, detail, CHECK_PROFILE_CLASS);
}

// Passes no_enlargement = 1, so the given gamma_M0 is replaced by 0 before the parts are
// classified. The profile keeps its own modulus.
int Check_Profile_Class_For_Method(Profile_Record *profile, int method, double N, double My,
                                   double Mz, double gamma_M0, FILE *document, int detail) {
  return Check_Method_Class(profile, method, N, My, Mz, gamma_M0, 1, 0, document, detail,
                            CHECK_PLATE_BUCKLING);
}

int Check_Web_Plate_Class_For_Method(Profile_Record *web_plate, int method, double N, double My,
                                     double Mz, double gamma_M0, FILE *document, int detail) {
  return Check_Method_Class(web_plate, method, N, My, Mz, gamma_M0, 1, 0, document, detail,
                            CHECK_WEB_PLATE);
}

int Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE *document, int detail) {
  double eta = 1.0;
  const NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  // A missing or unusable eta counts as 1 rather than dividing by it.
  if (nad && nad->ec3_8.eta > 0.001) eta = nad->ec3_8.eta;
  // With epsilon = 1 and eta = 1.2 the limit is 72 / 1.2 = 60.
  const double limit = 72.0 * Calc_Epsilon(f_y, E, NULL) / eta;
  // Without a thickness any web depth needs the detailed check.
  const double ratio = t_p > 0.0 ? h_p / t_p : (h_p > 0.0 ? HUGE_VAL : 0.0);
  // The margin of 0.001 lets a plate that sits exactly on the limit pass despite rounding. An
  // infinite ratio exceeds any finite limit.
  const int exceeded = ratio > limit + 0.001;
  if (!document) return exceeded;

  Print_OLI_Text(document, "%sSchubbeulen: ", Line_Prefix);
  Print_OLI_Text(document, "h╬\\p╬r/t╬\\p╬r = %.2lf", ratio);
  if (exceeded)
    Print_OLI_Text(document, " %s╬H>╬r%s ", Markup_Red_On(), Markup_Color_Off());
  else
    Print_OLI_Text(document, " ¾ ");
  Print_OLI_Text(document, "72%s¥/┴ = %.2lf", Mult_Dot, limit);
  if (detail >= 2) Print_OLI_Text(document, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm", h_p, t_p);
  if (exceeded)
    Print_OLI_Text(document, "  ê  genauer Nachweis erforderlich %s", Verdict_Red_Mark());
  else
    Print_OLI_Text(document, "  %s", Verdict_Ok_Violet());
  Print_OLI_Text(document, "\n");
  return exceeded;
}

// The width needed is the web, both roots and one more web thickness on each side. Profiles that
// are not parametric or not I-shaped are never reported.
int Is_Profile_Flange_Too_Narrow(const Profile_Record *profile) {
  if (!profile || profile->profile_class != PROFILE_CLASS_PARAMETRIC) return 0;
  if (!Is_I_Shape_Type(profile->type)) return 0;
  const double t_w = profile->t_w;
  double top, bottom;
  // A rolled section with t_w = 10 and a radius of 15 needs 10 + 30 + 20 = 60 mm.
  if (profile->rolled) {
    top = t_w + 2.0 * profile->r_o;
    bottom = t_w + 2.0 * profile->r_u;
  } else {
    // A fillet weld of throat a has legs of sqrt(2) * a, and there is one on each side of the web.
    // With t_w = 10 and a = 5 the flange needs 10 + 14.1 + 20 = 44.1 mm. A nonzero weld kind adds
    // no width.
    const double two_sqrt2 = 2.828427124746190291;
    top = profile->weld_kind_o ? t_w : t_w + two_sqrt2 * profile->a_o;
    bottom = profile->weld_kind_u ? t_w : t_w + two_sqrt2 * profile->a_u;
  }
  return top + 2.0 * t_w > profile->b_fo || bottom + 2.0 * t_w > profile->b_fu;
}
