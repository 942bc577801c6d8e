// EN 1993-1-8, 6.2.7.2; under the newer rules B.3.2.2
// Bending, tension and compression resistance of an end-plate side: the
// bolt rows individually and in groups, the bolt limitation, the
// compression zone, the proportional limit with its repeat pass, M_j,Rd and
// N_j; in interaction mode the MNV interaction, the EC 3 rows after a
// failure. Also the output helpers the welded and angle sides share.
#include <cmath>
#include <cstdio>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/anschluss/resistance/mnv_interaction.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// In N, and used in three ways: to tell an absent force, lever arm or β_j from a real one, to skip
// limits of 0, and as slack in comparisons such as F > delta + TINY, so that rounding noise does
// not count as a reduction.
const double TINY = 0.001; // forces and lengths below count as absent
const double KN = 0.001;   // N to kN

// The components that may govern, in the order of the final list.
const int GOVERNING_ORDER[] = {1, 2, 3, 4, 5, 7, 8, 10, 15, 20};

// The set of computed components is a bit mask. It is cast to unsigned before the test, so the
// sign of the stored value plays no part.
bool Computed(const Side_Result *r, int component) {
  return (static_cast<uint32_t>(r->Computed_Components) & Component_Bit(component)) != 0;
}

// Keeps a row count within the fixed result arrays: a negative count becomes 0 and a count above
// RESULT_ROWS is cut to it. The loops over w.n and w.n_groups rely on this instead of checking
// each index.
int Clamp_Rows(int count) {
  return count < 0 ? 0 : (count > RESULT_ROWS ? RESULT_ROWS : count);
}

// The working values of one call; the run carries the document and level
// of the pass being printed.
struct Work {
  // The print helpers read document and detail through this pointer at the time of the call, so
  // Repeat_Pass can quieten them by changing the run for a while.
  Joint_Resistance_Run *run;
  Side_Result *r;
  const Side_Component_Results *c;
  int n;        // rows formed
  int n_groups; // rows of the group steps: the first n_t, no more than n
  int repeat;   // the repeat pass after the proportional limit
  // Mirrors what was last sent to the text output. Code that sets tabs directly has to store the
  // value here, or Clear_Row_Tab will leave the stop in place.
  double tab;   // the row tab stop in effect, 0 none
};

bool Doc(const Work &w, int level) {
  return w.run->document && w.run->detail >= level;
}

// The derivation lines of a step (detail level >= 1 and intermediate results).
bool Derive(const Work &w) {
  return w.run->document && w.run->derivation && w.run->detail >= 1;
}

// One tab stop at 7.0 for fewer than ten rows, else at 7.5.
void Set_Row_Tab(Work &w, int rows) {
  if (!w.run->document) return;
  const double tab = rows < 10 ? 7.0 : 7.5;
  // Repeated calls with the same stop write nothing. Exact comparison is enough here because the
  // values are stored constants and not computed ones.
  if (tab == w.tab) return;
  Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, &tab, 1);
  w.tab = tab;
}

void Clear_Row_Tab(Work &w) {
  if (!w.run->document || w.tab == 0.0) return;
  Clear_OLI_Tabs();
  w.tab = 0.0;
}

void Print_Row(const Work &w, int row, double value) {
  Print_OLI_Text(w.run->document, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, row + 1,
                 value * KN);
}

void Print_Rows(const Work &w) {
  for (int i = 0; i < w.n; i++) Print_Row(w, i, w.r->F_tr_Rd[i]);
}

// "(Reihe 2)", "(Reihen 1 bis 3)" or with "aus": the rows top..last (from 0).
void Print_Rows_Above(FILE *document, int top, int last, int from_group) {
  // For the top row of a group last is top - 1, so nothing is printed after its sum of 0.
  if (last < top) return;
  const char *lead = from_group ? "aus " : "";
  if (last == top)
    Print_OLI_Text(document, "(%sReihe %d)", lead, top + 1);
  else
    Print_OLI_Text(document, "(%sReihen %d bis %d)", lead, top + 1, last + 1);
}

// --- lim F_t,Rd -----------------------------------------------------------

// 0.95 of the tension resistance of the row's bolts; none without Gk 10 or
// without a bolt count of the standard row.
void Form_Bolt_Limits(Work &w) {
  double *lim = w.run->lim_F_t_Rd;
  // The whole array is cleared before the early return, so a row without a limit reads 0. The
  // later steps take a value up to TINY as no limit and not as a bolt without resistance.
  for (int i = 0; i < RESULT_ROWS; i++) lim[i] = 0.0;
  const int per_row = w.run->side_data ? w.run->side_data->Bolts_Per_Row : 0;
  if (!Computed(w.r, 10) || per_row < 1) return;
  // Example: 2 tension bolts in the row, 4 in the standard row and 400 kN for the standard row
  // give 0.95 * 2 / 4 * 400 = 190 kN. The product starts with 0.95, so the division runs in
  // floating point.
  for (int i = 0; i < w.n; i++)
    lim[i] = 0.95 * w.r->Tension_Bolts_Row[i] / per_row * w.c->F_t_Rd_Bolt_Row;
}

// --- rows individually ------------------------------------------------------

bool Any_Row_Component(const Side_Result *r) {
  return Computed(r, 3) || Computed(r, 4) || Computed(r, 5) || Computed(r, 8);
}

