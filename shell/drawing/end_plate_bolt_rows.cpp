// The bolts of an upright end plate in elevation, one per bolt row, with the
// backing plates behind the column flange and the row numbers; in a diagonal
// frame corner the bolts stand across the two plates on the cut plane.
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

// Rows the side's arrays hold, whatever the count read from a file says.
int Row_Total(const Connection_Side *c) {
  return c->Row_Count < 1 ? 0 : (c->Row_Count > JOINT_MAX_ROWS ? JOINT_MAX_ROWS : c->Row_Count);
}

// Rows 1 to 9 carry their number; an empty row neither bolt nor number.
void Upright_Rows(int k, const Connection_Side *c, double t_e) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const double s = J.s;
  const double t_b = c->Filler_Plate_Present ? c->Filler_Plate.t : 0.0, l_b = c->Filler_Plate.l;
  const int half_e = Round_To_Int(0.5 * s * t_e), half_l = P(0.5 * l_b);
  const int right = k == 0;
  const int x_f = right ? v.x_R - P(J.t_u) - half_e : v.x_R + P(J.t_o) + half_e;
  const int x_n = right ? x_f - P(t_b) : x_f + P(t_b);
  const int x_h = right ? v.x_R + P(c->End_Plate.t) + half_e : v.x_R - P(c->End_Plate.t) - half_e;
  const int *b = v.bolt_px;
  // The head and the nut's end beyond the faces (washers, head, nut and the
  // bolt's end as the bolt primitive draws them), and its widest half.
  const int d = right ? 1 : -1;
  const int head_end = x_h + d * Drawing_Bolt_Head_Reach(b);
  const int nut_end = x_n - d * (Drawing_Bolt_Nut_Reach(b) + Drawing_Bolt_End_Reach(b));
  const int half = Drawing_Bolt_Half(b);
  // The number stands twice the head's height beyond the plate, or 2 clear
  // pixels beyond a head taller than that.
  int x_l = x_h + d * 2 * P(c->Bolt.t_k);
  if (d * (x_l - head_end) < 3) x_l = head_end + 3 * d;
  int y = v.y_T - P(c->End_Plate_Overhang_Top) + P(c->Edge_Eo);
  const int n = Row_Total(c);
  for (int i = 0; i < n; ++i) {
    if (i > 0) y += P(c->Row_Spacing[i - 1]);
    if (!Row_Active(c, i)) continue;
    if (t_b > 0.1) {
      Drawing_Mark_Rect(x_f, y - half_l, x_n, y + half_l);
      Draw_Screen_Rectangle(x_f, y - half_l, x_n, y + half_l, UI_Palette.UI_Light_Grey, 1,
                            UI_Palette.UI_Dark_Grey);
    }
    if (right)
      Draw_Screen_Bolt_Elevation(x_h, y, x_n, y, b[0], b[1], b[2], b[3], b[4], b[5], b[6], 0,
                                 UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
    else
      Draw_Screen_Bolt_Elevation(x_n, y, x_h, y, b[0], b[1], b[2], b[3], b[4], b[5], b[6], 2,
                                 UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
    Drawing_Mark_Box(head_end, y - half, nut_end, y + half);
    if (i < 9) {
      char text[12];
      std::snprintf(text, sizeof text, "%d", i + 1);
      // Beside the head on the row's level; where that meets something drawn
      // 4 px higher or lower, or 4 px further out; where all do on rows
      // closer than twice its height, the number is left out. It is set
      // when the drawing is done, clear of all of it where it can be.
      const int w = 7 * static_cast<int>(std::strlen(text));
      Drawing_Label l = Drawing_Fixed_Label(text, DRAWING_TEXT_LABEL, UI_Palette.UI_Green);
      l.right = right ? 0 : 1;
      const Screen_Label_Mark box = Screen_Label_Box(text, right ? 0 : -w, 0);
      l.box_x1 = box.x1, l.box_y1 = box.y1, l.box_x2 = box.x2, l.box_y2 = box.y2 - 1;
      const int places[4][2] = {{x_l, y}, {x_l, y - 4}, {x_l, y + 4}, {x_l + 4 * d, y}};
      for (const auto &p : places)
        l.place_x[l.place_count] = p[0], l.place_y[l.place_count++] = p[1];
      const int prev = i > 0 ? P(c->Row_Spacing[i - 1]) : 1 << 20;
      const int next = i + 1 < n ? P(c->Row_Spacing[i]) : 1 << 20;
      l.leave_out = std::min(prev, next) < 2 * 10;
      Drawing_Fixed_Text(l);
    }
  }
}

// The diagonal corner: the rows run down the beam-side plate from its upper
// corner on the beam side, the bolts across both plates.
void Diagonal_Rows(int k, const Connection_Side *c) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const double s = J.s, th = c->Connection_Angle * Drawing_Deg;
  const double ct = std::cos(th), st = std::sin(th);
  if (std::fabs(ct) < Drawing_Smallest_Divisor) return;
  const double t_p = c->End_Plate.t, u = c->End_Plate_Overhang_Top;
  const double t_b = c->Filler_Plate_Present ? c->Filler_Plate.t : 0.0;
  const double h_a = Joint_Sketch_Cut_Profile(*c).h;
  const int d_x = v.d_x;
  // The plates' upper end on the plane, then the beam-side plate's corner.
  const int x_0 = v.x_R - d_x * (P(J.h_c) + P(u * ct));
  const int y_0 = v.y_T + P(h_a) - P(J.h_c * st / ct) - P(u * st);
  int x = x_0 + d_x * P(t_p * st), y = y_0 - P(t_p * ct);
  x += d_x * Round_To_Int(s * c->Edge_Eo * ct);
  y += Round_To_Int(s * c->Edge_Eo * st);
  const int L = 2 * P(t_p) + P(t_b);
  const double angle = d_x > 0 ? Pi / 2 - th : Pi / 2 + th;
  const double h_w = c->Bolt.t_p, k_b = c->Bolt.t_k;
  const int *b = v.bolt_px;
  const int n = Row_Total(c);
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      const double p = c->Row_Spacing[i - 1];
      x += d_x * Round_To_Int(s * p * ct);
      y += Round_To_Int(s * p * st);
    }
    if (!Row_Active(c, i)) continue;
    Draw_Screen_Bolt_Elevation_Inclined(x, y, L, b[0], b[1], b[2], b[3], b[4], b[5], b[6], angle,
                                        UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
    if (i >= 9) continue;
    char text[12];
    std::snprintf(text, sizeof text, "%d", i + 1);
    const int x_t = x + d_x * (Round_To_Int(s * h_w * st) + Round_To_Int(s * k_b * st) +
                               20 * Round_To_Int(s * st));
    const int y_t =
        y - Round_To_Int(s * h_w * ct) + Round_To_Int(s * k_b * ct) - 20 * Round_To_Int(s * ct);
    int previous = 0;
    pxQFgc(&previous);
    pxFgc(UI_Palette.UI_Green);
    pxRTxt(x_t, y_t, text, static_cast<int>(std::strlen(text)), 18);
    pxFgc(previous);
  }
}
} // namespace

void Draw_End_Plate_Bolt_Rows(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Connection_Side *c = &g->Side[k];
  // Horizontal end plates draw their rows with the plate.
  if (c->Connection_Kind != CONNECTION_END_PLATE || J.corner_2 || J.t_joint_2) return;
  if (J.corner_3) {
    Diagonal_Rows(k, c);
    return;
  }
  // Only a beam splice's layer moves the faces apart.
  const double t_e =
      g->Configuration == JOINT_BEAM_SPLICE && c->Thermal_Layer >= 1 ? c->Thermal_Layer_Plate.t : 0;
  Draw_Separating_Plate(k);
  Upright_Rows(k, c, t_e);
}
