// Conversions and transforms of strain planes, forces and placements.
#include "orvantextr/querschnitt_transforms.h"

#include <cmath>

#include "orvantextr/querschnitt_integration.h"

namespace {

// Moves strain planes, section forces and placements between a section's own axes and axes shifted
// by (ys, zs) and turned by an angle. Each transform gets its effective placement through
// Placement_Of, so Placement_Inverse is resolved in Copy_Placement alone. The By_Record variants
// unpack a placement and forward to the versions with three numbers. The remaining functions scale
// and add four-value records, convert or evaluate strains and find node bounds.
const double Two_Pi = 6.283185307179586476925;

// Both pointers handed on are valid, so the copy cannot fail and used is filled on return.
Querschnitt_Placement Placement_Of(double dy, double dz, double phi, int flags) {
  Querschnitt_Placement given = {dy, dz, phi}, used;
  Copy_Placement(&given, &used, flags);
  return used;
}

} // namespace

// The inverse undoes the shift in the turned axes: (1, 0, 90°) becomes (0, 1, -90°), and inverting
// that gives (1, 0, 90°) again. Only the Placement_Inverse bit is looked at. A null record gives
// 0.
int Copy_Placement(const Querschnitt_Placement *source, Querschnitt_Placement *target, int flags) {
  if (!source || !target) return 0;
  const Querschnitt_Placement p = *source;
  if (!(flags & Placement_Inverse)) {
    *target = p;
    return 1;
  }
  // Without a shift only the angle changes sign, and the zeros are kept without any trigonometry.
  if (p.ys == 0.0 && p.zs == 0.0) {
    *target = Querschnitt_Placement{p.ys, p.zs, -p.angle};
    return 1;
  }
  const double c = cos(p.angle), s = sin(p.angle);
  *target = Querschnitt_Placement{-(p.ys * c + p.zs * s), p.ys * s - p.zs * c, -p.angle};
  return 1;
}

double Eval_Initial_Strain(const Initial_Strain_Plane *plane, double y, double z) {
  // Has_Initial_Strain_Plane: switched on in the calculation mode, active, not all 0.
  if (!Has_Initial_Strain_Plane(plane)) return 0.0;
  return plane->e0 + plane->ky * y + plane->kz * z;
}

int Multiply_Value_Records(double *a, const double *b) {
  if (!a || !b) return 0;
  for (int i = 0; i < 4; ++i) a[i] *= b[i];
  return 1;
}

// Returns 1 also when no scale is in force; the record then keeps its values.
int Apply_Resultant_Scale(double *record) {
  if (!record) return 0;
  double scale[4];
  if (Get_Querschnitt_Result_Scale(scale)) Multiply_Value_Records(record, scale);
  return 1;
}

int Add_Value_Records(const double *a, const double *b, double *out) {
  if (!out) return 0;
  // Each index is read before it is written, so out may be a or b itself.
  for (int i = 0; i < 4; ++i) out[i] = (a ? a[i] : 0.0) + (b ? b[i] : 0.0);
  return 1;
}

int Make_Polar_Strain_Plane(double a, double b, double c, double s, Strain_Plane *out) {
  if (!out) return 0;
  // Gradient of the scaled strain. With a = 0, b = 0, c = 2 and s = 1 it points along -z: angle
  // 3π/2, curvature 2.
  const double u = -s * b, v = -s * c;
  const double r2 = u * u + v * v;
  double angle = 0.0;
  // A plane without gradient has no direction, so its angle stays 0.
  if (r2 != 0.0) {
    angle = atan2(v, u);
    if (angle < 0.0) angle += Two_Pi;
  }
  *out = Strain_Plane{angle, -s * a, sqrt(r2), 0.0};
  return 1;
}

int Transform_Strain_Plane(const Strain_Plane *source, double dy, double dz, double phi,
                           Strain_Plane *target, int flags) {
  if (!source || !target) return 0;
  const Querschnitt_Placement p = Placement_Of(dy, dz, phi, flags);
  Strain_Plane plane = *source;
  // The strain at the new origin needs the old angle, so this comes before the turn. With eps0 1,
  // curvature 2, angle 0 and a shift ys = 3, eps0 becomes 7. The new angle is not brought back
  // into 0 to 2π.
  plane.eps0 += plane.curvature * (cos(plane.angle) * p.ys + sin(plane.angle) * p.zs);
  plane.angle -= p.angle;
  *target = plane;
  return 1;
}

