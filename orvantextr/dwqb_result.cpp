// Walks over the result tree of the thin-walled model, the sums that collect
// the line integrals into parts and the root, the sampling of extreme point
// values and the point values of the unit flows of one line.
#include "orvantextr/dwqb.h"

#include <cmath>
#include <cstring>

// ---------------------------------------------------------------- walks

// The part, line, shear-entry and end-of-part steps for one group record.
static int Walk_DWQB_Part_Steps(DWQB_Result_Record *part, DWQB_Result_Visitor *visitor) {
  // A null slot or a record that is no group gives 0, and Walk_DWQB_Result passes that on: one
  // such child of the root ends the whole walk, and the end step is not reached.
  if (part == nullptr || part->kind != DWQB_Result_Group) return 0;
  // Each callback is optional and stops the walk by returning 0. The part and end_part steps share
  // user[1], lines get user[2] and shear entries user[3], so a visitor must put its data in the
  // matching slot.
  if (visitor->part != nullptr && visitor->part(part, visitor->user[1]) == 0) return 0;
  if (visitor->line != nullptr && part->children != nullptr) {
    for (int32_t i = 0; i < part->count; i++) {
      DWQB_Result_Record *record = part->children[i];
      // Only line records carry a line; anything else in the slot is skipped.
      if (record == nullptr || record->kind == DWQB_Result_Group) continue;
      if (visitor->line(record->line, record->kind, visitor->user[2]) == 0) return 0;
    }
  }
  if (visitor->shear != nullptr && part->shear != nullptr) {
    // Shear entries come after the last line of the part, so a shear step may use what the line
    // steps of the same part have stored.
    for (int32_t i = 0; i < part->shear_count; i++) {
      if (visitor->shear(&part->shear[i], visitor->user[3]) == 0) return 0;
    }
  }
  if (visitor->end_part != nullptr) return visitor->end_part(part, visitor->user[1]) != 0;
  return 1;
}

int Walk_DWQB_Result(DWQB_Result_Visitor *visitor) {
  DWQB_Result_Record *root = DWQB_Model_State.results.root;
  if (visitor == nullptr || root == nullptr || root->kind != DWQB_Result_Group) return 0;
  if (visitor->start != nullptr && visitor->start(root, visitor->user[0]) == 0) return 0;
  // With only start and end set, the children are not looked at, so an empty child slot does not
  // make such a walk fail.
  if (visitor->part != nullptr || visitor->line != nullptr || visitor->shear != nullptr ||
      visitor->end_part != nullptr) {
    for (int32_t i = 0; i < root->count; i++) {
      DWQB_Result_Record *part = root->children != nullptr ? root->children[i] : nullptr;
      if (Walk_DWQB_Part_Steps(part, visitor) == 0) return 0;
    }
  }
  if (visitor->end != nullptr) return visitor->end(root, visitor->user[0]) != 0;
  return 1;
}

// Runs the steps for one part without the start and end callbacks. Calc_DWQB_Part_Shear_Flows uses
// it to add the cell terms and later to apply the solved flows.
int Walk_DWQB_Part(DWQB_Result_Record *part, DWQB_Result_Visitor *visitor) {
  if (visitor == nullptr) return 0;
  return Walk_DWQB_Part_Steps(part, visitor);
}

// ---------------------------------------------------------------- group sums

void Sum_DWQB_Result_Group(DWQB_Result_Record *group) {
  if (group == nullptr) return;
  double *g = group->integrals.v;
  // Clears the whole block, including the flow, cell and warping values that the loop below does
  // not sum. It must therefore run before Sum_DWQB_Result_Warping and before the shear flow step
  // write to the group.
  memset(g, 0, sizeof(group->integrals));
  if (group->children == nullptr) return;
  bool extents_set = false;
  for (int32_t i = 0; i < group->count; i++) {
    DWQB_Result_Record *child = group->children[i];
    if (child == nullptr) continue;
    // A nested group is summed first, because its own integrals are read right after.
    if (child->kind == DWQB_Result_Group) Sum_DWQB_Result_Group(child);
    const double *c = child->integrals.v;
    // A line of the no-stress kind still adds to the second integral block, the open torsion term
    // and the perimeters, but not to the first block or the extents.
    bool outline = child->kind != DWQB_Result_Line_No_Stress;
    if (outline) {
      for (int k = DWQB_I1_A; k <= DWQB_I1_ZZZ; k++) g[k] += c[k];
    }
    for (int k = DWQB_I2_A; k <= DWQB_I2_ZZZ; k++) g[k] += c[k];
    g[DWQB_I_IT_OPEN] += c[DWQB_I_IT_OPEN];
    g[DWQB_I_FURTHER] += c[DWQB_I_FURTHER];
    g[DWQB_I_PERIM_OUT] += c[DWQB_I_PERIM_OUT];
    g[DWQB_I_PERIM_IN] += c[DWQB_I_PERIM_IN];
    if (!outline) continue;
    // The first contributing child is copied instead of compared. Against the cleared zeros, a
    // section lying between y = 10 and y = 20 would get a minimum of 0.
    if (!extents_set) {
      for (int k = DWQB_I_YMIN; k <= DWQB_I_TMAX; k++) g[k] = c[k];
      extents_set = true;
      continue;
    }
    g[DWQB_I_YMIN] = fmin(g[DWQB_I_YMIN], c[DWQB_I_YMIN]);
    g[DWQB_I_ZMIN] = fmin(g[DWQB_I_ZMIN], c[DWQB_I_ZMIN]);
    g[DWQB_I_TMIN] = fmin(g[DWQB_I_TMIN], c[DWQB_I_TMIN]);
    g[DWQB_I_YMAX] = fmax(g[DWQB_I_YMAX], c[DWQB_I_YMAX]);
    g[DWQB_I_ZMAX] = fmax(g[DWQB_I_ZMAX], c[DWQB_I_ZMAX]);
    g[DWQB_I_TMAX] = fmax(g[DWQB_I_TMAX], c[DWQB_I_TMAX]);
  }
}

