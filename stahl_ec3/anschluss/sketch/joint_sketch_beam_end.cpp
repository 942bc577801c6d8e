// The beam web plate and the welded beam end in the elevation.

#include <cmath>
#include <cstdio>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Draws two things into the elevation of a joint: the plate that strengthens the beam web over the
// column, and the inserted plates and welds of a welded beam end. Both entry points take one side
// of the joint, and its sign s mirrors the geometry for the left. The welded end draws its plate
// bodies first and then hands over to one of three weld routines, for the column head, a splice or
// the column face. y grows downwards, so y_O lies above y_U, while weld angles count
// counterclockwise. Once something has been drawn, both leave the pen at (0, 2).
const double Pi = 3.14159265358979323846;
const double Degree = 0.017453292519943295;

// The sketch's common corner buffer. Set_Sketch_Point(k, ...) fills entry k and the code reads
// X[k] and Y[k] back, so a shape must be finished before the next one reuses points 0 to 3.
double *const X = Joint_Sketch_X;
double *const Y = Joint_Sketch_Y;

// A weld triangle given by its right-side angles; with s < 0 mirrored about
// the vertical through its apex.
void Weld_Triangle(double s, double x, double y, double leg, double start, double opening) {
  // The sector from start to start + opening becomes Pi - start - opening to Pi - start: the new
  // start is the image of the old end, and the opening keeps its sign. For example 0° to 60° turns
  // into 120° to 180°.
  if (s < 0.0) start = Pi - start - opening;
  Plot_Sketch_Weld_Triangle(x, y, leg, start, opening, Joint_Sketch_Palette.Joint_Weld_Color, 1,
                            Sketch_Line_Color);
}

// The triangle of throat a filling a corner of the opening angle: its legs
// are a / cos(opening / 2). Returns the leg.
double Corner_Weld(double s, double x, double y, double a, double start, double opening) {
  // The throat is the height of the isosceles triangle over its apex, leg * cos(opening / 2). A
  // throat of 5 needs a leg of 7.07 at 90° and of 10 at 120°. The opening has to stay below 180°,
  // where the cosine reaches zero.
  const double leg = a / std::cos(std::fabs(opening) / 2.0);
  Weld_Triangle(s, x, y, leg, start, opening);
  return leg;
}

void Symbol_Double(double x, double y, double a, int direction, double c) {
  Plot_Sketch_Weld_Symbol_Double(x, y, a, direction, c, -1, 1, Sketch_Line_Color);
}

void Symbol_Single(double x, double y, double a, int direction, double c) {
  Plot_Sketch_Weld_Symbol_Single(x, y, a, direction, c, -1, 1, Sketch_Line_Color);
}

// A flange weld at the intermediate plate is left out as a fully
// penetrated butt weld too.
int Butt_Through(const Weld_Record &w) {
  return w.type == WELD_BUTT && w.full_penetration;
}

// The weld code of a welded splice without intermediate plate (0 butt weld
// with one seam, 2 fillet welds at both faces of the flange); the model
// keeps the weld type only.
int Splice_Weld_Code(const Connection_Side *cs) {
  // A type other than WELD_BUTT counts as a fillet weld, and the type at the top flange decides
  // for the bottom flange and the web as well.
  return cs->Weld_Flange_Top.type == WELD_BUTT ? 0 : 2;
}

