// Section view of a side: the title, the column with its web, the plates at
// the column end, the intermediate plate, the welds of the beam end as they
// show in the cut and the detail drawings drawn into the view.

#include <algorithm>
#include <cmath>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/column_part.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_column_util.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

const double Pi = 3.14159265358979323846;
// Ratio of a right-angled fillet's leg to its throat: a throat of 5 has a leg of 7.07.
const double Root_2 = 1.4142135623730951;

// Values of the side that the parts of the view share.
struct Section_Values {
  const Joint_Sketch_Side *sd;
  const Connection_Side *cs;
  const Joint_Geometry_Block *g;
  // y0 is the top of the cut, y_h its lower edge and y_f the underside of the upper flange, with y
  // growing downwards. c is the spacing unit for the title and the dimension lines.
  double x_c, y0, y_h, y_f, c;
  // bolted means any kind other than welded, so it covers flange angles and cover plates as well
  // as end plates.
  int bolted, corner; // bolted side; frame corner of variant 1
  double t_K;         // head plate (0 when 0.1 or less)
  int strap;          // the head plate is bolted to the beam
  double t_z, b_z;    // tension flange plate (0 when absent)
  double a_zf;        // its flange-weld throat
  int zw;             // a welded intermediate plate is drawn
  // Set when zw is true; e_zw_o and e_zw_u are the plate's overhangs above y0 and below the lower
  // edge.
  double t_zw, b_zw, h_zw, e_zw_o, e_zw_u;
};

// The cut height of a flange weld of throat a at the angle theta; 0 (no
// weld) when the faces meet flat, where the height has no bound.
double Weld_Height(double a, double theta) {
  // Half the angle between the faces decides how far the weld climbs. For a throat of 5 a right
  // angle gives 7.07, 80 degrees gives 6.53 and 100 degrees gives 7.78.
  const double k = std::cos(theta / 2.0);
  return k > 1e-6 ? a / k : 0.0;
}

// A weld in the cut: filled in the weld colour, outlined in it too.
void Weld_Rectangle(double x1, double y1, double x2, double y2) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  // Drops the zero height that Weld_Height returns for flat faces, which would otherwise leave a
  // stray line. The absolute value lets callers give the two edges in either order.
  if (!(std::fabs(y2 - y1) > 1e-9)) return;
  Plot_Sketch_Rectangle(x1, y1, x2, y2, pal.Joint_Weld_Color, pal.Joint_Bolt_Fill, 1,
                        pal.Joint_Weld_Color);
}

// The two pieces of a flange weld beside the web, each where it has room.
void Weld_Pair(double x_c, double w, double web_half, double y1, double y2) {
  const double xl = x_c - w / 2.0, xi = x_c - web_half;
  // Both pieces are mirror images, so one test covers them. A weld of 200 around a half web of 25
  // leaves two pieces of 75; a weld no wider than web and roots draws nothing.
  if (xi - xl > 0.0) {
    Weld_Rectangle(xl, y1, xi, y2);
    Weld_Rectangle(x_c + web_half, y1, x_c + w / 2.0, y2);
  }
}

// A weld applies when its throat exceeds 0.1 and stays below the welded
// part's thickness by 0.001.
int Weld_Applies(double a, double t) {
  return a > 0.1 && a <= t - 0.001;
}

