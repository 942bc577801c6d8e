// Plates of the line model divided at stiffeners and interrupted at holes,
// the stiffener shapes standing on them, and the stress points they carry.
#include "stahl_ec3/profile/profile_model_plates.h"

#include <cmath>

#include "orvantextr/dwqb.h"
#include "stahl_ec3/profile/profile_model.h"

namespace {

// Node of the model in mm, or (0, 0) when the id is unknown.
void Model_Node_Position(int32_t id, double *y, double *z) {
  *y = *z = 0.0;
  for (const DWQB_Node *node = DWQB_Model_State.first_node; node; node = node->next) {
    if (node->id == id) {
      *y = node->y * 10.0;
      *z = node->z * 10.0;
    }
  }
}

// Takes mm and stores a tenth of them, the inverse of Model_Node_Position. Two calls in a row give
// consecutive ids, which the trough shapes rely on when they address their first foot as attach -
// 1.
int32_t New_Node(int32_t *next_node, double y, double z) {
  const int32_t id = (*next_node)++;
  Add_DWQB_Node(id, y * 0.1, z * 0.1);
  return id;
}

// Sets thickness and roots; v[2] to v[4] go into the line as the caller left them.
void New_Line(DWQB_Line_Properties *props, int32_t *next_line, int32_t start, int32_t end, double t,
              double sa, double sb, double ea, double eb) {
  props->v[0] = props->v[1] = t;
  props->v[5] = sa, props->v[6] = sb, props->v[7] = ea, props->v[8] = eb;
  Add_Profile_Model_Line((*next_line)++, start, end, props);
}

void Clear_Thickness_And_Roots(DWQB_Line_Properties *props) {
  props->v[0] = props->v[1] = 0.0;
  for (int i = 5; i < 9; i++) props->v[i] = 0.0;
}

bool Is_Trough(int32_t type) {
  return type == PROFILE_TYPE_C || type == PROFILE_TYPE_U || type == PROFILE_TYPE_TRAPEZOID;
}

// Half width w of a trough on a plate of thickness s, and the run a of a
// trapezoid's inclined webs (0 for channels).
void Trough_Geometry(const Profile_Record *st, double s, double *w, double *a) {
  *w = *a = 0.0;
  // A channel standing on its flanges has them h - t_fo apart between mid-lines: h = 200 and t_fo
  // = 10 give w = 95, with a = 0.
  if (st->type == PROFILE_TYPE_TRAPEZOID)
    Calc_Inclined_Web_Geometry(st, nullptr, nullptr, s, a, w);
  else
    *w = (st->h - st->t_fo) / 2;
}

// Moves y by a towards the middle y0.
double Towards(double y, double y0, double a) {
  return y > y0 ? y - a : (y < y0 ? y + a : y);
}

// State of one walk along a plate: from and from_position are the node and coordinate where the
// next segment begins, and first holds until a segment has been added.
struct Walk {
  Section_Model_Build *build;
  const Section_Model_Plate *plate;
  DWQB_Line_Properties props;
  int32_t from;
  double from_position;
  bool first;
};

void Position(const Section_Model_Plate *pl, double c, double *y, double *z) {
  if (pl->along_y) {
    *y = c;
    *z = pl->across;
  } else {
    *y = pl->across + pl->slope * c;
    *z = c;
  }
}

int32_t Plate_Node(Walk *w, double c) {
  double y, z;
  Position(w->plate, c, &y, &z);
  return New_Node(&w->build->next_node, y, z);
}

// Segment line from the current node to the node at position c; the first
// carries the plate's start roots, the last its end roots.
void Segment(Walk *w, int32_t to, double c, bool last) {
  const Section_Model_Plate *pl = w->plate;
  // Read before New_Line advances the counter, because the stress points need the id of the line
  // being added.
  const int32_t id = w->build->next_line;
  New_Line(&w->props, &w->build->next_line, w->from, to, pl->t, w->first ? pl->roots[0] : 0.0,
           w->first ? pl->roots[1] : 0.0, last ? pl->roots[2] : 0.0, last ? pl->roots[3] : 0.0);
  Assign_Section_Stress_Points(w->build, id, pl->point_flag, pl->along_y, w->from_position, c);
  w->from = to;
  w->from_position = c;
  w->first = false;
}

} // namespace

