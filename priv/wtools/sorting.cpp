// Index sorts and sorts of doubles: values closer than the tolerance compare
// equal, so that rounding noise does not decide an order.
#include "priv/wtools/sorting.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "priv/wtools/tamo.h"
#include "zeklib/zekgeom.h"

// Sorts doubles and lists of indices through qsort, and builds on that duplicate removal, sorting
// of pairs and table interpolation, next to guarded arithmetic and searches for extrema and roots.
// As qsort hands no context to its comparison, an index sort puts its keys into Sort_Key_Array
// just before the call and clears it right after. The index comparisons work only in between, and
// only one such sort may run at a time. Where no proper value exists, several functions answer
// with plus or minus 1e100, which callers have to recognise.
const double Sort_Tolerance = 0.00001;
// Points to doubles or to ints, depending on the comparison in use; the type is lost here, so keys
// and comparison must be chosen together.
const void *Sort_Key_Array = nullptr;
const double Huge_Value = 1e100;

namespace {
int Compare_Values(double a, double b) {
  double d = a - b;
  // A tie leaves the order of the two elements open, because qsort is not bound to be stable.
  if (d > -Sort_Tolerance && d < Sort_Tolerance) return 0;
  return d < 0.0 ? -1 : 1;
}

// The sorted elements are positions in the key array, so the keys themselves never move.
double Key_Value(const void *index) {
  return static_cast<const double *>(Sort_Key_Array)[*static_cast<const int *>(index)];
}

int Key_Int(const void *index) {
  return static_cast<const int *>(Sort_Key_Array)[*static_cast<const int *>(index)];
}

// The sign of the quotient when the denominator vanishes: 0 counts as +.
double Signed_Huge(double sign_of) {
  return sign_of >= 0.0 ? Huge_Value : -Huge_Value;
}

// Zero at decimals places: the difference of two keys that count as equal.
bool Rounds_To_Zero(double a, double b, int decimals) {
  return Round_To_Decimals(fabs(a - b), decimals) == 0.0;
}
} // namespace

int Compare_Index_By_Int_Asc(const void *a, const void *b) {
  int x = Key_Int(a), y = Key_Int(b);
  // Compared rather than subtracted, as the difference of two large ints could overflow.
  return x < y ? -1 : x > y ? 1 : 0;
}

int Compare_Index_By_Int_Desc(const void *a, const void *b) {
  // Swapping the arguments reverses the order and leaves ties as ties.
  return Compare_Index_By_Int_Asc(b, a);
}

int Compare_Index_By_Value_Asc(const void *a, const void *b) {
  return Compare_Values(Key_Value(a), Key_Value(b));
}

int Compare_Index_By_Value_Desc(const void *a, const void *b) {
  return Compare_Values(Key_Value(b), Key_Value(a));
}

int Compare_Double_Asc(const void *a, const void *b) {
  return Compare_Values(*static_cast<const double *>(a), *static_cast<const double *>(b));
}

int Compare_Double_Desc(const void *a, const void *b) {
  return Compare_Values(*static_cast<const double *>(b), *static_cast<const double *>(a));
}

// The index is pure output, filled with 0 to count - 1 before the sort. Values 3, 1, 2 in
// ascending order give the index 1, 2, 0.
void Sort_Index_By_Values_Dir(int count, const double *values, int *index, int ascending) {
  if (count <= 0 || !values || !index) return;
  for (int i = 0; i < count; ++i) index[i] = i;
  Sort_Key_Array = values;
  qsort(index, static_cast<size_t>(count), sizeof(int),
        ascending ? Compare_Index_By_Value_Asc : Compare_Index_By_Value_Desc);
  Sort_Key_Array = nullptr;
}

void Sort_Index_By_Values(const double *values, int *index, int count) {
  Sort_Index_By_Values_Dir(count, values, index, 1);
}

void Swap_Doubles(double *a, double *b) {
  double t = *a;
  *a = *b;
  *b = t;
}

