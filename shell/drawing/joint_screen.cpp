// Entry of the on-screen joint drawing: the profile check, the extent pass
// that sizes the drawing in mm, the fit into the rectangle, the background
// and the side passes that run the drawing blocks in their painting order.
#include "shell/drawing/joint_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "material/plate.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/cover_plate_beam_ends.h"
#include "shell/drawing/face_view.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

int Joint_Drawing_Mode = 1;
int Joint_Drawing_Sides = 0;
int Drawing_Points_X[DRAWING_POINT_COUNT];
int Drawing_Points_Y[DRAWING_POINT_COUNT];
char Refused_Profile_Names[REFUSED_NAMES_SIZE];
Joint_Drawing_State Joint_Drawing;
Bracket_Drawing_Values Bracket_Side_Drawing;

namespace {
int Palette_Ready = 0;

// Appends the trimmed catalogue name of a refused profile to the list.
void Add_Refused_Name(const Profile_Record *profile) {
  if (profile->profile_class != PROFILE_CLASS_CATALOGUE) return;
  char name[PROFILE_NAME_SIZE + 1];
  std::memcpy(name, profile->name, PROFILE_NAME_SIZE);
  name[PROFILE_NAME_SIZE] = 0;
  Trim_Blanks(name);
  const size_t used = std::strlen(Refused_Profile_Names);
  const size_t room = REFUSED_NAMES_SIZE - 1 - used;
  if (used && room > 2) std::strncat(Refused_Profile_Names, ", ", room);
  std::strncat(Refused_Profile_Names, name,
               REFUSED_NAMES_SIZE - 1 - std::strlen(Refused_Profile_Names));
  Trim_Blanks(Refused_Profile_Names);
}

int Refused(Profile_Record *profile, const int *families) {
  if (Check_Profile_Type_Allowed(profile, families, nullptr, 0, "") == 0) return 0;
  Add_Refused_Name(profile);
  return 1;
}

// 1 when every profile the drawing shows has a type it can draw.
int Profiles_Allowed(Joint_Geometry_Block *g) {
  int families[4], n = 0;
  families[n++] = PROFILE_TYPE_I;
  if (g->Side[0].Connection_Kind == CONNECTION_FLANGE_ANGLES ||
      g->Side[1].Connection_Kind == CONNECTION_FLANGE_ANGLES)
    families[n++] = PROFILE_TYPE_ANGLE;
  if (g->Side[0].Connection_Kind == CONNECTION_COVER_PLATES) families[n++] = PROFILE_TYPE_FLAT;
  families[n] = -1;
  Refused_Profile_Names[0] = 0;
  int refused = 0;
  if (g->Configuration != JOINT_BEAM_SPLICE) {
    refused |= Refused(&g->Column.Profile, families);
  } else if (g->Sides != SIDES_LEFT) {
    Connection_Side *r = &g->Side[0];
    refused |=
        Refused(r->Connection_Kind == CONNECTION_FLANGE_ANGLES ? &r->Angle : &r->Beam, families);
  }
  if (g->Sides == SIDES_LEFT || g->Sides == SIDES_BOTH) {
    Connection_Side *l = &g->Side[1];
    refused |=
        Refused(l->Connection_Kind == CONNECTION_FLANGE_ANGLES ? &l->Angle : &l->Beam, families);
  }
  return !refused;
}

void Draw_Not_Possible(int x0, int y0, int x1, int y1) {
  Pop_RFont(4097);
  pxFgc(UI_Palette.UI_Red);
  pxBTxt(x0, y0, x1, y1, "Der Anschluss kann mit diesem Profil nicht ausgeführt werden", 60, 192);
  if (Refused_Profile_Names[0]) pxBTxt(x0, y0 + 40, x1, y1, Refused_Profile_Names, -1, 192);
  Push_RFont();
}

// A beam splice is drawn from its side 0 alone, whatever else it holds.
int Side_Present(const Joint_Geometry_Block *g, int k) {
  if (g->Configuration == JOINT_BEAM_SPLICE) return k == 0;
  return g->Sides == SIDES_BOTH || g->Sides == k;
}

// The side's own values that the extent pass and the side pass share.
void Side_Angles(const Joint_Geometry_Block *g, int k, Joint_Drawing_Side_Values *v) {
  const Connection_Side *c = &g->Side[k];
  v->rib = c->Rib != 0;
  v->rib_position = c->Rib_Position;
  v->inclined = c->Beam_Inclined != 0;
  v->haunch = c->Haunch_Present != 0 && !Joint_Drawing.t_joint_2;
  v->beam_angle = v->inclined ? c->Beam_Angle * Drawing_Deg : 0.0;
  v->cos_b = std::cos(v->beam_angle);
  v->sin_b = std::sin(v->beam_angle);
  v->tan_b = std::tan(v->beam_angle);
  v->haunch_angle = v->haunch ? c->Haunch_Angle * Drawing_Deg : v->beam_angle;
  v->cos_v = std::cos(v->haunch_angle);
  v->tan_v = std::tan(v->haunch_angle);
  v->tan_axis = std::tan(c->Axis_Angle * Drawing_Deg);
  v->centroid_depth = Get_Beam_Centroid_Depth(c, Joint_Drawing.corner_2);
  v->end_plate_rise = 0.0;
  if ((Joint_Drawing.corner_1 || Joint_Drawing.t_joint_1) && v->inclined &&
      c->Connection_Kind == CONNECTION_END_PLATE)
    v->end_plate_rise = v->tan_b * c->End_Plate.t;
}

// The tension plate's bolt heads stand with their washers on the plate.
double Bolt_Head_Room(const Joint_Geometry_Block *g, int k) {
  const Bolt_Record *b = Get_Tension_Plate_Bolt(g, k);
  return b->t_k + b->t_p;
}

// Sizes one side in mm: reach, outer part, gap, top band, depth, bottom band.
// The drawn length and the stub come first, so that the table takes their
// final values; the bands are then widened in the order ribs, bracket,
// cover plates, inclined beam.
void Side_Extent(const Joint_Geometry_Block *g, int k, Joint_Drawing_Side_Values *v) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Connection_Side *c = &g->Side[k];
  const double h_c = J.h_c, half = J.h_c / 2.0;
  const double h_b = c->Connection_Section.type ? c->Connection_Section.h : c->Beam.h;
  const double h_beam = c->Beam.h;
  const double t_p = c->End_Plate.t, h_po = c->End_Plate_Overhang_Top,
               h_pu = c->End_Plate_Overhang_Bottom;
  const double l_a = c->Angle.h, a_u = c->Weld_Flange_Bottom.a, L_v = c->Haunch_Length;
  const int kind = c->Connection_Kind;
  const int bracket = g->Reserved_Geometry_Word != 0;
  const int variant_2 = J.corner_2 || J.t_joint_2;
  const double sb = v->sin_b, cb = v->cos_b, tb = v->tan_b;
  // Drawn beam length, face-view gap and stub.
  double L_d = J.has_column ? h_c : c->Beam.h;
  if (J.cover_splice && g->Side[1].Beam.h > L_d) L_d = g->Side[1].Beam.h;
  double gap = L_d / 2.0;
  double stub = L_d;
  if (v->haunch && !J.corner_3)
    // The beam block draws a haunched beam g + L_v long, also in a variant-2
    // corner, whose own reach is L_v / cos α_b.
    stub = J.corner_2 ? std::fmax(L_v / cb, gap + L_v) : gap + L_v;
  // A welded variant-1 corner beam runs on to its end-plate splice.
  else if (J.corner_1 && kind == CONNECTION_WELDED && c->Splice_End_Plate)
    stub = gap + L_v;
  const int ribs = v->rib && (kind == CONNECTION_WELDED || kind == CONNECTION_END_PLATE);
  const double m = ribs ? std::fmax(c->Rib_Plate.b, c->Rib_Plate.l) : 0.0;
  if (ribs && 1.5 * m > L_d) {
    if (stub == L_d) stub = 1.5 * m;
    L_d = 1.5 * m;
  }
  if (bracket) {
    stub = L_v;
    L_d = std::fmax(L_v, std::sqrt(2.0) * c->Weld_Flange_Top.a);
    gap = L_v / 2.0;
    // A rib longer than the bracket still stands on it.
    if (ribs) stub = std::fmax(stub, m), L_d = std::fmax(L_d, m);
  }
  const Cover_Splice_Values &cv = J.cover;
  if (J.cover_splice) L_d = std::fmax(L_d, 0.75 * std::fmax(cv.l_1, std::fmax(cv.l_w, cv.l_2)));
  // Far end of the drawn beam (a haunched beam reaches beyond L_d).
  const double far = std::fmax(L_d, stub);

