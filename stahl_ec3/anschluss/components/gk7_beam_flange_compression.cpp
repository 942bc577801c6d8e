// EN 1993-1-8, 6.2.6.7
// Basic component 7: the beam's compression flange with the adjacent web,
// F_c,fb,Rd = M_c,Rd/(h - t_f), reduced for high shear and limited by the
// flange welds.
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"

#include <cmath>
#include <cstring>

#include "material/safety.h"
#include "material/welded_connection.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_model.h"
#include "zeklib/zekmode.h"

namespace {

// Inputs below this count as missing.
const double INPUT_LIMIT = 0.01;
// Lengths and forces below this count as absent; utilisations within it as 1.
const double BOUND = 0.001;

// Yields 1 only if a flag was passed, the flag is set and no refresh is running; a null pointer
// means no message boxes.
int Boxes(const int *message_box) {
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// A block title: emphasised above level 1, with a colon at and below level
// 1. Returns the indent to restore; the block is indented by 0.3 more.
double Open_Block(FILE *document, int detail, const char *title, const char *suffix) {
  // The indent is returned even without a document, so callers can hand it to Close_Block in every
  // case.
  const double indent = Get_OLI_Indent();
  if (!document) return indent;
  if (detail > 1)
    Print_OLI_Text(document, "%s╬H%s%s\n", Line_Prefix, title, suffix);
  else
    Print_OLI_Text(document, "%s%s%s:\n", Line_Prefix, title, suffix);
  // At detail 0 the title is printed but the indent stays, so the lines that follow align with the
  // title.
  if (detail >= 1) Set_OLI_Indent(indent + 0.3);
  return indent;
}

// Restores the absolute indent and does not subtract 0.3, which makes it correct for detail 0 as
// well, where nothing was added.
void Close_Block(FILE *document, double indent) {
  if (document) Set_OLI_Indent(indent);
}

// W of the profile for the class: W_pl (classes 1, 2), else I_y over the
// larger distance of the centroid from the edges.
double Profile_Modulus(const Profile_Record *p, int section_class) {
  // Class 0, meaning not yet set, also lands here and gets W_pl; the sample record relies on that.
  if (section_class <= 2) return p->W_pl_y;
  // The edge farther from the centroid gives the smaller modulus. With h = 300 and z_s = 100 the
  // distances are 100 and 200, so I_y is divided by 200. A distance near zero gives W = 0, which
  // the preparation then reports as an input error.
  const double z = std::fmax(p->z_s, p->h - p->z_s);
  return z > BOUND ? p->I_y / z : 0.0;
}

// Step 1 of PREPARE: the beam values from the profile, W with 0.2·t_w for a
// deep beam under the 2005 rules without annex variant.
void Take_Profile(Gk7_Beam_Flange_Web_Compression_Record *r, FILE *document, int additional_info,
                  int variant) {
  Profile_Record *p = &r->Beam_Profile;
  // The switch is not part of the record. It stays on for the checks that feed W_y and is set to 0
  // before the last check, whatever it was before.
  Set_Plastic_Moduli_Switch(1);
  Check_Profile_Record(p, nullptr, 0, "");
  r->h_b = p->h;
  // Flanges of 14 and 10 mm give 12 mm. The width, in contrast, comes from the lower flange alone.
  // These values and the shear area are taken before the web may be thinned below, so they belong
  // to the real section.
  r->t_fb = 0.5 * (p->t_fo + p->t_fu);
  r->b_fb = p->b_fu;
  r->A_v = p->A_vz;
  Copy_Steel_Material_Record(&p->material, &r->Beam_Material);
  const double t_w = p->t_w;
  // A depth of exactly 600 mm is not yet deep. A beam 800 mm deep with a 15 mm web is calculated
  // with 3 mm here. The thinner web is written into the profile itself, because the check works on
  // the record, and must be put back before returning.
  if (EC3_NAD_Version == 0 && variant == 0 && p->h > 600.0 + BOUND && t_w > BOUND) {
    p->t_w = 0.2 * t_w;
    if (document)
      Print_OLI_Text(document,
                     "%sHöhe des Trägers h╬\\b╬r = %.1lf mm > 600 mm  ê  Annahme: t'╬\\w,v╬r = "
                     "0.2%st╬\\w,v╬r = %.2lf mm (für W╬\\el╬r, W╬\\pl╬r)\n",
                     Line_Prefix, p->h, Mult_Dot, p->t_w);
    Check_Profile_Record(p, nullptr, 0, "");
  }
  // Has to stand between the check with the thinned web and the restoring of t_w, or W_y would not
  // reflect the reduction.
  r->W_y = Profile_Modulus(p, r->Section_Class);
  if (additional_info && document) {
    if (r->Section_Class == 1 || r->Section_Class == 2)
      Print_OLI_Text(document, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm·\n",
                     Line_Prefix, r->W_y * 0.001);
    else if (r->Section_Class == 3)
      Print_OLI_Text(document, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm·\n",
                     Line_Prefix, r->W_y * 0.001);
    else if (r->Section_Class == 4)
      Print_OLI_Text(document,
                     "%seffektives Widerstandsmoment W╬\\eff,min╬r = W╬\\el,min╬r = %.2lf cm·\n",
                     Line_Prefix, r->W_y * 0.001);
  }
  // With the real web back and the switch off, the profile is checked once more so that its
  // derived values fit its dimensions again. Repeated preparations therefore start from the same
  // profile and do not thin the web twice.
  p->t_w = t_w;
  Set_Plastic_Moduli_Switch(0);
  Check_Profile_Record(p, nullptr, 0, "");
}

// Step 1 of COMPUTE: V_pl,Rd and the yield strength reduced for high shear.
// Returns the yield strength to use, 0 or less when nothing is left.
double Shear_Reduced_Yield(Gk7_Beam_Flange_Web_Compression_Record *r, FILE *doc, int detail,
                           int *reduced) {
  const double f_y = r->Beam_Material.design_fy;
  *reduced = 0;
  const double V_Ed = std::fabs(r->V_Ed);
  // Without a shear force the full yield strength applies and V_pl_Rd keeps the 0 set by the
  // caller. The test of gamma_M0 also protects the division below.
  if (V_Ed <= BOUND || r->gamma_M0 <= BOUND) return f_y;
  r->V_pl_Rd = r->A_v * (f_y / std::sqrt(3.0)) / r->gamma_M0;
  // Up to half of V_pl,Rd shear has no influence. Example: V_pl,Rd = 400 kN and V_Ed = 300 kN give
  // limit = 200 kN, f = 1.5 and rho = 0.25, so 235 N/mm² falls to 176.25 N/mm². At V_Ed = V_pl,Rd,
  // rho reaches 1 and nothing is left; beyond that the reduced value turns negative.
  const double limit = 0.5 * r->V_pl_Rd;
  // Without shear area the shear force leaves nothing of the yield strength.
  const double f = limit > BOUND ? V_Ed / limit : HUGE_VAL;
  const int reduce = f > 1.0 + BOUND;
  const double rho = reduce ? (f - 1.0) * (f - 1.0) : 0.0;
  // A reduction can be active and still too small to be flagged: f = 1.002 gives rho = 0.000004,
  // which takes less than 0.001 N/mm² off 235, so *reduced stays 0 and the later formula is
  // printed without the ",red" index.
  const double f_y_red = reduce ? (1.0 - rho) * f_y : f_y;
  *reduced = f_y - f_y_red > BOUND;
  const double indent = Get_OLI_Indent();
  if (doc && detail > 1) {
    Print_OLI_Text(doc, "%s╬HBeanspruchung durch Biegung mit Querkraft\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(doc,
                   "%sV╬\\pl,Rd╬r = A╬\\v╬r%s(f╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.1lf kN,  A╬\\v╬r = "
                   "%.2lf cm²\n",
                   Line_Prefix, Mult_Dot, r->V_pl_Rd * 0.001, r->A_v * 0.01);
    if (reduce) {
      Print_OLI_Text(doc,
                     "%sV╬\\Ed╬r > %.1lf%sV╬\\pl,Rd╬r = %.1lf kN  ê  Streckgrenze abmindern !\n",
                     Line_Prefix, 0.5, Mult_Dot, limit * 0.001);
      // With no shear area f is infinite; the line with the ratio is skipped, and the reduced
      // strength below is shown as 0.
      if (std::isfinite(f))
        Print_OLI_Text(doc,
                       "%sf = V╬\\Ed╬r/(%.1lf%sV╬\\pl,Rd╬r) = %.3lf %s 1  mit  V╬\\Ed╬r = %.1lf "
                       "kN ê  ╦ = (f-1)² = %.3lf\n",
                       Line_Prefix, 0.5, Mult_Dot, f, Relation_Sign_LE(f, 1.0), V_Ed * 0.001, rho);
      Print_OLI_Text(doc, "%sf╬\\y,red╬r = (1-╦)%sf╬\\y╬r = %.1lf N/mm²", Line_Prefix, Mult_Dot,
                     std::isfinite(f_y_red) ? f_y_red : 0.0);
      if (f_y_red < BOUND)
        Print_OLI_Text(doc, " ¾ 0 %s╬r\n", Verdict_Red_Mark());
      else
        Print_OLI_Text(doc, ",  f╬\\y╬r = %.1lf N/mm²\n", f_y);
    } else {
      Print_OLI_Text(doc,
                     "%sV╬\\Ed╬r = %.1lf kN %s %.1lf%sV╬\\pl,Rd╬r = %.1lf kN  ê  kein Einfluss der "
                     "Querkraft auf die Biegetragfähigkeit !\n",
                     Line_Prefix, V_Ed * 0.001, Relation_Sign_LE(V_Ed, limit), 0.5, Mult_Dot,
                     limit * 0.001);
    }
    Set_OLI_Indent(indent);
  } else if (doc && detail == 1) {
    Print_OLI_Text(doc, "%sBeanspruchung durch Biegung mit Querkraft:  ", Line_Prefix);
    if (reduce)
      Print_OLI_Text(doc, "f╬\\y,red╬r = (1-╦)%sf╬\\y╬r = %.1lf N/mm²  mit  ╦ = %.3lf\n", Mult_Dot,
                     std::isfinite(f_y_red) ? f_y_red : 0.0, std::isfinite(rho) ? rho : 0.0);
    else
      Print_OLI_Text(doc, " ê  keine Abminderung\n");
  }
  // An infinite or undefined value becomes 0, while a negative one passes through. The caller
  // treats both as no resistance.
  return std::isfinite(f_y_red) ? f_y_red : 0.0;
}

// Steps 2 and 3: M_c,Rd for the class and F_c,fb,Rd.
double Flange_Resistance(const Gk7_Beam_Flange_Web_Compression_Record *r, double f_y, int reduced,
                         FILE *doc, int detail) {
  const int cls = r->Section_Class;
  // An unusable class, modulus or factor leads to a resistance of 0 and not to a division by a
  // tiny number.
  const int valid = cls >= 1 && cls <= 4 && r->W_y >= BOUND && r->gamma_M0 >= BOUND;
  const double M_c_Rd = valid ? r->W_y * f_y / r->gamma_M0 : 0.0;
  // The moment is replaced by a pair of forces at the flange centres. Example: W_y = 1,000,000
  // mm³, 235 N/mm² and gamma_M0 = 1.0 give 235 kNm; with h = 300 and t_f = 15 the lever is 285 mm
  // and F about 824.6 kN.
  const double lever = r->h_b - r->t_fb;
  const double F = lever > BOUND ? M_c_Rd / lever : 0.0;
  if (!doc) return F;
  if (detail > 1)
    Print_OLI_Text(doc, "%s╬HBeanspruchung für Querschnittsklasse %d\n", Line_Prefix, cls);
  if (detail >= 1 && cls >= 1 && cls <= 4) {
    const double indent = Get_OLI_Indent();
    if (detail > 1) Set_OLI_Indent(indent + 0.3);
    const char *red = reduced ? ",red" : "";
    if (cls <= 2)
      Print_OLI_Text(
          doc,
          "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\pl,Rd╬r = (W╬\\pl╬r%sf╬\\y%s╬r) / └╬\\M0╬r = "
          "%.2lf kNm,  W╬\\pl╬r = %.2lf cm·\n",
          Line_Prefix, Mult_Dot, red, M_c_Rd * 1e-6, r->W_y * 0.001);
    else if (cls == 3)
      Print_OLI_Text(doc,
                     "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\el,Rd╬r = (W╬\\el,min╬r%sf╬\\y%s╬r) / "
                     "└╬\\M0╬r = %.2lf kNm,  W╬\\el,min╬r = %.2lf cm·\n",
                     Line_Prefix, Mult_Dot, red, M_c_Rd * 1e-6, r->W_y * 0.001);
    else
      Print_OLI_Text(doc,
                     "%sTragfähigkeit M╬\\c,Rd╬r = (W╬\\eff,min╬r%sf╬\\y%s╬r) / └╬\\M0╬r = %.2lf "
                     "kNm,  W╬\\eff,min╬r = %.2lf cm·\n",
                     Line_Prefix, Mult_Dot, red, M_c_Rd * 1e-6, r->W_y * 0.001);
    Set_OLI_Indent(indent);
  }
  // The title and the result line are printed at detail 0 too; the class block above needs at
  // least detail 1.
  const double indent =
      Open_Block(doc, detail, "Tragfähigkeit eines Flanschs und Stegs mit Druck", "");
  Print_OLI_Text(doc, "%sF╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = %.2lf kN", Line_Prefix,
                 F * 0.001);
  if (detail > 1) Print_OLI_Text(doc, ",  (h - t╬\\f╬r) = %.1lf mm", lever);
  Print_OLI_Text(doc, "\n");
  Close_Block(doc, indent);
  return F;
}

// Step 4: the flange welds under the share of F not carried by contact.
// Returns F limited by the welds, or -F when the weld check finds an input
// error. A utilisation up to 0.001 (a weld carrying next to nothing) keeps F.
double Flange_Welds(const Gk7_Beam_Flange_Web_Compression_Record *r, double F, FILE *doc,
                    int detail) {
  // Only 0 selects the directional method; any other value means the simplified one.
  const int directional = r->Weld_Method == 0;
  const char *method = directional ? "richtungsbezogenes" : "vereinfachtes";
  char suffix[48] = "";
  if (doc && detail > 1) snprintf(suffix, sizeof suffix, " ╬r(%s Verfahren)", method);
  double indent = Get_OLI_Indent();
  if (doc && detail >= 1)
    indent = Open_Block(doc, detail, "Tragfähigkeit der Schweißnähte", detail > 1 ? suffix : "");
  const double share = r->Contact_Share;
  // Contact relieves the welds: F = 800 kN with a share of 0.25 leaves 600 kN for them. The share
  // was already limited by the preparation.
  const double N_c_Ed = F * (1.0 - share);
  if (doc && detail >= 1) {
    Print_OLI_Text(doc, "%sDruckkraft N╬\\c,Ed╬r = %.1lf kN", Line_Prefix, N_c_Ed * 0.001);
    if (share > INPUT_LIMIT) Print_OLI_Text(doc, " (%.0lf%% Druckkontakt)", share * 100.0);
    Print_OLI_Text(doc, "\n");
  }
  // Filled by position, so the order must follow the members of Component_Filler_Metal.
  const Component_Filler_Metal filler = {r->Use_Filler_Metal, r->Filler_Metal_Index,
                                         r->Filler_Metal_User_Value, r->f_u_FM};
  const double U = Check_Compressed_Flange_Weld(
      &r->Beam_Material, r->t_fb, r->a_f, r->b_fb, 90.0 - r->alpha_f, "Flanschwinkel", r->alpha_f,
      &filler, r->gamma_M2, directional, N_c_Ed, doc, detail, detail);
  double result = F;
  // The negative sign carries the error through F_c_fb_Rd into the final check, which then returns
  // 1.
  if (U < 0.0) {
    result = -F;
  } else if (U >= 1.0 + BOUND) {
    // The whole flange force is scaled down, not just the weld's share: F = 800 kN with U = 1.25
    // gives 640 kN. A utilisation below 1.001 still counts as fulfilled.
    result = F / U;
    // Shared flag that is raised here and not lowered again by this component, so it can still be
    // set from an earlier calculation.
    Weld_Governs = 1;
    if (doc) {
      Print_OLI_Text(doc, "%s ê  F╬\\c,f,Rd╬r / max U = %.2lf kN", Line_Prefix, result * 0.001);
      if (detail >= 1) Print_OLI_Text(doc, " %s", Verdict_Violet_Mark());
      Print_OLI_Text(doc, "\n");
    }
  }
  if (doc && detail >= 1) Close_Block(doc, indent);
  return result;
}

} // namespace

// The memset has to come first, as it would wipe out what the material and profile initialisers
// set. Weld_Method needs its explicit 1 because 0 means the directional method. The partial
// factors remain 0, which the preparation rejects until they are filled.
void Init_Gk7_Beam_Flange_Web_Compression(Gk7_Beam_Flange_Web_Compression_Record *record) {
  if (!record) return;
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Steel_Material_Record(&record->Beam_Material);
  Init_Profile_Record(&record->Beam_Profile);
  record->Beam_Profile.profile_class = PROFILE_CLASS_CATALOGUE;
  record->Weld_Method = 1;
}

int Prepare_Gk7_Beam_Flange_Web_Compression(Gk7_Beam_Flange_Web_Compression_Record *record,
                                            FILE *document, int additional_info, int *message_box) {
  if (!record) return 0;
  Gk7_Beam_Flange_Web_Compression_Record *r = record;
  const int variant = Get_NAD_Variant();
  int error = 0;
  // Must run before the checks: it overwrites depth, thickness, width, shear area, modulus and
  // material, so values entered directly are lost when a profile is given.
  if (r->Profile_Given) Take_Profile(r, document, additional_info, variant);
  if (r->h_b < INPUT_LIMIT || r->t_fb < INPUT_LIMIT || r->gamma_M0 < INPUT_LIMIT)
    error = 1;
  else if (r->Section_Class < 1 || r->Section_Class > 4)
    error = 1;
  if (r->W_y < INPUT_LIMIT) error = 1;
  // A shear area is required only when there is a shear force to check.
  if (std::fabs(r->V_Ed) > BOUND && r->A_v < INPUT_LIMIT) error = 1;
  // Runs after the profile step because it works with the material and flange thickness taken from
  // there.
  if (Calc_Steel_Material_Design_Values(&r->Beam_Material, r->t_fb, document, Boxes(message_box),
                                        "Flansch: "))
    error = 1;
  // A throat cannot exceed the flange: 15 mm on a 13 mm flange becomes 13 mm. Values within 0.01
  // mm below are raised to the thickness, so that the input echo recognises the weld as full
  // penetration.
  if (r->a_f > r->t_fb - INPUT_LIMIT) r->a_f = r->t_fb;
  // Under this combination of rules and variant at least a tenth of the flange force stays with
  // the welds.
  const double cap = EC3_NAD_Version != 0 && variant != 0 ? 0.9 : 1.0;
  if (r->Contact_Share < 0.0)
    r->Contact_Share = 0.0;
  else if (r->Contact_Share > cap)
    r->Contact_Share = cap;
  // A strength entered by the user is kept; otherwise it is looked up again from the index at each
  // preparation.
  if (!r->Filler_Metal_User_Value)
    r->f_u_FM = Get_Filler_Metal_fu(0, r->Filler_Metal_Index, r->f_u_FM);
  return error;
}

// Expects a prepared record, since design strength, W_y and the limited contact share are used as
// they stand. Shear reduction, flange resistance and weld check follow one another, each working
// on the result of the one before.
int Compute_Gk7_Beam_Flange_Web_Compression(Gk7_Beam_Flange_Web_Compression_Record *record,
                                            FILE *document, int detail) {
  if (!record) return 1;
  Gk7_Beam_Flange_Web_Compression_Record *r = record;
  // Cleared first so that the early return below leaves no resistance from an earlier run. V_pl_Rd
  // may already be filled again by then.
  r->F_c_fb_Rd = r->V_pl_Rd = 0.0;
  int reduced = 0;
  const double f_y = Shear_Reduced_Yield(r, document, detail, &reduced);
  if (f_y < BOUND) return 1;
  double F = Flange_Resistance(r, f_y, reduced, document, detail);
  // Throats up to 0.1 mm count as no weld and leave F unlimited by this check.
  if (r->Welds_Present && r->a_f > 0.1 && r->gamma_M2 > BOUND && std::fabs(F) > BOUND)
    F = Flange_Welds(r, F, document, detail);
  r->F_c_fb_Rd = F;
  return Check_Component_Resistance(document, F);
}
