// Plate elements of the thin-walled model (chains of collinear lines between
// supports, for the width-to-thickness classification) and the stress-point
// grid of the description table's lines.
#include <cmath>

#include "orvantextr/dwqb.h"

// ---------------------------------------------------------------- plate elements

// Chord direction of a line folded into [0, pi].
static double Folded_Direction(const DWQB_Line *line) {
  double a = atan2(line->end->z - line->start->z, line->end->y - line->start->y);
  if (a < 0.0) a += M_PI;
  return a;
}

DWQB_Line *Find_DWQB_Collinear_Line(DWQB_Line *line, DWQB_Line *previous, DWQB_Node *node) {
  if (line == nullptr || node == nullptr || line->start == nullptr || line->end == nullptr)
    return nullptr;
  double a = Folded_Direction(line);
  for (DWQB_Line *l = DWQB_Model_State.first_line; l != nullptr; l = l->next) {
    if (l == previous || l == line) continue;
    if (l->start == nullptr || l->end == nullptr) continue;
    if (l->start != node && l->end != node) continue;
    double d = fabs(Folded_Direction(l) - a);
    if (d < 0.1 || fabs(d - M_PI) < 0.1) return l;
  }
  return nullptr;
}

static double Line_Length(const DWQB_Line *line) {
  if (line->length > 0.0) return line->length;
  if (line->start == nullptr || line->end == nullptr) return 0.0;
  return hypot(line->end->y - line->start->y, line->end->z - line->start->z);
}

// Fillet fraction of the outer line at its outer node from the flanks
// (pieces 2 and 7): the part of the line beyond the flank's end at that node.
// Variant 0 takes the larger face, variant 1 the smaller; never below 0.
static double Outer_Fillet_Fraction(const DWQB_Line *line, const DWQB_Node *node, int32_t variant) {
  double best = 0.0;
  int faces = 0;
  const int flanks[2] = {2, 7};
  for (int f = 0; f < 2; f++) {
    const DWQB_Outline_Piece *piece = &line->outline[flanks[f]];
    if (!Is_DWQB_Piece_Present(piece)) continue;
    // Piece 7 runs from the end towards the start: order its range first.
    double lo = fmin(piece->e1, piece->e2);
    double hi = fmax(piece->e1, piece->e2);
    double q = (node == line->start) ? (lo + 1.0) / 2.0 : (1.0 - hi) / 2.0;
    if (faces == 0)
      best = q;
    else if (variant == 0)
      best = fmax(best, q);
    else
      best = fmin(best, q);
    faces++;
  }
  if (faces == 0 || best < 0.0) return 0.0;
  return best;
}

// Removes the fillet fraction q of the outer line at the outer node from the
// element's width and its sum of L t; returns the fraction of the element.
static double Reduce_By_Fillet(const DWQB_Line *line, const DWQB_Node *node, double q, double sum_L,
                               double *c, double *sum_Lt) {
  if (q <= 0.0) return 0.0;
  double L = Line_Length(line);
  double t_near = (node == line->start) ? line->t1 : line->t2;
  double t_far = (node == line->start) ? line->t2 : line->t1;
  *c -= q * L;
  *sum_Lt -= q * L * (t_near * (2.0 - q) + t_far * q) / 2.0;
  return (sum_L != 0.0) ? q * L / sum_L : 0.0;
}

// The node of the line opposite to the given one.
static DWQB_Node *Other_Node(const DWQB_Line *line, const DWQB_Node *node) {
  return (line->start == node) ? line->end : line->start;
}

// Grows the element of number from the line at the node outwards while the
// node joins exactly one collinear continuation. Returns the outer line and
// sets the outer node; adds the lengths and L t of the added lines.
static DWQB_Line *Grow_Plate_Element(DWQB_Line *line, DWQB_Node *node, int32_t number,
                                     int32_t general, DWQB_Node **outer, double *sum_L,
                                     double *sum_Lt) {
  DWQB_Line *current = line;
  while (node != nullptr && node->use_count == 2) {
    DWQB_Line *next = Find_DWQB_Collinear_Line(current, current, node);
    if (next == nullptr || next->work[0] != 0) break;
    if (general && next->result != nullptr && next->result->head.kind == DWQB_Result_Line_No_Stress)
      break;
    next->work[0] = number;
    double L = Line_Length(next);
    *sum_L += L;
    *sum_Lt += L * next->t_mean;
    node = Other_Node(next, node);
    current = next;
  }
  *outer = node;
  return current;
}