  double r = stub, o = 0, T = 0, D = h_b, B = half;
  // Bands of the beam-to-column pattern, by connection kind.
  double T_bc = half, B_bc = half + std::sqrt(2.0) * a_u;
  if (kind == CONNECTION_END_PLATE) {
    r = t_p + stub;
    T_bc = half + h_po;
    B_bc = half + h_pu;
  } else if (kind == CONNECTION_FLANGE_ANGLES) {
    T_bc = half + l_a;
    B_bc = half + l_a;
  }
  if (g->Configuration == JOINT_BEAM_TO_COLUMN || J.t_joint_1 || J.corner_1) {
    T = T_bc;
    B = B_bc;
    const double e1 = c->Edge_E1_Column;
    if (g->Configuration == JOINT_BEAM_TO_COLUMN && e1 > 0.001)
      T = kind == CONNECTION_END_PLATE       ? e1 - c->Edge_Eo + h_po
          : kind == CONNECTION_FLANGE_ANGLES ? e1 - c->Edge_Eo + l_a
                                             : e1;
    if (J.corner_1)
      T = kind == CONNECTION_END_PLATE       ? h_po + v->end_plate_rise
          : kind == CONNECTION_FLANGE_ANGLES ? l_a
                                             : 0.0;
    // The strap's head plate stands t_k on the column top the strap leaves,
    // or on the beam's top flange where the end plate ends below it; the
    // strap's bolt heads stand on the plate.
    if (J.corner_1 && kind == CONNECTION_END_PLATE && g->Tension_Strap &&
        g->Head_Plate_Thickness > 0.1)
      T = std::fmax(T, std::fmax(h_po, 0.0) + std::fabs(v->end_plate_rise) +
                           g->Head_Plate_Thickness / cb + Bolt_Head_Room(g, k));
  } else if (J.corner_2) {
    if (kind == CONNECTION_END_PLATE) {
      r = h_po + h_pu + stub;
      o = h_po;
      D = h_b + t_p;
    } else if (kind == CONNECTION_WELDED) {
      T = J.t_o;
      B = half + J.t_o;
    }
  } else if (J.corner_3) {
    const double th = c->Connection_Angle * Drawing_Deg;
    if (kind == CONNECTION_END_PLATE) {
      // Behind the plates stand the bolt heads with their washers.
      o = 0.7071 * h_po + std::sin(th) * (t_p + c->Bolt.t_k + c->Bolt.t_p);
      // The plates in the plane rise by their thickness above the projection.
      T = 0.7071 * h_po + std::fabs(std::cos(th)) * 2.0 * t_p;
      D = h_b + 0.7071 * h_pu;
    } else if (g->Intermediate_Plate.t > 0.1) {
      o = 0.7071 * g->Intermediate_Overhang_Top + std::sin(th) * g->Intermediate_Plate.t / 2.0;
      T = 0.7071 * g->Intermediate_Overhang_Top;
      D = h_b + 0.7071 * g->Intermediate_Overhang_Bottom;
    } else {
      o = std::sin(th) * t_p;
      T = std::cos(th) * t_p;
    }
    r = o + stub;
  } else if (J.t_joint_2) {
    if (c->Haunch_Present) {
      // The beam runs L_d beyond both column faces whatever the haunches.
      o = std::fmax(h_po + L_v, L_d);
      r = o + std::fmax(h_pu + L_v, L_d);
      D = h_beam + t_p;
    } else {
      r = 2.0 * L_d;
      o = L_d;
      D = h_b + t_p;
    }
  } else { // beam splice
    if (J.cover_splice) {
      // The beam ends stand half the gap off the splice plane.
      r = 2.0 * (L_d + g->Beam_Gap / 2.0);
      o = L_d + g->Beam_Gap / 2.0;
    } else if (kind == CONNECTION_END_PLATE) {
      // A separating layer (else an intermediate plate) between the end
      // plates moves both beam ends off the splice plane.
      double t_zw = 0.0;
      if (c->Thermal_Layer >= 1)
        t_zw = c->Thermal_Layer_Plate.t;
      else if (g->Intermediate_Plate.t > 0.1)
        t_zw = g->Intermediate_Plate.t;
      const double half_reach = t_p + stub + std::fmax(t_zw, 0.0) / 2.0;
      r = 2.0 * half_reach;
      o = half_reach;
      T = h_po;
      B = h_pu;
    } else {
      const double t_zw = g->Intermediate_Plate.t > 0.1 ? g->Intermediate_Plate.t : 0.0;
      r = 2.0 * (std::fmax(L_d, stub) + t_zw / 2.0);
      o = std::fmax(L_d, stub) + t_zw / 2.0;
      T = t_zw > 0 ? g->Intermediate_Overhang_Top : 0.0;
      B = t_zw > 0 && g->Intermediate_Overhang_Bottom > 0 ? g->Intermediate_Overhang_Bottom
                                                          : std::sqrt(2.0) * a_u;
    }
  }
  // a. Triangular ribs raise the bands they stand in.
  double margin = J.has_column ? half : 0.0;
  if (ribs) {
    if (!variant_2 && (v->rib_position == RIB_TOP || v->rib_position == RIB_BOTH))
      T = std::fmax(T, m);
    if (variant_2 || v->rib_position == RIB_BOTTOM || v->rib_position == RIB_BOTH) {
      if (m > margin) B += m - margin, margin = m;
    }
  }
  // b. A bracket carries its member and loads above it.
  if (bracket) {
    const Bracket_Side_Values &load = Bracket_Side_Drawing.side[k];
    const double h_m = load.member ? load.member->h : 0.0;
    const double b_m = load.member ? std::fmax(load.member->b_fo, load.member->b_fu) : 0.0;
    T = std::fmax(T, std::fmax(load.b, h_m));
    // Rising: the load point lies a·tan α_b above the top reference; the
    // vertical load arrow reaches 0.45 of the member's (else the beam's)
    // depth above it.
    const double basis = load.member ? h_m : h_beam;
    if (v->beam_angle > 0)
      T = std::fmax(T,
                    load.a * tb + std::fmax(std::fmax(load.b, h_m), 0.45 * basis) + b_m / 2.0 * sb);
    const double face = kind == CONNECTION_END_PLATE ? t_p : 0.0;
    r = std::fmax(r, face + load.a + std::fmax(b_m / 2.0, 0.15 * basis));
    // The bearing plate is drawn as the member's stiffener, b beside the web.
    if (load.member && load.plate)
      r = std::fmax(r, face + load.a + load.member->t_w / 2.0 + load.plate->b);
    // The far end is cut perpendicular to the beam: a falling bracket's top
    // corner lies h_b·|sin α_b| beyond its bottom corner.
    if (v->beam_angle < 0) r += h_beam * std::fabs(sb);
  }
  // d. Heights of a cover-plate splice, from the top of the top plates.
  if (J.cover_splice) {
    T = cv.t_1 < 0.1 ? std::fmax(0.0, -cv.v_1) : 0.0;
    D = std::fmax(std::fmax(cv.u_1o, 0.0) + g->Side[1].Beam.h + std::fmax(cv.u_2o, 0.0) + cv.v_1,
                  c->Beam.h);
    B = cv.t_1 + cv.t_2 + std::fmax(-cv.u_1o, 0.0) + std::fmax(-cv.u_2o, 0.0);
    T += cv.bolt_above, B += cv.bolt_below; // the flange bolts' heads and nuts
  }
  // e. An inclined beam rises or falls over its drawn length.
  if (v->inclined && !variant_2) {
    const double tau = tb, q = std::fabs(v->end_plate_rise);
    if (v->beam_angle > 0) {
      T = std::fmax(T, q + tau * far);
      if (J.has_column && tau * h_c > margin) B += tau * h_c - margin;
    } else if (v->beam_angle < 0) {
      B = std::fmax(B, q + std::fabs(tau) * far);
      if (J.corner_1 && kind == CONNECTION_WELDED && c->Splice_End_Plate)
        r += h_beam * std::fabs(sb);
      if (J.corner_1) {
        if (kind == CONNECTION_WELDED) {
          const double t_b = g->Tension_Plate.t > 0.1 ? g->Tension_Plate.t : c->Beam.t_fo;
          T = std::fmax(T, std::fabs(tau) * h_c + t_b * (1.0 - 1.0 / cb));
        } else {
          T += std::fabs(tau) * h_c;
        }
      }
    }
  } else if (v->inclined && J.corner_2) {
    const double tau = std::fabs(tb);
    const int rising = v->beam_angle > 0;
    if (kind == CONNECTION_END_PLATE) {
      r = (h_po + h_pu) * cb + stub;
      o = h_po * cb;
      if (rising) r += (2.0 * t_p + h_beam) * sb, o += (t_p + h_beam) * sb;
      D = h_b + t_p / cb;
      if (rising) {
        T = tau * far;
        B = margin + (h_po + h_c) * sb;
      } else {
        T = tau * far + std::fabs(sb) * h_po - h_beam * sb * tb;
        B = std::fmax(margin + h_po * sb, tau * (far + h_c) - h_beam * sb * tb - t_p / cb);
      }
    } else {
      T = std::fmax(T, tau * far);
      B = margin + (kind == CONNECTION_WELDED ? J.t_o / cb : 0.0) + (rising ? h_c * sb : 0.0);
    }
  } else if (v->inclined) { // T-joint of variant 2
    const double tau = std::fabs(tb);
    D = (c->Haunch_Present ? h_beam : h_b) + t_p / cb;
    T = tau * far + (v->beam_angle < 0 ? tau * h_c : 0.0);
    B = std::fmax(margin, tau * (far + h_c) - t_p / cb) + h_po * sb;
  }
  // Haunches reach below the beam by their depth at the connection: under
  // the beam in the section depth, at the column faces of a variant-2
  // T-joint (which ignore the beam angle) in the lower band.
  const double h_h = (v->haunch || (J.t_joint_2 && c->Haunch_Present))
                         ? Calc_Haunch_Depth(L_v, c->Beam_Angle * v->inclined, c->Haunch_Angle)
                         : 0.0;
  if (J.t_joint_2)
    B = std::fmax(B, h_h);
  else if (v->haunch && !J.corner_3 && !J.cover_splice)
    D = std::fmax(D, Calc_Member_Vertical_Depth(c) + h_h +
                         (J.corner_2 && kind == CONNECTION_END_PLATE ? t_p / cb : 0.0));
  // Behind the column's far face a variant-2 corner's head plate stands
  // outside the end plate, and the rib at that face runs its length along
  // the beam's underside.
  double behind = o;
  const int strap_2 = J.corner_2 && kind == CONNECTION_END_PLATE && g->Tension_Strap &&
                      c->Strap_Mode == STRAP_MODE_HORIZONTAL_STRAP;
  if (J.corner_2 && kind == CONNECTION_END_PLATE && g->Head_Plate_Thickness > 0.1)
    behind =
        (strap_2 ? std::fmax(o, 0.0) + Bolt_Head_Room(g, k) : behind) + g->Head_Plate_Thickness;
  if (strap_2) {
    // The strap hangs t_fo + l_z down the outer face, which a rising beam
    // lowers by h_c tan α_b and a falling one raises.
    B = std::fmax(B, c->Beam.t_fo + g->Strap_Length + (v->beam_angle > 0 ? h_c * tb : 0.0) - D);
    if (v->beam_angle < 0) T = std::fmax(T, std::fabs(tb) * h_c);
  }
  if (variant_2 && v->rib && (v->rib_position == RIB_TOP || v->rib_position == RIB_BOTH))
    behind = std::fmax(behind, c->Rib_Plate.l);
  r += behind - o;
  o = behind;
  // A variant-2 end plate is drawn its length l_p back from its near end
  // h_pu beyond the near face (a haunched T-joint's plate lies level and
  // reaches L_v further, a haunched corner's runs on under its haunch): what
  // passes the far face stands behind it.
  if (variant_2 && kind == CONNECTION_END_PLATE) {
    const int level = J.t_joint_2 && c->Haunch_Present;
    const double ca = level ? 1.0 : cb, sa = level ? 0.0 : sb;
    const double near =
        h_pu + (level ? L_v
                : J.corner_2 && c->Haunch_Present && std::fabs(cb) >= Drawing_Smallest_Divisor
                    ? L_v / cb
                    : 0.0);
    const double plate_far = (c->End_Plate.l - near) * ca + std::fmax(0.0, t_p * sa) - h_c;
    if (plate_far > o) r += plate_far - o, o = plate_far;
    // A T-joint's other side draws its plate across the column the same
    // way: its far end stands beyond this side's near face.
    if (J.t_joint_2 && plate_far > r - o) r = o + plate_far;
  }
  // A variant-1 corner's tension plate runs l_z from the column's far face
  // along the beam's top; beyond the stub its end, its first row and the
  // chain's end tick still stand on the drawing, and on a rising beam they
  // stand higher by the plate's run beyond the column face.
  if (J.corner_1 && g->Tension_Strap && g->Strap_Row_Count > 0) {
    const double t_k = g->Head_Plate_Thickness, t_fc = k == 0 ? J.t_o : J.t_u;
    const double beyond = g->Strap_Length * cb - h_c + t_fc;
    r = std::fmax(r, beyond + t_k * std::fabs(sb));
    // Its chain runs beyond the nuts, turned with the bolts: on a rising
    // beam it leans that far out along the beam.
    const Bolt_Record *b = Get_Tension_Plate_Bolt(g, k);
    if (v->beam_angle > 0)
      r = std::fmax(r, beyond + (2.0 * t_k + c->Beam.t_fo + 2.0 * b->t_m + b->t_p) * sb);
    if (v->beam_angle > 0 && beyond > 0)
      T = std::fmax(T,
                    std::fabs(v->end_plate_rise) + beyond * tb + t_k / cb + Bolt_Head_Room(g, k));
  }
  v->reach = r;
  v->outer = o;
  v->gap = gap;
  v->top = T;
  v->depth = D;
  v->bottom = B;
  v->L_d = L_d;
  v->band = bracket ? 0.0 : L_d / 2.0;
}

