// The bolt rows of a head plate used as tension plate in frame corners of
// variants 1 and 2: bolts, row numbers and the chain from the plate's end to
// the last row; in variant 2 also the plate's two welds at the beam.
#include <cmath>
#include <cstdio>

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

// One row of the chain: the bolt, its number (rows 1 to 8), the ticks at
// both levels and the dimension from the previous level.
struct Chain_Row {
  int x, y;      // bolt start (under the head)
  int L;         // bolt length
  double angle;  // bolt angle
  int x_n, y_n;  // row number
  int right;     // number right-aligned
  int x_p, y_p;  // dimension at the previous level
  int x_d, y_d;  // dimension at the row's level
  int tx, ty;    // half tick across the dimension
  int placement; // dimension text placement
};

void Draw_Chain_Row(const Chain_Row &r, int j, const int *b) {
  Draw_Screen_Bolt_Elevation_Inclined(r.x, r.y, r.L, b[0], b[1], b[2], b[3], b[4], b[5], b[6],
                                      r.angle, UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
  Drawing_Mark_Inclined_Bolt(r.x, r.y, r.L, b, r.angle);
  char text[32]; // "pz,<row>-<row>" for any two row numbers
  if (j <= 8) {
    std::snprintf(text, sizeof text, "%d", j);
    Drawing_Label l = Drawing_Fixed_Label(text, DRAWING_TEXT_LABEL, UI_Palette.UI_Brown);
    l.right = r.right;
    l.box_x1 = r.right ? -7 : 0, l.box_x2 = r.right ? 0 : 7, l.box_y1 = -10, l.box_y2 = 0;
    l.place_x[0] = r.x_n, l.place_y[0] = r.y_n, l.place_count = 1;
    Drawing_Fixed_Text(l);
  }
  if (!Screen_Dimension_Has_Length(r.x_p, r.y_p, r.x_d, r.y_d)) return;
  Drawing_Line(r.x_p - r.tx, r.y_p - r.ty, r.x_p + r.tx, r.y_p + r.ty);
  Drawing_Line(r.x_d - r.tx, r.y_d - r.ty, r.x_d + r.tx, r.y_d + r.ty);
  if (j == 1)
    std::snprintf(text, sizeof text, "ez,1");
  else
    std::snprintf(text, sizeof text, "pz,%d-%d", j - 1, j);
  Drawing_Chain_Dimension(r.x_p, r.y_p, r.x_d, r.y_d, text, r.placement, DIMENSION_LABEL_BESIDE);
}

// Variant 2: the plate hangs down the column's far flange, rows going up.
void Hanging_Plate(int k, int n, const int *b) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side *c = &g->Side[k];
  const Profile_Record cut = Joint_Sketch_Cut_Profile(*c);
  const double t_k = g->Head_Plate_Thickness, al = v.beam_angle, ta = v.tan_b;
  // The column's far flange, which the plate lies on, as the column shows it.
  const double t_fc = k == 0 ? J.t_o : J.t_u;
  const int d_x = v.d_x;
  // 1. The welds to the beam's bottom flange at the column's far face.
  const double a = v.tension_weld_flange;
  if (a > 0.1 && a <= t_k - 0.001) {
    const int xw = v.x_R - d_x * P(J.h_c);
    const int yw = v.y_T + P(J.h_c * ta) + P(cut.h) - P(cut.t_fu);
    Draw_Drawing_Weld(d_x, xw, yw, a, al, Pi / 2 - al);
    Draw_Drawing_Weld(d_x, xw, yw + P(cut.t_fu), a, -Pi / 2, Pi / 2 + al);
    pxFgc(UI_Palette.UI_Black);
  }
  // 2. to 5. Rows up from the plate's end.
  Chain_Row r{};
  r.x = v.x_R - d_x * P(J.h_c) - d_x * P(t_k);
  int y = v.y_T + P(J.h_c * ta) + P(cut.t_fo) + P(g->Strap_Length) - P(g->Strap_Edge_E1);
  r.L = P(t_k + t_fc);
  r.angle = d_x > 0 ? Pi : 0.0;
  r.x_n = r.x - d_x * (b[2] + b[4] + 5);
  r.right = d_x > 0;
  r.x_p = r.x_d = r.x + d_x * (b[5] + P(t_k + t_fc) + 2 * b[3] + 10);
  r.tx = 10, r.ty = 0;
  r.placement = d_x > 0 ? 1 : 0;
  int previous = y + P(g->Strap_Edge_E1);
  for (int j = 1; j <= n; ++j) {
    if (j > 1) y -= P(g->Strap_Row_Spacing[j - 2]);
    r.y = r.y_n = r.y_d = y;
    r.y_p = previous;
    Draw_Chain_Row(r, j, b);
    previous = y;
  }
}

