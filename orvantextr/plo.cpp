// Plastic limit state of a computed thin-walled section: the shear stresses of
// the partial sections reduce the yield strength of every wall, and a root
// search couples the shear factor with the normal-stress load factor.
#include "orvantextr/plo.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "orvantextr/plo_limit.h"
#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_iteration.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekgeom.h"

namespace {

// f_y of the current hook handle; table, handle and failure flag are kept in
// the model, so that clearing the model releases them.
double Hook_Fy = 0.0;

const int Max_Steps = 30;
const int Max_Brent = 30;

// One evaluated point of the shear-factor search.
struct PLO_Point {
  double x;   // shear factor
  double f;   // x - normal-stress load factor
  int32_t fl; // flags of the load-factor step
  Load_Factor_Result res;
};

// Everything the search needs to evaluate one shear factor, and what one
// evaluation hands to the next: the magnitudes of the section and the last
// limit plane found.
struct PLO_Search {
  const DWQB_PLO_Forces *forces;
  const DWQB_PLO_Material *material;
  const Iteration_Options *iteration;
  const TSG_Shear_Result *shear;
  int warping;
  int iteration_flags;
  int scales_made; // 1 made, -1 failed, 0 not yet
  PLO_Limit_Scales scales;
  int have_last;
  Strain_Plane last;
};

// The normal-stress limit state at shear factor x solved directly (Newton's
// method on plane and load factor), from the start plane in p->res when
// extra_flags holds bit 0, else from the last limit plane of the search;
// solve_flags as Solve_PLO_Limit_State takes them. 1 when it converged; the
// forces are those of Calc_DWQB_PLO_Load_Factor.
int Solve_Directly(PLO_Search &s, double x, PLO_Point *p, int extra_flags, int solve_flags) {
  const DWQB_PLO_Forces *F = s.forces;
  Section_Forces forces = {F->N, 0.01 * F->My, 0.01 * F->Mz, s.warping ? 0.0001 * F->B : 0.0};
  double size =
      forces.N * forces.N + forces.My * forces.My + forces.Mz * forces.Mz + forces.W * forces.W;
  // Without normal forces the load-factor step has its own answer.
  if (size < 1e-12) return 0;
  Querschnitt *section = Get_DWQB_PLO_TSG_Querschnitt(&s.material->plastic, s.shear, x);
  if (!section) return 0;
  if (s.scales_made == 0) s.scales_made = Calc_PLO_Limit_Scales(section, &s.scales) ? 1 : -1;
  if (s.scales_made < 0) return 0;
  const Strain_Plane *start = (extra_flags & 1) ? &p->res.plane : s.have_last ? &s.last : nullptr;
  Load_Factor_Result res;
  memset(&res, 0, sizeof(res));
  if (!Solve_PLO_Limit_State(section, &forces, s.material->target_utilisation, &s.scales, start,
                             solve_flags, &res))
    return 0;
  p->res = res;
  p->fl = DWQB_PLO_Flag_Normal_State | DWQB_PLO_Flag_Normal_Bit;
  return 1;
}

// One load-factor step at shear factor x: solved directly, else by the
// load-factor iteration, whose plane then starts the direct solution once
// more so that the step ends as exactly. 1 or 0.
int Evaluate(PLO_Search &s, double x, PLO_Point *p, int extra_flags) {
  p->x = x;
  if (!Solve_Directly(s, x, p, extra_flags, 0)) {
    if (!(extra_flags & 1)) memset(&p->res, 0, sizeof(p->res));
    if (!Calc_DWQB_PLO_Load_Factor(s.forces, &s.material->plastic, s.iteration, x, s.warping,
                                   s.shear, s.material->target_utilisation, &p->res,
                                   s.iteration_flags | extra_flags, &p->fl))
      return 0;
    Solve_Directly(s, x, p, 1, PLO_Limit_Start_Only);
  }
  s.last = p->res.plane;
  s.have_last = 1;
  p->f = x - p->res.load_factor;
  return 1;
}

// Evaluation at x from a start plane interpolated between the limit planes
// of the bracket ends; without start plane when that fails. 1 or 0.
int Evaluate_Between(PLO_Search &s, double x, const PLO_Point &lo, const PLO_Point &hi,
                     PLO_Point *p) {
  double w = hi.x - lo.x > 0.0 ? (x - lo.x) / (hi.x - lo.x) : 0.5;
  double a[4], b[4];
  Strain_Plane_To_Cartesian(&lo.res.plane, &a[0], &a[1], &a[2], &a[3]);
  Strain_Plane_To_Cartesian(&hi.res.plane, &b[0], &b[1], &b[2], &b[3]);
  double c[4];
  for (int i = 0; i < 4; i++) c[i] = w * b[i] + (1.0 - w) * a[i];
  memset(&p->res, 0, sizeof(p->res));
  Strain_Plane_From_Cartesian(c[0], c[1], c[2], c[3], &p->res.plane);
  if (Evaluate(s, x, p, 1)) return 1;
  return Evaluate(s, x, p, 0);
}

// Bisection between lo and hi; 1 with the accepted point in out, 0 when an
// evaluation fails.
int Bisect(PLO_Search &s, PLO_Point lo, double hi, double tol, PLO_Point *out) {
  if (hi - lo.x <= tol) {
    *out = lo;
    return 1;
  }
  PLO_Point mid;
  while (hi - lo.x > tol) {
    if (!Evaluate(s, 0.5 * (lo.x + hi), &mid, 0)) return 0;
    if (fabs(mid.f) <= tol) {
      *out = mid;
      return 1;
    }
    if (mid.f > 0.0)
      hi = mid.x;
    else
      lo = mid;
    if (hi - lo.x <= tol) break;
  }
  *out = lo;
  return 1;
}

// Brent's root finder on [lo, hi] (f(lo) <= 0 < f(hi)); falls back to
// bisection. 1 with the accepted point in out, 0 when an evaluation fails.
int Brent(PLO_Search &s, PLO_Point lo, PLO_Point hi, double tol, double tol_base, double small,
          PLO_Point *out) {
  PLO_Point a = lo, b = hi, c = a;
  double d = b.x - a.x, e = d;
  int evaluations = 0;
  for (;;) {
    if ((b.f > 0.0 && c.f > 0.0) || (b.f < 0.0 && c.f < 0.0)) {
      c = a;
      d = e = b.x - a.x;
    }
    if (fabs(c.f) < fabs(b.f)) {
      a = b;
      b = c;
      c = a;
    }
    double tol1 = 2e-12 * fabs(b.x) + 0.005 * tol_base;
    double xm = 0.5 * (c.x - b.x);
    if (fabs(b.f) <= tol) {
      *out = b;
      return 1;
    }
    if (fabs(xm) <= tol1) {
      if (fabs(b.x - lo.x) <= small) {
        *out = lo;
        return 1;
      }
      if (fabs(b.x - hi.x) <= small) {
        *out = hi;
        return 1;
      }
      break;
    }
    if (evaluations >= Max_Brent) break;
    double x = Brent_Next_Point(a.x, a.f, b.x, b.f, c.x, c.f, xm, tol1, &d, &e);
    a = b;
    evaluations++;
    if (!Evaluate_Between(s, x, lo, hi, &b)) break;
    if (lo.x < b.x && b.x < hi.x) {
      if (b.f <= 0.0)
        lo = b;
      else
        hi = b;
    }
  }
  return Bisect(s, lo, hi.x, tol, out);
}

// Shear-factor search: the factor at which the reduced section carries the
// same factor times the normal forces. 1 with the accepted point, 0 when an
// evaluation fails.
int Search_Shear_Factor(PLO_Search &s, double r, const PLO_Point &start, double tol, double small,
                        PLO_Point *out) {
  double tau0 = 1.0 / r;
  double tol_base = tol;
  double x = fmin(0.9 * tau0, start.res.load_factor);
  if (x > 1.0) tol *= x;
  PLO_Point lo = start;
  lo.x = 0.0;
  lo.f = -start.res.load_factor;
  PLO_Point p;
  for (int step = 0; step < Max_Steps; step++) {
    if (!Evaluate(s, x, &p, 0)) return 0;
    if (fabs(p.f) <= tol) {
      *out = p;
      return 1;
    }
    if (p.f > 0.0) {
      if (lo.f > 0.0) return Bisect(s, lo, p.x, tol, out);
      return Brent(s, lo, p, tol, tol_base, small, out);
    }
    lo = p;
    if (tau0 - x <= tol) {
      *out = p;
      return 1;
    }
    x += 0.9 * (tau0 - x);
  }
  return Bisect(s, lo, x, tol, out);
}

// Saved engine settings of one analysis.
struct PLO_Settings {
  Querschnitt *section;
  int mode;
  Law_Options law;
  int law_saved;
  int scale_saved;
  int scale_active;
  double scale[4];
};

void Restore_Settings(PLO_Settings *st) {
  if (st->law_saved) {
    Set_Querschnitt_Calc_Mode(st->mode);
    Set_Querschnitt_Law_Options(st->section, &st->law);
    st->law_saved = 0;
  }
  if (st->scale_saved) {
    Set_Querschnitt_Result_Scale(st->scale_active ? st->scale : nullptr);
    st->scale_saved = 0;
  }
}

// A result that failed after the tree was built.
void Fail_Result(DWQB_PLO_Result *R) {
  memset(R, 0, sizeof(*R));
  R->flags = DWQB_PLO_Flag_Ran;
  R->U = -1.0;
}

} // namespace

