// The section pass of the joint sketch: which sides get a section view,
// their per-side values and the cross-sections of a cover-plate splice.

#include <algorithm>
#include <cmath>

#include "material/bolt.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// t_d at the mitre of a diagonal frame corner: the end plate, or half the
// intermediate plate of a welded side.
double Mitre_Plate(const Joint_Geometry_Block *g, const Connection_Side &cs) {
  if (cs.Connection_Kind == CONNECTION_END_PLATE) return cs.End_Plate.t;
  // Half the plate belongs to each of the two members meeting at the mitre, so t = 20 gives 10. At
  // 0.1 or less the plate counts as absent.
  if (cs.Connection_Kind == CONNECTION_WELDED && g->Intermediate_Plate.t > 0.1)
    return g->Intermediate_Plate.t / 2.0;
  // Other connections have no plate in the mitre; with 0 here and in Mitre_Overhang the section of
  // a diagonal corner starts at y0 = 0.
  return 0.0;
}

// The upper projection of the plate at the mitre.
double Mitre_Overhang(const Joint_Geometry_Block *g, const Connection_Side &cs) {
  if (cs.Connection_Kind == CONNECTION_END_PLATE) return cs.End_Plate_Overhang_Top;
  if (cs.Connection_Kind == CONNECTION_WELDED && g->Intermediate_Plate.t > 0.1)
    return g->Intermediate_Overhang_Top;
  return 0.0;
}

// Both a type and a real height are required. A record that fails either test makes
// Setup_Sketch_Section fall back to the values of the side.
int Cut_Profile_Valid(const Profile_Record &p) {
  return p.type != PROFILE_TYPE_NONE && p.h > 0.001;
}

// The section view of one drawn side.
void Draw_Side_Section(Joint_Sketch_Section *section) {
  // A cover-plate splice has its own complete drawing, so none of the general steps below run for
  // it.
  if (Cover_Plate_Splice) {
    Draw_Sketch_Cover_Plate_Sections(section);
    return;
  }
  Draw_Section_Column_Plates(section);
  Draw_Section_Beam(section);
  Draw_Section_Dimensions(section);
}

} // namespace

