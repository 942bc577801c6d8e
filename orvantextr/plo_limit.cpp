// Normal-stress limit state at one shear factor by Newton's method on the
// strain plane and the load factor together, with a direct evaluation of the
// section of the thin-walled model.
#include "orvantextr/plo_limit.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "orvantextr/querschnitt_limits.h"
#include "orvantextr/spannungsdehnung.h"
#include "zeklib/ptrarr.h"

namespace {

const double Pi = 3.14159265358979323846;

// Newton's method: steps of one solve (and of a stage on the way), halvings
// of a step, residual bound of the converged state and of the stages.
const int Max_Newton = 40;
const int Max_Newton_Stage = 12;
const int Max_Halvings = 8;
const double Converged = 1e-9;
const double Stage_Converged = 1e-2;
// Stages of a start without plane: the elastic plane at First_Stage times the
// target, then Stage_Factor times the stage before up to the target.
const double First_Stage = 1.0 / 128.0;
const double Stage_Factor = 8.0;
const double Stage_Factor_Least = 1.1;
const int Max_Stages = 16;

// Two-point Gauss rule on [0, 1]: exact for the cubic integrands below.
const double Gauss2_Low = 0.21132486540518713, Gauss2_High = 0.78867513459481287;

// Cartesian values of a plane: eps0, ky, kz, d.
void To_P(const Strain_Plane &plane, double *p) {
  Strain_Plane_To_Cartesian(&plane, &p[0], &p[1], &p[2], &p[3]);
}

Strain_Plane From_P(const double *p) {
  Strain_Plane plane;
  Strain_Plane_From_Cartesian(p[0], p[1], p[2], p[3], &plane);
  return plane;
}

// Solves a·x = b for n unknowns (n <= 5) by elimination with partial
// pivoting; 0 when a pivot vanishes against the matrix's scale.
int Solve_Linear(int n, double a[5][5], double *b) {
  double big = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) big = std::fmax(big, std::fabs(a[i][j]));
  if (!(big > 0.0) || !std::isfinite(big)) return 0;
  for (int k = 0; k < n; ++k) {
    int m = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[m][k])) m = i;
    if (!(std::fabs(a[m][k]) > 1e-14 * big)) return 0;
    if (m != k) {
      for (int j = 0; j < n; ++j) std::swap(a[k][j], a[m][j]);
      std::swap(b[k], b[m]);
    }
    for (int i = k + 1; i < n; ++i) {
      double f = a[i][k] / a[k][k];
      if (f == 0.0) continue;
      for (int j = k; j < n; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    double s = b[k];
    for (int j = k + 1; j < n; ++j) s -= a[k][j] * b[j];
    b[k] = s / a[k][k];
  }
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(b[k])) return 0;
  return 1;
}

// ---------------------------------------------------------------- direct evaluation

// Sums of one group in its frame (u along the strain gradient, v across):
// stresses and tangent moduli times area, as the engine's integration has them.
struct Frame_Sums {
  double n, su, sv;
  double k1, ku, kv, kuu, kuv, kvv;
};

// First segment whose upper strain holds e; -1 above the last.
inline int Segment_Of(const PLO_Direct_Group &g, double e) {
  for (int i = 0; i < g.segment_count; ++i)
    if (g.segments[i].upper >= e) return i;
  return -1;
}

