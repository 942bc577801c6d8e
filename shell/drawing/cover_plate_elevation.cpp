// The plates of a cover-plate splice in elevation: the web plates face-on
// with their bolts from the side, the flange plates edge-on (outer plate and
// inner plates) with their bolts along the shank, and a contact plate
// between the beam ends where a flange has no cover plate. The plates lie on
// the beam ends and packings of cover_plate_beam_ends.cpp: a positive
// packing at beam B (side 1, right of the splice line), a negative one at
// beam A (side 0, left of it).
#include <algorithm>

#include "shell/drawing/cover_plate_beam_ends.h"
#include "shell/drawing/cover_plate_offsets.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {
// Below this a plate does not count; a contact plate needs more.
const double Least = 0.001;
const double Least_Contact = 0.1;

void Plate(int x1, int y1, int x2, int y2) {
  Drawing_Mark_Rect(x1, y1, x2, y2);
  Draw_Screen_Rectangle(x1, y1, x2, y2, UI_Palette.UI_Grey_Blue, 1, UI_Palette.UI_Black);
}

int Half_Px(double length) {
  return Round_To_Int(0.5 * Joint_Drawing.s * length);
}

// A web group: n_1 lines along the beam from x0 stepping by dir·px(p_h),
// each n_2 bolts down from y0 at px(p_v).
void Web_Bolts(const Cover_Plate_Bolt_Group &b, int x0, int dir, int y0) {
  if (!Cover_Bolts_Drawable(&b, COVER_PLATE_WEB)) return;
  const Bolt_Record &B = b.Bolt;
  const int hole = Half_Px(B.d), head = Half_Px(B.e), washer = Half_Px(B.d_p);
  const int p_h = dir * Drawing_Px(b.p1), p_v = Drawing_Px(b.p2);
  for (int i = 0; i < b.n_1; ++i)
    for (int j = 0; j < b.n_2; ++j)
      Draw_Screen_Bolt_Plan(Step_Pixel(x0, i, p_h), Step_Pixel(y0, j, p_v), hole, head, washer,
                            UI_Palette.UI_Mint, UI_Palette.UI_Black);
}

// A flange group seen along the shanks: n_1 bolts from x0 stepping by
// dir·px(p_h), head at y1 above, nut below y2.
void Flange_Bolts(const Cover_Plate_Bolt_Group &b, int position, int x0, int dir, int y1, int y2) {
  if (!Cover_Bolts_Drawable(&b, position)) return;
  const Bolt_Record &B = b.Bolt;
  const int r = Half_Px(B.d), w = Half_Px(B.e), s = Half_Px(B.d_p);
  const int k = Drawing_Px(B.t_k), m = Drawing_Px(B.t_m), h_w = Drawing_Px(B.t_p);
  const int t1 = B.Washers == 2 ? h_w : 0, p_h = dir * Drawing_Px(b.p1);
  for (int i = 0; i < b.n_1; ++i) {
    const int x = Step_Pixel(x0, i, p_h);
    Draw_Screen_Bolt_Elevation(x, y1, x, y2, r, w, k, m, t1, h_w, s, 1, UI_Palette.UI_Mint, 1,
                               UI_Palette.UI_Black);
  }
}

// The flange thicknesses the beam ends meet the plates with: side 0's beam
// (A) with its connection section's when it has one.
const Profile_Record &Faces(const Connection_Side &c, int beam_a) {
  return beam_a && c.Connection_Section.type ? c.Connection_Section : c.Beam;
}
} // namespace

