// Record routines of component 19: clear, annex factors, sample, copy, the
// versioned text block and the input echo.
#include <cstring>

#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_print.h"
#include "zeklib/zekscan.h"

// Zeroes the three result fields and leaves the inputs alone, so the same record can be computed
// again. Handing the pointer back lets the call stand inside an expression.
Gk19_Weld_Record *Clear_Gk19_Weld_Result(Gk19_Weld_Record *r) {
  if (!r) return nullptr;
  r->F_w_Rd_Sum = 0.0;
  r->f1w_d = r->f2w_d = 0.0;
  return r;
}

// Asks for γM2 alone. The null pointers stand for the factors this component has no field for.
void Update_Gk19_Weld_NAD_Factors(Gk19_Weld_Record *r) {
  if (r) Take_Component_NAD_Factors(r->genormt, nullptr, nullptr, &r->gamma_M2, nullptr, nullptr);
}

void Init_Gk19_Weld_Sample(Gk19_Weld_Record *r) {
  if (!r) return;
  // The full initialisation has to come first. It would otherwise wipe the preset weld, plates and
  // method set below.
  Init_Gk19_Weld(r);
  Init_Weld_Record_Preset(&r->Weld);
  r->Weld_Side = 0;
  r->Plate_1.t = 13.0;
  Reset_Steel_Material_Record(&r->Plate_1.material);
  r->Plate_2.t = 20.0;
  Reset_Steel_Material_Record(&r->Plate_2.material);
  r->Directional_Method = 0;
  // Done last because it reads genormt, which the initialisation above has set by then.
  Update_Gk19_Weld_NAD_Factors(r);
}

// Source and destination must be different records, because the destination is initialised before
// the source is read. The results F_w_Rd_Sum, f1w_d and f2w_d are not copied, so a copy has to be
// computed anew.
void Copy_Gk19_Weld(const Gk19_Weld_Record *s, Gk19_Weld_Record *d) {
  if (!d) return;
  Init_Gk19_Weld(d);
  if (!s) return;
  d->genormt = s->genormt;
  d->gamma_M2 = s->gamma_M2;
  Copy_Weld_Record(&s->Weld, &d->Weld);
  Copy_Plate_Record(&s->Plate_1, &d->Plate_1);
  Copy_Plate_Record(&s->Plate_2, &d->Plate_2);
  d->Weld_Side = s->Weld_Side;
  d->With_Filler_Plate = s->With_Filler_Plate;
  d->t_p = s->t_p;
  d->Directional_Method = s->Directional_Method;
  d->Angle_Connection = s->Angle_Connection;
  Copy_Profile_Record(&s->Angle_Profile, &d->Angle_Profile);
  d->Connected_Leg = s->Connected_Leg;
  d->Throat_Check_Only = s->Throat_Check_Only;
}

// The order of the groups is the file format and must match Read_Gk19_Weld item by item. Results
// and Throat_Check_Only are not stored. A failure part way through leaves an incomplete block in
// the file.
int Write_Gk19_Weld(FILE *f, const Gk19_Weld_Record *r) {
  if (!f || !r) return 1;
  if (fprintf(f, " %d\n", GK19_BLOCK_VERSION) < 0) return 1;
  if (fprintf(f, " %lf %d %d %lf\n", r->gamma_M2, r->Weld_Side, r->With_Filler_Plate, r->t_p) < 0)
    return 1;
  if (Write_Weld_Record(f, &r->Weld)) return 1;
  if (Write_Plate_Record(f, &r->Plate_1)) return 1;
  if (Write_Plate_Record(f, &r->Plate_2)) return 1;
  // No line break here: the next call continues the same line. The reader skips white space, so
  // only the order of the numbers matters.
  if (fprintf(f, " %d %d", r->genormt, r->Directional_Method) < 0) return 1;
  if (fprintf(f, " %d %d\n", r->Angle_Connection, r->Connected_Leg) < 0) return 1;
  return Write_Profile_Record(f, &r->Angle_Profile) ? 1 : 0;
}

