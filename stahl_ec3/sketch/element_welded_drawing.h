// The drawing of a stand-alone welded connection in the output list: the
// weld sketches for a fillet or butt weld, a plan view of the lapped plates
// for a slot or plug weld.
#ifndef STAHL_EC3_SKETCH_ELEMENT_WELDED_DRAWING_H
#define STAHL_EC3_SKETCH_ELEMENT_WELDED_DRAWING_H

#include <cstdio>

struct Welded_Connection_Record;

// Model size W by H in mm of the drawing; 0 when the type is drawn, 1 for a
// null record.
int Calc_Welded_Connection_Drawing_Size(const Welded_Connection_Record *record, double *width,
                                        double *height);
// One graphic block; scale > 0.001 prescribes 1:scale (with a label), else
// the drawing is fitted. Nothing is written after an input error.
void Draw_Welded_Connection(Welded_Connection_Record *record, FILE *document, double scale);

#endif
