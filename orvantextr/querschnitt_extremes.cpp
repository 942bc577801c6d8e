// Strain extremes, fibre planes, limit-plane derivatives and partial resultants.
#include "orvantextr/querschnitt_extremes.h"

#include <cmath>
#include <cstring>

#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_state.h"

namespace {

// Derives planes, derivatives and partial resultants from a few evaluations of the section. The
// fibre plane and the limit-plane derivatives each solve a 2x2 linear system, and the mean
// pre-strain plane divides summed forces and moments by a summed stiffness. The integration
// routines add to the record they are given, so it is cleared before each call. The tension and
// compression resultants switch the section's one-sided mode and set it back to 0 at the end.
const double Two_Pi = 6.283185307179586476925;

// Resultant of one branch: force and its point (0, 0 without force).
int Branch_Resultant(Querschnitt *section, const Strain_Plane *plane, double factor, int mode,
                     double *out) {
  Prepare_Querschnitt_One_Sided(section, mode);
  Section_Resultants r;
  memset(&r, 0, sizeof r);
  int ok = Integrate_Querschnitt(section, plane, &r, factor, Integrate_Resultants);
  out[0] = r.N;
  // The integration delivers My = N·z and Mz = -N·y, hence the minus sign. A force of 100 at (0.2,
  // 0.3) gives My = 30 and Mz = -20, which lead back to 0.2 and 0.3.
  out[1] = r.N != 0.0 ? -r.Mz / r.N : 0.0;
  out[2] = r.N != 0.0 ? r.My / r.N : 0.0;
  return ok;
}

// The group must have a law; the caller tests that first. A selection of 0x3 takes the groups of
// typ 1 and those of typ 2 whose options word is not 0.
bool Selected(const Querschnittsgruppe *group, int selection) {
  const int typ = Get_Law_Typ(group->line->type);
  if (typ == 1) return selection & Prestrain_One_Sided;
  if (typ == 2)
    return group->options.flags != 0 ? (selection & Prestrain_Two_Sided_Set) != 0
                                     : (selection & Prestrain_Two_Sided_Zero) != 0;
  return (selection & Prestrain_Other_Types) != 0;
}

} // namespace

int Calc_Strain_Plane_Extremes(Querschnitt *section, const Strain_Plane *plane,
                               Strain_Extent *extent) {
  if (!section || !plane || !extent) return 0;
  return Calc_Querschnitt_Extent(section, plane, extent);
}

int Calc_Strain_Plane_From_Fibre_Strains(Querschnitt *section, const double *input, int flags,
                                         Strain_Plane *out) {
  if (!section || !input || !out) return 0;
  const double angle = input[0];
  *out = Strain_Plane{angle, 0.0, 0.0, 0.0};
  // At a fixed angle the strain is linear in eps0 and curvature, so one plane with only eps0 = 1
  // and one with only curvature = 1 supply all coefficients of the system below.
  const Strain_Plane uniform = {angle, 1.0, 0.0, 0.0}, unit = {angle, 0.0, 1.0, 0.0};
  Strain_Extent e1, e2;
  if (!Calc_Querschnitt_Extent(section, &uniform, &e1)) return 0;
  if (!Calc_Querschnitt_Extent(section, &unit, &e2)) return 0;
  const bool first_two = (flags & Fibre_First_Two_Sided) != 0;
  const bool second_one = (flags & Fibre_Second_One_Sided) != 0;
  const double a = first_two ? e1.two_sided_min : e1.one_sided_min;
  const double c = first_two ? e2.two_sided_min : e2.one_sided_min;
  const double b = second_one ? e1.one_sided_max : e1.two_sided_max;
  const double d = second_one ? e2.one_sided_max : e2.two_sided_max;
  // Solves a·eps0 + c·curvature = input[1] and b·eps0 + d·curvature = input[2]. With a = b = 1, c
  // = -0.3, d = 0.2 and strains -3.5 and 1.5, det is 0.5, eps0 is -0.5 and the curvature is 10.
  const double det = a * d - b * c;
  // With a = b = 1 this happens when both fibres lie at the same place, c = d. The result then
  // stays the strain-free plane of the given angle.
  if (det == 0.0) return 0;
  out->eps0 = (d * input[1] - c * input[2]) / det;
  out->curvature = (a * input[2] - b * input[1]) / det;
  return 1;
}

int Calc_Limit_Plane_Extremes(Querschnitt *section, const double *param, Strain_Extent *extent) {
  if (!section || !param || !extent) return 0;
  // Calc_Limit_Strain_Plane takes the hull's planes in hull mode.
  Strain_Plane plane;
  if (!Calc_Limit_Strain_Plane(section, param, &plane)) return 0;
  return Calc_Querschnitt_Extent(section, &plane, extent);
}

