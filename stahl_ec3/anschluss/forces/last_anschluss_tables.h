// The internal-forces tables of the output list: the load table of a joint
// model as lines or as a table.
#ifndef STAHL_EC3_ANSCHLUSS_FORCES_LAST_ANSCHLUSS_TABLES_H
#define STAHL_EC3_ANSCHLUSS_FORCES_LAST_ANSCHLUSS_TABLES_H

#include <cstdio>

struct Joint_Model;

// The given internal forces of the model's load table in the output list: a
// heading naming the reference point, the sign-convention picture when the
// sketches are on, then one to four combinations as lines or five and more
// as a table. result_extent 3 ("tabellarisch") prints no names in the line
// form. Nothing without a document or without a combination with values.
void Print_Internal_Forces_Tables(const Joint_Model *model, FILE *document, int result_extent);

#endif
