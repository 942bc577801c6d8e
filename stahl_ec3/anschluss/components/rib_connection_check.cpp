// The connection of a rib welded into an I-section member: dimensions and
// lever arms, the forces per rib, the plate class, the rib sections with
// component 9 and the welds at the flange and the web.
#include "stahl_ec3/anschluss/components/rib_connection_check.h"

#include <algorithm>
#include <cmath>

#include "material/safety.h"
#include "material/welded_connection.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_builtup.h"
#include "stahl_ec3/profile/profile_class.h"

// Carries the force of one rib into an I-section member and reduces flange, web and weld checks to
// one largest utilisation. Check_Rib_Connection drives the rest: it derives contact lengths and
// lever arms, splits the force into F_R and the couple force H, checks the plate class, then feeds
// the same two forces to the rib sections and the welds. Section_Resistance and
// Check_Stiffener_Weld hand these to the component calculations, and Print_Stiffener_Utilisation
// forms the ratio. The output indent is global state, so a routine that changes it puts the saved
// value back before returning. Return codes report failed calculations, while overloading shows
// only in U.
double Print_Stiffener_Utilisation(double F_Ed, double F_Rd, const char *unit, FILE *document) {
  // The negated comparisons also catch NaN. A resistance of 0 from a failed calculation therefore
  // yields 0 here and prints nothing, so the caller has to report the failure separately.
  if (!(F_Ed > 0.001) || !(F_Rd > 0.001)) return 0.0;
  double u = F_Ed / F_Rd;
  // Rounds away a marginal excess: 1000.5 N against 1000 N gives 1.0005, which becomes 1.0 and
  // passes, while 1.002 stays and gets the negative verdict.
  if (u > 1.0 && u < 1.001) u = 1.0;
  if (document)
    Print_OLI_Text(document,
                   "%sF╬\\Ed╬r = %.2lf %s  %s  F╬\\Rd╬r = %.2lf %s  ê  U = %.3lf  %s  1  %s\n",
                   Line_Prefix, F_Ed * 0.001, unit, Relation_Sign_LE(F_Ed, F_Rd), F_Rd * 0.001,
                   unit, u, Relation_Sign_LE(u, 1.0), u > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
  return u;
}

// The method decides which loads count: the directional route reads load_1, load_3 and f_u_FM,
// every other method reads only F_Ed. Both routes only ever raise *U, so the caller must pass a
// valid pointer that already holds a start value.
int Check_Stiffener_Weld(int method, const Weld_Record *weld, const Plate_Record *plate_1,
                         const Plate_Record *plate_2, double load_1, double load_3, double F_Ed,
                         double f_u_FM, double gamma_M2, double *U, FILE *document, int detail) {
  if (method == 1) {
    Safety_Factor_Record safety;
    Init_Safety_Factor_Record(&safety);
    safety.Standardised = 0;
    safety.gamma_M2 = gamma_M2;
    Welded_Connection_Record c;
    Init_Welded_Connection_Record(&c);
    // The connection record points to the local safety record, so neither may be used beyond this
    // block.
    c.safety = &safety;
    Copy_Weld_Record(weld, &c.weld);
    Copy_Plate_Record(plate_1, &c.plate_1);
    Copy_Plate_Record(plate_2, &c.plate_2);
    if (EC3_NAD_Version != 0 && f_u_FM > 0.01) {
      c.weld.user_filler_strength = 1;
      c.weld.fu_FM = f_u_FM;
    }
    c.options = WELD_OPTION_DIRECTIONAL;
    c.load_input = WELD_LOAD_FORCES;
    c.F_Ed_sigma_perp = load_1;
    c.F_Ed_tau_par = load_3;
    c.verify = 1;
    const int failed = Check_Welded_Connection(&c, document, detail, 0, "");
    // The utilisation is taken over before the failure is evaluated, so a failed check can still
    // raise *U. A value below -0.1 counts as a failure of its own, even when the call returned 0.
    if (c.U > *U) *U = c.U;
    return failed || c.U < -0.1 ? 1 : 0;
  }
  Gk19_Weld_Record g;
  Init_Gk19_Weld(&g);
  g.genormt = 0;
  g.gamma_M2 = gamma_M2;
  Copy_Weld_Record(weld, &g.Weld);
  Copy_Plate_Record(plate_1, &g.Plate_1);
  Copy_Plate_Record(plate_2, &g.Plate_2);
  g.Directional_Method = method;
  int status = Prepare_Gk19_Weld(&g, document, 0, nullptr);
  const double indent = Get_OLI_Indent();
  if (document && detail > 2) {
    Print_OLI_Text(document, "%s╬HNachweis\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
  }
  if (!status) status = Compute_Gk19_Weld(&g, document, detail);
  // The indent goes back before status is evaluated, so the error return leaves the layout
  // unchanged as well.
  if (document && detail > 2) Set_OLI_Indent(indent);
  if (status) return 1;
  const double u = Print_Stiffener_Utilisation(F_Ed, g.F_w_Rd_Sum, "kN/m", document);
  if (u > *U) *U = u;
  return 0;
}

namespace {

// Component 9 on one rib section; F_Rd of the flagged resistance, 0 on a failure.
double Section_Resistance(int kind, double width, int section_class, const Plate_Record *rib,
                          double gamma_M0, double gamma_M2, FILE *document, int detail,
                          int *failed) {
  // Exactly one check is switched on by kind: 0 tension, 1 compression, 2 shear. The net width
  // equals the gross width, so no holes are deducted.
  Gk9_Plate_Tension_Compression_Shear_Record p;
  Init_Gk9_Plate_Tension_Compression_Shear(&p);
  p.genormt = 0;
  p.gamma_M0 = gamma_M0;
  p.gamma_M2 = gamma_M2;
  p.t = rib->t;
  p.b = width;
  p.b_net = width;
  Copy_Steel_Material_Record(&rib->material, &p.Material);
  if (kind == 0) p.Tension = 1;
  if (kind == 1) {
    p.Compression = 1;
    p.Section_Class = section_class < 1 ? 1 : section_class;
    if (section_class >= 4) p.b_eff = width;
  }
  if (kind == 2) p.Shear = 1;
  // The calculation runs only when the preparation returned 0. Its printout starts at detail 1.
  if (Prepare_Gk9_Plate_Tension_Compression_Shear(&p, document, 0, nullptr) ||
      Compute_Gk9_Plate_Tension_Compression_Shear(&p, detail > 0 ? document : nullptr, 0)) {
    *failed = 1;
    // The flag is only set here, never cleared, so the caller must start it at 0. The returned 0
    // makes the utilisation line drop out.
    return 0.0;
  }
  return kind == 0 ? p.N_t_Rd : (kind == 1 ? p.N_c_Rd : p.V_Rd);
}

// From detail 1 on the heading has its own line. At detail 0 it ends with a colon and no line
// break, so the next output continues on that line.
void Open_Heading(FILE *document, int detail, const char *title, const char *name) {
  if (!document) return;
  Print_OLI_Text(document, "%s%s%s%s%s", Line_Prefix, detail >= 1 ? "╬_" : "", title, name,
                 detail >= 1 ? "\n" : ":  ");
}

} // namespace

// Two kinds of failure exist. Missing records, no remaining weld length and a failed class check
// return 1 at once with *U still 0. A failed section or weld calculation only sets the result, and
// the remaining checks still run, so *U then covers just those that delivered a value.
int Check_Rib_Connection(const Profile_Record *member, int force_kind, int section_selector,
                         int weld_method, double F, int w, const Plate_Record *rib, double r_R,
                         double a_f, double a_w, double contact_share, double f_u_FM,
                         double gamma_M0, double gamma_M2, double *U, double *q, FILE *document,
                         int detail) {
  // The local stand-by lets the code below write *U without testing for null each time.
  double U_local = 0.0;
  if (!U) U = &U_local;
  *U = 0.0;
  if (q) *q = 0.0;
  if (!member || !rib) return 1;
  // Keeps the division by w below defined for a count of 0 or less.
  if (w < 1) w = 1;
  const double clear = member->h - member->t_fo - member->t_fu;
  const double outstand = Calc_Flange_Outstand(member);
  const double r = member->r_o;
  // A rib width or length below 0.01 mm counts as not given and takes the whole flange outstand or
  // the whole clear depth between the flanges.
  const double b_R = rib->b >= 0.01 ? rib->b : outstand;
  const double l_R = rib->l >= 0.01 ? rib->l : clear;
  // Near-zero input selects the default cut, so a rib without any cut needs a negative value. A
  // rolled member with r = 18 gets 27 mm. Otherwise the factor is 1.5 times the square root of 2,
  // so a_o = 5 gives 10.6 mm.
  double rR;
  if (r_R > 0.01)
    rR = r_R;
  else if (r_R < -0.001)
    rR = 0.0;
  else
    rR = member->rolled ? 1.5 * r : 2.1213203435 * member->a_o;
  // The cut at the web shortens the contact with the flange, and e_F runs from the web to the
  // middle of what is left. With b_R = 100 and rR = 27, b_1 is 73 and e_F is 27 + 36.5 = 63.5 mm.
  const double b_1 = b_R - rR;
  const double e_F = b_R - 0.5 * b_1;
  // A rib that ends short of the second flange touches one flange and the web and loses one
  // corner; otherwise it touches both flanges and loses two. A given length equal to the clear
  // depth, within 0.001 mm, counts as three-sided.
  const int two_sided = l_R > 0.001 && l_R < clear - 0.001;
  const double l_1 = two_sided ? l_R - rR : l_R - 2.0 * rR;
  // On two sides H is placed a third of l_1 from the free end: l_R = 150 and l_1 = 123 give 150 -
  // 41 = 109 mm. On three sides the couple spans the full rib length.
  const double e_H = two_sided ? l_R - l_1 / 3.0 : l_R;
  double F_R = F / w;
  // In a rolled member the strip of web plus both root radii keeps its part of the force. With
  // b_fu = 300, t_w = 11 and r = 27 the factor is 235/300 = 0.783, so 400 kN on two ribs leaves
  // 156.7 kN per rib. The width test prevents a division by zero.
  if (member->rolled && member->b_fu > 0.001)
    F_R *= (member->b_fu - member->t_w - 2.0 * r) / member->b_fu;
  // What the ribs do not take goes to the web, 86.7 kN in that example, and 0 when no reduction
  // applied. The lower limit keeps rounding or a negative F from giving a negative share.
  if (q) *q = std::max(F - w * F_R, 0.0);
  const double t_R = rib->t;
  const int method = weld_method < 0 ? 0 : weld_method;
  const int welds = a_f > 0.1 || a_w > 0.1;
  const char *index = force_kind == 1 ? "t" : (force_kind == 2 ? "d" : "c");
  const char *first_name = force_kind == 3 ? " an der Stütze" : " am Flansch";
  const char *second_name = force_kind == 3 ? " am Träger" : " am Steg";
  const double indent = Get_OLI_Indent();

  if (document && detail > 1) {
    if (welds && weld_method >= 0)
      Print_OLI_Text(document, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n",
                     Line_Prefix, method != 0 ? "richtungsbezogenen" : "vereinfachten");
    Print_OLI_Text(document, "%s╬_Abmessungen, Hebelarme, Kräfte%s\n", Line_Prefix,
                   w > 1 ? " je Rippe" : "");
    // This indent stays in force through the plate class output, so each early return below has to
    // reset it too.
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (rib->b >= 0.1)
      Print_OLI_Text(document, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  ", b_R);
    else
      Print_OLI_Text(document, "b╬\\R╬r = %.1lf mm (maximale Breite),  ", b_R);
    Print_OLI_Text(document, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", b_1);
    Print_OLI_Text(document, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm", Mult_Dot, e_F);
    if (r_R > 0.001)
      Print_OLI_Text(document, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm", rR);
    else
      Print_OLI_Text(document, "  mit  r╬\\R╬r = %.1lf mm", rR);
    Print_OLI_Text(document, "\n");
    if (!two_sided) {
      Print_OLI_Text(document, "%sdreiseitiger Rippenanschluss:\n", Line_Prefix);
      Print_OLI_Text(document, "%s", Line_Prefix);
      if (rib->l >= 0.1)
        Print_OLI_Text(document, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", l_R);
      else
        Print_OLI_Text(document, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  ", Mult_Dot, l_R);
      Print_OLI_Text(document, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  ", Mult_Dot, l_1);
      Print_OLI_Text(document, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  ", e_H);
    } else {
      Print_OLI_Text(document, "%szweiseitiger Rippenanschluss:\n", Line_Prefix);
      Print_OLI_Text(document, "%s", Line_Prefix);
      Print_OLI_Text(document, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", l_R);
      Print_OLI_Text(document, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", l_1);
      Print_OLI_Text(document, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  ", e_H);
    }
    Print_OLI_Text(document, "t╬\\R╬r = %.1lf mm", t_R);
    Print_OLI_Text(document, "\n");
  } else if (document && detail == 1) {
    Print_OLI_Text(document, "%s╬_Kräfte%s\n", Line_Prefix, w > 1 ? " je Rippe" : "");
  }

  // A corner cut that takes the whole rib width or length leaves no weld:
  // the loads per unit length would be infinite or negative.
  if (b_1 <= 0.001 || l_1 <= 0.001) {
    if (document)
      Print_OLI_Text(document,
                     "%sFehler: b╬\\1╬r = %.1lf mm, l╬\\1╬r = %.1lf mm  ê  Rippenanschluss nicht "
                     "nachweisbar %s\n",
                     Line_Prefix, b_1, l_1, Verdict_Red_Mark());
    if (document && detail > 1) Set_OLI_Indent(indent);
    return 1;
  }
  // Moment equilibrium of the rib: F_R times e_F equals H times e_H. For 156.7 kN, 63.5 mm and 262
  // mm, H is 38.0 kN. This must follow the length test above, since a positive l_1 keeps e_H above
  // zero.
  const double H = F_R * e_F / e_H;
  if (document && detail >= 1) {
    Print_OLI_Text(document, "%sF = ", Line_Prefix);
    if (w > 1) Print_OLI_Text(document, "%.1lf%s", 1.0 / w, Mult_Dot);
    Print_OLI_Text(document, "F╬\\%s,Ed╬r", index);
    if (member->rolled)
      Print_OLI_Text(document, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN", F_R * 0.001);
    Print_OLI_Text(document, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN", Mult_Dot, H * 0.001);
    Print_OLI_Text(document, "\n");
    // Computed again because q is optional and may be null. Shares up to 0.1 N are not printed.
    const double share = std::max(F - w * F_R, 0.0);
    if (share > 0.1)
      Print_OLI_Text(document, "%sSteglastanteil F╬\\%s,Ed╬r-%d%sF = %.2lf kN\n", Line_Prefix,
                     index, w, Mult_Dot, share * 0.001);
  }

  // Plate class of the outstand.
  int section_class = 1;
  // A tension rib cannot buckle, so it skips this block and keeps class 1.
  if (force_kind != 1) {
    // With only one flange attached, the shorter of width and length governs the slenderness.
    const double c = two_sided ? std::min(b_R, l_R) : b_R;
    Steel_Material_Record steel;
    Copy_Steel_Material_Record(&rib->material, &steel);
    // The design values depend on the rib thickness and are written into a local copy, because the
    // caller's rib record is const.
    Calc_Steel_Material_Design_Values(&steel, t_R, nullptr, 0, "");
    if (Check_Stiffener_Class(c, t_R, &steel, F_R, gamma_M0, document, detail)) {
      if (document && detail > 1) Set_OLI_Indent(indent);
      return 1;
    }
    // A second, silent run that fetches the class number for the compression check. Class 4 adds a
    // note but does not end the calculation.
    section_class =
        Classify_Plate_Part(CT_PART_OUTSTAND, c, t_R, &steel, F_R, gamma_M0, nullptr, 0);
    if (section_class > 3 && document)
      Print_OLI_Text(document, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", Line_Prefix,
                     Verdict_Red_Mark());
  }
  // Only a note, without effect on the result: the weld needs a_f of free flange beyond the rib to
  // run around its end. With an outstand of 120 and a_f = 5 it appears once b_R exceeds 115.1 mm.
  if (document && detail >= 1 && r_R > 0.001 && (b_R < 0.1 || b_R > (outstand - a_f) + 0.1))
    Print_OLI_Text(document,
                   "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf "
                   "Korrosionsschutz achten %s\n",
                   Line_Prefix, outstand - a_f, Verdict_Violet_Mark());
  if (document && detail > 1) Set_OLI_Indent(indent);

  int result = 0;
  const int section_kind = force_kind == 1 ? 0 : 1; // tension or compression
  if (section_selector == 1 || section_selector == 2) {
    Open_Heading(document, detail, "Querschnitt", first_name);
    if (document && detail > 1) Set_OLI_Indent(indent + 0.3);
    int failed = 0;
    const double F_Rd = Section_Resistance(section_kind, b_1, section_class, rib, gamma_M0,
                                           gamma_M2, document, detail, &failed);
    if (failed) result = 1;
    // At the flange F_R acts normal to the section and H as shear, so they combine like von Mises
    // stresses. 156.7 kN and 38.0 kN give about 170 kN, which is compared with the normal force
    // resistance of width b_1.
    const double F_Ed = sqrt(F_R * F_R + 3.0 * H * H);
    if (document)
      Print_OLI_Text(document, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n",
                     Line_Prefix, Mult_Dot, F_Ed * 0.001);
    *U = std::max(*U, Print_Stiffener_Utilisation(F_Ed, F_Rd, "kN", document));
    if (document && detail > 1) Set_OLI_Indent(indent);
  }
  if (section_selector == 1 || section_selector == 3) {
    Open_Heading(document, detail, "Querschnitt", second_name);
    if (document && detail > 1) Set_OLI_Indent(indent + 0.3);
    int failed = 0;
    double F_Ed;
    // At the web the roles swap: H is the normal force and F_R the shear. On three sides the
    // flanges take the couple, so the section sees pure shear and F_R is set against the shear
    // resistance without the factor 3.
    const double F_Rd = Section_Resistance(two_sided ? section_kind : 2, l_1, section_class, rib,
                                           gamma_M0, gamma_M2, document, detail, &failed);
    if (failed) result = 1;
    if (two_sided) {
      F_Ed = sqrt(H * H + 3.0 * F_R * F_R);
      if (document)
        Print_OLI_Text(document, "%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n",
                       Line_Prefix, Mult_Dot, F_Ed * 0.001);
    } else {
      F_Ed = F_R;
      if (document)
        Print_OLI_Text(document, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n", Line_Prefix,
                       F_Ed * 0.001);
    }
    *U = std::max(*U, Print_Stiffener_Utilisation(F_Ed, F_Rd, "kN", document));
    if (document && detail > 1) Set_OLI_Indent(indent);
  }

  if (welds) {
    // The weld calculation prints one level less than this routine: detail 3 becomes 2, and both 1
    // and 0 become 0.
    const int d = std::max(detail, 1) - 1;
    const double c_s = force_kind == 0 ? 1.0 - contact_share : 0.0;
    // Contact relieves the welds only for force kind 0: a share of 0.75 leaves them a quarter of
    // the load. A remainder outside 0.001 to 0.999 gives factor 1, so a contact share of 1 means
    // no reduction, not unloaded welds.
    const double factor = c_s > 0.001 && c_s < 0.999 ? c_s : 1.0;
    for (int which = 0; which < 2; which++) {
      const double a = which == 0 ? a_f : a_w;
      if (!(a > 0.1)) continue;
      const double length = which == 0 ? b_1 : l_1;
      Open_Heading(document, detail, "Schweißnähte", which == 0 ? first_name : second_name);
      const double weld_indent = Get_OLI_Indent();
      if (document && detail > 1) {
        Set_OLI_Indent(weld_indent + 0.3);
        Print_OLI_Text(document, "%sKehlnaht mit a = %.1lf mm\n", Line_Prefix, a);
      }
      Weld_Record weld;
      Init_Weld_Record(&weld);
      weld.a = a;
      // A throat that reaches the rib thickness is treated as a fully penetrated butt weld: with
      // t_R = 10, a = 10 is a butt weld and a = 5 a fillet. The 0.001 mm absorbs rounding.
      weld.type = a >= t_R - 0.001 ? WELD_BUTT : WELD_FILLET;
      weld.full_penetration = weld.type == WELD_BUTT;
      weld.opening_angle = 90.0;
      const double t_member = which == 0 ? member->t_fu : member->t_w;
      // Both faces of the rib are welded; loads per unit length in N/m.
      double first, second;
      // first acts perpendicular to the weld and second along it, so F_R and H change places
      // between flange and web. The factor 1000 turns N/mm into N/m: 156.7 kN on two welds of 73
      // mm gives about 1073 kN/m.
      if (which == 0) {
        first = F_R / (2.0 * length) * 1000.0;
        second = H / (2.0 * length) * 1000.0;
      } else if (two_sided) {
        first = H / (2.0 * length) * 1000.0;
        second = F_R / (2.0 * length) * 1000.0;
      } else {
        // In the three-sided case H passes through the flanges, so the web weld carries shear
        // along its length only.
        first = 0.0;
        second = F_R / (2.0 * length) * 1000.0;
      }
      // The single load for the methods other than 1. It leaves out H exactly where the components
      // above do.
      double resultant = (which == 0 || two_sided) ? sqrt(F_R * F_R + H * H) : F_R;
      resultant = resultant / (2.0 * length) * 1000.0;
      first *= factor;
      second *= factor;
      resultant *= factor;
      if (document && detail >= 1 && factor != 1.0)
        Print_OLI_Text(document, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n", Line_Prefix,
                       contact_share * 100.0);
      Plate_Record plate_1, plate_2;
      Init_Plate_Record(&plate_1);
      Init_Plate_Record(&plate_2);
      const char *symbol = which == 0 ? "b╬\\1╬r" : "l╬\\1╬r";
      if (method == 1) {
        Copy_Steel_Material_Record(&member->material, &plate_1.material);
        plate_1.t = t_member;
        Copy_Steel_Material_Record(&rib->material, &plate_2.material);
        plate_2.t = t_R;
        if (document && detail >= 1) {
          Print_OLI_Text(document, "%s", Line_Prefix);
          if (which == 0) {
            Print_OLI_Text(document,
                           "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = F / (2%s%s) = %.2lf kN/m", "s",
                           Mult_Dot, symbol, first * 0.001);
            Print_OLI_Text(document, ",  F╬\\Ed╬r(Í╬\\%s╬r) = H / (2%s%s) = %.2lf kN/m", "p",
                           Mult_Dot, symbol, second * 0.001);
          } else if (two_sided) {
            Print_OLI_Text(document,
                           "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = H / (2%s%s) = %.2lf kN/m", "s",
                           Mult_Dot, symbol, first * 0.001);
            Print_OLI_Text(document, ",  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%s%s) = %.2lf kN/m", "p",
                           Mult_Dot, symbol, second * 0.001);
          } else {
            Print_OLI_Text(document,
                           "Bemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%s%s) = %.2lf kN/m", "p",
                           Mult_Dot, symbol, second * 0.001);
          }
          if (detail == 1) Print_OLI_Text(document, ",  %s = %.1lf mm", symbol, length);
          Print_OLI_Text(document, "\n");
        }
      } else {
        Copy_Steel_Material_Record(&rib->material, &plate_1.material);
        plate_1.t = t_member;
        Copy_Steel_Material_Record(&member->material, &plate_2.material);
        plate_2.t = t_R;
        if (document && detail >= 1) {
          if (which == 0 || two_sided)
            Print_OLI_Text(document,
                           "%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%s%s) = %.2lf kN/m",
                           Line_Prefix, Mult_Dot, symbol, resultant * 0.001);
          else
            Print_OLI_Text(document, "%sBemessungsgröße:  F╬\\Ed╬r = F / (2%s%s) = %.2lf kN/m",
                           Line_Prefix, Mult_Dot, symbol, resultant * 0.001);
          if (detail == 1) Print_OLI_Text(document, ",  %s = %.1lf mm", symbol, length);
          Print_OLI_Text(document, "\n");
        }
      }
      // A failed weld does not stop the loop, so the second weld is still checked and can raise
      // *U.
      if (Check_Stiffener_Weld(method, &weld, &plate_1, &plate_2, first, second, resultant, f_u_FM,
                               gamma_M2, U, document, d))
        result = 1;
      Set_OLI_Indent(weld_indent);
    }
  }
  Set_OLI_Indent(indent);
  return result;
}