void Draw_Cover_Plate_Elevation(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  if (k != 0 || !J.cover_splice || !J.geometry) return;
  const Joint_Geometry_Block *g = J.geometry;
  const Cover_Splice_Values &v = J.cover;
  const Cover_Plate_Set &top = g->Cover_Top, &web = g->Cover_Web, &bottom = g->Cover_Bottom;
  const Profile_Record &A = Faces(g->Side[0], 1), &B = Faces(g->Side[1], 0);
  const double h_A = g->Side[0].Beam.h, h_B = g->Side[1].Beam.h;
  const int x_R = J.side[0].x_R, y_T = J.side[0].y_T;
  auto px = [](double length) { return Drawing_Px(length); };
  // An inner packing lies only where there are inner plates to take it.
  const double u_1o = v.u_1o, u_1i = v.t_1i > Least ? v.u_1i : 0.0;
  const double u_2o = v.u_2o, u_2i = v.t_2i > Least ? v.u_2i : 0.0;
  // Beam B's top and bottom edge as its beam end lies: under the top plate
  // and its positive packing, else v_1 below y_T.
  int top_B = 0, bottom_B = 0;
  Cover_Plate_Beam_Top(0, &top_B, &bottom_B);
  const int has_top = v.t_1 > Least, has_bottom = v.t_2 > Least;
  const int contact = v.contact && v.a_z > Least_Contact;

  // 1. Web plates, their centre v_2 below beam B's top edge.
  if (v.t_w > Least) {
    const int y_c = top_B + px(v.v_2);
    const int half_l = px(v.l_w / 2.0), half_b = px(v.b_w / 2.0);
    Plate(x_R - half_l, y_c - half_b, x_R + half_l, y_c + half_b);
    const int y_0 = y_c - half_b;
    Web_Bolts(web.Right_Bolts, x_R + half_l - px(web.Right_Bolts.e1), -1,
              y_0 + px(web.Right_Bolts.e2));
    Web_Bolts(web.Left_Bolts, x_R - half_l + px(web.Left_Bolts.e1), 1, y_0 + px(web.Left_Bolts.e2));
  }

  // 2., 3. Top plates, else the contact plate between the top flanges.
  const int half_1 = px(v.l_1 / 2.0);
  if (has_top) {
    Plate(x_R - half_1, y_T, x_R + half_1, y_T + px(v.t_1));
    if (v.t_1i > Least) {
      const int y_i = top_B + px(B.t_fo) + px(std::max(u_1i, 0.0));
      Plate(x_R - half_1, y_i, x_R + half_1, y_i + px(v.t_1i));
    }
  } else if (contact) {
    Plate(x_R - px(v.a_z / 2.0), y_T, x_R + px(v.a_z / 2.0),
          y_T + px(std::max(v.v_1 + B.t_fo, A.t_fo)));
  }

  // 4. Bottom plates under beam B's underside, else the contact plate
  // between the bottom flanges when the top flanges have their plate.
  const int half_2 = px(v.l_2 / 2.0);
  const int y_T2 = bottom_B + px(std::max(u_2o, 0.0));
  if (has_bottom) {
    Plate(x_R - half_2, y_T2, x_R + half_2, y_T2 + px(v.t_2));
    if (v.t_2i > Least) {
      const int lower = bottom_B - px(B.t_fu) - px(std::max(u_2i, 0.0));
      Plate(x_R - half_2, lower - px(v.t_2i), x_R + half_2, lower);
    }
  } else if (has_top && contact) {
    const double up = std::max(-u_1o, 0.0), down = std::max(u_1o, 0.0);
    const int y_top = y_T + px(v.t_1);
    Plate(x_R - px(v.a_z / 2.0), y_top + px(std::max(up + h_A, down + h_B)), x_R + px(v.a_z / 2.0),
          y_top + px(std::min(h_A - A.t_fu + up, down + h_B - B.t_fu)));
  }

  // 5. Flange bolts: through the outer plate, the packings, the flange and
  // the inner plates of their beam; group 2 in beam B, group 1 in beam A.
  if (has_top) {
    const int through = y_T + px(v.t_1);
    const Cover_Plate_Bolt_Group &b_2 = top.Right_Bolts, &b_1 = top.Left_Bolts;
    Flange_Bolts(b_2, COVER_PLATE_TOP_FLANGE, x_R + half_1 - px(b_2.e1), -1, y_T,
                 through + px(std::max(u_1o, 0.0)) + px(B.t_fo) + px(std::max(u_1i, 0.0)) +
                     px(v.t_1i));
    Flange_Bolts(b_1, COVER_PLATE_TOP_FLANGE, x_R - half_1 + px(b_1.e1), 1, y_T,
                 through - px(std::min(u_1o, 0.0)) + px(A.t_fo) - px(std::min(u_1i, 0.0)) +
                     px(v.t_1i));
  }
  if (has_bottom) {
    const int under = y_T2 + px(v.t_2);
    const Cover_Plate_Bolt_Group &b_2 = bottom.Right_Bolts, &b_1 = bottom.Left_Bolts;
    Flange_Bolts(b_2, COVER_PLATE_BOTTOM_FLANGE, x_R + half_2 - px(b_2.e1), -1,
                 bottom_B - px(B.t_fu) - px(std::max(u_2i, 0.0)) - px(v.t_2i), under);
    Flange_Bolts(b_1, COVER_PLATE_BOTTOM_FLANGE, x_R - half_2 + px(b_1.e1), 1,
                 bottom_B + px(std::max(u_2o, 0.0)) + px(std::min(u_2o, 0.0)) - px(A.t_fu) +
                     px(std::min(u_2i, 0.0)) - px(v.t_2i),
                 under);
  }
}
