// Cover plates and flange angles in the elevation.

#include <algorithm>
#include <cstring>

#include "material/bolt.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/cover_plate_check.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Pos and Neg split a signed face step v into its two one-sided parts, so Pos(v) + Neg(v) = v. A
// step of 3 gives 3 and 0, a step of -3 gives 0 and -3, and thus only the beam that stands back
// gets the packing gap.
double Pos(double v) {
  return std::max(v, 0.0);
}
double Neg(double v) {
  return std::min(v, 0.0);
}

// An absent set yields 0 whatever its plate record still holds. The drawing code tests these
// thicknesses against 0.001 to decide whether a plate exists.
double Outer_Thickness(const Cover_Plate_Set &set) {
  return set.Present ? set.Outer_Plate.t : 0.0;
}
double Inner_Thickness(const Cover_Plate_Set &set) {
  return set.Present && set.Inner_Plates ? set.Inner_Plate.t : 0.0;
}
double Half_Length(const Cover_Plate_Set &set) {
  return set.Present ? set.Outer_Plate.l / 2.0 : 0.0;
}

void Plot_Cover_Plate(double x1, double y1, double x2, double y2) {
  Plot_Sketch_Rectangle(x1, y1, x2, y2, Joint_Sketch_Palette.Joint_Insert_Color,
                        Joint_Sketch_Palette.Joint_Insert_Fill, 1, Sketch_Line_Color);
}

// A bolt of a flange plate seen from the side, vertical axis from y1 to y2.
void Plot_Cover_Bolt_Side(const Bolt_Record &b, double x, double y1, double y2) {
  // The washer at the nut end is always drawn, the one under the head only when the bolt has
  // exactly two.
  const double nut_washer = b.t_p, head_washer = b.Washers == 2 ? b.t_p : 0.0;
  Plot_Sketch_Bolt_Elevation(x, y1, x, y2, b.d / 2.0, b.e / 2.0, b.t_k, b.t_m, head_washer,
                             nut_washer, b.d_p / 2.0, 1, Joint_Sketch_Palette.Joint_Bolt_Color,
                             Joint_Sketch_Palette.Joint_Bolt_Fill, 1);
}

// The rows of one flange-plate group: x0 the first row, step +1 or -1 along x.
void Plot_Flange_Group_Bolts(const Cover_Plate_Bolt_Group &g, double x0, double step, double y1,
                             double y2) {
  // In the elevation the n_2 bolts of a row lie behind one another, so one bolt per n_1 is drawn.
  // A group with n_2 = 0 has no bolts at all and must not leave a row.
  if (g.n_2 <= 0) return;
  for (int j = 0; j < g.n_1; j++) Plot_Cover_Bolt_Side(g.Bolt, x0 + step * j * g.p1, y1, y2);
}

// The web-plate bolts of one group in plan.
void Plot_Web_Group_Bolts(const Cover_Plate_Bolt_Group &g, double x0, double step, double y_top) {
  // Rows start at x0 and run along x by p1, while lines start e2 below the plate's upper edge
  // y_top and run down by p2. With x0 = 100, step = -1 and p1 = 70 the rows lie at 100, 30 and so
  // on. The hole is drawn with its clearance, as (d + Delta_d) / 2.
  const Bolt_Record &b = g.Bolt;
  for (int k = 0; k < g.n_2; k++)
    for (int j = 0; j < g.n_1; j++)
      Plot_Sketch_Bolt_Plan(x0 + step * j * g.p1, y_top + g.e2 + k * g.p2, (b.d + b.Delta_d) / 2.0,
                            b.e / 2.0, b.d_p / 2.0, Joint_Sketch_Palette.Joint_Bolt_Color,
                            Joint_Sketch_Palette.Joint_Bolt_Fill, Sketch_Line_Color, 1);
}

