// Classic analysis path of the thin-walled model: statical moments, unit
// shear flows, closed cells, torsion, shear centre and warping, computed
// directly on the lines of one connected network of straight walls.
//
// Work fields used here:
//   node->data[0], data[1]  dy, dz about the work centroid
//   node->data[2], data[3]  running Sy, Sz carried into the node
//   node->data5             running S_omega carried into the node
//   node->acc[0]            warping ordinate
//   node->work              walk counter (open line ends left); in the
//                           warping spread 0 unreached, 1 reached, 2 spread
//   line->work[0]           visit mark: walk direction +1 / -1, 0 unwalked;
//                           1 in the warping spread once the line has values
//   line->table[0..5][k]    Sy, Sz, S_omega, qz, qy, q_omega at u = k / 10
//   tree[i].remaining       parents of record i still to be used as cuts
// The cell system lives in classic_matrix: n x n matrix, then b1, b2, b3
// and a copy of b3 (twice the cell areas), n values each.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "orvantextr/dwqb.h"
#include "zeklib/zekalloc.h"

static const int Table_Sy = 0;
static const int Table_Sz = 1;
static const int Table_Sw = 2;
static const int Table_Qz = 3;
static const int Table_Qy = 4;
static const int Table_Qw = 5;

static double Line_Length(const DWQB_Line *line) {
  double dy = line->end->y - line->start->y;
  double dz = line->end->z - line->start->z;
  return std::sqrt(dy * dy + dz * dz);
}

// Simpson's rule over the eleven values of a line, scaled by length / 30.
static double Simpson(const double *f, double length) {
  double s = f[0] + f[10];
  for (int k = 1; k < 10; k += 2) s += 4.0 * f[k];
  for (int k = 2; k < 10; k += 2) s += 2.0 * f[k];
  return length / 30.0 * s;
}

static double Simpson_Squared(const double *f, double length) {
  double g[11];
  for (int k = 0; k < 11; k++) g[k] = f[k] * f[k];
  return Simpson(g, length);
}

static int Cycle_Count(void) {
  const DWQB_Model *model = &DWQB_Model_State;
  if (model->section.cells <= 0) return 0;
  return model->last_cycle + 1;
}

// +1 when the cycle item runs through its line from start to end, else -1.
static int Item_Sign(const DWQB_Cycle_Item *item) {
  return item->a == item->line->start ? 1 : -1;
}

// Sign with which cell i runs through the line; 0 when the line is not in it.
static int Cell_Line_Sign(int cell, const DWQB_Line *line) {
  for (const DWQB_Cycle_Item *item = DWQB_Model_State.cycles[cell]; item != nullptr;
       item = item->next) {
    if (item->line == line) return Item_Sign(item);
  }
  return 0;
}

// Two walls joining the same two nodes give a cycle whose two items are
// both bound to the first of them; bind the later item to the other wall so
// that the cell runs through each of its walls once.
static void Rebind_Duplicate_Cycle_Lines(void) {
  DWQB_Model *model = &DWQB_Model_State;
  int n = Cycle_Count();
  for (int i = 0; i < n; i++) {
    for (DWQB_Cycle_Item *item = model->cycles[i]; item != nullptr; item = item->next) {
      if (item->line == nullptr) continue;
      bool duplicate = false;
      for (DWQB_Cycle_Item *before = model->cycles[i]; before != item; before = before->next)
        if (before->line == item->line) duplicate = true;
      if (!duplicate) continue;
      for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
        bool joins = (line->start == item->a && line->end == item->b) ||
                     (line->start == item->b && line->end == item->a);
        if (joins && Cell_Line_Sign(i, line) == 0) {
          item->line = line;
          break;
        }
      }
    }
  }
}

// A node with one open line end; else a cut at the node of the next tree
// record with an unused second parent, on the line that closed its cycle.
DWQB_Node *Find_DWQB_Walk_Start_Node(DWQB_Line **closing_line) {
  DWQB_Model *model = &DWQB_Model_State;
  if (closing_line != nullptr) *closing_line = nullptr;
  for (DWQB_Node *node = model->first_node; node != nullptr; node = node->next)
    if (node->work == 1) return node;
  if (model->tree == nullptr) return nullptr;
  for (int32_t i = 0; i < model->tree_capacity && model->tree[i].node != nullptr; i++) {
    DWQB_Tree_Record *record = &model->tree[i];
    if (record->remaining <= 1) continue;
    const DWQB_Node *parent = record->parents[record->remaining - 1]->node;
    for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
      if ((line->start == record->node && line->end == parent) ||
          (line->start == parent && line->end == record->node)) {
        if (closing_line != nullptr) *closing_line = line;
        break;
      }
    }
    record->remaining--;
    return record->node;
  }
  return nullptr;
}

