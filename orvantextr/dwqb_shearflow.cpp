// Shear flows of the parts and closed cells of the thin-walled model (general
// path), the cells buffer, the cell walk and the dense solvers of the cells.
#include "orvantextr/dwqb.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "zeklib/zekalloc.h"

// ---------------------------------------------------------------- solvers

// Gaussian elimination without pivoting; a zero pivot row is not used, and
// its component comes out as 0 in every right-hand side.
void Solve_DWQB_Cell_System(double *matrix, double *b1, double *b2, double *b3, int n, int mode) {
  if (matrix == nullptr || b1 == nullptr || n <= 0) return;
  // The matrix is row by row and is destroyed; the solutions replace the right-hand sides. The
  // second and third are used in mode 3 alone, and each may be null.
  double *rhs[3] = {b1, mode == 3 ? b2 : nullptr, mode == 3 ? b3 : nullptr};
  for (int k = 0; k < n; k++) {
    double pivot = matrix[k * n + k];
    // Entries below a skipped pivot stay as they are. This does no harm to the back substitution,
    // which reads the diagonal and what lies to the right of it.
    if (pivot == 0.0) continue;
    for (int i = k + 1; i < n; i++) {
      double f = matrix[i * n + k];
      if (f == 0.0) continue;
      // For rows (4, -1) and (-1, 4) with right-hand side (3, 3) the factor is -0.25, which turns
      // the second row into 3.75 x = 3.75.
      f /= pivot;
      matrix[i * n + k] = 0.0;
      for (int j = k + 1; j < n; j++) {
        if (matrix[k * n + j] != 0.0) matrix[i * n + j] -= f * matrix[k * n + j];
      }
      for (double *b : rhs) {
        if (b != nullptr) b[i] -= f * b[k];
      }
    }
  }
  // Runs from the last row up, since each row needs the components behind it. In the example above
  // x2 = 1 comes first, then x1 = (3 + 1) / 4 = 1.
  for (int k = n - 1; k >= 0; k--) {
    double pivot = matrix[k * n + k];
    for (double *b : rhs) {
      if (b == nullptr) continue;
      if (pivot == 0.0) {
        b[k] = 0.0;
        continue;
      }
      double s = b[k];
      for (int j = k + 1; j < n; j++) {
        if (matrix[k * n + j] != 0.0) s -= matrix[k * n + j] * b[j];
      }
      b[k] = s / pivot;
    }
  }
}

void Solve_DWQB_Linear_System(double *matrix, double *b, int n) {
  // One right-hand side; the solution is left in b and the matrix is used up, so a caller that
  // needs it again must keep a copy.
  Solve_DWQB_Cell_System(matrix, b, nullptr, nullptr, n, 1);
}

// ---------------------------------------------------------------- line rule

void Integrate_DWQB_Line_Rule(const DWQB_Line *line, DWQB_Line_Integrand integrand, void *user,
                              int m, double *out) {
  if (out == nullptr || m <= 0) return;
  // Cleared before the pointer checks, so a null line or integrand gives zeros and not old
  // contents.
  for (int k = 0; k < m; k++) out[k] = 0.0;
  if (line == nullptr || integrand == nullptr) return;
  // Half the Gauss-Legendre weights: they sum to 1, so the result is the mean
  // of the integrand over e and the integrands carry the factor L.
  static const double x[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                              0.906179845938664};
  static const double w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                              0.239314335249683, 0.1184634425280945};
  // The rule is applied to each of 1 to 4 equal pieces of the range, so a line with more segments
  // is still split into four.
  int n = line->geometry.segments;
  if (n < 1) n = 1;
  if (n > 4) n = 4;
  double values[16];
  for (int s = 1; s <= n; s++) {
    // With n = 2 the centres are -0.5 and 0.5, and the sample offsets shrink by the same factor 1
    // / n.
    double centre = -1.0 + (2.0 * s - 1.0) / n;
    for (int p = 0; p < 5; p++) {
      // The local array holds 16 values; results asked for beyond that stay 0.
      int count = m < 16 ? m : 16;
      // Reset for each sample, so values the integrand does not write count as zero and do not
      // repeat the previous sample.
      for (int k = 0; k < count; k++) values[k] = 0.0;
      integrand(line, count, values, centre + x[p] / n, user);
      for (int k = 0; k < count; k++) out[k] += values[k] * w[p] / n;
    }
  }
}

