// The bolt rows of an end plate that one load combination may count: the
// rows in the elastic tension zone of the connection section, and the rows
// left out by the load case (below the compression point, in an overhang).
#include <cmath>

#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// A count of rows as the row arrays can hold it.
int Row_Count_Of(int32_t count) {
  // The result is used as a loop bound and index for the row arrays, so a count outside 0 to
  // RESULT_ROWS must not get through.
  if (count < 0) return 0;
  return count > RESULT_ROWS ? RESULT_ROWS : count;
}

// A section value that can be divided by: 0 without one.
double Per(double value, double divisor) {
  // Without a usable area or moment of inertia the stress share becomes 0 instead of infinite, and
  // the row check goes on with the other share.
  return std::fabs(divisor) > 1e-9 ? value / divisor : 0.0;
}

const char NO_ROW_IN_ZONE[] = "keine Schraubenreihe in der elastischen Zugzone vorhanden";

void Print_Zone_Head(FILE *document, int detail) {
  Print_OLI_Text(document, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  ", Line_Prefix,
                 detail > 1 ? "╬H" : "");
}

} // namespace

int Limit_Rows_To_Elastic_Zone(Joint_Model *model, int side, Side_Result *result, double N_d,
                               double M_d, FILE *document, int detail) {
  if (!model || !result) return 0;
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side *s = Get_Connection_Side(&g, side);
  if (!s || s->Connection_Kind != CONNECTION_END_PLATE || !g.Rows_Individually ||
      !g.Elastic_Bolt_Forces)
    return 0;

  const Profile_Record &section = result->Side_Copy.Connection_Section;
  double z_bo = 0.0, z_bu = 0.0;
  const double z_b =
      Calc_Flange_Centre_Distance(&section, result->h_po, result->h_pu, &z_bo, &z_bu, nullptr, 0);
  // Tension is positive here, so N_d, positive in compression, enters with a minus. A positive
  // moment pulls at the top and presses at the bottom.
  const double sigma_o = -Per(N_d, section.A) + Per(M_d * z_bo, section.I_y);
  const double sigma_u = -Per(N_d, section.A) - Per(M_d * z_bu, section.I_y);

  const int n = Row_Count_Of(result->n_r);
  int k = 0;
  // The stress runs linearly from the lower to the upper flange centre, and x is the height of its
  // zero point. With σ_o = 100, σ_u = -200 and z_b = 300 mm, x = 200 mm, so rows at 200 mm or
  // higher count. The search stops at the first row below x and therefore expects the rows from
  // top to bottom.
  const double difference = sigma_u - sigma_o;
  if (difference != 0.0) {
    // Neutral axis above the centre of the compression flange.
    const double x = z_b * sigma_u / difference;
    while (k < n && result->h_r[k] >= x - 0.001) k++;
  } else if (sigma_u < 0.0) {
    k = 0; // equal compression all over: no row in tension
  } else {
    k = n; // equal tension all over, or no stress: every row
  }

  int failed = 0;
  // No row at all and no row in tension both fail, but only the second sets the flag for the
  // elastic zone, because there the zone did the excluding.
  if (n == 0) {
    Print_Failure_Message(document, NO_ROW_IN_ZONE);
    result->n_r = 0;
    failed = 1;
  } else if (k == 0) {
    Print_Failure_Message(document, NO_ROW_IN_ZONE);
    result->Computed_Components |= RESULT_ROWS_ELASTIC_ZONE;
    result->n_r = 0;
    failed = 1;
  } else if (k < n) {
    result->Computed_Components |= RESULT_ROWS_ELASTIC_ZONE;
    result->n_r = k;
    if (document && detail > 0) {
      Print_Zone_Head(document, detail);
      Print_OLI_Text(document,
                     "%d Reihe%s maßgebend (╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²) %s\n", k,
                     k == 1 ? "" : "n", sigma_o, sigma_u, Verdict_Violet_Mark());
    }
  } else if ((result->Computed_Components & RESULT_ROWS_ELASTIC_ZONE) && document && detail > 0) {
    // Here no row is dropped in this call, but the flag was already set on entry, so the reduced
    // count is reported again.
    Print_Zone_Head(document, detail);
    Print_OLI_Text(document, "%d Reihe%s maßgebend %s\n", n, n >= 2 ? "n" : "",
                   Verdict_Violet_Mark());
  }
  // The tension rows are a leading part of the counted rows and must not outnumber them after the
  // cut.
  if (result->n_t > result->n_r) result->n_t = result->n_r;
  return failed;
}

