// The drawing of a stand-alone bolted connection in the output list: a
// section along the fastener axes through the connected plates with the
// fasteners and the distances dimensioned.
#ifndef STAHL_EC3_SKETCH_ELEMENT_BOLTED_DRAWING_H
#define STAHL_EC3_SKETCH_ELEMENT_BOLTED_DRAWING_H

#include <cstdio>

struct Bolted_Connection_Record;

// The model values of the section in mm: width W, height H, the first and
// last fastener axis, the shear plane (lower face of plate 1) and the hole
// width. 0 when the kind is drawn, 1 for a null record or a kind the
// drawing does not know (pin, anchor bolt).
struct Bolted_Drawing_Layout {
  double width, height;
  double x1, x2; // x2 == x1 with one axis
  double shear_plane;
  double hole;
  double t1_total; // t1, or the whole package in double shear
  double filler;
  int axes;
};
int Calc_Bolted_Connection_Layout(const Bolted_Connection_Record *record,
                                  Bolted_Drawing_Layout *layout);
// One graphic block; scale > 0.001 prescribes 1:scale (with a label), else
// the drawing is fitted. Nothing is written after an input error.
void Draw_Bolted_Connection(Bolted_Connection_Record *record, FILE *document, double scale);

#endif
