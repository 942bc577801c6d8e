// The utilisation table of a cover-plate splice, read from the results only.
#include <cmath>
#include <cstdio>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// The six value columns: U_l, U_σ, U_c/t of the left beam (block 0), then
// of the right beam (block 1).
enum { COLUMN_COUNT = 6, COLUMNS_PER_BEAM = 3 };

// Without the ╬ codes each head is eight characters wide, the same as the dashes below it and the
// 8.0 per column in the tab positions. Keep the three in step.
const char *const Column_Head[COLUMNS_PER_BEAM] = {"   U╬\\l╬r   ", "   U╬\\╠╬r   ",
                                                   "   U╬\\c/t╬r "};

// The quotient of column by three picks the beam and the remainder picks the value: column 4 gives
// Side[1] and remainder 1, so U_sigma_cut of the right beam.
double Column_Value(const Combination_Result &r, int column) {
  const Side_Result &s = r.Side[column / COLUMNS_PER_BEAM];
  switch (column % COLUMNS_PER_BEAM) {
  case 0:
    return s.U_max;
  case 1:
    return s.U_sigma_cut;
  default:
    return s.U_ct_cut;
  }
}

// Equal beams, equal bolt groups at all three positions and no axis offset:
// the verification checked the right beam only.
int Is_One_Sided(const Joint_Model &m) {
  const Joint_Geometry_Block &g = m.Geometry;
  const Cover_Plate_Set *sets[3] = {&g.Cover_Top, &g.Cover_Web, &g.Cover_Bottom};
  for (const Cover_Plate_Set *s : sets)
    if (!Compare_Cover_Plate_Bolt_Group(&s->Left_Bolts, &s->Right_Bolts)) return 0;
  // Axis offsets up to 0.001 count as none, so rounding noise in the geometry does not force the
  // two-beam layout.
  const double dz_s = Calc_Splice_Axis_Offset(&g);
  if (std::fabs(dz_s) > 0.001) return 0;
  return Compare_Profile_Records(&g.Side[0].Beam, &g.Side[1].Beam) ? 1 : 0;
}

} // namespace