// Size text, class and "(HV)" of a bolt appended to text (room size).
void Append_Bolt_Designation(char *text, size_t size, const Bolt_Record &bolt) {
  char piece[64];
  size_t used = strlen(text);
  snprintf(piece, sizeof piece, "%s", Get_Bolt_Size_Text(bolt.Size_Index));
  snprintf(text + used, size - used, "%s", piece);
  // A bolt with its own strengths has no class to name, so only the size text is appended.
  if (bolt.Own_Strengths) return;
  used = strlen(text);
  // The comma is set only if something precedes it. A size text M20 and a class text 10.9 on a
  // preloaded bolt give "M20,10.9(HV)" in an empty buffer.
  snprintf(piece, sizeof piece, "%s%s%s", used ? "," : "", Get_Bolt_Class_Text(bolt.Class_Index),
           bolt.Preloaded ? "(HV)" : "");
  snprintf(text + used, size - used, "%s", piece);
}

// Needs the values that Calc_Sketch_Cover_Values left in side->cover. Heights run downwards from
// y_O, which is the upper face of the top outer plate if there is one. Each of web, top flange and
// bottom flange draws its plates first and then the bolts over them.
void Draw_Cover_Plates(Joint_Sketch_Side *side) {
  const Joint_Geometry_Block &g = *side->geometry;
  Sketch_Cover_Values &v = side->cover;
  const double x_F = side->x_F, y_O = side->y_O;
  // Level of the left beam's top edge below y_O.
  const double top_shift = v.t_o_top > 0.001 ? v.t_o_top + Pos(v.d1_top) : v.delta_p;
  const double gap = g.Beam_Gap;
  // Without a flange plate, a contact piece filling the beam gap is drawn instead, but only for a
  // gap wide enough to show.
  const int contact = g.Contact_Compression && gap > 0.1;

  // Web plate with its bolts in plan.
  v.y_W = v.y_W0 + y_O + top_shift;
  if (Outer_Thickness(g.Cover_Web) > 0.001) {
    const double y_top = v.y_W - v.beta_web;
    Plot_Cover_Plate(x_F - v.lambda_web, y_top, x_F + v.lambda_web, v.y_W + v.beta_web);
    Sketch_Plot_Layer_Pen(side, 1, 1);
    // The bolts come from the filtered copy, in which a group that does not fit has zero counts
    // and so draws nothing. The plates themselves are still taken from the original set.
    const Cover_Plate_Set web = Sketch_Cover_Plate_Set(g, g.Cover_Web, COVER_PLATE_WEB);
    Plot_Web_Group_Bolts(web.Right_Bolts, x_F + v.lambda_web - web.Right_Bolts.e1, -1.0, y_top);
    Plot_Web_Group_Bolts(web.Left_Bolts, x_F - v.lambda_web + web.Left_Bolts.e1, 1.0, y_top);
    Sketch_Plot_Layer_Pen(side, 0, 2);
  }

  // Top flange.
  if (v.t_o_top > 0.001) {
    Plot_Cover_Plate(x_F - v.lambda_top, y_O, x_F + v.lambda_top, y_O + v.t_o_top);
    if (v.t_i_top > 0.001) {
      // The inner plate lies against the lower of the two flange undersides: L's underside plus
      // the positive part of d2_top.
      const double y_i = y_O + v.t_o_top + Pos(v.d1_top) + v.t_fo_L + Pos(v.d2_top);
      Plot_Cover_Plate(x_F - v.lambda_top, y_i, x_F + v.lambda_top, y_i + v.t_i_top);
    }
  } else if (contact) {
    Plot_Cover_Plate(x_F - gap / 2.0, y_O, x_F + gap / 2.0,
                     y_O + std::max(v.delta_p + v.t_fo_L, v.t_fo_R));
  }
  if (g.Cover_Top.Present) {
    Sketch_Plot_Layer_Pen(side, 1, 1);
    const Cover_Plate_Set top = Sketch_Cover_Plate_Set(g, g.Cover_Top, COVER_PLATE_TOP_FLANGE);
    const Cover_Plate_Bolt_Group &r = top.Right_Bolts, &l = top.Left_Bolts;
    // The right group passes through beam L and the left one through R, yet with an inner plate
    // both end at its underside. For d1_top = 2, t_fo_L = 10, t_fo_R = 15 and d2_top = 3 the
    // packing and flange add up to 2 + 10 + 3 = 15 here and 0 + 15 + 0 = 15 for the left group.
    // Without inner plates d2_top and t_i_top are 0 and each group ends at its own flange.
    Plot_Flange_Group_Bolts(r, x_F + v.lambda_top - r.e1, -1.0, y_O,
                            y_O + v.t_o_top + Pos(v.d1_top) + v.t_fo_L + Pos(v.d2_top) + v.t_i_top);
    Plot_Flange_Group_Bolts(l, x_F - v.lambda_top + l.e1, 1.0, y_O,
                            y_O + v.t_o_top + v.t_i_top - Neg(v.d1_top) - Neg(v.d2_top) + v.t_fo_R);
    Sketch_Plot_Layer_Pen(side, 0, 2);
  }

  // Bottom flange, from the left beam's lower edge.
  const double y_bot = y_O + v.h_L + top_shift;
  // The outer plate lies below the deeper of the two lower edges, as a positive d1_bot means that
  // R reaches further down than L.
  const double y_outer = y_bot + Pos(v.d1_bot) + v.t_o_bot;
  if (v.t_o_bot > 0.001) {
    Plot_Cover_Plate(x_F - v.lambda_bot, y_bot + Pos(v.d1_bot), x_F + v.lambda_bot, y_outer);
    if (v.t_i_bot > 0.001) {
      const double y_i = y_bot - Pos(v.d2_bot) - v.t_fu_L;
      Plot_Cover_Plate(x_F - v.lambda_bot, y_i - v.t_i_bot, x_F + v.lambda_bot, y_i);
    }
  } else if (contact) {
    // Lower edges of both beams, measured from below the top outer plate; the beam whose top edge
    // lies lower is pushed down by the step. The piece spans from the deeper lower edge up to the
    // higher flange inner face. With h_R = 300, h_L = 290, d1_top = 5 and flanges of 10 it runs
    // from 300 to 285.
    const double right = v.h_R + Pos(-v.d1_top), left = v.h_L + Pos(v.d1_top);
    Plot_Cover_Plate(x_F - gap / 2.0, y_O + v.t_o_top + std::max(right, left), x_F + gap / 2.0,
                     y_O + v.t_o_top + std::min(right - v.t_fu_R, left - v.t_fu_L));
  }
  if (g.Cover_Bottom.Present) {
    Sketch_Plot_Layer_Pen(side, 1, 1);
    const Cover_Plate_Set bottom =
        Sketch_Cover_Plate_Set(g, g.Cover_Bottom, COVER_PLATE_BOTTOM_FLANGE);
    const Cover_Plate_Bolt_Group &r = bottom.Right_Bolts, &l = bottom.Left_Bolts;
    Plot_Flange_Group_Bolts(r, x_F + v.lambda_bot - r.e1, -1.0,
                            y_bot - v.t_i_bot - Pos(v.d2_bot) - v.t_fu_L, y_outer);
    // Pos(d1_bot) + Neg(d1_bot) is the whole signed step, which leads from L's lower edge to R's.
    // From there the bolt goes up through R's flange, any gap to the inner plate and that plate.
    Plot_Flange_Group_Bolts(
        l, x_F - v.lambda_bot + l.e1, 1.0,
        y_bot + Pos(v.d1_bot) + Neg(v.d1_bot) + Neg(v.d2_bot) - v.t_i_bot - v.t_fu_R, y_outer);
    Sketch_Plot_Layer_Pen(side, 0, 2);
  }
}

