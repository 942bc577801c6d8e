// Record routines of basic component 9: clear, factor refresh, sample, copy,
// the text block (version 5) and the input echo.
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

namespace {

// The reader steps through the versions: 1 holds the load flags, widths, thickness, γM0 and steel,
// 2 adds γM2, 3 genormt, 4 b_eff and 5 the hole options. The writer produces the newest form only.
const int GK9_BLOCK_VERSION = 5;
// Must stay equal to the limit of the same name in gk9_plate.cpp, or the echo and the calculation
// would disagree about the net section.
const double INPUT_LIMIT = 0.01;

// Hands over γM0 and γM2 alone; the null arguments are factors this record does not hold.
void Take_NAD_Factors(Gk9_Plate_Tension_Compression_Shear_Record *r) {
  Take_Component_NAD_Factors(r->genormt, &r->gamma_M0, nullptr, &r->gamma_M2, nullptr, nullptr);
}

// The newer rules' net section: holes deducted and b_net strictly inside (0, b).
int Net_Width_Shown(const Gk9_Plate_Tension_Compression_Shear_Record *r) {
  // The same condition as Net_Section_Counts in the calculation. A change to one has to be made in
  // the other, so that the echo lists a net width exactly when it counts.
  return r->Hole_Deduction && r->b_net > INPUT_LIMIT && r->b_net < r->b - INPUT_LIMIT;
}

// Where k comes from; null outside the table.
const char *Hole_Type_Text(int hole_type) {
  // The index follows the types in PREPARE: the first text belongs to k = 1.0, the next two to 0.9
  // and the last to the user's own value. The texts are static and must not be freed.
  static const char *const texts[4] = {"glatte Löcher", "raue Löcher", "Ermüdung",
                                       "benutzerdefiniert"};
  return hole_type >= 0 && hole_type < 4 ? texts[hole_type] : nullptr;
}

} // namespace

// Leaves the inputs alone and passes a null record back as null.
Gk9_Plate_Tension_Compression_Shear_Record *Clear_Gk9_Plate_Tension_Compression_Shear_Result(
    Gk9_Plate_Tension_Compression_Shear_Record *record) {
  if (!record) return nullptr;
  record->N_t_Rd = record->N_c_Rd = record->V_Rd = 0.0;
  return record;
}

void Update_Gk9_Plate_Tension_Compression_Shear_NAD_Factors(
    Gk9_Plate_Tension_Compression_Shear_Record *record) {
  if (record) Take_NAD_Factors(record);
}

// Default initialisation comes first because it clears everything, then the steel, then the sample
// values. k is still 0 afterwards and becomes 0.9 in PREPARE through hole type 1.
void Init_Gk9_Plate_Tension_Compression_Shear_Sample(
    Gk9_Plate_Tension_Compression_Shear_Record *record) {
  if (!record) return;
  Init_Gk9_Plate_Tension_Compression_Shear(record);
  Reset_Steel_Material_Record(&record->Material);
  record->Tension = 1;
  record->Compression = 0;
  record->Shear = 1;
  record->t = 8.0;
  record->b = 280.0;
  record->Section_Class = 1;
  record->Hole_Type = 1;
  // Hole_Deduction is still 0 here, so PREPARE sets b_net back to 280, while b_eff keeps its 236.
  record->b_net = record->b_eff = 236.0;
  // Needs genormt, which the initialisation has set to 1.
  Take_NAD_Factors(record);
}

// The destination is reset before the source is read, so the two must not be the same record. With
// a null source the defaults remain.
void Copy_Gk9_Plate_Tension_Compression_Shear(
    const Gk9_Plate_Tension_Compression_Shear_Record *source,
    Gk9_Plate_Tension_Compression_Shear_Record *destination) {
  if (!destination) return;
  Init_Gk9_Plate_Tension_Compression_Shear(destination);
  if (!source) return;
  Gk9_Plate_Tension_Compression_Shear_Record *d = destination;
  d->genormt = source->genormt;
  d->gamma_M0 = source->gamma_M0;
  d->gamma_M2 = source->gamma_M2;
  d->t = source->t;
  d->b = source->b;
  d->l = source->l; // not stored, but the sketch of the copy keeps its length
  Copy_Steel_Material_Record(&source->Material, &d->Material);
  d->Tension = source->Tension;
  d->Compression = source->Compression;
  d->Shear = source->Shear;
  // The adjusted values are taken over as they are; PREPARE is not run on the copy, and its three
  // results stay 0.
  d->b_net = source->b_net;
  d->Section_Class = source->Section_Class;
  d->b_eff = source->b_eff;
  d->Hole_Deduction = source->Hole_Deduction;
  d->Net_Yield = source->Net_Yield;
  d->Hole_Type = source->Hole_Type;
  d->k = source->k;
  d->Compression_Hole = source->Compression_Hole;
}

// Writes the groups in the order in which the reader expects them. The plate length and the
// results are not stored, and real numbers keep six decimals.
int Write_Gk9_Plate_Tension_Compression_Shear(
    FILE *file, const Gk9_Plate_Tension_Compression_Shear_Record *record) {
  if (!file || !record) return 1;
  const Gk9_Plate_Tension_Compression_Shear_Record *r = record;
  if (fprintf(file, " %d\n", GK9_BLOCK_VERSION) < 0) return 1;
  if (fprintf(file, " %d %d %d %d\n", r->Tension, r->Compression, r->Shear, r->Section_Class) < 0)
    return 1;
  // The fourth value is a placeholder, always 0.
  if (fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r->b_net, r->b, r->t, 0.0, r->gamma_M0,
              r->gamma_M2) < 0)
    return 1;
  if (Write_Steel_Material_Record(file, &r->Material)) return 1;
  // No line break here: the hole options continue the same line. The reader skips white space and
  // does not depend on it.
  if (fprintf(file, " %d %lf", r->genormt, r->b_eff) < 0) return 1;
  if (fprintf(file, " %d %lf %d %d %d\n", r->Hole_Type, r->k, r->Net_Yield, r->Compression_Hole,
              r->Hole_Deduction) < 0)
    return 1;
  // Also covers errors that the stream has noted without a failed return from one of the calls
  // above.
  return ferror(file) ? 1 : 0;
}

