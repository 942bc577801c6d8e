// Record routines of basic component 6, the flange cleat in bending:
// clear, partial factors, sample, copy, the versioned text block and the
// echo of the inputs into the output list.
#include <cstdio>

#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_print.h"
#include "stahl_ec3/profile/profile_samples.h"

// Sets just the two results to zero and leaves the inputs as they are. The same pointer comes back
// so that the call can be nested in another expression; null gives null.
Gk6_Flange_Cleat_Bending_Record *
Clear_Gk6_Flange_Cleat_Bending_Result(Gk6_Flange_Cleat_Bending_Record *r) {
  if (!r) return nullptr;
  r->F_a_Rd = 0.0;
  r->l_eff = 0.0;
  return r;
}

// The null arguments stand at the positions of partial factors this record has no field for. The
// argument order therefore matters: gamma_M7 goes in last.
void Update_Gk6_Flange_Cleat_Bending_NAD_Factors(Gk6_Flange_Cleat_Bending_Record *r) {
  if (r)
    Take_Component_NAD_Factors(r->genormt, &r->gamma_M0, nullptr, &r->gamma_M2, nullptr,
                               &r->gamma_M7);
}

// Builds a complete example record. Profile_Given and the angle profile are set before the
// preparation runs; width, gap, edge distance, flange thickness, bolt and partial factors follow
// afterwards, so the preparation sees them as Init left them. Its return value is not used.
void Init_Gk6_Flange_Cleat_Bending_Sample(Gk6_Flange_Cleat_Bending_Record *r) {
  if (!r) return;
  Init_Gk6_Flange_Cleat_Bending(r);
  Reset_Steel_Material_Record(&r->Angle_Material);
  r->Profile_Given = 1;
  Init_Profile_Sample_Unequal_Angle(&r->Angle_Profile);
  Prepare_Gk6_Flange_Cleat_Bending(r, nullptr, 0, nullptr);
  r->b_a = 260.0;
  r->g_a = r->Angle_Profile.t_w / 2.0; // half the thickness of leg 2
  r->e_1 = 40.0;
  r->t_fc = 13.0;
  Set_Bolt_Record_Defaults(&r->Bolt);
  Update_Gk6_Flange_Cleat_Bending_NAD_Factors(r);
}

// Source and destination must be two different records, because d is initialised before s is read.
// A null source leaves d at its defaults. The results F_a_Rd and l_eff are not copied, and a field
// added to the record has to be added here too, or the copy silently keeps its default.
void Copy_Gk6_Flange_Cleat_Bending(const Gk6_Flange_Cleat_Bending_Record *s,
                                   Gk6_Flange_Cleat_Bending_Record *d) {
  if (!d) return;
  Init_Gk6_Flange_Cleat_Bending(d);
  if (!s) return;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->gamma_M2 = s->gamma_M2;
  d->gamma_M7 = s->gamma_M7;
  d->t_1a = s->t_1a;
  d->l_1a = s->l_1a;
  d->t_2a = s->t_2a;
  d->r_a = s->r_a;
  d->b_a = s->b_a;
  d->g_a = s->g_a;
  Copy_Steel_Material_Record(&s->Angle_Material, &d->Angle_Material);
  Copy_Bolt_Record(&s->Bolt, &d->Bolt);
  d->t_fc = s->t_fc;
  d->e_1 = s->e_1;
  d->Profile_Given = s->Profile_Given;
  Copy_Profile_Record(&s->Angle_Profile, &d->Angle_Profile);
  d->Leg_Bending_Check = s->Leg_Bending_Check;
  d->Alternative_Method = s->Alternative_Method;
}

// The order of the groups is the file format and must match Read_Gk6_Flange_Cleat_Bending item by
// item. The leading blanks separate each number from whatever was written before. The first failed
// write ends the routine with 1, and the text written up to then stays in the file.
int Write_Gk6_Flange_Cleat_Bending(FILE *f, const Gk6_Flange_Cleat_Bending_Record *r) {
  if (!f || !r) return 1;
  if (fprintf(f, " %d\n", GK6_BLOCK_VERSION) < 0) return 1;
  if (fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->r_a, r->b_a, r->t_1a, r->l_1a,
              r->t_2a, r->g_a, r->gamma_M0, r->gamma_M2, r->e_1) < 0)
    return 1;
  if (Write_Bolt_Record(f, &r->Bolt)) return 1;
  if (Write_Steel_Material_Record(f, &r->Angle_Material)) return 1;
  // These three values joined the block in versions 2, 3 and 4, which is why they stand here and
  // not beside the other dimensions and factors.
  if (fprintf(f, " %d %lf %d\n", r->genormt, r->t_fc, r->Profile_Given) < 0) return 1;
  if (Write_Profile_Record(f, &r->Angle_Profile)) return 1;
  return fprintf(f, " %lf %d %d\n", r->gamma_M7, r->Leg_Bending_Check, r->Alternative_Method) < 0;
}

