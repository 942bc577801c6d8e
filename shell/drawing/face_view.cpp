// scenex's face views (drawing mode 0): after the elevation each drawn
// connection is drawn once more as seen along the beam axis, beside the
// elevation, centred on its own vertical line x_C from its top line y_F.
#include "shell/drawing/face_view.h"

#include <algorithm>
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/sketch/screen_profil.h"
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

// A rectangle filled with pxFill and outlined by four black lines.
void Filled_Box(int x1, int y1, int x2, int y2, int colour) {
  int X[4] = {x1, x2, x2, x1}, Y[4] = {y1, y1, y2, y2};
  Drawing_Fill(4, X, Y, colour);
  Drawing_Line(x1, y1, x2, y1);
  Drawing_Line(x2, y1, x2, y2);
  Drawing_Line(x2, y2, x1, y2);
  Drawing_Line(x1, y2, x1, y1);
}

// The same filled with pxRect.
void Rect_Box(int x1, int y1, int x2, int y2, int colour) {
  pxFgc(colour);
  pxRect(x1, y1, x2, y2);
  Drawing_Line(x1, y1, x2, y1);
  Drawing_Line(x2, y1, x2, y2);
  Drawing_Line(x2, y2, x1, y2);
  Drawing_Line(x1, y2, x1, y1);
}

void Bolt_Head_On(int x, int y, const int *b) {
  Draw_Screen_Bolt_Plan(x, y, b[0], b[1], b[6], UI_Palette.UI_Mint, UI_Palette.UI_Black);
  const int r = std::max(b[1], b[6]);
  Drawing_Mark_Box(x - r, y - r, x + r, y + r);
}

