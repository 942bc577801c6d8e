// The beam beside the column in the elevation: haunch, web area, flanges,
// cover plates of a cover-plate splice, face and cut lines, the profile name
// and the dimensions of a welded beam splice.

#include <cmath>
#include <cstring>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

const double Degree = 0.017453292519943295;

double *const X = Joint_Sketch_X;
double *const Y = Joint_Sketch_Y;

void Fill(int k, int n, int color, int fill) {
  Plot_Sketch_Polygon(n, X + k, Y + k, color, fill, -1, -1);
}

void Edge(int a, int b, int slot, int width) {
  Plot_Sketch_Line(X[a], Y[a], X[b], Y[b], slot, width);
}

// With the long-haunch flag a point beyond x_lim goes back to x_lim along
// its edge (slope tan of the edge against the beam direction).
void Clip_Point(const Joint_Sketch_Side *side, double s, int k, double tan_edge) {
  if (!side->long_haunch) return;
  const double d = s * (X[k] - side->x_lim);
  if (d <= 0.0) return;
  Y[k] += d * tan_edge;
  X[k] = side->x_lim;
}

// Moves point k along direction (bx, by) onto the line through (qx, qy) with
// direction (dx, dy); a parallel pair leaves the point where it is.
void Meet_Line(int k, double bx, double by, double qx, double qy, double dx, double dy) {
  const double cross = bx * dy - by * dx;
  if (std::fabs(cross) < 1e-9) return;
  const double t = ((qx - X[k]) * dy - (qy - Y[k]) * dx) / cross;
  Set_Sketch_Point(k, X[k] + t * bx, Y[k] + t * by);
}

// The beam's end plane in a diagonal frame corner: the mitre through the
// inner corner (x_F, y_U), moved towards the beam by the plate it stands on
// (half the intermediate plate, else the end plate). False where the mitre
// runs along the column.
struct Mitre_Plane {
  double qx, qy, dx, dy;
};

int Get_Mitre_Plane(const Joint_Sketch_Side *side, double s, Mitre_Plane *m) {
  if (!Corner_Joint_Diagonal || !side->has_column) return 0;
  const Connection_Side *cs = side->side;
  const double theta = cs->Connection_Angle * Degree;
  const double cos_t = std::cos(theta), sin_t = std::sin(theta);
  if (cos_t < 0.001) return 0;
  const Joint_Geometry_Block *g = side->geometry;
  double d = 0.0;
  if (g->Intermediate_Plate.t > 0.1)
    d = g->Intermediate_Plate.t / 2.0;
  else if (cs->Connection_Kind == CONNECTION_END_PLATE)
    d = cs->End_Plate.t;
  m->qx = side->x_F + s * d * sin_t;
  m->qy = side->y_U - d * cos_t;
  m->dx = s * cos_t;
  m->dy = sin_t;
  return 1;
}

// The profile whose flanges and depth a half shows: for a cover-plate splice
// the beam of Side[0] (the left beam), else the side's beam.
struct Half_Values {
  double h, t_fo_b, t_fu_b; // the beam profile's own
  double t_fo, t_fu;        // in the cut
};

// Upper projection e_o of the side beyond the beam (13.102 step 4).
double Upper_Projection(const Joint_Sketch_Side *side) {
  const Connection_Side *cs = side->side;
  if (cs->Connection_Kind == CONNECTION_WELDED) {
    const Joint_Geometry_Block *g = side->geometry;
    return g->Intermediate_Plate.t > 0.1 ? g->Intermediate_Overhang_Top : 0.0;
  }
  return cs->End_Plate_Overhang_Top;
}

// The cover plates of one flange from the joint line outwards over half
// their length: outer plate at y_outer growing by dir, inner plate at
// y_inner growing against dir.
void Draw_Cover_Flange_Plates(const Cover_Plate_Set *set, double x_j, double s, double y_outer,
                              double y_inner, double dir) {
  if (!set->Present) return;
  const Plate_Record &o = set->Outer_Plate;
  if (o.t > 0.001)
    Plot_Sketch_Rectangle(x_j, y_outer, x_j + s * o.l / 2.0, y_outer + dir * o.t,
                          Joint_Sketch_Palette.Joint_Plate_Color,
                          Joint_Sketch_Palette.Joint_Plate_Fill, 1, Sketch_Grey);
  const Plate_Record &in = set->Inner_Plate;
  if (set->Inner_Plates && in.t > 0.001)
    Plot_Sketch_Rectangle(x_j, y_inner, x_j + s * in.l / 2.0, y_inner - dir * in.t,
                          Joint_Sketch_Palette.Joint_Plate_Color,
                          Joint_Sketch_Palette.Joint_Plate_Fill, 1, Sketch_Grey);
}

