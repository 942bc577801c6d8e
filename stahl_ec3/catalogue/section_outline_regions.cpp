// Regions of a line network: the thin-walled model outlines every wall line,
// each side of a line becomes one work list, and a walk around the nodes
// joins the lists into closed contours.
#include "stahl_ec3/catalogue/section_outline_regions.h"

#include <cmath>
#include <cstdlib>

#include "orvantextr/dwqb.h"
#include "stahl_ec3/catalogue/section_polygons.h"

namespace {

// One line end at a node, with the direction leaving the node along the line.
struct Node_Incidence {
  int32_t flag; // 0 the line starts at the node, 1 it ends there
  double angle;
  double dy, dz;
  const Section_Network_Line *line;
  int32_t line_index;
};

// The centroid of the model computed last; 0 when the model has no values.
int Get_Model_Centroid(double *yc, double *zc) {
  DWQB_Section_Values values;
  if (!Is_DWQB_General_Path() || !Get_DWQB_Section_Values(&values)) return 0;
  *yc = values.yc;
  *zc = values.zc;
  return 1;
}

// Number of samples of a piece and the parameter step between them.
int Piece_Samples(const DWQB_Outline_Piece *piece, int k, int arc_mode, double *step) {
  int n = 1;
  bool side = k == 2 || k == 7;
  int c = piece->segments;
  if ((piece->flags & DWQB_Piece_Curved) != 0 && c > 1) {
    if (side)
      n = arc_mode == 1 ? 2 * c : (arc_mode == 2 ? 6 : c);
    else
      n = (arc_mode == 0 || arc_mode == 2) ? 2 : c;
  }
  *step = (side && arc_mode == 2 && n == 6) ? 1.0 / 3.0 : 2.0 / n;
  return n;
}

Polygon_Point *New_Point(double y, double z, double bulge) {
  Polygon_Point *p = static_cast<Polygon_Point *>(calloc(1, sizeof(Polygon_Point)));
  if (p == nullptr) return nullptr;
  p->y = y;
  p->z = z;
  p->bulge = bulge;
  return p;
}

// The node at which list q ends: the end node of line q/2 for even q, its
// start node for odd q.
int List_End_Node(const Section_Line_Network *net, int q) {
  const Section_Network_Line *line = net->lines[q / 2];
  return (q % 2 == 0) ? line->end_node : line->start_node;
}

// Unit direction leaving node v along the line (the arc's tangent for a
// curved line); zero for a line of no extent.
void Line_Direction_At(const Section_Line_Network *net, const Section_Network_Line *line,
                       int starts, int v, double *dy, double *dz) {
  const Section_Network_Node *S = net->nodes[line->start_node];
  const Section_Network_Node *E = net->nodes[line->end_node];
  const Section_Network_Node *V = net->nodes[v];
  double y = 0.0, z = 0.0;
  double s = line->sagitta;
  if (s == 0.0) {
    const Section_Network_Node *O = starts ? E : S;
    y = O->y - V->y;
    z = O->z - V->z;
  } else {
    double L = hypot(E->y - S->y, E->z - S->z);
    if (L > 0.0) {
      double R = (s * s + L * L / 4.0) / (2.0 * s);
      double cy = (S->y + E->y) / 2.0 + (R - s) * (E->z - S->z) / L;
      double cz = (S->z + E->z) / 2.0 - (R - s) * (E->y - S->y) / L;
      double ry = V->y - cy, rz = V->z - cz;
      if ((starts && s >= 0.0) || (!starts && s < 0.0)) {
        y = rz;
        z = -ry;
      } else {
        y = -rz;
        z = ry;
      }
    }
  }
  double len = hypot(y, z);
  if (len > 0.0) {
    *dy = y / len;
    *dz = z / len;
  } else {
    *dy = *dz = 0.0;
  }
}

// The line ends at every node in line-table order (start before end for a
// line from a node to itself), so that a node's entries are found without
// scanning all lines.
struct Node_End_Index {
  int32_t *first; // node_count + 1 offsets into ends
  int32_t *ends;  // 2 * line + flag
};

int Build_Node_End_Index(const Section_Line_Network *net, Node_End_Index *index) {
  index->first = static_cast<int32_t *>(calloc(net->node_count + 1, sizeof(int32_t)));
  index->ends = static_cast<int32_t *>(calloc(2 * net->line_count + 1, sizeof(int32_t)));
  if (index->first == nullptr || index->ends == nullptr) return 0;
  for (int j = 0; j < net->line_count; j++) {
    index->first[net->lines[j]->start_node + 1]++;
    index->first[net->lines[j]->end_node + 1]++;
  }
  for (int v = 0; v < net->node_count; v++) index->first[v + 1] += index->first[v];
  int32_t *fill = static_cast<int32_t *>(calloc(net->node_count + 1, sizeof(int32_t)));
  if (fill == nullptr) return 0;
  for (int v = 0; v < net->node_count; v++) fill[v] = index->first[v];
  for (int j = 0; j < net->line_count; j++) {
    index->ends[fill[net->lines[j]->start_node]++] = 2 * j;
    index->ends[fill[net->lines[j]->end_node]++] = 2 * j + 1;
  }
  free(fill);
  return 1;
}

void Free_Node_End_Index(Node_End_Index *index) {
  free(index->first);
  free(index->ends);
  index->first = nullptr;
  index->ends = nullptr;
}

// Fills the entries of node v (as many as its use count, lines in table
// order) sorted by ascending angle; the number of entries.
int Collect_Node_Incidences(const Section_Line_Network *net, const Node_End_Index *index, int v,
                            Node_Incidence *e, int cap) {
  int n = 0;
  for (int32_t i = index->first[v]; i < index->first[v + 1] && n < cap; i++) {
    int j = index->ends[i] / 2, flag = index->ends[i] % 2;
    const Section_Network_Line *line = net->lines[j];
    Node_Incidence &x = e[n++];
    x.flag = flag;
    x.line = line;
    x.line_index = j;
    Line_Direction_At(net, line, flag == 0, v, &x.dy, &x.dz);
    x.angle = (x.dy == 0.0 && x.dz == 0.0) ? 0.0 : atan2(x.dz, x.dy);
  }
  for (int i = 0; i < n; i++)
    for (int j = i + 1; j < n; j++)
      if (e[j].angle < e[i].angle) {
        Node_Incidence t = e[i];
        e[i] = e[j];
        e[j] = t;
      }
  return n;
}

Polygon_Point *Last_Point(Polygon_Point *p) {
  while (p != nullptr && p->next != nullptr) p = p->next;
  return p;
}

// Appends a copy of the chain's first point unless the tail already lies on it.
void Close_Chain(Polygon_Point *first, Polygon_Point *tail) {
  double dy = tail->y - first->y, dz = tail->z - first->z;
  if (tail != first && dy * dy + dz * dz < 1e-6) return;
  Polygon_Point *c = New_Point(first->y, first->z, 0.0);
  if (c == nullptr) return;
  tail->next = c;
  c->prev = tail;
}

// Walks from root r around the nodes, appending every list met, until the
// walk returns to r. A walk that finds no continuation, or runs longer than
// there are lists, closes the chain where it stands.
void Join_Chain(const Section_Line_Network *net, const Node_End_Index *index, Polygon_Point **heads,
                int N, int r, Node_Incidence *entries, int cap) {
  Polygon_Point *tail = Last_Point(heads[r]);
  int q = r;
  for (int steps = 0; steps <= N; steps++) {
    int v = List_End_Node(net, q);
    int count = net->nodes[v]->use_count;
    if (count > cap) count = cap;
    int n = Collect_Node_Incidences(net, index, v, entries, count);
    int at = -1;
    for (int i = 0; i < n && at < 0; i++)
      if (entries[i].line_index == q / 2) at = i;
    if (at < 0) break;
    const Node_Incidence &next = entries[(at + 1) % n];
    int q2 = next.flag + 2 * next.line_index;
    if (q2 >= N) break;
    if (heads[q2] == nullptr) {
      q = q2;
      continue;
    }
    Polygon_Point *F = heads[q2];
    double dy = tail->y - F->y, dz = tail->z - F->z;
    bool touches = dy * dy + dz * dz < 1e-6;
    if (q2 == r) {
      Close_Chain(F, tail);
      return;
    }
    heads[q2] = nullptr;
    if (touches) {
      Polygon_Point *rest = F->next;
      free(F);
      if (rest != nullptr) {
        tail->next = rest;
        rest->prev = tail;
        tail = Last_Point(rest);
      }
    } else {
      tail->next = F;
      F->prev = tail;
      tail = Last_Point(F);
    }
    q = q2;
  }
  Close_Chain(heads[r], tail);
}

// Drops every point lying on the point before it.
void Remove_Repeated_Points(Polygon_Point *first) {
  Polygon_Point *a = first;
  while (a != nullptr && a->next != nullptr) {
    Polygon_Point *p = a->next;
    double dy = p->y - a->y, dz = p->z - a->z;
    if (dy * dy + dz * dz < 1e-10) {
      a->next = p->next;
      if (p->next != nullptr) p->next->prev = a;
      free(p);
    } else {
      a = p;
    }
  }
}

// Replaces every marked arc midpoint by the bulge of the arc through it.
void Fold_Arc_Midpoints(Polygon_Point *first) {
  Polygon_Point *p = first != nullptr ? first->next : nullptr;
  while (p != nullptr) {
    Polygon_Point *A = p->prev, *B = p->next;
    if (p->bulge > 0.0 && A != nullptr && B != nullptr) {
      double L = hypot(B->y - A->y, B->z - A->z);
      A->bulge =
          L > 0.0 ? ((p->z - A->z) * (B->y - A->y) - (p->y - A->y) * (B->z - A->z)) / L : 0.0;
      A->next = B;
      B->prev = A;
      free(p);
      p = B;
    } else {
      p = B;
    }
  }
}

} // namespace

