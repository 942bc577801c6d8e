// Class limits of plate elements and the largest c/t ratios of a section.
#include "orvantextr/class_limits.h"

#include <cmath>
#include <cstring>

#include "orvantextr/querschnittswerte.h"

// Works out the c/t limits of single plate elements and, for a whole section, the largest ratios
// of c/t to those limits. Calc_Max_Class_Ratios copies this template, sets the material data once,
// then puts the kind and end stresses of one element after another into the same request and calls
// Calc_Plate_Class_Limits. The stresses are read from the points of the section record, so the
// section has to be computed beforehand. A limit of 0 means that no limit applies, and the ratio
// search passes over it.
const Plate_Class_Request Plate_Class_Request_Template = {1,     0,   0,   235.0, 210000.0,
                                                          235.0, 0.0, 0.0, 1.0,   1.0};

void Reset_Plate_Class_Limits(Plate_Class_Limits *limits) {
  if (!limits) return;
  limits->epsilon = limits->epsilon_3 = limits->alpha = limits->psi = 1.0;
  limits->k_sigma = 0.0;
  limits->limit[0] = limits->limit[1] = limits->limit[2] = 0.0;
}

// EN 1999-1-1, Table 6.2
// Buckling-class values beta 1 to 3 of aluminium elements.
static void Get_Aluminium_Betas(uint32_t flags, int internal, double beta[3]) {
  // First index: 0 outstand, 1 internal. Second index: 0 without flags, 1 welded, 2 buckling class
  // B, 3 both. An internal welded element of class B therefore takes 10, 13.5 and 15.
  static const double table[2][4][3] = {
      {{3, 4.5, 6}, {2.5, 4, 5}, {3.5, 4.5, 5}, {3, 3.5, 4}},
      {{11, 16, 22}, {9, 13, 18}, {13, 16.5, 18}, {10, 13.5, 15}}};
  int column =
      ((flags & CLASS_FLAG_AL_BUCKLING_B) ? 2 : 0) + ((flags & CLASS_FLAG_AL_WELDED) ? 1 : 0);
  for (int i = 0; i < 3; i++) beta[i] = table[internal ? 1 : 0][column][i];
}

// EN 1993-1-1, Table 5.2
// Internal element after EN 1993-1-1, both editions.
static void Set_EN_Internal_Limits(int new_edition, double alpha, double psi, double eps,
                                   double eps3, double limit[3]) {
  if (new_edition) {
    limit[2] = 38.0 * eps3 / (0.608 + 0.343 * psi + 0.049 * psi * psi);
    // The alpha formulas meet the constants at the end of this function: at alpha = 0.5 the newer
    // edition gives 126 / 1.75 = 72 and the older one 396 / 5.5 = 72. At alpha = 1 they give 28
    // and 33 times eps for class 1.
    if (alpha > 0.5) {
      limit[0] = 126.0 * eps / (5.5 * alpha - 1.0);
      limit[1] = 188.0 * eps / (6.53 * alpha - 1.0);
      return;
    }
  } else {
    limit[2] = 42.0 * eps3 / (0.67 + 0.33 * psi);
    if (alpha > 0.5) {
      limit[0] = 396.0 * eps / (13.0 * alpha - 1.0);
      limit[1] = 456.0 * eps / (13.0 * alpha - 1.0);
      return;
    }
  }
  // The caller gets here only with alpha = 0.5, that is with psi = -1 and the first branch not
  // forced.
  limit[0] = 72.0 * eps;
  limit[1] = 83.0 * eps;
}

