// Section descriptor and thin-walled line model of a profile.
#include "stahl_ec3/profile/profile_model.h"

#include <cmath>
#include <cstring>

#include "material/stbmat.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/plo_section.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/stguete.h"
#include "stahl_ec3/profile/profile_model_plates.h"
#include "stahl_ec3/profile/profile_values.h"

// While this is 0, Calc_Profile_Section_Values leaves W_pl_y and W_pl_z at the zero it cleared
// them to; any other value makes it run the plastic step as well.
int Plastic_Moduli_Switch = 0;

namespace {

// The one descriptor behind every call of Build_Profile_Section_Descriptor: the returned pointer
// always leads here, so the next build overwrites what an earlier caller still holds.
Section_Descriptor Profile_Descriptor;
// False until the first build has initialised the descriptor; later builds keep it and only drop
// the cached section values.
bool Profile_Descriptor_Ready = false;
// Ids of the user grades registered for list steel (kind 0) and for
// catalogue grades (kind 1); -1 before the first registration.
int32_t User_Slot_List = -1;
int32_t User_Slot_Catalogue = -1;

// Holds the family bit 0x10000 and the user bit 0x8000 together. Slot 101 (0x65) thus becomes id
// 0x18065, while the catalogue slot 100 (0x64) becomes 0x8064.
const int32_t List_Family_Bit = 0x18000;
const int32_t Catalogue_User_Bit = 0x8000;

// The grade index that stands for "own values" in the program's grade list.
int32_t Own_Values_Grade(void) {
  // The index moves with the size of the stainless group: a count of 5 there would put the own
  // values at 43.
  return 48 - Steel_Grade_Groups[STEEL_GROUP_STAINLESS].count;
}

// Registers the material's own values as a user grade of the shared catalogue.
void Register_Profile_User_Grade(const Steel_Material_Record *m) {
  // Every kind other than the catalogue one shares the list slot, so a second material of the same
  // group replaces the values of the first.
  bool catalogue = m->kind == STEEL_KIND_CATALOGUE;
  int32_t *slot = catalogue ? &User_Slot_Catalogue : &User_Slot_List;
  int32_t bit = catalogue ? Catalogue_User_Bit : List_Family_Bit;
  StGuete_Record record;
  // The first registration starts from a default record and fixes id, name and thickness limits;
  // later ones fetch the registered record and replace only the material values below.
  if (*slot == -1) {
    *slot = catalogue ? 100 : 101;
    // The shift leaves just the family number: 0x8064 gives 0 and 0x18065 gives 1.
    record = *Get_Default_StGuete_Record((*slot | bit) >> 16);
    record.id = *slot | bit;
    record.name = "frei";
    record.t_limit = 40.0;
    record.t_max = 80.0;
  } else {
    record = *Get_StGuete_Record(*slot | bit);
  }
  record.E = m->E;
  record.G = m->G;
  record.poisson = m->nu;
  // alpha_T is kept in units of 1e-5 per degree, so 1.2 becomes 0.000012.
  record.alpha_t = m->alpha_T * 0.00001;
  // Both strengths get the same design value, so it makes no difference which of the two is read
  // for a given thickness.
  record.fy_low = m->design_fy;
  record.fy_high = m->design_fy;
  record.fu = m->design_fu;
  record.factor = m->beta_w;
  Register_User_StGuete(&record);
}

// The designation without leading and trailing blanks.
void Strip_Name(const char *name, size_t size, char *out, size_t out_size) {
  // The name field may be filled to its last byte without a terminator, so the length is bounded
  // by size.
  size_t n = strnlen(name, size);
  size_t a = 0;
  while (a < n && name[a] == ' ') a++;
  while (n > a && name[n - 1] == ' ') n--;
  // Longer names are cut to leave room for the terminator. out_size must be at least 1, since
  // out_size - 1 would wrap around at 0. A name of blanks gives an empty text.
  size_t len = n - a < out_size - 1 ? n - a : out_size - 1;
  memcpy(out, name + a, len);
  out[len] = '\0';
}

// Shape and dimensions (cm) of a parametric profile; 0 for no shape.
int Parametric_Dimensions(const Profile_Record *p, int32_t mode, int32_t *shape, double *d) {
  // Each shape fills only some of the ten places; the rest must read as zero.
  for (int i = 0; i < 10; i++) d[i] = 0.0;
  // The record is in mm, the descriptor in cm.
  const double h = p->h * 0.1, tw = p->t_w * 0.1, bo = p->b_fo * 0.1, to = p->t_fo * 0.1;
  const double bu = p->b_fu * 0.1, tu = p->t_fu * 0.1;
  switch (p->type) {
  case 1:
    // Modes 2 and 3 describe the flat as a hollow rectangle whose walls close up. A flat of 100 x
    // 10 mm gives 10, 1, 0.5, 0.001 in mode 2, where two upright walls of half the thickness fill
    // the width, and 10, 1, 0.001, 5 in mode 3, where two lying walls fill the height.
    if (mode == 2) {
      *shape = 1;
      d[0] = h, d[1] = tw, d[2] = tw / 2, d[3] = 0.001;
    } else if (mode == 3) {
      *shape = 1;
      d[0] = h, d[1] = tw, d[2] = 0.001, d[3] = h / 2;
    } else {
      *shape = 10;
      d[0] = h, d[2] = tw;
    }
    return 1;
  case 2:
    *shape = 11;
    // For a round bar h is the diameter, and it goes into the place that holds the thickness for
    // other shapes.
    d[2] = h;
    return 1;
  case 3:
  case 6:
  case 12:
  case 8:
  case 11:
  case 15:
    *shape = p->type == 3 ? 4 : (p->type == 8 ? 1 : ((p->type == 11 || p->type == 15) ? 3 : 2));
    d[0] = h, d[1] = bo, d[2] = tw, d[3] = to;
    return 1;
  case 9:
    *shape = 6;
    d[0] = d[1] = h;
    d[2] = d[3] = tw;
    return 1;
  case 14:
    *shape = 5;
    // b_fo is the overall width across both flanges, which overlap by the web thickness. With 110
    // mm overall and a 10 mm web, each flange is (11 + 1) / 2 = 6 cm wide.
    d[0] = h, d[1] = (bo + tw) / 2, d[2] = tw, d[3] = to;
    return 1;
  case 16:
    *shape = 9;
    d[0] = h, d[2] = tw, d[4] = bo, d[5] = bu, d[6] = p->overhang_o * 0.1, d[8] = to, d[9] = tu;
    return 1;
  case 17:
    *shape = 2;
    // The profile is passed as a channel lying on its side: its width takes the place of the
    // height and its top plate that of the web, so both pairs of values are swapped.
    d[0] = bo, d[1] = h, d[2] = to, d[3] = tw;
    return 1;
  default:
    break;
  }
  if (!Is_Profile_Of_Family(PROFILE_TYPE_I, p->type)) return 0;
  // Only exactly equal flanges use the symmetric shape; any difference in width or thickness needs
  // the shape with separate values for top and bottom.
  if (p->b_fo == p->b_fu && p->t_fo == p->t_fu) {
    *shape = 0;
    d[0] = h, d[1] = bo, d[2] = tw, d[3] = to;
  } else {
    *shape = 12;
    d[0] = h, d[2] = tw, d[4] = bo, d[5] = bu, d[8] = to, d[9] = tu;
  }
  return 1;
}

// Model builder state: the angle mirror (y negated, roots on the other side),
// the id counters and stress points of the build, and the stiffener and hole
// rows of the three plates (web, top flange, bottom flange) or none.
struct Model_Builder {
  bool mirror;
  Section_Model_Build build;
  const Plate_Stiffening *plates;
  const Hole_Row *holes;
};

// Takes mm in the unmirrored section and stores cm. Mirroring happens here, so the builders can
// write their coordinates without regard to it.
void Node(const Model_Builder &b, int32_t id, double y, double z) {
  Add_DWQB_Node(id, (b.mirror ? -y : y) * 0.1, z * 0.1);
}

// All sizes are in mm. sa and sb are the root sizes on the two faces at the start, ea and eb those
// at the end; the mirror swaps the faces, so each pair changes places. Scaling to cm is left to
// Add_Profile_Model_Line.
void Line(const Model_Builder &b, int32_t id, int32_t s, int32_t e, double t, double sa = 0,
          double sb = 0, double ea = 0, double eb = 0) {
  DWQB_Line_Properties p = {{t, t, 0, 0, 0, sa, sb, ea, eb}};
  if (b.mirror) {
    p.v[5] = sb, p.v[6] = sa, p.v[7] = eb, p.v[8] = ea;
  }
  Add_Profile_Model_Line(id, s, e, &p);
}

// Gives line id to the points with the flag whose coordinate lies in the range.
void Points(Model_Builder &b, int32_t id, int32_t flag, int along_y, double start, double end) {
  // The range is passed on as given, without the mirror that Node and Line apply; a caller
  // building a mirrored section has to turn it itself.
  Assign_Section_Stress_Points(&b.build, id, flag, along_y, start, end);
}

// Both sizes must exceed 0.001 mm. Otherwise the builders leave the plate out entirely, as a line
// without length or thickness would add nothing.
bool Present(double b, double t) {
  return b > 0.001 && t > 0.001;
}

// A plate line from node s at position start to node e at position end,
// along y or z, the other coordinate across; no stiffeners, holes or points.
Section_Model_Plate Plate(int32_t s, int32_t e, int along_y, double start, double end,
                          double across, double t, double sa = 0, double sb = 0, double ea = 0,
                          double eb = 0) {
  Section_Model_Plate pl = {};
  pl.start_node = s, pl.end_node = e;
  pl.along_y = along_y;
  // Holes, stiffeners and the stress point range all start at the plate's own start by default;
  // callers move them afterwards where they are measured from another edge.
  pl.start = pl.range_start = pl.hole_origin = pl.stiffener_origin = start;
  pl.end = pl.range_end = end;
  pl.across = across;
  pl.t = t;
  pl.roots[0] = sa, pl.roots[1] = sb, pl.roots[2] = ea, pl.roots[3] = eb;
  return pl;
}

// Gives the plate the stiffeners and holes of row index, with stiffeners
// standing in direction d.
void Take_Row(const Model_Builder &b, int index, Section_Model_Plate *pl, double d) {
  // index is one of the BUILT_UP_ rows. Without a table the pointer stays null, yet the plate is
  // still marked for division.
  if (b.plates) pl->stiffening = &b.plates[index];
  if (b.holes) pl->holes = &b.holes[index];
  pl->divide = 1;
  pl->direction_count = 1;
  pl->directions[0] = d;
}

// Node and line ids come from the counters in b.build, so next_node must already lie beyond the
// ids a builder gave out by hand.
void Walk(Model_Builder &b, const Section_Model_Plate &pl) {
  Walk_Section_Model_Plate(&b.build, &pl);
}

// R is the radius of the wall's centre line. The 32 chords lie 11.25 degrees apart and have a
// total length of 64 R sin(pi/32) = 6.273 R, about 0.16 % short of the true circle. The centre is
// at the origin.
void Build_Ring(Model_Builder &b, double R, double t) {
  const double pi = 3.14159265358979323846;
  double y[32], z[32];
  for (int k = 1; k <= 32; k++) {
    y[k - 1] = R * sin((k - 1) * pi / 16);
    z[k - 1] = R * cos((k - 1) * pi / 16);
    Node(b, k, y[k - 1], z[k - 1]);
  }
  // The last line returns to node 1; without it the ring would be an open section with a far
  // smaller torsion constant.
  for (int k = 1; k <= 32; k++) Line(b, k, k, k == 32 ? 1 : k + 1, t);
  Assign_Ring_Stress_Points(&b.build, y, z);
}

// The web's stiffeners stand on the side of the side word: 0 +y, 1 -y,
// 2 both; any other value divides the web without stiffener lines.
void Take_Web_Sides(const Model_Builder &b, Section_Model_Plate *pl) {
  // Without a stiffener table the side counts as 0, which gives one direction.
  const int32_t side = b.plates ? b.plates[0].side : 0;
  pl->direction_count = side == 0 || side == 1 ? 1 : (side == 2 ? 2 : 0);
  // On a plate walked down z, -1 points towards +y and 1 towards -y. Side 2 uses both entries;
  // with a count of 0 neither is used.
  pl->directions[0] = side == 1 ? 1.0 : -1.0;
  pl->directions[1] = 1.0;
}

// Nodes are numbered from right to left, top row first. A flange that is not present gets no
// nodes, and the later ids move up: with both flanges the web runs from node 2 to 5, with none
// from 1 to 2.
void Build_I_Group(Model_Builder &b, const Profile_Record *p, double Rt, double Rb, double Rt2,
                   double Rb2) {
  int32_t n = 1, tr = 0, tl = 0, br = 0, bl = 0;
  // z runs down from the top edge and the nodes lie on the flange centre lines: h = 300 with 10 mm
  // flanges gives 5 and 295.
  const double zt = p->t_fo / 2, zb = p->h - p->t_fu / 2;
  const double bo = p->b_fo, bu = p->b_fu;
  const bool top = Present(bo, p->t_fo), bottom = Present(bu, p->t_fu);
  if (top) Node(b, tr = n++, bo / 2, zt);
  const int32_t web_top = n++;
  Node(b, web_top, 0, zt);
  if (top) Node(b, tl = n++, -bo / 2, zt);
  if (bottom) Node(b, br = n++, bu / 2, zb);
  const int32_t web_bottom = n++;
  Node(b, web_bottom, 0, zb);
  if (bottom) Node(b, bl = n++, -bu / 2, zb);
  // Set after the last hand-made node and before the first walk, so ids handed out while a plate
  // is divided cannot meet these.
  b.build.next_node = n;
  b.build.next_line = 1;
  // Each flange half is walked from its outer edge to the web.
  if (top) {
    // Fillets lie only on the face towards the web. The left half is walked in the opposite
    // direction, so its two faces change places; the bottom flange, with the web above it, swaps
    // them once more.
    Section_Model_Plate right = Plate(tr, web_top, 1, bo / 2, 0, zt, p->t_fo, 0, Rt2, 0, Rt);
    Section_Model_Plate left = Plate(tl, web_top, 1, -bo / 2, 0, zt, p->t_fo, Rt2, 0, Rt, 0);
    Section_Model_Plate *halves[2] = {&right, &left};
    for (Section_Model_Plate *half : halves) {
      Take_Row(b, BUILT_UP_TOP_FLANGE, half, 1.0);
      half->point_flag = STRESS_POINT_TOP_FLANGE;
      Walk(b, *half);
    }
  }
  if (bottom) {
    Section_Model_Plate right = Plate(br, web_bottom, 1, bu / 2, 0, zb, p->t_fu, Rb2, 0, Rb, 0);
    Section_Model_Plate left = Plate(bl, web_bottom, 1, -bu / 2, 0, zb, p->t_fu, 0, Rb2, 0, Rb);
    Section_Model_Plate *halves[2] = {&right, &left};
    for (Section_Model_Plate *half : halves) {
      Take_Row(b, BUILT_UP_BOTTOM_FLANGE, half, -1.0);
      half->point_flag = STRESS_POINT_BOTTOM_FLANGE;
      Walk(b, *half);
    }
  }
  Section_Model_Plate web = Plate(web_top, web_bottom, 0, zt, zb, 0, p->t_w, Rt, Rt, Rb, Rb);
  Take_Row(b, BUILT_UP_WEB, &web, -1.0);
  Take_Web_Sides(b, &web);
  // Holes are measured from the top edge of the section, stiffeners from the underside of the top
  // flange.
  web.hole_origin = 0;
  web.stiffener_origin = p->t_fo;
  web.point_flag = STRESS_POINT_WEB;
  // Web points count only between the flanges: with h = 300 and 10 mm flanges from 10 to 290,
  // although the web line itself runs from 5 to 295.
  web.range_start = p->t_fo;
  web.range_end = p->h - p->t_fu;
  Walk(b, web);
}

void Build_Box(Model_Builder &b, const Profile_Record *p) {
  int32_t n = 1;
  // An outer id of 0 means that this row has no overhang on that side; real ids start at 1.
  int32_t web_r[2], web_l[2], outer_r[2] = {0, 0}, outer_l[2] = {0, 0};
  for (int row = 0; row < 2; row++) {
    const double w = row == 0 ? p->b_fo : p->b_fu;
    const double over = row == 0 ? p->overhang_o : p->overhang_u;
    const double z = row == 0 ? p->t_fo / 2 : p->h - p->t_fu / 2;
    const bool has_over = over > 0.001;
    if (has_over) Node(b, outer_r[row] = n++, w / 2 + over, z);
    // The flange width is measured over the outer faces of the webs, so a web's centre line lies
    // half its thickness inside; overhangs are added beyond that width.
    Node(b, web_r[row] = n++, (w - p->t_w) / 2, z);
    Node(b, web_l[row] = n++, -(w - p->t_w) / 2, z);
    if (has_over) Node(b, outer_l[row] = n++, -(w / 2 + over), z);
  }
  b.build.next_node = n;
  b.build.next_line = 1;
  for (int row = 0; row < 2; row++) {
    const double w = row == 0 ? p->b_fo : p->b_fu;
    const double t = row == 0 ? p->t_fo : p->t_fu;
    const double z = row == 0 ? p->t_fo / 2 : p->h - p->t_fu / 2;
    const double e = (w - p->t_w) / 2;
    // Overhangs take no row, so they carry neither stiffeners nor holes, and without a flag no
    // stress points.
    if (outer_r[row]) Walk(b, Plate(outer_r[row], web_r[row], 1, 0, 0, z, t));
    // Between the webs: holes from the flange's edge, stiffeners from the
    // right web's inner face, standing inside the box.
    Section_Model_Plate between = Plate(web_r[row], web_l[row], 1, e, -e, z, t);
    Take_Row(b, row == 0 ? BUILT_UP_TOP_FLANGE : BUILT_UP_BOTTOM_FLANGE, &between,
             row == 0 ? 1.0 : -1.0);
    between.hole_origin = w / 2;
    between.stiffener_origin = w / 2 - p->t_w;
    Walk(b, between);
    if (outer_l[row]) Walk(b, Plate(web_l[row], outer_l[row], 1, 0, 0, z, t));
  }
  // Positions on the webs follow their inclination from the top edge.
  const double y_top = (p->b_fo - p->t_w) / 2;
  // Change of y per mm of depth, for the right web; the left one takes the opposite sign. Widths
  // of 400 above and 300 below with h = 500 give -0.1. The test avoids a division by zero height.
  const double slope = p->h > 0.0 ? (p->b_fu - p->b_fo) / (2 * p->h) : 0.0;
  const double zt = p->t_fo / 2, zb = p->h - p->t_fu / 2;
  for (int side = 0; side < 2; side++) {
    const double m = side == 0 ? 1.0 : -1.0;
    Section_Model_Plate web = Plate(side == 0 ? web_r[0] : web_l[0],
                                    side == 0 ? web_r[1] : web_l[1], 0, zt, zb, m * y_top, p->t_w);
    // The sign m turns the stiffeners of both webs to the inside of the box.
    Take_Row(b, BUILT_UP_WEB, &web, m);
    web.slope = m * slope;
    web.hole_origin = 0;
    web.stiffener_origin = p->t_fo;
    Walk(b, web);
  }
}

// Rectangular hollow section: holes in all four walls, no stiffeners; the
// right web carries the web points.
void Build_Rectangle(Model_Builder &b, const Profile_Record *p, double Rt, double Rt2) {
  // The corner nodes lie where the wall centre lines cross: e across, and half the flange
  // thickness in from the top and bottom edges.
  const double h = p->h, bo = p->b_fo, to = p->t_fo, e = (bo - p->t_w) / 2;
  Node(b, 1, e, to / 2);
  Node(b, 2, -e, to / 2);
  Node(b, 3, e, h - to / 2);
  Node(b, 4, -e, h - to / 2);
  b.build.next_node = 5;
  b.build.next_line = 1;
  Section_Model_Plate plates[4] = {
      Plate(1, 2, 1, e, -e, to / 2, to, Rt, Rt2, Rt, Rt2),
      Plate(3, 4, 1, e, -e, h - to / 2, to, Rt2, Rt, Rt2, Rt),
      Plate(1, 3, 0, to / 2, h - to / 2, e, p->t_w, Rt2, Rt, Rt2, Rt),
      Plate(2, 4, 0, to / 2, h - to / 2, -e, p->t_w, Rt, Rt2, Rt, Rt2),
  };
  // Both upright walls share the web row, so a hole entered there is cut from each of them.
  const int rows[4] = {BUILT_UP_TOP_FLANGE, BUILT_UP_BOTTOM_FLANGE, BUILT_UP_WEB, BUILT_UP_WEB};
  const int32_t flags[4] = {STRESS_POINT_TOP_FLANGE, STRESS_POINT_BOTTOM_FLANGE, STRESS_POINT_WEB,
                            0};
  for (int i = 0; i < 4; i++) {
    Take_Row(b, rows[i], &plates[i], 0.0);
    // Take_Row has just marked the wall for division and given it a direction; both are taken
    // back, which leaves only the holes in effect.
    plates[i].divide = 0;
    plates[i].direction_count = 0;
    // The lying walls measure holes from the right outer edge, the upright ones from the top edge.
    plates[i].hole_origin = i < 2 ? bo / 2 : 0.0;
    plates[i].point_flag = flags[i];
    Walk(b, plates[i]);
  }
}

// T is the web's width cut horizontally, and e and e2 are the centre-line offsets at the lower
// edge and at the top plate. With cos 0.8, tan 0.75, t_w = 10, b_fu = 212.5, h = 105 and t_fo =
// 10: T = 12.5, e = 100 and e2 = 100 - 100 * 0.75 = 25. Stiffeners, holes and stress points play
// no part here.
void Build_Trapezoid(const Model_Builder &b, const Profile_Record *p) {
  const double alpha = Calc_Profile_Web_Angle(p);
  const double T = p->t_w / cos(alpha);
  const double e = (p->b_fu - T) / 2;
  const double e2 = e - (p->h - p->t_fo / 2) * tan(alpha);
  Node(b, 1, e, p->h);
  Node(b, 2, -e, p->h);
  Node(b, 3, -e2, p->t_fo / 2);
  Node(b, 4, e2, p->t_fo / 2);
  Line(b, 1, 2, 3, p->t_w);
  Line(b, 2, 3, 4, p->t_fo);
  Line(b, 3, 4, 1, p->t_w);
}

// The counts bound the arrays they index: at most 199 stiffeners per plate
// (200 bays) and 49 stress points.
bool Built_Up_Counts_Valid(const Plate_Stiffening *plates, int32_t point_count,
                           const Section_Stress_Point *points) {
  if (plates)
    for (int i = 0; i < 3; i++)
      if (plates[i].count < 0 || plates[i].count > BUILT_UP_MAX_STIFFENERS) return false;
  if (points && (point_count < 0 || point_count > BUILT_UP_MAX_POINTS)) return false;
  return true;
}

// The limit is the same number whatever the unit, so rounding remains of the analysis, and a
// negative zero, are stored as plain 0.
double Small_To_Zero(double v) {
  return fabs(v) < 0.001 ? 0.0 : v;
}

// Run before the analysis, so that an early return leaves zeros and not the values of an earlier
// section.
void Clear_Section_Values(Profile_Record *p) {
  p->W_pl_z = p->W_pl_y = p->alpha = p->I_w = p->I_T = 0.0;
  p->I_yz = p->I_z = p->I_y = p->y_s = p->z_s = p->A = p->y_M = p->z_M = 0.0;
}

// Saint-Venant's term of the free plate ends, 0.105 t^4 each (cm^4), that the
// line model's L t^3 / 3 leaves out; an end is free when no other line meets
// its node.
double Free_End_Torsion_Term(void) {
  double sum = 0.0;
  for (const DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) {
    if (line->kind != 0) continue;
    if (line->start && line->start->use_count == 1) sum += 0.105 * pow(line->t1, 4);
    if (line->end && line->end->use_count == 1) sum += 0.105 * pow(line->t2, 4);
  }
  return sum;
}

// Torsion constant of the model in cm^4. On the general path the walls of a
// rolled profile carry their root fillets in full in the end zones, so its
// free plate ends lose Saint-Venant's term; welded plates keep L t^3 / 3.
double Model_Torsion_Constant(bool rolled) {
  // Reads the stored result, so Calc_DWQB must have run on this model.
  const double it = DWQB_Model_State.section.values.v[DWQB_V_IT];
  if (!rolled || !Is_DWQB_General_Path()) return it;
  const double free_ends = Free_End_Torsion_Term();
  // A sum as large as the constant itself is not subtracted, which keeps the result from becoming
  // zero or negative.
  return free_ends < it ? it - free_ends : it;
}

// Shift of the stored y_s and factor on I_T of the model's values.
void Write_Back_Model_Values(Profile_Record *p, int32_t mode) {
  const double *v = DWQB_Model_State.section.values.v;
  const double ys_model = v[DWQB_V_YC] * 10.0;
  double shift = 0.0, factor = 1.0;
  const bool rolled = p->rolled != 0;
  // The factors above 1 stand for root fillets that the classic model lacks.
  const bool fillets_missing = rolled && !Is_DWQB_General_Path();
  const double t_fo_w = fmax(p->t_w, p->t_fo);
  p->z_s = Small_To_Zero(v[DWQB_V_ZC] * 10.0);
  switch (p->type) {
  case 1:
    shift = -p->t_w / 2;
    break;
  case 3:
    shift = -p->b_fo / 2;
    // This factor lies below 1 and does not stand for absent fillets, so it applies on both
    // calculation paths.
    if (rolled && p->r_o > t_fo_w) factor = 0.99;
    break;
  case 6:
  case 11:
  case 12:
  case 15:
    shift = -p->b_fo / 2;
    if (fillets_missing && p->r_o > t_fo_w) factor = 1.12;
    break;
  case 14:
    shift = -p->b_fo / 2;
    if (fillets_missing && fmax(p->r_o, p->r_u) > t_fo_w) factor = 1.12;
    break;
  case 8:
    shift = -p->b_fo / 2;
    break;
  case 16:
    // The edge is that of the wider flange, overhangs included.
    shift = -fmax(p->b_fo + 2 * p->overhang_o, p->b_fu + 2 * p->overhang_u) / 2;
    break;
  default:
    if (Is_Profile_Of_Family(PROFILE_TYPE_I, p->type)) {
      shift = -fmax(p->b_fo, p->b_fu) / 2;
      if (fillets_missing && fmax(p->r_o, p->r_u) > fmax(t_fo_w, p->t_fu)) factor = 1.3;
    }
    break;
  }
  // The ring model is centred on the origin, so the distances to the edges come straight from the
  // diameter, replacing the z_s set above.
  if (p->type == 2 || p->type == 9) {
    p->y_s = -p->h / 2;
    p->z_s = p->h / 2;
  } else if (p->type == 3 && mode != 0) {
    // The mirrored model returns the centroid with its sign reversed, so it is subtracted here
    // instead of added.
    p->y_s = Small_To_Zero(-p->b_fo / 2 - ys_model);
  } else {
    p->y_s = Small_To_Zero(ys_model + shift);
  }
  p->A = Small_To_Zero(v[DWQB_V_A] * 100.0);
  // The shear centre is stored relative to the centroid, not to the model's origin.
  p->y_M = Small_To_Zero((v[DWQB_V_YM] - v[DWQB_V_YC]) * 10.0);
  p->z_M = Small_To_Zero((v[DWQB_V_ZM] - v[DWQB_V_ZC]) * 10.0);
  p->I_y = Small_To_Zero(v[DWQB_V_IY] * 1e4);
  p->I_z = Small_To_Zero(v[DWQB_V_IZ] * 1e4);
  p->I_yz = Small_To_Zero(v[DWQB_V_IYZ] * 1e4);
  p->I_T = Small_To_Zero(Model_Torsion_Constant(rolled) * 1e4 * factor);
  p->I_w = Small_To_Zero(v[DWQB_V_IW] * 1e6);
  p->alpha = Small_To_Zero(v[DWQB_V_ALPHA] * 57.29577951308232);
}

} // namespace