void Swap_Floats(float *a, float *b) {
  float t = *a;
  *a = *b;
  *b = t;
}

void Sort_Index_By_Ints(int count, const int *ints, int *index, int ascending) {
  if (count <= 0 || !ints || !index) return;
  for (int i = 0; i < count; ++i) index[i] = i;
  Sort_Key_Array = ints;
  qsort(index, static_cast<size_t>(count), sizeof(int),
        ascending ? Compare_Index_By_Int_Asc : Compare_Index_By_Int_Desc);
  Sort_Key_Array = nullptr;
}

void Sort_Doubles(int count, double *values, int ascending) {
  if (count <= 0 || !values) return;
  qsort(values, static_cast<size_t>(count), sizeof(double),
        ascending ? Compare_Double_Asc : Compare_Double_Desc);
}

// Returns how many values remain at the front of the array; the entries behind them are left over
// from the sort.
int Sort_Unique_Doubles(int count, double *values, int ascending, int decimals) {
  if (count <= 0 || !values) return 0;
  Sort_Doubles(count, values, ascending);
  double *kept = static_cast<double *>(Calloc_Or_Exit(static_cast<size_t>(count) * sizeof(double)));
  int n = 0;
  kept[n++] = values[0];
  // Each value is compared with its sorted predecessor, kept or not.
  for (int i = 1; i < count; ++i) {
    // A chain of small steps shrinks to its first value: at 2 decimals 1.0, 1.004 and 1.008 leave
    // only 1.0, although the last one is 0.01 away when rounded.
    if (!Rounds_To_Zero(values[i], values[i - 1], decimals)) kept[n++] = values[i];
  }
  memcpy(values, kept, static_cast<size_t>(n) * sizeof(double));
  void *p = kept;
  Mem_Free_Null(&p);
  return n;
}

// Sorts the keys and carries the companions along. With by_companion above 0, equal keys are put
// in ascending order of their companions, whatever the direction of the keys: keys 2, 1, 2 with
// companions 9, 5, 4 become 1, 2, 2 with 5, 4, 9.
void Sort_Pairs_By_Key(int count, double *keys, int ascending, double *companions, int by_companion,
                       int decimals) {
  if (count <= 0 || !keys || !companions) return;
  size_t bytes = static_cast<size_t>(count) * sizeof(double);
  double *key_copy = static_cast<double *>(Realloc_Or_Exit(nullptr, bytes, 0));
  double *companion_copy = static_cast<double *>(Realloc_Or_Exit(nullptr, bytes, 0));
  int *index =
      static_cast<int *>(Realloc_Or_Exit(nullptr, static_cast<size_t>(count) * sizeof(int), 0));
  memcpy(key_copy, keys, bytes);
  memcpy(companion_copy, companions, bytes);
  Sort_Index_By_Values_Dir(count, key_copy, index, ascending);
  if (by_companion > 0 && count > 1) {
    for (int start = 0; start < count;) {
      int end = start;
      // Extends the run while neighbouring keys agree at the given decimals.
      while (end + 1 < count &&
             Rounds_To_Zero(key_copy[index[end + 1]], key_copy[index[end]], decimals))
        ++end;
      if (end > start) {
        // The first sort has cleared the shared pointer, so it must be set again, now to the
        // companions. The part of the index sorted here still holds positions in the full arrays.
        Sort_Key_Array = companion_copy;
        qsort(index + start, static_cast<size_t>(end - start + 1), sizeof(int),
              Compare_Index_By_Value_Asc);
        Sort_Key_Array = nullptr;
      }
      start = end + 1;
    }
  }
  // Read from the copies, because the targets are overwritten in a different order.
  for (int i = 0; i < count; ++i) {
    keys[i] = key_copy[index[i]];
    companions[i] = companion_copy[index[i]];
  }
  void *p = key_copy;
  Mem_Free_Null(&p);
  p = companion_copy;
  Mem_Free_Null(&p);
  p = index;
  Mem_Free_Null(&p);
}

