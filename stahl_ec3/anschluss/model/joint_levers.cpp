// Small geometric rules of a joint: high-strength steel, lever arms between
// flange centres and of the tension bolt rows, the inclination of a T-joint,
// beam depths and centroids in the vertical connection cut, the offset of
// the beams' system lines and the haunch depth and angle.
#include <cmath>
#include <cstdio>

#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double DEG = 0.017453292519943295;
const double RAD = 57.29577951308232;

bool Is_One_Sided_Haunch(const Connection_Side &side) {
  return side.Haunch_Present && !side.Haunch_Both_Sides;
}

} // namespace

// A return of 0 means that no filler metal strength applies: without a geometry, with
// EC3_NAD_Version at 0 or with the option switched off.
double Joint_Filler_Metal_fu(const Joint_Geometry_Block *geometry) {
  if (!geometry || !EC3_NAD_Version || !geometry->Filler_Metal_Option) return 0.0;
  return Get_Filler_Metal_fu(geometry->Filler_Strength_Given, geometry->Filler_Metal,
                             geometry->Filler_Strength);
}

// Collects the yield strengths that matter for the side and counts the high-strength ones. With
// three parts of which two are high-strength, any set gives 1 and any clear gives 0, since then
// all three must qualify. In a beam splice the beam alone decides, because neither the column nor
// the connecting part enters the list.
int Uses_High_Strength_Steel(const Joint_Geometry_Block *geometry, int side, int any) {
  const Connection_Side *s = Get_Connection_Side(geometry, side);
  if (!s || EC3_NAD_Version == 0) return 0;
  double fy[3];
  int n = 0;
  fy[n++] = s->Beam.material.design_fy;
  if (geometry->Configuration != JOINT_BEAM_SPLICE) {
    fy[n++] = geometry->Column.Profile.material.design_fy;
    if (s->Connection_Kind == CONNECTION_END_PLATE)
      fy[n++] = s->End_Plate.material.design_fy;
    else if (s->Connection_Kind == CONNECTION_FLANGE_ANGLES)
      fy[n++] = s->Angle.material.design_fy;
  }
  int high = 0;
  for (int i = 0; i < n; ++i) high += Is_High_Strength_fy(fy[i]) ? 1 : 0;
  return (any ? high > 0 : high == n) ? 1 : 0;
}

// A b below -0.1 means that the outer strip of the flange carries nothing, so the centre of the
// rest is returned, measured from the outer face. With t = 20 and b = -10 the strip from 10 to 20
// remains and its centre lies at 15; with b = 0 or positive the result is 10.
double Calc_Half_Flange_Thickness(double t, double b) {
  return b < -0.1 ? (t - b) / 2 : t / 2;
}

double Calc_Flange_Centre_Distance(const Profile_Record *profile, double a, double b, double *upper,
                                   double *lower, FILE *document, int level) {
  // Both outputs are cleared before the null test, so the caller reads 0 and not stale values when
  // there is no profile.
  if (upper) *upper = 0.0;
  if (lower) *lower = 0.0;
  if (!profile) return 0.0;
  const double l = Calc_Half_Flange_Thickness(profile->t_fo, a);
  const double m = Calc_Half_Flange_Thickness(profile->t_fu, b);
  const double z = profile->h - l - m;
  if (document && level > 1)
    Print_OLI_Text(document, "%sInnerer Hebelarm z = %.1lf mm\n", Line_Prefix, z);
  // The two parts are measured from the centroid to each flange centre and add up to z.
  if (lower) *lower = profile->h - profile->z_s - m;
  if (upper) *upper = profile->z_s - l;
  return z;
}