// EN 1993-1-8, 6.2.7.2(6)
void Take_Row_Components(Work &w) {
  Joint_Resistance_Run *run = w.run;
  const Side_Component_Results *c = w.c;
  const int splice = run->geometry->Configuration == JOINT_BEAM_SPLICE;
  if (Derive(w)) {
    Set_Row_Tab(w, w.n_groups);
    // With automatic groups and reference 1 the heading names (6) and (8) together, and
    // Reduce_Groups runs no explicit groups for that reference.
    if (run->geometry->Auto_Bolt_Groups && run->geometry->Group_Reference == 1)
      Print_OLI_Text(run->document, "%s╬HTragfähigkeiten nach EC 3-1-8, %s\n", Line_Prefix,
                     Resistance_Clause("(6)+(8)"));
    else
      Print_OLI_Text(run->document,
                     "%s╬HTragfähigkeiten nach EC 3-1-8, %s für Schraubenreihen einzeln "
                     "betrachtet\n",
                     Line_Prefix, Resistance_Clause("(6)"));
    Print_Governing_Note(run, "maßgebende Grundkomponenten: %s%s\n", splice ? "5, 8" : "3, 4, 5, 8",
                         run->bolt_limit && Computed(w.r, 10) ? ", 10" : "");
  }
  // Pairs each component with its row values, so one loop finds the minimum. In a beam splice the
  // printed note omits 3 and 4, but the loop goes by the computed components alone.
  const struct {
    int component;
    const double *values;
  } sources[] = {
      {3, c->F_t_wc_Rd_Row}, {4, c->F_t_fc_Rd_Row}, {5, c->F_t_ep_Rd_Row}, {8, c->F_t_wb_Rd_Row}};
  for (int i = 0; i < w.n; i++) {
    // A reference into the result: on the first pass it starts at RESISTANCE_UNLIMITED, on the
    // repeat pass at the value the row already has, so the loop can lower it but not raise it.
    double &F = w.r->F_tr_Rd[i];
    int governing = 0;
    for (const auto &s : sources) {
      if (!Computed(w.r, s.component)) continue;
      const double value = s.values[i];
      // A value of 0 limits nothing, and on a tie the component listed first stays. With 180, 150,
      // 150 and 210 kN for 3, 4, 5 and 8 the row gets 150 kN and component 4 governs.
      if (value > TINY && value < F) {
        F = value;
        governing = s.component;
      }
    }
    // Marks just the component with the smallest value of the row. If the repeat pass finds the
    // row already lower, no bit is added.
    if (governing) run->governing |= Component_Bit(governing);
  }
  if (Derive(w)) {
    Print_Rows(w);
    Add_OLI_Space_Before(0.3);
  }
}

// EN 1993-1-8, 6.2.7.2(6)
// Without any plate or web component the rows carry what their bolts do.
void Take_Bolt_Rows(Work &w) {
  Joint_Resistance_Run *run = w.run;
  if (Derive(w)) {
    Set_Row_Tab(w, w.n_groups);
    Print_OLI_Text(run->document, "%s╬HTragfähigkeiten nach EC 3-1-8, %s der Schraubenreihen\n",
                   Line_Prefix, Resistance_Clause("(6)"));
    Print_Governing_Note(run, "maßgebende Grundkomponente: 10\n");
  }
  for (int i = 0; i < w.n; i++) {
    const double lim = run->lim_F_t_Rd[i];
    // A row without a bolt limit keeps its start value here; Assemble_Tension_Rows sets it to 0
    // afterwards.
    if (lim > TINY && lim < w.r->F_tr_Rd[i]) {
      w.r->F_tr_Rd[i] = lim;
      run->governing |= Component_Bit(10);
    }
  }
  if (Derive(w)) {
    Print_Rows(w);
    Add_OLI_Space_Before(0.3);
  }
}

// --- bolt limitation --------------------------------------------------------

void Limit_Bolt_Rows(Work &w) {
  Joint_Resistance_Run *run = w.run;
  FILE *document = run->document;
  const bool print = Derive(w);
  if (print) {
    Set_Row_Tab(w, w.n_groups);
    Print_OLI_Text(document, "%s╬HBegrenzung der Schraubentragfähigkeit\n", Line_Prefix);
  }
  for (int i = 0; i < w.n; i++) {
    double &F = w.r->F_tr_Rd[i];
    const double lim = run->lim_F_t_Rd[i];
    // Kept for the printed comparison, since F may be lowered before the line is written.
    const double before = F;
    if (lim > TINY && F > lim) {
      F = lim;
      run->governing |= Component_Bit(10);
    }
    if (!print) continue;
    Print_OLI_Text(document, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN", Line_Prefix, i + 1,
                   before * KN);
    if (lim > TINY) {
      // The printed sign has a tolerance of 0.1 N: a difference below that shows as "=", so
      // figures that look alike after rounding are not printed as smaller or greater.
      if (before <= lim + 0.1)
        Print_OLI_Text(document, "  %s  lim F╬\\t,Rd╬r = %.1lf kN",
                       std::fabs(before - lim) < 0.1 ? "=" : "<", lim * KN);
      else
        Print_OLI_Text(document, "  >  lim F╬\\t,Rd╬r = %.1lf kN  ê  F╬\\tr,Rd╬r = %.1lf kN",
                       lim * KN, lim * KN);
    }
    Print_OLI_Text(document, "\n");
  }
  if (print) Add_OLI_Space_Before(0.3);
}

// --- group reductions -------------------------------------------------------

struct Group_Limit {
  int component;
  const char *symbol; // subscript of the group resistance
  double value;
};

// The reduction of row r by the group limits: ΔF = max(0, F - Σ) lowers the
// row when it lies more than 0.001 below it. The lines at detail level 2.
void Reduce_Row(Work &w, int row, double sum, const Group_Limit *limits, int count) {
  Joint_Resistance_Run *run = w.run;
  double &F = w.r->F_tr_Rd[row];
  for (int k = 0; k < count; k++) {
    const Group_Limit &g = limits[k];
    // A group resistance of 0 means no limit for this group. Without this test delta would be 0
    // and the row would lose its whole resistance.
    if (!Computed(w.r, g.component) || g.value <= TINY) continue;
    const double before = F;
    // Example: a group resistance of 400 kN with 260 kN in the rows above leaves 140 kN, so a row
    // of 180 kN drops to 140 kN. If the rows above already use up the group, the row gets 0 and
    // not a negative force.
    const double delta = std::fmax(0.0, g.value - sum);
    if (F > delta + TINY) {
      F = delta;
      // A bit is set for every limit that lowers the row, not just for the last one. If wc leaves
      // 140 kN and fc then leaves 120 kN, a row of 180 kN records both 3 and 4.
      run->governing |= Component_Bit(g.component);
    }
    if (Derive(w) && run->detail >= 2) {
      Print_OLI_Text(run->document,
                     "%s╬tGk %d:╬túF╬\\tr,Rd╬r = F╬\\t,%s,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN",
                     Line_Prefix, g.component, g.symbol, delta * KN);
      Print_Row_Limit_Comparison(run->document, before, delta, F);
    }
  }
}

void Print_Group_Sum(const Work &w, int row, double sum, int top, int from_group) {
  FILE *document = w.run->document;
  Print_OLI_Text(document, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN  ", Line_Prefix, row + 1,
                 sum * KN);
  Print_Rows_Above(document, top, row - 1, from_group);
  Print_OLI_Text(document, "\n");
}

