// Outlines of the walls of the thin-walled model: ten pieces per wall that
// bound its share of the section. At a node the joint region is split between
// neighbouring walls by straight lines from the edge corners to the node;
// corners may be rounded by fillets and free ends cut at an angle.
#include "orvantextr/dwqb.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const double Outline_Tol2 = 1e-10; // squared distance tolerance of the corner search
const double Geometry_Tol = 0.001;
const int Side_Right = 5; // right edge: at A's end, at B's start
const int Side_Left = 10; // left edge: at A's start, at B's end

void Set_Piece_Template(DWQB_Outline_Piece *piece) {
  memset(piece, 0, sizeof *piece);
  piece->flags = DWQB_Piece_Empty;
  piece->e1 = -1.0;
  piece->e2 = 1.0;
  piece->c1 = -1.0;
  piece->c2 = -1.0;
}

// A built piece that is only a point (not drawn).
void Write_Point_Piece(DWQB_Outline_Piece *piece, double y, double z, double e, double c) {
  Set_Piece_Template(piece);
  piece->flags = DWQB_Piece_Built | DWQB_Piece_Empty;
  piece->y1 = piece->y2 = y;
  piece->z1 = piece->z2 = z;
  piece->e1 = piece->e2 = e;
  piece->c1 = piece->c2 = c;
}

void Write_Straight_Piece(DWQB_Outline_Piece *piece, double y1, double z1, double y2, double z2,
                          double e1, double e2, double c1, double c2, DWQB_Line *follow) {
  Set_Piece_Template(piece);
  piece->flags = DWQB_Piece_Built;
  piece->y1 = y1;
  piece->z1 = z1;
  piece->y2 = y2;
  piece->z2 = z2;
  piece->e1 = e1;
  piece->e2 = e2;
  piece->c1 = c1;
  piece->c2 = c2;
  piece->follow = follow;
}

// Sagitta of an arc of radius r over a chord, with the given sign; r when
// the chord is longer than the diameter.
double Fillet_Sagitta(double r, double chord, double sign) {
  double root = r * r - chord * chord / 4.0;
  double s = root > 0.0 ? r - std::sqrt(root) : r;
  return sign < 0.0 ? -s : s;
}

// A fillet arc of radius r from (y1, z1) to (y2, z2); it follows no wall.
void Write_Arc_Piece(DWQB_Outline_Piece *piece, double y1, double z1, double y2, double z2,
                     double r, double sign, double e1, double e2, double c1, double c2) {
  Set_Piece_Template(piece);
  piece->flags = DWQB_Piece_Built | DWQB_Piece_Curved;
  piece->y1 = y1;
  piece->z1 = z1;
  piece->y2 = y2;
  piece->z2 = z2;
  piece->e1 = e1;
  piece->e2 = e2;
  piece->c1 = c1;
  piece->c2 = c2;
  double chord = std::hypot(y2 - y1, z2 - z1);
  piece->sagitta = Fillet_Sagitta(r, chord, sign);
  if (std::fabs(piece->sagitta) <= Geometry_Tol * chord) {
    piece->segments = 0;
    return;
  }
  DWQB_Line_Geometry arc;
  Init_DWQB_Line_Geometry(y1, z1, y2, z2, piece->sagitta, 0.0, 0.0, Geometry_Tol, &arc);
  int n = 2 * (int)(6.4549722 * std::fabs(arc.phi));
  piece->segments = n < 20 ? 20 : n;
}

// Intersection of curve a at ca with curve b at cb; the parameters are
// updated only when a crossing is found.
int Intersect_Curves(const DWQB_Line_Geometry *a, double ca, const DWQB_Line_Geometry *b, double cb,
                     double *ea, double *eb) {
  DWQB_Model_State.isect_a = *a;
  DWQB_Model_State.isect_b = *b;
  DWQB_Model_State.isect_ca = ca;
  DWQB_Model_State.isect_cb = cb;
  DWQB_Model_State.isect_tol2 = Outline_Tol2;
  double x = *ea, y = *eb;
  if (!Solve_DWQB_Intersection(&x, &y)) return 0;
  *ea = x;
  *eb = y;
  return 1;
}

