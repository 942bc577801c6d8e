// The stiffness coefficients k_i of the basic components of a side (EN
// 1993-1-8, Table 6.11), from the values the components left in the
// Side_Result and from the joint geometry. Nothing is stored.
#include "stahl_ec3/anschluss/stiffness/stiffness_coefficients.h"

#include <algorithm>
#include <cmath>

#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Zero threshold for lengths, ratios and moduli alike; it keeps divisors away from zero and
// absorbs rounding in comparisons.
const double TINY = 0.001;

// The document and level of one call; the heading is written once, before
// the first line at a level above 1.
struct Coefficient_Output {
  // Passed by reference through the functions of one component so that they share the headed flag.
  // id is the component as requested, which for an outer part differs from the number printed in
  // the formula line.
  FILE *document;
  int detail;
  int id;
  bool headed;
};

// Result lines need level 1; Full adds the heading and the additional values from level 2 on.
bool Writes(const Coefficient_Output &out) {
  return out.document && out.detail > 0;
}
bool Full(const Coefficient_Output &out) {
  return out.document && out.detail > 1;
}

// To be called before a formula line. It sets headed even when the heading is suppressed, and a
// second call within the same coefficient prints nothing.
void Begin_Line(Coefficient_Output &out) {
  if (Full(out) && !out.headed)
    Print_OLI_Text(out.document, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", Line_Prefix,
                   out.id);
  out.headed = true;
}

// k = ý, with an optional reason in brackets.
double Rigid(Coefficient_Output &out, int component, const char *reason) {
  // The value returned is the one that Is_Finite in the stiffness sum rejects, so a rigid
  // component drops out there without being an error.
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document, "%sk╬\\%d╬r = ý%s%s%s\n", Line_Prefix, component,
                   reason ? "  (" : "", reason ? reason : "", reason ? ")" : "");
  }
  return STIFFNESS_RIGID;
}

// The failing value, then the error line; written whenever there is a
// document.
double Failure(Coefficient_Output &out, int component, const char *value) {
  // Ignores the detail level, so an error shows even in the shortest document. The -1 falls under
  // the 0.001 limit of the stiffness sum and ends it with an error.
  if (out.document) {
    Begin_Line(out);
    Print_OLI_Text(out.document,
                   "%s%s:  Fehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\%d╬r!\n",
                   Line_Prefix, value, component);
  }
  return -1.0;
}

void Row_Suffix(const Coefficient_Output &out, int row) {
  if (Full(out)) Print_OLI_Text(out.document, "  (Schraubenreihe %d)", row + 1);
}

double Cube(double x) {
  return x * x * x;
}

// d of the size M16 of the bolt table.
double Diameter_M16() {
  // Looks the size up by its diameter and not by a fixed index, so the order of the table does not
  // matter; 16.0 is used if the entry is not found.
  for (int i = 0; i < BOLT_SIZE_COUNT; ++i)
    if (std::fabs(Bolt_Size_Tables[i].d - 16.0) < TINY) return Bolt_Size_Tables[i].d;
  return 16.0;
}

bool Preloaded_Slip_Resistant(const Bolt_Record &bolt) {
  return bolt.Preloaded && bolt.Friction_Grip;
}

// The steel of the plate the bolts bear on: the end plate, or the angle.
const Steel_Material_Record &Connected_Steel(const Connection_Side &s) {
  // Returns a reference into the side, so it must not outlive the side.
  return s.Connection_Kind == CONNECTION_FLANGE_ANGLES ? s.Angle.material : s.End_Plate.material;
}

