// The web splice of one beam of a cover-plate splice: the beam web, the two
// web plates, the bolts of the beam's web group in shear and bearing and the
// shear in the middle of the bolt pattern, under N_w, M_y,w and V_z,w.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "material/plate.h"
#include "material/stbmat.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/checks/bolt_group_shear.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/component_sketch/component_sketch_frame.h"

#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/verification/cover_plate_lines.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_class.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// Forces are held in N and lengths in mm; this factor is for output only. Moments in N mm are
// printed with 1e-6 as kNm.
const double KN = 0.001;
const int THREAD_IN_SHEAR_PLANE = 4; // Gk11_Bolts_Shear_Record::Thread_In_Shear_Plane
const long long MAX_WEB_BOLTS = COVER_PLATE_MAX_GROUP_BOLTS;

// State shared by the helpers below during one call: where results go, what is printed and the
// partial factors. The document d may be null, in which case the checks still compute and store.
struct Web_Run {
  const Joint_Geometry_Block *g;
  Side_Result *s;
  FILE *d;
  int extent, details, intermediate, sketches;
  double gamma_M0, gamma_M2;
  // Set by any step that cannot be evaluated and not cleared again. The remaining steps still run,
  // and the end of the main function turns it into the failure result.
  int failed;
};

// The sketch of a basic component: view 1 drawn from half its width e1,
// view 2 from its width e2.
template <typename Record>
void Draw_Sketch(FILE *d, Record *record,
                 void (*extent)(Record *, double *, double *, double *, double *),
                 void (*draw)(Record *, FILE *, double, double, double, double, double, int),
                 int mode) {
  End_OLI_Text(d);
  double e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0;
  extent(record, &e1, &e2, &e3, &e4);
  // Only one width is handed over, e1 in mode 1 and e2 otherwise, while the height covers the
  // larger of e3 and e4.
  const double scale = Open_Component_Sketch(mode == 1 ? e1 : 0.0, mode == 1 ? 0.0 : e2,
                                             std::max(e3, e4), 0.6, 0.6, 0.0, 0.0, 0.0, d);
  // A scale that is not positive skips the drawing, but the sketch is still closed to match the
  // opening call.
  if (scale > 0.0) draw(record, d, scale, mode == 1 ? e1 / 2.0 : e2, 0.0, 0.6, 0.6, mode);
  Close_Component_Sketch(d);
}

