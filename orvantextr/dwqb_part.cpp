// Part values, outline extents, statical moments and line torsion constants
// of the thin-walled model's general analysis path.
#include "orvantextr/dwqb.h"

#include <cmath>
#include <cstring>

namespace {

const double Pi = 3.14159265358979323846;

// Node flag: the shear flow of the part walk has reached the node.
const int32_t Node_Reached = 0x1000;

// Work record of the extents walk over the outline points.
struct Outline_Extents {
  // Points are measured from this centroid. The record must be zeroed before the walk, because a
  // zero started is what marks the bounds as not yet set.
  double yc, zc;
  // While this is 0, cos_a and sin_a hold no usable values and xi, eta are simply dy, dz.
  int32_t rotate;
  double cos_a, sin_a;
  double uy, uz; // u = uz dz + uy dy
  double vy, vz; // v = vz dz + vy dy
  int32_t started;
  double u_min, u_max, v_min, v_max;
  double xi_min, xi_max, eta_min, eta_max;
};

// The first value sets both bounds. Without that, the zeroed bounds would count as a point: values
// 3 and 5 would give a range of 0 to 5 instead of 3 to 5.
void Widen(double value, double *lo, double *hi, int started) {
  if (!started) {
    *lo = *hi = value;
    return;
  }
  if (value < *lo) *lo = value;
  if (value > *hi) *hi = value;
}

void Add_Outline_Point(Outline_Extents *x, double y, double z) {
  double dy = y - x->yc, dz = z - x->zc;
  double u = x->uz * dz + x->uy * dy;
  double v = x->vz * dz + x->vy * dy;
  double xi = dy, eta = dz;
  if (x->rotate) {
    // Turns the offset by alpha into the principal axes; with alpha at 90 degrees, dy = 0 and dz =
    // 4 give xi = 4 and eta = 0.
    xi = dy * x->cos_a + dz * x->sin_a;
    eta = dz * x->cos_a - dy * x->sin_a;
  }
  Widen(u, &x->u_min, &x->u_max, x->started);
  Widen(v, &x->v_min, &x->v_max, x->started);
  Widen(xi, &x->xi_min, &x->xi_max, x->started);
  Widen(eta, &x->eta_min, &x->eta_max, x->started);
  // Set only after all four ranges have taken the point, since each of them needs the old value to
  // recognise its first entry.
  x->started = 1;
}

// Chords of a curved piece: twice its segment count, at least one.
int Piece_Chords(const DWQB_Outline_Piece *piece) {
  int n = 2 * piece->segments;
  return n < 1 ? 1 : n;
}

// Parameter of the i-th of n chord points, the last exactly +1.
double Chord_Parameter(int i, int n) {
  // For n = 4 the points i = 1 to 4 lie at -0.5, 0, 0.5 and 1. The end is given literally so that
  // rounding cannot move it off the piece's end point.
  return i == n ? 1.0 : -1.0 + 2.0 * i / n;
}

// Length of a piece: its chord, or the sum of its chords when curved.
double Piece_Length(const DWQB_Outline_Piece *piece) {
  if ((piece->flags & DWQB_Piece_Curved) == 0)
    return std::hypot(piece->y2 - piece->y1, piece->z2 - piece->z1);
  // A curved piece with 0 segments, as a very flat fillet has, gets one chord here, so its length
  // is the straight distance between its ends.
  int n = Piece_Chords(piece);
  double y0, z0, sum = 0.0;
  Get_DWQB_Line_Outline_Point(-1.0, piece, &y0, &z0);
  for (int i = 1; i <= n; i++) {
    double y, z;
    Get_DWQB_Line_Outline_Point(Chord_Parameter(i, n), piece, &y, &z);
    sum += std::hypot(y - y0, z - z0);
    y0 = y;
    z0 = z;
  }
  return sum;
}

// Widens the extents by every outline point of the tree entry.
void Update_DWQB_Outline_Extents(const DWQB_Result_Record *entry, Outline_Extents *x) {
  if (entry == nullptr) return;
  // Groups are descended recursively, so the extents cover every line below the entry at any
  // depth. Null children are tolerated by the check at the top.
  if (entry->kind == DWQB_Result_Group) {
    if (entry->children == nullptr) return;
    for (int32_t i = 0; i < entry->count; i++) Update_DWQB_Outline_Extents(entry->children[i], x);
    return;
  }
  if (entry->kind != DWQB_Result_Line || entry->line == nullptr) return;
  for (int k = 0; k < DWQB_Outline_Pieces; k++) {
    const DWQB_Outline_Piece *piece = &entry->line->outline[k];
    if (!Is_DWQB_Piece_Present(piece)) continue;
    if ((piece->flags & DWQB_Piece_Curved) == 0) {
      Add_Outline_Point(x, piece->y1, piece->z1);
      Add_Outline_Point(x, piece->y2, piece->z2);
      continue;
    }
    // Both ends are included. Points shared with neighbouring pieces are added twice, which does
    // no harm to a minimum or maximum.
    int n = Piece_Chords(piece);
    for (int i = 0; i <= n; i++) {
      double y, z;
      Get_DWQB_Line_Outline_Point(i == 0 ? -1.0 : Chord_Parameter(i, n), piece, &y, &z);
      Add_Outline_Point(x, y, z);
    }
  }
}

// Zero stands for "no value" here and in Ratio, so a degenerate section yields 0 instead of
// infinity.
double Reciprocal(double value) {
  return value != 0.0 ? 1.0 / value : 0.0;
}

double Ratio(double a, double b) {
  return b != 0.0 ? a / b : 0.0;
}

// Sectorial increment of the line's centre line about the origin.
double Sectorial_Increment(const DWQB_Line_Geometry *g) {
  // A straight line sweeps y1 z2 - z1 y2, twice the signed area of the triangle it forms with the
  // origin: from (2, 0) to (2, 3) this is 6, and -6 when run the other way.
  if (g->segments < 1) return g->y1 * (g->z2 - g->z1) - g->z1 * (g->y2 - g->y1);
  return g->ym * (g->R * std::cos(g->phi - g->alpha) + g->zm - g->z1) +
         g->zm * (g->R * std::sin(g->alpha - g->phi) + g->y1 - g->ym) - 2.0 * g->phi * g->R * g->R;
}

// Torsion share of the end zone that the fillet piece k forms at its node;
// other is the other edge's fillet piece at the same end.
double End_Zone_Share(const DWQB_Line *line, int k, int other, const DWQB_Node *node,
                      bool at_start) {
  const DWQB_Outline_Piece *piece = &line->outline[k];
  if (!Is_DWQB_Piece_Present(piece) || node == nullptr) return 0.0;
  // Pieces 1 and 6 run from the corner to the edge, pieces 3 and 8 back.
  bool to_edge = k == 1 || k == 6;
  // The edge point is where the fillet leaves the wall's edge, the corner point (ky, kz) is its
  // other end. Which end of the piece is which depends on its running direction.
  double ey = to_edge ? piece->y2 : piece->y1, ez = to_edge ? piece->z2 : piece->z1;
  double e = to_edge ? piece->e2 : piece->e1;
  double ky = to_edge ? piece->y1 : piece->y2, kz = to_edge ? piece->z1 : piece->z2;
  double cy, cz;
  Get_DWQB_Line_Geometry_Point(e, 0.0, &line->geometry, &cy, &cz);
  // Width at the edge point, taken as twice its distance from the centre line.
  double w1 = 2.0 * std::hypot(ey - cy, ez - cz);
  double w2 = 2.0 * std::hypot(ky - node->y, kz - node->z);
  const DWQB_Outline_Piece *o = &line->outline[other];
  // Tests the built flag alone, so that a sharp corner, whose piece is only a point marked built
  // and empty, still limits w2 to the distance between the two corners.
  if ((o->flags & DWQB_Piece_Built) != 0) {
    bool o_to_edge = other == 1 || other == 6;
    double oy = o_to_edge ? o->y1 : o->y2, oz = o_to_edge ? o->z1 : o->z2;
    w2 = std::fmin(w2, std::hypot(ky - oy, kz - oz));
  }
  double L = line->geometry.length;
  // Fillet length plus the stretch of wall between the node end and e: with L = 200 and e = -0.9
  // at the start, the stretch is 200 * 0.1 / 2 = 10.
  double lz = Piece_Length(piece) + L * std::fabs(at_start ? 1.0 + e : 1.0 - e) / 2.0;
  double tz = (w1 + w2) / 2.0, dz = w1 - w2;
  return lz * tz * (tz * tz + dz * dz / 4.0) / 12.0;
}

} // namespace

