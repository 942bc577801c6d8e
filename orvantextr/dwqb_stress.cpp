// Stress points of the thin-walled model (unit-force stress coefficients at a
// fixed place of a line), the outline point of a line at a local position and
// the partial-section line records with their arc pieces.
#include "orvantextr/dwqb.h"

#include <cmath>
#include <cstring>

#include "zeklib/zekalloc.h"

namespace {

// Centroid of the whole section; (0, 0) before an analysis.
void Section_Centroid(double *y, double *z) {
  // Without part values the offset is zero, so a point given about the centroid is then read as
  // plain input coordinates.
  const DWQB_Part_Values *pv = DWQB_Model_State.stress_part_values;
  *y = pv != nullptr ? pv->yc : 0.0;
  *z = pv != nullptr ? pv->zc : 0.0;
}

// Shear centre of the last analysis: the warping values, else the published values.
void Shear_Centre(double *y, double *z) {
  const DWQB_Warping_Values *w = DWQB_Model_State.warping;
  if (w != nullptr) {
    *y = w->v[0];
    *z = w->v[1];
    return;
  }
  *y = DWQB_Model_State.section.values.v[DWQB_V_YM];
  *z = DWQB_Model_State.section.values.v[DWQB_V_ZM];
}

// A reference point in input coordinates: 1 about the centroid, 2 about the
// shear centre, anything else as given.
void To_Input_Point(int32_t system, double a, double b, double *out) {
  double y0 = 0.0, z0 = 0.0;
  if (system == 1)
    Section_Centroid(&y0, &z0);
  else if (system == 2)
    Shear_Centre(&y0, &z0);
  out[0] = a + y0;
  out[1] = b + z0;
}

// Torsion constant of the section: open walls plus closed cells of the root.
double Section_Torsion_Constant(void) {
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  if (root == nullptr) return 0.0;
  return root->integrals.v[DWQB_I_IT_OPEN] + root->integrals.v[DWQB_I_IT_CELLS];
}

// Turns point and force point into principal axes and gives the normal stress at (y, z) for N, My
// and Mz of one each. p->force_point must already be in input coordinates. Without part values A,
// I_xi and I_eta stay 0, and their guards below make all three coefficients 0.
void Normal_Coefficients(double y, double z, int32_t axis_system, double phi,
                         DWQB_Stress_Point *p) {
  const DWQB_Part_Values *pv = DWQB_Model_State.stress_part_values;
  double A = 0.0, yc = 0.0, zc = 0.0, alpha = 0.0, I_xi = 0.0, I_eta = 0.0;
  if (pv != nullptr) {
    A = pv->A;
    yc = pv->yc;
    zc = pv->zc;
    alpha = pv->alpha;
    I_xi = pv->I_xi;
    I_eta = pv->I_eta;
  }
  double dy = y - yc, dz = z - zc;
  double ey = p->force_point[0] - yc, ez = p->force_point[1] - zc;
  double xi = dy, eta = dz, xi_F = ey, eta_F = ez;
  if (alpha != 0.0) {
    double c = cos(alpha), s = sin(alpha);
    xi = dy * c + dz * s;
    eta = dz * c - dy * s;
    xi_F = ey * c + ez * s;
    eta_F = ez * c - ey * s;
  }
  // A section with no stiffness about an axis gets a zero coefficient for it instead of a division
  // by zero.
  double c1 = I_xi != 0.0 ? eta / I_xi : 0.0;
  double c2 = I_eta != 0.0 ? -xi / I_eta : 0.0;
  // N acting at the force point adds the moments N eta_F about xi and
  // -N xi_F about eta at the centroid.
  p->c_N = (A != 0.0 ? 1.0 / A : 0.0) + eta_F * c1 - xi_F * c2;
  // beta is the angle from the principal axes to the moment axes: phi itself in system 1,
  // otherwise phi less alpha. When it is 0 the moments already act about xi and eta, and c1 and c2
  // can be used directly.
  double beta = axis_system == 1 ? phi : phi - alpha;
  if (beta == 0.0) {
    p->c_My = c1;
    p->c_Mz = c2;
    return;
  }
  // delta is -beta in both cases. With beta a quarter turn, cd is 0 and sd is -1, so c_My becomes
  // c2 and c_Mz becomes -c1.
  double delta = axis_system == 1 ? -phi : alpha - phi;
  double cd = cos(delta), sd = sin(delta);
  p->c_My = cd * c1 - sd * c2;
  p->c_Mz = sd * c1 + cd * c2;
}

// Reads p->s, p->o, p->t and p->rt, so the local position and thickness must be set before the
// call.
void Shear_Coefficients(const DWQB_Line *line, int32_t axis_system, double phi,
                        DWQB_Stress_Point *p) {
  double values[5] = {0, 0, 0, 0, 0};
  Get_DWQB_Line_Shear_Values(line, p->s, phi, axis_system == 1 ? 1 : 0, 1, values);
  p->c_Vy = values[0];
  p->c_Vz = values[1];
  double q_T = line->result != nullptr ? line->result->tail.qT : 0.0;
  double X = 0.0;
  const DWQB_Model &m = DWQB_Model_State;
  double it_given = m.saved.v[DWQB_V_IT];
  // A given torsion constant replaces the computed one only when its flag is set and the value is
  // positive. If neither constant is usable, X stays 0 and c_T keeps just the qT share.
  if ((m.work_flags & DWQB_Flag_Given_IT) != 0 && it_given > 0.0) {
    if (it_given * p->rt != 0.0) X = p->t / it_given;
  } else {
    double it = Section_Torsion_Constant();
    if (it > 0.0) X = p->t / it;
  }
  // The qT flow is spread evenly over the thickness, while the second share grows linearly with o:
  // it is 0 on the centre line and reaches t over the torsion constant, with opposite signs, at o
  // = -1 and o = 1.
  p->c_T = q_T * p->rt - p->o * X;
}

void Warping_Coefficients(const DWQB_Line *line, DWQB_Stress_Point *p) {
  double raw[5] = {0, 0, 0, 0, 0};
  Get_DWQB_Line_Point_Values(line, 0, raw, p->s, p->torsion_point[0], p->torsion_point[1], 0);
  p->omega = raw[0];
  p->c_Tw = raw[3] * p->rt;
  const DWQB_Model &m = DWQB_Model_State;
  double iw_given = m.saved.v[DWQB_V_IW];
  // With a given warping constant, c_B uses the ordinate about the torsion point found above.
  // Otherwise that ordinate is only reported in p->omega and c_B comes from the second call.
  if ((m.work_flags & DWQB_Flag_Given_Iw) != 0 && iw_given > 0.0) {
    p->c_B = p->omega / iw_given;
    return;
  }
  // Normalised: the ordinate about the shear centre over the warping constant
  // (left 0 when the section has none).
  double normalised[5] = {0, 0, 0, 0, 0};
  Get_DWQB_Line_Point_Values(line, 0, normalised, p->s, 0.0, 0.0, 1);
  p->c_B = normalised[0];
}

} // namespace