void Wall_Point(const DWQB_Line *wall, double e, double c, double *y, double *z) {
  Get_DWQB_Line_Geometry_Point(e, c, &wall->geometry, y, z);
}

// Direction of the wall's centre line at the parameter e, scaled by its length.
void Wall_Direction(const DWQB_Line *wall, double e, double *ty, double *tz) {
  Get_DWQB_Line_Geometry_Tangent(e, 0.0, &wall->geometry, ty, tz);
  double length = wall->geometry.length;
  if (length > 0.0) {
    *ty /= length;
    *tz /= length;
  } else {
    *ty = *tz = 0.0;
  }
}

// Corner of A at the node: A1 is the empty piece at the corner, A2 runs to the node.
void Write_A_Corner(DWQB_Node *node, DWQB_Line *a, DWQB_Outline_Piece *a1, DWQB_Outline_Piece *a2,
                    double e_corner, double e_node, double c) {
  double y, z;
  Wall_Point(a, e_corner, c, &y, &z);
  Write_Point_Piece(a1, y, z, e_corner, c);
  Write_Straight_Piece(a2, y, z, node->y, node->z, e_corner, e_node, c, 0.0, a);
}

// Corner of B at the node: B1 runs from the node, B2 is the empty piece.
void Write_B_Corner(DWQB_Node *node, DWQB_Line *b, DWQB_Outline_Piece *b1, DWQB_Outline_Piece *b2,
                    double e_corner, double e_node, double c) {
  double y, z;
  Wall_Point(b, e_corner, c, &y, &z);
  Write_Straight_Piece(b1, node->y, node->z, y, z, e_node, e_corner, 0.0, c, b);
  Write_Point_Piece(b2, y, z, e_corner, c);
}

// Fillet value of a wall for the corner named by its role and side code.
double Corner_Fillet(const DWQB_Line *wall, bool is_a, int side) {
  if (is_a) return side == Side_Right ? wall->fillet[3] : wall->fillet[0];
  return side == Side_Right ? wall->fillet[1] : wall->fillet[2];
}

// A wall alone at the node: optional tilted cut and fillet at the end face.
void Free_End_Outline(DWQB_Node *node, DWQB_Line *wall, bool is_a, int side, DWQB_Outline_Piece *p1,
                      DWQB_Outline_Piece *p2) {
  double e_node = is_a ? (side == Side_Right ? 1.0 : -1.0) : (side == Side_Right ? -1.0 : 1.0);
  double c = side == Side_Right ? -1.0 : 1.0;
  double e_cut = e_node;
  if (wall->kind != 1) {
    bool at_start = e_node < 0.0;
    double rot = at_start ? wall->rot1 : wall->rot2;
    if (std::fabs(rot) > 1e-6) {
      double angle =
          rot + wall->geometry.alpha + (at_start ? wall->geometry.phi : -wall->geometry.phi);
      if (!_Calc_Line_Node_Rot_Outline(node, angle, wall, c, &e_cut)) {
        printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", wall->id);
        e_cut = e_node;
      }
    }
    double r = Corner_Fillet(wall, is_a, side);
    if (r > 1e-6) {
      double xy, xz;
      Wall_Point(wall, e_cut, c, &xy, &xz);
      // End face from the corner to the node (A) or from the node to the
      // corner (B): its left side then points into the wall.
      DWQB_Line_Geometry face;
      if (is_a)
        Init_DWQB_Line_Geometry(xy, xz, node->y, node->z, 0.0, 0.0, 0.0, Geometry_Tol, &face);
      else
        Init_DWQB_Line_Geometry(node->y, node->z, xy, xz, 0.0, 0.0, 0.0, Geometry_Tol, &face);
      DWQB_Line_Geometry face_copy = face;
      face_copy.R += r;
      DWQB_Line_Geometry wall_copy = wall->geometry;
      wall_copy.R += side == Side_Right ? r : -r;
      double e_face = is_a ? -1.0 : 1.0, e_edge = e_cut;
      if (Intersect_Curves(&face_copy, 0.0, &wall_copy, c, &e_face, &e_edge)) {
        double ky, kz, ty, tz;
        Get_DWQB_Line_Geometry_Point(e_face, 0.0, &face, &ky, &kz);
        Wall_Point(wall, e_edge, c, &ty, &tz);
        if (is_a) {
          Write_Arc_Piece(p1, ty, tz, ky, kz, r, -1.0, e_edge, e_cut, c, c / 2.0);
          Write_Straight_Piece(p2, ky, kz, node->y, node->z, e_cut, e_node, c / 2.0, 0.0, wall);
        } else {
          Write_Straight_Piece(p1, node->y, node->z, ky, kz, e_node, e_cut, 0.0, c / 2.0, wall);
          Write_Arc_Piece(p2, ky, kz, ty, tz, r, -1.0, e_cut, e_edge, c / 2.0, c);
        }
        return;
      }
      if (is_a)
        printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
               wall->id, node->id);
      else
        printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
               node->id, wall->id);
    }
  }
  if (is_a)
    Write_A_Corner(node, wall, p1, p2, e_cut, e_node, c);
  else
    Write_B_Corner(node, wall, p1, p2, e_cut, e_node, c);
}

