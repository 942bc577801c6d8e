// Bolts of the elevation with their row numbers.

#include <cmath>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

// Draws the bolts of one side of the joint in elevation. Draw_Sketch_Bolts picks one end-plate
// routine from the joint form and then, separately, a head-plate routine for a frame corner with a
// tension strap. The row routines work alike: they compute a start point, add up the row spacings
// and hand every drawn row to a bolt primitive with sizes from Sketch_Bolt_Sizes. Page y grows
// downwards, and s mirrors the x offsets between the two sides. Pen and text style are plotter
// state left over from call to call, so the order of the plot calls matters.
static const double Bolts_Pi = 3.14159265358979323846;

// Sizes handed to the bolt primitives, in their order.
struct Sketch_Bolt_Sizes {
  // Filled by position in the two functions below. All members are double, so a changed order
  // compiles silently and swaps sizes. A washer thickness of 0 stands for no washer at that end.
  double r, head_half, head_height, nut_height, head_washer, nut_washer, washer_radius;
};

static Sketch_Bolt_Sizes Side_Bolt_Sizes(const Joint_Sketch_Side *js) {
  return {js->bolt_r,           js->bolt_head_half,  js->bolt_head_height,  js->bolt_nut_height,
          js->bolt_head_washer, js->bolt_nut_washer, js->bolt_washer_radius};
}

// The head plate's own bolt when its record holds a size, else the side's.
static Sketch_Bolt_Sizes Head_Plate_Bolt_Sizes(const Joint_Sketch_Side *js) {
  // The choice is made by address: the strap's record counts only when the accessor returns that
  // very object. Its values are full sizes and are halved here, so d = 20 gives r = 10, whereas
  // the side already holds halves. With t_p = 4, the head gets a washer of 4 at a count of two and
  // 0 at a count of one, while the nut gets 4 in both cases.
  const Bolt_Record &b = js->geometry->Strap_Bolt;
  if (Get_Tension_Plate_Bolt(js->geometry, 0) != &b) return Side_Bolt_Sizes(js);
  return {b.d / 2.0, b.e / 2.0, b.t_k, b.t_m, b.Washers == 2 ? b.t_p : 0.0, b.t_p, b.d_p / 2.0};
}

static int Clamped_Rows(int n) {
  // Keeps the row loops within JOINT_MAX_ROWS; a negative count becomes 0 and draws nothing.
  return n < 0 ? 0 : (n > JOINT_MAX_ROWS ? JOINT_MAX_ROWS : n);
}

static void Inclined_Bolt(const Sketch_Bolt_Sizes &b, double x, double y, double grip,
                          double angle) {
  // (x, y) is the point where the grip begins. The callers give the angle in radians, counted with
  // y upwards.
  Plot_Sketch_Bolt_Elevation_Inclined(x, y, grip, b.r, b.head_half, b.head_height, b.nut_height,
                                      b.head_washer, b.nut_washer, b.washer_radius, angle,
                                      Joint_Sketch_Palette.Joint_Bolt_Color, 1, Sketch_Line_Color);
}

// Row numbers 1 to 8; later rows stay without one.
static void Row_Number(int row, double x, double y, int vertical, int horizontal) {
  // An unnumbered row returns before colour and text style are touched. Otherwise style 9 is in
  // force afterwards, whatever it was before.
  if (row < 1 || row > 8) return;
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Set_Text_Style(7);
  Plot_Text_Aligned(x, y, vertical, horizontal, "%d", row);
  Plot_Set_Text_Style(9);
}

