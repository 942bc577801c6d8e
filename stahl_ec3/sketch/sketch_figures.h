// Figures of the list-graphic sketches drawn into the open graphic block:
// discs and annuli, thick segments and arcs, the label of a set of bars,
// regular polygons, the bolt seen from above in outline, slotted holes and a
// circle that leaves out tiny radii. Each figure is a group of its own.
// Slots are colour slots of the sketch table (negative: none).
#ifndef STAHL_EC3_SKETCH_SKETCH_FIGURES_H
#define STAHL_EC3_SKETCH_SKETCH_FIGURES_H

// A filled regular polygon of n corners (the first at angle 0) of radius R,
// an annulus when the hole radius r has R's sign and is smaller; outlined in
// width class 2 when both outline_switch and outline_slot are 0 or more.
// Writes nothing for a negative fill slot, n outside 1-64, or no outline at all.
void Plot_Sketch_Disc(double x, double y, double R, double r, int n, int fill_slot, int fill_index,
                      int outline_switch, int outline_slot);
// The segment widened by w to both sides, its centre line first when
// centre_line is non-zero; a plain line for |w| < 0.01.
void Plot_Sketch_Thick_Segment(double x1, double y1, double x2, double y2, double w,
                               int centre_line);
// An arc in steps of 11.25 degrees measured from -x, filled as a circular
// segment and outlined by thick segments of width w. Sweeps beyond 360
// degrees draw the full turn.
void Plot_Sketch_Thick_Arc(double x, double y, double r, double start, double sweep, int fill_slot,
                           int fill_index, int outline_slot, double w, int centre_line);
// "count⌀diameter/spacing" in a white box; the diameter in cm, shown in mm.
void Plot_Sketch_Bar_Label(double x, double y, int count, double diameter_cm, double spacing);

// A regular polygon whose first corner lies straight above (x, y + r).
void Plot_Sketch_Regular_Polygon(double x, double y, double r, int n, int fill_slot, int fill_index,
                                 int width_class, int outline_slot);
// Outer circle, hexagon and inner circle of a bolt seen from above, unfilled.
void Plot_Sketch_Bolt_Outline_Plan(double x, double y, double inner_radius, double hexagon_radius,
                                   double outer_radius, int width_class, int outline_slot);
// A slotted hole: half circles of radius r about (x ± L/2, y), turned by
// angle degrees about (x, y).
void Plot_Sketch_Slot(double x, double y, double r, double L, double angle, int fill_slot,
                      int fill_index, int width_class, int outline_slot);
// Plot_Sketch_Circle_Polygon for radii above 0.1, otherwise nothing.
void Plot_Sketch_Circle_Polygon_Guarded(double x, double y, double radius, int fill_slot,
                                        int fill_index, int width_class, int outline_slot);

#endif