// Link of a wall around the node: next (counter-clockwise) or previous.
// Returns 0 when the wall does not touch the node.
int Node_Link(DWQB_Line *wall, DWQB_Node *node, bool next, DWQB_Line **link) {
  if (wall->start == node) {
    *link = next ? wall->start_next : wall->start_prev;
    return 1;
  }
  if (wall->end == node) {
    *link = next ? wall->end_next : wall->end_prev;
    return 1;
  }
  return 0;
}

// Neighbour of L around the node, passing over walls of kind 1; null when
// there is none. Sets *fault when a wall on the way does not touch the node.
DWQB_Line *Find_Neighbour(DWQB_Line *line, DWQB_Node *node, bool next, bool *fault) {
  *fault = false;
  if (line->kind == 1) return nullptr;
  DWQB_Line *m = nullptr;
  Node_Link(line, node, next, &m);
  // The ring around a node holds at most every wall once.
  int guard = 0;
  for (DWQB_Line *w = DWQB_Model_State.first_line; w; w = w->next) guard++;
  while (m && m != line && m->kind == 1 && guard-- > 0) {
    DWQB_Line *further = nullptr;
    if (!Node_Link(m, node, next, &further)) {
      *fault = true;
      return nullptr;
    }
    m = further;
  }
  if (!m || m == line || m->kind == 1) return nullptr;
  if (m->start != node && m->end != node) {
    *fault = true;
    return nullptr;
  }
  return m;
}

bool Piece_Built(const DWQB_Outline_Piece *piece) {
  return (piece->flags & DWQB_Piece_Built) != 0;
}

// Flank along one edge, between the end of the fillet piece before it and
// the start of the fillet piece after it.
void Write_Flank(DWQB_Line *line, const DWQB_Outline_Piece *before, const DWQB_Outline_Piece *after,
                 DWQB_Outline_Piece *flank) {
  Set_Piece_Template(flank);
  flank->flags = DWQB_Piece_Built;
  flank->follow = line;
  flank->y1 = before->y2;
  flank->z1 = before->z2;
  flank->e1 = before->e2;
  flank->c1 = before->c2;
  flank->y2 = after->y1;
  flank->z2 = after->z1;
  flank->e2 = after->e1;
  flank->c2 = after->c1;
  if (line->geometry.segments > 0) {
    flank->flags |= DWQB_Piece_Curved;
    flank->segments = line->geometry.segments;
  }
}