// Column web panel in shear.
double Web_Panel(const Joint_Geometry_Block *g, int side, const Side_Result *r,
                 Coefficient_Output &out) {
  const Column_Part &column = g->Column;
  // Transverse stiffeners alone do not make the panel rigid; diagonal ones are needed as well.
  if (column.Transverse_Stiffeners > 0 && column.Diagonal_Stiffeners)
    return Rigid(out, 1, "ausgesteift");
  const double beta = r->beta_j;
  // Equal and opposite effects cancel the shear in the panel. The test also keeps beta out of the
  // divisor below.
  if (beta < TINY) return Rigid(out, 1, "irrelevant, da M╬\\1╬r = M╬\\2╬r");
  const double z = Calc_Inner_Lever_Arm(g, side, r, nullptr, nullptr, nullptr, 0);
  if (z < TINY) return Failure(out, 1, Format_Short_Text("z = %.1lf mm", z));

  const Profile_Record &p = column.Profile;
  const int n_s = column.Web_Plate_Count;
  const int conf = g->Configuration, var = g->Variant;
  // The supplementary plates contribute their width only in these layouts. Elsewhere b_s stays 0
  // although the number of plates is still passed on.
  const bool plate_counts = n_s > 0 && (conf == JOINT_BEAM_TO_COLUMN ||
                                        (conf == JOINT_FRAME_CORNER && var == VARIANT_VERTICAL) ||
                                        (conf == JOINT_T_JOINT && var != VARIANT_HORIZONTAL));
  Plate_Record plate;
  Copy_Plate_Record(&column.Web_Plate, &plate);
  // A dimension below 0.1 mm counts as not entered: the thickness then comes from the column web
  // and the width from its clear depth.
  const double t_s = plate.t < 0.1 ? p.t_w : plate.t;
  double b_s = 0.0;
  if (plate_counts)
    b_s = plate.b < 0.1 ? Calc_Web_Clear_Depth(&p, column.Web_Plate_Weld, plate.t) : plate.b;
  const double A_vc = Calc_Web_Plate_Reinforcement(p.A_vz, n_s, b_s, t_s, p.d_w, p.t_w,
                                                   column.Transverse_Stiffeners, nullptr, -1);
  // Example: A_vc = 3000 mm², beta = 1 and z = 300 mm give 0.38 * 3000 / 300 = 3.8 mm. A longer
  // lever arm or a larger beta softens the panel.
  const double k = 0.38 * A_vc / (beta * z);
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document, "%sk╬\\%d╬r = 0.38%sA╬\\vc╬r / (╗%sz) = %.2lf mm", Line_Prefix, 1,
                   Mult_Dot, Mult_Dot, k);
    if (Full(out))
      Print_OLI_Text(out.document, ",  A╬\\vc╬r = %.2lf cm²,  ╗ = %.3lf,  z = %.1lf mm",
                     A_vc * 0.01, beta, z);
    Print_OLI_Text(out.document, "\n");
  }
  return k;
}

// Column web in transverse compression.
double Web_Compression(const Joint_Geometry_Block *g, const Side_Result *r,
                       Coefficient_Output &out) {
  const Column_Part &column = g->Column;
  // Stiffeners must run over the full depth to make the web rigid in compression; partial ones
  // leave the formula below in force.
  if (column.Transverse_Stiffeners > 0 && column.Stiffeners_Full_Depth)
    return Rigid(out, 2, "ausgesteift");
  const Profile_Record &p = column.Profile;
  const int n_s = column.Web_Plate_Count;
  // Each supplementary plate adds half the web thickness: one gives 1.5 t_w, two give 2.0 t_w. The
  // plate's own thickness plays no part here.
  const double t_w_eff = n_s > 0 ? p.t_w * (1.0 + n_s / 2.0) : p.t_w;
  const double b_eff = r->Components.b_eff_c_wc;
  // Example: b_eff = 200, t_w_eff = 10 and d_w = 160 mm give 8.75 mm. Without a web depth k is 0,
  // which the stiffness sum reports as an error.
  const double k = p.d_w > TINY ? 0.7 * b_eff * t_w_eff / p.d_w : 0.0;
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document, "%sk╬\\%d╬r = 0.7%sb╬\\eff,c,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm",
                   Line_Prefix, 2, Mult_Dot, Mult_Dot, k);
    if (Full(out)) Print_OLI_Text(out.document, ",  b╬\\eff,c,wc╬r = %.1lf mm", b_eff);
    Print_OLI_Text(out.document, "\n");
  }
  return k;
}

