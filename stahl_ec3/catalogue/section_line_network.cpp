// A thin-walled cross-section as nodes and wall lines, with the outline of
// every line sampled from the thin-walled section model.
#include "stahl_ec3/catalogue/section_line_network.h"

#include <cstdlib>

#include "orvantextr/dwqb.h"

// Builds a network of nodes and wall lines in memory, hands it to the thin-walled section model
// and stores the outline points the model returns for the lines. Nodes are given their coordinates
// and lines their end nodes, and only then can the network be loaded and its outlines sampled. The
// section model is shared state: loading a network replaces what it held before. Node and line
// indices serve as the model's own numbers, which is how an outline is matched to its line
// afterwards. The network owns its tables and the outline arrays of its lines.
static const double Network_Rad_Per_Deg = 0.017453292519943295;

// Everything is allocated zeroed, so use counts, outline pointers and outline counts start at 0 or
// null. A count of 0 is accepted and leaves that table null.
Section_Line_Network *New_Section_Line_Network(int node_count, int line_count) {
  if (node_count < 0 || line_count < 0) return nullptr;
  Section_Line_Network *net = (Section_Line_Network *)calloc(1, sizeof(Section_Line_Network));
  if (!net) return nullptr;
  net->node_count = node_count;
  net->line_count = line_count;
  if (node_count > 0) {
    Section_Network_Node *block =
        (Section_Network_Node *)calloc((size_t)node_count, sizeof(Section_Network_Node));
    net->nodes =
        (Section_Network_Node **)calloc((size_t)node_count, sizeof(Section_Network_Node *));
    if (!block || !net->nodes) {
      free(block);
      free(net->nodes);
      free(net);
      return nullptr;
    }
    // The entries point into one block, so a single node must not be freed or replaced by a
    // separate allocation.
    for (int i = 0; i < node_count; i++) net->nodes[i] = block + i;
  }
  if (line_count > 0) {
    Section_Network_Line *block =
        (Section_Network_Line *)calloc((size_t)line_count, sizeof(Section_Network_Line));
    net->lines =
        (Section_Network_Line **)calloc((size_t)line_count, sizeof(Section_Network_Line *));
    if (!block || !net->lines) {
      free(block);
      free(net->lines);
      net->line_count = 0;
      Free_Section_Line_Network(net);
      return nullptr;
    }
    for (int i = 0; i < line_count; i++) net->lines[i] = block + i;
  }
  return net;
}

int Set_Section_Line_Network_Node(Section_Line_Network *net, int node, double y, double z) {
  if (!net || node < 0 || node >= net->node_count) return 0;
  net->nodes[node]->y = y;
  net->nodes[node]->z = z;
  return 1;
}

// Returns 0 and changes nothing when the line or either node index is out of range.
int Set_Section_Line_Network_Line(Section_Line_Network *net, int line, int start_node, int end_node,
                                  double sagitta, double t_start, double t_end, double angle_start,
                                  double angle_end, double radius_1, double radius_2,
                                  double radius_3, double radius_4) {
  if (!net || line < 0 || line >= net->line_count) return 0;
  if (start_node < 0 || start_node >= net->node_count) return 0;
  if (end_node < 0 || end_node >= net->node_count) return 0;
  Section_Network_Line *l = net->lines[line];
  l->start_node = start_node;
  l->end_node = end_node;
  l->sagitta = sagitta;
  l->t_start = t_start;
  l->t_end = t_end;
  l->angle_start = angle_start;
  l->angle_end = angle_end;
  l->radius[0] = radius_1;
  l->radius[1] = radius_2;
  l->radius[2] = radius_3;
  l->radius[3] = radius_4;
  // Each successful call adds to the counts and nothing takes them back, so setting the same line
  // twice counts its ends twice. A line from a node to itself adds 2.
  net->nodes[start_node]->use_count++;
  net->nodes[end_node]->use_count++;
  return 1;
}

