// Elastic shear-panel check of a joint side: selection of the panels, the
// column web panel and the web panel of a haunched beam, and the raise of
// the side's and the combination's maximum utilisation.
#include "stahl_ec3/anschluss/checks/shear_panel.h"

#include <algorithm>
#include <cmath>

#include "material/stbmat.h"
#include "material/weld.h"
#include "material/welded_connection.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_builtup.h"
#include "stahl_ec3/profile/profile_section_class.h"

namespace {

// The model stores angles in degrees while the trigonometric functions take radians; RAD converts
// back for the output.
const double DEG = 0.017453292519943295;
const double RAD = 57.29577951308232;
const char No_Check_Text[] = "╬Hkein Nachweis möglich";

// Working data of one call.
struct Panel {
  // The pointers refer to the caller's model and result and own nothing. Results are written
  // through r.
  Joint_Model *model;
  const Joint_Geometry_Block *g;
  const Column_Part *col;
  // Points to Side_Copy inside the result, not to the side stored in the geometry.
  const Connection_Side *beam; // the side's beam data of the combination
  Side_Result *r;
  FILE *doc;
  int level;
  int side;
  int kind; // CONNECTION_* of the side
  bool two_sided;
  bool splice;
  // phi is the slope of the beam, phi_v that of the haunch flange or the beam if there is no
  // welded haunch. phi_t and phi_b are the slopes of the top and bottom edge of the column panel.
  double phi, phi_v, phi_t, phi_b; // radians
  // The widths run across the whole section: both outstands plus the column web for the
  // compression stiffener.
  double t_c, b_c_tot, t_t, b_t;   // stiffeners at compression and tension level
  double t_right, b_right;         // right edge stiffener of the beam panel
  double gamma_M0, gamma_M2;
  // Both panels at level above 1: each part is indented below its header.
  bool indent_column, indent_beam;
  // Indent on entry; the panels add 0.3 to it and the entry function returns to it after each of
  // them.
  double base_indent;
};

// Calculation runs in N and mm. These two helpers convert for output: 250000 N becomes 250 kN, and
// 25e6 Nmm becomes 25 kNm.
double kN(double value) {
  return 0.001 * value;
}
double kNm(double value) {
  return 1e-6 * value;
}
// Used to leave out output lines whose three values are all practically zero.
bool Any(double a, double b, double c) {
  return fabs(a) > 0.001 || fabs(b) > 0.001 || fabs(c) > 0.001;
}
// A length, area or strength that a stress or node force is divided by;
// none may be zero (or negative, which no panel has).
bool Divisible(std::initializer_list<double> values) {
  // Written as "not greater", so a NaN fails the test as well.
  for (double v : values)
    if (!(v > 0.001)) return false;
  return true;
}

// At level 0 the name ends with a colon, since the result follows without further headings. The
// document must not be null here; the callers test it.
void Print_Panel_Header(const Panel &p, const char *name, bool ideal) {
  Print_OLI_Text(p.doc, "%s", Line_Prefix);
  if (p.level >= 1) Print_OLI_Text(p.doc, "╬H");
  Print_OLI_Text(p.doc, "%s", name);
  if (p.level > 1 && ideal) Print_OLI_Text(p.doc, " als ideales Schubfeld");
  if (p.level <= 0) Print_OLI_Text(p.doc, ":");
  Print_OLI_Text(p.doc, "\n");
}

// t is the total thickness including the plate. This helper tests the document itself, so callers
// may call it without one.
void Print_Web_Plate_Line(const Panel &p, double t) {
  if (p.doc && p.level > 1)
    Print_OLI_Text(p.doc,
                   "%sAnordnung max. eines Stegblechs (analog Gk 1, EC 3-1-8): Vergrößerung der "
                   "Stegdicke auf t╬\\w╬r = %.1lf mm (út╬\\w╬r = t╬\\s╬r)\n",
                   Line_Prefix, t);
}

void Print_Stiffener_Requirement(const Panel &p) {
  Print_OLI_Text(p.doc, "%sAnforderungen an die Steifen: ", Line_Prefix);
  // The same switch decides in both panel checks whether the edge stiffeners are verified here or
  // left to the separate stiffener check.
  if (p.model->Stiffener_Check)
    Print_OLI_Text(p.doc, "s. Nachweis der Stegsteifen\n");
  else
    Print_OLI_Text(p.doc, "Nachweis der Stegsteifen erforderlich %s\n", Verdict_Violet_Mark());
}

// τ_Ed against τ_Rd: within 0.001 U is 1 and τ_Ed shows as τ_Rd.
double Shear_Utilisation(double *tau_Ed, double tau_Rd) {
  // The stress is overwritten so that the printed comparison agrees with U = 1: 135.6765 against
  // 135.6770 prints as equal. tau_Rd must not be zero, which callers ensure through Divisible.
  if (fabs(*tau_Ed - tau_Rd) < 0.001) {
    *tau_Ed = tau_Rd;
    return 1.0;
  }
  return *tau_Ed / tau_Rd;
}

// σ_Ed against σ_Rd as the shear, and an excess below 0.001 counts as 1.
double Edge_Utilisation(double *sigma_Ed, double sigma_Rd) {
  // Example: 235.1 against 235.0 differs by more than 0.001 and gives 1.0004, which is lowered to
  // 1. The shear check has no such second tolerance and would report 1.0004 as exceeded.
  double U = Shear_Utilisation(sigma_Ed, sigma_Rd);
  if (U > 1.0 && U < 1.001) U = 1.0;
  return U;
}

void Print_Check_Line(const Panel &p, const char *symbol, double Ed, double Rd, double U) {
  // Prints only; the caller raises the stored utilisation itself, so the result does not depend on
  // a document.
  Print_OLI_Text(p.doc,
                 "%smax %s╬\\Ed╬r = %.1lf N/mm²  %s  %s╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  1  "
                 "%s\n",
                 Line_Prefix, symbol, Ed, Relation_Sign_LE((float)Ed, (float)Rd), symbol, Rd, U,
                 Relation_Sign_LE((float)U, 1.0f), U > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
}

// The panel cannot be verified: failure marker in U_sp, the red line.
int Panel_Not_Verifiable(const Panel &p) {
  // The entry function looks for a negative U_sp at the end and reports failure. The return value
  // 1 lets callers pass this call straight on as their own result.
  Raise_Utilisation(&p.r->U_sp, -1.0);
  if (p.doc) Print_Failure_Message(p.doc, No_Check_Text);
  return 1;
}

// Arrays of four follow the order b, t, l, r throughout both panels. Changing it in one place
// would mix up stresses, edge lengths and areas.
void Print_Tau_Lines(const Panel &p, const double *tau) {
  Print_OLI_Text(p.doc, "%sSpannungen im Schubfeld:\n", Line_Prefix);
  Print_OLI_Text(p.doc,
                 "%sÍ╬\\b╬r = %.1lf N/mm²,  Í╬\\t╬r = %.1lf N/mm²,  Í╬\\l╬r = %.1lf N/mm²,  "
                 "Í╬\\r╬r = %.1lf N/mm²\n",
                 Line_Prefix, tau[0], tau[1], tau[2], tau[3]);
}

void Print_Sigma_Lines(const Panel &p, const double *sigma) {
  Print_OLI_Text(p.doc, "%sSpannungen in den Randsteifen:\n", Line_Prefix);
  Print_OLI_Text(p.doc,
                 "%s╠╬\\b╬r = %.1lf N/mm²,  ╠╬\\t╬r = %.1lf N/mm²,  ╠╬\\l╬r = %.1lf N/mm²,  "
                 "╠╬\\r╬r = %.1lf N/mm²\n",
                 Line_Prefix, sigma[0], sigma[1], sigma[2], sigma[3]);
}

// Forces come in as N and are shown in kN. The signs are kept here, while the stress checks work
// with magnitudes.
void Print_Short_Edge_Lines(const Panel &p, const double *N, const double *T) {
  Print_OLI_Text(p.doc, "%sSchnittgrößen der Randsteifen:\n", Line_Prefix);
  Print_OLI_Text(p.doc,
                 "%sN╬\\b╬r = %.2lf kN,  N╬\\t╬r = %.2lf kN,  N╬\\l╬r = %.2lf kN,  N╬\\r╬r = "
                 "%.2lf kN\n",
                 Line_Prefix, kN(N[0]), kN(N[1]), kN(N[2]), kN(N[3]));
  Print_OLI_Text(p.doc, "%sSchubfeldkräfte:\n", Line_Prefix);
  Print_OLI_Text(p.doc,
                 "%sT╬\\b╬r = %.2lf kN,  T╬\\t╬r = %.2lf kN,  T╬\\l╬r = %.2lf kN,  T╬\\r╬r = "
                 "%.2lf kN\n",
                 Line_Prefix, kN(T[0]), kN(T[1]), kN(T[2]), kN(T[3]));
}

void Print_Node_Panel_Line(const Panel &p, double l_b, double l_t, double l_l, double l_r) {
  Print_OLI_Text(p.doc,
                 "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  "
                 "l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n",
                 Line_Prefix, l_b, l_t, l_l, l_r);
}

// Shear stresses τ_i = |T_i|/(h_i·t) and their check against τ_Rd; the
// edges and the strength have been tested for zero by the caller.
double Check_Shear_Stresses(const Panel &p, const double *T, const double *h, double t,
                            double tau_Rd, bool section, double *tau) {
  // The largest of the four edges governs, whatever the direction of the force: 300 kN on an edge
  // of 300 mm with t = 8 mm gives 125 N/mm². The governing stress is returned because the column
  // panel derives the weld force of its web plate from it.
  double tau_Ed = 0.0;
  for (int i = 0; i < 4; ++i) {
    tau[i] = fabs(T[i]) / (h[i] * t);
    tau_Ed = std::max(tau_Ed, tau[i]);
  }
  // section is true only with a document, so no further test is needed before printing.
  if (section) Print_Tau_Lines(p, tau);
  const double U = Shear_Utilisation(&tau_Ed, tau_Rd);
  if (p.doc && p.level > 0) Print_OLI_Text(p.doc, "%sNachweis des Schubfelds:\n", Line_Prefix);
  if (p.doc) Print_Check_Line(p, "Í", tau_Ed, tau_Rd, U);
  // Raised outside the document tests, so a run without output yields the same utilisation.
  Raise_Utilisation(&p.r->U_sp, U);
  return tau_Ed;
}

// Edge-stiffener stresses against σ_Rd: 0 done, 1 a zero area or strength.
int Check_Edge_Stresses(const Panel &p, const double *N, const double *A, double sigma_Rd,
                        bool section) {
  double sigma[4] = {0, 0, 0, 0};
  double sigma_Ed = 0.0;
  for (int i = 0; i < 4; ++i) {
    // A negative area marks an edge that does not exist and is passed over with stress 0. A zero
    // area, in contrast, makes the check impossible.
    if (A[i] < 0.0) continue; // left out
    if (!Divisible({A[i]})) return Panel_Not_Verifiable(p);
    sigma[i] = N[i] / A[i];
    // The callers pass magnitudes of the forces, so tension and compression count alike.
    sigma_Ed = std::max(sigma_Ed, sigma[i]);
  }
  if (!Divisible({sigma_Rd})) return Panel_Not_Verifiable(p);
  if (section) Print_Sigma_Lines(p, sigma);
  const double U = Edge_Utilisation(&sigma_Ed, sigma_Rd);
  if (p.doc && p.level > 0) Print_OLI_Text(p.doc, "%sNachweis der Randsteifen:\n", Line_Prefix);
  if (p.doc) Print_Check_Line(p, "╠", sigma_Ed, sigma_Rd, U);
  Raise_Utilisation(&p.r->U_sp, U);
  return 0;
}

// The weld around the column web plate carrying the panel's shear flow.
int Check_Web_Plate_Weld(const Panel &p, double t_w, const double *h, double tau_Ed) {
  // Turns the governing shear stress of the panel into a force per metre in the plate and checks
  // it with the general weld check. The return value reports failure of that check; its
  // utilisation goes into U_sp.
  const Column_Part &col = *p.col;
  const double a_s = col.Web_Plate_Weld;
  // Without a plate or with a throat of at most 0.1 mm there is no weld to verify, which is not a
  // failure.
  if (col.Web_Plate_Count < 1 || a_s <= 0.1) return 0;
  int count = 0;
  Plate_Record plate;
  Get_Web_Plate_Record(p.g, p.side, p.r->Mirrored, &count, a_s, &plate, 0);
  if (count < 1) return 0;
  // A plate without its own thickness counts as thick as the column web, the same fallback as for
  // the panel's effective thickness.
  const double t_s = plate.t > 0.001 ? plate.t : t_w;
  const bool section = p.doc && p.level >= 1;
  // N/mm² times mm gives N per mm of weld, and the factor 1000 makes it N per metre: 10 mm at 125
  // N/mm² give 1.25e6 N/m, printed as 1250 kN/m.
  const double F = 1000.0 * t_s * tau_Ed;
  const bool directional = p.model->Weld_Method == WELD_METHOD_DIRECTIONAL;
  if (section) {
    Print_OLI_Text(p.doc, "%sSchweißnaht um das Stegblech herum:\n", Line_Prefix);
    if (p.level != 1) {
      if (directional)
        Print_OLI_Text(p.doc,
                       "%sF╬\\w,Ed╬r = |max Í╬\\Ed╬r|%st╬\\s╬r = %.2lf kN/m,  t╬\\s╬r = %.1lf mm\n",
                       Line_Prefix, Mult_Dot, kN(fabs(F)), t_s);
      else
        Print_OLI_Text(p.doc,
                       "%sF╬\\Ed╬r(Í╬\\%s╬r) = max Í╬\\Ed╬r%st╬\\s╬r = %.2lf kN/m,  t╬\\s╬r = "
                       "%.1lf mm\n",
                       Line_Prefix, Index_Text_P, Mult_Dot, kN(F), t_s);
    }
  }
  // The connection record keeps a pointer to this local record, so it must live until the weld
  // check below has returned.
  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  safety.gamma_M2 = p.gamma_M2;
  Welded_Connection_Record c;
  Init_Welded_Connection_Record(&c);
  c.safety = &safety;
  Copy_Steel_Material_Record(&col.Profile.material, &c.plate_1.material);
  // The thickness of the column web alone, without the plate, since the weld joins these two
  // parts.
  c.plate_1.t = t_w;
  Copy_Plate_Record(&plate, &c.plate_2);
  c.plate_2.t = t_s;
  Init_Weld_Record_Preset(&c.weld);
  // A throat that reaches the plate thickness is treated as a butt weld with full penetration, a
  // smaller one as a fillet weld.
  const bool butt = a_s >= t_s - 0.001;
  c.weld.type = butt ? WELD_BUTT : WELD_FILLET;
  c.weld.full_penetration = butt ? 1 : 0;
  c.weld.a = a_s;
  // The shortest edge of the panel is taken as the weld length.
  c.weld.l_w = std::min(std::min(h[0], h[1]), std::min(h[2], h[3]));
  c.weld.full_length = 1;
  const double fu_FM = Joint_Filler_Metal_fu(p.g);
  // The strength of the filler metal enters only with a national annex selected and a value given;
  // otherwise the record keeps its preset.
  if (EC3_NAD_Version != 0 && fu_FM > 0.01) {
    c.weld.user_filler_strength = 1;
    c.weld.fu_FM = fu_FM;
  }
  c.sides = WELD_BOTH_SIDES;
  c.load_input = WELD_LOAD_FORCES;
  c.F_Ed_tau_par = F;
  c.F_w_Ed_given = fabs(F);
  c.verify = 1;
  if (directional) c.options |= WELD_OPTION_DIRECTIONAL;
  int detail = p.level > 0 ? 1 : 0;
  if (p.doc && p.level <= 0) detail = 0;
  // The weld check gets the document from level 1 on, and its own detail stays at 1 even if the
  // panel is printed in more detail.
  const int failed = Check_Welded_Connection(&c, section ? p.doc : nullptr, detail, 0, "w");
  // The record's -1 after an input error is no utilisation: the flag reports it.
  if (c.U > -0.001) Raise_Utilisation(&p.r->U_sp, c.U);
  return failed ? 1 : 0;
}

// Member-end forces of the column panel (N, M, V of members 1 to 4).
struct Member_Forces {
  // Indexed by member number, so element 0 is unused. Member 4 is the beam of this side, 1 the
  // opposite beam, 3 and 2 the column parts with the result's suffixes c and c2.
  double N[5], M[5], V[5];
};

void Print_Member_Lines(const Panel &p, const Member_Forces &f) {
  // The formulas hold for the moments before they are shifted to the edge centres. That shift
  // happens with beams on both sides, so there the values are printed without formulas.
  const bool formulas = p.level > 1 && !p.two_sided;
  static const int order[4] = {1, 3, 4, 2};
  for (int k : order) {
    // Members without any force are left out, such as the missing beam of a one-sided joint when
    // its forces are zero.
    if (!Any(f.N[k], f.M[k], f.V[k])) continue;
    const double N = kN(f.N[k]), M = kNm(f.M[k]), V = kN(f.V[k]);
    if (!formulas) {
      Print_OLI_Text(p.doc, "%sN╬\\%d╬r = %.2lf kN,  M╬\\%d╬r = %.2lf kNm,  V╬\\%d╬r = %.2lf kN\n",
                     Line_Prefix, k, N, k, M, k, V);
    } else if (k == 1) {
      Print_OLI_Text(p.doc,
                     "%sN╬\\1╬r = -N╬\\d2╬r = %.2lf kN,  M╬\\1╬r = "
                     "-(M╬\\d2╬r+(V╬\\d2╬r-N╬\\d2╬r%stan(║╬\\2╬r))%st╬\\fc╬r/2) = %.2lf kNm,  "
                     "V╬\\1╬r = -V╬\\d2╬r = %.2lf kN\n",
                     Line_Prefix, N, Mult_Dot, Mult_Dot, M, V);
    } else if (k == 4) {
      Print_OLI_Text(p.doc,
                     "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = "
                     "-(M╬\\d╬r+(V╬\\d╬r-N╬\\d╬r%stan(║))%st╬\\fc╬r/2) = %.2lf kNm,  V╬\\4╬r = "
                     "V╬\\d╬r = %.2lf kN\n",
                     Line_Prefix, N, Mult_Dot, Mult_Dot, M, V);
    } else if (k == 3) {
      Print_OLI_Text(p.doc,
                     "%sN╬\\3╬r = -N╬\\c╬r = %.2lf kN,  M╬\\3╬r = -M╬\\c╬r = %.2lf kNm,  V╬\\3╬r = "
                     "-V╬\\c╬r = %.2lf kN\n",
                     Line_Prefix, N, M, V);
    } else {
      Print_OLI_Text(p.doc,
                     "%sN╬\\2╬r = -N╬\\c2╬r = %.2lf kN,  M╬\\2╬r = -M╬\\c2╬r = %.2lf kNm,  "
                     "V╬\\2╬r = V╬\\c2╬r = %.2lf kN\n",
                     Line_Prefix, N, M, V);
    }
  }
}

// The column web panel, bounded by its flanges and transverse stiffeners.
int Check_Column_Panel(Panel &p, bool bounded) {
  // The forces of the four members are split into node forces at the panel corners. These give the
  // edge-stiffener forces N, and N with the member shear gives the edge shear T. T is checked
  // against the web, then the weld of the web plate and, if not done elsewhere, the edge
  // stiffeners follow.
  FILE *doc = p.doc;
  const int level = p.level;
  const Column_Part &col = *p.col;
  const Profile_Record &c = col.Profile;
  const Side_Result &r = *p.r;
  const bool detailed = doc && level > 1;
  const bool section = doc && level >= 1;
  const bool intermediate = p.model->Output.intermediate_results != 0;

  if (doc) Print_Panel_Header(p, "Stützensteg", p.kind == CONNECTION_WELDED);
  if (p.indent_column) Set_OLI_Indent(p.base_indent + 0.3);
  if (!bounded) {
    // Diagonal stiffeners carry the shear themselves, so the missing panel check counts as
    // success. Without them an unbounded web returns 1, and U_sp is left as it was.
    if (col.Diagonal_Stiffeners) {
      if (doc) {
        Print_OLI_Text(doc,
                       "%sKraftübertragung durch Diagonalsteifen  ê  Schubfeldnachweis nicht "
                       "erforderlich %s\n",
                       Line_Prefix, Verdict_Violet_Mark());
        if (level >= 1) Print_Stiffener_Requirement(p);
      }
      return 0;
    }
    if (doc) {
      Print_OLI_Text(doc, "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  ",
                     Line_Prefix);
      Print_Failure_Message(doc, No_Check_Text);
    }
    return 1;
  }
  // Requirements on the panel are notes for the reader. The simple shear buckling test runs only
  // for this text and does not change the result.
  if (doc && level >= 1) {
    Print_Stiffener_Requirement(p);
    Print_OLI_Text(doc, "%sAnforderungen an das Schubfeld: ", Line_Prefix);
    if (p.model->Buckling_Check)
      Print_OLI_Text(doc, "s. Beulnachweis\n");
    else if (Check_Shear_Buckling(c.h - c.t_fo - c.t_fu, c.t_w, c.material.design_fy, c.material.E,
                                  doc, level))
      Print_OLI_Text(doc, "Beulnachweis erforderlich %s\n", Verdict_Violet_Mark());
  }

  // Effective web thickness: at most one web plate counts.
  double t = c.t_w;
  // An 8 mm web with two 10 mm plates still counts as 18 mm, because one plate is added whatever
  // the number.
  if (col.Web_Plate_Count >= 1) {
    t += col.Web_Plate.t > 0.001 ? col.Web_Plate.t : c.t_w;
    Print_Web_Plate_Line(p, t);
  }

  // Member-end forces in the panel's sign convention.
  const double alpha = p.beam->Axis_Angle * DEG, alpha_2 = r.alpha_2 * DEG;
  Member_Forces f;
  f.N[1] = -r.N_d2;
  f.V[1] = -r.V_d2;
  // The moment is moved by half the flange thickness to the flange centre line; the lever arm acts
  // on the force component across the beam. With N_d2 = 0, V_d2 = 200 kN and t_fo = 20 mm it
  // changes by 2 kNm.
  f.M[1] = -(r.M_d2 + (r.V_d2 - r.N_d2 * tan(alpha_2)) * c.t_fo / 2.0);
  f.N[4] = -r.N_d;
  f.V[4] = r.V_d;
  f.M[4] = -(r.M_d + (r.V_d - r.N_d * tan(alpha)) * c.t_fu / 2.0);
  f.N[3] = -r.N_c;
  f.M[3] = -r.M_c;
  f.V[3] = -r.V_c;
  f.N[2] = -r.N_c2;
  f.M[2] = -r.M_c2;
  f.V[2] = r.V_c2;
  // Distance between the flange centre lines, the horizontal extent of the node panel: h = 300
  // with flanges of 19 mm gives 281 mm.
  const double h_fc = c.h - (c.t_fo + c.t_fu) / 2.0;

  // Must stay ahead of the geometry block, which overwrites the moments M[1] and M[4] that are
  // shown here with their formulas.
  if (detailed && p.two_sided && intermediate) {
    Print_OLI_Text(doc, "%sSchnittgrößen in der Systemachse der Träger ╬S(Statik-Vorzeichen)╬r:\n",
                   Line_Prefix);
    if (Any(r.N_d2, f.M[1], r.V_d2))
      Print_OLI_Text(doc,
                     "%sN╬\\1╬r = -N╬\\d2╬r = %.2lf kN,  M╬\\1╬r = "
                     "-(M╬\\d2╬r+(V╬\\d2╬r-N╬\\d2╬r%stan(║╬\\2╬r))%st╬\\fc╬r/2) = %.2lf kNm,  "
                     "V╬\\1╬r = -V╬\\d2╬r = %.2lf kN\n",
                     Line_Prefix, kN(f.N[1]), Mult_Dot, Mult_Dot, kNm(f.M[1]), kN(f.V[1]));
    if (Any(r.N_d, f.M[4], r.V_d))
      Print_OLI_Text(doc,
                     "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = "
                     "-(M╬\\d╬r+(V╬\\d╬r-N╬\\d╬r%stan(║))%st╬\\fc╬r/2) = %.2lf kNm,  V╬\\4╬r = "
                     "V╬\\d╬r = %.2lf kN\n",
                     Line_Prefix, kN(f.N[4]), Mult_Dot, Mult_Dot, kNm(f.M[4]), kN(f.V[4]));
  }

  // Node panel between the flange centre lines and the stiffener levels.
  const double d_st = col.Stiffener_Distance, e_st = col.Upper_Stiffener_Line;
  // Vertical offset between the two beams; its sign tells which of them sits higher and selects
  // the cases below.
  const double d = p.g->Beam_Top_Offset;
  const bool end_plate_one_sided = !p.two_sided && p.kind == CONNECTION_END_PLATE;
  // A reference on purpose: the two-sided and the end-plate branch replace the slope of the top
  // edge, and the edge lengths and node forces further down must use the new value.
  double &phi_t = p.phi_t;
  const double phi_b = p.phi_b;
  double l_b, l_t, l_l, l_r;
  if (p.two_sided) {
    // Mirrors the offset, so that one expression serves both sides of the joint.
    const double sigma = p.side == SIDE_RIGHT ? 1.0 : -1.0;
    // Height difference of the two top flange centre lines: the offset of the beams plus half the
    // difference of their flange thicknesses.
    const double Delta = sigma * d + (r.Other_t_fo - p.beam->Connection_Section.t_fo) / 2.0;
    const int conf = p.g->Configuration;
    if ((conf == JOINT_FRAME_CORNER || conf == JOINT_T_JOINT) && p.g->Variant == VARIANT_VERTICAL)
      phi_t = atan2(Delta, c.h);
    const double T_phi = tan(phi_b) + tan(phi_t);
    l_b = h_fc / cos(phi_b);
    l_t = h_fc / cos(phi_t);
    if (p.side == SIDE_RIGHT) {
      const double D = d < 0.0 ? d_st + Delta : d_st;
      l_r = D - c.t_fu / 2.0 * T_phi;
      // Closes the quadrilateral: the left edge is the right one plus the rise of the bottom edge
      // minus the rise of the top edge. With h_fc = 281 mm, a bottom slope of 5° and a level top
      // it is 24.6 mm longer.
      l_l = l_r + sin(phi_b) * l_b - sin(phi_t) * l_t;
    } else {
      const double D = d < 0.0 ? d_st - Delta : d_st;
      l_l = D + c.t_fu / 2.0 * T_phi;
      l_r = l_l + sin(phi_t) * l_t - sin(phi_b) * l_b;
    }
    // Move the beam moments to the centres of the panel's edges.
    const double z = Get_Beam_Centroid_Depth(p.beam, 1);
    const double F = Calc_Beam_Axis_Offset(p.g);
    const double h_c_dash = c.h - c.z_s;
    const double t_p_term =
        p.kind == CONNECTION_END_PLATE ? p.g->Side[p.side].End_Plate.t * tan(alpha) : 0.0;
    double e_r, e_l;
    // e_r and e_l locate the axes of the right and left beam along the panel edges. The offset d
    // and the edge slopes enter differently for each side and sign of d, so the four cases must be
    // changed together.
    if (p.side == SIDE_RIGHT) {
      const double W = e_st + d_st - z - t_p_term;
      e_r = d_st - W;
      e_l = d_st - (c.z_s * tan(alpha_2) - F + W - h_c_dash * tan(alpha));
      if (d < 0.0) {
        e_r = e_r + d - c.t_fu / 2.0 * T_phi;
      } else {
        e_r -= c.t_fu / 2.0 * T_phi;
        if (d > 0.0) e_l -= d;
      }
    } else {
      const double W = e_st + d_st - (z + d) - t_p_term;
      e_r = d_st - W;
      e_l = d_st - (c.z_s * tan(alpha_2) + F + W - h_c_dash * tan(alpha));
      if (d <= 0.0) {
        e_r -= c.t_fu / 2.0 * T_phi;
        if (d < 0.0) e_l += d;
      } else {
        e_r = e_r - d - c.t_fu / 2.0 * T_phi;
      }
    }
    e_l += c.t_fo / 2.0 * T_phi;
    // A beam axis that misses the middle of its edge adds the moment of its normal force about
    // that middle. With e_r = l_r / 2 nothing changes.
    f.M[4] -= f.N[4] * (l_r / 2.0 - e_r);
    f.M[1] -= f.N[1] * (l_l / 2.0 - e_l);
  } else if (end_plate_one_sided) {
    // A bolted end plate has its tension at the bolts and not at a stiffener, so the inner lever
    // arm of the connection is the right edge length and the top edge is level.
    l_r = Calc_Inner_Lever_Arm(p.g, p.side, p.r, nullptr, nullptr, nullptr, 0);
    phi_t = 0.0;
    l_t = h_fc;
    l_b = h_fc / cos(phi_b);
    l_l = l_r + sin(phi_b) * l_b;
  } else {
    // The stiffener distance is corrected for the slope of both edges over half the flange
    // thickness; with equal slopes the correction is zero.
    l_r = d_st + (tan(phi_b) - tan(phi_t)) * c.t_fu / 2.0;
    l_t = h_fc / cos(phi_t);
    l_b = h_fc / cos(phi_b);
    l_l = l_r - sin(phi_t) * l_t + sin(phi_b) * l_b;
  }

  // Clear panel edges at the faces of the stiffeners.
  const double h_w = c.h - (c.t_fo + c.t_fu);
  double h[4];
  // The web ends at the inner flange faces, so stresses use these clear lengths while equilibrium
  // uses the centre-line lengths above.
  h[0] = h_w / cos(phi_b);
  h[1] = h_w / cos(phi_t);
  if (end_plate_one_sided) {
    // Only the stiffener at the compression level takes length off the edge here, since the upper
    // end is the line of the tension force.
    h[3] = l_r - p.t_c / 2.0;
    h[2] = h[3] + sin(phi_b) * h[0] - sin(phi_t) * h[1];
  } else {
    // Half of each stiffener lies inside the centre-line panel, measured along the slope. Two
    // level stiffeners of 15 mm shorten the edges by 15 mm.
    const double cc = (p.t_t / cos(phi_t) + p.t_c / cos(phi_b)) / 2.0;
    h[2] = l_l - cc;
    h[3] = l_r - cc;
  }
  const double tau_Rd = Calc_Shear_Design_Strength(c.material.design_fy, p.gamma_M0);

  if (section) {
    Print_OLI_Text(doc, "%sSchnittgrößen am Stegfeld ╬S(Statik-Vorzeichen)╬r:\n", Line_Prefix);
    Print_Member_Lines(p, f);
  }
  if (detailed && p.two_sided && intermediate)
    Print_OLI_Text(doc, "%sWinkel am Knotenfeld: ║╬\\tc╬r = %.2lf°,  ║╬\\bc╬r = %.2lf°\n",
                   Line_Prefix, phi_t * RAD, phi_b * RAD);
  if (detailed) {
    Print_Node_Panel_Line(p, l_b, l_t, l_l, l_r);
    if (end_plate_one_sided) {
      Print_OLI_Text(doc, "%sgeschraubter Anschluss: l╬\\r╬r", Line_Prefix);
      Print_OLI_Text(doc, " = z╬\\eq╬r* = %.1lf mm\n", l_r);
    }
  }
  // Every divisor of the node forces and stresses must exist.
  if (!Divisible({l_l, l_r, l_b, l_t, h[0] * t, h[1] * t, h[2] * t, h[3] * t, tau_Rd}))
    return Panel_Not_Verifiable(p);

  // Node forces of the beams and the columns.
  const double F_b1 = f.N[1] / 2.0 + f.M[1] / l_l, F_t1 = f.N[1] / 2.0 - f.M[1] / l_l;
  const double V_1 = f.V[1];
  // Normal force and moment become a pair of flange forces whose sum is N. With N = 0, M = 100 kNm
  // and l_r = 400 mm the pair is +250 kN and -250 kN.
  double F_b4 = f.N[4] / 2.0 + f.M[4] / l_r, F_t4 = f.N[4] / 2.0 - f.M[4] / l_r;
  const double V_4 = f.V[4];
  // In a one-sided bolted connection the flange forces of the connection calculation replace the
  // simple split. Compression gets a minus sign to fit the panel's convention, in which tension is
  // positive.
  if (!p.two_sided && p.kind != CONNECTION_WELDED) {
    F_t4 = Calc_Flange_Force_Tension(p.g, p.side, p.r, nullptr, 0);
    F_b4 = -Calc_Flange_Force_Compression(p.g, p.side, p.r, nullptr, 0);
  }
  // The column forces are split the same way over the panel width. The tan terms add the vertical
  // part that the column shear produces on an inclined edge; on a level edge they vanish.
  const double F_r3 = f.N[3] / 2.0 + f.M[3] / l_b + f.V[3] / 2.0 * tan(phi_b);
  const double F_l3 = f.N[3] / 2.0 - f.M[3] / l_b + f.V[3] / 2.0 * tan(phi_b);
  const double V_b3 = f.V[3] / cos(phi_b);
  const double F_r2 = f.N[2] / 2.0 + f.M[2] / l_t + f.V[2] / 2.0 * tan(phi_t);
  const double F_l2 = f.N[2] / 2.0 - f.M[2] / l_t + f.V[2] / 2.0 * tan(phi_t);
  const double V_t2 = f.V[2] / cos(phi_t);

  // Edge-stiffener forces (b, t, l, r; 1 and 2 their two parts) and the
  // shear flow along the edges.
  const double N1[4] = {F_b4 / cos(phi_b), F_t4 / cos(phi_t), F_l3 + F_b1 * tan(phi_b),
                        F_r3 - F_b4 * tan(phi_b)};
  const double N2[4] = {F_b1 / cos(phi_b), F_t1 / cos(phi_t), F_l2 - F_t1 * tan(phi_t),
                        F_r2 + F_t4 * tan(phi_t)};
  double N[4], T[4];
  // The force that enters a stiffener at one end and does not leave at the other must pass into
  // the web as shear.
  for (int i = 0; i < 4; ++i) N[i] = N1[i] - N2[i];
  // Equilibrium along each edge: the shear of the adjoining member combined with the force handed
  // over by the stiffener. The signs differ with the edge and match the formulas printed below.
  T[0] = -V_b3 + N[0];
  T[1] = -V_t2 - N[1];
  T[2] = V_1 - N[2];
  T[3] = V_4 + N[3];

  if (detailed) {
    Print_OLI_Text(doc, "%sKnotenkräfte am Schubfeld:\n", Line_Prefix);
    if (Any(F_b4, F_t4, V_4))
      Print_OLI_Text(doc, "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  V╬\\4╬r = %.2lf kN\n",
                     Line_Prefix, kN(F_b4), kN(F_t4), kN(V_4));
    if (Any(F_r3, F_l3, V_b3))
      Print_OLI_Text(doc, "%sF╬\\r3╬r = %.2lf kN,  F╬\\l3╬r = %.2lf kN,  V╬\\b3╬r = %.2lf kN\n",
                     Line_Prefix, kN(F_r3), kN(F_l3), kN(V_b3));
    if (Any(F_r2, F_l2, V_t2))
      Print_OLI_Text(doc, "%sF╬\\r2╬r = %.2lf kN,  F╬\\l2╬r = %.2lf kN,  V╬\\t2╬r = %.2lf kN\n",
                     Line_Prefix, kN(F_r2), kN(F_l2), kN(V_t2));
    if (Any(F_b1, F_t1, V_1))
      Print_OLI_Text(doc, "%sF╬\\b1╬r = %.2lf kN,  F╬\\t1╬r = %.2lf kN,  V╬\\1╬r = %.2lf kN\n",
                     Line_Prefix, kN(F_b1), kN(F_t1), kN(V_1));
    if (intermediate) {
      static const char edge[4] = {'b', 't', 'l', 'r'};
      Print_OLI_Text(doc, "%sSchnittgrößen der Randsteifen:\n", Line_Prefix);
      for (int i = 0; i < 4; ++i)
        Print_OLI_Text(doc,
                       "%sN╬\\%c1╬r = %.2lf kN,  N╬\\%c2╬r = %.2lf kN,  N╬\\%c╬r = "
                       "N╬\\%c1╬r-N╬\\%c2╬r = %.2lf kN\n",
                       Line_Prefix, edge[i], kN(N1[i]), edge[i], kN(N2[i]), edge[i], edge[i],
                       edge[i], kN(N[i]));
      Print_OLI_Text(doc, "%sSchubfeldkräfte:\n", Line_Prefix);
      Print_OLI_Text(doc, "%sT╬\\b╬r = -V╬\\b3╬r+N╬\\b╬r = %.2lf kN\n", Line_Prefix, kN(T[0]));
      Print_OLI_Text(doc, "%sT╬\\t╬r = -V╬\\t2╬r-N╬\\t╬r = %.2lf kN\n", Line_Prefix, kN(T[1]));
      Print_OLI_Text(doc, "%sT╬\\l╬r = V╬\\1╬r-N╬\\l╬r = %.2lf kN\n", Line_Prefix, kN(T[2]));
      Print_OLI_Text(doc, "%sT╬\\r╬r = V╬\\4╬r+N╬\\r╬r = %.2lf kN\n", Line_Prefix, kN(T[3]));
    } else {
      Print_Short_Edge_Lines(p, N, T);
    }
  }
  // Level 1 keeps the dimensions on the heading's line; higher levels put them on a line of their
  // own.
  if (section) {
    Print_OLI_Text(doc, "%sAbmessungen des Schubfelds", Line_Prefix);
    if (level == 1)
      Print_OLI_Text(doc, ": ");
    else
      Print_OLI_Text(doc, " (am Anschnitt der Steifen): \n%s", Line_Prefix);
    Print_OLI_Text(
        doc, "h╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, h╬\\r╬r = %.1lf mm\n",
        h[0], h[1], h[2], h[3]);
  }

  double tau[4];
  const double tau_Ed = Check_Shear_Stresses(p, T, h, t, tau_Rd, section, tau);
  // Receives the bare web thickness c.t_w, not the raised t, because the weld connects the plate
  // to the original web.
  int failed = Check_Web_Plate_Weld(p, c.t_w, h, tau_Ed);

  if (!p.model->Stiffener_Check) {
    // For the two transverse stiffeners the force handed to the web counts. The left and right
    // edges are the column flanges, whose force changes along the edge, so the larger end value
    // governs.
    const double N_edge[4] = {fabs(N[0]), fabs(N[1]), std::max(fabs(N1[2]), fabs(N2[2])),
                              std::max(fabs(N1[3]), fabs(N2[3]))};
    const double A[4] = {p.t_c * p.b_c_tot, p.t_t * p.b_t, c.b_fo * c.t_fo, c.b_fu * c.t_fu};
    // Combined with "or", so that a failure of the weld check is not lost.
    failed |= Check_Edge_Stresses(p, N_edge, A,
                                  Calc_Design_Strength(c.material.design_fy, p.gamma_M0), section);
  }
  return failed;
}

// The web panel of a haunched beam between the connection and the end of
// the haunch.
int Check_Beam_Panel(Panel &p) {
  // Follows the column panel's scheme for the web between the connection (member 4) and the end of
  // the haunch (member 5). The node forces at both ends give N and T, which go to the shared shear
  // and edge checks.
  FILE *doc = p.doc;
  const int level = p.level;
  const Side_Result &r = *p.r;
  const Connection_Side &s = *p.beam;
  const Profile_Record &b = s.Beam;
  const Profile_Record &bv = s.Connection_Section;
  const Profile_Record &c = p.col->Profile;
  const double phi = p.phi, phi_v = p.phi_v;

  if (doc) Print_Panel_Header(p, "Trägersteg", true);
  if (p.indent_beam) Set_OLI_Indent(p.base_indent + 0.3);
  double t = bv.t_w;
  if (s.Web_Plate_Count >= 1) {
    t += s.Web_Plate.t > 0.001 ? s.Web_Plate.t : bv.t_w;
    Print_Web_Plate_Line(p, t);
  }

  // Member 4 at the connection, member 5 at the end of the haunch.
  const double t_fu_c = p.splice ? 0.0 : c.t_fu;
  // A splice has no column flange, so its moment is used unshifted below and the flange terms in
  // the lengths become zero.
  const double alpha = s.Axis_Angle * DEG;
  const double N4 = -r.N_d, V4 = r.V_d;
  const double M4 = p.splice ? -r.M_d : -(r.M_d + (r.V_d - r.N_d * tan(alpha)) * c.t_fu / 2.0);
  const double N5 = -r.N_v_d, M5 = -r.M_v_d, V5 = r.V_v_d;

  const double L_v = s.Haunch_Length;
  const double L_r = bv.h + (bv.t_fu - bv.t_fo) / 2.0 - (tan(phi) + tan(phi_v)) * t_fu_c / 2.0;
  // Distance of the flange centre lines of the plain beam, the lever arm for member 5 at the end
  // of the haunch.
  const double L_5 = b.h - (b.t_fo + b.t_fu) / 2.0;
  const double l_b = (t_fu_c / 2.0 + L_v) / cos(phi_v);
  const double l_t = (t_fu_c / 2.0 + L_v) / cos(phi) + tan(phi) * (b.t_fo - b.h);
  double h[4];
  h[0] = L_v / cos(phi_v);
  h[1] = L_v / cos(phi) + tan(phi) * (b.t_fo - b.h);
  h[2] = bv.h - (bv.t_fo + bv.t_fu);
  h[3] = b.h - (b.t_fo + b.t_fu);
  // The strength is that of the connection section, whose web forms the panel.
  const double fy_bv = bv.material.design_fy;
  const double tau_Rd = Calc_Shear_Design_Strength(fy_bv, p.gamma_M0);

  if (doc && level >= 1) {
    Print_OLI_Text(doc, "%sSchnittgrößen am Schubfeld ╬S(Statik-Vorzeichen)╬r:\n", Line_Prefix);
    if (level == 1) {
      Print_OLI_Text(doc,
                     "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf kN,  N╬\\5╬r = "
                     "%.2lf kN,  M╬\\5╬r = %.2lf kNm,  V╬\\5╬r = %.2lf kN\n",
                     Line_Prefix, kN(N4), kNm(M4), kN(V4), kN(N5), kNm(M5), kN(V5));
    } else {
      Print_OLI_Text(doc,
                     "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = -(M╬\\d╬r+V╬\\d╬r%st╬\\fc╬r/2) = "
                     "%.2lf kNm,  V╬\\4╬r = V╬\\d╬r = %.2lf kN\n",
                     Line_Prefix, kN(N4), Mult_Dot, kNm(M4), kN(V4));
      Print_OLI_Text(doc,
                     "%sN╬\\5╬r = -N╬\\v,d╬r = %.2lf kN,  M╬\\5╬r = -M╬\\v,d╬r = %.2lf kNm,  "
                     "V╬\\5╬r = V╬\\v,d╬r = %.2lf kN\n",
                     Line_Prefix, kN(N5), kNm(M5), kN(V5));
    }
  }
  if (doc && level > 1) Print_Node_Panel_Line(p, l_b, l_t, L_r, L_5);
  if (!Divisible({L_r, L_5, h[0] * t, h[1] * t, h[2] * t, h[3] * t, tau_Rd}))
    return Panel_Not_Verifiable(p);

  const double F_b4 = N4 / 2.0 + M4 / L_r, F_t4 = N4 / 2.0 - M4 / L_r;
  const double F_b5 = N5 / 2.0 + M5 / L_5, F_t5 = N5 / 2.0 - M5 / L_5;
  double N[4], T[4];
  N[0] = F_b4 / cos(phi_v) - F_b5 / cos(phi_v - phi);
  N[1] = F_t4 / cos(phi) - F_t5;
  // Vertical part of the inclined flange forces at the connection; with level flanges it is zero
  // and the left edge gets V4 alone.
  N[2] = -(F_b4 * tan(phi_v) + F_t4 * tan(phi));
  // Vanishes when haunch flange and beam have the same slope, because the bottom flange then has
  // no kink at this point.
  N[3] = F_b5 * tan(phi_v - phi);
  // No member adjoins the top and bottom edges, so their shear comes from the flange forces alone.
  // The left and right edges add V4 and V5.
  T[0] = -N[0];
  T[1] = N[1];
  T[2] = V4 - N[2];
  T[3] = V5 + N[3];

  if (doc && level > 1) {
    Print_OLI_Text(doc, "%sKnotenkräfte am Schubfeld:\n", Line_Prefix);
    Print_OLI_Text(doc,
                   "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  F╬\\b5╬r = %.2lf kN,  F╬\\t5╬r = "
                   "%.2lf kN\n",
                   Line_Prefix, kN(F_b4), kN(F_t4), kN(F_b5), kN(F_t5));
    Print_Short_Edge_Lines(p, N, T);
    Print_OLI_Text(doc, "%sAbmessungen des Schubfelds (am Anschnitt der Steifen):\n", Line_Prefix);
    Print_OLI_Text(
        doc, "%sh╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, h╬\\r╬r = %.1lf mm\n",
        Line_Prefix, h[0], h[1], h[2], h[3]);
  }

  double tau[4];
  // The returned stress is not needed: the weld of the beam web plate is reported below by its
  // resistance and not verified against a force.
  Check_Shear_Stresses(p, T, h, t, tau_Rd, doc && level >= 1, tau);

  int failed = 0;
  if (!p.model->Stiffener_Check) {
    // A splice has no column flange and no column stiffener: its left and
    // right edge stiffeners are left out and the beam's steel resists.
    const double A_b =
        s.Haunch_Present ? s.Haunch_Flange_Width * s.Haunch_Flange_Thickness : b.b_fu * b.t_fu;
    const double N_edge[4] = {fabs(N[0]), fabs(N[1]),
                              std::max(fabs(F_b4 * tan(phi_v)), fabs(F_t4 * tan(phi))), fabs(N[3])};
    // The right edge takes the head plate or the compression stiffener, as chosen by the entry
    // function.
    const double A[4] = {A_b, b.b_fo * b.t_fo, p.splice ? -1.0 : c.b_fu * c.t_fu,
                         p.splice ? -1.0 : p.t_right * p.b_right};
    const double fy = p.splice ? fy_bv : c.material.design_fy;
    failed =
        Check_Edge_Stresses(p, N_edge, A, Calc_Design_Strength(fy, p.gamma_M0), doc && level >= 1);
  }

  // Tension resistance of the welds of the beam web plate, for information.
  const double a_sb = s.Web_Plate_Weld;
  const double t_sb = s.Web_Plate.t > 0.001 ? s.Web_Plate.t : bv.t_w;
  // Runs only with a document, as the result is printed and not stored. A throat that reaches the
  // plate thickness is left out.
  if (doc && s.Web_Plate_Count >= 1 && a_sb > 0.1 && a_sb < t_sb - 0.001) {
    Plate_Record plate_1, plate_2;
    Init_Plate_Record(&plate_1);
    Copy_Steel_Material_Record(&bv.material, &plate_1.material);
    plate_1.t = b.t_w;
    Copy_Plate_Record(&plate_1, &plate_2);
    plate_2.t = t_sb;
    const double fu_FM = Joint_Filler_Metal_fu(p.g);
    FILE *weld_doc = level > 0 ? doc : nullptr;
    double F_w_Rd;
    const char *formula;
    // A throat that reaches the beam web thickness is treated as a butt weld, with the throat
    // counted once; otherwise two fillet welds act together.
    if (a_sb > b.t_w - 0.001) {
      F_w_Rd = 1000.0 * a_sb *
               Calc_Butt_Weld_Strength(&plate_1, &plate_2, fu_FM, p.gamma_M2, weld_doc, level);
      formula = " = f╬\\sw,d╬r%sa╬r";
    } else if (p.model->Weld_Method == WELD_METHOD_SIMPLIFIED) {
      // Two welds times 1000 mm per metre, so the result is in N per metre like the butt weld
      // above.
      F_w_Rd =
          2000.0 * a_sb *
          Calc_Fillet_Weld_Shear_Strength(&plate_1, &plate_2, fu_FM, p.gamma_M2, weld_doc, level);
      formula = " = 2%sf╬\\vw,d╬r%sa";
    } else {
      // The factor is 1000 * sqrt(2). Tension across two fillet welds puts equal normal and shear
      // stress on the throat, which combine to F / (sqrt(2) * a), hence F = sqrt(2) * a * f.
      F_w_Rd =
          1414.213562373095 * a_sb *
          Calc_Fillet_Weld_Strength_Cond1(&plate_1, &plate_2, fu_FM, p.gamma_M2, weld_doc, level);
      formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa";
    }
    Print_OLI_Text(doc, "%sZugtragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r", Line_Prefix);
    // The butt weld formula holds one place for the multiplication sign, the other two hold two;
    // both arguments are passed in each case.
    if (level > 0) Print_OLI_Text(doc, formula, Mult_Dot, Mult_Dot);
    Print_OLI_Text(doc, " = %.2lf kN/m", kN(F_w_Rd));
    if (level > 1) Print_OLI_Text(doc, ",  a = %.1lf mm", a_sb);
    Print_OLI_Text(doc, "\n");
  }
  return failed;
}

} // namespace

int Check_Elastic_Shear_Panel(Joint_Model *model, int side, Combination_Result *result,
                              FILE *document, int level) {
  // Missing input or a side outside the result's range returns 0 with nothing written or changed.
  if (!model || !result || side < 0 || side >= RESULT_SIDE_COUNT) return 0;
  Panel p = {};
  p.model = model;
  p.g = &model->Geometry;
  p.col = &model->Geometry.Column;
  p.r = &result->Side[side];
  // The beam data come from the copy in the result, whereas the connection kind below is read from
  // the model's own side.
  p.beam = &p.r->Side_Copy;
  p.doc = document;
  p.level = level;
  p.side = side;
  p.kind = model->Geometry.Side[side].Connection_Kind;
  p.two_sided = model->Geometry.Sides == SIDES_BOTH;
  p.gamma_M0 = model->Safety_Factors.gamma_M0;
  p.gamma_M2 = model->Safety_Factors.gamma_M2;
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &s = *p.beam;
  const int conf = g.Configuration;
  const bool mirrored = p.r->Mirrored != 0;

  // Selection of the panels.
  const bool haunch = s.Haunch_Present != 0;
  const bool welded_beam = s.Beam.rolled == 0;
  // The beam panel needs a haunch and full-depth transverse stiffeners to have a closed frame of
  // edges.
  const bool beam_bounded =
      haunch && s.Transverse_Stiffeners != 0 && s.Beam_Stiffeners_Full_Depth != 0;
  // Diagonal stiffeners exclude the column panel even if transverse stiffeners are present.
  const bool column_bounded = p.col->Transverse_Stiffeners > 0 &&
                              p.col->Stiffeners_Full_Depth != 0 && !p.col->Diagonal_Stiffeners;
  const bool corner_1 = conf == JOINT_FRAME_CORNER && g.Variant == VARIANT_VERTICAL;
  // In a welded vertical frame corner an effective head plate can bound the beam panel in place of
  // the beam stiffeners.
  const bool head_plate = corner_1 && p.kind == CONNECTION_WELDED && g.Head_Plate_Effective &&
                          g.Head_Plate_Thickness > 0.1;
  const bool supplementary = model->Additional_Checks != 0;
  p.splice = conf == JOINT_BEAM_SPLICE;
  // The beam panel is an additional check and applies to welded beams with a haunch; a splice
  // cannot use the head plate as its boundary.
  const bool beam_verified =
      supplementary && haunch && welded_beam && (beam_bounded || (head_plate && !p.splice));
  // A splice has no column, so without a verifiable beam panel there is nothing to do. Leaving
  // here comes before the heading, so the output stays empty.
  if (p.splice && (!supplementary || !beam_bounded || !welded_beam)) return 0;

  // Angles of the panel edges.
  const bool inclined = corner_1 && s.Beam_Inclined;
  // Slopes count only in the vertical frame corner with an inclined beam; elsewhere the panel
  // edges start level.
  p.phi = inclined ? s.Beam_Angle * DEG : 0.0;
  p.phi_v = inclined && haunch && welded_beam ? s.Haunch_Angle * DEG : p.phi;
  p.phi_t = p.phi;
  p.phi_b = p.col->Stiffeners_Follow_Beam_Slope && !haunch && !mirrored ? p.phi : 0.0;
  // In a mirrored corner the slopes swap: the top edge is level and the bottom edge follows the
  // haunch or, without one, the beam.
  if (corner_1 && mirrored) {
    p.phi_t = 0.0;
    p.phi_b = haunch ? s.Haunch_Angle * DEG : p.phi;
  }
  if (document) {
    End_OLI_Text(document);
    Print_Heading(document, Heading_Level, "Elastischer Schubfeldnachweis");
    if (level > 0) Add_OLI_Space_Before(0.3);
  }
  // A shared switch for the whole calculation below, cleared again before the end. A return added
  // in between would leave it set for later callers.
  Lever_Arm_Approximate = 1;

  // Stiffeners at the compression and the tension level.
  int32_t present = 0;
  Plate_Record plate;
  Find_Compression_Flange_Plate(p.g, side, mirrored, &present, nullptr, nullptr, nullptr, &plate);
  p.t_c = present ? plate.t : 0.0;
  // Without a stiffener the thickness is 0, and the width falls back to the outstand of the column
  // flange. With a web of 8.5 mm and outstands of 100 mm the total is 208.5 mm.
  double b_c = present ? plate.b : 0.0;
  if (b_c < 0.1) b_c = Calc_Flange_Outstand(&p.col->Profile);
  p.b_c_tot = p.col->Profile.t_w + 2.0 * b_c;
  // Only a welded connection looks up a separate stiffener at the tension flange; other kinds
  // reuse the values of the compression level.
  if (p.kind == CONNECTION_WELDED) {
    Find_Tension_Flange_Plate(p.g, side, mirrored, &present, nullptr, nullptr, nullptr, &plate);
    p.t_t = present ? plate.t : 0.0;
    p.b_t = present ? plate.b : 0.0;
  } else {
    p.t_t = p.t_c;
    p.b_t = p.b_c_tot;
  }
  // A missing width falls back to the beam's top flange. The thickness may still be 0, which makes
  // the area zero and the edge check report that it is impossible.
  if (p.b_t < 0.1) p.b_t = s.Beam.b_fo;
  // The head plate spans the column's top: its width is the column's.
  p.t_right = head_plate ? g.Head_Plate_Thickness : p.t_c;
  p.b_right = head_plate ? p.col->Profile.b_fo : p.b_c_tot;

  int failed = 0;
  p.base_indent = Get_OLI_Indent();
  // Extra indentation is used when both panels are printed in detail, so that their parts stay
  // distinguishable.
  const bool indented = document && level > 1 && beam_verified && column_bounded && !p.splice;
  p.indent_column = indented;
  p.indent_beam = indented;
  if (!p.splice) {
    // A failed column panel does not stop the beam panel; both results are collected in the flag.
    failed |= Check_Column_Panel(p, column_bounded);
    if (indented) Set_OLI_Indent(p.base_indent);
  }
  if (beam_verified) {
    failed |= Check_Beam_Panel(p);
    if (indented) Set_OLI_Indent(p.base_indent);
  } else if (supplementary && haunch && welded_beam && !beam_bounded && !head_plate && document) {
    // An additional check that the missing stiffeners rule out is mentioned in the output, but it
    // does not count as a failure.
    Print_Panel_Header(p, "Trägersteg", true);
    Print_OLI_Text(document, "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  ",
                   Line_Prefix);
    Print_OLI_Text(document, "Nachweis wird nicht geführt %s\n", Verdict_Violet_Mark());
  }

  // The side's and the combination's maximum.
  Side_Result &r = *p.r;
  // A negative U_sp is the marker for a panel that could not be verified and must become a failure
  // before the values are passed upward.
  if (r.U_sp < -0.001) failed = 1;
  // The order matters: the side takes over the panel's value first, then the combination takes
  // over the side's.
  Raise_Utilisation(&r.U, r.U_sp);
  Raise_Utilisation(&result->U, r.U);
  if (document) Add_OLI_Space_Before(0.3);
  Lever_Arm_Approximate = 0;
  return failed ? 1 : 0;
}