// Effective web thickness in tension with supplementary web plates: a
// full-strength weld counts the plates at half the web each, a fillet weld
// of at least t_s/√2 by the plate's grade.
double Tension_Web_Thickness(const Column_Part &column) {
  const double t_wc = column.Profile.t_w;
  if (column.Web_Plate_Count <= 0) return t_wc;
  // A plate without a thickness is taken to be as thick as the column web, which also sets the
  // weld size needed below.
  const double t_s = column.Web_Plate.t < 0.1 ? t_wc : column.Web_Plate.t;
  if (t_s <= TINY) return t_wc;
  const double a_s = column.Web_Plate_Weld;
  // The stronger weld has to be tested first, since it meets the next condition too. Example with
  // one plate of t_s = 8 mm: a weld of 8 mm gives 1.5 t_wc, one of 6 mm exceeds 5.66 mm and gives
  // 1.4 t_wc for S355, and one of 5 mm leaves the bare web.
  if (a_s > t_s - TINY) return t_wc * (1.0 + column.Web_Plate_Count / 2.0);
  if (a_s > 0.7071 * t_s - TINY) {
    const int32_t grade = column.Web_Plate.material.grade;
    // The factor for fillet welds does not depend on the number of plates. A grade in neither list
    // falls through to the bare web thickness.
    if (Is_Grade_S235(grade) || Is_Grade_S275(grade) || Is_Grade_S355(grade)) return 1.4 * t_wc;
    if (Is_Grade_S420(grade) || Is_Grade_S460(grade)) return 1.3 * t_wc;
  }
  return t_wc;
}

// Column web in transverse tension.
double Web_Tension(const Joint_Geometry_Block *g, const Connection_Side &s, int row,
                   const Side_Result *r, Coefficient_Output &out) {
  const Column_Part &column = g->Column;
  const bool bolted = s.Connection_Kind != CONNECTION_WELDED;
  double b_eff;
  if (bolted) {
    // A row without bolts in the column flange has no coefficient. The 0 comes back without a
    // line, and a sum that needs this row fails on it.
    if (r->Components.Row_Bolts_Gk4[row] < 1) return 0.0;
    b_eff = r->Components.l_eff_1_Row[row];
  } else {
    // Full-depth stiffeners make the web rigid for welded sides only; a bolted row is calculated
    // even in a stiffened column.
    if (column.Transverse_Stiffeners > 0 && column.Stiffeners_Full_Depth)
      return Rigid(out, 3, "ausgesteift");
    b_eff = r->Components.b_eff_t_wc;
  }
  const double d_c = column.Profile.d_w;
  // Same form as for compression, but with the effective length of this row and the thickness that
  // depends on the weld. The caller must have checked that row lies within the result arrays.
  const double k = d_c > TINY ? 0.7 * b_eff * Tension_Web_Thickness(column) / d_c : 0.0;
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document, "%sk╬\\%d╬r = 0.7%sb╬\\eff,t,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm",
                   Line_Prefix, 3, Mult_Dot, Mult_Dot, k);
    Print_OLI_Text(out.document, ",  b╬\\eff,t,wc╬r = %.1lf mm", b_eff);
    if (bolted) Row_Suffix(out, row);
    Print_OLI_Text(out.document, "\n");
  }
  return k;
}

