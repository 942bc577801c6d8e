// The column in the elevation: web area, flanges, faces, the profile name
// and the column web plates; then the plates at the beam's upper flange
// level and the column stiffeners.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/column_part.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_column_util.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Draws the column of one side, from its computed upper ends down to the foot at H.
// Calc_Column_Ends finds the two upper corners, and Draw_Sketch_Column builds the web area,
// flanges, faces and profile name from them. The web plates follow, then the flange-level plates
// and the stiffeners, so that later parts lie over earlier ones. Page y grows downwards, hence
// subtracting raises a point. The results y_top_c, y_col and column_web_plate_drawn are written
// back into the side record.
const double Degree = 0.017453292519943295;

// Names for shared buffers. In this code entries 0 to 3 hold the column outline and 4 to 7 the web
// plate or its weld, so neither overwrites the other.
double *const X = Joint_Sketch_X;
double *const Y = Joint_Sketch_Y;

// Upper ends of the drawn column at the face (y_c) and at the far face.
struct Column_Ends {
  double y_c, y_far;
};

Column_Ends Calc_Column_Ends(const Joint_Sketch_Side *side) {
  const Connection_Side *cs = side->side;
  const Joint_Geometry_Block *g = side->geometry;
  const int kind = cs->Connection_Kind;
  const int bolted = kind != CONNECTION_WELDED;
  const double e1p = cs->Edge_E1_Column;
  // Zero is the top of the page; a beam-to-column joint without a free end keeps it.
  Column_Ends e = {0.0, 0.0};
  // Here the column stops at the beam's lower edge. With h_c = 200, a horizontal connection with
  // tan_b = 0.1 puts the far end 20 lower, while a diagonal corner at 45 degrees puts it 200
  // higher.
  if (side->horizontal || Corner_Joint_Diagonal) {
    e.y_c = side->y_U;
    e.y_far = side->y_U + side->h_c * side->tan_b;
    if (Corner_Joint_Diagonal)
      e.y_far = side->y_U - side->h_c * std::tan(cs->Connection_Angle * Degree);
    return e;
  }
  const int corner = Sketch_Vertical_Corner(side);
  if (corner || T_Joint_Vertical) {
    const double t_hp = g->Head_Plate_Thickness;
    e.y_c = side->y_O;
    // The column head follows whatever lies on it. With a strap, a sloped end plate shifts it by t
    // * tan_b; without one, a bolted corner goes down by the head plate's thickness measured
    // vertically, t_hp / cos_b.
    if (g->Tension_Strap && kind == CONNECTION_END_PLATE && side->beam_angle)
      e.y_c += cs->End_Plate.t * side->tan_b;
    else if (!g->Tension_Strap && bolted && corner && t_hp > 0.1)
      e.y_c = side->y_O + t_hp / side->cos_b;
    if (corner || (bolted && e1p > 0.001)) {
      // The projection raises the end, and the plate at the flange level lowers it again by its
      // vertical thickness.
      e.y_c -= Sketch_Upper_Projection(side, 1);
      if (side->t_1 > 0.1) {
        const double theta = corner ? side->alpha_b : Calc_T_Joint_Offset_Angle(g, 0);
        e.y_c += side->t_1 / std::cos(theta);
      }
    }
    e.y_far = e.y_c + side->h_c * std::tan(Sketch_Plate_Angle(side));
    return e;
  }
  // Beam-to-column joint: the free end above the beam, else from the top.
  if (e1p > 0.001) {
    // On a bolted side e1p is corrected by edge distance less projection: y_O = 300, e1p = 80,
    // edge 50 and projection 30 give 240.
    e.y_c = side->y_O - e1p;
    if (bolted) e.y_c += cs->Edge_Eo - Sketch_Upper_Projection(side, 0);
  }
  e.y_far = e.y_c;
  return e;
}

