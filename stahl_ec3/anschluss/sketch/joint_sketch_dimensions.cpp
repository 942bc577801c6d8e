// Dimensions and labels of a side.

#include <algorithm>
#include <cmath>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"

namespace {

// Draws the dimension lines and text labels for one side of a joint sketch through the plot
// library. Draw_Sketch_Dimensions reads a filled Joint_Sketch_Side and works outwards: column,
// plate at the joint line, then the chain along the beam, where x_d carries the point already
// reached. The helpers above it each handle one part and send their lengths through Dimension, so
// unset values drop out there. Lengths are model millimetres; offsets in multiples of c are paper
// distances, and y grows downwards.
const double TEXT_HEIGHT = 0.1;

// A dimension of the side; a piece of no length (a distance nothing sets) is
// left out instead of writing an empty dimension.
void Dimension(double x1, double y1, double x2, double y2, int code) {
  if (std::hypot(x2 - x1, y2 - y1) < 0.01) return;
  Plot_Dimension(x1, y1, x2, y2, TEXT_HEIGHT, code);
}

// A horizontal piece from the far end inwards: right side from x + l to x
// with code -2, left side from x to x - l with code 2.
void Along(const Joint_Sketch_Side *side, double x, double l, double y) {
  // Both branches name the larger x first, so a chain runs from right to left on either side; l
  // has to be non-negative for that to hold.
  if (side->s > 0.0)
    Dimension(x + l, y, x, y, -2);
  else
    Dimension(x, y, x - l, y, 2);
}

void Text_Style(int style) {
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", style);
}

// The leader and the "%d°" label of an angle at (x, y).
void Angle_Label(const Joint_Sketch_Side *side, double x, double y, double degrees, int vertical) {
  // The leader runs half a paper unit away from the joint, and the angle is rounded for the text,
  // so 12.3 is shown as 12°.
  Plot_Sketch_Line(x, y, x + 0.5 * side->c * side->s, y, Sketch_Line_Color, 1);
  Plot_Text_Aligned(x, y, vertical, side->s > 0.0 ? PLOT_H_LEFT : PLOT_H_RIGHT, "%d°",
                    Round_To_Int(degrees));
}

// The column flanges, the stiffener or axis distance and the depth.
void Column_Dimensions(const Joint_Sketch_Side *side) {
  const double s = side->s, y_1 = side->y_1;
  // x_N is the face this side connects to and x_R the opposite one. With h_c = 300 and x_F = 1000,
  // x_R is 700 on the right side and 1300 on the left.
  const double x_N = side->x_F, x_R = side->x_F - s * side->h_c;
  // t_fo_c belongs to the flange at the smaller x, which is the near flange for index 1 and the
  // far flange otherwise.
  const double t_N = side->index == 1 ? side->t_fo_c : side->t_fu_c;
  const double t_R = side->index == 1 ? side->t_fu_c : side->t_fo_c;
  if (s > 0.0) {
    Dimension(x_R + t_R, y_1, x_R, y_1, 2);
    Dimension(x_N, y_1, x_N - t_N, y_1, -2);
  } else {
    Dimension(x_R, y_1, x_R - t_R, y_1, -2);
    Dimension(x_N + t_N, y_1, x_N, y_1, 2);
  }
  const int config = side->geometry->Configuration;
  if (config == JOINT_FRAME_CORNER || config == JOINT_T_JOINT) {
    // z_s_c is measured from the column face at the smaller x, so the right side first steps back
    // by h_c. Faces at 1000 and 1300 with z_s_c = 150 give 1150 from both sides.
    const double x_A = s > 0.0 ? side->x_F - side->h_c + side->z_s_c : side->x_F + side->z_s_c;
    if (s > 0.0)
      Dimension(x_N - t_N, y_1, x_A, y_1, -2);
    else
      Dimension(x_A, y_1, x_N + t_N, y_1, -2);
  } else if (side->column && side->column->Transverse_Stiffeners) {
    double l_st = side->column->Transverse_Stiffener.l;
    // A stiffener length below 0.1 counts as unset and becomes the clear distance between the
    // flanges, for example 300 - 15 - 15 = 270.
    if (l_st < 0.1) l_st = side->h_c - side->t_fo_c - side->t_fu_c;
    if (s > 0.0)
      Dimension(x_N - t_N, y_1, x_N - t_N - l_st, y_1, -2);
    else
      Dimension(x_N + t_N + l_st, y_1, x_N + t_N, y_1, 2);
  }
  if (s > 0.0)
    Dimension(x_N, side->y_2, x_R, side->y_2, 0);
  else
    Dimension(x_R, side->y_2, x_N, side->y_2, 0);
}

// The three heights at one end of a cover-plate splice: above the web plate,
// the web plate, below it.
void Web_Plate_Chain(double x, double y_e, double y_c, double beta, double h) {
  // y_c is an absolute sketch height, not a distance from y_e. With y_e = 0, y_c = 150, beta = 100
  // and h = 300 the pieces are 200, 50 and 50.
  Dimension(x, y_c - beta, x, y_c + beta, 2);
  Dimension(x, y_e, x, y_c - beta, -2);
  Dimension(x, y_c + beta, x, y_e + h, 2);
}

// Gap, plate lengths, web heights and the flat-bar bolt chain of a
// cover-plate splice; y_d moves down below the gap.
void Cover_Plate_Dimensions(const Joint_Sketch_Side *side, double x_d, double *y_d) {
  const Joint_Geometry_Block *g = side->geometry;
  const Sketch_Cover_Values &v = side->cover;
  const double c = side->c;
  const double gap = g->Beam_Gap;
  if (gap > 0.001) {
    Dimension(x_d + gap / 2.0, *y_d, x_d - gap / 2.0, *y_d, -2);
    *y_d += 0.6 * c;
  }
  const double l_t = v.lambda_top, l_b = v.lambda_bot;
  // The lambdas are half lengths about x_d. The bottom plate has priority in this row and the top
  // plate takes it only when there is no bottom length.
  if (l_b > 0.001)
    Dimension(x_d + l_b, *y_d, x_d - l_b, *y_d, -2);
  else if (l_t > 0.001)
    Dimension(x_d + l_t, *y_d, x_d - l_t, *y_d, -2);
  // A differing top plate gets its own line above the sketch: halves of 200 and 250 give 400 up
  // there and 500 below, while equal halves are written once.
  if (l_t > 0.001 && l_b > 0.001 && std::fabs(l_t - l_b) > 0.1)
    Dimension(x_d + l_t, -0.3 * c, x_d - l_t, -0.3 * c, -2);

  // Only a negative d1_top adds to the plate thickness: 10 with -3 gives 13, 10 with +3 stays 10.
  const double top = v.t_o_top - std::min(v.d1_top, 0.0);
  // This second chain is needed only when the two beams differ or are offset in height; otherwise
  // the chain drawn below already gives the same heights.
  if (!Compare_Profile_Records(&g->Side[SIDE_RIGHT].Beam, &g->Side[SIDE_LEFT].Beam) ||
      std::fabs(v.delta_p) > 0.1)
    Web_Plate_Chain(side->x_F - (0.3 * c + side->l_s), side->y_O + top, v.y_W, v.beta_web, v.h_R);
  double y_e = side->y_O + v.delta_p;
  if (v.t_o_top > 0.001) y_e += top;
  Web_Plate_Chain(side->x_F + 0.6 * c + side->l_s, y_e, y_e + v.y_W0, v.beta_web, v.h_L);

  // A splice of flat bars: the bolt rows of the web set's second group.
  if (!g->Cover_Top.Present && !g->Cover_Bottom.Present &&
      Compare_Cover_Plate_Bolt_Group(&g->Cover_Top.Left_Bolts, &g->Cover_Top.Right_Bolts) &&
      g->Side[SIDE_LEFT].Beam.type == PROFILE_TYPE_FLAT) {
    const Cover_Plate_Set web = Sketch_Cover_Plate_Set(*g, g->Cover_Web, COVER_PLATE_WEB);
    const Cover_Plate_Bolt_Group &group = web.Right_Bolts;
    // The group's first distance is held by no stored value: it is 0 and
    // its dimension is left out.
    const double e_0 = 0.0;
    double x = side->x_F - gap / 2.0;
    Dimension(x, side->y_1, x - e_0, side->y_1, 0);
    x -= e_0;
    // n_1 rows have n_1 - 1 spacings. Starting at x = 995 with three rows, p1 = 70 and e1 = 40,
    // the chain passes 925 and 855 and ends at 815.
    for (int row = 1; row < group.n_1 && group.p1 > 0.001; ++row) {
      Dimension(x, side->y_1, x - group.p1, side->y_1, 0);
      x -= group.p1;
    }
    Dimension(x, side->y_1, x - group.e1, side->y_1, 2);
    const double l = g->Cover_Web.Outer_Plate.l;
    Dimension(side->x_F + l / 2.0, -0.3 * c, side->x_F - l / 2.0, -0.3 * c, 0);
  }
}

// The ribs' legs along the beam and along the connection face.
void Rib_Dimensions(const Joint_Sketch_Side *side) {
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c;
  const double t_2 = cs->Rib_Plate.l;
  // A rib without its own width is taken as having equal legs, so l = 120 and b = 0 give 120 by
  // 120.
  const double t_1 = cs->Rib_Plate.b < 0.1 ? t_2 : cs->Rib_Plate.b;
  const double y_p = side->y_U + t_2 + 0.6 * c;
  const int end_plate = side->connection_kind == CONNECTION_END_PLATE;
  const double t_p = end_plate ? cs->End_Plate.t : 0.0;
  if (side->horizontal) {
    if (s > 0.0)
      Dimension(side->x_F + t_1, y_p, side->x_F, y_p, -2);
    else
      Dimension(side->x_F, y_p, side->x_F - t_1, y_p, -2);
    const double projection =
        side->index == 1 ? cs->End_Plate_Overhang_Top : cs->End_Plate_Overhang_Bottom;
    // Where the end plate projects past the beam, the rib starts on the plate's surface, so its
    // leg is measured from t_p further down.
    const double y_q = end_plate && projection > 0.1 ? side->y_U + t_p : side->y_U;
    const double x = side->x_F + s * (t_1 + 0.6 * c);
    Dimension(x, y_q, x, y_q + t_2, -2);
    return;
  }
  const double x_0 =
      end_plate && cs->End_Plate_Overhang_Top > 0.1 ? side->x_F + s * t_p : side->x_F;
  const double x_1 = x_0 + s * t_1;
  Dimension(std::min(x_0, x_1), y_p, std::max(x_0, x_1), y_p, -2);
  const double x_h = x_0 + s * (t_1 + 0.6 * c);
  // The two tests exclude rather than select, so a position that is neither top nor bottom gets
  // both dimensions.
  if (side->rib_position != RIB_BOTTOM) Dimension(x_h, side->y_O - t_2, x_h, side->y_O, -2);
  if (side->rib_position != RIB_TOP) Dimension(x_h, side->y_U, x_h, side->y_U + t_2, -2);
}

} // namespace