// The inner part of a T-stub row, 0.9·(1 - ψ_F)·l_eff·t³/m³, with its line
// when written; thickness_label names t in the line without ψ_F.
double Inner_T_Stub(Coefficient_Output &out, int component, int row, bool bolted, bool written,
                    double l_eff, double psi_F, double t, double m, const char *thickness_label) {
  // Thickness and lever enter cubed, so small changes count for much. Example: l_eff = 200, t =
  // 20, m = 40 mm and psi_F = 0 give 0.9 * 200 / 8 = 22.5 mm; psi_F = 0.4 leaves 13.5 mm for the
  // inner part.
  const double k = m > TINY ? 0.9 * (1.0 - psi_F) * l_eff * Cube(t) / Cube(m) : 0.0;
  if (written && Writes(out)) {
    Begin_Line(out);
    // A share psi_F above zero means the row is split, so the line carries the index S and shows
    // the reduction; otherwise the plain formula is printed.
    if (psi_F > TINY)
      Print_OLI_Text(out.document,
                     "%sk╬\\%d,S╬r = 0.9%s¢╬\\S╬r%sl╬\\eff╬r%st╬\\p╬r· / m· = %.2lf mm",
                     Line_Prefix, component, Mult_Dot, Mult_Dot, Mult_Dot, k);
    else
      Print_OLI_Text(out.document, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\%s╬r· / m· = %.2lf mm",
                     Line_Prefix, component, Mult_Dot, Mult_Dot, thickness_label, k);
    Print_OLI_Text(out.document, ",  l╬\\eff╬r = %.1lf mm,  m = %.1lf mm", l_eff, m);
    if (bolted) Row_Suffix(out, row);
    Print_OLI_Text(out.document, "\n");
  }
  return k;
}

// The outer part ("F") of a four-bolt row, f·ψ_F·l_eff·t³/m_2³.
double Outer_T_Stub(Coefficient_Output &out, int component, int row, double f, double l_eff,
                    double psi_F, double t, double m_2, const char *thickness_label) {
  // Takes the share psi_F that the inner part gives up. Example: l_eff = 200, t = 20, m_2 = 40 mm
  // and psi_F = 0.4 give 9 mm with f = 0.9 but 1.11 mm with f = 1/9.
  const double k = m_2 > TINY ? f * psi_F * l_eff * Cube(t) / Cube(m_2) : 0.0;
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document,
                   "%sk╬\\%d,F╬r = %.1lf%s¢╬\\F╬r%sl╬\\eff╬r%st╬\\%s╬r· / m╬\\2╬r· = %.2lf mm",
                   Line_Prefix, component, f, Mult_Dot, Mult_Dot, Mult_Dot, thickness_label, k);
    Print_OLI_Text(out.document, ",  l╬\\eff╬r = %.1lf mm,  m╬\\2╬r = %.1lf mm", l_eff, m_2);
    Row_Suffix(out, row);
    Print_OLI_Text(out.document, "\n");
  }
  return k;
}

// Column flange in bending (4) and the outer part of its four-bolt rows (41).
double Column_Flange(const Joint_Geometry_Block *g, const Connection_Side &s, int row,
                     const Side_Result *r, bool outer, Coefficient_Output &out) {
  const Side_Component_Results &c = r->Components;
  if (c.Row_Bolts_Gk4[row] < 1) return 0.0;
  const double t_fc = g->Column.Profile.t_fu;
  const bool bolted = s.Connection_Kind != CONNECTION_WELDED;
  const double l_eff = c.l_eff_1_Row[row], psi_F = c.psi_F_Row_Gk4[row];
  // The split needs the dissertation method, a four-bolt layout and four bolts actually counted in
  // this row; a row reduced to two bolts is treated as an ordinary one.
  const bool four_bolt = g->Four_Bolt_Method == FOUR_BOLT_DISSERTATION && s.Bolts_Per_Row == 4 &&
                         c.Row_Bolts_Gk4[row] == 4;
  // Without a split or without transverse stiffeners the outer request gets the inner value. Its
  // line is suppressed when an outer part is asked for on a row that is not split.
  if (!outer || !four_bolt || g->Column.Transverse_Stiffeners <= 0)
    return Inner_T_Stub(out, 4, row, bolted, !outer || four_bolt, l_eff, psi_F, t_fc, c.m_Row[row],
                        "tc");
  // Position of the first row against the centre of the beam flange.
  const double t_bfo = r->Side_Copy.Connection_Section.t_fo;
  // Positive when the first row lies beyond the centre of the beam flange. Example with an end
  // plate: h_po = 80, t_bfo = 12 and e_o = 40 mm give 46 mm; e_o = 120 mm gives -34 mm.
  const double a = s.Connection_Kind == CONNECTION_FLANGE_ANGLES
                       ? t_bfo / 2 + s.Angle.b_fo - s.Edge_Eo
                       : r->h_po + t_bfo / 2 - r->e_o;
  // A first row outside the flange has its outer bolts bent like the inner ones, so it keeps the
  // inner formula.
  if (row == 0 && a > TINY)
    return Inner_T_Stub(out, 4, row, bolted, true, l_eff, psi_F, t_fc, c.m_Row[row], "tc");
  // Depends on the position of the first row, not of the current one: if that row lies outside the
  // flange, the later rows take 0.9, otherwise every row takes 1/9.
  const double f = a > TINY ? 0.9 : 1.0 / 9.0;
  return Outer_T_Stub(out, 4, row, f, l_eff, psi_F, t_fc, c.m_2_Row[row], "fc");
}

