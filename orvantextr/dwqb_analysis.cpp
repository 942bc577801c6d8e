// The analysis driver of the thin-walled model: the checks, the classic
// path, the general path with its result buffer (root, parts, lines and the
// shear order of every part), the line integrals and the publication of the
// section values.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "orvantextr/dwqb.h"
#include "orvantextr/querschnittswerte.h"
#include "zeklib/zekalloc.h"

// ---------------------------------------------------------------- result buffer

// Bytes of the one block for P parts and L lines: root, all-lines record,
// part records, line records, then the child arrays (root P, all-lines L,
// parts L together).
static size_t DWQB_Result_Block_Size(int32_t parts, int32_t lines) {
  // The layout here must match the carving in _Init_Result_Buffer term by term. For 2 parts and 5
  // lines it gives 4 group records, 5 line records and 2 + 5 + 5 = 12 child pointers.
  return (size_t)(2 + parts) * sizeof(DWQB_Result_Record) +
         (size_t)lines * sizeof(DWQB_Line_Result) +
         (size_t)(parts + 2 * lines) * sizeof(DWQB_Result_Record *);
}

// Grows the block and the shear entries for the counts; 0 when a
// reallocation fails (the old memory stays).
static int Grow_DWQB_Result_Buffer(int32_t parts, int32_t lines) {
  DWQB_Result_Buffer &b = DWQB_Model_State.results;
  size_t need = DWQB_Result_Block_Size(parts, lines);
  // The block is kept while it is large enough, so repeated analyses of similar models do not
  // reallocate. Pointer and capacity change together and only after success, which keeps them
  // consistent when the reallocation fails.
  if (b.block == nullptr || b.capacity < need) {
    void *block = Zek_Realloc(__FILE__, __LINE__, "DWQB_Result_Buffer", b.block, need);
    if (block == nullptr) return 0;
    b.block = static_cast<unsigned char *>(block);
    b.capacity = need;
  }
  if (b.shear == nullptr || b.shear_capacity < lines) {
    // At least one entry is requested, so a model with no lines still gets a usable shear pointer.
    size_t n = lines > 0 ? (size_t)lines : 1;
    void *shear =
        Zek_Realloc(__FILE__, __LINE__, "DWQB_Shear_Entry", b.shear, n * sizeof(DWQB_Shear_Entry));
    if (shear == nullptr) return 0;
    b.shear = static_cast<DWQB_Shear_Entry *>(shear);
    b.shear_capacity = (int32_t)n;
  }
  return 1;
}

// A closed cell on one side of a line: the face's representative and the
// walk bits that tell which of its sides started the face.
struct DWQB_Cell_Id {
  // A face is identified by its representative line, so the pointer alone is compared. The same
  // representative can stand for two faces, one walked from each of its sides, hence the second
  // field.
  const DWQB_Line *face;
  int32_t side;
};

// Fills cells with the distinct closed cells next to the line, left side first, and returns 0, 1
// or 2. Faces without the cell flag do not count.
static int Get_DWQB_Line_Cells(const DWQB_Line *line, DWQB_Cell_Id cells[2]) {
  int n = 0;
  if (line->left_face != nullptr && (line->left_flags & DWQB_Face_Cell) != 0)
    cells[n++] = {line->left_face, line->left_flags & (DWQB_Walk_From_Left | DWQB_Walk_From_Right)};
  if (line->right_face != nullptr && (line->right_flags & DWQB_Face_Cell) != 0) {
    DWQB_Cell_Id c = {line->right_face,
                      line->right_flags & (DWQB_Walk_From_Left | DWQB_Walk_From_Right)};
    // A wall that has the same cell on both sides, for example a fin standing inside it, reports
    // that cell once.
    if (n == 0 || c.face != cells[0].face || c.side != cells[0].side) cells[n++] = c;
  }
  return n;
}

// Two cells are equal when both the representative and the starting side agree.
static bool Has_DWQB_Cell(const DWQB_Cell_Id *cells, int n, const DWQB_Cell_Id &c) {
  for (int i = 0; i < n; i++)
    if (cells[i].face == c.face && cells[i].side == c.side) return true;
  return false;
}

