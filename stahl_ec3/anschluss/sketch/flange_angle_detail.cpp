// The flange-angle detail: side elevation and front view of the angle.

#include <algorithm>
#include <cmath>

#include "material/bolt.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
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

// Draws a flange angle joining a beam flange to a column face, as a side elevation and as a front
// view. Draw_Flange_Angle_Detail copies the measures of one joint side into an Angle_Detail, and
// both views draw from it. The signs sx and sy mirror one set of formulas for left or right side
// and upper or lower flange. With a document, each view gets its own graphic, and the elevation's
// stored y position and width set the front view beside it. Without one, the shapes go into a
// graphic that is already open, and chains, labels and headings are left out.
struct Angle_Detail {
  const Connection_Side *cs;
  // sx is 1 on the right side and -1 on the left; sy is 1 at the upper flange and -1 at the lower.
  // The leg against the column runs from the corner towards -sy, the beam flange lies towards +sy.
  double sx, sy;
  int flip_y;
  double l1, t1, l2, t2; // legs and their thicknesses
  // g_a is the gap between column face and beam end. w is the gauge left between the edge
  // distances e2, and w1 runs from the free end of the column leg to its bolts.
  double b_a, g_a, e2, w, w1;
  int n;
  double e, p;
  double t_F, l_F, t_fb, t_cf;
  double m1, k1;
};

void Heading(FILE *document, int second_letter) {
  Print_OLI_Text(document, "%sDetails", Line_Prefix);
  Print_OLI_Text(document, " ╬S(Schnitt %s)", second_letter ? "B - B" : "A - A");
  Print_OLI_Text(document, "\n");
  End_OLI_Text(document);
}

// The window is wider than the part by right times c: the elevation passes 1.6 for the chains
// beside it, the front view 0.4. The group and label placement begun here are ended by
// Close_Detail_Graphic, which the view functions call themselves.
void Open_Detail_Graphic(FILE *document, double width, double height, double right, double c,
                         double scale) {
  Plot_Open_Grafic(document, -0.4 * c, height + 1.6 * c, width + right * c, -0.4 * c, scale, scale,
                   0.0, nullptr);
  // The labels are set clear of the drawing when it is complete.
  Plot_Begin_Label_Placement();
  Plot_Sketch_Begin();
}

void Close_Detail_Graphic(void) {
  Plot_End_Group();
  Plot_Place_Labels();
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
}

// A bolt seen from the side between (x1, y1) and (x2, y2).
void Bolt_Side(const Bolt_Record &b, double x1, double y1, double x2, double y2, int direction) {
  // The fifth thickness argument is zero unless the bolt has two washers, while t_p after it is
  // passed in either case.
  Plot_Sketch_Bolt_Elevation(x1, y1, x2, y2, (b.d + b.Delta_d) / 2.0, b.e / 2.0, b.t_k, b.t_m,
                             b.Washers == 2 ? b.t_p : 0.0, b.t_p, b.d_p / 2.0, direction,
                             Joint_Sketch_Palette.Joint_Bolt_Color,
                             Joint_Sketch_Palette.Joint_Bolt_Fill, 1);
}

// A beam-side bolt through leg and flange, vertical; its head lies at the
// leg, at the flange when the angle is flipped. The bolt primitive takes the
// upper end first and chooses the head's end by the direction.
void Beam_Bolt(const Angle_Detail &a, double x, double y_s) {
  // Outer faces of the clamped parts. With y_s = 100, t1 = 10 and t_fb = 12 at the upper flange
  // they are 90 and 112. On the right the head is at 90, so direction 1 is used; on the left
  // flip_y puts it at 112, so the ends are swapped and direction 3 is used.
  const double y_leg = y_s - a.sy * a.t1, y_flange = y_s + a.sy * a.t_fb;
  const double y_head = a.flip_y ? y_flange : y_leg, y_nut = a.flip_y ? y_leg : y_flange;
  if (y_head <= y_nut)
    Bolt_Side(a.cs->Flange_Bolt, x, y_head, x, y_nut, 1);
  else
    Bolt_Side(a.cs->Flange_Bolt, x, y_nut, x, y_head, 3);
}

// A dimension chain along y = const through the x values (count points).
void Chain_X(const double *x, const int *codes, int count, double y) {
  // count points need count - 1 codes. Pieces of no length are skipped, so a zero gap leaves no
  // empty dimension.
  for (int i = 0; i + 1 < count; i++)
    if (std::fabs(x[i + 1] - x[i]) > 0.001) Plot_Dimension(x[i], y, x[i + 1], y, 0.1, codes[i]);
}

