// The drawing of a stand-alone bolted connection in the output list: a
// section along the fastener axes through the connected plates (for an
// anchor bolt through steel plate, grout and concrete; for a pin through
// eye bar and fork, with the eye bar in section A-A below) with the
// fasteners and the distances dimensioned.
#ifndef STAHL_EC3_SKETCH_ELEMENT_BOLTED_DRAWING_H
#define STAHL_EC3_SKETCH_ELEMENT_BOLTED_DRAWING_H

#include <cstdio>

struct Bolted_Connection_Record;

// The model values of the section in mm: width W, height H, the first and
// last fastener axis, the shear plane (lower face of plate 1; for a pin the
// centre line), the hole width and the plate ends. 0 for the five fastener
// kinds, 1 for a null record or another kind.
struct Bolted_Drawing_Layout {
  int kind;
  double width, height;
  double x1, x2; // x2 == x1 with one axis
  double shear_plane;
  double hole;
  double clearance; // of the hole: b0 - d, the extra depth of a tapped hole
  double t1_total;  // t1, or the whole package in double shear
  double filler;
  double L1, E1, E2; // end lengths of the model and drawn plate ends
  int open_1, open_2;
  int axes;
  int tapped;        // plate 2 is one body with threaded holes Δe deep
  int section_aa;    // a pin with its eye bar drawn in section A-A below
  double fit_height; // the height the fitted scale is chosen for
};
int Calc_Bolted_Connection_Layout(const Bolted_Connection_Record *record,
                                  Bolted_Drawing_Layout *layout);
// One graphic block; scale > 0.001 prescribes 1:scale (with a label), else
// the drawing is fitted. Nothing is written after an input error.
void Draw_Bolted_Connection(Bolted_Connection_Record *record, FILE *document, double scale);

#endif
