// A chart of the fill colours and patterns of the list graphic, written
// into an output-list document or shown in the list viewer.
#ifndef STAHL_EC3_OLILIST_FILL_PATTERN_CHART_H
#define STAHL_EC3_OLILIST_FILL_PATTERN_CHART_H

#include <cstdio>

enum { FILL_PATTERN_COUNT = 65 };

// The heading and one graphic block with a numbered cell for each fill
// number 0 to 64. Nothing without a document.
void Plot_Fill_Pattern_Chart(FILE *document);

// Writes the chart into a new file of its own in the TEMP folder, shows it
// with the list viewer and removes the file again. 0 when it was shown, -1
// when no file could be made, else the viewer's result.
int Show_Fill_Pattern_Chart(void);

#endif
