/*
 * Verifies the column web and the web of a haunched beam against plate buckling for one joint
 * side. The entry function decides which panels exist and bundles its arguments into one call
 * record. For each panel, the class check and the shear buckling check decide whether a buckling
 * verification is needed, and the method selected in the model then performs it. Both panels write
 * their utilisation to the same U_sc, so it is merged into the side's and the combination's
 * maximum after each run. Output is written only with a document, while the checks themselves run
 * without one.
 */
#include "stahl_ec3/anschluss/checks/web_panel_buckling.h"

#include <algorithm>
#include <cmath>

#include "stahl_ec3/anschluss/checks/effective_section_method.h"
#include "stahl_ec3/anschluss/checks/reduced_stress_method.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_section_class.h"

namespace {

// Angles are stored in degrees: multiply by this before sin, cos or tan, divide by it to turn an
// atan2 result back into degrees.
const double DEG = 0.017453292519943295;

struct Buckling_Call {
  Joint_Model *model;
  Combination_Result *result;
  Side_Result *r;
  FILE *doc;
  int level;
  bool reduced; // reduced stress method, else effective cross-sections
  // Indent read after the heading was printed. The panel checks indent relative to it and restore
  // it; it stays 0 without a document and is then not used.
  double base_indent;
};

// Needs a document, which the callers test. With the reduced stress method the two parts join into
// one word, "Stütze" + "nsteg" giving "Stützensteg"; otherwise the member name stands alone.
void Print_Panel_Line(const Buckling_Call &c, const char *name, const char *web) {
  Print_OLI_Text(c.doc, "%s", Line_Prefix);
  if (c.level > 0) Print_OLI_Text(c.doc, "╬H");
  Print_OLI_Text(c.doc, "%s", name);
  if (c.reduced) Print_OLI_Text(c.doc, "%s", web);
  if (c.level <= 0) Print_OLI_Text(c.doc, ":");
  Print_OLI_Text(c.doc, "\n");
}

void Print_Stiffener_Requirement(const Buckling_Call &c) {
  if (!c.doc) return;
  Print_OLI_Text(c.doc, "%sAnforderungen an die Steifen: ", Line_Prefix);
  if (c.model->Stiffener_Check)
    Print_OLI_Text(c.doc, "s. Nachweis der Stegsteifen\n");
  else
    Print_OLI_Text(c.doc, "Nachweis der Stegsteifen erforderlich %s\n", Verdict_Violet_Mark());
}

// The reduced stress method classifies the web plate alone, the other method the whole profile.
// The check gets a local copy, so nothing written through the pointer reaches the model or the
// later buckling run.
int Class_Flag(const Buckling_Call &c, const Profile_Record &profile, double N, double M) {
  Profile_Record p = profile;
  const double gamma_M0 = c.model->Safety_Factors.gamma_M0;
  const int method = c.model->Section_Method;
  return c.reduced ? Check_Web_Plate_Class_For_Method(&p, method, N, M, 0, gamma_M0, c.doc, c.level)
                   : Check_Profile_Class_For_Method(&p, method, N, M, 0, gamma_M0, c.doc, c.level);
}

// Raises the side's and the combination's maximum by the buckling
// utilisation; 1 when it is a failure marker.
int Update_Maxima(const Buckling_Call &c) {
  const double U = c.r->U_sc;
  // The side's maximum must be raised first, because the combination's maximum is raised from the
  // side's value and not from U directly.
  Raise_Utilisation(&c.r->U, U);
  Raise_Utilisation(&c.result->U, c.r->U);
  return U < -0.001 ? 1 : 0;
}

// Hands the panel to the selected method. A panel without length (no
// stiffener distance, a lever arm inside the stiffener, a short haunch) has
// no buckling length: it is refused with a failure marker.
int Run_Method(const Buckling_Call &c, const Profile_Record &profile, int web_plates,
               int class_flag, double t_s, double b_s, double a, double N, double M, double V,
               int shear_flag) {
  int failed = 0;
  // Written as a negated comparison so that a NaN length is refused too, not just zero and
  // negative lengths.
  if (!(a > 0.001)) {
    if (c.doc) {
      Print_OLI_Text(c.doc, "%sBeulfeldlänge a = %.1lf mm ¾ 0  ê  ", Line_Prefix, a);
      Print_Failure_Message(c.doc, "╬Hkein Nachweis möglich");
    }
    c.r->U_sc = -1.0;
    failed = 1;
  } else {
    Profile_Record p = profile;
    const double gamma_M0 = c.model->Safety_Factors.gamma_M0;
    const double gamma_M1 = c.model->Safety_Factors.gamma_M1;
    if (c.reduced)
      failed = Check_Buckling_Reduced_Stresses(&p, web_plates, class_flag, t_s, b_s, a, N, M, V,
                                               gamma_M0, gamma_M1, shear_flag, &c.r->U_sc, c.doc,
                                               c.level) != 0;
    else
      failed = Check_Buckling_Effective_Sections(
                   &p, web_plates, class_flag, t_s, b_s, a, N, M, V, gamma_M0, gamma_M1, shear_flag,
                   &c.r->U_sc, c.doc, c.level, c.model->Output.explanatory_sketches) != 0;
  }
  // The maxima are updated on both paths, so the marker -1.0 of a refused panel is passed on as
  // well. The result is 1 if either the utilisation is a failure marker or the method reported a
  // failure.
  return Update_Maxima(c) | failed;
}

// The column web between the stiffeners at the beam flange levels.
int Check_Column_Panel(const Buckling_Call &c, int side, bool bounded) {
  FILE *doc = c.doc;
  const Joint_Geometry_Block &g = c.model->Geometry;
  const Column_Part &col = g.Column;
  const Profile_Record &p = col.Profile;
  const Side_Result &r = *c.r;

  if (doc) {
    Print_Panel_Line(c, "Stütze", "nsteg");
    if (c.level > 1) Set_OLI_Indent(c.base_indent + 0.3);
  }
  int failed = 0;
  // Without bounding stiffeners there is no panel to verify. Diagonal stiffeners make that
  // acceptable and the result stays 0; without them the side fails through the return value alone,
  // as U_sc and the maxima are not touched here.
  if (!bounded) {
    if (col.Diagonal_Stiffeners) {
      if (doc) {
        Print_OLI_Text(doc,
                       "%sKraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht "
                       "erforderlich %s\n",
                       Line_Prefix, Verdict_Violet_Mark());
        if (c.level >= 1) Print_Stiffener_Requirement(c);
      }
    } else {
      if (doc) {
        Print_OLI_Text(doc, "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ",
                       Line_Prefix);
        Print_Failure_Message(doc, "╬Hkein Nachweis möglich");
      }
      failed = 1;
    }
  } else {
    const double a = Calc_Column_Panel_Length(c.model, side, &r);
    const double h_w = p.h - p.t_fo - p.t_fu;
    if (c.level > 0) Print_Stiffener_Requirement(c);
    const int class_flag = Class_Flag(c, p, r.N_c, r.M_c);
    const int shear_flag =
        Check_Shear_Buckling(h_w, p.t_w, p.material.design_fy, p.material.E, doc, c.level);
    // Both flags are determined beforehand because both are also passed on to the method. When
    // neither is set, no buckling verification runs and U_sc keeps its value.
    if (class_flag || shear_flag)
      failed = Run_Method(c, p, col.Web_Plate_Count, class_flag, col.Web_Plate.t, col.Web_Plate.b,
                          a, r.N_c, r.M_c, r.V_c, shear_flag);
  }
  if (doc && c.level > 1) Set_OLI_Indent(c.base_indent);
  return failed;
}

// The web of the haunched beam between the connection and its ribs (or the
// plate at the beam end).
int Check_Beam_Panel(const Buckling_Call &c) {
  FILE *doc = c.doc;
  const Side_Result &r = *c.r;
  const Connection_Side &s = r.Side_Copy;
  const Profile_Record &b = s.Beam;
  const Profile_Record &v = s.Connection_Section;

  if (doc) {
    Print_Panel_Line(c, "Träger", "steg");
    if (c.level > 1) Set_OLI_Indent(c.base_indent + 0.3);
  }
  if (c.level > 0) Print_Stiffener_Requirement(c);
  const int class_flag = Class_Flag(c, v, r.N_d, r.M_d);
  double a, h_p, phi;
  Calc_Beam_Panel_Dimensions(&r, &a, &h_p, &phi);
  // Uses the panel height from the geometry and not the clear web height of the section, so the
  // dimensions must be calculated first.
  const int shear_flag =
      Check_Shear_Buckling(h_p, v.t_w, v.material.design_fy, b.material.E, doc, c.level);
  int failed = 0;
  if (class_flag || shear_flag) {
    // The effective widths assume a rectangular panel; a skew above 17.5°
    // (tested against 17.6°) is noted and still verified.
    if (doc && !c.reduced && EC3_NAD_Version && fabs(phi) > 17.6) {
      char note[96];
      snprintf(note, sizeof note, "Nicht rechteckiges Beulfeld mit Ñ = %.2lf° > 17.5°", fabs(phi));
      Print_Note_Message(doc, note);
    }
    // The beam web has no web plates, hence the zero count and sizes. The shear force enters with
    // its sign reversed, unlike in the column panel.
    failed = Run_Method(c, v, 0, class_flag, 0.0, 0.0, a, r.N_d, r.M_d, -r.V_d, shear_flag);
  }
  if (doc && c.level > 1) Set_OLI_Indent(c.base_indent);
  return failed;
}

} // namespace

