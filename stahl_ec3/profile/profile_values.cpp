/*
 * Derives the section values of a profile from its dimensions by closed formulas. Most plate-built
 * shapes are broken into rectangles and fillet areas by Build_Pieces, and area, centroid and
 * second moments are sums over these pieces; round, box and trapezoid shapes have formulas of
 * their own. Results are stored in the record and read again by later steps, so the order is
 * fixed: clear widths, area, shear areas, centroid, second moments, then the elastic-plastic
 * moduli. Imported profiles are left out because their values do not come from dimensions. Two
 * helpers for trapezoids and for the torsion of rectangles need no profile.
 */
#include "stahl_ec3/profile/profile_values.h"

#include <cmath>

#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_class.h"
#include "zeklib/zekgeom.h"

namespace {

const double PI = 3.14159265358979323846;
// Distance of a fillet's centroid from its two straight sides, per r. A radius of 10 puts the
// centroid 2.23 mm from each side.
const double K = 0.22337;
const double FILLET = 1.0 - PI / 4.0;   // area of one fillet per r²
// A sharp corner has a path of 2r and the arc one of PI / 2 * r. With r = 10 each rounded corner
// shortens the outline by 20 - 15.7 = 4.3 mm.
const double ARC_LOSS = 2.0 - PI / 2.0; // perimeter change per r

struct Roots {
  double top, bottom, top_2, bottom_2;
};

// Starts from zeros, so a root size that is not filled in has no effect on the formulas.
Roots Get_Roots(const Profile_Record *p) {
  Roots r = {0, 0, 0, 0};
  Get_Profile_Root_Sizes(p, &r.top, &r.bottom, &r.top_2, &r.bottom_2);
  return r;
}

// One rectangle (w wide, t high) or one fillet point area; u is the distance
// of the centre from the left edge, z from the top edge.
struct Piece {
  // The own_ values are second moments about the centre of the piece itself. The distance to the
  // section's centroid is added later, when the centroid is known.
  double area, u, z, own_y, own_z;
};

struct Pieces {
  // The rectangular hollow section needs the most room with 4 rectangles and 8 fillets, so 16 is
  // enough. The add functions silently drop whatever goes beyond, so a new shape with more pieces
  // needs a larger array.
  Piece item[16];
  int count;
};

void Add_Rect(Pieces *s, double w, double t, double u, double z) {
  if (s->count >= 16) return;
  s->item[s->count++] = {w * t, u, z, w * t * t * t / 12.0, w * w * w * t / 12.0};
}

// A sign of 1 fills an inner corner, and -1 takes away what a rounded outer corner lacks. The
// fillet's own second moment is neglected, and only its area and position count.
void Add_Fillet(Pieces *s, double sign, double r, double u, double z) {
  if (s->count >= 16 || r <= 0.0) return;
  s->item[s->count++] = {sign * FILLET * r * r, u, z, 0.0, 0.0};
}

// Rectangles and fillets of the types built from plates; the I and T shapes
// are placed on their web axis at u = 0, Z on its web axis at b_fo/2.
int Build_Pieces(const Profile_Record *p, Pieces *s) {
  // A type that is not built from pieces leaves the list empty and returns 0, and callers then
  // fall back to another value.
  s->count = 0;
  const bool rolled = p->rolled != 0;
  const Roots r = Get_Roots(p);
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
  const int type = p->type;
  if (type == 1) {
    Add_Rect(s, tw, h, tw / 2, h / 2);
  } else if (type == 3) {
    // The upright leg stops above the horizontal one, so the corner is counted once.
    Add_Rect(s, tw, h - to, tw / 2, (h - to) / 2);
    Add_Rect(s, bo, to, bo / 2, h - to / 2);
    if (rolled) {
      Add_Fillet(s, 1, r.top, tw + K * r.top, h - to - K * r.top);
      // The two negative fillets round off the tips of the legs, the upright one at the top and
      // the horizontal one at its right end.
      Add_Fillet(s, -1, p->r_2o, tw - K * p->r_2o, K * p->r_2o);
      Add_Fillet(s, -1, p->r_2u, bo - K * p->r_2u, h - to + K * p->r_2u);
    }
  } else if (Is_Profile_Of_Family(PROFILE_TYPE_I, type)) {
    Add_Rect(s, bo, to, 0, to / 2);
    Add_Rect(s, bu, tu, 0, h - tu / 2);
    Add_Rect(s, tw, h - to - tu, 0, to + (h - to - tu) / 2);
    if (rolled) {
      // Both sides mirror each other about the web axis, so the fillets' first moments in u
      // cancel.
      for (int side = -1; side <= 1; side += 2) {
        Add_Fillet(s, 1, r.top, side * (tw / 2 + K * r.top), to + K * r.top);
        Add_Fillet(s, 1, r.bottom, side * (tw / 2 + K * r.bottom), h - tu - K * r.bottom);
        Add_Fillet(s, -1, r.top_2, side * (bo / 2 - K * r.top_2), to - K * r.top_2);
        Add_Fillet(s, -1, r.bottom_2, side * (bu / 2 - K * r.bottom_2), h - tu + K * r.bottom_2);
      }
    }
  } else if (Is_Profile_Of_Family(PROFILE_TYPE_U, type)) {
    // The back of the web is the left edge, u = 0. Both flanges use the top flange's dimensions,
    // so a channel is symmetric about mid-height.
    Add_Rect(s, tw, h - 2 * to, tw / 2, h / 2);
    Add_Rect(s, bo, to, bo / 2, to / 2);
    Add_Rect(s, bo, to, bo / 2, h - to / 2);
    if (rolled) {
      Add_Fillet(s, 1, r.top, tw + K * r.top, to + K * r.top);
      Add_Fillet(s, 1, r.top, tw + K * r.top, h - to - K * r.top);
      Add_Fillet(s, -1, r.top_2, bo - K * r.top_2, to - K * r.top_2);
      Add_Fillet(s, -1, r.top_2, bo - K * r.top_2, h - to + K * r.top_2);
    }
  } else if (type == 8) {
    Add_Rect(s, tw, h - 2 * to, tw / 2, h / 2);
    Add_Rect(s, tw, h - 2 * to, bo - tw / 2, h / 2);
    Add_Rect(s, bo, to, bo / 2, to / 2);
    Add_Rect(s, bo, to, bo / 2, h - to / 2);
    if (rolled) {
      const double ro = p->r_o, ri = p->r_2o;
      for (int i = 0; i < 4; ++i) {
        // The index runs through upper left, lower left, upper right and lower right. At each
        // corner the outer rounding is taken away and the inner one is added.
        const bool left = i < 2, upper = (i % 2) == 0;
        const double uo = left ? K * ro : bo - K * ro, zo = upper ? K * ro : h - K * ro;
        const double ui = left ? tw + K * ri : bo - tw - K * ri;
        const double zi = upper ? to + K * ri : h - to - K * ri;
        Add_Fillet(s, -1, ro, uo, zo);
        Add_Fillet(s, 1, ri, ui, zi);
      }
    }
  } else if (Is_Profile_Of_Family(PROFILE_TYPE_T, type)) {
    Add_Rect(s, bo, to, 0, to / 2);
    Add_Rect(s, tw, h - to, 0, to + (h - to) / 2);
    if (rolled) {
      for (int side = -1; side <= 1; side += 2) {
        Add_Fillet(s, 1, r.top, side * (tw / 2 + K * r.top), to + K * r.top);
        Add_Fillet(s, -1, r.top_2, side * (bo / 2 - K * r.top_2), to - K * r.top_2);
      }
    }
  } else if (type == 14) {
    // b_fo is the width over both flanges, which overlap at the web. With b_fo = 100 and t_w = 10
    // each flange is 55 wide: the top one covers 0 to 55, the bottom one 45 to 100, and the web 45
    // to 55.
    const double bf = (bo + tw) / 2;
    Add_Rect(s, tw, h - 2 * to, bo / 2, h / 2);
    Add_Rect(s, bf, to, bf / 2, to / 2);
    Add_Rect(s, bf, to, bo - bf / 2, h - to / 2);
    if (rolled) {
      Add_Fillet(s, 1, r.top, bo / 2 - tw / 2 - K * r.top, to + K * r.top);
      Add_Fillet(s, 1, r.top, bo / 2 + tw / 2 + K * r.top, h - to - K * r.top);
      Add_Fillet(s, -1, r.top_2, K * r.top_2, to - K * r.top_2);
      Add_Fillet(s, -1, r.top_2, bo - K * r.top_2, h - to + K * r.top_2);
    }
  } else {
    return 0;
  }
  return 1;
}

// Outer and inner trapezoids of the trapezoid profile.
void Trapezoid_Parts(const Profile_Record *p, double *ca, double *outer_b, double *outer_c,
                     double *inner_b, double *inner_c) {
  // The section is the outer trapezoid less an inner one that is lower by the top plate. At the
  // depth of that plate the outer shape is wider by 2 * t_fo * tan(alpha), and each inclined web
  // takes t_w / cos(alpha) horizontally. The cosine is guarded because it is a divisor.
  const double alpha = Calc_Profile_Web_Angle(p);
  const double c = cos(alpha);
  *ca = c > 1e-9 ? c : 1.0;
  *outer_b = p->b_fo;
  *outer_c = p->b_fu;
  *inner_b = p->b_fo + 2 * (p->t_fo * tan(alpha) - p->t_w / *ca);
  *inner_c = p->b_fu - 2 * p->t_w / *ca;
}

// The wider of the two flange plates, projections included, is the overall width.
double Box_Width(const Profile_Record *p) {
  return fmax(p->b_fo + 2 * p->overhang_o, p->b_fu + 2 * p->overhang_u);
}

} // namespace

