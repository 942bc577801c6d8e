// EN 1993-1-8, Table 6.1
// Basic component 6: the flange cleat in bending. Leg 1 on the column flange
// is the extension of an equivalent T-stub with one row of two bolts.
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"

#include <cstring>

#include "material/bolt.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"

namespace {

const double INPUT_LIMIT = 0.01; // inputs below count as missing
// Also serves as the lower limit for the unitless gamma_M0 and as the margin in comparisons, so it
// isn't only a length in mm or a force in N.
const double TINY = 0.001;       // distances and forces below count as absent

// Message boxes: only with a given switch, never in refresh mode.
int Boxes(const int *message_box) {
  // A null switch gives 0 as well, so callers may pass no message_box at all.
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// A finding of PREPARE: the line with the red marker, the box with "!".
void Report_Red_Finding(FILE *document, const int *message_box, const char *text) {
  // Document and box are served independently. The text is passed without closing punctuation
  // because the box adds its own "!".
  if (document) Print_OLI_Text(document, "%s%s %s\n", Line_Prefix, text, Verdict_Red_Mark());
  if (Boxes(message_box)) {
    char box[OLI_TEXT_BUFFER];
    snprintf(box, sizeof box, "%s!", text);
    PrintMessage(box);
  }
}

// The distance m of the bolt axis from leg 2 (EN 1993-1-8 Figure 6.12).
int Uses_Half_Thickness_Rule(const Gk6_Flange_Cleat_Bending_Record *r) {
  // The comparison is strict: with t_1a = 10 mm a gap of 4.0 mm still takes the root radius
  // formula, 4.1 mm the half thickness one. Calculation and printed formula both ask here, so they
  // can't disagree.
  return r->g_a > 0.4 * r->t_1a;
}

// Example with l_1a = 100, t_1a = t_2a = 10, r_a = 12 and e_1 = 40: a wide gap gives 100 - 10 + 5
// - 40 = 55 mm, a small one 100 - 10 - 9.6 - 40 = 40.4 mm. The result can be zero or negative when
// e_1 is large; the caller has to test it.
double Calc_Distance_m(const Gk6_Flange_Cleat_Bending_Record *r) {
  if (Uses_Half_Thickness_Rule(r)) return r->l_1a - r->t_2a + r->t_1a / 2.0 - r->e_1;
  return r->l_1a - r->t_2a - 0.8 * r->r_a - r->e_1;
}

// Leg 1 in bending at the root; 0, or 1 when the lever arm or the partial
// factor leaves the resistance undetermined.
int Check_Leg_Bending(Gk6_Flange_Cleat_Bending_Record *r, FILE *document, int detail) {
  // The lever arm ends where the root radius begins, so the full r_a is deducted, not 0.8 r_a as
  // in m. With the same dimensions a = 100 - 12 - 10 - 40 = 38 mm.
  const double a = r->l_1a - r->r_a - r->t_2a - r->e_1;
  const int shows = document && detail >= 1;
  const double indent = Get_OLI_Indent();
  if (shows) {
    if (detail >= 2)
      Print_OLI_Text(document, "%s╬HBiegung des Winkelschenkels\n", Line_Prefix);
    else
      Print_OLI_Text(document, "%sBiegung des Winkelschenkels:\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
  }
  // The bolt axis at or behind the end of the root radius leaves no lever arm.
  if (a <= TINY || r->gamma_M0 < TINY) {
    // This return leaves F_a_Rd at the T-stub value; clearing the results is left to the caller.
    Print_T_Stub_Resistance_Undetermined(document);
    if (shows) Set_OLI_Indent(indent);
    return 1;
  }
  const double W_pl = Calc_Plate_W_pl(r->l_eff, r->t_1a);
  // With l_eff = 0.5 b_a the factor 2 brings the section back to the full angle width. Example:
  // W_pl = 3250 mm³, a = 38 mm, design_fy = 235 N/mm² and gamma_M0 = 1.0 give 2 * 3250 / 38 * 235
  // = 40197 N, printed as 40.20 kN.
  const double F_T_f_Rd = 2.0 * W_pl / a * r->Angle_Material.design_fy / r->gamma_M0;
  // Must be decided before F_a_Rd is lowered below, otherwise the leg could never be marked as
  // governing. The margin keeps a practically equal value from being marked.
  const int governs = F_T_f_Rd < r->F_a_Rd - TINY;
  if (shows) {
    if (detail >= 2)
      Print_OLI_Text(document, "%sNachweis am Anschnitt (Hebelarm a = %.1lf mm)\n", Line_Prefix, a);
    Print_OLI_Text(document, "%sZugtragfähigkeit F╬\\T,f,Rd╬r ", Line_Prefix);
    if (detail >= 2)
      Print_OLI_Text(document, "= 2%sW╬\\pl╬r/a %s f╬\\y╬r/└╬\\M0╬r ", Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, "= %.2lf kN", F_T_f_Rd * 0.001);
    if (detail >= 2) Print_OLI_Text(document, ",  W╬\\pl╬r = %.2lf cm·", W_pl * 0.001);
    if (governs) Print_OLI_Text(document, "  (maßgebend)");
    Print_OLI_Text(document, "\n");
    Set_OLI_Indent(indent);
  }
  // The leg check can only reduce the T-stub resistance, so F_a_Rd must already hold that value on
  // entry.
  if (F_T_f_Rd < r->F_a_Rd) r->F_a_Rd = F_T_f_Rd;
  return 0;
}

void Print_Result(const Gk6_Flange_Cleat_Bending_Record *r, FILE *document, int detail) {
  if (!document) return;
  if (detail <= 0) {
    Print_OLI_Text(document, "%sTragfähigkeit eines Winkels mit Biegung╬r  F╬\\a,Rd╬r = %.2lf kN\n",
                   Line_Prefix, r->F_a_Rd * 0.001);
    return;
  }
  Print_OLI_Text(document, "%s%sTragfähigkeit eines Winkels mit Biegung╬r  \n", Line_Prefix,
                 detail >= 2 ? "╬H" : "");
  const double indent = Get_OLI_Indent();
  Set_OLI_Indent(indent + 0.3);
  Print_OLI_Text(document, "%sF╬\\a,Rd╬r = %.2lf kN", Line_Prefix, r->F_a_Rd * 0.001);
  // Without an effective length only the line end is written.
  if (r->l_eff > TINY)
    Print_OLI_Text(document, ",  zugeh. l╬\\eff╬r = %.1lf mm\n", r->l_eff);
  else
    Print_OLI_Text(document, "\n");
  Set_OLI_Indent(indent);
}

} // namespace

void Init_Gk6_Flange_Cleat_Bending(Gk6_Flange_Cleat_Bending_Record *record) {
  if (!record) return;
  // Has to come before the embedded initialisers, whose defaults it would wipe out. The partial
  // factors stay 0 and must be filled before a calculation.
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Steel_Material_Record(&record->Angle_Material);
  Init_Bolt_Record(&record->Bolt);
  Init_Profile_Record(&record->Angle_Profile);
  record->Angle_Profile.profile_class = PROFILE_CLASS_CATALOGUE;
  record->Alternative_Method = 1;
}

int Prepare_Gk6_Flange_Cleat_Bending(Gk6_Flange_Cleat_Bending_Record *r, FILE *document,
                                     int additional_info, int *message_box) {
  (void)additional_info;
  if (!r) return 0;
  int status = 0;
  // Runs before the input checks because it overwrites t_1a, l_1a, t_2a, r_a and the material,
  // including values entered by hand. b_a, e_1 and g_a don't come from the profile and must still
  // be entered.
  if (r->Profile_Given) {
    Check_Profile_Record(&r->Angle_Profile, nullptr, 0, nullptr);
    r->t_1a = r->Angle_Profile.t_fo;
    r->l_1a = r->Angle_Profile.b_fo;
    r->t_2a = r->Angle_Profile.t_w;
    r->r_a = r->Angle_Profile.r_o;
    Copy_Steel_Material_Record(&r->Angle_Profile.material, &r->Angle_Material);
  }
  // Negative values are caught too. r_a isn't tested, so an angle without a root radius is
  // accepted. This finding sets the status without a message.
  if (r->t_1a < INPUT_LIMIT || r->l_1a < INPUT_LIMIT || r->t_2a < INPUT_LIMIT ||
      r->b_a < INPUT_LIMIT || r->e_1 < INPUT_LIMIT)
    status = 1;
  const int boxes = Boxes(message_box);
  if (Calc_Steel_Material_Design_Values(&r->Angle_Material, r->t_1a, document, boxes,
                                        "Winkelschenkel 1: "))
    status = 1;
  if (Calc_Steel_Material_Design_Values(&r->Angle_Material, r->t_2a, document, boxes,
                                        "Winkelschenkel 2: "))
    status = 1;
  if (Calc_Bolt_Record_Values(&r->Bolt, document, boxes)) status = 1;
  // The flange thickness is demanded for bolts that aren't preloaded; with preloaded ones t_fc may
  // stay 0.
  if (!r->Bolt.Preloaded && r->t_fc < INPUT_LIMIT) {
    Report_Red_Finding(document, message_box,
                       "Dicke des Stützenflanschs (T-Stummel) nicht angegeben");
    status = 1;
  }
  if (r->g_a > r->t_1a + TINY) {
    Report_Red_Finding(document, message_box, "Spaltabstand > Schenkeldicke des Winkels");
    status = 1;
  }
  return status;
}

int Compute_Gk6_Flange_Cleat_Bending(Gk6_Flange_Cleat_Bending_Record *r, FILE *document,
                                     int detail) {
  if (!r) return 1;
  // Cleared first, so that an early return can't leave the results of a previous run.
  r->F_a_Rd = 0.0;
  r->l_eff = 0.0;

  Safety_Factor_Record factors;
  Init_Safety_Factor_Record(&factors);
  factors.gamma_M0 = r->gamma_M0;
  factors.gamma_M2 = r->gamma_M2;
  factors.gamma_M7 = r->gamma_M7;

  const double m = Calc_Distance_m(r);
  T_Stub_Tension_Record stub;
  Init_T_Stub_Tension(&stub);
  stub.Flange_Plate.t = r->t_1a;
  stub.Flange_Plate.l = r->b_a;
  Copy_Steel_Material_Record(&r->Angle_Material, &stub.Flange_Plate.material);
  Copy_Bolt_Record(&r->Bolt, &stub.Bolt);
  stub.Stub_Kind = T_STUB_EXTENSION;
  stub.Alternative_Method = r->Alternative_Method;
  stub.t_2 = r->t_fc;
  // The stub holds only a pointer to the local factors, so it must not be used beyond this
  // function.
  stub.Safety_Factors = &factors;
  stub.Loads_Given = 0;
  stub.No_Weld_Check = 1;
  stub.L_Stub = 0;
  // The geometry is cleared before the fields below are filled; moved further down, the call would
  // undo them.
  Clear_T_Stub_Tension_Geometry(&stub);
  stub.n_b = 1;
  stub.Single_Row = 1;
  stub.Inner_Row = 0;
  stub.e_1 = r->e_1;
  stub.m_1 = m;
  stub.Next_To_Stiffener = 1;
  stub.b_p = r->b_a;
  // Both modes get the same length, e.g. b_a = 260 mm gives 130 mm.
  stub.l_eff_1 = stub.l_eff_2 = 0.5 * r->b_a;

  // Effective length of both modes: half the angle width.
  const int shows = document && detail >= 1;
  const double indent = Get_OLI_Indent();
  if (shows) {
    if (detail >= 2)
      Print_OLI_Text(document, "%s╬HWirksame Länge des T-Stummelflanschs (Winkel)\n", Line_Prefix);
    else
      Print_OLI_Text(document, "%swirksame Länge des T-Stummelflanschs (Winkel):\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(document, "%sfür Modus 1+2:  ▓l╬\\eff╬r = 0.5%sb╬\\a╬r = %.1lf mm\n",
                   Line_Prefix, Mult_Dot, stub.l_eff_1);
  }
  if (stub.l_eff_1 < TINY || stub.l_eff_2 < TINY) {
    Print_T_Stub_Leff_Undetermined(document);
    // The indent is shared output state, so every exit after it was raised must restore it, or
    // later text would stay shifted.
    if (shows) Set_OLI_Indent(indent);
    return 1;
  }
  if (document && detail >= 2) {
    if (Uses_Half_Thickness_Rule(r))
      Print_OLI_Text(
          document,
          "%sAbstand der Schraubenachse vom 2. Schenkel m = "
          "l╬\\1a╬r-t╬\\2a╬r+t╬\\1a╬r/2-e╬\\1╬r = %.1lf mm  für  g╬\\a╬r > 0.4%st╬\\1a╬r = "
          "%.1lf mm\n",
          Line_Prefix, m, Mult_Dot, 0.4 * r->t_1a);
    else
      Print_OLI_Text(
          document,
          "%sAbstand der Schraubenachse vom 2. Schenkel m = "
          "l╬\\1a╬r-t╬\\2a╬r-0.8%sr╬\\a╬r-e╬\\1╬r = %.1lf mm  für  g╬\\a╬r ¾ 0.4%st╬\\1a╬r = "
          "%.1lf mm\n",
          Line_Prefix, Mult_Dot, m, Mult_Dot, 0.4 * r->t_1a);
  }
  // Catches a bolt axis too close to leg 2: with l_1a = 100, t_2a = 10, r_a = 12, e_1 = 85 and a
  // small gap, m = -4.6 mm. The results are still 0 here.
  if (m < TINY || r->e_1 < TINY) {
    Print_T_Stub_Leff_Undetermined(document);
    if (shows) Set_OLI_Indent(indent);
    return 1;
  }
  if (shows) Set_OLI_Indent(indent);
  stub.e_min = r->e_1;
  stub.m_used = m;

  if (Compute_T_Stub_Tension(&stub, document, detail, 1)) {
    Print_T_Stub_Resistance_Undetermined(document);
    return 1;
  }
  // Stored before the leg check, which reads both values: l_eff for the plastic modulus, F_a_Rd
  // for the comparison.
  r->F_a_Rd = stub.F_T_Rd;
  r->l_eff = stub.l_eff_Governing;

  if (r->Leg_Bending_Check && Check_Leg_Bending(r, document, detail)) {
    // An undetermined leg check discards the T-stub result too, so a resistance that ignores the
    // requested check isn't passed on. If the leg merely governs, l_eff keeps the T-stub length.
    r->F_a_Rd = 0.0;
    r->l_eff = 0.0;
    return 1;
  }
  // Printed before the final check, so the value appears in the document even when that check
  // returns a failure.
  Print_Result(r, document, detail);
  return Check_Component_Resistance(document, r->F_a_Rd);
}
