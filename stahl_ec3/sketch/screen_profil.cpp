// The cross-section of a member profile on screen: the outline of its type
// with root and tip roundings in pixels, fitted into a box or at a scale
// from a reference point and turned about it, the welds of built-up
// sections, the voids of hollow sections, the leg numbers of an angle and
// the axes with centroid and shear centre.
#include "stahl_ec3/sketch/screen_profil.h"

#include <cmath>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekgeom.h"

static const char Source[] = "screen_profil.cpp";
static const double Screen_Pi = 3.14159265358979323846;
static const double Degree = 0.017453292519943295;

// The outline buffers of the drawing, cleared at every call.
enum { OUTER_POINTS = 50, INNER_POINTS = 20 };
static int Outer_X[OUTER_POINTS], Outer_Y[OUTER_POINTS], Outer_Count;
static int Inner_X[INNER_POINTS], Inner_Y[INNER_POINTS], Inner_Count;

static const unsigned char Disc_Mask[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

Profile_Screen_Params *Clear_Profile_Screen_Params(Profile_Screen_Params *params) {
  if (!params) return params;
  memset(params, 0, sizeof(*params));
  params->fill_color = -1;
  params->line_color = -1;
  params->background_color = -1;
  return params;
}

double Screen_Profile_Root_Size(const Profile_Record *profile, int bottom) {
  if (!profile) return 0.0;
  double top = 0.0, low = 0.0;
  if (profile->rolled) {
    Get_Profile_Root_Sizes(profile, &top, &low, nullptr, nullptr);
    return bottom ? low : top;
  }
  const double a = bottom ? profile->a_u : profile->a_o;
  const double t_f = bottom ? profile->t_fu : profile->t_fo;
  const int full = bottom ? profile->weld_kind_u : profile->weld_kind_o;
  if (full || a >= std::fmin(profile->t_w, t_f) - 0.001) return 0.0;
  return a * 1.4142135623730951;
}

namespace {

// One drawing: the profile, its scale (pixels per mm), reference point and
// turn, and the colours in use.
struct Screen_Section {
  const Profile_Screen_Params *params;
  const Profile_Record *profile;
  double s;
  int X, Y;
  double rho;
  int line_color;
};

int Px(const Screen_Section &d, double length) {
  return Round_To_Int(d.s * length);
}

void Add_Outer(int x, int y) {
  if (Outer_Count >= OUTER_POINTS) return;
  Outer_X[Outer_Count] = x;
  Outer_Y[Outer_Count] = y;
  ++Outer_Count;
}

void Add_Inner(int x, int y) {
  if (Inner_Count >= INNER_POINTS) return;
  Inner_X[Inner_Count] = x;
  Inner_Y[Inner_Count] = y;
  ++Inner_Count;
}

// Five points of a rounding of radius r (mm) about the pixel centre (cx, cy),
// from centre + r·u to centre + r·v at 22.5-degree steps; u and v are axis
// directions. Radius 0 repeats the corner five times.
void Add_Rounding(const Screen_Section &d, int cx, int cy, double r, int ux, int uy, int vx, int vy,
                  void (*add)(int, int)) {
  if (r <= 0.01) r = 0.0;
  for (int k = 0; k <= 4; ++k) {
    const double phi = k * Screen_Pi / 8.0;
    const int a = k == 4 ? 0 : Px(d, r * std::cos(phi));
    const int b = k == 0 ? 0 : Px(d, r * std::sin(phi));
    add(cx + a * ux + b * vx, cy + a * uy + b * vy);
  }
}

// A sharp welded corner (cx, cy): the weld-leg end at (cx + l·u), the corner
// three times, the weld-leg end at (cx + l·v).
void Add_Welded_Corner(int cx, int cy, int leg, int ux, int uy, int vx, int vy) {
  Add_Outer(cx + leg * ux, cy + leg * uy);
  for (int k = 0; k < 3; ++k) Add_Outer(cx, cy);
  Add_Outer(cx + leg * vx, cy + leg * vy);
}

// Appends the outer points from first to the current end mirrored about the
// vertical through X, in reverse order.
void Mirror_Outer(int first, int X) {
  const int last = Outer_Count - 1;
  for (int i = last; i >= first; --i) Add_Outer(2 * X - Outer_X[i], Outer_Y[i]);
}

bool Is_I_Type(int type) {
  return type == PROFILE_TYPE_I || type == PROFILE_TYPE_H || type == PROFILE_TYPE_DIL ||
         type == PROFILE_TYPE_S || type == PROFILE_TYPE_W;
}

bool Is_T_Type(int type) {
  return type == PROFILE_TYPE_T || type == PROFILE_TYPE_HALF_I;
}

bool Is_Channel_Type(int type) {
  return type == PROFILE_TYPE_C || type == PROFILE_TYPE_U;
}

double Box_Width(const Profile_Record *p) {
  return std::fmax(p->b_fu + 2.0 * p->overhang_u, p->b_fo + 2.0 * p->overhang_o);
}

// Width and height of the section in mm, for the fit into a box.
void Section_Extent(const Profile_Record *p, double *w, double *h) {
  *w = p->b_fo;
  *h = p->h;
  switch (p->type) {
  case PROFILE_TYPE_FLAT:
    *w = p->t_w;
    break;
  case PROFILE_TYPE_ROUND:
  case PROFILE_TYPE_TUBE:
    *w = p->h;
    break;
  case PROFILE_TYPE_ANGLE:
    *w = p->h;
    *h = p->b_fo;
    break;
  case PROFILE_TYPE_BOX:
    *w = Box_Width(p);
    break;
  default:
    if (Is_I_Type(p->type) || p->type == PROFILE_TYPE_TRAPEZOID) *w = std::fmax(p->b_fo, p->b_fu);
    break;
  }
}

// The reference point of a section fitted with its top-left corner at (x0, y0).
void Fitted_Reference(const Screen_Section &d, int x0, int y0, int flip, int *X, int *Y) {
  const Profile_Record *p = d.profile;
  *X = x0;
  *Y = y0;
  switch (p->type) {
  case PROFILE_TYPE_ROUND:
  case PROFILE_TYPE_TUBE:
    *X = x0 + Px(d, p->h / 2.0);
    break;
  case PROFILE_TYPE_ANGLE:
    if (!flip) *Y = y0 + Px(d, p->b_fo);
    break;
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_U:
    *Y = y0 + Px(d, p->h / 2.0);
    break;
  case PROFILE_TYPE_RHS:
  case PROFILE_TYPE_Z:
    *X = x0 + Px(d, p->b_fo / 2.0);
    break;
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_HALF_I:
    *X = x0 + Px(d, p->b_fo / 2.0);
    if (flip) *Y = y0 + Px(d, p->h);
    break;
  case PROFILE_TYPE_BOX:
    *X = x0 + Px(d, Box_Width(p) / 2.0);
    break;
  default:
    if (Is_I_Type(p->type) || p->type == PROFILE_TYPE_TRAPEZOID)
      *X = x0 + Px(d, std::fmax(p->b_fo, p->b_fu) / 2.0);
    break;
  }
}

// ---- Outlines, unturned, y down from the reference point -----------------

void Build_Flat(const Screen_Section &d) {
  const Profile_Record *p = d.profile;
  const int t = Px(d, p->t_w), h = Px(d, p->h);
  Add_Outer(d.X, d.Y);
  Add_Outer(d.X, d.Y + h);
  Add_Outer(d.X + t, d.Y + h);
  Add_Outer(d.X + t, d.Y);
}

// Heel at the reference point, the first leg (h, t_w) to the right, the
// second leg (b_fo, t_fo) up.
void Build_Angle(const Screen_Section &d, double root, double tip_1, double tip_2) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int l1 = Px(d, p->h), t1 = Px(d, p->t_w), l2 = Px(d, p->b_fo), t2 = Px(d, p->t_fo);
  Add_Outer(X, Y);
  Add_Outer(X + l1, Y);
  const int r1 = Px(d, tip_1), r = Px(d, root), r2 = Px(d, tip_2);
  Add_Rounding(d, X + l1 - r1, Y - t1 + r1, tip_1, 1, 0, 0, -1, Add_Outer);
  Add_Rounding(d, X + t2 + r, Y - t1 - r, root, 0, 1, -1, 0, Add_Outer);
  Add_Rounding(d, X + t2 - r2, Y - l2 + r2, tip_2, 1, 0, 0, -1, Add_Outer);
  Add_Outer(X, Y - l2);
}

// Top flange, web and bottom flange; the left half, then its mirror.
void Build_I(const Screen_Section &d, double root_top, double root_bottom, double tip_top,
             double tip_bottom) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int bo = Px(d, p->b_fo / 2.0), bu = Px(d, p->b_fu / 2.0), xw = X - Px(d, p->t_w / 2.0);
  const int yt = Y + Px(d, p->t_fo), yb = Y + Px(d, p->h) - Px(d, p->t_fu);
  Add_Outer(X - bo, Y);
  int r = Px(d, tip_top);
  Add_Rounding(d, X - bo + r, yt - r, tip_top, -1, 0, 0, 1, Add_Outer);
  if (p->rolled) {
    r = Px(d, root_top);
    Add_Rounding(d, xw - r, yt + r, root_top, 0, -1, 1, 0, Add_Outer);
    r = Px(d, root_bottom);
    Add_Rounding(d, xw - r, yb - r, root_bottom, 1, 0, 0, 1, Add_Outer);
  } else {
    Add_Welded_Corner(xw, yt, Px(d, root_top), -1, 0, 0, 1);
    Add_Welded_Corner(xw, yb, Px(d, root_bottom), 0, -1, -1, 0);
  }
  r = Px(d, tip_bottom);
  Add_Rounding(d, X - bu + r, yb + r, tip_bottom, 0, -1, -1, 0, Add_Outer);
  Add_Outer(X - bu, Y + Px(d, p->h));
  Mirror_Outer(0, X);
}

