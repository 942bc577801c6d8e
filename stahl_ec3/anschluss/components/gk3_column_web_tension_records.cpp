// Record routines of the column web in transverse tension: clear, factor
// refresh, sample, copy, the versioned text block and the echo of the
// inputs into the output list.
#include <cstdio>

#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_print.h"

namespace {

// Moves a column web tension record between memory, a text block and the output list, and prepares
// it by clearing, factor refresh, sample values and copying. Write_Block and Read_Block form a
// pair that must agree value for value, with the version number at the head telling the reader how
// far the block extends. The public write and read routines only guard against null before calling
// them. The echo goes through Print_Column for the column part and adds beam, plates, stiffeners
// and factors itself. Printing relies on the shared Line_Prefix and on EC3_NAD_Version, which
// switches symbols and the filler metal line.
const int BLOCK_VERSION = 7;

typedef Gk3_Column_Web_Tension_Record Record;

// A weld whose filler metal and gamma_M2 the echo shows.
int Weld_Present(const Record *r) {
  // The throat a_b counts whether or not the connection is bolted, while a_s needs a web plate and
  // a_st needs stiffeners. The sample record, bolted with a_b = 7.0, therefore yields 1 and its
  // echo shows gamma_M2.
  return (r->Web_Plate_Count > 0 && r->a_s > 0.01) || r->a_b > 0.01 ||
         (r->Stiffeners_Present && r->a_st > 0.1);
}

// Stops at the first failed write, so a return of 1 can leave a partial block in the file. Values
// are separated by blanks or line ends, which the reader's number formats skip alike. The plain
// %lf keeps six decimals, so anything finer is lost in a round trip.
int Write_Block(FILE *f, const Record *r) {
  // The version comes first because the reader decides from it which later groups exist. New
  // values belong at the end, with BLOCK_VERSION raised and a matching version branch in
  // Read_Block.
  if (fprintf(f, " %d\n", BLOCK_VERSION) < 0) return 1;
  // The constants 0.0 and 0 fill slots that Read_Block reads into its reserved variables. Dropping
  // one would shift the values after it.
  if (fprintf(f, " %lf %lf %lf %lf %lf %lf %d %lf %d\n", r->d_c, r->t_wc, r->A_vc, r->gamma_M0,
              r->beta, 0.0, r->Web_Plate_Count, r->a_s, 0) < 0)
    return 1;
  if (fprintf(f, " %d %lf %lf %lf %lf %lf\n", r->Bolted, r->t_fb, r->a_b, r->t_fc, r->s_c,
              r->l_eff_Gk4) < 0)
    return 1;
  if (Write_Steel_Material_Record(f, &r->Web_Material)) return 1;
  if (Write_Plate_Record(f, &r->Web_Plate)) return 1;
  if (fprintf(f, " %d", r->genormt) < 0) return 1;
  if (fprintf(f, " %d\n", r->Profiles_Given) < 0) return 1;
  if (Write_Profile_Record(f, &r->Column_Profile)) return 1;
  if (Write_Plate_Record(f, &r->Stiffener_Plate)) return 1;
  if (fprintf(f, " %d %lf\n", r->Stiffeners_Present, 0.0) < 0) return 1;
  if (fprintf(f, " %d %lf", r->Welds_Checked, r->gamma_M2) < 0) return 1;
  if (fprintf(f, " %lf %lf", r->c_st, r->a_st) < 0) return 1;
  return fprintf(f, " %d %d %d %lf\n", r->Use_Filler_Metal, r->Filler_Metal_Index,
                 r->Filler_Metal_User_Value, r->f_u_FM) < 0;
}

// Fills the record as it goes. On a return of 1 the fields read so far are already overwritten,
// and groups newer than the block's version keep what the caller had in them. A version 4 block,
// for example, ends after the column profile, so the stiffener, weld and filler metal fields stay
// as they were; initialise the record beforehand.
int Read_Block(FILE *f, Record *r) {
  int v;
  if (fscanf(f, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, BLOCK_VERSION, 0)) return 1;
  // A number above 9998 that passes the check is read with the current layout, so 9999 is handled
  // as 7.
  if (v > 9998) v = BLOCK_VERSION;
  // Zero or a negative version counts as success with no further values read; the record stays
  // unchanged.
  if (v <= 0) return 0;
  double reserved;
  int reserved_int;
  if (fscanf(f, "%lf%lf%lf%lf%lf%lf%d%lf", &r->d_c, &r->t_wc, &r->A_vc, &r->gamma_M0, &r->beta,
             &reserved, &r->Web_Plate_Count, &r->a_s) != 8)
    return 1;
  // The trailing reserved integer of the first line came with version 2.
  if (v >= 2 && fscanf(f, "%d", &reserved_int) != 1) return 1;
  if (fscanf(f, "%d%lf%lf%lf%lf%lf", &r->Bolted, &r->t_fb, &r->a_b, &r->t_fc, &r->s_c,
             &r->l_eff_Gk4) != 6)
    return 1;
  if (Read_Steel_Material_Record(f, &r->Web_Material)) return 1;
  if (Read_Plate_Record(f, &r->Web_Plate)) return 1;
  // From here on the groups are cumulative: each test adds what that version appended, so the
  // order of the branches must follow the order in Write_Block.
  if (v >= 3 && fscanf(f, "%d", &r->genormt) != 1) return 1;
  if (v >= 4) {
    if (fscanf(f, "%d", &r->Profiles_Given) != 1) return 1;
    if (Read_Profile_Record(f, &r->Column_Profile)) return 1;
  }
  if (v >= 5) {
    if (Read_Plate_Record(f, &r->Stiffener_Plate)) return 1;
    if (fscanf(f, "%d%lf", &r->Stiffeners_Present, &reserved) != 2) return 1;
  }
  if (v >= 6) {
    if (fscanf(f, "%d%lf", &r->Welds_Checked, &r->gamma_M2) != 2) return 1;
    if (fscanf(f, "%lf%lf", &r->c_st, &r->a_st) != 2) return 1;
  }
  if (v >= 7 && fscanf(f, "%d%d%d%lf", &r->Use_Filler_Metal, &r->Filler_Metal_Index,
                       &r->Filler_Metal_User_Value, &r->f_u_FM) != 4)
    return 1;
  return 0;
}

void Print_Column(const Record *r, FILE *doc, int with_values, int with_beam) {
  Print_OLI_Text(doc, "%sStütze:\n", Line_Prefix);
  // Must stay paired with the outdent at the end of the function; an early return in between would
  // skip it.
  Indent_Component_Echo();
  if (r->Profiles_Given) {
    Print_Profile_Description(&r->Column_Profile, doc, 1, with_values, 1);
  } else {
    Print_OLI_Text(doc, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", Line_Prefix,
                   r->d_c);
    Print_OLI_Text(doc, "%sStegdicke t╬\\wc╬r = %.1lf mm\n", Line_Prefix, r->t_wc);
    // A bolted connection takes its width from l_eff_Gk4, so flange thickness and root are shown
    // for it only when the beam is requested too.
    if (!r->Bolted || with_beam) {
      Print_OLI_Text(doc, "%sFlanschdicke t╬\\fc╬r = %.1lf mm\n", Line_Prefix, r->t_fc);
      Print_OLI_Text(
          doc, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n",
          Line_Prefix, r->s_c);
    }
    Print_Steel_Material_Line_Checked(&r->Web_Material, doc, 0, with_values, "");
    const int newer = EC3_NAD_Version != 0;
    // One output line is built by up to three calls: only the first carries the prefix and only
    // the last the line end. With EC3_NAD_Version 0 it reads Schubfläche with index vc, otherwise
    // Stegfläche with index wp.
    Print_OLI_Text(doc, "%s%sfläche ", Line_Prefix, newer ? "Steg" : "Schub");
    if (r->Web_Plate_Count > 0) Print_OLI_Text(doc, "(ohne Verstärkung) ");
    Print_OLI_Text(doc, "A╬\\%s╬r = %.1lf mm²\n", newer ? "wp" : "vc", r->A_vc);
  }
  if (r->Bolted)
    Print_OLI_Text(doc,
                   "%seffektive Stegbreite aus Querzug b╬\\eff,t,wc╬r = %.1lf mm  (i.A. "
                   "▓l╬\\eff╬r aus Grundkomponente 4)\n",
                   Line_Prefix, r->l_eff_Gk4);
  Outdent_Component_Echo();
}

} // namespace

