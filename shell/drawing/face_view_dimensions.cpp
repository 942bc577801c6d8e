// The dimensions of a face view (the bolt distances and width of an end
// plate, the heights along a diagonal corner's end plate, the edge distances
// and length of flange angles, a welded variant-2 corner's tension plate and
// haunch) and the bolts of a head plate acting as tension plate.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/face_view.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

int R(double x) {
  return Round_To_Int(x);
}

// Keeps where the lines and extension lines of the dimensions below will
// stand, before any of their labels is placed.
void Mark_Across(int x1, int x2, int y) {
  if (!Screen_Dimension_Has_Length(x1, y, x2, y)) return;
  Drawing_Mark_Line(x1, y - 10, x1, y + 10);
  Drawing_Mark_Line(x2, y - 10, x2, y + 10);
  Drawing_Mark_Line(x1, y, x2, y);
}
void Mark_Down(int x, int y1, int y2) {
  if (!Screen_Dimension_Has_Length(x, y1, x, y2)) return;
  Drawing_Mark_Line(x - 10, y1, x + 10, y1);
  Drawing_Mark_Line(x - 10, y2, x + 10, y2);
  Drawing_Mark_Line(x, y1, x, y2);
}

// A horizontal dimension from x1 to x2 on the line y, its extension lines
// from y - 10 to y + 10 (at x1 only when it starts a chain), the label
// centred above (escape: which end a label with no room goes beyond first).
void Across(int x1, int x2, int y, const char *label, int chained = 0,
            int escape = DIMENSION_LABEL_BESIDE) {
  if (!Screen_Dimension_Has_Length(x1, y, x2, y)) return;
  if (!chained) pxTkLn(x1, y - 10, x1, y + 10, 1);
  pxTkLn(x2, y - 10, x2, y + 10, 1);
  Drawing_Chain_Dimension(x1, y, x2, y, label, 0, escape);
  Drawing_Mark_Line(x1, y - 10, x1, y + 10);
  Drawing_Mark_Line(x2, y - 10, x2, y + 10);
}

// A vertical dimension from y1 to y2 on the line x, its extension lines from
// x - 10 to x + 10, the label right of the middle.
void Down(int x, int y1, int y2, const char *label) {
  if (!Screen_Dimension_Has_Length(x, y1, x, y2)) return;
  pxTkLn(x - 10, y1, x + 10, y1, 1);
  pxTkLn(x - 10, y2, x + 10, y2, 1);
  Drawing_Chain_Dimension(x, y1, x, y2, label, 1, DIMENSION_LABEL_BESIDE);
  Drawing_Mark_Line(x - 10, y1, x + 10, y1);
  Drawing_Mark_Line(x - 10, y2, x + 10, y2);
}

int Row_Count(const Connection_Side *c) {
  if (c->Row_Count < 1) return 1;
  return c->Row_Count > JOINT_MAX_ROWS ? JOINT_MAX_ROWS : c->Row_Count;
}

// The edge distances and the outer-to-inner distances across the plate's
// foot, the plate's width below them.
void End_Plate_Widths(const Connection_Side *c, int y1) {
  const Face_View_Side_Values &F = Face_View;
  const int b_p = Drawing_Px(c->End_Plate.b), half = Drawing_Px(c->End_Plate.b / 2.0);
  const int e_2 = Drawing_Px(c->Edge_E2), w_i = Drawing_Px(c->Bolt_Spacing_W2);
  const int four = c->Bolts_Per_Row == 4;
  const int x_l = F.x_C - half, x_r = F.x_C + half;
  const int y = y1 - 35;
  Mark_Across(x_l, x_l + e_2, y);
  Mark_Across(x_r - e_2, x_r, y);
  if (four) Mark_Across(x_l + e_2, x_l + e_2 + w_i, y), Mark_Across(x_r - e_2 - w_i, x_r - e_2, y);
  Mark_Across(x_l, x_l + b_p, y1 - 15);
  Across(x_l, x_l + e_2, y, "e2");
  if (four) Across(x_l + e_2, x_l + e_2 + w_i, y, "w2", 1);
  Across(x_r, x_r - e_2, y, "e2");
  if (four) Across(x_r - e_2, x_r - e_2 - w_i, y, "w2", 1);
  Across(x_l, x_l + b_p, y1 - 15, "bp");
}

// The projections, the top row's distance and the row spacings along the
// end plate of a diagonal corner, left of the view.
void Diagonal_Heights(const Connection_Side *c) {
  const Face_View_Side_Values &F = Face_View;
  const double w_e = std::max({Joint_Drawing.b_u, c->End_Plate.b, F.b_o, F.b_u});
  const int x_e = F.x_C - Drawing_Px(w_e / 2.0);
  const int top = F.y_F - Drawing_Px(F.h_po), Y_B = F.y_F + Drawing_Px(F.h);
  Mark_Down(x_e - 30, top, F.y_F);
  Mark_Down(x_e - 30, Y_B, Y_B + Drawing_Px(F.h_pu));
  {
    int Y = top + Drawing_Px(c->Edge_Eo);
    Mark_Down(x_e - 60, top, Y);
    for (int i = 1; i < Row_Count(c); ++i) {
      const int next = Y + Drawing_Px(c->Row_Spacing[i - 1]);
      Mark_Down(x_e - 60, Y, next);
      Y = next;
    }
  }
  Down(x_e - 30, top, F.y_F, "hpo");
  Down(x_e - 30, Y_B, Y_B + Drawing_Px(F.h_pu), "hpu");
  int Y = top + Drawing_Px(c->Edge_Eo);
  Down(x_e - 60, top, Y, "eo");
  const int n = Row_Count(c);
  char label[32];
  for (int i = 1; i < n; ++i) {
    const int next = Y + Drawing_Px(c->Row_Spacing[i - 1]);
    std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
    Down(x_e - 60, Y, next, label);
    Y = next;
  }
}