// Takes the clear distance between the bounding stiffeners at both edges of the column web and
// picks one of them. Invalid arguments give 0, a length that Run_Method refuses.
double Calc_Column_Panel_Length(const Joint_Model *model, int side, const Side_Result *r) {
  if (!model || !r || side < 0 || side >= RESULT_SIDE_COUNT) return 0.0;
  const Joint_Geometry_Block &g = model->Geometry;
  const Column_Part &col = g.Column;
  const Profile_Record &p = col.Profile;
  const Connection_Side &s = r->Side_Copy;
  // Slope of the beam and of the bounding stiffeners.
  const bool inclined = s.Beam_Inclined != 0;
  const double T = inclined ? tan(s.Beam_Angle * DEG) : 0.0;
  const double c_b = inclined ? cos(s.Beam_Angle * DEG) : 1.0;
  double T_1 = 0.0, c_1 = 1.0, T_2 = T;
  // T_1 and c_1 describe the stiffener at the compression flange. It is horizontal by default;
  // when it follows the beam slope, both stiffeners are parallel and the two edge lengths below
  // become equal.
  if (col.Stiffeners_Follow_Beam_Slope && !s.Haunch_Present && !r->Mirrored) {
    T_1 = T;
    c_1 = c_b;
    T_2 = 0.0;
  }
  const int kind = g.Side[side].Connection_Kind;
  int32_t present = 0;
  Plate_Record plate;
  Find_Compression_Flange_Plate(&g, side, r->Mirrored, &present, nullptr, nullptr, nullptr, &plate);
  const double t_c = present ? plate.t : 0.0;
  // With an end plate the length comes from the inner lever arm, not from the stiffener distance:
  // a lever arm of 400 and a 12 mm plate give 394.
  if (kind == CONNECTION_END_PLATE)
    return Calc_Inner_Lever_Arm(&g, side, r, nullptr, nullptr, nullptr, 0) - t_c / 2.0;
  double t_t = 0.0;
  if (kind == CONNECTION_WELDED) {
    // Reuses present and plate, so t_c must have been read before this call.
    Find_Tension_Flange_Plate(&g, side, r->Mirrored, &present, nullptr, nullptr, nullptr, &plate);
    t_t = present ? plate.t : 0.0;
  }
  const double h_w = p.h - p.t_fo - p.t_fu;
  // Half of each plate thickness is deducted, measured along the column. Horizontal example:
  // distance 400, plates 12 and 10 give 400 - 11 = 389.
  const double A_0 = col.Stiffener_Distance + p.t_fu / 2.0 * T_2 - (t_c / c_1 + t_t / c_b) / 2.0;
  const double A_1 = A_0 + (T_1 - T) * h_w;
  // Above 10° the longer edge governs, otherwise the shorter. With a horizontal compression
  // stiffener and h_w = 300, a 5° slope makes A_1 about 26 shorter than A_0 and A_1 is taken; at
  // 15° it is about 80 shorter and A_0 is taken.
  return inclined && fabs(s.Beam_Angle) > 10.001 ? std::max(A_0, A_1) : std::min(A_0, A_1);
}