// Fields that an older version lacks keep their present content, so the record should be
// initialised before the call. When a group fails, the ones before it have already been stored and
// PREPARE has not run.
int Read_Gk9_Plate_Tension_Compression_Shear(FILE *file,
                                             Gk9_Plate_Tension_Compression_Shear_Record *record) {
  if (!file || !record) return 1;
  Gk9_Plate_Tension_Compression_Shear_Record *r = record;
  int v = 0;
  if (fscanf(file, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, GK9_BLOCK_VERSION, 0)) return 1;
  if (v >= 1) {
    if (fscanf(file, "%d%d%d%d", &r->Tension, &r->Compression, &r->Shear, &r->Section_Class) != 4)
      return 1;
    // Read only to move past the unused fourth number. It is thrown away, and so it is left out of
    // the test for finite values.
    double placeholder = 0.0;
    if (fscanf(file, "%lf%lf%lf%lf%lf", &r->b_net, &r->b, &r->t, &placeholder, &r->gamma_M0) != 5 ||
        !All_Finite({r->b_net, r->b, r->t, r->gamma_M0}))
      return 1;
    // γM2 stands between γM0 and the steel, so it has to be read at this point, but version 1 goes
    // straight on to the steel.
    if (v >= 2 && !Scan_Finite_Real(file, &r->gamma_M2)) return 1;
    if (Read_Steel_Material_Record(file, &r->Material)) return 1;
  }
  if (v >= 3 && fscanf(file, "%d", &r->genormt) != 1) return 1;
  if (v >= 4 && !Scan_Finite_Real(file, &r->b_eff)) return 1;
  // The finite test is needed for k because fscanf also accepts nan and inf; the integers cannot
  // hold such values.
  if (v >= 5 && (fscanf(file, "%d%lf%d%d%d", &r->Hole_Type, &r->k, &r->Net_Yield,
                        &r->Compression_Hole, &r->Hole_Deduction) != 5 ||
                 !All_Finite({r->k})))
    return 1;
  // Every read ends with the derived values; its findings do not fail the read.
  Prepare_Gk9_Plate_Tension_Compression_Shear(r, nullptr, 0, nullptr);
  return 0;
}

int Print_Gk9_Plate_Tension_Compression_Shear_Input(
    const Gk9_Plate_Tension_Compression_Shear_Record *record, FILE *document, int values) {
  if (!record || !document) return 0;
  const Gk9_Plate_Tension_Compression_Shear_Record *r = record;
  FILE *doc = document;
  // Depends on b_net as it stands now; after PREPARE without hole deduction it equals b, and the
  // net width is not shown.
  const int net = Net_Width_Shown(r);
  Print_OLI_Text(doc, "%sBlechdicke t = %.1lf mm", Line_Prefix, r->t);
  if (r->Tension || r->Compression || r->Shear)
    Print_OLI_Text(doc, ",  Blechbreite b = %.1lf mm", r->b);
  // Shown for the load cases that use it: tension, shear, and compression only with oversized or
  // slotted holes.
  if (net && (r->Tension || r->Shear || (r->Compression && r->Compression_Hole > 0)))
    Print_OLI_Text(doc, ",  Netto-Breite b╬\\net╬r = %.1lf mm", r->b_net);
  if (r->Compression && r->Section_Class == 4)
    Print_OLI_Text(doc, ",  wirksame Breite b╬\\eff╬r = %.1lf mm", r->b_eff);
  // The material line ends the line itself.
  Print_OLI_Text(doc, ",  ");
  Print_Steel_Material_Line_Checked(&r->Material, doc, 0, values, "");
  // Factor k and the type of hole are choices of the newer rules, so without them the following
  // lines are left out even when a net width exists.
  const int newer_net = EC3_NAD_Version != 0 && net;
  if (newer_net && r->Tension) {
    Print_OLI_Text(doc, "%sZug: Abminderungsbeiwert k = %.2lf", Line_Prefix, r->k);
    const char *source = Hole_Type_Text(r->Hole_Type);
    // A type outside the table gives no text, and k then appears without its origin.
    if (source) Print_OLI_Text(doc, " ╬S(%s)╬r", source);
    if (r->Net_Yield) Print_OLI_Text(doc, ",  gleitfeste Scherverbindung im GZT (Kategorie C)");
    Print_OLI_Text(doc, "\n");
  }
  if (r->Compression) {
    Print_OLI_Text(doc, "%sDruck: Querschnittsklasse %d", Line_Prefix, r->Section_Class);
    if (newer_net) {
      if (r->Compression_Hole == 0)
        Print_OLI_Text(doc, ",  normales Lochspiel");
      else
        Print_OLI_Text(doc, ",  %s", r->Compression_Hole == 1 ? "übergroßes Loch" : "Langloch");
    }
    Print_OLI_Text(doc, "\n");
  }
  Print_OLI_Text(doc, "\n");
  // Compression uses γM0 alone, so γM2 is listed only if tension or shear is selected.
  if (r->Tension || r->Shear)
    Print_OLI_Text(doc, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf",
                   Line_Prefix, r->gamma_M0, r->gamma_M2);
  else
    Print_OLI_Text(doc, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", Line_Prefix,
                   r->gamma_M0);
  return Print_Component_Factor_Tail(doc, r->genormt);
}
