// Head plate, ribs and the end plates in the beam in the elevation.

#include <cmath>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Draws the smaller plates at a beam end into the elevation: the head plate of a horizontal frame
// corner, the ribs at the connection, and the pair of bolted plates within the beam of a welded
// vertical corner. Each entry point first checks whether its part belongs to this joint and
// otherwise returns without drawing. They take the beam's corners from the side and build their
// shapes in a point buffer shared with the rest of the sketch. Head plate and bolted plates finish
// with the pen at (0, 2), the ribs with line width class 1.
const double Pi = 3.14159265358979323846;
const double Root_2 = 1.414213562373095;

// The shapes here use points 4 to 11 of the common buffer; points 0 to 3 are not set.
double *const X = Joint_Sketch_X;
double *const Y = Joint_Sketch_Y;

// P4..P7 filled, then outlined with a polyline in the line colour.
void Fill_And_Outline(int color, int fill) {
  // The fill must come first, or it would cover the inner half of the outline. Callers set P4 to
  // P7 beforehand.
  Plot_Sketch_Polygon(4, X + 4, Y + 4, color, fill, -1, -1);
  Plot_Begin_Group();
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Polyline(4, X + 4, Y + 4);
  Plot_End_Group();
}

// A weld triangle given by its right-side angles; on the left side it is
// mirrored about the vertical through its apex.
void Weld_Triangle(double s, double x, double y, double leg, double start, double opening) {
  // The image of the sector's end becomes the new start, so 90° to 180° turns into 0° to 90°.
  if (s < 0.0) start = Pi - start - opening;
  Plot_Sketch_Weld_Triangle(x, y, leg, start, opening, Joint_Sketch_Palette.Joint_Weld_Color, 1,
                            Sketch_Line_Color);
}

void Weld_Symbol(double x, double y, double throat, int direction, double c) {
  Plot_Sketch_Weld_Symbol_Double(x, y, throat, direction, c, -1, 1, Sketch_Line_Color);
}

// The record for an end plate's orientation is not held by the model: end
// plates lie at right angles to the beam.
int End_Plate_At_Right_Angles(const Joint_Sketch_Side *) {
  return 1;
}

// Cut-out of a rib at its corner: its own value, else room for the flange
// weld (the weld's leg a·√2 and half of it again), else none.
double Rib_Cut_Out(double c_r, double a_w, double t_f) {
  // A stored value below 0.1 counts as not given. A throat of 4 then yields 8.49, while a weld
  // that does not fit the flange yields 0.
  if (c_r >= 0.1) return c_r;
  return Sketch_Weld_Fits(a_w, t_f) ? 2.121320343559643 * a_w : 0.0;
}

} // namespace