void Print_Cover_Plate_Utilisation_Table(const Joint_Model *model, FILE *d) {
  if (!d || !model) return;
  const Joint_Model &m = *model;
  // Without results the row count is zero, and the table still comes out with its heading and
  // legend.
  const int n = m.Results ? m.Loads.Count : 0;
  const int one_sided = Is_One_Sided(m);
  // In the one-sided case the scan starts at column 3, so the left columns stay unmarked and are
  // not printed.
  const int first = one_sided ? COLUMNS_PER_BEAM : 0;

  int shown[COLUMN_COUNT] = {0};
  // g is the largest governing utilisation of the table. A value of -1 means a check failed and
  // sticks, because the test g > -0.5 then blocks later values.
  double g = 0.0;
  for (int i = 0; i < n; ++i) {
    const Combination_Result &r = m.Results[i];
    for (int c = first; c < COLUMN_COUNT; ++c) {
      const double v = Column_Value(r, c);
      // A column appears as soon as one combination exceeds 0.001 in it. This stands before the
      // c/t skip so that U_c/t can be shown without governing.
      if (v > 0.001) shown[c] = 1;
      if (c % COLUMNS_PER_BEAM == 2) continue; // U_c/t does not govern
      if (v < -0.1) g = -1.0;
      if (g > -0.5 && v > g) g = v;
    }
  }
  if (m.Result_Extremes.Words[EXTREME_FAILED]) g = -1.0;

  int left_count = 0, count = 0;
  for (int c = 0; c < COLUMN_COUNT; ++c) {
    if (!shown[c]) continue;
    ++count;
    if (c < COLUMNS_PER_BEAM) ++left_count;
  }
  const double pos_left = 8.0 * left_count + 4.5, pos_all = 8.0 * count + 4.5;
  // A single value column is dropped and only U remains. The tab positions are computed above,
  // from the count before this clearing.
  if (count == 1)
    for (int c = 0; c < COLUMN_COUNT; ++c) shown[c] = 0;
  int head_kind[COLUMNS_PER_BEAM] = {0};
  int left_shown = 0;
  for (int c = 0; c < COLUMN_COUNT; ++c) {
    if (!shown[c]) continue;
    // Marks the kind of value for either beam, so the legend explains a symbol once even when both
    // beams show it.
    head_kind[c % COLUMNS_PER_BEAM] = 1;
    if (c < COLUMNS_PER_BEAM) ++left_shown;
  }

  Print_OLI_Text(d, "%s╬HAusnutzungen", Line_Prefix);
  if (!one_sided) {
    if (left_shown <= 1)
      Print_OLI_Text(d, "\n%s           links       rechts", Line_Prefix);
    else
      Print_OLI_Text(d,
                     "\n%s                     Träger links                        Träger rechts",
                     Line_Prefix);
  }
  Print_OLI_Text(d, "\n");
  End_OLI_Text(d);
  OLI_setFlags(d, 0x280);

  fprintf(d, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 4);
  if (n > 20) fprintf(d, " 0 0 0 0 0 0 0 %d", 2);
  fprintf(d, "\n4.4 4.6 %.1lf %.1lf\n", pos_left, pos_all);
  fprintf(d, " Lk  ");
  for (int c = 0; c < COLUMN_COUNT; ++c)
    if (shown[c]) fprintf(d, "%s", Column_Head[c % COLUMNS_PER_BEAM]);
  fprintf(d, "   U    \n --  ");
  for (int c = 0; c < COLUMN_COUNT; ++c)
    if (shown[c]) fprintf(d, "   ---  ");
  fprintf(d, "  ---   \n");

  for (int i = 0; i < n; ++i) {
    const Combination_Result &r = m.Results[i];
    // The right beam is tested because it is the one checked in the one-sided case too. Such a row
    // carries only its number and the message.
    if (r.Side[1].Computed_Components & RESULT_METHOD_NOT_APPLICABLE) {
      fprintf(d, " %s", Markup_Red_On());
      fprintf(d, "%-4d", i + 1);
      fprintf(d, "  Verfahren nicht anwendbar%s\n", Markup_Color_Off());
      continue;
    }
    fprintf(d, " %-4d", i + 1);
    for (int c = 0; c < COLUMN_COUNT; ++c)
      if (shown[c]) Print_Utilisation_Value(d, r.U, Column_Value(r, c));
    const double U = r.U;
    if (U <= 0.001) {
      fprintf(d, "  ---   ");
    } else {
      // With g at -1 no row can match here, so a table with a failed check gets no maximum mark.
      const int is_max = std::fabs(U - g) < 0.0001;
      // Colour and mark rank differently. A maximum of 1.05 is red with a star, another row at
      // 1.02 is red with an exclamation mark, and a maximum of 0.80 is blue with a star.
      const char *on = U > 1.001 ? Markup_Red_On() : is_max ? Markup_Blue_On() : "";
      const char *mark = is_max ? "╬H*╬r" : U > 1.001 ? "╬H!╬r" : " ";
      fprintf(d, "%s%7.3lf%s%s", on, U, mark, Markup_Color_Off());
    }
    fprintf(d, "\n");
  }
  fprintf(d, "#END_OF_TEXT\n");

  OLI_setYPositionCM(d, 1, -0.5f);
  OLI_setFlags(d, 0x380);
  Set_OLI_Font_Size(3);
  Print_OLI_Text(d, "%s", Line_Prefix);
  // The index advances only for entries that are printed, so the legend is numbered without gaps.
  int index = 0;
  if (head_kind[0]) Print_List_Item(d, index++, 3, "U╬\\l╬r: Ausnutzung der Laschen");
  if (head_kind[1]) Print_List_Item(d, index++, 3, "U╬\\╠╬r: Spannungsausnutzung der Träger");
  if (head_kind[2]) Print_List_Item(d, index++, 3, "U╬\\c/t╬r: c/t-Ausnutzung der Träger");
  Print_List_Item(d, index++, 3, "U: Ausnutzung der Verbindung");
  Print_OLI_Text(d, ", ╬H*╬r) maximale Ausnutzung");
  Print_OLI_Text(d, "\n");
  Set_OLI_Font_Size(4);
  Add_OLI_Space_Before(0.3);
}
