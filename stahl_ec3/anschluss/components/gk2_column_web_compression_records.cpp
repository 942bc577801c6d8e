// Record routines of the column web in transverse compression: clear,
// factor refresh, sample, copy, the versioned text block and the echo of
// the inputs into the output list.
#include <cstdio>

#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_print.h"

namespace {

// Goes up by one whenever fields are appended to the block. The new group then needs its write at
// the end of Write_Block and a gate with the new number in Read_Block.
const int BLOCK_VERSION = 9;

typedef Gk2_Column_Web_Compression_Record Record;

// A weld the echo speaks of: web-plate welds or stiffener welds.
int Weld_Present(const Record *r) {
  // A throat of 0.1 mm or less counts as no weld, and a throat counts only while its plates or
  // stiffeners are switched on. With a_s = 5 and Web_Plate_Count = 0 the first half is false.
  return (r->Web_Plate_Count > 0 && r->a_s > 0.1) || (r->Stiffeners_Present && r->a_st > 0.1);
}

// Writes the fields in exactly the order in which Read_Block takes them back; the order is the
// format. Returns 1 at the first failed write, which can leave a partial block in the file, and 0
// on success. Reals go out with the six decimals of %lf, so finer digits are lost.
int Write_Block(FILE *f, const Record *r) {
  if (fprintf(f, " %d\n", BLOCK_VERSION) < 0) return 1;
  // The literal 0.0 fills the fourth place, which Read_Block reads into a scratch variable.
  // Dropping it would shift each value behind it by one.
  if (fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->A_vc, r->d_c, r->t_wc, 0.0,
              r->sigma_com_Ed, r->gamma_M0, r->gamma_M1, r->beta) < 0)
    return 1;
  if (fprintf(f, " %d %lf\n", r->Web_Plate_Count, r->a_s) < 0) return 1;
  if (fprintf(f, " %d %lf %lf %lf %lf %lf\n", r->Connection_Kind, r->t_fb, r->a_b, r->t_fc, r->s_c,
              r->s_p) < 0)
    return 1;
  if (Write_Steel_Material_Record(f, &r->Web_Material)) return 1;
  if (Write_Plate_Record(f, &r->Web_Plate)) return 1;
  // There is no line break here. Read_Block skips any white space between numbers, so line breaks
  // in the block are for layout only, while the blank in front of each number is needed.
  if (fprintf(f, " %d", r->genormt) < 0) return 1;
  if (fprintf(f, " %d\n", r->Stiffeners_Present) < 0) return 1;
  if (Write_Plate_Record(f, &r->Stiffener_Plate)) return 1;
  // The 0 after d_st is a second reserved place, this time an integer.
  if (fprintf(f, " %lf %d", r->d_st, 0) < 0) return 1;
  if (fprintf(f, " %d\n", r->Profile_Given) < 0) return 1;
  if (Write_Profile_Record(f, &r->Column_Profile)) return 1;
  if (fprintf(f, " %lf", r->c_st) < 0) return 1;
  if (fprintf(f, " %d %lf", r->Welds_Counted, r->gamma_M2) < 0) return 1;
  if (fprintf(f, " %lf %lf\n", r->a_st, r->Contact_Share) < 0) return 1;
  // The comparison turns a negative fprintf result into the error code 1 and success into 0.
  return fprintf(f, " %d %d %d %lf\n", r->Use_Filler_Metal, r->Filler_Metal_Index,
                 r->Filler_Metal_User_Value, r->f_u_FM) < 0;
}