// A figure partly of a fixed pixel size: it reaches mm + px / s from its
// base, the side's reference line outward (right, left), the side's top line
// upward (top), the inner top of the drawing downward (bottom), or the left
// edge of a face view leftward.
enum {
  ROOM_RIGHT,
  ROOM_LEFT,
  ROOM_TOP,
  ROOM_BOTTOM,
  ROOM_LEFT_OF_RIGHT_VIEW,
  ROOM_LEFT_OF_LEFT_VIEW
};
struct Pixel_Figure {
  int where, k;
  double mm, px;
};
constexpr int PIXEL_FIGURES_MAX = 32; // at most 12 a side

// The figures of the drawn sides and face views that the members' extent
// does not hold; returns their count.
int Pixel_Figures(const Joint_Geometry_Block *g, int view_r, int view_l, Pixel_Figure *figures) {
  const Joint_Drawing_State &J = Joint_Drawing;
  int n = 0;
  auto add = [&](int where, int k, double mm, double px) {
    if (n < PIXEL_FIGURES_MAX) figures[n++] = {where, k, mm, px};
  };
  for (int k = 0; k < SIDE_COUNT; ++k) {
    const Joint_Drawing_Side_Values &v = J.side[k];
    const Connection_Side *c = &g->Side[k];
    const int kind = c->Connection_Kind;
    const double top = v.top;
    if (v.drawn) {
      // A variant-2 chain's outer line and its ticks reach 60 px below the
      // plate's underside.
      if (kind == CONNECTION_END_PLATE && (J.corner_2 || J.t_joint_2))
        add(ROOM_BOTTOM, k, top + v.depth, 60.0);
      // A welded side's haunch: "Lv" 20 px below the section (and the
      // haunch of a variant-2 corner) with ticks 10 px across, "hv" 20 px
      // beyond the haunch's end with ticks 10 px across.
      const double L_v = c->Haunch_Length;
      if (kind == CONNECTION_WELDED && v.haunch && std::sin(v.haunch_angle - v.beam_angle) != 0.0 &&
          L_v > 0.1) {
        const double h = c->Connection_Section.type ? c->Connection_Section.h : c->Beam.h;
        const double h_v = J.corner_2 ? Calc_Haunch_Depth(L_v, v.beam_angle / Drawing_Deg,
                                                          v.haunch_angle / Drawing_Deg)
                                      : 0.0;
        add(ROOM_BOTTOM, k, top + h + h_v, 30.0);
        add(k == 0 ? ROOM_RIGHT : ROOM_LEFT, k, L_v, 30.0);
      }
    }
    if (v.drawn && g->Reserved_Geometry_Word) {
      // A bracket's load position "Δa" stands 40 px above the top line, the
      // load arrows above the load point a tan α_b above it: the horizontal
      // one at Δh (its head 5 px across), the vertical one up to 0.45 of
      // the member's (else the beam's) depth; Δh's level marks turn by
      // 20 px tan α_b.
      const Bracket_Side_Values &load = Bracket_Side_Drawing.side[k];
      const double rise = load.a * v.tan_b;
      add(ROOM_TOP, k, 0.0, 40.0);
      if (!Bracket_Side_Drawing.option || !load.member) {
        const double basis = load.member ? load.member->h : c->Beam.h;
        add(ROOM_TOP, k, rise + 0.45 * basis, 0.0);
        if (!Bracket_Side_Drawing.option) add(ROOM_TOP, k, rise + load.b, 5.0);
      }
      if (load.b > 0.1) add(ROOM_TOP, k, load.b, 20.0 * std::fabs(v.tan_b));
    }
    if (!(k == 0 ? view_r : view_l)) continue;
    // The face view's head plate bolts of a variant-1 strap corner: their
    // "ez2" extension lines rise 20 px above the bolt heads.
    const Bolt_Record *b = Get_Tension_Plate_Bolt(g, k);
    const double t_k = g->Head_Plate_Thickness;
    if (J.corner_1 && g->Tension_Strap && kind == CONNECTION_END_PLATE && t_k > 0.1 &&
        g->Strap_Row_Count >= 1 && std::fabs(v.cos_b) >= Drawing_Smallest_Divisor)
      add(ROOM_TOP, k, t_k / v.cos_b + b->t_k, 20.0);
    if (!J.corner_3) continue;
    // A diagonal corner's face view: the oblique section is 1 / cos θ deep,
    // the plates' projections shift by t_p / tan θ, ribs stand on the
    // flanges, and an end plate's height chains stand up to 70 px left of
    // the view.
    const double theta = Mitre_Angle(*c), cos_t = std::cos(theta);
    const int intermediate = kind == CONNECTION_WELDED && g->Intermediate_Plate.t > 0.1;
    double h_po = 0.0, h_pu = 0.0, t_p = 0.0;
    if (kind == CONNECTION_END_PLATE)
      h_po = c->End_Plate_Overhang_Top, h_pu = c->End_Plate_Overhang_Bottom, t_p = c->End_Plate.t;
    else if (intermediate)
      h_po = g->Intermediate_Overhang_Top, h_pu = g->Intermediate_Overhang_Bottom,
      t_p = g->Intermediate_Plate.t / 2.0;
    if ((kind == CONNECTION_END_PLATE || intermediate) && !Mitre_Degenerate(*c)) {
      const double shift = t_p / std::tan(theta);
      h_po += shift, h_pu -= shift;
    }
    add(ROOM_TOP, k, h_po, 0.0);
    if (std::fabs(cos_t) >= Drawing_Smallest_Divisor) {
      const double depth = c->Beam.h / std::fabs(cos_t);
      add(ROOM_BOTTOM, k, top + depth + std::fmax(h_pu, 0.0), 0.0);
      const int rib_below = v.rib && v.rib_position != RIB_TOP;
      if (rib_below) {
        const double m = std::fmax(c->Rib_Plate.b, c->Rib_Plate.l);
        const double plate = kind == CONNECTION_END_PLATE && h_pu > 0.1 ? t_p : 0.0;
        add(ROOM_BOTTOM, k, top + depth + plate + m, 0.0);
      }
    }
    if (kind == CONNECTION_END_PLATE)
      add(k == 0 ? ROOM_LEFT_OF_RIGHT_VIEW : ROOM_LEFT_OF_LEFT_VIEW, k, 0.0, 70.0);
  }
  return n;
}

