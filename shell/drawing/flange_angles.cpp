// The flange angles of a side bolted with angles, in section: the angle above
// the beam's top flange and the one below its bottom flange, each with the
// backing plate behind the column flange, the bolt through the column leg and
// the bolts through the beam-flange leg.
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/sketch/screen_profil.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

int Px(double length) {
  return Drawing_Px(length);
}

void Bolt(int x1, int y1, int x2, int y2, const int *px, int direction) {
  Draw_Screen_Bolt_Elevation(x1, y1, x2, y2, px[0], px[1], px[2], px[3], px[4], px[5], px[6],
                             direction, UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
  Drawing_Mark_Bolt(x1, y1, x2, y2, px);
}

// One angle with its heel at (x, y): the beam leg along the flange, the
// column leg along the column face; lower turns it upside down, a left side
// (d -1) mirrors it about the vertical through the heel.
void Angle_Section(const Connection_Side &c, int d, int x, int y, int lower) {
  Profile_Screen_Params params;
  Clear_Profile_Screen_Params(&params);
  params.x = x, params.y = y;
  params.scale = Joint_Drawing.s;
  params.fill_color = UI_Palette.UI_Grey_Blue;
  params.line_width = 1;
  params.line_color = UI_Palette.UI_Black;
  Profile_Record angle = c.Angle;
  params.profile = &angle;
  // The mirror about the vertical is a half turn with the vertical flip toggled.
  params.flip = lower ? 1 : 0;
  if (d < 0) {
    params.angle_deg = 180.0;
    params.flip = !params.flip;
  }
  Draw_Screen_Profile_Section(&params, 0);
}
} // namespace

void Draw_Flange_Angles(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!g || !J.has_column || k < 0 || k >= SIDE_COUNT) return;
  const Connection_Side &c = g->Side[k];
  if (c.Connection_Kind != CONNECTION_FLANGE_ANGLES || c.Angle.type != PROFILE_TYPE_ANGLE) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const int d = v.d_x, x_R = v.x_R, y_T = v.y_T;
  const Profile_Record &section = c.Connection_Section.type ? c.Connection_Section : c.Beam;
  const double l_a = c.Angle.h, t_a2 = c.Angle.t_w, b_a = c.Angle.b_fo, t_a1 = c.Angle.t_fo;
  const double t_b = c.Filler_Plate_Present ? c.Filler_Plate.t : 0.0, l_b = c.Filler_Plate.l;
  const double e_1 = c.Edge_Eo, e_t = c.Flange_Row_Edge, p_t = c.Flange_Row_Spacing;
  // The rows held to what the angle page takes, however many the file says.
  const int n_t = c.Flange_Rows < 0                ? 0
                  : c.Flange_Rows > JOINT_MAX_ROWS ? JOINT_MAX_ROWS
                                                   : c.Flange_Rows;
  int flange_px[7];
  Bolt_Pixel_Sizes(c.Flange_Bolt, flange_px);
  // The column flange the leg lies on: the profile's bottom flange at the
  // right face, its top flange at the left one.
  const int t_c = Px(d > 0 ? J.t_u : J.t_o);
  const int y_bottom = y_T + Px(section.h);
  for (int lower = 0; lower <= 1; ++lower) {
    const int y_heel = lower ? y_bottom : y_T;
    Angle_Section(c, d, x_R, y_heel, lower);
    // Its two legs as marks: along the column face and along the flange.
    const int away = lower ? 1 : -1;
    Drawing_Mark_Box(x_R, y_heel, x_R + d * Px(t_a1), y_heel + away * Px(b_a));
    Drawing_Mark_Box(x_R, y_heel, x_R + d * Px(l_a), y_heel + away * Px(t_a2));
    const int y_c = lower ? y_bottom + Px(b_a) - Px(e_1) : y_T - Px(b_a) + Px(e_1);
    const int face = x_R - d * t_c; // inner face of the column flange
    if (t_b > 0.1) {
      Drawing_Mark_Rect(face, y_c - Px(l_b / 2.0), face - d * Px(t_b), y_c + Px(l_b / 2.0));
      Draw_Screen_Rectangle(face, y_c - Px(l_b / 2.0), face - d * Px(t_b), y_c + Px(l_b / 2.0),
                            UI_Palette.UI_Light_Grey, 1, UI_Palette.UI_Dark_Grey);
    }
    const int x_nut = face - d * (t_b > 0.1 ? Px(t_b) : 0);
    if (d > 0)
      Bolt(x_R + Px(t_a1), y_c, x_nut, y_c, v.bolt_px, 0);
    else
      Bolt(x_nut, y_c, x_R - Px(t_a1), y_c, v.bolt_px, 2);
    const int y_1 = lower ? y_bottom - Px(section.t_fu) : y_T - Px(t_a2);
    const int y_2 = lower ? y_bottom + Px(t_a2) : y_T + Px(section.t_fo);
    for (int i = 0; i < n_t; ++i) {
      const int x_i = x_R + d * (Px(l_a) - Px(e_t) - i * Px(p_t));
      Bolt(x_i, y_1, x_i, y_2, flange_px, 1);
    }
  }
}
