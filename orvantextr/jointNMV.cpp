// N-M-V interaction of a joint solved by lp_solve: one model per call.
#include "orvantextr/jointNMV.h"

#include "zeklib/zekalloc.h"

#include <dlfcn.h>
#include <lp_lib.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

// lp_solve's handle of an external BLAS library, null while its own routines
// serve (declared by the library's BLAS module, not by its headers).
extern "C" void *hBLAS;

namespace {

const char *const Source = "orvantextr/jointNMV";

// Rounds a byte size up to the next multiple of 8, so that what follows in the same block is
// aligned for doubles and pointers: 13 becomes (13 + 7) & ~7 = 16, and 16 stays 16.
size_t Align8(size_t size) {
  return (size + 7) & ~static_cast<size_t>(7);
}

// A negative count becomes 0, because the casts to size_t in the allocation sizes would turn it
// into a huge number.
int NonNegative(int count) {
  return count < 0 ? 0 : count;
}

// Element counts of the result's nine double arrays and six state-word arrays.
size_t Result_Doubles(int nT, int nC, int nGT, int nGC) {
  // Must agree with the pointer walk in New_JointNMV_Result, since Reset_JointNMV_Result clears
  // this many doubles starting at tensionForce.
  return static_cast<size_t>(5 * nT + 2 * nC + nGT + nGC);
}
// The same contract for the state words, counted from tensionState.
size_t Result_Words(int nT, int nC, int nGT, int nGC) {
  return static_cast<size_t>(3 * nT + nC + nGT + nGC);
}

// An item exactly on the axis gives 0 and so belongs to neither side; the axis search counts on
// this when it matches sides against g and -g.
int32_t Side(double z, double c) {
  return z > c ? 1 : (z < c ? -1 : 0);
}

// Index range of a group clipped to the item array.
void Group_Range(const JointNMV_Group *group, int count, int *first, int *last) {
  *first = group->first < 0 ? 0 : group->first;
  *last = group->last >= count ? count - 1 : group->last;
}

// Marks the groups of one family: own bit, empty range, zero resistance, no item in.
int Prepare_Groups(const JointNMV_Group *groups, int nGroups, int32_t *groupState,
                   int32_t *itemState, int nItems) {
  for (int g = 0; g < nGroups; g++) {
    const JointNMV_Group *group = &groups[g];
    // Tested before the resistance, so a group that is switched off or has an empty range does not
    // take its items out even if its F_Rd is zero.
    if ((group->flags & JOINTNMV_OUT) || group->last < group->first) {
      groupState[g] = JOINTNMV_OUT;
      continue;
    }
    int first, last;
    Group_Range(group, nItems, &first, &last);
    // A group that can carry nothing forces all its items to zero, so they are taken out here and
    // get no column later.
    if (group->F_Rd <= 0.0) {
      for (int i = first; i <= last; i++) itemState[i] |= JOINTNMV_OUT;
      groupState[g] = JOINTNMV_OUT;
    }
  }
  // A second pass is needed because ranges may overlap: a group late in the list with zero
  // resistance can empty one that was visited earlier. Only groups with an item still in are
  // counted, and each of them becomes one row of the program.
  int active = 0;
  for (int g = 0; g < nGroups; g++) {
    if (groupState[g] & JOINTNMV_OUT) continue;
    int first, last, any = 0;
    Group_Range(&groups[g], nItems, &first, &last);
    for (int i = first; i <= last; i++)
      if (!(itemState[i] & JOINTNMV_OUT)) any = 1;
    if (!any)
      groupState[g] = JOINTNMV_OUT;
    else
      active++;
  }
  return active;
}

// Sum of the forces of a group's range divided by its resistance.
void Group_Utilisations(const JointNMV_Group *groups, int nGroups, const int32_t *groupState,
                        const double *force, int nItems, double *util) {
  // Skipped groups keep the 0 left by the reset. Items that are out need no test in the sum, as
  // their force is still 0.
  for (int g = 0; g < nGroups; g++) {
    if ((groupState[g] & JOINTNMV_OUT) || groups[g].F_Rd == 0.0) continue;
    int first, last;
    Group_Range(&groups[g], nItems, &first, &last);
    double sum = 0.0;
    for (int i = first; i <= last; i++) sum += force[i];
    util[g] = sum / groups[g].F_Rd;
  }
}

// make_lp probes for an external BLAS library whenever none is loaded: a
// dlopen of "libmyBLAS.so" that searches the library path and fails, dearer
// than solving a joint's program. The handle of the program itself stands in
// for that library during one program, so the probe is skipped and lp_solve
// keeps its own BLAS routines as after a failed probe; delete_lp gives the
// handle back and leaves the library as it was.
lprec *Make_LP(int columns) {
  if (hBLAS == nullptr) hBLAS = dlopen(nullptr, RTLD_LAZY);
  return make_lp(0, columns);
}

// Common exit once the work block exists: records the status, releases the program and the block,
// and returns 0 so that callers can write "return Fail(...)". The column index arrays lie inside
// work and go with it.
int Fail(JointNMV_Result *result, int32_t status, lprec *lp, void *work) {
  result->status = status;
  if (lp != nullptr) delete_lp(lp);
  Zek_Free(Source, __LINE__, "work", work);
  return 0;
}

} // namespace

