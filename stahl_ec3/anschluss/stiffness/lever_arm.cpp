// The inner lever arm of a joint side (welded, flange angles, end plates
// with one or more tension rows) and the completed supplementary web plates
// of column and beam.
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"

#include <cmath>

#include "material/plate.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/stiffness/stiffness_coefficients.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Nonzero makes End_Plate_Lever_Arm skip the stiffness-based lever arm and use the approximate
// formulas where neither of its simple row cases applies.
int Lever_Arm_Approximate = 0;

namespace {

void Set_Output(double *out, double value) {
  if (out) *out = value;
}

// Without a document the shared indent stays as it is, so silent calls do not disturb the caller's
// output.
void Shift_Indent(FILE *document, double step) {
  if (document) Set_OLI_Indent(Get_OLI_Indent() + step);
}

double Welded_Lever_Arm(const Profile_Record &section, double *z_t, double *z_c, FILE *document) {
  // Distance between the flange centres: h = 300 with flanges of 10 gives 290. The outputs split
  // it at the centroid, and z_t + z_c equals z; with z_s = 150 both are 145.
  const double z = section.h - section.t_fo / 2 - section.t_fu / 2;
  Set_Output(z_c, section.h - section.z_s - section.t_fu / 2);
  Set_Output(z_t, section.z_s - section.t_fo / 2);
  if (document)
    Print_OLI_Text(document, "%sInnerer Hebelarm für einen geschweißten Anschluss: z = %.1lf mm\n",
                   Line_Prefix, z);
  return z;
}

// The bolt row in the angle's leg on the column lies g - e_o above the
// beam's top face, the centre of compression in the middle of the lower
// angle's leg under the bottom flange.
double Angle_Lever_Arm(const Connection_Side &side, const Profile_Record &section, double *z_t,
                       double *z_c, FILE *document) {
  const double g = side.Angle.b_fo;  // leg 2 on the column flange
  const double t_a = side.Angle.t_w; // leg 1 under the beam flange
  // With h = 300, g = 100, t_a = 10 and an edge distance of 40, z is 365. For z_s = 150, c is 155
  // and the tension part 210.
  const double z = section.h + g + t_a / 2 - side.Edge_Eo;
  const double c = section.h - section.z_s + t_a / 2;
  Set_Output(z_c, c);
  Set_Output(z_t, z - c);
  if (document)
    Print_OLI_Text(document,
                   "%sInnerer Hebelarm für einen geschraubten Anschluss mit Flanschwinkeln: "
                   "z = %.1lf mm\n",
                   Line_Prefix, z);
  return z;
}

double End_Plate_Lever_Arm(const Joint_Geometry_Block *geometry, int side,
                           const Side_Result *result, double *z_t, double *z_c, FILE *document,
                           int detail) {
  const Profile_Record &section = result->Side_Copy.Connection_Section;
  const double u = Calc_Half_Flange_Thickness(section.t_fu, result->h_pu);
  int n = result->n_act;
  // Same fallback as in Stiffness_Row_Count, but without its upper limit.
  if (n < 1) n = geometry->Rows_Individually ? result->n_r : result->n_t;

  // Without a bolt row in tension there is nothing to measure to, so the distance of the flange
  // centres takes over.
  if (result->Flange_Load_Case == LOAD_CASE_COMPRESSION || n < 1)
    return Calc_Flange_Centre_Distance(&section, result->h_po, result->h_pu, z_t, z_c, document,
                                       detail);

  const double h_po = result->h_po, e_o = result->e_o;
  const double p_12 = result->p_rows[0], p_23 = result->p_rows[1];
  // Height of the first bolt row above the beam's bottom face: h = 300, h_po = 80 and e_o = 35
  // give 345. The formulas below subtract u to reach the centre of compression.
  const double B = section.h + h_po - e_o;
  if (document)
    Print_OLI_Text(document, "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss",
                   Line_Prefix);
  double z = 0.0;
  if (n == 1) {
    z = B - u;
    if (document) {
      Print_OLI_Text(document, " mit 1 Zug-Schraubenreihe:\n");
      Shift_Indent(document, 0.3);
      Print_OLI_Text(document, "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n",
                     Line_Prefix, z);
      Shift_Indent(document, -0.3);
    }
  } else if (n == 2 && h_po > e_o) {
    // The tension force is taken midway between the two rows: with B = 345, a pitch of 90 and u =
    // 5, z is 295.
    z = B - p_12 / 2 - u;
    if (document) {
      Print_OLI_Text(document, " mit Überstand und 2 Zug-Schraubenreihen:\n");
      Shift_Indent(document, 0.3);
      Print_OLI_Text(document,
                     "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = %.1lf mm\n",
                     Line_Prefix, z);
      Shift_Indent(document, -0.3);
    }
  } else {
    double z_eq = 0.0;
    // A silent trial run, because the text that continues the heading depends on its outcome. When
    // it succeeds, the second call repeats the calculation with output; -1 or the untouched 0
    // leads to the approximations.
    if (!Lever_Arm_Approximate)
      z_eq = Calc_Equivalent_Lever_Arm(geometry, side, result, nullptr, 0);
    if (z_eq >= 0.001) {
      if (document) Print_OLI_Text(document, " mit %d Zug-Schraubenreihen:\n", n);
      z = Calc_Equivalent_Lever_Arm(geometry, side, result, document, detail);
    } else {
      const char *label, *formula;
      if (EC3_NAD_Version != 0 && n > 3 && h_po > e_o) {
        // Centre of the first three rows, taken as the mean of the two pitches below the first
        // row: 90 and 70 lower it by 80.
        z = B - (p_12 + p_23) / 2 - u;
        label = "näherungsweise mit Überstand und 3 Zug-Schraubenreihen: ";
        formula = "z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-3╬r/2 = %.1lf mm\n";
      } else if (n > 2) {
        z = B - p_12 / 2 - u;
        label = "näherungsweise mit 2 Zug-Schraubenreihen: ";
        formula = "z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = %.1lf mm\n";
      } else {
        // Reached with exactly two rows and no overhang above the first bolt row; the first row
        // alone then sets the lever arm.
        z = B - u;
        label = "näherungsweise mit 1 Zug-Schraubenreihe: ";
        formula = "z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n";
      }
      if (document) {
        Print_OLI_Text(document, "\n");
        Shift_Indent(document, 0.3);
        Print_OLI_Text(document, "%s%s", Line_Prefix, label);
        // Each formula text must hold exactly one floating-point placeholder, since z is the
        // single argument.
        Print_OLI_Text(document, formula, z);
        Shift_Indent(document, -0.3);
      }
    }
  }
  // c depends on the section and u, not on the rows. Whichever formula gave z, the remainder goes
  // to z_t, so the two outputs add up to z.
  const double c = section.h - section.z_s - u;
  Set_Output(z_c, c);
  Set_Output(z_t, z - c);
  return z;
}

// Width, thickness and length of a web plate that were left open come from
// the member: the web thickness, the clear web depth and the free length.
void Complete_Web_Plate(Plate_Record *plate, const Profile_Record &member, double weld,
                        double length) {
  // Keeps the thickness as it was entered, because the next line may replace it by the web
  // thickness while the clear depth is still asked for with the entered value.
  const double t = plate->t;
  if (plate->t < 0.1) plate->t = member.t_w;
  if (plate->b < 0.1) plate->b = Calc_Web_Clear_Depth(&member, weld, t);
  if (plate->l < 0.1) plate->l = length;
}

} // namespace