// Returns 1 only when the outline extents were evaluated too. With a null tree it returns 0, yet
// everything up to Wz_max is already filled in, which the part walk relies on; the k, xi, eta, Wxi
// and Weta values then stay 0.
int Calc_DWQB_Part_Values(const DWQB_Result_Record *tree, const DWQB_Area_Integrals *integrals,
                          DWQB_Part_Values *out) {
  if (out == nullptr) return 0;
  memset(out, 0, sizeof(*out));
  if (integrals == nullptr) return 0;
  const double *v = integrals->v;
  double A = v[DWQB_I1_A];
  out->A = A;
  out->Sy = v[DWQB_I1_Y];
  out->Sz = v[DWQB_I1_Z];
  out->Szz = v[DWQB_I1_ZZ];
  out->Syy = v[DWQB_I1_YY];
  out->Syz = v[DWQB_I1_YZ];
  double yc = 0.0, zc = 0.0;
  // Without area the centroid stays at the origin, and the second moments below remain those about
  // the origin.
  if (A > 0.0) {
    yc = out->Sy / A;
    zc = out->Sz / A;
  }
  out->yc = yc;
  out->zc = zc;
  out->Iy = out->Szz - A * zc * zc;
  out->Iz = out->Syy - A * yc * yc;
  out->Iyz = out->Syz - A * yc * zc;

  // Integrals of y (y2 + z2) and z (y2 + z2) about the centroid.
  double Sy = v[DWQB_I1_Y], Sz = v[DWQB_I1_Z];
  double Syy = v[DWQB_I1_YY], Syz = v[DWQB_I1_YZ], Szz = v[DWQB_I1_ZZ];
  double y3 = v[DWQB_I1_YYY] - 3.0 * yc * Syy + 3.0 * yc * yc * Sy - yc * yc * yc * A;
  double z3 = v[DWQB_I1_ZZZ] - 3.0 * zc * Szz + 3.0 * zc * zc * Sz - zc * zc * zc * A;
  double y2z = v[DWQB_I1_YYZ] - 2.0 * yc * Syz + yc * yc * Sz - zc * Syy + 2.0 * yc * zc * Sy -
               yc * yc * zc * A;
  double yz2 = v[DWQB_I1_YZZ] - 2.0 * zc * Syz + zc * zc * Sy - yc * Szz + 2.0 * yc * zc * Sz -
               yc * zc * zc * A;
  double wagner_y = y3 + yz2;
  double wagner_z = y2z + z3;

  double Iy = out->Iy, Iz = out->Iz, Iyz = out->Iyz;
  double alpha, I_xi, I_eta;
  Calc_DWQB_Principal_Axes(Iy, Iz, Iyz, &alpha, &I_xi, &I_eta);
  out->alpha = alpha;
  out->I_xi = I_xi;
  out->I_eta = I_eta;
  double ca = std::cos(alpha), sa = std::sin(alpha);
  // y2 + z2 does not change under rotation, so the two cubic integrals turn like a plain vector
  // into the principal axes.
  if (I_eta > 0.0) out->r_xi = (wagner_y * ca + wagner_z * sa) / I_eta;
  if (I_xi > 0.0) out->r_eta = (wagner_z * ca - wagner_y * sa) / I_xi;

  out->dy_min = v[DWQB_I_YMIN] - yc;
  out->dy_max = v[DWQB_I_YMAX] - yc;
  out->dz_min = v[DWQB_I_ZMIN] - zc;
  out->dz_max = v[DWQB_I_ZMAX] - zc;
  out->t_min = v[DWQB_I_TMIN];
  out->t_max = v[DWQB_I_TMAX];
  // The moduli keep the sign of their distance. A rectangle 10 wide in y and 100 high in z has Iy
  // = 833333 and dz from -50 to 50, so Wy_min = -16667 and Wy_max = 16667.
  out->Wy_min = Ratio(Iy, out->dz_min);
  out->Wy_max = Ratio(Iy, out->dz_max);
  out->Wz_min = Ratio(Iz, out->dy_min);
  out->Wz_max = Ratio(Iz, out->dy_max);
  if (tree == nullptr) return 0;

  Outline_Extents x;
  memset(&x, 0, sizeof(x));
  x.yc = yc;
  x.zc = zc;
  if (std::fabs(alpha) > 1e-6) {
    x.rotate = 1;
    x.cos_a = ca;
    x.sin_a = sa;
  }
  double D = Iy * Iz - Iyz * Iyz;
  // With D = 0 the factors stay 0, so u and v vanish at every point and the four k values come out
  // as 0.
  if (D != 0.0) {
    x.uz = Iz / D;
    x.uy = -Iyz / D;
    // With Iyz = 0 this leaves v = -dy / Iz, so kz_min belongs to the largest dy, while Wz_min
    // belongs to the smallest.
    x.vz = Iyz / D;
    x.vy = -Iy / D;
  }
  Update_DWQB_Outline_Extents(tree, &x);
  out->ky_min = Reciprocal(x.u_min);
  out->ky_max = Reciprocal(x.u_max);
  out->kz_min = Reciprocal(x.v_min);
  out->kz_max = Reciprocal(x.v_max);
  out->xi_min = x.xi_min;
  out->xi_max = x.xi_max;
  out->eta_min = x.eta_min;
  out->eta_max = x.eta_max;
  out->Wxi_min = Ratio(I_xi, x.eta_min);
  out->Wxi_max = Ratio(I_xi, x.eta_max);
  out->Weta_min = Ratio(I_eta, x.xi_min);
  out->Weta_max = Ratio(I_eta, x.xi_max);
  return 1;
}