// The caller sets cell_current, cell_partner (-1 for none) and cell_item =
// null, then calls until null. With a partner only the walls both cells run
// through come back, signed +1 when they run the same way, else -1.
DWQB_Line *Next_DWQB_Cell_Line(int *sign) {
  DWQB_Model *model = &DWQB_Model_State;
  if (sign != nullptr) *sign = 0;
  int cell = model->cell_current;
  if (cell < 0 || cell > model->last_cycle || cell >= DWQB_Cycles_Max) {
    model->cell_item = nullptr;
    return nullptr;
  }
  int partner = model->cell_partner;
  if (partner > model->last_cycle || partner >= DWQB_Cycles_Max) partner = -1;
  DWQB_Cycle_Item *item =
      model->cell_item != nullptr ? model->cell_item->next : model->cycles[cell];
  for (; item != nullptr; item = item->next) {
    if (item->line == nullptr) continue;
    int e = Item_Sign(item);
    if (partner >= 0) {
      int e_partner = Cell_Line_Sign(partner, item->line);
      if (e_partner == 0) continue;
      e *= e_partner;
    }
    model->cell_item = item;
    if (sign != nullptr) *sign = e;
    return item->line;
  }
  model->cell_item = nullptr;
  return nullptr;
}

// Node counters to the use counts, running sums and visit marks 0, tree
// records' remaining counts to their parent counts.
static void Reset_Walk_State(void) {
  DWQB_Model *model = &DWQB_Model_State;
  for (DWQB_Node *node = model->first_node; node != nullptr; node = node->next) {
    node->work = node->use_count;
    node->data[2] = node->data[3] = 0.0;
    node->data5 = 0.0;
  }
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) line->work[0] = 0;
  if (model->tree != nullptr)
    for (int32_t i = 0; i < model->tree_capacity && model->tree[i].node != nullptr; i++)
      model->tree[i].remaining = model->tree[i].n_parents;
}

// Stores the walked values in the line's own direction.
static void Store_Walk_Values(DWQB_Line *line, int table, int direction, const double *s) {
  for (int k = 0; k < 11; k++) line->table[table][k] = direction > 0 ? s[k] : -s[10 - k];
}

// The statical-moment walk: from free ends (or cuts) through the network.
// sectorial 0: Sy and Sz from the node coordinates; 1: S_omega from the
// lines' end ordinates.
static void Walk_Static_Moments(int sectorial) {
  DWQB_Model *model = &DWQB_Model_State;
  DWQB_Line *closing = nullptr;
  DWQB_Node *n;
  while ((n = Find_DWQB_Walk_Start_Node(&closing)) != nullptr) {
    DWQB_Line *line = closing != nullptr ? closing : model->first_line;
    for (; line != nullptr; line = line->next) {
      if (line->work[0] == 0 && (line->start == n || line->end == n)) break;
    }
    if (line == nullptr) {
      // No open line end is left at the node: take it out of the walk.
      n->work = 0;
      continue;
    }
    int direction = (line->start == n && line->end != n) ? 1 : -1;
    line->work[0] = direction;
    DWQB_Node *m = direction > 0 ? line->end : line->start;
    bool carried = n->work == 1;
    n->work--;
    m->work--;
    double a = line->tL;
    if (!sectorial) {
      double s_y[11], s_z[11];
      double sy0 = carried ? n->data[2] : 0.0;
      double sz0 = carried ? n->data[3] : 0.0;
      for (int k = 0; k < 11; k++) {
        double u = 0.1 * k;
        s_y[k] = sy0 + a * u * (n->data[1] + (m->data[1] - n->data[1]) * u / 2.0);
        s_z[k] = sz0 + a * u * (n->data[0] + (m->data[0] - n->data[0]) * u / 2.0);
      }
      Store_Walk_Values(line, Table_Sy, direction, s_y);
      Store_Walk_Values(line, Table_Sz, direction, s_z);
      m->data[2] += s_y[10];
      m->data[3] += s_z[10];
    } else {
      double s_w[11];
      double sw0 = carried ? n->data5 : 0.0;
      double w_n = direction > 0 ? line->w_start : line->w_end;
      double w_m = direction > 0 ? line->w_end : line->w_start;
      for (int k = 0; k < 11; k++) {
        double u = 0.1 * k;
        s_w[k] = sw0 + a * u * (w_n + (w_m - w_n) * u / 2.0);
      }
      Store_Walk_Values(line, Table_Sw, direction, s_w);
      m->data5 += s_w[10];
    }
  }
}