int Calc_DWQB_Plate_Elements(int32_t general, int32_t variant) {
  DWQB_Model &m = DWQB_Model_State;
  int32_t position = 0;
  for (DWQB_Line *l = m.first_line; l != nullptr; l = l->next) {
    l->work[0] = 0;
    l->work[1] = 0;
    l->work[4] = position++;
  }

  int32_t number = 1;
  for (DWQB_Line *p = m.first_line; p != nullptr; p = p->next) {
    if (p->work[0] != 0) continue;
    if (general && p->result != nullptr && p->result->head.kind == DWQB_Result_Line_No_Stress) {
      p->work[0] = -1;
      p->work[1] = -2;
      p->work[2] = p->work[3] = 0;
      p->work[5] = p->work[4];
      p->plate_a[0] = p->plate_a[1] = 0.0;
      p->plate_b[0] = p->plate_b[1] = 0.0;
      continue;
    }
    if (p->start == nullptr || p->end == nullptr) continue;
    p->work[0] = number;
    double sum_L = Line_Length(p);
    double sum_Lt = sum_L * p->t_mean;
    DWQB_Node *node_s = nullptr, *node_e = nullptr;
    DWQB_Line *first = Grow_Plate_Element(p, p->start, number, general, &node_s, &sum_L, &sum_Lt);
    DWQB_Line *last = Grow_Plate_Element(p, p->end, number, general, &node_e, &sum_L, &sum_Lt);

    int32_t support = 0;
    if (node_s != nullptr && node_s->use_count >= 2) support |= 1;
    if (node_e != nullptr && node_e->use_count >= 2) support |= 2;
    int32_t orient_s = (node_s == first->end) ? 1 : 0;
    int32_t orient_e = (node_e == last->end) ? 1 : 0;

    double c = sum_L, reduced_Lt = sum_Lt;
    double frac_s = 0.0, frac_e = 0.0;
    if (general) {
      if (support & 1)
        frac_s = Reduce_By_Fillet(first, node_s, Outer_Fillet_Fraction(first, node_s, variant),
                                  sum_L, &c, &reduced_Lt);
      if (support & 2)
        frac_e = Reduce_By_Fillet(last, node_e, Outer_Fillet_Fraction(last, node_e, variant), sum_L,
                                  &c, &reduced_Lt);
    }
    double t;
    if (c <= 0.0 || sum_L <= 0.0) {
      if (c < 0.0) c = 0.0;
      t = 1e-6;
    } else {
      t = reduced_Lt / c;
    }
    if (t < 1e-6) t = 1e-6;

    // work[4] still holds every line's list position until its element is done.
    int32_t first_pos = first->work[4], last_pos = last->work[4];
    for (DWQB_Line *l = p; l != nullptr; l = l->next) {
      if (l->work[0] != number) continue;
      l->work[1] = (l == p) ? support : -support;
      l->work[2] = orient_s;
      l->work[3] = orient_e;
      l->work[4] = first_pos;
      l->work[5] = last_pos;
      l->plate_a[0] = c;
      l->plate_a[1] = t;
      l->plate_b[0] = frac_s;
      l->plate_b[1] = frac_e;
    }
    number++;
  }
  return number - 1;
}

// ---------------------------------------------------------------- stress grid

static bool Is_General_Path(void) {
  const DWQB_Model &m = DWQB_Model_State;
  return (m.work_flags & DWQB_Flag_General) != 0 ||
         (m.section.table.flags & DWQB_Flag_General) != 0 || m.extended_mode != 0;
}

static double Reciprocal(double x) {
  return (x != 0.0) ? 1.0 / x : 0.0;
}

// Clears the grid and stores the counts and the section constants.
static void Begin_Stress_Grid(DWQB_Stress_Grid *g, int32_t n) {
  const double *v = DWQB_Model_State.section.values.v;
  g->lines = n;
  g->stations = 11 * n;
  g->points = 33 * n;
  g->alpha = v[DWQB_V_ALPHA];
  g->yc = v[DWQB_V_YC];
  g->zc = v[DWQB_V_ZC];
  g->yM = v[DWQB_V_YM];
  g->zM = v[DWQB_V_ZM];
  g->cos_a = cos(g->alpha);
  g->sin_a = sin(g->alpha);
}

