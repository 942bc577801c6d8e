// The drawings of the stand-alone equivalent T-stubs in the output list:
// the T-stub in tension in section (view 1) and in plan (view 0), the
// T-stub in compression in section, and their small drawing pieces.
#ifndef STAHL_EC3_COMPONENT_SKETCH_ELEMENT_T_STUB_DRAWING_H
#define STAHL_EC3_COMPONENT_SKETCH_ELEMENT_T_STUB_DRAWING_H

#include <cstdio>

struct Bolt_Record;
struct T_Stub_Tension_Record;
struct T_Stub_Compression_Record;

// Model sizes in mm of both tension views: section W1 by H1, plan W0 by H0
// (0 with effective lengths given directly), the radii rs (sizes) and r
// (drawing) and the hole width h0. 0, or 1 for a null record.
struct T_Stub_Drawing_Layout {
  double w1, h1, w0, h0;
  double rs, r, hole;
  double tw_size, tw_drawn;
  double ee, e, m, e1, e1b, tb;
};
int Calc_T_Stub_Tension_Layout(const T_Stub_Tension_Record *stub, T_Stub_Drawing_Layout *layout);
// The bolt axes about the web at xc: the outer bolts at xc -/+ outer, with
// four bolts per row the inner ones at xc -/+ inner; an L-stub keeps the
// left half. Returns the number of axes in axes[0..3].
int T_Stub_Bolt_Axes(double xc, double outer, double inner, int four, int lstub, double axes[4]);

// view 1 section, view 0 plan; scale > 0.001 prescribes 1:scale (label in
// the section), else fitted. Nothing after an input error.
void Draw_T_Stub_Tension(T_Stub_Tension_Record *stub, FILE *document, double scale, int view);
void Draw_T_Stub_Compression(T_Stub_Compression_Record *stub, FILE *document, double scale);

// The fastener seen along its axis at (x, y).
void Plot_Fastener_Plan_View(FILE *document, double a, double x, double y, Bolt_Record *bolt,
                             int with_dimensions);
// Side 0 puts the fillet right of x, any other value left of it.
void Plot_Root_Fillet(int side, int fill_index, int color_slot, double x, double y, double r);
void Plot_Backing_Plate_Plan(double x1, double y1, double x2, double y2);
void Plot_Backing_Plate_Section(double x, double y, double hole, double tb, double outward,
                                double inward, double dimension_x);

#endif
