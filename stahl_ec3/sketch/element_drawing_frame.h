// The graphic block around every drawing of a stand-alone connection
// element: its set-up records, the scale label and its end.
#ifndef STAHL_EC3_SKETCH_ELEMENT_DRAWING_FRAME_H
#define STAHL_EC3_SKETCH_ELEMENT_DRAWING_FRAME_H

#include <cstdio>

// Opens the block over (x1, y1)-(x2, y2) at scale s with the sketch records;
// scale above 0 writes "Maßstab 1:scale" at (x1, y2).
void Open_Element_Drawing(FILE *document, double x1, double y1, double x2, double y2, double s,
                          double scale);
// Ends the open group and the block and moves the text on below it.
void Close_Element_Drawing(FILE *document);

#endif
