// Section view of a side: the beam, its haunch and ribs, the bolted plates.

#include <cmath>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

// Draws one side's beam in cross-section: profile, haunch, horizontal end plate with bolts, strap
// bolts and ribs. Control enters at Draw_Section_Beam, which checks its pointers, works out the
// haunch depth once and hands it to the helpers that place the beam and the haunch. Positions come
// from the section record, where y grows downwards, y0 is the top of the cut and y0 + h_k its
// lower edge. Lengths measured along the vertical of an inclined part are divided by the cosine of
// its slope. The plot pen is shared state: helpers may leave it changed, and the entry function
// sets it back before its normal end.
static const double Section_Degree = 3.14159265358979323846 / 180.0;
static const double Section_Sqrt2 = 1.4142135623730951;

// A profile section in the beam's colours; a hanging section is mirrored
// about its origin (flange down, web up).
static void Section_Profile(Profile_Sketch_Params *p, Profile_Record *profile, double x, double y,
                            int hanging, FILE *document) {
  // Sets just these fields, so web plates and a stiffener entered by the caller survive. The
  // caller must therefore run Clear_Profile_Sketch_Params first, fill in the extras next and call
  // this last. Whatever the extras point to must live until the plot call returns.
  p->origin_x = x, p->origin_y = y;
  p->scale = Sketch_Cm;
  p->fill_slot = Joint_Sketch_Palette.Joint_Flange_Color;
  p->outline_width = 2;
  p->outline_slot = Sketch_Line_Color;
  p->profile = profile;
  p->flip_y = hanging;
  Plot_Sketch_Profile_Section(p, document, 0, 0, 0);
}

static void Bolt_Down(const Joint_Sketch_Side *js, double x, double y1, double y2) {
  Plot_Sketch_Bolt_Elevation(x, y1, x, y2, js->bolt_r, js->bolt_head_half, js->bolt_head_height,
                             js->bolt_nut_height, js->bolt_head_washer, js->bolt_nut_washer,
                             js->bolt_washer_radius, 1, Joint_Sketch_Palette.Joint_Bolt_Color,
                             Joint_Sketch_Palette.Joint_Bolt_Fill, 1);
}

