// The live sketch of the welded-connection input page: a section through the
// joint for fillet and butt welds, a plan view of the hole for slot and plug
// welds, scaled into the page's rectangle.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/welded_connection.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "stahl_ec3/sketch/screen_input_sketch.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "stahl_ec3/sketch/welded_connection_page.h"
#include "widgets/uipalette.h"

namespace {

const double PI = 3.14159265358979323846;

// The model in millimetres: its extents and what the section view draws.
struct Weld_Model {
  double W, H;
  double r;    // opening angle for the seams, radians
  double P;    // weld depth
  double h;    // projection of the filler plate beyond plate 2
  double B, C; // visible height of plate 2, visible length of plate 1
  double J;    // height of the fillet weld's leg on plate 2
  double t_p;  // filler plate, 0 without
  int in_line; // square butt weld: the plates side by side
};

double Abs_Cot_Or_One(double r) {
  const double t = std::tan(r);
  return t == 0.0 ? 1.0 : std::fabs(1.0 / t);
}

double Over_Or_Zero(double length, double v) {
  return v == 0.0 ? 0.0 : length / v;
}

void Model_Extents(const Welded_Connection_Record *c, Weld_Model *m) {
  const Weld_Record &w = c->weld;
  const double t1 = c->plate_1.t, t2 = c->plate_2.t;
  *m = Weld_Model{};
  if (w.type == WELD_SLOT || w.type == WELD_PLUG) {
    // l is the hole's whole length (the check makes it at least d): three
    // diameters across the round ends and the straight part between them.
    m->H = 2.0 * w.d;
    m->W = 3.0 * w.d + std::max(w.l - w.d, 0.0);
    return;
  }
  if (w.type == WELD_BUTT && w.opening_angle < 0.001) {
    const double T = std::max(t1, t2);
    m->H = T;
    m->W = 3.0 * T;
    m->C = 1.5 * T;
    m->P = w.full_penetration ? std::min(t1, t2) : w.a;
    m->in_line = 1;
    return;
  }
  const int fillet = w.type == WELD_FILLET;
  double r = w.opening_angle * PI / 180.0;
  if (c->sides == WELD_SIDE_RIGHT) r = PI - r;
  m->r = r;
  m->t_p = fillet && c->filler_plate ? c->t_p : 0.0;
  m->P = fillet || !w.full_penetration ? w.a : t2;
  double g = m->P;
  if (fillet) {
    const double other = PI - r;
    const double half = c->sides == WELD_BOTH_SIDES && other - r > 0.001 ? other / 2.0 : r / 2.0;
    g = Over_Or_Zero(m->P, std::cos(half));
  }
  m->J = Over_Or_Zero(m->P * std::sin(r), std::cos(r / 2.0));
  m->h = m->J < m->t_p - 0.001 ? 2.0 * m->P : 0.0;
  m->B = m->h + std::max(1.5 * t1, 1.2 * g);
  m->C = std::max(m->B, m->B * Abs_Cot_Or_One(r));
  m->W = Over_Or_Zero(t2, std::sin(r)) + 2.0 * m->C;
  m->H = m->B + t1 + m->t_p;
}

int Px(double mm, double scale) {
  return Round_To_Int(mm * scale);
}

void Draw_Section(const Welded_Connection_Record *c, const Weld_Model &m, double scale, int xm,
                  int bottom) {
  const Weld_Record &w = c->weld;
  const int T1 = Px(c->plate_1.t, scale), T2 = Px(c->plate_2.t, scale);
  if (m.in_line) {
    // Both plates stay inside the frame whichever is the thicker.
    const int y0 = bottom - 10 - std::max(T1, T2);
    Draw_Welded_Plates_Sketch(xm, y0, 0, Px(m.C, scale), 0, 0, T1, T2, 1, 2, 0.0, 1, 1, 1);
    Draw_Weld_Input_Sketch(xm, y0, Px(m.P, scale), 0, std::min(T1, T2), 0, 0, SKETCH_WELD_BUTT,
                           w.full_penetration, c->sides, 0.0, 1, 1);
    return;
  }
  const int y0 = bottom - 10 - T1;
  const int TP = Px(m.t_p, scale);
  Draw_Welded_Plates_Sketch(xm, y0, Px(m.h, scale), Px(m.C, scale), Px(m.B, scale), TP, T1, T2, 1,
                            2, PI - m.r, 1, 0, 1);
  const int g = w.type == WELD_FILLET ? Px(w.e, scale) : 0;
  Draw_Weld_Input_Sketch(xm, y0, Px(m.P, scale), g, T2, TP, Px(m.J, scale), w.type,
                         w.full_penetration, c->sides, m.r, 1, 1);
}

void Text_At(int x, int y, const char *text) {
  pxText(x, y, text, static_cast<int>(std::strlen(text)));
}

// The hole: a rectangle of the straight length with semicircular ends.
void Draw_Hole(int cx, int cy, int straight, int radius, int fill) {
  const int xl = cx - straight / 2, xr = xl + straight;
  if (straight > 0) Fill_Screen_Rectangle(xl, cy - radius, xr, cy + radius, fill);
  Draw_Screen_Sector(xl, cy, radius, 270.0, 180.0, fill, UI_Palette.UI_Black, 1);
  Draw_Screen_Sector(xr, cy, radius, 90.0, 180.0, fill, UI_Palette.UI_Black, 1);
  if (straight > 0) {
    Draw_Screen_Line(xl, cy - radius, xr, cy - radius, UI_Palette.UI_Black, 1);
    Draw_Screen_Line(xl, cy + radius, xr, cy + radius, UI_Palette.UI_Black, 1);
  }
}

// A plate outline filled, its edge at x = dashed_x in the centre line style
// (where the plate runs on).
void Draw_Plan_Plate(int x1, int y1, int x2, int y2, int fill, int dashed_x) {
  const int black = UI_Palette.UI_Black;
  Fill_Screen_Rectangle(x1, y1, x2, y2, fill);
  Draw_Screen_Line(x1, y1, x2, y1, black, 1);
  Draw_Screen_Line(x1, y2, x2, y2, black, 1);
  const int solid_x = dashed_x == x1 ? x2 : x1;
  Draw_Screen_Line(solid_x, y1, solid_x, y2, black, 1);
  pxSLn(ZEK_LINE_CENTRE);
  Draw_Screen_Line(dashed_x, y1, dashed_x, y2, black, 1);
  pxSLn(ZEK_LINE_SOLID);
}

void Draw_Plan(const Welded_Connection_Record *c, double scale, int x1, int y1, int right,
               int bottom) {
  const Weld_Record &w = c->weld;
  const int ox = x1 + 10, oy = y1 + 10, ex = right - 10, ey = bottom - 10;
  const int cx = (x1 + right) / 2, cy = (y1 + bottom) / 2;
  const int quarter = Px(0.25 * w.d, scale);
  // Plate 2 runs on to the left below plate 1, which runs on to the right.
  Draw_Plan_Plate(ox, oy + quarter, ex - 2 * quarter, ey - quarter, UI_Palette.UI_Light_Blue, ox);
  Draw_Plan_Plate(ox + 2 * quarter, oy, ex, ey, UI_Palette.UI_Pale_Blue, ex);
  // The hole is l long in all, at least as long as it is wide.
  const int radius = Px(0.5 * w.d, scale);
  const int straight = Px(std::max(w.l - w.d, 0.0), scale);
  Draw_Hole(cx, cy, straight, radius, UI_Palette.UI_Pale_Green);
  const int half = straight / 2 + radius;
  int inner = radius;
  if (w.type == WELD_SLOT) {
    // The seam runs along the hole's edge, a·√2 wide.
    inner = radius - Px(w.a * std::sqrt(2.0), scale);
    if (inner >= 1) Draw_Hole(cx, cy, straight, inner, UI_Palette.UI_Pale_Blue);
  }
  Draw_Screen_Dimension_Line(cx, cy - radius, cx, cy + radius, nullptr, 1);
  Draw_Screen_Dimension_Line(cx - half, cy, cx + half, cy, nullptr, 0);
  Text_At(cx + 4, cy + radius / 2 + 4, "d");
  Text_At(cx + half / 2, cy - 3, "l");
  if (w.type == WELD_SLOT && inner >= 1 && inner < radius) {
    Draw_Screen_Dimension_Line(cx + 15, cy - radius, cx + 15, cy - inner, nullptr, 1);
    Text_At(cx + 19, cy - inner - 1, "a");
  }
  Text_At(cx + half + 8, cy + radius, "Blech 1");
}

} // namespace

