// The live sketch of the bolted-connection page: a section along the
// fastener axis through the plates (or base plate, grout and concrete, or
// eye bars and fork), fitted into the item rectangle.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "material/bolt_input.h"
#include "material/bolted_connection.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/sketch/bolted_connection_page.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "stahl_ec3/sketch/screen_input_sketch.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const double PX_LIMIT = 1.0e6;

// Model extents in mm and the lengths they are made of.
struct Model {
  double W, H;
  double d, a, b, t1, t2, tl, p1;
  double c; // pin: distance of the eye bar's end from the axis
};

double Or_Twice(double e, double d) {
  return e < 0.001 ? 2.0 * d : e;
}

// 0 when the kind has a picture.
int Calc_Model(const Bolted_Connection_Record *r, Model *m) {
  const Bolt_Record &f = r->fastener;
  const int kind = f.Kind;
  m->d = kind == BOLT_KIND_PIN ? f.Pin_Diameter : f.d;
  m->a = Or_Twice(r->e1_1, m->d);
  m->b = kind == BOLT_KIND_ANCHOR ? m->a : Or_Twice(r->e1_2, m->d);
  m->t1 = r->plate_1.t;
  m->t2 = r->plate_2.t;
  m->tl = r->filler_present ? r->t_p : 0.0;
  m->p1 = r->p1;
  m->c = 0.0;
  const double package = r->shear_planes > 1 ? m->t1 + m->t2 + m->tl : m->t1;
  switch (kind) {
  case BOLT_KIND_RIVET:
    m->W = 1.5 * (m->a + m->b) + m->p1;
    m->H = 1.4 * f.d0 + m->t2 + m->tl + package;
    return 0;
  case BOLT_KIND_BOLT:
  case BOLT_KIND_INJECTION:
  case BOLT_KIND_ANCHOR:
    m->H = 1.5 * f.t_k + m->tl + m->t2 + package;
    if (f.Washers == 2) m->H += f.t_p;
    if (!f.Threaded_Hole) m->H += 0.15 * m->d + f.t_p + f.t_m;
    m->W = kind == BOLT_KIND_ANCHOR ? m->a + m->b + m->p1 + m->t2 : 1.5 * (m->a + m->b) + m->p1;
    return 0;
  case BOLT_KIND_PIN:
    m->c = r->pin_geometry == 0 ? 1.5 * f.d0 : m->a;
    m->W = 2.0 * (3.0 * r->eye_bar_gap + m->t1 + 1.5 * m->c);
    m->H = 2.0 * (m->t2 + r->eye_bar_gap + 0.65 * f.Pin_Diameter) + m->t1;
    return 0;
  default:
    m->W = m->H = 0.0;
    return 1;
  }
}

// What the drawing of one picture needs: scale, origin and fill colours.
struct Sketch {
  double scale;
  int x0, y0;
  int width; // scaled W
  int plate_1, plate_2;
};

int Px(const Sketch &s, double length) {
  const double v = length * s.scale;
  if (!std::isfinite(v)) return 0;
  if (v > PX_LIMIT) return Round_To_Int(PX_LIMIT);
  if (v < -PX_LIMIT) return Round_To_Int(-PX_LIMIT);
  return Round_To_Int(v);
}

void Line(int x1, int y1, int x2, int y2) {
  Draw_Screen_Line(x1, y1, x2, y2, UI_Palette.UI_Black, 1);
}

// One filled plate piece, outlined except at an open end (the plate runs on).
void Piece(int xa, int xb, int ya, int yb, int fill, int open_left, int open_right) {
  if (xb < xa || yb < ya) return;
  int xs[4] = {xa, xa, xb, xb};
  int ys[4] = {ya, yb, yb, ya};
  Draw_Screen_Polygon(4, xs, ys, fill, -1, -1);
  Line(xa, ya, xb, ya);
  Line(xa, yb, xb, yb);
  if (!open_left) Line(xa, ya, xa, yb);
  if (!open_right) Line(xb, ya, xb, yb);
}