int Transform_Strain_Plane_By_Placement(const Strain_Plane *source,
                                        const Querschnitt_Placement *placement,
                                        Strain_Plane *target, int flags) {
  if (!placement) return 0;
  return Transform_Strain_Plane(source, placement->ys, placement->zs, placement->angle, target,
                                flags);
}

int Transform_Forces_To_Placement(const Section_Forces *source, double dy, double dz, double phi,
                                  Section_Forces *target, int flags) {
  if (!source || !target) return 0;
  const Querschnitt_Placement p = Placement_Of(dy, dz, phi, flags);
  Section_Forces f = *source;
  // The shift acts in the old axes and therefore precedes the turn: N = 10 and ys = 2 add 20 to
  // Mz. Fields other than My and Mz pass through unchanged.
  double my = f.My - p.zs * f.N, mz = f.Mz + p.ys * f.N;
  if (p.angle != 0.0) {
    const double c = cos(p.angle), s = sin(p.angle);
    // Held apart because the next line still needs the unturned my.
    const double turned_y = my * c + mz * s;
    mz = mz * c - my * s;
    my = turned_y;
  }
  f.My = my;
  f.Mz = mz;
  *target = f;
  return 1;
}

int Transform_Forces_To_Placement_By_Record(const Section_Forces *source,
                                            const Querschnitt_Placement *placement,
                                            Section_Forces *target, int flags) {
  if (!placement) return 0;
  return Transform_Forces_To_Placement(source, placement->ys, placement->zs, placement->angle,
                                       target, flags);
}

int Transform_Forces_From_Placement(const Section_Forces *source, double dy, double dz, double phi,
                                    Section_Forces *target, int flags) {
  if (!source || !target) return 0;
  const Querschnitt_Placement p = Placement_Of(dy, dz, phi, flags);
  Section_Forces f = *source;
  // Undoes Transform_Forces_To_Placement in reverse order: turn back first, then take off the
  // moments of N.
  double my = f.My, mz = f.Mz;
  if (p.angle != 0.0) {
    const double c = cos(p.angle), s = sin(p.angle);
    my = f.My * c - f.Mz * s;
    mz = f.Mz * c + f.My * s;
  }
  f.My = my + p.zs * f.N;
  f.Mz = mz - p.ys * f.N;
  *target = f;
  return 1;
}

int Transform_Forces_From_Placement_By_Record(const Section_Forces *source,
                                              const Querschnitt_Placement *placement,
                                              Section_Forces *target, int flags) {
  if (!placement) return 0;
  return Transform_Forces_From_Placement(source, placement->ys, placement->zs, placement->angle,
                                         target, flags);
}

int Calc_Querschnittsknoten_Bounds(const Querschnitt *section, double *out, int placed) {
  if (!section || !out) return 0;
  bool found = false;
  double b[4] = {0.0, 0.0, 0.0, 0.0};
  const int count = Get_Querschnittsknoten_Count(section);
  for (int i = 0; i < count; ++i) {
    const Querschnittsknoten *node = Get_Querschnittsknoten(section, i);
    if (!node) continue;
    const double y = placed ? node->y_current : node->y;
    const double z = placed ? node->z_current : node->z;
    // The first node sets all four bounds, so the zeros in b never act as a bound.
    if (!found || y < b[0]) b[0] = y;
    if (!found || y > b[1]) b[1] = y;
    if (!found || z < b[2]) b[2] = z;
    if (!found || z > b[3]) b[3] = z;
    found = true;
  }
  if (found)
    for (int i = 0; i < 4; ++i) out[i] = b[i];
  return 1;
}

// Projects the point on the gradient direction; for a plane from Make_Polar_Strain_Plane the
// result is -s·(a + b·y + c·z).
int Calc_Strain_At_Point(const Querschnitt *, const Strain_Plane *plane, double y, double z,
                         double *strain) {
  if (!plane || !strain) return 0;
  *strain = plane->eps0 + plane->curvature * (y * cos(plane->angle) + z * sin(plane->angle));
  return 1;
}
