// The detail sections of a plate connection: the end plate's front and the
// sections at the plate.

#include <algorithm>
#include <cmath>

#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "zeklib/zekgeom.h"

namespace {

const double Degree = 0.017453292519943295;
// Turns a fillet weld's throat a into its leg: a = 5 gives a leg of 7.07. It also stands in for a
// root radius where a section is welded rather than rolled.
const double Root_2 = 1.4142135623730951;

// The plate of the side and what the views share.
struct Plate_Detail {
  const Joint_Geometry_Block *g;
  const Connection_Side *cs;
  int side;
  int end_plate; // 1 end plate, 0 intermediate plate
  // t_horizontal is a subset of horizontal, which also covers horizontal frame corners.
  // vertical_corner and diagonal are set for frame corners only, so a T-joint has neither.
  int horizontal, diagonal, splice, vertical_corner, t_horizontal;
  int haunch, haunch_both;
  int rolled_haunch; // rolled beam with a haunch, not on a horizontal T-joint
  // Angles are in radians. alpha_b is 0 (cos_b 1) unless the beam is marked as inclined, and
  // alpha_p is 0 unless the corner is diagonal, so formulas can use them without asking first.
  double alpha_b, cos_b, alpha_v, sin_v, cos_v, alpha_p;
  // e_top and e_bot are signed: positive where the plate projects past the section, negative where
  // its edge lies inside the section's depth. t_half is the full thickness of an end plate but
  // half the thickness of an intermediate plate.
  double B, l_p, e_top, e_bot, t_half;
  // Extra room for ribs above and below the section. Both stay 0 without ribs, or when the plate
  // projects at least 0.1 at both ends, because the ribs then stand on the projection.
  double R_top, R_bot;
  int rib, rib_position;
  double s2, t_r, a_r;
  int layer;
  double w_l, h_l, o_l;
  // A further limit for the outer weld on plates that are not end plates; small values count as no
  // limit in the beam's view.
  double ov;
  int plate_color, plate_fill;
  FILE *plot;
};

double Rib_Height(const Plate_Detail &d, int below);

// A view's window in the graphic: origin of the frame's coordinates.
struct View_Frame {
  // y grows downwards in the frame, so "above" means a smaller y and a section's lower edge is y_t
  // + h.
  double ox, oy; // frame (0, 0) in the graphic
  // c is the model length that takes one centimetre on paper. Distances such as 0.6 * c therefore
  // keep their printed size at whatever scale the view has.
  double W, H, c;
  // x_c is the common vertical axis of plate and section. y_p is the plate's upper edge and y_t
  // the section's upper edge; Place keeps y_t - y_p equal to e_top in both of its cases.
  double x_c, y_p, y_t;
};

// Without a plot file the layer and pen calls are skipped, so drawing code can call this
// unconditionally.
void Plot_Switch(const Plate_Detail &d, int layer, int pen) {
  if (!d.plot) return;
  Plot_File_Set_Layer(layer);
  Plot_File_Set_Pen(pen);
}

void Dim(const View_Frame &f, double x1, double y1, double x2, double y2, int code) {
  // Chains are built from edge distances that may be 0, so a segment of no length is dropped here
  // instead of in each caller.
  if (std::fabs(x2 - x1) + std::fabs(y2 - y1) < 0.001) return;
  Sketch_Plot_Dimension(f.ox + x1, f.oy + y1, f.ox + x2, f.oy + y2, 0.1, code);
}

void Rect(const View_Frame &f, double x1, double y1, double x2, double y2, int fill_slot,
          int fill_index, int width, int outline) {
  Plot_Sketch_Rectangle(f.ox + x1, f.oy + y1, f.ox + x2, f.oy + y2, fill_slot, fill_index, width,
                        outline);
}

void Weld_Strip(const View_Frame &f, double x1, double y1, double x2, double y2) {
  // Only strips without extent are dropped. Corners given in reverse order still pass, so callers
  // must sort out negative lengths themselves.
  if (std::fabs(x2 - x1) < 0.001 || std::fabs(y2 - y1) < 0.001) return;
  Rect(f, x1, y1, x2, y2, Sketch_Grey, Sketch_Fill_Washer, 1,
       Joint_Sketch_Palette.Joint_Weld_Color);
}

// In the calls below, symbols left of the axis take direction 1 or 2 and symbols right of it 0 or
// 3; 0 and 1 go with welds above a part or inside a lower flange, 2 and 3 with the opposite ones.
void Weld_Single(const View_Frame &f, double x, double y, double a, int direction) {
  Plot_Sketch_Weld_Symbol_Single(f.ox + x, f.oy + y, a, direction, f.c, -1, 1, Sketch_Line_Color);
}

void Weld_Double(const View_Frame &f, double x, double y, double a, int direction) {
  Plot_Sketch_Weld_Symbol_Double(f.ox + x, f.oy + y, a, direction, f.c, -1, 1, Sketch_Line_Color);
}

void Section(const View_Frame &f, Profile_Record *profile, double x, double y, int flip_y) {
  Profile_Sketch_Params p;
  Clear_Profile_Sketch_Params(&p);
  p.origin_x = f.ox + x, p.origin_y = f.oy + y;
  p.fill_slot = Joint_Sketch_Palette.Joint_Web_Color;
  p.scale = f.c;
  p.outline_width = 2;
  p.outline_slot = Sketch_Line_Color;
  // With flip_y set, the origin is the section's lower edge and the section is drawn upwards from
  // it; callers then pass the lower y.
  p.flip_y = flip_y;
  p.profile = profile;
  Plot_Sketch_Profile_Section(&p, nullptr, 0, 0, 0);
}

// The haunch as a T-section of flange thickness t_f and depth d.
void Haunch_Section(const Plate_Detail &d, const View_Frame &f, double t_f, double depth, double x,
                    double y, int flip_y) {
  const Connection_Side &cs = *d.cs;
  Profile_Record tee;
  // Starts from a complete standard record so that the fields not set below hold usable values.
  // The flange lies at the origin and the web runs away from it: a lower haunch is placed by its
  // bottom edge and flipped, an upper one by its top edge unflipped.
  Init_Profile_Half_IPE200(&tee);
  tee.rolled = cs.Haunch_Rolled;
  tee.b_fo = tee.b_fu = cs.Haunch_Flange_Width;
  tee.t_fo = t_f;
  tee.h = depth;
  tee.t_w = cs.Haunch_Web_Thickness;
  tee.r_o = cs.Haunch_Root_Radius;
  tee.a_o = cs.Haunch_Weld;
  Check_Profile_Record(&tee, nullptr, 0, "");
  Section(f, &tee, x, y, flip_y);
}

// The section of the column part (or beam), depth and flange thicknesses
// divided by the cosine given.
Profile_Record Inclined(const Profile_Record &p, double cos_a) {
  Profile_Record q = p;
  // A cut across an inclined member lengthens what runs along the depth, while widths and web
  // thickness stay. With cos_a = 0.5 a depth of 300 becomes 600 and a flange of 10 becomes 20. A
  // cosine near 1 needs no change, and one near 0 would divide by almost nothing, so both return
  // the plain copy.
  if (std::fabs(cos_a - 1.0) > 1e-12 && cos_a > 1e-9) {
    q.h /= cos_a, q.t_fo /= cos_a, q.t_fu /= cos_a;
    Check_Profile_Record(&q, nullptr, 0, "");
  }
  return q;
}

void Plate_Rectangle(const Plate_Detail &d, const View_Frame &f) {
  const double x1 = f.x_c - d.B / 2.0, x2 = f.x_c + d.B / 2.0;
  const double y1 = f.y_p, y2 = f.y_p + d.l_p;
  Rect(f, x1, y1, x2, y2, d.plate_color, d.plate_fill, 2, Sketch_Line_Color);
}

// The separating layer as a dashed rectangle whose top lies at y_top.
void Layer_Outline(const Plate_Detail &d, const View_Frame &f, double y_top) {
  if (!d.layer) return;
  // Switches to dashes for the four edges. The matching record after them has to follow, or the
  // dashes would carry over to whatever is drawn next.
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
  const double x1 = f.ox + f.x_c - d.w_l / 2.0, x2 = f.ox + f.x_c + d.w_l / 2.0;
  const double y1 = f.oy + y_top, y2 = y1 + d.h_l;
  Plot_Sketch_Line(x1, y1, x2, y1, Sketch_Grey, 2);
  Plot_Sketch_Line(x2, y1, x2, y2, Sketch_Grey, 2);
  Plot_Sketch_Line(x2, y2, x1, y2, Sketch_Grey, 2);
  Plot_Sketch_Line(x1, y2, x1, y1, Sketch_Grey, 2);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);
}

