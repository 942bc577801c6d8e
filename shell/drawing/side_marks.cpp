// The side pass's last marks: the beam-angle mark of an inclined beam, the
// dimensions of a side bolted with flange angles and of a welded side, and
// the system points where the beam's system line meets the connection face
// and the column's system line.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const char Alpha_B[] = {LF_ALPHA, 'b', 0};
const char Alpha_V[] = {LF_ALPHA, 'v', 0};
// A small disc of 5 x 5 pixels.
const unsigned char Dot[8] = {0x70, 0xF8, 0xF8, 0xF8, 0x70, 0, 0, 0};

int R(double x) {
  return Round_To_Int(x);
}
int Px(double length) {
  return Drawing_Px(length);
}

void Line(int x1, int y1, int x2, int y2) {
  pxTkLn(x1, y1, x2, y2, 1);
  Drawing_Mark_Line(x1, y1, x2, y2);
}

// A vertical dimension at x from y1 to y2 with extension lines across it,
// label right of the middle.
void Vertical_Dimension(int x, int y1, int y2, const char *label) {
  if (!Screen_Dimension_Has_Length(x, y1, x, y2)) return;
  pxTkLn(x - 10, y1, x + 10, y1, 1);
  pxTkLn(x - 10, y2, x + 10, y2, 1);
  Drawing_Chain_Dimension(x, y1, x, y2, label, 1, DIMENSION_LABEL_BESIDE);
  Drawing_Mark_Line(x - 10, y1, x + 10, y1);
  Drawing_Mark_Line(x - 10, y2, x + 10, y2);
}

// A horizontal dimension at y from x1 to x2 with extension lines from
// y_from to y_to, label above.
void Horizontal_Dimension(int x1, int x2, int y, int y_from, int y_to, const char *label) {
  if (!Screen_Dimension_Has_Length(x1, y, x2, y)) return;
  pxTkLn(x1, y_from, x1, y_to, 1);
  pxTkLn(x2, y_from, x2, y_to, 1);
  Drawing_Chain_Dimension(x1, y, x2, y, label, 0, DIMENSION_LABEL_BESIDE);
  Drawing_Mark_Line(x1, y_from, x1, y_to);
  Drawing_Mark_Line(x2, y_from, x2, y_to);
}

// The haunch's slope differs from the beam's.
int Haunch_Differs(const Joint_Drawing_Side_Values &v) {
  return v.haunch && std::sin(v.haunch_angle - v.beam_angle) != 0.0;
}

const Profile_Record &Section(const Connection_Side &c) {
  return c.Connection_Section.type ? c.Connection_Section : c.Beam;
}

// The beam-angle mark: a short horizontal from (x_0, y_0) with the angle's
// label above it for a rising beam, below for a falling one; shift moves a
// rising label further left.
void Beam_Angle_Mark(const Joint_Drawing_Side_Values &v, const Connection_Side &c, int x_0,
                     int shift) {
  const double a_b = v.beam_angle / Drawing_Deg;
  if (!v.inclined || std::fabs(a_b) <= 0.1) return;
  const int d_x = v.d_x;
  const int y_0 = a_b > 0.1 ? v.y_T + Px(Section(c).t_fo) : v.y_T;
  Line(x_0, y_0, x_0 + 20 * d_x, y_0);
  Drawing_Label l = Drawing_Fixed_Label(Alpha_B, DRAWING_TEXT_PLAIN, UI_Palette.UI_Black);
  pxSFnt(ZEK_FONT_NORMAL);
  const Screen_Label_Mark box = Screen_Label_Box(Alpha_B, 0, 0);
  l.box_x1 = box.x1, l.box_y1 = box.y1, l.box_x2 = box.x2, l.box_y2 = box.y2 - 1;
  l.place_x[0] = a_b > 0.1 ? x_0 + 22 * d_x - shift : x_0 + 22 * d_x;
  l.place_y[0] = a_b > 0.1 ? y_0 - 2 : y_0 + 2;
  l.place_count = 1;
  Drawing_Fixed_Text(l);
}

