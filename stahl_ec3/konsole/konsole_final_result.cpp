// The final result of a bracket's design report.
#include "stahl_ec3/konsole/konsole_final_result.h"

#include <cmath>

#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// One scan over the three groups of a side: a value above the running
// maximum, or one that marks a failed calculation, becomes the target; a
// failed value ends the scan. Returns 0 when the scan ended that way.
int Scan_Side(const Bracket_Result_Extremes &x, int side, double *maximum, double *target,
              int32_t *group) {
  // Values between -0.1 and the running maximum change nothing. Starting from a maximum of 0, the
  // values 0.4, 0.9, 0.2 give target 0.9 and group 2; 0.4, -1, 0.9 give -1 and group 2, and the
  // third value is not looked at.
  for (int g = 0; g < BRACKET_GROUP_COUNT; g++) {
    const double v = x.U_Group[g][side];
    if (v > *maximum || v < -0.1) {
      *target = v;
      if (group) *group = g + 1;
    }
    if (v < -0.1) return 0;
    *maximum = std::fmax(*maximum, v);
  }
  return 1;
}

// Failure flags count apart from the values. The loop does not stop at the first flag, so with
// groups 1 and 3 flagged the governing group becomes 3.
void Take_Failures(Bracket_Result_Extremes &x, int side) {
  for (int g = 0; g < BRACKET_GROUP_COUNT; g++) {
    if (!x.Failure[g][side]) continue;
    x.Any_Failure = 1;
    x.Governing_Group = g + 1;
  }
}

void Compute_Extremes(Bracket_Result_Extremes &x) {
  x.U_Right = x.U_Left = x.U_Fatigue = x.U_Governing = 0.0;
  x.Any_Failure = 0;
  x.Governing_Group = 0;
  double m = 0.0;
  Scan_Side(x, BRACKET_RIGHT, &m, &x.U_Right, nullptr);
  const double fatigue_right = x.U_Group[BRACKET_GROUP_FATIGUE][BRACKET_RIGHT];
  if (fatigue_right > 0.0 || fatigue_right < -0.1) x.U_Fatigue = fatigue_right;
  // The scan above raised m; without this reset no valid value would exceed it and the governing
  // group would stay 0.
  m = 0.0;
  Scan_Side(x, BRACKET_RIGHT, &m, &x.U_Governing, &x.Governing_Group);
  Take_Failures(x, BRACKET_RIGHT);
  double m_left = 0.0;
  Scan_Side(x, BRACKET_LEFT, &m_left, &x.U_Left, nullptr);
  const double fatigue_left = x.U_Group[BRACKET_GROUP_FATIGUE][BRACKET_LEFT];
  // A failed right fatigue value stays; otherwise a larger or a failed left value replaces it.
  if (x.U_Fatigue > -0.1 && (fatigue_left > x.U_Fatigue || fatigue_left < -0.1))
    x.U_Fatigue = fatigue_left;
  // The left scan starts from the right side's maximum: right 0.9 and left 0.95 give 0.95, while
  // equal values keep the right group. After a failed right value the scan is skipped, because a
  // valid left value would cover the failure.
  if (x.U_Governing > -0.1) {
    m = x.U_Governing;
    Scan_Side(x, BRACKET_LEFT, &m, &x.U_Governing, &x.Governing_Group);
  }
  Take_Failures(x, BRACKET_LEFT);
}

const char *Group_Line(int group) {
  switch (group) {
  case 1:
    return "%s╬SAnschluss an die Stütze\n";
  case 2:
    return "%s╬SLasteinleitung in die Konsole\n";
  case 3:
    return "%s╬SErmüdung der Verbindung / des Profils\n";
  default:
    return nullptr;
  }
}

void Print_Block(const Bracket_Record *bracket, FILE *document, int level) {
  const Bracket_Result_Extremes &x = bracket->Extremes;
  const double U = x.U_Governing;
  const char *heading = level >= 1 ? "╬H" : "";
  Set_OLI_Tab_Width(2, 12.0);
  if (x.Any_Failure || U < -0.1) {
    Print_Calculation_Error(document, "der maximalen Ausnutzung");
  } else if (U > 0.001) {
    Print_OLI_Text(document, "%s%sMaximale Ausnutzung", Line_Prefix, heading);
    Print_OLI_Text(document, ":╬r ╬t");
    Print_OLI_Text(document, "max U = %.3lf  %s  1  %s", U, Relation_Sign_LE((float)U, 1.0f),
                   U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
    Print_OLI_Text(document, "\n");
    const char *group = Group_Line(x.Governing_Group);
    if (group) Print_OLI_Text(document, group, Line_Prefix);
  }
  if (U > 1.0 || U < -0.1 || x.Any_Failure) {
    Add_OLI_Space_Before(0.3);
    const double T = bracket->Output.tolerance;
    // The tolerance is in percent: T = 3 gives a limit of 1.03, so 1.02 passes with the note and
    // 1.04 does not. The comparison line above still judges against 1.0.
    if (!x.Any_Failure && U > 1.0 && U < 1.0 + T / 100.0)
      Print_OLI_Text(document, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", Line_Prefix, Verdict_Proof_Ok(),
                     T);
    else
      Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, Verdict_Capacity_Not_Assured());
  } else if (level >= 1) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, Verdict_Proof_Ok());
  }
  Print_EC3_Condition_Note(document);
  if (T_Stub_Validity_Note) {
    Print_Note_Message(
        document, "Träger-Stützenanschluss: Die Gültigkeit des Verfahrens ist nicht gewährleistet");
    // Cleared once printed, so the next report shows the note only if it is set anew.
    T_Stub_Validity_Note = 0;
  }
  Clear_OLI_Tabs();
}

} // namespace

int Print_Bracket_Final_Result(Bracket_Record *bracket, FILE *document, int level) {
  if (!bracket) return 0;
  Bracket_Result_Extremes &x = bracket->Extremes;
  Compute_Extremes(x);
  if (document) Print_Block(bracket, document, level);
  if (x.Any_Failure) return 1;
  // This is no verdict: governing values of 0.85 and 1.2 both give 1.
  return std::fabs(x.U_Governing) > 0.001 ? 1 : 0;
}
