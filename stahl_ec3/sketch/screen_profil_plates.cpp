// The transverse stiffener and the supplementary web plates of an I shape on
// screen, laid out in pixels from the section's reference point and turned
// with the section about it.
#include <cmath>

#include "material/plate.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/screen_profil.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

static const double Plate_Pi = 3.14159265358979323846;
static const double Plate_Degree = 0.017453292519943295;

namespace {

// The section's layout in pixels: reference point, turn and the web faces.
struct Web_Layout {
  const Profile_Record *profile;
  double s;
  int X, Y;
  double rho;
  int x_w;      // left face of the web
  int y_t, y_b; // underside of the top flange, top of the bottom flange
  double R_top, R_bottom;
};

int Px(const Web_Layout &w, double length) {
  return Round_To_Int(w.s * length);
}

// Five points of a quarter circle of radius r (mm) about the pixel centre,
// from centre + r·u to centre + r·v at 22.5-degree steps.
void Quarter_Circle(const Web_Layout &w, int cx, int cy, double r, int ux, int uy, int vx, int vy,
                    int *xs, int *ys) {
  for (int k = 0; k <= 4; ++k) {
    const double phi = k * Plate_Pi / 8.0;
    const int a = k == 4 ? 0 : Px(w, r * std::cos(phi));
    const int b = k == 0 ? 0 : Px(w, r * std::sin(phi));
    xs[k] = cx + a * ux + b * vx;
    ys[k] = cy + a * uy + b * vy;
  }
}

// Mirrors points about the web's centre line and turns them with the section.
void Place(const Web_Layout &w, int n, const int *xs, const int *ys, int mirrored, int *out_x,
           int *out_y) {
  for (int i = 0; i < n; ++i) {
    out_x[i] = mirrored ? 2 * w.X - xs[i] : xs[i];
    out_y[i] = ys[i];
  }
  Rotate_Screen_Points(out_x, out_y, n, w.X, w.Y, w.rho);
}

void Draw_Stiffener(const Web_Layout &w, const Profile_Screen_Params *params) {
  const Profile_Record *p = w.profile;
  const Plate_Record *plate = params->stiffener;
  const double h_c = p->h - p->t_fo - p->t_fu;
  const double width = plate->b >= 0.1 ? plate->b : (std::fmin(p->b_fo, p->b_fu) - p->t_w) / 2.0;
  const double height = plate->l >= 0.1 ? std::fmin(plate->l, h_c) : h_c;
  double c_t = params->stiffener_cope, c_b = params->stiffener_cope;
  if (params->stiffener_cope < -0.001) {
    c_t = c_b = 0.0;
  } else if (params->stiffener_cope < 0.1) {
    c_t = 1.5 * w.R_top;
    c_b = 1.5 * w.R_bottom;
  }
  const int x_w = w.x_w, y_t = w.y_t, y_b = w.y_b;
  int xs[12], ys[12];
  xs[0] = x_w - Px(w, width);
  ys[0] = y_t;
  if (c_t > 0.1) {
    Quarter_Circle(w, x_w, y_t, c_t, -1, 0, 0, 1, xs + 1, ys + 1);
  } else if (p->rolled) {
    const int r = Px(w, w.R_top);
    Quarter_Circle(w, x_w - r, y_t + r, w.R_top, 0, -1, 1, 0, xs + 1, ys + 1);
  } else {
    const int r = Px(w, w.R_top);
    for (int k = 1; k <= 4; ++k) xs[k] = x_w - r, ys[k] = y_t;
    xs[5] = x_w, ys[5] = y_t + r;
  }
  if (c_b > 0.1) {
    Quarter_Circle(w, x_w, y_b, c_b, 0, -1, -1, 0, xs + 6, ys + 6);
  } else if (p->rolled) {
    const int r = Px(w, w.R_bottom);
    Quarter_Circle(w, x_w - r, y_b - r, w.R_bottom, 1, 0, 0, 1, xs + 6, ys + 6);
  } else {
    const int r = Px(w, w.R_bottom);
    xs[6] = x_w, ys[6] = y_b - r;
    for (int k = 7; k <= 10; ++k) xs[k] = x_w - r, ys[k] = y_b;
  }
  xs[11] = xs[0];
  ys[11] = y_b;
  if (height < h_c - 0.1) {
    // A short stiffener stands on the bottom flange or hangs from the top
    // one, with a straight free edge that keeps clear of the other cope.
    if (!params->stiffener_at_top) {
      const int level = y_b - Px(w, std::fmin(height, h_c - c_b));
      for (int k = 0; k < 6; ++k) ys[k] = level;
    } else {
      const int level = y_t + Px(w, std::fmin(height, h_c - c_t));
      for (int k = 6; k < 12; ++k) ys[k] = level;
    }
  }
  for (int side = 0; side < 2; ++side) {
    int px[12], py[12];
    Place(w, 12, xs, ys, side, px, py);
    Draw_Screen_Polygon(12, px, py, UI_Palette.UI_Pale_Grey, 1, UI_Palette.UI_Dark_Grey);
  }
}

// One weld triangle of the left plate, or mirrored of the right one.
void Plate_Weld(const Web_Layout &w, int mirrored, int x, int y, int leg, double start,
                double opening) {
  if (mirrored) {
    x = 2 * w.X - x;
    start = Plate_Pi - start;
    opening = -opening;
  }
  Rotate_Screen_Point(&x, &y, w.X, w.Y, w.rho);
  Draw_Screen_Weld_Triangle(x, y, leg, start + w.rho, opening, UI_Palette.UI_Dark_Grey, 1,
                            UI_Palette.UI_Black);
}

void Draw_Web_Plates(const Web_Layout &w, const Profile_Screen_Params *params, int count) {
  const Profile_Record *p = w.profile;
  const Plate_Record *plate = params->web_plate;
  const double d = p->d_w;
  const double T = plate->t > 0.1 ? plate->t : p->t_w;
  const double H = plate->b >= 0.1 ? plate->b : d;
  const bool taller = H > d + 0.01;
  double c = 0.0, theta = Plate_Pi / 2.0;
  if (taller) {
    // A plate reaching into the roots is set off until its corners touch
    // them; one reaching beyond the root radius stands off by the radius.
    const double e = (H - d) / 2.0, R = std::fmax(w.R_top, w.R_bottom);
    if (e >= R) {
      c = R;
      theta = 0.0;
    } else {
      const double root = std::sqrt(R * R - e * e);
      c = R - root;
      theta = std::atan2(R - e, root);
    }
  }
  const int y0 = w.y_t + Px(w, w.R_top) + Px(w, (d - H) / 2.0), y1 = y0 + Px(w, H);
  const int x_f = w.x_w - Px(w, c), x_o = x_f - Px(w, T);
  const int xs[4] = {x_f, x_f, x_o, x_o}, ys[4] = {y0, y1, y1, y0};
  const int sides = count >= 2 ? 2 : 1;
  for (int side = 0; side < sides; ++side) {
    int px[4], py[4];
    Place(w, 4, xs, ys, side, px, py);
    Draw_Screen_Polygon(4, px, py, UI_Palette.UI_Pale_Grey, 1, UI_Palette.UI_Dark_Grey);
  }
  const double a = params->web_plate_weld;
  if (!(a > 0.001)) return;
  const bool turned = std::fabs(w.rho) > 0.001;
  const double quarter = Plate_Pi / 2.0;
  for (int side = 0; side < sides; ++side) {
    if (a >= T - 0.001) {
      Plate_Weld(w, side, x_f, y0, Px(w, T), Plate_Pi, quarter);
      Plate_Weld(w, side, x_f, y1, Px(w, T), quarter, quarter);
    } else if (!turned && !taller) {
      const int leg = Px(w, a * 1.4142135623730951);
      Plate_Weld(w, side, x_f, y0, leg, quarter, quarter);
      Plate_Weld(w, side, x_f, y1, leg, Plate_Pi, quarter);
    } else if (H <= p->h - 0.1 - p->t_fo - p->t_fu) {
      Plate_Weld(w, side, x_f, y0, Px(w, a), Plate_Pi, -theta);
      Plate_Weld(w, side, x_f, y1, Px(w, a), Plate_Pi, theta);
    } else {
      const int leg = Px(w, a * 1.4142135623730951);
      Plate_Weld(w, side, x_o, y0, leg, Plate_Pi, quarter);
      Plate_Weld(w, side, x_o, y1, leg, quarter, quarter);
    }
  }
}

} // namespace

void Draw_Screen_Profile_Web_Parts(const Profile_Screen_Params *params, double scale, int x,
                                   int y) {
  if (!params || !params->profile) return;
  const Profile_Record *p = params->profile;
  const uint32_t bit = p->type >= 0 && p->type < 32 ? 1u << p->type : 0u;
  if (!(bit & PROFILE_I_SHAPE_SET)) return;
  Web_Layout w;
  w.profile = p;
  w.s = scale;
  w.X = x;
  w.Y = y;
  w.rho = params->angle_deg * Plate_Degree;
  w.x_w = x - Px(w, p->t_w / 2.0);
  w.y_t = y + Px(w, p->t_fo);
  w.y_b = y + Px(w, p->h) - Px(w, p->t_fu);
  w.R_top = Screen_Profile_Root_Size(p, 0);
  w.R_bottom = Screen_Profile_Root_Size(p, 1);
  int saved = 0;
  pxQFgc(&saved);
  if (params->stiffener_flag && params->stiffener && params->stiffener->t >= 0.1)
    Draw_Stiffener(w, params);
  const int count = params->web_plate ? params->web_plate_count : 0;
  if (count > 0) Draw_Web_Plates(w, params, count);
  pxFgc(saved);
}