// Score of an unordered line as the cut of a closed cell; smaller is better.
static int32_t Score_DWQB_Cut_Line(const DWQB_Result_Record *part, const DWQB_Line *line) {
  // The score is 10 * (own cells + further cells) + 1, plus 1000000 for each own cell that already
  // has an ordered line. A wall between two untouched cells with one further neighbour scores 31.
  // Once one of its cells has been entered it scores 1000031, and with both entered 2000031.
  DWQB_Cell_Id own[2];
  int n_own = Get_DWQB_Line_Cells(line, own);
  // A line that borders no cell gets a value above the other scores, so it is chosen as a cut only
  // when nothing else is left.
  if (n_own == 0) return 10000001;
  // Further cells: across every wall that has one of the line's cells on one
  // side and a different cell on the other.
  std::vector<DWQB_Cell_Id> further;
  bool ordered_hit[2] = {false, false};
  for (int32_t i = 0; i < part->count; i++) {
    const DWQB_Result_Record *record = part->children[i];
    if (record == nullptr || record->kind == DWQB_Result_Group) continue;
    const DWQB_Line *other = record->line;
    DWQB_Cell_Id cells[2];
    int n = Get_DWQB_Line_Cells(other, cells);
    // A non-null shear pointer marks a line that is already in the shear order. Its cells count as
    // entered, which steers the next cut towards a cell that is still untouched.
    if (other != line && record->shear != nullptr) {
      for (int k = 0; k < n_own; k++)
        if (Has_DWQB_Cell(cells, n, own[k])) ordered_hit[k] = true;
    }
    // Only a wall between two different cells can lead to a neighbour. Both directions are tried,
    // because either side may be the own cell.
    if (n != 2) continue;
    for (int k = 0; k < 2; k++) {
      const DWQB_Cell_Id &mine = cells[k];
      const DWQB_Cell_Id &next = cells[1 - k];
      if (!Has_DWQB_Cell(own, n_own, mine) || Has_DWQB_Cell(own, n_own, next)) continue;
      // A neighbour reached across several walls is counted once.
      if (Has_DWQB_Cell(further.data(), (int)further.size(), next)) continue;
      further.push_back(next);
    }
  }
  int32_t score = (int32_t)(n_own + (int)further.size()) * 10 + 1;
  int hits = (ordered_hit[0] ? 1 : 0) + (ordered_hit[1] ? 1 : 0);
  if (hits == 2)
    score += 2000000;
  else if (hits == 1)
    score += 1000000;
  return score;
}

// Appends the line to the part's shear order walking away from node; the
// node the chain moves to, or null when the line cannot be inserted.
static DWQB_Node *Insert_DWQB_Shear_Line(DWQB_Result_Record *part, DWQB_Result_Record *record,
                                         DWQB_Node *node, int32_t start_flags, int32_t *used,
                                         int32_t lines) {
  DWQB_Line *line = record->line;
  // A node's work holds how many of its lines are still unordered, so both ends must have at least
  // one left before the line can take its share. The test on *used keeps the write inside the
  // shear array.
  if (*used >= lines || line->start->work < 1 || line->end->work < 1) {
    printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
           line->id);
    return nullptr;
  }
  line->start->work--;
  line->end->work--;
  // Entries are handed out consecutively, so the order of one part is a contiguous run starting at
  // part->shear with part->shear_count entries.
  DWQB_Shear_Entry *entry = &DWQB_Model_State.results.shear[(*used)++];
  entry->line = line;
  // This pointer also serves as the mark for an ordered line, which the searches and the cut score
  // test.
  record->shear = entry;
  part->shear_count++;
  DWQB_Node *next;
  // The direction is relative to the line's own start and end. Arriving at its end node means it
  // is walked backward, and the chain goes on at its start.
  if (node == line->end) {
    entry->flags = start_flags | DWQB_Shear_Backward;
    next = line->start;
  } else {
    entry->flags = start_flags | DWQB_Shear_Forward;
    next = line->end;
  }
  return next;
}