// The fastener axes and the hole width in pixels.
struct Axes {
  int first, last, two, hole;
};

// A plate from left to right, split at the holes.
void Holed_Plate(const Axes &x, int left, int right, int ya, int yb, int fill, int open_left,
                 int open_right) {
  const int h = x.hole / 2;
  Piece(left, x.first - h, ya, yb, fill, open_left, 0);
  if (x.two) Piece(x.first + h, x.last - h, ya, yb, fill, 0, 0);
  Piece(x.last + h, right, ya, yb, fill, 0, open_right);
}

void Axis_Line(int x, int ya, int yb) {
  pxFgc(UI_Palette.UI_Black);
  pxSLn(3);
  pxTkLn(x, ya, x, yb, 1);
  pxSLn(0);
}

void Vertical_Dimension(int x, int ya, int yb, const char *text) {
  Draw_Screen_Dimension_Line(x, ya, x, yb, text, 1);
}

void Horizontal_Dimension(int xa, int xb, int y, const char *text) {
  Draw_Screen_Dimension_Line(xa, y, xb, y, text, 0);
}

// A horizontal dimension at the middle of a plate whose upper face is at
// top: when the half plate cannot hold the label (10 px high, two rows clear
// of the face), the label stands above the plate instead, as far clear.
void Edge_Distance_In_Plate(int xa, int xb, int y, int top, const char *text) {
  if (y - top >= 15) {
    Horizontal_Dimension(xa, xb, y, text);
    return;
  }
  // The plain label's base line is 2 px above the line.
  Draw_Screen_Dimension_Line_Moved(xa, y, xb, y, text, 0, 0, top - 4 - (y - 2));
}

// A horizontal dimension whose label, when wider than the line, stands
// left of it instead of over the fastener at its end.
void Horizontal_Dimension_Fitted(int xa, int xb, int y, const char *text) {
  const int n = (int)std::strlen(text), left = std::min(xa, xb);
  if (std::abs(xb - xa) >= 6 * n + 6) {
    Horizontal_Dimension(xa, xb, y, text);
    return;
  }
  Draw_Screen_Dimension_Line(xa, y, xb, y, nullptr, 0);
  pxText(left - 6 * n - 4, y + 4, text, n);
}

// A vertical dimension of a thin layer: the label beside the line at
// label_y instead of at its middle, where it would run into its neighbours.
void Vertical_Dimension_Label_At(int x, int ya, int yb, const char *text, int label_y) {
  Draw_Screen_Dimension_Line(x, ya, x, yb, nullptr, 1);
  pxText(x + 4, label_y, text, (int)std::strlen(text));
}

int Hole_Width(const Sketch &s, const Bolt_Record &f) {
  if (f.Kind == BOLT_KIND_RIVET || f.Kind == BOLT_KIND_PIN) return Px(s, f.d0);
  const int t = f.Hole_Type;
  const int by_length =
      t == BOLT_HOLE_OVERSIZE || t == BOLT_HOLE_SHORT_SLOT_ALONG || t == BOLT_HOLE_LONG_SLOT_ALONG;
  return Px(s, f.d + (by_length ? f.Hole_Allowance : f.Delta_d));
}

// A blind hole: below the engagement depth E plate 2 is closed, the depth
// marked by a 20-pixel tick and dimensioned.
void Engagement_Depth(const Axes &x, int top, int E, int T2, int fill, int dim_x) {
  if (E < 1 || E >= T2 - 2) return;
  const int h = x.hole / 2;
  const int axes[2] = {x.first, x.last};
  for (int i = 0; i < (x.two ? 2 : 1); ++i) {
    Fill_Screen_Rectangle(axes[i] - h, top + E, axes[i] + h, top + T2, fill);
    Line(axes[i] - h, top + E, axes[i] + h, top + E);
    Line(axes[i] - h, top + T2, axes[i] + h, top + T2);
  }
  Line(dim_x - 5, top + E, dim_x + 15, top + E);
  static const char delta_e[] = {LF_DELTA, 'e', 0};
  Vertical_Dimension(dim_x, top, top + E, delta_e);
}

