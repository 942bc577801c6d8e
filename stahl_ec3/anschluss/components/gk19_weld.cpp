// EN 1993-1-8, Table 6.1; welds to 4.5.3, the directional method 4.5.3.2
// Basic component 19, welds: one weld between two plates or a plate and an
// angle leg, by the simplified method (F_w,Rd per unit length and over the
// weld length) or the directional method (f1w,d, f2w,d), with the throat
// check of fillet welds through filler plates.
#include "stahl_ec3/anschluss/components/gk19_weld.h"

#include <cstring>

#include "material/safety.h"
#include "material/welded_connection.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"

namespace {

// Thickness of the welded leg of the angle.
double Connected_Leg_Thickness(const Gk19_Weld_Record *r) {
  return r->Connected_Leg == 1 ? r->Angle_Profile.t_w : r->Angle_Profile.t_fo;
}

// A fillet weld through a filler plate needs the throat a_erf: 1 when the
// weld's throat falls short of it.
int Check_Required_Throat(const Gk19_Weld_Record *r, const Welded_Connection_Record *c,
                          FILE *document) {
  if (r->Weld.type != WELD_FILLET || !r->With_Filler_Plate || c->a_erf <= 0.001) return 0;
  const double a = r->Weld.a;
  const double ratio = a > 0.001 ? c->a_erf / a : 1000.0;
  const int ok = ratio <= 1.0 || ratio < 1.001;
  if (document) {
    const double indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(document, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm", Line_Prefix, a,
                   Relation_Sign_LE(a, c->a_erf), c->a_erf);
    Print_OLI_Text(document, "  %s\n", ok ? Verdict_Ok() : Verdict_Not_Ok());
    Set_OLI_Indent(indent);
  }
  return ok ? 0 : 1;
}

// The default angle "L 120 X 10". Building it reads the catalogue and runs
// the section library, so it is built once per catalogue state and rule
// edition and copied from then on.
void Set_Default_Angle(Profile_Record *profile) {
  static Profile_Record angle;
  static int built = 0;
  static unsigned generation = 0;
  static int edition = 0;
  if (!built || generation != Get_Profile_Catalogue_Generation() || edition != EC3_NAD_Version) {
    Init_Profile_L120x10(&angle);
    built = 1;
    generation = Get_Profile_Catalogue_Generation();
    edition = EC3_NAD_Version;
  }
  *profile = angle;
}

} // namespace

void Init_Gk19_Weld(Gk19_Weld_Record *record) {
  if (!record) return;
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Weld_Record(&record->Weld);
  Init_Plate_Record(&record->Plate_1);
  Init_Plate_Record(&record->Plate_2);
  Set_Default_Angle(&record->Angle_Profile);
  record->Connected_Leg = 1;
}

int Prepare_Gk19_Weld(Gk19_Weld_Record *record, FILE *document, int additional_info,
                      int *message_box) {
  if (!record) return 0;
  Gk19_Weld_Record *r = record;
  // The checks show their boxes only with the switch, never in refresh mode.
  const int boxes = message_box && *message_box && !Refresh_Mode;
  r->Weld_Side = 0;
  if (EC3_NAD_Version == 0) {
    r->Angle_Connection = 0;
    r->Connected_Leg = 1;
    Set_Default_Angle(&r->Angle_Profile);
  }
  if (r->Angle_Connection) {
    // The leg limits the throat; a butt weld on it is not welded through.
    const double x = Connected_Leg_Thickness(r);
    if (r->Weld.type == WELD_BUTT) r->Weld.full_penetration = 0;
    if (x > 0.01 && r->Weld.a > x) r->Weld.a = x;
    r->With_Filler_Plate = 0;
    r->Weld.opening_angle = 90.0;
  }
  int error = 0;
  if (Check_Weld_Record(&r->Weld, r->Plate_1.t, r->Plate_2.t, r->Weld_Side, 0, document, boxes, "",
                        additional_info))
    error = 1;
  const int mask = PLATE_THICKNESS | PLATE_MATERIAL;
  if (Check_Plate_Record(&r->Plate_1, document, boxes, mask, "Blech 1: ")) error = 1;
  if (Check_Plate_Record(&r->Plate_2, document, boxes, mask, "Blech 2: ")) error = 1;
  return error;
}

int Compute_Gk19_Weld(Gk19_Weld_Record *record, FILE *document, int detail) {
  if (!record) return 1;
  Gk19_Weld_Record *r = record;
  r->F_w_Rd_Sum = 0.0;
  r->f1w_d = r->f2w_d = 0.0;

  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  safety.gamma_M2 = r->gamma_M2;
  Welded_Connection_Record c;
  Init_Welded_Connection_Record(&c);
  c.safety = &safety;
  Copy_Weld_Record(&r->Weld, &c.weld);
  Copy_Plate_Record(&r->Plate_1, &c.plate_1);
  c.filler_plate = r->With_Filler_Plate;
  c.t_p = r->t_p;
  if (r->Angle_Connection) {
    Copy_Steel_Material_Record(&r->Angle_Profile.material, &c.plate_2.material);
    c.plate_2.t = Connected_Leg_Thickness(r);
    c.weld.opening_angle = 90.0;
  } else {
    // The connection's check takes the weld's opening angle as given.
    Copy_Plate_Record(&r->Plate_2, &c.plate_2);
  }
  c.weld.full_length = 1;

  const int butt_through = r->Weld.type == WELD_BUTT && r->Weld.full_penetration;
  const int directional = r->Directional_Method && !butt_through;
  if (r->Directional_Method) c.options |= WELD_OPTION_DIRECTIONAL;
  // A throat-only run does not pass the connection's verdict-only option:
  // that option skips the filler-plate check whose a_erf the throat needs.
  Check_Welded_Connection(&c, document, detail, 0, "");

  const int throat_failed = Check_Required_Throat(r, &c, document);
  if (r->Throat_Check_Only) return throat_failed;

  if (directional) {
    r->f1w_d = c.f1w_d;
    r->f2w_d = c.f2w_d;
    const double lower = r->f1w_d < r->f2w_d ? r->f1w_d : r->f2w_d;
    if (lower < 0.001) return Check_Component_Resistance(document, lower);
    return throat_failed;
  }

  r->F_w_Rd_Sum = c.F_w_Rd;
  if (r->F_w_Rd_Sum < 0.001) return Check_Component_Resistance(document, r->F_w_Rd_Sum);
  if (throat_failed) return 1;
  if (r->Weld.l_w <= 0.001) return 0;
  r->F_w_Rd_Sum = c.F_w_Rd * c.l_eff * 0.001;
  if (document && detail > 1) {
    const double indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(document,
                   "%sNahtlänge l╬\\eff╬r = %.1lf mm  ê  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n",
                   Line_Prefix, c.l_eff, Mult_Dot, r->F_w_Rd_Sum * 0.001);
    Set_OLI_Indent(indent);
  } else if (document && detail == 1) {
    Print_OLI_Text(document, "%sGesamt F╬\\w,Rd╬r = %.1lf kN\n", Line_Prefix,
                   r->F_w_Rd_Sum * 0.001);
  }
  return 0;
}
