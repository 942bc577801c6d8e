// EN 1990 load factors of a national-annex set: copy of the record, its
// editor page and its tables in the output list. The comparison is
// Compare_NAD_EC0_Record of nad/nad_ec0.h.
#ifndef NAD_NAD_EC0_PAGE_H
#define NAD_NAD_EC0_PAGE_H

#include <cstdio>

#include "nad/nad_ec0.h"

// Copies the reals; the destination keeps its version word. Nothing when
// either record is missing.
void Copy_EC0_NAD_Record(NAD_EC0_Record *destination, const NAD_EC0_Record *source);

// The page "Faktoren für den Hochbau" / "Faktoren für den Brückenbau" on the
// view area; its number fields edit the record in place while editable is
// non-zero. Without a record the area is left empty. Returns 0.
int Draw_EC0_NAD_Sheet(int area, NAD_EC0_Record *record, int editable);
// The building and bridge sections' expanded flags (1 at start).
extern int EC0_Building_Expanded;
extern int EC0_Bridge_Expanded;

// The load-factor tables of the active set's record; 1 when written, 0 with
// nothing written (no document, no record, neither part in use).
int Write_EC0_NAD_Tables(FILE *document);

#endif