// Gives -1 for null, an unknown kind or a grade without a match. A user grade that is not yet
// registered also gives -1, because or-ing bits into -1 changes nothing.
int32_t Get_Profile_Grade_Catalogue_Id(const Steel_Material_Record *m) {
  if (m == nullptr) return -1;
  int32_t id;
  switch (m->kind) {
  case STEEL_KIND_LIST:
    if (m->user_defined || m->grade == Own_Values_Grade()) return User_Slot_List | List_Family_Bit;
    id = Map_Steel_Grade_To_Catalogue_Id(m->grade);
    // The low 16 bits carry the grade and bit 0x10000 marks the list family: a mapped id of 5
    // becomes 0x10005.
    return id >= 0 ? ((id & 0xFFFF) | 0x10000) : -1;
  case STEEL_KIND_CATALOGUE:
    if (m->user_defined) return User_Slot_Catalogue | Catalogue_User_Bit;
    id = Map_Steel_Grade_To_Catalogue_Id(m->grade);
    return id >= 0 ? (id & 0xFFFF) : -1;
  case STEEL_KIND_ALUMINIUM:
    if (m->user_defined || m->grade == 48) return 0xFFFF;
    id = Map_Aluminium_Grade_To_Catalogue_Id(m->grade);
    return id >= 0 ? (id & 0xFFFF) : -1;
  default:
    return -1;
  }
}

