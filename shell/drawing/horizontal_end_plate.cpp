// The horizontal end plate of variant-2 frame corners and T-joints: the beam
// rests with its bottom flange on the plate over the column head; the plate,
// the face labels, its welds to the column flanges (or to the haunches of a
// haunched T-joint), the separating plate and the bolt rows with numbers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const double Pi = 3.14159265358979323846;

int P(double length) {
  return Drawing_Px(length);
}

// The welds between the column flanges and the plate's underside; the
// flange thicknesses are those the column elevation draws at each face. A
// throat below 0.1 mm is no weld, one of the flange's thickness a
// full-penetration weld.
void Column_Flange_Welds(const Joint_Drawing_Side_Values &v, const Connection_Side *c, int k,
                         int C_x, int C_y, int B_y, double h_pu) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const double h_po = c->End_Plate_Overhang_Top;
  const double al = v.beam_angle, ca = v.cos_b, sa = v.sin_b, ta = v.tan_b;
  const double a_o = c->Weld_Flange_Top.a, a_u = c->Weld_Flange_Bottom.a;
  const double t_far = k == 0 ? J.t_o : J.t_u, t_near = k == 0 ? J.t_u : J.t_o;
  const int d_x = v.d_x;
  const int x_f = C_x + d_x * P(h_po * ca), y_f = C_y - P(h_po * sa);
  const int x_n = v.x_R, y_n = B_y + P(h_pu * sa);
  if (a_o >= 0.1 && a_o <= t_far - 0.001) {
    Draw_Drawing_Weld(d_x, x_f, y_f, a_o, Pi + al, Pi / 2 - al);
    Draw_Drawing_Weld(d_x, x_f + d_x * P(t_far), y_f - P(t_far * ta), a_o, 1.5 * Pi, Pi / 2 + al);
  }
  if (a_u >= 0.1 && a_u <= t_near - 0.001) {
    Draw_Drawing_Weld(d_x, x_n, y_n, a_u, 1.5 * Pi, Pi / 2 + al);
    Draw_Drawing_Weld(d_x, x_n - d_x * P(t_near), y_n + P(t_near * ta), a_u, Pi + al, Pi / 2 - al);
  }
}

// A haunched T-joint: the welds at the outer ends of the two haunches under
// the plate. A haunch at 0° has no flange end to weld and draws none.
void Haunch_End_Welds(const Joint_Drawing_Side_Values &v, const Connection_Side *c) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const double a_v = c->Haunch_Angle * Drawing_Deg, t_fv = c->Haunch_Flange_Thickness;
  const double L_v = c->Haunch_Length;
  const double sv = std::sin(a_v);
  if (std::fabs(sv) < Drawing_Smallest_Divisor) return;
  const double a_o = c->Weld_Flange_Top.a, a_u = c->Weld_Flange_Bottom.a;
  const int d_x = v.d_x, x_R = v.x_R;
  const int y_b = v.y_T + P(c->Beam.h) + P(c->End_Plate.t);
  const int x_f = x_R - d_x * (P(J.h_c) + P(L_v)), kk = P(t_fv / sv);
  if (a_o >= 0.1 && a_o <= t_fv - 0.001) {
    Draw_Drawing_Weld(d_x, x_f, y_b, a_o, 0.0, -a_v);
    Draw_Drawing_Weld(d_x, x_f + d_x * kk, y_b, a_o, 0.0, -a_v);
  }
  if (a_u >= 0.1 && a_u <= t_fv - 0.001) {
    Draw_Drawing_Weld(d_x, x_R + d_x * P(L_v), y_b, a_u, Pi, a_v);
    Draw_Drawing_Weld(d_x, x_R + d_x * (P(L_v) - kk), y_b, a_u, Pi, a_v);
  }
}

