// The final results of a calculation: the table of the load combinations,
// the summary lines, the verdict and the closing notes.
#include "stahl_ec3/anschluss/verification/final_result_table.h"

#include "stahl_ec3/anschluss/verification/utilisation_table.h"

#include <cmath>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/cut_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/verification_notes.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double RAD_TO_DEG = 57.29577951308232;
const double PI = 3.14159265358979323846;

// Choose_Table fills this and Print_Table reads it. The column members hold 0 or 1, because
// Print_Table also adds right and left to get the number of rotation groups to print.
struct Table_Layout {
  int both;     // a joint with both sides
  int right;    // right rotation group
  int left;     // left rotation group
  int u_column; // U_j column
  int e;        // equilibrium columns
  // The value -1 cannot match a printed utilisation, since cells with a number hold more than
  // 0.001. After a failure no row is therefore marked as the maximum.
  double mark;  // largest combination utilisation, -1 after a failure
};

struct Residuals {
  double H, V, M;
};

// The residuals ΣH, ΣV, ΣM (N, Nmm) of combination i at the node.
Residuals Calc_Residuals(const Joint_Model &m, int i) {
  // The residuals start at zero and are returned unchanged for a reference kind that selects none
  // of the three load arrays.
  Residuals r = {0, 0, 0};
  const Load_Table &loads = m.Loads;
  const Load_Combination *array = nullptr;
  const int kind = loads.Reference_Kind;
  // Two kinds share the Cut_Axes array. They differ only in sign convention, which is evened out
  // further down.
  if (kind == LOAD_KIND_CUT_AXES || kind == LOAD_KIND_CUT_STATICS)
    array = loads.Cut_Axes;
  else if (kind == LOAD_KIND_NODE)
    array = loads.Node;
  else if (kind == LOAD_KIND_CUT_NORMAL)
    array = loads.Cut_Normal;
  if (!array) return r;
  const double *v = array[i].Values;
  double N_r = v[LOAD_N_B1], M_r = v[LOAD_M_B1], V_r = v[LOAD_V_B1];
  double N_l = v[LOAD_N_B2], M_l = v[LOAD_M_B2], V_l = v[LOAD_V_B2];
  double N_u = v[LOAD_N_C1], M_u = v[LOAD_M_C1], V_u = v[LOAD_V_C1];
  double N_o = v[LOAD_N_C2], M_o = v[LOAD_M_C2], V_o = v[LOAD_V_C2];
  // Statics and node loads are brought to the sign convention of the other two kinds. Every N and
  // M is reversed, but only the B2 and C1 shear forces are. V_r and V_o already fit, and reversing
  // them as well would spoil the sums below.
  if (kind == LOAD_KIND_CUT_STATICS || kind == LOAD_KIND_NODE) {
    N_r = -N_r, N_l = -N_l, N_u = -N_u, N_o = -N_o;
    M_r = -M_r, M_l = -M_l, M_u = -M_u, M_o = -M_o;
    V_l = -V_l, V_u = -V_u;
  }
  const Joint_Geometry_Block &g = m.Geometry;
  // The stored angles are in degrees. Unhaunched_Axis decides whether the beam's own angle or the
  // axis angle turns the forces.
  auto angle = [&](int k) {
    const Connection_Side &s = g.Side[k];
    return (loads.Unhaunched_Axis ? s.Beam_Angle : s.Axis_Angle) * PI / 180.0;
  };
  // A cosine of 1 and a sine of 0 leave the forces unturned. Loads of kind LOAD_KIND_CUT_NORMAL
  // keep these values, so N counts as horizontal and V as vertical.
  double c_r = 1, s_r = 0, c_l = 1, s_l = 0;
  if (kind != LOAD_KIND_CUT_NORMAL) {
    if (g.Sides == SIDES_BOTH) {
      c_r = std::cos(angle(SIDE_RIGHT)), s_r = std::sin(angle(SIDE_RIGHT));
      c_l = std::cos(angle(SIDE_LEFT)), s_l = std::sin(angle(SIDE_LEFT));
    } else if (g.Sides == SIDES_RIGHT) {
      // With a right side only, the left side takes the mirrored angle: same cosine, opposite
      // sine. With a left side only, the right side stays unturned.
      c_r = std::cos(angle(SIDE_RIGHT)), s_r = std::sin(angle(SIDE_RIGHT));
      c_l = c_r, s_l = -s_r;
    } else {
      c_l = std::cos(angle(SIDE_LEFT)), s_l = std::sin(angle(SIDE_LEFT));
    }
  }
  // Seven lever arms in the order of the geometry values; the second and
  // third do not enter the moment sum.
  double e[7] = {0, 0, 0, 0, 0, 0, 0};
  // Node loads already act at the node, so their lever arms stay zero and the moment sum is made
  // of the four moments alone.
  if (kind != LOAD_KIND_NODE)
    Calc_Joint_Geometry_Values(&g, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5], &e[6]);
  // Turns N and V of the beam into vertical and horizontal parts. With 30°, N = 100 kN and V = 20
  // kN, the vertical part is 0.866 * 20 + 0.5 * 100 = 67.3 kN and the horizontal part 0.866 * 100
  // - 0.5 * 20 = 76.6 kN.
  const double F_v_r = c_r * V_r + s_r * N_r, F_h_r = c_r * N_r - s_r * V_r;
  const double F_v_l = c_l * V_l + s_l * N_l, F_h_l = c_l * N_l - s_l * V_l;
  r.H = V_o + V_u - F_h_r + F_h_l;
  r.V = N_o - N_u + F_v_r + F_v_l;
  // The order of e[] is the argument order of Calc_Joint_Geometry_Values, so the indices here must
  // follow a change to that list.
  r.M = M_o + M_r - M_u - M_l + e[5] * V_o + e[0] * F_v_r - e[3] * F_h_r - e[4] * F_v_l +
        e[6] * F_h_l;
  return r;
}

