// EN 1993-1-8, 6.3.3
// Combination of the stiffness coefficients of an end plate with several
// tension rows: k_eff of a bolt row, the equivalent lever arm z_eq and the
// equivalent coefficient k_eq.
#include <algorithm>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/stiffness/stiffness_coefficients.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

void Shift_Indent(double step) {
  Set_OLI_Indent(Get_OLI_Indent() + step);
}

// Also true for negative values, so callers must test for the failure value -1 before they ask
// this.
bool Is_Finite(double k) {
  return k < STIFFNESS_RIGID;
}

// A term factor/k of a sum of flexibilities: only for a coefficient that
// is finite and positive; a rigid or missing one adds nothing.
double Term(double factor, double k) {
  return k > 0.001 && Is_Finite(k) ? factor / k : 0.0;
}

// A rigid coefficient is skipped without touching first, so the separator appears only between
// values really printed.
void Print_Finite(FILE *document, bool *first, const char *name, double k) {
  if (!Is_Finite(k)) return;
  Print_OLI_Text(document, "%sk╬\\%s╬r = %.2lf mm", *first ? "" : ",  ", name, k);
  *first = false;
}

const Connection_Side *End_Plate_Side(const Joint_Geometry_Block *geometry, int side) {
  const Connection_Side *s = geometry ? Get_Connection_Side(geometry, side) : nullptr;
  return s && s->Connection_Kind == CONNECTION_END_PLATE ? s : nullptr;
}

} // namespace

int Stiffness_Row_Count(const Joint_Geometry_Block *geometry, const Side_Result *result) {
  if (!result) return 0;
  int n = result->n_act;
  if (n < 1) n = geometry && geometry->Rows_Individually ? result->n_r : result->n_t;
  return std::max(0, std::min(n, int(RESULT_ROWS)));
}

