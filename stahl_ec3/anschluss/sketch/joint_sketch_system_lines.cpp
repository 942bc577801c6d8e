// System lines of the elevation.

#include <algorithm>
#include <cmath>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/sketch_colors.h"

// The thin dashed continuation of the member edges through the mitre of a
// diagonal frame corner.
static void Mitre_Construction_Lines(const Joint_Sketch_Side *js) {
  const double s = js->s, h_c = js->h_c, l_s = js->l_s, tb = js->tan_b;
  const double theta = js->side->Connection_Angle * 0.017453292519943295;
  const double d_v = Calc_Member_Vertical_Depth(js->side);
  if (Oli_Graphic_File) Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
  Sketch_Plot_Layer_Pen(js, 0, 6);
  Sketch_Plot_Pen_Linetype(js, 6, 3);
  // s multiplies the horizontal offsets, so one set of formulas serves both drawing directions.
  // With x_F = 300 and h_c = 200 the far column face x_o lies at 100 for s = 1 and at 500 for s =
  // -1.
  const double x_o = js->x_F - s * h_c, y_end = js->y_U + js->y_col;
  Plot_Sketch_Line(js->x_F, js->y_U, js->x_F, y_end, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_o, y_end, x_o, js->y_U - h_c * std::tan(theta), Sketch_Line_Color, 1);
  // Both ends lie on one straight line through (x_F, y_O). With tb = 0.1, h_c = 200 and l_s = 500
  // it runs from y_O + 20 to y_O - 50; y counts downwards, so the edge rises away from the column.
  Plot_Sketch_Line(x_o, js->y_O + h_c * tb, js->x_F + s * l_s, js->y_O - l_s * tb,
                   Sketch_Line_Color, 1);
  Plot_Sketch_Line(js->x_F, js->y_O + d_v, js->x_F + s * l_s, js->y_O + d_v - l_s * tb,
                   Sketch_Line_Color, 1);
  if (Oli_Graphic_File) Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);
  Sketch_Plot_Pen_Linetype(js, 2, 0);
}

// Distance from the column face to the column axis.
static double Face_To_Axis(const Joint_Sketch_Side *js) {
  // The two results add up to h_c, so both sides arrive at the same axis even in an unsymmetric
  // column: with h_c = 300 and z_s_c = 140, index 1 gets 140 and the other side 160.
  return js->index == 1 ? js->z_s_c : js->h_c - js->z_s_c;
}

// Upper end of the column axis; in a horizontal frame corner with a haunch
// the corner point where the beam's and the haunch's system lines meet.
static void Column_Axis_Top(const Joint_Sketch_Side *js, double m, double *x_A, double *y_a) {
  const Joint_Geometry_Block *g = js->geometry;
  const Connection_Side *cs = js->side;
  *x_A = js->index == 1 ? js->x_F + js->z_s_c : js->x_F - (js->h_c - js->z_s_c);
  const int end_plate = cs->Connection_Kind == CONNECTION_END_PLATE;
  const double t_p = end_plate ? cs->End_Plate.t : 0.0;
  if (g->Configuration != JOINT_FRAME_CORNER && g->Configuration != JOINT_T_JOINT) {
    *y_a = js->y_top_c;
  } else if (Corner_Joint_Horizontal && js->haunch) {
    *y_a = js->y_O + Calc_Beam_Cut_Depth(cs, t_p);
  } else {
    *y_a = js->y_O + js->z_b + m * Face_To_Axis(js);
    // Matches y_S = y_J + m * t_p in Beam_System_Line, so the axis ends where the beam line
    // arrives. A slope of 0.1 and a plate of 20 lower the point by 2.
    const int vertical = g->Variant == VARIANT_VERTICAL;
    if (end_plate && vertical) *y_a += m * t_p;
  }
}

// The column axis; of a two-sided joint drawn as a whole only the side with
// the higher beam system line draws it.
static void Column_Axis(const Joint_Sketch_Side *js, double m) {
  const Joint_Geometry_Block *g = js->geometry;
  if (js->selector == 2 && g->Sides == SIDES_BOTH) {
    // An offset of 0 counts for index 0, so beams at equal height do not get the axis twice. The
    // side that returns here leaves slots 2 and 3 of the shared point arrays untouched.
    const double offset = Calc_Beam_Axis_Offset(g);
    if (js->index == 0 && !(offset > -0.001)) return;
    if (js->index == 1 && !(offset < -0.001)) return;
  }
  double x_A, y_a;
  Column_Axis_Top(js, m, &x_A, &y_a);
  Joint_Sketch_X[2] = x_A, Joint_Sketch_Y[2] = y_a;
  Joint_Sketch_X[3] = x_A, Joint_Sketch_Y[3] = js->H;
  Plot_Sketch_Line(x_A, y_a, x_A, js->H, Sketch_Line_Color, 2);
}