// Elastic stress check of the beam web h_w x t_w under bending.
void Check_Beam_Web_Stresses(Web_Run *run, const Profile_Record &p, int flat, double N, double M,
                             double V) {
  FILE *d = run->d;
  double r_o = 0.0, r_u = 0.0, r_3 = 0.0, r_4 = 0.0;
  if (!flat) Get_Profile_Root_Sizes(&p, &r_o, &r_u, &r_3, &r_4);
  // For a flat the whole height acts as web; otherwise the flange thicknesses are taken off. The
  // root sizes only shift the stress point further down and do not reduce A or I.
  const double h_w = flat ? p.h : p.h - p.t_fo - p.t_fu;
  const double A = h_w * p.t_w;
  const double I = p.t_w * h_w * h_w * h_w / 12.0;
  if (!(A > 0.001) || !(I > 0.001) || !(p.A_vz > 0.001)) {
    Print_Data_Check_Error(d, "");
    run->failed = 1;
    return;
  }
  // The arm is chosen by the sign of M, so sigma_M is not negative for a stress point inside the
  // section. For a profile the point lies at the end of the root: with z_s = 100, t_fo = 10 and
  // r_o = 15 the arm is 75 mm.
  double sigma_M;
  if (flat)
    sigma_M = M > 0.0 ? M / I * p.z_s : (p.h - p.z_s) * (-M) / I;
  else
    sigma_M = M > 0.0 ? M / I * (p.z_s - r_o - p.t_fo) : (p.h - r_u - p.z_s - p.t_fu) * (-M) / I;
  const double sigma_x = std::fabs(N / A + sigma_M);
  const double tau = std::fabs(V) / p.A_vz;
  // The equivalent stress is formed only when both parts act; otherwise it stays 0 and is left out
  // of the output. With 100 and 50 N/mm² it is sqrt(10000 + 7500) = 132.3 N/mm².
  const double sigma_v =
      sigma_x > 0.001 && tau > 0.001 ? std::sqrt(sigma_x * sigma_x + 3.0 * tau * tau) : 0.0;
  Steel_Material_Record m;
  // The strengths come from a copy made for the web thickness, not straight from the profile's
  // material.
  Copy_Steel_Material_For_Thickness(&p.material, &m, p.t_w);
  const double sigma_Rd = Calc_Design_Strength(m.design_fy, run->gamma_M0);
  const double tau_Rd = Calc_Shear_Design_Strength(m.design_fy, run->gamma_M0);
  if (!(sigma_Rd > 0.001) || !(tau_Rd > 0.001)) {
    Print_Data_Check_Error(d, "");
    run->failed = 1;
    return;
  }
  // The ratios are rounded before they are compared and stored, so the printed values and the
  // stored ones agree.
  const double U_x = Cover_Plate_Rounded(sigma_x / sigma_Rd);
  const double U_t = Cover_Plate_Rounded(tau / tau_Rd);
  const double U_v = Cover_Plate_Rounded(sigma_v / sigma_Rd);
  const double U = Cover_Plate_Rounded(std::max(U_x, std::max(U_t, U_v)));
  Side_Result &s = *run->s;
  s.U_sigma_x_web = U_x;
  s.U_tau_web = U_t;
  s.U_sigma_v_web = U_v;
  Raise_Utilisation(&s.U_stress_web, U);
  // Results are stored above this exit, so a run without a document delivers the same
  // utilisations.
  if (!d) return;
  if (run->details) {
    Print_OLI_Text(d, "%smaximale Normal", Line_Prefix);
    if (tau > 0.001) Print_OLI_Text(d, "-, Schub");
    Print_OLI_Text(d, "spannung:  ╠╬\\x╬r = N/A+M/W = %.2lf N/mm²", sigma_x);
    if (tau > 0.001) Print_OLI_Text(d, ",  Í = |V|/A╬\\vz╬r = %.2lf N/mm²", tau);
    Print_OLI_Text(d, "\n");
    if (run->extent != 1) {
      Print_OLI_Text(d, "%szulässige Normal", Line_Prefix);
      if (sigma_v > 0.001) Print_OLI_Text(d, "-, Vergleichs");
      if (tau > 0.001) Print_OLI_Text(d, "-, Schub");
      Print_OLI_Text(d, "spannung: ╠╬\\Rd╬r = %.2lf N/mm²", sigma_Rd);
      if (tau > 0.001) Print_OLI_Text(d, ", Í╬\\Rd╬r = %.2lf N/mm²", tau_Rd);
      Print_OLI_Text(d, "\n");
    }
  }
  Print_Cover_Plate_Check_Start(d);
  Print_Cover_Plate_Stress_Lines(d, sigma_x, tau, sigma_v, sigma_Rd, tau_Rd, U_x, U_t, U_v);
  if (run->extent == 0)
    Print_OLI_Text(d, "╬tGesamt: max U = %.3lf  %s  1  %s\n", U, Relation_Sign_LE(U, 1.0),
                   Cover_Plate_Verdict(U));
}