// Bolt, injection bolt and rivet between the plates.
void Draw_Standard(const Sketch &s, const Model &m, const Bolted_Connection_Record *r) {
  const Bolt_Record &f = r->fastener;
  const int A = Px(s, m.a), B = Px(s, m.b), P = Px(s, m.p1);
  const int T1 = Px(s, m.t1), T2 = Px(s, m.t2), TL = Px(s, m.tl);
  const int K = Px(s, f.t_k), S = Px(s, f.t_p);
  const int two_shear = r->shear_planes > 1;
  const int package = two_shear ? T1 + TL + T2 : T1;
  const int head = f.Kind == BOLT_KIND_RIVET ? Px(s, 0.7 * f.d0) : K + S;
  const int Yi = s.y0 + head + package;
  const int C = s.x0 + Round_To_Int(1.5 * A) + P / 2;
  Axes x;
  x.two = P >= 1;
  x.first = x.two ? C - P / 2 : C;
  x.last = x.two ? x.first + P : C;
  x.hole = Hole_Width(s, f);
  const int beige = UI_Palette.UI_Beige;
  const int p1_right = x.last + Round_To_Int(1.5 * B);
  const int p2_right = x.last + B;

  Holed_Plate(x, x.first - A, p1_right, Yi - T1, Yi, s.plate_1, 0, 1);
  if (TL >= 1) Holed_Plate(x, x.first - A, p2_right, Yi, Yi + TL, beige, 0, 0);
  Holed_Plate(x, s.x0, p2_right, Yi + TL, Yi + TL + T2, s.plate_2, 1, 0);
  if (two_shear) {
    if (TL >= 1) Holed_Plate(x, x.first - A, p2_right, Yi - T1 - TL, Yi - T1, beige, 0, 0);
    Holed_Plate(x, s.x0, p2_right, Yi - package, Yi - T1 - TL, s.plate_2, 1, 0);
  }
  const int threaded = f.Kind == BOLT_KIND_BOLT && f.Threaded_Hole;
  const int E = Px(s, f.Engagement_Length);
  if (threaded) Engagement_Depth(x, Yi + TL, E, T2, s.plate_2, p2_right - B / 2);

  const int axes[2] = {x.first, x.last};
  const int count = x.two ? 2 : 1;
  if (f.Kind == BOLT_KIND_INJECTION) {
    const int D = Px(s, f.d), bottom = Yi + TL + T2;
    for (int i = 0; i < count; ++i) {
      const int X = axes[i];
      Fill_Screen_Rectangle(X - x.hole / 2, Yi - package, X - D / 2, bottom, UI_Palette.UI_Peach);
      Fill_Screen_Rectangle(X + D / 2, Yi - package, X + x.hole / 2, bottom, UI_Palette.UI_Peach);
    }
  }
  const int DT = Px(s, r->eye_bar_gap);
  for (int i = 0; i < count; ++i) {
    Draw_Bolt_Input_Sketch(axes[i], Yi, s.scale, &f, package, T2, TL, DT);
    Axis_Line(axes[i], Yi - package + 5, Yi + TL + T2 - 5);
  }

  Vertical_Dimension(x.last + Round_To_Int(1.25 * B), Yi - T1, Yi, "t1");
  Vertical_Dimension(x.first - Round_To_Int(1.25 * A), Yi + TL, Yi + TL + T2, "t2");
  if (TL >= 1) Vertical_Dimension((2 * x.first - A - x.hole / 2) / 2, Yi, Yi + TL, "tp");
  const int y_plate_1 = Yi - T1 / 2, y_plate_2 = Yi + TL + T2 / 2;
  // In double shear plate 2 or the layer lies on plate 1: e1,1 keeps its place.
  if (A >= 1 && two_shear) Horizontal_Dimension(x.first, x.first - A, y_plate_1, "e1,1");
  if (A >= 1 && !two_shear)
    Edge_Distance_In_Plate(x.first, x.first - A, y_plate_1, Yi - T1, "e1,1");
  if (B >= 1) Horizontal_Dimension(p2_right, x.last, y_plate_2, "e1,2");
  // p1 descends below its baseline: lifted off its own line.
  if (P >= 1) Draw_Screen_Chain_Dimension(x.last, y_plate_2, x.first, y_plate_2, "p1", 0, 0);
  const int slotted =
      f.Hole_Type == BOLT_HOLE_SHORT_SLOT_ALONG || f.Hole_Type == BOLT_HOLE_LONG_SLOT_ALONG;
  if (f.Kind == BOLT_KIND_BOLT && slotted) {
    const int y = Yi - package - K / 2, xa = x.first - x.hole / 2, xb = x.first + x.hole / 2;
    Line(xa, y - 10, xa, y + 10);
    Line(xb, y - 10, xb, y + 10);
    Horizontal_Dimension(xa, xb, y, "dlang");
  }
}

