// Section marks and force reference marks of the elevation.

#include <algorithm>
#include <cmath>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/sketch_colors.h"

namespace {

// Draws two kinds of marks over the elevation of a joint: the lettered cuts that the section views
// refer to, and dots where the internal forces are referenced. Both entry points take a side whose
// geometry has already been computed and return without drawing when a pointer they need is null.
// They place everything from the face x_F and the beam edges y_O and y_U, with s as the sign of
// the horizontal direction and c as the unit for gaps. Each sets its own colours and returns to
// Sketch_Line_Color at the end, so later drawing is not tinted.
const double DEGREE = 0.017453292519943295;

// The line type and font of the plot file, switched only while it is open.
void Plot_Linetype_Font(const Joint_Sketch_Side *side, int linetype, int font) {
  if (!side->frame || !side->frame->plot_file_open) return;
  Plot_File_Set_Linetype(linetype);
  Plot_File_Set_Font(font);
}

// A plate of 0.1 or thinner counts as absent and comes back as exactly 0, which lets callers test
// for the plate with t_zw > 0.0.
double Intermediate_Thickness(const Joint_Geometry_Block *geometry) {
  const double t = geometry->Intermediate_Plate.t;
  return t > 0.1 ? t : 0.0;
}

// One reference dot: filled circle and its outline, as one group.
void Reference_Dot(double x, double y, double c) {
  Plot_Begin_Group();
  Plot_Set_Fill_Color(64);
  Plot_Filled_Circle(x, y, 0.1 * c);
  Plot_Arc(x, y, 0.1 * c, 0.0, 360.0);
  Plot_End_Group();
}

} // namespace