int Build_Section_Line_Polygons(Section_Line_Network *net, int arc_mode) {
  if (net == nullptr) return 0;
  Load_Section_Line_Network_Model(net);
  double yc = 0.0, zc = 0.0;
  if (Get_Model_Centroid(&yc, &zc) == 0) return 0;

  Section_Polygon_Store *store = Get_Section_Polygon_Store();
  free(store->work_heads);
  store->work_heads = nullptr;
  store->work_count = 0;
  if (net->line_count <= 0) return 0;
  int N = 2 * net->line_count;
  Polygon_Point **heads = static_cast<Polygon_Point **>(calloc(N, sizeof(Polygon_Point *)));
  Polygon_Point **tails = static_cast<Polygon_Point **>(calloc(N, sizeof(Polygon_Point *)));
  if (heads == nullptr || tails == nullptr) {
    free(heads);
    free(tails);
    return 0;
  }
  store->work_heads = heads;
  store->work_count = N;

  // The right side (pieces 1 to 4) goes to list 2j, the left side (pieces 6
  // to 9) to list 2j + 1, so list q always belongs to line q/2.
  for (int j = 0; j < net->line_count; j++) {
    const DWQB_Outline_Piece *pieces = Get_DWQB_Line_Outline(j);
    if (pieces == nullptr) continue;
    for (int k = 1; k < DWQB_Outline_Pieces; k++) {
      const DWQB_Outline_Piece *piece = &pieces[k];
      if (k == 5 || !Is_DWQB_Piece_Present(piece)) continue;
      int list = k < 5 ? 2 * j : 2 * j + 1;
      double step = 0.0;
      int n = Piece_Samples(piece, k, arc_mode, &step);
      for (int i = 0; i < n; i++) {
        double y = 0.0, z = 0.0;
        Get_DWQB_Line_Outline_Point(-1.0 + i * step, piece, &y, &z);
        Polygon_Point *p = New_Point(y - yc, z - zc, (arc_mode == 2 && i % 2 == 1) ? 1.0 : 0.0);
        if (p == nullptr) continue;
        if (tails[list] == nullptr) {
          heads[list] = p;
        } else {
          tails[list]->next = p;
          p->prev = tails[list];
        }
        tails[list] = p;
      }
    }
  }
  free(tails);
  return N;
}