// Bits 1, 2 and 4 of flags switch off the normal, shear and warping coefficients. The record is
// cleared first, so a group left out reads as 0, and the flags are stored because
// Calc_DWQB_Point_Stresses tests them again.
int Calc_DWQB_Stress_Point(int32_t line_id, double y, double z, int32_t flags, int32_t force_system,
                           double e, double f, int32_t axis_system, double phi,
                           int32_t torsion_system, double h, double l, DWQB_Stress_Point *out) {
  if (out == nullptr) return 0;
  DWQB_Line *line = Find_DWQB_Line(line_id);
  memset(out, 0, sizeof(*out));
  out->flags = flags;
  out->line_id = line_id;
  out->y = y;
  out->z = z;
  out->force_system = force_system;
  out->axis_system = axis_system;
  out->torsion_system = torsion_system;
  out->e = e;
  out->f = f;
  out->phi = phi;
  out->h = h;
  out->l = l;
  // Both reference points are resolved before the early returns, since the coefficient functions
  // read them and a call with all three groups off still delivers them.
  To_Input_Point(force_system, e, f, out->force_point);
  To_Input_Point(torsion_system, h, l, out->torsion_point);
  // With all groups off no wall is needed, so this succeeds even for an unknown line id; the null
  // check has to come after it.
  if ((flags & 7) == 7) return 1;
  if (line == nullptr) return 0;

  if ((flags & 1) == 0 && line->kind != 1) Normal_Coefficients(y, z, axis_system, phi, out);
  // The local position serves only shear and warping, so with both off s, o, t and rt remain 0.
  if ((flags & 6) == 6) return 1;

  double s = 0.0, o = 0.0;
  Get_DWQB_Line_Geometry_Local(y, z, &line->geometry, &s, &o);
  // A point beyond the wall's faces is taken as lying on the nearer face; s is not limited here.
  if (o > 1.0) o = 1.0;
  if (o < -1.0) o = -1.0;
  out->s = s;
  out->o = o;
  // Linear between the end thicknesses: t1 = 10, t2 = 20 and s = 0.5 give (0.5 * 10 + 1.5 * 20) /
  // 2 = 17.5. A zero thickness leaves rt at 0, which removes the terms divided by t.
  out->t = ((1.0 - s) * line->t1 + (1.0 + s) * line->t2) / 2.0;
  if (out->t != 0.0) out->rt = 1.0 / out->t;

  if ((flags & 2) == 0) Shear_Coefficients(line, axis_system, phi, out);
  if ((flags & 4) == 0) Warping_Coefficients(line, out);
  return 1;
}