// Anchor bolts: base plate, grout layer and concrete.
void Draw_Anchor(const Sketch &s, const Model &m, const Bolted_Connection_Record *r) {
  const Bolt_Record &f = r->fastener;
  const int A = Px(s, m.a), B = Px(s, m.b), P = Px(s, m.p1);
  const int T1 = Px(s, m.t1), T2 = Px(s, m.t2), TL = Px(s, m.tl);
  const int WU = f.Washers == 2 ? Px(s, f.t_p) : 0;
  const int Yi = s.y0 + Px(s, 1.5 * f.t_k) + WU + T1;
  const int C = s.x0 + A + P / 2 + T2 / 2;
  Axes x;
  x.two = P >= 1;
  x.first = x.two ? C - P / 2 : C;
  x.last = x.two ? x.first + P : C;
  x.hole = Hole_Width(s, f);
  const int left = x.first - A, right = x.last + B;

  Piece(s.x0, s.x0 + s.width, Yi + TL, Yi + TL + T2, UI_Palette.UI_Pale_Grey, 0, 0);
  if (TL >= 1) Holed_Plate(x, left, right, Yi, Yi + TL, UI_Palette.UI_Beige, 0, 0);
  Holed_Plate(x, left, right, Yi - T1, Yi, s.plate_1, 0, 0);

  const int axes[2] = {x.first, x.last};
  for (int i = 0; i < (x.two ? 2 : 1); ++i) {
    Draw_Bolt_Input_Sketch(axes[i], Yi, s.scale, &f, T1, T2, TL, 0);
    Axis_Line(axes[i], Yi - T1 + 5, Yi + TL + T2 - 5);
  }
  // The thicknesses in one chain right of the base plate; the labels of
  // thin layers stand above the plate and below the grout.
  const int dim_x = right + 15;
  Line(right, Yi - T1, right + 20, Yi - T1);
  Line(right, Yi, right + 20, Yi);
  Vertical_Dimension_Label_At(dim_x, Yi - T1, Yi, "tp", Yi - T1 - 2);
  if (TL >= 1) {
    Line(right, Yi + TL, right + 20, Yi + TL);
    Vertical_Dimension_Label_At(dim_x, Yi, Yi + TL, "tm", Yi + TL + 12);
  }
  Vertical_Dimension(dim_x, Yi + TL, Yi + TL + T2, "tf");
  const int plate_half =
      f.Anchor_Plate && f.d_h > 0.1 ? std::max(x.hole / 2, Px(s, f.d_h / 2.0)) : x.hole / 2;
  const int E = Px(s, f.Engagement_Length);
  // Distances in the concrete, below the embedded ends when the depth is
  // marked, else below its face.
  int y_dims = Yi + TL + std::min(T2 / 2, 25);
  if (E >= 1 && E < T2 - 2) {
    const int ex = x.first - plate_half - 15;
    Line(ex - 5, Yi + TL + E, ex + 15, Yi + TL + E);
    static const char delta_e[] = {LF_DELTA, 'e', 0};
    Vertical_Dimension(ex, Yi + TL, Yi + TL + E, delta_e);
    y_dims = std::min(Yi + TL + E + Px(s, f.t_h) + 20, Yi + TL + T2 - 5);
  }
  if (A >= 1) Horizontal_Dimension_Fitted(x.first, left, y_dims, "e1,1");
  if (P >= 1) Horizontal_Dimension_Fitted(x.last, x.first, y_dims, "p1");
}