// Horizontal bolts through end plate and column flange (beam splice: through
// both end plates).
static void End_Plate_Bolts(const Joint_Sketch_Side *js) {
  const Connection_Side *cs = js->side;
  const Sketch_Bolt_Sizes b = Side_Bolt_Sizes(js);
  // x_F is the middle of a layer of thickness t_j, so plates and flange begin half of it to either
  // side.
  const double t_p = cs->End_Plate.t, half = js->t_j / 2.0;
  const double t_b = cs->Filler_Plate_Present ? cs->Filler_Plate.t : 0.0, l_b = cs->Filler_Plate.l;
  const int splice = js->geometry->Configuration == JOINT_BEAM_SPLICE;
  const int n = Clamped_Rows(cs->Row_Count);
  // The plate's top lies the overhang above y_O, and the first row lies Edge_Eo below that top.
  // With y_O = 100, overhang 30 and edge 50 the row is at 120; a spacing of 70 puts the next at
  // 190.
  double y_r = js->y_O - cs->End_Plate_Overhang_Top + cs->Edge_Eo;
  for (int k = 0; k < n; ++k) {
    // The spacing is added before the activity test, because an inactive row still takes up its
    // place and the rows below it must not move up.
    if (k > 0) y_r += cs->Row_Spacing[k - 1];
    if (!Row_Active(cs, k)) continue;
    if (splice) {
      Plot_Sketch_Bolt_Elevation(
          js->x_F + half + t_p, y_r, js->x_F - (half + t_p), y_r, b.r, b.head_half, b.head_height,
          b.nut_height, b.head_washer, b.nut_washer, b.washer_radius, 0,
          Joint_Sketch_Palette.Joint_Bolt_Color, Joint_Sketch_Palette.Joint_Bolt_Fill, 1);
    } else if (js->index == 1) {
      // x_c is the flange face turned away from the end plate. A filler plate sits on it and moves
      // this end of the bolt outwards by t_b.
      const double x_c = js->x_F + half + js->t_fo_c;
      if (t_b > 0.1)
        Plot_Sketch_Rectangle(x_c, y_r - l_b / 2.0, x_c + t_b, y_r + l_b / 2.0, Sketch_Grey,
                              Joint_Sketch_Palette.Joint_Bolt_Fill, 1, Sketch_Line_Color);
      // In all three branches the right-hand end comes first. On this side that is the column's
      // end, on the other side the end plate's.
      Plot_Sketch_Bolt_Elevation(x_c + t_b, y_r, js->x_F - (half + t_p), y_r, b.r, b.head_half,
                                 b.head_height, b.nut_height, b.head_washer, b.nut_washer,
                                 b.washer_radius, 2, Joint_Sketch_Palette.Joint_Bolt_Color,
                                 Joint_Sketch_Palette.Joint_Bolt_Fill, 1);
    } else {
      const double x_c = js->x_F - (half + js->t_fu_c);
      if (t_b > 0.1)
        Plot_Sketch_Rectangle(x_c, y_r - l_b / 2.0, x_c - t_b, y_r + l_b / 2.0, Sketch_Grey,
                              Joint_Sketch_Palette.Joint_Bolt_Fill, 1, Sketch_Line_Color);
      Plot_Sketch_Bolt_Elevation(js->x_F + half + t_p, y_r, x_c - t_b, y_r, b.r, b.head_half,
                                 b.head_height, b.nut_height, b.head_washer, b.nut_washer,
                                 b.washer_radius, 0, Joint_Sketch_Palette.Joint_Bolt_Color,
                                 Joint_Sketch_Palette.Joint_Bolt_Fill, 1);
    }
  }
}

// Bolts perpendicular to the mitre of a diagonal frame corner; the start
// point is truncated to whole millimetres.
static void Mitre_Bolts(const Joint_Sketch_Side *js) {
  const Connection_Side *cs = js->side;
  const Sketch_Bolt_Sizes b = Side_Bolt_Sizes(js);
  const double s = js->s, t_p = cs->End_Plate.t, e_o = cs->End_Plate_Overhang_Top;
  const double t_b = cs->Filler_Plate_Present ? cs->Filler_Plate.t : 0.0;
  const double theta = cs->Connection_Angle * 0.017453292519943295;
  const double ct = std::cos(theta), st = std::sin(theta);
  // Near 90 degrees the division st / ct below would run away, so such an angle draws no bolts.
  if (ct < 0.001) return;
  // The start is the far end of the mitre, h_c across the column and h_c * tan(theta) higher. From
  // there it goes back by the overhang along the mitre and by t_p square to it. Only this point is
  // truncated; edge distance and spacings are added unrounded.
  double x = std::trunc(js->x_F + s * (t_p * st - js->h_c - e_o * ct));
  double y = std::trunc(js->y_U - (e_o * st + t_p * ct) - js->h_c * st / ct);
  x += cs->Edge_Eo * s * ct;
  y += cs->Edge_Eo * st;
  // Both cases are square to the row direction (s * ct, st). For theta = 30 degrees they give 60
  // and 120 degrees, mirror images of each other.
  const double angle = js->index == 0 ? Bolts_Pi / 2.0 - theta : theta + Bolts_Pi / 2.0;
  const int n = Clamped_Rows(cs->Row_Count);
  for (int k = 0; k < n; ++k) {
    if (k > 0) {
      x += cs->Row_Spacing[k - 1] * s * ct;
      y += cs->Row_Spacing[k - 1] * st;
    }
    // The grip holds two end plates, one on each side of the mitre, plus the filler plate.
    if (Row_Active(cs, k)) Inclined_Bolt(b, x, y, 2.0 * t_p + t_b, angle);
  }
}

