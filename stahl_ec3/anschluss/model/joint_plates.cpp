// The plates that stiffen the column at the levels of the beam's tension and
// compression flange, the free length of web plates between their end
// stiffeners and the clear web depth of a profile.
#include <cmath>

#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/profile/profile_builtup.h"

namespace {

// Beam_Angle is held in degrees and needs this factor before cos or tan. Calc_T_Joint_Offset_Angle
// and atan2 deliver angles that go into them directly.
const double DEG = 0.017453292519943295;

// A dimension below 0.1 mm is not given and takes its default.
void Default_Length(double *value, double fallback) {
  if (*value < 0.1) *value = fallback;
}

// The thickness helpers below ask for the plate alone and pass null for cut-out and welds, so a
// null output is skipped.
void Set_Output(double *output, double value) {
  if (output) *output = value;
}

double Depth_Between_Flanges(const Profile_Record &profile) {
  return profile.h - profile.t_fo - profile.t_fu;
}

// Copies the tension plate as head plate: t = t_k, b defaulting to width.
void Take_Head_Plate(const Joint_Geometry_Block *g, double width, double length, int32_t *present,
                     double *cut_out, double *weld_flange, double *weld_web, Plate_Record *plate) {
  *present = 1;
  // The copy comes first because the next lines overwrite part of it: thickness and length are
  // replaced whatever the tension plate holds, while a width of 0.1 mm or more is kept.
  Copy_Plate_Record(&g->Tension_Plate, plate);
  plate->t = g->Head_Plate_Thickness;
  Default_Length(&plate->b, width);
  plate->l = length;
  Set_Output(weld_flange, g->Tension_Plate_Weld_Flange);
  Set_Output(weld_web, g->Tension_Plate_Weld_Web);
  Set_Output(cut_out, 0.0);
}

// Weld leg of a web plate against the web it reinforces: √2·a_s when the
// weld fits the plate and the plate fits between the roots, else 0.
double Web_Plate_Weld_Leg(const Plate_Record &web_plate, double a_s,
                          const Profile_Record &profile) {
  const double T = web_plate.t < 0.1 ? profile.t_w : web_plate.t;
  // The weld must stay thinner than the plate. With T = 10, a_s = 5 gives a leg of 7.07 mm, while
  // a_s = 10 gives 0, the case left when Check_Web_Plates has limited a thick weld to the plate. A
  // plate wider than d_w also gets 0, so no weld is deducted from its length.
  if (a_s >= 0.001 && a_s <= T - 0.001 && web_plate.b <= profile.d_w + 0.01)
    return std::sqrt(2.0) * a_s;
  return 0.0;
}

// Thickness of the side's flange plate (0 when there is none).
double Tension_Plate_Thickness(const Joint_Geometry_Block *g, int side, int swap) {
  // Goes through the finder and not through Locate_Tension_Flange_Plate, because only the finder
  // clears present and initialises the plate before the search.
  int32_t present = 0;
  Plate_Record plate;
  Find_Tension_Flange_Plate(g, side, swap, &present, nullptr, nullptr, nullptr, &plate);
  return present ? plate.t : 0.0;
}

double Compression_Plate_Thickness(const Joint_Geometry_Block *g, int side, int swap) {
  int32_t present = 0;
  Plate_Record plate;
  Find_Compression_Flange_Plate(g, side, swap, &present, nullptr, nullptr, nullptr, &plate);
  return present ? plate.t : 0.0;
}

// Plate between the column flanges over the depth the connected beams cover
// (no column stiffeners, joints other than frame corners).
double Beam_Covered_Depth(const Joint_Geometry_Block *g) {
  // Depths come from Connection_Section, which includes the slope of the beam and its haunch, not
  // from the bare beam profile.
  const double h_R = g->Side[SIDE_RIGHT].Connection_Section.h;
  const double h_L = g->Side[SIDE_LEFT].Connection_Section.h;
  if (g->Sides == SIDES_BOTH) {
    // Measured from the top of the right beam, the right one covers 0 to h_R and the left one d to
    // d + h_L; the result spans both. With h_R = 300 and h_L = 200, d = 150 gives 350 - 0 = 350,
    // and d = -50 gives 300 + 50 = 350.
    const double d = g->Beam_Top_Offset;
    return std::fmax(h_L + d, h_R) - std::fmin(d, 0.0);
  }
  if (g->Sides == SIDES_LEFT) return h_L;
  return h_R;
}

// Column web plate of a frame corner without column stiffeners.
double Frame_Corner_Unstiffened(const Joint_Geometry_Block *g, int s, double w) {
  const Connection_Side &side = g->Side[s];
  const Profile_Record &column = g->Column.Profile;
  // A slope of zero is the default, so W = w and K = 0 unless the vertical variant has stiffeners
  // that follow an inclined beam.
  double cos_A = 1.0, tan_A = 0.0;
  if (g->Variant == VARIANT_VERTICAL && g->Column.Stiffeners_Follow_Beam_Slope) {
    const double A = side.Beam_Inclined ? side.Beam_Angle * DEG : 0.0;
    cos_A = std::cos(A);
    tan_A = std::tan(A);
  }
  const double W = w / cos_A;
  // Length lost to the slope over half the clear column depth. A depth of 300 and a slope of 10°
  // give 150 · 0.176 = 26.4 mm; a negative slope makes K negative and lengthens the plate.
  const double K = Depth_Between_Flanges(column) / 2 * tan_A;
  double P = 0.0;
  if (!g->Head_Plate_Effective && !g->Tension_Strap) P = Tension_Plate_Thickness(g, s, 0);
  double length = side.Connection_Section.h - W - P / cos_A - K;
  // The head plate is deducted here only if no flange plate P was deducted above, so that the
  // upper end is not shortened twice. The overhang of the end plate is given back: h = 400, w = 7,
  // no slope, a 20 mm head plate and 30 mm overhang give 393 - (20 - 30) = 403.
  if (g->Head_Plate_Thickness > 0.1 && P < 0.1) {
    double overhang = 0.0;
    if (side.Connection_Kind == CONNECTION_END_PLATE && side.End_Plate_Overhang_Top > 0.0)
      overhang = side.End_Plate_Overhang_Top;
    length -= g->Head_Plate_Thickness / cos_A - overhang;
  }
  return length;
}

// Column web plate between column stiffeners.
double Column_Stiffened(const Joint_Geometry_Block *g, int s, int haunch, int swap, double w) {
  const Column_Part &column = g->Column;
  const int conf = g->Configuration;
  // Half the thickness of the compression plate, since Stiffener_Distance is reduced by half a
  // plate at each end. Beam_Web_Plate_Length uses the name h for the full thickness.
  const double h = Compression_Plate_Thickness(g, s, swap) / 2;
  const bool X = column.Inclined_Stiffener_Terms && haunch == 0 && swap == 0;
  if (conf == JOINT_BEAM_TO_COLUMN || ((conf == JOINT_FRAME_CORNER || conf == JOINT_T_JOINT) &&
                                       g->Variant == VARIANT_VERTICAL && swap)) {
    // Level stiffeners: a distance of 400, w = 7 and 20 mm plates give 400 - 14 - 10 - 10 = 366.
    // With a tension strap the second half plate stays in and the length is 376.
    double length = column.Stiffener_Distance - 2 * w - h;
    if (!g->Tension_Strap) length -= h;
    return length;
  }
  if (conf != JOINT_FRAME_CORNER && conf != JOINT_T_JOINT) return 0.0;

  const double h_w = Depth_Between_Flanges(column.Profile);
  // Index 2 belongs to the end where W and the tension plate H are deducted, index 1 to the end of
  // the compression plate. The defaults describe two level ends.
  double cos_1 = 1.0, tan_1 = 0.0, cos_2 = 1.0, tan_2 = 0.0, W = w;
  bool H_set = false;
  double H = 0.0;
  if (conf == JOINT_FRAME_CORNER) {
    const Connection_Side &side = g->Side[s];
    const double B = side.Beam_Inclined ? side.Beam_Angle * DEG : 0.0;
    cos_1 = std::cos(B);
    tan_1 = std::tan(B);
    if (g->Variant == VARIANT_VERTICAL && column.Stiffeners_Follow_Beam_Slope) {
      cos_2 = cos_1;
      tan_2 = tan_1;
      W = w / cos_1;
    }
  } else {
    // This angle is used as radians. The tangent loses its sign, so the direction of the offset
    // does not change the term with tan_1.
    const double A = Calc_T_Joint_Offset_Angle(g, swap);
    cos_1 = std::cos(A);
    tan_1 = std::fabs(std::tan(A));
    if (g->Head_Plate_Effective) {
      cos_2 = cos_1;
      tan_2 = tan_1;
      W = w / cos_1;
      H_set = true;
    } else {
      // atan2 keeps the angle defined for a column depth of 0.
      const double A_2 = std::atan2(g->Beam_Top_Offset, column.Profile.h);
      cos_2 = std::cos(A_2);
      // The negative sign turns the slope term below into a gain. An offset of 100 on a column
      // depth of 300 gives tan_2 = -0.333, which adds 45 mm for h_w = 270.
      tan_2 = -std::tan(A_2);
      W = w / cos_2;
    }
  }
  if (!H_set) {
    if (g->Tension_Strap || g->Head_Plate_Effective) {
      H = 0.0;
    } else {
      int32_t present = 0;
      Plate_Record plate;
      Find_Tension_Flange_Plate(g, s, swap, &present, nullptr, nullptr, nullptr, &plate);
      // Without a tension plate of its own this end is treated like the other one and loses half
      // the compression plate.
      H = present ? plate.t / 2 : h;
    }
  }
  double length = column.Stiffener_Distance - W - H / cos_2;
  // With X set, both slopes count and cancel when the ends are parallel, and w + h is measured
  // along the slope. Otherwise just the slope of end 2 counts: 10° and h_w = 270 shorten the plate
  // by 0.176 · 135 = 23.8 mm.
  if (X)
    length += h_w / 2 * (tan_1 - tan_2) - (w + h) / cos_1;
  else
    length -= tan_2 * h_w / 2 + (w + h);
  return length;
}

double Column_Web_Plate_Length(const Joint_Geometry_Block *g, int s, int haunch, int swap) {
  const Column_Part &column = g->Column;
  if (column.Web_Plate_Count == 0) return 0.0;
  const double w = Web_Plate_Weld_Leg(column.Web_Plate, column.Web_Plate_Weld, column.Profile);
  if (column.Transverse_Stiffeners <= 0) {
    if (g->Configuration != JOINT_FRAME_CORNER || (g->Variant == VARIANT_VERTICAL && swap))
      return Beam_Covered_Depth(g);
    return Frame_Corner_Unstiffened(g, s, w);
  }
  // Outside frame corners index 0 is passed whatever side was asked for, so both sides get the
  // same length for equal haunch and swap.
  return Column_Stiffened(g, g->Configuration == JOINT_FRAME_CORNER ? s : 0, haunch, swap, w);
}

double Beam_Web_Plate_Length(const Joint_Geometry_Block *g, int s, int haunch) {
  const Connection_Side &side = g->Side[s];
  if (side.Web_Plate_Count == 0) return 0.0;
  // Without stiffeners Stiffener_Distance is returned unreduced: neither plates nor welds are
  // deducted.
  if (!side.Transverse_Stiffeners) return side.Stiffener_Distance;
  double h = Compression_Plate_Thickness(g, s, 0);
  const double w = Web_Plate_Weld_Leg(side.Web_Plate, side.Web_Plate_Weld, side.Beam);
  const double d_st = side.Stiffener_Distance;
  if (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL) {
    if (side.Connection_Kind == CONNECTION_WELDED) {
      // h becomes the sum of both plates, and half of it is deducted below, which is half of each:
      // 20 and 15 mm take off 17.5 mm. An effective head plate is left out of the sum.
      if (!g->Head_Plate_Effective) h += Tension_Plate_Thickness(g, s, 0);
      return d_st - 2 * w - h / 2;
    }
    if ((side.Strap_Mode == STRAP_MODE_NORMAL || side.Strap_Mode == STRAP_MODE_HEAD_PLATE) &&
        haunch == 0)
      return d_st - h - 2 * w;
    const Profile_Record &beam = side.Beam;
    double u = 0.0;
    if (beam.rolled)
      u = beam.r_o;
    else if (!beam.weld_kind_u)
      u = std::sqrt(2.0) * beam.a_u;
    double cos_b = 1.0, tan_b = 0.0;
    if (haunch) {
      cos_b = std::cos(side.Beam_Angle * DEG);
      tan_b = std::tan(side.Beam_Angle * DEG);
    }
    // Each end loses half the plate and one weld leg; with a haunch the second end is also
    // inclined by the beam angle. For d_st = 500, h = 20 and w = 7, w_1 is 17 and a level beam
    // gives 466. At 10° and a lever of 150 mm the second end takes 17.3 + 26.4, leaving about 439.
    const double w_1 = h / 2 + w;
    return d_st - w_1 - (w_1 / cos_b + (beam.d_w / 2 + beam.t_fu + u) * tan_b);
  }
  return d_st - h - 2 * w;
}

} // namespace