// Each version adds its fields after those of the version before, so an older block simply ends
// earlier. Fields it lacks keep the values the caller had in the record, which should therefore be
// initialised first. After a return of 1 the record may be partly overwritten.
int Read_Gk19_Weld(FILE *f, Gk19_Weld_Record *r) {
  if (!f || !r) return 1;
  int v = 0;
  if (fscanf(f, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, GK19_BLOCK_VERSION, 0)) return 1;
  // Version numbers from 9999 up that pass the check are read as the current layout, with all
  // groups.
  if (v > 9998) v = GK19_BLOCK_VERSION;
  if (v >= 1) {
    // fscanf accepts "nan" and "inf" as numbers, so counting the four fields is not enough and the
    // two doubles are tested as well.
    if (fscanf(f, "%lf%d%d%lf", &r->gamma_M2, &r->Weld_Side, &r->With_Filler_Plate, &r->t_p) != 4 ||
        !All_Finite({r->gamma_M2, r->t_p}))
      return 1;
    if (Read_Weld_Record(f, &r->Weld)) return 1;
    if (Read_Plate_Record(f, &r->Plate_1)) return 1;
    if (Read_Plate_Record(f, &r->Plate_2)) return 1;
  }
  if (v >= 2 && fscanf(f, "%d", &r->genormt) != 1) return 1;
  if (v >= 3 && fscanf(f, "%d", &r->Directional_Method) != 1) return 1;
  if (v >= 4) {
    if (fscanf(f, "%d%d", &r->Angle_Connection, &r->Connected_Leg) != 2) return 1;
    if (Read_Profile_Record(f, &r->Angle_Profile)) return 1;
  }
  return 0;
}

int Print_Gk19_Weld_Input(const Gk19_Weld_Record *r, FILE *doc, int with_values) {
  if (!r || !doc) return 0;
  const char *p = Line_Prefix;
  // Only the newer rules know welds between high-strength parts.
  const Steel_Material_Record *second =
      r->Angle_Connection ? &r->Angle_Profile.material : &r->Plate_2.material;
  // Both joined parts must be high-strength; one ordinary steel part is enough to turn this off.
  // For an angle connection the second part's strength comes from the profile, since Plate_2 is
  // not used then.
  const int high_strength = EC3_NAD_Version != 0 &&
                            Is_High_Strength_fy(r->Plate_1.material.design_fy) &&
                            Is_High_Strength_fy(second->design_fy);
  Print_OLI_Text(doc, "%sSchweißnaht:\n", p);
  Indent_Component_Echo();
  Print_Weld_Record_Filtered(&r->Weld, r->Weld_Side, r->With_Filler_Plate, high_strength, doc,
                             with_values, 2);
  Outdent_Component_Echo();
  Print_OLI_Text(doc, "%sVerbindungsbleche:\n", p);
  Indent_Component_Echo();
  Print_OLI_Text(doc, "%sBlech 1:  ", p);
  Print_Plate_Record(&r->Plate_1, doc, 67, with_values, "1");
  if (r->Angle_Connection) {
    Print_OLI_Text(doc, "%seinschenkliger Anschluss eines Winkelprofils (Blech 2)", p);
    Print_OLI_Text(doc, ":\n");
    Indent_Component_Echo();
    Print_Profile_Description(&r->Angle_Profile, doc, 1, 0, 3);
    const Profile_Record &a = r->Angle_Profile;
    // With equal legs the leg number would tell the reader nothing. A 100 x 65 angle gets the
    // line, a 100 x 100 angle does not.
    if (a.h - a.b_fo > 0.01 || a.b_fo - a.h > 0.01)
      Print_OLI_Text(doc, "%sAnschluss des Winkelschenkels %d\n", p, r->Connected_Leg);
    Outdent_Component_Echo();
  } else {
    Print_OLI_Text(doc, "%sBlech 2:  ", p);
    Print_Plate_Record(&r->Plate_2, doc, 67, with_values, "2");
  }
  Outdent_Component_Echo();
  if (r->Weld.type == WELD_FILLET && r->With_Filler_Plate && r->t_p > 0.1)
    Print_OLI_Text(doc, "%sFutterblech mit t╬\\p╬r = %.1lf mm\n", p, r->t_p);
  // Both texts take exactly one string argument, the prefix. The line is dropped for a pure throat
  // check, which yields no resistance by either method.
  if (!r->Throat_Check_Only)
    Print_OLI_Text(doc,
                   r->Directional_Method ? "%srichtungsbezogenes Verfahren\n"
                                         : "%svereinfachtes Verfahren\n",
                   p);
  Print_OLI_Text(doc, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf", p, r->gamma_M2);
  // The factor line above is still open; the tail routine continues it, and its status becomes the
  // result.
  return Print_Component_Factor_Tail(doc, r->genormt);
}