int Begin_DWQB_Part_Walk(DWQB_Result_Record *root, void *context) {
  DWQB_Part_Walk_Context *c = static_cast<DWQB_Part_Walk_Context *>(context);
  if (c != nullptr) {
    // Only section and part are cleared here. The totals in the context, such as cell_torsion and
    // cells, are left as they are and have to be zeroed by the caller.
    memset(&c->section, 0, sizeof(c->section));
    memset(&c->part, 0, sizeof(c->part));
    if (root != nullptr) Calc_DWQB_Part_Values(nullptr, &root->integrals, &c->section);
  }
  for (DWQB_Node *node = DWQB_Model_State.first_node; node != nullptr; node = node->next) {
    // The per-node state must be fresh for each run, because the static moments are added onto
    // acc.
    node->work = node->use_count;
    node->flags = 0;
    for (int k = 0; k < 4; k++) node->acc[k] = 0.0;
  }
  return 1;
}

int Calc_DWQB_Part_Context(DWQB_Result_Record *part, void *context) {
  DWQB_Part_Walk_Context *c = static_cast<DWQB_Part_Walk_Context *>(context);
  if (part == nullptr || c == nullptr) return 1;
  DWQB_Part_Values *p = &c->part;
  Calc_DWQB_Part_Values(nullptr, &part->integrals, p);
  // Centroid and principal axes of the part's centre line.
  DWQB_Area_Values area;
  Calc_DWQB_Area_Values(&part->integrals, &area);
  // Replaces the centroid just computed from the full area integrals. The line moments use centre
  // line integrals, and they cancel over the part only about the matching centroid.
  p->yc = area.v[1];
  p->zc = area.v[2];
  p->alpha = area.v[11];
  p->I_xi = area.v[12];
  p->I_eta = area.v[13];
  // Second moments of the part about the whole section's centroid.
  double yr = c->section.yc, zr = c->section.zc;
  // Expands the integral of (y - yr)^2, using the moments about the origin. A, Sy and Syy must
  // therefore still be the values set by Calc_DWQB_Part_Values.
  p->Iz = p->A * yr * yr + p->Syy - 2.0 * yr * p->Sy;
  p->Iyz = p->A * yr * zr + p->Syz - (yr * p->Sz + zr * p->Sy);
  p->Iy = p->A * zr * zr + p->Szz - 2.0 * zr * p->Sz;
  return 1;
}