int Calc_DWQB_Point_Stresses(const DWQB_Stress_Point *point, const double *forces, double *out) {
  if (out != nullptr) out[0] = out[1] = out[2] = 0.0;
  if (point == nullptr || forces == nullptr || out == nullptr) return 0;
  const double *F = forces; // N, My, Mz, Vy, Vz, T, B, Tw
  double sigma = 0.0, tau = 0.0;
  if ((point->flags & 1) == 0) sigma = point->c_N * F[0] + point->c_My * F[1] + point->c_Mz * F[2];
  if ((point->flags & 2) == 0) tau = point->c_T * F[5] + point->c_Vy * F[3] + point->c_Vz * F[4];
  if ((point->flags & 4) == 0) {
    sigma += point->c_B * F[6];
    tau += point->c_Tw * F[7];
  }
  out[0] = sigma;
  out[1] = tau;
  // Equivalent stress after von Mises: sigma = 10 and tau = 10 give sqrt(100 + 300) = 20.
  out[2] = sqrt(sigma * sigma + 3.0 * tau * tau);
  return 1;
}

// Maps s from -1..1 onto the whole e range of the present outline pieces on one side, then onto
// the local position in the piece hit. A null line or a side without pieces yields (0, 0), and
// either output pointer may be null.
void Get_DWQB_Line_Edge_Point(const DWQB_Line *line, double s, double o, double *y, double *z) {
  double py = 0.0, pz = 0.0;
  if (line != nullptr) {
    // The left side runs from the end node back to the start (pieces 6, 7, 8),
    // so it is searched from 8 down with its e ranges turned.
    static const int left_order[3] = {8, 7, 6};
    static const int right_order[3] = {1, 2, 3};
    // The centre line itself, o = 0, counts as the right side.
    bool left = o > 0.0;
    const int *order = left ? left_order : right_order;
    const DWQB_Outline_Piece *list[3];
    int n = 0;
    for (int k = 0; k < 3; k++) {
      const DWQB_Outline_Piece *piece = &line->outline[order[k]];
      if (Is_DWQB_Piece_Present(piece)) list[n++] = piece;
    }
    if (n > 0) {
      auto lower = [left](const DWQB_Outline_Piece *p) { return left ? p->e2 : p->e1; };
      auto upper = [left](const DWQB_Outline_Piece *p) { return left ? p->e1 : p->e2; };
      double xa = lower(list[0]), xb = upper(list[n - 1]);
      double x = ((1.0 - s) * xa + (1.0 + s) * xb) / 2.0;
      // The last piece is the fallback when x lies beyond every upper end, as for s above 1. A
      // position exactly on a joint goes to the earlier piece.
      const DWQB_Outline_Piece *chosen = list[n - 1];
      for (int k = 0; k < n; k++) {
        if (upper(list[k]) >= x) {
          chosen = list[k];
          break;
        }
      }
      double u = lower(chosen), v = upper(chosen);
      // With two right pieces over -1..0 and 0..1, s = 0.5 gives x = 0.5, which picks the second
      // piece at t = 0, its middle. A piece of no extent also uses t = 0.
      double t = v != u ? 2.0 * (x - (u + v) / 2.0) / (v - u) : 0.0;
      // lower and upper swap e1 and e2 on the left side, so the local position is turned back to
      // the piece's own direction.
      if (left) t = -t;
      // A curved flank follows the wall's own arc, so its point needs no
      // further turn.
      Get_DWQB_Line_Outline_Point(t, chosen, &py, &pz);
    }
  }
  if (y != nullptr) *y = py;
  if (z != nullptr) *z = pz;
}