// Flange at the top, web down; left half and mirror.
void Build_T(const Screen_Section &d, double root, double tip) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int b = Px(d, p->b_fo / 2.0), xw = X - Px(d, p->t_w / 2.0), yt = Y + Px(d, p->t_fo);
  Add_Outer(X - b, Y);
  int r = Px(d, tip);
  Add_Rounding(d, X - b + r, yt - r, tip, -1, 0, 0, 1, Add_Outer);
  if (p->rolled) {
    r = Px(d, root);
    Add_Rounding(d, xw - r, yt + r, root, 0, -1, 1, 0, Add_Outer);
  } else {
    Add_Welded_Corner(xw, yt, Px(d, root), -1, 0, 0, 1);
  }
  Add_Outer(xw, Y + Px(d, p->h));
  Mirror_Outer(0, X);
}

// Back of the web at the reference point's x, flanges to the right; the top
// half, then mirrored about the web's mid-height.
void Build_Channel(const Screen_Section &d, double root, double tip) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int top = Y - Px(d, p->h / 2.0), b = Px(d, p->b_fo), tw = Px(d, p->t_w);
  const int yt = top + Px(d, p->t_fo);
  Add_Outer(X, top);
  Add_Outer(X + b, top);
  int r = Px(d, tip);
  Add_Rounding(d, X + b - r, yt - r, tip, 1, 0, 0, 1, Add_Outer);
  r = Px(d, root);
  Add_Rounding(d, X + tw + r, yt + r, root, 0, -1, -1, 0, Add_Outer);
  for (int i = Outer_Count - 1; i >= 0; --i) Add_Outer(Outer_X[i], 2 * Y - Outer_Y[i]);
}

