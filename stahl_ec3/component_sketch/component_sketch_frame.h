// The frame of a basic-component sketch in the output list: Open chooses the
// scale, opens the list graphic with its window and pen settings and labels a
// fixed scale; Close ends the graphic and writes a note beside a narrow sketch.
// Object sizes are model millimetres, margins page centimetres.
#ifndef STAHL_EC3_COMPONENT_SKETCH_COMPONENT_SKETCH_FRAME_H
#define STAHL_EC3_COMPONENT_SKETCH_COMPONENT_SKETCH_FRAME_H

#include <cstdio>

// Size of the last opened sketch with its margins, in page centimetres.
extern double Component_Sketch_Width;
extern double Component_Sketch_Height;

// The sketch area of the output list, in page centimetres.
enum { COMPONENT_SKETCH_AREA_WIDTH = 16, COMPONENT_SKETCH_AREA_HEIGHT = 5 };

// Opens the graphic for an object width_1 + width_2 wide and height high and
// returns its scale in model millimetres per page centimetre. fixed_scale is
// the n of a wanted 1:n (0 for none), used only when the sketch then fits the
// sketch area. With a width or height below 0.001 nothing is opened and
// fixed_scale comes back unchanged.
double Open_Component_Sketch(double width_1, double width_2, double height, double margin_right,
                             double margin_top, double margin_right_extra, double margin_bottom,
                             double fixed_scale, FILE *document);
// Ends the sketch opened last; nothing when Open opened none.
void Close_Component_Sketch(FILE *document);

#endif