// Variant 1: the plate lies on the beam's top flange, rows counted from its
// end towards the column.
void Lying_Plate(int k, int n, const int *b) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side *c = &g->Side[k];
  const double s = J.s, al = v.beam_angle, ca = v.cos_b, sa = v.sin_b, ta = v.tan_b;
  const double t_k = g->Head_Plate_Thickness, t_fob = c->Beam.t_fo, l_z = g->Strap_Length;
  const int d_x = v.d_x;
  // 1. The plate's end; d the signed pixel distance from the reference line.
  const double t_fc = k == 0 ? J.t_o : J.t_u;
  const double d = s * (J.h_c - t_fc - l_z * ca);
  const int xa = v.x_R - d_x * Round_To_Int(d);
  const int ya = v.y_T + P(v.end_plate_rise) + Round_To_Int(d * ta);
  // 2. Over the plate, then row 1.
  const int xb = xa - d_x * P(t_k * sa), yb = ya - P(t_k * ca);
  Chain_Row r{};
  int x = xb - d_x * P(g->Strap_Edge_E1 * ca), y = yb + P(g->Strap_Edge_E1 * sa);
  r.L = P(t_k + t_fob);
  r.angle = d_x * al + Pi / 2;
  r.right = 0;
  r.placement = 0;
  // 4. The chain runs parallel to the rows beyond the bolts' nuts.
  const double q = s * (t_k + t_fob) + 2 * b[3] + b[5];
  const int dx = d_x * (Round_To_Int(20 * sa) + Round_To_Int(q * sa));
  const int dy = Round_To_Int(20 * ca) + Round_To_Int(q * ca);
  r.tx = d_x * Round_To_Int(10 * sa), r.ty = Round_To_Int(10 * ca);
  int prev_x = xb + dx, prev_y = yb + dy;
  for (int j = 1; j <= n; ++j) {
    if (j > 1) {
      const double p = g->Strap_Row_Spacing[j - 2];
      x -= d_x * P(p * ca);
      y += P(p * sa);
    }
    r.x = x, r.y = y;
    r.x_n = x, r.y_n = y - b[4] - b[2] - 5;
    r.x_p = prev_x, r.y_p = prev_y;
    r.x_d = x + dx, r.y_d = y + dy;
    Draw_Chain_Row(r, j, b);
    prev_x = r.x_d, prev_y = r.y_d;
  }
}
} // namespace

void Draw_Tension_Plate_Rows(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!g->Tension_Strap || !(J.corner_1 || J.corner_2)) return;
  // A variant-2 corner carries the plate only on its end plate.
  if (J.corner_2 && g->Side[k].Connection_Kind != CONNECTION_END_PLATE) return;
  // The strap arrays hold 20 rows, whatever the count read from a file says.
  int n = g->Strap_Row_Count;
  if (n > JOINT_MAX_STRAP_ROWS) n = JOINT_MAX_STRAP_ROWS;
  if (n < 1) return;
  int b[7];
  Bolt_Pixel_Sizes(*Get_Tension_Plate_Bolt(g, k), b);
  if (J.corner_2)
    Hanging_Plate(k, n, b);
  else
    Lying_Plate(k, n, b);
  pxFgc(UI_Palette.UI_Black);
}