// Vertical positions of a view: the plate starts at y_p, the section at y_t.
void Place(const Plate_Detail &d, View_Frame *f) {
  // With a projecting plate the plate starts at 0 and the section e_top below it. Otherwise the
  // section starts under the rib room and the plate is moved down: R_top = 0 and e_top = -20 give
  // y_t = 0 and y_p = 20.
  if (d.e_top > 0.0) {
    f->y_p = 0.0, f->y_t = d.e_top;
  } else {
    f->y_t = d.R_top, f->y_p = d.R_top - d.e_top;
  }
}

// Scale of a view: 1/c, or a scale of its own when c is 0.
double View_Scale(double W, double H, double *c) {
  // The chosen scale is written back to *c, because margins, texts and symbols are sized with it.
  // The views receive c by value, so a c of 0 stays 0 in the caller and each view finds a scale of
  // its own. A given c = 10 simply means a scale of 0.1.
  if (*c < 0.001) {
    const double scale = Calc_Drawing_Scale(W, H, (float)(10.0 / 3.0), 9.0, 1);
    *c = 1.0 / scale;
    return scale;
  }
  return 1.0 / *c;
}

// title_room: the window reaches that much higher to hold a caption that
// stands bottom-aligned on its upper margin.
void Open_View(FILE *document, double W, double H, double c, double scale, double title_room) {
  // The window's first y is the lower one because y grows downwards. The 1.6 c at the right and
  // below hold two dimension chains, at 0.6 c and 1.2 c. With the 0.4 c on the other sides this
  // adds 2.0 cm on paper, and the views advance by 2.4 cm, which leaves a gap of 0.4 cm.
  Plot_Open_Grafic(document, -0.4 * c, H + 1.6 * c, W + 1.6 * c, -0.4 * c - title_room, scale,
                   scale, 0.0, nullptr);
  // The labels are set clear of the drawing when it is complete.
  Plot_Begin_Label_Placement();
  Plot_Sketch_Begin();
  Set_Sketch_Color(Sketch_Line_Color);
}

// The captions of a diagonal corner's views take one text row (0.6 c); all
// views of the row get it so that they stay level.
double Caption_Room(const Plate_Detail &d, double c) {
  return d.diagonal ? 0.6 * c : 0.0;
}

void Close_View(void) {
  // Must run once for each view that Open_View has opened. The labels are placed after the group
  // is ended, when the positions of all lines are known, and before the graphic's closing record.
  Plot_End_Group();
  Plot_Place_Labels();
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
}

// The section shown in view 1 and view 4: the column part of a horizontal
// connection, else the side's beam.
Profile_Record Shown_Section(const Plate_Detail &d) {
  // cos_b is 1 for a beam that is not inclined, so the column part is then returned unchanged. The
  // result is a copy and can be altered freely.
  if (d.horizontal && d.g->Configuration != JOINT_BEAM_SPLICE)
    return Inclined(d.g->Column.Profile, d.cos_b);
  return d.cs->Beam;
}

// ---- View 1: the end plate's front ------------------------------------

struct Bolt_Rows {
  int n, four;
  // w is the clear distance between the two innermost bolts and w2 the distance from an inner to
  // an outer bolt, 0 in plates with two bolts per row.
  double e2, w2, w, e1;
};

Bolt_Rows Rows_Of(const Plate_Detail &d) {
  const Connection_Side &cs = *d.cs;
  Bolt_Rows r;
  // The row count comes from the input and indexes fixed arrays below, so it is held between 0 and
  // JOINT_MAX_ROWS.
  r.n = std::max(0, std::min(cs.Row_Count, (int32_t)JOINT_MAX_ROWS));
  r.four = cs.Bolts_Per_Row == 4;
  r.e2 = cs.Edge_E2, r.w2 = r.four ? cs.Bolt_Spacing_W2 : 0.0, r.e1 = cs.Edge_Eo;
  // For B = 200, e2 = 40 and w2 = 30, w is 200 - 80 - 60 = 60 with four bolts. With two bolts w2
  // is 0 and w becomes 120.
  r.w = d.B - 2.0 * r.e2 - 2.0 * r.w2;
  return r;
}

void View_1_Body(const Plate_Detail &d, const View_Frame &f, FILE *document) {
  const Connection_Side &cs = *d.cs;
  const Bolt_Rows r = Rows_Of(d);
  const double xl = f.x_c - d.B / 2.0, xr = f.x_c + d.B / 2.0;
  const double c = f.c;

  // Drawn into the section view, the plate takes the chains of the view
  // itself: its own chains only stand in the detail graphic.
  if (document) {
    Plot_Switch(d, 2, 0);
    Set_Sketch_Color(Sketch_Line_Color);
    const double y = f.H + 0.6 * c;
    if (r.four) {
      // Chain points from the left plate edge to the right one. With B = 200, e2 = 40 and w2 = 30
      // the segments read 40, 30, 60, 30, 40.
      const double xs[6] = {xl, xl + r.e2, xl + r.e2 + r.w2, xr - r.e2 - r.w2, xr - r.e2, xr};
      const int codes[5] = {2, 0, 0, 0, -2};
      for (int i = 0; i < 5; i++) Dim(f, xs[i], y, xs[i + 1], y, codes[i]);
    } else {
      Dim(f, xl, y, xl + r.e2, y, 2);
      Dim(f, xl + r.e2, y, xr - r.e2, y, 0);
      Dim(f, xr - r.e2, y, xr, y, -2);
    }
    Dim(f, xl, f.H + 1.2 * c, xr, f.H + 1.2 * c, 0);
    double x = f.W + 0.6 * c, yr = f.y_p + r.e1;
    Dim(f, x, f.y_p, x, yr, -2);
    // Row_Spacing[i] is the distance from row i to row i + 1, so n rows use n - 1 spacings. After
    // the loop yr stands on the last row and the remaining segment runs to the plate's lower edge,
    // whatever the input gives for it.
    for (int i = 0; i + 1 < r.n; i++) {
      Dim(f, x, yr, x, yr + cs.Row_Spacing[i], 0);
      yr += cs.Row_Spacing[i];
    }
    Dim(f, x, yr, x, f.y_p + d.l_p, 2);
    Dim(f, f.W + 1.2 * c, f.y_p, f.W + 1.2 * c, f.y_p + d.l_p, -2);
  }

  Plot_Switch(d, 0, 3);
  // The filled plate comes first so that ribs, haunches and bolts drawn after it are not covered.
  Plate_Rectangle(d, f);
  Layer_Outline(d, f, f.y_p + d.o_l);

  const Profile_Record shown = Shown_Section(d);
  if (d.horizontal) {
    // Ribs appear in the front view only where there is no haunch; the haunch takes the same place
    // above or below the section.
    if (!d.haunch && d.rib) {
      const int pf = Joint_Sketch_Palette.Joint_Plate_Fill;
      const int ps = Joint_Sketch_Palette.Joint_Plate_Color;
      if (d.rib_position != RIB_BOTTOM && Rib_Height(d, 0) > 0.001)
        Rect(f, f.x_c - d.t_r / 2.0, f.y_t - Rib_Height(d, 0), f.x_c + d.t_r / 2.0, f.y_t, ps, pf,
             2, Sketch_Line_Color);
      if (d.rib_position != RIB_TOP && Rib_Height(d, 1) > 0.001)
        Rect(f, f.x_c - d.t_r / 2.0, f.y_t + shown.h, f.x_c + d.t_r / 2.0,
             f.y_t + shown.h + Rib_Height(d, 1), ps, pf, 2, Sketch_Line_Color);
    } else if (d.haunch && d.sin_v > 1e-9) {
      // A haunch at α_v = 0 has no flange to draw: left out.
      const double cb = d.cs->Beam_Inclined ? d.cos_b : 1.0;
      // The haunch flange is cut obliquely, so it looks thicker than it is: with α_v = 30° and no
      // beam inclination, a 12 thick flange shows as 12 / 0.5 = 24.
      const double t_f = cs.Haunch_Flange_Thickness / (d.sin_v * cb);
      const double d_v = cs.Haunch_Length / cb;
      // The lower haunch is placed by its far bottom edge and flipped, which puts its flange at
      // the bottom and lets its web reach up to the section. The upper one mirrors this without
      // the flip.
      Haunch_Section(d, f, t_f, d_v, f.x_c, f.y_t + shown.h + d_v, 1);
      if (d.haunch_both) Haunch_Section(d, f, t_f, d_v, f.x_c, f.y_t - d_v, 0);
    }
  }

  Plot_Switch(d, 1, 1);
  const Bolt_Record &b = cs.Bolt;
  double yr = f.y_p + r.e1;
  for (int i = 0; i < r.n; i++) {
    if (i > 0) yr += cs.Row_Spacing[i - 1];
    int count = 2, inner = 1;
    if (r.four) {
      // In a plate with four bolts per row a single row may carry fewer: 4 bolts if the row says
      // so, none if its kind is ROW_KIND_NONE, otherwise 2. Row_Kind then decides whether these
      // two sit at the inner or the outer positions. An empty row still advances yr, so the rows
      // below keep their places.
      count = cs.Row_Bolts[i] == 4 ? 4 : (cs.Row_Kind[i] == ROW_KIND_NONE ? 0 : 2);
      inner = cs.Row_Kind[i] == ROW_KIND_INNER;
    }
    double xs[4];
    int k = 0;
    // Offsets from the axis, mirrored by m = -1 and 1. With w = 60 and w2 = 30 the inner bolts
    // stand at ±30 and the outer ones at ±60.
    if (count == 4 || (count == 2 && inner)) xs[k++] = r.w / 2.0;
    if (count == 4 || (count == 2 && !inner)) xs[k++] = r.w / 2.0 + r.w2;
    for (int j = 0; j < k; j++)
      for (int m = -1; m <= 1; m += 2)
        Plot_Sketch_Bolt_Plan(f.ox + f.x_c + m * xs[j], f.oy + yr, (b.d + b.Delta_d) / 2.0,
                              b.e / 2.0, b.Washers == 2 ? b.d_p / 2.0 : 0.0,
                              Joint_Sketch_Palette.Joint_Bolt_Color,
                              Joint_Sketch_Palette.Joint_Bolt_Fill, Sketch_Line_Color, 1);
  }

  // Row numbers, tension labels and the section outline belong to the separate graphic. Within
  // another view only plate, layer, ribs or haunches and bolts are wanted.
  if (!document) return;
  Plot_Switch(d, 4, 1);
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);
  yr = f.y_p + r.e1;
  for (int i = 0; i < r.n; i++) {
    if (i > 0) yr += cs.Row_Spacing[i - 1];
    Set_Sketch_Color(Sketch_Blue);
    // The left numbers count from the top for tension at the top, the right ones from the bottom
    // for tension at the bottom. With four rows the uppermost reads 1 on the left and 4 on the
    // right.
    Plot_Text_Aligned(f.ox + xl - 0.15 * c, f.oy + yr, PLOT_V_MIDDLE, PLOT_H_CENTRE, "%d", i + 1);
    Set_Sketch_Color(Sketch_Red);
    Plot_Text_Aligned(f.ox + xr + 0.15 * c, f.oy + yr, PLOT_V_MIDDLE, PLOT_H_CENTRE, "%d", r.n - i);
  }
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);
  Set_Sketch_Color(Sketch_Blue);
  Plot_Text_Aligned(f.ox + xl - 0.15 * c, f.oy + f.y_p - 0.05 * c, PLOT_V_TOP, PLOT_H_LEFT, "%s",
                    "oben Zug");
  Set_Sketch_Color(Sketch_Red);
  Plot_Text_Aligned(f.ox + xr + 0.15 * c, f.oy + f.y_p + d.l_p + 0.05 * c, PLOT_V_BOTTOM,
                    PLOT_H_RIGHT, "%s", "unten Zug");

  if (d.horizontal) {
    Profile_Record p = shown;
    Section(f, &p, f.x_c, f.y_t, 0);
    Plot_Switch(d, 3, 6);
    Plot_Set_Fill_Color(64);
    Set_Sketch_Color(Sketch_Line_Color);
    // Marks the point on the axis at the section's upper edge, the same point by which the front
    // is placed when it is drawn into another view.
    Plot_Filled_Circle(f.ox + f.x_c, f.oy + f.y_t, 0.1 * c);
    Plot_Arc(f.ox + f.x_c, f.oy + f.y_t, 0.1 * c, 0.0, 360.0);
  }
}

