// Record routines of basic component 7: clear, factor refresh, sample, copy,
// the text block (version 6) and the input echo.
#include <cmath>

#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_print.h"
#include "zeklib/zekscan.h"

namespace {

// Written at the head of each block and compared on reading. A new field needs a higher number, a
// place at the end of the block and its own version branch in the reader, so that older blocks
// still load.
const int GK7_BLOCK_VERSION = 6;

// This record holds only gamma_M0 and gamma_M2; the null arguments keep the positions of the other
// factors.
void Take_NAD_Factors(Gk7_Beam_Flange_Web_Compression_Record *r) {
  Take_Component_NAD_Factors(r->genormt, &r->gamma_M0, nullptr, &r->gamma_M2, nullptr, nullptr);
}

} // namespace

// Inputs stay as they are. Compute clears the same two fields itself, so this is for discarding
// results without a new calculation.
Gk7_Beam_Flange_Web_Compression_Record *
Clear_Gk7_Beam_Flange_Web_Compression_Result(Gk7_Beam_Flange_Web_Compression_Record *record) {
  if (!record) return nullptr;
  record->F_c_fb_Rd = 0.0;
  record->V_pl_Rd = 0.0;
  return record;
}

void Update_Gk7_Beam_Flange_Web_Compression_NAD_Factors(
    Gk7_Beam_Flange_Web_Compression_Record *record) {
  if (record) Take_NAD_Factors(record);
}

void Init_Gk7_Beam_Flange_Web_Compression_Sample(Gk7_Beam_Flange_Web_Compression_Record *record) {
  if (!record) return;
  Init_Gk7_Beam_Flange_Web_Compression(record);
  // The factors must be there before the preparation, which rejects a gamma_M0 below 0.01.
  Take_NAD_Factors(record);
  Reset_Steel_Material_Record(&record->Beam_Material);
  record->Profile_Given = 1;
  Init_Profile_HE280A(&record->Beam_Profile);
  // The preparation derives the beam values from the profile (class 0 still
  // gives W_pl), the flange's design strengths, the weld and contact limits
  // and the filler strength.
  Prepare_Gk7_Beam_Flange_Web_Compression(record, nullptr, 0, nullptr);
  // Set after the preparation, whose error status for class 0 is ignored. W_y needs no update,
  // because class 1 uses the same plastic modulus.
  record->Section_Class = 1;
  record->V_Ed = 0.0;
}

// The destination is zeroed before the source is read, so the two must not be the same record.
// Both results end up as 0, and the copy has to be calculated again.
void Copy_Gk7_Beam_Flange_Web_Compression(const Gk7_Beam_Flange_Web_Compression_Record *source,
                                          Gk7_Beam_Flange_Web_Compression_Record *destination) {
  if (!destination) return;
  Init_Gk7_Beam_Flange_Web_Compression(destination);
  if (!source) return;
  Gk7_Beam_Flange_Web_Compression_Record *d = destination;
  d->genormt = source->genormt;
  d->gamma_M0 = source->gamma_M0;
  d->Section_Class = source->Section_Class;
  d->V_Ed = source->V_Ed;
  d->h_b = source->h_b;
  d->t_fb = source->t_fb;
  d->W_y = source->W_y;
  d->A_v = source->A_v;
  Copy_Steel_Material_Record(&source->Beam_Material, &d->Beam_Material);
  d->Profile_Given = source->Profile_Given;
  Copy_Profile_Record(&source->Beam_Profile, &d->Beam_Profile);
  d->Welds_Present = source->Welds_Present;
  d->Weld_Method = source->Weld_Method;
  d->a_f = source->a_f;
  d->gamma_M2 = source->gamma_M2;
  d->b_fb = source->b_fb;
  d->alpha_f = source->alpha_f;
  d->Contact_Share = source->Contact_Share;
  d->Use_Filler_Metal = source->Use_Filler_Metal;
  d->Filler_Metal_Index = source->Filler_Metal_Index;
  d->Filler_Metal_User_Value = source->Filler_Metal_User_Value;
  d->f_u_FM = source->f_u_FM;
}