// Bolts through the end plate turned with the beam of a horizontal
// connection, with the washer plates behind them.
static void Turned_End_Plate_Bolts(const Joint_Sketch_Side *js) {
  const Connection_Side *cs = js->side;
  const Sketch_Bolt_Sizes b = Side_Bolt_Sizes(js);
  const double s = js->s, cb = js->cos_b, sb = js->sin_b;
  const double t_p = cs->End_Plate.t, e_o = cs->End_Plate_Overhang_Top, e_1 = cs->Edge_Eo;
  const double t_fu = cs->Beam.t_fu;
  const double t_b = cs->Filler_Plate_Present ? cs->Filler_Plate.t : 0.0, l_b = cs->Filler_Plate.l;
  const double x_c = js->x_F - s * js->h_c;
  // Starts on the inner face of the beam's lower flange, at the column's far face: from the end
  // plate's lower face it moves up by t_p + t_fu square to the slope. The rows then follow the
  // slope, with y falling as they approach the beam.
  double x = x_c + s * (e_1 * cb - e_o * cb - t_fu * sb - t_p * sb);
  double y = e_o * sb + t_p / cb + (js->y_O + js->h_c * js->tan_b - e_1 * sb) - (t_p + t_fu) * cb +
             js->h_ges;
  const double grip = t_p + t_fu + t_b, angle = s * js->alpha_b + Bolts_Pi / 2.0;
  const int n = Clamped_Rows(cs->Row_Count);
  for (int k = 0; k < n; ++k) {
    if (k > 0) {
      x += cs->Row_Spacing[k - 1] * cb * s;
      y -= cs->Row_Spacing[k - 1] * sb;
    }
    if (!Row_Active(cs, k)) continue;
    // The row position is kept in x and y. Only the copy is shifted, otherwise the filler
    // thickness would add up from row to row.
    double bx = x, by = y;
    if (t_b > 0.1) {
      Plot_Sketch_Rotated_Rectangle(x - s * t_b * sb / 2.0, y - t_b * cb / 2.0, l_b, t_b * cb,
                                    s * js->alpha_b, Sketch_Light_Grey,
                                    Joint_Sketch_Palette.Joint_Bolt_Fill, 1, Sketch_Line_Color);
      // The bolt begins on the outer face of the filler plate, t_b further along the plate's
      // normal. The grip already contains t_b.
      bx -= s * t_b * sb;
      by -= t_b * cb;
    }
    Inclined_Bolt(b, bx, by, grip, angle);
  }
}

// The distances p_h of the head plate: p_h[0] from the plate's end to the
// first row, p_h[k] from row k to row k + 1.
static double Head_Plate_Distance(const Joint_Geometry_Block *g, int k) {
  // Rows in this description count from 1, so k = 2 reads Strap_Row_Spacing[1].
  return k == 0 ? g->Strap_Edge_E1 : g->Strap_Row_Spacing[k - 1];
}