// Collects what the section view needs from the side and the model. The side must have gone
// through Setup_Joint_Sketch_Side, and for a diagonal corner the cut profile must already be
// replaced, because its dimensions are copied here. With a null argument, or a side lacking its
// connection or geometry, the section is left as it was.
void Setup_Sketch_Section(Joint_Sketch_Side *side, Joint_Sketch_Section *section) {
  if (!side || !section || !side->side || !side->geometry) return;
  *section = Joint_Sketch_Section();
  const Joint_Geometry_Block *g = side->geometry;
  const Connection_Side &cs = *side->side;
  const Joint_Sketch_Frame *f = side->frame;
  // The section keeps a pointer to the side and not a copy, so the side must live as long as the
  // section is used.
  section->setup = side;
  section->index = side->index;

  // The cut profile as the model holds it now (replaced for a diagonal
  // corner by the pass), else the set-up's values.
  if (Cut_Profile_Valid(cs.Connection_Section)) {
    // Fields ending in _k describe the profile as cut, the ones without it the beam itself. They
    // differ at a mitre, where height and flange thicknesses are stretched.
    const Profile_Record &k = cs.Connection_Section;
    section->h_k = k.h;
    section->b_fo_k = k.b_fo;
    section->b_fu_k = k.b_fu;
    section->t_fo_k = k.t_fo;
    section->t_fu_k = k.t_fu;
    section->t_w_k = k.t_w;
  } else {
    section->h_k = side->h_ges;
    section->b_fo_k = side->b_fo;
    section->b_fu_k = side->b_fu;
    section->t_fo_k = side->t_fo;
    section->t_fu_k = side->t_fu;
    section->t_w_k = side->t_w;
  }
  const Profile_Record &p = cs.Beam;
  section->h = p.h;
  section->b_fo = p.b_fo;
  section->b_fu = p.b_fu;
  section->t_w = p.t_w;
  section->t_fo = p.t_fo;
  section->t_fu = p.t_fu;
  section->profile_type = p.type;

  section->alpha_b = side->alpha_b;
  section->cos_b = side->cos_b;
  section->tan_b = side->tan_b;
  section->alpha_v = side->alpha_v;
  section->cos_v = side->cos_v;
  section->tan_v = side->tan_v;
  section->cut_angle = cs.Axis_Angle;
  section->connection_kind = cs.Connection_Kind;
  section->haunch = side->haunch;
  // This applies to a welded side of a vertical frame corner whose beam is spliced with an end
  // plate further out; the second bolt group then describes that splice.
  section->end_plate_in_beam = g->Configuration == JOINT_FRAME_CORNER &&
                               g->Variant == VARIANT_VERTICAL &&
                               cs.Connection_Kind == CONNECTION_WELDED && cs.Splice_End_Plate;

  // Group 0: the connection's rows; group 1: the rows at the beam flange of
  // flange angles, or the two rows of an end-plate splice in the beam.
  const int n = std::max(0, std::min<int>(cs.Row_Count, JOINT_MAX_ROWS));
  // The count is clamped to 0..JOINT_MAX_ROWS to keep the writes below inside the arrays. n rows
  // have n - 1 spacings, so 4 rows fill entries 0 to 2, and 0 or 1 row fills none.
  section->row_count[0] = n;
  for (int r = 0; r + 1 < n; ++r) section->row_spacing[0][r] = cs.Row_Spacing[r];
  if (cs.Connection_Kind == CONNECTION_FLANGE_ANGLES) {
    const int m = std::max(0, std::min<int>(cs.Flange_Rows, JOINT_MAX_ROWS));
    section->row_count[1] = m;
    // Rows on the beam flange share one pitch, which is repeated here so that both groups can be
    // read the same way.
    for (int r = 0; r + 1 < m; ++r) section->row_spacing[1][r] = cs.Flange_Row_Spacing;
  } else if (section->end_plate_in_beam) {
    section->row_count[1] = 2;
    section->row_spacing[1][0] = cs.Splice_Spacing;
  }

  section->y0 = side->y_O;
  if (Corner_Joint_Diagonal && !Mitre_Degenerate(cs)) {
    // Moves the start of the view by the share of the plate thickness that falls along the cut. A
    // plate of 20 at 45 degrees gives r = 20; with an overhang of 30, y0 becomes 50. The
    // degenerate test comes first because the mitre angle is used as a divisor through its
    // tangent.
    const double r = Mitre_Plate(g, cs) / tan(Mitre_Angle(cs));
    section->y0 = Mitre_Overhang(g, cs) + r;
    section->lower_reduction = r;
  }
  section->W_v = f ? f->View_Width[side->index] : 0.0;
  const double x = f ? f->Section_X[side->index] : 0.0;
  // Section_X is the edge nearest the elevation, and the view extends outwards from it. On the
  // right, x = 500 and W_v = 200 give the centre 600; on the left, x = -300 gives -400. Without a
  // frame, both width and centre are 0.
  section->x_c = side->index == SIDE_RIGHT ? x + section->W_v / 2.0 : x - section->W_v / 2.0;
}