// The return value has four meanings the callers rely on: 0 for a row that does not take part (no
// end plate, bad index, no bolts), -1 for a missing coefficient, STIFFNESS_RIGID for a row without
// flexibility, otherwise k_eff in mm.
double Calc_Row_Effective_Stiffness(const Joint_Geometry_Block *geometry, int side, int row,
                                    const Side_Result *result, FILE *document, int detail) {
  const Connection_Side *s = End_Plate_Side(geometry, side);
  if (!s || !result || row < 0 || row >= RESULT_ROWS) return 0.0;
  const int bolts = result->Components.Row_Bolt_Count_Gk5[row];
  if (bolts < 1) {
    if (document && detail > 1)
      Print_OLI_Text(document, "%sSchraubenreihe %d nicht aktiv\n", Line_Prefix, row + 1);
    return 0.0;
  }
  if (document && detail > 1) {
    Print_OLI_Text(document, "%swirksamer Steifigkeitskoeffizient für Schraubenreihe %d",
                   Line_Prefix, row + 1);
    if (s->Bolts_Per_Row == 4) Print_OLI_Text(document, " ╬S(%d Schrauben)╬r", bolts);
    Print_OLI_Text(document, ":\n");
  }
  // The coefficients report one level below the caller's: detail 3 passes 2, while 1 and 0 both
  // pass 0.
  const int level = std::max(detail, 1) - 1;
  auto K = [&](int component) {
    return Calc_Stiffness_Coefficient(geometry, side, row, component, result, document, level);
  };
  const bool splice = geometry->Configuration == JOINT_BEAM_SPLICE;
  const double k5 = K(5), k10 = K(10);
  double k3 = 0, k4 = 0, k15 = 0;
  const bool layer = splice && s->Thermal_Layer > 0;
  // Components 3 and 4 are the column web in tension and the column flange in bending, so a beam
  // splice has neither. What is not fetched stays 0 and drops out in Term.
  if (splice) {
    if (layer) k15 = K(15);
  } else {
    k3 = K(3);
    k4 = K(4);
  }

  if (document && detail == 1) {
    Print_OLI_Text(document, "%s%2d: ", Line_Prefix, row + 1);
    bool first = true;
    if (!splice) {
      Print_Finite(document, &first, "3", k3);
      Print_Finite(document, &first, "4", k4);
    }
    Print_Finite(document, &first, "5", k5);
    Print_Finite(document, &first, "10", k10);
    if (layer) Print_Finite(document, &first, "15", k15);
  } else if (document && detail > 1) {
    Print_OLI_Text(document, "%s", Line_Prefix);
  }

  // At a column all four coefficients must exist. A splice needs k5 together with k10 or k15, or
  // k15 alone. A rigid coefficient counts as present here and is dropped later by Term.
  const bool valid =
      splice ? (k5 > 0.001 && (k10 > 0.001 || k15 > 0.001)) || (k5 <= 0.001 && k15 > 0.001)
             : k3 > 0.001 && k4 > 0.001 && k5 > 0.001 && k10 > 0.001;
  if (!valid) {
    if (document && detail >= 1) Print_OLI_Text(document, "  ê  k╬\\eff,%d╬r = ???\n", row + 1);
    return -1.0;
  }

  const bool print = document && detail > 1;
  const char *k15_text = k15 > 0.001 ? " + 1/k╬\\15╬r" : "";
  double S = 0.0;
  if (!splice) {
    // Springs in series add their flexibilities: k3 = 5, k4 = 20, k5 = 10 and k10 = 8 give 0.2 +
    // 0.05 + 0.1 + 0.125 = 0.475, hence k_eff = 2.105 mm.
    S = Term(1, k3) + Term(1, k4) + Term(1, k5) + Term(1, k10);
    if (print)
      Print_OLI_Text(document,
                     "▓(1/k╬\\i,%d╬r) = 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = %.3lf",
                     row + 1, S);
  } else if (s->Bolts_Per_Row != 4 || bolts != 4 || k5 <= 0.001) {
    // A splice has an end plate on both beams, so k5 enters twice: k5 = 10 and k10 = 8 give 0.2 +
    // 0.125 = 0.325.
    S = Term(2, k5) + Term(1, k10) + Term(1, k15);
    if (print)
      Print_OLI_Text(document, "▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r%s = %.3lf",
                     row + 1, k15_text, S);
  } else if ((row == 0 && result->h_po > result->e_o) ||
             geometry->Four_Bolt_Method != FOUR_BOLT_DISSERTATION) {
    // Four bolts count as two pairs side by side, which halves the bolt flexibility: k10 = 8 adds
    // 0.0625 instead of 0.125.
    S = Term(2, k5) + Term(0.5, k10) + Term(1, k15);
    if (print)
      Print_OLI_Text(document,
                     "▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2%sk╬\\10╬r)%s = %.3lf", row + 1,
                     Mult_Dot, k15_text, S);
  } else {
    // The inner and the outer part of the four-bolt row act side by side.
    const double k5_F = K(STIFFNESS_END_PLATE_OUTER);
    // Stiffnesses of parallel parts add, not their flexibilities. With k5 = 10, k5_F = 4 and k10 =
    // 8 the sums are 0.325 and 0.625, the parts 3.077 and 1.6, together 4.677 mm. The thermal
    // layer follows in series with both.
    const double sum_S = Term(2, k5) + Term(1, k10), sum_F = Term(2, k5_F) + Term(1, k10);
    const double k_S = sum_S > 0.001 ? 1 / sum_S : 0.0;
    const double k_F = sum_F > 0.001 ? 1 / sum_F : 0.0;
    if (k_S + k_F > 0.001)
      S = 1 / (k_S + k_F) + Term(1, k15);
    else
      S = Term(1, k15); // 0: the row is rigid
    if (print)
      Print_OLI_Text(document,
                     "▓(1/k╬\\i,%d╬r) = 1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + "
                     "1/(2/k╬\\5,F╬r+1/k╬\\10╬r))%s = %.3lf",
                     row + 1, k15_text, S);
  }

  // Decides when a row counts as rigid. A sum of 0.0005 is rigid at a column but still gives 2000
  // mm in a splice.
  const double limit = splice ? 1e-8 : 0.001;
  const double k_eff = S > limit ? 1 / S : STIFFNESS_RIGID;
  if (document && detail >= 1) {
    if (Is_Finite(k_eff))
      Print_OLI_Text(document, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = %.3lf mm\n", row + 1,
                     row + 1, k_eff);
    else
      Print_OLI_Text(document, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = ý\n", row + 1, row + 1);
  }
  return k_eff;
}

double Calc_Equivalent_Lever_Arm(const Joint_Geometry_Block *geometry, int side,
                                 const Side_Result *result, FILE *document, int detail) {
  if (!result) return -1.0;
  const int n = Stiffness_Row_Count(geometry, result);
  if (!document || detail < 1) document = nullptr;
  if (document) {
    Print_OLI_Text(document, "%s╬Häquivalenter innerer Hebelarm╬r ", Line_Prefix);
    if (detail > 1) {
      Print_OLI_Text(document, "\n");
      Shift_Indent(0.3);
    }
  }
  double sum_2 = 0.0, sum_1 = 0.0;
  bool failed = false;
  for (int r = 0; r < n; ++r) {
    const double k =
        Calc_Row_Effective_Stiffness(geometry, side, r, result, detail > 1 ? document : nullptr, 1);
    // One undeterminable row spoils the whole lever arm. The loop is left by break, not return, so
    // that the text is completed and the indent taken back.
    if (k < 0.0) {
      failed = true;
      break;
    }
    if (!Is_Finite(k)) continue; // a rigid row does not move the centre
    // Rows with k = 2 at 400 mm and k = 1.5 at 300 mm give sum_2 = 455000 and sum_1 = 1250, so
    // z_eq = 364 mm. Without rows sum_1 stays 0 and the result is -1.
    sum_2 += k * result->h_r[r] * result->h_r[r];
    sum_1 += k * result->h_r[r];
  }
  const double z_eq = !failed && sum_1 > 0.001 ? sum_2 / sum_1 : -1.0;

  if (document) {
    if (detail > 1) Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "z╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r)",
                   Mult_Dot, Mult_Dot);
    if (z_eq <= 0.001) {
      Print_OLI_Text(document, " = ???\n");
    } else {
      if (detail > 1 && sum_2 < 1e5 && sum_1 < 1e5)
        Print_OLI_Text(document, " = %.1lf / %.1lf", sum_2, sum_1);
      Print_OLI_Text(document, " = %.2lf mm\n", z_eq);
    }
    if (detail > 1) Shift_Indent(-0.3);
  }
  return z_eq;
}