void Adapt_Rows_To_Load_Case(Joint_Model *model, int side, Side_Result *result, int load_case,
                             FILE *document, int detail, int text_flag) {
  (void)detail;
  if (!model || !result) return;
  Connection_Side *s = Get_Connection_Side(&model->Geometry, side);
  if (!s || s->Connection_Kind != CONNECTION_END_PLATE) return;

  if (load_case == LOAD_CASE_BENDING || load_case == LOAD_CASE_COMPRESSION) {
    // Rows at or below the compression point carry no tension.
    const int n = Row_Count_Of(result->n_r);
    int dropped = 0;
    for (int i = 0; i < n; i++) {
      // Heights are measured from the compression point. Shortening n_r by the number dropped
      // removes rows from the end, so the rows to drop must be the last ones.
      if (result->h_r[i] >= 0.001) continue;
      result->h_r[i] = 0.0;
      if (i > 0) result->p_rows[i - 1] = 0.0;
      dropped++;
    }
    result->n_r = n - dropped;
    if (result->n_t > result->n_r) result->n_t = result->n_r;
    double spacing = 0.0;
    for (int i = 1; i < result->n_r; i++) spacing += result->p_rows[i - 1];
    // The lower edge distance now runs from the last remaining row. With a 400 mm plate, e_o = 50
    // and spacings of 100 and 150, dropping the third row raises e_u from 100 to 250 mm.
    result->e_u = s->End_Plate.l - result->e_o - spacing;
    if (dropped && text_flag)
      Print_OLI_Text(document,
                     "%s%s: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n",
                     Line_Prefix, load_case == LOAD_CASE_BENDING ? "Biegung" : "Druck mit Biegung",
                     Verdict_Violet_Mark());
  } else if (load_case == LOAD_CASE_TENSION) {
    // An unsymmetric plate: the row in the single overhang is left out.
    const int n = Row_Count_Of(result->n_r);
    int row = -1;
    // A row lies in the overhang when the overhang is larger than its edge distance. Only if this
    // holds at one end and the reverse at the other is a row left out; with equal conditions at
    // both ends all rows stay.
    if (result->h_pu > result->e_u && result->e_o > result->h_po)
      row = n - 1;
    else if (result->e_u > result->h_pu && result->h_po > result->e_o)
      row = 0;
    if (row >= 0 && n > 0) {
      if (text_flag)
        Print_OLI_Text(document,
                       "%sZug: Unsymmetrischer Anschluss  ê  Schraubenreihe im Überstand wird "
                       "ignoriert %s\n",
                       Line_Prefix, Verdict_Violet_Mark());
      // The row keeps its place in the list and n_r stays unchanged; it merely has no tension
      // bolts. That is why it must be cleared before the centroid is computed and the active rows
      // are counted.
      result->Tension_Bolts_Row[row] = 0;
    }
    const Profile_Record &section = result->Side_Copy.Connection_Section;
    const double delta = Calc_Tension_Row_Centroid(&model->Geometry, side, result) + section.z_s +
                         section.t_fo / 2 - section.h;
    // The offset is reported only above 1 % of the section height, such as 3 mm for h = 300 mm; it
    // changes no row.
    if (document && std::fabs(delta) > 0.01 * section.h)
      Print_OLI_Text(document,
                     "%sZug: Schwerachse von Schraubenbild und Träger stimmen nicht überein "
                     "(ú = %.1lf mm) %s\n",
                     Line_Prefix, delta, Verdict_Violet_Mark());
  }

  int with_bolts = 0;
  const int grouped = Row_Count_Of(result->n_t);
  for (int i = 0; i < grouped; i++)
    if (result->Tension_Bolts_Row[i] > 0) with_bolts++;
  // Rows without tension bolts within the first n_t are not counted, so after the tension case
  // n_act can be smaller than n_t.
  result->n_act = with_bolts;

  // Four bolts count only if each row really has four; a single row with another number brings the
  // whole connection down to two. The value goes into the model's side, not into the result, and
  // is set anew on each call that gets this far.
  int four = s->Bolts_Per_Row == 4;
  const int rows = Row_Count_Of(s->Row_Count);
  for (int i = 0; four && i < rows; i++)
    if (s->Row_Bolts[i] != 4) four = 0;
  s->Effective_Bolts_Per_Row = four ? 4 : 2;
}