// Expects present and plate to be valid and already cleared, because several paths return without
// writing them. It and Locate_Compression_Flange_Plate call each other; this ends because both
// pass swap = 0, and with swap = 0 the compression search never calls back. Keep that when adding
// a branch.
void Locate_Tension_Flange_Plate(const Joint_Geometry_Block *g, int side, int swap,
                                 int32_t *present, double *cut_out, double *weld_flange,
                                 double *weld_web, Plate_Record *plate) {
  const Connection_Side *s = Get_Connection_Side(g, side);
  if (!s) return;
  const int conf = g->Configuration, var = g->Variant, kind = s->Connection_Kind;
  const Column_Part &column = g->Column;
  if (conf == JOINT_BEAM_SPLICE || (conf == JOINT_FRAME_CORNER && var == VARIANT_DIAGONAL) ||
      (conf == JOINT_T_JOINT && var == VARIANT_HORIZONTAL))
    return;

  if (conf == JOINT_FRAME_CORNER && kind == CONNECTION_WELDED &&
      (swap == 0 || var == VARIANT_HORIZONTAL)) {
    // The head plate of a welded corner is always there; without a given
    // thickness it takes the flange it continues.
    *present = 1;
    Copy_Plate_Record(&g->Tension_Plate, plate);
    // In the horizontal variant the plate continues the column flange and runs along the depth of
    // the beam section; in the vertical one it continues the beam flange across the column. A
    // missing thickness with a 15 mm flange and a section depth of 400 gives t = 15 and l = 385.
    if (var == VARIANT_HORIZONTAL) {
      Default_Length(&plate->t, column.Profile.t_fo);
      Default_Length(&plate->b, column.Profile.b_fo);
      plate->l = s->Connection_Section.h - s->Connection_Section.t_fo;
    } else {
      Default_Length(&plate->t, s->Beam.t_fo);
      Default_Length(&plate->b, s->Beam.b_fo);
      plate->l = column.Profile.h - column.Profile.t_fo;
    }
    Set_Output(weld_flange, g->Tension_Plate_Weld_Flange);
    Set_Output(weld_web, g->Tension_Plate_Weld_Web);
    Set_Output(cut_out, 0.0);
    return;
  }

  if (conf == JOINT_FRAME_CORNER && kind != CONNECTION_WELDED && var == VARIANT_HORIZONTAL) {
    if (g->Tension_Strap || g->Head_Plate_Effective)
      Take_Head_Plate(g, s->Beam.b_fo, s->Beam.h - s->Beam.t_fo - s->Beam.t_fu, present, cut_out,
                      weld_flange, weld_web, plate);
    else
      Locate_Compression_Flange_Plate(g, side, 0, present, cut_out, weld_flange, weld_web, plate);
    return;
  }

  // The mirrored query skips the head plate and falls through to the column stiffener.
  if (swap == 0 && (g->Tension_Strap || g->Head_Plate_Effective)) {
    Take_Head_Plate(g, column.Profile.b_fu, Depth_Between_Flanges(column.Profile), present, cut_out,
                    weld_flange, weld_web, plate);
    return;
  }
  Locate_Compression_Flange_Plate(g, side, 0, present, cut_out, weld_flange, weld_web, plate);
  if (*present && (conf == JOINT_FRAME_CORNER || conf == JOINT_T_JOINT) &&
      var == VARIANT_VERTICAL) {
    // A stiffener welded to the beam flange level takes full-strength welds.
    const bool bolted_in_plate =
        kind == CONNECTION_END_PLATE && s->Edge_Eo > s->End_Plate_Overhang_Top - 0.001;
    // These values replace the stiffener's own welds and cut-out, so they must follow the call
    // that fills plate. An edge distance of 50 without overhang takes this path; 30 with an
    // overhang of 80 keeps the entered welds.
    if (bolted_in_plate || (conf == JOINT_T_JOINT && kind == CONNECTION_WELDED)) {
      Set_Output(weld_flange, plate->t);
      Set_Output(weld_web, plate->t);
      Set_Output(cut_out, 0.0);
    }
  }
}