// One boundary edge from (ua, va) to (ub, vb), cut where the strain c0 +
// slope·u passes a segment's upper strain; Green's theorem as in the engine:
// N = -∮σ·v du, Σσv = -½∮σ·v² du, Σσu = -∮σ·u·v du, and the same for the
// tangent moduli.
void Add_Edge(const PLO_Direct_Group &g, double c0, double slope, double ua, double va, double ub,
              double vb, Frame_Sums *out) {
  if (ua == ub) return;
  const double ea = c0 + slope * ua, eb = c0 + slope * ub;
  double t[Law_Segment_Max + 2];
  const int n = Law_Cut_Walk(
      g.segment_count, [&g](int i) { return g.segments[i].upper; }, ea, eb, t);
  const double w = g.w;
  for (int k = 0; k + 1 < n; ++k) {
    const double u1 = ua + t[k] * (ub - ua), v1 = va + t[k] * (vb - va);
    const double u2 = ua + t[k + 1] * (ub - ua), v2 = va + t[k + 1] * (vb - va);
    const double du = u2 - u1;
    if (du == 0.0) continue;
    const int i = Segment_Of(g, c0 + slope * 0.5 * (u1 + u2));
    if (i < 0) continue;
    const Law_Segment &seg = g.segments[i];
    if (seg.type < 0) continue;
    if (seg.type == Law_Shape_Constant) {
      const double sigma = w * seg.sigma0;
      const double iz = du * (v1 + v2) / 2.0;
      const double izz = du * (v1 * v1 + v1 * v2 + v2 * v2) / 3.0;
      const double iyz = du * ((u1 + u2) * (v1 + v2) + u1 * v1 + u2 * v2) / 6.0;
      out->n -= sigma * iz;
      out->sv -= sigma * izz / 2.0;
      out->su -= sigma * iyz;
      continue;
    }
    // Linear segment: sigma = a + b·u along the piece, tangent E.
    const double E = seg.s * seg.dsigma;
    const double a = seg.sigma0 + E * (c0 - seg.reference), b = E * slope;
    const double q[2] = {Gauss2_Low, Gauss2_High};
    const double half = 0.5 * du * w;
    for (double x : q) {
      const double u = u1 + x * du, v = v1 + x * (v2 - v1);
      const double sv = half * (a + b * u) * v;
      out->n -= sv;
      out->sv -= sv * v / 2.0;
      out->su -= sv * u;
      const double kv = half * E * v;
      out->k1 -= kv;
      out->ku -= kv * u;
      out->kv -= kv * v / 2.0;
      out->kuu -= kv * u * u;
      out->kuv -= kv * u * v / 2.0;
      out->kvv -= kv * v * v / 3.0;
    }
  }
}

} // namespace

int Make_PLO_Direct_Section(Querschnitt *section, PLO_Direct_Section *out) {
  if (!section || !out || !Prepare_Querschnitt(section, 0)) return 0;
  const Querschnitt_Placement &at = section->placement;
  if (at.ys != 0.0 || at.zs != 0.0 || at.angle != 0.0) return 0;
  if (Law_Reduction_Settings.strain_factor != 1.0 || Law_Reduction_Settings.stress_factor != 1.0)
    return 0;
  if (section->flags & Querschnitt_Hull_Prestrain) return 0;
  const bool initial = (section->law_options.flags & Law_Initial_Planes) &&
                       (Get_Querschnitt_Calc_Mode() & Initial_Strain_Plane_Active);
  const int count = Get_Querschnittsgruppe_Count(section);
  if (count > PLO_Direct_Groups_Max) return 0;
  out->group_count = count;
  out->edge_count = 0;
  out->Ls = section->two_sided_min;
  out->Us = section->two_sided_max;
  out->scale_active = Get_Querschnitt_Result_Scale(out->scale) != nullptr;
  for (int i = 0; i < count; ++i) {
    const Querschnittsgruppe *group = Get_Querschnittsgruppe(section, i);
    if (!group || group->kind != Group_Area || !group->line) return 0;
    const Spannungsdehnungslinie *line = group->line;
    if (!Is_Two_Sided_Law(line)) return 0;
    if (line->linked && line->linked != line && line->linked_factor != 0.0) return 0;
    if (line->prestrain_plane.eps0 != 0.0 || line->prestrain_plane.curvature != 0.0) return 0;
    PLO_Direct_Group &g = out->groups[i];
    g.segment_count = line->segment_count < 0                 ? 0
                      : line->segment_count > Law_Segment_Max ? Law_Segment_Max
                                                              : line->segment_count;
    for (int k = 0; k < g.segment_count; ++k) {
      g.segments[k] = line->segments[k];
      if (g.segments[k].type > Law_Shape_Linear) return 0;
    }
    // The steel factor of the solve is 1.
    g.w = group->options.factor;
    g.initial = initial && Has_Initial_Strain_Plane(&group->initial);
    g.e0 = group->initial.e0;
    g.ky = group->initial.ky;
    g.kz = group->initial.kz;
    g.first = out->edge_count;
    const int members = Get_PtrArr_Count(group->members);
    for (int k = 0; k < members; ++k) {
      const Querschnittskante *edge =
          static_cast<const Querschnittskante *>(group->members->table[k]);
      if (!edge || !edge->anf || !edge->end) continue;
      if (out->edge_count >= PLO_Direct_Edges_Max) return 0;
      double *e = out->edges[out->edge_count++];
      e[0] = edge->anf->y, e[1] = edge->anf->z, e[2] = edge->end->y, e[3] = edge->end->z;
    }
    g.count = out->edge_count - g.first;
    // A boundary edge ends mostly where the next one starts: that corner is
    // the next edge's start.
    for (int k = 0; k < g.count; ++k) {
      const double *e = out->edges[g.first + k];
      const double *next = out->edges[g.first + (k + 1 < g.count ? k + 1 : 0)];
      out->end_corner[g.first + k] = !(next[0] == e[2] && next[1] == e[3]);
    }
  }
  return 1;
}

