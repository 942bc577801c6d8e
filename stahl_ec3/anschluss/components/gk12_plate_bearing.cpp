// EN 1993-1-8, Table 6.1
// Basic component 12, plate in bearing: the bearing resistance of n_s1 x
// n_s2 bolts in one plate, bolt by bolt, limited under the newer rules by
// the resistance of an angle connected through one leg or by block tearing.
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"

#include <algorithm>
#include <cstring>

#include "material/bolt_bearing.h"
#include "material/bolt_slip.h"
#include "material/bolted_connection.h"
#include "material/safety.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"

namespace {

// Title of a sub-calculation: underlined at level 1, emphasised above.
void Print_Title(FILE *document, int detail, const char *title) {
  Print_OLI_Text(document, "%s%s%s\n", Line_Prefix, detail == 1 ? "╬_" : "╬H", title);
}

// Hole diameter d0 = d + clearance of the record's bolt.
double Hole_Diameter(const Bolt_Record &bolt) {
  return bolt.d + bolt.Delta_d;
}

// EN 1993-1-8, 3.10.3
// Step 5: the angle connected through one leg; 1 when its resistance is negative.
int Limit_By_Angle(Gk12_Plate_Bearing_Record *r, FILE *document, int detail) {
  // Hole_Diameter and Plate.t belong together here: for an angle, Prepare has set Plate.t to the
  // thickness of the bolted leg, so hole and leg deductions both use that leg.
  const double d0 = Hole_Diameter(r->Bolt);
  const double t = r->Plate.t;
  const Profile_Record &angle = r->Angle_Profile;
  // One hole is deducted because Prepare forces n_s2 to 1 for an angle. With A = 1000 mm², d0 = 22
  // and t = 10 this leaves 780 mm²; if leg 2 is bolted with h = 100 and b_fo = 50, the next step
  // takes off another 500 and leaves 280.
  double A_net = angle.A - d0 * t;
  // An unequal angle bolted through its shorter leg 2 loses the overhang of leg 1.
  if (r->Connected_Leg == 2 && angle.b_fo < angle.h) A_net -= (angle.h - angle.b_fo) * t;
  if (A_net <= 0.01) return Check_Component_Resistance(document, r->F_b_Rd_Sum);
  if (document && detail >= 1) {
    Print_Title(document, detail, "Einseitig angeschlossener Winkel unter Zugbeanspruchung");
    Print_OLI_Text(document, "%s╬Soder ein anderes unsymmetrisch angschlossenes Bauteil\n",
                   Line_Prefix);
    Print_OLI_Text(document, "%sAnschluss mit %d Schraube%s\n", Line_Prefix, r->n_s1,
                   r->n_s1 > 1 ? "n" : "");
  }
  // Block_Tearing is handed on as a switch, because Compute returns straight from this function
  // and does not reach Limit_By_Block_Tearing for an angle.
  const double N_u = Calc_Angle_Single_Leg_Resistance(
      r->n_s1, r->e1, r->p1, r->e2, d0, t, A_net, r->Plate.material.design_fy,
      r->Plate.material.design_fu, r->gamma_M2, r->Block_Tearing, document, detail);
  // A negative result marks a failed sub-calculation. The bolt sum is then overwritten with -1 so
  // that a positive value from the bolt loop cannot be taken for a valid resistance.
  if (N_u < -0.001) {
    r->F_b_Rd_Sum = -1.0;
    return Check_Component_Resistance(document, r->F_b_Rd_Sum);
  }
  // From here on F_b_Rd_Sum is the limited resistance and no longer the plain sum: 300 kN from the
  // bolts and N_u = 250 kN leave 250 kN.
  r->F_b_Rd_Sum = std::min(r->F_b_Rd_Sum, N_u);
  if (document) {
    if (detail >= 1) {
      Print_Title(document, detail, "Gesamt");
      Print_OLI_Text(document,
                     "%sLochleibungstragfähigkeit einschl. Winkelanschluss:  ", Line_Prefix);
    } else {
      Print_OLI_Text(document, "%s", Line_Prefix);
    }
    Print_OLI_Text(document, "min(▓F╬\\b,Rd╬r, N╬\\u,Rd╬r) = %.1lf kN\n", r->F_b_Rd_Sum * 0.001);
  }
  return Check_Component_Resistance(document, r->F_b_Rd_Sum);
}

// One failure form of the block-tearing check; l_nv = l_gv = 0 gives the
// form without shear areas. 1 when its resistance is negative.
int Block_Tearing_Form(const Gk12_Plate_Bearing_Record *r, FILE *document, int detail, int form,
                       int centric, double l_nt, double l_nv, double l_gv, double *V_min,
                       int *evaluated) {
  // V_min and evaluated are carried from form to form by the caller. The first form that is
  // evaluated sets V_min, and later forms can only lower it.
  const double t = r->Plate.t;
  if (document && detail >= 1) {
    Print_OLI_Text(document, "%sVersagensform %d:", Line_Prefix, form);
    if (detail >= 2) {
      Print_OLI_Text(document, " A╬\\nt╬r = %.1lf mm²", t * l_nt);
      if (l_nv > 0.0 || l_gv > 0.0)
        Print_OLI_Text(document, ", A╬\\nv╬r = %.1lf mm², A╬\\gv╬r = %.1lf mm²", t * l_nv,
                       t * l_gv);
    }
    Print_OLI_Text(document, "\n");
  }
  const double V = Calc_Block_Tearing_Resistance(
      centric, t, l_nt, l_nv, l_gv, r->Plate.material.design_fy, r->Plate.material.design_fu, 1.0,
      r->gamma_M2, document, detail);
  // Leaves before V_min and evaluated are touched, so a failed form does not disturb the minimum
  // of the forms before it.
  if (V < -0.001) return 1;
  *V_min = *evaluated ? std::min(*V_min, V) : V;
  *evaluated = 1;
  return 0;
}

// EN 1993-1-8, 3.10.2
// Step 6: block tearing of the bolt group in up to four failure forms.
int Limit_By_Block_Tearing(Gk12_Plate_Bearing_Record *r, FILE *document, int detail) {
  const double d0 = Hole_Diameter(r->Bolt);
  const int n1 = r->n_s1, n2 = r->n_s2;
  const double e1 = r->e1, e2 = r->e2, p1 = r->p1, p2 = r->p2;
  // Net shear length along one bolt line from the plate end to the last hole, which counts only
  // half. With e1 = 40, p1 = 120, d0 = 22 and two rows: 40 + 98 - 11 = 127 mm, against a gross
  // length of 160 mm.
  const double l_nv = e1 + (n1 - 1) * (p1 - d0) - d0 / 2.0;
  const double l_gv = e1 + (n1 - 1) * p1;
  // Forms 1 to 3 need both shear lengths to be positive. Form 4 has no shear area and is evaluated
  // without this condition.
  const int shear_ok = l_gv > 0.01 && l_nv > 0.01;
  if (document && detail >= 1) {
    Print_Title(document, detail, "Blockversagen von Schraubengruppen");
    Print_OLI_Text(document, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n",
                   Line_Prefix);
  }
  double V_min = 0.0;
  int evaluated = 0, failed = 0;
  // Form 1 tears out the block between the outer bolts of a row: two bolts with p2 = 80 and d0 =
  // 22 give 58 mm. A single bolt gives 0 and skips the form.
  double l_nt = (n2 - 1) * (p2 - d0);
  if (p2 > 0.01 && l_nt > 0.01 && shear_ok)
    failed = Block_Tearing_Form(r, document, detail, 1, 1, l_nt, l_nv, l_gv, &V_min, &evaluated);
  // Forms 2 to 4 reach the plate edge and therefore need e2. Once a form has failed, the ones
  // after it are skipped.
  if (!failed && e2 > 0.01) {
    // Form 2 tears the two edge strips, each from the edge to the rim of the outer hole: e2 = 30
    // and d0 = 22 give 2 · 19 = 38 mm. The limit of 0.005 below applies to one strip, which is the
    // usual 0.01 for both.
    l_nt = 2.0 * (e2 - d0 / 2.0);
    if (e2 - d0 / 2.0 > 0.005 && shear_ok)
      failed = Block_Tearing_Form(r, document, detail, 2, 1, l_nt, l_nv, l_gv, &V_min, &evaluated);
    // Form 3 includes the edge distance on one side only and is therefore passed as not centric
    // (0).
    l_nt = (n2 - 1) * p2 - n2 * d0 + e2;
    if (!failed && n2 >= 2 && p2 > 0.01 && l_nt > 0.01 && shear_ok)
      failed = Block_Tearing_Form(r, document, detail, 3, 0, l_nt, l_nv, l_gv, &V_min, &evaluated);
    // Form 4 is the whole net width in tension: 2 · 30 + 80 - 2 · 22 = 96 mm for two bolts. One
    // bolt without p2 reduces it to 2 · e2 - d0.
    l_nt = 2.0 * e2 + (n2 - 1) * p2 - n2 * d0;
    const int layout = (n2 >= 2 && p2 > 0.01) || (n2 == 1 && p2 < 0.01);
    if (!failed && layout && l_nt > 0.01)
      failed = Block_Tearing_Form(r, document, detail, 4, 1, l_nt, 0.0, 0.0, &V_min, &evaluated);
  }
  if (failed) {
    r->F_b_Rd_Sum = -1.0;
    return Check_Component_Resistance(document, r->F_b_Rd_Sum);
  }
  r->F_b_Rd_Sum = std::min(r->F_b_Rd_Sum, V_min);
  if (document) {
    if (e2 > 0.01) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      if (detail >= 1) Print_OLI_Text(document, "Tragfähigkeit aus Blockversagen:  ");
      Print_OLI_Text(document, "min V╬\\eff,Rd╬r = %.1lf kN\n", V_min * 0.001);
    }
    if (detail >= 1) {
      Print_Title(document, detail, "Gesamt");
      Print_OLI_Text(document,
                     "%sLochleibungstragfähigkeit einschl. Blockversagen:  ", Line_Prefix);
    } else {
      Print_OLI_Text(document, "%s", Line_Prefix);
    }
    Print_OLI_Text(document, "min(▓F╬\\b,Rd╬r, min V╬\\eff,Rd╬r) = %.1lf kN\n",
                   r->F_b_Rd_Sum * 0.001);
  }
  return Check_Component_Resistance(document, r->F_b_Rd_Sum);
}

} // namespace