// Entries have to arrive in flow order: a wall reads the sum at the node it leaves, so the walls
// feeding that node must have been handled before. In F1 and F2, index 0 is the line's start, 1
// its end, and 2 to 5 are inner points.
int Calc_DWQB_Line_Static_Moments(DWQB_Shear_Entry *entry, void *context) {
  DWQB_Part_Walk_Context *c = static_cast<DWQB_Part_Walk_Context *>(context);
  if (entry == nullptr || c == nullptr || entry->line == nullptr || entry->line->result == nullptr)
    return 1;
  DWQB_Line *line = entry->line;
  DWQB_Line_Tail *tail = &line->result->tail;
  const double *v = line->result->head.integrals.v;
  memset(tail, 0, sizeof(*tail));

  double yp = c->part.yc, zp = c->part.zc;
  double ca = std::cos(c->part.alpha), sa = std::sin(c->part.alpha);
  double A = v[DWQB_I2_A];
  double Sy = v[DWQB_I2_Y] - yp * A, Sz = v[DWQB_I2_Z] - zp * A;

  // The warping stage shifts both ordinates alike, so the increment is kept
  // as their difference, about the origin as pole.
  tail->w1 = 0.0;
  tail->w2 = Sectorial_Increment(&line->geometry);

  for (int k = 0; k < 4; k++) {
    // Gives s = -0.6, -0.2, 0.2 and 0.6, which together with the ends at -1 and 1 makes six evenly
    // spaced points.
    double s = 0.2 * (2 * k - 3);
    double a = 0.0, sy = 0.0, sz = 0.0;
    Integrate_DWQB_Line(line, s, &a, &sy, &sz, nullptr, nullptr, nullptr);
    double share = (s + 1.0) / 2.0;
    // Inner points store only the deviation from the straight run between the end values, so they
    // hold for either walk direction. A wall of thickness 1 from y = -1 to 1 about yp = 0 has Sy =
    // 0, and at s = -0.2 the deviation is (0.04 - 1) / 2 = -0.48.
    double dy = sy - yp * a - share * Sy;
    double dz = sz - zp * a - share * Sz;
    tail->F1[2 + k] = dy * ca + dz * sa;
    tail->F2[2 + k] = dz * ca - dy * sa;
  }

  double H_xi = Sy * ca + Sz * sa;
  double H_eta = Sz * ca - Sy * sa;
  bool cut = (entry->flags & DWQB_Shear_Cut) != 0;
  DWQB_Node *start = line->start, *end = line->end;
  if ((entry->flags & DWQB_Shear_Backward) == 0) {
    double a_xi = 0.0, a_eta = 0.0;
    // A cut wall starts from zero instead of taking over what has gathered at the node.
    if (!cut && start != nullptr) {
      a_xi = start->acc[0];
      a_eta = start->acc[1];
    }
    tail->F1[0] = a_xi;
    tail->F2[0] = a_eta;
    tail->F1[1] = a_xi + H_xi;
    tail->F2[1] = a_eta + H_eta;
    if (end != nullptr) {
      end->acc[0] += tail->F1[1];
      end->acc[1] += tail->F2[1];
    }
  } else {
    double a_xi = 0.0, a_eta = 0.0;
    if (!cut && end != nullptr) {
      a_xi = end->acc[0];
      a_eta = end->acc[1];
    }
    // The flow runs against the line's own direction, hence the minus signs, while the node sums
    // stay positive in walking direction. With 3 gathered at the end node and H_xi = 2, F1 is -5
    // at the start and -3 at the end, and the start node gains 5. F1[1] - F1[0] is H_xi in both
    // branches.
    tail->F1[0] = -(a_xi + H_xi);
    tail->F2[0] = -(a_eta + H_eta);
    tail->F1[1] = -a_xi;
    tail->F2[1] = -a_eta;
    if (start != nullptr) {
      start->acc[0] += a_xi + H_xi;
      start->acc[1] += a_eta + H_eta;
    }
  }
  if (start != nullptr) start->flags |= Node_Reached;
  if (end != nullptr) end->flags |= Node_Reached;
  return 1;
}