// The column web plates of the side (step 6); 1 when a plate was drawn.
int Draw_Column_Web_Plates(Joint_Sketch_Side *side) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Column_Part *col = side->column;
  if (side->column_web_plates < 1) return 0;
  const double s = side->s, c = side->c;
  double b = side->column_web_plate.b, l = side->column_web_plate.l;
  const double t = side->column_web_plate.t, a = col->Web_Plate_Weld;
  // Weld leg from the throat; it stays 0 when the throat is tiny or not below the plate's
  // thickness, and then no weld border is drawn.
  const double w = (a >= 0.001 && a <= t - 0.001) ? a * std::sqrt(2.0) : 0.0;
  const double t_N = side->index == 0 ? side->t_fu_c : side->t_fo_c;
  const double d_w = side->h_c - side->t_fo_c - side->t_fu_c;
  // Middle of the clear web: for h_c = 200 and flanges of 10 it lies 100 behind the face.
  const double x_m = side->x_F - s * (t_N + d_w / 2.0);
  double r1 = 0.0, r2 = 0.0, r3 = 0.0, r4 = 0.0;
  Get_Profile_Root_Sizes(&col->Profile, &r1, &r2, &r3, &r4);
  double w_s = w, w_v = w;
  // A plate reaching into the root zones has less room for its side welds. With d_w = 180, b =
  // 170, w = 7 and roots of 15 each, w_s becomes 5. The first switch decides whether the plate is
  // shortened to make room for end welds or is drawn without them.
  if (w > 0.01 && b > d_w + 0.01 - (r1 + r2)) {
    w_s = std::min((d_w - b) / 2.0, w);
    if (b > d_w - 0.01) b -= 2.0 * w;
    if (SKETCH_COLUMN_WEB_PLATE_SWITCH_1)
      l -= 2.0 * w;
    else
      w_v = 0.0;
  }
  if (side->horizontal) return 0; // a horizontal connection shows no web plate

  double y_m = 0.0;
  const int drawn_sloped = Sketch_Vertical_Corner(side) || T_Joint_Vertical;
  if (drawn_sloped) {
    // Quadrilateral under the sloped plate at the beam's upper flange.
    const double tau = std::tan(Sketch_Plate_Angle(side));
    const double cos_p = std::cos(Sketch_Plate_Angle(side));
    const Joint_Geometry_Block *g = side->geometry;
    const Connection_Side *cs = side->side;
    const double e_o = cs->End_Plate_Overhang_Top, t_z = side->t_1;
    const double t_hp = g->Head_Plate_Thickness;
    const int end_plate = cs->Connection_Kind == CONNECTION_END_PLATE;
    double x0 = x_m + s * b / 2.0;
    // Starts on the line of the beam's upper edge, carried on to the plate's near edge x0. The
    // branches below then lower or raise y0 past the plates present at that level.
    double y0 = side->y_O + tau * std::fabs(side->x_F - x0);
    if (Sketch_Vertical_Corner(side)) {
      if (t_hp > 0.1 && g->Tension_Strap) {
        if (end_plate && side->beam_angle) y0 += cs->End_Plate.t * side->tan_b;
      } else if (t_hp > 0.1 && t_z <= 0.1) {
        y0 += t_hp / cos_p - (e_o > 0.0 ? e_o : 0.0);
      }
      if (t_z > 0.1) {
        // If the overhang reaches the first row's edge distance, the flange-level plate is centred
        // on the beam flange; otherwise it hangs fully below the line. With t_z = 12, t_fo = 10
        // and no slope that makes 11 against 12.
        if (end_plate && !(e_o < cs->Edge_Eo))
          y0 += (t_z / cos_p + side->t_fo) / 2.0;
        else
          y0 += t_z / cos_p;
      }
    } else if (t_hp > 0.1) {
      if (e_o > 0.0) y0 -= e_o;
      if (t_z > 0.1) y0 += t_z / cos_p;
    } else if (t_z > 0.1) {
      y0 += end_plate ? (t_z / cos_p + side->t_fo) / 2.0 : t_z / cos_p;
    }
    // Leaves room for the weld above the plate, measured vertically.
    if (w > 0.1) y0 += w / cos_p;
    const double x1 = x0 - s * b, y1 = y0 + tau * b;
    // The foot runs parallel to the top or level at the mean height. With y0 = 100, y1 = 120 and l
    // = 300 the corners are 400 and 420, or both 410.
    const int sloped_foot = SKETCH_COLUMN_WEB_PLATE_SWITCH_2 && !side->haunch;
    const double y_low = (y0 + y1) / 2.0 + l;
    const double y2 = sloped_foot ? y1 + l : y_low, y3 = sloped_foot ? y0 + l : y_low;
    if (w > 0.1) {
      const double wv = w / cos_p, wl = sloped_foot ? wv : w;
      // The weld is a larger quadrilateral drawn first, so the plate laid over it leaves a border
      // of width w. The term tau * w keeps its upper edge parallel to the plate's at the shifted
      // x.
      X[4] = x0 + s * w, Y[4] = y0 - wv - tau * w;
      X[5] = x1 - s * w, Y[5] = y1 - wv + tau * w;
      X[6] = x1 - s * w, Y[6] = y2 + wl;
      X[7] = x0 + s * w, Y[7] = y3 + wl;
      Sketch_Plot_Layer_Pen(side, 1, 1);
      Plot_Sketch_Polygon(4, X + 4, Y + 4, pal.Joint_Weld_Color, pal.Joint_Solid_Fill, -1, -1);
      Plot_Begin_Group();
      Set_Sketch_Color(Sketch_Line_Color);
      Plot_Polyline(4, X + 4, Y + 4);
      Plot_End_Group();
    }
    Sketch_Plot_Layer_Pen(side, 0, 2);
    X[4] = x0, Y[4] = y0, X[5] = x1, Y[5] = y1, X[6] = x1, Y[6] = y2, X[7] = x0, Y[7] = y3;
    Plot_Sketch_Polygon(4, X + 4, Y + 4, Sketch_Grey, Sketch_Fill_Washer, -1, -1);
    for (int k = 0; k < 4; ++k)
      Plot_Sketch_Line(X[4 + k], Y[4 + k], X[4 + (k + 1) % 4], Y[4 + (k + 1) % 4],
                       Sketch_Line_Color, 1);
    y_m = (y0 + y1 + y2 + y3) / 4.0;
  } else {
    // Midway between the two stiffener lines: a line at 10 and a distance of 300 give y_O + 160.
    y_m = side->y_O +
          (side->column->Upper_Stiffener_Line * 2.0 + side->column->Stiffener_Distance) / 2.0;
    if (w > 0.01) {
      Sketch_Plot_Layer_Pen(side, 1, 1);
      Plot_Sketch_Rectangle(x_m - b / 2.0 - w_s, y_m - l / 2.0 - w_v, x_m + b / 2.0 + w_s,
                            y_m + l / 2.0 + w_v, pal.Joint_Weld_Color, pal.Joint_Solid_Fill, 1,
                            Sketch_Line_Color);
    }
    Sketch_Plot_Layer_Pen(side, 0, 2);
    Plot_Sketch_Rectangle(x_m - b / 2.0, y_m - l / 2.0, x_m + b / 2.0, y_m + l / 2.0, Sketch_Grey,
                          Sketch_Fill_Washer, 1, Sketch_Line_Color);
  }

  // Dimensions and weld symbol of the drawn plate.
  Sketch_Plot_Layer_Pen(side, 2, 0);
  // Left out for a sloped plate under an inclined beam, whose edges at this x do not lie at y_m
  // plus or minus l / 2.
  if (!drawn_sloped || !side->beam_angle)
    Plot_Dimension(x_m - 0.3 * b, y_m - l / 2.0, x_m - 0.3 * b, y_m + l / 2.0, 0.1, -2);
  Plot_Dimension(x_m + b / 2.0, y_m + 0.3 * l, x_m - b / 2.0, y_m + 0.3 * l, 0.1, -2);
  if (a > 0.1 && a <= t - 0.001) {
    const int dir = (side->index == 0 && side->selector != 2) ? 1 : 0;
    Plot_Sketch_Weld_Symbol_Single(x_m - (b / 2.0) * s, y_m - 0.1 * l, a, dir, c, -1, 1,
                                   Sketch_Line_Color);
  }
  Sketch_Plot_Layer_Pen(side, 0, 2);
  return 1;
}

} // namespace