// Each output pointer may be null; a null side result gives zeros. Example with a horizontal beam,
// haunch length 1000 at 20° and web heights 280 and 600: a_1 = 1064, a_2 = 1000 and d = -320, so
// phi is about -17.7°. The angles differ by more than 10°, so a = 1064 and h_p = 600.
void Calc_Beam_Panel_Dimensions(const Side_Result *r, double *a, double *h_p, double *phi) {
  double a_ = 0.0, h_ = 0.0, phi_ = 0.0;
  if (r) {
    const Connection_Side &s = r->Side_Copy;
    const Profile_Record &b = s.Beam;
    const Profile_Record &v = s.Connection_Section;
    const bool inclined = s.Beam_Inclined != 0;
    const double s_b = inclined ? sin(s.Beam_Angle * DEG) : 0.0;
    const double t_b = inclined ? tan(s.Beam_Angle * DEG) : 0.0;
    const double c_b = inclined ? cos(s.Beam_Angle * DEG) : 1.0;
    const double c_v = cos(s.Haunch_Angle * DEG);
    const double h_wb = b.h - b.t_fo - b.t_fu;
    const double h_wv = v.h - v.t_fo - v.t_fu;
    const double L = s.Haunch_Length - s_b * b.t_fo;
    const double a_1 = L / c_v;
    const double a_2 = L / c_b - t_b * h_wb + t_b * h_wv;
    const double d = h_wb - c_b * h_wv;
    // Height differences up to 0.1 count as parallel edges. The sign of phi shows which web is
    // higher, so callers compare its absolute value.
    phi_ = fabs(d) > 0.1 ? atan2(d, a_2) / DEG : 0.0;
    if (fabs(s.Haunch_Angle - s.Beam_Angle) > 10.001) {
      a_ = std::max(a_1, a_2);
      h_ = std::max(h_wb, c_b * h_wv);
    } else if (inclined && fabs(s.Beam_Angle) > 10.001) {
      // Haunch and beam are nearly parallel here but both slope against the horizontal: the longer
      // edge still governs, while the height is that of the beam web.
      a_ = std::max(a_1, a_2);
      h_ = h_wb;
    } else {
      a_ = std::min(a_1, a_2);
      h_ = std::min(h_wb, c_b * h_wv);
    }
  }
  if (a) *a = a_;
  if (h_p) *h_p = h_;
  if (phi) *phi = phi_;
}

