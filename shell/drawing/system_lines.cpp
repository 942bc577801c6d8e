// The joint's system lines: the column's and the beam's axes in the system
// line style, and behind a diagonal frame corner the member edges that run
// on behind the joint as dashed lines.
#include <cmath>
#include <initializer_list>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"
#include "zeklib/zekgeom.h"

namespace {

enum { STYLE_SOLID = 0, STYLE_DASHED = 2, STYLE_SYSTEM = 5 };

int R(double x) {
  return Round_To_Int(x);
}

void Black_Line(int x1, int y1, int x2, int y2, int width) {
  pxFgc(UI_Palette.UI_Black);
  pxTkLn(x1, y1, x2, y2, width);
  Drawing_Mark_Line(x1, y1, x2, y2);
  // A wider line is kept by its edges too: it inks half its width either side.
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (width < 2 || length <= 0.0) return;
  const int nx = R(-(y2 - y1) / length * (width / 2)), ny = R((x2 - x1) / length * (width / 2));
  for (int side : {-1, 1})
    Drawing_Mark_Line(x1 + side * nx, y1 + side * ny, x2 + side * nx, y2 + side * ny);
}

// The haunch's slope differs from the beam's.
int Haunch_Differs(const Joint_Drawing_Side_Values &v) {
  return v.haunch && std::sin(v.haunch_angle - v.beam_angle) != 0.0;
}

// Where the end-plate splice of a welded variant-1 corner beam stands, the
// beam axis is built as for a haunch.
int Connection_Element(const Connection_Side *c) {
  return Joint_Drawing.corner_1 && c->Connection_Kind == CONNECTION_WELDED && c->Splice_End_Plate;
}

// Thickness of the separating layer that moves the connection face: only a
// beam splice's end plate with a layer has one.
double Layer_Thickness(const Joint_Geometry_Block *g, const Connection_Side *c) {
  if (g->Configuration != JOINT_BEAM_SPLICE || c->Connection_Kind != CONNECTION_END_PLATE ||
      c->Thermal_Layer < 1)
    return 0.0;
  return c->Thermal_Layer_Plate.t;
}

// A diagonal corner: the column faces below the beam and the beam's edges
// across the column, dashed.
void Draw_Hidden_Edges(const Joint_Drawing_Side_Values &v, const Connection_Side *c) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const double s = J.s, L_b = v.L_d;
  const int d_x = v.d_x, x_R = v.x_R, y_T = v.y_T;
  const int x_far = x_R - d_x * Drawing_Px(J.h_c), y_end = J.y1 - 10;
  const int y_D = y_T + Drawing_Px(Joint_Sketch_Cut_Profile(*c).h);
  const int y_V = y_T + Drawing_Px(Calc_Member_Vertical_Depth(c));
  const int rise = R(s * L_b * v.tan_b);
  pxSLn(STYLE_DASHED);
  Black_Line(x_R, y_D, x_R, y_end, 1);
  // The far face runs up to the mitre, which an upright mitre never meets.
  const double th = c->Connection_Angle * Drawing_Deg;
  if (std::fabs(std::cos(th)) >= Drawing_Smallest_Divisor)
    Black_Line(x_far, y_end, x_far, y_D - R(std::tan(th) * s * J.h_c), 1);
  Black_Line(x_far, y_T + R(s * J.h_c * v.tan_b), x_R + d_x * Drawing_Px(L_b), y_T - rise, 1);
  Black_Line(x_R, y_V, x_R + d_x * Drawing_Px(L_b), y_V - rise, 1);
  pxSLn(STYLE_SOLID);
}