// The bolts through the plate and the beam's bottom flange, one per row,
// perpendicular to the beam, with the backing pieces on the flange.
void Bolt_Rows(const Joint_Drawing_Side_Values &v, const Connection_Side *c, double h_po,
               double h_a, double al) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const double s = J.s, ca = std::cos(al), sa = std::sin(al), ta = std::tan(al);
  const double t_p = c->End_Plate.t, e_o = c->Edge_Eo, t_fu = c->Beam.t_fu;
  const double t_b = c->Filler_Plate_Present ? c->Filler_Plate.t : 0.0, l_b = c->Filler_Plate.l;
  const int d_x = v.d_x;
  int x = v.x_R - d_x * (P(J.h_c) + P(h_po * ca) - P(e_o * ca) + P(t_fu * sa) + P(t_p * sa));
  const int T =
      Trunc_To_Pixel(v.y_T + P(h_po * sa) + P(h_a) + P(J.h_c) * ta - P(e_o * sa) - P(t_fu * ca));
  int y = T + P(t_p / ca) - P(t_p * ca);
  const int L = P(t_p + t_fu + t_b);
  const double theta = d_x * al + Pi / 2;
  const int *b = v.bolt_px;
  const double h = c->Bolt.t_p, kb = c->Bolt.t_k;
  // The first row is drawn whatever the count; the arrays hold 20 rows.
  int n = c->Row_Count < 1 ? 1 : c->Row_Count;
  if (n > JOINT_MAX_ROWS) n = JOINT_MAX_ROWS;
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      const double p = c->Row_Spacing[i - 1];
      x += d_x * P(p * ca);
      y -= P(p * sa);
    }
    if (!Row_Active(c, i)) continue;
    int bx = x, by = y;
    if (t_b > 0.1) {
      Draw_Screen_Rotated_Rectangle(x - d_x * Round_To_Int(s * t_b / 2 * sa),
                                    y - Round_To_Int(s * t_b / 2 * ca), P(l_b), P(t_b), d_x * al,
                                    UI_Palette.UI_Light_Grey, 1, UI_Palette.UI_Dark_Grey);
      bx -= d_x * P(t_b * sa);
      by -= P(t_b * ca);
    }
    Draw_Screen_Bolt_Elevation_Inclined(bx, by, L, b[0], b[1], b[2], b[3], b[4], b[5], b[6], theta,
                                        UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
    Drawing_Mark_Inclined_Bolt(bx, by, L, b, theta);
    const int head = Drawing_Bolt_Head_Reach(b);
    if (i < 9) {
      // The number hangs from its place above the head (its digits ink the
      // 10 rows from 2 below it): 2 clear rows beyond a head that reaches it.
      int ox = P(h * sa) + P(kb * sa) + 12 * Round_To_Int(s * sa);
      int oy = P(h * ca) + P(kb * ca) + 12 * Round_To_Int(s * ca);
      const int reach = head + 2 + 10 + 2, along = Round_To_Int(std::hypot(ox, oy));
      if (along < reach)
        ox += Round_To_Int((reach - along) * sa), oy += Round_To_Int((reach - along) * ca);
      // Where that meets something drawn, up to 8 px further above the
      // head, or beside it on the other side of the axis; set when the
      // drawing is done.
      const int w = 7 * (i + 1 < 10 ? 1 : 2);
      char text[12];
      std::snprintf(text, sizeof text, "%d", i + 1);
      Drawing_Label l = Drawing_Fixed_Label(text, DRAWING_TEXT_ROTATED, UI_Palette.UI_Green);
      l.style = 34;
      const Screen_Label_Mark box = Screen_Label_Box(text, -w, 12);
      l.box_x1 = box.x1, l.box_y1 = box.y1, l.box_x2 = box.x2, l.box_y2 = box.y2 - 1;
      const int nx = bx - d_x * ox, ny = by - oy;
      const int places[5][2] = {
          {nx, ny}, {nx, ny - 4}, {nx, ny - 8}, {nx + w + 4, ny}, {nx + w + 4, ny - 4}};
      for (const auto &p : places)
        l.place_x[l.place_count] = p[0], l.place_y[l.place_count++] = p[1];
      Drawing_Fixed_Text(l);
    }
  }
}
} // namespace

void Draw_Separating_Plate(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Connection_Side *c = &g->Side[k];
  const Joint_Drawing_Side_Values &v = J.side[k];
  const int layer = g->Configuration == JOINT_BEAM_SPLICE &&
                    c->Connection_Kind == CONNECTION_END_PLATE && c->Thermal_Layer >= 1;
  const double t = layer ? c->Thermal_Layer_Plate.t : g->Intermediate_Plate.t;
  if (t <= 0.1) return;
  const int half = Round_To_Int(J.s * t / 2);
  const int y_e = v.y_T - P(c->End_Plate_Overhang_Top) + P(c->Thermal_Layer_Edge);
  Drawing_Mark_Rect(v.x_R - half, y_e, v.x_R + half, y_e + P(c->Thermal_Layer_Plate.l));
  Draw_Screen_Rectangle(v.x_R - half, y_e, v.x_R + half, y_e + P(c->Thermal_Layer_Plate.l),
                        UI_Palette.UI_Peach, 1, UI_Palette.UI_Black);
}

