// Data check of the stiffener positions: intermediate stiffeners of both
// sides lying on each other, the lines of the column stiffeners and their
// diagonal, the stiffeners at the beam flanges, the intermediate stiffener
// distances, the column web-plate length and the beam stiffener distances.
// Lengths are measured downwards from the top edge of the right beam at the
// column face; the left beam lies lower by Beam_Top_Offset.
#include <cmath>

#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double DEG_TO_RAD = 0.017453292519943295;
const double RAD_TO_DEG = 57.29577951308232;
// A length up to this size is not given (mm).
const double NOT_GIVEN = 0.1;

// The flange lines of one side: half flange thicknesses t_o and t_u (with a
// negative end-plate overhang added), the top-flange line u, the upper line
// a of the stiffener and the bottom-flange line l.
struct Flange_Lines {
  double t_o, t_u;
  double u, a, l;
};

// Positive values lie lower. For the left beam the top edge is Beam_Top_Offset instead of 0, so an
// offset of 100 with h = 300 and half thicknesses of 5 gives u = 105 and l = 395. Overhangs count
// for end plates alone; other connections pass 0.
Flange_Lines Side_Flange_Lines(const Joint_Geometry_Block *g, int k) {
  const Connection_Side &side = g->Side[k];
  const Profile_Record &section = side.Connection_Section;
  const bool end_plate = side.Connection_Kind == CONNECTION_END_PLATE;
  Flange_Lines lines;
  lines.t_o = Calc_Half_Flange_Thickness(section.t_fo, end_plate ? side.End_Plate_Overhang_Top : 0);
  lines.t_u =
      Calc_Half_Flange_Thickness(section.t_fu, end_plate ? side.End_Plate_Overhang_Bottom : 0);
  const double r = k == SIDE_RIGHT ? 0.0 : g->Beam_Top_Offset;
  lines.u = r + lines.t_o;
  // The stiffener line starts on the flange line. Derive_Flange_Stiffener_Lines may move it away
  // for a T-joint while u stays with the flange, so the two must remain separate values.
  lines.a = lines.u;
  lines.l = r + section.h - lines.t_u;
  return lines;
}

// Slope of the beam in radians, 0 for a horizontal beam.
double Beam_Slope(const Connection_Side &side) {
  // The angle may hold a value while the beam is marked horizontal, so the flag decides and not
  // the number.
  return side.Beam_Inclined ? side.Beam_Angle * DEG_TO_RAD : 0.0;
}

// The thickness an intermediate stiffener counts with: its own, else the
// column stiffener's.
double Intermediate_Thickness(const Joint_Geometry_Block *g, const Connection_Side &side) {
  return side.Intermediate_Stiffener_Thickness > NOT_GIVEN ? side.Intermediate_Stiffener_Thickness
                                                           : g->Column.Transverse_Stiffener.t;
}

// Intermediate stiffeners of both sides at one height must fit the web
// between them.
int Check_Intermediate_Overlap(Joint_Check_Run *run) {
  // Runs on the distances as entered, before Place_Intermediate_Stiffeners moves them. Returns 1
  // and marks the run when the stiffeners collide, otherwise 0.
  const Joint_Geometry_Block *g = run->Geometry;
  if (g->Sides != SIDES_BOTH) return 0;
  const Connection_Side &right = g->Right_Side(), &left = g->Left_Side();
  if (!right.Intermediate_Stiffeners || !left.Intermediate_Stiffeners) return 0;
  const double t = fmax(Intermediate_Thickness(g, right), Intermediate_Thickness(g, left));
  // Height difference of the two stiffeners, each measured from the middle of its own top flange.
  // With equal flanges, a beam offset of 50, 200 on the right and 150 on the left, the result is
  // 0: both lie at the same height.
  const double offset = (right.Intermediate_Stiffener_Distance - g->Beam_Top_Offset) +
                        right.Connection_Section.t_fo / 2.0 - left.Intermediate_Stiffener_Distance -
                        left.Connection_Section.t_fo / 2.0;
  // Stiffeners exactly one thickness apart just touch and pass.
  if (!(fabs(offset) < t)) return 0;
  const Profile_Record &column = g->Column.Profile;
  const double clear = column.h - column.t_fo - column.t_fu;
  const double l_r = right.Intermediate_Stiffener_Length, l_l = left.Intermediate_Stiffener_Length;
  // At the same height the two lengths have to share the clear web. A length not given is taken as
  // a conflict, since it leaves no known room for the other. With h = 300 and flanges of 15 the
  // web has 270: 140 + 130 passes, 150 + 130 is refused.
  if (!(l_r < NOT_GIVEN || l_l < NOT_GIVEN || l_r + l_l > clear)) return 0;
  if (run->Document)
    Print_OLI_Text(run->Document,
                   "%sZwischensteifen an Träger rechts und links liegen übereinander!\n",
                   Line_Prefix);
  Show_Joint_Check_Box(run, "%s",
                       "Zwischensteifen an Träger rechts und links liegen übereinander!");
  Mark_Joint_Check_Error(run);
  return 1;
}

