// Triangle mesh of the outlines of the thin-walled model's walls: every wall
// is meshed as strips of stations (right edge, middle, left edge) from its
// start face over its fillets and flanks to its end face, and every mesh node
// is a stress point of the model.
#include "orvantextr/dwqbtri.h"

#include <cstring>

#include "zeklib/zekalloc.h"

namespace {

// Builds the mesh wall by wall: Calc_DWQB_OUTLINE_TRIANGULATION fills the shared Tri_Systems, then
// passes each wall of the model's table to Mesh_Wall, which cuts it into at most three strips.
// Triangulate_DWQB_Strip places the stations of a strip, and Add_Step_Triangles joins each station
// to the one before. Store_Tri_Node reads Tri_Systems for every node, so the systems must be set
// before meshing starts. Nodes and triangles sit in two growing arrays and are linked by index,
// because growth may move the arrays. Failures travel up as -1, 0 or false until the top call
// frees the whole mesh.
const int32_t Tri_Growth = 20;

// Reference systems of the stress points of the nodes.
struct Tri_Reference_Systems {
  int32_t force_system;
  double e, f;
  int32_t axis_system;
  double phi;
  int32_t torsion_system;
  double h, l;
};

// One set shared by all meshes: a node added later to an older mesh takes the systems of the
// latest calculation, not those its mesh was built with.
Tri_Reference_Systems Tri_Systems = {1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0};

// With order 1 the triangles are stored unrefined, and with flags 0 the walls of kind 1 are left
// out.
const DWQB_Tri_Options Tri_Default_Options = {10, 20, 1, 10, 1, 0};

// Stores the stress point at (y, z) of the line as the next node.
int Store_Tri_Node(DWQB_Outline_Triangulation *tri, int32_t line_index, int32_t line_id, double y,
                   double z) {
  if (tri == nullptr) return -1;
  // Capacity starts at 0, so the first node already allocates; after that the array grows by 20
  // whenever it is full, for example from 20 to 40 at the 21st node.
  if (tri->node_count >= tri->node_capacity) {
    int32_t capacity = tri->node_capacity + Tri_Growth;
    void *grown = Zek_Realloc(__FILE__, __LINE__, "tri nodes", tri->nodes,
                              (size_t)capacity * sizeof(DWQB_Tri_Node));
    // Checked before tri->nodes is replaced, so after a failure the mesh still holds its old array
    // and capacity and can be freed normally.
    if (grown == nullptr) return -1;
    tri->nodes = static_cast<DWQB_Tri_Node *>(grown);
    tri->node_capacity = capacity;
  }
  const Tri_Reference_Systems &r = Tri_Systems;
  DWQB_Stress_Point p;
  // On failure node_count has not changed yet, so no half-filled node becomes part of the mesh.
  if (Calc_DWQB_Stress_Point(line_id, y, z, 0, r.force_system, r.e, r.f, r.axis_system, r.phi,
                             r.torsion_system, r.h, r.l, &p) == 0)
    return -1;
  DWQB_Tri_Node *node = &tri->nodes[tri->node_count];
  memset(node, 0, sizeof(*node));
  node->number = tri->node_count;
  node->line_index = line_index;
  node->line_id = line_id;
  // The position is the one reported by the stress point, not the y and z passed in.
  node->y = p.y;
  node->z = p.z;
  node->omega = p.omega;
  node->s = p.s;
  node->o = p.o;
  node->c_N = p.c_N;
  node->c_My = p.c_My;
  node->c_Mz = p.c_Mz;
  node->c_Vy = p.c_Vy;
  node->c_Vz = p.c_Vz;
  node->c_T = p.c_T;
  node->c_B = p.c_B;
  node->c_Tw = p.c_Tw;
  // Returns the index before counting up, so the result equals node->number.
  return tri->node_count++;
}

// Also catches -1, the mark for a missing node.
bool Valid_Node(const DWQB_Outline_Triangulation *tri, int32_t n) {
  return n >= 0 && n < tri->node_count;
}

// Node at e of the piece when the piece is present, else -1 without failing.
bool Node_Of_Piece(DWQB_Outline_Triangulation *tri, int32_t line_index, int32_t line_id,
                   const DWQB_Outline_Piece *piece, double e, int32_t *node) {
  *node = -1;
  if (!Is_DWQB_Piece_Present(piece)) return true;
  *node = Add_DWQB_Tri_Node_At_Piece(tri, line_index, line_id, piece, e);
  return *node >= 0;
}

// The middle node of a station at the mean local position of its edges.
bool Make_Middle(DWQB_Outline_Triangulation *tri, int32_t line_index, int32_t line_id,
                 const DWQB_Line *line, int32_t *station) {
  // A middle node that already exists is kept, which lets neighbouring strips share it.
  if (station[1] >= 0) return true;
  if (!Valid_Node(tri, station[0]) || !Valid_Node(tri, station[2])) return false;
  const DWQB_Tri_Node &r = tri->nodes[station[0]];
  const DWQB_Tri_Node &l = tri->nodes[station[2]];
  // The means are worked out before the call starts, so r and l are no longer needed when the new
  // node makes the array move. Edges at (s, o) = (10, 3) and (12, -3) give a middle at (11, 0).
  station[1] = Add_DWQB_Tri_Node_At_Position(tri, line_index, line_id, line, (r.s + l.s) / 2.0,
                                             (r.o + l.o) / 2.0);
  return station[1] >= 0;
}

// Steps of a strip: a curved piece with at least two segments gives its
// segment count (at most largest, at least stations).
int32_t Strip_Steps(const DWQB_Outline_Piece *piece, int32_t stations, int32_t largest) {
  if (piece != nullptr && (piece->flags & DWQB_Piece_Curved) != 0 && piece->segments >= 2) {
    // The lower limit is applied last and wins over largest. With stations 10 and largest 20, 16
    // segments give 16 steps, 30 give 20 and 4 give 10.
    int32_t n = piece->segments < largest ? piece->segments : largest;
    return n < stations ? stations : n;
  }
  // A straight or absent piece takes the station count, but at least one step, so that start and
  // end still get joined.
  return stations > 1 ? stations : 1;
}

// The four triangles (or fewer where an edge node did not move) between the
// previous station and the new one.
bool Add_Step_Triangles(DWQB_Outline_Triangulation *tri, int32_t line_index, int32_t line_id,
                        const int32_t *prev, const int32_t *next, bool odd, int32_t order) {
  // Odd steps fan out from the previous middle M0, even steps from the new middle M, so the
  // diagonals change direction from step to step. Both lists run through their corners in the same
  // rotational sense; keep that when changing the order.
  int32_t R0 = prev[0], M0 = prev[1], L0 = prev[2];
  int32_t R = next[0], M = next[1], L = next[2];
  int32_t list[4][3];
  int n = 0;
  auto add = [&](int32_t a, int32_t b, int32_t c) {
    list[n][0] = a;
    list[n][1] = b;
    list[n][2] = c;
    n++;
  };
  if (odd) {
    // Equal numbers mean that this side stands still, and the triangle would then have the same
    // node twice. If both sides stand still, two triangles remain.
    if (R != R0) add(R0, R, M0);
    add(R, M, M0);
    add(M, L, M0);
    if (L != L0) add(L, L0, M0);
  } else {
    add(R0, M, M0);
    if (R != R0) add(R0, R, M);
    if (L != L0) add(M, L, L0);
    add(L0, M0, M);
  }
  for (int k = 0; k < n; k++)
    if (Add_DWQB_Tri_Refined_Triangle(tri, line_index, line_id, list[k][0], list[k][1], list[k][2],
                                      order) == 0)
      return false;
  return true;
}

bool Mesh_Wall(DWQB_Outline_Triangulation *tri, int32_t line_index, const DWQB_Line *line,
               const DWQB_Tri_Options &options) {
  int32_t id = line->id;
  // The ten pieces run round the wall in order: 0 from the middle of the start face to its right
  // edge, 1 to 3 along the right side, 4 and 5 across the end face, 6 to 8 back along the left
  // side, and 9 to the middle of the start face. This is why e has opposite signs on the two sides
  // below.
  const DWQB_Outline_Piece *P = line->outline;
  auto present = [P](int k) { return Is_DWQB_Piece_Present(&P[k]); };
  // An absent piece becomes null, which Triangulate_DWQB_Strip treats as a side that does not
  // move.
  auto piece = [P, &present](int k) -> const DWQB_Outline_Piece * {
    return present(k) ? &P[k] : nullptr;
  };

  // Start face.
  int32_t current[3] = {-1, -1, -1};
  if (present(0)) {
    if (!Node_Of_Piece(tri, line_index, id, &P[0], 1.0, &current[0])) return false;
    if (!Node_Of_Piece(tri, line_index, id, &P[0], -1.0, &current[1])) return false;
  }
  if (present(9)) {
    if (!Node_Of_Piece(tri, line_index, id, &P[9], -1.0, &current[2])) return false;
    // The middle is taken from the left half only if the right half gave none. Without either half
    // all three stay -1, and the first strip makes its own start nodes.
    if (current[1] < 0 && !Node_Of_Piece(tri, line_index, id, &P[9], 1.0, &current[1]))
      return false;
  }

  // First fillet strip.
  if (present(1) || present(8)) {
    int32_t end[3] = {-1, -1, -1};
    if (!Node_Of_Piece(tri, line_index, id, &P[1], 1.0, &end[0])) return false;
    if (!Node_Of_Piece(tri, line_index, id, &P[8], -1.0, &end[2])) return false;
    if (Triangulate_DWQB_Strip(tri, line_index, id, current, end, piece(1), piece(8),
                               options.fillet_stations, options.fillet_max, options.order) == 0)
      return false;
    // The strip has filled in the missing nodes of end, so the next strip starts from the same
    // nodes and the two join without duplicates.
    memcpy(current, end, sizeof(current));
  }

  // End face.
  int32_t wall_end[3] = {-1, -1, -1};
  // The end face comes before the second fillet strip because that strip needs it as its end. Here
  // the right edge is at e = -1, the reverse of the start face.
  if (present(4)) {
    if (!Node_Of_Piece(tri, line_index, id, &P[4], -1.0, &wall_end[0])) return false;
    if (!Node_Of_Piece(tri, line_index, id, &P[4], 1.0, &wall_end[1])) return false;
  }
  if (present(5)) {
    if (!Node_Of_Piece(tri, line_index, id, &P[5], 1.0, &wall_end[2])) return false;
    if (wall_end[1] < 0 && !Node_Of_Piece(tri, line_index, id, &P[5], -1.0, &wall_end[1]))
      return false;
  }

  // Second fillet strip; its start is where the main strip ends.
  int32_t main_end[3];
  // Without second fillets the flanks run straight to the end face.
  memcpy(main_end, wall_end, sizeof(main_end));
  if (present(3) || present(6)) {
    int32_t start[3] = {-1, -1, -1};
    if (!Node_Of_Piece(tri, line_index, id, &P[3], -1.0, &start[0])) return false;
    if (!Node_Of_Piece(tri, line_index, id, &P[6], 1.0, &start[2])) return false;
    if (Triangulate_DWQB_Strip(tri, line_index, id, start, wall_end, piece(3), piece(6),
                               options.fillet_stations, options.fillet_max, options.order) == 0)
      return false;
    // start is copied after the strip has completed it, so the main strip ends on the very nodes
    // where the fillets begin.
    memcpy(main_end, start, sizeof(main_end));
  }

  // Main strip along the flanks.
  if (present(2) || present(7)) {
    // Meshed last, because only now are the nodes at both of its ends settled.
    if (Triangulate_DWQB_Strip(tri, line_index, id, current, main_end, piece(2), piece(7),
                               options.flank_stations, options.flank_max, options.order) == 0)
      return false;
  }
  return true;
}

} // namespace