void Heading(const Plate_Detail &d, FILE *document, int with_section) {
  Print_OLI_Text(document, "%sDetails", Line_Prefix);
  if (with_section) {
    if (d.horizontal)
      Print_OLI_Text(document, " ╬S(Schnitt B-B)");
    else
      Print_OLI_Text(document, " ╬S(Schnitt %s)",
                     d.side == SIDE_LEFT && d.g->Sides == SIDES_BOTH ? "B - B" : "A - A");
  }
  Print_OLI_Text(document, "\n");
  End_OLI_Text(document);
}

// View 1 with a document; the width taken, 0 when nothing is drawn.
double View_1(const Plate_Detail &d, double c, FILE *document) {
  const Profile_Record shown = Shown_Section(d);
  View_Frame f;
  f.W = std::max({shown.b_fo, shown.b_fu, d.B});
  f.H = std::max(d.R_top + d.R_bot + shown.h, d.l_p);
  // Written as a negated comparison so that a size that is not a number is rejected as well as one
  // that is too small.
  if (!(f.W >= 1.0) || !(f.H >= 1.0)) return 0.0;
  const double scale = View_Scale(f.W, f.H, &c);
  f.c = c, f.ox = f.oy = 0.0, f.x_c = f.W / 2.0;
  Place(d, &f);
  // Space is reserved before the heading is printed so that heading and graphic stay together. The
  // 3.0 cm cover the window's margins, a caption row and some space for the text.
  OLI_reserveSpaceCM(document, (float)(f.H * scale + 3.0));
  Heading(d, document, 1);
  // Stored after the heading: views 2 to 4 return to this height and so stand level with this
  // view.
  OLI_storeYPosition(document, 1);
  Open_View(document, f.W, f.H, c, scale, Caption_Room(d, c));
  View_1_Body(d, f, document);
  Close_View();
  return f.W * scale + 2.4;
}

// ---- Views 2 to 4: the sections at the plate ------------------------

// Web strips beside a web at x_c ± t_w/2 from y1 to y2 with the leg g.
void Web_Strips(const View_Frame &f, double t_w, double g, double y1, double y2, double a, int dl,
                int dr) {
  // The strips need a positive height and a leg. A negative dl or dr leaves out the symbol on that
  // side while the strip is still drawn.
  if (y2 - y1 <= 0.001 || g <= 0.0) return;
  Weld_Strip(f, f.x_c - t_w / 2.0 - g, y1, f.x_c - t_w / 2.0, y2);
  Weld_Strip(f, f.x_c + t_w / 2.0, y1, f.x_c + t_w / 2.0 + g, y2);
  if (dl >= 0) Weld_Single(f, f.x_c - t_w / 2.0 - g, (y1 + y2) / 2.0, a, dl);
  if (dr >= 0) Weld_Single(f, f.x_c + t_w / 2.0 + g, (y1 + y2) / 2.0, a, dr);
}

// Inner flange strips between the flange's end and the root, y1 to y2.
void Inner_Strips(const View_Frame &f, double L, double t_w, double r, double y1, double y2,
                  double a, int dl, int dr, double y_sym) {
  // The strip ends where the root begins. With L = 200, t_w = 10 and r = 15 the left one runs from
  // x_c - 100 to x_c - 20. A weld no longer than the web with its roots has no room and is
  // dropped.
  const double l_end = f.x_c - L / 2.0, l_root = f.x_c - t_w / 2.0 - r;
  const double r_end = f.x_c + L / 2.0, r_root = f.x_c + t_w / 2.0 + r;
  if (l_end < l_root) {
    Weld_Strip(f, l_end, y1, l_root, y2);
    Weld_Single(f, (l_end + l_root) / 2.0, y_sym, a, dl);
  }
  if (r_root < r_end) {
    Weld_Strip(f, r_root, y1, r_end, y2);
    Weld_Single(f, (r_root + r_end) / 2.0, y_sym, a, dr);
  }
}

double Root_Term(const Profile_Record &p, int top) {
  // Space taken at the corner between flange and web: the root radius of a rolled section, or the
  // leg of the fillet in a welded one, so a_o = 5 gives 7.07.
  if (p.rolled) return top ? p.r_o : p.r_u;
  return (top ? p.a_o : p.a_u) * Root_2;
}

// The drawn height of a rib: on a plate projecting on both sides (no rib
// room) the rib stands on the projection and ends with the plate.
double Rib_Height(const Plate_Detail &d, int below) {
  const double room = below ? d.R_bot : d.R_top, e = below ? d.e_bot : d.e_top;
  // Without rib room the height is limited to the overhang: s2 = 100 on an overhang of 60 draws
  // 60. A negative overhang gives 0, which the callers treat as no rib.
  return room > 0.0 ? d.s2 : std::max(0.0, std::min(d.s2, e));
}