// Returns the shared descriptor with its values calculated, or null as soon as a step fails. Class
// 1 is looked up by name, class 0 described by its dimensions.
Section_Descriptor *Build_Profile_Section_Descriptor(const Profile_Record *profile, int32_t mode) {
  if (profile == nullptr) return nullptr;
  const Steel_Material_Record *m = &profile->material;
  bool own =
      m->user_defined != 0 || ((m->kind == STEEL_KIND_LIST || m->kind == STEEL_KIND_CATALOGUE) &&
                               m->grade == Own_Values_Grade());
  // Must come before the id is asked for below, since registration is what gives the user slot a
  // valid number.
  if (own) Register_Profile_User_Grade(m);
  Set_Querschnittswerte_Settings(0x1E01E);
  if (!Profile_Descriptor_Ready) {
    Init_Section_Descriptor(&Profile_Descriptor);
    Profile_Descriptor_Ready = true;
  } else {
    // The descriptor is used again for another profile or changed user values, so results kept
    // from the last build must not be reused.
    Invalidate_Querschnittswerte_Cache();
  }
  const int32_t grade = Get_Profile_Grade_Catalogue_Id(m);
  Section_Descriptor *d = &Profile_Descriptor;
  if (profile->profile_class == 1) {
    // One byte more than the field, so a name that fills it completely is not cut.
    char name[sizeof(profile->name) + 1];
    Strip_Name(profile->name, sizeof(profile->name), name, sizeof(name));
    if (!Set_Section_Descriptor_Profile(d, grade, 100, name)) return nullptr;
  } else if (profile->profile_class == 0) {
    // Removes the name a catalogue profile may have left in the shared descriptor.
    d->name[0] = '\0';
    int32_t shape = 0;
    double dims[10];
    if (!Parametric_Dimensions(profile, mode, &shape, dims)) return nullptr;
    if (!Set_Section_Descriptor_Parametric(d, grade, 100, shape, 0, dims, dims)) return nullptr;
  }
  if (!Calc_Section_Descriptor_Values(d, 0.5, nullptr, 2)) return nullptr;
  return d;
}