namespace {

// The strain of group g for the plane p: c0 + gy·y + gz·z.
inline void Group_Strain(const PLO_Direct_Group &g, const double *p, double *c0, double *gy,
                         double *gz) {
  *c0 = p[0], *gy = p[1], *gz = p[2];
  if (g.initial) {
    *c0 -= p[3] * g.e0;
    *gy -= p[3] * g.ky;
    *gz -= p[3] * g.kz;
  }
}

} // namespace

int Calc_PLO_Direct_Utilisation(const PLO_Direct_Section *ds, const double *p, double *mu,
                                double *grad) {
  if (!ds || !p || !mu) return 0;
  // Extreme strains over all corners, with the group and corner of each.
  bool any = false;
  double L = 0.0, H = 0.0;
  int iL = 0, iH = 0, gL = 0, gH = 0;
  for (int i = 0; i < ds->group_count; ++i) {
    const PLO_Direct_Group &g = ds->groups[i];
    double c0, gy, gz;
    Group_Strain(g, p, &c0, &gy, &gz);
    for (int k = g.first; k < g.first + g.count; ++k) {
      const double *e = ds->edges[k];
      for (int end = 0; end <= ds->end_corner[k]; ++end) {
        const double strain = c0 + gy * e[2 * end] + gz * e[2 * end + 1];
        if (!any || strain > H) H = strain, iH = 2 * k + end, gH = i;
        if (!any || strain < L) L = strain, iL = 2 * k + end, gL = i;
        any = true;
      }
    }
  }
  // The larger ratio of the extreme strains to their limits.
  *mu = 0.0;
  int at = -1, group = 0;
  double limit = 1.0;
  if (any && ds->Us > 0.0 && H / ds->Us > *mu)
    *mu = H / ds->Us, at = iH, group = gH, limit = ds->Us;
  if (any && ds->Ls < 0.0 && L / ds->Ls > *mu)
    *mu = L / ds->Ls, at = iL, group = gL, limit = ds->Ls;
  if (grad) {
    for (int j = 0; j < 4; ++j) grad[j] = 0.0;
    if (at >= 0) {
      const PLO_Direct_Group &g = ds->groups[group];
      const double y = ds->edges[at / 2][2 * (at % 2)], z = ds->edges[at / 2][2 * (at % 2) + 1];
      grad[0] = 1.0 / limit;
      grad[1] = y / limit;
      grad[2] = z / limit;
      grad[3] = g.initial ? -(g.e0 + g.ky * y + g.kz * z) / limit : 0.0;
    }
  }
  return std::isfinite(*mu);
}