// The welds of a welded beam splice: with an intermediate plate at its
// faces, else at the joint line.
void Draw_Splice_Welds(Joint_Sketch_Side *side, double t_i) {
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c, al = side->alpha_b;
  const double y_O = side->y_O, y_U = side->y_U;
  const double a1 = cs->Weld_Flange_Top.a, a2 = cs->Weld_Web.a, a3 = cs->Weld_Flange_Bottom.a;
  const double ab = side->haunch ? side->alpha_v : al; // angle at the bottom flange
  if (t_i > 0.1) {
    // Plate face on this side, half the plate thickness off the joint line.
    const double x_P = side->x_F + s * t_i / 2.0;
    // Both sides draw their own triangles, but the symbols come from the side with index 0, so a
    // splice drawn from both sides carries one set.
    const int right = side->index == 0;
    if (Sketch_Weld_Fits(a1, cs->Beam.t_fo) && !Butt_Through(cs->Weld_Flange_Top)) {
      // One weld above the flange, one below it. Their openings add up to 180°: with al = 10° they
      // are 80° and 100°, so the lower leg comes out longer for the same throat.
      Corner_Weld(s, x_P, y_O, a1, al, Pi / 2.0 - al);
      Corner_Weld(s, x_P, y_O + side->t_fo, a1, 1.5 * Pi, Pi / 2.0 + al);
      const double w = a1 * std::cos((Pi / 2.0 - al) / 2.0);
      if (right) Symbol_Double(x_P + w, y_O + side->t_fo + w, a1, 3, c);
    }
    // With a haunch it is the haunch flange that meets the plate at the bottom, so its thickness
    // decides whether the weld fits.
    const double t_b = side->haunch ? cs->Haunch_Flange_Thickness : cs->Beam.t_fu;
    if (Sketch_Weld_Fits(a3, t_b) && !Butt_Through(cs->Weld_Flange_Bottom)) {
      Corner_Weld(s, x_P, y_U, a3, -Pi / 2.0, Pi / 2.0 + ab);
      Corner_Weld(s, x_P, y_U - side->t_fu, a3, ab, Pi / 2.0 - ab);
      const double w = a3 * std::cos((Pi / 2.0 - ab) / 2.0);
      if (right) Symbol_Double(x_P + w, y_U - side->t_fu - w, a3, 0, c);
    }
    if (right && Sketch_Weld_Fits(a2, cs->Beam.t_w)) {
      Symbol_Double(x_P, y_O + 0.7 * cs->Beam.h, a2, 0, c);
      Symbol_Double(side->x_F, y_O + side->h_ges / 2.0, a2, 3, c);
    }
    return;
  }
  // Both beams meet at the joint line: plain throats as legs.
  const int k_w = Splice_Weld_Code(cs);
  const double f = k_w == 1 ? 0.5 : 1.0, x = side->x_F;
  // Takes the start and opening of the right triangle, then of the left one. Both are drawn with s
  // = 1 because the left angles are passed already mirrored.
  auto pair = [](double x, double y, double leg, double s1, double o1, double s2, double o2) {
    Weld_Triangle(1.0, x, y, leg, s1, o1);
    Weld_Triangle(1.0, x, y, leg, s2, o2);
  };
  // The triangles open into the flange thickness, downwards from its upper face here and upwards
  // from its lower face in the next call. A negative opening turns clockwise: the left triangle
  // starts straight down and sweeps up to the slope of the left beam.
  pair(x, y_O, f * a1, 1.5 * Pi, Pi / 2.0 + al, -Pi / 2.0, -(Pi / 2.0 + al));
  // A butt weld has its seam at one face of the flange, so code 0 leaves out the opposite face,
  // here and at the bottom flange.
  if (k_w != 0) pair(x, y_O + side->t_fo, f * a1, al, Pi / 2.0 - al, Pi - al, al - Pi / 2.0);
  // The bottom flange: the top's angles turned over (α against -α).
  pair(x, y_U, f * a3, -1.5 * Pi, -(Pi / 2.0 - ab), Pi / 2.0, Pi / 2.0 - ab);
  if (k_w != 0) pair(x, y_U - side->t_fu, f * a3, ab, -(Pi / 2.0 + ab), -Pi - ab, Pi / 2.0 + ab);
  if (k_w == 2) {
    Symbol_Double(x, y_O, a1, 0, c);
    Symbol_Double(x, y_U, a3, 3, c);
  } else if (k_w == 0) {
    Symbol_Single(x, y_O, a1, 0, c);
    Symbol_Single(x, y_U, a3, 3, c);
  }
  if (k_w != 1) Symbol_Double(x, y_O + side->h_ges / 2.0, a2, 3, c);
}