// Web centred on the reference point's x from its top end down, the top
// flange to the left; the bottom half point-symmetric about mid-height.
void Build_Z(const Screen_Section &d, double root, double tip) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int b = Px(d, p->b_fo / 2.0), tw = Px(d, p->t_w / 2.0), yt = Y + Px(d, p->t_fo);
  Add_Outer(X + tw, Y);
  Add_Outer(X - b, Y);
  int r = Px(d, tip);
  Add_Rounding(d, X - b + r, yt - r, tip, -1, 0, 0, 1, Add_Outer);
  r = Px(d, root);
  Add_Rounding(d, X - tw - r, yt + r, root, 0, -1, 1, 0, Add_Outer);
  const int sum_y = 2 * Y + Px(d, p->h);
  const int half = Outer_Count;
  for (int i = 0; i < half; ++i) Add_Outer(2 * X - Outer_X[i], sum_y - Outer_Y[i]);
}

// Four corners of the rectangle (x1, y1)-(x2, y2), each a rounding of radius
// r, starting at the top-left corner and running down the left side.
void Build_Rounded_Rectangle(const Screen_Section &d, int x1, int y1, int x2, int y2, double r,
                             void (*add)(int, int)) {
  const int k = Px(d, r);
  Add_Rounding(d, x1 + k, y1 + k, r, 0, -1, -1, 0, add);
  Add_Rounding(d, x1 + k, y2 - k, r, -1, 0, 0, 1, add);
  Add_Rounding(d, x2 - k, y2 - k, r, 0, 1, 1, 0, add);
  Add_Rounding(d, x2 - k, y1 + k, r, 1, 0, 0, -1, add);
}