// Returns the y of the column's upper end. The joint types are tested in a fixed order and the
// first match decides; subtracting moves the end up, adding moves it down. cos_a is a divisor
// here, so the beam must stay short of vertical.
double Column_Top(const Section_Values &v, const Joint_Sketch_Section *section) {
  const Joint_Sketch_Side *sd = v.sd;
  const Connection_Side *cs = v.cs;
  const double e1p = cs->Edge_E1_Column, y0 = v.y0;
  const double p = Sketch_Upper_Projection(sd, 0);
  const double cos_a = section->cos_b, tan_a = section->tan_b;
  // In a horizontal connection the column starts under the beam, or under the end plate when there
  // is one.
  if (sd->horizontal)
    return v.y_h + (cs->Connection_Kind == CONNECTION_END_PLATE ? cs->End_Plate.t / cos_a : 0.0);
  if (T_Joint_Vertical) {
    double y = (v.strap && v.t_K > 0.1) ? y0 + v.t_K / cos_a : y0;
    if (v.bolted && e1p > 0.001) {
      // The column rises with the bolted plate's projection, but gives back the thickness of a
      // tension plate, measured along its own offset angle.
      y -= p;
      if (v.t_z > 0.1) y += v.t_z / std::cos(Calc_T_Joint_Offset_Angle(v.g, 0));
    }
    return y;
  }
  if (v.corner) {
    // A head plate strapped to the beam settles the corner alone; the corrections below are not
    // added to it.
    if (v.strap && v.t_K > 0.1) return y0 + v.t_K / cos_a - p;
    double y = y0;
    // Each correction applies if its part is present. With y0 = 100, an end plate of 20, a slope
    // of 0.1, a column flange of 15, a head plate of 10, no tension plate and a projection of 30,
    // the end lies at 100 - 2 + 1.5 + 10.05 - 30 = 79.55.
    if (cs->Connection_Kind == CONNECTION_END_PLATE && sd->beam_angle) y -= cs->End_Plate.t * tan_a;
    if (v.t_K > 0.1 && v.bolted) y += sd->t_fu_c * tan_a + v.t_K / cos_a;
    if (v.t_z > 0.1) y += v.t_z / cos_a;
    if (v.bolted) y -= p;
    return y;
  }
  if (e1p > 0.001) {
    if (!v.bolted) return y0 - e1p;
    // For a bolted joint the edge distance counts from the level y0 - p + Edge_Eo, not from the
    // beam's top. With p = 30, Edge_Eo = 50 and e1p = 60 the column ends 40 above y0.
    return y0 - p + cs->Edge_Eo - e1p;
  }
  // Without an edge distance the joint does not fix the column's end, so the frame's value for
  // this side applies, or 0 when there is no frame.
  return sd->frame ? sd->frame->Column_Top_Y[sd->index] : 0.0;
}

void Draw_Column(const Section_Values &v, const Joint_Sketch_Section *section) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Joint_Sketch_Side *sd = v.sd;
  // The column pointer is used unchecked, so the caller must have found a column first.
  const Profile_Record &col = sd->column->Profile;
  const double b_c = col.b_fu, t_wc = col.t_w, H = sd->H;
  const double x1 = v.x_c - b_c / 2.0, x2 = v.x_c + b_c / 2.0;
  const double y_top = Column_Top(v, section);

  // Filled without an outline, since the sides are always drawn but the upper edge is not.
  Plot_Sketch_Rectangle(x1, y_top, x2, H, pal.Joint_Web_Color, pal.Joint_Web_Fill, -1, -1);
  Sketch_Plot_Pen_Linetype(sd, 6, 3);
  Plot_Sketch_Line(x1, y_top, x1, H, pal.Joint_Web_Color, 1);
  Plot_Sketch_Line(x2, y_top, x2, H, pal.Joint_Web_Color, 1);
  Sketch_Plot_Pen_Linetype(sd, 2, 0);

  Plot_Sketch_Line(x1, y_top, x1, H, Sketch_Line_Color, 2);
  Plot_Sketch_Line(x2, y_top, x2, H, Sketch_Line_Color, 2);
  // The column gets a closing line where it ends at a known height: under a horizontal beam, at a
  // plain welded joint, or at a given edge distance. Otherwise its top stays open.
  const int top_edge =
      sd->horizontal || (!v.bolted && !T_Joint_Vertical && !v.corner) || v.cs->Edge_E1_Column > 0.1;
  if (top_edge) Plot_Sketch_Line(x1, y_top, x2, y_top, Sketch_Line_Color, 2);

  // The web behind the beam, dashed.
  Plot_Set_Dash(1);
  Sketch_Plot_Pen_Linetype(sd, 6, 3);
  Plot_Sketch_Line(v.x_c - t_wc / 2.0, y_top, v.x_c - t_wc / 2.0, H, pal.Joint_Flange_Color, 1);
  Plot_Sketch_Line(v.x_c + t_wc / 2.0, y_top, v.x_c + t_wc / 2.0, H, pal.Joint_Flange_Color, 1);
  // Dash and pen are plot-wide settings; left on, they would carry over to the plates and welds
  // that follow.
  Plot_Set_Dash(0);
  Sketch_Plot_Pen_Linetype(sd, 2, 0);
}

