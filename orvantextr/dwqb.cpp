// The thin-walled section model: filling and clearing the one process-wide
// network of nodes and lines, its description table, line lookup, extents,
// move and rotation, and the cache keys of computed sections.
#include "orvantextr/dwqb.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "orvantextr/querschnitt.h"
#include "zeklib/zekalloc.h"

// Everything empty; no cycle recorded yet.
static constexpr DWQB_Model Initial_DWQB_Model() {
  // A constant expression, so the model is set up before any dynamic initialisation runs. The -1
  // keeps a zeroed last_cycle from passing for cycle 0.
  DWQB_Model model{};
  model.last_cycle = -1;
  return model;
}

// The functions below share this one model. Nodes have to be added before the lines that name
// them, and the model cleared before the next section, or the new items are appended to the old
// ones.
DWQB_Model DWQB_Model_State = Initial_DWQB_Model();

void Set_DWQB_Extended_Mode(int32_t on) {
  DWQB_Model_State.extended_mode = on;
}

void Set_DWQB_Exact_Rect_Mode(int32_t on) {
  DWQB_Model_State.exact_rect_mode = on;
}

int Is_DWQB_General_Path(void) {
  const DWQB_Model &m = DWQB_Model_State;
  return m.extended_mode != 0 || (m.section.table.flags & DWQB_Flag_General) != 0;
}

// Empties the network but leaves the description table and the computed values; Reset_DWQB_Model
// clears those as well. Nodes and lines go to the free lists for reuse, so pointers to them held
// by callers no longer belong to the model.
void Clear_DWQB_Model(void) {
  DWQB_Model &m = DWQB_Model_State;
  m.status = 0;
  // Each list is put in front of its free list in one splice.
  if (m.first_line) {
    // Only the tail is relinked, so the cost does not depend on the length of the list. The prev
    // pointers in the free list are left stale; adding an item sets them again.
    m.last_line->next = m.free_lines;
    m.free_lines = m.first_line;
  }
  m.first_line = m.last_line = nullptr;
  if (m.first_node) {
    m.last_node->next = m.free_nodes;
    m.free_nodes = m.first_node;
  }
  m.first_node = m.last_node = nullptr;
  // Cleared lines stay allocated, so a remembered pointer would still look valid and
  // Find_DWQB_Line would return a line that is no longer in the list.
  m.cache_line = nullptr;
  m.cache_id = 0;
  // The results refer to the lines just cleared: none are left.
  m.results.root = nullptr;
  for (int i = 0; i < 2; i++) {
    Delete_Querschnitt(m.plastic_sections[i]);
    m.plastic_sections[i] = nullptr;
  }
  if (m.plastic_handle && m.plo_hooks && m.plo_hooks->release)
    m.plo_hooks->release(m.plastic_handle, m.plo_hooks->user);
  // Forgetting the handle keeps a second clear from releasing it again.
  m.plastic_handle = nullptr;
  m.plastic_flags = 0;
}

void Reset_DWQB_Model(void) {
  Clear_DWQB_Model();
  DWQB_Section_Record &s = DWQB_Model_State.section;
  memset(s.table.name, 0, sizeof(s.table.name));
  s.table.name[0] = ' ';
  for (int i = 0; i < 3; i++) s.table.ident[i] = -1;
  s.table.flags = 0;
  s.table.line_count = 0;
  s.table.node_count = 0;
  s.cells = 0;
  // Zeroed values also make Get_DWQB_Model_Extents measure the new section, since it takes stored
  // extents only where the minimum is below the maximum.
  memset(&s.values, 0, sizeof(s.values));
}

// Takes a node from the free list before allocating and appends it at the end, so list order is
// the order of adding. Ids are not checked for duplicates. A reused node still holds its old
// content, which is why every field is set one by one.
DWQB_Node *Add_DWQB_Node(int32_t id, double y, double z) {
  DWQB_Model &m = DWQB_Model_State;
  DWQB_Node *node = m.free_nodes;
  if (node) {
    m.free_nodes = node->next;
  } else {
    node =
        static_cast<DWQB_Node *>(Zek_Calloc(__FILE__, __LINE__, "DWQB_Node", 1, sizeof(DWQB_Node)));
    if (!node) Abort_Out_Of_Memory();
  }
  node->prev = m.last_node;
  node->next = nullptr;
  if (m.last_node)
    m.last_node->next = node;
  else
    m.first_node = node;
  m.last_node = node;
  node->id = id;
  node->y = y;
  node->z = z;
  node->use_count = 0;
  node->work = 0;
  for (int i = 0; i < 4; i++) node->data[i] = 0.0;
  node->flags = 0;
  for (int i = 0; i < 4; i++) node->acc[i] = 0.0;
  return node;
}