namespace {

// Centroid of the centre-line area between e0 and e1 of the line; 0 when
// that area is not positive.
void Piece_Centroid(const DWQB_Line *line, double e0, double e1, double *yc, double *zc) {
  double A0 = 0, Sy0 = 0, Sz0 = 0, A1 = 0, Sy1 = 0, Sz1 = 0;
  Integrate_DWQB_Line(line, e0, &A0, &Sy0, &Sz0, nullptr, nullptr, nullptr);
  Integrate_DWQB_Line(line, e1, &A1, &Sy1, &Sz1, nullptr, nullptr, nullptr);
  double dA = A1 - A0;
  *yc = dA > 0.0 ? (Sy1 - Sy0) / dA : 0.0;
  *zc = dA > 0.0 ? (Sz1 - Sz0) / dA : 0.0;
}

// Splits a curved wall into n equal pieces. It reads the length, area, forces and reciprocal
// values of out, so those must be filled first.
void Fill_Arc_Pieces(DWQB_Line *line, DWQB_TSG_Line *out, double qT) {
  double phi = line->geometry.phi;
  // The direction changes by 2 phi over the wall, so this makes about one piece per pi/8 of
  // turning: phi = pi/4 gives 4 pieces with middles at -0.75, -0.25, 0.25 and 0.75. Below 2 the
  // wall keeps no pieces.
  int n = (int)lround(fabs(phi) * 16.0 / 3.14159265358979323846);
  if (n < 2) return;
  // Head and pieces share one block, so freeing the head releases the pieces too.
  size_t size = sizeof(DWQB_TSG_Pieces) + (size_t)n * sizeof(DWQB_TSG_Line);
  auto *head = static_cast<DWQB_TSG_Pieces *>(Zek_Malloc("orvantextr/dwqb", 7319, "null", size));
  // On failed allocation out->pieces stays null, and Fill_DWQB_TSG_Line still returns 1.
  if (head == nullptr) return;
  memset(head, 0, size);
  DWQB_TSG_Line *pieces = reinterpret_cast<DWQB_TSG_Line *>(head + 1);
  head->first = pieces;
  head->count = n;
  head->capacity = n;
  double piece_length = out->length / n;
  for (int k = 0; k < n; k++) {
    DWQB_TSG_Line *p = &pieces[k];
    double e0 = -1.0 + 2.0 * k / n, e1 = -1.0 + 2.0 * (k + 1) / n;
    double mid = -1.0 + (2.0 * k + 1.0) / n;
    p->id = out->id;
    p->kind = out->kind;
    p->direction = out->direction - phi * mid;
    double values[5] = {0, 0, 0, 0, 0};
    Get_DWQB_Line_Point_Values(line, 2, values, mid, 0.0, 0.0, 0);
    p->w_mean = values[0];
    Piece_Centroid(line, e0, e1, &p->yc, &p->zc);
    p->A = out->A / n;
    p->length = piece_length;
    for (int i = 0; i < 6; i++) p->forces[i] = out->forces[i] / n;
    p->torsion_y = qT * piece_length * cos(p->direction);
    p->torsion_z = qT * piece_length * sin(p->direction);
    p->t_mean = out->t_mean;
    // Reciprocal values grow with n where area and forces shrink: a quarter of the area A has 4 /
    // A.
    p->rA1 = out->rA1 * n;
    p->rA2 = out->rA2 * n;
    p->torsion_shape = out->torsion_shape * n;
  }
  out->pieces = head;
}

} // namespace

