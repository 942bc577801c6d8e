// Record routines of basic component 11: the stored block of the bolts in
// shear, its sample, copy and input echo.
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"

#include "material/bolt_resistance.h"
#include "material/bolt_slip.h"
#include "material/plate.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

namespace {

// Upper limit of the versions the reader accepts, and the number the writer puts at the head of
// the block.
const int BLOCK_VERSION = 9;
// The shear-plane bit that puts the thread into the shear plane.
const int THREAD_BIT = 4;
// Values below this count as absent.
const double ABSENT = 0.001;

void Take_NAD_Factors(Gk11_Bolts_Shear_Record *r) {
  // Only gamma_M2 and gamma_M3 are taken; the null places skip the factors this record does not
  // hold. Both stay unchanged when the annex has no record.
  Take_Component_NAD_Factors(r->genormt, nullptr, nullptr, &r->gamma_M2, &r->gamma_M3, nullptr);
}

} // namespace

void Clear_Gk11_Bolts_Shear_Result(Gk11_Bolts_Shear_Record *record) {
  if (!record) return;
  record->F_v_Rd_Sum = 0.0;
  record->F_t_Rd_Sum = 0.0;
}

void Update_Gk11_Bolts_Shear_NAD_Factors(Gk11_Bolts_Shear_Record *record) {
  // User-defined factors, marked by genormt 0, are left as entered.
  if (record && record->genormt) Take_NAD_Factors(record);
}

void Init_Gk11_Bolts_Shear_Sample(Gk11_Bolts_Shear_Record *record) {
  if (!record) return;
  // Sets genormt to 1, which the factor update at the end depends on. If no annex record is found
  // there, both factors stay at the 0 set here.
  Init_Gk11_Bolts_Shear(record);
  Set_Bolt_Record_Defaults(&record->Bolt);
  Update_Gk11_Bolts_Shear_NAD_Factors(record);
}

void Copy_Gk11_Bolts_Shear(const Gk11_Bolts_Shear_Record *source,
                           Gk11_Bolts_Shear_Record *destination) {
  // A record copied onto itself would be cleared first.
  if (!destination || source == destination) return;
  // Resets the destination completely, including both results, which are not copied below. With a
  // null source this initial state is what the caller gets.
  Init_Gk11_Bolts_Shear(destination);
  if (!source) return;
  Gk11_Bolts_Shear_Record *d = destination;
  d->genormt = source->genormt;
  d->gamma_M2 = source->gamma_M2;
  d->gamma_M3 = source->gamma_M3;
  d->Thread_In_Shear_Plane = source->Thread_In_Shear_Plane;
  Copy_Bolt_Record(&source->Bolt, &d->Bolt);
  d->m = source->m;
  d->t_p = source->t_p;
  d->n = source->n;
  d->Slip_Class = source->Slip_Class;
  d->Tension_Check = source->Tension_Check;
  d->L_j = source->L_j;
  d->F_t_Ed = source->F_t_Ed;
  // The derived categories are copied too, so a copy of a prepared record keeps them. The stored
  // block leaves them out, and after reading they have to be derived by Prepare.
  d->Shear_Category = source->Shear_Category;
  d->Tension_Category = source->Tension_Category;
}

int Write_Gk11_Bolts_Shear(FILE *file, const Gk11_Bolts_Shear_Record *record) {
  if (!file || !record) return 1;
  const Gk11_Bolts_Shear_Record *r = record;
  // The sequence of values from here on is the file format. The reader works by position, so a
  // value moved or inserted here shifts everything after it.
  if (fprintf(file, " %d\n", BLOCK_VERSION) < 0) return 1;
  // The first value has no meaning any more and is always 0.
  if (fprintf(file, " %d %d %lf\n", 0, r->Thread_In_Shear_Plane, r->gamma_M2) < 0) return 1;
  if (Write_Bolt_Record(file, &r->Bolt)) return 1;
  if (fprintf(file, " %lf", r->t_p) < 0) return 1;
  if (fprintf(file, " %d", r->genormt) < 0) return 1;
  if (fprintf(file, " %d\n", r->n) < 0) return 1;
  if (fprintf(file, " %d %lf", r->Slip_Class, r->gamma_M3) < 0) return 1;
  if (fprintf(file, " %d", r->Tension_Check) < 0) return 1;
  if (fprintf(file, " %d", r->m) < 0) return 1;
  if (fprintf(file, " %lf", r->L_j) < 0) return 1;
  if (fprintf(file, " %lf", r->F_t_Ed) < 0 || fprintf(file, "\n") < 0) return 1;
  // Also catches a stream error that occurred while the bolt record was written.
  return ferror(file) ? 1 : 0;
}