// Reads straight into the record, so a failure halfway leaves the fields read so far overwritten.
// Groups newer than the version in the block are not touched and keep what the record held before,
// so the caller should hand in an initialised record.
int Read_Block(FILE *f, Record *r) {
  int v;
  if (fscanf(f, "%d", &v) != 1) return 1;
  // The result is inverted compared with the read routines: zero from the version check means
  // rejection.
  if (!Check_Data_Version(v, BLOCK_VERSION, 0)) return 1;
  // Numbers from 9999 up are read as the current layout, so all gates below open.
  if (v > 9998) v = BLOCK_VERSION;
  // A version of zero or less is an empty block: nothing more is read, the record stays as it was
  // and the call still succeeds.
  if (v <= 0) return 0;
  double reserved;
  int reserved_int;
  // All eight conversions must succeed, the reserved one included. A short count also covers end
  // of file and text that is no number.
  if (fscanf(f, "%lf%lf%lf%lf%lf%lf%lf%lf", &r->A_vc, &r->d_c, &r->t_wc, &reserved,
             &r->sigma_com_Ed, &r->gamma_M0, &r->gamma_M1, &r->beta) != 8)
    return 1;
  if (fscanf(f, "%d%lf", &r->Web_Plate_Count, &r->a_s) != 2) return 1;
  if (fscanf(f, "%d%lf%lf%lf%lf%lf", &r->Connection_Kind, &r->t_fb, &r->a_b, &r->t_fc, &r->s_c,
             &r->s_p) != 6)
    return 1;
  if (Read_Steel_Material_Record(f, &r->Web_Material)) return 1;
  if (Read_Plate_Record(f, &r->Web_Plate)) return 1;
  // From here each group is gated by the version that introduced it. A block of version 5 ends
  // after the profile: c_st, the weld data, a_st and the filler metal then keep their earlier
  // values. The groups must stay in ascending order, since the file has no field names.
  if (v >= 2 && fscanf(f, "%d", &r->genormt) != 1) return 1;
  if (v >= 3) {
    if (fscanf(f, "%d", &r->Stiffeners_Present) != 1) return 1;
    if (Read_Plate_Record(f, &r->Stiffener_Plate)) return 1;
  }
  if (v >= 4 && fscanf(f, "%lf%d", &r->d_st, &reserved_int) != 2) return 1;
  if (v >= 5) {
    if (fscanf(f, "%d", &r->Profile_Given) != 1) return 1;
    if (Read_Profile_Record(f, &r->Column_Profile)) return 1;
  }
  if (v >= 6 && fscanf(f, "%lf", &r->c_st) != 1) return 1;
  if (v >= 7 && fscanf(f, "%d%lf", &r->Welds_Counted, &r->gamma_M2) != 2) return 1;
  if (v >= 8 && fscanf(f, "%lf%lf", &r->a_st, &r->Contact_Share) != 2) return 1;
  if (v >= 9 && fscanf(f, "%d%d%d%lf", &r->Use_Filler_Metal, &r->Filler_Metal_Index,
                       &r->Filler_Metal_User_Value, &r->f_u_FM) != 4)
    return 1;
  return 0;
}

// With a profile its description replaces the single dimensions; without one they are listed line
// by line together with the steel of the web.
void Print_Column(const Record *r, FILE *doc, int with_values) {
  Print_OLI_Text(doc, "%sStütze:\n", Line_Prefix);
  Indent_Component_Echo();
  if (r->Profile_Given) {
    Print_Profile_Description(&r->Column_Profile, doc, 1, with_values, 7);
  } else {
    Print_OLI_Text(doc, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", Line_Prefix,
                   r->d_c);
    Print_OLI_Text(doc, "%sStegdicke t╬\\wc╬r = %.1lf mm\n", Line_Prefix, r->t_wc);
    Print_OLI_Text(doc, "%sFlanschdicke t╬\\fc╬r = %.1lf mm\n", Line_Prefix, r->t_fc);
    Print_OLI_Text(doc,
                   "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n",
                   Line_Prefix, r->s_c);
    Print_Steel_Material_Line_Checked(&r->Web_Material, doc, 6, with_values, "");
    // The rule version changes the wording and the symbol only. The same A_vc is printed as
    // Schubfläche A_vc under version 0 and as Stegfläche A_wp otherwise.
    const int newer = EC3_NAD_Version != 0;
    Print_OLI_Text(doc, "%s%sfläche ", Line_Prefix, newer ? "Steg" : "Schub");
    if (r->Web_Plate_Count > 0) Print_OLI_Text(doc, "(ohne Verstärkung) ");
    Print_OLI_Text(doc, "A╬\\%s╬r = %.1lf mm²\n", newer ? "wp" : "vc", r->A_vc);
  }
  Outdent_Component_Echo();
}