// Draws the upper angle at y_O and the lower one at y_U, then their labels. The factor s mirrors
// offsets along x to the side's direction, and c scales the leader lines and text offsets.
void Draw_Flange_Angles(Joint_Sketch_Side *side) {
  const Connection_Side &cs = *side->side;
  const Profile_Record &angle = cs.Angle;
  const double x_F = side->x_F, y_O = side->y_O, y_U = side->y_U, c = side->c, s = side->s;
  const double l_1 = angle.h, t_1 = angle.t_w, l_2 = angle.b_fo, t_2 = angle.t_fo;
  const double k = cs.Bolt.t_k;
  const int insert = Joint_Sketch_Palette.Joint_Insert_Color;
  const int insert_fill = Joint_Sketch_Palette.Joint_Insert_Fill;

  Draw_Flange_Angle_Detail(insert, insert_fill, side->geometry, x_F, y_O, c, side->index, nullptr,
                           FLANGE_ANGLE_VIEW_1);
  if (angle.profile_class == PROFILE_CLASS_CATALOGUE) {
    // Trimming changes the string in place, so it works on a copy and the const profile keeps its
    // name.
    char name[sizeof angle.name];
    snprintf(name, sizeof name, "%s", angle.name);
    Trim_Blanks(name);
    Set_Sketch_Color(Sketch_Line_Color);
    // The name is data: it goes through "%s", never as the format.
    Plot_Text_Aligned((2.0 * k + t_1) * s + x_F, y_O - t_2 - 2.0 * k, 2, s > 0 ? 3 : 1, "%s", name);
  }
  Draw_Flange_Angle_Detail(insert, insert_fill, side->geometry, x_F, y_U, c, side->index, nullptr,
                           FLANGE_ANGLE_VIEW_1 | FLANGE_ANGLE_LOWER_FLANGE);

  if (side->selector != 2) {
    const double px = x_F + t_2 * s, py = y_O - l_2;
    Plot_Sketch_Line(px, py, px + 0.3 * c * s, py - 0.6 * c, Sketch_Line_Color, 1);
    Set_Sketch_Color(Sketch_Line_Color);
    // To the left the text starts further out, 1.7 c from the corner, because it runs back towards
    // the leader line.
    if (s < 0)
      Plot_Text(px - 1.7 * c, py - 0.5 * c, "Schenkel 2");
    else
      Plot_Text(px + 0.3 * c, py - 0.7 * c, "Schenkel 2");
    const double qx = x_F + l_1 * s, qy = y_O - t_1;
    Plot_Sketch_Line(qx, qy, qx + 0.3 * c * s, qy - 0.6 * c, Sketch_Line_Color, 1);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Text_Right_Middle(qx + 0.3 * c * s, qy - 0.7 * c, "Schenkel 1");
  }

  // With uniform bolts the designations are left out here; a side without a model still gets them.
  if (side->model && side->model->Uniform_Bolts) return;
  char text[160] = "";
  Append_Bolt_Designation(text, sizeof text, cs.Bolt);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Text_Aligned(x_F + (t_2 + cs.Bolt.t_p + k) * s, y_U + l_2, 2, 3, "%s", text);
  if (cs.Flange_Rows >= 1) {
    // The append function continues at the end of the string, so the buffer must be emptied or the
    // second label would repeat the first.
    text[0] = '\0';
    Append_Bolt_Designation(text, sizeof text, cs.Flange_Bolt);
    Plot_Text_Aligned(x_F + l_1 * s, y_U + t_2, 0, s > 0 ? 3 : 1, "%s", text);
  }
}

} // namespace