void Build_RHS(const Screen_Section &d, double outer_r, double inner_r) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int b = Px(d, p->b_fo / 2.0), h = Px(d, p->h), tw = Px(d, p->t_w), tf = Px(d, p->t_fo);
  Build_Rounded_Rectangle(d, X - b, Y, X + b, Y + h, outer_r, Add_Outer);
  Build_Rounded_Rectangle(d, X - b + tw, Y + tf, X + b - tw, Y + h - tf, inner_r, Add_Inner);
}

// Top and bottom flange with their overhangs and two inclined webs whose
// outer faces are b_fo apart at the top and b_fu at the bottom.
void Build_Box(const Screen_Section &d) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int yt = Y + Px(d, p->t_fo), yb = Y + Px(d, p->h) - Px(d, p->t_fu);
  const int wo = Px(d, p->b_fo / 2.0), wu = Px(d, p->b_fu / 2.0);
  const double web = p->t_w / std::cos(Calc_Profile_Web_Angle(p));
  const int tw = Px(d, web);
  Add_Outer(X - Px(d, p->b_fo / 2.0 + p->overhang_o), Y);
  Add_Outer(X - Px(d, p->b_fo / 2.0 + p->overhang_o), yt);
  Add_Outer(X - wo, yt);
  Add_Outer(X - wu, yb);
  Add_Outer(X - Px(d, p->b_fu / 2.0 + p->overhang_u), yb);
  Add_Outer(X - Px(d, p->b_fu / 2.0 + p->overhang_u), Y + Px(d, p->h));
  Mirror_Outer(0, X);
  Add_Inner(X - wo + tw, yt);
  Add_Inner(X - wu + tw, yb);
  Add_Inner(X + wu - tw, yb);
  Add_Inner(X + wo - tw, yt);
}

// A trough open at the bottom: the top plate and two inclined webs whose
// outer faces are b_fu apart at the foot.
void Build_Trapezoid(const Screen_Section &d) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const double angle = Calc_Profile_Web_Angle(p);
  const double web = p->t_w / std::cos(angle);
  Add_Outer(X - Px(d, p->b_fo / 2.0), Y);
  Add_Outer(X - Px(d, p->b_fu / 2.0), Y + Px(d, p->h));
  Add_Outer(X - Px(d, p->b_fu / 2.0 - web), Y + Px(d, p->h));
  Add_Outer(X - Px(d, p->b_fo / 2.0 + p->t_fo * std::tan(angle) - web), Y + Px(d, p->t_fo));
  Mirror_Outer(0, X);
}

// ---- Welds ---------------------------------------------------------------

void Turn(const Screen_Section &d, int *x, int *y) {
  Rotate_Screen_Point(x, y, d.X, d.Y, d.rho);
}

// Weld triangle with its apex at an unturned point, turned with the section.
void Weld(const Screen_Section &d, int x, int y, int leg, double start, double opening) {
  Turn(d, &x, &y);
  Draw_Screen_Weld_Triangle(x, y, leg, start + d.rho, opening, UI_Palette.UI_Dark_Grey, 1,
                            d.line_color);
}

// Welded corner triangle at an inner corner (x, y), reaching a across and b
// down to the outer corner, its right angle on the outer face across.
void Corner(const Screen_Section &d, int x, int y, int a, int b) {
  Turn(d, &x, &y);
  // The triangle sets its line colour untested: without an outline it is
  // outlined in its fill instead of a stray colour.
  const int fill = UI_Palette.UI_Dark_Grey;
  Draw_Screen_Rotated_Triangle(x, y, a, b, d.rho, 1, fill, d.line_color >= 0 ? d.line_color : fill);
}