Gk3_Column_Web_Tension_Record *
Clear_Gk3_Column_Web_Tension_Result(Gk3_Column_Web_Tension_Record *record) {
  if (!record) return nullptr;
  record->b_eff_t_wc = 0.0;
  record->F_t_wc_Rd = 0.0;
  return record;
}

void Update_Gk3_Column_Web_Tension_NAD_Factors(Gk3_Column_Web_Tension_Record *record) {
  if (!record) return;
  Take_Component_NAD_Factors(record->genormt, &record->gamma_M0, nullptr, &record->gamma_M2,
                             nullptr, nullptr);
  // Runs even when genormt is 0, so a steel set separately on the web plate is replaced here.
  Copy_Steel_Material_Record(&record->Web_Material, &record->Web_Plate.material);
}

void Init_Gk3_Column_Web_Tension_Sample(Gk3_Column_Web_Tension_Record *record) {
  if (!record) return;
  Init_Gk3_Column_Web_Tension(record);
  Reset_Steel_Material_Record(&record->Web_Material);
  record->Profiles_Given = 1;
  Init_Profile_HE280A(&record->Column_Profile);
  // The profile must be in place and Profiles_Given set before this call, because it takes the
  // column values from the profile. The status is not used, and the connection values below are
  // assigned afterwards, so this call does not see them.
  Prepare_Gk3_Column_Web_Tension(record, nullptr, 0, nullptr);
  record->Bolted = 1;
  record->l_eff_Gk4 = 100.0;
  record->t_fb = 10.0;
  record->a_b = 7.0;
  record->beta = 1.0;
  // Comes last so that the web plate receives the web material as it stands after the preparation.
  Update_Gk3_Column_Web_Tension_NAD_Factors(record);
}

