// EN 1993-1-8, Table 6.1
// Basic component 1: the column web panel in shear.
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/web_plate_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_class.h"
#include "zeklib/zekmode.h"

namespace {

// Inputs below this count as missing.
const double INPUT_LIMIT = 0.01;
// Comparisons of COMPUTE.
const double BOUND = 0.001;
// 0.9/√3 of the plastic shear resistance.
const double SHEAR_FACTOR = 0.5196152422706632;
// η of the newer rules' slenderness limit 72ε/η.
const double ETA = 1.2;

// Gives 1 only if the caller passed a flag, the flag is set and Refresh_Mode is off; a null
// pointer means no message boxes.
int Boxes(const int *message_box) {
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// x/γM0, 0 without a partial factor.
double Per_Gamma(double x, double gamma) {
  return gamma > BOUND ? x / gamma : 0.0;
}

// Modulus and moment of one plate part at full level: "s Stützenflanschs"
// with index "fc" and so on.
void Print_Moment(FILE *document, const char *part, const char *index, double W, double M) {
  // The part text starts with the ending of the German article: "s Stützenflanschs" completes both
  // "eine" to "eines" and "de" to "des", and "r Stegsteife" gives "einer" and "der". W arrives in
  // mm³ and is printed in cm³, M arrives in Nmm and is printed in kNm.
  Print_OLI_Text(document,
                 "%splastisches Widerstandsmoment eine%s W╬\\pl,%s╬r = b╬\\%s╬r%st╬\\%s╬r²/4 = "
                 "%.2lf cm·\n",
                 Line_Prefix, part, index, index, Mult_Dot, index, W * 0.001);
  Print_OLI_Text(
      document,
      "%splastische Biegetragfähigkeit de%s M╬\\pl,%s,Rd╬r = (W╬\\pl,%s╬r%sf╬\\y,%s╬r) / "
      "└╬\\M0╬r = %.2lf kNm\n",
      Line_Prefix, part, index, index, Mult_Dot, index, M * 1e-6);
}

// The web-plate lines that Calc_Web_Plate_Reinforcement does not write:
// it writes them itself at full level for a counted plate.
void Print_Web_Plate_Lines(const Gk1_Column_Web_Panel_Shear_Record *r, FILE *document, int n,
                           double delta_t) {
  // The same test as in Compute, where it decides between one counted plate and the case without
  // contact. The two must stay alike, or the text would contradict the calculated area.
  const bool contact = !EC3_NAD_Version || r->Web_Plate.b < r->d_c + BOUND;
  if (contact) {
    Print_OLI_Text(document, "%sStegblech an den Stützensteg geschweißt%s", Line_Prefix,
                   EC3_NAD_Version ? " (Kontakt)" : "");
    if (r->Web_Plate_Count > 1)
      Print_OLI_Text(document, ", nur ein Stegblech wird berücksichtigt %s", Verdict_Violet_Mark());
    Print_OLI_Text(document, "\n");
    if (!EC3_NAD_Version) {
      if (r->Web_Plate.t > r->t_wc + 0.1)
        Print_OLI_Text(document,
                       "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                       Line_Prefix, r->t_wc);
    } else {
      Print_OLI_Text(document, "%sVerstärkung út╬\\s╬r = t╬\\s╬r = %.1lf mm\n", Line_Prefix,
                     delta_t);
    }
    return;
  }
  Print_OLI_Text(document, "%sStegblech an Flansche und Steifen geschweißt (kein Kontakt)",
                 Line_Prefix);
  // Without contact, plates count only as a pair, both with their full thickness: two plates of 8
  // mm add 16 mm.
  if (n == 2) {
    Print_OLI_Text(document, "\n%sVerstärkung út╬\\s╬r = 2%st╬\\s╬r = %.1lf mm\n", Line_Prefix,
                   Mult_Dot, delta_t);
    return;
  }
  if (r->Web_Plate_Count < 2)
    Print_OLI_Text(document, ", 2 Stegbleche erforderlich %s", Verdict_Violet_Mark());
  else
    Print_OLI_Text(document, "  ê Stegsteifen erforderlich");
  Print_OLI_Text(document, "\n");
  // The area routine gets no plate to count and stays silent about it.
  Print_OLI_Text(document, "%sStegblech wird nicht berücksichtigt %s\n", Line_Prefix,
                 Verdict_Violet_Mark());
}

// Limits V_wp,Rd by the welds of the web plates; A the reinforced area.
void Apply_Web_Plate_Welds(Gk1_Column_Web_Panel_Shear_Record *r, FILE *document, int detail,
                           double A) {
  // Must run while V_wp_Rd still holds the bare panel resistance, before flange or stiffener
  // contributions are added, because the share of the plates is taken from V_wp_Rd in proportion
  // to area.
  const bool full = document && detail > 1;
  const bool no_contact = r->Web_Plate.b > r->d_c + BOUND;
  const Plate_Record *plate = &r->Web_Plate;
  if (document && detail >= 1) {
    if (no_contact && !r->Stiffeners_Present)
      Print_OLI_Text(document, "%sTragfähigkeit der Schweißnähte Stegblech-Stützenflansch:\n",
                     Line_Prefix);
    else
      Print_OLI_Text(document, "%sTragfähigkeit der umlaufenden Schweißnaht am Stegblech:\n",
                     Line_Prefix);
  }
  double l_eff = plate->b;
  // Prepare sets the plate length to 0, so the beam depth h_b is used unless a length has been
  // entered since. The plate width then limits it: h_b = 400 and b = 250 give l_eff = 250 mm.
  if (EC3_NAD_Version) {
    l_eff = plate->l >= BOUND ? plate->l : r->h_b;
    if (!no_contact || r->Stiffeners_Present) l_eff = std::min(l_eff, plate->b);
  }
  // Without a usable weld length there is no weld check, and V_wp_Rd stays as it was.
  if (l_eff <= BOUND) return;

  // The weld strength routines compare two plates, so the column web is presented as a plate with
  // its own material and thickness.
  Plate_Record web;
  Init_Plate_Record(&web);
  Copy_Steel_Material_Record(&r->Web_Material, &web.material);
  web.t = r->t_wc;
  // Zero stands for no separate filler metal strength; the older rules never pass one.
  const double fu_FM = EC3_NAD_Version && r->Use_Filler_Metal ? r->f_u_FM : 0.0;
  FILE *weld_document = detail >= 1 ? document : nullptr;
  const double a = r->a_s;
  double F_w = 0.0;
  const char *formula;
  // A throat equal to the plate thickness is treated as a butt weld. Prepare has already set a_s
  // to exactly t when it came within 0.01 mm of it or above.
  if (a > plate->t - BOUND) {
    F_w =
        Calc_Butt_Weld_Strength(&web, plate, fu_FM, r->gamma_M2, weld_document, detail) * a * l_eff;
    formula = "f╬\\sw,d╬r%sa%sl╬\\eff╬r = ";
  } else if (r->Web_Plate_Weld_Method == 1) {
    F_w = Calc_Fillet_Weld_Shear_Strength(&web, plate, fu_FM, r->gamma_M2, weld_document, detail) *
          a * l_eff;
    formula = "f╬\\vw,d╬r%sa%sl╬\\eff╬r = ";
  } else {
    // For pure shear along the weld the equivalent stress is √3·τ, so the allowable shear stress
    // is f1w,d/√3.
    F_w = Calc_Fillet_Weld_Strength_Cond1(&web, plate, fu_FM, r->gamma_M2, weld_document, detail) *
          a * l_eff / std::sqrt(3.0);
    formula = "f╬\\1w,d╬r%sa%sl╬\\eff╬r/3╬/1/2╬r = ";
  }
  // A plate wider than d_c is counted only as one of a pair, so the welds of both plates carry the
  // load.
  if (no_contact) F_w *= 2.0;

  // The share of the plates follows the added area. With A_vc = 3000, A = 4000 mm² and V_wp_Rd =
  // 800 kN it is 800·1000/4000 = 200 kN. Welds good for 150 kN then lower V_wp_Rd by 50 to 750 kN.
  // Without an area the share is 0 and the welds cannot govern.
  const double share = A > BOUND ? r->V_wp_Rd * (A - r->A_vc) / A : 0.0;
  // Differences under 0.01 N count as equal, so rounding alone never makes the weld govern.
  const bool governs = std::fabs(F_w - share) >= 0.01 && F_w < share;
  const double reduction = governs ? F_w - share : 0.0;
  if (governs) {
    r->V_wp_Rd += reduction;
    Weld_Governs = 1;
  }
  if (!document) return;
  Print_OLI_Text(document, "%sTragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r = ", Line_Prefix);
  if (no_contact) Print_OLI_Text(document, "2%s", Mult_Dot);
  // The formula text is itself the format string. Each of the three variants must hold exactly two
  // %s, both filled with the multiplication dot.
  if (detail >= 1) Print_OLI_Text(document, formula, Mult_Dot, Mult_Dot);
  Print_OLI_Text(document, "%.2lf kN", F_w * 0.001);
  if (full) Print_OLI_Text(document, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", a, l_eff);
  Print_OLI_Text(document, "\n");
  if (detail >= 1) {
    const char *sub = EC3_NAD_Version ? "wp" : "v";
    Print_OLI_Text(document, "%santeilige Schubtragfähigkeit V╬\\wp,Rd╬r'", Line_Prefix);
    if (full) Print_OLI_Text(document, " = V╬\\wp,Rd╬r%súA╬\\%s╬r/A╬\\%s╬r", Mult_Dot, sub, sub);
    Print_OLI_Text(document, " = %.2lf kN", share * 0.001);
    if (governs)
      Print_OLI_Text(document, "  >  %.2lf kN  ê  úV╬\\wp,Rd╬r = %.2lf kN %s\n", F_w * 0.001,
                     reduction * 0.001, Verdict_Violet_Mark());
    else
      Print_OLI_Text(document, "  (¾ %.2lf kN, nicht maßgebend)\n", F_w * 0.001);
  }
  Print_OLI_Text(document,
                 "%splastische Schubtragfähigkeit einschl. Schweißnähte:  V╬\\wp,Rd╬r = %.2lf kN\n",
                 Line_Prefix, r->V_wp_Rd * 0.001);
}

// Newer rules without stiffeners: the flange hinges 4·M_pl,fc,Rd/z_wp.
void Add_Flange_Contribution(Gk1_Column_Web_Panel_Shear_Record *r, FILE *document, int detail) {
  // The column has one material record, so the flange takes its yield strength from the web
  // material.
  const double f_y = r->Web_Material.design_fy;
  const double W = Calc_Plate_W_pl(r->b_fc, r->t_fc);
  const double M_fc = Per_Gamma(W * f_y, r->gamma_M0);
  // The lever arm is h_r for a bolted joint and the distance between the beam flange centre lines
  // for a welded one. Missing dimensions make it useless, and the contribution then stays 0.
  const double z_wp = r->Bolted ? r->h_r : r->h_b - r->t_fb;
  // For b_fc = 300, t_fc = 15, f_y = 235 and γM0 = 1.0, W = 300·15²/4 = 16875 mm³ and M_fc = 3.97
  // kNm. With z_wp = 385 mm this adds about 41.2 kN.
  const double add = z_wp > BOUND ? 4.0 * M_fc / z_wp : 0.0;
  r->V_wp_Rd += add;
  if (!document) return;
  if (detail >= 1) Print_OLI_Text(document, "%sBeitrag des Stützenflanschs:\n", Line_Prefix);
  if (detail > 1) Print_Moment(document, "s Stützenflanschs", "fc", W, M_fc);
  if (detail >= 1) {
    Print_OLI_Text(document,
                   "%szusätzliche Tragfähigkeit V╬\\wp,add,Rd╬r = 4%sM╬\\pl,fc,Rd╬r/z╬\\wp╬r = "
                   "%.1lf kN,  z╬\\wp╬r",
                   Line_Prefix, Mult_Dot, add * 0.001);
    Print_OLI_Text(document, r->Bolted ? " = h╬\\r╬r" : " = h╬\\b╬r-t╬\\fb╬r");
    Print_OLI_Text(document, " = %.1lf mm\n", z_wp);
  }
  Print_OLI_Text(document,
                 "%splastische Schubtragfähigkeit zzgl. Beitrag des Stützenflanschs "
                 "V╬\\wp,Rd╬r = %.1lf kN\n",
                 Line_Prefix, r->V_wp_Rd * 0.001);
}

// k_fb and k_st of the newer rules.
void Stiffener_Factors(const Gk1_Column_Web_Panel_Shear_Record *r, double *k_fb, double *k_st) {
  *k_fb = 0.0;
  // In a welded joint the beam flange can yield instead of the stiffener, so both factors are
  // needed and the caller takes the smaller moment. A beam on both sides doubles k_fb; a stiffener
  // in one zone only halves both factors.
  if (!r->Bolted) {
    if (r->Stiffener_Zone == 0) {
      *k_fb = r->Two_Sided ? 4.0 : 2.0;
      *k_st = 4.0;
    } else {
      *k_fb = r->Two_Sided ? 2.0 : 1.0;
      *k_st = 2.0;
    }
    return;
  }
  // Bolted: k_fb stays 0 and is not used. What counts is whether the stiffeners lie further apart
  // than the lever arm h_r. With h_r = 350, d_st = 300 gives k_st = 4 for both zones and 2 for a
  // single one. With d_st = 400 it is 2 for both, 1 for compression only and 0 for tension only. A
  // negative zone means compression, a positive one tension.
  const bool apart = r->d_st - BOUND > r->h_r;
  if (r->Stiffener_Zone == 0)
    *k_st = apart ? 2.0 : 4.0;
  else if (!apart)
    *k_st = 2.0;
  else
    *k_st = r->Stiffener_Zone < 0 ? 1.0 : 0.0;
}

// Adds the frame action of flanges and stiffeners to V_wp_Rd, so it must run once per calculation
// and after the weld check. The older rules use the hinge moments over d_st with an upper limit;
// the newer ones use the factors from Stiffener_Factors.
void Add_Stiffener_Contribution(Gk1_Column_Web_Panel_Shear_Record *r, FILE *document, int detail) {
  const Plate_Record *st = &r->Stiffener_Plate;
  // The stiffener section runs across the web: an outstand on each side plus the web thickness.
  // With b = 100 and t_wc = 10 mm the width is 210 mm.
  const double W_st = Calc_Plate_W_pl(2.0 * st->b + r->t_wc, st->t);
  const double M_st = Per_Gamma(W_st * st->material.design_fy, r->gamma_M0);
  const double W_fc = Calc_Plate_W_pl(r->b_fc, r->t_fc);
  const double M_fc = Per_Gamma(W_fc * r->Web_Material.design_fy, r->gamma_M0);
  const double W_fb = Calc_Plate_W_pl(r->b_fb, r->t_fb);
  const double M_fb = Per_Gamma(W_fb * r->f_y_fb, r->gamma_M0);
  // Only a welded joint under the newer rules uses the beam flange moment, so it is printed only
  // there.
  const bool with_beam = EC3_NAD_Version && !r->Bolted;
  if (document && detail >= 1)
    Print_OLI_Text(document, "%sAnordnung von zwischenliegenden Stegsteifen:\n", Line_Prefix);
  if (document && detail > 1) {
    Print_Moment(document, "s Stützenflanschs", "fc", W_fc, M_fc);
    if (with_beam) Print_Moment(document, "s Trägerflanschs", "fb", W_fb, M_fb);
    Print_Moment(document, "r Stegsteife", "st", W_st, M_st);
  }
  double add = 0.0;
  if (!EC3_NAD_Version) {
    const double d_st = r->d_st;
    const double hinges = d_st > BOUND ? 4.0 * M_fc / d_st : 0.0;
    const double limit = d_st > BOUND ? 2.0 * (M_fc + M_st) / d_st : 0.0;
    // The limit governs exactly when the stiffener is weaker than the column flange. With M_fc = 4
    // kNm, M_st = 3 kNm and d_st = 400 mm the hinges give 40 kN, the limit 2·7/0.4 = 35 kN, and 35
    // kN are added.
    add = std::min(hinges, limit);
    if (document && detail >= 1) {
      Print_OLI_Text(document,
                     "%szusätzliche Tragfähigkeit V╬\\wp,add,Rd╬r = 4%sM╬\\pl,fc,Rd╬r/d╬\\st╬r = "
                     "%.2lf kN",
                     Line_Prefix, Mult_Dot, hinges * 0.001);
      // The tolerance of 10 N equals one step of the last printed decimal in kN, so values that
      // look the same on paper are not reported as exceeded.
      if (hinges < limit + 10.0)
        Print_OLI_Text(document, "  ¾  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.2lf kN  %s",
                       Mult_Dot, limit * 0.001, Verdict_Ok_Violet());
      Print_OLI_Text(document, "\n");
      if (hinges > limit + 10.0) {
        Print_OLI_Text(
            document,
            "%s  V╬\\wp,add,Rd╬r  >  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.2lf "
            "kN  ê  V╬\\wp,add,Rd╬r = %.2lf kN",
            Line_Prefix, Mult_Dot, limit * 0.001, limit * 0.001);
        if (detail != 1) Print_OLI_Text(document, ",  d╬\\st╬r = %.1lf mm", d_st);
        Print_OLI_Text(document, "\n");
      }
    }
  } else {
    double k_fb = 0.0, k_st = 0.0;
    Stiffener_Factors(r, &k_fb, &k_st);
    const double lever = r->Bolted ? r->h_r : r->d_st;
    const char *lever_name = r->Bolted ? "h╬\\r╬r" : "d╬\\st╬r";
    // Welded and two-sided with both zones stiffened, M_fb = 5 and M_st = 3 kNm give min(4·5, 4·3)
    // = 12 kNm. With M_fc = 4 kNm and d_st = 400 mm the result is (16+12)/0.4 = 70 kN. With a beam
    // on one side only, min(2·5, 12) = 10 kNm leads to 65 kN.
    const double extra = r->Bolted ? k_st * M_st : std::min(k_fb * M_fb, k_st * M_st);
    add = lever > BOUND ? (4.0 * M_fc + extra) / lever : 0.0;
    if (document && detail >= 1) {
      if (r->Stiffener_Zone != 0) {
        Print_OLI_Text(document, "%snur eine Steife in der %szone", Line_Prefix,
                       r->Stiffener_Zone > 0 ? "Zug" : "Druck");
        if (detail != 1) Print_OLI_Text(document, " (d╬\\st╬r = %.1lf mm)", r->d_st);
        Print_OLI_Text(document, "\n");
      }
      Print_OLI_Text(document, "%szusätzliche Tragfähigkeit V╬\\wp,add,Rd╬r = 4%sM╬\\pl,fc,Rd╬r/%s",
                     Line_Prefix, Mult_Dot, lever_name);
      if (!r->Bolted)
        Print_OLI_Text(document, "+min(%.0lf%sM╬\\pl,fb,Rd╬r,4%sM╬\\pl,st,Rd╬r)/%s", k_fb, Mult_Dot,
                       Mult_Dot, lever_name);
      else if (k_st > 0.1)
        Print_OLI_Text(document, "+%.0lf%sM╬\\pl,st,Rd╬r)/%s", k_st, Mult_Dot, lever_name);
      Print_OLI_Text(document, " = %.2lf kN", add * 0.001);
      if (detail != 1) Print_OLI_Text(document, ",  %s = %.1lf mm", lever_name, lever);
      Print_OLI_Text(document, "\n");
    }
  }
  r->V_wp_Rd += add;
  if (document)
    Print_OLI_Text(document,
                   "%splastische Schubtragfähigkeit mit Quersteifen V╬\\wp,Rd╬r = %.2lf kN\n",
                   Line_Prefix, r->V_wp_Rd * 0.001);
}

} // namespace

// The memset must come before the sub-record routines, whose defaults it would erase. Zero means
// here: welded joint, no web plates, no stiffeners, dimensions entered directly instead of taken
// from profiles.
void Init_Gk1_Column_Web_Panel_Shear(Gk1_Column_Web_Panel_Shear_Record *record) {
  if (!record) return;
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  record->Web_Plate_Weld_Method = 1;
  Init_Steel_Material_Record(&record->Web_Material);
  Init_Plate_Record(&record->Stiffener_Plate);
  Init_Plate_Record(&record->Web_Plate);
  Init_Profile_Record(&record->Column_Profile);
  // Set after the profile initialisation so that this value stands whatever default that routine
  // leaves.
  record->Column_Profile.profile_class = 1;
  Init_Profile_Record(&record->Beam_Profile);
  record->Beam_Profile.profile_class = 1;
}

// Fills in derived and missing values in the record itself and collects errors in the status
// instead of stopping, so one run reports as many problems as possible. Compute relies on the
// values set here, such as r_c, d_st and the adjusted plate width. The order matters: profile data
// first, then the web material, then plates and stiffeners that copy from them.
int Prepare_Gk1_Column_Web_Panel_Shear(Gk1_Column_Web_Panel_Shear_Record *r, FILE *document,
                                       int additional_info, int *message_box) {
  if (!r) return 0;
  int status = 0;
  const int boxes = Boxes(message_box);
  if (r->Profiles_Given) {
    Profile_Record *c = &r->Column_Profile;
    // Checked without a document, so the profile check writes nothing to the output list; only its
    // status counts.
    if (Check_Profile_Record(c, nullptr, 0, "")) status = 1;
    r->t_wc = c->t_w;
    // The model knows one flange thickness and width, so the two flanges are averaged.
    r->t_fc = 0.5 * (c->t_fo + c->t_fu);
    r->b_fc = 0.5 * (c->b_fo + c->b_fu);
    r->d_c = c->d_w;
    // The shear area A_vz of the profile; the newer rules take the web panel.
    r->A_vc = Calc_Web_Panel_Area(c->A_vz, c->rolled, c->h, c->t_fo, c->t_fu, c->t_w, document,
                                  additional_info ? 2 : 0);
    // Half of what remains between the flanges beside the straight web part. For h = 300, d_c =
    // 208 and flanges of 19 mm, r_c = 0.5·(300-208-38) = 27 mm.
    r->r_c = 0.5 * (c->h - r->d_c - c->t_fo - c->t_fu);
    Copy_Steel_Material_Record(&c->material, &r->Web_Material);
    r->h_c = c->h;
    Profile_Record *b = &r->Beam_Profile;
    if (Check_Profile_Record(b, nullptr, 0, "")) status = 1;
    r->h_b = b->h;
    r->t_fb = 0.5 * (b->t_fo + b->t_fu);
    r->b_fb = 0.5 * (b->b_fo + b->b_fu);
    r->f_y_fb = b->material.design_fy;
  } else {
    r->r_c = 0.5 * (r->h_c - r->d_c - 2.0 * r->t_fc);
  }
  // Any entered d_st is overwritten for welded joints, where the stiffeners line up with the beam
  // flanges. It needs h_b and t_fb, so it must follow the profile block. For bolted joints the
  // entered spacing is kept.
  if (!r->Bolted) r->d_st = r->h_b - r->t_fb;
  if (!r->Filler_Metal_User_Value)
    r->f_u_FM = Get_Filler_Metal_fu(0, r->Filler_Metal_Index, r->f_u_FM);
  r->Web_Plate.l = 0.0;

  if (r->d_c < INPUT_LIMIT || r->t_wc < INPUT_LIMIT || r->A_vc < INPUT_LIMIT) status = 1;
  // Needs t_wc, since the design strength depends on thickness, and must run before the web plate
  // copies this material below.
  if (Calc_Steel_Material_Design_Values(&r->Web_Material, r->t_wc, document, boxes,
                                        "Stützensteg: "))
    status = 1;
  if (r->h_c < INPUT_LIMIT || r->t_fc < INPUT_LIMIT || r->b_fc < INPUT_LIMIT) status = 1;
  // h_r is the lever arm of bolted joints only, so its absence does not matter for welded ones.
  if (r->Bolted && r->h_r < INPUT_LIMIT) status = 1;

  // The clear web height between the flanges, including both fillets; with d_c = 208 and r_c = 27
  // it is 262 mm.
  const double h_wc = r->d_c + 2.0 * r->r_c;
  if (r->Web_Plate_Count > 0) {
    Plate_Record *p = &r->Web_Plate;
    // Web plates are always given the column web's steel; a material entered for the plate is
    // replaced.
    Copy_Steel_Material_Record(&r->Web_Material, &p->material);
    if (p->t < INPUT_LIMIT) p->t = r->t_wc;
    // The width decides how the plate is attached. A missing width becomes d_c, which means
    // contact with the web. The older rules cap it at d_c. Under the newer rules a wider plate is
    // taken as reaching the flanges: with d_c = 208 and h_wc = 262, an input of 230 becomes 262,
    // while 208.005 is pulled back to 208 so that rounding cannot change the case.
    if (p->b < INPUT_LIMIT) {
      p->b = r->d_c;
    } else if (!EC3_NAD_Version) {
      if (p->b > r->d_c) p->b = r->d_c;
    } else if (p->b > r->d_c + INPUT_LIMIT) {
      p->b = h_wc;
    } else if (std::fabs(p->b - r->d_c) <= INPUT_LIMIT) {
      p->b = r->d_c;
    }
    if (r->a_s > p->t - INPUT_LIMIT) r->a_s = p->t;
    if (EC3_NAD_Version && r->a_s > INPUT_LIMIT && p->b < h_wc - BOUND) {
      // A fillet weld of throat a has a leg of √2·a, so plate plus two legs must span d_c. With
      // d_c = 208 and a_s = 5 the plate is widened to at least 208-14.1 = 193.9 mm. A butt weld
      // adds no leg and needs the full 208 mm. Plates reaching the flanges are left out by the
      // condition above.
      const double least = r->a_s >= p->t - BOUND ? r->d_c : r->d_c - 2.0 * std::sqrt(2.0) * r->a_s;
      if (p->b < least) p->b = least;
    }
    if (Check_Plate_Record(p, document, boxes, PLATE_THICKNESS | PLATE_WIDTH, "Stegblech: "))
      status = 1;
    if (Check_Web_Plate_Dimensions(p, r->a_s, r->t_wc, r->d_c, h_wc, &r->Web_Material, 1, document,
                                   additional_info))
      status = 1;
  }
  // Stiffener input and the beam flange data it depends on are checked only when stiffeners are
  // present.
  if (!r->Stiffeners_Present) return status;

  Plate_Record *st = &r->Stiffener_Plate;
  if (r->t_fb < INPUT_LIMIT || r->b_fb < INPUT_LIMIT)
    status = 1;
  else if (st->t < INPUT_LIMIT)
    st->t = r->t_fb;
  if (r->t_fc < INPUT_LIMIT || r->b_fc < INPUT_LIMIT) {
    status = 1;
  } else {
    // The free flange width beside the web, the most a stiffener can fill. With b_fc = 300 and
    // t_wc = 11 it is 144.5 mm; a missing or larger stiffener width is set to this value.
    const double outstand = 0.5 * (r->b_fc - r->t_wc);
    if (st->b < INPUT_LIMIT || st->b > outstand) st->b = outstand;
    if (r->f_y_fb < INPUT_LIMIT) status = 1;
  }
  if (Check_Plate_Record(st, document, boxes, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL,
                         "Stegsteifen: "))
    status = 1;
  // d_st divides the hinge moments, so it cannot be left out.
  if (r->d_st < INPUT_LIMIT) status = 1;
  return status;
}

// Expects a record that has gone through Prepare. Returns 1 for a null record, 2 when the web is
// too slender for the method, otherwise the status of the final resistance check. V_wp_Rd is built
// up in steps: panel area, reduction by the plate welds, then flange or stiffener contribution.
int Compute_Gk1_Column_Web_Panel_Shear(Gk1_Column_Web_Panel_Shear_Record *r, FILE *document,
                                       int detail) {
  if (!r) return 1;
  const bool full = document && detail > 1;
  const double indent = Get_OLI_Indent();
  const double eps = Calc_Epsilon(r->Web_Material.design_fy, r->Web_Material.E, nullptr);
  // Cleared before any early return, so a web outside the method's range ends with a resistance of
  // 0 rather than an old result.
  r->V_wp_Rd = 0.0;

  // Counted web plates n and the thickness they add.
  int n = 0;
  double delta_t = 0.0;
  const Plate_Record *plate = &r->Web_Plate;
  if (r->Web_Plate_Count >= 1) {
    // A plate in contact counts once, even if two are present, and with no more than the web
    // thickness: a 12 mm plate on a 10 mm web adds 10 mm. Without contact, two plates and
    // stiffeners are required, and both plates count in full.
    if (!EC3_NAD_Version || plate->b < r->d_c + BOUND) {
      n = 1;
      delta_t = std::min(plate->t, r->t_wc);
    } else if (r->Web_Plate_Count == 2 && r->Stiffeners_Present) {
      n = 2;
      delta_t = 2.0 * plate->t;
    }
    if (document && !(full && n >= 1)) Print_Web_Plate_Lines(r, document, n, delta_t);
  }
  const double t_eff = r->t_wc + delta_t;
  if (document && delta_t > BOUND) {
    Print_OLI_Text(document, "%sStegdicke einschl. Verstärkung t╬\\wc╬r", Line_Prefix);
    if (full)
      Print_OLI_Text(document, " = t╬\\wc╬r'+út╬\\s╬r = %.1lf mm,  t╬\\wc╬r' = %.1lf mm\n", t_eff,
                     r->t_wc);
    else
      Print_OLI_Text(document, " = %.1lf mm\n", t_eff);
  }

  // Slenderness of the web: the method holds up to the limit.
  const double h_wc = r->d_c + 2.0 * r->r_c;
  const double depth = EC3_NAD_Version ? h_wc : r->d_c;
  // The newer limit is 72ε/1.2 = 60ε on the clear height h_wc, the older one 69ε on the straight
  // part d_c. The counted plates enter through t_eff: a 700 mm deep, 10 mm web has a ratio of 70
  // and fails at ε = 1, but with a 10 mm plate it drops to 35.
  const double limit = EC3_NAD_Version ? 72.0 * eps / ETA : 69.0 * eps;
  // A web without thickness gets an infinite ratio and is thereby rejected as not applicable.
  const double ratio = t_eff > BOUND ? depth / t_eff : HUGE_VAL;
  const bool applicable = ratio <= limit + BOUND;
  if (document) {
    const char *sign = Relation_Sign_LE(static_cast<float>(ratio), static_cast<float>(limit));
    if (EC3_NAD_Version) {
      Print_OLI_Text(
          document, "%sSchlankheit des Stützenstegs h╬\\wc╬r/t╬\\wc╬r = %.2lf  %s  72%s¥/┴ = %.2lf",
          Line_Prefix, ratio, sign, Mult_Dot, limit);
      if (full) Print_OLI_Text(document, ",  ¥ = %.2lf,  ┴ = %.1lf", eps, ETA);
    } else {
      Print_OLI_Text(document,
                     "%sSchlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = %.2lf  %s  69%s¥ = %.2lf",
                     Line_Prefix, ratio, sign, Mult_Dot, limit);
      if (full) Print_OLI_Text(document, ",  ¥ = %.2lf", eps);
    }
    if (applicable)
      Print_OLI_Text(document, "  ê  Verfahren anwendbar\n");
    else
      Print_OLI_Text(document, "  ê  Verfahren nicht anwendbar %s\n", Verdict_Red_Mark());
  }
  // The indent has not been changed yet, so nothing needs restoring here.
  if (!applicable) return 2;

  // Shear area with the counted plates.
  if (full) {
    Print_OLI_Text(document, "%s╬H%sfläche\n", Line_Prefix, EC3_NAD_Version ? "Steg" : "Schub");
    Set_OLI_Indent(indent + 0.3);
  }
  // The area routine caps a single plate at t_wc itself and then reports
  // the thicker plate.
  const double A = Calc_Web_Plate_Reinforcement(r->A_vc, n, plate->b, plate->t, r->d_c, r->t_wc,
                                                r->Stiffeners_Present, document, detail);

  // For A = 4000 mm², f_y = 235 and γM0 = 1.0 this gives 0.5196·235·4000 = 488.4 kN.
  r->V_wp_Rd = Per_Gamma(SHEAR_FACTOR * r->Web_Material.design_fy * A, r->gamma_M0);
  if (full) {
    Set_OLI_Indent(indent);
    Print_OLI_Text(document, "%s╬Hplastische Schubtragfähigkeit\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
  }
  // At the lowest detail level with stiffeners this intermediate value is left out, as the total
  // including the stiffeners follows.
  if (document && (detail > 0 || !r->Stiffeners_Present))
    Print_OLI_Text(document,
                   "%splastische Schubtragfähigkeit%s V╬\\wp,Rd╬r = (0.9%sf╬\\y,w╬r%sA╬\\%s╬r) / "
                   "(3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN\n",
                   Line_Prefix, r->Stiffeners_Present ? " ohne Stegsteifen" : "", Mult_Dot,
                   Mult_Dot, EC3_NAD_Version ? "wp" : "v", Mult_Dot, r->V_wp_Rd * 0.001);

  // Kept ahead of the two contributions below: they do not flow through the web plates, so they
  // must not enlarge the share the welds have to carry.
  if (n >= 1 && r->Web_Plate_Welds_Counted && r->a_s > 0.1)
    Apply_Web_Plate_Welds(r, document, detail, A);

  // Under the newer rules the stiffener mechanism already holds the flange
  // hinges 4·M_pl,fc,Rd; without stiffeners they are added on their own.
  if (EC3_NAD_Version && !r->Stiffeners_Present) Add_Flange_Contribution(r, document, detail);
  if (r->Stiffeners_Present) Add_Stiffener_Contribution(r, document, detail);

  const int status = Check_Component_Resistance(document, r->V_wp_Rd);
  // Puts back the indent saved at the start, which the full output had shifted by 0.3.
  if (full) Set_OLI_Indent(indent);
  return status;
}