// One half of the beam with the formulas of side sign s (the left half of a
// beam splice is drawn by the right side's pass with s = -1).
void Draw_Beam_Half(Joint_Sketch_Side *side, double s, int with_name) {
  const Connection_Side *cs = side->side;
  const Joint_Geometry_Block *g = side->geometry;
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const double c = side->c;
  const double cos_b = side->cos_b, sin_b = side->sin_b, tan_b = side->tan_b;
  const int kind = cs->Connection_Kind;
  const int cover = Cover_Plate_Splice && !side->has_column;
  const int horizontal_end = Corner_Joint_Horizontal || T_Joint_Horizontal;

  Half_Values hv;
  hv.h = cs->Beam.h;
  hv.t_fo_b = cs->Beam.t_fo;
  hv.t_fu_b = cs->Beam.t_fu;
  hv.t_fo = side->t_fo;
  hv.t_fu = side->t_fu;
  if (cover) {
    const Profile_Record &left = g->Side[SIDE_RIGHT].Beam;
    hv.h = left.h;
    hv.t_fo_b = hv.t_fo = left.t_fo;
    hv.t_fu_b = hv.t_fu = left.t_fu;
  }

  Sketch_Plot_Layer_Pen(side, 0, 2);

  // Start of the beam at the face.
  double k = 0.0;
  if (!Corner_Joint_Horizontal && !T_Joint_Horizontal && !Corner_Joint_Diagonal) {
    if (kind == CONNECTION_END_PLATE)
      k = cs->End_Plate.t;
    else if (kind == CONNECTION_FLANGE_ANGLES)
      k = cs->Angle_Gap;
    else if (kind == CONNECTION_COVER_PLATES)
      k = g->Beam_Gap / 2.0;
  }
  const double x_S = side->x_F + s * (side->t_j / 2.0 + k);
  const double D_v = Calc_Member_Vertical_Depth(cs);
  const double L_v = cs->Haunch_Length;
  const double t_fv = cs->Haunch_Flange_Thickness;
  const double d_h =
      side->haunch ? Calc_Haunch_Depth(L_v, side->alpha_b / Degree, side->alpha_v / Degree) : 0.0;
  const double sin_vb = std::sin(side->alpha_v - side->alpha_b);
  const int haunch = side->haunch && side->cos_v != 0.0 && sin_vb != 0.0;
  const int both = haunch && side->haunch_both;

  // The lower haunch flange's end: outer corner P3, inner corner P4, and
  // whether it reaches the bottom flange (not pulled back to x_lim).
  double hf_x[2] = {0.0, 0.0}, hf_y[2] = {0.0, 0.0}, hf_x5 = 0.0, hf_y5 = 0.0;
  int haunch_meets_flange = 0;

  // Haunch under the beam (and over it for a haunch on both flanges).
  if (haunch) {
    const double q = t_fv / std::cos(side->alpha_v - side->alpha_b);
    const int flange = t_fv > 0.001 && !cs->Beam.rolled;
    for (int upper = 0; upper <= both; ++upper) {
      if (!upper) {
        Set_Sketch_Point(1, x_S, side->y_O + D_v + (both ? d_h : 0.0));
        Set_Sketch_Point(2, x_S, Y[1] + d_h);
        Set_Sketch_Point(0, x_S + s * L_v, Y[1] - L_v * tan_b);
        Set_Sketch_Point(4, X[0] - s * q * sin_b, Y[0] - q * cos_b);
        Set_Sketch_Point(5, X[2], Y[2] - t_fv / side->cos_v);
      } else {
        Set_Sketch_Point(1, x_S, side->y_O + d_h);
        Set_Sketch_Point(2, x_S, side->y_O);
        Set_Sketch_Point(0, x_S + s * L_v, Y[1] - L_v * tan_b);
        Set_Sketch_Point(4, X[0] + s * q * sin_b, Y[0] + q * cos_b);
        Set_Sketch_Point(5, X[2], Y[2] + t_fv / side->cos_v);
      }
      Set_Sketch_Point(3, X[0], Y[0]);
      if (!upper)
        haunch_meets_flange = flange && !(side->long_haunch && s * (X[3] - side->x_lim) > 0.0);
      Clip_Point(side, s, 0, tan_b);
      Clip_Point(side, s, 3, tan_b);
      Clip_Point(side, s, 4, upper ? -side->tan_v : side->tan_v);
      if (!upper) {
        hf_x[0] = X[3], hf_y[0] = Y[3], hf_x[1] = X[4], hf_y[1] = Y[4];
        hf_x5 = X[5], hf_y5 = Y[5];
      }
      Fill(0, 4, pal.Joint_Web_Color, pal.Joint_Web_Fill);
      if (flange) {
        Fill(2, 4, pal.Joint_Flange_Color, pal.Joint_Flange_Fill);
        Edge(4, 5, Sketch_Line_Color, 2);
      }
      Edge(1, 2, Sketch_Line_Color, 2);
      Edge(2, 3, Sketch_Line_Color, 2);
      // The seam between haunch and beam, dashed in the plot file.
      Sketch_Plot_Pen_Linetype(side, 6, 3);
      Edge(3, 1, pal.Joint_Web_Color, 1);
      Sketch_Plot_Pen_Linetype(side, 2, 0);
      if (!upper && side->beam_angle && !side->long_haunch) {
        const double x = X[3] + s * (side->alpha_b < -0.001 ? side->l_s : 0.6 * c);
        Plot_Dimension(x, Y[3], x, Y[2], 0.1, 0);
      }
    }
  }

  // Web area P0..P3.
  double y_T = side->y_O + (both ? d_h : 0.0);
  if (cover && side->cover.t_o_top > 0.001) y_T = side->y_O + side->cover.t_o_top;
  Set_Sketch_Point(0, x_S, y_T);
  Set_Sketch_Point(1, x_S, Y[0] + (cover ? hv.h : D_v));
  const int end_plates_in_beam = Corner_Joint_Vertical_Welded && cs->Splice_End_Plate;
  if (!haunch && !end_plates_in_beam) {
    Set_Sketch_Point(2, x_S + s * side->l_s, Y[1] - side->l_s * tan_b);
    Set_Sketch_Point(3, X[2], Y[0] - side->l_s * tan_b);
  } else {
    const double e = side->l_s / 2.0 + L_v;
    Set_Sketch_Point(2, x_S + s * e, Y[1] - e * tan_b);
    Set_Sketch_Point(3, X[2], Y[2] - hv.h / cos_b);
    Clip_Point(side, s, 2, tan_b);
    Clip_Point(side, s, 3, tan_b);
  }
  if (Corner_Joint_Vertical_Welded)
    Set_Sketch_Point(3, X[2] - s * hv.h * sin_b, Y[2] - hv.h * cos_b);

  // Diagonal frame corner: the beam's end lies on the mitre.
  const double b_x = s * cos_b, b_y = -sin_b; // along the beam away from the face
  Mitre_Plane mitre;
  const int on_mitre = Get_Mitre_Plane(side, s, &mitre);
  if (on_mitre) {
    Meet_Line(0, b_x, b_y, mitre.qx, mitre.qy, mitre.dx, mitre.dy);
    Meet_Line(1, b_x, b_y, mitre.qx, mitre.qy, mitre.dx, mitre.dy);
  }

  // Horizontal connections: the column-side end lies over the column.
  const double h_c = side->h_c;
  const double t_ep = kind == CONNECTION_END_PLATE ? cs->End_Plate.t : 0.0;
  const double e_o = Upper_Projection(side);
  const double t_z = g->Head_Plate_Thickness > 0.1 ? g->Head_Plate_Thickness : 0.0;
  int vertical_end = 1;
  if (T_Joint_Horizontal) {
    const double y = Y[1];
    Set_Sketch_Point(1, x_S - s * (h_c + side->l_s), y + (h_c + side->l_s) * tan_b);
    Set_Sketch_Point(0, X[1], Y[1] - hv.h / cos_b);
  } else if (Corner_Joint_Horizontal) {
    if (kind == CONNECTION_WELDED && side->t_1 > 0.1) {
      for (int p = 0; p <= 1; ++p)
        Set_Sketch_Point(p, side->x_F - s * (h_c - side->t_1), Y[p] + (h_c - side->t_1) * tan_b);
    } else if (kind == CONNECTION_END_PLATE) {
      // The end plate lies at right angles to the beam (orientation code 1).
      for (int p = 0; p <= 1; ++p) {
        Set_Sketch_Point(p, side->x_F - s * h_c, Y[p] + h_c * tan_b);
        if (!g->Tension_Strap) {
          Set_Sketch_Point(p, X[p] - s * e_o * cos_b, Y[p] + e_o * sin_b);
          if (t_z > 0.1)
            Set_Sketch_Point(p, X[p] + s * (t_z - t_ep * tan_b * cos_b),
                             Y[p] + t_ep * tan_b * sin_b - t_z * tan_b);
        }
      }
    } else {
      vertical_end = 0;
      const double y = Y[1];
      Set_Sketch_Point(1, x_S - s * (h_c + t_ep * sin_b + e_o * cos_b),
                       y + h_c * tan_b + e_o * sin_b + t_ep * sin_b * tan_b);
      Set_Sketch_Point(0, X[1] - s * hv.h * sin_b, Y[1] - hv.h * cos_b);
    }
  }
  Fill(0, 4, pal.Joint_Web_Color, pal.Joint_Web_Fill);
  Sketch_Plot_Pen_Linetype(side, 6, 3);
  double web_x[4], web_y[4];
  std::memcpy(web_x, X, sizeof web_x);
  std::memcpy(web_y, Y, sizeof web_y);

  // Cover plates before the flanges.
  if (cover) {
    const double x_j = x_S - s * g->Beam_Gap / 2.0;
    Draw_Cover_Flange_Plates(&g->Cover_Top, x_j, s, web_y[0], web_y[0] + hv.t_fo, -1.0);
    Draw_Cover_Flange_Plates(&g->Cover_Bottom, x_j, s, web_y[1], web_y[1] - hv.t_fu, 1.0);
  }

  // Top flange.
  if (hv.t_fo_b > 0.001) {
    Set_Sketch_Point(4, web_x[0], web_y[0]);
    Set_Sketch_Point(5, web_x[0], web_y[0] + hv.t_fo);
    if (both) {
      Set_Sketch_Point(4, x_S + s * L_v, web_y[0] - L_v * tan_b);
      Set_Sketch_Point(5, X[4], Y[4] + hv.t_fo);
    } else if (horizontal_end) {
      if (vertical_end)
        Set_Sketch_Point(5, X[4], Y[4] + hv.t_fo_b / cos_b);
      else
        Set_Sketch_Point(5, X[4] + s * hv.t_fo_b * sin_b, Y[4] + hv.t_fo_b * cos_b);
    } else if (on_mitre) {
      Meet_Line(5, b_x, b_y, mitre.qx, mitre.qy, mitre.dx, mitre.dy);
    }
    Set_Sketch_Point(6, web_x[3], web_y[3] + hv.t_fo);
    Set_Sketch_Point(7, web_x[3], web_y[3]);
    Fill(4, 4, pal.Joint_Flange_Color, pal.Joint_Flange_Fill);
    Edge(5, 6, Sketch_Line_Color, 2);
    Edge(7, 4, Sketch_Line_Color, 2);
  }

  // Bottom flange.
  if (hv.t_fu_b > 0.001) {
    Set_Sketch_Point(4, web_x[1], web_y[1]);
    Set_Sketch_Point(7, web_x[1], web_y[1] - hv.t_fu);
    if (haunch) {
      Set_Sketch_Point(4, web_x[1] + s * L_v, web_y[1] - L_v * tan_b);
      Clip_Point(side, s, 4, tan_b);
      Set_Sketch_Point(7, X[4], Y[4] - hv.t_fu);
    } else if (horizontal_end && !vertical_end) {
      Set_Sketch_Point(7, X[4] - s * hv.t_fu_b * sin_b, Y[4] - hv.t_fu_b * cos_b);
    } else if (horizontal_end) {
      Set_Sketch_Point(7, X[4], Y[4] - hv.t_fu_b / cos_b);
    } else if (on_mitre) {
      Meet_Line(7, b_x, b_y, mitre.qx, mitre.qy, mitre.dx, mitre.dy);
    }
    Set_Sketch_Point(5, web_x[2], web_y[2]);
    Set_Sketch_Point(6, web_x[2], web_y[2] - hv.t_fu);
    Fill(4, 4, pal.Joint_Flange_Color, pal.Joint_Flange_Fill);
    Edge(6, 7, Sketch_Line_Color, 2);
    Edge(5, 4, Sketch_Line_Color, 2);
    if (T_Joint_Horizontal)
      Edge(4, 7, pal.Joint_Flange_Color, 1);
    else
      Edge(4, 7, Sketch_Line_Color, 2);

    // The web area covers the haunch flange's end above the beam's bottom
    // edge; where the haunch ends on the flange that triangle is redrawn.
    if (haunch_meets_flange) {
      Set_Sketch_Point(8, hf_x[1], hf_y[1]);
      Set_Sketch_Point(9, hf_x[0], hf_y[0]);
      Set_Sketch_Point(10, hf_x5, hf_y5);
      Meet_Line(10, X[8] - X[10], Y[8] - Y[10], web_x[1], web_y[1], b_x, b_y);
      Fill(8, 3, pal.Joint_Flange_Color, pal.Joint_Flange_Fill);
      Edge(10, 8, Sketch_Line_Color, 2);
      Edge(8, 9, Sketch_Line_Color, 2);
    }
  }

  // Face and cut lines.
  std::memcpy(X, web_x, sizeof web_x);
  std::memcpy(Y, web_y, sizeof web_y);
  if (!cover || g->Beam_Gap > 0.001) {
    if (T_Joint_Horizontal)
      Edge(0, 1, pal.Joint_Web_Color, 1);
    else
      Edge(0, 1, Sketch_Line_Color, 2);
  }
  Edge(2, 3, pal.Joint_Web_Color, 1);

  // Labels.
  if (with_name && cs->Beam.profile_class == PROFILE_CLASS_CATALOGUE) {
    char name[PROFILE_NAME_SIZE + 1];
    std::memcpy(name, cover ? g->Side[SIDE_RIGHT].Beam.name : cs->Beam.name, PROFILE_NAME_SIZE);
    name[PROFILE_NAME_SIZE] = '\0';
    Trim_Blanks(name);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Text_Aligned(X[3], Y[3], PLOT_V_TOP, s > 0 ? PLOT_H_RIGHT : PLOT_H_LEFT, "%s", name);
  }
  if (Corner_Joint_Horizontal && side->frame && side->frame->result_extent >= 2) {
    Set_Sketch_Color(Sketch_Blue);
    Plot_Text_Aligned(side->x_F - s * (h_c - side->t_fo_c - 0.1 * c), side->H, PLOT_V_TOP,
                      s > 0 ? PLOT_H_LEFT : PLOT_H_RIGHT, "oben");
    Set_Sketch_Color(Sketch_Red);
    Plot_Text_Aligned(x_S - s * (side->t_fu_c + 0.1 * c), side->H, PLOT_V_TOP,
                      s > 0 ? PLOT_H_RIGHT : PLOT_H_LEFT, "unten");
    Set_Sketch_Color(Sketch_Line_Color);
  }
  Sketch_Plot_Pen_Linetype(side, 2, 0);
}

} // namespace