void Copy_Gk3_Column_Web_Tension(const Gk3_Column_Web_Tension_Record *source,
                                 Gk3_Column_Web_Tension_Record *destination) {
  if (!destination) return;
  // Runs before the source is looked at, so a null source leaves a default record. Source and
  // destination must be different records, otherwise the defaults would overwrite the values to be
  // copied. The results also get their starting values here.
  Init_Gk3_Column_Web_Tension(destination);
  if (!source) return;
  const Record *s = source;
  Record *d = destination;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->d_c = s->d_c;
  d->t_wc = s->t_wc;
  d->A_vc = s->A_vc;
  d->beta = s->beta;
  Copy_Steel_Material_Record(&s->Web_Material, &d->Web_Material);
  d->Bolted = s->Bolted;
  d->t_fb = s->t_fb;
  d->a_b = s->a_b;
  d->t_fc = s->t_fc;
  d->s_c = s->s_c;
  d->l_eff_Gk4 = s->l_eff_Gk4;
  d->Stiffeners_Present = s->Stiffeners_Present;
  Copy_Plate_Record(&s->Stiffener_Plate, &d->Stiffener_Plate);
  d->Web_Plate_Count = s->Web_Plate_Count;
  // Brings the plate's own steel along as stored; the web material is not forced onto it until the
  // factors are next updated.
  Copy_Plate_Record(&s->Web_Plate, &d->Web_Plate);
  d->a_s = s->a_s;
  d->Profiles_Given = s->Profiles_Given;
  Copy_Profile_Record(&s->Column_Profile, &d->Column_Profile);
  d->Welds_Checked = s->Welds_Checked;
  d->Weld_Method = s->Weld_Method;
  d->gamma_M2 = s->gamma_M2;
  d->c_st = s->c_st;
  d->a_st = s->a_st;
  d->Use_Filler_Metal = s->Use_Filler_Metal;
  d->Filler_Metal_Index = s->Filler_Metal_Index;
  d->Filler_Metal_User_Value = s->Filler_Metal_User_Value;
  d->f_u_FM = s->f_u_FM;
}

int Write_Gk3_Column_Web_Tension(FILE *file, const Gk3_Column_Web_Tension_Record *record) {
  if (!file || !record) return 1;
  return Write_Block(file, record);
}

int Read_Gk3_Column_Web_Tension(FILE *file, Gk3_Column_Web_Tension_Record *record) {
  if (!file || !record) return 1;
  return Read_Block(file, record);
}

// The order of the calls is the order of the printed lines. Nothing in the record is changed, and
// the statuses of the earlier texts are dropped in favour of the last one.
int Print_Gk3_Column_Web_Tension_Input(const Gk3_Column_Web_Tension_Record *record, FILE *document,
                                       int with_values, int with_beam) {
  if (!record || !document) return 0;
  const Record *r = record;
  Print_OLI_Text(document,
                 r->Bolted ? "%s╬Hgeschraubte Verbindung\n" : "%s╬Hgeschweißte Verbindung\n",
                 Line_Prefix);
  Print_Column(r, document, with_values, with_beam);
  if (!r->Bolted || with_beam) {
    Print_OLI_Text(document, "%sTräger:\n", Line_Prefix);
    Indent_Component_Echo();
    Print_OLI_Text(document, "%sFlanschdicke t╬\\fb╬r = %.1lf mm\n", Line_Prefix, r->t_fb);
    Print_OLI_Text(document,
                   "%sSchweißnaht zwischen Trägerzug- und Stützenflansch a╬\\b╬r = %.1lf mm\n",
                   Line_Prefix, r->a_b);
    Outdent_Component_Echo();
  }
  if (r->Web_Plate_Count > 0)
    Print_Column_Web_Plates_Input(document, r->Web_Plate_Count, &r->Web_Plate, r->a_s, with_values);
  if (r->Stiffeners_Present)
    Print_Column_Web_Stiffeners_Input(document, &r->Stiffener_Plate, nullptr, r->c_st, r->a_st, 0.0,
                                      with_values);
  Print_OLI_Text(
      document, "%sÜbertragungsparameter durch den Einfluss des Stützenstegfelds ╗╬\\j╬r = %.2lf\n",
      Line_Prefix, r->beta);
  const int weld = Weld_Present(r);
  // The filler metal appears only if a weld is present, the newer rules apply and its use is
  // switched on; with EC3_NAD_Version 0 the switch has no effect on the echo.
  if (weld && EC3_NAD_Version != 0 && r->Use_Filler_Metal)
    Print_Filler_Metal_Line(document, r->Filler_Metal_User_Value, r->Filler_Metal_Index, r->f_u_FM,
                            with_values);
  // Left without a line end on purpose: gamma_M2 is appended to the same line when a weld is
  // present, and the tail call follows on from there.
  Print_OLI_Text(document, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", Line_Prefix,
                 r->gamma_M0);
  if (weld) Print_OLI_Text(document, ",  └╬\\M2╬r = %.2lf", r->gamma_M2);
  return Print_Component_Factor_Tail(document, r->genormt);
}
