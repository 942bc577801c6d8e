// Governing resistance of a basic component and the shear utilisations of a
// side.
#include "stahl_ec3/anschluss/checks/governing_resistance.h"

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Supplies the resistance of one basic component of a side and, when a document is given, writes
// its result line. Most components are read from the stored results; the tension components of
// bolted end plates are summed row by row about the lever arm, and bolt shear and bearing are
// gathered from the lowest-placed entries of the row arrays. A component that was not computed, or
// a force index it does not know, yields 0, which callers must treat as no resistance available.
// The last function turns shear forces into stored utilisations. Values are kept in N and
// multiplied by 0.001 for output in kN.
const double TINY = 0.001;
const double NO_LIMIT = 1e20;

// Every row count passes through here before it indexes an array of RESULT_ROWS entries; a
// negative count becomes 0 and the loops then do nothing.
int Clamp_Rows(int count) {
  if (count < 0) return 0;
  return count > RESULT_ROWS ? RESULT_ROWS : count;
}

// Bolt limit L = c·ΣF_t,Rd (c = 0.95 with 2 bolts per row), 10^20 without.
double Bolt_Limit(const Connection_Side *s, const Side_Result *r, double *c_out) {
  // With two bolts per row and 180 kN for the row the limit is 171 kN; with any other number of
  // bolts it stays 180 kN.
  const double c = s->Bolts_Per_Row == 2 ? 0.95 : 1.0;
  if (c_out) *c_out = c;
  const double L = c * r->Components.F_t_Rd_Bolt_Row;
  // A missing bolt resistance means no limit. Returning 0 instead would cut every row to nothing.
  return L < TINY ? NO_LIMIT : L;
}

int Tension_Row_Count(const Joint_Model *model, const Side_Result *r) {
  // Elastic bolt forces use the count n_act, otherwise n_t applies.
  return Clamp_Rows(model->Geometry.Elastic_Bolt_Forces ? r->n_act : r->n_t);
}

// Callers treat a group as effective only from two members on, since a single row has nothing to
// share its resistance with.
int Member_Count(const int *group, int count) {
  int members = 0;
  for (int i = 0; i < count; i++)
    if (group[i]) members++;
  return members;
}

// EN 1993-1-8, 6.2.7.2(8); under the newer rules B.3.2.2(8)
// Component 5 with group detail: one line per row and the total.
void Print_Group_Detail(FILE *doc, const double *row_res, const double *h, const int *group,
                        const double *reduced, int count, double G, double L, double z,
                        double F_Rd) {
  Print_OLI_Text(doc, "%sGruppentragfähigkeit nach EC 3-1-8, %s:\n", Line_Prefix,
                 EC3_NAD_Version ? "B.3.2.2(8)" : "6.2.7.2(8)");
  // Follows the running sum of Calc_Row_Sum_Resistance to decide which rows show a reduction. Both
  // loops must change together, or the printed text no longer explains the reduced values.
  double S = 0.0, sum = 0.0;
  for (int r = 0; r < count; r++) {
    const double F_r = row_res[r] < L ? row_res[r] : L;
    // A missing bolt limit is printed as 0 rather than as the huge substitute value.
    Print_OLI_Text(doc, "%s╬tF╬\\Rd,%d╬r = min(%.2lf,%.2lf) = %.2lf kN", Line_Prefix, r + 1,
                   row_res[r] * 0.001, (L < NO_LIMIT ? L : 0.0) * 0.001, F_r * 0.001);
    if (group[r]) {
      Print_OLI_Text(doc, "  ê  Gruppe");
      S += F_r;
      if (S > G)
        Print_OLI_Text(doc, "  (▓F╬\\Rd,i╬r = %.1lf kN): F╬\\Rd,%d╬r = %.2lf kN", G * 0.001, r + 1,
                       reduced[r] * 0.001);
      // Held at G, so each later group row with a resistance of its own exceeds it again and shows
      // its reduced value.
      if (S > G) S = G;
    }
    Print_OLI_Text(doc, ", h╬\\i╬r = %.1lf mm\n", h[r]);
    sum += reduced[r] * h[r];
  }
  Print_OLI_Text(doc, "%s╬tGesamt: ▓(F╬\\Rd,i╬r%sh╬\\i╬r)/z = %.2lf/%.1lf = %.2lf kN\n",
                 Line_Prefix, Mult_Dot, sum * 0.001, z, F_Rd * 0.001);
  Print_OLI_Text(doc, "%s╬t", Line_Prefix);
}