void Draw_Sketch_Beam(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const int splice = side->geometry->Configuration == JOINT_BEAM_SPLICE;
  Draw_Beam_Half(side, side->s, !(splice && side->s < 0.0));
  std::memcpy(side->Beam_X, Joint_Sketch_X, sizeof side->Beam_X);
  std::memcpy(side->Beam_Y, Joint_Sketch_Y, sizeof side->Beam_Y);
  if (!splice || side->s < 0.0) return;

  // A beam splice drawn from its right side shows the left half too, behind
  // the profile chain of a welded splice.
  if (side->connection_kind == CONNECTION_WELDED) {
    Sketch_Plot_Layer_Pen(side, 2, 0);
    Set_Sketch_Color(Sketch_Line_Color);
    const double x = side->Beam_X[2] + 0.6 * side->c;
    const double y_O = side->y_O;
    Plot_Dimension(x, y_O, x, y_O + side->t_fo, 0.1, -2);
    Plot_Dimension(x, y_O + side->t_fo, x, y_O + side->h_ges - side->t_fu, 0.1, 0);
    Plot_Dimension(x, y_O + side->h_ges - side->t_fu, x, y_O + side->h_ges, 0.1, 2);
    Sketch_Plot_Layer_Pen(side, 0, 2);
  }
  Draw_Beam_Half(side, -side->s, 0);
  // The later elements of the side work on the right half.
  std::memcpy(Joint_Sketch_X, side->Beam_X, sizeof side->Beam_X);
  std::memcpy(Joint_Sketch_Y, side->Beam_Y, sizeof side->Beam_Y);
}
