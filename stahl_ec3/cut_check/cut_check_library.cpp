// Verification of a cut's section through the shared section library and
// the c/t check of its plate parts: the check request, the library's result
// in the program's layout (elastic stresses at the governing points or the
// table of the partial-internal-forces method) and the utilisations.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "orvantextr/class_limits.h"
#include "orvantextr/nchwdata.h"
#include "orvantextr/tsv.h"
#include "stahl_ec3/cut_check/cut_check_method.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_model.h"

namespace {

// Procedure bits of the library's final method mask: a plastic procedure,
// the partial-internal-forces method for I sections, another procedure.
const uint32_t Plastic_Procedures = 0x1500001;
// This bit is also contained in Plastic_Procedures, so a result of this method counts as plastic
// as well. Code that tells the two apart must test this bit first.
const uint32_t Partial_Forces_Procedure = 0x100000;
// Shares no bit with Plastic_Procedures, so the two tests on the mask are independent.
const uint32_t Other_Procedures = 0x31c;

// Descriptor shapes whose c/t values are adjusted and whose elastic points
// are not listed.
const int32_t Shape_Rectangular = 1;
const int32_t Shape_Box_Girder = 9;
const int32_t Shape_Flat = 10;

const char *Verdict_Of(double U) {
  return U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok();
}

const char *LE_One(double U) {
  return Relation_Sign_LE((float)U, 1.0f);
}

void Set_Tab(double position) {
  Set_OLI_Tabs(2, nullptr, &position, 1);
}

// An option word of the check request: two 16-bit codes as a * 65536 + b,
// with 0.1 so that the float truncates to the codes.
float Option_Pair(int a, int b) {
  // Method 3 in both halves gives 3 * 65536 + 3 + 0.1 = 196611.1, which truncates to 196611 and
  // splits into 3 and 3 again.
  return (float)(a * 65536.0 + b + 0.1);
}

// Everything the printing steps read of the library's answer, in N/mm²,
// kNm and mm.
struct Library_Answer {
  uint32_t flags, mask;
  // Set from the final mask: P for a plastic procedure, T for the partial-internal-forces method,
  // A for another procedure. T implies P because of the shared bit.
  bool P, T, A;
  double sigma_a, sigma_b, tau, sigma_v, M_pl;
  double ct_out, ct_in, ct_all;
  double U, U_ct, U_max;
  // Keeps the library's own units: the printing code multiplies its stresses and coordinates by 10
  // to get N/mm² and mm, and the moments of its partial-forces part by 0.01 to get kNm.
  Querschnittsnachweis_Result r;
  // Copy of the section record in the check block; the flange stress factors read centres and
  // widths from it.
  float record[TSV_Record_Size];
};

// The forces over 0.01 after the title; after the fourth a new line that
// continues at the tab.
void Print_Library_Header(FILE *document, int method, int verify, const double *f) {
  // This tab stays set on return, because the line that continues after the fourth force needs it.
  // The caller has to clear it on each path that follows the header.
  const double tab = 1.5;
  Set_OLI_Tabs(2, nullptr, &tab, 1);
  Print_OLI_Text(document, "%s", Line_Prefix);
  Print_OLI_Text(document, "%s", method >= 1 ? "p" : "e");
  Print_OLI_Text(document, "lastische");
  Print_OLI_Text(document, "%s", verify ? "r Spannungsnachweis" : " Spannungen");
  Print_OLI_Text(document, " für  ");
  int count = 0;
  // Returns the text before the next force and counts it. Forces one to four are joined by commas,
  // the fifth starts with the tab on the new line, and from the sixth on commas follow again.
  auto Separator = [&]() -> const char * {
    const char *s = count == 0 ? "" : (count == 4 ? "╬t" : ", ");
    count++;
    return s;
  };
  auto Ended = [&]() {
    // Has to run after each printed force, since the break belongs directly behind the fourth one.
    if (count == 4) Print_OLI_Text(document, "\n");
  };
  if (fabs(f[CUT_N]) > 0.01) {
    Print_OLI_Text(document, "%sN = %.2lf kN", Separator(), f[CUT_N]);
    Ended();
  }
  if (fabs(f[CUT_MY]) > 0.01) {
    Print_OLI_Text(document, "%sM╬\\%s╬r = %.2lf kNm", Separator(), "y", f[CUT_MY]);
    Ended();
  }
  if (fabs(f[CUT_VZ]) > 0.01) {
    Print_OLI_Text(document, "%sV╬\\%s╬r = %.2lf kN", Separator(), "z", f[CUT_VZ]);
    Ended();
  }
  if (fabs(f[CUT_MZ]) > 0.01) {
    Print_OLI_Text(document, "%sM╬\\%s╬r = %.2lf kNm", Separator(), "z", f[CUT_MZ]);
    Ended();
  }
  if (fabs(f[CUT_VY]) > 0.01) {
    Print_OLI_Text(document, "%sV╬\\%s╬r = %.2lf kN", Separator(), "y", f[CUT_VY]);
    Ended();
  }
  if (fabs(f[CUT_TT]) > 0.01) {
    Print_OLI_Text(document, "%sT╬\\t╬r = %.2lf kNm", Separator(), f[CUT_TT]);
    Ended();
  }
  if (fabs(f[CUT_TW]) > 0.01) {
    Print_OLI_Text(document, "%sT╬\\ð╬r = %.2lf kNm", Separator(), f[CUT_TW]);
    Ended();
  }
  if (fabs(f[CUT_B]) > 0.01) {
    Print_OLI_Text(document, "%sB = %.2lf kNm²", Separator(), f[CUT_B]);
    Ended();
  }
  // With exactly four forces the line has already been ended; any other count, including none,
  // still needs its line end.
  if (count != 4) Print_OLI_Text(document, "\n");
}

// Expects the caller to have set a tab, as the line starts by jumping to it. The label may be
// empty, as for tubes, whose wall is neither an outstand nor an internal part.
void Print_CT_Line(FILE *document, const char *label, double U) {
  Print_OLI_Text(document, "╬t%s", label);
  Print_OLI_Text(document, "Ausnutzung U╬\\c/t╬r");
  Print_OLI_Text(document, " = %.3lf", U);
  Print_OLI_Text(document, "  %s  1  %s╬r", LE_One(U), Verdict_Of(U));
  Print_OLI_Text(document, "\n");
}

bool Has_CT_Values(const Library_Answer &a) {
  return a.ct_in > 0.01 || a.ct_out > 0.01;
}

// c/t ratios that the library reports, against the required class when it
// names one.
void Print_Library_CT_Block(FILE *document, const Library_Answer &a, int tube, int detail) {
  Set_Tab(10);
  if (detail != 1) Add_OLI_Space_Before(0.3);
  Print_OLI_Text(document, "%sc/t-Verhältnis", Line_Prefix);
  // required_class counts from 0, so 2 is printed as class 3; a negative value names no class.
  // With a class the heading fills its own line and the tab moves in to 2, otherwise the first
  // ratio follows on the heading's line.
  if ((a.flags & QNW_CT_DONE) && a.r.required_class >= 0) {
    Print_OLI_Text(document, " (bzgl. Querschnittsklasse %d)", a.r.required_class + 1);
    Print_OLI_Text(document, ":\n");
    Set_Tab(2);
  } else {
    Print_OLI_Text(document, ": ");
  }
  if (a.ct_out > 0.01) Print_CT_Line(document, tube ? "" : "einseitig gestützt: ", a.ct_out);
  if (a.ct_in > 0.01) Print_CT_Line(document, tube ? "" : "beidseitig gestützt: ", a.ct_in);
  // A total is worth a line only beside two separate values; with one kind of part it would merely
  // repeat the ratio above.
  if (a.ct_out > 0.01 && a.ct_in > 0.01 && detail != 1 && a.ct_all > 0.01)
    Print_CT_Line(document, tube ? "" : "gesamt: ", a.ct_all);
  Clear_OLI_Tabs();
}

// Short form: the strength and c/t utilisations on one line.
void Print_Library_Summary(FILE *document, const Library_Answer &a, int detail) {
  // Leaving early here keeps a bare line prefix out of the document when neither utilisation
  // exceeds 0.001, and leaves the longer forms alone at higher detail.
  if (detail > 0 || !(a.U > 0.001 || a.U_ct > 0.001)) return;
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (a.U > 0.001) {
    Print_OLI_Text(document, "U╬\\╠╬r = %.3lf", a.U);
    Print_OLI_Text(document, "  %s  1  %s╬r", LE_One(a.U), Verdict_Of(a.U));
  }
  if (a.U > 0.001 && a.U_ct > 0.001) Print_OLI_Text(document, ",  ");
  if (a.U_ct > 0.001) {
    Print_OLI_Text(document, "U╬\\c/t╬r = %.3lf", a.U_ct);
    Print_OLI_Text(document, "  %s  1  %s╬r", LE_One(a.U_ct), Verdict_Of(a.U_ct));
  }
  Print_OLI_Text(document, "\n");
}

// A point holds y, z, normal, shear and comparison stress in this order, in cm and kN/cm². A
// stress of 12.5 is printed as 125 N/mm². tau_sign = -1 turns a negative minimum into the
// magnitude shown as maximum shear.
void Print_Point_Line(FILE *document, const char *label, const double *point, double tau_sign) {
  Print_OLI_Text(document,
                 "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf "
                 "N/mm², ╠╬\\v╬r = %.2lf N/mm²\n",
                 Line_Prefix, label, 10.0 * point[0], 10.0 * point[1], 10.0 * point[2],
                 tau_sign * 10.0 * point[3], 10.0 * point[4]);
}

// Elastic stresses at the governing stress points and the elastic checks.
void Print_Library_Elastic_Block(FILE *document, const Library_Answer &a, int32_t shape, int tube,
                                 int detail) {
  const Querschnittsnachweis_Result &r = a.r;
  const double indent = Get_OLI_Indent();
  // The point lines are indented a little further; the old indent is put back after them whether
  // or not points were printed.
  Set_OLI_Indent(indent + 0.3);
  const double tabs[2] = {9, 35};
  Set_OLI_Tabs(2, nullptr, tabs, 2);
  // For flats and rectangles the governing points are not listed, so the block starts with the
  // allowable stresses.
  const bool points = !(shape == Shape_Flat || shape == Shape_Rectangular) && detail >= 2;
  if (points) {
    const double *p = r.points[QNW_POINT_SIGMA_MAX];
    if (fabs(10.0 * p[2]) > 0.001) Print_Point_Line(document, "max ╠╬\\x╬r", p, 1.0);
    p = r.points[QNW_POINT_SIGMA_MIN];
    if (fabs(10.0 * p[2]) > 0.001) Print_Point_Line(document, "min ╠╬\\x╬r", p, 1.0);
    // The larger shear stress of either sign; a tie names no point.
    const double *lo = r.points[QNW_POINT_TAU_MIN], *hi = r.points[QNW_POINT_TAU_MAX];
    // With a minimum of -4 and a maximum of 3 kN/cm² the magnitudes are 40 and 30 N/mm², so the
    // minimum's point is printed, with its sign turned.
    const double t_lo = fabs(10.0 * lo[3]), t_hi = fabs(10.0 * hi[3]);
    if (t_hi > t_lo && t_hi > 0.001) Print_Point_Line(document, "max Í", hi, 1.0);
    if (t_lo > t_hi && t_lo > 0.001) Print_Point_Line(document, "max Í", lo, -1.0);
    Print_Point_Line(document, "max ╠╬\\v╬r", r.points[QNW_POINT_COMPARISON], 1.0);
  }
  Set_OLI_Indent(indent);
  const double sx_Rd = 10.0 * r.f_yd, tau_Rd = 10.0 * r.tau_Rd, sv_Rd = 10.0 * r.sigma_v_Rd;
  // A utilisation of at most 0.001 drops that stress from both the allowable values and the
  // checks, so the two lists always match.
  const bool normal = r.r_s > 0.001, shear = r.r_t > 0.001;
  if (detail >= 2) {
    Print_OLI_Text(document, "%szul. ", Line_Prefix);
    if (normal) Print_OLI_Text(document, "Normal-, ");
    if (shear) Print_OLI_Text(document, "Schub-, ");
    Print_OLI_Text(document, "Vergleichsspannung: ");
    if (normal) Print_OLI_Text(document, "╠╬\\x,Rd╬r = %.1lf N/mm²,  ", sx_Rd);
    if (shear) Print_OLI_Text(document, "Í╬\\Rd╬r = %.1lf N/mm²,  ", tau_Rd);
    Print_OLI_Text(document, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", sv_Rd);
  }
  Set_Tab(8);
  Print_OLI_Text(document, "%sNachweis: ", Line_Prefix);
  if (detail >= 2 && normal) {
    const double s = fabs(10.0 * r.points[QNW_POINT_SIGMA_ABS][2]);
    Print_OLI_Text(document,
                   "╬tmax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = "
                   "%.3lf  %s  1  %s\n",
                   s, Relation_Sign_LE((float)s, (float)sx_Rd), sx_Rd, r.r_s, LE_One(r.r_s),
                   Verdict_Of(r.r_s));
  }
  if (detail >= 2 && shear) {
    const double t = fabs(10.0 * r.points[QNW_POINT_TAU_ABS][3]);
    Print_OLI_Text(document,
                   "╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s  1  "
                   "%s\n",
                   t, Relation_Sign_LE((float)t, (float)tau_Rd), tau_Rd, r.r_t, LE_One(r.r_t),
                   Verdict_Of(r.r_t));
  }
  // The comparison stress is checked at any detail, unlike the separate normal and shear checks
  // above, so the block always ends up with at least one verdict.
  const double sv = 10.0 * r.points[QNW_POINT_COMPARISON][4];
  Print_OLI_Text(document,
                 "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = %.3lf  %s  "
                 "1  %s\n",
                 sv, Relation_Sign_LE((float)sv, (float)sv_Rd), sv_Rd,
                 detail >= 2 && (normal || shear) ? "v" : "", r.r_v, LE_One(r.r_v),
                 Verdict_Of(r.r_v));
  // The overall elastic utilisation is shown only if a separate normal or shear check stands
  // beside the comparison stress; alone, that check already says enough.
  if (detail >= 2 && (normal || shear))
    Print_OLI_Text(document, "╬tGesamt: U╬\\╠╬r = %.3lf  %s  1  %s\n", r.U_el, LE_One(r.U_el),
                   Verdict_Of(r.U_el));
  Clear_OLI_Tabs();
  if (Has_CT_Values(a))
    Print_Library_CT_Block(document, a, tube, detail);
  else
    Print_Library_Summary(document, a, detail);
}

// One flange or the web of the partial-internal-forces table.
struct TSV_Part_Lines {
  const char *name, *sub;
  // V, N_max and N_min are in kN, T and M in kNcm. The U values are utilisations, and k converts a
  // bending utilisation into a stress. The web row passes 0 for M, U_sigma and k, and its false
  // flange flag suppresses the bending line.
  double V, T, U_tau, M, U_sigma, k, N_max, N_min;
  bool flange;
};

void Print_TSV_Part(FILE *document, const TSV_Part_Lines &p, double sigma_Rd, double tau_Rd) {
  const double values[] = {p.V, p.T, p.U_tau, p.M, p.U_sigma, p.N_max, p.N_min};
  bool any = false;
  // A part is skipped as a whole when none of its values exceeds 0.001 in magnitude. k is left out
  // of the test because it is a factor and not a result.
  for (double v : values) any = any || fabs(v) > 0.001;
  if (!any) return;
  Print_OLI_Text(document, "%s%s: ╬t", Line_Prefix, p.name);
  Print_OLI_Text(document, "Querkraft V╬\\%s╬r = %.2lf kN", p.sub, p.V);
  Print_OLI_Text(document, ", Torsion T╬\\p%s╬r = %.2lf kNm", p.sub, 0.01 * p.T);
  if (p.U_tau > 0.001) {
    // The stress is recovered from the utilisation: 0.5 of an allowable 130 N/mm² is printed as 65
    // N/mm².
    Print_OLI_Text(document, ", Schubspg. Í╬\\%s╬r = %.2lf N/mm²", p.sub, p.U_tau * tau_Rd);
    Print_OLI_Text(document, "  ê  U╬\\Í,%s╬r = %.3lf", p.sub, p.U_tau);
  }
  // A flange without its own bending moment has no bending line; without
  // room for bending (all of it taken by shear) it can carry no more.
  if (p.flange && fabs(0.01 * p.M) > 0.001) {
    Print_OLI_Text(document, "\n%s ╬t", Line_Prefix);
    Print_OLI_Text(document, "Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm, ", p.sub, 0.01 * p.M);
    if (p.U_sigma <= 0.001) {
      Print_OLI_Text(document, "keine weitere Lastaufnahme möglich %s", Verdict_Red_Mark());
    } else {
      Print_OLI_Text(document, "Biegespannung ╠╬\\%s╬r = %.2lf N/mm²", p.sub,
                     p.k * p.U_sigma * sigma_Rd);
      Print_OLI_Text(document, "  ê  U╬\\╠,%s╬r = %.3lf", p.sub, p.U_sigma);
    }
  }
  Print_OLI_Text(document, "\n%s ╬t", Line_Prefix);
  Print_OLI_Text(document, "Grenznormalkräfte N╬\\max,%s╬r = %.2lf kN, N╬\\min,%s╬r = %.2lf kN",
                 p.sub, p.N_max, p.sub, p.N_min);
  Print_OLI_Text(document, "\n");
}

// Bending stress of a flange per unit of its bending utilisation and strength:
// its yield reduction by shear times 1 + e² of its eccentricity e.
double Flange_Stress_Factor(const float *record, int centre, int width, double rho) {
  // A flange without width gets e = 0, which avoids the division and leaves rho alone.
  const double w = record[width];
  // The offset of the flange centre from the reference axis, relative to half the flange width. A
  // flange 20 wide and 5 off the axis has e = 2 * 5 / 20 = 0.5, so the factor is 1.25 * rho.
  const double e = w > 0 ? 2.0 * (record[centre] - record[TSV_REF_Y]) / w : 0.0;
  return rho * (e * e + 1.0);
}

// Table of the partial-internal-forces method; the parts at detail >= 2.
void Print_TSV_Table(FILE *document, const Library_Answer &a, int tube, int detail) {
  const TSV_Result &t = a.r.tsv;
  const double sigma_Rd = 10.0 * t.fy, tau_Rd = 10.0 * t.tau_R;
  Set_Tab(10);
  if (detail >= 2) {
    Print_OLI_Text(document,
                   "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf "
                   "N/mm²\n",
                   Line_Prefix, sigma_Rd, tau_Rd);
    // The rows are filled by position, so their order must follow the fields of TSV_Part_Lines
    // exactly; swapping two doubles there would compile and print wrong numbers.
    const TSV_Part_Lines parts[3] = {
        {"Obergurt", "O", t.V_o, t.Mxp_o, t.U_V_o, t.MSa_o, t.U_MS_o,
         Flange_Stress_Factor(a.record, TSV_UPPER_Y, TSV_UPPER_W, t.rho_o), t.No_max, t.No_min,
         true},
        {"Untergurt", "U", t.V_u, t.Mxp_u, t.U_V_u, t.MSa_u, t.U_MS_u,
         Flange_Stress_Factor(a.record, TSV_LOWER_Y, TSV_LOWER_W, t.rho_u), t.Nu_max, t.Nu_min,
         true},
        {"Steg", "S", t.V_s, t.Mxp_s, t.U_V_s, 0, 0, 0, t.Ns_max, t.Ns_min, false},
    };
    for (const TSV_Part_Lines &p : parts) Print_TSV_Part(document, p, sigma_Rd, tau_Rd);
  }
  const double My = 0.01 * t.My_s;
  const bool has_N = fabs(t.N) > 0.001, has_M = fabs(My) > 0.001;
  if (has_N || has_M) {
    Print_OLI_Text(document, "%sHauptbieg.: ╬t", Line_Prefix);
    if (has_N) {
      Print_OLI_Text(document, "N = %.2lf kN", t.N);
      // Two zero limits mean that there is no range to show; the force is then printed without
      // limits.
      if (t.N_max != 0.0 || t.N_min != 0.0)
        Print_OLI_Text(document, ", Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN",
                       t.N_max, t.N_min);
      if (t.U_N > 0.001) Print_OLI_Text(document, "  ê  U╬\\N╬r = %.3lf", t.U_N);
    }
    if (has_N && has_M) Print_OLI_Text(document, "\n ╬t");
    if (has_M) {
      Print_OLI_Text(document, "M╬\\y╬r = %.2lf kNm", My);
      // Unlike the normal force, a moment whose limits are both zero gets the red remark that no
      // further load can be taken, in place of a utilisation.
      if (t.Ms_max != 0.0 || t.Ms_min != 0.0) {
        Print_OLI_Text(document, ", Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm",
                       0.01 * t.Ms_max, 0.01 * t.Ms_min);
        if (t.U_My > 0.001) Print_OLI_Text(document, "  ê  U╬\\My╬r = %.3lf", t.U_My);
      } else {
        Print_OLI_Text(document, ", keine weitere Lastaufnahme möglich %s", Verdict_Red_Mark());
      }
    }
    Print_OLI_Text(document, "\n");
  }
  // The total is printed even when neither a normal force nor a moment was, so that the table
  // always closes with a verdict.
  Print_OLI_Text(document, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf", Line_Prefix, t.U);
  Print_OLI_Text(document, "  %s  1  %s", LE_One(t.U), Verdict_Of(t.U));
  Print_OLI_Text(document, "\n");
  Clear_OLI_Tabs();
  if (Has_CT_Values(a)) Print_Library_CT_Block(document, a, tube, detail);
}

// c/t values of two descriptor shapes: a rectangle whose walls meet (a flat
// in a thin-walled model) counts each wall twice; a box girder's outstand
// ratio is dropped.
void Adjust_CT_Values(const Section_Descriptor *descriptor, Library_Answer &a) {
  double p[SECTION_DIMENSION_SLOTS], p2[SECTION_DIMENSION_SLOTS];
  Get_Section_Descriptor_Dimensions(descriptor, p, p2);
  // The walls meet when twice p[2] equals one of the sides p[0] or p[1]: a side of 20 with p[2] =
  // 10 qualifies. The ratios are then halved, unless a plastic procedure did the verification.
  if (descriptor->type == Shape_Rectangular && !a.P &&
      (fabs(2 * p[2] - p[1]) < 0.0001 || fabs(2 * p[2] - p[0]) < 0.0001)) {
    a.ct_out *= 0.5, a.ct_in *= 0.5, a.ct_all *= 0.5;
  }
  // For example p[2] = 10, p[4] = 8 and p[7] = 6 compare 100 with 109.999, and the outstand ratio
  // is dropped; the 0.001 keeps equal sides from counting as smaller.
  if (descriptor->type == Shape_Box_Girder && 10 * p[2] < 10 * p[4] + 5 * p[7] - 0.001)
    a.ct_out = 0.0;
}

// Snapping once, before results are returned or printed, keeps numbers and verdicts in step:
// 1.0004 would otherwise appear as 1.000 together with a failed verdict. The partial-forces values
// are touched only if that method ran.
void Snap_Answer(Library_Answer &a) {
  Querschnittsnachweis_Result &r = a.r;
  double *elastic[] = {&r.r_s, &r.r_t, &r.r_v, &r.U_el};
  for (double *u : elastic) *u = Snap_Utilisation(*u);
  if (a.T) {
    TSV_Result &t = r.tsv;
    double *tsv[] = {&t.U_V_o, &t.U_V_u, &t.U_V_s, &t.U_MS_o, &t.U_MS_u,
                     &t.U_N,   &t.U_My,  &t.U,     &t.U_V,    &t.U_MS};
    for (double *u : tsv) *u = Snap_Utilisation(*u);
  }
  double *totals[] = {&a.ct_out, &a.ct_in, &a.ct_all, &a.U, &a.U_ct, &a.U_max};
  for (double *u : totals) *u = Snap_Utilisation(*u);
}

} // namespace

// Builds the library request from the descriptor, runs the check, brings the answer into the
// program's form, fills the result slots and then prints. Returns the library's flags, possibly
// with the plastic flag added, or 0 if the library did not run; in that case the slots keep their
// previous contents. descriptor may be null, which leads to that same result.
int Run_Library_Cross_Section_Check(int material_code, const Section_Descriptor *descriptor,
                                    const int options[CUT_LIBRARY_OPTION_COUNT], double gamma_M,
                                    int verify, int tube, const double forces[CUT_FORCE_COUNT],
                                    double *U_max, double *U, double *U_ct, double *sigma_x_max,
                                    double *sigma_x_min, double *tau, double *sigma_v,
                                    double *M_pl_N_Q, FILE *document, int detail) {
  // Zero or less asks for the elastic check, 1 or more for a plastic one.
  const int method = options[0];
  const bool steel = material_code != CUT_MATERIAL_ALUMINIUM;
  const double *f = forces;

  // Check request: the section request of the descriptor and the option words.
  Section_Request request;
  Section_Check_Block block;
  Section_Request_Dimensions dims;
  char text[SECTION_TEXT_SIZE];
  memset(&request, 0, sizeof request);
  memset(&block, 0, sizeof block);
  memset(&dims, 0, sizeof dims);
  memset(text, 0, sizeof text);
  // These two values mark a request without a section; they are put in first so that a failed
  // build leaves a recognisable state.
  request.leading = -1;
  request.code = SECTION_CODE_NONE;
  const bool built = descriptor && Get_Section_Request(descriptor, 0.5, &request, &dims, text);
  if (built) {
    request.leading = 2;
    for (int i = 0; i < 8; i++) block.dims[i] = dims.f[i];
    // The request starts with code 2 for elastic and 3 for plastic. For a plastic check the
    // preparation may answer with another code, which then replaces the 3.
    int m = method <= 0 ? 2 : 3;
    if (method > 0) {
      const int c = Prepare_TSV_Section(1, &request, &block, text, 0);
      if (c != 3) m = c;
    }
    block.method_word = Option_Pair(m, m);
    block.ct_word = Option_Pair(options[9], options[9]);
    // Options 1 to 3 become the bits 1, 2 and 4, so options 1 and 3 together give 5. Steel always
    // gets bit 4, whatever option 3 says.
    int s = (options[1] ? 1 : 0) + (options[2] ? 2 : 0) + (options[3] ? 4 : 0);
    if (steel) s |= 4;
    block.stress_word = Option_Pair(s, s);
    if (steel) {
      block.rule_word = 268439552.0f; // (4096, 4096): no limit of the plastic shape factors
    } else {
      int v = 0;
      // Option 4 is the master switch for options 5 to 7, which are ignored without it. With 4, 5
      // and 7 set the code is 1 + 4 = 5.
      if (options[4]) v = (options[5] ? 1 : 0) + (options[6] ? 2 : 0) + (options[7] ? 4 : 0);
      if (method > 0 && options[8]) v += 4096;
      block.rule_word = Option_Pair(v, v);
    }
  }

  // Printed before the run so that a message about a check that was not carried out stands under
  // its title. The tab set by the header is why the exits below clear the tabs.
  if (document && detail >= 1) Print_Library_Header(document, method, verify, f);

  // A request without a section would be taken as one of given values (all
  // zero) and pass; it is not verified.
  Library_Answer a;
  // Zeroed flags lack QNW_RAN, so a request that could not be built takes the same exit as a run
  // that the library refused.
  memset(&a, 0, sizeof a);
  if (built) {
    // The edition bit comes from the global EC3_NAD_Version, so equal arguments can give different
    // results after that setting changes.
    Querschnittsnachweis_Options mode = {
        (uint32_t)material_code | (EC3_NAD_Version ? (uint32_t)QNW_CODE_NEW_EDITION : 0u), 0};
    // Takes up three outputs of the library call that are not used afterwards.
    double not_read[3] = {0, 0, 0};
    a.flags = Run_Querschnittsnachweis(
        &mode, f[CUT_N], f[CUT_VY], f[CUT_VZ], f[CUT_TT], f[CUT_MY], f[CUT_MZ], f[CUT_TW], f[CUT_B],
        &request, text, &block, gamma_M, &a.sigma_a, &a.sigma_b, &a.tau, &a.sigma_v, &not_read[0],
        &a.M_pl, &not_read[1], &not_read[2], &a.U, 0, 1, nullptr, nullptr, &a.r);
  }
  if (!(a.flags & QNW_RAN)) {
    if (document && detail >= 1) {
      Print_OLI_Text(document, "%sNachweis wurde nicht geführt\n", Line_Prefix);
      Clear_OLI_Tabs();
    }
    return 0;
  }
  memcpy(a.record, block.tsv_record, sizeof a.record);
  a.mask = a.r.final_mask;
  a.P = (a.mask & Plastic_Procedures) != 0;
  a.T = (a.mask & Partial_Forces_Procedure) != 0;
  a.A = (a.mask & Other_Procedures) != 0;
  a.ct_out = a.r.ct_outstand, a.ct_in = a.r.ct_internal, a.ct_all = a.r.ct_max;
  a.U = a.r.U, a.U_max = a.r.U_max;
  // The order matters: the adjusted overall ratio becomes U_ct, and snapping comes last so that it
  // sees the halved values.
  Adjust_CT_Values(descriptor, a);
  a.U_ct = a.ct_all;
  Snap_Answer(a);

  // A null pointer also means that the value is not wanted in the text. Zeroing it here makes the
  // printing steps, which skip values near 0, leave it out.
  if (!U) a.U = 0.0;
  if (!U_ct) a.ct_out = a.ct_in = a.ct_all = a.U_ct = 0.0;
  // Without verification, stresses and utilisations are returned as 0 while M_pl survives, since
  // the plastic moment is what this mode reports.
  if (!verify) a.U = a.U_ct = a.U_max = a.sigma_a = a.sigma_b = a.tau = a.sigma_v = 0.0;
  if (U_max) *U_max = a.U_max;
  if (U) *U = a.U;
  if (U_ct) *U_ct = a.U_ct;
  // The library's two edge stresses may come in either order, so they are sorted into maximum and
  // minimum.
  if (sigma_x_max) *sigma_x_max = std::max(a.sigma_a, a.sigma_b);
  if (sigma_x_min) *sigma_x_min = std::min(a.sigma_a, a.sigma_b);
  if (tau) *tau = a.tau;
  if (sigma_v) *sigma_v = a.sigma_v;
  if (M_pl_N_Q) *M_pl_N_Q = a.M_pl;

  // The result does not depend on the document: a section that the library
  // could not verify stays without the plastic flag; a plastic method that
  // another procedure verified gets it.
  int flags = (int)a.flags;
  if (method >= 1 && !(flags & Cut_Check_Plastic_Ok) && a.A && !(flags & Cut_Check_Failed))
    flags |= Cut_Check_Plastic_Ok;
  if (!document) return flags;

  if (a.flags & Cut_Check_Failed) {
    Print_OLI_Text(document, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", Line_Prefix,
                   Verdict_Red_Mark());
    Clear_OLI_Tabs();
    return flags;
  }
  // If another procedure has verified the section, the message gets a red mark and the output goes
  // on with its results; otherwise there is nothing further to show and the function ends.
  if (method >= 1 && !a.P) {
    Print_OLI_Text(document, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden",
                   Line_Prefix);
    if (a.A) Print_OLI_Text(document, " %s", Verdict_Red_Mark());
    Print_OLI_Text(document, "\n");
    if (!a.A) {
      Clear_OLI_Tabs();
      return flags;
    }
  }
  if (!verify) {
    // Tests the library's own flags and not the returned copy, which may have gained the plastic
    // flag from another procedure.
    if (a.flags & QNW_PLASTIC_OK) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      if (detail >= 1) Print_OLI_Text(document, "plastisches Grenzmoment: ");
      Print_OLI_Text(document, "M╬\\pl,N,Q╬r = %.2lf kNm\n", a.M_pl);
    }
    Clear_OLI_Tabs();
    return flags;
  }

  // descriptor cannot be null here, because without a built request the function has already
  // returned.
  const int32_t shape = descriptor->type;
  if (detail >= 1) {
    // Tables of a plastic result, or at detail 1, start at once; an elastic result at higher
    // detail first gets a line with its peak stresses. Within this branch T is tested before P,
    // since a partial-forces result sets both.
    if (a.P || detail == 1) {
      Clear_OLI_Tabs();
      if (a.T)
        Print_TSV_Table(document, a, tube, detail);
      else if (!a.P)
        Print_Library_Elastic_Block(document, a, shape, tube, detail);
      else if (Has_CT_Values(a))
        Print_Library_CT_Block(document, a, tube, detail);
    } else {
      Print_OLI_Text(document, "%selastische Spannungen: ", Line_Prefix);
      Print_OLI_Text(document, "max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²",
                     fabs(10.0 * a.r.points[QNW_POINT_SIGMA_ABS][2]),
                     fabs(10.0 * a.r.points[QNW_POINT_TAU_ABS][3]));
      Print_OLI_Text(document, ",  max ╠╬\\v╬r = %.2lf N/mm²",
                     10.0 * a.r.points[QNW_POINT_COMPARISON][4]);
      Print_OLI_Text(document, "\n");
      Clear_OLI_Tabs();
      if (a.T)
        Print_TSV_Table(document, a, tube, detail);
      else
        Print_Library_Elastic_Block(document, a, shape, tube, detail);
    }
  } else {
    Print_Library_Summary(document, a, detail);
  }
  return flags;
}

// Takes the ratios from the stresses of the given profile and checks them against class 2 for a
// plastic method or class 3 for an elastic one. Returns 1 if stresses or ratios cannot be
// computed, else 0. An exceeded limit also returns 0 and shows only in U_ct, which stays 0 when
// nothing had to be checked.
int Check_CT_Ratios_Of_Section(Profile_Record *profile, double gamma_M, int method,
                               const double forces[CUT_FORCE_COUNT], double *U_ct, FILE *document,
                               int detail) {
  if (U_ct) *U_ct = 0.0;
  double f[CUT_FORCE_COUNT];
  for (int i = 0; i < CUT_FORCE_COUNT; i++) f[i] = forces[i];
  Clear_Small_Cut_Forces(f, CUT_UNITS_KN);
  if (Cut_Forces_Are_Zero(f)) {
    if (document && detail >= 1)
      Print_OLI_Text(document, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", Line_Prefix,
                     Verdict_Violet_Mark());
    return 0;
  }
  // The ratios read the stresses of the section evaluated here; without it
  // they would belong to the section computed before.
  double s_max = 0, s_min = 0;
  if (Calc_Profile_Stress_Extremes(profile, f, &s_max, &s_min, nullptr, nullptr) != 0) return 1;
  const Steel_Material_Record &m = profile->material;
  Class_Ratio_Request request = {1, 1, m.design_fy, m.E, m.design_fy / gamma_M, 1.0, nullptr};
  Class_Ratio_Result result;
  memset(&result, 0, sizeof result);
  // Here 0 means failure, the reverse of the stress calculation above, where 0 means success.
  if (Calc_Max_Class_Ratios(&request, &result) == 0) return 1;

  const int k = method >= 1 ? 2 : 3; // allowed class
  const double *v = result.v;
  // The overall ratios of classes 1 to 3 lie one after another, so class k is at offset k - 1: a
  // plastic check reads offset 1.
  const double u = Snap_Utilisation(v[CLASS_RATIO_ALL + k - 1]);
  if (u <= 0.001) return 0;
  if (U_ct) *U_ct = u;
  if (!document) return 0;
  if (detail < 1) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "U╬\\c/t╬r = %.3lf", u);
    Print_OLI_Text(document, "  %s  1  %s╬r", LE_One(u), Verdict_Of(u));
    Print_OLI_Text(document, "\n");
    return 0;
  }
  Set_Tab(10);
  if (detail >= 2) {
    // Class reached: the lowest class whose overall ratio stays within 1.
    const double U1 = v[CLASS_RATIO_ALL], U2 = v[CLASS_RATIO_ALL + 1], U3 = v[CLASS_RATIO_ALL + 2];
    // Becomes 0 when the class 1 limit is exceeded. Ratios of 1.2, 0.9 and 0.8 give a = 0 and
    // class 2; 1.5, 1.2 and 0.95 give class 3; 0.8, 0.7 and 0.6 keep a = 0.8, so neither
    // comparison holds and the result is class 1.
    const double a = U1 > 0 && U1 < 1.001 ? U1 : 0.0;
    int cls = 0;
    if (a < U2 && U2 < 1.001)
      cls = U2 < U3 && U3 < 1.001 ? 3 : 2;
    else if (a < U3 && U3 < 1.001)
      cls = 3;
    else if (a > 0)
      cls = 1;
    if (cls > 0) {
      Print_OLI_Text(document, "%sQuerschnitt in Klasse %d", Line_Prefix, cls);
      Print_OLI_Text(document, ",  Materialbeiwert ");
      Print_OLI_Text(document, "¥ = %.3lf", v[CLASS_RATIO_EPS_1 + cls - 1]);
    } else {
      // Beyond the class-3 limits: class 4, which has no coefficient.
      Print_OLI_Text(document, "%sQuerschnitt in Klasse %d", Line_Prefix, 4);
    }
    Print_OLI_Text(document, "\n");
  }
  Print_OLI_Text(document, "%sc/t-Nachweis: ", Line_Prefix);
  // A tube has no outstand and internal parts to tell apart, so it goes straight to the overall
  // ratio.
  if (detail >= 2 && profile->type != PROFILE_TYPE_TUBE) {
    const double out = Snap_Utilisation(v[CLASS_RATIO_OUTSTAND + k - 1]);
    const double in = Snap_Utilisation(v[CLASS_RATIO_INTERNAL + k - 1]);
    if (out > 0.001) Print_CT_Line(document, "einseitig gestützt: ", out);
    if (in > 0.001) Print_CT_Line(document, "beidseitig gestützt: ", in);
    Print_OLI_Text(document, "╬t");
    // The word for the total appears only if both kinds of parts were listed. The line itself
    // follows in any case, as it carries the class the ratio refers to.
    if (out > 0.001 && in > 0.001) Print_OLI_Text(document, "gesamt: ");
  } else {
    Print_OLI_Text(document, "╬t");
  }
  Print_OLI_Text(document, "Ausnutzung U╬\\c/t╬r");
  Print_OLI_Text(document, " = %.3lf", u);
  Print_OLI_Text(document, "  %s  1  %s╬r", LE_One(u), Verdict_Of(u));
  Print_OLI_Text(document, "  (bzgl. Querschnittsklasse %d)", k);
  Print_OLI_Text(document, "\n");
  Clear_OLI_Tabs();
  return 0;
}
