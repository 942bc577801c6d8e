// What only a bracket drawing shows per side: the section of the member
// resting on the bracket with its bearing plate, the design loads as
// labelled arrows and the dimensions of the load position, the height of the
// horizontal load and the bearing length.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/screen_profil.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const double Pi = 3.14159265358979323846;

// The member's section standing on the load point, turned with the bracket,
// on its bearing plate when one is given.
void Draw_Supported_Member(const Bracket_Side_Values &load, const Connection_Side *c, int d_x,
                           int P_x, int P_y, double s_b, double c_b) {
  Profile_Record member = *load.member;
  Plate_Record plate;
  if (load.plate) plate = *load.plate;
  const double h_m = member.h;
  Profile_Screen_Params params;
  Clear_Profile_Screen_Params(&params);
  params.x = params.x2 = P_x - d_x * Drawing_Px(h_m * s_b);
  params.y = params.y2 = P_y - Drawing_Px(h_m * c_b);
  params.scale = Joint_Drawing.s;
  params.fill_color = UI_Palette.UI_Pale_Blue;
  params.line_width = 1;
  params.line_color = UI_Palette.UI_Black;
  params.profile = &member;
  params.angle_deg = d_x * c->Beam_Angle;
  if (load.plate) {
    // The plate lies under the bottom flange's root: the weld throat of a
    // welded member, else √2 times the root radius.
    params.stiffener_flag = 1;
    params.stiffener = &plate;
    params.stiffener_cope = member.rolled ? Drawing_Sqrt2 * member.r_u : member.a_u;
  }
  Draw_Screen_Profile_Section(&params, 1);
  // The member's hull as a mark: from the load point up its depth, half its
  // width (and the plate's) to either side.
  const double half = 0.5 * std::max({member.b_fo, member.b_fu, load.plate ? plate.b : 0.0});
  const double ux = -d_x * s_b, uy = -c_b, nx = c_b, ny = -d_x * s_b;
  int xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    const double along = i < 2 ? 0.0 : h_m, across = (i == 0 || i == 3) ? -half : half;
    xs[i] = P_x + Drawing_Px(along * ux + across * nx);
    ys[i] = P_y + Drawing_Px(along * uy + across * ny);
  }
  Drawing_Mark_Box(*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                   *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4));
}

// Keeps a labelled arrow as marks: its shaft and head, and its label's box.
void Mark_Arrow(int x, int y, int length, int head_at_start, const char *text, double angle,
                const int *label_at) {
  const double c = std::cos(angle), s = std::sin(angle);
  const int h = length / 2 + 6;
  Drawing_Mark_Line(x - Round_To_Int(h * c), y + Round_To_Int(h * s), x + Round_To_Int(h * c),
                    y - Round_To_Int(h * s));
  for (int e : {-1, 1}) {
    const int ex = x + e * Round_To_Int(h * c), ey = y - e * Round_To_Int(h * s);
    Drawing_Mark_Box(ex - 6, ey - 6, ex + 6, ey + 6);
  }
  if (!text) return;
  int at[2] = {0, 0};
  if (label_at)
    at[0] = label_at[0], at[1] = label_at[1];
  else if (!Screen_Labelled_Arrow_Label_Origin(x, y, length, head_at_start, text, angle, &at[0],
                                               &at[1]))
    return;
  Drawing_Mark_Text(Screen_Label_Box(text, at[0], at[1]));
}

// Two labels at their base-line origins come within a word space of each
// other (the screen font's rows: 10 above the base line, 3 below).
int Labels_Meet(const int *a, const int *b, const char *text_a, const char *text_b) {
  int ea[2] = {0, 0}, eb[2] = {0, 0};
  pxSFnt(ZEK_FONT_NORMAL);
  pxQTxX(text_a, static_cast<int>(std::strlen(text_a)), a[0], a[1], ea, 0);
  pxQTxX(text_b, static_cast<int>(std::strlen(text_b)), b[0], b[1], eb, 0);
  const int beside = ea[0] <= eb[1] + 3 && eb[0] <= ea[1] + 3;
  const int rows = a[1] - 10 <= b[1] + 3 && b[1] - 10 <= a[1] + 3;
  return beside && rows;
}
// A label at its base-line origin comes within 2 px of the vertical line at
// x from y1 to y2 (or of its ticks, 10 px to either side, at y2).
int Label_Reaches(const int *a, const char *text, int x, int y1, int y2) {
  int e[2] = {0, 0};
  pxSFnt(ZEK_FONT_NORMAL);
  pxQTxX(text, static_cast<int>(std::strlen(text)), a[0], a[1], e, 0);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  return e[0] <= x + 12 && x - 12 <= e[1] && a[1] - 10 <= bottom + 2 && top - 2 <= a[1] + 3;
}
} // namespace

