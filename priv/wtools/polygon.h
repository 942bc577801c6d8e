// Polygon geometry over double coordinates, y upwards. An outline is a count
// with two parallel arrays; a closed polygon does not repeat its first vertex.
// Coordinates within 0.00001 of each other coincide. Routines returning a
// variable number of points reallocate the caller's two array pointers and
// hand them back shrunk to the points found, or freed and null for none.
#ifndef WTOOLS_POLYGON_H
#define WTOOLS_POLYGON_H

struct Point_Pair {
  double x;
  double y;
};

// ---- Shared conventions --------------------------------------------------
// 1 when a and b differ by less than 0.00001.
int Values_Coincide(double a, double b);
// a <= b, a >= b, a == b after rounding the difference to the decimals.
int Less_Equal_At_Decimals(double a, double b, int decimals);
int Greater_Equal_At_Decimals(double a, double b, int decimals);
int Equal_At_Decimals(double a, double b, int decimals);
// b lies between a and c (either order) at the decimals.
int Between_At_Decimals(double a, double b, double c, int decimals);
// Slope and intercept of the line P1 P2; a vertical line has slope 1e100.
void Line_Slope_Form(double x1, double y1, double x2, double y2, double *slope, double *intercept);
// Shrinks both point arrays to count doubles, or frees them for count 0.
void Finish_Point_Arrays(int count, double **out_x, double **out_y);

// ---- Outlines: orientation and elementary edits ---------------------------
void Orient_Polygon(int count, double *x, double *y, int want_ccw);
void Orient_Polygon_CCW(int count, double *x, double *y);
void Orient_Polygon_CW(int count, double *x, double *y);
void Copy_Polygon_Mirrored_Y(int count, const double *x, const double *y, double height,
                             double *out_x, double *out_y);
void Transform_Points_To_Local_Int(double *x, double *y, int count, double x0, double y0,
                                   double angle, double scale, int *ix, int *iy);
int Get_Polygon_Bounds(int count, const double *x, const double *y, double *min_x, double *min_y,
                       double *max_x, double *max_y);
void Build_Rectangle_Polygon(double width, double height, double cx, double cy, double *out_x,
                             double *out_y);
// Regular polygon of count vertices with the area of the circle.
int Build_Equal_Area_Polygon(double radius, double cx, double cy, int count, double *out_x,
                             double *out_y);
int Scale_Polygon_About_Centroid(int count, double *x, double *y, double factor);
int Grow_Polygon_About_Centroid(int count, double *x, double *y, double dx, double dy);
int Remove_Reflex_Vertices(int count, double *x, double *y);
int Remove_Duplicate_Vertices(int count, double *x, double *y);
double Point_Distance(double x1, double y1, double x2, double y2);
double Reflect_Value(double a, double b);

// ---- Angles, lines and distances -------------------------------------------
// Direction from P1 to P2 in [0, 2 pi), snapped to the axes within 1e-5.
double Line_Angle_Snapped(double x1, double y1, double x2, double y2);
double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4);
double Bisect_Angles_Deg(double a1, double a2);
double Bisect_Angles_Rad(double a1, double a2);
double Normalize_Angle_Rad(double a);
void Point_Along_Line(double x1, double y1, double x2, double y2, double distance, int from_second,
                      double *out_x, double *out_y);
int Point_At_Signed_Distance(double x1, double y1, double x2, double y2, double distance,
                             double *out_x, double *out_y);
int Test_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y,
                       int decimals);
void Offset_Segment(double *x1, double *y1, double *x2, double *y2, double distance);
double Polygon_Extent_In_Direction(int count, const double *x, const double *y, double angle);
// Moves every point to its orthogonal projection on the line P1 P2.
void Project_Points_On_Line(int count, double *x, double *y, double x1, double y1, double x2,
                            double y2);
double Distance_Point_Line(double px, double py, double x1, double y1, double x2, double y2);
double Distance_Point_Segment(double px, double py, double x1, double y1, double x2, double y2);

// ---- Intersections -------------------------------------------------------
int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double *lo_x, double *lo_y, double *hi_x,
                              double *hi_y);