static int Fill_Classic_Grid(DWQB_Stress_Grid *g) {
  const DWQB_Model_Table &tab = DWQB_Model_State.section.table;
  const double *v = DWQB_Model_State.section.values.v;
  double rA = Reciprocal(v[DWQB_V_A]);
  double rIu = Reciprocal(v[DWQB_V_IU]);
  double rIv = Reciprocal(v[DWQB_V_IV]);
  double rIT = Reciprocal(v[DWQB_V_IT]);
  double rIw = (fabs(v[DWQB_V_IW]) > 1e-10) ? 1.0 / v[DWQB_V_IW] : 0.0;
  for (int i = 0; i < g->lines; i++) {
    DWQB_Line *line = Find_DWQB_Line(tab.line_ids[i]);
    if (line == nullptr) return 10;
    int32_t s = tab.line_start[i], e = tab.line_end[i];
    bool in_table = s >= 0 && e >= 0 && s < tab.node_count && e < tab.node_count &&
                    tab.node_count <= DWQB_Table_Max;
    double y1 = 0.0, z1 = 0.0, y2 = 0.0, z2 = 0.0;
    if (in_table) {
      y1 = tab.node_y[s];
      z1 = tab.node_z[s];
      y2 = tab.node_y[e];
      z2 = tab.node_z[e];
    } else if (line->start != nullptr && line->end != nullptr) {
      y1 = line->start->y;
      z1 = line->start->z;
      y2 = line->end->y;
      z2 = line->end->z;
    }
    double t = tab.line_t[i];
    double rt = (t > 0.0) ? 1.0 / t : 0.0;
    double dy = y2 - y1, dz = z2 - z1;
    double L = hypot(dy, dz);
    double ny = 0.0, nz = 0.0;
    if (L > 0.0) {
      ny = -dz * t / (2.0 * L);
      nz = dy * t / (2.0 * L);
    }
    g->qT[i] = line->qT;
    g->ws[i] = line->w_start;
    g->we[i] = line->w_end;
    for (int k = 0; k <= 10; k++) {
      int st = 11 * i + k;
      double u = k / 10.0;
      g->q1[st] = -line->table[4][k];
      g->q2[st] = -line->table[3][k];
      g->qw[st] = -line->table[5][k];
      double cy = y1 + u * dy, cz = z1 + u * dz;
      double w = line->w_start + (line->w_end - line->w_start) * u;
      double tV1 = (g->q1[st] * g->cos_a + g->q2[st] * g->sin_a) * rt;
      double tV2 = (g->q2[st] * g->cos_a - g->q1[st] * g->sin_a) * rt;
      double tT = line->qT * rt;
      for (int mm = 0; mm < 3; mm++) {
        int pt = 33 * i + 3 * k + mm;
        double sign = (mm == 0) ? 0.0 : (mm == 1 ? 1.0 : -1.0);
        double py = cy + sign * ny, pz = cz + sign * nz;
        g->y[pt] = py;
        g->z[pt] = pz;
        g->w[pt] = w;
        g->t[pt] = t;
        double ddy = py - v[DWQB_V_YC], ddz = pz - v[DWQB_V_ZC];
        double pu = ddy * g->cos_a + ddz * g->sin_a;
        double pv = ddz * g->cos_a - ddy * g->sin_a;
        g->sN[pt] = rA;
        g->sMu[pt] = pv * rIu;
        g->sMv[pt] = -pu * rIv;
        g->tV1[pt] = tV1;
        g->tV2[pt] = tV2;
        // Open-wall torsion stress t/IT: below the centre line on face 1.
        g->tT[pt] = tT - sign * t * rIT;
        g->sB[pt] = w * rIw;
        g->tTw[pt] = g->qw[st] * rt;
      }
    }
  }
  return 0;
}