// Head plate and tension flange plate at the column end of a vertical
// T-joint or a frame corner of variant 1.
void Draw_Column_End_Plates(const Section_Values &v, const Joint_Sketch_Section *section) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Joint_Sketch_Side *sd = v.sd;
  if (sd->horizontal || !(T_Joint_Vertical || v.corner)) return;
  const double cos_a = section->cos_b, tan_a = section->tan_b;
  // At a vertical T-joint the head plate shows whether it is strapped or not; at a corner it shows
  // only when strapped.
  if (v.t_K > 0.1 && (T_Joint_Vertical || v.strap)) {
    double y_K = v.y0;
    // y_K is the plate's underside. A positive end plate overhang lifts it, and without a strap it
    // drops by half the slope across the column flange. With y0 = 100, an overhang of 20, a flange
    // of 16 and a slope of 0.1 it becomes 80.8.
    if (T_Joint_Vertical) {
      const double e_o = v.bolted ? v.cs->End_Plate_Overhang_Top : 0.0;
      if (e_o > 0.0) y_K = v.y0 - e_o;
      if (!v.strap) y_K += 0.5 * sd->t_fu_c * tan_a;
    }
    const double b_co = sd->column->Profile.b_fo;
    Plot_Sketch_Rectangle(v.x_c - b_co / 2.0, y_K - v.t_K / cos_a, v.x_c + b_co / 2.0, y_K,
                          pal.Joint_Flange_Color, pal.Joint_Flange_Fill, 2, Sketch_Line_Color);
  }
  // The tension plate lies level with the beam's upper flange, so it starts at y0 and extends
  // downwards.
  if (v.t_z > 0.1 && (T_Joint_Vertical || !v.bolted))
    Plot_Sketch_Rectangle(v.x_c - v.b_z / 2.0, v.y0, v.x_c + v.b_z / 2.0, v.y0 + v.t_z / cos_a,
                          pal.Joint_Flange_Color, pal.Joint_Flange_Fill, 2, Sketch_Line_Color);
}

void Draw_Intermediate_Plate(const Section_Values &v) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  if (!v.zw) return;
  const double x1 = v.x_c - v.b_zw / 2.0, x2 = v.x_c + v.b_zw / 2.0;
  // The plate starts above the beam by its upper overhang, and its full height counts from there,
  // not from y0.
  const double y1 = v.y0 - v.e_zw_o, y2 = y1 + v.h_zw;
  double x[4] = {x1, x1, x2, x2};
  double y[4] = {y1, y2, y2, y1};
  Plot_Sketch_Polygon(4, x, y, pal.Joint_Insert_Color, pal.Joint_Insert_Fill, -1, -1);
  Plot_Begin_Group();
  Plot_Set_Line_Width_Class(2);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Polyline(4, x, y);
  Plot_End_Group();
  // The dimensions need their own pen; the 0, 2 setting is put back afterwards for the parts drawn
  // next.
  Sketch_Plot_Layer_Pen(v.sd, 2, 0);
  const double xd = x1 - 0.3 * v.c, yd = y2 + 0.6 * v.c;
  Sketch_Plot_Dimension(xd, y1, xd, y2, 0.1, 0);
  Sketch_Plot_Dimension(x1, yd, x2, yd, 0.1, 0);
  Sketch_Plot_Layer_Pen(v.sd, 0, 2);
}