double Calc_Profile_Flange_Width_C(const Profile_Record *p, int top) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  const Roots r = Get_Roots(p);
  const int type = p->type;
  if (type == 3) return p->b_fo - p->t_w - r.top - r.bottom_2;
  // An outstand runs from the end of the root to the rounding at the tip. With b_fo = 200, t_w =
  // 9, a root of 18 and no tip rounding it is 95.5 - 18 = 77.5 mm.
  if (Is_Profile_Of_Family(PROFILE_TYPE_I, type))
    return top ? (p->b_fo - p->t_w) / 2 - r.top - r.top_2
               : (p->b_fu - p->t_w) / 2 - r.bottom - r.bottom_2;
  if (Is_Profile_Of_Family(PROFILE_TYPE_U, type)) return p->b_fo - p->t_w - r.top - r.top_2;
  if (type == 14 || Is_Profile_Of_Family(PROFILE_TYPE_T, type))
    return (p->b_fo - p->t_w) / 2 - r.top - r.top_2;
  if (type == 8) {
    // The corner deduction depends on the rules in force. Normally it is twice the inner radius.
    // Under the newer rules a rolled section with a radius deducts one thickness instead, so b_fo
    // = 100 and t_w = 5 give 100 - 10 - 5 = 85. Rolled aluminium under the older rules deducts
    // nothing.
    double corner = 2 * r.top_2;
    if (EC3_NAD_Version != 0 && p->rolled && r.top > 0.1)
      corner = p->t_w;
    else if (EC3_NAD_Version == 0 && p->material.kind == STEEL_KIND_ALUMINIUM && p->rolled &&
             r.top > 0.1)
      corner = 0.0;
    return p->b_fo - 2 * p->t_w - corner;
  }
  if (type == 16)
    return top ? p->b_fo - 2 * p->t_w - 2 * r.top : p->b_fu - 2 * p->t_w - 2 * r.bottom;
  if (type == 17) {
    const double alpha = Calc_Profile_Web_Angle(p);
    return p->b_fo + 2 * (p->t_fo * tan(alpha) - p->t_w / cos(alpha));
  }
  return 0.0;
}