void Print_Group_Heading(Work &w, int column_side) {
  Set_Row_Tab(w, w.n_groups);
  Print_OLI_Text(w.run->document,
                 "%s╬HAbminderungen nach EC 3-1-8, %s für Schraubenreihen als Teil einer "
                 "Gruppe (%s)\n",
                 Line_Prefix, Resistance_Clause("(8)"), column_side ? "Stütze" : "Stirnblech");
  Print_Governing_Note(w.run, "maßgebende Grundkomponenten: %s\n", column_side ? "3, 4" : "5, 8");
}

// One group of the flagged rows of a side; Σ runs over all rows from the
// group's top row down to the row above.
void Reduce_Side_Group(Work &w, int column_side) {
  const Side_Component_Results *c = w.c;
  const int32_t *flags = column_side ? c->Column_Group_Rows : c->End_Plate_Group_Rows;
  // Looks ahead for a flagged row that still carries a force, so that neither a heading nor a
  // reduction appears for an empty group.
  int any = 0;
  for (int i = 0; i < w.n_groups; i++)
    if (flags[i] && w.r->F_tr_Rd[i] >= TINY) any = 1;
  if (!any) return;
  // Decides how the end-plate values are read: per row from the group arrays, or as one value for
  // the whole group when the governing reference is set. The column side uses one value in both
  // cases.
  const int per_row_values = w.run->geometry->Group_Reference != GROUP_REFERENCE_GOVERNING;
  if (Derive(w)) Print_Group_Heading(w, column_side);
  int top = -1;
  for (int i = 0; i < w.n_groups; i++) {
    // Flagged rows without a force are passed over and cannot become the top of the group.
    if (!flags[i] || w.r->F_tr_Rd[i] < TINY) continue;
    double sum = 0.0;
    // The first row of the group has nothing above it, so its sum stays 0 and it may take the full
    // group resistance.
    if (top < 0)
      top = i;
    else
      for (int k = top; k < i; k++) sum += w.r->F_tr_Rd[k];
    // At detail level 2 the sum is printed before the reduction because the lines of Reduce_Row
    // refer to it. At level 1 the row's result alone follows after the reduction.
    if (Derive(w) && w.run->detail >= 2) Print_Group_Sum(w, i, sum, top, 0);
    Group_Limit limits[2];
    if (column_side) {
      limits[0] = {3, "wc", c->F_t_wc_Rd};
      limits[1] = {4, "fc", c->F_t_fc_Rd};
    } else {
      limits[0] = {5, "ep", per_row_values ? c->F_t_ep_Rd_Group[i] : c->F_t_ep_Rd};
      limits[1] = {8, "wb", per_row_values ? c->F_t_wb_Rd_Group[i] : c->F_t_wb_Rd};
    }
    // The rows must be taken from top to bottom, because the sum of a lower row uses the reduced
    // values above it. With 500 kN for the group and rows of 220, 200 and 200 kN, the third row
    // keeps 500 - 420 = 80 kN.
    Reduce_Row(w, i, sum, limits, 2);
    if (Derive(w) && w.run->detail < 2) Print_Row(w, i, w.r->F_tr_Rd[i]);
  }
  if (Derive(w)) Add_OLI_Space_Before(0.3);
}

// The explicit groups of a side, each over its rows first..last whatever
// their values; a row in several groups is reduced once per group.
void Reduce_Explicit_Groups(Work &w, int column_side) {
  const Side_Component_Results *c = w.c;
  // A group counts as present when its column flange or end-plate resistance reaches TINY; the web
  // value of the same group is not consulted for this.
  const double *exists = column_side ? c->F_t_fc_Rd_Group : c->F_t_ep_Rd_Group;
  const int32_t *first = column_side ? c->Column_Group_First : c->End_Plate_Group_First;
  const int32_t *last = column_side ? c->Column_Group_Last : c->End_Plate_Group_Last;
  int headed = 0;
  // Here j counts groups and not rows, and at most n_groups - 1 of them are read. The row indices
  // come from first[j] and last[j].
  for (int j = 0; j < w.n_groups - 1; j++) {
    if (exists[j] < TINY) continue;
    const int top = first[j];
    // The last row is cut to the rows in use: with 3 rows, a group stored as 0..5 covers 0..2. A
    // group with a negative first row, or one left without rows by the cut, is skipped.
    const int bottom = last[j] < w.n_groups - 1 ? last[j] : w.n_groups - 1;
    if (top < 0 || bottom < top) continue;
    if (Derive(w)) {
      // The heading waits for the first group that really has rows. Because headed is set only
      // while derivation lines are printed, it also decides about the space at the end.
      if (!headed) Print_Group_Heading(w, column_side);
      headed = 1;
      Print_OLI_Text(w.run->document, "%s╬HGruppe %d\n", Line_Prefix, j + 1);
    }
    Group_Limit limits[2];
    if (column_side) {
      limits[0] = {3, "wc", c->F_t_wc_Rd_Group[j]};
      limits[1] = {4, "fc", c->F_t_fc_Rd_Group[j]};
    } else {
      limits[0] = {5, "ep", c->F_t_ep_Rd_Group[j]};
      limits[1] = {8, "wb", c->F_t_wb_Rd_Group[j]};
    }
    double sum = 0.0;
    for (int i = top; i <= bottom; i++) {
      if (Derive(w) && w.run->detail >= 2) Print_Group_Sum(w, i, sum, top, 1);
      Reduce_Row(w, i, sum, limits, 2);
      if (Derive(w) && w.run->detail < 2) Print_Row(w, i, w.r->F_tr_Rd[i]);
      // The row is added after its reduction, so the next row is measured against what this one
      // really carries. A group that shares rows with an earlier one starts from the values the
      // earlier one left.
      sum += w.r->F_tr_Rd[i];
    }
  }
  if (headed) Add_OLI_Space_Before(0.3);
}

// EN 1993-1-8, 6.2.7.2(8)
void Reduce_Groups(Work &w) {
  const Joint_Geometry_Block *g = w.run->geometry;
  // The stored row count and the clamped one are both tested; with a single row there is no group
  // to reduce.
  if (w.r->n_t < 2 || w.n_groups < 2) return;
  const int column = Computed(w.r, 3) || Computed(w.r, 4);
  const int end_plate = Computed(w.r, 5) || Computed(w.r, 8);
  // Without automatic groups, or with the governing reference, the flagged rows of a side form one
  // group. Otherwise the explicit groups apply, except for reference 1. The column comes first in
  // both branches, so the end-plate sums are built from rows the column groups have already
  // lowered.
  if (!g->Auto_Bolt_Groups || g->Group_Reference == GROUP_REFERENCE_GOVERNING) {
    if (column) Reduce_Side_Group(w, 1);
    if (end_plate) Reduce_Side_Group(w, 0);
  } else if (g->Group_Reference != 1) {
    if (column) Reduce_Explicit_Groups(w, 1);
    if (end_plate) Reduce_Explicit_Groups(w, 0);
  }
}

