// A transverse stiffener carrying its force centrally: the cross-section
// with component 9 and the welds to the flange and the web.
#include "stahl_ec3/anschluss/checks/compression_stiffener_check.h"

#include <algorithm>

#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/anschluss/components/rib_connection_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_class.h"

namespace {

// From detail 1 on the title gets a line of its own; below that it ends in a colon and the result
// follows on the same line.
void Weld_Heading(FILE *document, int detail, const char *title) {
  if (!document) return;
  Print_OLI_Text(document, "%s%s%s%s", Line_Prefix, detail >= 1 ? "╬_" : "", title,
                 detail >= 1 ? "\n" : ":  ");
}

} // namespace

// Checks the plate's cross-section first, then the weld to the flange and the weld to the web. F
// is in N, and force_kind 0 means tension, 1 compression. The return value is 1 for missing input
// or when one of the called calculations reports a failure; a failure in one part does not stop
// the parts after it.
int Check_Compression_Stiffener(const Profile_Record *member, int force_kind, int weld_method,
                                double F, const Plate_Record *stiffener, int butt_weld, double a_f,
                                double a_w, double f_u_FM, double gamma_M0, double gamma_M2,
                                double *U, FILE *document, int detail) {
  double U_local = 0.0;
  // A caller that does not want the utilisation may pass null; the local value takes its place, so
  // the code below can write through U without testing it.
  if (!U) U = &U_local;
  *U = 0.0;
  if (!member || !stiffener) return 1;
  const double t_k = stiffener->t;
  // A stiffener width below 0.1 mm counts as not given, and the upper flange width of the member
  // is used instead.
  const double b_k = stiffener->b >= 0.1 ? stiffener->b : member->b_fo;
  // The called checks print one level less than this one, but never below 0: detail 3 gives 2,
  // while detail 1 and 0 both give 0.
  const int d = std::max(detail, 1) - 1;
  // The indent is global to the output list, so the caller's value is kept here and set again
  // after the cross-section and at the end.
  const double indent = Get_OLI_Indent();
  int result = 0;

  if (document && detail > 1) {
    if (a_f > 0.1 || a_w > 0.1)
      Print_OLI_Text(document, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n",
                     Line_Prefix, weld_method != 0 ? "richtungsbezogenen" : "vereinfachten");
    Print_OLI_Text(document, "%s╬_Abmessungen\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(document, "%st╬\\k╬r = %.1lf mm, b╬\\k╬r = %.1lf mm,  l╬\\k╬r = %.1lf mm\n",
                   Line_Prefix, t_k, b_k, stiffener->l);
    Set_OLI_Indent(indent);
    Print_OLI_Text(document, "%s╬_Querschnitt\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
  } else if (document && detail == 1) {
    Print_OLI_Text(document, "%s╬_Querschnitt\n", Line_Prefix);
  } else if (document) {
    Print_OLI_Text(document, "%sQuerschnitt:  ", Line_Prefix);
  }

  // Cross-section with component 9.
  Gk9_Plate_Tension_Compression_Shear_Record p;
  Init_Gk9_Plate_Tension_Compression_Shear(&p);
  p.genormt = 0;
  p.t = t_k;
  p.b = b_k;
  Copy_Steel_Material_Record(&stiffener->material, &p.Material);
  p.gamma_M0 = gamma_M0;
  p.gamma_M2 = gamma_M2;
  if (force_kind == 0) {
    p.Tension = 1;
    // The net width equals the full width, so no holes are deducted in tension.
    p.b_net = b_k;
  } else if (force_kind == 1) {
    p.Compression = 1;
    // The design values for the thickness t_k are worked out in a copy, because the stiffener is
    // const; the classification then reads them from there.
    Steel_Material_Record steel;
    Copy_Steel_Material_Record(&stiffener->material, &steel);
    Calc_Steel_Material_Design_Values(&steel, t_k, nullptr, 0, "");
    const int cls = Classify_Plate_Part(CT_PART_OUTSTAND, b_k, t_k, &steel, F, gamma_M0,
                                        detail > 1 ? document : nullptr, detail > 1 ? detail : 0);
    // A class below 1 is taken as class 1.
    p.Section_Class = cls < 1 ? 1 : cls;
    if (document && detail >= 1) {
      Print_OLI_Text(document, "\n");
      if (cls >= 4)
        Print_OLI_Text(document, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", Line_Prefix,
                       Verdict_Red_Mark());
    }
    if (cls >= 4) p.b_eff = b_k;
  }
  double F_Rd = 0.0;
  // The document goes to exactly one of the two calls: to the preparation for detail 0, to the
  // computation from detail 1 on. The computation runs only if the preparation returned 0; if
  // either fails, F_Rd stays 0 and the result becomes 1.
  if (Prepare_Gk9_Plate_Tension_Compression_Shear(&p, detail <= 0 ? document : nullptr, 0,
                                                  nullptr) ||
      Compute_Gk9_Plate_Tension_Compression_Shear(&p, detail <= 0 ? nullptr : document, d)) {
    result = 1;
  } else {
    F_Rd = force_kind == 0 ? p.N_t_Rd : p.N_c_Rd;
  }
  if (document && detail > 1)
    Print_OLI_Text(document, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n", Line_Prefix, F * 0.001);
  *U = Print_Stiffener_Utilisation(F, F_Rd, "kN", document);
  Set_OLI_Indent(indent);

  // The welds of a rolled member take the share beside the root radii.
  double F_w = F;
  const double r = member->r_o;
  // With b_fu = 200, t_w = 9 and r = 18 mm the share is (200 - 9 - 36) / 200 = 0.775, so 100 kN
  // become 77.5 kN. The reduced force is used for the web weld too. With a butt weld at the
  // flange, or for a member that is not rolled, the full F stays; the test of b_fu avoids a
  // division by zero.
  if (member->rolled && !butt_weld && member->b_fu > 0.001)
    F_w = F * (member->b_fu - member->t_w - 2.0 * r) / member->b_fu;
  const int method = weld_method;

  // The first pass is the flange weld, the second the web weld.
  for (int which = 0; which < 2; which++) {
    const double a = which == 0 ? a_f : a_w;
    // A throat up to 0.1 mm means that there is no such weld. This holds for a butt weld at the
    // flange as well, which is checked only if a_f is given.
    if (!(a > 0.1)) continue;
    Weld_Record weld;
    Init_Weld_Record(&weld);
    weld.a = a;
    // The caller decides on the butt weld at the flange, whereas at the web the throat decides:
    // for t_k = 10 mm, a_w = 10 counts as a butt weld and a_w = 5 as a fillet weld. The 0.001
    // allows for rounding.
    const int butt = which == 0 ? butt_weld != 0 : a > t_k - 0.001;
    weld.type = butt ? WELD_BUTT : WELD_FILLET;
    weld.full_penetration = butt;
    weld.opening_angle = 90.0;
    const double t_member = which == 0 ? member->t_fo : member->t_w;
    const double length = which == 0 ? b_k : member->d_w;
    // Load per length in N/m, hence the factor 1000 on N/mm. Fillet welds lie on both sides and
    // take half each: 77500 N over 200 mm give 387500 N/m for a butt weld and 193750 N/m for each
    // fillet weld. A missing length gives a load of 0 instead of a division by zero.
    const double load = length > 0.001 ? F_w / length * 1000.0 * (butt ? 1.0 : 0.5) : 0.0;
    if (which == 0)
      Weld_Heading(document, detail, method == 1 ? "Schweißnähte Flansch" : "Schweißnaht Flansch");
    else
      Weld_Heading(document, detail, "Schweißnähte am Steg");
    // Kept for each pass, so that the deeper indent of the flange weld does not carry over to the
    // heading of the web weld.
    const double weld_indent = Get_OLI_Indent();
    if (document && detail > 1) Set_OLI_Indent(weld_indent + 0.3);
    if (document && which == 1 && detail > 1)
      Print_OLI_Text(document, "%sKehlnaht mit a = %.1lf mm\n", Line_Prefix, a);
    if (document && which == 0 && detail > 1) {
      if (butt)
        Print_OLI_Text(document, "%sdurchgeschweißte Stumpfnaht\n", Line_Prefix);
      else
        Print_OLI_Text(document, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", Line_Prefix, a);
      Print_OLI_Text(document, "%sF = F╬\\t,Ed╬r", Line_Prefix);
      if (member->rolled && !butt_weld)
        Print_OLI_Text(document, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", Mult_Dot, Mult_Dot);
      Print_OLI_Text(document, method == 1 ? " = %.1lf kN\n" : " = %.2lf kN\n", F_w * 0.001);
    }
    const char *sub = method == 1 ? (which == 0 ? "(╠╬\\s╬r)" : "(Í╬\\p╬r)") : "";
    if (document && which == 0 && detail >= 1) {
      Print_OLI_Text(document, "%sBemessungsgröße:  F╬\\Ed╬r%s = %s%sF / b╬\\z╬r = %.2lf kN/m",
                     Line_Prefix, sub, butt ? "" : "0.5", butt ? "" : Mult_Dot, load * 0.001);
      if (detail == 1)
        Print_OLI_Text(document, method == 1 ? ",  F = %.1lf kN" : ",  F = %.2lf kN", F_w * 0.001);
      else
        Print_OLI_Text(document, ",  b╬\\z╬r = %.1lf mm", length);
      Print_OLI_Text(document, "\n");
    }
    // Below detail 1 this line appears only for a butt weld under method 1.
    if (document && which == 1 && (detail >= 1 || (butt && method == 1))) {
      Print_OLI_Text(document, "%sBemessungsgröße:  F╬\\Ed╬r%s = F / %s%s%s = %.2lf kN/m",
                     Line_Prefix, sub, butt ? "" : "(2", butt ? "" : Mult_Dot,
                     butt ? "d╬\\w╬r" : "d╬\\w╬r)", load * 0.001);
      Print_OLI_Text(document, method == 1 ? ",  F = %.1lf kN" : ",  F = %.2lf kN", F_w * 0.001);
      if (detail > 1) Print_OLI_Text(document, ",  d╬\\w╬r = %.1lf mm", length);
      Print_OLI_Text(document, "\n");
    }
    Plate_Record plate_1, plate_2;
    Init_Plate_Record(&plate_1);
    Init_Plate_Record(&plate_2);
    Copy_Steel_Material_Record(&stiffener->material, &plate_1.material);
    plate_1.t = t_member;
    Copy_Steel_Material_Record(&member->material, &plate_2.material);
    plate_2.t = t_k;
    // The flange weld passes its load in the first load argument and the web weld in the third,
    // the other one being 0; the plain amount follows in both cases.
    const double load_1 = which == 0 ? load : 0.0;
    const double load_3 = which == 1 ? load : 0.0;
    // A failure is only noted in the result, so the web weld is still checked after a failed
    // flange weld.
    if (Check_Stiffener_Weld(method, &weld, &plate_1, &plate_2, load_1, load_3, load, f_u_FM,
                             gamma_M2, U, document, d))
      result = 1;
    Set_OLI_Indent(weld_indent);
  }
  Set_OLI_Indent(indent);
  return result;
}