void Set_Mode_Flags(Joint_Geometry_Block *g) {
  Joint_Drawing_State &J = Joint_Drawing;
  const int corner = g->Configuration == JOINT_FRAME_CORNER,
            tee = g->Configuration == JOINT_T_JOINT;
  J.corner_1 = corner && g->Variant == VARIANT_VERTICAL;
  J.corner_2 = corner && g->Variant == VARIANT_HORIZONTAL;
  J.corner_3 = corner && g->Variant == VARIANT_DIAGONAL;
  J.t_joint_1 = tee && g->Variant == VARIANT_VERTICAL;
  J.t_joint_2 = tee && g->Variant == VARIANT_HORIZONTAL;
  J.cover_splice = g->Configuration == JOINT_BEAM_SPLICE &&
                   g->Side[0].Connection_Kind == CONNECTION_COVER_PLATES;
  J.has_column = g->Configuration != JOINT_BEAM_SPLICE;
  if (J.has_column) {
    const Profile_Record &p = g->Column.Profile;
    J.h_c = p.h, J.b_o = p.b_fo, J.b_u = p.b_fu, J.t_o = p.t_fo, J.t_u = p.t_fu;
  } else {
    const Plate_Record &e = g->Side[0].End_Plate;
    J.h_c = 0, J.b_o = e.b, J.b_u = e.b, J.t_o = 0, J.t_u = e.t;
  }
  if (J.cover_splice) Get_Cover_Splice_Values(g, &J.cover);
}

// The plates that stiffen the column at the side's beam flanges: a head
// plate that is neither effective nor a tension plate keeps the plate at the
// tension flange but its welds count 0.
void Flange_Level_Plates(Joint_Geometry_Block *g, int k, Joint_Drawing_Side_Values *v) {
  if (!Joint_Drawing.has_column || Joint_Drawing.corner_3) {
    Init_Plate_Record(&v->tension_plate);
    Init_Plate_Record(&v->compression_plate);
    return;
  }
  Find_Tension_Flange_Plate(g, k, 0, &v->tension_present, nullptr, &v->tension_weld_flange,
                            &v->tension_weld_web, &v->tension_plate);
  Find_Compression_Flange_Plate(g, k, 0, &v->compression_present, nullptr,
                                &v->compression_weld_flange, nullptr, &v->compression_plate);
  if (g->Head_Plate_Thickness > 0.1 && !g->Head_Plate_Effective && !g->Tension_Strap)
    v->tension_weld_flange = v->tension_weld_web = 0.0;
}