// Header, items and groups share one block, so a single Zek_Free releases everything and the array
// pointers must never be freed on their own. Tension items come first with the compression items
// directly behind them, and the groups follow in the same way. The counts are fixed for the life
// of the model.
JointNMV_Model *New_JointNMV_Model(int nT, int nC, int nGT, int nGC) {
  nT = NonNegative(nT);
  nC = NonNegative(nC);
  nGT = NonNegative(nGT);
  nGC = NonNegative(nGC);
  size_t head = Align8(sizeof(JointNMV_Model));
  size_t items = Align8(sizeof(JointNMV_Component) * static_cast<size_t>(nT + nC));
  size_t groups = sizeof(JointNMV_Group) * static_cast<size_t>(nGT + nGC);
  char *block = static_cast<char *>(Zek_Malloc(Source, __LINE__, "model", head + items + groups));
  if (block == nullptr) return nullptr;
  JointNMV_Model *model = reinterpret_cast<JointNMV_Model *>(block);
  // Only the header is cleared here; the arrays get their values from the reset below, which needs
  // the counts and pointers to be set first.
  std::memset(model, 0, sizeof(JointNMV_Model));
  model->nT = nT;
  model->nC = nC;
  model->nGT = nGT;
  model->nGC = nGC;
  model->tension = reinterpret_cast<JointNMV_Component *>(block + head);
  model->compression = model->tension + nT;
  model->tensionGroups = reinterpret_cast<JointNMV_Group *>(block + head + items);
  model->compressionGroups = model->tensionGroups + nGT;
  Reset_JointNMV_Model(model);
  return model;
}

// Restores defaults but keeps the counts and array pointers, so a model can be refilled without a
// new allocation. With kT = 1/1.4 and kV = 1, a row at full tension keeps 1 - 0.714 = 0.286 of its
// shear resistance.
void Reset_JointNMV_Model(JointNMV_Model *model) {
  if (model == nullptr) return;
  model->flags = 0;
  model->kV = 1.0;
  model->kT = 1.0 / 1.4;
  model->tol = 1e-6;
  model->referenceRow = 0;
  model->zc = 0.0;
  model->axisDirection = 1;
  model->axisPosition = 0.0;
  JointNMV_Component blank = {0.0, 0.0, 0.0, 100000.0, 0};
  for (int i = 0; i < model->nT; i++) model->tension[i] = blank;
  for (int j = 0; j < model->nC; j++) model->compression[j] = blank;
  // A blank group is not neutral: all zero, it spans index 0 with no resistance, and
  // Prepare_Groups would take item 0 out. Each group has to be filled in or flagged JOINTNMV_OUT
  // before solving.
  JointNMV_Group none = {0.0, 0, 0, 0};
  for (int g = 0; g < model->nGT; g++) model->tensionGroups[g] = none;
  for (int g = 0; g < model->nGC; g++) model->compressionGroups[g] = none;
  Clear_JointNMV_Forces(model);
}

// Zeroes the load increments and the constant forces only, leaving geometry, resistances and
// settings for the next load case. The model is returned so that the call can be nested.
JointNMV_Model *Clear_JointNMV_Forces(JointNMV_Model *model) {
  if (model == nullptr) return nullptr;
  model->dN = model->dM = model->dV = 0.0;
  model->N0 = model->M0 = model->V0 = 0.0;
  return model;
}

void Free_JointNMV_Model(JointNMV_Model *model) {
  if (model != nullptr) Zek_Free(Source, __LINE__, "model", model);
}

// One block again: header, then all doubles, then all state words. The doubles come before the
// 32-bit words so that both are aligned without padding between them.
JointNMV_Result *New_JointNMV_Result(int nT, int nC, int nGT, int nGC) {
  nT = NonNegative(nT);
  nC = NonNegative(nC);
  nGT = NonNegative(nGT);
  nGC = NonNegative(nGC);
  size_t head = Align8(sizeof(JointNMV_Result));
  size_t doubles = sizeof(double) * Result_Doubles(nT, nC, nGT, nGC);
  size_t words = sizeof(int32_t) * Result_Words(nT, nC, nGT, nGC);
  char *block = static_cast<char *>(Zek_Malloc(Source, __LINE__, "result", head + doubles + words));
  if (block == nullptr) return nullptr;
  JointNMV_Result *result = reinterpret_cast<JointNMV_Result *>(block);
  std::memset(result, 0, sizeof(JointNMV_Result));
  result->nT = nT;
  result->nC = nC;
  result->nGT = nGT;
  result->nGC = nGC;
  double *d = reinterpret_cast<double *>(block + head);
  result->tensionForce = d;
  // Each step advances by the length of the array before it, not of the one being set. With nT =
  // 3, nC = 2 and no groups the doubles start at 0, 3, 5, 8, 11, 13, 16, 16, 16 and end at 19 =
  // 5*3 + 2*2.
  result->compressionForce = (d += nT);
  result->shearForce = (d += nC);
  result->tensionUtil = (d += nT);
  result->compressionUtil = (d += nT);
  result->shearUtil = (d += nC);
  result->tensionGroupUtil = (d += nT);
  result->compressionGroupUtil = (d += nGT);
  result->interactionUtil = (d += nGC);
  int32_t *s = reinterpret_cast<int32_t *>(block + head + doubles);
  result->tensionState = s;
  result->compressionState = (s += nT);
  result->shearState = (s += nC);
  result->tensionGroupState = (s += nT);
  result->compressionGroupState = (s += nGT);
  result->interactionState = (s += nGC);
  Reset_JointNMV_Result(result);
  return result;
}