// The same two fields carry different quantities by Connection_Kind: t_fb is a flange thickness or
// the thickness of the cleat, a_b a weld throat or the root radius of the cleat. An unknown kind
// prints nothing.
void Print_Load_Introduction(const Record *r, FILE *doc) {
  switch (r->Connection_Kind) {
  case GK2_WELDED_FLANGE:
    Print_OLI_Text(doc, "%sTräger:\n", Line_Prefix);
    Indent_Component_Echo();
    Print_OLI_Text(doc, "%sFlanschdicke t╬\\fb╬r = %.1lf mm\n", Line_Prefix, r->t_fb);
    if (r->a_b > 0.1)
      Print_OLI_Text(
          doc, "%sSchweißnaht zwischen Trägerdruck- und Stützenflansch:  a╬\\b╬r = %.1lf mm\n",
          Line_Prefix, r->a_b);
    Outdent_Component_Echo();
    break;
  case GK2_END_PLATE:
    Print_OLI_Text(doc, "%sTräger:\n", Line_Prefix);
    Indent_Component_Echo();
    Print_OLI_Text(doc, "%sFlanschdicke t╬\\fb╬r = %.1lf mm\n", Line_Prefix, r->t_fb);
    Print_OLI_Text(
        doc, "%sSchweißnaht zwischen Trägerdruckflansch und Stirnblech:  a╬\\p╬r = %.1lf mm\n",
        Line_Prefix, r->a_b);
    Outdent_Component_Echo();
    // s_p holds the full spread, and the echo splits it into its two halves: 40 is shown as 2·20.0
    // = 40.0 mm.
    Print_OLI_Text(doc, "%sAusbreitungsmaß durch das Stirnblech:  s╬\\p╬r = 2%s%.1lf = %.1lf mm\n",
                   Line_Prefix, Mult_Dot, r->s_p / 2.0, r->s_p);
    break;
  case GK2_FLANGE_CLEAT:
    Print_OLI_Text(doc, "%sWinkel:\n", Line_Prefix);
    Indent_Component_Echo();
    Print_OLI_Text(doc, "%sBlechdicke t╬\\a╬r = %.1lf mm\n", Line_Prefix, r->t_fb);
    Print_OLI_Text(doc, "%sAusrundungsradius:  r╬\\a╬r = %.1lf mm\n", Line_Prefix, r->a_b);
    Outdent_Component_Echo();
    break;
  default:
    break;
  }
}

} // namespace

void Print_Column_Web_Plates_Input(FILE *document, int count, const Plate_Record *plate, double a_s,
                                   int with_values) {
  if (!document || !plate) return;
  Print_OLI_Text(document, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n", Line_Prefix,
                 count, count == 1 ? "" : "e");
  Indent_Component_Echo();
  Print_Plate_Record(plate, document, 96, with_values, "s");
  if (a_s > 0.1) {
    // A throat that reaches the plate thickness within 0.001 mm is a butt weld. For a 10 mm plate,
    // a_s = 7 prints the fillet line and a_s = 10 the butt line.
    if (a_s < plate->t - 0.001)
      Print_OLI_Text(document, "%sKehlnaht, Nahtdicke a╬\\s╬r = %.1lf mm", Line_Prefix, a_s);
    else
      Print_OLI_Text(document, "%sdurchgeschweißte Stumpfnaht", Line_Prefix);
    Print_OLI_Text(document, "\n");
  }
  Outdent_Component_Echo();
}