// Call this after Setup_Joint_Sketch_Side for the same side: the corner, T-joint and splice
// switches read here are globals, and some depend on the side set up last. A null side, connection
// or geometry draws nothing.
void Draw_Sketch_Dimensions(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const Joint_Geometry_Block *g = side->geometry;
  const Connection_Side *cs = side->side;
  const double c = side->c, s = side->s;
  const int kind = side->connection_kind;
  const double t_p = kind == CONNECTION_END_PLATE ? cs->End_Plate.t : 0.0;
  const double L_v = cs->Haunch_Length;
  const int vertical_corner =
      (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL) ||
      T_Joint_Vertical;
  Set_Sketch_Color(Sketch_Line_Color);

  // The column once per sketch: a whole two-sided joint dimensions it with
  // the right side.
  double y_d = side->y_1;
  const int column_here =
      side->has_column && !(side->index == 1 && side->selector == 2 && g->Sides == SIDES_BOTH);
  // The beam chain moves to the lower row even when this side skips the column dimensions, so both
  // sides keep their chains at one height.
  if (side->has_column) y_d = side->y_2;
  if (column_here) {
    Column_Dimensions(side);
    if (side->column_web_plates >= 1) {
      Text_Style(7);
      char text[96];
      snprintf(text, sizeof text, "Stegblechverstärkung (%sseitig), t = %.1lf mm",
               side->column_web_plates == 1 ? "ein" : "beid", side->column_web_plate.t);
      Plot_Text(0.0, side->y_cap, text);
      Text_Style(9);
    }
    if (side->selector == 2) {
      const double d_sys = Calc_Beam_Axis_Offset(g);
      // The axis offset stands clear of the shown beam piece, and further out by the haunch length
      // if there is one.
      const double x = side->x_F + 0.6 * c + side->l_s + (side->haunch ? L_v : 0.0);
      if (d_sys > 0.1)
        Dimension(x, side->y_O, x, side->y_O + d_sys, -2);
      else if (d_sys < -0.1)
        Dimension(x, side->y_O + d_sys, x, side->y_O, 2);
    }
  }

  // The plate at the joint line; the chain along the beam starts at its face.
  const double t_j = side->t_j;
  // The joint-line plate is centred on x_F, so the chain starts half its thickness outwards: x_F =
  // 1000 and t_j = 20 give 1010 on the right and 990 on the left.
  double x_d = side->x_F;
  if (t_j > 0.1) {
    Dimension(side->x_F + t_j / 2.0, y_d, side->x_F - t_j / 2.0, y_d, 2);
    x_d = side->x_F + s * t_j / 2.0;
  }

  if (kind == CONNECTION_END_PLATE && !side->horizontal && !Corner_Joint_Diagonal) {
    Along(side, x_d, t_p, y_d);
    x_d += s * t_p;
  }
  if (side->haunch || Corner_Joint_Vertical_Welded) {
    // A long haunch is cut off at three times l_s in the sketch, so a drawn dimension would not
    // match its true length, which is written as text instead. With l_s = 300 this begins above
    // L_v = 750.
    if (side->long_haunch) {
      Text_Style(7);
      Plot_Text_Aligned(side->x_F + s * c, y_d, PLOT_V_BOTTOM, s > 0.0 ? PLOT_H_LEFT : PLOT_H_RIGHT,
                        "Lv = %.1lf mm", L_v);
      Text_Style(9);
    } else {
      Along(side, x_d, L_v, y_d);
    }
  } else if (kind == CONNECTION_FLANGE_ANGLES) {
    Along(side, x_d, cs->Angle_Length, y_d);
  } else if (Cover_Plate_Splice) {
    Cover_Plate_Dimensions(side, x_d, &y_d);
  }
  if (t_j > 0.1 && cs->Thermal_Layer != THERMAL_LAYER_NONE) {
    const double x = side->x_F - t_j / 2.0 - 1.2 * c - cs->End_Plate.t;
    // The layer's upper edge is measured down from the top of the end plate, not from the beam:
    // y_O = 200, overhang 50 and edge 10 give 160.
    const double y_L = side->y_O - cs->End_Plate_Overhang_Top + cs->Thermal_Layer_Edge;
    Dimension(x, y_L, x, y_L + cs->Thermal_Layer_Plate.l, 2);
  }

  if (side->rib) Rib_Dimensions(side);

  if (side->beam_angle) {
    const double degrees = cs->Beam_Angle;
    double x = side->x_F + s * t_j / 2.0, y = side->y_O;
    if (!side->horizontal) {
      x += s * t_p;
      if (!side->haunch) {
        x += s * 0.7 * side->l_s;
        y = side->y_O - 0.7 * side->l_s * side->tan_b;
      } else {
        // With a haunch the label moves out past the haunch's end, and y follows the top edge by
        // the same run so that the point stays on the slope.
        const double run = 0.35 * side->l_s + L_v;
        x += s * run;
        y = side->y_O - run * side->tan_b;
        if (vertical_corner) {
          const double back = cs->Beam.h * side->sin_b;
          x -= s * back;
          y += back * side->tan_b;
        }
      }
    }
    if (degrees > 0.1) {
      if (vertical_corner) {
        // The step through the flange is taken at right angles to the sloping beam here; the other
        // arrangements go straight down by the flange thickness of the connection cut.
        x += s * cs->Beam.t_fo * side->sin_b;
        y += cs->Beam.t_fo * side->cos_b;
      } else {
        y += side->t_fo;
      }
    }
    Angle_Label(side, x, y, degrees, degrees > 0.1 ? PLOT_V_BOTTOM : PLOT_V_TOP);
  }

  if (side->haunch) {
    const double degrees = cs->Haunch_Angle;
    const double a = 0.3 * L_v;
    double x = side->x_F + s * t_j / 2.0 + s * a, y = side->y_U - a * side->tan_v;
    if (kind == CONNECTION_END_PLATE && !Corner_Joint_Horizontal) x += s * t_p;
    if (Corner_Joint_Horizontal) {
      y += Calc_Haunch_Depth(L_v, cs->Beam_Angle, cs->Haunch_Angle);
      // The plate thickness is converted to its vertical measure along the slope; the cosine test
      // prevents a division by zero.
      if (kind == CONNECTION_END_PLATE && side->cos_b > 1e-9) y += t_p / side->cos_b;
    }
    const double shift = degrees < -0.1 ? -side->t_fu : 0.0;
    Angle_Label(side, x, y + shift, degrees, degrees < -0.1 ? PLOT_V_TOP : PLOT_V_BOTTOM);
    const double mx = x + s * a, my = y - a * side->tan_v;
    const double t_fv = cs->Haunch_Flange_Thickness;
    // The second point lies t_fv away at right angles to the haunch edge, so the dimension reads
    // the true flange thickness at any haunch angle.
    const double nx = mx - t_fv * s * side->sin_v, ny = my - t_fv * side->cos_v;
    if (s > 0.0)
      Dimension(mx, my, nx, ny, -2);
    else
      Dimension(nx, ny, mx, my, 2);
  }

  Sketch_Plot_Layer_Pen(side, 3, 6);
}
