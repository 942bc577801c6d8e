// Values a basic component takes from the whole joint, derived per side and
// load combination before the component is set up.
#include "stahl_ec3/anschluss/forces/preliminary_values.h"

#include <cmath>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_section_class.h"

namespace {

// One threshold for quantities of different units: moments in Nmm, stresses in N/mm², areas in
// mm², shear in N and the plain ratio β. It only separates zero from non-zero, so changing it
// moves all of these tests at once.
const double TINY = 0.001;
const double DEG_TO_RAD = 0.017453292519943295;

// EN 1993-1-8, 5.3(9); under the newer rules 7.2.3(4)
// Transformation parameter β of the column web panel from the moments at
// the panel, or the side's given value.
void Calc_Beta(const Connection_Side &side, Side_Result *r, FILE *document, int detail) {
  // Printing is optional throughout: β is stored in every branch even with a null document or
  // detail 0.
  const bool print = document && detail > 0;
  // A given value wins over the moments. Zero counts as not given, so β = 0 cannot be preset here;
  // it can only come out of the calculation below.
  if (side.Transfer_Parameter >= TINY) {
    r->beta_j = side.Transfer_Parameter;
    if (print)
      Print_OLI_Text(document, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf (Vorgabewert)\n",
                     Line_Prefix, r->beta_j);
    return;
  }
  const double M1 = r->M_ref, M2 = r->M_ref2;
  // Without moments at the panel, the side's own design moment decides, and β can only be 0 or 1.
  // The limit of 0.1 Nmm merely asks whether there is a moment at all.
  if (fabs(M1) <= TINY && fabs(M2) <= TINY) {
    // One-sided joint: the table value.
    const double M = r->M_d;
    r->beta_j = fabs(M) >= 0.1 ? 1.0 : 0.0;
    if (!print) return;
    Print_OLI_Text(document, "%sÜbertragungsparameter (Tabelle %s) ╗╬\\j╬r = %.1lf", Line_Prefix,
                   EC3_NAD_Version != 0 ? "7.4" : "5.4", r->beta_j);
    Print_OLI_Text(document, "  für  ");
    if (fabs(M) < 0.1)
      Print_OLI_Text(document, "M╬\\1╬r = M╬\\2╬r = 0");
    else
      Print_OLI_Text(document, "M╬\\1╬r = %.2lf kNm (M╬\\2╬r = 0)", M * 1e-6);
    Print_OLI_Text(document, "\n");
    return;
  }
  // 0: both moments, 1: one moment, 2: none.
  int form;
  double beta, M_single = 0.0;
  // Both moments must be non-zero before the ratio is formed, which also keeps the division off M1
  // = 0. With M1 = 100 kNm and M2 = 60 kNm, β = |1 - 0.6| = 0.4; equal moments give 0; M2 = -150
  // kNm gives 2.5, which is capped to 2.
  if (fabs(M1) >= 0.1 && fabs(M2) > 0.1) {
    form = 0;
    beta = fabs(1.0 - M2 / M1);
    // Besides the cap at 2, values within 0.001 of 0, 1 or 2 are snapped to exactly that number,
    // so rounding noise in the moments does not reach later users of β.
    if (beta < TINY)
      beta = 0.0;
    else if (beta > 2.0 - TINY)
      beta = 2.0;
    else if (fabs(beta - 1.0) < TINY)
      beta = 1.0;
  } else if (fabs(M1) >= 0.1) {
    form = 1;
    beta = 1.0;
    // Kept for the printed line only; β is 1 whichever of the two moments remains and whatever its
    // sign.
    M_single = M1;
  } else if (fabs(M2) >= 0.1) {
    form = 1;
    beta = 1.0;
    M_single = M2;
  } else {
    form = 2;
    beta = 0.0;
  }
  r->beta_j = beta;
  if (!print) return;
  // The version switch changes only the clause that is quoted; β is computed the same way for
  // both.
  Print_OLI_Text(document, "%sÜbertragungsparameter (EC 3-1-8, %s) ╗╬\\j╬r", Line_Prefix,
                 EC3_NAD_Version != 0 ? "7.2.3(4)" : "5.3(9)");
  if (form == 0) {
    Print_OLI_Text(document, " = |1 - M╬\\j2╬r/M╬\\j1╬r");
    Print_OLI_Text(document, "|");
  }
  Print_OLI_Text(document, " = %.2lf ¾ 2", beta);
  if (form == 0)
    Print_OLI_Text(document, "  für M╬\\j1╬r = %.2lf kNm,  M╬\\j2╬r = %.2lf kNm", M1 * 1e-6,
                   M2 * 1e-6);
  else if (form == 1)
    Print_OLI_Text(document, "  für M╬\\j1╬r = %.2lf kNm (M╬\\j2╬r = 0)", M_single * 1e-6);
  else
    Print_OLI_Text(document, "  für M╬\\j1╬r = M╬\\j2╬r = 0");
  Print_OLI_Text(document, "\n");
}

// Whether a column transverse stiffener lies at the side's top and bottom
// beam flange. Positions are taken below the upper stiffener line; the
// side's offset already holds the drop of the left beam.
void Find_Flange_Stiffeners(const Joint_Geometry_Block *g, int side, const Side_Result *r,
                            bool *top, bool *bottom) {
  const Column_Part &column = g->Column;
  const Profile_Record &beam = r->Side_Copy.Beam;
  const Profile_Record &section = r->Side_Copy.Connection_Section;
  const double t_st = column.Transverse_Stiffener.t;
  // Tolerance for "at the flange": three stiffener thicknesses, or three mean beam flange
  // thicknesses when no stiffener thickness is set. A 10 mm stiffener may therefore lie just under
  // 30 mm off and still count.
  const double w = 3.0 * (t_st > 0.1 ? t_st : (beam.t_fo + beam.t_fu) / 2.0);
  const double a_s =
      side == SIDE_LEFT ? column.Stiffener_Offset_Left : column.Stiffener_Offset_Right;
  // Further stiffeners, also measured from the upper stiffener line; 0.1 mm or less means there is
  // none. Example for the bottom flange: a section with h = 300 and two 10 mm flanges gives d =
  // -290, so with a_s = 0 a stiffener 280 mm down is 10 mm off and counts when w = 30.
  const double a_t = column.Stiffener_Distance_Top, a_b = column.Stiffener_Distance_Bottom;
  // The side's top flange lies a_s below the upper stiffener, its bottom
  // flange -d further down.
  const double d = (section.t_fo + section.t_fu) / 2.0 - section.h;
  *top = fabs(a_s) < w || (a_t > 0.1 && fabs(a_t - a_s) < w);
  *bottom = fabs(column.Stiffener_Distance + d - a_s) < w || (a_b > 0.1 && fabs(a_b + d - a_s) < w);
}

// Only ever raises the flag to 1 when a stiffener is found; finding none leaves the earlier value
// in place. The side result must therefore come in with the flag cleared if a fresh answer is
// wanted.
void Set_Stiffener_At_Flange(const Joint_Geometry_Block *g, int side, int component, Side_Result *r,
                             FILE *document, int detail) {
  const Column_Part &column = g->Column;
  if (column.Transverse_Stiffeners) {
    bool top = false, bottom = false;
    Find_Flange_Stiffeners(g, side, r, &top, &bottom);
    const bool mirrored = r->Mirrored != 0;
    // Components 3 and 4 look at the top flange and component 2 at the bottom one; in a mirrored
    // model the two change places. Component 1 needs both flanges stiffened, so mirroring makes no
    // difference to it.
    if (component == 3 || component == 4) {
      if (mirrored ? bottom : top) r->Stiffener_At_Flange = 1;
    } else if (component == 2) {
      if (mirrored ? top : bottom) r->Stiffener_At_Flange = 1;
    } else if (component == 1) {
      if (top && bottom) r->Stiffener_At_Flange = 1;
    }
  }
  // Only stiffeners over the full web depth act on the web panel.
  if (component == 1 && r->Stiffener_At_Flange == 1 && !column.Stiffeners_Full_Depth) {
    if (document && detail > 0)
      Print_OLI_Text(document,
                     "%sStegsteifen können nur als zwischenliegende Quersteifen zur Tragfähigkeit "
                     "beitragen  ê  nicht wirksam !\n",
                     Line_Prefix);
    // Tests the flag itself, not this call's finding, so a 1 that was already set on entry is
    // withdrawn as well.
    r->Stiffener_At_Flange = 0;
  }
}

// N/A + M/W with W = I_y/z; a missing area or modulus adds nothing.
double Web_Stress(double N, double A, double M, double W) {
  return (A > TINY ? N / A : 0.0) + (W > TINY ? M / W : 0.0);
}

// The texts of a compressive web stress: the web, the formula and the
// names of N, A, M, W (with its I and z) and z.
struct Web_Stress_Texts {
  // Filled by position, and all members have the same type, so a swapped pair compiles and only
  // shows in the printed text. The formula brings its own leading " = " because it is printed
  // directly behind the stress symbol.
  const char *web, *formula, *N, *A, *M, *W, *z;
};

const Web_Stress_Texts Column_Web_Texts = {
    "Stützensteg", " = N╬\\c╬r/A╬\\c╬r + M╬\\c╬r/W╬\\w,c╬r", "N╬\\c╬r",  "A╬\\c╬r",
    "M╬\\c╬r",     "W╬\\w,c╬r = I╬\\y,c╬r/z╬\\w,c╬r",        "z╬\\w,c╬r"};
const Web_Stress_Texts Beam_Web_Texts = {"Trägersteg", " = N╬\\v,d╬r/A╬\\b╬r + M╬\\v,d╬r/W╬\\w,b╬r",
                                         "N╬\\v,d╬r",  "A╬\\b╬r",
                                         "M╬\\v,d╬r",  "W╬\\w,b╬r = I╬\\y,b╬r/z╬\\w,b╬r",
                                         "z╬\\w,b╬r"};

// σ_com,Ed = N/A + M/W with W = I_y/z; 0 when it is not compressive (and
// then nothing is written).
double Calc_Web_Compression_Stress(double N, double A, double M, double I_y, double z,
                                   const Web_Stress_Texts &t, FILE *document, int detail) {
  // Without a lever z there is no modulus, and the bending part drops out instead of dividing by
  // zero.
  const double W = z > TINY ? I_y / z : 0.0;
  // Compression is positive and M keeps its sign. N = 200 kN on A = 10000 mm² gives 20 N/mm²; M =
  // 50 kNm with I_y = 2e8 mm⁴ and z = 100 mm gives W = 2e6 mm³ and 25 N/mm², together 45. With M =
  // -50 kNm the sum is -5 and the result 0.
  const double sigma = Web_Stress(N, A, M, W);
  // Written as a negated comparison so that a NaN also ends up as 0.
  if (!(sigma > TINY)) return 0.0;
  if (!document || detail <= 0) return sigma;
  Print_OLI_Text(document, "%sLängsdruckspannung im %s ╠╬\\com,Ed╬r", Line_Prefix, t.web);
  if (detail == 1) {
    Print_OLI_Text(document, " = %.2lf N/mm²\n", sigma);
    return sigma;
  }
  Print_OLI_Text(document, "%s", t.formula);
  Print_OLI_Text(document, " = %.2lf N/mm²\n", sigma);
  Print_OLI_Text(document, "%s", Line_Prefix);
  Print_OLI_Text(document, "  %s = %.1lf kN,  %s = %.1lf cm²", t.N, N * 0.001, t.A, A * 0.01);
  Print_OLI_Text(document, ",  %s = %.1lf kNm,  %s = %.1lf cm·,  %s = %.1lf mm\n", t.M, M * 1e-6,
                 t.W, W * 0.001, t.z, z);
  return sigma;
}

void Calc_Column_Web_Stress(const Joint_Geometry_Block *g, Side_Result *r, FILE *document,
                            int detail) {
  const Profile_Record &c = g->Column.Profile;
  // The lever is half the straight web depth, which takes the centroid to be at mid-depth. The
  // profile is shared by both sides, while N_c and M_c belong to this side's result.
  r->sigma_com_Ed_c = Calc_Web_Compression_Stress(r->N_c, c.A, r->M_c, c.I_y, c.d_w / 2.0,
                                                  Column_Web_Texts, document, detail);
}

void Calc_Beam_Web_Stress(Side_Result *r, FILE *document, int detail) {
  const Profile_Record &b = r->Side_Copy.Beam;
  // Depth the web loses at the lower flange: the fillet radius of a rolled section, or the leg of
  // a fillet weld, √2 times its throat, so a_u = 5 mm takes off 7.07 mm. With h = 300, z_s = 150,
  // t_fu = 10.7 and a radius of 15, the lever becomes 124.3 mm.
  const double root = b.rolled ? b.r_u : sqrt(2.0) * b.a_u;
  r->sigma_com_Ed_b =
      Calc_Web_Compression_Stress(r->N_v_d, b.A, r->M_v_d, b.I_y, b.h - b.z_s - b.t_fu - root,
                                  Beam_Web_Texts, document, detail);
}

// Cross-section class of the beam (components 7 and 9) or of its section in
// the connection plane (20); component 9 keeps the compression flange's.
void Calc_Section_Class(int component, Side_Result *r, double gamma_M0, FILE *document,
                        int detail) {
  const bool plane = component == 20;
  // A copy: the classification may touch the record while it works.
  Profile_Record profile = plane ? r->Side_Copy.Connection_Section : r->Side_Copy.Beam;
  // Class 1 stands when there is nothing to classify: a moment of either sign counts, but a normal
  // force only when it is positive.
  int overall = 1, flange = 1;
  if (r->N_d > TINY || fabs(r->M_d) > TINY) {
    int top = 0, bottom = 0, web = 0;
    overall =
        Calc_Cross_Section_Class(&profile, r->N_d, r->M_d, 0.0, gamma_M0, 0, 0, &top, &bottom, &web,
                                 0, nullptr, detail > 0 ? document : nullptr, detail,
                                 plane ? " des Trägers in der Anschlussebene" : " des Trägers");
    if (overall < 1) overall = 1;
    // The lower flange is the one taken as compressed. As with the overall class, a result below 1
    // is raised to 1.
    flange = bottom < 1 ? 1 : bottom;
  }
  r->Section_Class = overall;
  if (document && detail == 1)
    Print_OLI_Text(document,
                   plane ? "%sQuerschnittsklasse des Trägers in der Anschlussebene: %d\n"
                         : "%sQuerschnittsklasse des Trägers: %d\n",
                   Line_Prefix, overall);
  if (component == 9) {
    // Overwrites the overall class in the same field, so what Section_Class means depends on the
    // component handled last.
    r->Section_Class = flange;
    if (document && detail == 1)
      Print_OLI_Text(document, "%sQuerschnittsklasse des Druckflanschs: %d\n", Line_Prefix, flange);
  }
}

void Calc_Interaction_Shear(Side_Result *r, FILE *document, int detail) {
  const double alpha = r->Side_Copy.Axis_Angle * DEG_TO_RAD;
  // Shear across the inclined axis, without its sign. For α = 10°, N_d = 100 kN and V_d = 50 kN it
  // is |17.4 - 49.2| = 31.9 kN; for α = 0 it is simply |V_d|.
  const double V = fabs(r->N_d * sin(alpha) - r->V_d * cos(alpha));
  if (!(V > TINY)) {
    // Stored explicitly so that no shear from an earlier call remains.
    r->V_Ed_MV = 0.0;
    return;
  }
  r->V_Ed_MV = V;
  if (document && detail > 0)
    Print_OLI_Text(
        document, "%sZur Berücksichtigung der Momenten-Querkraft-Interaktion V╬\\Ed╬r = %.1lf kN\n",
        Line_Prefix, V * 0.001);
}

} // namespace