// Grows the classic cell matrix to hold the given number of doubles.
static double *Classic_Matrix(int32_t doubles) {
  DWQB_Model *model = &DWQB_Model_State;
  if (model->classic_matrix_capacity < doubles || model->classic_matrix == nullptr) {
    void *grown = Zek_Realloc(__FILE__, __LINE__, "classic_matrix", model->classic_matrix,
                              sizeof(double) * (size_t)doubles);
    if (grown == nullptr) return nullptr;
    model->classic_matrix = (double *)grown;
    model->classic_matrix_capacity = doubles;
  }
  return model->classic_matrix;
}

// Walks the lines of cell i (with partner j, or -1) through the cell state.
static DWQB_Line *First_Cell_Line(int cell, int partner, int *sign) {
  DWQB_Model *model = &DWQB_Model_State;
  model->cell_current = cell;
  model->cell_partner = partner;
  model->cell_item = nullptr;
  return Next_DWQB_Cell_Line(sign);
}

// Fills the n x n cell matrix: sum of L/t over a cell's walls on the
// diagonal, signed sum over the walls two cells share off it.
static void Fill_Cell_Matrix(double *matrix, int n) {
  for (int i = 0; i < n; i++) {
    int e;
    double sum = 0.0;
    for (DWQB_Line *line = First_Cell_Line(i, -1, &e); line != nullptr;
         line = Next_DWQB_Cell_Line(&e))
      sum += Line_Length(line) / line->t_mean;
    matrix[i * n + i] = sum;
    for (int j = i + 1; j < n; j++) {
      double shared = 0.0;
      for (DWQB_Line *line = First_Cell_Line(i, j, &e); line != nullptr;
           line = Next_DWQB_Cell_Line(&e))
        shared += e * Line_Length(line) / line->t_mean;
      matrix[i * n + j] = matrix[j * n + i] = shared;
    }
  }
}

// Sum over cell i of sign times the Simpson integral of table / t.
static double Cell_Flow_Integral(int cell, int table) {
  int e;
  double sum = 0.0;
  for (DWQB_Line *line = First_Cell_Line(cell, -1, &e); line != nullptr;
       line = Next_DWQB_Cell_Line(&e))
    sum += e * Simpson(line->table[table], Line_Length(line) / line->t_mean);
  return sum;
}

// Every wall of cell i loses sign times the circulating flow.
static void Subtract_Cell_Flow(int cell, int table, double flow) {
  int e;
  for (DWQB_Line *line = First_Cell_Line(cell, -1, &e); line != nullptr;
       line = Next_DWQB_Cell_Line(&e))
    for (int k = 0; k < 11; k++) line->table[table][k] -= e * flow;
}

static void Finish_Cell_Walk(void) {
  DWQB_Model *model = &DWQB_Model_State;
  model->cell_current = -1;
  model->cell_partner = -1;
  model->cell_item = nullptr;
}

// Closed cells of the unit shear flows and the unit twist; returns the
// torsion term of the cells (0 without cells or without memory).
static double Solve_Classic_Shear_Cells(int n) {
  if (n <= 0) return 0.0;
  double *matrix = Classic_Matrix((n + 4) * n);
  if (matrix == nullptr) return 0.0;
  double *b1 = matrix + n * n, *b2 = b1 + n, *b3 = b2 + n, *area2 = b3 + n;
  memset(matrix, 0, sizeof(double) * (size_t)((n + 4) * n));
  Fill_Cell_Matrix(matrix, n);
  for (int i = 0; i < n; i++) {
    b1[i] = Cell_Flow_Integral(i, Table_Qz);
    b2[i] = Cell_Flow_Integral(i, Table_Qy);
    int e;
    double twice_area = 0.0;
    for (DWQB_Line *line = First_Cell_Line(i, -1, &e); line != nullptr;
         line = Next_DWQB_Cell_Line(&e))
      twice_area += e * (line->start->y * line->end->z - line->end->y * line->start->z);
    b3[i] = area2[i] = twice_area;
  }
  Solve_DWQB_Cell_System(matrix, b1, b2, b3, n, 3);
  double torsion = 0.0;
  for (int i = 0; i < n; i++) {
    Subtract_Cell_Flow(i, Table_Qz, b1[i]);
    Subtract_Cell_Flow(i, Table_Qy, b2[i]);
    torsion += area2[i] * b3[i];
  }
  Finish_Cell_Walk();
  return torsion;
}