// Prints the magnitude, so the sign of a residual is not shown: -1234 N with scale 0.001 becomes
// 1.23. Both branches fill eight characters to keep the columns aligned. A value at or above the
// limit, or one that is not a number, gets the sign in place of digits.
void Print_Force_Cell(FILE *document, double value, double limit, double scale) {
  if (std::fabs(value) < limit)
    fprintf(document, "%7.2lf ", std::fabs(value) * scale);
  else
    fprintf(document, "   ý    ");
}

// Step 1 and 2: which table and which columns; 0 when there is none.
int Choose_Table(const Joint_Model &m, int n, Table_Layout *t) {
  const Joint_Geometry_Block &g = m.Geometry;
  *t = Table_Layout{};
  // Other configurations get no table. The layout has been zeroed before this return, so the
  // caller never holds undefined members.
  if (g.Configuration != JOINT_BEAM_TO_COLUMN && g.Configuration != JOINT_T_JOINT) return 0;
  t->both = g.Sides == SIDES_BOTH;
  // Column_Equilibrium switches the equilibrium columns off for one-sided joints and for the
  // vertical T joint, even a two-sided one. Other two-sided joints show them whenever
  // Equilibrium_Check is set.
  if (g.Configuration == JOINT_T_JOINT && g.Variant == VARIANT_VERTICAL)
    t->e = m.Equilibrium_Check && !m.Column_Equilibrium;
  else if (t->both)
    t->e = m.Equilibrium_Check != 0;
  else
    t->e = m.Equilibrium_Check && !m.Column_Equilibrium;
  // A one-sided joint shows neither rotation nor utilisation columns here, because its table
  // exists for the equilibrium alone.
  if (!t->both || n <= 0) return t->e;
  const int verifications = m.Result_Extremes.Words[EXTREME_VERIFICATIONS];
  // One combination above 0.001 is enough to switch a column on for the whole table. The same pass
  // collects the largest utilisation for the marking of the rows.
  for (int i = 0; m.Results && i < n; ++i) {
    const Combination_Result &c = m.Results[i];
    if (c.Side[RESULT_SIDE_RIGHT].S_j_ini > 0.001) t->right = 1;
    if (c.Side[RESULT_SIDE_LEFT].S_j_ini > 0.001) t->left = 1;
    if (verifications && c.U > 0.001) t->u_column = 1;
    if (c.U > t->mark) t->mark = c.U;
  }
  // This has to follow the loop, which would otherwise raise the mark above -1 again.
  if (m.Result_Extremes.Words[EXTREME_FAILED]) t->mark = -1;
  return t->right || t->left || t->u_column || t->e;
}

