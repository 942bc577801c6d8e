// Load split of a cover-plate splice over flanges and web (plate lines of a
// weld-group line section) and the elastic stresses at the points of the
// beam's net section.
#include <cmath>
#include <cstdint>
#include <memory>

#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_builtup.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// Enters one plate line into the slot; a plate without thickness or length
// gives no line.
void Set_Line(Weld_Group_Record *g, int slot, double t, double l) {
  // Written as negated comparisons so that a NaN is refused too. The other helpers recognise an
  // entered line by a[slot] > 0.1, the same limit as here.
  if (!(t > 0.1) || !(l > 0.1)) return;
  g->a[slot] = t;
  g->l[slot] = l;
}

// The settings both splits share.
void Init_Split_Record(Weld_Group_Record *g, const Profile_Record *beam, double N, double M_y,
                       double V_z) {
  // Must come first, since the assignments below replace defaults it has set.
  Init_Weld_Group_Record(g);
  g->mode = -1;
  g->no_effective_length = 1;
  g->skip_weld_checks = 1;
  Copy_Profile_Record(beam, &g->profile);
  g->N_Ed = N;
  g->M_y_Ed = M_y;
  g->V_z_Ed = V_z;
}

// Numbers 1, 2, 3 ... in the order of the slots 0, 1, 5, 2, 6, 3, 4, 7.
void Number_Lines(Weld_Group_Record *g) {
  static const int order[] = {0, 1, 5, 2, 6, 3, 4, 7};
  int number = 1;
  for (int slot : order)
    if (g->a[slot] > 0.1) g->number[slot] = number++;
}

double Area(const Weld_Group_Record *g, int slot) {
  // A slot without a line counts as 0, which lets the callers add up slots without asking which
  // plates exist.
  return g->a[slot] > 0.1 ? g->a[slot] * g->l[slot] : 0.0;
}

double Mean_Force(const Weld_Group_Record *g, int slot) {
  // For a stress that varies linearly along the line, the mean of the two extremes times the area
  // is the exact resultant. A 10 x 200 mm line with 120 and 80 N/mm² carries 2000 · 100 = 200000
  // N.
  return Area(g, slot) *
         (g->extremes[WELD_EXT_SIGMA_MAX][slot] + g->extremes[WELD_EXT_SIGMA_MIN][slot]) / 2;
}

// The moment of a web line of height h with the linear stress of the slot;
// 0 for a uniform stress, negative with a negative moment of the beam.
double Web_Moment(const Weld_Group_Record *g, int slot, double h, double M_y) {
  const double delta =
      g->extremes[WELD_EXT_SIGMA_MAX][slot] - g->extremes[WELD_EXT_SIGMA_MIN][slot];
  if (!(fabs(delta) > 0.1)) return 0.0;
  // Bending stress delta / 2 times the section modulus t·h²/6, written with the area. For 10 x 200
  // mm and delta = 60 N/mm² this is 200 · 2000 · 60 / 12 = 2000000 Nmm, or 2 kNm.
  const double M = h * Area(g, slot) * delta / 12;
  // The difference of the extremes does not tell which edge is in tension, so the sign is taken
  // from the beam's moment.
  return M_y < 0 ? -fabs(M) : fabs(M);
}

int Run_Split(Weld_Group_Record *g, FILE *document, int level, int sketches) {
  // Numbering needs the complete set of lines, so both splits enter theirs before they come here.
  // The check gets the document from level 1 on, but a level of its own only from 2.
  Number_Lines(g);
  return Check_Weld_Group_Line_Section(g, level > 0 ? document : nullptr, level >= 2 ? level : 0, 0,
                                       sketches, 0);
}

void Clear_Forces(double forces[SPLIT_FORCES]) {
  for (int i = 0; i < SPLIT_FORCES; i++) forces[i] = 0.0;
}

const Cover_Plate_Bolt_Group &Beam_Group(const Cover_Plate_Set &set, int right_beam) {
  return right_beam ? set.Right_Bolts : set.Left_Bolts;
}