// Row-sum method of components 3, 4 (end plate), 5 and 8.
double Row_Sum_Component(int component, const Joint_Model *model, int side, const Side_Result *r,
                         FILE *doc, int group_detail) {
  const Connection_Side *s = &model->Geometry.Side[side];
  const Side_Component_Results &c = r->Components;
  const double L = Bolt_Limit(s, r, nullptr);
  const int N = Tension_Row_Count(model, r);
  const double *row_res = nullptr;
  const int32_t *group32 = nullptr;
  double G = 0.0;
  const char *symbol = "", *closing = "";
  // Components 3 and 4 act on the column side and share its row groups; 5 and 8 share those of the
  // end plate. The default branch is component 8, the only other number the caller passes.
  switch (component) {
  case 3:
    row_res = c.F_t_wc_Rd_Row, group32 = c.Column_Group_Rows, G = c.F_t_wc_Rd;
    symbol = "▓F╬\\t,wc,Rd,i╬r", closing = ", F╬\\t,wc,Rd╬r)";
    break;
  case 4:
    row_res = c.F_t_fc_Rd_Row, group32 = c.Column_Group_Rows, G = c.F_t_fc_Rd;
    symbol = "▓F╬\\t,fc,Rd,i╬r", closing = ", F╬\\t,fc,Rd╬r)";
    break;
  case 5:
    row_res = c.F_t_ep_Rd_Row, group32 = c.End_Plate_Group_Rows, G = c.F_t_ep_Rd;
    symbol = "▓F╬\\t,ep,Rd,i╬r", closing = ", F╬\\t,ep,Rd╬r)";
    break;
  default:
    row_res = c.F_t_wb_Rd_Row, group32 = c.End_Plate_Group_Rows, G = c.F_t_wb_Rd;
    symbol = "▓F╬\\t,wb,Rd,i╬r", closing = ", F╬\\t,wb,Rd╬r)";
    break;
  }
  double rows[RESULT_ROWS] = {};
  int group[RESULT_ROWS] = {};
  // Only the first N entries are filled. The flags are turned into plain 0 or 1 integers, the type
  // that the row sum expects.
  for (int i = 0; i < N; i++) {
    rows[i] = row_res[i];
    group[i] = group32[i] != 0;
  }
  // Same condition as inside Calc_Row_Sum_Resistance, so the text mentions a group exactly when
  // one was used in the calculation.
  const bool with_group = Member_Count(group, N) > 1 && G > TINY;
  // Beam web: a row without its own value counts with the bolt limit when
  // the end plate carries it (outside a group).
  if (component == 8)
    for (int i = 0; i < N; i++)
      if (!(with_group && group[i]) && rows[i] < TINY && c.F_t_ep_Rd_Row[i] > TINY && L < 1e10)
        rows[i] = L;
  // No document is passed, so the lever arm is only calculated here.
  const double z = Calc_Inner_Lever_Arm(&model->Geometry, side, r, nullptr, nullptr, nullptr, 0);
  double reduced[RESULT_ROWS] = {};
  const double F_Rd = Calc_Row_Sum_Resistance(rows, r->h_r, group, N, G, L, z, reduced);
  // Below this point there is only output. Without a document, or without a resistance, the value
  // goes back silently.
  if (!doc || F_Rd <= TINY) return F_Rd;
  if (component == 5 && group_detail && with_group)
    Print_Group_Detail(doc, rows, r->h_r, group, reduced, N, G, L, z, F_Rd);
  Print_OLI_Text(doc, "%sF╬\\Rd╬r = %s%s%s = %.1lf kN", Line_Prefix, with_group ? "min(" : "",
                 symbol, with_group ? closing : "", F_Rd * 0.001);
  return F_Rd;
}

