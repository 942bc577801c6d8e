// Shear resistance of every bolt row that carries the shear force, from the
// bolt shear (component 11) and bearing (12) resistances, reduced for the
// tension of the row (1/1.4 rule), the check of M12/M14 bolts in holes with
// 2 mm clearance, and the joint's V_j,Rd.
#include <cstdio>

#include "material/bolt.h"
#include "material/bolt_shear.h"
#include "material/bolted_connection.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// 1 - 1/1.4: the share of the shear resistance left to a row in tension
// under the simplified method.
const double SIMPLIFIED_SHEAR_FACTOR = 0.2857142857142857;

// Half-open range of the rows that carry shear, together with the switches that decide how a row's
// bolts are counted. Find_Shear_Rows fills it once per run and the other helpers take it by
// reference, so they agree on the same rows. The indices address the per-row arrays of Side_Result
// directly; the document shows index + 1.
struct Shear_Rows {
  int first, last; // shear rows first .. last - 1
  int angles;      // flange angles: index 0 in the column flange, the others in the beam flange
  int per_row;     // Bolts_Per_Row of the side
  int simplified;
};

// Tells whether a component's bit is set in the side's result. The callers use it to leave a
// component out of the minimum instead of reading a value that was not computed.
bool Computed(const Side_Result *result, int component) {
  return (static_cast<uint32_t>(result->Computed_Components) & Component_Bit(component)) != 0;
}

// Sets the row range by connection kind. A kind other than end plate or flange angles keeps first
// = last = 0, so the row loops do nothing and the sums become 0.
Shear_Rows Find_Shear_Rows(const Joint_Resistance_Run *run) {
  const Connection_Side *s = run->side_data;
  Shear_Rows rows = {0, 0, 0, s->Bolts_Per_Row, run->geometry->Simplified_Shear != 0};
  if (s->Connection_Kind == CONNECTION_END_PLATE) {
    // Clamped to RESULT_ROWS because the indices derived from it address arrays of that length.
    const int count =
        s->Row_Count < 0 ? 0 : (s->Row_Count > RESULT_ROWS ? RESULT_ROWS : s->Row_Count);
    // n_v is limited to the existing rows, so first cannot become negative.
    const int n_v =
        run->result->n_v < 0 ? 0 : (run->result->n_v > count ? count : run->result->n_v);
    // The shear rows are the last n_v rows of the side: with 5 rows and n_v = 2 the range is 3 ..
    // 4, printed as rows 4 and 5.
    rows.first = count - n_v;
    rows.last = count;
  } else if (s->Connection_Kind == CONNECTION_FLANGE_ANGLES) {
    const int beam_rows = s->Flange_Rows < 0 ? 0 : s->Flange_Rows;
    // One row in the column flange plus the beam flange rows: Flange_Rows = 2 gives indices 0, 1
    // and 2.
    rows.last = 1 + beam_rows > RESULT_ROWS ? RESULT_ROWS : 1 + beam_rows;
    rows.angles = 1;
  }
  return rows;
}

// Bolts of an end-plate shear row (the side's count with the simplified
// method); flange angles take the side's count.
int Row_Bolts(const Shear_Rows &rows, const Side_Result *r, int i) {
  // With the simplified method each row gets the full count, so the ratio in Bolt_Shear_Of_Row
  // becomes 1 and no row is scaled down.
  if (rows.angles || rows.simplified) return rows.per_row;
  return r->Shear_Bolts_Row[i];
}

// Shear resistance of the bolts of row i; 0 when the row has no bolts or
// the side's bolt count is unusable (no ratio is formed then).
int Bolt_Shear_Of_Row(const Shear_Rows &rows, const Side_Result *r, int i, double *value) {
  const Side_Component_Results &c = r->Components;
  const int bolts = Row_Bolts(rows, r, i);
  // Also keeps the division by per_row below from dividing by zero. On return 0 the output value
  // is left untouched, so callers must test the return value before using it.
  if (bolts < 1 || rows.per_row < 1) return 0;
  // The component values hold for a full row. Flange angles take them as they are, separately for
  // column and beam flange; an end-plate row is scaled by its bolts, so 2 bolts with per_row = 4
  // get half.
  if (rows.angles)
    *value = i == 0 ? c.F_v_Rd_Bolt_Row : c.F_v_Rd_Bolt_Row_Beam;
  else
    *value = static_cast<double>(bolts) / rows.per_row * c.F_v_Rd_Bolt_Row;
  return 1;
}

