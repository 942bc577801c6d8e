// Drawing into the builders' view area in world coordinates: a view
// transform (offset, rotation, scale) maps world points to the area's pixels.
// With the default transform world coordinates are pixels.
#ifndef WIDGETS_VIEW_DRAW_H
#define WIDGETS_VIEW_DRAW_H

void Set_View_Transform(double x_offset, double y_offset, double angle, double scale);
double Get_View_Scale(void);
// Lines are drawn only while the mode is 1.
int Set_View_Line_Mode(int mode);
void Transform_To_View(double *x, double *y);
void Transform_From_View(double *x, double *y);
// Distance in pixels between the two mapped points.
double Get_View_Distance(double x1, double y1, double x2, double y2);

// The items below go into the selected view area; nothing without one.
void Draw_View_Line(double x1, double y1, double x2, double y2);
void Draw_View_Rectangle(double x1, double y1, double x2, double y2);
// An axis-parallel box in the fill colour between the two mapped corners.
void Fill_View_Box(double x1, double y1, double x2, double y2);
void Draw_View_Circle(double xc, double yc, double r);
// Angles in radians; nothing unless the end is above the start.
void Draw_View_Arc(double xc, double yc, double r, double start, double end);
void Draw_View_Polygon_Outline(int count, const double x[], const double y[]);
void Fill_View_Disc(double xc, double yc, double r);
// A draw item that fills the mapped polygon in the fill colour; each item
// keeps its own copy of the points.
void Fill_View_Polygon(int count, const double x[], const double y[]);
// Draw function of the polygon items; user_data is the item's polygon.
void Draw_Filled_Polygon_Item(int x1, int y1, int x2, int y2, void *user_data);
// Frees the polygons whose items are gone from their view areas; the
// number still in use.
int Release_Unused_View_Polygons(void);
// kind 0: y given in view units, 1: x, 3: all four, else world coordinates.
void Draw_View_Dimension_Line(int kind, double x1, double y1, double x2, double y2,
                              double tick_length);

#endif