// The band of the sloping upper flange and the lower flange beside the
// column of a horizontal connection.
static void Horizontal_Parts(const Joint_Sketch_Section *sec) {
  const Joint_Sketch_Side *js = sec->setup;
  // y_h is the lower edge of the cut, because y grows downwards.
  const double x_c = sec->x_c, y_h = sec->y0 + sec->h_k;
  const double tan_a = sec->tan_b, cos_a = sec->cos_b, sin_a = std::sin(sec->alpha_b);
  const double b_o = sec->b_fo_k, b_u = sec->b_fu_k;
  const double y_f = sec->y0;
  const double H = js->frame ? js->frame->Sketch_Height : js->H;
  const int kind = sec->connection_kind;
  const double t_z = js->t_1 > 0.1 ? js->t_1 : 0.0; // the tension-level plate
  // Without a corner the sloping band ends at the upper face of the lower flange. A corner
  // replaces this by the height the upper flange reaches after falling over the column depth h_c.
  double y_1 = y_h - sec->t_fu_k;
  if (Corner_Joint_Horizontal) {
    y_1 = y_f + js->h_c * tan_a;
    if (kind == CONNECTION_WELDED) y_1 -= t_z * tan_a;
    // Besides the fall over h_c, the end plate adds h_k - cos²·h_k, which is sin²·h_k, and the
    // sloped share of the top overhang. With h_k = 400 and a slope of 10 degrees the first term is
    // about 12.
    if (kind == CONNECTION_END_PLATE)
      y_1 = y_f + js->h_c * tan_a - cos_a * cos_a * sec->h_k +
            sin_a * js->side->End_Plate_Overhang_Top + sec->h_k;
    const double t_K = js->geometry->Head_Plate_Thickness;
    // The range test relies on the numeric order of the connection kinds. The head plate is drawn
    // ahead of the angle test below, so a level beam shows it too.
    if (kind >= CONNECTION_END_PLATE && kind <= CONNECTION_COVER_PLATES && t_K > 0.1)
      Plot_Sketch_Rectangle(x_c - b_o / 2.0, y_1, x_c + b_o / 2.0, y_h - sec->t_fu_k / 2.0,
                            Joint_Sketch_Palette.Joint_Plate_Color,
                            Joint_Sketch_Palette.Joint_Plate_Fill, 1, Sketch_Line_Color);
  }
  // A level beam has no fall, so there is no band to show and the lower flange strips are left out
  // as well.
  if (!(js->side->Beam_Angle > 0.1)) return;
  Plot_Sketch_Rectangle(x_c - b_o / 2.0, y_f, x_c + b_o / 2.0, y_1,
                        Joint_Sketch_Palette.Joint_Web_Color,
                        Joint_Sketch_Palette.Joint_Flange_Fill, 1, Sketch_Line_Color);
  // The column flange that meets the beam depends on the side: index 0 takes the width b_fu_c, any
  // other index b_fo_c.
  const double b_c = js->index == 0 ? js->b_fu_c : js->b_fo_c;
  // Strips appear where the beam's lower flange is wider than the column. With b_u = 300 and b_c =
  // 200 each strip is 50 wide, and the column's own width between them stays free.
  if (b_c + 0.1 < b_u) {
    // The strips run to the bottom of the sketch, except at a welded corner, where they stop after
    // the fall over h_c less the tension plate. With h_c = 300, t_z = 0 and a slope of 0.1 that is
    // 30 below y_h.
    double y_e = H;
    if (Corner_Joint_Horizontal && kind == CONNECTION_WELDED) y_e = y_h + (js->h_c - t_z) * tan_a;
    Plot_Sketch_Rectangle(x_c - b_u / 2.0, y_h, x_c - b_c / 2.0, y_e,
                          Joint_Sketch_Palette.Joint_Web_Color,
                          Joint_Sketch_Palette.Joint_Flange_Fill, 1, Sketch_Line_Color);
    Plot_Sketch_Rectangle(x_c + b_c / 2.0, y_h, x_c + b_u / 2.0, y_e,
                          Joint_Sketch_Palette.Joint_Web_Color,
                          Joint_Sketch_Palette.Joint_Flange_Fill, 1, Sketch_Line_Color);
  }
}

// The beam's cross-section, with web plates and stiffener where they show.
static void Beam_Cross_Section(Joint_Sketch_Section *sec, double h_v) {
  Joint_Sketch_Side *js = sec->setup;
  Connection_Side *cs = const_cast<Connection_Side *>(js->side);
  const Joint_Geometry_Block *g = js->geometry;
  const int horizontal = Corner_Joint_Horizontal || T_Joint_Horizontal;
  const int rolled = cs->Beam.rolled;
  Profile_Sketch_Params p;
  Clear_Profile_Sketch_Params(&p);
  const int vertical_corner =
      g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL;
  // Here the full beam profile is drawn and any haunch is added separately by Haunch_Section. All
  // other cases take the section stored for the connection as it stands, without slope correction
  // or shift.
  if ((rolled && (vertical_corner || g->Configuration == JOINT_BEAM_TO_COLUMN)) ||
      T_Joint_Vertical || horizontal) {
    // A copy, because the slope correction below must not reach the model's own beam.
    Profile_Record beam = cs->Beam;
    // A vertical cut through a sloping beam lengthens what is measured over the depth and leaves
    // widths and web thickness alone. With a cosine of 0.8 a depth of 400 becomes 500 and a flange
    // of 16 becomes 20. The lower bound on the cosine prevents a division by zero.
    if (js->beam_angle && sec->cos_b > 1e-9) {
      beam.h /= sec->cos_b, beam.t_fo /= sec->cos_b, beam.t_fu /= sec->cos_b;
    }
    // The parameters hold pointers to these copies, so they are declared outside the conditions
    // below and outlive the plot call.
    Plate_Record web_plate = cs->Web_Plate, stiffener = cs->Transverse_Stiffener;
    if (horizontal && cs->Web_Plate_Count > 0) {
      p.web_plate_count = cs->Web_Plate_Count;
      p.web_plate = &web_plate;
      p.web_plate_weld = cs->Web_Plate_Weld;
    }
    // The stiffener shows for a horizontal connection or a haunched beam, but not at a vertical
    // corner whose end plate lies in the beam.
    if ((horizontal || sec->haunch) && cs->Transverse_Stiffeners &&
        !(vertical_corner && sec->end_plate_in_beam)) {
      p.stiffener_count = 1;
      p.stiffener = &stiffener;
      p.stiffener_cope = cs->Stiffener_Cut_Out;
    }
    // With flanges on both sides the upper haunch takes the first h_v below y0, so the beam moves
    // down by that amount.
    Section_Profile(&p, &beam, sec->x_c,
                    sec->y0 + (sec->haunch && cs->Haunch_Both_Sides ? h_v : 0.0), 0, js->document);
  } else {
    Profile_Record cut = cs->Connection_Section;
    Section_Profile(&p, &cut, sec->x_c, sec->y0, 0, js->document);
  }
}