double Calc_Inner_Lever_Arm(const Joint_Geometry_Block *geometry, int side,
                            const Side_Result *result, double *z_t, double *z_c, FILE *document,
                            int detail) {
  // Cleared first, so a missing side or result and a kind without a lever arm leave 0 in both
  // outputs.
  Set_Output(z_t, 0.0);
  Set_Output(z_c, 0.0);
  const Connection_Side *s = Get_Connection_Side(geometry, side);
  if (!s || !result) return 0.0;
  FILE *out = detail > 1 ? document : nullptr;
  const Profile_Record &section = result->Side_Copy.Connection_Section;
  switch (s->Connection_Kind) {
  case CONNECTION_WELDED:
    return Welded_Lever_Arm(section, z_t, z_c, out);
  case CONNECTION_FLANGE_ANGLES:
    return Angle_Lever_Arm(*s, section, z_t, z_c, out);
  case CONNECTION_END_PLATE:
    return End_Plate_Lever_Arm(geometry, side, result, z_t, z_c, out, detail);
  default:
    return 0.0;
  }
}

// member 0 asks for the column's plate, 1 for the beam's; the unnamed double is ignored. A count
// of 0 with a freshly initialised record means that no plate applies.
void Get_Web_Plate_Record(const Joint_Geometry_Block *geometry, int side, int mirrored, int *count,
                          double, Plate_Record *plate, int member) {
  if (!count || !plate) return;
  *count = 0;
  Init_Plate_Record(plate);
  const Connection_Side *s = Get_Connection_Side(geometry, side);
  if (!s || (member != 0 && member != 1)) return;

  const int conf = geometry->Configuration, var = geometry->Variant;
  bool allowed = false;
  switch (conf) {
  case JOINT_BEAM_TO_COLUMN:
    allowed = true;
    break;
  case JOINT_FRAME_CORNER:
    // In a vertical corner the plate belongs to the column, in a horizontal one to the beam. The
    // T-joint below follows the same rule, but its diagonal variant allows both.
    allowed = var == (member == 0 ? VARIANT_VERTICAL : VARIANT_HORIZONTAL);
    break;
  case JOINT_T_JOINT:
    allowed =
        var == VARIANT_DIAGONAL || var == (member == 0 ? VARIANT_VERTICAL : VARIANT_HORIZONTAL);
    break;
  default:
    break;
  }
  if (!allowed) return;

  if (member == 0) {
    const Column_Part &column = geometry->Column;
    if (column.Web_Plate_Count <= 0) return;
    *count = column.Web_Plate_Count;
    // Open dimensions are filled in the caller's record, so the geometry keeps its zeros and a
    // later call derives them afresh from the member.
    Copy_Plate_Record(&column.Web_Plate, plate);
    double length = Calc_Side_Plate_Length_For_Side(geometry, side, s->Haunch_Present, mirrored, 0);
    if (conf == JOINT_T_JOINT && var == VARIANT_VERTICAL && mirrored && side == SIDE_LEFT) {
      // A column depth of 300 and an angle of 0.1 rad shorten the plate by about 30; the length is
      // held at 0 or above, and an angle of 0 or less changes nothing.
      const double angle = Calc_T_Joint_Offset_Angle(geometry, 0);
      // The left beam sits lower by the inclination across the column.
      if (angle > 0.0) length = std::fmax(0.0, length - column.Profile.h * std::tan(angle));
    }
    Complete_Web_Plate(plate, column.Profile, column.Web_Plate_Weld, length);
  } else {
    if (s->Web_Plate_Count <= 0) return;
    *count = s->Web_Plate_Count;
    Copy_Plate_Record(&s->Web_Plate, plate);
    // The beam's plate passes 0 for mirrored, so unlike the column's its length does not depend on
    // that argument.
    Complete_Web_Plate(plate, s->Beam, s->Web_Plate_Weld,
                       Calc_Side_Plate_Length_For_Side(geometry, side, s->Haunch_Present, 0, 1));
  }
}
