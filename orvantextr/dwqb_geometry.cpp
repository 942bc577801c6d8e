// Geometry of one wall of the thin-walled model: the map between local
// coordinates (e along, c across) and section coordinates, its tangent, the
// intersection of two offset curves and points on outline pieces.
#include "orvantextr/dwqb.h"
#include "orvantextr/hybrj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Serves both as the fallback chord tolerance for arcs and as the straightness limit for arcs
// built from outline pieces.
const double Geometry_Tol = 0.001;

// The point at which the residual met the tolerance. The solver stops there
// before taking the trial point over, so the solve reads it from here.
double Stop_X[2];
bool Stopped = false;

// The segment count doubles as the shape flag: Init leaves it at 0 for straight and point walls
// and sets at least 1 for arcs, so the point, local and tangent routines choose their branch from
// it alone.
inline bool Is_Straight(const DWQB_Line_Geometry *g) {
  return g->segments < 1;
}

// A null output is skipped, so callers may ask for just one of two coordinates.
inline void Put(double *out, double value) {
  if (out) *out = value;
}

} // namespace

void Init_DWQB_Line_Geometry(double y1, double z1, double y2, double z2, double sagitta, double t1,
                             double t2, double tolerance, DWQB_Line_Geometry *geometry) {
  if (!geometry) return;
  // The early returns below rely on this clearing: R, phi and segments stay 0 for a straight wall,
  // and half_chord stays 0 for a point wall or an arc.
  memset(geometry, 0, sizeof *geometry);
  geometry->tolerance = Geometry_Tol;
  geometry->cos_a = 1.0;

  geometry->y1 = y1;
  geometry->z1 = z1;
  geometry->y2 = y2;
  geometry->z2 = z2;
  geometry->sagitta = sagitta;
  geometry->ym = (y1 + y2) / 2.0;
  geometry->zm = (z1 + z2) / 2.0;
  // hm + hd * e is half the thickness at e. With t1 = 8 and t2 = 12, hm = 5 and hd = 1, giving 4
  // at e = -1 and 6 at e = 1, so c = -1 and c = 1 are the two faces.
  geometry->hm = (t1 + t2) / 4.0;
  geometry->hd = (t2 - t1) / 4.0;

  double dy = y2 - y1, dz = z2 - z1;
  double L2 = dy * dy + dz * dz;
  double L = std::sqrt(L2);
  geometry->length = L;
  // Leaves before the divisions by L; the direction stays at cos_a = 1, sin_a = 0 and each e maps
  // to the same point.
  if (L2 == 0.0) return; // a point wall

  geometry->alpha = std::atan2(dz, dy);
  geometry->cos_a = dy / L;
  geometry->sin_a = dz / L;

  // A rise this small relative to the chord counts as straight. With a tolerance of 0 or more, a
  // sagitta of 0 also ends here, before the division by a.
  if (std::fabs(sagitta) <= tolerance * L) {
    geometry->half_chord = L / 2.0;
    return;
  }

  double a = sagitta;
  // R carries the sign of the sagitta and phi is half the opening angle. A chord of 8 with a rise
  // of 2 gives R = (64 + 16) / 16 = 5 and cos_phi = 48 / 80 = 0.6, so phi is about 0.927.
  double R = (L2 + 4.0 * a * a) / (8.0 * a);
  double cos_phi = (L2 - 4.0 * a * a) / (L2 + 4.0 * a * a);
  if (cos_phi > 1.0) cos_phi = 1.0;
  if (cos_phi < -1.0) cos_phi = -1.0;
  double phi = std::acos(cos_phi);
  // With R and phi both negative, R * sin(e * phi) still runs from the first end to the second as
  // e goes from -1 to 1.
  if (a < 0.0) phi = -phi;
  geometry->R = R;
  geometry->phi = phi;
  // Moves the reference point from the chord's middle to the arc's centre, along the normal (-dz,
  // dy) / L. For R = 5 and a rise of 2 the shift is -3, so the crown, at R from the centre, lies 2
  // off the chord.
  geometry->ym += (a - R) / L * -dz;
  geometry->zm += (a - R) / L * dy;

  // Chords so that each deviates from the arc by about the tolerance; a
  // tolerance of 0 or less would give no finite count, the default stands in.
  double tol = tolerance > 0.0 ? tolerance : Geometry_Tol;
  double k = std::trunc((std::fabs(phi) / 2.0) / std::sqrt(6.0 * tol));
  // An angle that is no number (coordinates beyond the range of a double)
  // gives one chord; the count is capped so that twice it is still an int.
  const double k_max = INT32_MAX / 2;
  // The count is even unless it is 1, so a chord ends at the middle of the arc. For phi = 0.927
  // and a tolerance of 0.001, k = trunc(0.4636 / 0.0775) = 5, which gives 10 chords.
  geometry->segments = !(k >= 1.0) ? 1 : 2 * (int32_t)std::min(k, k_max);

  // Replaces the chord length stored earlier with the arc length.
  geometry->length = std::fabs(2.0 * R * phi);
}

