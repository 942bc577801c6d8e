// The side's beam near the connection in elevation: the haunch below it (and
// above it with haunches at both flanges), the web area, the flange bands
// and the closing lines. A beam splice draws both beam ends at the splice
// plane from the right side's data, the left one mirrored.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {
const double Deg = 3.14159265358979323846 / 180.0;
// Divisors below this leave their figure out instead of running to infinity.
const double Smallest_Divisor = 1e-6;

int R(double x) {
  return Round_To_Int(x);
}

void Fill(int n, int *x, int *y, int colour) {
  pxFgc(colour);
  pxFill(n, x, y);
}

void Line(int x1, int y1, int x2, int y2) {
  pxFgc(UI_Palette.UI_Black);
  pxTkLn(x1, y1, x2, y2, 1);
}

// The beam end's data and place: side data c, mirrored by d_x from x_R.
void Set_Beam_End(Joint_Drawing_Beam_End *b, const Connection_Side *c, int d_x, int x_R) {
  b->side = c;
  b->d_x = d_x;
  b->x_R = x_R;
}

// Haunches and web area of one beam end; its corners stay in b.
void Draw_Beam_End(Joint_Drawing_Beam_End *b, const Joint_Drawing_Side_Values &v) {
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
  // A haunch whose depth comes out 0 has no figure of its own.
  const double h_h =
      haunch ? Calc_Haunch_Depth(L_v, c->Beam_Angle * v.inclined, c->Haunch_Angle) : 0.0;
  const int haunch_figure = haunch && h_h > 0.0;
  const int both = haunch && c->Haunch_Both_Sides;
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
  const int Y_t = v.y_T + (both && haunch_figure ? R(s * h_h) : 0);
  const double t_fv = c->Haunch_Flange_Thickness;
  // Haunch below the beam.
  if (haunch_figure) {
    int X[4], Y[4];
    X[0] = X_e, Y[0] = Y_t + R(s * h_v);                          // A
    X[1] = X_e, Y[1] = Y[0] + R(s * h_h);                         // B
    X[2] = X_e + d_x * R(s * L_v), Y[2] = Y[0] - R(s * L_v * tb); // C
    Fill(3, X, Y, UI_Palette.UI_Pale_Blue);
    const double av = c->Haunch_Angle * Deg, cv = std::cos(av);
    const double div = beam.rolled ? std::sin(av - beta) : std::cos(av - beta);
    if (t_fv > 0.001 && std::fabs(div) >= Smallest_Divisor && std::fabs(cv) >= Smallest_Divisor) {
      int FX[4], FY[4];
      FX[0] = X[1], FY[0] = Y[1];
      FX[1] = X[2], FY[1] = Y[2];
      const double f = s * t_fv / div;
      if (beam.rolled)
        FX[2] = X[2] - d_x * R(f * cb), FY[2] = Y[2] + R(f * sb);
      else
        FX[2] = X[2] - d_x * R(f * sb), FY[2] = Y[2] - R(f * cb);
      FX[3] = X_e, FY[3] = Y[1] - R(s * t_fv / cv);
      Fill(4, FX, FY, UI_Palette.UI_Light_Blue);
      Line(FX[2], FY[2], FX[3], FY[3]);
    }
    Line(X[1], Y[1], X[2], Y[2]);
    Line(X[0], Y[0], X[1], Y[1]);
    if (both) {
      // The tip lies on the beam's top edge, which rises with the beam.
      int UX[3] = {X_e, X_e, X[2]}, UY[3] = {Y_t, v.y_T, Y_t - R(s * L_v * tb)};
      Fill(3, UX, UY, UI_Palette.UI_Pale_Blue);
      Line(UX[1], UY[1], UX[2], UY[2]);
      Line(UX[0], UY[0], UX[1], UY[1]);
    }
  }
  // Web area.
  int *PX = b->P_x, *PY = b->P_y;
  PX[0] = X_e, PY[0] = Y_t;
  PX[1] = X_e, PY[1] = Y_t + R(s * h_v);
  const int long_end = haunch || bracket;
  const double L = long_end ? (bracket ? 0.0 : v.L_d / 2.0) + L_v : v.L_d;
  PX[2] = X_e + d_x * R(s * L), PY[2] = PY[1] - R(s * L * tb);
  if (!long_end)
    PX[3] = PX[2], PY[3] = Y_t - R(s * L * tb);
  else if (bracket)
    PX[3] = PX[2] - d_x * R(s * beam.h * sb), PY[3] = PY[2] - R(s * beam.h * cb);
  else
    PX[3] = PX[2], PY[3] = PY[2] - R(s * beam.h / cb);
  int near_top_x = PX[0], near_top_y = PY[0], near_bot_x = PX[1], near_bot_y = PY[1];
  if (variant_2 || J.corner_3) {
    if (J.t_joint_2) {
      near_bot_x = PX[1] - d_x * R(s * J.h_c) - d_x * R(s * v.L_d);
      near_bot_y = PY[1] + R(s * J.h_c * tb) + R(s * v.L_d * tb);
      near_top_x = near_bot_x, near_top_y = near_bot_y - R(s * beam.h / cb);
    } else if (J.corner_2) {
      const double u = g->Side[1 - (d_x < 0)].End_Plate_Overhang_Top;
      near_bot_x =
          PX[1] - d_x * R(s * J.h_c) - d_x * R(s * u * cb) - d_x * R(s * c->End_Plate.t * sb);
      near_bot_y = PY[1] + R(s * J.h_c * tb) + R(s * u * cb * tb) + R(s * c->End_Plate.t * sb * tb);
      near_top_x = near_bot_x - d_x * R(s * beam.h * sb),
      near_top_y = near_bot_y - R(s * beam.h * cb);
    } else {
      const double th = c->Connection_Angle * Deg, div = std::cos((90.0 * Deg) - th - beta);
      const double w = t_zw > 0.0 ? t_zw / 2.0 : c->End_Plate.t;
      const double gg = std::fabs(div) >= Smallest_Divisor ? w / div : 0.0;
      near_top_x = PX[0] - d_x * (R(s * J.h_c) - R(s * gg * cb));
      near_top_y = PY[0] + R(s * J.h_c * tb) - R(s * gg * cb * tb);
      near_bot_x = PX[1] + d_x * R(s * gg * cb), near_bot_y = PY[1] - R(s * gg * cb * tb);
    }
  }
  int WX[4] = {near_top_x, near_bot_x, PX[2], PX[3]},
      WY[4] = {near_top_y, near_bot_y, PY[2], PY[3]};
  Fill(4, WX, WY, UI_Palette.UI_Pale_Blue);
  if (bracket) Line(PX[2], PY[2], PX[3], PY[3]);
  b->drawn = 1;
  b->X_e = X_e;
  b->Y_t = Y_t;
  b->Y_b = PY[1];
  b->h_v = h_v;
  b->h_h = haunch_figure ? h_h : 0.0;
  b->haunch_figure = haunch_figure;
  b->t_zw = t_zw;
  b->end_replaced = variant_2 || J.corner_3;
  b->T_x = near_top_x, b->T_y = near_top_y;
  b->U_x = near_bot_x, b->U_y = near_bot_y;
  b->vertical_cut = J.t_joint_2;
  b->far_perpendicular = bracket;
}

