// The end-plate splice in the beam of a vertical frame corner.

#include <algorithm>
#include <cmath>

#include "material/bolt.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "zeklib/zekgeom.h"

namespace {

// Draws the splice plate with its four bolts, the fillet welds and the beam section on top of it,
// for one side of a vertical frame corner. With a document, the detail opens its own graphic
// beside earlier output, works out a scale if none is given, adds dimension chains and a title,
// and puts the page layout back. Without a document, the same shapes go into a graphic that is
// already open, centred on the x that was passed in. The y axis points down, and y = 0 is the
// upper edge of both plate and beam.
const double Degree = 3.14159265358979323846 / 180.0;

// A fillet weld seen edge-on: the strip x1..x2, y1..y2 and its symbol.
void Weld_Strip(double x1, double y1, double x2, double y2, int outline, double sym_x, double sym_y,
                double throat, int direction, double c) {
  Plot_Sketch_Rectangle(x1, y1, x2, y2, Sketch_Grey, Sketch_Fill_Washer, 1, outline);
  Plot_Sketch_Weld_Symbol_Single(sym_x, sym_y, throat, direction, c, -1, 1, Sketch_Line_Color);
}

// The closing layout calls: margin back to the page, y position below.
void Reset_Layout(FILE *document) {
  // Shared by the early exit and the normal end, so that the margin set for this detail does not
  // carry over to the text that follows.
  OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
  OLI_setYPositionCM(document, 4, 0.0f);
  OLI_setYPositionCM(document, 1, -0.5f);
}

} // namespace

