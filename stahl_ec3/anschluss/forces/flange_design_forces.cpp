// The forces the basic components of a joint side carry: the shear of the
// column web panel, the forces in the beam's tension and compression flange
// and the dispatcher that picks F_Ed per component.
#include <cmath>
#include <cstdio>

#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Three kinds of force are derived from a side's stored results in N, Nmm and mm, and text output
// is divided down to kN. Welded sides take the stored flange forces reduced by a cosine, the
// others rebuild them from N_d and M_d about the inner lever arm. The dispatcher first computes
// both flange forces silently, then lets the component number and selector choose a value with its
// formula text, and writes both at the end. Results are returned whether or not a document is
// given; the document and detail level steer only the text.
const double DEG = 0.017453292519943295;

// Lever arm z of the side; z_bo and z_bu from the centroid of the
// connection section up to the upper and down to the lower flange centre.
double Side_Lever_Arm(const Joint_Geometry_Block *geometry, int side, const Side_Result *result,
                      double *z_bo, double *z_bu) {
  // A welded side takes z from the flange centres of its copied connection section, the other
  // kinds from the inner lever arm. The web shear passes null for z_bo and z_bu because it needs z
  // alone.
  if (geometry->Side[side].Connection_Kind == CONNECTION_WELDED)
    return Calc_Flange_Centre_Distance(&result->Side_Copy.Connection_Section, 0.0, 0.0, z_bo, z_bu,
                                       nullptr, 0);
  return Calc_Inner_Lever_Arm(geometry, side, result, z_bo, z_bu, nullptr, 0);
}

// The name of the lever arm behind z; kind 2 names none.
const char *Lever_Arm_Name(int kind) {
  if (kind == LEVER_ARM_Z_EQ) return " = z╬\\eq╬r";
  if (kind == LEVER_ARM_NONE) return "";
  return " = z╬\\b╬r";
}

// Guards the indexing of Side[] and of the results; callers answer a failed check with a force of
// 0.
bool Valid_Side(const Joint_Geometry_Block *geometry, int side, const void *result) {
  return geometry && result && side >= 0 && side < SIDE_COUNT;
}

// The flange force of the partial internal forces, in the direction of the
// flange.
double Stored_Tension_Force(const Joint_Geometry_Block *geometry, const Side_Result &r) {
  const Connection_Side &copy = r.Side_Copy;
  // Without an inclination no cosine applies. An unmirrored vertical frame corner also keeps the
  // full force although its beam is inclined. Otherwise 100 kN at a beam angle of 10 degrees
  // becomes 98.48 kN.
  if (!copy.Beam_Inclined) return r.N_b_t;
  if (geometry->Configuration == JOINT_FRAME_CORNER && geometry->Variant == VARIANT_VERTICAL &&
      !r.Mirrored)
    return r.N_b_t;
  return r.N_b_t * std::cos(copy.Beam_Angle * DEG);
}

// The haunch angle takes precedence over the beam angle, since with a haunch present its slope
// sets the direction of the compression flange. With neither, beta stays 0 and the force is
// unchanged.
double Stored_Compression_Force(const Side_Result &r) {
  const Connection_Side &copy = r.Side_Copy;
  double beta = 0.0;
  if (copy.Haunch_Present)
    beta = copy.Haunch_Angle;
  else if (copy.Beam_Inclined)
    beta = copy.Beam_Angle;
  return r.N_b_c * std::cos(beta * DEG);
}