// Lays segments from start_node to end_node, each beginning where the last one ended, so holes and
// stiffeners must be listed in walking order. Field i takes hole i and then stiffener i; n
// stiffeners make n + 1 fields, and the hole arrays need n + 1 entries.
void Walk_Section_Model_Plate(Section_Model_Build *build, const Section_Model_Plate *pl) {
  if (build == nullptr || pl == nullptr) return;
  Walk w = {build, pl, {{0, 0, 0, 0, 0, 0, 0, 0, 0}}, pl->start_node, pl->range_start, true};
  const double sign = pl->end >= pl->start ? 1.0 : -1.0;
  const int32_t n = pl->stiffening ? pl->stiffening->count : 0;
  double p = pl->stiffener_origin;
  for (int32_t i = 0; i <= n; i++) {
    if (pl->holes && pl->holes->widths[i] > 0.001) {
      const double c = pl->hole_origin + sign * pl->holes->positions[i];
      const double half = sign * pl->holes->widths[i] / 2;
      Segment(&w, Plate_Node(&w, c - half), c - half, false);
      // No line joins the two edges of the hole; moving the start to the far edge leaves the gap.
      w.from = Plate_Node(&w, c + half);
      w.from_position = c + half;
    }
    if (i == n || !pl->divide) continue;
    const Profile_Record *st = &pl->stiffening->stiffener;
    p += sign * pl->stiffening->spacings[i];
    // The two feet get consecutive nodes, and the segment between them closes the cell under the
    // trough. Afterwards from is the second foot and from - 1 the first, as
    // Add_Stiffener_To_Section_Model expects.
    if (Is_Trough(st->type)) {
      double half = 0.0, run = 0.0;
      Trough_Geometry(st, pl->t, &half, &run);
      Segment(&w, Plate_Node(&w, p - sign * half), p - sign * half, false);
      Segment(&w, Plate_Node(&w, p + sign * half), p + sign * half, false);
    } else {
      Segment(&w, Plate_Node(&w, p), p, false);
    }
    double y0, z0;
    Position(pl, p, &y0, &z0);
    // The start node does not change here, so two stiffeners at one position hang on the same
    // plate nodes and the next segment goes on from there. The call clears thickness and roots in
    // props, which the next segment sets again.
    for (int k = 0; k < pl->direction_count; k++)
      Add_Stiffener_To_Section_Model(&w.props, st, &build->next_node, pl->t, &build->next_line,
                                     w.from, y0, z0, pl->directions[k], pl->along_y);
  }
  // Runs for a plain plate too, where it is the one line and carries all four roots.
  Segment(&w, pl->end_node, pl->range_end, true);
}

void Assign_Section_Stress_Points(Section_Model_Build *build, int32_t line_id, int32_t flag,
                                  int along_y, double start, double end) {
  if (build == nullptr || build->points == nullptr || flag == 0) return;
  for (int32_t i = 0; i < build->point_count; i++) {
    Section_Stress_Point *point = &build->points[i];
    if (point->number < 0 || (point->plate_flags & flag) == 0) continue;
    const double c = along_y ? point->y : point->z;
    // The product is positive between the ends whichever way the segment runs: 0 to 100 and 100 to
    // 0 both give 2500 for c = 50, while c = 120 gives -2400. The small negative limit admits
    // points on an end despite rounding; at a node shared by two segments the later one wins.
    if ((end - c) * (c - start) > -0.001) point->line_id = line_id;
  }
}

void Assign_Ring_Stress_Points(Section_Model_Build *build, const double *y, const double *z) {
  if (build == nullptr || build->points == nullptr) return;
  for (int32_t i = 0; i < build->point_count; i++) {
    Section_Stress_Point *point = &build->points[i];
    if (point->number < 0 || (point->plate_flags & STRESS_POINT_WEB) == 0) continue;
    for (int k = 0; k < 32; k++) {
      const int e = k == 31 ? 0 : k + 1;
      if ((y[e] - point->y) * (point->y - y[k]) > -0.001 &&
          (z[e] - point->z) * (point->z - z[k]) > -0.001) {
        point->line_id = k + 1;
        break;
      }
    }
  }
}