// Results go into the side's entry of `result`, which must already hold the internal forces and
// the Side_Copy that the helpers read. A null pointer or a side out of range returns without any
// change.
void Calc_Joint_Preliminary_Values(const Joint_Geometry_Block *geometry, int side, int component,
                                   Combination_Result *result, int verify_haunch_connection,
                                   double gamma_M0, FILE *document, int detail) {
  if (!geometry || !result || side < 0 || side >= SIDE_COUNT) return;
  Side_Result *r = &result->Side[side];
  const Connection_Side &s = geometry->Side[side];
  switch (component) {
  case 1:
    // With diagonal stiffeners neither β nor the stiffener flag is touched; both keep the values
    // they came in with.
    if (geometry->Column.Diagonal_Stiffeners) return;
    Calc_Beta(s, r, document, detail);
    Set_Stiffener_At_Flange(geometry, side, component, r, document, detail);
    break;
  case 2:
    Calc_Beta(s, r, document, detail);
    Set_Stiffener_At_Flange(geometry, side, component, r, document, detail);
    Calc_Column_Web_Stress(geometry, r, document, detail);
    break;
  case 3:
    Calc_Beta(s, r, document, detail);
    // For other connection kinds the flag stays as it was, whereas component 4 looks for
    // stiffeners whatever the kind.
    if (s.Connection_Kind == CONNECTION_WELDED)
      Set_Stiffener_At_Flange(geometry, side, component, r, document, detail);
    break;
  case 4:
    Set_Stiffener_At_Flange(geometry, side, component, r, document, detail);
    break;
  case 7:
    // Only a note in the list; class and shear are still calculated below.
    if (r->Side_Copy.Haunch_Present && !r->Side_Copy.Haunch_Both_Sides && r->Mirrored && document &&
        detail > 0)
      Print_OLI_Text(document, "%sgespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
    Calc_Section_Class(component, r, gamma_M0, document, detail);
    Calc_Interaction_Shear(r, document, detail);
    break;
  case 9:
    Calc_Section_Class(component, r, gamma_M0, document, detail);
    break;
  case 20:
    Calc_Beam_Web_Stress(r, document, detail);
    // Assigned on every call, so unlike Stiffener_At_Flange it also falls back to 0.
    r->Gk20_Beam_Stiffened = verify_haunch_connection && r->Side_Copy.Transverse_Stiffeners ? 1 : 0;
    Calc_Section_Class(component, r, gamma_M0, document, detail);
    Calc_Interaction_Shear(r, document, detail);
    break;
  // Any other component number needs nothing from here and leaves the result unchanged.
  default:
    break;
  }
}