// End plate in bending (5) and the outer part of its four-bolt rows (51).
double End_Plate(const Joint_Geometry_Block *g, const Connection_Side &s, int row,
                 const Side_Result *r, bool outer, Coefficient_Output &out) {
  const Side_Component_Results &c = r->Components;
  if (c.Row_Bolt_Count_Gk5[row] < 1) return 0.0;
  const double t_p = s.End_Plate.t;
  // The bolt counts and lengths are those of the end plate and may differ from the column flange's
  // for the same row, so the two sets must not be mixed.
  const double l_eff = c.l_eff_Min_Row_Gk5[row], psi_F = c.psi_F_Row[row];
  const bool four_bolt = g->Four_Bolt_Method == FOUR_BOLT_DISSERTATION && s.Bolts_Per_Row == 4 &&
                         c.Row_Bolt_Count_Gk5[row] == 4;
  // The first row sits in the projecting part of the plate when its edge distance is smaller than
  // the projection. Unlike the column flange, this test ignores the flange thickness.
  const bool in_projection = r->e_o < r->h_po;
  // Same order of cases as in Column_Flange, except that column stiffeners have no influence on
  // the plate.
  if (!outer || !four_bolt || (row == 0 && in_projection))
    return Inner_T_Stub(out, 5, row, true, !outer || four_bolt, l_eff, psi_F, t_p, c.m_Row_Gk5[row],
                        "p");
  const double f = in_projection ? 0.9 : 1.0 / 9.0;
  return Outer_T_Stub(out, 5, row, f, l_eff, psi_F, t_p, c.m_2_Row_Gk5[row], "p");
}

// Flange cleat in bending.
double Flange_Cleat(const Connection_Side &s, Coefficient_Output &out) {
  const double l_1a = s.Angle.b_fo, t_1a = s.Angle.t_fo, t_2a = s.Angle.t_w, r_a = s.Angle.r_o;
  const double e_1 = s.Edge_Eo;
  // With a gap above 0.4 t the leg bends from the middle of the other leg's side, otherwise from
  // near the root radius. Example: b_fo = 100, t_fo = t_w = 10, r_o = 12 and e_1 = 40 mm give m =
  // 55 mm for a gap of 5 mm and 40.4 mm for one of 2 mm.
  const double m =
      s.Angle_Gap > 0.4 * t_1a ? t_1a / 2 - t_2a + l_1a - e_1 : l_1a - 0.8 * r_a - e_1 - t_2a;
  // A bolt too close to the corner leaves no bending length; the cube in the divisor would then
  // give a huge or negative coefficient.
  if (m < TINY) return Failure(out, 6, Format_Short_Text("m = %.1lf", m));
  // 0.45 is 0.9 times one half, the effective length being half the angle's length; the printed
  // formula shows it as 0.9·l_eff. With a length of 200 mm, t_1a = 10 and m = 40.4 mm k is 1.36
  // mm.
  const double k = 0.45 * s.Angle_Length * Cube(t_1a) / Cube(m);
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\a╬r· / m· = %.2lf mm\n",
                   Line_Prefix, 6, Mult_Dot, Mult_Dot, k);
  }
  return k;
}