void View_Elevation(const Angle_Detail &a, int plate_color, double x_s, double y_s, double x_b,
                    double c, double W1, double H1, FILE *document, int side) {
  const Connection_Side &cs = *a.cs;
  const double sx = a.sx, sy = a.sy;
  if (document) {
    Plot_Set_Fill_Color(Joint_Sketch_Palette.Joint_Web_Fill);
    Set_Sketch_Color(Joint_Sketch_Palette.Joint_Web_Color);
    // The beam flange starts behind the gap and runs to the window edge. That end gets no outline,
    // so the beam reads as continuing; the column flange is likewise left open at top and bottom.
    const double x_end = x_s + sx * a.g_a, x_far = sx > 0 ? W1 : 0.0;
    Plot_Rectangle(x_end, y_s, x_far, y_s + sy * a.t_fb);
    Plot_Sketch_Line(x_end, y_s, x_far, y_s, Sketch_Line_Color, 2);
    Plot_Sketch_Line(x_end, y_s + sy * a.t_fb, x_far, y_s + sy * a.t_fb, Sketch_Line_Color, 2);
    Plot_Sketch_Line(x_end, y_s, x_end, y_s + sy * a.t_fb, Sketch_Line_Color, 2);
    Set_Sketch_Color(Joint_Sketch_Palette.Joint_Web_Color);
    Plot_Rectangle(x_s - sx * a.t_cf, H1, x_s, 0.0);
    Plot_Sketch_Line(x_s - sx * a.t_cf, H1, x_s - sx * a.t_cf, 0.0, Sketch_Line_Color, 2);
    Plot_Sketch_Line(x_s, H1, x_s, 0.0, Sketch_Line_Color, 2);

    // Chains under the beam flange and beside the column leg.
    Set_Sketch_Color(Sketch_Line_Color);
    const double x_t = x_s + sx * a.l1;
    double y = H1 + 0.6 * c;
    if (a.n > 0) {
      // Walks from the free end of the leg to the column face. With l1 = 150, e = 40, p = 60 and
      // two rows the chain reads 40, 60, 50. Without rows it is dropped and the next chain moves
      // up into its place.
      double x = x_t - sx * a.e;
      Plot_Dimension(x_t, y, x, y, 0.1, sx > 0 ? -2 : 2);
      for (int i = 1; i < a.n; i++, x -= sx * a.p) Plot_Dimension(x, y, x - sx * a.p, y, 0.1, 0);
      if (std::fabs(x - x_s) > 0.001) Plot_Dimension(x, y, x_s, y, 0.1, sx > 0 ? 2 : -2);
      y += 0.6 * c;
    }
    const double xs[3] = {x_t, x_s + sx * a.g_a, x_s};
    const int codes[2] = {0, sx > 0 ? 2 : -2};
    Chain_X(xs, codes, 3, y);
    const double y_free = y_s - sy * a.l2;
    Plot_Dimension(W1 + 0.6 * c, y_free, W1 + 0.6 * c, y_free + sy * a.w1, 0.1, -2);
    Plot_Dimension(W1 + 0.6 * c, y_free + sy * a.w1, W1 + 0.6 * c, y_s, 0.1, -2);
    Plot_Dimension(W1 + 1.2 * c, y_free, W1 + 1.2 * c, y_s, 0.1, -2);
  }

  Profile_Record angle = cs.Angle;
  Profile_Sketch_Params params;
  Clear_Profile_Sketch_Params(&params);
  params.origin_x = x_s, params.origin_y = y_s;
  params.flip_y = a.flip_y;
  params.scale = c;
  params.outline_slot = Sketch_Line_Color;
  params.outline_width = 2;
  params.fill_slot = plate_color;
  params.profile = &angle;
  // A half turn mirrors both axes, but the left side needs just x mirrored. That is why flip_y is
  // set the other way round there.
  params.angle_deg = side ? 180.0 : 0.0;
  Plot_Sketch_Profile_Section(&params, nullptr, 0, 0, 0);

  const double y_b = y_s - sy * (a.l2 - a.w1);
  if (cs.Filler_Plate_Present) {
    // x_b comes in as the far face of the column flange. The filler is drawn outwards from it, and
    // then x_b moves past the filler so that the bolt below spans it too.
    Plot_Sketch_Rectangle(x_b, y_b - a.l_F / 2.0, x_b - sx * a.t_F, y_b + a.l_F / 2.0, Sketch_Grey,
                          Joint_Sketch_Palette.Joint_Bolt_Fill, 1, Sketch_Line_Color);
    x_b -= sx * a.t_F;
  }
  const double x_leg = x_s + sx * a.t2;
  // The right-hand end goes first on both sides; the direction code is what changes with the
  // mirroring.
  if (sx > 0)
    Bolt_Side(cs.Bolt, x_leg, y_b, x_b, y_b, 0);
  else
    Bolt_Side(cs.Bolt, x_b, y_b, x_leg, y_b, 2);
  for (int i = 0; i < a.n; i++) Beam_Bolt(a, x_s + sx * (a.l1 - a.e - i * a.p), y_s);

  if (!document) return;
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);
  Set_Sketch_Color(Sketch_Brown);
  const int h = sx > 0 ? 3 : 1;
  Plot_Text_Aligned(x_s + sx * (2.0 * a.k1 + a.t2), y_b, 4, h, "%d", 1);
  const double y_row = y_s - sy * (a.t1 + 2.0 * a.k1) + (a.flip_y ? -0.1 : 0.1) * c;
  // Number 1 belongs to the bolts in the column leg. The row nearest the column gets 2 and the
  // numbers rise towards the free end, so three rows read 4, 3, 2 in the order of this loop.
  for (int i = 0; i < a.n; i++)
    Plot_Text_Aligned(x_s + sx * (a.l1 - a.e - i * a.p), y_row, a.flip_y ? 0 : 2, h, "%d",
                      a.n + 1 - i);
  Close_Detail_Graphic();
}