void Draw_Sketch_Head_Plate(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const Joint_Geometry_Block *g = side->geometry;
  const Connection_Side *cs = side->side;
  const double t_z = g->Head_Plate_Thickness;
  if (!Corner_Joint_Horizontal || side->connection_kind != CONNECTION_END_PLATE || !(t_z > 0.1))
    return;
  const double s = side->s, c = side->c;
  const double cos_b = side->cos_b, sin_b = side->sin_b;
  const double t_fo = cs->Beam.t_fo, t_fu = cs->Beam.t_fu;
  const int effective = g->Head_Plate_Effective, strap = g->Tension_Strap;
  const int right_angle = End_Plate_At_Right_Angles(side);
  const double *P_x = side->Beam_X, *P_y = side->Beam_Y;

  Sketch_Plot_Layer_Pen(side, 0, 2);
  if (right_angle) {
    // P4 and P7 lie on the line through the beam's end corners, P5 and P6 one plate thickness
    // further out, away from the beam.
    Set_Sketch_Point(4, P_x[0], P_y[0] + t_fo);
    Set_Sketch_Point(5, X[4] - s * t_z, Y[4]);
    // P7 has to be set before P6, which is derived from it. A strap ends Strap_Length below P4;
    // otherwise the plate reaches down to the upper face of the lower flange.
    Set_Sketch_Point(7, P_x[1], strap ? Y[4] + g->Strap_Length : P_y[1] - t_fu);
    Set_Sketch_Point(6, X[7] - s * t_z, Y[7]);
  } else {
    Set_Sketch_Point(4, P_x[0] + s * t_fo * sin_b, P_y[0] + t_fo * cos_b);
    Set_Sketch_Point(5, X[4] - s * t_z * cos_b, Y[4] + t_z * sin_b);
    Set_Sketch_Point(7, P_x[1] - s * t_fu * sin_b, P_y[1] - t_fu * cos_b);
    Set_Sketch_Point(6, X[7] - s * t_z * cos_b, Y[7] + t_z * sin_b);
  }
  Fill_And_Outline(Joint_Sketch_Palette.Joint_Flange_Color, Joint_Sketch_Palette.Joint_Flange_Fill);
  // An effective head plate or a strap gets its outline a second time in width class 2. The class
  // goes back to 1 so that later lines are not affected.
  if (effective || strap) {
    Plot_Begin_Group();
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Set_Line_Width_Class(2);
    Plot_Polyline(4, X + 4, Y + 4);
    Plot_Set_Line_Width_Class(1);
    Plot_End_Group();
  }

  // The head plate's own welds (the tension plate's record of the model).
  const double a_1 = g->Tension_Plate_Weld_Flange, a_2 = g->Tension_Plate_Weld_Web;
  if ((effective || strap) && a_1 > 0.1 && Sketch_Weld_Fits(a_1, t_z)) {
    Sketch_Plot_Layer_Pen(side, 1, 1);
    const double phi = right_angle ? Pi / 2.0 : side->alpha_b + Pi / 2.0;
    const int down = s > 0.0 ? 3 : 2, up = s > 0.0 ? 0 : 1;
    // Two right-angled triangles lie diagonally opposite each other at P4, from 90° to 180° and,
    // half a turn back, from -90° to 0°. At a right angle the leg is the throat times √2.
    Weld_Triangle(s, X[4], Y[4], a_1 * Root_2, phi, Pi / 2.0);
    Weld_Triangle(s, X[4], Y[4], a_1 * Root_2, phi - Pi, Pi / 2.0);
    Weld_Symbol(X[4] + s * a_1 / 2.0, Y[4] + a_1 / 2.0, a_1, down, c);
    if (a_2 > 0.1 && Sketch_Weld_Fits(a_2, t_z))
      Weld_Symbol((X[4] + X[7]) / 2.0, (Y[4] + Y[7]) / 2.0, a_2, down, c);
    // A strap ends at its own length and not at the lower flange, so it gets no weld at P7.
    if (!strap) {
      const double phi_7 = right_angle ? Pi : side->alpha_b + Pi;
      Weld_Triangle(s, X[7], Y[7], a_1 * Root_2, phi_7, Pi / 2.0);
      Weld_Triangle(s, X[7], Y[7], a_1 * Root_2, phi_7 + Pi, Pi / 2.0);
      Weld_Symbol(X[7] + s * a_1 / 2.0, Y[7] - a_1 / 2.0, a_1, up, c);
    }
  }

  // Thickness across the plate at 30 % of its length from P4.
  Sketch_Plot_Layer_Pen(side, 2, 0);
  const double L = std::hypot(X[7] - X[4], Y[7] - Y[4]);
  Set_Sketch_Color(Sketch_Line_Color);
  if (right_angle) {
    Plot_Dimension(X[4], Y[4] + 0.3 * L, X[4] - s * t_z, Y[4] + 0.3 * L, 0.1, 2);
  } else if (L > 0.001) {
    const double qx = X[4] + 0.3 * (X[7] - X[4]), qy = Y[4] + 0.3 * (Y[7] - Y[4]);
    Plot_Dimension(qx, qy, qx - s * t_z * cos_b, qy + t_z * sin_b, 0.1, 2);
  }
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

void Draw_Sketch_Ribs(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->rib) return;
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c;
  const double r_2 = cs->Rib_Plate.l;
  // r_2 runs along the face of the joint and r_1 at right angles to it, in both the vertical and
  // the horizontal case. A missing width makes the rib equal-sided.
  const double r_1 = cs->Rib_Plate.b < 0.1 ? r_2 : cs->Rib_Plate.b;
  const double t_r = cs->Rib_Plate.t, a_r = cs->Rib_Weld;
  const int end_plate = side->connection_kind == CONNECTION_END_PLATE;
  const double t_ep = end_plate ? cs->End_Plate.t : 0.0;
  const double c_top = Rib_Cut_Out(cs->Rib_Cut_Out, cs->Weld_Flange_Top.a, cs->Beam.t_fo);
  const double c_bot = Rib_Cut_Out(cs->Rib_Cut_Out, cs->Weld_Flange_Bottom.a, cs->Beam.t_fu);
  // Tested by exclusion: a position that is neither RIB_TOP nor RIB_BOTTOM draws both ribs.
  const int top = side->rib_position != RIB_BOTTOM, bottom = side->rib_position != RIB_TOP;

  Plot_Set_Line_Width_Class(2);
  for (int k = 0; k < 2; ++k) {
    if (k == 0 ? !top : !bottom) continue;
    const double c_r = k == 0 ? c_top : c_bot;
    const double e = k == 0 ? cs->End_Plate_Overhang_Top : cs->End_Plate_Overhang_Bottom;
    int direction;
    if (!side->horizontal) {
      // On the beam's flange at the face, onto the column flange when the
      // end plate does not project there.
      double x = side->Beam_X[k], y = side->Beam_Y[k];
      // An overhang below 0.1 means the end plate stops at the beam's edge, so the rib moves back
      // by the plate thickness to touch the column.
      if (end_plate && e < 0.1) x -= s * t_ep;
      const double v = k == 0 ? -1.0 : 1.0;
      // The rib is a triangle with its inner corner cut off between P4 and P7. With c_r = 0 these
      // two points coincide and the full triangle remains.
      Set_Sketch_Point(4, x, y + v * c_r);
      Set_Sketch_Point(5, x, y + v * r_2);
      Set_Sketch_Point(6, x + s * r_1, y);
      Set_Sketch_Point(7, x + s * c_r, y);
      direction = k == 0 ? (s > 0.0 ? 0 : 1) : (s > 0.0 ? 3 : 2);
    } else {
      // Under the beam against the column's outer faces, pointing away.
      const double L_v = T_Joint_Horizontal && cs->Haunch_Present ? cs->Haunch_Length : 0.0;
      double y = side->y_U;
      // Where the end plate projects, the rib starts below it. In a T joint the haunch length
      // counts as part of the projection.
      if (end_plate && e + L_v > 0.1) y += t_ep;
      // k = 0 is the rib at the far column face and k = 1 the one at the near face; u points away
      // from the column in both cases.
      const double x = k == 0 ? side->x_F - s * side->h_c : side->x_F;
      const double u = k == 0 ? -s : s;
      Set_Sketch_Point(4, x, y + c_r);
      Set_Sketch_Point(5, x, y + r_1);
      Set_Sketch_Point(6, x + u * r_2, y);
      Set_Sketch_Point(7, x + u * c_r, y);
      direction = k == 0 ? (s > 0.0 ? 2 : 3) : (s > 0.0 ? 3 : 2);
    }
    Fill_And_Outline(Joint_Sketch_Palette.Joint_Plate_Color, Joint_Sketch_Palette.Joint_Plate_Fill);
    if (a_r > 0.01 && Sketch_Weld_Fits(a_r, t_r)) {
      Weld_Symbol(X[5], Y[5], a_r, direction, c);
      Weld_Symbol(X[6], Y[6], a_r, direction, c);
    }
  }
  Plot_Set_Line_Width_Class(1);
}

