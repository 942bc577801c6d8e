// A cover-plate splice seen along the beam axis: the plate packages of the
// top flange, the bottom flange and the web with their fillers around the
// section of the left beam (side 1), and the bolts through them; below the
// drawing the captions and plans of the flange sets. Plates and packings are
// those of Joint_Drawing.cover, as the elevation draws them: a positive
// packing lies at the left beam and is drawn here as a filler.
#include <algorithm>

#include "shell/drawing/cover_plate_offsets.h"
#include "shell/drawing/face_view.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/sketch/screen_profil.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {
// Below this a plate or packing does not count.
const double Least = 0.001;

int px(double length) {
  return Drawing_Px(length);
}

void Plate(int x1, int y1, int x2, int y2) {
  Drawing_Mark_Rect(x1, y1, x2, y2);
  Draw_Screen_Rectangle(x1, y1, x2, y2, UI_Palette.UI_Grey_Blue, 1, UI_Palette.UI_Black);
}
void Filler(int x1, int y1, int x2, int y2) {
  Drawing_Mark_Rect(x1, y1, x2, y2);
  Draw_Screen_Rectangle(x1, y1, x2, y2, UI_Palette.UI_Light_Grey, 1, UI_Palette.UI_Dark_Grey);
}

// A group's bolts are drawn for a pattern the splice check takes, and only
// where it has rows along the beam, as in the elevation.
int Drawn(const Cover_Plate_Bolt_Group &b, int position) {
  return b.n_1 >= 1 && b.n_2 >= 1 && Cover_Bolts_Drawable(&b, position);
}

void Bolt(int x1, int y1, int x2, int y2, const int *size, int direction) {
  Draw_Screen_Bolt_Elevation(x1, y1, x2, y2, size[0], size[1], size[2], size[3], size[4], size[5],
                             size[6], direction, UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
}

// A flange group's bolts across a plate of width b, vertical from y1 to
// y2: n_2 in each half from the plate's edges inwards.
void Flange_Bolts(const Cover_Plate_Bolt_Group &b, int position, int x_C, double width, int y1,
                  int y2) {
  if (!Drawn(b, position)) return;
  int size[7];
  Bolt_Pixel_Sizes(b.Bolt, size);
  const int half = px(width / 2.0), e_2 = px(b.e2), p_2 = px(b.p2);
  for (int i = 0; i < b.n_2; ++i) {
    Bolt(Step_Pixel(x_C + half - e_2, i, -p_2), y1, Step_Pixel(x_C + half - e_2, i, -p_2), y2, size,
         1);
    Bolt(Step_Pixel(x_C + e_2 - half, i, p_2), y1, Step_Pixel(x_C + e_2 - half, i, p_2), y2, size,
         1);
  }
}
} // namespace