void Draw_End_Plate_Splice_Detail(int plate_color, int plate_fill,
                                  const Joint_Geometry_Block *geometry, double x_off, double c,
                                  int side, FILE *document) {
  if (!geometry || side < 0 || side >= SIDE_COUNT) return;
  const Connection_Side &cs = geometry->Side[side];
  if (geometry->Configuration != JOINT_FRAME_CORNER || geometry->Variant != VARIANT_VERTICAL ||
      cs.Connection_Kind != CONNECTION_WELDED || !cs.Splice_End_Plate)
    return;
  // The bolt, weld and web colours below are read from this palette, so it has to be filled first.
  Init_Joint_Sketch_Palette();
  if (plate_color == 0) plate_fill = 0;

  const Profile_Record &beam = cs.Beam;
  const double b_c = geometry->Column.Profile.b_fu;
  const double h_b = beam.h, t_w = beam.t_w;
  const double b_fo = beam.b_fo, t_fo = beam.t_fo, b_fu = beam.b_fu, t_fu = beam.t_fu;
  const double root = std::sqrt(2.0);
  // A rolled section has a root radius. A welded one has a fillet there instead, whose leg is the
  // throat times the root of 2, so a throat of 5 keeps about 7.07 clear.
  const double r_t = beam.rolled ? beam.r_o : root * beam.a_o;
  const double r_b = beam.rolled ? beam.r_u : root * beam.a_u;
  const double alpha_b = cs.Beam_Inclined ? cs.Beam_Angle : 0.0;
  const double ov = cs.Edge_E1_Column;
  const double b_p = cs.Splice_Plate.b, l_p = cs.Splice_Plate.l;
  const double e2 = cs.Splice_Edge_E2, e_o = cs.Splice_Edge_Eo, p = cs.Splice_Spacing;
  // The welds of the splice plate to the beam run along the whole part.
  const double a1 = cs.Splice_Weld_Top, a2 = cs.Splice_Weld_Web, a3 = cs.Splice_Weld_Bottom;

  // x_off has two meanings: the centre line of the detail without a document, and the left page
  // margin in cm with one. In the second case x_c is replaced by the middle of the window.
  double x_c = x_off;
  if (!document) {
    // c is the drawing length that makes 1 cm on paper. Without a window of its own there is
    // nothing to derive it from, so the caller has to supply it.
    if (c < 0.001) return;
  } else {
    OLI_restoreYPosition(document, 1);
    OLI_setMarginsCM(document, 1, (float)x_off, 0.0f);
    const double W = std::max(b_c, b_fu), H = b_c / 4.0 + h_b;
    // Too small a window: nothing drawn, the layout set back all the same.
    if (!(W >= 1.0) || !(H >= 1.0)) {
      // The margin has already been moved here, so a plain return would leave it shifted. The
      // negated comparisons also catch a NaN size.
      Reset_Layout(document);
      return;
    }
    double scale;
    if (c < 0.001) {
      scale = Calc_Drawing_Scale(W, H, 16.0 / 3.0 - 2.0, 22.0 / 2.0 - 2.0, 1);
      c = 1.0 / scale;
    } else {
      scale = 1.0 / c;
    }
    // The 1.6 c at the right and bottom leave room for the two rows of chains, at 0.6 c and 1.2 c.
    // The 0.4 c at the top holds the title.
    Plot_Open_Grafic(document, -0.4 * c, H + 1.6 * c, W + 1.6 * c, -0.4 * c, scale, scale, 0.0,
                     nullptr);
    // The labels are set clear of the drawing when it is complete.
    Plot_Begin_Label_Placement();
    Plot_Sketch_Begin();
    x_c = W / 2.0;

    // Chains across the plate below it (drawn from right to left, so that
    // the texts stand upright) and beside it down the plate.
    Set_Sketch_Color(Sketch_Line_Color);
    const double x_l = x_c - b_p / 2.0, y_d = l_p + 0.6 * c;
    // Edge, gauge, edge, then the full width one row lower: b_p = 200 with e2 = 40 reads 40, 120,
    // 40 and 200.
    Sketch_Plot_Dimension(x_l + e2, y_d, x_l, y_d, 0.1, 2);
    Sketch_Plot_Dimension(x_l + b_p - e2, y_d, x_l + e2, y_d, 0.1, 0);
    Sketch_Plot_Dimension(x_l + b_p, y_d, x_l + b_p - e2, y_d, 0.1, -2);
    Sketch_Plot_Dimension(x_l + b_p, l_p + 1.2 * c, x_l, l_p + 1.2 * c, 0.1, 0);
    const double x_d = W + 0.6 * c;
    Sketch_Plot_Dimension(x_d, 0.0, x_d, e_o, 0.1, -2);
    Sketch_Plot_Dimension(x_d, e_o, x_d, e_o + p, 0.1, 0);
    // The last piece is what remains of the plate: l_p = 300, e_o = 60 and p = 180 leave 60.
    Sketch_Plot_Dimension(x_d, e_o + p, x_d, l_p, 0.1, 2);
    Sketch_Plot_Dimension(W + 1.2 * c, 0.0, W + 1.2 * c, l_p, 0.1, -2);
  }

  Plot_Sketch_Rectangle(x_c - b_p / 2.0, 0.0, x_c + b_p / 2.0, l_p, plate_color, plate_fill, 2,
                        Sketch_Line_Color);

  const Bolt_Record &bolt = cs.Bolt;
  const double washer = bolt.Washers == 2 ? bolt.d_p / 2.0 : 0.0;
  for (double y : {e_o, e_o + p})
    for (double x : {x_c - b_p / 2.0 + e2, x_c + b_p / 2.0 - e2})
      Plot_Sketch_Bolt_Plan(x, y, (bolt.d + bolt.Delta_d) / 2.0, bolt.e / 2.0, washer,
                            Joint_Sketch_Palette.Joint_Bolt_Color,
                            Joint_Sketch_Palette.Joint_Bolt_Fill, Sketch_Line_Color, 1);

  const int weld_color = Joint_Sketch_Palette.Joint_Weld_Color;
  if (a1 > 0.1) {
    const double L1 = std::min(b_fo, b_c);
    // The leg of a fillet in a corner that is not square: throat over the cosine of half the
    // corner angle. For a throat of 5, a level beam gives 5 / cos 45° = 7.07 and a slope of 20°
    // gives 5 / cos 35° = 6.10.
    const double d1 = a1 / std::cos((90.0 - alpha_b) / 2.0 * Degree);
    if (ov > 0.1 && ov + 0.001 < d1)
      Weld_Strip(x_c - L1 / 2.0, -d1, x_c + L1 / 2.0, 0.0, Sketch_Line_Color, x_c, -d1, a1, 0, c);
    // The inner welds stop where the root radius or web fillet begins. With t_w = 10 and r_t = 15
    // that is 20 from the centre line; a flange too narrow to reach past it gets no inner strip.
    const double x_in = x_c - t_w / 2.0 - r_t, x_out = x_c + t_w / 2.0 + r_t;
    if (x_c - L1 / 2.0 < x_in && t_fo > 0.0)
      Weld_Strip(x_c - L1 / 2.0, t_fo, x_in, t_fo + d1, weld_color, (x_c - L1 / 2.0 + x_in) / 2.0,
                 t_fo + d1, a1, 2, c);
    if (x_c + L1 / 2.0 > x_out && t_fo > 0.0)
      Weld_Strip(x_out, t_fo, x_c + L1 / 2.0, t_fo + d1, weld_color, (x_c + L1 / 2.0 + x_out) / 2.0,
                 t_fo + d1, a1, 3, c);
  }
  if (a3 > 0.1) {
    const double L3 = std::min(b_fu, b_c);
    // Under a sloping beam the two faces of the lower flange meet the plate at different angles.
    // With a throat of 5 and alpha_b = 10 the outer leg is 5 / cos 50° = 7.78, the inner one 5 /
    // cos 40° = 6.53.
    const double d3 = a3 / std::cos((90.0 + alpha_b) / 2.0 * Degree);
    const double d3i = a3 / std::cos((90.0 - alpha_b) / 2.0 * Degree);
    Weld_Strip(x_c - L3 / 2.0, h_b, x_c + L3 / 2.0, h_b + d3, weld_color, x_c, h_b + d3, a3, 3, c);
    const double y_top = h_b - t_fu - d3i;
    const double x_in = x_c - t_w / 2.0 - r_b, x_out = x_c + t_w / 2.0 + r_b;
    if (x_c - L3 / 2.0 < x_in && t_fu > 0.0)
      Weld_Strip(x_c - L3 / 2.0, y_top, x_in, h_b - t_fu, weld_color, (x_c - L3 / 2.0 + x_in) / 2.0,
                 y_top, a3, 1, c);
    if (x_c + L3 / 2.0 > x_out && t_fu > 0.0)
      Weld_Strip(x_out, y_top, x_c + L3 / 2.0, h_b - t_fu, weld_color,
                 (x_c + L3 / 2.0 + x_out) / 2.0, y_top, a3, 0, c);
  }
  if (a2 > 0.001) {
    const double d2 = a2 * root;
    // Web weld length between the roots: h_b = 300 with flanges of 10 and roots of 15 gives 250.
    // y_m is the middle of that stretch, not of the beam, so unequal flanges shift it.
    const double Lw = h_b - (r_t + t_fo + r_b + t_fu);
    const double y_m = (t_fo + r_t + h_b - t_fu - r_b) / 2.0;
    if (Lw > 0.001) {
      Weld_Strip(x_c - t_w / 2.0 - d2, y_m - Lw / 2.0, x_c - t_w / 2.0, y_m + Lw / 2.0, weld_color,
                 x_c - t_w / 2.0 - d2, y_m, a2, 1, c);
      Weld_Strip(x_c + t_w / 2.0, y_m - Lw / 2.0, x_c + t_w / 2.0 + d2, y_m + Lw / 2.0, weld_color,
                 x_c + t_w / 2.0 + d2, y_m, a2, 0, c);
    }
  }

  Profile_Record section = beam;
  Profile_Sketch_Params params;
  Clear_Profile_Sketch_Params(&params);
  params.origin_x = x_c, params.origin_y = 0.0;
  params.scale = c;
  params.fill_slot = Joint_Sketch_Palette.Joint_Web_Color;
  params.outline_width = 2;
  params.outline_slot = Sketch_Line_Color;
  params.flip_y = 0;
  params.profile = &section;
  Plot_Sketch_Profile_Section(&params, nullptr, 0, 0, 0);

  // The title, the group end and the label placement belong to the graphic opened above; without a
  // document the caller's graphic stays open.
  if (!document) return;
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Text_Aligned(x_c, -0.2 * c, PLOT_V_MIDDLE, PLOT_H_CENTRE, "%s", "Stirnblechstoß");
  Plot_End_Group();
  // Labels are placed once every shape is in, and before the final -1 line is written.
  Plot_Place_Labels();
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
  Reset_Layout(document);
}
