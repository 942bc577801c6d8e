// The dimensions of a side's end plate: the top row from the column's free
// end, the offset of the two beams, the chain of heights along the plate,
// its thickness, the haunch length and the separating layer.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const char Delta_V[] = {LF_DELTA, 'v', 0};
const char Alpha_V[] = {LF_ALPHA, 'v', 0};

int R(double x) {
  return Round_To_Int(x);
}

// Ticks of 20 px across a vertical and a horizontal dimension line.
void Tick_Across_Vertical(int x, int y) {
  pxTkLn(x - 10, y, x + 10, y, 1);
}
void Tick_Across_Horizontal(int x, int y_from) {
  pxTkLn(x, y_from, x, y_from + 20, 1);
}

// A vertical dimension from y1 to y2 at x with its two ticks, its label
// beside it (escape: which side and where a label too long for a short one
// goes), clear of the rows given. A dimension of no length is left out.
void Vertical_Dimension(int x, int y1, int y2, const char *label,
                        int escape = DIMENSION_LABEL_BESIDE,
                        const Screen_Label_Bands *keep_clear = nullptr) {
  if (!Screen_Dimension_Has_Length(x, y1, x, y2)) return;
  Tick_Across_Vertical(x, y1);
  Tick_Across_Vertical(x, y2);
  Drawing_Chain_Dimension(x, y1, x, y2, label, 1, escape, keep_clear);
  Drawing_Mark_Line(x - 10, y1, x + 10, y1);
  Drawing_Mark_Line(x - 10, y2, x + 10, y2);
}

// The rows a label beside the upright chain keeps clear of: the beam's
// flanges and, for a level beam, its system line.
Screen_Label_Bands Beam_Bands(const Joint_Drawing_Side_Values &v, const Connection_Side *c,
                              double D) {
  Screen_Label_Bands b{};
  if (v.inclined && v.beam_angle != 0.0) return b;
  const auto add = [&b](int from, int to) {
    if (b.count >= SCREEN_LABEL_BANDS) return;
    b.from[b.count] = std::min(from, to), b.to[b.count] = std::max(from, to);
    ++b.count;
  };
  const Profile_Record beam = Joint_Sketch_Cut_Profile(*c);
  const int y_T = v.y_T, Y_B = y_T + Drawing_Px(D);
  add(y_T, y_T + Drawing_Px(beam.t_fo));
  add(Y_B - Drawing_Px(beam.t_fu), Y_B);
  const int y_sys = y_T + Drawing_Px(v.centroid_depth);
  add(y_sys - 1, y_sys + 1);
  if (v.haunch) add(y_T + Drawing_Px(c->Beam.h - c->Beam.t_fu), y_T + Drawing_Px(c->Beam.h));
  return b;
}

// A horizontal dimension from x1 to x2, ticks from y_tick down 20 px, the
// line 10 px below y_tick.
void Horizontal_Dimension(int x1, int x2, int y_tick, const char *label) {
  if (!Screen_Dimension_Has_Length(x1, y_tick, x2, y_tick)) return;
  Tick_Across_Horizontal(x1, y_tick);
  Tick_Across_Horizontal(x2, y_tick);
  Drawing_Chain_Dimension(x1, y_tick + 10, x2, y_tick + 10, label, 0, DIMENSION_LABEL_BESIDE);
  Drawing_Mark_Line(x1, y_tick, x1, y_tick + 20);
  Drawing_Mark_Line(x2, y_tick, x2, y_tick + 20);
}

int Row_Count(const Connection_Side *c) {
  if (c->Row_Count < 1) return 1;
  return c->Row_Count > JOINT_MAX_ROWS ? JOINT_MAX_ROWS : c->Row_Count;
}

// The haunch's slope differs from the beam's.
int Haunch_Differs(const Joint_Drawing_Side_Values &v) {
  return v.haunch && std::sin(v.haunch_angle - v.beam_angle) != 0.0;
}