int Calc_Limit_Plane_Sensitivity(Querschnitt *section, const double *param, double h, double *out) {
  if (!out) return 0;
  // Cleared before the other arguments are tested, so a failed call leaves zeros.
  for (int i = 0; i < 4; ++i) out[i] = 0.0;
  if (!section || !param) return 0;
  if (h <= 0.0) h = 0.0001;
  // Angle and t get steps of different size from the same h: 0.0001 gives about 0.00063 for the
  // angle and 0.0033 for t.
  const double da = Two_Pi * h, dt = 33.0 * h;
  const double at[4][2] = {{param[0] - da, param[1]},
                           {param[0] + da, param[1]},
                           {param[0], param[1] - dt},
                           {param[0], param[1] + dt}};
  Strain_Plane p[4];
  for (int i = 0; i < 4; ++i)
    if (!Calc_Limit_Strain_Plane(section, at[i], &p[i])) return 0;
  const double a = (p[1].eps0 - p[0].eps0) * 0.5 / da;
  const double b = (p[1].curvature - p[0].curvature) * 0.5 / da;
  const double c = (p[3].eps0 - p[2].eps0) * 0.5 / dt;
  const double d = (p[3].curvature - p[2].curvature) * 0.5 / dt;
  // a and b are the derivatives of eps0 and curvature by the angle, c and d those by t. Inverting
  // this system gives the change of t. For a, b, c, d = 1, 2, 3, 4, det is 2 and the results are 1
  // and -0.5; a step of 1 in t changes the plane by (3, 4), and 3·1 - 4·0.5 is 1 again.
  const double det = b * c - a * d;
  if (det != 0.0) {
    out[1] = b / det;
    out[2] = -a / det;
  } else {
    // If turning the angle does not change eps0 or the curvature, the system has no inverse, but
    // that quantity depends on t alone and the plain reciprocal holds. Otherwise the entry stays
    // 0.
    if (a == 0.0 && c != 0.0) out[1] = 1.0 / c;
    if (b == 0.0 && d != 0.0) out[2] = 1.0 / d;
  }
  return 1;
}

int Calc_Tension_Compression_Resultants(Querschnitt *section, const Strain_Plane *plane,
                                        double factor, double *out) {
  if (!section || !plane || !out) return 0;
  Branch_Resultant(section, plane, factor, 1, out);
  Branch_Resultant(section, plane, factor, 2, out + 3);
  // This has to come last, since the section would otherwise stay prepared for mode 2.
  Prepare_Querschnitt_One_Sided(section, 0);
  return 1;
}

int Calc_Querschnitt_Prestrain_Plane(Querschnitt *section, int selection, Strain_Plane *out) {
  if (!out) return 0;
  *out = Strain_Plane{0.0, 0.0, 0.0, 0.0};
  if (!section) return 0;
  // Integrate_Querschnittsgruppe does not prepare the section itself, unlike
  // Integrate_Querschnitt, so it must be done before the loop.
  Prepare_Querschnitt(section, 0);
  int ok = 1;
  double A = 0.0, Nv = 0.0, Myv = 0.0, Mzv = 0.0;
  const Strain_Plane uniform = {0.0, 1.0, 0.0, 0.0}, none = {0.0, 0.0, 0.0, 0.0};
  const int count = Get_Querschnittsgruppe_Count(section);
  for (int i = 0; i < count; ++i) {
    Querschnittsgruppe *group = Get_Querschnittsgruppe(section, i);
    if (!group || !group->line || !Selected(group, selection)) continue;
    const double w = group->options.factor;
    if (w == 0.0) continue;
    // The group integration adds the line's pre-strain plane to the plane it
    // is given: the uniform plane on a copy without it, the pre-strain plane
    // as the line's own on top of the zero plane.
    Spannungsdehnungslinie bare = *group->line;
    bare.prestrain_plane = none;
    Section_Resultants r;
    memset(&r, 0, sizeof r);
    if (!Integrate_Querschnittsgruppe(section, group, &bare, &uniform, w, &r,
                                      Integrate_Resultants)) {
      ok = 0;
      continue;
    }
    A += r.N;
    // Without clearing, the force of the uniform plane would be counted again in Nv.
    memset(&r, 0, sizeof r);
    if (!Integrate_Querschnittsgruppe(section, group, group->line, &none, w, &r,
                                      Integrate_Resultants)) {
      ok = 0;
      continue;
    }
    Nv += r.N;
    Myv += r.My;
    Mzv += r.Mz;
  }
  // A negative weight (reversed laws) still gives the weighted mean.
  const double k = A != 0.0 ? 1.0 / A : 0.0;
  out->eps0 = Nv * k;
  const double u = Mzv * k, v = Myv * k;
  if (u * u + v * v != 0.0) {
    out->curvature = sqrt(u * u + v * v);
    // u carries the sign of Mz = -N·y, so -u is the part along y and v the part along z. For u = 0
    // and v = -0.4 the curvature is 0.4 and the angle -π/2, which is moved to 3π/2. If both are 0,
    // angle and curvature keep their initial 0.
    double angle = atan2(v, -u);
    if (angle < 0.0) angle += Two_Pi;
    out->angle = angle;
  }
  return ok;
}