void Draw_Horizontal_End_Plate(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!(J.corner_2 || J.t_joint_2) || !J.has_column) return;
  const Connection_Side *c = &g->Side[k];
  if (c->Connection_Kind != CONNECTION_END_PLATE) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const int haunched_tee = J.t_joint_2 && c->Haunch_Present;
  const double L_v = haunched_tee ? c->Haunch_Length : 0.0;
  // The beam of a haunched T-joint lies horizontal.
  const double al = haunched_tee ? 0.0 : v.beam_angle;
  const double ca = std::cos(al), sa = std::sin(al);
  // A haunched corner's plate is L_v longer (horizontally): that length runs
  // on under the haunch beyond the near face, so the far end and the rows
  // keep their place h_po beyond the far face.
  const double L_n = J.corner_2 && c->Haunch_Present && std::fabs(ca) >= Drawing_Smallest_Divisor
                         ? c->Haunch_Length / ca
                         : 0.0;
  const double h_po = c->End_Plate_Overhang_Top + L_v,
               h_pu = c->End_Plate_Overhang_Bottom + L_v + L_n;
  const double h_a = haunched_tee ? c->Beam.h : Joint_Sketch_Cut_Profile(*c).h;
  const double t_p = c->End_Plate.t, l_p = c->End_Plate.l;
  const int d_x = v.d_x, x_R = v.x_R;
  // 1. The plate under the beam: A, B at its near end, C, D at the far end.
  const int y_B = v.y_T + P(h_a) + P(t_p / ca) - P(h_pu * sa);
  const int B_x = x_R + d_x * P(h_pu * ca);
  const int A_x = B_x - d_x * P(t_p * sa), A_y = y_B - P(t_p);
  const int C_x = B_x - d_x * P(l_p * ca), C_y = y_B + P(l_p * sa);
  const int D_x = A_x - d_x * P(l_p * ca), D_y = A_y + P(l_p * sa);
  int X[4] = {A_x, B_x, C_x, D_x}, Y[4] = {A_y, y_B, C_y, D_y};
  Drawing_Fill(4, X, Y, UI_Palette.UI_Grey_Blue);
  for (int i = 0; i < 4; ++i) Drawing_Line(X[i], Y[i], X[(i + 1) % 4], Y[(i + 1) % 4]);
  // 2. The column's faces: "oben" at the far face, "unten" at the near face
  // (x_R), each outside the column.
  const int x_far = x_R - d_x * P(J.h_c), y_l = J.y1 - 4;
  const int blue = UI_Palette.UI_Blue;
  // At their places, set with the row numbers: marks the chains keep clear of.
  const auto face = [blue](int x, int y, const char *text, int right) {
    Drawing_Label l = Drawing_Fixed_Label(text, DRAWING_TEXT_LABEL, blue);
    l.right = right, l.font_kind = 1;
    pxSFnt(ZEK_FONT_NORMAL);
    const Screen_Label_Mark box = Screen_Label_Box(text, 0, 0);
    const int start = right ? -static_cast<int>(4.5 * static_cast<double>(std::strlen(text))) : 0;
    l.box_x1 = start + box.x1 - 1, l.box_x2 = start + box.x2, l.box_y1 = box.y1,
    l.box_y2 = box.y2 - 1;
    l.place_x[0] = x, l.place_y[0] = y, l.place_count = 1;
    Drawing_Fixed_Text(l);
  };
  if (k == 0) {
    face(x_far - 6, y_l, "oben", 1);
    face(x_R + 6, y_l, "unten", 0);
  } else {
    face(x_R - 6, y_l, "unten", 1);
    face(x_far + 6, y_l, "oben", 0);
  }
  // 3. The welds under the plate.
  if (haunched_tee)
    Haunch_End_Welds(v, c);
  else
    Column_Flange_Welds(v, c, k, C_x, C_y, y_B, h_pu);
  pxFgc(UI_Palette.UI_Black);
  // 4. and 5. The separating plate, then the rows.
  Draw_Separating_Plate(k);
  Bolt_Rows(v, c, h_po, h_a, al);
}