void Draw_Sketch_Column(Joint_Sketch_Side *side) {
  // Leaves the result fields as they were when the side has no column.
  if (!side->has_column || !side->column) return;
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const double s = side->s, c = side->c, h_c = side->h_c, H = side->H;
  const double x_F = side->x_F, x_far = x_F - s * h_c;
  const double t_N = side->index == 0 ? side->t_fu_c : side->t_fo_c; // at the face
  const double t_R = side->index == 0 ? side->t_fo_c : side->t_fu_c; // at the far face
  const Column_Ends e = Calc_Column_Ends(side);

  side->y_top_c = e.y_c;
  side->y_col = H - side->y_U;
  side->column_web_plate_drawn = 0;

  Sketch_Plot_Layer_Pen(side, 0, 2);
  // Web area and its two ends.
  X[0] = x_F, Y[0] = e.y_c;
  X[1] = x_F, Y[1] = H;
  X[2] = x_far, Y[2] = H;
  X[3] = x_far, Y[3] = e.y_far;
  Plot_Sketch_Polygon(4, X, Y, pal.Joint_Web_Color, pal.Joint_Web_Fill, -1, -1);
  Sketch_Plot_Pen_Linetype(side, 6, 3);
  Plot_Sketch_Line(X[1], Y[1], X[2], Y[2], pal.Joint_Web_Color, 1);
  Plot_Sketch_Line(X[0], Y[0], X[3], Y[3], pal.Joint_Web_Color, 1);
  Sketch_Plot_Pen_Linetype(side, 2, 0);

  // Flanges: over the web area's height, their upper edges on its end line.
  const double slope = (e.y_far - e.y_c) / h_c;
  const double xn = x_F - s * t_N, xr = x_far + s * t_R;
  // In this remaining case both ends are equally high, so plain rectangles fit.
  if (!side->horizontal && !Corner_Joint_Diagonal && !Sketch_Vertical_Corner(side) &&
      !T_Joint_Vertical) {
    Plot_Sketch_Rectangle(x_F, e.y_c, xn, H, pal.Joint_Flange_Color, pal.Joint_Flange_Fill, -1, -1);
    Plot_Sketch_Rectangle(x_far, H, xr, e.y_far, pal.Joint_Flange_Color, pal.Joint_Flange_Fill, -1,
                          -1);
  } else {
    double qx[4] = {x_F, xn, xn, x_F};
    double qy[4] = {e.y_c, e.y_c + slope * t_N, H, H};
    Plot_Sketch_Polygon(4, qx, qy, pal.Joint_Flange_Color, pal.Joint_Flange_Fill, -1, -1);
    double rx[4] = {xr, x_far, x_far, xr};
    double ry[4] = {e.y_far - slope * t_R, e.y_far, H, H};
    Plot_Sketch_Polygon(4, rx, ry, pal.Joint_Flange_Color, pal.Joint_Flange_Fill, -1, -1);
  }

  // Faces.
  Plot_Sketch_Line(X[0], Y[0], X[1], Y[1], Sketch_Line_Color, 2);
  Plot_Sketch_Line(X[2], Y[2], X[3], Y[3], Sketch_Line_Color, 2);
  // Only the mitre is a real edge of the column here, so it gets the same solid line as the faces.
  if (Corner_Joint_Diagonal) Plot_Sketch_Line(X[0], Y[0], X[3], Y[3], Sketch_Line_Color, 2);

  // Profile name along the column.
  const Profile_Record &p = side->column->Profile;
  if (p.profile_class == PROFILE_CLASS_CATALOGUE) {
    char name[PROFILE_NAME_SIZE + 1];
    // The name is copied as a fixed-size field and needs its own end mark. The second zero also
    // cuts the last character, leaving at most PROFILE_NAME_SIZE - 1.
    std::memcpy(name, p.name, PROFILE_NAME_SIZE);
    name[PROFILE_NAME_SIZE] = '\0';
    name[PROFILE_NAME_SIZE - 1] = '\0';
    Trim_Blanks(name);
    Plot_Begin_Group();
    Set_Sketch_Color(Sketch_Line_Color);
    if (T_Joint_Horizontal && side->haunch_both)
      Plot_Text_Aligned(x_far + side->t_fo_c + 0.1 * c, H, 2, 3, "%s", name);
    else
      Plot_Text_Vertical(x_far - 0.15 * c * s, H - 0.5 * c, name);
    Plot_End_Group();
  }

  // Must come after the web and flange fills, which would otherwise cover the plate.
  side->column_web_plate_drawn = Draw_Column_Web_Plates(side);

  Draw_Sketch_Upper_Flange_Plates(side);
  Draw_Sketch_Column_Stiffeners(side);
}
