// Point values along the walls of the computed thin-walled model and their
// extremes; the point values themselves are those of the model's own
// shear-value and point-value routines.
#include "orvantextr/dwqb_line_values.h"

#include <cmath>
#include <cstring>

namespace {

// Shared by the flow and stress accessors, which differ only in the stress flag. The record is
// cleared before the line is checked, so a missing line leaves zeros rather than old values. Angle
// systems other than 1 are passed on as 0.
int Shear_Values(const DWQB_Line *line, double e, int32_t angle_system, double angle,
                 int32_t stress, DWQB_Shear_Values *out) {
  if (out == nullptr) return 0;
  memset(out, 0, sizeof(*out));
  if (line == nullptr) return 0;
  return Get_DWQB_Line_Shear_Values(line, e, angle, angle_system == 1 ? 1 : 0, stress, out->v);
}

// Sampling of one kind of point value over every wall of the computed model.
struct Warping_Sampling {
  int32_t normalised;
  int32_t point_system;
  double y_P, z_P;
  int32_t n;
  int32_t started;
  double lo[5], hi[5];
};

// The first point sets both bounds. Otherwise the initial zeros would count as a value, and
// samples of 3 and 5 would give a minimum of 0. The flag is raised after the loop, so that every
// component of the first point is taken this way.
void Take_Extremes(const double *v, int count, int32_t *started, double *lo, double *hi) {
  for (int i = 0; i < count; i++) {
    if (*started == 0) {
      lo[i] = hi[i] = v[i];
    } else {
      if (v[i] < lo[i]) lo[i] = v[i];
      if (v[i] > hi[i]) hi[i] = v[i];
    }
  }
  *started = 1;
}

int Sample_Warping_Line(DWQB_Line *line, int32_t kind, void *user) {
  (void)kind;
  Warping_Sampling *w = static_cast<Warping_Sampling *>(user);
  for (int32_t k = 0; k < w->n; k++) {
    // Spreads n points evenly from -1 to 1, both ends included: 11 points are 0.2 apart. The
    // division needs n of at least 2, which Warping_Extremes ensures.
    double e = -1.0 + 2.0 * k / (double)(w->n - 1);
    DWQB_Line_Warping_Values values;
    memset(&values, 0, sizeof(values));
    // A record without a wall counts as zero values.
    if (line != nullptr) {
      if (w->normalised)
        Get_DWQB_Line_Warping_Normalised(line, e, &values);
      else
        Get_DWQB_Line_Warping_About_Pole(line, e, w->point_system, w->y_P, w->z_P, &values);
    }
    Take_Extremes(values.v, 5, &w->started, w->lo, w->hi);
  }
  return 1;
}

// Runs one walk over the computed model with Sample_Warping_Line as the line callback and copies
// the gathered bounds out afterwards. If no line is visited, the bounds are still zero.
int Warping_Extremes(int32_t normalised, int32_t point_system, double y_P, double z_P, int32_t n,
                     DWQB_Line_Warping_Values *min, DWQB_Line_Warping_Values *max) {
  Warping_Sampling w;
  memset(&w, 0, sizeof(w));
  w.normalised = normalised;
  w.point_system = point_system;
  w.y_P = y_P;
  w.z_P = z_P;
  w.n = n < 2 ? 11 : n;
  DWQB_Result_Visitor visitor;
  // Clears the callbacks and user slots that are not set here. The line callback receives user[2],
  // so the sampling record has to go into that slot.
  memset(&visitor, 0, sizeof(visitor));
  visitor.line = Sample_Warping_Line;
  visitor.user[2] = &w;
  Walk_DWQB_Result(&visitor);
  if (min != nullptr) memcpy(min->v, w.lo, sizeof(w.lo));
  if (max != nullptr) memcpy(max->v, w.hi, sizeof(w.hi));
  return 1;
}

// Sampling of the normal-stress coefficients over the outline.
struct Outline_Sampling {
  double eta_L, zeta_L; // load point about the centroid, principal axes
  int32_t turn;
  double psi;
  int32_t started;
  double lo[3], hi[3];
};

void Sample_Outline_Point(Outline_Sampling *s, double y, double z) {
  double c[3];
  Calc_DWQB_Normal_Stress_Coefficients(c, y, z);
  double v[3];
  // Stress from a unit normal force acting off the centroid: the central part plus the two moments
  // it causes. It uses the unturned coefficients, because the load point is held in principal
  // axes.
  v[0] = c[0] - s->zeta_L * c[1] + s->eta_L * c[2];
  v[1] = c[1];
  v[2] = c[2];
  // Only the two moment coefficients depend on the chosen axis angle, so they are turned after the
  // force term has been formed.
  if (s->turn) {
    double cp = cos(s->psi), sp = sin(s->psi);
    v[1] = c[1] * cp - c[2] * sp;
    v[2] = c[1] * sp + c[2] * cp;
  }
  Take_Extremes(v, 3, &s->started, s->lo, s->hi);
}

int Sample_Outline_Line(DWQB_Line *line, int32_t kind, void *user) {
  (void)kind;
  Outline_Sampling *s = static_cast<Outline_Sampling *>(user);
  // Null lines and lines of kind 1 add no samples, and the walk carries on.
  if (line == nullptr || line->kind == 1) return 1;
  for (int i = 0; i < DWQB_Outline_Pieces; i++) {
    const DWQB_Outline_Piece *piece = &line->outline[i];
    // Absent pieces are passed over so that their coordinates do not enter the extremes.
    if (!Is_DWQB_Piece_Present(piece)) continue;
    // A straight piece is sampled at its two ends only, a curved one at every chord end. Four
    // chords give p = -1, -0.5, 0, 0.5 and 1.
    int32_t n =
        (piece->flags & DWQB_Piece_Curved) != 0 && piece->segments >= 2 ? piece->segments : 1;
    for (int32_t k = 0; k <= n; k++) {
      // The last point is set to exactly 1 so that rounding cannot shift it off the end of the
      // piece.
      double p = k == n ? 1.0 : k * (2.0 / n) - 1.0;
      double y, z;
      Get_DWQB_Line_Outline_Point(p, piece, &y, &z);
      Sample_Outline_Point(s, y, z);
    }
  }
  return 1;
}

// The shear centre of the last analysis; the published one without it.
void Shear_Centre_Of_Model(double *y, double *z) {
  const DWQB_Model &m = DWQB_Model_State;
  if (m.warping != nullptr) {
    *y = m.warping->v[0];
    *z = m.warping->v[1];
  } else {
    *y = m.section.values.v[DWQB_V_YM];
    *z = m.section.values.v[DWQB_V_ZM];
  }
}

} // namespace

