// M-N interaction curve of the joint model: limit points along directions in
// the N-M plane, kept in a ring and refined until the polygon is settled.
#include "orvantextr/jointNMV.h"

#include "zeklib/zekalloc.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// Traces the limit curve of a joint in the N-M plane and returns it as one block of points.
// Calc_JointNMV_Interaction starts an empty trace, Trace_Curve solves the four axis directions and
// lets Refine_Pass add or drop points, and Make_Curve copies the ring before the trace is
// released. Curve points and free nodes share one growable array and refer to each other by index,
// because growing can move the array. Each solve runs on the caller's model and result, so both
// keep the state of the last direction.
const char *const Source = "orvantextr/jointNMV_curve";

// Links node k into a ring before node at (or as the only node when at < 0).
void Link_Before(JointNMV_Trace_Node *nodes, int k, int at) {
  if (at < 0) {
    nodes[k].prev = nodes[k].next = k;
    return;
  }
  // Also right for a ring of one, where before equals at: linking 1 before 0 leaves the two nodes
  // pointing at each other.
  int before = nodes[at].prev;
  nodes[k].prev = before;
  nodes[k].next = at;
  nodes[before].next = k;
  nodes[at].prev = k;
}

// Takes node k out of its ring; the ring's head moves on and becomes -1 when empty.
void Unlink(JointNMV_Trace_Node *nodes, int k, int32_t *head) {
  if (nodes[k].next == k) {
    *head = -1;
  } else {
    nodes[nodes[k].prev].next = nodes[k].next;
    nodes[nodes[k].next].prev = nodes[k].prev;
    if (*head == k) *head = nodes[k].next;
  }
  nodes[k].prev = nodes[k].next = k;
}

// Also serves a trace that has no array yet. Node pointers taken before the call may dangle
// afterwards, while indices stay valid.
int Grow_Trace(JointNMV_Trace *trace) {
  int old = trace->allocated;
  size_t bytes = sizeof(JointNMV_Trace_Node) * static_cast<size_t>(old + JOINTNMV_TRACE_GROWTH);
  void *grown = Zek_Realloc(Source, __LINE__, "nodes", trace->nodes, bytes);
  if (grown == nullptr) return 0;
  trace->nodes = static_cast<JointNMV_Trace_Node *>(grown);
  trace->allocated = old + JOINTNMV_TRACE_GROWTH;
  for (int k = old; k < trace->allocated; k++) {
    JointNMV_Trace_Node *node = &trace->nodes[k];
    std::memset(node, 0, sizeof(*node));
    node->flags = JOINTNMV_NODE_FREE;
    node->index = k;
    // Linking before the head appends at the end of the free ring, so a fresh block hands out
    // nodes 0, 1, 2 in that order.
    Link_Before(trace->nodes, k, trace->firstFree);
    if (trace->firstFree < 0) trace->firstFree = k;
    trace->freeCount++;
  }
  return 1;
}

bool Is_Point(const JointNMV_Trace *trace, int k) {
  return k >= 0 && k < trace->allocated && !(trace->nodes[k].flags & JOINTNMV_NODE_FREE);
}

double Cross(double aN, double aM, double bN, double bM) {
  return aN * bM - aM * bN;
}

// The limit point of the model along (dN, dM) into the result.
int Solve_Direction(JointNMV_Model *model, JointNMV_Result *result, double dN, double dM) {
  model->dN = dN;
  model->dM = dM;
  return Solve_JointNMV(model, result);
}

// Fraction of P->C at which the meeting point of the extensions of PP->P and
// C->S projects; 0.5 when they do not meet beyond the segment.
double Corner_Weight(const JointNMV_Trace_Node &PP, const JointNMV_Trace_Node &P,
                     const JointNMV_Trace_Node &C, const JointNMV_Trace_Node &S) {
  double len = std::hypot(C.N - P.N, C.M - P.M);
  if (len <= 0.0) return 0.5;
  // Unit vector along P->C. m and q are the lengths of the neighbouring edges along it, s1 and s2
  // their signed offsets across it.
  double eN = (C.N - P.N) / len, eM = (C.M - P.M) / len;
  double m = (P.N - PP.N) * eN + (P.M - PP.M) * eM;
  double q = (S.N - C.N) * eN + (S.M - C.M) * eM;
  double s1 = (PP.M - P.M) * eN + (P.N - PP.N) * eM;
  double s2 = (S.N - C.N) * eM + (C.M - S.M) * eN;
  // These signs fit a convex outline run clockwise with N to the right and M up, and they keep s2
  // * m from being zero.
  if (!(m > 0.0 && q > 0.0 && s1 < 0.0 && s2 > 0.0)) return 0.5;
  // Follows from setting the heights of both extensions equal. With m = q = 1, s1 = -3 and s2 = 1
  // it gives 1 / (1 + 3) = 0.25, nearer to P because the line rises more steeply there.
  double r = 1.0 / (1.0 - s1 * q / (s2 * m));
  return r < 0.1 ? 0.1 : (r > 0.9 ? 0.9 : r);
}

