// The cross-section sketch of a member profile in the output list: outline
// with its roundings, fill, welds of built-up sections, web plates and
// stiffeners seen in the section, dimensions and the centroid marks.
#include "stahl_ec3/sketch/draw_profil.h"

#include <cmath>
#include <cstring>

#include "material/plate.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "zeklib/zekgeom.h"

// Page size in cm that an automatically scaled sketch fits across its depth.
int Profile_Sketch_Width = 5;

// The range is tested before the cast because converting a double outside the range of int is
// undefined in C++. A NaN fails both comparisons, so it also leaves the last width in place.
void Set_Profile_Sketch_Width(double width) {
  // Whole centimetres, truncated towards zero; values beyond int keep the last.
  if (width > -2147483648.0 && width < 2147483648.0) Profile_Sketch_Width = static_cast<int>(width);
}

namespace {

const double Pi = 3.14159265358979323846;
const double Sqrt2 = 1.4142135623730951;

enum { OUTLINE_POINTS = 50, INNER_POINTS = 30 };

// The outline buffers, cleared at every call.
double Outline_X[OUTLINE_POINTS], Outline_Y[OUTLINE_POINTS];
// Filled for the rectangular hollow section and the box girder; for the other types it stays empty
// and the fill runs over the plain outline.
double Inner_X[INNER_POINTS], Inner_Y[INNER_POINTS];

// A view on two parallel coordinate buffers that it does not own: n points are in use out of room.
struct Points {
  double *x, *y;
  int n, room;
};

// A point beyond the room is dropped without notice, so a full buffer shortens the outline but is
// not overrun.
void Add(Points *p, double x, double y) {
  if (p->n >= p->room) return;
  p->x[p->n] = x;
  p->y[p->n] = y;
  ++p->n;
}

// cos and sin with the values at quarter turns exact.
void Unit(double a, double *c, double *s) {
  *c = cos(a);
  *s = sin(a);
  // In floating point cos(Pi/2) comes out near 6e-17. Setting it to 0 puts the ends of a rounding
  // exactly on the straight faces they join.
  if (fabs(*c) < 1e-12) *c = 0.0;
  if (fabs(*s) < 1e-12) *s = 0.0;
}

// A corner of the outline as five points: a quarter rounding of radius r
// about (corner + r·(sx, sy)) from angle a0 to a1 (a point at angle a lies
// at (cx + r cos a, cy − r sin a)), or the corner point five times.
void Add_Corner(Points *p, double x, double y, double r, double sx, double sy, double a0, double a1,
                bool round) {
  // A sharp corner still yields five points, so an outline has the same count and order with or
  // without roundings. The edges of no length between them are skipped by Edge.
  if (!round || r <= 0.0) {
    for (int i = 0; i < 5; ++i) Add(p, x, y);
    return;
  }
  // The signs sx and sy lead from the corner to the centre. For r = 15 and a corner at (-5, 15)
  // with signs (-1, 1) the centre is (-20, 30); angles Pi/2 to 0 then run from (-20, 15) on the
  // flange to (-5, 30) on the web.
  const double cx = x + sx * r, cy = y + sy * r;
  for (int i = 0; i <= 4; ++i) {
    double c, s;
    Unit(a0 + (a1 - a0) * i / 4.0, &c, &s);
    Add(p, cx + r * c, cy - r * s);
  }
}

// Mirrors points [0, n) into the buffer in reverse order: x about x = ox.
void Mirror_X_Reversed(Points *p, int n, double ox) {
  // Reverse order lets the mirrored half continue where the first half ended, so the outline stays
  // one unbroken run. The count n comes by value because Add raises p->n during the loop. With ox
  // = 100 a point at x = 40 goes to 160.
  for (int i = n - 1; i >= 0; --i) Add(p, 2.0 * ox - p->x[i], p->y[i]);
}

// Where the sketch lies: origin, mirrors and the turn of the points.
struct Frame {
  // The origin serves three purposes: reference point of the builders, axis of both mirrors and
  // centre of the turn.
  double ox, oy;
  int flip_x, flip_y;
  double rho; // radians
};

// Moves the points in place, mirrors first and turn last. Swapping the two would turn a mirrored
// section the other way. Each point may pass through here just once, so callers that still need
// the unplaced values hand over copies.
void Place(const Frame &f, double *x, double *y, int n) {
  for (int i = 0; i < n; ++i) {
    if (f.flip_x) x[i] = 2.0 * f.ox - x[i];
    if (f.flip_y) y[i] = 2.0 * f.oy - y[i];
  }
  Rotate_Points_About(f.ox, f.oy, x, y, n, f.rho);
}

// The counterpart of Place for angles. A mirror in x takes an angle a to Pi - a, one in y takes it
// to -a, and either reverses the sense of the opening. A weld starting at Pi with opening Pi/2
// becomes 0 with -Pi/2 under flip_x. The turn shifts the start and leaves the opening alone.
void Place_Direction(const Frame &f, double *start, double *opening) {
  if (f.flip_x) {
    *start = Pi - *start;
    *opening = -*opening;
  }
  if (f.flip_y) {
    *start = -*start;
    *opening = -*opening;
  }
  *start += f.rho;
}

// A fillet-weld triangle given in the unplaced sketch.
void Weld_Triangle(const Frame &f, double x, double y, double leg, double start, double opening,
                   int outline_slot) {
  // Callers pass a leg of 0 where no weld is to be seen and rely on this test to draw nothing.
  // Written as a negation it also rejects NaN.
  if (!(leg >= 0.001)) return;
  Place(f, &x, &y, 1);
  Place_Direction(f, &start, &opening);
  Plot_Sketch_Weld_Triangle(x, y, leg, start, opening, Sketch_Grey, 1, outline_slot);
}

// A corner triangle of a welded section given in the unplaced sketch; the
// quadrant follows the mirrors.
void Corner_Triangle(const Frame &f, int quadrant, double x, double y, double a, double b,
                     int outline_slot) {
  // The quadrant is split into a horizontal sign sa and a vertical sign sb, so that a mirror is a
  // change of one sign. Flipping x swaps 0 with 1 and 2 with 3; flipping y swaps 0 with 3 and 1
  // with 2. The turn is not part of the quadrant and goes to the plot call as f.rho.
  int sa = (quadrant == 1 || quadrant == 2) ? 1 : -1;
  int sb = (quadrant == 0 || quadrant == 1) ? 1 : -1;
  if (f.flip_x) sa = -sa;
  if (f.flip_y) sb = -sb;
  const int q = sb > 0 ? (sa < 0 ? 0 : 1) : (sa > 0 ? 2 : 3);
  Place(f, &x, &y, 1);
  Plot_Sketch_Right_Triangle(q, Sketch_Grey, outline_slot, x, y, a, b, f.rho);
}

// One edge; an edge of no length (a corner without rounding) is left out.
void Edge(double x1, double y1, double x2, double y2, int slot, int width) {
  // Exact comparison is enough here, because the repeated points of a sharp corner are copies of
  // the same values.
  if (x1 == x2 && y1 == y2) return;
  Plot_Sketch_Line(x1, y1, x2, y2, slot, width);
}

void Closed_Edges(const double *x, const double *y, int n, int slot, int width) {
  // At i = n the index wraps to 0, which draws the closing edge; the outlines therefore do not
  // repeat their first point. With n = 0 nothing is drawn.
  for (int i = 1; i <= n; ++i) Edge(x[i - 1], y[i - 1], x[i % n], y[i % n], slot, width);
}

void Fill(int n, double *x, double *y, int slot, int index) {
  Set_Sketch_Color(slot);
  Plot_Set_Fill_Color(index);
  Plot_Filled_Polygon(n, x, y);
}

bool Is_I_Type(int type) {
  return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}
// Has to agree with the cases of the outline switch that call Build_T.
bool Is_T_Type(int type) {
  return type == 11 || type == 15;
}
bool Is_Channel_Type(int type) {
  return type == 6 || type == 12;
}

double Box_Overall_Width(const Profile_Record *p) {
  // Either flange may be the wider one. A bottom flange of 300 with overhangs of 20 gives 340 and
  // wins over a top flange of 320 without overhang.
  return fmax(p->b_fu + 2.0 * p->overhang_u, p->b_fo + 2.0 * p->overhang_o);
}

// Extent (width, height) of the section in mm.
void Section_Extent(const Profile_Record *p, double *w, double *v) {
  // The height is h except for the angle, whose leg h lies along x and whose leg b_fo stands
  // upright.
  const int type = p->type;
  *v = p->h;
  if (type == PROFILE_TYPE_FLAT) {
    *w = p->t_w;
  } else if (type == PROFILE_TYPE_ROUND || type == PROFILE_TYPE_TUBE) {
    *w = p->h;
  } else if (type == PROFILE_TYPE_ANGLE) {
    *w = p->h;
    *v = p->b_fo;
  } else if (Is_I_Type(type) || type == PROFILE_TYPE_TRAPEZOID) {
    *w = fmax(p->b_fo, p->b_fu);
  } else if (type == PROFILE_TYPE_BOX) {
    *w = Box_Overall_Width(p);
  } else {
    *w = p->b_fo; // channels, hollow sections, T, Z
  }
}

// The origin of an automatically scaled sketch: the section starts at 0, 0.
void Auto_Origin(const Profile_Record *p, int flip_x, int flip_y, double w, double *ox,
                 double *oy) {
  const int type = p->type;
  *ox = *oy = 0.0;
  if (type == PROFILE_TYPE_FLAT || type == PROFILE_TYPE_ANGLE || Is_Channel_Type(type)) {
    // Mirrored in x the section reaches back from its origin.
    if (flip_x) *ox = w;
    // Build_Angle goes up the page from the heel, so the origin drops by the upright leg to keep
    // the section at y >= 0. Mirrored in y the leg runs downwards from 0 and no shift is needed.
    if (type == PROFILE_TYPE_ANGLE && !flip_y) *oy = p->b_fo;
    // Channels are built about mid-depth, half above and half below the origin.
    if (type != PROFILE_TYPE_ANGLE && type != PROFILE_TYPE_FLAT) *oy = p->h / 2.0;
  } else if (Is_T_Type(type)) {
    *ox = p->b_fo / 2.0;
    // The mirror turns the range oy..oy + h into oy - h..oy, which starts at 0 once oy is h.
    if (flip_y) *oy = p->h;
  } else {
    *ox = w / 2.0; // bars, tubes, I shapes, hollow sections, Z, box girder, trapezoid
  }
}

// Sizes in mm at the junction of web and flange and at the flange tips. In a rolled section top
// and bottom are radii; otherwise they are passed on as the legs of the weld triangles. For the
// rectangular hollow section top rounds the outer corners and tip_top the inner ones.
struct Roots {
  double top, bottom, tip_top, tip_bottom;
};

// ---- outlines, unplaced, origin (ox, oy), y towards the far flange -----

void Build_I(Points *o, const Profile_Record *p, const Roots &r, double ox, double oy) {
  // Goes down the left half from the top flange edge to the bottom one; the mirrored half comes
  // back up on the right and Closed_Edges closes the run along the top face.
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
  const bool rolled = p->rolled != 0;
  Add(o, ox - bo / 2, oy);
  Add_Corner(o, ox - bo / 2, oy + to, r.tip_top, 1, -1, Pi, 1.5 * Pi, r.tip_top > 0.01);
  // The root is rounded for rolled sections only. In a welded one the corner stays sharp, as r.top
  // is then the leg of a weld that Draw_Section_Welds puts into it.
  Add_Corner(o, ox - tw / 2, oy + to, r.top, -1, 1, Pi / 2, 0.0, rolled);
  Add_Corner(o, ox - tw / 2, oy + h - tu, r.bottom, -1, -1, 0.0, -Pi / 2, rolled);
  Add_Corner(o, ox - bu / 2, oy + h - tu, r.tip_bottom, 1, 1, Pi / 2, Pi, r.tip_bottom > 0.01);
  Add(o, ox - bu / 2, oy + h);
  Mirror_X_Reversed(o, o->n, ox);
}

void Build_Channel(Points *o, const Profile_Record *p, const Roots &r, double ox, double oy) {
  // The origin is the outer web face at mid-depth. The upper half runs from there along the top
  // flange and back to the web root.
  const double b = p->b_fo, tf = p->t_fo, tw = p->t_w, yt = oy - p->h / 2;
  Add(o, ox, yt);
  Add(o, ox + b, yt);
  Add_Corner(o, ox + b, yt + tf, r.tip_top, -1, -1, 0.0, -Pi / 2, r.tip_top > 0.01);
  Add_Corner(o, ox + tw, yt + tf, r.top, 1, 1, Pi / 2, Pi, p->rolled != 0);
  // The lower half is the upper one mirrored about y = oy. The start index is read once, before
  // Add begins to raise o->n.
  for (int i = o->n - 1; i >= 0; --i) Add(o, o->x[i], 2.0 * oy - o->y[i]);
}

void Build_Angle(Points *o, const Profile_Record *p, const Roots &r, double ox, double oy) {
  // The origin is the heel. The horizontal leg has length h and thickness t_w, the upright one
  // length b_fo and thickness t_fo, so the web and flange values of the record change places
  // against the other shapes.
  const double l1 = p->h, t1 = p->t_w, l2 = p->b_fo, t2 = p->t_fo;
  Add(o, ox, oy);
  Add(o, ox + l1, oy);
  Add_Corner(o, ox + l1, oy - t1, r.tip_top, -1, 1, 0.0, Pi / 2, r.tip_top > 0.01);
  Add_Corner(o, ox + t2, oy - t1, r.top, 1, -1, 1.5 * Pi, Pi, p->rolled != 0);
  Add_Corner(o, ox + t2, oy - l2, r.tip_bottom, -1, 1, 0.0, Pi / 2, r.tip_bottom > 0.01);
  Add(o, ox, oy - l2);
}

void Build_T(Points *o, const Profile_Record *p, const Roots &r, double ox, double oy) {
  const double b = p->b_fo, tf = p->t_fo, tw = p->t_w;
  // Half outline as in Build_I, but the stem ends square at depth h and has neither lower flange
  // nor lower roots.
  Add(o, ox - b / 2, oy);
  Add_Corner(o, ox - b / 2, oy + tf, r.tip_top, 1, -1, Pi, 1.5 * Pi, r.tip_top > 0.01);
  Add_Corner(o, ox - tw / 2, oy + tf, r.top, -1, 1, Pi / 2, 0.0, p->rolled != 0);
  Add(o, ox - tw / 2, oy + p->h);
  Mirror_X_Reversed(o, o->n, ox);
}

void Build_Z(Points *o, const Profile_Record *p, const Roots &r, double ox, double oy) {
  // The top flange reaches left from the web and the bottom one right; b_fo is the overall width,
  // from the left tip at ox - b/2 to the right tip at ox + b/2.
  const double b = p->b_fo, tf = p->t_fo, tw = p->t_w, cy = oy + p->h / 2;
  Add(o, ox + tw / 2, oy);
  Add(o, ox - b / 2, oy);
  Add_Corner(o, ox - b / 2, oy + tf, r.tip_top, 1, -1, Pi, 1.5 * Pi, r.tip_top > 0.01);
  Add_Corner(o, ox - tw / 2, oy + tf, r.top, -1, 1, Pi / 2, 0.0, p->rolled != 0);
  const int half = o->n;
  // The second half is the first one turned by 180 degrees about the middle of the web. Such a
  // turn keeps the sense of travel, hence forward order here where the mirrored shapes need
  // reverse order.
  for (int i = 0; i < half; ++i) Add(o, 2.0 * ox - o->x[i], 2.0 * cy - o->y[i]);
}

// A rectangle x1..x2 by y1..y2 with its four corners rounded by r.
void Build_Rounded_Rectangle(Points *o, double x1, double y1, double x2, double y2, double r,
                             bool round) {
  Add_Corner(o, x1, y1, r, 1, 1, Pi, Pi / 2, round);
  Add_Corner(o, x2, y1, r, -1, 1, Pi / 2, 0.0, round);
  Add_Corner(o, x2, y2, r, -1, -1, 0.0, -Pi / 2, round);
  // The last corner ends at -Pi and not at Pi: from -Pi/2 the step to -Pi is the quarter wanted,
  // the one to Pi would sweep three quarters of a circle.
  Add_Corner(o, x1, y2, r, 1, -1, -Pi / 2, -Pi, round);
}

void Build_Box(Points *o, Points *in, const Profile_Record *p, double ox, double oy) {
  const double h = p->h, to = p->t_fo, tu = p->t_fu;
  // b_fo and b_fu are measured between the outer web faces at the top and bottom flange; the
  // overhangs come on top of them at either side.
  const double wo = p->b_fo / 2 + p->overhang_o, wu = p->b_fu / 2 + p->overhang_u;
  const double co = cos(Calc_Profile_Web_Angle(p));
  // A leaning web is cut obliquely by a horizontal line. With t_w = 10 and a cosine of 0.8 it
  // measures 12.5 across. The limit of 1e-9 keeps the division away from zero.
  const double tw = co > 1e-9 ? p->t_w / co : p->t_w; // web thickness across
  Add(o, ox - wo, oy);
  Add(o, ox + wo, oy);
  Add(o, ox + wo, oy + to);
  Add(o, ox + p->b_fo / 2, oy + to);
  Add(o, ox + p->b_fu / 2, oy + h - tu);
  Add(o, ox + wu, oy + h - tu);
  Add(o, ox + wu, oy + h);
  Add(o, ox - wu, oy + h);
  Add(o, ox - wu, oy + h - tu);
  Add(o, ox - p->b_fu / 2, oy + h - tu);
  Add(o, ox - p->b_fo / 2, oy + to);
  Add(o, ox - wo, oy + to);
  // The void is bounded by the inner web faces and the flange faces, listed in the same sense as
  // the outer outline; Build_Fill_With_Void counts on that when it reverses them.
  Add(in, ox - p->b_fo / 2 + tw, oy + to);
  Add(in, ox + p->b_fo / 2 - tw, oy + to);
  Add(in, ox + p->b_fu / 2 - tw, oy + h - tu);
  Add(in, ox - p->b_fu / 2 + tw, oy + h - tu);
}

void Build_Trapezoid(Points *o, const Profile_Record *p, double ox, double oy) {
  const double h = p->h, to = p->t_fo, a = Calc_Profile_Web_Angle(p);
  const double co = cos(a);
  const double tw = co > 1e-9 ? p->t_w / co : p->t_w;
  // The outer web face has moved out by to · tan(a) at the underside of the top flange, and the
  // web is tw thick there. For b_fo = 200, to = 10, tan(a) = 0.5 and tw = 12 the inner corner lies
  // at 100 + 5 - 12 = 93 from the axis.
  const double inner_top = p->b_fo / 2 + to * tan(a) - tw;
  Add(o, ox - p->b_fo / 2, oy);
  Add(o, ox + p->b_fo / 2, oy);
  Add(o, ox + p->b_fu / 2, oy + h);
  Add(o, ox + p->b_fu / 2 - tw, oy + h);
  Add(o, ox + inner_top, oy + to);
  Add(o, ox - inner_top, oy + to);
  Add(o, ox - p->b_fu / 2 + tw, oy + h);
  Add(o, ox - p->b_fu / 2, oy + h);
}

// The fill of an outline with a void: along the outer outline, back to its
// first point, then once round the inner one in reverse and back to its
// first point, so that the void stays unfilled.
int Build_Fill_With_Void(const Points &o, const Points &in, double *x, double *y) {
  // Both outlines need at least one point. The result has o.n + in.n + 2 points, 18 for a box of
  // 12 and 4. The seam between the two first points is run there and back and so encloses no area.
  int n = 0;
  for (int i = 0; i < o.n; ++i, ++n) x[n] = o.x[i], y[n] = o.y[i];
  x[n] = o.x[0], y[n++] = o.y[0];
  x[n] = in.x[0], y[n++] = in.y[0];
  for (int i = in.n - 1; i >= 0; --i, ++n) x[n] = in.x[i], y[n] = in.y[i];
  return n;
}

// ---- web plates and stiffeners of I and T shapes ------------------------

struct Web_Frame {
  double x_w;  // the web face on the left
  double y_t;  // underside of the top flange
  double y_b;  // top of the bottom flange
  double h_c;  // clear height between the flanges
  double d;    // clear web depth between the root roundings
  double t_fu; // 0 for T shapes
  // Root radii in a rolled section; in a welded one the leg of the flange weld, or 0 where no leg
  // stands out from the web.
  double R_top, R_bottom;
};

// Three inner points of a quarter arc about (cx, cy) from angle a0 to a1.
void Arc_Inner(double *x, double *y, double cx, double cy, double r, double a0, double a1) {
  // The two ends of the arc are left to the caller, who sets them directly on the web and flange
  // faces.
  for (int i = 1; i <= 3; ++i) {
    double c, s;
    Unit(a0 + (a1 - a0) * i / 4.0, &c, &s);
    x[i - 1] = cx + r * c;
    y[i - 1] = cy - r * s;
  }
}

void Draw_Stiffener(const Frame &f, const Profile_Record *p, const Web_Frame &w,
                    const Plate_Record *st, const Profile_Sketch_Params *params) {
  // The plate is a polygon of twelve points: 0 to 5 along its upper end from the free edge to the
  // web, 6 to 11 along its lower end back to the free edge. All corner variants fill the same
  // indices, which the shortening further down depends on.
  const double tw = p->t_w, xw = w.x_w, yt = w.y_t, yb = w.y_b;
  const double b_min = Is_T_Type(p->type) ? p->b_fo : fmin(p->b_fo, p->b_fu);
  // Without a width of its own the stiffener fills the outstand of the narrower flange: flanges of
  // 200 and 150 with a web of 10 give (150 - 10) / 2 = 70.
  const double W = st->b >= 0.1 ? st->b : (b_min - tw) / 2;
  const double Hs = st->l >= 0.1 ? fmin(st->l, w.h_c) : w.h_c;
  // A cope from 0.1 upwards is taken as given at both ends. Around 0 it becomes 1.5 times the root
  // size, 18 for a root of 12. A negative value means no cope.
  double ct = params->stiffener_cope, cb = ct;
  if (params->stiffener_cope < 0.1) {
    ct = 1.5 * w.R_top;
    cb = 1.5 * w.R_bottom;
  }
  if (params->stiffener_cope < -0.001) ct = cb = 0.0;
  const bool rolled = p->rolled != 0;

  double x[12], y[12];
  x[0] = xw - W, y[0] = yt;
  // The cope is a quarter circle cut out about the corner of web and flange.
  if (ct > 0.1) {
    x[1] = xw - ct, y[1] = yt;
    Arc_Inner(x + 2, y + 2, xw, yt, ct, Pi, 1.5 * Pi);
    x[5] = xw, y[5] = yt + ct;
  } else if (rolled) {
    // Without a cope the plate follows the root rounding of the rolled section, so its arc has the
    // same centre as the outline there.
    const double r = w.R_top;
    x[1] = xw - r, y[1] = yt;
    Arc_Inner(x + 2, y + 2, xw - r, yt + r, r, Pi / 2, 0.0);
    x[5] = xw, y[5] = yt + r;
  } else {
    // At a welded root the corner is cut straight across the weld leg. Points 1 to 4 coincide to
    // keep the count; with a root size of 0 the corner is simply square.
    for (int i = 1; i <= 4; ++i) x[i] = xw - w.R_top, y[i] = yt;
    x[5] = xw, y[5] = yt + w.R_top;
  }
  if (cb > 0.1) {
    x[6] = xw, y[6] = yb - cb;
    Arc_Inner(x + 7, y + 7, xw, yb, cb, Pi / 2, Pi);
    x[10] = xw - cb, y[10] = yb;
  } else if (rolled) {
    const double r = w.R_bottom;
    x[6] = xw, y[6] = yb - r;
    Arc_Inner(x + 7, y + 7, xw - r, yb - r, r, 0.0, -Pi / 2);
    x[10] = xw - r, y[10] = yb;
  } else {
    x[6] = xw, y[6] = yb - w.R_bottom;
    for (int i = 7; i <= 10; ++i) x[i] = xw - w.R_bottom, y[i] = yb;
  }
  x[11] = xw - W, y[11] = yb;
  // A plate shorter than the clear height by more than 0.1 sits at the lower end, or at the upper
  // one with stiffener_from_top. The six points of its free end are brought to one level, which
  // also flattens the cope there.
  if (Hs < w.h_c - 0.1) {
    if (!params->stiffener_from_top) {
      const double top = yb - fmin(Hs, w.h_c - cb);
      for (int i = 0; i <= 5; ++i) y[i] = top;
    } else {
      const double bottom = yt + fmin(Hs, w.h_c - cb);
      for (int i = 6; i <= 11; ++i) y[i] = bottom;
    }
  }
  Place(f, x, y, 12);
  if (params->fill_slot >= 0) Fill(12, x, y, Sketch_Pale_Grey, Sketch_Fill_Section);
  Closed_Edges(x, y, 12, Sketch_Grey, 1);
  Edge(x[3], y[3], x[4], y[4], Sketch_Line_Color, params->outline_width);
  Edge(x[1], y[1], x[2], y[2], Sketch_Line_Color, params->outline_width);
}

// Set-off from the web and opening of the end welds of a web plate that is
// taller than the clear web depth. A plate reaching past the root radius
// (e >= R) leans against the full radius, its end welds closed.
void Web_Plate_Set_Off(double H, double d, double R, double *c, double *theta) {
  *c = 0.0;
  *theta = Pi / 2;
  // Up to the clear depth, with 0.01 of tolerance, the plate lies flat on the web: no set-off and
  // a right-angled weld.
  if (!(H > d + 0.01)) return;
  const double e = (H - d) / 2;
  // Also keeps the root below from being taken of a negative number.
  if (e >= R) {
    *c = R > 0.0 ? R : 0.0;
    *theta = 0.0;
    return;
  }
  // At a distance e into the rounding its surface stands R - sqrt(R² - e²) off the web. For R = 15
  // and e = 9 the square root is 12, so the plate is set off by 3 and the opening is atan2(6, 12),
  // about 0.46 rad.
  const double s = sqrt(R * R - e * e);
  *c = R - s;
  *theta = atan2(R - e, s);
}

void Draw_Web_Plate(const Frame &f, const Profile_Record *p, const Web_Frame &w,
                    const Profile_Sketch_Params *params) {
  const Plate_Record *wp = params->web_plate;
  // Missing plate values fall back on the section: the web thickness for T and the clear web depth
  // for H.
  const double T = wp->t > 0.1 ? wp->t : p->t_w;
  const double H = wp->b >= 0.1 ? wp->b : w.d;
  // Centres the plate on the clear web depth. If it is taller the last term is negative: d = 200
  // and H = 220 start it 10 above the end of the root.
  const double y0 = f.oy + p->t_fo + w.R_top + (w.d - H) / 2;
  const bool taller = H > w.d + 0.01;
  double c, theta;
  // The larger root decides for both ends, so the plate stays parallel to the web.
  Web_Plate_Set_Off(H, w.d, fmax(w.R_top, w.R_bottom), &c, &theta);
  const double xf = w.x_w - c;

  // Corners 0 and 1 are the top and bottom on the web side, 2 and 3 the bottom and top on the
  // outside; the welds below refer to these indices.
  double x[4] = {xf, xf, xf - T, xf - T};
  double y[4] = {y0, y0 + H, y0 + H, y0};
  // The polygon is placed as a copy, because Weld_Triangle places its point itself and needs x and
  // y unplaced.
  double px[4], py[4];
  memcpy(px, x, sizeof px);
  memcpy(py, y, sizeof py);
  Place(f, px, py, 4);
  if (params->fill_slot >= 0) Fill(4, px, py, Sketch_Light_Grey, Sketch_Fill_Section);
  Closed_Edges(px, py, 4, Sketch_Grey, 1);
  Edge(px[0], py[0], px[1], py[1], Sketch_Line_Color, 1);

  const int slot = params->outline_slot;
  // Weld kind 2 is drawn inside the material: at both ends one triangle of leg T within the plate
  // and one of leg t_w within the web.
  if (params->web_plate_weld_kind == 2) {
    Weld_Triangle(f, x[0], y[0], T, Pi, Pi / 2, slot);
    Weld_Triangle(f, x[1], y[1], T, Pi / 2, Pi / 2, slot);
    if (p->t_w >= 0.001) {
      Weld_Triangle(f, x[0], y[0], p->t_w, 1.5 * Pi, Pi / 2, slot);
      Weld_Triangle(f, x[1], y[1], p->t_w, 0.0, Pi / 2, slot);
    }
    return;
  }
  // A fillet of throat a with equal legs has legs of a · √2, so 4 gives about 5.66.
  const double a = params->web_plate_weld, leg = a * Sqrt2;
  const bool turned = fabs(f.rho) > 0.001;
  if (!turned && !taller) {
    if (leg >= 0.001) {
      Weld_Triangle(f, x[0], y[0], leg, Pi / 2, Pi / 2, slot);
      Weld_Triangle(f, x[1], y[1], leg, Pi, Pi / 2, slot);
    }
  } else if (H <= p->h - 0.1 - p->t_fo - w.t_fu) {
    // The plate ends between the flanges. Each weld starts along the end of the plate and opens by
    // theta away from it, upwards at the top and downwards at the bottom.
    Weld_Triangle(f, x[0], y[0], a, Pi, -theta, slot);
    Weld_Triangle(f, x[1], y[1], a, Pi, theta, slot);
  } else if (leg >= 0.001) {
    // The plate reaches the flanges, so the welds move to its outer face, into the corners with
    // the two flanges.
    Weld_Triangle(f, x[3], y[3], leg, Pi, Pi / 2, slot);
    Weld_Triangle(f, x[2], y[2], leg, Pi / 2, Pi / 2, slot);
  }
}

void Draw_Web_Parts(const Frame &f, const Profile_Record *p, const Profile_Sketch_Params *params,
                    int web_plates, int stiffeners) {
  const bool t_shape = Is_T_Type(p->type);
  const double t_fu = t_shape ? 0.0 : p->t_fu;
  Web_Frame w;
  if (p->rolled) {
    w.R_top = p->r_o;
    w.R_bottom = t_shape ? 0.0 : p->r_u;
  } else {
    // The leg counts as 0 when a weld kind is set or the weld is as thick as the thinner part
    // joined. With a web of 8 and a flange of 12 a weld of 4 gives a leg of 5.66, a weld of 8
    // gives 0.
    w.R_top = (p->weld_kind_o || p->a_o >= fmin(p->t_w, p->t_fo) - 0.001) ? 0.0 : p->a_o * Sqrt2;
    w.R_bottom =
        (t_shape || p->weld_kind_u || p->a_u >= fmin(p->t_w, t_fu) - 0.001) ? 0.0 : p->a_u * Sqrt2;
  }
  w.y_t = f.oy + p->t_fo;
  // For a T shape t_fu is 0 and this is the end of the stem.
  w.y_b = f.oy + p->h - t_fu;
  w.h_c = p->h - p->t_fo - t_fu;
  w.d = p->d_w;
  w.t_fu = t_fu;
  // The left side, and with a count of 2 the same mirrored about the web.
  Frame right = f;
  right.flip_x = !f.flip_x;
  if (stiffeners > 0) {
    w.x_w = f.ox - p->t_w / 2;
    Draw_Stiffener(f, p, w, params->stiffener, params);
    if (stiffeners > 1) Draw_Stiffener(right, p, w, params->stiffener, params);
  }
  if (web_plates > 0) {
    // Plates come after the stiffeners and so are drawn over them.
    w.x_w = f.ox - p->t_w / 2;
    Draw_Web_Plate(f, p, w, params);
    if (web_plates > 1) Draw_Web_Plate(right, p, w, params);
  }
}

// ---- welds of built-up sections -------------------------------------------

void Draw_Section_Welds(const Frame &f, const Profile_Record *p, const Roots &r, int slot) {
  const int type = p->type;
  const double ox = f.ox, oy = f.oy, h = p->h, tw = p->t_w, to = p->t_fo, tu = p->t_fu;
  if (Is_I_Type(type) || Is_T_Type(type)) {
    // Angles run from the flange face at Pi to the web face at 1.5 Pi. The other three roots use
    // the same quarter turned to suit, and a leg of 0 draws nothing.
    Weld_Triangle(f, ox - tw / 2, oy + to, r.top, Pi, Pi / 2, slot);
    Weld_Triangle(f, ox + tw / 2, oy + to, r.top, 1.5 * Pi, Pi / 2, slot);
    if (Is_I_Type(type)) {
      Weld_Triangle(f, ox - tw / 2, oy + h - tu, r.bottom, Pi / 2, Pi / 2, slot);
      Weld_Triangle(f, ox + tw / 2, oy + h - tu, r.bottom, 0.0, Pi / 2, slot);
    }
  } else if (type == PROFILE_TYPE_BOX) {
    // Outside each web, between the web and the flange.
    const double a = Calc_Profile_Web_Angle(p);
    const double top = p->weld_kind_o ? 0.0 : p->a_o * Sqrt2;
    const double bottom = p->weld_kind_u ? 0.0 : p->a_u * Sqrt2;
    Frame right = f;
    right.flip_x = !f.flip_x;
    const Frame *sides[2] = {&f, &right};
    for (const Frame *side : sides) {
      // The triangle is bounded by the leaning web and the horizontal flange. For a = 10 degrees
      // the top one starts at -100 and opens by -80, ending at -180 along the flange; the bottom
      // one starts at 80 and opens by 100 to 180.
      Weld_Triangle(*side, ox - p->b_fo / 2, oy + to, top, -Pi / 2 - a, -(Pi / 2 - a), slot);
      Weld_Triangle(*side, ox - p->b_fu / 2, oy + h - tu, bottom, Pi / 2 - a, Pi / 2 + a, slot);
    }
  } else if (type == PROFILE_TYPE_RHS) {
    const double b = p->b_fo;
    // One triangle at each inner corner, its legs equal to the wall thicknesses tw and to.
    Corner_Triangle(f, 3, ox - b / 2 + tw, oy + to, tw, to, slot);
    Corner_Triangle(f, 2, ox + b / 2 - tw, oy + to, tw, to, slot);
    Corner_Triangle(f, 1, ox + b / 2 - tw, oy + h - to, tw, to, slot);
    Corner_Triangle(f, 0, ox - b / 2 + tw, oy + h - to, tw, to, slot);
  } else if (p->a_o > 0.1) {
    if (Is_Channel_Type(type)) {
      Corner_Triangle(f, 3, ox + tw, oy - h / 2 + to, tw, to, slot);
      Corner_Triangle(f, 0, ox + tw, oy + h / 2 - to, tw, to, slot);
    } else if (type == PROFILE_TYPE_Z) {
      Corner_Triangle(f, 2, ox - tw / 2, oy + to, tw, to, slot);
      Corner_Triangle(f, 0, ox + tw / 2, oy + h - to, tw, to, slot);
    } else if (type == PROFILE_TYPE_ANGLE) {
      // The thicknesses change places, since the upright leg of the angle is t_fo thick and the
      // horizontal one t_w.
      Corner_Triangle(f, 0, ox + to, oy - tw, to, tw, slot);
    }
  }
}

// ---- dimensions and marks -------------------------------------------------

// A dimension of the sketch; only a mirror in x moves it. Horizontal ones
// run from right to left and vertical ones downwards, so that their texts
// stand upright on a page whose y axis runs downwards.
void Dim(const Frame &f, double x1, double y1, double x2, double y2, int side = -2) {
  // A mirror in y is taken care of by the callers for angle and T shapes. No turn is applied at
  // all, which is why a turned sketch at a given scale has its dimensions switched off.
  if (f.flip_x) {
    x1 = 2.0 * f.ox - x1;
    x2 = 2.0 * f.ox - x2;
  }
  // The ordering follows the mirror, because the mirror exchanges left and right.
  if (y1 == y2 && x1 < x2) {
    const double x = x1;
    x1 = x2;
    x2 = x;
  }
  if (x1 == x2 && y1 > y2) {
    const double y = y1;
    y1 = y2;
    y2 = y;
  }
  Plot_Dimension(x1, y1, x2, y2, 0.1, side);
}

// The centroid in the unplaced sketch.
void Centroid(const Profile_Record *p, double ox, double oy, double *cx, double *cy) {
  const int type = p->type;
  if (type == PROFILE_TYPE_ANGLE) {
    *cx = ox + p->h - p->z_s;
    *cy = oy + p->y_s;
    return;
  }
  double left = ox, top = oy;
  if (type == PROFILE_TYPE_FLAT) {
    left = ox;
  } else if (Is_Channel_Type(type)) {
    top = oy - p->h / 2;
  } else if (type == PROFILE_TYPE_TRAPEZOID) {
    left = ox - p->b_fu / 2;
  } else {
    double w, v;
    Section_Extent(p, &w, &v);
    left = ox - w / 2;
  }
  *cx = left - p->y_s;
  *cy = top + p->z_s;
}

// The shear centre in the unplaced sketch.
void Shear_Centre(const Profile_Record *p, double cx, double cy, double *mx, double *my) {
  // y_M and z_M are offsets from the centroid in the senses used by Centroid, with the axes
  // exchanged for the angle.
  if (p->type == PROFILE_TYPE_ANGLE) {
    *mx = cx - p->z_M;
    *my = cy + p->y_M;
  } else {
    *mx = cx - p->y_M;
    *my = cy + p->z_M;
  }
}

void Draw_Dimensions(const Frame &f, const Profile_Record *p, double scale, double m, int marks,
                     int rhs_inner) {
  const int type = p->type;
  // Offsets are page centimetres turned into section millimetres by scale. With m = 0.6 and scale
  // = 20 the wide one is 0.8 · 0.6 · 20 = 9.6 mm.
  const double ox = f.ox, oy = f.oy, h = p->h, o8 = 0.8 * m * scale, o4 = 0.4 * m * scale;
  Set_Sketch_Color(Sketch_Line_Color);
  if (Is_I_Type(type)) {
    const double x = ox - fmax(p->b_fo, p->b_fu) / 2 - o8;
    Dim(f, x, oy, x, oy + h);
    Dim(f, ox - p->b_fo / 2, oy - o4, ox + p->b_fo / 2, oy - o4);
    // The bottom flange gets its own dimension only if its width differs from the top one.
    if (fabs(p->b_fu - p->b_fo) > 0.1) {
      const double y = oy - o4 + h - p->t_fu;
      Dim(f, ox - p->b_fu / 2, y, ox + p->b_fu / 2, y);
    }
  } else if (type == PROFILE_TYPE_FLAT) {
    Dim(f, ox - o8, oy, ox - o8, oy + h);
    const double y = oy + h - 0.4 * scale;
    Dim(f, ox, y, ox + p->t_w, y);
  } else if (type == PROFILE_TYPE_ANGLE) {
    const double l1 = p->h, l2 = p->b_fo;
    // Dim does not mirror in y, so both positions of the upright leg are written out.
    if (!f.flip_y) {
      Dim(f, ox - o8, oy, ox - o8, oy - l2);
      Dim(f, ox, oy - l2 + o8, ox + l1, oy - l2 + o8);
    } else {
      Dim(f, ox + l1 + o8, oy, ox + l1 + o8, oy + l2);
      Dim(f, ox, oy + l2 + o8, ox + l1, oy + l2 + o8);
    }
  } else if (Is_Channel_Type(type)) {
    double x = ox - o8;
    if (marks) {
      double cx, cy, mx, my;
      Centroid(p, ox, oy, &cx, &cy);
      Shear_Centre(p, cx, cy, &mx, &my);
      // A shear centre outside the web pushes the dimension line further out by its distance from
      // the web face, to keep the mark clear of it.
      if (ox - mx > 0.1) x -= ox - mx;
    }
    Dim(f, x, oy - h / 2, x, oy + h / 2);
    const double y = oy + p->t_fo - h / 2 + o8;
    Dim(f, ox, y, ox + p->b_fo, y);
  } else if (Is_T_Type(type)) {
    const double b = p->b_fo, x = ox - b / 2 - o8;
    if (!f.flip_y) {
      Dim(f, x, oy, x, oy + h);
      Dim(f, ox - b / 2, oy - o8, ox + b / 2, oy - o8);
    } else {
      Dim(f, x, oy - h, x, oy);
      Dim(f, ox - b / 2, oy - h - o8, ox + b / 2, oy - h - o8);
    }
  } else if (type == PROFILE_TYPE_Z) {
    const double b = p->b_fo, x = ox - b / 2 - o8, y = oy + p->t_fo + o8;
    Dim(f, x, oy, x, oy + h);
    Dim(f, ox - b / 2, y, ox + b / 2, y);
  } else if (type == PROFILE_TYPE_TRAPEZOID) {
    const double x = ox - fmax(p->b_fo, p->b_fu) / 2 - o8;
    Dim(f, x, oy, x, oy + h);
    Dim(f, ox - p->b_fo / 2, oy - o8, ox + p->b_fo / 2, oy - o8);
    Dim(f, ox - p->b_fu / 2, oy + h - o8, ox + p->b_fu / 2, oy + h - o8);
  } else if (type == PROFILE_TYPE_ROUND) {
    const double x = ox - h / 2 - m * scale;
    Dim(f, x, oy, x, oy + h);
  } else if (type == PROFILE_TYPE_TUBE) {
    const double xo = ox + h / 2 + m * scale, xi = ox - h / 2 - m * scale;
    Dim(f, xo, oy, xo, oy + h);
    Dim(f, xi, oy + p->t_w, xi, oy + h - p->t_w);
  } else if (type == PROFILE_TYPE_RHS) {
    const double b = p->b_fo, xo = ox + b / 2 + m * scale, yo = oy + h / 2 + 0.5 * m * scale;
    Dim(f, xo, oy, xo, oy + h);
    Dim(f, ox - b / 2, yo, ox + b / 2, yo);
    if (rhs_inner) {
      const double xi = ox - b / 2 - m * scale, yi = oy + h / 2 - 0.5 * m * scale;
      Dim(f, xi, oy + p->t_fo, xi, oy + h - p->t_fo);
      Dim(f, ox - b / 2 + p->t_w, yi, ox + b / 2 - p->t_w, yi);
    }
  } else if (type == PROFILE_TYPE_BOX) {
    const double x = ox - Box_Overall_Width(p) / 2 - o8;
    Dim(f, x, oy, x, oy + h);
    // Overhangs right and left of the flange between the webs; an overhang
    // of no length gets no dimension.
    struct Flange {
      double b, over, y;
    } fl[2] = {{p->b_fo, p->overhang_o, oy - o4}, {p->b_fu, p->overhang_u, oy - o4 + h - p->t_fu}};
    // Equal flanges are dimensioned once, at the top.
    const bool bottom = fabs(p->b_fu - p->b_fo) > 0.1 || fabs(p->overhang_u - p->overhang_o) > 0.1;
    for (int i = 0; i < (bottom ? 2 : 1); ++i) {
      const double b = fl[i].b, u = fl[i].over, y = fl[i].y;
      if (u > 0.1) Dim(f, ox + b / 2, y, ox + b / 2 + u, y);
      Dim(f, ox - b / 2, y, ox + b / 2, y);
      if (u > 0.1) Dim(f, ox - b / 2 - u, y, ox - b / 2, y, 2);
    }
  }
}

// Circle outline and label take the colour set last; Draw_Marks sets it before the call.
void Draw_Point_Mark(double x, double y, double scale, const char *label) {
  Plot_Set_Fill_Color(64);
  Plot_Filled_Circle(x, y, 0.1 * scale);
  Plot_Arc(x, y, 0.1 * scale, 0.0, 360.0);
  Plot_Text_Aligned(x + 0.15 * scale, y, 4, 3, "%s", label);
}

void Draw_Marks(const Frame &f, const Profile_Record *p, double scale, int axis_mode) {
  double cx, cy, mx, my;
  // Both points are worked out unplaced and placed afterwards. The shear centre is an offset from
  // the centroid, so placing the centroid first would leave that offset without mirror and turn.
  Centroid(p, f.ox, f.oy, &cx, &cy);
  Shear_Centre(p, cx, cy, &mx, &my);
  Place(f, &cx, &cy, 1);
  Place(f, &mx, &my, 1);
  Set_Sketch_Color(Sketch_Green);
  const bool angle = p->type == PROFILE_TYPE_ANGLE;
  // The axis labels are exchanged for the angle, in step with Centroid.
  if (axis_mode == 1)
    Plot_Axis_Cross(cx, cy, angle ? "y" : "z", angle ? "z" : "y", 0.5, Pi / 2);
  else if (axis_mode == 2)
    Plot_Axis_Cross(cx, cy, "", "", 1.0, Pi / 2);
  else
    Plot_Filled_Circle(cx, cy, 0.1 * scale);
  Draw_Point_Mark(cx, cy, scale, "S");
  // M is left out where it coincides with S to within 0.1 mm.
  if (fabs(p->y_M) > 0.1 || fabs(p->z_M) > 0.1) Draw_Point_Mark(mx, my, scale, "M");
}

} // namespace