// ---------------------------------------------------------------- laws

Querschnitt *Get_DWQB_PLO_TSG_Querschnitt(const DWQB_Plastic_Material *m, const TSG_Shear_Result *S,
                                          double shear_factor) {
  Querschnitt *section = m ? Get_DWQB_Material_Querschnitt(m) : nullptr;
  if (!section || !S) return section;
  double eps_u = m->eps_limit > 0.0 ? m->eps_limit : 150.0;
  double E = 10.0 * m->E, f = 10.0 * m->fy;
  double Eh = m->hardening * (1000.0 * f / eps_u);
  double params[Law_Param_Count];
  for (int i = 0; i < S->count; i++) {
    const TSG_Shear_Stress &entry = S->entries[i];
    Spannungsdehnungslinie *line = Find_Spannungsdehnungslinie(section, entry.id);
    if (!line) {
      fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", entry.id);
      continue;
    }
    double l = shear_factor * entry.ratio;
    if (l < 0.0) l = 0.0;
    if (l > 0.9999995) l = 0.9999995;
    if (!Make_Bilinear_Law_Params(E, sqrt(1.0 - l * l) * f, eps_u, Eh, params)) return section;
    if (!Set_Spannungsdehnungslinie_Params(section, line, params)) return section;
  }
  Law_Options options;
  Get_Querschnitt_Law_Options(section, &options);
  if (m->extra_stiffness > 0.0)
    options.flags |= Law_Residual_Stiffness;
  else
    options.flags &= ~Law_Residual_Stiffness;
  options.factor = m->extra_stiffness;
  Set_Querschnitt_Law_Options(section, &options);
  return section;
}

