// Record routines of basic component 8: clear, factor refresh, sample, copy,
// the text block (version 5) and the input echo.
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_print.h"
#include "zeklib/zekscan.h"

namespace {

// Written at the head of each block. A new field needs a higher number and its own step in the
// reader, because the reader decides by this number which groups follow.
const int GK8_BLOCK_VERSION = 5;

// The null arguments stand for factors this component has no field for; only γM0 and γM2 are
// handed over.
void Take_NAD_Factors(Gk8_Beam_Web_Tension_Record *r) {
  Take_Component_NAD_Factors(r->genormt, &r->gamma_M0, nullptr, &r->gamma_M2, nullptr, nullptr);
}

} // namespace

// Only the result is reset; inputs and partial factors stay as they are. A null record comes back
// as null.
Gk8_Beam_Web_Tension_Record *
Clear_Gk8_Beam_Web_Tension_Result(Gk8_Beam_Web_Tension_Record *record) {
  if (!record) return nullptr;
  record->F_t_wb_Rd = 0.0;
  return record;
}

void Update_Gk8_Beam_Web_Tension_NAD_Factors(Gk8_Beam_Web_Tension_Record *record) {
  if (record) Take_NAD_Factors(record);
}

// The default initialisation has to come first because it clears the whole record. It also leaves
// Web_Welds_Counted at 0, so the sample is computed without welds.
void Init_Gk8_Beam_Web_Tension_Sample(Gk8_Beam_Web_Tension_Record *record) {
  if (!record) return;
  Init_Gk8_Beam_Web_Tension(record);
  Reset_Steel_Material_Record(&record->Web_Material);
  // With this set, PREPARE replaces the t_wb given below and the web steel by those of the
  // profile.
  record->Profiles_Given = 1;
  Init_Profile_HE280A(&record->Beam_Profile);
  record->t_wb = 8.0;
  record->b_eff_t_wb = 100.0;
  // Relies on genormt, which the initialisation has set to 1.
  Take_NAD_Factors(record);
}

// Source and destination must be different records, because the destination is reset before the
// first field is read from the source. A null source leaves plain defaults behind.
void Copy_Gk8_Beam_Web_Tension(const Gk8_Beam_Web_Tension_Record *source,
                               Gk8_Beam_Web_Tension_Record *destination) {
  if (!destination) return;
  Init_Gk8_Beam_Web_Tension(destination);
  if (!source) return;
  Gk8_Beam_Web_Tension_Record *d = destination;
  d->genormt = source->genormt;
  d->gamma_M0 = source->gamma_M0;
  d->t_wb = source->t_wb;
  d->b_eff_t_wb = source->b_eff_t_wb;
  // The embedded steel and profile go through their own copy routines; the other inputs are plain
  // values. F_t_wb_Rd is left at 0, so the copy has to be computed again.
  Copy_Steel_Material_Record(&source->Web_Material, &d->Web_Material);
  d->Ultimate_Web_Strength = source->Ultimate_Web_Strength;
  d->Web_Welds_Counted = source->Web_Welds_Counted;
  d->Weld_Method = source->Weld_Method;
  d->a_w = source->a_w;
  d->gamma_M2 = source->gamma_M2;
  d->Profiles_Given = source->Profiles_Given;
  Copy_Profile_Record(&source->Beam_Profile, &d->Beam_Profile);
  d->Use_Filler_Metal = source->Use_Filler_Metal;
  d->Filler_Metal_Index = source->Filler_Metal_Index;
  d->Filler_Metal_User_Value = source->Filler_Metal_User_Value;
  d->f_u_FM = source->f_u_FM;
}

// The order of the groups is the file format and must match the reader step by step. Real numbers
// are written with six decimals, so a value such as 0.12345678 comes back as 0.123457.
// Ultimate_Web_Strength and Weld_Method are not part of the block.
int Write_Gk8_Beam_Web_Tension(FILE *file, const Gk8_Beam_Web_Tension_Record *record) {
  if (!file || !record) return 1;
  const Gk8_Beam_Web_Tension_Record *r = record;
  if (fprintf(file, " %d\n", GK8_BLOCK_VERSION) < 0) return 1;
  if (fprintf(file, " %lf %lf %lf\n", r->t_wb, r->b_eff_t_wb, r->gamma_M0) < 0) return 1;
  if (Write_Steel_Material_Record(file, &r->Web_Material)) return 1;
  // The reader takes this line in two steps: genormt came with version 2, the weld values with
  // version 3. Line breaks do not matter to it, since its number formats skip white space.
  if (fprintf(file, " %d %d %lf %lf\n", r->genormt, r->Web_Welds_Counted, r->a_w, r->gamma_M2) < 0)
    return 1;
  if (fprintf(file, " %d\n", r->Profiles_Given) < 0) return 1;
  if (Write_Profile_Record(file, &record->Beam_Profile)) return 1;
  if (fprintf(file, " %d %d %d %lf\n", r->Use_Filler_Metal, r->Filler_Metal_Index,
              r->Filler_Metal_User_Value, r->f_u_FM) < 0)
    return 1;
  // Catches an error that the stream has recorded although the single calls reported success.
  return ferror(file) ? 1 : 0;
}

