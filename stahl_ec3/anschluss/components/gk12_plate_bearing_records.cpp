// Record routines of basic component 12: the stored block of the plate in
// bearing with its conversions of old blocks, its sample, copy and input echo.
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"

#include <cmath>

#include "material/bolt_resistance.h"
#include "material/stbmat.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_print.h"
#include "zeklib/zekmode.h"
#include "zeklib/zekscan.h"

namespace {

// Written first in each block and compared by the reader. A new stored field needs a higher number
// and its own version condition in Read, or older files would be read out of step.
const int BLOCK_VERSION = 8;
// Distances at or below this count as absent.
const double ABSENT = 0.001;

// Only gamma_M2 is wanted from the shared routine; the other factors are declined with nullptr.
void Take_NAD_Factors(Gk12_Plate_Bearing_Record *r) {
  Take_Component_NAD_Factors(r->genormt, nullptr, nullptr, &r->gamma_M2, nullptr, nullptr);
}

// Blocks up to version 5 knew one row, or two when a spacing was given: the
// user is told that the number of rows can now be set (no box in a batch run).
void Derive_Row_Count(Gk12_Plate_Bearing_Record *r) {
  // Relies on p1 having been read already. A spacing of 70 gives two rows, a spacing of 0 gives
  // one.
  if (r->p1 <= 0.01) {
    r->n_s1 = 1;
    return;
  }
  r->n_s1 = 2;
  if (!Refresh_Mode)
    PrintMessage("Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und "
                 "Querrichtung festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der "
                 "Belastung.");
}

// The distance line of one direction: "Randabstand", ",  " between, "Lochabstand".
void Print_Distances(FILE *document, int direction, double e, double p) {
  // The separator appears only if both distances are printed, and the line break follows in any
  // case, so the caller's next text starts on a new line.
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (e > ABSENT) Print_OLI_Text(document, "Randabstand e╬\\%d╬r = %.1lf mm", direction, e);
  if (e > ABSENT && p > ABSENT) Print_OLI_Text(document, ",  ");
  if (p > ABSENT) Print_OLI_Text(document, "Lochabstand p╬\\%d╬r = %.1lf mm", direction, p);
  Print_OLI_Text(document, "\n");
}

} // namespace

// Inputs are left alone, so the record can be computed again straight away.
void Clear_Gk12_Plate_Bearing_Result(Gk12_Plate_Bearing_Record *record) {
  if (record) record->F_b_Rd_Sum = 0.0;
}

// With genormt at 0 the gamma_M2 held in the record is kept and not replaced by the annex value.
void Update_Gk12_Plate_Bearing_NAD_Factors(Gk12_Plate_Bearing_Record *record) {
  if (record && record->genormt) Take_NAD_Factors(record);
}

void Init_Gk12_Plate_Bearing_Sample(Gk12_Plate_Bearing_Record *record) {
  if (!record) return;
  // Starts from the defaults, so fields not named below, such as Shear_Planes = 1 and
  // Connected_Leg = 1, have defined values.
  Init_Gk12_Plate_Bearing(record);
  Set_Bolt_Record_Defaults(&record->Bolt);
  record->Plate.t = 20.0;
  Reset_Steel_Material_Record(&record->Plate.material);
  record->n_s1 = 2;
  record->n_s2 = 2;
  record->e1 = 40.0;
  record->e2 = 30.0;
  record->p1 = 120.0;
  record->p2 = 80.0;
  // The angle is there to be switched on; the sample connects the plate.
  Init_Profile_L120x10(&record->Angle_Profile);
  // Takes effect because Init has set genormt to 1; this is where the sample gets its gamma_M2.
  Update_Gk12_Plate_Bearing_NAD_Factors(record);
}

void Copy_Gk12_Plate_Bearing(const Gk12_Plate_Bearing_Record *source,
                             Gk12_Plate_Bearing_Record *destination) {
  // A record copied onto itself would be cleared first.
  if (!destination || source == destination) return;
  // Runs before the source is tested, so a null source leaves a record with default values. It
  // also sets the result of the copy to 0.
  Init_Gk12_Plate_Bearing(destination);
  if (!source) return;
  Gk12_Plate_Bearing_Record *d = destination;
  // Fields are copied one by one. A field added to the record has to be added here too, or the
  // copy keeps its default from Init.
  d->genormt = source->genormt;
  d->gamma_M2 = source->gamma_M2;
  Copy_Bolt_Record(&source->Bolt, &d->Bolt);
  d->t_p = source->t_p;
  Copy_Plate_Record(&source->Plate, &d->Plate);
  d->n_s1 = source->n_s1;
  d->n_s2 = source->n_s2;
  d->e1 = source->e1;
  d->e2 = source->e2;
  d->p1 = source->p1;
  d->p2 = source->p2;
  d->Single_Lap_Check = source->Single_Lap_Check;
  d->Shear_Planes = source->Shear_Planes;
  d->Limit_Bearing_Deformation = source->Limit_Bearing_Deformation;
  d->Block_Tearing = source->Block_Tearing;
  d->Angle_Connection = source->Angle_Connection;
  Copy_Profile_Record(&source->Angle_Profile, &d->Angle_Profile);
  d->Connected_Leg = source->Connected_Leg;
  d->Long_Joint = source->Long_Joint;
  // Row_Label and L_j are not part of the stored block, so this copy is the way they pass from
  // record to record.
  d->Row_Label = source->Row_Label;
  d->L_j = source->L_j;
}