// Builds the shear order of one part into the shear entries from *used on;
// 0 when a line could not be inserted.
static int Build_DWQB_Shear_Order(DWQB_Result_Record *part, int32_t *used, int32_t lines) {
  // The order is a series of chains. A chain passes through a node only when a single unordered
  // line is left there, so the other lines at that node come earlier. In a T of three walls, the
  // first runs from its free tip to the junction and stops, as two are left there. The second
  // starts at its tip, finds one left and continues into the third. The flags become First and
  // Last, First, Last.
  part->shear = DWQB_Model_State.results.shear + *used;
  part->shear_count = 0;
  for (;;) {
    DWQB_Result_Record *first = nullptr;
    DWQB_Node *node = nullptr;
    int32_t start_flags = DWQB_Shear_First;
    // A free end of an unordered line.
    for (int32_t i = 0; i < part->count && first == nullptr; i++) {
      DWQB_Result_Record *r = part->children[i];
      if (r->shear != nullptr) continue;
      // A count of 1 means this line is the last unordered one at the node, so a chain can start
      // there without a cut.
      if (r->line->start->work == 1)
        node = r->line->start;
      else if (r->line->end->work == 1)
        node = r->line->end;
      else
        continue;
      first = r;
    }
    if (first == nullptr) {
      // Only closed cells remain: cut the line with the best score.
      int32_t best_score = 0;
      for (int32_t i = 0; i < part->count; i++) {
        DWQB_Result_Record *r = part->children[i];
        if (r->shear != nullptr) continue;
        int32_t score = Score_DWQB_Cut_Line(part, r->line);
        DWQB_Node *ends[2] = {r->line->start, r->line->end};
        for (DWQB_Node *end : ends) {
          if (end->work <= 0) continue;
          // Equal scores are settled by the end with fewer unordered lines, then by the earlier
          // candidate. In a plain four-wall box all walls score 11 and all ends count 2, so the
          // first child is cut at its start node and the chain runs once round the box.
          if (first == nullptr || score < best_score ||
              (score == best_score && end->work < node->work)) {
            first = r;
            node = end;
            best_score = score;
          }
        }
      }
      // No unordered line with a usable end is left, which is the regular way out of the outer
      // loop.
      if (first == nullptr) return 1;
      if (node->work > 1) start_flags |= DWQB_Shear_Cut;
    }
    DWQB_Result_Record *record = first;
    DWQB_Shear_Entry *entry = nullptr;
    for (;;) {
      node = Insert_DWQB_Shear_Line(part, record, node, start_flags, used, lines);
      if (node == nullptr) return 0;
      entry = record->shear;
      // The start flags belong to the first entry of a chain, so they are cleared before the next
      // insertion.
      start_flags = 0;
      record = nullptr;
      // With exactly one unordered line at the node the continuation is unique. At 0 the chain has
      // reached a tip or closed its loop, and above 1 it has to wait for other chains.
      if (node->work == 1) {
        for (int32_t i = 0; i < part->count; i++) {
          DWQB_Result_Record *r = part->children[i];
          if (r->shear == nullptr && (r->line->start == node || r->line->end == node)) {
            record = r;
            break;
          }
        }
      }
      if (record == nullptr) break;
    }
    // At least one line was inserted before the inner loop ended, so entry points to the end of
    // this chain. A chain of one line carries both First and Last.
    entry->flags |= DWQB_Shear_Last;
  }
}

void _Init_Result_Buffer(int32_t parts, int32_t lines) {
  DWQB_Model &m = DWQB_Model_State;
  DWQB_Result_Buffer &b = m.results;
  // The tree is withdrawn before the memory is touched, since a reallocation may move the block.
  // If growing fails, later stages find a null root.
  b.root = nullptr;
  b.all_lines = nullptr;
  if (Grow_DWQB_Result_Buffer(parts, lines) == 0) return;

  // The build relies on this zeroing: child counts start at 0 and null shear pointers mean not yet
  // ordered. Only the part needed for the current counts is cleared, not the whole capacity.
  memset(b.block, 0, DWQB_Result_Block_Size(parts, lines));
  memset(b.shear, 0, (size_t)lines * sizeof(DWQB_Shear_Entry));
  unsigned char *p = b.block;
  DWQB_Result_Record *root = reinterpret_cast<DWQB_Result_Record *>(p);
  DWQB_Result_Record *all = root + 1;
  DWQB_Result_Record *part_records = root + 2;
  p += (size_t)(2 + parts) * sizeof(DWQB_Result_Record);
  DWQB_Line_Result *line_records = reinterpret_cast<DWQB_Line_Result *>(p);
  p += (size_t)lines * sizeof(DWQB_Line_Result);
  DWQB_Result_Record **root_children = reinterpret_cast<DWQB_Result_Record **>(p);
  DWQB_Result_Record **all_children = root_children + parts;
  DWQB_Result_Record **part_children = all_children + lines;

  root->kind = DWQB_Result_Group;
  root->children = root_children;
  // The root and the all-lines record both start at the first shear entry, because their order is
  // that of all parts one after the other.
  root->shear = b.shear;
  all->kind = DWQB_Result_Group;
  all->children = all_children;
  all->shear = b.shear;
  b.root = root;
  b.all_lines = all;

  // These counters run on across the parts, so the part arrays and shear runs are laid out back to
  // back in the shared memory.
  int32_t built_parts = 0, built_lines = 0, used = 0;
  bool complete = true;
  for (DWQB_Line *rep = m.first_line; rep != nullptr && complete; rep = rep->next) {
    // A line that is its own part stands for that part. The caller counts parts by the same test.
    if (rep->part != rep) continue;
    if (built_parts >= parts) {
      complete = false;
      break;
    }
    DWQB_Result_Record *part = &part_records[built_parts++];
    part->kind = DWQB_Result_Group;
    part->children = part_children + built_lines;
    root_children[root->count++] = part;
    for (DWQB_Line *line = m.first_line; line != nullptr; line = line->next) {
      if (line->part != rep) continue;
      // The counts passed in fix the array sizes, so this test must precede the next record.
      if (built_lines >= lines) {
        complete = false;
        break;
      }
      DWQB_Line_Result *lr = &line_records[built_lines++];
      // The two line kinds differ later in the outline integrals, where lines of the no-stress
      // kind add nothing to the perimeters.
      lr->head.kind = line->kind == 1 ? DWQB_Result_Line_No_Stress : DWQB_Result_Line;
      lr->head.count = 1;
      lr->head.line = line;
      line->result = lr;
      // The same record is listed under its part and under the all-lines record, so integrals
      // written through one list are visible through the other.
      part->children[part->count++] = &lr->head;
      all_children[all->count++] = &lr->head;
    }
    if (!complete) break;
    // The shear order needs the complete child list of the part, and node->work still holding the
    // number of unordered lines at each node. Run_DWQB_General_Path sets that count before the
    // call.
    if (Build_DWQB_Shear_Order(part, &used, lines) == 0) {
      // The buffer is abandoned; later stages see no result tree.
      for (DWQB_Line *line = m.first_line; line != nullptr; line = line->next)
        line->result = nullptr;
      b.root = nullptr;
      b.all_lines = nullptr;
      return;
    }
  }
  root->shear_count = used;
  all->shear_count = used;
  // A mismatch in a completed build is only reported; the tree stays in use.
  if (complete && (built_parts != parts || built_lines != lines || used != lines))
    printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, "
           "%d Schub-Linien)\n",
           built_parts, built_lines, used, parts, lines, lines);
}