int Calc_PLO_Direct_State(const PLO_Direct_Section *ds, const double *p, Section_Resultants *out,
                          double *mu, double *grad) {
  if (!ds || !p || !out || !mu || !grad) return 0;
  memset(out, 0, sizeof *out);
  if (!Calc_PLO_Direct_Utilisation(ds, p, mu, grad)) return 0;
  for (int i = 0; i < ds->group_count; ++i) {
    const PLO_Direct_Group &g = ds->groups[i];
    double c0, gy, gz;
    Group_Strain(g, p, &c0, &gy, &gz);
    if (g.w == 0.0 || g.count == 0) continue;
    // The group's frame: u along the strain gradient.
    const double slope = std::sqrt(gy * gy + gz * gz);
    const double c = slope > 0.0 ? gy / slope : 1.0, s = slope > 0.0 ? gz / slope : 0.0;
    Frame_Sums f;
    memset(&f, 0, sizeof f);
    for (int k = 0; k < g.count; ++k) {
      const double *e = ds->edges[g.first + k];
      const double ua = c * e[0] + s * e[1], va = c * e[1] - s * e[0];
      const double ub = c * e[2] + s * e[3], vb = c * e[3] - s * e[2];
      Add_Edge(g, c0, slope, ua, va, ub, vb, &f);
    }
    // Back to the section's axes.
    Section_Resultants r;
    memset(&r, 0, sizeof r);
    const double sy = c * f.su - s * f.sv, sz = s * f.su + c * f.sv;
    r.N = f.n;
    r.My = sz;
    r.Mz = -sy;
    const double ky = c * f.ku - s * f.kv, kz = s * f.ku + c * f.kv;
    const double kyy = c * c * f.kuu - 2.0 * c * s * f.kuv + s * s * f.kvv;
    const double kzz = s * s * f.kuu + 2.0 * c * s * f.kuv + c * c * f.kvv;
    const double kyz = c * s * (f.kuu - f.kvv) + (c * c - s * s) * f.kuv;
    r.K[0][0] = f.k1;
    r.K[0][1] = kz;
    r.K[0][2] = -ky;
    r.K[1][0] = ky;
    r.K[1][1] = kyz;
    r.K[1][2] = -kyy;
    r.K[2][0] = kz;
    r.K[2][1] = kzz;
    r.K[2][2] = -kyz;
    if (g.initial) {
      r.W = g.e0 * r.N + g.kz * r.My - g.ky * r.Mz;
      for (int row = 0; row < 3; ++row)
        r.K[row][3] = g.e0 * r.K[row][0] + g.kz * r.K[row][1] - g.ky * r.K[row][2];
      r.K[3][0] = -r.K[0][3];
      r.K[3][1] = -r.K[2][3];
      r.K[3][2] = r.K[1][3];
      r.K[3][3] = g.e0 * r.K[3][0] + g.kz * r.K[3][1] - g.ky * r.K[3][2];
    }
    out->N += r.N;
    out->My += r.My;
    out->Mz += r.Mz;
    out->W += r.W;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) out->K[row][col] += r.K[row][col];
  }
  if (ds->scale_active) {
    const double *sc = ds->scale;
    out->N *= sc[0];
    out->My *= sc[1];
    out->Mz *= sc[2];
    out->W *= sc[3];
    const double t[4] = {sc[0], sc[2], sc[1], sc[3]};
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) {
        const double factor = t[row] * sc[col];
        const bool diagonal = (row == 0 && col == 0) || (row == 1 && col == 2) ||
                              (row == 2 && col == 1) || (row == 3 && col == 3);
        if (diagonal && factor == 0.0)
          out->K[row][col] = 1e-6;
        else
          out->K[row][col] *= factor;
      }
  }
  const double *v = &out->N;
  for (int j = 0; j < 20; ++j)
    if (!std::isfinite(v[j])) return 0;
  return 1;
}