// ---------------------------------------------------------------- cells buffer

int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line *face, int32_t flags, void *user) {
  (void)user;
  // Serves as the start callback of the cell walk and appends one entry per cell. Returning 0 when
  // memory runs out stops that walk.
  DWQB_Cells_Buffer &buffer = DWQB_Model_State.cells_buffer;
  if (buffer.count < 0) buffer.count = 0;
  int32_t n = buffer.count + 1;
  if (buffer.capacity < n || buffer.entries == nullptr) {
    // Room for N cells is one block: N entries, then an N by N matrix and three right-hand sides.
    // The first call has n = 1, so N = 12 and 12 * 15 = 180 numbers follow the entries.
    int32_t N = n + 11;
    size_t bytes = (size_t)N * sizeof(DWQB_Cell_Entry) + (size_t)N * (N + 3) * sizeof(double);
    void *block =
        Zek_Realloc("orvantextr/dwqb", __LINE__, "DWQB_Cells_Buffer", buffer.entries, bytes);
    if (block == nullptr) {
      printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
      return 0;
    }
    buffer.entries = static_cast<DWQB_Cell_Entry *>(block);
    buffer.capacity = N;
    // Must be set again after each growth, because the block may move and the longer entry array
    // shifts the numbers behind it. The numbers are thus to be filled only after the last cell is
    // added.
    buffer.numbers = reinterpret_cast<double *>(static_cast<unsigned char *>(block) +
                                                (size_t)N * sizeof(DWQB_Cell_Entry));
  }
  buffer.entries[n - 1].face = face;
  buffer.entries[n - 1].flags = flags;
  buffer.count = n;
  return 1;
}

double *Get_DWQB_Cell_Matrix(void) {
  // The matrix is packed for the present count, not for the capacity: row i starts at i * count.
  // The pointer goes stale when the buffer grows.
  return DWQB_Model_State.cells_buffer.numbers;
}

double *Get_DWQB_Cell_Rhs(int k) {
  const DWQB_Cells_Buffer &buffer = DWQB_Model_State.cells_buffer;
  if (buffer.numbers == nullptr || k < 0 || k > 2) return nullptr;
  int32_t n = buffer.count;
  // The right-hand sides follow the packed matrix. With 2 cells they start at 4, 6 and 8, so these
  // pointers too are valid only while the count does not change.
  return buffer.numbers + (size_t)n * n + (size_t)k * n;
}

// ---------------------------------------------------------------- cell walk

// Both sides of one face walk carry the same start bits (0x30).
static bool Is_DWQB_Cell_Side(const DWQB_Line *side_face, int32_t side_flags, const DWQB_Line *face,
                              int32_t flags) {
  // The face pointer alone is not enough, since one line can be the starting line of two walks,
  // one from each side; the start bits tell them apart.
  return side_face == face && (side_flags & DWQB_Face_Cell) != 0 &&
         (side_flags & (DWQB_Walk_From_Right | DWQB_Walk_From_Left)) ==
             (flags & (DWQB_Walk_From_Right | DWQB_Walk_From_Left));
}

int Walk_DWQB_Cell_Lines(DWQB_Result_Record *part, DWQB_Line *face, int32_t flags,
                         DWQB_Cell_Visitor *visitor) {
  if (part == nullptr || visitor == nullptr) return 0;
  // The start and end callbacks receive user, the line callback user2. Start and end also run when
  // the part has no children.
  if (visitor->start != nullptr && visitor->start(face, flags, visitor->user) == 0) return 0;
  if (visitor->line != nullptr && part->children != nullptr) {
    for (int32_t i = 0; i < part->count; i++) {
      DWQB_Result_Record *record = part->children[i];
      if (record == nullptr || record->kind == DWQB_Result_Group || record->line == nullptr)
        continue;
      DWQB_Line *line = record->line;
      // The sides are tested separately, so a line with the same cell on both sides is visited
      // twice, each time with the flags of that side.
      if (Is_DWQB_Cell_Side(line->left_face, line->left_flags, face, flags) &&
          visitor->line(line, face, line->left_flags, visitor->user2) == 0)
        return 0;
      if (Is_DWQB_Cell_Side(line->right_face, line->right_flags, face, flags) &&
          visitor->line(line, face, line->right_flags, visitor->user2) == 0)
        return 0;
    }
  }
  if (visitor->end != nullptr && visitor->end(face, flags, visitor->user) == 0) return 0;
  return 1;
}