double Calc_Profile_Web_Depth(const Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  const Roots r = Get_Roots(p);
  const double h = p->h;
  switch (p->type) {
  case 1:
    return h;
  case 3:
    // The free length of the upright leg, from above the root fillet to the rounding at its tip.
    return h - p->t_fo - r.top - r.top_2;
  case 6:
  case 12:
  case 14:
    return h - 2 * r.top - 2 * p->t_fo;
  case 8: {
    // The same corner rules as for the flange width, but with the flange thickness. A change here
    // has to be made there as well.
    double corner = 2 * r.top_2;
    if (EC3_NAD_Version != 0 && p->rolled && r.top > 0.1)
      corner = p->t_fo;
    else if (EC3_NAD_Version == 0 && p->material.kind == STEEL_KIND_ALUMINIUM && p->rolled &&
             r.top > 0.1)
      corner = 0.0;
    return h - 2 * p->t_fo - corner;
  }
  case 9:
    return h - 2 * p->t_w;
  case 11:
  case 15:
    // A stem is held at one end only, so just one flange and one root are deducted.
    return h - r.top - p->t_fo;
  case 16:
    return h - p->t_fo - p->t_fu - r.top - r.bottom;
  case 17:
    // The depth is measured along the inclined web, which is longer than its vertical projection.
    return (h - p->t_fo) / cos(Calc_Profile_Web_Angle(p));
  default:
    break;
  }
  if (Is_Profile_Of_Family(PROFILE_TYPE_I, p->type))
    return h - p->t_fo - p->t_fu - r.top - r.bottom;
  return 0.0;
}

