// The beam ends of a cover-plate splice: each beam's top and bottom as the
// cover plates and packings place it, the packings between the beams and
// the splice plates, each end's own flange bands and its end line. A
// positive packing lies at the end of side 1's beam (right of the splice),
// a negative one at side 0's (left of it).
#include "shell/drawing/cover_plate_beam_ends.h"

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {
// Below this a plate or packing does not count.
const double Least = 0.001;

double Outer_Thickness(const Cover_Plate_Set &set) {
  return set.Present && set.Outer_Plate.t > Least ? set.Outer_Plate.t : 0.0;
}
double Inner_Thickness(const Cover_Plate_Set &set) {
  return set.Present && set.Inner_Plates && set.Inner_Plate.t > Least ? set.Inner_Plate.t : 0.0;
}

void Packing(int x1, int y1, int x2, int y2) {
  Drawing_Mark_Rect(x1, y1, x2, y2);
  Draw_Screen_Rectangle(x1, y1, x2, y2, UI_Palette.UI_Light_Grey, 1, UI_Palette.UI_Dark_Grey);
}

// A flange band from the beam end at (x, y) to the far corner (f_x, f_y),
// t pixels thick towards the web (sign +1 down, -1 up).
void Band(int x, int y, int f_x, int f_y, int t, int sign, int end_line) {
  int X[4] = {x, x, f_x, f_x}, Y[4] = {y, y + sign * t, f_y + sign * t, f_y};
  pxFgc(UI_Palette.UI_Light_Blue);
  pxFill(4, X, Y);
  Drawing_Line(X[1], Y[1], X[2], Y[2]);
  if (end_line) Drawing_Line(X[0], Y[0], X[1], Y[1]);
}
} // namespace

void Cover_Plate_Beam_Top(int e, int *Y_t, int *Y_b) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const int y_T = J.side[0].y_T;
  const double t_1 = Outer_Thickness(g->Cover_Top), u_1o = g->Cover_Top.Outer_Face_Step;
  // End 0 is side 1's beam, which alone takes a positive packing and the
  // step of its top edge; end 1 is side 0's beam with a negative packing.
  const Profile_Record &beam = g->Side[e == 0 ? 1 : 0].Beam;
  int y = y_T;
  if (t_1 > Least) {
    y += Drawing_Px(t_1);
    if (e == 0 && u_1o > Least) y += Drawing_Px(u_1o);
    if (e == 1 && u_1o < -Least) y += Drawing_Px(-u_1o);
  } else if (e == 0) {
    y += Drawing_Px(Calc_Splice_Top_Edge_Step(g));
  }
  *Y_t = y;
  *Y_b = y + Drawing_Px(beam.h);
}

void Draw_Cover_Plate_Beam_End(int k, int e) {
  (void)k;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Drawing_Beam_End *b = &J.end[e];
  if (!J.cover_splice || !b->drawn) return;
  const Joint_Geometry_Block *g = J.geometry;
  const Cover_Plate_Set &top = g->Cover_Top, &bottom = g->Cover_Bottom;
  const int d_x = b->d_x, X_e = b->X_e, Y_t = b->Y_t, Y_b = b->Y_b;
  // Side 1's beam (end 0) takes the positive packings, side 0's the negative.
  const int sign = e == 0 ? 1 : -1;
  auto counts = [&](double u) { return sign * u > Least; };
  auto X_p = [&](double l) {
    return X_e + d_x * (Drawing_Px(l / 2.0) - Drawing_Px(g->Beam_Gap / 2.0));
  };
  const Connection_Side *c = b->side;
  const Profile_Record &beam = c->Beam;
  // Side 0's beam meets the plates with its connection section's flanges.
  const Profile_Record &faces =
      e == 1 && c->Connection_Section.type ? c->Connection_Section : c->Beam;
  const int t_f = Drawing_Px(faces.t_fo), t_f2 = Drawing_Px(faces.t_fu);
  const double t_1 = Outer_Thickness(top), t_2 = Outer_Thickness(bottom);
  const double u_1o = top.Outer_Face_Step, u_1i = top.Inner_Face_Step;
  const double u_2o = bottom.Outer_Face_Step, u_2i = bottom.Inner_Face_Step;
  if (t_1 > Least && counts(u_1o))
    Packing(X_e, Y_t, X_p(top.Outer_Plate.l), Y_t - sign * Drawing_Px(u_1o));
  if (Inner_Thickness(top) > Least && counts(u_1i))
    Packing(X_e, Y_t + t_f, X_p(top.Outer_Plate.l), Y_t + t_f + sign * Drawing_Px(u_1i));
  if (t_2 > Least && counts(u_2o))
    Packing(X_e, Y_b, X_p(bottom.Outer_Plate.l), Y_b + sign * Drawing_Px(u_2o));
  if (Inner_Thickness(bottom) > Least && counts(u_2i))
    Packing(X_e, Y_b - t_f2, X_p(bottom.Outer_Plate.l), Y_b - t_f2 - sign * Drawing_Px(u_2i));
  // Only the I shapes (I, H, DIL, S, W) have the two flanges drawn as bands.
  const int i_shape = beam.type >= 0 && beam.type < 32 && (PROFILE_I_SHAPE_SET >> beam.type & 1u);
  if (i_shape) {
    // Side 1's beam outlines its band ends too; side 0's only the inner edges.
    const int end_lines = e == 0;
    if (beam.t_fo > Least) Band(X_e, Y_t, b->P_x[3], b->P_y[3], t_f, 1, end_lines);
    if (beam.t_fu > Least)
      Band(X_e, Y_b, b->P_x[2], b->P_y[2], Drawing_Px(beam.t_fu), -1, end_lines);
  }
  Drawing_Line(X_e, Y_t, X_e, Y_b);
}