void Print_Table(FILE *document, const Joint_Model &m, int n, const Table_Layout &t) {
  const int rotation = t.right || t.left;
  // The heading is assembled from the columns present, for instance "Ausnutzung/Rotation der
  // Verbindung" when both kinds appear. A table with equilibrium columns alone gets no heading,
  // just a shift of the print position.
  if (rotation || t.u_column) {
    Print_OLI_Text(document, "%s╬H", Line_Prefix);
    if (t.u_column) Print_OLI_Text(document, "Ausnutzung");
    if (t.u_column && rotation) Print_OLI_Text(document, "/");
    if (rotation) Print_OLI_Text(document, "Rotation");
    Print_OLI_Text(document, " der Verbindung\n");
    End_OLI_Text(document);
  } else {
    OLI_setYPositionCM(document, 1, 0.3f);
  }
  OLI_setFlags(document, 640);

  // The same condition sets the row count in the parameter line and prints the group row below.
  // The two must stay in step, or the count would no longer fit the rows written.
  const int group_row = t.both || t.e;
  fprintf(document, "#SHOWTABLE\n0 0 0\n%d 1 -1 -1 5", group_row ? 2 : 1);
  if (n > 20) fprintf(document, " 0 0 0 0 0 0 0 %d", 2);
  // Column positions in characters: each rotation group is three cells of eight. With both groups
  // and the utilisation column the last three are 8 * 3 + 4.5 = 28.5, 8 * 6 + 4.5 = 52.5 and 48 +
  // 12.5 = 60.5. An absent group adds nothing, so its position falls on the one before it.
  const double r = t.right ? 3 : 0, l = t.left ? 3 : 0, w = t.u_column ? 12.5 : 4.5;
  fprintf(document, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 8 * r + 4.5, 8 * (r + l) + 4.5,
          8 * (r + l) + w);
  if (group_row) {
    fprintf(document, "     ");
    // Each group title is padded to 24 characters, the width of the three rotation cells beneath
    // it.
    if (t.right) fprintf(document, "         rechts         ");
    if (t.left) fprintf(document, "          links         ");
    if (t.u_column) fprintf(document, "        ");
    if (t.e) fprintf(document, "       Gleichgewicht  ");
    fprintf(document, "\n");
  }
  fprintf(document, " Lk  ");
  // The sum of the two flags is the number of groups. The headings are the same for both sides, so
  // the loop need not know which side it prints.
  for (int k = 0; k < t.right + t.left; ++k)
    fprintf(document, "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   ");
  if (t.u_column) fprintf(document, "   U╬\\j╬r   ");
  if (t.e) fprintf(document, "    ▓H      ▓V      ▓M");
  fprintf(document, "\n --  ");
  for (int k = 0; k < t.right + t.left; ++k) fprintf(document, "  MNm/rad MNm/rad  °    ");
  if (t.u_column) fprintf(document, "        ");
  if (t.e) fprintf(document, "    kN      kN      kNm              ");
  fprintf(document, "\n");

  for (int i = 0; i < n; ++i) {
    // The rotation and U_j columns exist only with a result array.
    static const Combination_Result no_result = {};
    const Combination_Result &c = m.Results ? m.Results[i] : no_result;
    fprintf(document, " %-4d", i + 1);
    if (t.right) Print_Rotation_Cells(document, c.Side[RESULT_SIDE_RIGHT]);
    if (t.left) Print_Rotation_Cells(document, c.Side[RESULT_SIDE_LEFT]);
    if (t.u_column) {
      if (c.U <= 0.001) {
        fprintf(document, "  ---   ");
      } else {
        // A value above 1.001 is red even when it is the maximum, and the star wins over the
        // exclamation mark. With 0.85, 1.05 and 1.20, the last is red with a star, 1.05 is red
        // with "!" and 0.85 stays plain. If 0.85 were the largest it would be blue with a star.
        const int is_max = std::fabs(c.U - t.mark) < 0.0001;
        const char *on = c.U > 1.001 ? Markup_Red_On() : is_max ? Markup_Blue_On() : "";
        const char *mark = is_max ? "╬H*╬r" : c.U <= 1.001 ? " " : "╬H!╬r";
        fprintf(document, "%s%7.3lf%s%s", on, c.U, mark, Markup_Color_Off());
      }
    }
    if (t.e) {
      const Residuals s = Calc_Residuals(m, i);
      // The residuals are in N and Nmm, and the scales turn them into kN and kNm. The moment limit
      // is a thousand times the force limit because of the millimetres.
      Print_Force_Cell(document, s.H, 1e10, 0.001);
      Print_Force_Cell(document, s.V, 1e10, 0.001);
      Print_Force_Cell(document, s.M, 1e13, 1e-6);
      // All three residuals must be within 1 kN or 1 kNm, limits included. H = 800 N with M =
      // 1.5e6 Nmm fails because of the moment. The legend below states these tolerances from its
      // own literals, so both places must change together.
      const int ok = std::fabs(s.H) <= 1000 && std::fabs(s.V) <= 1000 && std::fabs(s.M) <= 1e6;
      fprintf(document, " %s ", ok ? Verdict_Ok_Violet() : Verdict_Violet_Mark());
    }
    fprintf(document, "\n");
  }

  fprintf(document, "#END_OF_TEXT\n");
  OLI_setYPositionCM(document, 1, -0.5f);
  OLI_setFlags(document, 896);
  Set_OLI_Font_Size(3);
  Print_OLI_Text(document, "%s", Line_Prefix);
  // The index advances only for entries that are written, so the first one printed has index 0
  // whichever columns exist.
  int index = 0;
  if (rotation) {
    Print_List_Item(document, index++, 5, "S╬\\j,ini╬r: Anfangsrotationssteifigkeit");
    Print_List_Item(document, index++, 5, "S╬\\j╬r: Rotationssteifigkeit");
    Print_List_Item(document, index++, 5, "┌╬\\j╬r: Verdrehung");
  }
  if (t.u_column) Print_List_Item(document, index++, 5, "U╬\\j╬r: Ausnutzung der Verbindung");
  if (t.e) {
    char tolerances[64];
    snprintf(tolerances, sizeof tolerances, "Gleichgewichtstoleranzen %.0lf kN / %.0lf kNm", 1.0,
             1.0);
    Print_List_Item(document, index++, 5, tolerances);
  }
  Print_OLI_Text(document, "\n");
  if (t.u_column) Print_OLI_Text(document, "╬H*╬r) maximale Ausnutzung\n");
  Set_OLI_Font_Size(4);
  Add_OLI_Space_Before(0.3);
}