// Basic component 9 on a plate strip t x b (the beam web or one web plate)
// under the web forces; share is the part of the forces it carries (the
// printed resistance is divided by it). 0 done, else the beam fails.
void Check_Plate_Component(Web_Run *run, const Steel_Material_Record &material, double t, double b,
                           double b_net, double N, double V, double share, double *slot) {
  FILE *d = run->d;
  Gk9_Plate_Tension_Compression_Shear_Record r;
  Init_Gk9_Plate_Tension_Compression_Shear(&r);
  r.gamma_M0 = run->gamma_M0;
  r.gamma_M2 = run->gamma_M2;
  Copy_Steel_Material_For_Thickness(&material, &r.Material, t);
  r.t = t;
  r.b = b;
  // Tension and compression exclude each other, and a force within 0.001 N of zero counts as
  // neither. The plate is then checked for shear alone, if there is any.
  r.Tension = N > 0.001;
  r.Compression = N < -0.001;
  r.Shear = std::fabs(V) > 0.001;
  if (r.Tension) {
    // The net width is only used with the hole deduction switched on.
    r.Hole_Deduction = 1;
    r.b_net = b_net;
  }
  // The classification receives compression as a positive force, hence the minus sign: N = -200 kN
  // with share 0.5 is passed as +100 kN.
  if (r.Compression)
    r.Section_Class = Classify_Plate_Part(CT_PART_INTERNAL, b, t, &r.Material, -N * share,
                                          run->gamma_M0, nullptr, 0);
  if (Prepare_Gk9_Plate_Tension_Compression_Shear(&r, d, 0, nullptr)) {
    Print_Data_Check_Error(d, "");
    run->failed = 1;
    return;
  }
  if (d && run->sketches)
    Draw_Sketch(d, &r, Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent,
                Draw_Gk9_Plate_Tension_Compression_Shear_Sketch, 1);
  // The component computes with a null document as well; without details only the closing check
  // line below is printed.
  if (Compute_Gk9_Plate_Tension_Compression_Shear(&r, run->details ? d : nullptr, run->extent)) {
    Print_Calculation_Error(d, "");
    run->failed = 1;
    return;
  }
  const int divided = share < 0.999;
  // The share lowers the acting force, while the resistance is used as computed for the one strip.
  // A web force of 100 kN with share 0.5 puts 50 kN on a web plate.
  const double F = std::fabs(N) * share, V_Ed = std::fabs(V) * share;
  if (r.Tension || r.Compression) {
    const double R = r.Tension ? r.N_t_Rd : r.N_c_Rd;
    // A vanishing resistance marks the beam as failed and is not divided by. The shear check below
    // still runs.
    if (!(R > 0.001)) {
      Print_Calculation_Error(d, "");
      run->failed = 1;
    } else {
      const double u = Cover_Plate_Rounded(F / R);
      Raise_Utilisation(slot, u);
      if (d) {
        Print_Cover_Plate_Check_Start(d);
        Print_OLI_Text(
            d, "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\%s,Rd╬r%s = %.2lf kN  ê  U = %.3lf  %s  1  %s\n",
            F * KN, Relation_Sign_LE(F, R), r.Tension ? "t" : "c", divided ? "/f╬\\a╬r" : "",
            R * KN, u, Relation_Sign_LE(u, 1.0), Cover_Plate_Verdict(u));
      }
    }
  }
  // Shear is a check of its own, but it raises the same slot as the normal force, so one value
  // stands for the strip.
  if (r.Shear) {
    if (!(r.V_Rd > 0.001)) {
      Print_Calculation_Error(d, "");
      run->failed = 1;
    } else {
      const double u = Cover_Plate_Rounded(V_Ed / r.V_Rd);
      Raise_Utilisation(slot, u);
      if (d) {
        Print_Cover_Plate_Check_Start(d);
        Print_OLI_Text(
            d, "╬tV╬\\Ed╬r = %.2lf kN  %s  V╬\\Rd╬r%s = %.2lf kN  ê  U = %.3lf  %s  1  %s\n",
            V_Ed * KN, Relation_Sign_LE(V_Ed, r.V_Rd), divided ? "/f╬\\a╬r" : "", r.V_Rd * KN, u,
            Relation_Sign_LE(u, 1.0), Cover_Plate_Verdict(u));
      }
    }
  }
}

// The bearing resistance of one bolt in one direction in a plate t of the
// given material (web 1: the beam web, else one web plate): end distance
// (0 for an inner bolt) e1 and spacing p1 in the force direction, edge
// distance (0 for an inner bolt) e2 and spacing p2 across it. -1 when not
// determinable.
double Bearing_Resistance(Web_Run *run, const Bolt_Record &bolt, const Steel_Material_Record &mat,
                          double t, double e1, double p1, double e2, double p2, int web) {
  Gk12_Plate_Bearing_Record r;
  Init_Gk12_Plate_Bearing(&r);
  r.gamma_M2 = run->gamma_M2;
  Copy_Bolt_Record(&bolt, &r.Bolt);
  Init_Plate_Record(&r.Plate);
  r.Plate.t = t;
  Copy_Steel_Material_For_Thickness(&mat, &r.Plate.material, t);
  // One bolt and one shear plane make the sum returned at the end the resistance of this single
  // bolt in this one plate.
  r.n_s1 = 1;
  r.n_s2 = 1;
  r.e1 = e1;
  r.p1 = p1;
  r.e2 = e2;
  r.p2 = p2;
  r.Shear_Planes = 1;
  // Block tearing belongs to a group, not to one bolt taken alone.
  r.Block_Tearing = 0;
  if (Prepare_Gk12_Plate_Bearing(&r, run->d, 0, nullptr)) {
    Print_Data_Check_Error(run->d, "");
    return -1.0;
  }
  FILE *out = run->details && run->extent >= 2 ? run->d : nullptr;
  // The web's result follows the plate's on the next line, at the same tab.
  if (out && web) Print_OLI_Text(out, "%s╬t", Line_Prefix);
  // The computation has to run before its sum is read, which the order of the two operands
  // ensures. A successful return is therefore above 0.001, and callers may divide by it.
  if (Compute_Gk12_Plate_Bearing(&r, out, 1) || !(r.F_b_Rd_Sum > 0.001)) return -1.0;
  return r.F_b_Rd_Sum;
}

} // namespace

