// The side's beam near the connection in elevation: the haunch below it (and
// above it with haunches at both flanges), the web area, the flange bands
// and the closing lines. A beam splice draws both beam ends at the splice
// plane from the right side's data, the left one mirrored.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/cover_plate_beam_ends.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

int R(double x) {
  return Round_To_Int(x);
}

// The beam end's data and place: side data c, mirrored by d_x from x_R.
void Set_Beam_End(Joint_Drawing_Beam_End *b, const Connection_Side *c, int d_x, int x_R) {
  b->side = c;
  b->d_x = d_x;
  b->x_R = x_R;
}

// What one beam end leaves for its own flange bands besides the shared end
// record: the kind of its near cut and the haunch flange's corners.
struct Beam_End_Shape {
  int head_cut; // variant-2 corner with an end plate, beam cut vertically
  int splice;   // welded variant-1 corner beam with an end-plate splice
  int wedge;    // a welded beam's haunch flange meets its bottom flange
  int C_x, C_y; // haunch tip on the beam's bottom edge
  int D_x, D_y; // inner end of the haunch flange on the beam
  int E_x, E_y; // inner end of the haunch flange at the beam end
};
Beam_End_Shape Shape[SIDE_COUNT];

// The haunch flange inside the haunch B, C: sign -1 for the haunch below the
// beam (the flange lies above its outer edge), +1 for the one above it.
// Leaves the inner corners D, E; 0 when the flange is not drawn.
int Draw_Haunch_Flange(const Connection_Side *c, const Joint_Drawing_Side_Values &v, int d_x,
                       int B_x, int B_y, int C_x, int C_y, int sign, int *D_x, int *D_y, int *E_x,
                       int *E_y) {
  const double s = Joint_Drawing.s, beta = v.beam_angle, cb = v.cos_b, sb = v.sin_b;
  const double t_fv = c->Haunch_Flange_Thickness;
  const double av = c->Haunch_Angle * Drawing_Deg, cv = std::cos(av);
  const int rolled = c->Beam.rolled;
  const double div = rolled ? std::sin(av - beta) : std::cos(av - beta);
  if (t_fv <= 0.001 || std::fabs(div) < Drawing_Smallest_Divisor ||
      std::fabs(cv) < Drawing_Smallest_Divisor)
    return 0;
  const double f = s * t_fv / div;
  // Welded: the flange ends square to the beam; rolled: along its flange.
  if (rolled)
    *D_x = C_x - d_x * R(f * cb), *D_y = C_y - sign * R(f * sb);
  else
    *D_x = C_x - d_x * R(f * sb), *D_y = C_y + sign * R(f * cb);
  *E_x = B_x, *E_y = B_y + sign * R(s * t_fv / cv);
  int FX[4] = {B_x, C_x, *D_x, *E_x}, FY[4] = {B_y, C_y, *D_y, *E_y};
  Drawing_Fill(4, FX, FY, UI_Palette.UI_Light_Blue);
  Drawing_Line(*D_x, *D_y, *E_x, *E_y);
  return 1;
}