double Bolt_Shear(const Joint_Model *model, int side, const Side_Result *r, FILE *doc) {
  const Connection_Side *s = &model->Geometry.Side[side];
  const int n = Clamp_Rows(s->Row_Count);
  // The shear rows are the last m of the n rows: with 4 rows and n_v = 2 these are indices 2 and
  // 3. n_v may exceed the number of rows, hence the minimum.
  const int m = r->n_v < n ? r->n_v : n;
  // Also keeps the divisions by m and by the bolts per row away from zero.
  if (m < 1 || s->Bolts_Per_Row < 1) return 0.0;
  const bool simplified = model->Geometry.Simplified_Shear != 0;
  // 0.2857 is 1 - 1/1.4, the shear share left beside full tension, as the printed factor shows. It
  // applies only to end plates in the simplified method.
  const double R =
      simplified && s->Connection_Kind == CONNECTION_END_PLATE ? 0.2857142857142857 : 1.0;
  const double F_v = r->Components.F_v_Rd_Bolt_Row;
  const double b = s->Bolts_Per_Row;
  double F_Rd = 0.0;
  if (!simplified) {
    // F_v belongs to a full row, so dividing by b gives one bolt, and each row counts with the
    // bolts it has available for shear. The result is the mean per shear row: with F_v = 200 kN, b
    // = 2 and rows of 2 and 1 bolts, (200 + 100)/2 = 150 kN.
    for (int i = n - m; i < n; i++) F_Rd += F_v * r->Shear_Bolts_Row[i] / b;
    F_Rd = R * F_Rd / m;
  } else {
    // k: the bolts of the shear rows of the side
    int k = 0;
    for (int i = n - m; i < n; i++) k += r->Shear_Bolts_Row[i];
    F_Rd = R * k * F_v / b;
  }
  if (doc && F_Rd > TINY) {
    Print_OLI_Text(doc, "%sF╬\\Rd╬r = ", Line_Prefix);
    if (R < 0.9) Print_OLI_Text(doc, "(1-1/1.4)%s", Mult_Dot);
    if (m < 2)
      Print_OLI_Text(doc, "F╬\\v,Rd╬r");
    else
      Print_OLI_Text(doc, "▓F╬\\v,Rd╬r/%d", m);
    Print_OLI_Text(doc, " = %.1lf kN", F_Rd * 0.001);
    if (R > 0.9 && r->Flange_Load_Case != LOAD_CASE_COMPRESSION)
      Print_OLI_Text(doc, " (ohne Abscheren mit Zug)");
  }
  return F_Rd;
}

double Bolt_Bearing(int force_index, const Joint_Model *model, int side, const Side_Result *r,
                    FILE *doc) {
  const Connection_Side *s = &model->Geometry.Side[side];
  const int kind = s->Connection_Kind;
  // An angle connection without bolts has no bearing value, so indices 1 and 2 then leave the
  // result at 0.
  const bool column_leg = kind == CONNECTION_FLANGE_ANGLES && s->Bolts_Per_Row > 0;
  const char *line = nullptr;
  double F_Rd = 0.0;
  // For indices 1 and 2 the result depends on the connection: end plates and welded joints return
  // a shear resistance of the plate, column flange or beam web, and only angles return bolt
  // bearing.
  if (force_index == 1) {
    if (kind == CONNECTION_END_PLATE)
      F_Rd = r->V_ep_Rd, line = "%sF╬\\Rd╬r = V╬\\ep,Rd╬r = %.1lf kN";
    else if (kind == CONNECTION_WELDED)
      F_Rd = r->V_cf_Rd, line = "%sF╬\\Rd╬r = V╬\\cf,Rd╬r = %.1lf kN";
    else if (column_leg)
      F_Rd = r->Components.F_b_Rd_Column, line = "%sF╬\\Rd╬r = ▓F╬\\b,Rd╬r = %.1lf kN";
  } else if (force_index == 2) {
    if (kind == CONNECTION_WELDED || kind == CONNECTION_END_PLATE)
      F_Rd = r->V_bw_Rd, line = "%sF╬\\Rd╬r = V╬\\bw,Rd╬r = %.1lf kN";
    else if (column_leg)
      F_Rd = r->Components.F_b_Rd_Column, line = "%sF╬\\Rd╬r = ▓F╬\\b,Rd╬r = %.1lf kN";
  } else if (force_index == 0) {
    if (kind == CONNECTION_FLANGE_ANGLES) {
      F_Rd = r->Components.F_b_Rd_Beam, line = "%sF╬\\Rd╬r = ▓F╬\\b,Rd╬r = %.1lf kN";
    } else if (kind == CONNECTION_END_PLATE) {
      const int n = Clamp_Rows(s->Row_Count);
      const int m = r->n_v < n ? r->n_v : n;
      if (m < 1) return 0.0;
      // Takes the same last m rows as Bolt_Shear and returns their mean, so that both values refer
      // to one row: 120 and 100 kN give 110 kN.
      for (int i = n - m; i < n; i++) F_Rd += r->Components.F_b_Rd_Row[i];
      F_Rd /= m;
      if (doc && F_Rd > TINY) {
        Print_OLI_Text(doc, "%sF╬\\Rd╬r = ", Line_Prefix);
        if (m < 2)
          Print_OLI_Text(doc, "F╬\\b,Rd╬r");
        else
          Print_OLI_Text(doc, "▓F╬\\b,Rd╬r/%d", m);
        Print_OLI_Text(doc, " = %.1lf kN", F_Rd * 0.001);
      }
      return F_Rd;
    }
  }
  // Combinations without an entry above leave line null and return 0 without any text.
  if (doc && line && F_Rd > TINY) Print_OLI_Text(doc, line, Line_Prefix, F_Rd * 0.001);
  return F_Rd;
}