// q must hold eight values. Outputs may be null and are set to 0 first, so they also read 0 when
// the descriptor cannot be built (return 1) or when all forces are below 0.001 in size (return 0,
// nothing calculated).
int Calc_Profile_Stress_Extremes(const Profile_Record *profile, const double *q, double *sigma_max,
                                 double *sigma_min, double *tau_max, double *fourth) {
  if (sigma_max) *sigma_max = 0.0;
  if (sigma_min) *sigma_min = 0.0;
  if (tau_max) *tau_max = 0.0;
  if (fourth) *fourth = 0.0;
  bool any = false;
  for (int i = 0; i < 8; i++)
    if (fabs(q[i]) >= 0.001) any = true;
  if (!any) return 0;
  if (Build_Profile_Section_Descriptor(profile, 0) == nullptr) return 1;
  // The order changes as well as the scale: q[5] moves to place 3, so a value of 12 arrives there
  // as 1200. The factors 100 and 10000 match metres and square metres turned into centimetres.
  const double forces[8] = {q[0],         q[3],         q[4],         100.0 * q[5],
                            100.0 * q[1], 100.0 * q[2], 100.0 * q[6], 10000.0 * q[7]};
  Calc_Stress_Point_Extremes(forces);
  const Querschnittswerte_Extremes &x = Querschnittswerte.extremes;
  if (sigma_max) *sigma_max = x.max[0] * 10.0;
  if (sigma_min) *sigma_min = x.min[0] * 10.0;
  if (tau_max) *tau_max = x.abs_max[1] * 10.0;
  if (fourth) *fourth = x.max[2];
  return 0;
}