// Haunches and web area of one beam end; its corners stay in b.
void Draw_Beam_End(Joint_Drawing_Beam_End *b, Beam_End_Shape *shape,
                   const Joint_Drawing_Side_Values &v, int e) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Connection_Side *c = b->side;
  const int d_x = b->d_x, x_R = b->x_R;
  const double s = J.s;
  const double beta = v.beam_angle, cb = v.cos_b, sb = v.sin_b, tb = v.tan_b;
  const int kind = c->Connection_Kind;
  const int variant_2 = J.corner_2 || J.t_joint_2;
  const int bracket = g->Reserved_Geometry_Word != 0;
  const Profile_Record &beam = c->Beam;
  const double h_v = Calc_Member_Vertical_Depth(c);
  const double L_v = c->Haunch_Length;
  const int haunch = v.haunch;
  // A haunch whose depth comes out 0, or runs to infinity at a right-angled
  // haunch, has no figure of its own.
  const double h_h =
      haunch ? Calc_Haunch_Depth(L_v, c->Beam_Angle * v.inclined, c->Haunch_Angle) : 0.0;
  const int haunch_figure =
      haunch && h_h > 0.0 &&
      std::fabs(std::cos(c->Haunch_Angle * Drawing_Deg)) >= Drawing_Smallest_Divisor;
  const int both = haunch && c->Haunch_Both_Sides;
  // A welded variant-1 corner beam spliced by end plates ends at the splice.
  const int splice = J.corner_1 && kind == CONNECTION_WELDED && c->Splice_End_Plate;
  double t_zw = 0.0;
  // Cover-plate splices have no layer between the beam ends.
  if ((g->Configuration == JOINT_BEAM_SPLICE && !J.cover_splice) || J.corner_3) {
    if (g->Intermediate_Plate.t > 0.1)
      t_zw = g->Intermediate_Plate.t;
    else if (c->Thermal_Layer)
      t_zw = c->Thermal_Layer_Plate.t;
  }
  int X_e = x_R + d_x * R(s * t_zw / 2.0);
  // Both beams of a cover-plate splice stand off by half the gap, whatever
  // the second beam's side holds.
  if (J.cover_splice)
    X_e += d_x * R(s * g->Beam_Gap / 2.0);
  else if (!variant_2 && !J.corner_3) {
    if (kind == CONNECTION_END_PLATE)
      X_e += d_x * R(s * c->End_Plate.t);
    else if (kind == CONNECTION_FLANGE_ANGLES)
      X_e += d_x * R(s * c->Angle_Gap);
    else if (kind == CONNECTION_COVER_PLATES)
      X_e += d_x * R(s * g->Beam_Gap / 2.0);
  }
  int Y_t = v.y_T + (both && haunch_figure ? R(s * h_h) : 0), Y_b = Y_t + R(s * h_v);
  // The cover plates and packings place each beam of a cover-plate splice.
  if (J.cover_splice) Cover_Plate_Beam_Top(e, &Y_t, &Y_b);
  shape->wedge = 0;
  // Haunch below the beam.
  if (haunch_figure) {
    int X[3], Y[3];
    X[0] = X_e, Y[0] = Y_b;                                       // A
    X[1] = X_e, Y[1] = Y[0] + R(s * h_h);                         // B
    X[2] = X_e + d_x * R(s * L_v), Y[2] = Y[0] - R(s * L_v * tb); // C
    Drawing_Fill(3, X, Y, UI_Palette.UI_Pale_Blue);
    int D_x, D_y, E_x, E_y;
    if (Draw_Haunch_Flange(c, v, d_x, X[1], Y[1], X[2], Y[2], -1, &D_x, &D_y, &E_x, &E_y) &&
        !beam.rolled) {
      shape->wedge = 1;
      shape->C_x = X[2], shape->C_y = Y[2];
      shape->D_x = D_x, shape->D_y = D_y;
      shape->E_x = E_x, shape->E_y = E_y;
    }
    Drawing_Line(X[1], Y[1], X[2], Y[2]);
    Drawing_Line(X[0], Y[0], X[1], Y[1]);
    if (both) {
      // The tip lies on the beam's top edge, which rises with the beam.
      int UX[3] = {X_e, X_e, X[2]}, UY[3] = {Y_t, v.y_T, Y_t - R(s * L_v * tb)};
      Drawing_Fill(3, UX, UY, UI_Palette.UI_Pale_Blue);
      int D_x, D_y, E_x, E_y;
      Draw_Haunch_Flange(c, v, d_x, UX[1], UY[1], UX[2], UY[2], 1, &D_x, &D_y, &E_x, &E_y);
      Drawing_Line(UX[1], UY[1], UX[2], UY[2]);
      Drawing_Line(UX[0], UY[0], UX[1], UY[1]);
    }
  }
  // Web area.
  int *PX = b->P_x, *PY = b->P_y;
  PX[0] = X_e, PY[0] = Y_t;
  PX[1] = X_e, PY[1] = Y_b;
  const int long_end = haunch || bracket || splice;
  const int far_perpendicular = bracket || splice;
  const double L = long_end ? (bracket ? 0.0 : v.L_d / 2.0) + L_v : v.L_d;
  PX[2] = X_e + d_x * R(s * L), PY[2] = PY[1] - R(s * L * tb);
  if (!long_end)
    PX[3] = PX[2], PY[3] = Y_t - R(s * L * tb);
  else if (far_perpendicular)
    PX[3] = PX[2] - d_x * R(s * beam.h * sb), PY[3] = PY[2] - R(s * beam.h * cb);
  else
    PX[3] = PX[2], PY[3] = PY[2] - R(s * beam.h / cb);
  int near_top_x = PX[0], near_top_y = PY[0], near_bot_x = PX[1], near_bot_y = PY[1];
  int vertical_cut = 0;
  shape->head_cut = 0;
  if (variant_2 || J.corner_3) {
    const int x_L = x_R - d_x * R(s * J.h_c);
    const double t_z = v.tension_present ? v.tension_plate.t : 0.0;
    if (J.t_joint_2) {
      near_bot_x = PX[1] - d_x * R(s * J.h_c) - d_x * R(s * v.L_d);
      near_bot_y = PY[1] + R(s * J.h_c * tb) + R(s * v.L_d * tb);
      near_top_x = near_bot_x, near_top_y = near_bot_y - R(s * beam.h / cb);
      vertical_cut = 1;
    } else if (J.corner_2 && kind == CONNECTION_WELDED && t_z > 0.1) {
      // The web ends at the plate at the tension flange.
      near_top_x = near_bot_x = x_L + d_x * R(s * t_z);
      near_top_y = PY[0] + R(s * J.h_c * tb) - R(s * t_z * tb);
      near_bot_y = PY[1] + R(s * J.h_c * tb) - R(s * t_z * tb);
      vertical_cut = 1;
    } else if (J.corner_2 && kind == CONNECTION_END_PLATE &&
               c->Strap_Mode == STRAP_MODE_HORIZONTAL_STRAP) {
      // Beam cut vertically: the web ends at the head plate's inner face.
      int dx = 0, dy = 0;
      if (!g->Tension_Strap) {
        const double u_o = c->End_Plate_Overhang_Top, t_k = g->Head_Plate_Thickness;
        dx = -d_x * R(s * u_o * cb), dy = R(s * u_o * cb * tb);
        if (t_k > 0.1) {
          dx += -d_x * R(s * c->End_Plate.t * sb), dy += R(s * c->End_Plate.t * sb * tb);
          dx += d_x * R(s * t_k), dy -= R(s * t_k * tb);
        }
      }
      near_top_x = near_bot_x = x_L + dx;
      near_top_y = PY[0] + R(s * J.h_c * tb) + dy;
      near_bot_y = PY[1] + R(s * J.h_c * tb) + dy;
      vertical_cut = 1;
      shape->head_cut = 1;
    } else if (J.corner_2) {
      // Cut square to the beam beyond the end plate's (or the intermediate
      // plate's) projection over the column's other face.
      const int end_plate = kind == CONNECTION_END_PLATE;
      const double u = end_plate                       ? c->End_Plate_Overhang_Top
                       : g->Intermediate_Plate.t > 0.1 ? g->Intermediate_Overhang_Top
                                                       : 0.0;
      const double t_p = end_plate ? c->End_Plate.t : 0.0;
      near_bot_x = PX[1] - d_x * R(s * J.h_c) - d_x * R(s * u * cb) - d_x * R(s * t_p * sb);
      near_bot_y = PY[1] + R(s * J.h_c * tb) + R(s * u * cb * tb) + R(s * t_p * sb * tb);
      near_top_x = near_bot_x - d_x * R(s * beam.h * sb),
      near_top_y = near_bot_y - R(s * beam.h * cb);
    } else {
      const double th = c->Connection_Angle * Drawing_Deg,
                   div = std::cos((90.0 * Drawing_Deg) - th - beta);
      const double w = t_zw > 0.0 ? t_zw / 2.0 : c->End_Plate.t;
      const double gg = std::fabs(div) >= Drawing_Smallest_Divisor ? w / div : 0.0;
      near_top_x = PX[0] - d_x * (R(s * J.h_c) - R(s * gg * cb));
      near_top_y = PY[0] + R(s * J.h_c * tb) - R(s * gg * cb * tb);
      near_bot_x = PX[1] + d_x * R(s * gg * cb), near_bot_y = PY[1] - R(s * gg * cb * tb);
    }
  }
  int WX[4] = {near_top_x, near_bot_x, PX[2], PX[3]},
      WY[4] = {near_top_y, near_bot_y, PY[2], PY[3]};
  Drawing_Fill(4, WX, WY, UI_Palette.UI_Pale_Blue);
  if (bracket) Drawing_Line(PX[2], PY[2], PX[3], PY[3]);
  shape->splice = splice;
  b->drawn = 1;
  b->X_e = X_e;
  b->Y_t = Y_t;
  b->Y_b = Y_b;
  b->h_v = h_v;
  b->h_h = haunch_figure ? h_h : 0.0;
  b->haunch_figure = haunch_figure;
  b->t_zw = t_zw;
  b->end_replaced = variant_2 || J.corner_3;
  b->T_x = near_top_x, b->T_y = near_top_y;
  b->U_x = near_bot_x, b->U_y = near_bot_y;
  b->vertical_cut = vertical_cut;
  b->far_perpendicular = far_perpendicular;
}