// Visitor that counts the entries holding a line. The counter must point to an int32_t; a null
// counter or an empty entry is passed over, and the return value is 1 either way.
int Count_DWQB_Shear_Entries(DWQB_Shear_Entry *entry, void *counter) {
  if (entry != nullptr && entry->line != nullptr && counter != nullptr)
    ++*static_cast<int32_t *>(counter);
  return 1;
}

// ---------------------------------------------------------------- line integrals

// Set 1 and the perimeters of one line from its outline pieces.
static void Integrate_DWQB_Line_Outline(DWQB_Line *line, DWQB_Area_Integrals *block,
                                        bool perimeters) {
  bool first = true;
  // An end is free when no neighbouring line is linked to it on either side.
  bool free_start = line->start_next == nullptr && line->start_prev == nullptr;
  bool free_end = line->end_next == nullptr && line->end_prev == nullptr;
  for (int k = 0; k < DWQB_Outline_Pieces; k++) {
    const DWQB_Outline_Piece *piece = &line->outline[k];
    if (!Is_DWQB_Piece_Present(piece)) continue;
    double length = 0.0;
    if ((piece->flags & DWQB_Piece_Curved) == 0) {
      Add_Triangle_Moments(block, first ? 1 : 0, piece->y1, piece->z1, piece->y2, piece->z2);
      first = false;
      length = hypot(piece->y2 - piece->y1, piece->z2 - piece->z1);
    } else {
      // A curved piece is replaced by two chords per segment, at least one. With 2 segments the
      // parameter takes the values -0.5, 0, 0.5 and 1 after the start at -1.
      int n = 2 * piece->segments;
      if (n < 1) n = 1;
      double y0, z0;
      Get_DWQB_Line_Outline_Point(-1.0, piece, &y0, &z0);
      for (int j = 1; j <= n; j++) {
        // The last point uses exactly 1.0 rather than a rounded quotient, so the polygon ends on
        // the end point of the piece.
        double e = j == n ? 1.0 : -1.0 + 2.0 * j / n;
        double y1, z1;
        Get_DWQB_Line_Outline_Point(e, piece, &y1, &z1);
        Add_Triangle_Moments(block, first ? 1 : 0, y0, z0, y1, z1);
        first = false;
        length += hypot(y1 - y0, z1 - z0);
        y0 = y1;
        z0 = z1;
      }
    }
    // The area contribution is already in the block here, so the skips below affect the perimeters
    // only. At a connected end the closing pieces lie inside the joint and are no surface.
    if (!perimeters) continue;
    // Pieces 0 and 9 close a free start, 4 and 5 a free end.
    bool right;
    if (k == 0 || k == 9) {
      if (!free_start) continue;
      right = true;
    } else if (k == 4 || k == 5) {
      if (!free_end) continue;
      right = false;
    } else {
      right = k <= 3;
    }
    const DWQB_Line *face = right ? line->right_face : line->left_face;
    int32_t flags = right ? line->right_flags : line->left_flags;
    // Length facing a closed cell goes to the inner perimeter. A side with no face, or with one
    // that is not a cell, goes to the outer one.
    if (face != nullptr && (flags & DWQB_Face_Cell) != 0)
      block->v[DWQB_I_PERIM_IN] += length;
    else
      block->v[DWQB_I_PERIM_OUT] += length;
  }
}