// The n_2 holes of one bolt line into part of the section, centres at
// origin + e2 + i p2, with the part divided between them (first division
// first, then p2). A count beyond the divisions the section can take (or a
// negative one) is refused before anything is entered.
int Enter_Holes(Built_Up_Section *s, int part, const Cover_Plate_Bolt_Group &group, double origin,
                double first) {
  const int64_t n = group.n_2;
  // n holes need n - 1 divisions, so up to BUILT_UP_MAX_STIFFENERS + 1 holes pass. The test stands
  // before the loop because the loop writes by index without a check of its own.
  if (n < 0 || n - 1 > BUILT_UP_MAX_STIFFENERS) return 1;
  if (n == 0) return 0;
  // The hole is the bolt diameter plus its clearance: d = 20 and Delta_d = 2 give 22 mm.
  const double d0 = group.Bolt.d + group.Bolt.Delta_d;
  Plate_Stiffening &plate = s->plates[part];
  Hole_Row &holes = s->holes[part];
  plate.count = (int32_t)(n - 1);
  for (int64_t i = 0; i < n; i++) {
    holes.widths[i] = d0;
    holes.positions[i] = origin + group.e2 + (double)i * group.p2;
    // The divisions lie midway between the holes. With three holes, origin 0, e2 = 40, p2 = 70 and
    // first = 75, the centres are at 40, 110 and 180 and the divisions end at 75 and 145.
    if (i < n - 1) plate.spacings[i] = i == 0 ? first : group.p2;
  }
  return 0;
}

void Add_Point(Built_Up_Section *s, int flags, double y, double z) {
  Section_Stress_Point &p = s->points[s->point_count];
  p.number = s->point_count + 1;
  p.plate_flags = flags;
  p.y = y;
  p.z = z;
  s->point_count++;
}

// The value of larger magnitude, the first on a tie.
double Larger(double a, double b) {
  // The sign is kept, so compression can win: -90 against 80 gives -90.
  return fabs(b) > fabs(a) ? b : a;
}

int Stresses_Failed(FILE *document) {
  if (document)
    Print_OLI_Text(document, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Line_Prefix,
                   Verdict_Red_Mark());
  // Returns the error code itself, so a caller can print and leave in one statement.
  return 1;
}

} // namespace

int Split_Loads_By_Plate_Stiffness(const Profile_Record *beam, const Cover_Plate_Set *top,
                                   const Cover_Plate_Set *web, const Cover_Plate_Set *bottom,
                                   int top_contact, int bottom_contact, double N, double M_y,
                                   double V_z, double forces[SPLIT_FORCES], FILE *document,
                                   int level, int sketches) {
  if (!forces) return 1;
  // Cleared before the first check that can fail with an array at hand, so each later error return
  // leaves zeros behind.
  Clear_Forces(forces);
  if (!beam) return 1;
  std::unique_ptr<Weld_Group_Record> g(new Weld_Group_Record);
  Init_Split_Record(g.get(), beam, N, M_y, V_z);
  // Lines on the faces of the profile (weld type fillet).
  const Cover_Plate_Set *flanges[2] = {top, bottom};
  const int contact[2] = {top_contact, bottom_contact};
  // Slot plan: 0 is the top outer plate, 1 and 5 the top inner plates, 2 and 6 the web plates, 3
  // the bottom outer plate, 4 and 7 the bottom inner plates. The forces are collected below from
  // the same slots.
  const int outer[2] = {0, 3}, inner[2][2] = {{1, 5}, {4, 7}};
  for (int k = 0; k < 2; k++) {
    // With contact the flange itself stands in for the plates, with its own thickness and width in
    // the outer slot, and the plates of that side are passed over.
    if (contact[k]) {
      if (k == 0)
        Set_Line(g.get(), 0, beam->t_fo, beam->b_fo);
      else
        Set_Line(g.get(), 3, beam->t_fu, beam->b_fu);
      continue;
    }
    const Cover_Plate_Set *set = flanges[k];
    if (!set || !set->Present) continue;
    Set_Line(g.get(), outer[k], set->Outer_Plate.t, set->Outer_Plate.b);
    if (set->Inner_Plates)
      for (int slot : inner[k]) Set_Line(g.get(), slot, set->Inner_Plate.t, set->Inner_Plate.b);
  }
  const double h_p = web && web->Present ? web->Outer_Plate.b : 0.0;
  if (web && web->Present) {
    // Both web plates get the same size, which is why slot 2 can later speak for the two of them.
    // The width b of the plate is its height along the web.
    Set_Line(g.get(), 2, web->Outer_Plate.t, h_p);
    Set_Line(g.get(), 6, web->Outer_Plate.t, h_p);
  }
  const int result = Run_Split(g.get(), document, level, sketches);
  if (result) return result;
  const Weld_Group_Record &r = *g;
  forces[SPLIT_N_TOP] = Mean_Force(&r, 0);
  // With contact, slot 0 holds the flange and no inner plates were entered, so there is nothing to
  // add.
  if (!top_contact) forces[SPLIT_N_TOP] += Mean_Force(&r, 1) + Mean_Force(&r, 5);
  forces[SPLIT_N_BOTTOM] = Mean_Force(&r, 3);
  if (!bottom_contact) forces[SPLIT_N_BOTTOM] += Mean_Force(&r, 4) + Mean_Force(&r, 7);
  if (r.a[2] > 0.1) {
    // Both web plates at the mean stress and the linear stress of slot 2.
    forces[SPLIT_N_WEB] = 2 * Mean_Force(&r, 2);
    forces[SPLIT_M_WEB] = 2 * Web_Moment(&r, 2, h_p, M_y);
    // Shear force as area times the slot's shear stress, added over both plates: 2000 mm² at 12.5
    // N/mm² each gives 2 · 25000 = 50000 N.
    forces[SPLIT_V_WEB] = Area(&r, 2) * r.extremes[WELD_EXT_TAU_Z_MAX][2] +
                          Area(&r, 6) * r.extremes[WELD_EXT_TAU_Z_MAX][6];
  }
  return 0;
}