// Returns the new setting, not the one it replaces.
int Set_Plastic_Moduli_Switch(int on) {
  Plastic_Moduli_Switch = on;
  return on;
}

// Scales all nine values, thicknesses and root sizes alike, from mm to cm; callers must not
// convert them beforehand.
void Add_Profile_Model_Line(int32_t id, int32_t start_id, int32_t end_id,
                            const DWQB_Line_Properties *properties) {
  double v[9];
  for (int i = 0; i < 9; i++) v[i] = properties->v[i] * 0.1;
  Add_DWQB_Line(id, 0, start_id, end_id, v);
}

// Each output may be null; a null profile leaves them all untouched. a is the web's horizontal run
// and b its centre-line offset after lengthening by s. With the angle and sizes of the
// Build_Trapezoid example, s = 0 gives 75 and 100, and s = 10 gives 78.75 and 103.75.
void Calc_Inclined_Web_Geometry(const Profile_Record *profile, double *alpha, double *t_horizontal,
                                double s, double *a, double *b) {
  if (profile == nullptr) return;
  const double angle = Calc_Profile_Web_Angle(profile);
  const double T = profile->t_w / cos(angle);
  if (alpha) *alpha = angle;
  if (t_horizontal) *t_horizontal = T;
  if (a) *a = (profile->h + s / 2 - profile->t_fo / 2) * tan(angle);
  if (b) *b = (profile->b_fu + s * tan(angle) - T) / 2;
}

