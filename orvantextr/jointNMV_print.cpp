// Plain-text listings of the joint N-M-V model for diagnosis: one solve, the
// items that govern it, an interaction curve and its segments.
#include "orvantextr/jointNMV.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Writes German listings of a solve and of a curve to a stream, and builds a short line of names
// for the items that govern a solve. Print_JointNMV_Result reads a finished result and walks rows,
// flanges, shear and groups through small helpers, leaving out the parts the result's flags mark
// as absent. The governing names go into a caller's buffer through Name_Line, and the helpers pass
// a 0 upwards as soon as the buffer is full. Print_JointNMV_Interaction_Limits is the one listing
// that solves again, so it overwrites the model's load direction and the result. Model and result
// must belong together, because the model's counts index the result's arrays.
bool Inactive(int32_t state) {
  return (state & JOINTNMV_OUT) != 0;
}

// The reference row of the linearisation when it names a tension item.
bool Reference_Row(const JointNMV_Model *model, int *row) {
  *row = model->referenceRow;
  // A negative row or one past the tension items means there is no reference, and callers must not
  // use *row then.
  return *row >= 0 && *row < model->nT;
}

// Active tension items other than r on the far side of r from z0 or level with it.
bool Linearised(const JointNMV_Model *model, const JointNMV_Result *result, int r, int i) {
  if (i == r || Inactive(result->tensionState[i])) return false;
  double zr = model->tension[r].z, zi = model->tension[i].z;
  // Keeps the rows on the same side of r as zc, including those beyond zc. With zc = 0.5 and zr =
  // 0.1 a row at 0.2 is kept and one at 0.05 is not.
  return model->zc >= zr ? zi >= zr : zi <= zr;
}

// Shows for each linearised row how its force compares with a straight line that is zero at zc and
// reaches the reference row's force at that row.
void Print_Linearisation(FILE *stream, const JointNMV_Model *model, const JointNMV_Result *result) {
  int r;
  if (!Reference_Row(model, &r)) return;
  const JointNMV_Component *T = model->tension;
  double h0 = std::fabs(model->zc - T[r].z);
  std::fprintf(stream, " Linearisierung: von Zug[%d] nach z0 = %.4f\n", r, model->zc);
  const double Ftr = result->tensionForce[r];
  for (int i = 0; i < model->nT; i++) {
    if (!Linearised(model, result, r, i)) continue;
    double h = std::fabs(model->zc - T[i].z);
    double Fti = result->tensionForce[i];
    // The weighted form scales the line by the stiffness ratio. With h0 = 0.4, h = 0.2, Ftr = 100
    // and weights 2 for r and 1 for i, the limit is Fti = 25: 25 * 0.4 * 2 - 100 * 0.2 * 1 = 0.
    if (result->flags & JOINTNMV_REFERENCE_WEIGHTED) {
      std::fprintf(stream,
                   " Linear[%d]: Ft * h0 * K0,ini - Ft[%d] * h * Kini = %.4f * %.4f * %.4f - "
                   "%.4f * %.4f * %.4f = %.4f <= 0.0\n",
                   i, r, Fti, h0, T[r].w, Ftr, h, T[i].w, Fti * h0 * T[r].w - Ftr * h * T[i].w);
    } else {
      // With h0 = 0.4, h = 0.2 and Ftr = 100 the row may carry 50, since 50 * 0.4 - 100 * 0.2 = 0.
      double v = Fti * h0 - Ftr * h;
      std::fprintf(stream, " Linear[%d]: Ft * h0 - Ft[%d] * h = %.4f * %.4f - %.4f * %.4f = %.4f",
                   i, r, Fti, h0, Ftr, h, v);
      // The margin of 1e-6 keeps rounding in the solved forces from being reported as a violation.
      std::fputs(v <= 1e-6 ? " <= 0.0\n" : " > 0.0 *** Fehler !!! ***\n", stream);
    }
  }
}

void Print_Shear(FILE *stream, const JointNMV_Model *model, const JointNMV_Result *result) {
  if (result->flags & JOINTNMV_NO_SHEAR) {
    std::fputs(" *** keine V-Ergebnisse ***\n", stream);
    return;
  }
  // Shear has no item list of its own: entry i belongs to tension item i, which supplies V_Rd.
  for (int i = 0; i < model->nT; i++) {
    if (Inactive(result->shearState[i]))
      std::fprintf(stream, " Schub[%d]: FvR = %.4f *** inaktiv ***\n", i, model->tension[i].V_Rd);
    else
      std::fprintf(stream, " Schub[%d]: V = %.4f, FvR = %.4f, U = %.4f, UNMV = %.4f\n", i,
                   result->shearForce[i], model->tension[i].V_Rd, result->shearUtil[i],
                   result->interactionUtil[i]);
  }
}

