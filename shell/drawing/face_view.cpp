// scenex's face views (drawing mode 0): after the elevation each drawn
// connection is drawn once more as seen along the beam axis, beside the
// elevation, centred on its own vertical line x_C from its top line y_F.
#include "shell/drawing/face_view.h"

#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

Face_View_Side_Values Face_View;

namespace {

int P(double length) {
  return Drawing_Px(length);
}

// The face view of side k is drawn: a joint with both sides shows the sides
// that Joint_Drawing_Sides names (2 both); a beam splice has one view.
int Face_View_Drawn(const Joint_Geometry_Block *g, int k) {
  const int sides = Joint_Drawing.has_column ? g->Sides : SIDES_RIGHT;
  if (sides == SIDES_BOTH) return Joint_Drawing_Sides == SIDES_BOTH || Joint_Drawing_Sides == k;
  return sides == k;
}

// The oblique section of a diagonal corner: the beam's own profile with its
// depth and flanges stretched by 1 / cos θ, as a parametric profile.
void Oblique_Section(const Connection_Side *c, double cos_t, Profile_Record *section) {
  Copy_Profile_Record(&c->Beam, section);
  section->profile_class = PROFILE_CLASS_PARAMETRIC;
  section->h /= cos_t;
  section->t_fo /= cos_t;
  section->t_fu /= cos_t;
  Check_Profile_Record(section, nullptr, 0, nullptr);
}

// The per-side values of the view: a local copy of the section, the plates'
// projections, throats, bolt sizes and the flange-level plates.
void Set_Face_View_Values(const Joint_Geometry_Block *g, int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side *c = &g->Side[k];
  Face_View_Side_Values &F = Face_View;
  F = Face_View_Side_Values();
  F.k = k;
  F.side = c;
  Copy_Profile_Record(c->Connection_Section.type ? &c->Connection_Section : &c->Beam, &F.section);
  F.ribs = v.rib;
  F.rib_position = v.rib_position;
  F.inclined = v.inclined;
  F.haunch = v.haunch;
  F.alpha_b = v.beam_angle;
  F.alpha_v = v.haunch_angle;
  F.cos_v = v.cos_v;
  const int kind = c->Connection_Kind;
  F.intermediate_plate = kind == CONNECTION_WELDED &&
                         (g->Configuration == JOINT_BEAM_SPLICE || J.corner_3) &&
                         g->Intermediate_Plate.t > 0.1;
  F.t_p = c->End_Plate.t;
  if (kind == CONNECTION_END_PLATE) {
    F.h_po = c->End_Plate_Overhang_Top;
    F.h_pu = c->End_Plate_Overhang_Bottom;
  }
  if (F.intermediate_plate) {
    F.h_po = g->Intermediate_Overhang_Top;
    F.h_pu = g->Intermediate_Overhang_Bottom;
    if (J.corner_3) F.t_p = g->Intermediate_Plate.t / 2.0;
  }
  if (J.corner_3) {
    // The mitre cuts the beam obliquely: the plate's projections shift by
    // t_p / tan θ, the section grows by 1 / cos θ. Either figure is left
    // out where its divisor vanishes.
    const double theta = Mitre_Angle(*c);
    if (!Mitre_Degenerate(*c)) {
      const double shift = F.t_p / std::tan(theta);
      F.h_po += shift;
      F.h_pu -= shift;
    }
    const double cos_t = std::cos(theta);
    if (std::fabs(cos_t) < Drawing_Smallest_Divisor)
      F.section_left_out = 1;
    else
      Oblique_Section(c, cos_t, &F.section);
  }
  const Profile_Record &p = F.section;
  F.h = p.h, F.t_w = p.t_w, F.b_o = p.b_fo, F.t_fo = p.t_fo, F.b_u = p.b_fu, F.t_fu = p.t_fu;
  F.h_v = F.haunch ? Calc_Haunch_Depth(c->Haunch_Length, F.alpha_b / Drawing_Deg, c->Haunch_Angle)
                   : 0.0;
  F.a_fo = c->Weld_Flange_Top.a;
  F.a_w = c->Weld_Web.a;
  F.a_fu = c->Weld_Flange_Bottom.a;
  if (kind != CONNECTION_WELDED)
    for (int i = 0; i < 7; ++i) F.bolt_px[i] = v.bolt_px[i];
  F.column_section = J.has_column && !J.corner_3;
  if (F.column_section) {
    F.tension_plate = v.tension_plate;
    F.compression_plate = v.compression_plate;
    F.t_k = g->Head_Plate_Thickness > 0.1 ? g->Head_Plate_Thickness : 0.0;
    F.tension_plate_used = !g->Tension_Strap && !g->Head_Plate_Effective;
    Get_Web_Plate_Record(g, k, 0, &F.web_plate_count, 0.0, &F.web_plate, 0);
  } else {
    Init_Plate_Record(&F.tension_plate);
    Init_Plate_Record(&F.compression_plate);
    Init_Plate_Record(&F.web_plate);
  }
  // Width and place: the right view from X_R on, the left one up to X_L.
  F.w = Face_View_Width(g, k);
  const int x = J.x0 + 10;
  F.x_C =
      k == 0 ? x + P(J.face_right_start) + P(F.w / 2.0) : x + P(J.face_left_width) - P(F.w / 2.0);
  F.y_F = J.y0 + 10 + P(v.top);
}

// One side's face view, its blocks in painting order.
void Draw_Face_View_Side(const Joint_Geometry_Block *g, int k) {
  Set_Face_View_Values(g, k);
  if (Joint_Drawing.cover_splice) {
    // cover-plate splice: Draw_Cover_Plate_Face_View();
    Draw_Face_View_Dimensions();
    // captions: Draw_Cover_Plate_Captions();
    return;
  }
  // weld bands: Draw_Face_View_Welds();
  Draw_Face_View_Tension_Plate_Bolts();
  Draw_Face_View_Dimensions();
}

} // namespace

double Face_View_Width(const Joint_Geometry_Block *g, int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Connection_Side *c = &g->Side[k];
  const Profile_Record &section = c->Connection_Section.type ? c->Connection_Section : c->Beam;
  double w = std::fmax(std::fmax(J.b_o, J.b_u), std::fmax(section.b_fo, section.b_fu));
  switch (c->Connection_Kind) {
  case CONNECTION_END_PLATE:
    w = std::fmax(w, c->End_Plate.b);
    break;
  case CONNECTION_FLANGE_ANGLES:
    w = std::fmax(w, c->Angle_Length);
    break;
  case CONNECTION_COVER_PLATES: {
    const Profile_Record &left = g->Side[1].Beam;
    w = std::fmax(w, std::fmax(left.b_fo, left.b_fu));
    w = std::fmax(w, 2.0 * (J.cover.f_w + J.cover.t_w) + section.t_w);
    break;
  }
  default:
    if ((g->Configuration == JOINT_BEAM_SPLICE || J.corner_3) && g->Intermediate_Plate.t > 0.1)
      w = std::fmax(w, g->Intermediate_Plate.b);
    break;
  }
  return w;
}

void Draw_Face_View_Pass() {
  const Joint_Geometry_Block *g = Joint_Drawing.geometry;
  if (!g) return;
  for (int k = 0; k < SIDE_COUNT; ++k)
    if (Face_View_Drawn(g, k)) Draw_Face_View_Side(g, k);
  pxFgc(UI_Palette.UI_Black);
}
