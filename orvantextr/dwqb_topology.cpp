// Topology of the thin-walled model: the winged-edge links of every wall
// around its end nodes, the faces of the plane network (cells and outer
// outlines), the connected parts, and the older cycle search of the classic
// analysis along a breadth-first spanning tree.
#include "orvantextr/dwqb.h"

#include "zeklib/zekalloc.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Lines collected around one node; further lines stay without links there.
static const int DWQB_Node_Lines_Max = 100;

// The node whose walls are being sorted by Compare_DWQB_Line_Angles.
static DWQB_Node *DWQB_Sort_Node = nullptr;

// ---------------------------------------------------------------- angles

// Direction in which the wall leaves the node, in [0, 2 pi).
static double Get_DWQB_Outgoing_Angle(const DWQB_Line *line, const DWQB_Node *node) {
  const double two_pi = 2.0 * M_PI;
  double angle;
  if (line->start == node)
    angle = line->geometry.alpha + line->geometry.phi;
  else
    angle = line->geometry.alpha + M_PI - line->geometry.phi;
  angle = std::fmod(angle, two_pi);
  if (angle < 0.0) angle += two_pi;
  return angle;
}

int Compare_DWQB_Line_Angles(const void *a, const void *b) {
  const DWQB_Line *line_a = *(DWQB_Line *const *)a;
  const DWQB_Line *line_b = *(DWQB_Line *const *)b;
  double angle_a = Get_DWQB_Outgoing_Angle(line_a, DWQB_Sort_Node);
  double angle_b = Get_DWQB_Outgoing_Angle(line_b, DWQB_Sort_Node);
  if (angle_a < angle_b) return -1;
  if (angle_a > angle_b) return 1;
  return 0;
}

// ---------------------------------------------------------------- faces

// Signed area swept by the centre line seen from the origin, start to end.
static double Get_DWQB_Line_Signed_Area(const DWQB_Line *line) {
  const DWQB_Line_Geometry *g = &line->geometry;
  if (g->segments < 1) return (g->y1 * g->z2 - g->y2 * g->z1) / 2.0;
  double sum = 0.0;
  double y0 = g->y1, z0 = g->z1;
  for (int32_t k = 1; k <= g->segments; k++) {
    double y1 = g->y2, z1 = g->z2;
    if (k < g->segments)
      Get_DWQB_Line_Geometry_Point(k * 2.0 / g->segments - 1.0, 0.0, g, &y1, &z1);
    sum += (y0 * z1 - y1 * z0) / 2.0;
    y0 = y1;
    z0 = z1;
  }
  return sum;
}

static void Print_DWQB_Next_Line_Error(const DWQB_Line *line, int32_t flags,
                                       const DWQB_Line *wall) {
  printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", line->id, flags);
  printf("Fehler in _Winged_Edge_Outline: line %d\n", wall->id);
}

void _Winged_Edge_Outline(DWQB_Line *wall, int32_t flags) {
  if (wall == nullptr) return;
  const int32_t start_bits = flags & (DWQB_Walk_From_Left | DWQB_Walk_From_Right);
  DWQB_Line *line = wall;
  int32_t current = flags;
  int32_t n = 0;
  double area = 0.0;
  for (;;) {
    bool left_step = (current & DWQB_Walk_Left) != 0;
    if (left_step) {
      if (line->left_face != nullptr) {
        printf("Fehler in _Winged_Edge_Outline: line %d\n", wall->id);
        return;
      }
      line->left_flags = current;
      line->left_face = wall;
      // A side of this wall already passed by the same walk: the walk runs
      // along a wall that has the face on both sides.
      if (line->right_face == wall && (line->right_flags & 0x30) == start_bits)
        n--;
      else
        n++;
      area += Get_DWQB_Line_Signed_Area(line);
    } else if (current & DWQB_Walk_Right) {
      if (line->right_face != nullptr) {
        printf("Fehler in _Winged_Edge_Outline: line %d\n", wall->id);
        return;
      }
      line->right_flags = current;
      line->right_face = wall;
      if (line->left_face == wall && (line->left_flags & 0x30) == start_bits)
        n--;
      else
        n++;
      area -= Get_DWQB_Line_Signed_Area(line);
    } else {
      Print_DWQB_Next_Line_Error(line, current, wall);
      return;
    }

    // The next wall at the node reached, by the rule bit of the step.
    DWQB_Node *node = left_step ? line->end : line->start;
    DWQB_Line *link;
    if (left_step) {
      if (current & DWQB_Walk_Rule_Left)
        link = line->end_prev;
      else if (current & DWQB_Walk_Rule_Right)
        link = line->end_next;
      else {
        Print_DWQB_Next_Line_Error(line, current, wall);
        return;
      }
    } else {
      if (current & DWQB_Walk_Rule_Right)
        link = line->start_prev;
      else if (current & DWQB_Walk_Rule_Left)
        link = line->start_next;
      else {
        Print_DWQB_Next_Line_Error(line, current, wall);
        return;
      }
    }

    DWQB_Line *next;
    int32_t next_flags;
    if (link == nullptr) {
      // A free end: the walk turns round onto the other side of the wall.
      next = line;
      next_flags = left_step ? (DWQB_Walk_Right | DWQB_Walk_Rule_Right | start_bits)
                             : (DWQB_Walk_Left | DWQB_Walk_Rule_Left | start_bits);
    } else if (node != nullptr && link->end == node) {
      next = link;
      next_flags = DWQB_Walk_Right | DWQB_Walk_Rule_Right | start_bits;
    } else if (node != nullptr && link->start == node) {
      next = link;
      next_flags = DWQB_Walk_Left | DWQB_Walk_Rule_Left | start_bits;
    } else {
      Print_DWQB_Next_Line_Error(line, current, wall);
      return;
    }

    if (next == wall && next_flags == flags) break;
    line = next;
    current = next_flags;
  }

  int32_t mark = (n != 0 && area >= 0.0) ? DWQB_Face_Cell : DWQB_Face_Outline;
  if (flags & DWQB_Walk_Left)
    wall->left_flags |= mark;
  else
    wall->right_flags |= mark;
}