int Calc_DWQB_Part_Static_Moments(void) {
  DWQB_Result_Record *root = DWQB_Model_State.results.root;
  if (root == nullptr || root->kind != DWQB_Result_Group) return 1;

  DWQB_Part_Walk_Context context;
  // Zeroed once before the loop over the children, so the totals in the context can add up over
  // all parts.
  memset(&context, 0, sizeof(context));
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  Begin_DWQB_Part_Walk(root, &context);
  visitor.start = Begin_DWQB_Part_Walk;
  visitor.part = Calc_DWQB_Part_Context;
  visitor.shear = Calc_DWQB_Line_Static_Moments;
  visitor.end_part = Calc_DWQB_Part_Shear_Flows_Step;
  visitor.user[0] = &context;
  visitor.user[1] = &context;
  visitor.user[3] = &context;
  if (root->children != nullptr) {
    for (int32_t i = 0; i < root->count; i++)
      if (Walk_DWQB_Part(root->children[i], &visitor) == 0) break;
  }

  double *r = root->integrals.v;
  double A = r[DWQB_I2_A];
  for (int k = 0; k < 4; k++) r[DWQB_I_TY_Q1 + k] = context.flow_moments[k];
  // Scaled by the centre line area of the whole section, not by that of a single part.
  for (int k = 0; k < 3; k++) r[DWQB_I_Q1Q1 + k] = context.quadratic[k] * A;
  r[DWQB_I_IT_CELLS] = context.cell_torsion;
  root->cell_count = context.cells;

  // The cell torsion flows become flows per unit of the cells' torsion term.
  double factor = context.cell_torsion != 0.0 ? 1.0 / context.cell_torsion : 0.0;
  DWQB_Result_Visitor scale;
  memset(&scale, 0, sizeof(scale));
  scale.shear = Scale_DWQB_Line_Cell_Flow;
  scale.user[3] = &factor;
  // Has to follow the loop above, as the factor needs the cell torsion of all parts together.
  Walk_DWQB_Result(&scale);

  Calc_DWQB_Warping_Integrals();
  return 1;
}