int Calc_DWQB_PLO_Load_Factor(const DWQB_PLO_Forces *F, const DWQB_Plastic_Material *m,
                              const Iteration_Options *iteration, double shear_factor, int warping,
                              const TSG_Shear_Result *S, double target, Load_Factor_Result *R,
                              int iteration_flags, int32_t *fl) {
  int32_t flags = 0;
  if (fl) *fl = 0;
  Querschnitt *section = Get_DWQB_PLO_TSG_Querschnitt(m, S, shear_factor);
  if (!section || !F || !R) return 0;
  Section_Forces forces;
  forces.N = F->N;
  forces.My = 0.01 * F->My;
  forces.Mz = 0.01 * F->Mz;
  forces.W = warping ? 0.0001 * F->B : 0.0;
  double size =
      forces.N * forces.N + forces.My * forces.My + forces.Mz * forces.Mz + forces.W * forces.W;
  if (size < 1e-12) {
    memset(&R->plane, 0, sizeof(R->plane));
    R->resultants = forces;
    R->residual = 0.0;
    R->iterations = 0;
    R->load_factor = 1e6;
    R->utilisation = 1.0;
    R->status = 0;
    if (fl) *fl = 0x1001001;
    return 1;
  }
  if (!Iterate_Querschnitt_Load_Factor(section, &forces, 1.0, iteration, R, iteration_flags,
                                       target))
    return 0;
  // A ray from the unloaded state meets the limit at a positive factor: the
  // bracketing of the iteration can end on a plane far below the target
  // utilisation whose resultants point away from the forces, which is no
  // limit state.
  if (!(R->load_factor > 0.0)) return 0;
  flags |= DWQB_PLO_Flag_Normal_State | DWQB_PLO_Flag_Normal_Bit;
  if (fl) *fl = flags;
  return 1;
}

// ---------------------------------------------------------------- analysis

void Free_DWQB_PLO_Line_Results(DWQB_PLO_Line_Results *lines) {
  if (!lines) return;
  if (lines->items) Zek_Free(__FILE__, __LINE__, "plo lines", lines->items);
  Zek_Free(__FILE__, __LINE__, "plo lines", lines);
}