// The flange force of a bolted side from N_d and M_d about the lever arm;
// tension selects the tension flange (N'b,t), else the compression flange
// (N'b,c).
double Bolted_Flange_Force(const Joint_Geometry_Block *geometry, int side, const Side_Result &r,
                           bool tension, FILE *document) {
  double z_bo = 0.0, z_bu = 0.0;
  const double z = Calc_Inner_Lever_Arm(geometry, side, &r, &z_bo, &z_bu, nullptr, 0);
  const Connection_Side &s = geometry->Side[side];
  // With an inclined axis the reference point moves along the cut by the plate thickness: t = 20
  // mm at 10 degrees gives a shift of 3.53 mm. One arm loses what the other gains, so their sum
  // stays the same and z is not touched.
  if (s.Connection_Kind == CONNECTION_END_PLATE) {
    const double shift = std::tan(r.Side_Copy.Axis_Angle * DEG) * s.End_Plate.t;
    z_bu -= shift;
    z_bo += shift;
  }
  // Keeps the division below away from a zero lever arm; N_d alone then decides the force.
  const bool with_z = z > 0.001;
  const double arm = tension ? z_bu : z_bo;
  double N;
  // N_d counts as positive in compression: it relieves the tension flange and loads the
  // compression flange. With M_d = 100 kNm, N_d = 50 kN, z = 400 mm and both arms 200 mm, tension
  // is (100e6 - 50e3 * 200) / 400 = 225 kN and compression 275 kN.
  if (with_z)
    N = tension ? (r.M_d - r.N_d * z_bu) / z : (r.N_d * z_bo + r.M_d) / z;
  else
    N = tension ? -r.N_d : r.N_d;

  const char *flange = tension ? "t" : "c";
  // A force that vanishes here (below 0.001 N) is replaced by the stored partial internal force,
  // so the result can be nonzero even though the formula gave zero. The text names that
  // substitution instead of a formula.
  if (std::fabs(N) < 0.001) {
    if (document)
      Print_OLI_Text(document, "%sN'╬\\b,%s╬r = N╬\\b,%s╬r\n", Line_Prefix, flange, flange);
    return tension ? Stored_Tension_Force(geometry, r) : Stored_Compression_Force(r);
  }
  // The value is settled at this point; what follows only writes its derivation.
  if (!document) return N;

  // Without a lever arm the moment takes no part and the formula is -N_d
  // (N_d).
  const bool moment = with_z && std::fabs(r.M_d) > 0.001;
  const char *sign = tension ? "-" : "";
  const char *arm_name = tension ? "bu" : "bo";
  // The long form with the arm is needed only where arm and z differ. Where they agree, N_d * arm
  // / z is simply N_d and the short form says the same.
  if (with_z && std::fabs(z - arm) >= 0.001) {
    Print_OLI_Text(document, "%sN'╬\\b,%s╬r = (%sN╬\\d╬r%sz╬\\%s╬r", Line_Prefix, flange, sign,
                   Mult_Dot, arm_name);
    if (moment) Print_OLI_Text(document, " + M╬\\d╬r");
    Print_OLI_Text(document, ") / z = %.2lf kN,  z%s = %.1lf mm,  z╬\\%s╬r = %.1lf mm", N * 0.001,
                   Lever_Arm_Name(r.Lever_Arm_Kind), z, arm_name, arm);
  } else {
    Print_OLI_Text(document, "%sN'╬\\b,%s╬r = %sN╬\\d╬r", Line_Prefix, flange, sign);
    if (moment)
      Print_OLI_Text(document, " + M╬\\d╬r/z = %.2lf kN,  z%s = %.1lf mm", N * 0.001,
                     Lever_Arm_Name(r.Lever_Arm_Kind), z);
    else
      Print_OLI_Text(document, " = %.2lf kN", N * 0.001);
  }
  // A negative force is marked in the text but returned unclamped, so callers must expect negative
  // values.
  if (N < -0.001) Print_OLI_Text(document, " ╬t< 0 (nicht relevant)");
  Print_OLI_Text(document, "\n");
  return N;
}

double Flange_Force(const Joint_Geometry_Block *geometry, int side, const Side_Result *result,
                    bool tension, FILE *document, int detail) {
  // Here result points at the one result of this side, unlike the web shear, which takes the array
  // and indexes it by side.
  if (!Valid_Side(geometry, side, result)) return 0.0;
  if (geometry->Side[side].Connection_Kind == CONNECTION_WELDED)
    return tension ? Stored_Tension_Force(geometry, *result) : Stored_Compression_Force(*result);
  // Dropping the document below detail 1 silences the text without changing the value. The welded
  // branch above writes no text at any detail.
  return Bolted_Flange_Force(geometry, side, *result, tension, detail >= 1 ? document : nullptr);
}