// e runs from -1 at the beginning of the piece to 1 at its end. Returns the node number, or -1 on
// failure.
int Add_DWQB_Tri_Node_At_Piece(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                               int32_t line_id, const DWQB_Outline_Piece *piece, double e) {
  if (triangulation == nullptr || piece == nullptr) return -1;
  double y = 0.0, z = 0.0;
  Get_DWQB_Line_Outline_Point(e, piece, &y, &z);
  return Store_Tri_Node(triangulation, line_index, line_id, y, z);
}

int Add_DWQB_Tri_Node_At_Position(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                                  int32_t line_id, const DWQB_Line *line, double s, double o) {
  if (triangulation == nullptr || line == nullptr) return -1;
  // The wall's own point at (s, o): the outline edge point would put every
  // inner node (o between the edges) onto one of the faces.
  double y = 0.0, z = 0.0;
  Get_DWQB_Line_Geometry_Point(s, o, &line->geometry, &y, &z);
  return Store_Tri_Node(triangulation, line_index, line_id, y, z);
}

// The corner numbers are stored without a range check, so the caller must pass existing nodes.
int Add_DWQB_Tri_Triangle(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                          int32_t line_id, int32_t a, int32_t b, int32_t c) {
  DWQB_Outline_Triangulation *tri = triangulation;
  if (tri == nullptr) return 0;
  if (tri->triangle_count >= tri->triangle_capacity) {
    int32_t capacity = tri->triangle_capacity + Tri_Growth;
    void *grown = Zek_Realloc(__FILE__, __LINE__, "tri triangles", tri->triangles,
                              (size_t)capacity * sizeof(DWQB_Tri_Triangle));
    // As with the nodes, the old array stays in place when growing fails.
    if (grown == nullptr) return 0;
    tri->triangles = static_cast<DWQB_Tri_Triangle *>(grown);
    tri->triangle_capacity = capacity;
  }
  DWQB_Tri_Triangle *t = &tri->triangles[tri->triangle_count];
  t->number = tri->triangle_count;
  t->line_index = line_index;
  t->line_id = line_id;
  t->nodes[0] = a;
  t->nodes[1] = b;
  t->nodes[2] = c;
  tri->triangle_count++;
  return 1;
}