// One shear check: U = force/R, stored in *u and written.
void Shear_Check(double R, double force, double *u, FILE *doc, int level, const char *heading,
                 const char *word, const char *line) {
  // Without a resistance, or with a negligible utilisation, *u is not written and keeps the value
  // it had before the call.
  if (R <= TINY) return;
  double U = force / R;
  if (U < TINY) return;
  // A value of 1.0005 becomes exactly 1.0, so the stored number, the relation sign and the verdict
  // agree.
  if (U > 1.0 && U < 1.0 + TINY) U = 1.0;
  *u = U;
  if (!doc) return;
  if (level >= 2) {
    Print_OLI_Text(doc, "%s", Line_Prefix);
    Print_OLI_Text(doc, heading, word);
  }
  Print_OLI_Text(doc, line, Line_Prefix, U, Relation_Sign_LE((float)U, 1.0f),
                 U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
}

} // namespace

// Sums the row forces times their distances h and divides by z. Each row is first cut to the bolt
// limit; group rows then draw on the group resistance in row order, so earlier rows are served
// first. Example in kN and mm: rows of 100 and 100, limit 90, group 150, h of 400 and 300, z =
// 350. The first row gets 90, the second 150 - 90 = 60, and (90·400 + 60·300)/350 = 154.3 kN.
double Calc_Row_Sum_Resistance(const double *row_resistance, const double *h, const int *group,
                               int count, double group_resistance, double limit, double z,
                               double *reduced) {
  const int n = Clamp_Rows(count);
  // A limit near zero means that none is given, as in Bolt_Limit.
  if (limit < TINY) limit = NO_LIMIT;
  const bool with_group = Member_Count(group, n) > 1 && group_resistance > TINY;
  double S = 0.0, sum = 0.0;
  for (int r = 0; r < n; r++) {
    double F_r = row_resistance[r] < limit ? row_resistance[r] : limit;
    if (with_group && group[r]) {
      S += F_r;
      if (S > group_resistance) {
        // S already contains this row, so S - F_r is what the earlier group rows have used; the
        // row receives the remainder.
        F_r = group_resistance - (S - F_r);
        if (F_r < 0.0) F_r = 0.0;
        // With the sum held at the group resistance, the following group rows come out at 0. Rows
        // outside the group are unaffected.
        S = group_resistance;
      }
    }
    // reduced is optional; when given, it needs room for the clamped number of rows.
    if (reduced) reduced[r] = F_r;
    sum += F_r * h[r];
  }
  // Without a usable lever arm the result is 0 instead of a division by zero.
  return z > TINY ? sum / z : 0.0;
}