void Draw_I_Welds(const Screen_Section &d, double leg_top, double leg_bottom) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int xw = X - Px(d, p->t_w / 2.0), xr = 2 * X - xw;
  const int yt = Y + Px(d, p->t_fo), yb = Y + Px(d, p->h) - Px(d, p->t_fu);
  const int flange_y[2] = {yt, yb};
  const double legs[2] = {leg_top, leg_bottom};
  const double left_start[2] = {Screen_Pi, Screen_Pi / 2.0};
  const double right_start[2] = {3.0 * Screen_Pi / 2.0, 0.0};
  for (int k = 0; k < 2; ++k) {
    if (legs[k] < 0.001) continue;
    const int leg = Px(d, legs[k]);
    int x1 = xw - leg, y1 = flange_y[k], x2 = xr + leg, y2 = flange_y[k];
    Turn(d, &x1, &y1);
    Turn(d, &x2, &y2);
    Draw_Screen_Line(x1, y1, x2, y2, d.line_color, 1);
    Weld(d, xw, flange_y[k], leg, left_start[k], Screen_Pi / 2.0);
    Weld(d, xr, flange_y[k], leg, right_start[k], Screen_Pi / 2.0);
  }
}

void Draw_T_Welds(const Screen_Section &d, double leg_value, int flip) {
  if (leg_value < 0.001) return;
  const Profile_Record *p = d.profile;
  const int xw = d.X - Px(d, p->t_w / 2.0), xr = 2 * d.X - xw;
  const int yt = d.Y + (flip ? -Px(d, p->t_fo) : Px(d, p->t_fo));
  const int leg = Px(d, leg_value);
  Weld(d, xw, yt, leg, flip ? Screen_Pi / 2.0 : Screen_Pi, Screen_Pi / 2.0);
  Weld(d, xr, yt, leg, flip ? 0.0 : 3.0 * Screen_Pi / 2.0, Screen_Pi / 2.0);
}

void Draw_Box_Welds(const Screen_Section &d) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int yt = Y + Px(d, p->t_fo), yb = Y + Px(d, p->h) - Px(d, p->t_fu);
  const int wo = Px(d, p->b_fo / 2.0), wu = Px(d, p->b_fu / 2.0), leg = Px(d, p->t_w);
  const double beta = Calc_Profile_Web_Angle(p), quarter = Screen_Pi / 2.0;
  // Along the flange inwards, then turned onto the web.
  Weld(d, X - wo, yt, leg, 0.0, -(quarter + beta));
  Weld(d, X + wo, yt, leg, Screen_Pi, quarter + beta);
  Weld(d, X - wu, yb, leg, 0.0, quarter - beta);
  Weld(d, X + wu, yb, leg, Screen_Pi, -(quarter - beta));
}

// The welded corners of channels, Z, angles and hollow sections.
void Draw_Welded_Corners(const Screen_Section &d, int flip) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y;
  const int tw = Px(d, p->t_w), tf = Px(d, p->t_fo);
  switch (p->type) {
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_U: {
    const int half = Px(d, p->h / 2.0);
    Corner(d, X + tw, Y + half - tf, tw, tf);
    Corner(d, X + tw, Y - half + tf, tw, -tf);
    break;
  }
  case PROFILE_TYPE_Z: {
    const int w = Px(d, p->t_w / 2.0), h = Px(d, p->h);
    Corner(d, X - w, Y + tf, -2 * w, -tf);
    Corner(d, X + w, Y + h - tf, 2 * w, tf);
    break;
  }
  case PROFILE_TYPE_ANGLE:
    // Inner corner, heel across and down (up when flipped).
    Corner(d, X + tf, flip ? Y + tw : Y - tw, tf, flip ? -tw : tw);
    break;
  case PROFILE_TYPE_RHS: {
    const int b = Px(d, p->b_fo / 2.0), h = Px(d, p->h);
    Corner(d, X - b + tw, Y + tf, tw, -tf);
    Corner(d, X - b + tw, Y + h - tf, tw, tf);
    Corner(d, X + b - tw, Y + h - tf, -tw, tf);
    Corner(d, X + b - tw, Y + tf, -tw, -tf);
    break;
  }
  default:
    break;
  }
}

// ---- Fill and outline ------------------------------------------------------

void Draw_Edges(int n, const int *xs, const int *ys, int width) {
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
  }
}