int Split_Loads_By_Profile_Stiffness(const Profile_Record *beam, int top, int web, int bottom,
                                     double N, double M_y, double V_z, double forces[SPLIT_FORCES],
                                     FILE *document, int level, int sketches) {
  if (!forces) return 1;
  Clear_Forces(forces);
  if (!beam) return 1;
  std::unique_ptr<Weld_Group_Record> g(new Weld_Group_Record);
  Init_Split_Record(g.get(), beam, N, M_y, V_z);
  // Fully penetrated butt lines on the mid-planes of the profile's parts.
  g->weld_type = WELD_BUTT;
  g->full_penetration = 1;
  // Slots 0, 2 and 3 are the ones this split can fill: top flange, web and bottom flange of the
  // beam itself.
  g->butt[0] = g->butt[2] = g->butt[3] = 1;
  const int flat = beam->type == PROFILE_TYPE_FLAT;
  if (top) Set_Line(g.get(), 0, beam->t_fo, beam->b_fo);
  // A flat has no flanges to deduct and keeps its full height; an I-section of h = 300 with two 10
  // mm flanges gives a web line of 280 mm.
  if (web) Set_Line(g.get(), 2, beam->t_w, flat ? beam->h : beam->h - beam->t_fo - beam->t_fu);
  if (bottom) Set_Line(g.get(), 3, beam->t_fu, beam->b_fu);
  const int result = Run_Split(g.get(), document, level, sketches);
  if (result) return result;
  const Weld_Group_Record &r = *g;
  forces[SPLIT_N_TOP] = Mean_Force(&r, 0);
  forces[SPLIT_N_BOTTOM] = Mean_Force(&r, 3);
  if (r.a[2] > 0.1) {
    // A single web line stands for the whole web here, so nothing is doubled as it is for the two
    // web plates.
    forces[SPLIT_N_WEB] = Mean_Force(&r, 2);
    forces[SPLIT_M_WEB] = Web_Moment(&r, 2, r.l[2], M_y);
    forces[SPLIT_V_WEB] = Area(&r, 2) * r.extremes[WELD_EXT_TAU_Z_MAX][2];
  }
  return 0;
}