// Height of the bolt rows' centre of gravity above the centre of the lower flange. The row data
// come from the result when one is given, but the plate length, the connection kind and the bolts
// per full row still come from the geometry, so both must describe the same joint.
double Calc_Tension_Row_Centroid(const Joint_Geometry_Block *geometry, int side,
                                 const Side_Result *result) {
  const Connection_Side *s = Get_Connection_Side(geometry, side);
  if (!s || s->Connection_Kind != CONNECTION_END_PLATE) return 0.0;
  int n;
  double h_pu, e_o, t_fu;
  const double *spacing;
  const int32_t *bolts;
  if (result) {
    // Verified row by row, the rows counted by n_r enter, otherwise those counted by n_t.
    n = geometry->Rows_Individually ? result->n_r : result->n_t;
    h_pu = result->h_pu;
    e_o = result->e_o;
    t_fu = result->Side_Copy.Connection_Section.t_fu;
    spacing = result->p_rows;
    bolts = result->Tension_Bolts_Row;
  } else {
    n = s->Row_Count;
    h_pu = s->End_Plate_Overhang_Bottom;
    e_o = s->Edge_Eo;
    t_fu = s->Beam.t_fu;
    spacing = s->Row_Spacing;
    bolts = s->Row_Bolts;
  }
  // The row arrays hold 20 rows whatever the stored count says.
  if (n > JOINT_MAX_ROWS) n = JOINT_MAX_ROWS;
  // The bolts of a full row; without one the rows weigh by their own bolts.
  const double full_row = s->Bolts_Per_Row > 0 ? s->Bolts_Per_Row : 1.0;
  // Height of the first row. With a plate length of 400, t_fu = 20, h_pu = 30 and e_o = 50 it is
  // 400 - 10 - 80 = 310.
  double z = s->End_Plate.l - Calc_Half_Flange_Thickness(t_fu, h_pu) - (h_pu + e_o);
  double sum_g = 0.0, sum_gz = 0.0;
  for (int i = 0; i < n; ++i) {
    // The step down comes before the test for an empty row, so a row without bolts still shifts
    // the rows below it.
    if (i > 0) z -= spacing[i - 1];
    if (bolts[i] <= 0) continue;
    // The divisor cancels in the final quotient. Rows at 310 and 210 with 4 and 2 bolts, 4 being a
    // full row, give (310 + 0.5 * 210) / 1.5 = 276.7.
    const double g = bolts[i] / full_row;
    sum_g += g;
    sum_gz += g * z;
  }
  // Guards the division when there are no rows or all of them are empty.
  return sum_g > 0.001 ? sum_gz / sum_g : 0.0;
}

// The angle is in radians, unlike the stored angles, which are in degrees.
double Calc_T_Joint_Offset_Angle(const Joint_Geometry_Block *geometry, int flag) {
  if (!geometry || geometry->Configuration != JOINT_T_JOINT ||
      geometry->Variant != VARIANT_VERTICAL || geometry->Sides != SIDES_BOTH || flag != 0)
    return 0.0;
  // The height difference between the two plate tops: an offset of 20 with overhangs of 30 right
  // and 10 left gives 40. Overhangs of 0 or less leave it unchanged.
  double rise = geometry->Beam_Top_Offset;
  for (int k = 0; k < SIDE_COUNT; ++k) {
    const Connection_Side &s = geometry->Side[k];
    if (s.Connection_Kind != CONNECTION_END_PLATE || s.End_Plate_Overhang_Top <= 0.0) continue;
    rise += k == SIDE_RIGHT ? s.End_Plate_Overhang_Top : -s.End_Plate_Overhang_Top;
  }
  // atan2 keeps the angle defined for a column depth of 0.
  return std::atan2(rise, geometry->Column.Profile.h);
}

double Calc_Beam_Cut_Depth(const Connection_Side *side, double x) {
  if (!side) return 0.0;
  if (!Is_One_Sided_Haunch(*side) && !side->Beam_Inclined) return side->Beam.h;
  const double a_b = side->Beam_Angle * DEG, a_v = side->Haunch_Angle * DEG;
  // With h = 300, x = 0, a level beam, a haunch of 45 degrees, length 200 and flange thickness 10,
  // this gives 300 - 7.1 + 200 = 492.9.
  return (side->Beam.h + x) / std::cos(a_b) - side->Haunch_Flange_Thickness / (2 * std::cos(a_v)) +
         side->Haunch_Length * (std::tan(a_v) - std::tan(a_b));
}