void Mark_Final(JointNMV_Trace_Node *nodes, int from, int to) {
  nodes[from].flags |= JOINTNMV_NODE_NEXT_FINAL;
  nodes[to].flags |= JOINTNMV_NODE_PREV_FINAL;
}

// One refinement pass: 1 changed, 0 settled, -1 failure, 2 point cap reached.
int Refine_Pass(JointNMV_Trace *trace, JointNMV_Model *model, JointNMV_Result *result, double tol,
                int cap) {
  // Fixed at the start, so points inserted on the way wait for the next pass.
  int visits = trace->count;
  int c = trace->first;
  int changed = 0;
  for (int v = 0; v < visits && trace->count >= 3; v++) {
    // Fetched anew on each visit, since an insertion can move the array.
    JointNMV_Trace_Node *nodes = trace->nodes;
    int p = nodes[c].prev, s = nodes[c].next;
    double d1N = nodes[c].N - nodes[p].N, d1M = nodes[c].M - nodes[p].M;
    double d2N = nodes[s].N - nodes[c].N, d2M = nodes[s].M - nodes[c].M;
    // Compares the sine of the angle between the two edges with tol; 0.01 is about 0.57 degrees.
    // An edge of zero length gives 0 <= 0, so a point that repeats a neighbour is dropped here
    // too.
    if (std::fabs(Cross(d1N, d1M, d2N, d2M)) <= tol * std::hypot(d1N, d1M) * std::hypot(d2N, d2M)) {
      if (!Remove_Interaction_Point(trace, c)) return -1;
      Mark_Final(trace->nodes, p, s);
    } else if (!(nodes[c].flags & JOINTNMV_NODE_PREV_FINAL)) {
      double r = 0.5;
      // With five or more points PP, P, C and S are distinct and the corner estimate is used;
      // before that the middle of the chord serves.
      if (trace->count > 4) r = Corner_Weight(nodes[nodes[p].prev], nodes[p], nodes[c], nodes[s]);
      double dN = (1.0 - r) * nodes[p].N + r * nodes[c].N;
      double dM = (1.0 - r) * nodes[p].M + r * nodes[c].M;
      if (!Solve_Direction(model, result, dN, dM)) return -1;
      double aN = result->N - nodes[p].N, aM = result->M - nodes[p].M;
      double bN = nodes[c].N - result->N, bM = nodes[c].M - result->M;
      if (std::fabs(Cross(aN, aM, bN, bM)) <= tol * std::hypot(aN, aM) * std::hypot(bN, bM)) {
        // The mark on c keeps later passes from solving this segment again.
        Mark_Final(nodes, p, c);
      } else {
        if (!Insert_Interaction_Point(trace, result, c)) return -1;
        changed = 1;
      }
    }
    // At the cap Trace_Curve keeps the points found so far and skips the merge.
    if (trace->count >= cap) return 2;
    c = s;
  }
  return changed;
}

// Removes every point that repeats its predecessor within (sN, sM).
int Merge_Points(JointNMV_Trace *trace, double sN, double sM) {
  int steps = trace->count;
  int c = trace->first;
  for (int k = 0; k < steps && trace->count > 1; k++) {
    const JointNMV_Trace_Node *nodes = trace->nodes;
    // next is read before the removal, because the removed node is relinked into the free ring.
    int p = nodes[c].prev, next = nodes[c].next;
    if (std::fabs(nodes[c].N - nodes[p].N) <= sN && std::fabs(nodes[c].M - nodes[p].M) <= sM)
      if (!Remove_Interaction_Point(trace, c)) return 0;
    c = next;
  }
  return 1;
}