// Needs the counts and array pointers in place and keeps them. The active counts start at the full
// counts, so a solve that returns before sorting the items out leaves them at those values.
void Reset_JointNMV_Result(JointNMV_Result *r) {
  if (r == nullptr) return;
  int nT = r->nT, nC = r->nC, nGT = r->nGT, nGC = r->nGC;
  r->flags = 0;
  r->status = 0;
  r->activeTension = nT;
  r->activeCompression = nC;
  r->activeShear = nT;
  r->activeTensionGroups = nGT;
  r->activeCompressionGroups = nGC;
  r->activeInteraction = nT;
  r->axisDirection = 1;
  r->axisPosition = 0.0;
  r->N = r->M = r->V = 0.0;
  r->dN = r->dM = r->dV = r->N0 = r->M0 = r->V0 = 0.0;
  r->VI = r->VII = r->VIII = 0.0;
  r->residualN = r->residualM = r->residualV = 0.0;
  r->sumT = r->sumC = r->zT = r->zC = r->leverArm = 0.0;
  r->U = 0.0;
  r->lambda = 0.0;
  // One call clears all nine arrays because they lie back to back from tensionForce on; the state
  // words are cleared likewise. The solver relies on these zeros, as it only adds bits to the
  // states and skips items that are out.
  std::memset(r->tensionForce, 0, sizeof(double) * Result_Doubles(nT, nC, nGT, nGC));
  std::memset(r->tensionState, 0, sizeof(int32_t) * Result_Words(nT, nC, nGT, nGC));
}

void Free_JointNMV_Result(JointNMV_Result *result) {
  if (result != nullptr) Zek_Free(Source, __LINE__, "result", result);
}

// Only OPTIMAL maps to JOINTNMV_OK. Codes not listed, SUBOPTIMAL among them, end as
// JOINTNMV_LPFAILED, so Solve_JointNMV uses no result that lp_solve does not call optimal.
int32_t JointNMV_Solve_Status(int solveReturn) {
  switch (solveReturn) {
  case OPTIMAL:
    return JOINTNMV_OK;
  case NOMEMORY:
    return JOINTNMV_NOMEMORY;
  case INFEASIBLE:
    return JOINTNMV_INFEASIBLE;
  case UNBOUNDED:
    return JOINTNMV_UNBOUNDED;
  case DEGENERATE:
    return JOINTNMV_DEGENERATE;
  case NUMFAILURE:
  case ACCURACYERROR:
    return JOINTNMV_NUMFAILURE;
  default:
    return JOINTNMV_LPFAILED;
  }
}

// Finds the axis of a linear force distribution w * (z - m) by trial. Every active item offers two
// trial axes, just below and just above it; each fixes which items carry, from which the axis m in
// equilibrium with N and M follows. The trial with the fewest items on different sides of c and m
// wins, and 0 such items means that assumption and result agree. Any output pointer may be null.
int jointNMV_Neutral_Axis_Elastic(const JointNMV_Model *model, double step, double *position,
                                  int32_t *direction, int32_t *state) {
  if (model == nullptr) {
    if (position != nullptr) *position = 0.0;
    if (direction != nullptr) *direction = 0;
    if (state != nullptr) *state = 0;
    return 0;
  }
  // Only the ratio of N to M matters for the axis. Without constant forces the small factor
  // cancels and the increments alone set the direction; with them the constant forces dominate and
  // the increments merely tip the balance.
  const double N = model->N0 + 1e-6 * model->dN;
  const double M = model->M0 + 1e-6 * model->dM;
  double best = 0.0;
  int32_t bestDir = 0;
  // One more than the largest possible mismatch, so the first trial is always accepted. With no
  // active item at all, position and direction stay 0 and the state reports bit 1.
  int wrong = model->nT + model->nC + 1;
  int same = 0;
  for (int pass = 0; pass < 2; pass++) {
    const JointNMV_Component *items = pass == 0 ? model->tension : model->compression;
    int count = pass == 0 ? model->nT : model->nC;
    for (int k = 0; k < count; k++) {
      if (items[k].flags & JOINTNMV_OUT) continue;
      for (int sign = -1; sign <= 1; sign += 2) {
        // The offset keeps the item itself off the trial axis, where Side would give 0 and it
        // would carry in neither case.
        double c = items[k].z + sign * step;
        int32_t g = (M - c * N >= 0.0) ? 1 : -1;
        // Items carrying force for (c, g): tension on the g side, compression opposite.
        double S1 = 0.0, S0 = 0.0;
        for (int p = 0; p < 2; p++) {
          const JointNMV_Component *list = p == 0 ? model->tension : model->compression;
          int n = p == 0 ? model->nT : model->nC;
          int32_t want = p == 0 ? g : -g;
          for (int i = 0; i < n; i++) {
            if (list[i].flags & JOINTNMV_OUT) continue;
            if (Side(list[i].z, c) != want) continue;
            // Requiring sum(w*(z-m)*z) / sum(w*(z-m)) = M/N and solving for m gives m = sum(e*z) /
            // sum(e) with e = w*(M - N*z). For N = 0, a tension item at z = 0.1 with w = 1 and a
            // compression item at z = -0.1 with w = 3 give m = (0.1 - 0.3) / 4 = -0.05.
            double e = list[i].w * (M - N * list[i].z);
            S1 += e * list[i].z;
            S0 += e;
          }
        }
        double m;
        // Avoids dividing by a vanishing sum: the axis is then put far outside the joint. This
        // also covers a trial in which no item carries, where both sums are 0 and m becomes 1e10.
        if (std::fabs(S1) * 1e-10 >= std::fabs(S0))
          m = S0 < 0.0 ? -1e10 : 1e10;
        else
          m = S1 / S0;
        int l = 0;
        for (int p = 0; p < 2; p++) {
          const JointNMV_Component *list = p == 0 ? model->tension : model->compression;
          int n = p == 0 ? model->nT : model->nC;
          for (int i = 0; i < n; i++) {
            if (list[i].flags & JOINTNMV_OUT) continue;
            if (Side(list[i].z, c) != Side(list[i].z, m)) l++;
          }
        }
        if (l < wrong) {
          best = m;
          bestDir = g;
          wrong = l;
          same = 0;
        } else if (l == wrong && std::fabs(best - m) > 1e-6) {
          // Another axis fits equally well. An axis whose own moment sign agrees with its
          // direction beats one where it does not; between equals the one with the larger tension
          // side is preferred, which is the lower m for g = 1 and the higher m for g = -1.
          same++;
          int32_t db = (M - N * best >= 0.0) ? 1 : -1;
          int32_t dm = (M - N * m >= 0.0) ? 1 : -1;
          bool preferred = g > 0 ? m < best : m > best;
          if (dm != g) {
            if (bestDir != db && preferred) {
              best = m;
              bestDir = g;
            }
          } else if (bestDir != db || preferred) {
            best = m;
            bestDir = g;
            if (db != g) same = 0;
          }
        }
      }
    }
  }
  // Bit 1: even the best axis leaves items on the wrong side. Bit 2: an equally good but different
  // axis was met. State 0 means neither, and then nothing is printed.
  int32_t st = (wrong > 0 ? 1 : 0) + (same > 0 ? 2 : 0);
  if (st != 0)
    std::printf("jointNMV_Neutral_Axis_Elastic: M0 = %.4f, N0 = %.4f, dM = %.4f, dN = %.4f, "
                "h = %.4f, dir = %d, wrong = %d, same = %d\n",
                model->M0, model->N0, model->dM, model->dN, best, bestDir, wrong, same);
  if (position != nullptr) *position = best;
  if (direction != nullptr) *direction = bestDir;
  if (state != nullptr) *state = st;
  return 1;
}