void Draw_Sketch_Beam_End_Plates(Joint_Sketch_Side *side) {
  if (!side || !side->side || !Corner_Joint_Vertical_Welded) return;
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c;
  const double cos_b = side->cos_b, sin_b = side->sin_b, tan_b = side->tan_b;
  const double u_x = s * cos_b, u_y = -sin_b; // along the beam away from the column
  const double n_x = s * sin_b, n_y = cos_b;  // across the beam towards its lower edge
  const double L_p = cs->Haunch_Length;
  const double t_b = cs->Splice_Plate.t, l_b = cs->Splice_Plate.l;
  const double *P_x = side->Beam_X, *P_y = side->Beam_Y;

  Sketch_Plot_Layer_Pen(side, 0, 2);
  // L_p is measured horizontally, so the height changes by L_p * tan_b. P4 and P5 are the lower
  // corners of the first plate, P6 and P7 its upper ones, l_b away across the beam.
  Set_Sketch_Point(4, P_x[1] + s * L_p, P_y[1] - L_p * tan_b);
  Set_Sketch_Point(5, X[4] + t_b * u_x, Y[4] + t_b * u_y);
  Set_Sketch_Point(6, X[5] - l_b * n_x, Y[5] - l_b * n_y);
  Set_Sketch_Point(7, X[6] - t_b * u_x, Y[6] - t_b * u_y);
  if (side->beam_angle && cs->Beam_Angle > 5.0) {
    Set_Sketch_Color(Sketch_Grey);
    const double y = Y[7] - 0.2 * c;
    if (s > 0.0)
      Plot_Dimension(X[7], y, P_x[0], y, 0.1, -2);
    else
      Plot_Dimension(P_x[0], y, X[7], y, 0.1, -2);
  }
  // Both plates: the first on the column side, the second behind it.
  for (int k = 0; k < 2; ++k) {
    // The second plate shares the contact face P5 to P6, stored again as P8 and P11; P9 and P10
    // form its outer face. These points are read again after the loop for the dimension, the bolts
    // and the welds.
    if (k == 1) {
      Set_Sketch_Point(8, X[5], Y[5]);
      Set_Sketch_Point(11, X[6], Y[6]);
      Set_Sketch_Point(9, X[5] + t_b * u_x, Y[5] + t_b * u_y);
      Set_Sketch_Point(10, X[9] - l_b * n_x, Y[9] - l_b * n_y);
    }
    double *px = X + (k == 0 ? 4 : 8), *py = Y + (k == 0 ? 4 : 8);
    Set_Sketch_Color(Joint_Sketch_Palette.Joint_Insert_Color);
    Plot_Set_Fill_Color(Joint_Sketch_Palette.Joint_Insert_Fill);
    Plot_Filled_Polygon(4, px, py);
    Set_Sketch_Color(Sketch_Line_Color);
    // Width class 2 is set once and still applies to the second outline; it is reset after the
    // loop.
    if (k == 0) Plot_Set_Line_Width_Class(2);
    Plot_Polyline(4, px, py);
  }
  Plot_Set_Line_Width_Class(1);

  // Thickness of the second plate, 0.6 c below it.
  const double q_x = X[8] + 0.6 * c * n_x, q_y = Y[8] + 0.6 * c * n_y;
  const double r_x = q_x + t_b * u_x, r_y = q_y + t_b * u_y;
  // The end with the larger x is passed first, whichever side the beam is on.
  if (r_x > q_x)
    Plot_Dimension(r_x, r_y, q_x, q_y, 0.1, -2);
  else
    Plot_Dimension(q_x, q_y, r_x, r_y, 0.1, -2);

  // Bolts through both plates, the head on the side of the larger x.
  Sketch_Plot_Layer_Pen(side, 1, 1);
  // Bolt rows are measured from the plates' upper edge across the beam: an edge distance of 40 and
  // a spacing of 80 give rows at 40 and 120. A spacing up to 0.1 means a single row.
  const double rows[2] = {cs->Splice_Edge_Eo, cs->Splice_Edge_Eo + cs->Splice_Spacing};
  const int row_count = cs->Splice_Spacing > 0.1 ? 2 : 1;
  for (int r = 0; r < row_count; ++r) {
    const double e = rows[r];
    // P10 and P7 are the upper corners of the two outer plate faces. For s > 0 the larger x is at
    // P10, otherwise at P7. The bolt then spans 2 * t_b, the thickness of both plates.
    const double x = s > 0.0 ? X[10] + e * n_x : X[7] + e * n_x;
    const double y = s > 0.0 ? Y[10] + e * n_y : Y[7] + e * n_y;
    Plot_Sketch_Bolt_Elevation_Inclined(
        x, y, 2.0 * t_b, side->bolt_r, side->bolt_head_half, side->bolt_head_height,
        side->bolt_nut_height, side->bolt_head_washer, side->bolt_nut_washer,
        side->bolt_washer_radius, s > 0.0 ? side->alpha_b : -side->alpha_b,
        Joint_Sketch_Palette.Joint_Bolt_Color, Joint_Sketch_Palette.Joint_Bolt_Fill, 1);
  }

  // Welds of the plates to the beam's flanges and web.
  const double a_b = side->alpha_b;
  const double h = cs->Beam.h, t_fo = cs->Beam.t_fo, t_fu = cs->Beam.t_fu;
  const int right = s > 0.0;
  auto triangle = [](double x, double y, double leg, double start) {
    Plot_Sketch_Weld_Triangle(x, y, leg, start, Pi / 2.0, Joint_Sketch_Palette.Joint_Weld_Color, 1,
                              Sketch_Line_Color);
  };
  const double a_1 = cs->Splice_Weld_Top, a_2 = cs->Splice_Weld_Web, a_3 = cs->Splice_Weld_Bottom;
  if (a_1 > 0.001 && Sketch_Weld_Fits(a_1, t_fo)) {
    // The left angles are the right ones mirrored by hand, Pi - start - Pi/2: Pi + a_b becomes
    // -Pi/2 - a_b. The opening is a right angle because the plates stand square to the beam.
    const double s7 = right ? Pi + a_b : -Pi / 2.0 - a_b;
    const double s6 = right ? 3.0 * Pi / 2.0 + a_b : -Pi - a_b;
    triangle(X[7], Y[7], a_1, s7);
    triangle(X[10], Y[10], a_1, s6);
    Weld_Symbol(X[7], Y[7], a_1, 1, c);
    // The pair above, with the throat as its leg, opens down into the flange thickness. This pair
    // sits below the flange as a fillet, hence the leg a_1 * √2.
    triangle(X[7] + t_fo * n_x, Y[7] + t_fo * n_y, a_1 * Root_2, s7);
    triangle(X[10] + t_fo * n_x, Y[10] + t_fo * n_y, a_1 * Root_2, s6);
  }
  if (a_3 > 0.001 && Sketch_Weld_Fits(a_3, t_fu)) {
    // The lower beam edge is found with the beam depth h and not with the plate length l_b, so
    // plates that project below the beam still get their welds at the flange.
    const double b7_x = X[7] + h * n_x, b7_y = Y[7] + h * n_y;
    const double b6_x = X[10] + h * n_x, b6_y = Y[10] + h * n_y;
    const double s7 = right ? Pi / 2.0 + a_b : -a_b;
    const double s6 = right ? a_b : Pi / 2.0 - a_b;
    triangle(b7_x, b7_y, a_3, s7);
    triangle(b6_x, b6_y, a_3, s6);
    Weld_Symbol(b7_x, b7_y, a_3, 2, c);
    // Moved up by t_fu to the inner face of the lower flange; the angles stay the same since both
    // triangles open upwards.
    triangle(b7_x - t_fu * n_x, b7_y - t_fu * n_y, a_3 * Root_2, s7);
    triangle(b6_x - t_fu * n_x, b6_y - t_fu * n_y, a_3 * Root_2, s6);
  }
  if (a_2 > 0.001 && Sketch_Weld_Fits(a_2, cs->Beam.t_w)) {
    const double d = right ? side->l_s : side->l_s / 2.0;
    Weld_Symbol(X[7] + d * n_x, Y[7] + d * n_y, a_2, right ? 2 : 3, c);
  }
  Sketch_Plot_Layer_Pen(side, 0, 2);
}