// Welds of a beam welded to the column face (vertical connections).
void Draw_Face_Welds(Joint_Sketch_Side *side) {
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c, al = side->alpha_b, av = side->alpha_v;
  const double x = side->x_F, y_O = side->y_O, y_U = side->y_U;
  const int i = side->index;
  const double a1 = cs->Weld_Flange_Top.a, a2 = cs->Weld_Web.a, a3 = cs->Weld_Flange_Bottom.a;
  const double t_fv = cs->Haunch_Flange_Thickness, t_wv = cs->Haunch_Web_Thickness;
  // Calc_Haunch_Depth is given degrees while the side holds radians, hence the division by Degree.
  // The depth is read in the haunch branches below and nowhere else.
  const double d_h =
      side->haunch ? Calc_Haunch_Depth(cs->Haunch_Length, al / Degree, av / Degree) : 0.0;
  // In these joints the weld of the tension flange plate takes the place of the top flange's own
  // weld. A haunch on both edges is tested first and takes precedence.
  const int corner = side->geometry->Configuration == JOINT_FRAME_CORNER || T_Joint_Vertical;

  if (side->haunch && side->haunch_both) {
    if (Sketch_Weld_Fits(a1, t_fv)) {
      // Above av = 18° the triangle spans Pi/2 - av and uses the throat itself as its leg; up to
      // that angle it spans Pi/2 + av with the leg worked out from the throat. With a1 = 5, av =
      // 30° gives 60° and a leg of 5, av = 10° gives 100° and a leg of 7.78.
      const int steep = av > 0.3141592653589793;
      const double theta = steep ? Pi / 2.0 - av : Pi / 2.0 + av;
      const double leg = steep ? a1 : a1 / std::cos(theta / 2.0);
      Weld_Triangle(s, x, y_O, leg, Pi / 2.0 - theta, theta);
      Symbol_Double(x + s * leg / 2.0, y_O - leg / 2.0, a1, i, c);
      Corner_Weld(s, x, y_O + t_fv, a1, 1.5 * Pi, Pi / 2.0 - av);
    }
    if (Sketch_Weld_Fits(a2, t_wv)) Symbol_Double(x, y_O + d_h / 2.0, a2, 3 - i, c);
  } else if (corner) {
    // Only the tension-flange plate's weld at the top flange.
    if (side->t_1 > 0.1) {
      // The vertical face cuts the sloping plate, so its thickness there grows to t_1 / cos_b.
      const double t = side->t_1 / side->cos_b;
      const double leg = std::fmin(t, side->t_fo);
      // The triangle lies in the thinner part, towards the column if that is the plate, else
      // towards the beam. Against t_fo = 12, t = 10 gives a leg of 10 on the column side and t =
      // 15 a leg of 12 on the beam side.
      if (t < side->t_fo + 0.001)
        Weld_Triangle(s, x, y_O, leg, al + Pi, Pi / 2.0 - al);
      else
        Weld_Triangle(s, x, y_O, leg, 1.5 * Pi, Pi / 2.0 + al);
    }
  } else if (Sketch_Weld_Fits(a1, cs->Beam.t_fo)) {
    const double outer = a1 / std::cos((Pi / 2.0 - al) / 2.0);
    const double e_1 = cs->Edge_E1_Column;
    // When the leg is longer than the edge distance e_1, the triangle is turned to open downwards
    // from the beam slope instead of up along the face. With a1 = 6 and al = 0 the leg is 8.49, so
    // e_1 = 5 turns it. An e_1 up to 0.1 sets no limit.
    if (e_1 > 0.1 && outer > e_1 + 0.001)
      Weld_Triangle(s, x, y_O, outer, al, -Pi / 2.0);
    else
      Weld_Triangle(s, x, y_O, outer, al, Pi / 2.0 - al);
    const double k = Corner_Weld(s, x, y_O + side->t_fo, a1, 1.5 * Pi, Pi / 2.0 + al);
    Symbol_Double(x + s * k / 2.0, y_O - k / 2.0, a1, i, c);
  }

  if (!side->haunch) {
    if (Sketch_Weld_Fits(a3, cs->Beam.t_fu)) {
      Corner_Weld(s, x, y_U, a3, -Pi / 2.0, Pi / 2.0 + al);
      const double k = Corner_Weld(s, x, y_U - side->t_fu, a3, al, Pi / 2.0 - al);
      Symbol_Double(x + s * k / 2.0, y_U - side->t_fu - k / 2.0, a3, i, c);
    }
  } else {
    if (Sketch_Weld_Fits(a3, t_fv)) {
      // Counterpart of the upper haunch, with the sector starting straight down and the same
      // switch at 18°. y_U is the lower edge of the haunch at the face, which is why the symbol
      // for the haunch web sits d_h / 2 above it.
      const int steep = av > 0.3141592653589793;
      const double theta = steep ? Pi / 2.0 - av : Pi / 2.0 + av;
      const double leg = steep ? a3 : a3 / std::cos(theta / 2.0);
      Weld_Triangle(s, x, y_U, leg, -Pi / 2.0, theta);
      Symbol_Double(x + s * leg / 2.0, y_U + leg / 2.0, a3, i == 0 ? 3 : 2, c);
      Corner_Weld(s, x, y_U - t_fv, a3, av, Pi / 2.0 - av);
    }
    if (Sketch_Weld_Fits(a2, t_wv)) Symbol_Double(x, y_U - d_h / 2.0, a2, i, c);
  }
  if (Sketch_Weld_Fits(a2, cs->Beam.t_w)) Symbol_Double(x, y_O + side->h_ges / 2.0, a2, i, c);
}

