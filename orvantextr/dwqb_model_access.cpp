// List copies, per-line accessors and the plastic-analysis hook table of the
// thin-walled model.
#include "orvantextr/dwqb_model_access.h"

#include <cstring>

#include "orvantextr/plo.h"

namespace {

// Result of a list copy of count entries into capacity places.
int List_Copy_Result(int32_t count, int32_t capacity) {
  // Evaluated after the copying, so a list of 5 with room for 3 gives -1 although three entries
  // have been filled in. An empty list gives 0 whatever the capacity.
  if (count == 0) return 0;
  if (capacity <= 0 || count > capacity) return -1;
  return count;
}

// Passed through the walk as user data. If the line has no entry, before ends up as the number of
// all entries visited.
struct Shear_Index_Search {
  const DWQB_Line *line;
  int32_t before; // entries of other lines seen so far
  int32_t found;
  int32_t flags;
};

// Compares lines by address, not by id. It returns 1 for entries of other lines and 0 at the
// line's own entry, whose flags are kept.
int Find_Shear_Entry(DWQB_Shear_Entry *entry, void *user) {
  Shear_Index_Search *s = static_cast<Shear_Index_Search *>(user);
  if (entry->line != s->line) {
    s->before++;
    return 1;
  }
  s->found = 1;
  s->flags = entry->flags;
  return 0;
}

} // namespace

int Get_DWQB_Nodes(int32_t *ids, double *y, double *z, int32_t capacity) {
  int32_t count = 0;
  for (const DWQB_Node *n = DWQB_Model_State.first_node; n != nullptr; n = n->next) count++;
  // Tested before the arrays, so an empty model gives 0 even when null arrays are passed.
  if (count == 0) return 0;
  if (ids == nullptr || y == nullptr || z == nullptr) return -1;
  int32_t i = 0;
  for (const DWQB_Node *n = DWQB_Model_State.first_node; n != nullptr && i < capacity;
       n = n->next, i++) {
    ids[i] = n->id;
    y[i] = n->y;
    z[i] = n->z;
  }
  return List_Copy_Result(count, capacity);
}

int Get_DWQB_Lines(int32_t *ids, int32_t *kinds, int32_t *start_ids, int32_t *end_ids,
                   double *properties, int32_t capacity) {
  int32_t count = 0;
  for (const DWQB_Line *l = DWQB_Model_State.first_line; l != nullptr; l = l->next) count++;
  if (count == 0) return 0;
  if (ids == nullptr || kinds == nullptr || start_ids == nullptr || end_ids == nullptr ||
      properties == nullptr)
    return -1;
  int32_t i = 0;
  for (const DWQB_Line *l = DWQB_Model_State.first_line; l != nullptr && i < capacity;
       l = l->next, i++) {
    ids[i] = l->id;
    kinds[i] = l->kind;
    start_ids[i] = l->start != nullptr ? l->start->id : -1;
    end_ids[i] = l->end != nullptr ? l->end->id : -1;
    // Each line takes nine consecutive places, so the third line starts at index 18 and the array
    // needs 9 * capacity places.
    double *p = properties + 9 * i;
    p[0] = l->t1;
    p[1] = l->t2;
    p[2] = 0.0; // the rise lives in the geometry only
    p[3] = l->rot1;
    p[4] = l->rot2;
    for (int k = 0; k < 4; k++) p[5 + k] = l->fillet[k];
  }
  return List_Copy_Result(count, capacity);
}

// Values from the computed result take precedence, with those stored on the line itself as the
// fallback. When 0 is returned, neither output has been written.
int Get_DWQB_Line_Warping_Ends(int32_t id, double *w_start, double *w_end) {
  const DWQB_Line *line = Find_DWQB_Line(id);
  if (line == nullptr || w_start == nullptr || w_end == nullptr) return 0;
  if (line->result != nullptr) {
    *w_start = line->result->tail.w1;
    *w_end = line->result->tail.w2;
  } else {
    *w_start = line->w_start;
    *w_end = line->w_end;
  }
  return 1;
}