bool Has_Other_Walls(const DWQB_Line *line, bool at_start) {
  const DWQB_Line *n = at_start ? line->start_next : line->end_next;
  const DWQB_Line *p = at_start ? line->start_prev : line->end_prev;
  return (n && n != line) || (p && p != line);
}

} // namespace

int _Calc_Line_Node_Rot_Outline(DWQB_Node *node, double angle, DWQB_Line *wall, double c,
                                double *e) {
  double length = wall->geometry.length;
  DWQB_Line_Geometry cut;
  Init_DWQB_Line_Geometry(node->y, node->z, node->y - length * std::sin(angle),
                          node->z + length * std::cos(angle), 0.0, 0.0, 0.0, Geometry_Tol, &cut);
  double e_cut = 0.0, e_wall = *e;
  if (Intersect_Curves(&cut, 0.0, &wall->geometry, c, &e_cut, &e_wall)) {
    *e = e_wall;
    return 1;
  }
  printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, "
         "Linie %d\n",
         node->id, angle, wall->id);
  return 0;
}

void _Line_Outline(DWQB_Node *node, DWQB_Line *a, int side_a, DWQB_Outline_Piece *a1,
                   DWQB_Outline_Piece *a2, DWQB_Line *b, int side_b, DWQB_Outline_Piece *b1,
                   DWQB_Outline_Piece *b2) {
  if (!node || (!a && !b)) return;
  if (!a || !b) {
    if (a)
      Free_End_Outline(node, a, true, side_a, a1, a2);
    else
      Free_End_Outline(node, b, false, side_b, b1, b2);
    return;
  }

  double e_a = side_a == Side_Right ? 1.0 : -1.0;
  double c_a = side_a == Side_Right ? -1.0 : 1.0;
  double e_b = side_b == Side_Right ? -1.0 : 1.0;
  double c_b = side_b == Side_Right ? -1.0 : 1.0;
  double ea_corner = e_a, eb_corner = e_b;

  if (a->kind == 1 || b->kind == 1) {
    Write_A_Corner(node, a, a1, a2, e_a, e_a, c_a);
    Write_B_Corner(node, b, b1, b2, e_b, e_b, c_b);
    return;
  }

  // A followed towards the node, B leaving it.
  double tay, taz, tby, tbz;
  Wall_Direction(a, e_a, &tay, &taz);
  if (e_a < 0.0) tay = -tay, taz = -taz;
  Wall_Direction(b, e_b, &tby, &tbz);
  if (e_b > 0.0) tby = -tby, tbz = -tbz;
  double cross = tay * tbz - taz * tby;

  bool parallel = std::fabs(cross) <= 0.01;
  if (!parallel &&
      !Intersect_Curves(&a->geometry, c_a, &b->geometry, c_b, &ea_corner, &eb_corner)) {
    printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", node->id,
           a->id, b->id);
    ea_corner = e_a;
    eb_corner = e_b;
    parallel = true;
  }
  if (parallel) {
    // Walls that continue through the node end on the perpendicular to
    // their mean direction; walls that fold back keep square ends.
    double sy = tay + tby, sz = taz + tbz;
    if (std::fabs(sy) + std::fabs(sz) > 1e-6) {
      double angle = std::atan2(sz, sy);
      _Calc_Line_Node_Rot_Outline(node, angle, a, c_a, &ea_corner);
      _Calc_Line_Node_Rot_Outline(node, angle, b, c_b, &eb_corner);
    }
    Write_A_Corner(node, a, a1, a2, ea_corner, e_a, c_a);
    Write_B_Corner(node, b, b1, b2, eb_corner, e_b, c_b);
    return;
  }

  double r_a = Corner_Fillet(a, true, side_a);
  double r_b = Corner_Fillet(b, false, side_b);
  double r = r_a;
  if (std::fabs(r_a - r_b) > 1e-6) {
    printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", a->id, b->id, r_a, r_b);
    r = (r_a + r_b) / 2.0;
  }
  if (r > 1e-6) {
    // Both edges moved by r into the angle they enclose meet at the centre.
    double sigma = cross > 0.0 ? 1.0 : -1.0;
    DWQB_Line_Geometry ga = a->geometry, gb = b->geometry;
    ga.R += (side_a == Side_Right ? sigma : -sigma) * r;
    gb.R += (side_b == Side_Right ? sigma : -sigma) * r;
    double ea_t = ea_corner, eb_t = eb_corner;
    if (Intersect_Curves(&ga, c_a, &gb, c_b, &ea_t, &eb_t)) {
      double tay_p, taz_p, tby_p, tbz_p;
      Wall_Point(a, ea_t, c_a, &tay_p, &taz_p);
      Wall_Point(b, eb_t, c_b, &tby_p, &tbz_p);
      double sign = cross > 0.0 ? -1.0 : 1.0;
      double chord = std::hypot(tby_p - tay_p, tbz_p - taz_p);
      DWQB_Line_Geometry arc;
      Init_DWQB_Line_Geometry(tay_p, taz_p, tby_p, tbz_p, Fillet_Sagitta(r, chord, sign), 0.0, 0.0,
                              Geometry_Tol, &arc);
      double fy, fz;
      Get_DWQB_Line_Geometry_Point(0.0, 0.0, &arc, &fy, &fz);
      Write_Arc_Piece(a1, tay_p, taz_p, fy, fz, r, sign, ea_t, ea_corner, c_a, c_a / 2.0);
      Write_Straight_Piece(a2, fy, fz, node->y, node->z, ea_corner, e_a, c_a / 2.0, 0.0, a);
      Write_Straight_Piece(b1, node->y, node->z, fy, fz, e_b, eb_corner, 0.0, c_b / 2.0, b);
      Write_Arc_Piece(b2, fy, fz, tby_p, tbz_p, r, sign, eb_corner, eb_t, c_b / 2.0, c_b);
      return;
    }
    printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und "
           "%d\n",
           node->id, a->id, b->id);
  }
  // Sharp corner: both walls end at the crossing of their edges.
  double xy, xz;
  Wall_Point(a, ea_corner, c_a, &xy, &xz);
  Write_Point_Piece(a1, xy, xz, ea_corner, c_a);
  Write_Straight_Piece(a2, xy, xz, node->y, node->z, ea_corner, e_a, c_a, 0.0, a);
  Write_Straight_Piece(b1, node->y, node->z, xy, xz, e_b, eb_corner, 0.0, c_b, b);
  Write_Point_Piece(b2, xy, xz, eb_corner, c_b);
}