// Goes through the sides, decides which get a view, and for each builds the side, then the
// section, then draws. At a diagonal corner it overwrites Connection_Section in the model with the
// stretched beam profile and leaves it so on return; Restore_Joint_Sketch_Cut_Profiles must be
// called afterwards to put the original back.
void Draw_Sketch_Section_Pass(Joint_Sketch_Frame *frame) {
  if (!frame || !frame->model) return;
  Joint_Model *model = frame->model;
  const Joint_Geometry_Block *g = frame->geometry ? frame->geometry : &model->Geometry;
  for (int i = 0; i < SIDE_COUNT; ++i) {
    // A side is present unless the joint consists of the other side alone, so SIDES_BOTH satisfies
    // both tests.
    const int present = i == SIDE_RIGHT ? g->Sides != SIDES_LEFT : g->Sides != SIDES_RIGHT;
    if (!present) {
      if (i == SIDE_LEFT) return; // the sketch is closed at once
      continue;
    }
    // The selector matters only for two-sided joints: 2 shows both views, otherwise it has to
    // equal the side's index. A one-sided joint is drawn whatever the selector says.
    if (g->Sides == SIDES_BOTH && !(frame->side_selector == 2 || frame->side_selector == i))
      continue;
    Joint_Sketch_Side side = Joint_Sketch_Side();
    Setup_Joint_Sketch_Side(frame, i, &side);
    Connection_Side &cs = model->Geometry.Side[i];
    if (Corner_Joint_Diagonal) {
      // Leave the side's view out when the mitre has no cut.
      if (Mitre_Degenerate(cs)) continue;
      // The original is saved once. Without the flag, a second pass before the restore would save
      // the stretched profile over it and the original would be lost.
      if (!frame->Cut_Profile_Replaced[i]) {
        Copy_Profile_Record(&cs.Connection_Section, &frame->Saved_Cut_Profile[i]);
        frame->Cut_Profile_Replaced[i] = 1;
      }
      // cos(90° - angle) is the sine of the mitre angle, the factor by which a slanting cut
      // lengthens what it crosses. At 45 degrees d is 0.707, so h = 300 becomes about 424 and a
      // flange of 10 about 14.1. Widths and web thickness are not affected by the slant.
      const double d = cos(M_PI / 2.0 - Mitre_Angle(cs));
      // Starting from the beam on each pass keeps the division from being applied twice to an
      // already stretched profile.
      Copy_Profile_Record(&cs.Beam, &cs.Connection_Section);
      cs.Connection_Section.profile_class = PROFILE_CLASS_PARAMETRIC;
      cs.Connection_Section.h /= d;
      cs.Connection_Section.t_fo /= d;
      cs.Connection_Section.t_fu /= d;
      // The check runs after the divisions so that it works on the final dimensions.
      Check_Profile_Record(&cs.Connection_Section, nullptr, 0, "");
    }
    Joint_Sketch_Section section = Joint_Sketch_Section();
    // This has to follow the replacement above, since it reads the cut profile out of the model.
    Setup_Sketch_Section(&side, &section);
    Draw_Side_Section(&section);
  }
}

