// Record routines of the column web panel in shear: clear, annex factors,
// sample, copy, text block and input echo.
#include <cstdio>

#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_print.h"
#include "zeklib/zekscan.h"

namespace {

// Stands first in a written block and is the newest version the reader accepts. A new group of
// fields needs a higher number here and its own version branch in the reader, or older blocks
// would be read past their end.
const int BLOCK_VERSION = 5;

// Profile_Record writer needs a writable profile (it escapes the name in place).
int Write_Profile_Copy(FILE *file, const Profile_Record *profile) {
  Profile_Record copy;
  Copy_Profile_Record(profile, &copy);
  return Write_Profile_Record(file, &copy);
}

// What a block before version 4 lacks, derived from what it holds.
void Derive_Old_Block(Gk1_Column_Web_Panel_Shear_Record *r) {
  // Runs after the last group is read, because it uses Profiles_Given, the column profile, d_st
  // and the web material. A block of version 1 or 2 holds no Profiles_Given, so the record's
  // initial 0 leads to the parametric branch.
  r->gamma_M2 = 1.25;
  r->Web_Plate_Welds_Counted = 0;
  r->Bolted = 0;
  r->Two_Sided = 0;
  if (r->Profiles_Given) {
    Profile_Record *c = &r->Column_Profile;
    // Silent check of the profile just read; the dimensions below are taken from it afterwards.
    Check_Profile_Record(c, nullptr, 0, "");
    r->t_wc = c->t_w;
    // One thickness and one width stand for both flanges: 10 mm and 14 mm give t_fc = 12 mm.
    r->t_fc = 0.5 * (c->t_fo + c->t_fu);
    r->b_fc = 0.5 * (c->b_fo + c->b_fu);
    r->d_c = c->d_w;
    r->h_c = c->h;
    // A rolled section counts the web over the full depth, a welded one only between the flanges.
    // With t_wc = 8, h_c = 300 and flanges of 15 mm this gives 2400 mm² or 8 * 270 = 2160 mm².
    r->A_vc = c->rolled ? r->t_wc * r->h_c : r->t_wc * (r->h_c - c->t_fo - c->t_fu);
    Copy_Steel_Material_Record(&c->material, &r->Web_Material);
  } else {
    // Without a profile the depth is estimated from the clear web: d_c = 200 and t_fc = 15 give
    // 240 + 30 = 270 mm.
    r->h_c = 1.2 * r->d_c + 2.0 * r->t_fc;
  }
  Init_Profile_IPE200(&r->Beam_Profile);
  // The beam flange takes the column flange's dimensions, not those of the IPE200 that fills the
  // beam profile.
  r->t_fb = r->t_fc;
  r->b_fb = r->b_fc;
  // The block holds no design values: those of the web thickness first.
  Calc_Steel_Material_Design_Values(&r->Web_Material, r->t_wc, nullptr, 0, "");
  // Needs the design values calculated just before; the beam flange gets the strength of the
  // column web.
  r->f_y_fb = r->Web_Material.design_fy;
  // Reverses d_st = h_b - t_fb, with t_fb equal to t_fc here: d_st = 190 and t_fc = 10 give h_b =
  // 200 mm, and from that h_r = 140 mm.
  r->h_b = r->t_fc + r->d_st;
  r->h_r = 0.7 * r->h_b;
}

// The column of a parametric input: dimensions, material and shear area.
void Print_Parametric_Column(const Gk1_Column_Web_Panel_Shear_Record *r, FILE *doc, int values,
                             int flange) {
  // A nonzero EC3_NAD_Version means the newer rules. A_vc is the same field under both; the switch
  // changes just its name and symbol in the text.
  const int newer = EC3_NAD_Version != 0;
  Print_OLI_Text(doc, "%s", Line_Prefix);
  Print_OLI_Text(doc, "Profilhöhe h╬\\c╬r = %.1lf mm, ", r->h_c);
  Print_OLI_Text(doc, "Steghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm, ", r->d_c);
  Print_OLI_Text(doc, "Stegdicke t╬\\wc╬r = %.1lf mm", r->t_wc);
  Print_OLI_Text(doc, "\n");
  // The flange dimensions appear when web plates are present or the caller asks for them.
  if (r->Web_Plate_Count > 0 || flange) {
    Print_OLI_Text(doc, "%sFlanschdicke t╬\\fc╬r = %.1lf mm", Line_Prefix, r->t_fc);
    Print_OLI_Text(doc, ", Flanschbreite b╬\\fc╬r = %.1lf mm\n", r->b_fc);
  }
  Print_Steel_Material_Line_Checked(&r->Web_Material, doc, 2, values, "");
  Print_OLI_Text(doc, "%s%sfläche ", Line_Prefix, newer ? "Steg" : "Schub");
  if (r->Web_Plate_Count > 0) Print_OLI_Text(doc, "(ohne Verstärkung) ");
  Print_OLI_Text(doc, "A╬\\%s╬r = %.1lf mm²\n", newer ? "wp" : "vc", r->A_vc);
}

void Print_Web_Plates(const Gk1_Column_Web_Panel_Shear_Record *r, FILE *doc, int values) {
  const int n = r->Web_Plate_Count;
  Print_OLI_Text(doc, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n", Line_Prefix, n,
                 n > 1 ? "e" : "");
  Indent_Component_Echo();
  Print_Plate_Record(&r->Web_Plate, doc, 96, values, "s");
  // A throat of 0.1 mm or less counts as no weld, and the whole weld line is left out.
  if (r->a_s > 0.1) {
    // A throat that reaches the plate thickness is reported as a butt weld. For a plate of 8 mm,
    // a_s = 5 is a fillet weld and a_s = 8 a full-penetration one; the 0.001 mm absorbs rounding.
    if (r->a_s < r->Web_Plate.t - 0.001)
      Print_OLI_Text(doc, "%sumlaufende Kehlnaht, Nahtdicke a╬\\s╬r = %.1lf mm", Line_Prefix,
                     r->a_s);
    else
      Print_OLI_Text(doc, "%sdurchgeschweißte Stumpfnaht", Line_Prefix);
    Print_OLI_Text(doc, ", Tragfähigkeit wird %sberücksichtigt",
                   r->Web_Plate_Welds_Counted ? "" : "nicht ");
    Print_OLI_Text(doc, "\n");
  }
  // The caller's values switch holds for the rest of the echo.
  if (EC3_NAD_Version && r->Web_Plate_Welds_Counted && r->Use_Filler_Metal)
    Print_Filler_Metal_Line(doc, r->Filler_Metal_User_Value, r->Filler_Metal_Index, r->f_u_FM,
                            values);
  // Pairs with the indent at the top. A return placed between the two would leave the rest of the
  // echo indented.
  Outdent_Component_Echo();
}

void Print_Stiffeners_And_Beam(const Gk1_Column_Web_Panel_Shear_Record *r, FILE *doc, int values) {
  Print_OLI_Text(doc, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n", Line_Prefix);
  Indent_Component_Echo();
  Print_Plate_Record(&r->Stiffener_Plate, doc, 97, values, "st");
  Print_OLI_Text(doc, "%sAbstand der Stegsteifen d╬\\st╬r = %.1lf mm\n", Line_Prefix, r->d_st);
  Outdent_Component_Echo();
  // The beam is described under the newer rules only. The return comes after the outdent, so the
  // indentation is already restored.
  if (!EC3_NAD_Version) return;
  Print_OLI_Text(doc, "%sTräger:\n", Line_Prefix);
  Indent_Component_Echo();
  // The profile and the single dimensions exclude each other; a value other than 0 or 1 leaves
  // just the heading.
  if (r->Profiles_Given == 1) {
    Print_Profile_Description(&r->Beam_Profile, doc, 1, values, 1);
  } else if (r->Profiles_Given == 0) {
    Print_OLI_Text(doc, "%s", Line_Prefix);
    Print_OLI_Text(doc, "Profilhöhe h╬\\b╬r = %.1lf mm, ", r->h_b);
    Print_OLI_Text(doc, "Flanschdicke t╬\\fb╬r = %.1lf mm, ", r->t_fb);
    Print_OLI_Text(doc, "Flanschbreite b╬\\fb╬r = %.1lf mm, ", r->b_fb);
    Print_OLI_Text(doc, "char. Streckgrenze f╬\\yb╬r = %.1lf", r->f_y_fb);
    Print_OLI_Text(doc, " N/mm²");
    Print_OLI_Text(doc, "\n");
  }
  Outdent_Component_Echo();
}

} // namespace

Gk1_Column_Web_Panel_Shear_Record *
Clear_Gk1_Column_Web_Panel_Shear_Result(Gk1_Column_Web_Panel_Shear_Record *record) {
  // Null is passed through, so the call can be chained. The inputs stay as they are.
  if (!record) return nullptr;
  record->V_wp_Rd = 0.0;
  return record;
}

void Update_Gk1_Column_Web_Panel_Shear_NAD_Factors(Gk1_Column_Web_Panel_Shear_Record *record) {
  if (!record) return;
  // The null arguments are factors this record has no field for.
  Take_Component_NAD_Factors(record->genormt, &record->gamma_M0, nullptr, &record->gamma_M2,
                             nullptr, nullptr);
  // Overwrites whatever steel the web plate had, whether or not genormt is set. Web_Material
  // therefore has to be final before this call.
  Copy_Steel_Material_Record(&record->Web_Material, &record->Web_Plate.material);
}

void Init_Gk1_Column_Web_Panel_Shear_Sample(Gk1_Column_Web_Panel_Shear_Record *record) {
  if (!record) return;
  Init_Gk1_Column_Web_Panel_Shear(record);
  Reset_Steel_Material_Record(&record->Web_Material);
  record->Profiles_Given = 1;
  Init_Profile_HE280A(&record->Column_Profile);
  record->h_c = record->Column_Profile.h;
  record->Bolted = 1;
  record->Two_Sided = 0;
  Init_Profile_IPE200(&record->Beam_Profile);
  // Runs silently and fills the dimensions from the two profiles. It has to precede the next line,
  // which reads h_b: the 200 mm of an IPE200 give h_r = 140 mm.
  Prepare_Gk1_Column_Web_Panel_Shear(record, nullptr, 0, nullptr);
  record->h_r = 0.7 * record->h_b;
  // The annex factors and the web plate's material, as a refresh gives them.
  Update_Gk1_Column_Web_Panel_Shear_NAD_Factors(record);
}

void Copy_Gk1_Column_Web_Panel_Shear(const Gk1_Column_Web_Panel_Shear_Record *source,
                                     Gk1_Column_Web_Panel_Shear_Record *destination) {
  if (!destination) return;
  // Through a copy, so that a record copied onto itself keeps its fields.
  Gk1_Column_Web_Panel_Shear_Record from;
  // Has to happen before the initialisation below, which would wipe the source when both pointers
  // are the same.
  if (source) from = *source;
  Gk1_Column_Web_Panel_Shear_Record *d = destination;
  // A field missing from the list below would end up at its default in the copy, so a new field of
  // the record needs a line here too.
  Init_Gk1_Column_Web_Panel_Shear(d);
  if (!source) return;
  const Gk1_Column_Web_Panel_Shear_Record *s = &from;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->gamma_M2 = s->gamma_M2;
  d->d_c = s->d_c;
  d->t_wc = s->t_wc;
  d->t_fc = s->t_fc;
  d->b_fc = s->b_fc;
  d->A_vc = s->A_vc;
  Copy_Steel_Material_Record(&s->Web_Material, &d->Web_Material);
  d->Stiffeners_Present = s->Stiffeners_Present;
  Copy_Plate_Record(&s->Stiffener_Plate, &d->Stiffener_Plate);
  d->d_st = s->d_st;
  d->Web_Plate_Count = s->Web_Plate_Count;
  Copy_Plate_Record(&s->Web_Plate, &d->Web_Plate);
  d->a_s = s->a_s;
  d->Profiles_Given = s->Profiles_Given;
  Copy_Profile_Record(&s->Column_Profile, &d->Column_Profile);
  d->Web_Plate_Welds_Counted = s->Web_Plate_Welds_Counted;
  d->Web_Plate_Weld_Method = s->Web_Plate_Weld_Method;
  d->Stiffener_Zone = s->Stiffener_Zone;
  d->Bolted = s->Bolted;
  d->Two_Sided = s->Two_Sided;
  Copy_Profile_Record(&s->Beam_Profile, &d->Beam_Profile);
  d->f_y_fb = s->f_y_fb;
  d->t_fb = s->t_fb;
  d->b_fb = s->b_fb;
  d->h_b = s->h_b;
  d->h_c = s->h_c;
  d->h_r = s->h_r;
  d->Use_Filler_Metal = s->Use_Filler_Metal;
  d->Filler_Metal_Index = s->Filler_Metal_Index;
  d->Filler_Metal_User_Value = s->Filler_Metal_User_Value;
  d->f_u_FM = s->f_u_FM;
  d->r_c = s->r_c;
}

int Write_Gk1_Column_Web_Panel_Shear(FILE *file, const Gk1_Column_Web_Panel_Shear_Record *record) {
  // A later failure returns at once and leaves a partly written block in the file.
  if (!file || !record) return 1;
  const Gk1_Column_Web_Panel_Shear_Record *r = record;
  if (fprintf(file, " %d\n", BLOCK_VERSION) < 0) return 1;
  // %lf writes six decimals, so a value comes back rounded to a millionth. The order of the groups
  // has to match the reader's.
  if (fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r->d_c, r->t_wc, r->t_fc, r->b_fc, r->A_vc,
              r->gamma_M0) < 0)
    return 1;
  // Two reserved values, always 0.
  if (fprintf(file, " %d %d %lf %lf %lf %lf\n", r->Stiffeners_Present, r->Web_Plate_Count, r->d_st,
              r->a_s, 0.0, 0.0) < 0)
    return 1;
  if (Write_Steel_Material_Record(file, &r->Web_Material)) return 1;
  if (Write_Plate_Record(file, &r->Stiffener_Plate)) return 1;
  if (Write_Plate_Record(file, &r->Web_Plate)) return 1;
  // Starts the part that version 2 added; the groups below follow in the order in which versions
  // 3, 4 and 5 added them.
  if (fprintf(file, " %d", r->genormt) < 0) return 1;
  if (fprintf(file, " %d\n", r->Profiles_Given) < 0) return 1;
  if (Write_Profile_Copy(file, &r->Column_Profile)) return 1;
  if (fprintf(file, " %lf %lf %lf %lf %lf %lf %d %d\n", r->h_c, r->h_r, r->f_y_fb, r->t_fb, r->b_fb,
              r->h_b, r->Bolted, r->Two_Sided) < 0)
    return 1;
  if (Write_Profile_Copy(file, &r->Beam_Profile)) return 1;
  if (fprintf(file, " %d %lf\n", r->Web_Plate_Welds_Counted, r->gamma_M2) < 0) return 1;
  if (fprintf(file, " %d %d %d %lf\n", r->Use_Filler_Metal, r->Filler_Metal_Index,
              r->Filler_Metal_User_Value, r->f_u_FM) < 0)
    return 1;
  return 0;
}