// The chain along a plate whose plane runs along the beam of a variant-2
// joint: ticks across the plate, steps of a length along it.
struct Sloped_Chain {
  int d_x, a, b, placement;
  double s, cb, sb;
  int step_x(double L) const { return d_x * R(s * L * cb); }
  int step_y(double L) const { return -R(s * L * sb); }
  void tick(int x, int y) const { pxTkLn(x - d_x * a, y - b, x + d_x * a, y + b, 1); }
  // From (x, y) over L with ticks at both ends; (x, y) moves to the end.
  void dimension(int *x, int *y, double L, const char *label) const {
    const int x2 = *x + step_x(L), y2 = *y + step_y(L);
    if (Screen_Dimension_Has_Length(*x, *y, x2, y2)) {
      tick(*x, *y);
      tick(x2, y2);
      Drawing_Chain_Dimension(*x, *y, x2, y2, label, placement, DIMENSION_LABEL_BESIDE);
      for (int e : {0, 1}) {
        const int ex = e ? x2 : *x, ey = e ? y2 : *y;
        Drawing_Mark_Line(ex - d_x * a, ey - b, ex + d_x * a, ey + b);
      }
    }
    *x = x2, *y = y2;
  }
};

void Draw_Sloped_Chain(const Joint_Drawing_Side_Values &v, const Connection_Side *c, double D,
                       int h) {
  const Joint_Drawing_State &J = Joint_Drawing;
  // A haunched T-joint's plate lies level and runs on under both haunches:
  // its projections count from the column faces, as the plate and its rows
  // are drawn.
  const int level = J.t_joint_2 && c->Haunch_Present;
  const double L_h = level ? c->Haunch_Length : 0.0;
  const double sb = level ? 0.0 : v.sin_b, cb = level ? 1.0 : v.cos_b, tb = level ? 0.0 : v.tan_b;
  const double s = J.s, h_po = c->End_Plate_Overhang_Top + L_h,
               h_pu = c->End_Plate_Overhang_Bottom + L_h;
  const double t_p = c->End_Plate.t, l_p = c->End_Plate.l;
  const int d_x = v.d_x, inclined = sb != 0.0;
  Sloped_Chain q;
  q.d_x = d_x;
  q.a = R(10.0 * sb);
  q.b = R(10.0 * cb);
  q.placement = inclined ? 2 : 0;
  q.s = s, q.cb = cb, q.sb = sb;
  const int m = inclined ? 4 : 5;
  const int x_S = v.x_R - d_x * (Drawing_Px(J.h_c) + R(s * h_po * cb));
  const int y_S = v.y_T + R(s * J.h_c * tb) + Drawing_Px(D) +
                  (std::fabs(cb) < Drawing_Smallest_Divisor ? 0 : R(s * t_p / cb)) +
                  R(s * h_po * sb);
  // The ticks of both lines, kept before any of their labels is placed.
  {
    const int n = Row_Count(c);
    int x = x_S + (m - 2) * d_x * q.a, y = y_S + (m - 2) * q.b;
    const auto mark = [&q](int tx, int ty) {
      Drawing_Mark_Line(tx - q.d_x * q.a, ty - q.b, tx + q.d_x * q.a, ty + q.b);
    };
    mark(x, y);
    for (int i = 0; i < n; ++i) {
      const double L = i == 0 ? c->Edge_Eo : c->Row_Spacing[i - 1];
      x += q.step_x(L), y += q.step_y(L);
      mark(x, y);
    }
    const int xo = x_S + m * d_x * q.a, yo = y_S + m * q.b;
    mark(xo, yo);
    mark(xo + q.step_x(h_po), yo + q.step_y(h_po));
    mark(xo + q.step_x(l_p), yo + q.step_y(l_p));
    mark(xo + q.step_x(l_p) - q.step_x(h_pu), yo + q.step_y(l_p) - q.step_y(h_pu));
  }
  // Outer line: the projections at both ends of the plate.
  int x = x_S + m * d_x * q.a, y = y_S + m * q.b;
  const int x_o = x, y_o = y;
  q.dimension(&x, &y, h_po, "hpo");
  x = x_o + q.step_x(l_p) - q.step_x(h_pu), y = y_o + q.step_y(l_p) - q.step_y(h_pu);
  q.dimension(&x, &y, h_pu, "hpu");
  // Inner line: the top row's distance and the spacings.
  x = x_S + (m - 2) * d_x * q.a, y = y_S + (m - 2) * q.b;
  q.dimension(&x, &y, c->Edge_Eo, "eo");
  const int n = Row_Count(c);
  char label[32];
  for (int i = 1; i < n; ++i) {
    std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
    q.dimension(&x, &y, c->Row_Spacing[i - 1], label);
  }
  // The haunch of a variant-2 corner below the plate.
  const double L_v = c->Haunch_Length;
  if (!J.corner_2 || !Haunch_Differs(v) || L_v <= 0.1) return;
  const double h_v =
      Calc_Haunch_Depth(L_v, v.beam_angle / Drawing_Deg, v.haunch_angle / Drawing_Deg);
  const int X_h = h;
  const int Y_h = v.y_T + Drawing_Px(D) + R(s * v.end_plate_rise) + R(s * h_v);
  Horizontal_Dimension(X_h, X_h + d_x * Drawing_Px(L_v), Y_h + 10, "Lv");
  pxTkLn(X_h, Y_h, X_h + 20 * d_x, Y_h, 1);
  Drawing_Mark_Line(X_h, Y_h, X_h + 20 * d_x, Y_h);
  Drawing_Angle_Label(X_h, Y_h, d_x, Alpha_V);
  const int X = v.x_R + 20 * d_x + d_x * Drawing_Px(L_v);
  Vertical_Dimension(X, Y_h, Y_h - Drawing_Px(h_v), "hv");
}