double Calc_Profile_Area(const Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  if (p->type == 2) return PI * p->h * p->h / 4;
  // A ring's area is its mean circumference times its wall: h = 100 and t_w = 5 give PI * 5 * 95 =
  // 1492 mm².
  if (p->type == 9) return PI * p->t_w * (p->h - p->t_w);
  if (p->type == 16)
    return 2 * p->t_w * (p->h - p->t_fo - p->t_fu) + (p->b_fo + 2 * p->overhang_o) * p->t_fo +
           (p->b_fu + 2 * p->overhang_u) * p->t_fu;
  if (p->type == 17) {
    double ca, ob, oc, ib, ic, ao = 0, ai = 0;
    Trapezoid_Parts(p, &ca, &ob, &oc, &ib, &ic);
    // Subtracting the inner trapezoid leaves the top plate and the two webs. The bottom stays open
    // because both shapes end at the same depth.
    Calc_Trapezoid_Section_Values(p->h, ob, oc, &ao, nullptr, nullptr, nullptr);
    Calc_Trapezoid_Section_Values(p->h - p->t_fo, ib, ic, &ai, nullptr, nullptr, nullptr);
    return ao - ai;
  }
  Pieces s;
  if (!Build_Pieces(p, &s)) return 0.0;
  double a = 0;
  for (int i = 0; i < s.count; ++i) a += s.item[i].area;
  return a;
}

double Calc_Profile_Perimeter(const Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  const double h = p->h, tw = p->t_w, bo = p->b_fo;
  const Roots r = Get_Roots(p);
  // Only rolled shapes have rounded corners, so welded ones keep the sharp outline.
  const double d = p->rolled ? ARC_LOSS : 0.0;
  const int type = p->type;
  if (type == 1) return 2 * (h + tw);
  if (type == 2 || type == 9) return PI * h;
  // Angles, channels and T shapes: the whole outline (the legs' and flanges'
  // end faces included).
  if (type == 3) return 2 * (h + bo) - d * (r.top + p->r_2o + p->r_2u);
  // Each flange counts on both faces, less the web where it joins. With h = 200, two flanges of
  // 100 and t_w = 6 the outline without roundings is 2 * 394 = 788 mm.
  if (Is_Profile_Of_Family(PROFILE_TYPE_I, type))
    return 2 * (h + bo + p->b_fu - tw) - 2 * d * (r.top + r.bottom + r.top_2 + r.bottom_2);
  if (Is_Profile_Of_Family(PROFILE_TYPE_U, type))
    return 2 * h + 4 * bo - 2 * tw - 2 * d * (r.top + r.top_2);
  // Only the outer face counts, so the inner radius plays no part.
  if (type == 8) return 2 * (h + bo) - 4 * d * p->r_o;
  if (Is_Profile_Of_Family(PROFILE_TYPE_T, type)) return 2 * (h + bo) - 2 * d * (r.top + r.top_2);
  if (type == 14) return 2 * (h + bo) - 2 * d * (r.top + r.top_2);
  if (type == 16) return 2 * h + 2 * p->overhang_o + 2 * p->overhang_u + bo + p->b_fu;
  if (type == 17) return bo + p->b_fu + 2 * h / cos(Calc_Profile_Web_Angle(p));
  return 0.0;
}