void Build_Profile_Section_Model(const Profile_Record *p, const Plate_Stiffening *plates,
                                 const Hole_Row *holes, int32_t mode, int32_t point_count,
                                 Section_Stress_Point *points) {
  if (p == nullptr || p->profile_class == 2) return;
  // Reset comes before the count check, so refused input leaves an empty model and not the
  // previous section.
  Reset_DWQB_Model();
  if (!Built_Up_Counts_Valid(plates, point_count, points)) return;
  if (points == nullptr) point_count = 0;
  // 0 means not on any line; the calculation later uses this to find points that no plate took.
  for (int32_t i = 0; i < point_count; i++) points[i].line_id = 0;
  double Rt = 0, Rb = 0, Rt2 = 0, Rb2 = 0;
  Get_Profile_Root_Sizes(p, &Rt, &Rb, &Rt2, &Rb2);
  // Welded profiles keep no root size at the joint itself; the sizes for the outer ends stay as
  // delivered.
  if (p->rolled == 0) Rt = Rb = 0.0;
  Model_Builder b = {p->type == 3 && mode != 0, {1, 1, point_count, points}, plates, holes};
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo;
  switch (p->type) {
  case 1: {
    Node(b, 1, 0, 0);
    Node(b, 2, 0, h);
    // The line counter already starts at 1 from the initialiser, so only the node counter needs
    // setting.
    b.build.next_node = 3;
    Section_Model_Plate flat = Plate(1, 2, 0, 0, h, 0, tw);
    Take_Row(b, BUILT_UP_WEB, &flat, -1.0);
    flat.point_flag = STRESS_POINT_WEB;
    Walk(b, flat);
    return;
  }
  case 2:
    // A wall of h / 2 around a radius of h / 4 reaches from the centre to the outer edge and so
    // fills the solid bar.
    Build_Ring(b, h / 4, h / 2);
    return;
  case 9:
    // The centre line lies half a wall inside the outer edge: a 100 mm pipe with a 10 mm wall
    // gives 45.
    Build_Ring(b, h / 2 - tw / 2, tw);
    return;
  case 3: {
    // The horizontal leg's range follows the mirror of the model.
    const double m = b.mirror ? -1.0 : 1.0;
    Node(b, 1, (bo - tw) / 2, 0);
    if (Present(bo, to)) {
      Node(b, 2, -bo / 2, h - to / 2);
      Node(b, 3, (bo - tw) / 2, h - to / 2);
      Line(b, 1, 2, 3, to, 0, Rb2, 0, Rt);
      // With bo = 100 and tw = 10 the range runs from -50 to 45, and in the mirrored model from 50
      // to -45.
      Points(b, 1, STRESS_POINT_BOTTOM_FLANGE, 1, -m * bo / 2, m * (bo - tw) / 2);
      Line(b, 2, 1, 3, tw, Rt2, 0, Rt, 0);
      Points(b, 2, STRESS_POINT_WEB, 0, 0, h - to / 2);
    } else {
      Node(b, 2, (bo - tw) / 2, h - to / 2);
      Line(b, 1, 1, 2, tw, Rt2, 0, Rt, 0);
      Points(b, 1, STRESS_POINT_WEB, 0, 0, h - to / 2);
    }
    return;
  }
  case 6:
  case 12:
    // The web stands on the right and both flanges point to -y. Without flanges the web keeps its
    // place, so the shift used when writing back still fits.
    if (Present(bo, to)) {
      Node(b, 1, -bo / 2, to / 2);
      Node(b, 2, (bo - tw) / 2, to / 2);
      Node(b, 3, -bo / 2, h - to / 2);
      Node(b, 4, (bo - tw) / 2, h - to / 2);
      Line(b, 1, 1, 2, to, Rt2, 0, Rt, 0);
      Points(b, 1, STRESS_POINT_TOP_FLANGE, 1, -bo / 2, (bo - tw) / 2);
      Line(b, 2, 3, 4, to, 0, Rt2, 0, Rt);
      Points(b, 2, STRESS_POINT_BOTTOM_FLANGE, 1, -bo / 2, (bo - tw) / 2);
      Line(b, 3, 2, 4, tw, Rt, 0, Rt, 0);
      Points(b, 3, STRESS_POINT_WEB, 0, to, h - to);
    } else {
      Node(b, 1, (bo - tw) / 2, to / 2);
      Node(b, 2, (bo - tw) / 2, h - to / 2);
      Line(b, 1, 1, 2, tw, Rt, 0, Rt, 0);
      Points(b, 1, STRESS_POINT_WEB, 0, to, h - to);
    }
    return;
  case 8:
    Build_Rectangle(b, p, Rt, Rt2);
    return;
  case 11:
  case 15:
    if (Present(bo, to)) {
      Node(b, 1, bo / 2, to / 2);
      // The flange is split at the web, since lines can only meet in a node; node 2 joins three
      // lines and therefore is no free end.
      Node(b, 2, 0, to / 2);
      Node(b, 3, -bo / 2, to / 2);
      Node(b, 4, 0, h);
      Line(b, 1, 1, 2, to, 0, Rt2, 0, Rt);
      Points(b, 1, STRESS_POINT_TOP_FLANGE, 1, 0, bo / 2);
      Line(b, 2, 2, 3, to, 0, Rt, 0, Rt2);
      Points(b, 2, STRESS_POINT_TOP_FLANGE, 1, -bo / 2, 0);
      Line(b, 3, 2, 4, tw, Rt, Rt, 0, 0);
      Points(b, 3, STRESS_POINT_WEB, 0, to, h);
    } else {
      Node(b, 1, 0, to / 2);
      Node(b, 2, 0, h);
      Line(b, 1, 1, 2, tw, Rt, Rt, 0, 0);
      Points(b, 1, STRESS_POINT_WEB, 0, to, h);
    }
    return;
  case 14:
    if (Present(bo, to)) {
      Node(b, 1, bo / 2, to / 2);
      Node(b, 2, 0, to / 2);
      Node(b, 3, -bo / 2, h - to / 2);
      Node(b, 4, 0, h - to / 2);
      Line(b, 1, 1, 2, to, 0, Rt2, 0, Rt);
      Points(b, 1, STRESS_POINT_TOP_FLANGE, 1, 0, bo / 2);
      Line(b, 2, 3, 4, to, 0, Rt2, 0, Rt);
      Points(b, 2, STRESS_POINT_BOTTOM_FLANGE, 1, -bo / 2, 0);
      Line(b, 3, 2, 4, tw, 0, Rt, Rt, 0);
      Points(b, 3, STRESS_POINT_WEB, 0, to / 2, h - to / 2);
    } else {
      Node(b, 1, 0, to / 2);
      Node(b, 2, 0, h - to / 2);
      Line(b, 1, 1, 2, tw, 0, Rt, Rt, 0);
      Points(b, 1, STRESS_POINT_WEB, 0, to / 2, h - to / 2);
    }
    return;
  case 16:
    Build_Box(b, p);
    return;
  case 17:
    Build_Trapezoid(b, p);
    return;
  default:
    if (Is_Profile_Of_Family(PROFILE_TYPE_I, p->type)) Build_I_Group(b, p, Rt, Rb, Rt2, Rb2);
    return;
  }
}

