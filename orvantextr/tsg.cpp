// Partial-section tree of the thin-walled model and the shear stresses of its
// partial sections for one set of internal forces.
#include "orvantextr/tsg.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "zeklib/zekalloc.h"

namespace {

// Shear centre of the last analysis, the same one the stress points use.
void Analysis_Shear_Centre(double *y, double *z) {
  // The values of a warping analysis take precedence; without them the centre comes from the
  // section values.
  const DWQB_Warping_Values *w = DWQB_Model_State.warping;
  if (w != nullptr) {
    *y = w->v[0];
    *z = w->v[1];
    return;
  }
  *y = DWQB_Model_State.section.values.v[DWQB_V_YM];
  *z = DWQB_Model_State.section.values.v[DWQB_V_ZM];
}

// Null means that the record has no pieces and counts as a leaf itself.
const DWQB_TSG_Pieces *Pieces_Of(const DWQB_TSG_Line *record) {
  return static_cast<const DWQB_TSG_Pieces *>(record->pieces);
}

// Releases the parts owned by the records while the tree block stays. The count goes to 0 so that
// a later build or Free_DWQB_TSG_Tree does not free the same pieces again.
void Free_Record_Pieces(DWQB_TSG_Tree *tree) {
  for (int32_t i = 0; i < tree->count; i++) Free_DWQB_TSG_Line_Parts(&tree->records[i]);
  tree->count = 0;
}

void Clear_Sums(DWQB_TSG_Tree *tree) {
  tree->sum_a = tree->sum_b = tree->sum_e = tree->sum_Ty = 0.0;
  tree->sum_c = tree->sum_d = tree->sum_f = tree->sum_Tz = 0.0;
  tree->moment_Vy = tree->moment_Vz = tree->moment_Tw = 0.0;
  for (double &u : tree->unused) u = 0.0;
  tree->torsion_sum = 0.0;
}

// Clears first, so it can run again after the area correction without adding the leaves twice;
// returns the summed leaf area.
double Sum_Tree(DWQB_TSG_Tree *tree) {
  Clear_Sums(tree);
  double total = 0.0;
  for (int32_t i = 0; i < tree->count; i++)
    Sum_TSG_Leaf_Values(&tree->records[i], tree, tree->yM, tree->zM, &total);
  return total;
}

// Compares instead of subtracting, so ids that lie far apart cannot overflow the int result.
int Compare_TSG_Line_Ids(const void *a, const void *b) {
  int32_t x = static_cast<const DWQB_TSG_Line *>(a)->id;
  int32_t y = static_cast<const DWQB_TSG_Line *>(b)->id;
  return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

// Descends to the leaves. A record with pieces adds nothing of its own, or its share would enter
// besides that of its pieces. The sums are only added to, so the caller has to clear them
// beforehand.
int Sum_TSG_Leaf_Values(const DWQB_TSG_Line *record, DWQB_TSG_Tree *tree, double yM, double zM,
                        double *total_area) {
  if (record == nullptr || tree == nullptr) return 0;
  const DWQB_TSG_Pieces *pieces = Pieces_Of(record);
  if (pieces != nullptr && pieces->count > 0 && pieces->first != nullptr) {
    for (int32_t k = 0; k < pieces->count; k++)
      Sum_TSG_Leaf_Values(&pieces->first[k], tree, yM, zM, total_area);
    return 1;
  }
  const double *f = record->forces;
  double dy = record->yc - yM, dz = record->zc - zM;
  tree->sum_a += f[0];
  tree->sum_b += f[1];
  tree->sum_e += f[4];
  tree->sum_Ty += record->torsion_y;
  tree->sum_c += f[2];
  tree->sum_d += f[3];
  tree->sum_f += f[5];
  tree->sum_Tz += record->torsion_z;
  // Moment about the shear centre, z force times dy minus y force times dz: c = 0.2, a = 0.3, dy =
  // 10 and dz = 4 add 2 - 1.2 = 0.8.
  tree->moment_Vy += f[2] * dy - f[0] * dz;
  tree->moment_Vz += f[3] * dy - f[1] * dz;
  tree->moment_Tw += f[5] * dy - f[4] * dz;
  tree->torsion_sum += record->torsion_z * dy - record->torsion_y * dz + record->torsion_share;
  if (total_area != nullptr) *total_area += record->A;
  return 1;
}

// Corrects the parent as well as its pieces, because a lookup with leaves 0 reads the parent's
// forces while the sums read those of the leaves.
void Add_TSG_Area_Correction(DWQB_TSG_Line *record, double fa, double fb, double fc, double fd) {
  if (record == nullptr) return;
  record->forces[0] += fa * record->A;
  record->forces[1] += fb * record->A;
  record->forces[2] += fc * record->A;
  record->forces[3] += fd * record->A;
  const DWQB_TSG_Pieces *pieces = Pieces_Of(record);
  if (pieces == nullptr || pieces->first == nullptr) return;
  for (int32_t k = 0; k < pieces->count; k++)
    Add_TSG_Area_Correction(&pieces->first[k], fa, fb, fc, fd);
}

// Counts the lines, makes room, then fills. The records lie right behind the header in one block,
// so a tree that is too small is freed and allocated anew, and pointers into it become invalid.
// After a failed allocation *tree_ref is null; after a failed walk it still holds the tree, which
// the caller has to free.
int Build_DWQB_TSG_Tree(DWQB_TSG_Tree **tree_ref, int32_t least_capacity) {
  if (tree_ref == nullptr) return 0;
  DWQB_TSG_Tree *tree = *tree_ref;

  int32_t lines = 0;
  DWQB_Result_Visitor counter;
  memset(&counter, 0, sizeof(counter));
  counter.shear = Count_DWQB_Shear_Entries;
  counter.user[3] = &lines;
  Walk_DWQB_Result(&counter);
  int32_t needed = lines > least_capacity ? lines : least_capacity;

  if (tree == nullptr || tree->capacity < needed) {
    Free_DWQB_TSG_Tree(tree);
    *tree_ref = nullptr;
    size_t size = sizeof(DWQB_TSG_Tree) + (size_t)(needed > 0 ? needed : 0) * sizeof(DWQB_TSG_Line);
    tree = static_cast<DWQB_TSG_Tree *>(Zek_Calloc(__FILE__, __LINE__, "tsg tree", 1, size));
    if (tree == nullptr) return 0;
    tree->records = reinterpret_cast<DWQB_TSG_Line *>(tree + 1);
    tree->capacity = needed;
  } else {
    // Reused block: the arc pieces of the previous build go first.
    Free_Record_Pieces(tree);
  }

  DWQB_TSG_Array array;
  array.items = tree->records;
  array.count = 0;
  array.capacity = tree->capacity;
  DWQB_Result_Visitor append;
  memset(&append, 0, sizeof(append));
  append.line = Append_DWQB_TSG_Line;
  append.user[2] = &array;
  int walked = Walk_DWQB_Result(&append);
  // Stored before the walk's result is looked at, so that a later free also reaches the pieces of
  // records appended up to the failure.
  tree->count = array.count;
  if (walked == 0) {
    *tree_ref = tree;
    return 0;
  }

  Analysis_Shear_Centre(&tree->yM, &tree->zM);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  tree->cells = root != nullptr ? root->cell_count : 0;
  double total = Sum_Tree(tree);

  const double tol = 1e-5;
  // For a unit Vy the y forces must add up to 1 and the z forces to 0, for a unit Vz the reverse.
  // Without area there is nothing to divide by.
  if (total > 0.0 && (fabs(1.0 - tree->sum_a) > tol || fabs(1.0 - tree->sum_d) > tol ||
                      fabs(tree->sum_b) > tol || fabs(tree->sum_c) > tol)) {
    // The imbalance is spread over the partial sections in proportion to their area.
    double fa = (1.0 - tree->sum_a) / total, fb = -tree->sum_b / total;
    double fc = -tree->sum_c / total, fd = (1.0 - tree->sum_d) / total;
    // With sum_a = 0.98 and a total area of 40, fa is 0.0005: a leaf of area 10 gains 0.005, the
    // leaves together the missing 0.02.
    for (int32_t i = 0; i < tree->count; i++)
      Add_TSG_Area_Correction(&tree->records[i], fa, fb, fc, fd);
    // Second pass, since the moments about the shear centre also depend on the corrected a to d.
    Sum_Tree(tree);
  }
  *tree_ref = tree;
  return 1;
}

// Moves whole records together with their piece pointers, so ownership stays intact, but a record
// pointer taken earlier may now show another line. The order of equal ids is left open by qsort.
int Sort_DWQB_TSG_Tree(DWQB_TSG_Tree *tree) {
  if (tree == nullptr) return 0;
  if (tree->count > 1)
    qsort(tree->records, (size_t)tree->count, sizeof(DWQB_TSG_Line), Compare_TSG_Line_Ids);
  return tree->count;
}

// The pieces go first because the pointers to them lie in the block freed next.
void Free_DWQB_TSG_Tree(DWQB_TSG_Tree *tree) {
  if (tree == nullptr) return;
  Free_Record_Pieces(tree);
  Zek_Free(__FILE__, __LINE__, "tsg tree", tree);
}

// A list with a single piece counts as 1 without a look into that piece. Find_TSG_Leaf makes the
// same test and then returns the record itself, so the two have to change together.
int Count_TSG_Leaves(const DWQB_TSG_Pieces *list) {
  if (list == nullptr || list->count <= 1 || list->first == nullptr) return 1;
  int n = 0;
  for (int32_t k = 0; k < list->count; k++) n += Count_TSG_Leaves(Pieces_Of(&list->first[k]));
  return n;
}

// Skips pieces by their leaf counts: with pieces of 1, 3 and 2 leaves, n = 2 passes the first and
// asks the second for its leaf 1, so index is 1 + 1 = 2. An n below 0 or past the last leaf
// returns the record itself with index 0.
DWQB_TSG_Line *Find_TSG_Leaf(DWQB_TSG_Line *record, int32_t n, int32_t *index) {
  if (index != nullptr) *index = 0;
  if (record == nullptr) return nullptr;
  const DWQB_TSG_Pieces *pieces = Pieces_Of(record);
  if (pieces != nullptr && pieces->count > 1 && pieces->first != nullptr && n >= 0) {
    int32_t before = 0;
    for (int32_t k = 0; k < pieces->count; k++) {
      DWQB_TSG_Line *piece = &pieces->first[k];
      int32_t leaves = Count_TSG_Leaves(Pieces_Of(piece));
      if (n < before + leaves) {
        int32_t inner = 0;
        DWQB_TSG_Line *leaf = Find_TSG_Leaf(piece, n - before, &inner);
        if (index != nullptr) *index = before + inner;
        return leaf;
      }
      before += leaves;
    }
  }
  return record;
}

DWQB_TSG_Line *Get_TSG_Entry(DWQB_TSG_Tree *tree, int32_t n, int32_t leaves, int32_t *top_index,
                             int32_t *leaf_index) {
  if (top_index != nullptr) *top_index = -1;
  if (leaf_index != nullptr) *leaf_index = -1;
  if (tree == nullptr || n < 0) return nullptr;
  if (leaves == 0) {
    if (n >= tree->count) return nullptr;
    if (top_index != nullptr) *top_index = n;
    return &tree->records[n];
  }
  int32_t before = 0;
  for (int32_t i = 0; i < tree->count; i++) {
    DWQB_TSG_Line *record = &tree->records[i];
    int32_t count = Count_TSG_Leaves(Pieces_Of(record));
    if (n < before + count) {
      int32_t index = 0;
      DWQB_TSG_Line *leaf = Find_TSG_Leaf(record, n - before, &index);
      if (top_index != nullptr) *top_index = i;
      // Here -1 tells a record without pieces from leaf 0 of a record that has some.
      if (leaf_index != nullptr)
        *leaf_index = (record->pieces == nullptr && index == 0) ? -1 : index;
      return leaf;
    }
    before += count;
  }
  return nullptr;
}

// Reuses *result_ref while it has room, otherwise replaces it. The tree must be built, as its
// forces, shear centre and cells are read. If an entry fails, 0 is returned with the block still
// in *result_ref, and the maximum and residuals cover just the entries before it.
int Calc_TSG_Shear_Result(const DWQB_PLO_Forces *forces, DWQB_TSG_Tree *tree, double fy,
                          TSG_Shear_Result **result_ref, int32_t least_capacity, int32_t leaves) {
  if (result_ref == nullptr) return 0;
  TSG_Shear_Result *result = *result_ref;
  if (tree == nullptr || forces == nullptr) return 0;

  int32_t n = tree->count;
  if (leaves != 0) {
    n = 0;
    for (int32_t i = 0; i < tree->count; i++) n += Count_TSG_Leaves(Pieces_Of(&tree->records[i]));
  }
  int32_t capacity = n > least_capacity ? n : least_capacity;
  if (result == nullptr || result->capacity < capacity) {
    Free_TSG_Result(result);
    *result_ref = nullptr;
    size_t size =
        sizeof(TSG_Shear_Result) + (size_t)(capacity > 0 ? capacity : 0) * sizeof(TSG_Shear_Stress);
    result = static_cast<TSG_Shear_Result *>(Zek_Calloc(__FILE__, __LINE__, "tsg result", 1, size));
    if (result == nullptr) return 0;
    result->entries = reinterpret_cast<TSG_Shear_Stress *>(result + 1);
    result->capacity = capacity;
  }
  result->count = n;
  result->cells = tree->cells;
  result->max_ratio = 0.0;
  // The residuals start at minus the applied forces, so after the loop they show what the entries
  // carry too much or too little.
  result->residual_Vy = -forces->Vy;
  result->residual_Vz = -forces->Vz;
  result->residual_zero = 0.0;
  result->residual_T = -(forces->Tw + forces->T);

  for (int32_t i = 0; i < n; i++) {
    const DWQB_TSG_Line *entry = Get_TSG_Entry(tree, i, leaves, nullptr, nullptr);
    TSG_Shear_Stress *out = &result->entries[i];
    // The force struct is read as an array from N onwards, so its member order has to match the
    // TSV_ indexes.
    if (Calc_TSG_Point_Shear_Stresses(&forces->N, entry, fy, out) == 0) {
      *result_ref = result;
      return 0;
    }
    if (out->ratio > result->max_ratio) result->max_ratio = out->ratio;
    result->residual_Vy += out->F_y;
    result->residual_Vz += out->F_z;
    result->residual_T +=
        (out->yc - tree->yM) * out->F_z - (out->zc - tree->zM) * out->F_y + out->T_line;
  }
  *result_ref = result;
  return 1;
}

// The entries lie in the same block as the header, so one free releases both.
void Free_TSG_Result(TSG_Shear_Result *result) {
  if (result == nullptr) return;
  Zek_Free(__FILE__, __LINE__, "tsg result", result);
}