// Beam-to-column joints and T-joints of variant 1: the stiffeners at the
// outer beam flanges, and with the option those at the inner ones.
void Derive_Flange_Stiffener_Lines(Joint_Geometry_Block *g) {
  // Works in two stages: first the lines of both sides, corrected for end plate and head plate in
  // a T-joint, then the outermost lines as column stiffeners. It relies on the caller having
  // cleared the inner distances and the flange flags, because early returns leave the former
  // untouched and the latter are partly only added to.
  Column_Part &column = g->Column;
  const bool t_joint = g->Configuration == JOINT_T_JOINT;
  const bool stiffened = column.Transverse_Stiffeners != 0;
  const double d = g->Beam_Top_Offset;
  Flange_Lines lines[SIDE_COUNT] = {Side_Flange_Lines(g, SIDE_RIGHT),
                                    Side_Flange_Lines(g, SIDE_LEFT)};

  for (int k = 0; k < SIDE_COUNT; ++k) {
    if (!t_joint || !Is_Side_Present(g, k)) continue;
    const Connection_Side &side = g->Side[k];
    Flange_Lines &line = lines[k];
    const bool end_plate = side.Connection_Kind == CONNECTION_END_PLATE;
    if (end_plate) {
      const double t_p = side.End_Plate.t;
      if (side.Beam_Inclined) {
        // The beam starts behind the end plate, so its flange line shifts by the slope over the
        // plate thickness: 10° and t_p = 20 give about 3.5 mm.
        const double rise = tan(side.Beam_Angle * DEG_TO_RAD) * t_p;
        line.a += rise;
        line.u += rise;
      }
      if (side.Beam_Inclined || side.Haunch_Present) {
        // The lower edge follows the haunch if there is one, even under a horizontal beam; the top
        // line depends on the beam angle alone.
        const double beta = side.Haunch_Present ? side.Haunch_Angle : side.Beam_Angle;
        line.l += tan(beta * DEG_TO_RAD) * t_p;
      }
    }
    if (g->Head_Plate_Effective) {
      // The head plate lies on the column head, inclined by γ across it.
      const double gamma = Calc_T_Joint_Offset_Angle(g, 0) * (k == SIDE_RIGHT ? 1.0 : -1.0);
      // Across the column the slope of the head plate has the opposite sign for the left side,
      // hence the sign of gamma and the choice of flange by side.
      const double t_fc = k == SIDE_RIGHT ? column.Profile.t_fu : column.Profile.t_fo;
      const double h_po = side.End_Plate_Overhang_Top;
      const double x = end_plate && h_po > 0.0 ? -h_po : 0.0;
      // This replaces the line, including the end-plate shift added above, because the head plate
      // now takes the place of the upper stiffener. A positive overhang lifts it above the beam:
      // h_po = 30 with gamma = 0 gives -30 on the right.
      line.a = (k == SIDE_RIGHT ? 0.0 : d) + x + tan(gamma) * t_fc;
    }
  }

  const Flange_Lines &right = lines[SIDE_RIGHT], &left = lines[SIDE_LEFT];
  // With one beam its own two flanges are the outer lines, so both flags are set outright and the
  // comparison of the two sides below is skipped.
  if (g->Sides != SIDES_BOTH) {
    const int k = g->Sides == SIDES_LEFT ? SIDE_LEFT : SIDE_RIGHT;
    const Flange_Lines &line = lines[k];
    column.Stiffener_Distance = line.l - line.a;
    column.Upper_Stiffener_Line = line.a;
    if (k == SIDE_LEFT) {
      column.Stiffener_Offset_Right = right.u - line.a;
      column.Stiffener_Offset_Left = d + line.t_o - line.a;
    } else {
      column.Stiffener_Offset_Right = 0.0;
      column.Stiffener_Offset_Left = d - line.a;
    }
    if (stiffened)
      g->Side[k].Stiffener_At_Flanges = STIFFENER_AT_TOP_FLANGE | STIFFENER_AT_BOTTOM_FLANGE;
    return;
  }

  const double top = fmin(right.a, left.a), bottom = fmax(right.l, left.l);
  column.Stiffener_Distance = bottom - top;
  column.Upper_Stiffener_Line = top;
  column.Stiffener_Offset_Right = right.u - top;
  column.Stiffener_Offset_Left = left.u - top;
  const double t_st = column.Transverse_Stiffener.t;
  if (stiffened) {
    // A flange within one stiffener thickness of an outer line counts as stiffened. The floor of
    // 0.001 keeps equal heights matching despite rounding when no thickness is given.
    const double reach = fmax(t_st, 0.001);
    for (int k = 0; k < SIDE_COUNT; ++k) {
      Connection_Side &side = g->Side[k];
      const Flange_Lines &line = lines[k];
      if (fabs(line.a - top) <= reach) side.Stiffener_At_Flanges |= STIFFENER_AT_TOP_FLANGE;
      if (fabs(line.l - bottom) <= reach) side.Stiffener_At_Flanges |= STIFFENER_AT_BOTTOM_FLANGE;
      if (!side.Connection_Stiffeners) continue;
      const double z = k == SIDE_RIGHT ? side.Intermediate_Stiffener_Distance
                                       : right.a + side.Intermediate_Stiffener_Distance;
      if (fabs(z - line.a) <= reach) side.Stiffener_At_Flanges |= STIFFENER_AT_TOP_FLANGE;
      if (fabs(z - line.l) <= reach) side.Stiffener_At_Flanges |= STIFFENER_AT_BOTTOM_FLANGE;
    }
  }

  if (!column.Stiffeners_Full_Depth || !(column.Stiffener_Distance > NOT_GIVEN)) return;
  // Without stiffeners at the inner flanges, both sides take the smaller offset; 0 and 100 become
  // 0 and 0.
  if (!column.Stiffener_Option) {
    const double offset = fmin(column.Stiffener_Offset_Right, column.Stiffener_Offset_Left);
    column.Stiffener_Offset_Right = offset;
    column.Stiffener_Offset_Left = offset;
    return;
  }
  // Stiffeners at every beam flange: the inner flanges get their own unless
  // they lie close to the outer stiffeners.
  double d_sto = fmax(right.u, left.u) - top;
  double d_stu = fmin(right.l, left.l) - top;
  // If one beam lies wholly below the other, the inner bottom flange comes first. The swap keeps
  // the top distance the smaller one, as Place_Intermediate_Stiffeners expects.
  if (d_stu < d_sto) {
    const double swap = d_sto;
    d_sto = d_stu;
    d_stu = swap;
  }
  const Profile_Record &left_section = g->Left_Side().Connection_Section;
  const double t = t_st > NOT_GIVEN ? t_st : (left_section.t_fo + left_section.t_fu) / 2.0;
  const double d_st = column.Stiffener_Distance;
  // Close means within three thicknesses of the upper stiffener at 0 or the lower one at d_st.
  // With t = 10 and d_st = 390, a line at 370 is dropped and one at 290 stays. A dropped line is
  // stored as 0, which later steps read as no stiffener.
  auto near_outer = [&](double z) { return fabs(z) <= 3.0 * t || fabs(z - d_st) <= 3.0 * t; };
  if (near_outer(d_sto) || t_joint) d_sto = 0.0;
  if (near_outer(d_stu)) d_stu = 0.0;
  column.Stiffener_Distance_Top = d_sto;
  column.Stiffener_Distance_Bottom = d_stu;
}