// EN 1993-1-1, 6.2.6(3)
double Calc_Profile_Shear_Area_Vz(const Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
  // The stored area is read here, so it has to be computed before the shear areas.
  const double A = p->A;
  const int type = p->type;
  if (type == 1 || type == 2) return A;
  if (type == 9) return 2 * A / PI;
  if (type == 17) return 2 * tw * (h - to);
  const Roots r = Get_Roots(p);
  if (p->rolled) {
    if (type == 3 || type == 8) return bo + h > 0 ? A * h / (bo + h) : 0.0;
    if (Is_Profile_Of_Family(PROFILE_TYPE_I, type)) {
      // The flanges are deducted except for a strip beside the web and its roots, and the area
      // lost at the rounded tips is given back. With A = 2848, b = 100, t = 8.5, t_w = 5.6 and r =
      // 12 this gives 2848 - 1700 + 251.6 = 1399.6. The result never falls below the plain web,
      // here 183 * 5.6 = 1024.8.
      const double a = A - bo * to - bu * tu + (tw / 2 + r.top) * to + (tw / 2 + r.bottom) * tu +
                       2 * FILLET * (r.top_2 * r.top_2 + r.bottom_2 * r.bottom_2);
      return fmax(a, (h - to - tu) * tw);
    }
    if (Is_Profile_Of_Family(PROFILE_TYPE_U, type))
      return A - 2 * bo * to + (tw + r.top) * to + 4 * FILLET * r.top_2 * r.top_2;
    if (Is_Profile_Of_Family(PROFILE_TYPE_T, type))
      return A - bo * to + (tw / 2 + r.top) * to + 2 * FILLET * r.top_2 * r.top_2;
    if (type == 14) return (h - 2 * to) * tw + 2 * FILLET * r.top * r.top + (tw / 2 + r.top) * to;
    return 0.0;
  }
  if (type == 3 || Is_Profile_Of_Family(PROFILE_TYPE_I, type) || type == 14)
    return (h - to - tu) * tw;
  // These shapes have two webs or are treated with the doubled web area. For type 8 and type 16
  // the two webs lie parallel to the load.
  if (Is_Profile_Of_Family(PROFILE_TYPE_U, type) || type == 8 || type == 16)
    return 2 * tw * (h - to - tu);
  if (Is_Profile_Of_Family(PROFILE_TYPE_T, type)) return tw * (h - to / 2);
  return 0.0;
}

double Calc_Profile_Shear_Area_Vy(const Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  const Roots r = Get_Roots(p);
  const int type = p->type;
  if (Is_Profile_Of_Family(PROFILE_TYPE_I, type))
    return p->b_fo * p->t_fo + p->b_fu * p->t_fu -
           2 * FILLET * (r.top_2 * r.top_2 + r.bottom_2 * r.bottom_2);
  if (type == 1 || type == 2) return p->A;
  if (type == 9) return 2 * p->A / PI;
  if (type == 14) return (p->b_fo + p->t_w) * p->t_fo - 2 * FILLET * r.top_2 * r.top_2;
  // For the remaining shapes, whatever does not carry shear in z carries it in y. A_vz therefore
  // has to be stored before this function runs.
  return p->A - p->A_vz;
}

void Calc_Profile_Centroid(Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED) return;
  const int type = p->type;
  const double h = p->h;
  if (type == 2 || type == 9) {
    // z_s is measured down from the top edge, while y_s is the negative distance from the left
    // edge.
    p->z_s = h / 2;
    p->y_s = -h / 2;
    return;
  }
  // These shapes balance about mid-height, so z_s needs no sum.
  if (Is_Profile_Of_Family(PROFILE_TYPE_U, type) || type == 8 || type == 14) p->z_s = h / 2;
  if (type == 14) p->y_s = -p->b_fo / 2;
  double moment = 0, area = 0, moment_u = 0;
  if (type == 16) {
    const double hw = h - p->t_fo - p->t_fu;
    const double ao = (p->b_fo + 2 * p->overhang_o) * p->t_fo;
    const double au = (p->b_fu + 2 * p->overhang_u) * p->t_fu;
    area = ao + au + 2 * p->t_w * hw;
    // First moments about the top edge. Dividing their sum by the area at the end gives the depth
    // of the centroid.
    moment = ao * p->t_fo / 2 + au * (h - p->t_fu / 2) + 2 * p->t_w * hw * (p->t_fo + hw / 2);
    p->y_s = -Box_Width(p) / 2;
  } else if (type == 17) {
    double ca, ob, oc, ib, ic, af = 0, zf = 0;
    Trapezoid_Parts(p, &ca, &ob, &oc, &ib, &ic);
    Calc_Trapezoid_Section_Values(p->t_fo, ob, ob + 2 * p->t_fo * tan(Calc_Profile_Web_Angle(p)),
                                  &af, nullptr, &zf, nullptr);
    // The webs have the inclined length, so their area is enlarged by 1 / cos(alpha), while their
    // centre stays halfway between the plate and the bottom edge.
    const double aw = 2 * (h - p->t_fo) * p->t_w / ca;
    area = af + aw;
    moment = af * zf + aw * (h + p->t_fo) / 2;
    p->y_s = -p->b_fu / 2;
  } else if (type == 3 || Is_Profile_Of_Family(PROFILE_TYPE_I, type) ||
             Is_Profile_Of_Family(PROFILE_TYPE_T, type) ||
             Is_Profile_Of_Family(PROFILE_TYPE_U, type)) {
    Pieces s;
    Build_Pieces(p, &s);
    for (int i = 0; i < s.count; ++i) {
      area += s.item[i].area;
      moment += s.item[i].area * s.item[i].z;
      moment_u += s.item[i].area * s.item[i].u;
    }
    // Clearing the moment keeps the exact h / 2 set above, since the last line then leaves z_s
    // alone. Only u is taken from the pieces for a channel.
    if (Is_Profile_Of_Family(PROFILE_TYPE_U, type)) moment = 0;
    if ((type == 3 || Is_Profile_Of_Family(PROFILE_TYPE_U, type)) && area > 0.001)
      p->y_s = -moment_u / area;
  }
  // An empty or degenerate section keeps its previous z_s, and the division cannot be by zero.
  if (moment > 0.001 && area > 0.001) p->z_s = moment / area;
}