// Bolts in tension.
double Bolts_Tension(const Joint_Geometry_Block *g, const Connection_Side &s,
                     Coefficient_Output &out) {
  const Bolt_Record &bolt = s.Bolt;
  // Has to come before the factor is chosen: with a nonzero version, preloaded bolts end here and
  // the rest take 1.6.
  if (EC3_NAD_Version != 0 && bolt.Preloaded) return Rigid(out, 10, "vorgespannt, Kat. E");
  const double c = EC3_NAD_Version == 0 && Preloaded_Slip_Resistant(bolt) ? 10.0 : 1.6;
  // Clamped length: column flange (end plate of a splice), plate or angle
  // leg, backing plate and separating layer.
  double t_ges = g->Configuration == JOINT_BEAM_SPLICE ? s.End_Plate.t : g->Column.Profile.t_fu;
  // In a splice with end plates the plate thickness is thus counted twice, once for each side.
  // Example: 20 mm plates clamp 40 mm; one such plate on a 15 mm column flange clamps 35 mm.
  if (s.Connection_Kind == CONNECTION_END_PLATE) t_ges += s.End_Plate.t;
  if (s.Connection_Kind == CONNECTION_FLANGE_ANGLES) t_ges += s.Angle.t_fo;
  if (s.Filler_Plate_Present) t_ges += s.Filler_Plate.t;
  if (s.Thermal_Layer > 0) t_ges += s.Thermal_Layer_Plate.t;
  const double L_b = Calc_Bolt_Elongation_Length(&bolt, t_ges, nullptr, 0);
  if (L_b < TINY) return Failure(out, 10, Format_Short_Text("L╬\\b╬r = %.1lf", L_b));
  // Example: A_s = 245 mm² and L_b = 50 mm give 1.6 * 245 / 50 = 7.84 mm; the factor 10 would give
  // 49 mm.
  const double k = c * bolt.A_s / L_b;
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document, "%sk╬\\%d╬r = %.1lf%sA╬\\s╬r / L╬\\b╬r = %.2lf mm,  ", Line_Prefix,
                   10, c, Mult_Dot, k);
    // Repeats the calculation only for its text, which completes the line begun above; the first
    // call ran silently because L_b had to be checked before anything was written.
    Calc_Bolt_Elongation_Length(&bolt, t_ges, out.document, 1);
    Print_OLI_Text(out.document, "\n");
  }
  return k;
}

// Bolts in shear.
double Bolts_Shear(const Connection_Side &s, const Side_Result *r, Coefficient_Output &out) {
  const Bolt_Record &bolt = s.Bolt;
  if (Preloaded_Slip_Resistant(bolt)) return Rigid(out, 11, "gleitfest");
  const double E = Connected_Steel(s).E;
  const double d_M16 = Diameter_M16();
  // Example: n_v = 2, d = 20 mm, f_ub = 800 and E = 210000 N/mm² give 16 * 2 * 400 * 800 / (210000
  // * 16) = 3.05 mm. Without a modulus the result is 0.
  const double k = E > TINY ? 16.0 * r->n_v * bolt.d * bolt.d * bolt.f_ub / (E * d_M16) : 0.0;
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document,
                   "%sk╬\\%d╬r = 16%sn╬\\b╬r%sd²%sf╬\\ub╬r / (E%sd╬\\M16╬r) = %.2lf mm\n",
                   Line_Prefix, 11, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, k);
  }
  return k;
}