// One elevation pass over a side: the drawing blocks in painting order.
void Draw_Side_Pass(int k) {
  if (!Joint_Drawing.side[k].drawn) return;
  Draw_Column_Elevation(k);
  Draw_Column_Web_Plate(k);
  Draw_Column_Haunch_Stiffener(k);
  Draw_Column_Head_Plates(k);
  Draw_Column_Web_Stiffeners(k);
  Draw_Column_Diagonal_Stiffener(k);
  // A beam splice draws both beam ends in the right side's pass.
  const int splice = Joint_Drawing.geometry->Configuration == JOINT_BEAM_SPLICE;
  const int first = splice ? 0 : k, last = splice ? 1 : k;
  for (int e = first; e <= last; ++e) {
    Draw_Beam_Web_Area(k, e);
    Draw_Corner_Head_Plate(k, e);
    Draw_Beam_Web_Stiffeners(k, e);
    Draw_Column_Top_Haunches_Ribs(k, e);
    Draw_Beam_Ribs(k, e);
    Draw_Cover_Plate_Beam_End(k, e);
    Draw_Beam_Flange_Bands(k, e);
  }
  Draw_End_Plate_Splice(k);
  Draw_Bracket_Loads(k);
  Draw_Upright_End_Plate(k);
  Draw_Flange_Welds(k);
  Draw_Horizontal_End_Plate(k);
  Draw_Flange_Angles(k);
  Draw_Beam_Web_Plate(k);
  Draw_Diagonal_Corner_Plates(k);
  Draw_Cover_Plate_Elevation(k);
  Draw_End_Plate_Bolt_Rows(k);
  Draw_Tension_Plate_Rows(k);
  Draw_System_Lines(k);
  Draw_End_Plate_Dimensions(k);
  Draw_Side_Marks(k);
}
} // namespace

void Bolt_Pixel_Sizes(const Bolt_Record &b, int *px) {
  px[0] = Drawing_Px(b.d / 2.0);
  px[1] = Drawing_Px(b.e / 2.0);
  px[2] = Drawing_Px(b.t_k);
  px[3] = Drawing_Px(b.t_m);
  px[4] = b.Washers == 2 ? Drawing_Px(b.t_p) : 0;
  px[5] = Drawing_Px(b.t_p);
  px[6] = Drawing_Px(b.d_p / 2.0);
}

int Drawing_Px(double length) {
  return Round_To_Int(Joint_Drawing.s * length);
}

void Drawing_Fill(int n, int *x, int *y, int colour) {
  pxFgc(colour);
  pxFill(n, x, y);
  // Its edge shows against what lies beside it, outlined or not.
  Drawing_Mark_Outline(n, x, y);
}

void Draw_Drawing_Weld_Leg(int d_x, int x, int y, int leg, double theta, double phi) {
  const double Pi = 3.14159265358979323846;
  if (d_x < 0) theta = -(Pi + theta), phi = -phi;
  Draw_Screen_Weld_Triangle(x, y, leg, theta, phi, UI_Palette.UI_Dark_Grey, 1, UI_Palette.UI_Black);
}

void Draw_Drawing_Weld(int d_x, int x, int y, double a, double theta, double phi) {
  const double c = std::cos(phi / 2.0);
  if (std::fabs(c) < Drawing_Smallest_Divisor) return;
  Draw_Drawing_Weld_Leg(d_x, x, y, Drawing_Px(a / c), theta, phi);
}

void Drawing_Line(int x1, int y1, int x2, int y2) {
  pxFgc(UI_Palette.UI_Black);
  pxTkLn(x1, y1, x2, y2, 1);
  Drawing_Mark_Line(x1, y1, x2, y2);
}

void Drawing_Mark_Line(int x1, int y1, int x2, int y2) {
  Joint_Drawing_State &J = Joint_Drawing;
  if (J.mark_count < DRAWING_MARKS) J.marks[J.mark_count++] = {x1, y1, x2, y2, 1};
}

void Drawing_Mark_Box(int x1, int y1, int x2, int y2) {
  Joint_Drawing_State &J = Joint_Drawing;
  if (J.mark_count < DRAWING_MARKS)
    J.marks[J.mark_count++] = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                               std::max(y1, y2), 0};
}

void Drawing_Mark_Rect(int x1, int y1, int x2, int y2) {
  const int x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
  Drawing_Mark_Outline(4, x, y);
}

void Drawing_Mark_Outline(int n, const int *x, const int *y) {
  for (int i = 0; i < n; ++i) Drawing_Mark_Line(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n]);
}

namespace {

// The bounds of the labels being set (Drawing_Place_Labels); a label set
// at once takes the drawing's rectangle.
Screen_Label_Mark Label_Bounds;
int Placing_Labels = 0;

Screen_Label_Mark Drawing_Bounds(int face_views);

// The marks so far with the labels' bounds.
Screen_Label_Bands Bounded_Marks(const Screen_Label_Bands *rows, int bounded) {
  Screen_Label_Bands b = Drawing_Marks(rows);
  b.bounded = bounded;
  b.bounds = Placing_Labels ? Label_Bounds : Drawing_Bounds(1);
  return b;
}

// The drawing's rectangle as the caller gave it; with face_views 0 in
// scenex's mode, the elevation's part of it, up to half the gap to each
// face view.
Screen_Label_Mark Drawing_Bounds(int face_views) {
  const Joint_Drawing_State &J = Joint_Drawing;
  // A drawing at a given scale may reach beyond its rectangle: no bounds.
  if (!J.fitted)
    return {-SCREEN_PIXEL_LIMIT, -SCREEN_PIXEL_LIMIT, SCREEN_PIXEL_LIMIT, SCREEN_PIXEL_LIMIT, 0};
  Screen_Label_Mark b = {J.x0, J.y0, J.x1, std::min(J.y1, J.y1_given), 0};
  // scenex writes its hint on the rectangle's lower edge, 10 rows high.
  if (Joint_Drawing_Mode == 0) b.y2 = std::min(b.y2, J.y1_given - 13);
  if (face_views || Joint_Drawing_Mode != 0 || !J.geometry) return b;
  const int sides = J.has_column ? J.geometry->Sides : SIDES_RIGHT;
  const int right_view =
      sides == SIDES_RIGHT || (sides == SIDES_BOTH && Joint_Drawing_Sides != SIDES_LEFT);
  if (J.face_left_width > 0.0)
    b.x1 = std::max(b.x1, J.x0 + 10 + Drawing_Px(J.face_left_width + J.side[1].gap / 2.0));
  if (right_view && J.face_right_start > J.face_left_width)
    b.x2 = std::min(b.x2, J.x0 + 10 + Drawing_Px(J.face_right_start - J.side[0].gap / 2.0));
  return b;
}

void Copy_Label_Text(Drawing_Label *l, const char *text) {
  std::snprintf(l->text, sizeof l->text, "%s", text ? text : "");
}

// The label's box at a place.
Screen_Label_Mark Box_At_Place(const Drawing_Label &l, int x, int y) {
  return {x + l.box_x1, y + l.box_y1, x + l.box_x2, y + l.box_y2, 0};
}

// The marks only near a box (the search tries places within reach of it).
struct Near_Marks {
  std::vector<Screen_Label_Mark> kept;
  Screen_Label_Bands bands;
  Near_Marks(const Screen_Label_Bands &all, const Screen_Label_Mark &box, int reach) : bands(all) {
    for (int i = 0; i < all.mark_count; ++i) {
      const Screen_Label_Mark &m = all.marks[i];
      if (std::max(m.x1, m.x2) >= box.x1 - reach && std::min(m.x1, m.x2) <= box.x2 + reach &&
          std::max(m.y1, m.y2) >= box.y1 - reach && std::min(m.y1, m.y2) <= box.y2 + reach)
        kept.push_back(m);
    }
    bands.marks = kept.data();
    bands.mark_count = static_cast<int>(kept.size());
  }
};

// The box is clear of the marks (as a label's box keeps clear of them).
bool Place_Clear(const Drawing_Label &l, int x, int y, const Screen_Label_Bands &keep_clear) {
  const Screen_Label_Mark box = Box_At_Place(l, x, y);
  if (keep_clear.bounded && (box.x1 < keep_clear.bounds.x1 || box.y1 < keep_clear.bounds.y1 ||
                             box.x2 > keep_clear.bounds.x2 || box.y2 > keep_clear.bounds.y2))
    return false;
  return Screen_Label_Box_Clear(box, &keep_clear) != 0;
}

// Moves from the place to the nearest clear one within 24 px across and 16
// px up or down; false when none is.
bool Nearest_Clear(const Drawing_Label &l, const Screen_Label_Bands &all, int *x, int *y) {
  static std::vector<std::pair<int, int>> offsets;
  if (offsets.empty()) {
    for (int dy = -16; dy <= 16; ++dy)
      for (int dx = -24; dx <= 24; ++dx) offsets.push_back({dx, dy});
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](const std::pair<int, int> &a, const std::pair<int, int> &b) {
                       return std::abs(a.first) + std::abs(a.second) <
                              std::abs(b.first) + std::abs(b.second);
                     });
  }
  const Near_Marks near(all, Box_At_Place(l, *x, *y), 24 + 4);
  for (const auto &o : offsets)
    if (Place_Clear(l, *x + o.first, *y + o.second, near.bands)) {
      *x += o.first, *y += o.second;
      return true;
    }
  return false;
}