// EN 1993-1-1, Table 5.2 (k_sigma: EN 1993-1-5, Tables 4.1, 4.2); EN 1999-1-1, Table 6.2
int Calc_Plate_Class_Limits(const Plate_Class_Request *request, Plate_Class_Limits *limits) {
  Plate_Class_Limits out;
  Reset_Plate_Class_Limits(&out);
  if (!request) {
    if (limits) *limits = out;
    return 0;
  }
  int kind = request->kind;
  if (kind == PLATE_NONE) {
    // The limits stay 0, so a caller dividing by them has to test for that, although the return
    // value is 1.
    out.k_sigma = 1.0;
    if (limits) *limits = out;
    return 1;
  }
  uint32_t code = request->code & CLASS_CODE_MASK;
  if (code > 2) code = 0; // unknown rule sets follow the German steel rules
  int new_edition = (request->code & CLASS_CODE_NEW_EDITION) != 0;
  uint32_t flags = request->flags;
  double fy = request->fy;

  // Compression positive; the larger compression goes to the first end.
  double s1 = -request->sigma_a, s2 = -request->sigma_b;
  // The formulas expect the larger compression in s1. With sigma_a = 100 and sigma_b = -200 the
  // pair (-100, 200) becomes (200, -100) and psi is -0.5. The outstand kind is swapped too,
  // because the free edge must stay at the same physical end.
  if (s2 > s1) {
    double s = s1;
    s1 = s2;
    s2 = s;
    if (kind == PLATE_OUTSTAND_FREE_START)
      kind = PLATE_OUTSTAND_FREE_END;
    else if (kind == PLATE_OUTSTAND_FREE_END)
      kind = PLATE_OUTSTAND_FREE_START;
  }
  // Without noticeable compression there is nothing to classify: the limits stay 0 and psi = -1000
  // marks the case. The early return also keeps s1 = 0 out of the division for psi.
  if (s1 <= 1e-5 * fy) {
    out.alpha = 0.0;
    out.psi = -1000.0;
    out.k_sigma = 1.0;
    if (limits) *limits = out;
    return 1;
  }

  double eps = (flags & CLASS_FLAG_GIVEN_EPSILON) ? request->epsilon_given : 1.0;
  // Indexed by the code, which was reduced to 0, 1 or 2 above. For code 1 and fy = 355 the factor
  // is sqrt(235 / 355) = 0.814.
  static const double reference[3] = {240.0, 235.0, 250.0};
  if (fy > 0) eps *= sqrt(reference[code] / fy);
  if (request->E > 0) eps *= sqrt(request->E / (code == 2 ? 70000.0 : 210000.0));
  double eps3 = eps;
  // A class-3 element stressed below the limit stress may be more slender: sigma_lim = 235 and s1
  // = 58.75 double eps3. Code 0 does this whenever a limit stress is given, code 1 only with its
  // flag, code 2 not at all.
  if (request->sigma_lim > 0 && s1 < request->sigma_lim &&
      (code == 0 || (code == 1 && (flags & CLASS_FLAG_EPS3_INCREASE))))
    eps3 = eps * sqrt(request->sigma_lim / s1);

  double psi = s2 / s1;
  // The clamp keeps alpha at 0.5 or more and the psi denominators below positive, for example 0.67
  // + 0.33 * psi at 0.34.
  if (psi < -1.0) psi = -1.0;
  int first_branch = (flags & CLASS_FLAG_FIRST_BRANCH) != 0;
  // Compressed share of the width under a linear stress: psi = -0.5 gives 1 / 1.5 = 0.667.
  double alpha = (psi < 0 && !first_branch) ? 1.0 / (1.0 - psi) : 1.0;
  double k = 1.0;
  double *lim = out.limit;
  double beta[3];

  switch (kind) {
  case PLATE_OUTSTAND_FREE_END:
  case PLATE_OUTSTAND_FREE_START: {
    // The first end now carries the larger compression, so a free start means that the free edge
    // is the most compressed one.
    int tip_rule = kind == PLATE_OUTSTAND_FREE_START;
    int plain = !tip_rule && (psi >= 0 || first_branch);
    if (tip_rule)
      k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    else if (psi >= 0)
      k = 0.578 / (psi + 0.34);
    else
      k = 1.7 - 5.0 * psi + 17.1 * psi * psi;
    if (code == 2) {
      Get_Aluminium_Betas(flags, 0, beta);
      double eta = tip_rule ? 1.0 : 0.7 + 0.3 * psi;
      for (int i = 0; i < 3; i++) lim[i] = beta[i] * eps / eta;
    } else if (code == 1) {
      // Partly tensioned outstands get wider limits. At alpha = 0.667 class 1 rises from 9 to 13.5
      // times eps with the free edge most compressed, and to about 16.5 with the supported edge
      // most compressed.
      double div = 1.0;
      if (plain)
        alpha = 1.0;
      else if (tip_rule)
        div = alpha;
      else
        div = alpha * sqrt(alpha);
      lim[0] = 9.0 * eps / div;
      lim[1] = 10.0 * eps / div;
      lim[2] = 21.0 * eps3 * sqrt(k);
    } else {
      // These limits do not use alpha, so the result reports 1 even for negative psi.
      alpha = 1.0;
      lim[0] = 9.0 * eps;
      lim[1] = 11.0 * eps;
      lim[2] = 19.6876 * eps3 * sqrt(k);
    }
    break;
  }
  case PLATE_INTERNAL:
    if (psi > 0)
      k = 8.2 / (psi + 1.05);
    else
      k = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (code == 2) {
      Get_Aluminium_Betas(flags, 1, beta);
      double eta = 0.7 + 0.3 * psi;
      for (int i = 0; i < 3; i++) lim[i] = beta[i] * eps / eta;
    } else if (code == 1) {
      Set_EN_Internal_Limits(new_edition, alpha, psi, eps, eps3, lim);
    } else if (psi > 0) {
      lim[0] = 32.0 * eps;
      lim[1] = 37.0 * eps;
      // Uniform compression (psi = 1, k = 4) gives 0.697 * 27.1367 * 2 = 37.8 times eps3. At psi =
      // 0 the bracket is 1, which joins this branch to the next one.
      lim[2] = (1.0 - 0.278 * psi - 0.025 * psi * psi) * 27.1367 * eps3 * sqrt(k);
    } else {
      lim[0] = 32.0 * eps / alpha;
      lim[1] = 37.0 * eps / alpha;
      lim[2] = 27.1367 * eps3 * sqrt(k);
    }
    break;
  case PLATE_TUBE:
    if (code == 2) {
      Get_Aluminium_Betas(flags, 1, beta);
      // Tube limits grow with the square of epsilon; beta = 11 gives 121 / 9 = 13.4 at eps = 1.
      lim[0] = beta[0] * eps * beta[0] * eps / 9.0;
      lim[1] = beta[1] * eps * beta[1] * eps / 9.0;
      lim[2] = beta[2] * eps3 * beta[2] * eps3 / 9.0;
    } else {
      lim[0] = 50.0 * eps * eps;
      lim[1] = 70.0 * eps * eps;
      if (code == 0)
        lim[2] = (90.0 - 10.0 * (psi + 1.0)) * eps3 * eps3;
      else if (new_edition)
        lim[2] = 2520.0 * eps3 * eps3 / (5.0 * psi + 23.0);
      else
        lim[2] = 90.0 * eps3 * eps3;
    }
    break;
  // An unknown kind keeps its limits at 0 but still reports epsilon, alpha and psi.
  default:
    break;
  }

  out.epsilon = eps;
  out.epsilon_3 = eps3;
  out.alpha = alpha;
  out.psi = psi;
  out.k_sigma = k;
  if (limits) *limits = out;
  return 1;
}