// Reads the forces and the side copy from result->Side[side], so these must be filled in
// beforehand. Invalid arguments return 0 without output, the same value as a passed check.
int Check_Web_Panel_Buckling(Joint_Model *model, int side, Combination_Result *result,
                             FILE *document, int level) {
  if (!model || !result || side < 0 || side >= RESULT_SIDE_COUNT) return 0;
  const Joint_Geometry_Block &g = model->Geometry;
  const Column_Part &col = g.Column;
  Buckling_Call c = {};
  c.model = model;
  c.result = result;
  c.r = &result->Side[side];
  c.doc = document;
  c.level = level;
  // Any setting other than the effective areas selects the reduced stress method.
  c.reduced = model->Buckling_Method != BUCKLING_EFFECTIVE_AREAS;
  const Connection_Side &s = c.r->Side_Copy;

  // Selection of the panels.
  const int conf = g.Configuration;
  const bool splice = conf == JOINT_BEAM_SPLICE;
  const bool haunch = s.Haunch_Present != 0;
  const bool welded_beam = s.Beam.rolled == 0;
  const bool supplementary = model->Additional_Checks != 0;
  // Diagonal stiffeners exclude a bounded column panel even when full-depth transverse stiffeners
  // exist; Check_Column_Panel then handles them in its unbounded branch.
  const bool column_bounded = !splice && col.Transverse_Stiffeners >= 1 &&
                              col.Stiffeners_Full_Depth != 0 && !col.Diagonal_Stiffeners;
  const bool corner_plate = conf == JOINT_FRAME_CORNER && g.Variant == VARIANT_VERTICAL &&
                            g.Side[side].Connection_Kind == CONNECTION_WELDED &&
                            s.Splice_End_Plate != 0;
  const bool stiffened_haunch =
      haunch && s.Transverse_Stiffeners != 0 && s.Beam_Stiffeners_Full_Depth != 0;
  const bool bounded_beam = corner_plate || stiffened_haunch;
  const bool beam = supplementary && haunch && bounded_beam && welded_beam;
  // Excludes the beam check, since it requires the missing bounds. In a splice the missing bounds
  // are not noted.
  const bool beam_note = !splice && supplementary && haunch && welded_beam && !bounded_beam;
  // Leaves before the heading is printed, so a splice without a beam panel produces no empty
  // section.
  if (splice && !beam) return 0;
  // Shared state that is 1 only while the panels are checked. There is no return between here and
  // the reset below; a new early exit would have to reset it as well.
  Lever_Arm_Approximate = 1;

  if (document) {
    End_OLI_Text(document);
    Print_Heading(document, Heading_Level, "Beulnachweis");
    if (level > 0) Add_OLI_Space_Before(0.3);
    c.base_indent = Get_OLI_Indent();
  }
  int failed = 0;
  // The results are combined so that the beam panel is still verified and printed after the column
  // panel has failed.
  if (!splice) failed |= Check_Column_Panel(c, side, column_bounded);
  if (beam) {
    failed |= Check_Beam_Panel(c);
  } else if (beam_note && document) {
    // Only a note: an unbounded beam web does not change the return value, whereas an unbounded
    // column web without diagonal stiffeners fails.
    Print_Panel_Line(c, "Träger", "steg");
    if (level > 1) Set_OLI_Indent(c.base_indent + 0.3);
    Print_OLI_Text(document, "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ",
                   Line_Prefix);
    Print_OLI_Text(document, "Nachweis wird nicht geführt %s\n", Verdict_Violet_Mark());
    if (level > 1) Set_OLI_Indent(c.base_indent);
  }
  if (document) Add_OLI_Space_Before(0.3);
  Lever_Arm_Approximate = 0;
  return failed ? 1 : 0;
}