void Locate_Compression_Flange_Plate(const Joint_Geometry_Block *g, int side, int swap,
                                     int32_t *present, double *cut_out, double *weld_flange,
                                     double *weld_web, Plate_Record *plate) {
  Set_Output(cut_out, 0.0);
  Set_Output(weld_web, 0.0);
  const Connection_Side *s = Get_Connection_Side(g, side);
  if (!s) return;
  const int conf = g->Configuration, var = g->Variant;
  const Column_Part &column = g->Column;
  if (conf == JOINT_BEAM_SPLICE || (conf == JOINT_FRAME_CORNER && var == VARIANT_DIAGONAL)) return;

  if ((conf == JOINT_FRAME_CORNER || conf == JOINT_T_JOINT) && var == VARIANT_HORIZONTAL) {
    *present = s->Transverse_Stiffeners;
    // present receives the stiffener kind, which may be 2 with diagonals, so callers must test it
    // for nonzero and not for 1. In this variant the stiffeners sit in the beam, and the default
    // length follows the connection section with its haunch.
    if (*present) {
      Copy_Plate_Record(&s->Transverse_Stiffener, plate);
      Default_Length(&plate->b, Calc_Flange_Outstand(&s->Beam));
      Default_Length(&plate->l, Depth_Between_Flanges(s->Connection_Section));
      Set_Output(cut_out, s->Stiffener_Cut_Out);
      Set_Output(weld_flange, s->Stiffener_Weld_Flange);
      Set_Output(weld_web, s->Stiffener_Weld_Web);
    }
    return;
  }

  if (conf == JOINT_FRAME_CORNER && s->Connection_Kind == CONNECTION_WELDED &&
      var == VARIANT_VERTICAL && swap) {
    // Mirrored welded corner: the head plate works with one outstand.
    Locate_Tension_Flange_Plate(g, side, 0, present, cut_out, weld_flange, weld_web, plate);
    // A plate 300 wide on a 10 mm web leaves (300 - 10) / 2 = 145 on each side.
    if (*present) plate->b = (plate->b - column.Profile.t_w) / 2;
    return;
  }

  // Seen mirrored, the head plate takes the place of the compression stiffener, so the tension
  // search answers with swap = 0.
  if (swap && g->Head_Plate_Effective) {
    Locate_Tension_Flange_Plate(g, side, 0, present, cut_out, weld_flange, weld_web, plate);
    return;
  }
  *present = column.Transverse_Stiffeners;
  if (*present) {
    Copy_Plate_Record(&column.Transverse_Stiffener, plate);
    Default_Length(&plate->b, Calc_Flange_Outstand(&column.Profile));
    Default_Length(&plate->l, Depth_Between_Flanges(column.Profile));
    Set_Output(cut_out, column.Stiffener_Cut_Out);
    Set_Output(weld_flange, column.Stiffener_Weld_Flange);
    Set_Output(weld_web, column.Stiffener_Weld_Web);
  }
}