// The column axis; in a variant-2 corner with a differing haunch also the
// haunch's construction line to where it meets the beam axis. K receives
// that meeting point; returns 1 when it exists.
int Draw_Column_Axis(int k, const Joint_Drawing_Side_Values &v, const Connection_Side *c, int *K_x,
                     int *K_y) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const double s = J.s, c_c = g->Column.Profile.z_s, h_c = J.h_c;
  const int d_x = v.d_x;
  const int kind = c->Connection_Kind;
  if (g->Sides == SIDES_BOTH && Joint_Drawing_Sides == SIDES_BOTH) {
    // One pass draws the axis: the pass of the beam whose axis lies lower.
    const double d_a = Calc_Beam_Axis_Offset(g);
    if (k == 0 && d_a <= -0.001) return 0;
    if (k == 1 && d_a >= -0.001) return 0;
  }
  const int x_c = k == 0 ? v.x_R - Drawing_Px(h_c - c_c) : v.x_R + Drawing_Px(c_c);
  const int beam_to_column = g->Configuration == JOINT_BEAM_TO_COLUMN;
  const int corner_haunch = J.corner_2 && Haunch_Differs(v);
  int y_top;
  if (beam_to_column && c->Edge_E1_Column > 0.1) {
    y_top = v.y_T - Drawing_Px(c->Edge_E1_Column);
    if (kind >= CONNECTION_END_PLATE) {
      y_top += Drawing_Px(c->Edge_Eo);
      if (kind == CONNECTION_END_PLATE && c->End_Plate_Overhang_Top > 0.1)
        y_top -= Drawing_Px(c->End_Plate_Overhang_Top);
      else if (kind == CONNECTION_FLANGE_ANGLES)
        y_top -= Drawing_Px(c->Angle.h);
    }
  } else if (beam_to_column) {
    y_top = J.y0 + 10;
  } else if (corner_haunch) {
    const double offset = kind == CONNECTION_END_PLATE ? c->End_Plate.t : 0.0;
    y_top = v.y_T + Drawing_Px(Calc_Beam_Cut_Depth(c, offset));
  } else {
    const double cc = k == 0 ? h_c - c_c : c_c;
    y_top = v.y_T + R(s * v.centroid_depth) + R(s * cc * v.tan_axis);
    if ((J.corner_1 || J.t_joint_1) && kind == CONNECTION_END_PLATE)
      y_top += R(s * c->End_Plate.t * v.tan_axis);
  }
  pxSLn(STYLE_SYSTEM);
  Black_Line(x_c, y_top, x_c, J.y1 - 10, 2);
  if (!corner_haunch) return 0;
  // The haunch's line and the beam axis; parallel lines, or directions that
  // round to nothing at a tiny scale, have no meeting point to draw to. The
  // haunch's line leans towards the side's own beam.
  const double u_x = d_x * R(std::tan((90.0 * Drawing_Deg - v.haunch_angle) / 2.0) * 100.0 * s),
               u_y = -R(100.0 * s);
  const double a_y = v.y_T + R(s * v.centroid_depth) + R(s * (h_c - c_c) * v.tan_b);
  const double b_x = R(100.0 * s), b_y = -d_x * R(100.0 * s * v.tan_b);
  double m_x = 0.0, m_y = 0.0;
  if (Intersect_Lines(x_c, y_top, x_c + u_x, y_top + u_y, x_c, a_y, x_c + b_x, a_y + b_y, &m_x,
                      &m_y) != 0)
    return 0;
  *K_x = R(m_x);
  *K_y = R(m_y);
  Black_Line(x_c, y_top, *K_x, *K_y, 2);
  return 1;
}

