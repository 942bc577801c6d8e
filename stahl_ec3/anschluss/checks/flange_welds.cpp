// Welds of a member end as a line cross-section and the deviation forces
// of inclined flanges.
#include "stahl_ec3/anschluss/checks/flange_welds.h"

#include <algorithm>
#include <cmath>

#include "material/welded_connection.h"
#include "stahl_ec3/anschluss/checks/governing_resistance.h"
#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

// Verifies the welds at one member end. The three weld records of a side become eight lines with
// throat and length, which go to the weld group check as one section under N, M and V. Where
// inclined flanges cause deviation forces, each flange weld is then checked again, by the
// simplified or the directional method. All outcomes meet in U_w of the side, where a negative
// value marks failure and must not be overwritten, and U_w is finally raised into the side's and
// the combination's utilisation. The lines depend on the group's copied profile, so they have to
// be set again after its flange widths are limited.
const double KN = 0.001;
const double DEG = 0.017453292519943295;
const int GK_WELDS = 19;

// Lines of the group: tension flange outside, inside left, inside right;
// web left, right; compression flange inside left, inside right, outside.
enum {
  L_T_OUT = 0,
  L_T_IN_L = 1,
  L_W_L = 2,
  L_C_OUT = 3,
  L_C_IN_L = 4,
  L_T_IN_R = 5,
  L_W_R = 6,
  L_C_IN_R = 7
};

// Both conditions are needed: a fillet weld with the flag set still counts by its throat a. Where
// this holds, the part's thickness replaces a, so callers must ask here before they reject a weld
// for a small a.
int Is_Full_Penetration(const Weld_Record &weld) {
  return weld.type == WELD_BUTT && weld.full_penetration;
}

void Print_Weld_List(FILE *document, const Side_Result &r, const char *n) {
  const double tab = 35.0;
  Set_OLI_Tabs(2, nullptr, &tab, 1);
  Set_OLI_Font_Size(3);
  const int top_butt = Is_Full_Penetration(r.Flange_Weld_Top);
  const int bottom_butt = Is_Full_Penetration(r.Flange_Weld_Bottom);
  int tension_line = 0;
  // A butt weld is listed even with a near zero, because its throat comes from the flange
  // thickness.
  if (r.Flange_Weld_Top.a > 0.1 || top_butt) {
    Print_OLI_Text(document, "%sNaht 1:  %sflansch mit Zug", Line_Prefix, n);
    // A through-welded flange has no inside lines, so the numbers 2,3 (and 6,7 below) appear for
    // fillet welds only.
    if (!top_butt) Print_OLI_Text(document, " außen╬tNähte 2,3:  %sflansch mit Zug innen", n);
    Print_OLI_Text(document, "\n");
    // Remembered so that the web entry starts with a tab after a tension flange entry, and with
    // the line prefix when it comes first.
    tension_line = 1;
  }
  if (r.Web_Weld.a > 0.1)
    Print_OLI_Text(document, "%sNähte 4,5:  %ssteg beidseitig\n", tension_line ? "╬t" : Line_Prefix,
                   n);
  if (r.Flange_Weld_Bottom.a > 0.1 || bottom_butt) {
    Print_OLI_Text(document, "%sNaht 8:  %sflansch mit Druck", Line_Prefix, n);
    if (!bottom_butt) Print_OLI_Text(document, " außen╬tNähte 6,7:  %sflansch mit Druck innen", n);
    Print_OLI_Text(document, "\n");
  }
  Set_OLI_Font_Size(4);
}