void View_Front(const Angle_Detail &a, int plate_color, int plate_fill, double x_c, double y_s,
                double c, double H2, FILE *document) {
  const Connection_Side &cs = *a.cs;
  const Profile_Record &beam = cs.Beam;
  const double sx = a.sx, sy = a.sy;
  const double b_f = a.sy > 0 ? beam.b_fo : beam.b_fu;
  if (document) {
    // The beam flange in section: a T cut from the beam below the angle.
    Profile_Record tee;
    Init_Profile_Record(&tee);
    tee.type = PROFILE_TYPE_T;
    tee.profile_class = beam.profile_class;
    tee.rolled = beam.rolled;
    // The same amount the window leaves beyond the angle corner, so the web stub ends at the
    // window edge.
    const double depth = 2.0 * a.m1 + a.t_F + a.t_fb;
    tee.h = depth;
    tee.t_w = beam.t_w;
    // A flange wider than the angle is cut to the angle's length. Its side outlines are then
    // painted white below, since they are cuts and not real edges.
    tee.b_fo = tee.b_fu = std::min(b_f, a.b_a);
    tee.t_fo = a.t_fb;
    tee.r_o = sy > 0 ? beam.r_o : beam.r_u;
    tee.a_o = sy > 0 ? beam.a_o : beam.a_u;
    Check_Profile_Record(&tee, nullptr, 0, "");
    Profile_Sketch_Params params;
    Clear_Profile_Sketch_Params(&params);
    params.origin_x = x_c, params.origin_y = y_s;
    params.fill_slot = Joint_Sketch_Palette.Joint_Web_Color;
    params.scale = c;
    params.outline_slot = Sketch_Line_Color;
    params.outline_width = 2;
    params.flip_y = sy < 0;
    params.profile = &tee;
    Plot_Sketch_Profile_Section(&params, document, 0, 0, 0);
    // Cover the cut faces.
    Plot_Sketch_Line(x_c - beam.t_w / 2.0, y_s + sy * depth, x_c + beam.t_w / 2.0, y_s + sy * depth,
                     Sketch_White, 2);
    if (a.b_a + 0.001 < b_f) {
      const double half = std::min(b_f, a.b_a) / 2.0;
      Plot_Sketch_Line(x_c - half, y_s, x_c - half, y_s + sy * a.t_fb, Sketch_White, 2);
      Plot_Sketch_Line(x_c + half, y_s, x_c + half, y_s + sy * a.t_fb, Sketch_White, 2);
    }

    Set_Sketch_Color(Sketch_Line_Color);
    const double x_end = x_c + sx * a.b_a / 2.0;
    // Starts at the outer end of the angle and runs inwards: b_a = 200 with e2 = 40 gives 40, 120,
    // 40.
    const double xs[4] = {x_end, x_end - sx * a.e2, x_end - sx * (a.e2 + a.w), x_end - sx * a.b_a};
    const int codes[3] = {sx > 0 ? -2 : 2, 0, sx > 0 ? 2 : -2};
    Chain_X(xs, codes, 4, H2 + 0.6 * c);
    if (a.b_a - 0.001 <= b_f) {
      Plot_Dimension(xs[0], H2 + 1.2 * c, xs[3], H2 + 1.2 * c, 0.1, 0);
    } else {
      // An angle longer than the flange is wide shows its overhang on both sides: b_a = 220 over
      // b_f = 200 reads 10, 200, 10.
      const double o = (a.b_a - b_f) / 2.0;
      const double xw[4] = {x_end, x_end - sx * o, x_end - sx * (o + b_f), x_end - sx * a.b_a};
      Chain_X(xw, codes, 4, H2 + 1.2 * c);
    }
  }

  Plot_Sketch_Rectangle(x_c - a.b_a / 2.0, y_s, x_c + a.b_a / 2.0, y_s - sy * a.l2, plate_color,
                        plate_fill, 2, Sketch_Line_Color);
  // Drawn over the foot of the column leg: the beam leg seen end-on, which shows as a strip of its
  // thickness.
  Plot_Sketch_Rectangle(x_c - a.b_a / 2.0, y_s, x_c + a.b_a / 2.0, y_s - sy * a.t1, plate_color,
                        plate_fill, 2, Sketch_Line_Color);
  const Bolt_Record &b1 = cs.Bolt;
  const double y_b = y_s - sy * (a.l2 - a.w1);
  for (int k = -1; k <= 1; k += 2)
    Plot_Sketch_Bolt_Plan(x_c + k * a.w / 2.0, y_b, (b1.d + b1.Delta_d) / 2.0, b1.e / 2.0,
                          b1.d_p / 2.0, Joint_Sketch_Palette.Joint_Bolt_Color,
                          Joint_Sketch_Palette.Joint_Bolt_Fill, Sketch_Line_Color, 1);
  // The rows lie behind one another in this view, so one pair stands for all of them.
  if (a.n > 0)
    for (int k = -1; k <= 1; k += 2) Beam_Bolt(a, x_c + k * a.w / 2.0, y_s);

  if (!document) return;
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);
  Set_Sketch_Color(Sketch_Brown);
  Plot_Text_Aligned(x_c, y_b, 4, 4, "%d", 1);
  Close_Detail_Graphic();
}

} // namespace