// The edge distances and length of the flange angles below the bottom angle.
void Angle_Widths(const Connection_Side *c) {
  const Face_View_Side_Values &F = Face_View;
  const int Y_a = F.y_F + Drawing_Px(F.h) + Drawing_Px(c->Angle.b_fo);
  const int x_l = F.x_C - Drawing_Px(c->Angle_Length / 2.0), e_2 = Drawing_Px(c->Edge_E2);
  const int x_q = F.x_C + Drawing_Px(c->Angle_Length / 2.0) - e_2;
  Mark_Across(x_l, x_l + e_2, Y_a + 20);
  Mark_Across(x_q, x_q + e_2, Y_a + 20);
  Mark_Across(x_l, x_l + Drawing_Px(c->Angle_Length), Y_a + 40);
  Across(x_l, x_l + e_2, Y_a + 20, "e2");
  Across(x_q, x_q + e_2, Y_a + 20, "e2", 0, DIMENSION_LABEL_BEYOND_SECOND);
  Across(x_l, x_l + Drawing_Px(c->Angle_Length), Y_a + 40, "ba");
}

// A welded variant-2 corner: the tension plate's width across the section's
// middle; with a haunch its web thickness, flange width and flange thickness.
void Welded_Corner_Widths(const Connection_Side *c) {
  const Face_View_Side_Values &F = Face_View;
  const double s = Joint_Drawing.s;
  const int half_z = Drawing_Px(F.tension_plate.b / 2.0);
  const int Y_m = F.y_F + R(0.5 * s * F.h);
  Across(F.x_C - half_z, F.x_C + half_z, Y_m, "bz");
  if (!F.haunch) return;
  const double h_v =
      Calc_Haunch_Depth(c->Haunch_Length, F.alpha_b / Drawing_Deg, F.alpha_v / Drawing_Deg);
  const int Y_w = F.y_F + Drawing_Px(F.h) + R(0.5 * s * h_v);
  const int half_w = Drawing_Px(c->Haunch_Web_Thickness / 2.0);
  Across(F.x_C - half_w, F.x_C + half_w, Y_w, "tw,v");
  const int Y_v = F.y_F + Drawing_Px(F.h) + Drawing_Px(h_v);
  const int half_f = Drawing_Px(c->Haunch_Flange_Width / 2.0);
  Across(F.x_C - half_f, F.x_C + half_f, Y_v + 20, "bf,v");
  const int x_e = F.x_C - Drawing_Px(F.w / 2.0);
  Down(x_e - 30, Y_v - Drawing_Px(c->Haunch_Flange_Thickness), Y_v, "tf,v");
}

} // namespace

void Draw_Face_View_Dimensions() {
  const Face_View_Side_Values &F = Face_View;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Connection_Side *c = F.side;
  pxFgc(UI_Palette.UI_Black);
  switch (c->Connection_Kind) {
  case CONNECTION_END_PLATE:
    End_Plate_Widths(c, J.y1);
    if (J.corner_3) Diagonal_Heights(c);
    break;
  case CONNECTION_FLANGE_ANGLES:
    Angle_Widths(c);
    break;
  case CONNECTION_WELDED:
    if (J.corner_2) Welded_Corner_Widths(c);
    break;
  default:
    break;
  }
  pxFgc(UI_Palette.UI_Black);
}

// The head plate of a variant-1 corner acting as tension plate: its two
// bolts through plate and beam flange, each with its edge distance above.
void Draw_Face_View_Tension_Plate_Bolts() {
  const Face_View_Side_Values &F = Face_View;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!J.corner_1 || !g->Tension_Strap || F.side->Connection_Kind != CONNECTION_END_PLATE) return;
  const double t_k = g->Head_Plate_Thickness, cos_b = std::cos(F.alpha_b);
  if (t_k <= 0.1 || std::fabs(cos_b) < Drawing_Smallest_Divisor) return;
  // A strap without rows has no bolts, as in the elevation.
  if (g->Strap_Row_Count < 1) return;
  int b[7];
  Bolt_Pixel_Sizes(*Get_Tension_Plate_Bolt(g, F.k), b);
  const int Y_e = F.y_F - R(J.s * t_k / cos_b) - b[2];
  const int edge = Drawing_Px(g->Strap_Width / 2.0), e_z2 = Drawing_Px(g->Strap_Edge_E2);
  const int y_head = F.y_F - Drawing_Px(t_k), y_nut = F.y_F + Drawing_Px(F.t_fo);
  for (int d : {+1, -1}) {
    const int x_edge = F.x_C + d * edge, x = x_edge - d * e_z2;
    Draw_Screen_Bolt_Elevation(x, y_head, x, y_nut, b[0], b[1], b[2], b[3], b[4], b[5], b[6], 1,
                               UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
    pxFgc(UI_Palette.UI_Black);
    if (Screen_Dimension_Has_Length(x_edge, Y_e, x, Y_e)) {
      pxTkLn(x_edge, Y_e - 20, x_edge, Y_e, 1);
      pxTkLn(x, Y_e - 20, x, Y_e, 1);
    }
    // Measured from the right edge inwards, on the left from the bolt outwards.
    if (d > 0)
      Drawing_Chain_Dimension(x_edge, Y_e - 10, x, Y_e - 10, "ez2", 0, DIMENSION_LABEL_BESIDE);
    else
      Drawing_Chain_Dimension(x, Y_e - 10, x_edge, Y_e - 10, "ez2", 0, DIMENSION_LABEL_BESIDE);
  }
}