namespace {

// The filler of signed value f that view v (0 first, 1 second) takes.
double View_Filler(double f, int v) {
  // The sign tells which beam needs the packing: f = -5 gives 5 in view 0 and nothing in view 1, f
  // = 3 gives 3 in view 1 and nothing in view 0. Steps from -0.1 to 0.001 yield no filler in
  // either.
  if (v == 0) return f < -0.1 ? -f : 0.0;
  return f > 0.001 ? f : 0.0;
}

void Insert_Rectangle(double x1, double y1, double x2, double y2) {
  Plot_Sketch_Rectangle(x1, y1, x2, y2, Joint_Sketch_Palette.Joint_Insert_Color,
                        Joint_Sketch_Palette.Joint_Insert_Fill, 1, Sketch_Line_Color);
}

void Filler_Rectangle(double x1, double y1, double x2, double y2) {
  Plot_Sketch_Rectangle(x1, y1, x2, y2, Joint_Sketch_Palette.Joint_Plate_Color,
                        Joint_Sketch_Palette.Joint_Plate_Fill, 1, Sketch_Grey);
}

void Dimension_If(double x1, double y1, double x2, double y2, int side) {
  // Lengths up to 0.001 are dropped, so callers can pass a whole dimension chain and missing
  // fillers or plates leave no zero behind.
  if (fabs(x2 - x1) + fabs(y2 - y1) > 0.001) Sketch_Plot_Dimension(x1, y1, x2, y2, 0.1, side);
}

// One bolt through a cover-plate set from (x1, y1) to (x2, y2).
void Cover_Bolt(const Bolt_Record &b, double x1, double y1, double x2, double y2, int direction) {
  // A head washer is drawn only when the bolt has two; the size texts further down leave room for
  // it by the same test.
  const double head_washer = b.Washers == 2 ? b.t_p : 0.0;
  Plot_Sketch_Bolt_Elevation(x1, y1, x2, y2, b.d / 2.0, b.e / 2.0, b.t_k, b.t_m, head_washer, b.t_p,
                             b.d_p / 2.0, direction, Joint_Sketch_Palette.Joint_Bolt_Color,
                             Joint_Sketch_Palette.Joint_Bolt_Fill, 1);
}

// The flange bolts of group gr across a plate of width b: C from each edge
// inwards between y1 and y2. Returns the x of the first mirrored bolt.
double Flange_Bolts(const Cover_Plate_Bolt_Group &gr, double x_c, double b, double y1, double y2) {
  // Bolts come in mirrored pairs counted from the plate edges, n_2 per half. With b = 300, e2 =
  // 40, p2 = 60 and n_2 = 2 they stand at 110 and 50 on either side of x_c, and the returned
  // position is x_c - 110. With n_2 = 0 nothing is drawn but the position is still returned.
  const double x_m = x_c - b / 2.0 + gr.e2;
  for (int k = 0; k < gr.n_2; ++k) {
    Cover_Bolt(gr.Bolt, x_c + b / 2.0 - gr.e2 - k * gr.p2, y1, x_c + b / 2.0 - gr.e2 - k * gr.p2,
               y2, 1);
    Cover_Bolt(gr.Bolt, x_m + k * gr.p2, y1, x_m + k * gr.p2, y2, 1);
  }
  return x_m;
}

// One cross-section of a cover-plate splice: beam of side v with the
// plates, fillers and bolts of its bolt groups.
void Cover_Plate_View(const Joint_Sketch_Section *sec, int v) {
  // The view is stacked downwards from y0: outer plate, outer filler, beam, with inner filler and
  // inner plate under the top flange. Each level builds on the one before, so the beam's position
  // depends on the plates above it. v selects the beam, the side of the fillers and the bolt
  // group.
  const Joint_Sketch_Side *js = sec->setup;
  const Joint_Geometry_Block &g = *js->geometry;
  const Sketch_Cover_Values &cv = js->cover;
  Profile_Record beam = g.Side[v].Beam;
  const Cover_Plate_Set top = Sketch_Cover_Plate_Set(g, g.Cover_Top, COVER_PLATE_TOP_FLANGE);
  const Cover_Plate_Set bot = Sketch_Cover_Plate_Set(g, g.Cover_Bottom, COVER_PLATE_BOTTOM_FLANGE);
  const Cover_Plate_Set web = Sketch_Cover_Plate_Set(g, g.Cover_Web, COVER_PLATE_WEB);
  const double c = js->c, s = 0.6 * c, x_c = sec->x_c, y0 = sec->y0, H = js->H;
  // When all bolts of the model are uniform, the size texts at the single groups are left out.
  const int labels = !(js->model && js->model->Uniform_Bolts);
  const double x_d = x_c + std::max(beam.b_fo, beam.b_fu) / 2.0 + 1.2 * s;

  // Top-flange set.
  const double t_o = cv.t_o_top, t_i = cv.t_i_top;
  const double f_o = t_o > 0.001 ? View_Filler(cv.d1_top, v) : 0.0;
  const double f_i = t_i > 0.001 ? View_Filler(cv.d2_top, v) : 0.0;
  const double b_po = top.Outer_Plate.b, b_pi = top.Inner_Plate.b;
  // For y0 = 0, t_o = 12 and f_o = 3 the beam starts at 15. A top flange of 10 then ends at 25,
  // and with f_i = 2 and t_i = 8 the inner plates reach from 27 to 35.
  const double y1 = y0 + t_o, y_beam = y1 + f_o;
  if (t_o > 0.001) {
    Insert_Rectangle(x_c - b_po / 2.0, y0, x_c + b_po / 2.0, y1);
    if (f_o > 0.0) Filler_Rectangle(x_c - b_po / 2.0, y1, x_c + b_po / 2.0, y_beam);
  }
  const double y_in = y_beam + beam.t_fo;
  if (t_i > 0.001) {
    if (f_i > 0.0) {
      Filler_Rectangle(x_c - b_po / 2.0, y_in, x_c - b_po / 2.0 + b_pi, y_in + f_i);
      Filler_Rectangle(x_c + b_po / 2.0 - b_pi, y_in, x_c + b_po / 2.0, y_in + f_i);
    }
    // The inner plates are flush with the outer plate's edges and not with the beam's. Widths of
    // 200 and 80 leave a gap of 40 in the middle for the web.
    Insert_Rectangle(x_c - b_po / 2.0, y_in + f_i, x_c - b_po / 2.0 + b_pi, y_in + f_i + t_i);
    Insert_Rectangle(x_c + b_po / 2.0 - b_pi, y_in + f_i, x_c + b_po / 2.0, y_in + f_i + t_i);
  }
  Sketch_Plot_Layer_Pen(js, 2, 0);
  if (t_o > 0.001 || t_i > 0.001) {
    Dimension_If(x_d, y0, x_d, y1, -2);
    Dimension_If(x_d, y1, x_d, y_beam, 0);
    if (t_i > 0.001) {
      Dimension_If(x_d, y_in, x_d, y_in + f_i, 0);
      Dimension_If(x_d, y_in + f_i, x_d, y_in + f_i + t_i, 2);
    }
  }
  // The flange width is given only when the halves differ, where each view shows a beam of its
  // own.
  if (!Identical_Splice_Halves)
    Dimension_If(x_c - beam.b_fo / 2.0, y0 - s / 2.0, x_c + beam.b_fo / 2.0, y0 - s / 2.0, -2);
  Sketch_Plot_Layer_Pen(js, 0, 2);

  // Bottom-flange set, from the beam's bottom edge.
  const double u_o = cv.t_o_bot, u_i = cv.t_i_bot;
  const double g_o = u_o > 0.001 ? View_Filler(cv.d1_bot, v) : 0.0;
  const double g_i = u_i > 0.001 ? View_Filler(cv.d2_bot, v) : 0.0;
  const double b_uo = bot.Outer_Plate.b, b_ui = bot.Inner_Plate.b;
  // The bottom edge follows from this view's own beam, so two beams of unequal height each get
  // their lower plates in the right place.
  const double y_b = y_beam + beam.h, y_if = y_b - beam.t_fu;
  const int web_plates = web.Present && web.Outer_Plate.t > 0.001;
  if (u_o > 0.001 || u_i > 0.001) {
    if (u_i > 0.001) {
      if (g_i > 0.0) {
        Filler_Rectangle(x_c - b_uo / 2.0, y_if - g_i, x_c - b_uo / 2.0 + b_ui, y_if);
        Filler_Rectangle(x_c + b_uo / 2.0 - b_ui, y_if - g_i, x_c + b_uo / 2.0, y_if);
      }
      // The inner set grows upwards from the flange: with y_if = 295, g_i = 2 and u_i = 8 the
      // filler covers 293 to 295 and the plate 285 to 293.
      Insert_Rectangle(x_c - b_uo / 2.0, y_if - g_i - u_i, x_c - b_uo / 2.0 + b_ui, y_if - g_i);
      Insert_Rectangle(x_c + b_uo / 2.0 - b_ui, y_if - g_i - u_i, x_c + b_uo / 2.0, y_if - g_i);
    }
    if (u_o > 0.001) {
      if (g_o > 0.0) Filler_Rectangle(x_c - b_uo / 2.0, y_b, x_c + b_uo / 2.0, y_b + g_o);
      Insert_Rectangle(x_c - b_uo / 2.0, y_b + g_o, x_c + b_uo / 2.0, y_b + g_o + u_o);
    }
    // The top set's chain mirrored: the inner plate's number above it, the
    // outer plate's below it, both away from the flange between them.
    Sketch_Plot_Layer_Pen(js, 2, 0);
    if (u_i > 0.001) {
      Dimension_If(x_d, y_if - g_i - u_i, x_d, y_if - g_i, -2);
      Dimension_If(x_d, y_if - g_i, x_d, y_if, 0);
    }
    Dimension_If(x_d, y_b, x_d, y_b + g_o, 0);
    Dimension_If(x_d, y_b + g_o, x_d, y_b + g_o + u_o, 2);
    // Web plates put their own dimensions at H + s, so the flange width moves one step s lower to
    // stay clear of them.
    const double y_w = H + s + (web_plates ? s : 0.0);
    Dimension_If(x_c - beam.b_fu / 2.0, y_w, x_c + beam.b_fu / 2.0, y_w, -2);
    Sketch_Plot_Layer_Pen(js, 0, 2);
  }

  // Web plates, at one height in both views.
  const double t_wp = web_plates ? web.Outer_Plate.t : 0.0, h_wp = web.Outer_Plate.b;
  const double f_w = web_plates ? View_Filler(web.Outer_Face_Step, v) : 0.0;
  const double y_wt = cv.y_W - h_wp / 2.0, x_w = x_c + beam.t_w / 2.0;
  if (web_plates) {
    if (f_w > 0.0) {
      Filler_Rectangle(x_w, y_wt, x_w + f_w, y_wt + h_wp);
      // 2 * x_c - x mirrors an edge about the web's centre line. With x_c = 100, x_w = 105, f_w =
      // 2 and t_wp = 8 the right plate spans 107 to 115 and the left one 85 to 93.
      Filler_Rectangle(2.0 * x_c - x_w - f_w, y_wt, 2.0 * x_c - x_w, y_wt + h_wp);
    }
    Insert_Rectangle(x_w + f_w, y_wt, x_w + f_w + t_wp, y_wt + h_wp);
    Insert_Rectangle(2.0 * x_c - x_w - f_w - t_wp, y_wt, 2.0 * x_c - x_w - f_w, y_wt + h_wp);
    Sketch_Plot_Layer_Pen(js, 2, 0);
    Dimension_If(x_w + f_w, H + s, x_w + f_w + t_wp, H + s, -2);
    Dimension_If(x_w, H + s, x_w + f_w, H + s, 2);
    Sketch_Plot_Layer_Pen(js, 0, 2);
  }

  // The beam's cross-section below the top plates and filler.
  Profile_Sketch_Params params;
  Clear_Profile_Sketch_Params(&params);
  // A flat bar is placed by a point half its thickness left of the centre line, other profiles by
  // the centre line itself.
  params.origin_x = beam.type == PROFILE_TYPE_FLAT ? x_c - beam.t_w / 2.0 : x_c;
  params.origin_y = y_beam;
  params.scale = Sketch_Cm;
  params.fill_slot = Joint_Sketch_Palette.Joint_Flange_Color;
  params.outline_width = 2;
  params.outline_slot = Sketch_Line_Color;
  params.profile = &beam;
  Plot_Sketch_Profile_Section(&params, js->document, 0, 0, 0);
  // This record and its counterpart with 9 after the web bolts enclose the bolt drawing; an early
  // exit between them would leave the 10 in force.
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 10);