void Join_DWQB_End_Cap(DWQB_Outline_Piece *a, DWQB_Outline_Piece *b, double far_y, double far_z) {
  double dy = b->y1 - far_y, dz = b->z1 - far_z;
  double d = std::hypot(dy, dz);
  if (d > 0.0) {
    dy /= d;
    dz /= d;
  } else {
    dy = 1.0;
    dz = 0.0;
  }
  if ((b->z1 - a->z1) * dy - (b->y1 - a->y1) * dz < -1e-7) {
    b->y1 = a->y2 = a->y1;
    b->z1 = a->z2 = a->z1;
  } else if ((b->z2 - b->z1) * dy - (b->y2 - b->y1) * dz < -1e-7) {
    b->y1 = a->y2 = b->y2;
    b->z1 = a->z2 = b->z2;
  }
}

// Joint of L's edge at the node with its neighbour M around the node: with
// the previous wall M comes first (M is A, L is B with pieces p1 from the
// node and p2 the fillet half); with the next wall L is A (p1 the fillet
// half, p2 to the node). M's pieces follow from the end of M at the node.
static void Outline_Joint(DWQB_Line *line, DWQB_Node *node, bool next, int side,
                          DWQB_Outline_Piece *p1, DWQB_Outline_Piece *p2) {
  bool fault = false;
  DWQB_Line *m = Find_Neighbour(line, node, next, &fault);
  if (fault) {
    printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
    return;
  }
  if (next) {
    if (!m)
      _Line_Outline(node, line, side, p1, p2, nullptr, 0, nullptr, nullptr);
    else if (m->start == node)
      _Line_Outline(node, line, side, p1, p2, m, Side_Right, &m->outline[0], &m->outline[1]);
    else
      _Line_Outline(node, line, side, p1, p2, m, Side_Left, &m->outline[5], &m->outline[6]);
  } else {
    if (!m)
      _Line_Outline(node, nullptr, 0, nullptr, nullptr, line, side, p1, p2);
    else if (m->end == node)
      _Line_Outline(node, m, Side_Right, &m->outline[3], &m->outline[4], line, side, p1, p2);
    else
      _Line_Outline(node, m, Side_Left, &m->outline[8], &m->outline[9], line, side, p1, p2);
  }
}