// The axis of the beam drawn from the reference line x_R towards d_x with
// side data c: connection face A, point B beyond the connection, the far
// point P_0 (with a haunch the kink and the construction line to the
// connection face), and the near point P_1 on the column axis.
void Draw_Beam_Axis(int k, const Joint_Drawing_Side_Values &v, const Connection_Side *c, int d_x,
                    int x_R, int corner_K, int K_x0, int K_y0) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const double s = J.s, h_c = J.h_c, c_c = J.has_column ? g->Column.Profile.z_s : 0.0;
  const double tb = v.tan_axis, L_b = v.L_d, half_L_b = v.band;
  const double L_v = c->Haunch_Length, h_b = c->Beam.h, c_b = c->Beam.z_s;
  const int kind = c->Connection_Kind;
  const int bracket = g->Reserved_Geometry_Word != 0, element = Connection_Element(c);
  const int differs = Haunch_Differs(v);
  const double t_p = c->End_Plate.t;
  int A_x = x_R + d_x * R(0.5 * s * Layer_Thickness(g, c));
  int A_y = v.y_T + R(s * v.centroid_depth);
  if (J.cover_splice) {
    const Cover_Splice_Values &cv = J.cover;
    A_y = v.y_T + Drawing_Px(Get_Beam_Centroid_Depth(c, 0)) + Drawing_Px(v.end_plate_rise);
    if (cv.t_1 >= 0.1)
      A_y += Drawing_Px(cv.t_1) +
             (d_x > 0 ? Drawing_Px(std::fmax(cv.u_1o, 0.0)) : -Drawing_Px(std::fmin(cv.u_1o, 0.0)));
    else
      A_y += Drawing_Px(cv.v_1);
  }
  int B_x = A_x, B_y = A_y;
  if (g->Configuration == JOINT_BEAM_TO_COLUMN || g->Configuration == JOINT_BEAM_SPLICE ||
      J.corner_1 || J.t_joint_1) {
    // A cover-plate splice's second beam keeps its side record's other
    // connection values, which do not apply.
    if (J.cover_splice) {
      B_x = A_x + d_x * Drawing_Px(J.cover.a_z / 2.0), B_y = A_y;
    } else if (kind == CONNECTION_END_PLATE) {
      A_y += Drawing_Px(t_p * tb);
      B_x = A_x + d_x * Drawing_Px(t_p), B_y = A_y;
    } else if (kind == CONNECTION_FLANGE_ANGLES) {
      // The beam starts past the gap between the angles' column leg and it.
      B_x = A_x + d_x * Drawing_Px(c->Angle_Gap), B_y = A_y;
    }
  }
  int P0_x, P0_y;
  pxSLn(STYLE_SYSTEM);
  if (!differs && !bracket && !element) {
    P0_x = B_x + d_x * Drawing_Px(L_b), P0_y = B_y - R(s * L_b * tb);
  } else if (c->Haunch_Both_Sides) {
    P0_x = B_x + d_x * R(s * (half_L_b + L_v)), P0_y = B_y;
  } else {
    const double ab = v.beam_angle, av = v.haunch_angle, tab = v.tan_b;
    const double q = std::cos((av - ab) / 2.0);
    const double kk = std::fabs(q) < Drawing_Smallest_Divisor
                          ? L_v
                          : L_v - (h_b - c_b) * std::sin((ab + av) / 2.0) / q;
    const double reach = L_v - (h_b - c_b) * v.sin_b;
    int K_x = B_x + d_x * R(s * kk), K_y = B_y - R(s * kk * tb);
    int F_x, F_y, kink = 1;
    if (J.corner_2) {
      kink = corner_K;
      K_x = K_x0, K_y = K_y0;
      F_x = A_x + d_x * Drawing_Px(L_v), F_y = A_y - R(s * L_v * tab);
    } else {
      F_x = K_x + d_x * (R(s * reach) - R(s * kk));
      F_y = K_y + R(s * kk * tab) - R(s * reach * tab);
      if (!bracket && !element) {
        const double e = (h_b - c_b) * v.sin_b;
        F_x += d_x * R(s * e);
        F_y -= R(s * e * tb);
      }
    }
    F_x += d_x * R(s * half_L_b);
    F_y -= R(s * half_L_b * tab);
    P0_x = K_x, P0_y = K_y;
    const int G_x = B_x;
    const int G_y = B_y + (std::fabs(v.cos_b) < Drawing_Smallest_Divisor
                               ? 0
                               : R(s * c_b / v.cos_b) - R(s * v.centroid_depth));
    if (J.corner_2) {
      // The side's system point at the connection face stands at G.
      Joint_Drawing_Side_Values &handed = Joint_Drawing.side[k];
      handed.face_point_set = 1, handed.face_point_x = G_x, handed.face_point_y = G_y;
    }
    if (kink) {
      pxFgc(UI_Palette.UI_Grey);
      pxTkLn(K_x, K_y, G_x, G_y, 1);
      Drawing_Mark_Line(K_x, K_y, G_x, G_y);
      if (d_x * (F_x - K_x) > 0.1) Black_Line(F_x, F_y, K_x, K_y, 2);
    }
  }
  if (!(J.corner_2 && differs)) {
    int P1_x = A_x, P1_y = A_y;
    if (J.t_joint_2) {
      P1_x = A_x - d_x * (Drawing_Px(h_c) + Drawing_Px(L_b));
      P1_y = A_y + R(s * h_c * tb) + R(s * L_b * tb);
    } else if (k == 0 && J.has_column) {
      P1_x = A_x - Drawing_Px(h_c - c_c), P1_y = A_y + R(s * (h_c - c_c) * tb);
    } else if (k == 1 && J.has_column) {
      P1_x = A_x + Drawing_Px(c_c), P1_y = A_y + R(s * c_c * tb);
    }
    Black_Line(P1_x, P1_y, P0_x, P0_y, 2);
  }
  pxSLn(STYLE_SOLID);
}

} // namespace

void Draw_System_Lines(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side *c = &g->Side[k];
  if (J.corner_3) Draw_Hidden_Edges(v, c);
  int K_x = 0, K_y = 0, corner_K = 0;
  if (J.has_column) corner_K = Draw_Column_Axis(k, v, c, &K_x, &K_y);
  if (g->Configuration == JOINT_BEAM_SPLICE) {
    // The right side's pass draws both beams of a splice.
    for (int e = 0; e < SIDE_COUNT; ++e) {
      const Joint_Drawing_Beam_End &b = J.end[e];
      if (b.drawn && b.side) Draw_Beam_Axis(k, v, b.side, b.d_x, b.x_R, 0, 0, 0);
    }
  } else {
    Draw_Beam_Axis(k, v, c, v.d_x, v.x_R, corner_K, K_x, K_y);
  }
  pxSLn(STYLE_SOLID);
}