DWQB_Line *Add_DWQB_Line(int32_t id, int32_t kind, int32_t start_id, int32_t end_id,
                         const double *props) {
  DWQB_Model &m = DWQB_Model_State;
  DWQB_Line *line = m.free_lines;
  if (line) {
    m.free_lines = line->next;
  } else {
    line = static_cast<DWQB_Line *>(Zek_Malloc(__FILE__, __LINE__, "DWQB_Line", sizeof(DWQB_Line)));
    if (!line) Abort_Out_Of_Memory();
  }
  // Needed for recycled lines and fresh memory alike; it also sets next, start and end to null,
  // which the code below relies on.
  memset(line, 0, sizeof(*line));
  line->prev = m.last_line;
  if (m.last_line)
    m.last_line->next = line;
  else
    m.first_line = line;
  m.last_line = line;

  line->geometry.cos_a = 1.0;
  line->geometry.tolerance = 0.001;
  for (int i = 0; i < DWQB_Outline_Pieces; i++) line->outline[i].flags = DWQB_Piece_Empty;

  double p[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Nine values are read: t1, t2, sagitta, rot1, rot2 and four fillets. The caller's array must
  // have them all; null stands for zeros.
  if (props) memcpy(p, props, sizeof(p));
  line->id = id;
  line->kind = kind;
  line->t1 = p[0];
  line->t2 = p[1];
  line->rot1 = p[3];
  line->rot2 = p[4];
  for (int i = 0; i < 4; i++) line->fillet[i] = p[5 + i];
  line->t_mean = (p[0] + p[1]) / 2.0;

  // Every match counts; the last match in list order becomes the line's node.
  for (DWQB_Node *node = m.first_node; node; node = node->next) {
    if (node->id == start_id) {
      line->start = node;
      node->use_count++;
    }
    // No else here: a line that starts and ends at the same id counts its node twice.
    if (node->id == end_id) {
      line->end = node;
      node->use_count++;
    }
  }
  // With an end missing, the line stays in the list with a null node and its default geometry, so
  // code that walks the lines has to test both ends.
  if (line->start && line->end)
    Init_DWQB_Line_Geometry(line->start->y, line->start->z, line->end->y, line->end->z, p[2], p[0],
                            p[1], 0.001, &line->geometry);
  else
    m.status = 6;
  return line;
}

DWQB_Line *Add_DWQB_Line_Uniform(int32_t id, int32_t start_id, int32_t end_id, double t) {
  double props[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
  return Add_DWQB_Line(id, 0, start_id, end_id, props);
}

DWQB_Line *Find_DWQB_Line(int32_t id) {
  DWQB_Model &m = DWQB_Model_State;
  // One remembered line serves repeated lookups of the same id. With duplicate ids the first line
  // in list order is found, whereas Add_DWQB_Line takes the last matching node. A failed search
  // leaves the remembered line in place.
  if (m.cache_line && m.cache_id == id) return m.cache_line;
  for (DWQB_Line *line = m.first_line; line; line = line->next) {
    if (line->id == id) {
      m.cache_line = line;
      m.cache_id = id;
      return line;
    }
  }
  return nullptr;
}

DWQB_Outline_Piece *Get_DWQB_Line_Outline(int32_t id) {
  DWQB_Line *line = Find_DWQB_Line(id);
  return line ? line->outline : nullptr;
}

// Copies the network into the fixed-size table, with coordinates and thickness narrowed to float.
// Returns 0 when everything fitted and 1 when the table was too small.
int Export_DWQB_Model_Table(void) {
  DWQB_Model &m = DWQB_Model_State;
  DWQB_Model_Table &t = m.section.table;
  t.line_count = 0;
  t.node_count = 0;
  int i = 0;
  for (DWQB_Node *node = m.first_node; node; node = node->next, i++) {
    // Reached only by a node beyond the last slot; exactly DWQB_Table_Max nodes still fit.
    if (i >= DWQB_Table_Max) {
      // The table is full: no line can be described either.
      node->work = DWQB_Table_Max;
      t.node_count = DWQB_Table_Max;
      t.line_count = 0;
      return 1;
    }
    // The line loop below reads this index, so the nodes have to be numbered first. If ids 10 and
    // 20 get indices 0 and 1, a line from 20 to 10 is stored as 1, 0.
    node->work = i;
    t.node_ids[i] = node->id;
    t.node_y[i] = (float)node->y;
    t.node_z[i] = (float)node->z;
    t.node_count = i + 1;
  }
  int j = 0;
  for (DWQB_Line *line = m.first_line; line; line = line->next, j++) {
    if (j >= DWQB_Table_Max) {
      // Unlike the node overflow, this keeps the lines already written, and their node indices
      // stay valid.
      t.line_count = DWQB_Table_Max;
      return 1;
    }
    t.line_ids[j] = line->id;
    t.line_start[j] = line->start ? line->start->work : -1;
    t.line_end[j] = line->end ? line->end->work : -1;
    t.line_t[j] = (float)line->t_mean;
  }
  t.line_count = j;
  return 0;
}

// Bounding box accumulator of the extents.
struct Extents_Box {
  // False until the first point arrives. Without it the zeroed box would always include the
  // origin; a model without points gives all zeros.
  bool any;
  double ymin, zmin, ymax, zmax;
};

static void Cover_Point(Extents_Box *box, double y, double z) {
  if (!box->any) {
    box->any = true;
    box->ymin = box->ymax = y;
    box->zmin = box->zmax = z;
    return;
  }
  if (y < box->ymin) box->ymin = y;
  if (y > box->ymax) box->ymax = y;
  if (z < box->zmin) box->zmin = z;
  if (z > box->zmax) box->zmax = z;
}

// Classic path: every wall as a rectangle around its chord.
static void Cover_Wall_Rectangles(Extents_Box *box) {
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) {
    if (!line->start || !line->end) continue;
    double dy = line->end->y - line->start->y;
    double dz = line->end->z - line->start->z;
    double L = std::sqrt(dy * dy + dz * dz);
    float half = (float)line->t_mean * 0.5f;
    // Half the thickness, projected on the axes. A wall from (0, 0) to (100, 0) with t = 10 has wy
    // = 0 and wz = 5, so its box reaches from -5 to 5 in z. A wall of zero length keeps half on
    // both axes and counts as a square.
    double wy = half, wz = half;
    if (L > 0.0) {
      wy = half * std::fabs(dz) / L;
      wz = half * std::fabs(dy) / L;
    }
    const DWQB_Node *ends[2] = {line->start, line->end};
    // The absolute values make these two points span the box around each wall end; for sloping
    // walls they need not be real corners, which is enough for minima and maxima.
    for (const DWQB_Node *n : ends) {
      Cover_Point(box, n->y - wy, n->z - wz);
      Cover_Point(box, n->y + wy, n->z + wz);
    }
  }
}

// General path: every present outline piece; arcs sampled at twice their
// segment count.
static void Cover_Outlines(Extents_Box *box) {
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) {
    for (int i = 0; i < DWQB_Outline_Pieces; i++) {
      const DWQB_Outline_Piece *piece = &line->outline[i];
      if (!Is_DWQB_Piece_Present(piece)) continue;
      if (!(piece->flags & DWQB_Piece_Curved)) {
        Cover_Point(box, piece->y1, piece->z1);
        Cover_Point(box, piece->y2, piece->z2);
        continue;
      }
      // Four segments give 8 steps of 0.25 over the parameter range -1 to 1. A count of 0 still
      // covers both ends of the arc.
      int n = 2 * piece->segments;
      if (n < 1) n = 1;
      double y, z;
      Get_DWQB_Line_Outline_Point(-1.0, piece, &y, &z);
      Cover_Point(box, y, z);
      for (int k = 1; k <= n; k++) {
        Get_DWQB_Line_Outline_Point(-1.0 + 2.0 * k / n, piece, &y, &z);
        Cover_Point(box, y, z);
      }
    }
  }
}