// Closed cells of the unit warping shear flow.
static void Solve_Classic_Warping_Cells(int n) {
  if (n <= 0) return;
  double *matrix = Classic_Matrix(n * (n + 1));
  if (matrix == nullptr) return;
  double *b = matrix + n * n;
  memset(matrix, 0, sizeof(double) * (size_t)(n * (n + 1)));
  Fill_Cell_Matrix(matrix, n);
  for (int i = 0; i < n; i++) b[i] = Cell_Flow_Integral(i, Table_Qw);
  Solve_DWQB_Linear_System(matrix, b, n);
  for (int i = 0; i < n; i++) Subtract_Cell_Flow(i, Table_Qw, b[i]);
  Finish_Cell_Walk();
}

// The unit-twist flows of the cells, solved by the shear step; null when
// the section has no cells or the work matrix is missing.
static const double *Cell_Twist_Flows(int n) {
  const DWQB_Model *model = &DWQB_Model_State;
  if (n <= 0 || model->classic_matrix == nullptr || model->classic_matrix_capacity < (n + 4) * n)
    return nullptr;
  return model->classic_matrix + n * n + 2 * n;
}

void Calc_DWQB_Warping(void) {
  DWQB_Model *model = &DWQB_Model_State;
  double *v = model->section.values.v;
  const double yc = model->work_yc, zc = model->work_zc, A = model->work_A;
  const int n_cells = Cycle_Count();
  const double *twist = Cell_Twist_Flows(n_cells);

  // 1. Marks and ordinates 0; the first node is reached.
  for (DWQB_Node *node = model->first_node; node != nullptr; node = node->next) {
    node->work = 0;
    node->acc[0] = 0.0;
  }
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    line->work[0] = 0;
    line->qT = 0.0;
  }
  if (model->first_node == nullptr) return;
  model->first_node->work = 1;

  // 2. Spread the ordinates over the network, pole at the work centroid.
  bool changed = true;
  while (changed) {
    changed = false;
    for (DWQB_Node *node = model->first_node; node != nullptr; node = node->next) {
      if (node->work != 1) continue;
      node->work = 2;
      changed = true;
      for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
        if (line->work[0] != 0 || (line->start != node && line->end != node)) continue;
        const DWQB_Node *s = line->start, *e = line->end;
        double delta = (e->y - s->y) * (zc - s->z) - (e->z - s->z) * (yc - s->y);
        if (twist != nullptr) {
          double l_t = Line_Length(line) / line->t_mean;
          for (int j = 0; j < n_cells; j++) {
            int sign = Cell_Line_Sign(j, line);
            if (sign == 0) continue;
            delta -= sign * twist[j] * l_t;
            if (v[DWQB_V_IT] != 0.0) line->qT += sign * twist[j] / v[DWQB_V_IT];
          }
        }
        DWQB_Node *far;
        if (line->start == node) {
          line->w_start = node->acc[0];
          line->w_end = node->acc[0] + delta;
          far = line->end;
          far->acc[0] = line->w_end;
        } else {
          line->w_end = node->acc[0];
          line->w_start = node->acc[0] - delta;
          far = line->start;
          far->acc[0] = line->w_start;
        }
        if (far->work == 0) far->work = 1;
        line->work[0] = 1;
      }
    }
  }

  // 3. Mean ordinate 0.
  double mean = 0.0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next)
    mean += line->tL * (line->w_start + line->w_end) / 2.0;
  mean = A != 0.0 ? mean / A : 0.0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    line->w_start -= mean;
    line->w_end -= mean;
  }

  // 4. Extremes of the ordinates and the cell torsion flows.
  bool first = true;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    double lo = std::fmin(line->w_start, line->w_end), hi = std::fmax(line->w_start, line->w_end);
    if (first || lo < v[DWQB_V_WMIN]) v[DWQB_V_WMIN] = lo;
    if (first || hi > v[DWQB_V_WMAX]) v[DWQB_V_WMAX] = hi;
    if (first || line->qT < v[DWQB_V_TORS_MIN]) v[DWQB_V_TORS_MIN] = line->qT;
    if (first || line->qT > v[DWQB_V_TORS_MAX]) v[DWQB_V_TORS_MAX] = line->qT;
    first = false;
  }

  // 5. Integrals about the work centroid.
  double Iww = 0.0, Iwz = 0.0, Iwy = 0.0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    double a = line->tL, ws = line->w_start, we = line->w_end;
    double ys = line->start->y - yc, zs = line->start->z - zc;
    double ye = line->end->y - yc, ze = line->end->z - zc;
    Iww += a * (ws * ws + ws * we + we * we) / 3.0;
    Iwz += a * (2.0 * ws * zs + 2.0 * we * ze + ws * ze + we * zs) / 6.0;
    Iwy += a * (2.0 * ws * ys + 2.0 * we * ye + ws * ye + we * ys) / 6.0;
  }
  v[DWQB_V_IWZ] = Iwz;
  v[DWQB_V_IWY] = Iwy;

  // 6. Warping constant about the shear centre.
  const double yM = v[DWQB_V_YM], zM = v[DWQB_V_ZM];
  double Iw = Iww + (yc - yM) * Iwz + (zM - zc) * Iwy;
  if (std::fabs(Iw) < 1e-6) Iw = 0.0;
  v[DWQB_V_IW] = Iw;
  model->work_Iw = Iw;
  v[DWQB_V_IW_CORR] = Iw + (yM - yc) * Iwz + (zc - zM) * Iwy;

  // 7. Pole at the shear centre, mean 0 again.
  mean = 0.0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    line->w_start += (zM - zc) * (line->start->y - yc) - (yM - yc) * (line->start->z - zc);
    line->w_end += (zM - zc) * (line->end->y - yc) - (yM - yc) * (line->end->z - zc);
    mean += line->tL * (line->w_start + line->w_end) / 2.0;
  }
  mean = A != 0.0 ? mean / A : 0.0;
  first = true;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    line->w_start -= mean;
    line->w_end -= mean;
    double lo = std::fmin(line->w_start, line->w_end), hi = std::fmax(line->w_start, line->w_end);
    if (first || lo < v[DWQB_V_WMIN]) v[DWQB_V_WMIN] = lo;
    if (first || hi > v[DWQB_V_WMAX]) v[DWQB_V_WMAX] = hi;
    first = false;
  }

  // 8. Integral of omega r^2 dA, r about the work centroid.
  double J = 0.0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    double ws = line->w_start, we = line->w_end;
    double ys = line->start->y - yc, zs = line->start->z - zc;
    double ye = line->end->y - yc, ze = line->end->z - zc;
    double rs2 = ys * ys + zs * zs, re2 = ye * ye + ze * ze;
    J += line->tL *
         (2.0 * (ws * rs2 + we * re2) +
          (ws + we) * ((ys + ye) * (ys + ye) + (zs + ze) * (zs + ze))) /
         12.0;
  }

  // 9. A given warping constant scales the ordinates.
  const double Iw_given = model->saved.v[DWQB_V_IW];
  if ((model->work_flags & DWQB_Flag_Given_Iw) == 0 || Iw_given <= 0.0) {
    v[DWQB_V_WR2] = std::fabs(Iw) > 0.001 ? J / Iw : 0.0;
  } else if (std::fabs(Iw) > 0.001) {
    double f = std::sqrt(std::fabs(Iw_given / Iw));
    v[DWQB_V_IW] = Iw_given;
    for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
      line->w_start *= f;
      line->w_end *= f;
    }
    v[DWQB_V_WMIN] *= f;
    v[DWQB_V_WMAX] *= f;
    v[DWQB_V_IWZ] *= f;
    v[DWQB_V_IWY] *= f;
    J *= f;
    v[DWQB_V_IW_CORR] = Iw_given + f * Iwz * (yM - yc) + f * Iwy * (zc - zM);
    v[DWQB_V_WR2] = std::fabs(Iw_given) > 0.001 ? J / Iw_given : 0.0;
  } else {
    v[DWQB_V_WR2] = 0.0;
  }

  // 10. Polar radius of gyration squared.
  v[DWQB_V_IP_A] =
      std::fabs(v[DWQB_V_A]) > 0.001 ? (v[DWQB_V_IU] + v[DWQB_V_IV]) / v[DWQB_V_A] : 0.0;
}