double Print_Governing_Resistance(int component, int force_index, const Joint_Model *model,
                                  int side, const Side_Result *results, FILE *document,
                                  int group_detail) {
  if (!results || side < 0 || side >= RESULT_SIDE_COUNT) return 0.0;
  // 41 and 51 are handled as components 4 and 5.
  const int bit = component == 41 ? 4 : component == 51 ? 5 : component;
  // Component n is held in bit n - 1, so component 10 tests bit 9. The range test comes first and
  // keeps the shift count valid.
  if (bit < 1 || bit > 20 || !(results->Computed_Components & (1u << (bit - 1)))) return 0.0;
  const Side_Component_Results &c = results->Components;
  // The cases of the end plate, angles, bolts and bearing need the model.
  if (!model && bit != 1 && bit != 2 && bit != 7 && bit != 9 && bit != 15 && bit != 19 && bit != 20)
    return 0.0;
  const Connection_Side *s = model ? &model->Geometry.Side[side] : nullptr;
  const int kind = s ? s->Connection_Kind : -1;
  double F_Rd = 0.0;
  const char *line = nullptr;
  switch (bit) {
  case 1:
    if (force_index != 0) return 0.0;
    F_Rd = c.V_wp_Rd;
    if (document && F_Rd > TINY)
      Print_OLI_Text(document, "%sF╬\\Rd╬r = V╬\\wp,Rd╬r%s = %.1lf kN", Line_Prefix, "",
                     F_Rd * 0.001);
    return F_Rd;
  case 2:
    // Index 1 is the upper flange here, whereas component 7 uses 2 for it. The meaning of
    // force_index has to be looked up for each component.
    if (force_index == 0)
      F_Rd = c.F_c_wc_Rd_Lower;
    else if (force_index == 1)
      F_Rd = c.F_c_wc_Rd_Upper;
    else
      return 0.0;
    line = "%sF╬\\Rd╬r = F╬\\c,w,Rd╬r = %.1lf kN";
    break;
  case 3:
  case 4:
    if (force_index != 0) return 0.0;
    // Only end plates are summed over the bolt rows. Welded joints have one value for the whole
    // zone, and flange angles use the first row.
    if (kind == CONNECTION_END_PLATE)
      return Row_Sum_Component(bit, model, side, results, document, group_detail);
    if (kind == CONNECTION_WELDED)
      F_Rd = bit == 3 ? c.F_t_wc_Rd : c.F_t_fc_Rd;
    else if (kind == CONNECTION_FLANGE_ANGLES)
      F_Rd = bit == 3 ? c.F_t_wc_Rd_Row[0] : c.F_t_fc_Rd_Row[0];
    else
      return 0.0;
    line =
        bit == 3 ? "%sF╬\\Rd╬r = F╬\\t,wc,Rd╬r = %.1lf kN" : "%sF╬\\Rd╬r = F╬\\fc,Rd╬r = %.1lf kN";
    break;
  case 5:
  case 8:
    if (force_index != 0) return 0.0;
    return Row_Sum_Component(bit, model, side, results, document, group_detail);
  case 6: {
    if (force_index != 0) return 0.0;
    const double L = Bolt_Limit(s, results, nullptr);
    // The cleat cannot carry more than its bolts: 200 kN with a bolt limit of 171 kN gives 171 kN.
    // Without a bolt value the limit is 10^20 and the cleat governs.
    const bool limited = L < c.F_t_Rd_Cleat;
    F_Rd = limited ? L : c.F_t_Rd_Cleat;
    if (document && F_Rd > TINY) {
      Print_OLI_Text(document, "%sF╬\\Rd╬r = F╬\\t,fa,Rd╬r = %.1lf kN", Line_Prefix, F_Rd * 0.001);
      if (limited) Print_OLI_Text(document, " (¾ 0.95%sF╬\\t,Rd╬r)", Mult_Dot);
    }
    return F_Rd > 0.0 ? F_Rd : 0.0;
  }
  case 7:
    if (force_index == 0)
      F_Rd = c.F_c_fb_Rd_Lower;
    else if (force_index == 2)
      F_Rd = c.F_c_fb_Rd_Upper;
    else if (force_index == 1) {
      F_Rd = c.V_pl_Rd_Beam; // stored undivided; the line names V_pl,Rd/2
      line = "%sF╬\\Rd╬r = V╬\\pl,Rd╬r/2 = %.1lf kN";
      break;
    } else
      return 0.0;
    line = "%sF╬\\Rd╬r = F╬\\c,f,Rd╬r = %.1lf kN";
    break;
  case 9:
    if (force_index == 0)
      F_Rd = c.F_t_Rd_Plate, line = "%sF╬\\Rd╬r = F╬\\t,b,Rd╬r = %.1lf kN";
    else if (force_index == 1)
      F_Rd = c.F_c_Rd_Plate, line = "%sF╬\\Rd╬r = F╬\\c,b,Rd╬r = %.1lf kN";
    else
      return 0.0;
    break;
  case 10: {
    if (force_index != 0 || s->Bolts_Per_Row < 1) return 0.0;
    double c_factor = 1.0;
    // Called for the factor only; the returned limit is not needed.
    Bolt_Limit(s, results, &c_factor);
    const int N = Tension_Row_Count(model, results);
    // Unlike the row limit, this counts the bolts that really take tension in each row. With 180
    // kN per row, two bolts per row and the factor 0.95, a row with both bolts adds 171 kN and a
    // row with one bolt 85.5 kN.
    for (int r = 0; r < N; r++)
      F_Rd += c_factor * c.F_t_Rd_Bolt_Row / s->Bolts_Per_Row * results->Tension_Bolts_Row[r];
    if (document && F_Rd > TINY)
      Print_OLI_Text(document, "%sF╬\\Rd╬r = ▓0.95%sF╬\\t,Rd,i╬r = %.1lf kN", Line_Prefix, Mult_Dot,
                     F_Rd * 0.001);
    return F_Rd;
  }
  case 11:
    if (force_index != 0) return 0.0;
    return Bolt_Shear(model, side, results, document);
  case 12:
    if (force_index < 0 || force_index > 2) return 0.0;
    return Bolt_Bearing(force_index, model, side, results, document);
  case 15:
    if (force_index != 0) return 0.0;
    F_Rd = c.F_c_e_Rd, line = "%sF╬\\Rd╬r = F╬\\c,e,Rd╬r = %.1lf kN";
    break;
  case 19:
    if (force_index == 0)
      F_Rd = c.F_w_Rd_Web; // the shear force, as in the design forces of Gk 19
    else if (force_index == 1)
      F_Rd = c.F_w_Rd_Tension_Flange;
    else if (force_index == 2)
      F_Rd = c.F_w_Rd_Compression_Flange;
    else
      return 0.0;
    line = "%sF╬\\Rd╬r = F╬\\w,Rd╬r = %.1lf kN";
    break;
  case 20:
    if (force_index != 0) return 0.0;
    F_Rd = c.F_c_v_Rd_Lower, line = "%sF╬\\Rd╬r = F╬\\c,v,Rd╬r = %.1lf kN";
    break;
  default:
    return 0.0;
  }
  // Common exit for the cases that only chose a value and a text. Cases with their own wording
  // have returned before.
  if (document && line && F_Rd > TINY) Print_OLI_Text(document, line, Line_Prefix, F_Rd * 0.001);
  // Callers never see a negative resistance; it becomes 0 and reads as not available.
  return F_Rd > 0.0 ? F_Rd : 0.0;
}