// Sequence and grouping must mirror the reader. The groups stand in the order in which the
// versions added them, hence gamma_M2 far behind gamma_M0. With %lf six decimals are kept, so
// finer digits are lost in a round trip.
int Write_Gk7_Beam_Flange_Web_Compression(FILE *file,
                                          const Gk7_Beam_Flange_Web_Compression_Record *record) {
  if (!file || !record) return 1;
  const Gk7_Beam_Flange_Web_Compression_Record *r = record;
  if (fprintf(file, " %d\n", GK7_BLOCK_VERSION) < 0) return 1;
  if (fprintf(file, " %d\n", r->Section_Class) < 0) return 1;
  if (fprintf(file, " %lf %lf %lf %lf %lf %lf %lf\n", r->V_Ed, r->gamma_M0, r->W_y, r->alpha_f,
              r->h_b, r->t_fb, r->A_v) < 0)
    return 1;
  if (Write_Steel_Material_Record(file, &r->Beam_Material)) return 1;
  // Leaves the line open; Profile_Given finishes it. The reader skips white space, so line breaks
  // carry no meaning.
  if (fprintf(file, " %d", r->genormt) < 0) return 1;
  if (fprintf(file, " %d\n", r->Profile_Given) < 0) return 1;
  if (Write_Profile_Record(file, &record->Beam_Profile)) return 1;
  if (fprintf(file, " %d %lf %lf %lf", r->Welds_Present, r->a_f, r->gamma_M2, r->b_fb) < 0)
    return 1;
  if (fprintf(file, " %lf\n", r->Contact_Share) < 0) return 1;
  if (fprintf(file, " %d %d %d %lf\n", r->Use_Filler_Metal, r->Filler_Metal_Index,
              r->Filler_Metal_User_Value, r->f_u_FM) < 0)
    return 1;
  // Catches an error recorded on the stream by any earlier write, including one made before this
  // routine. Text still waiting in the buffer is not covered until it is flushed.
  return ferror(file) ? 1 : 0;
}

// Values missing from an older block keep what the record held before, so it should be initialised
// first. A version 4 block, for instance, leaves the contact share and the four filler values
// alone. A failure in the middle does not undo the fields already stored.
int Read_Gk7_Beam_Flange_Web_Compression(FILE *file,
                                         Gk7_Beam_Flange_Web_Compression_Record *record) {
  if (!file || !record) return 1;
  Gk7_Beam_Flange_Web_Compression_Record *r = record;
  int v = 0;
  if (fscanf(file, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, GK7_BLOCK_VERSION, 0)) return 1;
  // An accepted version below 1 passes all the branches and returns 0 with the record unchanged.
  if (v >= 1) {
    if (fscanf(file, "%d", &r->Section_Class) != 1) return 1;
    // fscanf accepts texts such as "nan" and "inf" as numbers, so the count alone is not enough.
    // The count is tested first; the values are examined only when all seven were read.
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &r->V_Ed, &r->gamma_M0, &r->W_y, &r->alpha_f, &r->h_b,
               &r->t_fb, &r->A_v) != 7 ||
        !All_Finite({r->V_Ed, r->gamma_M0, r->W_y, r->alpha_f, r->h_b, r->t_fb, r->A_v}))
      return 1;
    if (Read_Steel_Material_Record(file, &r->Beam_Material)) return 1;
  }
  if (v >= 2 && fscanf(file, "%d", &r->genormt) != 1) return 1;
  if (v >= 3) {
    if (fscanf(file, "%d", &r->Profile_Given) != 1) return 1;
    if (Read_Profile_Record(file, &r->Beam_Profile)) return 1;
  }
  if (v >= 4 &&
      (fscanf(file, "%d%lf%lf%lf", &r->Welds_Present, &r->a_f, &r->gamma_M2, &r->b_fb) != 4 ||
       !All_Finite({r->a_f, r->gamma_M2, r->b_fb})))
    return 1;
  if (v >= 5 && !Scan_Finite_Real(file, &r->Contact_Share)) return 1;
  if (v >= 6 && (fscanf(file, "%d%d%d%lf", &r->Use_Filler_Metal, &r->Filler_Metal_Index,
                        &r->Filler_Metal_User_Value, &r->f_u_FM) != 4 ||
                 !All_Finite({r->f_u_FM})))
    return 1;
  return 0;
}