// The small wedge of a welded beam's haunch flange that reaches above the
// bottom flange's inner edge, which the web area covered.
void Draw_Haunch_Wedge(const Joint_Drawing_Beam_End *b, const Beam_End_Shape &shape,
                       const Joint_Drawing_Side_Values &v) {
  const double s = Joint_Drawing.s, t_fu = b->side->Beam.t_fu;
  // Height above the beam's bottom edge, in pixels, square to the beam.
  const double n_x = -b->d_x * v.sin_b, n_y = -v.cos_b;
  auto height = [&](int x, int y) { return (x - shape.C_x) * n_x + (y - shape.C_y) * n_y; };
  const double h_D = height(shape.D_x, shape.D_y), h_E = height(shape.E_x, shape.E_y);
  const double inner = s * t_fu;
  if (!(h_D > inner && h_E < inner) || h_D - h_E < Drawing_Smallest_Divisor) return;
  const double f = (inner - h_E) / (h_D - h_E);
  int X[3], Y[3];
  X[0] = shape.D_x, Y[0] = shape.D_y;
  X[1] = R(shape.E_x + f * (shape.D_x - shape.E_x)),
  Y[1] = R(shape.E_y + f * (shape.D_y - shape.E_y));
  X[2] = R(shape.C_x + inner * n_x), Y[2] = R(shape.C_y + inner * n_y);
  Drawing_Fill(3, X, Y, UI_Palette.UI_Light_Blue);
  Drawing_Line(X[0], Y[0], X[1], Y[1]);
  Drawing_Line(X[1], Y[1], X[2], Y[2]);
  Drawing_Line(X[2], Y[2], X[0], Y[0]);
}