void Put_Text(const Drawing_Label &l, int x, int y) {
  const int n = static_cast<int>(std::strlen(l.text));
  int previous = 0;
  pxQFgc(&previous);
  switch (l.draw) {
  case DRAWING_TEXT_LABEL:
    Draw_Screen_Label(x, y, l.text, l.right, l.colour, l.font_kind);
    break;
  case DRAWING_TEXT_ROTATED:
    pxFgc(l.colour);
    pxRTxt(x, y, l.text, n, l.style);
    break;
  default:
    pxFgc(l.colour);
    pxSFnt(ZEK_FONT_NORMAL);
    pxText(x, y, l.text, n);
    break;
  }
  pxFgc(previous);
}

void Place_Text(const Drawing_Label &l) {
  // The mark kept at its own place is not held against it.
  Joint_Drawing_State &J = Joint_Drawing;
  if (l.premark > 0 && l.premark <= J.mark_count)
    J.marks[l.premark - 1] = {-SCREEN_PIXEL_LIMIT, -SCREEN_PIXEL_LIMIT, -SCREEN_PIXEL_LIMIT,
                              -SCREEN_PIXEL_LIMIT, 0};
  const Screen_Label_Bands all = Bounded_Marks(nullptr, l.fixed ? 0 : l.bounded);
  int x = l.place_x[0], y = l.place_y[0];
  bool stands = true;
  if (l.fixed) {
    // Its places are the drawing's: they keep clear of the bolts, numbers
    // and labels there, and may stand on a line.
    std::vector<Screen_Label_Mark> boxes;
    for (int i = 0; i < all.mark_count; ++i)
      if (!all.marks[i].line) boxes.push_back(all.marks[i]);
    Screen_Label_Bands box_marks = all;
    box_marks.marks = boxes.data(), box_marks.mark_count = static_cast<int>(boxes.size());
    int at = -1;
    for (int p = 0; p < l.place_count && at < 0; ++p)
      if (Place_Clear(l, l.place_x[p], l.place_y[p], box_marks)) at = p;
    if (at < 0 && l.leave_out) return;
    if (at > 0) x = l.place_x[at], y = l.place_y[at];
  } else {
    if (!Place_Clear(l, x, y, all)) stands = Nearest_Clear(l, all, &x, &y);
  }
  if (!stands) return;
  Put_Text(l, x, y);
  Drawing_Mark_Text(Box_At_Place(l, x, y));
}

// Another dimension kept for the end has an end at (x, y).
bool End_Shared(const Drawing_Label &l, int x, int y) {
  const Joint_Drawing_State &J = Joint_Drawing;
  for (int i = 0; i < J.label_count && i < DRAWING_LABELS; ++i) {
    const Drawing_Label &o = J.labels[i];
    if (&o == &l || !o.dimension) continue;
    if ((o.x1 == x && o.y1 == y) || (o.x2 == x && o.y2 == y)) return true;
  }
  return false;
}

void Place_Dimension(const Drawing_Label &l) {
  // Its own end circles count for its label only where they would touch it
  // (as its line does), unless another dimension's circle stands there too.
  Joint_Drawing_State &J = Joint_Drawing;
  Screen_Label_Mark kept[2];
  int lifted[2] = {0, 0};
  for (int e = 0; e < 2; ++e) {
    const int m = l.circle_mark[e] - 1;
    if (m < 0 || m >= J.mark_count || End_Shared(l, e ? l.x2 : l.x1, e ? l.y2 : l.y1)) continue;
    kept[e] = J.marks[m];
    J.marks[m] = {kept[e].x1 + 1, kept[e].y1 + 1, kept[e].x2 - 1, kept[e].y2 - 1, 0};
    lifted[e] = 1;
  }
  // Within the drawing's rectangle as the caller gave it.
  const Screen_Label_Bands keep_clear = Bounded_Marks(&l.rows, 1);
  Screen_Label_Mark placed;
  const int stands =
      Draw_Screen_Chain_Dimension_Clear_Of(l.x1, l.y1, l.x2, l.y2, l.text[0] ? l.text : nullptr,
                                           l.placement, l.escape, &keep_clear, &placed);
  for (int e = 0; e < 2; ++e)
    if (lifted[e]) J.marks[l.circle_mark[e] - 1] = kept[e];
  if (stands) Drawing_Mark_Text(placed);
}

Drawing_Label *Next_Label() {
  Joint_Drawing_State &J = Joint_Drawing;
  if (!J.labels_deferred || J.label_count >= DRAWING_LABELS) return nullptr;
  Drawing_Label *l = &J.labels[J.label_count++];
  std::memset(l, 0, sizeof *l);
  return l;
}

void Queue_Text(int x, int y, const char *text, int draw, int colour, int right, int font_kind,
                int bounded, int premark = 0) {
  Drawing_Label l{};
  l.premark = premark;
  Copy_Label_Text(&l, text);
  l.draw = draw, l.colour = colour, l.right = right, l.font_kind = font_kind;
  // The box as the chains reckon a text in the normal font (no narrower
  // than the small one); a screen label right-aligned starts its reckoned
  // advance of 4.5 (small), 6.5 or 8 px a character before the place.
  const int label = draw == DRAWING_TEXT_LABEL;
  pxSFnt(label && font_kind == 1   ? ZEK_FONT_SMALL
         : label && font_kind == 2 ? ZEK_FONT_LARGE
                                   : ZEK_FONT_NORMAL);
  const Screen_Label_Mark box = Screen_Label_Box(l.text, 0, 0);
  pxSFnt(ZEK_FONT_NORMAL);
  const double per_character = font_kind == 1 ? 4.5 : font_kind == 2 ? 8.0 : 6.5;
  const int n = static_cast<int>(std::strlen(l.text));
  const int start = label && right ? -static_cast<int>(per_character * n) : 0;
  l.box_x1 = start + box.x1, l.box_x2 = start + box.x2;
  l.box_y1 = box.y1, l.box_y2 = box.y2;
  l.bounded = bounded;
  l.place_count = 1;
  l.place_x[0] = x, l.place_y[0] = y;
  Drawing_Label *kept = Next_Label();
  if (kept) {
    *kept = l;
    return;
  }
  Place_Text(l);
}

} // namespace

void Drawing_Mark_Text(const Screen_Label_Mark &box) {
  // A space's width clear of another text, the glyphs' faint edges besides.
  // A query in the current font (the labels' own), so as not to change it.
  int extent[2] = {0, 0};
  pxQTxX(" ", 1, 0, 0, extent, 0);
  const int space = std::max(3, extent[1] - extent[0]);
  const int grow = std::max(0, space - 1);
  Drawing_Mark_Box(box.x1 - grow, box.y1, box.x2 + grow, box.y2);
}