// Throats and numbers of the eight lines from the three welds of the side.
void Set_Lines(Weld_Group_Record *group, const Side_Result &r) {
  const Profile_Record &p = group->profile;
  // In enum order, not in counting order: index 4 (compression inside left) is weld 6 and index 5
  // (tension inside right) is weld 3. The numbers must agree with the list printed by
  // Print_Weld_List.
  static const int numbers[8] = {1, 2, 4, 8, 6, 3, 5, 7};
  for (int i = 0; i < 8; i++) group->number[i] = numbers[i];
  const double a_1 = r.Flange_Weld_Top.a, a_2 = r.Web_Weld.a, a_3 = r.Flange_Weld_Bottom.a;
  group->a[L_T_OUT] = group->a[L_T_IN_L] = group->a[L_T_IN_R] = a_1;
  group->a[L_W_L] = group->a[L_W_R] = a_2;
  group->a[L_C_OUT] = group->a[L_C_IN_L] = group->a[L_C_IN_R] = a_3;
  // A through-welded flange is represented by its outside line alone, with the full flange
  // thickness as throat. The inside lines drop to zero, otherwise the same flange would be counted
  // more than once.
  if (Is_Full_Penetration(r.Flange_Weld_Top)) {
    group->a[L_T_OUT] = p.t_fo;
    group->a[L_T_IN_L] = group->a[L_T_IN_R] = 0.0;
  }
  if (Is_Full_Penetration(r.Flange_Weld_Bottom)) {
    group->a[L_C_OUT] = p.t_fu;
    group->a[L_C_IN_L] = group->a[L_C_IN_R] = 0.0;
  }
  // Same idea for the web: the left line takes the whole web thickness and the right line nothing,
  // so the two together give t_w once.
  if (Is_Full_Penetration(r.Web_Weld)) {
    group->a[L_W_L] = p.t_w;
    group->a[L_W_R] = 0.0;
  }
  double r_top = 0, r_bottom = 0, c_top = 0, c_bottom = 0;
  Get_Profile_Root_Sizes(&p, &r_top, &r_bottom, &c_top, &c_bottom);
  // Flange lengths are read from the group's own profile, so a changed flange width only reaches
  // the lines when this function runs again.
  group->l[L_T_OUT] = p.b_fo;
  group->l[L_C_OUT] = p.b_fu;
  group->l[L_T_IN_L] = group->l[L_T_IN_R] = (p.b_fo - 2.0 * r_top - p.t_w) / 2.0 - c_top;
  group->l[L_C_IN_L] = group->l[L_C_IN_R] = (p.b_fu - 2.0 * r_bottom - p.t_w) / 2.0 - c_bottom;
  // The web length comes from the weld record, so limiting the flange widths leaves it as it is.
  group->l[L_W_L] = group->l[L_W_R] = r.Web_Weld.l_w;
}

// Narrows the flanges to the part they are welded to and never widens them. A width of 0.1 or less
// means that no limit is given and leaves the profile untouched. Calls can follow one another, the
// smallest width then wins: a flange of 300 against a plate of 280 and a column flange of 260 ends
// at 260.
void Limit_Flange_Widths(Profile_Record *profile, double width) {
  if (width <= 0.1) return;
  profile->b_fo = std::min(profile->b_fo, width);
  profile->b_fu = std::min(profile->b_fu, width);
  Check_Profile_Record(profile, nullptr, 0, "");
}

// Frame corner of variant 1 or 2: the flange meeting the head plate or
// tension plate is fully welded through, its throat the flange thickness
// (the member's for variant 1, the column's for variant 2) but not above
// the plate's; its inside lines carry nothing.
void Set_Head_Plate_Flange(Weld_Group_Record *group, const Joint_Geometry_Block &g, int side,
                           int mirrored) {
  const Profile_Record &flanges = g.Variant == VARIANT_VERTICAL ? group->profile : g.Column.Profile;
  // In a mirrored side the lower flange is the one that meets the plate, hence the lower thickness
  // here and the compression lines further down.
  double t = mirrored ? flanges.t_fu : flanges.t_fo;
  int32_t present = 0;
  Plate_Record plate;
  Find_Tension_Flange_Plate(&g, side, mirrored, &present, nullptr, nullptr, nullptr, &plate);
  // A plate that is absent or has no thickness sets no limit. With a flange of 20 and a plate of
  // 15 the throat becomes 15.
  if (present && plate.t > 0.001) t = std::min(t, plate.t);
  if (mirrored) {
    group->a[L_C_OUT] = t;
    group->a[L_C_IN_L] = group->a[L_C_IN_R] = 0.0;
  } else {
    group->a[L_T_OUT] = t;
    group->a[L_T_IN_L] = group->a[L_T_IN_R] = 0.0;
  }
  // Overrides what the caller derived from Weld_Check, so this function has to run after those two
  // assignments, and after the last Set_Lines, which would overwrite the throats.
  group->skip_weld_checks = 1;
  group->no_effective_length = 1;
}