// Cubic centre-line integrals y3, y2z, yz2, z3 by the five-point Gauss rule.
static void Integrate_DWQB_Line_Cubics(const DWQB_Line *line, double *out) {
  static const double x[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                              0.906179845938664};
  // These are the usual Gauss weights halved, so they add up to 1 and the sum below needs no
  // further factor for an interval of length 2.
  static const double w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                              0.239314335249683, 0.1184634425280945};
  const DWQB_Line_Geometry *g = &line->geometry;
  int n = g->segments < 1 ? 1 : g->segments;
  // The line is divided into at most four equal intervals, each with its own five points.
  if (n > 4) n = 4;
  double tm = (line->t1 + line->t2) / 2.0;
  double td = (line->t2 - line->t1) / 2.0;
  double L = line->length;
  out[0] = out[1] = out[2] = out[3] = 0.0;
  for (int i = 0; i < n; i++) {
    // For two intervals the centres are -0.5 and 0.5 with a half width of 0.5.
    double centre = -1.0 + (2.0 * i + 1.0) / n;
    double half = 1.0 / n;
    for (int k = 0; k < 5; k++) {
      double e = centre + x[k] * half;
      double y, z;
      Get_DWQB_Line_Geometry_Point(e, 0.0, g, &y, &z);
      // The thickness runs linearly from t1 at e = -1 to t2 at e = 1. For a constant thickness of
      // 10 and a length of 100 the factors f add up to the wall area of 1000.
      double f = w[k] * (tm + td * e) * L / n;
      out[0] += f * y * y * y;
      out[1] += f * y * y * z;
      out[2] += f * y * z * z;
      out[3] += f * z * z * z;
    }
  }
}

// Step of the general path: the integral block of every line record.
static void Integrate_DWQB_Line_Records(void) {
  DWQB_Result_Record *all = DWQB_Model_State.results.all_lines;
  if (all == nullptr) return;
  for (int32_t i = 0; i < all->count; i++) {
    DWQB_Result_Record *record = all->children[i];
    if (record == nullptr || record->line == nullptr || record->count != 1) continue;
    if (record->kind != DWQB_Result_Line && record->kind != DWQB_Result_Line_No_Stress) continue;
    DWQB_Line *line = record->line;
    double *v = record->integrals.v;
    // The block is cleared first because the outline step adds to it piece by piece.
    memset(v, 0, sizeof(record->integrals));
    Integrate_DWQB_Line_Outline(line, &record->integrals, record->kind == DWQB_Result_Line);
    v[DWQB_I_TMIN] = fmin(line->t1, line->t2);
    v[DWQB_I_TMAX] = fmax(line->t1, line->t2);
    Integrate_DWQB_Line(line, 1.0, &v[DWQB_I2_A], &v[DWQB_I2_Y], &v[DWQB_I2_Z], &v[DWQB_I2_YY],
                        &v[DWQB_I2_ZZ], &v[DWQB_I2_YZ]);
    // The four cubic integrals are written to consecutive slots from this one on, so the order of
    // those indices must match the order in the function.
    Integrate_DWQB_Line_Cubics(line, &v[DWQB_I2_YYY]);
    double tm = (line->t1 + line->t2) / 2.0;
    double dt = line->t2 - line->t1;
    // This is the integral of t^3 / 3 along a linearly tapered wall. With t1 = 8, t2 = 12 and a
    // length of 300, tm is 10 and dt is 4, so it gives 100 * 10 * (100 + 4) = 104000.
    v[DWQB_I_IT_OPEN] = line->length / 3.0 * tm * (tm * tm + dt * dt / 4.0);
    Calc_DWQB_Line_Torsion_Constant(line, &v[DWQB_I_IT_OPEN]);
  }
}

// ---------------------------------------------------------------- publishing