void Print_Shear_Utilisations(Side_Result *results, const char *member_word, FILE *document,
                              double V_Ed, double V_c_w_Ed, double V_b_w_Ed, int level) {
  if (!results) return;
  const char *word = member_word ? member_word : "Träger";
  Side_Result *r = results;
  // Each call writes its own utilisation and stays silent when its resistance is not set, so all
  // five can run for any kind of connection. The column web panel takes V_c_w_Ed, the plastic
  // shear check V_Ed, and the remaining three V_b_w_Ed.
  Shear_Check(r->V_wp_Rd_Joint, V_c_w_Ed, &r->U_wp, document, level,
              "╬HSchubtragfähigkeit des Stützenstegs\n", word,
              "%sV╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = %.3lf  %s  1  %s\n");
  Shear_Check(r->V_pl_Rd_Joint, V_Ed, &r->U_pl, document, level,
              "╬HSchubtragfähigkeit des %sstegs\n", word,
              "%sV╬\\Ed╬r/V╬\\pl,Rd╬r = %.3lf  %s  1  %s\n");
  Shear_Check(r->V_bw_Rd, V_b_w_Ed, &r->U_bw, document, level, "╬HSchubtragfähigkeit des %sstegs\n",
              word, "%sV╬\\b,w,Ed╬r/V╬\\bw,Rd╬r = %.3lf  %s  1  %s\n");
  Shear_Check(r->V_ep_Rd, V_b_w_Ed, &r->U_ep, document, level,
              "╬HSchubtragfähigkeit des Stirnblechs\n", word,
              "%sV╬\\b,w,Ed╬r/V╬\\ep,Rd╬r = %.3lf  %s  1  %s\n");
  Shear_Check(r->V_cf_Rd, V_b_w_Ed, &r->U_cf, document, level,
              "╬HSchubtragfähigkeit des Stützenflanschs\n", word,
              "%sV╬\\b,w,Ed╬r/V╬\\cf,Rd╬r = %.3lf  %s  1  %s\n");
}
