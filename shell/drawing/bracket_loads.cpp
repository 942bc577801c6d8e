// What only a bracket drawing shows per side: the section of the member
// resting on the bracket with its bearing plate, the design loads as
// labelled arrows and the dimensions of the load position, the height of the
// horizontal load and the bearing length.
#include <cmath>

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
    if (!option)
      Draw_Screen_Labelled_Arrow(P_x, P_y - Drawing_Px(load.b), length, d_x > 0 ? 1 : 0, "HEd",
                                 d_x * alpha);
    Draw_Screen_Labelled_Arrow(P_x - d_x * Drawing_Px(H * s_b), P_y - Drawing_Px(H * c_b), length,
                               1, option ? nullptr : "FEd", d_x * alpha + Pi / 2.0);
  }
  pxFgc(UI_Palette.UI_Black);
  // Load position Δa above the drawing's top reference.
  const char delta_a[] = {LF_DELTA, 'a', 0}, delta_h[] = {LF_DELTA, 'h', 0};
  Drawing_Line(x_r, y_T - 40, x_r, y_T - 20);
  Drawing_Line(x_a, y_T - 40, x_a, y_T - 20);
  Draw_Screen_Dimension_Line(x_r, y_T - 30, x_a, y_T - 30, delta_a, 0);
  // Height Δh of the horizontal load, its two levels marked by short lines
  // that turn with the bracket.
  if (load.b > 0.1) {
    const int x_h = x_a + 10 * d_x, y_b = y_T - Drawing_Px(load.b);
    const int rise = d_x * Round_To_Int(20.0 * t_b);
    Drawing_Line(x_h - 10, y_T, x_h + 10, y_T - rise);
    Drawing_Line(x_h - 10, y_b, x_h + 10, y_b - rise);
    Draw_Screen_Dimension_Line(x_h, y_T, x_h, y_b, delta_h, 1);
  }
  // Bearing length ss along the bracket, 30 px under its top edge and
  // centred on the load point.
  if (!load.member || load.plate) {
    const int u = Round_To_Int(10.0 * s_b), w = Round_To_Int(10.0 * c_b);
    const int M_x = P_x - d_x * Round_To_Int(s * load.e / 2.0 * c_b) - 3 * d_x * u;
    const int M_y = P_y + Round_To_Int(s * load.e / 2.0 * s_b) + 3 * w;
    const int N_x = M_x + d_x * Drawing_Px(load.e * c_b), N_y = M_y - Drawing_Px(load.e * s_b);
    Drawing_Line(M_x - u, M_y - w, M_x + u, M_y + w);
    Drawing_Line(N_x - u, N_y - w, N_x + u, N_y + w);
    Draw_Screen_Dimension_Line(M_x, M_y, N_x, N_y, "ss", 0);
  }
}