void Publish_DWQB_Section_Values(void) {
  DWQB_Model &m = DWQB_Model_State;
  Export_DWQB_Model_Table();
  m.section.cells = 0;
  const int32_t flags = m.work_flags;
  // Given values are read from the copy taken at the start of the analysis, because the section
  // values are overwritten further down.
  const double *given = m.saved.v;

  DWQB_Part_Values work;
  memset(&work, 0, sizeof(work));
  // A local copy is changed, so given values do not alter the calculated part values that other
  // stages use.
  if (m.publish_part_values != nullptr) work = *m.publish_part_values;
  double given_W[4] = {0, 0, 0, 0};
  bool given_area = (flags & DWQB_Flag_Given_Area) != 0;
  if (given_area) {
    work.A = given[DWQB_V_A];
    work.yc = given[DWQB_V_YC];
    work.zc = given[DWQB_V_ZC];
    work.Sy = given[DWQB_V_AYC];
    work.Sz = given[DWQB_V_AZC];
    work.alpha = given[DWQB_V_ALPHA];
    work.I_xi = given[DWQB_V_IU];
    work.I_eta = given[DWQB_V_IV];
    // The four given moduli occupy consecutive slots, in the order in which they are assigned
    // below.
    for (int k = 0; k < 4; k++) given_W[k] = given[DWQB_V_WU_VMAX + k];
    work.Wxi_max = given_W[0];
    work.Wxi_min = given_W[1];
    work.Weta_max = given_W[2];
    work.Weta_min = given_W[3];
    double I[6];
    // The given data hold the principal moments and their angle. The moments about the other axes
    // are rebuilt from them, so that all values describe the same section.
    Rebuild_DWQB_Second_Moments(work.A, work.yc, work.zc, work.alpha, work.I_xi, work.I_eta, I);
    work.Iy = I[0];
    work.Iz = I[1];
    work.Iyz = I[2];
    work.Szz = I[3];
    work.Syy = I[4];
    work.Syz = I[5];
  }

  DWQB_Section_Values &sv = m.section_values;
  memset(&sv, 0, sizeof(sv));
  // With no result tree the section values stay zeroed and the published table keeps its previous
  // contents, apart from the cell count of 0.
  if (m.results.root == nullptr) return;
  DWQB_Warping_Values no_warping;
  memset(&no_warping, 0, sizeof(no_warping));
  const DWQB_Warping_Values *warping = m.warping != nullptr ? m.warping : &no_warping;
  if (Fill_DWQB_Section_Values(&sv, m.results.root, &work, warping) == 0) return;

  // The flag alone is not enough: a given constant of zero or less leaves the calculated one in
  // place.
  if ((flags & DWQB_Flag_Given_IT) != 0 && given[DWQB_V_IT] > 0.0) sv.IT = given[DWQB_V_IT];
  if ((flags & DWQB_Flag_Given_Iw) != 0 && given[DWQB_V_IW] > 0.0) {
    double Iw = given[DWQB_V_IW];
    sv.Iw = Iw;
    // This uses the calculated shear centre and Iwy, Iwz, so it must run before the given shear
    // centre replaces them. With zc - zM = 30, Iwy = 10, yM = yc and Iw = 1000 it gives 1300. With
    // Iwy = -10 it gives 700, and fmax keeps 1000.
    double corrected = (sv.zc - sv.zM) * sv.Iwy + (sv.yM - sv.yc) * sv.Iwz + Iw;
    sv.Iw_c = fmax(Iw, corrected);
  }
  // The shear centre is replaced together with the values that depend on it. This includes the
  // corrected constant, so the result from the previous block is dropped when both flags are set.
  if ((flags & DWQB_Flag_Given_Shear_Centre) != 0) {
    sv.yM = given[DWQB_V_YM];
    sv.zM = given[DWQB_V_ZM];
    sv.wr2 = given[DWQB_V_WR2];
    sv.Iwz = given[DWQB_V_IWZ];
    sv.Iwy = given[DWQB_V_IWY];
    sv.Iw_c = given[DWQB_V_IW_CORR];
  }

  double *v = m.section.values.v;
  m.section.cells = sv.cells;
  v[DWQB_V_A] = sv.A;
  v[DWQB_V_YC] = sv.yc;
  v[DWQB_V_ZC] = sv.zc;
  // The static moments are formed from the published area and centroid, so they agree with them
  // after given values were taken over.
  v[DWQB_V_AYC] = sv.A * sv.yc;
  v[DWQB_V_AZC] = sv.A * sv.zc;
  v[DWQB_V_IY0] = sv.Iy0;
  v[DWQB_V_IZ0] = sv.Iz0;
  v[DWQB_V_IYZ0] = sv.Iyz0;
  v[DWQB_V_IT] = sv.IT;
  v[DWQB_V_IY] = sv.Iy;
  v[DWQB_V_IZ] = sv.Iz;
  v[DWQB_V_IYZ] = sv.Iyz;
  v[DWQB_V_IUV] = sv.Iu + sv.Iv;
  v[DWQB_V_ALPHA] = sv.alpha;
  v[DWQB_V_IU] = sv.Iu;
  v[DWQB_V_IV] = sv.Iv;
  v[DWQB_V_WU_VMAX] = work.Wxi_max;
  v[DWQB_V_WU_VMIN] = work.Wxi_min;
  v[DWQB_V_WV_UMAX] = work.Weta_max;
  v[DWQB_V_WV_UMIN] = work.Weta_min;
  // r_eta is the integral of v (u2 + v2) over Iu, r_xi that of u (u2 + v2) over Iv.
  v[DWQB_V_RU] = work.r_eta;
  v[DWQB_V_RV] = work.r_xi;
  v[DWQB_V_YM] = sv.yM;
  v[DWQB_V_ZM] = sv.zM;
  // An area of practically zero gives 0 instead of a division by it.
  v[DWQB_V_IP_A] = fabs(sv.A) <= 0.001 ? 0.0 : v[DWQB_V_IUV] / sv.A;
  v[DWQB_V_WR2] = sv.wr2;
  v[DWQB_V_IWZ] = sv.Iwz;
  v[DWQB_V_IWY] = sv.Iwy;
  v[DWQB_V_IW_CORR] = sv.Iw_c;
  v[DWQB_V_IW] = sv.Iw;
  v[DWQB_V_SHEAR_Y] = sv.ky;
  v[DWQB_V_SHEAR_Z] = sv.kz;
  v[DWQB_V_WMIN] = sv.wmin;
  v[DWQB_V_WMAX] = sv.wmax;
  v[DWQB_V_YMIN] = sv.ymin;
  v[DWQB_V_YMAX] = sv.ymax;
  v[DWQB_V_ZMIN] = sv.zmin;
  v[DWQB_V_ZMAX] = sv.zmax;
  v[DWQB_V_TMAX] = sv.tmax;

  // Extreme unit torsion, shear flows and shear stresses, 11 points a line.
  double lo[5], hi[5];
  Calc_DWQB_Point_Value_Extremes(0, 11, lo, 0.0, hi, 1);
  v[DWQB_V_TORS_MIN] = lo[2];
  v[DWQB_V_TORS_MAX] = hi[2];
  v[DWQB_V_TAU_MAX] = -fmax(hi[0], hi[1]);
  v[DWQB_V_TAU_MIN] = -fmin(lo[0], lo[1]);
  // This second call reuses lo and hi, so the torsion and stress values had to be stored before
  // it.
  Calc_DWQB_Point_Value_Extremes(0, 11, lo, 0.0, hi, 0);
  v[DWQB_V_FLOW_MAX] = -fmax(hi[0], hi[1]);
  v[DWQB_V_FLOW_MIN] = -fmin(lo[0], lo[1]);

  double Wy_given = given[DWQB_V_WPL_Y], Wz_given = given[DWQB_V_WPL_Z];
  Calc_DWQB_Plastic_Moduli(v[DWQB_V_A], v[DWQB_V_YC], v[DWQB_V_ZC]);
  // The calculated moduli are replaced as a pair. If one of the given two is zero, both calculated
  // values stay.
  if ((flags & DWQB_Flag_Given_Wpl) != 0 && Wy_given != 0.0 && Wz_given != 0.0) {
    v[DWQB_V_WPL_Y] = Wy_given;
    v[DWQB_V_WPL_Z] = Wz_given;
  }
}