// Bolts in bearing: edge distance e_b and spacing p_b of the row in the
// direction of the load, and the thickness t_j of the plate it bears on.
double Bolts_Bearing(const Connection_Side &s, int row, const Side_Result *r,
                     Coefficient_Output &out) {
  const bool angles = s.Connection_Kind == CONNECTION_FLANGE_ANGLES;
  // The beam-flange rows of flange angles have their own bolts.
  const Bolt_Record &bolt = angles && row > 0 && s.Flange_Bolt.d > TINY ? s.Flange_Bolt : s.Bolt;
  if (Preloaded_Slip_Resistant(bolt)) return Rigid(out, 12, "gleitfest");
  double e_b, p_b, t_j;
  if (angles) {
    if (row == 0) {
      e_b = s.Edge_Eo;
      p_b = 0.0;
      t_j = s.Angle.t_fo;
    } else {
      // Row 1 is the first row on the beam flange, hence row - 1: with an edge of 35 and a spacing
      // of 60 mm, row 3 lies at 155 mm.
      e_b = s.Flange_Row_Edge + (row - 1) * s.Flange_Row_Spacing;
      p_b = s.Flange_Row_Spacing;
      t_j = s.Angle.t_w;
    }
  } else {
    // Sums the spacings down to the row and takes the nearer end of the plate. Example: e_o = 40,
    // p_rows[0] = 100 and a plate of 300 mm put row 1 at 140 mm, against 160 mm to the lower end.
    double x = r->e_o;
    for (int i = 0; i < row; ++i) x += r->p_rows[i];
    e_b = std::min(x, s.End_Plate.l - x);
    // End rows have one neighbour and take that spacing, inner rows the mean of both: 100 and 140
    // mm give 120 mm. The order of the tests keeps p_rows[row - 1] from being read for row 0.
    const int rows = s.Row_Count;
    if (row == 0)
      p_b = rows >= 2 ? r->p_rows[0] : 0.0;
    else if (row + 1 == rows)
      p_b = r->p_rows[row - 1];
    else if (row + 1 < rows)
      p_b = (r->p_rows[row - 1] + r->p_rows[row]) / 2;
    else
      p_b = 0.0;
    t_j = s.End_Plate.t;
  }
  const Steel_Material_Record &steel = Connected_Steel(s);
  const double d = bolt.d;
  if (d < TINY || steel.E < TINY) return 0.0;
  // Example: d = 20, e_b = 40 and p_b = 60 mm give 1.0 and 1.125, so the edge governs with k_b =
  // 1.0. The cap of 1.25 stops wide distances from raising the stiffness further.
  const double k_b1 = std::min(0.25 * e_b / d + 0.5, 1.25);
  const double k_b2 = std::min(0.25 * p_b / d + 0.375, 1.25);
  const double k_b = std::min(k_b1, k_b2);
  const double k_t = std::min(1.5 * t_j / Diameter_M16(), 2.5);
  // Example: n_v = 2, k_b = 1.0, t_j = 10 mm (k_t = 0.9375), d = 20 mm, f_u = 510 and E = 210000
  // N/mm² give 2.19 mm.
  const double k = 24.0 * r->n_v * k_b * k_t * d * steel.design_fu / steel.E;
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document,
                   "%sk╬\\%d╬r = 24%sn╬\\b╬r%sk╬\\b╬r%sk╬\\t╬r%sd%sf╬\\u╬r / E = %.2lf mm",
                   Line_Prefix, 12, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, k);
    if (Full(out)) Print_OLI_Text(out.document, ",  k╬\\b╬r = %.3lf,  k╬\\t╬r = %.3lf", k_b, k_t);
    Print_OLI_Text(out.document, "\n");
  }
  return k;
}