void Sum_DWQB_Result_Warping(DWQB_Result_Record *group) {
  // Adds onto the group's present values without clearing them, so it may run once after
  // Sum_DWQB_Result_Group; a second run would double the warping sums.
  if (group == nullptr || group->children == nullptr) return;
  for (int32_t i = 0; i < group->count; i++) {
    DWQB_Result_Record *child = group->children[i];
    if (child == nullptr) continue;
    if (child->kind == DWQB_Result_Group) Sum_DWQB_Result_Warping(child);
    for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++) group->integrals.v[k] += child->integrals.v[k];
  }
}

// ---------------------------------------------------------------- extremes

int Calc_DWQB_Point_Value_Extremes(int32_t mode, int32_t points, double *minima, double angle,
                                   double *maxima, int32_t stress) {
  // The local arrays start at zero, so a model without lines to sample returns zeros. Either
  // output pointer may be null when the caller wants just one side.
  double lo[5] = {0, 0, 0, 0, 0};
  double hi[5] = {0, 0, 0, 0, 0};
  DWQB_Extremes_Work work;
  work.started = 0;
  work.mode = mode;
  work.points = points < 2 ? 11 : points;
  work.stress = stress;
  work.angle = angle;
  work.minima = lo;
  work.maxima = hi;
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  visitor.line = Accumulate_DWQB_Line_Extremes;
  visitor.user[2] = &work;
  Walk_DWQB_Result(&visitor);
  for (int k = 0; k < 5; k++) {
    if (minima != nullptr) minima[k] = lo[k];
    if (maxima != nullptr) maxima[k] = hi[k];
  }
  return 1;
}

int Accumulate_DWQB_Line_Extremes(DWQB_Line *line, int32_t kind, void *work) {
  (void)kind;
  DWQB_Extremes_Work *w = static_cast<DWQB_Extremes_Work *>(work);
  // Missing data returns 1, not 0, so that the walk goes on to the next line.
  if (line == nullptr || w == nullptr || w->minima == nullptr || w->maxima == nullptr) return 1;
  int32_t n = w->points < 2 ? 11 : w->points;
  for (int32_t k = 0; k < n; k++) {
    // Spreads the samples evenly over -1 to 1. The integer numerator makes both ends exact: with n
    // = 11, k = 0 gives -10/10 = -1, k = 3 gives -0.4 and k = 10 gives 1.
    double e = (double)(2 * k - (n - 1)) / (double)(n - 1);
    double values[5];
    Get_DWQB_Line_Shear_Values(line, e, w->angle, w->mode == 1 ? 1 : 0, w->stress, values);
    for (int i = 0; i < 5; i++) {
      // The first sample of the whole walk seeds both arrays. Afterwards the minimum is never
      // above the maximum, so a value can pass just one of the two and the else-if is enough.
      if (w->started == 0) {
        w->minima[i] = values[i];
        w->maxima[i] = values[i];
      } else if (values[i] < w->minima[i]) {
        w->minima[i] = values[i];
      } else if (values[i] > w->maxima[i]) {
        w->maxima[i] = values[i];
      }
    }
    // Set after the inner loop, so that all five components are seeded from the first sample.
    w->started = 1;
  }
  return 1;
}

