// Outline polygons of profiles by their shape type. Corners come in two
// kinds: root corners always give five points, tip corners five on their
// rounding or, unrounded, four at the corner.
#include "stahl_ec3/sketch/profile_polygon.h"

#include <cmath>
#include <cstring>

#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

const double Pi = 3.14159265358979323846;
// Tip roundings up to this size are sharp corners.
const double Tip_Rounding_Min = 0.01;

enum { WORK_POINTS = 50 };

// The outline is built here and copied to the caller.
double Work_X[WORK_POINTS], Work_Y[WORK_POINTS];

struct Builder {
  int n;
};

void Add(Builder *b, double x, double y) {
  if (b->n >= WORK_POINTS) return;
  Work_X[b->n] = x;
  Work_Y[b->n] = y;
  ++b->n;
}

// A quarter rounding of radius r at the corner (cx, cy), entered along the
// direction (ux, uy) and left along (vx, vy): the end points at r from the
// corner and, with round, three points at 22.5, 45 and 67.5 degrees of the
// arc tangent to both edges, else three times the corner itself.
void Add_Rounding(Builder *b, double cx, double cy, double r, double ux, double uy, double vx,
                  double vy, bool round) {
  const double ox = cx + r * (vx - ux), oy = cy + r * (vy - uy);
  Add(b, cx - r * ux, cy - r * uy);
  for (int i = 1; i <= 3; ++i) {
    if (!round) {
      Add(b, cx, cy);
      continue;
    }
    const double phi = i * Pi / 8.0;
    Add(b, ox - r * std::cos(phi) * vx + r * std::sin(phi) * ux,
        oy - r * std::cos(phi) * vy + r * std::sin(phi) * uy);
  }
  Add(b, cx + r * vx, cy + r * vy);
}

// A concave corner between flange and web: rounded for rolled sections,
// for welded ones its middle points lie at the corner.
void Root(Builder *b, double cx, double cy, double r, bool rolled, double ux, double uy, double vx,
          double vy) {
  Add_Rounding(b, cx, cy, r, ux, uy, vx, vy, rolled);
}

// A convex corner at the end of a flange or leg.
void Tip(Builder *b, double cx, double cy, double r, double ux, double uy, double vx, double vy) {
  if (r > Tip_Rounding_Min) {
    Add_Rounding(b, cx, cy, r, ux, uy, vx, vy, true);
    return;
  }
  for (int i = 0; i < 4; ++i) Add(b, cx, cy);
}

struct Sizes {
  double R1, R2, R3, R4;
  bool rolled;
};

// The I shapes; the second half mirrors the first about the centre line.
void Build_I(Builder *b, const Profile_Record *p, const Sizes &s, double Y, double xc) {
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
  Add(b, xc - bo / 2, Y);
  Tip(b, xc - bo / 2, Y + to, s.R3, 0, 1, 1, 0);
  Root(b, xc - tw / 2, Y + to, s.R1, s.rolled, 1, 0, 0, 1);
  Root(b, xc - tw / 2, Y + h - tu, s.R2, s.rolled, 0, 1, -1, 0);
  Tip(b, xc - bu / 2, Y + h - tu, s.R4, -1, 0, 0, 1);
  Add(b, xc - bu / 2, Y + h);
  for (int i = b->n - 1; i >= 0; --i) Add(b, 2 * xc - Work_X[i], Work_Y[i]);
}

void Build_Angle(Builder *b, const Profile_Record *p, const Sizes &s, double X, double Y) {
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo;
  Add(b, X + bo, Y);
  Add(b, X, Y);
  Add(b, X, Y - h);
  Tip(b, X + tw, Y - h, s.R3, 1, 0, 0, 1);
  Root(b, X + tw, Y - to, s.R1, s.rolled, 0, 1, 1, 0);
  Tip(b, X + bo, Y - to, s.R4, 1, 0, 0, 1);
}

void Build_Channel(Builder *b, const Profile_Record *p, const Sizes &s, double X, double Y) {
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo;
  Root(b, X + tw, Y + to, s.R1, s.rolled, 0, -1, 1, 0);
  Tip(b, X + bo, Y + to, s.R3, 1, 0, 0, -1);
  Add(b, X + bo, Y);
  Add(b, X, Y);
  Add(b, X, Y + h);
  Add(b, X + bo, Y + h);
  Tip(b, X + bo, Y + h - to, s.R3, 0, -1, -1, 0);
  Root(b, X + tw, Y + h - to, s.R1, s.rolled, -1, 0, 0, -1);
}