// Distance in mm from the drawing's left edge to the outer end of the right
// side's reach, and the room left of the left side's reach: the face views
// stand beyond them in mode 0.
double Right_Reach_End() {
  const Joint_Drawing_State &J = Joint_Drawing;
  const int sides = J.has_column ? J.geometry->Sides : SIDES_RIGHT;
  const int right_view =
      sides == SIDES_RIGHT || (sides == SIDES_BOTH && Joint_Drawing_Sides != SIDES_LEFT);
  double W_r = J.face_right_start;
  if (Joint_Drawing_Mode == 0 && right_view) W_r -= J.side[0].gap;
  return W_r;
}
double Left_Reach_Start() {
  const Joint_Drawing_State &J = Joint_Drawing;
  if (Joint_Drawing_Mode != 0 || J.face_left_width <= 0.0) return 0.0;
  return J.face_left_width + J.side[1].gap;
}

// A separating layer between the end plates of a beam splice.
double Layer_Thickness(const Joint_Geometry_Block *g, const Connection_Side *c) {
  return g->Configuration == JOINT_BEAM_SPLICE && c->Thermal_Layer >= 1 ? c->Thermal_Layer_Plate.t
                                                                        : 0.0;
}

} // namespace

int End_Plate_Inner_Face(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Drawing_Side_Values &v = J.side[k];
  return v.x_R + v.d_x * Drawing_Px(0.5 * Layer_Thickness(J.geometry, &J.geometry->Side[k]));
}

int End_Plate_Outer_Face(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  return End_Plate_Inner_Face(k) + J.side[k].d_x * Drawing_Px(J.geometry->Side[k].End_Plate.t);
}