int Drawing_Chain_Dimension(int x1, int y1, int x2, int y2, const char *label, int placement,
                            int escape, const Screen_Label_Bands *rows) {
  // Its line and the end circles (r 2) are marks for every label from now.
  Drawing_Mark_Line(x1, y1, x2, y2);
  if (!Screen_Dimension_Has_Length(x1, y1, x2, y2)) return 0;
  Drawing_Label l{};
  for (int e : {0, 1}) {
    const int ex = e ? x2 : x1, ey = e ? y2 : y1;
    Drawing_Mark_Box(ex - 2, ey - 2, ex + 2, ey + 2);
    l.circle_mark[e] = Joint_Drawing.mark_count;
  }
  l.dimension = 1;
  Copy_Label_Text(&l, label);
  l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2, l.placement = placement, l.escape = escape;
  if (rows) {
    l.rows = *rows;
    l.rows.marks = nullptr, l.rows.mark_count = 0;
  }
  Drawing_Label *kept = Next_Label();
  if (kept)
    *kept = l;
  else
    Place_Dimension(l);
  return 1;
}

void Drawing_Text(int x, int y, const char *text, int bounded, int premark) {
  int colour = 0;
  pxQFgc(&colour);
  Queue_Text(x, y, text, DRAWING_TEXT_PLAIN, colour, 0, 0, bounded, premark);
}

int Drawing_Premark_Text(int x, int y, const char *text) {
  Joint_Drawing_State &J = Joint_Drawing;
  if (!text || J.mark_count >= DRAWING_MARKS) return 0;
  pxSFnt(ZEK_FONT_NORMAL);
  Drawing_Mark_Text(Screen_Label_Box(text, x, y));
  return J.mark_count;
}

void Drawing_Screen_Label(int x, int y, const char *text, int right_aligned, int colour,
                          int font_kind, int bounded) {
  if (!text) return;
  Queue_Text(x, y, text, DRAWING_TEXT_LABEL, colour, right_aligned == 1, font_kind, bounded);
}

Drawing_Label Drawing_Fixed_Label(const char *text, int draw, int colour) {
  Drawing_Label l{};
  Copy_Label_Text(&l, text);
  l.fixed = 1, l.draw = draw, l.colour = colour;
  return l;
}

void Drawing_Fixed_Text(const Drawing_Label &label) {
  Drawing_Label *kept = Next_Label();
  if (kept)
    *kept = label;
  else
    Place_Text(label);
}

void Drawing_Place_Labels(int face_views) {
  Joint_Drawing_State &J = Joint_Drawing;
  const int count = J.label_count;
  Label_Bounds = Drawing_Bounds(face_views);
  Placing_Labels = 1;
  // Those that come while these are set are set at once.
  const int deferred = J.labels_deferred;
  J.labels_deferred = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < count; ++i) {
      const Drawing_Label &l = J.labels[i];
      if ((pass == 0) != (l.fixed != 0)) continue;
      if (l.dimension)
        Place_Dimension(l);
      else
        Place_Text(l);
    }
  J.label_count = 0;
  J.labels_deferred = deferred;
  Placing_Labels = 0;
  if (count > 0) pxFgc(UI_Palette.UI_Black);
}

void Drawing_Angle_Label(int x, int y, int d_x, const char *text) {
  // 22 px out on its base line 2 px above the line, or below it, then each
  // 10 px further out.
  Drawing_Label l = Drawing_Fixed_Label(text, DRAWING_TEXT_PLAIN, UI_Palette.UI_Black);
  pxSFnt(ZEK_FONT_NORMAL);
  const Screen_Label_Mark box = Screen_Label_Box(text, 0, 0);
  l.box_x1 = box.x1, l.box_y1 = box.y1, l.box_x2 = box.x2, l.box_y2 = box.y2 - 1;
  for (int k = 0; k < 4; ++k) {
    const int px = x + (22 + 10 * k) * d_x;
    l.place_x[l.place_count] = px, l.place_y[l.place_count++] = y - 2;
    l.place_x[l.place_count] = px, l.place_y[l.place_count++] = y + 12;
  }
  Drawing_Fixed_Text(l);
}

int Drawing_Bolt_Head_Reach(const int *b) {
  return b[4] + 4 * b[2] / 5 + 2 * b[2] / 5;
}

int Drawing_Bolt_Nut_Reach(const int *b) {
  return b[5] + b[3];
}

int Drawing_Bolt_End_Reach(const int *b) {
  return b[3] / 2 + 6 * b[0] / 20;
}

int Drawing_Bolt_Half(const int *b) {
  return std::max({b[0], b[1], b[6]});
}

void Drawing_Mark_Bolt(int x1, int y1, int x2, int y2, const int *b) {
  const int reach =
      std::max(Drawing_Bolt_Head_Reach(b), Drawing_Bolt_Nut_Reach(b) + Drawing_Bolt_End_Reach(b));
  const int half = Drawing_Bolt_Half(b);
  const int level = std::abs(x2 - x1) >= std::abs(y2 - y1);
  const int along = level ? reach : half, across = level ? half : reach;
  Drawing_Mark_Box(std::min(x1, x2) - along, std::min(y1, y2) - across, std::max(x1, x2) + along,
                   std::max(y1, y2) + across);
}

void Drawing_Mark_Inclined_Bolt(int x, int y, int L, const int *b, double angle) {
  // Along the axis u (from the face under the head to the nut's end): the
  // head with its washer before x, y, shank, washer and nut after it, across
  // the widest half; then the shank's end beyond the nut, as wide as the
  // shank, so that a label may stand beside the end.
  const double ux = -std::cos(angle), uy = std::sin(angle);
  const int head = Drawing_Bolt_Head_Reach(b);
  const int nut_end = L + Drawing_Bolt_Nut_Reach(b);
  const int tail = nut_end + Drawing_Bolt_End_Reach(b);
  const int half = Drawing_Bolt_Half(b);
  const auto mark = [&](int from, int to, int across_half) {
    int x_lo = x, x_hi = x, y_lo = y, y_hi = y;
    bool first = true;
    for (int a : {from, to})
      for (int across : {-across_half, across_half}) {
        const int px = x + Round_To_Int(a * ux - across * uy);
        const int py = y + Round_To_Int(a * uy + across * ux);
        if (first) x_lo = x_hi = px, y_lo = y_hi = py, first = false;
        x_lo = std::min(x_lo, px), x_hi = std::max(x_hi, px);
        y_lo = std::min(y_lo, py), y_hi = std::max(y_hi, py);
      }
    Drawing_Mark_Box(x_lo, y_lo, x_hi, y_hi);
  };
  mark(-head, nut_end, half);
  mark(nut_end, tail, b[0]);
}

Screen_Label_Bands Drawing_Marks(const Screen_Label_Bands *rows) {
  Screen_Label_Bands b{};
  if (rows) b = *rows;
  b.marks = Joint_Drawing.marks;
  b.mark_count = Joint_Drawing.mark_count;
  return b;
}

int Set_Joint_Drawing_Mode(int mode, int sides) {
  if (!Palette_Ready) {
    Init_UI_Palette();
    Palette_Ready = 1;
  }
  Joint_Drawing_Mode = mode;
  Joint_Drawing_Sides = sides;
  return sides;
}

int Set_Joint_Drawing_Side(int side, double a, double b, const Profile_Record *member,
                           const Plate_Record *plate, double e, int option) {
  if (side < 0 || side >= SIDE_COUNT) return 1;
  Bracket_Side_Values &v = Bracket_Side_Drawing.side[side];
  v.a = a;
  v.b = b;
  v.member = member;
  v.plate = member ? plate : nullptr;
  v.e = member && !plate ? 0.0 : e;
  Bracket_Side_Drawing.option = option;
  return 0;
}