// Four corners of the rectangle x1..x2 by y1..y2, each rounded by r,
// starting on the top edge before the right-hand corner.
void Build_Rounded_Rectangle(Builder *b, double x1, double y1, double x2, double y2, double r) {
  Add_Rounding(b, x2, y1, r, 1, 0, 0, 1, true);
  Add_Rounding(b, x2, y2, r, 0, 1, -1, 0, true);
  Add_Rounding(b, x1, y2, r, -1, 0, 0, -1, true);
  Add_Rounding(b, x1, y1, r, 0, -1, 1, 0, true);
}

void Build_Tube(Builder *b, double xc, double yc, double r) {
  for (int k = 0; k < 32; ++k)
    Add(b, xc + r * std::cos(k * Pi / 16), yc + r * std::sin(k * Pi / 16));
}

void Build_T(Builder *b, const Profile_Record *p, const Sizes &s, double X, double Y, double xc) {
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo;
  Add(b, X, Y);
  Tip(b, X, Y + to, s.R3, 0, 1, 1, 0);
  Root(b, xc - tw / 2, Y + to, s.R1, s.rolled, 1, 0, 0, 1);
  Add(b, xc - tw / 2, Y + h);
  Add(b, xc + tw / 2, Y + h);
  Root(b, xc + tw / 2, Y + to, s.R1, s.rolled, 0, -1, 1, 0);
  Tip(b, X + bo, Y + to, s.R3, 1, 0, 0, -1);
  Add(b, X + bo, Y);
}

void Build_Z(Builder *b, const Profile_Record *p, const Sizes &s, double X, double Y, double xc) {
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo;
  Root(b, xc - tw / 2, Y + to, s.R1, s.rolled, 0, -1, -1, 0);
  Tip(b, X, Y + to, s.R3, -1, 0, 0, -1);
  Add(b, X, Y);
  Add(b, xc + tw / 2, Y);
  Root(b, xc + tw / 2, Y + h - to, s.R1, s.rolled, 0, 1, 1, 0);
  Tip(b, X + bo, Y + h - to, s.R3, 1, 0, 0, 1);
  Add(b, X + bo, Y + h);
  Add(b, xc - tw / 2, Y + h);
}

void Build_Box(Builder *b, const Profile_Record *p, bool inner, double Y, double xc, double twh) {
  const double h = p->h, bo = p->b_fo, bu = p->b_fu, to = p->t_fo, tu = p->t_fu;
  if (inner) {
    Add(b, xc - bo / 2 + twh, Y + to);
    Add(b, xc - bu / 2 + twh, Y + h - tu);
    Add(b, xc + bu / 2 - twh, Y + h - tu);
    Add(b, xc + bo / 2 - twh, Y + to);
    return;
  }
  const double Bo = bo + 2 * p->overhang_o, Bu = bu + 2 * p->overhang_u;
  Add(b, xc - Bo / 2, Y);
  Add(b, xc - Bo / 2, Y + to);
  Add(b, xc - bo / 2, Y + to);
  Add(b, xc - bu / 2, Y + h - tu);
  Add(b, xc - Bu / 2, Y + h - tu);
  Add(b, xc - Bu / 2, Y + h);
  Add(b, xc + Bu / 2, Y + h);
  Add(b, xc + Bu / 2, Y + h - tu);
  Add(b, xc + bu / 2, Y + h - tu);
  Add(b, xc + bo / 2, Y + to);
  Add(b, xc + Bo / 2, Y + to);
  Add(b, xc + Bo / 2, Y);
}

void Build_Trapezoid(Builder *b, const Profile_Record *p, double Y, double xc, double alpha,
                     double twh) {
  const double h = p->h, bo = p->b_fo, bu = p->b_fu, s = p->t_fo * std::tan(alpha);
  Add(b, xc - bo / 2, Y);
  Add(b, xc - bu / 2, Y + h);
  Add(b, xc - bu / 2 + twh, Y + h);
  Add(b, xc - bo / 2 - s + twh, Y + p->t_fo);
  Add(b, xc + bo / 2 + s - twh, Y + p->t_fo);
  Add(b, xc + bu / 2 - twh, Y + h);
  Add(b, xc + bu / 2, Y + h);
  Add(b, xc + bo / 2, Y);
}

void Reflect_X(const Builder &b, double axis) {
  for (int i = 0; i < b.n; ++i) Work_X[i] = 2 * axis - Work_X[i];
}

void Reflect_Y(const Builder &b, double axis) {
  for (int i = 0; i < b.n; ++i) Work_Y[i] = 2 * axis - Work_Y[i];
}