// Flange bands and closing lines of one beam end drawn before.
void Draw_Beam_End_Bands(const Joint_Drawing_Beam_End *b, const Joint_Drawing_Side_Values &v) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Connection_Side *c = b->side;
  const int d_x = b->d_x;
  const double s = J.s;
  const double cb = v.cos_b, sb = v.sin_b;
  const int bracket = g->Reserved_Geometry_Word != 0;
  const int haunch = v.haunch;
  const int both = haunch && c->Haunch_Both_Sides;
  const Profile_Record &beam = c->Beam;
  const Profile_Record &section = c->Connection_Section.type ? c->Connection_Section : c->Beam;
  const int *PX = b->P_x, *PY = b->P_y;
  const int near_top_x = b->T_x, near_top_y = b->T_y, near_bot_x = b->U_x, near_bot_y = b->U_y;
  // Top flange band.
  const double t_fo = both ? beam.t_fo : section.t_fo;
  if (beam.t_fo > 0.001) {
    int NX = near_top_x, NY = near_top_y + R(s * t_fo);
    if (J.t_joint_2)
      NY = near_top_y + R(s * beam.t_fo / cb);
    else if (J.corner_2)
      NX = near_top_x + d_x * R(s * beam.t_fo * sb), NY = near_top_y + R(s * beam.t_fo * cb);
    int FX = PX[3], FY = PY[3] + R(s * t_fo);
    if (bracket) FX = PX[3] + d_x * R(s * beam.t_fo * sb), FY = PY[3] + R(s * beam.t_fo * cb);
    int TX[4] = {near_top_x, PX[3], FX, NX}, TY[4] = {near_top_y, PY[3], FY, NY};
    Fill(4, TX, TY, UI_Palette.UI_Light_Blue);
    Line(NX, NY, FX, FY);
    Line(PX[3], PY[3], near_top_x, near_top_y);
  }
  // Bottom flange band.
  int inner = PY[1] - R(s * beam.t_fu / cb);
  if (d_x < 0 && !haunch && !bracket) inner = PY[1] - R(s * section.t_fu);
  int BX[4] = {near_bot_x, PX[2], PX[2], near_bot_x};
  int BY[4] = {near_bot_y, PY[2], PY[2] - R(s * beam.t_fu), near_bot_y - (PY[1] - inner)};
  Fill(4, BX, BY, UI_Palette.UI_Light_Blue);
  Line(BX[3], BY[3], BX[2], BY[2]);
  Line(PX[2], PY[2], near_bot_x, near_bot_y);
  if (!J.t_joint_2) Line(near_bot_x, near_bot_y, BX[3], BY[3]);
  if (bracket) Line(PX[2], PY[2], BX[2], BY[2]);
  if ((J.has_column && !J.corner_3 && !J.t_joint_2) || g->Configuration == JOINT_BEAM_SPLICE ||
      b->t_zw > 0.1)
    Line(near_top_x, near_top_y, near_bot_x, near_bot_y);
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
  Draw_Beam_End(b, v);
}

void Draw_Beam_Flange_Bands(int k, int e) {
  const Joint_Drawing_Beam_End *b = &Joint_Drawing.end[e];
  if (!b->drawn) return;
  Draw_Beam_End_Bands(b, Joint_Drawing.side[k]);
}
