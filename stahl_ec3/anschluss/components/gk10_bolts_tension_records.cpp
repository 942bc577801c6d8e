// Record routines of basic component 10: the stored block of the bolts in
// tension, its sample, copy and input echo.
#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"

#include "material/bolt_resistance.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

namespace {

// Written at the head of the block and used by the reader as the limit for the versions it
// accepts. A new stored field needs a higher number and its own version condition in the reader.
const int BLOCK_VERSION = 6;

// "-" for no category, "A" to "E"; no letter outside the table.
const char *Category_Text(int category) {
  static const char *const letters[6] = {"-", "A", "B", "C", "D", "E"};
  return category >= 0 && category < 6 ? letters[category] : "";
}

void Take_NAD_Factors(Gk10_Bolts_Tension_Record *r) {
  // The null places skip gamma_M0, gamma_M1 and gamma_M3, which this record does not hold. Without
  // an annex record both factors keep their present values.
  Take_Component_NAD_Factors(r->genormt, nullptr, nullptr, &r->gamma_M2, nullptr, &r->gamma_M7);
}

} // namespace

void Clear_Gk10_Bolts_Tension_Result(Gk10_Bolts_Tension_Record *record) {
  if (record) record->F_t_Rd_Sum = 0.0;
}

void Update_Gk10_Bolts_Tension_NAD_Factors(Gk10_Bolts_Tension_Record *record) {
  // With genormt at 0 the factors are user-defined and must not be overwritten.
  if (record && record->genormt) Take_NAD_Factors(record);
}

void Init_Gk10_Bolts_Tension_Sample(Gk10_Bolts_Tension_Record *record) {
  if (!record) return;
  // Has to run first: it clears the whole record and sets genormt to 1, without which the factor
  // update at the end would do nothing.
  Init_Gk10_Bolts_Tension(record);
  Set_Bolt_Record_Defaults(&record->Bolt);
  record->Plate.t = 20.0;
  Reset_Steel_Material_Record(&record->Plate.material);
  Update_Gk10_Bolts_Tension_NAD_Factors(record);
}

void Copy_Gk10_Bolts_Tension(const Gk10_Bolts_Tension_Record *source,
                             Gk10_Bolts_Tension_Record *destination) {
  // A record copied onto itself would be cleared first.
  if (!destination || source == destination) return;
  // Initialising the destination first resets its result to 0, and the copy below leaves it so. A
  // null source therefore yields a freshly initialised record.
  Init_Gk10_Bolts_Tension(destination);
  if (!source) return;
  Gk10_Bolts_Tension_Record *d = destination;
  d->genormt = source->genormt;
  d->gamma_M2 = source->gamma_M2;
  d->gamma_M7 = source->gamma_M7;
  Copy_Bolt_Record(&source->Bolt, &d->Bolt);
  d->n = source->n;
  Copy_Plate_Record(&source->Plate, &d->Plate);
  d->Tension = source->Tension;
  d->Punching = source->Punching;
  // The k2 switch and the category are not part of the stored block, so a copy made here keeps
  // them while writing and reading back does not.
  d->k2_One = source->k2_One;
  d->Category = source->Category;
}

int Write_Gk10_Bolts_Tension(FILE *file, const Gk10_Bolts_Tension_Record *record) {
  if (!file || !record) return 1;
  const Gk10_Bolts_Tension_Record *r = record;
  // The order of the values below is the format itself. Read_Gk10_Bolts_Tension takes them by
  // position, so both functions have to change together.
  if (fprintf(file, " %d\n", BLOCK_VERSION) < 0) return 1;
  if (fprintf(file, " %lf\n", r->gamma_M2) < 0) return 1;
  if (Write_Bolt_Record(file, &r->Bolt)) return 1;
  if (fprintf(file, " %d", r->genormt) < 0) return 1;
  if (fprintf(file, " %d\n", r->n) < 0) return 1;
  if (Write_Plate_Record(file, &r->Plate)) return 1;
  if (fprintf(file, " %lf", r->gamma_M7) < 0) return 1;
  if (fprintf(file, " %d %d\n", r->Tension, r->Punching) < 0) return 1;
  // The stream's error flag also covers errors raised while the bolt and plate wrote their own
  // parts.
  return ferror(file) ? 1 : 0;
}

int Read_Gk10_Bolts_Tension(FILE *file, Gk10_Bolts_Tension_Record *record) {
  if (!file || !record) return 1;
  Gk10_Bolts_Tension_Record *r = record;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, BLOCK_VERSION, 0)) return 1;
  // A version below 1 that passes the check counts as success, with no field read.
  if (version < 1) return 0;
  if (!Scan_Finite_Real(file, &r->gamma_M2)) return 1;
  if (Read_Bolt_Record(file, &r->Bolt)) return 1;
  // Each later version appended fields, and an older block ends early. Version 3, for example,
  // stops after n, so the plate, gamma_M7 and both check flags keep what the record held before.
  // The caller should therefore initialise the record first. A failure partway leaves the fields
  // already read in place.
  if (version >= 2 && fscanf(file, "%d", &r->genormt) != 1) return 1;
  if (version >= 3 && fscanf(file, "%d", &r->n) != 1) return 1;
  if (version >= 4 && Read_Plate_Record(file, &r->Plate)) return 1;
  if (version >= 5 && !Scan_Finite_Real(file, &r->gamma_M7)) return 1;
  if (version >= 6 && fscanf(file, "%d%d", &r->Tension, &r->Punching) != 2) return 1;
  return 0;
}

int Print_Gk10_Bolts_Tension_Input(const Gk10_Bolts_Tension_Record *record, FILE *document,
                                   int with_values) {
  if (!record || !document) return 0;
  const Gk10_Bolts_Tension_Record *r = record;
  Print_OLI_Text(document, "%sVerbindungsmittel:\n", Line_Prefix);
  Indent_Component_Echo();
  Print_Bolt_Record(&r->Bolt, -1, 133, document, with_values);
  Outdent_Component_Echo();
  Print_OLI_Text(document, "%sAnschlussblech:\n", Line_Prefix);
  Indent_Component_Echo();
  Print_Plate_Record(&r->Plate, document, 65, with_values, "p");
  Outdent_Component_Echo();
  Print_OLI_Text(document, "%sNachweis gegen ", Line_Prefix);
  if (r->Tension) Print_OLI_Text(document, "Zugversagen");
  // The joining word appears only between two active checks; one check alone stands without it.
  if (r->Tension && r->Punching) Print_OLI_Text(document, " und ");
  if (r->Punching) Print_OLI_Text(document, "Durchstanzen");
  // Without the design preload the bolts are preloaded against loosening only.
  Print_OLI_Text(document, ", %svorgespannte Zugverbindung (Kategorie %s)",
                 r->Bolt.Preloaded ? "" : "nicht ", Category_Text(r->Category));
  Print_OLI_Text(document, "\n");
  if (r->n > 1) Print_OLI_Text(document, "%sAnzahl Schrauben n╬\\s╬r = %d\n", Line_Prefix, r->n);
  Print_OLI_Text(document, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf", Line_Prefix,
                 r->gamma_M2);
  // gamma_M7 is listed only for friction-grip bolts, although it is stored for all of them.
  if (r->Bolt.Friction_Grip) Print_OLI_Text(document, ",  └╬\\M7╬r = %.2lf", r->gamma_M7);
  return Print_Component_Factor_Tail(document, r->genormt);
}