int Draw_Joint_Screen(int x0, int y0, int x1, int y1, double scale, Joint_Geometry_Block *g) {
  if (!g) return 0;
  Joint_Drawing_State &J = Joint_Drawing;
  std::memset(&J, 0, sizeof J);
  J.y1_given = y1;
  J.geometry = g;
  if (!Profiles_Allowed(g)) {
    Draw_Not_Possible(x0, y0, x1, y1);
    return 0;
  }
  Set_Mode_Flags(g);
  for (int k = 0; k < SIDE_COUNT; ++k) {
    Joint_Drawing_Side_Values *v = &J.side[k];
    v->d_x = k == 0 ? 1 : -1;
    v->drawn =
        Side_Present(g, k) && (g->Sides != SIDES_BOTH || !J.has_column ||
                               Joint_Drawing_Sides == SIDES_BOTH || Joint_Drawing_Sides == k);
    Side_Angles(g, k, v);
  }
  double X0 = 0.0;
  if (scale < 0.001) {
    double W = J.h_c, H = 0.0;
    for (int k = 0; k < SIDE_COUNT; ++k) {
      if (!Side_Present(g, k)) continue;
      Joint_Drawing_Side_Values *v = &J.side[k];
      Side_Extent(g, k, v);
      W += v->reach;
      H = std::fmax(H, v->top + v->depth + v->bottom);
    }
    const Joint_Drawing_Side_Values &r = J.side[0], &l = J.side[1];
    const double left = J.t_joint_2 ? 3.0 * l.L_d : l.reach - l.outer;
    const int sides = J.has_column ? g->Sides : SIDES_RIGHT;
    X0 = sides == SIDES_BOTH ? left + J.h_c : sides == SIDES_RIGHT ? J.h_c + r.outer : left;
    // The elevation alone reaches this far right of the right side's
    // reference line and left of the left side's.
    const double W_e = W;
    const double reach_right = W_e - X0, reach_left = sides == SIDES_BOTH ? X0 - J.h_c : X0;
    // scenex shows the drawn connections' faces beside the elevation.
    int view_r = 0, view_l = 0;
    if (Joint_Drawing_Mode == 0) {
      view_r = sides == SIDES_RIGHT || (sides == SIDES_BOTH && Joint_Drawing_Sides != SIDES_LEFT);
      view_l =
          sides == SIDES_LEFT ||
          (sides == SIDES_BOTH && (Joint_Drawing_Sides == SIDES_LEFT || Joint_Drawing_Sides == 2));
    }
    const double w_R = view_r ? Face_View_Width(g, 0) : 0.0;
    const double w_L = view_l ? Face_View_Width(g, 1) : 0.0;
    const double before_elevation = view_l ? w_L + l.gap : 0.0;
    const double after_elevation = view_r ? r.gap + w_R : 0.0;
    if (sides == SIDES_BOTH) {
      const double top = std::fmax(J.side[0].top, J.side[1].top), d = g->Beam_Top_Offset;
      J.side[0].top = J.side[1].top = top;
      if (d < -0.01) J.side[0].top = top - d;
      if (d > 0.01) J.side[1].top = top + d;
      H += std::fabs(d);
    }
    // A rectangle of 20 px or less leaves no room inside the margins.
    if (W < 1.0 || H < 1.0 || x1 - x0 <= 20 || y1 - y0 <= 20) return 0;
    // Figures of a fixed pixel size beyond the drawing in mm: their room
    // is that many pixels at the fitted scale.
    double left_px = 0.0, right_px = 0.0;
    for (int k = 0; k < SIDE_COUNT; ++k) {
      const Joint_Drawing_Side_Values &v = J.side[k];
      // A variant-1 corner's tension-plate chain stands 20 px beyond the
      // nuts and ticks 10 px across, both turned by a rising beam.
      if (v.drawn && J.corner_1 && g->Tension_Strap && v.beam_angle > 0)
        (k == 0 ? right_px : left_px) = 30.0 * v.sin_b;
      if (!v.drawn || g->Side[k].Connection_Kind != CONNECTION_END_PLATE) continue;
      // The sloped chain of an inclined variant-2 end plate stands its
      // ticks up to 20 px beyond the plate's ends.
      if (v.inclined && (J.corner_2 || J.t_joint_2)) left_px = right_px = 24.0;
      // A bracket's upright chains stand beside the bracket's end: the
      // right one's ticks end 20 px beyond it, the left one's 40 px.
      if (g->Reserved_Geometry_Word && g->Configuration == JOINT_BEAM_TO_COLUMN)
        (k == 0 ? right_px : left_px) =
            std::fmax(k == 0 ? right_px : left_px, k == 0 ? 20.0 : 40.0);
    }
    Pixel_Figure figures[PIXEL_FIGURES_MAX];
    const int n_figures = Pixel_Figures(g, view_r, view_l, figures);
    double room_l = 0.0, room_r = 0.0, room_fl = 0.0, room_fr = 0.0, raise = 0.0, H_px = H;
    for (int i = 0; i < 4; ++i) {
      const double W_all =
          room_fl + before_elevation + room_l + W_e + room_r + room_fr + after_elevation;
      const double s = std::fmin((x1 - x0 - 20) / W_all, (y1 - y0 - 20) / H_px);
      room_l = left_px / s, room_r = right_px / s, room_fl = room_fr = raise = 0.0;
      for (int f = 0; f < n_figures; ++f) {
        const Pixel_Figure &p = figures[f];
        const double reach = p.mm + p.px / s;
        if (p.where == ROOM_RIGHT) room_r = std::fmax(room_r, reach - reach_right);
        if (p.where == ROOM_LEFT) room_l = std::fmax(room_l, reach - reach_left);
        if (p.where == ROOM_LEFT_OF_RIGHT_VIEW) room_fr = std::fmax(room_fr, reach - r.gap);
        if (p.where == ROOM_LEFT_OF_LEFT_VIEW) room_fl = std::fmax(room_fl, reach);
        if (p.where == ROOM_TOP) raise = std::fmax(raise, reach - J.side[p.k].top);
      }
      H_px = H + raise;
      for (int f = 0; f < n_figures; ++f)
        if (figures[f].where == ROOM_BOTTOM)
          H_px = std::fmax(H_px, raise + figures[f].mm + figures[f].px / s);
    }
    W = room_fl + before_elevation + room_l + W_e + room_r + room_fr + after_elevation;
    H = H_px;
    X0 += room_fl + before_elevation + room_l;
    J.face_left_width = room_fl + w_L;
    J.face_right_start = W - w_R;
    for (int k = 0; k < SIDE_COUNT; ++k) J.side[k].top += raise;
    const double s_x = (x1 - x0 - 20) / W, s_y = (y1 - y0 - 20) / H;
    if (s_x < s_y) {
      J.s = s_x;
      y1 = y0 + 20 + Round_To_Int(H * s_x);
    } else {
      J.s = s_y;
      x1 = x0 + 20 + Round_To_Int(W * s_y);
    }
    if (J.corner_3 || (g->Configuration == JOINT_BEAM_SPLICE &&
                       g->Side[0].Connection_Kind == CONNECTION_END_PLATE))
      y1 += 40;
    J.fitted = 1;
  } else {
    J.s = scale;
  }
  J.half_s = J.s / 2.0;
  J.x0 = x0, J.y0 = y0, J.x1 = x1, J.y1 = y1;
  J.weld_fill = UI_Palette.UI_Black;
  pxFgc(GetZekColor(-21));
  pxRect(x0, y0, x1, y1);
  // Labels stay on the background.
  Drawing_Mark_Rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
  for (int k = 0; k < SIDE_COUNT; ++k) {
    Joint_Drawing_Side_Values *v = &J.side[k];
    v->x_R = x0 + 10 + Drawing_Px(X0);
    if (k == 1 && g->Sides == SIDES_BOTH) v->x_R -= Drawing_Px(J.h_c);
    v->y_T = y0 + 10 + Drawing_Px(v->top);
    Bolt_Pixel_Sizes(g->Side[k].Bolt, v->bolt_px);
    Flange_Level_Plates(g, k, v);
  }
  J.labels_deferred = 1;
  // What the sketch primitives draw is kept as marks too.
  Screen_Mark_Sink = Drawing_Mark_Line;
  for (int k = 0; k < SIDE_COUNT; ++k) Draw_Side_Pass(k);
  // The elevation's labels, then the face views with theirs: mode 1 is the
  // leading part of mode 0.
  Drawing_Place_Labels(0);
  if (Joint_Drawing_Mode == 0) {
    Draw_Face_View_Pass();
    Drawing_Place_Labels(1);
  }
  Screen_Mark_Sink = nullptr;
  J.labels_deferred = 0;
  return y1 - y0;
}
