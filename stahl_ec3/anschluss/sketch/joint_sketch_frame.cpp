// The frame of the joint sketch: configuration, extents and the set-up of
// each connection side.

#include <algorithm>
#include <cmath>

#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "zeklib/zekgeom.h"

namespace {

const double Degree = 0.017453292519943295;

// Drawn by the rule of the passes: the side exists, and with both sides the
// selector is 2 or the side's index.
int Side_Drawn(const Joint_Geometry_Block *g, int selector, int i) {
  if (g->Sides == i) return 1;
  return g->Sides == SIDES_BOTH && (selector == 2 || selector == i);
}

int Has_Column(const Joint_Geometry_Block *g) {
  return g->Configuration != JOINT_BEAM_SPLICE;
}

// The arrangement switches of side i.
void Set_Arrangement(const Joint_Geometry_Block *g, int i) {
  const Connection_Side &cs = g->Side[i];
  const int corner = g->Configuration == JOINT_FRAME_CORNER;
  const int tee = g->Configuration == JOINT_T_JOINT;
  Corner_Joint_Horizontal = corner && g->Variant == VARIANT_HORIZONTAL;
  Corner_Joint_Vertical_Welded = corner && g->Variant == VARIANT_VERTICAL &&
                                 cs.Connection_Kind == CONNECTION_WELDED && cs.Splice_End_Plate;
  Corner_Joint_Diagonal = corner && g->Variant == VARIANT_DIAGONAL;
  T_Joint_Horizontal = tee && g->Variant == VARIANT_HORIZONTAL;
  T_Joint_Vertical = tee && g->Variant == VARIANT_VERTICAL;
}

// Cover_Plate_Splice and Identical_Splice_Halves of the joint.
void Set_Splice_Switches(const Joint_Geometry_Block *g) {
  Cover_Plate_Splice = g->Configuration == JOINT_BEAM_SPLICE &&
                       g->Side[SIDE_RIGHT].Connection_Kind == CONNECTION_COVER_PLATES;
  const Cover_Plate_Set *sets[3] = {&g->Cover_Top, &g->Cover_Web, &g->Cover_Bottom};
  int same = Compare_Profile_Records(&g->Side[SIDE_RIGHT].Beam, &g->Side[SIDE_LEFT].Beam);
  for (const Cover_Plate_Set *set : sets)
    same = same && Compare_Cover_Plate_Bolt_Group(&set->Left_Bolts, &set->Right_Bolts);
  Identical_Splice_Halves = same && fabs(g->Splice_Top_Offset) < 0.001;
}

// Start of the beam at the face beyond t_j/2 (13.102 step 2).
double Beam_Start_Offset(const Joint_Geometry_Block *g, const Connection_Side &cs) {
  if (Corner_Joint_Horizontal || T_Joint_Horizontal || Corner_Joint_Diagonal) return 0.0;
  switch (cs.Connection_Kind) {
  case CONNECTION_END_PLATE:
    return cs.End_Plate.t;
  case CONNECTION_FLANGE_ANGLES:
    return cs.Angle_Gap;
  case CONNECTION_COVER_PLATES:
    return g->Beam_Gap / 2.0;
  default:
    return 0.0;
  }
}

// The plate at the joint line: the intermediate plate of a welded
// connection (the mitre plate of a diagonal frame corner is no joint-line
// plate), the separating layer of an end-plate splice.
double Joint_Line_Plate(const Joint_Geometry_Block *g, const Connection_Side &cs) {
  if (cs.Connection_Kind == CONNECTION_WELDED && g->Intermediate_Plate.t > 0.1 &&
      !Corner_Joint_Diagonal)
    return g->Intermediate_Plate.t;
  if (g->Configuration == JOINT_BEAM_SPLICE && cs.Connection_Kind == CONNECTION_END_PLATE &&
      cs.Thermal_Layer != THERMAL_LAYER_NONE && cs.Thermal_Layer_Plate.t > 0.1)
    return cs.Thermal_Layer_Plate.t;
  return 0.0;
}

// Everything of one side that the extents and the set-up share, model mm.
struct Side_Extent {
  double h_ges;     // depth in the connection cut
  double l_s;       // shown beam piece
  double start;     // t_j/2 + k: beam start beyond the face
  double reach;     // the beam's reach beyond the face
  double far_reach; // reach beyond the column's far face (beam over the column)
  double above;     // room needed above the beam's top edge at the face
  double above_c;   // and its part fixed on paper, in Sketch_Cm
  double below;     // extent below the beam's top edge at the face
  int long_haunch;
};

double Shown_Length(const Joint_Geometry_Block *g, int i, double h_ges) {
  const Connection_Side &cs = g->Side[i];
  double l_s = Has_Column(g) ? g->Column.Profile.h : h_ges;
  if (Cover_Plate_Splice)
    l_s = std::max(Joint_Sketch_Cut_Profile(g->Side[SIDE_RIGHT]).h,
                   Joint_Sketch_Cut_Profile(g->Side[SIDE_LEFT]).h);
  if (cs.Connection_Kind == CONNECTION_WELDED || cs.Connection_Kind == CONNECTION_END_PLATE)
    l_s = std::max(l_s, sqrt(2.0) * std::max(cs.Weld_Flange_Top.a, cs.Weld_Flange_Bottom.a));
  else if (cs.Connection_Kind == CONNECTION_FLANGE_ANGLES)
    l_s = std::max(l_s, cs.Angle.h);
  return l_s;
}

// The extent of side i's elevation (arrangement switches of the side set).
Side_Extent Measure_Side(const Joint_Geometry_Block *g, int i) {
  const Connection_Side &cs = g->Side[i];
  Side_Extent e = Side_Extent();
  const Profile_Record cut = Joint_Sketch_Cut_Profile(cs);
  const int column = Has_Column(g);
  const double h_c = column ? g->Column.Profile.h : 0.0;
  const int haunch = cs.Haunch_Present && !T_Joint_Horizontal;
  const double tan_b = cs.Beam_Inclined ? tan(cs.Beam_Angle * Degree) : 0.0;
  const double L_v = cs.Haunch_Present ? cs.Haunch_Length : 0.0;
  const double d_h =
      cs.Haunch_Present ? Calc_Haunch_Depth(cs.Haunch_Length,
                                            cs.Beam_Inclined ? cs.Beam_Angle : 0.0, cs.Haunch_Angle)
                        : 0.0;
  e.h_ges = cut.h;
  e.l_s = Shown_Length(g, i, e.h_ges);
  e.start = Joint_Line_Plate(g, cs) / 2.0 + Beam_Start_Offset(g, cs);

  // Length of the shown piece (13.102 step 4), cut back for a long haunch.
  double piece = e.l_s;
  if (haunch || Corner_Joint_Vertical_Welded) piece = e.l_s / 2.0 + L_v;
  e.long_haunch = column && haunch && !cs.Transverse_Stiffeners && !Corner_Joint_Vertical_Welded &&
                  L_v + e.l_s / 2.0 > 3.0 * e.l_s;
  if (e.long_haunch) piece = 3.0 * e.l_s;
  e.reach = e.start + piece;
  // The haunch depth dimension of a falling beam stands l_s beyond the end.
  if (haunch && cs.Beam_Inclined && cs.Beam_Angle * Degree < -0.001) e.reach += e.l_s;
  if (Cover_Plate_Splice) {
    const Cover_Plate_Set *sets[3] = {&g->Cover_Top, &g->Cover_Web, &g->Cover_Bottom};
    for (const Cover_Plate_Set *set : sets)
      if (set->Present) e.reach = std::max(e.reach, set->Outer_Plate.l / 2.0);
  }

  // Beams over the column reach beyond its far face.
  if (T_Joint_Horizontal) e.far_reach = e.l_s + (cs.Haunch_Present ? L_v : 0.0);
  if (Corner_Joint_Horizontal)
    e.far_reach = cs.End_Plate_Overhang_Top + cs.End_Plate.t + cs.Edge_E1_Column;

  // Vertical extent: the beam's edges over the shown piece, haunches,
  // projections of plates and angles, the column beyond the beam.
  const double rise = std::max(0.0, piece * tan_b);
  const double fall = std::max(0.0, -piece * tan_b);
  double above = rise;
  if (cs.Connection_Kind == CONNECTION_END_PLATE)
    above = std::max(above, cs.End_Plate_Overhang_Top);
  if (cs.Connection_Kind == CONNECTION_FLANGE_ANGLES) above = std::max(above, cs.Angle.h);
  if (Cover_Plate_Splice) above = std::max(above, g->Cover_Top.Outer_Plate.t);
  above = std::max(above, g->Intermediate_Overhang_Top);
  double below = std::max(e.h_ges, cs.Beam.h + (haunch ? d_h * (cs.Haunch_Both_Sides ? 2 : 1) : 0));
  below += fall;
  if (cs.Connection_Kind == CONNECTION_END_PLATE)
    below = std::max(below, e.h_ges + cs.End_Plate_Overhang_Bottom);
  if (cs.Connection_Kind == CONNECTION_FLANGE_ANGLES) below = std::max(below, e.h_ges + cs.Angle.h);
  if (Cover_Plate_Splice) below = std::max(below, e.h_ges + g->Cover_Bottom.Outer_Plate.t);
  below = std::max(below, e.h_ges + g->Intermediate_Overhang_Bottom);
  if (T_Joint_Horizontal && cs.Haunch_Present) below = std::max(below, e.h_ges + d_h);
  if (column) {
    // A continuing column shows half its depth beyond the beam; a free end
    // stands e_1' above the beam (above the first row of a bolted side).
    const int stops = Corner_Joint_Horizontal || T_Joint_Horizontal || Corner_Joint_Diagonal ||
                      (g->Configuration != JOINT_BEAM_TO_COLUMN);
    if (!stops) {
      if (cs.Edge_E1_Column > 0.001)
        above = std::max(above,
                         cs.Edge_E1_Column + std::max(0.0, cs.End_Plate_Overhang_Top - cs.Edge_Eo));
      else
        above = std::max(above, 0.5 * h_c);
    }
    if (Corner_Joint_Horizontal || T_Joint_Horizontal)
      below += std::max(0.5 * h_c, h_c * fabs(tan_b));
    below += std::max(0.5 * h_c, 0.5 * e.h_ges);
  }
  if (column) {
    // A beam over the column, or the column's head along the beam, rises
    // across the column when the beam falls away from it.
    above = std::max(above, -(h_c + e.far_reach) * tan_b);
    // A head plate on the column head with its bolts, row numbers and chain.
    const int vertical =
        (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL) ||
        T_Joint_Vertical;
    if (vertical && g->Head_Plate_Thickness > 0.1) {
      const Bolt_Record &b = g->Strap_Bolt;
      above =
          std::max(above, std::max(0.0, -h_c * tan_b) + g->Head_Plate_Thickness + b.t_k + b.t_p);
      e.above_c = 1.0;
    }
  }
  if (T_Joint_Vertical && i == SIDE_LEFT) {
    const double phi = Calc_T_Joint_Offset_Angle(g, 0);
    if (phi > 0.0) above = std::max(above, tan(phi) * h_c);
  }
  e.above = above;
  e.below = below;
  return e;
}

// The width of side i's section view (13.131 W_v).
double View_Width(const Joint_Geometry_Block *g, int i) {
  const Connection_Side &cs = g->Side[i];
  const Profile_Record cut = Joint_Sketch_Cut_Profile(cs);
  double w = std::max(cut.b_fo, cut.b_fu);
  if (Has_Column(g)) w = std::max({w, g->Column.Profile.b_fo, g->Column.Profile.b_fu});
  switch (cs.Connection_Kind) {
  case CONNECTION_END_PLATE:
    w = std::max(w, cs.End_Plate.b);
    break;
  case CONNECTION_FLANGE_ANGLES:
    w = std::max(w, cs.Angle_Length);
    break;
  case CONNECTION_COVER_PLATES: {
    const Profile_Record left = Joint_Sketch_Cut_Profile(g->Side[SIDE_LEFT]);
    w = std::max({w, left.b_fo, left.b_fu});
    const Cover_Plate_Set &web = g->Cover_Web;
    if (web.Present) w = std::max(w, cut.t_w + 2.0 * (web.Outer_Plate.t + web.Outer_Face_Step));
    if (Cover_Plate_Splice) {
      // The flange sets with their outer and inner plates beside the web set.
      double flange = 0.0;
      const Cover_Plate_Set *sets[2] = {&g->Cover_Top, &g->Cover_Bottom};
      for (const Cover_Plate_Set *set : sets)
        if (set->Present)
          flange = std::max(
              {flange, set->Outer_Plate.b, set->Inner_Plates ? 2.0 * set->Inner_Plate.b : 0.0});
      w = std::max(w, flange);
      if (web.Present)
        w = std::max(w, web.Outer_Plate.b + 2.0 * (web.Outer_Plate.t +
                                                   (web.Inner_Plates ? web.Inner_Plate.t : 0.0)));
    }
    break;
  }
  default:
    if (g->Intermediate_Plate.t > 0.1 &&
        (g->Configuration == JOINT_BEAM_SPLICE || Corner_Joint_Diagonal))
      w = std::max(w, g->Intermediate_Plate.b);
  }
  return w;
}

struct Layout {
  Side_Extent ext[2];
  double view[2];
};

// The top-edge positions and Sketch_Height for the paper unit c.
void Place_Heights(Joint_Sketch_Frame *f, const Layout &lay, double c) {
  const Joint_Geometry_Block *g = f->geometry;
  f->Sketch_Height = 0.0;
  for (int i = 0; i < SIDE_COUNT; ++i) {
    f->Top_Y[i] = lay.ext[i].above + lay.ext[i].above_c * c;
    f->Column_Top_Y[i] = 0.0;
    f->Column_Foot_Y[i] = 0.0;
    if (f->Drawn[i]) f->Sketch_Height = std::max(f->Sketch_Height, f->Top_Y[i] + lay.ext[i].below);
  }
  if (g->Sides != SIDES_BOTH) return;
  // One top edge for both beams, then the offset of the beams' top edges
  // moves one of them down.
  const double top = std::max(f->Top_Y[0], f->Top_Y[1]);
  for (int i = 0; i < SIDE_COUNT; ++i) f->Column_Top_Y[i] += top - f->Top_Y[i];
  double height = 0.0;
  for (int i = 0; i < SIDE_COUNT; ++i)
    if (f->Drawn[i]) height = std::max(height, top + lay.ext[i].below);
  f->Sketch_Height = height;
  f->Top_Y[0] = f->Top_Y[1] = top;
  const double d = g->Beam_Top_Offset;
  if (d < -0.01) f->Top_Y[SIDE_RIGHT] += -d;
  if (d > 0.01) f->Top_Y[SIDE_LEFT] += d;
  if (fabs(d) > 0.01) f->Sketch_Height += fabs(d);
}

// Places the views for the paper unit c; returns the sketch width.
double Place_Views(Joint_Sketch_Frame *f, const Layout &lay, double c) {
  const Joint_Geometry_Block *g = f->geometry;
  const double gap = 1.8 * c; // the elevation's chains, then the view's own
  const int column = Has_Column(g);
  const double h_c = column ? g->Column.Profile.h : 0.0;
  double x = f->Left_Reserve;
  if (column) {
    if (f->Drawn[SIDE_LEFT]) {
      f->Section_X[SIDE_LEFT] = x + lay.view[SIDE_LEFT];
      x = f->Section_X[SIDE_LEFT] + gap + lay.ext[SIDE_LEFT].reach;
    } else {
      x += f->Drawn[SIDE_RIGHT] ? lay.ext[SIDE_RIGHT].far_reach : 0.0;
      f->Section_X[SIDE_LEFT] = x;
    }
    f->Face_X[SIDE_LEFT] = x;
    f->Face_X[SIDE_RIGHT] = x + h_c;
    x += h_c;
    if (f->Drawn[SIDE_RIGHT]) {
      f->Section_X[SIDE_RIGHT] = x + lay.ext[SIDE_RIGHT].reach + gap;
      x = f->Section_X[SIDE_RIGHT] + lay.view[SIDE_RIGHT];
    } else {
      x += f->Drawn[SIDE_LEFT] ? lay.ext[SIDE_LEFT].far_reach : 0.0;
      f->Section_X[SIDE_RIGHT] = x;
    }
  } else {
    // A beam splice: the pass of a side shows both halves about the joint
    // line; the left beam's dimensions stand before its half.
    const int i = f->Drawn[SIDE_RIGHT] ? SIDE_RIGHT : SIDE_LEFT;
    const double reach = std::max(lay.ext[SIDE_RIGHT].reach, lay.ext[SIDE_LEFT].reach);
    if (f->Drawn[SIDE_LEFT] && f->Drawn[SIDE_RIGHT]) {
      f->Section_X[SIDE_LEFT] = x + lay.view[SIDE_LEFT];
      x = f->Section_X[SIDE_LEFT] + gap;
    }
    x += reach + (Cover_Plate_Splice ? 0.6 * c : 0.0);
    f->Face_X[SIDE_RIGHT] = f->Face_X[SIDE_LEFT] = x;
    x += reach + gap;
    f->Section_X[i] = x;
    if (f->Drawn[SIDE_RIGHT] && f->Drawn[SIDE_LEFT]) f->Section_X[SIDE_RIGHT] = x;
    x += lay.view[i];
    // The second half's view beside the first, behind a reserve.
    if (Cover_Plate_Splice && !Identical_Splice_Halves) x += 0.6 * c + lay.view[i];
  }
  return x - f->Left_Reserve;
}

} // namespace