// The groups build on each other: a version 3 block is read through the first three branches and
// then completed by Derive_Old_Block. Fields the block does not hold, such as Stiffener_Zone and
// r_c, keep what the record had before. After a failure the record may be partly overwritten.
int Read_Gk1_Column_Web_Panel_Shear(FILE *file, Gk1_Column_Web_Panel_Shear_Record *record) {
  if (!file || !record) return 1;
  Gk1_Column_Web_Panel_Shear_Record *r = record;
  int v;
  if (fscanf(file, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, BLOCK_VERSION, 0)) return 1;
  // A version number above 9998 that passed the check is read like the current layout, with every
  // group.
  if (v > 9998) v = BLOCK_VERSION;
  if (v >= 1) {
    // The count alone is not enough: %lf also accepts "nan" and "inf", which All_Finite turns
    // away.
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf", &r->d_c, &r->t_wc, &r->t_fc, &r->b_fc, &r->A_vc,
               &r->gamma_M0) != 6 ||
        !All_Finite({r->d_c, r->t_wc, r->t_fc, r->b_fc, r->A_vc, r->gamma_M0}))
      return 1;
    // Read to keep the position in the file and checked like the rest, then dropped.
    double reserved[2];
    if (fscanf(file, "%d%d%lf%lf%lf%lf", &r->Stiffeners_Present, &r->Web_Plate_Count, &r->d_st,
               &r->a_s, &reserved[0], &reserved[1]) != 6 ||
        !All_Finite({r->d_st, r->a_s, reserved[0], reserved[1]}))
      return 1;
    if (Read_Steel_Material_Record(file, &r->Web_Material)) return 1;
    if (Read_Plate_Record(file, &r->Stiffener_Plate)) return 1;
    if (Read_Plate_Record(file, &r->Web_Plate)) return 1;
  }
  // A version 1 block leaves genormt at its initial value.
  if (v >= 2 && fscanf(file, "%d", &r->genormt) != 1) return 1;
  if (v >= 3) {
    if (fscanf(file, "%d", &r->Profiles_Given) != 1) return 1;
    if (Read_Profile_Record(file, &r->Column_Profile)) return 1;
  }
  if (v >= 4) {
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf%d%d", &r->h_c, &r->h_r, &r->f_y_fb, &r->t_fb, &r->b_fb,
               &r->h_b, &r->Bolted, &r->Two_Sided) != 8 ||
        !All_Finite({r->h_c, r->h_r, r->f_y_fb, r->t_fb, r->b_fb, r->h_b}))
      return 1;
    if (Read_Profile_Record(file, &r->Beam_Profile)) return 1;
    if (fscanf(file, "%d%lf", &r->Web_Plate_Welds_Counted, &r->gamma_M2) != 2 ||
        !All_Finite({r->gamma_M2}))
      return 1;
  }
  // A version 4 block ends before this group, so the filler metal fields keep their initial
  // values.
  if (v >= 5 && (fscanf(file, "%d%d%d%lf", &r->Use_Filler_Metal, &r->Filler_Metal_Index,
                        &r->Filler_Metal_User_Value, &r->f_u_FM) != 4 ||
                 !All_Finite({r->f_u_FM})))
    return 1;
  // Must stay last, since it builds on the groups read above and would otherwise be overwritten by
  // them.
  if (v < 4) Derive_Old_Block(r);
  return 0;
}