// Welds of a vertical connection (the face stands across the beam).
void Draw_Vertical_Welds(const Section_Values &v, const Joint_Sketch_Section *section) {
  const Joint_Sketch_Side *sd = v.sd;
  const Connection_Side *cs = v.cs;
  const Profile_Record &beam = cs->Beam;
  const int end_plate = cs->Connection_Kind == CONNECTION_END_PLATE;
  const int splice = v.g->Configuration == JOINT_BEAM_SPLICE;
  const int haunch = section->haunch, both = haunch && cs->Haunch_Both_Sides;
  const double a_b = section->alpha_b, a_v = section->alpha_v;
  // The connection's own angle enters the weld angles at a diagonal corner; elsewhere the face is
  // upright and phi stays 0.
  const double phi = Corner_Joint_Diagonal ? cs->Connection_Angle * Pi / 180.0 : 0.0;
  const double x_c = v.x_c, y0 = v.y0, y_h = v.y_h;
  const double e_o = cs->End_Plate_Overhang_Top, e_u = cs->End_Plate_Overhang_Bottom;
  const double b_p = cs->End_Plate.b, e1p = cs->Edge_E1_Column;
  const double t_fv = cs->Haunch_Flange_Thickness, t_wv = cs->Haunch_Web_Thickness;
  // A rolled haunch has a root radius between web and flange, a welded one a fillet leg. Either
  // way the flange welds must stop short of it.
  const double r_v = cs->Haunch_Rolled ? cs->Haunch_Root_Radius : cs->Haunch_Weld * Root_2;
  double r_t = 0.0, r_b = 0.0, r2 = 0.0, r4 = 0.0;
  // r2 and r4 merely receive the other two outputs of the call.
  Get_Profile_Root_Sizes(&beam, &r_t, &r_b, &r2, &r4);
  const double a1 = cs->Weld_Flange_Top.a, a2 = cs->Weld_Web.a, a3 = cs->Weld_Flange_Bottom.a;
  const double l_1 = cs->Weld_Flange_Top.l_w, l_2 = cs->Weld_Web.l_w;
  const double l_3 = cs->Weld_Flange_Bottom.l_w;

  // Default lengths of the flange welds.
  double L_1 = both ? cs->Haunch_Flange_Width : section->b_fo_k, L_3 = section->b_fu_k;
  // A weld cannot be longer than the part it lands on; -1 stands for no limit. End plate comes
  // before intermediate plate, and that before the column flange. A splice, or a haunch on a beam
  // that is not rolled, is not limited by the column.
  double limit = -1.0;
  if (end_plate)
    limit = b_p;
  else if (v.zw)
    limit = v.b_zw;
  else if (!splice && !(haunch && !beam.rolled) && sd->column)
    limit = sd->column->Profile.b_fu;
  if (limit > 0.0) L_1 = std::min(L_1, limit), L_3 = std::min(L_3, limit);
  // A given length wins and is not cut back. A flange of 300 on a plate of 250 gives 250 by
  // default, while an entered 180 stays 180.
  const double w_1 = l_1 >= 0.001 ? l_1 : L_1, w_3 = l_3 >= 0.001 ? l_3 : L_3;

  // Top flange.
  const double t_top = both ? t_fv : section->t_fo;
  if (Weld_Applies(a1, t_top)) {
    // Angle between the flange's upper face and the connection face. theta_1 below is its
    // supplement, since the two faces of one flange share a straight line: a slope of 10 degrees
    // gives 80 above and 100 below.
    double theta = Pi / 2.0 - a_b;
    if (both) theta = Pi / 2.0 + a_v;
    if (Corner_Joint_Diagonal) theta = Pi - a_b - phi;
    const double h = Weld_Height(a1, theta);
    // The upper weld is drawn only where it has room. An upper haunch steeper than 18 degrees, a
    // welded T-joint or corner, or an overhang or edge distance shorter than the weld each rule it
    // out. A weld 7.07 high does not fit an overhang of 5.
    int above = 1;
    if (both && a_v > 0.1 * Pi) above = 0;
    if (!v.bolted && (T_Joint_Vertical || v.corner)) above = 0;
    if (!v.bolted && !Corner_Joint_Diagonal && e1p > 0.1 && h > e1p + 0.001) above = 0;
    if (end_plate && h > e_o + 0.001) above = 0;
    if (v.zw && h > v.e_zw_o + 0.001) above = 0;
    if (above) Weld_Rectangle(x_c - w_1 / 2.0, y0 - h, x_c + w_1 / 2.0, y0);
    double theta_1 = Pi / 2.0 + a_b;
    if (both) theta_1 = Pi / 2.0 - a_v;
    if (Corner_Joint_Diagonal) theta_1 = a_b + phi;
    const double t_f = both ? t_fv / section->cos_v : section->t_fo_k;
    const double h1 = Weld_Height(a1, theta_1);
    const double web_half = both ? t_wv / 2.0 + r_v : section->t_w_k / 2.0 + r_t;
    // A negative overhang means the plate starts below the beam's top. Once it starts below the
    // flange's underside too, there is nothing there to weld to.
    if (!end_plate || e_o > -t_f) Weld_Pair(x_c, w_1, web_half, y0 + t_f, y0 + t_f + h1);
  }

  // Bottom flange.
  const double t_bot = haunch ? t_fv : section->t_fu;
  if (Weld_Applies(a3, t_bot)) {
    // With a haunch the lowest flange is the haunch's, and only its inner side gets a weld in this
    // view.
    if (!haunch) {
      double theta = Pi / 2.0 + a_b;
      if (Corner_Joint_Diagonal) theta = a_b + phi;
      const double h = Weld_Height(a3, theta);
      if (v.zw && h > v.e_zw_u + 0.001)
        Weld_Rectangle(x_c - w_3 / 2.0, y_h - h, x_c + w_3 / 2.0, y_h);
      else if (!(end_plate && h > e_u))
        Weld_Rectangle(x_c - w_3 / 2.0, y_h, x_c + w_3 / 2.0, y_h + h);
    }
    // The inner face opens at 90 degrees less the slope, taken from the haunch when there is one.
    // The weld pair sits on top of the flange, beside web and root.
    double theta = Pi - (Pi / 2.0 + (haunch ? a_v : a_b));
    if (Corner_Joint_Diagonal) theta = Pi - a_b - phi;
    const double h = Weld_Height(a3, theta);
    const double web_half = haunch ? t_wv / 2.0 + r_v : section->t_w_k / 2.0 + r_b;
    const double t_fk = section->t_fu_k;
    if (!end_plate || e_u > -t_fk) Weld_Pair(x_c, w_3, web_half, y_h - t_fk - h, y_h - t_fk);
  }

  // Web: the clear web between the flanges' roots, or to the plate's end.
  if (!Weld_Applies(a2, section->t_w_k)) return;
  const double wide = a2 * Root_2, tw2 = section->t_w_k / 2.0;
  // A plate 440 long that starts 20 above y0 ends 420 below it.
  const double plate_end = cs->End_Plate.l - e_o; // the end plate's reach below y0
  // Draws one fillet on each side of a web between two heights. A given length is centred and
  // never exceeds the clear part: 200 within 20 to 380 runs from 100 to 300. An empty or reversed
  // range draws nothing, and the calls below rely on that.
  auto web_pieces = [&](double half, double y_a, double y_b) {
    if (y_b - y_a <= 0.0) return;
    const double len = l_2 >= 0.001 ? std::min(l_2, y_b - y_a) : y_b - y_a;
    const double y_m = (y_a + y_b) / 2.0;
    Weld_Rectangle(x_c - half - wide, y_m - len / 2.0, x_c - half, y_m + len / 2.0);
    Weld_Rectangle(x_c + half, y_m - len / 2.0, x_c + half + wide, y_m + len / 2.0);
  };
  // A rolled beam keeps its lower flange above the haunch, which parts the web into separate
  // pieces. Otherwise beam and haunch count as one web over the whole cut depth.
  if (haunch && beam.rolled) {
    // The beam's web and the haunch web, each over its own clear part.
    double D = Calc_Member_Vertical_Depth(cs);
    double t_fu = section->t_fu / section->cos_b, r_bb = r_b;
    // When the plate ends inside the beam, the web weld stops at the plate. The lower flange and
    // its root then lie beyond that end and must not be deducted as well.
    if (end_plate && plate_end + 0.1 < D) D = plate_end, t_fu = r_bb = 0.0;
    const double h_v = Calc_Haunch_Depth(cs->Haunch_Length, cs->Beam_Angle, cs->Haunch_Angle);
    const double shift = both ? h_v : 0.0;
    web_pieces(tw2, y0 + shift + section->t_fo_k + r_t, y0 + shift + D - t_fu - r_bb);
    // The weld was checked against the beam's web; the haunch web may be thinner and needs its own
    // check.
    if (a2 > t_wv - 0.001) return;
    if (both && h_v > 0.1) web_pieces(t_wv / 2.0, y0 + t_fv / section->cos_v + r_v, y0 + h_v);
    double y_end = y_h - t_fv / section->cos_v - r_v;
    // If the plate ends inside the beam, D already equals plate_end, so the piece below starts at
    // or under y_end and is dropped as an empty range.
    if (end_plate) y_end = std::min(y_end, y0 + plate_end);
    web_pieces(t_wv / 2.0, y0 + shift + D, y_end);
    return;
  }
  double D = section->h_k, t_fu = section->t_fu_k, r_bb = r_b;
  // As in the rolled case, a plate that ends early replaces the depth and cancels the deductions
  // for flange and root.
  if (end_plate && plate_end + 0.1 < section->h_k) D = plate_end, t_fu = r_bb = 0.0;
  double y_a = y0 + section->t_fo_k + r_t;
  if (both) y_a = y0 + t_fv / section->cos_v + cs->Haunch_Weld * Root_2;
  web_pieces(tw2, y_a, y0 + D - t_fu - r_bb);
}

