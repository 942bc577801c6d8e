// Points on a wall's centre line and their inverse, walks of a wall or an
// outline piece as chains of straight segments, and the conversion of points
// and angles of the model's reference systems into the input axes.
#include "orvantextr/dwqb.h"

namespace {

inline void Put(double *out, double value) {
  if (out) *out = value;
}

} // namespace

void Get_DWQB_Line_Geometry_Centre_Point(const DWQB_Line_Geometry *geometry, double e, double *y,
                                         double *z) {
  // Offset 0 across the wall is the centre line; a null geometry gives (0, 0).
  Get_DWQB_Line_Geometry_Point(e, 0.0, geometry, y, z);
}

// A missing line is handed on as a null geometry, which yields (0, 0), so no separate error is
// reported.
void Get_DWQB_Line_Centre_Point(const DWQB_Line *line, double e, double *y, double *z) {
  Get_DWQB_Line_Geometry_Centre_Point(line ? &line->geometry : nullptr, e, y, z);
}

// The reverse of the centre point, with the offset across the wall as well; without a line both
// results are 0.
void Find_DWQB_Line_Local_Position(const DWQB_Line *line, double y, double z, double *e,
                                   double *c) {
  Get_DWQB_Line_Geometry_Local(y, z, line ? &line->geometry : nullptr, e, c);
}

// A negative n takes the geometry's own chord count, and anything below 1 becomes one segment,
// which covers straight walls, whose count is 0. Returns the last callback result, or 0 as soon as
// a callback returns 0.
int Walk_DWQB_Line_Geometry(const DWQB_Line_Geometry *geometry, int32_t n,
                            DWQB_Segment_Callback callback, void *user) {
  if (!geometry || !callback) return 0;
  if (n < 0) n = geometry->segments;
  if (n < 1) n = 1;
  double y0 = geometry->y1, z0 = geometry->z1, e0 = -1.0;
  int result = 0;
  for (int32_t k = 1; k <= n; k++) {
    // The final segment ends on the stored end point, not a computed one, so the chain closes
    // exactly. With n = 4 the inner points lie at e = -0.5, 0 and 0.5.
    double y = geometry->y2, z = geometry->z2, e = 1.0;
    if (k < n) {
      e = k * (2.0 / n) - 1.0;
      Get_DWQB_Line_Geometry_Centre_Point(geometry, e, &y, &z);
    }
    result = callback(y0, z0, y, z, e0, e, user);
    if (result == 0) return 0;
    y0 = y;
    z0 = z;
    e0 = e;
  }
  return result;
}

int Walk_DWQB_Outline_Piece(const DWQB_Outline_Piece *piece, int32_t n,
                            DWQB_Segment_Callback callback, void *user) {
  if (!piece || !callback) return 0;
  if (n < 0) n = piece->segments;
  if (n < 1) n = 1;
  // Two parameters run together: p goes from -1 to 1 along the piece, while the callback gets e on
  // the wall, from e1 to e2. With e1 = 1 and e2 = -1, half is -1 and e falls from 1 to -1.
  double mid = (piece->e1 + piece->e2) / 2.0, half = (piece->e2 - piece->e1) / 2.0;
  double y0, z0, e0 = mid - half;
  Get_DWQB_Line_Outline_Point(-1.0, piece, &y0, &z0);
  int result = 0;
  for (int32_t k = 1; k <= n; k++) {
    double p = k == n ? 1.0 : k * (2.0 / n) - 1.0;
    double y, z, e = mid + half * p;
    Get_DWQB_Line_Outline_Point(p, piece, &y, &z);
    result = callback(y0, z0, y, z, e0, e, user);
    if (result == 0) return 0;
    // Each segment starts where the last one ended, so the chain has no gaps.
    y0 = y;
    z0 = z;
    e0 = e;
  }
  return result;
}

// Only shifts the origin and does not turn the axes. If the record for the system is absent the
// shift is 0. An unknown system returns 0, yet the unshifted point is still written.
int Convert_DWQB_Point_To_Input_Axes(int32_t system, double y, double z, double *y_out,
                                     double *z_out) {
  const DWQB_Model &m = DWQB_Model_State;
  double y0 = 0.0, z0 = 0.0;
  if (system == 1 && m.publish_part_values) {
    y0 = m.publish_part_values->yc;
    z0 = m.publish_part_values->zc;
  } else if (system == 2 && m.warping) {
    y0 = m.warping->v[0];
    z0 = m.warping->v[1];
  }
  Put(y_out, y + y0);
  Put(z_out, z + z0);
  return system >= 0 && system <= 2 ? 1 : 0;
}

// System 1 adds the principal axis angle: 0.2 with alpha = 0.3 becomes 0.5. Any system other than
// 0 or 1 returns 0 with the angle unchanged.
int Convert_DWQB_Angle_To_Input_Axes(int32_t system, double angle, double *angle_out) {
  const DWQB_Model &m = DWQB_Model_State;
  double a0 = 0.0;
  if (system == 1 && m.publish_part_values) a0 = m.publish_part_values->alpha;
  Put(angle_out, angle + a0);
  return system == 0 || system == 1 ? 1 : 0;
}
