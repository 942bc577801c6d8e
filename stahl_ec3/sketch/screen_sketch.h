// Screen drawing primitives in pixels (x right, y down; angles in radians
// counter-clockwise as seen on the screen) through the GUI library's px
// calls. A negative colour leaves its element out, a negative line width the
// outline; every primitive leaves the foreground colour as it found it,
// except the dimension line, which leaves UI_Black set.
#ifndef STAHL_EC3_SKETCH_SCREEN_SKETCH_H
#define STAHL_EC3_SKETCH_SCREEN_SKETCH_H

int Round_To_Int(double x);
double Snap_Unit_Value(double x);

void Draw_Screen_Regular_Polygon(int cx, int cy, int radius, int count, int fill, int width,
                                 int line_color);
void Draw_Screen_Ring_Polygon(int cx, int cy, int outer_radius, int inner_radius, int count,
                              int fill, int width, int line_color);
void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int color);
void Draw_Screen_Label(int x, int y, const char *text, int right_aligned, int color, int font_kind);
void Draw_Screen_Labelled_Arrow(int x, int y, int length, int head_at_start, const char *text,
                                double angle);
void Draw_Screen_Axis_Arrow(int x, int y, int length, const char *text, double angle);
void Draw_Screen_Dimension_Line(int x1, int y1, int x2, int y2, const char *text, int placement);

void Draw_Screen_Line(int x1, int y1, int x2, int y2, int color, int width);
void Draw_Screen_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int line_color);
void Draw_Screen_Polygon(int count, int *xs, int *ys, int fill, int width, int line_color);
void Draw_Screen_Quad(int *xs, int *ys, int fill, int width, int line_color);
void Draw_Screen_Rotated_Rectangle(int cx, int cy, int width, int height, double angle, int fill,
                                   int line_width, int line_color);
void Draw_Screen_Weld_Triangle(int x, int y, int leg, double start_angle, double opening, int fill,
                               int width, int line_color);
void Draw_Screen_Fillet_Weld(int x, int y, int leg, int quadrant, int fill, int width,
                             int line_color);
void Draw_Screen_Lower_Fillet_Weld(int x, int y, int leg, int quadrant, int fill, int width,
                                   int line_color);
void Draw_Screen_Circle_Polygon(int cx, int cy, int radius, int fill, int width, int line_color);
void Draw_Screen_Hexagon(int cx, int cy, int radius, int fill, int width, int line_color);
void Draw_Screen_Bolt_Plan(int x, int y, int hole_radius, int hexagon_radius, int washer_radius,
                           int fill, int hole_color);
void Draw_Screen_Bolt_Elevation(int x1, int y1, int x2, int y2, int r, int w, int k, int m, int t1,
                                int t2, int s, int direction, int fill, int width, int line_color);
void Draw_Screen_Bolt_Elevation_Inclined(int x, int y, int L, int r, int w, int k, int m, int t1,
                                         int t2, int s, double angle, int fill, int width,
                                         int line_color);

// Pieces the screen profile shares.
void Rotate_Screen_Points(int *xs, int *ys, int count, int cx, int cy, double angle);
void Rotate_Screen_Quad_Points(int *xs, int *ys, int cx, int cy, double angle);
void Rotate_Screen_Point(int *x, int *y, int cx, int cy, double angle);
void Draw_Screen_Rotated_Triangle(int x, int y, int a, int b, double angle, int corner_flag,
                                  int fill, int line_color);
void Draw_Screen_Hexagon_Points(int *xs, int *ys, int fill, int width, int line_color);
void Draw_Screen_Octagon_Points(int *xs, int *ys, int fill, int line_color);

#endif