// Welds of a beam on the column head (horizontal connections).
void Draw_Head_Welds(Joint_Sketch_Side *side) {
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c, al = side->alpha_b, av = side->alpha_v;
  const double tan_a = side->tan_b, h_c = side->h_c;
  const int i = side->index, right = i == 0;
  const double a1 = cs->Weld_Flange_Top.a, a2 = cs->Weld_Web.a, a3 = cs->Weld_Flange_Bottom.a;
  const double t_fv = cs->Haunch_Flange_Thickness, L_v = cs->Haunch_Length;
  // t_f belongs to the column flange at the far point F, t_n to the one at the near point N; the
  // two stored thicknesses swap roles with the side.
  const double t_f = right ? side->t_fo_c : side->t_fu_c;
  const double t_n = right ? side->t_fu_c : side->t_fo_c;
  // F and N are the points of the beam's lower edge over the far and the near outer face of the
  // column. The edge follows the slope: with h_c = 300 and tan_a = 0.1, F lies 30 lower than N.
  const double F_x = side->x_F - s * h_c, F_y = side->y_U + h_c * tan_a;
  const double N_x = side->x_F, N_y = side->y_U;
  const int t_joint = T_Joint_Horizontal;
  // A haunch whose flange ends cannot be found (zero angle) is left out.
  const int haunch = t_joint ? cs->Haunch_Present && std::fabs(side->sin_v) > 1e-12
                             : side->haunch && std::fabs(std::sin(av - al)) > 1e-12 &&
                                   std::fabs(side->cos_v) > 1e-12;
  // Tracks the inner edge of whatever stands at the far face. Together with the inner edge at the
  // near face it gives the midpoint where the web weld symbol goes.
  double far_x = F_x, far_y = F_y;

  if (Corner_Joint_Horizontal && side->t_1 > 0.1 && side->a_1f > 0.1) {
    // G is on the inner face of the tension plate, at the upper face of the beam's lower flange,
    // so the plate gets one weld at its outer and one at its inner face.
    const double G_x = F_x + s * side->t_1, G_y = F_y - side->t_fu - side->t_1 * tan_a;
    Corner_Weld(s, F_x, F_y, side->a_1f, al, Pi / 2.0 - al);
    const double k = Corner_Weld(s, G_x, G_y, side->a_1f, al, Pi / 2.0 - al);
    Symbol_Double(G_x + s * k / 2.0, G_y - k / 2.0, side->a_1f, i, c);
    far_x = G_x;
    far_y = G_y;
  }
  if (t_joint) {
    if (haunch) {
      const double E_x = F_x - s * L_v;
      double k = Corner_Weld(s, E_x, F_y, a1, -av, av);
      Symbol_Single(E_x - s * k / 2.0, F_y + k / 2.0, a1, i + 2, c);
      // The haunch flange meets the level edge at the angle av and covers t_fv / sin_v of it: a
      // thickness of 10 at 30° takes up 20. I_x is the inner end of that strip.
      const double I_x = E_x + s * t_fv / side->sin_v;
      k = Corner_Weld(s, I_x, F_y, a1, -av, av);
      Symbol_Single(I_x + s * k / 2.0, F_y + k / 2.0, a1, 3 - i, c);
      far_x = I_x;
    } else {
      double k = Corner_Weld(s, F_x, F_y, a1, Pi + al, Pi / 2.0 - al);
      Symbol_Single(F_x - s * k / 2.0, F_y + k / 2.0, a1, i + 2, c);
    }
  }
  // Weld on the inner face of the far column flange. In a corner this block can run after the
  // tension plate block, and its far point then replaces the one set there.
  if ((t_joint && !haunch) || (Corner_Joint_Horizontal && side->connection_kind >= 1)) {
    far_x = F_x + s * t_f;
    far_y = F_y - t_f * tan_a;
    const double k = Corner_Weld(s, far_x, far_y, a1, -Pi / 2.0, Pi / 2.0 + al);
    Symbol_Single(far_x + s * k / 2.0, far_y + k / 2.0, a1, right ? 3 : 2, c);
  }

  if (Corner_Joint_Horizontal && haunch) {
    const double d_h = Calc_Haunch_Depth(L_v, al / Degree, av / Degree);
    const double E_x = N_x + s * L_v, E_y = N_y - L_v * tan_a;
    Corner_Weld(s, E_x, E_y, a3, Pi + al, av - al);
    Symbol_Double(E_x, E_y, a3, 3 - i, c);
    // Between beam and haunch flange lies the angle av - al, so the flange covers d along the
    // beam: 10 at av = 40° and al = 10° gives 20. cos_b and sin_b split d into its horizontal and
    // vertical parts.
    const double d = t_fv / std::sin(av - al);
    Corner_Weld(s, E_x - s * d * side->cos_b, E_y + d * side->sin_b, a3, Pi + al, av - al);
    // The foot of the haunch stands on the outer column face, d_h below the beam. That vertical
    // face cuts the flange over t_fv / cos_v, which sets the height of the second weld.
    const double foot_y = N_y + d_h;
    Corner_Weld(s, N_x, foot_y, a3, av, Pi / 2.0 - av);
    Symbol_Double(N_x, foot_y, a3, right ? 3 : 2, c);
    Corner_Weld(s, N_x, foot_y - t_fv / side->cos_v, a3, av, Pi / 2.0 - av);
  } else if (t_joint && haunch) {
    // The same haunch construction at the near face, pointing the other way. The web symbol goes
    // midway between the inner flange edges of both haunches.
    const double E_x = N_x + s * L_v;
    double k = Corner_Weld(s, E_x, N_y, a3, Pi, av);
    Symbol_Single(E_x + s * k / 2.0, N_y + k / 2.0, a3, 3 - i, c);
    const double I_x = E_x - s * t_fv / side->sin_v;
    k = Corner_Weld(s, I_x, N_y, a3, Pi, av);
    Symbol_Single(I_x - s * k / 2.0, N_y + k / 2.0, a3, i + 2, c);
    Symbol_Double((far_x + I_x) / 2.0, (far_y + N_y) / 2.0, a2, 3, c);
  } else {
    double k = Corner_Weld(s, N_x, N_y, a3, -Pi / 2.0, Pi / 2.0 + al);
    Symbol_Single(N_x + s * k / 2.0, N_y + k / 2.0, a3, 3 - i, c);
    // Inner face of the near column flange, lowered by the slope over its thickness.
    const double I_x = N_x - s * t_n, I_y = N_y + t_n * tan_a;
    k = Corner_Weld(s, I_x, I_y, a3, Pi + al, Pi / 2.0 - al);
    Symbol_Single(I_x - s * k / 2.0, I_y + k / 2.0, a3, right ? 2 : 3, c);
    Symbol_Double((far_x + I_x) / 2.0, (far_y + I_y) / 2.0, a2, 3, c);
  }
  // On the column head the web weld is checked against the column web, not the beam web as at a
  // column face.
  if (Sketch_Weld_Fits(a2, side->t_w_c)) {
    Symbol_Double(side->x_F - s * h_c / 2.0, side->y_U + h_c / 2.0 * tan_a, a2, 3 - i, c);
    if (Corner_Joint_Horizontal && haunch)
      Symbol_Double(side->x_F + 0.3 * s * L_v, side->y_U - 0.3 * L_v * tan_a, a2, 3 - i, c);
  }
}

} // namespace