int Write_Gk12_Plate_Bearing(FILE *file, const Gk12_Plate_Bearing_Record *record) {
  if (!file || !record) return 1;
  const Gk12_Plate_Bearing_Record *r = record;
  // The order of the values from here on is the file format and has to match
  // Read_Gk12_Plate_Bearing step by step. The reals are written with six decimals.
  if (fprintf(file, " %d\n", BLOCK_VERSION) < 0) return 1;
  // The first value has no meaning any more and is always 0.
  if (fprintf(file, " %d %lf\n", 0, r->gamma_M2) < 0) return 1;
  if (fprintf(file, " %lf %lf %lf %lf\n", r->e1, r->e2, r->p1, r->p2) < 0) return 1;
  if (Write_Bolt_Record(file, &r->Bolt)) return 1;
  if (Write_Plate_Record(file, &r->Plate)) return 1;
  // The values that follow stand in the order in which the versions added them: genormt with 3,
  // n_s2 with 4, the lap check and t_p with 5, Shear_Planes and n_s1 with 6, the five switches and
  // the angle with 8.
  if (fprintf(file, " %d", r->genormt) < 0) return 1;
  if (fprintf(file, " %d", r->n_s2) < 0) return 1;
  if (fprintf(file, " %d %lf", r->Single_Lap_Check, r->t_p) < 0) return 1;
  if (fprintf(file, " %d %d", r->Shear_Planes, r->n_s1) < 0) return 1;
  if (fprintf(file, " %d %d %d %d %d\n", r->Limit_Bearing_Deformation, r->Block_Tearing,
              r->Angle_Connection, r->Connected_Leg, r->Long_Joint) < 0)
    return 1;
  if (Write_Profile_Record(file, &r->Angle_Profile)) return 1;
  // The error flag of a stream stays set, so this also catches a failure that no single call above
  // has reported.
  return ferror(file) ? 1 : 0;
}

// Values go straight into the record. Fields that an old block lacks keep what they had, so the
// record should be initialised beforehand; after a return of 1 it may be partly filled.
int Read_Gk12_Plate_Bearing(FILE *file, Gk12_Plate_Bearing_Record *record) {
  if (!file || !record) return 1;
  Gk12_Plate_Bearing_Record *r = record;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, BLOCK_VERSION, 0)) return 1;
  if (version >= 1) {
    int unused = 0;
    // The first number is the placeholder that Write always sets to 0. It has to be read to reach
    // gamma_M2.
    if (fscanf(file, "%d", &unused) != 1 || !Scan_Finite_Real(file, &r->gamma_M2)) return 1;
    // Read into a local array first because scanf also accepts "nan" and "inf"; the record gets
    // the distances only once all four are finite.
    double distances[4];
    if (fscanf(file, "%lf%lf%lf%lf", &distances[0], &distances[1], &distances[2], &distances[3]) !=
            4 ||
        !All_Finite_Reals(distances, 4))
      return 1;
    r->e1 = distances[0];
    r->e2 = distances[1];
    r->p1 = distances[2];
    r->p2 = distances[3];
    if (Read_Bolt_Record(file, &r->Bolt)) return 1;
    if (Read_Plate_Record(file, &r->Plate)) return 1;
  }
  if (version == 1) {
    // The first blocks held a second plate that nothing uses.
    Plate_Record dropped;
    // The plate is read and thrown away so that the file position ends up behind the block and
    // whatever follows is read correctly.
    Init_Plate_Record(&dropped);
    if (Read_Plate_Record(file, &dropped)) return 1;
  }
  // Each condition below takes exactly the values its version added. A block of version 4, for
  // example, supplies genormt and n_s2 and stops there.
  if (version >= 3 && fscanf(file, "%d", &r->genormt) != 1) return 1;
  if (version >= 4 && fscanf(file, "%d", &r->n_s2) != 1) return 1;
  if (version >= 5 &&
      (fscanf(file, "%d", &r->Single_Lap_Check) != 1 || !Scan_Finite_Real(file, &r->t_p)))
    return 1;
  if (version >= 6 && fscanf(file, "%d%d", &r->Shear_Planes, &r->n_s1) != 2) return 1;
  // Version 7 added no values; it only made the stored lap check count, which is why the
  // conditions go from 6 to 8.
  if (version >= 8) {
    if (fscanf(file, "%d%d%d%d%d", &r->Limit_Bearing_Deformation, &r->Block_Tearing,
               &r->Angle_Connection, &r->Connected_Leg, &r->Long_Joint) != 5)
      return 1;
    if (Read_Profile_Record(file, &r->Angle_Profile)) return 1;
  }
  // Before version 7 the single-lap check was always on.
  if (version == 5 || version == 6) r->Single_Lap_Check = 1;
  // From version 6 on n_s1 is in the file and must not be derived. The call comes last because it
  // needs p1.
  if (version <= 5) Derive_Row_Count(r);
  return 0;
}