// ---------------------------------------------------------------- structure

// Copies the classification of a face from its representative onto one side.
static int32_t Get_DWQB_Face_Class(const DWQB_Line *face, int32_t side_flags) {
  int32_t source = 0;
  if (side_flags & DWQB_Walk_From_Left)
    source = face->left_flags;
  else if (side_flags & DWQB_Walk_From_Right)
    source = face->right_flags;
  return source & (DWQB_Face_Cell | DWQB_Face_Outline);
}

static bool DWQB_Lines_Share_Node(const DWQB_Line *a, const DWQB_Line *b) {
  return (a->start != nullptr && (a->start == b->start || a->start == b->end)) ||
         (a->end != nullptr && (a->end == b->start || a->end == b->end));
}

void _Winged_Edge_Structure(void) {
  DWQB_Model *model = &DWQB_Model_State;
  int32_t n_lines = 0, n_nodes = 0, n_parts = 0, n_cells = 0;

  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    line->left_flags = line->right_flags = 0;
    line->start_next = line->start_prev = nullptr;
    line->end_prev = line->end_next = nullptr;
    line->left_face = line->right_face = nullptr;
    line->part = nullptr;
    n_lines++;
  }

  // Links around every node, in the order of the outgoing angles.
  DWQB_Line *around[DWQB_Node_Lines_Max];
  for (DWQB_Node *node = model->first_node; node != nullptr; node = node->next) {
    n_nodes++;
    if (node->use_count < 2) continue;
    int count = 0;
    for (DWQB_Line *line = model->first_line; line != nullptr && count < DWQB_Node_Lines_Max;
         line = line->next) {
      if (line->start == node || line->end == node) around[count++] = line;
    }
    if (count <= 1) continue;
    DWQB_Sort_Node = node;
    qsort(around, (size_t)count, sizeof(around[0]), Compare_DWQB_Line_Angles);
    DWQB_Sort_Node = nullptr;
    for (int j = 0; j < count; j++) {
      DWQB_Line *line = around[j];
      DWQB_Line *next = around[(j + 1) % count];
      DWQB_Line *prev = around[j == 0 ? count - 1 : j - 1];
      if (line->start == node) {
        line->start_next = next;
        line->start_prev = prev;
      } else if (line->end == node) {
        line->end_prev = prev;
        line->end_next = next;
      } else {
        printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", node->id, line->id);
      }
    }
  }

  // Parts: the first line of a part represents it; the part grows over
  // shared nodes until a pass adds nothing.
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    if (line->part != nullptr) continue;
    n_parts++;
    line->part = line;
    bool added = true;
    while (added) {
      added = false;
      for (DWQB_Line *other = line->next; other != nullptr; other = other->next) {
        if (other->part != nullptr) continue;
        for (DWQB_Line *member = line; member != nullptr; member = member->next) {
          if (member->part == line && DWQB_Lines_Share_Node(member, other)) {
            other->part = line;
            added = true;
            break;
          }
        }
      }
    }
  }

  // Faces: one walk per side that no walk has passed yet.
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    if (line->left_face == nullptr) {
      _Winged_Edge_Outline(line, DWQB_Walk_Left | DWQB_Walk_Rule_Left | DWQB_Walk_From_Left);
      if (line->left_flags & DWQB_Face_Cell) n_cells++;
    }
    if (line->right_face == nullptr) {
      _Winged_Edge_Outline(line, DWQB_Walk_Right | DWQB_Walk_Rule_Right | DWQB_Walk_From_Right);
      if (line->right_flags & DWQB_Face_Cell) n_cells++;
    }
  }

  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    if (line->right_face == nullptr)
      printf("_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n", line->id);
    else
      line->right_flags |= Get_DWQB_Face_Class(line->right_face, line->right_flags);
    if (line->left_face == nullptr)
      printf("_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n", line->id);
    else
      line->left_flags |= Get_DWQB_Face_Class(line->left_face, line->left_flags);
  }

  int32_t difference = n_nodes + n_cells - n_lines - n_parts;
  if (difference != 0)
    printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = "
           "%d != 0\n",
           n_nodes, n_cells, n_lines, n_parts, difference);
}