// Builds the outline in the work arrays; returns the count and the anchor.
int Build_Outline(const Profile_Record *p, int mirror, int flip, int inner, double X, double Y,
                  double *ax, double *ay) {
  Builder b = {0};
  *ax = X;
  *ay = Y;
  if (!p || p->profile_class == PROFILE_CLASS_IMPORTED) return 0;
  Sizes s = {0, 0, 0, 0, p->rolled != 0};
  Get_Profile_Root_Sizes(p, &s.R1, &s.R2, &s.R3, &s.R4);
  const double alpha = Calc_Profile_Web_Angle(p);
  const double twh = p->t_w / std::cos(alpha);
  switch (p->type) {
  case PROFILE_TYPE_FLAT:
    if (flip) {
      Add(&b, X + p->t_w, Y);
      Add(&b, X + p->t_w, Y + p->h);
      Add(&b, X, Y + p->h);
      Add(&b, X, Y);
      *ax = X + p->t_w;
    } else {
      Add(&b, X, Y);
      Add(&b, X, Y + p->h);
      Add(&b, X + p->t_w, Y + p->h);
      Add(&b, X + p->t_w, Y);
    }
    break;
  case PROFILE_TYPE_ROUND:
    *ax = X + p->h / 2;
    break;
  case PROFILE_TYPE_ANGLE:
    Build_Angle(&b, p, s, X, Y);
    if (mirror) Reflect_X(b, X);
    if (flip) Reflect_Y(b, Y);
    break;
  case PROFILE_TYPE_I:
  case PROFILE_TYPE_H:
  case PROFILE_TYPE_DIL:
  case PROFILE_TYPE_S:
  case PROFILE_TYPE_W:
    *ax = X + std::fmax(p->b_fo, p->b_fu) / 2;
    Build_I(&b, p, s, Y, *ax);
    break;
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_U:
    Build_Channel(&b, p, s, X, Y);
    *ay = Y + p->h / 2;
    break;
  case PROFILE_TYPE_RHS:
    if (inner) {
      Build_Rounded_Rectangle(&b, X + p->t_w, Y + p->t_fo, X + p->b_fo - p->t_w, Y + p->h - p->t_fo,
                              s.R3);
    } else {
      Build_Rounded_Rectangle(&b, X, Y, X + p->b_fo, Y + p->h, s.R1);
    }
    *ax = X + p->b_fo / 2;
    break;
  case PROFILE_TYPE_TUBE:
    *ax = X + p->h / 2;
    *ay = Y + p->h / 2;
    Build_Tube(&b, *ax, *ay, inner ? p->h / 2 - p->t_w : p->h / 2);
    break;
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_HALF_I:
    *ax = X + p->b_fo / 2;
    Build_T(&b, p, s, X, Y, *ax);
    if (mirror) {
      Reflect_Y(b, Y + p->h / 2);
      *ay = Y + p->h;
    }
    break;
  case PROFILE_TYPE_Z:
    *ax = X + p->b_fo / 2;
    Build_Z(&b, p, s, X, Y, *ax);
    if (flip) Reflect_X(b, *ax);
    break;
  case PROFILE_TYPE_BOX:
    *ax = X + std::fmax(p->b_fo + 2 * p->overhang_o, p->b_fu + 2 * p->overhang_u) / 2;
    Build_Box(&b, p, inner != 0, Y, *ax, twh);
    break;
  case PROFILE_TYPE_TRAPEZOID:
    *ax = X + std::fmax(p->b_fo, p->b_fu) / 2;
    Build_Trapezoid(&b, p, Y, *ax, alpha, twh);
    break;
  default:
    break;
  }
  return b.n;
}

} // namespace

void Calc_Profile_Outline(const Profile_Record *profile, int mirror, int flip, int inner,
                          double *x0, double *y0, double angle, int *count, double *x, double *y,
                          double *px, double *py) {
  const bool reference = x0 && y0;
  const double X = reference ? *x0 : 0.0, Y = reference ? *y0 : 0.0;
  double ax = 0.0, ay = 0.0;
  const int n = Build_Outline(profile, mirror, flip, inner, X, Y, &ax, &ay);
  const double theta = angle * Pi / 180.0;
  Rotate_Points_About(ax, ay, Work_X, Work_Y, n, theta);
  if (count) *count = n;
  if (n > 0 && x && y) {
    memcpy(x, Work_X, n * sizeof *x);
    memcpy(y, Work_Y, n * sizeof *y);
  }
  if (reference) Rotate_Point_About(x0, y0, ax, ay, theta);
  if (px && py) Rotate_Point_About(px, py, ax, ay, theta);
}