void Draw_Welded_Connection_Page_Sketch(int x1, int y1, int x2, int y2, void *connection) {
  Welded_Connection_Record *c = static_cast<Welded_Connection_Record *>(connection);
  if (!c) return;
  Accept_Welded_Connection_Input(c);
  Check_Welded_Connection_Input(c, nullptr, 0, 0);
  const int error = Check_Welded_Connection_Input(c, nullptr, 0, 0);
  Element_Sketch_Height = 0;
  Weld_Model m;
  Model_Extents(c, &m);
  if (error) {
    Draw_Element_Sketch_Error_Notice(x1, y1);
  } else if (m.H >= 1.0 && m.W >= 1.0) {
    const double sx = (x2 - x1 - 20) / m.W, sy = (y2 - y1 - 20) / m.H;
    double scale;
    int right = x2, bottom = y2;
    if (sx < sy) {
      scale = sx;
      bottom = static_cast<int>(y1 + 20 + sx * m.H);
    } else {
      scale = sy;
      right = static_cast<int>(x1 + 20 + sy * m.W);
    }
    Element_Sketch_Height = bottom - y1;
    pxFgc(GetZekColor(-21));
    pxRect(x1, y1, right, bottom);
    if (c->weld.type == WELD_SLOT || c->weld.type == WELD_PLUG)
      Draw_Plan(c, scale, x1, y1, right, bottom);
    else
      Draw_Section(c, m, scale, (x1 + right) / 2, bottom);
  }
  Prepare_Welded_Connection_For_Input(c);
}