// The bolted head plate of a vertical frame corner: bolts perpendicular to
// the beam's upper edge, row numbers and the chain of their distances.
static void Vertical_Head_Plate_Bolts(const Joint_Sketch_Side *js) {
  const Joint_Geometry_Block *g = js->geometry;
  const Connection_Side *cs = js->side;
  const Sketch_Bolt_Sizes b = Head_Plate_Bolt_Sizes(js);
  const double s = js->s, c = js->c, cb = js->cos_b, sb = js->sin_b;
  const double t_h = g->Head_Plate_Thickness, l_h = g->Strap_Length;
  // u runs along the plate from its beam end down to the column's far side, and n points square to
  // it into the beam. Both have length 1, so lengths can be multiplied straight in.
  const double ux = -s * cb, uy = sb, nx = s * sb, ny = cb;
  const double t_R = js->index == 0 ? js->t_fo_c : js->t_fu_c;
  // Chosen so that the plate's other end meets the inner face of the far flange. With h_c = 200,
  // t_R = 10, l_h = 400 and no slope, X_0 is 210, and 210 - 400 = -190 is that face.
  const double X_0 = t_R - js->h_c + l_h * cb;
  const double d_p = cs->Connection_Kind == CONNECTION_END_PLATE && js->beam_angle
                         ? cs->End_Plate.t * js->tan_b
                         : 0.0;
  const double ax = js->x_F + s * X_0, ay = js->y_O + d_p - X_0 * js->tan_b;
  const double e0x = ax - t_h * nx, e0y = ay - t_h * ny;
  const double e1x = e0x + l_h * ux, e1y = e0y + l_h * uy;
  // The limit of 20 is the size of bx and by and must change together with them.
  const int n = g->Strap_Row_Count < 0 ? 0 : (g->Strap_Row_Count > 20 ? 20 : g->Strap_Row_Count);
  double bx[20], by[20];
  double x = e0x, y = e0y;
  for (int k = 0; k < n; ++k) {
    x += Head_Plate_Distance(g, k) * ux;
    y += Head_Plate_Distance(g, k) * uy;
    bx[k] = x, by[k] = y;
    // This angle is the outward normal -n with y counted upwards; without a slope it points
    // straight up.
    Inclined_Bolt(b, x, y, t_h + cs->Beam.t_fo, s * js->alpha_b + Bolts_Pi / 2.0);
  }
  for (int k = 0; k < n; ++k)
    Row_Number(k + 1, bx[k], by[k] - (0.01 * c + b.head_height + b.head_washer), PLOT_V_TOP,
               PLOT_H_CENTRE);

  // The chain, moved off the plate's outer face.
  const double D = b.head_height + b.head_washer + 0.6 * c, mx = -D * nx, my = -D * ny;
  Set_Sketch_Color(Sketch_Line_Color);
  // u runs left on one side and right on the other. Swapping the ends, and the sign of the code
  // with them, passes the points from right to left on both.
  auto chain = [&](double x1, double y1, double x2, double y2, int code) {
    if (js->index == 0)
      Plot_Dimension(x1 + mx, y1 + my, x2 + mx, y2 + my, 0.1, code);
    else
      Plot_Dimension(x2 + mx, y2 + my, x1 + mx, y1 + my, 0.1, -code);
  };
  // Without rows the whole length is one dimension. The return also keeps bx[0] and bx[n - 1]
  // below from being read unset or out of range.
  if (n == 0) {
    chain(e0x, e0y, e1x, e1y, 2);
    return;
  }
  chain(e0x, e0y, bx[0], by[0], -2);
  for (int k = 0; k + 1 < n; ++k) chain(bx[k], by[k], bx[k + 1], by[k + 1], 0);
  // The last link is the remainder: a plate of 300 with edge 50 and spacings 80 and 80 shows 50,
  // 80, 80 and 90.
  chain(bx[n - 1], by[n - 1], e1x, e1y, 2);
}

