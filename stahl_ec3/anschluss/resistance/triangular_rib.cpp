// Extra compression capacity of a beam flange from a triangular rib: the
// largest diagonal force that the rib's plate edges and its two welds carry,
// the check of its connection to the column and the added resistances.
#include "stahl_ec3/anschluss/resistance/triangular_rib.h"

#include <algorithm>
#include <cmath>

#include "material/plate.h"
#include "material/safety.h"
#include "material/welded_connection.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/rib_connection_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

const double TINY = 0.001;

// The rib with the design values of its steel for its thickness; the stored
// design values when the grade has no band for it.
void Prepare_Rib_Plate(const Plate_Record *rib, Plate_Record *plate) {
  Copy_Plate_Record(rib, plate);
  if (Calc_Steel_Material_Design_Values(&plate->material, rib->t, nullptr, 0, ""))
    Copy_Steel_Material_Record(&rib->material, &plate->material);
}

// F_w,Rd (N/m) of a fillet weld of throat a between two plates of the rib;
// a throat that reaches the rib thickness counts as a butt weld. 0 on a
// failure.
double Rib_Weld_Resistance(const Plate_Record *rib, double a, double l_w, double f_u_FM,
                           double gamma_M2, FILE *document, int detail) {
  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  safety.Standardised = 0;
  safety.gamma_M2 = gamma_M2;
  Welded_Connection_Record c;
  Init_Welded_Connection_Record(&c);
  c.safety = &safety;
  c.weld.type = a >= rib->t - TINY ? WELD_BUTT : WELD_FILLET;
  c.weld.full_penetration = c.weld.type == WELD_BUTT;
  c.weld.a = a;
  c.weld.l_w = l_w;
  c.weld.full_length = 1;
  c.weld.opening_angle = 90.0;
  if (EC3_NAD_Version != 0 && f_u_FM > 0.01) {
    c.weld.high_strength_filler = 1;
    c.weld.user_filler_strength = 1;
    c.weld.fu_FM = f_u_FM;
  }
  c.sides = WELD_BOTH_SIDES;
  Copy_Plate_Record(rib, &c.plate_1);
  Copy_Plate_Record(rib, &c.plate_2);
  if (Calc_Weld_Resistance_Simplified(&c, document, detail)) return 0.0;
  return c.F_w_Rd > TINY ? c.F_w_Rd : 0.0;
}

} // namespace