double Calc_Profile_I_y(const Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED || p->type == 0) return p->I_y;
  // The result refers to the stored z_s, so the centroid has to be up to date. A wrong z_s always
  // makes the sum too large, because the second moment is smallest about the centroid.
  const double h = p->h, zs = p->z_s;
  if (p->type == 2) return PI * pow(h, 4) / 64;
  if (p->type == 9) return PI * (pow(h, 4) - pow(h - 2 * p->t_w, 4)) / 64;
  if (p->type == 16) {
    const double hw = h - p->t_fo - p->t_fu;
    const double ao = (p->b_fo + 2 * p->overhang_o) * p->t_fo;
    const double au = (p->b_fu + 2 * p->overhang_u) * p->t_fu;
    const double zw = p->t_fo + hw / 2 - zs;
    return p->b_fo * pow(p->t_fo, 3) / 12 + ao * pow(p->t_fo / 2 - zs, 2) +
           p->b_fu * pow(p->t_fu, 3) / 12 + au * pow(h - p->t_fu / 2 - zs, 2) +
           2 * (p->t_w * pow(hw, 3) / 12 + p->t_w * hw * zw * zw);
  }
  if (p->type == 17) {
    double ca, ob, oc, ib, ic, af = 0, iyf = 0, zf = 0;
    Trapezoid_Parts(p, &ca, &ob, &oc, &ib, &ic);
    Calc_Trapezoid_Section_Values(p->t_fo, ob, ob + 2 * p->t_fo * tan(Calc_Profile_Web_Angle(p)),
                                  &af, &iyf, &zf, nullptr);
    const double hw = h - p->t_fo;
    return iyf + af * pow(zf - zs, 2) +
           2 * hw * (p->t_w / ca) * (hw * hw / 12 + pow((h + p->t_fo) / 2 - zs, 2));
  }
  Pieces s;
  // A type that has no pieces keeps the value already in the record instead of being set to zero.
  if (!Build_Pieces(p, &s)) return p->I_y;
  double sum = 0;
  for (int i = 0; i < s.count; ++i)
    sum += s.item[i].own_y + s.item[i].area * pow(s.item[i].z - zs, 2);
  return sum;
}

double Calc_Profile_I_z(const Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED || p->type == 0) return p->I_z;
  const double h = p->h;
  if (p->type == 2) return PI * pow(h, 4) / 64;
  if (p->type == 9) return PI * (pow(h, 4) - pow(h - 2 * p->t_w, 4)) / 64;
  if (p->type == 16) {
    const double hw = h - p->t_fo - p->t_fu;
    const double wo = p->b_fo + 2 * p->overhang_o, wu = p->b_fu + 2 * p->overhang_u;
    const double off = p->t_w / 2 + p->y_s;
    return pow(wo, 3) * p->t_fo / 12 + pow(wu, 3) * p->t_fu / 12 +
           2 * (pow(p->t_w, 3) * hw / 12 + p->t_w * hw * off * off);
  }
  if (p->type == 17) {
    double ca, ob, oc, ib, ic, io = 0, ii = 0;
    Trapezoid_Parts(p, &ca, &ob, &oc, &ib, &ic);
    // Both trapezoids share the vertical axis of symmetry, so their second moments can be
    // subtracted without any shift terms.
    Calc_Trapezoid_Section_Values(h, ob, oc, nullptr, nullptr, nullptr, &io);
    Calc_Trapezoid_Section_Values(h - p->t_fo, ib, ic, nullptr, nullptr, nullptr, &ii);
    return io - ii;
  }
  Pieces s;
  if (!Build_Pieces(p, &s)) return p->I_z;
  // I, T and Z shapes are built about their web axis; the others from the left edge.
  const bool axis = Is_Profile_Of_Family(PROFILE_TYPE_I, p->type) ||
                    Is_Profile_Of_Family(PROFILE_TYPE_T, p->type);
  const double ref = axis ? 0.0 : (p->type == 14 ? p->b_fo / 2 : -p->y_s);
  double sum = 0;
  for (int i = 0; i < s.count; ++i)
    sum += s.item[i].own_z + s.item[i].area * pow(s.item[i].u - ref, 2);
  return sum;
}