  // Bolts of the view's groups with their size texts.
  Set_Sketch_Color(Sketch_Line_Color);
  if (t_o > 0.001 || t_i > 0.001) {
    const Cover_Plate_Bolt_Group &gr = v == 0 ? top.Left_Bolts : top.Right_Bolts;
    // The bolt spans the whole package, from the top of the outer plate to the underside of the
    // inner one, fillers included. Without inner plates, f_i and t_i add nothing and it ends at
    // the flange.
    const double x_m = Flange_Bolts(gr, x_c, b_po, y0, y_in + f_i + t_i);
    if (labels && gr.n_2 > 0)
      Plot_Text_Aligned(x_m, y0 - gr.Bolt.t_k - (gr.Bolt.Washers == 2 ? gr.Bolt.t_p : 0.0),
                        PLOT_V_BOTTOM, PLOT_H_CENTRE, "%s", Get_Bolt_Size_Text(gr.Bolt.Size_Index));
  }
  if (u_o > 0.001 || u_i > 0.001) {
    const Cover_Plate_Bolt_Group &gr = v == 0 ? bot.Left_Bolts : bot.Right_Bolts;
    // Without inner plates the bolts start at the inner face of the flange.
    const double y_top = u_i > 0.001 ? y_if - g_i - u_i : y_if, y_end = y_b + g_o + u_o;
    // Head outside, below.
    const double x_m = x_c - b_uo / 2.0 + gr.e2;
    for (int k = 0; k < gr.n_2; ++k) {
      const double xr = x_c + b_uo / 2.0 - gr.e2 - k * gr.p2, xl = x_m + k * gr.p2;
      // Direction 3 replaces the 1 used in Flange_Bolts, which is why the loop is written out
      // again here.
      Cover_Bolt(gr.Bolt, xr, y_top, xr, y_end, 3);
      Cover_Bolt(gr.Bolt, xl, y_top, xl, y_end, 3);
    }
    if (labels && gr.n_2 > 0)
      Plot_Text_Aligned(x_m, y_end + gr.Bolt.t_p + 1.2 * gr.Bolt.t_k, PLOT_V_TOP, PLOT_H_CENTRE,
                        "%s", Get_Bolt_Size_Text(gr.Bolt.Size_Index));
  }
  if (web_plates) {
    const Cover_Plate_Bolt_Group &gr = v == 0 ? web.Left_Bolts : web.Right_Bolts;
    // One bolt passes through both web plates, so its ends are the outer faces, mirrored about
    // x_c.
    const double x_r = x_w + f_w + t_wp, x_l = 2.0 * x_c - x_r;
    for (int k = 0; k < gr.n_2; ++k) {
      // Rows count down from the plate's upper edge: e2 = 40, p2 = 70 and n_2 = 3 give 40, 110 and
      // 180.
      const double y = y_wt + gr.e2 + k * gr.p2;
      Cover_Bolt(gr.Bolt, x_l, y, x_r, y, 2);
    }
    if (labels && gr.n_2 > 0)
      Plot_Text_Aligned(x_l - gr.Bolt.t_p - gr.Bolt.t_k - 0.2 * c, y_wt + gr.e2, PLOT_V_MIDDLE,
                        PLOT_H_RIGHT, "%s", Get_Bolt_Size_Text(gr.Bolt.Size_Index));
  }
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);

  // A flat-bar web splice: the bar's height and the web bolts' chain.
  if (v == 1 && Identical_Splice_Halves && beam.type == PROFILE_TYPE_FLAT && !top.Present &&
      !bot.Present && web_plates) {
    const Joint_Sketch_Frame *f = js->frame;
    // The bar's height stands 4 s right of the drawing, and the bolt chain one step s inside it.
    const double x = (f ? f->Drawing_Right : x_c) + 4.0 * s, x2 = x - s;
    Sketch_Plot_Layer_Pen(js, 2, 0);
    Dimension_If(x, y_beam, x, y_beam + beam.h, 2);
    const Cover_Plate_Bolt_Group &gr = web.Right_Bolts;
    // The chain starts at the top of a plate centred on the bar, 20 below the bar's edge for
    // heights of 200 and 160. It then lists e2, n_2 - 1 pitches and the closing edge distance e22.
    double y = y_beam + (beam.h - h_wp) / 2.0;
    Dimension_If(x2, y, x2, y + gr.e2, -2);
    y += gr.e2;
    for (int k = 1; k < gr.n_2; ++k, y += gr.p2) Dimension_If(x2, y, x2, y + gr.p2, 0);
    Dimension_If(x2, y, x2, y + gr.e22, -2);
    Sketch_Plot_Layer_Pen(js, 0, 2);
  }
}

} // namespace