// F_Ed of a component with the formula text written before its value.
struct Component_Force {
  // Tells a selector without a force from a force that happens to be 0: only a defined one is
  // printed.
  bool defined = false;
  double value = 0.0;
  const char *text = "";
  bool cos_v = false; // the text goes on with "·cos(α_v)"
  // Affects the text only; value has already been divided.
  int divisor = 0;    // written as "/%d" after the text when above 1
};

// Leaves cos_v and divisor alone, so helpers that need them set them after this call.
void Set_Force(Component_Force *f, double value, const char *text) {
  f->defined = true;
  f->value = value;
  f->text = text;
}

// N_b,c·cos α_v of a welded side (thermal layer, haunched beam); the text
// shows the cosine only where haunch and beam differ.
void Set_Thermal_Layer_Force(Component_Force *f, double value, bool show_cos) {
  Set_Force(f, value, " = N╬\\b,c╬r");
  f->cos_v = show_cos;
}

// |force| shared by the given rows. No row means no bolts to share the
// force: undefined.
void Set_Row_Share(Component_Force *f, double force, int rows, const char *text) {
  // 120 kN on 4 rows gives 30 kN with "/4" in the text. With no rows f stays undefined, which also
  // avoids the division by zero.
  if (rows < 1) return;
  Set_Force(f, std::fabs(force) / rows, text);
  f->divisor = rows;
}

} // namespace

double Calc_Column_Web_Shear_Force(const Joint_Geometry_Block *geometry, int side,
                                   const Side_Result *results, FILE *document, int detail) {
  if (!Valid_Side(geometry, side, results)) return 0.0;
  // A beam splice has no column web panel to shear.
  if (geometry->Configuration == JOINT_BEAM_SPLICE) return 0.0;
  const Side_Result &r = results[side];
  const double z = Side_Lever_Arm(geometry, side, &r, nullptr, nullptr);
  const bool with_z = z > 0.001;
  // Only the difference of the two moments shears the panel. With M_d = 80 kNm, M_d2 = 20 kNm, z =
  // 300 mm, V_c = 30 kN and V_c2 = 10 kN, V is 200 - 10 = 190 kN.
  double V = with_z ? (r.M_d - r.M_d2) / z : 0.0;
  V += (r.V_c2 - r.V_c) / 2;
  if (std::fabs(V) < 0.001) return 0.0;
  if (!document || detail < 1) return V;

  const bool corner = geometry->Configuration == JOINT_FRAME_CORNER;
  // The minus sign stands before (V_c1 - V_c2)/2 because the value adds the reversed difference.
  // It remains alone when the moment term is left out.
  const char *moment = "-";
  if (with_z) {
    // Chooses the wording only; the value above subtracts M_d2 in all cases.
    const bool one_moment =
        corner ? geometry->Variant == VARIANT_DIAGONAL : geometry->Sides != SIDES_BOTH;
    moment = one_moment ? "M╬\\d╬r/z - " : "(M╬\\d1╬r-M╬\\d2╬r)/z - ";
  }
  Print_OLI_Text(document, "%sV╬\\c,w,Ed╬r", Line_Prefix);
  Print_OLI_Text(document, corner ? " = %sV╬\\c╬r/2" : " = %s(V╬\\c1╬r-V╬\\c2╬r)/2", moment);
  Print_OLI_Text(document, " = %.2lf kN", V * 0.001);
  if (!with_z) {
    Print_OLI_Text(document, "\n");
    return V;
  }
  Print_OLI_Text(document, ",  z");
  if (detail != 1 && geometry->Side[side].Connection_Kind != CONNECTION_WELDED) {
    if (r.Lever_Arm_Kind == LEVER_ARM_Z_EQ)
      Print_OLI_Text(document, " = z╬\\eq╬r");
    else if (r.Lever_Arm_Kind == LEVER_ARM_Z_B)
      Print_OLI_Text(document, " = z╬\\b╬r");
  }
  Print_OLI_Text(document, " = %.1lf mm\n", z);
  return V;
}