// The outline's edges: below width 3 in the width, else moved outwards by
// the width in the line colour and in place in black, both 1 wide.
void Draw_Outline(const Screen_Section &d, int n, const int *xs, const int *ys) {
  const int width = d.params->line_width;
  if (d.line_color < 0 || n < 2) return;
  pxFgc(d.line_color);
  if (width < 3) {
    Draw_Edges(n, xs, ys, width);
    return;
  }
  double *dx = static_cast<double *>(
      Zek_Calloc(Source, __LINE__, "outline x", static_cast<size_t>(n), sizeof(double)));
  double *dy = static_cast<double *>(
      Zek_Calloc(Source, __LINE__, "outline y", static_cast<size_t>(n), sizeof(double)));
  if (dx && dy) {
    for (int i = 0; i < n; ++i) {
      dx[i] = xs[i];
      dy[i] = ys[i];
    }
    Offset_Polygon(n, dx, dy, width);
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      pxTkLn(Round_To_Int(dx[i]), Round_To_Int(dy[i]), Round_To_Int(dx[j]), Round_To_Int(dy[j]), 1);
    }
  }
  Zek_Free(Source, __LINE__, "outline x", dx);
  Zek_Free(Source, __LINE__, "outline y", dy);
  pxFgc(UI_Palette.UI_Black);
  Draw_Edges(n, xs, ys, 1);
}

int Background(const Profile_Screen_Params *params) {
  return params->background_color < 0 ? UI_Palette.UI_Env_Color : params->background_color;
}

// Circular bar and tube: polygons of 32 corners about the circle's centre.
void Draw_Round(const Screen_Section &d) {
  const Profile_Record *p = d.profile;
  const Profile_Screen_Params *q = d.params;
  const int r = Px(d, p->h / 2.0), cx = d.X, cy = d.Y + r;
  if (p->type == PROFILE_TYPE_ROUND) {
    Draw_Screen_Regular_Polygon(cx, cy, r, 32, q->fill_color, q->line_width, q->line_color);
    return;
  }
  const int inner = r - Px(d, p->t_w);
  if (q->line_width < 3) {
    Draw_Screen_Ring_Polygon(cx, cy, r, inner, 32, q->fill_color, q->line_width, q->line_color);
    return;
  }
  Draw_Screen_Regular_Polygon(cx, cy, r + q->line_width / 2, 32, q->fill_color, q->line_width,
                              q->line_color);
  Draw_Screen_Regular_Polygon(cx, cy, r, 32, -1, 1, UI_Palette.UI_Black);
  Draw_Screen_Regular_Polygon(cx, cy, inner, 32, Background(q), 1, UI_Palette.UI_Black);
}

// "1" and "2" in circles on the legs of an angle.
void Draw_Leg_Number(const Screen_Section &d, int x, int y, const char *digit) {
  Turn(d, &x, &y);
  pxFgc(UI_Palette.UI_Black);
  pxCrcl(x, y, 6);
  pxBTxt(x - 6, y - 6, x + 6, y + 6, digit, 1, 192);
}

void Draw_Leg_Numbers(const Screen_Section &d, int flip, double root, double tip_1) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y, sign = flip ? -1 : 1;
  const int l1 = Px(d, p->h), t1 = Px(d, p->t_w), l2 = Px(d, p->b_fo), t2 = Px(d, p->t_fo);
  // Leg 2: its back's free end and the root rounding's end on its inner face.
  const int y_free = Y - sign * l2, y_root = Y - sign * (t1 + Px(d, root));
  Draw_Leg_Number(d, (X + X + t2) / 2, (y_free + y_root) / 2, "2");
  // Leg 1: the heel and the tip rounding's end on its inner face.
  const int x_tip = X + l1 - Px(d, tip_1), y_inner = Y - sign * t1;
  Draw_Leg_Number(d, (X + x_tip) / 2, (Y + y_inner) / 2, "1");
}