// Returns a copy so that dropping bolts for the drawing never alters the model. Each group is
// judged by itself: one that fails the fit gets zero rows and lines, while the other stays.
Cover_Plate_Set Sketch_Cover_Plate_Set(const Joint_Geometry_Block &g, const Cover_Plate_Set &set,
                                       int position) {
  Cover_Plate_Set drawn;
  Copy_Cover_Plate_Set(&set, &drawn);
  const int spacing = g.Check_Bolt_Spacing > BOLT_SPACING_OFF;
  for (Cover_Plate_Bolt_Group *group : {&drawn.Left_Bolts, &drawn.Right_Bolts})
    if (!Cover_Plate_Pattern_Fits(&set, group, position, g.Beam_Gap, spacing))
      group->n_1 = group->n_2 = 0;
  return drawn;
}

void Calc_Sketch_Cover_Values(Joint_Sketch_Side *side) {
  // The reset comes before the early return, so a side that is no cover plate splice keeps no
  // values from an earlier calculation.
  side->cover = Sketch_Cover_Values();
  if (!side->geometry || !Is_Cover_Plate_Splice(side->geometry)) return;
  const Joint_Geometry_Block &g = *side->geometry;
  Sketch_Cover_Values &v = side->cover;
  // R: the beam of side 0 (left of the joint line in the elevation, its axis
  // is the reference), L: the beam of side 1.
  const Profile_Record &r = g.Side[SIDE_RIGHT].Beam, &l = g.Side[SIDE_LEFT].Beam;
  // The right-side beam's axis lies dz below the reference axis.
  const double dz = Calc_Splice_Axis_Offset(&g);

  v.t_o_top = Outer_Thickness(g.Cover_Top);
  v.t_o_bot = Outer_Thickness(g.Cover_Bottom);
  v.t_i_top = Inner_Thickness(g.Cover_Top);
  v.t_i_bot = Inner_Thickness(g.Cover_Bottom);
  v.h_R = r.h, v.h_L = l.h;
  v.t_fo_R = r.t_fo, v.t_fu_R = r.t_fu, v.t_fo_L = l.t_fo, v.t_fu_L = l.t_fu;
  v.z_L = l.z_s;
  // Steps of the faces (positive: the face of L lies lower), as the check
  // of the plate widths derives them.
  v.delta_p = Calc_Splice_Top_Edge_Step(&g);
  // The steps stay at their defaults when the plate they belong to is absent. delta_p is set in
  // either case, since it places beam L when there is no top outer plate.
  if (g.Cover_Top.Present) {
    v.d1_top = v.delta_p;
    // Inner face of R's top flange minus that of L's, so a positive value means that R's face lies
    // lower and L needs the packing.
    if (g.Cover_Top.Inner_Plates) v.d2_top = (r.t_fo - l.t_fo) + l.z_s - dz - r.z_s;
  }
  if (g.Cover_Bottom.Present) {
    // Lower edge of R minus that of L. For the inner faces d2_bot is taken the other way round, L
    // minus R, so that a positive value again means a gap at R.
    v.d1_bot = (r.h - r.z_s) - (l.h - l.z_s) - dz;
    if (g.Cover_Bottom.Inner_Plates)
      v.d2_bot = (l.h - l.z_s - l.t_fu) + dz - (r.h - r.z_s - r.t_fu);
  }
  v.lambda_top = Half_Length(g.Cover_Top);
  v.lambda_web = Half_Length(g.Cover_Web);
  v.lambda_bot = Half_Length(g.Cover_Bottom);
  v.beta_web = g.Cover_Web.Present ? g.Cover_Web.Outer_Plate.b / 2.0 : 0.0;
  // The web plates' centre lies Web_Cover_Offset below the reference axis.
  const double centre = Calc_Web_Cover_Offset(&g);
  // Distance of the web plates' centre below L's top edge, which itself lies z_s above L's axis.
  // With centre = 0, dz = 10 and z_s = 150 it is 140.
  v.y_W0 = centre - dz + l.z_s;
  const double top_shift = v.t_o_top > 0.001 ? v.t_o_top + Pos(v.d1_top) : v.delta_p;
  // Depends on y_O, so the side's level must be set beforehand; Draw_Cover_Plates forms y_W anew
  // from y_W0 with the same shift.
  v.y_W = v.y_W0 + side->y_O + top_shift;
}

void Draw_Sketch_Cover_Plates_And_Angles(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  // The splice test matches the one in Calc_Sketch_Cover_Values, so cover plates are not drawn
  // from values that were merely reset. Other connection kinds draw nothing here.
  if (side->connection_kind == CONNECTION_COVER_PLATES && Is_Cover_Plate_Splice(side->geometry))
    Draw_Cover_Plates(side);
  else if (side->connection_kind == CONNECTION_FLANGE_ANGLES)
    Draw_Flange_Angles(side);
}