double Calc_Profile_I_yz(const Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  // The product of inertia is zero for shapes with an axis of symmetry parallel to y or z, so only
  // the angle and the Z shape are summed.
  if (p->type != 3 && p->type != 14) return 0.0;
  Pieces s;
  Build_Pieces(p, &s);
  double sum = 0;
  // The distance y is -u - y_s, growing towards the left edge as in the stress evaluation.
  // Changing its direction in one place only would turn the sign of I_yz against the stresses.
  for (int i = 0; i < s.count; ++i)
    sum += s.item[i].area * (-s.item[i].u - p->y_s) * (s.item[i].z - p->z_s);
  return sum;
}

void Calc_Profile_Elastic_Plastic_Moduli(Profile_Record *p) {
  // Cleared first, so a shape without these moduli or a failed epsilon leaves 0 and not an old
  // value.
  p->W_ep_y = 0.0;
  p->W_ep_z = 0.0;
  if (p->profile_class == PROFILE_CLASS_IMPORTED) return;
  const int type = p->type;
  // Only doubly symmetric shapes are handled, because the elastic moduli below use a single edge
  // distance per axis.
  const bool ishape = Is_Profile_Of_Family(PROFILE_TYPE_I, type) && p->symmetric;
  const bool box = type == 16 && p->symmetric && p->overhang_o < 0.01;
  if (!ishape && !box && type != 8 && type != 9) return;
  const double eps = Calc_Epsilon(p->material.design_fy, p->material.E, nullptr);
  if (eps <= 0.0) return;
  const double h = p->h, tw = p->t_w;
  double wel_y = p->z_s > 0 ? p->I_y / p->z_s : 0.0;
  double wel_z = p->y_s < 0 ? -p->I_z / p->y_s : 0.0;
  double ry, rz;
  if (type == 9) {
    wel_y = wel_z = PI * (pow(h, 4) - pow(h - 2 * tw, 4)) / (32 * h);
    // The share r runs from 0 at the class 2 limit to 1 at the class 3 limit. For a tube that is h
    // / t_w from 70 to 140 times epsilon squared.
    ry = rz = (h / tw - 70 * eps * eps) / (70 * eps * eps);
  } else {
    // The web's share runs from 83 to 121 epsilon: with epsilon = 1 a ratio of 102 gives 19 / 38 =
    // 0.5. d_w and c_fo are read from the record, so the clear widths have to be computed first.
    const double web = (p->d_w / tw - 83 * eps) / (38 * eps);
    const double ct = p->t_fo > 0 ? p->c_fo / p->t_fo : 0.0;
    if (ishape) {
      ry = fmax(web, (ct - 10 * eps) / (4 * eps));
      rz = (ct - 10 * eps) / (6 * eps);
    } else {
      ry = fmax(web, (ct - 34 * eps) / (4 * eps));
      rz = (ct - 34 * eps) / (4 * eps);
    }
  }
  // Limiting to 0..1 keeps the result between the plastic and the elastic modulus for stockier and
  // for more slender parts.
  ry = fmin(fmax(ry, 0.0), 1.0);
  rz = fmin(fmax(rz, 0.0), 1.0);
  // Linear between the two moduli: W_pl = 220, an elastic modulus of 194 and r = 0.5 give 207. The
  // plastic moduli are not computed here, so they have to be in the record already, otherwise the
  // result stays 0.
  if (p->W_pl_y >= 0.01) p->W_ep_y = fmax(p->W_pl_y + ry * (wel_y - p->W_pl_y), 0.0);
  if (p->W_pl_z >= 0.01) p->W_ep_z = fmax(p->W_pl_z + rz * (wel_z - p->W_pl_z), 0.0);
}