// Welds of a horizontal connection (the face lies under the beam).
void Draw_Horizontal_Welds(const Section_Values &v, const Joint_Sketch_Section *section) {
  const Joint_Sketch_Side *sd = v.sd;
  const Connection_Side *cs = v.cs;
  const int end_plate = cs->Connection_Kind == CONNECTION_END_PLATE;
  const double a_b = section->alpha_b, a_v = section->alpha_v;
  const double x_c = v.x_c, c = v.c, s = 0.6 * c;
  const double t_p = cs->End_Plate.t;
  // Level of the lower contact face: the beam's underside, or that of the end plate with its
  // thickness cut at the slope.
  const double y_e = v.y_h + (end_plate ? t_p / section->cos_b : 0.0);
  const double b_c = sd->column ? sd->column->Profile.b_fu : section->b_fu_k;
  const double a2 = cs->Weld_Web.a, a3 = cs->Weld_Flange_Bottom.a;
  const double l_3 = cs->Weld_Flange_Bottom.l_w;
  const double t_fv = cs->Haunch_Flange_Thickness, t_wv = cs->Haunch_Web_Thickness;
  const double r_v = cs->Haunch_Rolled ? cs->Haunch_Root_Radius : cs->Haunch_Weld * Root_2;
  double r_t = 0.0, r_b = 0.0, r2 = 0.0, r4 = 0.0;
  Get_Profile_Root_Sizes(&cs->Beam, &r_t, &r_b, &r2, &r4);
  // The dimension line stands clear of the section by half its width plus 0.6 c.
  const double x_dim = x_c + section->W_v / 2.0 + s;

  if (!section->haunch && Weld_Applies(a3, section->t_fu)) {
    // The default width is the narrower of the two parts joined; a given length replaces it
    // without a limit.
    const double w_def =
        end_plate ? std::min(b_c, cs->End_Plate.b) : std::min(section->b_fu_k, b_c);
    const double w = l_3 >= 0.001 ? l_3 : w_def;
    Weld_Rectangle(x_c - w / 2.0, y_e, x_c + w / 2.0, y_e + Weld_Height(a3, Pi / 2.0 + a_b));
  }
  // Weld of the tension plate under the upper flange. Its throat is 0 when there is no plate or a
  // head plate is present, so this step then drops out.
  if (Corner_Joint_Horizontal && !v.bolted && v.a_zf > 0.1) {
    // The flange falls over the column depth less the plate: with h_c = 300, t_z = 20 and a slope
    // of 0.1 the weld starts 28 below y_f.
    const double y_t = v.y_f + (sd->h_c - v.t_z) * section->tan_b;
    const double h = Weld_Height(v.a_zf, Pi / 2.0 + a_b);
    const double w = std::min(v.b_z, section->b_fu_k), half = section->t_w / 2.0 + r_b;
    Weld_Pair(x_c, w, half, y_t, y_t + h);
    Plot_Sketch_Weld_Symbol_Double(x_c - w / 4.0 - half, y_t + h, v.a_zf, 2, c, -1, 1,
                                   Sketch_Line_Color);
  }
  if (section->haunch) {
    const double h_v = Calc_Haunch_Depth(cs->Haunch_Length, cs->Beam_Angle, cs->Haunch_Angle);
    if (Weld_Applies(a3, t_fv)) {
      const double y_v = y_e + h_v - t_fv / section->cos_v;
      // The haunch slopes towards the web side, which narrows the angle to 90 degrees less a_v, so
      // this weld is lower than at a right angle.
      const double h = Weld_Height(a3, Pi / 2.0 - a_v);
      const double w = l_3 >= 0.001 ? l_3 : cs->Haunch_Flange_Width;
      Weld_Pair(x_c, w, t_wv / 2.0 + r_v, y_v - h, y_v);
      Plot_Sketch_Weld_Symbol_Double(x_c - w / 4.0, y_v - h, a3, 1, c, -1, 1, Sketch_Line_Color);
    }
    if (Weld_Applies(a2, t_wv)) {
      const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
      Plot_Sketch_Fillet_Weld(x_c - t_wv / 2.0, y_e, a2 * Root_2, 2, pal.Joint_Weld_Color, 1,
                              Sketch_Line_Color);
      Plot_Sketch_Fillet_Weld(x_c + t_wv / 2.0, y_e, a2 * Root_2, 3, pal.Joint_Weld_Color, 1,
                              Sketch_Line_Color);
      Plot_Sketch_Weld_Symbol_Double(x_c + t_wv / 2.0, y_e, a2, 3, c, -1, 1, Sketch_Line_Color);
    }
    Plot_Set_Line_Width_Class(1);
    Sketch_Plot_Layer_Pen(sd, 2, 0);
    Sketch_Plot_Dimension(x_dim, y_e, x_dim, y_e + h_v, 0.1, 0);
    Sketch_Plot_Layer_Pen(sd, 1, 1);
  }
  if (end_plate) {
    Plot_Set_Line_Width_Class(1);
    Sketch_Plot_Layer_Pen(sd, 2, 0);
    // This dimension shares its line with the haunch depth and both meet at y_e, so the last
    // argument depends on whether the haunch dimension is there.
    Sketch_Plot_Dimension(x_dim, y_e - t_p / section->cos_b, x_dim, y_e, 0.1,
                          section->haunch ? 0 : 2);
    Sketch_Plot_Layer_Pen(sd, 1, 1);
  }
}