double Rounded_Utilisation(double u) {
  // Absorbs rounding just above the limit: 1.0004 is reported as 1.0 and passes, 1.002 stays and
  // fails.
  return u > 1.0 && u < 1.001 ? 1.0 : u;
}

void Raise_U_w(double *U_w, double u) {
  if (*U_w > -0.001 && u > *U_w) *U_w = u;
}

// Simplified method: Gk 19's flange force against its weld resistance.
// Returns the number of flanges verified.
int Check_Deviation_Simplified(Joint_Model *model, int side, Side_Result *r, FILE *document,
                               int level, double contact) {
  // Leaves only when the calculation is restricted to selected components and Gk 19 is not among
  // them. The returned 0 makes the caller print the note that the deviation forces need separate
  // verification.
  if (!(model->Component_Set & Component_Bit(GK_WELDS)) &&
      model->Calculation_Scope == SCOPE_SELECTED)
    return 0;
  int verified = 0;
  // 1 is the tension flange, 2 the compression flange. The same number serves as force index for
  // the design force and for the resistance, so both always refer to the same flange.
  for (int flange = 1; flange <= 2; flange++) {
    const double V = flange == 1 ? r->V_b_t : r->V_b_c;
    if (fabs(V) < 0.001) continue;
    // Called without a document to get the value alone; the text follows below, once it is known
    // that the flange can be verified. The magnitude is taken because only the size of the force
    // is compared with the resistance.
    double F_Ed =
        fabs(Print_Flange_Design_Forces(GK_WELDS, flange, &model->Geometry, side, r, nullptr, 0));
    if (flange == 2) F_Ed *= 1.0 - contact;
    const double F_Rd = Print_Governing_Resistance(GK_WELDS, flange, model, side, r, nullptr, 0);
    // The resistance is 0 when Gk 19 was not computed for this side. Such a flange is skipped
    // without being counted, which also avoids a division by zero.
    if (F_Ed <= 0.001 || F_Rd <= 0.001) continue;
    const double u = Rounded_Utilisation(F_Ed / F_Rd);
    if (document) {
      Print_OLI_Text(document, "%s%s", Line_Prefix,
                     flange == 1 ? "Zugflansch: " : "Druckflansch: ");
      if (level >= 1) {
        Print_Governing_Resistance(GK_WELDS, flange, model, side, r, document, 0);
        Print_OLI_Text(document, ",  ");
        Print_Flange_Design_Forces(GK_WELDS, flange, &model->Geometry, side, r, document, level);
        Print_OLI_Text(document, "\n%s", Line_Prefix);
      }
      Print_OLI_Text(
          document,
          "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U╬\\w,f╬r = %.3lf  %s  1  %s\n",
          F_Ed * KN, Relation_Sign_LE(F_Ed, F_Rd), F_Rd * KN, u, Relation_Sign_LE(u, 1.0),
          u > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
    }
    Raise_U_w(&r->U_w, u);
    verified++;
  }
  return verified;
}

// Directional method on each inclined flange weld; *failed on a failing check.
int Check_Deviation_Directional(Joint_Model *model, const Connection_Side &connection,
                                Side_Result *r, FILE *document, int level, double contact,
                                int *failed) {
  // Neglected forces count as not verified, so the caller still writes its note.
  if (model->Neglect_Deviation_Forces) return 0;
  const Connection_Side &s = r->Side_Copy;
  const Profile_Record &p = s.Connection_Section;
  const Joint_Geometry_Block &g = model->Geometry;
  int verified = 0;
  for (int flange = 1; flange <= 2; flange++) {
    const Weld_Record &weld = flange == 1 ? r->Flange_Weld_Top : r->Flange_Weld_Bottom;
    const double V = flange == 1 ? r->V_b_t : r->V_b_c;
    const int butt = Is_Full_Penetration(weld);
    const double a = butt ? (flange == 1 ? p.t_fo : p.t_fu) : weld.a;
    // A flange is left out when it has no weld, when it meets the plate at a right angle (within
    // 0.1 degrees) or when it has no deviation force.
    if (a <= 0.1 || fabs(weld.opening_angle - 90.0) <= 0.1 || fabs(V) <= 0.001) continue;
    Welded_Connection_Record c;
    Init_Welded_Connection_Record(&c);
    // The connection record holds only a pointer to the factors. This copy lives in the same loop
    // pass as the record and so outlasts the check that uses it.
    Safety_Factor_Record safety = model->Safety_Factors;
    c.safety = &safety;
    Copy_Weld_Record(&weld, &c.weld);
    // Only the compression flange can follow a haunch; the tension flange keeps the beam's angle.
    const double angle =
        flange == 1 ? s.Beam_Angle : (s.Haunch_Present ? s.Haunch_Angle : s.Beam_Angle);
    const double t_f = flange == 1 ? p.t_fo : p.t_fu;
    c.plate_2.t = cos(angle * DEG) * t_f;
    c.plate_2.b = flange == 1 ? p.b_fo : p.b_fu;
    Copy_Steel_Material_Record(&p.material, &c.plate_2.material);
    // plate_1 is the part the flange is welded to: the end plate, in a beam splice a counterpart
    // equal to the flange itself, otherwise the column flange.
    if (connection.Connection_Kind == CONNECTION_END_PLATE)
      Copy_Plate_Record(&connection.End_Plate, &c.plate_1);
    else if (g.Configuration == JOINT_BEAM_SPLICE)
      Copy_Plate_Record(&c.plate_2, &c.plate_1);
    else {
      c.plate_1.t = g.Column.Profile.t_fo;
      c.plate_1.b = g.Column.Profile.b_fo;
      Copy_Steel_Material_Record(&g.Column.Profile.material, &c.plate_1.material);
    }
    double r_top = 0, r_bottom = 0, c_top = 0, c_bottom = 0;
    Get_Profile_Root_Sizes(&p, &r_top, &r_bottom, &c_top, &c_bottom);
    const double b_f = c.plate_2.b, c_f = flange == 1 ? c_top : c_bottom;
    c.weld.a = a;
    c.weld.l_w = butt ? b_f / 2.0 : (b_f + 2.0 * c_f) / 2.0;
    c.sides = butt ? WELD_SIDE_LEFT : WELD_BOTH_SIDES;
    // Contact relieves the compression flange only; the tension flange passes its whole force
    // through the weld.
    c.N_Ed = flange == 1 ? r->N_b_t : (1.0 - contact) * r->N_b_c;
    c.verify = 1;
    if (document) {
      const char *title = flange == 1 ? "Schweißnähte Zugflansch" : "Schweißnähte Druckflansch";
      if (level >= 1)
        Print_OLI_Text(document, "%s╬H%s╬r\n", Line_Prefix, title);
      else
        Print_OLI_Text(document, "%s%s:  ", Line_Prefix, title);
      if (flange == 1)
        Print_OLI_Text(document, "%sZugkraft N╬\\b,t╬r = %.1lf kN\n", level == 0 ? "" : Line_Prefix,
                       c.N_Ed * KN);
      else
        Print_OLI_Text(document, "%sDruckkraft N╬\\b,c╬r = %.1lf kN\n",
                       level == 0 ? "" : Line_Prefix, c.N_Ed * KN);
      if (level >= 2) {
        if (butt)
          Print_OLI_Text(document, "%sdurchgeschweißte Stumpfnaht (a = %.1lf mm)\n", Line_Prefix,
                         a);
        else
          Print_OLI_Text(document, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", Line_Prefix, a);
        Print_OLI_Text(
            document, "%sNahtlänge l╬\\w╬r = (b╬\\f╬r%s)/2 = %.1lf mm,  Flanschwinkel ┌ = %.1lf°\n",
            Line_Prefix, butt ? "" : " + 2·c╬\\f╬r", c.weld.l_w, weld.opening_angle);
      }
    }
    // The nested check prints one level less than this one, but never below 0: level 2 becomes 1,
    // level 0 stays 0.
    Check_Welded_Connection(&c, document, std::max(level - 1, 0), 0, "");
    // A negative utilisation reports a failed check. The marker in U_w then blocks later raises,
    // and the flange still counts as treated, so the caller sets its status to 1 and does not
    // print the note.
    if (c.U < -0.001) {
      r->U_w = -1.0;
      *failed = 1;
    } else {
      Raise_U_w(&r->U_w, c.U);
    }
    verified++;
  }
  return verified;
}

} // namespace

int Check_Flange_Welds_Deviation_Forces(Joint_Model *model, int side, Combination_Result *result,
                                        const char *member, FILE *document, int level, int limits) {
  if (!model || !result || side < 0 || side >= RESULT_SIDE_COUNT) return 1;
  Side_Result *r = &result->Side[side];
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &s = r->Side_Copy;
  // The side model copies the beam; the connection is the model's side.
  const Connection_Side &connection = g.Side[side];
  const char *n = member ? member : "Träger";
  if (document && level >= 1) Print_Weld_List(document, *r, n);

  Weld_Group_Record group;
  Init_Weld_Group_Record(&group);
  group.gamma_M2 = model->Safety_Factors.gamma_M2;
  group.method = model->Weld_Method == WELD_METHOD_DIRECTIONAL;
  // Works on a copy, because the flange widths may be narrowed below and the side's section must
  // keep its real size.
  Copy_Profile_Record(&s.Connection_Section, &group.profile);
  Set_Lines(&group, *r);
  const int beam_splice = g.Configuration == JOINT_BEAM_SPLICE;
  if (connection.Connection_Kind == CONNECTION_END_PLATE) {
    Copy_Plate_Record(&connection.End_Plate, &group.plate);
    Limit_Flange_Widths(&group.profile, connection.End_Plate.b);
  } else if (beam_splice) {
    const Profile_Record &p = group.profile;
    // A splice has no end plate here, so the thickest part of the section serves as the plate: 15,
    // 15 and 9 give 15.
    group.plate.t = std::max({p.t_fo, p.t_fu, p.t_w});
    Copy_Steel_Material_Record(&p.material, &group.plate.material);
    if (g.Intermediate_Plate.t > 0.1) {
      Limit_Flange_Widths(&group.profile, g.Intermediate_Plate.b);
    } else {
      // Without an intermediate plate the member ends meet in a butt weld.
      group.weld_type = WELD_BUTT;
      group.opening_angle = 0.0;
      group.full_penetration = r->Flange_Weld_Top.full_penetration;
      for (int line : {L_T_OUT, L_T_IN_L, L_T_IN_R, L_C_OUT, L_C_IN_L, L_C_IN_R}) group.a[line] = 0;
      // The web throat is shared by the two lines, so a web weld of 8 gives 4 on each side.
      if (group.full_penetration) group.a[L_W_L] = group.a[L_W_R] = r->Web_Weld.a / 2.0;
    }
  } else {
    group.plate.t = g.Column.Profile.t_fo;
    Copy_Steel_Material_Record(&g.Column.Profile.material, &group.plate.material);
  }
  // Outside a splice the column flange limits the widths too, in addition to an end plate limited
  // above.
  if (!beam_splice) Limit_Flange_Widths(&group.profile, g.Column.Profile.b_fo);
  Set_Lines(&group, *r); // the lengths of the limited flanges
  // Set_Lines has just rewritten all throats, so the settings for a splice without intermediate
  // plate must be applied once more. Without this the flange lines would carry their fillet
  // throats again.
  if (group.weld_type == WELD_BUTT && beam_splice && g.Intermediate_Plate.t <= 0.1) {
    for (int line : {L_T_OUT, L_T_IN_L, L_T_IN_R, L_C_OUT, L_C_IN_L, L_C_IN_R}) group.a[line] = 0;
    if (group.full_penetration) group.a[L_W_L] = group.a[L_W_R] = r->Web_Weld.a / 2.0;
  }
  Check_Plate_Record(&group.plate, nullptr, 0, 0, "");
  group.skip_weld_checks = !model->Weld_Check;
  // Splices go without the effective length reduction even when the weld checks are on.
  group.no_effective_length = !model->Weld_Check || beam_splice;
  if (connection.Connection_Kind == CONNECTION_WELDED && g.Configuration == JOINT_FRAME_CORNER &&
      (g.Variant == VARIANT_VERTICAL || g.Variant == VARIANT_HORIZONTAL))
    Set_Head_Plate_Flange(&group, g, side, r->Mirrored);
  // At least a quarter of the compression therefore stays in the welds: a share of 0.9 counts as
  // 0.75, and of 400 kN in the flange 100 kN remain. The deviation checks below use this capped
  // share as well.
  group.contact_share = std::min(connection.Contact_Share, 0.75);
  group.mode = 1;
  // Normal force and moment go into the weld group with reversed sign, the shear force with its
  // own.
  group.N_Ed = -r->N_d;
  group.M_y_Ed = -r->M_d;
  group.V_z_Ed = r->V_d;
  int status =
      Check_Weld_Group_Line_Section(&group, document, level, model->Output.additional_information,
                                    limits, model->Output.intermediate_results);
  // This assignment starts U_w afresh, so it must come before the deviation checks, which only
  // raise the value or mark it as failed.
  r->U_w = status ? -1.0 : group.U_w;

  if (fabs(r->V_b_t) > 0.001 || fabs(r->V_b_c) > 0.001) {
    int verified = 0;
    if (model->Weld_Method == WELD_METHOD_SIMPLIFIED) {
      if (document && level >= 1)
        Print_OLI_Text(document,
                       "%s╬HNachweis der Umlenkkräfte╬r (Gk 19, vereinfachtes Verfahren)\n",
                       Line_Prefix);
      verified = Check_Deviation_Simplified(model, side, r, document, level, group.contact_share);
    } else {
      if (document && level >= 1)
        Print_OLI_Text(document, "%s╬HNachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)\n",
                       Line_Prefix);
      int failed = 0;
      verified = Check_Deviation_Directional(model, connection, r, document, level,
                                             group.contact_share, &failed);
      if (failed) status = 1;
    }
    // Reached when both flanges were skipped or the method returned early. The note does not
    // change the return value.
    if (!verified && document)
      Print_OLI_Text(document, "%sUmlenkkräfte aus Flanschneigung sind gesondert nachzuweisen %s\n",
                     Line_Prefix, Verdict_Red_Mark());
  }
  // Comes last so that both maxima include the deviation checks.
  Raise_Utilisation(&r->U, r->U_w);
  Raise_Utilisation(&result->U, r->U_w);
  // Catches a weld group that returned 0 but left a negative utilisation.
  if (r->U_w < -0.001) status = 1;
  return status ? 1 : 0;
}