double Calc_Triangular_Rib_Capacity(const Plate_Record *rib_plate, double *delta_V_Rd,
                                    FILE *document, double c_R, double a, double f_u_FM,
                                    double gamma_M0, double gamma_M2, double F_c_f_Rd, int detail) {
  if (!rib_plate) return 0.0;
  Plate_Record prepared;
  Prepare_Rib_Plate(rib_plate, &prepared);
  const Plate_Record *rib = &prepared;
  const double b_R = rib->b, l_R = rib->l, t_R = rib->t;
  const double l_w = std::min(b_R, l_R) - c_R;
  if (!(l_w >= TINY)) return 0.0;
  const double b_1 = b_R - c_R, l_1 = l_R - c_R;
  const double e_l = c_R + l_1 / 2.0, e_b = c_R + 2.0 * b_1 / 3.0;
  const double f_yd = gamma_M0 > TINY ? rib->material.design_fy / gamma_M0 : 0.0;
  const bool full = document && detail > 1;
  const double indent = Get_OLI_Indent();
  double V = 0.0;

  if (document && detail > 0) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "%sDreieckrippe\n", detail == 1 ? "╬_" : "╬H");
    if (full) Set_OLI_Indent(indent + 0.3);
  }

  bool effective = true;
  double S_w = 0.0;
  if (a > TINY) {
    const double F_w_Rd =
        Rib_Weld_Resistance(rib, a, l_w, f_u_FM, gamma_M2, full ? document : nullptr, detail);
    if (F_w_Rd > 0.0) {
      S_w = 2.0 * F_w_Rd * l_w / 1000.0;
      if (full) {
        Print_OLI_Text(document, "%sZulässige Schnittgröße aus den Schweißnähten S╬\\w╬r",
                       Line_Prefix);
        Print_OLI_Text(document, " = 2%sF╬\\w,Rd╬r%sl╬\\w╬r", Mult_Dot, Mult_Dot);
        Print_OLI_Text(document, " = %.2lf kN", S_w * 0.001);
        Print_OLI_Text(document, ",  l╬\\w╬r = min(b╬\\R╬r,l╬\\R╬r)-c╬\\R╬r = %.1lf mm", l_w);
        Print_OLI_Text(document, "\n");
      }
    } else {
      effective = false;
    }
  }

  double F = 0.0, H = 0.0;
  bool welds_govern = false;
  if (effective) {
    // Plate edges at the column (l_1) and at the beam (b_1); neither lever
    // arm is zero once the weld length is positive and the cut is not negative.
    double F_1 = 0.0, H_1 = 0.0, F_2 = 0.0, H_2 = 0.0;
    if (e_l > TINY && e_b > TINY) {
      const double r_lb = e_l / e_b, r_bl = e_b / e_l;
      F_1 = l_1 * t_R * f_yd / sqrt(1.0 + 3.0 * r_lb * r_lb);
      H_1 = F_1 * r_lb;
      H_2 = b_1 * t_R * f_yd / sqrt(1.0 + 3.0 * r_bl * r_bl);
      F_2 = H_2 * r_bl;
    }
    const double S_1 = sqrt(F_1 * F_1 + H_1 * H_1), S_2 = sqrt(F_2 * F_2 + H_2 * H_2);
    if (full) {
      Print_OLI_Text(document,
                     "%sZulässige Schnittgrößen an der Stütze F╬\\1╬r = %.2lf kN,  H╬\\1╬r = %.2lf "
                     "kN  ê  S╬\\1╬r = %.2lf kN\n",
                     Line_Prefix, F_1 * 0.001, H_1 * 0.001, S_1 * 0.001);
      Print_OLI_Text(document,
                     "%sZulässige Schnittgrößen am Träger F╬\\2╬r = %.2lf kN,  H╬\\2╬r = %.2lf kN  "
                     "ê  S╬\\2╬r = %.2lf kN\n",
                     Line_Prefix, F_2 * 0.001, H_2 * 0.001, S_2 * 0.001);
    }
    double S;
    if (S_1 < S_2) {
      F = F_1, H = H_1, S = S_1;
    } else {
      F = F_2, H = H_2, S = S_2;
    }
    // Within 0.01 N the welds count as equal to the plate and govern.
    if (S_w >= TINY && S_w <= S + 0.01) {
      welds_govern = true;
      const double k = S > 0.0 ? S_w / S : 0.0;
      F *= k, H *= k, S = S_w;
      Weld_Governs = 1;
    }
    if (full) {
      Print_OLI_Text(document,
                     "%sMaximal zulässige Schnittgrößen F = %.2lf kN,  H = %.2lf kN,  S = %.2lf kN "
                     "%s\n",
                     Line_Prefix, F * 0.001, H * 0.001, S * 0.001,
                     welds_govern ? Verdict_Violet_Mark() : "");
    }
    if (F < TINY || H < TINY) effective = false;
  }

  if (effective) {
    if (full) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      Print_OLI_Text(document, "Nachweise für F = %.2lf kN:\n", F * 0.001);
    }
    // The member the rib is welded to: a welded I-section of the rib's
    // thickness and steel.
    Profile_Record member;
    Init_Profile_HE280A(&member);
    member.t_w = member.t_fo = member.t_fu = t_R;
    member.h = 1.5 * (b_R + 2.0 * t_R);
    member.rolled = 0;
    member.r_o = member.r_u = 0.0;
    Copy_Steel_Material_Record(&rib->material, &member.material);
    double U = 0.0;
    const int failed =
        Check_Rib_Connection(&member, RIB_AT_COLUMN, 1, 0, F, 1, rib, c_R, a, a, 0.0, f_u_FM,
                             gamma_M0, gamma_M2, &U, nullptr, document, full ? 1 : 0);
    if (failed || U > 1.001) effective = false;
  }

  if (!effective) {
    if (document)
      Print_OLI_Text(document, "%sTragfähigkeit überschritten  ê  Dreieckrippe unwirksam %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
    Set_OLI_Indent(indent);
    if (delta_V_Rd) *delta_V_Rd = 0.0;
    return 0.0;
  }

  const double limit = 0.2 * F_c_f_Rd;
  const double delta_F = EC3_NAD_Version != 0 ? F : std::min(F, limit);
  V = H;
  if (document) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (detail == 1) {
      Print_OLI_Text(document, "Zusatztragfähigkeit durch eine Dreieckrippe ");
    } else if (detail > 1) {
      Print_OLI_Text(document, "╬HZusatztragfähigkeit durch eine Dreieckrippe \n");
      Set_OLI_Indent(Get_OLI_Indent() + 0.3);
      Print_OLI_Text(document, "%s", Line_Prefix);
    }
    if (EC3_NAD_Version == 0 && F > limit + TINY)
      Print_OLI_Text(document, "úF╬\\c,f,Rd╬r = %.2lf kN > 20%%%sF╬\\c,f,Rd╬r  ê  ", F * 0.001,
                     Mult_Dot);
    Print_OLI_Text(document, "úF╬\\c,f,Rd╬r = %.2lf kN", delta_F * 0.001);
    Print_OLI_Text(document, ",  úV╬\\Rd╬r = %.2lf kN", V * 0.001);
    Print_OLI_Text(document, "\n");
  }
  Set_OLI_Indent(indent);
  if (delta_V_Rd) *delta_V_Rd = V;
  return delta_F;
}