// --- the rows of one pass -----------------------------------------------

double Row_Sum(const Work &w, const double *values) {
  double sum = 0.0;
  for (int i = 0; i < w.n; i++) sum += values[i];
  return sum;
}

// The rows individually, the bolt limitation and the groups; the row sum
// (0 leaves the limitation and the groups out).
double Assemble_Tension_Rows(Work &w) {
  Side_Result *r = w.r;
  // On the repeat pass the rows keep the triangular distribution from Check_Proportional_Limit.
  // Starting them afresh would discard it, since the limits that follow are minima.
  if (!w.repeat)
    for (int i = 0; i < w.n; i++) r->F_tr_Rd[i] = RESISTANCE_UNLIMITED;
  // The bolts act as the row resistance only when none of the components 3, 4, 5 and 8 is
  // computed. Otherwise they come in through the bolt limitation or the proportional limit.
  if (Any_Row_Component(r))
    Take_Row_Components(w);
  else if (Computed(r, 10))
    Take_Bolt_Rows(w);
  // A row that no component limited must not keep its start value, or it would enter the sums as a
  // huge force; it counts as carrying nothing.
  for (int i = 0; i < w.n; i++)
    if (r->F_tr_Rd[i] > RESISTANCE_LIMIT_ZERO) r->F_tr_Rd[i] = 0.0;
  // Taken before the limitation and the groups and returned unchanged. Callers may use it to see
  // whether any row carries, but not as the final row sum.
  const double sum = Row_Sum(w, r->F_tr_Rd);
  if (sum <= TINY) return sum;
  if (w.run->bolt_limit && Computed(r, 10)) Limit_Bolt_Rows(w);
  Reduce_Groups(w);
  return sum;
}

// The rows' resistances as the tension resistance of the joint.
void Copy_Tension_Rows(Work &w) {
  Side_Result *r = w.r;
  // Has to run before Limit_By_Compression_Zone, which lowers F_tr_Rd for bending. The copy keeps
  // the values without that reduction, and Form_Axial_Resistances later sums it to N_j_t_Rd.
  for (int i = 0; i < w.n; i++) r->F_tr_Rd_Tension[i] = r->F_tr_Rd[i];
  const double sum = Row_Sum(w, r->F_tr_Rd_Tension);
  if (!Doc(w, 1) || sum <= TINY) return;
  FILE *document = w.run->document;
  Set_Row_Tab(w, w.n);
  Print_OLI_Text(document, "%s%sTragfähigkeit je Schraubenreihe╬r (Zug)\n", Line_Prefix, "╬H");
  for (int i = 0; i < w.n; i++) Print_Row(w, i, r->F_tr_Rd_Tension[i]);
  Print_OLI_Text(document, "%s╬t▓F╬\\tr,Rd%s╬r = %.1lf kN\n", Line_Prefix, "╬/*", sum * KN);
  Clear_Row_Tab(w);
  Add_OLI_Space_Before(0.3);
}

// --- compression zone -------------------------------------------------------

// V_wp,Rd/β; 0 when β is below 0.001 (the web panel then limits nothing).
double Web_Panel_Limit(const Side_Result *r) {
  return r->beta_j >= TINY ? r->Components.V_wp_Rd / r->beta_j : 0.0;
}

bool Any_Compression_Component(const Side_Result *r) {
  return Computed(r, 1) || Computed(r, 2) || Computed(r, 7) || Computed(r, 15) || Computed(r, 20);
}

// The flange compression resistances of every computed component.
void Form_Flange_Compression(Side_Result *r) {
  const Side_Component_Results &c = r->Components;
  // Without a β_j the web panel is left out; the other components still limit the flanges. Each
  // step keeps the minimum of what is stored and its candidate, so a positive value already in the
  // result on entry stays a limit.
  if (Computed(r, 1) && r->beta_j >= TINY) {
    Take_Flange_Compression(&r->F_c_Rd_Lower, Web_Panel_Limit(r));
    Take_Flange_Compression(&r->F_c_Rd_Upper, Web_Panel_Limit(r));
  }
  if (Computed(r, 2)) {
    Take_Flange_Compression(&r->F_c_Rd_Lower, c.F_c_wc_Rd_Lower);
    Take_Flange_Compression(&r->F_c_Rd_Upper, c.F_c_wc_Rd_Upper);
  }
  if (Computed(r, 7)) {
    Take_Flange_Compression(&r->F_c_Rd_Lower, c.F_c_fb_Rd_Lower);
    Take_Flange_Compression(&r->F_c_Rd_Upper, c.F_c_fb_Rd_Upper);
  }
  if (Computed(r, 20)) {
    Take_Flange_Compression(&r->F_c_Rd_Lower, c.F_c_v_Rd_Lower);
    Take_Flange_Compression(&r->F_c_Rd_Upper, c.F_c_v_Rd_Upper);
  }
  if (Computed(r, 15)) {
    // Component 15 has one resistance, which is applied to both flanges.
    Take_Flange_Compression(&r->F_c_Rd_Lower, c.F_c_e_Rd);
    Take_Flange_Compression(&r->F_c_Rd_Upper, c.F_c_e_Rd);
  }
}

// Flange component of the compression zone: 20 for a haunch, else 7.
int Flange_Component(const Side_Result *r) {
  return r->Side_Copy.Haunch_Present ? 20 : 7;
}

void Print_Compression_Note(const Work &w) {
  const int flange = Flange_Component(w.r);
  if (w.run->geometry->Configuration == JOINT_BEAM_SPLICE)
    Print_Governing_Note(w.run, "maßgebende Grundkomponente: %d%s\n", flange,
                         Computed(w.r, 15) ? ", 15" : "");
  else
    Print_Governing_Note(w.run, "maßgebende Grundkomponenten: 1, 2, %d\n", flange);
}