// The record is echoed as it stands, with nothing derived here, so limits such as the one on the
// throat show up only after a preparation.
int Print_Gk7_Beam_Flange_Web_Compression_Input(
    const Gk7_Beam_Flange_Web_Compression_Record *record, FILE *document, int values) {
  if (!record || !document) return 0;
  const Gk7_Beam_Flange_Web_Compression_Record *r = record;
  FILE *doc = document;
  const int welded = r->Welds_Present != 0;
  Print_OLI_Text(doc, "%sTräger / Stütze:\n", Line_Prefix);
  Indent_Component_Echo();
  if (r->Profile_Given) {
    Print_Profile_Description(&r->Beam_Profile, doc, 1, values, 1);
  } else {
    // Depth, thickness, width and material share one line, and each part ends with a comma for the
    // next. The width appears only for a welded flange, where it is the weld length.
    Print_OLI_Text(doc, "%sProfilhöhe h = %.1lf mm,  ", Line_Prefix, r->h_b);
    Print_OLI_Text(doc, "Flanschdicke t╬\\f╬r = %.1lf mm,  ", r->t_fb);
    if (welded) Print_OLI_Text(doc, "-breite b╬\\f╬r = %.1lf mm,  ", r->b_fb);
    Print_Steel_Material_Line_Checked(&r->Beam_Material, doc, 0, values, "");
  }
  Outdent_Component_Echo();
  Print_OLI_Text(doc, "%sQuerschnittsklasse %d", Line_Prefix, r->Section_Class);
  Print_OLI_Text(doc, "\n");
  // The modulus is echoed only when entered directly; with a profile it is derived by the
  // preparation.
  if (!r->Profile_Given) {
    // From mm³ to cm³: 1,000,000 mm³ is printed as 1000.000.
    const double W = r->W_y * 0.001;
    // Classes below 1 are labelled plastic too, in line with the modulus the preparation picks for
    // them.
    if (r->Section_Class <= 2)
      Print_OLI_Text(doc, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm·\n", Line_Prefix, W);
    else if (r->Section_Class == 3)
      Print_OLI_Text(doc, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm·\n", Line_Prefix,
                     W);
    else
      Print_OLI_Text(doc, "%seffektives Widerstandsmoment W╬\\eff╬r = %.3lf cm·\n", Line_Prefix, W);
  }
  if (std::fabs(r->V_Ed) > 0.001) {
    Print_OLI_Text(doc, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed╬r = %.2lf kN",
                   Line_Prefix, r->V_Ed * 0.001);
    if (!r->Profile_Given) Print_OLI_Text(doc, ",  Schubfläche A╬\\v╬r = %.1lf mm²", r->A_v);
    Print_OLI_Text(doc, "\n");
  }
  if (welded) {
    Print_OLI_Text(doc, "%sSchweißnähte:  ", Line_Prefix);
    // The preparation sets a throat near or above the flange thickness equal to it, so this
    // comparison finds it; the tolerance absorbs rounding from the text block.
    if (r->a_f >= r->t_fb - 0.001)
      Print_OLI_Text(doc, "durchgeschweißt");
    else
      Print_OLI_Text(doc, "Kehlnahtdicke a╬\\f╬r = %.1lf mm", r->a_f);
    if (std::fabs(r->alpha_f) > 0.01)
      Print_OLI_Text(doc, ",  Flanschneigung ║╬\\f╬r = %.1lf°", r->alpha_f);
    // The share is stored as a fraction: 0.25 is shown as 25%.
    if (r->Contact_Share > 0.001)
      Print_OLI_Text(doc, ",  %.0lf%% Spannungsabtrag über Druckkontakt", r->Contact_Share * 100.0);
    Print_OLI_Text(doc, "\n");
    // The filler metal is mentioned only under rule versions other than 0, and only if there is a
    // throat and its use is switched on.
    if (r->a_f > 0.01 && EC3_NAD_Version != 0 && r->Use_Filler_Metal)
      Print_Filler_Metal_Line(doc, r->Filler_Metal_User_Value, r->Filler_Metal_Index, r->f_u_FM,
                              values);
  }
  // The plural ending appears together with gamma_M2, which matters only for welds. The line is
  // left open for the tail, whose status is returned.
  Print_OLI_Text(doc, "%sMaterialsicherheitsbeiwert%s:  └╬\\M0╬r = %.2lf", Line_Prefix,
                 welded ? "e" : "", r->gamma_M0);
  if (welded) Print_OLI_Text(doc, ",  └╬\\M2╬r = %.2lf", r->gamma_M2);
  return Print_Component_Factor_Tail(doc, r->genormt);
}