int Get_DWQB_Line_Shear_Flows(const DWQB_Line *line, double e, int32_t angle_system, double angle,
                              DWQB_Shear_Values *out) {
  return Shear_Values(line, e, angle_system, angle, 0, out);
}

int Get_DWQB_Line_Shear_Stresses(const DWQB_Line *line, double e, int32_t angle_system,
                                 double angle, DWQB_Shear_Values *out) {
  return Shear_Values(line, e, angle_system, angle, 1, out);
}

int Get_DWQB_Line_Warping_About_Pole(const DWQB_Line *line, double e, int32_t point_system,
                                     double y_P, double z_P, DWQB_Line_Warping_Values *out) {
  if (out == nullptr) return 0;
  memset(out, 0, sizeof(*out));
  if (line == nullptr) return 0;
  return Get_DWQB_Line_Point_Values(line, point_system, out->v, e, y_P, z_P, 0);
}

// Takes no pole from the caller: the final argument 1 asks for the normalised values and the zeros
// only fill the pole's places. Without a shear-centre record the ordinate and pole are zeroed,
// while v[3], v[4] and the result stay as delivered.
int Get_DWQB_Line_Warping_Normalised(const DWQB_Line *line, double e,
                                     DWQB_Line_Warping_Values *out) {
  if (out == nullptr) return 0;
  memset(out, 0, sizeof(*out));
  if (line == nullptr) return 0;
  int result = Get_DWQB_Line_Point_Values(line, 0, out->v, e, 0.0, 0.0, 1);
  // Without the shear-centre record of an analysis there is no pole.
  if (DWQB_Model_State.warping == nullptr) out->v[0] = out->v[1] = out->v[2] = 0.0;
  return result;
}