int Walk_DWQB_Part_Cells(DWQB_Result_Record *part, DWQB_Cell_Visitor *visitor) {
  if (part == nullptr || visitor == nullptr) return 0;
  if (part->children == nullptr) return 1;
  const int32_t start_bits = DWQB_Walk_From_Right | DWQB_Walk_From_Left;
  for (int32_t i = 0; i < part->count; i++) {
    DWQB_Result_Record *record = part->children[i];
    if (record == nullptr || record->kind == DWQB_Result_Group || record->line == nullptr) continue;
    DWQB_Line *line = record->line;
    // A cell is found at the line where its walk began, whose face pointer refers to itself. The
    // other lines of the cell point to that line, so the cell is reported once.
    if (line->left_face == line && (line->left_flags & DWQB_Face_Cell) != 0) {
      if (Walk_DWQB_Cell_Lines(part, line, line->left_flags, visitor) == 0) return 0;
    }
    // The right side is a face of its own unless one walk passed both sides.
    bool same_walk = line->left_face == line &&
                     (line->right_flags & start_bits) == (line->left_flags & start_bits);
    if (line->right_face == line && (line->right_flags & DWQB_Face_Cell) != 0 && !same_walk) {
      if (Walk_DWQB_Cell_Lines(part, line, line->right_flags, visitor) == 0) return 0;
    }
  }
  return 1;
}

// ---------------------------------------------------------------- warping continuity

// Node marks of the continuity pass: the ordinate is kept in the node's
// further analysis value.
const int32_t DWQB_Node_Known = 0x2000;

static void Make_DWQB_Node_Known(DWQB_Node *node, double w) {
  node->flags |= DWQB_Node_Known;
  // The value stands only while the flag is set. Each run of _Calc_Part_Warping overwrites data5
  // and the flag in all nodes of the model.
  node->data5 = w;
}

static bool Is_DWQB_Node_Known(const DWQB_Node *node) {
  return (node->flags & DWQB_Node_Known) != 0;
}

// Shifts the ordinates w1 and w2 of each line by one common amount so that lines meeting at a node
// agree there. The difference w2 - w1 of a line is never changed.
void _Calc_Part_Warping(DWQB_Result_Record *part) {
  if (part == nullptr || part->shear == nullptr || part->shear_count <= 0) return;
  // The whole node list is reset, because marks left by another part or by an earlier pass would
  // wrongly count as known.
  for (DWQB_Node *node = DWQB_Model_State.first_node; node != nullptr; node = node->next) {
    node->flags &= ~DWQB_Node_Known;
    node->data5 = 0.0;
  }
  DWQB_Shear_Entry *entries = part->shear;
  int32_t nlines = part->shear_count;
  // The scratch bit means that the line has been placed. It must be cleared because a part with
  // cells goes through this function twice.
  for (int32_t i = 0; i < nlines; i++) entries[i].flags &= ~DWQB_Shear_Scratch;

  // The first entry with a node fixes the level of the part's ordinates.
  for (int32_t i = 0; i < nlines; i++) {
    DWQB_Line *line = entries[i].line;
    if (line == nullptr || line->result == nullptr) continue;
    if (line->start == nullptr && line->end == nullptr) continue;
    const DWQB_Line_Tail &tail = line->result->tail;
    // An uncut line offers its start node. A cut line offers the node away from the cut: the end
    // for a forward chain, the start for a backward one, matching the side that the sweep below
    // reads.
    if ((entries[i].flags & DWQB_Shear_Cut) == 0) {
      if (line->start != nullptr)
        Make_DWQB_Node_Known(line->start, tail.w1);
      else
        Make_DWQB_Node_Known(line->end, tail.w2);
    } else if ((entries[i].flags & DWQB_Shear_Backward) == 0) {
      if (line->end != nullptr)
        Make_DWQB_Node_Known(line->end, line->end == line->start ? tail.w1 : tail.w2);
      else
        Make_DWQB_Node_Known(line->start, tail.w1);
    } else {
      if (line->start != nullptr)
        Make_DWQB_Node_Known(line->start, tail.w1);
      else
        Make_DWQB_Node_Known(line->end, tail.w2);
    }
    // One line is enough, as the others take their level from it through shared nodes.
    break;
  }

  int32_t mlines = 0;
  for (;;) {
    int32_t finished = 0;
    for (int32_t i = 0; i < nlines; i++) {
      DWQB_Shear_Entry &entry = entries[i];
      DWQB_Line *line = entry.line;
      if ((entry.flags & DWQB_Shear_Scratch) != 0) continue;
      if (line == nullptr || line->result == nullptr || line->start == nullptr ||
          line->end == nullptr)
        continue;
      DWQB_Line_Tail &tail = line->result->tail;
      bool start_known = Is_DWQB_Node_Known(line->start);
      bool end_known = Is_DWQB_Node_Known(line->end);
      double shift;
      if ((entry.flags & DWQB_Shear_Cut) != 0) {
        // A cut keeps its jump at the node where the chain was cut open.
        if ((entry.flags & DWQB_Shear_Backward) == 0) {
          // Waits until the node on the uncut side is known. The node at the cut is not marked
          // from here, since its value would carry the jump to other lines.
          if (!end_known) continue;
          shift = line->end->data5 - tail.w2;
        } else {
          if (!start_known) continue;
          shift = line->start->data5 - tail.w1;
        }
        tail.w1 += shift;
        tail.w2 += shift;
      } else if (start_known && !end_known) {
        // With 5 at the start node, w1 = 2 and w2 = 6, the shift is 3; the line becomes 5 to 9 and
        // its end node passes on 9.
        shift = line->start->data5 - tail.w1;
        tail.w1 += shift;
        tail.w2 += shift;
        Make_DWQB_Node_Known(line->end, tail.w2);
      } else if (end_known && !start_known) {
        shift = line->end->data5 - tail.w2;
        tail.w1 += shift;
        tail.w2 += shift;
        Make_DWQB_Node_Known(line->start, tail.w1);
      } else {
        // With neither end known, a later sweep may still place the line. With both known, it
        // keeps its values and is not counted.
        continue;
      }
      entry.flags |= DWQB_Shear_Scratch;
      finished++;
    }
    mlines += finished;
    if (finished == 0) break;
  }
  // Reports entries that were not placed, such as those without a result, without both nodes or
  // cut off from the first line. The calculation goes on all the same.
  if (mlines != nlines) printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", mlines, nlines);
}