// Pins: eye bar 1 in the middle, the fork of plate 2 on both sides at the
// clearance, the fork's back right of the eye bar's end.
void Draw_Pin_Picture(const Sketch &s, const Model &m, const Bolted_Connection_Record *r) {
  const Bolt_Record &f = r->fastener;
  const int T1 = Px(s, m.t1), T2 = Px(s, m.t2), DT = Px(s, r->eye_bar_gap);
  const int C = Px(s, m.c), R = Px(s, f.Pin_Diameter / 2.0), CP = Px(s, 0.15 * f.Pin_Diameter);
  const int half_width = s.width / 2;
  const int Xp = s.x0 + half_width;
  const int Ym = s.y0 + CP + R + T2 + DT + T1 / 2;
  const int h = Px(s, f.d0) / 2;
  const int yt = Ym - T1 / 2 - DT - T2, yb = Ym + T1 - T1 / 2 + DT + T2;
  const int xr = s.x0 + s.width, xback = Xp + C + 3 * DT;
  const int x_free = Xp - Round_To_Int(1.5 * C);

  Piece(s.x0, Xp - h, Ym - T1 / 2, Ym - T1 / 2 + T1, s.plate_1, 1, 0);
  Piece(Xp + h, Xp + C, Ym - T1 / 2, Ym - T1 / 2 + T1, s.plate_1, 0, 0);
  Piece(x_free, Xp - h, yt, yt + T2, s.plate_2, 0, 0);
  Piece(x_free, Xp - h, yb - T2, yb, s.plate_2, 0, 0);
  int xs[8] = {Xp + h, xr, xr, Xp + h, Xp + h, xback, xback, Xp + h};
  int ys[8] = {yt, yt, yb, yb, yb - T2, yb - T2, yt + T2, yt + T2};
  Draw_Screen_Polygon(8, xs, ys, s.plate_2, 1, UI_Palette.UI_Black);

  Draw_Bolt_Input_Sketch(Xp, Ym, s.scale, &f, T1, T2, 0, DT);
  Axis_Line(Xp, yt + 5, yb - 5);

  const int x_dims = (x_free + Xp - h) / 2;
  Vertical_Dimension((Xp + h + Xp + C) / 2, Ym - T1 / 2, Ym - T1 / 2 + T1, "t1");
  Vertical_Dimension(x_dims, yt, yt + T2, "t2");
  // The clearance left of the fork's free ends, its label below the eye
  // bar; the hole below the fork, where the axis has ended.
  static const char delta_t[] = {LF_DELTA, 't', 0};
  if (DT >= 1) {
    const int xg = x_free - 10;
    Draw_Screen_Dimension_Line(xg, yb - T2 - DT, xg, yb - T2, nullptr, 1);
    pxText(xg - 6, yb - T2 + 14, delta_t, 2);
  }
  Horizontal_Dimension(Xp - h, Xp + h, yb + R, "d0");
  if (r->pin_geometry > 0) Horizontal_Dimension(Xp, Xp + C, Ym + T1 / 4, "e1");
}

// After a round trip through the stored form a value the check left alone
// gets its page value back: repeated redraws do not let the unit factors
// drift.
void Keep_Page_Value(double *value, double page_value) {
  if (std::fabs(*value - page_value) <= 1e-9 * std::fmax(1.0, std::fabs(page_value)))
    *value = page_value;
}