// Lines in slope form: 0 with the point, 1 when parallel (point 0, 0).
int Intersect_Two_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                        double y4, double *out_x, double *out_y);
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double *out_x, double *out_y);
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double *out_x, double *out_y);
int Intersect_Line_Segment(double *out_x, double *out_y, const double *line_x, const double *line_y,
                           const double *seg_x, const double *seg_y);
int Intersect_Polygon_Line(int count, const double *x, const double *y, int closed,
                           const double *line_x, const double *line_y, double **out_x,
                           double **out_y);
int Intersect_Polygon_Line_Fixed(int count, const double *x, const double *y, int closed,
                                 const double *line_x, const double *line_y, double *out_x,
                                 double *out_y);
int Intersect_Polygon_Segment(int count, const double *x, const double *y, int closed, double x1,
                              double y1, double x2, double y2, double **out_x, double **out_y);
int Intersect_Polygon_Segment_Fixed(int count, const double *x, const double *y, int closed,
                                    double x1, double y1, double x2, double y2, double *out_x,
                                    double *out_y);
int Intersect_Polygons(int count_a, const double *ax, const double *ay, int closed_a, int count_b,
                       const double *bx, const double *by, int closed_b, double **out_x,
                       double **out_y);
int Count_Self_Crossings(int count, const double *x, const double *y, int closed);

// ---- Circles ---------------------------------------------------------------
int Calc_Circle_Overlap(double r1, double r2, double d, double *area, double *depth, double *chord);
double Calc_Circle_Overlap_Area(double r1, double r2, double d);
int Classify_Point_Circle(double px, double py, double r, double cx, double cy);
int Intersect_Line_Circle(double cx, double cy, double r, const double *line_x,
                          const double *line_y, double *out_x, double *out_y);
int Intersect_Segment_Circle(double cx, double cy, double r, const double *seg_x,
                             const double *seg_y, int touch_ok, double *out_x, double *out_y);
int Intersect_Segment_Circle_All(double cx, double cy, double r, const double *seg_x,
                                 const double *seg_y, double *out_x, double *out_y);
int Intersect_Ray_Circle(double cx, double cy, double r, const double *ray_x, const double *ray_y,
                         double *out_x, double *out_y);
int Intersect_Polyline_Circle(int count, const double *x, const double *y, double cx, double cy,
                              double r, double **out_x, double **out_y);
int Intersect_Polyline_Circle_Fixed(int count, const double *x, const double *y, double cx,
                                    double cy, double r, double *out_x, double *out_y);

// ---- Point in polygon and overlap measures ----------------------------------
// -1 bad input, 0 outside, 1 inside, 2 on the boundary.
int Point_In_Polygon(int count, const double *x, const double *y, double px, double py);
double Calc_Outline_Length_Inside(int count_a, const double *ax, const double *ay, int count_b,
                                  const double *bx, const double *by);
int Estimate_Polygon_Overlap(int count_a, const double *ax, const double *ay, int count_b,
                             const double *bx, const double *by, double *area, double *width,
                             double *height);
double Estimate_Polygon_Overlap_Area(int count_a, const double *ax, const double *ay, int count_b,
                                     const double *bx, const double *by);
double Min_Distance_Point_Lists(const Point_Pair *points_a, int count_a, int closed_a,
                                const Point_Pair *points_b, int count_b, int closed_b);
double Min_Distance_Polygons(int count_a, const double *ax, const double *ay, int closed_a,
                             int count_b, const double *bx, const double *by, int closed_b);

// ---- Offsetting and clipping -----------------------------------------------
int Clip_Polygon_Half_Plane(int count, const double *x, const double *y, const double *line_x,
                            const double *line_y, int *out_count, double **out_x, double **out_y);
int Offset_Polygon_Vertices(int count, double *x, double *y, double distance);
// count > 0 a closed polygon, count < 0 an open polyline of -count points.
void Offset_Polyline_Parallel(double *x, double *y, int count, double distance);

// ---- Section values --------------------------------------------------------
// Centroid of the closed polygon; NaN for no points, not finite for area 0.
int Calc_Polygon_Centroid_Arrays(int count, const double *y, const double *z, double *yc,
                                 double *zc);

// Work arrays of the geometry: (re)allocated to count doubles through the
// checked allocation; freed and nulled.
double *Polygon_Grow_Doubles(double *block, int count);
void Polygon_Free_Doubles(double **block);

#endif