// Unlike the bolt shear, the bearing value is not scaled by a bolt count here; for end plates it
// is already stored per row.
double Bearing_Of_Row(const Shear_Rows &rows, const Side_Result *r, int i) {
  const Side_Component_Results &c = r->Components;
  if (rows.angles) return i == 0 ? c.F_b_Rd_Column : c.F_b_Rd_Beam;
  return c.F_b_Rd_Row[i];
}

// The second stop is needed only by lines with a trailing remark or verdict; ten or more shear
// rows move the first stop a little to the right.
void Set_Row_Tabs(const Shear_Rows &rows, int with_second) {
  const double positions[2] = {rows.last - rows.first >= 10 ? 7.5 : 7.0, 32.0};
  Set_OLI_Tabs(2, nullptr, positions, with_second ? 2 : 1);
}

void Print_Row_Line(FILE *document, int i, double value) {
  Print_OLI_Text(document, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n", Line_Prefix, i + 1,
                 value * 0.001);
}

// EN 1993-1-8, Table 3.4 (interaction with the factor 1/1.4)
// Step 7: the shear left to a row in tension.
void Reduce_For_Tension(const Joint_Resistance_Run *run, const Shear_Rows &rows, int distinct) {
  // Works in place on F_vr_Rd, so it must run once, after the minimum of shear and bearing has
  // been formed and copied to F_vr_Rd_Copy.
  Side_Result *r = run->result;
  FILE *document = run->derivation ? run->document : nullptr;
  const int detail = run->detail;
  if (document) {
    Set_Row_Tabs(rows, 1);
    Print_OLI_Text(document, "%s╬HAbminderungen aufgrund der Zugkraft", Line_Prefix);
    if (!rows.angles)
      Print_OLI_Text(document, "%s",
                     rows.simplified ? "╬r (vereinfacht)"
                                     : "╬r (bei voller Ausnutzung der Biegetragfähigkeit)");
    Print_OLI_Text(document, "\n");
    Print_Governing_Note(run, "maßgebende Grundkomponente: 10\n");
  }
  // With flange angles only the column flange row (index 0) is reduced for tension; the beam
  // flange rows keep their values.
  const int last = rows.angles ? (rows.last > 0 ? 1 : 0) : rows.last;
  for (int i = rows.first; i < last; i++) {
    const double before = r->F_vr_Rd[i];
    if (before <= 0.001) {
      if (document) Print_Row_Line(document, i, before);
      continue;
    }
    // The fixed factor equals the general formula for a row whose tension bolts are fully used
    // (F_tr = ΣF_t,Rd). 100 kN becomes 28.6 kN, whatever the actual tension of the row.
    if (!rows.angles && rows.simplified) {
      r->F_vr_Rd[i] = SIMPLIFIED_SHEAR_FACTOR * before;
      if (document)
        Print_OLI_Text(document, "%sReihe %d: ╬tF╬\\vr,Rd╬r = (1-1/1.4)%s%.1lf kN = %.1lf kN\n",
                       Line_Prefix, i + 1, Mult_Dot, before * 0.001, r->F_vr_Rd[i] * 0.001);
      continue;
    }
    // ΣF_t,Rd of the row's bolts; without a usable bolt count the row is not reduced.
    const double sum_F_t = rows.per_row >= 1 ? static_cast<double>(r->Tension_Bolts_Row[i]) /
                                                   rows.per_row * r->Components.F_t_Rd_Bolt_Row
                                             : 0.0;
    // The row tension comes from the set that matches the flange load case, so these forces must
    // be in the result before this step.
    const double F_tr =
        r->Flange_Load_Case == LOAD_CASE_TENSION ? r->F_tr_Rd_Tension[i] : r->F_tr_Rd[i];
    double f_vt = 1.0;
    if (sum_F_t > 0.001) {
      // Linear interaction: F_tr = 140 kN with ΣF_t,Rd = 200 kN gives 1 - 140/280 = 0.5, so half
      // the shear remains. Beyond 1.4 · ΣF_t,Rd the factor would turn negative and is held at 0. A
      // row without tension resistance skips this and stays unreduced.
      f_vt = 1.0 - F_tr / (1.4 * sum_F_t);
      if (f_vt < 0.0) f_vt = 0.0;
      r->F_vr_Rd[i] = f_vt * before;
    }
    if (!document) continue;
    Print_OLI_Text(document, "%sReihe %d: ╬tF╬\\vr,Rd╬r", Line_Prefix, i + 1);
    if (detail >= 2 && f_vt < 0.999) {
      Print_OLI_Text(document, " = f╬\\vt╬r %s %.1lf kN", Mult_Dot, before * 0.001);
      Print_OLI_Text(document, " = %.1lf kN", r->F_vr_Rd[i] * 0.001);
      Print_OLI_Text(document, "╬tmit  f╬\\vt╬r = 1 - F╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf",
                     Mult_Dot, f_vt);
      // ΣF_t,Rd is written out only when the bolt counts differ between rows, since then it is not
      // the same for each row.
      if (distinct) Print_OLI_Text(document, ",  ▓F╬\\t,Rd╬r = %.1lf kN", sum_F_t * 0.001);
    } else if (detail >= 2) {
      Print_OLI_Text(document, " = %.1lf kN", r->F_vr_Rd[i] * 0.001);
      Print_OLI_Text(document, ",  keine Abminderung");
    } else {
      Print_OLI_Text(document, " = %.1lf kN", r->F_vr_Rd[i] * 0.001);
    }
    Print_OLI_Text(document, "\n");
  }
  if (document) Add_OLI_Space_Before(0.3);
}