// Get_Web_Plate_Record supplies the plate's size and, in n, the number of plates; n = 0 ends the
// routine before anything is drawn. A T joint gets a rectangle turned with the beam, a frame
// corner a parallelogram with vertical sides. In both the weld is drawn first as a larger shape,
// and the plate then covers its middle so that a rim remains.
void Draw_Sketch_Beam_Web_Plate(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const Connection_Side *cs = side->side;
  if (cs->Web_Plate_Count == 0 || !(Corner_Joint_Horizontal || T_Joint_Horizontal)) return;
  int n = 0;
  Plate_Record plate = Plate_Record();
  Get_Web_Plate_Record(side->geometry, side->index, 0, &n, cs->Web_Plate_Weld, &plate, 1);
  if (n == 0) return;
  const double s = side->s, c = side->c;
  const double sin_a = side->sin_b, cos_a = side->cos_b, tan_a = side->tan_b;
  const double a_s = cs->Web_Plate_Weld, t = plate.t, b_p = plate.b, l_p = plate.l;
  // Width of the weld rim, the leg of a right-angled fillet: a throat of 5 gives 7.07. A weld that
  // is too small or does not fit the plate leaves 0 and no rim.
  const double w = a_s >= 0.001 && Sketch_Weld_Fits(a_s, t) ? a_s * std::sqrt(2.0) : 0.0;
  double r_o = 0.0, r_u = 0.0, r_2o = 0.0, r_2u = 0.0;
  Get_Profile_Root_Sizes(&cs->Connection_Section, &r_o, &r_u, &r_2o, &r_2u);
  const double t_fu = cs->Beam.t_fu, h_w = cs->Beam.h - cs->Beam.t_fo - cs->Beam.t_fu;
  // Distance of the plate's centre from the beam's lower edge, at right angles to the beam.
  const double z = t_fu + r_u + h_w / 2.0;
  const double t_ep = side->connection_kind == CONNECTION_END_PLATE ? cs->End_Plate.t : 0.0;
  const int weld_fill = Joint_Sketch_Palette.Joint_Weld_Color;
  const int solid = Joint_Sketch_Palette.Joint_Solid_Fill;

  if (T_Joint_Horizontal) {
    // Distance from x_F to the middle between the centre lines of the two column flanges. With h_c
    // = 300, t_fu_c = 20 and t_fo_c = 12 the centre lines lie at 10 and 294, and a is 152.
    const double a = 0.5 * ((side->t_fu_c + side->h_c) - 0.5 * (side->t_fu_c + side->t_fo_c));
    double x_M = side->x_F - a - z * sin_a, y_M = side->y_U + a * tan_a - z * cos_a;
    if (t_ep > 0.0) {
      // The two steps together slide the centre down along the beam axis by t_ep * tan_a. For a
      // level beam both are zero.
      x_M -= t_ep * sin_a;
      y_M += t_ep / cos_a - t_ep * cos_a;
    }
    const double hl = l_p / 2.0, hb = b_p / 2.0;
    // l_p runs across the beam and b_p along it. The corners go round from the upper right over
    // the lower right and lower left to the upper left.
    const double ex[4] = {-hl * sin_a + hb * cos_a, hl * sin_a + hb * cos_a,
                          hl * sin_a - hb * cos_a, -hl * sin_a - hb * cos_a};
    const double ey[4] = {-hl * cos_a - hb * sin_a, hl * cos_a - hb * sin_a,
                          hl * cos_a + hb * sin_a, -hl * cos_a + hb * sin_a};
    if (w > 0.1) {
      // Widened by w along both edge directions of every corner.
      const double gx[4] = {-sin_a + cos_a, sin_a + cos_a, sin_a - cos_a, -sin_a - cos_a};
      const double gy[4] = {-cos_a - sin_a, cos_a - sin_a, cos_a + sin_a, -cos_a + sin_a};
      for (int k = 0; k < 4; ++k)
        Set_Sketch_Point(k, x_M + ex[k] + w * gx[k], y_M + ey[k] + w * gy[k]);
      Sketch_Plot_Layer_Pen(side, 1, 1);
      Plot_Begin_Group();
      Set_Sketch_Color(weld_fill);
      Plot_Set_Fill_Color(solid);
      Plot_Filled_Polygon(4, X, Y);
      Plot_Polyline(4, X, Y);
      Plot_End_Group();
    }
    // The buffer still holds the corners of the rim, so the plate's own corners must be set before
    // its body is drawn.
    for (int k = 0; k < 4; ++k) Set_Sketch_Point(k, x_M + ex[k], y_M + ey[k]);
    Sketch_Plot_Layer_Pen(side, 0, 2);
    Plot_Sketch_Polygon(4, X, Y, Sketch_Grey, Sketch_Fill_Washer, -1, -1);
    for (int k = 0; k < 4; ++k)
      Plot_Sketch_Line(X[k], Y[k], X[(k + 1) % 4], Y[(k + 1) % 4], Sketch_Line_Color, 1);
    return;
  }

  // Horizontal frame corner: the plate in the column panel.
  const int stiffened = cs->Transverse_Stiffeners != 0;
  // Thicknesses of the parts that bound the plate on the left and right: the transverse stiffeners
  // if there are any, else the column flanges. A tension plate then replaces the right value.
  double t_left = stiffened ? side->t_d : side->t_fu_c;
  double t_right = stiffened ? side->t_d : side->t_fo_c;
  if (side->t_1 > 0.1) t_right = side->t_1;
  double b_w = b_p * cos_a;
  if (side->haunch) {
    b_w = (h_w / 2.0) * tan_a + b_p;
    if (s > 0.0)
      t_left *= cos_a;
    else
      t_right *= cos_a;
  }
  // Half the clear width between the bounding parts: the distance projected to the horizontal,
  // less half of each thickness. A distance of 200 in a level beam with two thicknesses of 10
  // gives 95.
  const double q = 0.5 * (cs->Stiffener_Distance * cos_a - 0.5 * (t_left + t_right));
  const double D = s > 0.0 ? side->h_c - 0.5 * (t_right + side->t_fo_c) - q
                           : side->h_c - 0.5 * (t_left + side->t_fu_c) - q;
  const double l_w = side->haunch ? l_p / cos_a : l_p;
  // The centre follows the beam's slope over D. z is measured at right angles to the beam, so it
  // counts as z / cos_a in the vertical.
  const double x_M = side->x_F - D * s, y_M = D * tan_a - z / cos_a + side->y_U;

  // Points 0 to 3 include the weld rim and have vertical sides, with top and bottom parallel to
  // the beam. w / cos_a is the rim's width measured vertically, w * tan_a the change in height
  // over its width to the side.
  Set_Sketch_Point(0, x_M + (0.5 * b_w + w) * s,
                   y_M - 0.5 * l_w - w * tan_a - w / cos_a - 0.5 * b_w * tan_a);
  // The 0.0 is a placeholder: Y[1] depends on X[1], which may still move below, and is set after
  // that.
  Set_Sketch_Point(1, X[0] - (2.0 * w + b_w) * s, 0.0);
  if (!stiffened) {
    // The plate stays inside the panel between the flange-level plates.
    const double o = 0.0;
    const double x_lim = side->x_F + (side->t_1 - side->h_c - o) * s;
    const int beyond = s < 0.0 ? X[1] > side->h_c - side->t_1 + o + side->x_F
                               : X[1] < side->x_F - o + side->t_1 - side->h_c;
    // The plate is shifted, not narrowed. With s = 1, x_F = 0, h_c = 300 and t_1 = 20 the limit is
    // -280; a plate from -50 to -290 gets d = 10 and ends up from -40 to -280. Y[0] rises with the
    // slope.
    if (beyond) {
      X[1] = x_lim;
      const double d = std::fabs(x_lim + (2.0 * w + b_w) * s - X[0]);
      Set_Sketch_Point(0, X[0] + d * s, Y[0] - d * tan_a);
    }
  }
  Y[1] = Y[0] + (X[0] - X[1]) * s * tan_a;
  Set_Sketch_Point(2, X[1], Y[1] + l_w + 2.0 * w / cos_a);
  Set_Sketch_Point(3, X[0], Y[0] + l_w + 2.0 * w / cos_a);
  // In contrast to the T joint the points start at the outer edge of the rim and are moved in to
  // the plate afterwards. The dimensions below rely on this, as they start from the plate's own
  // corners.
  if (w > 0.1) {
    Sketch_Plot_Layer_Pen(side, 1, 1);
    Plot_Begin_Group();
    Set_Sketch_Color(weld_fill);
    Plot_Set_Fill_Color(solid);
    Plot_Filled_Polygon(4, X, Y);
    Plot_Polyline(4, X, Y);
    Plot_End_Group();
    // Every corner moved inward by w along both edges.
    X[0] -= s * w;
    Y[0] += w * tan_a + w / cos_a;
    X[1] += s * w;
    Y[1] += -w * tan_a + w / cos_a;
    X[2] += s * w;
    Y[2] += -w * tan_a - w / cos_a;
    X[3] -= s * w;
    Y[3] += w * tan_a - w / cos_a;
  }
  Sketch_Plot_Layer_Pen(side, 0, 2);
  Plot_Begin_Group();
  Set_Sketch_Color(Sketch_Grey);
  Plot_Set_Fill_Color(Sketch_Fill_Washer);
  Plot_Filled_Polygon(4, X, Y);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Polyline(4, X, Y);
  Plot_End_Group();
  Sketch_Plot_Layer_Pen(side, 2, 0);
  if (!side->beam_angle) {
    Set_Sketch_Color(Sketch_Line_Color);
    const double x_v = X[1] + 0.3 * b_w * s, y_v = Y[1] - 0.3 * b_w * tan_a;
    Plot_Dimension(x_v, y_v, x_v, y_v - l_w, 0.1, -2);
    const double y_h = Y[2] - 0.3 * l_w;
    // On both sides the point further right is passed first.
    if (s > 0.0)
      Plot_Dimension(X[2] + b_w, y_h, X[2], y_h, 0.1, -2);
    else
      Plot_Dimension(X[2], y_h, X[2] - b_w, y_h, 0.1, 2);
  }
  if (a_s > 0.1 && Sketch_Weld_Fits(a_s, t))
    Symbol_Single(X[1], Y[1] - 0.3 * l_w, a_s, side->index, c);
  // One plate reads "einseitig", other counts "beidseitig". The T joint has returned by now, so
  // the caption belongs to the frame corner.
  char caption[120];
  snprintf(caption, sizeof caption, "Stegblechverstärkung (%sseitig), t = %.1lf mm",
           n == 1 ? "ein" : "beid", t);
  Plot_Set_Text_Style(7);
  Plot_Text(0.0, side->y_cap, caption);
  Plot_Set_Text_Style(9);
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

void Draw_Sketch_Welded_End(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const Joint_Geometry_Block *g = side->geometry;
  const int kind = side->connection_kind;
  // Bolted horizontal frame corners show the welds on the column head too.
  if (kind != CONNECTION_WELDED && !(Corner_Joint_Horizontal && kind == CONNECTION_END_PLATE))
    return;
  const double s = side->s;
  Sketch_Plot_Layer_Pen(side, 0, 2);
  const int splice = g->Configuration == JOINT_BEAM_SPLICE;
  // 0.0 stands for no intermediate plate, and Draw_Splice_Welds then places its welds at the joint
  // line.
  const double t_i = splice && !Corner_Joint_Diagonal && g->Intermediate_Plate.t > 0.1
                         ? g->Intermediate_Plate.t
                         : 0.0;
  if (kind == CONNECTION_WELDED && t_i > 0.0) {
    // The plate is centred on the joint line and starts at its overhang above the beam's upper
    // edge.
    const double x1 = side->x_F - t_i / 2.0, x2 = side->x_F + t_i / 2.0;
    const double y1 = side->y_O - g->Intermediate_Overhang_Top;
    const double y2 = y1 + g->Intermediate_Plate.l;
    Set_Sketch_Point(0, x1, y1);
    Set_Sketch_Point(1, x2, y1);
    Set_Sketch_Point(2, x2, y2);
    Set_Sketch_Point(3, x1, y2);
    Plot_Begin_Group();
    Set_Sketch_Color(Joint_Sketch_Palette.Joint_Insert_Color);
    Plot_Set_Fill_Color(Joint_Sketch_Palette.Joint_Insert_Fill);
    Plot_Filled_Polygon(4, X, Y);
    Plot_End_Group();
    for (int k = 0; k < 4; ++k)
      Plot_Sketch_Line(X[k], Y[k], X[(k + 1) % 4], Y[(k + 1) % 4], Sketch_Line_Color, 2);
  }
  if (kind == CONNECTION_WELDED && Corner_Joint_Horizontal && side->t_1 > 0.1) {
    const double t_1 = side->t_1, tan_a = side->tan_b;
    // P0 and P3 lie on the plate's inner face, P1 and P2 on the far column face. The top edge is
    // level, but the lower one falls with the beam, so P2 lies t_1 * tan_a below P3. Later points
    // are derived from P0 and P1, so the order matters.
    Set_Sketch_Point(0, side->x_F + (t_1 - side->h_c) * s,
                     side->y_O + side->t_fo + (side->h_c - t_1) * tan_a);
    Set_Sketch_Point(1, X[0] - t_1 * s, Y[0]);
    Set_Sketch_Point(2, X[1], Y[0] + (side->h_ges - side->t_fo) + t_1 * tan_a);
    Set_Sketch_Point(3, X[0], Y[0] + side->h_ges - side->t_fo);
    Plot_Sketch_Polygon(4, X, Y, Joint_Sketch_Palette.Joint_Flange_Color,
                        Joint_Sketch_Palette.Joint_Flange_Fill, -1, -1);
    for (int k = 0; k < 4; ++k)
      Plot_Sketch_Line(X[k], Y[k], X[(k + 1) % 4], Y[(k + 1) % 4], Sketch_Line_Color, 2);
    Sketch_Plot_Layer_Pen(side, 2, 0);
    Set_Sketch_Color(Sketch_Line_Color);
    const double y = Y[0] + 0.3 * (Y[3] - Y[0]);
    if (s < 0.0)
      Plot_Dimension(X[1], y, X[0], y, 0.1, -2);
    else
      Plot_Dimension(X[0], y, X[1], y, 0.1, 2);
    Sketch_Plot_Layer_Pen(side, 1, 1);
    const double a_f = side->a_1f, a_w = side->a_1w, al = side->alpha_b;
    const int right = s > 0.0;
    if (a_f > 0.1) {
      // These calls bypass Weld_Triangle, so the angles for the left side are written out already
      // mirrored: 90° to 180° becomes 0° to 90°.
      Plot_Sketch_Weld_Triangle(X[0], Y[0], a_f * std::sqrt(2.0), right ? Pi / 2.0 : 0.0, Pi / 2.0,
                                Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
      // 0.7071 * a_f is half the leg a_f * √2, so the symbol sits at the middle of both legs.
      Symbol_Double(X[0] - 0.7071067811865476 * a_f * s, Y[0] - 0.7071067811865476 * a_f, a_f,
                    right ? 1 : 0, side->c);
      // Under the flange the corner between beam and plate opens to 90° + al, and the leg follows
      // from the throat as in Corner_Weld.
      const double open = al + Pi / 2.0;
      Plot_Sketch_Weld_Triangle(X[0], Y[0], a_f / std::cos(open / 2.0), right ? 1.5 * Pi : Pi - al,
                                open, Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
    }
    if (a_w > 0.1 && Sketch_Weld_Fits(a_w, side->side->Beam.t_w))
      Symbol_Double(X[3], (Y[0] + Y[3]) / 2.0, a_w, side->index, side->c);
  }
  Sketch_Plot_Layer_Pen(side, 1, 1);
  // The horizontal case comes first and does not ask for the kind, so a bolted frame corner gets
  // its head welds here. The other two need a welded connection, and the face welds a column too;
  // if nothing matches, no further welds are drawn.
  if (side->horizontal)
    Draw_Head_Welds(side);
  else if (kind == CONNECTION_WELDED && splice)
    Draw_Splice_Welds(side, t_i);
  else if (kind == CONNECTION_WELDED && side->has_column)
    Draw_Face_Welds(side);
  Sketch_Plot_Layer_Pen(side, 0, 2);
}