// Finds the largest lambda for which the item forces balance F0 + lambda * dF within all
// resistances. Loads and geometry first decide which items, groups and components take part; the
// rest become columns and rows of a linear program, and its solution is turned into forces,
// utilisations and shear resistances. Returns 1 when solved or when there is nothing to solve, 0
// on failure with the reason in status. The result must have been created with the same four
// counts as the model.
int Solve_JointNMV(const JointNMV_Model *model, JointNMV_Result *result) {
  if (result == nullptr) return 0;
  Reset_JointNMV_Result(result);
  if (model == nullptr || model->nT != result->nT || model->nC != result->nC ||
      model->nGT != result->nGT || model->nGC != result->nGC) {
    result->status = JOINTNMV_BADARGS;
    return 0;
  }
  const int nT = model->nT, nC = model->nC;
  if (nT + nC < 1) return 1;
  const JointNMV_Component *T = model->tension;
  const JointNMV_Component *C = model->compression;
  JointNMV_Result *r = result;
  r->dN = model->dN;
  r->dM = model->dM;
  r->dV = model->dV;
  r->N0 = model->N0;
  r->M0 = model->M0;
  r->V0 = model->V0;
  // The shear variables have lp_solve's default lower bound of 0, so shear is solved along the
  // direction of dV and s puts the sign back into shearForce. dV = -20 with V0 = 5 becomes adV =
  // 20 and V0s = -5.
  const double s = model->dV < 0.0 ? -1.0 : 1.0;
  const double adV = std::fabs(model->dV);
  const double V0s = s * model->V0;
  const double tol = model->tol < 0.0 ? 0.0 : model->tol;

  int32_t flags = model->flags;
  bool smallN = std::fabs(model->dN) <= tol, smallM = std::fabs(model->dM) <= tol;
  // A component without a noticeable increment cannot define a load direction. It is held at its
  // constant value while the other one grows: dN = 0, dM = 10, N0 = -50 keeps N at -50. If neither
  // grows, normal force and moment are left out altogether.
  if (smallN && smallM)
    flags |= JOINTNMV_NO_NM;
  else if (smallN)
    flags |= JOINTNMV_HELD_N;
  else if (smallM)
    flags |= JOINTNMV_HELD_M;
  // Unlike N and M, shear without an increment is dropped and not held, so V0 then has no
  // influence on the program.
  if (adV <= tol) flags |= JOINTNMV_HELD_V | JOINTNMV_NO_SHEAR;
  if (flags & (JOINTNMV_NO_NM | JOINTNMV_NO_SHEAR)) flags |= JOINTNMV_NO_INTERACTION;

  const int rr = model->referenceRow;
  const bool refConsidered = (model->flags & JOINTNMV_REFERENCE_ROW) && rr >= 0 && rr < nT;
  double zr = 0.0, wr = 100000.0, B = 0.0;
  if (refConsidered) {
    zr = T[rr].z;
    wr = T[rr].w;
    // Signed distance from the reference row to zc; its sign tells on which side of the reference
    // row the other rows count.
    B = model->zc - zr;
  }
  // Stored before the early return so that the caller can see why nothing was solved; stored again
  // further down once the item states have had their effect.
  r->flags = flags;
  if ((flags & JOINTNMV_NO_NM) && (flags & JOINTNMV_NO_SHEAR)) return 1;

  const bool elastic = (flags & JOINTNMV_ELASTIC) != 0;
  double h = 0.0;
  int32_t d = 1;
  if (elastic) {
    h = model->axisPosition;
    d = model->axisDirection;
    if (flags & JOINTNMV_ELASTIC_AXIS) jointNMV_Neutral_Axis_Elastic(model, 1e-6, &h, &d, nullptr);
    r->axisPosition = h;
    r->axisDirection = d;
  } else {
    flags &= ~(JOINTNMV_ELASTIC | JOINTNMV_ELASTIC_AXIS);
  }

  // Tension items and their shear variables.
  for (int i = 0; i < nT; i++) {
    // The item's own flag removes tension and shear together. The later tests remove tension
    // alone, and shear follows only if the item carries JOINTNMV_SHEAR_GOES or has no shear
    // resistance.
    if (T[i].flags & JOINTNMV_OUT) {
      r->tensionState[i] = JOINTNMV_OUT | JOINTNMV_SHEAR_GOES;
      r->shearState[i] = JOINTNMV_OUT;
      continue;
    }
    bool placedOut = false;
    if (refConsidered && i != rr) {
      // Rows level with zc or past it, seen from the reference row, take no tension. With zr = 0.1
      // and zc = 0.5 a row at 0.5 is out and one at 0.4 stays.
      if (B >= 0.0 ? T[i].z >= model->zc : T[i].z <= model->zc) placedOut = true;
    }
    // Tension is allowed strictly on the d side of the axis, compression strictly on the other. An
    // item on the axis carries neither, and a direction of 0 excludes every item.
    if (elastic && !((T[i].z > h && d > 0) || (T[i].z < h && d < 0))) placedOut = true;
    if (placedOut) {
      r->tensionState[i] |= JOINTNMV_OUT;
      if (T[i].flags & JOINTNMV_SHEAR_GOES) {
        r->tensionState[i] |= JOINTNMV_SHEAR_GOES;
        r->shearState[i] = JOINTNMV_OUT;
      }
    }
    if (T[i].F_Rd <= 0.0) r->tensionState[i] |= JOINTNMV_OUT;
    if (T[i].V_Rd <= 0.0) {
      r->tensionState[i] |= JOINTNMV_SHEAR_GOES;
      r->shearState[i] = JOINTNMV_OUT;
    }
  }
  for (int j = 0; j < nC; j++) {
    bool out = (C[j].flags & JOINTNMV_OUT) || C[j].F_Rd <= 0.0;
    if (elastic && !((C[j].z < h && d > 0) || (C[j].z > h && d < 0))) out = true;
    if (out) r->compressionState[j] = JOINTNMV_OUT;
  }
  // Has to run after the item states are set and before items are counted: groups look at those
  // states and may take further items out. A tension item lost this way keeps its shear.
  r->activeTensionGroups =
      Prepare_Groups(model->tensionGroups, model->nGT, r->tensionGroupState, r->tensionState, nT);
  r->activeCompressionGroups = Prepare_Groups(model->compressionGroups, model->nGC,
                                              r->compressionGroupState, r->compressionState, nC);
  int nTa = 0, nCa = 0, nVa = 0, nIa = 0;
  for (int i = 0; i < nT; i++) {
    bool tIn = !(r->tensionState[i] & JOINTNMV_OUT), vIn = !(r->shearState[i] & JOINTNMV_OUT);
    if (tIn) nTa++;
    if (vIn) nVa++;
    if (tIn && vIn)
      nIa++;
    else
      r->interactionState[i] = JOINTNMV_OUT;
  }
  for (int j = 0; j < nC; j++)
    if (!(r->compressionState[j] & JOINTNMV_OUT)) nCa++;
  r->activeTension = nTa;
  r->activeCompression = nCa;
  r->activeShear = nVa;
  r->activeInteraction = nIa;

  // The reference-row rule applies only with further active rows towards zc.
  int a = 0;
  // Active rows from the level of the reference row towards zc, the reference row itself excluded.
  // The same test counts the rows here and later writes them, so the count matches.
  auto towards = [&](int i) {
    return i != rr && !(r->tensionState[i] & JOINTNMV_OUT) &&
           (B >= 0.0 ? T[i].z >= zr : T[i].z <= zr);
  };
  if (refConsidered && !(r->tensionState[rr] & JOINTNMV_OUT))
    for (int i = 0; i < nT; i++)
      if (towards(i)) a++;
  if (a > 0)
    flags |= JOINTNMV_REFERENCE_ROW;
  else
    flags &= ~(JOINTNMV_REFERENCE_ROW | JOINTNMV_REFERENCE_WEIGHTED);

  // Repeats the earlier flag logic, because items taken out in between may have left no force or
  // no shear variable.
  if (nTa + nCa == 0) flags |= JOINTNMV_NO_NM;
  if (nVa == 0) flags |= JOINTNMV_NO_SHEAR;
  if (flags & (JOINTNMV_NO_NM | JOINTNMV_NO_SHEAR)) flags |= JOINTNMV_NO_INTERACTION;
  if (nIa == 0) flags |= JOINTNMV_NO_INTERACTION;
  r->flags = flags;
  if ((flags & JOINTNMV_NO_NM) && (flags & JOINTNMV_NO_SHEAR)) return 1;
  const bool shearOnly = (flags & JOINTNMV_NO_NM) != 0;
  const bool shearIn = !(flags & JOINTNMV_NO_SHEAR);
  const bool interaction = !(flags & JOINTNMV_NO_INTERACTION);

  // Column numbers from 1: tension, compression, then shear variables.
  const int nMaps = 2 * nT + nC;
  int nCols = shearOnly ? nVa : nTa + nCa + (shearIn ? nVa : 0);
  int longest = nCols > 2 ? nCols : 2;
  // One block for the dense row, the sparse column numbers and the three maps, with the doubles
  // first for alignment. The row has nCols + 1 entries because lp_solve numbers columns from 1 in
  // dense rows.
  size_t bytes = sizeof(double) * static_cast<size_t>(nCols + 1) +
                 sizeof(int) * static_cast<size_t>(longest + nMaps);
  void *work = Zek_Malloc(Source, __LINE__, "work", bytes);
  if (work == nullptr) {
    r->status = JOINTNMV_NOMEMORY;
    return 0;
  }
  REAL *row = static_cast<REAL *>(work);
  int *colno = reinterpret_cast<int *>(row + nCols + 1);
  int *colT = colno + longest, *colC = colT + nT, *colV = colC + nC;
  // A map entry of 0 means that the item has no column, which is what all later tests of colT,
  // colC and colV ask. For nT = 2 and nC = 1 with only tension item 0 out, colT is {0, 1}, colC
  // {2} and colV {3, 4}.
  int next = 1;
  for (int i = 0; i < nT; i++)
    colT[i] = (!shearOnly && !(r->tensionState[i] & JOINTNMV_OUT)) ? next++ : 0;
  for (int j = 0; j < nC; j++)
    colC[j] = (!shearOnly && !(r->compressionState[j] & JOINTNMV_OUT)) ? next++ : 0;
  for (int i = 0; i < nT; i++)
    colV[i] = (shearIn && !(r->shearState[i] & JOINTNMV_OUT)) ? next++ : 0;

  const bool heldN = !shearOnly && (flags & JOINTNMV_HELD_N);
  const bool heldM = !shearOnly && (flags & JOINTNMV_HELD_M);
  const bool heldV = shearIn && (flags & JOINTNMV_HELD_V);
  const int nComp = shearOnly ? 1 : 2 + (shearIn ? 1 : 0);
  const int nHeld = (heldN ? 1 : 0) + (heldM ? 1 : 0) + (heldV ? 1 : 0);
  // Each held component takes one row and k free ones take k - 1 direction rows, hence nComp - 1
  // unless all are held. N, M and V with N held: one equality plus one direction row makes 2.
  int nRows = (shearOnly ? 0 : r->activeTensionGroups + r->activeCompressionGroups) +
              (interaction ? nIa : 0) + (nHeld == nComp ? nComp : nComp - 1) + a;

  lprec *lp = Make_LP(nCols);
  if (lp == nullptr) return Fail(r, JOINTNMV_NOMEMORY, nullptr, work);
  set_maxim(lp);
  set_verbose(lp, 1);
  // Together with the default lower bound of 0 this lets tension items only pull and compression
  // items only push, each up to its resistance.
  for (int i = 0; i < nT; i++)
    if (colT[i] && !set_upbo(lp, colT[i], T[i].F_Rd)) return Fail(r, JOINTNMV_LPFAILED, lp, work);
  for (int j = 0; j < nC; j++)
    if (colC[j] && !set_upbo(lp, colC[j], C[j].F_Rd)) return Fail(r, JOINTNMV_LPFAILED, lp, work);
  for (int i = 0; i < nT; i++)
    if (colV[i] && !set_upbo(lp, colV[i], T[i].V_Rd)) return Fail(r, JOINTNMV_LPFAILED, lp, work);
  // Speeds up entry row by row. The bounds are set before it, and it has to be switched off again
  // before solve.
  set_add_rowmode(lp, TRUE);

  // Objective: the load factor along the direction of the free components.
  const bool freeN = !shearOnly && !heldN, freeM = !shearOnly && !heldM;
  const bool freeV = shearIn && !heldV;
  double norm = (freeN ? model->dN * model->dN : 0.0) + (freeM ? model->dM * model->dM : 0.0) +
                (freeV ? adV * adV : 0.0);
  // Scaled so that the objective grows by exactly lambda along the load path: dN = 3 and dM = 4
  // give u = 1/25 and (3*3*lambda + 4*4*lambda) / 25 = lambda. With no free component u is 0 and
  // the program only checks feasibility.
  const double u = norm > 0.0 ? 1.0 / norm : 0.0;
  auto clearRow = [&]() {
    for (int k = 0; k <= nCols; k++) row[k] = 0.0;
  };
  clearRow();
  for (int i = 0; i < nT; i++)
    if (colT[i])
      row[colT[i]] = (freeN ? u * model->dN : 0.0) + (freeM ? u * model->dM * T[i].z : 0.0);
  for (int j = 0; j < nC; j++)
    if (colC[j])
      row[colC[j]] = (freeN ? -u * model->dN : 0.0) - (freeM ? u * model->dM * C[j].z : 0.0);
  for (int i = 0; i < nT; i++)
    if (colV[i]) row[colV[i]] = freeV ? u * adV : 0.0;
  if (!set_obj_fn(lp, row)) return Fail(r, JOINTNMV_LPFAILED, lp, work);
  if (!resize_lp(lp, nRows, get_Ncolumns(lp))) return Fail(r, JOINTNMV_LPFAILED, lp, work);

  // Group rows.
  if (!shearOnly) {
    for (int family = 0; family < 2; family++) {
      const JointNMV_Group *groups = family == 0 ? model->tensionGroups : model->compressionGroups;
      int nG = family == 0 ? model->nGT : model->nGC;
      const int32_t *gState = family == 0 ? r->tensionGroupState : r->compressionGroupState;
      const int *cols = family == 0 ? colT : colC;
      int nItems = family == 0 ? nT : nC;
      for (int g = 0; g < nG; g++) {
        if (gState[g] & JOINTNMV_OUT) continue;
        int first, last, n = 0;
        Group_Range(&groups[g], nItems, &first, &last);
        for (int k = first; k <= last; k++)
          if (cols[k]) {
            row[n] = 1.0;
            colno[n++] = cols[k];
          }
        if (!add_constraintex(lp, n, row, colno, LE, groups[g].F_Rd))
          return Fail(r, JOINTNMV_LPFAILED, lp, work);
      }
    }
  }
  // Tension-shear interaction of each row.
  if (interaction) {
    for (int i = 0; i < nT; i++) {
      if (r->interactionState[i] & JOINTNMV_OUT) continue;
      // kT * F/F_Rd + kV * V/V_Rd <= 1. Both resistances are positive here, since a row lacking
      // either was marked out of the interaction.
      row[0] = model->kT / T[i].F_Rd;
      colno[0] = colT[i];
      row[1] = model->kV / T[i].V_Rd;
      colno[1] = colV[i];
      if (!add_constraintex(lp, 2, row, colno, LE, 1.0))
        return Fail(r, JOINTNMV_LPFAILED, lp, work);
    }
  }
  // Held components stay at their constant value.
  if (heldN) {
    clearRow();
    for (int i = 0; i < nT; i++)
      if (colT[i]) row[colT[i]] = 1.0;
    for (int j = 0; j < nC; j++)
      if (colC[j]) row[colC[j]] = -1.0;
    if (!add_constraint(lp, row, EQ, model->N0)) return Fail(r, JOINTNMV_LPFAILED, lp, work);
  }
  if (heldM) {
    clearRow();
    for (int i = 0; i < nT; i++)
      if (colT[i]) row[colT[i]] = T[i].z;
    for (int j = 0; j < nC; j++)
      if (colC[j]) row[colC[j]] = -C[j].z;
    if (!add_constraint(lp, row, EQ, model->M0)) return Fail(r, JOINTNMV_LPFAILED, lp, work);
  }
  if (heldV) {
    clearRow();
    for (int i = 0; i < nT; i++)
      if (colV[i]) row[colV[i]] = 1.0;
    if (!add_constraint(lp, row, EQ, V0s)) return Fail(r, JOINTNMV_LPFAILED, lp, work);
  }
  // Direction rows keep the free components proportional to the load direction;
  // with constant forces the load path is F0 + lambda * dF.
  if (nHeld < nComp && !shearOnly) {
    // Largest lever arm, used to bring moments and forces to a similar size. The factors b, v and
    // am multiply both sides of their rows, so they help the numerics without changing the
    // solution; the floor keeps the roots above zero when all items lie at z = 0.
    double Y = 0.001;
    for (int i = 0; i < nT; i++)
      if (!(T[i].flags & JOINTNMV_OUT) && std::fabs(T[i].z) > Y) Y = std::fabs(T[i].z);
    for (int j = 0; j < nC; j++)
      if (!(C[j].flags & JOINTNMV_OUT) && std::fabs(C[j].z) > Y) Y = std::fabs(C[j].z);
    const double dN = model->dN, dM = model->dM;
    if (!heldN && !heldM) {
      double b = 1.0 / std::sqrt(dM * dM + (dN * Y) * (dN * Y));
      clearRow();
      for (int i = 0; i < nT; i++)
        if (colT[i]) row[colT[i]] = b * (dM - dN * T[i].z);
      for (int j = 0; j < nC; j++)
        if (colC[j]) row[colC[j]] = b * (dN * C[j].z - dM);
      // Eliminating lambda from N = N0 + lambda*dN and M = M0 + lambda*dM leaves dM*N - dN*M =
      // dM*N0 - dN*M0; the rows with shear follow the same pattern.
      if (!add_constraint(lp, row, EQ, b * (dM * model->N0 - dN * model->M0)))
        return Fail(r, JOINTNMV_LPFAILED, lp, work);
    }
    // Shear is tied to N if N is free, otherwise to M. With all three free no M-V row is needed: a
    // free N has an increment above tol, so it fixes lambda for both others.
    if (shearIn && !heldN && !heldV) {
      double v = 1.0 / std::sqrt(dN * dN + adV * adV);
      clearRow();
      for (int i = 0; i < nT; i++)
        if (colT[i]) row[colT[i]] = v * adV;
      for (int j = 0; j < nC; j++)
        if (colC[j]) row[colC[j]] = -v * adV;
      for (int i = 0; i < nT; i++)
        if (colV[i]) row[colV[i]] = -v * dN;
      if (!add_constraint(lp, row, EQ, v * (adV * model->N0 - dN * V0s)))
        return Fail(r, JOINTNMV_LPFAILED, lp, work);
    } else if (shearIn && heldN && !heldM && !heldV) {
      double am = 1.0 / std::sqrt(dM * dM + (adV * Y) * (adV * Y));
      clearRow();
      for (int i = 0; i < nT; i++)
        if (colT[i]) row[colT[i]] = am * adV * T[i].z;
      for (int j = 0; j < nC; j++)
        if (colC[j]) row[colC[j]] = -am * adV * C[j].z;
      for (int i = 0; i < nT; i++)
        if (colV[i]) row[colV[i]] = -am * dM;
      if (!add_constraint(lp, row, EQ, am * (adV * model->M0 - dM * V0s)))
        return Fail(r, JOINTNMV_LPFAILED, lp, work);
    }
  }
  // Rows nearer to zc than the reference row carry in proportion to their distance.
  if (a > 0 && !shearOnly) {
    const bool weighted = (flags & JOINTNMV_REFERENCE_WEIGHTED) != 0;
    for (int i = 0; i < nT; i++) {
      if (!towards(i)) continue;
      double dz = model->zc - T[i].z;
      if (B * dz <= 0.0) {
        row[0] = 1.0;
        colno[0] = colT[i];
        if (!add_constraintex(lp, 1, row, colno, EQ, 0.0))
          return Fail(r, JOINTNMV_LPFAILED, lp, work);
      } else {
        // Multiplied out to stay linear: |B| * F_i <= |dz| * F_ref. With zr = 0.1 and zc = 0.5, a
        // row at 0.3 may carry at most 0.2/0.4 = half the force of the reference row; the weighted
        // form scales that limit by w_i / wr.
        row[0] = std::fabs(B) * (weighted ? wr : 1.0);
        colno[0] = colT[i];
        row[1] = -std::fabs(dz) * (weighted ? T[i].w : 1.0);
        colno[1] = colT[rr];
        if (!add_constraintex(lp, 2, row, colno, LE, 0.0))
          return Fail(r, JOINTNMV_LPFAILED, lp, work);
      }
    }
  }
  set_add_rowmode(lp, FALSE);
  int32_t status = JointNMV_Solve_Status(solve(lp));
  if (status != JOINTNMV_OK) return Fail(r, status, lp, work);

  // The objective measures the whole load along the direction; the constant part is taken off.
  double lambda = get_objective(lp);
  if (!shearOnly) {
    // With dN = 3, dM = 4, N0 = 1, M0 = 2 and lambda = 5 the objective is (3*16 + 4*22) / 25 =
    // 5.44; taking off (3*1 + 4*2) / 25 = 0.44 gives back 5.
    lambda -= (freeN ? u * model->dN * model->N0 : 0.0) + (freeM ? u * model->dM * model->M0 : 0.0);
  }
  if (freeV) lambda -= u * adV * V0s;
  r->lambda = lambda;
  // Utilisation is the inverse of the load factor, so lambda = 1.25 gives 0.8. A load factor of 0
  // is reported as 1e10 to keep the value finite.
  const double U = lambda == 0.0 ? 1e10 : 1.0 / lambda;
  r->U = U;
  if (!get_variables(lp, row)) return Fail(r, JOINTNMV_LPFAILED, lp, work);
  const double *x = row; // column k at index k-1

  if (shearOnly) {
    for (int i = 0; i < nT; i++)
      if (!(T[i].flags & (JOINTNMV_OUT | JOINTNMV_SHEAR_GOES))) r->VI += T[i].V_Rd;
    r->VII = r->VIII = r->VI;
  } else {
    double sumTz = 0.0, sumCz = 0.0;
    for (int i = 0; i < nT; i++) {
      if (!colT[i]) {
        // A row without tension but with shear counts in full in all three shear resistances.
        if (!(r->tensionState[i] & JOINTNMV_SHEAR_GOES)) {
          r->VI += T[i].V_Rd;
          r->VII += T[i].V_Rd;
          r->VIII += T[i].V_Rd;
        }
        continue;
      }
      double F = x[colT[i] - 1];
      double ui = 0.0;
      r->tensionForce[i] = F;
      if (T[i].F_Rd != 0.0) r->tensionUtil[i] = ui = F / T[i].F_Rd;
      r->N += F;
      r->M += F * T[i].z;
      r->sumT += F;
      sumTz += F * T[i].z;
      if (model->kV > 0.0) {
        // VI takes the row's tension at the limit load, VII scales it back by U, and VIII below
        // ignores its size and reduces every row with tension above tol by the full kT. For ui =
        // 1, U = 0.5, kT = 0.714 and kV = 1 the factors are 0.286, 0.643 and 0.286.
        r->VI += (1.0 - model->kT * ui) * T[i].V_Rd / model->kV;
        r->VII += (1.0 - model->kT * ui * U) * T[i].V_Rd / model->kV;
      } else {
        r->VI += T[i].V_Rd;
        r->VII += T[i].V_Rd;
      }
      r->VIII += F <= tol ? T[i].V_Rd : (1.0 - model->kT) * T[i].V_Rd;
    }
    for (int j = 0; j < nC; j++) {
      if (!colC[j]) continue;
      double F = x[colC[j] - 1];
      r->compressionForce[j] = F;
      if (C[j].F_Rd != 0.0) r->compressionUtil[j] = F / C[j].F_Rd;
      r->N -= F;
      r->M -= F * C[j].z;
      r->sumC += F;
      sumCz += F * C[j].z;
    }
    if (r->sumT != 0.0) r->zT = sumTz / r->sumT;
    if (r->sumC != 0.0) r->zC = sumCz / r->sumC;
    // A lever arm exists only if both sides carry; otherwise it stays 0, as do the centroids of a
    // side without force.
    if (r->sumT != 0.0 && r->sumC != 0.0) r->leverArm = r->zT - r->zC;
    // Distance of the summed item forces from the load path, near 0 for free components. A
    // component held by flag despite an increment shows -lambda times that increment.
    r->residualN = r->N - model->N0 - lambda * model->dN;
    r->residualM = r->M - model->M0 - lambda * model->dM;
  }
  if (shearIn) {
    for (int i = 0; i < nT; i++) {
      if (!colV[i]) continue;
      double value = x[colV[i] - 1];
      // Only the force gets the sign of dV back; utilisations are formed from the unsigned value.
      r->shearForce[i] = s * value;
      if (T[i].V_Rd != 0.0) r->shearUtil[i] = value / T[i].V_Rd;
      r->interactionUtil[i] = r->shearUtil[i];
      // Evaluated for each row with both variables even when JOINTNMV_NO_INTERACTION kept the
      // condition out of the program, so the value may then exceed 1.
      if (!(r->interactionState[i] & JOINTNMV_OUT))
        r->interactionUtil[i] =
            model->kV * r->shearUtil[i] +
            (T[i].F_Rd != 0.0 ? model->kT * r->tensionForce[i] / T[i].F_Rd : 0.0);
      r->V += r->shearForce[i];
    }
  }
  // With shear left out V is 0, and this is then -(V0 + lambda * dV).
  r->residualV = r->V - model->V0 - lambda * model->dV;
  if (!shearOnly) {
    Group_Utilisations(model->tensionGroups, model->nGT, r->tensionGroupState, r->tensionForce, nT,
                       r->tensionGroupUtil);
    Group_Utilisations(model->compressionGroups, model->nGC, r->compressionGroupState,
                       r->compressionForce, nC, r->compressionGroupUtil);
  }
  r->status = JOINTNMV_OK;
  delete_lp(lp);
  Zek_Free(Source, __LINE__, "work", work);
  return 1;
}