void Draw_Cover_Plate_Face_View() {
  const Joint_Drawing_State &J = Joint_Drawing;
  if (!J.cover_splice || !J.geometry) return;
  const Joint_Geometry_Block *g = J.geometry;
  const Cover_Splice_Values &v = J.cover;
  const Profile_Record &L = g->Side[1].Beam;
  const int x_C = Face_View.x_C, y_F = Face_View.y_F;
  // The left beam's top edge: under the top plate and a positive packing,
  // else o_L (its step below the right beam's top edge) below the top line.
  // Its bottom edge carries the bottom package, as in the elevation.
  const int y_L = y_F + (v.t_1 > Least ? px(v.t_1) + px(std::max(v.u_1o, 0.0)) : px(v.v_1));
  const int y_U = y_L + px(L.h);

  // 1. Top flange: packing, outer plate, inner packings and inner plates.
  const int half_1 = px(v.b_1 / 2.0), inner_1 = px(v.b_1i);
  if (v.t_1 > Least) {
    const int y_1 = y_F + px(v.t_1);
    if (v.u_1o > Least) Filler(x_C - half_1, y_1, x_C + half_1, y_1 + px(v.u_1o));
    Plate(x_C - half_1, y_F, x_C + half_1, y_1);
    if (v.t_1i > Least) {
      int y_2 = y_L + px(L.t_fo);
      if (v.u_1i > Least) {
        const int f = px(v.u_1i);
        Filler(x_C - half_1, y_2, x_C - half_1 + inner_1, y_2 + f);
        Filler(x_C + half_1 - inner_1, y_2, x_C + half_1, y_2 + f);
        y_2 += f;
      }
      const int t = px(v.t_1i);
      Plate(x_C - half_1, y_2, x_C - half_1 + inner_1, y_2 + t);
      Plate(x_C + half_1 - inner_1, y_2, x_C + half_1, y_2 + t);
    }
  }

  // 2. Bottom flange, mirrored under the left beam's bottom edge.
  const int half_2 = px(v.b_2 / 2.0), inner_2 = px(v.b_2i);
  if (v.t_2 > Least) {
    int y_3 = y_U;
    if (v.u_2o > Least) {
      Filler(x_C - half_2, y_3, x_C + half_2, y_3 + px(v.u_2o));
      y_3 += px(v.u_2o);
    }
    Plate(x_C - half_2, y_3, x_C + half_2, y_3 + px(v.t_2));
    if (v.t_2i > Least) {
      int y_4 = y_U - px(L.t_fu);
      if (v.u_2i > Least) {
        const int f = px(v.u_2i);
        Filler(x_C - half_2, y_4 - f, x_C - half_2 + inner_2, y_4);
        Filler(x_C + half_2 - inner_2, y_4 - f, x_C + half_2, y_4);
        y_4 -= f;
      }
      const int t = px(v.t_2i);
      Plate(x_C - half_2, y_4 - t, x_C - half_2 + inner_2, y_4);
      Plate(x_C + half_2 - inner_2, y_4 - t, x_C + half_2, y_4);
    }
  }

  // 3. Web plates on both faces of the web, packings first.
  const int y_W = y_L + px(v.v_2), half_w = px(v.b_w / 2.0);
  if (v.t_w > Least) {
    int x_l = x_C - px(L.t_w / 2.0), x_r = x_C + px(L.t_w / 2.0);
    if (v.f_w > Least) {
      const int f = px(v.f_w);
      Filler(x_l - f, y_W - half_w, x_l, y_W + half_w);
      Filler(x_r, y_W - half_w, x_r + f, y_W + half_w);
      x_l -= f;
      x_r += f;
    }
    const int t = px(v.t_w);
    Plate(x_l - t, y_W - half_w, x_l, y_W + half_w);
    Plate(x_r, y_W - half_w, x_r + t, y_W + half_w);
  }

  // 4. The left beam's section over the plates' common edges; a flat bar's
  // reference point is its left face.
  Profile_Record section = L;
  Profile_Screen_Params p;
  Clear_Profile_Screen_Params(&p);
  p.x = x_C - (L.type == PROFILE_TYPE_FLAT ? px(L.t_w / 2.0) : 0);
  p.y = y_L;
  p.scale = J.s;
  p.fill_color = UI_Palette.UI_Light_Blue;
  p.line_width = 1;
  p.line_color = UI_Palette.UI_Black;
  p.profile = &section;
  Draw_Screen_Profile_Section(&p, 0);

  // 5., 6. Flange bolts: the top set's right group through the outer plate,
  // packing, flange, inner packing and inner plates; the bottom set's left
  // group the same way up from the inner plates.
  if (v.t_1 > Least || v.t_1i > Least)
    Flange_Bolts(g->Cover_Top.Right_Bolts, COVER_PLATE_TOP_FLANGE, x_C, v.b_1, y_F,
                 y_L + px(L.t_fo) + px(std::max(v.u_1i, 0.0)) + px(v.t_1i));
  if (v.t_2 > Least || v.t_2i > Least)
    Flange_Bolts(g->Cover_Bottom.Left_Bolts, COVER_PLATE_BOTTOM_FLANGE, x_C, v.b_2,
                 y_U - px(L.t_fu) - px(std::max(v.u_2i, 0.0)) - px(v.t_2i),
                 y_U + px(std::max(v.u_2o, 0.0)) + px(v.t_2));

  // 7. Web bolts, horizontal through both plates, e_2 below the plates'
  // top edge and p_2 apart.
  const Cover_Plate_Bolt_Group &w = g->Cover_Web.Right_Bolts;
  if (v.t_w > Least && Drawn(w, COVER_PLATE_WEB)) {
    int size[7];
    Bolt_Pixel_Sizes(w.Bolt, size);
    const int reach = px(L.t_w / 2.0) + px(std::max(v.f_w, 0.0)) + px(v.t_w);
    const int y_0 = y_W - half_w + px(w.e2), p_2 = px(w.p2);
    for (int i = 0; i < w.n_2; ++i) {
      const int y = Step_Pixel(y_0, i, p_2);
      Bolt(x_C + reach, y, x_C - reach, y, size, 2);
    }
  }
}

void Draw_Cover_Plate_Captions() {
  const Joint_Drawing_State &J = Joint_Drawing;
  if (!J.cover_splice || !J.geometry) return;
  const Joint_Geometry_Block *g = J.geometry;
  const Cover_Plate_Set &T = g->Cover_Top, &B = g->Cover_Bottom;
  const int has_T = J.cover.t_1 > Least, has_B = J.cover.t_2 > Least;
  // The plans centre on the splice line of the elevation.
  const int x_J = J.side[0].x_R, x = J.x0 + 10, ink = UI_Palette.UI_Black;
  int y = J.y1 + 10;
  if (has_T) {
    const int equal = has_B && Compare_Cover_Plate_Set(&T, &B);
    Drawing_Screen_Label(x, J.y1 + 20, "Obergurtlasche", 0, ink, 1, 0);
    if (equal) Drawing_Screen_Label(J.x0 + 90, J.y1 + 20, "= Untergurtlasche", 0, ink, 1, 0);
    y = J.y1 + 30;
    Draw_Cover_Plate_Plan(x_J, &y, &T, J.s, J.cover.a_z);
    y += 10;
    if (equal) return;
  }
  if (!has_B) return;
  Drawing_Screen_Label(x, y + 10, "Untergurtlasche", 0, ink, 1, 0);
  y += 20;
  Draw_Cover_Plate_Plan(x_J, &y, &B, J.s, J.cover.a_z);
}
