// Numbers converted from outside input (data files, annex and catalogue
// files, exchange and export files): a reader takes a real only when it is
// finite, so that nan, inf and numbers beyond the range of a double ("1e999")
// are refused like an item that cannot be read.
#ifndef ZEKLIB_ZEKSCAN_H
#define ZEKLIB_ZEKSCAN_H

#include <cstddef>
#include <cstdio>
#include <initializer_list>

// 1 when every value is finite.
int All_Finite(std::initializer_list<double> values);
int All_Finite_Reals(const double *values, int count);
int All_Finite_Floats(const float *values, int count);

// Reads one real ("%lf"); 1 when it was read and is finite. Otherwise 0 and
// the value is left as it was.
int Scan_Finite_Real(FILE *file, double *value);

// The count that a reader refused last because it lies beyond what the
// reader takes (low .. high), with the name of the field it stands for, so
// that the read error can name the field, the value and the bound.
void Note_Refused_Count(const char *field, long value, long low, long high);
void Forget_Refused_Count(void);
// "<field> = <value> > max <high>" (or "< min <low>") into text; 0 (text
// empty) when none is noted since the last Forget_Refused_Count.
int Refused_Count_Text(char *text, size_t size);

#endif