// Clearing comes first because it would wipe the defaults of the sub-records. gamma_M2 stays 0
// here; it comes from the annex factors, a stored block or the caller.
void Init_Gk12_Plate_Bearing(Gk12_Plate_Bearing_Record *record) {
  if (!record) return;
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Bolt_Record(&record->Bolt);
  Init_Plate_Record(&record->Plate);
  Init_Profile_Record(&record->Angle_Profile);
  record->n_s1 = 1;
  record->n_s2 = 2;
  record->Single_Lap_Check = 1;
  record->Shear_Planes = 1;
  record->Block_Tearing = 1;
  record->Connected_Leg = 1;
  record->Long_Joint = 1;
}

// Call this before Compute: it corrects the record in place and fills values that Compute reads,
// such as Plate.t of an angle and L_j. An error is noted but does not end the function, so the
// remaining checks still run.
int Prepare_Gk12_Plate_Bearing(Gk12_Plate_Bearing_Record *record, FILE *document,
                               int additional_info, int *message_box) {
  (void)additional_info;
  if (!record) return 0;
  Gk12_Plate_Bearing_Record *r = record;
  // The checks show their boxes only with the switch, never in refresh mode.
  const int boxes = message_box && *message_box && !Refresh_Mode;
  int error = 0;
  // Counts are raised to 1 before the spacing test, so a count of 0 is treated as a single row or
  // bolt that needs no spacing.
  if (r->n_s1 <= 0) r->n_s1 = 1;
  if (r->n_s2 <= 0) r->n_s2 = 1;
  // Several rows or bolts need their spacing.
  if ((r->n_s1 > 1 && r->p1 < 0.01) || (r->n_s2 > 1 && r->p2 < 0.01)) error = 1;
  // Under the older rules the three switches are cleared in the record itself, not just ignored
  // for this run.
  if (EC3_NAD_Version == 0) {
    r->Angle_Connection = 0;
    r->Block_Tearing = 0;
    r->Limit_Bearing_Deformation = 0;
  } else if (r->Angle_Connection) {
    // One row of bolts in one leg: the plate is that leg of the angle.
    r->n_s2 = 1;
    r->Shear_Planes = 1;
    r->p2 = 0.0;
    Check_Profile_Record(&r->Angle_Profile, document, 0, "Winkelprofil");
    if (r->Connected_Leg < 1) r->Connected_Leg = 1;
    if (r->Connected_Leg > 2) r->Connected_Leg = 2;
    // Leg 1 has the thickness t_w, leg 2 has t_fo. The plate fields are overwritten, so a plate
    // thickness entered earlier is lost once the angle is switched on.
    r->Plate.t = r->Connected_Leg == 1 ? r->Angle_Profile.t_w : r->Angle_Profile.t_fo;
    Copy_Steel_Material_Record(&r->Angle_Profile.material, &r->Plate.material);
  } else {
    // Without an angle the plate leads and the angle takes over its material; with an angle the
    // copy runs the other way.
    Copy_Steel_Material_Record(&r->Plate.material, &r->Angle_Profile.material);
  }
  // Distance between the first and last row: four rows at p1 = 70 give 210 mm.
  if (r->n_s1 > 2) r->L_j = (r->n_s1 - 1) * r->p1;
  if (Calc_Bolt_Record_Values(&r->Bolt, document, boxes)) error = 1;
  // Has to follow the angle branch, which supplies the thickness and material tested here.
  if (Check_Plate_Record(&r->Plate, document, boxes, PLATE_THICKNESS | PLATE_MATERIAL,
                         "Anschlussblech: "))
    error = 1;
  // The number after the symbol is kept only for a single row of several bolts.
  if (r->n_s1 > 1 || r->n_s2 == 1) r->Row_Label = 0;
  return error;
}