// Step 8: with the 0.85 rule for M12 and M14 bolts in holes with up to 2 mm
// clearance, F_v,Rd/0.85 of a row must not exceed its bearing resistance.
// 1 when a row fails; the row values stay as they are.
int Check_Clearance(const Joint_Resistance_Run *run, const Shear_Rows &rows) {
  Bolted_Connection_Record connection;
  Init_Bolted_Connection_Record(&connection);
  Copy_Bolt_Record(&run->side_data->Bolt, &connection.fastener);
  double k = 1.0;
  // The check applies only if the bolt and hole data yield a usable factor; otherwise it counts as
  // passed and nothing is printed. Excluding k <= 0 also protects the division below.
  if (Get_Shear_Factor_2mm_Clearance(&connection, &k) != 1 || k <= 0.0) return 0;
  const Side_Result *r = run->result;
  FILE *document = run->derivation ? run->document : nullptr;
  if (document) {
    Set_Row_Tabs(rows, 1);
    Print_OLI_Text(document, "%s╬HM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n",
                   Line_Prefix);
    Print_Governing_Note(run, "maßgebende Grundkomponenten: 11, 12\n");
  }
  int failed = 0;
  for (int i = rows.first; i < rows.last; i++) {
    double shear = 0.0;
    // The bolt shear is formed anew from the component because F_vr_Rd may already be limited by
    // bearing or reduced for tension. F_vr_Rd only decides whether the row still carries shear.
    if (r->F_vr_Rd[i] <= 0.001 || !Bolt_Shear_Of_Row(rows, r, i, &shear)) continue;
    // With k = 0.85 a bolt shear of 85 kN is compared as 100 kN, so the row passes only if its
    // bearing resistance reaches 100 kN.
    const double F_v = shear / k;
    const double F_br = Bearing_Of_Row(rows, r, i);
    const int ok = F_v <= F_br + 0.001;
    if (!ok) failed = 1;
    if (document) {
      Print_OLI_Text(document, "%sReihe %d: ╬tF'╬\\vr,Rd╬r = %.2lf kN %s %.2lf kN = F╬\\br,Rd╬r",
                     Line_Prefix, i + 1, F_v * 0.001,
                     Relation_Sign_LE(static_cast<float>(F_v), static_cast<float>(F_br)),
                     F_br * 0.001);
      Print_OLI_Text(document, "  ╬t%s\n", ok ? Verdict_Ok() : Verdict_Not_Ok());
    }
  }
  if (document) Add_OLI_Space_Before(0.3);
  return failed;
}