void Get_DWQB_Line_Geometry_Point(double e, double c, const DWQB_Line_Geometry *geometry, double *y,
                                  double *z) {
  if (!geometry) {
    Put(y, 0.0);
    Put(z, 0.0);
    return;
  }
  const DWQB_Line_Geometry *g = geometry;
  double rho = g->R;
  // For a straight wall R is 0, so rho is just the offset from the centre line. On an arc it is
  // the signed radius, and positive c points to the same side of the chord direction whichever way
  // the arc bends.
  if (c != 0.0) rho += c * (g->hd * e + g->hm);
  double u, v;
  if (Is_Straight(g)) {
    u = e * g->half_chord;
    v = rho;
  } else {
    double theta = e * g->phi;
    u = rho * std::sin(theta);
    v = rho * std::cos(theta);
  }
  Put(y, g->ym + u * g->cos_a - v * g->sin_a);
  Put(z, g->zm + u * g->sin_a + v * g->cos_a);
}

// Inverts the point routine. Results are not limited to -1..1, so a point beyond the wall's ends
// or faces gives larger values.
void Get_DWQB_Line_Geometry_Local(double y, double z, const DWQB_Line_Geometry *geometry, double *e,
                                  double *c) {
  if (!geometry) {
    Put(e, 0.0);
    Put(c, 0.0);
    return;
  }
  const DWQB_Line_Geometry *g = geometry;
  double dy = y - g->ym, dz = z - g->zm;
  double along = dy * g->cos_a + dz * g->sin_a;
  double across = dz * g->cos_a - dy * g->sin_a;
  double le = 0.0, lc = 0.0;
  if (Is_Straight(g)) {
    if (g->half_chord > 0.0) {
      le = along / g->half_chord;
      // e has to be known first, because the half thickness that scales c varies along the wall.
      // Where it is zero, c is reported as 0.
      double h = g->hm + g->hd * le;
      lc = h != 0.0 ? across / h : 0.0;
    }
  } else {
    double r = std::sqrt(dy * dy + dz * dz);
    // With a negative radius the arc lies on the negative side of its centre. Turning all three
    // signs brings the angle back near 0 at the crown and lets r be compared with the negative R.
    if (g->R < 0.0) {
      along = -along;
      across = -across;
      r = -r;
    }
    // The centre of the arc has no direction, so e is set to 0 there.
    double theta = (along == 0.0 && across == 0.0) ? 0.0 : std::atan2(along, across);
    le = g->phi != 0.0 ? theta / g->phi : 0.0;
    double h = g->hm + g->hd * le;
    lc = h != 0.0 ? (r - g->R) / h : 0.0;
  }
  Put(e, le);
  Put(c, lc);
}

void Get_DWQB_Line_Geometry_Tangent(double e, double c, const DWQB_Line_Geometry *geometry,
                                    double *dy, double *dz) {
  if (!geometry) {
    Put(dy, 0.0);
    Put(dz, 0.0);
    return;
  }
  const DWQB_Line_Geometry *g = geometry;
  double du, dv;
  if (Is_Straight(g)) {
    du = g->half_chord;
    // The offset grows with the thickness along e, so the tangent at fixed c leans away from the
    // centre line by c * hd.
    dv = c * g->hd;
  } else {
    double theta = e * g->phi;
    double rho = g->R;
    if (c != 0.0) rho += c * (g->hd * e + g->hm);
    // Product rule on rho * sin(theta) and rho * cos(theta), as rho also changes with e. The
    // vector is not normalised.
    du = rho * g->phi * std::cos(theta) + c * g->hd * std::sin(theta);
    dv = c * g->hd * std::cos(theta) - rho * g->phi * std::sin(theta);
  }
  Put(dy, du * g->cos_a - dv * g->sin_a);
  Put(dz, du * g->sin_a + dv * g->cos_a);
}