// The first letter of name selects the force symbol, Z for Ft and anything else for Fc, so
// changing a label can change the symbols printed.
void Print_Items(FILE *stream, const char *name, const JointNMV_Component *items, int count,
                 const double *force, const double *util, const int32_t *state) {
  for (int i = 0; i < count; i++) {
    if (Inactive(state[i]))
      std::fprintf(stream, " %s[%d]: %sR = %.4f, z = %.4f *** inaktiv ***\n", name, i,
                   name[0] == 'Z' ? "Ft" : "Fc", items[i].F_Rd, items[i].z);
    else
      std::fprintf(stream, " %s[%d]: %s = %.4f, %sR = %.4f, z = %.4f, U = %.4f\n", name, i,
                   name[0] == 'Z' ? "Ft" : "Fc", force[i], name[0] == 'Z' ? "Ft" : "Fc",
                   items[i].F_Rd, items[i].z, util[i]);
  }
}

// Prints first and last as stored, without the index offset that Append_Groups applies.
void Print_Groups(FILE *stream, const char *name, const JointNMV_Group *groups, int count,
                  const double *util, const int32_t *state) {
  for (int g = 0; g < count; g++) {
    if (Inactive(state[g]))
      std::fprintf(stream, " %s[%d]: von %d bis %d: FtR = %.4f *** inaktiv ***\n", name, g,
                   groups[g].first, groups[g].last, groups[g].F_Rd);
    else
      std::fprintf(stream, " %s[%d]: von %d bis %d: FtR = %.4f, U = %.4f\n", name, g,
                   groups[g].first, groups[g].last, groups[g].F_Rd, util[g]);
  }
}

// Appends "<separator><name>" while room is left; 0 once the text is full.
struct Name_Line {
  // Belongs to the caller and is terminated again after each append.
  char *text;
  // Size of the whole buffer with its terminator, so length stays at or below size - 1.
  int size;
  int length;
  // Zero only before the first name, which is therefore written without a separator.
  int names;
};

// The format must start with %s for the separator, followed by one or two %d. With a single %d the
// argument b is passed but ignored.
int Append_Name(Name_Line *line, const char *format, int a, int b = 0) {
  char name[64];
  std::snprintf(name, sizeof(name), format, line->names == 0 ? "" : " ", a, b);
  // Room without the terminator. With size 10 and length 6 it is 3, so " T12" is cut to " T1" and
  // still returns 1; the next call finds no room and returns 0.
  int room = line->size - 1 - line->length;
  if (room <= 0) return 0;
  int n = static_cast<int>(std::strlen(name));
  if (n > room) n = room;
  std::memcpy(line->text + line->length, name, static_cast<size_t>(n));
  line->length += n;
  line->text[line->length] = '\0';
  line->names++;
  return 1;
}

// Names of one family's items at or below the limits (prefix "T" or "C").
int Append_Items(Name_Line *line, const char *full, const char *empty, const double *util,
                 const int32_t *state, int count, int offset, double tol) {
  for (int i = 0; i < count; i++) {
    if (Inactive(state[i])) continue;
    // With tol = 0.0001 a utilisation of 0.99995 counts as exhausted and 0.00005 as unloaded;
    // values between the limits are not named. The upper test comes first and wins if a large tol
    // lets both hold.
    if (util[i] >= 1.0 - tol) {
      if (!Append_Name(line, full, i + offset)) return 0;
    } else if (util[i] <= tol) {
      if (!Append_Name(line, empty, i + offset)) return 0;
    }
  }
  return 1;
}

// Names only exhausted groups, not unloaded ones. A group from 0 to 2 with offset 1 appears as
// TG1-3.
int Append_Groups(Name_Line *line, const char *format, const JointNMV_Group *groups,
                  const double *util, const int32_t *state, int count, int offset, double tol) {
  for (int g = 0; g < count; g++)
    if (!Inactive(state[g]) && util[g] >= 1.0 - tol)
      if (!Append_Name(line, format, groups[g].first + offset, groups[g].last + offset)) return 0;
  return 1;
}