// Thermal separating layer.
double Separating_Layer(const Connection_Side &s, const Side_Result *r, Coefficient_Output &out) {
  const double A_eff = r->Components.A_eff;
  const double E_e = s.Thermal_Layer_Plate.material.E, t_e = s.Thermal_Layer_Plate.t;
  const double E_p = s.End_Plate.material.E;
  // The ratio of the moduli refers the layer to the steel of the end plate, so the result is a
  // length like the other coefficients. Example: A_eff = 10000 mm², t_e = 10 mm, E_e = 3000 and
  // E_p = 210000 N/mm² give 14.3 mm.
  const double k = t_e * E_p > TINY ? A_eff * E_e / (t_e * E_p) : 0.0;
  if (Writes(out)) {
    Begin_Line(out);
    Print_OLI_Text(out.document, "%sk╬\\%d╬r = A╬\\eff╬r%sE╬\\e╬r / (t╬\\e╬r%sE╬\\p╬r) = %.2lf mm",
                   Line_Prefix, 15, Mult_Dot, Mult_Dot, k);
    Print_OLI_Text(out.document,
                   ",  A╬\\eff╬r = %.2lf cm²,  E╬\\e╬r = %.1lf N/mm²,  E╬\\p╬r = %.1lf N/mm²\n",
                   A_eff * 0.01, E_e, E_p);
  }
  return k;
}

} // namespace

double Calc_Stiffness_Coefficient(const Joint_Geometry_Block *geometry, int side, int row,
                                  int component, const Side_Result *result, FILE *document,
                                  int detail) {
  const Connection_Side *s = Get_Connection_Side(geometry, side);
  // A side that does not exist counts as rigid, so it adds nothing to a sum and raises no error.
  if (!s || !result) return STIFFNESS_RIGID;
  // The outer parts share the result bit of their base component, 4 or 5. The range check has to
  // precede the shift, since a shift by a negative amount is undefined.
  int bit = component;
  if (component == STIFFNESS_COLUMN_FLANGE_OUTER) bit = 4;
  if (component == STIFFNESS_END_PLATE_OUTER) bit = 5;
  if (bit < 1 || bit > 20) return STIFFNESS_RIGID;
  // Component n is held in bit n - 1, so component 10 tests the mask 512. One that was not
  // computed is rigid and drops out silently, whereas a row out of range gives 0 and makes the
  // stiffness sum fail.
  if (!(result->Computed_Components & (1 << (bit - 1)))) return STIFFNESS_RIGID;

  Coefficient_Output out = {document, detail, component, false};
  // Must be checked before a row-dependent function is entered, because those index the result
  // arrays without a test of their own.
  const bool row_valid = row >= 0 && row < RESULT_ROWS;
  switch (component) {
  case 1:
    return Web_Panel(geometry, side, result, out);
  case 2:
    return Web_Compression(geometry, result, out);
  case 3:
    // A welded side has no rows and reads none of the row values, so it accepts any row number.
    if (s->Connection_Kind != CONNECTION_WELDED && !row_valid) return 0.0;
    return Web_Tension(geometry, *s, row_valid ? row : 0, result, out);
  case 4:
  case STIFFNESS_COLUMN_FLANGE_OUTER:
    if (!row_valid) return 0.0;
    return Column_Flange(geometry, *s, row, result, component != 4, out);
  case 5:
  case STIFFNESS_END_PLATE_OUTER:
    if (!row_valid) return 0.0;
    return End_Plate(geometry, *s, row, result, component != 5, out);
  case 6:
    return Flange_Cleat(*s, out);
  // These components are rigid by definition but still get a line in the document, unlike the
  // numbers that reach the default branch.
  case 7:
  case 8:
  case 9:
  case 19:
  case 20:
    return Rigid(out, component, nullptr);
  case 10:
    return Bolts_Tension(geometry, *s, out);
  case 11:
    return Bolts_Shear(*s, result, out);
  case 12:
    if (!row_valid) return 0.0;
    return Bolts_Bearing(*s, row, result, out);
  case 15:
    return Separating_Layer(*s, result, out);
  default:
    return STIFFNESS_RIGID;
  }
}