// ---------------------------------------------------------------- shear flows

void Calc_DWQB_Line_Flow_Integrands(const DWQB_Line *line, int m, double *out, double e) {
  if (out == nullptr || m <= 0) return;
  // There are 11 integrands, and a caller asking for fewer gets the first ones in the same order.
  if (m > 11) m = 11;
  for (int k = 0; k < m; k++) out[k] = 0.0;
  if (line == nullptr) return;
  double values[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  // Asks for flows in the section axes and not for stresses; the last value is the reciprocal
  // thickness.
  Get_DWQB_Line_Shear_Values(line, e, 0.0, 0, 0, values);
  double q1 = values[0], q2 = values[1], qT = values[2], rt = values[4];
  double L = line->geometry.length;
  double y = 0.0, z = 0.0, Ty = 0.0, Tz = 0.0;
  // Points and tangents are worked out only when one of the requested values needs them; the first
  // three do not.
  if (m >= 8) Get_DWQB_Line_Geometry_Point(e, 0.0, &line->geometry, &y, &z);
  if (m >= 4) {
    Get_DWQB_Line_Geometry_Tangent(e, 0.0, &line->geometry, &Ty, &Tz);
    // The tangent is brought to the length L, so that the mean over e yields the integral along
    // the line for the force components too.
    double norm = std::sqrt(Ty * Ty + Tz * Tz);
    if (norm > 0.0) {
      Ty *= L / norm;
      Tz *= L / norm;
    }
  }
  // The factor L turns the mean of Integrate_DWQB_Line_Rule into an integral: q1 = 2, L = 10 and t
  // = 0.5 give 40 for the first value. The mixed product stands last, behind both squares.
  double all[11] = {q1 * L * rt,      q2 * L * rt,      L * rt,          Ty * q1,
                    Ty * q2,          Tz * q1,          Tz * q2,         (y * Tz - z * Ty) * qT,
                    q1 * q1 * L * rt, q2 * q2 * L * rt, q1 * q2 * L * rt};
  for (int k = 0; k < m; k++) out[k] = all[k];
}

static void Flow_Integrand(const DWQB_Line *line, int m, double *out, double e, void *user) {
  (void)user;
  Calc_DWQB_Line_Flow_Integrands(line, m, out, e);
}

// The cell on one side of a line: the index of its entry, or -1.
static int Find_DWQB_Side_Cell(const DWQB_Line *face, int32_t flags) {
  if ((flags & DWQB_Face_Cell) == 0 || face == nullptr) return -1;
  const DWQB_Cells_Buffer &buffer = DWQB_Model_State.cells_buffer;
  const int32_t start_bits = DWQB_Walk_From_Right | DWQB_Walk_From_Left;
  // The buffer lists the cells of the part in hand, so the index found here is also the row in the
  // cell system and loses its meaning with the next part.
  for (int32_t i = 0; i < buffer.count; i++) {
    if (buffer.entries[i].face == face &&
        (buffer.entries[i].flags & start_bits) == (flags & start_bits))
      return i;
  }
  return -1;
}

// The cells on the right and the left side of a line with their signs
// (+1 for a walk along the right side, -1 along the left side).
static int Find_DWQB_Line_Cells(const DWQB_Line *line, int *cells, double *signs) {
  // Both arrays need room for two. A wall between two cells fills both, a wall on the edge of one
  // cell fills one, and a line without a cell gives 0.
  int found = 0;
  int right = Find_DWQB_Side_Cell(line->right_face, line->right_flags);
  if (right >= 0) {
    cells[found] = right;
    signs[found++] = (line->right_flags & DWQB_Walk_Right) != 0 ? 1.0 : -1.0;
  }
  int left = Find_DWQB_Side_Cell(line->left_face, line->left_flags);
  if (left >= 0) {
    cells[found] = left;
    signs[found++] = (line->left_flags & DWQB_Walk_Right) != 0 ? 1.0 : -1.0;
  }
  return found;
}

int Add_DWQB_Cell_Shear_Terms(DWQB_Line *line, int32_t kind, void *user) {
  (void)kind;
  (void)user;
  if (line == nullptr || line->result == nullptr) return 1;
  int cells[2];
  double signs[2];
  int found = Find_DWQB_Line_Cells(line, cells, signs);
  // Lines away from any cell return 1 to keep the walk going; only a missing matrix returns 0.
  if (found == 0) return 1;
  const DWQB_Line_Tail &tail = line->result->tail;
  int32_t n = DWQB_Model_State.cells_buffer.count;
  double *matrix = Get_DWQB_Cell_Matrix();
  double *b1 = Get_DWQB_Cell_Rhs(0), *b2 = Get_DWQB_Cell_Rhs(1), *b3 = Get_DWQB_Cell_Rhs(2);
  if (matrix == nullptr) return 0;
  for (int k = 0; k < found; k++) {
    int i = cells[k];
    // Sums q/t ds round the cell, with the sign turning each line's own direction into the walk's
    // direction. The third side collects the gap in the warping ordinate in the same way.
    b1[i] += signs[k] * tail.q1_t;
    b2[i] += signs[k] * tail.q2_t;
    b3[i] += signs[k] * (tail.w1 - tail.w2);
    matrix[i * n + i] += tail.ds_t;
  }
  // Couples neighbouring cells. If a wall with ds/t = 2 is shared and the other walls sum to 6 and
  // 8, the matrix is (8, -2; -2, 10). When both sides are the same cell, the two subtractions
  // cancel the two diagonal additions.
  if (found == 2) {
    matrix[cells[0] * n + cells[1]] -= tail.ds_t;
    matrix[cells[1] * n + cells[0]] -= tail.ds_t;
  }
  return 1;
}

int Apply_DWQB_Cell_Shear_Flows(DWQB_Line *line, int32_t kind, void *user) {
  (void)kind;
  (void)user;
  if (line == nullptr || line->result == nullptr) return 1;
  int cells[2];
  double signs[2];
  int found = Find_DWQB_Line_Cells(line, cells, signs);
  if (found == 0) return 1;
  DWQB_Line_Tail &tail = line->result->tail;
  // By now the right-hand sides hold the solutions, so this step must follow
  // Solve_DWQB_Cell_System and needs an unchanged cell count.
  const double *x1 = Get_DWQB_Cell_Rhs(0), *x2 = Get_DWQB_Cell_Rhs(1), *x3 = Get_DWQB_Cell_Rhs(2);
  if (x1 == nullptr) return 0;
  for (int k = 0; k < found; k++) {
    int i = cells[k];
    // The solution is taken away, which closes the cell. With a sum of 12 and a total ds/t of 6
    // the solution is 2, and 12 - 2 * 6 = 0.
    double tau = -signs[k];
    // A circulating flow is constant along the line: only the end values move.
    tail.F1[0] += tau * x1[i];
    tail.F1[1] += tau * x1[i];
    tail.F2[0] += tau * x2[i];
    tail.F2[1] += tau * x2[i];
    tail.qT += tau * x3[i];
    tail.qC += tau * x3[i];
    // The flow changes the warping along the line by q ds/t, so w2 moves against w1. The node
    // levels no longer match until _Calc_Part_Warping runs again.
    tail.w2 -= tau * tail.ds_t * x3[i];
  }
  return 1;
}

void Calc_DWQB_Part_Shear_Flows(DWQB_Result_Record *part, DWQB_Part_Walk_Context *context) {
  // On entry F1 and F2 hold statical moments, and on return shear flows. The step may therefore
  // run just once per line before the moments are built anew.
  if (part == nullptr || context == nullptr) return;
  if (part->shear == nullptr || part->shear_count <= 0) return;

  // Factors of the open-section flows from the statical moments about the
  // part's principal axes.
  double Iy = context->section.Iy, Iz = context->section.Iz, Iyz = context->section.Iyz;
  double k = 0.0;
  // Works on local copies, so the inertias in the context stay as they were.
  Regularise_DWQB_Inertia(&Iy, &Iz, &Iyz, 1e-6, &k);
  double Iyp = context->part.Iy, Izp = context->part.Iz, Iyzp = context->part.Iyz;
  double c = std::cos(context->part.alpha), s = std::sin(context->part.alpha);
  double I_xi = context->part.I_xi, I_eta = context->part.I_eta;
  // The limit is relative to the part's own size. For a thin straight part with I_xi = 1000 and
  // I_eta = 0 it is 0.0001, so a and b stay 0 and no division by zero takes place.
  double tol = 1e-7 * (std::fabs(I_xi) + std::fabs(I_eta));
  // These factors split the section's shear force over the part. If the part is the whole section
  // and the inertias are unaltered, m2 and m3 are 0 and m1 equals m4.
  double m1 = (Iy * Izp - Iyz * Iyzp) * k;
  double m2 = (Iz * Iyzp - Izp * Iyz) * k;
  double m3 = (Iy * Iyzp - Iyz * Iyp) * k;
  double m4 = (Iz * Iyp - Iyz * Iyzp) * k;
  double a = 0.0, b = 0.0, d1 = 0.0, d2 = 0.0;
  if (std::fabs(I_eta) > tol) {
    a = -(c * m1 + s * m3) / I_eta;
    b = -(c * m2 + s * m4) / I_eta;
  }
  if (std::fabs(I_xi) > tol) {
    d1 = -(c * m3 - s * m1) / I_xi;
    d2 = -(c * m4 - s * m2) / I_xi;
  }

  for (int32_t i = 0; i < part->shear_count; i++) {
    DWQB_Line *line = part->shear[i].line;
    if (line == nullptr || line->result == nullptr) continue;
    DWQB_Line_Tail &tail = line->result->tail;
    for (int j = 0; j < 6; j++) {
      // Both moments are copied first, because F1 is overwritten before F2 is formed. The mapping
      // is linear, so it holds for the four deviations as well as for the two end values.
      double S_xi = tail.F1[j], S_eta = tail.F2[j];
      tail.F1[j] = a * S_xi + d1 * S_eta;
      tail.F2[j] = b * S_xi + d2 * S_eta;
    }
    double v[3];
    // Three values suffice here. They belong to the open section and feed the cell system, so they
    // must be stored before the cell terms are added.
    Integrate_DWQB_Line_Rule(line, Flow_Integrand, nullptr, 3, v);
    tail.q1_t = v[0];
    tail.q2_t = v[1];
    tail.ds_t = v[2];
  }

  // For a part without closed cells this is the only continuity pass.
  _Calc_Part_Warping(part);

  // Closed cells: circulating flows that make the integral of q/t ds vanish
  // in every cell, and the unit-twist flows of the cells.
  DWQB_Cells_Buffer &buffer = DWQB_Model_State.cells_buffer;
  // Keeps the allocated block and drops the previous part's cells.
  buffer.count = 0;
  DWQB_Cell_Visitor collect;
  memset(&collect, 0, sizeof(collect));
  // With only the start callback set, the walk lists the cells and visits no lines. If it fails, n
  // stays 0 and the part keeps its open-section flows.
  collect.start = REALLOC_DWQB_CELLS_BUFFER;
  int32_t n = 0;
  if (Walk_DWQB_Part_Cells(part, &collect) != 0) {
    // The count must be final before the matrix is used, as it fixes where the rows and right-hand
    // sides lie.
    n = buffer.count;
    if (n > 0) {
      // The matrix is cleared as well: the terms are added into it.
      memset(Get_DWQB_Cell_Matrix(), 0, (size_t)n * (n + 3) * sizeof(double));
      DWQB_Result_Visitor visitor;
      memset(&visitor, 0, sizeof(visitor));
      visitor.line = Add_DWQB_Cell_Shear_Terms;
      if (Walk_DWQB_Part(part, &visitor) != 0) {
        Solve_DWQB_Cell_System(Get_DWQB_Cell_Matrix(), Get_DWQB_Cell_Rhs(0), Get_DWQB_Cell_Rhs(1),
                               Get_DWQB_Cell_Rhs(2), n, 3);
        visitor.line = Apply_DWQB_Cell_Shear_Flows;
        Walk_DWQB_Part(part, &visitor);
        // The cell flows have moved w2 in the lines they pass, so the ordinates are matched at the
        // nodes a second time.
        _Calc_Part_Warping(part);
      }
    }
  }
  part->cell_count = n;
  context->cells += n;

  double moments0[4], quadratic0[3];
  // The context sums run on over the parts. The present state is kept so that the part's share is
  // a difference: 10 before and 14 after give 4.
  memcpy(moments0, context->flow_moments, sizeof(moments0));
  memcpy(quadratic0, context->quadratic, sizeof(quadratic0));
  double torsion0 = context->cell_torsion;
  for (int32_t i = 0; i < part->shear_count; i++) {
    DWQB_Line *line = part->shear[i].line;
    if (line == nullptr || line->result == nullptr) continue;
    DWQB_Line_Result *result = line->result;
    double v[11];
    // Integrated again because the cell flows have changed F1, F2 and qT since the first time; the
    // three stored values are replaced along with the rest.
    Integrate_DWQB_Line_Rule(line, Flow_Integrand, nullptr, 11, v);
    result->tail.q1_t = v[0];
    result->tail.q2_t = v[1];
    result->tail.ds_t = v[2];
    double *block = result->head.integrals.v;
    double A = block[DWQB_I2_A];
    for (int j = 0; j < 4; j++) {
      block[DWQB_I_TY_Q1 + j] = v[3 + j];
      context->flow_moments[j] += v[3 + j];
    }
    block[DWQB_I_IT_CELLS] = v[7];
    context->cell_torsion += v[7];
    // Brings the values into the order of the result block, with the mixed product in the middle.
    double quadratic[3] = {v[8], v[10], v[9]}; // q1 q1, q1 q2, q2 q2
    for (int j = 0; j < 3; j++) {
      // The line's block stores the square integral times the line's area, while the context
      // collects it without the area, since the part below applies its own.
      block[DWQB_I_Q1Q1 + j] = quadratic[j] * A;
      context->quadratic[j] += quadratic[j];
    }
  }
  double *block = part->integrals.v;
  // The part's area must be in place already. Summing the group again later would clear the values
  // written here.
  double A = block[DWQB_I2_A];
  for (int j = 0; j < 4; j++) block[DWQB_I_TY_Q1 + j] = context->flow_moments[j] - moments0[j];
  block[DWQB_I_IT_CELLS] = context->cell_torsion - torsion0;
  for (int j = 0; j < 3; j++) block[DWQB_I_Q1Q1 + j] = (context->quadratic[j] - quadratic0[j]) * A;
}

int Calc_DWQB_Part_Shear_Flows_Step(DWQB_Result_Record *part, void *context) {
  if (part != nullptr && context != nullptr)
    Calc_DWQB_Part_Shear_Flows(part, static_cast<DWQB_Part_Walk_Context *>(context));
  // Returns 1 even without data, so that the walk carries on with the next part.
  return 1;
}