DWQB_PLO_Options Current_Section_PLO_Options(int32_t flags) {
  const double *v = DWQB_Model_State.section.values.v;
  DWQB_PLO_Options options;
  memset(&options, 0, sizeof options);
  options.flags = flags;
  options.alpha = v[DWQB_V_ALPHA];
  options.y_ref = v[DWQB_V_YC];
  options.z_ref = v[DWQB_V_ZC];
  options.y_M = v[DWQB_V_YM];
  options.z_M = v[DWQB_V_ZM];
  options.tolerance = 0.001;
  options.length = 100.0;
  return options;
}

int Calc_DWQB_PLO(const DWQB_PLO_Forces *F, const DWQB_PLO_Material *M, const DWQB_PLO_Options *O,
                  DWQB_PLO_Result *R, DWQB_PLO_Line_Results **V) {
  DWQB_PLO_Line_Results *lines = nullptr;
  if (V) {
    lines = *V;
    *V = nullptr;
  }
  DWQB_TSG_Tree *tree = nullptr;
  TSG_Shear_Result *S = nullptr;
  PLO_Settings st;
  memset(&st, 0, sizeof(st));
  int done = 0;

  do {
    if (!R) break;
    memset(R, 0, sizeof(*R));
    R->U = -1.0;
    if (!F || !M) break;
    Querschnitt *section = Get_DWQB_Material_Querschnitt(&M->plastic);
    if (!section) break;
    Iteration_Options iteration;
    iteration.tolerance = 1e-4;
    iteration.max_iterations = 100;
    st.section = section;
    st.mode = Get_Querschnitt_Calc_Mode();

    if (!Build_DWQB_TSG_Tree(&tree, 0) || !tree) break;
    Sort_DWQB_TSG_Tree(tree);
    Get_Querschnitt_Law_Options(section, &st.law);
    st.law_saved = 1;
    R->flags = DWQB_PLO_Flag_Ran;

    // Options and the warping criterion.
    const double *v = DWQB_Model_State.section.values.v;
    DWQB_PLO_Options opt = O ? *O : Current_Section_PLO_Options(0);
    int no_warping =
        (opt.flags & DWQB_PLO_No_Warping) ||
        (!(opt.flags & DWQB_PLO_Force_Warping) &&
         v[DWQB_V_IW] <= v[DWQB_V_IT] * 4.1666666666666667e-07 * opt.length * opt.length);
    Law_Options law = st.law;
    int mode = st.mode, iteration_flags, warping;
    if (no_warping) {
      law.flags &= ~Law_Initial_Planes;
      mode &= ~0x10000;
      st.scale_active = Get_Querschnitt_Result_Scale(st.scale) != nullptr;
      st.scale_saved = 1;
      const double scale[4] = {1.0, 1.0, 1.0, 0.0};
      Set_Querschnitt_Result_Scale(scale);
      iteration_flags = 0;
      warping = 0;
    } else {
      law.flags |= Law_Initial_Planes;
      mode |= 0x10000;
      iteration_flags = 4;
      warping = 1;
    }
    Set_Querschnitt_Calc_Mode(mode);
    Set_Querschnitt_Law_Options(section, &law);

    // Forces in the input axes, moments about the origin.
    DWQB_PLO_Forces Ft = *F;
    double ca = cos(opt.alpha), sa = sin(opt.alpha);
    if (opt.alpha != 0.0) {
      Ft.Vy = F->Vy * ca - F->Vz * sa;
      Ft.Vz = F->Vz * ca + F->Vy * sa;
      Ft.My = F->My * ca - F->Mz * sa;
      Ft.Mz = F->Mz * ca + F->My * sa;
    }
    Ft.My += opt.z_ref * F->N;
    Ft.Mz -= opt.y_ref * F->N;

    if (!Calc_TSG_Shear_Result(&Ft, tree, M->plastic.fy, &S, 0, 0) || !S) break;
    double r = S->max_ratio;
    double tol = opt.tolerance < 1e-6 ? 1e-6 : opt.tolerance;
    double small = 0.01 * tol;
    PLO_Search search;
    memset(&search, 0, sizeof(search));
    search.forces = &Ft;
    search.material = M;
    search.iteration = &iteration;
    search.shear = S;
    search.warping = warping;
    search.iteration_flags = iteration_flags;

    PLO_Point final;
    int32_t bits = 0;
    double f_tau = 0.0, factor = 0.0;
    int found = 0, single = 0;
    if (opt.flags & DWQB_PLO_Single_Step) {
      if (r >= small) {
        double x = 1.0 / r;
        if (x > 1.0) x = (sqrt(x) - 1.0) / 2.0 + 1.0;
        if (Evaluate(search, x, &final, 0) && final.res.load_factor >= 1.0) {
          f_tau = (final.fl & DWQB_PLO_Flag_No_Normal) ? 1.0 / r : x;
          factor = x;
          found = single = 1;
        }
      } else if (Evaluate(search, 0.0, &final, 0)) {
        bits |= DWQB_PLO_Flag_No_Shear;
        f_tau = 100.0 / tol;
        factor = 0.0;
        found = single = 1;
      }
    }
    if (!found) {
      PLO_Point start;
      if (!Evaluate(search, 0.0, &start, 0)) break;
      if ((start.fl & DWQB_PLO_Flag_No_Normal) || start.res.load_factor > 100.0 / tol) {
        final = start;
        if (r >= small) {
          f_tau = factor = 1.0 / r;
          bits |= DWQB_PLO_Flag_No_Normal;
        } else {
          bits |= DWQB_PLO_Flag_No_Normal | DWQB_PLO_Flag_No_Shear;
          f_tau = 100.0 / tol;
          factor = 0.0;
        }
      } else if (r < small) {
        final = start;
        bits |= DWQB_PLO_Flag_No_Shear;
        f_tau = 100.0 / tol;
        factor = 0.0;
      } else {
        if (!Search_Shear_Factor(search, r, start, tol, small, &final)) break;
        f_tau = factor = final.x;
      }
    }

    // Finish: the laws of the limit state stay in the section.
    if (!Get_DWQB_PLO_TSG_Querschnitt(&M->plastic, S, factor)) break;
    memset(R, 0, sizeof(*R));
    R->flags = final.fl | bits | DWQB_PLO_Flag_Ran | (no_warping ? DWQB_PLO_Flag_No_Warping : 0);
    double f_sigma = final.res.load_factor;
    R->f_tau = f_tau;
    R->f_sigma = f_sigma;
    R->f_min = f_tau < f_sigma ? f_tau : f_sigma;
    R->U = R->f_min <= 0.0 ? 1e6 : 1.0 / R->f_min;
    if (single) {
      R->flags |= DWQB_PLO_Flag_Single_Step;
      if (f_tau <= 0.0) {
        R->U = f_sigma <= 0.0 ? 1e6 : fmax(1.0 / f_sigma, 1e6);
      } else {
        double u_tau = 1.0 / f_tau;
        if (f_sigma <= 0.0) {
          R->U = fmax(u_tau, 1e6);
        } else {
          double u_sigma = 1.0 / f_sigma;
          if (u_tau < 1.0 && u_sigma < 1.0)
            u_sigma = sqrt(u_tau * u_tau + (1.0 - u_tau * u_tau) * u_sigma * u_sigma);
          R->U = fmax(u_tau, u_sigma);
        }
      }
    }
    if (!(R->flags & DWQB_PLO_Flag_No_Normal)) {
      R->plane = final.res.plane;
      Neutral_Axis axis;
      memset(&axis, 0, sizeof(axis));
      Calc_Neutral_Axis_Of_Strain_Plane(section, &R->plane, &axis);
      R->axis_angle = axis.angle;
      R->y0 = 100.0 * axis.y;
      R->z0 = 100.0 * axis.z;
      double res[4] = {final.res.resultants.N, final.res.resultants.My, final.res.resultants.Mz,
                       final.res.resultants.W};
      if (no_warping) {
        // Resultants of the limit plane with the warping planes active.
        Law_Options with = law;
        with.flags |= Law_Initial_Planes;
        Set_Querschnitt_Law_Options(section, &with);
        Set_Querschnitt_Calc_Mode(mode | 0x10000);
        Set_Querschnitt_Result_Scale(nullptr);
        Calc_Querschnitt_Resultants(section, &R->plane, 1.0, res);
        const double scale[4] = {1.0, 1.0, 1.0, 0.0};
        Set_Querschnitt_Result_Scale(scale);
        Set_Querschnitt_Calc_Mode(mode);
        Set_Querschnitt_Law_Options(section, &law);
      }
      R->N = res[0];
      R->B = 10000.0 * res[3];
      double My = 100.0 * res[1] - opt.z_ref * R->N;
      double Mz = 100.0 * res[2] + opt.y_ref * R->N;
      if (opt.alpha != 0.0) {
        R->My = My * ca + Mz * sa;
        R->Mz = Mz * ca - My * sa;
      } else {
        R->My = My;
        R->Mz = Mz;
      }
    }
    if (!(R->flags & DWQB_PLO_Flag_No_Shear)) {
      R->Vy = F->Vy * f_tau;
      R->Vz = F->Vz * f_tau;
      R->T = F->T * f_tau;
      R->Tw = F->Tw * f_tau;
    }

    if (V) {
      int32_t n = S->count;
      if (!lines) {
        lines = static_cast<DWQB_PLO_Line_Results *>(
            Zek_Malloc(__FILE__, __LINE__, "plo lines", sizeof(DWQB_PLO_Line_Results)));
        if (!lines) {
          Fail_Result(R);
          break;
        }
        lines->items = nullptr;
        lines->count = 0;
        lines->capacity = 0;
      }
      if (lines->capacity < n) {
        void *items = Zek_Realloc(__FILE__, __LINE__, "plo lines", lines->items,
                                  (size_t)n * sizeof(DWQB_PLO_Line_Result));
        if (!items) {
          Fail_Result(R);
          break;
        }
        lines->items = static_cast<DWQB_PLO_Line_Result *>(items);
        lines->capacity = n;
      }
      for (int32_t i = 0; i < n; i++) {
        DWQB_PLO_Line_Result &item = lines->items[i];
        const DWQB_TSG_Line *record = i < tree->count ? &tree->records[i] : nullptr;
        item.id = record ? record->id : S->entries[i].id;
        item.kind = record ? record->kind : 0;
        item.shear = S->entries[i];
        item.A = record ? record->A : 0.0;
      }
      lines->count = n;
      *V = lines;
      lines = nullptr;
    }
    done = 1;
  } while (0);

  Restore_Settings(&st);
  Free_DWQB_TSG_Tree(tree);
  Free_TSG_Result(S);
  Free_DWQB_PLO_Line_Results(lines);
  return done;
}