// Returns 0 on success, the analysis status or 1 otherwise. Class 2 only refreshes the shared
// descriptor and leaves the record's values as they are. Other classes are cleared, modelled,
// analysed and written back, with closed formulas for round bars and compact flats.
int Calc_Profile_Section_Values(Profile_Record *p, const Plate_Stiffening *plates,
                                const Hole_Row *holes, int32_t mode, int32_t point_count,
                                Section_Stress_Point *points) {
  if (p == nullptr) return 1;
  if (p->profile_class == 2) return Build_Profile_Section_Descriptor(p, 1) == nullptr ? 1 : 0;
  Clear_Section_Values(p);
  Build_Profile_Section_Model(p, plates, holes, mode, point_count, points);
  // Runs even when a closed formula follows, because its status is returned in either case.
  const int status = Calc_DWQB();
  const bool plastic = Plastic_Moduli_Switch != 0;
  // Points beyond the limit were refused by the builder (no model).
  const bool with_points =
      points != nullptr && point_count > 0 && point_count <= BUILT_UP_MAX_POINTS;
  if (p->type == 1 && plates == nullptr && holes == nullptr) {
    const double t = p->t_w, h = p->h;
    const double lo = fmin(h, t), hi = fmax(h, t);
    // A line model suits thin plates only, so flats up to about 5 : 1 are calculated as full
    // rectangles. 50 x 10 mm has a ratio of 5 and just qualifies: A = 500, I_y = 10 * 50^3 / 12 =
    // 104167. The test of lo also prevents a division by zero.
    if (lo > 0.0 && hi / lo < 5.001) {
      p->A = h * t;
      p->z_s = h / 2;
      p->y_s = -t / 2;
      p->I_y = t * h * h * h / 12;
      p->I_z = h * t * t * t / 12;
      if (plastic) {
        p->W_pl_y = h * h * t / 4;
        p->W_pl_z = h * t * t / 4;
      }
      p->I_T = Calc_Rectangle_Torsion_Constants(t, h, nullptr);
      p->I_w = 0.0;
      // With stress points the run goes on, and the values of the model then replace the ones just
      // set.
      if (!with_points) return status;
    }
  }
  if (p->type == 2) {
    // Exact circle values in place of the 32-sided ring: h = 20 gives r = 10, A = 314.16, I_y =
    // 7854 and a plastic modulus of 1333.3.
    const double pi = 3.14159265358979323846, r = p->h / 2;
    p->A = pi * r * r;
    p->z_s = r;
    p->y_s = -r;
    p->I_y = p->I_z = pi * r * r * r * r / 4;
    if (plastic) p->W_pl_y = p->W_pl_z = 4 * r * r * r / 3;
    p->I_T = pi * r * r * r * r / 2;
    p->I_w = 0.0;
    if (!with_points) return status;
  }
  // A failed analysis reports its own status before the area is looked at.
  if (status != 0) return status;
  // Catches a model without material, such as one for a type that has no builder.
  if (DWQB_Model_State.section.values.v[DWQB_V_A] < 0.001) return 1;
  Write_Back_Model_Values(p, mode);
  if (plastic) {
    DWQB_Plastic_Limits limits;
    if (!Calc_DWQB_Plastic_Limits(&limits)) return 1;
    // From cm^3 to mm^3; limit 0 belongs to the y axis and limit 1 to the z axis.
    p->W_pl_y = Small_To_Zero(limits.limit[0].v[DWQB_PL_W] * 1000.0);
    p->W_pl_z = Small_To_Zero(limits.limit[1].v[DWQB_PL_W] * 1000.0);
  }
  // A taking part point on no line (in a hole, outside its plate) fails.
  if (with_points)
    for (int32_t i = 0; i < point_count; i++)
      if (points[i].number >= 0 && points[i].line_id == 0) return 1;
  return 0;
}