int Print_Gk12_Plate_Bearing_Input(const Gk12_Plate_Bearing_Record *record, FILE *document,
                                   int with_values) {
  if (!record || !document) return 0;
  const Gk12_Plate_Bearing_Record *r = record;
  Print_OLI_Text(document, "%sVerbindungsmittel:\n", Line_Prefix);
  // Each indent has its outdent further down; a return between the two would leave the prefix of
  // all later lines shifted.
  Indent_Component_Echo();
  Print_Bolt_Record(&r->Bolt, -1, 5, document, with_values);
  Outdent_Component_Echo();

  Print_OLI_Text(document, "%sAnschlussblech:\n", Line_Prefix);
  Indent_Component_Echo();
  if (r->Angle_Connection) {
    const Profile_Record &angle = r->Angle_Profile;
    Print_OLI_Text(document, "%seinseitig angeschlossener Winkel", Line_Prefix);
    Print_OLI_Text(document, ":\n");
    Indent_Component_Echo();
    Print_Profile_Description(&angle, document, 1, with_values, 1);
    // The leg is named only if the legs differ: 120 x 80 prints the line, 100 x 100 does not.
    if (std::fabs(angle.h - angle.b_fo) > 0.01)
      Print_OLI_Text(document, "%sAnschluss des Winkelschenkels %d\n", Line_Prefix,
                     r->Connected_Leg);
    Outdent_Component_Echo();
  } else {
    Print_Plate_Record(&r->Plate, document, 65, with_values, "");
  }
  Outdent_Component_Echo();

  Print_OLI_Text(document, "%s%d-schnittige Verbindung", Line_Prefix, r->Shear_Planes);
  if (r->t_p != 0.0) {
    Print_OLI_Text(document, " mit Futterblech, Blechdicke");
    Print_OLI_Text(document, " t╬\\p╬r = %.1lf mm", r->t_p);
  }
  Print_OLI_Text(document, "\n");

  if (r->e1 > ABSENT || r->p1 > ABSENT) {
    Print_OLI_Text(document, "%sLochleibung in Kraftrichtung", Line_Prefix);
    Print_OLI_Text(document, ":\n");
    Indent_Component_Echo();
    if (r->n_s1 > 1)
      Print_OLI_Text(document, "%sAnzahl Schraubenreihen n╬\\s1╬r = %d\n", Line_Prefix, r->n_s1);
    Print_Distances(document, 1, r->e1, r->p1);
    // The same condition under which Compute sets the single-lap option, so the echo shows what is
    // calculated. Both have to be changed together.
    if (r->Single_Lap_Check && r->Shear_Planes == 1 && r->n_s1 == 1 && r->p1 < 0.01)
      Print_OLI_Text(document, "%seinschnittige Verbindung mit nur einer Schraubenreihe\n",
                     Line_Prefix);
    // For more than two rows L_j is worked out in Prepare, so the echo shows it only after that
    // call.
    if (r->Long_Joint && r->L_j > ABSENT)
      Print_OLI_Text(document,
                     "%slanger Anschluss: Abstand zwischen erster und letzter Schraube "
                     "L╬\\j╬r = %.1lf mm\n",
                     Line_Prefix, r->L_j);
    Outdent_Component_Echo();
  }
  if (r->e2 > ABSENT || r->p2 > ABSENT) {
    Print_OLI_Text(document, "%sLochleibung quer zur Kraftrichtung", Line_Prefix);
    Print_OLI_Text(document, ":\n");
    Indent_Component_Echo();
    if (r->n_s2 > 1)
      Print_OLI_Text(document, "%sAnzahl Schrauben je Schraubenreihe n╬\\s2╬r = %d\n", Line_Prefix,
                     r->n_s2);
    Print_Distances(document, 2, r->e2, r->p2);
    Outdent_Component_Echo();
  }
  if (r->Limit_Bearing_Deformation)
    Print_OLI_Text(document, "%sBegrenzung der Lochleibungsverformung\n", Line_Prefix);
  if (r->Block_Tearing)
    Print_OLI_Text(document, "%sBlockversagen von Schraubengruppen\n", Line_Prefix);
  Print_OLI_Text(document, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf", Line_Prefix,
                 r->gamma_M2);
  // The factor line is still open here, without a line break; the status of this last call is what
  // the function returns.
  return Print_Component_Factor_Tail(document, r->genormt);
}
