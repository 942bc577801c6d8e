// The utilisation table of the verification, read from the results only.
#include "stahl_ec3/anschluss/verification/utilisation_table.h"

#include <cmath>
#include <cstring>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Prints one table per connected side in two passes over the results. The first pass marks in a
// Side_Layout which columns hold a value and raises the governing value; the second writes head,
// units and rows from these marks, and Print_Legend explains the same columns. The governing value
// lives in Print_Utilisation_Table and is handed by pointer from the right side to the left. The
// model is only read.
const double RAD_TO_DEG = 57.29577951308232;

// The optional columns up to U_z in table order; the first three are the
// stress columns.
enum {
  // The values index Column_Head and Column_Legend, so a new column needs its entry at the same
  // place in both arrays and a case in Column_Value.
  COL_SIGMA_B,
  COL_SIGMA_C,
  COL_SIGMA_V,
  COL_U_M,
  COL_U_V,
  COL_U_V2,
  COL_U_WP,
  COL_U_PL,
  COL_U_BW,
  COL_U_EP,
  COL_U_CF,
  COL_U_SB,
  COL_U_SS,
  COL_U_GK,
  COL_U_SC,
  COL_U_SW,
  COL_U_Z,
  COL_MAIN_COUNT,
  // Print_Side_Table counts stress columns by c < COL_STRESS_COUNT, so they have to stay in front.
  COL_STRESS_COUNT = 3
};

// Without the ╬ markup each head is eight characters wide, the width of a cell and the step of the
// column positions.
const char *const Column_Head[COL_MAIN_COUNT] = {
    "    U╬\\╠,b╬r", "    U╬\\╠,c╬r", "    U╬\\╠,v╬r", "    U╬\\m╬r  ", "    U╬\\v╬r  ",
    "    U╬\\v2╬r ", "    U╬\\wp╬r ", "    U╬\\pl╬r ", "    U╬\\bw╬r ", "    U╬\\ep╬r ",
    "    U╬\\cf╬r ", "    U╬\\sb╬r ", "    U╬\\ss╬r ", "    U╬\\Gk╬r ", "    U╬\\sc╬r ",
    "    U╬\\sw╬r ", "    U╬\\z╬r  "};

const char *const Column_Legend[COL_MAIN_COUNT] = {
    "U╬\\╠,b╬r: Spannungsausnutzung am Träger",
    "U╬\\╠,c╬r: Spannungsausnutzung an der Stütze",
    "U╬\\╠,v╬r: Spannungsausnutzung am Träger (Voutenanschnitt)",
    "U╬\\m╬r: Ausnutzung aus Biegung",
    "U╬\\v╬r: Ausnutzung aus Abscheren/Lochleibung",
    "U╬\\v2╬r: Ausnutzung aus Abscheren/Lochleibung (Winkelschenkel 2)",
    "U╬\\wp╬r: Ausnutzung aus Schub im Stützensteg",
    "U╬\\pl╬r: Ausnutzung aus Schub (plastisch)",
    "U╬\\bw╬r: Ausnutzung aus Schub im Trägersteg",
    "U╬\\ep╬r: Ausnutzung aus Schub im Stirnblech",
    "U╬\\cf╬r: Ausnutzung aus Schub im Stützenflansch",
    "U╬\\sb╬r: Ausnutzung aus Schweißnaht",
    "U╬\\ss╬r: Ausnutzung aus Steifen/Rippen",
    "U╬\\Gk╬r: Ausnutzung aus Teilschnittgrößen",
    "U╬\\sc╬r: Ausnutzung aus Beulen",
    "U╬\\sw╬r: Ausnutzung aus Schubfeld",
    "U╬\\z╬r: Ausnutzung aus Zuglasche (Schraubanschluss)"};