void Print_Column_Web_Stiffeners_Input(FILE *document, const Plate_Record *plate,
                                       const double *d_st, double c_st, double a_st,
                                       double contact_share, int with_values) {
  if (!document || !plate) return;
  // A plate length of 0.1 mm or less means that no length was entered. The heading then says
  // "zwischenliegend" and a different field mask is passed for the plate.
  const int full_length = plate->l > 0.1;
  Print_OLI_Text(document, "%sVerstärkung des Stützenstegs durch Stegsteifen%s:\n", Line_Prefix,
                 full_length ? "" : " (zwischenliegend)");
  Indent_Component_Echo();
  Print_Plate_Record(plate, document, full_length ? 113 : 97, with_values, "st");
  // The spacing is optional: a null pointer leaves the line out, whereas a pointer to zero would
  // print 0.0 mm.
  if (d_st)
    Print_OLI_Text(document, "%sAbstand der Steifen d╬\\st╬r = %.1lf mm\n", Line_Prefix, *d_st);
  if (c_st > 0.1)
    Print_OLI_Text(document, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", Line_Prefix,
                   c_st);
  if (a_st > 0.1) {
    Print_OLI_Text(document, "%sNahtdicke an den Steifen a╬\\st╬r = %.1lf mm", Line_Prefix, a_st);
    // The share is stored as a fraction, so 0.5 is printed as 50%.
    if (contact_share > 0.001)
      Print_OLI_Text(document, ",  %.0lf%% Spannungsabtrag über Druckkontakt",
                     contact_share * 100.0);
    Print_OLI_Text(document, "\n");
  }
  Outdent_Component_Echo();
}

// Zeroes the two results and leaves the inputs alone. Hands back the pointer it was given, so the
// call can be nested in another one; null gives null.
Gk2_Column_Web_Compression_Record *
Clear_Gk2_Column_Web_Compression_Result(Gk2_Column_Web_Compression_Record *record) {
  if (!record) return nullptr;
  record->b_eff_c_wc = 0.0;
  record->F_c_wc_Rd = 0.0;
  return record;
}

// Reloads the partial factors according to genormt. The shear and other factors not kept in this
// record are declined with null pointers.
void Update_Gk2_Column_Web_Compression_NAD_Factors(Gk2_Column_Web_Compression_Record *record) {
  if (!record) return;
  Take_Component_NAD_Factors(record->genormt, &record->gamma_M0, &record->gamma_M1,
                             &record->gamma_M2, nullptr, nullptr);
  // Web plates take the steel of the column web, so a material set on the plate by hand is
  // overwritten here.
  Copy_Steel_Material_Record(&record->Web_Material, &record->Web_Plate.material);
}

// The order matters: initialise first, then set the profile and prepare, then set the connection
// values, and refresh the factors last.
void Init_Gk2_Column_Web_Compression_Sample(Gk2_Column_Web_Compression_Record *record) {
  if (!record) return;
  Init_Gk2_Column_Web_Compression(record);
  Reset_Steel_Material_Record(&record->Web_Material);
  record->Profile_Given = 1;
  Init_Profile_HE280A(&record->Column_Profile);
  Prepare_Gk2_Column_Web_Compression(record, nullptr, 0, nullptr);
  record->Connection_Kind = GK2_END_PLATE;
  record->t_fb = 10.0;
  record->a_b = 7.0;
  record->s_p = 40.0;
  record->Web_Plate_Count = 0;
  record->Stiffeners_Present = 0;
  // Derived from the design strength, so it has to follow the preparation of the material. A
  // design_fy of 235 gives 188 N/mm².
  record->sigma_com_Ed = 0.8 * record->Web_Material.design_fy;
  record->beta = 1.0;
  Update_Gk2_Column_Web_Compression_NAD_Factors(record);
}