int Check_Cover_Plate_Web_Splice(const Joint_Geometry_Block *geometry, Combination_Result *result,
                                 double gamma_M0, double gamma_M2, int right_beam, double N_w,
                                 double M_w, double V_w, double web_offset, FILE *document,
                                 int extent, int details, int intermediate, int sketches) {
  // With no geometry or result there is nowhere to record a failure, so only the return value
  // reports it.
  if (!geometry || !result) return 1;
  const Joint_Geometry_Block &g = *geometry;
  const int right = right_beam ? 1 : 0;
  Side_Result &s = result->Side[right];
  FILE *d = document;
  const Cover_Plate_Set &web = g.Cover_Web;
  const Cover_Plate_Bolt_Group &group = right ? web.Right_Bolts : web.Left_Bolts;
  const Profile_Record &p = g.Side[right].Beam;
  const int flat = p.type == PROFILE_TYPE_FLAT;
  const char *word = flat ? "Träger" : "Steg";

  // The counts come from the data file: refuse the pattern before any
  // coordinate is filled.
  const long long n_1 = group.n_1, n_2 = group.n_2;
  // The product is formed in long long and narrowed to int only after the limit check. Each count
  // is also tested by itself, since -2 times -3 would give an acceptable 6.
  const long long bolts = n_1 * n_2;
  if (bolts > MAX_WEB_BOLTS || n_1 < 1 || n_2 < 1) {
    if (d && bolts > MAX_WEB_BOLTS)
      Print_OLI_Text(d, "%sMax. Anzahl Schrauben überschritten %s\n", Line_Prefix,
                     Verdict_Red_Mark());
    else
      Print_Data_Check_Error(d, "(Anzahl Schrauben im Steg)");
    // A negative U_max marks the beam as not verified; the same value is set at the end when a
    // later step fails.
    s.U_max = -1.0;
    return 1;
  }
  const int n = (int)bolts;

  // The initialiser follows the member order of Web_Run, so a member added or moved there must be
  // matched here. The final 0 is the failed flag.
  Web_Run run = {&g, &s, d, extent, details, intermediate, sketches, gamma_M0, gamma_M2, 0};
  const double t_p = web.Outer_Plate.t, h_p = web.Outer_Plate.b;
  const double d0 = group.Bolt.d + group.Bolt.Delta_d;
  // One vertical line of n_2 holes is deducted: a 200 mm plate with three 22 mm holes keeps 200 -
  // 66 = 134 mm.
  const double h_net = h_p - n_2 * d0;
  const double dz_s = Calc_Splice_Axis_Offset(&g);
  const double c = Calc_Web_Cover_Offset(&g);

  // 1. Heading and the forces of the web.
  if (d && details) {
    Add_OLI_Space_Before(0.3);
    End_OLI_Text(d);
    OLI_reserveSpaceCM(d, 3.0f);
    Print_Heading(d, Heading_Level, "%s", word);
    Print_OLI_Text(d, "%sSchnittgrößen im %s:", Line_Prefix, word);
    // The separator becomes a comma after the first printed force, so leaving out a zero force
    // does not leave a stray comma.
    const char *sep = "";
    if (std::fabs(N_w) > 0.001) {
      Print_OLI_Text(d, "%s N = N╬\\w╬r = %.2lf kN", sep, N_w * KN);
      sep = ",";
    }
    if (std::fabs(M_w) > 0.001) {
      Print_OLI_Text(d, "%s M = M╬\\y,w╬r = %.2lf kNm", sep, M_w * 1e-6);
      sep = ",";
    }
    if (std::fabs(V_w) > 0.001) Print_OLI_Text(d, "%s V = V╬\\z,w╬r = %.2lf kN", sep, V_w * KN);
    Print_OLI_Text(d, "\n");
    Print_OLI_Text(d, "%sLastanteile: Je Lasche f╬\\a╬r = %.0lf%%\n", Line_Prefix, 50.0);
    Add_OLI_Space_Before(0.3);
  } else if (d && extent == 0) {
    Print_OLI_Text(d, "%s╬H╬_%s\n", Line_Prefix, word);
  }

  // 2. Load case.
  const int bending = std::fabs(M_w) > 0.001;
  const int compression = !bending && N_w < -0.001;
  const int tension = !bending && N_w > 0.001;
  const int shear = std::fabs(V_w) > 0.001;

  // 3. Beam web.
  if (d) {
    Print_OLI_Text(d, "%s╬HTräger", Line_Prefix);
    // Without bending the web is treated as a strip as high as the web plates. The assumed width
    // is printed when it differs from the real web height by more than 0.1 mm.
    if (!bending && std::fabs(h_p - (flat ? p.h : p.h - p.t_fo - p.t_fu)) > 0.1)
      Print_OLI_Text(d, "╬r (Modellannahme: b = %.1lf mm)\n", h_p);
    else
      Print_OLI_Text(d, "\n");
    if (extent >= 2) {
      const char *lc = bending       ? "Biegung"
                       : tension     ? "Zug (Netto)"
                       : compression ? "Druck"
                                     : "Schub";
      Print_OLI_Text(d, "%s╬_%s%s╬r\n", Line_Prefix, lc,
                     shear && (bending || tension || compression) ? " und Schub" : "");
    }
  }
  // Both routes raise U_stress_web. The strip route uses the plate height h_p and its net height
  // with the web thickness, and the web carries the full force, share 1.0.
  if (bending)
    Check_Beam_Web_Stresses(&run, p, flat, N_w, M_w, V_w);
  else
    Check_Plate_Component(&run, p.material, p.t_w, h_p, h_net, N_w, V_w, 1.0, &s.U_stress_web);

  // 4. Web plates.
  if (d) Print_OLI_Text(d, "%s╬HLaschen\n", Line_Prefix);
  // Moves the moment to the axis of the web plates, with a different lever arm on each side. For
  // M_w = 2 kNm, N_w = 100 kN, c = 5 mm and dz_s = 20 mm the left gets 1.5 kNm and the right 3.5
  // kNm.
  const double M_p = right ? M_w + N_w * (dz_s - c) : M_w - N_w * c;
  // The critical section is the bolt row nearest the joint, half of w1 from the centre line. With
  // w1 = 100 mm and V_w = 50 kN the moment changes by 2.5 kNm, upwards on the right and downwards
  // on the left.
  const double a_r = right ? web.w1 / 2.0 : -web.w1 / 2.0;
  const double M_r = M_p + a_r * V_w;
  if (bending) {
    if (d && extent >= 2) Print_OLI_Text(d, "%sLochabzug wird berücksichtigt.\n", Line_Prefix);
    if (d && intermediate)
      Print_OLI_Text(d, "%sN╬\\w╬r = %.2lf kN,  M = %.2lf kNm,  V╬\\z,w╬r = %.2lf kN\n",
                     Line_Prefix, N_w * KN, M_p * 1e-6, V_w * KN);
  }
  if (d && intermediate)
    Print_OLI_Text(
        d, "%skritische Risslinie bei a╬\\r╬r = %.1lf mm  ê  M╬\\r╬r = M+a╬\\r╬r%sV = %.2lf kNm\n",
        Line_Prefix, a_r, Mult_Dot, M_r * 1e-6);
  if (bending) {
    // Normal force and moment are halved because the point stresses are wanted for one of the two
    // web plates. The shear below is halved in the same way.
    double st[POINT_STRESSES] = {0.0, 0.0, 0.0};
    if (Calc_Cover_Plate_Point_Stresses(&g, right, st, N_w / 2.0, M_r / 2.0, 1, d, extent,
                                        intermediate)) {
      if (d)
        Print_OLI_Text(d, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Line_Prefix,
                       Verdict_Red_Mark());
      run.failed = 1;
    } else {
      Steel_Material_Record m;
      Copy_Steel_Material_For_Thickness(&web.Outer_Plate.material, &m, t_p);
      const double sigma = std::fabs(st[POINT_WEB]);
      // A plate without area gets a zero shear stress only to avoid the division; the test on t_p
      // * h_p further down then fails the beam.
      const double tau = t_p * h_p > 0.001 ? std::fabs(V_w / 2.0) / (t_p * h_p) : 0.0;
      const double sigma_v =
          sigma > 0.001 && tau > 0.001 ? std::sqrt(sigma * sigma + 3.0 * tau * tau) : 0.0;
      const double sigma_Rd = Calc_Design_Strength(m.design_fy, gamma_M0);
      const double tau_Rd = Calc_Shear_Design_Strength(m.design_fy, gamma_M0);
      if (!(sigma_Rd > 0.001) || !(tau_Rd > 0.001) || !(t_p * h_p > 0.001)) {
        Print_Data_Check_Error(d, "");
        run.failed = 1;
      } else {
        const double U_x = Cover_Plate_Rounded(sigma / sigma_Rd),
                     U_t = Cover_Plate_Rounded(tau / tau_Rd);
        const double U_v = Cover_Plate_Rounded(sigma_v / sigma_Rd);
        // The governing ratio is stored even when nothing is printed.
        Raise_Utilisation(&s.U_web_Plates, Cover_Plate_Rounded(std::max(U_x, std::max(U_t, U_v))));
        if (d) {
          if (details) {
            Print_OLI_Text(d, "%smaximale Normal", Line_Prefix);
            if (tau > 0.001) Print_OLI_Text(d, "-, Schub");
            Print_OLI_Text(d, "spannung:  ╠╬\\x╬r = %.2lf N/mm²", sigma);
            if (tau > 0.001) Print_OLI_Text(d, ",  Í = |V|/A = %.2lf N/mm²", tau);
            Print_OLI_Text(d, "\n");
          }
          Print_Cover_Plate_Check_Start(d);
          Print_Cover_Plate_Stress_Lines(d, sigma, tau, sigma_v, sigma_Rd, tau_Rd, U_x, U_t, U_v);
        }
      }
    }
  } else {
    // Without bending each web plate is checked as a strip under half of the web forces.
    Check_Plate_Component(&run, web.Outer_Plate.material, t_p, h_p, h_net, N_w, V_w, 0.5,
                          &s.U_web_Plates);
  }

  // 5. Bolt forces from the web forces at the joint centre line.
  std::unique_ptr<double[]> y(new double[n]), z(new double[n]), T_y(new double[n]),
      T_z(new double[n]), T(new double[n]);
  // Bolts are stored row by row, starting next to the joint. With n_2 = 3, row 1 and place 2 give
  // index 5, and the bearing loop below reverses this numbering.
  for (int r = 0; r < (int)n_1; r++)
    for (int k = 0; k < (int)n_2; k++) {
      // Distances run away from the joint centre line with a negative sign for either beam: w1 =
      // 100 and p1 = 70 put the second row at -120 mm.
      y[r * n_2 + k] = -(web.w1 / 2.0 + r * group.p1);
      z[r * n_2 + k] = group.e2 + k * group.p2;
    }
  // Height at which the web forces act on the bolt group, given on the same axis as the z values
  // of the bolts.
  const double z_F = web_offset + h_p / 2.0 - c;
  if (d) Print_OLI_Text(d, "%s╬HSchrauben\n", Line_Prefix);
  int j = 0;
  // Each pass gives the force on bolt i from the whole group, so the coordinates must be complete
  // beforehand. Intermediate output is written for the first bolt only.
  for (int i = 0; i < n; i++) {
    FILE *out = i == 0 && intermediate ? d : nullptr;
    T[i] = Check_Bolt_Group_Eccentric_Shear(n, y.get(), z.get(), N_w, -V_w, -M_w, 0.0, z_F, i,
                                            &T_y[i], &T_z[i], nullptr, out, out ? 1 : 0);
    // j ends on the bolt with the largest resultant; among equal ones the first stays. The shear
    // check below uses it, printed as j + 1.
    if (std::fabs(T[i]) > std::fabs(T[j])) j = i;
  }

  // Shear: component 11, two shear planes, packing on the side of the step.
  if (d) Print_OLI_Text(d, "%s╬_Abscheren\n", Line_Prefix);
  // The sign of the step tells which beam needs packing. A step of -3 mm gives 3 mm on the left
  // and none on the right; steps up to 0.001 mm are ignored.
  double packing = 0.0;
  if (right && web.Outer_Face_Step > 0.001) packing = web.Outer_Face_Step;
  if (!right && web.Outer_Face_Step < -0.001) packing = -web.Outer_Face_Step;
  Gk11_Bolts_Shear_Record sh;
  Init_Gk11_Bolts_Shear(&sh);
  sh.gamma_M2 = gamma_M2;
  Copy_Bolt_Record(&group.Bolt, &sh.Bolt);
  sh.Thread_In_Shear_Plane = group.Bolt_Thread ? THREAD_IN_SHEAR_PLANE : 0;
  // One bolt with two shear planes, so the sum below is compared directly with the force on the
  // worst bolt.
  sh.m = 2;
  sh.n = 1;
  sh.t_p = packing;
  if (Prepare_Gk11_Bolts_Shear(&sh, d, 0, nullptr)) {
    Print_Data_Check_Error(d, "");
    run.failed = 1;
  } else {
    if (d && sketches)
      Draw_Sketch(d, &sh, Calc_Gk11_Bolts_Shear_Sketch_Extent, Draw_Gk11_Bolts_Shear_Sketch, 1);
    if (d && details) Print_OLI_Text(d, "%sAbschertragfähigkeit ", Line_Prefix);
    if (Compute_Gk11_Bolts_Shear(&sh, details ? d : nullptr, extent) || !(sh.F_v_Rd_Sum > 0.001)) {
      Print_Calculation_Error(d, "");
      run.failed = 1;
    } else {
      const double F_Ed = std::fabs(T[j]);
      const double u = Cover_Plate_Rounded(F_Ed / sh.F_v_Rd_Sum);
      Raise_Utilisation(&s.U_web_Bolt_Shear, u);
      if (d) {
        Print_Cover_Plate_Check_Start(d);
        Print_OLI_Text(d,
                       "╬tF╬\\Ed╬r = T╬\\%d╬r = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  "
                       "%s  1  %s\n",
                       j + 1, F_Ed * KN, Relation_Sign_LE(F_Ed, sh.F_v_Rd_Sum), sh.F_v_Rd_Sum * KN,
                       u, Relation_Sign_LE(u, 1.0), Cover_Plate_Verdict(u));
      }
    }
  }

  // Bearing: component 12 bolt by bolt, along the beam (end distance for
  // the outer row of the plate, e11 for the row next to the beam end, else
  // p1) and across it (e2 or e22 for the edge bolts, else p2), in one web
  // plate and in the beam web.
  if (d) {
    Print_OLI_Text(d, "%s╬_Lochleibung╬r", Line_Prefix);
    if (extent >= 2) Print_OLI_Text(d, " (getrennt nach den Richtungen)");
    Print_OLI_Text(d, "\n");
  }
  // A single row or line has no neighbour, so its spacing is passed as 0 whatever the data holds.
  const double p1 = n_1 > 1 ? group.p1 : 0.0, p2 = n_2 > 1 ? group.p2 : 0.0;
  double min_h = -1.0, min_v = -1.0, U_dir[2] = {0.0, 0.0}, R_dir[2] = {0.0, 0.0};
  int gov[2] = {-1, -1};
  int bearing_failed = 0;
  for (int i = 0; i < n && !bearing_failed; i++) {
    // Recovers row and place from the bolt index: with n_2 = 3, index 5 is row 1, place 2.
    const int r = i / (int)n_2, k = i % (int)n_2;
    // The plate ends behind the outermost row, whereas the beam web ends at the joint. With three
    // rows, row 2 has the end distance in the plate, row 0 has it in the web, and row 1 has none.
    const double e1_plate = r == n_1 - 1 ? group.e1 : 0.0;
    const double e1_web = r == 0 ? group.e11 : 0.0;
    double e2_edge = 0.0;
    if (k == 0) e2_edge = group.e2;
    // A bolt alone in its row is next to both edges and takes the smaller distance.
    if (k == n_2 - 1) e2_edge = k == 0 ? std::min(group.e2, group.e22) : group.e22;
    if (d && details && extent >= 2) Print_OLI_Text(d, "%sSchraube %d:  \n", Line_Prefix, i + 1);
    double F[2] = {-1.0, -1.0};
    for (int dir = 0; dir < 2; dir++) {
      if (d && details && extent >= 2)
        Print_OLI_Text(d, dir == 0 ? "%shorizontal: ╬t" : "%svertikal: ╬t", Line_Prefix);
      // For the vertical direction the end and edge distances swap roles, and so do the spacings,
      // because the component expects the force direction first.
      const double e_a = dir == 0 ? e1_plate : e2_edge, p_a = dir == 0 ? p1 : p2;
      const double e_b = dir == 0 ? e2_edge : e1_plate, p_b = dir == 0 ? p2 : p1;
      // The web differs from the plate only in its end distance along the beam; the distances
      // across the beam are used for both.
      const double e_w = dir == 0 ? e1_web : e2_edge, f_w = dir == 0 ? e2_edge : e1_web;
      const double R_plate = Bearing_Resistance(&run, group.Bolt, web.Outer_Plate.material, t_p,
                                                e_a, p_a, e_b, p_b, 0);
      const double R_web =
          Bearing_Resistance(&run, group.Bolt, p.material, p.t_w, e_w, p_a, f_w, p_b, 1);
      if (R_plate < 0.0 || R_web < 0.0) {
        bearing_failed = 1;
        break;
      }
      F[dir] = std::min(R_plate, R_web);
    }
    if (bearing_failed) break;
    // These minima are for the printed summary. The governing bolt need not have the lowest
    // resistance, since its force counts too.
    if (min_h < 0.0 || F[0] < min_h) min_h = F[0];
    if (min_v < 0.0 || F[1] < min_v) min_v = F[1];
    // Each force component is compared with the resistance in its own direction; the two ratios
    // are not combined.
    const double u[2] = {std::fabs(T_y[i]) / F[0], std::fabs(T_z[i]) / F[1]};
    // The first bolt is taken whatever its ratio, even zero. With at least one bolt, gov therefore
    // holds a valid index when it is used below.
    for (int dir = 0; dir < 2; dir++)
      if (gov[dir] < 0 || u[dir] > U_dir[dir]) {
        gov[dir] = i;
        U_dir[dir] = u[dir];
        R_dir[dir] = F[dir];
      }
  }
  // One undeterminable resistance gives up the whole bearing check, and no bearing utilisation is
  // stored from the bolts done so far.
  if (bearing_failed) {
    Print_Calculation_Error(d, "");
    run.failed = 1;
  } else {
    if (d && extent >= 2)
      Print_OLI_Text(d,
                     "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,h,Rd╬r = %.2lf kN,  min "
                     "F╬\\b,v,Rd╬r = %.2lf kN\n",
                     Line_Prefix, min_h * KN, min_v * KN);
    // The governing bolt of each direction.
    for (int dir = 0; dir < 2; dir++) {
      const int i = gov[dir];
      const double F_Ed = std::fabs(dir == 0 ? T_y[i] : T_z[i]);
      // Rounding waits until the governing bolt is found, so the bolts are compared by their exact
      // ratios.
      const double u = Cover_Plate_Rounded(U_dir[dir]);
      Raise_Utilisation(&s.U_web_Bolt_Bearing, u);
      if (!d) continue;
      Print_Cover_Plate_Check_Start(d);
      Print_OLI_Text(d,
                     "╬tF╬\\Ed╬r = |T╬\\%s,%d╬r| = %.2lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = "
                     "%.3lf  %s  1  %s\n",
                     dir == 0 ? "y" : "z", i + 1, F_Ed * KN, Relation_Sign_LE(F_Ed, R_dir[dir]),
                     R_dir[dir] * KN, u, Relation_Sign_LE(u, 1.0), Cover_Plate_Verdict(u));
    }
  }

  // 6. Shear in the middle of the bolt pattern, plastic over the plate height.
  if (n_1 > 1) {
    if (d) {
      Print_OLI_Text(d, "%s╬_max. Schubbeanspruchung in Mitte des Schraubenbilds\n", Line_Prefix);
      if (details)
        Print_OLI_Text(d, "%s╬Splastischer Nachweis bezogen auf die Laschenbreite h = %.1lf mm\n",
                       Line_Prefix, h_p);
    }
    double sum = 0.0;
    // Adds the magnitudes of the bolt forces without regard to direction, and half of the sum is
    // the shear. Four bolts with 30 kN each give 60 kN.
    for (int i = 0; i < n; i++) sum += std::sqrt(T_y[i] * T_y[i] + T_z[i] * T_z[i]);
    const double V_Ed = 0.5 * sum;
    if (d)
      Print_OLI_Text(d, "%smax V╬\\Ed╬r ¸ ▓(T╬\\y,i╬r²+T╬\\z,i╬r²)╬/1/2╬r/2 = %.2lf kN\n",
                     Line_Prefix, V_Ed * KN);
    Steel_Material_Record m_w, m_p;
    Copy_Steel_Material_For_Thickness(&p.material, &m_w, p.t_w);
    Copy_Steel_Material_For_Thickness(&web.Outer_Plate.material, &m_p, t_p);
    FILE *out = details && extent >= 2 ? d : nullptr;
    // Web and plate are both evaluated over the plate height and its net height; only thickness
    // and material differ.
    const double V_Rd_w =
        Calc_Plate_Shear_Resistance(m_w.design_fy, m_w.design_fu, p.t_w, h_p, h_net, gamma_M0,
                                    gamma_M2, out, extent, "V╬\\Rd,w╬r");
    const double V_Rd_p =
        Calc_Plate_Shear_Resistance(m_p.design_fy, m_p.design_fu, t_p, h_p, h_net, gamma_M0,
                                    gamma_M2, out, extent, "V╬\\Rd,p╬r");
    // The two web plates act together against the one beam web: 300 kN for the web and 180 kN per
    // plate give min(300, 360) = 300 kN.
    const double V_Rd = std::min(V_Rd_w, 2.0 * V_Rd_p);
    if (d)
      Print_OLI_Text(d,
                     "%sMinimale Schubtragfähigkeit:  min V╬\\Rd╬r = min(%.2lf, 2%s%.2lf) = %.2lf "
                     "kN\n",
                     Line_Prefix, V_Rd_w * KN, Mult_Dot, V_Rd_p * KN, V_Rd * KN);
    if (!(V_Rd > 0.001)) {
      // No shear resistance left: the beam fails instead of dividing by it.
      Print_Calculation_Error(d, "");
      run.failed = 1;
    } else {
      const double u = Cover_Plate_Rounded(V_Ed / V_Rd);
      Raise_Utilisation(&s.U_web_Further, u);
      if (d) {
        Print_Cover_Plate_Check_Start(d);
        Print_OLI_Text(d,
                       "╬tmax V╬\\Ed╬r = %.2lf kN  %s  min V╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  %s  "
                       "1  %s\n",
                       V_Ed * KN, Relation_Sign_LE(V_Ed, V_Rd), V_Rd * KN, u,
                       Relation_Sign_LE(u, 1.0), Cover_Plate_Verdict(u));
      }
    }
  }

  if (d && details) End_OLI_Text(d);
  // A failure in any step overrides U_max, while utilisations already stored by other steps
  // remain. On success U_max is left untouched here.
  if (run.failed) {
    s.U_max = -1.0;
    return 1;
  }
  return 0;
}