void Calc_DWQB_Normal_Stress_Coefficients(double *out, double y, double z) {
  if (out == nullptr) return;
  // The coefficients start at zero and stay there when no part values are set or when the matching
  // area or inertia is zero, so nothing divides by zero.
  out[0] = out[1] = out[2] = 0.0;
  const DWQB_Part_Values *pv = DWQB_Model_State.stress_part_values;
  if (pv == nullptr) return;
  double dy = y - pv->yc;
  double dz = z - pv->zc;
  double u = dy, v = dz;
  if (pv->alpha != 0.0) {
    // Turns the offset from the centroid into the principal axes. With alpha = 0, dy = 10, A = 50
    // and I_eta = 200, the results are out[0] = 0.02 and out[2] = -0.05.
    double c = cos(pv->alpha), s = sin(pv->alpha);
    u = dy * c + dz * s;
    v = dz * c - dy * s;
  }
  if (pv->A != 0.0) out[0] = 1.0 / pv->A;
  if (pv->I_xi != 0.0) out[1] = v / pv->I_xi;
  if (pv->I_eta != 0.0) out[2] = -u / pv->I_eta;
}

int Scale_DWQB_Line_Cell_Flow(DWQB_Shear_Entry *entry, void *factor) {
  if (entry == nullptr || factor == nullptr || entry->line == nullptr ||
      entry->line->result == nullptr)
    return 1;
  // Scales once per entry, so a line should stand in one entry of the walked parts only. The
  // separate qC value keeps its size.
  entry->line->result->tail.qT *= *static_cast<const double *>(factor);
  return 1;
}

int Compare_Int(const void *a, const void *b) {
  // The difference in 64 bits; its sign alone when it does not fit an int.
  int64_t d = (int64_t) * static_cast<const int32_t *>(a) - *static_cast<const int32_t *>(b);
  if (d > INT32_MAX) return 1;
  if (d < INT32_MIN) return -1;
  return (int)d;
}

// ---------------------------------------------------------------- point values

double Interpolate_DWQB_Line_Function(const double *deviations, double a, double b, double e) {
  // The straight line from a at e = -1 to b at e = 1. The four deviations from it belong to e =
  // -0.6, -0.2, 0.2 and 0.6.
  double f = ((1.0 - e) * a + (1.0 + e) * b) / 2.0;
  if (deviations == nullptr) return f;
  const double *d = deviations;
  // The factor 1 - e2 keeps the end values untouched. At e = 0.2 the second bracket vanishes and
  // the first gives 0.96 * 8.138 * 0.32 * 0.4 = 1 times d[2], so the curve passes through each
  // given value.
  double e2 = e * e;
  return f + (1.0 - e2) * (8.138020833333336 * (0.36 - e2) * ((0.2 - e) * d[1] + (0.2 + e) * d[2]) -
                           4.069010416666667 * (0.04 - e2) * ((0.6 - e) * d[0] + (0.6 + e) * d[3]));
}

int Get_DWQB_Line_Shear_Values(const DWQB_Line *line, double e, double angle, int32_t principal,
                               int32_t stress, double *out) {
  if (line == nullptr || out == nullptr) return 0;
  double q1 = 0.0, q2 = 0.0, qT = 0.0;
  const DWQB_Line_Result *result = line->result;
  if (result != nullptr) {
    const DWQB_Line_Tail *tail = &result->tail;
    // F1 and F2 hold the two end values first and the four deviations behind them, hence the
    // offset of 2.
    q1 = Interpolate_DWQB_Line_Function(tail->F1 + 2, tail->F1[0], tail->F1[1], e);
    q2 = Interpolate_DWQB_Line_Function(tail->F2 + 2, tail->F2[0], tail->F2[1], e);
    qT = tail->qT;
  }
  double t = ((1.0 - e) * line->t1 + (1.0 + e) * line->t2) / 2.0;
  // A zero thickness leaves the reciprocal at 0, so the stresses come out as 0 and not as
  // infinity.
  double rt = 0.0;
  if (t != 0.0) rt = 1.0 / t;

  double theta = angle;
  if (principal == 1 && DWQB_Model_State.stress_part_values != nullptr)
    theta += DWQB_Model_State.stress_part_values->alpha;
  if (theta != 0.0) {
    double c = cos(theta), s = sin(theta);
    // Both results need the old pair, so they go through temporaries. A quarter turn takes q1 = 3,
    // q2 = 4 to 4 and -3; qT has no direction in the section and is not turned.
    double r1 = q1 * c + q2 * s;
    double r2 = -q1 * s + q2 * c;
    q1 = r1;
    q2 = r2;
  }
  if (stress) {
    q1 *= rt;
    q2 *= rt;
    qT *= rt;
  }

  double open = 0.0;
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  if (root != nullptr) {
    double it = root->integrals.v[DWQB_I_IT_OPEN] + root->integrals.v[DWQB_I_IT_CELLS];
    if (it > 0.0) {
      if (stress) {
        // As a stress this is the open-wall value t / IT at the face; as a flow request it is the
        // line's share of the torsion constant per unit length. It stays 0 while the root has no
        // positive torsion constant.
        open = t / it;
      } else if (line->length != 0.0 && result != nullptr) {
        open = result->head.integrals.v[DWQB_I_IT_OPEN] / (it * line->length);
      }
    }
  }
  out[0] = q1;
  out[1] = q2;
  out[2] = qT;
  out[3] = open;
  out[4] = rt;
  return 1;
}