double Calc_Flange_Force_Tension(const Joint_Geometry_Block *geometry, int side,
                                 const Side_Result *result, FILE *document, int detail) {
  return Flange_Force(geometry, side, result, true, document, detail);
}

double Calc_Flange_Force_Compression(const Joint_Geometry_Block *geometry, int side,
                                     const Side_Result *result, FILE *document, int detail) {
  return Flange_Force(geometry, side, result, false, document, detail);
}

double Print_Flange_Design_Forces(int component, int selector, const Joint_Geometry_Block *geometry,
                                  int side, const Side_Result *results, FILE *document,
                                  int detail) {
  // A return of 0 can mean invalid input, an unknown component or selector, or a real zero force;
  // the caller cannot tell them apart from the value.
  if (!Valid_Side(geometry, side, results)) return 0.0;
  const Side_Result &r = results[side];
  const Connection_Side &s = geometry->Side[side];
  const Connection_Side &copy = r.Side_Copy;
  const bool welded = s.Connection_Kind == CONNECTION_WELDED;
  const bool end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
  const double alpha_b = copy.Beam_Inclined ? copy.Beam_Angle : 0.0;
  // Without a haunch alpha_v falls back to the beam angle, so the difference alpha_v - alpha_b
  // used further down becomes 0.
  const double alpha_v = copy.Haunch_Present ? copy.Haunch_Angle : alpha_b;
  // Computed without a document so that no derivation text appears ahead of the component's own
  // line. For welded sides these already carry the cosine, which is why several cases read r.N_b_t
  // and r.N_b_c directly instead.
  const double N_t = Calc_Flange_Force_Tension(geometry, side, &r, nullptr, 0);
  const double N_c = Calc_Flange_Force_Compression(geometry, side, &r, nullptr, 0);
  const double cos_v = std::cos(alpha_v * DEG);
  const bool haunch_slope = std::fabs(alpha_v) > 0.001;

  Component_Force f;
  switch (component) {
  case 1:
    // Passes the whole results array, not &r, because the callee picks the side itself.
    if (selector == 0)
      Set_Force(&f, std::fabs(Calc_Column_Web_Shear_Force(geometry, side, results, nullptr, 0)),
                " = |V╬\\c,w,Ed╬r|");
    break;
  case 2:
    if (selector == 0) {
      if (welded)
        Set_Force(&f, r.N_b_c, " = N╬\\b,c╬r");
      else
        Set_Force(&f, N_c, " = N'╬\\b,c╬r");
    } else if (selector == 1) {
      if (welded)
        Set_Force(&f, -r.N_b_t, " = -N╬\\b,t╬r");
      else
        Set_Force(&f, -N_t, " = -N'╬\\b,t╬r");
    }
    break;
  case 3:
  case 4:
  case 5:
    if (selector == 0) {
      if (welded)
        Set_Force(&f, r.N_b_t, " = N╬\\b,t╬r");
      else
        Set_Force(&f, N_t, " = N'╬\\b,t╬r");
    }
    break;
  case 6:
  case 8:
  case 10:
    if (selector == 0) Set_Force(&f, N_t, " = N'╬\\b,t╬r");
    break;
  case 7:
    if (selector == 0) {
      // Dividing by the cosine turns the flange force into the force along the haunch slope: 200
      // kN at 30 degrees becomes 230.94 kN.
      if (welded)
        Set_Force(&f, r.N_b_c, " = N╬\\b,c╬r");
      else
        Set_Force(&f, N_c / cos_v, haunch_slope ? " = N'╬\\b,c╬r/cos(║╬\\v╬r)" : " = N'╬\\b,c╬r");
    } else if (selector == 1) {
      Set_Force(&f, std::fabs(r.V_d), " = |V╬\\d╬r|");
    } else if (selector == 2) {
      // The tension flange's force, as in the welded case; the text names it.
      if (welded)
        Set_Force(&f, -r.N_b_t, " = -N╬\\b,t╬r");
      else
        Set_Force(&f, -N_t / cos_v,
                  haunch_slope ? " = -N'╬\\b,t╬r/cos(║╬\\v╬r)" : " = -N'╬\\b,t╬r");
    }
    break;
  case 9:
    if (selector == 0)
      Set_Force(&f, r.N_b_t, " = N╬\\b,t╬r");
    else if (selector == 1)
      Set_Force(&f, r.N_b_c, " = N╬\\b,c╬r");
    break;
  case 11:
  case 12:
    if (selector == 0) {
      // Selector 0 shares the shear among n_v rows on end plates with more than one; selector 1
      // gives an end plate the undivided shear and other connections the tension flange force per
      // flange row.
      if (end_plate && r.n_v > 1)
        Set_Row_Share(&f, r.V_d, r.n_v, " = |V╬\\d╬r|");
      else
        Set_Force(&f, std::fabs(r.V_d), " = |V╬\\d╬r|");
    } else if (selector == 1) {
      if (end_plate)
        Set_Force(&f, std::fabs(r.V_d), " = |V╬\\d╬r|");
      else
        Set_Row_Share(&f, r.N_b_t, s.Flange_Rows, " = |N╬\\b,t╬r|");
    } else if (selector == 2) {
      Set_Row_Share(&f, r.N_b_c, s.Flange_Rows, " = |N╬\\b,c╬r|");
    }
    break;
  // The selector is not looked at here, so each value of it yields the same force.
  case 15:
    if (welded)
      Set_Thermal_Layer_Force(&f, r.N_b_c * cos_v, std::fabs(alpha_v - alpha_b) > 0.001);
    else
      Set_Force(&f, N_c, " = N'╬\\b,c╬r");
    break;
  case 19:
    if (selector == 0)
      Set_Force(&f, std::fabs(r.V_d), " = |V╬\\d╬r|");
    else if (selector == 1)
      Set_Force(&f, r.N_b_t, " = N╬\\b,t╬r");
    else if (selector == 2)
      Set_Force(&f, r.N_b_c, " = N╬\\b,c╬r");
    break;
  case 20:
    if (selector == 0) {
      if (welded)
        Set_Thermal_Layer_Force(&f, r.N_b_c * cos_v, std::fabs(alpha_v - alpha_b) > 0.001);
      else
        Set_Force(&f, N_c, " = N'╬\\b,c╬r");
    } else if (selector == 1) {
      // The kink between beam and haunch deflects the flange force: 150 kN in compression with 20
      // degrees between them gives 54.60 kN. A mirrored side uses the tension flange with reversed
      // sign.
      const double delta = alpha_v - alpha_b;
      const double F = r.Mirrored ? -std::tan(delta * DEG) * N_t : std::tan(delta * DEG) * N_c;
      if (document && detail >= 1) {
        Print_OLI_Text(document, "F╬\\%sEd╬r = ", "");
        if (detail != 1 && std::fabs(delta) > 0.001)
          Print_OLI_Text(document,
                         r.Mirrored ? "N'╬\\b,t╬r%stan(ú║╬\\v╬r) = "
                                    : "N'╬\\b,c╬r%stan(ú║╬\\v╬r) = ",
                         Mult_Dot);
        Print_OLI_Text(document, "%.2lf kN", F * 0.001);
      }
      // Returns early because this force writes its formula before the value in its own layout,
      // and f is still undefined.
      return F;
    }
    break;
  default:
    break;
  }
  if (!f.defined) return 0.0;

  // Detail 1 writes the value alone, higher levels put the formula first. No line break is
  // written, so the caller must end the line.
  if (document && detail >= 1) {
    Print_OLI_Text(document, "F╬\\%sEd╬r", "");
    if (detail != 1) {
      Print_OLI_Text(document, "%s", f.text);
      if (f.cos_v) Print_OLI_Text(document, "%scos(║╬\\v╬r)", Mult_Dot);
      if (f.divisor > 1) Print_OLI_Text(document, "/%d", f.divisor);
    }
    Print_OLI_Text(document, " = %.2lf kN", f.value * 0.001);
  }
  return f.value;
}