int Append_Linearised(Name_Line *line, const JointNMV_Model *model, const JointNMV_Result *result,
                      int offset, double tol) {
  int r;
  // Having no reference row is not an error, so 1 is returned as for a completed list.
  if (!(result->flags & JOINTNMV_REFERENCE_ROW) || !Reference_Row(model, &r)) return 1;
  const JointNMV_Component *T = model->tension;
  double Ftr = result->tensionForce[r];
  // The unweighted ratio divides by Ftr, so an unloaded reference row ends the check here.
  if (!(Ftr > 0.0)) return 1;
  double h0 = std::fabs(model->zc - T[r].z);
  for (int i = 0; i < model->nT; i++) {
    if (!Linearised(model, result, r, i)) continue;
    double h = std::fabs(model->zc - T[i].z);
    // A row level with zc has no lever arm and would make the ratio divide by zero. For h0 = 0.4,
    // h = 0.2, Ftr = 100 and Fti = 50 the ratio is 20 / 20 = 1, just at the limit.
    if (!(h > 0.0)) continue;
    double Fti = result->tensionForce[i];
    double value = (result->flags & JOINTNMV_REFERENCE_WEIGHTED)
                       ? Fti * h0 * T[r].w - T[i].w * Ftr * h
                       : Fti * h0 / (h * Ftr);
    if (value >= 1.0 - tol && !Append_Name(line, "%sL%d", i + offset)) return 0;
  }
  return 1;
}

} // namespace

void Print_JointNMV_Result(FILE *stream, const char *title, const JointNMV_Model *model,
                           const JointNMV_Result *r) {
  if (stream == nullptr || model == nullptr || r == nullptr) return;
  if (title != nullptr) std::fprintf(stream, "\n %s", title);
  std::fputs("\n", stream);
  std::fprintf(stream, " konstante Schnittgroessen: N0 = %.4f, M0 = %.4f, V0 = %.4f\n", r->N0,
               r->M0, r->V0);
  std::fprintf(stream, " veraenderliche Schnittgroessen: dN = %.4f, dM = %.4f, dV = %.4f\n", r->dN,
               r->dM, r->dV);
  // After a failed solve only the loads and the status are printed; the forces and states below
  // are not read.
  if (r->status != 0) {
    std::fprintf(stream, "*** Fehler %d ***\n", r->status);
    return;
  }
  std::fprintf(stream, " Ausnutzung: U = %.4f\n", r->U);
  std::fprintf(stream, " Laststeigerungsfaktor: scale = %.4f\n", r->lambda);
  std::fprintf(stream,
               " Grenzschnittgroessen: N = %.4f, M = %.4f, V = %.4f, Vzug = %.4f, Vmax = %.4f, "
               "Vmin = %.4f\n",
               r->N, r->M, r->V, r->VI, r->VII, r->VIII);
  std::fprintf(stream, " Zugkraft: Ft = %.4f bei zt = %.4f\n", r->sumT, r->zT);
  std::fprintf(stream, " Druckkraft: Fc = %.4f bei zc = %.4f\n", r->sumC, r->zC);
  std::fprintf(stream, " Hebelarm: z = %.4f\n", r->leverArm);
  // Residuals are close to zero, so %.4g is used: 1.2e-09 stays visible where %.4f would print
  // 0.0000.
  std::fprintf(stream, " Gleichgewicht: N = %.4g, M = %.4g, V = %.4g\n", r->residualN, r->residualM,
               r->residualV);
  if (r->flags & JOINTNMV_ELASTIC)
    std::fprintf(stream, " neutrale Achse: z = %.4f, dir = %d%s\n", r->axisPosition,
                 r->axisDirection, (r->flags & JOINTNMV_ELASTIC_AXIS) ? " (automatisch)" : "");
  // Without an N/M part the item and group arrays are skipped, but shear can still have results of
  // its own.
  if (r->flags & JOINTNMV_NO_NM) {
    std::fputs(" *** keine N/M-Ergebnisse ***\n", stream);
    Print_Shear(stream, model, r);
  } else {
    Print_Items(stream, "Zug", model->tension, model->nT, r->tensionForce, r->tensionUtil,
                r->tensionState);
    Print_Items(stream, "Druck", model->compression, model->nC, r->compressionForce,
                r->compressionUtil, r->compressionState);
    Print_Shear(stream, model, r);
    Print_Groups(stream, "Zuggruppe", model->tensionGroups, model->nGT, r->tensionGroupUtil,
                 r->tensionGroupState);
    Print_Groups(stream, "Druckgruppe", model->compressionGroups, model->nGC,
                 r->compressionGroupUtil, r->compressionGroupState);
  }
  if (r->flags & JOINTNMV_REFERENCE_ROW) Print_Linearisation(stream, model, r);
}