JointNMV_Interaction *Make_Curve(const JointNMV_Trace *trace) {
  // Rounds the header up to a multiple of 8 so that the doubles behind it are aligned; 60 would
  // become 64. Header and points are one allocation, so points must not be freed by itself.
  size_t head = (sizeof(JointNMV_Interaction) + 7) & ~static_cast<size_t>(7);
  size_t bytes = head + sizeof(JointNMV_Interaction_Point) * static_cast<size_t>(trace->count);
  char *block = static_cast<char *>(Zek_Malloc(Source, __LINE__, "curve", bytes));
  if (block == nullptr) return nullptr;
  JointNMV_Interaction *curve = reinterpret_cast<JointNMV_Interaction *>(block);
  std::memset(curve, 0, sizeof(*curve));
  curve->count = trace->count;
  curve->points = reinterpret_cast<JointNMV_Interaction_Point *>(block + head);
  int c = trace->first;
  for (int k = 0; k < trace->count; k++) {
    const JointNMV_Trace_Node &node = trace->nodes[c];
    JointNMV_Interaction_Point &point = curve->points[k];
    point.N = node.N;
    point.M = node.M;
    point.Vzug = node.Vzug;
    // The first point seeds the bounds; the zeros from memset would be false limits for a curve
    // lying wholly on one side of zero.
    if (k == 0) {
      curve->maxN = curve->minN = point.N;
      curve->maxM = curve->minM = point.M;
      curve->maxVzug = curve->minVzug = point.Vzug;
    } else {
      curve->maxN = std::fmax(curve->maxN, point.N);
      curve->minN = std::fmin(curve->minN, point.N);
      curve->maxM = std::fmax(curve->maxM, point.M);
      curve->minM = std::fmin(curve->minM, point.M);
      curve->maxVzug = std::fmax(curve->maxVzug, point.Vzug);
      curve->minVzug = std::fmin(curve->minVzug, point.Vzug);
    }
    c = node.next;
  }
  return curve;
}

JointNMV_Interaction *Trace_Curve(JointNMV_Trace *trace, JointNMV_Model *model,
                                  JointNMV_Result *result, int noRefinement, double tol) {
  // Bounds the points and, with a margin, the passes. Four rows, two flanges and one group give 10
  // * (7 + 4) = 110.
  int cap = 10 * (model->nT + model->nC + model->nGT + model->nGC + 4);
  if (cap < 4) cap = 4;
  // This order runs clockwise with N to the right, which the sign test in Corner_Weight relies on.
  const double directions[4][2] = {{0.0, 1.0}, {1.0, 0.0}, {0.0, -1.0}, {-1.0, 0.0}};
  double extreme[4];
  for (int k = 0; k < 4; k++) {
    if (!Solve_Direction(model, result, directions[k][0], directions[k][1])) return nullptr;
    // Inserting before first appends to the curve. For the opening point first is -1, as an empty
    // ring requires.
    if (!Insert_Interaction_Point(trace, result, trace->first)) return nullptr;
    extreme[k] = (k % 2 == 0) ? result->M : result->N;
  }
  if (!noRefinement) {
    int state = 1;
    for (int pass = 0; pass <= cap + 10 && state == 1; pass++) {
      state = Refine_Pass(trace, model, result, tol, cap);
      if (state < 0) return nullptr;
    }
    if (state != 2) {
      // Odd entries of extreme hold N, even ones M, so each axis is merged in its own scale: N
      // limits of 500 and -2000 with tol 0.001 give sN = 2.
      double sN = tol * std::fmax(std::fabs(extreme[1]), std::fabs(extreme[3]));
      double sM = tol * std::fmax(std::fabs(extreme[0]), std::fabs(extreme[2]));
      if (!Merge_Points(trace, sN, sM)) return nullptr;
    }
  }
  return Make_Curve(trace);
}

} // namespace

int Insert_Interaction_Point(JointNMV_Trace *trace, const JointNMV_Result *result, int position) {
  if (trace == nullptr || result == nullptr) return 0;
  // Into an empty ring only at a negative position, else before an existing point.
  if (trace->count == 0 ? position >= 0 : !Is_Point(trace, position)) return 0;
  if (trace->firstFree < 0 && !Grow_Trace(trace)) return 0;
  int k = trace->firstFree;
  // Taken after Grow_Trace, which may have moved the array.
  JointNMV_Trace_Node *nodes = trace->nodes;
  if (!(nodes[k].flags & JOINTNMV_NODE_FREE)) return 0;
  Unlink(nodes, k, &trace->firstFree);
  trace->freeCount--;
  nodes[k].N = result->N;
  nodes[k].M = result->M;
  nodes[k].Vzug = result->VI;
  nodes[k].flags = 0;
  nodes[k].index = k;
  Link_Before(nodes, k, trace->count == 0 ? -1 : position);
  // Otherwise first stays, so a point put before it becomes the last one in reading order.
  if (trace->count == 0) trace->first = k;
  trace->count++;
  return 1;
}