// Returns the width in cm taken by the elevation including a 2 cm gap, so that a caller can place
// something next to it. It is 0 when no elevation was drawn with a document; the front view's
// width is not included.
double Draw_Flange_Angle_Detail(int plate_color, int plate_fill,
                                const Joint_Geometry_Block *geometry, double x0, double y0,
                                double c, int side, FILE *document, int flags) {
  if (!geometry || side < 0 || side >= SIDE_COUNT) return 0.0;
  const Connection_Side &cs = geometry->Side[side];
  if (cs.Connection_Kind != CONNECTION_FLANGE_ANGLES) return 0.0;
  if (!(flags & (FLANGE_ANGLE_VIEW_1 | FLANGE_ANGLE_VIEW_2))) return 0.0;
  Init_Joint_Sketch_Palette();
  if (plate_color == 0) plate_fill = 0;

  Angle_Detail a;
  a.cs = &cs;
  const int lower = (flags & FLANGE_ANGLE_LOWER_FLANGE) != 0;
  a.sx = side == SIDE_RIGHT ? 1.0 : -1.0;
  a.sy = lower ? -1.0 : 1.0;
  // The left side inverts the flip because the elevation turns the angle by 180° there.
  a.flip_y = side == SIDE_RIGHT ? lower : !lower;
  a.l1 = cs.Angle.h, a.t1 = cs.Angle.t_w, a.l2 = cs.Angle.b_fo, a.t2 = cs.Angle.t_fo;
  a.b_a = cs.Angle_Length, a.g_a = cs.Angle_Gap, a.e2 = cs.Edge_E2;
  a.w = a.b_a - 2.0 * a.e2;
  a.w1 = cs.Edge_Eo;
  // The rows a side holds: a data file may carry more, the data check refuses them.
  a.n = std::min(std::max(cs.Flange_Rows, 0), static_cast<int>(JOINT_MAX_ROWS));
  a.e = cs.Flange_Row_Edge, a.p = cs.Flange_Row_Spacing;
  a.t_F = cs.Filler_Plate_Present ? cs.Filler_Plate.t : 0.0;
  a.l_F = cs.Filler_Plate.l;
  a.t_fb = lower ? cs.Beam.t_fu : cs.Beam.t_fo;
  // The column flange of the side's face: the lower flange of the column
  // profile on the right side, the upper on the left.
  a.t_cf = geometry->Configuration == JOINT_BEAM_SPLICE ? 0.0
           : side == SIDE_RIGHT                         ? geometry->Column.Profile.t_fu
                                                        : geometry->Column.Profile.t_fo;
  a.m1 = cs.Bolt.t_m, a.k1 = cs.Bolt.t_k;
  // The second letter is used for the left side of a two-sided joint, so that its section differs
  // from the one on the right.
  const int second_letter = side == SIDE_LEFT && geometry->Sides == SIDES_BOTH;

  double E1 = 0.0;
  if (flags & FLANGE_ANGLE_VIEW_1) {
    if (!document) {
      View_Elevation(a, plate_color, x0, y0, x0 - a.sx * a.t_cf, c, 0.0, 0.0, nullptr, side);
    } else {
      // The second term keeps this window at least as wide as the front view's. Both heights are
      // the same sum, so when the elevation is too small, the front view would be as well and
      // returning at once loses nothing.
      const double W1 = std::max(a.t_F + a.t_cf + 2.0 * a.m1 + a.l1, a.b_a);
      const double H1 = a.t_fb + a.t_F + a.l2 + 2.0 * a.m1;
      if (!(W1 >= 1.0) || !(H1 >= 1.0)) return 0.0;
      double scale;
      double cc = c;
      if (cc < 0.001) {
        scale = Calc_Drawing_Scale(W1, H1, 6.0, 9.0, 1);
        cc = 1.0 / scale;
      } else {
        scale = 1.0 / cc;
      }
      // W1 = 300 at a scale of 0.02 gives 6 + 2 = 8 cm, which becomes the left margin of the front
      // view.
      E1 = W1 * scale + 2.0;
      // Space is reserved before the heading so that it stays together with its graphic. The y
      // position is stored after the heading, which lets the front view start level with the
      // elevation.
      OLI_reserveSpaceCM(document, (float)(H1 * scale + 3.0));
      Heading(document, second_letter);
      OLI_storeYPosition(document, 1);
      Open_Detail_Graphic(document, W1, H1, 1.6, cc, scale);
      // On the right side the column flange, filler and bolt end lie left of the corner: t_cf =
      // 15, no filler and m1 = 16 put it at x = 47. The left side measures the same distance from
      // the right window edge.
      const double x_s =
          side == SIDE_RIGHT ? a.t_F + a.t_cf + 2.0 * a.m1 : W1 - a.t_cf - 2.0 * a.m1 - a.t_F;
      // At the lower flange the view is mirrored within its window.
      const double y_s = lower ? H1 - a.l2 : a.l2;
      View_Elevation(a, plate_color, x_s, y_s, x_s - a.sx * a.t_cf, cc, W1, H1, document, side);
    }
  }

  if (flags & FLANGE_ANGLE_VIEW_2) {
    if (!document) {
      if (c >= 0.001) View_Front(a, plate_color, plate_fill, x0, y0, c, 0.0, nullptr);
    } else {
      OLI_restoreYPosition(document, 1);
      OLI_setMarginsCM(document, 1, (float)E1, 0.0f);
      const double W2 = a.b_a, H2 = 2.0 * a.m1 + a.l2 + a.t_fb + a.t_F;
      // Too small a view leaves the row, but the margin and the y position
      // are restored below all the same.
      if (W2 >= 1.0 && H2 >= 1.0) {
        double scale;
        double cc = c;
        if (cc < 0.001) {
          scale = Calc_Drawing_Scale(W2, H2, 7.2, 9.0, 1);
          cc = 1.0 / scale;
        } else {
          scale = 1.0 / cc;
        }
        // E1 is still 0 when the elevation was not asked for, so the heading and the space have
        // not been dealt with yet.
        if (E1 < 0.001) {
          OLI_reserveSpaceCM(document, (float)(H2 * scale + 3.0));
          Heading(document, second_letter);
        }
        Open_Detail_Graphic(document, W2, H2, 0.4, cc, scale);
        Plot_Set_Fill_Color(Joint_Sketch_Palette.Joint_Web_Fill);
        View_Front(a, plate_color, plate_fill, a.b_a / 2.0, lower ? H2 - a.l2 : a.l2, cc, H2,
                   document);
      }
    }
  }

  if (document) {
    // Puts the margin back after either view, so that following text does not start at E1.
    OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(document, 4, 0.0f);
    OLI_setYPositionCM(document, 1, -0.5f);
  }
  return E1;
}