int Get_DWQB_Model_Extents(double *ymin, double *zmin, double *ymax, double *zmax) {
  DWQB_Model &m = DWQB_Model_State;
  const double *v = m.section.values.v;
  // Extents already stored with the section values are taken as they are and reported with 0; a
  // measurement returns 1.
  if (v[DWQB_V_YMIN] < v[DWQB_V_YMAX] && v[DWQB_V_ZMIN] < v[DWQB_V_ZMAX]) {
    *ymin = v[DWQB_V_YMIN];
    *ymax = v[DWQB_V_YMAX];
    *zmin = v[DWQB_V_ZMIN];
    *zmax = v[DWQB_V_ZMAX];
    return 0;
  }
  Extents_Box box = {false, 0.0, 0.0, 0.0, 0.0};
  // A line without its nodes (status 6) has no topology: measure the rest as
  // rectangles instead of walking it.
  if (!Is_DWQB_General_Path() || m.status == 6) {
    Cover_Wall_Rectangles(&box);
  } else {
    // The order matters: Cover_Outlines skips pieces that are not present, and Add_DWQB_Line
    // leaves all pieces empty, so the outlines have to be set first.
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    Cover_Outlines(&box);
  }
  *ymin = box.ymin;
  *zmin = box.zmin;
  *ymax = box.ymax;
  *zmax = box.zmax;
  return 1;
}