int Remove_Interaction_Point(JointNMV_Trace *trace, int index) {
  if (trace == nullptr || trace->count < 1 || !Is_Point(trace, index)) return 0;
  JointNMV_Trace_Node *nodes = trace->nodes;
  // Moves first on if it was this node and leaves -1 after the last point, the state in which an
  // insertion needs a negative position.
  Unlink(nodes, index, &trace->first);
  trace->count--;
  nodes[index].flags = JOINTNMV_NODE_FREE;
  Link_Before(nodes, index, trace->firstFree);
  if (trace->firstFree < 0) trace->firstFree = index;
  trace->freeCount++;
  return 1;
}

void Free_Interaction_Trace(JointNMV_Trace *trace) {
  if (trace == nullptr) return;
  Zek_Free(Source, __LINE__, "nodes", trace->nodes);
  trace->nodes = nullptr;
  trace->first = trace->firstFree = -1;
  trace->count = trace->freeCount = trace->allocated = 0;
}

JointNMV_Interaction *Calc_JointNMV_Interaction(JointNMV_Model *model, JointNMV_Result *result,
                                                int noRefinement, double tolerance) {
  if (model == nullptr || result == nullptr) return nullptr;
  double tol = tolerance < 1e-6 ? 1e-6 : tolerance;
  // Options such as the reference row or the elastic axis are cleared in the caller's model and
  // not put back.
  model->flags = 0;
  model->dV = 0.0;
  JointNMV_Trace trace = {nullptr, -1, -1, 0, 0, 0};
  JointNMV_Interaction *curve = Trace_Curve(&trace, model, result, noRefinement, tol);
  // Needed on failure too; the curve is a copy and does not point into the nodes.
  Free_Interaction_Trace(&trace);
  return curve;
}

JointNMV_Interaction *Calc_JointNMV_Interaction_Curve(JointNMV_Model *model,
                                                      JointNMV_Result *result, double tolerance) {
  return Calc_JointNMV_Interaction(model, result, 0, tolerance);
}

JointNMV_Interaction *Calc_JointNMV_Interaction_Extremes(JointNMV_Model *model,
                                                         JointNMV_Result *result,
                                                         double tolerance) {
  return Calc_JointNMV_Interaction(model, result, 1, tolerance);
}

void Free_JointNMV_Interaction(JointNMV_Interaction *curve) {
  if (curve != nullptr) Zek_Free(Source, __LINE__, "curve", curve);
}

// With side 0 the sums stay zero and the call still succeeds; a null model returns 0 but zeros are
// written to the out pointers given.
int Calc_JointNMV_Axis_Sums(const JointNMV_Model *model, double z, int side, double *S2, double *Sz,
                            double *position) {
  double s1 = 0.0, s2 = 0.0, sz = 0.0;
  if (model != nullptr && side != 0) {
    for (int family = 0; family < 2; family++) {
      const JointNMV_Component *items = family == 0 ? model->tension : model->compression;
      int count = family == 0 ? model->nT : model->nC;
      // Tension items on the side, compression items opposite.
      int want = family == 0 ? side : -side;
      for (int i = 0; i < count; i++) {
        const JointNMV_Component &item = items[i];
        if ((item.flags & JOINTNMV_OUT) || item.z == z) continue;
        if ((item.z > z) != (want > 0)) continue;
        // One tension item with z = 0.4 and w = 2, axis at 0.1 and side 1: d = 0.3, S1 = 0.6, S2 =
        // 0.18, Sz = 0.24, position = -6.
        double d = item.z - z;
        s1 += item.w * d;
        s2 += item.w * d * d;
        sz += item.w * d * item.z;
      }
    }
  }
  double pos = 0.0;
  if (model != nullptr) {
    if (z != 0.0)
      pos = -s1 / z;
    else
      pos = s1 < 0.0 ? -1e10 : (s1 > 0.0 ? 1e10 : 0.0);
  }
  if (S2 != nullptr) *S2 = s2;
  if (Sz != nullptr) *Sz = sz;
  if (position != nullptr) *position = pos;
  return model != nullptr ? 1 : 0;
}

// The sign flips when b > a and once more for kind 2: a = 1, b = 3, m = 2.9 gives -2, or 2 with
// kind 2.
int Get_Signed_Truncated_Value(double a, int kind, double b, double m) {
  if (a == b) return 0;
  // Truncated toward zero; beyond the integer range it stays at the range's end.
  int value = 0;
  // The lower end is -2147483647, so the negations below cannot overflow. A NaN m fails all three
  // tests and leaves 0.
  if (m >= 2147483647.0)
    value = 2147483647;
  else if (m <= -2147483647.0)
    value = -2147483647;
  else if (m == m)
    value = static_cast<int>(m);
  if (b > a) value = -value;
  if (kind == 2) value = -value;
  return value;
}