// Triangular ribs above and below the section between y_t and y_b.
void Ribs(const Plate_Detail &d, const View_Frame &f, double y_b, int single_symbols) {
  if (!d.rib) return;
  const int ps = Joint_Sketch_Palette.Joint_Plate_Color, pf = Joint_Sketch_Palette.Joint_Plate_Fill;
  const double k = d.a_r * Root_2, xl = f.x_c - d.t_r / 2.0, xr = f.x_c + d.t_r / 2.0;
  // With a double symbol the weld must also be thinner than the rib; with single symbols a throat
  // above 0.1 is enough.
  const int welds = d.a_r > 0.1 && (single_symbols || d.a_r <= d.t_r - 0.001);
  for (int below = 0; below <= 1; below++) {
    if (below ? d.rib_position == RIB_TOP : d.rib_position == RIB_BOTTOM) continue;
    // s points away from the section: upwards from y_t for the upper rib, downwards from y_b for
    // the lower one. The upper rib thus has y1 < y0, which is why the rectangles below sort the
    // two.
    const double s = below ? 1.0 : -1.0, y0 = below ? y_b : f.y_t;
    const double y1 = y0 + s * Rib_Height(d, below);
    if (std::fabs(y1 - y0) < 0.001) continue;
    if (welds) {
      Weld_Strip(f, xl - k, std::min(y0, y1), xl, std::max(y0, y1));
      Weld_Strip(f, xr, std::min(y0, y1), xr + k, std::max(y0, y1));
      if (single_symbols) {
        Weld_Single(f, xl - k, (y0 + y1) / 2.0, d.a_r, below ? 2 : 1);
        Weld_Single(f, xr + k, (y0 + y1) / 2.0, d.a_r, below ? 3 : 0);
      } else {
        Weld_Double(f, xl - k, (y0 + y1) / 2.0, d.a_r, below ? 2 : 1);
      }
    }
    Rect(f, xl, std::min(y0, y1), xr, std::max(y0, y1), ps, pf, 2, Sketch_Line_Color);
  }
}

// Width rows of a flange width b against the plate width B at y.
void Width_Row(const View_Frame &f, double b, double B, double y) {
  // Works whichever of the two is wider: a flange of 150 on a plate of 200 gives 25, 150, 25, and
  // so does a flange of 200 on a plate of 150. Widths within 0.1 of each other give one dimension,
  // since the outer segments would be unreadable.
  const double wide = std::max(b, B), narrow = std::min(b, B);
  if (std::fabs(b - B) <= 0.1) {
    Dim(f, f.x_c - b / 2.0, y, f.x_c + b / 2.0, y, 0);
    return;
  }
  const double o = (wide - narrow) / 2.0, xl = f.x_c - wide / 2.0;
  Dim(f, xl, y, xl + o, y, 2);
  Dim(f, xl + wide - o, y, xl + wide, y, -2);
  Dim(f, xl + o, y, xl + o + narrow, y, 0);
}

// Frame of views 2 to 4; 0 when the view is too small (no further views).
int Begin_View(const Plate_Detail &d, View_Frame *f, double W, double H, double *c, double *scale,
               FILE *document, double E, int own_row) {
  // Goes back to the height stored under the heading and moves the margin past the views already
  // drawn. This happens before the size check, so the margin is changed even when 0 is returned,
  // and the caller of the views has to reset it.
  OLI_restoreYPosition(document, 1);
  OLI_setMarginsCM(document, 1, (float)E, 0.0f);
  if (!(W >= 1.0) || !(H >= 1.0)) return 0;
  *scale = View_Scale(W, H, c);
  // An intermediate plate has no front view, so nothing has printed a heading or stored the row's
  // height yet; the first view of the row does both here. The space is reserved before the text
  // for the same reason as in view 1.
  if (own_row) {
    OLI_reserveSpaceCM(document, (float)(H * *scale + 3.0));
    Print_OLI_Text(document, "%sDetails\n", Line_Prefix);
    End_OLI_Text(document);
    OLI_storeYPosition(document, 1);
  }
  f->W = W, f->H = H, f->c = *c, f->ox = f->oy = 0.0, f->x_c = W / 2.0;
  Place(d, f);
  Open_View(document, W, H, *c, *scale, Caption_Room(d, *c));
  return 1;
}

// The flange weld length: the given length or the width, limited.
double Weld_Length(const Plate_Detail &d, double l, double b) {
  double L = l >= 0.001 ? l : b;
  // An end plate limits the weld to its own width. Otherwise the limit is the intermediate plate,
  // or the column flange on this side: b_fu on the right and b_fo on the left. A flange of 180
  // without a given length on an end plate of 150 yields 150. A limit of 0.1 or less counts as
  // unknown and is ignored.
  double limit = d.B;
  if (!d.end_plate) {
    if (d.splice || (d.haunch && !d.cs->Beam.rolled))
      limit = d.g->Intermediate_Plate.b;
    else
      limit = d.side == SIDE_RIGHT ? d.g->Column.Profile.b_fu : d.g->Column.Profile.b_fo;
  }
  return limit > 0.1 ? std::min(L, limit) : L;
}