void Calc_DWQB_Intersection_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                     int *iflag) {
  (void)n;
  DWQB_Model *m = &DWQB_Model_State;
  // The solver asks for the gap between the two curve points with 1 and for its derivatives with
  // 2; a negative value handed back makes it stop.
  if (*iflag == 1) {
    double ya, za, yb, zb;
    Get_DWQB_Line_Geometry_Point(x[0], m->isect_ca, &m->isect_a, &ya, &za);
    Get_DWQB_Line_Geometry_Point(x[1], m->isect_cb, &m->isect_b, &yb, &zb);
    fvec[0] = ya - yb;
    fvec[1] = za - zb;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= m->isect_tol2) {
      Stop_X[0] = x[0];
      Stop_X[1] = x[1];
      Stopped = true;
      *iflag = -1;
    }
  } else if (*iflag == 2) {
    int ld = *ldfjac;
    double dya, dza, dyb, dzb;
    Get_DWQB_Line_Geometry_Tangent(x[0], m->isect_ca, &m->isect_a, &dya, &dza);
    Get_DWQB_Line_Geometry_Tangent(x[1], m->isect_cb, &m->isect_b, &dyb, &dzb);
    // Stored by columns: the first holds the derivatives by e on curve a, the second, starting at
    // ld, those on curve b, negated because the gap is a minus b.
    fjac[0] = dya;
    fjac[1] = dza;
    fjac[ld] = -dyb;
    fjac[ld + 1] = -dzb;
  }
}

// Needs both geometries, their offsets and the squared tolerance set in the model beforehand. The
// arguments are the starting guesses and are overwritten even when 0 is returned. Model and stop
// point are shared, so only one solve may run at a time.
int Solve_DWQB_Intersection(double *e_a, double *e_b) {
  int n = 2, ld = 2, maxiter = 50, info = 0, lwa = 15, iterations = 0;
  double x[2] = {*e_a, *e_b};
  double fvec[2] = {0.0, 0.0};
  double fjac[4] = {0.0, 0.0, 0.0, 0.0};
  // The solver needs n * (n + 13) / 2 places of work space, which is 15 for n = 2.
  double wa[15];
  double tol = std::sqrt(DWQB_Model_State.isect_tol2) * 0.001;
  // Cleared so that a stop point from an earlier solve is not taken for this one.
  Stopped = false;
  hybrj1(Calc_DWQB_Intersection_Residual, &n, x, fvec, fjac, &ld, &tol, &maxiter, &info, wa, &lwa,
         &iterations);
  if (info == -1 && Stopped) {
    x[0] = Stop_X[0];
    x[1] = Stop_X[1];
  }
  *e_a = x[0];
  *e_b = x[1];
  return (info == 1 || info == -1) ? 1 : 0;
}

void Get_DWQB_Line_Outline_Point(double e, const DWQB_Outline_Piece *piece, double *y, double *z) {
  if (!piece) {
    Put(y, 0.0);
    Put(z, 0.0);
    return;
  }
  // Plain interpolation: with y1 = 2 and y2 = 6, e = -1 gives 2, e = 0 gives 4 and e = 1 gives 6.
  if ((piece->flags & DWQB_Piece_Curved) == 0) {
    Put(y, (piece->y1 + piece->y2 + (piece->y2 - piece->y1) * e) / 2.0);
    Put(z, (piece->z1 + piece->z2 + (piece->z2 - piece->z1) * e) / 2.0);
    return;
  }
  // A piece that follows a wall is interpolated in that wall's local coordinates, so it keeps to
  // the wall's curve and changing thickness.
  if (piece->follow) {
    double ew = (piece->e1 + piece->e2 + (piece->e2 - piece->e1) * e) / 2.0;
    double cw = (piece->c1 + piece->c2 + (piece->c2 - piece->c1) * e) / 2.0;
    Get_DWQB_Line_Geometry_Point(ew, cw, &piece->follow->geometry, y, z);
    return;
  }
  // A curved piece of its own is rebuilt from its ends and sagitta on each call; zero thickness
  // suffices because only c = 0 is asked for.
  DWQB_Line_Geometry arc;
  Init_DWQB_Line_Geometry(piece->y1, piece->z1, piece->y2, piece->z2, piece->sagitta, 0.0, 0.0,
                          Geometry_Tol, &arc);
  Get_DWQB_Line_Geometry_Point(e, 0.0, &arc, y, z);
}
