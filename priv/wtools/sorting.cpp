// Index sorts and sorts of doubles: values closer than the tolerance compare
// equal, so that rounding noise does not decide an order.
#include "priv/wtools/sorting.h"

#include <cstdlib>

const double Sort_Tolerance = 0.00001;
const void *Sort_Key_Array = nullptr;

namespace {
int Compare_Values(double a, double b) {
  double d = a - b;
  if (d > -Sort_Tolerance && d < Sort_Tolerance) return 0;
  return d < 0.0 ? -1 : 1;
}

double Key_Value(const void *index) {
  return static_cast<const double *>(Sort_Key_Array)[*static_cast<const int *>(index)];
}
} // namespace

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