int Get_DWQB_Line_Plate_Element(int32_t id, int32_t *code, int32_t *first, int32_t *start_flag,
                                double *start_reduction, int32_t *last, int32_t *end_flag,
                                double *end_reduction, double *c, double *t) {
  const DWQB_Line *line = Find_DWQB_Line(id);
  // All nine outputs are required; if one is missing nothing is written, so a caller never sees a
  // partly filled set.
  if (line == nullptr || code == nullptr || first == nullptr || start_flag == nullptr ||
      start_reduction == nullptr || last == nullptr || end_flag == nullptr ||
      end_reduction == nullptr || c == nullptr || t == nullptr)
    return 0;
  *code = line->work[1];
  *first = line->work[4];
  *start_flag = line->work[2];
  *start_reduction = line->plate_b[0];
  *last = line->work[5];
  *end_flag = line->work[3];
  *end_reduction = line->plate_b[1];
  *c = line->plate_a[0];
  *t = line->plate_a[1];
  return 1;
}

// Walks the shear entries, counting those of other lines until the line's own turns up, then packs
// position, chain flags and direction into one number.
int Get_DWQB_Line_Shear_Index(int32_t id, int32_t *sign) {
  const DWQB_Line *line = Find_DWQB_Line(id);
  if (line == nullptr) {
    if (sign != nullptr) *sign = 0;
    return 0;
  }
  Shear_Index_Search s = {line, 0, 0, 0};
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  visitor.shear = Find_Shear_Entry;
  // The shear callback receives user[3], unlike the line callbacks, which are given user[2].
  visitor.user[3] = &s;
  Walk_DWQB_Result(&visitor);
  if (sign != nullptr) *sign = 1;
  // No entry carries this line, so before is the total, and the sign has already been set to 1.
  if (s.found == 0) return s.before;
  bool backward = (s.flags & DWQB_Shear_Backward) != 0;
  int32_t index = s.before + 1;
  // The marks add up: with two entries before it, a line that is first in its chain and at a cut
  // gives 3 + 1000 + 10000 = 11003, or -11003 when walked backwards. Position and marks can be
  // separated only while the position stays below 1000.
  if (s.flags & DWQB_Shear_First) index += 1000;
  if (s.flags & DWQB_Shear_Last) index += 2000;
  if (s.flags & DWQB_Shear_Cut) index += 10000;
  // Negated last, so that the marks are inside the negative number as well.
  if (backward) {
    index = -index;
    if (sign != nullptr) *sign = -1;
  }
  return index;
}

int Get_DWQB_TSG_Line(DWQB_Line *line, DWQB_TSG_Line *record) {
  if (record == nullptr) return 0;
  // Cleared before the line is checked, so a missing line leaves a zeroed record instead of old
  // contents.
  memset(record, 0, sizeof(*record));
  if (line == nullptr) return 0;
  return Fill_DWQB_TSG_Line(line, record);
}

// Hands back the table that was installed before, so a caller can put it back later.
DWQB_PLO_Hooks *Set_DWQB_PLO_Hooks(DWQB_PLO_Hooks *hooks) {
  return Register_DWQB_PLO_Hooks(hooks);
}

DWQB_PLO_Hooks *Get_DWQB_PLO_Hooks(void) {
  return DWQB_Model_State.plo_hooks;
}

void *Get_DWQB_PLO_Hook_Object(void) {
  const DWQB_Model &m = DWQB_Model_State;
  // The stored handle is given out only while the general path is on and the failure flag is
  // clear; otherwise callers get null even if a handle is still stored.
  if (!Is_DWQB_General_Path() || (m.plastic_flags & DWQB_Plastic_Hook_Failed) != 0) return nullptr;
  return m.plastic_handle;
}