// Axes through the centroid, "S" beside it and "M" at the shear centre.
void Draw_Axes(const Screen_Section &d, int flip) {
  const Profile_Record *p = d.profile;
  const int X = d.X, Y = d.Y, type = p->type;
  const int sign = flip ? -1 : 1;
  int cx, cy;
  if (type == PROFILE_TYPE_ANGLE) {
    // From the end of the first leg, the offsets crosswise.
    cx = Trunc_To_Pixel(X + Px(d, p->h) - d.s * p->z_s);
    cy = Trunc_To_Pixel(Y - sign * d.s * p->y_s);
  } else {
    double width = p->b_fo, top = Y;
    if (type == PROFILE_TYPE_FLAT)
      width = 0.0;
    else if (type == PROFILE_TYPE_ROUND || type == PROFILE_TYPE_TUBE)
      width = p->h;
    else if (Is_Channel_Type(type))
      width = 0.0, top = Y - Px(d, p->h / 2.0);
    else if (type == PROFILE_TYPE_BOX)
      width = Box_Width(p);
    else if (Is_I_Type(type) || type == PROFILE_TYPE_TRAPEZOID)
      width = std::fmax(p->b_fo, p->b_fu);
    const int left = X - Px(d, width / 2.0);
    cx = Trunc_To_Pixel(left - d.s * p->y_s);
    cy = Trunc_To_Pixel(top + sign * d.s * p->z_s);
  }
  const bool turned = type != PROFILE_TYPE_RHS && type != PROFILE_TYPE_Z &&
                      type != PROFILE_TYPE_BOX && type != PROFILE_TYPE_ROUND &&
                      type != PROFILE_TYPE_TUBE;
  if (turned) Turn(d, &cx, &cy);
  const double theta = (type == PROFILE_TYPE_ROUND || type == PROFILE_TYPE_TUBE) ? 0.0 : d.rho;
  const int length = Px(d, 0.2 * std::fmax(p->b_fo, p->h));
  pxFgc(UI_Palette.UI_Green);
  if (type == PROFILE_TYPE_ANGLE) {
    Draw_Screen_Axis_Arrow(cx, cy, length, "z", theta);
    Draw_Screen_Axis_Arrow(cx, cy, length, "y",
                           flip ? theta - Screen_Pi / 2.0 : theta + Screen_Pi / 2.0);
  } else {
    Draw_Screen_Axis_Arrow(cx, cy, length, "y", theta);
    Draw_Screen_Axis_Arrow(cx, cy, length, "z", theta + Screen_Pi / 2.0);
  }
  pxText(cx + 4, cy, "S", 1);
  if (std::fabs(p->y_M) > 0.1 || std::fabs(p->z_M) > 0.1) {
    const double c = std::cos(theta), sn = std::sin(theta);
    const int mx = Trunc_To_Pixel(cx - d.s * p->y_M * c - d.s * p->z_M * sn);
    const int my = Trunc_To_Pixel(cy + d.s * p->z_M * c + d.s * p->y_M * sn);
    pxText(mx + 4, my, "M", 1);
    pxMask(mx - 2, my - 2, mx + 2, my + 2, Disc_Mask, 1);
  }
}

// Builds, turns, fills and outlines the section and draws its welds.
void Draw_Section(Screen_Section &d, int mode) {
  const Profile_Record *p = d.profile;
  const Profile_Screen_Params *q = d.params;
  const int type = p->type;
  const int flip = (type == PROFILE_TYPE_ANGLE || Is_T_Type(type)) && q->flip;
  double root_top = 0.0, root_bottom = 0.0, tip_top = 0.0, tip_bottom = 0.0;
  Get_Profile_Root_Sizes(p, &root_top, &root_bottom, &tip_top, &tip_bottom);
  if (!p->rolled) root_top = root_bottom = tip_top = tip_bottom = 0.0;
  // Welded I and T shapes keep sharp corners with the weld legs.
  const double leg_top = Screen_Profile_Root_Size(p, 0);
  const double leg_bottom = Screen_Profile_Root_Size(p, 1);

  switch (type) {
  case PROFILE_TYPE_FLAT:
    Build_Flat(d);
    break;
  case PROFILE_TYPE_ANGLE:
    Build_Angle(d, root_top, tip_top, tip_bottom);
    break;
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_U:
    Build_Channel(d, root_top, tip_top);
    break;
  case PROFILE_TYPE_RHS:
    Build_RHS(d, root_top, p->rolled ? tip_top : 0.0);
    break;
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_HALF_I:
    Build_T(d, p->rolled ? root_top : leg_top, tip_top);
    break;
  case PROFILE_TYPE_Z:
    Build_Z(d, root_top, tip_top);
    break;
  case PROFILE_TYPE_BOX:
    Build_Box(d);
    break;
  case PROFILE_TYPE_TRAPEZOID:
    Build_Trapezoid(d);
    break;
  default:
    Build_I(d, p->rolled ? root_top : leg_top, p->rolled ? root_bottom : leg_bottom, tip_top,
            tip_bottom);
    break;
  }
  if (flip) {
    for (int i = 0; i < Outer_Count; ++i) Outer_Y[i] = 2 * d.Y - Outer_Y[i];
  }
  Rotate_Screen_Points(Outer_X, Outer_Y, Outer_Count, d.X, d.Y, d.rho);
  Rotate_Screen_Points(Inner_X, Inner_Y, Inner_Count, d.X, d.Y, d.rho);

  if (q->fill_color >= 0) {
    pxFgc(q->fill_color);
    if (type == PROFILE_TYPE_RHS) {
      // Outer outline, its first point again, the inner outline backwards.
      int xs[OUTER_POINTS - 8], ys[OUTER_POINTS - 8], n = 0;
      for (int i = 0; i < Outer_Count; ++i) xs[n] = Outer_X[i], ys[n++] = Outer_Y[i];
      xs[n] = Outer_X[0], ys[n++] = Outer_Y[0];
      xs[n] = Inner_X[0], ys[n++] = Inner_Y[0];
      for (int i = Inner_Count - 1; i >= 0; --i) xs[n] = Inner_X[i], ys[n++] = Inner_Y[i];
      pxFill(n, xs, ys);
    } else {
      pxFill(Outer_Count, Outer_X, Outer_Y);
    }
  }
  if (type == PROFILE_TYPE_BOX) {
    pxFgc(Background(q));
    pxFill(Inner_Count, Inner_X, Inner_Y);
  }
  Draw_Outline(d, Outer_Count, Outer_X, Outer_Y);
  if (d.line_color >= 0 && Inner_Count > 0) {
    pxFgc(UI_Palette.UI_Black);
    Draw_Edges(Inner_Count, Inner_X, Inner_Y, 1);
  }

  if (!p->rolled) {
    if (Is_I_Type(type))
      Draw_I_Welds(d, leg_top, leg_bottom);
    else if (Is_T_Type(type))
      Draw_T_Welds(d, leg_top, flip);
    else if (type == PROFILE_TYPE_BOX)
      Draw_Box_Welds(d);
    else if (type != PROFILE_TYPE_TRAPEZOID && type != PROFILE_TYPE_FLAT)
      Draw_Welded_Corners(d, flip);
  }
  if ((mode & 1) && type == PROFILE_TYPE_ANGLE) Draw_Leg_Numbers(d, flip, root_top, tip_top);
  if (Is_I_Type(type)) Draw_Screen_Profile_Web_Parts(q, d.s, d.X, d.Y);
}

} // namespace

