// The graphic block around every drawing of a stand-alone connection
// element: its set-up records, the scale label and its end, and the line
// and fill records the drawings share.
#ifndef STAHL_EC3_SKETCH_ELEMENT_DRAWING_FRAME_H
#define STAHL_EC3_SKETCH_ELEMENT_DRAWING_FRAME_H

#include <cstdio>

// Opens the block over (x1, y1)-(x2, y2) at scale s with the sketch records;
// scale above 0 writes the scale label on the top edge at x1.
void Open_Element_Drawing(FILE *document, double x1, double y1, double x2, double y2, double s,
                          double scale);
// "Maßstab 1:scale" in the accent colour standing on the top edge y of a
// window whose y grows downward, at scale s (cm per model unit).
void Plot_Element_Scale_Label(double x, double y, double s, double scale);
// Ends the open group and the block and moves the text on below it.
void Close_Element_Drawing(FILE *document);

// Records of the open block: the line width class, the solid, dashed and
// dash-dotted line types, and a polygon filled with the fill index in the
// colour slot (the line colour set again afterwards).
void Element_Line_Width(int width_class);
void Element_Line_Solid(void);
void Element_Line_Dashed(void);
void Element_Line_Dash_Dotted(void);
void Fill_Element_Polygon(int n, double *x, double *y, int slot, int fill);

#endif
