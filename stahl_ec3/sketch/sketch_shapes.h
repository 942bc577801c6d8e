// Shapes of the list-graphic sketches: polygons, strips, rectangles,
// circles and hexagons as polygons, weld triangles and weld symbols, the
// rotation of points and arc points; the bolt views; the fastener between
// its plates; the weld cross-section and length view. Each shape is a group
// of its own. fill_slot < 0: not filled; width_class < 0: no outline width
// record; outline_slot: colour slot of the outline.
#ifndef STAHL_EC3_SKETCH_SKETCH_SHAPES_H
#define STAHL_EC3_SKETCH_SKETCH_SHAPES_H

#include <cstdio>

struct Bolt_Record;
struct Weld_Record;

void Plot_Sketch_Polygon(int count, double *x, double *y, int fill_slot, int fill_index,
                         int width_class, int outline_slot);
void Plot_Sketch_Strip(double x1, double y1, double x2, double y2, double dx, double dy,
                       int fill_slot, int fill_index, int width_class, int outline_slot);
void Plot_Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill_slot,
                           int fill_index, int width_class, int outline_slot);
void Plot_Sketch_Rotated_Rectangle(double cx, double cy, double width, double height, double angle,
                                   int fill_slot, int fill_index, int width_class,
                                   int outline_slot);
void Plot_Sketch_Circle_Polygon(int fill_slot, int fill_index, int width_class, double x, double y,
                                double radius, int outline_slot);
void Plot_Sketch_Hexagon(int fill_slot, int fill_index, int width_class, double x, double y,
                         double radius, int outline_slot);
void Plot_Sketch_Weld_Triangle(double x, double y, double leg, double start_angle, double opening,
                               int fill_slot, int width_class, int outline_slot);
void Plot_Sketch_Fillet_Weld(double x, double y, double leg, int quadrant, int fill_slot,
                             int width_class, int outline_slot);
void Plot_Sketch_Right_Triangle(int quadrant, int fill_slot, int outline_slot, double x, double y,
                                double a, double b, double angle);
// mode 1: one fillet triangle (single), 2: triangles on both sides (double).
void Plot_Sketch_Weld_Symbol(double x, double y, double throat, int direction, double size,
                             int triangle_fill_slot, int width_class, int slot, int mode);
void Plot_Sketch_Weld_Symbol_Single(double x, double y, double throat, int direction, double size,
                                    int triangle_fill_slot, int width_class, int slot);
void Plot_Sketch_Weld_Symbol_Double(double x, double y, double throat, int direction, double size,
                                    int triangle_fill_slot, int width_class, int slot);
void Plot_Sketch_Radius_Label(double x, double y, double radius, int direction, double size,
                              int unused_1, int unused_2, int slot);

// Turns n points in place about (cx, cy) by angle (radians).
void Rotate_Points_About(double cx, double cy, double *x, double *y, int n, double angle);
void Rotate_Point_About(double *x, double *y, double cx, double cy, double angle);
void Rotate_Four_Points_About(double *x, double *y, double cx, double cy, double angle);
void Rotate_Six_Points_About(double *x, double *y, double cx, double cy, double angle);
// n points inside a quarter ellipse about (cx, cy): angle (m + i + 1)·(π/2)/(n + 1)
// from the -y axis towards +x, stored from index 0; reversed for reverse < 0.
void Calc_Quarter_Ellipse_Points(double cx, double cy, double rx, double ry, double *x, double *y,
                                 int m, int n, int reverse);
void Calc_Three_Arc_Points(double x[3], double y[3], int k, double cx, double cy, double rx,
                           double ry, int reverse);

// Bolts, in drawing units the caller holds; nothing reads a Bolt_Record.
void Plot_Sketch_Bolt_Elevation(double x1, double y1, double x2, double y2, double shank_radius,
                                double head_half_width, double head_height, double nut_height,
                                double head_washer, double nut_washer, double washer_radius,
                                int direction, int fill_slot, int fill_index, int colour_mode);
void Plot_Sketch_Bolt_Elevation_Inclined(double x, double y, double grip, double shank_radius,
                                         double head_half_width, double head_height,
                                         double nut_height, double head_washer, double nut_washer,
                                         double washer_radius, double angle, int fill_slot,
                                         int fill_index, int colour_mode);
void Plot_Sketch_Bolt_Plan(double x, double y, double bore_radius, double hexagon_radius,
                           double washer_radius, int bolt_slot, int fill_index, int washer_slot,
                           int width_class);
void Plot_Sketch_Hex_Side(int direction, int fill_slot, int fill_index, double x, double y,
                          double main, double far_chamfer, double near_chamfer, double width,
                          int colour_mode);
void Plot_Sketch_Hex_Side_Inclined(int fill_slot, int fill_index, int colour_mode, double x,
                                   double y, double main, double far_chamfer, double near_chamfer,
                                   double width, double angle);
void Plot_Sketch_Bolt_End(int direction, int fill_slot, int fill_index, double x, double y,
                          double width, double length, int colour_mode);

// The fastener of a bolt record between its plates, axis the vertical x; a
// bolt or anchor in a threaded hole ends its engagement depth into plate 2.
extern int Fastener_Detail;
void Set_Fastener_Detail(int on);
void Plot_Fastener(FILE *document, double dim_offset, double x, double y, Bolt_Record *bolt,
                   double t1, double t2, double t3, double gap, int thread_side);
void Plot_Fastener_Hex_Side(int fill_slot, int fill_index, double x, double y, double main,
                            double far_chamfer, double near_chamfer, double width);

// Welds: side 0 both sides, 1 the first (left) only, 2 the second only.
void Plot_Weld_Shape(int left, int kind, int no_width_dimension, double dim_offset, double x,
                     double y, double width, double depth, double slant, double throat_up,
                     double throat_along, int turned, int dimensions, int outline_only);
void Plot_Weld_Cross_Section(FILE *document, double dim_offset, double x, double y,
                             Weld_Record *weld, int side, double t_f, double t_2,
                             int other_side_outline);
void Plot_Weld_Length_View(FILE *document, double dim_offset, double x, double y, Weld_Record *weld,
                           int side, double t_f, double t_1, double t_2, int number_1, int number_2,
                           double left_dim_x, double top_dim_y, double right_dim_x,
                           double bottom_dim_y);

#endif