void Calc_Profile_Clear_Widths(Profile_Record *p) {
  p->d_w = Calc_Profile_Web_Depth(p);
  p->c_fo = Calc_Profile_Flange_Width_C(p, 1);
  p->c_fu = Calc_Profile_Flange_Width_C(p, 0);
}

// The order carries the dependencies: the shear areas read A, A_vy may read A_vz, and the second
// moments read the centroid.
void Calc_Profile_Area_Values(Profile_Record *p) {
  p->A = Calc_Profile_Area(p);
  p->U = Calc_Profile_Perimeter(p);
  p->A_vz = Calc_Profile_Shear_Area_Vz(p);
  p->A_vy = Calc_Profile_Shear_Area_Vy(p);
  Calc_Profile_Centroid(p);
  p->I_y = Calc_Profile_I_y(p);
  p->I_z = Calc_Profile_I_z(p);
  p->I_yz = Calc_Profile_I_yz(p);
}

// The widths and area values have to precede the moduli, which read d_w, c_fo, I_y, I_z and the
// centroid from the record.
void Calc_Profile_Closed_Form_Values(Profile_Record *p) {
  if (p->profile_class == PROFILE_CLASS_IMPORTED || p->type == 0) return;
  Calc_Profile_Clear_Widths(p);
  Calc_Profile_Area_Values(p);
  Calc_Profile_Elastic_Plastic_Moduli(p);
}

// The height is a, the width at the top b and at the bottom c, and z_c is measured down from b. A
// missing dimension or a bottom narrower than the top gives zeros in all outputs. Each output may
// be null.
void Calc_Trapezoid_Section_Values(double a, double b, double c, double *area, double *I_y,
                                   double *z_c, double *I_z) {
  double ar = 0, iy = 0, zc = 0, iz = 0;
  if (b >= 0.001 && a >= 0.001 && c >= b - 0.001) {
    if (c > b + 0.001) {
      // With a = 30, b = 10 and c = 20 the area is 450, z_c is 30 * 50 / 90 = 16.7 and I_y is
      // 32500.
      ar = a * (b + c) / 2;
      iy = a * a * a * (b * b + 4 * b * c + c * c) / (36 * (b + c));
      zc = a * (b + 2 * c) / (3 * (b + c));
    } else {
      ar = a * b;
      iy = a * a * a * b / 12;
      zc = a / 2;
    }
    // Holds for the rectangle too: with b = c it becomes a * b³ / 12.
    iz = a * (b + c) * (b * b + c * c) / 48;
  }
  if (area) *area = ar;
  if (I_y) *I_y = iy;
  if (z_c) *z_c = zc;
  if (I_z) *I_z = iz;
}

// Returns the torsion constant and optionally the torsion modulus, with factors interpolated over
// the side ratio. A side below 0.001 returns 0 and leaves W_T unwritten, so the caller has to
// preset it.
double Calc_Rectangle_Torsion_Constants(double a, double b, double *W_T) {
  if (a < 0.001 || b < 0.001) return 0.0;
  static const double n_row[8] = {1, 1.25, 1.5, 2, 3, 4, 6, 10};
  static const double a_row[8] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
  static const double b_row[8] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
  // Sorting the sides makes n at least 1, so the order of the arguments does not matter and each n
  // below 10 falls into a segment of the table.
  const double t = fmin(a, b), l = fmax(a, b), n = l / t;
  // These start values serve the narrow band from 10 to 10.001, which neither branch below covers.
  double alpha = 0.313, beta = 0.313;
  if (n > 10.001) {
    alpha = beta = 0.333;
  } else if (n < 10.0) {
    for (int i = 0; i < 7; ++i) {
      if (n >= n_row[i] && n <= n_row[i + 1]) {
        Interpolate_On_Segment(n_row[i], a_row[i], n_row[i + 1], a_row[i + 1], n, &alpha);
        Interpolate_On_Segment(n_row[i], b_row[i], n_row[i + 1], b_row[i + 1], n, &beta);
        break;
      }
    }
  }
  // Sides of 20 and 10 give n = 2, so W_T is 0.246 * 20 * 100 = 492 and the returned constant is
  // 0.229 * 20 * 1000 = 4580.
  if (W_T) *W_T = beta * l * t * t;
  return alpha * l * t * t * t;
}