// Frame corner of variant 1: the stiffeners at the beam flanges across the
// column, the head plate or tension plate between them and the diagonal.
void Derive_Frame_Corner_Lines(Joint_Geometry_Block *g) {
  // Upper line and distance are changed together: what is added to one is taken from the other, so
  // the lower stiffener stays in place. The one exception is the term for inclined stiffeners,
  // which moves the lower line.
  Column_Part &column = g->Column;
  const int k = g->Sides == SIDES_LEFT ? SIDE_LEFT : SIDE_RIGHT;
  Connection_Side &side = g->Side[k];
  const Flange_Lines line = Side_Flange_Lines(g, k);
  const Profile_Record &profile = column.Profile;
  const bool welded = side.Connection_Kind == CONNECTION_WELDED;
  const bool end_plate = side.Connection_Kind == CONNECTION_END_PLATE;
  const double alpha = Beam_Slope(side);
  const double beta = side.Haunch_Present ? side.Haunch_Angle * DEG_TO_RAD : alpha;
  const bool follow = column.Stiffeners_Follow_Beam_Slope != 0;
  const double phi = follow ? alpha : 0.0;
  const double t_fc = k == SIDE_RIGHT ? profile.t_fu : profile.t_fo;
  const double t_z = g->Tension_Plate.t;
  const double h_po = side.End_Plate_Overhang_Top;

  double d_st = side.Connection_Section.h - line.t_o - line.t_u;
  double upper = line.t_o;
  if (follow) {
    d_st -= tan(alpha) * t_fc;
    upper += tan(alpha) * t_fc;
  }
  if (column.Inclined_Stiffener_Terms && !side.Haunch_Present) d_st += tan(beta) * t_fc;

  if (!g->Tension_Strap) {
    if (g->Head_Plate_Effective) {
      // Moves the upper line from the flange centre to the underside of the head plate. With 20 mm
      // thickness, t_o = 5 and no slope or overhang, y is 15 and the line ends at 20.
      double y = g->Head_Plate_Thickness / cos(phi) - line.t_o;
      if (end_plate && h_po > 0.0) y -= h_po;
      d_st -= y;
      upper += y;
    } else if ((welded || (end_plate && h_po < side.Edge_Eo)) && follow && t_z > NOT_GIVEN) {
      // The tension plate takes the place of the flange, so the half flange thickness is exchanged
      // for half the plate, measured vertically through its slope.
      const double half = (t_z / 2.0) / cos(alpha);
      d_st = d_st + line.t_o - half;
      upper = upper - line.t_o + half;
    }
  } else {
    // With a tension strap the upper line is the top edge of the beam, not the centre of its
    // flange.
    d_st += line.t_o;
    upper -= line.t_o;
  }
  column.Stiffener_Distance = d_st;
  column.Upper_Stiffener_Line = upper;

  if (column.Diagonal_Stiffeners) {
    const double g_c = profile.h - profile.t_fo - profile.t_fu;
    const double t_st = column.Transverse_Stiffener.t;
    // Clear height for the diagonal: half the lower stiffener comes off, then half of the part at
    // the top. Under an effective head plate nothing more is deducted, as d_st already starts at
    // its underside.
    double v = d_st - t_st / 2.0;
    if (welded && t_z > NOT_GIVEN)
      v -= (t_z / 2.0) / cos(phi);
    else if (end_plate && !g->Tension_Strap && !g->Head_Plate_Effective)
      v -= (t_st / 2.0) / cos(phi);
    if (side.Beam_Inclined && column.Diagonal_Type == DIAGONAL_TYPE_1) v -= tan(phi) * g_c;
    // The angle is measured from the horizontal. With g_c = v = 270 it is 45° and the length about
    // 382.
    column.Diagonal_Angle = atan2(v, g_c) * RAD_TO_DEG;
    column.Diagonal_Stiffener.l = sqrt(g_c * g_c + v * v);
  }

  if (column.Transverse_Stiffeners) {
    side.Stiffener_At_Flanges = STIFFENER_AT_TOP_FLANGE | STIFFENER_AT_BOTTOM_FLANGE;
    column.Stiffener_Offset_Right = 0.0;
    column.Stiffener_Offset_Left = 0.0;
  }
}