// Names are written in the order rows, flanges, interaction, groups, linearised rows, so a short
// buffer loses the later kinds first.
void Format_JointNMV_Governing_Items(const JointNMV_Model *model, const JointNMV_Result *result,
                                     int offset, char *text, int size, double tolerance) {
  if (text == nullptr || size < 1) return;
  // Done before the other checks, so each early return below leaves a valid empty string.
  text[0] = '\0';
  if (model == nullptr || result == nullptr || size < 2) return;
  const double tol = tolerance < 1e-6 ? 1e-6 : tolerance;
  Name_Line line = {text, size, 0, 0};
  const JointNMV_Result *r = result;
  if (!(r->flags & JOINTNMV_NO_NM)) {
    if (!Append_Items(&line, "%sT%d", "%s-T%d", r->tensionUtil, r->tensionState, model->nT, offset,
                      tol))
      return;
    if (!Append_Items(&line, "%sC%d", "%s-C%d", r->compressionUtil, r->compressionState, model->nC,
                      offset, tol))
      return;
  }
  if (!(r->flags & JOINTNMV_NO_SHEAR)) {
    for (int i = 0; i < model->nT; i++)
      if (!Inactive(r->shearState[i]) && r->interactionUtil[i] >= 1.0 - tol)
        if (!Append_Name(&line, "%sI%d", i + offset)) return;
  }
  // The same flag is tested a second time so that the interaction names come before the groups.
  if (!(r->flags & JOINTNMV_NO_NM)) {
    if (!Append_Groups(&line, "%sTG%d-%d", model->tensionGroups, r->tensionGroupUtil,
                       r->tensionGroupState, model->nGT, offset, tol))
      return;
    if (!Append_Groups(&line, "%sCG%d-%d", model->compressionGroups, r->compressionGroupUtil,
                       r->compressionGroupState, model->nGC, offset, tol))
      return;
  }
  // The return value does not matter here, since nothing is appended afterwards.
  Append_Linearised(&line, model, r, offset, tol);
}

// Returns 1 for any usable buffer, also when a null model or result leaves the text empty or the
// names were cut.
int Get_JointNMV_Governing_Items(const JointNMV_Model *model, const JointNMV_Result *result,
                                 int offset, char *text, int size, double tolerance) {
  if (text == nullptr || size < 1) return 0;
  Format_JointNMV_Governing_Items(model, result, offset, text, size, tolerance);
  return 1;
}

// Prints the stored points and bounds without solving; offset shifts only the printed numbers, so
// 1 counts from 1.
void Print_JointNMV_Interaction(FILE *stream, const char *title, const JointNMV_Interaction *curve,
                                int offset) {
  if (stream == nullptr || curve == nullptr) return;
  if (title != nullptr)
    std::fprintf(stream, "\n %s M/N-Interaktion:\n", title);
  else
    std::fputs("\n M/N-Interaktion:\n", stream);
  std::fprintf(stream, " minN = %.4f, minM = %.4f, minVzug = %.4f\n", curve->minN, curve->minM,
               curve->minVzug);
  std::fprintf(stream, " maxN = %.4f, maxM = %.4f, maxVzug = %.4f\n", curve->maxN, curve->maxM,
               curve->maxVzug);
  for (int k = 0; k < curve->count; k++)
    std::fprintf(stream, " %3d: N = %.4f, M = %.4f, Vzug = %.4f\n", k + offset, curve->points[k].N,
                 curve->points[k].M, curve->points[k].Vzug);
}

void Print_JointNMV_Interaction_Limits(FILE *stream, const char *title,
                                       const JointNMV_Interaction *curve, JointNMV_Model *model,
                                       JointNMV_Result *result, int offset) {
  if (stream == nullptr || curve == nullptr || model == nullptr || result == nullptr) return;
  // Same options and zero dV as in Calc_JointNMV_Interaction, so the segments are solved under the
  // conditions the curve was traced with. The caller's values are not restored.
  model->flags = 0;
  model->dV = 0.0;
  if (title != nullptr)
    std::fprintf(stream, "\n %s M/N-Interaktion-Limits:\n", title);
  else
    std::fputs("\n M/N-Interaktion-Limits:\n", stream);
  for (int k = 0; k < curve->count; k++) {
    // The last point pairs with the first because the polygon is closed: four points give 0-1,
    // 1-2, 2-3 and 3-0.
    int j = k + 1 < curve->count ? k + 1 : 0;
    std::fprintf(stream, " %3d-%3d: ", k + offset, j + offset);
    // The sum of both ends has the direction of the segment's midpoint: (100, 0) and (0, 50) give
    // (100, 50), which points the same way as (50, 25).
    model->dN = curve->points[k].N + curve->points[j].N;
    model->dM = curve->points[k].M + curve->points[j].M;
    if (Solve_JointNMV(model, result)) {
      char text[200];
      // The buffer holds 199 characters, so a longer list of names is cut.
      Format_JointNMV_Governing_Items(model, result, offset, text, sizeof(text), 0.0001);
      std::fprintf(stream, "%s", text);
    } else {
      // A failed segment shows its status and the loop goes on with the next one.
      std::fprintf(stream, "*** Fehler %d ***", result->status);
    }
    std::fputs("\n", stream);
  }
}