// View 2 (and the welds of view 3 with cut = 1): the beam at the plate.
void Beam_View_Welds(const Plate_Detail &d, const View_Frame &f, const Profile_Record &k, int cut) {
  // k is the whole section at the plate including the haunches, while cs.Beam is the beam alone.
  // Thickness limits mostly come from the beam, positions from k. With cut = 1 the section is
  // treated as one piece and the haunch webs get no separate welds.
  const Connection_Side &cs = *d.cs;
  if (cs.Connection_Kind != CONNECTION_WELDED && cs.Connection_Kind != CONNECTION_END_PLATE) return;
  const Profile_Record &beam = cs.Beam;
  const double h = k.h, y_t = f.y_t, y_b = y_t + h;
  double a1 = cs.Weld_Flange_Top.a, a2 = cs.Weld_Web.a, a3 = cs.Weld_Flange_Bottom.a;
  // A welded splice in weld mode 1 is welded through: its butt welds are as
  // thick as the section's parts (an end plate's welds stay fillets).
  if (d.splice && cs.Connection_Kind == CONNECTION_WELDED && cs.Weld_Mode == WELD_MODE_NORMAL)
    a1 = k.t_fo, a3 = k.t_fu, a2 = k.t_w;
  // The haunch of a horizontal T-joint belongs to the column part, so the beam's welds ignore it.
  const int hv = d.haunch && !d.t_horizontal;
  const double r_v = cs.Haunch_Rolled ? cs.Haunch_Root_Radius : cs.Haunch_Weld * Root_2;
  const Profile_Record &roots = cut ? k : beam;
  const double steep = 18.0 * Degree;

  // Upper flange.
  const int hb = hv && d.haunch_both;
  const double t_fo_lim = hb ? cs.Haunch_Flange_Thickness : beam.t_fo;
  // Fillets are drawn only when they are thinner than the part they join. A butt weld set above to
  // the limit's own thickness therefore gets no strips.
  if (a1 > 0.1 && a1 <= t_fo_lim - 0.001) {
    // An upper haunch flange slopes the opposite way to the beam's flange, hence the negative
    // angle.
    const double alpha = hb ? -d.alpha_v : d.alpha_b;
    // Extent of the weld along the plate, outside (e) and inside (i) the flange. At α = 0 both are
    // a / cos 45°, so a = 5 gives 7.07. At α = 30° the outside shrinks to 5.77 and the inside
    // grows to 10.
    const double e = a1 / std::cos((90.0 * Degree - alpha) / 2.0);
    const double i = a1 / std::cos((90.0 * Degree + alpha) / 2.0);
    const double L = Weld_Length(d, cs.Weld_Flange_Top.l_w, hb ? cs.Haunch_Flange_Width : k.b_fo);
    const double t = hb && d.cos_v > 1e-9 ? cs.Haunch_Flange_Thickness / d.cos_v : k.t_fo;
    const double r = hb ? r_v : Root_Term(roots, 1);
    const double t_w = hb ? cs.Haunch_Web_Thickness : k.t_w;
    // A haunch flange steeper than 18° gets no outer weld. The weld must also fit on the plate's
    // overhang, and on a plate other than an end plate it must respect ov, where 0.1 or less means
    // no such limit and a diagonal corner ignores it.
    int outer = !(hb && d.alpha_v > steep);
    if (d.end_plate)
      outer = outer && e <= d.e_top + 0.001;
    else
      outer = outer && !d.vertical_corner && (d.diagonal || d.ov <= 0.1 || e <= d.ov + 0.001) &&
              e <= d.e_top + 0.001;
    if (outer) {
      Weld_Strip(f, f.x_c - L / 2.0, y_t - e, f.x_c + L / 2.0, y_t);
      Weld_Single(f, f.x_c + (!cut && d.rib ? d.t_r : 0.0), y_t - e, a1, 0);
    }
    // The inner weld needs plate behind it: the end plate's upper edge has to lie above the
    // flange's underside. With t = 10, e_top = -5 still qualifies and e_top = -12 does not.
    if (!d.end_plate || d.e_top > -t)
      Inner_Strips(f, L, t_w, r, y_t + t, y_t + t + i, a1, 2, 3, y_t + t + i);
  }

  // Lower flange.
  const double t_fu_lim = hv || cut ? cs.Haunch_Flange_Thickness : beam.t_fu;
  if (a3 > 0.1 && a3 <= (hv || cut ? t_fu_lim : beam.t_fu) - 0.001) {
    // Angle between the flange's outer face and the plate. At 90° e and i are equal; with α_v =
    // 30° it is 120°, so e = 2 a and i = 1.155 a. Outside and inside thus trade places compared
    // with an inclined beam's upper flange.
    const double phi = 90.0 * Degree + (hv ? d.alpha_v : d.alpha_b);
    const double e = a3 / std::cos(phi / 2.0);
    const double i = a3 / std::cos((180.0 * Degree - phi) / 2.0);
    const double L =
        Weld_Length(d, cs.Weld_Flange_Bottom.l_w, hv ? cs.Haunch_Flange_Width : k.b_fu);
    const double t = k.t_fu;
    const double r = hv ? r_v : Root_Term(roots, 0);
    const double t_w = hv ? cs.Haunch_Web_Thickness : k.t_w;
    if (!(hv && d.alpha_v > steep) && !d.vertical_corner && e <= d.e_bot + 0.001) {
      Weld_Strip(f, f.x_c - L / 2.0, y_b, f.x_c + L / 2.0, y_b + e);
      Weld_Single(f, f.x_c + (!cut && d.rib ? d.t_r : 0.0), y_b + e, a3, 3);
    }
    if (!d.end_plate || d.e_bot > -t) {
      // Same split at the root as in Inner_Strips, but the strips grow upwards from the flange's
      // inner face and the symbols sit at half their height.
      const double l_end = f.x_c - L / 2.0, l_root = f.x_c - t_w / 2.0 - r;
      const double r_end = f.x_c + L / 2.0, r_root = f.x_c + t_w / 2.0 + r;
      if (l_end < l_root) {
        Weld_Strip(f, l_end, y_b - t - i, l_root, y_b - t);
        Weld_Single(f, (l_end + l_root) / 2.0, y_b - t - i / 2.0, a3, 1);
      }
      if (r_root < r_end) {
        Weld_Strip(f, r_root, y_b - t - i, r_end, y_b - t);
        Weld_Single(f, (r_root + r_end) / 2.0, y_b - t - i / 2.0, a3, 0);
      }
    }
  }

  // Web over the clear web of the section; an end plate ending above the
  // lower flange cuts it off at the plate's lower edge.
  const double t_w_lim = cut ? k.t_w : beam.t_w;
  // A rolled beam with a haunch is left to the block below, except in the cut view, where the
  // section counts as one.
  if (a2 > 0.1 && a2 <= t_w_lim - 0.001 && (cut || !hv || !beam.rolled)) {
    const double g = a2 * Root_2;
    double t_fo = k.t_fo, r_t = Root_Term(roots, 1), hh = h, t_fu = k.t_fu,
           r_b = Root_Term(roots, 0);
    if (hb && !cut && d.cos_v > 1e-9)
      t_fo = cs.Haunch_Flange_Thickness / d.cos_v, r_t = cs.Haunch_Weld * Root_2;
    // The plate's lower edge measured from y_t is l_p - e_top, because Place keeps y_t - y_p =
    // e_top. No flange or root is subtracted there, as the web weld simply stops at the plate.
    if (d.end_plate && f.y_p + d.l_p < y_b - 0.1) hh = d.l_p - d.e_top, t_fu = r_b = 0.0;
    const double y1 = y_t + t_fo + r_t, y2 = y_t + hh - t_fu - r_b;
    // A given length is limited to the clear web and centred on it: between y1 = 30 and y2 = 270 a
    // length of 200 runs from 50 to 250.
    const double l2 = cs.Weld_Web.l_w >= 0.001 ? std::min(cs.Weld_Web.l_w, y2 - y1) : y2 - y1;
    const double ym = (y1 + y2) / 2.0;
    if (cut) {
      Web_Strips(f, k.t_w, g, ym - l2 / 2.0, ym + l2 / 2.0, a2, 1, 0);
    } else if (y2 - y1 > 0.001) {
      Weld_Strip(f, f.x_c - k.t_w / 2.0 - g, ym - l2 / 2.0, f.x_c - k.t_w / 2.0, ym + l2 / 2.0);
      Weld_Strip(f, f.x_c + k.t_w / 2.0, ym - l2 / 2.0, f.x_c + k.t_w / 2.0 + g, ym + l2 / 2.0);
      Weld_Double(f, f.x_c + k.t_w / 2.0 + g, ym, a2, 0);
    }
  }

  // Web of a rolled beam with a haunch: the beam's web and the haunch webs
  // are welded to the plate separately.
  if (!cut && hv && beam.rolled && a2 > 0.1) {
    const double g = a2 * Root_2;
    const double h_v = Calc_Haunch_Depth(cs.Haunch_Length, cs.Beam_Angle, cs.Haunch_Angle);
    const double cb = cs.Beam_Inclined ? d.cos_b : 1.0;
    const double d_b = Calc_Member_Vertical_Depth(&cs);
    // With haunches on both flanges the section begins with the upper haunch, so the beam itself
    // starts h_v lower.
    const double shift = hb ? h_v : 0.0;
    const double l2_set = cs.Weld_Web.l_w;
    // Applies the given weld length to each web piece separately, centred and limited as above. A
    // piece without height, such as one beyond the plate's edge, is skipped.
    auto strips = [&](double t_w, double y1, double y2, int dl, int dr) {
      if (y2 - y1 <= 0.001) return;
      const double l2 = l2_set >= 0.001 ? std::min(l2_set, y2 - y1) : y2 - y1;
      const double ym = (y1 + y2) / 2.0;
      Web_Strips(f, t_w, g, ym - l2 / 2.0, ym + l2 / 2.0, a2, dl, dr);
    };
    if (a2 <= beam.t_w - 0.001) {
      double y2 = d_b - beam.t_fu / cb - Root_Term(beam, 0);
      // Here y2 is still relative to the beam's upper edge; the plate's end replaces the inner
      // face of the lower flange.
      if (d.end_plate && f.y_p + d.l_p < y_t + d_b - 0.1) y2 = d.l_p - d.e_top;
      strips(beam.t_w, y_t + shift + beam.t_fo / cb + Root_Term(beam, 1), y_t + shift + y2, 2, 3);
    }
    if (a2 <= cs.Haunch_Web_Thickness - 0.001 && d.cos_v > 1e-9) {
      const double t_wv = cs.Haunch_Web_Thickness, t_fv = cs.Haunch_Flange_Thickness / d.cos_v;
      if (hb && h_v > 0.1) strips(t_wv, y_t + t_fv + Root_2 * t_wv, y_t + h_v - r_v, 1, 0);
      double depth = h_v, flange = t_fv + r_v;
      // An end plate that stops within the lower haunch shortens that web: l_p = 400, e_top = 50
      // and d_b = 300 leave a depth of 50. The haunch flange then lies beyond the plate, so
      // nothing is deducted for it.
      if (d.end_plate && !hb && f.y_p + d.l_p < y_b - 0.1)
        depth = d.l_p - d.e_top - d_b, flange = 0.0;
      if (depth > 0.1) strips(t_wv, y_b - h_v + Root_2 * t_wv, y_b - h_v + depth - flange, 1, 0);
    }
  }
}

// Depth chain of the plate beside a section of depth h at x.
void Plate_Depth_Chain(const Plate_Detail &d, const View_Frame &f, double h, double x) {
  const double y_b = f.y_t + h;
  // An overhang of 0.1 or less, including a negative one, gets no dimension of its own; the
  // section's depth is always shown.
  if (d.e_top > 0.1) Dim(f, x, f.y_p, x, f.y_t, -2);
  Dim(f, x, f.y_t, x, y_b, 0);
  if (d.e_bot > 0.1) Dim(f, x, y_b, x, f.y_p + d.l_p, 2);
}