// A point beyond the break of a shortened haunch moves back to the break
// along the line towards its other end.
static void Clip_To_Break(const Joint_Sketch_Side *js, double *x, double *y, double ox, double oy) {
  if (!js->long_haunch) return;
  const double beyond = js->s * (*x - js->x_lim);
  if (beyond <= 0.0 || std::fabs(*x - ox) < 1e-9) return;
  // Linear interpolation between the two ends; the test above keeps a vertical line from dividing
  // by zero. With x_lim = 800, a point (1000, 50) and the other end (0, 150), t is 0.8 and the
  // point moves to (800, 70).
  const double t = (js->x_lim - ox) / (*x - ox);
  *y = oy + t * (*y - oy);
  *x = js->x_lim;
}

// The beam's system line (with a haunch bent where it meets the haunch's own
// system line).
static void Beam_System_Line(const Joint_Sketch_Side *js, double m) {
  const Joint_Geometry_Block *g = js->geometry;
  const Connection_Side *cs = js->side;
  const Sketch_Cover_Values &cv = js->cover;
  const double s = js->s, l_s = js->l_s;
  const int horizontal = Corner_Joint_Horizontal || T_Joint_Horizontal;
  const int end_plate = cs->Connection_Kind == CONNECTION_END_PLATE;
  const double t_p = end_plate ? cs->End_Plate.t : 0.0;

  double y_J = js->y_O + js->z_b;
  // d1_top lowers one side only, by its sign: with t_o_top = 10 a value of 5 adds 15 on index 0
  // and 10 on the other side, a value of -5 adds 10 and 15.
  if (Cover_Plate_Splice) {
    if (js->index == 0)
      y_J = js->y_O + cv.z_L +
            (cv.t_o_top > 0.001 ? cv.t_o_top + std::max(cv.d1_top, 0.0) : cv.delta_p);
    else if (cv.t_o_top > 0.001)
      y_J += cv.t_o_top - std::min(cv.d1_top, 0.0);
  }
  const double x_J0 = js->x_F + s * js->t_j / 2.0;
  double x_J = x_J0, x_S = x_J0, y_S = y_J;
  if (!horizontal && !Corner_Joint_Diagonal) {
    if (end_plate) {
      x_J = x_J0 + s * t_p;
      // y_J belongs to the beam's end behind the plate, while the line starts at x_S in front of
      // it. Going back by t_p against the slope lowers the start by m * t_p.
      y_S = y_J + m * t_p;
    } else if (cs->Connection_Kind == CONNECTION_FLANGE_ANGLES) {
      x_J = x_J0 + s * cs->Angle.h;
    } else if (Cover_Plate_Splice) {
      x_J = x_J0 + s * g->Beam_Gap / 2.0;
    }
  }

  const double L_v = cs->Haunch_Length, h = cs->Beam.h, z_sb = cs->Beam.z_s;
  const double a_b = js->alpha_b, a_v = js->alpha_v, tb = js->tan_b;
  int bend = 0;
  double x_E, y_E, x_K = 0.0, y_K = 0.0, x_H = 0.0, y_H = 0.0;
  if (js->haunch && js->haunch_both) {
    x_E = x_J + s * (L_v + l_s / 2.0), y_E = y_J;
  } else if (js->haunch && Corner_Joint_Horizontal) {
    x_E = x_J + s * (L_v + l_s / 2.0), y_E = y_J - (L_v + l_s / 2.0) * tb;
  } else if (js->haunch || Corner_Joint_Vertical_Welded) {
    const double a = h - z_sb, b = a * std::sin(a_b);
    // q is how far the bend lies before the haunch end. For a level beam it becomes a * tan(a_v /
    // 2): with a = 150 and a haunch angle of 20 degrees about 26.4, so a haunch of 600 bends at
    // 573.6.
    const double q = a * std::sin((a_b + a_v) / 2.0) / std::cos((a_v - a_b) / 2.0);
    bend = 1;
    x_K = x_J + s * (L_v - q), y_K = y_J - (L_v - q) * m;
    if (Corner_Joint_Vertical_Welded)
      x_E = x_J + s * (L_v - b + l_s / 2.0), y_E = y_K - (q - b + l_s / 2.0) * tb;
    else
      x_E = x_J + s * (L_v + l_s / 2.0), y_E = y_K - (q - b) * tb - b * m - (l_s / 2.0) * tb;
    x_H = x_J, y_H = y_J - js->z_b + z_sb / js->cos_b;
  } else {
    x_E = x_J + s * l_s, y_E = y_J - l_s * m;
  }

  Set_Sketch_Color(Sketch_Line_Color);
  if (bend) {
    // The bend is clipped before the beam end, because the beam end is then clipped towards the
    // bend. If both lie beyond the break they fall on one point, and the 0.1 test below drops the
    // empty piece.
    Clip_To_Break(js, &x_K, &y_K, x_H, y_H);
    Joint_Sketch_X[5] = x_K, Joint_Sketch_Y[5] = y_K;
    Joint_Sketch_X[6] = x_H, Joint_Sketch_Y[6] = y_H;
    Plot_Sketch_Line(x_K, y_K, x_H, y_H, Sketch_Grey, 2);
    Clip_To_Break(js, &x_E, &y_E, x_K, y_K);
    if (s * (x_E - x_K) > 0.1) Plot_Sketch_Line(x_E, y_E, x_K, y_K, Sketch_Line_Color, 2);
  }
  if (Corner_Joint_Horizontal && js->haunch) {
    // The haunch's own system line from the corner point on the column axis
    // to the beam's centroid line at the face, moved along the beam's slope
    // past the end plate and the column.
    double x_C = x_S, y_C = y_S;
    if (js->has_column) Column_Axis_Top(js, m, &x_C, &y_C);
    double x_H = x_J, y_H = y_J - js->z_b + z_sb / js->cos_b;
    if (end_plate) {
      const double e_o = cs->End_Plate_Overhang_Top;
      // For a level beam this is -(e_o + h_c), which carries the point back past the column. With
      // the switch and a tension strap the terms added below cancel all but -h_c.
      double shift = (z_sb - t_p - h) * std::sin(a_b) - e_o * std::cos(a_b) - js->h_c;
      if (SKETCH_SIDE_PLATE_SWITCH == 1) {
        shift += (h - z_sb) * std::sin(a_b);
        if (g->Tension_Strap)
          shift += t_p * std::sin(a_b) + e_o * std::cos(a_b);
        else if (g->Head_Plate_Thickness > 0.1)
          shift += g->Head_Plate_Thickness;
      }
      x_H += s * shift, y_H -= shift * m;
    }
    Clip_To_Break(js, &x_H, &y_H, x_C, y_C);
    Clip_To_Break(js, &x_E, &y_E, x_J, y_J); // back along the beam's own slope
    Joint_Sketch_X[4] = x_E, Joint_Sketch_Y[4] = y_E;
    Joint_Sketch_X[5] = x_C, Joint_Sketch_Y[5] = y_C;
    Joint_Sketch_X[6] = x_H, Joint_Sketch_Y[6] = y_H;
    Plot_Sketch_Line(x_C, y_C, x_H, y_H, Sketch_Grey, 2);
    if (s * (x_E - x_C) > 0.1) Plot_Sketch_Line(x_E, y_E, x_C, y_C, Sketch_Line_Color, 2);
    // Leaves before slots 0 and 1 are written; this case describes its lines in slots 4 to 6.
    return;
  }
  Joint_Sketch_X[4] = x_E, Joint_Sketch_Y[4] = y_E;
  double d = 0.0;
  // Distance from the start back to the column axis, 0 without a column. In a horizontal T-joint
  // index 0 instead runs on through the whole column and l_s beyond it.
  if (js->has_column) d = T_Joint_Horizontal && js->index == 0 ? js->h_c + l_s : Face_To_Axis(js);
  const double x_A = x_S - s * d, y_A = y_S + m * d;
  double x_T = bend ? x_K : x_E, y_T = bend ? y_K : y_E;
  if (!bend) Clip_To_Break(js, &x_T, &y_T, x_A, y_A);
  Joint_Sketch_X[0] = x_A, Joint_Sketch_Y[0] = y_A;
  Joint_Sketch_X[1] = x_T, Joint_Sketch_Y[1] = y_T;
  Plot_Sketch_Line(x_A, y_A, x_T, y_T, Sketch_Line_Color, 2);
}

void Draw_Sketch_System_Lines(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const double m = side->tan_b;
  // Has to come before the pen is set up for the system lines: the function sets a line type of
  // its own and ends by resetting it, which would undo the settings below.
  if (Corner_Joint_Diagonal && side->has_column) Mitre_Construction_Lines(side);
  Plot_Set_Dash(3);
  Sketch_Plot_Layer_Pen(side, 0, 6);
  Sketch_Plot_Pen_Linetype(side, 6, 1);
  if (side->has_column) Column_Axis(side, m);
  Beam_System_Line(side, m);
  Sketch_Plot_Pen_Linetype(side, 2, 0);
  Plot_Set_Dash(0);
}