namespace {

// The entry guard of both finders: outputs cleared, plate initialised.
bool Enter_Plate_Query(int32_t *present, double *cut_out, double *weld_flange, double *weld_web,
                       Plate_Record *plate) {
  // Without present or plate nothing is written, not even the optional outputs.
  if (!present || !plate) return false;
  *present = 0;
  Set_Output(cut_out, 0.0);
  Set_Output(weld_flange, 0.0);
  Set_Output(weld_web, 0.0);
  Init_Plate_Record(plate);
  return true;
}

} // namespace

void Find_Tension_Flange_Plate(const Joint_Geometry_Block *geometry, int side, int swap,
                               int32_t *present, double *cut_out, double *weld_flange,
                               double *weld_web, Plate_Record *plate) {
  // After this guard a query that finds no plate, or has no such side, still leaves present = 0
  // and an initialised plate.
  if (!Enter_Plate_Query(present, cut_out, weld_flange, weld_web, plate)) return;
  Locate_Tension_Flange_Plate(geometry, side, swap, present, cut_out, weld_flange, weld_web, plate);
}

void Find_Compression_Flange_Plate(const Joint_Geometry_Block *geometry, int side, int swap,
                                   int32_t *present, double *cut_out, double *weld_flange,
                                   double *weld_web, Plate_Record *plate) {
  if (!Enter_Plate_Query(present, cut_out, weld_flange, weld_web, plate)) return;
  Locate_Compression_Flange_Plate(geometry, side, swap, present, cut_out, weld_flange, weld_web,
                                  plate);
}