void Draw_Sketch_Cover_Plate_Sections(Joint_Sketch_Section *section) {
  if (!section || !section->setup || !section->setup->geometry || !Cover_Plate_Splice) return;
  const Joint_Sketch_Side *js = section->setup;
  const double c = js->c;
  // The shift to the second view is made on a copy, so the caller's section keeps its centre.
  Joint_Sketch_Section view = *section;
  // Unequal halves get two titled views side by side, the left beam first. Identical halves need
  // one, drawn untitled as view 1 at the original centre.
  if (!Identical_Splice_Halves) {
    Cover_Plate_View(&view, 0);
    Set_Sketch_Color(Sketch_Blue);
    Plot_Text_Aligned(view.x_c, -0.6 * c, PLOT_V_TOP, PLOT_H_CENTRE, "Träger links");
    Set_Sketch_Color(Sketch_Line_Color);
    // The second view moves by one view width plus a gap of 0.6 c.
    view.x_c += view.W_v + 0.6 * c;
  }
  Cover_Plate_View(&view, 1);
  if (!Identical_Splice_Halves) {
    Sketch_Plot_Layer_Pen(js, 0, 2);
    Set_Sketch_Color(Sketch_Blue);
    Plot_Text_Aligned(view.x_c, -0.6 * c, PLOT_V_TOP, PLOT_H_CENTRE, "Träger rechts");
    Set_Sketch_Color(Sketch_Line_Color);
  }
}

// Undoes the replacement made by the section pass and belongs after the last drawing that needs
// the stretched profile. Sides without the flag are skipped, and the flag is cleared after
// copying, so a repeated call changes nothing and the next pass saves afresh.
void Restore_Joint_Sketch_Cut_Profiles(Joint_Sketch_Frame *frame) {
  if (!frame || !frame->model) return;
  for (int i = 0; i < SIDE_COUNT; ++i) {
    if (!frame->Cut_Profile_Replaced[i]) continue;
    Copy_Profile_Record(&frame->Saved_Cut_Profile[i],
                        &frame->model->Geometry.Side[i].Connection_Section);
    frame->Cut_Profile_Replaced[i] = 0;
  }
}