void Calc_DWQB_Classic_Shear_Flows(void) {
  DWQB_Model *model = &DWQB_Model_State;
  double *v = model->section.values.v;
  const double yc = model->work_yc, zc = model->work_zc;
  const int n_cells = Cycle_Count();

  // 1. Preparation.
  for (DWQB_Node *node = model->first_node; node != nullptr; node = node->next) {
    node->data[0] = node->y - yc;
    node->data[1] = node->z - zc;
  }
  Reset_Walk_State();
  Rebind_Duplicate_Cycle_Lines();

  // 2. Statical moments.
  Walk_Static_Moments(0);

  // 3. Unit shear flows with the (regularised) inverse inertia tensor.
  double Iy = model->work_Iy, Iz = model->work_Iz, Iyz = model->work_Iyz, d = 0.0;
  Regularise_DWQB_Inertia(&Iy, &Iz, &Iyz, 1e-6, &d);
  double iy = d * Iy, iz = d * Iz, iyz = d * Iyz;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    for (int k = 0; k < 11; k++) {
      double sy = line->table[Table_Sy][k], sz = line->table[Table_Sz][k];
      line->table[Table_Qz][k] = sy * iz - sz * iyz;
      line->table[Table_Qy][k] = sz * iy - sy * iyz;
    }
  }

  // 4. Open torsion constant.
  double IT = 0.0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next)
    IT += line->t_mean * line->t_mean * line->t_mean * Line_Length(line) / 3.0;

  // 5. Closed cells.
  IT += Solve_Classic_Shear_Cells(n_cells);

  // 6. Torsion constant, unless a positive one is given.
  if ((model->work_flags & DWQB_Flag_Given_IT) == 0 || model->saved.v[DWQB_V_IT] <= 0.0)
    v[DWQB_V_IT] = IT;

  // 7. Shear coefficients.
  if (model->work_A != 0.0) {
    double ky = 0.0, kz = 0.0;
    for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
      double l_t = Line_Length(line) / line->t_mean;
      ky += Simpson_Squared(line->table[Table_Qy], l_t);
      kz += Simpson_Squared(line->table[Table_Qz], l_t);
    }
    v[DWQB_V_SHEAR_Y] = model->work_A * ky;
    v[DWQB_V_SHEAR_Z] = model->work_A * kz;
  }

  // 8. Shear centre from the moments of the unit flows about the centroid.
  double mz = 0.0, my = 0.0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    double L = Line_Length(line);
    if (L == 0.0) continue;
    const DWQB_Node *s = line->start, *e = line->end;
    double r = ((zc - s->z) * (e->y - s->y) - (yc - s->y) * (e->z - s->z)) / L;
    mz += r * Simpson(line->table[Table_Qz], L);
    my += r * Simpson(line->table[Table_Qy], L);
  }
  double yM = yc - mz, zM = zc + my;
  if (std::fabs(yM) < 1e-10) yM = 0.0;
  if (std::fabs(zM) < 1e-10) zM = 0.0;
  v[DWQB_V_YM] = yM;
  v[DWQB_V_ZM] = zM;

  // 9. Extreme unit flows and stresses.
  double q_min = 0.0, q_max = 0.0, tau_min = 0.0, tau_max = 0.0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next) {
    for (int table = Table_Qz; table <= Table_Qy; table++) {
      for (int k = 0; k < 11; k++) {
        double q = line->table[table][k], tau = q / line->t_mean;
        q_min = std::fmin(q_min, q);
        q_max = std::fmax(q_max, q);
        tau_min = std::fmin(tau_min, tau);
        tau_max = std::fmax(tau_max, tau);
      }
    }
  }
  v[DWQB_V_FLOW_MAX] = q_min;
  v[DWQB_V_FLOW_MIN] = q_max;
  v[DWQB_V_TAU_MAX] = tau_min;
  v[DWQB_V_TAU_MIN] = tau_max;

  // 10. Warping ordinates and warping constants.
  Calc_DWQB_Warping();

  // 11. Sectorial statical moments.
  Reset_Walk_State();
  Walk_Static_Moments(1);

  // 12. Unit warping shear flow.
  double inverse_Iw = model->work_Iw != 0.0 ? 1.0 / model->work_Iw : 0.0;
  for (DWQB_Line *line = model->first_line; line != nullptr; line = line->next)
    for (int k = 0; k < 11; k++) line->table[Table_Qw][k] = line->table[Table_Sw][k] * inverse_Iw;

  // 13. Closed cells of the warping shear flow.
  Solve_Classic_Warping_Cells(n_cells);

  // 14. The cycles are done with.
  Release_DWQB_Cycles();
  model->cell_item = nullptr;
}