// ---------------------------------------------------------------- cycles

// Returns all items of one chain to the free list.
static void Release_DWQB_Cycle_Chain(DWQB_Cycle_Item *item) {
  DWQB_Model *model = &DWQB_Model_State;
  while (item != nullptr) {
    DWQB_Cycle_Item *next = item->next;
    item->prev = nullptr;
    item->next = model->free_items;
    model->free_items = item;
    item = next;
  }
}

void Release_DWQB_Cycles(void) {
  DWQB_Model *model = &DWQB_Model_State;
  for (int i = 0; i < DWQB_Cycles_Max; i++) {
    Release_DWQB_Cycle_Chain(model->cycles[i]);
    model->cycles[i] = nullptr;
  }
  model->last_cycle = -1;
}

void Free_DWQB_Cycle_Buffers(void) {
  DWQB_Model *model = &DWQB_Model_State;
  Release_DWQB_Cycles();
  while (model->free_items != nullptr) {
    DWQB_Cycle_Item *next = model->free_items->next;
    Zek_Free(__FILE__, __LINE__, "DWQB_Cycle_Item", model->free_items);
    model->free_items = next;
  }
  Zek_Free(__FILE__, __LINE__, "DWQB_Tree_Record", model->tree);
  model->tree = nullptr;
  model->tree_capacity = 0;
}

// Takes an item from the free list, else allocates one; null when out of memory.
static DWQB_Cycle_Item *New_DWQB_Cycle_Item(DWQB_Node *a, DWQB_Node *b) {
  DWQB_Model *model = &DWQB_Model_State;
  DWQB_Cycle_Item *item = model->free_items;
  if (item != nullptr)
    model->free_items = item->next;
  else
    item = (DWQB_Cycle_Item *)Zek_Malloc(__FILE__, __LINE__, "DWQB_Cycle_Item",
                                         sizeof(DWQB_Cycle_Item));
  if (item == nullptr) return nullptr;
  item->a = a;
  item->b = b;
  item->line = nullptr;
  item->prev = item->next = nullptr;
  return item;
}

// Adds the pair (a, b) to the open cycle: in front when it leads into the
// chain's first node, else at the end. 0 when out of memory.
static int Add_DWQB_Cycle_Pair(int32_t cycle, DWQB_Node *a, DWQB_Node *b) {
  DWQB_Model *model = &DWQB_Model_State;
  DWQB_Cycle_Item *item = New_DWQB_Cycle_Item(a, b);
  if (item == nullptr) return 0;
  DWQB_Cycle_Item *first = model->cycles[cycle];
  if (first == nullptr) {
    model->cycles[cycle] = item;
  } else if (b == first->a) {
    item->next = first;
    first->prev = item;
    model->cycles[cycle] = item;
  } else {
    DWQB_Cycle_Item *last = first;
    while (last->next != nullptr) last = last->next;
    last->next = item;
    item->prev = last;
  }
  return 1;
}

static DWQB_Line *Find_DWQB_Joining_Line(const DWQB_Node *a, const DWQB_Node *b) {
  for (DWQB_Line *line = DWQB_Model_State.first_line; line != nullptr; line = line->next) {
    if ((line->start == a && line->end == b) || (line->start == b && line->end == a)) return line;
  }
  return nullptr;
}

// True when the record is the given record or one of its ancestors along
// first parents.
static bool Is_DWQB_Tree_Ancestor(const DWQB_Tree_Record *record, const DWQB_Tree_Record *of) {
  for (const DWQB_Tree_Record *r = of; r != nullptr; r = r->n_parents > 0 ? r->parents[0] : nullptr)
    if (r == record) return true;
  return false;
}