int Move_DWQB_Model(double dy, double dz, double angle) {
  DWQB_Model &m = DWQB_Model_State;
  double c = std::cos(angle), s = std::sin(angle);
  for (DWQB_Node *node = m.first_node; node; node = node->next) {
    // Shifts first, then turns about the origin by an angle in radians: (10, 0) with dy = 5 and a
    // quarter turn ends at (0, 15), not at (5, 10).
    double y = node->y + dy, z = node->z + dz;
    node->y = c * y - s * z;
    node->z = s * y + c * z;
  }
  for (DWQB_Line *line = m.first_line; line; line = line->next) {
    if (!line->start || !line->end) continue;
    // The sagitta is carried over from the geometry that is about to be rewritten; moving and
    // turning do not change it.
    double sagitta = line->geometry.sagitta;
    Init_DWQB_Line_Geometry(line->start->y, line->start->z, line->end->y, line->end->z, sagitta,
                            line->t1, line->t2, 0.001, &line->geometry);
  }
  return 1;
}

int Compare_DWQB_Section_Key(const DWQB_Section_Key *a, const DWQB_Section_Key *b) {
  if (!a && !b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  // A comparison of bytes: the sign gives a consistent order for searching, not a numeric one. A
  // null key sorts before any other.
  int r = memcmp(&a->fixed, &b->fixed, sizeof(a->fixed));
  if (r != 0) return r;
  // The fixed parts are equal here, length included, so the length of a holds for b too.
  int32_t length = a->fixed.length;
  if (length <= 0) return 0;
  if (!a->data && !b->data) return 0;
  if (!a->data) return -1;
  if (!b->data) return 1;
  return memcmp(a->data, b->data, (size_t)length);
}

int Copy_DWQB_Section_Key(DWQB_Section_Key *destination, const DWQB_Section_Key *source) {
  if (!destination || !source) return 0;
  destination->fixed = source->fixed;
  int32_t length = source->fixed.length;
  if (length > 0) {
    // The buffer only grows: with capacity 64 a key of length 40 reuses it. The destination must
    // therefore start out with data and capacity that match, such as null and 0.
    if (destination->capacity < length) {
      unsigned char *grown = static_cast<unsigned char *>(
          Zek_Realloc(__FILE__, __LINE__, "DWQB_Section_Key", destination->data, (size_t)length));
      if (!grown) {
        // The fixed part already holds the new length, which the old buffer cannot serve; 0 keeps
        // Compare_DWQB_Section_Key from reading past it.
        destination->fixed.length = 0;
        return 0;
      }
      destination->data = grown;
      destination->capacity = length;
    }
    if (source->data)
      memcpy(destination->data, source->data, (size_t)length);
    else
      memset(destination->data, 0, (size_t)length);
  }
  return 1;
}

void Free_DWQB_Section_Key(DWQB_Section_Key *key) {
  // Releases only the data block. With data null and capacity 0 the key can be freed again or
  // filled by another copy; its fixed part, length included, stays as it was.
  if (!key || !key->data) return;
  Zek_Free(__FILE__, __LINE__, "DWQB_Section_Key", key->data);
  key->data = nullptr;
  key->capacity = 0;
}