// Intermediate stiffeners keep three thicknesses away from the web's ends
// and from the other stiffeners.
void Place_Intermediate_Stiffeners(Joint_Geometry_Block *g) {
  const Column_Part &column = g->Column;
  for (int k = 0; k < SIDE_COUNT; ++k) {
    Connection_Side &side = g->Side[k];
    if (!Is_Side_Present(g, k) || !side.Connection_Stiffeners) continue;
    double &d_stz = side.Intermediate_Stiffener_Distance;
    const double t3 = 3.0 * Intermediate_Thickness(g, side);
    const double d_st = column.Stiffener_Distance, d_sto = column.Stiffener_Distance_Top,
                 d_stu = column.Stiffener_Distance_Bottom;
    // The first matching rule alone applies, and its order gives the web end priority. With t3 =
    // 30 and an inner stiffener at 100, a distance of 80 moves below it to 130. Distances of 0
    // switch their rules off, so without derived column lines just the minimum t3 remains.
    if (d_stz < t3)
      d_stz = t3;
    else if (d_sto > NOT_GIVEN && fabs(d_stz - d_sto) <= t3)
      d_stz = d_sto + t3;
    else if (d_stu > NOT_GIVEN && d_stz > d_stu - t3)
      d_stz = d_stu - t3;
    else if (d_st > NOT_GIVEN && d_stz > d_st - t3)
      d_stz = d_st - t3;
  }
}