void Add_Stiffener_To_Section_Model(DWQB_Line_Properties *props, const Profile_Record *st,
                                    int32_t *next_node, double s, int32_t *next_line,
                                    int32_t attach, double y0, double z0, double d,
                                    int32_t orientation) {
  if (props == nullptr || st == nullptr || next_node == nullptr || next_line == nullptr) return;
  if (*next_node < 0 || *next_line < 0 || attach < 0) return;
  Clear_Thickness_And_Roots(props);
  const double h = st->h, tw = st->t_w, b = st->b_fo, tf = st->t_fo;
  // A welded stiffener takes the leg length of its fillet weld in place of the radius: a throat of
  // 5 gives 7.07.
  const double r1 = st->rolled ? st->r_o : st->a_o * sqrt(2.0);
  const double r2 = st->rolled ? st->r_u : st->a_u * sqrt(2.0);
  const double r3 = st->rolled ? st->r_2o : 0.0;
  const double k = -d;
  const bool along_z = orientation == 0;
  // Outstand of the stiffener's far plate from the carrying plate's mid-line.
  const double far = s / 2 + h - tf / 2;
  switch (st->type) {
  case PROFILE_TYPE_FLAT: {
    const int32_t n = along_z ? New_Node(next_node, y0 + k * (s / 2 + h), z0)
                              : New_Node(next_node, y0, z0 + d * (s / 2 + h));
    New_Line(props, next_line, attach, n, tw, 0, 0, 0, 0);
    break;
  }
  case PROFILE_TYPE_ANGLE: {
    double cy = y0, cz = z0 + d * far, ey = y0 + d * (b - tw / 2), ez = cz;
    if (along_z) {
      cy = y0 + k * far, cz = z0;
      ey = cy, ez = z0 + b - tw / 2;
    }
    const int32_t c = New_Node(next_node, cy, cz);
    const int32_t e = New_Node(next_node, ey, ez);
    // Of the four arrangements this is the one that turns the other way at the corner, from a web
    // towards +y to a leg towards +z, so its roots change to side A.
    const bool side_a = along_z && d <= 0;
    New_Line(props, next_line, attach, c, tw, 0, 0, side_a ? r1 : 0, side_a ? 0 : r1);
    New_Line(props, next_line, c, e, tf, side_a ? r1 : 0, side_a ? 0 : r1, side_a ? r3 : 0,
             side_a ? 0 : r3);
    break;
  }
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_U: {
    // The web's offset takes half the flange thickness.
    const double w = (h - tf) / 2, off = s / 2 + b - tf / 2;
    double d2y, d2z, d1y, d1z;
    if (along_z) {
      d2y = d1y = y0 + k * off;
      d2z = z0 + w, d1z = z0 - w;
    } else {
      double unused;
      Model_Node_Position(attach, &d2y, &unused);
      Model_Node_Position(attach - 1, &d1y, &unused);
      d2z = d1z = z0 + d * off;
    }
    const int32_t d2 = New_Node(next_node, d2y, d2z);
    const int32_t d1 = New_Node(next_node, d1y, d1z);
    const bool side_b = (along_z && d <= 0) || (!along_z && d > 0);
    // The path attach, d2, d1, attach - 1 turns the same way at both corners, so one side serves
    // for both; the feet on the plate carry no roots.
    const double ra = side_b ? 0 : r1, rb = side_b ? r1 : 0;
    New_Line(props, next_line, attach, d2, tf, 0, 0, ra, rb);
    New_Line(props, next_line, d2, d1, tw, ra, rb, ra, rb);
    New_Line(props, next_line, d1, attach - 1, tf, ra, rb, 0, 0);
    break;
  }
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_HALF_I: {
    // Multiplying the tips by d turns the T rather than mirroring it, so the fixed root sides
    // below fit both directions.
    double cy = y0, cz = z0 + d * far, e1y = y0 - d * b / 2, e1z = cz, e2y = y0 + d * b / 2,
           e2z = cz;
    if (along_z) {
      cy = e1y = e2y = y0 + k * far, cz = z0;
      e1z = z0 - d * b / 2, e2z = z0 + d * b / 2;
    }
    const int32_t c = New_Node(next_node, cy, cz);
    const int32_t e1 = New_Node(next_node, e1y, e1z);
    const int32_t e2 = New_Node(next_node, e2y, e2z);
    New_Line(props, next_line, attach, c, tw, 0, 0, r1, r1);
    New_Line(props, next_line, e1, c, tf, 0, r3, 0, r1);
    New_Line(props, next_line, e2, c, tf, r3, 0, r1, 0);
    break;
  }
  case PROFILE_TYPE_TRAPEZOID: {
    double w = 0.0, a = 0.0;
    Trough_Geometry(st, s, &w, &a);
    double f2y, f2z, f1y, f1z;
    if (along_z) {
      f2y = f1y = y0 + k * far;
      f2z = z0 + w - a, f1z = z0 - w + a;
    } else {
      double unused;
      Model_Node_Position(attach, &f2y, &unused);
      Model_Node_Position(attach - 1, &f1y, &unused);
      f2y = Towards(f2y, y0, a), f1y = Towards(f1y, y0, a);
      f2z = f1z = z0 + d * far;
    }
    const int32_t f2 = New_Node(next_node, f2y, f2z);
    const int32_t f1 = New_Node(next_node, f1y, f1z);
    New_Line(props, next_line, attach, f2, tw, 0, 0, 0, 0);
    New_Line(props, next_line, f2, f1, tf, along_z ? r2 : 0, 0, 0, 0);
    New_Line(props, next_line, f1, attach - 1, tw, 0, 0, 0, 0);
    break;
  }
  // Other types add nothing, although the plate has already been divided at their position.
  default:
    break;
  }
  Clear_Thickness_And_Roots(props);
}