// The start index is a parameter so that flange angles can sum the beam rows without the column
// flange row.
double Row_Sum(const Side_Result *r, const Shear_Rows &rows, int from) {
  double sum = 0.0;
  for (int i = from; i < rows.last; i++) sum += r->F_vr_Rd[i];
  return sum;
}

// The rows after the reductions and V_j,Rd.
void Print_Final_Rows(const Joint_Resistance_Run *run, const Shear_Rows &rows) {
  FILE *document = run->document;
  const Side_Result *r = run->result;
  const int detail = run->detail;
  Set_Row_Tabs(rows, 0);
  Print_OLI_Text(document, "%s%s", Line_Prefix, detail >= 1 ? "╬H" : "");
  if (run->interaction)
    Print_OLI_Text(document, "Scherkraft je Schraubenreihe╬r (MNV-Interaktion)");
  else if (rows.angles || detail >= 2)
    Print_OLI_Text(document, "Tragfähigkeit je Schraubenreihe╬r (endgültig)");
  else if (detail == 1)
    Print_OLI_Text(document, "Tragfähigkeit je Schraubenreihe╬r (Abscheren/Lochleibung)");
  else
    Print_OLI_Text(document, "Tragfähigkeit je Schraubenreihe");
  Print_OLI_Text(document, "\n");
  for (int i = rows.first; i < rows.last; i++) Print_Row_Line(document, i, r->F_vr_Rd[i]);
  const double sum = Row_Sum(r, rows, rows.first);
  if (detail >= 1 && !rows.angles && !run->interaction) {
    if (sum > 0.001)
      Print_OLI_Text(document, "%s╬t▓F╬\\vr,Rd╬r = %.1lf kN\n", Line_Prefix, sum * 0.001);
    Add_OLI_Space_Before(0.3);
  }
  // With the interaction the rows' resultant takes the place of V_j,Rd, which the caller has set
  // to 0, so the function ends before the closing block. Both exits clear the tab stops.
  if (run->interaction) {
    if (detail >= 2 && sum > 0.001) {
      const double wide[1] = {18.0};
      Set_OLI_Tabs(2, nullptr, wide, 1);
      Print_OLI_Text(document, "%s%s", Line_Prefix, "╬H");
      Print_OLI_Text(document, "resultierende Kraft╬r (MNV-Interaktion)");
      Print_OLI_Text(document, "\n");
      Print_OLI_Text(document,
                     "%sresultierende Scherkraft ╬tF╬\\v,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN\n",
                     Line_Prefix, sum * 0.001);
      Print_OLI_Text(document, "\n");
    }
    Clear_OLI_Tabs();
    return;
  }

  Print_OLI_Text(document, "%s%sAbscher-/Lochleibungstragfähigkeit\n", Line_Prefix,
                 detail >= 1 ? "╬H" : "");
  if (rows.angles) {
    Set_OLI_Tab_Width(2, 14.0);
    Print_OLI_Text(document, "%sStützenflansch╬tV╬\\j,Rd╬r = F╬\\v1,Rd╬r = %.1lf kN\n", Line_Prefix,
                   r->V_j_Rd * 0.001);
    if (r->V_j_b_Rd > 0.001) {
      Print_OLI_Text(document, "%sTrägerflansch╬tV╬\\j,b,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN  (Reihe 2",
                     Line_Prefix, r->V_j_b_Rd * 0.001);
      // The range is named only for two or more beam rows: last = 2 prints "Reihe 2", last = 3
      // prints "Reihe 2 bis 3".
      if (rows.last - 1 >= 2) Print_OLI_Text(document, " bis %d", rows.last);
      Print_OLI_Text(document, ")\n");
    }
  } else {
    Print_OLI_Text(document, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN\n", Line_Prefix,
                   r->V_j_Rd * 0.001);
  }
  Add_OLI_Space_Before(0.3);
  Clear_OLI_Tabs();
}

} // namespace