// All zeros is a meaningful start: scale 0 asks for automatic scaling and a cope of 0 for the one
// derived from the root. The profile still has to be set, or nothing is drawn. Null is passed
// through.
Profile_Sketch_Params *Clear_Profile_Sketch_Params(Profile_Sketch_Params *params) {
  if (params) memset(params, 0, sizeof *params);
  return params;
}

// Draws the section and returns the scale in section millimetres per page centimetre. With
// params->scale near 0 it opens its own graphic in document and picks the scale; otherwise it
// draws at the given origin and scale. If there is nothing to draw the given scale comes back, or
// 0 without params.
double Plot_Sketch_Profile_Section(Profile_Sketch_Params *params, FILE *document, int options,
                                   int axis_mode, int dimensions) {
  if (!params) return 0.0;
  Profile_Record *p = params->profile;
  if (!p || p->profile_class == PROFILE_CLASS_IMPORTED || p->type <= 0 || p->type > 17)
    return params->scale;
  const int type = p->type;

  // Margins in page centimetres; dimensions need more room than the bare outline.
  const double m_side = dimensions ? 1.0 : 0.4, m_width = dimensions ? 1.2 : 0.0;
  const double m_dim = dimensions ? 0.6 : 0.0;
  const double m_top = type == PROFILE_TYPE_FLAT ? 0.4 : m_side;
  const double m_height = type == PROFILE_TYPE_FLAT ? 0.0 : m_dim;

  const bool i_or_t = Is_I_Type(type) || Is_T_Type(type);
  const int web_plates = i_or_t && params->web_plate ? params->web_plate_count : 0;
  int stiffeners = i_or_t && params->stiffener ? params->stiffener_count : 0;
  if (Is_I_Type(type) && params->stiffener && !(params->stiffener->t >= 0.1)) stiffeners = 0;

  Frame f;
  // The mirrors are honoured for the types named here and ignored for the rest.
  f.flip_x = (type == PROFILE_TYPE_FLAT || type == PROFILE_TYPE_ANGLE || Is_Channel_Type(type)) &&
             params->flip_x;
  f.flip_y = (type == PROFILE_TYPE_ANGLE || Is_T_Type(type)) && params->flip_y;
  double scale = params->scale;
  const bool automatic = scale < 1e-8;
  if (automatic) {
    if (!document) return params->scale;
    double w, v;
    Section_Extent(p, &w, &v);
    // Extents under 1 mm, and NaN with them, are refused before a scale is derived from them.
    if (!(w >= 1.0) || !(v >= 1.0)) return params->scale;
    // k is page centimetres per millimetre. With dimensions and the default width of 5 the section
    // has 15.2 - 1.2 = 14 cm by 5 - 0.8 - 0.6 = 3.6 cm; k = 0.05 would give a scale of 20.
    const double k =
        Calc_Drawing_Scale(w, v, 15.2 - m_width, Profile_Sketch_Width - 0.8 - m_height, 1);
    scale = 1.0 / k;
    // The graphic turns the whole sketch, dimensions and marks with it.
    Plot_Open_Grafic(document, -m_side * scale, v + 0.4 * scale, w + m_side * scale, -m_top * scale,
                     k, k, params->angle_deg * Pi / 180.0, nullptr);
    Plot_Set_Extended_Records(1);
    Fprintf_Checked(Oli_Graphic_File, " 8 %d\n", 6);
    Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);
    Plot_Set_Line_Width_Class(1);
    Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);
    Plot_Set_Dimension_Style(8);
    Set_Sketch_Color(Sketch_Line_Color);
    Auto_Origin(p, f.flip_x, f.flip_y, w, &f.ox, &f.oy);
    // The angle has already gone to Plot_Open_Grafic; setting it here too would turn the section
    // twice.
    f.rho = 0.0;
  } else {
    f.ox = params->origin_x;
    f.oy = params->origin_y;
    f.rho = params->angle_deg * Pi / 180.0;
    if (fabs(f.rho) > 0.001) axis_mode = dimensions = 0;
  }

  memset(Outline_X, 0, sizeof Outline_X);
  memset(Outline_Y, 0, sizeof Outline_Y);
  memset(Inner_X, 0, sizeof Inner_X);
  memset(Inner_Y, 0, sizeof Inner_Y);
  Points o = {Outline_X, Outline_Y, 0, OUTLINE_POINTS};
  Points in = {Inner_X, Inner_Y, 0, INNER_POINTS};
  Roots r;
  Get_Profile_Root_Sizes(p, &r.top, &r.bottom, &r.tip_top, &r.tip_bottom);

  Plot_Begin_Group();
  const int fill_index = params->fill_slot == 0 ? 0 : Sketch_Fill_Section;
  const int slot = params->outline_slot, width = params->outline_width;
  const double ox = f.ox, oy = f.oy;

  if (type == PROFILE_TYPE_ROUND || type == PROFILE_TYPE_TUBE) {
    const double d = p->h;
    // The origin is the top of the circle, as for the other shapes built downwards, so the centre
    // lies half a diameter below.
    double cx = ox, cy = oy + d / 2;
    Place(f, &cx, &cy, 1);
    if (params->fill_slot >= 0) {
      Set_Sketch_Color(params->fill_slot);
      Plot_Set_Fill_Color(fill_index);
      if (type == PROFILE_TYPE_ROUND)
        Plot_Filled_Circle(cx, cy, d);
      else
        Plot_Filled_Ring(cx, cy, d, d - 2 * p->t_w);
    }
    if (slot >= 0 && width >= 0) {
      Set_Sketch_Color(slot);
      Plot_Set_Line_Width_Class(width);
      Plot_Arc(cx, cy, d, 0.0, 360.0);
      if (type == PROFILE_TYPE_TUBE && !(options & PROFILE_SKETCH_NO_INNER))
        Plot_Arc(cx, cy, d - 2 * p->t_w, 0.0, 360.0);
    }
  } else {
    bool inner = false;
    switch (type) {
    case PROFILE_TYPE_FLAT:
      Add(&o, ox, oy);
      Add(&o, ox, oy + p->h);
      Add(&o, ox + p->t_w, oy + p->h);
      Add(&o, ox + p->t_w, oy);
      break;
    case PROFILE_TYPE_ANGLE:
      Build_Angle(&o, p, r, ox, oy);
      break;
    case PROFILE_TYPE_RHS: {
      const bool rolled = p->rolled != 0;
      const double hb = p->b_fo / 2;
      Build_Rounded_Rectangle(&o, ox - hb, oy, ox + hb, oy + p->h, r.top, rolled);
      inner = !(options & PROFILE_SKETCH_NO_INNER_RHS);
      if (inner)
        Build_Rounded_Rectangle(&in, ox - hb + p->t_w, oy + p->t_fo, ox + hb - p->t_w,
                                oy + p->h - p->t_fo, r.tip_top, rolled);
      break;
    }
    case PROFILE_TYPE_T:
    case PROFILE_TYPE_HALF_I:
      Build_T(&o, p, r, ox, oy);
      break;
    case PROFILE_TYPE_C:
    case PROFILE_TYPE_U:
      Build_Channel(&o, p, r, ox, oy);
      break;
    case PROFILE_TYPE_Z:
      Build_Z(&o, p, r, ox, oy);
      break;
    case PROFILE_TYPE_BOX:
      Build_Box(&o, &in, p, ox, oy);
      inner = !(options & PROFILE_SKETCH_NO_INNER);
      // Build_Box fills the inner points in any case; dropping them leaves the box drawn solid.
      if (!inner) in.n = 0;
      break;
    case PROFILE_TYPE_TRAPEZOID:
      Build_Trapezoid(&o, p, ox, oy);
      break;
    default:
      Build_I(&o, p, r, ox, oy);
      break;
    }
    // Up to here the points are unplaced. Fill and edges below use the placed buffers, while
    // welds, web parts and dimensions start again from the frame.
    Place(f, o.x, o.y, o.n);
    Place(f, in.x, in.y, in.n);
    if (type != PROFILE_TYPE_BOX || params->fill_slot >= 0) {
      if (inner && in.n > 0) {
        // Two more than both buffers together, for the seam points of Build_Fill_With_Void.
        double fx[OUTLINE_POINTS + INNER_POINTS + 2], fy[OUTLINE_POINTS + INNER_POINTS + 2];
        const int n = Build_Fill_With_Void(o, in, fx, fy);
        Fill(n, fx, fy, params->fill_slot, fill_index);
      } else {
        Fill(o.n, o.x, o.y, params->fill_slot, fill_index);
      }
    }
    Closed_Edges(o.x, o.y, o.n, slot, width);
    if (inner) Closed_Edges(in.x, in.y, in.n, slot, width);
  }

  // Follows the fill, which would otherwise cover the triangles.
  if (!p->rolled) Draw_Section_Welds(f, p, r, slot);

  if (type == PROFILE_TYPE_ANGLE && (options & PROFILE_SKETCH_LEG_NUMBERS)) {
    // The middle of the upright leg, then that of the horizontal one, labelled 2 and 1.
    double x[2] = {ox + p->t_fo / 2, ox + p->h / 2};
    double y[2] = {oy - p->b_fo / 2, oy - p->t_w / 2};
    Place(f, x, y, 2);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Text_Centered_Rotated(x[0], y[0], "2");
    Plot_Text_Centered_Rotated(x[1], y[1], "1");
  }

  if (web_plates > 0 || stiffeners > 0) Draw_Web_Parts(f, p, params, web_plates, stiffeners);

  if (dimensions) {
    const int marks = axis_mode >= 1 && axis_mode <= 3;
    Draw_Dimensions(f, p, scale, m_dim, marks, !(options & PROFILE_SKETCH_NO_INNER_RHS));
  }
  if (axis_mode >= 1 && axis_mode <= 3) Draw_Marks(f, p, scale, axis_mode);

  Plot_End_Group();
  // A graphic opened by the caller is left open for further drawing.
  if (automatic) {
    Fprintf_Checked(Oli_Graphic_File, " -1\n");
    OLI_setYPositionCM(document, 1, -0.5f);
  }
  return scale;
}