// Point of one face at the station e: the station is spread over the range
// of the face's three pieces (start side to end side), and the present piece
// holding that parameter gives the point. pieces[] runs from the end side.
static void Get_Face_Point(const DWQB_Line *line, const int *pieces, double e, double *y,
                           double *z) {
  const DWQB_Outline_Piece *p = line->outline;
  const DWQB_Outline_Piece &end_side = p[pieces[0]];
  const DWQB_Outline_Piece &start_side = p[pieces[2]];
  // Pieces 1 to 3 run from the start towards the end, 6 to 8 the other way.
  bool forward = pieces[0] == 3;
  double lo = forward ? start_side.e1 : start_side.e2;
  double hi = forward ? end_side.e2 : end_side.e1;
  double x = lo + (e + 1.0) / 2.0 * (hi - lo);
  const DWQB_Outline_Piece *chosen = forward ? &p[1] : &p[6];
  for (int k = 0; k < 3; k++) {
    const DWQB_Outline_Piece *q = &p[pieces[k]];
    if (!Is_DWQB_Piece_Present(q)) continue;
    double a = fmin(q->e1, q->e2), b = fmax(q->e1, q->e2);
    double tol = 1e-9 * (1.0 + fabs(b - a));
    if (x >= a - tol && x <= b + tol) {
      chosen = q;
      break;
    }
  }
  double local = 0.0;
  if (chosen->e2 != chosen->e1)
    local = (2.0 * x - chosen->e1 - chosen->e2) / (chosen->e2 - chosen->e1);
  if (local < -1.0) local = -1.0;
  if (local > 1.0) local = 1.0;
  Get_DWQB_Line_Outline_Point(local, chosen, y, z);
}

// Whole-section values of the stress routines with the caller's given area,
// centroid and principal values applied, as the published values have them.
static void Apply_Given_Part_Values(DWQB_Part_Values *pv) {
  const DWQB_Model &m = DWQB_Model_State;
  if ((m.work_flags & DWQB_Flag_Given_Area) == 0) return;
  const double *g = m.saved.v;
  pv->A = g[DWQB_V_A];
  pv->yc = g[DWQB_V_YC];
  pv->zc = g[DWQB_V_ZC];
  pv->Sy = g[DWQB_V_A] * g[DWQB_V_YC];
  pv->Sz = g[DWQB_V_A] * g[DWQB_V_ZC];
  pv->alpha = g[DWQB_V_ALPHA];
  pv->I_xi = g[DWQB_V_IU];
  pv->I_eta = g[DWQB_V_IV];
  pv->Wxi_max = g[DWQB_V_WU_VMAX];
  pv->Wxi_min = g[DWQB_V_WU_VMIN];
  pv->Weta_max = g[DWQB_V_WV_UMAX];
  pv->Weta_min = g[DWQB_V_WV_UMIN];
  double c = cos(pv->alpha), s = sin(pv->alpha);
  pv->Iy = pv->I_xi * c * c + pv->I_eta * s * s;
  pv->Iz = pv->I_xi * s * s + pv->I_eta * c * c;
  pv->Iyz = (pv->I_eta - pv->I_xi) * s * c;
  pv->Szz = pv->Iy + pv->A * pv->zc * pv->zc;
  pv->Syy = pv->Iz + pv->A * pv->yc * pv->yc;
  pv->Syz = pv->Iyz + pv->A * pv->yc * pv->zc;
}