int Link_Section_Line_Polygons(Section_Line_Network *net, int arc_mode) {
  Section_Polygon_Store *store = Get_Section_Polygon_Store();
  int N = store->work_count;
  Polygon_Point **heads = store->work_heads;
  if (heads == nullptr) N = 0;

  if (N > 1 && net != nullptr && net->line_count * 2 >= N) {
    int cap = 0;
    for (int i = 0; i < net->node_count; i++)
      if (net->nodes[i]->use_count > cap) cap = net->nodes[i]->use_count;
    Node_Incidence *entries =
        cap > 0 ? static_cast<Node_Incidence *>(calloc(cap, sizeof(Node_Incidence))) : nullptr;
    Node_End_Index index = {nullptr, nullptr};
    bool walk = entries != nullptr && Build_Node_End_Index(net, &index) != 0;
    for (int r = 0; r < N; r++) {
      if (heads[r] == nullptr) continue;
      if (walk)
        Join_Chain(net, &index, heads, N, r, entries, cap);
      else
        Close_Chain(heads[r], Last_Point(heads[r]));
    }
    Free_Node_End_Index(&index);
    free(entries);
  }
  for (int r = 0; r < N; r++) Remove_Repeated_Points(heads[r]);

  if (N < 1) {
    free(store->contours);
    free(store->regions);
    store->contours = nullptr;
    store->regions = nullptr;
    store->contour_count = 0;
    store->region_count = 0;
    store->total_area = 0.0;
    return 0;
  }

  int C = 0;
  for (int r = 0; r < N; r++) {
    for (const Polygon_Point *p = heads[r]; p != nullptr; p = p->next) {
      if (C == 0 && p == heads[r]) {
        store->y_min = store->y_max = p->y;
        store->z_min = store->z_max = p->z;
      }
      store->y_min = fmin(store->y_min, p->y);
      store->y_max = fmax(store->y_max, p->y);
      store->z_min = fmin(store->z_min, p->z);
      store->z_max = fmax(store->z_max, p->z);
    }
    if (heads[r] != nullptr) C++;
  }
  if (arc_mode == 2)
    for (int r = 0; r < N; r++) Fold_Arc_Midpoints(heads[r]);

  free(store->contours);
  store->contours = nullptr;
  store->contour_count = 0;
  if (C > 0) {
    store->contours = static_cast<Polygon_Contour *>(calloc(C, sizeof(Polygon_Contour)));
    if (store->contours == nullptr) {
      // Without a table the chains have no owner: free them here.
      for (int r = 0; r < N; r++) {
        Polygon_Point *p = heads[r];
        while (p != nullptr) {
          Polygon_Point *n = p->next;
          free(p);
          p = n;
        }
      }
      C = 0;
    }
  }
  int c = 0;
  for (int r = 0; r < N && c < C; r++) {
    if (heads[r] == nullptr) continue;
    Polygon_Contour &slot = store->contours[c++];
    slot.first = heads[r];
    slot.area = Calc_Polygon_Chain_Area(heads[r]);
    slot.next = nullptr;
  }
  store->contour_count = C;
  Sort_Polygon_Contours_Into_Regions();
  for (int i = 0; i < C; i++) {
    int points = 0;
    for (const Polygon_Point *p = store->contours[i].first; p != nullptr; p = p->next) points++;
    store->contours[i].point_count = points - 1;
  }
  free(store->work_heads);
  store->work_heads = nullptr;
  return store->region_count;
}

int Build_Section_Outline_Regions(Section_Line_Network *net, int arc_mode) {
  if (net == nullptr) return 0;
  Reset_Polygon_Store();
  if (Build_Section_Line_Polygons(net, arc_mode) == 0) return 0;
  return Link_Section_Line_Polygons(net, arc_mode);
}