// The bolted head plate of a horizontal frame corner against the column's
// outer face: its welds, horizontal bolts, row numbers and the chain.
static void Horizontal_Head_Plate_Bolts(const Joint_Sketch_Side *js) {
  const Joint_Geometry_Block *g = js->geometry;
  const Sketch_Bolt_Sizes b = Head_Plate_Bolt_Sizes(js);
  const double s = js->s, c = js->c;
  const double t_h = g->Head_Plate_Thickness, l_h = g->Strap_Length;
  const double x_c = js->x_F - s * js->h_c;
  const double y_top = js->y_O + js->h_c * js->tan_b;
  const double y_b = y_top + js->t_fo, y_e = y_b + l_h;

  const double a_f = g->Tension_Plate_Weld_Flange, a_w = g->Tension_Plate_Weld_Web;
  // The flange weld is drawn only when its throat is thinner than the plate. The leg is the throat
  // times the root of 2, so 5 gives about 7.07.
  if (a_f > 0.1 && a_f <= t_h - 0.001) {
    const double y_w = y_top + js->h_ges - js->t_fu, leg = a_f * 1.4142135623730951;
    // Fillet welds in the corners of the face with the lower flange's faces.
    const double start_up = s > 0 ? 0.0 : Bolts_Pi / 2.0,
                 start_down = s > 0 ? 1.5 * Bolts_Pi : Bolts_Pi;
    Plot_Sketch_Weld_Triangle(x_c, y_w, leg, start_up, Bolts_Pi / 2.0,
                              Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
    Plot_Sketch_Weld_Triangle(x_c, y_w + js->t_fu, leg, start_down, Bolts_Pi / 2.0,
                              Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
    Plot_Sketch_Weld_Symbol_Double(x_c + s * a_f / 2.0, y_w - a_f / 2.0, a_f, js->index, c, -1, 1,
                                   Sketch_Line_Color);
  }
  if (a_w > 0.1)
    Plot_Sketch_Weld_Symbol_Double(x_c, y_top + js->h_ges / 2.0, a_w, js->index, c, -1, 1,
                                   Sketch_Line_Color);

  const int n = g->Strap_Row_Count < 0 ? 0 : (g->Strap_Row_Count > 20 ? 20 : g->Strap_Row_Count);
  // The welds above are drawn even for a plate without rows; bolts, numbers and chain need at
  // least one.
  if (n == 0) return;
  Sketch_Plot_Layer_Pen(js, 1, 1);
  const double x_b = x_c - s * t_h;
  const double t_R = js->index == 0 ? js->t_fo_c : js->t_fu_c;
  const double x_num = x_b - s * (b.head_height + b.head_washer + 0.1 * c);
  double rows[20];
  double y = y_e;
  for (int k = 0; k < n; ++k) {
    // The rows count from the plate's lower end upwards: with y_e = 500, edge 40 and spacing 60
    // they lie at 460 and 400.
    y -= Head_Plate_Distance(g, k);
    rows[k] = y;
    // The start is the plate's outer face and the angle points away from the column, to the left
    // for index 0. The grip is the head plate plus the column's far flange.
    Inclined_Bolt(b, x_b, y, t_h + t_R, js->index == 0 ? Bolts_Pi : 0.0);
    Row_Number(k + 1, x_num, y, PLOT_V_MIDDLE, js->index == 0 ? PLOT_H_RIGHT : PLOT_H_LEFT);
  }
  const double x_d = x_num - 0.3 * c * s;
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Dimension(x_d, rows[0], x_d, y_e, 0.1, -2);
  for (int k = 1; k < n; ++k) Plot_Dimension(x_d, rows[k], x_d, rows[k - 1], 0.1, 0);
  Plot_Dimension(x_d, y_b, x_d, rows[n - 1], 0.1, 2);
}

void Draw_Sketch_Bolts(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const Connection_Side *cs = side->side;
  const Joint_Geometry_Block *g = side->geometry;
  const int kind = cs->Connection_Kind;
  // A kind outside this range ends the call for the head-plate bolts as well.
  if (kind < CONNECTION_END_PLATE || kind > CONNECTION_COVER_PLATES) return;
  Sketch_Plot_Layer_Pen(side, 1, 1);
  const int horizontal = Corner_Joint_Horizontal || T_Joint_Horizontal;
  if (kind == CONNECTION_END_PLATE) {
    // The diagonal flag is tested first and so wins over the horizontal ones.
    if (Corner_Joint_Diagonal)
      Mitre_Bolts(side);
    else if (horizontal)
      Turned_End_Plate_Bolts(side);
    else
      End_Plate_Bolts(side);
  }
  // Does not depend on the connection kind, so these bolts can come on top of the end-plate bolts.
  const int head_plate =
      g->Configuration == JOINT_FRAME_CORNER && g->Tension_Strap && g->Head_Plate_Thickness > 0.1;
  if (head_plate && g->Variant == VARIANT_VERTICAL) Vertical_Head_Plate_Bolts(side);
  if (head_plate && Corner_Joint_Horizontal) Horizontal_Head_Plate_Bolts(side);
}