namespace {

// ---------------------------------------------------------------- Newton's method

// One evaluated point: plane, load factor, resultants with stiffness,
// utilisation with its gradient when known, the residuals and their squares.
struct Point {
  double p[4];
  double lambda;
  Section_Resultants r;
  double mu;
  double grad[4];
  int have_grad;
  double g[5];
  double merit;
};

struct Problem {
  Querschnitt *section;
  const PLO_Direct_Section *direct; // or null: the engine evaluates
  double F[4];
  double t;
  double rs[4];  // reciprocal magnitudes of the resultant rows
  double len[4]; // lengths that make the plane values comparable (1, L_y, L_z, H)
  int n;         // plane values solved for: 3, or 4 with initial strain planes
  const double (*K_el)[4];
};

int Engine_Utilisation(const Problem &pb, const double *p, double *mu) {
  Strain_Plane plane = From_P(p);
  return Calc_Strain_Plane_Utilisation(pb.section, &plane, mu) && std::isfinite(*mu);
}

// Resultants, stiffness and utilisation at x->p.
int State_At(const Problem &pb, Point *x) {
  if (pb.direct) {
    x->have_grad = Calc_PLO_Direct_State(pb.direct, x->p, &x->r, &x->mu, x->grad);
    return x->have_grad;
  }
  x->have_grad = 0;
  Strain_Plane plane = From_P(x->p);
  return Calc_Querschnitt_Resultants_Full(pb.section, &plane, 1.0, &x->r) &&
         Engine_Utilisation(pb, x->p, &x->mu);
}

void Residuals(const Problem &pb, Point *x) {
  const double R[4] = {x->r.N, x->r.My, x->r.Mz, x->r.W};
  double merit = 0.0;
  for (int i = 0; i < pb.n; ++i) {
    x->g[i] = (R[i] - x->lambda * pb.F[i]) * pb.rs[i];
    merit += x->g[i] * x->g[i];
  }
  x->g[pb.n] = (x->mu - pb.t) / pb.t;
  merit += x->g[pb.n] * x->g[pb.n];
  x->merit = merit;
}

int Evaluate(const Problem &pb, Point *x) {
  if (!State_At(pb, x)) return 0;
  Residuals(pb, x);
  return std::isfinite(x->merit);
}

// Size of a plane measured in strain at the section's lengths.
double Plane_Size(const Problem &pb, const double *p) {
  double s = 0.0;
  for (int j = 0; j < pb.n; ++j) s += std::fabs(p[j]) * pb.len[j];
  return s;
}

// The engine's utilisation is piecewise linear in the plane: forward
// differences give the slope of the piece, which holds while the utilisation
// stays grad·p.
int Engine_Gradient(const Problem &pb, Point *x, const double *previous) {
  if (previous) {
    double mu = 0.0;
    for (int j = 0; j < pb.n; ++j) mu += previous[j] * x->p[j];
    if (std::fabs(mu - x->mu) <= 1e-7 * std::fabs(x->mu)) {
      memcpy(x->grad, previous, sizeof x->grad);
      x->have_grad = 1;
      return 1;
    }
  }
  double size = Plane_Size(pb, x->p);
  if (!(size > 0.0)) return 0;
  for (int j = 0; j < 4; ++j) x->grad[j] = 0.0;
  for (int j = 0; j < pb.n; ++j) {
    double h = 1e-7 * size / pb.len[j];
    double q[4] = {x->p[0], x->p[1], x->p[2], x->p[3]};
    q[j] += h;
    double mu;
    if (!Engine_Utilisation(pb, q, &mu)) return 0;
    x->grad[j] = (mu - x->mu) / h;
  }
  x->have_grad = 1;
  return 1;
}

// Newton step at x with eps times the elastic stiffness added to the
// tangent: 1 with the step in dz (n + 1 values).
int Newton_Step(const Problem &pb, const Point &x, double eps, double *dz) {
  const int n = pb.n;
  double a[5][5];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) a[i][j] = (x.r.K[j][i] + eps * pb.K_el[j][i]) * pb.rs[i];
    a[i][n] = -pb.F[i] * pb.rs[i];
  }
  for (int j = 0; j < n; ++j) a[n][j] = x.grad[j] / pb.t;
  a[n][n] = 0.0;
  for (int i = 0; i <= n; ++i) dz[i] = -x.g[i];
  return Solve_Linear(n + 1, a, dz);
}