void Draw_End_Plate_Dimensions(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side *c = &g->Side[k];
  pxSLn(ZEK_LINE_SOLID);
  if (c->Connection_Kind != CONNECTION_END_PLATE) return;
  pxFgc(UI_Palette.UI_Black);
  const double s = J.s;
  const int d_x = v.d_x, x_R = v.x_R, y_T = v.y_T;
  const double h_po = c->End_Plate_Overhang_Top, h_pu = c->End_Plate_Overhang_Bottom;
  const double t_p = c->End_Plate.t, e_o = c->Edge_Eo, e_1 = c->Edge_E1_Column;
  const double D = Joint_Sketch_Cut_Profile(*c).h;
  const int bracket = g->Reserved_Geometry_Word != 0;
  const double t_e = Layer_Thickness(g, c);
  const int h = End_Plate_Inner_Face(k);
  // The top row from the column's free end, beyond the nuts on the flange.
  if (g->Configuration == JOINT_BEAM_TO_COLUMN && e_1 > 0.1) {
    const int X = k == 1 ? x_R + Drawing_Px(J.t_o) + 2 * Drawing_Px(c->Bolt.t_m) + 30
                         : x_R - Drawing_Px(J.t_u) - 2 * Drawing_Px(c->Bolt.t_m) - 30;
    const int Y1 = y_T - Drawing_Px(e_1) + Drawing_Px(e_o) - Drawing_Px(h_po);
    Vertical_Dimension(X, Y1, Y1 + Drawing_Px(e_1), "e'1");
  }
  // The offset of the two beams, in the right side's pass.
  const double d = g->Beam_Top_Offset;
  if (k == 0 && J.has_column && g->Sides == SIDES_BOTH && Joint_Drawing_Sides == SIDES_BOTH &&
      std::fabs(d) > 0.1) {
    const int X = x_R - R(0.4 * J.h_c * s);
    Vertical_Dimension(X, y_T, y_T + Drawing_Px(d), Delta_V);
  }
  if (J.corner_3) return;
  if (J.corner_2 || J.t_joint_2) {
    // The plate of a haunched T-joint lies under the beam's own depth.
    Draw_Sloped_Chain(v, c, J.t_joint_2 && c->Haunch_Present ? c->Beam.h : D, h);
    return;
  }
  // Upright chain: projections in column A, rows in column B.
  int X_A, X_B;
  const double k_b = c->Bolt.t_k, L_v = c->Haunch_Length;
  if (bracket) {
    X_A = x_R + d_x * (Drawing_Px(t_p) + Drawing_Px(k_b)) + (k == 0 ? 10 : -30);
    X_B = x_R + d_x * (Drawing_Px(t_p) + Drawing_Px(L_v)) + (k == 0 ? 10 : -30);
    // The frame keeps the chains' room beside the bracket; their ticks stay
    // inside the drawing's rectangle in any case.
    X_A = std::max(J.x0 + 10, std::min(X_A, J.x1 - 10));
    X_B = std::max(J.x0 + 10, std::min(X_B, J.x1 - 10));
  } else {
    X_A = k == 1 ? J.x0 + 10 + Drawing_Px(Left_Reach_Start()) + 50
                 : J.x0 + 10 + Drawing_Px(Right_Reach_End()) - 70;
    X_B = X_A + 30 * d_x;
  }
  // Column A's labels face the beam, column B's the drawing's outer edge;
  // short projections take theirs beyond the plate's edges, away from the
  // flanges, and every label keeps clear of the flanges and system line.
  // A bracket's chains stand beside its bolts and keep the labels right; a
  // left outward label stays inside the drawing's rectangle (30 px for it).
  const int inward = k == 0 && !bracket ? DIMENSION_LABEL_LEFT : 0;
  const int outward = k == 1 && !bracket && X_B - 4 - 30 >= J.x0 ? DIMENSION_LABEL_LEFT : 0;
  const Screen_Label_Bands bands = Beam_Bands(v, c, D);
  // Beyond a plate edge only while the label stays inside the drawing's
  // rectangle (15 rows above the edge, 15 below), else past the ticks.
  const int Y0 = y_T - Drawing_Px(h_po);
  const int Y_B = y_T + Drawing_Px(D), Y_E = Y_B + Drawing_Px(h_pu);
  const int above = Y0 - 15 >= J.y0 ? DIMENSION_LABEL_BEYOND_FIRST : DIMENSION_LABEL_BESIDE;
  const int below = Y_E + 15 <= J.y1 ? DIMENSION_LABEL_BEYOND_SECOND : DIMENSION_LABEL_BESIDE;
  // Where the ticks of both columns and "tp" below the plate stand, kept
  // before any label of the chain is placed.
  {
    int rows[2 + JOINT_MAX_ROWS] = {Y0, Y0 + Drawing_Px(e_o)}, count = 2;
    for (int i = 1; i < Row_Count(c); ++i, ++count)
      rows[count] = rows[count - 1] + Drawing_Px(c->Row_Spacing[i - 1]);
    for (int i = 0; i < count; ++i) Drawing_Mark_Line(X_B - 10, rows[i], X_B + 10, rows[i]);
    for (int y : {Y0, y_T, Y_B, Y_E}) Drawing_Mark_Line(X_A - 10, y, X_A + 10, y);
    Drawing_Mark_Line(X_B - 10, Y_E, X_B + 10, Y_E);
  }
  const int X_t = h, X_o = End_Plate_Outer_Face(k);
  const double a_v = v.haunch_angle / Drawing_Deg, a_b = v.beam_angle / Drawing_Deg;
  const int haunch_length =
      Haunch_Differs(v) && L_v > 0.1 && std::fabs(a_v - a_b) > 0.1 && std::fabs(a_v) > 0.1;
  // "tp" stands inside the column or the other plate; where no haunch length
  // follows beside the plate it goes past the outer end circle (2 px clear),
  // to the free side.
  pxSFnt(ZEK_FONT_NORMAL);
  int tp_x = k == 1 ? X_t + 10 : X_t - 20;
  if (!(haunch_length || bracket || !Screen_Dimension_Has_Length(X_t, 0, X_o, 0))) {
    int extent[2] = {0, 0};
    pxQTxX("tp", 2, 0, 0, extent, 0);
    tp_x = k == 1 ? X_o - 5 - (extent[1] - extent[0]) : X_o + 5;
  }
  // Its place is kept before the chain's labels, which keep clear of it.
  const int tp_mark = Drawing_Premark_Text(tp_x, Y_E + 18, "tp");
  if (!g->Tension_Strap) Vertical_Dimension(X_A, Y0, y_T, "hpo", inward | above, &bands);
  Vertical_Dimension(X_A, Y_B, Y_E, "hpu", inward | below, &bands);
  Vertical_Dimension(X_B, Y0, Y0 + Drawing_Px(e_o), "eo", outward | above, &bands);
  int Y = Y0 + Drawing_Px(e_o);
  const int n = Row_Count(c);
  char label[32];
  for (int i = 1; i < n; ++i) {
    std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
    const int step = Drawing_Px(c->Row_Spacing[i - 1]);
    Vertical_Dimension(X_B, Y, Y + step, label, outward, &bands);
    Y += step;
  }
  Vertical_Dimension(X_B, Y, Y_E, "eu", outward | below, &bands);
  // The end plate's thickness below the plate.
  Horizontal_Dimension(X_t, X_o, Y_E + 10, nullptr);
  Drawing_Text(tp_x, Y_E + 18, "tp", 1, tp_mark);
  // The haunch length beside it, with the haunch-angle mark.
  const int X_L = x_R + R(0.5 * s * t_e) + d_x * Drawing_Px(t_p);
  const char *length_label = bracket ? "Lk" : "Lv";
  if (haunch_length) {
    Horizontal_Dimension(X_L, X_L + d_x * Drawing_Px(L_v), Y_E + 10, length_label);
    pxTkLn(X_L, Y_B, X_L + 20 * d_x, Y_B, 1);
    Drawing_Mark_Line(X_L, Y_B, X_L + 20 * d_x, Y_B);
    Drawing_Angle_Label(X_L, Y_B, d_x, Alpha_V);
  } else if (bracket) {
    Horizontal_Dimension(X_L, X_L + d_x * Drawing_Px(L_v), Y_E + 10, "Lk");
  }
  // The separating layer: its length from the plate's top edge and its
  // thickness between the two faces.
  if (t_e <= 0.1) return;
  const int X_le = x_R + R(0.5 * s * t_e) + d_x * (90 - Drawing_Px(t_p));
  const int Y_le = y_T - Drawing_Px(h_po) + Drawing_Px(c->Thermal_Layer_Edge);
  Vertical_Dimension(X_le, Y_le, Y_le + Drawing_Px(c->Thermal_Layer_Plate.l), "le");
  const int X_te = h - d_x * Drawing_Px(t_e);
  Horizontal_Dimension(h, X_te, Y_E + 20, nullptr);
  Drawing_Text(X_te - 15, Y_E + 28, "te");
}