int View_2(const Plate_Detail &d, double c, FILE *document, double *E) {
  const Connection_Side &cs = *d.cs;
  Profile_Record k = cs.Connection_Section;
  View_Frame f;
  double scale;
  const double W = std::max({k.b_fo, k.b_fu, d.B});
  const double H = std::max(d.R_top + d.R_bot + k.h, d.l_p);
  // A diagonal corner without an end plate has no view 1, so this view opens the row with its own
  // heading. Returning 0 ends the row.
  if (!Begin_View(d, &f, W, H, &c, &scale, document, *E, d.diagonal && !d.end_plate)) return 0;
  if (d.diagonal) {
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Text_Aligned(f.W / 2.0, -0.4 * c, PLOT_V_BOTTOM, PLOT_H_CENTRE, "%s", "Träger");
  }
  const double y_b = f.y_t + k.h;
  Set_Sketch_Color(Sketch_Line_Color);
  double y = f.H + 0.6 * c;
  // Unequal flanges take two rows, the upper flange first and the lower one 0.6 c further out.
  if (std::fabs(k.b_fo - k.b_fu) > 0.1) {
    Width_Row(f, k.b_fo, d.B, y);
    y += 0.6 * c;
  }
  Width_Row(f, k.b_fu, d.B, y);

  double x = f.W + 0.6 * c;
  const double h_v =
      d.haunch ? Calc_Haunch_Depth(cs.Haunch_Length, cs.Beam_Angle, cs.Haunch_Angle) : 0.0;
  // A rolled beam with a haunch gets an inner chain that splits the depth: beam then haunch, or
  // haunch, beam, haunch when both flanges have one. The plate's chain moves outwards to make
  // room.
  if (d.rolled_haunch) {
    if (!d.haunch_both) {
      const double d_b = Calc_Member_Vertical_Depth(&cs);
      Dim(f, x, f.y_t, x, f.y_t + d_b, -2);
      Dim(f, x, f.y_t + d_b, x, y_b, 2);
    } else {
      Dim(f, x, f.y_t, x, f.y_t + h_v, 2);
      Dim(f, x, f.y_t + h_v, x, y_b - h_v, 0);
      Dim(f, x, y_b - h_v, x, y_b, 2);
    }
    x += 0.6 * c;
  } else if (d.rib) {
    if (d.rib_position != RIB_BOTTOM) Dim(f, x, f.y_t - Rib_Height(d, 0), x, f.y_t, -2);
    if (d.rib_position != RIB_TOP) Dim(f, x, y_b, x, y_b + Rib_Height(d, 1), -2);
    x += 0.6 * c;
  }
  Plate_Depth_Chain(d, f, k.h, x);

  Plate_Rectangle(d, f);
  Layer_Outline(d, f, f.y_p + (d.l_p - d.h_l) / 2.0);
  // Welds and ribs go on the plate before the section, so the section's outline stays on top where
  // they touch.
  Beam_View_Welds(d, f, k, 0);
  Ribs(d, f, y_b, 0);

  if (d.rolled_haunch) {
    // Beam and haunches are drawn as separate pieces at the depths they have in the plate's plane.
    // Other cases draw the connection section as a whole.
    Profile_Record beam = Inclined(cs.Beam, cs.Beam_Inclined ? d.cos_b : 1.0);
    Section(f, &beam, f.x_c, d.haunch_both ? f.y_t + h_v : f.y_t, 0);
    if (d.cos_v > 1e-9) {
      // Cut in the plate's plane, the sloping flange measures t / cos α_v: 12 at 60° shows as 24.
      // The guard above keeps out angles near 90°, where this has no finite value.
      const double t_f = cs.Haunch_Flange_Thickness / d.cos_v;
      Haunch_Section(d, f, t_f, h_v, f.x_c, y_b, 1);
      if (d.haunch_both) Haunch_Section(d, f, t_f, h_v, f.x_c, f.y_t, 0);
    }
  } else {
    Section(f, &k, f.x_c, f.y_t, 0);
  }
  Close_View();
  *E += f.W * scale + 2.4;
  return 1;
}

// Shows beam and haunch as one replacement section, with its own flange and web thicknesses. It
// runs only for a rolled beam with a haunch, where view 2 shows the separate pieces.
int View_3(const Plate_Detail &d, double c, FILE *document, double *E) {
  Profile_Record k = d.cs->Connection_Section;
  View_Frame f;
  double scale;
  const double W = std::max({k.b_fo, k.b_fu, d.B});
  const double H = std::max(d.R_top + d.R_bot + k.h, d.l_p);
  if (!Begin_View(d, &f, W, H, &c, &scale, document, *E, 0)) return 0;
  const double y_b = f.y_t + k.h;
  Set_Sketch_Color(Sketch_Line_Color);
  double y = f.H + 0.6 * c;
  if (std::fabs(k.b_fo - k.b_fu) > 0.1) {
    Dim(f, f.x_c - k.b_fo / 2.0, y, f.x_c + k.b_fo / 2.0, y, 0);
    y += 0.6 * c;
  }
  Dim(f, f.x_c - k.b_fu / 2.0, y, f.x_c + k.b_fu / 2.0, y, 0);
  double x = f.W + 0.6 * c;
  // The inner chain splits the depth into upper flange, clear height and lower flange; the outer
  // one relates the same depth to the plate.
  Dim(f, x, f.y_t, x, f.y_t + k.t_fo, -2);
  Dim(f, x, f.y_t + k.t_fo, x, y_b - k.t_fu, 0);
  Dim(f, x, y_b - k.t_fu, x, y_b, 2);
  Plate_Depth_Chain(d, f, k.h, f.W + 1.2 * c);

  Plate_Rectangle(d, f);
  Layer_Outline(d, f, f.y_p + d.o_l);
  Beam_View_Welds(d, f, k, 1);
  Section(f, &k, f.x_c, f.y_t, 0);
  Set_Sketch_Color(Sketch_Line_Color);
  // The web thickness is dimensioned at three quarters of the depth, clear of the web weld's
  // symbols at mid-height.
  const float y_w = (float)(f.y_t + (float)(0.75f * (float)k.h));
  Dim(f, f.x_c + k.t_w / 2.0, y_w, f.x_c - k.t_w / 2.0, y_w, -2);
  Close_View();
  *E += f.W * scale + 2.4;
  return 1;
}

