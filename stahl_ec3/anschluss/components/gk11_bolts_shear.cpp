// EN 1993-1-8, Table 6.1; F_v,Rd of Table 3.4
// Basic component 11: shear (bearing type or friction grip) and optional
// tension resistance of n equal fasteners.
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"

#include <cstring>

#include "material/bolt_shear.h"
#include "material/bolt_slip.h"
#include "material/bolt_tension.h"
#include "material/bolted_connection.h"
#include "material/safety.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// The value of Thread_In_Shear_Plane that puts the thread into the shear plane.
const int THREAD_IN_SHEAR_PLANE = 4;
// Values below this count as absent.
const double ABSENT = 0.001;

// Indexed by the category number; 0 and numbers outside the table are shown as "-".
const char *const Category_Letters[6] = {"-", "A", "B", "C", "D", "E"};

const char *Category_Letter(int category) {
  return category >= 0 && category < 6 ? Category_Letters[category] : "-";
}

const char *Slip_Class_Letter(int slip_class) {
  // The range check has to precede the table access, since the class comes unchecked from the
  // record or its file.
  return slip_class >= 0 && slip_class < SLIP_CLASS_TABLE_SIZE ? Slip_Class_Table[slip_class].Letter
                                                               : "-";
}

// The partial factors handed to the bolted connections.
void Set_Safety(const Gk11_Bolts_Shear_Record *r, Safety_Factor_Record *safety) {
  // The remaining factors keep the values of the initialiser; only the two this component holds
  // are replaced.
  Init_Safety_Factor_Record(safety);
  safety->gamma_M2 = r->gamma_M2;
  safety->gamma_M3 = r->gamma_M3;
}

// The line of ΣF_v,Rd for n fasteners and m shear planes.
void Print_Shear_Sum(const Gk11_Bolts_Shear_Record *r, FILE *document, int detail) {
  const int friction = r->Bolt.Friction_Grip != 0;
  const double sum = r->F_v_Rd_Sum * 0.001;
  if (detail <= 0) {
    Print_OLI_Text(document, "%sF╬\\v,Rd╬r = %.2lf kN\n", Line_Prefix, sum);
    return;
  }
  // For one fastener with one shear plane the sum equals the value per fastener, so no separate
  // line is printed.
  if (r->n == 1 && r->m == 1) return;
  if (r->n == 1)
    Print_OLI_Text(document, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  ▓F╬\\v,Rd╬r = ",
                   Line_Prefix, r->m);
  else
    Print_OLI_Text(document,
                   "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  ▓F╬\\v,Rd╬r = %d%s",
                   Line_Prefix, r->n, "n", r->m, r->n, Mult_Dot);
  // The number of planes appears as a factor only above 1. In bearing-type shear with n = 4, m = 2
  // and 60 kN per plane, the line shows 4 times 2 times F_v,Rd = 480.00 kN.
  if (r->m > 1) Print_OLI_Text(document, "%d%s", r->m, Mult_Dot);
  Print_OLI_Text(document, "F╬\\%s,Rd╬r = %.2lf kN\n", friction ? "s" : "v", sum);
}

// Step 6: ΣF_t,Rd of the fasteners; 1 on a failure.
int Compute_Tension(Gk11_Bolts_Shear_Record *r, Safety_Factor_Record *safety, FILE *document,
                    int detail) {
  // A connection of its own is set up here, so the filler, joint length and slip settings of the
  // shear check do not carry over into the tension check.
  Bolted_Connection_Record connection;
  Init_Bolted_Connection_Record(&connection);
  connection.safety = safety;
  Copy_Bolt_Record(&r->Bolt, &connection.fastener);
  connection.tension_category = r->Tension_Category;
  if (document && detail >= 2)
    Print_OLI_Text(document, "%sKategorie der Zugverbindung %s:\n", Line_Prefix,
                   Category_Letter(r->Tension_Category));
  if (Calc_Connection_Tension_Resistance(&connection, document, detail)) {
    Check_Component_Resistance(document, 0.0);
    return 1;
  }
  // Plain multiplication by the count: 4 fasteners of 90.4 kN give 361.6 kN. The number of shear
  // planes plays no part in tension.
  r->F_t_Rd_Sum = r->n * connection.F_t_Rd;
  if (document) {
    if (detail <= 0)
      Print_OLI_Text(document, "%sF╬\\t,Rd╬r = %.2lf kN\n", Line_Prefix, r->F_t_Rd_Sum * 0.001);
    else if (r->n > 1)
      Print_OLI_Text(document,
                     "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf "
                     "kN\n",
                     Line_Prefix, r->n, r->n, Mult_Dot, r->F_t_Rd_Sum * 0.001);
  }
  return Check_Component_Resistance(document, r->F_t_Rd_Sum);
}

} // namespace

void Init_Gk11_Bolts_Shear(Gk11_Bolts_Shear_Record *record) {
  if (!record) return;
  // Clears results, factors and flags alike, so it has to come before the bolt initialiser and the
  // nonzero defaults.
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Bolt_Record(&record->Bolt);
  record->m = 1;
  record->n = 1;
  record->Shear_Category = BOLT_CATEGORY_A;
  record->Tension_Category = BOLT_CATEGORY_A;
}