// Flange bands and closing lines of one beam end drawn before.
void Draw_Beam_End_Bands(const Joint_Drawing_Beam_End *b, const Beam_End_Shape &shape,
                         const Joint_Drawing_Side_Values &v) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Connection_Side *c = b->side;
  const int d_x = b->d_x;
  const double s = J.s;
  const double cb = v.cos_b, sb = v.sin_b, tb = v.tan_b;
  const int bracket = g->Reserved_Geometry_Word != 0;
  const int haunch = v.haunch;
  const int both = haunch && c->Haunch_Both_Sides;
  const Profile_Record &beam = c->Beam;
  const Profile_Record &section = c->Connection_Section.type ? c->Connection_Section : c->Beam;
  const int *PX = b->P_x, *PY = b->P_y;
  const int near_bot_x = b->U_x, near_bot_y = b->U_y;
  // Top flange band.
  const double t_fo = both ? beam.t_fo : section.t_fo;
  int top_ok = beam.t_fo > 0.001;
  int SX = b->T_x, SY = b->T_y, NX = SX, NY = SY + R(s * t_fo);
  if (b->vertical_cut)
    NY = SY + R(s * beam.t_fo / cb);
  else if (J.corner_2)
    NX = SX + d_x * R(s * beam.t_fo * sb), NY = SY + R(s * beam.t_fo * cb);
  else if (J.corner_3) {
    const double th = c->Connection_Angle * Drawing_Deg;
    const double div = std::cos((90.0 * Drawing_Deg) - th - v.beam_angle);
    if (std::fabs(div) < Drawing_Smallest_Divisor)
      top_ok = 0;
    else {
      const double q = s * beam.t_fo / div * std::cos(th);
      NX = SX + d_x * R(q), NY = SY + R(s * beam.t_fo) - R(q * tb);
    }
  }
  // A welded beam's band starts where its upper haunch ends.
  if (both && b->haunch_figure && !beam.rolled && !J.corner_2) {
    const int dx = d_x * R(s * c->Haunch_Length), dy = -R(s * c->Haunch_Length * tb);
    SX += dx, SY += dy, NX += dx, NY += dy;
  }
  if (top_ok) {
    int FX = PX[3], FY = PY[3] + R(s * t_fo);
    if (b->far_perpendicular)
      FX = PX[3] + d_x * R(s * beam.t_fo * sb), FY = PY[3] + R(s * beam.t_fo * cb);
    int TX[4] = {SX, PX[3], FX, NX}, TY[4] = {SY, PY[3], FY, NY};
    Drawing_Fill(4, TX, TY, UI_Palette.UI_Light_Blue);
    Drawing_Line(NX, NY, FX, FY);
    Drawing_Line(PX[3], PY[3], SX, SY);
  }
  // Bottom flange band. The left side's plain end and vertical head-plate
  // cut take the section's flange without the slope.
  int depth = R(s * beam.t_fu / cb);
  if (d_x < 0 && !haunch && !bracket && !shape.splice && (!b->end_replaced || shape.head_cut))
    depth = R(s * section.t_fu);
  int BX[4] = {near_bot_x, PX[2], PX[2], near_bot_x};
  int BY[4] = {near_bot_y, PY[2], PY[2] - R(s * beam.t_fu), near_bot_y - depth};
  Drawing_Fill(4, BX, BY, UI_Palette.UI_Light_Blue);
  Drawing_Line(BX[3], BY[3], BX[2], BY[2]);
  if (shape.wedge) Draw_Haunch_Wedge(b, shape, v);
  Drawing_Line(PX[2], PY[2], near_bot_x, near_bot_y);
  if (!J.t_joint_2) Drawing_Line(near_bot_x, near_bot_y, BX[3], BY[3]);
  if (bracket) Drawing_Line(PX[2], PY[2], BX[2], BY[2]);
  if ((J.has_column && !J.corner_3 && !J.t_joint_2) || g->Configuration == JOINT_BEAM_SPLICE ||
      b->t_zw > 0.1)
    Drawing_Line(b->T_x, b->T_y, near_bot_x, near_bot_y);
}
} // namespace

void Draw_Beam_Web_Area(int k, int e) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  Joint_Drawing_Beam_End *b = &J.end[e];
  if (g->Configuration != JOINT_BEAM_SPLICE)
    Set_Beam_End(b, &g->Side[k], v.d_x, v.x_R);
  else if (e == 0) // a cover-plate splice joins two beams, side 0 the left one
    Set_Beam_End(b, &g->Side[J.cover_splice ? 1 : 0], 1, v.x_R);
  else
    Set_Beam_End(b, &g->Side[0], -1, v.x_R);
  Draw_Beam_End(b, &Shape[e], v, e);
}

void Draw_Beam_Flange_Bands(int k, int e) {
  const Joint_Drawing_Beam_End *b = &Joint_Drawing.end[e];
  // A cover-plate splice's beam ends draw their own bands.
  if (!b->drawn || Joint_Drawing.cover_splice) return;
  Draw_Beam_End_Bands(b, Shape[e], Joint_Drawing.side[k]);
}
