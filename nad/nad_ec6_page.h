// EN 1996 (masonry) parameters of a national-annex set: the second preset,
// equality and copy of the record, its editor page and its output table.
#ifndef NAD_NAD_EC6_PAGE_H
#define NAD_NAD_EC6_PAGE_H

#include <cstdio>

#include "nad/nad_ec6.h"

// Expanded flag of the page's one section (starts open); kept between
// drawings.
extern int EC6_NAD_Section_Expanded;

// Switch word 1 and the factors 1.5, 1.3, 1.2, 1.0; returns the record
// (null for null).
NAD_EC6_Record *Preset_EC6_NAD_Record(NAD_EC6_Record *record);
// 1 when both exist, their switch words agree and each factor differs by
// at most 0.0001; else 0.
int Equal_EC6_NAD_Record(const NAD_EC6_Record *a, const NAD_EC6_Record *b);
// Switch word and the four factors; nothing when either is null.
void Copy_EC6_NAD_Record(NAD_EC6_Record *destination, const NAD_EC6_Record *source);

// The page on the view area; its fields edit the record in place, and with
// editable 0 none of them can be edited. Returns 0.
int Draw_EC6_NAD_Sheet(int area, NAD_EC6_Record *record, int editable);
// The head block and the EN 1996 table of the active set; nothing without
// document.
void Write_EC6_NAD_Tables(FILE *document);

#endif