int Calc_DWQB_Shear_Flow_Extremes(int32_t angle_system, double angle, int32_t n,
                                  DWQB_Shear_Values *min, DWQB_Shear_Values *max) {
  // A null record is passed on as a null array, tested first because its member must not be
  // reached through a null pointer.
  return Calc_DWQB_Point_Value_Extremes(angle_system, n, min != nullptr ? min->v : nullptr, angle,
                                        max != nullptr ? max->v : nullptr, 0);
}

int Calc_DWQB_Shear_Stress_Extremes(int32_t angle_system, double angle, int32_t n,
                                    DWQB_Shear_Values *min, DWQB_Shear_Values *max) {
  return Calc_DWQB_Point_Value_Extremes(angle_system, n, min != nullptr ? min->v : nullptr, angle,
                                        max != nullptr ? max->v : nullptr, 1);
}

int Calc_DWQB_Warping_Extremes(int32_t point_system, double y_P, double z_P, int32_t n,
                               DWQB_Line_Warping_Values *min, DWQB_Line_Warping_Values *max) {
  return Warping_Extremes(0, point_system, y_P, z_P, n, min, max);
}

int Calc_DWQB_Warping_Extremes_Normalised(int32_t point_system, double y_P, double z_P, int32_t n,
                                          DWQB_Line_Warping_Values *min,
                                          DWQB_Line_Warping_Values *max) {
  return Warping_Extremes(1, point_system, y_P, z_P, n, min, max);
}

// Brings the load point to centroidal principal axes, works out the turn of the moment axes, then
// samples the outline in one walk. If nothing is sampled, the extremes come out as zeros and the
// result is still 1.
int Calc_DWQB_Outline_Stress_Extremes(int32_t point_system, double y_L, double z_L,
                                      int32_t angle_system, double beta, double *min, double *max) {
  const DWQB_Part_Values *pv = DWQB_Model_State.stress_part_values;
  // Without part values the centroid is taken as the origin and the principal axes as the input
  // axes.
  double yS = pv != nullptr ? pv->yc : 0.0, zS = pv != nullptr ? pv->zc : 0.0;
  double alpha = pv != nullptr ? pv->alpha : 0.0;
  double dy = y_L - yS, dz = z_L - zS;
  // Point system 1 is already measured from the centroid, so the subtraction above is dropped.
  if (point_system == 1) {
    dy = y_L;
    dz = z_L;
  } else if (point_system == 2) {
    double yM, zM;
    Shear_Centre_Of_Model(&yM, &zM);
    // From the shear centre to the input axes, then to the centroid: y_L = 2 with the shear centre
    // at 4 and the centroid at 10 gives 2 + 4 - 10 = -4.
    dy = y_L + yM - yS;
    dz = z_L + zM - zS;
  }
  Outline_Sampling s;
  memset(&s, 0, sizeof(s));
  s.eta_L = dy;
  s.zeta_L = dz;
  if (alpha != 0.0) {
    // Turns the offset into the principal axes. At alpha = 90 degrees an offset of (0, 1) becomes
    // (1, 0).
    s.eta_L = dy * cos(alpha) + dz * sin(alpha);
    s.zeta_L = -dy * sin(alpha) + dz * cos(alpha);
  }
  // beta_a is the axis angle from the input axes, relative the one from the principal axes. With
  // alpha = 0.3, a beta of 0.5 in system 0 and a beta of 0.2 in system 1 both give psi = -0.2. A
  // relative angle of 0 needs no turn.
  double beta_a = angle_system == 1 ? beta + alpha : beta;
  double relative = angle_system == 1 ? beta : beta - alpha;
  s.turn = relative != 0.0;
  s.psi = alpha - beta_a;
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  visitor.line = Sample_Outline_Line;
  visitor.user[2] = &s;
  Walk_DWQB_Result(&visitor);
  // Each output is tested separately, so a caller may ask for the minima or the maxima alone.
  for (int i = 0; i < 3; i++) {
    if (min != nullptr) min[i] = s.lo[i];
    if (max != nullptr) max[i] = s.hi[i];
  }
  return 1;
}