// View 4's welds of a horizontal T-joint with a haunch of depth L_v under
// (and, on both flanges, over) the column part; f = t_f,v / sin α_v.
void T_Joint_Haunch_Welds(const Plate_Detail &d, const View_Frame &f, const Profile_Record &col) {
  const Connection_Side &cs = *d.cs;
  // The flange thickness is divided by sin α_v below, so a haunch without slope draws no welds.
  if (!(d.sin_v > 1e-9)) return;
  const double a1 = cs.Weld_Flange_Top.a, a2 = cs.Weld_Web.a, a3 = cs.Weld_Flange_Bottom.a;
  const double d_v = cs.Haunch_Length, fl = cs.Haunch_Flange_Thickness / d.sin_v;
  const double t_wv = cs.Haunch_Web_Thickness, b_fv = cs.Haunch_Flange_Width;
  const double r_v = cs.Haunch_Rolled ? cs.Haunch_Root_Radius : cs.Haunch_Weld * Root_2;
  // The haunch flange's inner weld reaches a / cos(α_v / 2) along the plate; for α_v = 60° that is
  // 1.155 a.
  const double half_cos = std::cos(d.alpha_v / 2.0);
  const double y_t = f.y_t, y_b = f.y_t + col.h;
  // Strips from the flange's ends to the haunch web's roots between y1 and
  // y2, single symbols at their middles at y_sym.
  auto flange = [&](double a, double l_w, double y1, double y2, double y_sym, int dl, int dr) {
    Inner_Strips(f, l_w >= 0.001 ? l_w : b_fv, t_wv, r_v, y1, y2, a, dl, dr, y_sym);
  };
  auto fillets = [&](double y, int ql, int qr) {
    // A rolled haunch carries its root radius in the section itself; only a welded one needs the
    // fillets between web and flange drawn.
    if (cs.Haunch_Rolled || r_v <= 0.0) return;
    Plot_Sketch_Fillet_Weld(f.ox + f.x_c - t_wv / 2.0, f.oy + y, r_v, ql,
                            Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
    Plot_Sketch_Fillet_Weld(f.ox + f.x_c + t_wv / 2.0, f.oy + y, r_v, qr,
                            Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
  };
  // Web strips beside a web of thickness t_w from y1 to y2, a double symbol
  // at the middle of the left one.
  const double g = a2 * Root_2;
  auto web = [&](double t_w, double y1, double y2, int direction) {
    if (y2 - y1 <= 0.001) return;
    Weld_Strip(f, f.x_c - t_w / 2.0 - g, y1, f.x_c - t_w / 2.0, y2);
    Weld_Strip(f, f.x_c + t_w / 2.0, y1, f.x_c + t_w / 2.0 + g, y2);
    Weld_Double(f, f.x_c - t_w / 2.0 - g, (y1 + y2) / 2.0, a2, direction);
  };

  if (d.haunch_both) {
    // y_u is the inner face of the upper haunch's flange, and the weld lies below it. The lower
    // haunch mirrors this: y_l is its flange's inner face and the weld lies above.
    const double y_u = y_t - d_v + fl, e = a1 / half_cos;
    if (a1 > 0.1) flange(a1, cs.Weld_Flange_Top.l_w, y_u, y_u + e, y_u + e, 2, 3);
    fillets(y_u, 2, 3);
  }
  const double y_l = y_b + d_v - fl, e = a3 / half_cos;
  if (a3 > 0.1) flange(a3, cs.Weld_Flange_Bottom.l_w, y_l - e, y_l, y_l - e, 1, 0);
  fillets(y_l, 1, 0);
  if (a2 > 0.001) {
    if (d.haunch_both) web(t_wv, y_t - d_v + fl + r_v, y_t - g, 2);
    // The g in the length cancels the g in the start, so the strip ends at the flange's root. With
    // d_v = 200, fl = 20, r_v = 10 and g = 7 it runs from 7 to 170 below the column part.
    web(t_wv, y_b + g, y_b + g + (d_v - g - fl - r_v), 1);
    const double r_t = Root_Term(col, 1), r_b = Root_Term(col, 0);
    web(col.t_w, y_t + col.t_fo + r_t, y_b - col.t_fu - r_b, 1);
  }
}

// View 4: the column at the plate.
int View_4(Plate_Detail d, double c, FILE *document, double *E) {
  const Connection_Side &cs = *d.cs;
  const Joint_Geometry_Block &g = *d.g;
  // A splice has no column. Returning 1 leaves the view out without ending the row, and no graphic
  // has been opened yet that would need closing.
  if (g.Configuration == JOINT_BEAM_SPLICE) return 1;
  const double cos_a = d.diagonal ? std::cos(d.alpha_p) : (cs.Beam_Inclined ? d.cos_b : 1.0);
  Profile_Record col = Inclined(g.Column.Profile, cos_a);
  if (d.diagonal) {
    const double tn = std::tan(90.0 * Degree - d.alpha_p);
    if (std::fabs(tn) < 1e-9) return 1; // no intersection at α_p = 90°: left out
    // The plate's face on the column side meets the section further along the mitre. With α_p =
    // 45° and t_half = 10 the upper overhang grows by 10 and the lower one shrinks by 10, so their
    // sum stays the same.
    d.e_top = g.Intermediate_Overhang_Top + d.t_half / tn;
    d.e_bot = g.Intermediate_Overhang_Bottom - d.t_half / tn;
  }
  View_Frame f;
  double scale;
  const double W = std::max({col.b_fo, col.b_fu, d.B});
  const double H = std::max(d.R_top + d.R_bot + col.h, d.l_p);
  if (!Begin_View(d, &f, W, H, &c, &scale, document, *E, 0)) return 0;
  if (d.diagonal) {
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Text_Aligned(f.W / 2.0, -0.4 * c, PLOT_V_BOTTOM, PLOT_H_CENTRE, "%s", "Stütze");
  }
  const int hv = d.haunch && !d.t_horizontal;
  const double cb = cs.Beam_Inclined ? d.cos_b : 1.0;
  // Depth of the haunch in the plate's plane. It is 0 without a haunch and for a horizontal
  // T-joint, whose haunch has its own branch, so later sums can add it unconditionally.
  const double L_v = hv ? cs.Haunch_Length / cb : 0.0;
  const double B = d.B;
  Set_Sketch_Color(Sketch_Line_Color);
  double y = f.H + 0.6 * c;
  if (col.b_fu < B) {
    const double o = (B - col.b_fu) / 2.0;
    Dim(f, f.x_c - B / 2.0, y, f.x_c - B / 2.0 + o, y, 2);
    Dim(f, f.x_c + B / 2.0 - o, y, f.x_c + B / 2.0, y, -2);
  }
  Dim(f, f.x_c - col.b_fu / 2.0, y, f.x_c + col.b_fu / 2.0, y, 0);
  y += 0.6 * c;
  if (std::fabs(B - col.b_fo) > 0.1 || std::fabs(B - col.b_fu) > 0.1) {
    if (std::fabs(col.b_fo - col.b_fu) <= 0.1) {
      Dim(f, f.x_c - B / 2.0, y, f.x_c + B / 2.0, y, 0);
    } else {
      const double o = (B - col.b_fo) / 2.0;
      Dim(f, f.x_c - B / 2.0, y, f.x_c - B / 2.0 + o, y, 2);
      Dim(f, f.x_c - col.b_fo / 2.0, y, f.x_c + col.b_fo / 2.0, y, 0);
      Dim(f, f.x_c + B / 2.0 - o, y, f.x_c + B / 2.0, y, -2);
    }
  }
  double x = f.W + 0.6 * c;
  if (d.e_top > 0.1) Dim(f, x, f.y_p, x, f.y_t, -2);
  Dim(f, x, f.y_t, x, f.y_t + col.h, 0);
  if (hv) Dim(f, x, f.y_t + col.h, x, f.y_t + col.h + L_v, 0);
  if (d.e_bot > 0.1) Dim(f, x, f.y_t + col.h + L_v, x, f.y_p + d.l_p, 2);
  Dim(f, f.W + 1.2 * c, f.y_p, f.W + 1.2 * c, f.y_p + d.l_p, 0);

  Plate_Rectangle(d, f);

  // Welds of the column to the plate.
  const int t_haunch = d.t_horizontal && d.haunch;
  if (t_haunch) {
    T_Joint_Haunch_Welds(d, f, col);
  } else if (cs.Connection_Kind == CONNECTION_WELDED ||
             cs.Connection_Kind == CONNECTION_END_PLATE) {
    const double a1 = cs.Weld_Flange_Top.a, a2 = cs.Weld_Web.a, a3 = cs.Weld_Flange_Bottom.a;
    const double hh = col.h + L_v, r_t = Root_Term(col, 1), r_b = Root_Term(col, 0);
    const double b_o = std::min(col.b_fo, B), b_u = std::min(col.b_fu, B);
    if (a1 > 0.1) {
      const double e = a1 / std::cos((90.0 * Degree - d.alpha_b) / 2.0);
      const double L = cs.Weld_Flange_Top.l_w >= 0.001 ? cs.Weld_Flange_Top.l_w : b_o;
      // If the weld fits on the overhang, it lies above the section with its full extent e.
      // Otherwise it falls back to the throat a1 and is laid downwards from y_t. For a1 = 5 at
      // 90°, e_top = 10 gives a strip of 7.07 above the edge, and e_top = 6 one of 5 below it.
      const int above = e <= d.e_top + 0.001 && !(cs.Connection_Kind == CONNECTION_WELDED &&
                                                  !d.diagonal && d.ov > 0.1 && e > d.ov + 0.001);
      const double s = above ? e : a1, y1 = above ? f.y_t - e : f.y_t;
      int draw = s - 0.001 < d.e_top;
      if (!d.end_plate && !d.diagonal && (d.ov < 0.001 || d.ov > s - 0.001)) draw = 1;
      if (draw) {
        Weld_Strip(f, f.x_c - L / 2.0, y1, f.x_c + L / 2.0, y1 + s);
        Weld_Single(f, f.x_c + 0.2 * L, y1, a1, 0);
      }
      if (d.e_top > -col.t_fo)
        Inner_Strips(f, L, col.t_w, r_t, f.y_t + col.t_fo, f.y_t + col.t_fo + s, a1, 2, 3,
                     f.y_t + col.t_fo + s);
    }
    if (a3 > 0.1) {
      const int with_haunch = hv && d.sin_v > 1e-9;
      // A haunch without slope has no flange here, and the column's lower flange is not at the end
      // of the depth either, so no lower weld is drawn in that case.
      if (!hv || with_haunch) {
        const double r = with_haunch
                             ? (cs.Haunch_Rolled ? cs.Haunch_Root_Radius : cs.Haunch_Weld * Root_2)
                             : r_b;
        const double t_w = with_haunch ? cs.Haunch_Web_Thickness : col.t_w;
        const double t = with_haunch ? cs.Haunch_Flange_Thickness / (d.sin_v * cb) : col.t_fu;
        const double L = cs.Weld_Flange_Bottom.l_w >= 0.001
                             ? cs.Weld_Flange_Bottom.l_w
                             : (with_haunch ? cs.Haunch_Flange_Width : b_u);
        const double phi = 90.0 * Degree + (with_haunch ? d.alpha_v : d.alpha_b);
        const double e = a3 / std::cos(phi / 2.0), i = a3 / std::cos((180.0 * Degree - phi) / 2.0);
        // hh includes L_v, so the weld sits at the bottom of the haunch where there is one and at
        // the column's lower flange otherwise.
        const double y_e = f.y_t + hh;
        if (!(with_haunch && d.alpha_v > 18.0 * Degree) && e <= d.e_bot + 0.001) {
          Weld_Strip(f, f.x_c - L / 2.0, y_e, f.x_c + L / 2.0, y_e + e);
          Weld_Single(f, f.x_c, y_e + e, a3, 2);
        }
        if (!d.end_plate || d.e_bot > -t) {
          const double l_end = f.x_c - L / 2.0, l_root = f.x_c - t_w / 2.0 - r;
          const double r_end = f.x_c + L / 2.0, r_root = f.x_c + t_w / 2.0 + r;
          if (l_end < l_root) Weld_Strip(f, l_end, y_e - t - i, l_root, y_e - t);
          if (r_root < r_end) Weld_Strip(f, r_root, y_e - t - i, r_end, y_e - t);
          Weld_Single(f, l_end, y_e - t - i, a3, 1);
          Weld_Single(f, r_end, y_e - t - i, a3, 0);
        }
      }
    }
    if (a2 > 0.001) {
      double h_end = col.h, t_fu = col.t_fu, rb = r_b;
      // As in the beam's view, an end plate that stops above the lower flange ends the web weld at
      // its own edge, with no flange or root deducted.
      if (d.end_plate && f.y_p + d.l_p < f.y_t + col.h - 0.1)
        h_end = d.l_p - d.e_top, t_fu = rb = 0.0;
      const double y1 = f.y_t + col.t_fo + r_t, y2 = f.y_t + h_end - t_fu - rb;
      const double l2 = cs.Weld_Web.l_w >= 0.001 ? std::min(cs.Weld_Web.l_w, y2 - y1) : y2 - y1;
      const double ym = (y1 + y2) / 2.0;
      Web_Strips(f, col.t_w, a2 * Root_2, ym - l2 / 2.0, ym + l2 / 2.0, a2, 1, 0);
    }
  }

  if (!hv && !t_haunch) {
    Ribs(d, f, f.y_t + col.h, 1);
  } else if (d.sin_v > 1e-9) {
    // A haunch at α_v = 0 has no flange to draw: left out. A horizontal
    // T-joint's haunch keeps its length L_v, as its welds do.
    const double cbh = t_haunch ? 1.0 : cb;
    const double d_h = cs.Haunch_Length / cbh;
    const double t_f = cs.Haunch_Flange_Thickness / (d.sin_v * cbh);
    Haunch_Section(d, f, t_f, d_h, f.x_c, f.y_t + col.h + d_h, 1);
    if (d.haunch_both) Haunch_Section(d, f, t_f, d_h, f.x_c, f.y_t - d_h, 0);
  }
  Section(f, &col, f.x_c, f.y_t, 0);
  Close_View();
  *E += f.W * scale + 2.4;
  return 1;
}

// The side's plate and switches; 0 when the side has no plate to show.
int Setup_Plate_Detail(const Joint_Geometry_Block *g, int side, int plate_color, int plate_fill,
                       FILE *plot_file, Plate_Detail *d) {
  const Connection_Side &cs = g->Side[side];
  const int splice = g->Configuration == JOINT_BEAM_SPLICE;
  const int diagonal = g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_DIAGONAL;
  // An intermediate plate counts only in a welded splice or diagonal corner and with a real
  // thickness. Without it or an end plate the function returns before *d is touched.
  const int intermediate = cs.Connection_Kind == CONNECTION_WELDED && (splice || diagonal) &&
                           g->Intermediate_Plate.t > 0.1;
  if (cs.Connection_Kind != CONNECTION_END_PLATE && !intermediate) return 0;
  *d = Plate_Detail();
  d->g = g, d->cs = &cs, d->side = side;
  d->end_plate = cs.Connection_Kind == CONNECTION_END_PLATE;
  d->splice = splice, d->diagonal = diagonal;
  const int corner_t = g->Configuration == JOINT_FRAME_CORNER || g->Configuration == JOINT_T_JOINT;
  d->horizontal = corner_t && g->Variant == VARIANT_HORIZONTAL;
  d->t_horizontal = g->Configuration == JOINT_T_JOINT && g->Variant == VARIANT_HORIZONTAL;
  d->vertical_corner = g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL;
  d->haunch = cs.Haunch_Present != 0;
  d->haunch_both = d->haunch && cs.Haunch_Both_Sides;
  d->rolled_haunch = d->haunch && !d->t_horizontal && cs.Beam.rolled;
  d->alpha_b = cs.Beam_Inclined ? cs.Beam_Angle * Degree : 0.0;
  d->cos_b = std::cos(d->alpha_b);
  d->alpha_v = cs.Haunch_Angle * Degree;
  d->sin_v = std::sin(d->alpha_v), d->cos_v = std::cos(d->alpha_v);
  d->alpha_p = diagonal ? cs.Connection_Angle * Degree : 0.0;
  if (d->end_plate) {
    d->B = cs.End_Plate.b, d->l_p = cs.End_Plate.l;
    d->e_top = cs.End_Plate_Overhang_Top, d->e_bot = cs.End_Plate_Overhang_Bottom;
    d->t_half = cs.End_Plate.t;
  } else {
    d->B = g->Intermediate_Plate.b, d->l_p = g->Intermediate_Plate.l;
    d->e_top = g->Intermediate_Overhang_Top, d->e_bot = g->Intermediate_Overhang_Bottom;
    d->t_half = g->Intermediate_Plate.t / 2.0;
  }
  if (diagonal) {
    // The plate's edges move along the mitre; at α_p + α_b = 0 there is no
    // intersection and the detail is left out.
    const double tn = std::tan(d->alpha_p + d->alpha_b);
    if (!(std::fabs(tn) > 1e-9) || !std::isfinite(tn)) return 0;
    d->e_top += d->t_half / tn;
    d->e_bot -= d->t_half / tn;
  }
  d->rib = cs.Rib != 0;
  d->rib_position = cs.Rib_Position;
  d->s2 = cs.Rib_Plate.l;
  // A rib without a width of its own is taken as equal-sided, using its height.
  const double s1 = cs.Rib_Plate.b < 0.1 ? d->s2 : cs.Rib_Plate.b;
  d->t_r = cs.Rib_Plate.t, d->a_r = cs.Rib_Weld;
  // Room is needed only if the plate fails to project at one end or the other. It is the larger of
  // the rib's two sides, on the flanges that carry a rib: sides of 150 and 100 reserve 150. This
  // uses the overhangs after the diagonal shift.
  if (d->rib && !(d->e_top >= 0.1 && d->e_bot >= 0.1)) {
    const double R = std::max({s1, d->s2, 0.0});
    d->R_top = d->rib_position == RIB_BOTTOM ? 0.0 : R;
    d->R_bot = d->rib_position == RIB_TOP ? 0.0 : R;
  }
  d->layer =
      d->end_plate && cs.Thermal_Layer != THERMAL_LAYER_NONE && cs.Thermal_Layer_Plate.t > 0.1;
  d->w_l = cs.Thermal_Layer_Plate.b, d->h_l = cs.Thermal_Layer_Plate.l;
  d->o_l = cs.Thermal_Layer_Edge;
  d->ov = cs.Edge_E1_Column;
  d->plate_color = plate_color;
  d->plate_fill = plate_color == 0 ? 0 : plate_fill;
  d->plot = plot_file;
  return 1;
}

} // namespace

double Draw_Detail_Sections(int plate_color, int plate_fill, const Joint_Geometry_Block *geometry,
                            double x0, double y0, double c, int side, FILE *document, int flags,
                            FILE *plot_file) {
  // The side is checked before it indexes the geometry's array. A return of 0 means no width was
  // used, which also holds for the front drawn into an open graphic.
  if (!geometry || side < 0 || side >= SIDE_COUNT) return 0.0;
  Plate_Detail d;
  if (!Setup_Plate_Detail(geometry, side, plate_color, plate_fill, plot_file, &d)) return 0.0;
  // The palette has to be filled before the first view reads its colours.
  Init_Joint_Sketch_Palette();

  if (!document) {
    // Only the end plate's front, into the graphic that is open.
    if (!(flags & DETAIL_VIEW_1) || !d.end_plate || c < 0.001) return 0.0;
    const Profile_Record shown = Shown_Section(d);
    View_Frame f;
    f.W = std::max({shown.b_fo, shown.b_fu, d.B});
    f.H = std::max(d.R_top + d.R_bot + shown.h, d.l_p);
    f.c = c, f.x_c = f.W / 2.0;
    Place(d, &f);
    // The caller's point (x0, y0) becomes the axis at the section's upper edge. With x_c = 100 and
    // y_t = 20, a point at (500, 300) puts the frame's origin at (400, 280).
    f.ox = x0 - f.x_c, f.oy = y0 - f.y_t;
    View_1_Body(d, f, nullptr);
    return 0.0;
  }

  // Gives Begin_View a height to return to even when view 1 is not drawn; view 1 stores it again
  // below its heading.
  OLI_storeYPosition(document, 1);
  double E = 0.0;
  if ((flags & DETAIL_VIEW_1) && d.end_plate) E += View_1(d, c, document);
  // A view too small to draw ends the row; the margin and the y position
  // are reset below all the same.
  int go = 1;
  // E is the paper width used so far in centimetres. Each view takes it as its left margin and
  // adds its own width, so the views must run in this order.
  if (go && (flags & DETAIL_VIEW_2)) go = View_2(d, c, document, &E);
  if (go && (flags & DETAIL_VIEW_3) && d.rolled_haunch) go = View_3(d, c, document, &E);
  if (go && (flags & DETAIL_VIEW_4)) go = View_4(d, c, document, &E);
  // Puts the margin back for the text that follows; the views only ever move it to the right.
  OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
  OLI_setYPositionCM(document, 4, 0.0f);
  OLI_setYPositionCM(document, 1, -0.5f);
  return E;
}