// A bolt along y, head above y1 and nut below y2 (washers, head, nut and the
// bolt's end as the bolt primitive draws them).
void Bolt_Vertical(int x, int y1, int y2, const int *b) {
  Draw_Screen_Bolt_Elevation(x, y1, x, y2, b[0], b[1], b[2], b[3], b[4], b[5], b[6], 1,
                             UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
  const int half = Drawing_Bolt_Half(b);
  Drawing_Mark_Box(x - half, y1 - Drawing_Bolt_Head_Reach(b), x + half,
                   y2 + Drawing_Bolt_Nut_Reach(b) + Drawing_Bolt_End_Reach(b));
}

int Variant_2() {
  return Joint_Drawing.corner_2 || Joint_Drawing.t_joint_2;
}

// The column's flange face: above and below the beam in section, under the
// horizontal connection of a variant-2 joint.
void Draw_Column_Face() {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Face_View_Side_Values &F = Face_View;
  const Connection_Side *c = F.side;
  if (!F.column_section) return;
  const int kind = c->Connection_Kind;
  const int x1 = F.x_C - P(J.b_u / 2.0), x2 = F.x_C + P(J.b_u / 2.0);
  int top = J.y0 + 10, bottom = J.y1 - 10, top_line = 0;
  if (Variant_2()) {
    top = F.y_F + P(F.h) + (kind == CONNECTION_END_PLATE ? P(F.t_p / std::cos(F.alpha_b)) : 0);
    // The band ends at the lower margin at the latest, as in the elevation.
    bottom = std::min(top + P(J.side[F.k].band), J.y1 - 10);
    top_line = 1;
  } else if (g->Configuration == JOINT_BEAM_TO_COLUMN && c->Edge_E1_Column > 0.001) {
    const double e1 = c->Edge_E1_Column;
    if (kind == CONNECTION_END_PLATE)
      top = F.y_F - (F.h_po > 0.1 ? P(F.h_po) : 0) + P(c->Edge_Eo) - P(e1);
    else if (kind == CONNECTION_FLANGE_ANGLES)
      top = F.y_F - P(c->Angle.b_fo) + P(c->Edge_Eo) - P(e1);
    else
      top = F.y_F - P(e1);
    top_line = 1;
  } else if (J.corner_1 || J.t_joint_1) {
    // The column ends where its elevation ends it: under the head plate.
    top = F.y_F;
    if (J.corner_1 && kind == CONNECTION_WELDED) {
      const double t_b = g->Tension_Plate.t > 0.1 ? g->Tension_Plate.t : c->Beam.t_fo;
      top += P(t_b / std::cos(F.alpha_b));
    } else if (J.corner_1) {
      top -= P(kind == CONNECTION_END_PLATE ? F.h_po : c->Angle.b_fo);
    } else if (F.h_po > 0.1) {
      top -= P(F.h_po);
    }
    top_line = 1;
  }
  int X[4] = {x1, x2, x2, x1}, Y[4] = {top, top, bottom, bottom};
  Drawing_Fill(4, X, Y, UI_Palette.UI_Pale_Blue);
  Drawing_Line(x1, top, x1, bottom);
  Drawing_Line(x2, top, x2, bottom);
  if (top_line) Drawing_Line(x1, top, x2, top);
}

// The head plate on a variant-1 column and the tension flange plate.
void Draw_Head_And_Tension_Plates() {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Face_View_Side_Values &F = Face_View;
  if (!F.column_section || !(J.corner_1 || J.t_joint_1)) return;
  const double cos_b = std::cos(F.alpha_b);
  const int tension = g->Tension_Strap || g->Head_Plate_Effective;
  if (F.t_k > 0.1 && (J.t_joint_1 || tension)) {
    int bottom = F.y_F;
    if (J.t_joint_1 && F.h_po > 0) bottom -= P(F.h_po);
    if (!tension) bottom += Round_To_Int(0.5 * J.s * J.t_u * std::tan(F.alpha_b));
    Rect_Box(F.x_C - P(J.b_o / 2.0), bottom - P(F.t_k / cos_b), F.x_C + P(J.b_o / 2.0), bottom,
             UI_Palette.UI_Light_Blue);
  }
  const Plate_Record &z = F.tension_plate;
  if (F.tension_plate_used && z.t > 0.1 &&
      (J.t_joint_1 || F.side->Connection_Kind == CONNECTION_WELDED))
    Rect_Box(F.x_C - P(z.b / 2.0), F.y_F, F.x_C + P(z.b / 2.0), F.y_F + P(z.t / cos_b),
             UI_Palette.UI_Light_Blue);
}

// Inner and outer bolt of a row on each side of the plate: a row of four
// has both, a two-bolt row of a four-bolt layout its inner or outer pair
// (none when marked empty), a two-bolt layout one bolt per side.
void Draw_Row_Bolts(const Connection_Side *c, int i, int half_c, int w_i, int y) {
  const int *b = Face_View.bolt_px;
  const int x = Face_View.x_C;
  int inner = 1, outer = 0;
  if (c->Bolts_Per_Row == 4) {
    const int four = c->Row_Bolts[i] == 4;
    inner = four || c->Row_Kind[i] == ROW_KIND_INNER;
    outer = four || (c->Row_Kind[i] != ROW_KIND_INNER && c->Row_Kind[i] != ROW_KIND_NONE);
  }
  if (inner) Bolt_Head_On(x - half_c, y, b), Bolt_Head_On(x + half_c, y, b);
  if (outer) Bolt_Head_On(x - half_c - w_i, y, b), Bolt_Head_On(x + half_c + w_i, y, b);
}

// Rows the side's arrays hold, whatever the count read from a file says.
int Row_Total(const Connection_Side *c) {
  return c->Row_Count < 1 ? 0 : (c->Row_Count > JOINT_MAX_ROWS ? JOINT_MAX_ROWS : c->Row_Count);
}

// The end plate seen head-on with its bolt rows and its separating layer.
void Draw_End_Plate_Face() {
  const Face_View_Side_Values &F = Face_View;
  const Connection_Side *c = F.side;
  const Plate_Record &e = c->End_Plate;
  const int x1 = F.x_C - P(e.b / 2.0), y1 = F.y_F - P(F.h_po);
  Filled_Box(x1, y1, x1 + P(e.b), y1 + P(e.l), UI_Palette.UI_Grey_Blue);
  const int four = c->Bolts_Per_Row == 4;
  const double w_i = four ? c->Bolt_Spacing_W2 : 0.0;
  const int half_c = P((e.b - 2.0 * c->Edge_E2 - 2.0 * w_i) / 2.0);
  int y = y1 + P(c->Edge_Eo);
  const int n = Row_Total(c);
  for (int i = 0; i < n; ++i) {
    if (i > 0) y += P(c->Row_Spacing[i - 1]);
    Draw_Row_Bolts(c, i, half_c, P(w_i), y);
  }
  const Plate_Record &t = c->Thermal_Layer_Plate;
  if (c->Thermal_Layer >= 1 && t.t > 0.1) {
    const int lx1 = F.x_C - P(t.b / 2.0), lx2 = lx1 + P(t.b);
    const int ly1 = y1 + P(c->Thermal_Layer_Edge), ly2 = ly1 + P(t.l);
    pxFgc(UI_Palette.UI_Dark_Grey);
    pxSLn(4);
    pxTkLn(lx1, ly1, lx2, ly1, 1);
    pxTkLn(lx2, ly1, lx2, ly2, 1);
    pxTkLn(lx2, ly2, lx1, ly2, 1);
    pxTkLn(lx1, ly2, lx1, ly1, 1);
    Drawing_Mark_Rect(lx1, ly1, lx2, ly2);
    pxSLn(0);
    pxFgc(UI_Palette.UI_Black);
  }
}

// The flange angles: each the leg at the column and the flange leg's edge.
void Draw_Flange_Angle_Face() {
  const Face_View_Side_Values &F = Face_View;
  const Connection_Side *c = F.side;
  const int x1 = F.x_C - P(c->Angle_Length / 2.0), x2 = F.x_C + P(c->Angle_Length / 2.0);
  const int leg = P(c->Angle.b_fo), t = P(c->Angle.t_w);
  const int y_b = F.y_F + P(c->Beam.h);
  Filled_Box(x1, F.y_F - leg, x2, F.y_F, UI_Palette.UI_Grey_Blue);
  Filled_Box(x1, F.y_F - t, x2, F.y_F, UI_Palette.UI_Grey_Blue);
  Filled_Box(x1, y_b, x2, y_b + leg, UI_Palette.UI_Grey_Blue);
  Filled_Box(x1, y_b, x2, y_b + t, UI_Palette.UI_Grey_Blue);
}

// A welded variant-2 corner's tension plate over the column.
void Draw_Corner_Tension_Plate() {
  const Face_View_Side_Values &F = Face_View;
  const Plate_Record &z = F.tension_plate;
  if (z.t <= 0.1) return;
  const double tan_b = std::tan(F.alpha_b);
  const int top = F.y_F + P(Joint_Drawing.h_c * tan_b) + P(F.t_fo) - P(z.t * tan_b);
  Drawing_Mark_Rect(F.x_C - P(z.b / 2.0), top, F.x_C + P(z.b / 2.0), F.y_F + P(F.h));
  Draw_Screen_Rectangle(F.x_C - P(z.b / 2.0), top, F.x_C + P(z.b / 2.0), F.y_F + P(F.h),
                        UI_Palette.UI_Pale_Blue, 1, UI_Palette.UI_Black);
}

void Draw_Intermediate_Plate() {
  const Face_View_Side_Values &F = Face_View;
  const Plate_Record &z = Joint_Drawing.geometry->Intermediate_Plate;
  const int x1 = F.x_C - P(z.b / 2.0), y1 = F.y_F - P(F.h_po);
  Filled_Box(x1, y1, x1 + P(z.b), y1 + P(z.l), UI_Palette.UI_Grey_Blue);
}

Profile_Screen_Params Section_Params(Profile_Record *profile, int y) {
  Profile_Screen_Params q;
  Clear_Profile_Screen_Params(&q);
  q.x = Face_View.x_C;
  q.y = y;
  q.scale = Joint_Drawing.s;
  q.fill_color = UI_Palette.UI_Light_Blue;
  q.line_width = 1;
  q.line_color = UI_Palette.UI_Black;
  q.profile = profile;
  return q;
}

// The beam's section, and a haunch's T below it (and above it when the
// haunch runs on both flanges).
void Draw_Beam_Section() {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  Face_View_Side_Values &F = Face_View;
  Connection_Side *c = &J.geometry->Side[F.k];
  if (F.section_left_out) return;
  const double cos_b = std::cos(F.alpha_b);
  const int haunch = F.haunch && F.h_v > 0.1;
  const int both = haunch && c->Haunch_Both_Sides;
  // The beam's own profile stands for the section where the connection
  // cut is the beam alone or a haunch is drawn apart (a local copy: the
  // screen profile takes a writable record).
  Profile_Record beam = F.section;
  if (!J.corner_3 && (J.corner_1 || J.t_joint_1 || Variant_2() || haunch ||
                      (g->Configuration == JOINT_BEAM_TO_COLUMN && c->Beam.rolled))) {
    Copy_Profile_Record(&c->Beam, &beam);
    if (F.inclined && std::fabs(cos_b) >= Drawing_Smallest_Divisor) {
      beam.h /= cos_b, beam.t_fo /= cos_b, beam.t_fu /= cos_b;
      beam.profile_class = PROFILE_CLASS_PARAMETRIC;
      Check_Profile_Record(&beam, nullptr, 0, nullptr);
    }
  }
  const int y_beam = F.y_F + (both ? P(F.h_v) : 0);
  Profile_Screen_Params q = Section_Params(&beam, y_beam);
  Plate_Record web_plate = c->Web_Plate, stiffener = c->Transverse_Stiffener;
  if (Variant_2() && c->Web_Plate_Count > 0) {
    q.web_plate_count = c->Web_Plate_Count;
    q.web_plate = &web_plate;
    q.web_plate_weld = c->Web_Plate_Weld;
  }
  const int splice_corner = J.corner_1 && c->Splice_End_Plate;
  if ((Variant_2() || g->Reserved_Geometry_Word || haunch) && c->Transverse_Stiffeners &&
      !splice_corner) {
    q.stiffener_flag = 1;
    q.stiffener = &stiffener;
    q.stiffener_cope = c->Stiffener_Cut_Out;
  }
  Draw_Screen_Profile_Section(&q, 0);
  if (!haunch) return;
  // The haunch: a T of depth h_v cut at α_v, web to the beam, flange out.
  const double cos_v = std::fabs(F.cos_v) < Drawing_Smallest_Divisor ? 1.0 : F.cos_v;
  Profile_Record t;
  Init_Profile_Record(&t);
  t.profile_class = PROFILE_CLASS_PARAMETRIC;
  t.type = PROFILE_TYPE_T;
  t.h = F.h_v;
  t.t_w = c->Haunch_Web_Thickness;
  t.b_fo = c->Haunch_Flange_Width;
  t.t_fo = c->Haunch_Flange_Thickness / cos_v;
  t.rolled = c->Haunch_Rolled != 0;
  t.r_o = t.rolled ? c->Haunch_Root_Radius : 0.0;
  t.a_o = c->Haunch_Rolled || c->Haunch_Weld >= std::fmin(t.t_fo, t.t_w) ? 0.0 : c->Haunch_Weld;
  t.material = c->Beam.material;
  Check_Profile_Record(&t, nullptr, 0, nullptr);
  int y_t = y_beam + P(beam.h);
  if (Variant_2() && c->Connection_Kind == CONNECTION_END_PLATE) y_t += P(F.t_p / cos_b);
  Profile_Screen_Params h = Section_Params(&t, y_t + P(F.h_v));
  h.flip = 1;
  Draw_Screen_Profile_Section(&h, 0);
  if (both) {
    Profile_Screen_Params u = Section_Params(&t, F.y_F);
    Draw_Screen_Profile_Section(&u, 0);
  }
}

// Bolts seen in the face view: the angles' bolts, a variant-2 joint's end
// plate under the section with its bolts and backing plates.
void Draw_Face_Bolts() {
  const Face_View_Side_Values &F = Face_View;
  const Connection_Side *c = F.side;
  const int *b = F.bolt_px;
  if (c->Connection_Kind == CONNECTION_FLANGE_ANGLES) {
    const int half_c = P((c->Angle_Length - 2.0 * c->Edge_E2) / 2.0);
    const int leg = P(c->Angle.b_fo), e_o = P(c->Edge_Eo), y_b = F.y_F + P(c->Beam.h);
    int f[7];
    Bolt_Pixel_Sizes(c->Flange_Bolt, f);
    for (int d = -1; d <= 1; d += 2) {
      const int x = F.x_C + d * half_c;
      Bolt_Head_On(x, F.y_F - leg + e_o, b);
      Bolt_Head_On(x, y_b + leg - e_o, b);
      if (c->Flange_Rows < 1) continue;
      const int t_1 = P(c->Angle.t_w);
      Bolt_Vertical(x, F.y_F - t_1, F.y_F + P(c->Beam.t_fo), f);
      Bolt_Vertical(x, y_b - P(c->Beam.t_fu), y_b + t_1, f);
    }
    return;
  }
  if (!Variant_2() || c->Connection_Kind != CONNECTION_END_PLATE) return;
  const Plate_Record &e = c->End_Plate;
  const int y_p = F.y_F + P(F.h), y_e = y_p + P(F.t_p / std::cos(F.alpha_b));
  const int x1 = F.x_C - P(e.b / 2.0);
  Filled_Box(x1, y_p, x1 + P(e.b), y_e, UI_Palette.UI_Grey_Blue);
  const int half_c = P((e.b - 2.0 * c->Edge_E2) / 2.0);
  const int face = y_p - P(F.t_fu);
  const Plate_Record &f = c->Filler_Plate;
  const int backing = c->Filler_Plate_Present && f.t > 0.1;
  for (int d = -1; d <= 1; d += 2) {
    const int x = F.x_C + d * half_c;
    int y = face;
    if (backing) {
      const int x_b = x - P(f.b / 2.0);
      Drawing_Mark_Rect(x_b, face - P(f.t), x_b + P(f.b), face);
      Draw_Screen_Rectangle(x_b, face - P(f.t), x_b + P(f.b), face, UI_Palette.UI_Light_Grey, 1,
                            UI_Palette.UI_Dark_Grey);
      y -= P(f.t);
    }
    Bolt_Vertical(x, y, y_e, b);
  }
}

// One triangular rib on a flange: dir -1 up from the top flange, +1 down
// from the bottom flange, foot at y.
void Draw_Rib(int y, int dir, double a_f, double t_f) {
  const Face_View_Side_Values &F = Face_View;
  const Connection_Side *c = F.side;
  const Plate_Record &r = c->Rib_Plate;
  const double m = r.b > 0.01 ? r.b : r.l;
  const int half = P(r.t / 2.0);
  const int x1 = F.x_C - half, x2 = F.x_C + half;
  const int y_end = y + dir * P(m);
  Drawing_Mark_Rect(x1, std::min(y, y_end), x2, std::max(y, y_end));
  Draw_Screen_Rectangle(x1, std::min(y, y_end), x2, std::max(y, y_end), UI_Palette.UI_Light_Grey, 1,
                        UI_Palette.UI_Black);
  const double a = c->Rib_Weld;
  if (!(a > 0.1 && a <= r.t - 0.001)) return;
  const int leg = P(Drawing_Sqrt2 * a);
  Draw_Screen_Fillet_Weld(x2, y, leg, dir < 0 ? 0 : 3, UI_Palette.UI_Dark_Grey, 1,
                          UI_Palette.UI_Black);
  Draw_Screen_Fillet_Weld(x1, y, leg, dir < 0 ? 1 : 2, UI_Palette.UI_Dark_Grey, 1,
                          UI_Palette.UI_Black);
  double c_R = c->Rib_Cut_Out;
  if (c_R < 0.1) c_R = a_f <= t_f - 0.001 ? 1.5 * Drawing_Sqrt2 * a_f : 0.0;
  const int y_c = y + dir * P(c_R);
  Drawing_Mark_Rect(x2, std::min(y_c, y_end), x2 + leg, std::max(y_c, y_end));
  Draw_Screen_Rectangle(x2, std::min(y_c, y_end), x2 + leg, std::max(y_c, y_end),
                        UI_Palette.UI_Grey_Blue, 1, UI_Palette.UI_Dark_Grey);
  Drawing_Mark_Rect(x1 - leg, std::min(y_c, y_end), x1, std::max(y_c, y_end));
  Draw_Screen_Rectangle(x1 - leg, std::min(y_c, y_end), x1, std::max(y_c, y_end),
                        UI_Palette.UI_Grey_Blue, 1, UI_Palette.UI_Dark_Grey);
}

void Draw_Face_Ribs() {
  const Face_View_Side_Values &F = Face_View;
  if (!F.ribs) return;
  const int top = F.rib_position != RIB_BOTTOM, bottom = F.rib_position != RIB_TOP;
  if (top) Draw_Rib(F.y_F, -1, F.a_fo, F.t_fo);
  if (bottom) {
    int y = F.y_F + P(F.h);
    if (F.side->Connection_Kind == CONNECTION_END_PLATE && F.h_pu > 0.1) y += P(F.t_p);
    Draw_Rib(y, 1, F.a_fu, F.t_fu);
  }
}

// One side's face view, its blocks in painting order.
void Draw_Face_View_Side(const Joint_Geometry_Block *g, int k) {
  Set_Face_View_Values(g, k);
  const Joint_Drawing_State &J = Joint_Drawing;
  Draw_Column_Face();
  Draw_Head_And_Tension_Plates();
  if (J.cover_splice) {
    Draw_Cover_Plate_Face_View();
    Draw_Face_View_Dimensions();
    Draw_Cover_Plate_Captions();
    return;
  }
  const int kind = Face_View.side->Connection_Kind;
  if (kind == CONNECTION_END_PLATE && !Variant_2()) Draw_End_Plate_Face();
  if (kind == CONNECTION_FLANGE_ANGLES) Draw_Flange_Angle_Face();
  if (kind == CONNECTION_WELDED && J.corner_2) Draw_Corner_Tension_Plate();
  if (Face_View.intermediate_plate) Draw_Intermediate_Plate();
  Draw_Face_View_Welds();
  Draw_Beam_Section();
  Draw_Face_View_Tension_Plate_Bolts();
  Draw_Face_Bolts();
  Draw_Face_Ribs();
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
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!g) return;
  // The views stand beside the elevation: the labels, set when all is
  // drawn, keep clear of both.
  for (int k = 0; k < SIDE_COUNT; ++k)
    if (Face_View_Drawn(g, k)) Draw_Face_View_Side(g, k);
  pxFgc(UI_Palette.UI_Black);
}