// Splits the triangle into 4 parts for order 2 and 9 for order 3. New nodes are made for the
// corners as well, so the parts do not use a, b and c, and refined neighbours share no nodes: four
// triangles at order 2 add 24 nodes and 16 triangles.
int Add_DWQB_Tri_Refined_Triangle(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                                  int32_t line_id, int32_t a, int32_t b, int32_t c, int32_t order) {
  DWQB_Outline_Triangulation *tri = triangulation;
  if (tri == nullptr) return 0;
  if (order <= 1) return Add_DWQB_Tri_Triangle(tri, line_index, line_id, a, b, c);
  if (!Valid_Node(tri, a) || !Valid_Node(tri, b) || !Valid_Node(tri, c)) return 0;

  // Each pair holds the weights of a and b; c gets the rest. The nodes lie in rows from side ab
  // towards c: a, middle of ab, b, then the middles of ac and bc, then c.
  static const double weights2[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}};
  // Indices into the rows of weights above. Every part keeps the rotational sense of a, b, c, and
  // a change to either table must be matched in the other.
  static const int32_t triangles2[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
  static const double weights3[10][2] = {{1, 0},       {2.0 / 3, 1.0 / 3}, {1.0 / 3, 2.0 / 3},
                                         {0, 1},       {2.0 / 3, 0},       {1.0 / 3, 1.0 / 3},
                                         {0, 2.0 / 3}, {1.0 / 3, 0},       {0, 1.0 / 3},
                                         {0, 0}};
  static const int32_t triangles3[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                           {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};
  // Orders above 3 are refined as order 3.
  bool third = order >= 3;
  int count = third ? 10 : 6;
  int n_tri = third ? 9 : 4;
  const double(*weights)[2] = third ? weights3 : weights2;
  const int32_t(*subs)[3] = third ? triangles3 : triangles2;

  // Copy the corners: the node array may move while the new nodes are added.
  double ya = tri->nodes[a].y, za = tri->nodes[a].z;
  double yb = tri->nodes[b].y, zb = tri->nodes[b].z;
  double yc = tri->nodes[c].y, zc = tri->nodes[c].z;
  int32_t made[10];
  for (int k = 0; k < count; k++) {
    // Order 2, k = 4: la = 0, lb = 0.5 and lc = 0.5, the middle of side bc.
    double la = weights[k][0], lb = weights[k][1], lc = 1.0 - la - lb;
    // Only y and z are interpolated; the stress coefficients are calculated anew at each position.
    made[k] = Store_Tri_Node(tri, line_index, line_id, la * ya + lb * yb + lc * yc,
                             la * za + lb * zb + lc * zc);
    if (made[k] < 0) return 0;
  }
  for (int k = 0; k < n_tri; k++)
    if (Add_DWQB_Tri_Triangle(tri, line_index, line_id, made[subs[k][0]], made[subs[k][1]],
                              made[subs[k][2]]) == 0)
      return 0;
  return 1;
}

int Triangulate_DWQB_Strip(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                           int32_t line_id, int32_t *start, int32_t *end,
                           const DWQB_Outline_Piece *right, const DWQB_Outline_Piece *left,
                           int32_t stations, int32_t largest, int32_t order) {
  DWQB_Outline_Triangulation *tri = triangulation;
  if (tri == nullptr || start == nullptr || end == nullptr) return 0;
  // The wall itself is needed for the middle nodes, which are placed by its geometry rather than
  // by an outline piece.
  const DWQB_Line *line = Find_DWQB_Line(line_id);
  if (line == nullptr) return 0;

  // Corners; the left piece runs from the strip's end back to its start.
  if (right != nullptr) {
    if (start[0] < 0) start[0] = Add_DWQB_Tri_Node_At_Piece(tri, line_index, line_id, right, -1.0);
    if (end[0] < 0) end[0] = Add_DWQB_Tri_Node_At_Piece(tri, line_index, line_id, right, 1.0);
  } else {
    // A side without a piece does not move along the strip.
    if (start[0] < 0) start[0] = end[0];
    // If start is 7 and end is -1, both become 7. If both are -1 they stay so, and the check below
    // ends the strip.
    if (end[0] < 0) end[0] = start[0];
  }
  if (left != nullptr) {
    if (start[2] < 0) start[2] = Add_DWQB_Tri_Node_At_Piece(tri, line_index, line_id, left, 1.0);
    if (end[2] < 0) end[2] = Add_DWQB_Tri_Node_At_Piece(tri, line_index, line_id, left, -1.0);
  } else {
    if (start[2] < 0) start[2] = end[2];
    if (end[2] < 0) end[2] = start[2];
  }
  if (!Valid_Node(tri, start[0]) || !Valid_Node(tri, end[0]) || !Valid_Node(tri, start[2]) ||
      !Valid_Node(tri, end[2]))
    return 0;
  // Both middles must exist before the loop, which spaces its inner stations between their s
  // values.
  if (!Make_Middle(tri, line_index, line_id, line, start)) return 0;
  if (!Make_Middle(tri, line_index, line_id, line, end)) return 0;

  // Both sides share one step count so that their stations pair up. A curved left piece decides,
  // even over a curved right one; otherwise the right piece does if there is one.
  const DWQB_Outline_Piece *decides = right;
  if (left != nullptr && (right == nullptr || (left->flags & DWQB_Piece_Curved) != 0))
    decides = left;
  int32_t n = Strip_Steps(decides, stations, largest);

  double s0 = tri->nodes[start[1]].s, s1 = tri->nodes[end[1]].s;
  int32_t prev[3] = {start[0], start[1], start[2]};
  for (int32_t i = 1; i <= n; i++) {
    int32_t next[3];
    // Inner stations only. For n = 4 and i = 1 the right side is taken at e = -0.5 and the left at
    // 0.5, a quarter of the way along each.
    if (i < n) {
      next[0] = right != nullptr ? Add_DWQB_Tri_Node_At_Piece(tri, line_index, line_id, right,
                                                              -1.0 + 2.0 * i / n)
                                 : start[0];
      if (next[0] < 0) return 0;
      next[2] = left != nullptr
                    ? Add_DWQB_Tri_Node_At_Piece(tri, line_index, line_id, left, 1.0 - 2.0 * i / n)
                    : start[2];
      if (next[2] < 0) return 0;
      // Read by index after both edge nodes were added, since a pointer taken earlier could be
      // stale.
      double o = (tri->nodes[next[0]].o + tri->nodes[next[2]].o) / 2.0;
      next[1] =
          Add_DWQB_Tri_Node_At_Position(tri, line_index, line_id, line, s0 + i * (s1 - s0) / n, o);
      if (next[1] < 0) return 0;
    } else {
      // The last step uses the given end nodes instead of making new ones, which keeps the strip
      // joined to its neighbour.
      memcpy(next, end, sizeof(next));
    }
    if (!Add_Step_Triangles(tri, line_index, line_id, prev, next, (i % 2) == 1, order)) return 0;
    memcpy(prev, next, sizeof(prev));
  }
  return 1;
}

DWQB_Outline_Triangulation *Calc_DWQB_OUTLINE_TRIANGULATION(int32_t force_system, double e,
                                                            double f, int32_t axis_system,
                                                            double phi, int32_t torsion_system,
                                                            double h, double l,
                                                            const DWQB_Tri_Options *options) {
  DWQB_Model &m = DWQB_Model_State;
  if (m.extended_mode == 0) return nullptr;
  const DWQB_Tri_Options &o = options != nullptr ? *options : Tri_Default_Options;
  // Must come before the first node; the values stay in force after the call.
  Tri_Systems = {force_system, e, f, axis_system, phi, torsion_system, h, l};

  // The rest relies on this memory being zeroed: counts and capacities of 0 and null arrays are
  // the state from which both arrays grow.
  auto *tri = static_cast<DWQB_Outline_Triangulation *>(
      Zek_Calloc(__FILE__, __LINE__, "triangulation", 1, sizeof(DWQB_Outline_Triangulation)));
  if (tri == nullptr) return nullptr;

  const DWQB_Model_Table &table = m.section.table;
  int32_t lines = table.line_count < DWQB_Table_Max ? table.line_count : DWQB_Table_Max;
  for (int32_t i = 0; i < lines; i++) {
    const DWQB_Line *line = Find_DWQB_Line(table.line_ids[i]);
    if (line == nullptr) {
      Free_DWQB_Outline_Triangulation(tri);
      return nullptr;
    }
    // A skipped wall still uses up its i, so line_index remains the position in the table.
    if (line->kind == 1 && (o.flags & 1) == 0) continue;
    if (!Mesh_Wall(tri, i, line, o)) {
      Free_DWQB_Outline_Triangulation(tri);
      return nullptr;
    }
  }
  // If no wall was meshed, this is a valid mesh without nodes, not null.
  return tri;
}

// The arrays go first, as their addresses are read from the structure released last.
void Free_DWQB_Outline_Triangulation(DWQB_Outline_Triangulation *triangulation) {
  if (triangulation == nullptr) return;
  Zek_Free(__FILE__, __LINE__, "tri nodes", triangulation->nodes);
  Zek_Free(__FILE__, __LINE__, "tri triangles", triangulation->triangles);
  Zek_Free(__FILE__, __LINE__, "triangulation", triangulation);
}