double Get_Beam_Centroid_Depth(const Connection_Side *side, int beam_only) {
  if (!side) return 0.0;
  const Profile_Record &beam = side->Beam;
  const double a_b = side->Beam_Angle * DEG;
  const double c = side->Beam_Inclined ? beam.z_s / std::cos(a_b) : beam.z_s;
  if (!side->Haunch_Present) return c;
  // This case precedes beam_only, so a haunch on both sides yields the centroid of
  // Connection_Section even then; that section must be filled beforehand.
  if (side->Haunch_Both_Sides) return side->Connection_Section.z_s;
  if (beam_only) return c;
  const double a_v = side->Haunch_Angle * DEG;
  // Within a one-sided haunch the axis follows the bisector of beam and haunch flange. For a level
  // beam, a haunch of 20 degrees and length 400, and 150 from centroid to lower edge, it drops by
  // tan(10°) * (400 - 26.4) = 65.9.
  const double m = (a_v + a_b) / 2;
  const double A = (beam.h - beam.z_s) / std::cos((a_v - a_b) / 2);
  return c + (std::tan(m) - std::tan(a_b)) * (side->Haunch_Length - A * std::sin(m));
}

double Calc_Member_Vertical_Depth(const Member_Record *member) {
  if (!member) return 0.0;
  const Profile_Record &profile = member->Profile;
  if (profile.profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  double depth = 0.0;
  switch (profile.type) {
  case PROFILE_TYPE_FLAT:
  case PROFILE_TYPE_I:
  case PROFILE_TYPE_H:
  case PROFILE_TYPE_DIL:
  case PROFILE_TYPE_S:
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_W:
  case PROFILE_TYPE_HALF_I:
    depth = profile.h;
    break;
  case PROFILE_TYPE_ANGLE:
    depth = profile.b_fo;
    break;
  default:
    return 0.0;
  }
  // Converts the depth square to the axis into a vertical one: 200 at 60 degrees becomes 400.
  if (std::fabs(member->Angle) > 0.1) depth /= std::cos(member->Angle * DEG);
  return depth;
}

double Calc_Member_Vertical_Depth(const Connection_Side *side) {
  if (!side) return 0.0;
  // Just the two fields read by the overload for members are set; if that overload comes to read
  // another field, it must be filled here too.
  Member_Record member;
  member.Profile = side->Beam;
  member.Angle = side->Beam_Angle;
  return Calc_Member_Vertical_Depth(&member);
}

// When 0 is returned the text buffer is left untouched, so the caller must initialise it. A haunch
// flatter than the beam gives a negative depth.
double Calc_Haunch_Depth(double L_v, double alpha_b, double alpha_v, char *text, size_t text_size) {
  if (std::fabs(alpha_v - alpha_b) <= 0.1 || L_v <= 0.1) return 0.0;
  const double h_v = L_v * (std::tan(alpha_v * DEG) - std::tan(alpha_b * DEG));
  if (text && text_size > 0)
    snprintf(text, text_size,
             "Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r%s(tan(║╬\\v╬r) - tan(║╬\\b╬r)) = %.1lf mm",
             Mult_Dot, h_v);
  return h_v;
}

double Calc_Haunch_Depth(double L_v, double alpha_b, double alpha_v) {
  return Calc_Haunch_Depth(L_v, alpha_b, alpha_v, nullptr, 0);
}

// Inverse of Calc_Haunch_Depth: length 500 and depth 182 on a level beam give 20 degrees. Without
// a haunch the result is 0, not the beam's angle.
double Calc_Haunch_Angle(double L_v, double alpha_b, double h_v) {
  if (L_v <= 0.1 || h_v <= 0.1) return 0.0;
  return std::atan(std::tan(alpha_b * DEG) + h_v / L_v) * RAD;
}

double Calc_Beam_Axis_Offset(const Joint_Geometry_Block *geometry) {
  if (!geometry || geometry->Sides != SIDES_BOTH) return 0.0;
  const int beam_only =
      geometry->Configuration == JOINT_FRAME_CORNER && geometry->Variant == VARIANT_HORIZONTAL;
  const Profile_Record &column = geometry->Column.Profile;
  double level[SIDE_COUNT];
  for (int k = 0; k < SIDE_COUNT; ++k) {
    const Connection_Side &s = geometry->Side[k];
    level[k] = Get_Beam_Centroid_Depth(&s, beam_only);
    // The centroid of a section haunched on both sides is taken as it stands, without following a
    // slope to the column axis.
    if (s.Haunch_Both_Sides) continue;
    const double m = (s.Beam_Angle + s.Haunch_Angle) / 2 * DEG;
    if (std::fabs(m) <= 0.001) continue;
    // The system line meets the column axis: its slope over the end plate
    // and the column's half on this side.
    double e = s.Connection_Kind == CONNECTION_END_PLATE ? s.End_Plate.t : 0.0;
    e += k == SIDE_RIGHT ? column.h - column.z_s : column.z_s;
    level[k] += std::tan(m) * e;
  }
  // With level beam tops and centroid depths of 150 left and 100 right the result is 50; positive
  // means that the left axis lies lower.
  return geometry->Beam_Top_Offset + level[SIDE_LEFT] - level[SIDE_RIGHT];
}

double Calc_Splice_Axis_Offset(const Joint_Geometry_Block *geometry) {
  return geometry->Beam_Centred ? 0.0 : geometry->Splice_Top_Offset;
}

// With centred beams and centroid depths of 150 left and 200 right, the right top edge stands 50
// higher.
double Calc_Splice_Top_Edge_Step(const Joint_Geometry_Block *geometry) {
  return geometry->Side[SIDE_RIGHT].Beam.z_s - geometry->Side[SIDE_LEFT].Beam.z_s +
         Calc_Splice_Axis_Offset(geometry);
}

// On the system line the cover sits halfway between the two beam axes.
double Calc_Web_Cover_Offset(const Joint_Geometry_Block *geometry) {
  return geometry->Web_Cover_Position == WEB_COVER_ON_SYSTEM_LINE
             ? Calc_Splice_Axis_Offset(geometry) / 2.0
             : geometry->Web_Cover_Offset;
}

Profile_Record Joint_Sketch_Cut_Profile(const Connection_Side &cs) {
  // A filled connection section takes precedence; the estimate below changes just the depth of a
  // copy of the beam, so its other values stay those of the beam.
  if (cs.Connection_Section.type != PROFILE_TYPE_NONE && cs.Connection_Section.h > 0.001)
    return cs.Connection_Section;
  Profile_Record p = cs.Beam;
  if (cs.Haunch_Present || cs.Beam_Inclined) {
    const double d_h = cs.Haunch_Present
                           ? Calc_Haunch_Depth(cs.Haunch_Length, cs.Beam_Angle, cs.Haunch_Angle)
                           : 0.0;
    p.h = Calc_Beam_Cut_Depth(&cs, d_h);
  }
  return p;
}

// Inactive is a row of 2 bolts in a four-bolt pattern that has no row kind. The index is not
// checked and must lie within the row arrays.
int Row_Active(const Connection_Side *side, int k) {
  return !(side->Bolts_Per_Row == 4 && side->Row_Bolts[k] == 2 &&
           side->Row_Kind[k] == ROW_KIND_NONE);
}

// A strap bolt with a diameter serves both sides. The pointer leads into the geometry block and is
// valid as long as that block lives.
const Bolt_Record *Get_Tension_Plate_Bolt(const Joint_Geometry_Block *geometry, int side) {
  if (geometry->Strap_Bolt.d > 0.1) return &geometry->Strap_Bolt;
  return &geometry->Side[side == SIDE_LEFT ? SIDE_LEFT : SIDE_RIGHT].Bolt;
}
