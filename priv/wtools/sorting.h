// Index sorts and sorts of doubles with a fixed comparison tolerance.
#ifndef WTOOLS_SORTING_H
#define WTOOLS_SORTING_H

// Two doubles closer than this compare equal.
extern const double Sort_Tolerance;
// The key array the index comparators read (qsort passes no context).
extern const void *Sort_Key_Array;

int Compare_Index_By_Value_Asc(const void *a, const void *b);
int Compare_Index_By_Value_Desc(const void *a, const void *b);
int Compare_Double_Asc(const void *a, const void *b);
int Compare_Double_Desc(const void *a, const void *b);
// index receives 0 .. count-1 ordered by values.
void Sort_Index_By_Values(const double *values, int *index, int count);
void Sort_Index_By_Values_Dir(int count, const double *values, int *index, int ascending);
void Swap_Doubles(double *a, double *b);

#endif