int Compute_Gk12_Plate_Bearing(Gk12_Plate_Bearing_Record *record, FILE *document, int detail) {
  if (!record) return 1;
  Gk12_Plate_Bearing_Record *r = record;
  r->F_b_Rd_Sum = 0.0;

  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  safety.gamma_M2 = r->gamma_M2;
  Bolted_Connection_Record connection;
  Init_Bolted_Connection_Record(&connection);
  // The connection holds a pointer to the local factors, so safety has to live as long as
  // connection is used.
  connection.safety = &safety;
  Copy_Bolt_Record(&r->Bolt, &connection.fastener);
  Copy_Plate_Record(&r->Plate, &connection.plate_1);
  Copy_Plate_Record(&r->Plate, &connection.plate_2);
  connection.t_p = r->t_p;
  connection.filler_present = r->t_p > 0.001;
  connection.shear_planes = r->Shear_Planes;
  connection.p1 = r->p1;
  connection.p2 = r->p2;
  connection.limit_bearing_deformation = r->Limit_Bearing_Deformation;
  connection.L_j = r->Long_Joint ? r->L_j : 0.0;
  if (r->Single_Lap_Check && r->Shear_Planes == 1 && r->n_s1 == 1 && r->p1 < 0.01)
    connection.options |= BOLT_OPTION_SINGLE_LAP_ONE_ROW;

  // Bolt by bolt: end distance only in the first row, edge distance only
  // for the outer bolts of a row.
  for (int i = 1; i <= r->n_s1; i++) {
    if (document && detail >= 2 && r->n_s1 != 1)
      Print_OLI_Text(document, "%sSchraubenreihe %d:\n", Line_Prefix, i);
    // Inner rows get 0, which stands for no end distance, while p1 stays set for all rows.
    connection.e1_1 = connection.e1_2 = i == 1 ? r->e1 : 0.0;
    for (int j = 1; j <= r->n_s2; j++) {
      if (document && detail >= 1 && r->n_s2 != 1) {
        Print_OLI_Text(document, "%sSchraube %d: ", Line_Prefix, j);
        if (detail >= 2) Print_OLI_Text(document, "\n");
      }
      // With three bolts in a row, bolts 1 and 3 get e2 and bolt 2 gets 0. A single bolt is an
      // outer bolt as well.
      connection.e2_1 = connection.e2_2 = (j == 1 || j == r->n_s2) ? r->e2 : 0.0;
      const int failed = Calc_Connection_Bearing_Resistance(&connection, document, detail, 1);
      // Added before the failure test, so after an early return the record holds the partial sum
      // including the failing bolt.
      r->F_b_Rd_Sum += connection.F_b_Rd_1;
      if (failed) {
        if (r->F_b_Rd_Sum < 0.001) Check_Component_Resistance(document, r->F_b_Rd_Sum);
        return 1;
      }
    }
  }

  const int bolts = r->n_s1 * r->n_s2;
  if (document) {
    if (detail <= 0) {
      Print_OLI_Text(document, "%s%sF╬\\b,Rd", Line_Prefix, bolts > 1 ? "▓" : "");
      if (r->Row_Label > 0) Print_OLI_Text(document, ",%d", r->Row_Label);
      Print_OLI_Text(document, "╬r = %.2lf kN\n", r->F_b_Rd_Sum * 0.001);
    } else if (bolts > 1) {
      Print_OLI_Text(document,
                     "%sLochleibungstragfähigkeit für %dx%d Schrauben:  ▓F╬\\b,Rd╬r = %.2lf kN\n",
                     Line_Prefix, r->n_s1, r->n_s2, r->F_b_Rd_Sum * 0.001);
    }
  }

  // The angle takes precedence over block tearing, and both limits need an end distance e1.
  // Without one the bolt sum is judged as it stands.
  if (r->e1 > 0.01 && r->Angle_Connection) return Limit_By_Angle(r, document, detail);
  if (r->e1 > 0.01 && r->Block_Tearing) return Limit_By_Block_Tearing(r, document, detail);
  return Check_Component_Resistance(document, r->F_b_Rd_Sum);
}