void Draw_Welds(const Section_Values &v, const Joint_Sketch_Section *section) {
  const Connection_Side *cs = v.cs;
  const int kind = cs->Connection_Kind;
  // Only end-plate and welded connections have beam end welds in this view.
  if (kind != CONNECTION_END_PLATE && kind != CONNECTION_WELDED) return;
  if (kind == CONNECTION_WELDED) {
    // A welded splice without an intermediate plate has no plate face to show welds on. The next
    // line also leaves out a haunch on a beam that is not rolled, unless there is such a plate or
    // a horizontal corner.
    if (v.g->Configuration == JOINT_BEAM_SPLICE && !v.zw) return;
    if (section->haunch && !cs->Beam.rolled && !v.zw && !Corner_Joint_Horizontal) return;
  }
  Sketch_Plot_Layer_Pen(v.sd, 1, 1);
  // The two routines assume a different contact face, upright or under the beam, so the side's
  // orientation selects one.
  if (v.sd->horizontal)
    Draw_Horizontal_Welds(v, section);
  else
    Draw_Vertical_Welds(v, section);
  Set_Sketch_Color(Sketch_Line_Color);
  Sketch_Plot_Layer_Pen(v.sd, 0, 2);
}

} // namespace

// Entry point for the column half of the view. It gathers the shared values, then draws title,
// column, end plates, intermediate plate, welds and details in that order, so that welds come
// after the parts they join. A missing section, setup, side or geometry ends it with nothing
// drawn.
void Draw_Section_Column_Plates(Joint_Sketch_Section *section) {
  if (!section || !section->setup || !section->setup->side || !section->setup->geometry) return;
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  Section_Values v = Section_Values();
  const Joint_Sketch_Side *sd = section->setup;
  v.sd = sd;
  v.cs = sd->side;
  v.g = sd->geometry;
  v.x_c = section->x_c;
  v.y0 = section->y0;
  v.y_h = v.y0 + section->h_k;
  v.y_f = v.y0 + section->t_fo_k;
  v.c = sd->c;
  v.bolted = v.cs->Connection_Kind != CONNECTION_WELDED;
  // Both the flag and the pointer must hold, because the drawing routines read the column's
  // profile without a further check.
  const int has_column = sd->has_column && sd->column;
  v.corner = has_column && Sketch_Vertical_Corner(sd);
  v.t_K = v.g->Head_Plate_Thickness > 0.1 ? v.g->Head_Plate_Thickness : 0.0;
  v.strap = v.g->Tension_Strap;
  if (has_column && sd->tension_plate_present) {
    v.t_z = sd->tension_plate.t;
    v.b_z = sd->tension_plate.b;
    v.a_zf = sd->a_1f;
  }
  // A head plate always cancels the tension plate's weld. The tension plate itself goes only when
  // the head plate is effective or strapped. This must run after the block above, which sets these
  // values.
  if (v.t_K > 0.1) {
    if (v.g->Head_Plate_Effective || v.strap) v.t_z = v.b_z = 0.0;
    v.a_zf = 0.0;
  }
  const Plate_Record &zw = v.g->Intermediate_Plate;
  // An intermediate plate belongs to a welded splice or a welded diagonal corner; elsewhere a
  // stored plate is ignored.
  v.zw = (v.g->Configuration == JOINT_BEAM_SPLICE || Corner_Joint_Diagonal) &&
         v.cs->Connection_Kind == CONNECTION_WELDED && zw.t > 0.1;
  if (v.zw) {
    v.t_zw = zw.t;
    v.b_zw = zw.b;
    v.e_zw_o = v.g->Intermediate_Overhang_Top;
    v.e_zw_u = v.g->Intermediate_Overhang_Bottom;
    // Without a given length the plate covers the cut and both overhangs: 20 + 400 + 20 = 440.
    v.h_zw = zw.l > 0.1 ? zw.l : v.e_zw_o + section->h_k + v.e_zw_u;
  }

  // 1. Title.
  Sketch_Plot_Layer_Pen(sd, 0, 2);
  if (has_column) {
    // The second section name is used just for the left side of a joint with two sides; a single
    // side is A-A whichever it is.
    const int b_b = section->index == SIDE_LEFT && v.g->Sides == SIDES_BOTH;
    Plot_Begin_Group();
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Text_Aligned(v.x_c, -0.4 * v.c, 0, 4, "%s", b_b ? "Schnitt B-B" : "Schnitt A-A");
    Plot_End_Group();
  }

  // 2.-5. Column, plates at its end, intermediate plate, horizontal corner.
  if (has_column && !Corner_Joint_Diagonal) {
    Draw_Column(v, section);
    Draw_Column_End_Plates(v, section);
  }
  Draw_Intermediate_Plate(v);
  if (has_column && Corner_Joint_Horizontal && !v.bolted && v.b_z > 0.1)
    Plot_Sketch_Rectangle(v.x_c - v.b_z / 2.0, sd->H, v.x_c + v.b_z / 2.0, v.y_h,
                          pal.Joint_Web_Color, pal.Joint_Flange_Fill, 2, Sketch_Line_Color);

  // 6. Welds of the beam end.
  Draw_Welds(v, section);

  // 7. The details drawn into the view.
  const int kind = v.cs->Connection_Kind;
  const int side = section->index;
  // The end plate of a horizontal connection is drawn with its bolts by Draw_Section_Beam, so no
  // detail is added here.
  if (kind == CONNECTION_END_PLATE && !sd->horizontal) {
    // The plot file is passed on only while the frame reports it open; otherwise the detail gets a
    // null pointer.
    FILE *plot = sd->frame && sd->frame->plot_file_open ? Plot_View_File : nullptr;
    Draw_Detail_Sections(pal.Joint_Insert_Color, pal.Joint_Insert_Fill, v.g, v.x_c, v.y0, v.c, side,
                         nullptr, DETAIL_VIEW_1, plot);
  } else if (kind == CONNECTION_FLANGE_ANGLES) {
    // The angle detail is drawn twice, at the top of the cut and at its lower edge, where the
    // extra flag marks the lower flange.
    Draw_Flange_Angle_Detail(pal.Joint_Insert_Color, pal.Joint_Insert_Fill, v.g, v.x_c, v.y0, v.c,
                             side, nullptr, FLANGE_ANGLE_VIEW_2);
    Draw_Flange_Angle_Detail(pal.Joint_Insert_Color, pal.Joint_Insert_Fill, v.g, v.x_c, v.y_h, v.c,
                             side, nullptr, FLANGE_ANGLE_VIEW_2 | FLANGE_ANGLE_LOWER_FLANGE);
  }
}