// ---------------------------------------------------------------- hooks

void *Get_DWQB_PLO_Handle(const DWQB_Plastic_Material *m) {
  DWQB_Model &model = DWQB_Model_State;
  if (!m || !model.extended_mode) return nullptr;
  DWQB_PLO_Hooks *hooks = model.plo_hooks;
  if (fabs(Hook_Fy - m->fy) > 1e-8) {
    if (model.plastic_handle && hooks && hooks->release)
      hooks->release(model.plastic_handle, hooks->user);
    model.plastic_handle = nullptr;
    Hook_Fy = m->fy;
  } else {
    if (model.plastic_flags & DWQB_Plastic_Hook_Failed) return nullptr;
    if (model.plastic_handle) return model.plastic_handle;
  }
  model.plastic_flags |= DWQB_Plastic_Hook_Failed;
  if (hooks && hooks->create) {
    model.plastic_handle = hooks->create(m, hooks->user);
    if (model.plastic_handle) model.plastic_flags &= ~DWQB_Plastic_Hook_Failed;
    return model.plastic_handle;
  }
  return nullptr;
}

int Call_DWQB_PLO_Solve(void *handle, const DWQB_PLO_Options *O, const DWQB_PLO_Forces *F,
                        const DWQB_PLO_Material *M, DWQB_PLO_Result *R, DWQB_PLO_Line_Results **V) {
  DWQB_PLO_Hooks *hooks = DWQB_Model_State.plo_hooks;
  if (!hooks || !hooks->solve) return 0;
  return hooks->solve(handle, O, F, M, R, V, hooks->user);
}

DWQB_PLO_Hooks *Register_DWQB_PLO_Hooks(DWQB_PLO_Hooks *hooks) {
  DWQB_PLO_Hooks *before = DWQB_Model_State.plo_hooks;
  DWQB_Model_State.plo_hooks = hooks;
  return before;
}

void Clear_DWQB_PLO_Hooks(void) {
  DWQB_Model &model = DWQB_Model_State;
  if (model.plastic_handle && model.plo_hooks && model.plo_hooks->release)
    model.plo_hooks->release(model.plastic_handle, model.plo_hooks->user);
  model.plastic_handle = nullptr;
  model.plastic_flags &= ~DWQB_Plastic_Hook_Failed;
  Hook_Fy = 0.0;
}