void Draw_Sketch_Section_Marks(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const Joint_Geometry_Block *g = side->geometry;
  const Connection_Side *cs = side->side;
  const double c = side->c, s = side->s;
  const int kind = side->connection_kind;
  const double t_zw = Intermediate_Thickness(g);
  // A welded side takes zero for the end plate's thickness and overhangs, so whatever the record
  // holds in these fields cannot shift the marks.
  const double t_p = kind != CONNECTION_WELDED ? cs->End_Plate.t : 0.0;
  const double e_o = kind != CONNECTION_WELDED ? cs->End_Plate_Overhang_Top : 0.0;
  const double e_u = kind != CONNECTION_WELDED ? cs->End_Plate_Overhang_Bottom : 0.0;
  // The leg at the column of a flange angle reaches below the lower flange.
  const double e_w = kind == CONNECTION_FLANGE_ANGLES ? cs->Angle.b_fo : 0.0;

  Set_Sketch_Color(Sketch_Slate);
  Sketch_Plot_Layer_Pen(side, 4, 3);
  Plot_Linetype_Font(side, 2, 4);

  if (Corner_Joint_Diagonal) {
    const double theta = cs->Connection_Angle * DEGREE;
    // (dx, dy) runs down along the mitre and (nx, ny) is its normal, pointing up and away from the
    // column. With theta = 45 and s = 1 they are (0.71, 0.71) and (0.71, -0.71).
    const double dx = s * std::cos(theta), dy = std::sin(theta);
    const double nx = s * std::sin(theta), ny = -std::cos(theta);
    double t_d = t_p, l = cs->End_Plate.l, h_u = e_u;
    if (t_zw > 0.0) {
      // The mitre runs through the middle of an intermediate plate, so half its thickness lies on
      // this side. Its length and lower overhang replace those of the end plate.
      t_d = t_zw / 2.0;
      l = g->Intermediate_Plate.l;
      h_u = g->Intermediate_Overhang_Bottom;
    }
    const double a = t_d + 0.6 * c;
    const double ox = side->x_F + a * nx, oy = side->y_U + a * ny;
    // The cut is as long as the plate: with l = 400 and h_u = 50 it runs from 50 below the corner
    // point to 350 above it, measured along the mitre.
    Plot_Section_Cut(ox + h_u * dx, oy + h_u * dy, ox + (h_u - l) * dx, oy + (h_u - l) * dy,
                     -0.2 * s, "A", "A");
  } else {
    const double t_F = kind == CONNECTION_END_PLATE ? t_p : t_zw / 2.0;
    double e_t = 0.0, e_b = 0.0, e_p = 0.0, haunch_drop = 0.0;
    // For an upright joint the cut has to clear what projects above and below the beam. A
    // horizontal one keeps e_t at 0 and grows downwards instead, by the angle leg, the larger rib
    // dimension and the drop of a haunch on both sides.
    if (!side->horizontal) {
      if (kind != CONNECTION_WELDED)
        e_t = e_o;
      else if (t_zw > 0.0)
        e_t = g->Intermediate_Overhang_Top;
      if (kind == CONNECTION_FLANGE_ANGLES)
        e_b = e_w;
      else if (kind != CONNECTION_WELDED)
        e_b = e_u;
      else if (t_zw > 0.0)
        e_b = g->Intermediate_Overhang_Bottom;
    } else {
      e_b = e_w;
      if (side->rib) e_p = std::max(cs->Rib_Plate.b, cs->Rib_Plate.l);
      if (side->haunch && side->haunch_both) haunch_drop = cs->Haunch_Length * side->tan_v;
    }
    const double x_A = side->x_F + s * (t_F + c);
    const double y_1 = side->y_U + 0.2 * c + e_b + e_p + t_F * side->tan_b + haunch_drop;
    const double y_2 = side->y_O - 0.2 * c - e_t;
    // With beams on both sides, index 1 takes the letter B, so that its cut differs from the A of
    // the other beam.
    const int second_of_two = side->index == 1 && g->Sides == SIDES_BOTH;
    Plot_Section_Cut(x_A, y_1, x_A, y_2, second_of_two ? 0.2 : -0.2 * s, second_of_two ? "B" : "A",
                     second_of_two ? "B" : "A");

    if (side->horizontal) {
      const double e_p3 = e_p;
      const double L_v = side->haunch ? cs->Haunch_Length : 0.0;
      const double L_v2 = side->haunch && side->haunch_both ? L_v : 0.0;
      const double U = L_v2 + e_p3 + 0.2 * c + side->h_c;
      // a * sqrt(2) is the leg of a fillet weld of throat a, about 7.1 for a = 5; the cut starts
      // 0.2 c beyond it.
      const double V = cs->Weld_Flange_Bottom.a * std::sqrt(2.0) + 0.2 * c + e_p3 + L_v;
      // This second cut lies parallel to the beam: over its horizontal run U + V it drops by (U +
      // V) * tan_b and ends at the height H, beyond the far column face.
      Plot_Section_Cut(side->x_F + s * V, side->H - (U + V) * side->tan_b, side->x_F - s * U,
                       side->H, 0.2 * s, "B", "B");
    }
  }

  // Line type and font go back to 0 and 2, so that output after the marks does not inherit the 2
  // and 4 set above.
  Sketch_Plot_Layer_Pen(side, 0, 2);
  Plot_Linetype_Font(side, 0, 2);
  Sketch_Plot_Layer_Pen(side, 2, 0);
  Set_Sketch_Color(Sketch_Line_Color);
}