// A given column web-plate length covers at least the mean free length.
void Complete_Column_Web_Plate(Joint_Check_Run *run) {
  Joint_Geometry_Block *g = run->Geometry;
  Column_Part &column = g->Column;
  if (column.Web_Plate_Count <= 0) return;
  int haunch = 0;
  if (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL &&
      column.Inclined_Stiffener_Terms)
    haunch = g->Side[g->Sides == SIDES_LEFT ? SIDE_LEFT : SIDE_RIGHT].Haunch_Present;
  const double length = Calc_Side_Plate_Length(g, haunch, 0, 0);
  // A given length is raised if too short; one not given stays open in the data and its calculated
  // value is merely printed at a higher detail level.
  if (column.Web_Plate.l >= 0.001) {
    if (column.Web_Plate.l < length) column.Web_Plate.l = length;
  } else if (run->Document && run->Detail > 1) {
    Print_OLI_Text(run->Document, "%s(mittlere) Länge des Stegblechs l╬\\s╬r = %.1lf mm\n",
                   Line_Prefix, length);
  }
}

// Distance of the beam's transverse stiffeners at the column flanges, and
// the beam's diagonal between them.
void Derive_Beam_Stiffener_Distance(Joint_Geometry_Block *g, int k) {
  // Starts from the column depth less half a flange, then deducts or adds what the connection
  // places at the other end. Flange angles in a frame corner get no such second term.
  Connection_Side &side = g->Side[k];
  side.Stiffener_Distance = 0.0;
  const Profile_Record &column = g->Column.Profile;
  const bool frame_corner = g->Configuration == JOINT_FRAME_CORNER;
  const bool t_joint = g->Configuration == JOINT_T_JOINT;
  const bool welded = side.Connection_Kind == CONNECTION_WELDED;
  const bool end_plate = side.Connection_Kind == CONNECTION_END_PLATE;
  const bool haunch = side.Haunch_Present != 0;
  const double alpha = Beam_Slope(side);
  const double c = cos(alpha);
  const double delta = (side.Haunch_Angle - side.Beam_Angle) * DEG_TO_RAD;
  // Column flange at this side's beam (t_a) and opposite to it (t_b).
  const double t_a = k == SIDE_RIGHT ? column.t_fo : column.t_fu;
  const double t_b = k == SIDE_RIGHT ? column.t_fu : column.t_fo;
  // A horizontal T-joint has a haunch on both sides of the column head, so the haunch terms count
  // twice.
  const double n = t_joint ? 2.0 : 1.0;
  const double h_c = column.h;
  const double t_p = side.End_Plate.t;
  const double t_fub = side.Beam.t_fu;
  const double t_z = g->Tension_Plate.t;

  double v;
  if (g->Configuration == JOINT_BEAM_TO_COLUMN) {
    v = h_c - t_b / 2.0 - (t_a / 2.0) / c;
  } else {
    if (g->Variant == VARIANT_HORIZONTAL) {
      if (!haunch) {
        v = (h_c - t_b / 2.0) / c;
      } else {
        // Lengths run along the beam, hence the division by c. The haunch angle has to differ from
        // the beam angle: as delta nears 0 the quotients below grow without bound. At delta = 20°
        // a 12 mm haunch flange takes off 6 / sin 20° = 17.5 mm.
        v = (n * side.Haunch_Length + h_c) / c;
        if (frame_corner && end_plate) v += n * t_p / tan(delta);
        v -= n * (side.Haunch_Flange_Thickness / 2.0) / sin(delta);
      }
    } else {
      v = h_c - t_b / 2.0;
    }
    if (t_joint) {
      if (g->Variant != VARIANT_HORIZONTAL) v -= (t_a / 2.0) / c;
    } else if (welded) {
      if (side.Strap_Mode == STRAP_MODE_HEAD_PLATE || haunch) v -= tan(alpha) * t_fub;
      if (t_z > NOT_GIVEN) v -= (t_z / 2.0) / c;
    } else if (end_plate) {
      if (g->Head_Plate_Effective) {
        v += side.End_Plate_Overhang_Top + t_p * tan(alpha);
        if (side.Strap_Mode == STRAP_MODE_HORIZONTAL_STRAP)
          v -= g->Head_Plate_Thickness / c;
        else if (side.Strap_Mode == STRAP_MODE_NORMAL)
          v += tan(alpha) * t_fub;
      } else if (!g->Tension_Strap) {
        v -= (t_a / 2.0) / c;
        if (g->Variant == VARIANT_HORIZONTAL && haunch) {
          v -= t_p * tan(alpha);
          if (side.Strap_Mode != STRAP_MODE_HEAD_PLATE) v -= tan(alpha) * t_fub;
        }
      }
    }
  }
  side.Stiffener_Distance = v;

  // Without a diagonal, the stored angle and length keep their previous values.
  if (!side.Diagonal_Stiffeners) return;
  const Profile_Record &beam = side.Beam;
  const double g_b = beam.h - beam.t_fo - beam.t_fu;
  double w = v - side.Transverse_Stiffener.t / 2.0;
  if (welded) w -= t_z / 2.0;
  const double slope = side.Beam_Inclined ? side.Beam_Angle : 0.0;
  // Both terms are in degrees. With g_b = w = 280 and a beam angle of 10°, type 1 gives 55° and
  // the other type 35°.
  side.Diagonal_Angle =
      atan2(g_b, w) * RAD_TO_DEG + (side.Diagonal_Type == DIAGONAL_TYPE_1 ? slope : -slope);
  side.Diagonal_Stiffener.l = sqrt(g_b * g_b + w * w);
}

} // namespace