// ---------------------------------------------------------------- driver

// Classic path: one connected network of straight walls.
static int Run_DWQB_Classic_Path(void) {
  DWQB_Model &m = DWQB_Model_State;
  // Connectivity is found by spreading marks from the first node. The caller has made sure that
  // there is a first node and that the lines have both ends.
  for (DWQB_Node *node = m.first_node; node != nullptr; node = node->next) node->work = 0;
  for (DWQB_Line *line = m.first_line; line != nullptr; line = line->next) line->work[0] = 0;
  // Node marks: 1 reached, 2 spread.
  m.first_node->work = 1;
  bool changed = true;
  // A node spread in one pass may mark one that stands earlier in the list, so passes repeat until
  // nothing changes. A node moves from 1 to 2 once, which bounds the number of passes.
  while (changed) {
    changed = false;
    for (DWQB_Node *node = m.first_node; node != nullptr; node = node->next) {
      if (node->work != 1) continue;
      for (DWQB_Line *line = m.first_line; line != nullptr; line = line->next) {
        if (line->work[0] != 0 || (line->start != node && line->end != node)) continue;
        line->work[0] = 1;
        DWQB_Node *other = line->start == node ? line->end : line->start;
        if (other->work == 0) other->work = 1;
      }
      node->work = 2;
      changed = true;
    }
  }
  for (DWQB_Node *node = m.first_node; node != nullptr; node = node->next) {
    // A node without any line is also unreached and makes the model count as not connected.
    if (node->work == 0) {
      m.status = DWQB_Status_Not_Connected;
      return m.status;
    }
  }
  Find_DWQB_Cycles();
  Calc_DWQB_Area_Step();
  Calc_DWQB_Second_Moments();
  Calc_DWQB_Classic_Shear_Flows();
  const double *v = m.section.values.v;
  // Given plastic moduli skip the calculation only if the flag is set and both values are nonzero.
  if ((m.work_flags & DWQB_Flag_Given_Wpl) == 0 || v[DWQB_V_WPL_Y] == 0.0 || v[DWQB_V_WPL_Z] == 0.0)
    Calc_DWQB_Plastic_Moduli(m.work_A, m.work_yc, m.work_zc);
  Calc_DWQB_Plate_Elements(0, 0);
  return 0;
}