// Newton's method from x at the problem's target until every residual is at
// most tol, in at most steps steps; 1 when it got there. iterations counts
// the steps.
int Newton(const Problem &pb, Point *x, double tol, int steps, int *iterations) {
  double eps = 0.0, previous[4];
  bool have_previous = false;
  for (int it = 0; it < steps; ++it) {
    bool done = true;
    for (int i = 0; i <= pb.n; ++i)
      if (!(std::fabs(x->g[i]) <= tol)) done = false;
    if (done) return 1;
    if (!x->have_grad && !Engine_Gradient(pb, x, have_previous ? previous : nullptr)) return 0;
    memcpy(previous, x->grad, sizeof previous);
    have_previous = true;
    ++*iterations;
    double dz[5];
    int stepped = 0;
    for (int tries = 0; tries < 4 && !stepped; ++tries) {
      if (!Newton_Step(pb, *x, eps, dz)) {
        eps = eps > 0.0 ? 10.0 * eps : 1e-3;
        continue;
      }
      // A step may at most double the plane; halved while it does not lower
      // the squared residuals.
      double size = Plane_Size(pb, x->p), step = Plane_Size(pb, dz);
      double alpha = step > size ? size / step : 1.0;
      Point trial;
      for (int h = 0; h <= Max_Halvings; ++h, alpha *= 0.5) {
        memcpy(&trial, x, sizeof trial);
        for (int j = 0; j < pb.n; ++j) trial.p[j] = x->p[j] + alpha * dz[j];
        trial.lambda = x->lambda + alpha * dz[pb.n];
        if (!Evaluate(pb, &trial)) continue;
        if (trial.merit < (1.0 - 1e-4 * alpha) * x->merit) {
          stepped = h == 0 ? 2 : 1;
          break;
        }
      }
      if (stepped)
        *x = trial;
      else
        eps = eps > 0.0 ? 10.0 * eps : 1e-3;
    }
    if (!stepped) return 0;
    // The elastic share fades while full steps succeed.
    if (stepped == 2) eps = eps < 1e-6 ? 0.0 : 0.1 * eps;
  }
  return 0;
}

// The elastic plane of the forces.
int Elastic_Start(const Problem &pb, double *p) {
  const int n = pb.n;
  double a[5][5], b[5];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) a[i][j] = pb.K_el[j][i];
    b[i] = pb.F[i];
  }
  if (!Solve_Linear(n, a, b)) return 0;
  for (int j = 0; j < 4; ++j) p[j] = j < n ? b[j] : 0.0;
  return 1;
}

// Scales x's plane to the target utilisation, evaluates it and takes the load
// factor of its resultants along the forces.
int Scale_Start(const Problem &pb, Point *x) {
  double mu;
  const int known = pb.direct ? Calc_PLO_Direct_Utilisation(pb.direct, x->p, &mu, nullptr)
                              : Engine_Utilisation(pb, x->p, &mu);
  if (!known || !(mu > 0.0)) return 0;
  const double f = pb.t / mu;
  for (int j = 0; j < 4; ++j) x->p[j] *= f;
  if (!State_At(pb, x)) return 0;
  const double R[4] = {x->r.N, x->r.My, x->r.Mz, x->r.W};
  double fr = 0.0, ff = 0.0;
  for (int i = 0; i < pb.n; ++i) {
    fr += R[i] * pb.F[i] * pb.rs[i] * pb.rs[i];
    ff += pb.F[i] * pb.F[i] * pb.rs[i] * pb.rs[i];
  }
  if (!(ff > 0.0)) return 0;
  x->lambda = fr / ff;
  Residuals(pb, x);
  return std::isfinite(x->merit);
}

// The limit state from a start plane, or from the elastic plane in stages:
// each stage starts from the plane of the one before, and a stage that fails
// is retried nearer to it.
int Solve_From(Problem &pb, double t, const Strain_Plane *start, Point *x, int *iterations) {
  memset(x, 0, sizeof *x);
  if (start) {
    To_P(*start, x->p);
    if (pb.n < 4) x->p[3] = 0.0;
    pb.t = t;
    return Scale_Start(pb, x) && Newton(pb, x, Converged, Max_Newton, iterations);
  }
  if (!Elastic_Start(pb, x->p)) return 0;
  double done = 0.0, stage = t * First_Stage, factor = Stage_Factor;
  Point before = *x;
  for (int attempt = 0; attempt < Max_Stages; ++attempt) {
    pb.t = stage;
    const bool last = stage >= t;
    if (Scale_Start(pb, x) && Newton(pb, x, last ? Converged : Stage_Converged,
                                     last ? Max_Newton : Max_Newton_Stage, iterations)) {
      if (last) return 1;
      done = stage;
      before = *x;
    } else {
      // Nearer to the last stage reached, from its plane.
      if (done == 0.0 || factor < Stage_Factor_Least) return 0;
      factor = std::sqrt(factor);
      *x = before;
    }
    stage = done > 0.0 ? std::fmin(t, done * factor) : stage;
  }
  return 0;
}