void Draw_Screen_Profile_Section(Profile_Screen_Params *params, int mode) {
  if (!params || !params->profile) return;
  Profile_Record *profile = params->profile;
  if (Check_Profile_Record(profile, nullptr, 0, "") != 0) return;
  if (profile->type <= PROFILE_TYPE_NONE || profile->type > PROFILE_TYPE_TRAPEZOID) return;

  Screen_Section d;
  d.params = params;
  d.profile = profile;
  d.s = params->scale;
  d.X = params->x;
  d.Y = params->y;
  d.rho = params->angle_deg * Degree;
  d.line_color = params->line_color;
  Outer_Count = Inner_Count = 0;
  memset(Outer_X, 0, sizeof(Outer_X));
  memset(Outer_Y, 0, sizeof(Outer_Y));
  memset(Inner_X, 0, sizeof(Inner_X));
  memset(Inner_Y, 0, sizeof(Inner_Y));

  int saved = 0;
  pxQFgc(&saved);
  if (params->scale < 0.001) {
    double w = 0.0, h = 0.0;
    Section_Extent(profile, &w, &h);
    if (!(w >= 1.0) || !(h >= 1.0)) return;
    const int x0 = params->x + 10, y0 = params->y + 10;
    const double sx = (params->x2 - 10 - x0) / w, sy = (params->y2 - 10 - y0) / h;
    int x2 = params->x2, y2 = params->y2;
    if (sy <= sx) {
      d.s = sy;
      x2 = params->x + 20 + Round_To_Int(w * d.s);
    } else {
      d.s = sx;
      y2 = params->y + 20 + Round_To_Int(h * d.s);
    }
    // A box too small for the margins leaves nothing to draw in.
    if (!(d.s > 0.0)) return;
    pxFgc(GetZekColor(-21));
    pxRect(params->x, params->y, x2, y2);
    Fitted_Reference(d, x0, y0, params->flip, &d.X, &d.Y);
  }
  if (profile->type == PROFILE_TYPE_ROUND || profile->type == PROFILE_TYPE_TUBE) {
    d.rho = 0.0;
    Draw_Round(d);
  } else {
    Draw_Section(d, mode);
  }
  if (params->show_axes) {
    Draw_Axes(d, (profile->type == PROFILE_TYPE_ANGLE || Is_T_Type(profile->type)) && params->flip);
  }
  pxFgc(saved);
}