void Restore_Unchanged_Page_Values(Bolted_Connection_Record *r,
                                   const Bolted_Connection_Record &page, double slot_length) {
  double *const now[] = {&r->F_Ed,
                         &r->F_Ed_ser,
                         &r->sum_F_v_Ed,
                         &r->F_t_Ed,
                         &r->F_t_Ed_ser,
                         &r->V_eff_Ed,
                         &r->N_Ed,
                         &r->net_area,
                         &r->fastener.A,
                         &r->fastener.A_s,
                         &r->fastener.F_pC_Given,
                         &r->fastener.Hole_Allowance};
  const double before[] = {page.F_Ed,
                           page.F_Ed_ser,
                           page.sum_F_v_Ed,
                           page.F_t_Ed,
                           page.F_t_Ed_ser,
                           page.V_eff_Ed,
                           page.N_Ed,
                           page.net_area,
                           page.fastener.A,
                           page.fastener.A_s,
                           page.fastener.F_pC_Given,
                           page.fastener.Hole_Allowance};
  for (size_t i = 0; i < sizeof before / sizeof before[0]; ++i) Keep_Page_Value(now[i], before[i]);
  Keep_Page_Value(&Slotted_Hole_Length, slot_length);
}

void Draw_Sketch(int x1, int y1, int x2, int y2, Bolted_Connection_Record *r) {
  Check_Bolted_Connection_Input(r, nullptr, 0);
  const int error = Check_Bolted_Connection_Input(r, nullptr, 0);
  Element_Sketch_Height = 0;
  if (error) {
    Draw_Element_Sketch_Error_Notice(x1, y1);
    return;
  }
  Model m;
  if (Calc_Model(r, &m) || !(m.H >= 1.0) || !(m.W >= 1.0)) return;
  const double usable_w = x2 - x1 - 20, usable_h = y2 - y1 - 20;
  const double sx = usable_w / m.W, sy = usable_h / m.H;
  Sketch s;
  int bottom = y2;
  if (sx < sy) {
    s.scale = sx;
    bottom = static_cast<int>(y1 + 20 + sx * m.H);
  } else {
    s.scale = sy;
    const int shift = static_cast<int>((usable_w - sy * m.W) / 2.0);
    if (shift >= 1) x1 += shift;
    x2 = static_cast<int>(x1 + 20 + sy * m.W);
  }
  s.x0 = x1 + 10;
  s.y0 = y1 + 10;
  s.width = Px(s, m.W);
  Element_Sketch_Height = bottom - y1;
  s.plate_1 =
      Bolted_Page_State.first_plate_unchecked ? UI_Palette.UI_Light_Grey : UI_Palette.UI_Pale_Blue;
  s.plate_2 =
      Bolted_Page_State.second_plate_unchecked ? UI_Palette.UI_Light_Grey : UI_Palette.UI_Pale_Blue;
  pxFgc(GetZekColor(-21));
  pxRect(x1, y1, x2, bottom);
  switch (r->fastener.Kind) {
  case BOLT_KIND_ANCHOR:
    Draw_Anchor(s, m, r);
    break;
  case BOLT_KIND_PIN:
    Draw_Pin_Picture(s, m, r);
    break;
  default:
    Draw_Standard(s, m, r);
    break;
  }
  pxFgc(UI_Palette.UI_Black);
}

} // namespace

void Draw_Bolted_Connection_Page_Sketch(int x1, int y1, int x2, int y2, void *user_data) {
  Bolted_Connection_Record *r = static_cast<Bolted_Connection_Record *>(user_data);
  if (!r) return;
  Bolted_Connection_Record page;
  std::memcpy(&page, r, sizeof page);
  const double slot_length = Slotted_Hole_Length;
  Accept_Bolted_Connection_Input(r);
  Draw_Sketch(x1, y1, x2, y2, r);
  Prepare_Bolted_Connection_For_Input(r);
  Restore_Unchanged_Page_Values(r, page, slot_length);
}