PLO_Direct_Section Direct;

} // namespace

int Calc_PLO_Limit_Scales(Querschnitt *section, PLO_Limit_Scales *out) {
  if (!section || !out) return 0;
  Begin_Querschnitt_Solve(section);
  int ok = 0;
  do {
    // The axial resistance, and the elastic stiffness at a plane far below
    // the yield strains: the moments and the bimoment are measured by the
    // axial resistance at the radii of gyration of the elastic section.
    double R[4];
    const double axial[2] = {0.0, 0.0};
    if (!Calc_Limit_Plane_Resultants(section, axial, 1.0, R)) break;
    const double N = std::fabs(R[0]);
    if (!(N > 0.0) || !std::isfinite(N)) break;
    Strain_Plane tiny = {0.0, -1e-6, 0.0, 0.0};
    Section_Resultants r;
    if (!Calc_Querschnitt_Resultants_Full(section, &tiny, 1.0, &r)) break;
    memcpy(out->K, r.K, sizeof out->K);
    const double EA = r.K[0][0];
    if (!(EA > 0.0) || !std::isfinite(EA)) break;
    // Second moments about the elastic centre (the stiffness rows are the
    // derivatives of N, My, Mz and W by eps0, ky, kz and d).
    const double Izz = r.K[2][1] - r.K[0][1] * r.K[0][1] / EA;
    const double Iyy = -r.K[1][2] - r.K[0][2] * r.K[0][2] / EA;
    const double Ihh = std::fabs(r.K[3][3]) - r.K[0][3] * r.K[0][3] / EA;
    const double I[3] = {Izz, Iyy, Ihh};
    out->r[0] = N;
    for (int i = 0; i < 3; ++i) {
      const double m = N * std::sqrt(std::fabs(I[i]) / EA);
      out->r[i + 1] = std::isfinite(m) ? std::fmax(m, 1e-6 * N) : N;
    }
    ok = 1;
  } while (0);
  End_Querschnitt_Solve();
  return ok;
}

int Solve_PLO_Limit_State(Querschnitt *section, const Section_Forces *forces, double t,
                          const PLO_Limit_Scales *scales, const Strain_Plane *start, int flags,
                          Load_Factor_Result *result) {
  if (!section || !forces || !scales || !result || !(t > 0.0)) return 0;
  Problem pb;
  pb.section = section;
  pb.F[0] = forces->N, pb.F[1] = forces->My, pb.F[2] = forces->Mz, pb.F[3] = forces->W;
  pb.t = t;
  pb.n = Has_Group_Initial_Strain_Planes(section) ? 4 : 3;
  for (int i = 0; i < 4; ++i) pb.rs[i] = 1.0 / scales->r[i];
  pb.len[0] = 1.0;
  for (int i = 1; i < 4; ++i) pb.len[i] = scales->r[i] / scales->r[0];
  pb.K_el = scales->K;

  Begin_Querschnitt_Solve(section);
  pb.direct = Make_PLO_Direct_Section(section, &Direct) ? &Direct : nullptr;
  Point x;
  int iterations = 0;
  // A start plane that does not lead there is dropped for the stages.
  int ok = start && Solve_From(pb, t, start, &x, &iterations);
  if (!ok && !(start && (flags & PLO_Limit_Start_Only)))
    ok = Solve_From(pb, t, nullptr, &x, &iterations);
  End_Querschnitt_Solve();
  if (!ok || !(x.lambda > 0.0)) return 0;

  result->plane = From_P(x.p);
  result->resultants = Section_Forces{x.r.N, x.r.My, x.r.Mz, x.r.W};
  // The load factor as the load-factor iteration takes it: (F·R)/|F|².
  const double R[4] = {x.r.N, x.r.My, x.r.Mz, x.r.W};
  double ff = 0.0, fr = 0.0;
  for (int i = 0; i < 4; ++i) {
    ff += pb.F[i] * pb.F[i];
    fr += pb.F[i] * R[i];
  }
  result->load_factor = ff > 0.0 ? fr / ff : x.lambda;
  result->residual = std::sqrt(x.merit);
  result->iterations = iterations;
  result->utilisation = t;
  result->status = 0;
  return 1;
}