// Step 7: the summary lines; returns 1 when the not-applicable list was
// written.
int Print_Summary(FILE *document, const Joint_Model &m, int n, const char *emphasis) {
  const Result_Extremes_Record &x = m.Result_Extremes;
  // The stiffness lines need both a suitable scope and the stiffness setting. The same flag widens
  // the tab, since the stiffness labels are much longer.
  const int rotation =
      (m.Calculation_Scope == SCOPE_COMPLETE || m.Calculation_Scope == SCOPE_SELECTED) &&
      m.Rotational_Stiffness;
  Set_OLI_Tab_Width(2, rotation ? 28.0 : 12.0);
  int not_applicable = 0;
  if (x.Words[EXTREME_VERIFICATIONS]) {
    if (CurOb_Application_Number() == 161) {
      double U_e = 0;
      int at = 0;
      // Finds the larger of layer and bolt utilisation on the right side over the combinations.
      // The strict comparison keeps the first combination on a tie. If bolts reach 0.7 in the
      // first and the layer 0.9 in the second, the line shows 0.900 and "[Lk 2]".
      for (int i = 0; m.Results && i < n; ++i) {
        const Side_Component_Results &c = m.Results[i].Side[RESULT_SIDE_RIGHT].Components;
        if (c.Layer_Utilisation > U_e) U_e = c.Layer_Utilisation, at = i + 1;
        if (c.Bolt_Utilisation > U_e) U_e = c.Bolt_Utilisation, at = i + 1;
      }
      if (U_e > 0.001) {
        Print_OLI_Text(document, "%s%sThermische Trennschicht", Line_Prefix, emphasis);
        if (m.Loads.Count > 1 && at > 0) Print_OLI_Text(document, " [Lk %d]", at);
        Print_OLI_Text(document, ":╬r ╬t");
        Print_OLI_Text(document, "max U╬\\e╬r = %.3lf  %s  1  %s", U_e,
                       Relation_Sign_LE(static_cast<float>(U_e), 1.0f),
                       U_e > 1 ? Verdict_Not_Ok() : Verdict_Ok());
        Print_OLI_Text(document, "\n");
      }
    }
    // Find_Governing_Combination stores this value, and a negative one stands for a failed
    // calculation. Zero means there is nothing to report, and no line is written.
    const double U_max = x.Values[EXTREME_U_MAX];
    if (U_max > 0.001) {
      Print_OLI_Text(document, "%s%sMaximale Ausnutzung", Line_Prefix, emphasis);
      // The number is shown only when there is a choice between combinations and a governing one
      // was found. The index is -1 otherwise.
      if (m.Loads.Count > 1 && x.Words[EXTREME_GOVERNING] > 0)
        Print_OLI_Text(document, " [Lk %d]", x.Words[EXTREME_GOVERNING]);
      Print_OLI_Text(document, ":╬r ╬t");
      Print_OLI_Text(document, "max U = %.3lf  %s  1  %s", U_max,
                     Relation_Sign_LE(static_cast<float>(U_max), 1.0f),
                     U_max > 1 ? Verdict_Not_Ok() : Verdict_Ok());
      Print_OLI_Text(document, "\n");
      int listed = 0;
      for (int i = 0; m.Results && i < n; ++i) {
        const Combination_Result &c = m.Results[i];
        // The flag on either side is enough to put the combination on the list.
        if (!((c.Side[0].Computed_Components | c.Side[1].Computed_Components) &
              RESULT_METHOD_NOT_APPLICABLE))
          continue;
        if (listed == 0)
          Print_OLI_Text(document, "%s%sVerfahren nicht anwendbar für╬r ╬t", Line_Prefix, emphasis);
        // At most nine numbers are listed. With twelve affected combinations the line ends after
        // the ninth with ", ..." and the loop stops.
        if (listed == 9) {
          Print_OLI_Text(document, ", ...");
          ++listed;
          break;
        }
        Print_OLI_Text(document, listed ? ", Lk %d" : "Lk %d", i + 1);
        ++listed;
      }
      if (listed) {
        Print_OLI_Text(document, " %s\n", Verdict_Not_Ok());
        // Print_Verdict withholds the positive verdict when it receives this 1, even if the
        // maximum utilisation is below 1.
        not_applicable = 1;
      }
    } else if (U_max < -0.1) {
      Print_Calculation_Error(document, "der maximalen Ausnutzung");
    }
  }
  if (rotation) {
    const int both = m.Geometry.Sides == SIDES_BOTH;
    // The extremes of the two sides lie next to each other, so k is added to the index just as
    // Find_Stiffness_Extremes does when storing them. A side whose stiffness is 0 meets none of
    // the three conditions and writes nothing.
    for (int k = 0; k < 2; ++k) {
      const char *suffix = both ? Format_Short_Text(" (%s)", k == 0 ? "rechts" : "links") : "";
      char side_suffix[32];
      // The local copy makes the suffix independent of the storage behind Format_Short_Text while
      // it is used in several print calls.
      snprintf(side_suffix, sizeof side_suffix, "%s", suffix);
      const double S_j = x.Values[EXTREME_MIN_S_J + k];
      const double S_j_ini = x.Values[EXTREME_S_J_INI_AT_MIN + k];
      const double phi = x.Values[EXTREME_PHI_AT_MIN + k];
      const double min_S_j_ini = x.Values[EXTREME_MIN_S_J_INI + k];
      if (S_j > 1e19) {
        Print_OLI_Text(document, "%s%sRotationssteifigkeit%s:╬r ╬tS╬\\j╬r = ý\n", Line_Prefix,
                       emphasis, side_suffix);
      } else if (S_j > 0.001) {
        Print_OLI_Text(document, "%s%sMinimale Rotationssteifigkeit%s", Line_Prefix, emphasis,
                       side_suffix);
        // Stiffnesses are kept in Nmm/rad, and 1 MNm is 1e9 Nmm: 2.5e10 prints as 25.0 MNm/rad.
        Print_OLI_Text(document, ":╬r ╬tmin S╬\\j╬r = %.1lf MNm/rad", S_j * 1e-9);
        if (S_j_ini > 0.001)
          Print_OLI_Text(document, ",  S╬\\j,ini╬r = %.1lf MNm/rad", S_j_ini * 1e-9);
        if (phi > 1e-8) Print_OLI_Text(document, ",  ┌╬\\j╬r = %.3lf°\n", phi * RAD_TO_DEG);
        Print_OLI_Text(document, "\n");
        // The smallest initial stiffness gets its own line only if it lies more than 0.1 MNm/rad,
        // one printed digit, below the one already shown. Against 30.0, a minimum of 29.95 is left
        // out and 29.8 is printed.
        if (min_S_j_ini < S_j_ini - 1e8) {
          Print_OLI_Text(document, "%s%sMinimale Anfangsrotationssteifigkeit%s", Line_Prefix,
                         emphasis, side_suffix);
          Print_OLI_Text(document, ":╬r ╬tmin S╬\\j,ini╬r = %.1lf MNm/rad\n", min_S_j_ini * 1e-9);
        }
      } else if (S_j < -0.1) {
        Print_Calculation_Error(document, "der minimalen Rotationssteifigkeit");
      }
    }
  }
  Clear_OLI_Tabs();
  return not_applicable;
}