double Calc_Equivalent_Stiffness(const Joint_Geometry_Block *geometry, int side,
                                 const Side_Result *result, FILE *document, int detail) {
  if (!End_Plate_Side(geometry, side) || !result) return 0.0;
  const int n = Stiffness_Row_Count(geometry, result);
  const bool heading = document && detail >= 1;
  if (heading) {
    Print_OLI_Text(document, "%säquivalenter Steifigkeitskoeffizient für %d Zug-Schraubenreihen:\n",
                   Line_Prefix, n);
    if (detail > 1) Shift_Indent(0.3);
  }
  double sum = 0.0;
  bool rigid = false;
  for (int r = 0; r < n; ++r) {
    const double k = Calc_Row_Effective_Stiffness(geometry, side, r, result, document, detail);
    // Clearing the sum sends the function into the branch that reports the coefficient as not
    // determinable and returns 0.
    if (k < 0.0) {
      sum = 0.0;
      rigid = false;
      break;
    }
    if (!Is_Finite(k)) rigid = true;
    sum += k * result->h_r[r];
  }
  // Passes detail 1 at most, because the rows were already printed in the loop above and the lever
  // arm repeats them only from detail 2.
  const double z_eq =
      Calc_Equivalent_Lever_Arm(geometry, side, result, document, detail > 0 ? 1 : 0);
  double k_eq = 0.0;
  // Continuing the example of the lever arm, 1250 / 364 gives k_eq = 3.43 mm.
  if (z_eq > 0.001 && sum > 0.0) {
    // A rigid row makes the whole tension zone rigid, whatever its lever arm.
    k_eq = rigid ? STIFFNESS_RIGID : sum / z_eq;
    if (document) {
      Print_OLI_Text(document, "%säquivalenter Steifigkeitskoeffizient ", Line_Prefix);
      if (k_eq >= STIFFNESS_RIGID)
        Print_OLI_Text(document, "k╬\\eq╬r = ý");
      else
        Print_OLI_Text(document, "k╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r) / z╬\\eq╬r = %.3lf mm",
                       Mult_Dot, k_eq);
      Print_OLI_Text(document, "\n");
    }
  } else if (document) {
    Print_OLI_Text(document,
                   "%säquivalenter Steifigkeitskoeffizient k╬\\eq╬r╬H nicht ermittelbar %s\n",
                   Line_Prefix, Verdict_Red_Mark());
  }
  if (heading && detail > 1) Shift_Indent(-0.3);
  return k_eq;
}