int Calc_Cover_Plate_Point_Stresses(const Joint_Geometry_Block *geometry, int right_beam,
                                    double stresses[POINT_STRESSES], double N, double M_y,
                                    int plate_mode, FILE *document, int level, int intermediate) {
  if (!stresses) return 1;
  for (int i = 0; i < POINT_STRESSES; i++) stresses[i] = 0.0;
  // Negligible forces count as success with zero stresses, and this is decided before geometry is
  // looked at.
  if (fabs(N) < 0.001 && fabs(M_y) < 0.001) return 0;
  if (!geometry) return 1;
  const Joint_Geometry_Block &g = *geometry;
  const Cover_Plate_Set &top = g.Cover_Top, &web = g.Cover_Web, &bottom = g.Cover_Bottom;
  const double h_p = web.Outer_Plate.b;

  // The section: one web plate, or the beam with its root sizes.
  Profile_Record p;
  double r_o = 0.0, r_u = 0.0;
  if (plate_mode) {
    Init_Profile_Flat_100x10(&p);
    p.h = h_p;
    p.t_w = web.Outer_Plate.t;
    p.material = web.Outer_Plate.material;
    // Comes after the sizes and the material are replaced and before A and I_y are read, so that
    // the record is checked as the plate and not as the 100x10 flat it started from.
    if (Check_Profile_Record(&p, nullptr, 0, "")) return Stresses_Failed(document);
  } else {
    Copy_Profile_Record(&g.Side[right_beam ? 1 : 0].Beam, &p);
    double r_3, r_4;
    Get_Profile_Root_Sizes(&p, &r_o, &r_u, &r_3, &r_4);
  }
  const int flat = p.type == PROFILE_TYPE_FLAT;
  const int i_shape = !flat && Is_Profile_Of_Family(PROFILE_TYPE_I, p.type);
  // Other profile families are refused without a message, because the stress points below are laid
  // out for flats and I-shapes alone.
  if (!flat && !i_shape) return 1;
  // A and I_y are divisors further down; the negated form also stops a NaN.
  if (!(p.A > 0.001) || !(p.I_y > 0.001)) return Stresses_Failed(document);

  std::unique_ptr<Built_Up_Section> s(new Built_Up_Section);
  Init_Built_Up_Section(s.get());
  Copy_Profile_Record(&p, &s->base_profile);
  const double h = p.h;
  // The order of the points is fixed: 0 and 1 are the web, 2 and 3 the top flange, 4 and 5 the
  // bottom flange. The end of the function reads them by these indexes.
  if (flat) {
    Add_Point(s.get(), STRESS_POINT_WEB, 0, 0);
    Add_Point(s.get(), STRESS_POINT_WEB, 0, h);
  } else {
    Add_Point(s.get(), STRESS_POINT_WEB, 0, p.t_fo + r_o);
    Add_Point(s.get(), STRESS_POINT_WEB, 0, h - p.t_fu - r_u);
    Add_Point(s.get(), STRESS_POINT_TOP_FLANGE, p.b_fo / 2, p.t_fo / 2);
    Add_Point(s.get(), STRESS_POINT_TOP_FLANGE, -p.b_fo / 2, p.t_fo / 2);
    Add_Point(s.get(), STRESS_POINT_BOTTOM_FLANGE, p.b_fu / 2, h - p.t_fu / 2);
    Add_Point(s.get(), STRESS_POINT_BOTTOM_FLANGE, -p.b_fu / 2, h - p.t_fu / 2);
  }

  const int notes = document && level > 1 && intermediate;
  if (i_shape) {
    // Holes in a flange only where it is not in compression (gross section,
    // mid-thickness of the flange).
    const double sigma_o = N / p.A + M_y / p.I_y * (p.t_fo / 2 - p.z_s);
    const double sigma_u = N / p.A + M_y / p.I_y * (h - p.z_s - p.t_fu / 2);
    const Cover_Plate_Set *sets[2] = {&top, &bottom};
    const double sigma[2] = {sigma_o, sigma_u};
    const int parts[2] = {BUILT_UP_TOP_FLANGE, BUILT_UP_BOTTOM_FLANGE};
    for (int k = 0; k < 2; k++) {
      if (!sets[k]->Present) continue;
      if (sigma[k] < -0.001) {
        if (notes)
          Print_OLI_Text(document,
                         k == 0 ? "%sIm Druckflansch oben brauchen Schraubenlöcher nicht "
                                  "berücksichtigt zu werden %s\n"
                                : "%sIm Druckflansch unten brauchen Schraubenlöcher nicht "
                                  "berücksichtigt zu werden %s\n",
                         Line_Prefix, Verdict_Violet_Mark());
        continue;
      }
      const Cover_Plate_Bolt_Group &group = Beam_Group(*sets[k], right_beam);
      if (Enter_Holes(s.get(), parts[k], group, 0.0, group.e2 + group.p2 / 2))
        return Stresses_Failed(document);
    }
    if (notes && top.Present)
      Print_OLI_Text(document,
                     "%sIm Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
  }
  if (web.Present) {
    // Depth of the web plates' top edge below the profile's top edge.
    const double dz_s = Calc_Splice_Axis_Offset(&g);
    const double c = Calc_Web_Cover_Offset(&g);
    double l = 0.0;
    // With z_s = 150, c = 0 and a 200 mm plate the edge lies at 50 mm; an axis offset of 5 mm
    // moves it to 45 mm for the right beam. In plate mode the plate is the section itself and
    // starts at 0.
    if (!plate_mode) l = p.z_s + c - h_p / 2 - (right_beam ? dz_s : 0.0);
    const Cover_Plate_Bolt_Group &group = Beam_Group(web, right_beam);
    // The first division of an I-beam's web counts from the underside of the top flange, the hole
    // positions from the top edge. With l = 50, t_fo = 10, e2 = 40 and p2 = 120 it is 140 mm,
    // which is the middle between the holes at 90 and 210 mm.
    const double first = (flat ? l : l - p.t_fo) + group.e2 + group.p2 / 2;
    if (Enter_Holes(s.get(), BUILT_UP_WEB, group, l, first)) return Stresses_Failed(document);
  }

  // The net section, and the moment moved to its centroid.
  if (document && level > 1) {
    Profile_Record shown;
    // Printing works on a copy, so p keeps the gross z_s that the moment shift below needs.
    Copy_Profile_Record(&p, &shown);
    if (Print_Section_Values(s.get(), &shown, document, 1, 0)) return Stresses_Failed(document);
    Add_OLI_Space_Before(0.3);
  }
  // The first run has no forces and serves to get the net section's centroid; the stresses come
  // from the second run, whose moment depends on it.
  if (Calc_Built_Up_Section_Stresses(s.get(), nullptr, document)) return Stresses_Failed(document);
  Section_Forces forces;
  Clear_Section_Forces(&forces);
  forces.N = N;
  // N acts at the gross centroid, so moving it to the net one adds N times the shift: 200000 N
  // with z_s going from 150 to 145 mm adds 1000000 Nmm.
  forces.M_y = M_y + N * (p.z_s - s->base_profile.z_s);
  if (Calc_Built_Up_Section_Stresses(s.get(), &forces, document)) return Stresses_Failed(document);

  if (document && intermediate && level > 0) {
    const double tabs[] = {6.0, 19.0, 32.0};
    Set_OLI_Tabs(2, nullptr, tabs, 3);
    Print_OLI_Text(document, "%s%sSpannungen in den Querschnittspunkten%s\n", Line_Prefix,
                   level > 1 ? "╬H" : "", level == 1 ? ":" : "");
    for (int i = 0; i < s->point_count; i++) {
      const Section_Stress_Point &pt = s->points[i];
      Print_OLI_Text(document,
                     "%sPkt. %2d: ╬ty = %.1lf mm  ╬tz = %.1lf mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n",
                     Line_Prefix, (int)pt.number, pt.y, pt.z, pt.sigma);
    }
  }
  // Stresses are stored only after the last step that can fail, so an error leaves the zeros set
  // at the start. For a flat the two flange values stay 0 as well, and the contact test in
  // Check_Beam does not respond.
  stresses[POINT_WEB] = Larger(s->points[0].sigma, s->points[1].sigma);
  if (i_shape) {
    stresses[POINT_TOP] = Larger(s->points[2].sigma, s->points[3].sigma);
    stresses[POINT_BOTTOM] = Larger(s->points[4].sigma, s->points[5].sigma);
  }
  return 0;
}