void Flange_Angle_Dimensions(int k, const Joint_Drawing_Side_Values &v, const Connection_Side &c) {
  const int d_x = v.d_x, x_R = v.x_R, y_T = v.y_T;
  const double l_1 = c.Angle.h, t_1 = c.Angle.t_w, b_2 = c.Angle.b_fo, t_2 = c.Angle.t_fo;
  const double e_1 = c.Edge_E1_Column, e_o = c.Edge_Eo, g_a = c.Angle_Gap;
  const double e_t = c.Flange_Row_Edge, p_t = c.Flange_Row_Spacing;
  // Beyond the column leg and the heads of its bolt.
  int x_A = x_R + d_x * (Px(t_2) + Px(c.Bolt.t_k) + 40);
  const int Y_0 = y_T - Px(b_2); // upper end of the column leg
  if (e_1 > 0.1) {
    const int Y_1 = Y_0 + Px(e_o) - Px(e_1);
    Vertical_Dimension(x_A, Y_1, Y_1 + Px(e_1), "e'1");
    x_A += 30;
  }
  Vertical_Dimension(x_A, Y_0, Y_0 + Px(e_o), "eo");
  // Gauge and flange-leg bolts under the lower angle.
  const int Y_g = y_T + Px(Section(c).h) + Px(b_2);
  Horizontal_Dimension(x_R, x_R + d_x * Px(g_a), Y_g + 20, Y_g + 10, Y_g + 30, nullptr);
  Drawing_Text(x_R + d_x * (Px(g_a) + 5), Y_g + 18, "ga");
  if (c.Flange_Rows >= 1) {
    const int x_e = x_R + d_x * (Px(l_1) - Px(e_t)); // the outermost bolt
    // Only the spacing next to the outermost bolt, whatever the count.
    if (c.Flange_Rows >= 2) {
      const int x_p = x_e - d_x * Px(p_t);
      Horizontal_Dimension(x_p, x_p + d_x * Px(p_t), Y_g, Y_g - 10, Y_g + 10, "pt");
    }
    Horizontal_Dimension(x_e, x_e + d_x * Px(e_t), Y_g, Y_g - 10, Y_g + 10, "et");
  }
  // Captions of the legs with pointers 10 px out and 15 px up.
  const int x_2 = x_R + d_x * Px(t_2), y_2 = Y_0;
  Line(x_2, y_2, x_2 + 10 * d_x, y_2 - 15);
  Drawing_Text(k == 0 ? x_2 + 10 : x_2 - 70, y_2 - 17, "Schenkel 2");
  const int x_1 = x_R + d_x * Px(l_1), y_1 = y_T - Px(t_1);
  Line(x_1, y_1, x_1 + 10 * d_x, y_1 - 15);
  Drawing_Text(k == 0 ? x_1 - 10 : x_1 - 50, y_1 - 17, "Schenkel 1");
}

void Welded_Dimensions(const Joint_Drawing_Side_Values &v, const Connection_Side &c) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const double s = J.s, L_v = c.Haunch_Length, h = Section(c).h;
  const int d_x = v.d_x, x_R = v.x_R, y_T = v.y_T;
  if (Haunch_Differs(v) && L_v > 0.1) {
    const double h_v =
        Calc_Haunch_Depth(L_v, v.beam_angle / Drawing_Deg, v.haunch_angle / Drawing_Deg);
    int Y_L = y_T + Px(h) + 20;
    if (J.corner_2 || J.t_joint_2) Y_L += Px(h_v);
    Horizontal_Dimension(x_R, x_R + d_x * Px(L_v), Y_L, Y_L - 10, Y_L + 10, "Lv");
    // The haunch-angle mark at 0.3 of the haunch's length.
    const int x_m = x_R + d_x * R(0.3 * s * L_v);
    const int y_m = Y_L - 20 - R(0.3 * s * L_v * v.tan_v);
    Line(x_m, y_m, x_m + 20 * d_x, y_m);
    Drawing_Angle_Label(x_m, y_m, d_x, Alpha_V);
    const int x_h = x_R + d_x * Px(L_v) + 20 * d_x;
    Vertical_Dimension(x_h, Y_L - 20, Y_L - 20 - Px(h_v), "hv");
  }
  Beam_Angle_Mark(v, c, x_R, 0);
  // The tension plate at the column's far face of a variant-2 corner.
  const double t_z = v.tension_present ? v.tension_plate.t : 0.0;
  if (J.corner_2 && t_z > 0.1) {
    const int x_z = x_R - d_x * Px(J.h_c);
    const int y_z = y_T + R(s * J.h_c * v.tan_b) + R(0.5 * s * h);
    Horizontal_Dimension(x_z, x_z + d_x * Px(t_z), y_z, y_z - 10, y_z + 10, "tz");
  }
}

void Dot_At(int x, int y) {
  pxMask(x - 2, y - 2, x + 2, y + 2, Dot, 1);
}