// Opens a new cycle for the line from the current record to the record that
// already holds its other node. 1 done, 0 out of memory.
static int Add_DWQB_Closed_Cycle(DWQB_Tree_Record *current, DWQB_Tree_Record *reached,
                                 DWQB_Tree_Record *previous_parent) {
  DWQB_Model *model = &DWQB_Model_State;
  int32_t cycle = ++model->last_cycle;
  model->cycles[cycle] = nullptr;

  // From the reached record up to the common ancestor.
  if (!Add_DWQB_Cycle_Pair(cycle, previous_parent->node, reached->node)) return 0;
  DWQB_Tree_Record *ancestor = previous_parent;
  while (!Is_DWQB_Tree_Ancestor(ancestor, current) && ancestor->n_parents > 0) {
    DWQB_Tree_Record *parent = ancestor->parents[0];
    if (!Add_DWQB_Cycle_Pair(cycle, parent->node, ancestor->node)) return 0;
    ancestor = parent;
  }
  if (!Add_DWQB_Cycle_Pair(cycle, reached->node, current->node)) return 0;
  // From the current record up to the same ancestor.
  for (DWQB_Tree_Record *r = current; r != ancestor && r->n_parents > 0; r = r->parents[0]) {
    if (!Add_DWQB_Cycle_Pair(cycle, r->node, r->parents[0]->node)) return 0;
  }

  for (DWQB_Cycle_Item *item = model->cycles[cycle]; item != nullptr; item = item->next) {
    item->line = Find_DWQB_Joining_Line(item->a, item->b);
    if (item->line == nullptr) printf("Chaos: keine (Zell)-Linie gefunden!\n");
  }
  return 1;
}

void Find_DWQB_Cycles(void) {
  DWQB_Model *model = &DWQB_Model_State;
  Release_DWQB_Cycles();

  int32_t n_nodes = 0;
  for (DWQB_Node *node = model->first_node; node != nullptr; node = node->next) n_nodes++;
  if (n_nodes == 0) {
    model->section.cells = -1;
    return;
  }
  if (model->tree_capacity < n_nodes) {
    void *grown = Zek_Realloc(__FILE__, __LINE__, "DWQB_Tree_Record", model->tree,
                              sizeof(DWQB_Tree_Record) * (size_t)n_nodes);
    if (grown == nullptr) {
      model->section.cells = -2;
      return;
    }
    model->tree = (DWQB_Tree_Record *)grown;
    model->tree_capacity = n_nodes;
  }
  DWQB_Tree_Record *tree = model->tree;
  memset(tree, 0, sizeof(DWQB_Tree_Record) * (size_t)model->tree_capacity);
  // A node's work number holds the index of its record plus 1 (0: none yet).
  for (DWQB_Node *node = model->first_node; node != nullptr; node = node->next) node->work = 0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) line->work[0] = 0;

  tree[0].node = model->first_node;
  model->first_node->work = 1;
  int32_t used = 1;

  for (int32_t i = 0; i < n_nodes; i++) {
    DWQB_Tree_Record *current = &tree[i];
    current->n_children = 0;
    if (current->node == nullptr) {
      model->section.cells = -1;
      return;
    }
    DWQB_Node *node = current->node;
    for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
      if (line->work[0] != 0) continue;
      if (line->start != node && line->end != node) continue;
      line->work[0] = 1;
      DWQB_Node *other = line->start == node ? line->end : line->start;
      // A wall from the node to itself closes nothing in the tree.
      if (other == nullptr || other == node) continue;

      if (current->n_children >= DWQB_Tree_Links) {
        printf("Find_DWQB_Cycles: zu viele Verzweigungen an Knoten %d\n", node->id);
        model->section.cells = -3;
        return;
      }
      if (other->work == 0) {
        if (used >= n_nodes) {
          model->section.cells = -1;
          return;
        }
        DWQB_Tree_Record *child = &tree[used++];
        other->work = used;
        child->node = other;
        child->parents[0] = current;
        child->n_parents = 1;
        current->children[current->n_children++] = child;
        continue;
      }

      DWQB_Tree_Record *reached = &tree[other->work - 1];
      // Only the root has no parent, and its walls were all taken first.
      if (reached->n_parents == 0) continue;
      if (reached->n_parents >= DWQB_Tree_Links) {
        printf("Find_DWQB_Cycles: zu viele Verzweigungen an Knoten %d\n", other->id);
        model->section.cells = -3;
        return;
      }
      if (model->last_cycle + 1 >= DWQB_Cycles_Max) {
        printf("Find_DWQB_Cycles: zu viele Zellen\n");
        model->section.cells = -3;
        return;
      }
      DWQB_Tree_Record *previous_parent = reached->parents[reached->n_parents - 1];
      reached->parents[reached->n_parents++] = current;
      if (!Add_DWQB_Closed_Cycle(current, reached, previous_parent)) {
        model->section.cells = -2;
        return;
      }
      current->children[current->n_children++] = reached;
    }
  }
  model->section.cells = model->last_cycle + 1;
}