// EN 1993-1-8, 6.2.7.2(7)
// Rows limited by what the compression zone takes beyond the rows above.
void Limit_By_Compression_Zone(Work &w) {
  Side_Result *r = w.r;
  Joint_Resistance_Run *run = w.run;
  FILE *document = run->document;
  const Side_Component_Results &c = r->Components;
  if (!Any_Compression_Component(r) || w.n < 1) return;
  const bool print = Derive(w);
  const bool full = print && run->detail >= 2;
  if (print) {
    Set_Row_Tab(w, w.n);
    Print_OLI_Text(document, "%s╬HAbminderungen nach EC 3-1-8, %s\n", Line_Prefix,
                   Resistance_Clause("(7)"));
    Print_Compression_Note(w);
  }
  // The lower flange values are used throughout, paired with the same components that
  // Form_Flange_Compression takes. The order matters for the printed lines and for ties, where the
  // earlier component is the one recorded.
  const struct {
    int component;
    const char *symbol;
    double value;
  } limits[] = {{1, "", Web_Panel_Limit(r)},
                {2, "w", c.F_c_wc_Rd_Lower},
                {7, "f", c.F_c_fb_Rd_Lower},
                {20, "v", c.F_c_v_Rd_Lower},
                {15, "e", c.F_c_e_Rd}};
  double sum = 0.0;
  for (int i = 0; i < w.n; i++) {
    double &F = r->F_tr_Rd[i];
    if (F >= TINY) {
      if (full) {
        Print_OLI_Text(document, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN  ", Line_Prefix, i + 1,
                       sum * KN);
        Print_Rows_Above(document, 0, i - 1, 0);
        Print_OLI_Text(document, "\n");
      }
      int governing = 0;
      for (const auto &l : limits) {
        if (!Computed(r, l.component)) continue;
        // Web_Panel_Limit returns 0 in this case, which the test below would skip silently.
        // Handling it here lets the full derivation state why component 1 does not reduce the row.
        if (l.component == 1 && r->beta_j < TINY) {
          if (full)
            Print_OLI_Text(document,
                           "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 "
                           "irrelevant\n",
                           Line_Prefix);
          continue;
        }
        if (l.value <= TINY) continue;
        const double before = F;
        // Example: with a smallest limit of 500 kN and rows of 300, 250 and 100 kN, the first
        // keeps 300, the second drops to 200 and the third to 0. The lower rows therefore give way
        // first.
        const double delta = std::fmax(0.0, l.value - sum);
        if (delta + TINY < F) {
          F = delta;
          governing = l.component;
        }
        if (full) {
          if (l.component == 1)
            Print_OLI_Text(
                document, "%s╬tGk 1:╬túF╬\\tr,Rd╬r = V╬\\wp,Rd╬r/╗╬\\j╬r - ▓F╬\\tr,Rd╬r = %.1lf kN",
                Line_Prefix, delta * KN);
          else
            Print_OLI_Text(document,
                           "%s╬tGk %d:╬túF╬\\tr,Rd╬r = F╬\\c,%s,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN",
                           Line_Prefix, l.component, l.symbol, delta * KN);
          Print_Row_Limit_Comparison(document, before, delta, F);
        }
      }
      // Records the last component that lowered the row, which is the one with the smallest limit.
      // This differs from Reduce_Row, which marks each step.
      if (governing) run->governing |= Component_Bit(governing);
      if (print && !full) Print_Row(w, i, F);
    }
    // Added after the reduction and for every row, so the next row sees the compression force
    // already used up.
    sum += F;
  }
  if (print) Add_OLI_Space_Before(0.3);
}

// --- proportional limit -----------------------------------------------------

// EN 1993-1-8, 6.2.7.2(9)
// Rows below a row whose bolts cannot carry its resistance with the
// plastic distribution keep to the triangle of the lever arms. 1 when the
// repeat pass has to follow.
int Check_Proportional_Limit(Work &w) {
  Side_Result *r = w.r;
  Joint_Resistance_Run *run = w.run;
  FILE *document = run->document;
  // The check needs a second row to lower and computed bolts. It is left out when the bolt
  // limitation is active, because Assemble_Tension_Rows has then already cut the rows to the same
  // limits.
  if (w.n < 2 || !Computed(r, 10) || run->bolt_limit) return 0;
  const int high_strength = Uses_High_Strength_Steel(run->geometry, run->side, 1);
  // Selects between two procedures: row by row lowers just the next row where needed, while the
  // other sets all rows below x to the triangle and asks for a repeat pass.
  const int row_by_row = EC3_NAD_Version != 0 && !high_strength;
  const bool print = Derive(w);
  const bool full = print && run->detail >= 2;
  if (print) {
    Set_Row_Tab(w, w.n);
    Print_OLI_Text(document, "%s╬HKontrolle nach EC 3-1-8, %s\n", Line_Prefix,
                   Resistance_Clause("(9)"));
    Print_Governing_Note(run, "maßgebende Grundkomponente: 10\n");
  }
  int repeat = 0;
  const double indent = Get_OLI_Indent();
  // Stops at the first row that sets a full triangle, since that one already fixes all rows below
  // it.
  for (int x = 0; x < w.n - 1 && !repeat; x++) {
    const double h_x = r->h_r[x];
    double F_x = r->F_tr_Rd[x];
    double lim = run->lim_F_t_Rd[x];
    // Without a bolt limit of the row, or without a lever arm to divide by,
    // the row gives no triangle.
    if (F_x < TINY || lim <= TINY || h_x <= TINY) continue;
    // For high-strength steel the triangle starts from the bolt limit itself. Setting lim to 0
    // makes the comparison below fail, so the first row with a force, a bolt limit and a lever arm
    // triggers the triangle.
    if (high_strength) {
      F_x = lim;
      lim = 0.0;
    }
    if (full)
      Print_OLI_Text(document, "%sReihe %d: ╬tF╬\\tx,Rd╬r = %.1lf kN,  h╬\\x╬r = %.1lf mm",
                     Line_Prefix, x + 1, F_x * KN, h_x);
    if (F_x <= lim + TINY) {
      if (full)
        Print_OLI_Text(document,
                       "  ê  F╬\\tx,Rd╬r ¾ lim F╬\\tx,Rd╬r = %.1lf kN,  keine Abminderung\n",
                       lim * KN);
      continue;
    }
    if (full) {
      Print_OLI_Text(document, "\n");
      Set_OLI_Indent(indent + 0.3);
      Print_OLI_Text(document, "%sF╬\\tx,Rd╬r %s lim F╬\\tx,Rd╬r = %.1lf kN  ê  ", Line_Prefix,
                     Relation_Sign_Upper_Limit(F_x, lim), lim * KN);
    }
    if (!row_by_row) {
      if (full)
        Print_OLI_Text(document,
                       "für alle Reihen r>x gilt:  F╬\\tr,Rd╬r ¾ F╬\\tx,Rd╬r%sh╬\\r╬r/h╬\\x╬r\n",
                       Mult_Dot);
      for (int i = x + 1; i < w.n; i++) {
        // Assigned without comparing with the old value, so a row may also rise here; the repeat
        // pass applies the other limits again. With F_x = 200 kN and h_x = 400 mm, a row at 300 mm
        // gets 150 kN and a row below the centre of compression gets 0.
        r->F_tr_Rd[i] = F_x * std::fmax(r->h_r[i], 0.0) / h_x;
        if (full) {
          Print_OLI_Text(document, "F╬\\t%d,Rd╬r = ", i + 1);
          Print_OLI_Text(document,
                         "%.1lf kN = F╬\\tx,Rd╬r%sh╬\\%d╬r/h╬\\x╬r,  h╬\\%d╬r = %.1lf mm\n",
                         r->F_tr_Rd[i] * KN, Mult_Dot, i + 1, i + 1, r->h_r[i]);
        }
      }
      run->governing |= Component_Bit(10);
      repeat = 1;
    } else {
      // The next turn of the loop starts from this row with its lowered value, so a reduction can
      // travel down the joint. With 220 kN at 400 mm and 180 kN at 300 mm, the limit is 165 kN and
      // the lower row drops to it. Rows only fall here, and repeat stays 0.
      const int i = x + 1;
      const double proportional = F_x * std::fmax(r->h_r[i], 0.0) / h_x;
      const int lowers = proportional < r->F_tr_Rd[i];
      if (full) {
        Print_OLI_Text(document, "F╬\\t%d,Rd╬r = ", i + 1);
        if (lowers)
          Print_OLI_Text(document,
                         "%.1lf kN = F╬\\tx,Rd╬r%sh╬\\%d╬r/h╬\\x╬r,  h╬\\%d╬r = %.1lf mm\n",
                         proportional * KN, Mult_Dot, i + 1, i + 1, r->h_r[i]);
        else
          Print_OLI_Text(document,
                         "%.1lf kN ¾ F╬\\tx,Rd╬r%sh╬\\%d╬r/h╬\\x╬r = %.1lf kN,  h╬\\%d╬r = %.1lf "
                         "mm  %s\n",
                         r->F_tr_Rd[i] * KN, Mult_Dot, i + 1, proportional * KN, i + 1, r->h_r[i],
                         Verdict_Ok_Violet());
      }
      if (lowers) {
        r->F_tr_Rd[i] = proportional;
        run->governing |= Component_Bit(10);
      }
    }
    // Restores the indent saved before the loop. The early continue statements come before the
    // indent is changed, so they need no restoring.
    if (full) Set_OLI_Indent(indent);
  }
  if (print) {
    if (!full) Print_Rows(w);
    Add_OLI_Space_Before(0.3);
  }
  return repeat;
}