double Column_Value(const Side_Result &s, int column) {
  switch (column) {
  case COL_SIGMA_B:
    return s.U_sigma_b;
  case COL_SIGMA_C:
    return s.U_sigma_c;
  case COL_SIGMA_V:
    return s.U_sigma_v;
  case COL_U_M:
    return s.U_MNV;
  case COL_U_V:
    return s.U_v;
  case COL_U_V2:
    return s.U_v2;
  case COL_U_WP:
    return s.U_wp;
  case COL_U_PL:
    return s.U_pl;
  case COL_U_BW:
    return s.U_bw;
  case COL_U_EP:
    return s.U_ep;
  case COL_U_CF:
    return s.U_cf;
  case COL_U_SB:
    return s.U_w;
  case COL_U_SS:
    return s.U_st;
  case COL_U_GK:
    return s.U_Gk;
  case COL_U_SC:
    return s.U_sc;
  case COL_U_SW:
    return s.U_sp;
  // Serves COL_U_Z. A column added without its own case would also end up here and show U_tp.
  default:
    return s.U_tp;
  }
}

// Marks that head, unit line, rows and legend share. mnv adds no column; it renames that of U_MNV.
struct Side_Layout {
  int main[COL_MAIN_COUNT];
  int u_tt, u_ts, rotation;
  int mnv;
};

void Print_U_Cell(FILE *d, double U, double g, int one_side) {
  if (U <= 0.001) {
    fprintf(d, "  ---   ");
    return;
  }
  // After a data error g is -1. Cells that get this far are above 0.001, so none of them is then
  // marked as the maximum.
  const int is_max = std::fabs(U - g) < 0.0001;
  // Red goes before blue: 1.2 is red even as the maximum, 0.85 as the maximum is blue.
  const char *on = U > 1.001 ? Markup_Red_On() : is_max ? Markup_Blue_On() : "";
  const char *mark = " ";
  // The star wins over the exclamation mark. A maximum of 1.2 shows the star on a one-sided joint
  // and the exclamation mark on a two-sided one.
  if (one_side && is_max)
    mark = "╬H*╬r";
  else if (U > 1.001)
    mark = "╬H!╬r";
  fprintf(d, "%s%7.3lf%s%s", on, U, mark, Markup_Color_Off());
}

void Print_Layer_Cell(FILE *d, double U, double value) {
  // Same limit as in Print_U_Cell: values up to 1.001 are not treated as exceeded.
  if (value > 1.001)
    fprintf(d, "%s %7.3lf%s", Markup_Red_On(), value, Markup_Color_Off());
  else
    Print_Utilisation_Value(d, U, value);
}