int Read_Gk11_Bolts_Shear(FILE *file, Gk11_Bolts_Shear_Record *record) {
  if (!file || !record) return 1;
  Gk11_Bolts_Shear_Record *r = record;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, BLOCK_VERSION, 0)) return 1;
  // A version below 1 that passes the check ends successfully and leaves the record as it was.
  if (version < 1) return 0;
  int unused = 0;
  // The first number is read only to move past it; leaving it out would put it into
  // Thread_In_Shear_Plane.
  if (fscanf(file, "%d%d", &unused, &r->Thread_In_Shear_Plane) != 2) return 1;
  if (!Scan_Finite_Real(file, &r->gamma_M2)) return 1;
  if (Read_Bolt_Record(file, &r->Bolt)) return 1;
  // The version decides how the thickness is stored: a whole plate record in version 1, a single
  // number from version 2 on. Choosing the wrong form would misplace all later values.
  if (version == 1) {
    // The first blocks held the whole packing plate; only its thickness is kept.
    Plate_Record packing;
    Init_Plate_Record(&packing);
    if (Read_Plate_Record(file, &packing)) return 1;
    r->t_p = packing.t;
  } else if (!Scan_Finite_Real(file, &r->t_p)) {
    return 1;
  }
  // From here on each version adds to the end of the block. A version 5 block, for example, stops
  // after gamma_M3, so Tension_Check, m, L_j and F_t_Ed keep their former values. The record
  // should therefore be initialised before reading. On a failure the fields read so far remain
  // changed.
  if (version >= 3 && fscanf(file, "%d", &r->genormt) != 1) return 1;
  if (version >= 4 && fscanf(file, "%d", &r->n) != 1) return 1;
  if (version >= 5 &&
      (fscanf(file, "%d", &r->Slip_Class) != 1 || !Scan_Finite_Real(file, &r->gamma_M3)))
    return 1;
  if (version >= 6 && fscanf(file, "%d", &r->Tension_Check) != 1) return 1;
  if (version >= 7 && fscanf(file, "%d", &r->m) != 1) return 1;
  if (version >= 8 && !Scan_Finite_Real(file, &r->L_j)) return 1;
  if (version >= 9 && !Scan_Finite_Real(file, &r->F_t_Ed)) return 1;
  return 0;
}

int Print_Gk11_Bolts_Shear_Input(const Gk11_Bolts_Shear_Record *record, FILE *document,
                                 int with_values) {
  if (!record || !document) return 0;
  const Gk11_Bolts_Shear_Record *r = record;
  // The thread position is tested as a bit, so 5 would be echoed like 4, although Prepare refuses
  // it.
  Print_Bolt_Record(&r->Bolt, (r->Thread_In_Shear_Plane & THREAD_BIT) ? 1 : 0,
                    r->Tension_Check ? 1 : 2, document, with_values);
  Print_OLI_Text(document, "%s%d-schnittige Verbindung", Line_Prefix, r->m);
  // The same limit as in the calculation, so a filler is mentioned exactly when the calculation
  // counts it as present.
  if (r->t_p > ABSENT)
    Print_OLI_Text(document, " mit Futterblech, Blechdicke t╬\\p╬r = %.1lf mm", r->t_p);
  Print_OLI_Text(document, "\n");
  // Depends on the length alone. The calculation also looks at the annex version before it uses
  // L_j.
  if (r->L_j > ABSENT)
    Print_OLI_Text(document,
                   "%slanger Anschluss in Kraftrichtung: Abstand zwischen erster und letzter "
                   "Schraube L╬\\j╬r = %.1lf mm\n",
                   Line_Prefix, r->L_j);
  if (r->Bolt.Friction_Grip) {
    // A class outside the table has no letter and no coefficient.
    const int known = r->Slip_Class >= 0 && r->Slip_Class < SLIP_CLASS_TABLE_SIZE;
    Print_OLI_Text(document, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n",
                   Line_Prefix, known ? Slip_Class_Table[r->Slip_Class].Letter : "",
                   known ? Slip_Class_Table[r->Slip_Class].mu : 0.0);
  }
  if (r->Tension_Check) {
    Print_OLI_Text(document, "%sAbscheren mit Zug", Line_Prefix);
    // The force is stored in N and shown in kN, so 50000 N appears as 50.0.
    Print_OLI_Text(document, ",  Zugkraft je Schraube F╬\\t,Ed╬r = %.1lf kN", r->F_t_Ed * 0.001);
    Print_OLI_Text(document, "\n");
  }
  if (r->n > 1) Print_OLI_Text(document, "%sAnzahl Schrauben n╬\\s╬r = %d\n", Line_Prefix, r->n);
  Print_OLI_Text(document, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf", Line_Prefix,
                 r->gamma_M2);
  // gamma_M3 is listed only when the bolt is both friction grip and preloaded, while the slip line
  // above needs friction grip alone.
  if (r->Bolt.Friction_Grip && r->Bolt.Preloaded)
    Print_OLI_Text(document, ",  └╬\\M3╬r = %.2lf", r->gamma_M3);
  return Print_Component_Factor_Tail(document, r->genormt);
}