// Returns 1 for overlapping intermediate stiffeners and 0 otherwise, also without a run or
// geometry. The derived values are written into the geometry even when an overlap was found.
int Check_Stiffener_Positions(Joint_Check_Run *run) {
  if (!run || !run->Geometry) return 0;
  Joint_Geometry_Block *g = run->Geometry;
  const int found = Check_Intermediate_Overlap(run);

  if (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL) {
    for (int k = 0; k < SIDE_COUNT; ++k) {
      if (!Is_Side_Present(g, k)) continue;
      Connection_Side &side = g->Side[k];
      const bool welded_or_plate =
          side.Connection_Kind == CONNECTION_WELDED || side.Connection_Kind == CONNECTION_END_PLATE;
      // Must be set before Derive_Beam_Stiffener_Distance, which reads it to decide on the
      // diagonal. The value 2 asks for transverse stiffeners with a diagonal.
      side.Diagonal_Stiffeners = side.Transverse_Stiffeners == 2 && welded_or_plate ? 1 : 0;
    }
  }

  if (!Joint_Has_Column(g)) {
    // Without a column there is nothing the beam stiffeners are placed at.
    for (int k = 0; k < SIDE_COUNT; ++k)
      if (Is_Side_Present(g, k)) g->Side[k].Stiffener_Distance = 0.0;
    return found;
  }
  Column_Part &column = g->Column;
  // Clears the results of an earlier run. Configurations without derived lines must end up with 0
  // here, and the flange flags are later combined by OR, so old bits would survive.
  column.Diagonal_Stiffeners = 0;
  column.Stiffener_Distance = 0.0;
  column.Stiffener_Distance_Top = 0.0;
  column.Stiffener_Distance_Bottom = 0.0;
  column.Upper_Stiffener_Line = 0.0;
  column.Stiffener_Offset_Right = 0.0;
  column.Stiffener_Offset_Left = 0.0;
  g->Right_Side().Stiffener_At_Flanges = 0;
  g->Left_Side().Stiffener_At_Flanges = 0;

  const bool frame_corner_1 =
      g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL;
  if (frame_corner_1) {
    const Connection_Side &side = g->Side[g->Sides == SIDES_LEFT ? SIDE_LEFT : SIDE_RIGHT];
    if ((side.Connection_Kind == CONNECTION_WELDED ||
         side.Connection_Kind == CONNECTION_END_PLATE) &&
        column.Transverse_Stiffeners == 2)
      column.Diagonal_Stiffeners = 1;
    Derive_Frame_Corner_Lines(g);
  } else if (g->Configuration == JOINT_BEAM_TO_COLUMN ||
             (g->Configuration == JOINT_T_JOINT && g->Variant == VARIANT_VERTICAL)) {
    Derive_Flange_Stiffener_Lines(g);
  }

  // Has to follow the derivation of the column lines, since the stiffeners are kept clear of
  // exactly those distances.
  Place_Intermediate_Stiffeners(g);
  Complete_Column_Web_Plate(run);
  for (int k = 0; k < SIDE_COUNT; ++k)
    if (Is_Side_Present(g, k)) Derive_Beam_Stiffener_Distance(g, k);
  return found;
}
