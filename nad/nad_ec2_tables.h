// Output of the EN 1992 (concrete) parameters of the active national-annex
// set: the head block and the tables of EN 1992-1-1, EN 1992-1-2 and
// EN 1992-2. The EN 1992-1-1 table itself is declared in nad_tables.h.
#ifndef NAD_NAD_EC2_TABLES_H
#define NAD_NAD_EC2_TABLES_H

#include <cstdio>

#include "nad/nad_tables.h"

// Head block, the rule groups, then the EN 1992-1-1 table and the fire and
// bridge tables when their parts are in use. Nothing without document.
void Write_EC2_NAD_Tables(FILE *document);
// EN 1992-1-2 table; uses the rule groups as last selected and writes
// nothing when the fire part is not in use or the set has no record.
void Write_EC2_Fire_NAD_Table(FILE *document);
// EN 1992-2 table; as the fire table, for the bridge part.
void Write_EC2_Bridge_NAD_Table(FILE *document);

#endif