int Fill_DWQB_TSG_Line(DWQB_Line *line, DWQB_TSG_Line *out) {
  if (line == nullptr || out == nullptr) return 0;
  // This drops any pieces pointer without freeing it, so a record that still owns pieces must
  // first go through Free_DWQB_TSG_Line_Parts.
  memset(out, 0, sizeof(*out));
  DWQB_Area_Integrals zero;
  memset(&zero, 0, sizeof(zero));
  const double *v = line->result != nullptr ? line->result->head.integrals.v : zero.v;
  double qT = line->result != nullptr ? line->result->tail.qT : 0.0;

  out->id = line->id;
  out->kind = line->kind;
  double A = v[DWQB_I1_A];
  if (A > 0.0) {
    out->yc = v[DWQB_I1_Y] / A;
    out->zc = v[DWQB_I1_Z] / A;
  }
  out->direction = line->geometry.alpha;
  out->A = A;
  double L = line->geometry.length;
  out->length = L;
  if (L > 0.0) out->t_mean = A / L;
  out->forces[0] = v[DWQB_I_TY_Q1];
  out->forces[1] = v[DWQB_I_TY_Q2];
  out->forces[2] = v[DWQB_I_TZ_Q1];
  out->forces[3] = v[DWQB_I_TZ_Q2];
  out->forces[4] = v[DWQB_I_Q3_TY];
  out->forces[5] = v[DWQB_I_Q3_TZ];
  out->torsion_y = qT * L * cos(out->direction);
  out->torsion_z = qT * L * sin(out->direction);

  if (A > 0.0) {
    out->rA1 = out->rA2 = 1.0 / A;
    double t_m = 2.0 * line->geometry.hm;
    // Takes the shorter side of a rectangle of area A. For A = 20, t_m = 2 and t_m = 10 both give
    // w = 2 and a shape value of 4 / (2 * 36) = 1/18.
    double w = t_m > 0.0 ? fmin(t_m, A / t_m) : t_m;
    if (w * (2.0 * A - w * w) / 4.0 > 0.0) out->torsion_shape = 4.0 / (w * (2.0 * A - w * w));
  }

  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  if (root != nullptr) {
    const double *r = root->integrals.v;
    double it = r[DWQB_I_IT_OPEN] + r[DWQB_I_IT_CELLS];
    if (it > 0.0) out->torsion_share = v[DWQB_I_IT_OPEN] / it;
    double A2 = v[DWQB_I2_A];
    if (A2 > 0.0) {
      double y_line = v[DWQB_I2_Y] / A2, z_line = v[DWQB_I2_Z] / A2;
      double y_root = 0.0, z_root = 0.0;
      if (r[DWQB_I2_A] != 0.0) {
        y_root = r[DWQB_I2_Y] / r[DWQB_I2_A];
        z_root = r[DWQB_I2_Z] / r[DWQB_I2_A];
      }
      double yM = 0.0, zM = 0.0;
      Shear_Centre(&yM, &zM);
      // Moves the mean ordinate to the shear centre as pole and the section's centroid as
      // reference; the added terms vanish when line and root have the same centroid.
      out->w_mean = v[DWQB_I_W] / A2 + yM * (z_root - z_line) + zM * (y_line - y_root);
    }
  }

  if (line->geometry.segments > 1) Fill_Arc_Pieces(line, out, qT);
  return 1;
}

void Free_DWQB_TSG_Line_Parts(DWQB_TSG_Line *record) {
  if (record == nullptr || record->pieces == nullptr) return;
  Zek_Free(__FILE__, __LINE__, "null", record->pieces);
  // Clearing the pointer makes a second call harmless.
  record->pieces = nullptr;
}

int Append_DWQB_TSG_Line(DWQB_Line *line, int32_t kind, void *array) {
  (void)kind;
  DWQB_TSG_Array *a = static_cast<DWQB_TSG_Array *>(array);
  if (a == nullptr || a->items == nullptr) return 0;
  if (line == nullptr) return 1;
  // The array does not grow here: a full one returns 0, while a null line is skipped with 1. The
  // count rises only after a successful fill.
  if (a->count < 0 || a->count >= a->capacity) return 0;
  DWQB_TSG_Line *item = &a->items[a->count];
  memset(item, 0, sizeof(*item));
  if (Fill_DWQB_TSG_Line(line, item) == 0) return 0;
  a->count++;
  return 1;
}
