// Checks of a bracket: the column part and the bracket profile of a side
// (which also builds the side's section in the vertical connection cut),
// the data check of the whole bracket, and the defaults of a new bracket.
// With a document they write protocol lines, with the message switch they
// show message boxes, without either they correct silently; each returns 1
// when a part is faulty and always runs to the end.
#ifndef STAHL_EC3_KONSOLE_KONSOLE_CHECK_H
#define STAHL_EC3_KONSOLE_KONSOLE_CHECK_H

#include <cstdio>

#include "stahl_ec3/konsole/konsole.h"

int Check_Bracket_Side_Profile(Bracket_Side *side, FILE *document, int messages);
// The same; a missing side gives 0.
int Check_Bracket_Side_Data(Bracket_Side *side, int ignored, FILE *document, int ignored_too,
                            int messages);
// weld_flag: the web-plate weld option; detail above 1 writes the details
// of the web-plate rules. A missing column part gives 0.
int Check_Bracket_Column_Part(Bracket_Column_Part *column, int weld_flag, FILE *document,
                              int detail, int messages);

// A missing geometry gives 0. detail above 0 with a document writes the
// headings and the "ok" lines.
int Check_Bracket_Data(Bracket_Geometry *geometry, FILE *document, int detail, int messages);
// The geometry of a new bracket; a missing block does nothing.
void Set_Bracket_Geometry_Defaults(Bracket_Geometry *geometry);
void Set_New_Bracket_Defaults(Bracket_Record *record);
// Derive_Bracket_Data, then the silent data check; 1 when it finds an error.
int Derive_And_Check_Bracket_Data(Bracket_Record *record);

#endif
