// Index sorts and sorts of doubles with a fixed comparison tolerance,
// guarded division, extreme values, a bisection and linear table lookups.
#ifndef WTOOLS_SORTING_H
#define WTOOLS_SORTING_H

// Two doubles closer than this compare equal.
extern const double Sort_Tolerance;
// The key array the index comparators read (qsort passes no context).
extern const void *Sort_Key_Array;
// Stands in for the result of a division by a vanishing denominator.
extern const double Huge_Value;

int Compare_Index_By_Value_Asc(const void *a, const void *b);
int Compare_Index_By_Value_Desc(const void *a, const void *b);
int Compare_Index_By_Int_Asc(const void *a, const void *b);
int Compare_Index_By_Int_Desc(const void *a, const void *b);
int Compare_Double_Asc(const void *a, const void *b);
int Compare_Double_Desc(const void *a, const void *b);
// index receives 0 .. count-1 ordered by values.
void Sort_Index_By_Values(const double *values, int *index, int count);
void Sort_Index_By_Values_Dir(int count, const double *values, int *index, int ascending);
void Sort_Index_By_Ints(int count, const int *ints, int *index, int ascending);
void Sort_Doubles(int count, double *values, int ascending);
// Sorts and drops neighbours equal at decimals places; the new count.
int Sort_Unique_Doubles(int count, double *values, int ascending, int decimals);
// Sorts both arrays by key; with by_companion above 0 a run of keys equal at
// decimals places is ordered by ascending companion.
void Sort_Pairs_By_Key(int count, double *keys, int ascending, double *companions, int by_companion,
                       int decimals);
void Swap_Doubles(double *a, double *b);
void Swap_Floats(float *a, float *b);

// 0 for a of 0 or less; a * a for b = 2; else pow(a, b).
double Power_Of_Positive(double a, double b);
// a / b, or Huge_Value with the sign of a (0 counts as positive) when |b|
// rounds to 0 at decimals places.
double Divide_Safe(double a, double b, int decimals);
double Divide_Safe_10(double a, double b);
// -Huge_Value / +Huge_Value for no values.
double Find_Max_Value(int count, const double *values);
double Find_Min_Value(int count, const double *values);
// The first index of the extreme; -1 for no values.
int Find_Max_Index(int count, const double *values);
int Find_Min_Index(int count, const double *values);
// A root in [a, b]; -Huge_Value without a sign change between the ends (or
// with a root exactly at one).
double Find_Root_Bisection(double (*function)(double), double a, double b, double tolerance);

// y at x in a table of n points in any order; the end segments extrapolate.
double Interpolate_Table_Sorted(int n, const double *xs, const double *ys, double x);
// The value column at key x; row r of column offset c is table[r * stride + c].
// The keys are monotonic; fewer than 2 rows give 0. Without extrapolate the
// ends are held.
double Interpolate_Table_Column(const double *table, int rows, int stride, double x, int key_column,
                                int value_column, int extrapolate);
// Row-major with columns + 1 doubles per row: the header row holds the column
// keys in elements 1 .. columns, each data row its key in element 0. Fewer
// than 2 columns give 0.
double Interpolate_Table_2D(const double *table, int rows, int columns, double x, double y,
                            int extrapolate);

#endif