void Load_Section_Line_Network_Model(const Section_Line_Network *net) {
  if (!net) return;
  // Outline pieces exist only on the model's general path.
  Set_DWQB_Extended_Mode(1);
  Clear_DWQB_Model();
  for (int i = 0; i < net->node_count; i++) {
    const Section_Network_Node *n = net->nodes[i];
    // Skipped nodes leave gaps in the numbering but keep the others' indices, so the lines' start
    // and end nodes still match.
    if (n->use_count != 0) Add_DWQB_Node(i, n->y, n->z);
  }
  for (int j = 0; j < net->line_count; j++) {
    const Section_Network_Line *l = net->lines[j];
    // The model reads the second and third rounding radius the other way.
    double props[9] = {l->t_start,
                       l->t_end,
                       l->sagitta,
                       l->angle_start * Network_Rad_Per_Deg,
                       l->angle_end * Network_Rad_Per_Deg,
                       l->radius[0],
                       l->radius[2],
                       l->radius[1],
                       l->radius[3]};
    Add_DWQB_Line(j, 0, l->start_node, l->end_node, props);
  }
  Calc_DWQB();
}

static void Release_Line_Outline(Section_Network_Line *l) {
  free(l->outline_y);
  free(l->outline_z);
  l->outline_y = nullptr;
  l->outline_z = nullptr;
  l->outline_count = 0;
}

// Points a present piece contributes: arcs their chords (the side edges
// twice as many), everything else its start point.
static int Piece_Point_Count(int index, const DWQB_Outline_Piece *piece) {
  if (!(piece->flags & DWQB_Piece_Curved)) return 1;
  int c = piece->segments;
  // With 4 segments a side edge gives 8 points and another arc 4; with 1 segment both give just
  // the start point.
  if (index == 2 || index == 7) return c >= 2 ? 2 * c : 1;
  return c > 1 ? c : 1;
}

void Calc_Section_Line_Network_Outlines(Section_Line_Network *net) {
  if (!net) return;
  Load_Section_Line_Network_Model(net);
  int first = 1;
  for (int j = 0; j < net->line_count; j++) {
    Section_Network_Line *l = net->lines[j];
    // Dropping the old outline first lets the calculation be repeated, and a line that yields no
    // points ends with a count of 0.
    Release_Line_Outline(l);
    const DWQB_Outline_Piece *pieces = Get_DWQB_Line_Outline(j);
    if (!pieces) continue;
    int count = 0;
    for (int k = 0; k < DWQB_Outline_Pieces; k++)
      if (Is_DWQB_Piece_Present(&pieces[k])) count += Piece_Point_Count(k, &pieces[k]);
    if (count == 0) continue;
    l->outline_y = (double *)calloc((size_t)count, sizeof(double));
    l->outline_z = (double *)calloc((size_t)count, sizeof(double));
    if (!l->outline_y || !l->outline_z) {
      Release_Line_Outline(l);
      continue;
    }
    int n = 0;
    for (int k = 0; k < DWQB_Outline_Pieces; k++) {
      const DWQB_Outline_Piece *piece = &pieces[k];
      if (!Is_DWQB_Piece_Present(piece)) continue;
      int points = Piece_Point_Count(k, piece);
      for (int i = 0; i < points; i++) {
        // The parameter runs from -1 in equal steps and stops short of 1: 4 points give -1, -0.5,
        // 0 and 0.5.
        double e = points > 1 ? -1.0 + i * 2.0 / points : -1.0;
        Get_DWQB_Line_Outline_Point(e, piece, &l->outline_y[n], &l->outline_z[n]);
        n++;
      }
    }
    l->outline_count = n;
    for (int i = 0; i < n; i++) {
      double y = l->outline_y[i], z = l->outline_z[i];
      // The first point of the whole network seeds the extents. If no line yields a point, they
      // keep their previous values.
      if (first) {
        net->y_min = net->y_max = y;
        net->z_min = net->z_max = z;
        first = 0;
        continue;
      }
      if (y < net->y_min) net->y_min = y;
      if (y > net->y_max) net->y_max = y;
      if (z < net->z_min) net->z_min = z;
      if (z > net->z_max) net->z_max = z;
    }
  }
}

// The result is 0 in every case, null included, so it tells nothing about success.
int Free_Section_Line_Network(Section_Line_Network *net) {
  if (!net) return 0;
  // An empty table has no first entry to free the block through.
  if (net->nodes) {
    if (net->node_count > 0) free(net->nodes[0]);
    free(net->nodes);
  }
  if (net->lines) {
    // The outline arrays go first, because their pointers lie inside the block freed after the
    // loop.
    for (int j = 0; j < net->line_count; j++) {
      free(net->lines[j]->outline_y);
      free(net->lines[j]->outline_z);
    }
    if (net->line_count > 0) free(net->lines[0]);
    free(net->lines);
  }
  free(net);
  return 0;
}