double Power_Of_Positive(double a, double b) {
  // Zero and negative bases give 0 whatever the exponent, even for an exponent of 0.
  if (a <= 0.0) return 0.0;
  if (b == 2.0) return a * a;
  return pow(a, b);
}

// A divisor that rounds to zero gives plus or minus 1e100. Only the sign of a decides which, and 0
// / 0 gives the positive value.
double Divide_Safe(double a, double b, int decimals) {
  if (Round_To_Decimals(fabs(b), decimals) > 0.0) return a / b;
  return Signed_Huge(a);
}

double Divide_Safe_10(double a, double b) {
  return Divide_Safe(a, b, 10);
}

double Find_Max_Value(int count, const double *values) {
  int i = Find_Max_Index(count, values);
  // Without values the result lies below every ordinary number, so it can still take part in a
  // further maximum.
  return i < 0 ? -Huge_Value : values[i];
}

double Find_Min_Value(int count, const double *values) {
  int i = Find_Min_Index(count, values);
  return i < 0 ? Huge_Value : values[i];
}

int Find_Max_Index(int count, const double *values) {
  if (count <= 0 || !values) return -1;
  int best = 0;
  // The strict comparison keeps the first of several equal maxima. No tolerance is applied here.
  for (int i = 1; i < count; ++i)
    if (values[i] > values[best]) best = i;
  return best;
}

int Find_Min_Index(int count, const double *values) {
  if (count <= 0 || !values) return -1;
  int best = 0;
  for (int i = 1; i < count; ++i)
    if (values[i] < values[best]) best = i;
  return best;
}

// Halves the interval until it is no longer than the tolerance, at most 100 times. It expects a <
// b and strictly opposite signs at the two ends; otherwise the answer is -1e100.
double Find_Root_Bisection(double (*function)(double), double a, double b, double tolerance) {
  if (!function) return -Huge_Value;
  double fa = function(a);
  if (fa * function(b) >= 0.0) return -Huge_Value;
  for (int evaluated = 0; b - a > tolerance && evaluated < 100; ++evaluated) {
    double m = (a + b) / 2.0;
    double fm = function(m);
    if (fm == 0.0) return m;
    // The half with the change of sign is kept. For x * x - 2 on 0 to 2, m = 1 gives -1 and moves
    // a to 1; then m = 1.5 gives 0.25 and moves b to 1.5.
    if (fa * fm < 0.0) {
      b = m;
    } else {
      a = m;
      // The value has to follow a, as the next sign test refers to it.
      fa = fm;
    }
  }
  return (a + b) / 2.0;
}

namespace {
// y on the line through (x0, y0) and (x1, y1) at x; for one x with two y
// the sign of at decides the huge value.
double Interpolate_Line(double x0, double y0, double x1, double y1, double x, double at) {
  if (x0 != x1) return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
  if (y0 == y1) return y1;
  return Signed_Huge(at);
}
} // namespace

// The table may be unsorted. With xs 3, 1, 2 and ys 30, 10, 20, x = 2.5 gives 25; beyond the ends
// the outermost interval is extended, so x = 4 gives 40.
double Interpolate_Table_Sorted(int n, const double *xs, const double *ys, double x) {
  if (n < 1 || !xs || !ys) return 0.0;
  if (n == 1) return ys[0];
  int *index = static_cast<int *>(Calloc_Or_Exit(static_cast<size_t>(n) * sizeof(int)));
  Sort_Index_By_Values(xs, index, n);
  // Equal x keep the order of the input where they meet.
  for (int i = 0; i + 1 < n; ++i) {
    if (Rounds_To_Zero(xs[index[i]], xs[index[i + 1]], 4) && index[i] > index[i + 1]) {
      int t = index[i];
      index[i] = index[i + 1];
      index[i + 1] = t;
    }
  }
  // Stays at the last interval when x lies beyond all entries.
  int lo = n - 2;
  if (x <= xs[index[0]]) {
    lo = 0;
  } else {
    for (int i = 0; i + 1 < n; ++i) {
      double a = xs[index[i]], b = xs[index[i + 1]];
      // Both directions are tested, as entries closer than the sorting tolerance may stand in
      // falling order.
      if ((x >= a && x <= b) || (x >= b && x <= a)) {
        lo = i;
        break;
      }
    }
  }
  int p = index[lo], q = index[lo + 1];
  double y = Interpolate_Line(xs[p], ys[p], xs[q], ys[q], x, x);
  void *block = index;
  Mem_Free_Null(&block);
  return y;
}