// Copies field by field, so a field added to the record must be added here too. A null source
// leaves the destination in its initialised state.
void Copy_Gk2_Column_Web_Compression(const Gk2_Column_Web_Compression_Record *source,
                                     Gk2_Column_Web_Compression_Record *destination) {
  if (!destination) return;
  // Resets everything not listed below. The results b_eff_c_wc and F_c_wc_Rd are not carried over,
  // so a copy has to be computed again. Source and destination must be different records, because
  // this call would wipe the source.
  Init_Gk2_Column_Web_Compression(destination);
  if (!source) return;
  const Record *s = source;
  Record *d = destination;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->gamma_M1 = s->gamma_M1;
  d->d_c = s->d_c;
  d->t_wc = s->t_wc;
  d->A_vc = s->A_vc;
  d->beta = s->beta;
  Copy_Steel_Material_Record(&s->Web_Material, &d->Web_Material);
  d->sigma_com_Ed = s->sigma_com_Ed;
  d->Connection_Kind = s->Connection_Kind;
  d->t_fb = s->t_fb;
  d->a_b = s->a_b;
  d->t_fc = s->t_fc;
  d->s_c = s->s_c;
  d->s_p = s->s_p;
  d->Stiffeners_Present = s->Stiffeners_Present;
  Copy_Plate_Record(&s->Stiffener_Plate, &d->Stiffener_Plate);
  d->d_st = s->d_st;
  d->c_st = s->c_st;
  d->Web_Plate_Count = s->Web_Plate_Count;
  Copy_Plate_Record(&s->Web_Plate, &d->Web_Plate);
  d->a_s = s->a_s;
  d->Profile_Given = s->Profile_Given;
  Copy_Profile_Record(&s->Column_Profile, &d->Column_Profile);
  d->Welds_Counted = s->Welds_Counted;
  d->Weld_Method = s->Weld_Method;
  d->gamma_M2 = s->gamma_M2;
  d->a_st = s->a_st;
  d->Contact_Share = s->Contact_Share;
  d->Use_Filler_Metal = s->Use_Filler_Metal;
  d->Filler_Metal_Index = s->Filler_Metal_Index;
  d->Filler_Metal_User_Value = s->Filler_Metal_User_Value;
  d->f_u_FM = s->f_u_FM;
  d->Beam_Web_Mode = s->Beam_Web_Mode;
  d->e_end = s->e_end;
}

int Write_Gk2_Column_Web_Compression(FILE *file, const Gk2_Column_Web_Compression_Record *record) {
  if (!file || !record) return 1;
  return Write_Block(file, record);
}

// Null arguments are reported as 1, the same code as a failed read.
int Read_Gk2_Column_Web_Compression(FILE *file, Gk2_Column_Web_Compression_Record *record) {
  if (!file || !record) return 1;
  return Read_Block(file, record);
}

int Print_Gk2_Column_Web_Compression_Input(const Gk2_Column_Web_Compression_Record *record,
                                           FILE *document, int with_values) {
  if (!record || !document) return 0;
  const Record *r = record;
  Print_Column(r, document, with_values);
  Print_Load_Introduction(r, document);
  if (r->Web_Plate_Count > 0)
    Print_Column_Web_Plates_Input(document, r->Web_Plate_Count, &r->Web_Plate, r->a_s, with_values);
  // The longitudinal stress and the transformation parameter are echoed for an unstiffened web
  // only; with stiffeners their data takes this place.
  if (r->Stiffeners_Present) {
    Print_Column_Web_Stiffeners_Input(document, &r->Stiffener_Plate, &r->d_st, r->c_st, r->a_st,
                                      r->Contact_Share, with_values);
  } else {
    Print_OLI_Text(document,
                   "%smaximale Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = %.1lf N/mm²\n",
                   Line_Prefix, r->sigma_com_Ed);
    Print_OLI_Text(document, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf\n", Line_Prefix, r->beta);
  }
  // Kept in a variable because it also decides below whether γM2 is shown.
  const int weld = Weld_Present(r);
  if (weld) {
    Print_OLI_Text(document, "%sTragfähigkeit der Schweißnähte wird %sberücksichtigt\n",
                   Line_Prefix, r->Welds_Counted ? "" : "nicht ");
    if (EC3_NAD_Version != 0 && r->Welds_Counted && r->Use_Filler_Metal)
      Print_Filler_Metal_Line(document, r->Filler_Metal_User_Value, r->Filler_Metal_Index,
                              r->f_u_FM, with_values);
  }
  // The line stays open, so that γM2 can follow it when welds are present and counted.
  Print_OLI_Text(document, "%sSicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M1╬r = %.2lf",
                 Line_Prefix, r->gamma_M0, r->gamma_M1);
  if (r->Welds_Counted && weld) Print_OLI_Text(document, ",  └╬\\M2╬r = %.2lf", r->gamma_M2);
  return Print_Component_Factor_Tail(document, r->genormt);
}