void Print_Legend(FILE *d, const Joint_Model &m, const Side_Layout &t, int both) {
  OLI_setYPositionCM(d, 1, -0.5f);
  OLI_setFlags(d, 896);
  Set_OLI_Font_Size(3);
  Print_OLI_Text(d, "%s", Line_Prefix);
  // Running place in the three-column legend; each entry must advance it, or two texts share a
  // place.
  int index = 0;
  for (int c = 0; c < COL_MAIN_COUNT; ++c) {
    if (!t.main[c]) continue;
    // When the haunch-cut column is shown as well, the beam stress text says which section it
    // means.
    if (c == COL_SIGMA_B && t.main[COL_SIGMA_V]) {
      Print_List_Item(d, index++, 3, "U╬\\╠,b╬r: Spannungsausnutzung am Träger (Anschnitt)");
    } else if (c == COL_U_M && t.mnv) {
      Print_List_Item(d, index++, 3, "U╬\\MNV╬r: Ausnutzung aus MNV-Interaktion");
    } else if (c == COL_U_M && m.Geometry.Tension_Plate.t > 0.1) {
      // The longer text takes two places of the legend.
      Print_List_Item(d, index, 3,
                      "U╬\\m╬r: Ausnutzung aus Biegung / Zuglasche (Schweißanschluss)");
      index += 2;
    } else {
      Print_List_Item(d, index++, 3, Column_Legend[c]);
    }
  }
  Print_List_Item(d, index++, 3,
                  both ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
  if (t.u_tt) Print_List_Item(d, index++, 3, "U╬\\tt╬r: Auslastung der thermischen Trennschicht");
  if (t.u_ts) Print_List_Item(d, index++, 3, "U╬\\ts╬r: Auslastung der Schrauben (Trennschicht)");
  if (t.rotation) {
    Print_List_Item(d, index++, 3, "S╬\\j,ini╬r: Anfangsrotationssteifigkeit");
    Print_List_Item(d, index++, 3, "S╬\\j╬r: Rotationssteifigkeit");
    Print_List_Item(d, index++, 3, "┌╬\\j╬r: Verdrehung");
  }
  Print_OLI_Text(d, "\n");
  // Print_U_Cell sets the star on one-sided joints only, so the explanation is tied to the same
  // condition.
  if (!both) Print_OLI_Text(d, "╬H*╬r) maximale Ausnutzung\n");
  Set_OLI_Font_Size(4);
  Add_OLI_Space_Before(0.3);
}

// One side's table; g is the governing value carried over from the sides
// written before (the data-error flag makes it -1).
void Print_Side_Table(const Joint_Model &m, FILE *d, int side, const char *suffix, double *g) {
  // Without results the row count is 0, and the loops below do not touch the array.
  const int n = m.Results ? m.Loads.Count : 0;
  const int both = m.Geometry.Sides == SIDES_BOTH;
  const int failed = m.Result_Extremes.Words[1] != 0;
  const Connection_Side &cs = m.Geometry.Side[side];
  Side_Layout t;
  memset(&t, 0, sizeof t);
  t.mnv = cs.Connection_Kind == CONNECTION_END_PLATE &&
          m.Geometry.Interaction_Method == INTERACTION_MNV_CERFONTAINE;
  for (int i = 0; i < n; ++i) {
    const Side_Result &s = m.Results[i].Side[side];
    for (int c = 0; c < COL_MAIN_COUNT; ++c)
      if (Column_Value(s, c) > 0.001) t.main[c] = 1;
    if (s.Components.Layer_Utilisation > 0.001) t.u_tt = 1;
    if (s.Components.Bolt_Utilisation > 0.001) t.u_ts = 1;
    if (s.S_j_ini > 0.001) t.rotation = 1;
    // The value continues from the side before. With 0.7 right and 0.9 left, each table marks its
    // own maximum; with 0.9 right and 0.7 left, the left table marks none.
    if (s.U > *g) *g = s.U;
  }
  if (failed) *g = -1;

  int s_count = 0, main_count = 0;
  for (int c = 0; c < COL_MAIN_COUNT; ++c) {
    if (!t.main[c]) continue;
    ++main_count;
    if (c < COL_STRESS_COUNT) ++s_count;
  }
  // A counts the main columns, B adds the layer columns and C the three rotation columns; U itself
  // is in none of them.
  const int A = main_count, B = A + t.u_tt + t.u_ts, C = B + (t.rotation ? 3 : 0);
  double pos[6] = {4.4, 4.6, 4.5, 12.5, 12.5, 12.5};
  if (n > 0) {
    // The first column takes about 4.5 characters and each further one 8. Two stress columns,
    // three others and rotation give A = B = 5 and C = 8, hence 20.4, 20.6, 44.5, 52.5, 52.5 and
    // 76.5. The initial values are the same formulas with zero counts.
    pos[0] = 4.4 + 8 * s_count;
    pos[1] = 4.6 + 8 * s_count;
    pos[2] = 4.5 + 8 * A;
    pos[3] = 4.5 + 8 * (A + 1);
    pos[4] = 4.5 + 8 * (B + 1);
    pos[5] = 4.5 + 8 * (C + 1);
  }
  // Clearing the whole layout removes the column from head, rows and legend alike, and the MNV
  // naming with it.
  if (C == 1) memset(&t, 0, sizeof t); // a single optional column is dropped

  Print_OLI_Text(d, "%s╬HAusnutzung", Line_Prefix);
  if (t.rotation) Print_OLI_Text(d, "/Rotation");
  if (both)
    Print_OLI_Text(d, " je Anschlussseite (%s)", side == SIDE_RIGHT ? "rechts" : "links");
  else if (suffix && strlen(suffix) > 1)
    Print_OLI_Text(d, " %s", suffix);
  Print_OLI_Text(d, "\n");
  End_OLI_Text(d);
  OLI_setFlags(d, 640);

  fprintf(d, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8");
  if (C > 11 || n > 20) fprintf(d, " 0 0 0 0 0 0 0 %d", 2);
  fprintf(d, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", pos[0], pos[1], pos[2], pos[3],
          pos[4], pos[5]);
  // Head, unit line and rows pass through the marks in the same order: main columns, U, layer
  // columns, rotation. A change in one has to be made in the other two, or values slip under the
  // wrong head.
  fprintf(d, " Lk  ");
  for (int c = 0; c < COL_MAIN_COUNT; ++c)
    if (t.main[c]) fprintf(d, "%s", c == COL_U_M && t.mnv ? "    U╬\\MNV╬r" : Column_Head[c]);
  fprintf(d, "   U    ");
  if (t.u_tt) fprintf(d, "    U╬\\tt╬r ");
  if (t.u_ts) fprintf(d, "    U╬\\ts╬r ");
  if (t.rotation) fprintf(d, "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   ");
  fprintf(d, "\n --  ");
  for (int c = 0; c < COL_MAIN_COUNT; ++c)
    if (t.main[c]) fprintf(d, "    --- ");
  fprintf(d, "   ---  ");
  if (t.u_tt) fprintf(d, "    --- ");
  if (t.u_ts) fprintf(d, "    --- ");
  if (t.rotation) fprintf(d, "  MNm/rad MNm/rad  °    ");
  fprintf(d, "\n");

  for (int i = 0; i < n; ++i) {
    const Side_Result &s = m.Results[i].Side[side];
    // Such a combination gets its number and the message in red instead of cells.
    if (s.Computed_Components & RESULT_METHOD_NOT_APPLICABLE) {
      fprintf(d, " %s", Markup_Red_On());
      fprintf(d, "%-4d", i + 1);
      fprintf(d, "  Verfahren nicht anwendbar%s\n", Markup_Color_Off());
      continue;
    }
    fprintf(d, " %-4d", i + 1);
    for (int c = 0; c < COL_MAIN_COUNT; ++c)
      if (t.main[c]) Print_Utilisation_Value(d, s.U, Column_Value(s, c));
    Print_U_Cell(d, s.U, *g, !both);
    if (t.u_tt) Print_Layer_Cell(d, s.U, s.Components.Layer_Utilisation);
    if (t.u_ts) Print_Layer_Cell(d, s.U, s.Components.Bolt_Utilisation);
    if (t.rotation) Print_Rotation_Cells(d, s);
    fprintf(d, "\n");
  }
  fprintf(d, "#END_OF_TEXT\n");
  Print_Legend(d, m, t, both);
}

} // namespace

static void Print_Stiffness_Cell(FILE *d, double S) {
  // Stiffnesses from 1e20 count as rigid. Others are scaled from Nmm/rad to MNm/rad: 5e10 prints
  // as 50.0.
  if (S >= 1e20)
    fprintf(d, "   ý    ");
  else
    fprintf(d, "%7.1lf ", S * 1e-9);
}

void Print_Rotation_Cells(FILE *d, const Side_Result &s) {
  // The dashes fill three cells of eight characters, so the row keeps its width.
  if (s.S_j_ini < 0.1) {
    fprintf(d, "    ---     ---     --- ");
    return;
  }
  Print_Stiffness_Cell(d, s.S_j_ini);
  Print_Stiffness_Cell(d, s.S_j);
  // The rotation is held in radians: 0.005 prints as 0.286 degrees. Values up to 1e-8 print as a
  // plain 0.
  if (s.phi_j_Ed > 1e-8)
    fprintf(d, "%7.3lf ", s.phi_j_Ed * RAD_TO_DEG);
  else
    fprintf(d, "   0    ");
}

void Print_Utilisation_Table(const Joint_Model *model, FILE *document, const char *suffix) {
  if (!model || !document) return;
  const int sides = model->Geometry.Sides;
  // Starts at 0 once per call and is shared by both tables, right side first.
  double g = 0;
  if (sides == SIDES_RIGHT || sides == SIDES_BOTH)
    Print_Side_Table(*model, document, SIDE_RIGHT, suffix, &g);
  if (sides == SIDES_LEFT || sides == SIDES_BOTH)
    Print_Side_Table(*model, document, SIDE_LEFT, suffix, &g);
}