// Step 8: the closing verdict.
void Print_Verdict(FILE *document, const Joint_Model &m, int result_extent, int not_applicable) {
  if (CurOb_Application_Number() == 181) return;
  const double U_max = m.Result_Extremes.Values[EXTREME_U_MAX];
  const int failed = m.Result_Extremes.Words[EXTREME_FAILED] != 0;
  const double t = m.Output.tolerance;
  // A failure takes precedence over the utilisation. Otherwise a value above 1 still passes within
  // the percentage tolerance: with 3 %, 1.02 gets the positive verdict with the tolerance noted,
  // while 1.04 does not.
  if (U_max < -0.001 || U_max > 1 || failed) {
    Add_OLI_Space_Before(0.3);
    if (failed)
      Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, Verdict_Capacity_Not_Assured());
    else if (U_max > 1 && U_max < 1 + t / 100)
      Print_OLI_Text(document, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", Line_Prefix, Verdict_Proof_Ok(),
                     t);
    else
      Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, Verdict_Capacity_Not_Assured());
  } else if (result_extent > 0 && !not_applicable) {
    // The positive verdict is left out at the minimal extent, whereas the negative one above is
    // written at every extent.
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, Verdict_Proof_Ok());
  }
}

} // namespace

// Runs the steps in the order of the printed chapter. The extremes in Working_Joint_Model must be
// set beforehand, because the summary and the verdict read them and compute none of them.
void Print_Final_Result_Table(FILE *document, int result_extent) {
  if (!document) return;
  const Joint_Model &m = Working_Joint_Model;
  // A negative count is treated as no combinations, so the loops below do not run.
  const int n = m.Loads.Count > 0 ? m.Loads.Count : 0;
  Table_Layout layout;
  if (Choose_Table(m, n, &layout)) Print_Table(document, m, n, layout);
  const int not_applicable = Print_Summary(document, m, n, result_extent > 0 ? "╬H" : "");
  Print_Verdict(document, m, result_extent, not_applicable);
  Print_EC3_Condition_Note(document);
  Print_Verification_Notes(&Working_Joint_Model, document, 1);
  // The note is printed once per request: the flag is cleared here so that it does not reappear in
  // the next result chapter.
  if (T_Stub_Validity_Note) {
    Print_Note_Message(document, "Die Gültigkeit des Verfahrens ist nicht gewährleistet");
    T_Stub_Validity_Note = 0;
  }
  // Find_Governing_Combination only ever sets this flag, so it is reset here to keep it from
  // carrying over into the next calculation.
  Weld_Governs = 0;
}