double Calc_Side_Plate_Length_For_Side(const Joint_Geometry_Block *geometry, int side, int haunch,
                                       int swap, int mode) {
  // The helpers index Side directly, so the range of side has to be checked here.
  if (!geometry || side < 0 || side >= SIDE_COUNT) return 0.0;
  if (geometry->Configuration == JOINT_BEAM_SPLICE ||
      (geometry->Configuration == JOINT_FRAME_CORNER && geometry->Variant == VARIANT_DIAGONAL))
    return 0.0;
  double length = 0.0;
  // Mode 0 asks for the web plate of the column, mode 1 for that of the beam; other values leave
  // the length at 0.
  if (mode == 0)
    length = Column_Web_Plate_Length(geometry, side, haunch, swap);
  else if (mode == 1)
    length = Beam_Web_Plate_Length(geometry, side, haunch);
  // Degenerate geometry (a column without depth) gives no plate.
  if (!std::isfinite(length) || length < 0.0) return 0.0;
  return length;
}

double Calc_Side_Plate_Length(const Joint_Geometry_Block *geometry, int haunch, int swap,
                              int mode) {
  // Sides is read before the call below, so its null check would come too late.
  if (!geometry) return 0.0;
  // Sides names the side; with both sides the right one answers.
  const int side = geometry->Sides == SIDES_LEFT ? SIDE_LEFT : SIDE_RIGHT;
  return Calc_Side_Plate_Length_For_Side(geometry, side, haunch, swap, mode);
}

double Calc_Web_Clear_Depth(const Profile_Record *profile, double a, double t) {
  if (!profile) return 0.0;
  const double T = t < 0.1 ? profile->t_w : t;
  // Same weld limits as in Web_Plate_Weld_Leg, but without the condition on the plate width, which
  // is what callers may still be looking for.
  const double w = (a >= 0.001 && a <= T - 0.001) ? std::sqrt(2.0) * a : 0.0;
  double r_o = 0.0, r_u = 0.0, r_2o = 0.0, r_2u = 0.0;
  Get_Profile_Root_Sizes(profile, &r_o, &r_u, &r_2o, &r_2u);
  // At each flange the larger of root and weld leg counts, not their sum. For h = 300, flanges of
  // 15 and roots of 27, a 5 mm weld (7.07) changes nothing and 216 remain; a leg of 35.4 would
  // leave 199.2.
  return profile->h - profile->t_fo - profile->t_fu - std::fmax(r_o, w) - std::fmax(r_u, w);
}