int Prepare_Gk11_Bolts_Shear(Gk11_Bolts_Shear_Record *r, FILE *document, int additional_info,
                             int *message_box) {
  (void)additional_info;
  if (!r) return 0;
  const int boxes = message_box && *message_box && !Refresh_Mode ? 1 : 0;
  // Compute uses n as a factor without checking it; m is not corrected here.
  if (r->n < 1) r->n = 1;
  int status = 0;
  // Only 0 and 4 are accepted. The later checks still run after a refusal, so the bolt values and
  // both categories are derived in any case.
  if (r->Thread_In_Shear_Plane != 0 && r->Thread_In_Shear_Plane != THREAD_IN_SHEAR_PLANE)
    status = 1;
  if (Calc_Bolt_Record_Values(&r->Bolt, document, boxes)) status = 1;
  // A fitted bolt carries the shear on its shank, never on the thread.
  if (r->Thread_In_Shear_Plane == THREAD_IN_SHEAR_PLANE && r->Bolt.Fitted) status = 1;
  // Both categories are overwritten on each call, and Compute only reads them. After a change of
  // Friction_Grip or Preloaded, this function has to run again before Compute. A preloaded
  // friction-grip bolt gets C and E, a plain one A and D.
  r->Shear_Category = r->Bolt.Friction_Grip ? BOLT_CATEGORY_C : BOLT_CATEGORY_A;
  r->Tension_Category = r->Bolt.Preloaded ? BOLT_CATEGORY_E : BOLT_CATEGORY_D;
  return status;
}

int Compute_Gk11_Bolts_Shear(Gk11_Bolts_Shear_Record *r, FILE *document, int detail) {
  if (!r) return 1;
  // Both sums start at 0, so F_t_Rd_Sum stays 0 when the tension check is off or never reached.
  r->F_v_Rd_Sum = r->F_t_Rd_Sum = 0.0;
  Safety_Factor_Record safety;
  Set_Safety(r, &safety);
  Bolted_Connection_Record connection;
  Init_Bolted_Connection_Record(&connection);
  connection.safety = &safety;
  Copy_Bolt_Record(&r->Bolt, &connection.fastener);
  // Any nonzero value sets the option here; Prepare is what limits the field to 0 and 4.
  if (r->Thread_In_Shear_Plane) connection.options |= BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  connection.t_p = r->t_p;
  // The thickness is passed on as it is, but the filler counts as present only above 0.001 mm.
  connection.filler_present = r->t_p > ABSENT ? 1 : 0;
  connection.shear_category = r->Shear_Category;
  // The joint length is handed over only for a nonzero annex version; otherwise the connection
  // keeps its initial values. The spacing p1 is set to half the length, so L_j = 600 mm gives p1 =
  // 300 mm.
  if (EC3_NAD_Version != 0) {
    connection.L_j = r->L_j;
    connection.p1 = r->L_j / 2.0;
  }

  double per_fastener;
  if (r->Bolt.Friction_Grip) {
    // The slip calculation receives the number of shear planes itself, so the sum below multiplies
    // by n only. The bearing branch leaves shear_planes alone and multiplies by n and m.
    connection.shear_planes = r->m;
    connection.slip_class = r->Slip_Class;
    // With the tension check off, a force still stored in F_t_Ed has no influence on the slip
    // resistance.
    connection.F_t_Ed = r->Tension_Check ? r->F_t_Ed : 0.0;
    if (document && detail > 0)
      Print_OLI_Text(document, "%sKategorie der Scherverbindung %s,  Gleitflächenklasse %s:\n",
                     Line_Prefix, Category_Letter(r->Shear_Category),
                     Slip_Class_Letter(r->Slip_Class));
    Calc_Connection_Slip_Resistance(&connection, document, detail);
    per_fastener = connection.F_s_Rd;
    r->F_v_Rd_Sum = r->n * per_fastener;
  } else {
    if (document && detail > 1)
      Print_OLI_Text(document, "%sKategorie der Scherverbindung %s:\n", Line_Prefix,
                     Category_Letter(r->Shear_Category));
    Calc_Connection_Shear_Resistance(&connection, document, detail);
    per_fastener = connection.F_v_Rd;
    // F_v,Rd counts per fastener and shear plane: 4 bolts with 2 planes and 60 kN each give 480
    // kN.
    r->F_v_Rd_Sum = r->n * r->m * per_fastener;
  }
  // No shear resistance per fastener ends the component as a failure, also
  // when the sub-calculation itself reported none (a hole that rules out
  // the shear check, missing partial factors).
  if (!(per_fastener >= ABSENT)) {
    // The condition is written as a negated comparison so that a NaN, which compares false with
    // everything, also ends up here. The tension check is skipped in this case.
    Check_Component_Resistance(document, per_fastener);
    return 1;
  }
  if (document) Print_Shear_Sum(r, document, detail);
  int status = Check_Component_Resistance(document, r->F_v_Rd_Sum);
  // Runs even when the shear sum was reported as failing, so the document shows both results;
  // either failure makes the status 1.
  if (r->Tension_Check && Compute_Tension(r, &safety, document, detail)) status = 1;
  return status;
}