void Draw_Bracket_Loads(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  if (!J.geometry->Reserved_Geometry_Word) return;
  const Connection_Side *c = &J.geometry->Side[k];
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Bracket_Side_Values &load = Bracket_Side_Drawing.side[k];
  const int option = Bracket_Side_Drawing.option;
  const int d_x = v.d_x, y_T = v.y_T;
  const double s = J.s, s_b = v.sin_b, c_b = v.cos_b, t_b = v.tan_b, alpha = v.beam_angle;
  // The bracket stands on the end plate's outer face.
  int x_r = v.x_R;
  if (c->Connection_Kind == CONNECTION_END_PLATE) x_r += d_x * Drawing_Px(c->End_Plate.t);
  const int x_a = x_r + d_x * Drawing_Px(load.a);
  const int P_x = x_a, P_y = y_T - Drawing_Px(load.a * t_b);
  const double H = 0.3 * (load.member ? load.member->h : c->Beam.h);
  if (load.member) Draw_Supported_Member(load, c, d_x, P_x, P_y, s_b, c_b);
  // Load arrows; with the option a member stands alone.
  if (!option || !load.member) {
    pxFgc(UI_Palette.UI_Dark_Red);
    const int length = Drawing_Px(H);
    const int H_x = P_x, H_y = P_y - Drawing_Px(load.b), H_head = d_x > 0 ? 1 : 0;
    const int F_x = P_x - d_x * Drawing_Px(H * s_b), F_y = P_y - Drawing_Px(H * c_b);
    const double H_angle = d_x * alpha, F_angle = d_x * alpha + Pi / 2.0;
    // HEd under its arrow would stand on the bracket's top edge when the
    // load acts low: it then stands above the arrow's head.
    int he_at[2] = {0, 0};
    const int he_lifted = !option &&
                          Screen_Labelled_Arrow_Label_Origin(H_x, H_y, length, H_head, "HEd",
                                                             H_angle, &he_at[0], &he_at[1]) &&
                          he_at[1] + 3 + 2 >= P_y;
    if (he_lifted) he_at[1] = H_y - 5 - 3;
    if (!option) {
      Draw_Screen_Labelled_Arrow_Label_At(H_x, H_y, length, H_head, "HEd", H_angle,
                                          he_lifted ? he_at : nullptr);
      Mark_Arrow(H_x, H_y, length, H_head, "HEd", H_angle, he_lifted ? he_at : nullptr);
    }
    // A short load arrow brings FEd onto HEd or onto the height dimension
    // beside it: FEd then stands above the horizontal arrow's head.
    int at[2] = {0, 0}, he[2] = {0, 0};
    int lifted = 0;
    if (!option &&
        Screen_Labelled_Arrow_Label_Origin(F_x, F_y, length, 1, "FEd", F_angle, &at[0], &at[1]) &&
        Screen_Labelled_Arrow_Label_Origin(H_x, H_y, length, H_head, "HEd", H_angle, &he[0],
                                           &he[1])) {
      if (he_lifted) he[1] = he_at[1];
      const int x_h = x_a + 10 * d_x, y_b = y_T - Drawing_Px(load.b);
      const int beside_h = load.b > 0.1 && Label_Reaches(at, "FEd", x_h, y_b, y_T);
      lifted = Labels_Meet(at, he, "FEd", "HEd") || beside_h;
    }
    if (lifted) at[1] = std::min(at[1], std::min(he[1] - 10, H_y - 5) - 3);
    Draw_Screen_Labelled_Arrow_Label_At(F_x, F_y, length, 1, option ? nullptr : "FEd", F_angle,
                                        lifted ? at : nullptr);
    Mark_Arrow(F_x, F_y, length, 1, option ? nullptr : "FEd", F_angle, lifted ? at : nullptr);
  }
  pxFgc(UI_Palette.UI_Black);
  // Load position Δa above the drawing's top reference.
  const char delta_a[] = {LF_DELTA, 'a', 0}, delta_h[] = {LF_DELTA, 'h', 0};
  if (Screen_Dimension_Has_Length(x_r, y_T - 30, x_a, y_T - 30)) {
    Drawing_Line(x_r, y_T - 40, x_r, y_T - 20);
    Drawing_Line(x_a, y_T - 40, x_a, y_T - 20);
    Drawing_Chain_Dimension(x_r, y_T - 30, x_a, y_T - 30, delta_a, 0, DIMENSION_LABEL_BESIDE);
  }
  // Height Δh of the horizontal load, its two levels marked by short lines
  // that turn with the bracket.
  if (load.b > 0.1) {
    const int x_h = x_a + 10 * d_x, y_b = y_T - Drawing_Px(load.b);
    const int rise = d_x * Round_To_Int(20.0 * t_b);
    Drawing_Line(x_h - 10, y_T, x_h + 10, y_T - rise);
    Drawing_Line(x_h - 10, y_b, x_h + 10, y_b - rise);
    Drawing_Chain_Dimension(x_h, y_T, x_h, y_b, delta_h, 1, DIMENSION_LABEL_BESIDE);
  }
  // Bearing length ss along the bracket, 30 px under its top edge and
  // centred on the load point.
  if (!load.member || load.plate) {
    const int u = Round_To_Int(10.0 * s_b), w = Round_To_Int(10.0 * c_b);
    const int M_x = P_x - d_x * Round_To_Int(s * load.e / 2.0 * c_b) - 3 * d_x * u;
    const int M_y = P_y + Round_To_Int(s * load.e / 2.0 * s_b) + 3 * w;
    const int N_x = M_x + d_x * Drawing_Px(load.e * c_b), N_y = M_y - Drawing_Px(load.e * s_b);
    if (Screen_Dimension_Has_Length(M_x, M_y, N_x, N_y)) {
      Drawing_Line(M_x - u, M_y - w, M_x + u, M_y + w);
      Drawing_Line(N_x - u, N_y - w, N_x + u, N_y + w);
      Drawing_Chain_Dimension(M_x, M_y, N_x, N_y, "ss", 0, DIMENSION_LABEL_BESIDE);
    }
  }
}