// reference_kind picks the marks: 0, 2 and 4 give blue dots at the connection, 1 gives one red dot
// on the column axis or, without a column, at the joint line. Other values draw nothing.
void Draw_Sketch_Reference_Marks(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry || !side->frame) return;
  const Joint_Geometry_Block *g = side->geometry;
  const Connection_Side *cs = side->side;
  const int k = side->frame->reference_kind;
  const double c = side->c, s = side->s;
  const int kind = side->connection_kind;
  const double m = std::tan(cs->Axis_Angle * DEGREE);
  const double t_p = kind == CONNECTION_END_PLATE ? cs->End_Plate.t : 0.0;

  double bx = side->x_F, by = side->y_O + side->z_b;
  if (Cover_Plate_Splice) {
    if (side->cover.t_o_top > 0.001) {
      by += side->cover.t_o_top;
      // y_O is the top of the outer cover plate here, so the beam's axis lies lower by the plate
      // and, for a negative step, the filler: t_o_top = 12 and d1_top = -3 add 15.
      if (side->cover.d1_top < -0.001) by -= side->cover.d1_top;
    }
    by += g->Splice_Top_Offset;
  }
  // The column's axis, from the face of its flange at the smaller x.
  const double x_A =
      side->index == 1 ? side->x_F + side->z_s_c : side->x_F - side->h_c + side->z_s_c;

  if (k == 0 || k == 2 || k == 4) {
    Set_Sketch_Color(Sketch_Blue);
    if (Corner_Joint_Diagonal || !side->has_column) {
      Reference_Dot(bx, by, c);
    } else if (Corner_Joint_Horizontal && side->haunch) {
      // The point comes from the shared arrays Joint_Sketch_X and Joint_Sketch_Y, whose entry 2
      // must be filled before this call.
      Reference_Dot(Joint_Sketch_X[2], Joint_Sketch_Y[2], c);
    } else if (side->horizontal) {
      const double t_N = side->index == 1 ? side->t_fo_c : side->t_fu_c;
      const double t_R = side->index == 1 ? side->t_fu_c : side->t_fo_c;
      // The dot sits in the middle of the column flange next to x_F, lowered by tan_b to stay on
      // the beam's slope.
      double px = bx - s * t_N / 2.0, py = by + t_N / 2.0 * side->tan_b;
      if (T_Joint_Horizontal) {
        const double d_e = (cs->Beam.h - cs->Beam.z_s) * side->sin_b;
        px -= s * d_e;
        py += d_e * side->tan_b;
        // The second dot marks the middle of the far flange. For h_c = 300 and two flanges of 20
        // the dots are 280 apart horizontally.
        const double q = d_e + side->h_c - t_R / 2.0;
        Reference_Dot(px, py, c);
        Reference_Dot(bx - s * q, by + q * side->tan_b, c);
      } else {
        Reference_Dot(px, py, c);
      }
    } else {
      if (kind == CONNECTION_END_PLATE)
        by += m * t_p;
      else if (kind == CONNECTION_FLANGE_ANGLES)
        by += m * cs->Angle_Length;
      Reference_Dot(bx, by, c);
    }
    const int config = g->Configuration;
    if (side->has_column && side->column &&
        (config == JOINT_BEAM_TO_COLUMN || config == JOINT_T_JOINT)) {
      // The column's force levels are measured from the right beam's top.
      double z_1 = side->column->Upper_Stiffener_Line;
      // y_O is this side's own beam top, so the offset between the two beams has to come out of
      // the level.
      if (side->index == 1 && g->Sides == SIDES_BOTH) z_1 -= g->Beam_Top_Offset;
      const double z_2 = z_1 + side->column->Stiffener_Distance;
      Reference_Dot(x_A, side->y_O + z_2, c);
      if (config == JOINT_BEAM_TO_COLUMN) Reference_Dot(x_A, side->y_O + z_1, c);
    }
  } else if (k == 1 && !(Corner_Joint_Horizontal && side->haunch)) {
    Set_Sketch_Color(Sketch_Red);
    if (kind == CONNECTION_END_PLATE && !side->horizontal && !Corner_Joint_Diagonal) by += m * t_p;
    if (!side->has_column) {
      Reference_Dot(bx, by, c);
    } else if (side->index == 1) {
      Reference_Dot(side->x_F + side->z_s_c, by + m * side->z_s_c, c);
    } else {
      // The beam axis is extended to the column axis: h_c = 300 and z_s_c = 140 give a run of 160,
      // and m = 0.1 then lowers the dot by 16.
      const double run = side->h_c - side->z_s_c;
      Reference_Dot(side->x_F - run, by + m * run, c);
    }
  }
  Set_Sketch_Color(Sketch_Line_Color);
}