// The haunch as a T-section below the beam (and above it when it has
// flanges on both sides).
static void Haunch_Section(Joint_Sketch_Section *sec, double h_v) {
  Joint_Sketch_Side *js = sec->setup;
  const Connection_Side *cs = js->side;
  const int horizontal = Corner_Joint_Horizontal || T_Joint_Horizontal;
  const double t_w = cs->Haunch_Web_Thickness, t_f = cs->Haunch_Flange_Thickness;
  Profile_Record t;
  Init_Profile_Record(&t);
  t.profile_class = PROFILE_CLASS_PARAMETRIC;
  t.type = PROFILE_TYPE_T;
  t.h = h_v, t.t_w = t_w, t.b_fo = cs->Haunch_Flange_Width;
  // The haunch flange slopes at its own angle, so its cut thickness uses cos_v, not the beam's
  // cos_b.
  t.t_fo = sec->cos_v > 1e-9 ? t_f / sec->cos_v : t_f;
  t.rolled = cs->Haunch_Rolled;
  t.r_o = t.r_u = cs->Haunch_Root_Radius;
  double a = cs->Haunch_Weld;
  // A welded haunch keeps its weld if the throat is clearly below both thicknesses. With a web of
  // 10 and a flange of 15, a throat of 5 stays and one of 10 turns into 0, which also drops the
  // weld symbol.
  if (!cs->Haunch_Rolled && !(a < t_w - 0.001 && a < t_f - 0.001)) a = 0.0;
  t.a_o = t.a_u = a;
  // The cut depth h_k holds the haunch: the hanging T ends at the cut's
  // lower edge y_h and reaches h_v up to the beam.
  const double x_c = sec->x_c, y_h = sec->y0 + sec->h_k;
  double y = y_h;
  // The T hangs from its flange edge, so a horizontal end plate pushes it down by the plate's cut
  // thickness: 20 at a cosine of 0.8 gives 25.
  if (horizontal && sec->connection_kind == CONNECTION_END_PLATE && sec->cos_b > 1e-9)
    y += cs->End_Plate.t / sec->cos_b;
  Profile_Sketch_Params p;
  Clear_Profile_Sketch_Params(&p);
  Section_Profile(&p, &t, x_c, y, 1, js->document);
  const int symbol = !cs->Haunch_Rolled && a > 0.1;
  if (symbol)
    Plot_Sketch_Weld_Symbol_Double(x_c + t_w / 2.0 + a / 2.0, y - t.t_fo - a / 2.0, a, 0, Sketch_Cm,
                                   -1, 1, Sketch_Line_Color);
  if (!cs->Haunch_Both_Sides) return;
  // The parameter block is used again, so it is cleared before the upper T is drawn upright with
  // its flange at y0.
  Clear_Profile_Sketch_Params(&p);
  Section_Profile(&p, &t, x_c, sec->y0, 0, js->document);
  if (symbol)
    Plot_Sketch_Weld_Symbol_Double(x_c + t_w / 2.0 + a / 2.0, sec->y0 + t.t_fo + a / 2.0, a, 3,
                                   Sketch_Cm, -1, 1, Sketch_Line_Color);
}