static int Fill_General_Grid(DWQB_Stress_Grid *g) {
  DWQB_Model &m = DWQB_Model_State;
  const DWQB_Model_Table &tab = m.section.table;
  bool given_IT = (m.work_flags & DWQB_Flag_Given_IT) != 0 && m.saved.v[DWQB_V_IT] > 0.0;
  bool given_Iw = (m.work_flags & DWQB_Flag_Given_Iw) != 0 && m.saved.v[DWQB_V_IW] > 0.0;
  // Face 1 on the left of the line (pieces 6 to 8), face 2 on the right
  // (pieces 1 to 3), as on the classic path; listed from the end side.
  static const int face_pieces[2][3] = {{6, 7, 8}, {3, 2, 1}};
  for (int i = 0; i < g->lines; i++) {
    DWQB_Line *line = Find_DWQB_Line(tab.line_ids[i]);
    if (line == nullptr) return 10;
    bool no_stress =
        line->result != nullptr && line->result->head.kind == DWQB_Result_Line_No_Stress;
    for (int k = 0; k <= 10; k++) {
      int st = 11 * i + k;
      double e = -1.0 + 0.2 * k;
      double flow[5] = {0, 0, 0, 0, 0}, stress[5] = {0, 0, 0, 0, 0};
      Get_DWQB_Line_Shear_Values(line, e, 0.0, 0, 0, flow);
      Get_DWQB_Line_Shear_Values(line, e, 0.0, 1, 1, stress);
      double raw[5] = {0, 0, 0, 0, 0}, unit[5] = {0, 0, 0, 0, 0};
      Get_DWQB_Line_Point_Values(line, 2, raw, e, 0.0, 0.0, 0);
      Get_DWQB_Line_Point_Values(line, 2, unit, e, 0.0, 0.0, 1);
      g->q1[st] = flow[0];
      g->q2[st] = flow[1];
      g->qw[st] = raw[3];
      if (k == 0) {
        g->qT[i] = flow[2];
        g->ws[i] = raw[0];
        line->w_start = raw[0];
      }
      if (k == 10) {
        g->we[i] = raw[0];
        line->w_end = raw[0];
      }
      double t = (raw[4] > 0.0) ? 1.0 / raw[4] : 0.0;
      double open = given_IT ? t / m.saved.v[DWQB_V_IT] : stress[3];
      double sB = given_Iw ? raw[0] / m.saved.v[DWQB_V_IW] : unit[0];
      for (int mm = 0; mm < 3; mm++) {
        int pt = 33 * i + 3 * k + mm;
        double y = 0.0, z = 0.0;
        if (mm == 0)
          Get_DWQB_Line_Geometry_Point(e, 0.0, &line->geometry, &y, &z);
        else
          Get_Face_Point(line, face_pieces[mm - 1], e, &y, &z);
        g->y[pt] = y;
        g->z[pt] = z;
        g->w[pt] = raw[0];
        g->t[pt] = t;
        double normal[3] = {0, 0, 0};
        if (!no_stress) Calc_DWQB_Normal_Stress_Coefficients(normal, y, z);
        g->sN[pt] = normal[0];
        g->sMu[pt] = normal[1];
        g->sMv[pt] = normal[2];
        g->tV1[pt] = stress[0];
        g->tV2[pt] = stress[1];
        double sign = (mm == 0) ? 0.0 : (mm == 1 ? 1.0 : -1.0);
        g->tT[pt] = stress[2] - sign * open;
        g->sB[pt] = sB;
        g->tTw[pt] = unit[3];
      }
    }
  }
  return 0;
}

int Calc_DWQB_Stress_Grid(void) {
  DWQB_Model &m = DWQB_Model_State;
  DWQB_Stress_Grid *g = &m.grid;
  int32_t n = m.section.table.line_count;
  if (n < 0 || n > DWQB_Grid_Lines) {
    // A table written by hand beyond the grid's room: refuse, grid empty.
    Begin_Stress_Grid(g, 0);
    return 12;
  }
  Begin_Stress_Grid(g, n);
  if (!Is_General_Path()) return Fill_Classic_Grid(g);

  // The stress routines read the published values during the fill.
  DWQB_Part_Values *saved_ref = m.stress_part_values;
  DWQB_Part_Values work{};
  const DWQB_Part_Values *source = m.publish_part_values ? m.publish_part_values : saved_ref;
  if (source != nullptr) {
    work = *source;
    Apply_Given_Part_Values(&work);
    m.stress_part_values = &work;
  }
  int result = Fill_General_Grid(g);
  m.stress_part_values = saved_ref;
  return result;
}

// ---------------------------------------------------------------- plate table

int Export_DWQB_Plate_Elements(void) {
  DWQB_Model &m = DWQB_Model_State;
  const DWQB_Model_Table &tab = m.section.table;
  DWQB_Plate_Table *pt = &m.plates;
  int32_t n = tab.line_count;
  if (n == 0) return 0;
  if (n < 0 || n > DWQB_Table_Max) return 12;
  if (m.first_line == nullptr) return 11;
  for (int i = 0; i < n; i++) {
    DWQB_Line *line = Find_DWQB_Line(tab.line_ids[i]);
    if (line == nullptr) return 11;
    pt->code[i] = -2;
    pt->ratio[i] = 0.0;
    pt->point1[i] = pt->point2[i] = 0;
    pt->frac1[i] = pt->frac2[i] = 0.0;
    int32_t support = line->work[1];
    if (line->work[0] <= 0 || support < 1 || support > 3) continue;
    pt->code[i] = (support == 1) ? 1 : (support == 2 ? 0 : 2);
    double t = line->plate_a[1];
    if (t != 0.0) pt->ratio[i] = fabs(line->plate_a[0] / t);
    pt->point1[i] = 33 * line->work[4] + 30 * line->work[2];
    pt->point2[i] = 33 * line->work[5] + 30 * line->work[3];
    pt->frac1[i] = line->plate_b[0];
    pt->frac2[i] = line->plate_b[1];
  }
  return 0;
}