// Fields that an older block does not hold keep what the record already contains, so the record
// should be initialised beforehand. A failure part way leaves the groups read so far in place.
int Read_Gk8_Beam_Web_Tension(FILE *file, Gk8_Beam_Web_Tension_Record *record) {
  if (!file || !record) return 1;
  Gk8_Beam_Web_Tension_Record *r = record;
  int v = 0;
  if (fscanf(file, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, GK8_BLOCK_VERSION, 0)) return 1;
  if (v >= 1) {
    // The count alone is not enough, because fscanf accepts words such as nan and inf as numbers;
    // the second test rejects them.
    if (fscanf(file, "%lf%lf%lf", &r->t_wb, &r->b_eff_t_wb, &r->gamma_M0) != 3 ||
        !All_Finite({r->t_wb, r->b_eff_t_wb, r->gamma_M0}))
      return 1;
    if (Read_Steel_Material_Record(file, &r->Web_Material)) return 1;
  }
  if (v >= 2 && fscanf(file, "%d", &r->genormt) != 1) return 1;
  if (v >= 3 && (fscanf(file, "%d%lf%lf", &r->Web_Welds_Counted, &r->a_w, &r->gamma_M2) != 3 ||
                 !All_Finite({r->a_w, r->gamma_M2})))
    return 1;
  // The profile follows the flag even when Profiles_Given is 0, just as the writer always stores
  // it.
  if (v >= 4) {
    if (fscanf(file, "%d", &r->Profiles_Given) != 1) return 1;
    if (Read_Profile_Record(file, &r->Beam_Profile)) return 1;
  }
  if (v >= 5 && (fscanf(file, "%d%d%d%lf", &r->Use_Filler_Metal, &r->Filler_Metal_Index,
                        &r->Filler_Metal_User_Value, &r->f_u_FM) != 4 ||
                 !All_Finite({r->f_u_FM})))
    return 1;
  // Version 3 stored the weld flag with the opposite sense; older blocks do
  // not hold it and count the welds.
  if (v == 3)
    r->Web_Welds_Counted = !r->Web_Welds_Counted;
  else if (v <= 2)
    r->Web_Welds_Counted = 1;
  // PREPARE is not run here, so t_wb and the web steel are still those of the block, even if a
  // profile is to replace them.
  return 0;
}

// Reads the record as it stands and changes nothing, so values that PREPARE adjusts appear
// adjusted only if it ran before.
int Print_Gk8_Beam_Web_Tension_Input(const Gk8_Beam_Web_Tension_Record *record, FILE *document,
                                     int values) {
  if (!record || !document) return 0;
  const Gk8_Beam_Web_Tension_Record *r = record;
  FILE *doc = document;
  Print_OLI_Text(doc, "%sTräger:  ", Line_Prefix);
  // A given profile brings its own web thickness and steel, so these are listed separately only
  // without one.
  if (r->Profiles_Given) {
    Print_Profile_Description(&r->Beam_Profile, doc, 1, values, 1);
  } else {
    Print_OLI_Text(doc, "%sStegdicke t╬\\wb╬r = %.1lf mm,  ", Line_Prefix, r->t_wb);
    Print_Steel_Material_Line_Checked(&r->Web_Material, doc, 0, values, "");
  }
  Print_OLI_Text(doc,
                 "%seffektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = %.1lf mm  (i.A. "
                 "▓l╬\\eff╬r aus Grundkomponente 5)\n",
                 Line_Prefix, r->b_eff_t_wb);
  // The same throat limit as in COMPUTE, so that the echo does not announce welds that are too
  // thin to be counted there.
  const int welds = r->Web_Welds_Counted && r->a_w > 0.1;
  if (welds) {
    Print_OLI_Text(doc, "%sSchweißnähte zwischen Stirnblech und Trägersteg ", Line_Prefix);
    // Mirrors the full penetration test of the calculation: for t_wb = 8, a throat of 8 is shown
    // as welded through, one of 4 with its size.
    if (r->a_w >= r->t_wb - 0.001)
      Print_OLI_Text(doc, "durchgeschweißt");
    else
      Print_OLI_Text(doc, " a╬\\w╬r = %.1lf mm", r->a_w);
    Print_OLI_Text(doc, "\n");
    // Shown under the same two conditions under which the weld calculation uses the filler
    // strength.
    if (EC3_NAD_Version != 0 && r->Use_Filler_Metal)
      Print_Filler_Metal_Line(doc, r->Filler_Metal_User_Value, r->Filler_Metal_Index, r->f_u_FM,
                              values);
  } else {
    Print_OLI_Text(
        doc,
        "%sDie Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n",
        Line_Prefix);
  }
  Print_OLI_Text(doc, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", Line_Prefix, r->gamma_M0);
  if (welds) Print_OLI_Text(doc, ",  └╬\\M2╬r = %.2lf", r->gamma_M2);
  return Print_Component_Factor_Tail(doc, r->genormt);
}