int Measure_Joint_Sketch(Joint_Sketch_Frame *frame) {
  if (!frame || !frame->model) return 0;
  if (!frame->geometry) frame->geometry = &frame->model->Geometry;
  const Joint_Geometry_Block *g = frame->geometry;
  Set_Splice_Switches(g);

  Layout lay = Layout();
  frame->Sketch_Height = 0.0;
  for (int i = 0; i < SIDE_COUNT; ++i) {
    frame->Drawn[i] = Side_Drawn(g, frame->side_selector, i);
    Set_Arrangement(g, i);
    lay.ext[i] = Measure_Side(g, i);
    // A member beside the joint at this side adds its height to the reach.
    if (const Profile_Record *member = Joint_Sketch_Side_Members[i].profile)
      lay.ext[i].reach += member->h;
    lay.view[i] = View_Width(g, i);
    frame->Shown_Length[i] = lay.ext[i].l_s;
    frame->View_Width[i] = lay.view[i];
  }

  // Text rows and columns, then the scale (the gaps between the views are
  // paper lengths: an automatic scale is sought until it holds them).
  if (Cover_Plate_Splice) {
    frame->Text_Columns = 4;
    frame->Text_Rows = 3;
  } else {
    frame->Text_Columns =
        g->Sides == SIDES_BOTH && (frame->side_selector == 1 || frame->side_selector == 2) ? 6 : 4;
    frame->Text_Rows = 2;
  }
  const int six = frame->Text_Columns == 6 &&
                  (g->Configuration == JOINT_BEAM_TO_COLUMN || g->Configuration == JOINT_T_JOINT);
  const double area_x = 16.0 - 0.8 - 0.6 * frame->Text_Columns;
  const double area_y = 22.0 - 1.2 - 0.6 * frame->Text_Rows;
  auto reserve = [&](double c) {
    return (Cover_Plate_Splice ? 1.2 : 0.6) * c + (six ? 1.2 * c : 0.0);
  };
  double c = 0.0;
  frame->Left_Reserve = 0.0;
  double width = Place_Views(frame, lay, 0.0);
  Place_Heights(frame, lay, 0.0);
  if (width < 0.001 || frame->Sketch_Height < 0.001) {
    frame->Sketch_Width = width;
    return 0;
  }
  if (frame->scale_denominator > 0.001) {
    Sketch_Scale = 0.1 / frame->scale_denominator;
    c = 1.0 / Sketch_Scale;
  } else {
    for (int k = 0; k < 50; ++k) {
      frame->Left_Reserve = reserve(c);
      width = Place_Views(frame, lay, c);
      Place_Heights(frame, lay, c);
      Sketch_Scale = Calc_Drawing_Scale(width, frame->Sketch_Height, area_x, area_y, 1);
      const double next = 1.0 / Sketch_Scale;
      if (fabs(next - c) <= 1e-9 * next) break;
      c = next;
    }
    c = 1.0 / Sketch_Scale;
  }
  Sketch_Cm = c;
  frame->Left_Reserve = reserve(c);
  frame->Sketch_Width = Place_Views(frame, lay, c);
  Place_Heights(frame, lay, c);
  frame->Drawing_Right = frame->Sketch_Width + frame->Left_Reserve;
  if (Cover_Plate_Splice && !Identical_Splice_Halves) frame->Drawing_Right += 0.6 * c;
  if (g->Configuration == JOINT_BEAM_SPLICE) frame->Drawing_Right += 0.6 * c;
  for (int i = 0; i < SIDE_COUNT; ++i)
    if (Has_Column(g)) frame->Column_Foot_Y[i] = frame->Sketch_Height;
  return 1;
}