// The rows once more with every limit, printed as at detail level 1 (and
// not at all below detail level 2).
void Repeat_Pass(Work &w) {
  Joint_Resistance_Run *run = w.run;
  // Document and detail are saved here and put back at the end; otherwise the final list and the
  // resistances after this pass would be missing or too short.
  FILE *const document = run->document;
  const int detail = run->detail;
  if (document && detail >= 2 && run->derivation) {
    Print_OLI_Text(document, "%sKontrolle der Tragfähigkeiten (Wiederholung):\n", Line_Prefix);
    Add_OLI_Space_Before(0.3);
  }
  if (detail >= 2)
    run->detail = 1;
  else
    run->document = nullptr;
  // Must be set before the assembly, which would otherwise reset the rows to their start value.
  // The tension copy and the proportional check are not run again, so there is one repeat and
  // N_j_t_Rd keeps its first-pass rows.
  w.repeat = 1;
  if (Assemble_Tension_Rows(w) > TINY) Limit_By_Compression_Zone(w);
  run->document = document;
  run->detail = detail;
}

// --- results and their lines ----------------------------------------------

void Print_Final_Rows(Work &w, const char *title) {
  FILE *document = w.run->document;
  const int detail = w.run->detail;
  Set_Row_Tab(w, w.n);
  Print_OLI_Text(document, "%s%s%s\n", Line_Prefix, detail >= 1 ? "╬H" : "", title);
  for (int i = 0; i < w.n; i++) {
    const double F = w.r->F_tr_Rd[i] * KN;
    if (detail >= 1)
      Print_OLI_Text(document, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, i + 1, F);
    else if (w.run->z > TINY)
      Print_OLI_Text(document, "%sReihe %2d (h╬\\r╬r = %.1lf mm): ╬tF╬\\tr,Rd╬r = %.1lf kN\n",
                     Line_Prefix, i + 1, w.r->h_r[i], F);
    else
      Print_OLI_Text(document, "%sReihe %2d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, i + 1, F);
  }
}

void Print_Flanges(const Work &w, const char *title) {
  FILE *document = w.run->document;
  Print_OLI_Text(document, "%s%s%s\n", Line_Prefix, w.run->detail >= 1 ? "╬H" : "", title);
  Print_OLI_Text(document, "%s▓F╬\\c,Rd%s╬r = %.1lf kN\n", Line_Prefix, "╬/*",
                 (w.r->F_c_Rd_Lower + w.r->F_c_Rd_Upper) * KN);
  if (w.run->detail >= 1) Add_OLI_Space_Before(0.3);
}

void Print_Final_List(Work &w) {
  Joint_Resistance_Run *run = w.run;
  FILE *document = run->document;
  Print_Final_Rows(w, "Tragfähigkeit je Schraubenreihe╬r (Biegung)");
  if (run->detail >= 1) {
    const double sum = Row_Sum(w, w.r->F_tr_Rd);
    if (sum > TINY)
      Print_OLI_Text(document, "%s╬t▓F╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, sum * KN);
    // Bits gather over both passes and are not removed, so the line can name a component whose
    // limit was later undercut by another.
    if (run->governing)
      Print_Governing_Components(document, run->governing, GOVERNING_ORDER,
                                 sizeof GOVERNING_ORDER / sizeof GOVERNING_ORDER[0]);
    Add_OLI_Space_Before(0.3);
  }
  if (w.r->Flange_Load_Case != LOAD_CASE_TENSION)
    Print_Flanges(w, "Tragfähigkeit der Flansche╬r (Druck)");
  // At level 0 this title stands for the one Form_Bending_Resistance writes from level 1 on.
  if (run->detail < 1) Print_OLI_Text(document, "%sBiegetragfähigkeit\n", Line_Prefix);
}

// Only the flanges carry: no bolt row has a tension resistance.
void Print_Flanges_Only(Work &w) {
  if (Derive(w)) Print_Compression_Note(w);
  FILE *document = w.run->document;
  Print_OLI_Text(document, "%s%sTragfähigkeit der Flansche\n", Line_Prefix,
                 w.run->detail >= 1 ? "╬H" : "");
  Print_OLI_Text(document, "%s▓F╬\\c,Rd%s╬r", Line_Prefix, "╬/*");
  Print_OLI_Text(document, " = %.1lf kN\n", (w.r->F_c_Rd_Lower + w.r->F_c_Rd_Upper) * KN);
  if (w.run->detail >= 1) Add_OLI_Space_Before(0.3);
}

// M_j,Rd = Σ F_tr,Rd h_r over the rows above the centre of compression.
void Form_Bending_Resistance(Work &w) {
  Side_Result *r = w.r;
  FILE *document = w.run->document;
  const int detail = w.run->detail;
  r->M_j_Rd = 0.0;
  int left_out = 0;
  // Without a lever arm z the moment resistance stays 0 and no line is printed.
  if (w.run->z > TINY) {
    for (int i = 0; i < w.n; i++) {
      // Rows at or below the centre of compression add nothing. The note about left-out rows needs
      // a distance of more than 0.1 mm, so a row practically at the centre does not cause it.
      // Example: 200 kN at 400 mm and 150 kN at 300 mm give 80 + 45 = 125 kNm.
      if (r->h_r[i] > 0.0) r->M_j_Rd += r->F_tr_Rd[i] * r->h_r[i];
      if (r->h_r[i] < -0.1) left_out = 1;
    }
  }
  if (!document || r->M_j_Rd <= TINY) return;
  if (detail >= 1)
    Print_OLI_Text(document, "%s%sBiegetragfähigkeit%s\n", Line_Prefix, "╬H",
                   detail >= 2 ? " ╬r╬Sbezüglich des Druckpunkts" : "");
  Print_OLI_Text(document, "%sM╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r%sh╬\\r╬r)", Line_Prefix, Mult_Dot);
  Print_OLI_Text(document, " = %.1lf kNm", r->M_j_Rd * 1e-6);
  if (left_out) Print_OLI_Text(document, "  für h╬\\r╬r ‗ 0");
  Print_OLI_Text(document, "\n");
}

void Form_Axial_Resistances(Work &w) {
  Side_Result *r = w.r;
  const int load_case = r->Flange_Load_Case;
  // Uses the copy taken before the compression zone reduced the rows, not the bending values. A
  // compression joint leaves N_j_t_Rd untouched, and a tension joint leaves N_j_c_Rd untouched.
  if (load_case != LOAD_CASE_COMPRESSION) r->N_j_t_Rd = Row_Sum(w, r->F_tr_Rd_Tension);
  if (load_case != LOAD_CASE_TENSION) r->N_j_c_Rd = r->F_c_Rd_Lower + r->F_c_Rd_Upper;
  FILE *document = w.run->document;
  if (!document) return;
  const int detail = w.run->detail;
  if (load_case != LOAD_CASE_COMPRESSION && r->N_j_t_Rd > TINY) {
    if (detail >= 1) Print_OLI_Text(document, "%s%sZugtragfähigkeit\n", Line_Prefix, "╬H");
    Print_OLI_Text(document, "%sN╬\\j,t,Rd╬r = ▓F╬\\tr,Rd%s╬r = %.1lf kN\n", Line_Prefix, "╬/*",
                   r->N_j_t_Rd * KN);
  }
  if (load_case != LOAD_CASE_TENSION && r->N_j_c_Rd > TINY) {
    if (detail >= 1) Print_OLI_Text(document, "%s%sDrucktragfähigkeit\n", Line_Prefix, "╬H");
    Print_OLI_Text(document, "%sN╬\\j,c,Rd╬r = ▓F╬\\c,Rd%s╬r = %.1lf kN\n", Line_Prefix, "╬/*",
                   r->N_j_c_Rd * KN);
  }
  Add_OLI_Space_Before(0.3);
}

// The forces of the optimal distribution after a successful interaction.
void Print_Interaction_Forces(Work &w) {
  Side_Result *r = w.r;
  FILE *document = w.run->document;
  const int detail = w.run->detail;
  if (!document) return;
  // After the interaction F_tr_Rd and the flange fields hold forces of the found distribution and
  // not resistances, which is why the titles differ although the row printer is shared.
  const double sum = Row_Sum(w, r->F_tr_Rd);
  if (sum > TINY) {
    Print_Final_Rows(w, "Zugkraft je Schraubenreihe╬r (MNV-Interaktion)");
    if (r->Flange_Load_Case == LOAD_CASE_TENSION)
      Print_OLI_Text(document, "%s╬t▓F╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, sum * KN);
    if (detail >= 1) Add_OLI_Space_Before(0.3);
  }
  if (r->F_c_Rd_Lower > TINY || r->F_c_Rd_Upper > TINY) {
    Print_OLI_Text(document, "%s%sDruckkraft in den Flanschen╬r (MNV-Interaktion)\n", Line_Prefix,
                   detail >= 1 ? "╬H" : "");
    if (r->F_c_Rd_Lower > TINY)
      Print_OLI_Text(document, "%sunten: ╬tF╬\\c,Rd╬r = %.1lf kN\n", Line_Prefix,
                     r->F_c_Rd_Lower * KN);
    if (r->F_c_Rd_Upper > TINY)
      Print_OLI_Text(document, "%soben: ╬tF╬\\c,Rd╬r = %.1lf kN\n", Line_Prefix,
                     r->F_c_Rd_Upper * KN);
    if (detail >= 1) Add_OLI_Space_Before(0.3);
  }
  if (detail >= 2 && (r->F_t_Res > TINY || r->F_c_Res > TINY)) {
    const double tab = 18.0;
    Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, &tab, 1);
    // Recorded so that the closing Clear_Row_Tab in the caller removes this stop as well.
    w.tab = tab;
    Print_OLI_Text(document, "%s%sresultierende Kräfte╬r (MNV-Interaktion)\n", Line_Prefix, "╬H");
    Print_OLI_Text(document,
                   "%sresultierende Zugkraft ╬tF╬\\t,Rd╬r = %.1lf kN  bei  h╬\\t╬r = %.1lf mm\n",
                   Line_Prefix, r->F_t_Res * KN, r->h_t_Res);
    Print_OLI_Text(document, "%sresultierende Druckkraft ╬tF╬\\c,Rd╬r = %.1lf kN", Line_Prefix,
                   r->F_c_Res * KN);
    if (std::fabs(r->h_c_Res) > 0.1)
      Print_OLI_Text(document, "  bei  h╬\\c╬r = %.1lf mm", r->h_c_Res);
    Print_OLI_Text(document, "\n");
    Add_OLI_Space_Before(0.3);
  }
  // Takes back the space that the blocks above add at level 1.
  if (detail == 1) Add_OLI_Space_Before(-0.3);
  if (detail < 1) Print_OLI_Text(document, "%sBiegetragfähigkeit\n", Line_Prefix);
}

// What the interaction left that the EC 3 assembly does not form anew.
void Clear_Interaction_Forces(Side_Result *r) {
  for (int i = 0; i < RESULT_ROWS; i++) {
    r->F_tr_Rd_Tension[i] = 0.0;
    r->F_vr_Rd[i] = 0.0;
  }
  // These must be 0 before the EC 3 assembly: Take_Flange_Compression only lowers a stored value,
  // so a small force left by the interaction would pass as the flange resistance. F_tr_Rd is not
  // cleared here because the assembly starts its rows anew.
  r->F_c_Rd_Lower = r->F_c_Rd_Upper = 0.0;
  r->V_j_Rd = 0.0;
}

void Assemble_EC3(Work &w) {
  Side_Result *r = w.r;
  Joint_Resistance_Run *run = w.run;
  // Comes first because the bolt rows, the bolt limitation and the proportional check all read
  // these limits.
  Form_Bolt_Limits(w);
  // A compression joint without tension components has no tension rows.
  const int tension_rows =
      !(r->Flange_Load_Case == LOAD_CASE_COMPRESSION && Tension_Components_Listed == 0);
  if (!tension_rows)
    for (int i = 0; i < w.n; i++) r->F_tr_Rd[i] = 0.0;
  // The sum decides whether the row steps run and which final list is printed. If it is 0, the
  // flanges alone are shown and the moment resistance comes out as 0.
  const double sum = tension_rows ? Assemble_Tension_Rows(w) : 0.0;
  if (sum > TINY) {
    if (r->Flange_Load_Case != LOAD_CASE_COMPRESSION) Copy_Tension_Rows(w);
    Limit_By_Compression_Zone(w);
    // The check works on rows already reduced by groups and compression zone, since it compares
    // the forces the bolts would really get.
    if (Check_Proportional_Limit(w)) Repeat_Pass(w);
  }
  Form_Flange_Compression(r);
  if (run->document) {
    if (sum > TINY)
      Print_Final_List(w);
    else
      Print_Flanges_Only(w);
  }
  Form_Bending_Resistance(w);
  Form_Axial_Resistances(w);
}

} // namespace

// Entry point for one end-plate side: it tries the MNV interaction when requested and otherwise,
// or after a failure, runs the EC 3 assembly. Results go into run->result, the components that
// lowered a row into run->governing. If run or one of its required pointers is null, it returns
// without writing anything.
void Calc_End_Plate_Bending_Resistance(Joint_Resistance_Run *run) {
  if (!run || !run->result || !run->geometry || !run->side_data) return;
  Work w = {};
  w.run = run;
  w.r = run->result;
  w.c = &run->result->Components;
  w.n = Clamp_Rows(run->n);
  w.n_groups = Clamp_Rows(run->result->n_t);
  // The group steps index the same row arrays, so they may not reach beyond the rows formed.
  if (w.n_groups > w.n) w.n_groups = w.n;

  // A compression joint without tension components has no interaction.
  if (run->result->Flange_Load_Case == LOAD_CASE_COMPRESSION && Tension_Components_Listed == 0)
    run->interaction = 0;
  if (run->interaction) {
    // A return of 0 means success. The three separate resistances are then set to 0, the forces
    // are printed and the EC 3 assembly is skipped.
    if (Calc_MNV_Interaction(run->geometry, run->side, run->result) == 0) {
      run->result->M_j_Rd = run->result->N_j_t_Rd = run->result->N_j_c_Rd = 0.0;
      Print_Interaction_Forces(w);
      Clear_Row_Tab(w);
      return;
    }
    if (run->document)
      Print_OLI_Text(run->document,
                     "%sMNV-Interaktion nicht erfolgreich  ê  Berechnung ohne MNV-Interaktion %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
    // Tells the caller that the interaction failed; with interaction reset to 0 the run then
    // describes the EC 3 results that follow.
    run->status = 1;
    run->interaction = 0;
    Clear_Interaction_Forces(run->result);
  }
  Assemble_EC3(w);
  Clear_Row_Tab(w);
}

const char *Resistance_Clause(const char *paragraphs) {
  // A few buffers so that two clauses can share one line.
  static char clauses[4][64];
  static int next = 0;
  char *clause = clauses[next];
  next = (next + 1) % 4;
  snprintf(clause, sizeof clauses[0], "%s%s", EC3_NAD_Version ? "B.3.2.2" : "6.2.7.2",
           paragraphs ? paragraphs : "");
  return clause;
}

void Take_Flange_Compression(double *stored, double candidate) {
  // A component without a resistance limits no flange.
  if (!stored || !(candidate > TINY)) return;
  // A stored value below TINY means that nothing has been set yet. Starting from 0, the candidates
  // 500, 450, 0 and 600 kN leave 500, 450, 450 and 450 kN.
  if (*stored < TINY || candidate < *stored) *stored = candidate;
}

void Print_Row_Limit_Comparison(FILE *document, double before, double limit, double after) {
  if (!document) return;
  // The relation sign compares the value before the reduction with the limit, while the last
  // figure is the row as it stands now. The caller must therefore save the old value before it
  // lowers the row.
  Print_OLI_Text(document,
                 "╬tF╬\\tr,Rd╬r = %.1lf kN  %s  úF╬\\tr,Rd╬r  ê  F╬\\tr,Rd╬r = %.1lf kN\n",
                 before * KN, Relation_Sign_Upper_Limit(before, limit), after * KN);
}

void Print_Governing_Components(FILE *document, uint32_t set, const int *order, int count) {
  if (!document || !order) return;
  Print_OLI_Text(document, "%sMögliches Versagen durch Grundkomponente", Line_Prefix);
  int first = 1;
  // The given order sets the sequence of the output, and a component missing from it is not
  // printed even if its bit is set. With 5 and 3 in the set, GOVERNING_ORDER gives "3, 5".
  for (int k = 0; k < count; k++) {
    if (!(set & Component_Bit(order[k]))) continue;
    Print_OLI_Text(document, "%s %d", first ? "" : ",", order[k]);
    first = 0;
  }
  Print_OLI_Text(document, "\n");
}
