// EN 1993-1-8, Table 6.1; F_t,Rd and B_p,Rd of Table 3.4
// Basic component 10: tension and punching resistance of the bolts of a row.
#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"

#include <cstring>

#include "material/bolt_tension.h"
#include "material/bolted_connection.h"
#include "material/safety.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// Indexed by the category number, so 4 gives "D"; Category_Letter guards the range.
const char *const Category_Letters[6] = {"-", "A", "B", "C", "D", "E"};

const char *Category_Letter(int category) {
  return category >= 0 && category < 6 ? Category_Letters[category] : "-";
}

// The summary lines of step 6 for the value per fastener.
void Print_Sum(const Gk10_Bolts_Tension_Record *r, FILE *document, int detail) {
  const int n = r->n;
  // The record holds N and the document shows kN: 361600 N is printed as 361.60.
  const double sum = r->F_t_Rd_Sum * 0.001;
  const int both = r->Tension && r->Punching;
  if (detail <= 0) {
    if (both)
      Print_OLI_Text(document, "%sZug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = %.2lf kN", Line_Prefix,
                     sum);
    else if (r->Tension)
      Print_OLI_Text(document, "%sZugtragfähigkeit F╬\\t,Rd╬r = %.2lf kN", Line_Prefix, sum);
    else
      Print_OLI_Text(document, "%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN", Line_Prefix, sum);
    if (n >= 2) Print_OLI_Text(document, "  (%d Schrauben)", n);
    Print_OLI_Text(document, "\n");
  } else if (n == 1) {
    // A single check has printed its value already.
    if (both)
      Print_OLI_Text(document,
                     "%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = "
                     "%.2lf kN\n",
                     Line_Prefix, sum);
  } else if (both) {
    // With 4 bolts, F_t,Rd = 90.4 kN and B_p,Rd = 120 kN, this line shows 4 times the minimum,
    // 361.60 kN.
    Print_OLI_Text(document,
                   "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  ▓F╬\\tp,Rd╬r = "
                   "%d%smin(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n",
                   Line_Prefix, n, n, Mult_Dot, sum);
  } else if (r->Tension) {
    Print_OLI_Text(
        document, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
        Line_Prefix, n, n, Mult_Dot, sum);
  } else {
    Print_OLI_Text(document,
                   "%sDurchstanztragfähigkeit für %d Schrauben:  ▓B╬\\p,Rd╬r = %d%sB╬\\p,Rd╬r = "
                   "%.2lf kN\n",
                   Line_Prefix, n, n, Mult_Dot, sum);
  }
}

} // namespace

void Init_Gk10_Bolts_Tension(Gk10_Bolts_Tension_Record *record) {
  if (!record) return;
  // The clearing has to come first, because it would wipe what the bolt and plate initialisers set
  // below. It also leaves both partial factors at 0 until they are entered, read or taken from the
  // annex.
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Bolt_Record(&record->Bolt);
  Init_Plate_Record(&record->Plate);
  record->n = 1;
  record->Tension = 1;
  record->Punching = 1;
  record->Category = BOLT_CATEGORY_D;
}

int Prepare_Gk10_Bolts_Tension(Gk10_Bolts_Tension_Record *r, FILE *document, int additional_info,
                               int *message_box) {
  (void)additional_info;
  if (!r) return 0;
  // Message boxes need a given, nonzero switch and are held back while Refresh_Mode is on.
  const int boxes = message_box && *message_box && !Refresh_Mode ? 1 : 0;
  // Compute multiplies by n without checking it, so a count of 0 or less is raised to 1 here.
  if (r->n < 1) r->n = 1;
  // The 0.85 rule of 2 mm clearance concerns shear only.
  r->Bolt.Clearance_2mm = 0;
  // The status is collected instead of returned at once, so the plate is still checked after the
  // bolt has failed.
  int status = 0;
  if (Calc_Bolt_Record_Values(&r->Bolt, document, boxes)) status = 1;
  if (Check_Plate_Record(&r->Plate, document, boxes, PLATE_THICKNESS | PLATE_MATERIAL,
                         "Anschlussblech: "))
    status = 1;
  return status;
}

int Compute_Gk10_Bolts_Tension(Gk10_Bolts_Tension_Record *r, FILE *document, int detail) {
  if (!r) return 1;
  // Cleared before any check, so a failing return leaves 0 and not the result of an earlier run.
  r->F_t_Rd_Sum = 0.0;
  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  safety.gamma_M2 = r->gamma_M2;
  safety.gamma_M7 = r->gamma_M7;
  Bolted_Connection_Record connection;
  Init_Bolted_Connection_Record(&connection);
  // The connection keeps a pointer to this local record, which therefore has to live as long as
  // the connection is used.
  connection.safety = &safety;
  Copy_Bolt_Record(&r->Bolt, &connection.fastener);
  // The record knows one plate only, so both sides of the connection get the same one.
  Copy_Plate_Record(&r->Plate, &connection.plate_1);
  Copy_Plate_Record(&r->Plate, &connection.plate_2);
  connection.k2_switch = r->k2_One;
  connection.tension_category = r->Category;

  if (document && detail > 1)
    Print_OLI_Text(document, "%sKategorie der Zugverbindung %s:\n", Line_Prefix,
                   Category_Letter(r->Category));
  if (r->Tension && Calc_Connection_Tension_Resistance(&connection, document, detail)) {
    // The punching value is still shown before the failure.
    if (r->Punching) Calc_Connection_Punching_Resistance(&connection, document, detail);
    // The failure is reported as a zero resistance, and the return value is 1 whatever the check
    // itself returns.
    Check_Component_Resistance(document, 0.0);
    return 1;
  }
  // Reached only when the tension check has succeeded or is switched off, so the punching
  // resistance is not calculated twice.
  if (r->Punching && Calc_Connection_Punching_Resistance(&connection, document, detail)) {
    Check_Component_Resistance(document, 0.0);
    return 1;
  }
  // The weaker of the requested checks governs. With both switched off the value stays 0, so the
  // sum becomes 0 as well.
  double value = 0.0;
  if (r->Tension && r->Punching)
    value = connection.F_t_Rd < connection.B_p_Rd ? connection.F_t_Rd : connection.B_p_Rd;
  else if (r->Tension)
    value = connection.F_t_Rd;
  else if (r->Punching)
    value = connection.B_p_Rd;
  // The minimum is taken per fastener and then multiplied: 4 bolts with 90.4 kN in tension and 120
  // kN in punching give 361.6 kN.
  r->F_t_Rd_Sum = r->n * value;
  if (document && (r->Tension || r->Punching)) Print_Sum(r, document, detail);
  return Check_Component_Resistance(document, r->F_t_Rd_Sum);
}