// One triangular rib across the flange: top (at y0, upwards) or bottom.
static void Rib(const Joint_Sketch_Section *sec, int bottom, double y_b, double H) {
  const Connection_Side *cs = sec->setup->side;
  const double x_c = sec->x_c;
  const double t_r = cs->Rib_Plate.t, a_r = cs->Rib_Weld, leg = a_r * Section_Sqrt2;
  // The rib's height across the flange is its plate width b; when that is not set, the length l
  // takes its place.
  const double h_r = cs->Rib_Plate.b > 0.01 ? cs->Rib_Plate.b : cs->Rib_Plate.l;
  const double a_1 = bottom ? cs->Weld_Flange_Bottom.a : cs->Weld_Flange_Top.a;
  const double t_f = bottom ? sec->t_fu_k : sec->t_fo_k;
  double c_r = cs->Rib_Cut_Out;
  // With no cut-out given, the rib's weld starts one and a half fillet legs from the flange, clear
  // of the flange weld. A throat of 6 gives 1.5 · 1.414 · 6 = 12.7. The cut-out shortens the weld
  // strips; the rib itself is drawn right down to the flange.
  if (!(c_r > 0.001) && a_1 < t_f) c_r = 1.5 * Section_Sqrt2 * a_1;
  const double d = bottom ? 1.0 : -1.0; // away from the flange
  // Welds show when the throat exceeds 0.1 and stays below the rib thickness by 0.001. Each side
  // gets a fillet at the flange and a strip one leg wide along the rib.
  if (a_r > 0.1 && a_r <= t_r - 0.001) {
    Plot_Sketch_Fillet_Weld(x_c - t_r / 2.0, y_b, leg, bottom ? 2 : 1,
                            Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
    Plot_Sketch_Fillet_Weld(x_c + t_r / 2.0, y_b, leg, bottom ? 3 : 0,
                            Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
    Plot_Sketch_Rectangle(x_c - t_r / 2.0 - leg, y_b + d * c_r, x_c - t_r / 2.0, y_b + d * h_r,
                          Joint_Sketch_Palette.Joint_Weld_Color,
                          Joint_Sketch_Palette.Joint_Bolt_Fill, 1,
                          Joint_Sketch_Palette.Joint_Weld_Color);
    Plot_Sketch_Rectangle(x_c + t_r / 2.0, y_b + d * c_r, x_c + t_r / 2.0 + leg, y_b + d * h_r,
                          Joint_Sketch_Palette.Joint_Weld_Color,
                          Joint_Sketch_Palette.Joint_Bolt_Fill, 1,
                          Joint_Sketch_Palette.Joint_Weld_Color);
  }
  // The plate follows its welds so that its heavier outline stays on top along the shared edges.
  Plot_Sketch_Rectangle(x_c - t_r / 2.0, y_b, x_c + t_r / 2.0, y_b + d * h_r,
                        Joint_Sketch_Palette.Joint_Plate_Color,
                        Joint_Sketch_Palette.Joint_Plate_Fill, 2, Sketch_Line_Color);
  // The pen stays on this setting after the return; Draw_Section_Beam puts it back.
  Sketch_Plot_Layer_Pen(sec->setup, 2, 0);
  Set_Sketch_Color(Sketch_Line_Color);
  Sketch_Plot_Dimension(x_c - t_r / 2.0, H, x_c + t_r / 2.0, H, 0.1, -2);
}

void Draw_Section_Beam(Joint_Sketch_Section *section) {
  if (!section || !section->setup || !section->setup->side || !section->setup->geometry) return;
  Joint_Sketch_Side *js = section->setup;
  const Connection_Side *cs = js->side;
  const Joint_Geometry_Block *g = js->geometry;
  const int horizontal = Corner_Joint_Horizontal || T_Joint_Horizontal;
  const int kind = section->connection_kind;
  const double x_c = section->x_c, y0 = section->y0, y_h = y0 + section->h_k;
  // Without a frame the side's own height serves as the lower end of the sketch.
  const double H = js->frame ? js->frame->Sketch_Height : js->H;
  // The section stores its angles in radians while the depth function takes degrees, hence the
  // division: 0.1745 rad becomes 10 degrees. Without a haunch the depth is 0, and the helpers then
  // apply no shift.
  const double h_v = section->haunch
                         ? Calc_Haunch_Depth(cs->Haunch_Length, section->alpha_b / Section_Degree,
                                             section->alpha_v / Section_Degree)
                         : 0.0;

  Set_Sketch_Color(Sketch_Line_Color);
  Sketch_Plot_Layer_Pen(js, 0, 2);
  // The bands come before the profile so that the beam and haunch are drawn over them.
  if (horizontal) Horizontal_Parts(section);
  Beam_Cross_Section(section, h_v);
  if (section->haunch && h_v > 0.1) Haunch_Section(section, h_v);

  // A cover plate splice gets its plates from its own routine and leaves early, so end plate,
  // strap bolts and ribs do not apply to it.
  if (Cover_Plate_Splice) {
    Draw_Sketch_Cover_Plate_Sections(section);
    return;
  }

  Sketch_Plot_Layer_Pen(js, 1, 1);
  if (horizontal && kind == CONNECTION_END_PLATE) {
    const double b_p = cs->End_Plate.b, t_p = cs->End_Plate.t;
    // The plate lies under the beam and is cut at the beam's slope, so its thickness is stretched
    // by the cosine like the flanges.
    const double y_p = y_h + (section->cos_b > 1e-9 ? t_p / section->cos_b : t_p);
    double X[4] = {x_c - b_p / 2.0, x_c + b_p / 2.0, x_c + b_p / 2.0, x_c - b_p / 2.0};
    double Y[4] = {y_h, y_h, y_p, y_p};
    Plot_Sketch_Polygon(4, X, Y, Joint_Sketch_Palette.Joint_Insert_Color,
                        Joint_Sketch_Palette.Joint_Insert_Fill, 2, Sketch_Line_Color);
    // Distance between the two bolt lines: a plate of 200 with edge distances of 40 leaves 120, so
    // the bolts stand 60 left and right of the centre.
    const double w = b_p - 2.0 * cs->Edge_E2;
    const double t_u = cs->Filler_Plate_Present ? cs->Filler_Plate.t : 0.0;
    const double b_u = cs->Filler_Plate.b;
    const double y_top = y_h - section->t_fu_k;
    for (int k = 0; k < 2; ++k) {
      const double x = x_c + (k == 0 ? -w : w) / 2.0;
      double y_end = y_top;
      // A filler plate rests on the lower flange, and the bolt must then reach its upper face.
      // With y_h = 500, a flange of 15 and a filler of 10 the bolt ends at 475 instead of 485.
      if (t_u > 0.1) {
        Plot_Sketch_Rectangle(x - b_u / 2.0, y_top - t_u, x + b_u / 2.0, y_top, Sketch_Grey,
                              Joint_Sketch_Palette.Joint_Bolt_Fill, 1, Sketch_Line_Color);
        y_end = y_top - t_u;
      }
      Bolt_Down(js, x, y_p, y_end);
    }
  }

  // Bolts of a head plate bolted to the beam as a tension strap.
  if (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL &&
      g->Tension_Strap && kind == CONNECTION_END_PLATE) {
    const double b_K = g->Strap_Width, e_K = g->Strap_Edge_E2, t_K = g->Head_Plate_Thickness;
    // The bolts sit e_K inside the strap's edges and pass through head plate and upper flange,
    // from y0 - t_K to y0 + t_fo_k. The two dimensions above them show that edge distance.
    const double x1 = x_c + b_K / 2.0 - e_K, x2 = x_c - b_K / 2.0 + e_K;
    Bolt_Down(js, x1, y0 - t_K, y0 + section->t_fo_k);
    Bolt_Down(js, x2, y0 - t_K, y0 + section->t_fo_k);
    const double s = 0.6 * js->c;
    Set_Sketch_Color(Sketch_Line_Color);
    Sketch_Plot_Dimension(x_c + b_K / 2.0, y0 - s, x1, y0 - s, 0.1, -2);
    Sketch_Plot_Dimension(x2, y0 - s, x_c - b_K / 2.0, y0 - s, 0.1, 2);
  }

  if (js->rib) {
    // A horizontal connection has its rib below, whatever position is stored. Otherwise any
    // position other than top or bottom gives both ribs.
    const int top = !horizontal && js->rib_position != RIB_BOTTOM;
    const int bottom = horizontal || js->rib_position != RIB_TOP;
    if (top) Rib(section, 0, y0, H);
    if (bottom) {
      const double y_b =
          horizontal && kind == CONNECTION_END_PLATE && cs->End_Plate_Overhang_Bottom > 0.1
              ? y_h + cs->End_Plate.t
              : y_h;
      Rib(section, 1, y_b, H);
    }
  }
  Sketch_Plot_Layer_Pen(js, 0, 2);
}
