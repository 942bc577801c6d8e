// EN 1991 wind and snow tables of a national-annex set: shapes from the
// definition file, values per set from a values file.
#ifndef NAD_NAD_EC1_H
#define NAD_NAD_EC1_H

#include <cstdio>

enum { NAD_EC1_TABLES = 10 };

struct NAD_EC1_Table {
  char *title;
  char *subtitle;
  char *value_set_name; // null until values were read
  char *name;
  int columns;
  int rows;
  int loaded; // 1 when the values of the current set were read
  int layout1[4];
  int layout2[4]; // first two relative to the first two of layout1
  double *values; // columns x rows, row after row
};

struct NAD_EC1_Tables {
  int selector;
  int count1;
  int count2;
  int list[NAD_EC1_TABLES];
  NAD_EC1_Table *tables[NAD_EC1_TABLES]; // table n at index n-1, or null
};

// Creates the tables of <DATA>\NAD\WUSL-Tabs.def (tables held before are
// freed); the number of tables read, 0 when the file is missing. A table cut
// short is dropped; a table larger than a table may be, or a layout beyond
// the range of an int, refuses the file: no tables, 0, and a message on
// standard output.
int Read_WUSL_Table_Definitions(NAD_EC1_Tables *tables);
// Counts := 2 and the values of "EC-Standardparameter" from
// <DATA>\NAD\WUSL-Tabs.val.
void Init_NAD_EC1_Standard(NAD_EC1_Tables *tables);
// Values of the named set: <DRAM>\WUSL-NADs.def for number != 0, else
// <DATA>\NAD\WUSL-Tabs.val. 0 when the file cannot be opened, else 1.
int Load_NAD_EC1_Values(int number, const char *name, NAD_EC1_Tables *tables);
// Variant != 0: selector 2 and table 9 drops its values; else selector 1 and
// table 8 likewise.
void Apply_NAD_EC1_Variant(NAD_EC1_Tables *tables, int variant);
// Frees the tables and clears the pointers.
void Free_NAD_EC1_Tables(NAD_EC1_Tables *tables);

// ---- Value blocks, comparison and copy (nad_ec1_values.cpp) ----

// Writes the "~DATA" line, every table that holds values and the "~TAB99"
// list of a value block; the result of the last write, negative when it
// failed (-1 for a null file or record).
int Write_NAD_EC1_Tables(FILE *file, const NAD_EC1_Tables *tables);
// Writes the value block of the named set as <DRAM>\WUSL-NADs.def: behind
// the file's old content when append is not 0, else as its only block. The
// file is replaced through a temporary, so a failed write keeps the old one.
// 0 on success; -1 when DRAM is not set, an old file cannot be read or the
// new one cannot be written.
int Write_NAD_EC1_Values(int append, const char *name, const NAD_EC1_Tables *tables);
// 0 when the tables both records hold have the same values (within 0.0001)
// and the list and the two counts agree, else 1; the selector is no part.
int Compare_NAD_EC1_Tables(const NAD_EC1_Tables *a, const NAD_EC1_Tables *b);
// Copies the values of every table the destination holds (marked
// "benutzerdefiniert, editierbar"; a table without values of the same shape
// in the source loses its values), the list and the two counts; the selector
// stays. 0 when either record is null, else 1.
int Copy_NAD_EC1_Tables(NAD_EC1_Tables *dst, const NAD_EC1_Tables *src);

#endif
