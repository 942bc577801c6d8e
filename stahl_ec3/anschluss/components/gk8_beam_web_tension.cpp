// EN 1993-1-8, Table 6.1
// Basic component 8: the beam web in tension.
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"

#include <cmath>
#include <cstring>

#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"

namespace {

// Inputs below this count as missing.
const double INPUT_LIMIT = 0.01;
// Tolerance for two kinds of test: a throat within 0.001 mm of the web thickness counts as full
// penetration, and a partial factor at or below it counts as not set and is not divided by.
const double BOUND = 0.001;

// A null switch and a switch of 0 both mean no boxes; refresh mode suppresses them even when the
// switch is on.
int Boxes(const int *message_box) {
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// Limits F_t,wb,Rd by the welds between web and end plate.
void Apply_Web_Welds(Gk8_Beam_Web_Tension_Record *r, FILE *document, int detail) {
  // The record holds no end plate data, so the web stands in for both joined parts in the weld
  // strength calls below.
  Plate_Record web;
  Init_Plate_Record(&web);
  Copy_Steel_Material_Record(&r->Web_Material, &web.material);
  web.t = r->t_wb;
  // The filler metal strength is passed on only with a nonzero EC3_NAD_Version and the option
  // switched on; otherwise 0 goes in.
  const double fu_FM = EC3_NAD_Version && r->Use_Filler_Metal ? r->f_u_FM : 0.0;
  // At detail 0 the strength routines get no document and work silently, while the summary line
  // below is still printed.
  FILE *weld_document = detail > 0 ? document : nullptr;
  const double a = r->a_w;
  const double b = r->b_eff_t_wb;
  double F_w;
  const char *formula;
  // The weld method plays no part once the throat reaches the web thickness. PREPARE has already
  // raised a nearly full throat to t_wb, so that such input arrives here.
  if (a > r->t_wb - BOUND) {
    F_w = Calc_Butt_Weld_Strength(&web, &web, fu_FM, r->gamma_M2, weld_document, detail) * a * b;
    formula = " = f╬\\sw,d╬r%sa%sb╬\\eff,t╬r";
  } else if (r->Weld_Method == 1) {
    // Simplified method: two fillet welds, one on each side of the web, each carry strength times
    // a times b.
    F_w = 2.0 *
          Calc_Fillet_Weld_Shear_Strength(&web, &web, fu_FM, r->gamma_M2, weld_document, detail) *
          a * b;
    formula = " = 2%sf╬\\vw,d╬r%sa%sb╬\\eff,t╬r";
  } else {
    // Directional method for two welds pulled across their length: the stress splits equally into
    // normal and shear parts on the throat, which leaves √2 in place of 2. With a = 4, b = 100 and
    // a strength of 360 N/mm² this gives 203647 N, printed as 203.65 kN.
    F_w = std::sqrt(2.0) *
          Calc_Fillet_Weld_Strength_Cond1(&web, &web, fu_FM, r->gamma_M2, weld_document, detail) *
          a * b;
    formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa%sb╬\\eff,t╬r";
  }
  // Both forces are in N, so a weld less than 0.01 N below the web counts as equal and does not
  // govern.
  const bool governs = std::fabs(F_w - r->F_t_wb_Rd) >= 0.01 && F_w < r->F_t_wb_Rd;
  if (document) {
    Print_OLI_Text(document, "%sZugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r", Line_Prefix);
    if (detail >= 1) Print_OLI_Text(document, formula, Mult_Dot, Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN", F_w * 0.001);
    if (governs) {
      if (detail > 1) Print_OLI_Text(document, ",  a = %.1lf mm,  b╬\\eff,t╬r = %.1lf mm", a, b);
      Print_OLI_Text(document,
                     "\n%sGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = %.2lf kN",
                     Line_Prefix, F_w * 0.001);
      if (detail >= 1) Print_OLI_Text(document, " %s", Verdict_Violet_Mark());
      Print_OLI_Text(document, "\n");
    } else {
      Print_OLI_Text(document, "  (‗ %.2lf kN, nicht maßgebend)\n", r->F_t_wb_Rd * 0.001);
    }
  }
  // Kept outside the document block so that a run without a document yields the same reduced
  // resistance. Weld_Governs lives outside the record.
  if (governs) {
    r->F_t_wb_Rd = F_w;
    Weld_Governs = 1;
  }
}

} // namespace

void Init_Gk8_Beam_Web_Tension(Gk8_Beam_Web_Tension_Record *record) {
  if (!record) return;
  // Clearing comes first because it would wipe the embedded records. The partial factors stay 0
  // afterwards, and COMPUTE then returns a resistance of 0 until they are filled.
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  record->Weld_Method = 1;
  Init_Steel_Material_Record(&record->Web_Material);
  Init_Profile_Record(&record->Beam_Profile);
}

int Prepare_Gk8_Beam_Web_Tension(Gk8_Beam_Web_Tension_Record *r, FILE *document,
                                 int additional_info, int *message_box) {
  (void)additional_info;
  if (!r) return 0;
  int status = 0;
  // The profile overwrites any entered t_wb and steel, so this step has to precede the thickness
  // check and the design values, which both depend on them.
  if (r->Profiles_Given) {
    if (Check_Profile_Record(&r->Beam_Profile, nullptr, 0, "")) status = 1;
    r->t_wb = r->Beam_Profile.t_w;
    Copy_Steel_Material_Record(&r->Beam_Profile.material, &r->Web_Material);
  }
  if (r->t_wb < INPUT_LIMIT || std::fabs(r->b_eff_t_wb) < INPUT_LIMIT) status = 1;
  // Sets the design strengths for the final thickness; COMPUTE reads design_fy and design_fu from
  // here. It runs even after an earlier finding.
  if (Calc_Steel_Material_Design_Values(&r->Web_Material, r->t_wb, document, Boxes(message_box),
                                        "Steg: "))
    status = 1;
  // Caps the throat at the web thickness and rounds up a nearly full one: with t_wb = 8, a throat
  // of 7.995 or 10 becomes 8, which leads to the full penetration branch.
  if (r->a_w > r->t_wb - INPUT_LIMIT) r->a_w = r->t_wb;
  if (!r->Filler_Metal_User_Value)
    r->f_u_FM = Get_Filler_Metal_fu(0, r->Filler_Metal_Index, r->f_u_FM);
  return status;
}

// Finds the web resistance first, then lets the welds lower it, then judges what is left. For b =
// 100, t = 8, f_y = 235 and γM0 = 1.0 the web gives 188000 N, printed as 188.00 kN.
int Compute_Gk8_Beam_Web_Tension(Gk8_Beam_Web_Tension_Record *r, FILE *document, int detail) {
  if (!r) return 1;
  const double f_y = r->Web_Material.design_fy;
  const double f_u = r->Web_Material.design_fu;
  const double area = r->b_eff_t_wb * r->t_wb;
  if (r->Ultimate_Web_Strength)
    r->F_t_wb_Rd = r->gamma_M2 > BOUND ? area * f_u / r->gamma_M2 : 0.0;
  else
    r->F_t_wb_Rd = r->gamma_M0 > BOUND ? area * f_y / r->gamma_M0 : 0.0;

  // Saved so that each temporary indent below can be undone, whichever detail level runs.
  const double indent = Get_OLI_Indent();
  if (document) {
    const char *b_line = " b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk 5)\n";
    if (detail == 1) {
      Print_OLI_Text(document, "%swirksame Breite", Line_Prefix);
      Print_OLI_Text(document, b_line, r->b_eff_t_wb);
    } else if (detail > 1) {
      Print_OLI_Text(document, "%s╬Hwirksame Breite\n", Line_Prefix);
      Set_OLI_Indent(indent + 0.3);
      Print_OLI_Text(document, "%swirksame Breite des Trägerstegs mit Zugbeanspruchung",
                     Line_Prefix);
      Print_OLI_Text(document, b_line, r->b_eff_t_wb);
      Set_OLI_Indent(indent);
    }
    Print_OLI_Text(document, "%s%sTragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n",
                   Line_Prefix, detail > 1 ? "╬H" : "");
    Set_OLI_Indent(indent + 0.3);
    if (r->Ultimate_Web_Strength) {
      Print_OLI_Text(document,
                     "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\u,wb╬r / └╬\\M2╬r = %.2lf kN",
                     Line_Prefix, Mult_Dot, Mult_Dot, r->F_t_wb_Rd * 0.001);
      if (detail > 1)
        Print_OLI_Text(document, ",  f╬\\u,wb╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf", f_u,
                       r->gamma_M2);
    } else {
      Print_OLI_Text(document,
                     "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\y,wb╬r / └╬\\M0╬r = %.2lf kN",
                     Line_Prefix, Mult_Dot, Mult_Dot, r->F_t_wb_Rd * 0.001);
      if (detail > 1) Print_OLI_Text(document, ",  f╬\\y,wb╬r = %.1lf N/mm²", f_y);
    }
    Print_OLI_Text(document, "\n");
  }
  // Must follow the web resistance, since the welds are compared with the value already in
  // F_t_wb_Rd. A throat up to 0.1 mm means no welds.
  if (r->Web_Welds_Counted && r->a_w > 0.1 && r->gamma_M2 > BOUND)
    Apply_Web_Welds(r, document, detail);
  // Judged after the weld step so that the status reflects the reduced value, and before the
  // indent is restored so that its text stays inside the block.
  const int status = Check_Component_Resistance(document, r->F_t_wb_Rd);
  if (document) Set_OLI_Indent(indent);
  return status;
}