int Print_Gk1_Column_Web_Panel_Shear_Input(const Gk1_Column_Web_Panel_Shear_Record *record,
                                           FILE *document, int values, int flange) {
  if (!record || !document) return 0;
  const Gk1_Column_Web_Panel_Shear_Record *r = record;
  FILE *doc = document;
  const int newer = EC3_NAD_Version != 0;
  Print_OLI_Text(doc, "%sStütze:\n", Line_Prefix);
  Indent_Component_Echo();
  if (r->Profiles_Given == 1)
    Print_Profile_Description(&r->Column_Profile, doc, 1, values, 3);
  else if (r->Profiles_Given == 0)
    Print_Parametric_Column(r, doc, values, flange);
  Outdent_Component_Echo();
  if (r->Web_Plate_Count > 0) Print_Web_Plates(r, doc, values);
  if (r->Stiffeners_Present) Print_Stiffeners_And_Beam(r, doc, values);
  if (newer) {
    Print_OLI_Text(doc, "%s%s Verbindung: Hebelarm ", Line_Prefix,
                   r->Bolted ? "geschraubte" : "geschweißte");
    // The lever arm follows the connection: h_r when bolted, the stiffener distance d_st when
    // welded.
    if (r->Bolted)
      Print_OLI_Text(doc, "h╬\\r╬r = %.1lf mm", r->h_r);
    else
      Print_OLI_Text(doc, "z╬\\wp╬r = %.1lf mm", r->d_st);
    Print_OLI_Text(doc, "\n");
    if (r->Stiffeners_Present)
      Print_OLI_Text(doc, "%s%sseitige Anschlusskonfiguration\n", Line_Prefix,
                     r->Two_Sided ? "zwei" : "ein");
  }
  Print_OLI_Text(doc, "%sSicherheitsbeiwert:  └╬\\M0╬r = %.2lf", Line_Prefix, r->gamma_M0);
  // γM2 is named only where the web-plate welds can enter the result: newer rules, at least one
  // plate, welds counted and a throat present.
  if (newer && r->Web_Plate_Count > 0 && r->Web_Plate_Welds_Counted && r->a_s > 0.01)
    Print_OLI_Text(doc, ",  └╬\\M2╬r = %.2lf", r->gamma_M2);
  return Print_Component_Factor_Tail(doc, r->genormt);
}