double Interpolate_Table_Column(const double *table, int rows, int stride, double x, int key_column,
                                int value_column, int extrapolate) {
  // A bracket needs two rows.
  if (!table || rows < 2) return 0.0;
  // Tables are stored row by row. The row is widened before multiplying, so that large tables do
  // not overflow an int where long is wider.
  auto key = [&](int r) { return table[static_cast<long>(r) * stride + key_column]; };
  auto value = [&](int r) { return table[static_cast<long>(r) * stride + value_column]; };
  const double first = key(0), last = key(rows - 1);
  const bool ascending = last > first;
  // The keys may rise or fall but must keep to one direction. If no row reaches x, the last pair
  // of rows is used.
  int g = rows - 2;
  for (int r = 1; r < rows; ++r) {
    if (ascending ? x <= key(r) : x >= key(r)) {
      g = r - 1;
      break;
    }
  }
  int a = g, b = g + 1;
  // Without extrapolation an x past an end uses the end row for both sides. With keys 1, 2 and
  // values 10, 20, x = 3 gives 20 here and 30 with extrapolation.
  if (!extrapolate) {
    bool past_last = ascending ? x > last + Sort_Tolerance : x < last - Sort_Tolerance;
    bool before_first = ascending ? x < first - Sort_Tolerance : x > first + Sort_Tolerance;
    if (past_last) a = b = rows - 1;
    if (before_first) a = b = 0;
  }
  // Also catches the case of one row on both sides, which has no interval to divide by.
  if (fabs(value(a) - value(b)) < Sort_Tolerance) return value(a);
  return Interpolate_Line(key(a), value(a), key(b), value(b), x, x);
}

// The table begins with a row of columns + 1 entries that holds the y keys from entry 1 on. Below
// it come rows data rows, each with its x key first and its values after it.
double Interpolate_Table_2D(const double *table, int rows, int columns, double x, double y,
                            int extrapolate) {
  // A bracket needs two columns.
  if (!table || columns < 2) return 0.0;
  const int n = columns;
  const double *keys = table; // keys[1] .. keys[n]
  const bool descending = keys[1] > keys[2];
  int l = 1;
  while (l < n - 1 && (descending ? y < keys[l + 1] : y > keys[l + 1])) ++l;
  int a = l, b = l + 1;
  if (!extrapolate) {
    bool past_last = descending ? y < keys[n] - Sort_Tolerance : y > keys[n] + Sort_Tolerance;
    bool before_first = descending ? y > keys[1] + Sort_Tolerance : y < keys[1] - Sort_Tolerance;
    if (past_last) a = b = n;
    if (before_first) a = b = 1;
  }
  const double *data = table + (n + 1);
  // First along x in the two neighbouring columns, then across them in y. With y keys 1, 2 and the
  // rows 10, 100, 200 and 20, 300, 400, the point x = 15, y = 1.5 gives 200 and 300, and then 250.
  double ra = Interpolate_Table_Column(data, rows, n + 1, x, 0, a, extrapolate);
  double rb = Interpolate_Table_Column(data, rows, n + 1, x, 0, b, extrapolate);
  if (fabs(ra - rb) < Sort_Tolerance) return ra;
  return Interpolate_Line(keys[a], ra, keys[b], rb, y, y);
}