// Runs the steps in a fixed order: minimum per row, copy, tension reduction, clearance check, sum.
// Each step reads the F_vr_Rd left by the one before.
void Calc_Row_Shear_Resistances(Joint_Resistance_Run *run) {
  if (!run || !run->result || !run->side_data || !run->geometry) return;
  Side_Result *r = run->result;
  const Shear_Rows rows = Find_Shear_Rows(run);
  FILE *document = run->document;

  // Here F_vr_Rd already holds the forces of the M-N-V distribution; it is only printed, because
  // running the steps below would overwrite it.
  if (run->interaction) {
    r->V_j_Rd = 0.0;
    if (document) Print_Final_Rows(run, rows);
    return;
  }

  Print_Resistance_Heading(run, "Abscher-/Lochleibungstragfähigkeit");
  FILE *derivation = run->derivation ? document : nullptr;
  if (derivation) {
    Print_OLI_Text(derivation, "%s╬HTragfähigkeit je Schraubenreihe╬r", Line_Prefix);
    Print_OLI_Text(derivation, "\n");
    Print_Governing_Note(run, "maßgebende Grundkomponenten: 11, 12\n");
  }

  // Steps 1 to 4: the smallest of bolt shear and bearing per shear row.
  for (int i = 0; i < RESULT_ROWS; i++)
    r->F_vr_Rd[i] = i >= rows.first && i < rows.last ? RESISTANCE_UNLIMITED : 0.0;
  const int shear = Computed(r, COMPONENT_BOLTS_SHEAR);
  const int bearing = Computed(r, COMPONENT_BOLTS_BEARING);
  int distinct = 0;
  for (int i = rows.first; i < rows.last; i++) {
    const int bolts = Row_Bolts(rows, r, i);
    // Stays 0 with the simplified method and flange angles, where Row_Bolts returns per_row
    // itself.
    if (bolts != 0 && bolts != rows.per_row) distinct = 1;
    double candidate = 0.0;
    if (shear && Bolt_Shear_Of_Row(rows, r, i, &candidate) && candidate < r->F_vr_Rd[i])
      r->F_vr_Rd[i] = candidate;
    if (bearing) {
      candidate = Bearing_Of_Row(rows, r, i);
      if (candidate < r->F_vr_Rd[i]) r->F_vr_Rd[i] = candidate;
    }
    // A row that neither component has limited still holds the unlimited start value; it is set to
    // 0 so that it does not enter the sums as a huge resistance.
    if (r->F_vr_Rd[i] > RESISTANCE_LIMIT_ZERO) r->F_vr_Rd[i] = 0.0;
  }
  if (derivation) {
    Set_Row_Tabs(rows, 0);
    for (int i = rows.first; i < rows.last; i++)
      if (r->F_vr_Rd[i] > 0.001) Print_Row_Line(derivation, i, r->F_vr_Rd[i]);
    Add_OLI_Space_Before(0.3);
  }

  // Step 5: the values before the tension interaction.
  for (int i = 0; i < RESULT_ROWS; i++) r->F_vr_Rd_Copy[i] = r->F_vr_Rd[i];
  double sum = 0.0;
  for (int i = 0; i < RESULT_ROWS; i++) sum += r->F_vr_Rd[i];

  if (sum > 0.001) {
    if (Computed(r, COMPONENT_BOLTS_TENSION)) Reduce_For_Tension(run, rows, distinct);
    // Must follow the reduction, since rows reduced to 0 are skipped by the check. A failure is
    // reported through status alone, and V_j,Rd is still formed.
    if (shear && bearing && Check_Clearance(run, rows)) run->status = 1;
  }

  // Step 9: V_j,Rd.
  r->V_j_Rd = 0.0;
  // Column and beam flange are separate shear paths, so their rows are not added together: rows of
  // 80, 50 and 50 kN give V_j_Rd = 80 kN and V_j_b_Rd = 100 kN.
  if (rows.angles) {
    r->V_j_Rd = rows.last > 0 ? r->F_vr_Rd[0] : 0.0;
    r->V_j_b_Rd = Row_Sum(r, rows, 1);
  } else {
    r->V_j_Rd = Row_Sum(r, rows, rows.first);
  }
  if (document) Print_Final_Rows(run, rows);
}