void Calc_DWQB_Line_Torsion_Constant(DWQB_Line *line, double *out) {
  if (line == nullptr) {
    if (out != nullptr) *out = 0.0;
    return;
  }
  double L = line->geometry.length;
  double tm = (line->t1 + line->t2) / 2.0, dt = line->t2 - line->t1;
  // Exact integral of t^3 / 3 for a thickness that varies linearly: L = 100 with t from 8 to 12
  // gives 100 / 3 * 10 * (100 + 4) = 34667.
  double IT = L / 3.0 * tm * (tm * tm + dt * dt / 4.0);
  // End zones are added only where the line is linked to a neighbour at that node; each edge's
  // fillet piece contributes its own share.
  if (line->start_next != nullptr || line->start_prev != nullptr) {
    IT += End_Zone_Share(line, 1, 8, line->start, true);
    IT += End_Zone_Share(line, 8, 1, line->start, true);
  }
  if (line->end_prev != nullptr || line->end_next != nullptr) {
    IT += End_Zone_Share(line, 3, 6, line->end, false);
    IT += End_Zone_Share(line, 6, 3, line->end, false);
  }
  if (line->result != nullptr) line->result->head.integrals.v[DWQB_I_IT_OPEN] = IT;
  if (out != nullptr) *out = IT;
}