// Fields newer than the version found in the file are not touched, so the caller should pass an
// initialised record. A version 3 block, for example, delivers genormt and t_fc but leaves
// Profile_Given, gamma_M7 and both method switches as they were. On failure the groups read so far
// remain in the record.
int Read_Gk6_Flange_Cleat_Bending(FILE *f, Gk6_Flange_Cleat_Bending_Record *r) {
  if (!f || !r) return 1;
  int v;
  if (fscanf(f, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, GK6_BLOCK_VERSION, 0)) return 1;
  // A version below 1 that passes the check counts as an empty block: success, with nothing
  // stored.
  if (v < 1) return 0;
  if (fscanf(f, "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->r_a, &r->b_a, &r->t_1a, &r->l_1a, &r->t_2a,
             &r->g_a, &r->gamma_M0, &r->gamma_M2, &r->e_1) != 9)
    return 1;
  if (Read_Bolt_Record(f, &r->Bolt)) return 1;
  if (Read_Steel_Material_Record(f, &r->Angle_Material)) return 1;
  if (v >= 2 && fscanf(f, "%d", &r->genormt) != 1) return 1;
  if (v >= 3 && fscanf(f, "%lf", &r->t_fc) != 1) return 1;
  if (v >= 4) {
    if (fscanf(f, "%d", &r->Profile_Given) != 1) return 1;
    if (Read_Profile_Record(f, &r->Angle_Profile)) return 1;
  }
  if (v >= 5 && fscanf(f, "%lf", &r->gamma_M7) != 1) return 1;
  if (v >= 6 && fscanf(f, "%d", &r->Leg_Bending_Check) != 1) return 1;
  if (v >= 7 && fscanf(f, "%d", &r->Alternative_Method) != 1) return 1;
  return 0;
}

// Each indent call needs its outdent, since the indentation outlives this routine.
int Print_Gk6_Flange_Cleat_Bending_Input(const Gk6_Flange_Cleat_Bending_Record *r, FILE *doc,
                                         int values) {
  if (!r || !doc) return 0;
  Print_OLI_Text(doc, "%sFlanschwinkel:\n", Line_Prefix);
  Indent_Component_Echo();
  if (r->Profile_Given) {
    Print_Profile_Description(&r->Angle_Profile, doc, 1, values, 1);
  } else {
    Print_OLI_Text(doc,
                   "%sSchenkel 1 an der Stütze:  Schenkeldicke t╬\\1a╬r = %.1lf mm,  "
                   "Schenkellänge l╬\\1a╬r = %.1lf mm\n",
                   Line_Prefix, r->t_1a, r->l_1a);
    Print_OLI_Text(doc, "%sSchenkel 2 am Träger:  Schenkeldicke t╬\\2a╬r = %.1lf mm\n", Line_Prefix,
                   r->t_2a);
    Print_OLI_Text(doc, "%sAusrundungsradius r╬\\a╬r = %.1lf mm\n", Line_Prefix, r->r_a);
  }
  Print_OLI_Text(doc, "%sBreite des Flanschwinkels b╬\\a╬r = %.1lf mm\n", Line_Prefix, r->b_a);
  // With a profile the separate material line is left out.
  if (!r->Profile_Given) Print_Steel_Material_Line_Checked(&r->Angle_Material, doc, 0, values, "");
  Outdent_Component_Echo();

  Print_OLI_Text(doc, "%sAbstand des Trägerkopfes vom Stützenflansch g╬\\a╬r = %.1lf mm\n",
                 Line_Prefix, r->g_a);
  // A thickness up to 0.1 mm counts as not given and is not echoed.
  if (r->t_fc > 0.1)
    Print_OLI_Text(doc, "%sDicke des Stützenflanschs t╬\\fc╬r = %.1lf mm\n", Line_Prefix, r->t_fc);
  Print_OLI_Text(doc, "%sVerbindungsmittel:\n", Line_Prefix);
  Indent_Component_Echo();
  // No line break here: the bolt description continues the same line.
  Print_OLI_Text(doc, "%sSchrauben, ", Line_Prefix);
  Print_Bolt_Record(&r->Bolt, -1, 6, doc, values);
  Outdent_Component_Echo();
  Print_OLI_Text(doc, "%sAbstand der Schraubenreihe (im Schenkel 1) vom Rand e╬\\1╬r = %.1lf mm\n",
                 Line_Prefix, r->e_1);
  Print_OLI_Text(doc, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n",
                 Line_Prefix, r->Alternative_Method ? "alternativen " : "Standard-");
  // The line stays open for Print_Component_Factor_Tail, whose status becomes the result.
  Print_OLI_Text(doc,
                 "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf,  "
                 "└╬\\M7╬r = %.2lf",
                 Line_Prefix, r->gamma_M0, r->gamma_M2, r->gamma_M7);
  return Print_Component_Factor_Tail(doc, r->genormt);
}