void Setup_Joint_Sketch_Side(Joint_Sketch_Frame *frame, int index, Joint_Sketch_Side *side) {
  if (!frame || !side || index < 0 || index >= SIDE_COUNT) return;
  if (!frame->geometry && !frame->model) return;
  *side = Joint_Sketch_Side();
  const Joint_Geometry_Block *g = frame->geometry ? frame->geometry : &frame->model->Geometry;
  const Connection_Side &cs = g->Side[index];
  Set_Splice_Switches(g);
  Set_Arrangement(g, index);
  const Side_Extent ext = Measure_Side(g, index);

  side->frame = frame;
  side->model = frame->model;
  side->geometry = g;
  side->side = &cs;
  side->document = frame->document;
  side->index = index;
  side->selector = frame->side_selector;
  side->drawn = frame->Drawn[index];
  side->c = Sketch_Cm;
  Side_Sign = index == SIDE_RIGHT ? 1.0 : -1.0;
  side->s = Side_Sign;
  side->has_column = Has_Column(g);
  side->column = side->has_column ? &g->Column : nullptr;
  side->horizontal = Corner_Joint_Horizontal || T_Joint_Horizontal;
  side->connection_kind = cs.Connection_Kind;

  side->haunch = cs.Haunch_Present && !T_Joint_Horizontal;
  side->haunch_both = cs.Haunch_Both_Sides;
  side->beam_angle = cs.Beam_Inclined;
  side->rib = cs.Rib;
  side->rib_position = cs.Rib_Position;

  side->alpha_b = cs.Beam_Inclined ? cs.Beam_Angle * Degree : 0.0;
  side->cos_b = cos(side->alpha_b);
  side->sin_b = sin(side->alpha_b);
  side->tan_b = tan(side->alpha_b);
  if (side->haunch) {
    side->alpha_v = cs.Haunch_Angle * Degree;
    side->cos_v = cos(side->alpha_v);
    side->sin_v = sin(side->alpha_v);
    side->tan_v = tan(side->alpha_v);
  } else {
    side->alpha_v = side->sin_v = side->tan_v = 0.0;
    side->cos_v = 1.0;
  }

  const Profile_Record cut = Joint_Sketch_Cut_Profile(cs);
  side->h_ges = cut.h;
  side->t_w = cut.t_w;
  side->b_fo = cut.b_fo;
  side->b_fu = cut.b_fu;
  side->t_fo = cut.t_fo;
  side->t_fu = cut.t_fu;

  side->x_F = frame->Face_X[index];
  side->y_O = frame->Top_Y[index];
  side->y_U = side->y_O + side->h_ges;
  side->H = frame->Sketch_Height;
  side->y_1 = side->H + 0.6 * side->c;
  side->y_2 = side->H + 1.2 * side->c;
  side->y_cap = side->H + 1.8 * side->c;
  side->l_s = ext.l_s;
  side->t_j = Joint_Line_Plate(g, cs);

  if (side->has_column) {
    // The profile's bottom flange stands at the smaller x (its centroid is
    // measured from there), its top flange at the larger x.
    const Profile_Record &p = g->Column.Profile;
    side->h_c = p.h;
    side->t_fo_c = p.t_fu;
    side->t_fu_c = p.t_fo;
    side->b_fo_c = p.b_fu;
    side->b_fu_c = p.b_fo;
    side->t_w_c = p.t_w;
    side->z_s_c = p.h - p.z_s;
    if (T_Joint_Vertical && index == SIDE_LEFT) {
      const double phi = Calc_T_Joint_Offset_Angle(g, 0);
      if (phi > 0.0) side->column_end_shift = tan(phi) * p.h;
    }
  }

  side->long_haunch = ext.long_haunch;
  side->x_lim = side->x_F + side->s * (ext.start + 3.0 * side->l_s);

  if (side->has_column) {
    const int mode = (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL) ||
                     T_Joint_Vertical;
    Find_Tension_Flange_Plate(g, index, mode, &side->tension_plate_present,
                              &side->tension_plate_cut_out, &side->a_1f, &side->a_1w,
                              &side->tension_plate);
    side->t_1 = side->tension_plate_present ? side->tension_plate.t : 0.0;
    if (!mode && g->Head_Plate_Thickness > 0.1) {
      if (g->Head_Plate_Effective || g->Tension_Strap) {
        side->tension_plate_present = 0;
        side->t_1 = 0.0;
      }
      side->a_1f = side->a_1w = 0.0;
    }
    Find_Compression_Flange_Plate(g, index, mode, &side->compression_plate_present,
                                  &side->compression_plate_cut_out, &side->a_df, &side->a_dw,
                                  &side->compression_plate);
    side->t_d = side->compression_plate_present ? side->compression_plate.t : 0.0;
    Get_Web_Plate_Record(g, index, mode, &side->column_web_plates, side->t_w_c,
                         &side->column_web_plate, 0);
  }

  side->z_b = Get_Beam_Centroid_Depth(&cs, 0);

  if (cs.Connection_Kind >= CONNECTION_END_PLATE || Corner_Joint_Vertical_Welded) {
    const Bolt_Record &b = cs.Bolt;
    side->bolt_r = b.d / 2.0;
    side->bolt_head_half = b.e / 2.0;
    side->bolt_head_height = b.t_k;
    side->bolt_nut_height = b.t_m;
    side->bolt_head_washer = b.Washers >= 2 ? b.t_p : 0.0;
    side->bolt_nut_washer = b.t_p;
    side->bolt_washer_radius = b.d_p / 2.0;
  }

  if (Cover_Plate_Splice) Calc_Sketch_Cover_Values(side);
}