// The system points: blue where the beam's system line meets the connection
// face (and the column's system line at the stiffener levels), red at the node.
void System_Points(int k, const Joint_Drawing_Side_Values &v, const Connection_Side &c) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const double s = J.s, tb = v.tan_b, tau = v.tan_axis;
  const int d_x = v.d_x, x_R = v.x_R, y_T = v.y_T;
  const int kind = c.Connection_Kind;
  const double c_c = J.has_column ? g->Column.Profile.z_s : 0.0;
  int P_x = x_R, P_y = y_T + Px(v.centroid_depth);
  if (J.cover_splice) {
    const Cover_Splice_Values &cv = J.cover;
    if (cv.t_1 > 0.001) {
      P_y += Px(cv.t_1);
      if (cv.u_1o < -0.001) P_y += R(-s * cv.u_1o);
    }
    P_y += Px(cv.v_1);
  }
  const int plain = J.has_column && !J.corner_2 && !J.t_joint_2 && !J.corner_3;
  const int end_plate_drop = plain && kind == CONNECTION_END_PLATE ? Px(c.End_Plate.t * tau) : 0;
  // Blue.
  pxFgc(UI_Palette.UI_Blue);
  const int variant_2 = J.corner_2 || J.t_joint_2;
  if (!J.has_column || J.corner_3) {
    Dot_At(P_x, P_y);
  } else if (J.corner_2 && Haunch_Differs(v) && v.face_point_set) {
    // The system lines' point G: the beam's own centroid line at the
    // connection face, where the haunch's system line kinks off.
    Dot_At(v.face_point_x, v.face_point_y);
  } else if (variant_2) {
    // On the centre line of the column flange under the beam; mirrored on
    // the left side, where the flange at the face is the profile's top one.
    const double t_near = k == 0 ? J.t_u : J.t_o, t_far = k == 0 ? J.t_o : J.t_u;
    int D = 0, drop = 0;
    if (J.t_joint_2) {
      const double e = (c.Beam.h - c.Beam.z_s) * v.sin_b;
      D = R(s * e), drop = R(s * e * tb);
    }
    Dot_At(P_x - d_x * (Px(t_near / 2.0) + D), P_y + R(0.5 * s * t_near * tb) + drop);
    if (J.t_joint_2)
      Dot_At(x_R - d_x * (Px(J.h_c) - Px(t_far / 2.0) + D),
             P_y + Px(J.h_c * tb) - R(0.5 * s * t_far * tb) + drop);
  } else {
    const double a = kind == CONNECTION_FLANGE_ANGLES ? c.Angle_Gap : c.End_Plate.t;
    const int shifted = kind == CONNECTION_END_PLATE || kind == CONNECTION_FLANGE_ANGLES;
    Dot_At(P_x, P_y + (shifted ? Px(a * tau) : 0));
  }
  const int beam_to_column = g->Configuration == JOINT_BEAM_TO_COLUMN;
  const int x_c = k == 0 ? x_R - Px(J.h_c) + Px(c_c) : x_R + Px(c_c);
  if (beam_to_column || J.t_joint_1) {
    const double d = k == 1 ? g->Beam_Top_Offset : 0.0;
    const double y_st = g->Column.Upper_Stiffener_Line - d, d_st = g->Column.Stiffener_Distance;
    Dot_At(x_c, y_T + Px(y_st + d_st));
    if (beam_to_column) Dot_At(x_c, y_T + Px(y_st));
  }
  // Red: the node on the column's system line.
  pxFgc(UI_Palette.UI_Red);
  if (J.corner_2 && Haunch_Differs(v)) {
    // The haunch's system line leaves the column's at the beam's depth in
    // the vertical cut there, as the system lines draw it.
    const double offset = kind == CONNECTION_END_PLATE ? c.End_Plate.t : 0.0;
    Dot_At(x_c, y_T + Px(Calc_Beam_Cut_Depth(&c, offset)));
  } else {
    const double dist = k == 0 ? J.h_c - c_c : c_c;
    const double run = J.has_column ? dist : 0.0;
    Dot_At(P_x - d_x * Px(run), P_y + end_plate_drop + Px(run * tau));
  }
}

} // namespace

void Draw_Side_Marks(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!g || k < 0 || k >= SIDE_COUNT) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side &c = g->Side[k];
  pxFgc(UI_Palette.UI_Black);
  pxSLn(ZEK_LINE_SOLID);
  switch (c.Connection_Kind) {
  case CONNECTION_END_PLATE:
    Beam_Angle_Mark(v, c, J.corner_2 || J.t_joint_2 ? v.x_R : End_Plate_Outer_Face(k),
                    k == 1 ? 13 : 0);
    break;
  case CONNECTION_FLANGE_ANGLES:
    if (c.Angle.type == PROFILE_TYPE_ANGLE) Flange_Angle_Dimensions(k, v, c);
    break;
  case CONNECTION_WELDED:
    Welded_Dimensions(v, c);
    break;
  default:
    break;
  }
  System_Points(k, v, c);
  pxFgc(UI_Palette.UI_Black);
}