// General path: topology, outlines, result buffer and the stages on it.
static int Run_DWQB_General_Path(void) {
  DWQB_Model &m = DWQB_Model_State;
  // The topology comes first, since the part count below and the cell tests of the later steps
  // read the parts and faces of the lines.
  _Winged_Edge_Structure();
  _Set_Line_Outlines();

  // The value blocks are zeroed before the pointers are set, so later stages read zeros rather
  // than results of an earlier run when no result tree can be built.
  memset(&m.part_values, 0, sizeof(m.part_values));
  memset(&m.warping_values, 0, sizeof(m.warping_values));
  memset(&m.area_values, 0, sizeof(m.area_values));
  m.stress_part_values = &m.part_values;
  m.publish_part_values = &m.part_values;
  m.warping = &m.warping_values;
  m.area = &m.area_values;

  for (DWQB_Node *node = m.first_node; node != nullptr; node = node->next) {
    // The shear order counts this number down as it inserts lines, so it has to be set afresh
    // before each build.
    node->work = node->use_count;
    node->flags = 0;
    for (double &a : node->acc) a = 0.0;
  }

  int32_t lines = 0, parts = 0;
  for (DWQB_Line *line = m.first_line; line != nullptr; line = line->next) {
    lines++;
    if (line->part == line) parts++;
    // Old result pointers refer to a block that the next call may move or clear.
    line->result = nullptr;
  }
  _Init_Result_Buffer(parts, lines);

  Integrate_DWQB_Line_Records();
  DWQB_Result_Record *root = m.results.root;
  if (root != nullptr) {
    // The root sums need the finished line records, and both value sets below are taken from those
    // sums.
    Sum_DWQB_Result_Group(root);
    Calc_DWQB_Part_Values(root, &root->integrals, &m.part_values);
    Calc_DWQB_Area_Values(&root->integrals, &m.area_values);
  }
  Calc_DWQB_Part_Static_Moments();
  Calc_DWQB_Warping_Stage();
  Publish_DWQB_Section_Values();

  int n = Calc_DWQB_Plate_Elements(1, 0);
  root = m.results.root;
  // The second run is made only when the first returned 2 and the section has a single part.
  if (n == 2 && root != nullptr && root->count == 1) Calc_DWQB_Plate_Elements(1, 1);
  return 0;
}

int Run_DWQB_Analysis(void) {
  DWQB_Model &m = DWQB_Model_State;
  m.work_flags = m.section.table.flags;
  m.work_exact_rect =
      (m.exact_rect_mode != 0 || (m.work_flags & DWQB_Flag_Exact_Rect) != 0) ? 1 : 0;
  bool general = (m.work_flags & DWQB_Flag_General) != 0 || m.extended_mode != 0;
  // The values are saved before any stage writes to them, because given quantities are later read
  // from this copy.
  m.saved = m.section.values;
  // A status left from an earlier step blocks the analysis and is returned unchanged.
  if (m.status != 0) return m.status;
  if (m.first_node == nullptr || m.first_line == nullptr) {
    m.status = DWQB_Status_Empty;
    return m.status;
  }
  for (DWQB_Line *line = m.first_line; line != nullptr; line = line->next) {
    if (line->start == nullptr || line->end == nullptr) {
      m.status = DWQB_Status_Missing_Node;
      return m.status;
    }
    double L = hypot(line->end->y - line->start->y, line->end->z - line->start->z);
    // An arc's wall runs along the arc, not along its chord.
    line->length = (L != 0.0 && line->geometry.segments >= 1) ? line->geometry.length : L;
    // The test is on the chord, so an arc whose two ends coincide is rejected as well.
    if (L == 0.0) {
      m.status = DWQB_Status_Zero_Length;
      return m.status;
    }
    if (line->t_mean <= 0.0) {
      m.status = DWQB_Status_Zero_Thickness;
      return m.status;
    }
  }
  return general ? Run_DWQB_General_Path() : Run_DWQB_Classic_Path();
}

int Calc_DWQB(void) {
  int status = Run_DWQB_Analysis();
  // The cache is dropped even after a failed run, since the analysis may have changed the model
  // before it stopped.
  Invalidate_Querschnittswerte_Cache();
  return status;
}