// Kind, c/t and end stresses (times 10) of element j of a section record.
static int32_t Get_Section_Element(const Querschnittswerte_State *section, int32_t j, double *ct,
                                   double *sa, double *sb) {
  const Querschnittswerte_Element *e = &section->elements[j];
  *ct = *sa = *sb = 0.0;
  if (e->kind == PLATE_NONE) return PLATE_NONE;
  double s[2] = {0.0, 0.0};
  for (int i = 0; i < 2; i++) {
    // A point index outside the record leaves the stress of that end at 0 instead of reading past
    // the array.
    int32_t p = e->point[i];
    if (p >= 0 && p < section->point_count && p < Querschnittswerte_Max_Points)
      s[i] = section->points[p].sigma * 10.0;
  }
  *sa = s[0];
  *sb = s[1];
  // The plate may begin and end inside the line, so its end stresses are interpolated: 100 and 0
  // with both fractions 0.1 become 90 and 10.
  if (e->frac[0] != 0.0 || e->frac[1] != 0.0) {
    *sa = s[0] * (1.0 - e->frac[0]) + s[1] * e->frac[0];
    *sb = s[1] * (1.0 - e->frac[1]) + s[0] * e->frac[1];
  }
  *ct = e->ct > 0 ? e->ct : 0.0;
  return e->kind;
}

int Calc_Max_Class_Ratios(const Class_Ratio_Request *request, Class_Ratio_Result *result) {
  if (!result) return 0;
  memset(result, 0, sizeof(*result));
  if (!request) return 0;
  const Querschnittswerte_State *section = request->section ? request->section : &Querschnittswerte;

  Plate_Class_Request element = Plate_Class_Request_Template;
  element.code = request->code;
  element.flags = request->flags;
  element.fy = request->fy;
  element.E = request->E;
  element.sigma_lim = request->sigma_lim;
  element.epsilon_given = request->epsilon_given;

  double *v = result->v;
  int32_t count = section->element_count;
  // The stored count may exceed the fixed element array, so it is cut to the array size.
  if (count > Querschnittswerte_Max_Elements) count = Querschnittswerte_Max_Elements;
  for (int32_t j = 0; j < count; j++) {
    double ct, sa, sb;
    int32_t kind = Get_Section_Element(section, j, &ct, &sa, &sb);
    int group;
    if (kind == PLATE_OUTSTAND_FREE_START || kind == PLATE_OUTSTAND_FREE_END)
      group = CLASS_RATIO_OUTSTAND;
    else if (kind == PLATE_INTERNAL || kind == PLATE_TUBE)
      group = CLASS_RATIO_INTERNAL;
    else
      continue;
    element.kind = kind;
    element.sigma_a = sa;
    element.sigma_b = sb;
    Plate_Class_Limits limits;
    Calc_Plate_Class_Limits(&element, &limits);
    for (int i = 0; i < 3; i++) {
      if (limits.limit[i] <= 0) continue;
      double ratio = ct / limits.limit[i];
      if (ratio > v[group + i]) {
        v[group + i] = ratio;
        // The overall maximum is never below a group's, so it needs testing only after the group's
        // maximum has risen. The epsilon stored along with it belongs to the element that governs.
        if (ratio > v[CLASS_RATIO_ALL + i]) {
          v[CLASS_RATIO_ALL + i] = ratio;
          v[CLASS_RATIO_EPS_1 + i] = i < 2 ? limits.epsilon : limits.epsilon_3;
        }
      }
    }
    if ((request->flags & CLASS_FLAG_EPS3_INCREASE) && limits.epsilon_3 > 0) {
      double m = v[group + 2];
      if (m * limits.epsilon / limits.epsilon_3 > 1.0 && m * m > v[CLASS_RATIO_EPS3_SQUARE])
        v[CLASS_RATIO_EPS3_SQUARE] = m * m;
    }
  }
  return 1;
}