void _Set_Line_Outlines(void) {
  DWQB_Line *first = DWQB_Model_State.first_line;
  for (DWQB_Line *line = first; line; line = line->next)
    for (int i = 0; i < DWQB_Outline_Pieces; i++) line->outline[i].flags = DWQB_Piece_Empty;

  for (DWQB_Line *line = first; line; line = line->next) {
    DWQB_Node *start = line->start, *end = line->end;
    if (!start || !end) continue;
    DWQB_Outline_Piece *p = line->outline;

    // Start node, right edge: the previous wall closes the angle before L.
    if (!Piece_Built(&p[0])) Outline_Joint(line, start, false, Side_Right, &p[0], &p[1]);
    // End node, right edge: the next wall follows L.
    if (!Piece_Built(&p[4])) Outline_Joint(line, end, true, Side_Right, &p[3], &p[4]);
    if (!Piece_Built(&p[2])) {
      if (Piece_Built(&p[0]) && Piece_Built(&p[1]) && Piece_Built(&p[3]) && Piece_Built(&p[4]))
        Write_Flank(line, &p[1], &p[3], &p[2]);
      else
        printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
    }
    // End node, left edge: the previous wall closes the angle before L.
    if (!Piece_Built(&p[5])) Outline_Joint(line, end, false, Side_Left, &p[5], &p[6]);
    // Start node, left edge: the next wall follows L.
    if (!Piece_Built(&p[9])) Outline_Joint(line, start, true, Side_Left, &p[8], &p[9]);
    if (!Piece_Built(&p[7])) {
      if (Piece_Built(&p[5]) && Piece_Built(&p[6]) && Piece_Built(&p[8]) && Piece_Built(&p[9]))
        Write_Flank(line, &p[6], &p[8], &p[7]);
      else
        printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
    }
  }

  for (DWQB_Line *line = first; line; line = line->next) {
    bool joined_start = Has_Other_Walls(line, true), joined_end = Has_Other_Walls(line, false);
    for (int i = 0; i < DWQB_Outline_Pieces; i++) {
      DWQB_Outline_Piece *piece = &line->outline[i];
      piece->flags |= i;
      if (((i == 0 || i == 9) && joined_start) || ((i == 4 || i == 5) && joined_end))
        piece->flags |= DWQB_Piece_Joined;
    }
  }

  for (DWQB_Line *line = first; line; line = line->next) {
    DWQB_Outline_Piece *p = line->outline;
    if (Piece_Built(&p[9]) && Piece_Built(&p[0]) && line->end)
      Join_DWQB_End_Cap(&p[9], &p[0], line->end->y, line->end->z);
    if (Piece_Built(&p[4]) && Piece_Built(&p[5]) && line->start)
      Join_DWQB_End_Cap(&p[4], &p[5], line->start->y, line->start->z);
  }
}
